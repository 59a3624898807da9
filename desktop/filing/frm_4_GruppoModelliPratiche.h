#pragma once
// frm_4_GruppoModelliPratiche, "(4) PRATICA n - CODICE ZELVO c": the window of
// one filing, a child of the main window; one is open at a time.
//
// - Header (frame Fra): the company, legal form, tax code, REA number and
//   chamber of the filing (changed only through the registry and the chamber
//   and REA dialog), the signatory and capacity, the reference protocol and
//   local notes; "&Salva modifiche" writes them into PRATICHE and the base
//   form's chamber and REA, "Annulla &modifiche" reloads them.
// - Forms (frame frModelli): the tree of forms tvModuli (keys in
//   ChiaviAlbero.h) and the panel list TvRiquadri of the form chosen, whose
//   ticks are the panels to fill; a double click opens the form's window
//   through the window factory, with the current-form context set.
// - Output (frame Frm): the state of the filing (editable while not produced,
//   read-only for it and for every form window once produced, until a new
//   code), "&Avvia" with its checks and the validation gate before the cover
//   sheet, "Canc&ella" of an earlier output, "&Nuovo codice Zelvo" and the
//   produced-folder window.
// - Menus: adding and removing forms, the validation, the previews, the
//   earlier outputs, help.
//
// The network lock goes through the optional network component ("Net.clsRete");
// without it the filing opens and closes unlocked. A form window closing
// writes "Y" into TxtCaricaRiquadri, which refreshes the panel list and the
// tree and stamps the program version on the filing after work on it.
// letturaDati is also the Qt property "letturaDati", which procedures that
// write the header from outside raise meanwhile. Its dialogs, the new-filing
// wizard and the output's joins see it as a BancoDiLavoro.

#include "automation/model/Pratica.h"
#include "automation/model/clsDatiAnagrafici.h"
#include "desktop/filing/BancoDiLavoro.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "platform/com/Oggetto.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <QStringList>

class QScrollArea;

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QEventLoop;

class frm_4_GruppoModelliPratiche : public ui::Form, public BancoDiLavoro {
public:
    frm_4_GruppoModelliPratiche();
    ~frm_4_GruppoModelliPratiche() override;

    // The window of the run (a new one when none is loaded) opened on the
    // filing object; a filing object of another class is opened as the
    // automation library's filing of the same id.
    static void apri(const com::ObjectPtr& pratica);
    static void apri(const PraticaPtr& pratica);
    // The window of the run, created on first use.
    static frm_4_GruppoModelliPratiche& istanza();

    // ---- public operations
    void OpenForm(const PraticaPtr& pratica);
    void GestioneTastiScarico();
    bool CreaAlbero() override;

    // ---- what its dialogs, the new-filing wizard and the output's joins ask of it
    ui::Form& finestra() override { return *this; }
    QString testoNodoScelto() const override { return testoNodoSelezionato; }
    QString chiaveNodoScelto() const override { return chiaveNodoSelezionato; }
    bool nodoSceltoFiglio() const override { return nodoFiglio; }
    QString codiceFiscaleIntestazione() const override { return txt(1).text(); }
    QString cameraSede() const override { return cmb(4).boundText(); }
    QString reaSede() const override { return txt(34).text(); }
    void mostraSede(const QString& camera, const QString& rea) override {
        txt(34).setText(rea);
        cmb(4).setBoundText(camera);
    }
    void segnalaLavoro() override { registraVersione = true; }
    void impostaCartellaPratica(const QString& cartella) override { local_pathPratica = cartella; }

    // ---- the header
    void CaricaIntestazione();
    void CaricaComboSottoscrittore(long IDPersona);
    void CaricaComboQualita();
    // Selects in cmbqualita the capacity held in txt(8).
    void mostraQualita();
    void SegnalaModificaIntestazione();
    void Cmd_Click(int Index);
    void SelezionaImpresaIntestazione();
    void AggiornaIntestazioneDaImpresa(long IDImpresa);
    void AggiornaCCIAAeREAModuli(long IDPratica, const QString& camera, const QString& rea);
    void ControllaCampiObbligatoriIntestazione(const QString& modello, bool& completo);
    // Beside a greyed or refusing "&Avvia": what the user completes first (the
    // header's missing fields, the imported forms not yet opened once).
    void aggiornaMotivoAvvia();
    // After a form window, under the filing's lock: a header without the
    // seat's REA number takes the one the base form's panel A holds, and the
    // program's version is stamped on a filing worked on (registraVersione).
    // A filing another workstation took meanwhile gets neither, with the box
    // that says so, once for the stretch of work.
    void scriviDopoUnModulo();
    void RicreaListeRiquadri(bool tutti);
    void ImpostaTipoFileDati();
    void AggiornaLogPratica(const QString& versione);
    void txt_Change(int Index);
    void txtFormaG_Change();
    void txtFormaG_LostFocus();
    void TxtCaricaRiquadri_Change();
    void cmbqualita_Click();

