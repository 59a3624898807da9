// The choice window, driven as the user does: pick, edit, search again,
// widen, accept, refuse, close; streets and hamlets.

#include "address/clsIndirizzi.h"
#include "address/clsIndirizzo.h"
#include "address/frmVistaIndirizzi.h"
#include "address/tests/IndirizzarioDiProva.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Vavavuzidadevev;

// Opens the window through clsIndirizzo::Normalizza, as a caller would, and gives the cases
// helpers that act on its controls.
class Finestra : public prova::ConIndirizzario {
protected:
    // Normalizza with the window driven by guida.
    void normalizza(clsIndirizzo& a, std::function<void(frmVistaIndirizzi&)> guida) {
        // The script is registered before Normalizza runs, because that call does not return until
        // the modal window has closed.
        dialogs->driveModal("frmVistaIndirizzi", [guida](ui::Form& f) {
            auto* w = dynamic_cast<frmVistaIndirizzi*>(&f);
            // ASSERT_NE returns from this lambda alone; the test itself goes on after Normalizza.
            ASSERT_NE(w, nullptr);
            guida(*w);
        });
        a.Normalizza();
    }
    // Sends a real mouse click, so the grid's own selection and its onClick are tested together.
    // riga counts the header, the model does not: with one fixed row, riga 1 is model row 0.
    static void clicca(frmVistaIndirizzi& w, int riga) {
        ui::FlexGrid& g = *w.gridSimili;
        const QRect cella = g.visualRect(g.model()->index(riga - g.fixedRows(), 3));
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the grid.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
    }
    // setText fires the same onChange as typing, which is enough to count as an edit.
    static void scrivi(ui::TextBox& t, const QString& testo) { t.setText(testo); }
    // Trimming removes the blanks that pad the header texts to set the column widths.
    static QString cella(frmVistaIndirizzi& w, int riga, int colonna) { return w.gridSimili->textMatrix(riga, colonna).trimmed(); }

    // The street is misspelt (the candidates have CALZAIUOLI), so there is no exact match and the
    // window opens.
    clsIndirizzo strada() {
        clsIndirizzo a;
        a.Init("I", "FI", "FIRENZE", "", "VIA DEI CALZAIOLI", "12", "50100");
        return a;
    }
};

TEST_F(Finestra, OpensOnTheStreetsWithNothingChosenAndAcceptsAClickedOne) {
    clsIndirizzo a = strada();
    QStringList momenti;
    // Records how many windows exist when the event fires; 0 shows that it comes before the window
    // is created.
    a.onMostrandoAlternative = [&] { momenti << QStringLiteral("evento, finestre %1").arg(ui::forms().size()); };
    normalizza(a, [&](frmVistaIndirizzi& w) {
        momenti << "finestra";
        // Only the start is compared, as the version numbers follow.
        EXPECT_TRUE(w.caption().startsWith("Ricerca indirizzi simili - Normalizza ")) << w.caption().toStdString();
        QStringList intestazioni;
        for (int c = 0; c < 6; ++c) intestazioni << cella(w, 0, c);
        EXPECT_EQ(intestazioni.join("|"), "Provincia|Comune|Frazione|Indirizzo|Intervallo numeri civici|CAP");
        EXPECT_EQ(w.gridSimili->colAlignment(5), ui::flexAlignLeftCenter);
        EXPECT_EQ(w.lblIndirizzoDaNormalizzare(3).caption(), "VIA DEI CALZAIOLI");
        EXPECT_EQ(w.lblIndirizzoDaNormalizzare(5).caption(), "50100");
        EXPECT_EQ(w.lblIstruzioni->caption(), "Selezionare l'indirizzo dalla lista");
        EXPECT_FALSE(w.picHelp->picture().pixmap().isNull()) << "info_large.gif beside the library";
        EXPECT_GT(w.gridSimili->rows(), 4);
        EXPECT_EQ(cella(w, 1, 3), "VIA DEI CALZAIUOLI");
        // Every candidate's parts are read whole in their columns.
        ui::FlexGrid& g = *w.gridSimili;
        for (int c = 0; c < g.cols(); ++c)
            for (int r = 1; r < g.rows(); ++r)
                EXPECT_GE(g.columnWidth(c), g.fontMetrics().horizontalAdvance(g.textMatrix(r, c)))
                    << g.textMatrix(r, c).toStdString();
        // Row 0 is the header, the state in which a click handler run would do nothing.
        EXPECT_EQ(w.gridSimili->row(), 0) << "no candidate chosen";
        EXPECT_EQ(w.gridSimili->col(), 3);
        EXPECT_TRUE(w.fraEstendiRicerca->isVisible());
        EXPECT_FALSE(w.fraIndirizzoNormalizzato->isVisible());
        EXPECT_FALSE(w.cmdOk->isEnabled());
        EXPECT_FALSE(w.cmdCerca(0).isVisible());

        clicca(w, 1);
        EXPECT_TRUE(w.fraIndirizzoNormalizzato->isVisible());
        EXPECT_FALSE(w.fraEstendiRicerca->isVisible());
        EXPECT_FALSE(w.cmdCerca(1).isVisible()) << "filling the boxes is no edit of the user's";
        EXPECT_TRUE(w.cmdOk->isEnabled());
        EXPECT_EQ(w.cmdAnnulla->caption(), "&Rifiuta");
        EXPECT_EQ(w.lblIstruzioni->caption(), "Accettare l'indirizzo normalizzato o modificarlo per raffinare la ricerca");
        QStringList proposta;
        for (int i = 0; i < 6; ++i) proposta << w.txtIndirizzoNormalizzato(i).text();
        // Province, street and postcode come from the row: the typed 50100 has become 50122, while
        // number 12 is kept although the row shows a range.
        EXPECT_EQ(proposta.join("|"), "FI|FIRENZE||VIA DEI CALZAIUOLI|12|50122") << "the municipality and number stay the typed ones";
        // Enter presses "&Accetta", wherever the click left the focus.
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_NE(fuoco, nullptr);
        QTest::keyClick(fuoco, Qt::Key_Return);
    });
    // The order matters: a caller can react to the event before the window takes over.
    EXPECT_EQ(momenti.join("; "), "evento, finestre 0; finestra");
    EXPECT_EQ(a.StatoVavavuzidadevev(), NORMALIZZATO);
    EXPECT_EQ(QStringList({a.Stato(), a.provincia(), a.comune(), a.frazione(), a.strada(), a.civico(), a.cap()}).join("|"),
              "I|FI|FIRENZE||VIA DEI CALZAIUOLI|12|50122");
    EXPECT_TRUE(dialogs->modalForms() == QStringList{"frmVistaIndirizzi"});
}

