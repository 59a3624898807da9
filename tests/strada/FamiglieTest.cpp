// The roads of the filing families as a user walks them, through the windows
// alone, on a copy of the built program folder started in this process:
// each starts at "Nuova..." with the new-filing wizard and a company added
// to the registry from its step 2, fills the forms in their windows (adding
// forms with "Aggiungi modulo" where the family needs them) and ends, after
// "&Avvia", at the produced output folder with its cover sheet. The
// database is only read, to check what the windows wrote.

#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "desktop/forms/rp_xx/frm_61_AggRiepilogo.h"
#include "desktop/forms/se_b_cf/frm_10_ModuloB.h"
#include "desktop/forms/ul/frm_33_ModuloUL.h"
#include "desktop/shell/MDIFrm.h"
#include "platform/xml/Document.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using strada::apriModulo;
using strada::digita;
using strada::nodi;
using strada::nodo;
using strada::premi;
using strada::scegli;
using strada::seleziona;
using strada::spunta;

class Famiglie : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        programma = std::make_unique<strada::Programma>();
        ASSERT_TRUE(programma->avviaInProcesso()) << "the program starts on its folder";
    }
    void TearDown() override {
        programma.reset();
        UiTest::TearDown();
    }

    dao::Database& db() { return *globali().dbZelvo; }
    vb::Variant valore(const QString& sql, const dao::Params& p = {}) {
        auto rs = db().openRecordset(sql, p, dao::dbOpenSnapshot);
        return rs->eof() ? vb::Variant() : rs->fields(0).value();
    }
    QString testo(const QString& sql, const dao::Params& p = {}) { return valore(sql, p).toText(); }

    // On request (ZELVO_STRADA_SCHERMATE names a folder) a picture of the
    // screen at a step of the road.
    void schermata(const QString& nome) {
        const QString cartella = qEnvironmentVariable("ZELVO_STRADA_SCHERMATE");
        if (cartella.isEmpty()) return;
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(cartella + QLatin1Char('/') + famiglia + QLatin1Char('-') + nome +
                                                             QStringLiteral(".png"),
                                                         "PNG");
    }

    // The workbench of the filing the wizard has just made, and its code.
    frm_4_GruppoModelliPratiche* banco() {
        idPratica = valore(QStringLiteral("SELECT MAX(IDPratica) FROM PRATICHE")).toLong();
        codice = testo(QStringLiteral("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(idPratica)});
        frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
        EXPECT_NE(b, nullptr) << "the new filing opens in the workbench";
        if (b) schermata(QStringLiteral("1-banco"));
        return b;
    }

    // The errors and warnings of the filing's validation report, one a line.
    QString erroriRapporto() {
        xml::Document r;
        if (!r.load(programma->percorso(QStringLiteral("EsitiValidazione/") + codice + QStringLiteral(".xml"))))
            return QStringLiteral("no report");
        QStringList righe;
        for (const xml::Node& n : r.selectNodes(QStringLiteral("//*[@errore!='']|//avviso"))) {
            QStringList attributi;
            for (const xml::Node& a : n.attributes()) attributi << a.nodeName() + QLatin1Char('=') + a.text();
            righe << n.nodeName() + QLatin1Char(' ') + attributi.join(QLatin1Char(' '));
        }
        return righe.join(QLatin1Char('\n'));
    }

    // "&Avvia" to the produced filing, then the output folder: every file
    // of a produced filing is there, the data file holds the forms
    // (their codes, in order), the cover sheet names the company.
    void produci(frm_4_GruppoModelliPratiche& b, const QString& moduli, const QString& impresa) {
        seleziona(b, QStringLiteral("B"));
        schermata(QStringLiteral("5-banco-compilato"));
        strada::avvia(b, *boxes, *dialogs, prodotta, [this](const QString& nome) { schermata(nome); });
        ASSERT_FALSE(HasFailure()) << erroriRapporto().toStdString();
        const QString cartella = programma->discoC() + QStringLiteral("/SPEDIX/DATI/") + codice + QStringLiteral(".U3A/");
        for (const QString& f : {codice + ".U3R", codice + ".U3T.XML", codice + ".U3T", codice + ".PDF", codice + ".ced"})
            EXPECT_TRUE(QFileInfo::exists(cartella + f)) << f.toStdString();
        EXPECT_FALSE(prodotta.mancanti);
        // Produced: ready to send, or waiting for its documents' signatures.
        const long stato =
            valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(idPratica)}).toLong();
        EXPECT_TRUE(stato == 70 || stato == 100) << stato;
        EXPECT_EQ(prodotta.stato, stato);
        xml::Document dati;
        ASSERT_TRUE(dati.load(cartella + codice + ".U3T.XML")) << dati.parseError().reason.toStdString();
        QString codici;
        for (const xml::Node& m : dati.selectNodes(QStringLiteral("//MODELLO"))) codici += m.getAttribute(QStringLiteral("codx"));
        EXPECT_EQ(codici, moduli);
        datiProdotti = QString::fromUtf8(strada::leggiFile(cartella + codice + ".U3T.XML"));
        distinta = strada::testoPdf(cartella + codice + ".PDF");
        EXPECT_TRUE(distinta.contains(QStringLiteral("Codice pratica: ") + codice)) << distinta.toStdString();
        EXPECT_TRUE(distinta.contains(impresa)) << distinta.toStdString();
    }

    // A document of the user's, on drive C.
    QString documento(const QString& nome) {
        const QString percorso = programma->discoC() + QLatin1Char('/') + nome;
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n%documento\n");
        return percorso;
    }

    // The summary of documents opened from the tree: a document added with
    // "A&ggiungi" and "S&foglia" on the user's file, its type, pages, date
    // and deed typed; "&Applica" (answering the questions a balance sheet
    // asks with the pages of its parts); "&Chiudi".
    void allega(frm_4_GruppoModelliPratiche& b, const QString& file, const QString& tipo, const QString& data,
                const QString& atto = QString(), const std::function<void()>& domande = {}) {
        auto* rp = apriModulo<frm_60_Riepilogo>(b, QStringLiteral("RP"), QStringLiteral("frm_60_Riepilogo"));
        ASSERT_NE(rp, nullptr);
        premi(rp->Cmd(2));
        dialogs->answerFile(documento(file));
        premi(rp->Cmd(0));
        digita(*rp->txtCodDocumento, tipo);
        digita(rp->txt(6), QStringLiteral("1"));
        digita(rp->txt(7), QStringLiteral("20"));
        digita(rp->Dtp(0), data);
        if (!atto.isEmpty()) digita(*rp->txtCodAtto, atto);
        if (domande) domande();
        schermata(QStringLiteral("4-rp"));
        premi(*rp->CmdSalva);
        EXPECT_FALSE(rp->datiModificati) << "the document is saved";
        premi(*rp->cmdChiudi);
    }

    QString famiglia;
    long idPratica = 0;
    QString codice;
    strada::Scarico prodotta;
    QString datiProdotti;
    QString distinta;
    std::unique_ptr<strada::Programma> programma;
};

