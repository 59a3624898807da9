// The INT P change window and the registry: the pick lists, the look-ups by
// name or key with the occurrence picker, the copies into the panels, the
// match while typing, registry selection or manual entry, the hand-over of a
// typed subject to the registry windows, the domicile from the registry.

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/funzioniGUIAnagrafiche.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "platform/dao/Dao.h"

// ---- Pick lists -----------------------------------------------------------------

void frm_13_ModuloIntP_modifica::CmbAnagrafica_Click() {
    QString cognome, nome;
    dividiVoce(CmbAnagrafica->text(), cognome, nome);
    txt(2).setText(QString());
    txt(1).setText(cognome);
    funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(4));
    CaricaPersonaDaAnagrafica(21, txt(1).text(), nome, 0);
}

// ---- The match of panel 1 with the registry ------------------------------------------------

// After the row is read: the subject is in the registry under that name.
void frm_13_ModuloIntP_modifica::riconfrontaAnagrafica() { confrontaDopoLettura(txt(1), txt(2), txt(3), txt(4)); }

// ---- Registry selection or manual entry ---------------------------------------------------------

void frm_13_ModuloIntP_modifica::chkTipoSelezione_Click() { cambiaTipoSelezione(*CmdaggAnagrafica, *CmdaggDitta); }

void frm_13_ModuloIntP_modifica::ImpostaTipoCompilazione(bool manuale, bool selezione) {
    FinestraIntP::ImpostaTipoCompilazione(manuale, selezione);
    CmdaggResidenza(1).setVisible(selezione && domicilioModificabile());
}

bool frm_13_ModuloIntP_modifica::domicilioDaAnagrafica() const {
    const InfoRiquadro* domicilio = riquadro(22);
    return modalita == QLatin1String("M") && domicilio && domicilio->daCompilare;
}

bool frm_13_ModuloIntP_modifica::verificaAnagrafica1(bool persona, bool& conIndirizzo) const {
    const InfoRiquadro* domicilio = riquadro(22);
    if (persona) {
        conIndirizzo = domicilioDaAnagrafica();
        return modalita != QLatin1String("M") || domicilio;
    }
    conIndirizzo = domicilio && domicilio->daCompilare;
    return domicilio != nullptr;
}

FinestraIntP::PickerAnagrafica frm_13_ModuloIntP_modifica::pickerImprese() const {
    return {"IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, codiceFormaGiuridica, numeroREA, CCIAAdi, "
            "dataCostituzione, CodiceStato, codiceProvincia, Comune, Cap, Frazione, Via, nrCivico, Presso, "
            "prefissoTelefono, nrTelefono, prefissoTelefax, telefax, sito_internet, indirizzo_email_nome, "
            "indirizzo_email_sito, nome_email_certificata, dominio_email_certificata, NULL AS residenza_domicilio, "
            "IQSedeLegale",
            titoli({"IDImpresa", "Denominazione 1", "Denominazione 2", "Codice Fiscale", "Forma Giuridica", "Num. REA",
                    "CCIAA", "Data Costituzione", "Stato Costituzione", "Provincia", "Comune", "Cap", "Frazione",
                    "Via", "Nr. Civico", "Presso", "Prefisso Telefono", "Telefono", "Prefisso Telefax", "Telefax",
                    "Sito Internet", "Indirizzo Email nome", "indirizzo Email sito", "Nome Email Certificata",
                    "Dominio Email Certificata", "Residenza Domicilio", "IQResidenza"}),
            {0}};
}

bool frm_13_ModuloIntP_modifica::residenzaACVerificata() const { return TxtTipoEvento(1).text() == QLatin1String("I"); }

bool frm_13_ModuloIntP_modifica::domicilioModificabile() const {
    const InfoRiquadro* domicilio = riquadro(22);
    return !domicilio || domicilio->daCompilare;
}

bool frm_13_ModuloIntP_modifica::prepostoContato() const {
    const QString evento = TxtTipoEvento(1).text();
    return evento == QLatin1String("I") || evento == QLatin1String("M");
}

// ---- Hand-over to the registry windows -----------------------------------------------------------

void frm_13_ModuloIntP_modifica::CmdaggAnagrafica_Click() {
    salvaPersonaInAnagrafica(chkTipoSelezione->value() == ui::vbChecked);
}

void frm_13_ModuloIntP_modifica::CmdaggResidenza_Click(int) {
    if (Opt(0).value())
        CaricaDomicilioDaAnagrafica(txt(1).text(), txt(2).text(), QStringLiteral("PF"));
    else
        CaricaDomicilioDaAnagrafica(txt(3).text(), txt(4).text(), QStringLiteral("PG"));
}
