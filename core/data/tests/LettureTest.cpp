// Look-ups of filings, registry and codes, and the values they write.

#include "core/data/commonDB.h"
#include "core/data/tests/Prova.h"

#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"
#include "platform/win/Profili.h"

#include <QFile>

#include <gtest/gtest.h>

using prova::DatiTest;

namespace {

class Letture : public DatiTest {};

// The four rows differ in one respect each. Three carry 5 in IDMODULO_I2, yet the widest count
// expected for model "3" is 2, since the third is marked 'N'; the fourth carries its 5 in
// IDMODULO_I1. The number 5 is therefore not enough to find a person: the model decides which
// column it is compared with.
TEST_F(Letture, PersonsInChargeOfAForm) {
    esegui(
        QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_I2, Qualifica_Preposto, "
                       "tipo_evento) VALUES (1, 5, 'S', 'I');"
                       "INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_I2, Qualifica_Preposto, "
                       "tipo_evento) VALUES (2, 5, 'S', 'C');"
                       "INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_I2, Qualifica_Preposto, "
                       "tipo_evento) VALUES (3, 5, 'N', 'I');"
                       "INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_I1, Qualifica_Preposto, "
                       "tipo_evento) VALUES (4, 5, 'S', 'M')"));
    // The next call differs only in passing 0 for the 1 and gives 2, so the 1 takes one of the two
    // 'S' rows off the count.
    EXPECT_EQ(commonDB::VerificaPreposto(5, 1, QStringLiteral("3"), false), 1);
    EXPECT_EQ(commonDB::VerificaPreposto(5, 0, QStringLiteral("3"), false), 2);
    // With the flag true the count falls from 2 to 1. The two 'S' rows differ only in collaborator
    // and tipo_evento, 'I' against 'C'.
    EXPECT_EQ(commonDB::VerificaPreposto(5, 0, QStringLiteral("3"), true), 1);
    // Model "1" counts through IDMODULO_I1, where collaborator 4 alone has the 5. That 'M' row
    // counts even with the flag true.
    EXPECT_EQ(commonDB::VerificaPreposto(5, 0, QStringLiteral("1"), true), 1);
    // "P" gives 0 silently: unicoBox further down expects exactly one box since the start of the
    // test, so a box shown here would make it fail.
    EXPECT_EQ(commonDB::VerificaPreposto(5, 0, QStringLiteral("P"), false), 0);
    EXPECT_EQ(commonDB::VerificaPreposto(0, 0, QStringLiteral("3"), false), 0);

    // The box takes its title from this global, so it must be set before the call that shows the
    // box.
    globali().nomeApplicazione = QStringLiteral("Zelvo Zodu");
    boxes->answer(ui::vbOK);
    QString titolo;
    int pulsanti = 0;
    // A model that is not admitted also returns 0, the same number as "no person in charge"; the
    // box is what tells the two apart.
    EXPECT_EQ(commonDB::VerificaPreposto(5, 0, QStringLiteral("2"), false), 0);
    EXPECT_EQ(unicoBox(&titolo, &pulsanti),
              QStringLiteral("Alla funzione VerificaPreposto è stato passatto un Modello non Ammesso!"));
    EXPECT_EQ(titolo, QLatin1String("Zelvo Zodu"));
    EXPECT_EQ(pulsanti, ui::vbCritical);
}

