// The index of filings: the query and its cells, the column positions and
// switches, the search fields and the year filter, the selection and the
// opening of a filing with its conformity rules.

#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_1_Indice.h"
#include "desktop/shell/tests/FinestraPrincipaleDiProva.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

constexpr int kPratiche = 300;

// The filings of the index: ids 1..300 with cycling base forms, states,
// legal forms, years, and a few particular ones.
QString pratiche() {
    const char* moduli[] = {"2", "4", "B", "P"};
    const char* forme[] = {"SR", "SP", "SN", "AS"};
    const int stati[] = {20, 30, 40, 70, 100, 110};
    QString sql;
    for (int id = 1; id <= kPratiche; ++id) {
        const QString anno = QString::number(2019 + id % 6);
        sql += QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, "
                              "Riferimento_PV, Riferimento_AA, Riferimento_anno, Riferimento_num, DataCreazione, firmaDigitaleNO, drive, "
                              "configurazione) VALUES (%1, 'COD%2', %3, 'IMPRESA %1', '%4', '%5', 'RM', 'RI', '2020', '%6', '%7-03-15', "
                              "False, 'E', 'zelvonew.ini');")
                   .arg(id)
                   .arg(id, 5, 10, QLatin1Char('0'))
                   .arg(stati[id % 6])
                   .arg(QString::fromLatin1(forme[id % 4]))
                   .arg(QStringLiteral("%1").arg(id, 11, 10, QLatin1Char('0')))
                   .arg(id % 10)
                   .arg(anno);
        sql += QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                              "DescrizioneModulo) SELECT %1, 1, %1, Identificativo, True, UCase(Descrizione) FROM CODIFICA_MODULO WHERE "
                              "Identificativo = '%2';")
                   .arg(id)
                   .arg(QString::fromLatin1(moduli[id % 4]));
        sql += QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES "
                              "(%1, 2, %1, 'O', False);")
                   .arg(id);
    }
    return sql;
}

class Indice : public prova::FinestraPrincipaleDiProva {
protected:
    QString datiDiProva() override { return pratiche(); }
    void SetUp() override {
        FinestraPrincipaleDiProva::SetUp();
        if (HasFatalFailure()) return;
        p.registraClassiAutomazione();
        puntiDiIngresso().apriGruppoModelliPratiche = [this](const com::ObjectPtr& pratica) { aperte << pratica->get("Id").toLong(); };
    }
    frm_1_Indice& apri() {
        mostra();
        // "Indice" opens it; with no filing the item is hidden and the window
        // is opened as the deletions and imports open it again.
        if (!w->voce("mnuIndice").click()) w->indice().show(ui::vbModeless);
        QCoreApplication::processEvents();
        return *w->indiceAperto();
    }
    frm_1_Indice& indice() { return *w->indiceAperto(); }
    ui::FlexGrid& grid() { return *indice().Grid; }
    int colonna(const QString& titolo) {
        for (int c = 0; c < grid().cols(); ++c)
            if (grid().textMatrix(0, c) == titolo) return c;
        return -1;
    }
    int riga(long id) {
        for (int r = 1; r < grid().rows(); ++r)
            if (grid().textMatrix(r, 1).toLong() == id) return r;
        return -1;
    }
    QString cella(long id, const QString& titolo) { return grid().textMatrix(riga(id), colonna(titolo)); }
    QList<long> ids() {
        QList<long> l;
        for (int r = 1; r < grid().rows(); ++r) l << grid().textMatrix(r, 1).toLong();
        return l;
    }
    QList<long> aperte;
};

TEST_F(Indice, ListsEveryFilingNewestFirstAndSelectsTheFirst) {
    apri();
    ASSERT_EQ(grid().rows(), kPratiche + 1);
    EXPECT_EQ(ids().first(), kPratiche);
    EXPECT_EQ(ids().last(), 1);
    EXPECT_EQ(w->idPraticaSelezionata, kPratiche);
    EXPECT_EQ(grid().row(), 1);
    const QStringList titoli{"", "PRAT.", "MOD.", "IMPRESA", "F.G.", "PRT.", "CREAZIONE", "COD.ZELVO", "ANNOTAZIONI", "STATO",
                             "FIRMA", "DRV", "PRODUTTORE", "CONFIG"};
    for (int c = 0; c < titoli.size(); ++c) EXPECT_EQ(grid().textMatrix(0, c), titoli[c]) << c;
    EXPECT_EQ(indice().colonnaPostazione, -1);
    EXPECT_EQ(indice().colonnaCFG, 12);
    EXPECT_EQ(indice().colonnaStato, 8);
    EXPECT_EQ(cella(7, "PRT."), "RM-RI-2020-7");
    EXPECT_EQ(cella(7, "CONFIG"), "BASE");
    EXPECT_EQ(cella(7, "CREAZIONE"), "15/03/2020");
    EXPECT_EQ(grid().colWidth(colonna("FIRMA")), 0);
    EXPECT_EQ(grid().colWidth(colonna("PRODUTTORE")), 0);
    EXPECT_TRUE(w->voce("mnuEliminaPratica").visible()) << "the index's activation shows the delete and export commands";
    EXPECT_TRUE(w->voce("mnuColonne").visible());
}

