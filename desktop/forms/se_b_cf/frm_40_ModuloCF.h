#pragma once
// frm_40_ModuloCF, "(40) Modulo C.F.": form CF, the insolvency procedures of
// a company (form code "E"), on the form-window skeleton. One MODULO_CF row
// (key IDMODULO_CF); five tabs: the communication (65), the registered
// office (5) and the ascertained activity (53), bankruptcy and composition
// (7, section A), composition with creditors and compulsory liquidation (8,
// 9), extraordinary administration and other annotations (4, 6).
//
// The window's own behaviour beyond its tables:
// - the company is taken from the company registry ("Anagrafica &Impresa"):
//   its identity, chamber, REA number and office fill boxes the user cannot
//   type into; at the next save it also becomes the filing's company (the
//   company columns of PRATICHE, written in the save's transaction, and the
//   workbench's header after it); a company without a chamber cannot, and
//   the save stops;
// - the REA number ticks or clears "Non Iscritto al REA";
// - the state of the office opens its province and municipality search for
//   Italy only;
// - in panel 7 the grounds of a closing decree go with "decreto chiusura
//   fallimento" and the description with "altro provvedimento";
// - the state code and its list must agree when the form is saved.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <functional>

class frm_40_ModuloCF : public FormModulo {
public:
    frm_40_ModuloCF();
    ~frm_40_ModuloCF() override;

    ui::SSTab* SSTab1;
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::CheckBox> Chc{QStringLiteral("Chc")};
    ui::ControlArray<ui::TextBox> TxtPrv{QStringLiteral("TxtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::TextBox> TxtStato{QStringLiteral("TxtStato")};
    ui::ControlArray<ui::ComboBox> CmbStato{QStringLiteral("CmbStato")};
    ui::ControlArray<ui::CommandButton> CmdaggDitta{QStringLiteral("CmdaggDitta")};
    ui::ControlArray<ui::CommandButton> cmd_Cerca{QStringLiteral("cmd_Cerca")};
    ui::TextBox* TxtTipoProc;
    ui::ComboBox* CmbTipoProc;
    ui::Label* lblDescrizione;

    // The company chosen in the registry and not yet made the filing's.
    bool impresaScelta = false;
    long idImpresaScelta = 0;
    // The registry's selection: the chosen IdImpresa, 0 when none (by
    // default the company registry, modal).
    std::function<long()> sceltaImpresa;

    void CmdaggDitta_Click(int Index);
    void CaricaDatiImpresa(long idImpresa);
    void SvuotaDatiImpresa();
    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode);
    void cmd_Cerca_Click(int Index);

protected:
    void CostruisciInfoControl() override;
    void DopoCaricamento() override;
    bool ControlliSalvataggio() override;
    void ScrittureCollegate() override;
    void ScrittureCollegateConfermate() override;
    void AnnullaModifiche() override;

private:
    void costruisciSchede();
    void costruisciComportamenti();
    void regolaStato();
    void mostraDescrizione(bool mostra);
    void aggiornaIntestazioneBanco();

    // The filing's company columns read at the save's checks.
    struct ImpresaPratica {
        vb::Variant denominazione, camera, rea, forma, codiceFiscale;
    };
    ImpresaPratica impresa_;
    bool scriviImpresa_ = false;
};
