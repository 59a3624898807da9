// Deleting filings and forms with every row that hangs under them.

#include "core/data/commonDB.h"
#include "core/data/tests/Prova.h"

#include <gtest/gtest.h>

#include <map>

using prova::DatiTest;

namespace {

// Fills an installed database with two filings and their forms, deletes at one level (filing,
// form, child rows of a form, rows of one table) and compares row counts across the whole
// database. SetUp counts the tables before it inserts anything, and restaSoloLaPratica11 adds to
// that baseline what should survive. Tests of failures instead compare two results of righe, taken
// before and after the call. Because righe walks through the tables of the schema, a child table
// that the deletion forgets shows up without being named in a test.
class Eliminazioni : public DatiTest {
protected:
    // Filing 10: an S6 base form with transfers and their people, an INT S
    // form with packages, holders, transfers, partners and groups, a UL form
    // with an INT P sub-form, an R form and the summary of documents.
    // Filing 11: an S6 base form with the same kinds of rows.
    void SetUp() override {
        DatiTest::SetUp();
        // Counted before the inserts: the installed database already has rows of its own, such as
        // the form catalogue, and these must not be taken for leftovers.
        riferimento = righe();
        // Some keys overlap on purpose. The sub-form P carries its parent's key 300 in IDModulo
        // and its own key 400 in ID_SottoModulo, and MODULO_INTP has a row for each. Partner 2
        // hangs on package 6, which does not exist here, so no deletion of a form should reach it.
        // The summary has two rows under the one key 600.
        esegui(QStringLiteral(
            "INSERT INTO PRATICHE (IDPratica) VALUES (10);"
            "INSERT INTO PRATICHE (IDPratica) VALUES (11);"
            "INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro) VALUES (10, 100, 'Q', 1);"
            "INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro) VALUES (10, 200, 'S', 1);"
            "INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro) VALUES (11, 101, 'Q', 1);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase) VALUES (10, 1, 100, 0, 0, 'Q', True);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase) VALUES (10, 2, 200, 0, 0, 'S', False);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase) VALUES (10, 3, 300, 0, 0, '5', False);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase) VALUES (10, 4, 300, 400, 3, 'P', False);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase) VALUES (10, 5, 500, 0, 0, 'R', False);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase) VALUES (10, 6, 600, 0, 0, 'O', False);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
            "codiceModulo, moduloBase) VALUES (11, 1, 101, 0, 0, 'Q', True);"
            "INSERT INTO MODULO_S6 (IDMODULO_S6) VALUES (100);"
            "INSERT INTO MODULO_S6 (IDMODULO_S6) VALUES (101);"
            "INSERT INTO G_ATTI (IDAtto, IDMODULO_S6) VALUES (1, 100);"
            "INSERT INTO G_ATTI (IDAtto, IDMODULO_S6) VALUES (2, 101);"
            "INSERT INTO G_ATTI (IDAtto, IDMODULO_INTS) VALUES (3, 200);"
            "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_S6) VALUES (1, 100);"
            "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_S6) VALUES (2, 101);"
            "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS) VALUES (3, 200);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (1, 1);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (2, 1);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (3, 2);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (4, 3);"
            "INSERT INTO MODULO_INTS (idINTS) VALUES (200);"
            "INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS) VALUES (5, 200);"
            "INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto) VALUES (1, 5);"
            "INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto) VALUES (2, 6);"
            "INSERT INTO MODULO_INTS_SOCIENTRATIUSCITI (IDSOCIOEntratoUscito, IDMODULO_INTS) VALUES (1, 200);"
            "INSERT INTO MODULO_INTS_GRUPPI_SOCIETARI (IDGruppoSocietario, IDMODULO_INTS) VALUES (9, 200);"
            "INSERT INTO MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (IDPersonaXGruppo, IDGruppoSocietario) VALUES (1, 9);"
            "INSERT INTO MODULO_UL (IDModuloUL) VALUES (300);"
            "INSERT INTO G_ALBI_RUOLI (IDAlboRuolo, IDMODULO_UL) VALUES (1, 300);"
            "INSERT INTO MODULO_INTP (IDMODULO_INTP) VALUES (300);"
            "INSERT INTO MODULO_INTP (IDMODULO_INTP) VALUES (400);"
            "INSERT INTO MODULO_INTP_5_POTERI (IDPotere, IDMODULO_INTP) VALUES (1, 400);"
            "INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_INTP) VALUES (1, 400);"
            "INSERT INTO MODULO_R (IDMODULO_R) VALUES (500);"
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno) VALUES (600, 1);"
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno) VALUES (600, 2)"));
    }

