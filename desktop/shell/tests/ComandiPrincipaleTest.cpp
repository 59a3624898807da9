// The main window's commands on a scratch program folder: deleting filings
// from the index, the registry exchange files with the merge window, the
// plug-ins of plugin.config, the handwritten-signatures sheet and the move
// of the registry archive.

#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "desktop/output/frm_7_ModelloFirme.h"
#include "desktop/shell/ComandiArchivi.h"
#include "desktop/shell/ComandiPratiche.h"
#include "desktop/shell/FoglioFirme.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/scambio/ScambioAnagrafiche.h"
#include "desktop/shell/frm_1_Indice.h"
#include "desktop/shell/scambio/frm_401_ImportAnagrafiche.h"
#include "desktop/shell/frm_82_SpostaAnagrafiche.h"
#include "desktop/shell/tests/FinestraPrincipaleDiProva.h"
#include "platform/ui/Printer.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "platform/win/Profili.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Drives the main window's menu items, and a few handlers and exchange functions directly, then
// reads the effect back through SQL, the files on disk and the scripted boxes and dialogs. The
// derived fixtures add what a group of commands needs: registry rows, an attached registry
// archive, a network component. Filings, components and plugin.config have to be in place before
// mostra(), because the window reads them as it loads. Answers to modal windows are queued before
// the click that opens them, and pending() at zero shows that they were used.
class ComandiPrincipale : public prova::FinestraPrincipaleDiProva {
protected:
    // Filings must be added before this call, since the index item is hidden while there are none.
    // If the item does not accept the click, the index is shown directly. The result is a
    // reference to the open index, and it must not be used after a command that closes it.
    frm_1_Indice& apriIndice() {
        mostra();
        if (!w->voce("mnuIndice").click()) w->indice().show(ui::vbModeless);
        QCoreApplication::processEvents();
        return *w->indiceAperto();
    }
    // The table's name is put into the text, because SQL takes no parameter there; the id is bound
    // to the question mark.
    int righe(const QString& tabella, long id) {
        return p.valore(QStringLiteral("SELECT Count(*) FROM %1 WHERE IDPratica = ?").arg(tabella), {vb::Variant(id)}).toInt();
    }
};

// ---- Deletions ---------------------------------------------------------------

TEST_F(ComandiPrincipale, DeletingTheSelectedFilingRemovesItsRowsOnly) {
    for (long id : {1, 2, 3}) p.aggiungiPratica(id, "2", {{"CodiceZelvo", vb::Variant(QStringLiteral("COD%1").arg(id))}});
    frm_1_Indice& indice = apriIndice();
    // Row 0 holds the headings and column 1 the filing's id. The row is searched for, so the test
    // does not depend on the order in which the grid lists the filings.
    int riga = -1;
    for (int r = 1; r < indice.Grid->rows(); ++r)
        if (indice.Grid->textMatrix(r, 1) == "2") riga = r;
    ASSERT_GT(riga, 0);
    indice.Salta_a_Riga(riga);
    // The focus decides what the command deletes: with the grid focused it is the filing, with a
    // filter box focused it is a character.
    uitest::focus(indice.Grid);
    boxes->answer(ui::vbNo, "Si vuole cancellare l'intera pratica 2?");
    w->voce("mnuEliminaPratica").click();
    EXPECT_EQ(righe("PRATICHE", 2), 1) << "No keeps the filing";
    boxes->answer(ui::vbYes, "Si vuole cancellare l'intera pratica 2?");
    w->voce("mnuEliminaPratica").click();
    EXPECT_EQ(righe("PRATICHE", 2), 0);
    EXPECT_EQ(righe("MODULI_X_PRATICHE", 2), 0);
    // Filings 1 and 3 are counted together, in both tables: one row for each makes 2. A deletion
    // that missed its condition on the id would show here.
    EXPECT_EQ(righe("PRATICHE", 1) + righe("PRATICHE", 3), 2);
    EXPECT_EQ(righe("MODULI_X_PRATICHE", 1) + righe("MODULI_X_PRATICHE", 3), 2);
    // Three rows are the headings and the two filings left.
    EXPECT_EQ(indice.Grid->rows(), 3) << "the grid is reloaded without the deleted filing";
}

// The last filing deleted: the index closes, so that "Apri pratica" cannot
// reach the filing gone.
TEST_F(ComandiPrincipale, DeletingTheLastFilingClosesTheIndex) {
    p.aggiungiPratica(1, "2");
    frm_1_Indice& indice = apriIndice();
    indice.Salta_a_Riga(1);
    uitest::focus(indice.Grid);
    boxes->answer(ui::vbYes, "Si vuole cancellare l'intera pratica 1?");
    w->voce("mnuEliminaPratica").click();
    EXPECT_EQ(righe("PRATICHE", 1), 0);
    // The index closed during the click, so the window is asked again and the reference indice is
    // left alone from here on.
    EXPECT_EQ(w->indiceAperto(), nullptr);
    EXPECT_EQ(boxes->pending(), 0);
}

// The menu item takes the Del key, so it must do the key's work in a text box. With ABCD and the
// caret at 2 the C goes, which leaves ABD and the caret still at 2; at 3, the end of the text,
// nothing changes. The filing must survive both clicks.
TEST_F(ComandiPrincipale, TheDelKeyInAFilterBoxDeletesTheCharacterAfterTheCaret) {
    p.aggiungiPratica(1, "2");
    frm_1_Indice& indice = apriIndice();
    indice.TxtCodZelvo->setText("ABCD");
    uitest::focus(indice.TxtCodZelvo->editor());
    indice.TxtCodZelvo->setSelStart(2);
    w->voce("mnuEliminaPratica").click();
    EXPECT_EQ(indice.TxtCodZelvo->text(), "ABD");
    EXPECT_EQ(indice.TxtCodZelvo->selStart(), 2);
    indice.TxtCodZelvo->setSelStart(3);
    w->voce("mnuEliminaPratica").click();
    EXPECT_EQ(indice.TxtCodZelvo->text(), "ABD") << "at the end nothing goes";
    EXPECT_EQ(righe("PRATICHE", 1), 1);
}

TEST_F(ComandiPrincipale, DeletingAllListedFilingsClosesTheIndexWhenNoneIsLeft) {
    for (long id : {1, 2}) p.aggiungiPratica(id, "2");
    globali().modoSviluppo = true;  // where the index shows the command
    apriIndice().Salta_a_Riga(1);
    // Two boxes follow each other, first the question and then the notice about the time it takes,
    // so the answers are queued in that order.
    boxes->answer(ui::vbYes, "Si vuole cancellare tutte le pratiche presenti?");
    boxes->answer(ui::vbOK, "L'operazione può richiedere alcuni minuti!");
    w->voce("mnuEliminaAllPratiche").click();
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE"), "0");
    EXPECT_EQ(p.valore("SELECT Count(*) FROM MODULI_X_PRATICHE"), "0");
    EXPECT_EQ(w->indiceAperto(), nullptr);
}

