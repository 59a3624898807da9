// The filing export: the export folder with the attachments and the data file,
// its refusals and messages, the silent answers, and the export window.

#include "desktop/output/EsportazionePratica.h"
#include "desktop/output/frm_81_Esportazione.h"
#include "desktop/output/tests/Prove.h"

#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "tests/support/DiscoPiccolo.h"

#include <QDir>
#include <QTest>

namespace {

using provauscita::BaseUscita;

const QString kRadiceEsportazione = QStringLiteral("C:\\EXP");
const QString kCartellaEsportata = QStringLiteral("C:\\EXP\\PROVAXML");

class Esportazione : public BaseUscita {
protected:
    void SetUp() override {
        BaseUscita::SetUp();
        scrivi(QStringLiteral("C:\\DOCS\\ATTO.PDF"), "atto");
        QDir().mkpath(locale(kRadiceEsportazione));
        pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(db().shared_from_this(), vb::Variant(7));
    }
    bool esporta(const QString& cartella = kRadiceEsportazione, bool sovrascrivi = false, bool mostraMessaggi = true) {
        messaggio.clear();
        return Brenlor::EsportaPratica(pratica, cartella, sovrascrivi, messaggio, mostraMessaggi);
    }
    QStringList contenuto(const QString& cartella = kCartellaEsportata) {
        return QDir(locale(cartella)).entryList(QDir::Files, QDir::Name);
    }
    Brenlor::PraticaPtr pratica;
    QString messaggio;
};

// A validated filing: the folder is made with the attachment and the data
// file, no box, no message; a path typed without its final backslash too.
TEST_F(Esportazione, PraticaValidataInCartellaNuova) {
    ASSERT_TRUE(esporta());
    EXPECT_TRUE(messaggio.isEmpty());
    EXPECT_EQ(contenuto(), (QStringList{"ATTO.PDF", "PROVAXML.U3T.XML"}));
    EXPECT_TRUE(boxes->shown().isEmpty());
    xml::Document d;
    ASSERT_TRUE(d.load(locale(kCartellaEsportata + QStringLiteral("\\PROVAXML.U3T.XML"))));
    EXPECT_FALSE(d.selectSingleNode(QStringLiteral("//MODELLO[@codx='O']")).isNull());
}

TEST_F(Esportazione, CartellaEsistenteSenzaSovrascritturaRifiutata) {
    QDir().mkpath(locale(kCartellaEsportata));
    scrivi(kCartellaEsportata + QStringLiteral("\\VECCHIO.TXT"), "prima");
    EXPECT_FALSE(esporta(kRadiceEsportazione + QLatin1Char('\\')));
    EXPECT_EQ(messaggio,
              QStringLiteral("La cartella designata per l'esportazione esiste già ed è stato richiesto di non sovrascriverla."));
    EXPECT_EQ(contenuto(), QStringList{"VECCHIO.TXT"});
    // With overwrite the folder is reused as it is.
    ASSERT_TRUE(esporta(kRadiceEsportazione, true));
    EXPECT_EQ(contenuto(), (QStringList{"ATTO.PDF", "PROVAXML.U3T.XML", "VECCHIO.TXT"}));
}

// A missing attachment: No cancels and the empty folder goes; Yes exports the
// data file alone, its summary of documents listing the data file and the
// cover sheet only.
TEST_F(Esportazione, AllegatoMancante) {
    esegui(QStringLiteral("UPDATE MODULO_RP SET nomeFile = 'C:\\DOCS\\MANCA.PDF' WHERE IDInterno = 3"));
    boxes->answer(ui::vbOK, QStringLiteral("Uno o più file allegati da trasferire non sono presente"));
    boxes->answer(ui::vbNo, QStringLiteral("Proseguo comunque l'esportazione senza Allegati?"));
    EXPECT_FALSE(esporta());
    EXPECT_EQ(messaggio, QStringLiteral("Esportazione Pratica annullata!"));
    EXPECT_FALSE(win::folderExists(kCartellaEsportata));

    boxes->answer(ui::vbOK, QStringLiteral("Uno o più file allegati"));
    boxes->answer(ui::vbYes, QStringLiteral("Proseguo comunque"));
    ASSERT_TRUE(esporta());
    EXPECT_TRUE(messaggio.isEmpty());
    EXPECT_EQ(contenuto(), QStringList{"PROVAXML.U3T.XML"});
    xml::Document d;
    ASSERT_TRUE(d.load(locale(kCartellaEsportata + QStringLiteral("\\PROVAXML.U3T.XML"))));
    EXPECT_EQ(d.selectNodes(QStringLiteral("//MODELLO[@codx='O']//CODZ_CAMPO[@codz='20']")).size(), 2);
}

// A run without windows: every box takes its default answer without waiting,
// so a missing attachment is passed over and the data file is written.
TEST_F(Esportazione, SilenziosaRispondeDaSola) {
    QStringList visti;
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([&visti](const QString& r) { visti << r; }));
    esegui(QStringLiteral("UPDATE MODULO_RP SET nomeFile = 'C:\\DOCS\\MANCA.PDF' WHERE IDInterno = 3"));
    ASSERT_TRUE(esporta(kRadiceEsportazione, false, false));
    EXPECT_TRUE(messaggio.isEmpty());
    EXPECT_EQ(contenuto(), QStringList{"PROVAXML.U3T.XML"});
    ASSERT_EQ(visti.size(), 2);
    EXPECT_TRUE(visti.at(1).contains(QStringLiteral("Proseguo comunque")));
    // A refused overwrite reaches the caller as its message.
    EXPECT_FALSE(esporta(kRadiceEsportazione, false, false));
    EXPECT_TRUE(messaggio.contains(QStringLiteral("esiste già")));
}

