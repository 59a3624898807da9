// The produced-filing window: opening, the list of files and their marks, the
// state step, the signing command and the timer.

#include "desktop/output/Frm_63_GestioneFilePratica.h"
#include "desktop/output/MostraDocumento.h"

#include "automation/model/Pratica.h"
#include "core/common/DiscoPieno.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "core/common/commonFlexGrid.h"
#include "core/common/shellSincrona.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Tesko.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/output/FirmaDigitale.h"
#include "desktop/output/StatiPratica.h"
#include "desktop/validation/StatoPratica.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace {

// Colours as the window's controls take them (blue, green, red in that byte order).
constexpr long kRossoGestione = 0x0000FF;
constexpr long kVerdeGestione = 0x00FF00;
constexpr long kBluGestione = 0xFF0000;
// Read in that order, blue is 00, green 80 and red FF, which gives orange.
constexpr long kArancioGestione = 0x0080FF;

// The hidden columns of the grid keep their flags as these words; letturaVeritaGestione reads them
// back, so a change here must be made there too.
const QString kVeroGestione = QStringLiteral("Vero");
const QString kFalsoGestione = QStringLiteral("Falso");

QString testoVeritaGestione(bool v) { return v ? kVeroGestione : kFalsoGestione; }

// 1 true, 0 false, -1 neither (an empty cell).
int letturaVeritaGestione(const QString& testo) {
    const QString t = testo.trimmed().toUpper();
    if (t == QLatin1String("VERO") || t == QLatin1String("TRUE")) return 1;
    if (t == QLatin1String("FALSO") || t == QLatin1String("FALSE")) return 0;
    // The callers rely on this third answer. The summary row has an empty signature cell and so is
    // not to be signed, while the tests written "!= 0" take an empty existence cell as a file that
    // is present.
    return -1;
}

QString estensioneGestione(const QString& nome) { return commonFile::fileInfoExtension(nome); }

// Can be applied again without harm: a folder that already ends in a backslash comes back
// unchanged.
QString conBarraGestione(const QString& cartella) {
    return cartella.endsWith(QLatin1Char('\\')) ? cartella : cartella + QLatin1Char('\\');
}

// The order is shared by three places: the list of hidden columns counts positions here from 0,
// each row is added as 16 values in this order, and the col constants are one higher than the
// position, as in valori[colFile - 1].
const QStringList& titoliGestione() {
    static const QStringList t = {
        QStringLiteral("ID Interno"),         QStringLiteral("ESISTE "),        QStringLiteral("FILE ALLEGATO"),
        QStringLiteral("COD. TIPO DOCUMENTO"), QStringLiteral("DESC. TIPO DOCUMENTO"), QStringLiteral("COD. ATTO"),
        QStringLiteral("DESC. COD. ATTO"),    QStringLiteral("PAG. INIZ"),      QStringLiteral("PAG. FINE"),
        QStringLiteral("DATA DOCUMENTO"),     QStringLiteral("COD. PROSPETTO"), QStringLiteral("Firma"),
        QStringLiteral("DA FIRMARE"),         QStringLiteral("Esiste"),         QStringLiteral("File firmato"),
        QStringLiteral("FIRMATO")};
    return t;
}

}  // namespace

// One window serves the whole run of the program: it is made at the first call and kept. Its
// fields therefore still hold the previous filing until OpenForm resets them.
Frm_63_GestioneFilePratica& frm63GestioneFilePratica() {
    static Frm_63_GestioneFilePratica* finestra = new Frm_63_GestioneFilePratica();
    return *finestra;
}

// A place for a function set from outside and run when the window closes. It is empty until
// somebody assigns it, so it is tested before the call.
std::function<void()>& Frm_63_GestioneFilePratica::alChiudere() {
    static std::function<void()> f;
    return f;
}

// Works like alChiudere, but is run by the mnuVarnisol menu; while it is empty the menu does
// nothing.
std::function<void()>& Frm_63_GestioneFilePratica::apriServizioDeposito() {
    static std::function<void()> f;
    return f;
}

