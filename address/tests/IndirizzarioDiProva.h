#pragma once
// The address library's files for a test: a scratch folder with a copy of the
// built address database, the installation's settings and the picture, made
// once per process and shared by the cases (they only read it; the similar
// searches roll their dictionary rows back). The copy also holds a
// municipality with several postcodes and no known street, COMUNE SENZA
// STRADE (XX), and one with one postcode and no hamlet, COMUNE SENZA
// FRAZIONI (XX, 00001), which the reference data need not have. While a case runs the
// library looks for its files there.

#include "platform/dao/Dao.h"
#include "tests/support/UiTest.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace prova {

class IndirizzarioDiProva {
public:
    static IndirizzarioDiProva& condiviso();
    QString cartella() const;
    // The copy, open in the default workspace; the caller closes it.
    dao::DatabasePtr apri() const;
    // One value of a query on the copy ("" for Null or no row).
    QString valore(const QString& sql, const dao::Params& valori = {}) const;

private:
    IndirizzarioDiProva();
    QString cartella_;
};

// A window test over the shared database: scripted boxes and dialogs, the
// library pointed at the shared folder.
class ConIndirizzario : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;
    IndirizzarioDiProva& indirizzario = IndirizzarioDiProva::condiviso();
};

}  // namespace prova
