// The set of street-type words.

#include "address/Libreria.h"
#include "address/clsHashToponimi.h"
#include "address/tests/IndirizzarioDiProva.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vavavuzidadevev::clsHashToponimi;

TEST(Toponimi, KeysIgnoreLetterCaseAndKeepTheFirstSpellingInOrder) {
    clsHashToponimi t;
    // Aggiungi reports whether the word was new; an empty word is refused like a duplicate.
    EXPECT_TRUE(t.Aggiungi("Via"));
    EXPECT_FALSE(t.Aggiungi("VIA"));
    EXPECT_FALSE(t.Aggiungi("via"));
    EXPECT_FALSE(t.Aggiungi(""));
    EXPECT_TRUE(t.Aggiungi("PIAZZA"));
    EXPECT_EQ(t.Count(), 2);
    // A text Variant is looked up as a key, a numeric one as a position counted from 1. Item
    // answers an unknown key or position with an empty string.
    EXPECT_EQ(t.Item(vb::Variant("VIA")), "Via");
    EXPECT_EQ(t.Item(vb::Variant("viale")), "");
    EXPECT_EQ(t.Item(vb::Variant(2)), "PIAZZA");
    EXPECT_EQ(t.Item(vb::Variant(3)), "");
    t.Remove(vb::Variant("via"));
    EXPECT_EQ(t.Count(), 1);
    // Removal closes the gap: PIAZZA moves from position 2 to 1, so positions must not be kept
    // across a Remove.
    EXPECT_EQ(t.Item(vb::Variant(1)), "PIAZZA");
    // Unlike Item, Remove throws when the position does not exist.
    EXPECT_THROW(t.Remove(vb::Variant(5)), vb::Errore);
}

class ToponimiDelDatabase : public prova::ConIndirizzario {};

TEST_F(ToponimiDelDatabase, HoldEveryStreetTypeAndCompletionOnce) {
    clsHashToponimi t;
    dao::DatabasePtr db = indirizzario.apri();
    t.Ctor(*db);
    // Ctor has already read the words, so the set outlives the connection.
    db->close();
    for (const char* parola : {"VIA", "VIALE", "PIAZZA", "BORGO", "LUNGARNO", "COSTA", "PIAZZALE", "LARGO", "CORSO", "NUOVA", "VECCHIA"})
        EXPECT_EQ(t.Item(vb::Variant(parola)), parola);
    // UNION drops duplicates, so a word used both as street type and as completion counts once
    // here, as in the set.
    EXPECT_EQ(t.Count(), indirizzario
                             .valore("SELECT Count(*) FROM (SELECT strToponimo FROM Strade UNION "
                                     "SELECT strCompletamentoToponimo FROM Strade WHERE strCompletamentoToponimo IS NOT NULL)")
                             .toLong())
        << "each word once; a Null completion adds nothing";
}

TEST(Toponimi, AreCreatedByIdentifierAndCalledByName) {
    // The identifier is matched without regard to letter case, and the caller owns the object. An
    // unknown class gives a null pointer instead of an exception.
    std::unique_ptr<com::Object> t(zelvoCreateObject("vavavuzidadevev.clshashtoponimi"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->call("Aggiungi", {vb::Variant("VICOLO")}).toBool());
    EXPECT_EQ(t->get("Count").toLong(), 1);
    EXPECT_EQ(t->get("Item", {vb::Variant("vicolo")}).toText(), "VICOLO");
    EXPECT_EQ(zelvoCreateObject("Vavavuzidadevev.clsAltro"), nullptr);
}

}  // namespace
