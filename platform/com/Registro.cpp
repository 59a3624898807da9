#include "platform/com/Registro.h"

#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>

#include <exception>
#include <mutex>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcCom, "zelvo.com")

namespace com {

namespace {

struct Registry {
    std::mutex mutex;
    QHash<QString, Factory> classes;   // by lower-case identifier
    QHash<QString, void*> libraries;   // loaded shared objects, by path
};

Registry& registry() {
    static Registry r;
    return r;
}

QString key(const QString& progId) { return progId.trimmed().toLower(); }

// Runs a factory; a failure inside it counts as "cannot be created".
ObjectPtr build(const QString& progId, const std::function<ObjectPtr()>& make) {
    try {
        ObjectPtr o = make();
        if (!o) qCWarning(lcCom).noquote() << "createObject" << progId << ": the factory gave no object";
        return o;
    } catch (const std::exception& e) {
        qCWarning(lcCom).noquote() << "createObject" << progId << ": the factory failed:" << e.what();
    } catch (...) {
        qCWarning(lcCom).noquote() << "createObject" << progId << ": the factory failed";
    }
    return nullptr;
}

void* loadLibrary(const QString& path, QString& error) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.libraries.constFind(path);
    if (it != r.libraries.constEnd()) return it.value();
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        error = why ? QString::fromLocal8Bit(why) : QStringLiteral("cannot be loaded");
        return nullptr;
    }
    r.libraries.insert(path, handle);
    return handle;
}

// The outside component that a descriptor of LIB/components names, or nullptr.
ObjectPtr createComponent(const QString& progId) {
    const QString folder = QStringLiteral("LIB\\components\\");
    for (const QString& file : win::dir(folder + QStringLiteral("*.ini"))) {
        const QString descriptor = folder + file;
        for (const QString& section : win::getPrivateProfileSectionNames(descriptor)) {
            if (key(section) != key(progId)) continue;
            const QString library = win::getPrivateProfileString(section, QStringLiteral("library"), QString(), descriptor);
            const QString symbol =
                win::getPrivateProfileString(section, QStringLiteral("factory"), QStringLiteral("zelvoCreateObject"), descriptor);
            if (library.isEmpty()) {
                qCWarning(lcCom).noquote() << "createObject" << progId << ":" << file << "names no library";
                return nullptr;
            }
            const QString base = QFileInfo(win::resolvePath(descriptor)).absolutePath();
            const bool rooted = library.startsWith(QLatin1Char('/')) || library.startsWith(QLatin1Char('\\')) ||
                                (library.size() >= 2 && library.at(1) == QLatin1Char(':'));
            const QString path = win::resolvePath(rooted ? library : base + QLatin1Char('/') + library);
            if (!QFileInfo(path).isFile()) {
                qCWarning(lcCom).noquote() << "createObject" << progId << ": the component" << path << "is absent";
                return nullptr;
            }
            QString error;
            void* handle = loadLibrary(path, error);
            if (!handle) {
                qCWarning(lcCom).noquote() << "createObject" << progId << ": the component" << path << "is broken:" << error;
                return nullptr;
            }
            auto factory = reinterpret_cast<ComponentFactory>(::dlsym(handle, symbol.toUtf8().constData()));
            if (!factory) {
                qCWarning(lcCom).noquote() << "createObject" << progId << ": the component" << path << "has no" << symbol;
                return nullptr;
            }
            const QByteArray id = progId.toUtf8();
            return build(progId, [&] { return ObjectPtr(factory(id.constData())); });
        }
    }
    qCWarning(lcCom).noquote() << "createObject" << progId << ": no such class";
    return nullptr;
}

}  // namespace

void registerClass(const QString& progId, Factory factory) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.classes.insert(key(progId), std::move(factory));
}

void unregisterClass(const QString& progId) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.classes.remove(key(progId));
}

ObjectPtr createObject(const QString& progId) {
    Factory factory;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        factory = r.classes.value(key(progId));
    }
    if (factory) return build(progId, factory);
    return createComponent(progId);
}

}  // namespace com
