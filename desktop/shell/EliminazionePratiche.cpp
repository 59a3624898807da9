/*
 * Carries out the two deletion commands on the open index window and then refreshes or closes it.
 * The single command depends on which control has the focus: the grid means deleting the selected
 * filing, two named text boxes lose one character, and another control is emptied. The command for
 * all filings collects the ids from the grid rows, deletes them one by one and reloads once at the
 * end. Both ask for confirmation before a filing is deleted.
 */
#include "desktop/shell/EliminazionePratiche.h"

#include "core/common/Globali.h"
#include "core/common/commonUtilita.h"
#include "core/data/commonDB.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIIndice.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"

#include <algorithm>
#include "platform/ui/Ui.h"

namespace EliminazionePratiche {

namespace {

const QString kCrEliminazione = QStringLiteral("\r");

// The filing's id is read from column 1 of the grid. Text that is not a number gives 0, which both
// commands treat as no filing.
long idPraticaDellaRiga(const frm_1_Indice& indice, int riga) {
    bool ok = false;
    const long id = indice.Grid->textMatrix(riga, 1).trimmed().toLong(&ok);
    return ok ? id : 0;
}

// The index after a deletion; with no filing left it closes, as after the
// deletion of them all (its grid would still show the filing gone).
void ricaricaIndice(MDIFrm& principale, frm_1_Indice& indice) {
    if (commonUtilita::ContaPratiche() < 1) {
        // The index must not be used after this; the caller returns straight away.
        indice.unload();
        return;
    }
    dao::RecordsetPtr rs = ApriRecordsetIndice(principale.reteAttiva);
    indice.CaricaGriglia(rs);
}

// The Delete key in a text box: the character after the caret goes, whatever
// is selected, and the caret stays where it was.
void cancellaCarattere(ui::TextBox& casella) {
    const QString t = casella.text();
    const int p = casella.selStart();
    // Number of characters kept after the deleted one. For "abcd" with the caret at 1 it is 2,
    // giving "a" + "cd". With the caret at the end the difference is -1, and the lower bound of 0
    // matters: QString::right returns the whole string for a negative count, which would double
    // the text.
    const int resto = std::max(static_cast<int>(t.size()) - p - 1, 0);
    casella.setText(t.left(p) + t.right(resto));
    // Set again after setText so that the caret does not depend on where the new text leaves it.
    casella.setSelStart(p);
}

}  // namespace

QString TestoQueryIndice(bool conPostazione) {
    // The framework's index query carries the workstation column; without the
    // network the reload leaves it out.
    QString testo = funzioniGUI::QueryIndicePratiche();
    // The match is on the exact text, comma and space included, so that the column list stays
    // valid. If the framework's query spells the column differently, nothing is removed.
    if (!conPostazione) testo.replace(QStringLiteral("PRATICHE.IDPostazione, "), QString());
    return testo;
}

dao::RecordsetPtr ApriRecordsetIndice(bool conPostazione) {
    return globali().dbZelvo->openRecordset(TestoQueryIndice(conPostazione) + QStringLiteral(" ORDER BY PRATICHE.IDPratica DESC"),
                                            dao::dbOpenSnapshot);
}

void mnuEliminaPratica_Click(MDIFrm& principale) {
    frm_1_Indice* indice = principale.indiceAperto();
    if (!indice) return;
    ui::Control* attivo = indice->activeControl();
    const QString nome = attivo ? attivo->name() : QString();
    if (nome == QStringLiteral("Grid")) {
        // Row 0 is not a filing, so with it or no row selected the id is 0 and the command ends
        // without asking.
        const long id = indice->Grid->row() > 0 ? idPraticaDellaRiga(*indice, indice->Grid->row()) : 0;
        if (id <= 0) return;
        if (ui::msgBox(QStringLiteral("ATTENZIONE") + kCrEliminazione + QStringLiteral("Si vuole cancellare l'intera pratica ") +
                           QString::number(id) + QStringLiteral("?") + kCrEliminazione + kCrEliminazione +
                           QStringLiteral("Non sarà possibile annullare l'operazione."),
                       ui::vbExclamation | ui::vbYesNo, QStringLiteral("Cancellazione pratica")) != ui::vbYes)
            return;
        if (commonDB::EliminaPratica(globali().dbZelvo, id, false))
            ricaricaIndice(principale, *indice);
        else
            ui::msgBox(QStringLiteral("L'eliminazione della pratica NON è avvenuta in modo corretto."), ui::vbExclamation,
                       QStringLiteral("Eliminazione pratica"));
        return;
    }
    if (auto* casella = dynamic_cast<ui::TextBox*>(attivo); casella && (nome == QStringLiteral("txt") || nome == QStringLiteral("TxtCodZelvo"))) {
        cancellaCarattere(*casella);
        return;
    }
    // With no control focused the command does nothing.
    if (attivo) funzioniGUI::SvuotaControlloGUI(*indice, *attivo);
}

void mnuEliminaAllPratiche_Click(MDIFrm& principale) {
    frm_1_Indice* indice = principale.indiceAperto();
    if (!indice) return;
    if (ui::msgBox(QStringLiteral("ATTENZIONE") + kCrEliminazione + QStringLiteral("Si vuole cancellare tutte le pratiche presenti?") +
                       kCrEliminazione + kCrEliminazione + QStringLiteral("Non sarà possibile annullare l'operazione."),
                   ui::vbExclamation | ui::vbYesNo, QStringLiteral("Cancellazione di tutte le pratiche")) != ui::vbYes)
        return;
    ui::msgBox(QStringLiteral("L'operazione può richiedere alcuni minuti!"), ui::vbInformation);
    ui::setScreenMousePointer(ui::vbHourglass);
    // The ids first: the grid is not touched while the filings go.
    QList<long> ids;
    for (int riga = 1; riga < indice->Grid->rows(); ++riga) ids << idPraticaDellaRiga(*indice, riga);
    for (const long id : ids) {
        if (id <= 0) continue;
        // A failed deletion is reported and the loop goes on, so one bad filing does not keep the
        // others from being deleted.
        if (!commonDB::EliminaPratica(globali().dbZelvo, id, false))
            ui::msgBox(QStringLiteral("L'eliminazione della pratica: ") + QString::number(id) + kCrEliminazione +
                           QStringLiteral("NON è avvenuta in modo corretto."),
                       ui::vbExclamation, QStringLiteral("Eliminazione pratica") + QString::number(id));
    }
    dao::RecordsetPtr rs = ApriRecordsetIndice(principale.reteAttiva);
    // The index closes only when no filing is left at all; if some remain, for instance after a
    // failed deletion, the grid is loaded again.
    if (commonUtilita::ContaPratiche() < 1)
        indice->unload();
    else
        indice->CaricaGriglia(rs);
    ui::setScreenMousePointer(ui::vbDefault);
}

}  // namespace EliminazionePratiche
