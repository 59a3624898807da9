// Filings that come back: a data file brought in with "Importa..." of the
// main window, its workbench opened and "Valida pratica" run on the filing
// as it comes, with no panel ticked or unticked by the user. The kit's
// sample, as shipped and with an INT P that declares no kind; filings made
// in the windows and produced, whose forms leave empty panels that their
// rules do not ask for. The database is only read.

#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/forms/s2/Frm_12_ModuloS2.h"
#include "desktop/wizards/frm_16_WizPacchetto.h"
#include "desktop/wizards/frm_22_WizTrasferimento.h"
#include "desktop/wizards/frm_25_sceltaSociEUTrasf.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "desktop/shell/frm_80_Importazione.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "platform/xml/Document.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/strada/ProvaProgramma.h"
#include "tests/support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using strada::digita;
using strada::premi;
using strada::scegli;

class Ritorno : public strada::ProvaProgramma {
protected:

    // The key of the filing the program made last (0: none yet).
    long ultimaChiave() {
        const vb::Variant v = valore(QStringLiteral("SELECT MAX(IDPratica) FROM PRATICHE"));
        return v.isNull() ? 0 : v.toLong();
    }
    // That filing, and its code.
    void ultima() {
        idPratica = ultimaChiave();
        codice = testo(QStringLiteral("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(idPratica)});
    }

    // The data file brought in with "Importa..." as a new filing: a file
    // that carries its legal form comes in at once, without a word; for one
    // that does not (a produced filing's), the import window asks it, then
    // "&Importa" and "&Apri". The workbench opens on it and asks for the
    // signatory the file does not carry.
    frm_4_GruppoModelliPratiche* importa(const QString& file, const QString& formaGiuridica = QString()) {
        if (frm_4_GruppoModelliPratiche* aperto = bancoDiLavoroAperto()) aperto->unload();
        const long prima = ultimaChiave();
        dialogs->answerFile(file);
        if (!formaGiuridica.isEmpty()) {
            dialogs->driveModal(QStringLiteral("frm_80_Importazione"), [formaGiuridica](ui::Form& w) {
                auto& f = dynamic_cast<frm_80_Importazione&>(w);
                digita(*f.TxtFormaGiuridica, formaGiuridica);
                premi(*f.cmdImporta);
                ASSERT_EQ(f.cmdImporta->caption(), QStringLiteral("&Apri")) << f.lblAvviso->caption().toStdString();
                premi(*f.cmdImporta);
            });
        }
        boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
        EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
        ultima();
        EXPECT_GT(idPratica, prima) << "the file is imported as a new filing";
        frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
        EXPECT_NE(b, nullptr) << "the imported filing opens in the workbench";
        return b;
    }

    // "Valida pratica" of the workbench, its report looked at and closed:
    // the findings that make the filing invalid, one a line ("" for a
    // valid filing).
    QString validazione(frm_4_GruppoModelliPratiche& b) {
        strada::validaDalBanco(*boxes, *dialogs, b);
        xml::Document r;
        if (!r.load(programma->percorso(QStringLiteral("EsitiValidazione/") + codice + QStringLiteral(".xml"))))
            return QStringLiteral("no report");
        QStringList righe;
        for (const xml::Node& n : r.selectNodes(QStringLiteral("//*[@valido='0']")))
            if (n.selectSingleNode(QStringLiteral(".//*[@valido='0']")).isNull()) righe << n.xml();
        return righe.join(QLatin1Char('\n'));
    }

    // The kind of the filing's form of that code in its tree.
    long tipo(const char* codiceModulo) {
        return valore(QStringLiteral("SELECT tipoModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = ?"),
                      {vb::Variant(idPratica), QString::fromLatin1(codiceModulo)})
            .toLong();
    }

    // The panels of the filing's form of that code marked to fill, in order.
    QStringList daCompilare(const char* codiceModulo) {
        QStringList r;
        auto rs = db().openRecordset(QStringLiteral("SELECT IDRiquadro FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = ? "
                                                    "AND daCompilare = True ORDER BY IDRiquadro"),
                                     {vb::Variant(idPratica), QString::fromLatin1(codiceModulo)}, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) r << rs->fields(0).value().toText();
        return r;
    }

    // A change of seat of a limited company as far as its S2: "Nuova..."
    // with the company added to the registry, S2's deed and new address
    // typed and saved. The workbench on it.
    frm_4_GruppoModelliPratiche* cambioDiSede(const QString& denominazione) {
        strada::Impresa impresa{denominazione, QStringLiteral("01234567897"), QStringLiteral("SR")};
        impresa.numeroREA = QStringLiteral("1234567");
        strada::nuovaPratica(*dialogs, 1, 2, QStringLiteral("S2"), QString(),
                             [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
        ultima();
        frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
        if (!b) {
            ADD_FAILURE() << "the new filing opens in the workbench";
            return nullptr;
        }
        strada::seleziona(*b, QStringLiteral("B"));
        for (int r : {66, 25}) strada::spunta(*b, r);
        auto* s2 = strada::apriModulo<Frm_12_ModuloS2>(*b, QStringLiteral("S2"), QStringLiteral("Frm_12_ModuloS2"));
        if (!s2) {
            ADD_FAILURE() << strada::nodi(*b).toStdString();
            return nullptr;
        }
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
        EXPECT_FALSE(f.datiModificati) << "S2 saved";
        premi(*f.cmd_Chiudi);
        return b;
    }

    // An INT S added under the base form with "Aggiungi modulo", those
    // panels ticked, its window opened: the capital and the deed of the
    // transfer of quotas typed and saved.
    frm_14_ModuloINTS* elencoSoci(frm_4_GruppoModelliPratiche& b, std::initializer_list<int> riquadri) {
        strada::seleziona(b, QStringLiteral("B"));
        strada::aggiungiModulo(b, *dialogs, QStringLiteral("INTERCALARE S - "));
        ui::Node* n = strada::nodo(b, QStringLiteral("INTERCALARE S"));
        if (!n) {
            ADD_FAILURE() << strada::nodi(b).toStdString();
            return nullptr;
        }
        strada::seleziona(b, n->key());
        for (int r : riquadri) strada::spunta(b, r);
        auto* s = strada::apriModulo<frm_14_ModuloINTS>(b, QStringLiteral("INTERCALARE S"), QStringLiteral("frm_14_ModuloINTS"));
        if (!s) {
            ADD_FAILURE() << strada::nodi(b).toStdString();
            return nullptr;
        }
        s->SSTab1->setTab(0);
        digita(s->txt(0), QStringLiteral("10000"));
        digita(s->txt(1), QStringLiteral("00"));
        digita(s->Dtp(0), QStringLiteral("10/01/2025"));
        uitest::clickBox(&s->Opt(0));
        strada::aggiungiRiga(*s, 0);
        digita(*s->atti->txtFormaAtto, QStringLiteral("A"));
        digita(*s->atti->txtCodAtto, QStringLiteral("508"));
        digita(s->Dtp(44), QStringLiteral("10/01/2025"));
        premi(*s->cmd_Salva);
        EXPECT_FALSE(s->datiModificati) << "INT S saved";
        return s;
    }

    // The package wizard from "&Nuovo" of the partners list: the whole
    // capital in quotas, its holder added to the registry.
    void pacchettoDiQuote(frm_14_ModuloINTS& s, const QString& cognome, const QString& nome, const QString& cf,
                          const QString& nascita) {
        dialogs->driveModal(QStringLiteral("frm_16_WizPacchetto"), [&](ui::Form& f) {
            auto& p = static_cast<frm_16_WizPacchetto&>(f);
            digita(*p.txtValoreAzioni, QStringLiteral("10000"));
            digita(*p.TxtVersato, QStringLiteral("10000"));
            digita(*p.TxtDecVersato, QStringLiteral("00"));
            premi(*p.cmdAvanti);
            premi(*p.cmdAvanti);
            strada::titolareNuovo(*dialogs, cognome, nome, cf, nascita);
            premi(*p.cmdNuovoContitolare);
            premi(*p.cmdAvanti);
            premi(*p.cmdFine);
        });
        s.SSTab1->setTab(1);
        premi(*s.cmdNuovoPacchetto);
    }

    // "&Avvia" from the base form: the data file of the produced filing.
    QString datiProdotti(frm_4_GruppoModelliPratiche& b) {
        strada::seleziona(b, QStringLiteral("B"));
        strada::Scarico prodotta;
        strada::avvia(b, *boxes, *dialogs, prodotta);
        return programma->discoC() + QStringLiteral("/SPEDIX/DATI/") + codice + QStringLiteral(".U3A/") + codice +
               QStringLiteral(".U3T.XML");
    }
    // Produced, and its data file imported back as a limited company's.
    frm_4_GruppoModelliPratiche* prodottaEReimportata(frm_4_GruppoModelliPratiche& b) {
        const QString dati = datiProdotti(b);
        if (::testing::Test::HasFailure()) return nullptr;
        return importa(dati, QStringLiteral("SR"));
    }

    // The key of the filing's INT S.
    long chiaveINTS() {
        return valore(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'S'"),
                      {vb::Variant(idPratica)})
            .toLong();
    }
    // The transfers of that INT S and their parties, one row a line, every
    // column but the keys as name=value, in the order the rows were made.
    QStringList righeTrasferimenti(long idINTS) {
        QStringList righe;
        const auto riga = [](dao::Recordset& rs, std::initializer_list<const char*> chiavi) {
            QStringList r;
            for (int i = 0; i < rs.fields().count(); ++i) {
                const QString nome = rs.fields(i).name();
                bool chiave = false;
                for (const char* k : chiavi) chiave = chiave || nome.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
                if (!chiave) r << nome + QLatin1Char('=') + rs.fields(i).value().toText();
            }
            return r.join(QLatin1Char(' '));
        };
        auto t = db().openRecordset(QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDMODULO_INTS = ? ORDER BY IDTrasferimento"),
                                    {vb::Variant(idINTS)}, dao::dbOpenSnapshot);
        for (; !t->eof(); t->moveNext()) {
            righe << riga(*t, {"IDTrasferimento", "IDMODULO_INTS", "IDMODULO_S6"});
            auto p = db().openRecordset(QStringLiteral("SELECT * FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ? "
                                                       "ORDER BY IDTrasferimentoPersona"),
                                        {t->fields(QStringLiteral("IDTrasferimento")).value()}, dao::dbOpenSnapshot);
            for (; !p->eof(); p->moveNext()) righe << QStringLiteral("  ") + riga(*p, {"IDTrasferimentoPersona", "IDTrasferimento"});
        }
        return righe;
    }
    // The texts of the INT S's tree of transfers, one node a line.
    static QString alberoTrasferimenti(frm_14_ModuloINTS& s) {
        QStringList testi;
        for (int i = 1; i <= s.tvTrasferimenti->nodeCount(); ++i) testi << s.tvTrasferimenti->node(vb::Variant(i))->text();
        return testi.join(QLatin1Char('\n'));
    }

    long idPratica = 0;
    QString codice;
};

// The kit's sample, as shipped and as another program writes it with an
// INT P that declares no kind (no panel 85): under its S1 the INT P comes in
// with kind 0 as an appointment, and the filing is valid as it comes.
struct Campione {
    const char* nome;
    bool senzaTipo;  // the INT P's panel 85 taken out of the file
};
class CampioneImportato : public Ritorno, public ::testing::WithParamInterface<Campione> {};

TEST_P(CampioneImportato, EValidoComeArriva) {
    QByteArray dati = strada::leggiFile(programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")));
    ASSERT_FALSE(dati.isEmpty()) << "the program folder ships the sample filing";
    if (GetParam().senzaTipo) {
        const QRegularExpression tipo(QStringLiteral("(<MODELLO codx=\"P\">.*?)<RIQUADRO cody=\"85\">.*?</RIQUADRO>"));
        QString testo = QString::fromLatin1(dati);
        ASSERT_TRUE(testo.contains(tipo));
        testo.replace(tipo, QStringLiteral("\\1"));
        dati = testo.toLatin1();
    }
    const QString file = programma->discoC() + QStringLiteral("/esempio-S1.U3T.XML");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
    f.close();
    frm_4_GruppoModelliPratiche* b = importa(file);
    ASSERT_NE(b, nullptr);
    // The signatory of the configuration, whom the person registry does not
    // hold, is offered for the filing the sample does not sign.
    EXPECT_EQ(b->CmbAnagrafica->list(1), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(tipo("P"), 0) << "the single page";
    EXPECT_EQ(validazione(*b), QString());
}

INSTANTIATE_TEST_SUITE_P(Ritorno, CampioneImportato,
                         ::testing::Values(Campione{"ComeSpedito", false}, Campione{"INTPSenzaTipo", true}),
                         [](const ::testing::TestParamInfo<Campione>& i) { return std::string(i.param.nome); });

// The kit's sample imported with the kit's request file, as another program
// drives the silent mode, by an operator of Florence: the registration of
// ALFA SRL opened from the index of filings and produced as it came, with no
// change of the user's. It comes in as the limited company the request
// names, its seat's chamber Rome, the cover sheet offers the stamp duty
// under Rome's authorisation, and the deed it deposits is the deed of
// incorporation.
class CampioneDellaRichiesta : public Ritorno {
protected:
    void primaDellAvvio() override {
        programma->scriviChiave(QStringLiteral("Parametri Zelvo"), QStringLiteral("PROVINCIA"), QStringLiteral("FI"));
        programma->scriviChiave(QStringLiteral("Parametri Zelvo"), QStringLiteral("COMUNE"), QStringLiteral("FIRENZE"));
        QByteArray richiesta = strada::leggiFile(programma->percorso(QStringLiteral("sdk/richiesta-esempio.xml")));
        ASSERT_FALSE(richiesta.isEmpty()) << "the program folder ships the sample request";
        // Its paths into this program folder and drive C.
        const QString esportazione = programma->discoC() + QStringLiteral("/esportate");
        ASSERT_TRUE(QDir().mkpath(esportazione));
        richiesta.replace("/opt/newZelvo", programma->cartella().toLocal8Bit());
        richiesta.replace("/tmp/esportate", esportazione.toLocal8Bit());
        const QString file = programma->percorso(QStringLiteral("richiesta.xml"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(richiesta);
        f.close();
        QByteArray uscita;
        ASSERT_EQ(programma->esegui({QStringLiteral("/s"), file, programma->percorso(QStringLiteral("risposta.xml"))}, &uscita), 0)
            << uscita.toStdString();
        const QByteArray risposta = strada::leggiFile(programma->percorso(QStringLiteral("risposta.xml")));
        ASSERT_TRUE(risposta.contains("stato=\"1\"") || risposta.contains("<stato>1</stato>")) << risposta.toStdString();
    }
};

TEST_F(CampioneDellaRichiesta, SiProduceComeArriva) {
    idPratica = valore(QStringLiteral("SELECT IDPratica FROM PRATICHE WHERE CodiceZelvo = 'C15A1200'")).toLong();
    ASSERT_GT(idPratica, 0) << "the request imported the sample";
    codice = QStringLiteral("C15A1200");
    EXPECT_EQ(testo(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(idPratica)}),
              QStringLiteral("SR"));
    // The operator, who signs, added to the registry of persons from the
    // main window.
    dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [](ui::Form& w) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(w);
        p.tool(QStringLiteral("cmdNuovo")).click();
        digita(*p.txtCognome, QStringLiteral("ROSSI"));
        digita(*p.txtNome, QStringLiteral("MARIO"));
        digita(*p.txtCodiceFiscale, QStringLiteral("RSSMRA80A01H501U"));
        strada::scegli(*p.cboSesso, QStringLiteral("M"));
        digita(*p.dtpDataNascita, QStringLiteral("01/01/1980"));
        digita(p.txtStato(2), QStringLiteral("I"));
        p.sstElemento->setTab(1);
        digita(*p.txtPrv, QStringLiteral("RM"));
        digita(*p.txtComuneResidenza, QStringLiteral("ROMA"));
        digita(*p.txtCAPResidenza, QStringLiteral("00184"));
        digita(*p.txtIndirizzo, QStringLiteral("VIA ROMA 1"));
        p.tool(QStringLiteral("cmdSalva")).click();
        ASSERT_GT(p.idCorrente, 0) << "the person is saved";
        p.unload();  // the window's close box
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuAnagrafichePersone")).click());
    // The index of filings, the filing chosen there and opened; the
    // workbench asks for the signatory the data file does not carry.
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).click());
    frm_1_Indice* indice = mdiFrm().indiceAperto();
    ASSERT_NE(indice, nullptr);
    const int riga = strada::rigaDellIndice(*indice, codice);
    ASSERT_GT(riga, 0) << "the index lists the imported filing";
    indice->Salta_a_Riga(riga);
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
    indice->ApriPratica();
    frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
    ASSERT_NE(b, nullptr) << "the filing opens in its workbench";
    EXPECT_EQ(b->txtFormaG->text(), QStringLiteral("SR")) << "a limited company, not a sole trader";
    EXPECT_FALSE(b->txt(9).isVisible() && b->txt(9).text() == QStringLiteral("DITTA INDIVIDUALE"));
    EXPECT_EQ(b->cmb(4).boundText(), QStringLiteral("RM")) << "the seat's chamber";
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceAtto FROM G_ATTI WHERE IDMODULO_S1 = (SELECT IDModulo FROM MODULI_X_PRATICHE "
                                   "WHERE IDPratica = ? AND codiceModulo = '2')"),
                    {vb::Variant(idPratica)}),
              QStringLiteral("A01"))
        << "a registration deposits the deed of incorporation";
    // Each form opened once and closed, as an imported filing asks before
    // its first output, nothing typed.
    for (const auto& [modello, finestra] : {std::pair{"S1", "frm_11_ModuloS1"}, std::pair{"INTERCALARE P", "frm_13_ModuloIntP"},
                                            std::pair{"RP", "frm_60_Riepilogo"}}) {
        ui::Node* n = strada::nodo(*b, QString::fromLatin1(modello));
        ASSERT_NE(n, nullptr) << strada::nodi(*b).toStdString();
        strada::seleziona(*b, n->key());
        auto* f = strada::apriModulo<FormModulo>(*b, QString::fromLatin1(modello), QString::fromLatin1(finestra));
        ASSERT_NE(f, nullptr) << modello;
        premi(*f->cmd_Chiudi);
    }
    // The signatory, which no data file carries, chosen in the header and
    // saved: the filing itself is left as it came.
    scegli(*b->CmbAnagrafica, QStringLiteral("ROSSI MARIO"));
    scegli(*b->cmbqualita, QStringLiteral("LEGALE RAPPRESENTANTE"));
    premi(b->Cmd(9));
    strada::seleziona(*b, QStringLiteral("B"));
    strada::Scarico prodotta;
    strada::avvia(*b, *boxes, *dialogs, prodotta);
    ASSERT_FALSE(HasFailure());
    const QString cartella = programma->discoC() + QStringLiteral("/SPEDIX/DATI/") + codice + QStringLiteral(".U3A/");
    EXPECT_TRUE(QFileInfo::exists(cartella + codice + QStringLiteral(".U3T"))) << "produced";
    EXPECT_TRUE(strada::testoPdf(cartella + codice + QStringLiteral(".PDF")).contains(QStringLiteral("TRAMITE LA CCIAA DI ROMA")));
}

// A change of the company's people started with INT P as the base form:
// the wizard asks no kind, so it is the single page. The person and an
// office typed in, the filing produced, its data file imported back: valid
// as it comes.
TEST_F(Ritorno, LaPaginaSingolaDiBaseProdottaEReimportata) {
    strada::Impresa impresa{QStringLiteral("ETA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
    impresa.numeroREA = QStringLiteral("345678");
    strada::nuovaPratica(*dialogs, 1, 2, QStringLiteral("Intercalare P"), QString(),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    ultima();
    frm_4_GruppoModelliPratiche* b = bancoDiLavoroAperto();
    ASSERT_NE(b, nullptr) << "the new filing opens in the workbench";
    EXPECT_EQ(tipo("P"), 0);
    strada::seleziona(*b, QStringLiteral("B"));
    for (int r : {22, 23}) strada::spunta(*b, r);
    {
        auto* p = strada::apriModulo<frm_13_ModuloIntP>(*b, QStringLiteral("INTERCALARE P"), QStringLiteral("frm_13_ModuloIntP"));
        ASSERT_NE(p, nullptr) << strada::nodi(*b).toStdString();
        frm_13_ModuloIntP& f = *p;
        f.SSTab1->setTab(0);
        uitest::clickBox(&f.Opt(0));
        if (f.chkTipoSelezione->value() == ui::vbChecked) uitest::clickBox(f.chkTipoSelezione);
        digita(f.txt(9), QStringLiteral("ROSSI"));
        digita(f.txt(8), QStringLiteral("MARIO"));
        digita(f.Dtp(3), QStringLiteral("01/01/1980"));
        strada::scegli(f.cmb1(1), QStringLiteral("M"));
        digita(f.txtStato(6), QStringLiteral("I"));
        digita(f.txtStato(2), QStringLiteral("I"));
        digita(f.txtPrv(0), QStringLiteral("RM"));
        digita(f.txt(20), QStringLiteral("ROMA"));
        digita(f.txt(7), QStringLiteral("RSSMRA80A01H501U"));
        digita(f.txtStato(3), QStringLiteral("I"));
        digita(f.txtPrv(1), QStringLiteral("RM"));
        digita(f.txt(21), QStringLiteral("ROMA"));
        digita(f.txt(3), QStringLiteral("00184"));
        digita(f.txt(1), QStringLiteral("VIA CAVOUR"));
        digita(f.txt(0), QStringLiteral("5"));
        f.SSTab1->setTab(1);
        premi(*f.cmd_3_Aggiungi);
        uitest::clickBox(&f.Opt(10));
        digita(*f.TxtCarica, QStringLiteral("AMU"));
        digita(f.Dtp(10), QStringLiteral("15/03/2025"));
        premi(*f.cmd_3_Salva);
        premi(*f.cmd_Salva);
        ASSERT_FALSE(f.datiModificati) << "INT P saved";
        premi(*f.cmd_Chiudi);
    }
    EXPECT_EQ(validazione(*b), QString()) << "valid where it was made";
    strada::seleziona(*b, QStringLiteral("B"));
    strada::Scarico prodotta;
    strada::avvia(*b, *boxes, *dialogs, prodotta);
    ASSERT_FALSE(HasFailure());
    const QString dati = programma->discoC() + QStringLiteral("/SPEDIX/DATI/") + codice + QStringLiteral(".U3A/") + codice +
                         QStringLiteral(".U3T.XML");
    b = importa(dati, QStringLiteral("SR"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(tipo("P"), 0) << "the single page comes back as the single page";
    EXPECT_EQ(validazione(*b), QString());
}


// A change of a limited company's seat with its list of partners: S2 as the
// base form with its deed and new address, an INT S added with "Aggiungi
// modulo" with its capital, deed and one package of quotas. Valid where it
// was made, produced, its data file imported back: the INT S's panels come
// back as they went, and the filing is valid as it comes.
TEST_F(Ritorno, LElencoDeiSociProdottoEReimportato) {
    frm_4_GruppoModelliPratiche* b = cambioDiSede(QStringLiteral("DELTA SRL"));
    ASSERT_NE(b, nullptr);
    {
        frm_14_ModuloINTS* s = elencoSoci(*b, {3});
        ASSERT_NE(s, nullptr);
        pacchettoDiQuote(*s, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("RSSMRA80A01H501U"),
                         QStringLiteral("01/01/1980"));
        premi(*s->cmd_Chiudi);
    }
    EXPECT_EQ(validazione(*b), QString()) << "valid where it was made";
    const QStringList fatti = daCompilare("S");
    b = prodottaEReimportata(*b);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(daCompilare("S"), fatti) << "the panels to fill the file carries, no other";
    EXPECT_EQ(validazione(*b), QString());
}

// A transfer of quotas made with its wizard, in the INT S of a limited
// company's change of seat: the operation chosen in the chooser, its date,
// nominal value, paid-up amount and currency typed, the party giving and the
// party receiving added to the registry from the holder dialog. Produced,
// its data file imported back: every column of the transfer and of its
// parties comes back as it went, the tree of transfers reads as it did, and
// the filing is valid as it comes. The same file without the transfer's date
// is refused by the validation.
TEST_F(Ritorno, IlTrasferimentoDiQuoteProdottoEReimportato) {
    frm_4_GruppoModelliPratiche* b = cambioDiSede(QStringLiteral("EPSILON SRL"));
    ASSERT_NE(b, nullptr);
    QString albero;
    {
        frm_14_ModuloINTS* s = elencoSoci(*b, {3, 4});
        ASSERT_NE(s, nullptr);
        pacchettoDiQuote(*s, QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("RSSMRA80A01H501U"),
                         QStringLiteral("01/01/1980"));
        s->SSTab1->setTab(2);
        dialogs->driveModal(QStringLiteral("frm_25_sceltaSociEUTrasf"), [](ui::Form& f) {
            auto& c = static_cast<frm_25_sceltaSociEUTrasf&>(f);
            uitest::clickBox(c.OptTrasf);
            digita(*c.TxtTipoTrasf, QStringLiteral("01"));
            premi(*c.CmdConferma);
        });
        dialogs->driveModal(QStringLiteral("frm_22_WizTrasferimento"), [&](ui::Form& f) {
            auto& w = static_cast<frm_22_WizTrasferimento&>(f);
            digita(*w.dtpDataTrasf, QStringLiteral("18/12/2026"));
            // As an Italian user writes amounts: the comma goes on to the
            // decimals.
            digita(*w.txtValoreAzioni, QStringLiteral("3000,10"));
            digita(*w.TxtVersato, QStringLiteral("3000,10"));
            premi(*w.cmdAvanti);
            premi(*w.cmdAvanti);
            strada::titolareNuovo(*dialogs, QStringLiteral("VERDI"), QStringLiteral("LUCA"), QStringLiteral("VRDLCU90C10H501O"),
                                  QStringLiteral("10/03/1990"), QStringLiteral("DANTE CAUSA"));
            premi(*w.cmdNuovoDN);
            premi(*w.cmdAvanti);
            premi(*w.cmdAvanti);
            strada::titolareNuovo(*dialogs, QStringLiteral("NERI"), QStringLiteral("GIUSEPPE"), QStringLiteral("NREGPP75D15H501D"),
                                  QStringLiteral("15/04/1975"), QStringLiteral("AVENTE CAUSA"));
            premi(*w.cmdNuovoContitolare);
            premi(*w.cmdAvanti);
            premi(*w.cmdFine);
        });
        boxes->answer(ui::vbYes, QStringLiteral("In questa pratica è prevista la possibilità di modificare la forma giuridica"));
        premi(*s->cmdNuovoTrasferimento);
        ASSERT_EQ(s->tvTrasferimenti->nodeCount(), 3) << "the transfer and its two parties";
        albero = alberoTrasferimenti(*s);
        EXPECT_TRUE(albero.startsWith(QStringLiteral("Trasferimento - 1 del 18/12/2026 ")) &&
                    albero.contains(QStringLiteral("per un valore di euro 3000,10")))
            << albero.toStdString();
        premi(*s->cmd_Chiudi);
    }
    EXPECT_EQ(validazione(*b), QString()) << "valid where it was made";
    const long idINTS = chiaveINTS();
    const QStringList trasferimento = righeTrasferimenti(idINTS);
    ASSERT_EQ(trasferimento.size(), 3) << trasferimento.join(QLatin1Char('\n')).toStdString();
    const QString dati = datiProdotti(*b);
    ASSERT_FALSE(HasFailure());
    // The cover sheet's panel view shows the transfer's date and value.
    const QString visura = QString::fromLatin1(strada::leggiFile(QFileInfo(dati).path() + QLatin1Char('/') + codice + QStringLiteral(".txt")));
    EXPECT_TRUE(visura.contains(QStringLiteral("Data del trasferimento: 18/12/2026")) && visura.contains(QStringLiteral("Valore nominale: 3000")))
        << visura.toStdString();

    b = importa(dati, QStringLiteral("SR"));
    ASSERT_NE(b, nullptr);
    {
        ui::Node* n = strada::nodo(*b, QStringLiteral("INTERCALARE S"));
        ASSERT_NE(n, nullptr) << strada::nodi(*b).toStdString();
        strada::seleziona(*b, n->key());
        auto* s = strada::apriModulo<frm_14_ModuloINTS>(*b, QStringLiteral("INTERCALARE S"), QStringLiteral("frm_14_ModuloINTS"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(alberoTrasferimenti(*s).toStdString(), albero.toStdString()) << "the tree of the imported filing";
        premi(*s->cmd_Chiudi);
    }
    // (The file leaves out a fraction whose two parts are equal, a whole;
    // the window reads an absent fraction as 1/1 and writes it so.)
    EXPECT_EQ(righeTrasferimenti(chiaveINTS()).join(QLatin1Char('\n')).toStdString(),
              trasferimento.join(QLatin1Char('\n')).toStdString())
        << "every column of the transfer and of its parties comes back";
    EXPECT_EQ(validazione(*b), QString());

    // The same file as a program that loses the transfer's date writes it.
    QString senzaData = QString::fromLatin1(strada::leggiFile(dati));
    const QRegularExpression data(QStringLiteral("(<RIQUADRO cody=\"4\">(?:(?!</RIQUADRO>).)*?)<CODZ_CAMPO codz=\"20\" [^>]*>18122026</CODZ_CAMPO>"));
    ASSERT_TRUE(senzaData.contains(data)) << "the date is in panel 4 of the file";
    senzaData.replace(data, QStringLiteral("\\1"));
    const QString file = programma->discoC() + QStringLiteral("/senza-data.U3T.XML");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(senzaData.toLatin1());
    f.close();
    // The workbench of the imported filing, whose signatory was not given,
    // closed: nothing was typed, so nothing is asked.
    b->unload();
    b = importa(file, QStringLiteral("SR"));
    ASSERT_NE(b, nullptr);
    const QString rifiuto = validazione(*b);
    EXPECT_TRUE(rifiuto.contains(QStringLiteral("titolo=\"Data del trasferimento\"")) &&
                rifiuto.contains(QStringLiteral("errore=\"O\"")))
        << "a transfer without its date is refused: " << rifiuto.toStdString();
}

}  // namespace
