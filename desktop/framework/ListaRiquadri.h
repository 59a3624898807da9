#pragma once
// The panels ("riquadri") of the form window on screen.
//
// InfoRiquadro describes one panel; a panel list is never empty: cleared, it
// holds one record with panel number 0 and every other field zero, False or
// empty. riquadriModulo() is the list of the form window on screen (only one
// is open at a time), built by CaricaStatiRiquadri at every load and read by
// the window, its grid panels, its validation marks and the validation.
//
// The panel rules (ValutaRegoleRiquadro) decide whether a panel belongs to a
// module and whether it is forbidden, hidden or mandatory, partly by the
// company's legal form (Ctr_Forma_Giuridica_Registro_Imprese) and, for the
// filings of the outside DIA component, through that component
// ("zelvoDIA.ClsRiquadri", RegoleRiquadro). Tabs are tab controls of the
// window found by name (type name "SSTab"); a panel row of Ctr_Detail lists
// them in Descrizione_Campo as "SSTab1-2|SSTab2(1)-0", outermost first.
//
// Nothing here traps errors unless stated: database errors, a legal-form
// code that names no column (3061) and a DIA component that cannot be created
// (429) reach the window's load.

#include "desktop/framework/funzioniGUI.h"
#include "platform/ui/Containers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

#include <QString>

#include <vector>

struct InfoRiquadro {
    int idRiquadro = 0;      // Coord_Y of the panel's rule, IDRiquadro of its state
    bool daCompilare = false;
    bool vietato = false;
    bool nascosto = false;
    bool inizializzata = false;  // stored Inizializzata (read by LeggiStatiRiquadri)
    bool errato = false;         // holds data that the new configuration forbids
    bool datiGriglia = false;    // one of its grids has a data row
    bool datiCampi = false;      // one of its bound controls holds a value
    ui::SSTab* schede[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    int indiceScheda[5] = {0, 0, 0, 0, 0};  // control-array index, -1 for a single control
    int numeroScheda[5] = {0, 0, 0, 0, 0};  // the tab (from 0) that shows the panel
    int numeroSchede = 0;                   // slots in use, 0 to 5
};

using ListaRiquadri = std::vector<InfoRiquadro>;

// The panel list of the form window on screen.
ListaRiquadri& riquadriModulo();

namespace GestioneRiquadri {

// The three outcome flags of one evaluation of the panel rules.
struct EsitoRegole {
    bool vietato = false;
    bool nascosto = false;
    bool obbligatorio = false;
};

// Whether panel n belongs to module m (kind t, base module b), and the
// flags, for the legal form f ("" applies no legal-form rule) and the base
// module code c of the filing.
bool ValutaRegoleRiquadro(long n, const QString& m, long t, bool b, const QString& f, const QString& c,
                          EsitoRegole& esito);
// The panel row (field 0) of module m is forbidden ('V') or mandatory ('O')
// for legal form f.
bool RiquadroVietatoPerFormaGiuridica(const QString& m, long n, const QString& f);
bool RiquadroObbligatorioPerFormaGiuridica(const QString& m, long n, const QString& f);

// Builds riquadriModulo for the window from the module's stored states:
// repairs states whose panel the rules no longer list (after asking) and
// adds the missing ones (they enter the list at the next opening), enables
// ("A") or disables ("D") each listed panel's controls, finds its tabs and
// hides the tabs that carry no panel to compile.
void CaricaStatiRiquadri(ui::Form& form, long idPratica, long idModulo, const QString& codiceModulo, int tipoModulo,
                         bool sottoModulo);
void CaricaSchedeRiquadri(ui::Form& form, long idPratica, long idModulo, const QString& codiceModulo);
// Hides each tab whose panels are none to compile (never shows one); a step
// that fails shows "Errore nei folder da nascondere!" and the next one runs.
void NascondiSchedeRiquadri(ListaRiquadri& lista);
// Brings the panel's tabs to the front, outermost first; 0 does nothing; a
// failure shows "Errore nel folder da caricare!".
void SelezionaSchedaRiquadro(ListaRiquadri& lista, int riquadro);
// The index of the first record with that panel number, -1 when none.
int TrovaRiquadro(const ListaRiquadri& lista, int riquadro);
// riquadriModulo becomes one empty record.
void SvuotaListaRiquadri();
void SvuotaListaRiquadri(ListaRiquadri& lista);
// Recomputes datiCampi of riquadriModulo from the bound controls.
void ControllaRiqInizializ(const ListaInfoControlli& lista);
// datiGriglia of a panel to compile after a grid row was deleted.
void AggiornaDatiGrigliaRiquadro(ui::FlexGrid& griglia, int riquadro, ListaRiquadri& lista);

}  // namespace GestioneRiquadri