// One case: the code put into the text box, the flag passed on, and the entry expected to be
// selected afterwards.
struct CasoStati {
    const char* codice;
    bool nessunDefault;
    const char* scelto;  // "" nothing selected
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoStati; without it a failing case is printed as raw bytes.
void PrintTo(const CasoStati& c, std::ostream* os) { *os << '"' << c.codice << "\" " << c.nessunDefault; }

class ComboStati : public DatiTest, public ::testing::WithParamInterface<CasoStati> {};

TEST_P(ComboStati, FilledByDescriptionAndSelected) {
    tabellaNuova(QStringLiteral("TABELLA_STA"),
                 QStringLiteral("CREATE TABLE TABELLA_STA (CODICE TEXT(3), DESCRIZIONE TEXT(50))"));
    // The rows go in as F, I, A and are expected back as A, F, I, so the order of insertion cannot
    // pass for the order by description.
    esegui(
        QStringLiteral("INSERT INTO TABELLA_STA VALUES ('F', 'FRANCIA');"
                       "INSERT INTO TABELLA_STA VALUES ('I', 'Italia');"
                       "INSERT INTO TABELLA_STA VALUES ('A', 'AUSTRIA')"));
    ui::ComboBox combo;
    // An entry from an earlier fill. The count of 3 below, not 4, shows that the combo is emptied
    // first.
    combo.addItem(QStringLiteral("vecchio"));
    ui::TextBox codice;
    codice.setText(QLatin1String(GetParam().codice));
    int clic = 0;
    // Attached after addItem, so the counter sees only clicks raised from here on.
    combo.onClick = [&] { ++clic; };
    commonDB::CaricaComboStati(combo, codice, GetParam().nessunDefault);
    ASSERT_EQ(combo.listCount(), 3);
    EXPECT_EQ(combo.list(0), QLatin1String("AUSTRIA [A]"));
    EXPECT_EQ(combo.list(1), QLatin1String("FRANCIA [F]"));
    EXPECT_EQ(combo.list(2), QLatin1String("Italia [I]"));
    const QString scelto = QLatin1String(GetParam().scelto);
    // A negative listIndex means no selection and must not reach list(). It is mapped to a null
    // QString, which compares equal to the empty text of the cases without selection.
    EXPECT_EQ(combo.listIndex() < 0 ? QString() : combo.list(combo.listIndex()), scelto);
    // Selecting an entry raises the click once, as a user's choice would; leaving the combo
    // unselected raises none.
    EXPECT_EQ(clic, scelto.isEmpty() ? 0 : 1);
}

// The first two cases differ only in the flag: false falls back on Italia, true selects nothing.
// "F" is selected under either flag. "f" finds no entry, so the code is compared with regard to
// case, unlike the currency code in Tesko::CaricaComboValuta.
INSTANTIATE_TEST_SUITE_P(Casi, ComboStati,
                         ::testing::Values(CasoStati{"", false, "Italia [I]"}, CasoStati{"", true, ""},
                                           CasoStati{"F", false, "FRANCIA [F]"}, CasoStati{"F", true, "FRANCIA [F]"},
                                           CasoStati{"f", true, ""}));

TEST_F(Letture, DescriptionsOfLookupTables) {
    tabellaNuova(QStringLiteral("TABELLA_FGO"),
                 QStringLiteral("CREATE TABLE TABELLA_FGO (CODICE TEXT(2), DESCRIZIONE TEXT(80))"));
    // A doubled quote inside an SQL literal stores one quote, so the first description holds two
    // apostrophes. The second row exists but its description is Null.
    esegui(
        QStringLiteral("INSERT INTO TABELLA_FGO VALUES ('SR', 'SOCIETA'' A RESPONSABILITA'' LIMITATA');"
                       "INSERT INTO TABELLA_FGO VALUES ('XX', Null)"));
    // The table name is given in lower case although the table was created in upper case: names
    // are matched without regard to case.
    EXPECT_EQ(commonDB::LeggiDescrizioneDaCodice(QStringLiteral("tabella_fgo"), QStringLiteral("SR")),
              QLatin1String("SOCIETA' A RESPONSABILITA' LIMITATA"));
    // A Null description and a code without a row both come back empty, so the caller cannot tell
    // them apart.
    EXPECT_EQ(commonDB::LeggiDescrizioneDaCodice(QStringLiteral("TABELLA_FGO"), QStringLiteral("XX")), QString());
    // The quote belongs to the value and must not end the SQL literal: the look-up finds no row
    // and raises no error.
    EXPECT_EQ(commonDB::LeggiDescrizioneDaCodice(QStringLiteral("TABELLA_FGO"), QStringLiteral("S'")), QString());
    // The search ignores case but returns the spelling stored in the table, not the one passed in.
    EXPECT_EQ(commonDB::VerificaDescrizione(QStringLiteral("TABELLA_FGO"),
                                            QStringLiteral("societa' a responsabilita' limitata")),
              QLatin1String("SOCIETA' A RESPONSABILITA' LIMITATA"));
    EXPECT_EQ(commonDB::VerificaDescrizione(QStringLiteral("TABELLA_FGO"), QStringLiteral("ALTRO")), QString());
    // A table name cannot be quoted like a value, so it has to match a table of the schema.
    // Anything else raises 3265, DAO's "item not found in this collection". FAIL is reached only
    // when the call returns normally.
    try {
        commonDB::LeggiDescrizioneDaCodice(QStringLiteral("TABELLA_FGO WHERE 1=1 --"), QStringLiteral("SR"));
        FAIL() << "a name outside the schema reached SQL";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 3265);
    }
}

