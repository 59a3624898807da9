// The roads of the filing families as a user walks them, through the windows
// alone, on a copy of the built program folder started in this process:
// each starts at "Nuova..." with the new-filing wizard and a company added
// to the registry from its step 2, fills the forms in their windows (adding
// forms with "Aggiungi modulo" where the family needs them) and ends, after
// "&Avvia", at the produced output folder with its cover sheet. The
// database is only read, to check what the windows wrote.

#include "address/frmVistaIndirizzi.h"
#include "desktop/filing/frm_2_NuovaPratica.h"
#include "desktop/filing/frm_205_EntiSolvenda.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_InizioAtt.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/i1/frm_36_ModuloI1.h"
#include "desktop/forms/i2/frm_37_ModuloI2.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "desktop/forms/s2/Frm_12_ModuloS2.h"
#include "desktop/forms/s5/Frm_32_ModuloS5.h"
#include "desktop/wizards/frm_16_WizPacchetto.h"
#include "desktop/wizards/frm_18_ModificaPacchetto.h"
#include "desktop/wizards/frm_22_WizTrasferimento.h"
#include "desktop/wizards/frm_23_ModificaTrasferimenti.h"
#include "desktop/wizards/frm_24_WizSociEntratiUsciti.h"
#include "desktop/wizards/frm_25_sceltaSociEUTrasf.h"
#include "desktop/wizards/frm_26_WizGruppiSocietari.h"
#include "desktop/wizards/frm_27_InserisciPersonaXgruppo.h"
#include "desktop/forms/rp_xx/frm_61_AggRiepilogo.h"
#include "desktop/forms/se_b_cf/frm_10_ModuloB.h"
#include "desktop/forms/ul/frm_33_ModuloUL.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/validation/Frm_201_FileLog.h"
#include "platform/vb/Funzioni.h"
#include "platform/xml/Document.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/strada/ProvaProgramma.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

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

class Famiglie : public strada::ProvaProgramma {
protected:

    // On request (ZELVO_STRADA_SCHERMATE names a folder) a picture of the
    // screen at a step of the road.
    void schermata(const QString& nome, QWidget* finestra = nullptr) {
        const QString cartella = qEnvironmentVariable("ZELVO_STRADA_SCHERMATE");
        if (cartella.isEmpty()) return;
        QApplication::processEvents();
        const QPixmap foto = finestra ? finestra->window()->grab() : QGuiApplication::primaryScreen()->grabWindow(0);
        foto.save(cartella + QLatin1Char('/') + famiglia + QLatin1Char('-') + nome + QStringLiteral(".png"), "PNG");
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
            // Where it is: the panel and the form that hold it.
            for (xml::Node su = n.parentNode(); !su.isNull() && su.nodeName() != QLatin1String("#document"); su = su.parentNode()) {
                QStringList dove;
                for (const xml::Node& a : su.attributes()) dove << a.nodeName() + QLatin1Char('=') + a.text();
                attributi << QLatin1Char('<') + su.nodeName() + QLatin1Char(' ') + dove.join(QLatin1Char(' '));
            }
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
        // A filing signed digitally waits for its cover sheet's signature,
        // which its data file says ("firmato digitalmente"), whether or not
        // the summary of documents was opened; one signed by hand is ready.
        const bool firmata =
            valore(QStringLiteral("SELECT firmaDigitaleSI FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(idPratica)}).toBool();
        EXPECT_EQ(stato, firmata ? 70 : 100);
        EXPECT_EQ(prodotta.stato, stato);
        xml::Document dati;
        ASSERT_TRUE(dati.load(cartella + codice + ".U3T.XML")) << dati.parseError().reason.toStdString();
        QString codici;
        for (const xml::Node& m : dati.selectNodes(QStringLiteral("//MODELLO"))) codici += m.getAttribute(QStringLiteral("codx"));
        EXPECT_EQ(codici, moduli);
        datiProdotti = QString::fromUtf8(strada::leggiFile(cartella + codice + ".U3T.XML"));
        EXPECT_EQ(documentoRiepilogo(QStringLiteral("DIS")).contains(QStringLiteral(" 110=X")), firmata)
            << documentoRiepilogo(QStringLiteral("DIS")).toStdString();
        distinta = strada::testoPdf(cartella + codice + ".PDF");
        // The summary of documents gives the cover sheet its real last page:
        // in the summary file (the second entry's pages 165-168) and in the
        // form's row.
        const int pagine = strada::paginePdf(cartella + codice + ".PDF");
        EXPECT_GT(pagine, 0);
        const QByteArray riepilogo = strada::leggiFile(cartella + codice + ".U3R");
        ASSERT_GE(riepilogo.size(), 640);
        EXPECT_EQ(riepilogo.mid(320 + 164, 4), QByteArray::number(pagine).rightJustified(4, '0')) << "the cover sheet's pages";
        EXPECT_EQ(valore(QStringLiteral("SELECT PaginaFinale FROM MODULO_RP WHERE TipoDocumento = 'DIS' AND IDMODULO_RP = (SELECT "
                                        "IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'O')"),
                         {vb::Variant(idPratica)})
                      .toLong(),
                  pagine);
        // And in the panel view the cover sheet carries.
        EXPECT_TRUE(distinta.contains(QRegularExpression(QStringLiteral("DISTINTA ZELVO\\s+Pagina iniziale: 1\\s+Pagina finale: ") +
                                                         QString::number(pagine) + QStringLiteral("\\s"))))
            << distinta.toStdString();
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
    // "A&ggiungi" and "S&foglia" on the user's file, its type (empty: the
    // one the window proposes), pages, date and deed typed; "&Applica" (answering the questions a balance sheet
    // asks with the pages of its parts); "&Chiudi".
    void allega(frm_4_GruppoModelliPratiche& b, const QString& file, const QString& tipo, const QString& data,
                const QString& atto = QString(), const std::function<void()>& domande = {}) {
        auto* rp = apriModulo<frm_60_Riepilogo>(b, QStringLiteral("RP"), QStringLiteral("frm_60_Riepilogo"));
        ASSERT_NE(rp, nullptr);
        premi(rp->Cmd(2));
        dialogs->answerFile(documento(file));
        if (file.endsWith(QLatin1String(".xbrl")))
            boxes->answer(ui::vbOK, QStringLiteral("e' obbligatorio verificare la validita' del file XBRL"));
        premi(rp->Cmd(0));
        // No type typed: the one the window gives the file.
        if (!tipo.isEmpty()) digita(*rp->txtCodDocumento, tipo);
        EXPECT_FALSE(rp->txtCodDocumento->text().isEmpty()) << "the document has a type";
        digita(rp->txt(6), QStringLiteral("1"));
        digita(rp->txt(7), QStringLiteral("20"));
        digita(rp->Dtp(0), data);
        if (!atto.isEmpty()) digita(*rp->txtCodAtto, atto);
        if (domande) domande();
        schermata(QStringLiteral("4-rp"));
        premi(*rp->CmdSalva);
        EXPECT_FALSE(rp->datiModificati) << "the document is saved";
        schermata(QStringLiteral("4-rp-applicato"), rp);
        // The list shows its documents from their file's name on.
        EXPECT_EQ(rp->Grd(0).horizontalScrollBar()->value(), rp->Grd(0).horizontalScrollBar()->minimum());
        premi(*rp->cmdChiudi);
    }

    // "Aggiungi modulo" under the base form: an INT P of appointment, its
    // panels ticked, opened from the tree: a natural person, the company's
    // legal representative, with an office, typed in, saved, closed.
    void rappresentante(frm_4_GruppoModelliPratiche& b, const QString& carica) {
        seleziona(b, QStringLiteral("B"));
        strada::aggiungiModulo(b, *dialogs, QStringLiteral("INTERCALARE P - "), QStringLiteral("Nuova persona"));
        ui::Node* n = nodo(b, QStringLiteral("INTERCALARE P"));
        ASSERT_NE(n, nullptr) << nodi(b).toStdString();
        seleziona(b, n->key());
        for (int r : {1, 2, 3}) spunta(b, r);
        auto* aperta = apriModulo<frm_13_ModuloIntP_nomina>(b, QStringLiteral("INTERCALARE P"),
                                                             QStringLiteral("frm_13_ModuloIntP_nomina"));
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
        f.SSTab->setTab(1);
        premi(*f.cmd_3_Aggiungi);
        digita(*dynamic_cast<ui::TextBox*>(f.control(QStringLiteral("TxtCarica"))), carica);
        digita(*dynamic_cast<ui::TextBox*>(f.control(QStringLiteral("Dtp(2)"))), QStringLiteral("15/03/2025"));
        premi(*f.cmd_3_Salva);
        schermata(QStringLiteral("3-intp"));
        premi(*f.cmd_Salva);
        EXPECT_FALSE(f.datiModificati) << "INT P saved";
        premi(*f.cmd_Chiudi);
    }

    // A panel of form x in the produced data file, its fields in their order
    // as "z=value", one blank apart.
    QString riquadro(const QString& x, int y) {
        xml::Document dati;
        if (!dati.loadXML(datiProdotti)) return QStringLiteral("no data file");
        QStringList v;
        for (const xml::Node& c :
             dati.selectNodes(QStringLiteral("//MODELLO[@codx='%1']/RIQUADRO[@cody='%2']/CODZ_CAMPO").arg(x).arg(y)))
            v << c.getAttribute(QStringLiteral("codz")) + QLatin1Char('=') + c.text();
        return v.join(QLatin1Char(' '));
    }

    // The fields of the document of that type in the produced summary of
    // documents (its fields from "10=" on, as riquadro gives them).
    QString documentoRiepilogo(const QString& tipo) {
        const QStringList campi = riquadro(QStringLiteral("O"), 1).split(QLatin1Char(' '));
        QStringList documento;
        for (const QString& c : campi) {
            if (c.startsWith(QLatin1String("10="))) {
                if (documento.contains(QStringLiteral("20=") + tipo)) break;
                documento.clear();
            }
            documento << c;
        }
        return documento.contains(QStringLiteral("20=") + tipo) ? documento.join(QLatin1Char(' ')) : QString();
    }

    // A sole trader's registration made in the wizard: the subject of
    // individual entrepreneurs (whose "&Avanti >" only warns), the
    // fulfilment of a registration, I1 as the base form, the firm added to
    // the registry in step 2; its workbench.
    frm_4_GruppoModelliPratiche* nuovaI1(const strada::Impresa& impresa) {
        dialogs->driveModal(QStringLiteral("frm_2_NuovaPratica"), [this](ui::Form& finestra) {
            auto& f = static_cast<frm_2_NuovaPratica&>(finestra);
            uitest::clickBox(&f.opt1(1));
            boxes->answer(ui::vbOK, QStringLiteral("non sarà più possibile compilare i modelli I1 ed I2."));
            premi(*f.cmd3);
            f.SSTab1->setTab(1);
            uitest::clickBox(&f.opt2(0));
            f.SSTab1->setTab(2);
            int posto = -1;
            for (int i = 0; i < frm_2_NuovaPratica::kPostiModelli; ++i)
                if (f.opt3(i).visible() && f.opt3(i).enabled() && f.opt3(i).caption().startsWith(QStringLiteral("I1 - "))) posto = i;
            ASSERT_GE(posto, 0) << "I1 is offered";
            uitest::clickBox(&f.opt3(posto));
            premi(*f.cmd3);
        });
        dialogs->driveModal(QStringLiteral("frm_3_NuovaPratica_2"), [&](ui::Form& finestra) {
            auto& f = static_cast<frm_3_NuovaPratica_2&>(finestra);
            EXPECT_EQ(f.codiceModuloBase, QStringLiteral("I1"));
            strada::impresaNuova(*dialogs, f, impresa);
            premi(*f.cmd3);
        });
        EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuNuovaPratica")).click());
        return banco();
    }

    // A change of seat within Rome in S2, the base form: its deed and the
    // new address typed in, the registry left as it is.
    // A new change filing (S2) of a company registered under REA 1234567,
    // made in the new-filing wizard with the company added there; its
    // workbench.
    frm_4_GruppoModelliPratiche* nuovaS2(strada::Impresa impresa) {
        impresa.numeroREA = QStringLiteral("1234567");
        strada::nuovaPratica(*dialogs, 1, 2, QStringLiteral("S2"), QString(),
                             [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
        return banco();
    }

    void sedeS2(frm_4_GruppoModelliPratiche& b) {
        seleziona(b, QStringLiteral("B"));
        for (int r : {66, 25}) spunta(b, r);
        auto* s2 = apriModulo<Frm_12_ModuloS2>(b, QStringLiteral("S2"), QStringLiteral("Frm_12_ModuloS2"));
        ASSERT_NE(s2, nullptr) << nodi(b).toStdString();
        Frm_12_ModuloS2& f = *s2;
        f.SSTab1(0).setTab(0);
        strada::aggiungiRiga(f, 0);
        digita(*f.txtFormaAtto, QStringLiteral("A"));
        digita(*f.txtCodAtto, QStringLiteral("A01"));
        digita(f.Dtp(44), QStringLiteral("10/01/2025"));
        strada::confermaRiga(f, 0);
        f.SSTab1(0).setTab(2);
        digita(f.txtStato(0), QStringLiteral("I"));
        digita(f.txtPrv(1), QStringLiteral("RM"));
        digita(f.txt(34), QStringLiteral("ROMA"));
        digita(f.txt(7), QStringLiteral("00187"));
        digita(f.txt(8), QStringLiteral("VIA VENETO"));
        digita(f.txt(9), QStringLiteral("3"));
        boxes->answer(ui::vbNo, QStringLiteral("Si vuole riflettere la modifica nell'anagrafica dell'impresa?"));
        premi(*f.cmd_Salva);
        ASSERT_FALSE(f.datiModificati) << "S2 saved";
        premi(*f.cmd_Chiudi);
    }

    // "Aggiungi modulo" under the base form: an INT S, the panels ticked,
    // opened from the tree.
    frm_14_ModuloINTS* elencoSoci(frm_4_GruppoModelliPratiche& b, std::initializer_list<int> riquadri) {
        seleziona(b, QStringLiteral("B"));
        strada::aggiungiModulo(b, *dialogs, QStringLiteral("INTERCALARE S - "));
        ui::Node* n = nodo(b, QStringLiteral("INTERCALARE S"));
        EXPECT_NE(n, nullptr) << nodi(b).toStdString();
        if (!n) return nullptr;
        seleziona(b, n->key());
        for (int r : riquadri) spunta(b, r);
        auto* s = apriModulo<frm_14_ModuloINTS>(b, QStringLiteral("INTERCALARE S"), QStringLiteral("frm_14_ModuloINTS"));
        EXPECT_NE(s, nullptr) << nodi(b).toStdString();
        return s;
    }

    // The general data of INT S: the capital subscribed (integer part and
    // cents) and the deed depositing the list, "&Applica".
    void generalitaINTS(frm_14_ModuloINTS& s, const QString& capitale, const QString& centesimi) {
        s.SSTab1->setTab(0);
        digita(s.txt(0), capitale);
        digita(s.txt(1), centesimi);
        digita(s.Dtp(0), QStringLiteral("10/01/2025"));
        uitest::clickBox(&s.Opt(0));
        strada::aggiungiRiga(s, 0);
        digita(*s.atti->txtFormaAtto, QStringLiteral("A"));
        digita(*s.atti->txtCodAtto, QStringLiteral("508"));
        digita(s.Dtp(44), QStringLiteral("10/01/2025"));
        premi(*s.cmd_Salva);
        EXPECT_FALSE(s.datiModificati) << "INT S saved";
    }

    // A sale of quotas: its date, currency and value (paid up in full)
    // typed, one party giving and one receiving, each from the registry.
    struct Vendita {
        QString data, valuta, valore;
        bool personaDa;
        QString da;
        bool personaA;
        QString a;
    };
    // INT S's "&Nuovo" of the transfers: the kind chosen in the chooser, the
    // transfer wizard to "&Fine !".
    void trasferimento(frm_14_ModuloINTS& s, const Vendita& v) {
        dialogs->driveModal(QStringLiteral("frm_25_sceltaSociEUTrasf"), [](ui::Form& f) {
            auto& c = static_cast<frm_25_sceltaSociEUTrasf&>(f);
            uitest::clickBox(c.OptTrasf);
            digita(*c.TxtTipoTrasf, QStringLiteral("01"));
            premi(*c.CmdConferma);
        });
        dialogs->driveModal(QStringLiteral("frm_22_WizTrasferimento"), [&](ui::Form& f) {
            auto& t = static_cast<frm_22_WizTrasferimento&>(f);
            EXPECT_EQ(t.TxtTipoTrasf->text(), QStringLiteral("01")) << "the kind chosen";
            digita(*t.dtpDataTrasf, v.data);
            digita(*t.txtValuta, v.valuta);
            const bool euro = v.valuta == QLatin1String("EU");
            EXPECT_EQ(t.txtDecimali->isEnabled(), euro) << "cents for the euro alone";
            digita(*t.txtValoreAzioni, v.valore);
            digita(*t.TxtVersato, v.valore);
            uitest::focus(t.txtNote->editor());
            EXPECT_EQ(t.dtpDataTrasf->text(), v.data);
            premi(*t.cmdAvanti);
            ASSERT_EQ(t.passoCorrente(), 1);
            premi(*t.cmdAvanti);
            strada::titolareInAnagrafica(*dialogs, v.personaDa, v.da,
                                         strada::Quota{QStringLiteral("01"), {}, true, QStringLiteral("DANTE CAUSA")});
            premi(*t.cmdNuovoDN);
            premi(*t.cmdAvanti);
            premi(*t.cmdAvanti);
            strada::titolareInAnagrafica(*dialogs, v.personaA, v.a,
                                         strada::Quota{QStringLiteral("01"), {}, true, QStringLiteral("AVENTE CAUSA")});
            premi(*t.cmdNuovoContitolare);
            premi(*t.cmdAvanti);
            ASSERT_EQ(t.passoCorrente(), 6);
            schermata(QStringLiteral("3-trasferimento-") + v.valuta, &t);
            premi(*t.cmdFine);
            EXPECT_FALSE(t.loaded()) << "the transfer is stored";
        });
        premi(*s.cmdNuovoTrasferimento);
        EXPECT_EQ(dialogs->pending(), 0) << "the transfer wizard ran";
    }

    // A click on the first node of a tree of INT S, the one the user sees
    // first (a package, a transfer).
    static void clicPrimoNodo(ui::TreeView& albero) {
        auto* n = static_cast<ui::Node*>(albero.topLevelItem(0));
        ASSERT_NE(n, nullptr) << "the tree shows a node";
        albero.scrollToItem(n);
        QTest::mouseClick(albero.viewport(), Qt::LeftButton, Qt::NoModifier, albero.visualItemRect(n).center());
        ASSERT_EQ(albero.selectedItem(), n);
    }

    // In an editor's grid of persons, a left click on the row whose surname
    // is cognome: the grid's menu pops up and "&Modifica" is chosen there;
    // dialogo drives the holder dialog it opens.
    void modificaRiga(ui::FlexGrid& griglia, int colonnaCognome, const QString& cognome, const std::function<void()>& dialogo) {
        int riga = -1;
        for (int r = 1; r < griglia.rows() && riga < 0; ++r)
            if (griglia.textMatrix(r, colonnaCognome) == cognome) riga = r;
        ASSERT_GT(riga, 0) << cognome.toStdString() << " is in the grid";
        dialogs->answerPopup(QStringLiteral("mnuModifica"));
        dialogo();
        const QRect cella = griglia.visualRect(griglia.model()->index(riga - 1, colonnaCognome));
        QTest::mouseClick(griglia.viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
    }

    QString famiglia;
    long idPratica = 0;
    QString codice;
    strada::Scarico prodotta;
    QString datiProdotti;
    QString distinta;
};

// The wizard's roads that lead to no filing say why and what to choose
// instead: a notice to the REA with "Altri adempimenti" has no base form;
// form R, offered for a company's change, lists only the subjects of the
// REA, and the registry holds none yet.
TEST_F(Famiglie, LaProceduraGuidataDiceCosaScegliereInvece) {
    const QString nessuno = QStringLiteral("Nessun modello base è previsto per la tipologia di soggetto e l'adempimento scelti. "
                                           "Scegliere nella scheda \"Adempimenti\": \"Iscrizione nuovo soggetto\" oppure "
                                           "\"Variazione\".");
    dialogs->driveModal(QStringLiteral("frm_2_NuovaPratica"), [&](ui::Form& finestra) {
        auto& f = static_cast<frm_2_NuovaPratica&>(finestra);
        uitest::clickBox(&f.opt1(2));
        f.SSTab1->setTab(1);
        uitest::clickBox(&f.opt2(2));
        premi(*f.cmd3);
        ASSERT_EQ(f.SSTab1->tab(), 2);
        schermata(QStringLiteral("1-nessun-modello"), &f);
        EXPECT_TRUE(f.lblNessunModello->isVisible());
        EXPECT_EQ(f.lblNessunModello->caption(), nessuno);
        boxes->answer(ui::vbOK, QStringLiteral("Seleziona un modulo base!\r") + nessuno);
        premi(*f.cmd3);
        EXPECT_EQ(f.SSTab1->tab(), 2) << "Avanti only tells";
        // Società, Variazione: R is offered, and says what its list holds.
        f.SSTab1->setTab(0);
        uitest::clickBox(&f.opt1(0));
        f.SSTab1->setTab(1);
        uitest::clickBox(&f.opt2(1));
        f.SSTab1->setTab(2);
        EXPECT_FALSE(f.lblNessunModello->isVisible());
        for (int i = 0; i < frm_2_NuovaPratica::kPostiModelli; ++i)
            if (f.opt3(i).visible() && f.opt3(i).caption().startsWith(QStringLiteral("R - "))) uitest::clickBox(&f.opt3(i));
        premi(*f.cmd3);
    });
    dialogs->driveModal(QStringLiteral("frm_3_NuovaPratica_2"), [this](ui::Form& finestra) {
        auto& f = static_cast<frm_3_NuovaPratica_2&>(finestra);
        EXPECT_EQ(f.codiceModuloBase, QStringLiteral("R"));
        schermata(QStringLiteral("2-elenco-r"), &f);
        EXPECT_TRUE(f.lblElencoImprese->isVisible());
        EXPECT_EQ(f.lblElencoImprese->caption(),
                  QStringLiteral("Il modello R elenca solo i soggetti con forma giuridica di impresa individuale, associazione, "
                                 "fondazione, ente o comunione ereditaria: per l'attività di una società scegliere il modello "
                                 "base S5. Nessun soggetto di questo tipo è in anagrafica: aggiungerlo con \"Anagrafica "
                                 "Imprese\"."));
        premi(*f.cmd1);
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuNuovaPratica")).click());
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM PRATICHE")).toLong(), 0) << "no filing made";
}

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
    // The municipality first: its search gives the province and proposes
    // the town's postcode, which is typed over with a hamlet's; the
    // municipality box passed through again leaves it.
    digita(w.txtComune(0), QStringLiteral("FIUMICINO"));
    uitest::focus(w.txt(12).editor());
    EXPECT_EQ(w.txtPrv(2).text(), QStringLiteral("RM"));
    EXPECT_EQ(w.txt(12).text().size(), 5) << "the town's postcode is proposed";
    EXPECT_NE(w.txt(12).text(), QStringLiteral("00050"));
    digita(w.txt(12), QStringLiteral("00050"));
    uitest::focus(w.txtComune(0).editor());
    digita(w.txt(13), QStringLiteral("VIA CAVOUR"));
    EXPECT_EQ(w.txt(12).text(), QStringLiteral("00050")) << "the typed postcode stays";
    digita(w.txt(14), QStringLiteral("5"));
    digita(w.txt(10), QStringLiteral("BOTTEGA BETA"));
    schermata(QStringLiteral("2-ul"));
    w.SSTab1->setTab(4);
    strada::aggiungiRiga(w, 2);
    digita(w.TxtEnte(1), QStringLiteral("CO"));
    digita(w.TxtDenAlbo(1), QStringLiteral("001"));
    strada::confermaRiga(w, 2);
    premi(*w.cmd_Salva);
    ASSERT_FALSE(w.datiModificati) << "UL saved";
    premi(*w.cmd_Chiudi);
    EXPECT_EQ(testo(QStringLiteral("SELECT comune_UL FROM MODULO_UL WHERE IDModuloUL = (SELECT IDModulo FROM MODULI_X_PRATICHE "
                                   "WHERE IDPratica = ? AND codiceModulo = '5')"),
                    {vb::Variant(idPratica)}),
              QStringLiteral("FIUMICINO"));
    // The postcode typed over the one the municipality proposed.
    EXPECT_EQ(testo(QStringLiteral("SELECT cap_UL FROM MODULO_UL WHERE IDModuloUL = (SELECT IDModulo FROM MODULI_X_PRATICHE "
                                   "WHERE IDPratica = ? AND codiceModulo = '5')"),
                    {vb::Variant(idPratica)}),
              QStringLiteral("00050"));
    produci(*b, QStringLiteral("5O"), QStringLiteral("BETA SRL"));
    EXPECT_TRUE(datiProdotti.contains(QStringLiteral("BOTTEGA BETA")));
}

// A change of a local unit's activity alone: UL as the base form of a
// change, kind change, only C4 ticked, panel A and the change of activity
// typed in. The state "I" the window puts by itself into the two addresses
// it shows is not data the user gave: the registered address and C2 stay
// unticked and not compiled, the data file carries no address (of panel 85
// only the kind of the notice) and the cover sheet no C2.
TEST_F(Famiglie, LaModificaDellAttivitaDiUnUnitaLocaleNonDichiaraIndirizzi) {
    famiglia = QStringLiteral("ul-modifica");
    strada::Impresa impresa{QStringLiteral("BETA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
    impresa.numeroREA = QStringLiteral("123456");
    strada::nuovaPratica(*dialogs, 1, 2, QStringLiteral("UL"), QStringLiteral("Modifica"),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = banco();
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    spunta(*b, 47);
    {
        auto* ul = apriModulo<frm_33_ModuloUL>(*b, QStringLiteral("UL"), QStringLiteral("frm_33_ModuloUL"));
        ASSERT_NE(ul, nullptr) << nodi(*b).toStdString();
        frm_33_ModuloUL& w = *ul;
        ASSERT_EQ(w.tipo(), frm_33_ModuloUL::modifica);
        w.SSTab1->setTab(0);
        EXPECT_EQ(w.txtStato(1).text(), QStringLiteral("I")) << "the window's own state of the registered address";
        digita(w.txt(0), QStringLiteral("654321"));
        digita(w.txtPrv(0), QStringLiteral("RM"));
        w.SSTab1->setTab(4);
        digita(w.Dtp(6), QStringLiteral("01/03/2025"));
        uitest::clickBox(&w.chk(0));
        digita(w.txt(23), QStringLiteral("COMMERCIO AL DETTAGLIO DI LIBRI"));
        premi(*w.cmd_Salva);
        ASSERT_FALSE(w.datiModificati) << "UL saved";
        premi(*w.cmd_Chiudi);
    }
    const auto stato = [this](int riquadro) {
        auto rs = db().openRecordset(QStringLiteral("SELECT daCompilare, Inizializzata FROM RIQUADRI_X_MODULO WHERE IDPratica = ? "
                                                    "AND CodiceModulo = '5' AND IDRiquadro = ?"),
                                     {vb::Variant(idPratica), vb::Variant(riquadro)}, dao::dbOpenSnapshot);
        if (rs->eof()) return QStringLiteral("none");
        const auto vero = [](const vb::Variant& v) { return !v.isNull() && v.toBool(); };
        return QString::fromLatin1(vero(rs->fields(0).value()) ? "ticked" : "unticked") +
               QString::fromLatin1(vero(rs->fields(1).value()) ? " compiled" : "");
    };
    EXPECT_EQ(stato(47), QStringLiteral("ticked compiled"));
    EXPECT_EQ(stato(85), QStringLiteral("unticked"));
    EXPECT_EQ(stato(25), QStringLiteral("unticked"));
    produci(*b, QStringLiteral("5O"), QStringLiteral("BETA SRL"));
    EXPECT_TRUE(datiProdotti.contains(QStringLiteral("COMMERCIO AL DETTAGLIO DI LIBRI")));
    EXPECT_FALSE(datiProdotti.contains(QStringLiteral("<RIQUADRO cody=\"25\">"))) << datiProdotti.toStdString();
    // The kind of the notice, which the filing carries, and no address.
    EXPECT_TRUE(datiProdotti.contains(QStringLiteral("<RIQUADRO cody=\"85\"><CODZ_CAMPO codz=\"30\" maxsize=\"80\">X</CODZ_CAMPO>"
                                                     "</RIQUADRO>")))
        << datiProdotti.toStdString();
    EXPECT_FALSE(distinta.contains(QStringLiteral("C2 / INDIRIZZO"))) << distinta.toStdString();
}

// The list of partners of a limited company made in the share wizards from
// the INT S window, under a change of seat (S2): a package of quotas held by
// a person and a company (each added to the registry from the holder
// dialog), its nominal value with cents; two sales of quotas, in euro and
// in another currency, each with its date, value and two sides; a company
// group declared with the company that directs it. Panels 3, 4 and 6 of the
// data file carry what the wizards were typed.
TEST_F(Famiglie, LElencoSociCompilatoNeiWizard) {
    famiglia = QStringLiteral("ints-wizard");
    frm_4_GruppoModelliPratiche* b = nuovaS2({QStringLiteral("DELTA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")});
    ASSERT_NE(b, nullptr);
    sedeS2(*b);
    ASSERT_FALSE(HasFailure());
    frm_14_ModuloINTS* aperta = elencoSoci(*b, {3, 4, 6});
    ASSERT_NE(aperta, nullptr);
    frm_14_ModuloINTS& s = *aperta;
    generalitaINTS(s, QStringLiteral("10000"), QStringLiteral("20"));
    // The capital typed again over the one saved, as an Italian user writes
    // it: taken whole, its decimals too.
    s.SSTab1->setTab(0);
    digita(s.txt(0), QStringLiteral("3000,10"));
    EXPECT_EQ(s.txt(0).text() + QStringLiteral(" | ") + s.txt(1).text(), QStringLiteral("3.000 | 10"));
    premi(*s.cmd_Salva);
    EXPECT_FALSE(s.datiModificati) << "INT S saved";
    strada::Impresa socia{QStringLiteral("ALFA SPA"), QStringLiteral("09876543217"), QStringLiteral("SP")};
    socia.numeroREA = QStringLiteral("654321");
    socia.via = QStringLiteral("VIA CAVOUR");
    // The package: quotas worth the capital, paid up, held half each.
    dialogs->driveModal(QStringLiteral("frm_16_WizPacchetto"), [&](ui::Form& f) {
        auto& p = static_cast<frm_16_WizPacchetto&>(f);
        // As an Italian user writes amounts: the comma goes on to the
        // decimals.
        digita(*p.txtValoreAzioni, QStringLiteral("3000,10"));
        EXPECT_EQ(p.txtValoreAzioni->text() + QLatin1Char(',') + p.txtDecimali->text(), QStringLiteral("3.000,10"));
        digita(*p.TxtVersato, QStringLiteral("3000,10"));
        EXPECT_EQ(p.TxtVersato->text() + QLatin1Char(',') + p.TxtDecVersato->text(), QStringLiteral("3.000,10"));
        premi(*p.cmdAvanti);
        uitest::clickBox(&p.optTitolare(1));
        premi(*p.cmdAvanti);
        strada::titolareNuovo(*dialogs, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("RSSMRA80A01H501U"),
                              QStringLiteral("01/01/1980"), strada::Quota{QStringLiteral("01"), QStringLiteral("1/2"), true, {}});
        premi(*p.cmdNuovoContitolare);
        strada::titolareImpresaNuova(*dialogs, socia, strada::Quota{QStringLiteral("01"), QStringLiteral("1/2"), false, {}});
        premi(*p.cmdNuovoContitolare);
        EXPECT_EQ(p.lsvContitolari->itemCount(), 2);
        premi(*p.cmdAvanti);
        schermata(QStringLiteral("3-pacchetto"), &p);
        premi(*p.cmdFine);
        EXPECT_FALSE(p.loaded()) << "the package is stored";
    });
    s.SSTab1->setTab(1);
    premi(*s.cmdNuovoPacchetto);
    ASSERT_EQ(dialogs->pending(), 0) << "the package wizard ran";
    // The sale of half the quotas in euro, ROSSI giving and ALFA SPA
    // receiving; then a sale in Swiss francs, which take no cents, back the
    // other way.
    s.SSTab1->setTab(2);
    boxes->answer(ui::vbYes, QStringLiteral("In questa pratica è prevista la possibilità di modificare la forma giuridica"));
    trasferimento(s, {QStringLiteral("18/12/2026"), QStringLiteral("EU"), QStringLiteral("1500,05"), true,
                      QStringLiteral("ROSSI MARIO"), false, QStringLiteral("ALFA SPA")});
    trasferimento(s, {QStringLiteral("20/12/2026"), QStringLiteral("CHF"), QStringLiteral("1500"), false,
                      QStringLiteral("ALFA SPA"), true, QStringLiteral("ROSSI MARIO")});
    // The group: ALFA SPA directs and coordinates the company.
    dialogs->driveModal(QStringLiteral("frm_26_WizGruppiSocietari"), [&](ui::Form& f) {
        auto& g = static_cast<frm_26_WizGruppiSocietari&>(f);
        digita(*g.TxtTipoElenco, QStringLiteral("I"));
        digita(*g.dtpDataDichiarazione, QStringLiteral("01/12/2026"));
        premi(*g.cmdAvanti);
        dialogs->driveModal(QStringLiteral("frm_27_InserisciPersonaXgruppo"), [](ui::Form& m) {
            auto& d = static_cast<frm_27_InserisciPersonaXgruppo&>(m);
            scegli(*d.cboPersona, QStringLiteral("ALFA SPA"));
            digita(*d.TxtStatoControllo, QStringLiteral("I"));
            digita(*d.dtpDataRiferimento, QStringLiteral("01/11/2026"));
            digita(*d.TxtTipoControllo, QStringLiteral("01"));
            premi(*d.cmdInserisci);
        });
        premi(*g.cmdNuovo);
        premi(*g.cmdAvanti);
        schermata(QStringLiteral("3-gruppo"), &g);
        premi(*g.cmdFine);
        EXPECT_FALSE(g.loaded()) << "the group is stored";
    });
    s.SSTab1->setTab(3);
    premi(*s.cmdNuovoGruppo);
    ASSERT_EQ(dialogs->pending(), 0) << "the group wizard ran";
    schermata(QStringLiteral("3-ints"));
    premi(*s.cmd_Chiudi);
    ASSERT_FALSE(HasFailure());
    produci(*b, QStringLiteral("4SO"), QStringLiteral("DELTA SRL"));
    const QString S = QStringLiteral("S");
    // Panel 3: the package (nominal and paid-up, cents apart), then each
    // holder in the order typed: the person with the registry's data and
    // its residence as the representative's domicile, the company with its
    // seat's state as its citizenship, half each.
    EXPECT_EQ(riquadro(S, 3), QStringLiteral("20=3000 30=10 60=3000 70=10 "
                                             "100=ROSSI 110=RSSMRA80A01H501U 117=I 121=MARIO 130=M 140=01011980 160=1 162=2 "
                                             "164=01 170=X 190=I 200=RM 210=00050 220=FIUMICINO 240=VIA ROMA 250=1 290=1 "
                                             "100=ALFA SPA 110=09876543217 115=X 117=I 160=1 162=2 164=01"));
    // Panel 4: each sale, its date, value and currency (the euro's mark, or
    // the other currency's with its code), the side giving and the side
    // receiving, each its side's representative with its domicile.
    const QString rossi = QStringLiteral("100=ROSSI 110=MARIO 120=RSSMRA80A01H501U 130=M 140=01011980 145=I 164=01 170=%1 180=X "
                                         "200=I 210=RM 215=00050 220=FIUMICINO 230=VIA ROMA 235=1 270=1");
    const QString alfa = QStringLiteral("100=ALFA SPA 120=09876543217 125=X 145=I 164=01 170=%1 180=X 200=I 210=RM 215=00184 220=ROMA "
                                        "230=VIA CAVOUR 235=10 270=1");
    EXPECT_EQ(riquadro(S, 4), QStringLiteral("10=01 20=18122026 40=1500 50=05 60=1500 70=05 80=X ") + rossi.arg(QStringLiteral("DA")) +
                                  QStringLiteral(" ") + alfa.arg(QStringLiteral("AV")) +
                                  QStringLiteral(" 10=01 20=20122026 40=1500 60=1500 85=X 90=CHF ") + alfa.arg(QStringLiteral("DA")) +
                                  QStringLiteral(" ") + rossi.arg(QStringLiteral("AV")));
    // Panel 6: the declaration of the group and the company that directs it.
    EXPECT_EQ(riquadro(S, 6), QStringLiteral("10=01122026 20=F 30=I 40=X 100=ALFA SPA 110=09876543217 115=X 170=I 180=RM "
                                             "190=654321 200=E 210=I 220=01112026 230=01"));
}

// A list of partners changed afterwards in its editors, opened from INT S's
// trees on the stored package and the stored sale: the person holding half
// the quotas, and the person giving them, become a company (which carries no
// citizenship), the paid-up amount and the sale's date change. The data
// file carries the changes.
TEST_F(Famiglie, LElencoSociCambiatoNegliEditor) {
    famiglia = QStringLiteral("ints-editor");
    frm_4_GruppoModelliPratiche* b = nuovaS2({QStringLiteral("DELTA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")});
    ASSERT_NE(b, nullptr);
    sedeS2(*b);
    ASSERT_FALSE(HasFailure());
    frm_14_ModuloINTS* aperta = elencoSoci(*b, {3, 4});
    ASSERT_NE(aperta, nullptr);
    frm_14_ModuloINTS& s = *aperta;
    generalitaINTS(s, QStringLiteral("3000"), QStringLiteral("10"));
    strada::Impresa socia{QStringLiteral("ALFA SPA"), QStringLiteral("09876543217"), QStringLiteral("SP")};
    socia.numeroREA = QStringLiteral("654321");
    // The package as the wizard stores it: ROSSI, the representative, and
    // ALFA SPA, half each.
    dialogs->driveModal(QStringLiteral("frm_16_WizPacchetto"), [&](ui::Form& f) {
        auto& p = static_cast<frm_16_WizPacchetto&>(f);
        digita(*p.txtValoreAzioni, QStringLiteral("3000,10"));
        digita(*p.TxtVersato, QStringLiteral("3000,10"));
        premi(*p.cmdAvanti);
        uitest::clickBox(&p.optTitolare(1));
        premi(*p.cmdAvanti);
        strada::titolareNuovo(*dialogs, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("RSSMRA80A01H501U"),
                              QStringLiteral("01/01/1980"), strada::Quota{QStringLiteral("01"), QStringLiteral("1/2"), true, {}});
        premi(*p.cmdNuovoContitolare);
        strada::titolareImpresaNuova(*dialogs, socia, strada::Quota{QStringLiteral("01"), QStringLiteral("1/2"), false, {}});
        premi(*p.cmdNuovoContitolare);
        premi(*p.cmdAvanti);
        premi(*p.cmdFine);
        EXPECT_FALSE(p.loaded()) << "the package is stored";
    });
    s.SSTab1->setTab(1);
    premi(*s.cmdNuovoPacchetto);
    ASSERT_EQ(dialogs->pending(), 0) << "the package wizard ran";
    s.SSTab1->setTab(2);
    boxes->answer(ui::vbYes, QStringLiteral("In questa pratica è prevista la possibilità di modificare la forma giuridica"));
    trasferimento(s, {QStringLiteral("18/12/2026"), QStringLiteral("EU"), QStringLiteral("1500,05"), true,
                      QStringLiteral("ROSSI MARIO"), false, QStringLiteral("ALFA SPA")});
    ASSERT_FALSE(HasFailure());

    // The package's editor: 2.000,10 paid up; ROSSI's half goes to BETA
    // SRL, added to the registry from the holder dialog, still the common
    // representative.
    strada::Impresa beta{QStringLiteral("BETA SRL"), QStringLiteral("05554443332"), QStringLiteral("SR")};
    beta.numeroREA = QStringLiteral("777888");
    beta.via = QStringLiteral("VIA CAVOUR");
    dialogs->driveModal(QStringLiteral("frm_18_ModificaPacchetto"), [&](ui::Form& f) {
        auto& e = static_cast<frm_18_ModificaPacchetto&>(f);
        EXPECT_EQ(e.TxtVersato->text() + QLatin1Char(',') + e.TxtDecVersato->text(), QStringLiteral("3.000,10"));
        digita(*e.TxtVersato, QStringLiteral("2000"));
        e.SSTab1->setTab(1);
        modificaRiga(*e.grES, frm_18_ModificaPacchetto::cCognome, QStringLiteral("ROSSI"), [&] {
            strada::titolareImpresaNuova(*dialogs, beta, strada::Quota{QStringLiteral("01"), QStringLiteral("1/2"), true, {}});
        });
        EXPECT_EQ(dialogs->pending(), 0) << "the holder dialog ran";
        schermata(QStringLiteral("3-editor-pacchetto"), &e);
        premi(*e.CmdConferma);
        EXPECT_FALSE(e.loaded()) << "the package is saved";
    });
    s.SSTab1->setTab(1);
    clicPrimoNodo(*s.tvSoci);
    premi(*s.cmdModificaSoci);
    ASSERT_EQ(dialogs->pending(), 0) << "the package editor ran";

    // The sale's editor: made a day earlier, and given by BETA SRL, now in
    // the registry, instead of ROSSI.
    dialogs->driveModal(QStringLiteral("frm_23_ModificaTrasferimenti"), [&](ui::Form& f) {
        auto& e = static_cast<frm_23_ModificaTrasferimenti&>(f);
        EXPECT_EQ(e.dtpTrasferimento->text(), QStringLiteral("18/12/2026"));
        digita(*e.dtpTrasferimento, QStringLiteral("17/12/2026"));
        e.SSTab1->setTab(1);
        modificaRiga(*e.grTR, frm_23_ModificaTrasferimenti::cCognome, QStringLiteral("ROSSI"), [&] {
            strada::titolareInAnagrafica(*dialogs, false, QStringLiteral("BETA SRL"),
                                         strada::Quota{QStringLiteral("01"), {}, true, QStringLiteral("DANTE CAUSA")});
        });
        EXPECT_EQ(dialogs->pending(), 0) << "the holder dialog ran";
        schermata(QStringLiteral("3-editor-trasferimento"), &e);
        premi(*e.CmdConferma);
        EXPECT_FALSE(e.loaded()) << "the sale is saved";
    });
    s.SSTab1->setTab(2);
    clicPrimoNodo(*s.tvTrasferimenti);
    premi(*s.cmdModificaTrasferimento);
    ASSERT_EQ(dialogs->pending(), 0) << "the transfer editor ran";
    schermata(QStringLiteral("3-ints"));
    premi(*s.cmd_Chiudi);
    ASSERT_FALSE(HasFailure());

    produci(*b, QStringLiteral("4SO"), QStringLiteral("DELTA SRL"));
    const QString S = QStringLiteral("S");
    // Panel 3: 2.000,10 paid up; BETA SRL in ROSSI's place, a legal person
    // with its seat's state as its citizenship (117), the representative
    // domiciled at its registered office; ALFA SPA as it was.
    EXPECT_EQ(riquadro(S, 3), QStringLiteral("20=3000 30=10 60=2000 70=10 "
                                             "100=BETA SRL 110=05554443332 115=X 117=I 160=1 162=2 164=01 170=X 190=I 200=RM "
                                             "210=00184 220=ROMA 240=VIA CAVOUR 250=10 290=1 "
                                             "100=ALFA SPA 110=09876543217 115=X 117=I 160=1 162=2 164=01"));
    // Panel 4: the sale on its new date, given by BETA SRL (a legal person,
    // its seat's state in 145) and received by ALFA SPA, each its side's
    // representative.
    EXPECT_EQ(riquadro(S, 4), QStringLiteral("10=01 20=17122026 40=1500 50=05 60=1500 70=05 80=X "
                                             "100=BETA SRL 120=05554443332 125=X 145=I 164=01 170=DA 180=X 200=I 210=RM 215=00184 "
                                             "220=ROMA 230=VIA CAVOUR 235=10 270=1 "
                                             "100=ALFA SPA 120=09876543217 125=X 145=I 164=01 170=AV 180=X 200=I 210=RM 215=00184 "
                                             "220=ROMA 230=VIA NAZIONALE 235=10 270=1"));
}

// The partners entered and left of a consortium, under a change of seat
// (S2): INT S's "&Nuovo" opens the partners wizard at once; a person
// entering, added to the registry from the holder dialog, and a company
// leaving, added from it too, with the date of the declaration. Panel 4 of
// the data file carries the declaration and its two partners.
TEST_F(Famiglie, ISociEntratiEUscitiDiUnConsorzio) {
    famiglia = QStringLiteral("ints-consorzio");
    frm_4_GruppoModelliPratiche* b = nuovaS2({QStringLiteral("CONSORZIO OMEGA"), QStringLiteral("01234567897"), QStringLiteral("CO")});
    ASSERT_NE(b, nullptr);
    sedeS2(*b);
    ASSERT_FALSE(HasFailure());
    frm_14_ModuloINTS* aperta = elencoSoci(*b, {4});
    ASSERT_NE(aperta, nullptr);
    frm_14_ModuloINTS& s = *aperta;
    EXPECT_TRUE(s.SSTab1->isTabVisible(2)) << "the tab of the panel ticked";
    strada::Impresa uscente{QStringLiteral("ALFA SPA"), QStringLiteral("09876543217"), QStringLiteral("SP")};
    uscente.numeroREA = QStringLiteral("654321");
    dialogs->driveModal(QStringLiteral("frm_24_WizSociEntratiUsciti"), [&](ui::Form& f) {
        auto& w = static_cast<frm_24_WizSociEntratiUsciti&>(f);
        digita(*w.dtpData, QStringLiteral("18/12/2026"));
        strada::titolareNuovo(*dialogs, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("RSSMRA80A01H501U"),
                              QStringLiteral("01/01/1980"), strada::Quota{QStringLiteral("EN"), {}, false, {}});
        premi(*w.cmdNuovoSocioEntratoUscito);
        strada::titolareImpresaNuova(*dialogs, uscente, strada::Quota{QStringLiteral("US"), {}, false, {}});
        premi(*w.cmdNuovoSocioEntratoUscito);
        EXPECT_EQ(w.lsvSocioEntratoUscito->itemCount(), 2);
        schermata(QStringLiteral("3-soci-entrati-usciti"), &w);
        premi(*w.cmdFine);
        EXPECT_FALSE(w.loaded()) << "the declaration is stored";
    });
    s.SSTab1->setTab(2);
    boxes->answer(ui::vbYes, QStringLiteral("In questa pratica è prevista la possibilità di modificare la forma giuridica"));
    premi(*s.cmdNuovoTrasferimento);
    ASSERT_EQ(dialogs->pending(), 0) << "the partners wizard ran";
    EXPECT_EQ(s.tvTrasferimenti->nodeCount(), 3) << "the declaration and its two partners";
    premi(*s.cmd_Chiudi);
    ASSERT_FALSE(HasFailure());
    produci(*b, QStringLiteral("4SO"), QStringLiteral("CONSORZIO OMEGA"));
    // The kind "08" of a declaration, its date, the person entering with the
    // registry's data, the company leaving with its seat's state.
    EXPECT_EQ(riquadro(QStringLiteral("S"), 4),
              QStringLiteral("10=08 20=18122026 100=ROSSI 110=MARIO 120=RSSMRA80A01H501U 130=M 140=01011980 145=I 170=EN "
                             "100=ALFA SPA 120=09876543217 125=X 145=I 170=US"));
}

// The closing of a local unit: UL as the base form of a change, kind
// closing; panel A with the unit's chamber and REA number, the address of
// the unit closed, and the date and reason of its closing typed in. The
// produced data file carries the kind of the notice and what was typed.
TEST_F(Famiglie, LaCessazioneDiUnUnitaLocale) {
    famiglia = QStringLiteral("ul-cessazione");
    strada::Impresa impresa{QStringLiteral("BETA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
    impresa.numeroREA = QStringLiteral("123456");
    strada::nuovaPratica(*dialogs, 1, 2, QStringLiteral("UL"), QStringLiteral("Cessazione"),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = banco();
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    for (int r : {85, 17}) spunta(*b, r);
    {
        auto* ul = apriModulo<frm_33_ModuloUL>(*b, QStringLiteral("UL"), QStringLiteral("frm_33_ModuloUL"));
        ASSERT_NE(ul, nullptr) << nodi(*b).toStdString();
        frm_33_ModuloUL& w = *ul;
        ASSERT_EQ(w.tipo(), frm_33_ModuloUL::cessazione);
        w.SSTab1->setTab(0);
        digita(w.txtPrv(0), QStringLiteral("RM"));
        digita(w.txt(0), QStringLiteral("654321"));
        strada::scegliComune(*dialogs, QStringLiteral("ROMA (RM)"));
        digita(w.txtComune(1), QStringLiteral("ROMA"));
        digita(w.txt(3), QStringLiteral("VIA CAVOUR"));
        EXPECT_EQ(w.txtPrv(1).text(), QStringLiteral("RM")) << "the municipality's search gives the province";
        digita(w.txt(4), QStringLiteral("5"));
        w.SSTab1->setTab(2);
        digita(w.Dtp(0), QStringLiteral("18/12/2026"));
        digita(*w.TxtMotivoCess, QStringLiteral("CU"));
        schermata(QStringLiteral("2-ul"));
        premi(*w.cmd_Salva);
        ASSERT_FALSE(w.datiModificati) << "UL saved";
        premi(*w.cmd_Chiudi);
    }
    produci(*b, QStringLiteral("5O"), QStringLiteral("BETA SRL"));
    const QString UL = QStringLiteral("5");
    EXPECT_EQ(riquadro(UL, 65), QStringLiteral("20=654321 30=RM")) << "the unit's REA number and chamber";
    // The kind of the notice and the unit's address, with the town's
    // postcode the municipality proposed.
    EXPECT_EQ(riquadro(UL, 85), QStringLiteral("20=X 110=ROMA 120=00100 130=VIA CAVOUR 140=5 150=1 160=I 170=RM"));
    EXPECT_EQ(riquadro(UL, 17), QStringLiteral("10=18122026 20=CU")) << "the date and reason of the closing";
    EXPECT_EQ(riquadro(UL, 7), QString()) << "no panel of an opening";
}

// A local unit as the base form, of each kind the wizard asks: the filing
// opens in the workbench without a word, UL and its summary of documents
// list their panels, the kind's window opens from the tree, and "Valida
// pratica" finds a rule set for every form of the filing.
struct TipoUL {
    const char* voce;  // the kind as the request window offers it
    frm_33_ModuloUL::Tipo tipo;
};
class UnitaLocaleDiOgniTipo : public Famiglie, public ::testing::WithParamInterface<TipoUL> {};

TEST_P(UnitaLocaleDiOgniTipo, SiApreSiCompilaESiValida) {
    strada::Impresa impresa{QStringLiteral("BETA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
    impresa.numeroREA = QStringLiteral("123456");
    strada::nuovaPratica(*dialogs, 1, 2, QStringLiteral("UL"), QString::fromUtf8(GetParam().voce),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = banco();
    ASSERT_NE(b, nullptr);
    for (const char* modulo : {"UL", "RP"}) {
        ui::Node* n = nodo(*b, QString::fromLatin1(modulo));
        ASSERT_NE(n, nullptr) << nodi(*b).toStdString();
        seleziona(*b, n->key());
        EXPECT_GT(b->TvRiquadri->nodeCount(), 0) << modulo << " lists its panels";
    }
    auto* ul = apriModulo<frm_33_ModuloUL>(*b, QStringLiteral("UL"), QStringLiteral("frm_33_ModuloUL"));
    ASSERT_NE(ul, nullptr);
    EXPECT_EQ(ul->tipo(), GetParam().tipo) << "the kind's window";
    premi(*ul->cmd_Chiudi);
    boxes->answer(ui::vbYes, QStringLiteral("Visualizzare il rapporto di validazione?"));
    QString rapporto;
    // The progress window runs the validation as it comes up.
    dialogs->driveModal(QStringLiteral("Frm_200_Controlli"), [](ui::Form&) {});
    dialogs->driveModal(QStringLiteral("Frm_201_FileLog"), [&rapporto](ui::Form& w) {
        auto& r = static_cast<Frm_201_FileLog&>(w);
        rapporto = r.htmlMostrato();
        premi(*r.cmdChiudi);
    });
    ASSERT_TRUE(b->mnuValidazione->click());
    EXPECT_FALSE(rapporto.isEmpty()) << "the report was shown";
    EXPECT_FALSE(rapporto.contains(QStringLiteral("non ha regole di controllo"))) << rapporto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Famiglie, UnitaLocaleDiOgniTipo,
                         ::testing::Values(TipoUL{"Apertura", frm_33_ModuloUL::iscrizione},
                                           TipoUL{"Modifica", frm_33_ModuloUL::modifica},
                                           TipoUL{"Cessazione", frm_33_ModuloUL::cessazione}));

// The change of a company's seat within its town with its list of
// partners: S2 as the base form, the deed and the new address typed in; an INT S added with "Aggiungi
// modulo", its package of quotas made in the package wizard with its
// holder added to the registry from the holder dialog. The bodies to
// notify are left as the "Comunicazione unica" window proposes them.
TEST_F(Famiglie, LaModificaConLElencoDeiSoci) {
    famiglia = QStringLiteral("s2");
    frm_4_GruppoModelliPratiche* b = nuovaS2({QStringLiteral("DELTA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")});
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    for (int r : {66, 25}) spunta(*b, r);
    {
        auto* s2 = apriModulo<Frm_12_ModuloS2>(*b, QStringLiteral("S2"), QStringLiteral("Frm_12_ModuloS2"));
        ASSERT_NE(s2, nullptr) << nodi(*b).toStdString();
        Frm_12_ModuloS2& f = *s2;
        // Panel A: the company's chamber and REA number, from the filing.
        EXPECT_EQ(f.txt(63).text(), QStringLiteral("RM"));
        EXPECT_EQ(f.txt(48).text(), QStringLiteral("1234567"));
        f.SSTab1(0).setTab(0);
        strada::aggiungiRiga(f, 0);
        digita(*f.txtFormaAtto, QStringLiteral("A"));
        digita(*f.txtCodAtto, QStringLiteral("A01"));
        digita(f.Dtp(44), QStringLiteral("10/01/2025"));
        // The number of the deed's register holds 15 characters: what goes
        // beyond is refused with a box as it is typed, so what the box shows
        // is stored.
        boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo 15 caratteri."));
        digita(f.txt(76), QStringLiteral("VERBALE CDA N. 12"));
        EXPECT_EQ(boxes->pending(), 0) << "the characters beyond the box's length are refused with a box";
        EXPECT_EQ(f.txt(76).text(), QStringLiteral("VERBALE CDA N. "));
        strada::confermaRiga(f, 0);
        f.SSTab1(0).setTab(2);
        digita(f.txtStato(0), QStringLiteral("I"));
        digita(f.txtPrv(1), QStringLiteral("RM"));
        digita(f.txt(34), QStringLiteral("ROMA"));
        digita(f.txt(7), QStringLiteral("00187"));
        digita(f.txt(8), QStringLiteral("VIA VENETO"));
        digita(f.txt(9), QStringLiteral("3"));
        schermata(QStringLiteral("2-s2"));
        // The registry keeps the seat as it is until the change is registered.
        boxes->answer(ui::vbNo, QStringLiteral("Si vuole riflettere la modifica nell'anagrafica dell'impresa?"));
        premi(*f.cmd_Salva);
        ASSERT_FALSE(f.datiModificati) << "S2 saved";
        premi(*f.cmd_Chiudi);
    }
    seleziona(*b, QStringLiteral("B"));
    strada::aggiungiModulo(*b, *dialogs, QStringLiteral("INTERCALARE S - "));
    ui::Node* n = nodo(*b, QStringLiteral("INTERCALARE S"));
    ASSERT_NE(n, nullptr) << nodi(*b).toStdString();
    seleziona(*b, n->key());
    spunta(*b, 3);
    {
        auto* s = apriModulo<frm_14_ModuloINTS>(*b, QStringLiteral("INTERCALARE S"), QStringLiteral("frm_14_ModuloINTS"));
        ASSERT_NE(s, nullptr) << nodi(*b).toStdString();
        // The capital subscribed, in euro, and the deed depositing the list.
        s->SSTab1->setTab(0);
        digita(s->txt(0), QStringLiteral("10000"));
        digita(s->txt(1), QStringLiteral("00"));
        digita(s->Dtp(0), QStringLiteral("10/01/2025"));
        uitest::clickBox(&s->Opt(0));
        strada::aggiungiRiga(*s, 0);
        digita(*s->atti->txtFormaAtto, QStringLiteral("A"));
        digita(*s->atti->txtCodAtto, QStringLiteral("508"));
        digita(s->Dtp(44), QStringLiteral("10/01/2025"));
        // The deed has no Ok of its own: "&Applica" writes it.
        premi(*s->cmd_Salva);
        EXPECT_FALSE(s->datiModificati) << "INT S saved";
        dialogs->driveModal(QStringLiteral("frm_16_WizPacchetto"), [&](ui::Form& f) {
            auto& p = static_cast<frm_16_WizPacchetto&>(f);
            digita(*p.txtValoreAzioni, QStringLiteral("10000"));
            digita(*p.TxtVersato, QStringLiteral("10000"));
            digita(*p.TxtDecVersato, QStringLiteral("00"));
            premi(*p.cmdAvanti);
            premi(*p.cmdAvanti);
            strada::titolareNuovo(*dialogs, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("RSSMRA80A01H501U"),
                          QStringLiteral("01/01/1980"));
            premi(*p.cmdNuovoContitolare);
            premi(*p.cmdAvanti);
            schermata(QStringLiteral("3-pacchetto"));
            premi(*p.cmdFine);
        });
        s->SSTab1->setTab(1);
        premi(*s->cmdNuovoPacchetto);
        schermata(QStringLiteral("3-ints"));
        premi(*s->cmd_Chiudi);
    }
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceFiscale FROM MODULO_INTS_SOCI")), QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(testo(QStringLiteral("SELECT CAPResidenza FROM ANAGRAFICA_PERSONE_FISICHE WHERE codiceFiscale = 'RSSMRA80A01H501U'")),
              QStringLiteral("00050"));
    EXPECT_EQ(testo(QStringLiteral("SELECT nrRepertorio FROM G_ATTI WHERE IDMODULO_S2 IS NOT NULL")).trimmed(),
              QStringLiteral("VERBALE CDA N."));
    produci(*b, QStringLiteral("4SO"), QStringLiteral("DELTA SRL"));
    // A change that gives no INPS employer number notifies no employers'
    // scheme: the window proposes the register alone.
    EXPECT_EQ(prodotta.enti, QStringList{QStringLiteral("Registro Imprese")});
    EXPECT_TRUE(datiProdotti.contains(QStringLiteral("VIA VENETO")));
}

// A change of seat to Florence typed with the seat first abroad: France
// chosen, PARIGI and 75001 typed, then the state back to Italy, which
// clears the foreign town and its postcode. The Italian seat typed with a
// postcode of no Florence street, "&Normalizza" pressed and its proposal
// refused with "&Rifiuta": the postcode stays as typed, and the validation
// says that the address may not be right, while the filing goes on to its
// output.
TEST_F(Famiglie, LaSedeRifiutataAllaNormalizzazioneLaDiceLaValidazione) {
    famiglia = QStringLiteral("s2-normalizzazione");
    if (!globali().normalizzatorePresente) GTEST_SKIP() << "no address library in this program";
    frm_4_GruppoModelliPratiche* b = nuovaS2({QStringLiteral("DELTA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")});
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    for (int r : {66, 25}) spunta(*b, r);
    {
        auto* s2 = apriModulo<Frm_12_ModuloS2>(*b, QStringLiteral("S2"), QStringLiteral("Frm_12_ModuloS2"));
        ASSERT_NE(s2, nullptr) << nodi(*b).toStdString();
        Frm_12_ModuloS2& f = *s2;
        f.SSTab1(0).setTab(0);
        strada::aggiungiRiga(f, 0);
        digita(*f.txtFormaAtto, QStringLiteral("A"));
        digita(*f.txtCodAtto, QStringLiteral("A01"));
        digita(f.Dtp(44), QStringLiteral("10/01/2025"));
        strada::confermaRiga(f, 0);
        f.SSTab1(0).setTab(2);
        digita(f.txtStato(0), QStringLiteral("F"));
        digita(f.txt(34), QStringLiteral("PARIGI"));
        digita(f.txt(7), QStringLiteral("75001"));
        digita(f.txtStato(0), QStringLiteral("I"));
        EXPECT_EQ(f.txt(34).text(), QString()) << "the foreign town goes with the foreign state";
        EXPECT_EQ(f.txt(7).text(), QString()) << "and its postcode";
        digita(f.txtPrv(1), QStringLiteral("FI"));
        digita(f.txt(34), QStringLiteral("FIRENZE"));
        digita(f.txt(7), QStringLiteral("99999"));
        digita(f.txt(8), QStringLiteral("VIA ROMA"));
        digita(f.txt(9), QStringLiteral("1"));
        bool proposto = false;
        dialogs->driveModal(QStringLiteral("frmVistaIndirizzi"), [&proposto](ui::Form& w) {
            proposto = true;
            premi(*static_cast<Vavavuzidadevev::frmVistaIndirizzi&>(w).cmdAnnulla);
        });
        boxes->answer(ui::vbOK, QStringLiteral("Vavavuzidadevev non eseguita."));
        premi(f.cmdNormalizza(0));
        ASSERT_TRUE(proposto) << "the library proposed an address";
        EXPECT_EQ(f.txt(7).text(), QStringLiteral("99999")) << "the postcode kept";
        boxes->answer(ui::vbNo, QStringLiteral("Si vuole riflettere la modifica nell'anagrafica dell'impresa?"));
        premi(*f.cmd_Salva);
        ASSERT_FALSE(f.datiModificati) << "S2 saved";
        premi(*f.cmd_Chiudi);
    }
    produci(*b, QStringLiteral("4O"), QStringLiteral("DELTA SRL"));
    EXPECT_TRUE(prodotta.rapporto.contains(QStringLiteral("L'indirizzo potrebbe non essere normale"))) << prodotta.rapporto.toStdString();
    EXPECT_TRUE(datiProdotti.contains(QStringLiteral("99999")));
}

// The start of a company's activity in its seat, with the opening of a
// local unit: S5 as the base form, kind start, the date and the activity
// typed in; a UL of kind opening added with "Aggiungi modulo" under it.
// Made once with the summary of documents only looked at (opened and
// closed untouched): the output is the same.
class InizioDiAttivita : public Famiglie, public ::testing::WithParamInterface<bool> {};

TEST_P(InizioDiAttivita, ConUnUnitaLocale) {
    const bool riepilogoGuardato = GetParam();
    famiglia = riepilogoGuardato ? QStringLiteral("s5-rp-guardato") : QStringLiteral("s5");
    strada::Impresa impresa{QStringLiteral("EPSILON SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
    impresa.numeroREA = QStringLiteral("223344");
    strada::nuovaPratica(*dialogs, 1, 1, QStringLiteral("S5"), QStringLiteral("Inizio Attività"),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = banco();
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    for (int r : {49, 51, 55}) spunta(*b, r);
    {
        auto* s5 = apriModulo<Frm_32_ModuloS5>(*b, QStringLiteral("S5"), QStringLiteral("Frm_32_ModuloS5"));
        ASSERT_NE(s5, nullptr) << nodi(*b).toStdString();
        Frm_32_ModuloS5& f = *s5;
        f.SSTab1->setTab(0);
        digita(*dynamic_cast<ui::TextBox*>(f.control(QStringLiteral("Dtp(1)"))), QStringLiteral("01/04/2025"));
        f.SSTab1->setTab(2);
        digita(*dynamic_cast<ui::TextBox*>(f.control(QStringLiteral("txt(0)"))), QStringLiteral("SPORT E BICI"));
        digita(*dynamic_cast<ui::TextBox*>(f.control(QStringLiteral("Dtp(8)"))), QStringLiteral("01/04/2025"));
        digita(*dynamic_cast<ui::TextBox*>(f.control(QStringLiteral("txt(1)"))),
               QStringLiteral("COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI"));
        schermata(QStringLiteral("2-s5"));
        premi(*f.cmd_Salva);
        ASSERT_FALSE(f.datiModificati) << "S5 saved";
        premi(*f.cmd_Chiudi);
    }
    seleziona(*b, QStringLiteral("B"));
    strada::aggiungiModulo(*b, *dialogs, QStringLiteral("UL - "), QStringLiteral("Apertura"));
    ui::Node* n = nodo(*b, QStringLiteral("UL"));
    ASSERT_NE(n, nullptr) << nodi(*b).toStdString();
    seleziona(*b, n->key());
    for (int r : {7, 5}) spunta(*b, r);
    {
        auto* ul = apriModulo<frm_33_ModuloUL>(*b, QStringLiteral("UL"), QStringLiteral("frm_33_ModuloUL"));
        ASSERT_NE(ul, nullptr) << nodi(*b).toStdString();
        frm_33_ModuloUL& w = *ul;
        EXPECT_FALSE(w.SSTab1->isTabVisible(0)) << "panel A is the base form's";
        w.SSTab1->setTab(2);
        digita(w.TxtTipoLoc(0), QStringLiteral("NEG"));
        digita(w.Dtp(3), QStringLiteral("01/04/2025"));
        strada::scegliComune(*dialogs, QStringLiteral("ROMA (RM)"));
        digita(w.txtComune(0), QStringLiteral("ROMA"));
        digita(w.txt(12), QStringLiteral("00185"));
        EXPECT_EQ(w.txtPrv(2).text(), QStringLiteral("RM")) << "the municipality's search gives the province";
        digita(w.txt(13), QStringLiteral("VIA MERULANA"));
        digita(w.txt(14), QStringLiteral("20"));
        premi(*w.cmd_Salva);
        ASSERT_FALSE(w.datiModificati) << "UL saved";
        premi(*w.cmd_Chiudi);
    }
    if (riepilogoGuardato) {
        auto* rp = apriModulo<frm_60_Riepilogo>(*b, QStringLiteral("RP"), QStringLiteral("frm_60_Riepilogo"));
        ASSERT_NE(rp, nullptr);
        schermata(QStringLiteral("3-rp-guardato"));
        premi(*rp->cmdChiudi);
        EXPECT_FALSE(rp->loaded()) << "closed without a question";
    }
    produci(*b, QStringLiteral("C5O"), QStringLiteral("EPSILON SRL"));
    for (const char* t : {"SPORT E BICI", "COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI", "VIA MERULANA"})
        EXPECT_TRUE(datiProdotti.contains(QLatin1String(t))) << t;
    // The summary of documents as the output gives it, either way: the data
    // file and the cover sheet, the latter to be signed.
    EXPECT_EQ(documentoRiepilogo(QStringLiteral("U3T")), QStringLiteral("10=") + codice + QStringLiteral(".U3T 20=U3T 30=FILE DATI ZELVO 60=1 70=1 80=") +
                                                             vb::date().toString(QStringLiteral("ddMMyyyy")));
    EXPECT_TRUE(documentoRiepilogo(QStringLiteral("DIS")).endsWith(QStringLiteral(" 90=C 110=X")))
        << documentoRiepilogo(QStringLiteral("DIS")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Famiglie, InizioDiAttivita, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "RiepilogoGuardato" : "RiepilogoMaiAperto"; });

// The notice to the REA of the cessation of an association that the
// registry knew without its REA number: the number typed in R's panel A
// reaches the workbench's header when R is closed.
TEST_F(Famiglie, IlNumeroReaDelModuloRArrivaAlBanco) {
    famiglia = QStringLiteral("r-cessazione");
    strada::Impresa impresa{QStringLiteral("ASSOCIAZIONE ETA"), QStringLiteral("01234567897"), QStringLiteral("AC")};
    strada::nuovaPratica(*dialogs, 3, 2, QStringLiteral("R"), QStringLiteral("Cessazione Attività"),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = banco();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->txt(34).text(), QString()) << "no REA number yet";
    seleziona(*b, QStringLiteral("B"));
    spunta(*b, 65);
    auto* r = apriModulo<FormModulo>(*b, QStringLiteral("R"), QStringLiteral("Frm_35_ModuloR_CessAtt"));
    ASSERT_NE(r, nullptr) << nodi(*b).toStdString();
    digita(*dynamic_cast<ui::TextBox*>(r->control(QStringLiteral("txt(18)"))), QStringLiteral("556677"));
    premi(*r->cmd_Salva);
    ASSERT_FALSE(r->datiModificati) << "R saved";
    premi(*r->cmd_Chiudi);
    EXPECT_EQ(b->txt(34).text(), QStringLiteral("556677")) << "the workbench's header shows the seat's REA number";
    EXPECT_EQ(testo(QStringLiteral("SELECT NrRea FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(idPratica)}),
              QStringLiteral("556677"));
    EXPECT_FALSE(b->Cmd(9).isEnabled()) << "nothing for the user to save";
}

// The notice to the REA of the start of an activity: R as the base form,
// kind start, for a subject that is no company of the register (an
// association), its object and powers typed in; its legal representative in
// an INT P added with "Aggiungi modulo".
TEST_F(Famiglie, LInizioDiAttivitaAlRea) {
    famiglia = QStringLiteral("r");
    strada::Impresa impresa{QStringLiteral("ASSOCIAZIONE ZETA"), QStringLiteral("01234567897"), QStringLiteral("AC")};
    // The seat in a hamlet, its postcode typed over the town's.
    impresa.comune = QStringLiteral("FIUMICINO");
    impresa.cap = QStringLiteral("00050");
    strada::nuovaPratica(*dialogs, 3, 1, QStringLiteral("R"), QStringLiteral("Inizio Attività"),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* b = banco();
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    for (int r : {9, 10}) spunta(*b, r);
    {
        auto* r = apriModulo<Frm_35_ModuloR_InizioAtt>(*b, QStringLiteral("R"), QStringLiteral("Frm_35_ModuloR"));
        ASSERT_NE(r, nullptr) << nodi(*b).toStdString();
        EXPECT_EQ(r->txt(0).text(), QStringLiteral("01234567897")) << "the company from the registry";
        r->SSTab->setTab(2);
        digita(r->txt(13), QStringLiteral("FALEGNAMERIA"));
        r->SSTab->setTab(3);
        digita(r->txt(14), QStringLiteral("FIRMA DISGIUNTA DEGLI AMMINISTRATORI"));
        schermata(QStringLiteral("2-r"));
        premi(*r->cmd_Salva);
        ASSERT_FALSE(r->datiModificati) << "R saved";
        premi(*r->cmd_Chiudi);
    }
    // The seat's postcode typed in the registry over the one the
    // municipality proposed reaches R.
    EXPECT_EQ(testo(QStringLiteral("SELECT Cap FROM ANAGRAFICA_IMPRESE WHERE codiceFiscale = '01234567897'")),
              QStringLiteral("00050"));
    EXPECT_EQ(testo(QStringLiteral("SELECT cap FROM MODULO_R")), QStringLiteral("00050"));
    rappresentante(*b, QStringLiteral("AMU"));
    ASSERT_FALSE(HasFailure());
    produci(*b, QStringLiteral("RPO"), QStringLiteral("ASSOCIAZIONE ZETA"));
    EXPECT_TRUE(datiProdotti.contains(QStringLiteral("FALEGNAMERIA")));
}

// A sole trader's change: the wizard's subject of individual entrepreneurs,
// whose "&Avanti >" only warns that forms I1 and I2 can no longer be
// compiled; the tabs lead on to the base forms, I2 among them. The firm's
// new name typed in. Its REA number comes from the registry, or, for a firm
// the registry holds without it, is typed in I2's panel A; either way the
// cover sheet names it.
class ImpresaIndividuale : public Famiglie, public ::testing::WithParamInterface<bool> {};

TEST_P(ImpresaIndividuale, LaModificaDiUnImpresaIndividuale) {
    const bool reaInAnagrafica = GetParam();
    famiglia = reaInAnagrafica ? QStringLiteral("i2") : QStringLiteral("i2-senza-rea");
    strada::Impresa impresa{QStringLiteral("ROSSI MARIO"), QStringLiteral("RSSMRA80A01H501U"), QString()};
    if (reaInAnagrafica) impresa.numeroREA = QStringLiteral("998877");
    dialogs->driveModal(QStringLiteral("frm_2_NuovaPratica"), [this](ui::Form& finestra) {
        auto& f = static_cast<frm_2_NuovaPratica&>(finestra);
        uitest::clickBox(&f.opt1(1));
        boxes->answer(ui::vbOK, QStringLiteral("non sarà più possibile compilare i modelli I1 ed I2. Utilizzare Solvenda o Pluvexa."));
        premi(*f.cmd3);
        EXPECT_EQ(f.SSTab1->tab(), 0) << "Avanti only warns";
        f.SSTab1->setTab(1);
        uitest::clickBox(&f.opt2(1));
        f.SSTab1->setTab(2);
        for (int i = 0; i < frm_2_NuovaPratica::kPostiModelli; ++i)
            if (f.opt3(i).visible() && f.opt3(i).caption().startsWith(QStringLiteral("I2 - "))) uitest::clickBox(&f.opt3(i));
        schermata(QStringLiteral("0-procedura-guidata"), &f);
        premi(*f.cmd3);
    });
    dialogs->driveModal(QStringLiteral("frm_3_NuovaPratica_2"), [&](ui::Form& finestra) {
        auto& f = static_cast<frm_3_NuovaPratica_2&>(finestra);
        EXPECT_EQ(f.codiceModuloBase, QStringLiteral("I2"));
        strada::impresaNuova(*dialogs, f, impresa);
        premi(*f.cmd3);
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuNuovaPratica")).click());
    frm_4_GruppoModelliPratiche* b = banco();
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    spunta(*b, 23);
    {
        auto* i2 = apriModulo<frm_37_ModuloI2>(*b, QStringLiteral("I2"), QStringLiteral("frm_37_ModuloI2"));
        ASSERT_NE(i2, nullptr) << nodi(*b).toStdString();
        frm_37_ModuloI2& f = *i2;
        f.SSTab(0).setTab(0);
        EXPECT_EQ(f.txt(65).text(), QStringLiteral("RM")) << "panel A from the filing";
        if (reaInAnagrafica)
            EXPECT_EQ(f.txt(46).text(), QStringLiteral("998877"));
        else
            digita(f.txt(46), QStringLiteral("998877"));
        f.SSTab(0).setTab(1);
        f.SSTab(1).setTab(3);
        digita(f.Dtp(2), QStringLiteral("01/03/2025"));
        digita(f.txt(5), QStringLiteral("ROSSI MARIO TESSUTI"));
        schermata(QStringLiteral("2-i2"));
        boxes->answer(ui::vbNo, QStringLiteral("la denominazione della ditta"));
        premi(*f.cmd_Salva);
        ASSERT_FALSE(f.datiModificati) << "I2 saved";
        premi(*f.cmd_Chiudi);
    }
    produci(*b, QStringLiteral("3O"), QStringLiteral("ROSSI MARIO"));
    EXPECT_TRUE(datiProdotti.contains(QStringLiteral("ROSSI MARIO TESSUTI")));
    // The cover sheet names the firm's REA number, which its panel A holds.
    EXPECT_TRUE(distinta.contains(QRegularExpression(QStringLiteral("R\\.E\\.A\\.\\s*998877")))) << distinta.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Famiglie, ImpresaIndividuale, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "ReaInAnagrafica" : "ReaNelRiquadroA");
                         });

// A sole trader's registration: the wizard's subject of individual
// entrepreneurs (whose "&Avanti >" only warns), the fulfilment of a
// registration and I1 as the base form; in I1 the kind of the application,
// the entrepreneur, the residence, the firm, the seat and the activity
// typed in. The produced folder's data file carries them.
TEST_F(Famiglie, LIscrizioneDiUnImpresaIndividuale) {
    famiglia = QStringLiteral("i1");
    strada::Impresa impresa{QStringLiteral("ROSSI MARIO"), QStringLiteral("RSSMRA80A01H501U"), QString()};
    frm_4_GruppoModelliPratiche* b = nuovaI1(impresa);
    ASSERT_NE(b, nullptr);
    seleziona(*b, QStringLiteral("B"));
    for (int r : {85, 1, 2, 3, 5, 53}) spunta(*b, r);
    boxes->answer(ui::vbOK, QStringLiteral("Il codice fiscale dell'imprenditore è stato compilato in base al codice fiscale"));
    {
        auto* i1 = apriModulo<frm_36_ModuloI1>(*b, QStringLiteral("I1"), QStringLiteral("frm_36_ModuloI1"));
        ASSERT_NE(i1, nullptr) << nodi(*b).toStdString();
        frm_36_ModuloI1& f = *i1;
        f.SSTab1->setTab(0);
        uitest::clickBox(&f.Opt(0));
        f.SSTab1->setTab(1);
        f.SSTab2->setTab(0);
        EXPECT_EQ(f.txt(6).text(), QStringLiteral("RSSMRA80A01H501U")) << "the firm's tax code proposed";
        digita(f.txt(1), QStringLiteral("ROSSI"));
        digita(f.txt(2), QStringLiteral("MARIO"));
        scegli(f.Com(1), QStringLiteral("M"));
        digita(f.dtp(10), QStringLiteral("01/01/1980"));
        digita(f.TxtStato(7), QStringLiteral("I"));
        digita(f.TxtStato(4), QStringLiteral("I"));
        digita(f.TxtPrv(0), QStringLiteral("RM"));
        digita(f.txt(50), QStringLiteral("ROMA"));
        f.SSTab2->setTab(1);
        digita(f.TxtStato(5), QStringLiteral("I"));
        digita(f.TxtPrv(1), QStringLiteral("RM"));
        digita(f.txt(48), QStringLiteral("ROMA"));
        digita(f.txt(3), QStringLiteral("00185"));
        digita(f.txt(5), QStringLiteral("VIA MERULANA"));
        digita(f.txt(7), QStringLiteral("20"));
        f.SSTab2->setTab(3);
        EXPECT_EQ(f.txt(9).text(), QStringLiteral("ROSSI MARIO")) << "the firm from the filing";
        f.SSTab1->setTab(2);
        digita(f.TxtStato(6), QStringLiteral("I"));
        digita(f.TxtPrv(2), QStringLiteral("RM"));
        digita(f.txt(46), QStringLiteral("ROMA"));
        digita(f.txt(15), QStringLiteral("00184"));
        digita(f.txt(17), QStringLiteral("VIA NAZIONALE"));
        digita(f.txt(16), QStringLiteral("10"));
        f.SSTab1->setTab(4);
        f.SSTab3->setTab(2);
        uitest::clickBox(&f.Opt(7));
        digita(f.txt(29), QStringLiteral("COMMERCIO AL DETTAGLIO DI FRUTTA E VERDURA"));
        schermata(QStringLiteral("2-i1"));
        premi(*f.cmd_Salva);
        ASSERT_FALSE(f.datiModificati) << "I1 saved";
        premi(*f.cmd_Chiudi);
    }
    produci(*b, QStringLiteral("1O"), QStringLiteral("ROSSI MARIO"));
    const QString I1 = QStringLiteral("1");
    EXPECT_EQ(riquadro(I1, 85), QStringLiteral("10=X")) << "as a trading entrepreneur";
    EXPECT_EQ(riquadro(I1, 1), QStringLiteral("10=RSSMRA80A01H501U 30=ROSSI 40=MARIO 50=M 60=01011980 70=I 80=I 90=RM 100=ROMA"));
    EXPECT_EQ(riquadro(I1, 2), QStringLiteral("10=I 20=RM 30=00185 40=ROMA 60=VIA MERULANA 70=20 90=1"));
    EXPECT_EQ(riquadro(I1, 3), QStringLiteral("10=ROSSI MARIO"));
    EXPECT_EQ(riquadro(I1, 5), QStringLiteral("10=I 20=RM 30=00184 40=ROMA 60=VIA NAZIONALE 70=10 190=1"));
    EXPECT_EQ(riquadro(I1, 53), QStringLiteral("10=N 20=COMMERCIO AL DETTAGLIO DI FRUTTA E VERDURA"));
}

// The financial statements of a company: B as the base form, the kind of
// statement with its date and approval and the XBRL indication; the
// statement, with its accounts and notes in the same PDF, or its XBRL file
// as the window codes it, attached in the summary of documents, which takes
// the deed from the kind ticked. A correct deposit reaches its output; a
// PDF where the XBRL format is declared is refused by the validation, which
// says why and where the documents go.
struct DepositoB {
    const char* nome;
    int tipo;          // the statement kind's option in B
    const char* atto;  // its deed code
    const char* xbrl;  // the XBRL indication typed
    const char* rifiuto;  // the finding of the validation; nullptr: produced
    const char* file = "bilancio.pdf";  // the statement's file
};
class Bilancio : public Famiglie, public ::testing::WithParamInterface<DepositoB> {};

TEST_P(Bilancio, DepositatoDallaProceduraGuidata) {
    const DepositoB& caso = GetParam();
    famiglia = QStringLiteral("b-") + QString::fromLatin1(caso.nome);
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
    uitest::clickBox(&fb->Opt(caso.tipo));
    digita(fb->Dtp(0), QStringLiteral("31/12/2024"));
    digita(fb->Dtp(1), QStringLiteral("30/04/2025"));
    if (std::string_view(caso.xbrl) == "1")
        boxes->answer(ui::vbOK, QStringLiteral("e' obbligatorio verificare la validita' del file XBRL"));
    digita(*fb->txtCodXBRL, QString::fromLatin1(caso.xbrl));
    schermata(QStringLiteral("2-b"));
    premi(*fb->cmd_Salva);
    ASSERT_FALSE(fb->datiModificati) << "B saved";
    premi(*fb->cmd_Chiudi);

    const QString file = QString::fromLatin1(caso.file);
    const bool xbrl = file.endsWith(QLatin1String(".xbrl"));
    if (xbrl) {
        allega(*b, file, QString(), QStringLiteral("31/12/2024"));
    } else {
        allega(*b, file, QStringLiteral("B00"), QStringLiteral("31/12/2024"), QString(), [this] {
            boxes->answer(ui::vbYes, QStringLiteral("include anche la Nota"));
            dialogs->driveModal(QStringLiteral("frm_61_AggRiepilogo"), [](ui::Form& f) {
                auto& d = dynamic_cast<frm_61_AggRiepilogo&>(f);
                digita(d.txt(1), QStringLiteral("12"));
                digita(d.txt(0), QStringLiteral("12"));
                premi(*d.cmd);
            });
        });
    }
    for (const char* documento : xbrl ? std::initializer_list<const char*>{"B06"} : std::initializer_list<const char*>{"B00", "PC", "NI"})
        EXPECT_EQ(testo(QStringLiteral("SELECT codiceAtto FROM MODULO_RP WHERE tipoDocumento = ? AND IDMODULO_RP = (SELECT "
                                       "IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'O')"),
                        {QString::fromLatin1(documento), vb::Variant(idPratica)}),
                  QString::fromLatin1(caso.atto))
            << documento << " is filed under the deed of the kind ticked";
    if (!caso.rifiuto) {
        produci(*b, QStringLiteral("BO"), QStringLiteral("GAMMA SRL"));
        // Every document the filing names (in its data file, as its summary
        // of documents lists it) is in the produced folder under that very
        // name, the user's statement among them.
        const QString cartella = programma->discoC() + QStringLiteral("/SPEDIX/DATI/") + codice + QStringLiteral(".U3A/");
        const QStringList presenti = QDir(cartella).entryList(QDir::Files);
        xml::Document dati;
        ASSERT_TRUE(dati.load(cartella + codice + QStringLiteral(".U3T.XML")));
        QStringList nominati;
        for (const xml::Node& n : dati.selectNodes(QStringLiteral("//MODELLO[@codx='O']/RIQUADRO[@cody='1']/CODZ_CAMPO[@codz='10']")))
            nominati << n.text();
        EXPECT_TRUE(nominati.contains(file, Qt::CaseInsensitive)) << nominati.join(' ').toStdString();
        for (const QString& nome : nominati)
            EXPECT_TRUE(presenti.contains(nome) || presenti.contains(nome + QStringLiteral(".P7M")) ||
                        presenti.contains(nome + QStringLiteral(".p7m")))
                << nome.toStdString() << " is not in the folder as the filing names it: " << presenti.join(' ').toStdString();
        return;
    }
    // "&Avvia": the bodies, then the report of a validation that fails; it
    // shows the finding and leads no further.
    seleziona(*b, QStringLiteral("B"));
    dialogs->driveModal(QStringLiteral("frm_205_EntiSolvenda"),
                        [](ui::Form& w) { premi(*static_cast<frm_205_EntiSolvenda&>(w).OKButton); });
    boxes->answer(ui::vbYes, QStringLiteral("Visualizzare il rapporto di validazione?"));
    QString rapporto;
    dialogs->driveModal(QStringLiteral("Frm_201_FileLog"), [&rapporto](ui::Form& w) {
        auto& r = static_cast<Frm_201_FileLog&>(w);
        rapporto = r.htmlMostrato();
        EXPECT_FALSE(r.cmdAvanti->isVisible()) << "no way on to the output";
        premi(*r.cmdChiudi);
    });
    boxes->answer(ui::vbOK, QStringLiteral("Validazione non superata!"));
    premi(*b->cmdScaricoPratica);
    EXPECT_TRUE(rapporto.contains(QString::fromUtf8(caso.rifiuto))) << rapporto.toStdString();
    EXPECT_FALSE(QFileInfo::exists(programma->discoC() + QStringLiteral("/SPEDIX/DATI/") + codice + QStringLiteral(".U3A/") +
                                   codice + QStringLiteral(".U3T")))
        << "nothing produced";
}

INSTANTIATE_TEST_SUITE_P(
    Famiglie, Bilancio,
    ::testing::Values(DepositoB{"abbreviato", 1, "712", "7", nullptr}, DepositoB{"ordinario", 0, "711", "2", nullptr},
                      DepositoB{"consolidato", 2, "713", "2", nullptr},
                      DepositoB{"xbrl-senza-file-xbrl", 1, "712", "1",
                                "Il deposito in formato XBRL richiede un documento allegato con estensione XBRL: il file "
                                "XBRL del bilancio, che il riepilogo codifica B06. I documenti si allegano nel modulo RP "
                                "(riepilogo dei documenti) della pratica."},
                      DepositoB{"xbrl", 0, "711", "1", nullptr, "bilancio.xbrl"}),
    [](const ::testing::TestParamInfo<DepositoB>& i) {
        std::string n = i.param.nome;
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

}  // namespace
