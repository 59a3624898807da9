// The INT P change window's own handlers: the load steps of the mode, the
// person or company of panel 1, the option buttons, the text and date
// changes, the AC declaration, the coded fields' dependants.

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/data/commonDB.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/ListaRiquadri.h"
#include "platform/dao/Dao.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QIcon>

#include <algorithm>

// ---- Load -----------------------------------------------------------------------

// The mode from the form's kind (the form may be registered as a sub-form),
// the lists that no code field fills, the tabs of the mode.
void frm_13_ModuloIntP_modifica::RiempiCombo() {
    Globali& g = globali();
    modalita = QStringLiteral("M");
    // The first column that yields a row decides and ends the loop. If neither does, the mode
    // stays "M".
    for (const char* colonna : {"IDMODULO", "ID_SottoMODULO"}) {
        auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT tipoModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? "
                                                          "AND ") +
                                               QString::fromLatin1(colonna) +
                                               QStringLiteral(" = ? AND CodiceModulo = 'P'"),
                                           dao::Params{vb::Variant(g.idPraticaCorrente), vb::Variant(idModulo)},
                                           dao::dbOpenSnapshot);
        if (rs->eof()) continue;
        if (rs->value(QStringLiteral("tipoModulo")).toLong() == 3) modalita = QStringLiteral("C");
        break;
    }
    if (g.nomeApplicazione == QLatin1String("Pirel Zodu")) {
        const QString icona = win::resolvePath(QStringLiteral("lib\\images\\pirel3.ico"));
        if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
    }

    CaricaComboPersone(*CmbAnagrafica6);
    CmbOperazione->clear();
    // The blank entry takes position 0, so the operations start at 1. Their positions differ by
    // mode: "CANCELLAZIONE" is 3 for a change and 2 for a termination, and Opt_Click relies on
    // this when it turns an option into a position.
    CmbOperazione->addItem(QString());
    if (modalita == QLatin1String("M")) {
        SSTab->setTabVisible(5, false);
        for (const char* voce : {"ISCRIZIONE", "NON ISCRIZIONE", "CANCELLAZIONE"})
            CmbOperazione->addItem(QString::fromLatin1(voce));
    } else {
        for (int t = 0; t < SSTab->tabs(); ++t) SSTab->setTabVisible(t, t == 0 || t == 7 || t == 9);
        // The hidden tabs have no help.
        ancore.erase(std::remove_if(ancore.begin(), ancore.end(),
                                    [](const AncoraAiuto& a) { return a.scheda != 0 && a.scheda != 7 && a.scheda != 9; }),
                     ancore.end());
        setCaption(QStringLiteral("(13 C) Modulo Int P - Cessazione"));
        for (const char* voce : {"NON ISCRIZIONE", "CANCELLAZIONE"}) CmbOperazione->addItem(QString::fromLatin1(voce));
    }
    // Tab 0 is visible in both modes, so it can open the window whichever tabs were hidden above.
    SSTab->setTab(0);
    CmbOperazione->setListIndex(0);
    CmbOperazione_Click();
    collegaEventiIntP();
}

// After the row is read: no stored operation shows the blank one; the subject
// of panel 1 is matched with the registry again.
void frm_13_ModuloIntP_modifica::DopoLettura() {
    // Options 6, 7 and 8 carry the operation. With one of them set, the combo keeps the position
    // Opt_Click gave it.
    if (!Opt(6).value() && !Opt(7).value() && !Opt(8).value()) {
        CmbOperazione->setListIndex(0);
        CmbOperazione_Click();
    }
    // Opt_Click raises this flag when an operation is chosen outside loading. Here it starts low
    // again for the row just read.
    svuotaCampiCollegati = false;
    anagraficaDaAggiornare = false;
    riconfrontaAnagrafica();
}

