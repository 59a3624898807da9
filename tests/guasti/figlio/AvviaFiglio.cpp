// The program, started in this process on a copy of its folder, takes the
// kit's sample from the silent import to "&Avvia" as a user does, and is
// killed at the write of the output numbered by GUASTI_MORTE (counted from
// the press; unset or -1: never), or finds the disk full at the write
// numbered by GUASTI_PIENO; or, on file systems of its own (GUASTI_TMPFS:
// the program folder, and another for its drive C), finds the disk of its
// database (GUASTI_PIENO_DB) or of its output folder (GUASTI_PIENO_USCITA)
// with only that many bytes free. Then it writes the boxes the user read
// ("box <text>"), whether the write failed ("guastata 1"), whether the
// program goes on with its archive open ("vivo 1") and the files left on
// drive C ("file <path> <size>"). Before the press it writes
// "cartella <program folder>|<drive C>" and copies its database to
// db/prima.mdb; when the output is over it writes "finito <writes>" and ends
// without removing its folders: the test that started it reads them, and
// removes them. GUASTI_FERMO_DOPO holds it just after the output folder is
// put in place (FermoAlPosto.cpp). With GUASTI_RIAPRI ("<program
// folder>|<drive C>" of a child that was killed) the program starts again
// on those folders instead, as the user starts it after the kill, and opens
// the filing on the workbench.

#include "core/common/Globali.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/dao/tests/DiscoDiProva.h"
#include "platform/win/Profili.h"
#include "tests/guasti/StatoArchivio.h"
#include "tests/guasti/figlio/DiscoTmpfs.h"
#include "tests/support/DiscoPiccolo.h"
#include "platform/win/Percorsi.h"
#include "tests/strada/Banco.h"
#include "tests/strada/ProvaProgramma.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// A child asked for file systems of its own that the system refused says so
// and ends: the test that started it skips its case.
void tmpfsOFine() {
    if (guasti::tmpfsAvviato()) return;
    std::printf("tmpfs rifiutato\n");
    std::fflush(stdout);
    std::_Exit(0);
}

using strada::digita;
using strada::premi;
using strada::scegli;

class Avvia : public strada::ProvaProgramma {
protected:
    void primaDellAvvio() override {
        tmpfsOFine();
        if (guasti::tmpfsChiesto()) {
            ASSERT_TRUE(testsupport::montaTmpfs(programma->discoC(), 16 * 1024));
        }
        QByteArray richiesta = strada::leggiFile(programma->percorso(QStringLiteral("sdk/richiesta-esempio.xml")));
        ASSERT_FALSE(richiesta.isEmpty());
        const QString esportazione = programma->discoC() + QStringLiteral("/esportate");
        ASSERT_TRUE(QDir().mkpath(esportazione));
        richiesta.replace("/opt/newZelvo", programma->cartella().toLocal8Bit());
        richiesta.replace("/tmp/esportate", esportazione.toLocal8Bit());
        const QString file = programma->percorso(QStringLiteral("richiesta.xml"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(richiesta);
        f.close();
        ASSERT_EQ(programma->esegui({QStringLiteral("/s"), file, programma->percorso(QStringLiteral("risposta.xml"))}), 0);
        disco.emplace();  // under the files the program opens from its start
    }
    std::optional<discoprova::Disco> disco;
};

TEST_F(Avvia, FinoAllaPraticaProdotta) {
    const QString codice = QStringLiteral("C15A1200");
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [](ui::Form& w) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(w);
        p.tool(QStringLiteral("cmdNuovo")).click();
        digita(*p.txtCognome, QStringLiteral("ROSSI"));
        digita(*p.txtNome, QStringLiteral("MARIO"));
        digita(*p.txtCodiceFiscale, QStringLiteral("RSSMRA80A01H501U"));
        scegli(*p.cboSesso, QStringLiteral("M"));
        digita(*p.dtpDataNascita, QStringLiteral("01/01/1980"));
        digita(p.txtStato(2), QStringLiteral("I"));
        p.sstElemento->setTab(1);
        digita(*p.txtPrv, QStringLiteral("RM"));
        digita(*p.txtComuneResidenza, QStringLiteral("ROMA"));
        digita(*p.txtCAPResidenza, QStringLiteral("00184"));
        digita(*p.txtIndirizzo, QStringLiteral("VIA ROMA 1"));
        p.tool(QStringLiteral("cmdSalva")).click();
        p.unload();
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuAnagrafichePersone")).click());
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).click());
    frm_1_Indice* indice = mdiFrm().indiceAperto();
    ASSERT_NE(indice, nullptr);
    const int riga = strada::rigaDellIndice(*indice, codice);
    ASSERT_GT(riga, 0);
    indice->Salta_a_Riga(riga);
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
    indice->ApriPratica();
    frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
    ASSERT_NE(b, nullptr);
    for (const auto& [modello, finestra] : {std::pair{"S1", "frm_11_ModuloS1"}, std::pair{"INTERCALARE P", "frm_13_ModuloIntP"},
                                            std::pair{"RP", "frm_60_Riepilogo"}}) {
        ui::Node* n = strada::nodo(*b, QString::fromLatin1(modello));
        ASSERT_NE(n, nullptr);
        strada::seleziona(*b, n->key());
        auto* f = strada::apriModulo<FormModulo>(*b, QString::fromLatin1(modello), QString::fromLatin1(finestra));
        ASSERT_NE(f, nullptr);
        premi(*f->cmd_Chiudi);
    }
    scegli(*b->CmbAnagrafica, QStringLiteral("ROSSI MARIO"));
    scegli(*b->cmbqualita, QStringLiteral("LEGALE RAPPRESENTANTE"));
    premi(b->Cmd(9));
    strada::seleziona(*b, QStringLiteral("B"));
    ASSERT_FALSE(HasFailure());

