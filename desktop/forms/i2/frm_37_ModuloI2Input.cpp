// The I2 window's handlers of its own: what the options, check boxes, tabs,
// fixed lists and text boxes set off beyond the skeleton's reactions (code
// fields, hidden value boxes, date boxes, grid row editing, changed flag).

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/i2/frm_37_ModuloI2.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/funzioniGUI.h"

void frm_37_ModuloI2::collegaEventiI2() {
    txt.handle(&ui::TextBox::onChange, [this](int i) { txt_Change(i); });
    txt.handle(&ui::TextBox::onValidate, [this](int i, bool& annulla) {
        if (i != 64 || caricamentoInCorso || txt(64).text().trimmed().isEmpty()) return;
        if (commonControlloInput::VerificaMatricolaINPS(txt(64).text())) return;
        ui::msgBox(QStringLiteral("Codice Matricola INPS non corretto."), ui::vbExclamation,
                   QStringLiteral("Controllo matricola INPS"));
        annulla = true;
    });
    Dtp.handle(&ui::TextBox::onChange, [this](int i) {
        if (i == 5 && !caricamentoInCorso) anagraficaModificata = true;
    });
    Opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    Opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& k, int s) { Opt_KeyDown(i, k, s); });
    OptIscr->onClick = [this] { OptIscr_Click(); };
    OptNonIscr->onClick = [this] { OptNonIscr_Click(); };
    OptCanc->onClick = [this] { OptCanc_Click(); };
    SSTab.handle(&ui::SSTab::onClick, [this](int i, int precedente) { SSTab_Click(i, precedente); });
    cmbCol.handle(&ui::ComboBox::onClick, [this](int i) { cmbCol_Click(i); });
    TxtScrittureContab.handle(&ui::TextBox::onChange, [this](int) {
        if (!caricamentoInCorso) ImpostaModificato();
    });
    // The descriptions that go with a code: the kinship's, stored beside its
    // code, and the court's, stored in place of it.
    TxtGradoPar.handle(&ui::TextBox::onChange, [this](int i) {
        if (TxtGradoPar(i).text().length() < 2) return;
        const bool scelto = CmbGradoPar(i).listIndex() > 0 || !CmbGradoPar(i).text().isEmpty();
        txtDescGradoPar(i).setText(scelto ? commonCombo::GetTestoCombo(CmbGradoPar(i), QStringLiteral("D")) : QString());
    });
    CmbGradoPar.handle(&ui::ComboBox::onClick, [this](int i) { CmbGradoPar_Click(i); });
    TxtTribunale->onChange = [this] {
        if (TxtTribunale->text().length() < 4) return;
        txtDescTribunale->setText(CmbTribunale->text().isEmpty()
                                      ? QString()
                                      : commonCombo::GetTestoCombo(*CmbTribunale, QStringLiteral("D")));
    };
    CmbTribunale->onClick = [this] { CmbTribunale_Click(); };
    txtDescTribunale->onChange = [this] { txtDescTribunale_Change(); };
    Grd.handle(&ui::FlexGrid::onDblClick, [this](int i) { Grd_DblClick(i); });
}

// ---- Grid commands by their button ------------------------------------------------------------

void frm_37_ModuloI2::Cmd_Click(int Index) {
    if (!Cmd.exists(Index)) return;
    if (auto azione = Cmd(Index).onClick) azione();
}

// ---- Text boxes -------------------------------------------------------------------------------

// The registry copy-back flags: which group of the holder's data a typed
// change touched.
void frm_37_ModuloI2::txt_Change(int Index) {
    if (Index == 74) ControllaQualificaPreposto(74, collaboratori.idSelezionato);
    if (caricamentoInCorso) return;
    switch (Index) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: residenzaModificata = true; break;
    case 5:
    case 48:
    case 49:
    case 50:
    case 54: denominazioneModificata = true; break;
    case 7:
    case 8:
    case 9:
        if (!txt(7).text().isEmpty() && Opt(4).value()) anagraficaModificata = true;
        break;
    case 55:
    case 56: pecModificata = true; break;
    default:
        if (Index >= 10 && Index <= 21) sedeModificata = true;
        break;
    }
}

// ---- Options ----------------------------------------------------------------------------------

// What follows the options that are chosen, also while loading: the new
// tax code, the ceased part's description, the limitation's code, the new
// sign and the kept local unit.
void frm_37_ModuloI2::dipendenzeOpzioni() {
    txt(7).setEnabled(Opt(4).value() || Opt(5).value());
    const bool parte = Opt(13).value();
    txt(25).setVisible(parte);
    lblNote(5).setVisible(parte);
    const bool limitazione = Opt(23).value() || Opt(24).value();
    for (QWidget* w : std::initializer_list<QWidget*>{&lbl(132), TxtLimitazioni, CmbLimitazioni}) w->setVisible(limitazione);
    if (limitazione) statoDiAccanto();
    funzioniGUI::AbilitaDisabilitaControlloGUI(txt(6), Opt(3).value());
    const bool trasferimento = Opt(16).value();
    Opt(17).setEnabled(trasferimento);
    if (!trasferimento && Opt(17).value()) Opt(17).setValue(false);
}

