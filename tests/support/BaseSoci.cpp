/*
 * Sets up and tears down the surroundings of the share form tests: a completed program database,
 * one filing with its modules, the global state and a main window. SetUp works inside a database
 * transaction that TearDown rolls back, so the rows a case writes do not reach the next one. The
 * remaining methods are steps for the cases: some change the filing, preparaModulo then derives
 * the panel list from it, and others read values back or type into a box. Nearly all of them go
 * through db(), which depends on the globals SetUp fills.
 */
#include "tests/support/BaseSoci.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/PuntiDiIngressoSoci.h"
#include "tests/support/ProgramDatabaseCopy.h"
#include "tests/support/SqlDiProva.h"

namespace provasoci {

namespace {

// The code rows the cases use, added where the shipped tables lack them.
const char* const kCodiciProva[][3] = {
    {"TABELLA_ATT", "508", "ATTO COSTITUTIVO"},   {"TABELLA_ATT", "A18", "TRASFERIMENTO DI QUOTE"},
    {"TABELLA_ATT", "A99", "ALTRI ATTI"},         {"TABELLA_CUR", "RM1", "UFFICIO DI ROMA 1"},
    {"TABELLA_FAT", "A", "ATTO PUBBLICO"},        {"TABELLA_FAT", "S", "SCRITTURA PRIVATA AUTENTICATA"},
    {"TABELLA_SUB", "FU", "FUSIONE"},             {"TABELLA_TQS", "01", "COMPRAVENDITA"},
    {"TABELLA_TQS", "07", "VARIAZIONE"},          {"TABELLA_TQS", "08", "SOCI ENTRATI E USCITI"},
    {"TABELLA_TQP", "01", "PIENA PROPRIETA'"},    {"TABELLA_TQP", "05", "NUDA PROPRIETA'"},
    {"TABELLA_TAZ", "01", "ORDINARIE"},           {"TABELLA_GRP", "E", "CONTROLLANTE"},
    {"TABELLA_TCT", "01", "CONTROLLO DI DIRITTO"}};

// The columns of the share tables that their wizards bring, added where the
// shipped tables lack them (a column already there is left alone).
const char* const kColonneSoci[][3] = {
    {"MODULO_INTS_AZIONIQUOTE", "Annotazioni", "MEMO"},
    {"MODULO_INTS_SOCI", "personaGiuridica", "BIT"},
    {"MODULO_INTS_SOCI", "cognomeDenominazione", "TEXT(65)"},
    {"MODULO_INTS_SOCI", "Nome", "TEXT(25)"},
    {"MODULO_INTS_SOCI", "codiceFiscale", "TEXT(16)"},
    {"MODULO_INTS_SOCI", "sesso", "TEXT(1)"},
    {"MODULO_INTS_SOCI", "dataNascita", "DATETIME"},
    {"MODULO_INTS_SOCI", "CodiceCittadinanza", "TEXT(3)"},
    {"MODULO_INTS_SOCI", "frazioneNumeratore", "TEXT(22)"},
    {"MODULO_INTS_SOCI", "frazioneDenominatore", "TEXT(22)"},
    {"MODULO_INTS_SOCI", "codiceTipoDiritto", "TEXT(2)"},
    {"MODULO_INTS_SOCI", "altroDiritto", "TEXT(40)"},
    {"G_TRASFERIMENTI", "data", "DATETIME"},
    {"G_TRASFERIMENTI", "nominali", "TEXT(15)"},
    {"G_TRASFERIMENTI", "nominaliDecimali", "TEXT(2)"},
    {"G_TRASFERIMENTI", "Annotazioni", "MEMO"},
    {"G_TRASFERIMENTI", "valutaEuro", "BIT"},
    {"G_TRASFERIMENTI", "altraValuta", "BIT"},
    {"G_TRASFERIMENTI", "CodiceAltraValuta", "TEXT(3)"},
    {"G_PERSONExTRASFERIMENTO", "codiceTipoDiritto", "TEXT(2)"},
    {"G_PERSONExTRASFERIMENTO", "altroDirittoDescrizione", "TEXT(40)"},
    {"G_PERSONExTRASFERIMENTO", "frazioneNumeratore", "TEXT(22)"},
    {"G_PERSONExTRASFERIMENTO", "frazioneDenominatore", "TEXT(22)"},
    {"G_PERSONExTRASFERIMENTO", "codiceFiscale", "TEXT(16)"},
    {"G_PERSONExTRASFERIMENTO", "cognomeDenominazione", "TEXT(65)"},
    {"G_PERSONExTRASFERIMENTO", "Nome", "TEXT(25)"},
    {"G_PERSONExTRASFERIMENTO", "sesso", "TEXT(1)"},
    {"G_PERSONExTRASFERIMENTO", "personaGiuridica", "BIT"},
    {"MODULO_INTS_GRUPPI_SOCIETARI", "dataDichiarazione", "DATETIME"},
    {"MODULO_INTS_GRUPPI_SOCIETARI", "iscrizione", "BIT"},
    {"MODULO_INTS_GRUPPI_SOCIETARI", "cancellazione", "BIT"},
    {"MODULO_INTS_GRUPPI_SOCIETARI", "Annotazioni", "MEMO"},
    {"MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", "cognomeDenominazione", "TEXT(65)"},
    {"MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", "codiceStatoControllo", "TEXT(1)"},
    {"MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", "dataRiferimentoControllo", "DATETIME"},
    {"MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", "codiceTipoControllo", "TEXT(2)"},
    {"MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", "descrizioneControllo", "TEXT(255)"}};

// Asks the database itself by opening an empty result and looking through its field names, without
// regard to case.
bool colonnaEsiste(dao::Database& db, const QString& tabella, const QString& colonna) {
    // The condition is false for every row, so no data is read but the columns are still
    // described.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"),
                               dao::dbOpenSnapshot);
    for (int i = 0; i < rs->fields().count(); ++i)
        if (rs->fields(i).name().compare(colonna, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

// Can run again on a database already completed, since a column is added only after colonnaEsiste
// has found it absent. Without that test ALTER TABLE would fail on the existing column.
void completaTabelleSoci(dao::Database& db) {
    support::aggiungiCodici(db, kCodiciProva);
    for (const auto& c : kColonneSoci) {
        const QString tabella = QString::fromLatin1(c[0]);
        if (!colonnaEsiste(db, tabella, QString::fromLatin1(c[1])))
            db.execute(QStringLiteral("ALTER TABLE ") + tabella + QStringLiteral(" ADD COLUMN ") +
                       QString::fromLatin1(c[1]) + QLatin1Char(' ') + QString::fromLatin1(c[2]));
    }
}

namespace {

// The program's database, completed for the cases.
dao::DatabasePtr baseDellaProva() { return support::ProgramDatabaseCopy::condivisa(completaTabelleSoci); }

// Emptied by SetUp before kDatiPratica goes in, so that its fixed keys meet no rows left in these
// tables. A table that a case counts rows in, or that gets fixed keys, belongs in this list.
const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_S1", "MODULO_S3", "MODULO_S3_IMPRESE_SUBENTRANTI", "MODULO_S6",
    "MODULO_INTS", "G_ATTI", "RIQUADRI_X_MODULO", "ANAGRAFICA_IMPRESE", "MODULO_INTS_AZIONIQUOTE",
    "MODULO_INTS_SOCI", "G_TRASFERIMENTI", "G_PERSONExTRASFERIMENTO", "MODULO_INTS_GRUPPI_SOCIETARI",
    "MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", "MODULO_INTS_SOCIENTRATIUSCITI", "ARCHIVIO_NOTE"};

// One filing, number 1, with four modules whose IDModulo values 1, 3, 6 and 5 are the keys of
// their rows in MODULO_S1, MODULO_S3, MODULO_S6 and MODULO_INTS. Only the first is the base
// module. The legal form 'SR' stands in the filing, in MODULO_S1 and in the first company's
// record. The whole text goes to esegui in one call, with semicolons between the statements and
// none after the last.
const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF)
  VALUES (1, 'PROVASOC', 20, 'ROSSI SRL', 'SR', '01234567897');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, '2', True, 0, 1, 'Modulo S1');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 2, 3, 0, 0, '6', False, 0, 2, 'Modulo S3');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 3, 6, 0, 0, 'Q', False, 0, 3, 'Modulo S6');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 4, 5, 0, 0, 'S', False, 0, 4, 'Intercalare S');
