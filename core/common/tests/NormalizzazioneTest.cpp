// The address-normalisation bridge, the count of the filings and the zip
// archive, with stand-ins for the outside library and component.

#include "core/common/commonNormalizzazione.h"
#include "core/common/commonUtilita.h"
#include "core/common/tests/Ambiente.h"
#include "platform/com/Registro.h"

#include <gtest/gtest.h>

namespace {

const QString kIdentificatore = QStringLiteral("Vavavuzidadevev.clsIndirizzo");

// What the stand-in address object answers and what it was given.
struct Risposta {
    // Outcome 3 means normalised, so a test that sets nothing here gets a successful run.
    long stato = 3;
    QString messaggio, frazione, strada, civico, cap;
    QStringList init;
    int normalizzazioni = 0;
};

// The handlers hold a reference to the test's Risposta, so it must outlive the object. In return a
// test can change the answers between calls, and the counter adds up across all objects created.
class IndirizzoFinto : public com::DispatchObject {
public:
    explicit IndirizzoFinto(Risposta& r) {
        addMethod("Init", [&r](com::Args& a) {
            // Cleared on each call so that init holds the arguments of the last one only, while
            // normalizzazioni keeps growing.
            r.init.clear();
            for (const auto& v : a) r.init << v.toText();
            return vb::Variant();
        });
        addMethod("Normalizza", [&r](com::Args&) {
            ++r.normalizzazioni;
            return vb::Variant();
        });
        addMethod("getVersion", [](com::Args&) { return vb::Variant("Normalizza 1.5.5"); });
        addProperty("StatoVavavuzidadevev", [&r](const com::Args&) { return vb::Variant(static_cast<int>(r.stato)); });
        addProperty("MessaggioErrore", [&r](const com::Args&) { return vb::Variant(r.messaggio); });
        addProperty("frazione", [&r](const com::Args&) { return vb::Variant(r.frazione); });
        addProperty("strada", [&r](const com::Args&) { return vb::Variant(r.strada); });
        addProperty("civico", [&r](const com::Args&) { return vb::Variant(r.civico); });
        addProperty("cap", [&r](const com::Args&) { return vb::Variant(r.cap); });
    }
};

class Normalizzazione : public prova::Ambiente {
protected:
    void SetUp() override {
        prova::Ambiente::SetUp();
        database();
        // Every creation yields a new object, all of them sharing the one risposta of this
        // fixture.
        com::registerClass(kIdentificatore, [this] { return std::make_shared<IndirizzoFinto>(risposta); });
        stato.setText("I");
        provincia.setText("RM");
        comune.setText("ROMA");
        strada.setText("via del corso");
        civico.setText("1");
    }
    void TearDown() override {
        // The registered factory captures this fixture, so it has to be removed before the fixture
        // goes, or a later creation would use a destroyed object.
        com::unregisterClass(kIdentificatore);
        prova::Ambiente::TearDown();
    }
    void normalizza(bool messaggi) {
        commonNormalizzazione::NormalizzaIndirizzoControlli(stato, provincia, comune, frazione, strada, civico, cap,
                                                            esito, messaggi);
    }
    // The variant used before a save takes no flag for messages; it decides from the address and
    // the status in esito whether to run at all.
    void normalizzaAuto() {
        commonNormalizzazione::NormalizzaIndirizzoControlliAuto(stato, provincia, comune, frazione, strada, civico, cap, esito);
    }
    Risposta risposta;
    ui::TextBox stato, provincia, comune, frazione, strada, civico, cap, esito;
};

TEST_F(Normalizzazione, ANormalisedAddressComesBackThroughTheCleanUp) {
    risposta.frazione = "";
    risposta.strada = "Via del Corso";
    risposta.civico = "1/a";
    risposta.cap = "00186";
    boxes->answer(ui::vbOK, QStringLiteral("L'indirizzo è normale."));
    normalizza(true);
    // Init receives seven values in the order of the boxes, as typed. The empty frazione gives the
    // double bar and the empty cap the bar at the end.
    EXPECT_EQ(risposta.init.join("|").toStdString(), "I|RM|ROMA||via del corso|1|");
    // Results come back in upper case although the library answered "Via del Corso" and "1/a".
    EXPECT_EQ(strada.text().toStdString(), "VIA DEL CORSO");
    EXPECT_EQ(civico.text().toStdString(), "1/A");
    EXPECT_EQ(cap.text().toStdString(), "00186");
    EXPECT_EQ(esito.text().toStdString(), "3");
    EXPECT_EQ(provincia.text().toStdString(), "RM");
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, 0) << "no icon";
}

