#pragma once
// Code-table combos: an item of a coded row is the description, one blank,
// "[", the code, "]"; a fill starts with one empty item (index 0) unless
// asked for no blank row. Tables are read from globali().dbZelvo as
// read-only snapshots.
//
// Reading an item's text (GetCodiceCombo / GetTestoCombo):
//   ""                 code ""            description ""
//   "ROMA [RM]"        code "RM"          description "ROMA"
//   "ROMA [RM"         code "RM"          (everything after the "[")
//   "ABCD"             code "ABC"         description "D" (no "[": after the first three)
// A text without "[" shorter than three characters has no description:
// GetTestoCombo raises error 5.
//
// Selecting an item by code, or by description, raises the combo's Click.

#include "platform/dao/Dao.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"

#include <QString>

#include <memory>

namespace commonCombo {

QString GetCodiceCombo(const ui::ComboBox& combo);
// parte "C" (case-sensitive) gives the code, anything else the description.
QString GetTestoCombo(const ui::ComboBox& combo, const QString& parte);

// Fills the combo with every row of the table, ordered by campoOrdinamento
// (the description column when empty), each item the description trimmed
// and in capitals, " [", the code, "]" (Null reads as ""). Selects the last
// item whose code equals valoreDaSelezionare without regard to case; when
// none does and mostraErrore is set: "VALORE NON CORRETTO!" (exclamation,
// "Controllo VALORE"). A table that cannot be read leaves the combo with the
// blank item only, a row that cannot be listed is skipped, silently. The rows
// come from db, or from dbZelvo when it is null (so for this and CaricaCombo).
void CaricaComboLookup(ui::ComboBox& combo, const QString& tabella, const QString& campoCodice,
                       const QString& campoDescrizione, const QString& valoreDaSelezionare, bool mostraErrore,
                       const QString& campoOrdinamento = QString(), bool senzaRigaVuota = false,
                       dao::Database* db = nullptr);

// The same from the caller's query: descriptions trimmed with their case,
// " [code]" only when campoCodice is given; a value to select needs the code
// column (without one the first row raises 3265). A control that is no
// combo box shows "myControl deve essere un comboBox!" (critical,
// "CaricaCombo") and is left alone. Query errors reach the caller.
void CaricaCombo(ui::Control& controllo, const QString& query, const QString& campoDescrizione,
                 const QString& campoCodice, const QString& valoreDaSelezionare, bool mostraErrore,
                 bool senzaRigaVuota = false, dao::Database* db = nullptr);

// Items from two lists separated by ";" (pieces taken as they are). Empty
// lists, or lists of different lengths, give the blank item alone and no
// message. campoConfronto is not used: matching is on the codes.
void CaricaComboDaLista(ui::ComboBox& combo, const QString& codici, const QString& descrizioni,
                        const QString& valoreDaSelezionare, bool mostraErrore, const QString& campoConfronto,
                        bool senzaRigaVuota = false);

// The row of codicePreferito first (the first row whose code equals it
// trimmed, without regard to case), then every row whose code differs from
// it, descriptions trimmed with their case; rows with a Null code are left
// out. Selects nothing, shows nothing, ignores failures.
void CaricaComboValoreInTesta(ui::ComboBox& combo, const QString& tabella, const QString& campoCodice,
                              const QString& campoDescrizione, const QString& codicePreferito,
                              const QString& campoOrdinamento = QString(), bool senzaRigaVuota = false);

// Selects the first item whose two-character key equals the code exactly:
// the key of an item is the two characters after its first "[" (for an item
// without "[", the two characters where the code occurs in it). An empty
// code selects item 0; a code of more than two characters holding "[" is
// first cut to the two characters after it (in the caller's variable too).
// So "[A]" finds the item of code A, bare "A" does not, and "[ABC]" finds AB.
// No match leaves the selection as it was; an empty combo is left alone.
void SelezionaElementoCombo(ui::ComboBox& combo, QString& codice);
void SelezionaElementoCombo(ui::ComboBox& combo, const QString& codice);

// Selects the first item whose description part (before " [") equals the
// description without regard to case; an empty description selects item 0.
void SelezionaDescrizioneCombo(ui::ComboBox& combo, const QString& descrizione);

// Type-ahead of a code field: when the typed buffer's length lies between
// the bounds, a data-bound combo gets it as its bound value and another
// combo selects the item of code "[" + buffer + "]"; at the maximum length
// the buffer is emptied. Outside the bounds nothing happens.
void SelezionaComboPerCodice(ui::ComboBox& controllo, QString& codiceDigitato, int lunghezzaMinima, int lunghezzaMassima);

// The code-table search window of the form framework, through which
// RicercaComune lets the user choose a municipality: Ricerca shows the
// modal two-column list over the table, filtered by the two starting
// values; rsResult() is then the result set standing on the chosen row, at
// its end after a cancel, or nullptr when the window made none; EndRicerca
// closes it and releases the window.
class FinestraRicerca {
public:
    virtual ~FinestraRicerca() = default;
    virtual void Ricerca(const dao::DatabasePtr& db, const QString& tableName, const QString& firstField,
                         const QString& secondField, const QString& valueFirstField, const QString& valueSecondField) = 0;
    virtual dao::RecordsetPtr rsResult() = 0;
    virtual void EndRicerca() = 0;
};
// Installs the search window (nullptr: none, and RicercaComune chooses nothing).
void impostaFinestraRicerca(std::shared_ptr<FinestraRicerca> finestra);

// Looks the municipality up in TABELLA_COM: the rows whose DESCRIZIONE
// begins with the municipality's text and, when the province (its bound
// value with valoreCollegato, else its text; trimmed) is not empty, whose
// CODICEPV equals it. One row fills the municipality, the province and the
// postcode (when a postcode control is given); none or several open the
// search window, whose chosen row fills them the same way. A street
// postcode of the place found stays in its box (the place's postcode is its
// general one, ending in "00", and the two share their first three digits:
// 00184 for 00100); a postcode proposed into the box that has the focus is
// selected, so typing replaces it. Every failure is
// shown as "Errore n." + number + " - " + description (critical,
// "Ricerca Comune/Cap/Provincia").
void RicercaComune(ui::Control& comune, ui::Control& provincia, ui::Control* cap, bool valoreCollegato);

// The code itself for the letters an EUID code admits beside the plain
// ones (Windows-1252 196, 201, 214, 220, 223, 228, 233, 246, 252), else 0.
int CarattereEUIDAmmesso(int codice);

// Fills the legal-form combo with the rows of TABELLA_FGO and TABELLA_FGS
// together, by description (a row held by both once), items "descrizione -
// [codice]", and selects the (last) item whose code is the text box's text,
// compared exactly. Errors reach the caller.
void CaricaComboFormaGiuridica(ui::ComboBox& combo, const ui::TextBox& codice);

}  // namespace commonCombo
