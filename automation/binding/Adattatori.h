#pragma once
// One adapter per kind of bound control: how the binding class reads a
// control's value for saving, writes a column's value into it, empties it and
// colours it. Kinds are told apart by the upper case of the control's type
// name ("TEXTBOX", "COMBOBOX", "DBCOMBO", "DTPICKER", "CHECKBOX",
// "OPTIONBUTTON"); any other kind has no adapter.

#include "platform/ui/Control.h"
#include "platform/vb/Variant.h"

#include <QString>

namespace newZelvoDll3 {

class AdattatoreControllo {
public:
    virtual ~AdattatoreControllo() = default;

    // The value saved: Text of a text box (with every "." and then every ","
    // removed when migliaia is set), Text of a combo, BoundText of a data
    // combo, Value of a date picker (a Date or Null), check box (0, 1, 2) and
    // option button (True or False).
    virtual vb::Variant valore(const ui::Control& c, bool migliaia) const = 0;
    // Shows a column's value; tipoCampo is the column's type code (a text box
    // shows a date column as "dd/mm/yyyy"). Null shows as empty everywhere: a
    // date picker without a date (one without a check box too), an unticked
    // box, an option not chosen.
    virtual void carica(ui::Control& c, const vb::Variant& v, int tipoCampo) const = 0;
    // Empties the control: "" text, no item of a drop-down list, a picker
    // without a date, an unticked box, an unchosen option.
    virtual void svuota(ui::Control& c) const = 0;
    // The back colour of an unmarked control: window background for an
    // enabled input control, button face for a disabled one and for every
    // check box and option button.
    virtual long coloreNormale(const ui::Control& c) const;
    // Text boxes and combos change colour when enabled or disabled.
    virtual bool coloreSegueAbilitazione() const { return false; }
    // MaxLength; a kind without one raises 438.
    virtual void impostaMaxLength(ui::Control& c, int lunghezza) const;
};

// The upper-case type name ("TEXTBOX").
QString tipoControllo(const ui::Control& c);
// The adapter of the control's kind, or nullptr for the other kinds.
const AdattatoreControllo* adattatore(const ui::Control& c);
// Sets Enabled; a control without a window part raises 438.
void impostaAbilitato(ui::Control& c, bool abilita);

}  // namespace newZelvoDll3
