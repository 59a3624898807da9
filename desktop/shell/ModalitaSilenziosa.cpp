#include "desktop/shell/ModalitaSilenziosa.h"

#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/data/Tesko.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "desktop/shell/Componenti.h"
#include "core/data/commonDB.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/richiesta/RichiestaSilenziosa.h"
#include "platform/com/Registro.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcSilenzioso, "zelvo.silenzioso")

namespace ModalitaSilenziosa {

using RichiestaSilenziosa::Figlio;
using RichiestaSilenziosa::NuovoElemento;
using RichiestaSilenziosa::Vero;

void EseguiImportazione(const xml::Node& azione, xml::Node& esito, QStringList& avvisi) {
    Globali& g = globali();
    com::ObjectPtr importazione = OggettoPratica::Crea(QStringLiteral("Ventrapo3.Pratica"));
    importazione->set(QStringLiteral("Schema"), vb::Variant(g.percorsoProgramma + QStringLiteral("\\lib\\u3t.xsd")));
    const QString software = azione.parentNode().getAttribute(QStringLiteral("software"));
    if (software.isNull()) throw vb::Errore(vb::err::UsoNonValidoDiNull);
    importazione->set(QStringLiteral("Produttore"), vb::Variant(software));

    const xml::Node codice = Figlio(azione, "codiceZelvo");
    const QString C = codice.isNull() ? QString() : codice.text();
    importazione->set(QStringLiteral("codiceZelvo"), vb::Variant(C));
    const xml::Node forma = Figlio(azione, "formaGiuridica");
    if (!forma.isNull())
        importazione->set(QStringLiteral("formaGiuridica"), vb::Variant(forma.text() == QStringLiteral("DI") ? QString() : forma.text()));

    const xml::Node file = Figlio(azione, "pathU3t");
    if (!file.isNull()) {
        // The import's question about a different specification version is
        // asked before the transaction opens.
        com::Args domanda{Componenti::databaseComeArgomento(), vb::Variant(file.text())};
        importazione->call(QStringLiteral("ChiediVersione"), domanda);
        Componenti::riprendiDatabase(domanda[0]);
    }
    // The deletion of the filing it replaces, the import and the panel lists
    // of its forms are one transaction: a failed import keeps the old filing,
    // and a stop at any moment leaves the old filing or the whole new one.
    long nuova = 0;
    {
        MessaggiTrattenuti trattenuti;
        dati::Transazione transazione;
        QString modello;
        const long esistente = commonDB::LeggiPraticaDaCodice(C, modello);
        if (esistente > 0) {
            com::ObjectPtr vecchia = OggettoPratica::ApriPratica(esistente);
            const xml::Node sovrascrittura = Figlio(azione, "sovrascrittura");
            if (!sovrascrittura.isNull() && Vero(sovrascrittura.text()) &&
                vecchia->get(QStringLiteral("Stato"), {vb::Variant(g.idPostazione), vb::Variant(g.fileINI)}).toLong() < 110) {
                // Under its lock (asked with the deletion's first statement):
                // a filing open on a workstation is neither deleted nor
                // replaced, and the answer says who holds it. The new filing
                // takes the code of the one it replaces, or nothing is done.
                QString rifiuto;
                if (!commonDB::EliminaPratica(g.dbZelvo, esistente, true, &rifiuto)) {
                    transazione.annulla();
                    esito.setAttribute(QStringLiteral("errore"), !rifiuto.isEmpty() ? rifiuto
                                                                                    : QStringLiteral("La pratica ") + C +
                                                                                          QStringLiteral(" non può essere eliminata."));
                    return;
                }
                commonChiavi::mantieniCodicePratica(*g.dbZelvo, C);
            }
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
        OggettoPratica::CompletaImportata(nuova);
        transazione.conferma();
    }
    esito.setAttribute(QStringLiteral("stato"), "1");
    auto parametro = [&esito](const QString& nome, const QString& valore) {
        xml::Node p = esito.appendChild(NuovoElemento(QStringLiteral("parametro")));
        p.setAttribute(QStringLiteral("nome"), nome);
        p.setText(valore);
    };
    parametro(QStringLiteral("codiceZelvoRichiesto"), C);
    parametro(QStringLiteral("codiceZelvoAssegnato"), importazione->get(QStringLiteral("codiceZelvo")).toText());
    // What the import left out (refused attachments, skipped values).
    avvisi = OggettoPratica::AvvisiImportazione(importazione);
}

void EseguiEsportazione(const xml::Node& azione, xml::Node& esito, QStringList&) {
    QString messaggio;
    auto impostato = [&messaggio] { return !vb::trim(messaggio).isEmpty(); };
    const xml::Node codice = Figlio(azione, "codiceZelvo");
    long id = 0;
    if (codice.isNull()) {
        messaggio = QStringLiteral("Codice Zelvo non indicato.");
    } else {
        QString modello;
        id = commonDB::LeggiPraticaDaCodice(codice.text(), modello);
        if (id == 0)
            messaggio = QStringLiteral("Nessuna pratica è identificata dal codice ") + codice.text() + QStringLiteral(" nella base di dati '") +
                        ConnessioneBaseDati::nomeBaseDati() + QStringLiteral("'.");
    }
    QString cartella;
    if (!impostato()) {
        const xml::Node file = Figlio(azione, "pathU3t");
        if (file.isNull())
            messaggio = QStringLiteral("Nessun percorso di esportazione è stato indicato.");
        else
            cartella = file.text();
    }
    bool sovrascrivi = false;
    if (!impostato()) {
        const xml::Node s = Figlio(azione, "sovrascrittura");
        if (s.isNull())
            messaggio = QStringLiteral("Non è stata indicata la modalità di sovrascrittura.");
        else
            sovrascrivi = Vero(s.text());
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

void EseguiRichiestaSilenziosa(const QStringList& args) {
    Globali& g = globali();
    auto servizio = std::make_shared<RichiestaSilenziosa::MessaggiSilenziosi>();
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
    xml::Node risposta = RichiestaSilenziosa::CreaRisposta(documento, percorsoRichiesta);
    const QString schema = win::resolvePath(g.percorsoProgramma + QStringLiteral("\\sdk\\richiesta.xsd"));
    xml::Node radice = RichiestaSilenziosa::CaricaRichiesta(richiestaLocale, win::fileExists(schema) ? schema : QString(), risposta);
    if (!radice.isNull()) {
        // The texts of the boxes of the start are not an action's.
        servizio->raccogli();
        const auto conMessaggi = [&servizio](const QString& errore) {
            QStringList parti;
            if (!errore.isEmpty()) parti << errore;
            for (const QString& t : servizio->raccogli())
                if (!parti.contains(t)) parti << t;
            for (QString& p : parti) p = RichiestaSilenziosa::SuUnaRiga(p);
            return parti.join(QStringLiteral("; "));
        };
        // The first action begins with the look-up of its filing by code:
        // read with the open's own reads.
        for (const xml::Node& azione : radice.childNodes()) {
            if (azione.nodeType() != xml::NODE_ELEMENT) continue;
            const xml::Node codice = Figlio(azione, "codiceZelvo");
            if ((azione.nodeName() == QStringLiteral("importazione") || azione.nodeName() == QStringLiteral("esportazione")) &&
                !codice.isNull())
                ConnessioneBaseDati::LeggiAncheAllApertura({commonDB::letturaPraticaDaCodice(codice.text())});
            break;
        }
        QString messaggio;
        try {
            // Tools missing from LIB do not stop the request: the actions need none.
            QString avvisi;
            messaggio = ConnessioneBaseDati::PreparaAmbiente(ConnessioneBaseDati::kSilenzioso, &avvisi);
            if (!avvisi.isEmpty()) qCInfo(lcSilenzioso).noquote() << RichiestaSilenziosa::SuUnaRiga(avvisi);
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
            risposta.setAttribute(QStringLiteral("errore"), conMessaggi(RichiestaSilenziosa::SuUnaRiga(messaggio)));
        } else {
            // Each action of the request is an action of the user's: what
            // other workstations wrote before it began is read, as between
            // two actions in the windows (the first follows the open, which
            // looked already).
            bool prima = true;
            const auto comeAzione = [&prima](void (*esegui)(const xml::Node&, xml::Node&, QStringList&)) {
                return [esegui, &prima](const xml::Node& azione, xml::Node& esito, QStringList& avvisi) {
                    if (!std::exchange(prima, false)) dao::beginAction();
                    esegui(azione, esito, avvisi);
                };
            };
            RichiestaSilenziosa::EseguiRichiesta(radice, risposta, {comeAzione(EseguiImportazione), comeAzione(EseguiEsportazione)},
                                                 servizio.get());
            ConnessioneBaseDati::ChiudiBaseDati(false);
        }
    }
    try {
        documento.save(percorsoRisposta);
    } catch (const vb::Errore& e) {
        qCWarning(lcSilenzioso).noquote() << "la risposta non può essere scritta in" << percorsoRisposta << ":" << e.description();
    }
    Tesko::impostaServiziProgramma(precedenti);
}

}  // namespace ModalitaSilenziosa