TEST_F(Indice, TheNetworkComponentAddsTheWorkstationColumn) {
    p.registra("Net.clsRete", [] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("Init", [](com::Args&) { return vb::Variant(); });
        c->addMethod("ElencaOperazioni", [](com::Args&) { return vb::Variant(false); });
        return c;
    });
    apri();
    EXPECT_EQ(indice().colonnaPostazione, 12);
    EXPECT_EQ(indice().colonnaCFG, 13);
    EXPECT_EQ(grid().textMatrix(0, 13), "POSTAZIONE");
    EXPECT_EQ(grid().colWidth(13), 1300);
}

struct Stato {
    QVariant stato;  // invalid: Null
    bool autografa;
    const char* drive;
    const char* parola;
    long colore;
};

class Stati : public Indice, public ::testing::WithParamInterface<Stato> {};

TEST_P(Stati, TheStateCellSaysTheStateInItsColour) {
    const Stato& s = GetParam();
    p.aggiungiPratica(900, "2",
                      {{"Stato", s.stato.isValid() ? vb::Variant(s.stato.toInt()) : vb::Variant::null()},
                       {"firmaDigitaleNO", vb::Variant(s.autografa)},
                       {"drive", *s.drive ? vb::Variant(QString::fromLatin1(s.drive)) : vb::Variant::null()}});
    apri();
    EXPECT_EQ(cella(900, "STATO"), QString::fromUtf8(s.parola));
    grid().setRow(riga(900));
    grid().setCol(colonna("STATO"));
    EXPECT_EQ(grid().cellForeColor(), s.colore ? s.colore : grid().foreColor());
    EXPECT_EQ(grid().cellFontName(), grid().fontName()) << "the grid's own face";
    EXPECT_EQ(grid().cellFontSize(), grid().font().pointSizeF()) << "in the grid's own size";
    EXPECT_GE(grid().columnWidth(colonna("STATO") - grid().fixedCols()),
              QFontMetrics(grid().font()).horizontalAdvance(QString::fromUtf8(s.parola)))
        << "the word whole";
}

const long kRosso = ui::rgb(255, 0, 0), kBlu = ui::rgb(0, 0, 255), kVerde = ui::rgb(0, 192, 0), kVerdeScuro = ui::rgb(0, 64, 0);

INSTANTIATE_TEST_SUITE_P(
    Codici, Stati,
    ::testing::Values(Stato{0, false, "", "nessuno", 0}, Stato{10, false, "", "no quadratura", kRosso},
                      Stato{20, false, "", "in compilazione", ui::vbButtonText}, Stato{40, false, "", "validata", kBlu},
                      Stato{60, false, "E", "allegati mancanti", kRosso}, Stato{60, false, "", "allegati mancanti", kRosso},
                      Stato{70, false, "F", "allegati da firmare", ui::rgb(192, 64, 0)}, Stato{100, true, "E", "X floppy", kVerde},
                      Stato{100, false, "E", "da spedire", kVerde}, Stato{110, false, "", "scaricata", ui::rgb(0, 0, 128)},
                      Stato{120, true, "", "floppy (autografa)", kVerdeScuro}, Stato{120, false, "", "floppy (digitale)", kVerdeScuro},
                      Stato{130, false, "G", "parcheggiata", ui::rgb(255, 128, 0)},
                      Stato{135, false, "", "Eliminata (Varnisol)", kVerdeScuro}, Stato{140, false, "", "Spedita (Varnisol)", kVerdeScuro},
                      Stato{150, false, "", "", 0}, Stato{QVariant(), false, "", "", 0}));

struct Cella {
    const char* colonnaPratica;
    const char* valore;
    const char* titolo;
    const char* attesa;
};

