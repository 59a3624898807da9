#pragma once
// The main window's commands that open the frame's own windows: the
// configuration, the version check, the information window and the
// documents of the help menu in the viewer.

#include <QString>

class MDIFrm;

namespace ComandiFinestre {

// Gives those menu items of the main window their handlers.
void collega(MDIFrm& principale);

void mnuConfigurazione_Click();
void mnuControlloVersione_Click();
void mnuInfo_Click();
void mnuNovita_Click();
// Circular of the compilation with no window open in the main window, the
// changed code tables while one is.
void mnuGuidaCompilazione_Click(MDIFrm& principale);
void mnuManualeUtente_Click();
// The current filing's validation report, when a filing and a form are current.
void mnuValidazioneContestuale_Click();

// Opens a document of the help folder (an anchor after "#" may follow its
// name) in the help viewer. The register's compilation guides are not
// shipped with the program: one that is not installed is not opened; a box
// says so, names the folder where it goes and offers the program's own
// guide ("manuale.htm") instead.
void apriDocumentoAiuto(const QString& documento);

}  // namespace ComandiFinestre