    // The rows of every table of the database.
    std::map<QString, long> righe() {
        std::map<QString, long> m;
        for (int i = 0; i < db->tableDefs().count(); ++i) {
            auto td = db->tableDefs()[i];
            // System tables belong to the engine and hold nothing of a filing.
            if (td->attributes() & dao::dbSystemObject) continue;
            // The key is the name as the schema spells it. Comparing QStrings is case sensitive,
            // so the expected names below need exactly that spelling.
            m[td->name()] = conta(td->name());
        }
        return m;
    }

    // The rows of the installed database before the filings.
    std::map<QString, long> riferimento;

    // What filing 11 and the unrelated rows keep once filing 10 is gone.
    void restaSoloLaPratica11() {
        // These numbers come on top of the baseline, and a table not listed must be back at its
        // baseline. Filing 11 accounts for most of them; the rows in MODULO_INTS_SOCI and
        // MODULO_INTP are the unrelated ones.
        const std::map<QString, long> attese = {
            {QStringLiteral("PRATICHE"), 1},
            {QStringLiteral("RIQUADRI_X_MODULO"), 1},
            {QStringLiteral("MODULI_X_PRATICHE"), 1},
            {QStringLiteral("MODULO_S6"), 1},
            {QStringLiteral("G_ATTI"), 1},
            {QStringLiteral("G_TRASFERIMENTI"), 1},
            {QStringLiteral("G_PERSONExTRASFERIMENTO"), 1},
            {QStringLiteral("MODULO_INTS_SOCI"), 1},
            {QStringLiteral("MODULO_INTP"), 1},
        };
        for (const auto& [tabella, n] : righe()) {
            const auto it = attese.find(tabella);
            // For example, G_PERSONExTRASFERIMENTO got four rows: 1, 2 and 4 hang on transfers of
            // filing 10 and go, 3 hangs on transfer 2 and stays, so the baseline plus 1 is
            // expected. A table created after SetUp has no baseline and counts from 0.
            EXPECT_EQ(n, riferimento[tabella] + (it == attese.end() ? 0 : it->second)) << tabella.toStdString();
        }
        // A count cannot tell which row survived: deleting the wrong one would give the same
        // total. These checks name the rows that must remain.
        EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("IDTrasferimento = 2")), 1);
        EXPECT_EQ(conta(QStringLiteral("MODULO_INTP"), QStringLiteral("IDMODULO_INTP = 300")), 1)
            << "the sub-form's own row goes, not the row of its parent's key";
        EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_SOCI"), QStringLiteral("Idpacchetto = 6")), 1);
    }
};

TEST_F(Eliminazioni, FilingGoesWithEveryFormAndChildRow) {
    EXPECT_TRUE(commonDB::EliminaPratica(db, 10, false));
    restaSoloLaPratica11();
}

// Pointing the catalogue at a table that does not exist makes the R form fail after other rows
// have been deleted. The deletion must then be undone as a whole, both in the silent call and in
// the one that shows a message.
TEST_F(Eliminazioni, FailureHalfWayLeavesEveryRow) {
    // The R form comes after the others: their rows are deleted first.
    esegui(QStringLiteral("UPDATE CODIFICA_MODULO SET NomeTabella = 'MODULO_MANCANTE' WHERE Identificativo = 'R'"));
    const auto prima = righe();
    // With true as the last argument the failure is told by the return value, and no answer is
    // prepared for a message box.
    EXPECT_FALSE(commonDB::EliminaPratica(db, 10, true));
    EXPECT_EQ(righe(), prima);

    // The answer has to be queued before the call, since nobody is there to press the button.
    boxes->answer(ui::vbOK);
    int pulsanti = -1;
    QString titolo = QStringLiteral("?");
    EXPECT_FALSE(commonDB::EliminaPratica(db, 10, false));
    // 3265 is the DAO error for an item not found in a collection, here the missing table.
    EXPECT_TRUE(unicoBox(&titolo, &pulsanti).startsWith(QLatin1String("EliminaPratica: 3265 - ")));
    EXPECT_EQ(pulsanti, ui::vbOKOnly);
    EXPECT_EQ(titolo, ui::appTitle());
    EXPECT_EQ(righe(), prima);

    // The catalogue row is changed back, not added or removed, so the baseline counts still hold
    // for the final check.
    esegui(QStringLiteral("UPDATE CODIFICA_MODULO SET NomeTabella = 'MODULO_R' WHERE Identificativo = 'R'"));
    EXPECT_TRUE(commonDB::EliminaPratica(db, 10, true)) << "nothing was left half done";
    restaSoloLaPratica11();
}

