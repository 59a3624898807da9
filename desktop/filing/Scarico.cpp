// "&Avvia": the checks before an output, the bodies to notify, the output
// folder, the validation gate and the cover sheet, whose save produces the
// output; and the compatibility of the filing's forms with the current
// specifications, also checked (advising only) when the workbench opens.

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_205_EntiSolvenda.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/validation/Validazione.h"
#include "platform/ui/NestedLoop.h"
#include "platform/vb/Errore.h"

#include <QEventLoop>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

namespace {

const QString kRN = QStringLiteral("\r\n");

// One matching row is enough; how many forms of that code the filing has makes no difference.
bool haModulo(long idPratica, const char* codice) {
    auto rs = globali().dbZelvo->openRecordset(frm_4_GruppoModelliPratiche::sqlModuloDiCodice(),
                                               dao::Params{vb::Variant(idPratica), vb::Variant(QString::fromLatin1(codice))},
                                               dao::dbOpenSnapshot);
    return !rs->eof();
}

}  // namespace

// The two ? marks stand for the filing and then the form's code; whoever runs the statement must
// bind them in this order.
QString frm_4_GruppoModelliPratiche::sqlModuloDiCodice() {
    return QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = ?");
}

// Milliseconds, so 4000 gives four seconds. With 0 or less there is no wait, and a failed
// validation cannot be overridden by the key.
int frm_4_GruppoModelliPratiche::durataAttesaTastoP = 4000;
// When set, it is called in place of the timed wait and can set tastoPPremuto itself, so no event
// loop has to run.
std::function<void(frm_4_GruppoModelliPratiche&)> frm_4_GruppoModelliPratiche::attesaTastoPerProve;

// Each check that fails tells the user and ends the run, and the output folder is not prepared
// until all of them have passed. A return inside the try also skips the closing steps at the end,
// which are reached after the validation or after a reported vb::Errore.
void frm_4_GruppoModelliPratiche::cmdScaricoPratica_Click() {
    Globali& g = globali();
    // The windows opened below handle events, and this window may be destroyed meanwhile. The
    // QPointer then becomes null, so it is tested after such calls before any member is touched.
    QPointer<frm_4_GruppoModelliPratiche> self(this);
    try {
        if (!g.normalizzatorePresente) {
            ui::msgBox(QStringLiteral("Manca il Plugin di Vavavuzidadevev!\rScarico pratica annullato!"), ui::vbCritical,
                       QStringLiteral("cmdScaricoPratica_Click"));
            return;
        }
        if (GestioneRiquadri::EsistonoRiquadriNonEsaminati(g.idPraticaCorrente)) {
            ui::msgBox(QStringLiteral("Impossibile effettuare lo scarico.\rPratica con dati importati: solo la prima volta "
                                      "è\rnecessario aprire il/i modello/i.\rDopo che tutti i modelli sono stati aperti e "
                                      "chiusi\ravrete i dati reali della pratica."),
                       ui::vbExclamation);
            return;
        }
        bool compatibile = true;
        VerificaCompatibilita65(true, compatibile);
        if (!compatibile) return;
        if (!g.configurazioneCompleta) {
            ui::msgBox(QStringLiteral("Configurazione non completa!\rProcedere alla compilazione dei campi obbligatori nel "
                                      "form (5) di configurazione."),
                       ui::vbExclamation);
            return;
        }
        if (codicePratica.isEmpty()) {
            ui::msgBox(QStringLiteral("Codice Zelvo non valido\rScarico pratica annullato!"), ui::vbCritical,
                       QStringLiteral("cmdScaricoPratica_Click"));
            return;
        }
        // Stays false unless the window of the bodies confirms. The inner block destroys that
        // window before the output goes on.
        bool confermati = false;
        {
            frm_205_EntiSolvenda enti;
            enti.OpenForm(praticaInUso, confermati);
        }
        if (!confermati || !self) return;
        // The folder has to be ready before the validation, because ValidaPerScarico deletes the
        // output folder again when the validation fails and is not overridden.
        if (!commonFile::PreparaCartellaDati(codicePratica)) return;
        bool valida = false;
        ValidaPerScarico(praticaInUso, valida);
        if (!self) return;
        if (valida) {
            if (puntiDiIngressoPratica().apriDistinta) {
                // Set before the cover sheet opens, since this window may no longer exist when
                // that call returns.
                registraVersione = true;
                puntiDiIngressoPratica().apriDistinta(praticaInUso, *this);
            } else {
                ui::msgBox(QStringLiteral("La produzione dello scarico della pratica non è disponibile in questa versione."),
                           ui::vbInformation, QStringLiteral("Scarico pratica"));
            }
        }
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("cmdScaricoPratica_Click"), e);
    }
    if (!self) return;
    // With chiusuraInCorso set the window is unloaded instead of having its buttons refreshed;
    // loaded() keeps it from being unloaded twice.
    if (chiusuraInCorso) {
        if (loaded()) unload();
    } else {
        GestioneTastiScarico();
    }
}