    const QString archivio = programma->percorso(QStringLiteral("db/zelvo.mdb"));
    ASSERT_TRUE(QFile::copy(archivio, programma->percorso(QStringLiteral("db/prima.mdb"))));
    std::printf("cartella %s|%s\n", qPrintable(programma->cartella()), qPrintable(programma->discoC()));
    std::fflush(stdout);
    const char* morte = std::getenv("GUASTI_MORTE");
    const char* pieno = std::getenv("GUASTI_PIENO");
    if (pieno) disco->guastaLaScrittura(std::atoi(pieno), discoprova::Guasto::Pieno);
    else disco->guastaLaScrittura(morte ? std::atoi(morte) : -1, discoprova::Guasto::Morte);
    // The disk fills at the press, or at the road's step GUASTI_PIENO_AL
    // ("7-distinta": the cover sheet shown, before its "C&ontinua").
    const QString al = qEnvironmentVariable("GUASTI_PIENO_AL");
    auto riempi = [this] {
        if (const char* liberi = std::getenv("GUASTI_PIENO_DB")) {
            EXPECT_TRUE(testsupport::riempi(programma->percorso(QStringLiteral("db")), std::atoll(liberi)));
        }
        if (const char* liberi = std::getenv("GUASTI_PIENO_USCITA")) {
            EXPECT_TRUE(testsupport::riempi(programma->discoC(), std::atoll(liberi)));
        }
    };
    if (al.isEmpty()) riempi();
    const qsizetype mostrati = boxes->shown().size();
    strada::Scarico prodotta;
    strada::avvia(*b, *boxes, *dialogs, prodotta, [&](const QString& passo) {
        if (passo == al) riempi();
    });
    // On a full disk the road is not the one scripted: what the user read.
    for (qsizetype i = mostrati; i < boxes->shown().size(); ++i)
        std::printf("box %s\n", qPrintable(boxes->shown().at(i).request.prompt.simplified()));
    std::printf("vivo %d\n", globali().dbZelvo && globali().dbZelvo->isOpen() && mdiFrmCaricata() ? 1 : 0);
    for (QDirIterator it(programma->discoC(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        if (!f.endsWith(QLatin1String("/zavorra")))
            std::printf("file %s %lld\n", qPrintable(QDir(programma->discoC()).relativeFilePath(f)), QFileInfo(f).size());
    }
    // How the run left the archive (its files go with the child's own file systems).
    const QString chiave = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                                        programma->percorso(QStringLiteral("LIB/installazione.ini")));
    std::printf("prima %s\n", qPrintable(guasti::statoArchivio(programma->percorso(QStringLiteral("db/prima.mdb")), chiave)));
    std::printf("dopo %s\n", qPrintable(guasti::statoArchivio(archivio, chiave)));
    std::printf("guastata %d\nfinito %d\n", disco->guastata() ? 1 : 0, disco->scritture());
    std::fflush(stdout);
    std::_Exit(0);
}

// The program started again on a killed child's folders, the filing opened
// on the workbench from the index: it writes what the workbench shows
// ("banco <caption>", "avvia 1" when "Avvia" is offered, "avviso <text>"
// when its notice box is shown), then "riaperta 1".
class Riapertura : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const QStringList due = qEnvironmentVariable("GUASTI_RIAPRI").split(QLatin1Char('|'));
        if (due.size() != 2) GTEST_SKIP() << "the folders of a killed child";
        win::setProgramFolder(due.at(0));
        win::setDrive(QLatin1Char('C'), due.at(1));
        globali_.emplace();
        ASSERT_TRUE(strada::avviaProgramma());
    }
    std::optional<GlobaliDiProva> globali_;
};

