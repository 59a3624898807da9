#pragma once
// The registry exchange files: one XML file per registry (persons or
// companies), written by EsportaAnagrafiche and read back into the same
// table by ImportaAnagrafiche.
//
// Layout: the declaration (ISO-8859-1), the root dataroot with xmlns:od and
// generated (local "yyyy-mm-ddThh:mm:ss"), one element per row named after the
// table, and under it one element per column that has a value (not Null and
// not blank), in column order, named as the database names the column.
// Booleans are "1"/"0", dates take the form of generated, everything else its
// text. sistemaAmministrazione, tipologiaSocieta, dataVisura and
// oggetto_sociale are never written.
//
// The import validates the file against LIB's schema of the kind chosen (a
// file that fails may be forced), finds each row's match by tax code and
// name (company: first name line; person: surname and first name), adds a new
// row with a new key when there is none and otherwise asks the merge window
// (frm_401_ImportAnagrafiche) until the user decides for all; rows added
// earlier in the run count as registry rows. Every value is bound as a
// parameter. The run first reads, asks and converts everything, then writes
// it in one transaction while no window or box is open: an error anywhere
// leaves the registry as it was ("Importazione fallita").

#include <QString>

namespace ScambioAnagrafiche {

constexpr int kImprese = 1;
constexpr int kPersone = 2;

// The table of the kind: ANAGRAFICA_IMPRESE for 1, the persons' for any other.
QString TabellaAnagrafica(int tipo);

// Writes every row of the registry of the kind into file (replaced). An empty
// registry only says so and writes nothing. Errors reach the caller.
void EsportaAnagrafiche(const QString& file, int tipo);

// Reads file into the registry of the kind (1 or 2) and tells the counts.
void ImportaAnagrafiche(const QString& file, int tipo);

}  // namespace ScambioAnagrafiche
