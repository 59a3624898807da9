/*
 * Builds the world in which the output tests run: a small database shared by a suite, plus a
 * scratch program folder, a temporary drive C and program-wide values made afresh for each test.
 * The SQL script holds both schema and sample rows, and its keys tie the two halves together,
 * since SetUp names filing 7 with code PROVAXML as the current one. SetUp ends by opening a
 * transaction and TearDown starts by rolling it back, so the next test finds the same rows without
 * rebuilding the database. The file helpers share one path translation, so system paths on C land
 * in the test's own folder.
 */
#include "desktop/output/tests/Prove.h"

#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace provauscita {

// Static because googletest calls SetUpTestSuite and TearDownTestSuite without a fixture object.
// Each suite derived from this fixture fills it anew and empties it at its end, so it is null
// between suites.
std::unique_ptr<support::FreshDatabase> BaseUscita::base;

// Returns one script, tables first and rows after. Rows refer to each other by plain numbers with
// no foreign keys declared, so a changed key must be followed by hand: form 4 of MODULI_X_PRATICHE
// is MODULO_INTS 4, whose packages 11 to 13 carry that number, and the holders name package 11 or
// 12.
QString schemaUscita() {
    // Several INSERTs give no column list, so their values follow the order of the CREATE TABLE,
    // and a new column there needs a value in those rows too. Some rows are there as edge cases:
    // deed 3 belongs to form 99 and must stay out of form 3, the column name ' sitoInternet ' has
    // spaces around it, and deed 2 has no date. In XMLCodifica the last number orders the fields
    // independently of CodZ: field '040' of panel '03' has order 30. The memo's two CR LF pairs
    // leave an empty line between its paragraphs.
    return QStringLiteral(R"(
CREATE TABLE PRATICHE (IDPratica LONG NOT NULL PRIMARY KEY, CodiceZelvo TEXT(8), Stato SHORT, ImpresaSoggetto TEXT(65),
  ImpresaSoggetto1 TEXT(80), FormaGiuridica TEXT(2), PartitaIVA_CF TEXT(16), CCIAA TEXT(2), nrREA LONG,
  Riferimento_PV TEXT(2), Riferimento_AA TEXT(2), Riferimento_anno TEXT(4), Riferimento_num TEXT(9),
  Riferimento_Par TEXT(3), firmaDigitaleSI BIT, firmaDigitaleNO BIT, VersioneSpecifica LONG, log TEXT(50),
  drive TEXT(10), produttore TEXT(100), IDPostazione TEXT(50), configurazione TEXT(255));
CREATE TABLE MODULI_X_PRATICHE (IDPratica LONG NOT NULL, IDModxPratica SHORT NOT NULL, IDModulo LONG,
  ID_SottoModulo LONG DEFAULT 0, IDPadreModPrat SHORT DEFAULT 0, codiceModulo TEXT(2), moduloBase BIT DEFAULT 0,
  tipoModulo SHORT DEFAULT 0, OrdineModuli SHORT, CONSTRAINT PrimaryKey PRIMARY KEY (IDPratica, IDModxPratica));
CREATE TABLE CODIFICA_MODULO (Identificativo TEXT(2) NOT NULL PRIMARY KEY, Modello TEXT(50), Descrizione TEXT(255),
  NomeTabella TEXT(64), NomeCampoChiave TEXT(64), ordinamento LONG, moduloBase BIT DEFAULT 0, nomeForm TEXT(64));
CREATE TABLE RIQUADRI_X_XML (ID COUNTER PRIMARY KEY, IDPratica LONG, IDModulo LONG, Modulo TEXT(2), Riquadri MEMO,
  dataSalvataggio TEXT(8));
CREATE TABLE Ctr_Detail (CodiceControllo TEXT(10), Coord_X TEXT(2), Coord_Y LONG, Coord_z LONG, controlloValore MEMO);
CREATE TABLE XMLCodifica (CodX TEXT(2) NOT NULL, CodY TEXT(2) NOT NULL, CodZ TEXT(3) NOT NULL, Tabella TEXT(64),
  Campo TEXT(64), flgMemo BIT DEFAULT 0, FlgScelta BIT DEFAULT 0, FlgSiNo BIT DEFAULT 0, Orderkey LONG);
CREATE TABLE versioneSPECIFICHE (ID LONG PRIMARY KEY, Versione TEXT(10), Descrizione TEXT(100), VersioneU3T TEXT(20));
CREATE TABLE MODULO_S1 (IDMODULO_S1 LONG NOT NULL PRIMARY KEY, denominazione TEXT(100), dataAtto DATETIME,
  sitoInternet TEXT(100), oggettoSociale MEMO, capitaleEuro BIT, ufficiDirettivi BIT, indirizzo TEXT(100),
  notaFinale TEXT(50));
CREATE TABLE G_ATTI (IDAtto LONG NOT NULL PRIMARY KEY, IDMODULO_S1 LONG, IDMODULO_INTS LONG, codiceAtto TEXT(3),
  dataAtto DATETIME);
CREATE TABLE MODULO_INTS (idINTS LONG NOT NULL PRIMARY KEY, capitaleSociale TEXT(15), capitaleDecimali TEXT(2),
  QuoteAzioni TEXT(2), valore160 TEXT(20), valoreSeguente TEXT(20));
CREATE TABLE MODULO_INTS_AZIONIQUOTE (idPacchetto LONG NOT NULL PRIMARY KEY, IDMODULO_INTS LONG, numeroAzioni TEXT(15),
  nominali TEXT(15), valuta TEXT(3));
CREATE TABLE MODULO_INTS_SOCI (IDSocio LONG NOT NULL PRIMARY KEY, Idpacchetto LONG, cognomeDenominazione TEXT(60),
  nome TEXT(30), codiceFiscale TEXT(16));
CREATE TABLE MODULO_S1_16_IMPRESE_CUI_SUCCEDE (IDImpresa LONG NOT NULL PRIMARY KEY, IDMODULO_S1 LONG,
  denominazione TEXT(60));
CREATE TABLE MODULO_I1 (IDMODULO_I1 LONG NOT NULL PRIMARY KEY, denominazione TEXT(60));
CREATE TABLE MODULO_I2 (IDMODULO_I2 LONG NOT NULL PRIMARY KEY, denominazione TEXT(60), nota TEXT(20));
CREATE TABLE G_DENUNCIA_INIZIO_ATTIVITA (IDDenuncia LONG NOT NULL PRIMARY KEY, IDMODULO_I1 LONG, IDMODULO_I2 LONG,
  ente TEXT(20), protocollo TEXT(20));
CREATE TABLE G_LICENZE_AUTORIZZAZIONI (IDLicenza LONG NOT NULL PRIMARY KEY, IDMODULO_I2 LONG, numero TEXT(10));
CREATE TABLE VALORI (IDValore LONG NOT NULL PRIMARY KEY, testo TEXT(255), data DATETIME);
CREATE TABLE MODULO_RP (IDMODULO_RP LONG NOT NULL, IDInterno LONG NOT NULL, tipoDocumento TEXT(3),
  descrizioneDocumento TEXT(77), nomeFile TEXT(255), codiceAtto TEXT(3), descrizioneAtto TEXT(77), paginaIniziale SHORT,
  paginaFinale SHORT, dataDocumento DATETIME, flagProspetto TEXT(1), modoBollo TEXT(10), firmaDigitale BIT,
  prospetto BIT, CONSTRAINT PrimaryKey PRIMARY KEY (IDMODULO_RP, IDInterno));

INSERT INTO CODIFICA_MODULO VALUES ('2', 'S1', 'Iscrizione di società', 'MODULO_S1', 'IDMODULO_S1', 10, 0, 'frm_11_ModuloS1');
INSERT INTO CODIFICA_MODULO VALUES ('S', 'Intercalare S', 'Elenco dei soci', 'MODULO_INTS', 'idINTS', 140, 0, 'frm_14_ModuloINTS');
INSERT INTO CODIFICA_MODULO VALUES ('1', 'I1', 'Iscrizione di impresa individuale', 'MODULO_I1', 'IDMODULO_I1', 60, 0, 'frm_36_ModuloI1');
INSERT INTO CODIFICA_MODULO VALUES ('3', 'I2', 'Modifica di impresa individuale', 'MODULO_I2', 'IDMODULO_I2', 70, 0, 'frm_37_ModuloI2');
INSERT INTO CODIFICA_MODULO VALUES ('O', 'RP', 'Riepilogo dei documenti', 'MODULO_RP', 'IDMODULO_RP', 190, 0, 'frm_60_Riepilogo');
INSERT INTO versioneSPECIFICHE VALUES (1, '6.5', 'Specifiche 6.5', '650');

INSERT INTO XMLCodifica VALUES ('2', '01', '010', 'MODULO_S1', 'denominazione', 0, 0, 0, 10);
INSERT INTO XMLCodifica VALUES ('2', '01', '020', 'MODULO_S1', 'dataAtto', 0, 0, 0, 20);
INSERT INTO XMLCodifica VALUES ('2', '01', '030', 'MODULO_S1', ' sitoInternet ', 0, 0, 0, 30);
INSERT INTO XMLCodifica VALUES ('2', '01', '040', 'MODULO_S1', 'oggettoSociale', -1, 0, 0, 40);
INSERT INTO XMLCodifica VALUES ('2', '01', '050', 'MODULO_S1', 'capitaleEuro', 0, -1, 0, 50);
INSERT INTO XMLCodifica VALUES ('2', '01', '060', 'MODULO_S1', 'ufficiDirettivi', 0, 0, -1, 60);
INSERT INTO XMLCodifica VALUES ('2', '05', '010', 'MODULO_S1', 'indirizzo', 0, 0, 0, 10);
INSERT INTO XMLCodifica VALUES ('2', '05', '020', 'G_ATTI', 'codiceAtto', 0, 0, 0, 20);
INSERT INTO XMLCodifica VALUES ('2', '05', '030', 'G_ATTI', 'dataAtto', 0, 0, 0, 30);
INSERT INTO XMLCodifica VALUES ('2', '05', '040', 'MODULO_S1', 'notaFinale', 0, 0, 0, 40);
INSERT INTO XMLCodifica VALUES ('S', '03', '010', 'MODULO_INTS', 'capitaleSociale', 0, 0, 0, 10);
INSERT INTO XMLCodifica VALUES ('S', '03', '020', 'MODULO_INTS', 'capitaleDecimali', 0, 0, 0, 20);
INSERT INTO XMLCodifica VALUES ('S', '03', '040', 'MODULO_INTS', 'QuoteAzioni', 0, 0, 0, 30);
INSERT INTO XMLCodifica VALUES ('S', '04', '030', 'MODULO_INTS_AZIONIQUOTE', 'numeroAzioni', 0, 0, 0, 10);
INSERT INTO XMLCodifica VALUES ('S', '04', '040', 'MODULO_INTS_AZIONIQUOTE', 'nominali', 0, 0, 0, 20);
INSERT INTO XMLCodifica VALUES ('S', '04', '090', 'MODULO_INTS_AZIONIQUOTE', 'valuta', 0, 0, 0, 30);
INSERT INTO XMLCodifica VALUES ('S', '04', '100', 'MODULO_INTS_SOCI', 'cognomeDenominazione', 0, 0, 0, 40);
INSERT INTO XMLCodifica VALUES ('S', '04', '110', 'MODULO_INTS_SOCI', 'nome', 0, 0, 0, 50);
INSERT INTO XMLCodifica VALUES ('S', '04', '120', 'MODULO_INTS_SOCI', 'codiceFiscale', 0, 0, 0, 60);
INSERT INTO XMLCodifica VALUES ('O', '01', '010', 'MODULO_RP', 'nomeFile', 0, 0, 0, 10);
INSERT INTO XMLCodifica VALUES ('O', '01', '020', 'MODULO_RP', 'tipoDocumento', 0, 0, 0, 20);
INSERT INTO XMLCodifica VALUES ('O', '01', '030', 'MODULO_RP', 'dataDocumento', 0, 0, 0, 30);
INSERT INTO XMLCodifica VALUES ('O', '01', '100', 'MODULO_RP', 'prospetto', 0, 0, 0, 40);
INSERT INTO Ctr_Detail VALUES ('2', '2', 1, 30, 'CampoIMF()');
INSERT INTO Ctr_Detail VALUES ('2', '2', 1, 10, 'Lunghezza(10)');

INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, ImpresaSoggetto1, FormaGiuridica, PartitaIVA_CF,
  CCIAA, Riferimento_PV, Riferimento_AA, Riferimento_anno, Riferimento_num, Riferimento_Par, firmaDigitaleSI,
  firmaDigitaleNO) VALUES (7, 'PROVAXML', 40, 'ROSSI & FIGLI', ' SRL', 'SR', '01234567890', 'RM', 'RM', '24', '2024',
  '123', 'PRA', True, False);
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, OrdineModuli)
  VALUES (7, 1, 3, '2', True, 1);
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, OrdineModuli)
  VALUES (7, 2, 4, 'S', False, 2);
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, OrdineModuli)
  VALUES (7, 3, 5, 'O', False, 3);
