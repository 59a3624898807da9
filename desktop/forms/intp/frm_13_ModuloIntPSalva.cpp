// The INT P single page's save: the clean-up and checks before the row is
// written, the sections' own checks and presets around the skeleton's row
// commands, the AC collaborator's detail, "A&nnulla".

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/framework/GestoriEventi.h"

// ---- Checks before the row is written ---------------------------------------------

// The two "Altre informazioni" normalised; the tax code of the company or
// body of panel AC; the provinces of panels 1 and 2 against their lists; the
// open family member's birth place and tax code; the municipalities of the
// domicile and of birth; the tax code of panel 1. The first refusal stops
// the save.
bool frm_13_ModuloIntP::ControlliSalvataggio() {
    erroreControlli = false;
    normalizzaTesti({26, 58});
    if (!commonCodiceFiscale::verificaCodiceFiscale(txt(11).text())) {
        avviso(QStringLiteral("Codice fiscale errato."), ui::vbExclamation, QString::fromUtf8(kTitoloAC));
        txt(11).setText(QString());
        mostraScheda(*SSTab1, 3);
        erroreControlli = true;
        return false;
    }
    erroreControlli = !provinciaRiquadro(0, "Riq. 1 / DATI ANAGRAFICI") ||
                      !provinciaRiquadro(1, "Riq. 2/ INDIRIZZO DELLA SEDE") || !luogoArtigianoAperto() ||
                      !controlloArtigianoAperto() || !luoghiRiquadro1e2() || !controlloCodiceFiscale1(-1);
    return !erroreControlli;
}

bool frm_13_ModuloIntP::luogoArtigianoAperto() {
    PannelloGriglia* p = pannelloArtigiani();
    if (!p || !p->pulsanti.Salva->enabled()) return true;
    const Persona& a = ruoli.artigiano;
    return commonControlloInput::VerificaComune(a.statoNascita, *a.provinciaNascita, *a.comuneNascita,
                                                SSTab1->tabCaption(ruoli.schedaArtigiani));
}

bool frm_13_ModuloIntP::luoghiRiquadro1e2() {
    for (ui::TextBox* comune : {ruoli.domicilio.comune, ruoli.persona.comuneNascita})
        for (const BloccoIndirizzo& b : indirizzi)
            if (b.comune == comune && !controllaIndirizzo(b)) return false;
    return true;
}

bool frm_13_ModuloIntP::SalvaPerChiusura() {
    const QString scheda = SSTab1->tabCaption(0);
    const Persona& p = ruoli.persona;
    const Indirizzo& d = ruoli.domicilio;
    const bool nascita = commonControlloInput::VerificaComune(p.statoNascita, *p.provinciaNascita, *p.comuneNascita, scheda);
    const bool domicilio = commonControlloInput::VerificaComune(d.stato, *d.provincia, *d.comune, scheda);
    return nascita && domicilio && SalvaModulo();
}

bool frm_13_ModuloIntP::provinciaRiquadro(int indice, const char* titolo) {
    if (provinciaCoerente(txtPrv(indice), CmbPrv(indice))) return true;
    avviso(QStringLiteral("Codice Provincia non corretto!"), ui::vbExclamation, QString::fromUtf8(titolo));
    mostraScheda(*SSTab1, 0);
    return false;
}

// ---- The sections' steps around the skeleton's row commands -----------------------------

void frm_13_ModuloIntP::callbackGriglie() {
    // The collaborator's tax code is checked before his places.
    callbackSezioniComuni(false);
    if (PannelloGriglia* p = pannello(QStringLiteral("AB"))) {
        p->controlloRiga = [this] {
            return rigaProvinciaCoerente(txtPrv(2), CmbPrv(2), "Riq. AB/ DATI ARTIGIANI", ruoli.schedaArtigiani) &&
                   luogoArtigianoCoerente();
        };
        // A stored family member leaves an empty detail.
        p->dopoOk = [this] {
            CaricamentoModulo quieto(caricamentoInCorso);
            funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(8));
        };
    }
}

// Steps that follow the skeleton's own handlers of the grids and buttons
// (connected at the first load), chained once after them.
void frm_13_ModuloIntP::collegaDopoSkeleton() {
    if (dopoSkeleton_) return;
    dopoSkeleton_ = true;
    collegaSezioniComuni();
}

void frm_13_ModuloIntP::apreCollaboratore() {
    apreDettaglioAC();
    cmdNormalizza(1).setVisible(globali().normalizzatorePresente);
    CaricamentoModulo quieto(caricamentoInCorso);
    if (txtStato(8).text().isEmpty()) txtStato(8).setText(QStringLiteral("I"));
}

void frm_13_ModuloIntP::chiusoCollaboratore() {
    chiusoDettaglioAC();
    regolaFrameAC();
}

// ---- A&nnulla ---------------------------------------------------------------------------

// The subject's frames and panel 2 are emptied before the row is read again;
// a form with neither a person nor a company shows only the choice.
void frm_13_ModuloIntP::AnnullaModifiche() {
    anagraficaDaAggiornare = false;
    {
        CaricamentoModulo quieto(caricamentoInCorso);
        for (int f : {1, 3, 0}) funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(f));
    }
    FormModulo::AnnullaModifiche();
    if (!Opt(0).value() && !Opt(1).value()) senzaSoggetto(true);
}
