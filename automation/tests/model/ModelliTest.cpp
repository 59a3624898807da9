// Form types, form instances, panels, bodies and constraints.

#include "automation/model/Modello.h"
#include "automation/model/Vincoli.h"
#include "automation/tests/support/ProveModello.h"
#include "platform/vb/Errore.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

using namespace newZelvoDll3;

namespace {

// Builds a panel from its place in the form (indice) and its code (codRiquadro). The tests keep
// the two numbers different to tell which one a lookup used.
std::shared_ptr<ClsRiquadro> riquadro(int16_t indice, int16_t codice) {
    auto r = std::make_shared<ClsRiquadro>();
    r->indice = indice;
    r->codRiquadro = codice;
    return r;
}

// Turns a raised vb::Errore into its number, with 0 for no error. Exceptions of other types pass
// through and fail the test.
long erroreDi(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        return e.number();
    }
    return 0;
}

class Modelli : public uitest::UiTest {};

TEST_F(Modelli, PanelsAreKeyedByTheirPlaceWhenAddedAndRenumberedWhenOneGoes) {
    Modello m;
    // A panel code must be positive: 0 and -3 are both refused with false, and neither leaves an
    // entry behind.
    EXPECT_FALSE(m.AggiungiRiquadro(riquadro(1, 0)));
    EXPECT_FALSE(m.AggiungiRiquadro(riquadro(1, -3)));
    EXPECT_EQ(m.CountRiquadri(), 0);
    for (int16_t i = 1; i <= 3; ++i) ASSERT_TRUE(m.AggiungiRiquadro(riquadro(i, i * 10)));
    // Panels 10, 20 and 30 sit under the keys "1", "2" and "3". Removing the second moves panel 30
    // to position 2 and sets its indice to 2, but its key stays "3".
    m.RemoveRiquadro(vb::Variant(2));
    ASSERT_EQ(m.CountRiquadri(), 2);
    EXPECT_EQ(m.ItemRiquadro(vb::Variant(1))->indice, 1);
    EXPECT_EQ(m.ItemRiquadro(vb::Variant(2))->codRiquadro, 30);
    EXPECT_EQ(m.ItemRiquadro(vb::Variant(2))->indice, 2);
    // A numeric Variant looks up by position, a text one by key. So "3" still finds panel 30,
    // while "2", freed by the removal, finds nothing although two panels are left.
    EXPECT_EQ(m.ItemRiquadro(vb::Variant(QStringLiteral("3")))->codRiquadro, 30);
    EXPECT_EQ(m.ItemRiquadro(vb::Variant(QStringLiteral("2"))), nullptr);
    EXPECT_EQ(m.ItemRiquadro(vb::Variant(QStringLiteral("99"))), nullptr);
    // Reading a missing key gives null, but removing one raises 5, so a caller cannot treat the
    // two alike.
    EXPECT_EQ(erroreDi([&] { m.RemoveRiquadro(vb::Variant(QStringLiteral("2"))); }), 5);
}

TEST_F(Modelli, APanelAddedTwiceUnderOneKeyIsShownAndRefused) {
    Modello m;
    ASSERT_TRUE(m.AggiungiRiquadro(riquadro(1, 5)));
    // The answer has to be queued before the second add, because the duplicate key "1" is reported
    // in a message box during that call.
    boxes->answer(ui::vbOK, QStringLiteral("chiave"));
    EXPECT_FALSE(m.AggiungiRiquadro(riquadro(1, 6)));
    EXPECT_EQ(m.CountRiquadri(), 1);
}

class ModuliDaDatabase : public uitest::UiTest {
protected:
    // The rows are inserted once for the suite. Form 5 has key 41; P carries the same IDModulo 41
    // but its own ID_SottoModulo 77, and its IDPadreModPrat 2 is the IDModxPratica of form 5's
    // row.
    static void SetUpTestSuite() {
        prove::database().run(QStringLiteral(
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase, tipoModulo) VALUES (901, 1, 40, 0, 0, '2', True, 0);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase, tipoModulo) VALUES (901, 2, 41, 0, 0, '5', False, 2);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase, tipoModulo) VALUES (901, 3, 41, 77, 2, 'P', False, 1)"));
    }
};

TEST_F(ModuliDaDatabase, ABaseFormHasNoParentAndASubFormTakesItsParentFromItsRow) {
    Modulo base;
    base.Ctor(prove::database().handle(), QStringLiteral("2"), 901, 40, false);
    EXPECT_TRUE(base.ModBase());
    // Without a parent the code is an empty text but the key is the text "0"; the two getters
    // differ in how they say none.
    EXPECT_EQ(base.CodModPadre().toStdString(), "");
    EXPECT_EQ(base.IdModPadre().toStdString(), "0");
    EXPECT_EQ(base.IDPratica().toStdString(), "901");
    EXPECT_EQ(base.IDModello().toStdString(), "40");
    EXPECT_EQ(base.CodModello().toStdString(), "2");
    EXPECT_EQ(base.modello()->Nome().toStdString(), "S1");

    Modulo intp;
    // The last argument goes with a sub-form key: 77 is found in ID_SottoModulo, whereas the base
    // form above is asked for by its IDModulo 40.
    intp.Ctor(prove::database().handle(), QStringLiteral("P"), 901, 77, true);
    EXPECT_FALSE(intp.ModBase());
    EXPECT_EQ(intp.CodModPadre().toStdString(), "5");
    EXPECT_EQ(intp.IdModPadre().toStdString(), "41");
    EXPECT_EQ(intp.modello()->Tipo, 1);
}

