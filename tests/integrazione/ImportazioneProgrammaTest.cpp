// The import library as the program uses it: the silent action
// "importazione" and the import window, on a program folder with the
// shipped database.

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/shell/CollegamentoPratiche.h"
#include "desktop/shell/ModalitaSilenziosa.h"
#include "desktop/shell/commandLine.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_80_Importazione.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "import/Pratica.h"
#include "import/tests/ImportazioneDiProva.h"
#include "platform/com/Registro.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServerRoles.h"
#include "tests/support/UiTest.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using provaimport::Coda;
using provaimport::Modello;
using provaimport::modelloS1;
using provaimport::xmlPratica;

// A filing the shipped content admits: an S1 with its registration panel.
QString fileS1(const std::optional<QString>& natgiu) {
    Coda c;
    // An empty optional gives a file without a legal form, and the window then asks for one. A
    // value such as "SR" lets the window import at once when there is no filing to replace.
    c.natgiu = natgiu;
    return xmlPratica({modelloS1()}, c);
}

// Base of the silent and the window tests. GoogleTest builds a new fixture object for each test,
// so the filings one test imports or replaces are not seen by the next. What the tests change
// outside the object (the class registration, the entry points) is process-wide, and TearDown puts
// it back.
class ImportazioneProgramma : public uitest::UiTest {
protected:
    void SetUp() override {
        uitest::UiTest::SetUp();
        // The database comes before the aggiungiPratica calls below, which write their rows into
        // it.
        p.creaDatabase();
        p.creaAggiornamento();
        p.registraClassiAutomazione();
        p.folder.copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
        // The factory makes a new object at each creation, so two imports of one request do not
        // share state through it.
        com::registerClass(QStringLiteral("Ventrapo3.Pratica"), [] { return std::make_shared<Ventrapo3::Pratica>(); });
        // The two filings differ in what an overwrite may do to them: state 100 lets the old
        // filing be replaced, state 110 keeps it. Their ids 3 and 4 are repeated as literals in
        // the tests below, so they must change together.
        p.aggiungiPratica(3, "2", {{"CodiceZelvo", "C17F2530"}, {"Stato", 100}});
        p.aggiungiPratica(4, "2", {{"CodiceZelvo", "C17F2531"}, {"Stato", 110}});
        // The program's own wiring of its parts, as its start installs it
        // (the validation judges which panels an import filled).
        CollegamentoPratiche::installa();
    }
    void TearDown() override {
        // Needed for more than tidiness: a test may have registered a factory that refers to its
        // own local variables, which are gone by now.
        com::unregisterClass(QStringLiteral("Ventrapo3.Pratica"));
        // The window tests put a callback here that captures the fixture. Left in place, it would
        // point to a destroyed object once the next test runs.
        puntiDiIngresso() = PuntiDiIngresso();
        // These two go back to the values saved at construction, not to empty ones, since they may
        // have been filled before this fixture existed.
        puntiDiIngressoModuli() = moduliPrima_;
        puntiDiIngressoPratica() = praticaPrima_;
        uitest::UiTest::TearDown();
    }
    // Writes a data file under dati/ of the program folder and returns its full path, ready for a
    // request or for OpenForm. The import's log ends up in the same folder.
    QString scrivi(const QString& nome, const QString& testo) {
        QByteArray latin1;
        // One byte per UTF-16 unit: "È" (U+00C8) becomes the byte C8, while a character beyond 255
        // such as "€" (U+20AC) becomes "?". A test must not rely on such characters reaching the
        // import.
        for (const QChar c : testo) latin1.append(static_cast<char>(c.unicode() < 256 ? c.unicode() : '?'));
        p.folder.writeFile(QStringLiteral("dati/") + nome, latin1);
        return p.percorso(QStringLiteral("dati/") + nome);
    }
    // Runs a request as the command line would: the request is written to a file, the silent mode
    // gets the switch and the two paths, and the answer is read back from disk. The file names are
    // fixed, so a second call in the same test would overwrite the first request and response.
    xml::Document esegui(const QString& richiesta) {
        p.folder.writeFile(QStringLiteral("richiesta.xml"), richiesta.toUtf8());
        ModalitaSilenziosa::EseguiRichiestaSilenziosa({"/s", p.percorso("richiesta.xml"), p.percorso("risposta.xml")});
        xml::Document r;
        // A non-fatal check, because a function that returns a value cannot use ASSERT. The caller
        // goes on with whatever was loaded, so this failure is the one to read first.
        EXPECT_TRUE(r.load(p.percorso("risposta.xml"))) << r.parseError().reason.toStdString();
        return r;
    }
    // Reads elements as well as attributes, by XPath. A missing node gives "<assente>" and not an
    // empty text, so that a comparison with "" cannot pass because the response lacks the node.
    static QString attributo(const xml::Document& d, const QString& xpath) {
        const xml::Node n = d.selectSingleNode(xpath);
        return n.isNull() ? QStringLiteral("<assente>") : n.text();
    }
    // The panel states the import built for the filing: those the file
    // fills or the rules make mandatory (S1's tax code, panel 1) are to
    // compile and to look at, the others neither.
    void riquadriDellImportazione(const vb::Variant& id) {
        // Without rows the last check of this method, which expects a count of zero, would hold
        // for a filing that has no panel states at all.
        EXPECT_GT(p.valore("SELECT Count(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ?", {id}).toInt(), 0);
        // Comparing with exactly 1 catches a duplicated panel row as well as a missing one.
        EXPECT_EQ(p.valore("SELECT Count(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = '2' AND IDRiquadro = 1 "
                           "AND daCompilare = True AND Esaminato = False",
                           {id}),
                  "1");
        EXPECT_GT(p.valore("SELECT Count(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND vietato = False AND daCompilare = False",
                           {id})
                      .toInt(),
                  0)
            << "the panels the file leaves empty are not to compile";
        // No row may have the two flags equal: a panel to compile is still to examine (True,
        // False), one not to compile counts as examined (False, True).
        EXPECT_EQ(p.valore("SELECT Count(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND Esaminato = daCompilare", {id}), "0");
    }
    prova::ProgrammaDiProva p;
    // Member initializers run when the object is built, before SetUp calls installa, so these
    // copies hold the entry points as they were before the program's wiring.
    const PuntiDiIngressoModuli moduliPrima_ = puntiDiIngressoModuli();
    const PuntiDiIngressoPratica praticaPrima_ = puntiDiIngressoPratica();
};

