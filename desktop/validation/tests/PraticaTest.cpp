// A whole filing: the report file against the expected file, the snapshot
// rows of the validated panels, the filing's state after a valid and an
// invalid run, the questions and the viewer of an interactive run.

#include "desktop/validation/tests/Prove.h"

#include "core/common/Globali.h"

#include "desktop/validation/Frm_201_FileLog.h"
#include "desktop/validation/StatoPratica.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/MsgBox.h"
#include "platform/com/Oggetto.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QFile>

#include <functional>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace prova {
namespace {

// RS is the rule set of the S form and RO that of the O form. INTS and RP are the tables their
// elements read.
const QString S = QStringLiteral("S"), INTS = QStringLiteral("MODULO_INTS"), RS = QStringLiteral("RS"),
              RO = QStringLiteral("RO"), O = QStringLiteral("O"), RP = QStringLiteral("MODULO_RP");

// Filing 1 "PRATICA1" (SR): INT S form 1 as base form, XX form 3 without a
// rule set, RP form 5 with a document whose deed no form carries. Filing 2
// "PRATICA2" (SR): INT S form 2 and RP form 6, all in order.
class Pratica : public Fixture {
protected:
    // The inserts must follow Fixture::SetUp, which opens the database and begins the transaction
    // that TearDown rolls back. Made earlier, they would have no database to go to.
    void SetUp() override {
        Fixture::SetUp();
        // A fixed day makes the stamps predictable: the rows a run writes carry 20240615, which
        // the snapshot tests compare literally.
        vb::setClock([] { return QDateTime(QDate(2024, 6, 15), QTime(10, 30)); });
        // The base form is looked up under code "0" with its own letter as parent, the O form
        // under its letter with S as parent. No row is made for Z, so form 3 of filing 1 finds no
        // rule set.
        master(QStringLiteral("0"), S, RS);
        master(O, S, RO);
        // The panels of RS differ so that one run meets many cases: 1 and 2 carry action O, 21
        // carries V, and 20, 21 and 23 read columns that filing 1 fills. Panel 23 carries O here
        // but is forbidden by a stored panel state further down, so rule and state disagree on
        // purpose.
        regole({pannello(RS, S, 1, QStringLiteral("1 / ESTREMI"), QStringLiteral("O")),
                elemento(RS, S, 1, 10, INTS, QStringLiteral("Testo"), QStringLiteral("O")).conTitolo(QStringLiteral("Denominazione")),
                elemento(RS, S, 1, 20, INTS, QStringLiteral("Numero"), QStringLiteral("F")).conTitolo(QStringLiteral("Numero")),
                elemento(RS, S, 1, 30, INTS, QStringLiteral("Flag"), QStringLiteral("F")).conTitolo(QStringLiteral("Conferma")),
                pannello(RS, S, 2, QStringLiteral("2 / SEDE"), QStringLiteral("O")),
                elemento(RS, S, 2, 10, INTS, QStringLiteral("Testo2"), QStringLiteral("F")).conTitolo(QStringLiteral("Comune")),
                pannello(RS, S, 10, QStringLiteral("10 / ATTI DELL'IMPRESA")),
                elemento(RS, S, 10, 10, QStringLiteral("G_ATTI"), QStringLiteral("codiceAtto"), QStringLiteral("O"))
                    .conTitolo(QStringLiteral("Codice atto"))
                    .conControllo(QStringLiteral("CampoNumerico()")),
                elemento(RS, S, 10, 20, QStringLiteral("G_ATTI"), QStringLiteral("Descrizione"), QStringLiteral("O"))
                    .conTitolo(QStringLiteral("Descrizione atto")),
                pannello(RS, S, 20, QStringLiteral("20 / FACOLTATIVO")),
                elemento(RS, S, 20, 10, INTS, QStringLiteral("Testo3"), QStringLiteral("F")),
                pannello(RS, S, 21, QStringLiteral("21 / VIETATO"), QStringLiteral("V")).conControllo(QStringLiteral("CampoNumerico()")),
                elemento(RS, S, 21, 10, INTS, QStringLiteral("Testo3"), QStringLiteral("F")),
                pannello(RS, S, 22, QStringLiteral("22 / DA COMPILARE")),
                elemento(RS, S, 22, 10, INTS, QStringLiteral("Nota"), QStringLiteral("F")),
                pannello(RS, S, 23, QStringLiteral("23 / VIETATO DALLO STATO"), QStringLiteral("O")),
                elemento(RS, S, 23, 10, INTS, QStringLiteral("Numero"), QStringLiteral("F")),
                pannello(RO, O, 1, QStringLiteral("1 / DOCUMENTI"), QStringLiteral("O")),
                elemento(RO, O, 1, 10, RP, QStringLiteral("tipoDocumento"), QStringLiteral("O")).conTitolo(QStringLiteral("Tipo")),
                elemento(RO, O, 1, 20, RP, QStringLiteral("nomeFile"), QStringLiteral("F")).conTitolo(QStringLiteral("File"))});
        // Only panels 1, 10 and 21 of S get a code; 2, 20, 22 and 23 have none and cannot enter
        // the snapshot. Panel 21 is coded although it is forbidden, so its absence from the
        // snapshot can only come from the prohibition. CodY is written with two digits, while the
        // snapshot writes the bare number, as in @1.
        for (const char* y : {"01", "10", "21"})
            esegui(QStringLiteral("INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('S', ?, '010', 'X', 'X')"),
                   {QString::fromLatin1(y)});
        esegui(QStringLiteral("INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('O', '01', '010', 'X', 'X')"));
        esegui(QStringLiteral("INSERT INTO TABELLA_DOC (CODICE, DESCRIZIONE) VALUES ('98', 'ALTRO DOCUMENTO')"));

        pratica(1, QStringLiteral("PRATICA1"));
        // The form ids 1, 5 and 3 are what the tests look for in IDModulo. The second argument is
        // only the row's number within the filing.
        modulo(1, 1, S, 1, true, 7);
        modulo(1, 2, O, 5, false, 8);
        modulo(1, 3, QStringLiteral("Z"), 3, false, 9);
        // The ampersand in Testo has to come through the XML report. Testo2 is left out, so panel
        // 2, marked O, has nothing in it, and Testo3 puts data into panel 21, marked V.
        esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS, Testo, Numero, Flag, Testo3) VALUES (1, 'ROSSI & C', 12, True, 'VIETATO')"));
        esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_INTS, codiceAtto, Descrizione) VALUES (1, 1, '520', 'CESSIONE')"));
        // The second deed goes against both elements of panel 10: its code has a letter where the
        // rule names CampoNumerico(), and its description is null where the action is O.
        esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_INTS, codiceAtto, Descrizione) VALUES (2, 1, 'A19', NULL)"));
        documento(5, 1, QStringLiteral("U3T"), QString(), QStringLiteral("PRATICA1.U3T"));
        documento(5, 2, QStringLiteral("DIS"), QString(), QStringLiteral("PRATICA1.PDF"));
        // Deed 508 is not among the deeds stored above, 520 and A19. The name has a folder in
        // front because a run has to reduce it to cessione.pdf.
        documento(5, 3, QStringLiteral("98"), QStringLiteral("508"), QStringLiteral("C:\\DOCUMENTI\\cessione.pdf"));
        statoRiquadro(1, 1, S, 10, true);
        // Panel 22 is marked as one to fill in while its only column, Nota, stays null.
        statoRiquadro(1, 1, S, 22, true);
        // Here daCompilare is false and vietato is true: the panel is forbidden although Numero
        // holds 12.
        statoRiquadro(1, 1, S, 23, false, true);

        pratica(2, QStringLiteral("PRATICA2"));
        modulo(2, 1, S, 2, true, 1);
        modulo(2, 2, O, 6, false, 2);
        // Both O panels of S find data here. No panel states are stored for this filing, which the
        // test on making them relies on.
        esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS, Testo, Testo2, Numero) VALUES (2, 'VERDI SRL', 'ROMA', 7)"));
        documento(6, 1, QStringLiteral("U3T"), QString(), QStringLiteral("PRATICA2.U3T"));
    }
    void TearDown() override {
        // The clock goes back to an empty function, so that the fixed day does not reach the tests
        // that run afterwards in the same process.
        vb::setClock({});
        Fixture::TearDown();
    }

    // An empty deed code stores Null in both deed columns; any other code also stores a fixed
    // description, so the two are filled or missing together.
    void documento(long idModulo, long interno, const QString& tipo, const QString& atto, const QString& file) {
        esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, codiceAtto, descrizioneAtto, nomeFile) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {vb::Variant(idModulo), vb::Variant(interno), tipo, atto.isEmpty() ? vb::Variant::null() : vb::Variant(atto),
                atto.isEmpty() ? vb::Variant::null() : vb::Variant(QStringLiteral("TRASFERIMENTO QUOTE")), file});
    }

    // Each call makes a new object and initialises it from the database, so a second run in a test
    // does not go on with the object of the first.
    std::shared_ptr<newZelvoDll3::Pratica> filing(long id) {
        auto p = std::make_shared<newZelvoDll3::Pratica>();
        p->Init(handle(), vb::Variant(id));
        return p;
    }
    // Reads the stored column and not the filing object, so it tells what a run has really
    // written.
    int stato(long id) { return valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toInteger(); }

    // A run without windows that goes straight to ValidazionePratica. Tests that look at the
    // filing's state call PraticaValida instead.
    newZelvoDll3::EsitoPtr valida(long id) {
        return Validazione::ValidazionePratica(handle(), filing(id), programma->path(QStringLiteral("EsitiValidazione")), false,
                                               nullptr);
    }
};

