/*
 * Wraps one grid panel of a form window in callbacks and handlers that prepare, empty and store
 * the detail laid over it, and that tell its edits from those of the rest of the form. dichiara
 * must come first, as the other methods reach the panel and the window's controls through what it
 * stores; collega then hooks the controls' events. Two flags live for one click of the save
 * button, while modificato and altreModifiche last across clicks. The handlers capture this
 * component's address, so it has to stay in place as long as the window's controls can fire.
 */
#include "desktop/framework/DettaglioCollaboratori.h"

#include "core/common/Globali.h"
#include "core/common/commonFlexGrid.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/SceltaPersone.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIEsiti.h"

#include <utility>

DettaglioCollaboratori::DettaglioCollaboratori(FormModulo& finestra, bool& erroreControlli)
    : finestra_(finestra), erroreControlli_(erroreControlli) {}

// The panel is found by address, not by content, so p must be the element inside the window's list
// and not a copy; otherwise indice_ stays -1 and doppioClic has no valid index to open. The list
// must not be reallocated afterwards, since p_ keeps pointing into it.
void DettaglioCollaboratori::dichiara(PannelloGriglia& p, Dichiarazione d) {
    d_ = std::move(d);
    p_ = &p;
    const auto& griglie = finestra_.pannelliGriglia();
    for (size_t i = 0; i < griglie.size(); ++i)
        if (&griglie[i] == &p) indice_ = static_cast<int>(i);
    p.dettaglioSovrapposto = true;
    p.apriDettaglio = d_.apri;
    // With no check declared every row passes. A refusal is noted because the window's check has
    // already told the user, and the save click must not add its own warning.
    p.controlloRiga = [this] {
        if (!d_.controllo || d_.controllo()) return true;
        rifiutato_ = true;
        return false;
    };
    p.presetAggiungi = [this] { aperto(true); };
    p.dopoOk = [this] { salvato(); };
    p.dopoChiusuraDettaglio = [this] { chiuso(); };
}

void DettaglioCollaboratori::collega() {
    PannelloGriglia& p = *p_;
    // "Salva dettaglio" pressed: a row that passed its check and was not
    // written tells so.
    auto salva = p.pulsanti.Salva->onClick;
    // The handler found here is copied and run inside the new one, between the clearing of the
    // flags and their test, so they speak of this click alone. Calling collega twice would nest
    // the wrappers and repeat the warning.
    p.pulsanti.Salva->onClick = [this, salva] {
        rifiutato_ = false;
        scritto_ = false;
        if (salva) salva();
        if (rifiutato_ || scritto_) return;
        funzioniGUI::avvisoControllo(QStringLiteral("Si è verificato un problema nel salvataggio dei dati.\rPotrebbero "
                                                    "essere presenti caratteri non accettabili: si prega di verificare "
                                                    "il contenuto di ogni campo."),
                                     QStringLiteral("Errore di formato"));
    };
    dopoGestore(d_.apri->onClick, [this] {
        // isHidden looks at the frame's own state, where isVisible would also be false whenever a
        // parent is not shown.
        if (p_->modalita == 2 && !p_->dettaglio->isHidden()) aperto(false);
    });
    dopoGestore(p.griglia->onSelChange, [this] { selezionato(); });

    // What a collaborator's store asks to save as well: the form row, the
    // other grid panels, the cleared panels, the imported notes.
    auto altre = [this] {
        if (!finestra_.caricamentoInCorso) altreModifiche = true;
    };
    for (const InfoControl& b : finestra_.legamiModulo()) aCambio(b.controllo, altre);
    for (const PannelloGriglia& g : finestra_.pannelliGriglia()) {
        // The panel's own boxes are left out here, or editing a collaborator would raise the
        // question about other changed panels; they set modificato further down.
        if (&g == p_) continue;
        for (const InfoControl& b : g.infoControl) aCambio(b.controllo, altre);
        if (d_.cancellaContaComeModifica && g.pulsanti.Cancella) dopoGestore(g.pulsanti.Cancella->onClick, altre);
    }
    for (ui::CommandButton* b : finestra_.cmdCancellaRiquadro.items()) dopoGestore(b->onClick, altre);
    for (ui::Label* l : finestra_.lblNote.items()) dopoGestore(l->onClick, altre);

    // The collaborator's own edits.
    for (const InfoControl& b : p.infoControl) {
        if (b.controllo == p.chiavePadre) continue;
        aCambio(b.controllo, [this] {
            if (!finestra_.caricamentoInCorso) modificato = true;
        });
    }
}

void DettaglioCollaboratori::azzera() {
    altreModifiche = false;
    modificato = false;
    d_.apri->setEnabled(false);
}

