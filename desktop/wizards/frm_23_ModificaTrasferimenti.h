#pragma once
// frm_23_ModificaTrasferimenti, the transfer editor of forms INT S and S6:
// one stored transfer or variation ("07"), its header on the tab "Dati
// generali" and its parties in the grid grTR of the tab "Persone", changed
// only in the window until "&Ok".
//
//   frm_23_ModificaTrasferimenti::OpenForm(rsTrasferimento, quote, Modello, codFormaGiur);
//
// - myRSTrasferimento: the caller's row set standing on the G_TRASFERIMENTI
//   row (no row: the window does not open; more than one: "Trovato più di
//   un trasferimento!" and the header boxes but the currency stay empty);
//   myQuote: quotas rather than shares; Modello: "INTS" or "S6" (the window
//   behaves the same for both); codFormaGiur: the company's legal form.
//   Modal; returns once the editor has closed. After a save the caller's
//   row set has been read again.
// - The menu "&Persona" (popped up over the grid while "Persone" shows)
//   adds (state "N"), changes ("M", appended to "N"), marks for deletion
//   ("C" appended) and recovers parties, through the holder dialog and the
//   registry; nothing is written before "&Ok".
// - "&Ok" checks the paid-up amount (RS, RR, SL, SR, SU), the type and
//   nominal value, a party added twice with the same right, at least one
//   party per side (the previous side outside those five forms), the
//   fractions of each side (a variation's previous side is not held to the
//   whole) and, for the five forms, one representative per side; then it
//   writes the header and replays the grid onto G_PERSONExTRASFERIMENTO
//   (deletions, insertions with new keys, changes) in one transaction. A
//   refused or failed write leaves the database and the grid as they were
//   and the editor open.
// - The restrictions are disabled only when the legal form's rule for them
//   reads "V"; the paid-up amount can be typed for quotas and, for shares,
//   for the five forms that require it; for those forms the holder dialog
//   offers the representative boxes for shares too.

#include "desktop/wizards/FinestraScrittura.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Menu.h"

#include <QString>

class frm_23_ModificaTrasferimenti : public FinestraScrittura {
public:
    frm_23_ModificaTrasferimenti();

    static void OpenForm(dao::RecordsetPtr& myRSTrasferimento, bool& myQuote, QString& Modello,
                         const QString& codFormaGiur);

    // Grid columns.
    enum Colonna {
        cStato = 0, cCognome, cNome, cCodiceFiscale, cSesso, cTipo, cDataNascita, cCittadinanza, cFrazione, cDiritto,
        cAltroDiritto, cRuolo, cTrasferimento, cParte, cParteOriginale, cTipoOriginale, cDomStato, cDomProvincia,
        cDomCap, cDomComune, cDomFrazione, cDomVia, cDomCivico, cDomPresso, cPecNome, cPecDominio,
        cRappresentante, cPressoSede, cNormalizzazione, kColonne
    };

    ui::SSTab* SSTab1;
    // Header.
    ui::Label* Label6;
    ui::TextBox* dtpTrasferimento;
    ui::Label* Label28;
    ui::TextBox* TxtTipoTrasferimento;
    ui::ComboBox* cboTipoTrasferimento;
    ui::Label* lNumero;
    ui::TextBox* txtNumeroAzioni;
    ui::Label* lValore;
    ui::TextBox* txtValoreAzioni;
    ui::Label* lVirgola;
    ui::TextBox* txtDecimali;
    ui::Label* Label10;
    ui::TextBox* TxtValutaTot;
    ui::ComboBox* cboValutaTot;
    ui::Label* LVersato;
    ui::TextBox* TxtVersato;
    ui::Label* LVirgolaVersato;
    ui::TextBox* TxtDecVersato;
    ui::Label* Label14;
    ui::TextBox* TxtVincoli;
    ui::Label* Label2;
    ui::TextBox* txtNote;
    ui::ControlArray<ui::Label> lblNote{QStringLiteral("lblNote")};
    ui::ControlArray<ui::Label> LblObbligatori{QStringLiteral("LblObbligatori")};
    ui::Label* Label11;
    // Parties.
    ui::FlexGrid* grTR;
    ui::Menu* mnuTrasferimento;
    ui::Menu* mnuNuovo;
    ui::Menu* mnuModifica;
    ui::Menu* mnuCancella;
    ui::Menu* mnuRecupera;
    ui::CommandButton* CmdConferma;
    ui::CommandButton* cmdAnnulla;

    void mnuNuovo_Click();
    void mnuModifica_Click();
    void mnuCancella_Click();
    void mnuRecupera_Click();
    void CmdConferma_Click();
    void cmdAnnulla_Click();

    // At least one live party of the side of codiceRuolo ("AV"/"SA" or
    // "DA"/"SP"); shows its own message.
    bool numeroMinimoDA_AV(const QString& codiceRuolo) const;
    // 0 square, -1 the titles are not 1, 1 bare ownership and usufruct differ.
    int QuadraturaTitolari(const QString& codiceRuolo) const;
    bool unicoRappresentante(const QString& lato) const;

protected:
    bool primaDellaScrittura() override;
    void scrivi(ScritturaUnica::Scrittura& s) override;
    void segnaModifica() override;

private:
    bool apri(dao::RecordsetPtr& rs, bool quote, const QString& modello, const QString& forma);
    void caricaGrigliaPersone(long idTrasferimento);
    QString queryTipi() const;
    void TxtTipoTrasferimento_Change();
    void TxtTipoTrasferimento_LostFocus();
    void cboTipoTrasferimento_Click();
    void TxtValutaTot_Change();
    void TxtValutaTot_LostFocus();
    void cboValutaTot_Click();
    void cambiato();
    void azzeraSelezione();
    bool rigaAttiva(int riga) const;
    void copiaDaRegistro(int riga, const QString& tipo, long id, const QString& rappresentante, const QString& pressoSede);
    void scriviPersona(ScritturaUnica::Scrittura& s, int riga, bool nuova, long idParte);

    bool caricamento_ = false;
    dao::RecordsetPtr* rsTrasferimento_ = nullptr;
    long idTrasferimento_ = 0;
    bool quote_ = false;
    QString modello_;
    QString formaGiur_;
    QString frmOrig_ = QStringLiteral("14");
    QString tipoTrasferimento_;
};
