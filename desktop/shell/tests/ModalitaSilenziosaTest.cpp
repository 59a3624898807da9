// Silent mode: request files in, response files out, no window and no wait.

#include "core/data/Tesko.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ModalitaSilenziosa.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/commandLine.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MsgBox.h"
#include "platform/xml/Document.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Drives the silent mode from outside: a request file goes in, EseguiRichiestaSilenziosa runs it,
// and the response file is loaded again and checked through XPath. The fixture holds a program in
// a temporary state with two filings, and a fake import library can be registered on top of it;
// exports are replaced through the hook in puntiDiIngresso(). The fake records its calls in
// importazioni and domande, so a test can check both the answer and what reached the library. The
// parameterised classes below derive from this fixture and add a table of requests with their
// expected messages. Hooks and registrations have to be in place before esegui, because the whole
// run happens inside that call.
class Silenziosa : public ::testing::Test {
protected:
    // The two filings differ in Stato, 100 against 110, which is what the overwrite tests rest on.
    // The last digit of each code equals the filing's id, and Sovrascritture relies on that too.
    void SetUp() override {
        p.creaDatabase();
        p.creaAggiornamento();
        p.registraClassiAutomazione();
        p.aggiungiPratica(3, "2", {{"CodiceZelvo", "PR000003"}, {"Stato", 100}});
        p.aggiungiPratica(4, "2", {{"CodiceZelvo", "PR000004"}, {"Stato", 110}});
    }
    // The message box and dialog services are set through free functions, so they outlast the
    // fixture. Clearing them keeps one test's services from being called in the next.
    void TearDown() override {
        ui::setMessageBoxService(nullptr);
        ui::setDialogService(nullptr);
    }
    // A stand-in for the import library: imports "buono.xml" as a new filing
    // with the code asked for (or IMP00001), refuses anything else.
    void registraImportazione() {
        // The factory builds a new component for every creation, with its own map of values.
        // Property getters, setters and Importa share that map through the shared_ptr, so what the
        // caller sets before the import is what Importa reads, and what Importa inserts is what
        // the caller reads afterwards.
        p.registra("Ventrapo3.Pratica", [this] {
            auto c = std::make_shared<prova::Componente>();
            auto valori = std::make_shared<QMap<QString, QString>>();
            // An unset property reads as empty text, since QMap::value gives a default QString.
            // Capturing nome by value is enough, because it points to a string literal that lives
            // as long as the program.
            for (const char* nome : {"Schema", "Produttore", "codiceZelvo", "formaGiuridica", "messaggioErrore", "Warning", "Log"})
                c->addProperty(
                    nome, [valori, nome](const com::Args&) { return vb::Variant(valori->value(nome)); },
                    [valori, nome](const vb::Variant& v, const com::Args&) { valori->insert(nome, v.toText()); });
            // Records the file of the question and answers with an empty Variant; domande then
            // shows whether and for which file the question was asked.
            c->addMethod("ChiediVersione", [this](com::Args& a) {
                domande << a.at(1).toText();
                return vb::Variant();
            });
            // The result is the id of the stored filing, and 0 stands for a refusal whose reason
            // is left in messaggioErrore. A call is noted before the file is judged, so
            // importazioni lists refused files as well.
            c->addMethod("Importa", [this, valori](com::Args& a) {
                importazioni << a.at(2).toText() + "|" + valori->value("Produttore") + "|" + valori->value("formaGiuridica");
                if (!a.at(2).toText().endsWith("buono.xml")) {
                    valori->insert("messaggioErrore", "Il file non rispetta lo schema dei dati.");
                    return vb::Variant(0L);
                }
                // A code set by the caller is kept; IMP00001 is given just where none was asked
                // for, which lets a test tell the assigned code from the requested one.
                if (valori->value("codiceZelvo").isEmpty()) valori->insert("codiceZelvo", "IMP00001");
                valori->insert("Warning", "Attenzione il file x:y non può essere allegato");
                // The log has a heading line and then a line of three tab-separated fields. The
                // import test expects the third field alone, "Coordinate 2,3,4 non esistenti.", to
                // come out as a notice.
                valori->insert("Log", "*** Importazione pratica ***\r\navv:\tDoveSalvare(2,3,4,,)\tCoordinate 2,3,4 non esistenti.");
                // The row is written while the import is still running, so a failure in a later
                // step has something to undo. Id 20 is clear of the ids 3 and 4 made in SetUp.
                p.aggiungiPratica(20, "2", {{"CodiceZelvo", valori->value("codiceZelvo")}});
                return vb::Variant(20L);
            });
            return c;
        });
    }
    // Runs a request and reads the response back.
    xml::Document esegui(const QByteArray& richiesta) {
        // The fixed file names mean that a second call in the same test overwrites the request and
        // reads a newly written response, as the loop over the database settings does.
        p.folder.writeFile("richiesta.xml", richiesta);
        ModalitaSilenziosa::EseguiRichiestaSilenziosa({"/s", p.percorso("richiesta.xml"), p.percorso("risposta.xml")});
        xml::Document r;
        // EXPECT rather than ASSERT, because a gtest ASSERT may not be used in a function that
        // returns a value. After a failed load the empty document is returned and the later checks
        // fail as well.
        EXPECT_TRUE(r.load(p.percorso("risposta.xml"))) << r.parseError().reason.toStdString();
        return r;
    }
    // A missing node gives "<assente>" instead of empty text, so a comparison with "" proves that
    // the attribute is there and empty. The XPath may also name an element, as the parametro
    // checks do.
    static QString attributo(const xml::Document& d, const QString& xpath) {
        const xml::Node n = d.selectSingleNode(xpath);
        return n.isNull() ? QStringLiteral("<assente>") : n.text();
    }
    prova::ProgrammaDiProva p;
    QStringList importazioni;
    QStringList domande;  // files of the version questions
};