// On the heading row, an empty grid or a row marked deleted nothing changes, and idSelezionato
// keeps its former value. The key is read from column 1: " 42 " gives 42, while text that is not a
// number gives 0, the value of a new row.
void DettaglioCollaboratori::selezionato() {
    ui::FlexGrid& g = *p_->griglia;
    if (g.rows() < 2 || g.row() < 1 || commonFlexGrid::FG_RigaEliminata(g, g.row())) return;
    idSelezionato = g.textMatrix(g.row(), 1).trimmed().toLong();
    // Held until the method returns, so that writing the country box does not count as an edit of
    // the collaborator.
    CaricamentoModulo quieto(finestra_.caricamentoInCorso);
    d_.statoResidenza->setText(QStringLiteral("I"));
}

void DettaglioCollaboratori::aperto(bool nuovo, bool doppioClic) {
    if (d_.allApertura) d_.allApertura(doppioClic);
    if (ui::CommandButton* svuota = finestra_.cmdCancellaRiquadro.find(p_->riquadro)) svuota->setVisible(false);
    for (ui::CommandButton* b : d_.cerca) b->setEnabled(true);
    SceltaPersone::CaricaListaPersone(*d_.persone, 0);
    if (nuovo) {
        idSelezionato = 0;
        CaricamentoModulo quieto(finestra_.caricamentoInCorso);
        d_.statoResidenza->setText(QStringLiteral("I"));
    } else {
        selezionato();
        p_->pulsanti.Annulla->setEnabled(true);
    }
}

// Opening may not succeed, so the detail is prepared only once it is really showing. This is the
// one path that tells allApertura of a double click.
void DettaglioCollaboratori::doppioClic() {
    ui::FlexGrid& g = *p_->griglia;
    if (g.row() < 1 || g.row() >= g.rows() || commonFlexGrid::FG_RigaEliminata(g, g.row())) return;
    finestra_.ApriDettaglio(indice_);
    if (p_->modalita == 2 && !p_->dettaglio->isHidden()) aperto(false, true);
}

void DettaglioCollaboratori::chiuso() {
    // Runs while the boxes still hold the collaborator's values; they are emptied last.
    if (d_.allaChiusura) d_.allaChiusura();
    d_.apri->setEnabled(false);
    ui::CommandButton* svuota = finestra_.cmdCancellaRiquadro.find(p_->riquadro);
    if (svuota && !globali().praticaNonModificabile) svuota->setVisible(true);
    CaricamentoModulo quieto(finestra_.caricamentoInCorso);
    funzioniGUI::SvuotaControlliFigliGUI(finestra_, *p_->dettaglio);
}

void DettaglioCollaboratori::salvato() {
    // Set before the early return below, so that a row written during a save of the whole window
    // is not reported as unwritten.
    scritto_ = true;
    modificato = false;
    if (finestra_.salvataggioInCorso()) return;
    bool salvato = false;
    // Queued deletions raise the question even when altreModifiche is false. After a No the flag
    // stays set, so the next stored collaborator asks again unless azzera has run in between.
    if (altreModifiche || !finestra_.cancellazioniInSospeso.isEmpty()) {
        if (ui::msgBox(QStringLiteral("Ci sono altri Riquadri modificati. Desideri salvarli?"), ui::vbYesNo,
                       QStringLiteral("Salvataggio dati Collaboratore")) == ui::vbYes) {
            salvato = finestra_.SalvaModulo();
            erroreControlli_ = !salvato;
        } else {
            ui::msgBox(QStringLiteral("I Risultati della validazione potrebbero non rispecchiare la realtà del "
                                      "modello!\rSe desideri una validazione attendibile devi salvare tutti i dati del "
                                      "Modello."),
                       ui::vbInformation);
        }
    } else if (d_.salvaSenzaAltreModifiche) {
        salvato = finestra_.SalvaModulo();
        erroreControlli_ = !salvato;
    } else {
        // Only the collaborator was edited, and he is stored: the form row has
        // nothing to save, which counts as a save that failed.
        erroreControlli_ = true;
        finestra_.datiModificati = false;
        finestra_.AbilitaApplicaAnnulla();
    }
    // salvato is still false after a No, after a failed save and when there was nothing else to
    // save; in these cases the panel is validated by itself. Example: Yes with SalvaModulo
    // returning true clears erroreControlli_ and skips this step, while false sets the flag and
    // comes here.
    if (!salvato && finestra_.ChkValidazione->value() == ui::vbChecked)
        funzioniGUI::ValidaRiquadroGriglia(globali().idPraticaCorrente, finestra_.idModulo,
                                           finestra_.identita().codiceModulo, p_->riquadro, riquadriModulo(), finestra_,
                                           *p_->griglia, d_.schede);
}
