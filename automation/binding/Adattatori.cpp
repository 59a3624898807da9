/*
 * Reads, fills, empties and colours form controls through one adapter per kind of control. The
 * lookup compares the control's upper-case type name with a fixed table and returns a shared
 * static adapter, or nullptr for a kind not listed, so callers must test the result. The adapter
 * then casts the control to its concrete class and works on it directly. The base class supplies
 * the common answers for colour and length, and a kind overrides those that differ.
 */
#include "automation/binding/Adattatori.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {

// Null, Empty and "" count alike as no value; 0, False and a text of blanks do not.
bool valoreVuoto(const vb::Variant& v) { return v.isNull() || v.isEmpty() || (v.isString() && v.toString().isEmpty()); }

template <class T>
T& come(ui::Control& c) {
    // A cast to a reference throws std::bad_cast when the control is of another class, so an
    // adapter must be used only with the kind it was looked up for.
    return dynamic_cast<T&>(c);
}
template <class T>
const T& come(const ui::Control& c) {
    return dynamic_cast<const T&>(c);
}

class AdattatoreTextBox : public AdattatoreControllo {
public:
    vb::Variant valore(const ui::Control& c, bool migliaia) const override {
        QString t = come<ui::TextBox>(c).text();
        // Takes out thousands separators so that "1.234.567" is saved as "1234567". The text on
        // screen stays as it is, since only the copy changes.
        if (migliaia) t = t.remove(QLatin1Char('.')).remove(QLatin1Char(','));
        return t;
    }
    void carica(ui::Control& c, const vb::Variant& v, int tipoCampo) const override {
        // Type 8 is the date column. An empty date skips the formatting and takes the plain text
        // path.
        come<ui::TextBox>(c).setText(tipoCampo == 8 && !valoreVuoto(v) ? vb::format(v, QStringLiteral("dd/mm/yyyy"))
                                                                         : v.toText());
    }
    void svuota(ui::Control& c) const override { come<ui::TextBox>(c).setText(QString()); }
    bool coloreSegueAbilitazione() const override { return true; }
    void impostaMaxLength(ui::Control& c, int lunghezza) const override {
        come<ui::TextBox>(c).setMaxLength(lunghezza);
    }
};

class AdattatoreComboBox : public AdattatoreControllo {
public:
    vb::Variant valore(const ui::Control& c, bool) const override { return come<ui::ComboBox>(c).text(); }
    void carica(ui::Control& c, const vb::Variant& v, int) const override {
        auto& cb = come<ui::ComboBox>(c);
        // A drop-down list accepts no free text, so an empty value is shown by selecting no item,
        // index -1. The other styles can simply take the text.
        if (cb.style() == ui::vbComboDropDownList && valoreVuoto(v))
            cb.setListIndex(-1);
        else
            cb.setText(v.toText());
    }
    void svuota(ui::Control& c) const override {
        auto& cb = come<ui::ComboBox>(c);
        // Follows the same split as carica, so an emptied combo looks like one loaded with an
        // empty value.
        if (cb.style() == ui::vbComboDropDownList)
            cb.setListIndex(-1);
        else
            cb.setText(QString());
    }
    bool coloreSegueAbilitazione() const override { return true; }
};

class AdattatoreDBCombo : public AdattatoreControllo {
public:
    // The bound text is the key of the chosen row, not the description the user sees, and it is
    // what gets saved and loaded.
    vb::Variant valore(const ui::Control& c, bool) const override { return come<ui::DBCombo>(c).boundText(); }
    void carica(ui::Control& c, const vb::Variant& v, int) const override { come<ui::DBCombo>(c).setBoundText(v.toText()); }
    void svuota(ui::Control& c) const override { come<ui::DBCombo>(c).setBoundText(QString()); }
    bool coloreSegueAbilitazione() const override { return true; }
};