// Runs the layout steps that depend on the values read, then declares the window unmodified.
void frm_13_ModuloIntP_modifica::DopoCaricamento() {
    collegaDopoSkeleton();
    cmdNormalizza(0).setVisible(globali().normalizzatorePresente);
    cmdNormalizza(1).setVisible(globali().normalizzatorePresente);
    // The two arguments are opposites taken from one check box: checked means registry selection,
    // anything else manual entry.
    ImpostaTipoCompilazione(chkTipoSelezione->value() != ui::vbChecked, chkTipoSelezione->value() == ui::vbChecked);
    regolaFrameAC();
    // With neither person nor company stored, option 0 is already off. The call is made for its
    // other effect, hiding the subject's frames and fields of panel 1.
    if (!Opt(0).value() && !Opt(1).value()) cancellaScelta(0);
    // Cleared after the steps above, so a change mark they leave does not count as the user's
    // edit. The buttons are then set from the cleared state.
    datiModificati = false;
    AbilitaApplicaAnnulla();
}

void frm_13_ModuloIntP_modifica::collegaEventiIntP() {
    // The window's own handlers below are attached only when the shared connection step returns
    // true.
    if (!collegaEventiFinestra(txt(39))) return;
    luoghiControllatiAllUscita();
    CmdaggAnagrafica->onClick = [this] { comando("CmdaggAnagrafica_Click", [this] { CmdaggAnagrafica_Click(); }); };
    CmdaggResidenza.handle(&ui::CommandButton::onClick, [this](int i) {
        comando("CmdaggResidenza_Click", [this, i] { CmdaggResidenza_Click(i); });
    });
    // prepostoContato() counts a collaborator by this event code ("I" or "M"), so a new code can
    // change the outcome and the check on field 74 is repeated.
    TxtTipoEvento(1).onChange = [this] {
        if (!caricamentoInCorso) ControllaPreposto(74, idCollaboratoreCorrente);
    };
}

// ---- Panel 1: person or company -------------------------------------------------

void frm_13_ModuloIntP_modifica::Opt_Click(int Index) {
    // The layout work of each case also runs while a row is loading, so stored options shape the
    // panels. The modified mark at the end is kept for the user's own choices.
    const bool cessazione = modalita != QLatin1String("M");
    switch (Index) {
    case 0:
    case 1: {
        const bool persona = Index == 0;
        sceltaSoggetto(persona);
        lbl(0).setVisible(true);
        lbl(86).setCaption(QStringLiteral("Data variazione"));
        // One date has two boxes, 18 for a person and 19 for a company. Just one is shown, and
        // Dtp_Change keeps their texts equal.
        Dtp(18).setVisible(persona);
        Dtp(19).setVisible(!persona);
        ui::Label& data = persona ? lbl(84) : lbl(85);
        ui::Label& nota = persona ? lbl(108) : lbl(107);
        // A termination has no panel 1 variation data, so the note and frame 4 are hidden. This
        // follows sceltaSoggetto so that the mode has the last word on them.
        if (cessazione) {
            data.setCaption(QStringLiteral("Data effetto cessazione"));
            nota.setVisible(false);
            Fra(4).setVisible(false);
        } else {
            data.setCaption(persona ? QStringLiteral("Data di variazione dati anagrafici")
                                    : QStringLiteral("Data variazione denominazione sociale"));
            nota.setVisible(true);
        }
        break;
    }
    case 6:
    case 7:
    case 8: {
        // Turns the option into its position in the mode's list. For a change, 6, 7 and 8 give 1,
        // 2 and 3. For a termination, 7 gives 1 and 8 gives 2, as that list has no "ISCRIZIONE".
        const int posizione = cessazione ? (Index == 8 ? 2 : 1) : Index - 5;
        // The combo's click lays the panel out (a choice already shown raises none).
        CmbOperazione->setListIndex(posizione);
        if (caricamentoInCorso) return;
        svuotaCampiCollegati = true;
        break;
    }
    // Options 25 and 26 are alternatives: 25 opens the duration and 26 the date Dtp(6). The text
    // of the side not chosen is emptied and locked, so a leftover value does not stay beside the
    // new one.
    case 25:
        Dtp(6).setText(QString());
        Dtp(6).setEnabled(false);
        TxtDurata(1).setEnabled(true);
        CmbDurata(1).setEnabled(true);
        break;
    case 26:
        Dtp(6).setEnabled(true);
        TxtDurata(1).setText(QString());
        TxtDurata(1).setEnabled(false);
        CmbDurata(1).setEnabled(false);
        break;
    case 27:
    case 28:
        // The two options share one code pair, which moves to the chosen line: option 27 puts it
        // in row 0, option 28 in row 1, both in column 1.
        griglia8_->removeWidget(limitazione8_);
        griglia8_->addWidget(limitazione8_, Index - 27, 1);
        break;
    case 35:
    case 36:
        rispostaPreposto();
        break;
    default:
        break;
    }
    if (caricamentoInCorso) return;
    ImpostaModificato();
}