// The deletion runs inside a transaction that the caller opened, so its own success must not make
// the changes final: the caller's rollback has to bring back the rows of all tables.
TEST_F(Eliminazioni, DeletionJoinsTheCallersTransaction) {
    const auto prima = righe();
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    EXPECT_TRUE(commonDB::EliminaPratica(db, 10, true));
    // Read before the rollback, to show that the filing really was deleted and that the rollback
    // is what restores it.
    EXPECT_EQ(conta(QStringLiteral("PRATICHE"), QStringLiteral("IDPratica = 10")), 0);
    ws->rollback();
    EXPECT_EQ(righe(), prima);
}

// No row in MODULI_X_PRATICHE leads to the row in RIQUADRI_X_MODULO, so that one has to be deleted
// by the filing's key and not by way of a form.
TEST_F(Eliminazioni, FilingWithoutForms) {
    esegui(QStringLiteral(
        "INSERT INTO PRATICHE (IDPratica) VALUES (12);"
        "INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro) VALUES (12, 1, 'B', 1)"));
    EXPECT_TRUE(commonDB::EliminaPratica(db, 12, false));
    EXPECT_EQ(conta(QStringLiteral("PRATICHE"), QStringLiteral("IDPratica = 12")), 0);
    EXPECT_EQ(conta(QStringLiteral("RIQUADRI_X_MODULO"), QStringLiteral("IDPratica = 12")), 0);
    // Filings 10 and 11 remain.
    EXPECT_EQ(conta(QStringLiteral("PRATICHE")), 2);
}

// A sub-form key other than 0 replaces the form's key: with 300 and 400 the rows under 400 go, and
// the row of MODULO_INTP with the parent's key stays.
TEST_F(Eliminazioni, SubFormDeletesItsOwnRowAndChildren) {
    commonDB::EliminaModulo(db, 300, 400, QStringLiteral("P"), false);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP"), QStringLiteral("IDMODULO_INTP = 400")), 0);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP"), QStringLiteral("IDMODULO_INTP = 300")), 1);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP_5_POTERI")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), 0);
    EXPECT_EQ(conta(QStringLiteral("MODULI_X_PRATICHE"), QStringLiteral("IDPratica = 10")), 6)
        << "the caller removes the form's row of the filing";
}

// Without its catalogue row the form's table cannot be found, which gives 3021 (no current
// record). The child rows of form 100 could be deleted without the catalogue, so their unchanged
// counts show that the failure leaves them in place too.
TEST_F(Eliminazioni, FormFailureLeavesItsChildRows) {
    esegui(QStringLiteral("DELETE * FROM CODIFICA_MODULO WHERE Identificativo = 'Q'"));
    const auto prima = righe();
    boxes->answer(ui::vbOK);
    commonDB::EliminaModulo(db, 100, 0, QStringLiteral("Q"), false);
    EXPECT_TRUE(unicoBox().startsWith(QLatin1String("EliminaModulo: 3021 - ")));
    EXPECT_EQ(righe(), prima);
    // The silent call meets the same error, keeps it to itself and again changes nothing.
    commonDB::EliminaModulo(db, 100, 0, QStringLiteral("Q"), true);
    EXPECT_EQ(righe(), prima);
}