class Celle : public Indice, public ::testing::WithParamInterface<Cella> {};

TEST_P(Celle, AreWrittenAsTheIndexShowsThem) {
    const Cella& c = GetParam();
    p.aggiungiPratica(900, "P", {{QString::fromLatin1(c.colonnaPratica), vb::Variant(QString::fromUtf8(c.valore))}});
    apri();
    EXPECT_EQ(cella(900, QString::fromLatin1(c.titolo)), QString::fromUtf8(c.attesa));
}

INSTANTIATE_TEST_SUITE_P(Valori, Celle,
                         ::testing::Values(Cella{"FormaGiuridica", "SR", "F.G.", "S.R.L."}, Cella{"FormaGiuridica", "SP", "F.G.", "S.P.A."},
                                           Cella{"FormaGiuridica", "SN", "F.G.", "S.N.C."},
                                           Cella{"FormaGiuridica", "ZC", "F.G.", "S.C.R.L."},
                                           Cella{"FormaGiuridica", "AS", "F.G.", "S. IN ACCOMANDITA SEMPLICE"},
                                           Cella{"FormaGiuridica", "ZM", "F.G.", "societa' in minuscolo"},
                                           Cella{"configurazione", "Studio.ini", "CONFIG", "STUDIO"},
                                           Cella{"configurazione", "zelvonew.ini", "CONFIG", "BASE"},
                                           Cella{"Riferimento_PV", "RM", "PRT.", ""}, Cella{"ImpresaSoggetto", "L'ALBERO", "MOD.", " I.P"}));

// The output's drive shows as the folder it stands for, whole; the state
// word names no letter.
TEST_F(Indice, TheDriveColumnShowsTheOutputFolderWhole) {
    const QString cartella = win::driveRoot(QLatin1Char('C'));
    ASSERT_FALSE(cartella.isEmpty());
    p.aggiungiPratica(900, "2", {{"Stato", vb::Variant(100)}, {"drive", vb::Variant(QStringLiteral("C"))}});
    p.aggiungiPratica(901, "2", {{"Stato", vb::Variant(100)}, {"drive", vb::Variant(QStringLiteral("Q"))}});
    win::setDrive(QLatin1Char('Q'), QString());
    apri();
    EXPECT_EQ(cella(900, "DRV"), cartella);
    EXPECT_EQ(cella(901, "DRV"), "") << "a letter that names no folder";
    EXPECT_EQ(cella(900, "STATO"), "da spedire");
    EXPECT_GE(grid().columnWidth(colonna("DRV") - grid().fixedCols()), QFontMetrics(grid().font()).horizontalAdvance(cartella))
        << "the folder whole";
}

