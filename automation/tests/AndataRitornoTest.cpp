// A window's controls saved into their rows and loaded back: what the save
// writes is what the load shows, for the form's row and for child rows.

#include "automation/binding/GUI.h"
#include "automation/tests/Supporto.h"

using newZelvoDll3::GUI;
using newZelvoDll3::ListaInfoControl;

namespace {

using prova::T;
using prova::F;

// Fixture with a test database and a window. A save and a load share only the database row and the
// controls, because each helper call works on a new GUI object.
class AndataRitorno : public uitest::UiTest {
protected:
    // valoreID 0 adds a row, any other value used here rewrites the row with that key. The 7 is
    // the same in salva and leggi.
    bool salva(const ListaInfoControl& lista, const QString& nomeID, long valoreID) {
        return GUI().Salva(lista, db.handle(), QStringLiteral("PC1"), QStringLiteral("zelvonew.ini"), 7, nomeID, valoreID);
    }
    bool leggi(const ListaInfoControl& lista, const QString& nomeID, long valoreID) {
        return GUI().Leggi(lista, db.handle(), 7, nomeID, valoreID, false, QString());
    }
    prova::Database db;
    prova::Finestra w;
    GUI gui;
};

TEST_F(AndataRitorno, TheFormRowComesBackAsItWasSaved) {
    // Nome has no flags and comes back in capitals. Note has its third flag set and keeps its
    // case. Importo has its second flag set and loses the thousands point, so 1.500 becomes 1500.
    const ListaInfoControl lista = {
        prova::info(&w.txt(0), T, QStringLiteral("Nome")),
        prova::info(&w.txt(1), T, QStringLiteral("Note"), false, false, true),
        prova::info(&w.txt(2), T, QStringLiteral("Importo"), false, true),
        prova::info(&w.txt(3), T, QStringLiteral("DataAtto")),
        prova::info(w.cmbLista, T, QStringLiteral("Scelta")),
        prova::info(w.cmbLibera, T, QStringLiteral("Testo")),
        prova::info(w.dbc, T, QStringLiteral("Codice")),
        prova::info(w.dtp, T, QStringLiteral("dataEffettoCessazione")),
        prova::info(w.chk, T, QStringLiteral("Spunta")),
        prova::info(w.opt, T, QStringLiteral("Attivo")),
    };
    w.txt(0).setText(QStringLiteral("rossi"));
    w.txt(1).setText(QStringLiteral("Via Po"));
    w.txt(2).setText(QStringLiteral("1.500"));
    // Blanks and single digits are accepted on input; the load shows the date day first with two
    // digits each, 05/06/2024.
    w.txt(3).setText(QStringLiteral(" 5/6/2024 "));
    w.cmbLista->setListIndex(1);
    w.cmbLibera->setText(QStringLiteral("testo libero"));
    w.dbc->setBoundText(QStringLiteral("A"));
    w.dtp->setValue(vb::Variant(QDate(2023, 12, 31)));
    w.chk->setValue(ui::vbChecked);
    w.opt->setValue(true);
    // The key is left to the database: the first row added gets 1, which the load below asks for.
    ASSERT_TRUE(salva(lista, QStringLiteral("IDModulo"), 0));

    // Emptied before loading, so that the values checked below can come only from the saved row
    // and not from what was typed.
    gui.SvuotaControlliFigli(&w, w.fraDati);
    EXPECT_EQ(w.txt(0).text().toStdString(), "");
    ASSERT_TRUE(leggi(lista, QStringLiteral("IDModulo"), 1));
    EXPECT_EQ(w.txt(0).text().toStdString(), "ROSSI");
    EXPECT_EQ(w.txt(1).text().toStdString(), "Via Po");
    EXPECT_EQ(w.txt(2).text().toStdString(), "1500") << "the separators are gone; the window formats the number";
    EXPECT_EQ(w.txt(3).text().toStdString(), "05/06/2024");
    EXPECT_EQ(w.cmbLista->listIndex(), 1);
    EXPECT_EQ(w.cmbLibera->text().toStdString(), "testo libero") << "a memo as typed";
    EXPECT_EQ(w.dbc->boundText().toStdString(), "A");
    EXPECT_EQ(w.dtp->value().toQDate(), QDate(2023, 12, 31));
    EXPECT_EQ(w.chk->value(), ui::vbChecked);
    EXPECT_TRUE(w.opt->value());
}

TEST_F(AndataRitorno, ChildRowsTakeTheirOwnKeysAndKeepTheirParent) {
    const ListaInfoControl lista = {
        prova::info(&w.txt(0), F, QStringLiteral("IDModulo"), true),
        prova::info(&w.txt(1), F, QStringLiteral("Descrizione")),
        prova::info(&w.txt(2), F, QStringLiteral("Numero")),
    };
    w.txt(0).setVisible(false);  // the hidden link to the form's row
    w.txt(0).setText(QStringLiteral("3"));
    // Both passes save with key 0, so they add two rows, numbered 1 and 2. Numero gets the length
    // of the word: 5 for prima, 7 for seconda.
    for (const char* descrizione : {"prima", "seconda"}) {
        w.txt(1).setText(QString::fromLatin1(descrizione));
        w.txt(2).setText(QString::number(QString::fromLatin1(descrizione).size()));
        ASSERT_TRUE(salva(lista, QStringLiteral("IDFiglio"), 0));
    }
    w.txt(1).setText(QStringLiteral("seconda corretta"));
    // Saving with key 2 changes the second row instead of adding a third, hence the count of 2.
    // txt(2) still holds 7 from the last pass of the loop.
    ASSERT_TRUE(salva(lista, QStringLiteral("IDFiglio"), 2));
    EXPECT_EQ(db.conta(F), 2);

    // The hidden link is emptied as well, so the 3 read below proves that the parent's key was
    // stored in the child row.
    for (ui::TextBox* t : {&w.txt(0), &w.txt(1), &w.txt(2)}) t->setText(QString());
    ASSERT_TRUE(leggi(lista, QStringLiteral("IDFiglio"), 1));
    EXPECT_EQ(w.txt(0).text().toStdString(), "3");
    EXPECT_EQ(w.txt(1).text().toStdString(), "PRIMA");
    EXPECT_EQ(w.txt(2).text().toStdString(), "5");
    ASSERT_TRUE(leggi(lista, QStringLiteral("IDFiglio"), 2));
    EXPECT_EQ(w.txt(1).text().toStdString(), "SECONDA CORRETTA");
    EXPECT_EQ(w.txt(2).text().toStdString(), "7");
    EXPECT_FALSE(leggi(lista, QStringLiteral("IDFiglio"), 3)) << "no such child row";
}

}  // namespace
