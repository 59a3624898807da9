// The wrapper classes over the shared helpers: their checks and their own work.

#include "automation/Libreria.h"
#include "automation/services/clsCodiceZelvo.h"
#include "automation/services/clsCombo.h"
#include "automation/services/clsControlloInput.h"
#include "automation/services/clsFilesFunctions.h"
#include "automation/services/clsFlexGrid.h"
#include "automation/tests/Supporto.h"
#include "core/common/Globali.h"
#include "platform/vb/Funzioni.h"
#include "tests/support/ScratchProgramFolder.h"

using namespace newZelvoDll3;

namespace {

// Gives each test its own window. TearDown runs before the fixture's members are destroyed, so w
// still exists while the global context is emptied and the base class finishes.
class Wrapper : public uitest::UiTest {
protected:
    void TearDown() override {
        contesto() = {};
        uitest::UiTest::TearDown();
    }
    prova::Finestra w;
};

// A new object starts with one slot whose column is -1, meaning free. The first binding takes that
// slot and the second is appended, so two bindings give size 2 and not 3.
TEST_F(Wrapper, GridBindingsFillTheFreeSlotFirst) {
    clsFlexGrid g;
    ASSERT_EQ(g.colonne().size(), 1);
    EXPECT_EQ(g.colonne()[0].colonna, -1);
    g.CollegaColonnaDettaglio(0, &w.txt(0));
    g.CollegaColonnaDettaglio(2, &w.txt(1));
    ASSERT_EQ(g.colonne().size(), 2);
    EXPECT_EQ(g.colonne()[0].controllo, &w.txt(0));
    EXPECT_EQ(g.colonne()[1].colonna, 2);
    // The reply to a message box is queued before the call that opens it. The window is not a
    // control, so it is refused and the list keeps its two entries.
    boxes->answer(ui::vbOK, QStringLiteral("controllo deve essere un Control!"));
    g.CollegaColonnaDettaglio(3, &w);
    EXPECT_EQ(g.colonne().size(), 2);

    g.setTipoOperazione(2);
    boxes->answer(ui::vbOK, QStringLiteral("Valore non valido!"));
    g.setTipoOperazione(4);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "tipoOperazione");
    EXPECT_EQ(g.TipoOperazione(), 2);
}

TEST_F(Wrapper, RowsAreWrittenFromTheBoundControlsAndFound) {
    ui::FlexGrid grid(w.body(), 3, 4);
    grid.setColWidth(1, 300);
    grid.setColWidth(2, 0);
    grid.setTextMatrix(1, 1, QStringLiteral("rossi"));
    grid.setTextMatrix(2, 1, QStringLiteral("ROSSI"));
    clsFlexGrid g;
    // Detail column n is written to grid column n + 1: the text bound to 0 lands in column 1, the
    // one bound to 1 in column 2, and the check box would be column 3.
    g.CollegaColonnaDettaglio(0, &w.txt(0));
    g.CollegaColonnaDettaglio(1, &w.txt(1));
    g.CollegaColonnaDettaglio(2, w.chk);
    w.txt(0).setText(QStringLiteral("BIANCHI GIOVANNI"));
    w.txt(1).setText(QStringLiteral("nascosto"));
    g.ModificaRiga(&grid, 0);
    EXPECT_EQ(grid.textMatrix(1, 1).toStdString(), "rossi") << "row 0 changes nothing";
    grid.setTextMatrix(2, 3, QStringLiteral("resta"));
    g.ModificaRiga(&grid, 2);
    EXPECT_EQ(grid.textMatrix(2, 1).toStdString(), "BIANCHI GIOVANNI");
    EXPECT_EQ(grid.colWidth(1), 1600);
    EXPECT_EQ(grid.textMatrix(2, 2).toStdString(), "nascosto");
    EXPECT_EQ(grid.colWidth(2), 0) << "a hidden column stays hidden";
    EXPECT_EQ(grid.textMatrix(2, 3).toStdString(), "resta") << "a check box is skipped";

    // The search ignores case. Row 2 held ROSSI but was overwritten above, so row 1 is the only
    // match; 0 means not found, since row 0 is the header.
    EXPECT_EQ(g.CercaRiga(&grid, 1, QStringLiteral("Rossi")), 1);
    EXPECT_EQ(g.CercaRiga(&grid, 1, QStringLiteral("nessuno")), 0);
    ui::FlexGrid vuota(w.body(), 1, 2);
    EXPECT_EQ(g.CercaRiga(&vuota, 1, QString()), 0);
    boxes->answer(ui::vbOK, QStringLiteral("grid deve essere un MSFlexGrid!"));
    EXPECT_EQ(g.CercaRiga(&w.txt(0), 1, QStringLiteral("x")), 0);
}

TEST_F(Wrapper, GridProceduresWorkThroughTheBindings) {
    ui::FlexGrid grid(w.body());
    clsFlexGrid g;
    g.CollegaColonnaDettaglio(1, &w.txt(2));
    QStringList titoli{QStringLiteral("Nome"), QStringLiteral("Codice")};
    QList<long> nascoste;
    g.CreaIntestazione(&grid, titoli, nascoste);
    // Index 1 of the list is detail column 1, so reading the row back puts RM, not ROSSI, in the
    // bound text box.
    QStringList valori{QStringLiteral("ROSSI"), QStringLiteral("RM")};
    g.AggiungiRiga(&grid, valori);
    g.LeggiRiga(&grid, 1);
    EXPECT_EQ(w.txt(2).text().toStdString(), "RM");
    g.EliminaRiga(&grid, 1);
    EXPECT_EQ(grid.rows(), 1);
}

