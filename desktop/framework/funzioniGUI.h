#pragma once
// The form framework's window services (module funzioniGUI): the binding
// records of a form window and the procedure that writes them, the forwarders
// that hand a window, a control or a binding list to a fresh binding object
// (GUI) of the automation library with the program's open database, and the
// window utilities shared by the form windows and the main window.
//
// Nothing here traps errors: a database or binding error reaches the handler
// of the calling window. The binding members' own type checks and messages
// are theirs.

#include "platform/ui/Containers.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <QString>

#include <functional>
#include <vector>

// One per bound control of a form window. A window keeps its records in a
// list whose order is the order in which the binding class reads and writes
// them; it sizes the list to one element, writes element 0 and appends the
// others.
struct InfoControl {
    ui::Control* controllo = nullptr;
    QString nomeControllo;
    bool Obbligatorio = false;          // saved even while hidden or disabled
    bool formattazioneMigliaia = false; // thousands separators in a text box
    bool campoIMF = false;              // text saved as typed, not in capitals
    QString nomeTabellaRiferimento;
    QString nomeCampoRiferimento;       // also the report's field name, in lower case
    int coordY = 0;                     // the panel number
    int maxlenght = 0;
    // The value the window puts into the control by itself (the state "I"
    // of an address that has none): a control holding just that holds no
    // data the user gave, so its panel is not ticked or compiled for it
    // (ControllaRiqInizializ). Empty: every value is the user's.
    QString valoreProprio;
};

using ListaInfoControlli = std::vector<InfoControl>;

namespace funzioniGUI {

// Writes one record at indice, or appends one when indice is -1 (an index
// beyond the list raises 9). Sets the control, table, column, mandatory flag
// and panel; the thousands and IMF flags only when they are true;
// nomeControllo and maxlenght stay as they are.
void AggiungiInfoControllo(ListaInfoControlli& lista, ui::Control* controllo, const QString& tabella, int riquadro,
                           const QString& campo, bool obbligatorio, bool migliaia, int indice, bool imf);

// Forwarders: one new binding object per call, with dbZelvo.
// "A" enables the controls that Ctr_Riquadri lists for the panel, "D"
// disables them, "S" asks "Vuoi cancellare tutti i dati del riquadro?" and
// clears them on Yes.
void GestisciRiquadroGUI(ui::Form& form, const QString& codiceModulo, int riquadro, int tipoModulo,
                         const QString& operazione);
void SvuotaControlliFigliGUI(ui::Form& form, ui::Control& contenitore);
void SvuotaControlloGUI(ui::Form& form, ui::Control& controllo);
void AbilitaDisabilitaControlloGUI(ui::Control& controllo, bool abilita);
// The focus to c when it can take it (a hidden or disabled control, or a
// window not on screen, is passed over).
void daiFuoco(ui::Control& c);
// Tab scheda of schede to the front; a hidden tab is passed over (its panels
// are none to compile).
void mostraScheda(ui::SSTab& schede, int scheda);
// A refusal of the save's checks: an exclamation box with the normal mouse
// pointer meanwhile (the save shows the hourglass).
void avvisoControllo(const QString& testo, const QString& titolo);
// Marks the mandatory tabs and labels; the pictures come from the image list
// ImageList1 of the program's main window (ui::mdiForm()).
void EvidenziaCampiObbligatoriGUI(long idPratica, long idModulo, const QString& codiceModulo,
                                  const QString& tipoModulo, ui::Form& form);
void ImpostaMaxLengthGUI(const ListaInfoControlli& lista);

// Centres a window whose state is normal (twips): Top = ((screen height -
// height - 200) rounded) \ 2, Left = ((screen width - width) rounded) \ 2;
// a window inside the main window is centred in its area the same way, its
// top and left edges kept inside it.
void CentraForm(ui::Form& form);
// F1 in a window that the main window's help menu does not reach (a modal
// dialog) opens the window's help page, pagina() (puntiDiIngressoModuli's
// mostraAiuto). Sets the window's key preview and its KeyDown.
void aiutoConF1(ui::Form& form, std::function<QString()> pagina);
// The font of the window's text boxes, data combos, combos, date pickers and
// labels; command buttons get it in bold. Other controls are left alone.
void ImpostaCarattereForm(ui::Form& form, const QString& carattere);
// The position, in the list of loaded windows, of the last one named exactly
// nome; -1 and false when none is.
bool CercaFormAperto(const QString& nome, long& indice);
// True when a statutory form window is loaded (its name compared without
// regard to case).
bool EsisteModuloAperto();
// That window, or nullptr.
ui::Form* ModuloAperto();
// True when Ctr_Forma_Giuridica_Registro_Imprese forbids ('V') the field for
// the legal form. The legal form names a column of that table; a code that
// is none raises 3061, as the query would.
bool CampoVietatoPerFormaGiuridica(const QString& coordX, long coordY, long coordZ, const QString& formaGiuridica);

}  // namespace funzioniGUI
