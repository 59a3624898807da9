// The INT P change window's save: the clean-up and checks before the row is
// written, the sections' own checks and presets around the skeleton's row
// commands, the AC collaborator's detail, the squaring of panel 6 on
// "&Chiudi", "A&nnulla".

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/funzioniGUIEsiti.h"
#include "platform/dao/Dao.h"


// ---- Checks before the row is written ---------------------------------------------

bool frm_13_ModuloIntP_modifica::ControlliSalvataggio() {
    erroreControlli = false;
    normalizzaTesti({12, 31, 32, 35, 28, 58, 44});
    // A wrong AC tax code is dropped; the save goes on without it.
    if (SSTab->tabVisible(9) && !commonCodiceFiscale::verificaCodiceFiscale(txt(11).text())) {
        avviso(QStringLiteral("Codice fiscale errato."), ui::vbExclamation, QString::fromUtf8(kTitoloAC));
        txt(11).setText(QString());
        mostraScheda(*SSTab, 9);
    }
    erroreControlli = !controlloTitolareAperto(QStringLiteral("Riq. 6 / CONFERIMENTI"), 3) || !controlloArtigianoAperto() ||
                      !controlliCodiceFiscaleRiquadro1();
    return !erroreControlli;
}

// The tax code of the subject of panel 1: a person's needs the birth date and
// agrees with the personal data, a company's passes the formal check.
bool frm_13_ModuloIntP_modifica::controlliCodiceFiscaleRiquadro1() {
    const bool persona = Opt(0).value();
    const QString codice = persona ? txt(0).text() : Opt(1).value() ? txt(46).text() : QString();
    if (codice.isEmpty()) return true;
    const QString titolo = QStringLiteral("Riq. 1 / DATI ANAGRAFICI");
    bool corretto = false;
    if (persona && Dtp(0).text().isEmpty()) {
        avviso(QStringLiteral("Inserire la data di nascita."), ui::vbExclamation, titolo);
    } else {
        corretto = persona ? commonCodiceFiscale::verificaCFDatiAnagrafici(codice, txt(1).text(), txt(2).text(),
                                                                           dataDi(Dtp(0)), cmb1(0).text(), true)
                           : commonCodiceFiscale::verificaCodiceFiscale(codice);
        if (!corretto) avviso(QStringLiteral("Codice fiscale errato."), ui::vbExclamation, titolo);
    }
    if (!corretto) mostraScheda(*SSTab, 0);
    return corretto;
}

// ---- The sections' steps around the skeleton's row commands -----------------------------

void frm_13_ModuloIntP_modifica::callbackGriglie() {
    callbackSezioniComuni(false);
    if (PannelloGriglia* p = pannello(QStringLiteral("6"))) p->controlloRiga = [this] { return controlloRigaConferimento(); };
    if (PannelloGriglia* p = pannello(QStringLiteral("9"))) p->controlloRiga = [this] { return controlloRigaAlbo(); };
}

// Steps that follow the skeleton's own handlers of the grids and buttons
// (connected at the first load), chained once after them.
void frm_13_ModuloIntP_modifica::collegaDopoSkeleton() {
    if (dopoSkeleton_) return;
    dopoSkeleton_ = true;
    collegaSezioniComuni();
    if (pannello(QStringLiteral("7"))) dopoGestore(Grid(1).onSelChange, [this] { selezioneAltraCarica(); });
}

// The citizenship of the holder: code and combo agree.
bool frm_13_ModuloIntP_modifica::controlloRigaConferimento() {
    if (codiceIncoerente(txtStato(4), cmbStato(4))) {
        avviso(QStringLiteral("Codice Stato inserito non Corretto!"), ui::vbInformation,
               QStringLiteral("Riq. 6 / Conferimenti"));
        mostraScheda(*SSTab, 3);
        erroreControlli = true;
        return false;
    }
    return true;
}

// The province of the register: two letters of the list, or none.
bool frm_13_ModuloIntP_modifica::controlloRigaAlbo() {
    return rigaProvinciaCoerente(txtPrv(2), CmbPrv(2), "Riq. 9 / ISCRIZIONI IN ALBI, RUOLI, ecc. DELLA PERSONA", 6);
}

void frm_13_ModuloIntP_modifica::apreCollaboratore() { apreDettaglioAC(); }

void frm_13_ModuloIntP_modifica::chiusoCollaboratore() {
    chiusoDettaglioAC();
    regolaFrameAC();
}

// Section 7: the date of term or the duration, as the row holds.
void frm_13_ModuloIntP_modifica::selezioneAltraCarica() {
    CaricamentoModulo quieto(caricamentoInCorso);
    if (!Dtp(6).text().isEmpty()) {
        Opt(26).setValue(true);
        Opt_Click(26);
    } else if (!TxtDurata(1).text().isEmpty()) {
        Opt(25).setValue(true);
        Opt_Click(25);
    }
}

// ---- Panel clearing ------------------------------------------------------------------

void frm_13_ModuloIntP_modifica::CancellaRiquadro_Click(int Index) {
    if (Index != 21 && Index != 22) {
        cmdCancellaRiquadro_Click(Index);
        return;
    }
    comando("cmdCancellaRiquadro_Click", [this, Index] {
        funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(Index == 21 ? 1 : 4));
        const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), Index);
        if (i >= 0 && riquadriModulo()[static_cast<size_t>(i)].daCompilare)
            riquadriModulo()[static_cast<size_t>(i)].datiCampi = false;
        ImpostaModificato();
    });
}

// ---- A&nnulla ---------------------------------------------------------------------------

void frm_13_ModuloIntP_modifica::AnnullaModifiche() {
    if (SSTab->tab() != 9) Frm(3).setVisible(false);
    anagraficaDaAggiornare = false;
    {
        CaricamentoModulo quieto(caricamentoInCorso);
        funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(1));
        funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(3));
    }
    FormModulo::AnnullaModifiche();
    if (!Opt(0).value() && !Opt(1).value()) {
        int tasto = 46;
        CaricamentoModulo quieto(caricamentoInCorso);
        Opt_KeyDown(0, tasto, 0);
    }
}