// Three filings, each with a base form and a second form 'O' that is not the base. A look-up that
// ignored moduloBase could return 'O' as the model.
class Pratiche : public DatiTest {
protected:
    void SetUp() override {
        DatiTest::SetUp();
        // Filings 1 and 2 share a file of origin and filing 3 has its own. The first arg puts the
        // id in every %1; the next one fills %2 to %4 in a single pass, so text already inserted
        // is not searched for markers again. For id 3 this gives code GHI789, base form 'B' and
        // producer P3.
        for (auto [id, codice, file] :
             {std::tuple{1, "ABC123", "C:\\dati\\a.xml"}, std::tuple{2, "DEF456", "C:\\dati\\a.xml"},
              std::tuple{3, "GHI789", "C:\\dati\\b.xml"}})
            esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, fileOrigine, produttore) VALUES (%1, "
                                  "'%2', '%3', 'P%1');"
                                  "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, "
                                  "moduloBase) VALUES (%1, 1, %1, '%4', True);"
                                  "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, "
                                  "moduloBase) VALUES (%1, 2, %1, 'O', False)")
                       .arg(id)
                       .arg(QLatin1String(codice), QLatin1String(file),
                            id == 3 ? QStringLiteral("B") : QStringLiteral("2")));
    }
};

TEST_F(Pratiche, FilingByCodeAndByFileOfOrigin) {
    QString modello = QStringLiteral("prima");
    // The code is found in lower case though it is stored as GHI789, and the model comes from the
    // base row.
    EXPECT_EQ(commonDB::LeggiPraticaDaCodice(QStringLiteral("ghi789"), modello), 3);
    EXPECT_EQ(modello, QLatin1String("B"));
    modello = QStringLiteral("prima");
    // On a miss the result is 0 and modello keeps what the caller had in it, so callers must test
    // the number before they use the model.
    EXPECT_EQ(commonDB::LeggiPraticaDaCodice(QStringLiteral("ZZZ"), modello), 0);
    EXPECT_EQ(modello, QLatin1String("prima"));
    EXPECT_EQ(commonDB::LeggiPraticaDaFileOrigine(QStringLiteral("C:\\dati\\a.xml"), modello), 2) << "the newest";
    // The base form is stored as '2' but the model comes back as S1, while 'B' above came back
    // unchanged: the result is a model name, not always the stored code.
    EXPECT_EQ(modello, QLatin1String("S1"));
    modello = QStringLiteral("prima");
    EXPECT_EQ(commonDB::LeggiPraticaDaFileOrigine(QStringLiteral("C:\\dati\\c.xml"), modello), 0);
    EXPECT_EQ(modello, QLatin1String("prima"));
}