// A filing whose forms the catalogue does not know (an outside component's
// form, a code from elsewhere) or whose form row has no key still goes whole.
TEST_F(Eliminazioni, FormsUnknownToTheCatalogueDoNotStopTheFiling) {
    // Three forms join filing 10: D0 with a row and a child row under key 7, Z9 with no rows
    // behind it, and one with Null for both keys and the code. The rows under key 8 belong to no
    // form of this filing and must survive.
    esegui(QStringLiteral(
        "INSERT INTO DIA_Modello_A (IDDIA_Modello_A, cognome) VALUES (7, 'della pratica');"
        "INSERT INTO DIA_Modello_A (IDDIA_Modello_A, cognome) VALUES (8, 'di un altra');"
        "INSERT INTO DIA_TipoAttivita (IDTipoAttivita, IDDIA_Modello_A) VALUES (1, 7);"
        "INSERT INTO DIA_TipoAttivita (IDTipoAttivita, IDDIA_Modello_A) VALUES (2, 8);"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, codiceModulo) "
        "VALUES (10, 7, 7, 0, 'D0');"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, codiceModulo) "
        "VALUES (10, 8, 9, 0, 'Z9');"
        "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, codiceModulo) "
        "VALUES (10, 9, NULL, NULL, NULL)"));
    EXPECT_TRUE(commonDB::EliminaPratica(db, 10, false));
    // The last argument was false, so a failure would have shown a message; an unknown form does
    // not count as one.
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("DIA_Modello_A"), QStringLiteral("IDDIA_Modello_A = 7")), 0);
    EXPECT_EQ(conta(QStringLiteral("DIA_TipoAttivita"), QStringLiteral("IDDIA_Modello_A = 7")), 0);
    EXPECT_EQ(conta(QStringLiteral("DIA_Modello_A")), 1);
    EXPECT_EQ(conta(QStringLiteral("DIA_TipoAttivita")), 1);
    // The rows under key 8 have rightly survived but are not among the expected ones, so they are
    // cleared before the comparison with the baseline.
    esegui(QStringLiteral("DELETE * FROM DIA_Modello_A; DELETE * FROM DIA_TipoAttivita"));
    restaSoloLaPratica11();
}

class DettagliS6 : public Eliminazioni, public ::testing::WithParamInterface<const char*> {};

// The people are linked to the form only through IDTrasferimento. Once the transfers are gone
// nothing tells which people belonged to them, so the people have to be deleted first.
TEST_P(DettagliS6, PeopleOfTransfersGoBeforeTheTransfers) {
    commonDB::EliminaDettagliModulo(db, QLatin1String(GetParam()), 100);
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("IDTrasferimento = 1")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI"), QStringLiteral("IDMODULO_S6 = 100")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDMODULO_S6 = 100")), 0);
    EXPECT_EQ(conta(QStringLiteral("MODULO_S6"), QStringLiteral("IDMODULO_S6 = 100")), 1) << "only the child rows";
    // Of four people the two on transfer 1 are gone, and of three transfers one is gone, which
    // leaves 2 in both tables.
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 2);
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 2);
}

// Both spellings must find the same list of child tables.
INSTANTIATE_TEST_SUITE_P(Codici, DettagliS6, ::testing::Values("Q", "q"));

struct FormaSemplice {
    const char* codice;
    const char* tabella;
    const char* chiave;
};

// Covers forms that have a row of their own but no child tables, with the code, table and key
// column as parameters.
class SoloRigaPropria : public Eliminazioni, public ::testing::WithParamInterface<FormaSemplice> {};

TEST_P(SoloRigaPropria, FormWithoutChildTablesDeletesOnlyItsRow) {
    const QString t = QLatin1String(GetParam().tabella), chiave = QLatin1String(GetParam().chiave);
    // The table is emptied first so that just 77 and 78 are in it. The rows in G_ATTI and
    // G_ALBI_RUOLI carry the same number 77 in the link columns of other forms: using another
    // form's list of child tables by mistake would delete them.
    esegui(QStringLiteral("DELETE * FROM %1;"
                          "INSERT INTO %1 (%2) VALUES (77);"
                          "INSERT INTO %1 (%2) VALUES (78);"
                          "INSERT INTO G_ATTI (IDAtto, IDMODULO_S1, IDMODULO_S2, IDMODULO_SE, IDMODULO_UL) VALUES (77, "
                          "77, 77, 77, 77);"
                          "INSERT INTO G_ALBI_RUOLI (IDAlboRuolo, IDMODULO_SE, IDMODULO_UL) VALUES (77, 77, 77)")
               .arg(t, chiave));
    const auto prima = righe();
    // A sub-form key of 0 means that the form's own key, 77, is used.
    commonDB::EliminaModulo(db, 77, 0, QLatin1String(GetParam().codice), false);
    auto dopo = righe();
    EXPECT_EQ(dopo[t], 1);
    // The one expected difference, from 2 rows to 1, is put back so that a single comparison
    // covers the rest of the database.
    dopo[t] = 2;
    EXPECT_EQ(dopo, prima) << "nothing else changes";
}

