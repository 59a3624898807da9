#pragma once
// frm_41_ModuloIVA, "(41) Modulo IVA": the declaration of start, change or
// cessation of a VAT activity (form code "A"), on the form-window skeleton.
// One MODULO_AE row (key IDMODULO_AE) and five grid panels, each a child
// table of it: EE parties of an extraordinary operation (MODULO_AE_EE, seven
// rows at most), EF places abroad of the invoices (MODULO_AE_EF, six), EG
// further activities (MODULO_AE_EG, twenty), ES further representatives or
// partners (MODULO_AE_ES, thirty), EH representatives of a presumed sale
// (MODULO_AE_EH, twenty). Eight tabs: declaration type (85) with EB (32),
// EI (33), EE (34), EF (35), EG (36), ET (37), ES (38), EH (39).
//
// The window's own behaviour beyond its tables:
// - the declaration types and the relation kinds are those the filing's
//   base form admits (tipiDichiarazioneAmmessi, tipoRapportoAmmesso);
// - the warning icons: "A" or "B" shows imgAvviso(0), "1" or "2" with a
//   foreign VAT number imgAvviso(1); a click opens the compilation guide at
//   "AE-0" or "AE-1";
// - the VAT number of the declaration and of an EE party, the intermediary's
//   personal tax code and the tax codes of ES and EH are checked on leaving:
//   a wrong one is reported, emptied and its tab brought to the front;
// - the foreign state of an EF row is stored by its description, kept in
//   step with its code box and list;
// - the activity searches (frm_410_Ricerca) fill the activity codes;
// - a stored declaration type "2" paints the EB caption red;
// - "&Applica" stores the rows still open in the grids before it checks the
//   EB municipalities (fiscal domicile first, the place of business only once
//   that passed); closing with Yes checks both, the place of business first,
//   and saves only when both pass;
// - FileIstruzioni: the instruction file of the filing's model.

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <functional>

class frm_41_ModuloIVA : public FormModulo {
public:
    frm_41_ModuloIVA();
    ~frm_41_ModuloIVA() override;

    // The declaration types that a filing of base form modBase (its kind
    // tipo, as text) admits, among "1", "2", "3", "A", "B", "C", "D".
    static QStringList tipiDichiarazioneAmmessi(const QString& modBase, const QString& tipo);
    // Whether a filing of base form modBase admits the relation kind codice.
    static bool tipoRapportoAmmesso(const QString& modBase, const QString& codice);
    // The instruction file of the model of the filing's base form ("" when
    // it has none); formaGiuridica decides for UL.
    static QString FileIstruzioni(const QString& modBase, const QString& formaGiuridica);
    QString FileIstruzioni() const;

    ui::SSTab* SSTab1;
    ui::ControlArray<ui::Frame> Frame{QStringLiteral("Frame")};
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::TextBox> TxtCasella{QStringLiteral("TxtCasella")};
    ui::ControlArray<ui::CheckBox> ChkCasella{QStringLiteral("ChkCasella")};
    ui::ControlArray<ui::TextBox> TxtScrContabili{QStringLiteral("TxtScrContabili")};
    ui::ControlArray<ui::CheckBox> ChkScrContabili{QStringLiteral("ChkScrContabili")};
    ui::ControlArray<ui::TextBox> TxtPrv{QStringLiteral("TxtPrv")};
    ui::ControlArray<ui::ComboBox> CmbPrv{QStringLiteral("CmbPrv")};
    ui::ControlArray<ui::TextBox> TxtAttivitaAE{QStringLiteral("TxtAttivitaAE")};
    ui::ControlArray<ui::ComboBox> CmbAttivitaAE{QStringLiteral("CmbAttivitaAE")};
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::ComboBox> CmbStato{QStringLiteral("CmbStato")};
    ui::ControlArray<ui::TextBox> txtStatoDesc{QStringLiteral("txtStatoDesc")};
    ui::ControlArray<ui::TextBox> TxtTipoComunicazione{QStringLiteral("TxtTipoComunicazione")};
    ui::ControlArray<ui::ComboBox> CmbTipoComunicazione{QStringLiteral("CmbTipoComunicazione")};
    ui::ControlArray<ui::Image> imgAvviso{QStringLiteral("imgAvviso")};
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::ControlArray<ui::CommandButton> cmdCercaAtt{QStringLiteral("cmdCercaAtt")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};

    ui::TextBox *TxtTipoDichiarazione, *TxtTipoDomicilio, *txtUfficio, *TxtRegFiscAgevolato, *txtTipoSito,
        *txtTitolImmob, *txtTipoCatasto, *TxtTipoClientela, *TxtInvestimentiIniz, *TxtTipoRapporto, *TxtImpegno;
    ui::ComboBox *CmbTipoDichiarazione, *CmbTipoDomicilio, *CmbUfficio, *CmbRegFiscAgevolato, *CmbTipoSito,
        *CmbTitolImmob, *CmbTipoCatasto, *CmbTipoClientela, *CmbInvestimentiIniz, *CmbTipoRapporto, *CmbImpegno;
    ui::TextBox *TxtAcquistiIntra, *TxtRegContrMin, *TxtCessCommElettr, *TxtLuogoEsercizio, *TxtPL,
        *TxtContabSeparata, *TxtCasellaR, *TxtCitta, *TxtCodFiscEE;
    ui::CheckBox *ChkAcquistiIntra, *ChkRegContrMin, *ChkCessCommElettr, *ChkLuogoEsercizio, *chkPL,
        *ChkContabSeparata, *ChkCasellaR;

    // The grid panels' buttons, EE, EF, EG, ES, EH.
    struct Pulsanti {
        ui::CommandButton *aggiungi, *cancella, *salva, *annulla;
    };
    Pulsanti Cmd_EE, Cmd_EF, Cmd_EG, Cmd_ES, Cmd_EH;

    // The activity search: the code chosen from the starting text, "" for
    // none (by default frm_410_Ricerca, modal).
    std::function<QString(const QString&)> ricercaAttivita;

    void cmdCercaAtt_Click(int Index);
    void imgAvviso_Click(int Index);

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoCaricamento() override;
    void CopiaSegni() override;
    bool SalvaPerChiusura() override;

private:
    void costruisciSchede();
    void costruisciGriglie();
    void costruisciComportamenti();
    void aggiornaAvvisi();
    // A wrong code of a box left: the message, the box emptied, its tab shown.
    void rifiuta(ui::TextBox& casella, const QString& messaggio, const QString& titolo, int scheda);
    void statoCambiato();
    void descrizioneStatoCambiata();

    QString modBase_, modBaseTipo_, formaGiuridica_;
    bool allineaStato_ = false;
};
