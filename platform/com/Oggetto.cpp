#include "platform/com/Oggetto.h"

#include "platform/vb/Errore.h"

namespace com {

namespace {
[[noreturn]] void notSupported(const QString& name) { throw vb::Errore(vb::err::MetodoNonSupportato, QString(), name); }
}  // namespace

vb::Variant Object::call(const QString& name, Args&) { notSupported(name); }

vb::Variant Object::call(const QString& name, std::initializer_list<vb::Variant> args) {
    Args copy(args);
    return call(name, copy);
}

vb::Variant Object::get(const QString& name, const Args&) { notSupported(name); }

void Object::set(const QString& name, const vb::Variant&, const Args&) { notSupported(name); }

void DispatchObject::addMethod(const QString& name, Method method) { members_[name.toLower()].method = std::move(method); }

void DispatchObject::addProperty(const QString& name, Getter getter, Setter setter) {
    Member& m = members_[name.toLower()];
    m.getter = std::move(getter);
    m.setter = std::move(setter);
}

vb::Variant DispatchObject::call(const QString& name, Args& args) {
    auto it = members_.constFind(name.toLower());
    if (it != members_.constEnd()) {
        if (it->method) return it->method(args);
        if (it->getter) return it->getter(args);
    }
    notSupported(name);
}

vb::Variant DispatchObject::get(const QString& name, const Args& index) {
    auto it = members_.constFind(name.toLower());
    if (it != members_.constEnd()) {
        if (it->getter) return it->getter(index);
        if (it->method) {
            Args copy(index);
            return it->method(copy);
        }
    }
    notSupported(name);
}

void DispatchObject::set(const QString& name, const vb::Variant& value, const Args& index) {
    auto it = members_.constFind(name.toLower());
    if (it == members_.constEnd() || !it->setter) notSupported(name);
    it->setter(value, index);
}

void checkArgs(const Args& args, size_t min, size_t max) {
    if (args.size() < min || args.size() > max) throw vb::Errore(vb::err::NumeroArgomentiErrato);
}

const vb::Variant& arg(const Args& args, size_t i) {
    static const vb::Variant missing;
    return i < args.size() ? args[i] : missing;
}

}  // namespace com