TEST_F(Pratiche, ProducerOfAFiling) {
    EXPECT_EQ(commonDB::LeggiProduttore(2), QLatin1String("P2"));
    // An unknown filing gives the same empty text as the Null producer tested below.
    EXPECT_EQ(commonDB::LeggiProduttore(9), QString());
    esegui(QStringLiteral("UPDATE PRATICHE SET produttore = Null WHERE IDPratica = 2"));
    EXPECT_EQ(commonDB::LeggiProduttore(2), QString());
}

TEST_F(Letture, RegistryChecks) {
    esegui(
        QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1) VALUES (1, "
                       "'01234567890', 'ALFA SRL');"
                       "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome) VALUES (1, "
                       "'RSSMRA80A01H501U', 'ROSSI')"));
    // The fiscal code must match together with one of the two names. Here the first name is wrong
    // and the second fits.
    EXPECT_TRUE(
        commonDB::EsisteImpresa(QStringLiteral("01234567890"), QStringLiteral("BETA"), QStringLiteral("ALFA SRL")));
    EXPECT_FALSE(
        commonDB::EsisteImpresa(QStringLiteral("01234567890"), QStringLiteral("BETA"), QStringLiteral("GAMMA")));
    // The right name under another fiscal code is not enough.
    EXPECT_FALSE(commonDB::EsisteImpresa(QStringLiteral("99999999999"), QStringLiteral("ALFA SRL"), QString()));
    // The firm's code is the second argument and counts only with the flag true; the next call
    // differs in the flag alone and finds nothing.
    EXPECT_TRUE(commonDB::EsisteCodiceFiscale(QStringLiteral("X"), QStringLiteral("01234567890"), true));
    EXPECT_FALSE(commonDB::EsisteCodiceFiscale(QStringLiteral("X"), QStringLiteral("01234567890"), false));
    // The first argument is found among the persons even with the flag false.
    EXPECT_TRUE(commonDB::EsisteCodiceFiscale(QStringLiteral("RSSMRA80A01H501U"), QString(), false));
}

TEST_F(Letture, SpecificationVersionOfTheDatabase) {
    tabellaNuova(QStringLiteral("versioneSPECIFICHE"),
                 QStringLiteral("CREATE TABLE versioneSPECIFICHE (ID LONG, versioneU3T TEXT(20))"));
    EXPECT_EQ(commonDB::LeggiVersioneU3T(db), QString()) << "an empty table";
    // Row 10 is inserted between the others, so neither the first nor the last row stored would
    // give 1.12. Ordering the IDs as text would put 3 on top and give 1.11.
    esegui(
        QStringLiteral("INSERT INTO versioneSPECIFICHE VALUES (2, '1.10');"
                       "INSERT INTO versioneSPECIFICHE VALUES (10, '1.12');"
                       "INSERT INTO versioneSPECIFICHE VALUES (3, '1.11')"));
    EXPECT_EQ(commonDB::LeggiVersioneU3T(db), QLatin1String("1.12"));
    // A null database is accepted and answered with empty text, as is the missing table below.
    EXPECT_EQ(commonDB::LeggiVersioneU3T(nullptr), QString());
    esegui(QStringLiteral("DROP TABLE versioneSPECIFICHE"));
    EXPECT_EQ(commonDB::LeggiVersioneU3T(db), QString()) << "no version table";
}

