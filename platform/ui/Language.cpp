/*
 * Puts Qt's own texts into Italian by installing two translators on the running application: the
 * catalogue loaded from Qt's translations folder, then a small table in code for the file-kind
 * names. Both are children of the application and go with it. A static guarded pointer, set once
 * both are installed, makes a later call stop early.
 */
#include "platform/ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace ui {

namespace {
// Texts of Qt's dialogs that its Italian catalogue leaves in English (the
// kind column of the file dialogs).
class MissingItalian : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return QString();
        if (qstrcmp(source, "Folder") == 0) return QStringLiteral("Cartella");
        if (qstrcmp(source, "Drive") == 0) return QStringLiteral("Unità");
        if (qstrcmp(source, "File") == 0) return QStringLiteral("File");
        if (qstrcmp(source, "%1 File") == 0) return QStringLiteral("File %1");
        return QString();
    }
};
}  // namespace

bool installItalianTranslations() {
    // Owned by the application: gone with it.
    static QPointer<QTranslator> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    // Set before the catalogue is tried, so it holds even when the load fails.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    if (installed) return true;
    auto* t = new QTranslator(app);
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Qt asks the translator installed last first; its null string for any other text passes the
    // question on to the catalogue.
    QCoreApplication::installTranslator(new MissingItalian(app));
    installed = t;
    return true;
}

}  // namespace ui