// The expected files are written with a line per element; the report has none.
QByteArray senzaRientri(QByteArray testo) {
    // Carriage returns go first, because the pattern wants the line feed right after the closing
    // bracket. A tag, CR, LF, two blanks and the next tag end up as two adjoining tags.
    testo.replace("\r", "");
    // Only white space that begins with a line feed and lies between two tags is taken out; blanks
    // inside a text value stay and are compared.
    static const QRegularExpression trai(QStringLiteral(">\\n\\s*<"));
    // Latin-1 maps each byte to one character and back, so accented letters survive the trip
    // through QString.
    return QString::fromLatin1(testo).replace(trai, QStringLiteral("><")).trimmed().toLatin1();
}

TEST_F(Pratica, ReportFileIsWrittenAttributeByAttribute) {
    EXPECT_EQ(valida(1)->Esito(), newZelvoDll3::ERRORI);
    const QByteArray scritto = programma->readFile(QStringLiteral("EsitiValidazione/PRATICA1.xml"));
    QFile atteso(QStringLiteral(ATTESI_DIR "/PRATICA1.xml"));
    // An assertion, since there would be nothing to compare. The message prints the written
    // report, which shows what the expected file would have to hold.
    ASSERT_TRUE(atteso.open(QIODevice::ReadOnly)) << "expected file missing; written:\n" << scritto.toStdString();
    // Only the expected text loses its indentation, so a report that began to contain line breaks
    // would fail here.
    EXPECT_EQ(QString::fromLatin1(scritto), QString::fromLatin1(senzaRientri(atteso.readAll())));
    // The declaration must be the very first bytes: a byte order mark or a blank line in front
    // would fail.
    EXPECT_TRUE(scritto.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
}

TEST_F(Pratica, SnapshotRowsListTheCodedValidatedPanels) {
    // Form 99 does not belong to filing 1. The row stands for an earlier snapshot that the run has
    // to remove.
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_XML (IDPratica, IDModulo, Modulo, Riquadri, dataSalvataggio) VALUES (1, 99, 'S', "
                          "'@7', '20200101')"));
    valida(1);
    auto righe = db().openRecordset(QStringLiteral("SELECT IDModulo, Modulo, Riquadri, DataSalvataggio FROM RIQUADRI_X_XML WHERE "
                                                   "IDPratica = 1 ORDER BY IDModulo"),
                                    dao::dbOpenSnapshot);
    QStringList xml;
    for (; !righe->eof(); righe->moveNext())
        xml << righe->fields(0).value().toText() + QLatin1Char(' ') + righe->fields(1).value().toText() + QLatin1Char(' ') +
                   righe->fields(2).value().toText() + QLatin1Char(' ') + righe->fields(3).value().toText();
    // Form 3 has no rule set but still gets a row with an empty panel list, hence the two blanks
    // in its line. Form 1 lists @1@10: its other panels have no code, except 21, which is coded
    // but forbidden.
    EXPECT_EQ(xml, (QStringList{QStringLiteral("1 S @1@10 20240615"), QStringLiteral("3 Z  20240615"),
                                QStringLiteral("5 O @1 20240615")}))
        << "the forbidden panel 21 holds data and is not listed; the earlier row is gone";
    auto pannelli = db().openRecordset(QStringLiteral("SELECT IDRiquadroxPratica, Modulo, descrizioneRiquadro FROM RIQUADRI_X_PRATICA "
                                                      "WHERE IDPratica = 1 ORDER BY IDRiquadroxPratica"),
                                       dao::dbOpenSnapshot);
    QStringList base;
    for (; !pannelli->eof(); pannelli->moveNext())
        base << pannelli->fields(0).value().toText() + QLatin1Char(' ') + pannelli->fields(1).value().toText() + QLatin1Char(' ') +
                    pannelli->fields(2).value().toText();
    // This second table counts its rows from 0 and holds titles in place of codes. Only panels of
    // the base form appear; the document panel of form 5 does not.
    EXPECT_EQ(base, (QStringList{QStringLiteral("0 Intercalare S 1 / ESTREMI"),
                                 QStringLiteral("1 Intercalare S 10 / ATTI DELL'IMPRESA")}));
    // The stored nomeFile is C:\DOCUMENTI\cessione.pdf; the run leaves the name without its folder
    // in Val_nomefile.
    EXPECT_EQ(valore(QStringLiteral("SELECT Val_nomefile FROM MODULO_RP WHERE IDMODULO_RP = 5 AND IDInterno = 3")).toText(),
              QStringLiteral("cessione.pdf"));
}