// A filing's annotation shows whole in ANNOTAZIONI (the list scrolls
// sideways when it is wide).
TEST_F(Indice, TheAnnotationsColumnShowsTheNoteWhole) {
    // A note as long as the field holds, in wide letters: wider than any
    // spare width of the list.
    const QString nota = QString(100, QLatin1Char('W'));
    p.aggiungiPratica(900, "2", {{"Annotazioni", vb::Variant(nota)}});
    apri();
    EXPECT_EQ(cella(900, "ANNOTAZIONI"), nota);
    const QFontMetrics misura(grid().font());
    const int c = colonna("ANNOTAZIONI") - grid().fixedCols();
    EXPECT_GE(grid().columnWidth(c), misura.horizontalAdvance(nota)) << "the note whole";
    EXPECT_GE(grid().columnWidth(c), misura.horizontalAdvance(QStringLiteral("ANNOTAZIONI"))) << "the title whole";
    EXPECT_GT(grid().horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways to it";
}

TEST_F(Indice, AnImportedFilingIsMarked) {
    p.aggiungiPratica(900, "2", {{"produttore", "Gestionale esterno"}});
    p.aggiungiPratica(901, "2", {{"produttore", "   "}});
    apri();
    EXPECT_EQ(grid().textMatrix(riga(900), 0), "i");
    EXPECT_EQ(grid().textMatrix(riga(901), 0), "");
    EXPECT_EQ(indice().lblPraticheImportate(0).caption(), "i = pratica importata");
}

TEST_F(Indice, AnEmptyIndexSaysSoAndLeavesTheGrid) {
    p.esegui("DELETE FROM MODULI_X_PRATICHE; DELETE FROM PRATICHE");
    boxes->answer(ui::vbOK, "Non c'è nessuna pratica");
    apri();
    EXPECT_EQ(boxes->shown().last().request.title, "Attenzione");
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_FALSE(w->voce("mnuEsportaPratica").visible());
}

TEST_F(Indice, StatesAreRefreshedBeforeTheLoad) {
    int aggiornamenti = 0;
    puntiDiIngresso().aggiornaStatiPratiche = [&](bool tutte, long id) {
        if (tutte && id == 0) ++aggiornamenti;
        p.esegui("UPDATE PRATICHE SET Stato = 140 WHERE IDPratica = 5");
    };
    apri();
    EXPECT_EQ(aggiornamenti, 1);
    EXPECT_EQ(cella(5, "STATO"), "Spedita (Varnisol)") << "the rows carry the refreshed state";
}

// ---- Search -------------------------------------------------------------------

struct Ricerca {
    std::function<void(frm_1_Indice&)> compila;
    std::function<bool(long id)> attesa;  // which of the 300 filings are listed
};

class Ricerche : public Indice, public ::testing::WithParamInterface<Ricerca> {};

TEST_P(Ricerche, EachFilledFieldAddsItsCondition) {
    apri();
    GetParam().compila(indice());
    indice().Cmd(0).setValue(true);
    QList<long> attesi;
    for (long id = kPratiche; id >= 1; --id)
        if (GetParam().attesa(id)) attesi << id;
    EXPECT_EQ(ids(), attesi);
}

INSTANTIATE_TEST_SUITE_P(
    Campi, Ricerche,
    ::testing::Values(Ricerca{[](frm_1_Indice& f) { f.cmb1(1).setText("42"); }, [](long id) { return id == 42; }},
                      Ricerca{[](frm_1_Indice& f) { f.TxtCodZelvo->setText("COD001"); }, [](long id) { return id >= 100 && id <= 199; }},
                      Ricerca{[](frm_1_Indice& f) { f.txt(0).setText("IMPRESA 29"); },
                              [](long id) { return id == 29 || (id >= 290 && id <= 299); }},
                      Ricerca{[](frm_1_Indice& f) { f.txt(1).setText("00000000150"); }, [](long id) { return id == 150; }},
                      Ricerca{[](frm_1_Indice& f) { f.txt(5).setText("3"); }, [](long id) { return id % 10 == 3; }},
                      Ricerca{[](frm_1_Indice& f) { f.cmb(1).setBoundText("SN"); }, [](long id) { return id % 4 == 2; }},
                      Ricerca{[](frm_1_Indice& f) { f.cmb(2).setBoundText("MI"); }, [](long) { return false; }},
                      Ricerca{[](frm_1_Indice& f) { f.cmb1(2).setListIndex(0); }, [](long) { return false; }},
                      Ricerca{[](frm_1_Indice& f) { f.cmb1(3).setListIndex(4); }, [](long id) { return id % 6 == 2; }},
                      Ricerca{[](frm_1_Indice& f) { f.cmb1(3).setListIndex(10); }, [](long id) { return id % 6 == 4; }},
                      Ricerca{[](frm_1_Indice& f) { f.cmb1(3).setListIndex(8); }, [](long) { return false; }},
                      Ricerca{[](frm_1_Indice& f) {
                                  f.cmb1(3).setListIndex(3);
                                  f.txt(0).setText("IMPRESA 1");
                              },
                              [](long id) { return id % 6 == 0 && QString::number(id).startsWith('1'); }}));

TEST_F(Indice, TheBaseFormListShowsItsDescriptionAndSearchesByIt) {
    apri();
    const int voce = indice().cmb1(0).findText("INTERCALARE P");
    ASSERT_GE(voce, 0);
    EXPECT_LT(indice().cmb1(0).findText("RP"), 0) << "RP is left out of the list";
    indice().cmb1(0).setListIndex(voce);
    EXPECT_EQ(indice().lbl->caption(), "PERSONE CON CARICHE E QUALIFICHE");
    indice().Ricerca();
    EXPECT_EQ(grid().rows(), kPratiche / 4 + 1);
    for (long id : ids()) EXPECT_EQ(id % 4, 3);
}

TEST_F(Indice, ANameWithAnApostropheIsFound) {
    p.aggiungiPratica(900, "2", {{"ImpresaSoggetto", "L'ALBERO S.R.L."}, {"DataCreazione", vb::Variant(QDate(2022, 1, 1))}});
    apri();
    indice().txt(0).setText("L'ALB");
    indice().Ricerca();
    EXPECT_EQ(ids(), QList<long>{900});
}

TEST_F(Indice, TheYearFilterIsSavedAndAppliesAtOnce) {
    vb::setClock([] { return QDateTime(QDate(2022, 6, 1), QTime(10, 0)); });
    p.aggiungiPratica(900, "2");  // no creation date
    apri();
    EXPECT_TRUE(indice().optAnno(2).value()) << "the profile's year 0 is all years";
    indice().optAnno(1).setValue(true);
    EXPECT_EQ(p.chiave("Parametri Zelvo", "ANNO_MINIMO_PRATICHE"), "2022");
    for (long id : ids()) EXPECT_GE(2019 + id % 6, 2022) << id;
    EXPECT_FALSE(ids().contains(900));
    indice().optAnno(0).setValue(true);
    EXPECT_EQ(indice().TextAnnoMinimoPratiche->text(), "2022");
    indice().TextAnnoMinimoPratiche->setText("202");
    EXPECT_EQ(globali().cfgAnnoMinimoPratiche, 0) << "three digits count as all years";
    EXPECT_TRUE(ids().contains(900)) << "all years list the filings without a creation date too";
    EXPECT_EQ(grid().rows(), kPratiche + 2);
    indice().TextAnnoMinimoPratiche->setText("2024");
    EXPECT_EQ(p.chiave("Parametri Zelvo", "ANNO_MINIMO_PRATICHE"), "2024");
    for (long id : ids()) EXPECT_EQ(2019 + id % 6, 2024) << id;
    vb::setClock({});
}

TEST_F(Indice, AProfileYearSelectsItsOptionButTheFirstListIsWhole) {
    p.scriviChiave("Parametri Zelvo", "ANNO_MINIMO_PRATICHE", "2023");
    Configurazione::CaricaConfigurazione(globali().percorsoProgramma);
    apri();
    EXPECT_TRUE(indice().optAnno(0).value());
    EXPECT_EQ(indice().TextAnnoMinimoPratiche->text(), "2023");
    EXPECT_EQ(grid().rows(), kPratiche + 1);
}

TEST_F(Indice, CancellingTheSearchClearsTheFieldsAndShowsEverything) {
    p.scriviChiave("Parametri Zelvo", "ANNO_MINIMO_PRATICHE", "2023");
    Configurazione::CaricaConfigurazione(globali().percorsoProgramma);
    apri();
    indice().txt(0).setText("IMPRESA 1");
    indice().cmb1(3).setListIndex(1);
    indice().Ricerca();
    indice().Annulla->setValue(true);
    EXPECT_EQ(indice().txt(0).text(), "");
    EXPECT_EQ(indice().cmb1(3).listIndex(), -1);
    EXPECT_TRUE(indice().optAnno(2).value());
    EXPECT_EQ(p.chiave("Parametri Zelvo", "ANNO_MINIMO_PRATICHE"), "0");
    EXPECT_EQ(grid().rows(), kPratiche + 1);
}

TEST_F(Indice, TypedSearchTextIsFilteredAndCleanedOnLeaving) {
    apri();
    indice().show();
    uitest::focus(indice().txt(0).editor());
    uitest::type(indice().txt(0).editor(), "impresa 7");
    EXPECT_EQ(indice().txt(0).text(), "IMPRESA 7");
    uitest::focus(&indice().cmb1(1));
    uitest::type(&indice().cmb1(1), "1a2");
    EXPECT_EQ(indice().cmb1(1).text(), "12") << "the filing number takes digits only";
    boxes->answer(ui::vbOK, "VALORE INSERITO NON NUMERICO");
    indice().txt(4).setText("20x1");
    uitest::focus(indice().txt(4).editor());
    uitest::focus(indice().txt(5).editor());
    EXPECT_EQ(indice().txt(4).text(), "");
}

// ---- Columns ------------------------------------------------------------------

TEST_F(Indice, HiddenColumnsComeFromTheProfileAndGoBackToItWhenTheIndexCloses) {
    p.scriviChiave("Parametri Zelvo", "mnuColDRV", "0");
    Configurazione::CaricaConfigurazione(globali().percorsoProgramma);
    apri();
    EXPECT_EQ(grid().colWidth(colonna("DRV")), 0);
    EXPECT_FALSE(w->voce("mnuColDRV").checked());
    w->voce("mnuColDRV").click();
    const long drv = grid().colWidth(colonna("DRV"));
    EXPECT_GT(drv, 0) << "shown again";
    w->voce("mnuColDRV").click();
    w->voce("mnuColDRV").click();
    EXPECT_EQ(grid().colWidth(colonna("DRV")), drv) << "showing it again restores its width";
    const long larghezza = grid().colWidth(colonna("F.G."));
    w->voce("mnuColFG").click();
    EXPECT_EQ(grid().colWidth(colonna("F.G.")), 0);
    w->voce("mnuColFG").click();
    EXPECT_EQ(grid().colWidth(colonna("F.G.")), larghezza);
    w->voce("mnuColSTATO").click();
    indice().unload();
    EXPECT_EQ(p.chiave("Parametri Zelvo", "mnuColDRV"), "-1");
    EXPECT_EQ(p.chiave("Parametri Zelvo", "mnuColSTATO"), "0");
    EXPECT_EQ(w->idPraticaSelezionata, 0);
    EXPECT_FALSE(w->voce("mnuColonne").visible());
    w->voce("mnuIndice").click();
    ASSERT_NE(w->indiceAperto(), nullptr) << "the index opens again";
    EXPECT_EQ(grid().colWidth(colonna("STATO")), 0);
    EXPECT_GT(grid().colWidth(colonna("DRV")), 0);
    EXPECT_EQ(grid().rows(), kPratiche + 1);
}

// ---- Selection and opening --------------------------------------------------------

TEST_F(Indice, OpeningHandsTheSelectedFilingToTheWorkbench) {
    apri();
    indice().Salta_a_Riga(riga(42));
    EXPECT_EQ(w->idPraticaSelezionata, 42);
    indice().Cmd(1).setValue(true);
    EXPECT_EQ(aperte, QList<long>{42});
    EXPECT_EQ(globali().idPraticaCorrente, 42);
    EXPECT_EQ(globali().codicePraticaCorrente, "COD00042");
}

// At the size it opens with, where the main window has room, the grid lies
// inside the window and shows every column whole, the last one included.
TEST_F(Indice, AtItsOpeningSizeEveryColumnCanBeReached) {
    p.aggiungiPratica(900, "2", {{"Stato", vb::Variant(70)}, {"drive", vb::Variant(QStringLiteral("F"))}});
    apri();
    ui::FlexGrid& g = grid();
    QWidget* finestra = &indice();
    while (finestra->parentWidget() && !qobject_cast<QMdiSubWindow*>(finestra)) finestra = finestra->parentWidget();
    const QRect dove(g.mapTo(finestra, QPoint(0, 0)), g.size());
    EXPECT_LE(dove.right(), finestra->contentsRect().right()) << "the grid is not cut by its window";
    int ultima = -1;
    for (int c = 0; c < g.model()->columnCount(); ++c)
        if (!g.isColumnHidden(c) && g.columnWidth(c) > 0) ultima = c;
    ASSERT_GE(ultima, 0);
    EXPECT_LE(g.columnViewportPosition(ultima) + g.columnWidth(ultima), g.viewport()->width()) << "the last column is whole";
}

TEST_F(Indice, TheHeaderRowIsNoChoice) {
    apri();
    grid().setRow(0);
    boxes->answer(ui::vbOK, "È necessario selezionare almeno una pratica dalla griglia");
    indice().ApriPratica();
    EXPECT_TRUE(aperte.isEmpty());
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbOKOnly);
}