TEST_F(Silenziosa, AnUnsupportedActionIsAnsweredAndTheOthersRun) {
    registraImportazione();
    // The XML comment stands between the actions to show that it is not taken for one: two answers
    // are expected, in the order of the request.
    const xml::Document r = esegui(
        "<richiesta software=\"Gestionale\"><!-- due azioni --><importazione id=\"a1\"/><stampa id=\"a2\"/></richiesta>");
    // The stato of the root tells that the request as a whole was run. It stays 1 although both
    // actions fail with their own stato and errore.
    EXPECT_EQ(attributo(r, "/risposta/@stato"), "1");
    EXPECT_EQ(attributo(r, "/risposta/@errore"), "");
    EXPECT_EQ(r.selectNodes("/risposta/azione").size(), 2);
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/@id"), "a1");
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/@stato"), "0");
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/@errore"), "Nessun file da importare è stato indicato (pathU3t).")
        << "an import without a file does nothing more, and says why";
    EXPECT_EQ(attributo(r, "/risposta/azione[2]/@errore"), "Operazione non supportata.");
    // The missing file is noticed before the library's Importa is called, even though the library
    // is registered here.
    EXPECT_TRUE(importazioni.isEmpty());
}

TEST_F(Silenziosa, TheResponseIsLatin1WithTheRequestAndTheDate) {
    esegui("<richiesta software=\"x\"/>");
    // The raw bytes are read because a loaded document no longer shows how the declaration and the
    // first attribute were written.
    const QByteArray testo = p.folder.readFile("risposta.xml");
    EXPECT_TRUE(testo.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><risposta richiesta=\"")) << testo.toStdString();
    xml::Document r;
    ASSERT_TRUE(r.load(p.percorso("risposta.xml")));
    // The request is named as it was passed in, here with its full path. The command line test
    // further down passes a bare name and gets the bare name back.
    EXPECT_EQ(attributo(r, "/risposta/@richiesta"), p.percorso("richiesta.xml"));
    // Ten characters of date, a space and eight of time make 19; the check is on the length, as
    // the moment itself differs from run to run.
    EXPECT_EQ(attributo(r, "/risposta/@data").size(), 19) << "dd/mm/yyyy hh:mm:ss";
}

struct RichiestaNonValida {
    const char* testo;  // nullptr: no request file
};

class NonValida : public Silenziosa, public ::testing::WithParamInterface<RichiestaNonValida> {};

// A refused request gives stato 0 on the root and no azione elements at all, unlike a failing
// action, which leaves the root at 1.
TEST_P(NonValida, IsRefusedAsAWhole) {
    xml::Document r;
    if (GetParam().testo) {
        r = esegui(GetParam().testo);
    } else {
        // manca.xml is not written anywhere, so the run has to produce a response even without a
        // request to read.
        ModalitaSilenziosa::EseguiRichiestaSilenziosa({"/s", p.percorso("manca.xml"), p.percorso("risposta.xml")});
        ASSERT_TRUE(r.load(p.percorso("risposta.xml")));
    }
    EXPECT_EQ(attributo(r, "/risposta/@stato"), "0");
    // The refusal's text exactly, as a driving program compares it.
    EXPECT_EQ(attributo(r, "/risposta/@errore"), "File di richiesta non valido.");
    EXPECT_TRUE(r.selectNodes("/risposta/azione").isEmpty());
}

