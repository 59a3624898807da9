// A program outside the build that uses the library as other programs do:
// compiled against the program folder's sdk/include alone and linked with the
// libraries of the program folder.

#include "automation/newZelvoDll3.h"
#include "platform/com/Registro.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// One pass through the library from outside: a code made and checked, a form with a frame and text
// box handled through GUI, then a class created by its registered name. The QApplication comes
// first because Qt needs it before any widget exists.
TEST(ProgrammaEsterno, UsesThePublicClassesThroughTheInstalledHeader) {
    // QApplication keeps a reference to argc and the argv pointers, so they must live at least as
    // long as it does; static storage ensures that.
    static int argc = 1;
    static char nome[] = "sdk";
    static char* argv[] = {nome, nullptr};
    QApplication app(argc, argv);

    newZelvoDll3::clsCodiceZelvo codici;
    EXPECT_TRUE(codici.CodiceZelvoValido(codici.CreaCodice()));
    EXPECT_EQ(newZelvoDll3::GUI::modelloDaCodiceModulo(QStringLiteral("4")).toStdString(), "S2");

    ui::Form finestra(QStringLiteral("frm_Esterna"));
    auto* riquadro = new ui::Frame(finestra.body(), QStringLiteral("Dati"));
    auto* testo = new ui::TextBox(riquadro);
    testo->setName(QStringLiteral("txtNome"));
    // Text that is not empty, so that the emptying checked at the end shows a change.
    testo->setText(QStringLiteral("x"));
    auto d = std::make_shared<newZelvoDll3::clsInfoControl>();
    d->setControllo(testo);
    d->setMaxlenght(12);
    newZelvoDll3::GUI gui;
    gui.ImpostaMaxLength({d}, nullptr);
    EXPECT_EQ(testo->maxLength(), 12);
    // The lookup goes by the name given with setName above and must return the very same object.
    EXPECT_EQ(gui.AssegnaControllo(QStringLiteral("txtNome"), &finestra), testo);
    gui.SvuotaControlliFigli(&finestra, riquadro);
    EXPECT_EQ(testo->text().toStdString(), "");

    com::ObjectPtr parametri = com::createObject(QStringLiteral("NewZelvoDll3.clsParametriCFGZelvo"));
    // ASSERT rather than EXPECT: a null object ends the test here, before the next line
    // dereferences it.
    ASSERT_NE(parametri, nullptr) << "the library registers its classes when it is loaded";
    EXPECT_EQ(parametri->get(QStringLiteral("fileINI")).toText().toStdString(), "");
}

}  // namespace
