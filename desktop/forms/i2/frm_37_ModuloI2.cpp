// The I2 window's controls: sixteen tabs (two of them holding one more tab
// control each), one frame per panel, the grid panels' grids, detail frames
// and buttons, and the collaborator's detail laid over panel AC.

#include "desktop/forms/i2/frm_37_ModuloI2.h"

namespace {

FormModulo::Identita identitaI2() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(37) Registro delle Imprese - Modulo I2");
    i.codiceModulo = QStringLiteral("3");
    i.tipoModulo = 0;
    i.tabella = QStringLiteral("MODULO_I2");
    i.campoChiave = QStringLiteral("IDMODULO_I2");
    i.paginaAiuto = QStringLiteral("MODULO-I2.htm");
    i.origineNote = QStringLiteral("I2");
    return i;
}

}  // namespace

frm_37_ModuloI2::frm_37_ModuloI2() : FormModulo(QStringLiteral("frm_37_ModuloI2"), identitaI2()) {
    collegaEventiAnagrafica();
}

frm_37_ModuloI2::~frm_37_ModuloI2() = default;

PannelloGriglia* frm_37_ModuloI2::gruppo(int) { return nullptr; }
void frm_37_ModuloI2::RiempiCombo() {}
void frm_37_ModuloI2::CostruisciInfoControl() {}
void frm_37_ModuloI2::DopoLettura() {}
bool frm_37_ModuloI2::ControlliSalvataggio() { return true; }
void frm_37_ModuloI2::ScrittureCollegateConfermate() { CopiaInAnagrafica(); }
void frm_37_ModuloI2::DopoCaricamento() {}
void frm_37_ModuloI2::SolaLettura() {}
bool frm_37_ModuloI2::SalvaPerChiusura() { return SalvaModulo(); }
void frm_37_ModuloI2::AnnullaModifiche() { FormModulo::AnnullaModifiche(); }
void frm_37_ModuloI2::CopiaSegni() { FormModulo::CopiaSegni(); }
