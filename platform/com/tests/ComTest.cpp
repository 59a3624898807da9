#include "tests/support/ErrorOf.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

#include "tests/support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <functional>
#include <ostream>

namespace {

using testsupport::errorOf;

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::handler); }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList l;
        return l;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& msg) { lines() << msg; }
    QtMessageHandler previous_;
};

// A database handle as a component receives it.
struct Handle : vb::Object {
    explicit Handle(QString n) : name(std::move(n)) {}
    QString name;
};

class Anagrafica : public com::DispatchObject {
public:
    Anagrafica() {
        addMethod("Init", [this](com::Args& a) {
            com::checkArgs(a, 1, 2);
            // Hands back another database in place of the one received.
            if (auto h = a[0].as<Handle>()) a[0] = vb::Variant(std::make_shared<Handle>(h->name + " adeguato"));
            inited_ = true;
            return vb::Variant(com::arg(a, 1).isEmpty() ? "senza" : "con");
        });
        addMethod("Fallisce", [](com::Args&) -> vb::Variant { throw vb::Errore(5); });
        addProperty("Inizializzato", [this](const com::Args&) { return vb::Variant(inited_); });
        addProperty(
            "Nome", [this](const com::Args&) { return vb::Variant(name_); },
            [this](const vb::Variant& v, const com::Args&) { name_ = v.toString(); });
        addProperty("Voce", [](const com::Args& i) { return vb::Variant(QStringLiteral("voce %1").arg(com::arg(i, 0).toLong())); });
        addProperty("Città", [](const com::Args&) { return vb::Variant("Roma"); });
    }

private:
    bool inited_ = false;
    QString name_;
};

class Objects : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture::lines().clear();
        com::registerClass("Prova.Anagrafica", [] { return std::make_shared<Anagrafica>(); });
    }
    void TearDown() override { com::unregisterClass("prova.anagrafica"); }
    testsupport::ScratchProgramFolder folder;
    LogCapture log;
};

TEST_F(Objects, RegisteredClassesAreFoundWithoutRegardToCase) {
    auto o = com::createObject("PROVA.anagrafica");
    ASSERT_TRUE(o);
    EXPECT_NE(o, com::createObject("Prova.Anagrafica"));  // a new object each time
    com::unregisterClass("Prova.Anagrafica");
    EXPECT_FALSE(com::createObject("Prova.Anagrafica"));
}

TEST_F(Objects, LateBoundMembers) {
    auto o = com::createObject("Prova.Anagrafica");
    ASSERT_TRUE(o);
    com::Args args{vb::Variant(std::make_shared<Handle>("dbZelvo"))};
    EXPECT_EQ(o->call("init", args).toString(), "senza");
    EXPECT_EQ(args[0].as<Handle>()->name, "dbZelvo adeguato");  // by reference
    EXPECT_TRUE(o->get("INIZIALIZZATO").toBool());
    EXPECT_TRUE(o->call("Inizializzato").toBool());
    EXPECT_EQ(o->call("Init", {vb::Variant(), 1}).toString(), "con");
    o->set("nome", "ROSSI");
    EXPECT_EQ(o->get("Nome").toString(), "ROSSI");
    EXPECT_EQ(o->get("Voce", {3}).toString(), "voce 3");
    // Names beyond ASCII are matched as their lower-case spellings are.
    EXPECT_EQ(o->get("CITTÀ").toString(), "Roma");
    EXPECT_EQ(o->get("città").toString(), "Roma");
    EXPECT_EQ(errorOf([&] { o->get("Citta"); }), 438);
    EXPECT_EQ(errorOf([&] { o->get("Voci"); }), 438);
}

TEST_F(Objects, ErrorsOfMembersReachTheCaller) {
    auto o = com::createObject("Prova.Anagrafica");
    ASSERT_TRUE(o);
    EXPECT_EQ(errorOf([&] { o->call("Manca"); }), 438);
    EXPECT_EQ(errorOf([&] { o->get("Manca"); }), 438);
    EXPECT_EQ(errorOf([&] { o->set("Inizializzato", true); }), 438);  // read-only
    EXPECT_EQ(errorOf([&] { o->call("Init"); }), 450);
    EXPECT_EQ(errorOf([&] { o->call("Fallisce"); }), 5);
    com::Object plain;
    EXPECT_EQ(errorOf([&] { plain.call("Init"); }), 438);
}