// Does not override coloreSegueAbilitazione, so the base class answers false for it, unlike text
// boxes and combos.
class AdattatoreDTPicker : public AdattatoreControllo {
public:
    vb::Variant valore(const ui::Control& c, bool) const override { return come<ui::DTPicker>(c).value(); }
    // An empty column shows the picker without a date, also one without a
    // check box: keeping the date it showed would save it back.
    void carica(ui::Control& c, const vb::Variant& v, int) const override {
        auto& p = come<ui::DTPicker>(c);
        if (valoreVuoto(v)) {
            p.setEmpty();
            return;
        }
        p.setValue(v.toText());
    }
    void svuota(ui::Control& c) const override { come<ui::DTPicker>(c).setEmpty(); }
};

class AdattatoreCheckBox : public AdattatoreControllo {
public:
    vb::Variant valore(const ui::Control& c, bool) const override {
        return vb::Variant::integer(come<ui::CheckBox>(c).value());
    }
    void carica(ui::Control& c, const vb::Variant& v, int) const override {
        // Null is tested before toBool is called. Loading knows just two states, so a stored 2
        // counts as true and shows as ticked.
        come<ui::CheckBox>(c).setValue(!v.isNull() && v.toBool() ? ui::vbChecked : ui::vbUnchecked);
    }
    void svuota(ui::Control& c) const override { come<ui::CheckBox>(c).setValue(ui::vbUnchecked); }
    // Button face whether enabled or not, where the base class would choose by the enabled state.
    long coloreNormale(const ui::Control&) const override { return ui::vbButtonFace; }
};

class AdattatoreOptionButton : public AdattatoreControllo {
public:
    vb::Variant valore(const ui::Control& c, bool) const override { return come<ui::OptionButton>(c).value(); }
    // A Null column leaves the option not chosen, as a check box is left unticked.
    void carica(ui::Control& c, const vb::Variant& v, int) const override {
        come<ui::OptionButton>(c).setValue(!valoreVuoto(v) && v.toBool());
    }
    void svuota(ui::Control& c) const override { come<ui::OptionButton>(c).setValue(false); }
    long coloreNormale(const ui::Control&) const override { return ui::vbButtonFace; }
};

}  // namespace

long AdattatoreControllo::coloreNormale(const ui::Control& c) const {
    return c.enabled() ? ui::vbWindowBackground : ui::vbButtonFace;
}

// The default for kinds that have no length limit; here only the text box adapter overrides it.
void AdattatoreControllo::impostaMaxLength(ui::Control&, int) const { throw vb::Errore(vb::err::MetodoNonSupportato); }

QString tipoControllo(const ui::Control& c) { return vb::uCase(c.typeName()); }

const AdattatoreControllo* adattatore(const ui::Control& c) {
    // The adapters hold no data, so one static instance can serve all controls of its kind.
    // Callers get a pointer they must not delete.
    static const AdattatoreTextBox textBox;
    static const AdattatoreComboBox comboBox;
    static const AdattatoreDBCombo dbCombo;
    static const AdattatoreDTPicker dtPicker;
    static const AdattatoreCheckBox checkBox;
    static const AdattatoreOptionButton optionButton;
    static const struct {
        const char* tipo;
        const AdattatoreControllo* adattatore;
    } tabella[] = {
        {"TEXTBOX", &textBox},   {"COMBOBOX", &comboBox}, {"DBCOMBO", &dbCombo},
        {"DTPICKER", &dtPicker}, {"CHECKBOX", &checkBox}, {"OPTIONBUTTON", &optionButton},
    };
    // The type name is already in upper case here, so the names in the table must be written that
    // way to match.
    const QString tipo = tipoControllo(c);
    for (const auto& riga : tabella)
        if (tipo == QLatin1String(riga.tipo)) return riga.adattatore;
    return nullptr;
}

void impostaAbilitato(ui::Control& c, bool abilita) {
    QWidget* w = c.widget();
    // Tested before use because a control may have no widget behind it. Only the enabled state
    // changes here; the back colour is left to the caller, who can ask the adapter for it.
    if (!w) throw vb::Errore(vb::err::MetodoNonSupportato);
    w->setEnabled(abilita);
}

}  // namespace newZelvoDll3
