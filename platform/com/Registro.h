#pragma once
// Objects by programmatic identifier ("Library.Class").
//
// createObject gives the object, or nullptr when the class cannot be created:
// an identifier nobody registered or described, an outside component that is
// absent or broken, a factory that fails. Each such case writes one log line
// (category "zelvo.com") and shows nothing; the caller switches its feature
// off. An error raised later by a member of a created object is that call's
// error, as usual. Identifiers compare without regard to case.
//
// Two sources, tried in this order:
// 1. classes registered by the system's own libraries (registerClass);
// 2. outside components: shared objects described in the program folder's
//    LIB/components/*.ini files (files in sorted order, the first section
//    that names the identifier wins). Each section is named by a programmatic
//    identifier and holds:
//        [zelvoDIA.clsDIA]
//        library=libzelvodia.so      ; relative to the .ini file's folder, or absolute
//        factory=zelvoCreateObject   ; exported symbol; this name when left out
//    The factory is a ComponentFactory: it returns a new object for the
//    identifier it is given (the caller takes ownership) or nullptr. A loaded
//    library stays loaded until the process ends.

#include "platform/com/Oggetto.h"

#include <QString>

#include <functional>

namespace com {

using Factory = std::function<ObjectPtr()>;
extern "C" {
using ComponentFactory = Object* (*)(const char* progId);
}

// Registers (or replaces) the class of an identifier.
void registerClass(const QString& progId, Factory factory);
void unregisterClass(const QString& progId);

// CreateObject: the object, or nullptr (see above).
ObjectPtr createObject(const QString& progId);

}  // namespace com
