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

QString nomeSenzaCartella(const QString& percorso) { return win::fileName(percorso); }

}  // namespace RiepilogoComune
