/*
 * Rifiuto decides and words the refusal; Controlla shows it and resets the box.
 */
#include "desktop/framework/RegolaPreposto.h"

#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "platform/ui/MsgBox.h"

namespace RegolaPreposto {

QString Rifiuto(const QString& valore, const Contesto& c) {
    if (valore != QLatin1String("S") || c.caricamento) return QString();
    // The enrolment is judged first, so its message wins and no count is queried.
    if (c.iscrizione) return QStringLiteral("Valore non ammesso! Puoi scegliere solo NO.");
    if (!c.conteggio) return QString();
    const int altri = commonDB::VerificaPreposto(c.idModulo, c.idCollaboratore, c.modello, c.soloEventiIM);
    // The edited row counts as one: 0 others give 1, admitted; 1 other gives 2, refused.
    return altri + 1 < 2 ? QString() : QStringLiteral("Valore non ammesso! Esiste già un Preposto.");
}

bool Controlla(ui::TextBox& casella, const Contesto& c) {
    const QString messaggio = Rifiuto(casella.text(), c);
    if (messaggio.isEmpty()) return true;
    ui::msgBox(messaggio, ui::vbInformation, globali().nomeApplicazione);
    casella.setText(QStringLiteral("N"));
    return false;
}

}  // namespace RegolaPreposto