// The data file lists the forms in the order of the snapshot rows: rows
// stored in another order are written again in the run's; rows of an
// earlier day, otherwise as the run writes them, keep their place and get
// the day.
TEST_F(Pratica, SnapshotRowsFollowTheRunsOrderAndGetTheDay) {
    // The rows already have the right panels and the right day, so their order, 5, 3, 1, is the
    // only thing left for the run to correct.
    for (const char* riga : {"5, 'O', '@1'", "3, 'Z', ''", "1, 'S', '@1@10'"})
        esegui(QStringLiteral("INSERT INTO RIQUADRI_X_XML (IDPratica, IDModulo, Modulo, Riquadri, dataSalvataggio) VALUES (1, %1, "
                              "'20240615')")
                   .arg(QLatin1String(riga)));
    // Joins the first three columns of each row with blanks, so a query must select at least
    // three. Both queries below put the row's own number first.
    auto righe = [&](const QString& sql) {
        QStringList lette;
        for (auto rs = db().openRecordset(sql, dao::dbOpenSnapshot); !rs->eof(); rs->moveNext())
            lette << rs->fields(0).value().toText() + QLatin1Char(' ') + rs->fields(1).value().toText() + QLatin1Char(' ') +
                         rs->fields(2).value().toText();
        return lette;
    };
    const QString xml = QStringLiteral("SELECT ID, IDModulo, DataSalvataggio FROM RIQUADRI_X_XML WHERE IDPratica = 1 ORDER BY ID");
    const QString pannelli = QStringLiteral("SELECT IDRiquadroxPratica, descrizioneRiquadro, DataSalvataggio FROM RIQUADRI_X_PRATICA "
                                            "WHERE IDPratica = 1 ORDER BY IDRiquadroxPratica");
    valida(1);
    const QStringList scritte = righe(xml);
    ASSERT_EQ(scritte.size(), 3);
    QStringList moduli;
    // The ID is cut off because its value is not known beforehand: a line such as "12 1 20240615"
    // becomes "1 20240615".
    for (const QString& r : scritte) moduli << r.section(QLatin1Char(' '), 1);
    // The run's order puts form 3 before form 5, although their order numbers in the filing are 9
    // and 8.
    EXPECT_EQ(moduli, (QStringList{QStringLiteral("1 20240615"), QStringLiteral("3 20240615"), QStringLiteral("5 20240615")}));
    const QStringList base = righe(pannelli);

    // Only the day is set back, in both tables, so the next run finds rows that differ from its
    // own in nothing else.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_XML SET dataSalvataggio = '20240614' WHERE IDPratica = 1"));
    esegui(QStringLiteral("UPDATE RIQUADRI_X_PRATICA SET dataSalvataggio = '20240614' WHERE IDPratica = 1"));
    valida(1);
    // These lines still contain the IDs, so equality shows that the rows were updated in place;
    // deleting and inserting them again would give new numbers.
    EXPECT_EQ(righe(xml), scritte);
    EXPECT_EQ(righe(pannelli), base);
}

