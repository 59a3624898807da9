/*
 * Stores the opening functions of the share windows in the shared PuntiDiIngressoSoci record, so
 * that callers can open them through it without including their headers. It has to run before the
 * first use of an entry.
 */
#include "desktop/wizards/CollegamentoWizardSoci.h"

#include "desktop/framework/PuntiDiIngressoSoci.h"
#include "desktop/wizards/frm_16_WizPacchetto.h"
#include "desktop/wizards/frm_18_ModificaPacchetto.h"
#include "desktop/wizards/frm_22_WizTrasferimento.h"
#include "desktop/wizards/frm_23_ModificaTrasferimenti.h"
#include "desktop/wizards/frm_24_WizSociEntratiUsciti.h"
#include "desktop/wizards/frm_25_sceltaSociEUTrasf.h"
#include "desktop/wizards/frm_26_WizGruppiSocietari.h"

void installaWizardSoci() {
    // Must stay a reference: a copy would take the assignments and leave the shared record
    // unfilled.
    PuntiDiIngressoSoci& p = puntiDiIngressoSoci();
    p.apriWizPacchetto = &frm_16_WizPacchetto::OpenfrmWizPacchetto;
    p.modificaPacchetto = &frm_18_ModificaPacchetto::OpenForm;
    p.apriWizTrasferimento = &frm_22_WizTrasferimento::OpenfrmWizTrasferimento;
    p.modificaTrasferimento = &frm_23_ModificaTrasferimenti::OpenForm;
    p.apriWizSociEntratiUsciti = &frm_24_WizSociEntratiUsciti::OpenfrmWizSociEntratiUsciti;
    p.sceltaOperazione = &frm_25_sceltaSociEUTrasf::OpenForm;
    p.apriWizGruppi = &frm_26_WizGruppiSocietari::OpenfrmWizGruppi;
}
