// The registry person pickers: the split of a list entry, the list of the
// registry's persons and the look-up of one by key or by name on the
// installed schema.

#include "desktop/framework/SceltaPersone.h"
#include "desktop/framework/tests/ModuloDiProva.h"

namespace {

// Two groups of tests drive SceltaPersone. The parameterized one feeds text entries to the
// splitter and needs no database fixture. The other starts each test from a person table emptied
// and refilled with two rows, keys 7 and 3, so the expected counts, positions and keys are exact.
struct CasoVoce {
    const char* voce;
    const char* cognome;
    const char* nome;
};

class DividiVoce : public ::testing::TestWithParam<CasoVoce> {};

TEST_P(DividiVoce, TheEntryIsSplitAtItsFirstSeparator) {
    // Both outputs start non-empty, so an entry without a separator, such as "ROSSI", passes only
    // if the call clears nome.
    QString cognome = QStringLiteral("x"), nome = QStringLiteral("y");
    SceltaPersone::DividiVoce(QString::fromUtf8(GetParam().voce), cognome, nome);
    EXPECT_EQ(cognome.toStdString(), GetParam().cognome);
    EXPECT_EQ(nome.toStdString(), GetParam().nome);
}

// A hyphen without spaces around it belongs to the surname, outer blanks are trimmed, and whatever
// follows the first separator stays in the name, as in "MARIO - BIS".
INSTANTIATE_TEST_SUITE_P(Voci, DividiVoce,
                         ::testing::Values(CasoVoce{"ROSSI - MARIO", "ROSSI", "MARIO"},
                                           CasoVoce{"  DE LUCA  -  ANNA MARIA ", "DE LUCA", "ANNA MARIA"},
                                           CasoVoce{"RIVA-SANSEVERINO - LUCA", "RIVA-SANSEVERINO", "LUCA"},
                                           CasoVoce{"ROSSI - MARIO - BIS", "ROSSI", "MARIO - BIS"},
                                           CasoVoce{"ROSSI", "ROSSI", ""}, CasoVoce{"", "", ""}));

class Persone : public prova::BaseModulo {
protected:
    void SetUp() override {
        BaseModulo::SetUp();
        // Without this, persons already in the table would upset the count of 2 and the list
        // positions.
        esegui(QStringLiteral("DELETE FROM ANAGRAFICA_PERSONE_FISICHE"));
        esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome, "
                              "comuneResidenza) VALUES (7, 'VRDGPP85M10H501S', 'VERDI', 'GIUSEPPE', 'ROMA')"));
        // BIANCHI goes in after VERDI, so insertion order differs from the surname order expected
        // of the list.
        esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome) VALUES "
                              "(3, 'BNCLCU80A01F205T', 'BIANCHI', 'LUCA')"));
    }
};

TEST_F(Persone, TheListHoldsEveryPersonBySurnameWithItsKeyAndChoosesTheOneAsked) {
    ui::ComboBox lista(principale.get());
    int scelte = 0;
    lista.onClick = [&scelte] { ++scelte; };
    // Key 0 matches neither person: the list fills, nothing is selected and Click stays silent.
    SceltaPersone::CaricaListaPersone(lista, 0);
    ASSERT_EQ(lista.listCount(), 2);
    EXPECT_EQ(lista.list(0).toStdString(), "BIANCHI - LUCA");
    EXPECT_EQ(lista.itemData(1), 7);
    EXPECT_EQ(lista.listIndex(), -1);
    EXPECT_EQ(scelte, 0);
    SceltaPersone::CaricaListaPersone(lista, 7);
    EXPECT_EQ(lista.text().toStdString(), "VERDI - GIUSEPPE");
    EXPECT_EQ(scelte, 1) << "choosing runs the list's Click";
}

TEST_F(Persone, APersonIsFoundByKeyOrByNameWithThePickersColumns) {
    auto perChiave = SceltaPersone::TrovaPersona(7, QString(), QString());
    // ASSERT ends the test here on an empty result, before it is dereferenced below.
    ASSERT_TRUE(perChiave);
    EXPECT_EQ(perChiave->value(QStringLiteral("comuneResidenza")).toText().toStdString(), "ROMA");
    EXPECT_EQ(perChiave->fields().count(), SceltaPersone::colonnePersona().size());
    // With key 0 the surname and name decide.
    auto perNome = SceltaPersone::TrovaPersona(0, QStringLiteral("BIANCHI"), QStringLiteral("LUCA"));
    ASSERT_TRUE(perNome);
    // The column was created as codiceFiscale in the insert's spelling; the look-up by field name
    // ignores case.
    EXPECT_EQ(perNome->value(QStringLiteral("codicefiscale")).toText().toStdString(), "BNCLCU80A01F205T");
    // A matching surname alone is not enough.
    EXPECT_FALSE(SceltaPersone::TrovaPersona(0, QStringLiteral("BIANCHI"), QStringLiteral("LUCIO")));
}

}  // namespace
