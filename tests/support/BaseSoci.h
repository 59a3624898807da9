#pragma once
// Fixture of the S3, S6 and INT S windows' tests.
//
// One database like the shipped one for the whole run (a copy of the built
// program folder's database when it is newer than every schema script, else
// one built from the scripts), completed once where the shipped content lacks
// what the cases need: a few code rows, the code tables of the share trees,
// and the columns of the share tables that their wizards bring.
//
// Each case runs inside a transaction that is rolled back at its end; before
// it the filing rows are written again: filing 1 "PROVASOC" (state 20) of
// ROSSI SRL (legal form SR) with its forms S1 (row 1, the base form, capital
// 10.000,00 in euro), S3 (row 3), S6 (row 6) and INT S (row 5, in quotas);
// the registry companies 1 ROSSI SRL and 2 BIANCHI SPA. The program folder is
// a scratch folder; a main window with the tab pictures and the form
// windows' menu items exists; the entry points of the validation and of the
// share wizards are empty.

#include "core/common/Globali.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <memory>

namespace provasoci {

// The code rows and the share tables' columns the cases need, added to a
// database where it lacks them.
void completaTabelleSoci(dao::Database& db);

// The program's main window as the windows need it: its image list of
// panel marks and its help menu, shown.
std::unique_ptr<ui::MdiForm> finestraPrincipale();

class BaseSoci : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    dao::Database& db();
    void esegui(const QString& sql, const dao::Params& parametri = {});
    vb::Variant valore(const QString& sql, const dao::Params& parametri = {});
    QString testo(const QString& sql, const dao::Params& parametri = {}) { return valore(sql, parametri).toText(); }
    long conta(const QString& tabella, const QString& condizione = QString());
    // The description of a code in a code table, as the trees show it.
    std::string descrizione(const char* tabella, const char* codice);

    // The workbench's steps before it shows a form window: the panel states
    // of the form (every allowed panel ticked to compile) and the globals.
    void preparaModulo(long idModulo, const QString& codiceModulo);
    // The filing's base form: the row of MODULI_X_PRATICHE and its code.
    void moduloBase(long idModxPratica, const QString& codiceModulo);
    // The filing's legal form (PRATICHE and the S1 row).
    void formaGiuridica(const QString& codice);

    // Types into a box as a user does, then the focus moves on to poi.
    static void digita(ui::TextBox& casella, const QString& testo, QWidget* poi);

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    std::unique_ptr<ui::MdiForm> principale;
};

}  // namespace provasoci
