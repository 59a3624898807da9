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

namespace {

bool ascii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

char16_t minuscola(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// The hash of an ASCII text's lower-case spelling.
size_t hashMinuscolo(const QString& s, size_t seed) {
    size_t h = seed ^ 14695981039346656037ull;
    for (QChar c : s) h = (h ^ minuscola(c.unicode())) * 1099511628211ull;
    return h;
}

}  // namespace

// Names are told apart as their lower-case spellings are: ASCII ones here,
// others by that spelling (a non-ASCII letter may lower to an ASCII one).
bool DispatchObject::Name::operator==(const Name& o) const {
    if (!ascii(text) || !ascii(o.text)) return text.toLower() == o.text.toLower();
    if (text.size() != o.text.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (minuscola(text[i].unicode()) != minuscola(o.text[i].unicode())) return false;
    return true;
}

size_t qHash(const DispatchObject::Name& n, size_t seed) {
    return hashMinuscolo(ascii(n.text) ? n.text : n.text.toLower(), seed);
}

void DispatchObject::addMethod(const QString& name, Method method) { members_[Name{name}].method = std::move(method); }

void DispatchObject::addProperty(const QString& name, Getter getter, Setter setter) {
    Member& m = members_[Name{name}];
    m.getter = std::move(getter);
    m.setter = std::move(setter);
}

vb::Variant DispatchObject::call(const QString& name, Args& args) {
    auto it = members_.constFind(Name{name});
    if (it != members_.constEnd()) {
        if (it->method) return it->method(args);
        if (it->getter) return it->getter(args);
    }
    notSupported(name);
}

vb::Variant DispatchObject::get(const QString& name, const Args& index) {
    auto it = members_.constFind(Name{name});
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
    auto it = members_.constFind(Name{name});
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
