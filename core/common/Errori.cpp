#include "core/common/Errori.h"

#include "platform/ui/MsgBox.h"

void segnalaErrore(const QString& procedura, const vb::Errore& e) {
    ui::errorBox(vb::testoErrore(e), ui::vbCritical, procedura);
}

void segnalaErrore(const QString& procedura, const std::exception& e) {
    if (auto* v = dynamic_cast<const vb::Errore*>(&e)) {
        segnalaErrore(procedura, *v);
        return;
    }
    ui::errorBox(vb::testoErrore(51, QString::fromLocal8Bit(e.what())), ui::vbCritical, procedura);
}

QString testoErroreComando(const std::exception& e) {
    if (auto* v = dynamic_cast<const vb::Errore*>(&e))
        return QStringLiteral("Errore ") + QString::number(v->number()) + QStringLiteral(": ") + v->description();
    return QStringLiteral("Errore 51: ") + QString::fromLocal8Bit(e.what());
}

void segnalaErroreComando(const QString& titolo, const std::exception& e, int icona) {
    ui::errorBox(testoErroreComando(e), icona, titolo);
}
