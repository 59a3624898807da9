#pragma once
// Fixture of the data-access tests: a scratch copy of the program's database
// (the installed schema and reference rows) as dbZelvo, fresh program-wide
// values and scripted message boxes.

#include "core/common/Globali.h"
#include "tests/support/UiTest.h"

#include "platform/dao/Dao.h"

#include <QString>
#include <QTemporaryDir>

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace prova {

class DatiTest : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs statements separated by ";" on the scratch database.
    void esegui(const QString& sql);
    // Makes table nome afresh with the CREATE TABLE statement crea (the
    // installed schema may already hold it with other rows).
    void tabellaNuova(const QString& nome, const QString& crea);
    // The first column of the first row of a query (Empty when none).
    vb::Variant valore(const QString& sql);
    long conta(const QString& tabella, const QString& condizione = QString());

    // The text of the only box shown since the last call, and its title.
    QString unicoBox(QString* titolo = nullptr, int* pulsanti = nullptr);

    GlobaliDiProva globaliDiProva;
    QTemporaryDir cartella;
    QString percorso;
    dao::DatabasePtr db;
    qsizetype boxVisti = 0;
};

// The password of the scratch databases.
QString connessione();

}  // namespace prova