INSERT INTO MODULO_S1 VALUES (3, 'Rossi & Figli srl', '2024-03-05', 'www.Rossi-Figli.it',
  'Produzione e commercio di articoli in legno, arredi e complementi per la casa e per l''ufficio, in Italia e all''estero'
  || char(13) || char(10) || char(13) || char(10) || 'Servizi connessi', True, False, 'Via Roma 1', 'Fine');
INSERT INTO G_ATTI VALUES (1, 3, NULL, 'A01', '2024-01-10');
INSERT INTO G_ATTI VALUES (2, 3, NULL, 'A05', NULL);
INSERT INTO G_ATTI VALUES (3, 99, NULL, 'A99', '2020-01-01');
INSERT INTO MODULO_INTS VALUES (4, '1.250.000', '00', 'QU', NULL, NULL);
INSERT INTO MODULO_INTS_AZIONIQUOTE VALUES (11, 4, '1.000', '1.000', 'EUR');
INSERT INTO MODULO_INTS_AZIONIQUOTE VALUES (12, 4, '000', '500', 'CHF');
INSERT INTO MODULO_INTS_AZIONIQUOTE VALUES (13, 4, '2.500', '2.500', 'LIR');
INSERT INTO MODULO_INTS_SOCI VALUES (21, 11, 'Rossi', 'Mario', 'RSSMRA70A01H501U');
INSERT INTO MODULO_INTS_SOCI VALUES (22, 11, 'Bianchi', 'Anna', 'BNCNNA75B41F205Z');
INSERT INTO MODULO_INTS_SOCI VALUES (23, 12, 'Verdi Spa', NULL, '01234567890');
INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale,
  paginaFinale, dataDocumento, firmaDigitale, prospetto) VALUES (5, 1, 'U3T', 'FILE DATI ZELVO', 'PROVAXML.U3T', 1, 1,
  '2024-06-03', False, NULL);
INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale,
  paginaFinale, dataDocumento, firmaDigitale, prospetto) VALUES (5, 2, 'DIS', 'DISTINTA ZELVO', 'PROVAXML.PDF', 1, 3,
  '2024-06-03', False, NULL);
INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale,
  paginaFinale, dataDocumento, firmaDigitale, prospetto) VALUES (5, 3, 'A01', 'Atto costitutivo', 'C:\DOCS\ATTO.PDF', 1, 12,
  '2024-05-01', True, True);
INSERT INTO RIQUADRI_X_XML (IDPratica, IDModulo, Modulo, Riquadri) VALUES (7, 3, '2', '@1@5@5');
INSERT INTO RIQUADRI_X_XML (IDPratica, IDModulo, Modulo, Riquadri) VALUES (7, 4, 'S', '@3@4');
INSERT INTO RIQUADRI_X_XML (IDPratica, IDModulo, Modulo, Riquadri) VALUES (7, 5, 'O', '@1')
)");
}

// Running the script once per suite spares each test the cost; it relies on the tests leaving the
// rows as they found them, which the rollback in TearDown sees to.
void BaseUscita::SetUpTestSuite() { base = std::make_unique<support::FreshDatabase>(schemaUscita()); }

// Runs after the last test's TearDown, when the globals that held a handle to this database are
// already gone.
void BaseUscita::TearDownTestSuite() { base.reset(); }

