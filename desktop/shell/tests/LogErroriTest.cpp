// Support logs: the default log and the named ones, each write replacing the file.

#include "desktop/shell/ComputerID.h"
#include "desktop/shell/LogErrori.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"

#include <gtest/gtest.h>

namespace {

TEST(LogErrori, EachWriteReplacesTheDefaultLog) {
    prova::ProgrammaDiProva p;
    LogErrori::ScriviLogErrori({"prima", "seconda"});
    LogErrori::ScriviLogErrori({"città", "ultima"});
    EXPECT_EQ(p.folder.readFile("EsitiValidazione/Errori.log"), QByteArray("citt\xe0\r\nultima\r\n"));
}

TEST(LogErrori, ANamedLogLiesInTheProgramFolder) {
    prova::ProgrammaDiProva p;
    LogErrori::ScriviLogErrori({""}, "InfoConf");
    EXPECT_EQ(p.folder.readFile("InfoConf.txt"), QByteArray("\r\n"));
    EXPECT_TRUE(p.folder.readFile("EsitiValidazione/InfoConf.txt").isEmpty());
}

TEST(LogErrori, AMissingFolderReachesTheCaller) {
    prova::ProgrammaDiProva p;
    QDir(p.percorso("EsitiValidazione")).removeRecursively();
    EXPECT_EQ(prova::errore([] { LogErrori::ScriviLogErrori({"x"}); }), 76);
}

TEST(NomeComputer, IsTheUpperCaseHostNameOfAtMostFifteenCharacters) {
    const QString nome = ComputerID::LeggiNomeComputer();
    EXPECT_LE(nome.size(), 15);
    EXPECT_EQ(nome, nome.toUpper());
}

}  // namespace
