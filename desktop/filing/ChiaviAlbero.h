#pragma once
// The keys of the nodes of the workbench's tree of forms, written and read in
// this one place:
// - "B": the filing's base form;
// - "M_" + IDPratica + "_" + IDModxPratica + "." + IDModulo: the summary of
//   documents and every form under the base form;
// - "S_" + ID_SottoModulo + "." + IDModxPratica: a form attached to another
//   form (its parent node's key is the "M_" key built from the sub-form's
//   IDPratica, IDPadreModPrat and IDModulo).
// Numbers are decimal without leading zeros.

#include <QString>

namespace ChiaviAlbero {

// The kind of node a key names.
enum class Tipo { nessuno, base, modulo, sottoModulo };

struct Chiave {
    Tipo tipo = Tipo::nessuno;
    long idPratica = 0;       // "M" keys
    long idModxPratica = 0;   // "M" and "S" keys
    long idModulo = 0;        // "M" keys
    long idSottoModulo = 0;   // "S" keys
    // "B", "M" or "S" (the first letter), "" for no key.
    QString lettera() const;
    // The key of the form row in its own table: ID_SottoModulo for a
    // sub-form, IDModulo otherwise (0 for the base form: its row is read).
    long idRiga() const { return tipo == Tipo::sottoModulo ? idSottoModulo : idModulo; }
};

QString chiaveBase();
QString chiaveModulo(long idPratica, long idModxPratica, long idModulo);
QString chiaveSottoModulo(long idSottoModulo, long idModxPratica);

// Reads a key back. A key whose first letter is none of the three, or whose
// numbers do not read, gives Tipo::nessuno; the kind is the first letter
// (the texts after it may still be malformed: the numbers are then 0).
Chiave leggi(const QString& chiave);

// The model name inside a node text: between its first "(" and the first
// ")" after it; "" when the text has no "(".
QString modelloDaTesto(const QString& testoNodo);

}  // namespace ChiaviAlbero
