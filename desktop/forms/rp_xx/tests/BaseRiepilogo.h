#pragma once
// Fixture of the summary and annotation windows' tests: a copy of the
// installed database (built once per run) holding
// - filing 1 "PROVA001", base form S1, signed digitally, with its summary of
//   documents (form RP row 5: the data file and the cover sheet) and its
//   annotation (form XX row 7);
// - filing 2 "PROVA002", base form B (row 3: kind 712, deposit 30/05/2024,
//   approval 28/04/2024, XBRL format), with its summary (form RP row 6);
// - the note 1 of the notes archive.
// The program-wide values point at filing 1 and its summary; the panel
// states of both forms are built as for a new filing; the program folder is
// a scratch folder; drive C is a scratch folder for the files to attach; a
// main window with the form windows' menu items exists.

#include "core/common/Globali.h"
#include "tests/support/FinestraModuloTest.h"

#include <QTemporaryDir>

#include <memory>

namespace provarp {

class BaseRiepilogo : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Points the program-wide values at filing 2 and its summary.
    void praticaBilancio();
    // The signature flags of filing 1 (Null for a null Variant).
    void firmaPratica(const vb::Variant& si, const vb::Variant& no);

    // The rows of the summaries (MODULO_RP) that meet condizione.
    long conta(const QString& condizione);
    // A file to attach, made on drive C; its path as the system writes it.
    QString fileAllegato(const QString& nome);

    QTemporaryDir disco;
    QString discoPrima;
    dao::DatabasePtr db;
};

}  // namespace provarp