// The cases are a missing file, XML with unclosed elements, a root without the software attribute
// and a sovrascrittura that is no truth value. The last two are well formed, so it takes the
// schema to refuse them; the next test runs the same two mistakes without it.
INSTANTIATE_TEST_SUITE_P(Richieste, NonValida,
                         ::testing::Values(RichiestaNonValida{nullptr}, RichiestaNonValida{"<richiesta software=\"x\"><importazione>"},
                                           RichiestaNonValida{"<richiesta><importazione/></richiesta>"},
                                           RichiestaNonValida{"<richiesta software=\"x\"><importazione><sovrascrittura>forse"
                                                              "</sovrascrittura></importazione></richiesta>"}));

TEST_F(Silenziosa, WithoutTheSchemaAnyWellFormedRequestRunsAndItsErrorsAreAnswered) {
    // With the schema file gone, only well-formedness is left to check, and the root may even have
    // another name.
    QFile::remove(p.percorso("sdk/richiesta.xsd"));
    registraImportazione();
    const xml::Document r = esegui("<qualsiasi><importazione id=\"1\"/><esportazione id=\"2\"><codiceZelvo>PR000003</codiceZelvo>"
                                   "<pathU3t>/tmp</pathU3t><sovrascrittura>forse</sovrascrittura></esportazione></qualsiasi>");
    EXPECT_EQ(attributo(r, "/risposta/@stato"), "1");
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/@stato"), "0");
    // The absent software attribute is met as Null while the import is prepared. The export in the
    // same request does not stumble over it and fails for its own reason.
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/@errore"), "Errore n. 94 - Utilizzo non valido di Null") << "a root without software";
    // "forse" is converted before the export hook is called: no hook is set in this test, and with
    // a valid value that would give error 5 instead of 13.
    EXPECT_EQ(attributo(r, "/risposta/azione[2]/@errore"), "Errore n. 13 - Tipo non corrispondente") << "no truth value";
}

struct Esportazione {
    const char* azione;
    const char* errore;
};

class Esportazioni : public Silenziosa, public ::testing::WithParamInterface<Esportazione> {};

TEST_P(Esportazioni, EachCheckGivesItsMessage) {
    const xml::Document r = esegui(QByteArray("<richiesta software=\"x\">") + GetParam().azione + "</richiesta>");
    // The message holds the path of the test's own database, unknown when the table below is
    // built, so "<db>" marks its place and is filled in here.
    QString atteso = QString::fromUtf8(GetParam().errore);
    atteso.replace("<db>", p.percorso("db/zelvo.mdb"));
    EXPECT_EQ(attributo(r, "/risposta/azione/@stato"), "0");
    EXPECT_EQ(attributo(r, "/risposta/azione/@errore"), atteso);
}

// The cases show the order of the checks, since a request may lack several things and gets the
// first message. NONCE has neither path nor overwrite mode, yet the unknown code is reported;
// PR000003 without a path also lacks the mode, yet the path is reported.
INSTANTIATE_TEST_SUITE_P(
    Azioni, Esportazioni,
    ::testing::Values(Esportazione{"<esportazione><pathU3t>/tmp</pathU3t></esportazione>", "Codice Zelvo non indicato."},
                      Esportazione{"<esportazione><codiceZelvo>NONCE</codiceZelvo></esportazione>",
                                   "Nessuna pratica è identificata dal codice NONCE nella base di dati '<db>'."},
                      Esportazione{"<esportazione><codiceZelvo>PR000003</codiceZelvo></esportazione>",
                                   "Nessun percorso di esportazione è stato indicato."},
                      Esportazione{"<esportazione><codiceZelvo>PR000003</codiceZelvo><pathU3t>/tmp</pathU3t></esportazione>",
                                   "Non è stata indicata la modalità di sovrascrittura."}));

