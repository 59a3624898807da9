/*
 * Builds the main window, loading its tab images before showing it, and unloads the other windows
 * with their handlers detached.
 */
#include "FinestreDiProva.h"

#include "desktop/framework/ImmaginiSegni.h"
#include "platform/ui/ImageList.h"
#include "tests/support/UiTest.h"

namespace provacampi {

std::unique_ptr<ui::MdiForm> finestraPrincipale() {
    auto principale = std::make_unique<ui::MdiForm>(QStringLiteral("MDIFrm"));
    auto* immagini = new ui::ImageList(principale.get(), QStringLiteral("ImageList1"));
    ImmaginiSegni::CaricaImmaginiSchede(*immagini);
    uitest::showActive(principale.get());
    return principale;
}

void chiudiFinestre(const ui::Form* principale) {
    // Iterates over a copy, so an unload that changes the list of open forms cannot disturb the
    // loop.
    for (ui::Form* f : QList<ui::Form*>(ui::forms()))
        if (f != principale) {
            f->onQueryUnload = nullptr;
            f->onUnload = nullptr;
            f->unload();
        }
}

}  // namespace provacampi