// ---- Registry exchange files ----------------------------------------------------

class Scambio : public ComandiPrincipale {
protected:
    void SetUp() override {
        ComandiPrincipale::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this check the
        // inserts below would run without the database they need.
        if (HasFatalFailure()) return;
        // The blank before VIA ROMA and the mixed case of Mario.Rossi are wanted: the export must
        // keep the blank, the import must trim it and leave the letters of the e-mail as they are.
        p.esegui("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome, dataNascita, viaResidenza, "
                 "indirizzo_email_nome) VALUES (1, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO', '1980-01-01', ' VIA ROMA', 'Mario.Rossi')");
        // No tax code here: the export has to leave the element out, and the import has to find
        // this person by name.
        p.esegui("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome) VALUES (2, NULL, 'BIANCHI', 'ANNA')");
        p.esegui("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale, numeroREA, dataVisura, "
                 "oggetto_Sociale) VALUES (7, '01234567890', 'ALFA SRL', False, 123, '2020-01-01', 'COMMERCIO')");
        mostra();
    }
    QString file(const QString& nome) { return p.percorso(nome); }
    // The merge window: choose a value column and press Ok, or a button for all.
    void decidi(int colonna) {
        // Queued for the next opening of the merge window, so two calls serve two matches in turn.
        // 0 presses the button that keeps the present data for all matches and 3 the one that
        // takes the file's for all. 1 and 2 pick the column of the present data or of the file's
        // for one match.
        dialogs->driveModal("frm_401_ImportAnagrafiche", [colonna](ui::Form& f) {
            auto& m = static_cast<frm_401_ImportAnagrafiche&>(f);
            if (colonna == 0) return m.cmdNessuno->click();
            if (colonna == 3) return m.cmdTutti->click();
            // The column makes the choice; the row only places the cell.
            m.gridScelta->setRow(3);
            m.gridScelta->setCol(colonna);
            m.cmdOK->click();
        });
    }
};

