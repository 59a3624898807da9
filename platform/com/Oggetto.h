#pragma once
// Automation objects reached by late binding: members are called by name,
// without regard to case, with Variant arguments.
//
// An argument passed by reference is an element of the Args vector handed to
// call: the callee may change it and the caller reads the change back (a
// database handle a component replaces, a flag it sets). A member the object
// does not have raises vb::Errore 438; a wrong number of arguments 450.

#include "platform/vb/Variant.h"

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace com {

using Args = std::vector<vb::Variant>;

class Object : public vb::Object {
public:
    // A method (or a property read with arguments); arguments by reference.
    virtual vb::Variant call(const QString& name, Args& args);
    // The same with arguments by value.
    vb::Variant call(const QString& name, std::initializer_list<vb::Variant> args = {});
    // A property read, with an index for indexed properties.
    virtual vb::Variant get(const QString& name, const Args& index = {});
    // A property write (Let, or Set with an object in the Variant).
    virtual void set(const QString& name, const vb::Variant& value, const Args& index = {});
};

using ObjectPtr = std::shared_ptr<Object>;

// An Object whose members are kept in a table, filled by the class's
// constructor. A read of a property-less name falls back to a method of that
// name (a method without arguments read as a property), and a call of a
// method-less name to the property's read, as late binding does.
class DispatchObject : public Object {
public:
    using Method = std::function<vb::Variant(Args&)>;
    using Getter = std::function<vb::Variant(const Args&)>;
    using Setter = std::function<void(const vb::Variant&, const Args&)>;

    vb::Variant call(const QString& name, Args& args) override;
    using Object::call;
    vb::Variant get(const QString& name, const Args& index = {}) override;
    void set(const QString& name, const vb::Variant& value, const Args& index = {}) override;

protected:
    void addMethod(const QString& name, Method method);
    // A property; without a setter it is read-only (a write raises 438).
    void addProperty(const QString& name, Getter getter, Setter setter = {});

private:
    struct Member {
        Method method;
        Getter getter;
        Setter setter;
    };
    // A member's name as registered, matched as its lower-case spelling is
    // (ASCII names without a lower-case copy).
    struct Name {
        QString text;
        bool operator==(const Name& o) const;
    };
    friend size_t qHash(const Name& n, size_t seed);
    QHash<Name, Member> members_;
};

// Raises 450 unless min <= args.size() <= max.
void checkArgs(const Args& args, size_t min, size_t max);
// Argument i, or Empty when the caller left it out (an omitted optional argument).
const vb::Variant& arg(const Args& args, size_t i);

}  // namespace com