// The message names the database the run works on, also where the profile
// names none (the standard file of the program folder).
TEST_F(Silenziosa, AnUnknownCodeNamesTheDatabaseFile) {
    // The empty setting falls back to the standard file, and the other one is the program folder
    // plus a path with backslashes. Both must end in the same message, with the path spelled as
    // percorso gives it.
    for (const QString& impostazione : {QString(), QStringLiteral("\\db\\zelvo.mdb")}) {
        globali().percorsoDB = impostazione.isEmpty() ? impostazione : globali().percorsoProgramma + impostazione;
        const xml::Document r = esegui("<richiesta software=\"x\"><esportazione><codiceZelvo>NONCE</codiceZelvo></esportazione></richiesta>");
        EXPECT_EQ(attributo(r, "/risposta/azione/@errore"),
                  "Nessuna pratica è identificata dal codice NONCE nella base di dati '" + p.percorso("db/zelvo.mdb") + "'.")
            << impostazione.toStdString();
    }
}

TEST_F(Silenziosa, AnExportGoesToTheExportAndItsMessageIsTheAnswer) {
    QStringList esportate;
    // The hook stands for the real export and notes its arguments as text, with the truth values
    // as 1 or 0. An empty messaggio means success; for "/piena" it fills the text and returns
    // false, and that text becomes the action's errore.
    puntiDiIngresso().esportaPratica = [&](const com::ObjectPtr& pratica, const QString& cartella, bool sovrascrivi, QString& messaggio,
                                           bool mostra) {
        esportate << QStringLiteral("%1|%2|%3|%4").arg(pratica->get("Id").toLong()).arg(cartella).arg(sovrascrivi).arg(mostra);
        if (cartella == "/piena") messaggio = "La cartella contiene già la pratica.";
        return messaggio.isEmpty();
    };
    // The first code is written in lower case and still finds filing 3, so the lookup ignores
    // case. "1" and "false" cover both ways of writing a truth value.
    const xml::Document r = esegui(
        "<richiesta software=\"x\"><esportazione id=\"e\"><codiceZelvo>pr000003</codiceZelvo><pathU3t>/vuota</pathU3t>"
        "<sovrascrittura>1</sovrascrittura></esportazione><esportazione><codiceZelvo>PR000004</codiceZelvo><pathU3t>/piena</pathU3t>"
        "<sovrascrittura>false</sovrascrittura></esportazione></richiesta>");
    // Reading "3|/vuota|1|0": filing 3, folder /vuota, overwriting on, and the last 0 is mostra,
    // which a silent run passes as false.
    EXPECT_EQ(esportate, (QStringList{"3|/vuota|1|0", "4|/piena|0|0"}));
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/@stato"), "1");
    EXPECT_EQ(attributo(r, "/risposta/azione[2]/@stato"), "0");
    EXPECT_EQ(attributo(r, "/risposta/azione[2]/@errore"), "La cartella contiene già la pratica.");
}

TEST_F(Silenziosa, WithoutTheFilingExportTheExportSaysSo) {
    // The request is complete and its filing exists, so the run gets as far as the unset hook;
    // that shows up as error 5 in the answer.
    const xml::Document r = esegui("<richiesta software=\"x\"><esportazione><codiceZelvo>PR000003</codiceZelvo><pathU3t>/tmp</pathU3t>"
                                   "<sovrascrittura>0</sovrascrittura></esportazione></richiesta>");
    EXPECT_EQ(attributo(r, "/risposta/azione/@stato"), "0");
    EXPECT_EQ(attributo(r, "/risposta/azione/@errore"), "Errore n. 5 - L'esportazione delle pratiche non è disponibile.");
}

// An export that went on without its attachments is done, and its answer
// says what was left out.
TEST_F(Silenziosa, ADoneExportCarriesWhatItLeftOut) {
    puntiDiIngresso().esportaPratica = [&](const com::ObjectPtr&, const QString&, bool, QString&, bool) -> bool {
        ui::msgBox(QStringLiteral("Allegato mancante:\rATTO.PDF"), ui::vbExclamation);
        // In a silent run the question is answered with yes without anyone being asked. Another
        // answer would make the hook return false, and stato would be 0.
        return ui::msgBox(QStringLiteral("Proseguo comunque l'esportazione senza Allegati?"), ui::vbYesNo) == ui::vbYes;
    };
    const xml::Document r = esegui("<richiesta software=\"x\"><esportazione><codiceZelvo>PR000003</codiceZelvo><pathU3t>/tmp</pathU3t>"
                                   "<sovrascrittura>0</sovrascrittura></esportazione></richiesta>");
    EXPECT_EQ(attributo(r, "/risposta/azione/@stato"), "1");
    // Boxes are gathered in the order they were shown and joined by a CR LF. A question also
    // carries the answer given for it, whereas the plain notice has none. The single CR inside the
    // first text is kept.
    EXPECT_EQ(attributo(r, "/risposta/azione/@avvisi"),
              "Allegato mancante:\rATTO.PDF\r\nProseguo comunque l'esportazione senza Allegati? (risposta: Sì)");
}

