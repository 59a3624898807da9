/*
 * Builds the surroundings each cover-sheet test runs in and the helpers that fill them. One
 * database is opened on first use, kept by a global test environment and handed to the
 * program-wide state in SetUp, which then empties the filing tables so that a test starts with no
 * filing. A test adds its rows with pratica first and then modulo or riepilogo; riepilogo reads
 * the filing's code back from PRATICHE, so the header row has to exist by then. TearDown undoes
 * the process-wide changes (open forms, services, drive C, current directory), while the database
 * stays open for the next test.
 */
#include "desktop/output/tests/distinta/BaseDistinta.h"

#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "tests/support/FreshDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace provadistinta {

namespace {

// The database of the run: a copy of the program folder's database when it is
// newer than every schema script (opening a copy costs far less than running
// the scripts), else one built from the scripts.
class BaseDellaProva {
public:
    // Either route ends with db_ open on a private database, so the rows the tests delete and
    // insert do not reach the program folder's file.
    BaseDellaProva() {
        const QString costruita = QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb");
        if (aggiornata(costruita)) {
            const QString copia = dir_.filePath(QStringLiteral("zelvo.mdb"));
            QFile::copy(costruita, copia);
            // The copy keeps the password of the file it was made from, so the password is read
            // from the same installation's settings before the copy is opened.
            const QString chiave = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"),
                                                                QString(), QStringLiteral(ZELVO_DIST_DIR "/LIB/installazione.ini"));
            db_ = dao::openDatabase(copia, QStringLiteral(";pwd=") + chiave);
        } else {
            // script_ owns this database and db_ is a handle taken from it, so script_ is kept as
            // a member for as long as the handle is in use.
            script_ = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
            db_ = script_->handle();
        }
    }
    dao::DatabasePtr handle() { return db_; }

private:
    // A missing file is out of date. Only a script strictly later than the file rejects it: with
    // scripts of 10:00 and 10:05, a file of 10:05 is used and one of 10:04 is not. If no script is
    // found, an existing file is enough.
    static bool aggiornata(const QString& costruita) {
        const QFileInfo base(costruita);
        if (!base.exists()) return false;
        for (const QFileInfo& f : QDir(QStringLiteral(ZELVO_SOURCE_DIR "/install/db")).entryInfoList({QStringLiteral("*.sql")}, QDir::Files))
            if (f.lastModified() > base.lastModified()) return false;
        return true;
    }
    // Members are destroyed in reverse order: the handle goes first, then the script database,
    // then the temporary folder. Windows does not delete a file that is still open, so the folder
    // has to outlive the handle.
    QTemporaryDir dir_;
    std::unique_ptr<support::FreshDatabase> script_;
    dao::DatabasePtr db_;
};

class AmbienteDistinta : public ::testing::Environment {
public:
    // Runs after the last test of the program, so the database is closed while the libraries it
    // uses are still up, not during static destruction.
    void TearDown() override { base.reset(); }
    std::unique_ptr<BaseDellaProva> base;
};
// googletest takes ownership of a registered environment and deletes it itself, so this pointer
// must not be deleted. Registration happens while statics are initialised, before the tests start.
AmbienteDistinta* const ambienteDistinta =
    static_cast<AmbienteDistinta*>(::testing::AddGlobalTestEnvironment(new AmbienteDistinta));

