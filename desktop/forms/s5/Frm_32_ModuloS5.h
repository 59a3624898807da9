#pragma once
// Frm_32_ModuloS5: form S5 (form code "C", one MODULO_S5 row, key
// IDMODULO_S5) in its start window (kind 1, "Frm_32_ModuloS5_iniz") and its
// change window (kind 2, "Frm_32_ModuloS5_modi"), on the form-window
// skeleton. The two windows share their handlers and differ by their tables:
// the controls each creates, its binding list, its six grid panels (family
// members, rolls and registers, licences, goods and services, ICNPO
// activities, works), its code fields, help anchors and texts.
//
// Panels by number with the tab of SSTab1 that shows them (SSTab2 lies on
// tab 5 of the start window, tab 6 of the change window):
//   start   65 49 (0), 57 53 (1), 51 55 (2), 59 61 (3), 4 (4),
//           41 43 47 63 (5: SSTab2 0, 1, 2, 2), 45 (6);
//   change  65 (0), 32 (1), 52 (2), 9 (3), 60 62 (4), 24 (5),
//           58 44 48 64 (6: SSTab2 0, 1, 2, 2), 54 (7), 26 (8), 46 (9).
// Each panel is the frame fraRiquadro(n); the controls carry the names the
// field table gives them ("txt(7)", "TxtSedeINPS", "Opt(16)").
//
// What is the window's own, besides its tables: the options that enable,
// move or empty the fields that go with them, the INPS employer number's
// check, the family member taken from the person registry or typed in, and
// the save's checks of the family member and (change window) of the roll's
// province before the open rows are confirmed.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QString>

class Frm_32_ModuloS5 : public FormModulo {
public:
    // tipo: 1 the start window, 2 the change window.
    explicit Frm_32_ModuloS5(int tipo);
    ~Frm_32_ModuloS5() override;

    bool inizio() const { return identita().tipoModulo == 1; }

    // ---- Controls ------------------------------------------------------------
    ui::SSTab* SSTab1 = nullptr;
    ui::SSTab* SSTab2 = nullptr;
    ui::ControlArray<ui::Frame> fraRiquadro{QStringLiteral("fraRiquadro")};
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Frame> Frm{QStringLiteral("Frm")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::CheckBox> Chc{QStringLiteral("Chc")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::ControlArray<ui::TextBox> TxtFasciaCL{QStringLiteral("TxtFasciaCL")};
    ui::ControlArray<ui::ComboBox> CmbFasciaCL{QStringLiteral("CmbFasciaCL")};
    ui::ControlArray<ui::TextBox> TxtLicenza{QStringLiteral("TxtLicenza")};
    ui::ControlArray<ui::ComboBox> CmbLicenza{QStringLiteral("CmbLicenza")};
    ui::ControlArray<ui::TextBox> TxtOpere{QStringLiteral("TxtOpere")};
    ui::ControlArray<ui::ComboBox> CmbOpere{QStringLiteral("CmbOpere")};
    // The change window's roll province and cultivator combo are elements 0
    // of these arrays; the start window's are single controls.
    ui::ControlArray<ui::TextBox> txtPrvMatrice{QStringLiteral("txtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrvMatrice{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::ComboBox> cmbCol{QStringLiteral("cmbCol")};

    // Code boxes and their combos (TxtCausaCessaz only in the change window).
    ui::TextBox *TxtAttICNPO = nullptr, *TxtBeniServizi = nullptr, *TxtDenAlbo = nullptr, *TxtDenLic = nullptr,
                *TxtEnte = nullptr, *TxtLettera = nullptr, *TxtSedeINPS = nullptr, *TxtSettMerc = nullptr,
                *TxtCausaCessaz = nullptr, *txtPrv = nullptr;
    ui::ComboBox *CmbAttICNPO = nullptr, *CmbBeniServizi = nullptr, *cmbDenAlbo = nullptr, *CmbDenLic = nullptr,
                 *CmbEnte = nullptr, *CmbLettera = nullptr, *CmbSedeINPS = nullptr, *cmbSettMerc = nullptr,
                 *CmbCausaCessaz = nullptr, *CmbPrv = nullptr;
    // Hidden value boxes and the choices that show them.
    ui::TextBox *txtLavSerie = nullptr, *TxtIscrImpSoc = nullptr, *TxtCancImpSoc = nullptr;
    ui::CheckBox *ChkLavSerie = nullptr, *ChkIscrImpSoc = nullptr, *chk = nullptr;
    // The family member's detail: entry mode, person list, registry button,
    // the cultivator combo of the start window.
    ui::CheckBox* chkTipoSelezione = nullptr;
    ui::Label* lblCondizione = nullptr;
    ui::ComboBox* CmbCognome = nullptr;
    ui::CommandButton* cmdAggPersona = nullptr;
    ui::ComboBox* cmbColtivatore = nullptr;
    ui::Frame *frImpresePulizia = nullptr, *frImpreseFacchinaggio = nullptr;

    // ---- The controls of a role, in either window ------------------------------
    ui::TextBox& casellaChiave() const;
    ui::TextBox& cognomeFamiliare() const;
    ui::TextBox& nomeFamiliare() const;
    ui::TextBox& codiceFiscaleFamiliare() const;
    ui::ComboBox& coltivatore() const;
    // The grid panels in the skeleton's list, by role.
    enum Pannello { familiari, albi, licenze, beniServizi, attivitaICNPO, opere, numeroPannelli };
    PannelloGriglia& pannello(Pannello ruolo);

    // ---- Family member --------------------------------------------------------
    // The person list from the registry ("cognome - nome"), the person of that
    // key chosen (0: none).
    void CaricaListaPersone(long idPersona);
    // The tax code and name of the registry person of that surname and name
    // (a choice among several).
    void CercaPersonaAnagrafica(const QString& cognome, const QString& nome);
    void ImpostaModalitaSelezione(bool manuale, bool daAnagrafica);
    void chkTipoSelezione_Click();
    void CmbCognome_Click();
    void cmdAggPersona_Click();

    // ---- Choices ---------------------------------------------------------------
    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode, int Shift);
    void txt_Validate(int Index, bool& Cancel);

    using FormModulo::campiCodice;
    using FormModulo::griglie;
    using FormModulo::infoControl;

protected:
    void CostruisciInfoControl() override;
    bool ControlliSalvataggio() override;
    void DopoCaricamento() override;

private:
    // Builds the controls of the panels both windows have alike.
    class Costruttore;
    void costruisciInizio();
    void costruisciModifica();
    void costruisciGriglie();
    void costruisciCampiCodice();
    void costruisciComportamenti();
    void collegaEventiS5();
    bool controllaFamiliare();
    bool controllaProvinciaAlbo();

    int pannelli_[numeroPannelli] = {};
    bool selezioneCollegata_ = false;
};
