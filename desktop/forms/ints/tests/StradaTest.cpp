// The road of a filing through the windows: an S1 filing with its INT S
// (packages and holders that square with the capital), filled through the
// INT S window, validates without errors against the shipped rule sets and
// produces its data file, which carries the panels filled. With the share wizards joined as the
// program joins them, a package, a transfer and a company group made in the
// wizards from the INT S window's commands reach the data file.

#include "automation/model/Pratica.h"
#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/PuntiDiIngressoSoci.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "desktop/wizards/CollegamentoWizardSoci.h"
#include "desktop/wizards/frm_16_WizPacchetto.h"
#include "desktop/wizards/frm_17_InserisciTitolare.h"
#include "desktop/wizards/frm_22_WizTrasferimento.h"
#include "desktop/wizards/frm_25_sceltaSociEUTrasf.h"
#include "desktop/wizards/frm_26_WizGruppiSocietari.h"
#include "desktop/wizards/frm_27_InserisciPersonaXgruppo.h"
#include "import/Pratica.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"
#include "tests/support/BaseStrada.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/PraticaS1Completa.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Adds nothing to BaseStrada but the suite's name. The first test uses it with lambdas in place of
// the wizards, and StradaWizard builds on it to join the real ones.
class Strada : public provasoci::BaseStrada {};

