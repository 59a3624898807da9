/*
 * Shows help pages, validation reports and the compilation guide in modeless browser windows, one
 * for help and one for the guide. OpenForm turns a request into an address, mostra stores it in
 * Indirizzo and shows the window, and carica runs the derived window's CaricaDocumento, which ends
 * in Naviga. After each load the address and the current filing and form are recorded, and coming
 * to the front loads again only if one of them has changed. An empty address in the help window
 * stands for the current filing's report, which is produced by validating it first.
 */
#include "desktop/shell/Visualizzatori.h"
#include "core/common/Errori.h"

#include "core/common/Globali.h"
#include "desktop/shell/Icone.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "platform/xml/Document.h"
#include "platform/xml/Transform.h"

#include <QApplication>
#include <QDir>
#include <QWindow>
#include <algorithm>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr long kMargineBrowser = 100;

QString percorsoSenzaAncora(const QString& indirizzo) { return indirizzo.section(QLatin1Char('#'), 0, 0); }

bool documentoPdf(const QString& indirizzo) {
    return percorsoSenzaAncora(indirizzo).endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

void segnalaCaricamento(const vb::Errore& e) {
    segnalaErroreComando(QStringLiteral("CaricaDocumento"), e, ui::vbCritical);
}

// The href of the first xml-stylesheet instruction of the document, "" for none.
QString foglioDichiarato(const xml::Document& doc) {
    // From type="text/xsl" href="../lib/help.xsl" group 1 takes ../lib/help.xsl. An instruction
    // without href gives "", the same as no instruction.
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*[\"']([^\"']*)[\"']"));
    for (const xml::Node& n : doc.childNodes())
        if (n.nodeType() == xml::NODE_PROCESSING_INSTRUCTION && n.nodeName() == QStringLiteral("xml-stylesheet"))
            return href.match(n.text()).captured(1);
    return QString();
}

}  // namespace

namespace Visualizzatori {

void CollegaFoglioDiStile(const QString& rapporto, const QString& foglio) {
    const QString percorso = win::resolvePath(rapporto);
    xml::Document doc;
    if (!doc.load(percorso)) throw vb::Errore(doc.parseError().errorCode, doc.parseError().reason);
    // One instruction only: one left by an earlier showing goes.
    for (const xml::Node& n : doc.childNodes())
        if (n.nodeType() == xml::NODE_PROCESSING_INSTRUCTION && n.nodeName() == QStringLiteral("xml-stylesheet")) doc.removeChild(n);
    // The href is relative to the report's folder: for a report in EsitiValidazione, ../lib/ is
    // the lib folder beside it. RappresentaXml resolves it in the same way.
    const xml::Node istruzione = doc.createProcessingInstruction(
        QStringLiteral("xml-stylesheet"), QStringLiteral("type=\"text/xsl\" href=\"../lib/") + foglio + QStringLiteral(".xsl\""));
    // Going before the last child keeps the instruction ahead of the root element and behind any
    // XML declaration, provided nothing follows the root.
    doc.insertBefore(istruzione, doc.lastChild());
    // The report is written again by every validation: no disk flush for it.
    doc.save(percorso, xml::Document::SaveMode::Replace);
}

// Gives HTML in either case: the transformed document when its declared sheet exists, else the XML
// source as readable text.
QString RappresentaXml(const QString& percorso) {
    xml::Document doc;
    if (!doc.load(percorso)) throw vb::Errore(doc.parseError().errorCode, doc.parseError().reason);
    const QString href = foglioDichiarato(doc);
    // The sheet's name is found without regard to case, as every file of the program.
    const QString foglio =
        href.isEmpty() ? QString() : win::resolvePath(QDir::cleanPath(QFileInfo(percorso).absoluteDir().filePath(href)));
    if (!foglio.isEmpty() && win::fileExists(foglio)) return xml::transformToHtml(doc, foglio);
    // Escaping makes the tags appear as text; unescaped, the browser would take them for markup.
    return QStringLiteral("<html><body><pre>") + doc.xml().toHtmlEscaped() + QStringLiteral("</pre></body></html>");
}

}  // namespace Visualizzatori

