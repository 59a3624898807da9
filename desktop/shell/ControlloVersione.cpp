/*
 * Downloads the published version file, compares its number with the running program's and shows a
 * modal notice when the published one is higher. ControllaVersioneWeb drives the steps: connection
 * test, LeggiVersioneHTTP for download and parsing, VersioneWebPiuRecente for the comparison, then
 * the form. The result travels in one string whose first line is the version, since the caller
 * cuts it at the first CR; on failure the same string holds the message to show. The application
 * name in globali picks both the file name and the built-in address, so it has to be set before a
 * check.
 */
#include "desktop/shell/ControlloVersione.h"
#include "core/common/Errori.h"

#include "core/common/Globali.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/Frm_203_MsgVersione.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Sistema.h"
#include "platform/xml/HttpRequest.h"

#include <QStringList>

#include <optional>

namespace ControlloVersione {

namespace {

const QString CR = QStringLiteral("\r");

// The built-in addresses of the two editions' version files.
const QString kFileVersione = QStringLiteral("version.xml");
const QString kFileVersionePirel = QStringLiteral("versionPirel.xml");

// Holds the replaceable connection test as a function-local static, created at first use. While it
// is empty, ControllaVersioneWeb asks the system instead.
std::function<bool()>& verificaConnessione() {
    static std::function<bool()> f;
    return f;
}

bool pirel() { return globali().nomeApplicazione == Edizione::kPirel; }
QString nomeFileVersione() { return pirel() ? kFileVersionePirel : kFileVersione; }

// Whole number of a version part ("" or anything else than digits: none).
std::optional<qlonglong> parte(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The digit test comes before toLongLong because that would also accept a sign: "-1" or "+3"
    // yields no number here. A string of digits too long for a qlonglong passes this loop and is
    // turned away by ok.
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

// A missing element raises vb::Errore, which LeggiVersioneHTTP catches and turns into its "error
// 4" text. An element that is present but empty is no error and gives an empty string.
QString testoPrimo(const xml::Document& doc, const QString& nome) {
    const xml::NodeList nodi = doc.getElementsByTagName(nome);
    if (nodi.isEmpty())
        throw vb::Errore(vb::err::OggettoNonImpostato, QStringLiteral("Elemento ") + nome + QStringLiteral(" mancante."));
    return nodi.first().text();
}

}  // namespace

void impostaVerificaConnessione(std::function<bool()> verifica) { verificaConnessione() = std::move(verifica); }

QString IndirizzoFileVersione() {
    const QString base = vb::trim(globali().cfgIndirizzoAggiornamenti);
    // The built-in address is joined to the file name as it stands, so the constant must bring its
    // own final slash; only a configured address gets one added when it lacks it.
    if (base.isEmpty()) return (pirel() ? commonConfigurazione::kIndirizzoAggiornamentiPirel : commonConfigurazione::kIndirizzoAggiornamenti) + nomeFileVersione();
    return base + (base.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + nomeFileVersione();
}

bool VersioneWebPiuRecente(const QString& versione) {
    if (vb::trim(versione).isEmpty()) return false;
    const QStringList parti = vb::trim(versione).split(QLatin1Char('.'));
    const win::ProgramVersion v = win::programVersion();
    const qlonglong propria[] = {v.major, v.minor, v.revision};
    for (int i = 0; i < 3; ++i) {
        if (i >= parti.size()) return false;
        const std::optional<qlonglong> n = parte(parti.at(i));
        if (!n) return false;
        if (*n != propria[i]) return *n > propria[i];
    }
    return false;
}

bool LeggiVersioneHTTP(QString& testo) {
    const Globali& g = globali();
    const QString indirizzo = IndirizzoFileVersione();
    try {
        xml::HttpRequest richiesta;
        // The profile's user and password are the proxy's, never the update site's.
        richiesta.open(QStringLiteral("GET"), indirizzo);
        richiesta.setProxyCredentials(g.cfgUtenteProxy, g.cfgPasswordProxy);
        // The time and size limits have to be in place before send, which does the transfer.
        richiesta.setTimeout(kTempoMassimoMs);
        richiesta.setMaxResponseSize(kDimensioneMassima);
        richiesta.send();
        // The response as XML text, loaded into a document of its own.
        xml::Document doc;
        if (!doc.loadXML(richiesta.responseXML().xml())) {
            const xml::ParseError& e = doc.parseError();
            // A document without a root element gets its own message, naming the address rather
            // than the file, since nothing that could be read came from there.
            if (e.errorCode == xml::err::NessunElementoRadice)
                testo = QStringLiteral("Impossibile leggere la versione attuale di ") + g.nomeApplicazione +
                        QStringLiteral(" all'indirizzo ") + CR + indirizzo;
            else if (e.errorCode != 0)
                testo = QStringLiteral("LeggiVersioneHTTP error 1") + CR + QStringLiteral("Impossibile leggere il file ") +
                        nomeFileVersione() + QStringLiteral(":") + CR + e.reason;
            else
                testo = QStringLiteral("LeggiVersioneHTTP error 2") + CR + QStringLiteral("Impossibile leggere il file ") +
                        nomeFileVersione();
            return false;
        }
        const QString versione = testoPrimo(doc, QStringLiteral("versione"));
        const QString note = testoPrimo(doc, QStringLiteral("note"));
        QString composto = versione + CR + note;
        const xml::NodeList novita = doc.getElementsByTagName(QStringLiteral("novita"));
        // The heading and the final CR are added only when there is at least one news item;
        // otherwise the text ends with the note.
        if (!novita.isEmpty()) {
            composto += CR + CR + QStringLiteral("NOVITA':");
            for (const xml::Node& n : novita) composto += CR + n.text();
            composto += CR;
        }
        // at(0) is valid even when versione is empty, because the CR joined after it is then the
        // first character; that CR is not a digit, so an empty version is refused here too. Only
        // the first character is tested: "3.x" passes and is later judged not newer by
        // VersioneWebPiuRecente.
        if (composto.at(0) < QLatin1Char('0') || composto.at(0) > QLatin1Char('9')) {
            testo = QStringLiteral("LeggiVersioneHTTP error 3") + CR + QStringLiteral("Formato del file Versione non corretto.") + CR +
                    QStringLiteral("Controllo versione fallito. ");
            return false;
        }
        testo = composto;
        return true;
    } catch (const vb::Errore& e) {
        if (e.number() == xml::err::RisorsaNonRaggiungibile)
            // No network, a name not found, a time-out: said in the user's words.
            testo = QStringLiteral("Il controllo versione non ha potuto raggiungere il server degli aggiornamenti.") + CR +
                    QStringLiteral("Verificare la connessione a Internet e l'indirizzo degli aggiornamenti nella "
                                   "configurazione, poi riprovare da Strumenti, Controllo versione.");
        else
            testo = QStringLiteral("LeggiVersioneHTTP error 4") + CR + e.description();
        return false;
    }
}

void ControllaVersioneWeb(bool interattivo) {
    Globali& g = globali();
    try {
        // The first pair of brackets fetches the stored function to see whether one is set, the
        // second pair calls it.
        const bool connesso = verificaConnessione() ? verificaConnessione()() : win::internetConnected();
        if (!connesso) {
            if (interattivo)
                ui::msgBox(QStringLiteral("Connessione Internet non attiva!") + CR + CR +
                               QStringLiteral("Non è possibile effettuare il controllo versione"),
                           ui::vbInformation);
            return;
        }
        QString testo;
        if (!LeggiVersioneHTTP(testo)) {
            // The check at every start says it once in a run; the menu's always.
            static bool detto = false;
            if (interattivo || !detto) ui::msgBox(testo, ui::vbCritical, g.nomeApplicazione);
            // Set after a failure of either kind, so a failed check from the menu also silences
            // later failures of the automatic one.
            detto = true;
            return;
        }
        // Only the versione element counts: the note and the news follow its line.
        if (VersioneWebPiuRecente(testo.section(CR, 0, 0))) {
            const win::ProgramVersion v = win::programVersion();
            // The whole text goes into the notice, note and news included, not just the version
            // compared above. It is stored in globali before the form is created.
            g.testoAvvisoVersione = QStringLiteral("Versione di ") + g.nomeApplicazione + QStringLiteral(" in uso: ") +
                                    QString::number(v.major) + QLatin1Char('.') + QString::number(v.minor) + QLatin1Char('.') +
                                    QString::number(v.revision) + CR + QStringLiteral("Ultima versione di ") + g.nomeApplicazione +
                                    QStringLiteral(" rilasciata: ") + vb::trim(testo);
            Frm_203_MsgVersione avviso;
            // The form is a local object, so it must be shown modally: it is destroyed as soon as
            // this block ends.
            avviso.show(ui::vbModal);
        } else if (interattivo) {
            ui::msgBox(QStringLiteral("La versione in uso è aggiornata."), ui::vbInformation, g.nomeApplicazione);
        }
    } catch (const vb::Errore& e) {
        // Download and parsing errors of type vb::Errore have already become text in
        // LeggiVersioneHTTP; what arrives here comes from the other steps, such as the connection
        // test or the notice.
        segnalaErroreComando(QStringLiteral("ControllaVersioneWeb"), e, ui::vbExclamation);
    }
}

}  // namespace ControlloVersione