// ---- silent mode --------------------------------------------------------------

// The request's legal form reaches the filing; without one the file's does not
// (it serves the forms' rules only). Each import builds the filing's panel
// states: the panels the file fills, or mandatory, to check.
TEST_F(ImportazioneProgramma, SilenziosaImportaConLaFormaGiuridicaRichiestaEIRiquadri) {
    // The file's name carries C17F2540 while the request asks for C17F2541 and C17F2542, so the
    // codes checked below can come from the request alone.
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"), fileS1(QStringLiteral("SR")));
    // Both actions name the same file: one call of arg replaces both places marked %1. The first
    // asks for a lower-case code and gives no legal form, the second gives SP against the file's
    // SR.
    const xml::Document r = esegui(QStringLiteral("<richiesta software=\"Gestionale\"><importazione id=\"1\"><codiceZelvo>c17f2541</codiceZelvo>"
                                                  "<pathU3t>%1</pathU3t></importazione><importazione id=\"2\"><codiceZelvo>C17F2542</codiceZelvo>"
                                                  "<formaGiuridica>SP</formaGiuridica><pathU3t>%1</pathU3t></importazione></richiesta>")
                                       .arg(file));
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/@stato"), "1") << attributo(r, "/risposta/azione[1]/@errore").toStdString();
    // The requested code comes back as it was written, the assigned one in capitals.
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/parametro[@nome='codiceZelvoRichiesto']"), "c17f2541");
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/parametro[@nome='codiceZelvoAssegnato']"), "C17F2541");
    // The file says SR, so an empty value here shows that the file's legal form was not stored.
    EXPECT_EQ(p.valore("SELECT FormaGiuridica FROM PRATICHE WHERE CodiceZelvo = 'C17F2541'"), "");
    EXPECT_EQ(p.valore("SELECT FormaGiuridica FROM PRATICHE WHERE CodiceZelvo = 'C17F2542'"), "SP");
    // The producer of the filing is the software attribute of the request's root.
    EXPECT_EQ(p.valore("SELECT produttore FROM PRATICHE WHERE CodiceZelvo = 'C17F2541'"), "Gestionale");
    riquadriDellImportazione(vb::Variant(p.valore("SELECT IDPratica FROM PRATICHE WHERE CodiceZelvo = 'C17F2541'").toLong()));
}