// The wizards' entry points are replaced by lambdas that write the rows directly, so this test
// follows the window, the validation and the output without depending on the wizards' own dialogs.
TEST_F(Strada, AnS1FilingWithItsINTSValidatesAndIsProduced) {
    // Lets the shared S1 writer store its rows through this fixture's esegui.
    auto scrivi = [this](const QString& sql, const dao::Params& p) { esegui(sql, p); };
    support::scriviPraticaS1Completa(scrivi, QStringLiteral("C17F2530"), QStringLiteral("SR"), QStringLiteral("ROSSI SRL"),
                                     QStringLiteral("01234567897"), QStringLiteral("09876543217"));
    // The module number 5 ties the steps together: it is IDModulo here, idINTS in the next insert,
    // and the module given to CreaListaRiquadri, apri and OpenForm. Changing it in one place alone
    // would leave the window without its row.
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                          "codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, 4, 5, 0, 0, 'S', False, 0, 4)"));
    esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS) VALUES (5)"));
    // The panel list must exist before the UPDATE of panel 86 further down, which changes rows and
    // adds none.
    GestioneRiquadri::CreaListaRiquadri(1, 5, QStringLiteral("S"), QStringLiteral("N"), false, QStringLiteral("2"),
                                        QStringLiteral("SR"));
    // The package wizard, as it writes: two packages of quotas for the whole
    // capital, each with its holder, who is its common representative.
    puntiDiIngressoSoci().apriWizPacchetto = [this](long idINTS, bool, const QString&, bool, bool, const QString&) {
        // Numbers the package after those already stored, so the same lambda serves both clicks:
        // with 0 rows n is 1 and the holder is ROSSI, with 1 row n is 2 and the holder is VERDI.
        // The package and its holder share n as their id.
        const long n = valore(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_AZIONIQUOTE")).toLong() + 1;
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali, nominaliDecimali, "
                              "CodiceTipoAzioni) VALUES (?, ?, '5000', '00', 'QU')"),
               {vb::Variant(n), vb::Variant(idINTS)});
        // The holder has the whole right (fraction 1/1) and the mark 'X' in rappresentante, which
        // the check of field 170 reads back as "X X", one for each package.
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, cognomeDenominazione, Nome, codiceFiscale, "
                              "sesso, personaGiuridica, codiceTipoDiritto, frazioneNumeratore, frazioneDenominatore, "
                              "rappresentante, pressoSede) VALUES (?, ?, ?, 'MARIO', 'RSSMRA80A01H501U', 'M', False, '01', '1', "
                              "'1', 'X', 'X')"),
               {vb::Variant(n), vb::Variant(n), n == 1 ? QStringLiteral("ROSSI") : QStringLiteral("VERDI")});
    };
    // The transfer wizard, as it writes: the sale of the second package.
    puntiDiIngressoSoci().sceltaOperazione = [](QString& codice, int& tipo, const QString&) {
        // Both arguments are references through which the answer goes back to the window. The code
        // travels on to the transfer lambda below, is stored as codiceTipoTrasferimento and is
        // expected in the data file as "01".
        codice = QStringLiteral("01");
        tipo = 2;
    };
    // The ids written here are fixed, so this lambda serves a single transfer, unlike the package
    // lambda, which numbers its rows from the count.
    puntiDiIngressoSoci().apriWizTrasferimento = [this](QString&, long& id, QString&, bool&, QString&, int, long& ultimo,
                                                         const QString& codice) {
        esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, data, nrAzioni, nominali, "
                              "nominaliDecimali, codiceTipoTrasferimento, valutaEuro, altraValuta) "
                              "VALUES (1, ?, '2024-03-15', '5000', '5000', '00', ?, True, False)"),
               {vb::Variant(id), codice});
        // The two sides are stored as person 1 with role DA and person 2 with role AV; the data
        // file is expected to list them in that order, "DA AV".
        esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, "
                              "cognomeDenominazione, Nome, codiceFiscale, sesso, personaGiuridica, codiceTipoRuolo, "
                              "rappresentante, pressoSede) VALUES (?, 1, ?, 'MARIO', 'RSSMRA80A01H501U', 'M', False, ?, "
                              "'X', 'X')"),
               {vb::Variant(1), QStringLiteral("BIANCHI"), QStringLiteral("DA")});
        esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, "
                              "cognomeDenominazione, Nome, codiceFiscale, sesso, personaGiuridica, codiceTipoRuolo, "
                              "rappresentante, pressoSede) VALUES (?, 1, ?, 'MARIO', 'RSSMRA80A01H501U', 'M', False, ?, "
                              "'X', 'X')"),
               {vb::Variant(2), QStringLiteral("VERDI"), QStringLiteral("AV")});
        // Hands back the id of the transfer just written.
        ultimo = 1;
    };
    apri(1, QStringLiteral("C17F2530"), 5, QStringLiteral("2"));
    // The general data ticked to fill, as in the workbench's panel list.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DACompilare = True WHERE IDPratica = 1 AND IDRiquadro = 86"));
    {
        // The inner scope ends the window's life before the filing's state is read and its data
        // file produced.
        frm_14_ModuloINTS w;
        w.OpenForm(1, 5, 1, QStringLiteral("2"));
        ASSERT_TRUE(w.isVisible());
        // The two counts are written by the window's counters: their boxes
        // stay disabled beside the general data open for typing.
        EXPECT_TRUE(w.Dtp(0).enabled());
        EXPECT_FALSE(w.txt(3).enabled());
        EXPECT_FALSE(w.txt(4).enabled());
        // Two clicks, because each one runs the package lambda once; the count after them must be
        // 2.
        QTest::mouseClick(w.cmdNuovoPacchetto, Qt::LeftButton);
        QTest::mouseClick(w.cmdNuovoPacchetto, Qt::LeftButton);
        ASSERT_EQ(valore(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_AZIONIQUOTE")).toLong(), 2);
        ASSERT_GT(w.tvSoci->nodeCount(), 2);
        QTest::mouseClick(w.cmdNuovoTrasferimento, Qt::LeftButton);
        ASSERT_GT(w.tvTrasferimenti->nodeCount(), 0);
        // Closing goes through the window's own button, so the state read below is the one its
        // closing left behind.
        QTest::mouseClick(w.cmd_Chiudi, Qt::LeftButton);
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 1")).toLong(), 20)
        << "quotas: no squaring at closing";

    xml::Document d;
    ASSERT_TRUE(produci(1, QStringLiteral("C17F2530"), d));
    // Guards the dereference on the next line: esito must be set before its outcome is asked.
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    // The outcome and the report are checked apart: one entry marked valido="0" fails the test
    // even when the outcome is OK, and the report is printed to show which.
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    // Joins with blanks the texts of the fields that match, in the order selectNodes gives them. A
    // field present in two packages gives "5000 5000", one that is absent gives an empty string.
    auto campi = [&d](const char* riquadro, const char* campo) {
        QStringList v;
        for (const xml::Node& c : d.selectNodes(QStringLiteral("//MODELLO[@codx='S']/RIQUADRO[@cody='") +
                                                QString::fromLatin1(riquadro) + QStringLiteral("']/CODZ_CAMPO[@codz='") +
                                                QString::fromLatin1(campo) + QStringLiteral("']")))
            v << c.text();
        return v.join(QLatin1Char(' ')).toStdString();
    };
    // Two packages of 5000 make up the capital of 10000, so the value must appear twice and not as
    // one sum.
    EXPECT_EQ(campi("3", "20"), "5000 5000") << "the nominal value of each package";
    EXPECT_EQ(campi("3", "170"), "X X") << "each package's representative";
    EXPECT_EQ(campi("4", "10"), "01");
    EXPECT_EQ(campi("4", "170"), "DA AV") << "the transfer's two sides";
}

// ---- the share wizards behind the window -------------------------------------------------------

class StradaWizard : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this test
        // the statements below would run on a base that was not prepared.
        if (HasFatalFailure()) return;
        // Fills the wizards' entry points with the real dialogs, where the first test assigns its
        // own lambdas.
        installaWizardSoci();
        auto scrivi = [this](const QString& sql, const dao::Params& p) { esegui(sql, p); };
        support::scriviPraticaS1Completa(scrivi, QStringLiteral("C17F2530"), QStringLiteral("SR"),
                                         QStringLiteral("ROSSI SRL"), QStringLiteral("01234567897"),
                                         QStringLiteral("09876543217"));
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (1, 4, 5, 0, 0, "
                              "'S', False, 0, 4)"));
        esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS) VALUES (5)"));
        // The registry the holder dialog offers: two partners, resident in Rome.
        const char* const persone[][5] = {{"901", "RSSMRA80A01H501U", "ROSSI", "MARIO", "1980-01-01"},
                                          {"902", "VRDLCU90C10H501O", "VERDI", "LUCA", "1990-03-10"}};
        // The ids 901 and 902 are the ones titolare() looks for in the dialog's list. They are
        // kept as text in the table above and turned into numbers here, while the other values are
        // bound as strings.
        for (const auto& p : persone)
            esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, "
                                  "dataNascita, codiceCittadinanza, codiceStatoResidenza, codiceProvinciaResidenza, "
                                  "CAPResidenza, comuneResidenza, viaResidenza, nrCivicoResidenza, IQResidenza) VALUES "
                                  "(?, ?, 'M', ?, ?, ?, 'I', 'I', 'RM', '00100', 'ROMA', 'VIA ROMA', '1', 3)"),
                   {vb::Variant(QString::fromLatin1(p[0]).toLong()), QString::fromLatin1(p[1]), QString::fromLatin1(p[2]),
                    QString::fromLatin1(p[3]), QString::fromLatin1(p[4])});
        // Comes after the module's row and before apri, the same order as in the first test.
        GestioneRiquadri::CreaListaRiquadri(1, 5, QStringLiteral("S"), QStringLiteral("N"), false, QStringLiteral("2"),
                                            QStringLiteral("SR"));
        apri(1, QStringLiteral("C17F2530"), 5, QStringLiteral("2"));
    }
    static void clic(ui::CommandButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Queues the holder dialog: the registry person idPersona in full
    // ownership, the representative, of role ruolo when the dialog asks one.
    void titolare(long idPersona, const QString& ruolo = QString()) {
        // The id and the role are captured by value: the handler runs at a later click, when this
        // call has returned and its arguments are gone.
        dialogs->driveModal(QStringLiteral("frm_17_InserisciTitolare"), [idPersona, ruolo](ui::Form& f) {
            auto& d = static_cast<frm_17_InserisciTitolare&>(f);
            d.OptPersona(0).setValue(true);
            // Chooses by the id stored with the item, not by position. If no item has it, the
            // selection stays as it was and the checks on the stored rows fail later.
            for (int i = 0; i < d.cboPersona->listCount(); ++i)
                if (d.cboPersona->itemData(i) == idPersona) d.cboPersona->setListIndex(i);
            d.TxtTitolo->setText(QStringLiteral("01"));
            // The box is ticked only where the dialog shows it.
            if (!d.ChkRappr->isHidden()) d.ChkRappr->setValue(ui::vbChecked);
            // The list's items carry their code in square brackets, so "DA" is searched as "[DA]";
            // the brackets keep a description that merely contains the letters from matching. A
            // package holder has no role and skips the search.
            if (!ruolo.isEmpty())
                for (int i = 0; i < d.CmbTipoRuolo->listCount(); ++i)
                    if (d.CmbTipoRuolo->list(i).contains(QLatin1Char('[') + ruolo + QLatin1Char(']')))
                        d.CmbTipoRuolo->setListIndex(i);
            clic(d.cmdInserisci);
        });
    }
    // "Nuovo pacchetto" and the package wizard: quotas worth the whole
    // capital, 10.000,00 euro fully paid up, with ROSSI their one holder.
    void nuovoPacchetto(frm_14_ModuloINTS& w) {
        bool guidato = false;
        // Capturing by reference is sound here, since the handler runs inside the click on
        // cmdNuovoPacchetto, before this function returns.
        dialogs->driveModal(QStringLiteral("frm_16_WizPacchetto"), [&](ui::Form& f) {
            guidato = true;
            auto& p = static_cast<frm_16_WizPacchetto&>(f);
            p.txtValoreAzioni->setText(QStringLiteral("10000"));
            p.TxtVersato->setText(QStringLiteral("10000"));
            p.TxtDecVersato->setText(QStringLiteral("00"));
            clic(p.cmdAvanti);
            // A failed ASSERT leaves the handler and not the test; the step numbers are checked so
            // that a page refusing to advance is noticed where it happens.
            ASSERT_EQ(p.passoCorrente(), 1);
            clic(p.cmdAvanti);
            ASSERT_EQ(p.passoCorrente(), 2);
            // Queued before the click on cmdNuovoContitolare, which opens the holder dialog and
            // waits for it.
            titolare(901);
            clic(p.cmdNuovoContitolare);
            clic(p.cmdAvanti);
            ASSERT_EQ(p.passoCorrente(), 3);
            clic(p.cmdFine);
            // The wizard has unloaded itself, so it accepted the data; a refusal would have kept
            // it open.
            EXPECT_FALSE(p.loaded());
        });
        clic(w.cmdNuovoPacchetto);
        EXPECT_TRUE(guidato);
        // Counts the holder dialog too: if the wizard had not opened it, its handler would still
        // be waiting.
        EXPECT_EQ(dialogs->pending(), 0);
    }
    // "Nuovo" of the transfers, the operation chooser and the transfer
    // wizard: the sale of the whole quota from ROSSI to VERDI.
    void nuovoTrasferimento(frm_14_ModuloINTS& w) {
        // One click on cmdNuovoTrasferimento opens two dialogs in turn, the chooser and then the
        // wizard. Both handlers are therefore queued first, in the order the dialogs appear.
        dialogs->driveModal(QStringLiteral("frm_25_sceltaSociEUTrasf"), [](ui::Form& f) {
            auto& s = static_cast<frm_25_sceltaSociEUTrasf&>(f);
            s.OptTrasf->setValue(true);
            s.TxtTipoTrasf->setText(QStringLiteral("01"));
            clic(s.CmdConferma);
        });
        bool guidato = false;
        dialogs->driveModal(QStringLiteral("frm_22_WizTrasferimento"), [&](ui::Form& f) {
            guidato = true;
            auto& t = static_cast<frm_22_WizTrasferimento&>(f);
            t.dtpDataTrasf->setText(QStringLiteral("15/03/2024"));
            t.TxtVersato->setText(QStringLiteral("10000"));
            t.TxtDecVersato->setText(QStringLiteral("00"));
            clic(t.cmdAvanti);
            ASSERT_EQ(t.passoCorrente(), 1);
            // From here the wizard takes the two sides in turn: the seller, 901 with role DA,
            // added with cmdNuovoDN, then the buyer, 902 with role AV, added with
            // cmdNuovoContitolare. Each holder dialog is queued just before the button that opens
            // it.
            t.optTitolare(0).setValue(true);
            clic(t.cmdAvanti);
            titolare(901, QStringLiteral("DA"));
            clic(t.cmdNuovoDN);
            clic(t.cmdAvanti);
            t.optTitolareAN(0).setValue(true);
            clic(t.cmdAvanti);
            titolare(902, QStringLiteral("AV"));
            clic(t.cmdNuovoContitolare);
            clic(t.cmdAvanti);
            // Five clicks on cmdAvanti are expected to end at step 6 and not 5: the first leads to
            // step 1, and one of the others passes over a step.
            ASSERT_EQ(t.passoCorrente(), 6);
            clic(t.cmdFine);
            EXPECT_FALSE(t.loaded());
        });
        clic(w.cmdNuovoTrasferimento);
        EXPECT_TRUE(guidato);
        EXPECT_EQ(dialogs->pending(), 0);
    }
    // The nodes are numbered from 1 to nodeCount() inclusive, as in the collections of Visual
    // Basic; the result follows that order.
    static QStringList testi(const ui::TreeView& t) {
        QStringList v;
        for (int i = 1; i <= t.nodeCount(); ++i) v << t.node(vb::Variant(i))->text();
        return v;
    }
    // Validates the filing and writes its data file, which must be valid.
    void produciValida(long id, xml::Document& d, const QString& cartella) {
        // An ASSERT here ends this helper alone, and the caller's checks on the fields still run.
        // The folder lets a test keep two data files apart.
        ASSERT_TRUE(produci(id, QStringLiteral("C17F2530"), d, cartella));
        ASSERT_TRUE(esito);
        EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
        EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    }
    // The values of field z of panel y of form S in the data file.
    static std::string campi(xml::Document& d, const char* y, const char* z) {
        // Works as the lambda of the first test does: matching texts joined by blanks, an empty
        // string when there are none.
        QStringList v;
        for (const xml::Node& c : d.selectNodes(QStringLiteral("//MODELLO[@codx='S']/RIQUADRO[@cody='") +
                                                QString::fromLatin1(y) + QStringLiteral("']/CODZ_CAMPO[@codz='") +
                                                QString::fromLatin1(z) + QStringLiteral("']")))
            v << c.text();
        return v.join(QLatin1Char(' ')).toStdString();
    }
    static QByteArray contenuto(const QString& file) {
        // The tests name files by Windows paths, which resolvePath maps to the place on this
        // machine. A file that cannot be opened gives an empty array, so a caller must check for
        // emptiness before comparing.
        QFile f(win::resolvePath(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(StradaWizard, APackageAndATransferMadeInTheWizardsValidateReachTheDataFileAndImportBack) {
    {
        frm_14_ModuloINTS w;
        w.OpenForm(1, 5, 1, QStringLiteral("2"));
        ASSERT_TRUE(w.isVisible());
        nuovoPacchetto(w);
        EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = 5")).toLong(), 1);
        // Looks for the holder's name in part of a node's text, wherever the node stands; on
        // failure the whole tree is printed.
        EXPECT_FALSE(testi(*w.tvSoci).filter(QStringLiteral("ROSSI MARIO")).isEmpty())
            << testi(*w.tvSoci).join(QLatin1Char('\n')).toStdString();
        nuovoTrasferimento(w);
        EXPECT_FALSE(testi(*w.tvTrasferimenti).filter(QStringLiteral("VERDI LUCA")).isEmpty())
            << testi(*w.tvTrasferimenti).join(QLatin1Char('\n')).toStdString();
        QTest::mouseClick(w.cmd_Chiudi, Qt::LeftButton);
    }
    xml::Document d;
    produciValida(1, d, QStringLiteral("C:\\ANDATA\\"));
    // One package holds the whole capital here, hence a single "10000" where the first test finds
    // two values.
    EXPECT_EQ(campi(d, "3", "20"), "10000") << "the package's nominal value";
    EXPECT_EQ(campi(d, "3", "100"), "ROSSI");
    EXPECT_EQ(campi(d, "3", "121"), "MARIO");
    EXPECT_EQ(campi(d, "3", "110"), "RSSMRA80A01H501U");
    EXPECT_EQ(campi(d, "3", "164"), "01") << "full ownership";
    EXPECT_EQ(campi(d, "3", "170"), "X") << "the common representative";
    EXPECT_EQ(campi(d, "4", "10"), "01");
    // The names and the roles in the next check are listed in the same order: ROSSI goes with DA,
    // VERDI with AV.
    EXPECT_EQ(campi(d, "4", "100"), "ROSSI VERDI");
    EXPECT_EQ(campi(d, "4", "170"), "DA AV") << "the transfer's two sides";

    // Deleted and imported again: the same holder, the same data file.
    const QString andata = QStringLiteral("C:\\ANDATA\\C17F2530.U3T.XML");
    // The first data file is read into memory now, as the term of comparison for the one produced
    // after the import. An empty content stops the test, otherwise two unreadable files would
    // compare as equal.
    const QByteArray primo = contenuto(andata);
    ASSERT_FALSE(primo.isEmpty());
    ASSERT_TRUE(newZelvoDll3::clsDatabase().EliminaPratica(base->handle(), 1, false));
    // With no holder left in the table, the one found after the import can only have come from the
    // data file.
    ASSERT_EQ(valore(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_SOCI")).toLong(), 0);
    // The importer's own Pratica, in its own namespace. The schema and the legal form are set
    // before Importa, which reads the file against them.
    Ventrapo3::Pratica importazione;
    importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
    importazione.setFormaGiuridica(QStringLiteral("SR"));
    // The import answers with the number of the new filing, and a value below 1 means failure. The
    // second file is produced from this number, because the imported filing need not be number 1
    // again.
    const long id = importazione.Importa(base->handle(), programma->path(), win::resolvePath(andata));
    ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString() << "\n" << importazione.Log().toStdString();
    EXPECT_EQ(valore(QStringLiteral("SELECT codiceFiscale FROM MODULO_INTS_SOCI WHERE cognomeDenominazione = 'ROSSI' "
                                    "AND Nome = 'MARIO' AND codiceTipoDiritto = '01' AND rappresentante = 'X'")),
              QStringLiteral("RSSMRA80A01H501U"));
    xml::Document ritorno;
    // Written to another folder, so that it does not replace the first file.
    ASSERT_TRUE(produci(id, QStringLiteral("C17F2530"), ritorno, QStringLiteral("C:\\RITORNO\\")));
    // Latin-1 turns each byte into one character, so this compares the files byte for byte while a
    // failure still prints readable text.
    EXPECT_EQ(QString::fromLatin1(contenuto(QStringLiteral("C:\\RITORNO\\C17F2530.U3T.XML"))).toStdString(),
              QString::fromLatin1(primo).toStdString());
}

TEST_F(StradaWizard, ACompanyGroupMadeInTheWizardReachesTheDataFile) {
    // This 901 is a company; the person ROSSI has the same number in another table. The group's
    // dialog is expected to offer the company, as ALFA SPA in the data file confirms.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, partitaIva, numeroREA, CCIAAdi, "
                          "Denominazione1, ImpresaIndividuale, codiceStato, codiceProvincia, Cap, comune, via, nrCivico, "
                          "IQSedeLegale) VALUES (901, '02222222228', '02222222228', 654321, 'RM', 'ALFA SPA', False, 'I', "
                          "'RM', '00187', 'ROMA', 'VIA VENETO', '10', 2)"));
    // The groups panel ticked to fill in the workbench's panel list.
    GestioneRiquadri::ImpostaStatoRiquadro(1, 5, 6, QStringLiteral("S"), QStringLiteral("DaCompilare"), true);
    {
        frm_14_ModuloINTS w;
        w.OpenForm(1, 5, 1, QStringLiteral("2"));
        ASSERT_TRUE(w.isVisible());
        nuovoPacchetto(w);
        nuovoTrasferimento(w);
        bool guidato = false;
        dialogs->driveModal(QStringLiteral("frm_26_WizGruppiSocietari"), [&](ui::Form& f) {
            guidato = true;
            auto& g = static_cast<frm_26_WizGruppiSocietari&>(f);
            g.TxtTipoElenco->setText(QStringLiteral("I"));
            g.dtpDataDichiarazione->setText(QStringLiteral("01/03/2024"));
            clic(g.cmdAvanti);
            // Queued inside the group wizard's handler, right before cmdNuovo opens the subject
            // dialog.
            dialogs->driveModal(QStringLiteral("frm_27_InserisciPersonaXgruppo"), [](ui::Form& m) {
                auto& d = static_cast<frm_27_InserisciPersonaXgruppo&>(m);
                for (int i = 0; i < d.cboPersona->listCount(); ++i)
                    if (d.cboPersona->itemData(i) == 901) d.cboPersona->setListIndex(i);
                d.TxtStatoControllo->setText(QStringLiteral("I"));
                d.dtpDataRiferimento->setText(QStringLiteral("01/02/2024"));
                d.TxtTipoControllo->setText(QStringLiteral("01"));
                clic(d.cmdInserisci);
            });
            clic(g.cmdNuovo);
            clic(g.cmdAvanti);
            // The button must be enabled by now: a click on a disabled one would do nothing and
            // leave the wizard open.
            ASSERT_TRUE(g.cmdFine->isEnabled());
            clic(g.cmdFine);
            EXPECT_FALSE(g.loaded());
        });
        ASSERT_TRUE(w.cmdNuovoGruppo->isEnabled());
        clic(w.cmdNuovoGruppo);
        EXPECT_TRUE(guidato);
        EXPECT_EQ(dialogs->pending(), 0);
        EXPECT_EQ(w.tvGruppi->nodeCount(), 2) << "the declaration and its subject";
        // With one declaration recorded, the button no longer offers a new one but the change of
        // the one there is.
        EXPECT_EQ(w.cmdNuovoGruppo->caption(), QStringLiteral("Modifica"));
        QTest::mouseClick(w.cmd_Chiudi, Qt::LeftButton);
    }
    xml::Document d;
    produciValida(1, d, QStringLiteral("C:\\DATI\\"));
    EXPECT_EQ(campi(d, "6", "30"), "I") << "the registration of the list";
    EXPECT_EQ(campi(d, "6", "100"), "ALFA SPA");
    EXPECT_EQ(campi(d, "6", "110"), "02222222228");
    EXPECT_EQ(campi(d, "6", "230"), "01") << "the kind of control";
    // Passes both when the field is missing and when it is present but empty, because campi gives
    // an empty string in either case.
    EXPECT_EQ(campi(d, "6", "130"), "") << "a company has no first name";
}

}  // namespace
