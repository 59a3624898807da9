// The workbench and the frame joined at start-up to the option window, the
// validation engine and the output: the kind of a form being added, the
// validation gate of the output run and of the previews, the cover sheet, the
// previews' data file, panel view and renderer, the states of produced
// filings and their legend, the panel lists of imported filings.

#include "desktop/shell/CollegamentoPratiche.h"

#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/output/ConvertitoriScarico.h"
#include "desktop/output/Frm_56_Legenda.h"
#include "desktop/output/ScaricoPratica.h"
#include "desktop/output/StatiPratica.h"
#include "desktop/output/frm_8_Distinta.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "desktop/validation/Frm_200_Controlli.h"
#include "desktop/validation/Validazione.h"

namespace CollegamentoPratiche {

void installaValidazioneEUscita() {
    PuntiDiIngressoPratica& p = puntiDiIngressoPratica();
    // The kind of a form being added (opening, change, cessation): the
    // option window, whose last row is a spare one.
    p.richiesta = [](const QList<QPair<QString, QString>>& opzioni) -> long {
        OpzioniRichiesta righe;
        for (const auto& o : opzioni) righe << QStringList{o.first, o.second};
        righe << QStringList{QString(), QString()};
        frm_150_Richiesta finestra;
        return finestra.OpenForm(righe);
    };
    // True for a filing without errors (warnings allowed); esito comes back
    // false when the user chose not to go on after the report.
    p.praticaValida = [](const PraticaPtr& pratica, bool mostraEsito, bool& esito, bool interattivo) {
        return Validazione::PraticaValida(pratica, interattivo, esito, mostraEsito);
    };
    p.controlliPratica = [](long idPratica, const QString& codice, bool interattivo, bool procedi, bool& superata) {
        Frm_200_Controlli::OpenForm(idPratica, codice, interattivo, procedi, superata);
    };
    p.apriDistinta = [](const PraticaPtr& pratica, ui::Form& padre) { frm8Distinta().OpenForm(pratica, padre); };
    p.preparaFileDati = [](const PraticaPtr& pratica, const QString& cartella) {
        return ScaricoPratica::preparaFileDati(pratica, cartella);
    };
    p.produciVisuraQuadri = [](const QString& fileU3T, int modo, long idPratica) {
        return ConvertitoriScarico::produciVisuraQuadri(fileU3T, modo, idPratica);
    };
    p.convertiPDF = [](const QString& cartella, const QString& fileTesto) {
        QString c = cartella;
        QString f = fileTesto;
        return ConvertitoriScarico::convertiPDF(c, f);
    };

    PuntiDiIngresso& s = puntiDiIngresso();
    s.validazionePratica = [](const dao::DatabasePtr& db, const com::ObjectPtr& pratica, const QString& cartellaEsiti,
                              bool mostraMessaggi) -> com::ObjectPtr {
        auto oggetto = std::dynamic_pointer_cast<newZelvoDll3::Pratica>(pratica);
        if (!oggetto) return {};
        return Validazione::ValidazionePratica(db, oggetto, cartellaEsiti, mostraMessaggi, nullptr);
    };
    s.aggiornaStatiPratiche = [](bool tutte, long idPratica) { StatiPratica::AggiornaStatiPratiche(tutte, idPratica); };
    s.mostraLegendaStati = [] {
        Frm_56_Legenda legenda;
        legenda.OpenForm();
    };
    s.creaListaRiquadriPratica = [](long idPratica, const QString& modo) {
        GestioneRiquadri::CreaListaRiquadriPratica(idPratica, modo);
    };
}

}  // namespace CollegamentoPratiche
