#pragma once
// frm_25_sceltaSociEUTrasf, the operation chooser of INT S: a transfer of a
// type of TABELLA_TQS (other than "07" and "08"), or, for the legal forms
// SU, SR, SL, RR and RS only, a variation of a quota's domicile and data
// (type "07").
//
//   frm_25_sceltaSociEUTrasf::OpenForm(codOperazione, TipoOperazione, FormaGiuridica);
//
// Modal. On return TipoOperazione is 2 (a transfer, codOperazione the code
// typed or chosen, refused empty by "OK"), 3 (a variation, codOperazione
// "07") or 0 (cancelled by "Annulla" or by the close box, codOperazione
// empty). Every opening starts on the transfer option with no code.

#include "platform/ui/Ui.h"

#include <QString>

class frm_25_sceltaSociEUTrasf : public ui::Form {
public:
    frm_25_sceltaSociEUTrasf();

    static void OpenForm(QString& codOperazione, int& TipoOperazione, const QString& FormaGiuridica);

    ui::OptionButton* OptVariazione;
    ui::OptionButton* OptTrasf;
    ui::TextBox* TxtTipoTrasf;
    ui::ComboBox* cboTipoTrasf;
    ui::CommandButton* CmdConferma;
    ui::CommandButton* CmdAnnulla;

private:
    void caricaTipi(const QString& codice, bool avvisa);
    void TxtTipoTrasf_Change();
    void CmdConferma_Click();

    int tipo_ = 0;
    QString codice_;
    bool confermato_ = false;
};
