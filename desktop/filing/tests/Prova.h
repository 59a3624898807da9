#pragma once
// Fixture of the wizard's and the workbench's tests: one database of the
// program's schema for the whole run (without the rows of the municipality
// and state tables, which no test reads), each test inside a transaction
// that is rolled back at its end; fresh program-wide values with an output
// drive in a scratch folder; scripted message boxes and modal windows.

#include "core/common/Globali.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "platform/ui/Form.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class frm_4_GruppoModelliPratiche;

namespace provapratiche {

// The shared database.
support::FreshDatabase& database();

class ProvaPratiche : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    dao::Database& db() { return *globali().dbZelvo; }
    // The first row's value of a query with parameters (Empty without one).
    vb::Variant valore(const QString& sql, const dao::Params& parametri = {});
    long conta(const QString& sql, const dao::Params& parametri = {});
    void esegui(const QString& sql, const dao::Params& parametri = {});

    // A company of the registry; returns its key.
    long impresa(const QString& nome, const QString& codiceFiscale, const QString& forma, const QString& camera,
                 const QString& rea, bool individuale = false);
    long persona(const QString& cognome, const QString& nome, const QString& codiceFiscale);

    // A filing written as the wizard writes it, with its base form (code,
    // row key) and the summary of documents, state 20; returns its id.
    long pratica(const QString& codiceBase, long chiaveBase, int stato = 20, const QString& codice = QStringLiteral("C1234567"));
    // A tree row of the filing.
    void rigaAlbero(long idPratica, int idModx, const QString& codice, long idModulo, long sotto = 0, int padre = 0,
                    int tipo = 0, bool base = false);
    // The workbench opened on a filing, as the index opens it.
    frm_4_GruppoModelliPratiche& apriBanco(long idPratica);
    // The program's main window with the tab pictures that form windows read
    // (closed at the end of the test).
    void apriFinestraPrincipale();

    std::unique_ptr<ui::MdiForm> principale;

    std::unique_ptr<GlobaliDiProva> globaliProva;
    std::unique_ptr<testsupport::ScratchProgramFolder> cartella;
    QTemporaryDir unita;             // the output drive Z
    QList<QStringList> log;          // every write of the support log, in order
    QList<long> risposteRichiesta;   // answers of the option dialog, in order
    QList<QList<QPair<QString, QString>>> richieste;
};

}  // namespace provapratiche
