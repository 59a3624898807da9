#pragma once
// The behaviours of a form window's controls, declared as tables and
// connected by the skeleton (FormModulo) when the window loads. A window
// fills them in its constructor; it writes handlers only for what is its own.
// The skeleton's reactions run before the handlers the window set on the
// same events (the window sees the text already cleaned), except where said.
//
// ComportamentoTesto, one per text box (FormModulo::comportamento and
// comportamenti add them, the latter for several indices of a control array):
// - filtro: the key filter of KeyPress (commonControlloInput's FiltroPassa...);
// - pulizia: what leaving the box does outside loading:
//     testo      trasformaTesto (capitals, accents written as apostrophes),
//     testoIMF   trasformaTestoIMF (e-mail and web addresses),
//     testoEUID  trasformaTestoEUID,
//     numerico   ControllaNumerico (digits only),
//     decimali   the decimals of an amount: ControllaNumerico, then
//                CompletaDecimali (two digits) while the amount box `importo`
//                holds a value and `decimaliAmmessi` (when given) says yes;
//                emptied otherwise,
//     data       a date box: ControllaCaratteriData then CompletaData (also
//                while loading); "Errore" shows "Valore data errato!"
//                (critical), empties the box and gives the focus back unless
//                it went to a field that is still empty;
// - alSalvataggio: the clean-up (testo, testoIMF, testoEUID, numerico) also
//   runs on a box that is not empty when the save starts, before every check
//   (a multi-line box the user may save without leaving);
// - prossima: a key that fills the box to its length limit moves the focus
//   to prossima once the key is in (name lines that run on);
// - migliaia: every change regroups the digits by three with "." (the
//   Italian "#,0"), the caret at the end; a text that is not digits and
//   points is left as it is; a digit past the column's is refused
//   (rifiutaCifreOltre).
//
// ValoreNascosto: a hidden text box bound to a column, shown by visible
// controls that are not bound themselves (yes/no option pairs "S"/"N", a
// check box "X"/"", option pairs "R"/"P", ...). The two sides are kept in
// step both ways, also while loading: setting the box chooses the option of
// its value (none for any other value), ticks a check box whose value it
// holds; choosing an option writes its value into the box; ticking a check
// box writes its value, unticking empties the box. After the marks are drawn
// (mandatory and validation marks land on the bound box), the box's colour
// and tool tip are copied to the visible controls and to `segni`; an
// unmarked box (window background or button face) leaves them in their own
// unmarked colour (an enabled text box, combo or data combo the window
// background, anything else the button face) with no tool tip.
//
// cancellabiliConTasto: option buttons, check boxes, combos and data combos
// that Delete clears (an option unchosen, a box unticked, a combo left with
// no item), and the window's other key for it too (altroTastoCancella:
// Space, Backspace) where it has one; an option so cleared empties the
// hidden value box whose choices are then all unchosen. Outside loading the
// window is then marked modified, when the key took something away (a key on
// an unchosen option, an unticked box or an empty combo marks nothing). Any
// other key on them does nothing.

#include "platform/ui/Ui.h"

#include <QList>
#include <QString>

#include <functional>

enum class FiltroTasti {
    nessuno,
    caratteri,            // FiltroPassaCaratteri
    caratteriRiga,        // FiltroPassaCaratteriRiga (no line breaks)
    caratteriSenzaSpazi,  // FiltroPassaCaratteriSenzaSpazi
    caratteriIMF,         // FiltroPassaCaratteriIMF
    caratteriEUID,        // FiltroPassaCaratteriEUID
    lettere,              // FiltroPassaLettere
    cifre,                // FiltroPassaCifre
    numeri,               // FiltroPassaNumeri
    data,                 // FiltroPassaData
};

enum class PuliziaUscita { nessuna, testo, testoIMF, testoEUID, numerico, decimali, data };

struct ComportamentoTesto {
    ui::TextBox* casella = nullptr;
    FiltroTasti filtro = FiltroTasti::caratteri;
    PuliziaUscita pulizia = PuliziaUscita::nessuna;
    bool migliaia = false;
    bool alSalvataggio = false;
    ui::TextBox* prossima = nullptr;
    // PuliziaUscita::decimali only.
    ui::TextBox* importo = nullptr;
    std::function<bool()> decimaliAmmessi;
    // PuliziaUscita::data only: a birth date, which may not lie in the future.
    bool dataNascita = false;
};

struct ValoreNascosto {
    struct Scelta {
        ui::Control* controllo = nullptr;  // an OptionButton or a CheckBox
        QString valore;                    // the box's text that chooses it
    };
    ui::TextBox* casella = nullptr;
    QList<Scelta> scelte;
    // Further controls that show the box's marks.
    QList<ui::Control*> segni;
};

namespace ComportamentiControlli {

// The digits of testo grouped by three with "."; testo itself when it holds
// anything but digits and points. Leading zeros go ("007" is "7").
QString raggruppaMigliaia(const QString& testo);

// Runs the key filter on a key code (0 drops the key).
void filtra(FiltroTasti filtro, int& tasto);

// Copies the marks of a bound control to the controls that show it (see
// ValoreNascosto).
void copiaSegni(const ui::Control& origine, const QList<ui::Control*>& destinazioni);

// An amount in two boxes, the whole part and its decimals: a comma typed in
// the whole part, as an Italian user writes the decimals, is not typed there
// (it would be dropped, and "6000,25" read 600.025) but takes the focus on
// to the decimals box, where the typing goes on and replaces the decimals
// the box held (an amount typed again is taken whole). When the decimals box is
// disabled or hidden (an amount that takes none) the comma is refused with
// the information box "L'importo non ha decimali." instead. Runs before the
// handlers already on the whole part's KeyPress: connect it after them.
// The form windows get it from the skeleton for every decimals box
// (PuliziaUscita::decimali) with its `importo`; other windows call it.
void virgolaAiDecimali(ui::TextBox& importo, ui::TextBox& decimali);

// A box with a length limit: a key typed when the box is full (nothing
// selected to replace) is refused with the information box "Il campo
// accetta al massimo N caratteri." instead of vanishing without a word (a
// phone prefix typed whole with its number, a postcode typed over the one
// the municipality proposed without selecting it). One box for the keys of
// one paste. Runs after the handlers already on the box's KeyPress (a key
// they drop is not looked at): connect it after them. The form windows get
// it from the skeleton for every bound box but those whose line runs on
// into the next (prossima).
void rifiutaOltreLunghezza(ui::TextBox& casella);

// The digits of a number that fit lunghezza characters with its thousands
// points (19: 15, 20: 15, 17: 13).
int cifreAmmesse(int lunghezza);

// A box of a number shown with thousands points, whose column keeps the
// digits alone: a digit beyond limite() (by default cifreAmmesse of the
// box's length) is refused with the information box "Il campo accetta al
// massimo N cifre.", typed or in a paste of bare digits (whose keys all come
// before any is in the box: those let through count). One box for the keys
// of one paste. Runs after the handlers already on the box's KeyPress (a key
// they drop is not looked at). The form windows get it from the skeleton,
// after rifiutaOltreLunghezza, for a bound box grouped by thousands, limited
// by its text column's size.
void rifiutaCifreOltre(ui::TextBox& casella, std::function<int()> limite = {});

}  // namespace ComportamentiControlli