INSERT INTO MODULO_S1 (IDMODULO_S1, codiceFiscale, denominazione1, codiceFormaGiuridica, capitaleValuta_euro,
  capitaleSottoscritto, capitaleSottoscritto_decimali) VALUES (1, '01234567897', 'ROSSI SRL', 'SR', True, '10000', '00');
INSERT INTO MODULO_S3 (IDMODULO_S3) VALUES (3);
INSERT INTO MODULO_S6 (IDMODULO_S6) VALUES (6);
INSERT INTO MODULO_INTS (idINTS, QuoteAzioni) VALUES (5, 'Q');
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceFormaGiuridica, codiceStato,
  codiceProvincia, comune, cap, via, nrCivico, senzaCodiceFiscale)
  VALUES (1, '01234567897', 'ROSSI SRL', 'SR', 'I', 'RM', 'ROMA', '00184', 'VIA NAZIONALE', '10', False);
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceFormaGiuridica, codiceStato,
  codiceProvincia, comune, cap, via, nrCivico, senzaCodiceFiscale)
  VALUES (2, '11111111115', 'BIANCHI SPA', 'SP', 'I', 'MI', 'MILANO', '20121', 'VIA DANTE', '3', False)
)";

}  // namespace

// Usable only once SetUp has set dbZelvo, as the pointer is followed without a check.
dao::Database& BaseSoci::db() { return *globali().dbZelvo; }