// base() must run before colonna(), since it builds the query in riga that colonna() reads
// through.
class CameraEREA : public DatiTest {
protected:
    // Filing 1 with the base form of the code, row 7 of its table.
    void base(const char* codice, int tipo) {
        QString tabella, chiave;
        // Table and key column come from the reference rows, so one fixture serves every code used
        // here. The code must be listed there, because the row is read without a test for eof.
        auto rs = db->openRecordset(
            QStringLiteral("SELECT NomeTabella, NomeCampoChiave FROM CODIFICA_MODULO WHERE Identificativo = '%1'")
                .arg(QLatin1String(codice)),
            dao::dbOpenSnapshot);
        tabella = rs->fields(0).value().toString();
        chiave = rs->fields(1).value().toString();
        // 'XX' and 1 are markers: afterwards each column shows whether it was overwritten, cleared
        // to Null or left alone.
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, "
                              "tipoModulo, moduloBase) VALUES (1, 1, 7, '%1', %2, True);"
                              "INSERT INTO %3 (%4, CCIAAdi, numeroREA) VALUES (7, 'XX', 1)")
                   .arg(QLatin1String(codice))
                   .arg(tipo)
                   .arg(tabella, chiave));
        riga = QStringLiteral("SELECT * FROM %1 WHERE %2 = 7").arg(tabella, chiave);
    }
    vb::Variant colonna(const char* nome) {
        // A new snapshot for each call, so the value read is the one in the table after the latest
        // update.
        auto rs = db->openRecordset(riga, dao::dbOpenSnapshot);
        return rs->value(QLatin1String(nome));
    }
    QString riga;
};

// Refusals come back as text. An empty result means only that there was no complaint, not that
// something was written.
const QString kObbligatoria = QStringLiteral("La provincia della CCIAA è un dato obbligatorio");

// For form B the message does not stop the update: the chamber keeps its marker, but the empty REA
// clears the number to Null and the legal form is stored.
TEST_F(CameraEREA, BaseFormBWithoutChamber) {
    base("B", 0);
    EXPECT_EQ(commonDB::AggiornaCCIAAeREAModuloBase(1, QString(), QString(), QStringLiteral("SR")), kObbligatoria);
    EXPECT_EQ(colonna("CCIAAdi").toString(), QLatin1String("XX"));
    EXPECT_TRUE(colonna("numeroREA").isNull());
    EXPECT_EQ(colonna("codice_forma_giuridica").toString(), QLatin1String("SR"));
}

TEST_F(CameraEREA, BaseFormRByKind) {
    base("R", 1);
    EXPECT_EQ(commonDB::AggiornaCCIAAeREAModuloBase(1, QStringLiteral("MI"), QStringLiteral("123"), QString()),
              QString());
    EXPECT_EQ(colonna("CCIAAdi").toString(), QLatin1String("XX")) << "kind 1 writes nothing";
    EXPECT_EQ(commonDB::AggiornaCCIAAeREAModuloBase(1, QStringLiteral("MI"), QStringLiteral("12a"), QString()),
              QString())
        << "a REA that is no number is not read where nothing is written";
    // The same row becomes kind 2 while its columns still hold XX and 1, so the next checks start
    // from the markers.
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET tipoModulo = 2"));
    // Unlike form B, a missing chamber stops the whole update here, even though a valid REA was
    // passed.
    EXPECT_EQ(commonDB::AggiornaCCIAAeREAModuloBase(1, QString(), QStringLiteral("123"), QString()), kObbligatoria);
    EXPECT_EQ(colonna("numeroREA").toLong(), 1) << "nothing without the chamber";
    EXPECT_EQ(commonDB::AggiornaCCIAAeREAModuloBase(1, QStringLiteral("MI"), QString(), QString()), QString());
    EXPECT_EQ(colonna("CCIAAdi").toString(), QLatin1String("MI"));
    EXPECT_EQ(colonna("numeroREA").toLong(), 1) << "an empty REA leaves it";
}

