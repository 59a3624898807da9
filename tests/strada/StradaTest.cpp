// The road of one filing as a user walks it, through the windows alone, on a
// copy of the built program folder started in this process for the first
// time: the configuration window the first start opens, filled in with its
// operator added to the person registry; a new filing with the wizard for a
// company added to the company registry from its step 2; S1 filled in
// (seat, capital, a deed), an INT P of appointment typed in its window, the
// summary of documents; the bodies to notify, the validation with its
// report, the cover sheet, the output folder and every file in it, the
// states of the filing; then the same filing imported back from its data
// file as a new filing. A second road imports the SDK's sample filing, opens
// each of its forms once and reaches the output. The database is only read,
// to check what the windows wrote.

#include "checker/KZ.h"
#include "desktop/filing/FabbricaFinestre.h"
#include "desktop/filing/Frm_6_GrModuliPratiche.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_2_NuovaPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "desktop/output/XmlPratica.h"
#include "core/common/commonCombo.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_80_Importazione.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "desktop/shell/frm_5_Configurazione.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "platform/xml/Document.h"
#include "tests/strada/Programma.h"
#include "tests/strada/ProvaProgramma.h"
#include "tests/strada/Banco.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <iostream>

#include <gtest/gtest.h>

namespace {

using strada::leggiFile;

using strada::apriModulo;
using strada::finestraAperta;
using strada::nodi;
using strada::nodo;
using strada::digita;
using strada::premi;
using strada::scegli;
using strada::seleziona;
using strada::spunta;

class StradaTest : public strada::ProvaProgramma {
protected:
    StradaTest() : ProvaProgramma(strada::Programma::Profilo::primoAvvio) {}
    void primaDellAvvio() override {
        boxes->answer(ui::vbOK, QStringLiteral("Attenzione: mancano uno o più parametri di configurazione obbligatori."));
    }
    void SetUp() override {
        ProvaProgramma::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(mdiFrmCaricata());
        // What the road needs of the program's start: the parts joined to the
        // workbench (each joins with its own branch).
        QStringList mancano;
        if (!FabbricaFinestre::CreaFinestraModulo(QStringLiteral("frm_11_ModuloS1"), 0, QStringLiteral("S1")).apri)
            mancano << QStringLiteral("the S1 window in the window factory");
        const PuntiDiIngressoPratica& e = puntiDiIngressoPratica();
        if (!e.richiesta) mancano << QStringLiteral("the option window");
        if (!e.praticaValida) mancano << QStringLiteral("the validation");
        if (!e.apriDistinta) mancano << QStringLiteral("the cover sheet");
        if (!mancano.isEmpty())
            GTEST_SKIP() << "not joined to the workbench in this program: " << mancano.join(QStringLiteral(", ")).toStdString();
    }

    // On request (ZELVO_STRADA_SCHERMATE names a folder) a picture of the
    // screen, or of a window, at a step of the road, for a look at it.
    static void schermata(const QString& nome, QWidget* finestra = nullptr) {
        const QString cartella = qEnvironmentVariable("ZELVO_STRADA_SCHERMATE");
        if (cartella.isEmpty()) return;
        QApplication::processEvents();
        const QPixmap foto = finestra ? finestra->window()->grab() : QGuiApplication::primaryScreen()->grabWindow(0);
        foto.save(cartella + QLatin1Char('/') + nome + QStringLiteral(".png"), "PNG");
    }

