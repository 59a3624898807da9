#pragma once
// frm_13_ModuloIntP_modifica, "(13 M) Modulo Int P - Modifica": the persons-in
// -office form INT P (form code "P") when a person's office changes (mode
// "M") or ends (mode "C", the form's kind 3), on the form-window skeleton. One
// MODULO_INTP row (key IDMODULO_INTP) and the rows of eight sections shown as
// grid panels, in this order of their grids:
//   Grid(0) 5 powers (panel 25)          Grid(4) 6 contributions (26)
//   Grid(1) 7 other offices (27)         Grid(5) AC collaborators (33)
//   Grid(2) 9 registers and rolls (42)   Grid(6) 3 offices (23)
//   Grid(3) AB artisan family (29)       Grid(7) 6b person information (26)
// Sections 3 and 7 share MODULO_INTP_3_7_CARICHE, told apart by altraCarica.
// Tabs of SSTab: 0 panels 1-2, 1 panel 3, 2 panel 5, 3 panels 6 and 6b, 4
// panel 7, 5 none (hidden), 6 panels 8 and 9, 7 AB, 8 panel 10, 9 AC. The
// termination mode shows tabs 0, 7 and 9 only and binds panels 1, AB and AC.
//
// The controls carry the names the field table and the rules use ("txt(36)",
// "Opt(0)", "TxtCarica"); each section's buttons are cmd_<section>_Aggiungi,
// _Cancella, _Salva and _Annulla. What the window adds to its tables:
// - the person or company of panel 1 (options, sub-frames, captions by mode),
//   the registry's pick lists, the look-ups by name with the occurrence
//   picker, the match while typing, registry selection or manual entry;
// - the holder of a contribution (person or company) in section 6;
// - the trade social-security declaration of panel AC (operation, layout,
//   continuation, INPS code rules) and its collaborators in an overlaid
//   detail with the preposto rule;
// - the coded fields' dependants (descriptions, duration, other right, the
//   Italy switch of the states);
// - the save's checks (tax codes, places, the open rows' own checks), the
//   squaring of panel 6 on "&Chiudi", the domicile from the registry.

#include "desktop/forms/intp/FinestraIntP.h"

#include <QGridLayout>
#include <QString>

class frm_13_ModuloIntP_modifica : public FinestraIntP {
public:
    frm_13_ModuloIntP_modifica();
    ~frm_13_ModuloIntP_modifica() override;

    // ---- Controls ------------------------------------------------------------
    ui::SSTab* SSTab;
    ui::ComboBox* CmbPoteri;
    ui::CommandButton* CmdaggAnagrafica;
    // The row buttons of the sections.
    ui::CommandButton *cmd_3_Aggiungi, *cmd_3_Cancella, *cmd_3_Salva, *cmd_3_Annulla;
    ui::CommandButton *cmd_5_Aggiungi, *cmd_5_Cancella, *cmd_5_Salva, *cmd_5_Annulla;
    ui::CommandButton *cmd_6_Aggiungi, *cmd_6_Cancella, *cmd_6_Salva, *cmd_6_Annulla;
    ui::CommandButton *cmd_6b_Aggiungi, *cmd_6b_Cancella, *cmd_6b_Salva, *cmd_6b_Annulla;
    ui::CommandButton *cmd_7_Aggiungi, *cmd_7_Cancella, *cmd_7_Salva, *cmd_7_Annulla;
    ui::CommandButton *cmd_9_Aggiungi, *cmd_9_Cancella, *cmd_9_Salva, *cmd_9_Annulla;
    ui::CommandButton *cmd_AB_Aggiungi, *cmd_AB_Cancella, *cmd_AB_Salva, *cmd_AB_Annulla;
    ui::CommandButton *cmd_AC_Aggiungi, *cmd_AC_Cancella, *cmd_AC_Salva, *cmd_AC_Annulla;

    // ---- State ---------------------------------------------------------------
    // "M" change, "C" termination (the form's kind 3); fixed at load.
    QString modalita = QStringLiteral("M");

    // ---- Operations ----------------------------------------------------------
    // The domicile button follows the entry mode.
    void ImpostaTipoCompilazione(bool manuale, bool selezione) override;

    // Event handlers of the window's own.
    void Opt_Click(int Index) override;
    // Delete clears the option; with no person and no company chosen,
    // panels 1 and 2 go out of sight whichever option it was.
    void Opt_KeyDown(int Index, int& KeyCode, int Shift) override;
    void cancellaScelta(int Index);
    // Section 8: the options' grid and the code pair that moves to the chosen line.
    QGridLayout* griglia8_ = nullptr;
    QWidget* limitazione8_ = nullptr;
    void txt_Change(int Index) override;
    void Dtp_Change(int Index) override;
    void txtStato_Change(int Index) override;
    void chkTipoSelezione_Click() override;
    void CmbAnagrafica_Click() override;
    void CmdaggAnagrafica_Click();
    void CmdaggResidenza_Click(int Index);
    // "Svuota il riquadro": panels 1 and 2 are emptied without a question,
    // the others through the skeleton.
    void CancellaRiquadro_Click(int Index);

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ControlliSalvataggio() override;
    void DopoCaricamento() override;
    void AnnullaModifiche() override;
    PannelloGriglia* pannelloConferimenti() override { return pannello(QStringLiteral("6")); }
    PannelloGriglia* pannelloArtigiani() override { return pannello(QStringLiteral("AB")); }
    // Panel 2 comes from the registry only when the change shows it.
    bool domicilioDaAnagrafica() const override;
    bool verificaAnagrafica1(bool persona, bool& conIndirizzo) const override;
    // The collaborator's residence counts for a registration.
    bool residenzaACVerificata() const override;
    bool domicilioModificabile() const override;
    PickerAnagrafica pickerImprese() const override;
    PickerAnagrafica pickerPersone() const override { return pickerPersoneDatiPersonali(); }
    // Collaborators with event I or M count.
    bool prepostoContato() const override;
    void apreCollaboratore() override;
    void chiusoCollaboratore() override;

private:
    void costruisciSchede();
    void costruisciCampiCodice();
    void costruisciComportamenti();
    void collegaEventiIntP();
    void tabellaModifica();
    void tabellaCessazione();
    void costruisciGriglie() override;
    void regolaFrameAC() override;
    void riconfrontaAnagrafica();
    void codiceINPSCambiato() override;
    void codiceSelezionatoCambiato() override;
    void codiceSelezionatoLasciato() override;
    // The sections' own steps around the skeleton's row commands.
    void callbackGriglie() override;
    void collegaDopoSkeleton();
    bool controlliCodiceFiscaleRiquadro1();
    bool controlloRigaConferimento();
    bool controlloRigaAlbo();
    void selezioneAltraCarica();

    bool dopoSkeleton_ = false;
};
