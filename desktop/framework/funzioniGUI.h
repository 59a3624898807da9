#pragma once
// The binding records of a form window and the procedure that writes them.
//
// A window keeps one InfoControl per bound control in a list whose order is
// the order in which the binding class reads and writes them; it sizes the
// list to one element, writes element 0 and appends the others.

#include "platform/ui/Control.h"

#include <QString>

#include <vector>

struct InfoControl {
    ui::Control* controllo = nullptr;
    QString nomeControllo;
    bool Obbligatorio = false;          // saved even while hidden or disabled
    bool formattazioneMigliaia = false; // thousands separators in a text box
    bool campoIMF = false;              // text saved as typed, not in capitals
    QString nomeTabellaRiferimento;
    QString nomeCampoRiferimento;
    int coordY = 0;                     // the panel number
    int maxlenght = 0;
};

using ListaInfoControlli = std::vector<InfoControl>;

namespace funzioniGUI {

// Writes one record at indice, or appends one when indice is -1 (an index
// beyond the list raises 9). Sets the control, table, column, mandatory flag
// and panel; the thousands and IMF flags only when they are true;
// nomeControllo and maxlenght stay as they are.
void AggiungiInfoControllo(ListaInfoControlli& lista, ui::Control* controllo, const QString& tabella, int riquadro,
                           const QString& campo, bool obbligatorio, bool migliaia, int indice, bool imf);

}  // namespace funzioniGUI
