#pragma once
// ModuloR: what the three windows of form R (form code "R", one MODULO_R row,
// key IDMODULO_R) share on the form-window skeleton: the tab control SSTab
// with its scrolling pages, the control arrays by the names the rule tables
// use, the bindings of the row, the seat's address block (start and change),
// the INPS office code field with the chamber rule, the INPS employer number
// (change and cessation) and the seat's state and province checks of the
// save. Each window (Frm_35_ModuloR_InizioAtt, _ModAtt, _CessAtt) is one
// kind of the form (identita().tipoModulo 1, 2, 3) and builds its own tabs.

#include "core/common/INPSDM.h"
#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QMap>
#include <QString>

class ModuloR : public FormModulo {
public:
    ~ModuloR() override;

    ui::SSTab* SSTab;
    ui::ControlArray<ui::Frame> fraRiquadro{QStringLiteral("fraRiquadro")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::TextBox> txtPrv{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};

    ui::TextBox* TxtSedeINPS = nullptr;
    ui::ComboBox* CmbSedeINPS = nullptr;
    // The seat (start and change windows only).
    ui::TextBox* txtComune = nullptr;
    ui::CommandButton* cmdCerca = nullptr;
    ui::CheckBox* ChkScrittureContab = nullptr;
    ui::TextBox* TxtScrittureContab = nullptr;

    INPSDM::SediINPS sediINPS;

    using FormModulo::infoControl;

protected:
    ModuloR(const QString& nome, const Identita& identita, std::initializer_list<const char*> schede);
    // The identity of form R's window of kind tipo, captioned didascalia.
    static Identita identitaR(const QString& didascalia, int tipo);

    // The page of tab `scheda` (in its scroll area), and its column of panels.
    QWidget* pagina(int scheda);
    ui::Frame* riquadro(int numero, QWidget* genitore, const QString& titolo);
    ui::TextBox* testo(int i, QWidget* genitore, bool multiriga = false);
    // Appends a binding of the MODULO_R row, saved always.
    void lega(ui::Control* controllo, int riquadro, const char* campo, bool imf = false);

    // The seat's controls in its panel's frame r: state, province,
    // municipality with "Ce&rca", hamlet, street, number, postcode, presso,
    // telephone, telefax, certified mail, the INPS frame (when conINPS), the
    // VAT records tick and "&Normalizza"; the date row `dal` first and
    // `pulsante` beside "&Normalizza" when given (both made in r).
    void costruisciSede(ui::Frame* r, bool conINPS, int& nLbl, QWidget* dal = nullptr,
                        QWidget* pulsante = nullptr);
    // The INPS office's code box and list, in genitore.
    void costruisciSedeINPS(QWidget* genitore);
    // The seat's address block, its hidden tick box and its behaviours.
    void dichiaraSede(int riquadro, int scheda, const QString& titoloCodici, const QString& titoloComune);
    // The INPS office code field, open for a chamber "RM" read from
    // tabellaCamera.campoCamera.
    void dichiaraSedeINPS(const QString& titolo, const QString& tabellaCamera, const QString& campoCamera);
    // Panel A of the change and cessation windows ("A / ESTREMI DELLA
    // DENUNCIA", panel 65): the chamber txt(19) and REA number txt(18)
    // (disabled when bloccati), the INPS office and the INPS employer number
    // txt(47), with its clear button; then its bindings, and its behaviours
    // (the employer number refused on leaving when it fails its check).
    ui::Frame* costruisciRiquadroA(QWidget* genitore, int& nLbl, bool bloccati);
    void legaRiquadroA();
    void dichiaraRiquadroA();
    // A date box Dtp(i) with the caption after it, in genitore.
    QWidget* dataDal(int i, QWidget* genitore, const QString& dopo, int& nLbl);
    // The save's checks of the seat's state, province and municipality (the
    // address normalised first when its panel is to be compiled); false stops.
    bool controllaStatoEProvincia(const QString& titoloStato, const QString& titoloProvincia, int scheda);

    void RiempiCombo() override;

private:
    QMap<int, QWidget*> pagine_;
};
