#pragma once
// frm_33_ModuloUL: form UL (form code "5"), the opening, change or closing
// of a local unit of a company, one window class over the one MODULO_UL row
// with the form's kind (1 opening, 2 change, 3 closing) chosen when the
// window is made. The window factory knows it by three names:
// frm_33_ModuloUL_Iscrizione (kind 1), frm_33_ModuloUL_Modifica (kind 2) and
// frm_33_ModuloUL_Cessazione (kind 3).
//
// Each kind builds only its own tabs and panels. A column keeps one control
// in every kind that shows it, even where its panel number changes with the
// kind (the unit's type is panel 7 when it opens and 12 when it changes):
//
//   kind 1: 0 A (65) | 1 B (66) | 2 A1 (7), A2 (5), A3 (51) | 3 A4 (55) |
//           4 A7 (41) and A8 (43) on an inner tab control | 5 A9 (45), A10 (63) |
//           6 A11 (57)
//   kind 2: 0 A (65), the unit's address (85) | 1 B (66) | 2 C1 (12), C2 (25),
//           C3 (52) | 3 hidden | 4 C4 (47) | 5 C6 (42) and C7 (44) on an inner
//           tab control | 6 C8 (46), C10 (64)
//   kind 3: 0 A (65), the unit's address (85) | 1 B (66) | 2 B1 (17), B2 (36)
//
// The deeds (G_ATTI), register entries (G_ALBI_RUOLI) and licences
// (G_LICENZE_AUTORIZZAZIONI) are grid panels whose rows link through
// IDMODULO_UL. Beyond its tables the window has its own:
// - the state "I" given to an empty state box while the form is read, so
//   that a window just opened counts as unchanged;
// - the INPS employer number checked when its box is left;
// - the change window's sign options (the new sign enabled only for a new
//   sign, emptied at each choice) and cessation options (the description
//   emptied, enabled only for a partial cessation, the date moved beside
//   the option chosen); Delete (and Space, but in the change window) takes
//   an option's choice off, and any key on an option is a change;
// - the successor of a closed unit: a list of the registry's companies over
//   the bound name box, the look-up of the chosen name's tax code (with the
//   occurrence picker for a shared name), the registry window behind
//   "Anagrafica &Impresa", and the tax code checked at the save.
//
// "&Applica" confirms the grid rows left open before the address checks.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <memory>
#include <vector>

namespace societari {
class PannelloAtti;
}

class frm_33_ModuloUL : public FormModulo {
public:
    enum Tipo { iscrizione = 1, modifica = 2, cessazione = 3 };

    explicit frm_33_ModuloUL(int tipo);
    ~frm_33_ModuloUL() override;

    int tipo() const { return identita().tipoModulo; }

    // The outer tab control and, in the opening and change windows, the inner
    // one of the registers and licences.
    ui::SSTab* SSTab1 = nullptr;
    ui::SSTab* SSTab2 = nullptr;
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::OptionButton> OptAllegato{QStringLiteral("OptAllegato")};
    ui::ControlArray<ui::CheckBox> chk{QStringLiteral("chk")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};
    // Code boxes and their lists.
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> cmbPrv{QStringLiteral("cmbPrv")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    ui::ControlArray<ui::TextBox> txtComune{QStringLiteral("txtComune")};
    ui::ControlArray<ui::TextBox> TxtTipoLoc{QStringLiteral("TxtTipoLoc")};
    ui::ControlArray<ui::ComboBox> CmbTipoLoc{QStringLiteral("CmbTipoLoc")};
    ui::ControlArray<ui::TextBox> TxtLicenza{QStringLiteral("TxtLicenza")};
    ui::ControlArray<ui::ComboBox> CmbLicenza{QStringLiteral("CmbLicenza")};
    ui::ControlArray<ui::TextBox> TxtEnte{QStringLiteral("TxtEnte")};
    ui::ControlArray<ui::ComboBox> CmbEnte{QStringLiteral("CmbEnte")};
    ui::ControlArray<ui::TextBox> TxtDenAlbo{QStringLiteral("TxtDenAlbo")};
    ui::ControlArray<ui::ComboBox> CmbDenAlbo{QStringLiteral("CmbDenAlbo")};
    ui::TextBox *TxtSedeINPS = nullptr, *TxtSettMerc = nullptr, *TxtMotivoCess = nullptr, *TxtTitoloSub = nullptr,
                *TxtLettera = nullptr, *TxtScrittureContab = nullptr, *txtLavSerie = nullptr;
    ui::ComboBox *CmbSedeINPS = nullptr, *cmbSettMerc = nullptr, *cmbMotivoCess = nullptr, *CmbTitoloSub = nullptr,
                 *CmbLettera = nullptr;
    // The successor of a closed unit: the list of the registry's companies,
    // whose text the bound name box txt(8) follows, and the registry button.
    ui::ComboBox* cmbImprese = nullptr;
    ui::CommandButton* CmdaggDitta = nullptr;
    // The deeds panel's row buttons.
    ui::CommandButton *cmdAggiungi = nullptr, *cmdCancella = nullptr, *cmdOK = nullptr, *cmdAnnulla = nullptr;
    std::unique_ptr<societari::PannelloAtti> atti;

    // The panel numbers of this kind's registers and licences grids (0: none).
    int riquadroAlbi() const;
    int riquadroLicenze() const;

    // The successor's list filled from the registry; the company of key
    // idImpresa (above 0) chosen in it, which looks its tax code up.
    void CaricaListaImprese(long idImpresa);
    // The tax code of the registry company of that name into txt(9); with
    // several such companies the user chooses one. No company: nothing.
    void CercaCodiceFiscaleSubentrante(const QString& denominazione);
    void cmbImprese_Change();
    void cmbImprese_Click();
    void CmdaggDitta_Click();

protected:
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    void DopoCaricamento() override;
    bool ControlliSalvataggio() override;

private:
    void costruisciSchede();
    void costruisciTabelle();
    void costruisciReazioni();
    void txt_Validate(int Index, bool& Cancel);
    void Opt_Click(int Index);
    void Opt_KeyDown(ui::OptionButton& opzione, int KeyCode);
    CampoCodice& campoCodice(ui::TextBox* codice);
    void paginaEstremi(QWidget* p);
    void riquadroUbicazione(QWidget* p);
    void paginaAtti(QWidget* p);
    void paginaGenerali(QWidget* p);
    void riquadroIndirizzo(QWidget* p);
    void paginaAttivita(QWidget* p);
    void paginaVariazioneAttivita(QWidget* p);
    void paginaTitoli(QWidget* p);
    void paginaSegnalazione(QWidget* p);
    void paginaAddetti(QWidget* p);
    void paginaCessazione(QWidget* p);
    QWidget* grigliaConDettaglio(QWidget* genitore, int griglia, int frame, int primoPulsante,
                                 const QString& titolo, int riquadro, bool svuota);

    // A binding of the form row, declared as the page is built.
    struct Legame {
        ui::Control* controllo;
        int riquadro;
        QString colonna;
        bool migliaia;
    };
    void lega(ui::Control* c, int riquadro, const char* colonna, bool migliaia = false);

    std::vector<Legame> legami_;
    int nLbl_ = 0;
};
