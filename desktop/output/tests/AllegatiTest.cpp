// The attachments of a filing copied into an output or export folder.

#include "desktop/output/AllegatiPratica.h"
#include "desktop/output/tests/Prove.h"

#include "platform/win/File.h"

#include "platform/win/Percorsi.h"

#include <QDir>

namespace {

using provauscita::BaseUscita;

// Written without a closing backslash: tests add one where they build a file's path or pass the
// folder in its other form.
const QString kDestinazione = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A");

// Each test starts from the base's filing 7, which already lists C:\DOCS\ATTO.PDF in the row with
// IDInterno 3. Tests add rows with allegato, queue the expected messages in boxes, run the
// transfer and compare the folder with copiati.
class Allegati : public BaseUscita {
protected:
    // The destination has to exist before a transfer: ArgomentiNonValidi shows that a folder which
    // is not there is refused.
    void SetUp() override {
        BaseUscita::SetUp();
        scrivi(QStringLiteral("C:\\DOCS\\ATTO.PDF"), "atto");
        QDir().mkpath(locale(kDestinazione));
    }
    // The row always goes under IDMODULO_RP 5, the one the transfer of filing 7 reads. Number 3 is
    // taken by the base's row, so tests count from 4, or delete 3 first.
    void allegato(long interno, const QString& tipo, const QString& nomeFile) {
        esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, nomeFile) VALUES (5, ?, ?, ?)"),
               {vb::Variant(interno), vb::Variant(tipo), vb::Variant(nomeFile)});
    }
    // Files only, sorted by name, so a test can compare the whole folder with a fixed list and
    // notice a file too many as well as one missing.
    QStringList copiati() { return QDir(locale(kDestinazione)).entryList(QDir::Files, QDir::Name); }
};

// Rows of type dis, b00 and U3R are passed over, and having nothing else to copy still counts as
// success.
TEST_F(Allegati, SoloFileDatiEDistintaNienteDaCopiare) {
    esegui(QStringLiteral("DELETE FROM MODULO_RP WHERE IDInterno = 3"));
    allegato(3, QStringLiteral("dis"), QStringLiteral("C:\\DOCS\\ATTO.PDF"));
    allegato(4, QStringLiteral("b00"), QStringLiteral("C:\\DOCS\\ATTO.PDF"));
    // This file is never written, yet no message is expected: the type is excluded before the file
    // is looked for.
    allegato(5, QStringLiteral("U3R"), QStringLiteral("C:\\DOCS\\MANCA.U3R"));
    EXPECT_TRUE(AllegatiPratica::trasferisciAllegatiPratica(7, kDestinazione, false));
    EXPECT_TRUE(copiati().isEmpty());
}

// The folder is accepted with or without its closing backslash, and a second transfer replaces the
// copy made by the first.
TEST_F(Allegati, CopiaConESenzaBarraFinale) {
    ASSERT_TRUE(AllegatiPratica::trasferisciAllegatiPratica(7, kDestinazione, false));
    EXPECT_EQ(copiati(), (QStringList{"ATTO.PDF"}));
    EXPECT_EQ(leggi(kDestinazione + QStringLiteral("\\ATTO.PDF")), "atto");
    // The source changes between the two runs, so the last check can pass only if the existing
    // copy was overwritten.
    scrivi(QStringLiteral("C:\\DOCS\\ATTO.PDF"), "atto nuovo");
    ASSERT_TRUE(AllegatiPratica::trasferisciAllegatiPratica(7, kDestinazione + QLatin1Char('\\'), false));
    EXPECT_EQ(leggi(kDestinazione + QStringLiteral("\\ATTO.PDF")), "atto nuovo");
}

// The same file name in two folders: the later one read replaces the earlier.
TEST_F(Allegati, StessoNomeInDueCartelle) {
    // Row 3 brings "atto" and row 4 "altro atto", both to the same ATTO.PDF. Only the content
    // tells which one stayed.
    scrivi(QStringLiteral("C:\\ALTRI\\ATTO.PDF"), "altro atto");
    allegato(4, QStringLiteral("A02"), QStringLiteral("C:\\ALTRI\\ATTO.PDF"));
    ASSERT_TRUE(AllegatiPratica::trasferisciAllegatiPratica(7, kDestinazione, false));
    EXPECT_EQ(leggi(kDestinazione + QStringLiteral("\\ATTO.PDF")), "altro atto");
}

// A missing second attachment: the output's two messages, the copies of this
// transfer with the signed and document endings removed, the files that were
// there before kept.
TEST_F(Allegati, AllegatoMancanteNelloScarico) {
    scrivi(QStringLiteral("C:\\DOCS\\NOTA.TXT"), "nota");
    allegato(4, QStringLiteral("A02"), QStringLiteral("C:\\DOCS\\NOTA.TXT"));
    allegato(5, QStringLiteral("A03"), QStringLiteral("C:\\DOCS\\MANCA.PDF"));
    // This file has the same ending as the copies to be removed, but was not copied by this
    // transfer, so it must survive.
    scrivi(kDestinazione + QStringLiteral("\\PRIMA.PDF"), "c'era");
    // The answers are queued in the order the messages appear: first the one naming the missing
    // file, then the one about the workstation.
    boxes->answer(ui::vbOK, QStringLiteral("Il nome o percorso del file allegato da trasferire:\r\r") + win::userPath(QStringLiteral("C:\\DOCS\\MANCA.PDF")) + QStringLiteral("\r\rnon è "
                                           "presente su questa postazione di lavoro!"));
    boxes->answer(ui::vbOK, QStringLiteral("Lo scarico dati di una pratica deve avvenire dalla postazione di lavoro"));
    EXPECT_FALSE(AllegatiPratica::trasferisciAllegatiPratica(7, kDestinazione, false));
    EXPECT_EQ(boxes->shown().first().request.title, QStringLiteral("Scarico dei dati di una pratica"));
    // ATTO.PDF was copied and taken away again. NOTA.TXT was copied too but stays, as .TXT is not
    // among the endings removed. PRIMA.PDF was there before.
    EXPECT_EQ(copiati(), (QStringList{"NOTA.TXT", "PRIMA.PDF"}));
}

