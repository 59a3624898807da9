#include "desktop/forms/rp_xx/RiepilogoComune.h"

#include "platform/ui/Form.h"
#include "platform/win/Percorsi.h"

namespace RiepilogoComune {

void segnalaErrore(const QString& procedura, const vb::Errore& e) {
    ui::setScreenMousePointer(ui::vbDefault);
    ui::msgBox(procedura + QStringLiteral(": ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
               ui::vbOKOnly);
}

void segnalaErrore(const QString& procedura, const std::exception& e) {
    RiepilogoComune::segnalaErrore(procedura, vb::Errore(51, QString::fromLocal8Bit(e.what())));
}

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
    tenuti.swap(raccolta_->tenuti);
    for (const ui::MessageBoxRequest& r : tenuti) precedente_->show(r);
}

QString nomeSenzaCartella(const QString& percorso) { return win::fileName(percorso); }

}  // namespace RiepilogoComune
