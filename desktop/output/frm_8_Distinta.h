#pragma once
// frm_8_Distinta, "(8) Distinta di accompagnamento": the cover sheet of a
// validated filing, the last step before its output. The workbench opens it
// modally with OpenForm(filing, itself) once the filing's output folder is
// prepared; one window object serves the whole run (frm8Distinta()).
//
// - Opening loads the cover-sheet record datiDistinta (CaricaDistinta), which
//   prepares the output folder again, and shows it: depositor, filing code,
//   destination position and its REA number, stamp-duty mode and
//   authorisation, presentation date (today), the declarant and the company
//   on "Generalità dell'obbligato", the base form, panels, attached forms and
//   deeds on "Tipo di pratica presentata", the signatories on "Firme" (only
//   without digital signature; the list starts empty at every opening).
// - The user changes the destination position (the office position, the
//   authorisation list and the REA number follow it), the stamp-duty mode and
//   its authorisation, the date, the sections and the domicile clause, and
//   edits the signatories. "Ann&ulla modifiche" shows the record again,
//   "&Abbandona" removes the prepared folder and closes.
// - "C&ontinua" checks the destination chamber and the company's tax code,
//   copies the window into the record (salvaDatiDistinta), checks the
//   mandatory fields and produces the output folder (ScaricoPratica.h); from
//   there on the click always ends by closing the window.
//
// Every key of the window passes the upper-case filter of the text boxes
// (key preview). An unexpected error in a procedure that traps its own ends
// the program through MostraErroreFatale, titled with the procedure's name
// (the database's disk that filled, the link with the server down are
// passed on to the click instead);
// the output run itself reports an unexpected error and closes the window
// without recording a produced state.

#include "automation/model/Pratica.h"
#include "desktop/output/DatiDistinta.h"
#include "platform/ui/Ui.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class frm_8_Distinta : public ui::Form {
public:
    using PraticaPtr = std::shared_ptr<newZelvoDll3::Pratica>;

    frm_8_Distinta();

    // Shows the window modally on the filing; returns when it has closed.
    void OpenForm(const PraticaPtr& objPratica, ui::Form& FormPadre);

    // How the output folder reaches the opener's local_pathPratica: set once by
    // the program for its workbench; by default the opener's Qt property of
    // that name is written.
    static std::function<void(ui::Form& padre, const QString& cartella)> scriviPercorsoPadre;

    // ---- opening and display
    void visualizzaDatisuForm();
    void CaricaComboCCIAADestinataria();
    void CaricaComboEstremiAutorizzazione(const QString& codiceCamera);
    void inizializzaGrid();
    void pulisciCampiFirmatario();
    void svuotaFirmatari();

    // ---- the chamber and REA look-ups and the checks before output
    QString CercaCCIAAIntestazione();
    QString CercaREAIntestazione();
    QString CercaCCIAASede();
    QString CercaREA(const QString& tipoModulo, bool soloModuloBase, QString& camera);
    QString CercaNrREAInProvincia(const QString& provincia);
    // The province check of dest: false after its warning, with the
    // destination list set back.
    bool ControlloProvincia(const QString& dest);
    static QString CampiObbligatoriMancanti(const DatiDistinta& dati);

    // ---- editing
    void cmbCCIAADestinataria_Click();
    void cmbModoBollo_Click();
    void DTPDataPre_LostFocus();
    void FGFirme_Click();
    void cmdAggiungi_Click();
    void cmdAnnullaModificheFirmatario_Click();
    void cmdElimina_Click();
    void CmdAnnulla_Click();
    void cmdAbbandona_Click();
    int16_t cercaElemento(const QString& posizione);

    // ---- saving and the output run
    void salvaDatiDistinta();
    void CmdSalva_Click();
    // The output run proper, from the saved record to the produced state:
    // what "C&ontinua" does once its checks have passed. Ends by closing the
    // window.
    void eseguiScarico();

    // ---- state
    DatiDistinta datiDistinta;
    PraticaPtr objPratica;
    QPointer<ui::Form> FormPadre;
    QString cartellaScarico;
    bool modificaFirmatarioInCorso = false;
    // The display fills the controls itself: the rules that follow a choice
    // of chamber or stamp-duty mode wait until it has done.
    bool visualizzazioneInCorso = false;

    // ---- controls
    ui::Frame* fraIntermediario;
    ui::TextBox* txtRagSoc;
    ui::TextBox* txtIndirizzo;
    ui::TextBox* txtAltriDati;
    ui::Label* lblUserID;
    ui::TextBox* txtUserID;
    ui::Frame* fraPratica;
    ui::Label* lblCodicePratica;
    ui::Label* lblCodPratica;
    ui::Label* lblCodiceFiscaleDepositante;
    ui::TextBox* txtCodiceFiscaleDepositante;
    ui::Label* lblCCIAADestinataria;
    ui::ComboBox* cmbCCIAADestinataria;
    ui::Label* lblData;
    ui::TextBox* DTPDataPre;
    ui::Label* lblModoBollo;
    ui::ComboBox* cmbModoBollo;
    ui::Label* lblEstremiAutorizzazione;
    ui::ComboBox* cmbEstremiautorizzazione;
    ui::SSTab* SSTab1;
    ui::ControlArray<ui::TextBox> txtGeneralita{QStringLiteral("txtGeneralita")};
    ui::ComboBox* cmbSedeCCIAA;
    ui::ComboBox* cmbUfficioRIdi;
    ui::CheckBox* chkDomicilio;
    ui::TextBox* txtDistinta;
    ui::ListBox* lstRiquadriSel;
    ui::ListBox* lstModelliAllegati;
    ui::ListBox* lstAtti;
    ui::TextBox* txtFirmeCognome;
    ui::TextBox* txtFirmeNome;
    ui::TextBox* txtFirmeAccertamento;
    ui::Label* txtFirmeID;
    ui::FlexGrid* FGFirme;
    ui::CommandButton* cmdAggiungi;
    ui::CommandButton* cmdAnnullaModificheFirmatario;
    ui::CommandButton* cmdElimina;
    ui::CommandButton* cmdAnnulla;
    ui::CommandButton* cmdAbbandona;
    ui::CommandButton* CmdSalva;

private:
    void costruisci();
    void collegaEventi();
    void Form_Load();
    void Form_Unload(bool& cancel);
    void segnaModifica();
    void tastoTestoGeneralita(int indice, int& KeyAscii);
    // A look-up that traps its errors: a fatal error titled with its name.
    template <class F>
    auto protetto(const QString& titolo, F&& f) -> decltype(f());
};

// The window of the run, created on first use.
frm_8_Distinta& frm8Distinta();

#include "core/common/DiscoPieno.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Tesko.h"
#include "platform/vb/Errore.h"

template <class F>
auto frm_8_Distinta::protetto(const QString& titolo, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const vb::Errore& e) {
        // A full disk, the link with the server down end nothing: the click
        // that wrote reports them.
        if (DiscoPieno::erroreBaseDati(e) || dati::erroreDiRete(e)) throw;
        QString t = titolo;
        Tesko::MostraErroreFatale(e, t);
    } catch (const Tesko::FineProgramma&) {
        throw;
    } catch (const std::exception& e) {
        QString t = titolo;
        Tesko::MostraErroreFatale(vb::Errore(51, QString::fromLocal8Bit(e.what())), t);
    }
}