// Only builds and wires the controls. The first load waits for onLoad, because CaricaDocumento
// belongs to the derived window, which is not yet constructed here.
VisualizzatoreDocumenti::VisualizzatoreDocumenti(const QString& nome, const QString& didascalia)
    : ui::Form(nome), didascalia_(didascalia) {
    setCaption(didascalia);
    WebBrowser1 = new ui::WebBrowser(body());
    WebBrowser1->setName(QStringLiteral("WebBrowser1"));
    cmdAggiorna = new ui::CommandButton(body(), QStringLiteral("&Indietro"));
    cmdAggiorna->setName(QStringLiteral("cmdAggiorna"));
    cmdStampa = new ui::CommandButton(body(), QStringLiteral("&Stampa"));
    cmdStampa->setName(QStringLiteral("cmdStampa"));
    cmdChiudi = new ui::CommandButton(body(), QStringLiteral("&Chiudi"));
    cmdChiudi->setName(QStringLiteral("cmdChiudi"));
    // The three buttons start on the same spot; Form_Resize spreads them out and leaves
    // cmdAggiorna at this left margin.
    for (ui::CommandButton* b : {cmdAggiorna, cmdStampa, cmdChiudi}) b->moveTwips(kMargineBrowser, 0, 1215, 375);
    cmdChiudi->onClick = [this] { unload(); };
    cmdStampa->onClick = [this] { cmdStampa_Click(); };
    // Loads Indirizzo again unconditionally, which brings back the starting document after links
    // were followed. For a report Indirizzo already holds the file's path, so the filing is not
    // validated a second time.
    cmdAggiorna->onClick = [this] { carica(); };
    moveTwips(0, 0, 11000, 8500);
    onLoad = [this] {
        setCaption(didascalia_ + QLatin1Char(' ') + globali().nomeApplicazione);
        Icone::ImpostaIconaEdizione(*this);
        Form_Resize();
        carica();
    };
    onActivate = [this] { Form_Activate(); };
    onResize = [this] { Form_Resize(); };
}

void VisualizzatoreDocumenti::mostra(const QString& indirizzo) {
    // A PDF opens with the desktop's handler; one that is missing is shown
    // as the window's error page.
    if (documentoPdf(indirizzo) && win::fileExists(percorsoSenzaAncora(indirizzo))) {
        if (!win::openDocument(percorsoSenzaAncora(indirizzo)))
            ui::msgBox(QStringLiteral("Impossibile aprire il documento ") + win::resolvePath(percorsoSenzaAncora(indirizzo)) +
                           QStringLiteral(" con il programma predefinito."),
                       ui::vbCritical, QStringLiteral("CaricaDocumento"));
        // The window object stays unloaded after a PDF, so the next call of istanza replaces it.
        return;
    }
    // Must be set before show, since the load started by onLoad reads it.
    Indirizzo = indirizzo;
    // Taken before show, which loads a new window and with it the document; only a window that was
    // already loaded needs the check at the end.
    const bool caricata = loaded();
    if (caricata && windowStateCode() == ui::vbMinimized) setWindowStateCode(ui::vbNormal);
    // Asked from a modal window (F1 in a wizard): the viewer belongs to it,
    // so that it comes above it and can be read and scrolled meanwhile.
    if (QWidget* modale = QApplication::activeModalWidget(); modale && modale->window() != window()) {
        // Forces the native window into being; until then windowHandle() can be null and could not
        // be given a parent.
        winId();
        if (QWindow* sopra = modale->window()->windowHandle()) windowHandle()->setTransientParent(sopra);
    }
    show(ui::vbModeless);
    // Asked again while it is shown: the new document at once, as its
    // coming to the front would bring it.
    if (caricata && loaded()) ricaricaSeCambiato();
}

// Only the part before "#" is resolved as a file path. For "GuidaC.htm#C12" the anchor "#C12" is
// put back for the browser, while an existing XML file is rendered to HTML first and its anchor
// dropped.
void VisualizzatoreDocumenti::Naviga() {
    const QString percorso = win::resolvePath(percorsoSenzaAncora(Indirizzo));
    const int cancelletto = static_cast<int>(Indirizzo.indexOf(QLatin1Char('#')));
    if (percorso.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) && win::fileExists(percorso))
        WebBrowser1->showHtml(Visualizzatori::RappresentaXml(percorso), QFileInfo(percorso).absolutePath());
    else
        WebBrowser1->navigate(cancelletto < 0 ? percorso : percorso + Indirizzo.mid(cancelletto));
    registraCaricamento();
}

// The filing and form belong to the record because the same address can stand for different
// content once another filing is current.
void VisualizzatoreDocumenti::registraCaricamento() {
    const Globali& g = globali();
    caricato_ = Indirizzo;
    praticaCaricata_ = g.idPraticaCorrente;
    moduloCaricato_ = g.idModuloCorrente;
}

void VisualizzatoreDocumenti::ricaricaSeCambiato() {
    const Globali& g = globali();
    if (Indirizzo != caricato_ || g.idPraticaCorrente != praticaCaricata_ || g.idModuloCorrente != moduloCaricato_) carica();
}

