// Which starts need a window, whether the machine offers a screen, and the
// program's answer when it has none.

#include "desktop/shell/Schermo.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <map>

namespace {

struct Riga {
    QStringList args;
    bool finestra;
};

class Righe : public ::testing::TestWithParam<Riga> {};

TEST_P(Righe, WindowedStartsAndRequestsNeedAWindow) { EXPECT_EQ(Schermo::serveFinestra(GetParam().args), GetParam().finestra); }

// The switch alone does not decide: "/s" by itself needs a window, "/s" with a request file does
// not, and "/x" changes in the same way once an argument follows.
INSTANTIATE_TEST_SUITE_P(Avvii, Righe,
                         ::testing::Values(Riga{{""}, true}, Riga{{"/s"}, true}, Riga{{"/x"}, true}, Riga{{"/p", "AB12"}, true},
                                           Riga{{"/a", "file.xml"}, true}, Riga{{"/s", "richiesta.xml"}, false},
                                           Riga{{"/x", "qualcosa"}, false}));

struct Ambiente {
    std::map<std::string, QByteArray> variabili;
    bool schermo;
};

class Ambienti : public ::testing::TestWithParam<Ambiente> {};

TEST_P(Ambienti, AScreenIsAPlatformWithoutServerOrADisplayThatIsThere) {
    const auto& v = GetParam().variabili;
    // The variables come through this lookup, so the cases leave the real environment untouched. A
    // name missing from the map reads as empty.
    const bool presente = Schermo::schermoDisponibile([&](const char* nome) {
        auto it = v.find(nome);
        return it == v.end() ? QByteArray() : it->second;
    });
    EXPECT_EQ(presente, GetParam().schermo);
}

// A platform that is named decides which display counts: with xcb, WAYLAND_DISPLAY does not help,
// though alone it is enough. The offscreen platform needs no display.
INSTANTIATE_TEST_SUITE_P(
    Schermi, Ambienti,
    ::testing::Values(Ambiente{{}, false}, Ambiente{{{"QT_QPA_PLATFORM", "offscreen"}}, true},
                      Ambiente{{{"QT_QPA_PLATFORM", "xcb"}}, false}, Ambiente{{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
                      Ambiente{{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
                      Ambiente{{{"DISPLAY", ":9123"}}, false},                  // a local server that is not running
                      Ambiente{{{"DISPLAY", "server.lan:0"}}, true}));        // a remote one is trusted

// The program itself, started as a user would on a machine without a screen.
class Programma : public ::testing::Test {
protected:
    // Gives the exit code, or -1 after a crash so that it cannot pass for an ordinary code. errori
    // must not be null.
    int avvia(const QStringList& argomenti, QByteArray* errori) {
        QProcess programma;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Removed so that the run behaves the same on a desktop with a screen; the rest of the
        // environment is passed on unchanged.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(QString::fromLatin1(v));
        programma.setProcessEnvironment(ambiente);
        const QString eseguibile = QStringLiteral(ZELVO_PROGRAMMA);
        EXPECT_TRUE(QFileInfo::exists(eseguibile)) << eseguibile.toStdString();
        programma.start(eseguibile, argomenti);
        EXPECT_TRUE(programma.waitForFinished(60000));
        *errori = programma.readAllStandardError();
        return programma.exitStatus() == QProcess::NormalExit ? programma.exitCode() : -1;
    }
};

TEST_F(Programma, AStartThatNeedsAWindowSaysSoInOneLineAndEnds) {
    for (const QStringList& argomenti : {QStringList{"/s"}, QStringList{}, QStringList{"/p", "AB12"}}) {
        QByteArray errori;
        EXPECT_EQ(avvia(argomenti, &errori), Schermo::kUscitaSenzaSchermo) << argomenti.join(' ').toStdString();
        // The whole stream is compared, so an extra line from Qt would fail here too; the count
        // below checks the message itself.
        EXPECT_EQ(errori, Schermo::messaggioSenzaSchermo());
        EXPECT_EQ(errori.count('\n'), 1);
    }
}

TEST_F(Programma, AnUnknownSwitchNeedsNoWindowAndEndsQuietly) {
    QByteArray errori;
    EXPECT_EQ(avvia({"/x", "qualcosa"}, &errori), 0);
    // Qt prints these words when it cannot load a platform plugin, so finding them would mean that
    // a screen was asked for.
    EXPECT_FALSE(errori.contains("Qt platform plugin")) << errori.toStdString();
}

}  // namespace