// Builds the main window with the images and menu entries the forms work with, and shows it before
// handing it over. The caller owns it and must keep it for as long as the forms are open.
std::unique_ptr<ui::MdiForm> finestraPrincipale() {
    auto principale = std::make_unique<ui::MdiForm>(QStringLiteral("MDIFrm"));
    auto* immagini = new ui::ImageList(principale.get(), QStringLiteral("ImageList1"));
    ImmaginiSegni::CaricaImmaginiSchede(*immagini);
    ui::Menu* aiuto = principale->addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&?"));
    // The two validation entries start out hidden, while the columns entry keeps its default.
    aiuto->add(QStringLiteral("mnuValidazioneContestuale"), QStringLiteral("Controllo contestuale"))->setVisible(false);
    aiuto->add(QStringLiteral("mnuValidazionePratica"), QStringLiteral("&Validazione Pratica"))->setVisible(false);
    aiuto->add(QStringLiteral("mnuColonne"), QStringLiteral("&Colonne"));
    principale->moveTwips(0, 0, 15000, 11000);
    uitest::showActive(principale.get());
    return principale;
}

// The order matters: the test globals come first because the rest is stored in them, and dbZelvo
// must be set before db() or esegui is used. The main window comes last, when the data and
// settings are in place.
void BaseSoci::SetUp() {
    UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    programma = std::make_unique<testsupport::ScratchProgramFolder>();
    Globali& v = globali();
    v.dbZelvo = baseDellaProva();
    v.percorsoProgramma = programma->path();
    // Opened before the first DELETE, so that the rollback in TearDown brings back the emptied
    // rows too. The codes and columns of completaTabelleSoci are asked for before this point and
    // are not meant to be undone with a case.
    dao::dbEngine().workspace(0)->beginTrans();
    for (const char* t : kTabelleDellaPratica) db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratica));
    v.idPraticaCorrente = 1;
    v.codicePraticaCorrente = QStringLiteral("PROVASOC");
    v.cfgValidazioneImmediata = QStringLiteral("N");
    v.praticaNonModificabile = false;
    // Empty entry points at the start, so a case begins with none set and has to install those it
    // needs. TearDown clears them again, so that no function set by a case stays behind.
    puntiDiIngressoModuli() = PuntiDiIngressoModuli();
    puntiDiIngressoSoci() = PuntiDiIngressoSoci();
    principale = provasoci::finestraPrincipale();
}

