#include "desktop/forms/rp_xx/tests/BaseRiepilogo.h"

#include "automation/model/Pratica.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "tests/support/FreshDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace provarp {

namespace {

const char* const kDatiRiepilogo = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, firmaDigitaleSI, firmaDigitaleNO)
  VALUES (1, 'PROVA001', 20, 'ROSSI SRL', 'SR', True, False);
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, '2', True, 0, 1, 'S1');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 2, 5, 0, 0, 'O', False, 0, 2, 'RP');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 3, 7, 0, 0, 'Z', False, 0, 3, 'XX');
INSERT INTO MODULO_S1 (IDMODULO_S1) VALUES (1);
INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, paginaFinale,
  dataDocumento, firmaDigitale) VALUES (5, 1, 'U3T', 'FILE DATI ZELVO', 'PROVA001.U3T', 1, 1, '2024-06-03', False);
INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, paginaFinale,
  dataDocumento, firmaDigitale) VALUES (5, 2, 'DIS', 'DISTINTA ZELVO', 'PROVA001.PDF', 1, 3, '2024-06-03', False);
INSERT INTO MODULO_XX (IDModuloXX, annotazione) VALUES (7, 'PRIMA NOTA');
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, firmaDigitaleSI, firmaDigitaleNO)
  VALUES (2, 'PROVA002', 20, 'BIANCHI SPA', 'SP', True, False);
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (2, 1, 3, 0, 0, 'B', True, 0, 1, 'B');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (2, 2, 6, 0, 0, 'O', False, 0, 2, 'RP');
INSERT INTO MODULO_B (IDMODULO_B, [712bilancio_abbreviato], data_deposito_bilancio, data_approvazione_bilancio, formato_xbrl)
  VALUES (3, True, '2024-05-30', '2024-04-28', '1');
INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, paginaFinale,
  dataDocumento, firmaDigitale) VALUES (6, 1, 'U3T', 'FILE DATI ZELVO', 'PROVA002.U3T', 1, 1, '2024-06-03', False);
INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, paginaFinale,
  dataDocumento, firmaDigitale) VALUES (6, 2, 'DIS', 'DISTINTA ZELVO', 'PROVA002.PDF', 1, 3, '2024-06-03', False);
INSERT INTO Ctr_Master VALUES ('0', 0, 'B', 'B');
INSERT INTO Ctr_Master VALUES ('O', 0, 'B', 'O');
INSERT INTO ARCHIVIO_NOTE (ID, descrizione) VALUES (1, 'TESTO DELLA NOTA')
)";

bool haTabella(dao::Database& db, const QString& nome) {
    for (int i = 0; i < db.tableDefs().count(); ++i)
        if (db.tableDefs()[i]->name().compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// True when the program folder's database is newer than every schema script.
bool baseCostruitaAggiornata(const QString& costruita) {
    const QFileInfo base(costruita);
    if (!base.exists()) return false;
    const QDir script(QStringLiteral(ZELVO_SOURCE_DIR "/install/db"));
    for (const QFileInfo& f : script.entryInfoList({QStringLiteral("*.sql")}, QDir::Files))
        if (f.lastModified() > base.lastModified()) return false;
    return true;
}

struct Modello {
    QTemporaryDir cartella;
    QString percorso;
    QString chiave;
};

// The installed database with the sample filings, made once per run: a copy
// of the program folder's database when it is up to date (far quicker than
// running the schema scripts), else the scripts.
const Modello& modelloRP() {
    static Modello m;
    static const bool pronto = [] {
        m.percorso = m.cartella.filePath(QStringLiteral("modello.mdb"));
        const QString costruita = QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb");
        dao::DatabasePtr db;
        std::unique_ptr<support::FreshDatabase> script;
        if (baseCostruitaAggiornata(costruita) && QFile::copy(costruita, m.percorso)) {
            m.chiave = QStringLiteral(";pwd=") + win::getPrivateProfileString(QStringLiteral("Base dati"),
                                                                            QStringLiteral("Password"), QString(),
                                                                            QStringLiteral(ZELVO_DIST_DIR "/LIB/installazione.ini"));
            db = dao::openDatabase(m.percorso, m.chiave);
        } else {
            script = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
            m.chiave = script->connect();
            db = script->handle();
        }
        // The notes archive belongs to another part: made here when the schema lacks it.
        if (!haTabella(*db, QStringLiteral("ARCHIVIO_NOTE")))
            db->execute(QStringLiteral("CREATE TABLE ARCHIVIO_NOTE (ID LONG NOT NULL PRIMARY KEY, DescNota TEXT(50), "
                                       "descrizione MEMO)"));
        for (const QString& s : dao::splitStatements(QString::fromUtf8(kDatiRiepilogo))) db->execute(s, dao::dbFailOnError);
        db->close();
        if (script) {
            script->close();
            QFile::copy(script->path(), m.percorso);
        }
        return true;
    }();
    (void)pronto;
    return m;
}

}  // namespace

void BaseRiepilogo::SetUp() {
    FinestraModuloTest::SetUp();
    ASSERT_TRUE(disco.isValid());
    discoPrima = win::driveRoot(QLatin1Char('C'));
    win::setDrive(QLatin1Char('C'), disco.path());
    copiaDatabase(modelloRP().percorso, modelloRP().chiave);
    db = globali().dbZelvo;
    pratica(1, QStringLiteral("PROVA001"), 5, QStringLiteral("M"));
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(db, vb::Variant(1));
    globali().praticaCorrente = pratica;
    GestioneRiquadri::CreaListaRiquadri(1, 5, QStringLiteral("O"), QStringLiteral("N"), false, QStringLiteral("2"), QString());
    GestioneRiquadri::CreaListaRiquadri(1, 7, QStringLiteral("Z"), QStringLiteral("N"), false, QStringLiteral("2"), QString());
}

void BaseRiepilogo::TearDown() {
    db.reset();
    FinestraModuloTest::TearDown();
    win::setDrive(QLatin1Char('C'), discoPrima);
}

void BaseRiepilogo::praticaBilancio() {
    Globali& v = globali();
    v.idPraticaCorrente = 2;
    v.codicePraticaCorrente = QStringLiteral("PROVA002");
    v.idModuloCorrente = 6;
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(db, vb::Variant(2));
    v.praticaCorrente = pratica;
    GestioneRiquadri::CreaListaRiquadri(2, 6, QStringLiteral("O"), QStringLiteral("N"), false, QStringLiteral("B"), QString());
}

void BaseRiepilogo::firmaPratica(const vb::Variant& si, const vb::Variant& no) {
    esegui(QStringLiteral("UPDATE PRATICHE SET firmaDigitaleSI = ?, firmaDigitaleNO = ? WHERE IDPratica = 1"),
           dao::Params{si.isEmpty() ? vb::Variant::null() : si, no.isEmpty() ? vb::Variant::null() : no});
}

long BaseRiepilogo::conta(const QString& condizione) {
    return valore(QStringLiteral("SELECT Count(*) FROM MODULO_RP WHERE ") + condizione).toLong();
}

QString BaseRiepilogo::fileAllegato(const QString& nome) {
    QFile f(disco.filePath(nome));
    if (f.open(QIODevice::WriteOnly)) f.write("%PDF-1.4\n");
    return QStringLiteral("C:\\") + nome;
}

}  // namespace provarp
