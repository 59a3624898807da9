#pragma once
// The ground of a filing's road through its windows (see PraticaDiProva.h):
// a fresh database of the installed schema, the drive C a scratch folder, the
// output's settings (program name, data file version, chamber and province
// RM, user UTENTE01, immediate validation off), the data file's schema in the
// program folder and the main window; the windows left open are closed
// without their questions at the end.

#include "PraticaDiProva.h"

#include "automation/model/EsitoValidazione.h"
#include "platform/ui/Ui.h"
#include "tests/support/FreshDatabase.h"

#include <QTemporaryDir>

#include <memory>

namespace provacampi {

class StradaDiProva : public PraticaDiProva {
protected:
    using PraticaDiProva::PraticaDiProva;
    void SetUp() override;
    void TearDown() override;

    void esegui(const QString& sql, const dao::Params& p = {}) { base->db().execute(sql, p, dao::dbFailOnError); }
    // The first column of the first row, as text ("" when there is none).
    QString valore(const QString& sql, const dao::Params& p = {});
    // Validates filing id (esito and rapporto keep the outcome and the
    // report) and writes its data file in export form into the folder (a
    // path on drive C ending in "\"): the file's path on disk.
    QString scrivi(long id, const QString& cartella);

    std::unique_ptr<support::FreshDatabase> base;
    std::unique_ptr<ui::MdiForm> principale;
    newZelvoDll3::EsitoPtr esito;
    QString rapporto;

private:
    QTemporaryDir discoC_;
    QString discoCPrima_;
};

}  // namespace provacampi