Frm_63_GestioneFilePratica::Frm_63_GestioneFilePratica() : ui::Form(QStringLiteral("Frm_63_GestioneFilePratica")) {
    setCaption(QStringLiteral("(63) Gestione file costituenti la pratica"));
    auto* colonna = new QVBoxLayout(body());
    auto* testa = new QHBoxLayout;
    lblStatoPratica1 = new ui::Label(body(), QStringLiteral("Stato della Pratica:"));
    lblStatoPratica1->setName(QStringLiteral("lblStatoPratica1"));
    lblStatoPratica = new ui::Label(body(), QStringLiteral("Stato della pratica"));
    lblStatoPratica->setName(QStringLiteral("lblStatoPratica"));
    // The three lights start hidden; accendi shows the one that suits the state.
    auto luce = [this](const char* nome, long colore) {
        auto* p = new ui::PictureBox(body());
        p->setName(QString::fromLatin1(nome));
        p->setBackColor(colore);
        p->setFixedSize(ui::pixels(300), ui::pixels(300));
        p->setVisible(false);
        return p;
    };
    SemaforoVerde = luce("SemaforoVerde", kVerdeGestione);
    SemaforoArancio = luce("SemaforoArancio", kArancioGestione);
    SemaforoRosso = luce("SemaforoRosso", kRossoGestione);
    testa->addWidget(lblStatoPratica1);
    testa->addWidget(lblStatoPratica, 1);
    testa->addWidget(SemaforoVerde);
    testa->addWidget(SemaforoArancio);
    testa->addWidget(SemaforoRosso);
    colonna->addLayout(testa);
    Grid = new ui::FlexGrid(body());
    Grid->setName(QStringLiteral("Grid"));
    colonna->addWidget(Grid, 1);
    lblscarico = new ui::Label(body());
    lblscarico->setName(QStringLiteral("lblscarico"));
    lblscarico->setVisible(false);
    ProgressBar1 = new ui::ProgressBar(body());
    ProgressBar1->setName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    colonna->addWidget(lblscarico);
    colonna->addWidget(ProgressBar1);
    auto* pulsanti = new QHBoxLayout;
    const QString testi[] = {QStringLiteral("&Firma"), QStringLiteral("&Vai alla cartella..."), QStringLiteral("&Chiudi")};
    // The position in the list becomes the button's index, which Cmd_Click switches on: 0 signs, 1
    // opens the folder, 2 closes. Reordering the captions means reordering the cases.
    for (int i = 0; i < 3; ++i) pulsanti->addWidget(Cmd.add(i, new ui::CommandButton(body(), testi[i])));
    colonna->addLayout(pulsanti);
    Cmd.handle(&ui::CommandButton::onClick, [this](int i) { Cmd_Click(i); });

    mnuVarnisol = addMenu(QStringLiteral("mnuVarnisol"), QStringLiteral("&Varnisol"));
    mnuScaricoFloppy = addMenu(QStringLiteral("mnuScaricoFloppy"), QStringLiteral("&Scarico su floppy"));
    mnuStampaDistinta = addMenu(QStringLiteral("mnuStampaDistinta"), QStringLiteral("Stampa &Distinta"));
    mnuInfoScaricoFloppy = addMenu(QStringLiteral("mnuInfoScaricoFloppy"), QStringLiteral("Info scarico su floppy"));
    mnuVarnisol->onClick = [] {
        if (apriServizioDeposito()) apriServizioDeposito()();
    };
    mnuScaricoFloppy->onClick = [this] { mnuScaricoFloppy_Click(); };
    mnuStampaDistinta->onClick = [this] { mnuStampaDistinta_Click(); };
    mnuInfoScaricoFloppy->onClick = [this] { mnuInfoScaricoFloppy_Click(); };
    cmGestionFiles = new ui::CommonDialog(this, QStringLiteral("cmGestionFiles"));

    Grid->onSelChange = [this] { Grid_SelChange(); };
    // One tick a second, for the blinking banner and, after a signing, for looking at the folder
    // again. The timer is started on load, not here.
    timer.setInterval(1000);
    QObject::connect(&timer, &QTimer::timeout, this, [this] { timer_Timer(); });
    onLoad = [this] {
        if (globali().nomeApplicazione == QLatin1String("Pirel Zodu")) {
            const QString icona = win::resolvePath(QStringLiteral("lib\\images\\PirelZodu.ico"));
            if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
        }
        moveTwips(leftTwips(), topTwips(), 10680, 7185);
        funzioniGUI::CentraForm(*this);
        timer.start();
    };
    onUnload = [this](bool& cancel) { Form_Unload(cancel); };
}

// Asks for the state afresh at each call, which lets AggiornaStatoFinestra read back what it has
// just stored. statoCorrente is the window's own copy of the last such reading.
int Frm_63_GestioneFilePratica::statoMemorizzato() const {
    Globali& g = globali();
    newZelvoDll3::Pratica p;
    p.Init(g.dbZelvo, vb::Variant(idPratica_));
    return p.Stato(g.idPostazione, g.fileINI);
}

