#pragma once
// frm_70_SelezionaOccorenza, "(70) Selezione di Occorrenze multiple": the
// modal choice of one row among the rows that a registry look-up found. The
// caller's recordset (shared, neither copied nor closed here) is shown in a
// grid; the window closes only with a row chosen ("&Ok", a double click or
// the close box; otherwise "Attenzione, deve essere selezionata almeno una
// occorrenza"), and OpenForm then leaves the recordset on the chosen row:
// the first whose key field, as text, equals the key of the row chosen (past
// its last row when none does). Each column shown is as wide as its title and
// its longest value, and the window as wide as its columns (within the
// screen). A click or a move of the current row with the keyboard chooses
// the row. One window serves every call; it is also the window the
// automation library's occurrence selection opens.

#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QList>
#include <QStringList>

class frm_70_SelezionaOccorenza : public ui::Form {
public:
    frm_70_SelezionaOccorenza();

    // intestazione: one title per field (the key field's title equals
    // nomeCampoChiave, compared exactly; the last such wins, the first field
    // when none does); colonne: title indexes of the columns to hide;
    // Caption: the message above the grid. Rs2 must hold a row (an empty one
    // raises 3021).
    void OpenForm(dao::Recordset& Rs2, const QStringList& intestazione, const QList<long>& colonne,
                  const QString& Caption, const QString& nomeCampoChiave);

    ui::Label* lbl;
    ui::FlexGrid* Grid1;
    ui::CommandButton* CmdConferma;

    // The key text of the row last chosen.
    QString chiaveSelezionata() const { return chiaveSelezionata_; }

private:
    void Grid1_Click();
    void CmdConferma_Click();
    void Form_QueryUnload(bool& cancel, int mode);
    void erroreSelezione();
    void adattaLarghezza();

    int colonnaChiave_ = 1;
    QString chiaveSelezionata_;
};

// The one instance of the run (created on first use); the occurrence picker
// of the automation library's shared windows opens it.
frm_70_SelezionaOccorenza& frm70SelezionaOccorenza();