void BaseSoci::TearDown() {
    // Goes through a copy of the list, because unloading a form can change the list of open forms
    // during the loop. The main window is left out and closed after the others.
    for (ui::Form* f : QList<ui::Form*>(ui::forms()))
        if (f != principale.get()) {
            // With its handlers cleared a form cannot refuse the unload, ask a question or save
            // while the case is being taken down.
            f->onQueryUnload = nullptr;
            f->onUnload = nullptr;
            f->unload();
        }
    principale.reset();
    // Comes after the windows are gone, so whatever their closing still wrote is undone as well,
    // and before g is released.
    dao::dbEngine().workspace(0)->rollback();
    puntiDiIngressoModuli() = PuntiDiIngressoModuli();
    puntiDiIngressoSoci() = PuntiDiIngressoSoci();
    g.reset();
    programma.reset();
    UiTest::TearDown();
}

void BaseSoci::esegui(const QString& sql, const dao::Params& parametri) { support::esegui(db(), sql, parametri); }

vb::Variant BaseSoci::valore(const QString& sql, const dao::Params& parametri) {
    return support::valore(db(), sql, parametri);
}

long BaseSoci::conta(const QString& tabella, const QString& condizione) {
    return support::conta(db(), tabella, condizione);
}

// The table name has to be joined into the text, since SQL takes parameters for values only. The
// code is passed as a parameter.
std::string BaseSoci::descrizione(const char* tabella, const char* codice) {
    return testo(QStringLiteral("SELECT DESCRIZIONE FROM ") + QString::fromLatin1(tabella) + QStringLiteral(" WHERE CODICE = ?"),
                 {QString::fromLatin1(codice)})
        .toStdString();
}

// Creates the panel list of a module from the filing as it stands, then makes that module the
// current one. The legal form and the base module are read here, so a case that changes them with
// formaGiuridica or moduloBase must do so before this call.
void BaseSoci::preparaModulo(long idModulo, const QString& codiceModulo) {
    const QString fg = testo(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = 1"));
    const QString base =
        testo(QStringLiteral("SELECT codiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = 1 AND moduloBase = True"));
    GestioneRiquadri::CreaListaRiquadri(1, idModulo, codiceModulo, QStringLiteral("N"), false, base, fg);
    // Marks every panel that is not forbidden as one to fill in. The test for NULL is needed
    // because comparing NULL with False is not true in SQL, and panels with no value there would
    // be left out.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = ? AND "
                          "(Vietato = False OR Vietato IS NULL)"),
           {vb::Variant(idModulo)});
    Globali& v = globali();
    v.idModuloCorrente = idModulo;
    v.codiceModuloCorrente = QStringLiteral("B");
}

void BaseSoci::moduloBase(long idModxPratica, const QString& codiceModulo) {
    // A single statement sets the flag on every module of the filing by the result of the
    // comparison: with 2, row 2 becomes True and rows 1, 3 and 4 False. This keeps one base module
    // at most, and an id that matches no row leaves none.
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET moduloBase = (IDModxPratica = ?) WHERE IDPratica = 1"),
           {vb::Variant(idModxPratica)});
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET codiceModulo = ? WHERE IDPratica = 1 AND IDModxPratica = ?"),
           {codiceModulo, vb::Variant(idModxPratica)});
    // The global holds the same code as the row just changed, so code that reads either one sees
    // the same base module.
    globali().modBasePratica = codiceModulo;
}

// Writes the code to the filing and to the S1 row, which both hold it, so that they agree. The
// company's record in ANAGRAFICA_IMPRESE keeps its own value.
void BaseSoci::formaGiuridica(const QString& codice) {
    esegui(QStringLiteral("UPDATE PRATICHE SET FormaGiuridica = ? WHERE IDPratica = 1"), {codice});
    esegui(QStringLiteral("UPDATE MODULO_S1 SET codiceFormaGiuridica = ? WHERE IDMODULO_S1 = 1"), {codice});
}

// Types as a user would, through the box's editor. The focus then moves to poi, so the box loses
// it and whatever runs on leaving the box has its turn before the case goes on.
void BaseSoci::digita(ui::TextBox& casella, const QString& testo, QWidget* poi) {
    uitest::focus(casella.editor());
    uitest::type(casella.editor(), testo);
    uitest::focus(poi);
}

}  // namespace provasoci