TEST_F(ModuliDaDatabase, AFormWithoutRowOrCatalogueEntryIsReportedInItsOwnBox) {
    Modulo m;
    boxes->answer(ui::vbOK);
    // No row has key 999. The constructor reports this in a box instead of throwing, and the
    // object keeps the key it was given, so a caller gets no exception to react to.
    m.Ctor(prove::database().handle(), QStringLiteral("2"), 901, 999, false);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().at(0).request.title.toStdString(), "Modulo.Ctor");
    EXPECT_EQ(m.IDModello().toStdString(), "999");

    Modello sconosciuto;
    boxes->answer(ui::vbOK);
    sconosciuto.Ctor(prove::database().handle(), QStringLiteral("?"));
    // Boxes pile up in shown(), so the second failure is at position 1. Its title tells the
    // failing class apart.
    EXPECT_EQ(boxes->shown().at(1).request.title.toStdString(), "Modello.Ctor");
    EXPECT_EQ(sconosciuto.Id.toStdString(), "?");
    EXPECT_EQ(Modulo().CodModello().toStdString(), "");
}

struct SequenzaModuli {
    const char* codici;  // the codx of the MODELLO elements, in order
    int elemento;        // the one asked about (0-based)
    int padre;           // the parent's position, -1 for none
};

class PadreDaXml : public ::testing::TestWithParam<SequenzaModuli> {};

TEST_P(PadreDaXml, IntPBelongsToThePrecedingSeOrUlElseEveryFormToTheBase) {
    const SequenzaModuli s = GetParam();
    QString testo = QStringLiteral("<RECORD_DATI>");
    // Each character becomes one MODELLO element: "25P" gives three siblings with the codes 2, 5
    // and P.
    for (const QChar c : QString::fromLatin1(s.codici)) testo += QStringLiteral("<MODELLO codx=\"") + c + QStringLiteral("\"/>");
    xml::Document d = prove::rapporto(testo + QStringLiteral("</RECORD_DATI>"));
    const xml::NodeList moduli = d.selectNodes(QStringLiteral("RECORD_DATI/MODELLO"));
    Modulo m;
    const xml::Node padre = m.CercaNodoModuloPadre(moduli.at(s.elemento));
    if (s.padre < 0)
        EXPECT_TRUE(padre.isNull());
    else
        EXPECT_EQ(padre, moduli.at(s.padre));
    m.InfoModelloDaXML(moduli.at(s.elemento));
    EXPECT_EQ(m.ModBase(), s.elemento == 0);
    // Read from XML, the base form reports its own code as the parent's, hence index 0 when padre
    // is -1. This differs from the database constructor, which leaves the parent code empty.
    EXPECT_EQ(m.CodModPadre(), QString(QLatin1Char(s.codici[s.padre < 0 ? 0 : s.padre])));
}

// The search for P runs backwards: in "2F5OP" it skips O and stops at 5, position 2, and in "2FP5"
// it takes F because the 5 comes later. In "2P" no candidate precedes it, so the base is the
// parent. In "2F5" the 5 itself belongs to the base, not to F.
INSTANTIATE_TEST_SUITE_P(Sequenze, PadreDaXml,
                         ::testing::Values(SequenzaModuli{"25P", 2, 1}, SequenzaModuli{"2P", 1, 0},
                                           SequenzaModuli{"2", 0, -1}, SequenzaModuli{"2F5", 2, 0},
                                           SequenzaModuli{"2F5OP", 4, 2}, SequenzaModuli{"2FP5", 2, 1}));

TEST(Vincoli, KeysIgnoreCaseAndAMissingOneIsNoError) {
    Vincoli v;
    v.Add(QStringLiteral("sede operativa da indicare in UL allegato"), QStringLiteral("soneqsl"));
    try {
        // The key differs from the stored one just in case, so it counts as a duplicate and raises
        // 457.
        v.Add(QStringLiteral("altro"), QStringLiteral("SONEQSL"));
        FAIL() << "a key added twice";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 457);
    }
    EXPECT_EQ(v.Item(vb::Variant(QStringLiteral("SONEQSL"))).toStdString(), "sede operativa da indicare in UL allegato");
    EXPECT_EQ(v.Item(vb::Variant(QStringLiteral("mai"))).toStdString(), "");
    // Removing an unknown key changes nothing and raises nothing, unlike RemoveRiquadro.
    v.Remove(vb::Variant(QStringLiteral("mai")));
    EXPECT_EQ(v.Count(), 1);
    v.Add(QStringLiteral("secondo"), QStringLiteral("k2"));
    v.Remove(vb::Variant(QStringLiteral("soneqsl")));
    // Once the first entry is gone the second moves up to position 1. A position past the end,
    // such as 5, gives an empty text and no error.
    EXPECT_EQ(v.Item(vb::Variant(1)).toStdString(), "secondo");
    EXPECT_EQ(v.Item(vb::Variant(5)).toStdString(), "");
}

TEST(EnteDestinatario, StartsEmptyAndUnchosen) {
    EnteDestinatario e;
    EXPECT_TRUE(e.ente.isEmpty());
    EXPECT_FALSE(e.abilitato);
    EXPECT_FALSE(e.selezionato);
    // The name is written in capitals on purpose: access by name must find the field selezionato
    // whatever the case.
    e.set(QStringLiteral("SELEZIONATO"), vb::Variant(true));
    EXPECT_TRUE(e.selezionato);
}

}  // namespace
