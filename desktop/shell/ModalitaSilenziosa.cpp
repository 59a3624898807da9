#include "desktop/shell/ModalitaSilenziosa.h"

#include "core/common/Globali.h"
#include "core/data/Tesko.h"
#include "core/data/Transazione.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/shell/Componenti.h"
#include "core/data/commonDB.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "platform/com/Registro.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSilenzioso, "zelvo.silenzioso")

namespace ModalitaSilenziosa {

namespace {

const QString kNonSupportata = QStringLiteral("Operazione non supportata.");

// The message boxes of a silent run: each is logged and answered with its
// default button; the texts shown since the last mark are kept for the
// response.
class MessaggiSilenziosi : public ui::MessageBoxService {
public:
    int show(const ui::MessageBoxRequest& r) override {
        qCInfo(lcSilenzioso).noquote() << r.title << ":" << QString(r.prompt).replace(QLatin1Char('\r'), QLatin1Char(' '));
        testi_ << r.prompt;
        return ui::defaultAnswer(r.buttons);
    }
    // The texts shown since the last call.
    QStringList raccogli() {
        QStringList t;
        t.swap(testi_);
        return t;
    }

private:
    QStringList testi_;
};

MessaggiSilenziosi* messaggi = nullptr;
// The one response document of the run.
xml::Document documentoRisposta;

xml::Node nuovoElemento(const QString& nome) { return documentoRisposta.createElement(nome); }

// A text on one line: its line breaks become "; ".
QString suUnaRiga(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    t.replace(QLatin1Char('\r'), QStringLiteral("; "));
    t.replace(QLatin1Char('\n'), QStringLiteral("; "));
    return t;
}

// The error of a step, with the texts of the boxes the step showed.
QString conMessaggi(const QString& errore) {
    QStringList parti;
    if (!errore.isEmpty()) parti << errore;
    if (messaggi)
        for (const QString& t : messaggi->raccogli())
            if (!parti.contains(t)) parti << t;
    QStringList righe;
    for (const QString& p : parti) righe << suUnaRiga(p);
    return righe.join(QStringLiteral("; "));
}

void dimenticaMessaggi() {
    if (messaggi) messaggi->raccogli();
}

// What the action that ran left out, besides the boxes it showed.
QStringList avvisiAzione;

xml::Node figlio(const xml::Node& azione, const char* nome) { return azione.selectSingleNode(QString::fromLatin1(nome)); }

// A truth value as the request writes it: "true"/"false", "1"/"0".
bool vero(const QString& testo) {
    const QString t = testo.trimmed().toLower();
    if (t == QStringLiteral("true") || t == QStringLiteral("1")) return true;
    if (t == QStringLiteral("false") || t == QStringLiteral("0")) return false;
    throw vb::Errore(vb::err::TipoNonCorrispondente);
}

}  // namespace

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

xml::Node CaricaRichiesta(const QString& percorsoRichiesta, xml::Node& risposta) {
    try {
        xml::Document richiesta;
        const QString schema = win::resolvePath(globali().percorsoProgramma + QStringLiteral("\\sdk\\richiesta.xsd"));
        if (win::fileExists(schema)) {
            xml::SchemaCollection schemi;
            schemi.add(QString(), schema);
            richiesta.setSchemas(schemi);
        }
        if (!richiesta.load(percorsoRichiesta)) {
            risposta.setAttribute(QStringLiteral("stato"), "0");
            risposta.setAttribute(QStringLiteral("errore"), richiesta.parseError().reason);
            return xml::Node();
        }
        return richiesta.documentElement();
    } catch (const vb::Errore& e) {
        risposta.setAttribute(QStringLiteral("stato"), "0");
        risposta.setAttribute(QStringLiteral("errore"), e.description());
        return xml::Node();
    }
}

void EseguiImportazione(const xml::Node& azione, xml::Node& esito) {
    Globali& g = globali();
    com::ObjectPtr importazione = OggettoPratica::Crea(QStringLiteral("Ventrapo3.Pratica"));
    importazione->set(QStringLiteral("Schema"), vb::Variant(g.percorsoProgramma + QStringLiteral("\\lib\\u3t.xsd")));
    const QString software = azione.parentNode().getAttribute(QStringLiteral("software"));
    if (software.isNull()) throw vb::Errore(vb::err::UsoNonValidoDiNull);
    importazione->set(QStringLiteral("Produttore"), vb::Variant(software));

    const xml::Node codice = figlio(azione, "codiceZelvo");
    const QString C = codice.isNull() ? QString() : codice.text();
    importazione->set(QStringLiteral("codiceZelvo"), vb::Variant(C));
    const xml::Node forma = figlio(azione, "formaGiuridica");
    if (!forma.isNull())
        importazione->set(QStringLiteral("formaGiuridica"), vb::Variant(forma.text() == QStringLiteral("DI") ? QString() : forma.text()));

    const xml::Node file = figlio(azione, "pathU3t");
    if (!file.isNull()) {
        // The import's question about a different specification version is
        // asked before the transaction opens.
        com::Args domanda{Componenti::databaseComeArgomento(), vb::Variant(file.text())};
        importazione->call(QStringLiteral("ChiediVersione"), domanda);
        Componenti::riprendiDatabase(domanda[0]);
    }
    // The deletion of the filing it replaces and the import are one
    // transaction: a failed import keeps the old filing.
    long nuova = 0;
    {
        dati::Transazione transazione;
        QString modello;
        const long esistente = commonDB::LeggiPraticaDaCodice(C, modello);
        if (esistente > 0) {
            com::ObjectPtr vecchia = OggettoPratica::ApriPratica(esistente);
            const xml::Node sovrascrittura = figlio(azione, "sovrascrittura");
            if (!sovrascrittura.isNull() && vero(sovrascrittura.text()) &&
                vecchia->get(QStringLiteral("Stato"), {vb::Variant(g.idPostazione), vb::Variant(g.fileINI)}).toLong() < 110)
                commonDB::EliminaPratica(g.dbZelvo, esistente, true);
        }
        if (file.isNull()) {
            // Nothing to import: the filing it would replace stays too.
            esito.setAttribute(QStringLiteral("errore"), QStringLiteral("Nessun file da importare è stato indicato (pathU3t)."));
            return;
        }
        com::Args args{Componenti::databaseComeArgomento(), vb::Variant(g.percorsoProgramma), vb::Variant(file.text())};
        nuova = importazione->call(QStringLiteral("Importa"), args).toLong();
        Componenti::riprendiDatabase(args[0]);
        if (nuova < 1) {
            transazione.annulla();
            esito.setAttribute(QStringLiteral("errore"), importazione->get(QStringLiteral("messaggioErrore")).toText());
            return;
        }
        transazione.conferma();
    }
    OggettoPratica::ApriPratica(nuova);
    GestioneRiquadri::CreaListaRiquadriPratica(nuova, QStringLiteral("I"));
    esito.setAttribute(QStringLiteral("stato"), "1");
    auto parametro = [&esito](const QString& nome, const QString& valore) {
        xml::Node p = esito.appendChild(nuovoElemento(QStringLiteral("parametro")));
        p.setAttribute(QStringLiteral("nome"), nome);
        p.setText(valore);
    };
    parametro(QStringLiteral("codiceZelvoRichiesto"), C);
    parametro(QStringLiteral("codiceZelvoAssegnato"), importazione->get(QStringLiteral("codiceZelvo")).toText());
    // What the import left out (refused attachments, skipped values).
    avvisiAzione = OggettoPratica::AvvisiImportazione(importazione);
}

void EseguiEsportazione(const xml::Node& azione, xml::Node& esito) {
    Globali& g = globali();
    QString messaggio;
    auto impostato = [&messaggio] { return !vb::trim(messaggio).isEmpty(); };
    const xml::Node codice = figlio(azione, "codiceZelvo");
    long id = 0;
    if (codice.isNull()) {
        messaggio = QStringLiteral("Codice Zelvo non indicato.");
    } else {
        QString modello;
        id = commonDB::LeggiPraticaDaCodice(codice.text(), modello);
        if (id == 0)
            messaggio = QStringLiteral("Nessuna pratica è identificata dal codice ") + codice.text() + QStringLiteral(" nella base di dati '") +
                        g.percorsoDB + QStringLiteral("'.");
    }
    QString cartella;
    if (!impostato()) {
        const xml::Node file = figlio(azione, "pathU3t");
        if (file.isNull())
            messaggio = QStringLiteral("Nessun percorso di esportazione è stato indicato.");
        else
            cartella = file.text();
    }
    bool sovrascrivi = false;
    if (!impostato()) {
        const xml::Node s = figlio(azione, "sovrascrittura");
        if (s.isNull())
            messaggio = QStringLiteral("Non è stata indicata la modalità di sovrascrittura.");
        else
            sovrascrivi = vero(s.text());
    }
    if (!impostato()) {
        com::ObjectPtr p = OggettoPratica::ApriPratica(id);
        if (!puntiDiIngresso().esportaPratica)
            throw vb::Errore(vb::err::ChiamataNonValida, QStringLiteral("L'esportazione delle pratiche non è disponibile."));
        puntiDiIngresso().esportaPratica(p, cartella, sovrascrivi, messaggio, false);
        if (messaggio.isEmpty()) {
            esito.setAttribute(QStringLiteral("stato"), "1");
            return;
        }
    }
    esito.setAttribute(QStringLiteral("errore"), messaggio);
}

void EseguiRichiesta(xml::Node& radice, xml::Node& risposta) {
    for (const xml::Node& n : radice.childNodes())
        if (n.nodeType() != xml::NODE_ELEMENT) radice.removeChild(n);
    for (const xml::Node& azione : radice.childNodes()) {
        xml::Node esito = risposta.appendChild(nuovoElemento(QStringLiteral("azione")));
        const QString id = azione.getAttribute(QStringLiteral("id"));
        esito.setAttribute(QStringLiteral("id"), id.isNull() ? QString() : id);
        esito.setAttribute(QStringLiteral("stato"), "0");
        esito.setAttribute(QStringLiteral("errore"), "");
        dimenticaMessaggi();
        avvisiAzione.clear();
        try {
            if (azione.nodeName() == QStringLiteral("importazione"))
                EseguiImportazione(azione, esito);
            else if (azione.nodeName() == QStringLiteral("esportazione"))
                EseguiEsportazione(azione, esito);
            else
                esito.setAttribute(QStringLiteral("errore"), kNonSupportata);
        } catch (const vb::Errore& e) {
            // An unexpected failure of one action is its answer; the next action runs.
            esito.setAttribute(QStringLiteral("stato"), "0");
            esito.setAttribute(QStringLiteral("errore"), vb::testoErrore(e));
        } catch (const Tesko::FineProgramma&) {
            // A fatal-error box ends the action, not the run: its text is the answer.
            esito.setAttribute(QStringLiteral("stato"), "0");
            esito.setAttribute(QStringLiteral("errore"), conMessaggi(QString()));
        } catch (const std::exception& e) {
            esito.setAttribute(QStringLiteral("stato"), "0");
            esito.setAttribute(QStringLiteral("errore"), QString::fromLocal8Bit(e.what()));
        }
        if (esito.getAttribute(QStringLiteral("stato")) == QStringLiteral("0") && !esito.getAttribute(QStringLiteral("errore")).isEmpty()) {
            esito.setAttribute(QStringLiteral("errore"), conMessaggi(esito.getAttribute(QStringLiteral("errore"))));
        } else if (esito.getAttribute(QStringLiteral("stato")) == QStringLiteral("1")) {
            // A done action that left something out says what: the import's
            // notices and the boxes answered on the way (an export that went
            // on without its attachments).
            QStringList avvisi = avvisiAzione;
            if (messaggi)
                for (const QString& t : messaggi->raccogli())
                    if (!avvisi.contains(t)) avvisi << t;
            if (!avvisi.isEmpty()) {
                for (QString& a : avvisi) a = suUnaRiga(a);
                esito.setAttribute(QStringLiteral("avvisi"), avvisi.join(QStringLiteral("; ")));
            }
        }
    }
}

void EseguiRichiestaSilenziosa(const QStringList& args) {
    Globali& g = globali();
    auto servizio = std::make_shared<MessaggiSilenziosi>();
    messaggi = servizio.get();
    ui::setMessageBoxService(servizio);
    ui::setDialogService(std::make_shared<ui::SilentDialogService>());
    // A fatal-error box during the run must not end the process before the
    // response is written: the box is answered in the response and the run
    // goes on (the database is closed at its end).
    Tesko::ServiziProgramma servizi = Tesko::serviziProgramma();
    servizi.TerminaProgramma = [] {};
    const Tesko::ServiziProgramma precedenti = Tesko::impostaServiziProgramma(servizi);

    const QString percorsoRichiesta = args.value(1);
    const QString percorsoRisposta =
        QFileInfo(QDir::current(), args.value(2).isEmpty() ? QStringLiteral("risposta.xml") : args.value(2)).absoluteFilePath();
    const QString richiestaLocale = QFileInfo(QDir::current(), percorsoRichiesta).absoluteFilePath();

    xml::Document documento;
    xml::Node risposta = CreaRisposta(documento, percorsoRichiesta);
    xml::Node radice = CaricaRichiesta(richiestaLocale, risposta);
    if (radice.isNull()) {
        // The parser's reason stays beside the refusal.
        const QString motivo = suUnaRiga(risposta.getAttribute(QStringLiteral("errore"))).trimmed();
        risposta.setAttribute(QStringLiteral("stato"), "0");
        risposta.setAttribute(QStringLiteral("errore"), QStringLiteral("File di richiesta non valido.") +
                                                             (motivo.isEmpty() ? QString() : QStringLiteral(" ") + motivo));
    } else {
        dimenticaMessaggi();
        QString messaggio;
        try {
            // Tools missing from LIB do not stop the request: the actions need none.
            QString avvisi;
            messaggio = ConnessioneBaseDati::PreparaAmbiente(ConnessioneBaseDati::kSilenzioso, &avvisi);
            if (!avvisi.isEmpty()) qCInfo(lcSilenzioso).noquote() << suUnaRiga(avvisi);
        } catch (const vb::Errore& e) {
            messaggio = vb::testoErrore(e);
            if (!g.dbZelvo) messaggio = conMessaggi(messaggio);
        } catch (const Tesko::FineProgramma&) {
            messaggio = conMessaggi(QString());
        } catch (const std::exception& e) {
            messaggio = QString::fromLocal8Bit(e.what());
        }
        if (!messaggio.isEmpty() || !g.dbZelvo) {
            risposta.setAttribute(QStringLiteral("stato"), "0");
            risposta.setAttribute(QStringLiteral("errore"), conMessaggi(suUnaRiga(messaggio)));
        } else {
            EseguiRichiesta(radice, risposta);
            ConnessioneBaseDati::ChiudiBaseDati(false);
        }
    }
    try {
        documento.save(percorsoRisposta);
    } catch (const vb::Errore& e) {
        qCWarning(lcSilenzioso).noquote() << "la risposta non può essere scritta in" << percorsoRisposta << ":" << e.description();
    }
    Tesko::impostaServiziProgramma(precedenti);
    messaggi = nullptr;
}

}  // namespace ModalitaSilenziosa