TEST_F(Pratica, FailedRunKeepsTheEarlierReportAndSnapshot) {
    valida(2);
    // Kept as bytes, to be compared with the file after the failed run.
    const QByteArray prima = programma->readFile(QStringLiteral("EsitiValidazione/PRATICA2.xml"));
    // A report folder that does not exist: the save fails, nothing is replaced.
    const auto esito = Validazione::ValidazionePratica(handle(), filing(2), programma->path(QStringLiteral("Manca")), false, nullptr);
    // Filing 2 has no errors of its own, so this outcome comes from the failed save alone.
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI);
    EXPECT_EQ(programma->readFile(QStringLiteral("EsitiValidazione/PRATICA2.xml")), prima);
    // Two rows, one for each form of the filing, are left from the first run.
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM RIQUADRI_X_XML WHERE IDPratica = 2")).toLong(), 2);
}

// The summary's file names are written with the run's end; its walk reads
// them as they will be.
TEST_F(Pratica, TheSummarysWalkSeesTheFileNamesItRefreshes) {
    // Adds an element that reads Val_nomefile to the document panel, so the column the run
    // refreshes also appears as a field in the report.
    esegui(QStringLiteral("INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_Z, Tabella, nomeCampo, AzioneControllo, "
                          "Descrizione_Campo, orderKey) VALUES ('RO', 'O', 1, 30, 'MODULO_RP', 'Val_nomefile', 'O', 'Nome', 30)"));
    // A stale name in one document; the other two documents have none yet. A report that read the
    // stored column would show vecchio.pdf or nothing.
    esegui(QStringLiteral("UPDATE MODULO_RP SET Val_nomefile = 'vecchio.pdf' WHERE IDMODULO_RP = 5 AND IDInterno = 3"));
    valida(1);
    const QString rapporto = QString::fromLatin1(programma->readFile(QStringLiteral("EsitiValidazione/PRATICA1.xml")));
    // The names are escaped because their dot would otherwise match any character. The pattern
    // lets other attributes follow nome but wants the whole text of the field to be the name.
    for (const char* nome : {"PRATICA1.U3T", "PRATICA1.PDF", "cessione.pdf"})
        EXPECT_TRUE(rapporto.contains(QRegularExpression(QStringLiteral("nome=\"val_nomefile\"[^>]*>") +
                                                         QRegularExpression::escape(QLatin1String(nome)) + QStringLiteral("</campo>"))))
            << nome << " in\n" << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QStringLiteral("vecchio.pdf")));
    // The same three names must also be in the table, so the report and the database agree after
    // the run.
    auto nomi = db().openRecordset(QStringLiteral("SELECT Val_nomefile FROM MODULO_RP WHERE IDMODULO_RP = 5 ORDER BY IDInterno"),
                                   dao::dbOpenSnapshot);
    QStringList scritti;
    for (; !nomi->eof(); nomi->moveNext()) scritti << nomi->fields(0).value().toText();
    EXPECT_EQ(scritti, (QStringList{QStringLiteral("PRATICA1.U3T"), QStringLiteral("PRATICA1.PDF"), QStringLiteral("cessione.pdf")}));
}

