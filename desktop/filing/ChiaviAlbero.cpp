#include "desktop/filing/ChiaviAlbero.h"

namespace ChiaviAlbero {

namespace {

// A whole decimal number without sign; false for anything else.
bool numeroChiave(const QString& testo, long& numero) {
    if (testo.isEmpty()) return false;
    for (QChar c : testo)
        if (!c.isDigit()) return false;
    bool ok = false;
    numero = testo.toLong(&ok);
    return ok;
}

}  // namespace

QString Chiave::lettera() const {
    switch (tipo) {
    case Tipo::base: return QStringLiteral("B");
    case Tipo::modulo: return QStringLiteral("M");
    case Tipo::sottoModulo: return QStringLiteral("S");
    case Tipo::nessuno: break;
    }
    return QString();
}

QString chiaveBase() { return QStringLiteral("B"); }

QString chiaveModulo(long idPratica, long idModxPratica, long idModulo) {
    return QStringLiteral("M_") + QString::number(idPratica) + QLatin1Char('_') + QString::number(idModxPratica) +
           QLatin1Char('.') + QString::number(idModulo);
}

QString chiaveSottoModulo(long idSottoModulo, long idModxPratica) {
    return QStringLiteral("S_") + QString::number(idSottoModulo) + QLatin1Char('.') + QString::number(idModxPratica);
}

Chiave leggi(const QString& chiave) {
    Chiave c;
    if (chiave == QLatin1String("B")) {
        c.tipo = Tipo::base;
        return c;
    }
    if (chiave.startsWith(QLatin1Char('M'))) {
        // M_<IDPratica>_<IDModxPratica>.<IDModulo>
        const int primo = chiave.indexOf(QLatin1Char('_'));
        const int secondo = primo < 0 ? -1 : chiave.indexOf(QLatin1Char('_'), primo + 1);
        const int punto = secondo < 0 ? -1 : chiave.indexOf(QLatin1Char('.'), secondo + 1);
        long pratica = 0, modx = 0, modulo = 0;
        if (punto < 0 || !numeroChiave(chiave.mid(primo + 1, secondo - primo - 1), pratica) ||
            !numeroChiave(chiave.mid(secondo + 1, punto - secondo - 1), modx) ||
            !numeroChiave(chiave.mid(punto + 1), modulo))
            return c;
        c.tipo = Tipo::modulo;
        c.idPratica = pratica;
        c.idModxPratica = modx;
        c.idModulo = modulo;
        return c;
    }
    if (chiave.startsWith(QLatin1Char('S'))) {
        // S_<ID_SottoModulo>.<IDModxPratica>
        const int primo = chiave.indexOf(QLatin1Char('_'));
        const int punto = primo < 0 ? -1 : chiave.indexOf(QLatin1Char('.'), primo + 1);
        long sotto = 0, modx = 0;
        if (punto < 0 || !numeroChiave(chiave.mid(primo + 1, punto - primo - 1), sotto) ||
            !numeroChiave(chiave.mid(punto + 1), modx))
            return c;
        c.tipo = Tipo::sottoModulo;
        c.idSottoModulo = sotto;
        c.idModxPratica = modx;
        return c;
    }
    return c;
}

QString modelloDaTesto(const QString& testoNodo) {
    const int aperta = testoNodo.indexOf(QLatin1Char('('));
    if (aperta < 0) return QString();
    const int chiusa = testoNodo.indexOf(QLatin1Char(')'), aperta + 1);
    return chiusa < 0 ? testoNodo.mid(aperta + 1) : testoNodo.mid(aperta + 1, chiusa - aperta - 1);
}

}  // namespace ChiaviAlbero
