#pragma once
// The filing export: a sub-folder named after the filing's code, in a folder
// of the user's choice, receives the filing's attachments and its data file
// (the same file the output writes). The export window and the silent action
// "esportazione" both call EsportaPratica.

#include "automation/model/Pratica.h"

#include <QString>

#include <memory>

namespace ui {
class ProgressBar;
class Label;
}  // namespace ui

namespace Brenlor {

using PraticaPtr = std::shared_ptr<newZelvoDll3::Pratica>;

// Exports the filing into cartella + "\" + its code. messaggio (passed empty)
// receives the outcome text: empty means done. mostraMessaggi lets the
// state-reading box and the data-file writer's boxes appear; the notice of a
// new code for a produced filing and the question about missing attachments
// are asked in every case (a run without windows answers them with their
// default). barra and etichetta, when given, follow the steps (0 to 100).
// True when the data file was written. A failed data file or a refused export
// without attachments removes the export folder only when it is empty.
// In network mode a filing held by another workstation, or lost to one, is
// not exported and nothing is made: messaggio is the refusal's text.
bool EsportaPratica(const PraticaPtr& pratica, const QString& cartella, bool sovrascrivi, QString& messaggio,
                    bool mostraMessaggi, ui::ProgressBar* barra = nullptr, ui::Label* etichetta = nullptr);

}  // namespace Brenlor