TEST_F(Scambio, ThePersonsFileHoldsEveryRowWithItsValuesAsWritten) {
    ScambioAnagrafiche::EsportaAnagrafiche(file("persone.xml"), ScambioAnagrafiche::kPersone);
    QFile f(file("persone.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read as Latin-1, the encoding the file declares in its first line.
    const QString testo = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(testo.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << testo.toStdString();
    // The time of the export changes from run to run, so its form is checked and not its value.
    EXPECT_TRUE(testo.contains(QRegularExpression(
        "<dataroot xmlns:od=\"urn:schemas-microsoft-com:officedata\" generated=\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\">")));
    // The date column gains a time of midnight, and the blank before VIA ROMA is still there.
    EXPECT_TRUE(testo.contains("<ANAGRAFICA_PERSONE_FISICHE><IDPersona>1</IDPersona><codiceFiscale>RSSMRA80A01H501U</codiceFiscale>"
                               "<cognome>ROSSI</cognome><nome>MARIO</nome><dataNascita>1980-01-01T00:00:00</dataNascita>"
                               "<viaResidenza> VIA ROMA</viaResidenza>"));
    // The row ends right after nome: columns that are Null produce no element at all, not an empty
    // one.
    EXPECT_TRUE(testo.contains("<ANAGRAFICA_PERSONE_FISICHE><IDPersona>2</IDPersona><cognome>BIANCHI</cognome><nome>ANNA</nome>"
                               "</ANAGRAFICA_PERSONE_FISICHE>"));
    ScambioAnagrafiche::EsportaAnagrafiche(file("imprese.xml"), ScambioAnagrafiche::kImprese);
    QFile g(file("imprese.xml"));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QString imprese = QString::fromLatin1(g.readAll());
    // A Boolean False is written as 0.
    EXPECT_TRUE(imprese.contains("<ImpresaIndividuale>0</ImpresaIndividuale>"));
    EXPECT_FALSE(imprese.contains("dataVisura")) << "the four private columns are never written";
    EXPECT_TRUE(imprese.contains("<oggetto_Sociale>COMMERCIO</oggetto_Sociale>"))
        << "the names are compared as spelled: the company's object, reported as oggetto_Sociale, is written";
}

TEST_F(Scambio, ExportThenImportAddsNewRowsAndLetsTheUserDecideEachMatch) {
    ScambioAnagrafiche::EsportaAnagrafiche(file("persone.xml"), ScambioAnagrafiche::kPersone);
    p.esegui("UPDATE ANAGRAFICA_PERSONE_FISICHE SET viaResidenza = 'VIA NUOVA' WHERE IDPersona = 1");
    // The house number is set after the export, so the file knows nothing of it. The tax code
    // becomes an empty text where the file has no element: the two must count as the same, or
    // Bianchi would be added a second time.
    p.esegui("UPDATE ANAGRAFICA_PERSONE_FISICHE SET nrCivicoResidenza = '9', codiceFiscale = '' WHERE IDPersona = 2");
    // A row with key 10 comes and goes. It shows later that a new key follows the highest one
    // present and not the highest one ever used.
    p.esegui("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome) VALUES (10, 'VERDI', 'LUCA')");
    p.esegui("DELETE FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = 10");
    // Rossi: keep the data present; Bianchi (no tax code, stored empty): take the file's.
    decidi(1);
    decidi(2);
    // Rossi counts as kept and Bianchi as updated, in the order of the two decisions queued above.
    boxes->answer(ui::vbOK, "Sono state aggiunte 0 persone, ne sono state aggiornate 1, ne sono state mantenute 1 e ne sono state scartate 0.");
    ScambioAnagrafiche::ImportaAnagrafiche(file("persone.xml"), ScambioAnagrafiche::kPersone);
    EXPECT_EQ(p.valore("SELECT viaResidenza FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = 1"), "VIA NUOVA");
    EXPECT_EQ(p.valore("SELECT nrCivicoResidenza FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = 2"), "9")
        << "columns the file lacks keep their values";

    // Into an empty registry every row is new, with a new key.
    p.esegui("DELETE FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = 1");
    // Bianchi stays in the registry, now under key 5, so the next run finds one match and one new
    // row, Rossi.
    p.esegui("UPDATE ANAGRAFICA_PERSONE_FISICHE SET IDPersona = 5 WHERE IDPersona = 2");
    decidi(3);
    boxes->answer(ui::vbOK, "Sono state aggiunte 1 persone, ne sono state aggiornate 1");
    ScambioAnagrafiche::ImportaAnagrafiche(file("persone.xml"), ScambioAnagrafiche::kPersone);
    // The highest key present is 5, so the new row gets 6; a counter that remembered the deleted
    // 10 would have given 11.
    EXPECT_EQ(p.valore("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE cognome = 'ROSSI'"), "6");
    EXPECT_EQ(p.valore("SELECT indirizzo_email_nome FROM ANAGRAFICA_PERSONE_FISICHE WHERE cognome = 'ROSSI'"), "Mario.Rossi")
        << "a new row keeps the e-mail's letter case";
    // The file holds the street with a blank in front; the import stores it trimmed.
    EXPECT_EQ(p.valore("SELECT viaResidenza FROM ANAGRAFICA_PERSONE_FISICHE WHERE cognome = 'ROSSI'"), "VIA ROMA");
    EXPECT_EQ(p.valore("SELECT Count(*) FROM ANAGRAFICA_PERSONE_FISICHE"), "2");
}

TEST_F(Scambio, CompaniesKeptForAllOpenNoFurtherWindow) {
    ScambioAnagrafiche::EsportaAnagrafiche(file("imprese.xml"), ScambioAnagrafiche::kImprese);
    // The file was written with 123. If the 999 is still there afterwards, the present data were
    // kept.
    p.esegui("UPDATE ANAGRAFICA_IMPRESE SET numeroREA = 999");
    decidi(0);
    boxes->answer(ui::vbOK, "Sono state aggiunte 0 imprese, ne sono state aggiornate 0, ne sono state mantenute 1");
    ScambioAnagrafiche::ImportaAnagrafiche(file("imprese.xml"), ScambioAnagrafiche::kImprese);
    EXPECT_EQ(p.valore("SELECT numeroREA FROM ANAGRAFICA_IMPRESE"), "999");
}

TEST_F(Scambio, AFileOfTheOtherKindOrMalformedIsRefusedAndAFailedRunWritesNothing) {
    ScambioAnagrafiche::EsportaAnagrafiche(file("imprese.xml"), ScambioAnagrafiche::kImprese);
    const QString prima = p.valore("SELECT Count(*) FROM ANAGRAFICA_PERSONE_FISICHE");
    // A companies file offered as a persons file fails the check of its form. Answering No ends
    // the run before any row is read into the registry.
    boxes->answer(ui::vbNo, "Il file XML non rispetta lo schema! Forzare l'importazione?");
    ScambioAnagrafiche::ImportaAnagrafiche(file("imprese.xml"), ScambioAnagrafiche::kPersone);
    EXPECT_EQ(p.valore("SELECT Count(*) FROM ANAGRAFICA_PERSONE_FISICHE"), prima);

    QFile rotto(file("rotto.xml"));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    // Neither the row nor the root element is closed, so this text is not well-formed XML.
    rotto.write("<dataroot><ANAGRAFICA_PERSONE_FISICHE><cognome>NUOVO</cognome>");
    rotto.close();
    boxes->answer(ui::vbNo, "Forzare l'importazione?");
    ScambioAnagrafiche::ImportaAnagrafiche(file("rotto.xml"), ScambioAnagrafiche::kPersone);

    // Forced, a bad date on the second row takes the first one back as well.
    QFile data(file("data.xml"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    // PRIMO can be stored and SECONDO cannot, because its date does not convert. The rows of a run
    // are written together or not at all, so the count afterwards must equal the one taken at the
    // beginning.
    data.write("<dataroot><ANAGRAFICA_PERSONE_FISICHE><cognome>PRIMO</cognome></ANAGRAFICA_PERSONE_FISICHE>"
               "<ANAGRAFICA_PERSONE_FISICHE><cognome>SECONDO</cognome><dataNascita>non una data</dataNascita>"
               "</ANAGRAFICA_PERSONE_FISICHE></dataroot>");
    data.close();
    boxes->answer(ui::vbOK, "Importazione fallita");
    ScambioAnagrafiche::ImportaAnagrafiche(file("data.xml"), ScambioAnagrafiche::kPersone);
    EXPECT_EQ(p.valore("SELECT Count(*) FROM ANAGRAFICA_PERSONE_FISICHE"), prima);
    EXPECT_EQ(boxes->pending(), 0);
}

// A file that fails its schema, forced, whose one large entity is used many
// times: the reading without schema is refused by the XML layer's expansion
// limit, so the run finds no rows, quickly, and the program goes on.
TEST_F(Scambio, AForcedFileOfExpandingEntitiesReadsNoRows) {
    // The file itself stays small: about 100 KB for the entity and 79 bytes for each of the 20000
    // rows, some 1.6 MB. Expanded, it would be 20000 times 102400 characters, about two thousand
    // million.
    QByteArray testo = "<!DOCTYPE dataroot [<!ENTITY e \"" + QByteArray(100 * 1024, 'x') + "\">]><dataroot>";
    for (int i = 0; i < 20000; ++i) testo += "<ANAGRAFICA_PERSONE_FISICHE><cognome>&e;</cognome></ANAGRAFICA_PERSONE_FISICHE>";
    testo += "</dataroot>";
    QFile f(file("entita.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
    f.close();
    const QString prima = p.valore("SELECT Count(*) FROM ANAGRAFICA_PERSONE_FISICHE");
    // The click asks three things in turn: the file, whether to force the import, and the OK for
    // the final count.
    dialogs->answerFile(file("entita.xml"));
    boxes->answer(ui::vbYes, "Forzare l'importazione?");
    boxes->answer(ui::vbOK, "Sono state aggiunte 0 persone");
    w->voce("mnuImportaAnagrafichePersone").click();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(p.valore("SELECT Count(*) FROM ANAGRAFICA_PERSONE_FISICHE"), prima);
}

TEST_F(Scambio, TheMergeWindowAsksForOneValueColumn) {
    dialogs->driveModal("frm_401_ImportAnagrafiche", [this](ui::Form& f) {
        auto& m = static_cast<frm_401_ImportAnagrafiche&>(f);
        EXPECT_EQ(m.gridScelta->rows(), 18);
        EXPECT_EQ(m.gridScelta->textMatrix(3, 0), "Cognome");
        EXPECT_EQ(m.gridScelta->textMatrix(3, 1), "ROSSI");
        EXPECT_EQ(m.gridScelta->textMatrix(17, 0), "Presso");
        // Nothing is selected yet, so Ok only complains and the window stays open for the next
        // attempt.
        boxes->answer(ui::vbOK, "Selezionare la colonna coi dati desiderati");
        m.cmdOK->click();
        // A selection from column 1 to column 2 covers both values, which is no decision either.
        m.gridScelta->setRow(1);
        m.gridScelta->setCol(1);
        m.gridScelta->setColSel(2);
        boxes->answer(ui::vbOK, "Selezionare solo una colonna");
        m.cmdOK->click();
        m.unload();
    });
    // The position in the two lists is the row in the grid: the text at 3 appears in row 3,
    // Cognome, and position 17 is the last row, Presso. Position 0 falls on the heading row.
    QStringList vecchio, nuovo;
    for (int i = 0; i < 18; ++i) {
        vecchio << (i == 3 ? "ROSSI" : "");
        nuovo << (i == 3 ? "ROSSI" : "");
    }
    EXPECT_EQ(frm_401_ImportAnagrafiche::OpenForm(ScambioAnagrafiche::kPersone, vecchio, nuovo), 0) << "the close box keeps all";
}

// ---- Plug-ins ------------------------------------------------------------------

TEST_F(ComandiPrincipale, APlugInOfPluginConfigIsListedCreatedAndCalled) {
    QFile config(p.percorso("plugin.config"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // Three cases in one file: a plug-in that works, one nested in a group whose component is not
    // registered, and one whose component has no Avvio method. They are listed in the order of the
    // document, nested or not.
    config.write("<plugins><plugin><nome>Primo</nome><activex>Prova</activex><classe>Uno</classe></plugin>"
                 "<gruppo><plugin><nome>Assente</nome><activex>Manca</activex><classe>Due</classe></plugin></gruppo>"
                 "<plugin><nome>Senza avvio</nome><activex>Prova</activex><classe>Muto</classe></plugin></plugins>");
    config.close();
    QStringList chiamate;
    p.registra("Prova.Uno", [&] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("Avvio", [&](com::Args& a) {
            chiamate << a.at(0).toText() << a.at(1).toText();
            return vb::Variant();
        });
        return c;
    });
    p.registra("Prova.Muto", [] { return std::make_shared<prova::Componente>(); });
    mostra();
    EXPECT_TRUE(w->voce("mnuSmart").visible());
    // The component that cannot be created is listed too: whether it exists is found out at the
    // click and not when the menu is built.
    ASSERT_EQ(w->mnuPlugin.count(), 3);
    EXPECT_EQ(w->mnuPlugin(0).caption(), "Primo");
    EXPECT_EQ(w->mnuPlugin(1).caption(), "Assente");
    w->mnuPlugin(0).click();
    ASSERT_EQ(chiamate.size(), 2);
    // Avvio receives two texts, the connection with the database's name in front and then the
    // program's folder.
    EXPECT_TRUE(chiamate[0].startsWith("database=" + globali().dbZelvo->name() + "; pwd=")) << chiamate[0].toStdString();
    EXPECT_EQ(chiamate[1], globali().percorsoProgramma);
    // The message names the component as the two elements activex and classe joined by a dot, the
    // same form under which it is looked up.
    boxes->answer(ui::vbOK, "Il componente Manca.Due, del plug-in Assente, non è installato correttamente.");
    w->mnuPlugin(1).click();
    boxes->answer(ui::vbOK, "Il componente Prova.Muto non è un plug-in di Zelvo Zodu.");
    w->mnuPlugin(2).click();
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(ComandiPrincipale, WithoutPluginConfigTheMenuIsHidden) {
    mostra();
    // The separator goes with the menu, so that no stray line is left.
    EXPECT_FALSE(w->voce("mnuSmart").visible());
    EXPECT_FALSE(w->voce("mnuFileSep1").visible());
}

// ---- Handwritten-signatures sheet ------------------------------------------------

TEST(FoglioFirme, PlacesAreNumberedAcrossSheets) {
    // A sheet has eight places: 8 signatories fit on one, the ninth needs a second.
    EXPECT_EQ(FoglioFirme::NumeroFogli(8), 1);
    EXPECT_EQ(FoglioFirme::NumeroFogli(9), 2);
    // The number printed is eight for each earlier sheet plus the number of the mark. On sheet 3
    // the mark @1 gives 2 x 8 + 1 = 17 and @2 gives 18.
    EXPECT_EQ(FoglioFirme::RigaDelFoglio("@1 firma @2", 3), "17 firma 18");
    // The same place may stand twice in one line, and both marks are filled.
    EXPECT_EQ(FoglioFirme::RigaDelFoglio("@3 e @3", 1), "3 e 3");
    EXPECT_EQ(FoglioFirme::RigaDelFoglio("@1 @2 @3", 2), "9 10 @3") << "a third place stays as written";
    EXPECT_TRUE(FoglioFirme::RigaDiTitolo("MODELLO FIRME @1"));
}

TEST_F(ComandiPrincipale, NineSignatoriesPrintTwoSheets) {
    mostra();
    QList<QStringList> fogli;
    // The observer receives the lines of each sheet as they are printed. It refers to a list local
    // to this test, so it is removed before the test ends.
    FoglioFirme::impostaOsservatoreFogli([&](int, const QStringList& righe) { fogli << righe; });
    ui::printer().setOutputFileName(p.percorso("firme.pdf"));
    dialogs->driveModal("frm_7_ModelloFirme", [](ui::Form& f) {
        auto& m = static_cast<frm_7_ModelloFirme&>(f);
        m.txtNumFirmatari->setText("9");
        m.Cmd->click();
    });
    // Without a viewer the box says where the two sheets are.
    win::setDocumentOpener("/nessun/visualizzatore");
    boxes->answer(ui::vbOK, "Il foglio firme autografe si trova nei file:\r" + p.percorso("FoglioFirmeAutografe-1.pdf") + "\r" +
                                p.percorso("FoglioFirmeAutografe-2.pdf") + "\r");
    w->voce("mnuMFI").click();
    win::setDocumentOpener(QString());
    FoglioFirme::impostaOsservatoreFogli({});
    ui::printer().setOutputFileName(QString());
    EXPECT_TRUE(QFile::exists(p.percorso("FoglioFirmeAutografe-2.pdf")));
    ASSERT_EQ(fogli.size(), 2);
    EXPECT_TRUE(fogli[0].join("\n").contains(" 1.  "));
    EXPECT_TRUE(fogli[1].join("\n").contains(" 9.  "));
    // The second sheet is numbered through to 16 although there are nine signatories: sheets are
    // printed with their eight places complete.
    EXPECT_TRUE(fogli[1].join("\n").contains(" 16.  "));
    EXPECT_FALSE(fogli[1].join("\n").contains("@"));
    EXPECT_TRUE(fogli[1].first().endsWith("     "));
    EXPECT_TRUE(QFile::exists(p.percorso("firme.pdf")));
}

// The missing template is named by the file of this machine it stands for.
TEST_F(ComandiPrincipale, AMissingTemplateIsNamedByItsPathAndNothingIsPrinted) {
    mostra();
    const QString modello = win::resolvePath(globali().percorsoProgramma + "\\lib\\MFI.Txt");
    // The template is set aside under another name and brought back further down, so that a later
    // use of the folder finds it again.
    if (QFile::exists(modello)) ASSERT_TRUE(QFile::rename(modello, modello + ".via"));
    int fogli = 0;
    FoglioFirme::impostaOsservatoreFogli([&](int, const QStringList&) { ++fogli; });
    dialogs->driveModal("frm_7_ModelloFirme", [](ui::Form& f) {
        auto& m = static_cast<frm_7_ModelloFirme&>(f);
        m.txtNumFirmatari->setText("3");
        m.Cmd->click();
    });
    // The fragment follows the program's text to the letter: no blank after the path, two before
    // the file name.
    boxes->answer(ui::vbOK, "Attenzione nel percorso " + modello + "non è stato trovato il file  MFI.txt");
    w->voce("mnuMFI").click();
    FoglioFirme::impostaOsservatoreFogli({});
    if (QFile::exists(modello + ".via")) QFile::rename(modello + ".via", modello);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(fogli, 0);
}

// ---- Registry archive ------------------------------------------------------------

class ArchivioAnagrafiche : public ComandiPrincipale {
protected:
    void SetUp() override {
        ComandiPrincipale::SetUp();
        // As in Scambio: without the base fixture's database there is nothing to attach the
        // archive to.
        if (HasFatalFailure()) return;
        // A split database: the registry tables in db\dbAnagrafiche.daf, attached.
        prova::costruisciDatabase(p.percorso("db/dbAnagrafiche.daf"),
                                  "CREATE TABLE ANAGRAFICA_PERSONE_FISICHE (IDPersona LONG PRIMARY KEY, cognome TEXT(25));"
                                  "CREATE TABLE ANAGRAFICA_IMPRESE (IDImpresa LONG PRIMARY KEY, Denominazione1 TEXT(65));"
                                  "INSERT INTO ANAGRAFICA_IMPRESE VALUES (1, 'ARCHIVIATA')",
                                  p.password());
        dao::DatabasePtr archivio = p.apri("db/dbAnagrafiche.daf");
        // From here on the main database reaches the two registry tables through links to the
        // archive, which can therefore be closed.
        ASSERT_TRUE(commonDB::CollegaTabelle(globali().dbZelvo, archivio, QString()));
        archivio->close();
        // The links were made after the database had been opened, so the path kept in globali()
        // has to be read again from them.
        globali().percorsoDBAnagrafiche = commonDB::LeggiPercorsoArchivioAnagrafiche(globali().dbZelvo);
        QDir().mkpath(p.percorso("altrove"));
    }
    // Reads through the main database, so it answers only if the link leads to a readable archive;
    // the presence of the file alone would not prove that. An archive without companies gives an
    // empty text.
    QString impresa() {
        auto rs = globali().dbZelvo->openRecordset("SELECT Denominazione1 FROM ANAGRAFICA_IMPRESE", dao::dbOpenSnapshot);
        return rs->eof() ? QString() : rs->value("Denominazione1").toText();
    }
};

TEST_F(ArchivioAnagrafiche, MovingTheArchiveAttachesItFromTheNewFolder) {
    const QString vecchio = globali().percorsoDBAnagrafiche;
    bool esito = false;
    // The outcome comes back through the third argument. It starts with the opposite of what is
    // expected, here and in the next test, so that a call that never sets it is noticed.
    ComandiArchivi::SpostaAnagrafica(vecchio, p.percorso("altrove"), esito);
    EXPECT_TRUE(esito);
    // The path is held in three places that must move together: the file on disk, the links in the
    // main database and globali().
    EXPECT_FALSE(QFile::exists(vecchio));
    EXPECT_EQ(commonDB::LeggiPercorsoArchivioAnagrafiche(globali().dbZelvo), p.percorso("altrove/dbAnagrafiche.daf"));
    EXPECT_EQ(globali().percorsoDBAnagrafiche, p.percorso("altrove/dbAnagrafiche.daf"));
    EXPECT_EQ(impresa(), "ARCHIVIATA");
}

TEST_F(ArchivioAnagrafiche, AFailedMoveLeavesTheProgramOnTheOldArchive) {
    const QString vecchio = globali().percorsoDBAnagrafiche;
    // A file of the same name already in the destination must stop the move, since it could be
    // another archive.
    QFile::copy(vecchio, p.percorso("altrove/dbAnagrafiche.daf"));
    bool esito = true;
    boxes->answer(ui::vbOK, "Esiste già un file Anagrafiche nel percorso che hai scelto");
    // The folder is given with a backslash at its end, which must not upset the check for the
    // existing file.
    ComandiArchivi::SpostaAnagrafica(vecchio, p.percorso("altrove") + "\\", esito);
    EXPECT_FALSE(esito);
    EXPECT_TRUE(QFile::exists(vecchio));
    EXPECT_EQ(commonDB::LeggiPercorsoArchivioAnagrafiche(globali().dbZelvo), vecchio);
    EXPECT_EQ(impresa(), "ARCHIVIATA");

    // A destination that cannot be written: the copy fails, nothing moves.
    esito = true;
    // After the failed copy the old links must still work: the archive in use is given up only
    // once the new one is there.
    ComandiArchivi::SpostaAnagrafica(vecchio, p.percorso("manca/ancora"), esito);
    EXPECT_FALSE(esito);
    EXPECT_EQ(commonDB::LeggiPercorsoArchivioAnagrafiche(globali().dbZelvo), vecchio);
    EXPECT_EQ(impresa(), "ARCHIVIATA");
}

TEST_F(ArchivioAnagrafiche, AttachingAnotherArchiveAcceptsOnlyARegistryArchive) {
    // One of the two registry tables is missing here, so it is a readable database but no registry
    // archive.
    prova::costruisciDatabase(p.percorso("altrove/altro.daf"), "CREATE TABLE ANAGRAFICA_PERSONE_FISICHE (IDPersona LONG)", p.password());
    mostra();
    boxes->answer(ui::vbYes, "Procedendo ci si connetterà");
    dialogs->answerFile(p.percorso("altrove/altro.daf"));
    boxes->answer(ui::vbOK, "non è un archivio valido");
    w->voce("mnunewconnection").click();

    // A copy of the archive in use has both tables and is accepted. The links and globali() must
    // then name the copy.
    QFile::copy(globali().percorsoDBAnagrafiche, p.percorso("altrove/copia.daf"));
    boxes->answer(ui::vbYes, "Procedendo ci si connetterà");
    dialogs->answerFile(p.percorso("altrove/copia.daf"));
    boxes->answer(ui::vbOK, "Base dati delle anagrafiche collegata con successo!");
    w->voce("mnunewconnection").click();
    EXPECT_EQ(globali().percorsoDBAnagrafiche, p.percorso("altrove/copia.daf"));
    EXPECT_EQ(commonDB::LeggiPercorsoArchivioAnagrafiche(globali().dbZelvo), p.percorso("altrove/copia.daf"));
    EXPECT_EQ(boxes->pending(), 0);
}

}  // namespace

namespace {

// ---- Every item acts -------------------------------------------------------------

TEST_F(ComandiPrincipale, EveryCommandOfTheMenuBarHasItsHandler) {
    mostra();
    QStringList senza;
    for (ui::Control* c : w->controls()) {
        auto* m = dynamic_cast<ui::Menu*>(c);
        // Passes over controls that are no menu items, menus that merely open a submenu,
        // separators, and the one item named here, which is excluded by name.
        if (!m || !m->items().isEmpty() || m->caption() == "-" || m->name() == "mnuDatiZelvoPlus") continue;
        // The names are collected first, so that a failure lists every item without a handler at
        // once.
        if (!m->onClick) senza << m->displayName();
    }
    EXPECT_TRUE(senza.isEmpty()) << senza.join(", ").toStdString();
}

// Commands that only tell why they cannot act: item, the message's text.
struct Avviso {
    const char* voce;
    const char* testo;
};

class AvvisiDeiComandi : public ComandiPrincipale, public ::testing::WithParamInterface<Avviso> {};

TEST_P(AvvisiDeiComandi, TheCommandTellsWhyAndDoesNothingElse) {
    mostra();
    ui::Menu& voce = w->voce(QString::fromLatin1(GetParam().voce));
    // Some of these items are hidden or disabled in the scratch folder's state, and click() would
    // then not reach the handler. They are switched on by force to get at its message.
    voce.setVisible(true);
    voce.setEnabled(true);
    boxes->answer(ui::vbOK, QString::fromUtf8(GetParam().testo));
    EXPECT_TRUE(voce.click());
    EXPECT_EQ(boxes->pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Voci, AvvisiDeiComandi,
    ::testing::Values(Avviso{"mnuEsportaPratica", "Non è stata selezionata nessuna pratica da esportare!"},
                      Avviso{"mnuDOC", "nella maschera (5) di configurazione non è stata compilata!"},
                      Avviso{"mnuFirma", "Programma per la firma digitale non disponibile!"},
                      Avviso{"mnuLogErrori", "Nessun File di Log da Visualizzare!"},
                      Avviso{"mnuImportaAnagraficheZelvo", "Plug-in per importazione anagrafiche da Zelvo non installato correttamente"}));

// The workbench closed keeps the filing's code but not its key: the check of
// the filing says there is no filing to check.
TEST_F(ComandiPrincipale, CheckingTheFilingAfterItsWorkbenchClosedSaysThereIsNone) {
    mostra();
    // A code without a key is the state a closed workbench leaves. A command that looked at the
    // code alone would try to check a filing that is no longer open.
    globali().codicePraticaCorrente = QStringLiteral("C17K2501");
    globali().idPraticaCorrente = 0;
    ui::Menu& voce = w->voce("mnuValidazionePratica");
    voce.setVisible(true);
    boxes->answer(ui::vbOK, "Nessuna pratica aperta da controllare.");
    EXPECT_TRUE(voce.click());
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().last().request.title, "Validazione Pratica");
    // globali() outlives the test, so the code must not stay behind for the next one.
    globali().codicePraticaCorrente.clear();
}

TEST_F(ComandiPrincipale, AMissingSigningApplicationSwitchesItsItemOff) {
    mostra();
    boxes->answer(ui::vbOK, "Programma per la firma digitale non disponibile!");
    // The handler is called directly, with the window as its argument, and it must switch off its
    // own item after the message.
    ComandiPratiche::mnuFirma_Click(*w);
    EXPECT_FALSE(w->voce("mnuFirma").enabled());
}

TEST_F(ComandiPrincipale, CancellingAFileDialogShowsNothing) {
    mostra();
    dialogs->cancelFile();
    w->voce("mnuApriU3X").click();
    dialogs->cancelFile();
    w->voce("mnuImportaAnagrafichePersone").click();
    // The number of requests is asserted before they are read by position. Cancelling must end the
    // command without a box, so no answer is queued.
    ASSERT_EQ(dialogs->fileRequests().size(), 2);
    EXPECT_EQ(dialogs->fileRequests()[0].title, "Apertura U3X");
    EXPECT_EQ(dialogs->fileRequests()[1].title, "Importazione anagrafiche persone");
    EXPECT_TRUE(boxes->shown().isEmpty());
}

TEST_F(ComandiPrincipale, ImmediateValidationFollowsTheTick) {
    mostra();
    // The starting state is read and not assumed: if the item was ticked, the click has to leave N
    // in globali(), otherwise S.
    const bool prima = w->voce("mnuValidazione").checked();
    w->voce("mnuValidazione").click();
    EXPECT_NE(w->voce("mnuValidazione").checked(), prima);
    EXPECT_EQ(globali().cfgValidazioneImmediata, prima ? "N" : "S");
}

TEST_F(ComandiPrincipale, TheRegistryPlugInGetsTheDatabaseAndTheProductWord) {
    QString parola;
    // Here the component is registered under its class identifier and not under a name, as the
    // menu item asks for it.
    p.registra("{88DAF0EF-0FF7-40FA-96E8-72A0FA538C31}", [&] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("ImportaAnagrafiche", [&](com::Args& a) {
            // The very handle the program uses is passed, not a second connection to the same
            // file.
            EXPECT_EQ(a.at(0).as<dao::Database>(), globali().dbZelvo);
            parola = a.at(1).toText();
            return vb::Variant();
        });
        return c;
    });
    mostra();
    w->voce("mnuImportaAnagraficheZelvo").click();
    EXPECT_EQ(parola, "Zelvo");
}

// ---- Network ------------------------------------------------------------------

class MenuRete : public ComandiPrincipale {
protected:
    void SetUp() override {
        ComandiPrincipale::SetUp();
        if (HasFatalFailure()) return;
        p.registra("Net.clsRete", [this] {
            auto c = std::make_shared<prova::Componente>();
            c->addMethod("Init", [this](com::Args&) {
                ++init;
                return vb::Variant();
            });
            c->addMethod("ElencaOperazioni", [](com::Args& a) {
                // The component answers through its argument: a list with one operation per line.
                // The window makes a menu item of each, so Blocca is item 0 and Sblocca item 1.
                a[0] = vb::Variant(QStringLiteral("Blocca\nSblocca"));
                return vb::Variant(true);
            });
            c->addMethod("ApriConfigurazione", [this](com::Args&) {
                ++configurazioni;
                // Plays the end of the program arriving while the component's window is still
                // open.
                if (fineDelProgramma) ConnessioneBaseDati::ChiudiBaseDati(false);
                return vb::Variant();
            });
            c->addMethod("EseguiOperazione", [this](com::Args& a) {
                // Notes the caption, the filing's id and whether the fourth argument was Null. For
                // Blocca on filing 4 the entry is Blocca|4|Null.
                operazioni << a.at(0).toText() + "|" + a.at(2).toText() + "|" + (a.at(3).isNull() ? "Null" : "?");
                return vb::Variant(a.at(0).toText() == "Blocca" ? QStringLiteral("Pratica bloccata") : QString());
            });
            return c;
        });
        // Comes last, since the window asks the component for its operations while it loads.
        mostra();
    }
    int init = 0;
    int configurazioni = 0;
    bool fineDelProgramma = false;
    QStringList operazioni;
};

// The program's end asked for while the component's window is open closes
// the database: the command stops there.
TEST_F(MenuRete, TheConfigurationStopsWhenTheProgramEndedMeanwhile) {
    win::writePrivateProfileString("Percorsi", "PATH_DB_ZELVO", globali().percorsoDB, globali().fileINI);
    fineDelProgramma = true;
    // The count so far is taken as the base, because showing the window may already have called
    // Init.
    const int prima = init;
    w->voce("mnuReteConfigurazione").click();
    EXPECT_EQ(configurazioni, 1);
    EXPECT_EQ(globali().dbZelvo, nullptr);
    // The command calls Init once before it opens the configuration. Another call afterwards would
    // hand over a database that has been closed, so the count must not rise further.
    EXPECT_EQ(init, prima + 1) << "no second Init";
}

TEST_F(MenuRete, AnOperationRunsByItsCaptionAndItsAnswerIsShown) {
    // The operation is meant for the filing selected in the main window, so its id has to arrive
    // in the call.
    w->idPraticaSelezionata = 4;
    boxes->answer(ui::vbOK, "Pratica bloccata");
    w->mnuFunzioniRete(0).click();
    w->mnuFunzioniRete(1).click();
    EXPECT_EQ(operazioni, (QStringList{"Blocca|4|Null", "Sblocca|4|Null"}));
    EXPECT_EQ(boxes->shown().size(), 1) << "an empty answer shows nothing";
}

// Two blocking windows are loaded, so two boxes appear in one click and the component is not
// opened. With both unloaded the same command goes through.
TEST_F(MenuRete, TheConfigurationIsRefusedOncePerBlockingWindow) {
    ui::Form banco(QStringLiteral("frm_4_GruppoModelliPratiche"));
    ui::Form nuova(QStringLiteral("frm_2_NuovaPratica"));
    banco.load();
    nuova.load();
    boxes->answer(ui::vbOK, "Non è possibile configurare la rete");
    boxes->answer(ui::vbOK, "Non è possibile configurare la rete");
    w->voce("mnuReteConfigurazione").click();
    EXPECT_EQ(configurazioni, 0);
    banco.unload();
    nuova.unload();
    // The component leaves the database where it is.
    win::writePrivateProfileString("Percorsi", "PATH_DB_ZELVO", globali().percorsoDB, globali().fileINI);
    w->voce("mnuReteConfigurazione").click();
    EXPECT_EQ(configurazioni, 1);
}

}  // namespace

namespace {

TEST_F(ArchivioAnagrafiche, TheMoveDialogMovesToTheClickedFolder) {
    QDir().mkpath(p.percorso("db/sotto"));
    // The dialog offers drives, so the database's folder is made one before the window opens. The
    // mapping belongs to the process and is undone after the click.
    win::setDrive('Z', p.percorso("db"));
    mostra();
    dialogs->driveModal("frm_82_SpostaAnagrafiche", [this](ui::Form& f) {
        auto& d = static_cast<frm_82_SpostaAnagrafiche&>(f);
        EXPECT_FALSE(d.cmdEsporta->isEnabled()) << "nothing chosen yet";
        EXPECT_TRUE(d.optLocale->value()) << "no network component: the drive mode";
        // Choosing the drive fills the list of folders, so the search for the subfolder has to
        // come after this loop.
        for (int i = 0; i < d.cmbDrive->listCount(); ++i)
            if (d.cmbDrive->list(i) == p.percorso("db")) d.cmbDrive->setListIndex(i);
        EXPECT_EQ(d.lblProgresso->caption(), "Selezionare la cartella in cui si vuole spostare l'Anagrafica.");
        int sotto = -1;
        for (int i = 0; i < d.lstCartelle->listCount(); ++i)
            if (d.lstCartelle->list(i).endsWith("sotto")) sotto = i;
        ASSERT_GE(sotto, 0);
        d.lstCartelle->setListIndex(sotto);
        EXPECT_TRUE(d.cmdEsporta->isEnabled());
        d.cmdEsporta->click();
        // After the move the same two buttons change their meaning: the first now checks the
        // archive and the second ends the dialog. The click on cmdAnnulla below therefore undoes
        // nothing.
        EXPECT_EQ(d.cmdEsporta->caption(), "&Verifica");
        EXPECT_EQ(d.cmdAnnulla->caption(), "&Fine");
        EXPECT_TRUE(d.lblAvviso->caption().startsWith("Anagrafica spostata in "));
        d.cmdAnnulla->click();
    });
    w->voce("mnumoveAnagrafica").click();
    win::setDrive('Z', QString());
    EXPECT_TRUE(QFile::exists(p.percorso("db/sotto/dbAnagrafiche.daf")));
    EXPECT_FALSE(QFile::exists(p.percorso("db/dbAnagrafiche.daf")));
    EXPECT_EQ(impresa(), "ARCHIVIATA");
}

TEST_F(ComandiPrincipale, TheSplitIsRefusedWithWindowsOpenAndANoLeavesTheDatabase) {
    p.aggiungiPratica(1, "2");
    frm_1_Indice& indice = apriIndice();
    // The open index alone is enough to refuse the split, and the question is not even asked. Once
    // it is unloaded, the command gets as far as asking.
    boxes->answer(ui::vbOK, "Chiudere le maschere aperte prima di effettuare la separazione!");
    ComandiArchivi::mnuSepara_Click(*w);
    indice.unload();
    boxes->answer(ui::vbNo, "Si vuole procedere?");
    ComandiArchivi::mnuSepara_Click(*w);
    boxes->answer(ui::vbNo, "Questa funzione riunisce gli archivi");
    ComandiArchivi::mnuRiunisci_Click();
    // After two answers of No the database must still be open, with no archive attached and the
    // filing in place.
    EXPECT_TRUE(globali().dbZelvo && globali().dbZelvo->isOpen());
    EXPECT_EQ(commonDB::LeggiPercorsoArchivioAnagrafiche(globali().dbZelvo), "");
    EXPECT_EQ(righe("PRATICHE", 1), 1);
}

}  // namespace

namespace {

TEST_F(ComandiPrincipale, TheSemiannualAndTestComponentsAreCalledAsTheirItemsSay) {
    QList<int> aperture;
    p.registra("RelazioniSemestrali.ClsImporta", [&] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("Init", [](com::Args&) { return vb::Variant(); });
        c->addMethod("OpenForm", [&](com::Args& a) {
            aperture << a.at(0).toInteger();
            // The component adds a filing only when called with 1. The two menu items pass 0 and
            // 1, so the index item can appear only after the second.
            if (a.at(0).toInteger() == 1) p.aggiungiPratica(1, "2");
            return vb::Variant();
        });
        return c;
    });
    dao::DatabasePtr restituito;
    p.registra("ZelvoTest.clsCampo", [&] {
        auto c = std::make_shared<prova::Componente>();
        c->addMethod("Init", [&](com::Args& a) {
            // One expression opens a second handle, keeps it in restituito and returns it through
            // the argument, so that the test can later compare the pointers.
            a[0] = vb::Variant(std::static_pointer_cast<vb::Object>(restituito = p.apri()));
            return vb::Variant();
        });
        return c;
    });
    mostra();
    EXPECT_FALSE(w->voce("mnuIndice").visible());
    w->voce("mnuImportaMassivo").click();
    EXPECT_FALSE(w->voce("mnuIndice").visible()) << "the import alone leaves the index item alone";
    w->voce("mnuGenImpMassivo").click();
    EXPECT_EQ(aperture, (QList<int>{0, 1}));
    EXPECT_TRUE(w->voce("mnuIndice").visible()) << "filings now exist";
    w->voce("mnuTest").click();
    EXPECT_EQ(globali().dbZelvo, restituito) << "the handle the test component hands back becomes the database";
}

}  // namespace

namespace {

// Two rows of one file with one identity: the second matches the first, and
// the merge window opens while nothing holds the database.
TEST_F(Scambio, ARowAddedEarlierInTheRunIsAMatchAndNoWriteWaitsOnTheWindow) {
    QFile doppio(file("doppio.xml"));
    ASSERT_TRUE(doppio.open(QIODevice::WriteOnly));
    // Both rows are Verdi Luca without a tax code, the first with a town and the second with a
    // street. The second must be recognised as the person the first has just added.
    doppio.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><dataroot generated=\"2024-01-01T10:00:00\">"
                 "<ANAGRAFICA_PERSONE_FISICHE><cognome>VERDI</cognome><nome>LUCA</nome><comuneResidenza>ROMA</comuneResidenza>"
                 "</ANAGRAFICA_PERSONE_FISICHE><ANAGRAFICA_PERSONE_FISICHE><cognome>VERDI</cognome><nome>LUCA</nome>"
                 "<viaResidenza>VIA PO</viaResidenza></ANAGRAFICA_PERSONE_FISICHE></dataroot>");
    doppio.close();
    dialogs->driveModal("frm_401_ImportAnagrafiche", [this](ui::Form& f) {
        auto& m = static_cast<frm_401_ImportAnagrafiche&>(f);
        EXPECT_EQ(m.gridScelta->textMatrix(3, 1), "VERDI") << "the row added by the run is shown as present";
        // Another workstation can write meanwhile.
        dao::WorkspacePtr altra = dao::dbEngine().createWorkspace("altra");
        dao::DatabasePtr db = altra->openDatabase(globali().dbZelvo->name(), p.password().isEmpty() ? QString() : ";pwd=" + p.password());
        // Zero means that the update met no error. If the import held a transaction open while the
        // window waits for the user, this write from another workspace would run into its lock.
        EXPECT_EQ(prova::errore([&] { db->execute("UPDATE ANAGRAFICA_IMPRESE SET numeroREA = 5", dao::dbFailOnError); }), 0);
        db->close();
        altra->close();
        m.gridScelta->setRow(2);
        m.gridScelta->setCol(2);
        m.cmdOK->click();
    });
    boxes->answer(ui::vbOK, "Sono state aggiunte 1 persone, ne sono state aggiornate 1, ne sono state mantenute 0");
    ScambioAnagrafiche::ImportaAnagrafiche(file("doppio.xml"), ScambioAnagrafiche::kPersone);
    EXPECT_EQ(p.valore("SELECT Count(*) FROM ANAGRAFICA_PERSONE_FISICHE WHERE cognome = 'VERDI'"), "1");
    // Taking the file's values for the second row adds VIA PO and does not erase ROMA, because
    // that row has no town.
    EXPECT_EQ(p.valore("SELECT comuneResidenza || '|' || viaResidenza FROM ANAGRAFICA_PERSONE_FISICHE WHERE cognome = 'VERDI'"),
              "ROMA|VIA PO");
    // The value written from the other workspace is still there after the import has finished.
    EXPECT_EQ(p.valore("SELECT numeroREA FROM ANAGRAFICA_IMPRESE"), "5");
}

}  // namespace

namespace {

class CompattazioneConPraticaAperta : public prova::FinestraPrincipaleDiProva {};

// With a filing's workbench open the compaction would take the database
// from under it: it waits, says so, and leaves the database file alone.
TEST_F(CompattazioneConPraticaAperta, WaitsUntilNoFilingIsOpen) {
    mostra();
    const QString db = globali().percorsoDB;
    ASSERT_TRUE(QFileInfo::exists(win::resolvePath(db))) << db.toStdString();
    // The time of the last change is taken before the command: a compaction would replace the file
    // and so alter it.
    const QDateTime prima = QFileInfo(win::resolvePath(db)).lastModified();
    ui::Form banco(QStringLiteral("frm_4_GruppoModelliPratiche"));
    banco.load();
    boxes->answer(ui::vbOK, QStringLiteral("Chiudere la pratica e ripetere il comando."));
    // The click itself succeeds: the item stays available and it is the command that declines,
    // with one box.
    ASSERT_TRUE(w->voce(QStringLiteral("mnuCompattazione")).click());
    EXPECT_EQ(boxes->shown().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(win::resolvePath(db) + QStringLiteral(".bak"))) << "no compaction ran";
    EXPECT_EQ(QFileInfo(win::resolvePath(db)).lastModified(), prima);
    banco.unload();
}

}  // namespace