// The run's end is one write: when its last part (the state) fails, the
// summary's file names, the snapshot rows and the state stay as they were;
// the user is told the error, then the outcome.
TEST_F(Pratica, AFailedEndKeepsTheStateTheSnapshotAndTheFileNames) {
    // On a server the writes go with the commit, which here is the test's own
    // enclosing transaction's: refused there, they would all be undone.
    if (support::serverMode()) GTEST_SKIP() << "the fixture's transaction encloses the run's";
    // The squaring's own state (15, the shares' sum checked) is kept as it is.
    esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 15 WHERE IDPratica = 2"));
    // A row for a form the filing does not have: a finished run would replace it, so finding it
    // unchanged shows that the snapshot was undone too.
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_XML (IDPratica, IDModulo, Modulo, Riquadri, dataSalvataggio) VALUES (2, 99, 'S', "
                          "'@7', '20200101')"));
    // A workstation's name longer than its column: the state's write is refused.
    const QString postazione = globali().idPostazione;
    // Sixty letters for a column that is shorter. The setting is global, so it is put back right
    // after the run, before an assertion can leave the test.
    globali().idPostazione = QString(60, QLatin1Char('P'));
    boxes->answer(ui::vbOK, QStringLiteral("Errore "));
    boxes->answer(ui::vbNo, QStringLiteral("Sono stati riscontrati errori.\r\nVisualizzare il rapporto di validazione?"));
    bool procedi = true;
    // With both flags true the run shows messages and asks before opening the report. The question
    // speaks of errors although filing 2 has none, because the failed end counts as one.
    EXPECT_FALSE(Validazione::PraticaValida(filing(2), true, procedi, true));
    globali().idPostazione = postazione;
    EXPECT_FALSE(procedi);
    // Asserted, since the next line takes the first box and needs one to be there.
    ASSERT_EQ(boxes->shown().size(), 2);
    EXPECT_EQ(boxes->shown().front().request.title, QStringLiteral("ValidazionePratica"));
    EXPECT_EQ(stato(2), 15);
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM RIQUADRI_X_XML WHERE IDPratica = 2")).toLong(), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT Riquadri FROM RIQUADRI_X_XML WHERE IDPratica = 2")).toText(), QStringLiteral("@7"));
    // The run would have put PRATICA2.U3T here. Null shows that the file names went back together
    // with the state.
    EXPECT_TRUE(valore(QStringLiteral("SELECT Val_nomefile FROM MODULO_RP WHERE IDMODULO_RP = 6")).isNull());
}

