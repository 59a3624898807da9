// The notes archive: notes created in the register's character set, a name
// that may not be taken twice, text imported from a Windows-1252 file and
// pasted from the clipboard, the filter, deletion, the save prompt, and the
// note handed back to the form window that asked for it.

#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/registry/frm_21_Note.h"
#include "desktop/registry/tests/Prova.h"
#include "platform/ui/Clipboard.h"
#include "platform/vb/Funzioni.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using provaregistro::Registro;

// Gives every test a fresh window over the notes table. The window is built but not loaded: rows
// go in first, then apri or OpenForm loads it, because the list is filled on load.
class Note : public Registro {
protected:
    // The base SetUp runs before the window is built, and TearDown undoes the two in reverse, so
    // the window does not outlive what the base fixture holds.
    void SetUp() override {
        Registro::SetUp();
        w = std::make_unique<frm_21_Note>();
    }
    void TearDown() override {
        w.reset();
        Registro::TearDown();
    }
    // The origin is set before load: with MDIFrm the select button is hidden, with another name
    // such as S1 it can be used. The click handler is called by hand so that the selected note is
    // shown.
    void apri(const QString& origine = QStringLiteral("MDIFrm")) {
        w->origine = origine;
        w->load();
        w->txtDescNota->setEnabled(true);
        w->TxtNota->setEnabled(true);
        w->lsvElementi_Click();
    }
    void clic(const char* strumento) { w->tool(QString::fromLatin1(strumento)).click(); }
    void clicNote(const char* strumento) {
        w->actbAnagrafica->bands(QStringLiteral("bndToolBar2")).tools(QString::fromLatin1(strumento)).click();
    }
    // Writes straight to the table, past the window's trimming and conversion, so a test can store
    // text such as "testo " in small letters.
    void inserisci(long id, const QString& nome, const QString& testo) {
        db().execute(QStringLiteral("INSERT INTO ARCHIVIO_NOTE (ID, DescNota, descrizione) VALUES (?, ?, ?)"),
                     {vb::Variant(id), nome, testo});
    }
    // Items count from 1. The item's own text is the note's number, so the name is read from
    // subItem(1).
    QStringList nomi() const {
        QStringList r;
        for (int i = 1; i <= w->lsvElementi->itemCount(); ++i) r << w->lsvElementi->item(i)->subItem(1);
        return r;
    }

    std::unique_ptr<frm_21_Note> w;
};

