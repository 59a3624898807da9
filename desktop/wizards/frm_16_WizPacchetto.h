#pragma once
// frm_16_WizPacchetto, the new-package wizard of form INT S: one package of
// shares (or of quotas) with its holders, stored on "&Fine !" as one row of
// MODULO_INTS_AZIONIQUOTE and one MODULO_INTS_SOCI row per holder, in one
// transaction; nothing is written before, and nothing stays when the save
// fails or is refused.
//
//   frm_16_WizPacchetto::OpenfrmWizPacchetto(idINTS, quote, valuta,
//       quadraturaNumeriObbligatoria, quadraturaValoriObbligatoria, codFormaGiur);
//
// idModulo: the MODULO_INTS row the package belongs to (below 1: "IDINTS non
// valorizzato!" and no wizard); quote: quotas rather than shares; valuta:
// "L", "E" or another code of TABELLA_VAL (cents for the euro only); the two
// squaring flags are accepted and not used; codFormaGiur: the company's
// legal form. Modal; returns once the wizard has closed and hands nothing
// back: the caller reads the database again.
//
// Steps: 0 package data, 1 one holder or co-holders, 2 the holder list
// (lsvContitolari, one entry per subject and right, each from the holder
// dialog), 3 summary. Each forward move checks its step; going back keeps
// everything. For a filing whose base form is S1, S2, B or INT S and whose
// legal form is one of CF, CS, CM, CR, CZ, CC, CO, RC the wizard opens
// straight on the holder list with the holder dialog open.
//
// Paid-up amount: a package of quotas carries one; a package of shares only
// for the legal forms that require it (RS, RR, SL, SR, SU), so that those
// packages can be completed; for the same reason the holder dialog offers
// the representative boxes for their shares as it does for quotas. The
// restrictions box is disabled when the legal form's rule for the package's
// restrictions reads "V".

#include "desktop/wizards/Autocomposizione.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"

#include <QString>

class frm_16_WizPacchetto : public Autocomposizione {
public:
    frm_16_WizPacchetto();

    static void OpenfrmWizPacchetto(long idModulo, bool quote, const QString& valuta, bool quadraturaNumeriObbligatoria,
                                    bool quadraturaValoriObbligatoria, const QString& codFormaGiur);

    // Package data.
    ui::Frame* fraDati;
    ui::Label* lblIndicazioni0;
    ui::TextBox* TxtTipoAzioni;
    ui::ComboBox* cboTipoAzioni;
    ui::TextBox* txtAltro;
    ui::Label* lNumero;
    ui::TextBox* txtNumeroAzioni;
    ui::TextBox* txtValoreAzioni;
    ui::Label* lVirgola;
    ui::TextBox* txtDecimali;
    ui::Label* lValuta;
    ui::Label* LVersato;
    ui::TextBox* TxtVersato;
    ui::Label* LVirgVersato;
    ui::TextBox* TxtDecVersato;
    ui::Label* LVersatoValuta;
    ui::TextBox* TxtVincoli;
    ui::TextBox* txtNote;
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::Label> lblNote{QStringLiteral("lblNote")};
    // Ownership.
    ui::Frame* fraTitolarita;
    ui::Label* lblIndicazioni1;
    ui::ControlArray<ui::OptionButton> optTitolare{QStringLiteral("optTitolare")};
    // Holders.
    ui::Frame* fraContitolari;
    ui::Label* lblIndicazioni2;
    ui::ListView* lsvContitolari;
    ui::ImageList* imlSoggetti;
    ui::CommandButton* cmdNuovoContitolare;
    ui::CommandButton* cmdModificaContitolare;
    ui::CommandButton* cmdEliminaContitolari;
    // Summary.
    ui::Frame* fraFine;

    void cmdNuovoContitolare_Click();
    void cmdModificaContitolare_Click();
    void cmdEliminaContitolari_Click();

    // 0 balanced, -1 the whole is not 1, 1 bare ownership and usufruct differ.
    int quadraturaPacchetto() const;
    bool unicoRappresentante() const;

protected:
    bool verificaPasso(int passo) override;
    int passoSuccessivo(int passo) override;
    void impostaPasso() override;
    bool primaDellaScrittura() override;
    void scrivi(ScritturaUnica::Scrittura& s) override;

private:
    void apri(long idModulo, bool quote, const QString& valuta, const QString& codFormaGiur);
    void decidiTitolariPrima();
    void cboTipoAzioni_Click();
    void TxtTipoAzioni_Change();
    void TxtTipoAzioni_LostFocus();
    void lblNote_Click(int index);
    void aggiungiVoce(int posizione, const QString& chiave, const QString& nome, const QString& tipo,
                      const QStringList& sottoVoci);
    bool chiavePresente(const QString& chiave, const ui::ListItem* esclusa) const;
    void scriviTitolare(ScritturaUnica::Scrittura& s, const ui::ListItem& voce, long idPacchetto);

    long idModulo_ = 0;
    bool quote_ = false;
    QString valuta_;
    QString valutaTesto_;
    QString formaGiur_;
    bool titolariPrima_ = false;
};