    // ---- the output state
    bool EsisteCartellaScarico(const QString& prefisso, QString& estensione);
    void CancellaScarico(bool chiedi, bool rinomina);
    void AssegnaNuovoCodice();
    void AggiornaFileRiepilogo(const QString& codice);
    void cmdCancellaScarico_Click();
    void cmdNuovoScarico_Click();
    void cmdControlla_Click();

    // ---- the tree of forms and the panel list
    void LeggiTitoloModulo(dao::Recordset& riga, QString& titolo, QString& modello);
    void tvModuli_NodeClick(ui::Node* nodo);
    void tvModuli_DblClick();
    void TvRiquadri_DblClick();
    void TvRiquadri_NodeCheck(ui::Node* nodo);
    void CaricaAlberoRiquadri(long IDModulo, const QString& CodiceModulo);
    void LabSelectAll_Click();
    void LabDeselectAll_Click();
    void cmdCancellaRiquadro_Click();
    void ApriFinestraModulo(const QString& tipoNodo, const QString& modello, int tipoModulo, const QString& idModulo);
    void ConvertiINTS(long idINTS);
    // The user's Yes to the re-initialisation of a filing of older
    // specifications: every panel list rebuilt, once in this window. The
    // filing leaves its old specification here only when it holds no INT S;
    // one with an INT S leaves it with the conversion of that INT S
    // (ConvertiINTS), in the conversion's transaction, so the conversion is
    // offered until it is made and the output refuses the filing meanwhile.
    void AggiornaSpecifichePratica();
    // True when the filing holds an INT S form.
    bool contieneINTS() const;

    // ---- adding and removing forms, menus, output
    void mnu_aggungiModulo_Click();
    void mnu_eliminaModulo_Click();
    void EliminaNodoModulo(const QString& chiave);
    void mnuValidazione_Click();
    void mnuScarichi_Click();
    void mnuInfo_Click();
    void mnuGuidaCompilazione_Click();
    void mnuManuale_Click();
    void mnuVisura_Click();
    void mnuModIVA_Click();
    bool ScriviVisuraQuadri(const QString& cartellaVisura);
    QString IntestazioneVisura(int riga, const QString& codice, const QString& denominazione, const QString& nrREA,
                               const QString& protocollo, const QString& codiceFiscale) const;
    void cmdScaricoPratica_Click();
    void VerificaCompatibilita65(bool interattivo, bool& risultato);
    void ValidaPerScarico(const PraticaPtr& pratica, bool& risultato);
    void cmdChiudi_Click();
    void CmdDimensiona_Click(int Index);
    void ComLegenda_Click();
    void imgAvviso_Click();

    // Whether the filing's producer (imported filings) is set.
    void EsisteProduttore(long idPratica, bool& risultato);
    void AbilitaControlli(bool abilita);
    void SegnalaFormaGiuridicaS2();

    // ---- state
    PraticaPtr praticaInUso;
    QString codicePratica;
    QString local_pathPratica;
    QString radiceScarico;
    bool letturaDati() const;
    void setLetturaDati(bool on);
    bool caricamentoIntestazione = false;  // the header is being filled at opening
    bool nodoFiglio = false;               // the node chosen is not the base form's
    bool registraVersione = false;         // the filing was worked on since the last reload
    bool listeRicreate = false;            // the panel lists were rebuilt for the current specification here
    long idModuloSelezionato = 0;
    QString codiceModuloSelezionato;
    QString tipoNodoSelezionato;
    QString tipoModuloSelezionato;
    QString modelloSelezionato;
    QString testoNodoSelezionato;
    QString chiaveNodoSelezionato;
    bool attesaTastoP = false;
    bool tastoPPremuto = false;
    bool chiusuraInCorso = false;
    QStringList logApertura;
    bool impresaNonInAnagrafica = false;
    long idImpresaAnagrafica = 0;
    int indiceAltro = -1;
    static const QString kQueryFormeGiuridiche;
    // The queries of the window's reads that opening a filing reads ahead
    // (lettureApertura), each the text its open uses, with its parameters:
    // the filing's row as the window reads it (the filing's number), the
    // provinces and the capacities (none), the base form's type and the
    // producer (the filing's number), a form of a code (the number, the
    // code), the base form S2 (its key), the tree's forms (the number) and a
    // form's panels (the number, the form's key, its code).
    static QString sqlProvince();
    static QString sqlPratica();
    static QString sqlQualita();
    static QString sqlTipoModuloBase();
    static QString sqlProduttore();
    static QString sqlModuloDiCodice();
    static QString sqlModuloS2();
    static QString sqlAlbero();
    static QString sqlRiquadriModulo();
    // The registry's query for the header's company: by its tax code when
    // that is valid, else by its whole name.
    static std::pair<QString, dao::Params> letturaImpresa(const QString& codiceFiscale, const QString& denominazione);
    // What the tree of the filing reads of its forms (their catalogue rows,
    // the base form's too, and the details of their nodes), its rows read
    // (or found kept) here: for the open from the index, which reads them
    // together before the filing's object reads its base form's row.
    static std::vector<std::pair<QString, dao::Params>> lettureAlbero(long idPratica);
    // The validation gate's wait for "P", in milliseconds (0: no wait), and a
    // replacement of the wait for tests (it may set tastoPPremuto).
    static int durataAttesaTastoP;
    static std::function<void(frm_4_GruppoModelliPratiche&)> attesaTastoPerProve;

