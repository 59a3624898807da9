/*
 * Builds the program's schema once per run, then gives each test a clean state around it: SetUp
 * opens a transaction on the shared workspace and TearDown rolls it back after the windows are
 * closed. The row helpers insert companies, persons, filings and tree rows with the next free key
 * and return that key, so a test can chain them. A filing made by pratica() is loaded and shown by
 * apriBanco(), which works on the single workbench instance. Entry points and program-wide values
 * are refilled for each test, because handlers capture the fixture and must not outlive it.
 */
#include "desktop/filing/tests/Prova.h"

#include "automation/model/Pratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "platform/ui/ImageList.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"

#include <QRegularExpression>

namespace provapratiche {

namespace {

// Rule sets with a few panels, so that panel lists have rows, and the
// rule-set codes of the forms the tests add.
const char* const kRegoleDiProva = R"(
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo) VALUES ('2', '2', 1, 0, 'O', 1, 'ESTREMI DELL''ATTO');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo) VALUES ('2', '2', 3, 0, '', 2, 'DENOMINAZIONE');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo) VALUES ('2', '2', 5, 0, '', 3, 'SEDE');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo) VALUES ('O', 'O', 1, 0, 'O', 1, 'DOCUMENTI');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo) VALUES ('Z', 'Z', 1, 0, '', 1, 'ANNOTAZIONI');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo) VALUES ('1', '1', 2, 0, 'O', 1, 'TITOLARE');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo) VALUES ('5', '5', 1, 0, '', 1, 'UNITA LOCALE');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo) VALUES ('P', 'P', 1, 0, '', 1, 'PERSONA');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo) VALUES ('C', 'C', 1, 0, '', 1, 'ATTIVITA');
INSERT INTO Ctr_Master VALUES ('5', 1, '2', '5');
INSERT INTO Ctr_Master VALUES ('5', 2, '2', '5');
INSERT INTO Ctr_Master VALUES ('5', 3, '2', '5');
INSERT INTO Ctr_Master VALUES ('P', 1, '5', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, '5', 'P');
INSERT INTO Ctr_Master VALUES ('P', 3, '5', 'P');
INSERT INTO Ctr_Master VALUES ('P', 1, '2', 'P');
INSERT INTO Ctr_Master VALUES ('C', 1, '2', 'C');
INSERT INTO Ctr_Master VALUES ('C', 3, '2', 'C');
INSERT INTO Ctr_Master VALUES ('F', 0, '2', 'F');
INSERT INTO Ctr_Master VALUES ('7', 0, '2', '7');
INSERT INTO Ctr_Master VALUES ('A', 0, '2', 'A');
INSERT INTO Ctr_Master VALUES ('0', 2, 'C', 'C');
INSERT INTO Ctr_Master VALUES ('O', 0, 'C', 'O');
INSERT INTO Ctr_Master VALUES ('0', 0, 'B', 'B');
INSERT INTO Ctr_Master VALUES ('O', 0, 'B', 'O');
INSERT INTO Ctr_Master VALUES ('0', 2, 'R', 'R');
INSERT INTO Ctr_Master VALUES ('O', 0, 'R', 'O');
INSERT INTO Ctr_Master VALUES ('5', 2, 'R', '5');
INSERT INTO Ctr_Master VALUES ('5', 1, 'R', '5');
INSERT INTO Ctr_Master VALUES ('0', 1, 'R', 'R')
)";

}  // namespace

// The database is constructed first and filled by the initializer of the second static, which runs
// once. Later calls only return the reference, so the cost of the schema falls on the first test
// that asks for it.
support::FreshDatabase& database() {
    static support::FreshDatabase db;
    static const bool pronta = [] {
        // One transaction for the whole schema (a file written statement by
        // statement is flushed each time).
        auto ws = dao::dbEngine().workspace(0);
        ws->beginTrans();
        // The shipped places (and the content the tests make themselves) left out.
        db.runInstalledSchema(QStringLiteral("TABELLA_COM\\w*|TABELLA_STA"));
        // The test rows the shipped rule content does not hold already.
        for (const QString& istruzione : dao::splitStatements(QString::fromUtf8(kRegoleDiProva))) {
            try {
                db.db().execute(istruzione, dao::dbFailOnError);
            } catch (const vb::Errore& e) {
                // 3022 is the engine's error for a duplicate key: the row is there already and is
                // kept as it stands. Any other error means a broken statement or a missing table
                // and ends the set-up.
                if (e.number() != 3022) throw;
            }
        }
        ws->commitTrans();
        return true;
    }();
    (void)pronta;
    return db;
}

