#pragma once
// Frm_38_ModuloTA, "(38) Registro delle Imprese - Modulo TA": the deed that
// transfers the ownership or the enjoyment of a business (form code "T"),
// one MODULO_TA row with two grid panels, the deeds (G_ATTI, panel 66) and
// the transferors and transferees (MODULO_TA_CEDENTI_CESSIONARI, panel 5).
//
// Tabs of SSTab: panel A (65, which parties are registered, their chamber
// and REA number), B (66, the deeds), 1 (the object of the deed), 2 (5, the
// parties). A party is picked from the registry (persons or companies) or
// typed by hand.
//
// The squaring of the shares reads the stored party rows; it runs when the
// window closes after it stored something, and records the filing's state
// (15 squared, 10 not); a window closed without any change leaves the state
// alone.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <memory>
#include <utility>
#include <vector>

class Frm_38_ModuloTA : public FormModulo {
public:
    Frm_38_ModuloTA();
    ~Frm_38_ModuloTA() override;

    ui::SSTab* SSTab;
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::OptionButton> optCedenteCessionario{QStringLiteral("optCedenteCessionario")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::OptionButton> OptPersona{QStringLiteral("OptPersona")};
    ui::ControlArray<ui::ComboBox> cmb1{QStringLiteral("cmb1")};
    ui::Label* lblDescrizione;
    ui::TextBox *TxtTipoOg, *txtFormaAtto, *txtCodAtto, *txtCodUffReg, *txtStato, *TxtTipoDir, *TxtTipoRuolo,
        *txtAltroDiritto;
    ui::ComboBox *CmbTipoOg, *CmbFormaAtto, *CmbCodAtto, *CmbUffReg, *cmbStato, *CmbTipoDir, *CmbTipoRuolo, *CmbCarico;
    ui::CommandButton *cmd_0_Aggiungi, *cmd_0_Cancella, *cmd_0_Salva, *cmd_0_Annulla;
    ui::CommandButton *cmd_2_Aggiungi, *cmd_2_Cancella, *cmd_2_Salva, *cmd_2_Annulla;
    ui::CommandButton* Cmd;
    ui::CheckBox* chkTipoSelezione;
    ui::Label* lblCondizione;

    // The shares of the stored transferors and transferees with a full or
    // bare ownership or a fiduciary holding each sum to one; false after
    // its warning.
    bool quadraturaCedentiCessionari();
    // Panel A against the chosen option and the filing's header; false
    // after its warning.
    bool controllaRiquadroA();
    // The mandatory fields of the party row being edited.
    bool ControllaDatiCedenteCessionario();

    void optCedenteCessionario_Click(int Index);
    void OptPersona_Click(int Index);
    void chkTipoSelezione_Click();
    void CmbCarico_Click();
    void Cmd_Click();
    void caricaElencoPersone(long idPersona);
    void caricaElencoImprese(long idImpresa);

protected:
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    bool ControlliSalvataggio() override;
    void ScrittureCollegateConfermate() override;
    void AllaChiusura() override;
    void DopoCaricamento() override;
    void CopiaSegni() override;

private:
    void costruisciSchede();
    void costruisciTabelle();
    void impostaModoSelezione(bool manuale, bool daAnagrafica);
    void svuotaDatiSoggetto();
    // After the column lengths: the limits the window sets itself.
    void impostaLunghezzeMassime();
    void cercaImpresaPerDenominazione(const QString& denominazione);
    void cercaPersonaPerNome(const QString& cognome, const QString& nome);
    bool controllaRigaCedenteCessionario();
    // Something of the form was stored while the window was open.
    bool scritto_ = false;
    // The party's entry mode last chosen (registry selection or manual): the
    // detail keeps it across the rows shown, stored and reloaded.
    bool daAnagrafica_ = false;
    void mostraModoSelezione();
    // The wiring after the first load is done.
    bool collegato_ = false;
    // The "99" code boxes and the lengths their running changes started from.
    std::vector<std::pair<ui::TextBox*, std::shared_ptr<std::vector<int>>>> lunghezzeCodici_;
};
