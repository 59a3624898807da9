// The INT P appointment window's save: the clean-up and checks before the
// row is written, the sections' own checks and presets around the
// skeleton's row commands, the AC collaborator's detail, "A&nnulla".

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonContenitori.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/framework/GestoriEventi.h"

// ---- Checks before the row is written ---------------------------------------------

bool frm_13_ModuloIntP_nomina::ControlliSalvataggio() {
    erroreControlli = false;
    normalizzaTesti({12, 31, 32, 33, 28, 58, 44});
    // A wrong AC tax code stops the save.
    if (!commonCodiceFiscale::verificaCodiceFiscale(txt(18).text())) {
        avviso(QStringLiteral("Codice fiscale errato."), ui::vbExclamation, QString::fromUtf8(kTitoloAC));
        txt(18).setText(QString());
        mostraScheda(*SSTab, 9);
        erroreControlli = true;
        return false;
    }
    erroreControlli = !controlloTitolareAperto(QStringLiteral("Riq. 6 / CONFERIMENTI, PRESTAZIONI, QUOTE"), 3) ||
                      !controlloArtigianoAperto() || !controlloCodiceFiscale1(0);
    return !erroreControlli;
}

// ---- The sections' steps around the skeleton's row commands -----------------------------

void frm_13_ModuloIntP_nomina::callbackGriglie() {
    callbackSezioniComuni(true);
    if (PannelloGriglia* p = pannello(QStringLiteral("9")))
        p->controlloRiga = [this] {
            return rigaProvinciaCoerente(txtPrv(2), CmbPrv(2), "Riq. 9 / ISCRIZIONI IN ALBI, RUOLI, ecc. DELLA PERSONA",
                                         6);
        };
    // A new other office counts as a change of the window, as its flag is
    // ticked again.
    if (PannelloGriglia* p = pannello(QStringLiteral("7")))
        p->presetAggiungi = [this] {
            chk(6).setValue(ui::vbChecked);
            ImpostaModificato();
        };
    if (PannelloGriglia* p = pannello(QStringLiteral("AA"))) {
        p->controlloRiga = [this] {
            return rigaProvinciaCoerente(txtPrv(3), CmbPrv(3), "Riq. AA / DATI ARTIGIANI", 8) && luogoArtigianoCoerente();
        };
        // A stored family member leaves an empty detail.
        p->dopoOk = [this] {
            CaricamentoModulo quieto(caricamentoInCorso);
            funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(14));
        };
    }
}

// Steps that follow the skeleton's own handlers of the grids and buttons
// (connected at the first load), chained once after them.
void frm_13_ModuloIntP_nomina::collegaDopoSkeleton() {
    if (dopoSkeleton_) return;
    dopoSkeleton_ = true;
    collegaSezioniComuni();
    // "Aggiungi" and "Apri Dettaglio" leave the user in the detail's pick list.
    for (ui::CommandButton* apre : {cmd_AC_Aggiungi, cmdDettagli})
        dopoGestore(apre->onClick, [this] {
            if (Fra(2).visible() && CmbAnagraficaAC->enabled()) funzioniGUI::daiFuoco(*CmbAnagraficaAC);
        });
}

// A collaborator's detail opens over the tab: the declaration's frames and
// the panel's clear button make room; the residence is in Italy; the pick
// list is refilled.
void frm_13_ModuloIntP_nomina::apreCollaboratore() {
    altreModificheAC = datiModificati || !cancellazioniInSospeso.isEmpty();
    cmdCancellaRiquadro(31).setVisible(false);
    Frm(0).setVisible(false);
    Frm(1).setVisible(false);
    cmdNormalizza(1).setVisible(globali().normalizzatorePresente);
    txtStato(9).setText(QStringLiteral("I"));
    for (QWidget* c : std::initializer_list<QWidget*>{&txtPrv(5), &CmbPrv(5), &cmdCerca(6)}) c->setEnabled(true);
    CaricaComboPersone(*CmbAnagraficaAC);
    cmd_AC_Annulla->setEnabled(true);
}

// The detail closed (stored or given up): the declaration is laid out again;
// given up without a declaration, its fields are emptied.
void frm_13_ModuloIntP_nomina::chiusoCollaboratore() {
    {
        CaricamentoModulo quieto(caricamentoInCorso);
        funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(2));
    }
    regolaFrameAC();
    if (SSTab->tab() == 9 && !Opt(4).value() && !Opt(5).value()) senzaDichiarazione();
    cmdCancellaRiquadro(31).setVisible(!globali().praticaNonModificabile);
    cmdDettagli->setEnabled(false);
    dettaglioACModificato = false;
}

// ---- A&nnulla ---------------------------------------------------------------------------

void frm_13_ModuloIntP_nomina::AnnullaModifiche() {
    FormModulo::AnnullaModifiche();
    if (!Opt(0).value() && !Opt(1).value()) senzaSoggetto();
}
