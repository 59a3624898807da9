// The program's start-up creates the address class by identifier, as the
// program folder's LIB\components\Vavavuzidadevev.ini describes it: with the
// library in the program folder normalizzatorePresente is True and the object
// works there; without it the start goes on with the flag False. This test
// does not link the library: it is loaded the way the program loads it.

#include "core/common/Globali.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Edizione.h"
#include "platform/win/Profili.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QFile>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class Avvio : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("zelvo.com=false"));
        cartella.copyFromInstall(QStringLiteral("LIB"));
        // The databases the build made for the program folder.
        for (const char* f : {"db/zelvo.mdb", "dbAggiorna61.mdb"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_DIST_DIR "/") + QLatin1String(f), cartella.path(QLatin1String(f)))) << f;
        win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("CLEAN"), QStringLiteral("1"),
                                       cartella.path("LIB/zelvonew.ini"));
        globali().percorsoProgramma = cartella.path();
        Edizione::impostaNomeEseguibile(Edizione::kEseguibileZelvo);
        ::Avvio::installaServiziProgramma();
    }
    void TearDown() override {
        ConnessioneBaseDati::ChiudiBaseDati(false);
        ::Avvio::rilasciaIstanza();
        Edizione::impostaNomeEseguibile(QString());
        UiTest::TearDown();
    }
    // The library and its files in the program folder, as the build lays them out.
    void installaLibreria() {
        for (const char* f : {"libVavavuzidadevev.so", "Vavavuzidadevev.ced", "info_large.gif"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_DIST_DIR "/") + QLatin1String(f), cartella.path(QLatin1String(f)))) << f;
    }

    testsupport::ScratchProgramFolder cartella;
    GlobaliDiProva globaliDiProva;
};

TEST_F(Avvio, WithTheLibraryInTheProgramFolderTheNormaliserIsPresentAndWorks) {
    installaLibreria();
    QString avvisi;  // the tools of LIB, not laid out here
    EXPECT_EQ(ConnessioneBaseDati::PreparaAmbiente(ConnessioneBaseDati::kSilenzioso, &avvisi), "");
    EXPECT_TRUE(globali().normalizzatorePresente);

    com::ObjectPtr indirizzo = commonNormalizzazione::CreaNormalizzatore();
    ASSERT_NE(indirizzo, nullptr);
    indirizzo->call(QStringLiteral("Init"), {"I", "FI", "FIRENZE", "", "VIA DEI CALZAIUOLI", "12", "50122"});
    indirizzo->call(QStringLiteral("Normalizza"));
    EXPECT_EQ(indirizzo->get(QStringLiteral("StatoVavavuzidadevev")).toLong(), 3) << "its database beside it, keyed as the installation";
    EXPECT_TRUE(commonNormalizzazione::VersioneNormalizzatore().startsWith(QStringLiteral("Normalizza ")));
}

TEST_F(Avvio, WithoutTheLibraryTheStartGoesOnWithoutTheNormaliser) {
    QString avvisi;
    EXPECT_EQ(ConnessioneBaseDati::PreparaAmbiente(ConnessioneBaseDati::kSilenzioso, &avvisi), "");
    EXPECT_FALSE(globali().normalizzatorePresente);
    EXPECT_NE(globali().dbZelvo, nullptr);
    EXPECT_EQ(commonNormalizzazione::VersioneNormalizzatore(), "");
}

}  // namespace