// The open workbench comes in front and stays there once the main window
// has the activation back from the box.
TEST_F(Indice, AnOpenWorkbenchIsNamedAndBroughtForward) {
    apri();
    globali().idPraticaCorrente = 17;
    ui::Form banco("frm_4_GruppoModelliPratiche");
    banco.setMdiChild(true);
    new ui::TextBox(banco.body());
    banco.show();
    uitest::focus(grid().viewport());
    ASSERT_EQ(w->activeForm(), &indice());
    indice().Salta_a_Riga(riga(42));
    ui::setMessageBoxService(std::make_shared<uitest::BoxesThatTakeActivation>(boxes));
    boxes->answer(ui::vbOK, "La pratica 17 è aperta.\rChiuderla per proseguire.");
    indice().ApriPratica();
    ui::setMessageBoxService(boxes);
    uitest::showActive(w);
    EXPECT_TRUE(aperte.isEmpty());
    EXPECT_EQ(ui::activeForm(), &banco);
    EXPECT_EQ(w->activeForm(), &banco);
    ASSERT_NE(w->area()->activeSubWindow(), nullptr);
    EXPECT_EQ(w->area()->activeSubWindow()->widget(), &banco);
    banco.unload();
}

struct Conformita {
    const char* modulo;
    const char* forma;
    bool conSoci;
    bool dia;
    const char* rifiuto;  // "" when the workbench opens
};