// Message boxes shown during a load can activate the window again, and Form_Activate would then
// start a second load inside the first; caricando_ stops that. Exceptions that CaricaDocumento
// does not handle are passed on after the flag is cleared.
void VisualizzatoreDocumenti::carica() {
    if (caricando_) return;
    // PreparaRapporto can unload the window during the load, so the flag is touched afterwards
    // only if the object still exists.
    QPointer<VisualizzatoreDocumenti> self(this);
    caricando_ = true;
    try {
        CaricaDocumento();
    } catch (...) {
        if (self) caricando_ = false;
        throw;
    }
    if (self) caricando_ = false;
}

void VisualizzatoreDocumenti::Form_Activate() { ricaricaSeCambiato(); }

// With a body of 11000 by 8000 twips and buttons of 1215 by 375, the browser gets 10900 by 7125
// and the buttons stand at 7225, with cmdStampa at 4843 and cmdChiudi at 9685. The lower bound of
// 0 keeps a very small window from giving the browser a negative size.
void VisualizzatoreDocumenti::Form_Resize() {
    const long W = ui::twips(body()->width());
    const long H = ui::twips(body()->height());
    const long larghezza = std::max(0L, W - kMargineBrowser);
    const long altezza = std::max(0L, H - cmdChiudi->heightTwips() - 500);
    WebBrowser1->moveTwips(0, 0, larghezza, altezza);
    const long sopra = altezza + 100;
    cmdAggiorna->moveTwips(cmdAggiorna->leftTwips(), sopra);
    cmdStampa->moveTwips(W / 2 - cmdStampa->widthTwips() / 2 - 50, sopra);
    cmdChiudi->moveTwips(W - cmdChiudi->widthTwips() - 100, sopra);
}

void VisualizzatoreDocumenti::cmdStampa_Click() {
    try {
        if (!WebBrowser1->canPrint()) {
            ui::msgBox(QStringLiteral("La stampa non è abilitata."));
            return;
        }
        WebBrowser1->print(true);
    } catch (const vb::Errore& e) {
        segnalaErroreComando(QString(), e, ui::vbOKOnly);
    }
}

frm_202_Aiuto::frm_202_Aiuto() : VisualizzatoreDocumenti(QStringLiteral("frm_202_Aiuto"), QStringLiteral("Aiuto")) {}

namespace {
// The QPointer turns null by itself when the window is destroyed, so a closed window leaves no
// dangling pointer behind.
QPointer<frm_202_Aiuto>& finestraAiuto() {
    static QPointer<frm_202_Aiuto> f;
    return f;
}
QPointer<frm_206_GuidaC>& finestraGuida() {
    static QPointer<frm_206_GuidaC> f;
    return f;
}
}  // namespace

// Replaces a window that exists but is not loaded, so a reference from an earlier call may no
// longer be valid; ask again for each use.
frm_202_Aiuto& frm_202_Aiuto::istanza() {
    QPointer<frm_202_Aiuto>& f = finestraAiuto();
    if (!f || !f->loaded()) {
        delete f.data();
        f = new frm_202_Aiuto;
    }
    return *f;
}

// Unlike istanza it creates nothing: the result is null when no help window is loaded.
frm_202_Aiuto* frm_202_Aiuto::aperta() {
    QPointer<frm_202_Aiuto>& f = finestraAiuto();
    return f && f->loaded() ? f.data() : nullptr;
}

// For "a.htm" the address is \help\a.htm under the program folder, or \a.htm there when root is
// true; ZelvoDiap passes it on as given. An empty address wins over both flags and leaves the
// choice to CaricaDocumento.
void frm_202_Aiuto::OpenForm(const QString& indirizzo, bool root, bool ZelvoDiap) {
    const QString P = globali().percorsoProgramma;
    if (indirizzo.isEmpty())
        mostra(QString());
    else if (ZelvoDiap)
        mostra(indirizzo);
    else
        mostra(P + (root ? QStringLiteral("\\") : QStringLiteral("\\help\\")) + indirizzo);
}

