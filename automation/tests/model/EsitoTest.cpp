// The folding of validation outcomes.

#include "automation/model/EsitoValidazione.h"
#include "platform/vb/Errore.h"

#include <gtest/gtest.h>

using newZelvoDll3::EsitoValidazione;

namespace {

// One row of the AndBool table: the value the object is built with, the check folded into it, and
// the value the result must carry. They are plain longs, so a number outside the enumeration, such
// as 7, can be tried too.
struct PiegaBool {
    long ricevente;
    bool condizione;
    long atteso;
};

class AndBool : public ::testing::TestWithParam<PiegaBool> {};

TEST_P(AndBool, FoldsAPlainCheck) {
    const PiegaBool c = GetParam();
    EsitoValidazione r(c.ricevente);
    const auto esito = r.AndBool(c.condizione);
    EXPECT_EQ(esito->Esito(), c.atteso);
    // Folding must leave the receiver as it was; the outcome is carried by the returned object.
    EXPECT_EQ(r.Esito(), c.ricevente);
}

// A true check keeps the receiver's value, even 7. A false one turns OK (1) into ERRORI (0) but
// AVVISI (2) into AVVISI_ERRORI (3), so the warnings are not lost; 3 stays 3, and the unlisted 7
// falls to 0.
INSTANTIATE_TEST_SUITE_P(Tabella, AndBool,
                         ::testing::Values(PiegaBool{0, true, 0}, PiegaBool{1, true, 1}, PiegaBool{2, true, 2},
                                           PiegaBool{3, true, 3}, PiegaBool{7, true, 7}, PiegaBool{0, false, 0},
                                           PiegaBool{1, false, 0}, PiegaBool{2, false, 3}, PiegaBool{3, false, 3},
                                           PiegaBool{7, false, 0}));

struct PiegaEsito {
    long ricevente;
    long argomento;
    long atteso;
};

class AndEsito : public ::testing::TestWithParam<PiegaEsito> {};

TEST_P(AndEsito, FoldsAnotherOutcome) {
    const PiegaEsito c = GetParam();
    EsitoValidazione r(c.ricevente), a(c.argomento);
    const auto esito = r.AndEsito(&a);
    EXPECT_EQ(esito->Esito(), c.atteso);
    EXPECT_EQ(r.Esito(), c.ricevente);
    EXPECT_EQ(a.Esito(), c.argomento);
    // Two folds of the same pair must give two objects. The first result is still held by esito
    // here, so its address cannot be reused by the second and the comparison is reliable.
    EXPECT_NE(esito.get(), r.AndEsito(&a).get());
}

// OK is neutral (1 with 3 gives 3) and ERRORI absorbs on either side (0 with 3 and 3 with 0 both
// give 0). Mind the difference from AndBool: AVVISI folded with an ERRORI outcome gives 0, while
// AVVISI folded with a false check gives 3.
INSTANTIATE_TEST_SUITE_P(
    Tabella, AndEsito,
    ::testing::Values(PiegaEsito{0, 0, 0}, PiegaEsito{0, 1, 0}, PiegaEsito{0, 2, 0}, PiegaEsito{0, 3, 0},
                      PiegaEsito{1, 0, 0}, PiegaEsito{1, 1, 1}, PiegaEsito{1, 2, 2}, PiegaEsito{1, 3, 3},
                      PiegaEsito{2, 0, 0}, PiegaEsito{2, 1, 2}, PiegaEsito{2, 2, 2}, PiegaEsito{2, 3, 3},
                      PiegaEsito{3, 0, 0}, PiegaEsito{3, 1, 3}, PiegaEsito{3, 2, 3}, PiegaEsito{3, 3, 3},
                      // Outside the enumeration: OK passes the argument on, the others give ERRORI.
                      PiegaEsito{1, 9, 9}, PiegaEsito{2, 9, 0}, PiegaEsito{3, 9, 0}, PiegaEsito{7, 1, 0}));

TEST(Esito, ANewOutcomeIsErrorsAndErrorsAbsorbWithoutReadingTheArgument) {
    EsitoValidazione nuovo;
    EXPECT_EQ(nuovo.Esito(), newZelvoDll3::ERRORI);
    // A null argument is accepted here because an ERRORI receiver settles the result by itself.
    // With OK the result is the argument's own value, so the same null raises 91, object variable
    // not set.
    EXPECT_EQ(nuovo.AndEsito(nullptr)->Esito(), newZelvoDll3::ERRORI);
    EsitoValidazione ok(newZelvoDll3::OK);
    try {
        ok.AndEsito(nullptr);
        FAIL() << "an OK fold reads its argument";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 91);
    }
}