    // The first start on a profile with nothing of the operator: the warning,
    // then the configuration window the program opens, filled in and saved.
    // The operator is a person of the registry, added from the window's
    // "Anagrafica &Persone".
    void configurazione() {
        frm_5_Configurazione* aperta = frm_5_Configurazione::aperta();
        ASSERT_NE(aperta, nullptr) << "the first start opens the configuration window";
        frm_5_Configurazione& c = *aperta;
        EXPECT_EQ(mdiFrm().StatusBar1->panelText(1), QStringLiteral("Parametri di configurazione non completi !"));
        schermata(QStringLiteral("0-configurazione"));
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
            ASSERT_GT(p.idCorrente, 0) << "the person is saved";
            premi(*p.cmdSeleziona);
        });
        premi(*c.Cmd);
        EXPECT_EQ(c.TxtSottoscritto->text(), QStringLiteral("ROSSI MARIO"));
        scegli(*c.cmbqualita, QStringLiteral("LEGALE RAPPRESENTANTE"));
        digita(*c.txtIndirizzo, QStringLiteral("VIA ROMA 1"));
        // The province first: the municipality is then looked up within it.
        digita(*c.TxtProvincia, QStringLiteral("RM"));
        digita(*c.txtComune, QStringLiteral("ROMA"));
        // A street postcode of the town, typed over the town's general one,
        // stays when the user passes through the town again.
        digita(*c.txtCAP, QStringLiteral("00184"));
        uitest::focus(c.txtComune->editor());
        digita(*c.txtTelefono, QStringLiteral("0612345678"));
        digita(*c.txtCodFiscale, QStringLiteral("RSSMRA80A01H501U"));
        digita(*c.txtUserID, QStringLiteral("UTENTE01"));
        scegli(*c.cmbCCIAA, QStringLiteral("ROMA [RM]"));
        schermata(QStringLiteral("0-configurazione-compilata"));
        premi(*c.cmdOK);
        EXPECT_EQ(frm_5_Configurazione::aperta(), nullptr) << "the save closes the window";
        EXPECT_TRUE(globali().configurazioneCompleta);
        EXPECT_TRUE(mdiFrm().StatusBar1->panelText(1).startsWith(QStringLiteral("Configurazione SW scelta:")))
            << mdiFrm().StatusBar1->panelText(1).toStdString();
        EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Parametri Zelvo"), QStringLiteral("DENOMINAZIONE"), QString(),
                                               programma->percorso(QStringLiteral("LIB/zelvonew.ini"))),
                  QStringLiteral("ROSSI MARIO"));
        EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Parametri Zelvo"), QStringLiteral("CAP"), QString(),
                                               programma->percorso(QStringLiteral("LIB/zelvonew.ini"))),
                  QStringLiteral("00184"));
    }

    // "Nuova..." of the main window: a registration with form S1, for a
    // company added from step 2's "Anagrafica Imprese" and chosen there.
    void nuovaPratica() {
        strada::Impresa impresa{QStringLiteral("ALFA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
        strada::nuovaPratica(*dialogs, 1, 1, QStringLiteral("S1"), QString(), [&](frm_3_NuovaPratica_2& f) {
            strada::impresaNuova(*dialogs, f, impresa);
            schermata(QStringLiteral("1-nuova-pratica-impresa"));
        });
    }

    // The ticked panels of the selected form, in ascending order.
    QList<int> spuntati(frm_4_GruppoModelliPratiche& b) {
        QList<int> out;
        for (int i = 1; i <= b.TvRiquadri->nodeCount(); ++i) {
            ui::Node* n = b.TvRiquadri->node(vb::Variant(i));
            if (n->key().startsWith(QLatin1Char('B')) && n->checked()) out << n->key().mid(1).toInt();
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // S1 opened from the workbench and filled in: the seat, the capital and
    // a deed; "&Applica", then "&Chiudi".
    void compilaS1(frm_4_GruppoModelliPratiche& b) {
        seleziona(b, QStringLiteral("B"));
        for (int r : {5, 8, 10, 66}) spunta(b, r);
        auto* s1 = apriModulo<frm_11_ModuloS1>(b, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
        ASSERT_NE(s1, nullptr);
        frm_11_ModuloS1& f = *s1;
        EXPECT_EQ(f.txt(2).text(), QStringLiteral("ALFA SRL")) << "the wizard filled the company's name";
        schermata(QStringLiteral("2-s1-dati-generali"));
        auto casella = [&f](const char* nome) -> ui::TextBox& {
            auto* c = dynamic_cast<ui::TextBox*>(f.control(QString::fromLatin1(nome)));
            if (!c) throw std::runtime_error(std::string("no box ") + nome);
            return *c;
        };
        // The seat.
        f.SSTab1->setTab(2);
        digita(f.txtPrv(0), QStringLiteral("RM"));
        digita(f.txt(42), QStringLiteral("ROMA"));
        // The municipality proposed its postcode: a postcode typed after a
        // click into it, where it does not fit, is refused with a box; typed
        // over the selected one it goes in.
        EXPECT_EQ(f.txt(7).text().size(), 5) << "the town's postcode is proposed";
        boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo 5 caratteri."));
        uitest::focus(f.txt(7).editor());
        QTest::keyClick(f.txt(7).editor(), Qt::Key_End);
        uitest::type(f.txt(7).editor(), QStringLiteral("00184"));
        EXPECT_EQ(boxes->pending(), 0) << "the postcode that did not fit was refused with a box";
        digita(f.txt(7), QStringLiteral("00184"));
        // The whole number typed into the prefix: what does not fit is
        // refused with a box, and the user splits it.
        boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo 4 caratteri."));
        digita(f.txt(11), QStringLiteral("055123456"));
        EXPECT_EQ(boxes->pending(), 0) << "the digits that did not fit were refused with a box";
        EXPECT_EQ(f.txt(11).text(), QStringLiteral("0551"));
        digita(f.txt(11), QStringLiteral("055"));
        digita(f.txt(12), QStringLiteral("123456"));
        digita(f.txt(8), QStringLiteral("VIA NAZIONALE"));
        digita(f.txt(9), QStringLiteral("10"));
        schermata(QStringLiteral("3-s1-sede"));
        // The capital.
        f.SSTab1->setTab(3);
        for (const auto& [i, valore] : {std::pair{16, "10000"}, std::pair{17, "00"}, std::pair{18, "10000"}, std::pair{19, "00"},
                                        std::pair{20, "2500"}, std::pair{29, "00"}})
            digita(f.txt(i), QString::fromLatin1(valore));
        // The company's object.
        f.SSTab1->setTab(4);
        digita(f.txt(30), QStringLiteral("COMMERCIO ALL'INGROSSO DI MATERIALI DA COSTRUZIONE"));
        // The deed: a deed of incorporation by public act.
        f.SSTab1->setTab(0);
        strada::aggiungiRiga(f, 0);
        for (const auto& [nome, testo] : {std::pair{"txtFormaAtto", "A"}, std::pair{"txtCodAtto", "A01"},
                                          std::pair{"Dtp(9)", "15/03/2024"}, std::pair{"txt(76)", "1234"}})
            digita(casella(nome), QString::fromLatin1(testo));
        strada::confermaRiga(f, 0);
        schermata(QStringLiteral("4-s1-atto"));
        premi(*f.cmd_Salva);
        EXPECT_FALSE(f.datiModificati) << "S1 saved";
        premi(*f.cmd_Chiudi);
        EXPECT_FALSE(f.loaded());
    }

    // "Aggiungi modulo" under S1: one INT P of appointment, its panels to
    // compile ticked, opened from the tree: a natural person, the company's
    // legal representative and its sole director, typed in, saved, closed.
    void aggiungiINTP(frm_4_GruppoModelliPratiche& b) {
        seleziona(b, QStringLiteral("B"));
        strada::aggiungiModulo(b, *dialogs, QStringLiteral("INTERCALARE P - "), QStringLiteral("Nuova persona"));
        ui::Node* n = nodo(b, QStringLiteral("INTERCALARE P"));
        ASSERT_NE(n, nullptr) << nodi(b).toStdString();
        seleziona(b, n->key());
        for (int r : {1, 2, 3}) spunta(b, r);

        auto* aperta = apriModulo<frm_13_ModuloIntP_nomina>(b, QStringLiteral("INTERCALARE P"), QStringLiteral("frm_13_ModuloIntP_nomina"));
        ASSERT_NE(aperta, nullptr);
        frm_13_ModuloIntP_nomina& f = *aperta;
        f.SSTab->setTab(0);
        uitest::clickBox(&f.Opt(0));
        digita(f.txt(1), QStringLiteral("ROSSI"));
        digita(f.txt(2), QStringLiteral("MARIO"));
        digita(f.Dtp(0), QStringLiteral("01/01/1980"));
        scegli(f.cmb1(0), QStringLiteral("M"));
        digita(f.txtStato(0), QStringLiteral("I"));
        digita(f.txtStato(1), QStringLiteral("I"));
        digita(f.txtPrv(0), QStringLiteral("RM"));
        digita(f.txt(47), QStringLiteral("ROMA"));
        digita(f.txt(0), QStringLiteral("RSSMRA80A01H501U"));
        uitest::clickBox(&f.Opt(11));
        digita(f.txtStato(2), QStringLiteral("I"));
        digita(f.txtPrv(1), QStringLiteral("RM"));
        digita(f.txt(48), QStringLiteral("ROMA"));
        digita(f.txt(6), QStringLiteral("00184"));
        digita(f.txt(8), QStringLiteral("VIA CAVOUR"));
        digita(f.txt(9), QStringLiteral("5"));
        schermata(QStringLiteral("4-intp-nomina"));
        // The office.
        f.SSTab->setTab(1);
        premi(*f.cmd_3_Aggiungi);
        for (const auto& [nome, valore] : {std::pair{"TxtCarica", "AMU"}, std::pair{"Dtp(2)", "15/03/2024"}}) {
            auto* casella = dynamic_cast<ui::TextBox*>(f.control(QString::fromLatin1(nome)));
            ASSERT_NE(casella, nullptr) << nome;
            digita(*casella, QString::fromLatin1(valore));
        }
        premi(*f.cmd_3_Salva);
        premi(*f.cmd_Salva);
        EXPECT_FALSE(f.datiModificati) << "INT P saved";
        premi(*f.cmd_Chiudi);
        EXPECT_FALSE(f.loaded());
    }

    // "&Avvia" of the workbench to the produced filing.
    void scarico(frm_4_GruppoModelliPratiche& b) {
        strada::avvia(b, *boxes, *dialogs, prodotta, [](const QString& nome) {
            schermata(nome);
            // The validation report, the cover sheet and the produced
            // filing's window as a user sees them: as large as their
            // contents ask, their grids' values whole where there is room.
            for (const char* n : {"Frm_201_FileLog", "frm_8_Distinta", "Frm_63_GestioneFilePratica"})
                if (auto* w = strada::finestraAperta<ui::Form>(QLatin1String(n)); w && w->isVisible())
                    for (const QString& r : strada::testiTagliati(*w) + strada::finestraStretta(*w)) ADD_FAILURE() << r.toStdString();
        });
    }

    // The values of a filing's rows of a table for the columns the coordinate
    // map exports of form codx (the form's own row, or the rows under it),
    // one "column=value" list per row in key order.
    // (Documents are named after the filing's code: the code reads "<codice>".)
    QStringList righeMappate(long idPratica, const char* codx, const char* tabella, const QStringList& saltate = {}) {
        QStringList colonne;
        auto mappa = db().openRecordset(QStringLiteral("SELECT DISTINCT Campo FROM XMLCodifica WHERE CodX = ? AND Tabella = ?"),
                                        {QString::fromLatin1(codx), QString::fromLatin1(tabella)}, dao::dbOpenSnapshot);
        for (; !mappa->eof(); mappa->moveNext()) colonne << mappa->fields(0).value().toText().trimmed();
        colonne.sort();
        auto catalogo = db().openRecordset(QStringLiteral("SELECT NomeTabella, NomeCampoChiave FROM CODIFICA_MODULO WHERE "
                                                          "Identificativo = ?"),
                                           {QString::fromLatin1(codx)}, dao::dbOpenSnapshot);
        const QString chiave = catalogo->value(QStringLiteral("NomeCampoChiave")).toText();
        const long idModulo = valore(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = ?"),
                                     {vb::Variant(idPratica), QString::fromLatin1(codx)})
                                  .toLong();
        QStringList righe;
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabella) + QStringLiteral(" WHERE ") +
                                         chiave + QStringLiteral(" = ?"),
                                     {vb::Variant(idModulo)}, dao::dbOpenSnapshot);
        const QString codice = testo(QStringLiteral("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(idPratica)});
        for (; !rs->eof(); rs->moveNext()) {
            QStringList valori;
            for (const QString& c : colonne)
                if (!saltate.contains(c)) valori << c + QLatin1Char('=') + rs->value(c).toText().replace(codice, QStringLiteral("<codice>"));
            righe << valori.join(QLatin1Char('|'));
        }
        righe.sort();
        return righe;
    }

    // The errors and warnings of the filing's validation report, one a line.
    QString erroriRapporto(const QString& codice) {
        xml::Document r;
        if (!r.load(programma->percorso(QStringLiteral("EsitiValidazione/") + codice + QStringLiteral(".xml"))))
            return QStringLiteral("no report");
        QStringList righe;
        for (const xml::Node& n : r.selectNodes(QStringLiteral("//*[@errore!='']"))) {
            QStringList attributi;
            for (const xml::Node& a : n.attributes()) attributi << a.nodeName() + QLatin1Char('=') + a.text();
            righe << n.nodeName() + QLatin1Char(' ') + attributi.join(QLatin1Char(' '));
        }
        return righe.join(QLatin1Char('\n'));
    }

    // The summary of documents, once opened, marks the cover sheet of a
    // filing signed digitally as to sign: the produced filing waits for that
    // signature.
    void attendeLaFirma(long id) {
        EXPECT_EQ(prodotta.stato, 70);
        EXPECT_EQ(prodotta.avviso, QStringLiteral("FILE ALLEGATI DA FIRMARE"));
        EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toLong(), 70);
    }

    strada::Scarico prodotta;
};

TEST_F(StradaTest, UnaPraticaS1DallaProcedoraGuidataAlloScaricoERitorno) {
    configurazione();
    ASSERT_FALSE(HasFailure());
    nuovaPratica();
    const long id = valore(QStringLiteral("SELECT MAX(IDPratica) FROM PRATICHE")).toLong();
    ASSERT_GT(id, 0) << "the wizard wrote the filing";
    const dao::Params p{vb::Variant(id)};
    const QString codice = testo(QStringLiteral("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = ?"), p);
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), p).toLong(), 20);
    frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr) << "the new filing opens in the workbench";

    schermata(QStringLiteral("1-banco-di-lavoro"));
    compilaS1(*banco);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(testo(QStringLiteral("SELECT prefissoTelefono || '/' || nrTelefono || ' ' || cap FROM MODULO_S1 WHERE IDMODULO_S1 = "
                                   "(SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = '2')"),
                    p),
              QStringLiteral("055/123456 00184"))
        << "the S1 window saved the telephone and the postcode as typed";
    aggiungiINTP(*banco);
    ASSERT_FALSE(HasFailure());
    for (const auto& [colonna, atteso] : {std::pair{"cognome", "ROSSI"}, std::pair{"codiceFiscale", "RSSMRA80A01H501U"},
                                          std::pair{"via", "VIA CAVOUR"}, std::pair{"rappresentanteDiSocieta", "S"}})
        EXPECT_EQ(testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                            QStringLiteral(" FROM MODULO_INTP WHERE IDMODULO_INTP = (SELECT IDModulo FROM MODULI_X_PRATICHE "
                                           "WHERE IDPratica = ? AND codiceModulo = 'P')"),
                        p),
                  QString::fromLatin1(atteso))
            << "the INT P window saved the person: " << colonna;
    // The summary of documents, opened once and closed.
    if (auto* rp = apriModulo<FormModulo>(*banco, QStringLiteral("RP"), QStringLiteral("frm_60_Riepilogo"))) {
        schermata(QStringLiteral("4-rp"));
        premi(*rp->cmd_Chiudi);
        EXPECT_FALSE(rp->loaded());
    }
    EXPECT_GE(valore(QStringLiteral("SELECT COUNT(*) FROM MODULO_RP WHERE IDMODULO_RP = (SELECT IDModulo FROM MODULI_X_PRATICHE "
                                    "WHERE IDPratica = ? AND codiceModulo = 'O')"),
                     p)
                  .toLong(),
              2)
        << "the summary of documents lists the data file and the cover sheet";

    seleziona(*banco, QStringLiteral("B"));
    schermata(QStringLiteral("5-banco-compilato"));
    scarico(*banco);
    ASSERT_FALSE(HasFailure()) << erroriRapporto(codice).toStdString();
    EXPECT_FALSE(prodotta.rapporto.isEmpty()) << "the report was shown";

    // The output folder and every file of it.
    const QString cartella = programma->discoC() + QStringLiteral("/SPEDIX/DATI/") + codice + QStringLiteral(".U3A/");
    ASSERT_TRUE(QDir(cartella).exists()) << cartella.toStdString();
    // (The panel view's text files go when the produced filing's window opens.)
    const QStringList attesi{codice + ".U3R", codice + ".U3T.XML", codice + ".U3T", codice + ".txt", codice + ".PDF",
                             codice + ".ced"};
    for (const QString& f : attesi) EXPECT_TRUE(QFileInfo::exists(cartella + f)) << f.toStdString();

    // The data file: well formed, its forms S1, INT P and RP; valid against
    // the filing schema when the program folder has it.
    xml::Document dati;
    const QString schema = programma->percorso(QStringLiteral("LIB/u3t.xsd"));
    if (QFileInfo::exists(schema)) {
        xml::SchemaCollection schemi;
        schemi.add(QString(), schema);
        dati.setSchemas(schemi);
    }
    ASSERT_TRUE(dati.load(cartella + codice + ".U3T.XML")) << dati.parseError().reason.toStdString();
    QStringList moduli;
    for (const xml::Node& m : dati.selectNodes(QStringLiteral("//MODELLO"))) moduli << m.getAttribute(QStringLiteral("codx"));
    EXPECT_TRUE(moduli.contains("2") && moduli.contains("P") && moduli.contains("O")) << moduli.join(' ').toStdString();

    // The U3T file passes the checker (-7 is the origin check every converted file meets).
    char messaggio[257] = {};
    const int32_t esito = DoCheckU3TFile(QFile::encodeName(cartella + codice + ".U3T").constData(), messaggio, 256);
    EXPECT_TRUE(esito == 0 || esito == -7) << esito << " " << messaggio;

    // The panel view, in the cover sheet's text: S1 with its seat and deed,
    // INT P with its person.
    const QString visura = QString::fromLatin1(leggiFile(cartella + codice + ".txt"));
    for (const char* t : {"ALFA SRL", "VIA NAZIONALE", "ROSSI", "MARIO", "VIA CAVOUR"})
        EXPECT_TRUE(visura.contains(QLatin1String(t))) << t << "\n" << visura.toStdString();

    // The cover-sheet PDF read back.
    const QString pdf = strada::testoPdf(cartella + codice + ".PDF");
    if (qEnvironmentVariableIsSet("ZELVO_STRADA_SCHERMATE"))
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                       cartella + codice + ".PDF",
                                                       qEnvironmentVariable("ZELVO_STRADA_SCHERMATE") + QStringLiteral("/9-distinta-pdf")});
    EXPECT_TRUE(pdf.contains(QStringLiteral("Codice pratica: ") + codice)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("ALFA SRL")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Visura a quadri della pratica con codice: ") + codice));

    // The states: the output record, then the produced filing's window
    // (opened by the output) with every document there.
    EXPECT_EQ(win::getPrivateProfileString(QStringLiteral("Generale"), QStringLiteral("IDPratica"), QString(),
                                           cartella + codice + ".ced"),
              QString::number(id));
    EXPECT_FALSE(prodotta.mancanti);
    EXPECT_EQ(prodotta.file, (QStringList{codice + ".U3T=OK", codice + ".PDF=OK", codice + ".U3R=OK"}));
    attendeLaFirma(id);
    EXPECT_EQ(testo(QStringLiteral("SELECT drive FROM PRATICHE WHERE IDPratica = ?"), p), QStringLiteral("C"));

    // The same filing imported back from its data file as a new filing, as
    // the main window's "Importa..." does: the legal form asked (the output's
    // file carries none), "&Importa", then "&Apri" on its workbench.
    ASSERT_TRUE(puntiDiIngresso().apriImportazione);
    banco->unload();
    dialogs->answerFile(cartella + codice + ".U3T.XML");
    dialogs->driveModal(QStringLiteral("frm_80_Importazione"), [](ui::Form& w) {
        auto& f = dynamic_cast<frm_80_Importazione&>(w);
        digita(*f.TxtFormaGiuridica, QStringLiteral("SR"));
        ASSERT_EQ(commonCombo::GetCodiceCombo(*f.cmbFormaGiuridica), QStringLiteral("SR"));
        premi(*f.cmdImporta);
        ASSERT_EQ(f.cmdImporta->caption(), QStringLiteral("&Apri")) << f.lblAvviso->caption().toStdString();
        premi(*f.cmdImporta);
    });
    // The workbench of the imported filing asks for its signatory (the data
    // file does not carry it).
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
    const long nuova = globali().idPraticaCorrente;
    schermata(QStringLiteral("10-pratica-reimportata"));
    ASSERT_GT(nuova, id) << "a new filing";
    ASSERT_NE(bancoDiLavoroAperto(), nullptr) << "its workbench is open";
    for (const auto& [codx, tabella] : {std::pair{"2", "MODULO_S1"}, std::pair{"P", "MODULO_INTP"}}) {
        SCOPED_TRACE(tabella);
        EXPECT_EQ(righeMappate(nuova, codx, tabella), righeMappate(id, codx, tabella));
    }
    // The produced filing's window marked the cover sheet to sign after the
    // data file was written.
    EXPECT_EQ(righeMappate(nuova, "O", "MODULO_RP", {QStringLiteral("firmaDigitale")}),
              righeMappate(id, "O", "MODULO_RP", {QStringLiteral("firmaDigitale")}));
    EXPECT_EQ(righeMappate(nuova, "2", "G_ATTI"), righeMappate(id, "2", "G_ATTI"));

    // On request the filing's data file as the export writes it (the SDK's
    // sample is made so): ZELVO_STRADA_ESEMPIO names the folder.
    const QString esempio = qEnvironmentVariable("ZELVO_STRADA_ESEMPIO");
    if (!esempio.isEmpty()) {
        auto pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(globali().dbZelvo, vb::Variant(id));
        QString rea;
        DatiDistinta operatore;
        operatore.ragioneSocialeDepositante = globali().cfgDenominazione;
        ASSERT_TRUE(XmlPratica::CreaXml(pratica, esempio + QLatin1Char('/'), QStringLiteral("RM"), rea, operatore, true, false,
                                        false, false));
    }
}