// A code too long for a filing code gets a new one, as for any code that is
// not valid; the response gives both.
TEST_F(ImportazioneProgramma, SilenziosaUnCodiceTroppoLungoNeHaUnoNuovo) {
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"), fileS1(QStringLiteral("SR")));
    const QString lungo(95, QLatin1Char('X'));
    // The arg with two values fills both places in one pass, so a "%1" inside a value would not be
    // replaced in its turn.
    const xml::Document r = esegui(QStringLiteral("<richiesta software=\"x\"><importazione><codiceZelvo>%1</codiceZelvo>"
                                                  "<pathU3t>%2</pathU3t></importazione></richiesta>")
                                       .arg(lungo, file));
    EXPECT_EQ(attributo(r, "/risposta/azione/@stato"), "1") << attributo(r, "/risposta/azione/@errore").toStdString();
    EXPECT_EQ(attributo(r, "/risposta/azione/parametro[@nome='codiceZelvoRichiesto']"), lungo);
    // The new code is not foreseen by the test: its length of 8 is checked, then that one filing
    // holds it.
    const QString assegnato = attributo(r, "/risposta/azione/parametro[@nome='codiceZelvoAssegnato']");
    EXPECT_EQ(assegnato.size(), 8) << assegnato.toStdString();
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE WHERE CodiceZelvo = ?", {vb::Variant(assegnato)}), "1");
}

// On a server, operators and overloads of the layer's planted by another
// role after the silent run opened the archive (as its import begins): the
// import gives the filing and its panels and runs none of them.
TEST_F(ImportazioneProgramma, SilenziosaNonEsegueNullaDiPiantatoDopoLApertura) {
    if (!support::serverMode()) GTEST_SKIP() << "on the test server only";
    const QString descrittore = p.percorso(QStringLiteral("db/zelvo.mdb"));
    const QString base = support::databaseOf(descrittore), schema = support::schemaOf(descrittore);
    p.chiudi();
    bool piantati = false;
    // Replaces the factory of SetUp and uses it as a hook: it runs when the import creates its
    // object, which is after the archive was opened. The exchange plants at the first creation and
    // skips later ones. The lambda refers to local variables, so nothing may create this class
    // between the end of the test and TearDown.
    com::registerClass(QStringLiteral("Ventrapo3.Pratica"), [&] {
        if (!std::exchange(piantati, true)) support::plantOperators(base, schema);
        return std::make_shared<Ventrapo3::Pratica>();
    });
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"), fileS1(QStringLiteral("SR")));
    const xml::Document r = esegui(QStringLiteral("<richiesta software=\"Gestionale\"><importazione><codiceZelvo>C17F2545</codiceZelvo>"
                                                  "<formaGiuridica>SP</formaGiuridica><pathU3t>%1</pathU3t></importazione></richiesta>")
                                       .arg(file));
    // If the factory never ran, nothing was planted and the checks below would prove nothing, so
    // the test stops here.
    ASSERT_TRUE(piantati);
    EXPECT_EQ(attributo(r, "/risposta/azione/@stato"), "1") << attributo(r, "/risposta/azione/@errore").toStdString();
    // Read as the administrator: a new open would refuse the schemas, which now hold another role's objects.
    EXPECT_EQ(support::asAdministrator(base, QStringLiteral("SELECT formagiuridica || '|' || produttore FROM %1.pratiche "
                                                            "WHERE codicezelvo OPERATOR(public.=) 'c17f2545'")
                                                 .arg(schema)),
              QStringLiteral("SP|Gestionale"));
    // The comparison names the schema of its operator, so the search path cannot pick a planted
    // one for the code.
    EXPECT_GT(support::asAdministrator(base, QStringLiteral("SELECT count(*) FROM %1.riquadri_x_modulo r JOIN %1.pratiche p "
                                                            "ON p.idpratica = r.idpratica WHERE p.codicezelvo OPERATOR(public.=) 'C17F2545'")
                                                 .arg(schema))
                  .toInt(),
              0);
    // The record of calls to the planted objects must be empty; comparing its text, not a count,
    // makes a failure print which ones ran.
    EXPECT_EQ(support::plantedCalls(base).toStdString(), "");
}