class Conformi : public Indice, public ::testing::WithParamInterface<Conformita> {};

TEST_P(Conformi, OnlyConformingFilingsOpen) {
    const Conformita& c = GetParam();
    p.aggiungiPratica(900, QString::fromLatin1(c.modulo), {{"FormaGiuridica", QString::fromLatin1(c.forma)}});
    if (c.conSoci)
        p.esegui("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase) VALUES (900, 3, 1, 'S', False)");
    apri();
    if (c.dia) {
        globali().componenteDIAPresente = true;
        globali().oggettoDIA = std::make_shared<prova::Componente>();
    }
    indice().Salta_a_Riga(riga(900));
    if (*c.rifiuto) boxes->answer(ui::vbOK, QString::fromUtf8(c.rifiuto));
    indice().ApriPratica();
    EXPECT_EQ(aperte, *c.rifiuto ? QList<long>{} : QList<long>{900});
    if (*c.rifiuto) {
        EXPECT_EQ(boxes->shown().last().request.title, "Zelvo Zodu");
        EXPECT_EQ(boxes->shown().last().request.prompt, QString::fromUtf8(c.rifiuto));
    }
}

const char* const kNonConforme = "Questa pratica non può più essere gestita, perché non conforme alle nuove specifiche ministeriali";
const char* const kNonConformePunto = "Questa pratica non può più essere gestita, perché non conforme alle nuove specifiche ministeriali.";