TEST_F(Wrapper, ContainersAndFiltersCheckTheirArguments) {
    clsControlloInput c;
    w.txt(0).setText(QStringLiteral("x"));
    EXPECT_TRUE(c.FrameValorizzato(&w, w.fraDati, true));
    c.AbilitaDisabilitaControlliFigli(&w, w.fraDati, false);
    EXPECT_FALSE(w.txt(0).enabled());
    // Here the form argument is a check box; in the next call the container is null. Both open the
    // same box. The second call asks to enable, yet txt(0) stays disabled, so the refusal leaves
    // the controls untouched.
    boxes->answer(ui::vbOK, QStringLiteral("I parametri non sono del tipo richiesto!"));
    EXPECT_FALSE(c.FrameValorizzato(w.chk, w.fraDati));
    boxes->answer(ui::vbOK, QStringLiteral("I parametri non sono del tipo richiesto!"));
    c.AbilitaDisabilitaControlliFigli(&w, nullptr, true);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "AbilitaDisabilitaControlliFigli");
    EXPECT_FALSE(w.txt(0).enabled());
    // The filters change the key code through a reference: a comes back as A, and a letter given
    // to the number filter becomes 0, the value that cancels a key press.
    int tasto = 'a';
    c.FiltroPassaCaratteri(tasto);
    EXPECT_EQ(tasto, 'A');
    tasto = 'x';
    c.FiltroPassaNumeri(tasto);
    EXPECT_EQ(tasto, 0);
}

TEST_F(Wrapper, CombosAreFilledReadAndSelected) {
    GlobaliDiProva g;
    support::FreshDatabase db(QStringLiteral(
        "CREATE TABLE TAB (CODICE TEXT(2), DESCRIZIONE TEXT(20));"
        "INSERT INTO TAB VALUES ('RM', 'Roma');INSERT INTO TAB VALUES ('MI', 'Milano')"));
    clsCombo combo;
    combo.setDB(db.handle());
    // The last argument is the code to select at once. The entry is shown in capitals with its
    // code in brackets.
    combo.CaricaComboLookup(w.cmbLibera, QStringLiteral("TAB"), QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"),
                            QStringLiteral("RM"));
    EXPECT_EQ(w.cmbLibera->text().toStdString(), "ROMA [RM]");
    EXPECT_EQ(combo.GetCodiceCombo(w.cmbLibera).toStdString(), "RM");
    combo.SelezionaElementoCombo(w.cmbLibera, QStringLiteral("MI"));
    EXPECT_EQ(combo.GetCodiceCombo(w.cmbLibera).toStdString(), "MI");
    combo.CaricaCombo(w.cmbLista, QStringLiteral("SELECT * FROM TAB ORDER BY CODICE"), QStringLiteral("DESCRIZIONE"));
    // The table has two rows and the count is 3: ALFA and BETA were cleared, and one entry besides
    // the rows was added.
    EXPECT_EQ(w.cmbLista->listCount(), 3);

    boxes->answer(ui::vbOK, QStringLiteral("myControl deve essere un comboBox!"));
    EXPECT_EQ(combo.GetCodiceCombo(w.dbc).toStdString(), "");
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "GetCodiceCombo");
    boxes->answer(ui::vbOK, QStringLiteral("myControl deve essere un ComboBox!"));
    combo.CaricaCombo(&w.txt(0), QStringLiteral("SELECT * FROM TAB"), QStringLiteral("DESCRIZIONE"));
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "CaricaCombo");
}

TEST_F(Wrapper, NewCodesAreValidAndFilesAndProfilesAreRead) {
    // A fixed time makes the code predictable: in B05X0709 the 05 is the day, 07 the minute and 09
    // the second.
    vb::setClock([] { return QDateTime(QDate(2024, 11, 5), QTime(0, 7, 9)); });
    clsCodiceZelvo c;
    const QString codice = c.CreaCodice();
    // The fixed clock is dropped before the checks, so it cannot reach later tests.
    vb::setClock({});
    EXPECT_EQ(codice.toStdString(), "B05X0709");
    EXPECT_TRUE(c.CodiceZelvoValido(codice));

    testsupport::ScratchProgramFolder cartella;
    cartella.writeFile(QStringLiteral("LIB/firma.ini"), "[Parametri]\r\nvesk=<swfirma> -s <nomefile>\r\n");
    clsFilesFunctions f;
    // Section and key differ in case from the file, so the lookup has to ignore case; the default
    // ? would show that nothing was found.
    QString sezione = QStringLiteral("parametri"), chiave = QStringLiteral("VESK"), predefinito = QStringLiteral("?"),
            file = cartella.path(QStringLiteral("LIB/firma.ini"));
    EXPECT_EQ(f.LeggiINI(sezione, chiave, predefinito, file).toStdString(), "<swfirma> -s <nomefile>");
    // The path is given in capitals with a backslash, and the name comes back spelled as on disk.
    EXPECT_EQ(f.FileInfoName(QStringLiteral("LIB\\FIRMA.INI")).toStdString(), "firma.ini");
}

}  // namespace