// The table name does not follow from the code: E is kept in MODULO_CF.
INSTANTIATE_TEST_SUITE_P(Codici, SoloRigaPropria,
                         ::testing::Values(FormaSemplice{"R", "MODULO_R", "IDMODULO_R"},
                                           FormaSemplice{"B", "MODULO_B", "IDMODULO_B"},
                                           FormaSemplice{"E", "MODULO_CF", "IDMODULO_CF"}));

// Child tables that the forms' windows fill beside the ones every list has
// (S1 other deeds, S5 goods, activities and works, SE licences, UL deeds).
struct FiglioModulo {
    const char* codice;
    const char* tabella;
    const char* chiave;
    // The column that links the row to its form and selects what is deleted. chiave is the child's
    // own key, needed just to insert the row.
    const char* colonna;
};

class FigliDelModulo : public Eliminazioni, public ::testing::WithParamInterface<FiglioModulo> {};

// No form with key 77 is created: deleting the child rows needs the code and the key value, not
// the form's row. The row linked to 78 shows that the deletion is limited to one form.
TEST_P(FigliDelModulo, GoWithTheirForm) {
    const FiglioModulo& f = GetParam();
    esegui(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (91, 77);"
                          "INSERT INTO %1 (%2, %3) VALUES (92, 78)")
               .arg(QLatin1String(f.tabella), QLatin1String(f.chiave), QLatin1String(f.colonna)));
    commonDB::EliminaDettagliModulo(db, QLatin1String(f.codice), 77);
    EXPECT_EQ(conta(QLatin1String(f.tabella), QLatin1String(f.colonna) + QStringLiteral(" = 77")), 0);
    EXPECT_EQ(conta(QLatin1String(f.tabella), QLatin1String(f.colonna) + QStringLiteral(" = 78")), 1);
}

INSTANTIATE_TEST_SUITE_P(Codici, FigliDelModulo,
                         ::testing::Values(FiglioModulo{"2", "G_ALTRI_ATTI_FATTI", "IDAtto", "IDMODULO_S1"},
                                           FiglioModulo{"C", "G_BENI_SERVIZI", "IDBeneServizio", "IDMODULO_S5"},
                                           FiglioModulo{"C", "G_ATTIVITA_ICNPO", "IDAttivita", "IDMODULO_S5"},
                                           FiglioModulo{"C", "G_OPERE", "IDOpera", "IDMODULO_S5"},
                                           FiglioModulo{"F", "G_LICENZE_AUTORIZZAZIONI", "IDLicenza", "IDMODULO_SE"},
                                           FiglioModulo{"5", "G_ATTI", "IDAtto", "IDMODULO_UL"}));

// Every form's list of child tables runs on the installed schema: a table or
// link column it lacks would stop the deletion of every filing with that form.
TEST_F(Eliminazioni, EveryFormsChildTablesAreInTheSchema) {
    // Key 1 need not match any row, because a statement that deletes nothing still fails on a
    // table or column the schema lacks. Such an error leaves EliminaDettagliModulo as an
    // exception, which is what the check catches. Codes without child tables, such as R, B and E,
    // must pass as well.
    for (const char* codice :
         {"2", "4", "6", "C", "Q", "1", "3", "P", "S", "F", "5", "T", "7", "A", "D0", "D1", "D4", "D6", "R", "B", "E"})
        EXPECT_NO_THROW(commonDB::EliminaDettagliModulo(db, QLatin1String(codice), 1)) << codice;
}

// The parameter says whether the DIA component is present.
class ComponenteDIA : public Eliminazioni, public ::testing::WithParamInterface<bool> {};