// With true as the last argument the same missing file gives a single message, worded and titled
// for an export, and ATTO.PDF does not remain in the folder either.
TEST_F(Allegati, AllegatoMancanteNellEsportazione) {
    allegato(4, QStringLiteral("A03"), QStringLiteral("C:\\DOCS\\MANCA.PDF"));
    boxes->answer(ui::vbOK, QStringLiteral("Uno o più file allegati da trasferire non sono presente su questa postazione"));
    EXPECT_FALSE(AllegatiPratica::trasferisciAllegatiPratica(7, kDestinazione, true));
    EXPECT_EQ(boxes->shown().first().request.title, QStringLiteral("Esportazione dei dati di una pratica"));
    EXPECT_TRUE(copiati().isEmpty());
}

// Three refusals, each with its own message: a folder that does not exist, a filing id of 0, and a
// filing without any attachment rows.
TEST_F(Allegati, ArgomentiNonValidi) {
    boxes->answer(ui::vbOK, QStringLiteral("La cartella destinata agli allegati della pratica non è valida!"));
    EXPECT_FALSE(AllegatiPratica::trasferisciAllegatiPratica(7, QStringLiteral("C:\\NESSUNA"), false));
    boxes->answer(ui::vbOK, QStringLiteral("ID Pratica non valido!"));
    EXPECT_FALSE(AllegatiPratica::trasferisciAllegatiPratica(0, kDestinazione, false));
    // No rows at all is a failure, unlike rows that are all of excluded types, which
    // SoloFileDatiEDistintaNienteDaCopiare expects to succeed.
    esegui(QStringLiteral("DELETE FROM MODULO_RP"));
    boxes->answer(ui::vbOK, QStringLiteral("Nessun allegato da trasferire"));
    EXPECT_FALSE(AllegatiPratica::trasferisciAllegatiPratica(7, kDestinazione, false));
}

// A file whose own name is no plain name is refused: no copy lands outside
// the folder, nothing is removed.
TEST_F(Allegati, NomeNonSempliceRifiutato) {
    // The colon is the point of the case: joined to a folder or used alone, "D:ATTO.PDF" can be
    // read as a file on drive D.
    scrivi(QStringLiteral("C:\\DOCS\\D:ATTO.PDF"), "unità");
    allegato(4, QStringLiteral("A02"), QStringLiteral("C:\\DOCS\\D:ATTO.PDF"));
    boxes->answer(ui::vbOK, QStringLiteral("non è un nome di file ammesso"));
    EXPECT_FALSE(AllegatiPratica::trasferisciAllegatiPratica(7, kDestinazione, false));
    // The ATTO.PDF of row 3 stays: a refused name does not clear the copies already made, as a
    // missing attachment does.
    EXPECT_EQ(copiati(), (QStringList{"ATTO.PDF"}));
    // A path that climbs out of a folder names a folder, not a file: missing.
    esegui(QStringLiteral("UPDATE MODULO_RP SET nomeFile = 'C:\\DOCS\\..' WHERE IDInterno = 4"));
    boxes->answer(ui::vbOK, win::userPath(QStringLiteral("C:\\DOCS\\..")));
    boxes->answer(ui::vbOK, QStringLiteral("Lo scarico dati di una pratica"));
    EXPECT_FALSE(AllegatiPratica::trasferisciAllegatiPratica(7, kDestinazione, false));
}

// One name and whether nomeFileSemplice must accept it as a bare file name.
struct CasoNome {
    const char* nome;
    bool semplice;
};

class NomiFile : public testing::TestWithParam<CasoNome> {};

TEST_P(NomiFile, NomeSemplice) {
    EXPECT_EQ(AllegatiPratica::nomeFileSemplice(QString::fromUtf8(GetParam().nome)), GetParam().semplice);
}

// Two dots are refused only as the whole name or as a step of a path, so "atto..pdf" passes. Both
// slashes and the drive colon are refused, and so is the empty name.
INSTANTIATE_TEST_SUITE_P(Casi, NomiFile,
                         testing::Values(CasoNome{"ATTO.PDF", true}, CasoNome{"atto..pdf", true}, CasoNome{"..", false},
                                         CasoNome{".", false}, CasoNome{"", false}, CasoNome{"..\\ATTO.PDF", false},
                                         CasoNome{"../ATTO.PDF", false}, CasoNome{"C:ATTO.PDF", false},
                                         CasoNome{"a/b", false}));

}  // namespace
