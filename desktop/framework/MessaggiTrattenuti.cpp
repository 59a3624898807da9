/*
 * Swaps the program's message box service for a collector; the destructor restores the earlier
 * service before showing anything, so a box shown there is not collected again.
 */
#include "desktop/framework/MessaggiTrattenuti.h"

#include <QList>

class MessaggiTrattenuti::Raccolta : public ui::MessageBoxService {
public:
    int show(const ui::MessageBoxRequest& request) override {
        tenuti.append(request);
        return ui::defaultAnswer(request.buttons);
    }
    QList<ui::MessageBoxRequest> tenuti;
};

MessaggiTrattenuti::MessaggiTrattenuti()
    : precedente_(ui::currentMessageBoxService()), raccolta_(std::make_shared<Raccolta>()) {
    ui::setMessageBoxService(raccolta_);
}

MessaggiTrattenuti::~MessaggiTrattenuti() {
    ui::setMessageBoxService(precedente_);
    try {
        mostra();
    } catch (...) {
        // A box that fails to show must not take the window down.
    }
}

void MessaggiTrattenuti::mostra() {
    QList<ui::MessageBoxRequest> tenuti;
    // Emptying the list first means no box is shown twice, even when one throws midway.
    tenuti.swap(raccolta_->tenuti);
    for (const ui::MessageBoxRequest& r : tenuti) precedente_->show(r);
}

int MessaggiTrattenuti::trattenuti() const { return static_cast<int>(raccolta_->tenuti.size()); }