// A filing with no forms is told by its own number, whatever filing the
// workbench has open.
TEST_F(Pratica, AFilingWithoutFormsIsToldByItsOwnNumber) {
    pratica(3, QStringLiteral("PRATICA3"));
    // Filing 1 is made the current one, so a title taken from the global would read 1 and not 3.
    globali().idPraticaCorrente = 1;
    boxes->answer(ui::vbOK, QStringLiteral("Pratica non memorizzata nel DataBase Zelvo"));
    const auto esito =
        Validazione::ValidazionePratica(handle(), filing(3), programma->path(QStringLiteral("EsitiValidazione")), true, nullptr);
    // Having no forms is not an error for the caller: the outcome is OK although nothing was
    // judged and no report exists.
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().back().request.title, QStringLiteral("Validazione pratica 3 "));
    EXPECT_FALSE(QFile::exists(programma->path(QStringLiteral("EsitiValidazione/PRATICA3.xml")))) << "no report";
}

TEST_F(Pratica, StateAfterAValidAndAnInvalidSilentRun) {
    // The flag starts as true, so the false after filing 1 must have been written by the run.
    bool procedi = true;
    EXPECT_FALSE(Validazione::PraticaValida(filing(1), true, procedi, false));
    EXPECT_FALSE(procedi);
    // 30 is the state stored after a run with errors, 40 the one after a valid run.
    EXPECT_EQ(stato(1), 30);
    procedi = true;
    EXPECT_TRUE(Validazione::PraticaValida(filing(2), true, procedi, false));
    EXPECT_TRUE(procedi);
    EXPECT_EQ(stato(2), 40);
    // PROVA is the workstation name that Fixture::SetUp puts in the globals; it is stored along
    // with the state.
    EXPECT_EQ(valore(QStringLiteral("SELECT IDPostazione FROM PRATICHE WHERE IDPratica = 2")).toText(), QStringLiteral("PROVA"));
    EXPECT_TRUE(dialogs->modalForms().isEmpty()) << "a silent run opens no window";
}

// A notice a silent run gives (a fault of the rule set) waits until the
// run's transaction is over: when it shows, the report is written and the
// filing's state too (the state's write is the run's last).
class AvvisoDopoLaPassata : public ui::MessageBoxService {
public:
    // Wraps another service and shares its ownership, so boxes can still give the prepared
    // answers.
    AvvisoDopoLaPassata(std::shared_ptr<ui::MessageBoxService> altri, QString rapporto)
        : altri_(std::move(altri)), rapporto_(std::move(rapporto)) {}
    // Looks at the world before passing the request on, so what it records is the situation at the
    // moment the notice appears. Requests with other texts are passed on without being counted.
    int show(const ui::MessageBoxRequest& r) override {
        if (r.prompt.contains(QStringLiteral("operatore '|'"))) {
            ++avvisi;
            rapportoScritto = QFile::exists(rapporto_);
            if (alloAvviso) alloAvviso();
        }
        return altri_->show(r);
    }
    int avvisi = 0;
    bool rapportoScritto = false;
    // Optional probe, run while the notice is being shown; the test uses it to read the state at
    // that moment.
    std::function<void()> alloAvviso;

private:
    std::shared_ptr<ui::MessageBoxService> altri_;
    QString rapporto_;
};