TEST_F(Normalizzazione, EachOutcomeItsMessageAndItsNumber) {
    risposta.stato = 1;
    risposta.messaggio = "Non è possibile normalizzare indirizzi esteri.";
    // For outcome 1 the library's own explanation follows the fixed sentence after a carriage
    // return.
    boxes->answer(ui::vbOK, QStringLiteral("L'indirizzo non è normalizzabile.\rNon è possibile normalizzare indirizzi esteri."));
    normalizza(true);
    EXPECT_EQ(esito.text().toStdString(), "1");
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbExclamation);

    risposta.stato = 2;
    boxes->answer(ui::vbOK, QStringLiteral("Vavavuzidadevev non eseguita."));
    normalizza(true);
    EXPECT_EQ(esito.text().toStdString(), "2");
    EXPECT_EQ(boxes->shown()[1].request.buttons & 0x70, ui::vbInformation);

    // An outcome other than 1, 2 and 3 has no message of its own: none is queued although messages
    // are on. The number is still recorded and the street stays as typed.
    risposta.stato = 7;
    normalizza(true);
    EXPECT_EQ(esito.text().toStdString(), "7");
    EXPECT_EQ(strada.text().toStdString(), "via del corso");

    // Switching messages off affects the boxes alone; the outcome is written all the same. The
    // count of two below comes from the first two calls of this test.
    for (long s : {1L, 2L, 3L}) {
        risposta.stato = s;
        normalizza(false);
        EXPECT_EQ(esito.text().toLong(), s);
    }
    EXPECT_EQ(boxes->shown().size(), 2u) << "no messages when they are off";
}

// The province code PS is recoded to PU on its way into Init. Only the copy handed to the library
// changes, so the box still reads PS after a successful run.
TEST_F(Normalizzazione, RecodedNamesAreNormalisedAndTheBoxesKeepWhatWasTyped) {
    provincia.setText("PS");
    comune.setText("PESARO");
    normalizza(false);
    EXPECT_EQ(risposta.init.value(1).toStdString(), "PU");
    EXPECT_EQ(risposta.init.value(2).toStdString(), "PESARO");
    EXPECT_EQ(provincia.text().toStdString(), "PS");
}

TEST_F(Normalizzazione, ACharacterOutsideTheSetShowsTheNoticeEvenWhenSilent) {
    // The underscore is not an accepted character and becomes "?". The notice about it is
    // independent of the messages flag, and since it is the only box, the message about the
    // outcome was indeed left out.
    risposta.strada = "via_nuova";
    boxes->answer(ui::vbOK, QStringLiteral("Il testo importato contiene caratteri non ammissibili."));
    normalizza(false);
    EXPECT_EQ(strada.text().toStdString(), "VIA?NUOVA");
    EXPECT_EQ(boxes->shown().size(), 1u);
}

TEST_F(Normalizzazione, BeforeASaveOnlyAFilledAddressNotYetNormalised) {
    // Zero, a blank and an empty status all mean not yet normalised, so each of the three leads to
    // a run.
    for (const char* s : {"0", " ", ""}) {
        esito.setText(s);
        normalizzaAuto();
        EXPECT_EQ(esito.text().toStdString(), "3") << "status '" << s << "'";
    }
    EXPECT_EQ(risposta.normalizzazioni, 3);
    // Any recorded outcome, a failed one included, keeps the address from being sent again, so the
    // counter stays at 3.
    for (const char* s : {"1", "2", "3"}) {
        esito.setText(s);
        normalizzaAuto();
    }
    EXPECT_EQ(risposta.normalizzazioni, 3);

    // Boxes holding nothing but spaces count as empty. The status 0 would allow a run, so it is
    // the missing address that prevents it.
    for (ui::TextBox* b : {&stato, &provincia, &comune, &frazione, &strada, &civico, &cap}) b->setText("  ");
    esito.setText("0");
    normalizzaAuto();
    EXPECT_EQ(risposta.normalizzazioni, 3);
    EXPECT_EQ(esito.text().toStdString(), "0");
    EXPECT_TRUE(boxes->shown().isEmpty());
}

TEST_F(Normalizzazione, TheVersionAndNothingWithoutTheLibrary) {
    EXPECT_EQ(commonNormalizzazione::VersioneNormalizzatore().toStdString(), "Normalizza 1.5.5");
    EXPECT_NE(commonNormalizzazione::CreaNormalizzatore(), nullptr);
    // From here on creation gives null instead of an error, and the callers must cope: the version
    // is empty, the status stays 0 and no box appears. TearDown unregisters the name a second
    // time.
    com::unregisterClass(kIdentificatore);
    EXPECT_EQ(commonNormalizzazione::CreaNormalizzatore(), nullptr);
    EXPECT_EQ(commonNormalizzazione::VersioneNormalizzatore().toStdString(), "");
    esito.setText("0");
    normalizza(true);
    normalizzaAuto();
    EXPECT_EQ(esito.text().toStdString(), "0");
    EXPECT_EQ(risposta.normalizzazioni, 0);
    EXPECT_TRUE(boxes->shown().isEmpty());
}

