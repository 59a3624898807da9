#pragma once
// frm_10_ModuloB, "(10) Modulo B": form B, the deposit of financial statements
// and of the data of the register of co-operatives (form code "B"), on the
// form-window skeleton. One MODULO_B row (key IDMODULO_B); two tabs, panel 1
// (the statement) and panel 3 (co-operatives).
//
// The window's own behaviour beyond its tables:
// - eleven kinds of statement, one Boolean column each; choosing a kind
//   brings the statement date box Dtp(0) into the kind's row (hidden until a
//   kind is chosen or a date is loaded); Delete on a kind unsets it and
//   empties and hides the date box; any key on an option marks the window
//   modified;
// - the dates: none after today, the approval date Dtp(1) not before the
//   statement date; a chosen kind without its date is reported after every
//   save and on "&Chiudi" of a clean window, which then asks whether to go on;
// - the XBRL code (TABELLA_XB1): code "1" reminds that the XBRL file must be
//   checked;
// - the refunds' sign list shown from and written to its hidden box txt(12)
//   ("P" +, "N" -);
// - the decimals of the percentage completed to two digits while the integer
//   part holds a value.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>

class frm_10_ModuloB : public FormModulo {
public:
    frm_10_ModuloB();
    ~frm_10_ModuloB() override;

    ui::SSTab* SSTab1;
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> txtchk{QStringLiteral("txtchk")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::CheckBox> chk{QStringLiteral("chk")};
    ui::CheckBox *chkDistribUtiliSoci, *ChkMancatoRispImpSoc;
    ui::TextBox *TxtDistribUtiliSoci, *TxtMancatoRispImpSoc, *txtCodXBRL;
    ui::ComboBox *CmbDescXBRL, *cmbRistSegno;

    // The kinds of statement, in the order of the panel.
    static constexpr int kTipiBilancio[] = {0, 1, 14, 2, 3, 4, 5, 6, 7, 8, 13};

    // True when no date is missing; otherwise shows "Dati incompleti".
    bool ControllaDateMancanti();

    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode);
    void Dtp_LostFocus(int Index);
    void txtCodXBRL_Change();
    void cmbRistSegno_Click();
    void txt12_Change();

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ConfermaChiusura() override;

private:
    void costruisciSchede();
    void costruisciComportamenti();
    static bool tipoBilancio(int indice);

    QGridLayout* righeTipi_ = nullptr;
    QMap<int, int> rigaTipo_;  // the kind option's row in righeTipi_
    bool segnoInCorso_ = false;
};
