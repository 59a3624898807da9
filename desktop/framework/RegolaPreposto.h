#pragma once
// The preposto rule of the collaborators of a holder or partner (the rows of
// G_COLLAB_TITOLARE_SOCIO of an I1, I2 or INT P form): at most one
// collaborator of a form is the preposto, and none while the holder declares
// the enrolment in the trade social-security scheme. The window keeps the
// collaborator's answer in a hidden box ("S", "N" or empty) shown by a Sì/No
// pair; the rule judges the user's "S" only: a stored value is shown as it
// is while a row is loaded.

#include "platform/ui/TextBox.h"

#include <QString>

namespace RegolaPreposto {

struct Contesto {
    // The holder declares the enrolment ("Iscrizione"): only "No" is admitted.
    bool iscrizione = false;
    // The preposti already stored count (otherwise any "S" is admitted).
    bool conteggio = false;
    long idModulo = 0;
    long idCollaboratore = 0;  // the row being edited, left out of the count (0: a new row)
    QString modello;           // "1", "3" or "P" (VerificaPreposto)
    bool soloEventiIM = false; // count only the rows of event I or M
    bool caricamento = false;  // the window is filling its controls
};

// The message that refuses the value, or "" when it is admitted: "Valore non
// ammesso! Puoi scegliere solo NO." under the enrolment, "Valore non ammesso!
// Esiste già un Preposto." when another stored row is the preposto (this
// row, not yet stored, counts as one more).
QString Rifiuto(const QString& valore, const Contesto& c);

// Runs the rule on the hidden box: a refused value shows its message
// (information, titled with the application's name) and the box becomes "N".
// True when the value was admitted.
bool Controlla(ui::TextBox& casella, const Contesto& c);

}  // namespace RegolaPreposto
