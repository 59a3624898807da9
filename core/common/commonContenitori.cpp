#include "core/common/commonContenitori.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Look.h"

#include <QWidget>

namespace commonContenitori {

namespace {

void abilita(ui::Control& c, bool on) {
    if (QWidget* w = c.widget()) w->setEnabled(on);
}

QList<ui::Control*> figli(ui::Form& form, const ui::Control& contenitore) {
    QList<ui::Control*> out;
    for (ui::Control* c : form.controls())
        if (c->container() == &contenitore) out.append(c);
    return out;
}

}  // namespace

void AbilitaDisabilitaControlliFigli(ui::Form& FormPadre, ui::Control& contenitore, bool abilitazione) {
    abilita(contenitore, abilitazione);
    for (ui::Control* c : figli(FormPadre, contenitore)) {
        const QString tipo = c->typeName().toUpper();
        if (tipo == QLatin1String("TEXTBOX") || tipo == QLatin1String("DBCOMBO") || tipo == QLatin1String("COMBOBOX")) {
            abilita(*c, abilitazione);
            c->setBackColor(abilitazione ? ui::vbWindowBackground : ui::vbButtonFace);
        } else if (tipo == QLatin1String("CHECKBOX") || tipo == QLatin1String("OPTIONBUTTON")) {
            abilita(*c, abilitazione);
            c->setBackColor(ui::vbButtonFace);
        } else if (tipo == QLatin1String("DTPICKER") || tipo == QLatin1String("LABEL") ||
                   tipo == QLatin1String("COMMANDBUTTON")) {
            abilita(*c, abilitazione);
        } else if (tipo == QLatin1String("FRAME")) {
            AbilitaDisabilitaControlliFigli(FormPadre, *c, abilitazione);
        }
    }
}

bool FrameValorizzato(ui::Form& FormPadre, ui::Control& contenitore, bool soloControlliVisibili) {
    for (ui::Control* c : figli(FormPadre, contenitore)) {
        const QString tipo = c->typeName().toUpper();
        bool valore = false;
        if (tipo == QLatin1String("TEXTBOX") || tipo == QLatin1String("DBCOMBO") || tipo == QLatin1String("COMBOBOX"))
            valore = !c->defaultValue().toText().isEmpty();
        else if (tipo == QLatin1String("DTPICKER"))
            valore = !static_cast<ui::DTPicker*>(c)->value().isNull();
        else if (tipo == QLatin1String("CHECKBOX"))
            valore = static_cast<ui::CheckBox*>(c)->value() != ui::vbUnchecked;
        else if (tipo == QLatin1String("OPTIONBUTTON"))
            valore = static_cast<ui::OptionButton*>(c)->value();
        else if (tipo == QLatin1String("FRAME"))
            valore = FrameValorizzato(FormPadre, *c, false);
        if (valore && (!soloControlliVisibili || c->visible())) return true;
    }
    return false;
}

}  // namespace commonContenitori
