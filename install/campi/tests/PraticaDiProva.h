#pragma once
// The ground of the field-table tests that work on a filing (filing 1, whose
// code the case gives): the scripted boxes, fresh program-wide values of the
// station "PROVA", a scratch program folder with the future dates' file; the
// validation's state is reset at the end.
//
// ValidazioneDiProva: the case works on the built database inside a
// transaction rolled back at its end, validates the filing and writes its
// data file as the output does.

#include "BaseCampi.h"

#include "automation/model/EsitoValidazione.h"
#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "platform/xml/Document.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace provacampi {

class PraticaDiProva : public uitest::UiTest {
protected:
    explicit PraticaDiProva(const QString& codice) : codice(codice) {}
    void SetUp() override;
    void TearDown() override;

    const QString codice;
    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
};

class ValidazioneDiProva : public PraticaDiProva {
protected:
    using PraticaDiProva::PraticaDiProva;
    void SetUp() override;
    void TearDown() override;

    void esegui(const QString& sql, const dao::Params& p = {}) { base().execute(sql, p, dao::dbFailOnError); }
    // The filing as the engine reads it, and its validation.
    std::shared_ptr<newZelvoDll3::Pratica> pratica();
    newZelvoDll3::EsitoPtr valida(const std::shared_ptr<newZelvoDll3::Pratica>& p);
    newZelvoDll3::EsitoPtr valida() { return valida(pratica()); }
    // The validation's report.
    QString rapporto();
    // The filing data file written (for a filing ready to send) into the
    // folder DATI of a scratch drive C, and read into d; false when it was
    // not written or not read.
    bool scriviDati(xml::Document& d);
    // That folder, for the converters.
    std::string cartellaDati() const;

private:
    QTemporaryDir disco_;
};

}  // namespace provacampi
