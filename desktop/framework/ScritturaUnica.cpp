/*
 * Runs the caller's write inside one transaction and turns every refusal or error caught there
 * into a false result. Such an end is only recorded where it is caught; the nested blocks then
 * close, and the reporting comes after them. A refusal travels as an exception of a type private
 * to this file, unrelated to vb::Errore and std::exception, so handlers for those two in the
 * caller's code let it through.
 */
#include "desktop/framework/ScritturaUnica.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "platform/ui/Form.h"

#include <QList>

#include <memory>
#include <optional>

namespace ScritturaUnica {

namespace {

// The end of a write by rifiuta: its box, or none.
struct Rifiuto {
    std::optional<ui::MessageBoxRequest> messaggio;
};

}  // namespace

Clessidra::Clessidra() { ui::setScreenMousePointer(ui::vbHourglass); }
Clessidra::~Clessidra() { ui::setScreenMousePointer(ui::vbDefault); }

long Scrittura::nuovaChiave(const QString& tabella, const QString& campo) {
    const long chiave = commonChiavi::generaIDTabella(db_, tabella, campo);
    // Keys start at 1; a lower value means that none could be computed, and the empty Rifiuto ends
    // the write without a box.
    if (chiave < 1) throw Rifiuto{};
    return chiave;
}

void Scrittura::rifiuta(const QString& testo, int pulsanti, const QString& titolo) {
    throw Rifiuto{ui::MessageBoxRequest{testo, pulsanti, titolo}};
}

void Scrittura::dopoConferma(std::function<void()> azione) { dopo_.push_back(std::move(azione)); }

bool esegui(const QString& procedura, const std::function<void(Scrittura&)>& scrivi) {
    Scrittura s(*globali().dbZelvo);
    std::optional<Rifiuto> rifiuto;
    std::optional<vb::Errore> errore;
    {
        // The nesting fixes the order of closing: the transaction first, then the hourglass, then
        // the held messages.
        MessaggiTrattenuti trattenuti;
        {
            Clessidra clessidra;
            try {
                // A write of the filing in hand, under its lock.
                dati::Transazione t(globali().idPraticaCorrente);
                // An exception here skips conferma, and t is destroyed before the matching handler
                // runs.
                scrivi(s);
                t.conferma();
            } catch (const Rifiuto& r) {
                rifiuto = r;
            } catch (const vb::Errore& e) {
                errore = e;
            } catch (const std::exception& e) {
                errore = vb::Errore(51, QString::fromLocal8Bit(e.what()));
            }
        }
        // The transaction is closed: the boxes held go first.
    }
    if (errore) {
        if (dati::erroreDiRete(*errore)) dati::avvisoDiRete(*errore);
        else segnalaErrore(procedura, *errore);
        return false;
    }
    if (rifiuto) {
        if (rifiuto->messaggio) ui::msgBox(rifiuto->messaggio->prompt, rifiuto->messaggio->buttons, rifiuto->messaggio->title);
        return false;
    }
    // These run outside the try, with the write already committed: an exception from one reaches
    // the caller of esegui and skips the remaining actions.
    for (const std::function<void()>& azione : s.dopo_) azione();
    return true;
}

}  // namespace ScritturaUnica
