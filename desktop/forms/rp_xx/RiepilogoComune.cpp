#include "desktop/forms/rp_xx/RiepilogoComune.h"

#include "platform/ui/Form.h"
#include "platform/vb/Funzioni.h"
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

namespace {

// A name alone, as the program's own rows give the data file and the cover
// sheet: it names no folder, and stays as it is.
bool soloNome(const QString& percorso) {
    return !percorso.contains(QLatin1Char('\\')) && !percorso.contains(QLatin1Char('/')) &&
           !percorso.contains(QLatin1Char(':'));
}

}  // namespace

QString percorsoMostrato(const QString& registrato) {
    if (registrato.isEmpty() || soloNome(registrato)) return registrato;
    const QString locale = win::resolvePath(registrato);
    return locale.isEmpty() ? registrato : locale;
}

QString percorsoRegistrato(const QString& mostrato) {
    if (mostrato.isEmpty() || soloNome(mostrato)) return vb::uCase(mostrato);
    const QString locale = win::resolvePath(mostrato);
    return vb::uCase(win::windowsPath(locale.isEmpty() ? mostrato : locale));
}

}  // namespace RiepilogoComune