// The order matters: the drive is remapped before files are read or paths built, and the
// transaction opens last, once the globals point to the database.
void BaseUscita::SetUp() {
    UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    programma = std::make_unique<testsupport::ScratchProgramFolder>();
    ASSERT_TRUE(discoC.isValid());
    // Must be read before setDrive, otherwise the value kept for TearDown would be the test's own
    // folder.
    discoCPrima = win::driveRoot(QLatin1Char('C'));
    win::setDrive(QLatin1Char('C'), discoC.path());
    // The guide files of the panel view for the sample forms.
    const QString guide = QStringLiteral(ZELVO_TESTS_DIR "/dati/LIB");
    // Walks the subfolders as well, and the relative path keeps their layout: dati/LIB/a/b.txt is
    // written as LIB/a/b.txt in the program folder.
    QDirIterator it(guide, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // The files are copied, so a test that changes one touches the scratch folder and not the
        // source data.
        programma->writeFile(QStringLiteral("LIB/") + QDir(guide).relativeFilePath(f), leggi(f));
    }
    // Two dereferences: the first goes through the unique_ptr, the second asks GlobaliDiProva for
    // the Globali it holds.
    Globali& gl = **g;
    // The globals get the suite's database, the same one that db() returns, so a test can check
    // with valore() what the code under test wrote.
    gl.dbZelvo = base->handle();
    gl.percorsoProgramma = programma->path();
    gl.nomeApplicazione = QStringLiteral("Zelvo Zodu");
    gl.versioneU3T = QStringLiteral("650");
    gl.cfgDrive = QStringLiteral("C");
    gl.cfgProvincia = QStringLiteral("MI");
    // Agrees with the CCIAA 'RM' of the sample filing, while cfgProvincia above is deliberately a
    // different value, so a mix-up of the two shows in the results.
    gl.cfgPCCIAA = QStringLiteral("RM");
    gl.cfgUserID = QStringLiteral("UTENTE01");
    gl.cfgModoBollo = QStringLiteral("O");
    gl.idPostazione = QStringLiteral("POSTAZIONE1");
    // Both INI paths lie in the scratch program folder, so settings read or written there belong
    // to this test alone.
    gl.fileINI = programma->path(QStringLiteral("LIB/zelvonew.ini"));
    gl.fileFirmaINI = programma->path(QStringLiteral("LIB/firma.ini"));
    // Unlike the INI files, the converters are taken from the distribution folder and are not
    // copied into the scratch one.
    gl.percorsoTagflat = QStringLiteral(ZELVO_DIST_DIR "/LIB/tagflat");
    gl.percorsoRecmaker = QStringLiteral(ZELVO_DIST_DIR "/LIB/recmaker");
    gl.convertitoriPresenti = true;
    // The code and the number must name the same PRATICHE row of the script; changing one alone
    // would leave the globals describing two different filings.
    gl.codicePraticaCorrente = QStringLiteral("PROVAXML");
    gl.idPraticaCorrente = 7;
    // Opened on the first workspace, the one TearDown rolls back. What the test and the code under
    // test write through it lasts until then.
    dao::dbEngine().workspace(0)->beginTrans();
}

