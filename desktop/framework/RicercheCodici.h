#pragma once
// The code-table search dialogs: a search box, a short filter code, a list
// of the matches rebuilt on every keystroke, "&Seleziona" and "&Annulla".
//
// - frm_100_Ricerca, "(100) Ricerca comune italiano": a municipality by the
//   beginning of its name within the provinces whose code begins with the
//   filter, listed as "PISA (PI)"; the chosen row comes back in rsResult (nullptr: no choice),
//   which the caller reads and releases with EndRicerca. It is the window
//   behind the shared municipality look-up (commonCombo::RicercaComune),
//   installed by installaRicercheCodici.
// - frm_410_Ricerca, "(410) Ricerca Attività": an activity code of
//   TABELLA_AE2, optionally within a group of TABELLA_AE7; CodAttivita.
// - frm_420_RicercaEUID, "(420) Ricerca EUID": a business register of
//   TABELLA_TER within the caller's state (TABELLA_TEC); CodEUID.
//
// Enter chooses the highlighted entry as "&Seleziona" does, Esc cancels as
// "&Annulla" does; while the focus
// is in a box, the arrow and page keys move the highlight along the list.
//
// Every typed value is bound as a parameter; in the prefix patterns the
// user's wildcard characters match themselves. A database error is reported
// in a box titled with the dialog's search and leaves the list empty.

#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

namespace ricerche {

// The part of the dialogs that is the same in the three.
class FinestraRicercaCodici : public ui::Form {
public:
    ~FinestraRicercaCodici() override;

    ui::Label* lblStringa;
    ui::Label* lbl;
    ui::Label* lblSelezione;
    ui::ListBox* lstSelezione;
    ui::CommandButton* cmdSeleziona;
    ui::CommandButton* cmdAnnulla;

    // Rebuilds the list from the boxes' texts.
    void AggiornaElenco();

protected:
    // The names of the search box, of the filter box (2 characters) and of
    // the filter's list ("": none).
    FinestraRicercaCodici(const QString& nome, const QString& titolo, const QString& etichettaRicerca,
                          const QString& etichettaFiltro, const QString& etichettaElenco, const QString& nomeRicerca,
                          const QString& nomeFiltro, const QString& nomeCombo);

    // The query of the current texts, its parameters, the database it runs
    // on and how a row reads in the list.
    virtual QString query(dao::Params& parametri) const = 0;
    virtual dao::Database& baseDatiRicerca() const;
    virtual QString voce(dao::Recordset& rs) const = 0;
    // What the row's entry stands for, its parts joined by "|"; the entry
    // itself unless the list shows it otherwise.
    virtual QString chiave(dao::Recordset& rs) const { return voce(rs); }
    // The choice of an entry, its key split at "|" and trimmed (missing parts "").
    virtual void scelta(const QStringList& parti) = 0;
    // A list entry's three parts joined as the two coded dialogs show them.
    static QString treParti(dao::Recordset& rs, const QString& a, const QString& b, const QString& c);

    ui::TextBox* ricerca_;
    ui::TextBox* filtro_;
    ui::ComboBox* combo_ = nullptr;

private:
    void seleziona();
    QStringList chiavi_;  // of the list's entries, in order
};

// Installs frm_100_Ricerca as the window of the shared municipality look-up.
void installaRicercheCodici();

}  // namespace ricerche

class frm_100_Ricerca : public ricerche::FinestraRicercaCodici {
public:
    frm_100_Ricerca();

    // Keeps the arguments, shows the dialog modally and returns when it has
    // closed; then rsResult holds the chosen TABELLA_COM rows or nullptr.
    void Ricerca(const dao::DatabasePtr& dbName, const QString& tableName, const QString& firstField,
                 const QString& secondField, const QString& valueFirstField, const QString& valueSecondField);
    // Closes rsResult and unloads the dialog.
    void EndRicerca();

    dao::RecordsetPtr rsResult;
    ui::TextBox* txtStringa;
    ui::TextBox* txtSecondField;

protected:
    QString query(dao::Params& parametri) const override;
    dao::Database& baseDatiRicerca() const override;
    QString voce(dao::Recordset& rs) const override;
    QString chiave(dao::Recordset& rs) const override;
    void scelta(const QStringList& parti) override;

private:
    void Form_Load();
    void txtSecondField_Change();
    void txtStringa_Change();

    dao::DatabasePtr db_;
    QString tabella_, primo_, secondo_, valorePrimo_, valoreSecondo_;
};

class frm_410_Ricerca : public ricerche::FinestraRicercaCodici {
public:
    frm_410_Ricerca();

    // Empties CodAttivita, fills the dialog from the text and shows it
    // modally; CodAttivita then holds the chosen code ("" for none).
    void Ricerca(const QString& valueFirstField);

    QString CodAttivita;
    ui::TextBox* txtCodAttivita;
    ui::TextBox* txtGruppo;
    ui::ComboBox* CmbGruppo;

protected:
    QString query(dao::Params& parametri) const override;
    QString voce(dao::Recordset& rs) const override;
    void scelta(const QStringList& parti) override;

private:
    void riempiGruppi(const QString& valore, bool avviso);
    void txtGruppo_Change();
    void txtGruppo_LostFocus();
};

class frm_420_RicercaEUID : public ricerche::FinestraRicercaCodici {
public:
    frm_420_RicercaEUID();

    // Empties CodEUID, fixes the state and shows the dialog modally with the
    // register text; CodEUID then holds the chosen code ("" for none).
    void Ricerca(const QString& valueStato, const QString& valueFirstField);

    QString CodEUID;
    ui::TextBox* txtCodEUID;
    ui::TextBox* txtStato;
    ui::ComboBox* cmbStato;

protected:
    QString query(dao::Params& parametri) const override;
    QString voce(dao::Recordset& rs) const override;
    void scelta(const QStringList& parti) override;

private:
    void riempiStati(const QString& valore, bool avviso);
    void txtStato_Change();
};