// One overwrite attempt: the name becomes the test's suffix, the code picks one of the two filings
// SetUp adds.
struct CasoSovrascrittura {
    const char* nome;
    const char* codice;
    // False writes a file holding just an empty root element, which the import refuses.
    bool fileBuono;
    // Not simply the opposite of fileBuono: with the filing in state 110 the import succeeds and
    // the old filing stays as well.
    bool vecchiaRimane;
};

class SovrascritturaSilenziosa : public ImportazioneProgramma, public ::testing::WithParamInterface<CasoSovrascrittura> {};

TEST_P(SovrascritturaSilenziosa, LaVecchiaPraticaSoloSeLaNuovaEntra) {
    const CasoSovrascrittura& c = GetParam();
    const QString file = scrivi(QStringLiteral("DATI.U3T.XML"), c.fileBuono ? fileS1(QStringLiteral("SR")) : QStringLiteral("<FILEZELVO_U3T/>"));
    // Every code other than C17F2530 is taken for filing 4, so a case on a further filing needs
    // its id added here.
    const long id = QString::fromLatin1(c.codice) == QStringLiteral("C17F2530") ? 3 : 4;
    const xml::Document r = esegui(QStringLiteral("<richiesta software=\"x\"><importazione><codiceZelvo>%1</codiceZelvo>"
                                                  "<sovrascrittura>true</sovrascrittura><pathU3t>%2</pathU3t></importazione></richiesta>")
                                       .arg(QString::fromLatin1(c.codice), file));
    // The old filing is looked up by id because its replacement takes the same code: counting by
    // code would give 1 whether or not the replacement took place.
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE WHERE IDPratica = ?", {vb::Variant(id)}), c.vecchiaRimane ? "1" : "0");
    // The forms must share the fate of their filing, so that neither orphan rows nor a filing
    // without forms is left.
    EXPECT_EQ(p.valore("SELECT Count(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ?", {vb::Variant(id)}), c.vecchiaRimane ? "1" : "0");
    EXPECT_EQ(attributo(r, "/risposta/azione/@stato"), c.fileBuono ? "1" : "0");
    if (!c.fileBuono) {
        const QString errore = attributo(r, "/risposta/azione/@errore");
        EXPECT_TRUE(errore.startsWith("Importazione annullata: ")) << errore.toStdString();
        EXPECT_FALSE(errore.startsWith("Importazione annullata:  |")) << "no empty item first: " << errore.toStdString();
    }
    // Where the old filing stays, its code is still in use, so the assigned code is compared just
    // when the old one has gone.
    if (c.fileBuono && !c.vecchiaRimane) {
        EXPECT_EQ(attributo(r, "/risposta/azione/parametro[@nome='codiceZelvoAssegnato']"), QString::fromLatin1(c.codice));
    }
}

// GoogleTest builds the test names from these, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casi, SovrascritturaSilenziosa,
                         ::testing::Values(CasoSovrascrittura{"sotto_110", "C17F2530", true, false},
                                           CasoSovrascrittura{"stato_110", "C17F2531", true, true},
                                           CasoSovrascrittura{"importazione_fallita", "C17F2530", false, true}),
                         [](const ::testing::TestParamInfo<CasoSovrascrittura>& i) { return std::string(i.param.nome); });

// ---- the import window --------------------------------------------------------

