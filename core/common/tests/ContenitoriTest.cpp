// Enabling a container with its controls, and whether it holds a value.

#include "core/common/commonContenitori.h"
#include "core/common/tests/Ambiente.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

using namespace commonContenitori;

namespace {

class Contenitori : public prova::Ambiente {
protected:
    void SetUp() override {
        prova::Ambiente::SetUp();
        // A picker with a date counts as a value, so without this the frame would never be empty
        // in the tests below.
        data->setValue(vb::Variant::null());  // a picker starts on today's date
    }
    // Members are built in the order they are declared, so the form has to precede the frame and
    // each container its controls. The controls are held by plain pointers and not deleted here,
    // as they belong to their parents.
    ui::Form form{"frmProva"};
    ui::Frame* frame = new ui::Frame(form.body(), "Riquadro");
    ui::TextBox* testo = new ui::TextBox(frame);
    ui::ComboBox* combo = new ui::ComboBox(frame, ui::vbComboDropDown);
    ui::DBCombo* dbcombo = new ui::DBCombo(frame);
    ui::CheckBox* spunta = new ui::CheckBox(frame, "spunta");
    ui::OptionButton* opzione = new ui::OptionButton(frame, "opzione");
    ui::DTPicker* data = new ui::DTPicker(frame, true);
    ui::Label* etichetta = new ui::Label(frame, "etichetta");
    ui::CommandButton* bottone = new ui::CommandButton(frame, "bottone");
    ui::Frame* interno = new ui::Frame(frame, "interno");
    ui::TextBox* testoInterno = new ui::TextBox(interno);
    // A container that is not a frame: the box inside it shows where the walk through the controls
    // stops.
    ui::PictureBox* figura = new ui::PictureBox(frame);
    ui::TextBox* testoInFigura = new ui::TextBox(figura);
    ui::TextBox* fuori = new ui::TextBox(form.body());
};

TEST_F(Contenitori, DisablingGreysInputControlsAndLeavesOthersTheirColours) {
    // Colours are read before the call, since labels and buttons are expected to keep whatever
    // they had.
    const long etichettaPrima = etichetta->backColor();
    const long bottonePrima = bottone->backColor();
    AbilitaDisabilitaControlliFigli(form, *frame, false);

    EXPECT_FALSE(frame->enabled());
    // The element type is spelled out because the pointers are of different classes and no common
    // type would be deduced. testoInterno is in the list to show that a frame within the frame is
    // followed.
    for (ui::Control* c : std::initializer_list<ui::Control*>{testo, combo, dbcombo, testoInterno}) {
        EXPECT_FALSE(c->enabled()) << c->typeName().toStdString();
        EXPECT_EQ(c->backColor(), ui::vbButtonFace) << c->typeName().toStdString();
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{spunta, opzione, data, etichetta, bottone, interno})
        EXPECT_FALSE(c->enabled()) << c->typeName().toStdString();
    EXPECT_EQ(spunta->backColor(), ui::vbButtonFace);
    EXPECT_EQ(opzione->backColor(), ui::vbButtonFace);
    EXPECT_EQ(etichetta->backColor(), etichettaPrima);
    EXPECT_EQ(bottone->backColor(), bottonePrima);
    EXPECT_TRUE(testoInFigura->enabled()) << "a picture box's content is not reached";
    EXPECT_EQ(testoInFigura->backColor(), ui::vbWindowBackground);
    EXPECT_TRUE(fuori->enabled());
}

// Colours are not remembered: enabling writes the window background on text boxes and combos,
// whatever they had before. A colour of their own would be lost after one round of disabling and
// enabling.
TEST_F(Contenitori, EnablingRestoresTheWindowBackgroundOnTextAndCombos) {
    AbilitaDisabilitaControlliFigli(form, *frame, false);
    // A colour that neither state uses, so the check below proves that enabling writes to the
    // check box too.
    spunta->setBackColor(ui::vbYellow);
    AbilitaDisabilitaControlliFigli(form, *frame, true);
    EXPECT_TRUE(frame->enabled());
    for (ui::Control* c : std::initializer_list<ui::Control*>{testo, combo, dbcombo, testoInterno}) {
        EXPECT_TRUE(c->enabled());
        EXPECT_EQ(c->backColor(), ui::vbWindowBackground) << c->typeName().toStdString();
    }
    EXPECT_EQ(spunta->backColor(), ui::vbButtonFace) << "check boxes always take the button face";
    EXPECT_TRUE(bottone->enabled());
    EXPECT_TRUE(interno->enabled());
}

TEST_F(Contenitori, AnEmptyFrameHoldsNoValue) {
    EXPECT_FALSE(FrameValorizzato(form, *frame, true));
    EXPECT_FALSE(FrameValorizzato(form, *frame, false));
    // Text in the picture box or outside the frame must not count, even with all controls asked
    // for.
    testoInFigura->setText("non contato");
    fuori->setText("neppure");
    EXPECT_FALSE(FrameValorizzato(form, *frame, false));
}

// Each entry sets one value and then takes it away again before the next, so every kind is proved
// to count alone. A greyed check box counts like a ticked one; an unticked one and a null date do
// not.
TEST_F(Contenitori, EachKindOfValueCounts) {
    const std::vector<std::pair<const char*, std::function<void(bool)>>> valori = {
        {"text", [&](bool on) { testo->setText(on ? "x" : ""); }},
        {"combo", [&](bool on) { combo->setText(on ? "x" : ""); }},
        {"greyed check box", [&](bool on) { spunta->setValue(on ? ui::vbGrayed : ui::vbUnchecked); }},
        {"ticked check box", [&](bool on) { spunta->setValue(on ? ui::vbChecked : ui::vbUnchecked); }},
        {"option", [&](bool on) { opzione->setValue(on); }},
        {"date", [&](bool on) { data->setValue(on ? vb::Variant("01/02/2024") : vb::Variant::null()); }},
        {"inner frame", [&](bool on) { testoInterno->setText(on ? "x" : ""); }},
    };
    for (const auto& [nome, imposta] : valori) {
        imposta(true);
        EXPECT_TRUE(FrameValorizzato(form, *frame, true)) << nome;
        imposta(false);
        EXPECT_FALSE(FrameValorizzato(form, *frame, true)) << nome;
    }
}

// The third argument limits the question to visible controls and is false by default. The form is
// not shown in these tests, so what matters is a control's own hidden state and not whether it is
// on screen.
TEST_F(Contenitori, HiddenControlsCountOnlyWhenAllAreAsked) {
    testo->setText("nascosto");
    testo->hide();
    EXPECT_FALSE(FrameValorizzato(form, *frame, true));
    EXPECT_TRUE(FrameValorizzato(form, *frame, false));
    EXPECT_TRUE(FrameValorizzato(form, *frame)) << "all controls by default";

    // The outer text is cleared first, so that only the hidden box of the inner frame can give a
    // value. The limit to visible controls is not passed down: the inner frame's own visibility
    // decides whether its content counts.
    testo->setText("");
    testoInterno->setText("x");
    testoInterno->hide();
    EXPECT_TRUE(FrameValorizzato(form, *frame, true)) << "an inner frame is asked about all its controls";
    interno->hide();
    EXPECT_FALSE(FrameValorizzato(form, *frame, true)) << "a hidden inner frame does not count";
}

}  // namespace