INSTANTIATE_TEST_SUITE_P(Regole, Conformi,
                         ::testing::Values(Conformita{"B", "SR", true, false, kNonConforme}, Conformita{"B", "SP", true, false, ""},
                                           Conformita{"B", "DI", false, false, kNonConforme}, Conformita{"B", "", false, false, kNonConforme},
                                           Conformita{"B", "SR", false, false, ""}, Conformita{"2", "DI", true, false, ""},
                                           Conformita{"B", "SR", true, true, kNonConformePunto},
                                           Conformita{"B", "DI", false, true, ""}));

class ModelliDIA : public Indice, public ::testing::WithParamInterface<long> {};

TEST_P(ModelliDIA, AFilingOfTheComponentsModelsGoesToItsOwnIndex) {
    const long scelta = GetParam();
    p.aggiungiPratica(900, "X");
    auto modello = std::make_shared<prova::Componente>();
    // The component's model "MODA" has the base form X.
    modello->addProperty("sigla", [](const com::Args&) { return vb::Variant("X"); });
    QStringList aperture;
    p.registra("zelvoDIA.clsDIA", [] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("ValModelloDIAP", [](com::Args& a) { return vb::Variant(a.at(0).toText() == "MODA" ? 1L : 2L); });
        c->addMethod("adeguaDB", [](com::Args&) { return vb::Variant(true); });
        return c;
    });
    p.registra("VazoDaz.Pratica", [] {
        auto c = std::make_shared<prova::Componente>();
        auto id = std::make_shared<long>(0);
        c->addMethod("Init", [id](com::Args& a) {
            *id = a.at(1).toLong();
            return vb::Variant();
        });
        c->addProperty("Id", [id](const com::Args&) { return vb::Variant(*id); });
        return c;
    });
    p.registra("VazoDaz.clsParametriCFGZelvo", [] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("leggiConfigurazioneZelvo", [](com::Args&) { return vb::Variant(); });
        for (const char* nome : {"IDPostazione", "Validazione"})
            c->addProperty(nome, [](const com::Args&) { return vb::Variant(); }, [](const vb::Variant&, const com::Args&) {});
        return c;
    });
    p.registra("zelvoDIA.cls_frm_1000_Indice", [&aperture, scelta] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("Init", [](com::Args&) { return vb::Variant(); });
        c->addMethod("OpenForm", [&aperture, scelta](com::Args& a) {
            aperture << a.at(3).toText() + "|" + a.at(8).toText();
            a[7] = vb::Variant(scelta);
            return vb::Variant();
        });
        return c;
    });
    apri();
    globali().componenteDIAPresente = true;
    auto dia = std::make_shared<prova::Componente>();
    dia->addProperty("Modelli", [modello](const com::Args& i) {
        return i.at(0).toLong() == 1 ? vb::Variant(std::static_pointer_cast<vb::Object>(modello)) : vb::Variant::nothing();
    });
    globali().oggettoDIA = dia;
    indice().Salta_a_Riga(riga(900));
    indice().ApriPratica();
    EXPECT_EQ(aperture, QStringList{"900|X"});
    EXPECT_EQ(aperte, scelta >= 1 ? QList<long>{scelta} : QList<long>{});
    EXPECT_EQ(grid().row(), 1) << "the index is searched again and its first row selected";
}

