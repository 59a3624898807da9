#pragma once
// The main window's filing, exchange, document and validation commands: the
// file commands (filing import, registry export and import) over the
// window's one file dialog, the semiannual reports, the export of the
// selected filing, the signing application, the filing service's page, the
// test component, the error log, the power-of-attorney document and the
// immediate-validation switch and the two validation commands.

class MDIFrm;

namespace ComandiPratiche {

// The five file commands, one procedure: a cancelled dialog ends silently;
// any other error is shown under the command's title.
void mnuImportaPratica_Click(MDIFrm& principale);
void mnuEsportaAnagrafichePersone_Click(MDIFrm& principale);
void mnuEsportaAnagraficheImprese_Click(MDIFrm& principale);
void mnuImportaAnagrafichePersone_Click(MDIFrm& principale);
void mnuImportaAnagraficheImprese_Click(MDIFrm& principale);

void mnuGenImpMassivo_Click(MDIFrm& principale);
void mnuImportaMassivo_Click(MDIFrm& principale);
void mnuEsportaPratica_Click(MDIFrm& principale);
// A missing signing application switches "Firma digitale" off for the run.
void mnuFirma_Click(MDIFrm& principale);
void mnuVarnisol_Click();
void mnuTest_Click();
void mnuLogErrori_Click();
void mnuStampaProcuraSpec_Click();
void mnuValidazione_Click(MDIFrm& principale);
void mnuValidazionePratica_Click();

}  // namespace ComandiPratiche
