// The I2 window's registry side: the copy-back of the changed holder,
// residence, firm name, seat and certified mail into the registry, the
// registry fetch buttons and pickers, the INPS commerce declaration, the
// place fields, the INPS company code, the registry look-ups, the preposto
// check and the company list.

#include "desktop/forms/i2/frm_37_ModuloI2.h"

void frm_37_ModuloI2::collegaEventiAnagrafica() {}
void frm_37_ModuloI2::CaricaComboTitolare() {}
void frm_37_ModuloI2::DopoCaricamentoAnagrafica() {}
void frm_37_ModuloI2::CopiaInAnagrafica() {}
void frm_37_ModuloI2::AggiornaAnagrafica(const QString&) {}
void frm_37_ModuloI2::CmdaggAnagrafica_Click() {}
void frm_37_ModuloI2::CmdaggResidenza_Click() {}
void frm_37_ModuloI2::CaricaComboPersone(ui::ComboBox&, long) {}
void frm_37_ModuloI2::CmdAnagrafica_Click(int) {}
void frm_37_ModuloI2::cmdDitta_Click() {}
void frm_37_ModuloI2::cmdSede_Click() {}
void frm_37_ModuloI2::cmdImprese_Click(int) {}
void frm_37_ModuloI2::CompilaPersonaDaAnagrafica(int, const QString&, const QString&, long) {}
void frm_37_ModuloI2::CompilaImpresaReteDaAnagrafica(const QString&) {}
void frm_37_ModuloI2::CmbAnagrafica_Click() {}
void frm_37_ModuloI2::CmbAnagraficaAB_Click() {}
void frm_37_ModuloI2::CmbAnagrafica20_Click() {}
void frm_37_ModuloI2::CmbAnagraficaAC_Click() {}
void frm_37_ModuloI2::cmbImprese_Click(int) {}
void frm_37_ModuloI2::CmbImpresa_Click() {}
void frm_37_ModuloI2::cmbInfo_Click() {}
void frm_37_ModuloI2::CmbOperazione_Click() {}
void frm_37_ModuloI2::txtStato_Change(int) {}
void frm_37_ModuloI2::txtStato_KeyPress(int, int&) {}
void frm_37_ModuloI2::txtStato_LostFocus(int) {}
void frm_37_ModuloI2::txtPrv_Change(int) {}
void frm_37_ModuloI2::txtPrv_KeyPress(int, int&) {}
void frm_37_ModuloI2::txtPrv_LostFocus(int) {}
void frm_37_ModuloI2::txtComune_Change(int) {}
void frm_37_ModuloI2::txtComune_KeyPress(int, int&) {}
void frm_37_ModuloI2::txtComune_LostFocus(int) {}
void frm_37_ModuloI2::txtCodINPS_Change() {}
void frm_37_ModuloI2::txtCodINPS_KeyPress(int&) {}
void frm_37_ModuloI2::txtCodINPS_LostFocus() {}
void frm_37_ModuloI2::txtCodSelezionato_Change() {}
void frm_37_ModuloI2::txtCodSelezionato_KeyPress(int&) {}
void frm_37_ModuloI2::txtCodSelezionato_LostFocus() {}
void frm_37_ModuloI2::PreparaRicercheAnagrafica() {}
void frm_37_ModuloI2::ControllaQualificaPreposto(int, long) {}
void frm_37_ModuloI2::CaricaListaImprese(ui::ComboBox&, long, const QString&, bool) {}
void frm_37_ModuloI2::TxtTipologia_Change() {}
void frm_37_ModuloI2::TxtTipologia_KeyPress(int&) {}
void frm_37_ModuloI2::TxtTipologia_LostFocus() {}