// Delete withdraws the choice; any key on an option counts as an edit, of
// the row of section 3 or 7 for the options of their details.
void frm_13_ModuloIntP_modifica::Opt_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode == kTastoCanc) cancellaScelta(Index);
    if (caricamentoInCorso) return;
    // These options belong to a grid row's detail, so that row is marked as well as the form. The
    // lookup gives -1 when the section is not bound in this mode.
    if (Index == 4 || Index == 5 || Index == 14) ModificaRiga(sezioni.value(QStringLiteral("3"), -1));
    if (Index >= 22 && Index <= 26) ModificaRiga(sezioni.value(QStringLiteral("7"), -1));
    // Tested after the withdrawal above: once both options of the pair are off, the text that
    // depends on them is emptied. The next line does the same for 35 and 36 with field 74.
    if ((Index == 10 || Index == 11) && !Opt(10).value() && !Opt(11).value()) txt(29).setText(QString());
    if ((Index == 35 || Index == 36) && !Opt(35).value() && !Opt(36).value()) txt(74).setText(QString());
    ImpostaModificato();
}

// The choice withdrawn; with no person or company left, panel 1 goes back to
// the bare choice.
void frm_13_ModuloIntP_modifica::cancellaScelta(int Index) {
    Opt(Index).setValue(false);
    // The test looks at the pair 0 and 1, not at Index, so withdrawing an unrelated option also
    // hides the subject's fields while no subject is chosen.
    if (!Opt(0).value() && !Opt(1).value()) {
        cmdCancellaRiquadro(21).setVisible(false);
        for (int f : {1, 3, 4}) Fra(f).setVisible(false);
        postoDelSoggetto();
        lbl(0).setVisible(false);
        // Emptied as well as hidden, so a value of the withdrawn subject does not remain in a
        // field out of sight.
        for (int t : {46, 0}) {
            txt(t).setText(QString());
            txt(t).setVisible(false);
        }
        chkTipoSelezione->setVisible(false);
        lblCondizione->setVisible(false);
    }
}

// ---- Text, dates, states and provinces ----------------------------------------------

void frm_13_ModuloIntP_modifica::txt_Change(int Index) {
    // The registry match and the preposto check come before the loading test, so they also follow
    // texts set by a load. The flags further down record edits made outside loading.
    if (Index == 1 || Index == 2) confrontaPersona(txt(1), txt(2), txt(0));
    if (Index == 3) confrontaImpresa(txt(3), txt(4));
    if (Index == 74) ControllaPreposto(74, idCollaboratoreCorrente);
    if (caricamentoInCorso) return;
    static const QList<int> anagrafici{0, 1, 2, 3, 4, 6, 7, 8, 9, 22, 29, 37, 38, 46, 60, 61};
    if (anagrafici.contains(Index)) anagraficaDaAggiornare = true;
    if (QList<int>{68, 74, 77, 79, 80, 82, 83, 84}.contains(Index)) dettaglioACModificato = true;
}

void frm_13_ModuloIntP_modifica::Dtp_Change(int Index) {
    // The two boxes of panel 1's date hold one date.
    if (Index == 18 && Dtp(19).text() != Dtp(18).text()) Dtp(19).setText(Dtp(18).text());
    // The comparison ends the mutual update: setting box 18 brings the handler back with equal
    // texts, and nothing more is set. Being ahead of the loading test, it also aligns the boxes
    // when a row is read.
    if (Index == 19 && Dtp(18).text() != Dtp(19).text()) Dtp(18).setText(Dtp(19).text());
    if (caricamentoInCorso) return;
    if (Index == 0 || Index == 18 || Index == 19 || Index == 20) anagraficaDaAggiornare = true;
    if (QList<int>{5, 36, 37, 41}.contains(Index)) dettaglioACModificato = true;
}

