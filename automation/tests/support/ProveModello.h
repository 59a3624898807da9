#pragma once
// Fixtures of the object-model, rule-function and check-class tests: a small
// validation report built from its text, its fields by coordinate, and one
// database with the program's schema and shipped rows shared by the tests of
// a run (tests add rows under keys of their own).

#include "automation/model/Pratica.h"
#include "platform/xml/Document.h"
#include "tests/support/FreshDatabase.h"

#include <QString>

#include <memory>

namespace prove {

// The report of the text (ISO-8859-1 declaration added); a text that does not
// parse fails the test.
xml::Document rapporto(const QString& testo);
// The first campo of the report at "X-Y-Z"; a missing one fails the test.
xml::Node campo(const xml::Node& rapporto, const QString& coordinata);
// The first node the XPath expression selects; a missing one fails the test.
xml::Node nodo(const xml::Node& da, const QString& xpath);

// The attributes valido, errore, dipendenza of an element, joined by "|"
// ("" for one that is absent): "0|VE|testo".
QString marca(const xml::Node& elemento);

// The shared database of the run: the installed schema and rows.
support::FreshDatabase& database();

// A filing object bound to the shared database and to the filing id (its rows
// made by the test), or unbound with a base-form code when id is 0.
std::shared_ptr<newZelvoDll3::Pratica> pratica(long id, const QString& modBase = QString());

}  // namespace prove