void ProvaPratiche::SetUp() {
    uitest::UiTest::SetUp();
    cartella = std::make_unique<testsupport::ScratchProgramFolder>();
    globaliProva = std::make_unique<GlobaliDiProva>();
    Globali& g = globali();
    // The first call builds and commits the schema, so it has to come before the test's own
    // beginTrans below. Otherwise that commit would be nested in a transaction that is rolled
    // back.
    g.dbZelvo = database().handle();
    g.percorsoProgramma = cartella->path();
    g.idVersioneSpecifiche = 1;
    g.normalizzatorePresente = true;
    g.configurazioneCompleta = true;
    g.cfgDrive = QStringLiteral("Z");
    g.tipoFileDati = QStringLiteral("U3A");
    g.cfgDenominazione = QStringLiteral("ROSSI MARIO");
    g.cfgQualitaDi = QStringLiteral("LEGALE RAPPRESENTANTE");
    g.cfgModoBollo = QStringLiteral("E");
    // Program paths on Z: lead into the temporary folder of this fixture, which is where the tests
    // look for the output. TearDown takes the mapping away again.
    win::setDrive(QLatin1Char('Z'), unita.path());
    dao::dbEngine().workspace(0)->beginTrans();

    PuntiDiIngressoPratica& p = puntiDiIngressoPratica();
    // Starts from empty entry points, so a test sees only the handlers set here or by itself.
    // Several tests rely on the unset ones to get the "not available" messages.
    p = PuntiDiIngressoPratica{};
    p.scriviLogErrori = [this](const QStringList& righe, const QString&) { log << righe; };
    p.richiesta = [this](const QList<QPair<QString, QString>>& opzioni) -> long {
        richieste << opzioni;
        // Scripted answers are used up from the front, and 5 is the answer once none is left. With
        // {7} in the list, the first question gets 7 and the second gets 5.
        return risposteRichiesta.isEmpty() ? 5 : risposteRichiesta.takeFirst();
    };
}

// The order matters: windows go first, while their data and entry points still exist, then the
// transaction, then the handlers, the drive and the program-wide values.
void ProvaPratiche::TearDown() {
    if (frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto()) {
        banco->Cmd(9).setEnabled(false);
        banco->unload();
    }
    // Each test opens a window of its own.
    delete &frm_4_GruppoModelliPratiche::istanza();
    // Walks a copy of the list, since unloading a form can change the list being read. The main
    // window is left out because its unique_ptr destroys it below.
    for (ui::Form* f : QList<ui::Form*>(ui::forms()))
        if (f != principale.get()) {
            // A query-unload handler can refuse the closing, so it is removed before the unload.
            f->onQueryUnload = nullptr;
            f->unload();
        }
    principale.reset();
    // Comes after the unloads, so that whatever a closing form writes is undone as well.
    dao::dbEngine().workspace(0)->rollback();
    // The handlers hold pointers to this fixture, and often references to locals of the test body,
    // so none may stay behind for the next test.
    puntiDiIngressoPratica() = PuntiDiIngressoPratica{};
    win::setDrive(QLatin1Char('Z'), QString());
    globaliProva.reset();
    cartella.reset();
    uitest::UiTest::TearDown();
}

void ProvaPratiche::apriFinestraPrincipale() {
    principale = std::make_unique<ui::MdiForm>(QStringLiteral("MDIFrm"));
    auto* immagini = new ui::ImageList(principale.get(), QStringLiteral("ImageList1"));
    ImmaginiSegni::CaricaImmaginiSchede(*immagini);
    // Sizes are in twips, 1440 to the inch: at 96 dpi, 15 to the pixel, so the window is 1300 by
    // 820 pixels.
    principale->moveTwips(0, 0, 19500, 12300);
    uitest::showActive(principale.get());
}

vb::Variant ProvaPratiche::valore(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

long ProvaPratiche::conta(const QString& sql, const dao::Params& parametri) { return valore(sql, parametri).toLong(); }

void ProvaPratiche::esegui(const QString& sql, const dao::Params& parametri) {
    // dbFailOnError turns a failing statement into an exception, so a wrong test row stops the
    // test at once instead of going unnoticed.
    db().execute(sql, parametri, dao::dbFailOnError);
}

long ProvaPratiche::impresa(const QString& nome, const QString& codiceFiscale, const QString& forma, const QString& camera,
                            const QString& rea, bool individuale) {
    // The key is the highest one plus one: 8 after 1, 2 and 7. MAX over an empty table is Null,
    // which the IIf turns into 0, so the first key is 1.
    const long id = conta(QStringLiteral("SELECT IIf(MAX(IDImpresa) IS NULL, 0, MAX(IDImpresa)) FROM ANAGRAFICA_IMPRESE")) + 1;
    // An empty legal form or REA number is stored as Null, not as an empty text. The other texts
    // go in as given.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1, codiceFiscale, codiceFormaGiuridica, "
                          "CCIAAdi, numeroREA, ImpresaIndividuale) VALUES (?, ?, ?, ?, ?, ?, ?)"),
           {vb::Variant(id), nome, codiceFiscale, forma.isEmpty() ? vb::Variant::null() : vb::Variant(forma), camera,
            rea.isEmpty() ? vb::Variant::null() : vb::Variant(rea), vb::Variant(individuale)});
    return id;
}