TEST_P(ComponenteDIA, DiaRowsOfTheFiling) {
    // The presence is read from the global settings, so it has to be set before the deletion
    // starts.
    globali().componenteDIAPresente = GetParam();
    // One new table serves as the form table for all four codes, with keys 1 to 4 for D0, D1, D4
    // and D6. Their child rows use different link columns: Modello_A for key 1, Scheda1 for 2,
    // Scheda4 for 3 and Modello_B for 4. The filing writes 'd1' where the catalogue has 'D1', so
    // the code must be matched regardless of case.
    esegui(
        QStringLiteral("CREATE TABLE DIA_Modulo (IDDIA LONG);"
                       "INSERT INTO CODIFICA_MODULO (Identificativo, NomeTabella, NomeCampoChiave) VALUES ('D0', "
                       "'DIA_Modulo', 'IDDIA');"
                       "INSERT INTO CODIFICA_MODULO (Identificativo, NomeTabella, NomeCampoChiave) VALUES ('D1', "
                       "'DIA_Modulo', 'IDDIA');"
                       "INSERT INTO CODIFICA_MODULO (Identificativo, NomeTabella, NomeCampoChiave) VALUES ('D4', "
                       "'DIA_Modulo', 'IDDIA');"
                       "INSERT INTO CODIFICA_MODULO (Identificativo, NomeTabella, NomeCampoChiave) VALUES ('D6', "
                       "'DIA_Modulo', 'IDDIA');"
                       "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                       "codiceModulo) VALUES (10, 7, 1, 0, 'D0');"
                       "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                       "codiceModulo) VALUES (10, 8, 2, 0, 'd1');"
                       "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                       "codiceModulo) VALUES (10, 9, 3, 0, 'D4');"
                       "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                       "codiceModulo) VALUES (10, 10, 4, 0, 'D6');"
                       "INSERT INTO DIA_Modulo VALUES (1); INSERT INTO DIA_Modulo VALUES (2); INSERT INTO DIA_Modulo "
                       "VALUES (3); INSERT INTO DIA_Modulo VALUES (4);"
                       "INSERT INTO DIA_TipoAttivita (IDTipoAttivita, IDDIA_Modello_A) VALUES (1, 1);"
                       "INSERT INTO DIA_TipoAttivita (IDTipoAttivita, IDDIA_Modello_B) VALUES (2, 4);"
                       "INSERT INTO DIA_EstremiAutorizzativi (IDEstremiAutorizzativi, IDDIA_Modello_A) VALUES (1, 1);"
                       "INSERT INTO DIA_AttivitaXImpresa (IDAttivitaXImpresa, IDDIA_Scheda1) VALUES (1, 2);"
                       "INSERT INTO DIA_AttivitaXImpresa (IDAttivitaXImpresa, IDDIA_Scheda4) VALUES (2, 3);"
                       "INSERT INTO DIA_VociInail (IDVoceInail, IDDIA_Scheda4) VALUES (1, 3);"
                       "INSERT INTO DIA_ModificaTitolari (IDModificaTitolare, IDDIA_Modello_B) VALUES (1, 4);"
                       "INSERT INTO DIA_Pratiche (IDPratica) VALUES (10)"));
    EXPECT_TRUE(commonDB::EliminaPratica(db, 10, false));
    // The forms and their child rows go in both cases, with or without the component.
    for (const char* t : {"DIA_Modulo", "DIA_TipoAttivita", "DIA_EstremiAutorizzativi", "DIA_AttivitaXImpresa",
                          "DIA_VociInail", "DIA_ModificaTitolari"})
        EXPECT_EQ(conta(QLatin1String(t)), 0) << t;
    // The filing's row in DIA_Pratiche depends on the component: it is deleted when the component
    // is present and left when it is absent.
    EXPECT_EQ(conta(QStringLiteral("DIA_Pratiche")), GetParam() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(PresenteAssente, ComponenteDIA, ::testing::Bool());

// Table and column names have to match real items of the schema. Text that merely contains a valid
// name deletes nothing.
TEST_F(Eliminazioni, RowsOfATableByKey) {
    // Names in lower case are accepted. The two people on transfer 1 go, which leaves 2 of 4.
    commonDB::EliminaRecTab(db, 1, QStringLiteral("g_personextrasferimento"), QStringLiteral("idtrasferimento"), false);
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 2);
    // There is no table with this whole text as its name, so the silent call does nothing.
    // PRATICHE still has its two rows at the end.
    commonDB::EliminaRecTab(db, 1, QStringLiteral("G_ATTI; DROP TABLE PRATICHE"), QStringLiteral("IDAtto"), true);
    boxes->answer(ui::vbOK);
    // Used directly in a condition, this text would give IDAtto = 1 OR 1 = 1 and match all three
    // rows. Error 3265, item not found, shows that it is looked up as the name of a column
    // instead.
    commonDB::EliminaRecTab(db, 1, QStringLiteral("G_ATTI"), QStringLiteral("IDAtto = 1 OR 1"), false);
    EXPECT_TRUE(unicoBox().startsWith(QLatin1String("EliminaRecTab: 3265-")));
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 3);
    EXPECT_EQ(conta(QStringLiteral("PRATICHE")), 2);
}

}  // namespace