// The result starts true and each test can only turn it false. Code F blocks only when the user
// answers no, and only in interactive mode; code Q blocks in both modes. A filing with F and Q
// shows both messages if the user accepts the first, and is still refused.
void frm_4_GruppoModelliPratiche::VerificaCompatibilita65(bool interattivo, bool& risultato) {
    Globali& g = globali();
    risultato = true;
    if (!praticaInUso) return;
    const long id = praticaInUso->Id();
    const QString app = g.nomeApplicazione;
    // The codes tested are not the names the user reads: F is shown as SE, and Q below as S6.
    if (haModulo(id, "F")) {
        const QString testo = QStringLiteral("Il modello SE non è più previsto con le specifiche 6.5, utilizzate da questa "
                                             "versione di ") +
                              app + QStringLiteral(".") + kRN +
                              QStringLiteral("Se si scarica questa pratica, il suo deposito potrebbe essere rifiutato.") + kRN +
                              QStringLiteral("È consigliabile sostituire il modulo SE con il modulo UL, come previsto dalla "
                                             "normativa 6.5.");
        if (!interattivo)
            ui::msgBox(testo);
        else if (ui::msgBox(testo + kRN + kRN + QStringLiteral("Si vuole comunque scaricare questa pratica adesso?"),
                            ui::vbYesNo | ui::vbQuestion, QStringLiteral("Pratica incompatibile 6.5")) != ui::vbYes)
            risultato = false;
    }
    if (risultato && haModulo(id, "Q")) {
        ui::msgBox(QStringLiteral("Il modello S6 non è più previsto con le specifiche 6.5, utilizzate da questa versione di ") +
                   app + QStringLiteral(".") + kRN +
                   QStringLiteral("Se si scarica questa pratica, il suo deposito verrebbe rifiutato.") + kRN +
                   QStringLiteral("Sostituire il modulo S6 con il modulo S, come previsto dalla normativa 6.5."));
        risultato = false;
    }
    // All three conditions must hold. A form S in a filing whose Specifiche() is 640 blocks if
    // HasOldSpefication() is true; with 650 it passes. The mode changes only the message, not the
    // result.
    if (risultato && haModulo(id, "S") && praticaInUso->Specifiche() < 650 && praticaInUso->HasOldSpefication()) {
        if (!interattivo)
            ui::msgBox(QStringLiteral("Il Modello INTS non è più previsto con le specifiche 6.5 e successive, utilizzate da "
                                      "questa versione di ") +
                           app + QStringLiteral(".") + kRN +
                           QStringLiteral("Se si continua, il modello INTS verrà sostituito con il modello S."),
                       ui::vbInformation, app);
        else
            ui::msgBox(QStringLiteral("IMPOSSIBILE SCARICARE LA PRATICA: \ril Modello INTS non è più previsto con le "
                                      "specifiche 6.5 e successive, utilizzate da questa versione di ") +
                           app + QStringLiteral(".") + kRN + QStringLiteral("Il modello INTS dev'essere sostituito con il modello S."),
                       ui::vbInformation, app);
        risultato = false;
    }
}

