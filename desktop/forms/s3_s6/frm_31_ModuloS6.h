#pragma once
// frm_31_ModuloS6, "(31) Modulo S6": form S6, the transfer of quotas of a
// limited company (form code "Q"), which the register no longer accepts. The
// window always opens read-only: its deeds (G_ATTI, panel B) can be looked
// at and its transfers (G_TRASFERIMENTI under IDMODULO_S6, panel 1, handled
// as 4) browsed as a tree; nothing that writes is on screen.
//
// The read-only mode is the window's own: the filing's flag is set while the
// window is loaded and given back its earlier value when the window closes,
// so the windows opened after it keep the filing's own state.
//
// The transfer commands (the transfer wizard and editor, the deletions of
// one or every transfer in one transaction) are the tree panel's; the
// read-only mode hides their buttons.

#include "desktop/framework/ComponentiSocietari.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/framework/PannelloAlbero.h"
#include "platform/ui/Ui.h"

#include <memory>

class frm_31_ModuloS6 : public FormModulo {
public:
    frm_31_ModuloS6();
    ~frm_31_ModuloS6() override;

    ui::SSTab* SSTab1;
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Label> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::CommandButton *cmd_B_Aggiungi, *cmd_B_Cancella, *cmd_B_Salva, *cmd_B_Annulla;
    ui::TreeView* tvTrasferimenti;
    ui::ImageList* ImageList1;
    ui::CommandButton *cmdNuovoTrasferimento, *cmdModificaTrasferimento, *cmdEliminaTrasferimento,
        *cmdEliminaTuttoTrasferimento;
    std::unique_ptr<societari::PannelloAtti> atti;
    std::unique_ptr<PannelloAlbero> trasferimenti;

    QString codiceFormaGiuridicaImpresa;
    bool quote = true;

    void CaricaTrasferimenti();

protected:
    void RiempiCombo() override;
    void DopoLettura() override;
    void DopoCaricamento() override;
    void SolaLettura() override;
    void AllaChiusura() override;

private:
    void costruisciSchede();
    PannelloAlbero::Dopo nuovoTrasferimento();
    PannelloAlbero::Dopo modificaTrasferimento(const PannelloAlbero::Nodo& n);
    PannelloAlbero::Dopo eliminaTrasferimento(const PannelloAlbero::Nodo& n);
    PannelloAlbero::Dopo eliminaOgniTrasferimento();
    void aggiornaRiquadroTrasferimenti();
    void validaTrasferimenti();
    void restituisciSolaLettura();

    bool solaLetturaPresa_ = false;
    bool solaLetturaPrecedente_ = false;
};
