#pragma once
// The output's data file and output record, shared by the cover-sheet
// window's run and by the workbench's previews.

#include "automation/model/Pratica.h"
#include "desktop/output/DatiDistinta.h"

#include <QString>

#include <memory>

namespace ScaricoPratica {

using PraticaPtr = std::shared_ptr<newZelvoDll3::Pratica>;

// Writes the filing's data file into cartella (ending in "\"; the writer
// rewrites nrREA to its seven digits) and converts it into the code's ".U3T"
// in globali().percorsoDatiScarico, which is left without a trailing
// backslash. False when the writer or the converters fail (after their
// messages).
bool generaFileDati(const PraticaPtr& pratica, QString& cartella, QString& cciaaDestinataria, QString& nrREA,
                    DatiDistinta& datiDistinta, bool mostraMessaggi);

// The output record: the folder + the code + ".ced", an INI file with
// section "Generale": "IDPratica", "DataScarico" ("dd/mm/yyyy hh.mm") and,
// when not empty, "Anomalie".
void ScriviFileCed(long IDPratica, const QString& codicePratica, const QString& cartella, const QString& anomalie);

// The data file of a preview in cartella (ending in "\"): the filing's
// cover-sheet data gathered without preparing a folder, no signatories, no
// destination chamber or REA number. False when a step failed.
bool preparaFileDati(const PraticaPtr& pratica, const QString& cartella);

}  // namespace ScaricoPratica