TEST_F(Finestra, AnEditedProposalIsSearchedAgainBeforeItCanBeAccepted) {
    clsIndirizzo a = strada();
    normalizza(a, [&](frmVistaIndirizzi& w) {
        clicca(w, 1);
        // Box 4 is the street number. Changing it alone is enough to withdraw acceptance and offer
        // a new search.
        scrivi(w.txtIndirizzoNormalizzato(4), "14");
        EXPECT_FALSE(w.cmdOk->isEnabled());
        EXPECT_TRUE(w.cmdCerca(1).isVisible());
        // Misspelt on purpose: the new search has to find VIA GHIBELLINA from the edited text.
        scrivi(w.txtIndirizzoNormalizzato(3), "VIA GHIBELINA");
        QTest::mouseClick(&w.cmdCerca(1), Qt::LeftButton);
        EXPECT_FALSE(w.fraIndirizzoNormalizzato->isVisible());
        EXPECT_TRUE(w.cmdCerca(0).isVisible()) << "the address handed in can be searched again";
        EXPECT_EQ(cella(w, 1, 3), "VIA GHIBELLINA");
        EXPECT_EQ(w.iterazione, 0);
        clicca(w, 1);
        // The 14 went into the working address with the search from the boxes, and the click on
        // the new candidate left it there.
        EXPECT_EQ(w.txtIndirizzoNormalizzato(4).text(), "14");
        QTest::mouseClick(w.cmdOk, Qt::LeftButton);
    });
    EXPECT_EQ(a.StatoVavavuzidadevev(), NORMALIZZATO);
    EXPECT_EQ(a.strada(), "VIA GHIBELLINA");
    EXPECT_EQ(a.civico(), "14");
    EXPECT_EQ(a.Stato(), "I");
}

TEST_F(Finestra, WideningSearchesFromTheNextLevelAndTheAddressHandedInFromTheStart) {
    clsIndirizzo a = strada();
    normalizza(a, [&](frmVistaIndirizzi& w) {
        // Counts the header too; kept to compare the first list with the later ones.
        const int primi = w.gridSimili->rows();
        QTest::mouseClick(&w.cmdCerca(2), Qt::LeftButton);
        EXPECT_GE(w.iterazione, 2) << "the level starts at 1, the first widening searches from 2";
        // Copied because the next widening changes the field; the test asks for a higher level,
        // not for an exact one.
        const int16_t livello = w.iterazione;
        EXPECT_TRUE(w.fraEstendiRicerca->isVisible());
        EXPECT_NE(w.gridSimili->rows(), primi);
        QTest::mouseClick(&w.cmdCerca(2), Qt::LeftButton);
        EXPECT_GT(w.iterazione, livello);
        clicca(w, 1);
        // Another street is searched first, so that the next button must really go back to the
        // address handed in and cannot just repeat the last search.
        scrivi(w.txtIndirizzoNormalizzato(3), "VIA PANZANI");
        QTest::mouseClick(&w.cmdCerca(1), Qt::LeftButton);
        QTest::mouseClick(&w.cmdCerca(0), Qt::LeftButton);
        EXPECT_EQ(w.gridSimili->rows(), primi) << "from the address handed in, at level 0";
        EXPECT_EQ(cella(w, 1, 3), "VIA DEI CALZAIUOLI");
        QTest::mouseClick(w.cmdAnnulla, Qt::LeftButton);
    });
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZATO);
    EXPECT_EQ(a.strada(), "VIA DEI CALZAIOLI") << "a refusal leaves the address as it was";
    EXPECT_EQ(a.cap(), "50100");
}