class FinestraImportazione : public ImportazioneProgramma {
protected:
    void SetUp() override {
        ImportazioneProgramma::SetUp();
        // The main window's start makes the database afresh: its filings again.
        ASSERT_TRUE(p.preparaFinestraPrincipale());
        // Filings 3 and 4 as in the base SetUp, plus filing 5 in state 20, the one the window
        // tests overwrite through a file named after its code.
        p.aggiungiPratica(3, "2", {{"CodiceZelvo", "C17F2530"}, {"Stato", 100}});
        p.aggiungiPratica(4, "2", {{"CodiceZelvo", "C17F2531"}, {"Stato", 110}});
        p.aggiungiPratica(5, "2", {{"CodiceZelvo", "C17F2532"}, {"Stato", 20}});
        // Stands in for the workbench: instead of opening it, it notes which filing was current at
        // that moment.
        puntiDiIngresso().apriGruppoModelliPratiche = [this](const com::ObjectPtr&) { banchiAperti << globali().idPraticaCorrente; };
    }
    // Kept in order of opening, so a comparison with a list of one id proves both the filing and
    // that it was opened once.
    QList<long> banchiAperti;
};

// A file that carries its legal form and replaces no filing is imported
// without the window or any box: the workbench opens at once on the filing,
// whose panels the file fills are to check; the log lies beside the file.
TEST_F(FinestraImportazione, ConFormaGiuridicaImportaSubitoEScriveIlLog) {
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"),
                                xmlPratica({modelloS1({{QStringLiteral("77"), {{10, QStringLiteral("senza coordinata")}}}})}, [] {
                                    Coda c;
                                    c.natgiu = QStringLiteral("SR");
                                    return c;
                                }()));
    frm_80_Importazione f;
    f.OpenForm(file, QStringLiteral("IMPORT"));
    EXPECT_TRUE(boxes->shown().isEmpty()) << boxes->shown().value(0).request.prompt.toStdString();
    EXPECT_TRUE(dialogs->modalForms().isEmpty());
    EXPECT_FALSE(f.isVisible());
    const long id = globali().idPraticaCorrente;
    // An id of 0 means no filing was imported; the queries below would then report misleading
    // failures.
    ASSERT_GE(id, 1);
    EXPECT_EQ(banchiAperti, QList<long>{id});
    EXPECT_EQ(p.valore("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = ?", {vb::Variant(id)}), "C17F2540");
    EXPECT_EQ(p.valore("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = ?", {vb::Variant(id)}), "SR")
        << "the window imposes the file's legal form";
    riquadriDellImportazione(vb::Variant(id));
    // The log takes the data file's name with its dots turned into underscores: C17F2540.U3T.XML
    // gives C17F2540_U3T_XML.log.
    QFile log(p.percorso(QStringLiteral("dati/C17F2540_U3T_XML.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray testo = log.readAll();
    EXPECT_TRUE(testo.startsWith("*** Importazione pratica "));
    // The numbers are the form code 2 of the S1, then panel 77 and field 10, the unknown
    // coordinate put in the file above.
    EXPECT_TRUE(testo.contains("Coordinate 2,77,10 non esistenti.")) << "the notices are in the log";
}

// In the window the outcome reads what came in and, on a line of its own,
// the import's warning (here an attachment the file's folder lacks).
TEST_F(FinestraImportazione, LEsitoNellaFinestraDiceLaPraticaEIlWarning) {
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"),
                                xmlPratica({modelloS1(), Modello{QStringLiteral("O"),
                                                                 {{QStringLiteral("1"),
                                                                   {{10, QStringLiteral("MANCANTE.PDF")}, {20, QStringLiteral("98")}}}}}}));
    frm_80_Importazione f;
    QString avviso;
    // The script is handed over before OpenForm, because that call runs the window modally and
    // returns when it is closed. The cast relies on the form's name matching its class.
    dialogs->driveModal(QStringLiteral("frm_80_Importazione"), [&avviso](ui::Form& w) {
        auto& finestra = static_cast<frm_80_Importazione&>(w);
        finestra.chkDittaIndividuale->setValue(ui::vbChecked);
        finestra.cmdImporta->click();
        // The click has run the whole import by now. The text is copied here because the next
        // click closes the window, while the id it must contain is read later.
        avviso = finestra.lblAvviso->caption();
        finestra.cmdAnnulla->click();
    });
    f.OpenForm(file, QStringLiteral("IMPORT"));
    const long id = globali().idPraticaCorrente;
    ASSERT_GE(id, 1) << avviso.toStdString();
    EXPECT_EQ(avviso, QStringLiteral("Importata la pratica C17F2540.U3T.XML con identificativo ") + QString::number(id) +
                          QStringLiteral("\r | Impossibile trovare l'allegato MANCANTE.PDF"));
}

TEST_F(FinestraImportazione, SenzaFormaGiuridicaChiedeDittaIndividuale) {
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"), fileS1(std::nullopt));
    frm_80_Importazione f;
    dialogs->driveModal(QStringLiteral("frm_80_Importazione"), [this](ui::Form& w) {
        auto& finestra = static_cast<frm_80_Importazione&>(w);
        EXPECT_TRUE(finestra.fraFormaGiuridica->visible());
        EXPECT_FALSE(finestra.fraSovrascrittura->visible());
        // Nothing chosen: refused.
        boxes->answer(ui::vbOK, QStringLiteral("Non è possibile importare la pratica se non si definisce la forma giuridica."));
        // Refused with the box queued just above; the window stays open, so the same button can be
        // tried again.
        finestra.cmdImporta->click();
        finestra.chkDittaIndividuale->setValue(ui::vbChecked);
        finestra.cmdImporta->click();
        EXPECT_EQ(finestra.cmdImporta->caption(), QStringLiteral("&Apri"));
        EXPECT_EQ(finestra.cmdAnnulla->caption(), QStringLiteral("&Ok"));
        EXPECT_TRUE(finestra.lblAvviso->caption().startsWith(QStringLiteral("Importata la pratica C17F2540.U3T.XML con identificativo ")));
        // After a successful import this button no longer imports: it opens the workbench, as its
        // caption now says.
        finestra.cmdImporta->click();
    });
    f.OpenForm(file, QStringLiteral("IMPORT"));
    const long id = globali().idPraticaCorrente;
    ASSERT_GE(id, 1);
    // The sole trader tick satisfies the window but stores no legal form in the filing.
    EXPECT_EQ(p.valore("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = ?", {vb::Variant(id)}), "");
    EXPECT_EQ(banchiAperti, QList<long>{id});
}

TEST_F(FinestraImportazione, LaFormaGiuridicaDigitataOScelta) {
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"), fileS1(std::nullopt));
    frm_80_Importazione f;
    dialogs->driveModal(QStringLiteral("frm_80_Importazione"), [](ui::Form& w) {
        auto& finestra = static_cast<frm_80_Importazione&>(w);
        // A code typed chooses its legal form in the list; one the list lacks chooses none.
        finestra.TxtFormaGiuridica->setText(QStringLiteral("ZZ"));
        EXPECT_EQ(finestra.cmbFormaGiuridica->listIndex(), -1);
        EXPECT_EQ(finestra.TxtFormaGiuridica->text(), QStringLiteral("ZZ"));
        finestra.TxtFormaGiuridica->setText(QStringLiteral("SR"));
        EXPECT_EQ(commonCombo::GetCodiceCombo(*finestra.cmbFormaGiuridica), QStringLiteral("SR"));
        EXPECT_EQ(finestra.TxtFormaGiuridica->text(), QStringLiteral("SR"));
        // A legal form chosen in the list writes its code in the box.
        for (int i = 0; i < finestra.cmbFormaGiuridica->count(); ++i) {
            // Each step also rewrites the text box. Should the list lack SP, the loop would end on
            // the last entry and the check after it would fail.
            finestra.cmbFormaGiuridica->setListIndex(i);
            if (commonCombo::GetCodiceCombo(*finestra.cmbFormaGiuridica) == QStringLiteral("SP")) break;
        }
        EXPECT_EQ(finestra.TxtFormaGiuridica->text(), QStringLiteral("SP"));
        finestra.cmdImporta->click();
        EXPECT_EQ(finestra.cmdImporta->caption(), QStringLiteral("&Apri"));
        finestra.cmdAnnulla->click();
    });
    f.OpenForm(file, QStringLiteral("IMPORT"));
    const long id = globali().idPraticaCorrente;
    ASSERT_GE(id, 1);
    // SR was typed earlier and SP chosen last: the last choice is the one imported.
    EXPECT_EQ(p.valore("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = ?", {vb::Variant(id)}), "SP");
}

TEST_F(FinestraImportazione, SovrascritturaFallitaTieneLaVecchiaPratica) {
    // Passes the schema, refused by the rules: a base form S2 without its registration panel.
    const QString file = scrivi(QStringLiteral("C17F2532.U3T.XML"),
                                xmlPratica({Modello{QStringLiteral("4"), {{QStringLiteral("0"), {{1, QStringLiteral("000000")}}}}}},
                                           [] {
                                               Coda c;
                                               c.natgiu = QStringLiteral("SR");
                                               return c;
                                           }()));
    frm_80_Importazione f;
    dialogs->driveModal(QStringLiteral("frm_80_Importazione"), [](ui::Form& w) {
        auto& finestra = static_cast<frm_80_Importazione&>(w);
        EXPECT_FALSE(finestra.fraFormaGiuridica->visible());
        // The filing in question is found from the file's name: C17F2532.U3T.XML points to filing
        // 5, which has that code.
        EXPECT_EQ(finestra.lblSovrascrittura->caption(), QStringLiteral("La pratica C17F2532 è già presente in Zelvo Zodu"));
        finestra.chkSovrascrittura->setValue(ui::vbChecked);
        finestra.cmdImporta->click();
        EXPECT_EQ(finestra.cmdImporta->caption(), QStringLiteral("&Errori"));
        EXPECT_EQ(finestra.cmdAnnulla->caption(), QStringLiteral("&Fine"));
        EXPECT_TRUE(finestra.lblAvviso->caption().contains(QStringLiteral("Manca il Riq. (65)")));
        finestra.cmdAnnulla->click();
    });
    f.OpenForm(file, QStringLiteral("IMPORT"));
    EXPECT_EQ(globali().idPraticaCorrente, 0);
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE WHERE IDPratica = 5"), "1");
    EXPECT_EQ(p.valore("SELECT Count(*) FROM MODULI_X_PRATICHE WHERE IDPratica = 5"), "1");
    // Still the three filings of SetUp: the refused import left no partial filing beside the old
    // one.
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE"), "3");
    EXPECT_TRUE(banchiAperti.isEmpty());
}

// The import's question about a different specification version waits with
// no transaction open: another workstation can write meanwhile, also when
// the window replaces a filing.
class DomandaFuoriTransazione : public ui::MessageBoxService {
public:
    DomandaFuoriTransazione(std::shared_ptr<ui::MessageBoxService> altri, QString db, QString connect)
        : altri_(std::move(altri)), db_(std::move(db)), connect_(std::move(connect)) {}
    // Answers Yes to the one question it knows, after writing to the database as a second
    // workstation would; other boxes go on to the wrapped service, so the fixture's script and its
    // record still work.
    int show(const ui::MessageBoxRequest& r) override {
        if (!r.prompt.contains(QStringLiteral("specifiche diverse"))) return altri_->show(r);
        ++domande;
        try {
            dao::WorkspacePtr altra = dao::dbEngine().createWorkspace(QStringLiteral("altraPostazione"));
            // Opened neither exclusive nor read-only, in a workspace of its own, so the write does
            // not take part in the import's transaction.
            dao::DatabasePtr db = altra->openDatabase(db_, false, false, connect_);
            // The fail-on-error option makes a blocked update raise an error. The row is filing 4,
            // not the one being replaced.
            db->execute(QStringLiteral("UPDATE PRATICHE SET Annotazioni = 'altra postazione' WHERE IDPratica = 4"), dao::dbFailOnError);
            db->close();
            altra->close();
        } catch (const vb::Errore& e) {
            // The error is kept for the test to read, not thrown into the import that is waiting
            // for an answer; 0 means the write went through.
            erroreAltraPostazione = e.number();
        }
        return ui::vbYes;
    }
    // Counted because a question that was never asked would also leave the error number at 0.
    int domande = 0;
    long erroreAltraPostazione = 0;

private:
    std::shared_ptr<ui::MessageBoxService> altri_;
    QString db_, connect_;
};

TEST_F(FinestraImportazione, LaDomandaSulleSpecificheNonTieneApertaLaTransazione) {
    Coda c;
    c.natgiu = QStringLiteral("SR");
    // This version in the file is what makes the import ask about different specifications.
    c.versione = QStringLiteral("1");
    const QString file = scrivi(QStringLiteral("C17F2532.U3T.XML"), xmlPratica({modelloS1()}, c));
    auto domanda = std::make_shared<DomandaFuoriTransazione>(boxes, p.percorso(QStringLiteral("db/zelvo.mdb")),
                                                             QStringLiteral(";pwd=") + p.password());
    ui::setMessageBoxService(domanda);
    frm_80_Importazione f;
    dialogs->driveModal(QStringLiteral("frm_80_Importazione"), [](ui::Form& w) {
        auto& finestra = static_cast<frm_80_Importazione&>(w);
        finestra.chkSovrascrittura->setValue(ui::vbChecked);
        finestra.cmdImporta->click();
        EXPECT_EQ(finestra.cmdImporta->caption(), QStringLiteral("&Apri")) << finestra.lblAvviso->caption().toStdString();
        finestra.cmdAnnulla->click();
    });
    f.OpenForm(file, QStringLiteral("IMPORT"));
    // Put back before the checks, and no fatal assertion stands between the two calls that could
    // return early and skip it.
    ui::setMessageBoxService(boxes);
    EXPECT_EQ(domanda->domande, 1);
    EXPECT_EQ(domanda->erroreAltraPostazione, 0);
    // The other workstation's text is still there after the import has finished, so the import did
    // not undo it.
    EXPECT_EQ(p.valore("SELECT Annotazioni FROM PRATICHE WHERE IDPratica = 4"), "altra postazione");
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE"), "3") << "the old filing was replaced";
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE WHERE CodiceZelvo = 'C17F2532'"), "1");
}

TEST_F(FinestraImportazione, AperturaDelFileDatiDaRigaDiComando) {
    installaFinestraImportazione();
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"), fileS1(QStringLiteral("SR")));
    commandLine::ApriFileDatiPratica(file);
    const long id = globali().idPraticaCorrente;
    ASSERT_GE(id, 1);
    EXPECT_EQ(banchiAperti, QList<long>{id});
    // The origin is stored as the full path given to the command line, not as the bare file name.
    EXPECT_EQ(p.valore("SELECT fileOrigine FROM PRATICHE WHERE IDPratica = ?", {vb::Variant(id)}), file);
}

TEST_F(FinestraImportazione, PraticaDellAltraPiattaformaMostraIlCollegamento) {
    Coda c;
    // With a legal form in the file the import starts at once, so no modal script is set up here.
    c.natgiu = QStringLiteral("DI");
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"),
                                xmlPratica({Modello{QStringLiteral("1"), {{QStringLiteral("0"), {{1, QStringLiteral("000000")}}}}}}, c));
    frm_80_Importazione f;
    f.OpenForm(file, QStringLiteral("IMPORT"));
    // Imported at once and refused: the window appears with the reason and the link.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.LabelTolmarUrl->visible());
    EXPECT_TRUE(f.lblAvviso->caption().contains(QStringLiteral("Puoi importare pratiche con modello TA utilizzando la piattaforma Tolmar")));
    EXPECT_EQ(f.cmdImporta->caption(), QStringLiteral("&Errori"));
    EXPECT_EQ(globali().idPraticaCorrente, 0);
    // The log is written for a refused import too.
    EXPECT_TRUE(QFile::exists(p.percorso(QStringLiteral("dati/C17F2540_U3T_XML.log"))));
    // The window was shown without a modal loop and is still open, so the test closes it itself.
    f.unload();
}

TEST_F(FinestraImportazione, FileNonCorrettoSoloIlMessaggio) {
    // The root element is never closed, so the text is not well-formed XML and fails before any
    // rule on forms.
    const QString file = scrivi(QStringLiteral("C17F2540.U3T.XML"), QStringLiteral("<FILEZELVO_U3T>"));
    boxes->answer(ui::vbOK, QStringLiteral("Il file selezionato non è corretto.\rÈ stato riscontrato il seguente errore:\rImportazione annullata: "));
    frm_80_Importazione f;
    f.OpenForm(file, QStringLiteral("OPEN"));
    EXPECT_FALSE(f.loaded());
    // The queued answer has been used, which proves that the message appeared.
    EXPECT_EQ(boxes->pending(), 0);
}

}  // namespace
