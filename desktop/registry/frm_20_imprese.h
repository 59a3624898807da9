#pragma once
// frm_20_imprese, "(20) Anagrafica Locale Imprese": the local archive of
// companies (ANAGRAFICA_IMPRESE) on the archive frame. Opened for browsing,
// for choosing a company for the calling window (selection mode: the list
// is restricted by the caller's origin tag and "Seleziona Impresa" hands
// the key back), and for registering a company the caller holds in a
// registry-data record (new-subject mode).
//
// The tax code is unique among companies when not empty; any number of
// companies may be stored without one. Search texts are bound as
// parameters, their wildcard characters matching themselves.
//
// Departures from the frame that keep data safe: Cancel in the save prompt
// keeps the edits marked modified (a second close asks again); in
// new-subject mode a company clicked in the list is loaded from its row;
// the flag of a save made in this opening starts False at every opening.

#include "automation/model/clsDatiAnagrafici.h"
#include "desktop/registry/FinestraArchivio.h"
#include "platform/dao/Dao.h"

class frm_20_imprese : public registro::FinestraArchivio {
public:
    frm_20_imprese();
    ~frm_20_imprese() override;

    // Shows the window modally; returns 0 when it has been unloaded. On
    // return, idImpresaSelezionata holds: in selection mode the chosen
    // company's key (the caller's value when none was chosen; in
    // new-subject mode the key shown last when above 0); otherwise the key
    // shown last (-1 after an unsaved new company).
    int OpenForm(const QString& Nome, long& idImpresaSelezionata, bool soloElementoSelezionato, bool permettiSelezione,
                 const QString& modelloOrigineSelezione, const QString& codFiscalePersonaDaConfrontare, bool NewSoggetto,
                 newZelvoDll3::clsDatiAnagrafici* NewPeople, ui::Form* FormPadre);

    void ImpostaModificato(bool flag) override;
    void ChiudiElemento() override;
    void NuovoElemento() override;
    void SalvaElemento() override { SalvaImpresa(); }
    void CaricaLista() override;
    int RichiestaSalvataggio() override;
    void lsvElementi_Click() override;

    // The save command; true when the company was stored.
    bool SalvaImpresa();
    // The detail.
    void CaricaCampi();
    void SvuotaCampi();
    void CaricaFormaGiuridica();
    bool VerificaCampi();
    bool Salva();
    // The filter condition of a search text ("" for an empty text) with the
    // values it binds appended to parametri; the origin condition likewise.
    QString CostruisciFiltro(const QString& testo, dao::Params& parametri) const;
    QString CondizioneOrigine() const;

    // "Seleziona Impresa".
    void cmdSeleziona_Click();

    // Tab 0 "Generali", 1 "Sede legale", 2 "Oggetto Sociale", 3 "Estensioni ..."
    // (2 and 3 cannot be opened).
    ui::SSTab* sstElemento;
    ui::CommandButton* cmdSeleziona;
    ui::CheckBox* chkNoCF;
    ui::TextBox* txtCodiceFiscale;
    ui::TextBox* txtCodiceFiscaleCopia;
    ui::Label* lblCodicefiscale;
    ui::TextBox* txtPIVA;
    ui::ControlArray<ui::TextBox> txtDenominazione{QStringLiteral("txtDenominazione")};
    ui::TextBox* TxtSigla;
    ui::CheckBox* chkDI;
    ui::TextBox* txtCodiceFormaGiuridica;
    ui::ComboBox* cboFormaGiuridica;
    ui::Label* lblFormaGiuridica;
    ui::TextBox* txtNumeroREA;
    ui::TextBox* txtCCIAA;
    ui::TextBox* txtStato;
    ui::ComboBox* cmbStato;
    ui::TextBox* txtPrv;
    ui::ComboBox* CmbPrv;
    ui::TextBox* txtCAPResidenza;
    ui::TextBox* txtComuneResidenza;
    ui::TextBox* txtFrazioneResidenza;
    ui::TextBox* txtIndirizzo;
    ui::TextBox* txtCivico;
    ui::TextBox* txtPressoResidenza;
    ui::TextBox* txtPrefissoTelefono;
    ui::TextBox* txtTelefono;
    ui::TextBox* txtPrefissoFax;
    ui::TextBox* txtFax;
    ui::TextBox* txtSitoInternet;
    ui::TextBox* txtEMailNome;
    ui::TextBox* txtEMailSito;
    ui::TextBox* TxtEmailNomeCert;
    ui::TextBox* TxtEmailSitoCert;
    ui::CheckBox* chkUfficiDirettiviAQuestoIndirizzo;
    ui::TextBox* txtOggettoSociale;
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::CommandButton* cmdNormalizza;
    // txt(35): the normalisation state of the seat's address (hidden).
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};

    // Opening state.
    QString Nome;
    QString codFiscalePersonaDaConfrontare;
    QString modelloOrigineSelezione;
    bool NewSoggetto = false;
    newZelvoDll3::clsDatiAnagrafici* NewPeople = nullptr;
    ui::Form* FormPadre = nullptr;
    bool salvataggioEseguito = false;
    // Field input.
    bool ctrlPremuto = false;
    QString bufferFormaGiuridica;

protected:
    QString domandaEliminazione(const ui::ListItem& voce) const override;
    QString tabellaElementi() const override { return QStringLiteral("ANAGRAFICA_IMPRESE"); }
    QString chiaveElementi() const override { return QStringLiteral("IDImpresa"); }
    void dopoEliminazione() override;
    void Form_QueryUnload(bool& cancel, int modo) override;
    void Form_Unload() override;

private:
    void costruisci();
    void collegaEventi();
    void Form_Load();
    void ImpostaColonne();
    void riempiListeSede();
    void scriviNewPeople();
    void limiteCodiceFiscale(int limite);

    // Field events.
    void campoCambiato(bool parteIndirizzo);
    void svuotaNormalizzazione();
    void filtra(int& tasto, void (*filtro)(int&));
    void txtDenominazione_Change(int indice);
    void txtCodiceFormaGiuridica_Change();
    void txtCodiceFormaGiuridica_LostFocus();
    void cboFormaGiuridica_Click();
    void cboFormaGiuridica_KeyUp(int tasto);
    void chkDI_Click();
    void chkNoCF_Click();
    void txtStato_Change();
    void txtStato_LostFocus();
    void cmbStato_Click();
    void txtPrv_Change();
    void txtPrv_LostFocus();
    void CmbPrv_Click();
    void txtComuneResidenza_LostFocus();
    void cmdCerca_Click(int indice);
    void cmdNormalizza_Click();

    newZelvoDll3::clsDatiAnagrafici proprio_;
    // The municipality as it stood when its box was entered: leaving the box
    // without changing it searches nothing, so a postcode typed stays.
    QString comuneEntrato_;
};