TEST_F(Pratica, ANoticeOfASilentRunWaitsForItsTransactionToEnd) {
    // The bar between the two references in Descrizione_Sottoriquadro is the operator the notice
    // complains of. The rule sits in panel 2 of S, which filing 2 fills.
    esegui(QStringLiteral("INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_Z, Tabella, nomeCampo, AzioneControllo, "
                          "AzioneC, Descrizione_Campo, Descrizione_Sottoriquadro, orderKey) VALUES ('RS', 'S', 2, 20, 'MODULO_INTS', "
                          "Null, 'S', 'S*2*30', 'Sottoriquadro', 'O*S*2*10*X|O*S*2*10*Y', 2)"));
    const QString rapporto = programma->path(QStringLiteral("EsitiValidazione/PRATICA2.xml"));
    // With any older file gone, a report found during the notice must come from this run.
    QFile::remove(rapporto);
    auto avviso = std::make_shared<AvvisoDopoLaPassata>(boxes, rapporto);
    ui::setMessageBoxService(avviso);
    boxes->answer(ui::vbOK, QStringLiteral("E' stato inserito un operatore '|' non ammissibile nel controllo sottoriquadro!"));
    const int prima = stato(2);
    int statoAlloAvviso = 0;
    // The lambda holds references to locals of the test; boxes is put back right after the run, so
    // no later message reaches it.
    avviso->alloAvviso = [&] { statoAlloAvviso = stato(2); };
    bool procedi = true;
    Validazione::PraticaValida(filing(2), true, procedi, false);
    ui::setMessageBoxService(boxes);
    EXPECT_EQ(avviso->avvisi, 1);
    EXPECT_TRUE(avviso->rapportoScritto);
    // Both state checks are needed: this one shows that the run changed the state, the next that
    // the change was already readable when the notice came. Without this one, a run that never
    // wrote the state would pass.
    EXPECT_NE(stato(2), prima);
    EXPECT_EQ(statoAlloAvviso, stato(2));
}

TEST_F(Pratica, InteractiveRunAsksAndShowsTheReport) {
    bool procedi = true;
    // Answering No ends the run without a viewer, yet the filing is valid and procedi stays true.
    boxes->answer(ui::vbNo, QStringLiteral("Non sono stati riscontrati errori.\r\nVisualizzare il rapporto di validazione?"));
    EXPECT_TRUE(Validazione::PraticaValida(filing(2), true, procedi, true));
    EXPECT_TRUE(procedi);
    EXPECT_TRUE(dialogs->modalForms().isEmpty());

    // The form without rules is told by the report and, to the user, by the
    // look-up of its rule set.
    boxes->answer(ui::vbOK, QStringLiteral("Errore: Il codice di controllo per il modulo Z di tipo 0 figlio del modulo S non esiste!"));
    boxes->answer(ui::vbYes, QStringLiteral("Sono stati riscontrati errori."));
    // The handler is set before the run because the viewer is modal: PraticaValida does not return
    // until the window is closed from inside this function.
    dialogs->driveModal(QStringLiteral("Frm_201_FileLog"), [](ui::Form& f) {
        auto& v = static_cast<Frm_201_FileLog&>(f);
        EXPECT_FALSE(v.cmdAvanti->isVisible()) << "no way on with errors";
        EXPECT_EQ(v.caption(), QStringLiteral("Rapporto di validazione della pratica PRATICA1"));
        // Setting a command button's value to true acts as a click, as in Visual Basic, and closes
        // the viewer.
        v.cmdChiudi->setValue(true);
    });
    EXPECT_FALSE(Validazione::PraticaValida(filing(1), true, procedi, true));
    EXPECT_FALSE(procedi);
    // The run leaves the code of the filing it validated in the globals.
    EXPECT_EQ(globali().codicePraticaCorrente, QStringLiteral("PRATICA1"));
}