// The SDK's sample filing brought in with "Importa..." of the main window:
// each of its forms opened once from the workbench and closed, then
// "&Avvia" to the produced filing.
// A form window stays in front of the workbench: the workbench's double
// click on it brings it there (on another form it says why nothing else
// opens, and brings it there too), and a panel ticked in the workbench
// meanwhile is ticked in the window at once.
TEST_F(StradaTest, UnModuloApertoTornaDavantiEPrendeIRiquadriSpuntatiNelBanco) {
    dialogs->answerFile(programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")));
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
    frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr);
    auto* p = apriModulo<frm_13_ModuloIntP>(*banco, QStringLiteral("INTERCALARE P"), QStringLiteral("frm_13_ModuloIntP"));
    ASSERT_NE(p, nullptr);
    auto davanti = []() -> QWidget* {
        QMdiSubWindow* sw = mdiFrm().area()->activeSubWindow();
        return sw ? sw->widget() : nullptr;
    };
    ASSERT_EQ(davanti(), p);
    auto spuntato = [](int riquadro) {
        for (const InfoRiquadro& r : riquadriModulo())
            if (r.idRiquadro == riquadro) return r.daCompilare;
        return false;
    };
    ASSERT_FALSE(spuntato(3));
    ASSERT_TRUE(p->lblRiquadriNonSpuntati->caption().contains(QStringLiteral(": 3,"))) << p->lblRiquadriNonSpuntati->caption().toStdString();

    // The user brings the workbench back in front from the main window's
    // list of windows, where the form in front is ticked, and works there.
    mdiFrm().ElencaFinestre();
    ui::Menu* voceBanco = nullptr;
    for (int i : mdiFrm().mnuElencoFinestre.indices()) {
        ui::Menu& v = mdiFrm().mnuElencoFinestre(i);
        if (v.caption().contains(QStringLiteral("(4) PRATICA"))) voceBanco = &v;
        if (v.caption().contains(p->caption())) EXPECT_TRUE(v.checked()) << "the form in front is ticked";
    }
    ASSERT_NE(voceBanco, nullptr) << "the workbench is in the list of windows";
    EXPECT_FALSE(voceBanco->checked());
    ASSERT_TRUE(voceBanco->click());
    EXPECT_EQ(davanti(), banco) << "the workbench in front";
    seleziona(*banco, nodo(*banco, QStringLiteral("INTERCALARE P"))->key());
    spunta(*banco, 3);
    EXPECT_TRUE(spuntato(3)) << "the open window takes the tick";
    EXPECT_FALSE(p->lblRiquadriNonSpuntati->caption().contains(QStringLiteral(": 3,")))
        << p->lblRiquadriNonSpuntati->caption().toStdString();

    // The double click on the open form: no box, the form in front.
    const QList<ui::Form*> prima = ui::forms();
    QTest::mouseDClick(banco->tvModuli->viewport(), Qt::LeftButton, Qt::NoModifier,
                       banco->tvModuli->visualItemRect(nodo(*banco, QStringLiteral("INTERCALARE P"))).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(davanti(), p);
    EXPECT_EQ(ui::forms(), prima) << "nothing else opens";
    // On another form: why not, then the open one in front.
    ui::activate(banco);
    seleziona(*banco, nodo(*banco, QStringLiteral("S1"))->key());
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aprire contemporaneamente più moduli di pratica."));
    QTest::mouseDClick(banco->tvModuli->viewport(), Qt::LeftButton, Qt::NoModifier,
                       banco->tvModuli->visualItemRect(nodo(*banco, QStringLiteral("S1"))).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes->pending(), 0) << "the box says why";
    EXPECT_EQ(davanti(), p);
    EXPECT_EQ(ui::forms(), prima);
    premi(*p->cmd_Chiudi);
    EXPECT_FALSE(p->loaded());
}

// The SDK's sample imported and walked to the output. On a server, with
// functions of the server's names made in the archive's schema after the
// program opened it (each raising when called), and operators and overloads
// of the layer's own planted there and in "dao" by another role (each
// recording its call): the import, the workbench, the saves, the forms, the
// index, the validation and the output call none of them.
class CampioneSdk : public StradaTest {};

TEST_F(CampioneSdk, ImportatoEApertoArrivaAlloScarico) {
    configurazione();
    ASSERT_FALSE(HasFailure());
    // No filing yet: the empty main window says how to begin.
    ASSERT_TRUE(mdiFrm().lblComeIniziare->isVisible());
    EXPECT_TRUE(mdiFrm().lblComeIniziare->text().contains(QStringLiteral("Pratiche > Nuova...")))
        << mdiFrm().lblComeIniziare->text().toStdString();
    EXPECT_FALSE(mdiFrm().voce(QStringLiteral("mnuIndice")).visible());
    if (support::serverMode()) {
        const QString base = support::databaseOf(db().name()), schema = support::schemaOf(db().name());
        support::plantBuiltIns(base, schema);
        support::plantOperators(base, schema);
        ASSERT_EQ(support::asAdministrator(base, QStringLiteral("SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = "
                                                                "p.pronamespace WHERE n.nspname = '%1' AND p.proname = 'strpos'")
                                                     .arg(schema)),
                  QStringLiteral("1"));
    }
    const QString esempio = programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML"));
    ASSERT_TRUE(QFileInfo::exists(esempio)) << "the program folder ships the sample filing";
    dialogs->answerFile(esempio);
    // The sample carries its legal form: it comes in at once, and the
    // workbench asks for what it does not carry (the signatory).
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
    const long id = valore(QStringLiteral("SELECT MAX(IDPratica) FROM PRATICHE")).toLong();
    ASSERT_GT(id, 0) << "the sample is imported as a filing";
    const dao::Params p{vb::Variant(id)};
    const QString codice = testo(QStringLiteral("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = ?"), p);
    frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr) << "the imported filing opens in the workbench";
    EXPECT_FALSE(mdiFrm().lblComeIniziare->isVisible()) << "the note goes with the first filing";
    EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).visible());
    schermata(QStringLiteral("11-campione-importato"));
    // "&Avvia" greyed says beside it what it waits for.
    EXPECT_FALSE(banco->cmdScaricoPratica->isEnabled());
    EXPECT_TRUE(banco->lblMotivoAvvia->isVisible());
    EXPECT_EQ(banco->lblMotivoAvvia->caption(),
              QStringLiteral("Per avviare lo scarico completare nei dati di intestazione: Sottoscritto, Qualità di e premere "
                             "\"Salva modifiche\"."));
    // The header's seat chamber is the file's destination chamber, which the
    // cover sheet shows below too; a company being registered has no REA
    // number yet.
    EXPECT_EQ(banco->cmb(4).boundText(), QStringLiteral("RM"));

    // The signatory the import asked for, chosen in the header and saved:
    // the configuration's signatory comes with the capacity it gives him.
    scegli(*banco->CmbAnagrafica, QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(banco->cmbqualita->text(), QStringLiteral("LEGALE RAPPRESENTANTE"));
    EXPECT_EQ(banco->txt(8).text(), QStringLiteral("LEGALE RAPPRESENTANTE"));
    premi(banco->Cmd(9));
    EXPECT_EQ(testo(QStringLiteral("SELECT sottoscritto FROM PRATICHE WHERE IDPratica = ?"), p), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(testo(QStringLiteral("SELECT InQualitaDi FROM PRATICHE WHERE IDPratica = ?"), p),
              QStringLiteral("LEGALE RAPPRESENTANTE"));
    // Then "&Avvia" can be pressed, and its note says that an imported
    // filing's forms are opened once first, and which are left.
    EXPECT_TRUE(banco->cmdScaricoPratica->isEnabled());
    const auto daAprire = [banco] { return banco->lblMotivoAvvia->isVisible() ? banco->lblMotivoAvvia->caption() : QString(); };
    EXPECT_EQ(daAprire(), QStringLiteral("Pratica con dati importati: prima dello scarico aprire e chiudere una volta i modelli "
                                         "S1, INTERCALARE P, RP."));

    // Each form opened once and closed. (An INT P under an S1 comes in as
    // kind 0 whatever kind it declares, and that kind's window is the
    // single-page one: the imported person, given an office, whose panel the
    // user ticks first.) The panels the sample does not fill came in left
    // out, so nobody unticks them.
    for (const auto& [modello, finestra] : {std::pair{"S1", "frm_11_ModuloS1"}, std::pair{"RP", "frm_60_Riepilogo"},
                                            std::pair{"INTERCALARE P", "frm_13_ModuloIntP"}}) {
        SCOPED_TRACE(modello);
        if (std::string_view(modello) == "INTERCALARE P") {
            seleziona(*banco, nodo(*banco, QString::fromLatin1(modello))->key());
            spunta(*banco, 3);
        }
        auto* f = apriModulo<FormModulo>(*banco, QString::fromLatin1(modello), QString::fromLatin1(finestra));
        ASSERT_NE(f, nullptr);
        if (auto* p = dynamic_cast<frm_13_ModuloIntP*>(f)) {
            EXPECT_TRUE(p->Opt(0).value()) << "the imported person";
            EXPECT_EQ(p->txt(9).text(), QStringLiteral("ROSSI"));
            p->SSTab1->setTab(1);
            premi(*p->cmd_3_Aggiungi);
            uitest::clickBox(&p->Opt(10));
            digita(*p->TxtCarica, QStringLiteral("AMU"));
            digita(p->Dtp(10), QStringLiteral("15/03/2024"));
            premi(*p->cmd_3_Salva);
            premi(*p->cmd_Salva);
            EXPECT_FALSE(p->datiModificati) << "INT P saved";
            schermata(QStringLiteral("12-intp-pagina-singola"));
        }
        premi(*f->cmd_Chiudi);
        EXPECT_FALSE(f->loaded());
        if (std::string_view(modello) == "S1")
            EXPECT_EQ(daAprire(), QStringLiteral("Pratica con dati importati: prima dello scarico aprire e chiudere una volta i "
                                                 "modelli INTERCALARE P, RP."));
        else if (std::string_view(modello) == "RP")
            EXPECT_EQ(daAprire(), QStringLiteral("Pratica con dati importati: prima dello scarico aprire e chiudere una volta il "
                                                 "modello INTERCALARE P."));
        else
            EXPECT_EQ(daAprire(), QString()) << "every form opened once";
        if (std::string_view(modello) == "RP") continue;
        seleziona(*banco, nodo(*banco, QString::fromLatin1(modello))->key());
        if (std::string_view(modello) == "S1")
            EXPECT_EQ(spuntati(*banco), (QList<int>{1, 3, 4, 5, 8, 10, 66}));
        else
            EXPECT_EQ(spuntati(*banco), (QList<int>{1, 2, 3}));
    }
    seleziona(*banco, QStringLiteral("B"));
    // The index opened from the main window's menu.
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).click());
    frm_1_Indice* indice = mdiFrm().indiceAperto();
    ASSERT_NE(indice, nullptr);
    ui::activate(banco);
    scarico(*banco);
    ASSERT_FALSE(HasFailure()) << erroriRapporto(codice).toStdString();
    // The workbench and the index show the produced filing at once: the base
    // form's panels stay listed, and the index's rows are those a new search
    // gives.
    EXPECT_GT(banco->TvRiquadri->nodeCount(), 0) << "the panel list after the output";
    auto righeIndice = [indice] {
        QStringList r;
        for (int i = indice->Grid->fixedRows(); i < indice->Grid->rows(); ++i) {
            QStringList celle;
            for (int c = 0; c < indice->Grid->cols(); ++c) celle << indice->Grid->textMatrix(i, c);
            r << celle.join(QLatin1Char('|'));
        }
        return r;
    };
    const QStringList mostrate = righeIndice();
    indice->Ricerca();
    EXPECT_EQ(mostrate, righeIndice()) << "the index showed the stored state";

    const QString cartella = programma->discoC() + QStringLiteral("/SPEDIX/DATI/") + codice + QStringLiteral(".U3A/");
    for (const QString& f : {codice + ".U3T.XML", codice + ".U3T", codice + ".PDF"})
        EXPECT_TRUE(QFileInfo::exists(cartella + f)) << f.toStdString();
    EXPECT_TRUE(strada::testoPdf(cartella + codice + ".PDF").contains(QStringLiteral("ALFA SRL")));
    QFile dati(cartella + codice + ".U3T.XML");
    ASSERT_TRUE(dati.open(QIODevice::ReadOnly));
    const QByteArray scritti = dati.readAll();
    EXPECT_TRUE(scritti.contains("<RIQUADRO cody=\"3\"><CODZ_CAMPO codz=\"110\" maxsize=\"80\">AMU</CODZ_CAMPO>"))
        << "the office given on the single page is in the filing's data, in the appointment's panel, its code first: "
        << scritti.mid(scritti.indexOf("<RIQUADRO cody=\"3\">"), 400).toStdString();
    EXPECT_TRUE(scritti.contains("<CODZ_CAMPO codz=\"140\" maxsize=\"80\">15032024</CODZ_CAMPO>")) << "and its date";
    attendeLaFirma(id);

    // "Canc&ella" of the output: the folder goes, the filing is produced and
    // no longer waits for signatures, in the index too; the workbench names
    // the real folder that is missing.
    ASSERT_TRUE(banco->cmdCancellaScarico->isVisible());
    boxes->answer(ui::vbYes, QStringLiteral("Procedendo saranno cancellati"));
    premi(*banco->cmdCancellaScarico);
    EXPECT_FALSE(QFileInfo::exists(cartella));
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), p).toLong(), 110);
    EXPECT_TRUE(banco->lblInfo->isVisible());
    EXPECT_EQ(banco->lblInfo->caption(), QStringLiteral("La pratica è già scaricata ma non esiste la corrispettiva sotto-cartella "
                                                        "di scarico nella cartella: ") +
                                             programma->discoC() + QStringLiteral("/SPEDIX/DATI"));
    indice->Ricerca();
    indice->Salta_a_Riga(1);
    EXPECT_EQ(indice->Grid->textMatrix(1, indice->colonnaStato + 1), QStringLiteral("scaricata"));
    // The index's searches as the user types them, never a box: a filing
    // number of twenty digits (no other key goes in) finds no filing; the
    // year filter with a year that is none lists them all, with the year of
    // their creation lists them, with a later one none.
    {
        ui::activate(indice);
        const auto scatole = boxes->shown().size();
        const int tutte = indice->Grid->rows();
        ASSERT_GE(tutte, 2);
        QComboBox* numero = &indice->cmb1(1);
        uitest::focus(numero);
        QTest::keyClicks(numero, QStringLiteral("9999x9999999999999999"));
        EXPECT_EQ(indice->cmb1(1).text(), QStringLiteral("99999999999999999999"));
        premi(indice->Cmd(0));
        EXPECT_EQ(indice->Grid->rows(), 1) << "no filing has that number";
        EXPECT_EQ(boxes->shown().size(), scatole) << boxes->shown().last().request.prompt.toStdString();
        schermata(QStringLiteral("13-indice-numero-di-nessuna-pratica"));
        uitest::focus(numero);
        QTest::keyClick(numero, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(numero, Qt::Key_Backspace);
        premi(indice->Cmd(0));
        EXPECT_EQ(indice->Grid->rows(), tutte);
        uitest::clickBox(&indice->optAnno(0));
        digita(*indice->TextAnnoMinimoPratiche, QStringLiteral("20x4"));
        EXPECT_EQ(indice->TextAnnoMinimoPratiche->text(), QStringLiteral("204"));
        EXPECT_EQ(indice->Grid->rows(), tutte) << "three digits are all years";
        digita(*indice->TextAnnoMinimoPratiche, QString::number(vb::date().year()));
        EXPECT_EQ(indice->Grid->rows(), tutte);
        digita(*indice->TextAnnoMinimoPratiche, QString::number(vb::date().year() + 1));
        EXPECT_EQ(indice->Grid->rows(), 1) << "no filing of next year";
        uitest::clickBox(&indice->optAnno(2));
        EXPECT_EQ(indice->Grid->rows(), tutte);
        EXPECT_EQ(boxes->shown().size(), scatole) << boxes->shown().last().request.prompt.toStdString();
    }

    // The next filing opened in the workbench, one still to produce: the
    // notice was the other filing's.
    premi(*banco->cmdChiudi);
    dialogs->answerFile(esempio);
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
    ASSERT_GT(valore(QStringLiteral("SELECT MAX(IDPratica) FROM PRATICHE")).toLong(), id) << "the sample imported again";
    frm_4_GruppoModelliPratiche* altro = bancoDiLavoroAperto();
    ASSERT_NE(altro, nullptr);
    EXPECT_TRUE(altro->Frm->caption().startsWith(QStringLiteral("Pratica DA SCARICARE"))) << altro->Frm->caption().toStdString();
    EXPECT_FALSE(altro->lblInfo->isVisible()) << altro->lblInfo->caption().toStdString();
    if (support::serverMode()) {
        EXPECT_EQ(support::plantedCalls(support::databaseOf(db().name())).toStdString(), "") << "nothing planted ran";
        // A new connection refuses the other role's objects, naming them; the
        // administrator drops them (its functions, with the operators made of
        // them, and its schema), and the archive copies to a local file.
        support::asAdministrator(support::databaseOf(db().name()),
                                 QStringLiteral("DO $$ DECLARE f regprocedure; BEGIN "
                                                "FOR f IN SELECT p.oid::regprocedure FROM pg_proc p JOIN pg_roles r ON r.oid = p.proowner "
                                                "WHERE r.rolname = 'zelvo_estraneo' AND p.pronamespace <> 'spia'::regnamespace LOOP "
                                                "EXECUTE 'DROP ROUTINE ' || f || ' CASCADE'; END LOOP; END $$; "
                                                "DROP SCHEMA spia CASCADE"));
    }
}

}  // namespace