INSTANTIATE_TEST_SUITE_P(Scelte, ModelliDIA, ::testing::Values(0L, 55L));

TEST_F(Indice, ARightClickWithoutTheNetworkComponentOnlyTellsTheSelection) {
    apri();
    grid().setRow(riga(10));
    grid().onMouseUp(ui::vbRightButton, 0, 0, 0);
    EXPECT_EQ(w->idPraticaSelezionata, 10);
    EXPECT_TRUE(dialogs->popups().isEmpty());
    EXPECT_TRUE(w->voce("mnuEliminaPratica").visible());
    EXPECT_TRUE(w->voce("mnuEsportaPratica").visible());
    EXPECT_FALSE(w->voce("mnuEliminaAllPratiche").visible()) << "only in development mode";
}

TEST_F(Indice, TheLegendButtonsShowTheLegend) {
    int legende = 0;
    puntiDiIngresso().mostraLegendaStati = [&] { ++legende; };
    apri();
    indice().cmdLegenda(0).setValue(true);
    indice().cmdLegenda(1).setValue(true);
    EXPECT_EQ(legende, 2);
    EXPECT_EQ(indice().FileHelp(), "indice.htm");
}

// The strip "i = pratica importata", "Apri pratica", "Legenda stati" is there
// once above the grid and once below it, however often the index is loaded
// again: a search, its cancelling, the menu item once more.
TEST_F(Indice, RefreshingKeepsOneLegendStripAboveAndOneBelowTheGrid) {
    apri();
    auto strisce = [this] {
        QList<int> sopra, sotto;
        const int alto = grid().geometry().top(), basso = grid().geometry().bottom();
        for (QWidget* l : indice().findChildren<QWidget*>()) {
            auto* e = dynamic_cast<ui::Label*>(l);
            if (!e || !l->isVisible() || e->caption() != "i = pratica importata") continue;
            const int y = l->mapTo(grid().parentWidget(), QPoint(0, 0)).y();
            (y < alto ? sopra : sotto) << y;
            EXPECT_TRUE(y < alto || y > basso) << "never over the grid";
        }
        int legende = 0;
        for (ui::CommandButton* b : indice().findChildren<ui::CommandButton*>())
            if (b->isVisible() && b->caption() == "Legenda stati") ++legende;
        return std::tuple{sopra.size(), sotto.size(), legende};
    };
    EXPECT_EQ(strisce(), std::tuple(1, 1, 2));
    indice().txt(0).setText("IMPRESA 29");
    indice().Cmd(0).setValue(true);
    EXPECT_EQ(strisce(), std::tuple(1, 1, 2)) << "after a search";
    indice().Annulla->setValue(true);
    EXPECT_EQ(strisce(), std::tuple(1, 1, 2)) << "after its cancelling";
    w->voce("mnuIndice").click();
    QCoreApplication::processEvents();
    int indici = 0;
    for (QWidget* f : QApplication::allWidgets())
        if (f->objectName() == "frm_1_Indice" && f->isVisible()) ++indici;
    EXPECT_EQ(indici, 1) << "the menu item brings the index forward, it opens no second one";
    EXPECT_EQ(strisce(), std::tuple(1, 1, 2)) << "after the menu item";
}

TEST_F(Indice, TheSiblingEditionHasNoBaseFormColumn) {
    globali().nomeApplicazione = "Pirel Zodu";
    apri();
    EXPECT_EQ(grid().textMatrix(0, 2), "IMPRESA");
    EXPECT_EQ(grid().textMatrix(0, 6), "COD.PIREL");
    EXPECT_EQ(indice().colonnaStato, 7);
    EXPECT_FALSE(indice().cmb1(0).visible());
    EXPECT_EQ(cella(6, "STATO"), "in compilazione");
    const long larghezza = grid().colWidth(4);
    w->voce("mnuColPRT").click();
    EXPECT_EQ(grid().colWidth(4), 0) << "the protocol column is one place to the left";
    w->voce("mnuColPRT").click();
    EXPECT_EQ(grid().colWidth(4), larghezza);
}

}  // namespace
