/*
 * Gathers conversions for characters and SQL names, access to a control's text by its actual type,
 * and the checked way to the main database.
 */
#include "core/common/Interno.h"

#include "core/common/Globali.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Funzioni.h"

namespace commonInterno {

int codiceAnsi(QChar c) {
    const QByteArray b = vb::toWindows1252(QString(c));
    const int code = static_cast<unsigned char>(b.at(0));
    // "?" also stands in for a character the code page lacks, so it counts as a real code just
    // when c itself is "?".
    return code == '?' && c != QLatin1Char('?') ? -1 : code;
}

QString nomeSql(const QString& nome) {
    if (nome.startsWith(QLatin1Char('[')) && nome.endsWith(QLatin1Char(']'))) return nome;
    return QLatin1Char('[') + nome + QLatin1Char(']');
}

QString nomeCampo(const QString& nome) {
    // Undoes nomeSql: "[Data]" has 6 characters, and the 4 from index 1 give "Data".
    if (nome.startsWith(QLatin1Char('[')) && nome.endsWith(QLatin1Char(']'))) return nome.mid(1, nome.size() - 2);
    return nome;
}

QString testoControllo(const ui::Control& c) {
    if (auto* t = dynamic_cast<const ui::TextBox*>(&c)) return t->text();
    if (auto* cb = dynamic_cast<const ui::ComboBox*>(&c)) return cb->text();
    return c.defaultValue().toText();
}

void impostaTestoControllo(ui::Control& c, const QString& testo) {
    if (auto* t = dynamic_cast<ui::TextBox*>(&c))
        t->setText(testo);
    else if (auto* cb = dynamic_cast<ui::ComboBox*>(&c))
        cb->setText(testo);
}

dao::Database& dbZelvo() {
    // Tests that a database object is set, not that it is open; callers get a reference and need
    // no null test.
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

}  // namespace commonInterno