TEST_F(Silenziosa, AFatalErrorOrAnyFailureInsideAnActionIsItsAnswerAndTheRunGoesOn) {
    int chiamate = 0;
    puntiDiIngresso().esportaPratica = [&](const com::ObjectPtr&, const QString&, bool, QString&, bool) -> bool {
        // The two equal actions take different ways out: the first call reports a fatal error, the
        // second throws a standard exception. If MostraErroreFatale came back to its caller, the
        // first action would run on into the throw below it.
        if (++chiamate == 1) {
            QString titolo = QStringLiteral("EsportaPratica");
            Tesko::MostraErroreFatale(vb::Errore(7, QStringLiteral("Memoria esaurita")), titolo);
        }
        throw std::runtime_error("guasto imprevisto");
    };
    const QByteArray azione = "<esportazione><codiceZelvo>PR000003</codiceZelvo><pathU3t>/tmp</pathU3t>"
                              "<sovrascrittura>0</sovrascrittura></esportazione>";
    const xml::Document r = esegui("<richiesta software=\"x\">" + azione + azione + "<stampa/></richiesta>");
    // Ordinarily a fatal error ends the program; here its text becomes the answer of that action
    // and the following ones still run, down to the unsupported stampa.
    EXPECT_EQ(p.fineProgramma, 0) << "the process lives on to write the response";
    EXPECT_EQ(attributo(r, "/risposta/@stato"), "1");
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/@stato"), "0");
    EXPECT_EQ(attributo(r, "/risposta/azione[1]/@errore"), "Errore n.7\rDescrizione: Memoria esaurita\rL'applicazione sarà terminata!");
    EXPECT_EQ(attributo(r, "/risposta/azione[2]/@errore"), "guasto imprevisto");
    EXPECT_EQ(attributo(r, "/risposta/azione[3]/@errore"), "Operazione non supportata.");
    EXPECT_EQ(globali().dbZelvo, nullptr) << "the database is closed after the actions";
}

TEST_F(Silenziosa, WithoutTheImportLibraryTheImportSaysSo) {
    // registraImportazione is left out on purpose, so creating the component fails with 429. The
    // middle of the message is not compared, just its start and the class name in it.
    const xml::Document r = esegui("<richiesta software=\"x\"><importazione><pathU3t>buono.xml</pathU3t></importazione></richiesta>");
    EXPECT_EQ(attributo(r, "/risposta/azione/@stato"), "0");
    EXPECT_TRUE(attributo(r, "/risposta/azione/@errore").startsWith("Errore n. 429 - "));
    EXPECT_TRUE(attributo(r, "/risposta/azione/@errore").contains("Ventrapo3.Pratica"));
}

TEST_F(Silenziosa, AnImportGivesTheCodeAskedForAndTheCodeGiven) {
    registraImportazione();
    const xml::Document r = esegui("<richiesta software=\"Gestionale 2\"><importazione id=\"i\"><formaGiuridica>DI</formaGiuridica>"
                                   "<pathU3t>/dati/buono.xml</pathU3t></importazione></richiesta>");
    EXPECT_EQ(importazioni, QStringList{"/dati/buono.xml|Gestionale 2|"});
    EXPECT_EQ(attributo(r, "/risposta/azione/@stato"), "1");
    // The requested code is answered even when none was asked for: the element exists with empty
    // text, otherwise attributo would give "<assente>".
    EXPECT_EQ(attributo(r, "/risposta/azione/parametro[@nome='codiceZelvoRichiesto']"), "");
    EXPECT_EQ(attributo(r, "/risposta/azione/parametro[@nome='codiceZelvoAssegnato']"), "IMP00001");
    // The id 20 returned by Importa is what the initialisation of the new filing receives.
    EXPECT_TRUE(p.praticheInizializzate.contains(20));
    EXPECT_EQ(domande, QStringList{"/dati/buono.xml"}) << "the version question comes before the transaction";
    // A done import says what it left out.
    EXPECT_EQ(attributo(r, "/risposta/azione/@avvisi"),
              "Attenzione il file x:y non può essere allegato\r\nCoordinate 2,3,4 non esistenti.");
}

