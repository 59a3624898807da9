#pragma once
// Small services of the new-filing wizard and the workbench: the filing's
// state through the automation library's state setter, the first row of a
// form's table, the signature file of an output folder, the version text
// stamped on filings, the support log and the catalogue rows they read.
// Values go into SQL as parameters; table and column names taken from the
// catalogue are checked against the schema first (3265 when missing).

#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <QStringList>

namespace ServiziPratica {

// Sets the filing's state through a new Pratica of the automation library
// (Init on dbZelvo, Stato with idPostazione and fileINI, so its transition
// rules apply) and answers the object's error text ("" when none).
QString impostaStatoPratica(int stato, long idPratica);
// The same, and a non-empty error text is shown (critical icon, title
// "Aggiornamento stato pratica").
void aggiornaStatoPratica(int stato, long idPratica);

// Adds the row of key chiave to the form table (for MODULO_RP with IDInterno
// 1); no other column is set.
void inserisciRigaModulo(long chiave, const QString& tabella, const QString& campoChiave);

// 2 when the folder holds the code's ".sig" file, else 1.
int EsisteFileFirma(const QString& cartella, const QString& codice);

// The program's version as the filings record it: major, minor and revision
// without leading zeros and the version's comment, joined by ".".
QString versioneProgramma();

// Writes the support log through the frame's entry point (nothing without one).
void scriviLogErrori(const QStringList& righe, const QString& nome = QString());

// A table and a column of the database as named in the catalogue, checked
// against the schema and quoted for SQL.
QString tabellaVerificata(dao::Database& db, const QString& tabella);
QString campoVerificato(dao::Database& db, const QString& tabella, const QString& campo);

// One row of the form catalogue.
struct VoceCatalogo {
    QString identificativo;
    QString modello;
    QString descrizione;
    QString nomeTabella;
    QString nomeCampoChiave;
    QString nomeForm;
    bool trovata = false;
};
// The first catalogue row whose Modello (without regard to case), or whose
// Identificativo, is the value given.
VoceCatalogo catalogoPerModello(dao::Database& db, const QString& modello);
VoceCatalogo catalogoPerCodice(dao::Database& db, const QString& codice);
// The query of catalogoPerCodice (the code its one parameter).
QString sqlCatalogoPerCodice();

// The form on the current row of a MODULI_X_PRATICHE recordset has its panel
// rules in this version. When it has none, the user is told once per form of
// a filing (for as long as the program runs), in plain words, that the form
// cannot be filled or checked yet; later calls answer false without a box.
bool regoleModuloPresenti(dao::Recordset& modulo);

// A Boolean column's value: Null and Empty count as False.
bool vero(const vb::Variant& v);


// The persons of the registry in a signatory list, by surname: a blank first
// item (data 0), then "surname name" with the person's key as item data; the
// person idPersona (when > 0) is selected.
void caricaComboPersone(ui::ComboBox& combo, dao::Database& db, long idPersona);
// The query of that list (no parameter).
QString sqlPersone();

// The capacity the configuration gives its signatory, when sottoscritto is
// that signatory (compared trimmed, without regard to case): qualita the
// list's description, altro the free text that goes with "ALTRO ...". False
// for another signatory, or when the configuration has no capacity.
bool qualitaDelSottoscrittoConfigurato(const QString& sottoscritto, QString& qualita, QString& altro);

}  // namespace ServiziPratica
