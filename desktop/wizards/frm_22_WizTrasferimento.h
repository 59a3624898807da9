#pragma once
// frm_22_WizTrasferimento, the wizard of a new transfer of shares or quotas,
// or of a variation of a holding (type "07"), on form INT S or S6: one
// G_TRASFERIMENTI row and one G_PERSONExTRASFERIMENTO row per party, stored
// on "&Fine !" in one transaction; nothing is written before, nothing stays
// after a failure, and the wizard then stays open with everything entered.
//
//   frm_22_WizTrasferimento::OpenfrmWizTrasferimento(nomeID, id, formaGiuridica, quote, frmOrig, TipoOp,
//                                                    last_trasf, codOperazione);
//
// - myNomeID: the parent column, "IDModulo_INTS" or "IDMODULO_S6" (any
//   other name is refused when saving); myId: the parent row (0: "valoreID
//   non valorizzato!" and no wizard); myformagiuridica: the company's legal
//   form; myQuote: quotas rather than shares; frmOrig: "14" (INT S) or "31"
//   (S6); TipoOp: 3 a variation, anything else a transfer; last_trasf: not
//   used; codOperazione: the transfer type to preselect. Modal; returns once
//   the wizard has closed and hands nothing back.
// - Steps: 0 the data of the operation, 1 and 2 the previous situation (one
//   holder or co-holders, then lsvContitolariDN), 3 and 4 the updated one
//   (lsvContitolariAN), 5 the bare owners and usufructuaries, 6 the end. A
//   variation goes from step 0 to step 3; the check of step 4 leads to step
//   6, and going back from there passes through step 5 only when the
//   updated situation holds bare ownership.
// - Each party comes from the holder dialog and is checked against the
//   registry before it joins its list; its registry data and, for the
//   holder or common representative, its domicile are copied into the row
//   when the wizard saves.
// - The restrictions box is disabled only when the legal form's rule for it
//   reads "V"; the paid-up amount can be typed for quotas and, for shares,
//   for the legal forms that require it (RS, RR, SL, SR, SU); the holder
//   dialog offers those forms the representative boxes for shares as well,
//   since each side must name exactly one representative.

#include "desktop/wizards/Autocomposizione.h"
#include "desktop/wizards/SoggettoRegistro.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"

#include <QString>

class frm_22_WizTrasferimento : public Autocomposizione {
public:
    frm_22_WizTrasferimento();

    static void OpenfrmWizTrasferimento(QString& myNomeID, long& myId, QString& myformagiuridica, bool& myQuote,
                                        QString& frmOrig, int TipoOp, long& last_trasf, const QString& codOperazione);

    ui::ControlArray<ui::PictureBox> picStep{QStringLiteral("picStep")};
    ui::ControlArray<ui::Label> lblIndicazioni{QStringLiteral("lblIndicazioni")};
    // Step 0.
    ui::Label* lblData;
    ui::TextBox* dtpDataTrasf;
    ui::TextBox* TxtTipoTrasf;
    ui::ComboBox* cboTipoTrasf;
    ui::TextBox* txtValuta;
    ui::ComboBox* CmbValuta;
    ui::Label* lNumero;
    ui::TextBox* txtNumeroAzioni;
    ui::TextBox* txtValoreAzioni;
    ui::Label* lVirgola;
    ui::TextBox* txtDecimali;
    ui::Label* LVersato;
    ui::TextBox* TxtVersato;
    ui::Label* LVirgolaVersato;
    ui::TextBox* TxtDecVersato;
    ui::Label* lblVincoli;
    ui::TextBox* TxtVincoli;
    ui::TextBox* txtNote;
    ui::ControlArray<ui::Label> lblNote{QStringLiteral("lblNote")};
    ui::ControlArray<ui::Label> LblObbligatori{QStringLiteral("LblObbligatori")};
    ui::Label* Label5;
    // Steps 1 to 5.
    ui::ControlArray<ui::OptionButton> optTitolare{QStringLiteral("optTitolare")};
    ui::ControlArray<ui::OptionButton> optTitolareAN{QStringLiteral("optTitolareAN")};
    ui::ListView* lsvContitolariDN;
    ui::ListView* lsvContitolariAN;
    ui::ListView* lsvContitolariNP;
    ui::ListView* lsvUsufruttuari;
    ui::ImageList* imlSoggetti;
    ui::CommandButton* cmdNuovoDN;
    ui::CommandButton* cmdModificaDN;
    ui::CommandButton* cmdEliminaDN;
    ui::CommandButton* cmdNuovoContitolare;
    ui::CommandButton* cmdModificaAN;
    ui::CommandButton* cmdEliminaContitolari;
    ui::CommandButton* cmdNuovoUSF;
    ui::CommandButton* cmdEliminaUSF;

    // The party checks against the registry: when a subject joins a list,
    // and when its row is written (false: the save is refused).
    static bool controllaDatiAnagraficiPersona(const SoggettoRegistro& s, const QString& rappresentante,
                                               const QString& pressoSede);
    // 0 square, -1 the whole is not 1, 1 bare ownership and usufruct differ.
    static int quadraturaFrazioni(const ui::ListView& lista);
    bool unSoloRappresentante(const QString& lato) const;

protected:
    bool verificaPasso(int passo) override;
    int passoSuccessivo(int passo) override;
    int passoPrecedente(int passo) override;
    void impostaPasso() override;
    bool primaDellaScrittura() override;
    void scrivi(ScritturaUnica::Scrittura& s) override;

private:
    void apri(const QString& nomeID, long id, const QString& forma, bool quote, const QString& frmOrig, int tipoOp,
              const QString& codOperazione);
    void impostaColonneElenchi();
    QString queryTipi() const;
    void TxtTipoTrasf_Change();
    void TxtTipoTrasf_LostFocus();
    void txtValuta_Change();
    void txtValuta_LostFocus();
    void CmbValuta_Click();
    void nuovaParte(bool aggiornata);
    void modificaParte(bool aggiornata);
    void eliminaParte(ui::ListView& lista);
    void cmdNuovoUSF_Click();
    bool controllaLato(bool aggiornata);
    void scriviParte(ScritturaUnica::Scrittura& s, const ui::ListItem& voce, long idTrasferimento);

    QString nomeID_;
    long id_ = 0;
    QString forma_;
    bool quote_ = false;
    QString frmOrig_;
    int tipoOp_ = 0;
    QString codOperazione_;
};