void frm_202_Aiuto::CaricaDocumento() {
    const Globali& g = globali();
    setMousePointer(ui::vbHourglass);
    try {
        bool daMostrare = true;
        if (Indirizzo.isEmpty()) {
            // Without both a current filing and a current form there is nothing to validate, so
            // the help index is shown and the button back to the report is hidden.
            if (g.idPraticaCorrente < 1 || g.idModuloCorrente < 1) {
                Indirizzo = g.percorsoProgramma + QStringLiteral("\\help\\indice.htm");
                cmdAggiorna->setVisible(false);
            } else {
                daMostrare = PreparaRapporto();
            }
        }
        // False means that PreparaRapporto has already told the user and unloaded the window, so
        // there is nothing to navigate to.
        if (daMostrare) Naviga();
    } catch (const vb::Errore& e) {
        // What was asked counts as loaded: coming back to the front does not
        // repeat the failure.
        registraCaricamento();
        segnalaCaricamento(e);
    }
    // Runs after a vb::Errore too, because the handler above reports it without throwing it again.
    setMousePointer(ui::vbDefault);
}

// Validates the current filing, points Indirizzo at the report and links the matching style sheet.
// Its errors are thrown to CaricaDocumento, which shows them.
bool frm_202_Aiuto::PreparaRapporto() {
    const Globali& g = globali();
    com::ObjectPtr pratica = OggettoPratica::ApriPratica(g.idPraticaCorrente);
    if (pratica->get(QStringLiteral("HasOldSpefication")).toBool()) {
        ui::msgBox(QStringLiteral("La pratica è con specifiche vecchie e quindi non validabile!"), ui::vbInformation);
        pratica.reset();
        unload();
        return false;
    }
    const auto& valida = puntiDiIngresso().validazionePratica;
    // An empty entry point is raised as an error here, so the user gets a message and not a blank
    // window.
    if (!valida) throw vb::Errore(vb::err::ComponenteNonCrea, QStringLiteral("La validazione della pratica non è disponibile."));
    // The closing backslash is needed: the filing's code is appended directly, so code "ABC" gives
    // \EsitiValidazione\ABC.xml.
    const QString esiti = g.percorsoProgramma + QStringLiteral("\\EsitiValidazione\\");
    const com::ObjectPtr esito = valida(g.dbZelvo, pratica, esiti, true);
    pratica.reset();

    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT codiceZelvo FROM Pratiche WHERE IDPratica = ?"),
                                       {vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
    const QString codice = rs->eof() ? QString() : rs->value(QStringLiteral("CodiceZelvo")).toText();
    rs->close();
    Indirizzo = esiti + codice + QStringLiteral(".xml");
    // Only outcome 1 gets "tutto"; any other value, or no outcome object, gets "help".
    const QString foglio = esito && esito->get(QStringLiteral("Esito")).toLong() == 1 ? QStringLiteral("tutto") : QStringLiteral("help");
    // Without the sheet in lib the report keeps whatever instruction it has. With it,
    // CollegaFoglioDiStile loads the report and itself throws if that fails, so the check below
    // matters mainly when linking was skipped.
    if (win::fileExists(g.percorsoProgramma + QStringLiteral("\\lib\\") + foglio + QStringLiteral(".xsl")))
        Visualizzatori::CollegaFoglioDiStile(Indirizzo, foglio);
    if (!win::fileExists(Indirizzo))
        throw vb::Errore(vb::err::FileNonTrovato, QStringLiteral("Rapporto di validazione non trovato: ") + win::resolvePath(Indirizzo));
    // Undoes the hiding done for the index, as the same window can show first one and then the
    // other.
    cmdAggiorna->setVisible(true);
    return true;
}

frm_206_GuidaC::frm_206_GuidaC() : VisualizzatoreDocumenti(QStringLiteral("frm_206_GuidaC"), QStringLiteral("Guida alla compilazione")) {}

frm_206_GuidaC& frm_206_GuidaC::istanza() {
    QPointer<frm_206_GuidaC>& f = finestraGuida();
    if (!f || !f->loaded()) {
        delete f.data();
        f = new frm_206_GuidaC;
    }
    return *f;
}

frm_206_GuidaC* frm_206_GuidaC::aperta() {
    QPointer<frm_206_GuidaC>& f = finestraGuida();
    return f && f->loaded() ? f.data() : nullptr;
}

// "C12" opens GuidaC.htm#C12, and an empty address opens the guide at its top.
void frm_206_GuidaC::OpenForm(const QString& indirizzo) {
    const QString guida = globali().percorsoProgramma + QStringLiteral("\\lib\\GuidaC.htm");
    mostra(indirizzo.isEmpty() ? guida : guida + QLatin1Char('#') + indirizzo);
}

void frm_206_GuidaC::CaricaDocumento() {
    setMousePointer(ui::vbHourglass);
    try {
        Naviga();
    } catch (const vb::Errore& e) {
        // Naviga records the load only on success. Recording it here as well keeps each return to
        // the front from repeating the same error message.
        registraCaricamento();
        segnalaCaricamento(e);
    }
    setMousePointer(ui::vbDefault);
}