// PROVVISORIO: the columns and tables that other branches bring, until they land.
void completaSchemaProvvisorio(dao::Database& db) {
    // A negative index means the table lacks the column, and just then is it added. A database
    // that already has the column keeps it with its own type.
    auto colonna = [&](const char* t, const char* c, const char* tipo) {
        if (db.tableDefs()[QString::fromLatin1(t)]->fields().indexOf(QString::fromLatin1(c)) < 0)
            db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(QLatin1String(t), QLatin1String(c), QLatin1String(tipo)));
    };
    colonna("G_ATTI", "codiceAtto", "TEXT(3)");
    colonna("RIQUADRI_X_Pratica", "IDRiquadroxPratica", "LONG");
    colonna("RIQUADRI_X_Pratica", "Modulo", "TEXT(50)");
    colonna("RIQUADRI_X_Pratica", "descrizioneRiquadro", "TEXT(255)");
    colonna("Ctr_Detail", "controlloValore", "MEMO");
    colonna("RIQUADRI_X_XML", "ID", "LONG");
    colonna("RIQUADRI_X_XML", "IDModulo", "LONG");
    colonna("RIQUADRI_X_XML", "Modulo", "TEXT(2)");
    colonna("RIQUADRI_X_XML", "Riquadri", "MEMO");
    colonna("MODULO_S1", "codiceStato", "TEXT(50)");
    colonna("MODULO_S1", "codiceProvincia", "TEXT(2)");
    colonna("MODULO_I1", "codiceStatoSede", "TEXT(50)");
    colonna("MODULO_I1", "codiceProvinciaSede", "TEXT(2)");
    colonna("MODULO_R", "codiceStato", "TEXT(50)");
    colonna("MODULO_R", "codiceProvincia", "TEXT(2)");
    colonna("MODULO_SE", "CCIAAdiSE", "TEXT(2)");
    colonna("MODULO_SE", "numeroREA_SE", "LONG");
    bool bol = true;
    // Looking up a missing table raises an error, and that error serves as the test for its
    // existence.
    try {
        db.tableDefs()[QStringLiteral("TABELLA_BOL")];
    } catch (const vb::Errore&) {
        bol = false;
    }
    // Both code tables hang on this one check: a database that has TABELLA_BOL is taken to have
    // TABELLA_VRT as well.
    if (!bol) {
        db.execute(QStringLiteral("CREATE TABLE TABELLA_BOL (CODICE TEXT(2), DESCRIZIONE TEXT(100))"));
        db.execute(QStringLiteral("INSERT INTO TABELLA_BOL VALUES ('O', 'BOLLO VIRTUALE CON AUTORIZZAZIONE PROPRIA')"));
        db.execute(QStringLiteral("INSERT INTO TABELLA_BOL VALUES ('C', 'BOLLO VIRTUALE TRAMITE LA CAMERA DI COMMERCIO')"));
        db.execute(QStringLiteral("INSERT INTO TABELLA_BOL VALUES ('N', 'ESENTE DA BOLLO')"));
        db.execute(QStringLiteral("CREATE TABLE TABELLA_VRT (CODICE TEXT(2), DESCRIZIONE TEXT(255))"));
        db.execute(QStringLiteral("INSERT INTO TABELLA_VRT VALUES ('RM', 'AUT. RM N. 1 DEL 01/01/2020')"));
        db.execute(QStringLiteral("INSERT INTO TABELLA_VRT VALUES ('MI', 'AUT. MI N. 2 DEL 01/01/2020')"));
    }
}

// The first caller pays for building the database and completing its schema; later calls return
// the same object with the tables as the previous test left them. Hence the deletes in SetUp.
BaseDellaProva& baseDellaProva() {
    if (!ambienteDistinta->base) {
        ambienteDistinta->base = std::make_unique<BaseDellaProva>();
        completaSchemaProvvisorio(*ambienteDistinta->base->handle());
    }
    return *ambienteDistinta->base;
}

// A filing table that a test writes to has to be listed here, or its rows leak into the next test.
// Catalogue tables such as CODIFICA_MODULO are left out because modulo needs their shipped rows.
const char* const kTabellePratica[] = {"PRATICHE",  "MODULI_X_PRATICHE", "MODULO_S1", "MODULO_S2",  "MODULO_I1",
                                       "MODULO_I2", "MODULO_R",          "MODULO_UL", "MODULO_SE",  "MODULO_S5",
                                       "MODULO_AA", "MODULO_B",          "MODULO_RP", "G_ATTI",     "RIQUADRI_X_Pratica",
                                       "RIQUADRI_X_XML"};

}  // namespace