void frm_13_ModuloIntP_modifica::txtStato_Change(int Index) {
    // States 0 to 3 belong to the registry data and 7 upwards to the collaborator's detail. States
    // 4 to 6 raise neither flag.
    if (Index <= 3 && !caricamentoInCorso) anagraficaDaAggiornare = true;
    if (Index >= 7 && !caricamentoInCorso) dettaglioACModificato = true;
}

// ---- Panel AC: the declaration ------------------------------------------------------

// On tab 9 the operation frame and the collaborators' grid are shown, the
// declaration frame when an operation is chosen.
void frm_13_ModuloIntP_modifica::regolaFrameAC() {
    // Called again after a tab or operation change, it derives all three visibilities afresh from
    // the current state, with no memory of the last one.
    const bool ac = SSTab->tab() == 9;
    Frm(2).setVisible(ac);
    Grid(5).setVisible(ac);
    Frm(3).setVisible(ac && !CmbOperazione->text().isEmpty());
}

// The INPS company code: its first digit by the operation and the reason of
// a non-registration; eight digits.
void frm_13_ModuloIntP_modifica::codiceINPSCambiato() {
    if (caricamentoInCorso) return;
    const QString codice = txtCodINPS->text();
    const int prima = primaCifra(codice);
    // toInt() gives 0 for an empty reason, so the test below checks for emptiness separately.
    const int motivo = txtCodSelezionato->text().toInt();
    const bool operazione = !CmbOperazione->text().isEmpty();
    QString messaggio;
    // The first digit is judged while it is the sole character, so the message comes as it is
    // typed and not again with each further digit.
    if (codice.length() == 1) {
        if (operazione && Opt(7).value()) {
            // For a non-registration the rule needs a reason other than 4. With reason 2 a leading
            // 3 is refused; with reason 4, or none yet, it is accepted.
            if (!txtCodSelezionato->text().isEmpty() && motivo != 4 && (prima == 0 || prima > 2))
                messaggio = QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 1 o 2!");
        } else if (operazione && Opt(8).value()) {
            if (codice.at(0) != QLatin1Char('2'))
                messaggio = QStringLiteral("Il Codice Azienda INPS deve avere come primo numero il 2!");
        } else if (!operazione && (prima == 0 || prima > 2)) {
            messaggio = QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 1 o 2!");
        }
    }
    if (!messaggio.isEmpty()) {
        ui::msgBox(messaggio, ui::vbInformation, QStringLiteral("Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO"));
        // Emptying the box can raise this handler again, but a length of 0 passes no test, so the
        // message is not repeated.
        txtCodINPS->setText(QString());
        riportaFuoco(*txtCodINPS);
    }
}

void frm_13_ModuloIntP_modifica::codiceSelezionatoCambiato() {
    // The reason changes which first digits are allowed, so a code already typed is judged again.
    // A code starting with 3, accepted under reason 4, is refused when the reason becomes 2.
    if (caricamentoInCorso || txtCodINPS->text().isEmpty()) return;
    const int prima = primaCifra(txtCodINPS->text());
    const bool operazione = !CmbOperazione->text().isEmpty();
    // Reason 4 lifts the 1-or-2 rule only while an operation is chosen. With the blank operation
    // the rule holds for every reason.
    if ((prima == 0 || prima > 2) && (!operazione || txtCodSelezionato->text().toInt() != 4))
        rifiutaPrimaCifraINPS(QString());
}

void frm_13_ModuloIntP_modifica::codiceSelezionatoLasciato() {
    // The reason's own validity is tested first, so that check runs on leaving the field even when
    // there is no INPS code to compare.
    if (!codiceSelezionatoValido() || txtCodINPS->text().isEmpty()) return;
    const bool operazione = !CmbOperazione->text().isEmpty();
    if (primaCifra(txtCodINPS->text()) > 2 && (!operazione || txtCodSelezionato->text().toInt() != 4))
        rifiutaPrimaCifraINPS(QString());
}