TEST_F(Finestra, ARefusalAfterAClickKeepsTheAddressAndClosingGivesNoChoice) {
    clsIndirizzo a = strada();
    normalizza(a, [&](frmVistaIndirizzi& w) {
        // The click has already written a candidate into the working address, so the refusal must
        // discard it.
        clicca(w, 2);
        QTest::mouseClick(w.cmdAnnulla, Qt::LeftButton);
    });
    EXPECT_EQ(a.StatoVavavuzidadevev(), NON_NORMALIZZATO);
    EXPECT_EQ(a.strada(), "VIA DEI CALZAIOLI");
    // The same object is normalised a second time, which shows that the caption "&Rifiuta" of the
    // first run does not carry over.
    normalizza(a, [&](frmVistaIndirizzi& w) {
        EXPECT_EQ(w.cmdAnnulla->caption(), "A&nnulla") << "each opening starts afresh";
        clicca(w, 1);
        // Closing without a button leaves the choice at 0, and the address keeps the state "still
        // to normalise" instead of "refused".
        w.close();
    });
    EXPECT_EQ(a.StatoVavavuzidadevev(), DA_NORMALIZZARE);
    EXPECT_EQ(a.strada(), "VIA DEI CALZAIOLI");
}

TEST_F(Finestra, OffersTheHamletsOfTheMunicipalityWithoutTheWiderSearch) {
    clsIndirizzo a;
    // The hamlet is misspelt and a street is given as well, so the case can show that choosing a
    // hamlet corrects the first and keeps the second.
    a.Init("I", "SP", "RIOMAGGIORE", "MANAROLLA", "VIA BELVEDERE", "3", "19017");
    normalizza(a, [&](frmVistaIndirizzi& w) {
        EXPECT_FALSE(w.fraEstendiRicerca->isVisible());
        EXPECT_EQ(w.gridSimili->col(), 2);
        // Three hamlets and the header.
        ASSERT_EQ(w.gridSimili->rows(), 4);
        EXPECT_EQ(cella(w, 1, 2), "GROPPO");
        EXPECT_EQ(cella(w, 2, 2), "MANAROLA");
        EXPECT_EQ(cella(w, 3, 2), "VOLASTRA");
        // These texts stand in the street and number columns of a hamlet row; copied into the
        // proposal they would replace VIA BELVEDERE.
        EXPECT_EQ(cella(w, 2, 3), "tutti gli indirizzi");
        EXPECT_EQ(cella(w, 2, 4), "tutti i numeri civici");
        clicca(w, 2);
        EXPECT_EQ(w.txtIndirizzoNormalizzato(2).text(), "MANAROLA");
        EXPECT_EQ(w.txtIndirizzoNormalizzato(3).text(), "VIA BELVEDERE") << "a hamlet leaves the street";
        QTest::mouseClick(w.cmdOk, Qt::LeftButton);
    });
    EXPECT_EQ(a.StatoVavavuzidadevev(), NORMALIZZATO);
    EXPECT_EQ(a.frazione(), "MANAROLA");
    EXPECT_EQ(a.strada(), "VIA BELVEDERE");
    EXPECT_EQ(a.cap(), "19017");
}

TEST_F(Finestra, AClickOnTheHeaderChangesNothing) {
    clsIndirizzo a = strada();
    normalizza(a, [&](frmVistaIndirizzi& w) {
        // The header is made current and the handler called directly, which tests its guard
        // without depending on how the grid treats a header click.
        w.gridSimili->setRow(0);
        w.gridSimili->onClick();
        EXPECT_FALSE(w.fraIndirizzoNormalizzato->isVisible());
        EXPECT_FALSE(w.cmdOk->isEnabled());
        w.unload();
    });
    EXPECT_EQ(a.StatoVavavuzidadevev(), DA_NORMALIZZARE);
}

}  // namespace
