#pragma once
// The input rules the share wizards and editors share, each applied by the
// window's own handler of the event named.
//
// - formattaMigliaia (Change of a number or amount): the digits regrouped by
//   three with "." ("#,0"), the caret after the last character; a text that
//   is not digits and points stays as it is. Writing the grouped text raises
//   one more Change, which finds it already grouped.
// - controllaNumerico (leaving it): ControllaNumerico's check (points
//   removed; anything else than digits warns "VALORE INSERITO NON NUMERICO"
//   and empties the box), written back, so the Change groups it again.
// - selezionaDecimali (focus arriving in a decimals box): both digits
//   selected, so that typing replaces them; completaDecimali (leaving it):
//   the numeric check, then "" becomes "00" and one digit d becomes d + "0".
// - normalizza (leaving a free-text box): trasformaTesto, line breaks kept.
// - completaData (leaving a date box): ControllaCaratteriData, then
//   CompletaData of the trimmed text; "Errore" shows "Valore data errato!"
//   and empties the box (false); otherwise the date "DD/MM/YYYY" (or "")
//   replaces the text.
// - linkNote: the link label "Importa Note" (blue, hand cursor, tool tip
//   "Click per importare una nota") beside a free-text box.
// - importaNota ("Importa Note"): the notes archive, modal, with its origin;
//   a chosen note that still exists replaces the whole text of the box
//   (Null as ""). True when it did.
// - cellaRegola: the cell of Ctr_Forma_Giuridica_Registro_Imprese at S/y/z
//   for the company's legal form ("V", "O" or ""). The code is checked
//   against the table's columns first: an empty code, or a row missing, reads
//   ""; a code that is no column of the table shows, once, the information
//   box "La forma giuridica <code> non compare tra le regole delle forme
//   giuridiche: il campo <campo> resta modificabile." titled titolo and
//   reads "".
// - senzaPunti: the text without its thousands points.
// - immaginiSoggetti: adds the 16 by 16 pictures of the holder lists, keyed
//   "fisica" (a natural person), "giuridica" (a company), "fisicaM" and
//   "fisicaF" (a man, a woman).
// - allineaADestra / centra: the alignment of a single-line box.
// - collegaImporti / collegaDecimali / collegaTesti: the events of a
//   package's boxes wired to the rules above. Numbers and amounts pass digits
//   and points, group on Change, check on leaving, refuse a digit beyond what
//   the box holds with its points (ComportamentiControlli::rifiutaCifreOltre); decimals pass digits,
//   select on arrival, complete on leaving; free texts pass characters and
//   are normalised on leaving. cambia (when set) runs on every Change: for
//   numbers before the grouping when primaDelRaggruppamento (a wizard's step
//   check), after it otherwise (an editor's mark of change).
// - cercaCodice (Change of a code box beside its list): an empty code clears
//   the list's choice, one character waits; from two on carica looks the code
//   up in the list, and a code the list did not find is emptied.
// - rigaNuova (a new holder or party in an editor's grid): the empty data
//   row of a grid without entries (no key and no state) is taken, otherwise
//   a row is appended; it becomes the current row, its state "N" in red.
// - rifiutaCodice (leaving a code box beside its list): a code of two or more
//   characters the list holds no entry for shows messaggio titled titolo,
//   empties the box and brings the focus back to it. rifiutaValuta: the same
//   for a currency box whose text and list disagree (a code and no entry
//   chosen, or an entry chosen and no code), with "Codice Valuta inserito
//   non Corretto!".
// - didascaliaNote: the caption of the notes box of a package, a transfer,
//   a declaration of partners entered or left and a company group: "Note",
//   its run of dots to reach lunghezza characters when given.
// - formaConVersato: the legal forms (RS, RR, SL, SR, SU) whose packages need
//   a paid-up amount and exactly one representative each.
// - rigaImporto: an amount's row of a package's or transfer's grid layout,
//   its caption left to the caller in column 0: the whole part over columns
//   1 and 2 (at most lunghezza characters when given), "," in column 3, the
//   decimals (two characters, narrow) in column 4, each named.
// - notaConLink: a notes box of such a layout, its caption left to the
//   caller in column 0: the multi-line box over columns 1 to 4 and its
//   "Importa Note" link lblNote(indice) in column 5.
// - inserisciRiga / aggiornaRiga: one row of tabella written with its
//   columns and values (bound, never pasted): inserted, or changed where
//   colonnaChiave holds id. scriviRiga: inserted with colonnaChiave = id
//   first when nuova, changed otherwise.

#include "platform/dao/Dao.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace CampiAutocomposizione {

void formattaMigliaia(ui::TextBox& t);
void controllaNumerico(ui::TextBox& t);
void selezionaDecimali(ui::TextBox& t);
void completaDecimali(ui::TextBox& t);
void normalizza(ui::TextBox& t);
bool completaData(ui::TextBox& t);
ui::Label* linkNote(QWidget* parent);
bool importaNota(ui::TextBox& t, const QString& origine);
QString cellaRegola(int riquadro, int campo, const QString& formaGiuridica, const QString& campoNome,
                    const QString& titolo);
QString senzaPunti(const QString& testo);
void immaginiSoggetti(ui::ImageList& immagini);
void allineaADestra(ui::TextBox& t);
void centra(ui::TextBox& t);
bool formaConVersato(const QString& codFormaGiur);
void rigaImporto(QGridLayout& g, QWidget* p, int riga, ui::TextBox*& intero, const char* nomeIntero, int lunghezza,
                 ui::Label*& virgola, const char* nomeVirgola, ui::TextBox*& decimali, const char* nomeDecimali);
ui::TextBox* notaConLink(QGridLayout& g, QWidget* p, int riga, const char* nome, ui::ControlArray<ui::Label>& lblNote,
                         int indice);
void inserisciRiga(dao::Database& db, const QString& tabella, const QStringList& colonne,
                   const QList<vb::Variant>& valori);
void aggiornaRiga(dao::Database& db, const QString& tabella, const QStringList& colonne, QList<vb::Variant> valori,
                  const QString& colonnaChiave, long id);
void scriviRiga(dao::Database& db, const QString& tabella, const QString& colonnaChiave, long id, bool nuova,
                QStringList colonne, QList<vb::Variant> valori);
QString didascaliaNote(int lunghezza = 0);
void collegaImporti(std::initializer_list<ui::TextBox*> caselle, const std::function<void()>& cambia,
                    bool primaDelRaggruppamento);
void collegaDecimali(std::initializer_list<ui::TextBox*> caselle, const std::function<void()>& cambia);
void collegaTesti(std::initializer_list<ui::TextBox*> caselle, const std::function<void()>& cambia = {});
void cercaCodice(ui::TextBox& codice, ui::ComboBox& elenco, const std::function<void(const QString&)>& carica);
int rigaNuova(ui::FlexGrid& griglia, int colonnaChiave, int colonnaStato);
void rifiutaCodice(ui::TextBox& codice, const ui::ComboBox& elenco, const QString& messaggio,
                   const QString& titolo);
void rifiutaValuta(ui::TextBox& codice, const ui::ComboBox& elenco, const QString& titolo);

// Colours of the fields: yellow for an enabled field still to fill, white
// for a filled one.
constexpr long kGiallo = 0x00FFFF;
constexpr long kBianco = 0xFFFFFF;

}  // namespace CampiAutocomposizione