void BaseDistinta::SetUp() {
    UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    Tesko::ServiziProgramma servizi;
    servizi.TerminaProgramma = [] {};
    servizi.ChiudiBaseDati = [](bool) {};
    // The call hands back the services in force until now, which TearDown needs in order to
    // restore them.
    serviziPrima = Tesko::impostaServiziProgramma(servizi);
    programma = std::make_unique<testsupport::ScratchProgramFolder>();
    programma->copyFromInstall(QStringLiteral("LIB/DISTBASE.TXT"));
    programma->copyFromInstall(QStringLiteral("LIB/DISTMFI.txt"));
    ASSERT_TRUE(disco.isValid());
    // The present root of drive C is noted before it is redirected; after the next line it could
    // no longer be read.
    discoPrima = win::driveRoot(QLatin1Char('C'));
    win::setDrive(QLatin1Char('C'), disco.path());

    Globali& v = globali();
    v.dbZelvo = baseDellaProva().handle();
    // esegui works on the program-wide database, so the handle has to be assigned before this
    // loop.
    for (const char* t : kTabellePratica) esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    v.percorsoProgramma = programma->path();
    v.cfgDenominazione = QStringLiteral("STUDIO ROSSI");
    v.cfgIndirizzo = QStringLiteral("VIA ROMA 1");
    v.cfgComune = QStringLiteral("ROMA");
    v.cfgProvincia = QStringLiteral("RM");
    v.cfgTelefono = QStringLiteral("061234");
    v.cfgCodFiscale = QStringLiteral("RSSMRA80A01H501U");
    v.cfgUserID = QStringLiteral("USR00001");
    v.cfgPCCIAA = QStringLiteral("RM");
    v.cfgModoBollo = QStringLiteral("C");
    v.cfgEstremiAutorizzazione = QStringLiteral("AUT. 1/2024 DEL 02/01/2024");
    v.cfgDrive = QStringLiteral("C");
    v.tipoFileDati = QStringLiteral("U3A");
    v.configurazioneCompleta = true;
}

void BaseDistinta::TearDown() {
    // The loop runs over a copy of the list, so unloading a form can change the program's own list
    // without upsetting it. The handlers are cleared first so that no form asks a question or
    // refuses to go.
    for (ui::Form* f : QList<ui::Form*>(ui::forms())) {
        f->onQueryUnload = nullptr;
        f->onUnload = nullptr;
        f->unload();
    }
    Tesko::impostaServiziProgramma(serviziPrima);
    // This drops the program's reference alone; the environment holds another, so the database
    // stays open.
    globali().dbZelvo.reset();
    g.reset();
    programma.reset();
    win::setDrive(QLatin1Char('C'), discoPrima);
    // The scratch drive is deleted with the fixture, after this method. Windows cannot remove a
    // folder that is the current directory, so the process moves elsewhere first.
    QDir::setCurrent(QDir::tempPath());
    UiTest::TearDown();
}

dao::Database& BaseDistinta::db() { return *globali().dbZelvo; }

// With dbFailOnError a statement that fails raises an error instead of being passed over, so a bad
// setup row shows up here and not as a puzzling expectation later.
void BaseDistinta::esegui(const QString& sql, const dao::Params& parametri) { db().execute(sql, parametri, dao::dbFailOnError); }

