// The INT P appointment window's own handlers: the load steps, the person or
// company of panel 1, the option buttons, the text and date changes, the AC
// declaration and its INPS code rules.

#include "core/common/Globali.h"
#include "core/common/commonContenitori.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/framework/GestoriEventi.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QIcon>

// ---- Load -----------------------------------------------------------------------

void frm_13_ModuloIntP_nomina::RiempiCombo() {
    Globali& g = globali();
    if (g.nomeApplicazione == QLatin1String("Pirel Zodu")) {
        const QString icona = win::resolvePath(QStringLiteral("lib\\images\\pirel3.ico"));
        if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
    }
    SSTab->setTabVisible(5, false);
    SSTab->setTab(0);
    collegaEventiIntP();
}

// After the row is read: the subject of panel 1 is matched with the registry.
void frm_13_ModuloIntP_nomina::DopoLettura() {
    anagraficaDaAggiornare = false;
    confrontaDopoLettura(txt(1), txt(2), txt(3), txt(4));
}

void frm_13_ModuloIntP_nomina::DopoCaricamento() {
    collegaDopoSkeleton();
    cmdNormalizza(0).setVisible(globali().normalizzatorePresente);
    cmdNormalizza(1).setVisible(globali().normalizzatorePresente);
    ImpostaTipoCompilazione(chkTipoSelezione->value() != ui::vbChecked, chkTipoSelezione->value() == ui::vbChecked);
    regolaFrameAC();
    if (!Opt(0).value() && !Opt(1).value()) senzaSoggetto();
    datiModificati = false;
    AbilitaApplicaAnnulla();
}

void frm_13_ModuloIntP_nomina::collegaEventiIntP() {
    if (!collegaEventiFinestra(txt(40))) return;
    luoghiControllatiAllUscita();
    cmdAggPersona->onClick = [this] { comando("cmdAggPersona_Click", [this] { cmdAggPersona_Click(); }); };
}

// ---- Panel 1: person or company -------------------------------------------------

void frm_13_ModuloIntP_nomina::Opt_Click(int Index) {
    switch (Index) {
    case 0:
    case 1:
        sceltaSoggetto(Index == 0);
        break;
    case 4:
        for (ui::TextBox* t : {txtCodINPS, txtCodSelezionato, &txt(18), &txt(58)}) t->setText(QString());
        regolaFrameAC();
        break;
    case 5:
        Dtp(39).setText(QString());
        regolaFrameAC();
        break;
    case 35:
    case 36:
        rispostaPreposto();
        return;
    default:
        break;
    }
    if (caricamentoInCorso) return;
    ImpostaModificato();
}

void frm_13_ModuloIntP_nomina::senzaSoggetto() {
    cmdCancellaRiquadro(1).setVisible(false);
    for (int f : {1, 3, 4}) Fra(f).setVisible(false);
    postoDelSoggetto();
    txt(37).setText(QString());
    txt(0).setText(QString());
    chkTipoSelezione->setVisible(false);
    lblCondizione->setVisible(false);
}

void frm_13_ModuloIntP_nomina::chkTipoSelezione_Click() { cambiaTipoSelezione(*cmdAggPersona, *CmdaggDitta); }

void frm_13_ModuloIntP_nomina::CmbAnagrafica_Click() {
    QString cognome, nome;
    dividiVoce(CmbAnagrafica->text(), cognome, nome);
    txt(2).setText(QString());
    txt(1).setText(cognome);
    CaricaPersonaDaAnagrafica(1, txt(1).text(), nome, 0);
}

// The caption says the mode: "Salva Anagrafica" a save of the typed
// person, any other a pick.
void frm_13_ModuloIntP_nomina::cmdAggPersona_Click() {
    salvaPersonaInAnagrafica(cmdAggPersona->caption() != QLatin1String("Salva Anagrafica"));
}

// ---- Text, dates, states and provinces ----------------------------------------------

void frm_13_ModuloIntP_nomina::txt_Change(int Index) {
    if (Index == 1 || Index == 2) confrontaPersona(txt(1), txt(2), txt(0));
    if (Index == 3) confrontaImpresa(txt(3), txt(4), true);
    if (Index == 74) ControllaPreposto(74, idCollaboratoreCorrente);
    if (caricamentoInCorso) return;
    static const QList<int> anagrafici{0, 1, 2, 3, 4, 6, 7, 8, 9, 35, 37, 48, 60, 61};
    if (anagrafici.contains(Index)) anagraficaDaAggiornare = true;
    if (QList<int>{29, 68, 74, 77, 79, 80, 82, 83, 84}.contains(Index)) dettaglioACModificato = true;
}

void frm_13_ModuloIntP_nomina::Dtp_Change(int Index) {
    if (caricamentoInCorso) return;
    if (Index == 0) anagraficaDaAggiornare = true;
    if (Index == 36 || Index == 37) dettaglioACModificato = true;
}

void frm_13_ModuloIntP_nomina::txtStato_Change(int Index) {
    if (caricamentoInCorso) return;
    if (Index == 0 || Index == 1 || Index == 2 || Index == 8) anagraficaDaAggiornare = true;
    if (Index == 6 || Index == 7) dettaglioACModificato = true;
}

// ---- Panel AC: the declaration ------------------------------------------------------

// On tab 9 the frame of the chosen declaration; elsewhere none.
void frm_13_ModuloIntP_nomina::regolaFrameAC() {
    const bool ac = SSTab->tab() == 9 && !Fra(2).visible();
    Frm(0).setVisible(ac && Opt(4).value());
    Frm(1).setVisible(ac && Opt(5).value());
}

void frm_13_ModuloIntP_nomina::senzaDichiarazione() {
    for (ui::TextBox* t : {&Dtp(39), txtCodSelezionato, &txt(18), &txt(58)}) t->setText(QString());
    Frm(0).setVisible(false);
    Frm(1).setVisible(false);
}

// The INPS company code begins with 1 or 2 unless the reason is 4.
void frm_13_ModuloIntP_nomina::codiceINPSCambiato() {
    const QString codice = txtCodINPS->text();
    const int prima = primaCifra(codice);
    if (!txtCodSelezionato->text().isEmpty() && txtCodSelezionato->text().toInt() != 4 && (prima == 0 || prima > 2) &&
        codice.length() == 1)
        rifiutaPrimaCifraINPS(QString());
}

// A reason chosen after the code checks its first digit again, whatever the reason.
void frm_13_ModuloIntP_nomina::codiceSelezionatoCambiato() {
    if (caricamentoInCorso || txtCodINPS->text().isEmpty()) return;
    const int prima = primaCifra(txtCodINPS->text());
    if (prima == 0 || prima > 2) rifiutaPrimaCifraINPS(QString());
}

void frm_13_ModuloIntP_nomina::codiceSelezionatoLasciato() {
    if (!codiceSelezionatoValido() || txtCodINPS->text().isEmpty()) return;
    if (primaCifra(txtCodINPS->text()) > 2 && txtCodSelezionato->text().toInt() != 4) rifiutaPrimaCifraINPS(QString());
}

bool frm_13_ModuloIntP_nomina::prepostoContato() const { return Opt(5).value(); }