TEST(Esito, AValueOutside16BitsIsRefusedAndTheOldOneKept) {
    EsitoValidazione e(newZelvoDll3::AVVISI);
    try {
        // 40000 is above 32767, the largest 16-bit signed value, so the setter raises 6, overflow.
        // It must do so before storing, since AVVISI is expected afterwards.
        e.setEsito(40000);
        FAIL() << "no overflow";
    } catch (const vb::Errore& x) {
        EXPECT_EQ(x.number(), 6);
    }
    EXPECT_EQ(e.Esito(), newZelvoDll3::AVVISI);
}

TEST(Esito, ByNameTheFoldsGiveNewObjects) {
    auto e = std::make_shared<EsitoValidazione>();
    e->set(QStringLiteral("esito"), vb::Variant(2));
    const auto piegato = e->call(QStringLiteral("AndBool"), {vb::Variant(false)}).as<EsitoValidazione>();
    ASSERT_TRUE(piegato);
    EXPECT_EQ(piegato->Esito(), newZelvoDll3::AVVISI_ERRORI);
    auto errori = std::make_shared<EsitoValidazione>();
    // The argument goes in as a pointer to the base vb::Object. A default outcome is ERRORI, so
    // this is the pair 2 with 0, which gives 0.
    const auto conErrori =
        e->call(QStringLiteral("AndEsito"), {vb::Variant(std::static_pointer_cast<vb::Object>(errori))}).as<EsitoValidazione>();
    EXPECT_EQ(conErrori->Esito(), newZelvoDll3::ERRORI);
}

TEST(Esito, ByNameAnyCaseReadsAndCallsAndAnUnknownOrReadOnlyNameRaises438) {
    auto e = std::make_shared<EsitoValidazione>(newZelvoDll3::AVVISI);
    EXPECT_EQ(e->get(QStringLiteral("ESITO")).toLong(), newZelvoDll3::AVVISI);
    EXPECT_EQ(e->call(QStringLiteral("esito")).toLong(), newZelvoDll3::AVVISI) << "a call of a property reads it";
    const auto letto = e->get(QStringLiteral("andbool"), {vb::Variant(true)}).as<EsitoValidazione>();
    ASSERT_TRUE(letto) << "a read of a method calls it";
    EXPECT_EQ(letto->Esito(), newZelvoDll3::AVVISI);
    // Gives back the number of the error raised, or 0 when the action succeeds, so a missing error
    // shows up as a failed comparison with 438 or 450.
    auto numero = [](auto azione) {
        try {
            azione();
        } catch (const vb::Errore& x) {
            return x.number();
        }
        return 0L;
    };
    EXPECT_EQ(numero([&] { e->get(QStringLiteral("Valore")); }), 438);
    EXPECT_EQ(numero([&] { e->call(QStringLiteral("Valore")); }), 438);
    EXPECT_EQ(numero([&] { e->set(QStringLiteral("AndBool"), vb::Variant(1)); }), 438);
    // The name is known here but its argument is missing, hence 450 and not the 438 of an unknown
    // name or of a write to a method.
    EXPECT_EQ(numero([&] { e->call(QStringLiteral("AndBool")); }), 450);
    EXPECT_EQ(e->Esito(), newZelvoDll3::AVVISI);
}

}  // namespace
