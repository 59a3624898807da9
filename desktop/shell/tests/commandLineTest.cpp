// Splitting the command line: blanks alone separate words, quoted words keep
// their blanks, an odd number of quotes drops the whole line.

#include "desktop/shell/commandLine.h"

#include <gtest/gtest.h>

namespace {

// One case: a raw command line in UTF-8 and the words expected from it, in order.
struct Caso {
    const char* riga;
    QStringList attesi;
};

class Divisione : public ::testing::TestWithParam<Caso> {};

// The text has to be set first, because LeggiRigaComando takes no line as argument and reads the
// one stored by impostaTestoRigaComando.
TEST_P(Divisione, GivesTheWordsOfTheLine) {
    commandLine::impostaTestoRigaComando(QString::fromUtf8(GetParam().riga));
    QStringList args;
    commandLine::LeggiRigaComando(args);
    EXPECT_EQ(args, GetParam().attesi) << GetParam().riga;
}

// An empty line and one with an odd quote count both give a list holding one empty word, not an
// empty list. Blanks just inside the quotes are trimmed, and quotes in the middle of a word stay,
// as in a"b"c.
INSTANTIATE_TEST_SUITE_P(
    Righe, Divisione,
    ::testing::Values(Caso{"", {""}}, Caso{"/s", {"/s"}}, Caso{"/a \"C:\\Dati pratica\\file.xml\"", {"/a", "C:\\Dati pratica\\file.xml"}},
                      Caso{"/p  AB123", {"/p", "AB123"}}, Caso{"/a \"  con blanchi  \"", {"/a", "con blanchi"}},
                      Caso{"/p 7", {"/p", "7"}}, Caso{"/S richiesta.xml", {"/S", "richiesta.xml"}},
                      Caso{"/s \"richiesta.xml", {""}}, Caso{"/s r.xml risposta.xml in più", {"/s", "r.xml", "risposta.xml", "in", "più"}},
                      Caso{"/s a\"b\"c", {"/s", "a\"b\"c"}}, Caso{"  /p   X  ", {"/p", "X"}},
                      Caso{"\"/a\" \"a b\" c", {"/a", "a b", "c"}}));

TEST(RigaComando, TheProcessArgumentsComeBackAsTheyWere) {
    // The second argument holds a blank, so it returns as one word only if componiTestoRigaComando
    // quotes it.
    const QStringList argomenti{"/a", "/tmp/una cartella/pratica.xml", "terzo"};
    commandLine::impostaTestoRigaComando(commandLine::componiTestoRigaComando(argomenti));
    QStringList args;
    commandLine::LeggiRigaComando(args);
    EXPECT_EQ(args, argomenti);
}

TEST(RigaComando, OccurrencesAreCountedWithoutOverlap) {
    // Counting with overlap would give 3 here.
    EXPECT_EQ(commandLine::ContaOccorrenze("aaaa", "aa"), 2);
    EXPECT_EQ(commandLine::ContaOccorrenze("\"a\" \"b", "\""), 3);
    EXPECT_EQ(commandLine::ContaOccorrenze("abc", ""), 0);
    EXPECT_EQ(commandLine::ContaOccorrenze("", "a"), 0);
}

}  // namespace