// The panel lists of the new filing are made in the import's transaction: a
// failure there stores nothing, and the answer says why.
TEST_F(Silenziosa, AnImportWhosePanelListsFailStoresNothing) {
    registraImportazione();
    // Without this table the step after Importa fails. The fake has inserted filing 20 by then, so
    // a count of 0 below shows that its row was rolled back and not that it was never written.
    p.esegui(QStringLiteral("DROP TABLE RIQUADRI_X_MODULO"));
    const xml::Document r = esegui("<richiesta software=\"x\"><importazione><pathU3t>buono.xml</pathU3t></importazione></richiesta>");
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE WHERE IDPratica = 20"), "0");
    EXPECT_EQ(attributo(r, "/risposta/azione/@stato"), "0");
    const QString errore = attributo(r, "/risposta/azione/@errore");
    EXPECT_TRUE(errore.contains("RIQUADRI_X_MODULO")) << errore.toStdString();
}

// The import's reason reaches the caller as the import gives it: its line
// breaks are written into the response as character references.
TEST_F(Silenziosa, ARefusalKeepsItsLineBreaks) {
    // A component of its own, as the shared one has a fixed refusal without line breaks. Its
    // setters drop what they are given, so the message stays the same whatever the caller assigns.
    p.registra("Ventrapo3.Pratica", [] {
        auto c = std::make_shared<prova::Componente>();
        for (const char* nome : {"Schema", "Produttore", "codiceZelvo"})
            c->addProperty(nome, [](const com::Args&) { return vb::Variant(QString()); }, [](const vb::Variant&, const com::Args&) {});
        c->addProperty(
            "messaggioErrore",
            [](const com::Args&) { return vb::Variant(QStringLiteral("Importazione annullata:\r\n | Riga uno\r\n | Riga due")); },
            [](const vb::Variant&, const com::Args&) {});
        c->addMethod("ChiediVersione", [](com::Args&) { return vb::Variant(); });
        c->addMethod("Importa", [](com::Args&) { return vb::Variant(0L); });
        return c;
    });
    const xml::Document r = esegui("<richiesta software=\"x\"><importazione><pathU3t>cattivo.xml</pathU3t></importazione></richiesta>");
    EXPECT_EQ(attributo(r, "/risposta/azione/@errore"), "Importazione annullata:\r\n | Riga uno\r\n | Riga due");
    // An XML reader turns a literal line break inside an attribute into a space. The breaks
    // survive just because they are written as &#13; and &#10;, hence the look at the raw file as
    // well.
    EXPECT_TRUE(p.folder.readFile("risposta.xml").contains("errore=\"Importazione annullata:&#13;&#10; | Riga uno&#13;&#10; | Riga due\""))
        << p.folder.readFile("risposta.xml").toStdString();
}

TEST_F(Silenziosa, ARefusedImportAnswersWithTheLibrarysReason) {
    registraImportazione();
    const xml::Document r = esegui("<richiesta software=\"x\"><importazione><pathU3t>cattivo.xml</pathU3t></importazione></richiesta>");
    EXPECT_EQ(attributo(r, "/risposta/azione/@errore"), "Il file non rispetta lo schema dei dati.");
}

// The code to overwrite, and whether the filing that has it is gone after the import.
struct Sovrascrittura {
    const char* codice;
    bool eliminata;
};

class Sovrascritture : public Silenziosa, public ::testing::WithParamInterface<Sovrascrittura> {};

TEST_P(Sovrascritture, AFilingWithoutOutputIsReplaced) {
    registraImportazione();
    const QString codice = QString::fromLatin1(GetParam().codice);
    // Takes the id from the last digit: "PR000003" gives 3. This holds for codes whose filing has
    // a one-digit id equal to that digit, so a new case has to keep to it.
    const long id = codice.right(1).toLong();
    esegui(QStringLiteral("<richiesta software=\"x\"><importazione><codiceZelvo>%1</codiceZelvo><sovrascrittura>true</sovrascrittura>"
                          "<pathU3t>buono.xml</pathU3t></importazione></richiesta>")
               .arg(codice)
               .toUtf8());
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE WHERE IDPratica = ?", {vb::Variant(id)}), GetParam().eliminata ? "0" : "1");
    // A filing that may not be replaced does not stop the import: for PR000004 the old row remains
    // and filing 20 is stored beside it.
    EXPECT_EQ(p.valore("SELECT Count(*) FROM PRATICHE WHERE IDPratica = 20"), "1") << "the import goes on";
}

