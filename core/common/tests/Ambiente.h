#pragma once
// Shared set-up of the helpers' tests: a fresh program-wide state, the
// program's own database as the main database, scripted boxes, and a clock
// that stands still when a test sets it.

#include "core/common/Globali.h"
#include "platform/vb/Funzioni.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace prova {

class Ambiente : public uitest::UiTest {
protected:
    void SetUp() override {
        uitest::UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
    }
    void TearDown() override {
        vb::setClock({});
        g.reset();
        uitest::UiTest::TearDown();
    }
    // The shipped schema and content, opened as globali().dbZelvo.
    support::FreshDatabase& database() {
        if (!db) {
            db = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
            (*g)->dbZelvo = db->handle();
        }
        return *db;
    }
    static void orologio(const QDateTime& adesso) {
        vb::setClock([adesso] { return adesso; });
    }
    // The error number a call raises, 0 when it raises none.
    static long errore(const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::Errore& e) {
            return e.number();
        }
        return 0;
    }

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<support::FreshDatabase> db;
};

}  // namespace prova