TEST_F(Riapertura, LaPraticaSulBanco) {
    const QString codice = QStringLiteral("C15A1200");
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).click());
    frm_1_Indice* indice = mdiFrm().indiceAperto();
    ASSERT_NE(indice, nullptr);
    const int riga = strada::rigaDellIndice(*indice, codice);
    ASSERT_GT(riga, 0);
    indice->Salta_a_Riga(riga);
    indice->ApriPratica();
    frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
    ASSERT_NE(b, nullptr);
    std::printf("banco %s\n", qPrintable(b->Frm->caption()));
    std::printf("avvia %d\n", b->cmdScaricoPratica->visible() ? 1 : 0);
    if (b->txtInfo->visible()) std::printf("avviso %s\n", qPrintable(b->txtInfo->text().simplified()));
    std::printf("riaperta 1\n");
    std::fflush(stdout);
    std::_Exit(0);
}

// The compaction on a full disk, at the start after a run that did not
// close cleanly (GUASTI_COMPATTAZIONE=avvio) or from the menu (=menu), with
// GUASTI_PIENO_DB bytes left on the file system of the program folder. Then
// it writes the boxes the user read, whether the program goes on ("vivo
// 1"), the files of the database's folder ("file <name> <size>"), and how
// the archive was before and is after ("prima", "dopo").
class Compattazione : public strada::ProvaProgramma {
protected:
    void primaDellAvvio() override {
        tmpfsOFine();
        std::printf("cartella %s|%s\n", qPrintable(programma->cartella()), qPrintable(programma->discoC()));
        chiave_ = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                               programma->percorso(QStringLiteral("LIB/installazione.ini")));
        prima_ = guasti::statoArchivio(archivio(), chiave_);
        if (qEnvironmentVariable("GUASTI_COMPATTAZIONE") == QLatin1String("avvio")) {
            programma->scriviChiave(QStringLiteral("Percorsi"), QStringLiteral("CLEAN"), QString());
            riempi();
        }
    }
    void TearDown() override {
        // Also when the start did not reach the main window.
        for (const auto& b : boxes->shown()) std::printf("box %s\n", qPrintable(b.request.prompt.simplified()));
        std::printf("vivo %d\n", globali().dbZelvo && globali().dbZelvo->isOpen() && mdiFrmCaricata() ? 1 : 0);
        for (const QFileInfo& f : QDir(programma->percorso(QStringLiteral("db"))).entryInfoList(QDir::Files | QDir::Hidden))
            if (f.fileName() != QLatin1String("zavorra")) std::printf("file %s %lld\n", qPrintable(f.fileName()), f.size());
        std::printf("prima %s\n", qPrintable(prima_));
        std::printf("dopo %s\n", qPrintable(guasti::statoArchivio(archivio(), chiave_)));
        std::printf("finito 0\n");
        std::fflush(stdout);
        std::_Exit(0);
    }
    QString archivio() const { return programma->percorso(QStringLiteral("db/zelvo.mdb")); }
    void riempi() {
        const char* liberi = std::getenv("GUASTI_PIENO_DB");
        ASSERT_TRUE(testsupport::riempi(programma->percorso(QStringLiteral("db")), liberi ? std::atoll(liberi) : 0));
    }
    QString chiave_, prima_;
};

TEST_F(Compattazione, SuUnDiscoPieno) {
    if (qEnvironmentVariable("GUASTI_COMPATTAZIONE") != QLatin1String("menu")) return;
    riempi();
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuCompattazione")).click());
}

}  // namespace