// Filing 3 has Stato 100 and is deleted; filing 4 has Stato 110 and is kept.
INSTANTIATE_TEST_SUITE_P(Stati, Sovrascritture,
                         ::testing::Values(Sovrascrittura{"PR000003", true}, Sovrascrittura{"PR000004", false}));

TEST_F(Silenziosa, ADatabaseProblemStopsTheRequestWithTheStartMessage) {
    QFile::remove(p.percorso("db/zelvo.mdb"));
    const xml::Document r = esegui("<richiesta software=\"x\"><importazione/></richiesta>");
    EXPECT_EQ(attributo(r, "/risposta/@stato"), "0");
    // The start messages are joined by "; " into a single text. It is compared up to the point
    // where the file's path would follow.
    EXPECT_TRUE(attributo(r, "/risposta/@errore").startsWith("L'apertura della base dati è fallita.; Non è stato trovato il file ; "))
        << attributo(r, "/risposta/@errore").toStdString();
    EXPECT_TRUE(r.selectNodes("/risposta/azione").isEmpty());
}

TEST_F(Silenziosa, ABoxShownDuringAFailedStartReachesTheResponse) {
    // The program's own connection is closed first, since the database file is then built anew
    // with a different password. Opening it fails with 3031, and the box that reports this must
    // end up in the root's errore.
    p.chiudi();
    prova::costruisciDatabase(p.percorso("db/zelvo.mdb"), "CREATE TABLE t (a LONG)", "un'altra chiave");
    const xml::Document r = esegui("<richiesta software=\"x\"/>");
    EXPECT_TRUE(attributo(r, "/risposta/@errore").contains("; Errore n. 3031; ")) << attributo(r, "/risposta/@errore").toStdString();
}

TEST_F(Silenziosa, TheCommandLineRunAnswersInTheCurrentFolderAndEndsTheProgram) {
    QDir corrente = QDir::current();
    // With just a request named, the response goes to risposta.xml in the current folder, so that
    // folder has to be the test's own.
    ASSERT_TRUE(QDir::setCurrent(p.cartella()));
    p.folder.writeFile("richiesta.xml", "<richiesta software=\"x\"><stampa id=\"1\"/></richiesta>");
    commandLine::impostaTestoRigaComando("/s richiesta.xml");
    EXPECT_FALSE(Avvio::Main()) << "a silent run never goes on with windows";
    // Put back before the next ASSERT, which would leave the test at once; the current folder
    // belongs to the whole process and would otherwise stay changed for later tests.
    QDir::setCurrent(corrente.path());
    xml::Document r;
    ASSERT_TRUE(r.load(p.percorso("risposta.xml")));
    EXPECT_EQ(attributo(r, "/risposta/azione/@errore"), "Operazione non supportata.");
    EXPECT_EQ(attributo(r, "/risposta/@richiesta"), "richiesta.xml");
    EXPECT_EQ(globali().dbZelvo, nullptr) << "the database is closed after the actions";
}

}  // namespace

namespace {

// Stands outside the fixture because the program is built with false, without its tools, and no
// automation classes are registered. The request must still be run and answered action by action.
TEST(SilenziosaSenzaStrumenti, MissingToolsDoNotStopTheRequest) {
    prova::ProgrammaDiProva p(false);
    p.creaDatabase();
    p.creaAggiornamento();
    p.folder.writeFile("richiesta.xml", "<richiesta software=\"x\"><stampa id=\"1\"/></richiesta>");
    ModalitaSilenziosa::EseguiRichiestaSilenziosa({"/s", p.percorso("richiesta.xml"), p.percorso("risposta.xml")});
    // Done by hand, as there is no TearDown here, and before the ASSERT that could end the test
    // early.
    ui::setMessageBoxService(nullptr);
    ui::setDialogService(nullptr);
    xml::Document r;
    ASSERT_TRUE(r.load(p.percorso("risposta.xml")));
    EXPECT_EQ(r.selectSingleNode("/risposta/@stato").text(), "1");
    EXPECT_EQ(r.selectSingleNode("/risposta/azione/@errore").text(), "Operazione non supportata.");
}

}  // namespace