void frm_37_ModuloI2::statoDiAccanto() {
    auto* righe = static_cast<QGridLayout*>(statoDi_->parentWidget()->layout());
    righe->removeWidget(statoDi_);
    righe->addWidget(statoDi_, Opt(23).value() ? 1 : 0, 1);
}

void frm_37_ModuloI2::Opt_Click(int Index) {
    if (Index == 12 || Index == 13) {
        txt(25).setText(QString());
        txt(25).setVisible(Index == 13);
        lblNote(5).setVisible(Index == 13);
    }
    txt(7).setEnabled(Opt(4).value() || Opt(5).value());
    if (Index == 23 || Index == 24) {
        statoDiAccanto();
        for (QWidget* w : std::initializer_list<QWidget*>{&lbl(132), TxtLimitazioni, CmbLimitazioni}) w->setVisible(true);
    }
    funzioniGUI::AbilitaDisabilitaControlloGUI(txt(6), Opt(3).value());
    const bool trasferimento = Opt(16).value();
    Opt(17).setEnabled(trasferimento);
    if (!trasferimento && Opt(17).value()) Opt(17).setValue(false);
    if (caricamentoInCorso) return;
    if (Index == 2) txt(6).setText(QString());
    if (Index == 3) {
        txt(6).setText(QString());
        funzioniGUI::daiFuoco(txt(6));
    }
}

// Delete has cleared the option already (and the hidden box of a pair left
// unanswered): what depended on it goes.
void frm_37_ModuloI2::Opt_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode != 46) return;
    if (Index == 3) {
        funzioniGUI::AbilitaDisabilitaControlloGUI(txt(6), false);
        txt(6).setText(QString());
    }
    if ((Index == 12 || Index == 13) && !Opt(12).value() && !Opt(13).value()) {
        txt(25).setText(QString());
        txt(25).setVisible(false);
        lblNote(5).setVisible(false);
    }
    if ((Index == 23 || Index == 24) && !Opt(23).value() && !Opt(24).value()) {
        TxtLimitazioni->setText(QString());
        for (QWidget* w : std::initializer_list<QWidget*>{&lbl(132), TxtLimitazioni, CmbLimitazioni}) w->setVisible(false);
    }
    if (Index == 16) dipendenzeOpzioni();
    if (Index != 35 && Index != 36) collaboratori.altreModifiche = true;
}

// The declaration's options choose the operation in its list, whose own
// handler lays the panel out.
void frm_37_ModuloI2::OptIscr_Click() {
    if (CmbOperazione->listIndex() != 1) CmbOperazione->setListIndex(1);
    if (!caricamentoInCorso) operazioneACModificata = true;
}

void frm_37_ModuloI2::OptNonIscr_Click() {
    if (CmbOperazione->listIndex() != 2) CmbOperazione->setListIndex(2);
    if (!caricamentoInCorso) operazioneACModificata = true;
}

void frm_37_ModuloI2::OptCanc_Click() {
    if (CmbOperazione->listIndex() != 3) CmbOperazione->setListIndex(3);
    if (!caricamentoInCorso) operazioneACModificata = true;
}

// The declaration's frames and the collaborators' grid show only on the
// panel AC tab.
void frm_37_ModuloI2::SSTab_Click(int, int) {
    const bool ac = SSTab(0).tab() == 15;
    Frm(2).setVisible(ac);
    Grd(kCollaboratori).setVisible(ac);
    Frm(3).setVisible(ac && !CmbOperazione->text().isEmpty() && Fra(0).isHidden());
}

// ---- Lists ------------------------------------------------------------------------------------

// The holder's sex is a personal datum for the registry's copy-back.
void frm_37_ModuloI2::cmbCol_Click(int Index) {
    if (caricamentoInCorso) return;
    if (Index == 1 && cmbCol(1).listIndex() != -1) anagraficaModificata = true;
}

void frm_37_ModuloI2::CmbGradoPar_Click(int Index) {
    txtDescGradoPar(Index).setText(commonCombo::GetTestoCombo(CmbGradoPar(Index), QStringLiteral("D")));
}

void frm_37_ModuloI2::CmbTribunale_Click() {
    txtDescTribunale->setText(commonCombo::GetTestoCombo(*CmbTribunale, QStringLiteral("D")));
}

// The court is stored by its description: reading it chooses the court again.
void frm_37_ModuloI2::txtDescTribunale_Change() {
    const QString descrizione = txtDescTribunale->text();
    if (descrizione.isEmpty()) return;
    if (!CmbTribunale->text().isEmpty() &&
        commonCombo::GetTestoCombo(*CmbTribunale, QStringLiteral("D")).compare(descrizione, Qt::CaseInsensitive) == 0)
        return;
    commonCombo::SelezionaDescrizioneCombo(*CmbTribunale, descrizione);
}