TEST_F(Note, AnEmptyArchiveListsThePlaceholderAndHandsNothingBack) {
    apri(QStringLiteral("S1"));
    ASSERT_EQ(w->lsvElementi->itemCount(), 1);
    EXPECT_EQ(w->lsvElementi->item(1)->key(), QStringLiteral("C0"));
    EXPECT_EQ(w->lsvElementi->item(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(nomi(), QStringList{QStringLiteral("<Nessuna Nota inserita>")});
    EXPECT_FALSE(w->tool(QStringLiteral("cmdChiudi")).enabled());
    // Answers are queued before the click that raises the box, since the click does not return
    // until the box is answered.
    boxes->answer(ui::vbOK, QStringLiteral("Nessuna Nota selezionata!"));
    w->cmdSeleziona->click();
    // The placeholder asks about note '0' and deletes nothing.
    boxes->answer(ui::vbYes, QStringLiteral("Sei sicuro di voler eliminare la nota '0' <Nessuna Nota inserita>?"));
    clic("cmdElimina");
}

TEST_F(Note, ANewNoteIsStoredInCapitalsAndItsNameCannotBeTakenAgain) {
    apri();
    clic("cmdNuovo");
    EXPECT_FALSE(w->lsvElementi->isVisibleTo(w.get()));
    w->txtDescNota->setText(QStringLiteral("  premessa "));
    // Each accented letter becomes its plain capital and an apostrophe, so à turns into A', while
    // the line break is kept. The name loses its outer spaces on the way to the table.
    w->TxtNota->setText(QStringLiteral("Società à responsabilità\r\nlimitata"));
    EXPECT_TRUE(w->tool(QStringLiteral("cmdSalva")).enabled());
    clic("cmdSalva");
    EXPECT_EQ(w->idCorrente, 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT DescNota FROM ARCHIVIO_NOTE WHERE ID = 1")).toText(), QStringLiteral("PREMESSA"));
    EXPECT_EQ(valore(QStringLiteral("SELECT descrizione FROM ARCHIVIO_NOTE WHERE ID = 1")).toText(),
              QStringLiteral("SOCIETA' A' RESPONSABILITA'\r\nLIMITATA"));
    EXPECT_EQ(nomi(), QStringList{QStringLiteral("PREMESSA")});
    EXPECT_TRUE(w->cmdSeleziona->isHidden());

    clic("cmdNuovo");
    w->txtDescNota->setText(QStringLiteral("PREMESSA"));
    w->TxtNota->setText(QStringLiteral("ALTRO"));
    boxes->answer(ui::vbOK, QStringLiteral("Esiste già una nota con lo stesso codicePREMESSA"));
    clic("cmdSalva");
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM ARCHIVIO_NOTE")), 1);
    // The refused save leaves the edits pending, so the user can still change the name.
    EXPECT_TRUE(w->modificato);
}

TEST_F(Note, TheNextKeyIsTheLargestPlusOneAfterADeletion) {
    inserisci(1, QStringLiteral("A"), QStringLiteral("UNO"));
    inserisci(2, QStringLiteral("B"), QStringLiteral("DUE"));
    apri();
    // Only the selection is moved here; the question then names note 2, so deletion goes by the
    // selected row.
    w->lsvElementi->setSelectedItem(w->lsvElementi->item(2));
    boxes->answer(ui::vbYes, QStringLiteral("Sei sicuro di voler eliminare la nota '2' B?"));
    clic("cmdElimina");
    EXPECT_EQ(nomi(), QStringList{QStringLiteral("A")});
    clic("cmdNuovo");
    w->txtDescNota->setText(QStringLiteral("C"));
    w->TxtNota->setText(QStringLiteral("TRE"));
    clic("cmdSalva");
    // Key 1 is the largest left, so the new note gets 1 + 1 = 2 and takes over the number of the
    // deleted one.
    EXPECT_EQ(valore(QStringLiteral("SELECT ID FROM ARCHIVIO_NOTE WHERE DescNota = 'C'")).toLong(), 2);
}

TEST_F(Note, AFileInWindows1252IsImportedAfterTheTextAndSelected) {
    inserisci(1, QStringLiteral("A"), QStringLiteral("TESTO"));
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("nota.txt"));
    {
        // The inner block closes the file, so its bytes are written out before the window reads
        // it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vb::toWindows1252(QStringLiteral("\r\n\r\n   prima riga è qui\r\n\r\nseconda ~\r\n")));
    }
    apri();
    ASSERT_EQ(w->TxtNota->text(), QStringLiteral("TESTO"));
    dialogs->answerFile(file);
    boxes->answer(ui::vbOK, QStringLiteral("Il testo importato contiene caratteri non ammissibili."));
    clicNote("cmdImportaNota");
    // The leading breaks and spaces and the last break are dropped, one space joins the import to
    // TESTO, è becomes E', and ~, which is not admissible, becomes a question mark. The blank line
    // inside stays.
    EXPECT_EQ(w->TxtNota->text(), QStringLiteral("TESTO PRIMA RIGA E' QUI\r\n\r\nSECONDA ?"));
    // TESTO has five characters, so the selection starts at 5, on the joining space.
    EXPECT_EQ(w->TxtNota->selStart(), 5);
    EXPECT_EQ(w->TxtNota->selText(), QStringLiteral(" PRIMA RIGA E' QUI\r\n\r\nSECONDA ?"));
    EXPECT_TRUE(w->modificato);
    ASSERT_EQ(dialogs->fileRequests().size(), 1);
    EXPECT_EQ(dialogs->fileRequests().first().title, QStringLiteral("Indica il percorso del file note da importare (solo TXT)"));
    EXPECT_EQ(dialogs->fileRequests().first().filter, QStringLiteral("Documenti di testo (*.txt)|*.txt"));

    // A cancelled dialog ends the import in silence.
    dialogs->cancelFile();
    clicNote("cmdImportaNota");
    EXPECT_EQ(w->TxtNota->text(), QStringLiteral("TESTO PRIMA RIGA E' QUI\r\n\r\nSECONDA ?"));
}

TEST_F(Note, PastingJoinsTheClipboardAndConvertsTheWholeText) {
    inserisci(1, QStringLiteral("A"), QStringLiteral("testo "));
    apri();
    ui::clipboard::setText(QStringLiteral("più"));
    clicNote("cmdIncolla");
    // The old text is converted along with the pasted word: "testo " loses its last space and
    // becomes TESTO, più becomes PIU'. Unlike the import, no space is put between them.
    EXPECT_EQ(w->TxtNota->text(), QStringLiteral("TESTOPIU'"));
    ui::clipboard::clear();
    boxes->answer(ui::vbOK, QStringLiteral("Appunti vuoti!"));
    clicNote("cmdIncolla");
}

TEST_F(Note, TheFilterFindsTheWholeTextOrAnyWordAndKeepsWildcardsLiteral) {
    inserisci(1, QStringLiteral("PROCURA SPECIALE"), QStringLiteral("X"));
    inserisci(2, QStringLiteral("DELL'ASSEMBLEA"), QStringLiteral("X"));
    inserisci(3, QStringLiteral("SCONTO 10%"), QStringLiteral("X"));
    inserisci(4, QStringLiteral("NOTA*"), QStringLiteral("X"));
    apri();
    // The names are read between two clicks: the first applies the filter, the second releases it,
    // so the next search starts from the full list.
    auto filtra = [this](const QString& testo) {
        w->tool(QStringLiteral("txtRicerca")).setText(testo);
        clic("cmdFiltra");
        const QStringList r = nomi();
        clic("cmdFiltra");
        return r;
    };
    // No name holds the whole text, but SPEC finds note 1 and ASSEM finds note 2. The result comes
    // in order of name, not of ID.
    EXPECT_EQ(filtra(QStringLiteral("SPEC ASSEM")), (QStringList{QStringLiteral("DELL'ASSEMBLEA"), QStringLiteral("PROCURA SPECIALE")}));
    EXPECT_EQ(filtra(QStringLiteral("L'A")), QStringList{QStringLiteral("DELL'ASSEMBLEA")});
    EXPECT_EQ(filtra(QStringLiteral("*")), QStringList{QStringLiteral("NOTA*")});
    // A pattern match could take # for any digit; here it is a plain character, so SCONTO 10% is
    // not found.
    EXPECT_EQ(filtra(QStringLiteral("#")), QStringList{QStringLiteral("<Nessuna Nota inserita>")});
    // No name holds an X, yet with the trailing space the filter returns the whole archive. The
    // placeholder would count as one row, so 4 means the four notes.
    EXPECT_EQ(filtra(QStringLiteral("X ")).size(), 4);
}

TEST_F(Note, YesToTheSavePromptWithAnEmptyNameKeepsTheWindowOpen) {
    inserisci(1, QStringLiteral("A"), QStringLiteral("UNO"));
    apri();
    w->txtDescNota->setText(QString());
    // Two boxes in this order: Yes starts the save, the save complains of the empty name, and
    // unload then returns false.
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvarla ?"));
    boxes->answer(ui::vbOK, QStringLiteral("Il campo Descrizione è vuoto"));
    EXPECT_FALSE(w->unload());
    EXPECT_TRUE(w->modificato);
    // No drops the edit and lets the window close; the table still holds the old name.
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvarla ?"));
    EXPECT_TRUE(w->unload());
    EXPECT_EQ(valore(QStringLiteral("SELECT DescNota FROM ARCHIVIO_NOTE")).toText(), QStringLiteral("A"));
}

TEST_F(Note, SelezionaNotaHandsTheNoteShownBackToTheFormWindow) {
    inserisci(1, QStringLiteral("A"), QStringLiteral("UNO"));
    inserisci(5, QStringLiteral("B"), QStringLiteral("DUE"));
    long id = 0;
    // The driver is registered first, because OpenForm shows the window modally and returns only
    // once it is closed; the function runs in between.
    dialogs->driveModal(QStringLiteral("frm_21_Note"), [&](ui::Form& f) {
        auto& n = static_cast<frm_21_Note&>(f);
        EXPECT_FALSE(n.cmdSeleziona->isHidden());
        EXPECT_EQ(n.txtDescNota->text(), QStringLiteral("A"));
        n.lsvElementi->setSelectedItem(n.lsvElementi->item(2));
        n.lsvElementi_Click();
        n.cmdSeleziona->click();
    });
    w->OpenForm(id, QStringLiteral("S1"));
    // Row 2 has ID 5, so the value handed back is the note's key and not its place in the list.
    EXPECT_EQ(id, 5);
}

TEST_F(Note, OpenedFromTheMainWindowItHasNoSelectButtonAndHandsNothingBack) {
    inserisci(1, QStringLiteral("A"), QStringLiteral("UNO"));
    long id = 0;
    dialogs->driveModal(QStringLiteral("frm_21_Note"), [&](ui::Form& f) {
        auto& n = static_cast<frm_21_Note&>(f);
        EXPECT_TRUE(n.cmdSeleziona->isHidden());
        n.unload();
    });
    w->OpenForm(id, QStringLiteral("MDIFrm"));
    // The window was closed without a choice, so the caller's 0 comes back untouched.
    EXPECT_EQ(id, 0);
}

TEST_F(Note, TheImportNoteLinksOfTheFormWindowsOpenTheArchive) {
    inserisci(3, QStringLiteral("A"), QStringLiteral("UNO"));
    installaArchivioNote();
    dialogs->driveModal(QStringLiteral("frm_21_Note"), [](ui::Form& f) { static_cast<frm_21_Note&>(f).cmdSeleziona->click(); });
    long id = 0;
    puntiDiIngressoModuli().apriArchivioNote(id, QStringLiteral("S1"));
    EXPECT_EQ(id, 3);
    // The entry point outlives this test, so it is emptied again for the tests that follow.
    puntiDiIngressoModuli().apriArchivioNote = nullptr;
}

}  // namespace
