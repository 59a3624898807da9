// The summary of documents of an output: the load with its stamps and its
// rebuild, the summary file and its listing, and a form's first row.

#include "desktop/output/RiepilogoScarico.h"
#include "desktop/output/tests/Prove.h"

#include "platform/vb/Funzioni.h"
#include "tests/support/ErrorOf.h"

#include "platform/win/Percorsi.h"

#include <QDir>

namespace {

using provauscita::BaseUscita;
using RiepilogoScarico::documentiRiepilogo;

// Adds to the shared fixture what a load of the summary depends on: a fixed clock, the attachment
// on disk, a stamp mode and the output folder. The loaded documents sit in the list behind
// documentiRiepilogo(), which outlives a test and must be emptied after it.
class Riepilogo : public BaseUscita {
protected:
    // The base must be set up first, because scrivi and locale need the remapped drive and the
    // path is stored in the globals it creates.
    void SetUp() override {
        BaseUscita::SetUp();
        // Fixes today at 10 June 2024, which is where the tests get 10/06/2024 and the bytes
        // 10062024; the sample rows carry 3 June, so a stamped date can be told from a stored one.
        vb::setClock([] { return QDateTime(QDate(2024, 6, 10), QTime(9, 30)); });
        // The third sample row names this file, and the load stops when it is absent, as
        // AllegatoMancante checks.
        scrivi(QStringLiteral("C:\\DOCS\\ATTO.PDF"), "%PDF");
        dati.codiceModoBollo = QStringLiteral("O");
        (*g)->percorsoDatiScarico = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A");
        // Despite its extension, PROVAXML.U3A is a folder here; the summary file is later written
        // inside it.
        QDir().mkpath(locale((*g)->percorsoDatiScarico));
    }
    void TearDown() override {
        // The clock and the document list are shared by the whole process, so both are reset
        // before the base takes down the rest.
        vb::setClock(nullptr);
        documentiRiepilogo().clear();
        BaseUscita::TearDown();
    }
    // Collects one position of every loaded document, in list order, so a test can compare a whole
    // column at once: campo(2) gives the types of all rows.
    QStringList campo(int i) {
        QStringList c;
        for (const auto& d : documentiRiepilogo()) c << d[i];
        return c;
    }
    // Reads the stored row of form 5, as against the loaded list that campo reads. The column name
    // is joined into the SQL because a parameter can stand only for a value.
    QString colonna(long interno, const char* nome) {
        return valore(QStringLiteral("SELECT ") + QLatin1String(nome) + QStringLiteral(" FROM MODULO_RP WHERE IDMODULO_RP = 5 AND IDInterno = ?"),
                      {vb::Variant(interno)})
            .toText();
    }
    DatiDistinta dati;
};

// Checks the stamps both in the loaded list and in the table, as the load writes them back.
TEST_F(Riepilogo, CaricaITreDocumenti) {
    // Puts a stale mode in the data file's row, so the empty value expected below proves that the
    // load clears it.
    esegui(QStringLiteral("UPDATE MODULO_RP SET modoBollo = 'X' WHERE IDInterno = 1"));
    ASSERT_TRUE(RiepilogoScarico::caricaModuloRiepilogo(dati, 7));
    // The attachment is stored with its full path, C:\DOCS\ATTO.PDF, but listed by file name
    // alone; its description is likewise listed in capitals.
    EXPECT_EQ(campo(1), (QStringList{"PROVAXML.U3T", "PROVAXML.PDF", "ATTO.PDF"}));
    EXPECT_EQ(campo(2), (QStringList{"U3T", "DIS", "A01"}));
    EXPECT_EQ(campo(3), (QStringList{"FILE DATI ZELVO", "DISTINTA ZELVO", "ATTO COSTITUTIVO"}));
    EXPECT_EQ(campo(13), (QStringList{"1", "1", "0"}));
    EXPECT_EQ(campo(14), (QStringList{"", "O", ""}));
    // The first two documents take the fixed clock's date in place of their stored 3 June, while
    // the attachment keeps its own 1 May.
    EXPECT_EQ(campo(8), (QStringList{"10/06/2024", "10/06/2024", "01/05/2024"}));
    EXPECT_EQ(colonna(1, "modoBollo"), QString());
    EXPECT_EQ(colonna(2, "modoBollo"), QStringLiteral("O"));
    EXPECT_EQ(colonna(2, "dataDocumento"), QStringLiteral("10/06/2024"));
}

// Mode "N" turns position 13 to 0 for the first two rows as well, where mode "O" gives 1.
TEST_F(Riepilogo, SenzaBollo) {
    dati.codiceModoBollo = QStringLiteral("N");
    ASSERT_TRUE(RiepilogoScarico::caricaModuloRiepilogo(dati, 7));
    EXPECT_EQ(campo(13), (QStringList{"0", "0", "0"}));
}

// Only the attachment's pages are nulled; the other rows keep 1-1 and 1-3, which shows that the
// zero comes from the missing value.
TEST_F(Riepilogo, PagineNonNumericheDiventanoZero) {
    esegui(QStringLiteral("UPDATE MODULO_RP SET paginaIniziale = NULL, paginaFinale = NULL WHERE IDInterno = 3"));
    ASSERT_TRUE(RiepilogoScarico::caricaModuloRiepilogo(dati, 7));
    EXPECT_EQ(campo(4), (QStringList{"1", "1", "0"}));
    EXPECT_EQ(campo(5), (QStringList{"1", "3", "0"}));
}

// Rows out of place: the cover sheet is stamped, the operator told, the
// summary rebuilt with the two fixed rows first and the typed rows after.
TEST_F(Riepilogo, OrdineErratoRicostruito) {
    // Moves rows 1, 2, 3 to 11, 12, 13 first, because swapping 1 and 2 directly would break the
    // primary key. The next updates bring 12 to 1, 11 to 2 and 13 to 3, so the cover sheet now
    // precedes the data file.
    esegui(QStringLiteral("UPDATE MODULO_RP SET IDInterno = 10 + IDInterno WHERE IDMODULO_RP = 5"));
    esegui(QStringLiteral("UPDATE MODULO_RP SET IDInterno = 1 WHERE IDInterno = 12"));
    esegui(QStringLiteral("UPDATE MODULO_RP SET IDInterno = 2 WHERE IDInterno = 11"));
    esegui(QStringLiteral("UPDATE MODULO_RP SET IDInterno = 3 WHERE IDInterno = 13"));
    // A row without a type, which the rebuild is expected to drop.
    esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (5, 4, NULL, 'X')"));
    // The answer is set up before the call that shows the box.
    boxes->answer(ui::vbOK, QStringLiteral("Modulo riepilogo non corretto!\rSarà ricreato un nuovo modulo RP"));
    ASSERT_TRUE(RiepilogoScarico::caricaModuloRiepilogo(dati, 7));
    EXPECT_EQ(boxes->shown().first().request.title, QStringLiteral("Correzione modulo di riepilogo!"));
    // Two new fixed rows plus the three typed ones, A01, DIS and U3T, make five; the untyped row
    // is not among them.
    EXPECT_EQ(documentiRiepilogo().size(), 5);
    EXPECT_EQ(campo(2).mid(0, 2), (QStringList{"U3T", "DIS"}));
    // Sorted because the order of the rows after the fixed two is not part of what this test
    // checks.
    QStringList tipi = campo(2).mid(2);
    tipi.sort();
    EXPECT_EQ(tipi, (QStringList{"A01", "DIS", "U3T"}));
    EXPECT_EQ(campo(13).mid(0, 2), (QStringList{"1", "1"}));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM MODULO_RP WHERE IDMODULO_RP = 5")).toLong(), 5);
    // No row may be left behind under a negative form key once the rebuild is over.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM MODULO_RP WHERE IDMODULO_RP < 0")).toLong(), 0);
    EXPECT_EQ(colonna(2, "firmaDigitale"), QStringLiteral("Vero"));
    EXPECT_EQ(colonna(2, "nomeFile"), QStringLiteral("PROVAXML.PDF"));
}

// Row 3 still names the attachment, but the file is gone. The load must report the path in its
// user form and return false.
TEST_F(Riepilogo, AllegatoMancante) {
    QFile::remove(locale(QStringLiteral("C:\\DOCS\\ATTO.PDF")));
    boxes->answer(ui::vbOK, QStringLiteral("Il file \r\r") + win::userPath(QStringLiteral("C:\\DOCS\\ATTO.PDF")) +
                                QStringLiteral("\r\rnon è presente alla cartella indicata"));
    EXPECT_FALSE(RiepilogoScarico::caricaModuloRiepilogo(dati, 7));
    // The rows stamped before the stop keep their stamps.
    EXPECT_EQ(colonna(2, "modoBollo"), QStringLiteral("O"));
}

TEST_F(Riepilogo, SenzaModuloRP) {
    // Removes only the link between filing and form; the three MODULO_RP rows stay, and the count
    // at the end shows that the refused rebuild left them alone.
    esegui(QStringLiteral("DELETE FROM MODULI_X_PRATICHE WHERE codiceModulo = 'O'"));
    boxes->answer(ui::vbOK, QStringLiteral("Modulo RP non trovato per la pratica selezionata !"));
    EXPECT_FALSE(RiepilogoScarico::caricaModuloRiepilogo(dati, 7));
    boxes->answer(ui::vbOK, QStringLiteral("Modulo di riepilogo non trovato!"));
    RiepilogoScarico::ricreaModuloRiepilogo(7);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM MODULO_RP WHERE IDMODULO_RP = 5")).toLong(), 3);
}

TEST_F(Riepilogo, FileDiRiepilogoEdElenco) {
    esegui(QStringLiteral("UPDATE MODULO_RP SET codiceAtto = 'A18', descrizioneAtto = 'Atto costitutivo di società', "
                          "flagProspetto = 'P' WHERE IDInterno = 3"));
    ASSERT_TRUE(RiepilogoScarico::caricaModuloRiepilogo(dati, 7));
    const QString u3r = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A\\PROVAXML.U3R");
    ASSERT_TRUE(RiepilogoScarico::creaFileRiepilogo(u3r));
    const QByteArray riepilogo = leggi(u3r);
    // Three documents of 320 bytes each; the offsets below are 0, 320 or 640 plus the position
    // within a record.
    ASSERT_EQ(riepilogo.size(), 960);

    EXPECT_EQ(riepilogo, atteso(QStringLiteral("PROVAXML.U3R")));
    const QByteArray u3t = riepilogo.left(320);
    EXPECT_EQ(u3t.left(80), QByteArray("PROVAXML.U3T").leftJustified(80, ' '));
    EXPECT_EQ(u3t.mid(80, 3), "U3T");
    // Two page numbers of four digits each: pages 1 to 1 here, and 1 to 3 for the cover sheet at
    // 320 + 160.
    EXPECT_EQ(u3t.mid(160, 8), "00010001");
    EXPECT_EQ(u3t.mid(248, 8), "10062024");
    // Four digits for position 13 and one character for position 14 of the document; a blank mode
    // is written as a space.
    EXPECT_EQ(u3t.mid(280, 5), "0001 ");
    EXPECT_EQ(riepilogo.mid(320 + 160, 8), "00010003");
    EXPECT_EQ(riepilogo.mid(320 + 280, 5), "0001O");
    EXPECT_EQ(riepilogo.mid(640 + 280, 5), "0000 ");
    // The accented letter must be the single byte E0, as in Latin-1. In UTF-8 it would take two
    // bytes and shift the fields after it.
    EXPECT_EQ(riepilogo.mid(640 + 171, 27), QByteArray("Atto costitutivo di societ\xE0"));
    // Records follow each other with no line ends; their fixed length alone separates them.
    EXPECT_FALSE(riepilogo.contains('\n'));
    EXPECT_EQ(leggi(RiepilogoScarico::percorsoModRP()), atteso(QStringLiteral("modRP.tmp")));
    // Writing the file also empties the shared list, so another file needs a new load.
    EXPECT_TRUE(documentiRiepilogo().isEmpty());
}

TEST_F(Riepilogo, AllegatoSenzaData) {
    esegui(QStringLiteral("UPDATE MODULO_RP SET dataDocumento = NULL WHERE IDInterno = 3"));
    ASSERT_TRUE(RiepilogoScarico::caricaModuloRiepilogo(dati, 7));
    const QString u3r = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A\\PROVAXML.U3R");
    ASSERT_TRUE(RiepilogoScarico::creaFileRiepilogo(u3r));
    // A missing date becomes eight spaces, which keeps the later fields at their offsets.
    EXPECT_EQ(leggi(u3r).mid(640 + 248, 8), QByteArray(8, ' '));
    const QString elenco = QString::fromLatin1(leggi(RiepilogoScarico::percorsoModRP()));
    // Three documents but two date lines: the listing leaves the line out for the undated
    // attachment.
    EXPECT_EQ(elenco.count(QStringLiteral("data documento: ")), 2);
    EXPECT_TRUE(elenco.contains(QStringLiteral("- ALLEGATO N. 0003\r\n")));
}

// Covers a table with an inner row number, which starts at 1, and one keyed by the form alone.
TEST_F(Riepilogo, PrimaRigaDiUnModulo) {
    RiepilogoScarico::inserisciRigaModulo(9, QStringLiteral("MODULO_RP"), QStringLiteral("IDMODULO_RP"));
    EXPECT_EQ(valore(QStringLiteral("SELECT IDInterno FROM MODULO_RP WHERE IDMODULO_RP = 9")).toLong(), 1);
    RiepilogoScarico::inserisciRigaModulo(9, QStringLiteral("MODULO_S1"), QStringLiteral("IDMODULO_S1"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1 WHERE IDMODULO_S1 = 9")).toLong(), 1);
    // The key name must match in case too: the lower-case spelling raises error 3265, and so does
    // a table name with extra SQL text in the next call. The final count confirms that neither
    // wrote a row.
    EXPECT_EQ(testsupport::errorOf([] { RiepilogoScarico::inserisciRigaModulo(10, QStringLiteral("MODULO_S1"),
                                                                             QStringLiteral("idmodulo_s1")); }),
              3265);
    EXPECT_EQ(testsupport::errorOf([] { RiepilogoScarico::inserisciRigaModulo(10, QStringLiteral("MODULO_S1; DROP"),
                                                                             QStringLiteral("IDMODULO_S1")); }),
              3265);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1 WHERE IDMODULO_S1 = 10")).toLong(), 0);
}

}  // namespace
