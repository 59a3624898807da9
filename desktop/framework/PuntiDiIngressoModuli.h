#pragma once
// Where the form framework hands over to windows and procedures that parts
// above it provide: each is an entry point that its part fills when it joins
// the program. An entry point left empty means that the feature is not there
// yet: the caller then does nothing more (stated for each).

#include "desktop/framework/ListaRiquadri.h"
#include "platform/dao/Dao.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace ui {
class Form;
}

struct PuntiDiIngressoModuli {
    // The notes archive frm_21_Note.OpenForm(IDNotaSelezionata, FormOrigine),
    // modal: idNotaSelezionata comes in as 0 and goes out as the chosen
    // note's ID (0 or unchanged when none was chosen). Empty: no note.
    std::function<void(long& idNotaSelezionata, const QString& formOrigine)> apriArchivioNote;

    // The single-form validation ValidazioneImmediataModulo(database, filing,
    // form row, form code, the window's panel list): writes a new validation
    // report of the filing. Empty: nothing is validated (the marks show the
    // last report).
    std::function<void(const dao::DatabasePtr& db, long idPratica, long idModulo, const QString& codiceModulo,
                       const ListaRiquadri& riquadri)>
        validazioneImmediataModulo;

    // The panels, among riquadri, of the form row chiaveModulo (form code
    // codiceModulo, rule set codiceControllo) of a filing that hold data, as
    // the validation judges a panel empty (RiquadroVuoto). An import's panel
    // states (mode "I") mark these to compile. Empty: every panel of an
    // imported form is to compile.
    std::function<QSet<long>(long idPratica, const QString& codiceControllo, const QString& codiceModulo,
                             long chiaveModulo, const QList<long>& riquadri)>
        riquadriConDati;
    // The queries (SQL text and parameters) riquadriConDati reads for the
    // same arguments, for a caller that reads them ahead with others. Empty:
    // nothing is read ahead.
    std::function<std::vector<std::pair<QString, dao::Params>>(long idPratica, const QString& codiceControllo,
                                                               const QString& codiceModulo, long chiaveModulo,
                                                               const QList<long>& riquadri)>
        lettureRiquadriConDati;

    // The help viewer on a page of the help folder ("MODULO-S1.htm#SedeLegale").
    // Empty: no help is shown.
    std::function<void(const QString& pagina)> mostraAiuto;

    // The compilation guide frm_206_GuidaC.OpenForm(anchor), at the anchor
    // ("AE-0"; "" the guide's start). Empty: no guide is shown.
    std::function<void(const QString& ancora)> mostraGuidaCompilazione;

    // The zoom window Frm_55_Zoom.OpenForm(testo), modal: shows a copy of the
    // text in a large box; nothing typed there comes back. Empty: nothing is
    // shown.
    std::function<void(const QString& testo)> mostraZoom;

    // The filing workbench refreshes its panel list and its tree of forms (a
    // form window has closed). Empty: nothing to refresh.
    std::function<void()> aggiornaGruppoModelliPratiche;

    // CollegaNuovaBaseDati of the application shell: connects to percorsoDB
    // (or the standard database); false when no database could be opened.
    // Empty: the connection is not changed and counts as failed.
    std::function<bool()> collegaNuovaBaseDati;

    // frm_1_Indice.CaricaGriglia(recordset of the index query) on the loaded
    // index window. Empty: the index is not refilled.
    std::function<void(ui::Form& indice, const dao::RecordsetPtr& rs)> caricaGrigliaIndice;

    // Ends the program at once, without unloading its windows (a lost shared
    // database). Empty: the program goes on.
    std::function<void()> terminaProgramma;
};

// The entry points of the run.
PuntiDiIngressoModuli& puntiDiIngressoModuli();
