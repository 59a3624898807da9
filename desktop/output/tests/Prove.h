#pragma once
// Fixtures of the output's tests.
//
// The database of a suite (made once per suite, each test inside a
// transaction that is rolled back at its end) holds the tables of the output
// with a small coordinate map and filing 7 "PROVAXML" (a company, state 40):
// - its S1 form (row 3): panel 1 fields of the form (a date, a case-keeping
//   web address, a memo of two long lines, a choice box, a yes/no field),
//   panel 5 a field, the block of its deeds (G_ATTI, two rows) and a field
//   after the block;
// - its INT S form (row 4): panel 3 the capital (dots and zero rules, "QU"),
//   panel 4 the share packages (three: two holders, one holder, none) with
//   the holders beneath each (two levels of child rows) and the currency
//   marks;
// - its summary of documents (form RP row 5): the data file, the cover sheet
//   and one attachment on drive C;
// - the validated panels in Riquadri_X_Xml: S1 "@1@5@5", INT S "@3@4", RP "@1".
// Drive C, the program folder (with the converters and the checker's guide
// files for S1, INT S and RP) and the program-wide values are the test's.

#include "core/common/Globali.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace provauscita {

// The schema and the sample filing.
QString schemaUscita();

class BaseUscita : public uitest::UiTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    dao::Database& db() { return base->db(); }
    void esegui(const QString& sql, const dao::Params& parametri = {});
    vb::Variant valore(const QString& sql, const dao::Params& parametri = {});
    // The local path of a system path (drive C is the test's).
    static QString locale(const QString& percorso);
    static QByteArray leggi(const QString& percorso);
    static void scrivi(const QString& percorso, const QByteArray& contenuto);
    // An expected file of the tests' folder.
    static QByteArray atteso(const QString& nome);

    static std::unique_ptr<support::FreshDatabase> base;
    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    QTemporaryDir discoC;
    QString discoCPrima;
};

}  // namespace provauscita
