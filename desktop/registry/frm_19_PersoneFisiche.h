#pragma once
// frm_19_PersoneFisiche, "(19) Anagrafica Locale Persone Fisiche": the local
// archive of natural persons (ANAGRAFICA_PERSONE_FISICHE) on the archive
// frame. The user lists, filters, creates, edits and deletes persons; a
// calling window opens it to pick one (selection mode) or to have a subject
// of its own saved as a new person (new-subject mode) and handed back.
//
// Opening modes (OpenForm): browse (the main menu), selection
// (permettiSelezione: the button "Seleziona Persona" hands the person over),
// single element (soloElementoSelezionato: only the person idPersona, or
// the persons of the given name; no new, no delete, no search), each
// optionally with a new subject pre-filled from NewPeople.
//
// The tax code is unique among persons when not empty; any number of
// persons may be stored without one. Values typed into the search box are
// bound as parameters, and their wildcard characters match themselves.
//
// In new-subject mode the detail shows NewPeople while the new person is
// not saved; a person clicked in the list is loaded from its row, so the
// values shown are always those of the key they are saved under.

#include "automation/model/clsDatiAnagrafici.h"
#include "desktop/registry/FinestraArchivio.h"
#include "platform/dao/Dao.h"

class frm_19_PersoneFisiche : public registro::FinestraArchivio {
public:
    frm_19_PersoneFisiche();
    ~frm_19_PersoneFisiche() override;

    // Shows the window modally and returns when it has closed. On return,
    // in selection mode idPersonaSelezionata holds the person confirmed with
    // "Seleziona Persona" (else the caller's value); in the other modes the
    // person the window showed last (-1 for none or a new one never saved).
    // With NewSoggetto, NewPeople (the caller's record; nullptr: a record of
    // the window's own) receives the values of each successful save.
    void OpenForm(const QString& cognomeNome, const QString& cognome, const QString& Nome, long& idPersonaSelezionata,
                  bool soloElementoSelezionato, bool permettiSelezione,
                  const QString& codFiscaleImpresaIndividualeDaConfrontare, bool NewSoggetto,
                  newZelvoDll3::clsDatiAnagrafici* NewPeople, ui::Form* FormPadre);

    // The frame's operations.
    void ImpostaModificato(bool flag) override;
    void ChiudiElemento() override;
    void NuovoElemento() override;
    void SalvaElemento() override;
    void CaricaLista() override;
    int RichiestaSalvataggio() override;
    void lsvElementi_Click() override;

    // The detail: load from the row idCorrente (or NewPeople), clear, save.
    // Salva gives -1 when the row was written, 0 when a check refused it,
    // else the number of an unexpected error (after its box).
    void CaricaCampi();
    void SvuotaCampi();
    long Salva();
    bool ControllaObbligatori();
    // The filter condition of a search text ("" for an empty text), with
    // the values it binds appended to parametri.
    QString CostruisciFiltro(const QString& testo, dao::Params& parametri) const;

    // "Seleziona Persona".
    void cmdSeleziona_Click();

    // Controls of the detail. Tab 0 "Generali", tab 1 "Domicilio/Residenza".
    ui::SSTab* sstElemento;
    ui::CommandButton* cmdSeleziona;
    ui::TextBox* txtCognome;
    ui::TextBox* txtNome;
    ui::TextBox* txtCodiceFiscale;
    ui::ComboBox* cboSesso;
    ui::TextBox* dtpDataNascita;
    ui::TextBox* txtProvinciaNascita;
    ui::TextBox* txtComuneNascita;
    ui::TextBox* TxtEmailCertN;
    ui::TextBox* TxtEmailCertD;
    ui::TextBox* txtPrv;
    ui::ComboBox* CmbPrv;
    ui::TextBox* txtComuneResidenza;
    ui::TextBox* txtFrazioneResidenza;
    ui::TextBox* txtIndirizzo;
    ui::TextBox* txtCivico;
    ui::TextBox* txtCAPResidenza;
    ui::TextBox* txtPressoResidenza;
    ui::TextBox* txtPrefissoTelefono;
    ui::TextBox* txtTelefono;
    ui::TextBox* txtPrefissoFax;
    ui::TextBox* txtFax;
    // Index 0 residence, 1 birth, 2 citizenship.
    ui::ControlArray<ui::TextBox> txtStato{QStringLiteral("txtStato")};
    ui::ControlArray<ui::ComboBox> cmbStato{QStringLiteral("cmbStato")};
    // Index 0 birth place, 1 residence.
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::ControlArray<ui::CommandButton> cmdNormalizza{QStringLiteral("cmdNormalizza")};
    // txt(35): the normalisation state of the residence address (hidden).
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    // The residence/domicile choice, hidden and never stored.
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};

    // Opening state.
    QString cognomeNome;
    QString cognome;
    QString Nome;
    QString codFiscaleImpresaIndividualeDaConfrontare;
    bool NewSoggetto = false;
    newZelvoDll3::clsDatiAnagrafici* NewPeople = nullptr;
    ui::Form* FormPadre = nullptr;

protected:
    QString domandaEliminazione(const ui::ListItem& voce) const override;
    QString tabellaElementi() const override { return QStringLiteral("ANAGRAFICA_PERSONE_FISICHE"); }
    QString chiaveElementi() const override { return QStringLiteral("IDPersona"); }
    void dopoEliminazione() override;
    void Form_Unload() override;

private:
    void costruisci();
    void collegaEventi();
    void Form_Load();
    void Form_Resize();
    void ImpostaColonne();
    void riempiListeStati();
    void scriviNewPeople();

    // Field events.
    void txtStato_Change(int indice);
    void txtStato_LostFocus(int indice);
    void cmbStato_Click(int indice);
    void txtPrv_Change();
    void txtPrv_LostFocus();
    void CmbPrv_Click();
    void txtComuneNascita_LostFocus();
    void txtComuneResidenza_LostFocus();
    void cmdCerca_Click(int indice);
    void cmdNormalizza_Click(int indice);
    // The municipality of residence as it stood when its box was entered:
    // leaving the box without changing it searches nothing, so a postcode
    // typed stays.
    QString comuneEntrato_;
    void dtpDataNascita_Validate(bool& cancel);
    void txtCAPResidenza_Validate(bool& cancel);
    // A change of a box: the normalisation state goes for the address
    // parts, then the element is marked modified.
    void campoCambiato(bool parteIndirizzo);
    void svuotaNormalizzazione();

    newZelvoDll3::clsDatiAnagrafici proprio_;
};