TEST_F(CameraEREA, CataloguedBaseFormAndIntS) {
    base("4", 0);
    EXPECT_EQ(
        commonDB::AggiornaCCIAAeREAModuloBase(1, QStringLiteral("TO"), QStringLiteral("98765"), QStringLiteral("SR")),
        QString());
    EXPECT_EQ(colonna("CCIAAdi").toString(), QLatin1String("TO"));
    EXPECT_EQ(colonna("numeroREA").toLong(), 98765);
    EXPECT_TRUE(colonna("codiceFormaGiuridica").isNull()) << "S2 takes no legal form here";
    // The chamber is written before the REA is converted. "12a" then raises 13, type mismatch, and
    // the row is left half updated: NA is new and 98765 is old.
    try {
        commonDB::AggiornaCCIAAeREAModuloBase(1, QStringLiteral("NA"), QStringLiteral("12a"), QString());
        FAIL() << "a REA that is no number";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 13);
    }
    EXPECT_EQ(colonna("CCIAAdi").toString(), QLatin1String("NA")) << "the chamber written before stays";
    EXPECT_EQ(colonna("numeroREA").toLong(), 98765);
    EXPECT_EQ(commonDB::AggiornaCCIAAeREAModuloBase(2, QStringLiteral("TO"), QString(), QString()), QString())
        << "a filing without base form";
}

// Form S stores the legal form that form 4 ignores, and an empty REA turns the 1 into Null, where
// form R of kind 2 leaves it.
TEST_F(CameraEREA, IntSTakesTheLegalForm) {
    base("S", 0);
    EXPECT_EQ(commonDB::AggiornaCCIAAeREAModuloBase(1, QStringLiteral("TO"), QString(), QStringLiteral("SP")),
              QString());
    EXPECT_EQ(colonna("codiceFormaGiuridica").toString(), QLatin1String("SP"));
    EXPECT_TRUE(colonna("numeroREA").isNull());
}

TEST_F(Letture, FieldValuesForTheRuleChecks) {
    esegui(
        QStringLiteral("CREATE TABLE Valori (testo TEXT(20), flag BIT, numero DOUBLE);"
                       "INSERT INTO Valori VALUES ('  abc d ', Null, 1.5);"
                       "INSERT INTO Valori VALUES (Null, True, Null)"));
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Valori"), dao::dbOpenSnapshot);
    // Outer blanks go, the inner one stays, and the letters become capitals.
    EXPECT_EQ(commonDB::ConvertiValoreCampo(rs->fields(QStringLiteral("testo"))), QLatin1String("ABC D"));
    // A Null flag reads as false, so a rule cannot tell "not set" from "no".
    EXPECT_EQ(commonDB::ConvertiValoreCampo(rs->fields(QStringLiteral("flag"))), QLatin1String("boolFalse"));
    // The number is written with a decimal comma, so rules must compare with "1,5", not "1.5".
    EXPECT_EQ(commonDB::ConvertiValoreCampo(rs->fields(QStringLiteral("numero"))), QLatin1String("1,5"));
    rs->moveNext();
    EXPECT_EQ(commonDB::ConvertiValoreCampo(rs->fields(QStringLiteral("testo"))), QString());
    EXPECT_EQ(commonDB::ConvertiValoreCampo(rs->fields(QStringLiteral("flag"))), QLatin1String("boolTrue"));
}

TEST_F(Letture, FileCopyAndProfileValue) {
    const QString a = cartella.filePath(QStringLiteral("a.txt")), b = cartella.filePath(QStringLiteral("b.txt"));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("uno");
    f.close();
    // With true an existing target is refused: the first call creates b, the second finds it and
    // returns false, and the third overwrites it because the flag is false.
    EXPECT_TRUE(commonDB::CopiaFile(a, b, true));
    EXPECT_FALSE(commonDB::CopiaFile(a, b, true));
    EXPECT_TRUE(commonDB::CopiaFile(a, b, false));
    EXPECT_FALSE(commonDB::CopiaFile(cartella.filePath(QStringLiteral("nessuno")), b, false));

    const QString ini = cartella.filePath(QStringLiteral("prova.ini"));
    commonDB::ScriviValoreINI(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QStringLiteral("PC1"), ini);
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QString(), ini),
              QLatin1String("PC1"));
    // The folder does not exist. Nothing is checked afterwards; the test asks only that the call
    // returns without throwing.
    commonDB::ScriviValoreINI(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QStringLiteral("PC1"),
                              cartella.filePath(QStringLiteral("manca/prova.ini")));
}

}  // namespace