// A local unit opened by a company already registered: UL as the base
// form of a change, kind opening, its seat, type and licence typed in.
TEST_F(Famiglie, LUnitaLocaleAperta) {
    famiglia = QStringLiteral("ul");
    strada::Impresa impresa{QStringLiteral("BETA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
    impresa.numeroREA = QStringLiteral("123456");
    strada::nuovaPratica(*dialogs, 1, 2, QStringLiteral("UL"), QStringLiteral("Apertura"),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = banco();
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    for (int r : {7, 5, 51, 43}) spunta(*b, r);
    auto* ul = apriModulo<frm_33_ModuloUL>(*b, QStringLiteral("UL"), QStringLiteral("frm_33_ModuloUL"));
    ASSERT_NE(ul, nullptr) << nodi(*b).toStdString();
    frm_33_ModuloUL& w = *ul;
    EXPECT_EQ(w.tipo(), frm_33_ModuloUL::iscrizione);
    // The chamber where the unit is registered.
    w.SSTab1->setTab(0);
    digita(w.txtPrv(0), QStringLiteral("RM"));
    w.SSTab1->setTab(2);
    digita(w.TxtTipoLoc(0), QStringLiteral("NEG"));
    digita(w.Dtp(3), QStringLiteral("01/03/2025"));
    digita(w.txtPrv(2), QStringLiteral("RM"));
    digita(w.txtComune(0), QStringLiteral("ROMA"));
    digita(w.txt(12), QStringLiteral("00184"));
    digita(w.txt(13), QStringLiteral("VIA CAVOUR"));
    digita(w.txt(14), QStringLiteral("5"));
    digita(w.txt(10), QStringLiteral("BOTTEGA BETA"));
    schermata(QStringLiteral("2-ul"));
    w.SSTab1->setTab(4);
    w.AggiungiRiga(2);
    digita(w.TxtEnte(1), QStringLiteral("CO"));
    digita(w.TxtDenAlbo(1), QStringLiteral("001"));
    w.SalvaRiga(2);
    premi(*w.cmd_Salva);
    ASSERT_FALSE(w.datiModificati) << "UL saved";
    premi(*w.cmd_Chiudi);
    EXPECT_EQ(testo(QStringLiteral("SELECT comune_UL FROM MODULO_UL WHERE IDModuloUL = (SELECT IDModulo FROM MODULI_X_PRATICHE "
                                   "WHERE IDPratica = ? AND codiceModulo = '5')"),
                    {vb::Variant(idPratica)}),
              QStringLiteral("ROMA"));
    produci(*b, QStringLiteral("5O"), QStringLiteral("BETA SRL"));
    EXPECT_TRUE(datiProdotti.contains(QStringLiteral("BOTTEGA BETA")));
}

// The financial statements of a company: B as the base form, the abridged
// statement with its date and approval, not in XBRL format; the statement,
// with its accounts and notes in the same file, attached in the summary of
// documents.
TEST_F(Famiglie, IlBilancioDepositato) {
    famiglia = QStringLiteral("b");
    strada::Impresa impresa{QStringLiteral("GAMMA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
    impresa.numeroREA = QStringLiteral("654321");
    strada::nuovaPratica(*dialogs, 1, 3, QStringLiteral("B"), QString(),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = banco();
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    spunta(*b, 1);
    auto* fb = apriModulo<frm_10_ModuloB>(*b, QStringLiteral("B"), QStringLiteral("frm_10_ModuloB"));
    ASSERT_NE(fb, nullptr) << nodi(*b).toStdString();
    fb->SSTab1->setTab(0);
    uitest::clickBox(&fb->Opt(1));
    digita(fb->Dtp(0), QStringLiteral("31/12/2024"));
    digita(fb->Dtp(1), QStringLiteral("30/04/2025"));
    digita(*fb->txtCodXBRL, QStringLiteral("7"));
    schermata(QStringLiteral("2-b"));
    premi(*fb->cmd_Salva);
    ASSERT_FALSE(fb->datiModificati) << "B saved";
    premi(*fb->cmd_Chiudi);

    allega(*b, QStringLiteral("bilancio.pdf"), QStringLiteral("B00"), QStringLiteral("31/12/2024"), QString(), [this] {
        boxes->answer(ui::vbYes, QStringLiteral("include anche la Nota"));
        dialogs->driveModal(QStringLiteral("frm_61_AggRiepilogo"), [](ui::Form& f) {
            auto& d = dynamic_cast<frm_61_AggRiepilogo&>(f);
            digita(d.txt(1), QStringLiteral("12"));
            digita(d.txt(0), QStringLiteral("12"));
            premi(*d.cmd);
        });
    });
    produci(*b, QStringLiteral("BO"), QStringLiteral("GAMMA SRL"));
}

}  // namespace
