// The I2 window's reactions to typing: its code fields (the two-stage
// look-up of the works, the codes of four or more characters, a wrong code
// emptied as it is typed, the leaving messages, the description
// companions), the clearing of a panel and the dates completed on leaving.

#include "desktop/forms/i2/tests/BaseI2.h"

#include "desktop/framework/PuntiDiIngressoModuli.h"

#include <QApplication>

#include <functional>

namespace {

// Shares the typing step of the code and date tests; apri() must have run first, because the step
// works on the window the base keeps in w.
class InputI2 : public provai2::BaseI2 {
protected:
    // Types into a box of the tab shown first, then leaves it for the close button.
    void scrivi(int scheda, ui::TextBox& casella, const QString& testo) {
        // The tab comes to the front before the typing, because a box on a hidden tab cannot take
        // the keyboard focus, and the checks made on leaving depend on the focus moving away.
        w->SSTab(0).setTab(scheda);
        digita(casella, testo);
    }
};

// One code typed into a box that has a list beside it. casella and lista are functions and not
// references because the controls exist only once the test has opened its window. rimane is the
// text left in the box and riga the list's text, both empty for a refused code.
struct CasoCodice {
    const char* nome;
    int scheda;
    // A box that belongs to a grid panel is typed into after that panel's Aggiungi has started a
    // row; -1 skips the click.
    int gruppo;  // the grid panel whose row the box edits (-1: none)
    std::function<ui::TextBox&(frm_37_ModuloI2&)> casella;
    std::function<ui::ComboBox&(frm_37_ModuloI2&)> lista;
    const char* digitato;
    // The boxes expected, in order, and what is left.
    std::vector<const char*> messaggi;
    const char* rimane;
    const char* riga;
};

// The window offers some controls by index and others as pointers; these functions give both the
// one signature that the table needs.
ui::TextBox& opera(frm_37_ModuloI2& f) { return f.TxtOpere(0); }
ui::ComboBox& listaOpere(frm_37_ModuloI2& f) { return f.CmbOpere(0); }
ui::TextBox& sedeINPS(frm_37_ModuloI2& f) { return *f.TxtSedeINPS; }
ui::ComboBox& listaSediINPS(frm_37_ModuloI2& f) { return *f.CmbSedeINPS; }
ui::TextBox& tribunale(frm_37_ModuloI2& f) { return *f.TxtTribunale; }
ui::ComboBox& listaTribunali(frm_37_ModuloI2& f) { return *f.CmbTribunale; }
ui::TextBox& evento(frm_37_ModuloI2& f) { return f.TxtTipoEvento(0); }
ui::ComboBox& listaEventi(frm_37_ModuloI2& f) { return f.CmbTipoEvento(0); }
ui::TextBox& attoFatto(frm_37_ModuloI2& f) { return *f.TxtAttiFatti; }
ui::ComboBox& listaAttiFatti(frm_37_ModuloI2& f) { return *f.CmbAttiFatti; }

// The cases stand on both sides of the lengths at which a code is judged. For the works, XYZWK
// with five characters is quiet until the box is left, while XYZWKJ with six is refused by a
// different message. For the INPS office 70 stays in the box without a message, and 9999, at four
// characters, is emptied. The lower-case og1 ends as OG1 with its row shown.
const CasoCodice kCodici[] = {
    {"OperaMinuscola", 4, frm_37_ModuloI2::kOpere, opera, listaOpere, "og1", {}, "OG1", "EDIFICI CIVILI E INDUSTRIALI [OG1]"},
    // Quiet up to five characters, told on leaving.
    {"OperaDiCinqueCaratteri", 4, frm_37_ModuloI2::kOpere, opera, listaOpere, "XYZWK", {"Codice Opera inserito non Corretto!"}, "", ""},
    {"OperaDiSeiCaratteri", 4, frm_37_ModuloI2::kOpere, opera, listaOpere, "XYZWKJ", {"VALORE NON CORRETTO!"}, "", ""},
    {"SedeINPS", 0, -1, sedeINPS, listaSediINPS, "7002", {}, "7002", "ROMA EUR CAP 00143 00144 00145 [7002]"},
    {"SedeINPSCorta", 0, -1, sedeINPS, listaSediINPS, "70", {}, "70", ""},
    {"SedeINPSSbagliata", 0, -1, sedeINPS, listaSediINPS, "9999",
     {"VALORE NON CORRETTO!"}, "", ""},
    {"TribunaleCorto", 13, -1, tribunale, listaTribunali, "TR", {}, "TR", ""},
    {"TribunaleSbagliato", 13, -1, tribunale, listaTribunali, "TRXX",
     {"VALORE NON CORRETTO!"}, "", ""},
    {"EventoDiUnaLetteraSbagliata", 10, frm_37_ModuloI2::kFamiliari, evento, listaEventi, "Z",
     {"VALORE NON CORRETTO!"}, "", ""},
    {"AttoFattoSbagliato", 13, frm_37_ModuloI2::kAltriAtti, attoFatto, listaAttiFatti, "99",
     {"Codice Atti Fatti!"}, "", ""},
};

class CodiciI2 : public InputI2, public ::testing::WithParamInterface<CasoCodice> {};

TEST_P(CodiciI2, ATypedCodeShowsItsRowOrIsRefused) {
    const CasoCodice& c = GetParam();
    frm_37_ModuloI2& f = apri();
    if (c.gruppo >= 0) provai2::clic(*f.gruppo(c.gruppo)->pulsanti.Aggiungi);
    // The answers are queued before the typing, as a message can come up at any keystroke and not
    // just on leaving.
    for (const char* m : c.messaggi) boxes->answer(ui::vbOK, QString::fromUtf8(m));
    scrivi(c.scheda, c.casella(f), QString::fromLatin1(c.digitato));
    // With nothing pending the expected messages have all appeared; for a case without messages it
    // holds from the start.
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(c.casella(f).text().toStdString(), c.rimane);
    EXPECT_EQ(c.lista(f).text().toStdString(), c.riga);
}

INSTANTIATE_TEST_SUITE_P(Caselle, CodiciI2, ::testing::ValuesIn(kCodici),
                         [](const ::testing::TestParamInfo<CasoCodice>& i) { return std::string(i.param.nome); });

// The same two messages can come from more than one panel, so it is the title that tells the user
// where the wrong code is. The title is read straight after each box, before the next one replaces
// it as the last shown.
TEST_F(InputI2, TheLeavingMessagesCarryTheirPanelsTitles) {
    frm_37_ModuloI2& f = apri();
    provai2::clic(*f.gruppo(frm_37_ModuloI2::kOpereLavPubbl)->pulsanti.Aggiungi);
    boxes->answer(ui::vbOK, QStringLiteral("Codice Opera inserito non Corretto!"));
    scrivi(4, f.TxtOpere(1), QStringLiteral("XY"));
    EXPECT_EQ(ultimoTitolo().toStdString(), "Attività prevalente dell'impresa (BC)");
    provai2::clic(*f.gruppo(frm_37_ModuloI2::kAltriAtti)->pulsanti.Aggiungi);
    boxes->answer(ui::vbOK, QStringLiteral("Codice Atti Fatti!"));
    scrivi(13, *f.TxtAttiFatti, QStringLiteral("99"));
    EXPECT_EQ(ultimoTitolo().toStdString(), "Riq. 31/ ALTRI ATTI E FATTI SOGGETTI A DEPOSITO");
}

// The court has no panel row and can be typed at once, while the relationship needs a family row
// opened first. Both codes are typed in lower case, and still find their descriptions.
TEST_F(InputI2, TheCourtAndTheRelationshipBringTheirDescriptions) {
    frm_37_ModuloI2& f = apri();
    scrivi(13, *f.TxtTribunale, QStringLiteral("trmi"));
    EXPECT_EQ(f.txtDescTribunale->text().toStdString(), "TRIBUNALE DI MILANO");
    provai2::clic(*f.gruppo(frm_37_ModuloI2::kFamiliari)->pulsanti.Aggiungi);
    scrivi(10, f.TxtGradoPar(1), QStringLiteral("cg"));
    EXPECT_EQ(f.txtDescGradoPar(1).text().toStdString(), "CONIUGE");
}

TEST_F(InputI2, ClearingAPanelEmptiesItsFieldsAndMarksTheWindow) {
    frm_37_ModuloI2& f = apri();
    f.SSTab(0).setTab(1);
    f.SSTab(1).setTab(3);
    digita(f.txt(5), QStringLiteral("ROSSI MARIO TESSUTI"));
    digita(f.txt(54), QStringLiteral("RMT"));
    // The save asks about the firm's name and the No lets it go on, leaving the window unmodified.
    // That is needed here: the flag must be down before the panel is cleared, or its being up
    // afterwards would say nothing.
    boxes->answer(ui::vbNo, QStringLiteral("la denominazione della ditta"));
    provai2::clic(*f.cmd_Salva);
    ASSERT_FALSE(f.datiModificati);
    // Clearing asks for a confirmation first; no text is given, so the wording of the question is
    // not checked here.
    boxes->answer(ui::vbYes);
    provai2::clic(f.cmdCancellaRiquadro(23));
    EXPECT_TRUE(f.txt(5).text().isEmpty());
    EXPECT_TRUE(f.txt(54).text().isEmpty());
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
}

// The options that open or close the boxes depending on them.
TEST_F(InputI2, TheOptionsOpenAndCloseTheBoxesThatDependOnThem) {
    frm_37_ModuloI2& f = apri();
    EXPECT_FALSE(f.txt(7).isEnabled()) << "no new code without its kind";
    provai2::clic(f.Opt(5));
    EXPECT_TRUE(f.txt(7).isEnabled());

    provai2::clic(f.Opt(3));
    EXPECT_TRUE(f.txt(6).isEnabled());
    // The text is put in so that the next option has something to remove: closing the box alone
    // would leave a sign stored that the user can no longer edit.
    f.txt(6).setText(QStringLiteral("DA MARIO"));
    provai2::clic(f.Opt(2));
    EXPECT_TRUE(f.txt(6).text().isEmpty()) << "every sign removed: no new one";
    EXPECT_FALSE(f.txt(6).isEnabled());

    EXPECT_TRUE(f.txt(25).isHidden());
    provai2::clic(f.Opt(13));
    EXPECT_FALSE(f.txt(25).isHidden()) << "part of the activity ceased: which part";
    // The same goes for the ceased part: going back to the other option has to hide the box and
    // empty it too, or a hidden text would stay in the filing.
    f.txt(25).setText(QStringLiteral("RIPARAZIONI"));
    provai2::clic(f.Opt(12));
    EXPECT_TRUE(f.txt(25).isHidden());
    EXPECT_TRUE(f.txt(25).text().isEmpty());
    EXPECT_TRUE(f.datiModificati);
}

// The limitation's code stands on the line of the wording chosen, so the
// line reads "è cessato lo stato di : ...".
TEST_F(InputI2, TheLimitationsCodeStandsBesideTheWordingChosen) {
    frm_37_ModuloI2& f = apri();
    f.SSTab(0).setTab(2);
    EXPECT_TRUE(f.TxtLimitazioni->isHidden()) << "no wording chosen";
    // Gives the height of a widget's centre in the window's coordinates, so that widgets with
    // different parents can be compared.
    auto centro = [&f](QWidget* w) { return w->mapTo(&f, w->rect().center()).y(); };
    auto accanto = [&](ui::OptionButton& o) {
        // Moving the code's box may leave layout events waiting; they are processed first so that
        // the positions read are the final ones.
        QApplication::processEvents();
        const int y = centro(f.TxtLimitazioni);
        const int alto = o.mapTo(&f, QPoint(0, 0)).y();
        // The centre must fall within the option's own line, its lower edge excluded: an option at
        // 100 and 20 high accepts 100 to 119.
        return y >= alto && y < alto + o.height();
    };
    // 23 comes twice so that the way back is tried as well as the first move.
    for (int i : {23, 24, 23}) {
        provai2::clic(f.Opt(i));
        EXPECT_FALSE(f.TxtLimitazioni->isHidden());
        EXPECT_TRUE(accanto(f.Opt(i))) << i;
        EXPECT_EQ(centro(&f.lbl(132)), centro(f.TxtLimitazioni)) << "the caption with the code";
    }
}

// A stored value other than "X" still ticks the series production and the
// individual choice; the continuation is ticked by "X" alone.
TEST_F(InputI2, AnyStoredValueTicksItsCheckBoxButTheContinuationWantsX) {
    // The values are changed before apri(), since the window reads the row as it opens. Loading
    // them must not count as an edit, which the last check makes sure of.
    esegui(QStringLiteral("UPDATE MODULO_I2 SET lavorazioneInSerie = 'S', cuafSceltaInidividuale = 'S', "
                          "ac_DichiarazioneProsecuzione = 'S'"));
    frm_37_ModuloI2& f = apri();
    EXPECT_EQ(f.chk(2).value(), ui::vbChecked);
    EXPECT_EQ(f.chk(3).value(), ui::vbChecked);
    EXPECT_EQ(f.chkDichiaraProsecuzione->value(), ui::vbUnchecked);
    EXPECT_FALSE(f.datiModificati);
}

// Each "Importa Note" link appends the note chosen, after a blank, to its
// own box (a second note after the first), and marks the window changed.
TEST_F(InputI2, EachNotesLinkAppendsTheNoteToItsOwnBox) {
    esegui(QStringLiteral("INSERT INTO ARCHIVIO_NOTE (ID, DescNota, descrizione) VALUES (5, 'FIORI', 'FIORI')"));
    // Takes the place of the notes archive: it checks which form is asking and hands back note 5
    // through id, as if the user had chosen it.
    puntiDiIngressoModuli().apriArchivioNote = [](long& id, const QString& origine) {
        EXPECT_EQ(origine.toStdString(), "I2");
        id = 5;
    };
    frm_37_ModuloI2& f = apri();
    // Pairs of the link's number and the index of the txt box it fills; the two follow no common
    // order, so a new link needs its own pair here.
    const std::pair<int, int> collegamenti[] = {{1, 57},  {2, 22},  {3, 23},  {4, 24},  {5, 25},  {6, 59},  {7, 26},
                                                {8, 33},  {9, 27},  {10, 100}, {11, 47}, {12, 42}, {13, 88}, {14, 89},
                                                {15, 90}, {16, 91}, {17, 92}, {18, 87}, {20, 71}};
    // Each link fills its own box and no other.
    for (const auto& [link, casella] : collegamenti) {
        // The texts are taken again before each link, because the boxes of the links already tried
        // hold their notes by then. prima follows the order of collegamenti, so k picks the same
        // box in both. After two clicks an empty box reads " FIORI FIORI", and the others must be
        // as they were.
        QStringList prima;
        for (const auto& c : collegamenti) prima << f.txt(c.second).text();
        f.lblNote_Click(link);
        f.lblNote_Click(link);
        for (int k = 0; k < static_cast<int>(std::size(collegamenti)); ++k) {
            const int c = collegamenti[k].second;
            EXPECT_EQ(f.txt(c).text(), c == casella ? prima[k] + QStringLiteral(" FIORI FIORI") : prima[k])
                << "lblNote(" << link << "), txt(" << c << ")";
        }
    }
    EXPECT_TRUE(f.cmd_Salva->isEnabled());
    // The entry point is shared beyond this window, so it is emptied for the tests that follow.
    puntiDiIngressoModuli().apriArchivioNote = nullptr;
}

// A date typed and then left: indice picks the Dtp box, scheda the tab it is on, and rimane is the
// text expected afterwards, empty when the date is refused.
struct CasoData {
    const char* nome;
    int indice, scheda;
    const char* digitato;
    const char* rimane;
    std::vector<const char*> messaggi;
};

class DateI2 : public InputI2, public ::testing::WithParamInterface<CasoData> {};

TEST_P(DateI2, ALeftDateIsCompletedOrRefused) {
    const CasoData& c = GetParam();
    frm_37_ModuloI2& f = apri();
    for (const char* m : c.messaggi) boxes->answer(ui::vbOK, QString::fromUtf8(m));
    f.SSTab(0).setTab(c.scheda);
    // Tab 1 holds tabs of its own, so the inner one has to be brought forward too.
    if (c.scheda == 1) f.SSTab(1).setTab(0);
    digita(f.Dtp(c.indice), QString::fromLatin1(c.digitato));
    EXPECT_EQ(f.Dtp(c.indice).text().toStdString(), c.rimane);
    EXPECT_EQ(boxes->pending(), 0);
}

// 1/3/24 is completed to 01/03/2024. The year 2090 is tried on two boxes: as a date of birth it is
// refused and emptied, in the other box it stays without a message. 31/02/2024 is no day of the
// calendar and is emptied with the general message.
INSTANTIATE_TEST_SUITE_P(Date, DateI2,
                         ::testing::Values(CasoData{"Completata", 7, 3, "1/3/24", "01/03/2024", {}},
                                           CasoData{"NascitaFutura", 5, 1, "01/01/2090", "",
                                                    {"L'anno di nascita è superiore all'anno corrente!"}},
                                           CasoData{"FuturaPerAltre", 7, 3, "01/01/2090", "01/01/2090", {}},
                                           CasoData{"Impossibile", 7, 3, "31/02/2024", "", {"Valore data errato!"}}),
                         [](const ::testing::TestParamInfo<CasoData>& i) { return std::string(i.param.nome); });

}  // namespace
