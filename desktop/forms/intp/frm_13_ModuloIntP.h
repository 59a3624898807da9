#pragma once
// frm_13_ModuloIntP, "(13) Modulo Intercalare P": the single page of the
// persons-in-office form INT P (form code "P", the form's kind 0) on the
// form-window skeleton. One MODULO_INTP row (key IDMODULO_INTP) and the rows
// of three sections shown as grid panels:
//   Grid(1) 3 offices (panel 23)   Grid(0) AB artisan family (29)
//   Grid(2) AC collaborators (33), its detail Fra(9) laid over the tab.
// Tabs of SSTab1: 0 panels 1 (21) and 2 (22), 1 panel 3, 2 panel AB, 3 AC.
// Under a registration the panel list holds the appointment's numbers for
// the same panels (1, 2, 3, 9, 31), and the window takes them.
//
// The controls carry the names the field table and the rules use ("txt(7)",
// "Opt(6)", "TxtCarica"); each section's buttons are cmd_<section>_Aggiungi,
// _Cancella, _Salva and _Annulla. What the window adds to its tables:
// - the person or company of panel 1 (one change date in two boxes), the
//   registry's pick lists and look-ups, the match while typing, registry
//   selection or manual entry;
// - the duration of an office and its dependants;
// - the trade social-security declaration of panel AC (its operation, the
//   INPS code rules) and its collaborators with the preposto rule;
// - the save's checks (tax codes, provinces, the open rows' own checks).

#include "desktop/forms/intp/FinestraIntP.h"

#include <QString>

class frm_13_ModuloIntP : public FinestraIntP {
public:
    frm_13_ModuloIntP();
    ~frm_13_ModuloIntP() override;

    // ---- Controls ------------------------------------------------------------
    ui::SSTab* SSTab1;
    ui::CommandButton* CmdaggAnagrafica;
    // The single duration field of the offices (the arrays of the other
    // windows stay empty here).
    ui::TextBox* TxtDurata;
    ui::ComboBox* CmbDurata;
    // "&Domicilio", a single button here.
    ui::CommandButton* CmdaggResidenza;
    // The row buttons of the sections.
    ui::CommandButton *cmd_3_Aggiungi, *cmd_3_Cancella, *cmd_3_Salva, *cmd_3_Annulla;
    ui::CommandButton *cmd_AB_Aggiungi, *cmd_AB_Cancella, *cmd_AB_Salva, *cmd_AB_Annulla;
    ui::CommandButton *cmd_AC_Aggiungi, *cmd_AC_Cancella, *cmd_AC_Salva, *cmd_AC_Annulla;

    // Event handlers of the window's own.
    void Opt_Click(int Index) override;
    void txt_Change(int Index) override;
    void Dtp_Change(int Index) override;
    void txtStato_Change(int Index) override;
    void txtPrv_Change(int Index) override;
    void TxtDurata_Change();
    void TxtTipoEvento_Change(int Index);
    void chkTipoSelezione_Click() override;
    void CmbAnagrafica_Click() override;
    void CmdaggAnagrafica_Click();
    void CmdaggResidenza_Click();

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ControlliSalvataggio() override;
    // Yes on closing: the birth place and the domicile are both checked
    // (each with its own message) before the save.
    bool SalvaPerChiusura() override;
    // The open family member's birth place, checked before his tax code.
    bool luogoArtigianoAperto();
    // The domicile's municipality, then (when it passes) the birth place's.
    bool luoghiRiquadro1e2();
    void DopoCaricamento() override;
    void AnnullaModifiche() override;
    PannelloGriglia* pannelloConferimenti() override { return nullptr; }
    PannelloGriglia* pannelloArtigiani() override { return pannello(QStringLiteral("AB")); }
    // The domicile comes with the subject, and follows the entry mode, only
    // when panel 2 is to be filled.
    bool domicilioDaAnagrafica() const override;
    bool domicilioModificabile() const override { return domicilioDaAnagrafica(); }
    // Three empty slots stand between the e-mail and the certified e-mail.
    PickerAnagrafica pickerImprese() const override;
    PickerAnagrafica pickerPersone() const override { return pickerPersoneDatiPersonali(); }
    bool verificaAnagrafica1(bool persona, bool& conIndirizzo) const override;
    // The collaborator's residence is checked for an event "I" only.
    bool residenzaACVerificata() const override;
    // Events I and M fall under the rule; there every preposto counts.
    bool prepostoContato() const override { return true; }
    bool prepostoRegolato() const override;
    // The address boxes of panel 2 only (not its e-mail and telephones).
    void svuotaDomicilio() override;
    void ImpostaTipoCompilazione(bool manuale, bool selezione) override;
    void apreCollaboratore() override;
    void chiusoCollaboratore() override;

private:
    void costruisciSchede();
    void costruisciCampiCodice();
    void costruisciComportamenti();
    void collegaEventiIntP();
    void tabellaSingola();
    void costruisciGriglie() override;
    void callbackGriglie() override;
    void collegaDopoSkeleton();
    // On tab 3 the operation frame and the collaborators' grid, the
    // declaration frame when an operation is chosen; elsewhere none.
    void regolaFrameAC() override;
    void codiceINPSCambiato() override;
    // A first digit refused: the message, the code emptied, the cursor back
    // to it always (sempre) or as riportaFuoco gives it back.
    void rifiutaCodiceINPS(const QString& messaggio, const QString& titolo, bool sempre = false);
    void codiceSelezionatoCambiato() override;
    void codiceSelezionatoLasciato() override;
    // Neither a person nor a company: panel 1 out of sight (panel 2 too
    // when conDomicilio).
    void senzaSoggetto(bool conDomicilio);
    // A province code and its list agree (panels 1 and 2), else the message
    // titled so, on tab 0.
    bool provinciaRiquadro(int indice, const char* titolo);

    // The panel numbers of the panel list: the single page's own (21, 22,
    // 23, 29, 33), or, for a single page under a registration, which is
    // validated with the appointment's rule set, the appointment's (1, 2, 3,
    // 9, 31). Chosen at the first load.
    int riq(int proprio) const;
    void numeraRiquadri();
    bool numerazioneNomina_ = false;
    bool numerato_ = false;

    bool dopoSkeleton_ = false;
};
