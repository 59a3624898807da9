#include "desktop/shell/richiesta/RichiestaSilenziosa.h"

#include "core/common/DiscoPieno.h"
#include "core/data/Tesko.h"
#include "platform/dao/Dao.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSilenzioso, "zelvo.silenzioso")

namespace RichiestaSilenziosa {

namespace {

const QString kNonSupportata = QStringLiteral("Operazione non supportata.");
const QString kNonValida = QStringLiteral("File di richiesta non valido.");

// The one response document of the run.
xml::Document documentoRisposta;

// Texts of a response, each on lines of its own and with its own line breaks
// (the response file writes them as character references).
const QString kACapo = QStringLiteral("\r\n");

// The error of a step, with the texts of the boxes the step showed.
QString conMessaggi(const QString& errore, MessaggiSilenziosi* messaggi) {
    QStringList parti;
    if (!errore.isEmpty()) parti << errore;
    if (messaggi)
        for (const QString& t : messaggi->raccogli())
            if (!parti.contains(t)) parti << t;
    return parti.join(kACapo);
}

// The button a box's answer names.
QString nomeRisposta(int risposta) {
    switch (risposta) {
    case ui::vbOK: return QStringLiteral("OK");
    case ui::vbCancel: return QStringLiteral("Annulla");
    case ui::vbAbort: return QStringLiteral("Interrompi");
    case ui::vbRetry: return QStringLiteral("Riprova");
    case ui::vbIgnore: return QStringLiteral("Ignora");
    case ui::vbYes: return QStringLiteral("Sì");
    case ui::vbNo: return QStringLiteral("No");
    default: return QString::number(risposta);
    }
}

// The answer is the refusal's text alone, which the driving program compares;
// the parser's reason goes to the log.
void rifiuta(xml::Node& risposta, const QString& motivo) {
    const QString m = SuUnaRiga(motivo).trimmed();
    if (!m.isEmpty()) qCInfo(lcSilenzioso).noquote() << kNonValida << m;
    risposta.setAttribute(QStringLiteral("stato"), "0");
    risposta.setAttribute(QStringLiteral("errore"), kNonValida);
}

}  // namespace

int MessaggiSilenziosi::show(const ui::MessageBoxRequest& r) {
    qCInfo(lcSilenzioso).noquote() << r.title << ":" << QString(r.prompt).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const int risposta = ui::defaultAnswer(r.buttons);
    // A question keeps the answer given: what the action did next.
    testi_ << (ui::answersOffered(r.buttons).size() > 1 ? r.prompt + QStringLiteral(" (risposta: ") + nomeRisposta(risposta) +
                                                             QLatin1Char(')')
                                                       : r.prompt);
    return risposta;
}

QStringList MessaggiSilenziosi::raccogli() {
    QStringList t;
    t.swap(testi_);
    return t;
}

xml::Node Figlio(const xml::Node& azione, const char* nome) { return azione.selectSingleNode(QString::fromLatin1(nome)); }

bool Vero(const QString& testo) {
    const QString t = testo.trimmed().toLower();
    if (t == QStringLiteral("true") || t == QStringLiteral("1")) return true;
    if (t == QStringLiteral("false") || t == QStringLiteral("0")) return false;
    throw vb::Errore(vb::err::TipoNonCorrispondente);
}

QString SuUnaRiga(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    t.replace(QLatin1Char('\r'), QStringLiteral("; "));
    t.replace(QLatin1Char('\n'), QStringLiteral("; "));
    return t;
}

xml::Node CreaRisposta(xml::Document& documento, const QString& percorsoRichiesta) {
    documentoRisposta = documento;
    documento.appendChild(documento.createProcessingInstruction(QStringLiteral("xml"),
                                                                QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    xml::Node risposta = documento.appendChild(documento.createElement(QStringLiteral("risposta")));
    risposta.setAttribute(QStringLiteral("richiesta"), percorsoRichiesta);
    risposta.setAttribute(QStringLiteral("data"), vb::Variant(vb::now()));
    risposta.setAttribute(QStringLiteral("stato"), "1");
    risposta.setAttribute(QStringLiteral("errore"), "");
    return risposta;
}

xml::Node NuovoElemento(const QString& nome) { return documentoRisposta.createElement(nome); }

xml::Node CaricaRichiesta(const QString& percorsoRichiesta, const QString& schema, xml::Node& risposta) {
    try {
        xml::Document richiesta;
        if (!schema.isEmpty()) {
            xml::SchemaCollection schemi;
            schemi.add(QString(), schema);
            richiesta.setSchemas(schemi);
        }
        if (!richiesta.load(percorsoRichiesta)) {
            // The parser's reason stays beside the refusal.
            rifiuta(risposta, richiesta.parseError().reason);
            return xml::Node();
        }
        const xml::Node radice = richiesta.documentElement();
        if (radice.isNull()) rifiuta(risposta, QString());
        return radice;
    } catch (const vb::Errore& e) {
        rifiuta(risposta, e.description());
        return xml::Node();
    }
}

void EseguiRichiesta(xml::Node& radice, xml::Node& risposta, const Azioni& azioni, MessaggiSilenziosi* messaggi) {
    for (const xml::Node& n : radice.childNodes())
        if (n.nodeType() != xml::NODE_ELEMENT) radice.removeChild(n);
    for (const xml::Node& azione : radice.childNodes()) {
        xml::Node esito = risposta.appendChild(NuovoElemento(QStringLiteral("azione")));
        const QString id = azione.getAttribute(QStringLiteral("id"));
        esito.setAttribute(QStringLiteral("id"), id.isNull() ? QString() : id);
        esito.setAttribute(QStringLiteral("stato"), "0");
        esito.setAttribute(QStringLiteral("errore"), "");
        if (messaggi) messaggi->raccogli();
        QStringList avvisi;
        try {
            if (azione.nodeName() == QStringLiteral("importazione") && azioni.importazione)
                azioni.importazione(azione, esito, avvisi);
            else if (azione.nodeName() == QStringLiteral("esportazione") && azioni.esportazione)
                azioni.esportazione(azione, esito, avvisi);
            else
                esito.setAttribute(QStringLiteral("errore"), kNonSupportata);
        } catch (const vb::Errore& e) {
            // An unexpected failure of one action is its answer; the next action
            // runs. The database's disk full: where, as the windows tell it; the
            // link with the server lost: what it says, no fault.
            esito.setAttribute(QStringLiteral("stato"), "0");
            esito.setAttribute(QStringLiteral("errore"), DiscoPieno::erroreBaseDati(e)
                                                             ? DiscoPieno::testo(QFileInfo(DiscoPieno::percorsoBaseDati()).absolutePath())
                                                         : dao::linkLost(e) ? e.description()
                                                                            : vb::testoErrore(e));
        } catch (const Tesko::FineProgramma&) {
            // A fatal-error box ends the action, not the run: its text is the answer.
            esito.setAttribute(QStringLiteral("stato"), "0");
            esito.setAttribute(QStringLiteral("errore"), conMessaggi(QString(), messaggi));
        } catch (const std::exception& e) {
            esito.setAttribute(QStringLiteral("stato"), "0");
            esito.setAttribute(QStringLiteral("errore"), QString::fromLocal8Bit(e.what()));
        }
        const bool fatta = esito.getAttribute(QStringLiteral("stato")) == QStringLiteral("1");
        if (!fatta && !esito.getAttribute(QStringLiteral("errore")).isEmpty()) {
            esito.setAttribute(QStringLiteral("errore"), conMessaggi(esito.getAttribute(QStringLiteral("errore")), messaggi));
        } else if (fatta) {
            // A done action that left something out says what: its notices and
            // the boxes answered on the way (an export that went on without
            // its attachments).
            if (messaggi)
                for (const QString& t : messaggi->raccogli())
                    if (!avvisi.contains(t)) avvisi << t;
            if (!avvisi.isEmpty()) esito.setAttribute(QStringLiteral("avvisi"), avvisi.join(kACapo));
        }
    }
}

}  // namespace RichiestaSilenziosa