// Undoes SetUp, beginning with the database while the globals still hold its handle.
void BaseUscita::TearDown() {
    dao::dbEngine().workspace(0)->rollback();
    // The old root goes back before discoC is destroyed with the fixture object, so drive C is not
    // left pointing at a deleted folder.
    win::setDrive(QLatin1Char('C'), discoCPrima);
    // A test may have moved the current directory into one of the temporary folders, and Windows
    // does not remove a folder that is a process's current directory.
    QDir::setCurrent(QDir::tempPath());
    programma.reset();
    g.reset();
    UiTest::TearDown();
}

// With dbFailOnError a failing statement raises an error, so a mistyped setup query stops the test
// instead of leaving the data unchanged.
void BaseUscita::esegui(const QString& sql, const dao::Params& parametri) { db().execute(sql, parametri, dao::dbFailOnError); }

// Gives the first column of the first row and ignores the rest; a query with no rows gives an
// empty Variant. Queries that may match several rows therefore need a COUNT or an ORDER BY.
vb::Variant BaseUscita::valore(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

// A path such as C:\DOCS\ATTO.PDF resolves inside discoC once SetUp has remapped the drive; before
// that it would resolve against the former root.
QString BaseUscita::locale(const QString& percorso) { return win::resolvePath(percorso); }

// A file that cannot be opened and an empty file both give an empty array, so a test that needs
// the file to exist should also check its size or content.
QByteArray BaseUscita::leggi(const QString& percorso) {
    QFile f(locale(percorso));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, because drive C starts as an empty temporary folder, and
// replaces the content of an existing file.
void BaseUscita::scrivi(const QString& percorso, const QByteArray& contenuto) {
    const QString l = locale(percorso);
    QDir().mkpath(QFileInfo(l).absolutePath());
    QFile f(l);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(contenuto);
}

// Reads raw bytes without text conversion, so comparisons with it cover line ends and the encoding
// too.
QByteArray BaseUscita::atteso(const QString& nome) { return leggi(QStringLiteral(ZELVO_TESTS_DIR "/attesi/") + nome); }

}  // namespace provauscita