TEST_F(Objects, AClassThatCannotBeCreatedGivesNothingAndALogLine) {
    EXPECT_FALSE(com::createObject("Net.clsRete"));
    com::registerClass("Prova.Guasta", []() -> com::ObjectPtr { throw vb::Errore(7); });
    com::registerClass("Prova.Vuota", [] { return com::ObjectPtr(); });
    EXPECT_FALSE(com::createObject("Prova.Guasta"));
    EXPECT_FALSE(com::createObject("Prova.Vuota"));
    com::unregisterClass("Prova.Guasta");
    com::unregisterClass("Prova.Vuota");
    ASSERT_EQ(LogCapture::lines().size(), 3);
    EXPECT_TRUE(LogCapture::lines().at(0).contains("Net.clsRete"));
    EXPECT_TRUE(LogCapture::lines().at(1).contains("Prova.Guasta"));
}

class Components : public Objects {
protected:
    void describe(const QByteArray& ini) { folder.writeFile("LIB/components/prova.ini", ini); }
};

TEST_F(Components, ASharedObjectDescribedInTheProgramFolder) {
    ASSERT_TRUE(QFile::copy(TEST_COMPONENT_PATH, folder.path("LIB/components/contatore.so")));
    describe("; componenti di prova\n[Prova.Contatore]\nlibrary=contatore.so\n");
    auto o = com::createObject("prova.contatore");
    ASSERT_TRUE(o) << LogCapture::lines().join('\n').toStdString();
    com::Args args{41};
    EXPECT_EQ(o->call("Incrementa", args).toLong(), 1);
    EXPECT_EQ(args[0].toLong(), 42);
    EXPECT_EQ(o->get("conteggio").toLong(), 1);
    EXPECT_EQ(errorOf([&] { o->call("Manca"); }), 438);
}

struct BrokenCase {
    const char* descriptor;
    const char* logged;
};
std::ostream& operator<<(std::ostream& os, const BrokenCase& c) { return os << c.logged; }
class BrokenComponents : public Components, public ::testing::WithParamInterface<BrokenCase> {};
TEST_P(BrokenComponents, GiveNothingAndALogLine) {
    folder.writeFile("LIB/components/rotto.so", "not a shared object");
    QByteArray ini = GetParam().descriptor;
    ini.replace("@COMPONENT@", TEST_COMPONENT_PATH);
    describe(ini);
    EXPECT_FALSE(com::createObject("Prova.Contatore"));
    ASSERT_EQ(LogCapture::lines().size(), 1);
    EXPECT_TRUE(LogCapture::lines().at(0).contains(GetParam().logged)) << LogCapture::lines().at(0).toStdString();
}
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenComponents,
    ::testing::Values(BrokenCase{"[Prova.Contatore]\nlibrary=manca.so\n", "absent"},
                      BrokenCase{"[Prova.Contatore]\nlibrary=rotto.so\n", "broken"},
                      BrokenCase{"[Prova.Contatore]\nfactory=zelvoCreateObject\n", "names no library"},
                      BrokenCase{"[Prova.Contatore]\nlibrary=@COMPONENT@\nfactory=manca\n", "has no manca"},
                      BrokenCase{"[Prova.Contatore]\nlibrary=@COMPONENT@\nfactory=creaGuasto\n", "failed"},
                      BrokenCase{"[Prova.Altro]\nlibrary=@COMPONENT@\n", "no such class"}));

TEST_F(Components, AFactoryThatKnowsNotTheIdentifierGivesNothing) {
    describe("[Prova.Ignoto]\nlibrary=" TEST_COMPONENT_PATH "\n");
    EXPECT_FALSE(com::createObject("Prova.Ignoto"));
    ASSERT_EQ(LogCapture::lines().size(), 1);
    EXPECT_TRUE(LogCapture::lines().at(0).contains("no object"));
}

}  // namespace