long ProvaPratiche::persona(const QString& cognome, const QString& nome, const QString& codiceFiscale) {
    // Same key rule as for companies: highest key plus one, starting from 1.
    const long id =
        conta(QStringLiteral("SELECT IIf(MAX(IDPersona) IS NULL, 0, MAX(IDPersona)) FROM ANAGRAFICA_PERSONE_FISICHE")) + 1;
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome, codiceFiscale) VALUES (?, ?, ?, ?)"),
           {vb::Variant(id), cognome, nome, codiceFiscale});
    return id;
}

// The values are bound in the order of the columns, which differs from the order of the arguments:
// the form's code comes after the parent here. Code "O" is described as "Riepilogo", the others by
// their code, as in "Descrizione 7".
void ProvaPratiche::rigaAlbero(long idPratica, int idModx, const QString& codice, long idModulo, long sotto, int padre,
                               int tipo, bool base) {
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                          "codiceModulo, moduloBase, tipoModulo, DescrizioneModulo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {vb::Variant(idPratica), vb::Variant::integer(idModx), vb::Variant(idModulo), vb::Variant(sotto),
            vb::Variant::integer(padre), codice, vb::Variant(base), vb::Variant::integer(tipo),
            codice == QLatin1String("O") ? QStringLiteral("Riepilogo") : QStringLiteral("Descrizione ") + codice});
}

// Tree rows 1 and 2 are taken by the base form and the summary, so tests that add forms number
// theirs from 3.
long ProvaPratiche::pratica(const QString& codiceBase, long chiaveBase, int stato, const QString& codice) {
    const long id = conta(QStringLiteral("SELECT IIf(MAX(IDPratica) IS NULL, 0, MAX(IDPratica)) FROM PRATICHE")) + 1;
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                          "PartitaIVA_CF, CCIAA, sottoscritto, InQualitaDi, firmaDigitaleSI, firmaDigitaleNO, "
                          "VersioneSpecifica, Riferimento_Par, DataCreazione) VALUES (?, ?, ?, 'ALFA SRL', 'SR', "
                          "'01234567890', 'RM', 'ROSSI MARIO', 'LEGALE RAPPRESENTANTE', True, False, 1, 'PRA', ?)"),
           {vb::Variant(id), codice, vb::Variant::integer(stato), vb::Variant(vb::date())});
    // The table and key column of the base form come from the coding table, so the code passed in
    // must be listed there. They are joined into the INSERT as text because parameters can stand
    // for values only, not for names.
    auto tabella = db().openRecordset(QStringLiteral("SELECT NomeTabella, NomeCampoChiave FROM CODIFICA_MODULO WHERE "
                                                     "Identificativo = ?"),
                                      {codiceBase}, dao::dbOpenSnapshot);
    esegui(QStringLiteral("INSERT INTO ") + tabella->value(QStringLiteral("NomeTabella")).toText() + QStringLiteral(" (") +
               tabella->value(QStringLiteral("NomeCampoChiave")).toText() + QStringLiteral(") VALUES (?)"),
           {vb::Variant(chiaveBase)});
    rigaAlbero(id, 1, codiceBase, chiaveBase, 0, 0, 0, true);
    // The summary's key is derived from the filing's, 100 for filing 1, so tests can compute it
    // without a query. Its two documents share that key and differ in IDInterno: 1 for the U3T
    // file, 2 for the PDF.
    const long rp = id * 100;
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (?, 1, 'U3T', ?)"),
           {vb::Variant(rp), codice + QStringLiteral(".U3T")});
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (?, 2, 'DIS', ?)"),
           {vb::Variant(rp), codice + QStringLiteral(".PDF")});
    rigaAlbero(id, 2, QStringLiteral("O"), rp);
    return id;
}

frm_4_GruppoModelliPratiche& ProvaPratiche::apriBanco(long idPratica) {
    globali().idPraticaCorrente = idPratica;
    auto p = std::make_shared<newZelvoDll3::Pratica>();
    // The filing is read here, so rows it should show must be inserted before the workbench is
    // opened.
    p->Init(globali().dbZelvo, vb::Variant(idPratica));
    frm_4_GruppoModelliPratiche::apri(p);
    return frm_4_GruppoModelliPratiche::istanza();
}

}  // namespace provapratiche