    // ---- controls
    ui::Frame* Fra;
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ComboBox* cmbImprese;
    ui::Label* lbl3;
    ui::TextBox* txtFormaG;
    ui::ComboBox* CmbFormaG;
    ui::ControlArray<ui::DBCombo> cmb{QStringLiteral("cmb")};
    ui::ComboBox* CmbAnagrafica;
    ui::ComboBox* cmbqualita;
    ui::TextBox* txtQualitaAltro;
    ui::ComboBox* cmbRIAA;
    ui::Frame* fraFirma;
    ui::OptionButton* optSIFirma;
    ui::OptionButton* optNOFirma;
    ui::CheckBox* ChkTANessunIscr;
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::Label* lblNOCF;
    ui::Image* imgNOCF;
    ui::Image* imgAvviso;
    ui::Label* LblAvviso;
    ui::TextBox* txtInfo;
    ui::Frame* frModelli;
    // The header and the forms frame, scrolling when the area is too short.
    QScrollArea* parteAlta;
    ui::TreeView* tvModuli;
    ui::TreeView* TvRiquadri;
    ui::Label* LabSelectAll;
    // Under the panel list: what an unticked panel means for its form.
    ui::Label* lblRiquadriSpunta;
    ui::Label* LabDeselectAll;
    ui::ControlArray<ui::CommandButton> CmdDimensiona{QStringLiteral("CmdDimensiona")};
    ui::CommandButton* cmdCancellaRiquadro;
    ui::CommandButton* ComLegenda;
    ui::Frame* Frm;
    ui::CommandButton* cmdControlla;
    ui::CommandButton* cmdNuovoScarico;
    ui::CommandButton* cmdScaricoPratica;
    ui::Label* lblMotivoAvvia;
    ui::CommandButton* cmdCancellaScarico;
    ui::TextBox* txtValidazioneInCorso;
    ui::Label* lblInfo;
    ui::CommandButton* cmdChiudi;
    ui::TextBox* TxtCaricaRiquadri;
    ui::ImageList* ImgList;
    ui::ImageList* ImageList;
    ui::ImageList* ImgRiquadri;
    ui::Menu* mnu_aggungiModulo;
    ui::Menu* mnu_eliminaModulo;
    ui::Menu* mnuValidazione;
    ui::Menu* StpVisure;
    ui::Menu* mnuVisura;
    ui::Menu* mnuModIVA;
    ui::Menu* mnuScarichi;
    ui::Menu* mnuHelp;
    ui::Menu* mnuInfo;
    ui::Menu* mnuGuidaCompilazione;
    ui::Menu* mnuManuale;

private:
    void costruisci();
    void costruisciIntestazione(QWidget* area);
    void costruisciModelli(QWidget* area);
    void costruisciScarico(QWidget* area);
    void costruisciMenu();
    void collegaEventiIntestazione();
    void Form_Load();
    void Form_KeyPress(int& KeyAscii);
    void Form_QueryUnload(bool& cancel, int unloadMode);
    void Form_Unload(bool& cancel);
    void scriviLog();
    void aggiornaIndice();
    // The trees after a change of the chosen form's panels.
    void ricaricaRiquadriSelezionati();
    // The chosen form's panels changed here: its window, when open, shows
    // them at once.
    void riquadriCambiati();
    // The tree after a removal: nothing chosen, panel list empty.
    void azzeraSelezione();
    bool anteprimaConsentita(bool iva, const QString& titoloRifiuto, const QString& testoRifiuto);
    bool preparaDatiAnteprima();
    void apriDaAlbero(bool dalPannello);
    void leggiSelezioneNodo(ui::Node* nodo, long& idModulo, QString& codice, int& tipo);

    // The queries that opening a filing opens and that the filing's number,
    // its base form and its header row tell (the header's company looked for
    // in the registry, the checks, the lists, the tree and its base form's
    // panels): read together before the base form's object is built, one
    // round trip on a server. Each is the text and parameters of its open.
    std::vector<std::pair<QString, dao::Params>> lettureApertura() const;

    com::ObjectPtr componenteRete_;
    QEventLoop* cicloAttesa_ = nullptr;
    // The header's missing fields of the last check, one per entry.
    QStringList mancantiIntestazione_;
    // While the window loads, the check's box waits until the window shows.
    bool inApertura_ = false;
    QString avvisoApertura_;
};

// The loaded workbench, or nullptr.
frm_4_GruppoModelliPratiche* bancoDiLavoroAperto();