// Up to a peso of 300 the filing is validated directly, from 301 in the progress window. A direct
// run that completes and finds errors refuses the output at once; a direct run that does not
// complete, or a progress window that does not report success, leads to the wait for "P".
void frm_4_GruppoModelliPratiche::ValidaPerScarico(const PraticaPtr& pratica, bool& risultato) {
    Globali& g = globali();
    risultato = true;
    // Read before the validation, so that a later deletion concerns this folder even if the global
    // path changes while events are handled.
    QString cartella = commonFile::CompletaPercorso(g.percorsoDatiScarico);
    if (!pratica->errore().isEmpty()) ui::msgBox(pratica->errore(), ui::vbCritical, QStringLiteral("Lettura stato pratica"));
    const PuntiDiIngressoPratica& p = puntiDiIngressoPratica();
    const long peso = pratica->peso();
    // Only the entry point this filing needs is required: with a peso of 120 a missing
    // controlliPratica does not matter.
    if ((peso <= 300 && !p.praticaValida) || (peso > 300 && !p.controlliPratica)) {
        // Without the validation engine no output can pass the gate.
        ui::msgBox(QStringLiteral("La validazione della pratica non è disponibile in questa versione."), ui::vbInformation,
                   QStringLiteral("VALIDAZIONE DELLA PRATICA ") + QString::number(g.idPraticaCorrente));
        risultato = false;
        return;
    }
    ui::setScreenMousePointer(ui::vbHourglass);
    txtValidazioneInCorso->setVisible(true);
    txtValidazioneInCorso->raise();
    // Paints the notice at once, as the validation may keep the program busy before the event loop
    // can do it.
    txtValidazioneInCorso->repaint();
    // The run hides the notice itself before it tells its outcome.
    Validazione::stato().avvisoInCorso = txtValidazioneInCorso;
    // Clears the shared pointer on every way out, exceptions included; otherwise it could outlive
    // the label it points to.
    const auto finita = qScopeGuard([] { Validazione::stato().avvisoInCorso = nullptr; });
    bool fallita = false;
    if (peso <= 300) {
        // This early return skips the common clean-up further down, so it restores the pointer and
        // hides the notice itself.
        if (pratica->HasOldSpefication()) {
            ui::msgBox(QStringLiteral("La pratica è con specifiche vecchie e quindi non validabile!"), ui::vbInformation);
            ui::setScreenMousePointer(ui::vbDefault);
            txtValidazioneInCorso->setVisible(false);
            risultato = false;
            return;
        }
        bool esito = true;
        // The return value says whether the run completed, esito whether the filing passed. True
        // with esito false gives a refusal without the wait; false counts as a failure whatever
        // esito holds.
        if (p.praticaValida(pratica, true, esito, true))
            risultato = esito;
        else
            fallita = true;
    } else {
        // Starts false, so a progress window that closes without reporting success counts as a
        // failure.
        bool superata = false;
        p.controlliPratica(pratica->Id(), pratica->CodiceZelvo(), true, false, superata);
        if (superata)
            risultato = true;
        else
            fallita = true;
    }
    txtValidazioneInCorso->setVisible(false);
    ui::setScreenMousePointer(ui::vbDefault);
    if (!fallita) return;

    ui::msgBox(QStringLiteral("Validazione non superata!\rNon è possibile procedere allo scarico dati della pratica"),
               ui::vbCritical, QStringLiteral("VALIDAZIONE DELLA PRATICA ") + QString::number(g.idPraticaCorrente));
    // A short wait in which "P" lets the output go on all the same; the
    // window keeps handling its events meanwhile.
    tastoPPremuto = false;
    // Raised only after tastoPPremuto has been cleared, so a "P" typed before the message was
    // closed does not count.
    attesaTastoP = true;
    if (attesaTastoPerProve) {
        attesaTastoPerProve(*this);
    } else if (durataAttesaTastoP > 0 && !chiusuraInCorso) {
        QEventLoop ciclo;
        ui::NestedLoop annidato;
        // Lets the window's other code end the wait early. The loop is a local object, so the
        // pointer must be null again before this block ends.
        cicloAttesa_ = &ciclo;
        // The loop is also the timer's context: if it is gone before the time is up, the timer has
        // nothing left to call.
        QTimer::singleShot(durataAttesaTastoP, &ciclo, &QEventLoop::quit);
        ciclo.exec();
        cicloAttesa_ = nullptr;
    }
    attesaTastoP = false;
    // With "P" the failed validation is overridden and the folder stays for the cover sheet;
    // without it the folder is deleted and the output refused.
    if (tastoPPremuto) {
        risultato = true;
    } else {
        commonFile::EliminaCartella(cartella, true, false);
        risultato = false;
    }
    tastoPPremuto = false;
}
