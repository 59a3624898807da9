#pragma once
// Helpers shared by the sources of the import library (not part of its
// interface).

#include "platform/dao/Dao.h"

#include <QString>

#include <exception>

namespace Ventrapo3 {

// The most forms a filing holds: their order in it is a short whole number
// (MODULI_X_PRATICHE.OrdineModuli).
constexpr long kMassimoModuli = 32767;
// The size of a data file above which the import reads it first without its
// tree (ApriU3T).
constexpr qint64 kLetturaInUnPasso = 4 << 20;

// The description of a caught failure: a run-time error's own text, or the
// exception's message.
QString descrizioneErroreImport(const std::exception& e);
// Whether the failure is the link with the server lost (dao::linkLost): no
// fault of the field or form being read, and every later statement of the
// import's transaction would fail the same way, so it is never collected
// where it is met but ends the import (CompilaPratica), told once.
bool collegamentoPerso(const std::exception& e);

// A table name taken from the coordinate map or the catalogue, checked
// against the schema and bracketed for SQL; an unknown table raises 3078.
QString tabellaVerificata(dao::Database& db, const QString& nome);
// A column of that table, checked the same way and bracketed; 3265 when the
// table lacks it.
QString colonnaVerificata(dao::Database& db, const QString& tabella, const QString& nome);
// Whether the table has the column (exact name, case ignored).
bool haColonna(dao::Database& db, const QString& tabella, const QString& nome);

// The import's queries of the catalogue and of the rules: whether a form
// may hang from a parent (parent, form or "0" for the base), the catalogue
// in its order, a form's refused panels (form, kind, parent), a form's
// description and its coordinate map (form code each).
QString sqlAmmesso();
QString sqlCatalogo();
QString sqlRiquadriVietati();
QString sqlDescrizioneModulo();
QString sqlMappaCoordinate();
// The query that opens a table (checked and bracketed) to add rows to it.
QString sqlPerAggiunta(const QString& tabella);

// The text of a field of the current row ("" for Null).
QString testoCampo(dao::Recordset& rs, const QString& nome);
// The text of a value ("" for Null).
QString testoValore(const vb::Variant& v);

}  // namespace Ventrapo3