// ---- Filings and zip archives -----------------------------------------------------------------

class Utilita : public prova::Ambiente {};

TEST_F(Utilita, TheFilingsAreCounted) {
    support::FreshDatabase pratiche("CREATE TABLE PRATICHE (IDPratica LONG, CodiceZelvo TEXT(8));"
                                    "INSERT INTO PRATICHE VALUES (1, 'A'); INSERT INTO PRATICHE VALUES (2, 'B');"
                                    "INSERT INTO PRATICHE VALUES (NULL, 'C')");
    (*g)->dbZelvo = pratiche.handle();
    // Three rows were inserted, but the one with a NULL IDPratica is not counted.
    EXPECT_EQ(commonUtilita::ContaPratiche(), 2) << "the count of IDPratica values";
    pratiche.run("DROP TABLE PRATICHE");
    // A missing table is not reported in a box here: error 3078 goes out to the caller.
    EXPECT_EQ(errore([] { commonUtilita::ContaPratiche(); }), 3078);
}

// Records what the archive code sets and adds, and can fail in two ways: MakeZipFile returns a
// non-zero esito, or AddFile throws. The handlers capture this object, so the tests share it by
// pointer and never copy it.
class ZipFinto : public com::DispatchObject {
public:
    QString nome;
    // Starts as true so that a test can see the archive code switch it off.
    bool aggiorna = true;
    QStringList aggiunti;
    long esito = 0;
    bool rompiAddFile = false;
    ZipFinto() {
        addProperty("ZipFileName", [this](const com::Args&) { return vb::Variant(nome); },
                    [this](const vb::Variant& v, const com::Args&) { nome = v.toText(); });
        addProperty("UpdatingZip", [this](const com::Args&) { return vb::Variant(aggiorna); },
                    [this](const vb::Variant& v, const com::Args&) { aggiorna = v.toBool(); });
        addMethod("AddFile", [this](com::Args& a) {
            if (rompiAddFile) throw vb::Errore(53, "File non trovato");
            aggiunti << a.at(0).toText();
            return vb::Variant();
        });
        addMethod("MakeZipFile", [this](com::Args&) { return vb::Variant(static_cast<int>(esito)); });
        addMethod("GetLastMessage", [](com::Args&) { return vb::Variant("Archivio non creato"); });
    }
};

TEST_F(Utilita, TheArchiveIsNamedAfterTodayAndGetsEveryPathFromIndexOne) {
    // The archive's name contains the date, so the clock is fixed. Day and month are written
    // without leading zeros: 5 March gives 5.3.2024.
    orologio(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    auto zip = std::make_shared<ZipFinto>();
    // Entry 0 is skipped, and a path ending in a backslash stands for a whole folder, so "*.*" is
    // added to it.
    EXPECT_TRUE(commonUtilita::CreaArchivioZip({"non usato", "C:\\LIB\\zelvonew.ini", "C:\\LIB\\"}, "C:\\X", zip));
    EXPECT_EQ(zip->nome.toStdString(), "C:\\X\\ZelvoPlus5.3.2024.ZIP");
    EXPECT_FALSE(zip->aggiorna);
    EXPECT_EQ(zip->aggiunti.join("|").toStdString(), "C:\\LIB\\zelvonew.ini|C:\\LIB\\*.*");
    EXPECT_TRUE(boxes->shown().isEmpty());
}

TEST_F(Utilita, TheComponentsFailureIsShownAndGivesFalse) {
    auto zip = std::make_shared<ZipFinto>();
    // A non-zero result means failure, and the text of the box is then fetched from the component
    // through GetLastMessage.
    zip->esito = 1;
    boxes->answer(ui::vbOK, QStringLiteral("Archivio non creato"));
    EXPECT_FALSE(commonUtilita::CreaArchivioZip({"", "a.ini"}, "C:\\X", zip)) << "no archive, no success";
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].request.buttons, ui::vbOKOnly);
}

TEST_F(Utilita, AFailingCallOrNoComponentGivesFalse) {
    auto zip = std::make_shared<ZipFinto>();
    // Here the call itself throws, so the box shows the error's number and text instead of the
    // component's message.
    zip->rompiAddFile = true;
    boxes->answer(ui::vbOK, QStringLiteral("53 File non trovato"));
    EXPECT_FALSE(commonUtilita::CreaArchivioZip({"", "a.ini"}, "C:\\X", zip));
    boxes->answer(ui::vbOK, QStringLiteral("91 "));
    // A null component takes the same path as a failing call: error 91 is shown and the result is
    // false.
    EXPECT_FALSE(commonUtilita::CreaArchivioZip({"", "a.ini"}, "C:\\X", nullptr));
}

}  // namespace
