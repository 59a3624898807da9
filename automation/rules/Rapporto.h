#pragma once
// Navigation of the validation report by coordinates, shared by the rule
// functions and the check classes, and the two ways a finding is written.
//
// The report: pratica > modulo (codice) > riquadro (y) > [sottoriquadro |
// occorrenza > occorrenza] > campo (z). Panel and field numbers are compared
// as numbers (a "05" in a rule finds the panel written "5"); form codes and
// texts exactly. Lists are in document order.

#include "platform/xml/Document.h"

#include <QList>
#include <QString>

namespace newZelvoDll3::rapporto {

bool chiamato(const xml::Node& n, const char* nome);
// The nearest element named nome among n and its ancestors; null when none.
xml::Node antenato(const xml::Node& n, const char* nome);
// The root element pratica of the report that holds n.
xml::Node radice(const xml::Node& n);
// The first field of the report's first form (pratica's first modulo child).
xml::Node primoModulo(const xml::Node& n);

// Whether the attribute names that number: both read as whole numbers, or,
// when either is no number, equal as texts. An absent attribute never does.
bool numeroUguale(const xml::Node& n, const char* attributo, const QString& numero);

// The child elements named nome (every element for nullptr).
QList<xml::Node> figli(const xml::Node& n, const char* nome = nullptr);
// The campo elements with that z among n (when conSe) and its descendants.
QList<xml::Node> campi(const xml::Node& n, const QString& z, bool conSe = false);
xml::Node primoCampo(const xml::Node& n, const QString& z, bool conSe = false);

// The forms of the report with that code; their panels with that number.
QList<xml::Node> moduli(const xml::Node& qualsiasi, const QString& codice);
QList<xml::Node> riquadri(const xml::Node& modulo, const QString& y);

// The fields X-Y-Z of the report: every campo with z Z at any depth below a
// riquadro y Y (a child of its form) of a modulo codice X (a child of pratica).
QList<xml::Node> campiCoordinata(const xml::Node& qualsiasi, const QString& x, const QString& y, const QString& z);
// The first of them; null when the report does not hold the coordinate.
xml::Node campoCoordinata(const xml::Node& qualsiasi, const QString& x, const QString& y, const QString& z);
// The same within one form instance.
xml::Node campoNelModulo(const xml::Node& modulo, const QString& y, const QString& z);
QList<xml::Node> campiNelModulo(const xml::Node& modulo, const QString& y, const QString& z);

// A failed rule on an element: valido "0", errore and dipendenza; the first
// form leaves dipendenza as it was.
void marca(xml::Node elemento, const QString& errore);
void marca(xml::Node elemento, const QString& errore, const QString& dipendenza);
// A filing-level finding: an avviso with codice_errore and descrizione_errore,
// appended as the last child of pratica.
void avviso(xml::Document& rapporto, const QString& codice, const QString& descrizione);

}  // namespace newZelvoDll3::rapporto
