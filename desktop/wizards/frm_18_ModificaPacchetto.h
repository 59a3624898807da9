#pragma once
// frm_18_ModificaPacchetto, the package editor of form INT S: one stored
// share package, its data on the tab "Pacchetto" and its holders in the grid
// grES of the tab "Soci", changed only in the window until "&Ok".
//
//   frm_18_ModificaPacchetto::OpenForm(idINTS, rsPacchetto, descrizioneValuta, quote, tvSoci, formato, codFormaGiur);
//
// - myIDINTS: the MODULO_INTS row (below 1: "IDINTS non valorizzato!" and no
//   window); myRSPacchetto: the caller's row set standing on the package's
//   MODULO_INTS_AZIONIQUOTE row (not exactly one row: a message and no
//   window); myDescrizioneValuta: the currency's description ("EURO" in any
//   case shows the cents); myQuote: quotas rather than shares; MyTree: the
//   caller's holder tree, whose selected node is the package's ("P" + key,
//   holders "T" + IDSocio with details "D", "E", "F" + IDSocio; pictures
//   "personagiuridica1", "personafisicaM", "personafisicaF", "address",
//   "email" of the tree's own image list); MyFormato: the mask of the nominal
//   value in the package's text; codFormaGiur: the company's legal form.
//   Modal; returns once the editor has closed.
// - The grid's menu "&Socio" (also popped up over the grid while "Soci" is
//   shown) adds (state "N"), changes ("M", appended to "N"), marks for
//   deletion ("C" appended) and recovers holders, through the holder dialog
//   and the registry; nothing is written before "&Ok".
// - "&Ok" checks the package (paid-up amount and single representative for
//   RS, RR, SL, SR, SU; the same holder twice; the fraction balance), then
//   writes the package row and replays the grid onto MODULO_INTS_SOCI
//   (deletions, insertions, changes) in one transaction; once it has
//   committed, the tree's package and holder texts are rewritten, the
//   caller's row set is read again and the editor closes. A failed write
//   leaves the database, the grid and the tree as they were, and the editor
//   open.
// - The close box with unsaved changes asks "Si è sicuri di voler chiudere la
//   finestra di modifica soci?"; Yes closes the caller's row set and empties
//   the caller's pointer to it (the caller then has nothing to close), and
//   nothing is written.
// - A package of shares carries a paid-up amount only for the legal forms
//   that require it; the restrictions are disabled when the legal form's rule
//   for them reads "V".

#include "desktop/wizards/FinestraScrittura.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TreeView.h"

#include <QString>

class frm_18_ModificaPacchetto : public FinestraScrittura {
public:
    frm_18_ModificaPacchetto();

    static void OpenForm(long myIDINTS, dao::RecordsetPtr& myRSPacchetto, const QString& myDescrizioneValuta, bool myQuote,
                         ui::TreeView& MyTree, QString& MyFormato, const QString& codFormaGiur);

    // Grid columns.
    enum Colonna {
        cStato = 0, cCognome, cNome, cCodiceFiscale, cSesso, cTipo, cDataNascita, cCittadinanza, cFrazione, cDiritto,
        cDescrizione, cPacchetto, cSocio, cPersona, cPersonaOriginale, cTipoOriginale, cDomStato, cDomProvincia,
        cDomCap, cDomComune, cDomFrazione, cDomVia, cDomCivico, cDomPresso, cPecNome, cPecDominio,
        cRappresentante, cPressoSede, cNormalizzazione, kColonne
    };

    ui::SSTab* SSTab1;
    // Package.
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ComboBox* cboTipoAzioni;
    ui::TextBox* TxtTipoAzioni;
    ui::Label* lNumero;
    ui::TextBox* txtNumeroAzioni;
    ui::Label* lValore;
    ui::TextBox* txtValoreAzioni;
    ui::Label* lVirgola;
    ui::TextBox* txtDecimali;
    ui::Label* lValuta;
    ui::Label* lAltro;
    ui::TextBox* txtAltro;
    ui::Label* LVersato;
    ui::TextBox* TxtVersato;
    ui::Label* LDecVersato;
    ui::TextBox* TxtDecVersato;
    ui::Label* LValutaVersato;
    ui::TextBox* TxtVincoli;
    ui::TextBox* txtNote;
    ui::ControlArray<ui::Label> lblNote{QStringLiteral("lblNote")};
    // Holders.
    ui::FlexGrid* grES;
    ui::Menu* mnuSocio;
    ui::Menu* mnuNuovo;
    ui::Menu* mnuModifica;
    ui::Menu* mnuCancella;
    ui::Menu* mnuRecupera;
    ui::CommandButton* cmdAnnulla;
    ui::CommandButton* CmdConferma;

    void mnuNuovo_Click();
    void mnuModifica_Click();
    void mnuCancella_Click();
    void mnuRecupera_Click();
    void CmdConferma_Click();
    void cmdAnnulla_Click();

    int quadraturaPacchetto() const;
    bool unicoRappresentante() const;

    // The texts of the caller's tree.
    static QString testoPacchetto(dao::Database& db, long idPacchetto, int numero, bool quote, const QString& valuta,
                                  const QString& formato);
    static QString testoSocio(dao::Recordset& socio, int numero);

protected:
    bool primaDellaScrittura() override;
    void scrivi(ScritturaUnica::Scrittura& s) override;
    void segnaModifica() override;

private:
    bool apri(long myIDINTS, dao::RecordsetPtr& myRSPacchetto, const QString& myDescrizioneValuta, bool myQuote,
              ui::TreeView& MyTree, QString& MyFormato, const QString& codFormaGiur);
    void CaricaGrigliaSoci(long idPacchetto);
    void cboTipoAzioni_Click();
    void TxtTipoAzioni_Change();
    void TxtTipoAzioni_LostFocus();
    void txtAltro_Change();
    void lblNote_Click(int index);
    void azzeraSelezione();
    void copiaDaRegistro(int riga, const QString& tipo, long id, const QString& rappresentante, const QString& pressoSede,
                         bool nuovo);
    bool rigaAttiva(int riga) const;
    void scriviDatiSocio(ScritturaUnica::Scrittura& s, int riga, bool nuovo, long idSocio);
    void salvaPacchettoNellAlbero();
    void AggiornaNodoSocio(const QString& operazione, long idSocio);
    void rimuoviNodoSocio(long idSocio);
    ui::Node* nodoSocio(long idSocio) const;

    bool caricamento_ = false;
    long idINTS_ = 0;
    long idPacchetto_ = 0;
    dao::RecordsetPtr* rsPacchetto_ = nullptr;
    QString valuta_;
    ui::TreeView* albero_ = nullptr;
    QString formato_;
    bool quote_ = false;
    QString formaGiur_;
};
