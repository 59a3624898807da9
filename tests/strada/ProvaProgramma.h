#pragma once
// A test of the program started in this process on a copy of its folder,
// with single values read from its main database.

#include "tests/strada/Programma.h"
#include "tests/support/UiTest.h"

#include <memory>

namespace strada {

class ProvaProgramma : public uitest::UiTest {
protected:
    explicit ProvaProgramma(Programma::Profilo profilo = Programma::Profilo::completo) : profilo_(profilo) {}

    void SetUp() override {
        UiTest::SetUp();
        programma = std::make_unique<Programma>(profilo_);
        primaDellAvvio();
        ASSERT_TRUE(programma->avviaInProcesso()) << "the program starts on its folder";
    }
    void TearDown() override {
        // On the server, the archive the road made through the windows
        // copies to a local file whole.
        if (programma) EXPECT_EQ(programma->copiaLocale(), QString()) << "the local copy of the archive";
        programma.reset();
        UiTest::TearDown();
    }
    // What the start will ask (boxes scripted before the program comes up).
    virtual void primaDellAvvio() {}

    dao::Database& db() { return *globali().dbZelvo; }
    vb::Variant valore(const QString& sql, const dao::Params& p = {}) {
        auto rs = db().openRecordset(sql, p, dao::dbOpenSnapshot);
        return rs->eof() ? vb::Variant() : rs->fields(0).value();
    }
    QString testo(const QString& sql, const dao::Params& p = {}) { return valore(sql, p).toText(); }

    std::unique_ptr<Programma> programma;

private:
    Programma::Profilo profilo_;
};

}  // namespace strada
