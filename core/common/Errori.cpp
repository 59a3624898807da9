/*
 * Turns a caught exception into one message box. A vb::Errore is tried first as the database's
 * full disk, then as a server notice, and gets the error box when neither fits. The bool results
 * mean that the user has already been told, so the caller shows nothing more.
 */
#include "core/common/Errori.h"

#include "core/common/DiscoPieno.h"
#include "platform/dao/Dao.h"
#include "platform/ui/MsgBox.h"

#include <QFileInfo>

namespace {

// The database's disk that filled: where, and what to do, not the error.
bool discoPieno(const std::exception& e) {
    if (!DiscoPieno::erroreBaseDati(e)) return false;
    DiscoPieno::avvisa(QFileInfo(DiscoPieno::percorsoBaseDati()).absolutePath());
    return true;
}

}  // namespace

bool segnalaAvviso(const std::exception& e) {
    const auto* v = dynamic_cast<const vb::Errore*>(&e);
    // 3035 counts just when its source is "dao"; from another source it stays an ordinary error.
    // linkLost is asked whatever the source.
    if (!v || !(dao::linkLost(*v) || (v->number() == 3035 && v->source() == QLatin1String("dao")))) return false;
    ui::msgBox(v->description(), ui::vbExclamation, QStringLiteral("Base dati in rete"));
    return true;
}

void segnalaErrore(const QString& procedura, const vb::Errore& e) {
    if (discoPieno(e) || segnalaAvviso(e)) return;
    ui::errorBox(vb::testoErrore(e), ui::vbCritical, procedura);
}

void segnalaErrore(const QString& procedura, const std::exception& e) {
    if (auto* v = dynamic_cast<const vb::Errore*>(&e)) {
        // The cast reference selects the vb::Errore overload, so this does not call itself.
        segnalaErrore(procedura, *v);
        return;
    }
    // what() holds bytes in the local 8-bit encoding, hence the conversion before the text is
    // built.
    ui::errorBox(vb::testoErrore(51, QString::fromLocal8Bit(e.what())), ui::vbCritical, procedura);
}

QString testoErroreComando(const std::exception& e) {
    if (auto* v = dynamic_cast<const vb::Errore*>(&e))
        return QStringLiteral("Errore ") + QString::number(v->number()) + QStringLiteral(": ") + v->description();
    return QStringLiteral("Errore 51: ") + QString::fromLocal8Bit(e.what());
}

void segnalaErroreComando(const QString& titolo, const std::exception& e, int icona) {
    if (discoPieno(e) || segnalaAvviso(e)) return;
    ui::errorBox(testoErroreComando(e), icona, titolo);
}
