#pragma once
// frm_401_ImportAnagrafiche, "Importazione anagrafiche": during a registry
// import, shows a registry row that the incoming file matches beside the
// incoming data, one registry column per line (the key is never shown), and
// lets the user keep it, take the incoming data, or decide for every further
// match of the run. OpenForm returns the choice:
//   0 keep this and every further match, 1 keep this one,
//   2 overwrite this one, 3 overwrite this and every further match.
// Closing the window with its close box answers 0.

#include "platform/ui/Ui.h"

#include <QStringList>

class frm_401_ImportAnagrafiche : public ui::Form {
public:
    frm_401_ImportAnagrafiche();

    // tipo: 1 companies, 2 persons. vecchio and nuovo: one text per column of
    // the registry table in column order (the key first).
    static int OpenForm(int tipo, const QStringList& vecchio, const QStringList& nuovo);

    void cmdOK_Click();
    void cmdNessuno_Click();
    void cmdTutti_Click();

    ui::Label* lblAnnuncio;
    ui::FlexGrid* gridScelta;
    ui::CommandButton* cmdOK;
    ui::CommandButton* cmdNessuno;
    ui::CommandButton* cmdTutti;

    int risultato = 0;

private:
    void prepara(int tipo, const QStringList& vecchio, const QStringList& nuovo);
    void chiudiCon(int valore);
};
