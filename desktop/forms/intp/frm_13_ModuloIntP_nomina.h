#pragma once
// frm_13_ModuloIntP_nomina, "(13 N) Modulo Int P - Nomina": the persons-in-
// office form INT P (form code "P") of a person or company newly appointed
// (the form's kind 1), on the form-window skeleton. One MODULO_INTP row (key
// IDMODULO_INTP) and the rows of eight sections shown as grid panels:
//   Grid(0) 3 offices (panel 3)          Grid(4) AA artisan family (9)
//   Grid(1) 5 powers (5)                 Grid(5) 6 contributions (6)
//   Grid(2) 7 other offices (7)          Grid(6) AC collaborators (31)
//   Grid(3) 9 registers and rolls (41)   Grid(7) 6b person information (6)
// Sections 3 and 7 share MODULO_INTP_3_7_CARICHE, told apart by altraCarica.
// Tabs of SSTab: 0 panels 1-2, 1 panel 3, 2 panel 5, 3 panels 6 and 6b, 4
// panel 7, 5 none (hidden), 6 panels 8 (14) and 9 (41), 7 panel 10, 8 AA,
// 9 AC.
//
// The controls carry the names the field table and the rules use ("txt(47)",
// "Opt(4)", "TxtCarica"); each section's buttons are cmd_<section>_Aggiungi,
// _Cancella, _Salva and _Annulla. What the window adds to its tables:
// - the person or company of panel 1, the registry's pick lists and
//   look-ups, the match while typing, registry selection or manual entry;
// - the holder of a contribution (person or company) in section 6;
// - the trade social-security declaration of panel AC (registration or not,
//   the INPS code rules) and its collaborators in an overlaid detail with
//   the preposto rule;
// - the coded fields' dependants (descriptions, duration, other right);
// - the save's checks (tax codes, places, the open rows' own checks), the
//   squaring of panel 6 on "&Chiudi".

#include "desktop/forms/intp/FinestraIntP.h"

#include <QString>

class frm_13_ModuloIntP_nomina : public FinestraIntP {
public:
    frm_13_ModuloIntP_nomina();
    ~frm_13_ModuloIntP_nomina() override;

    // ---- Controls ------------------------------------------------------------
    ui::SSTab* SSTab;
    ui::CommandButton* cmdAggPersona;
    // The row buttons of the sections.
    ui::CommandButton *cmd_3_Aggiungi, *cmd_3_Cancella, *cmd_3_Salva, *cmd_3_Annulla;
    ui::CommandButton *cmd_5_Aggiungi, *cmd_5_Cancella, *cmd_5_Salva, *cmd_5_Annulla;
    ui::CommandButton *cmd_6_Aggiungi, *cmd_6_Cancella, *cmd_6_Salva, *cmd_6_Annulla;
    ui::CommandButton *cmd_6b_Aggiungi, *cmd_6b_Cancella, *cmd_6b_Salva, *cmd_6b_Annulla;
    ui::CommandButton *cmd_7_Aggiungi, *cmd_7_Cancella, *cmd_7_Salva, *cmd_7_Annulla;
    ui::CommandButton *cmd_9_Aggiungi, *cmd_9_Cancella, *cmd_9_Salva, *cmd_9_Annulla;
    ui::CommandButton *cmd_AA_Aggiungi, *cmd_AA_Cancella, *cmd_AA_Salva, *cmd_AA_Annulla;
    ui::CommandButton *cmd_AC_Aggiungi, *cmd_AC_Cancella, *cmd_AC_Salva, *cmd_AC_Annulla;

    // Event handlers of the window's own.
    void Opt_Click(int Index) override;
    void txt_Change(int Index) override;
    void Dtp_Change(int Index) override;
    void txtStato_Change(int Index) override;
    void chkTipoSelezione_Click() override;
    void CmbAnagrafica_Click() override;
    void cmdAggPersona_Click();

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ControlliSalvataggio() override;
    void DopoCaricamento() override;
    void AnnullaModifiche() override;
    PannelloGriglia* pannelloConferimenti() override { return pannello(QStringLiteral("6")); }
    PannelloGriglia* pannelloArtigiani() override { return pannello(QStringLiteral("AA")); }
    // Under a non-registration only one collaborator may be the preposto.
    bool prepostoContato() const override;
    void apreCollaboratore() override;
    void chiusoCollaboratore() override;

private:
    void costruisciSchede();
    void costruisciCampiCodice();
    void costruisciComportamenti();
    void collegaEventiIntP();
    void tabellaNomina();
    void costruisciGriglie() override;
    // The declaration frame of the chosen option on tab 9, none elsewhere.
    void regolaFrameAC() override;
    // Neither registration nor non-registration: the declaration emptied.
    void senzaDichiarazione();
    void codiceINPSCambiato() override;
    void codiceINPSLasciato();
    void codiceSelezionatoCambiato() override;
    void codiceSelezionatoLasciato() override;
    // The sections' own steps around the skeleton's row commands.
    void callbackGriglie() override;
    void collegaDopoSkeleton();
    // Neither a person nor a company: panels 1 and 2 out of sight.
    void senzaSoggetto();

    bool dopoSkeleton_ = false;
};