// A produced filing goes out under a new code, kept in the object only.
TEST_F(Esportazione, PraticaGiaScaricataNuovoCodice) {
    esegui(QStringLiteral("UPDATE PRATICHE SET Stato = 110 WHERE IDPratica = 7"));
    boxes->answer(ui::vbOK, QStringLiteral("La pratica risulta già scaricata! Verrà assegnato un nuovo codice Zelvo."));
    ASSERT_TRUE(esporta(kRadiceEsportazione, false, false));
    const QStringList cartelle = QDir(locale(kRadiceEsportazione)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(cartelle.size(), 1);
    const QString nuovo = cartelle.first();
    EXPECT_NE(nuovo, QStringLiteral("PROVAXML"));
    EXPECT_EQ(nuovo.size(), 8);
    EXPECT_TRUE(win::fileExists(kRadiceEsportazione + QLatin1Char('\\') + nuovo + QLatin1Char('\\') + nuovo +
                                QStringLiteral(".U3T.XML")));
    EXPECT_EQ(valore(QStringLiteral("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = 7")).toText(),
              QStringLiteral("PROVAXML"));
    EXPECT_EQ((*g)->codicePraticaCorrente, QStringLiteral("PROVAXML"));
}

TEST_F(Esportazione, ErroriRiportatiNelMessaggio) {
    EXPECT_FALSE(esporta(QStringLiteral("C:\\NESSUNA\\SOTTO")));
    EXPECT_EQ(messaggio, QStringLiteral("Impossibile creare la cartella di esportazione in 'C:\\NESSUNA\\SOTTO\\'."));
    // A code that is not a plain name never leads the export folder elsewhere.
    esegui(QStringLiteral("UPDATE PRATICHE SET CodiceZelvo = '..\\..\\X' WHERE IDPratica = 7"));
    EXPECT_FALSE(esporta(QStringLiteral("C:\\EXP\\SOTTO")));
    EXPECT_EQ(messaggio, QStringLiteral("Impossibile creare la cartella ..\\..\\X nel percorso C:\\EXP\\SOTTO\\"));
    EXPECT_FALSE(win::folderExists(QStringLiteral("C:\\X")));
    pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(db().shared_from_this(), vb::Variant(99));
    EXPECT_FALSE(esporta());
    EXPECT_EQ(messaggio, QStringLiteral("Impossibile identificare la pratica da esportare."));
}

// The window: a typed path that cannot be reached keeps "&Esporta" off; a
// folder picked in the list exports and turns the buttons to their second
// phase.
TEST_F(Esportazione, FinestraDigitazioneEdEsportazione) {
    frm_81_Esportazione finestra;
    frm_81_Esportazione::componenteRetePresente() = [] { return true; };
    dialogs->driveModal(QStringLiteral("frm_81_Esportazione"), [&](ui::Form&) {
        EXPECT_EQ(finestra.lblCodiceZelvo->caption(), QStringLiteral("PROVAXML (7)"));
        EXPECT_TRUE(finestra.optRete->value());
        finestra.txtPercorsoRete->setText(QStringLiteral("C:\\NON\\ESISTE"));
        finestra.ApplicaPercorsoDigitato();
        EXPECT_FALSE(finestra.cmdEsporta->isEnabled());
        EXPECT_EQ(finestra.lblProgresso->caption(),
                  QStringLiteral("Attenzione! Il percorso digitato non è accessibile.\r\nLa lista delle cartelle non è "
                                 "coerente col percorso digitato."));
        finestra.txtPercorsoRete->setText(QStringLiteral("C:\\"));
        finestra.ApplicaPercorsoDigitato();
        EXPECT_TRUE(finestra.lstCartelle->isEnabled());
        int exp = -1;
        for (int i = 0; i < finestra.lstCartelle->listCount(); ++i)
            if (finestra.lstCartelle->list(i) == QLatin1String("EXP")) exp = i;
        ASSERT_GE(exp, 0);
        finestra.lstCartelle->setListIndex(exp);
        finestra.lstCartelle->onClick();
        // Paths are shown as folders of this machine, with "/".
        const QString cartella = QDir::cleanPath(win::driveRoot(QLatin1Char('C')) + QStringLiteral("/EXP"));
        EXPECT_EQ(finestra.txtPercorsoRete->text(), cartella);
        // An existing folder typed key by key, with its final "/", can be
        // exported to at once: the text stays as typed.
        finestra.txtPercorsoRete->setText(QString());
        uitest::type(finestra.txtPercorsoRete->editor(), cartella + QLatin1Char('/'));
        EXPECT_EQ(finestra.txtPercorsoRete->text(), cartella + QLatin1Char('/'));
        EXPECT_TRUE(finestra.lstCartelle->isEnabled());
        EXPECT_FALSE(finestra.lblProgresso->caption().contains(QStringLiteral("non è accessibile")));
        ASSERT_TRUE(finestra.cmdEsporta->isEnabled());
        finestra.cmdEsporta->setValue(true);
        EXPECT_EQ(finestra.lblAvviso->caption(), QStringLiteral("Pratica esportata in ") + cartella + QStringLiteral("/PROVAXML"));
        EXPECT_TRUE(win::folderExists(cartella + QStringLiteral("/PROVAXML")));
        EXPECT_EQ(finestra.cmdEsporta->caption(), QStringLiteral("&Verifica"));
        EXPECT_EQ(finestra.cmdAnnulla->caption(), QStringLiteral("&Fine"));
        finestra.cmdAnnulla->setValue(true);
    });
    (*g)->fileINI = programma->path(QStringLiteral("LIB/zelvonew.ini"));
    finestra.OpenForm(7);
    frm_81_Esportazione::componenteRetePresente() = nullptr;
    EXPECT_EQ(contenuto(), (QStringList{"ATTO.PDF", "PROVAXML.U3T.XML"}));
}

// The window on a disk that is really full, driven by clicks: the user reads,
// in the data file's box and in the window, that the chosen folder's disk is
// full and where; the filing stays as it was, no data file is left, and the
// window stays in its first phase; once there is room, it exports.
TEST_F(Esportazione, FinestraSuDiscoPieno) {
    testsupport::DiscoPiccolo disco(1024);
    if (!disco.montato()) GTEST_SKIP() << "no small file system: " << disco.motivo().toStdString();
    const long stato = valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 7")).toLong();
    const QString esportata = disco.path(QStringLiteral("PROVAXML"));
    frm_81_Esportazione finestra;
    frm_81_Esportazione::componenteRetePresente() = [] { return true; };
    dialogs->driveModal(QStringLiteral("frm_81_Esportazione"), [&](ui::Form&) {
        finestra.txtPercorsoRete->setText(QString());
        uitest::type(finestra.txtPercorsoRete->editor(), disco.path());
        ASSERT_TRUE(finestra.cmdEsporta->isEnabled());
        // Room for the attachment, none for the data file.
        ASSERT_TRUE(disco.riempi(4096));
        boxes->answer(ui::vbOK, QStringLiteral("Si è verificato il seguente errore:\rImpossibile salvare il file "
                                               "\"PROVAXML.U3T.XML\": spazio su disco insufficiente nella cartella ") +
                                    esportata + QLatin1Char('.'));
        QTest::mouseClick(finestra.cmdEsporta, Qt::LeftButton);
        EXPECT_EQ(boxes->pending(), 0);
        EXPECT_EQ(finestra.lblAvviso->caption(),
                  QStringLiteral("Impossibile creare correttamente il file pratica. Spazio su disco insufficiente nella cartella ") +
                      disco.path() + QLatin1Char('.'));
        EXPECT_EQ(finestra.cmdEsporta->caption(), QStringLiteral("&Esporta"));
        EXPECT_EQ(QDir(esportata).entryList(QDir::Files | QDir::Hidden), QStringList{"ATTO.PDF"});
        // The copied attachment stays: the folder is reused by overwriting it.
        QFile::remove(disco.path(QStringLiteral("zavorra")));
        uitest::clickBox(finestra.chkSovrascrittura);
        QTest::mouseClick(finestra.cmdEsporta, Qt::LeftButton);
        EXPECT_EQ(finestra.cmdEsporta->caption(), QStringLiteral("&Verifica"));
        QTest::mouseClick(finestra.cmdAnnulla, Qt::LeftButton);
    });
    (*g)->fileINI = programma->path(QStringLiteral("LIB/zelvonew.ini"));
    finestra.OpenForm(7);
    frm_81_Esportazione::componenteRetePresente() = nullptr;
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 7")).toLong(), stato);
    EXPECT_EQ(QDir(esportata).entryList(QDir::Files | QDir::Hidden), (QStringList{"ATTO.PDF", "PROVAXML.U3T.XML"}));
}

TEST_F(Esportazione, FinestraSenzaPratica) {
    frm_81_Esportazione finestra;
    boxes->answer(ui::vbOK, QStringLiteral("Nessuna pratica è stata designata per l'esportazione."));
    finestra.OpenForm(99);
    EXPECT_FALSE(finestra.loaded());
}

}  // namespace