// Finds the filing's folder on its drive, fills the grid from it and shows the window. Every early
// return comes before show, so in those cases the user sees a message and no window.
void Frm_63_GestioneFilePratica::OpenForm(long myIdPratica) {
    Globali& g = globali();
    idPratica_ = myIdPratica;
    // Left from an earlier filing, a state of 110 or more would stop the blinking at the first
    // tick, and firmaAvviata would make the timer refill the grid before anything was signed.
    statoCorrente = 0;
    topStato_ = 0;
    firmaAvviata = false;
    auto rs = g.dbZelvo->openRecordset(
        QStringLiteral("SELECT CodiceZelvo, firmaDigitaleSI, drive FROM PRATICHE WHERE IDPratica = ?"),
        dao::Params{vb::Variant(myIdPratica)}, dao::dbOpenSnapshot);
    if (rs->eof()) {
        rs->close();
        ui::msgBox(QStringLiteral("Pratica non trovata!"), ui::vbCritical, QStringLiteral("function OpenForm"));
        return;
    }
    codicePratica = rs->value(QStringLiteral("CodiceZelvo")).isNull() ? QString() : rs->value(QStringLiteral("CodiceZelvo")).toText();
    const vb::Variant firma = rs->value(QStringLiteral("firmaDigitaleSI"));
    firmaDigitaleSI = !firma.isNull() && firma.toBool();
    QString drive = rs->value(QStringLiteral("drive")).isNull() ? QString() : rs->value(QStringLiteral("drive")).toText().trimmed();
    rs->close();
    if (drive.isEmpty()) drive = g.cfgDrive;
    // Just the letter is kept, in capitals: "d:" becomes "D". The path below adds the colon.
    drive = drive.left(1).toUpper();
    // The test for an empty text must come first, since at(0) needs at least one character.
    if (drive.isEmpty() || win::driveRoot(drive.at(0)).isEmpty()) {
        ui::msgBox(QStringLiteral("Il drive '") + drive +
                       QStringLiteral("' su cui è stata scaricata questa pratica, non è disponibile da questa postazione.\r"
                                      "Non sarà possibile passare alla gestione/firma allegati"),
                   ui::vbInformation);
        return;
    }
    const QString radice = drive + QStringLiteral(":\\SPEDIX\\DATI\\");
    const QStringList nomi =
        QDir(win::resolvePath(radice)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    // In order of preference: the position in this list is the rank, and a lower one wins.
    const QStringList preferenze = {QStringLiteral(".U3A"), QStringLiteral(".U3AFLOPPY"), QStringLiteral(".FLOPPY"),
                                    QStringLiteral(".BAK")};
    QString scelta;
    // One past the last rank, so the first folder with a known ending is accepted whatever its
    // rank.
    int migliore = int(preferenze.size());
    for (const QString& nome : nomi) {
        // An empty code is turned away because every name starts with an empty text, and the
        // folder of another filing could be picked.
        if (codicePratica.isEmpty() || !nome.startsWith(codicePratica, Qt::CaseInsensitive)) continue;
        const int punto = nome.indexOf(QLatin1Char('.'));
        const QString finale = punto < 0 ? QString() : nome.mid(punto).toUpper();
        const int posto = int(preferenze.indexOf(finale));
        // An unknown ending has rank -1 and is skipped. With both "X.BAK" and "X.U3A" present the
        // ranks are 3 and 0, so "X.U3A" is chosen. At equal rank the later name in the listing
        // replaces the earlier.
        if (posto >= 0 && posto <= migliore) {
            migliore = posto;
            scelta = nome;
        }
    }
    if (scelta.isEmpty()) {
        ui::msgBox(QStringLiteral("Cartella pratica scaricata non trovata!"), ui::vbExclamation);
        return;
    }
    const int dopo = int(scelta.lastIndexOf(codicePratica)) ;
    const QString suffisso = (dopo < 0 ? scelta : scelta.mid(dopo + codicePratica.size())).toUpper();
    cartellaPratica = radice + scelta;
    // A known starting point for the menus and the signing button, which may still be set for the
    // previous filing. The state step and the row selection adjust them afterwards.
    mnuVarnisol->setEnabled(true);
    mnuScaricoFloppy->setEnabled(false);
    mnuStampaDistinta->setEnabled(true);
    Cmd(0).setEnabled(true);
    // The same test on the signature file later decides between states 135 and 140 in
    // AggiornaStatoFinestra, so the message and the banner agree.
    if (suffisso == QLatin1String(".BAK")) {
        ui::msgBox(StatiPratica::EsisteFileFirma(cartellaPratica, codicePratica) == 1
                       ? QStringLiteral("Per questa pratica è avvenuta una eliminazione da varnisol!")
                       : QStringLiteral("Per questa pratica è già avvenuto un deposito telematico!"),
                   ui::vbExclamation);
    } else if (suffisso == QLatin1String(".U3AFLOPPY")) {
        ui::msgBox(QStringLiteral("Per questa pratica è già avvenuto uno scarico su floppy!"), ui::vbExclamation);
    } else if (suffisso == QLatin1String(".FLOPPY")) {
        mnuVarnisol->setEnabled(false);
    } else if (suffisso != QLatin1String(".U3A")) {
        ui::msgBox(QStringLiteral("La cartella di questa pratica ha estensione:\r") + suffisso +
                       QStringLiteral("\rnon idonea ad un deposito telematico!"),
                   ui::vbExclamation);
        return;
    }
    // Must come before AbilitaFirma, which reads the cells filled here and the statoCorrente set
    // at the end of the filling.
    CaricaGrigliaFile(idPratica_, cartellaPratica, firmaDigitaleSI);
    if (Grid->rows() > 1) {
        commonFlexGrid::FG_EvidenziaRiga(*Grid, Grid->row());
        AbilitaFirma(Grid->row());
    }
    if (!g.modoSviluppo) {
        // Outside development mode these two files are removed from the filing's folder before the
        // window is shown; one that is not there is passed over.
        for (const char* nome : {"VISQUAD.TXT", "KZALTER.TXT"}) {
            const QString f = conBarraGestione(cartellaPratica) + QString::fromLatin1(nome);
            if (win::fileExists(f)) QFile::remove(win::resolvePath(f));
        }
    }
    show(ui::vbModal);
}

// Rebuilds the whole grid from the database and the folder: first the rows, then the marks, then
// the state of the filing. It is more than a display step, since it can store the signature flag
// of the cover sheet and change the filing's state. It runs on opening, after a signing is
// started, and at each tick that follows.
void Frm_63_GestioneFilePratica::CaricaGrigliaFile(long idPratica, const QString& cartella, bool firmata) {
    Globali& g = globali();
    // Positions in titoliGestione. The two signature columns, 12 and 15, are hidden as well when
    // the filing is not signed digitally.
    QList<long> nascoste = {0, 11, 13, 3, 6, 10, 14};
    if (!firmata) nascoste << 12 << 15;
    commonFlexGrid::FG_CreaIntestazione(*Grid, titoliGestione(), nascoste);
    Grid->setRow(0);
    Grid->setCol(colEsiste);
    Grid->setColAlignment(colFile, ui::flexAlignLeftCenter);
    Grid->setColAlignment(colDescrizioneDocumento, ui::flexAlignLeftCenter);
    Grid->setColAlignment(colCodiceAtto, ui::flexAlignCenterCenter);
    Grid->setColAlignment(colDataDocumento, ui::flexAlignCenterCenter);

    auto modulo = g.dbZelvo->openRecordset(
        QStringLiteral("SELECT idModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'O'"),
        dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    // Without a module "O" there are no rows to read: the grid keeps its headings alone, and the
    // state is neither worked out nor stored.
    if (modulo->eof()) {
        modulo->close();
        return;
    }
    const vb::Variant idModulo = modulo->value(QStringLiteral("idModulo"));
    modulo->close();
    auto righe = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM MODULO_RP WHERE IDMODULO_RP = ? ORDER BY IDInterno"),
                                          dao::Params{idModulo}, dao::dbOpenSnapshot);
    // Cleared at each filling and set by any row whose file is not found; the state step then
    // receives it.
    fileMancanti = false;
    const QString base = conBarraGestione(cartella);
    auto testo = [&righe](const char* campo) {
        const vb::Variant v = righe->value(QString::fromLatin1(campo));
        return v.isNull() ? QString() : v.toText();
    };
    for (; !righe->eof(); righe->moveNext()) {
        const QString tipo = testo("TipoDocumento");
        const vb::Variant firmaV = righe->value(QStringLiteral("firmaDigitale"));
        // A null flag counts as not to sign, but its cell is left empty below instead of being
        // written as "Falso".
        const bool firma = !firmaV.isNull() && firmaV.toBool();
        // A filing signed digitally signs its cover sheet too: the row is
        // stored as to sign and shown so from the next filling.
        if (tipo.compare(QLatin1String("DIS"), Qt::CaseInsensitive) == 0 && !firma && firmata)
            g.dbZelvo->execute(
                QStringLiteral("UPDATE MODULO_RP SET firmaDigitale = True WHERE IDMODULO_RP = ? AND IDInterno = ?"),
                {idModulo, righe->value(QStringLiteral("IDInterno"))}, dao::dbFailOnError);
        QString nome = commonFile::EstraiNomeFile(testo("nomeFile"));
        const QString estensione = estensioneGestione(nome);
        const QString completo = base + nome;
        enum { firmato, presente, mancante } tipoRiga;
        // A name recorded with one of these endings is itself the signed file: it counts as signed
        // when it exists, and no second ending is tried on it.
        if (estensione == QLatin1String("P7M") || estensione == QLatin1String("M7M") || estensione == QLatin1String("TSD")) {
            tipoRiga = win::fileExists(completo) ? firmato : mancante;
        } else if (tipo.toUpper() == QLatin1String("U3T")) {
            const int stato = statoMemorizzato();
            if (!win::fileExists(completo)) {
                // A ".prk" file in place of the U3T marks the filing as parked, state 130. The
                // test on the present state avoids storing it again at every refill.
                if (win::fileExists(base + codicePratica + QStringLiteral(".prk")) && stato != 130)
                    StatoPratica::aggiornaStatoPratica(130, idPratica);
                tipoRiga = mancante;
            } else {
                tipoRiga = presente;
                // The U3T is back, so the filing leaves the parked state and returns to 110.
                if (stato == 130) StatoPratica::aggiornaStatoPratica(110, idPratica);
            }
        } else if (firmata) {
            tipoRiga = win::fileExists(completo) ? presente : mancante;
            // Looks for a signed copy beside the original. With "atto.pdf.P7M" in the folder the
            // row shows that name instead of "atto.pdf" and counts as signed, even if "atto.pdf"
            // itself is gone. The first ending found wins.
            for (const char* fine : {".P7M", ".TSD", ".M7M"}) {
                if (win::fileExists(completo + QString::fromLatin1(fine))) {
                    tipoRiga = firmato;
                    nome = commonFile::EstraiNomeFile(completo + QString::fromLatin1(fine));
                    break;
                }
            }
        } else {
            // Without digital signing the plain file alone counts; a signed copy beside it is not
            // looked for.
            tipoRiga = win::fileExists(completo) ? presente : mancante;
        }
        if (tipoRiga == mancante) fileMancanti = true;
        // The values follow titoliGestione. The three left empty, "ESISTE ", "DA FIRMARE" and
        // "FIRMATO", are written afterwards by the marking methods from the flags stored in the
        // hidden columns.
        commonFlexGrid::FG_AggiungiRiga(
            *Grid, {testo("IDInterno"), QString(), nome, tipo, testo("descrizioneDocumento"), testo("CodiceAtto"),
                    testo("DescrizioneAtto"), testo("PaginaIniziale"), testo("PaginaFinale"), testo("DataDocumento"),
                    testo("FlagProspetto"), firmaV.isNull() ? QString() : testoVeritaGestione(firma), QString(),
                    testoVeritaGestione(tipoRiga != mancante), testoVeritaGestione(tipoRiga == firmato), QString()});
    }
    righe->close();
    // The summary file: the first one listed.
    const QStringList file = QDir(win::resolvePath(cartella)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& f : file) {
        if (estensioneGestione(f) != QLatin1String("U3R")) continue;
        QStringList valori;
        // One empty text for each title, since the values are then set by position. The signature
        // flags stay empty, so SegnaFirmati puts no mark on this row.
        for (int i = 0; i < 16; ++i) valori << QString();
        valori[colFile - 1] = f;
        valori[colTipoDocumento - 1] = QStringLiteral("RP");
        valori[colDescrizioneDocumento - 1] = QStringLiteral("FILE DI RIEPILOGO");
        valori[colEsisteVero - 1] = kVeroGestione;
        commonFlexGrid::FG_AggiungiRiga(*Grid, valori);
        break;
    }
    if (firmata) SegnaDaFirmare();
    // Has to run before AggiornaStatoFinestra: it reads the stored state to tell a parked file
    // from a missing one, and that step may store another state.
    SegnaEsistenza();
    // SegnaFirmati is not called at all when the filing is not signed digitally, and daFirmare is
    // then false.
    const bool daFirmare = firmata && SegnaFirmati();
    // Every name and description whole: the columns take their texts, and
    // scroll sideways when together they are wider than the grid.
    commonFlexGrid::FG_AdattaColonne(*Grid);
    AggiornaStatoFinestra(fileMancanti, firmata, daFirmare);
}

// The alignment applies to the current cell, so the marking loops move the grid's row and column.
// A caller that needs the selected row must save it first, as timer_Timer does.
void Frm_63_GestioneFilePratica::SegnaDaFirmare() {
    for (int r = 1; r < Grid->rows(); ++r) {
        Grid->setTextMatrix(r, colDaFirmare,
                            letturaVeritaGestione(Grid->textMatrix(r, colFirma)) == 1 ? QStringLiteral("SI") : QStringLiteral("NO"));
        Grid->setRow(r);
        Grid->setCol(colDaFirmare);
        Grid->setCellAlignment(ui::flexAlignCenterCenter);
    }
}

void Frm_63_GestioneFilePratica::SegnaEsistenza() {
    // -1 means not read yet: the database is asked once at most, and not at all when the U3T file
    // is there.
    int stato = -1;
    for (int r = 1; r < Grid->rows(); ++r) {
        Grid->setRow(r);
        Grid->setCol(colEsiste);
        Grid->setCellAlignment(ui::flexAlignCenterCenter);
        if (letturaVeritaGestione(Grid->textMatrix(r, colEsisteVero)) != 0) {
            Grid->setTextMatrix(r, colEsiste, QStringLiteral("OK"));
            Grid->setCellForeColor(kVerdeGestione);
            Grid->setCellFontSize(7);
            continue;
        }
        QString segno = QStringLiteral("MANCA");
        // A missing U3T of a parked filing is expected, so it reads "PARK" instead of "MANCA", in
        // the same red.
        if (Grid->textMatrix(r, colFile).compare(codicePratica + QStringLiteral(".U3T"), Qt::CaseInsensitive) == 0) {
            if (stato < 0) stato = statoMemorizzato();
            if (stato == 130) segno = QStringLiteral("PARK");
        }
        Grid->setTextMatrix(r, colEsiste, segno);
        Grid->setCellForeColor(kRossoGestione);
    }
}

// True when at least one row still waits for its signature, which is what sends the filing to
// state 70. A row that is neither signed nor to be signed keeps its cell as it was.
bool Frm_63_GestioneFilePratica::SegnaFirmati() {
    bool daFirmare = false;
    for (int r = 1; r < Grid->rows(); ++r) {
        Grid->setRow(r);
        Grid->setCol(colFirmato);
        Grid->setCellAlignment(ui::flexAlignCenterCenter);
        const int firmato = letturaVeritaGestione(Grid->textMatrix(r, colFileFirmato));
        const QString estensione = estensioneGestione(Grid->textMatrix(r, colFile));
        // A signed file gets "SI" whether or not its signature was asked for.
        if (firmato == 1) {
            Grid->setTextMatrix(r, colFirmato, QStringLiteral("SI"));
            Grid->setCellForeColor(kVerdeGestione);
            Grid->setCellFontBold(false);
        } else if (letturaVeritaGestione(Grid->textMatrix(r, colFirma)) == 1 && estensione != QLatin1String("U3R") &&
                   estensione != QLatin1String("U3T") && firmato == 0) {
            Grid->setTextMatrix(r, colFirmato, QStringLiteral("NO"));
            Grid->setCellForeColor(kRossoGestione);
            Grid->setCellFontBold(true);
            daFirmare = true;
        }
    }
    return daFirmare;
}

// Sets all three lights together, so none stays lit from the state before.
void Frm_63_GestioneFilePratica::accendi(bool verde, bool arancio, bool rosso) {
    SemaforoVerde->setVisible(verde);
    SemaforoArancio->setVisible(arancio);
    SemaforoRosso->setVisible(rosso);
}

// Works out the state from the ending of the folder's name and the three flags, stores it, reads
// it back and sets the banner, the lights and the commands accordingly.
void Frm_63_GestioneFilePratica::AggiornaStatoFinestra(bool mancanti, bool firmata, bool daFirmare) {
    const int punto = int(cartellaPratica.lastIndexOf(QLatin1Char('.')));
    const QString finale = punto < 0 ? QString() : cartellaPratica.mid(punto + 1).toUpper();
    // 0 means that the ending says nothing about the state; the stored one is then left alone.
    int nuovo = 0;
    // The order gives the priority. In a ".U3A" folder a missing file gives 60 even if signatures
    // are lacking too; with the files there and one to sign the state is 70. A filing already at
    // 120 stays there, and the rest becomes 100.
    if (finale == QLatin1String("U3A"))
        nuovo = mancanti ? 60 : (firmata && daFirmare) ? 70 : statoMemorizzato() == 120 ? 120 : 100;
    else if (finale == QLatin1String("BAK"))
        nuovo = StatiPratica::EsisteFileFirma(cartellaPratica, codicePratica) == 1 ? 135 : 140;
    else if (finale == QLatin1String("U3AFLOPPY"))
        nuovo = 120;
    else if (finale == QLatin1String("FLOPPY"))
        nuovo = 110;
    if (nuovo) StatoPratica::aggiornaStatoPratica(nuovo, idPratica_);
    // The controls follow the state as stored, not the one just worked out, so a state that no
    // folder ending gives, such as 130, is shown as well.
    statoCorrente = statoMemorizzato();
    auto banner = [this](const QString& t) { lblStatoPratica->setCaption(t); };
    switch (statoCorrente) {
    case 60:
        banner(QStringLiteral("FILE ALLEGATI MANCANTI"));
        accendi(false, false, true);
        mnuVarnisol->setEnabled(false);
        break;
    case 70:
        banner(QStringLiteral("FILE ALLEGATI DA FIRMARE"));
        accendi(false, false, true);
        mnuVarnisol->setEnabled(false);
        break;
    case 100:
        banner(firmata ? QStringLiteral("PRONTA") : QStringLiteral("PRONTA per lo scarico su floppy"));
        accendi(true, false, false);
        // The deposit service is open to filings signed digitally; the others have the floppy as
        // their way out.
        mnuVarnisol->setEnabled(firmata);
        mnuScaricoFloppy->setEnabled(true);
        break;
    // The same state reads differently by kind of filing: one signed digitally is shown as done
    // and its signing is closed, the other is ready for the floppy.
    case 110:
        accendi(true, false, false);
        mnuVarnisol->setEnabled(false);
        if (firmata) {
            banner(QStringLiteral("SCARICATA"));
            mnuStampaDistinta->setEnabled(true);
            Cmd(0).setEnabled(false);
        } else {
            banner(QStringLiteral("PRONTA per lo scarico su floppy"));
            mnuScaricoFloppy->setEnabled(true);
        }
        break;
    case 120:
        banner(QStringLiteral("SCARICATA SU FLOPPY"));
        accendi(true, false, false);
        mnuVarnisol->setEnabled(false);
        mnuStampaDistinta->setEnabled(true);
        mnuScaricoFloppy->setEnabled(true);
        Cmd(0).setEnabled(false);
        break;
    case 130:
        banner(QStringLiteral("PARCHEGGIATA DA VARNISOL"));
        accendi(false, true, false);
        mnuVarnisol->setEnabled(true);
        mnuStampaDistinta->setEnabled(true);
        mnuScaricoFloppy->setEnabled(false);
        Cmd(0).setEnabled(true);
        break;
    // Eliminated and sent filings differ in the banner alone: every command set here is closed for
    // both.
    case 135:
    case 140:
        banner(statoCorrente == 135 ? QStringLiteral("ELIMINATA DA VARNISOL") : QStringLiteral("SPEDITA DA VARNISOL"));
        accendi(true, false, false);
        mnuVarnisol->setEnabled(false);
        mnuStampaDistinta->setEnabled(false);
        mnuScaricoFloppy->setEnabled(false);
        Cmd(0).setEnabled(false);
        break;
    // Any other state leaves the banner, the lights and the commands as they were.
    default:
        break;
    }
}

void Frm_63_GestioneFilePratica::VerificaFirmaRiga(int riga) {
    // Row 0 holds the headings, and after a refill the grid may have fewer rows than when the
    // number was taken.
    if (riga < 1 || riga >= Grid->rows()) return;
    const QString completo = conBarraGestione(cartellaPratica) + Grid->textMatrix(riga, colFile);
    // The order of the endings does not matter here, since any of them sets the same flag. The
    // flag is not cleared here, and the name in the row changes to the signed one at the next
    // filling.
    for (const char* fine : {".TSD", ".M7M", ".P7M"})
        if (win::fileExists(completo + QString::fromLatin1(fine))) Grid->setTextMatrix(riga, colFileFirmato, kVeroGestione);
    // The marks are redone for the whole grid and not for this row alone, because the state
    // depends on whether any row still waits.
    const bool daFirmare = SegnaFirmati();
    AggiornaStatoFinestra(false, firmaDigitaleSI, daFirmare);
    Grid->update();
}

// Decides the signing button for one row: the file must be there, be marked to sign and not be an
// M7M, U3R or U3T. A P7M passes, since it can take a further signature.
void Frm_63_GestioneFilePratica::AbilitaFirma(int riga) {
    if (riga < 1 || riga >= Grid->rows()) {
        Cmd(0).setEnabled(false);
        return;
    }
    const QString estensione = estensioneGestione(Grid->textMatrix(riga, colFile));
    if (estensione == QLatin1String("M7M") || estensione == QLatin1String("U3R") || estensione == QLatin1String("U3T"))
        Cmd(0).setEnabled(false);
    else
        Cmd(0).setEnabled(letturaVeritaGestione(Grid->textMatrix(riga, colEsisteVero)) != 0 &&
                          letturaVeritaGestione(Grid->textMatrix(riga, colFirma)) == 1);
    // Comes last so that it overrides the row's own answer: a filing already on floppy is not
    // signed again.
    if (statoCorrente == 120) Cmd(0).setEnabled(false);
}

void Frm_63_GestioneFilePratica::Grid_SelChange() {
    const int r = Grid->row();
    if (r < 1) return;
    commonFlexGrid::FG_EvidenziaRiga(*Grid, r);
    AbilitaFirma(r);
}

void Frm_63_GestioneFilePratica::Cmd_Click(int indice) {
    try {
        switch (indice) {
        case 0: {
            const int riga = Grid->row();
            if (riga < 1 || riga >= Grid->rows()) break;
            const QString percorso = cartellaPratica + QLatin1Char('\\') + Grid->textMatrix(riga, colFile);
            const QString estensione = estensioneGestione(percorso);
            if (estensione != QLatin1String("M7M") && estensione != QLatin1String("P7M")) {
                // The signing application is not waited for, so the signed file may not exist yet
                // when the grid is refilled here; the timer finds it later. The row's number is
                // kept from before the refill, hence the check before it is highlighted.
                if (FirmaDigitale::firmaDigitaleFile(percorso)) {
                    CaricaGrigliaFile(idPratica_, cartellaPratica, firmaDigitaleSI);
                    VerificaFirmaRiga(riga);
                    if (riga < Grid->rows()) commonFlexGrid::FG_EvidenziaRiga(*Grid, riga);
                } else {
                    firmaAvviata = true;
                    // firmaDigitaleFile has already told the user why it did not start, so the
                    // window closes with no further message.
                    unload();
                    return;
                }
            } else {
                // A further signature on a signed file: the answer is not used and the grid is not
                // refilled at once.
                FirmaDigitale::firmaDigitaleFile(percorso);
            }
            // From now on each tick reads the folder again, as long as the timer runs.
            firmaAvviata = true;
            break;
        }
        case 1:
            // The banner's text decides here, so the caption that AggiornaStatoFinestra gives
            // state 120 must stay the same as this one.
            if (lblStatoPratica->caption() == QLatin1String("SCARICATA SU FLOPPY"))
                VaiAlFloppy();
            else
                MostraDocumento::apriCartella(cartellaPratica, QStringLiteral("La pratica"));
            break;
        case 2:
            unload();
            break;
        default:
            break;
        }
    } catch (const vb::Errore& e) {
        // The checks go from the particular to the general and each one returns, so an error that
        // none of them takes reaches the fatal message at the end. A new special case belongs
        // above that.
        if (e.number() == vb::err::PercorsoNonTrovato || e.number() == vb::err::NomeFileNonValido) {
            ui::msgBox(QStringLiteral("Attenzione nell'unità A non è inserito alcun dischetto"));
            return;
        }
        // A full disk ends nothing: the state is read again from the folder
        // the next time.
        if (DiscoPieno::erroreBaseDati(e)) {
            segnalaErrore(name() + QStringLiteral(" cmd_click"), e);
            return;
        }
        // The link with the server down: told as it is; the click can be made again.
        if (dati::erroreDiRete(e)) {
            dati::avvisoDiRete(e);
            return;
        }
        QString titolo = name() + QStringLiteral(" cmd_click");
        Tesko::MostraErroreFatale(e, titolo);
    }
}

// Redrawing is held back for the whole step, so the refilled grid appears at once instead of row
// by row.
void Frm_63_GestioneFilePratica::timer_Timer() {
    Grid->setRedraw(false);
    if (topStato_ == 0) topStato_ = lblStatoPratica->topTwips();
    // The banner blinks by changing colour and size at each tick: red at 12 points, then blue at
    // 10.
    if (lblStatoPratica->foreColor() == kRossoGestione) {
        lblStatoPratica->setForeColor(kBluGestione);
        lblStatoPratica->setFontSize(10);
    } else {
        lblStatoPratica->setForeColor(kRossoGestione);
        lblStatoPratica->setFontSize(12);
    }
    // From 110 on the filing waits for nothing more here: the banner settles on blue at 12 points
    // and the ticks end. At 60, 70 or 100 it goes on blinking. The refill below still runs in this
    // last tick.
    if (statoCorrente >= 110) {
        lblStatoPratica->setForeColor(kBluGestione);
        lblStatoPratica->setFontSize(12);
        timer.stop();
    }
    if (firmaAvviata) {
        // Saved because the filling and the marking move the current row; it is highlighted again
        // at the end if it still exists.
        const int riga = Grid->row();
        CaricaGrigliaFile(idPratica_, cartellaPratica, firmaDigitaleSI);
        for (int r = 1; r < Grid->rows(); ++r) VerificaFirmaRiga(r);
        if (riga >= 1 && riga < Grid->rows()) commonFlexGrid::FG_EvidenziaRiga(*Grid, riga);
    }
    Grid->setRedraw(true);
}

// The timer stops first, so no tick can refill the grid during the closing. The states are updated
// before alChiudere runs, so a list refreshed by it is read after the update. The cancel flag is
// not touched: nothing here keeps the window open.
void Frm_63_GestioneFilePratica::Form_Unload(bool&) {
    timer.stop();
    StatiPratica::AggiornaStatiPratiche(false, idPratica_);
    if (alChiudere()) alChiudere()();
}