// Returns the first column of the first row. A query without rows gives a default Variant, so a
// missing row does not raise an error here.
vb::Variant BaseDistinta::valore(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

// Counts by walking the rows, so the query has to list them: a SELECT COUNT(*) would give 1.
long BaseDistinta::conta(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    long n = 0;
    for (; !rs->eof(); rs->moveNext()) ++n;
    return n;
}

void BaseDistinta::pratica(const RigaPratica& r) {
    // State 40 and VersioneSpecifica 1 are fixed. An empty part of the reference protocol is
    // stored as Null, not as an empty text.
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, CCIAA, nrREA, FormaGiuridica, PartitaIVA_CF, "
                          "ImpresaSoggetto, sottoscritto, InQualitaDi, firmaDigitaleSI, Riferimento_PV, Riferimento_AA, "
                          "Riferimento_anno, Riferimento_num, VersioneSpecifica) VALUES (?, ?, 40, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
           {vb::Variant(r.id), r.codice, r.cciaa, r.nrREA, r.formaGiuridica, r.partitaIva, r.impresa, r.sottoscritto,
            r.qualita, r.firmaDigitale, r.riferimentoPV.isEmpty() ? vb::Variant::null() : vb::Variant(r.riferimentoPV),
            r.riferimentoAA.isEmpty() ? vb::Variant::null() : vb::Variant(r.riferimentoAA),
            r.riferimentoAnno.isEmpty() ? vb::Variant::null() : vb::Variant(r.riferimentoAnno),
            r.riferimentoNum.isEmpty() ? vb::Variant::null() : vb::Variant(r.riferimentoNum)});
    globali().idPraticaCorrente = r.id;
    globali().codicePraticaCorrente = r.codice;
}

void BaseDistinta::modulo(long idPratica, int n, const QString& codice, long idModulo, bool base, int tipo,
                          const QList<QPair<QString, vb::Variant>>& colonne) {
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                          "tipoModulo, OrdineModuli) VALUES (?, ?, ?, ?, ?, ?, ?)"),
           {vb::Variant(idPratica), vb::Variant(n), vb::Variant(idModulo), codice, vb::Variant(base), vb::Variant(tipo),
            vb::Variant(n)});
    // The catalogue tells which table and key field belong to the form's code, so the helper needs
    // no list of its own.
    auto cat = db().openRecordset(QStringLiteral("SELECT NomeTabella, NomeCampoChiave FROM CODIFICA_MODULO WHERE Identificativo = ?"),
                                  {codice}, dao::dbOpenSnapshot);
    // Form "O" stops at its tree row because riepilogo writes its document rows itself; a code
    // missing from the catalogue has no table to write to.
    if (cat->eof() || codice == QLatin1String("O")) return;
    QString nomi = cat->value(QStringLiteral("NomeCampoChiave")).toText();
    QString segni = QStringLiteral("?");
    dao::Params valori{vb::Variant(idModulo)};
    // Names, placeholders and values grow in step, key first. Key 13 with CCIAAdi_UL and nrREA_UL
    // gives three names, "?, ?, ?" and the values 13, MI, 777. The brackets are needed for names
    // that begin with a digit, such as 711bilancio_ordinario.
    for (const auto& [colonna, v] : colonne) {
        nomi += QStringLiteral(", [") + colonna + QLatin1Char(']');
        segni += QStringLiteral(", ?");
        valori << v;
    }
    esegui(QStringLiteral("INSERT INTO ") + cat->value(QStringLiteral("NomeTabella")).toText() + QStringLiteral(" (") + nomi +
               QStringLiteral(") VALUES (") + segni + QLatin1Char(')'),
           valori);
}

void BaseDistinta::riepilogo(long idPratica, int n, long idModulo) {
    modulo(idPratica, n, QStringLiteral("O"), idModulo, false);
    // The file names derive from the filing's code: ABCD1234 gives ABCD1234.U3T for the data file
    // and ABCD1234.PDF for the cover sheet.
    const QString codice = valore(QStringLiteral("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(idPratica)}).toText();
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, "
                          "paginaIniziale, paginaFinale, modoBollo) VALUES (?, 1, 'U3T', 'FILE DATI ZELVO', ?, 1, 1, 'C')"),
           {vb::Variant(idModulo), codice + QStringLiteral(".U3T")});
    // Both rows start with mode C, so a test can tell which of them a later save has changed.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, "
                          "paginaIniziale, paginaFinale, modoBollo) VALUES (?, 2, 'DIS', 'DISTINTA ZELVO', ?, 1, 3, 'C')"),
           {vb::Variant(idModulo), codice + QStringLiteral(".PDF")});
}

}  // namespace provadistinta