TEST_F(Pratica, MessagesWithoutQuestionOpenTheViewerAtOnce) {
    bool procedi = true;
    // The second argument of PraticaValida is false below, so no question comes first and no
    // answer is prepared in boxes.
    dialogs->driveModal(QStringLiteral("Frm_201_FileLog"), [](ui::Form& f) {
        auto& v = static_cast<Frm_201_FileLog&>(f);
        EXPECT_TRUE(v.cmdAvanti->isVisible());
        EXPECT_FALSE(v.cmdAltroFile->isVisible()) << "a correct filing has the full report only";
        // Going on from the viewer, and not closing it, is what leaves procedi true here.
        v.cmdAvanti->setValue(true);
    });
    EXPECT_TRUE(Validazione::PraticaValida(filing(2), false, procedi, true));
    EXPECT_TRUE(procedi);
}

TEST_F(Pratica, RefusedStateIsShownOnlyWhenMessagesAre) {
    // Filing 77 does not exist. The first call is silent and no answer is prepared for it; the
    // second, with messages on, gives the box.
    StatoPratica::aggiornaStatoPratica(40, 77, false);
    boxes->answer(ui::vbOK, QStringLiteral("Pratica non esistente"));
    StatoPratica::aggiornaStatoPratica(40, 77, true);
}

// A form instance without panel states gets them from its rule set before
// its panels are judged, once.
TEST_F(Pratica, PanelStatesAreMadeForAFormThatHasNone) {
    const QString conta = QStringLiteral("SELECT Count(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = 2 AND IDModulo = 2 AND CodiceModulo = 'S'");
    // The test means something only if no states exist yet, so it stops here when the fixture
    // already made some.
    ASSERT_EQ(valore(conta).toLong(), 0);
    // The context is a named local, so it lives through both reads.
    Validazione::Contesto c(handle(), 2, true, false);
    const ListaRiquadri lista = Validazione::LeggiRiquadriModulo(2, 2, S);
    const long righe = valore(conta).toLong();
    EXPECT_GT(righe, 0);
    // The returned list must match the rows just stored, one entry for each, so the caller judges
    // the same panels that a later read will find.
    EXPECT_EQ(static_cast<long>(lista.size()), righe);
    Validazione::LeggiRiquadriModulo(2, 2, S);
    EXPECT_EQ(valore(conta).toLong(), righe) << "an existing list is read, not made again";
}

// The help window holds the filing as an automation object of its own kind:
// the filing is read again by its Id and validated; an object without one is
// refused before anything is written.
TEST_F(Pratica, FilingHeldAsAnAutomationObjectIsValidatedByItsId) {
    // An object whose only property is Id. The getter captures this and reads the field at each
    // call, so changing id later changes what the validation sees.
    struct Oggetto : com::DispatchObject {
        long id = 2;
        Oggetto() { addProperty(QStringLiteral("Id"), [this](const com::Args&) { return vb::Variant(id); }); }
    };
    auto oggetto = std::make_shared<Oggetto>();
    const com::ObjectPtr esito =
        Validazione::ValidazioneOggettoPratica(handle(), oggetto, programma->path(QStringLiteral("EsitiValidazione")), false);
    ASSERT_NE(esito, nullptr);
    EXPECT_EQ(esito->get(QStringLiteral("Esito")).toLong(), newZelvoDll3::OK);
    EXPECT_TRUE(programma->readFile(QStringLiteral("EsitiValidazione/PRATICA2.xml")).contains("codice_zelvo=\"PRATICA2\""));
    EXPECT_NE(stato(2), 40) << "the validated state is PraticaValida's to set";

    // A filing of the program's own class goes through the same entry and gives its own outcome,
    // here the errors of filing 1.
    EXPECT_EQ(Validazione::ValidazioneOggettoPratica(handle(), filing(1), programma->path(QStringLiteral("EsitiValidazione")),
                                                     false)
                  ->get(QStringLiteral("Esito"))
                  .toLong(),
              newZelvoDll3::ERRORI);
    // The object from the successful call is used again with id 0, which counts as having no Id.
    oggetto->id = 0;
    EXPECT_THROW(Validazione::ValidazioneOggettoPratica(handle(), oggetto, programma->path(QStringLiteral("EsitiValidazione")), false),
                 vb::Errore);
}

TEST_F(Pratica, FilingWithoutFormsIsNotValidatedAtAll) {
    pratica(9, QStringLiteral("VUOTA009"));
    EXPECT_EQ(valida(9)->Esito(), newZelvoDll3::OK);
    // An empty read stands for the missing file: the run ends before a report is written.
    EXPECT_TRUE(programma->readFile(QStringLiteral("EsitiValidazione/VUOTA009.xml")).isEmpty());
}

}  // namespace
}  // namespace prova
