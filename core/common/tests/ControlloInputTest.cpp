// Key filters, text clean-up, quoting, typed dates and numbers, the
// municipality check and the INPS employer number.

#include "core/common/commonControlloInput.h"
#include "core/common/tests/Ambiente.h"
#include "platform/ui/Ui.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace commonControlloInput;

namespace {

// ---- Key filters -------------------------------------------------------------

struct Tasto {
    // The filter gets the key code by reference and rewrites it in place, so the caller reads the
    // outcome from the same variable. A result of 0 means the key is dropped.
    void (*filtro)(int&);
    // Goes into the failure message only, because a function pointer prints as nothing useful.
    const char* nome;
    // Character code as an int. The rows above 127 carry accented letters and signs as decimal
    // codes.
    int digitato;
    // 0 for a refused key. Backspace, code 8, must come out as 8 wherever the table tries it, or
    // the user could not correct a field.
    int atteso;
};

// Calls the filters as plain functions, so these rows need neither a window nor the test
// environment.
class FiltriTasti : public ::testing::TestWithParam<Tasto> {};

// The key is copied into k first, since the filter writes to its argument and the parameter is
// const.
TEST_P(FiltriTasti, KeepReplaceOrDropTheKey) {
    const Tasto& t = GetParam();
    int k = t.digitato;
    t.filtro(k);
    EXPECT_EQ(k, t.atteso) << t.nome << " on " << t.digitato;
}

// Expands to two initialisers, the function and its name as text, so Tasto{F(FiltroPassaCifre),
// '.', 0} fills the four fields and the name cannot drift from the pointer. The macro is undefined
// right after the table to keep so short a name from leaking.
#define F(f) f, #f
// One int can carry one character, so code 232 (è) is expected as plain 'E' here, and the
// apostrophe after it is checked in the window tests below. The filters differ on the same key: 13
// passes FiltroPassaCaratteri but is 0 in FiltroPassaCaratteriRiga, and 233 (é) passes
// FiltroPassaCaratteriEUID unchanged but is 0 in FiltroPassaCaratteriIMF.
INSTANTIATE_TEST_SUITE_P(Tabella, FiltriTasti, ::testing::Values(
    Tasto{F(FiltroPassaCaratteri), 'a', 'A'}, Tasto{F(FiltroPassaCaratteri), 'Z', 'Z'},
    Tasto{F(FiltroPassaCaratteri), ' ', ' '}, Tasto{F(FiltroPassaCaratteri), 232 /* è: E and then ' */, 'E'},
    Tasto{F(FiltroPassaCaratteri), 224 /* à */, 'A'}, Tasto{F(FiltroPassaCaratteri), 255 /* ÿ */, 0},
    Tasto{F(FiltroPassaCaratteri), 128 /* € */, 'E'}, Tasto{F(FiltroPassaCaratteri), 193 /* Á: not the register's */, 0},
    Tasto{F(FiltroPassaCaratteriSenzaSpazi), 217 /* Ù */, 'U'}, Tasto{F(FiltroPassaCaratteriRiga), 236 /* ì */, 'I'},
    Tasto{F(FiltroPassaCaratteri), 13, 13}, Tasto{F(FiltroPassaCaratteri), 10, 10},
    Tasto{F(FiltroPassaCaratteri), 8, 8}, Tasto{F(FiltroPassaCaratteri), '[', 0}, Tasto{F(FiltroPassaCaratteri), '~', 0},
    Tasto{F(FiltroPassaCaratteri), 9, 0},
    Tasto{F(FiltroPassaCaratteriRiga), 13, 0}, Tasto{F(FiltroPassaCaratteriRiga), 10, 0},
    Tasto{F(FiltroPassaCaratteriRiga), 'b', 'B'}, Tasto{F(FiltroPassaCaratteriRiga), ' ', ' '},
    Tasto{F(FiltroPassaCaratteriRiga), 8, 8},
    Tasto{F(FiltroPassaCaratteriSenzaSpazi), ' ', 0}, Tasto{F(FiltroPassaCaratteriSenzaSpazi), '!', '!'},
    Tasto{F(FiltroPassaCaratteriSenzaSpazi), 'c', 'C'}, Tasto{F(FiltroPassaCaratteriSenzaSpazi), 8, 8},
    Tasto{F(FiltroPassaCaratteriIMF), 'a', 'a'}, Tasto{F(FiltroPassaCaratteriIMF), '{', '{'},
    Tasto{F(FiltroPassaCaratteriIMF), '}', '}'}, Tasto{F(FiltroPassaCaratteriIMF), '~', '~'},
    Tasto{F(FiltroPassaCaratteriIMF), '[', 0}, Tasto{F(FiltroPassaCaratteriIMF), '\\', 0},
    Tasto{F(FiltroPassaCaratteriIMF), ']', 0}, Tasto{F(FiltroPassaCaratteriIMF), '|', 0},
    Tasto{F(FiltroPassaCaratteriIMF), 233 /* é */, 0}, Tasto{F(FiltroPassaCaratteriIMF), 13, 0},
    Tasto{F(FiltroPassaCaratteriIMF), 127, 0}, Tasto{F(FiltroPassaCaratteriIMF), 8, 8},
    Tasto{F(FiltroPassaCaratteriEUID), 233 /* é */, 233}, Tasto{F(FiltroPassaCaratteriEUID), 223 /* ß */, 223},
    Tasto{F(FiltroPassaCaratteriEUID), 196 /* Ä */, 196}, Tasto{F(FiltroPassaCaratteriEUID), 252 /* ü */, 252},
    Tasto{F(FiltroPassaCaratteriEUID), 232 /* è */, 0}, Tasto{F(FiltroPassaCaratteriEUID), 'a', 'a'},
    Tasto{F(FiltroPassaCaratteriEUID), '|', 0}, Tasto{F(FiltroPassaCaratteriEUID), 8, 8},
    Tasto{F(FiltroPassaLettere), 'a', 'A'}, Tasto{F(FiltroPassaLettere), '1', 0}, Tasto{F(FiltroPassaLettere), ' ', 0},
    Tasto{F(FiltroPassaLettere), 242 /* ò */, 0}, Tasto{F(FiltroPassaLettere), 8, 8},
    Tasto{F(FiltroPassaLettereSpazi), ' ', ' '}, Tasto{F(FiltroPassaLettereSpazi), 'z', 'Z'},
    Tasto{F(FiltroPassaLettereSpazi), '-', 0}, Tasto{F(FiltroPassaLettereSpazi), 8, 8},
    Tasto{F(FiltroPassaAlfanumerici), '5', '5'}, Tasto{F(FiltroPassaAlfanumerici), 'q', 'Q'},
    Tasto{F(FiltroPassaAlfanumerici), ' ', 0}, Tasto{F(FiltroPassaAlfanumerici), 8, 8},
    Tasto{F(FiltroPassaCifre), '0', '0'}, Tasto{F(FiltroPassaCifre), '9', '9'}, Tasto{F(FiltroPassaCifre), '.', 0},
    Tasto{F(FiltroPassaCifre), 'a', 0}, Tasto{F(FiltroPassaCifre), 8, 8},
    Tasto{F(FiltroPassaNumeri), '.', '.'}, Tasto{F(FiltroPassaNumeri), ',', 0}, Tasto{F(FiltroPassaNumeri), '7', '7'},
    Tasto{F(FiltroPassaNumeri), 8, 8},
    Tasto{F(FiltroPassaData), '\\', '\\'}, Tasto{F(FiltroPassaData), '.', 0}, Tasto{F(FiltroPassaData), '/', '/'},
    Tasto{F(FiltroPassaData), '-', '-'}, Tasto{F(FiltroPassaData), ' ', ' '}, Tasto{F(FiltroPassaData), 'a', 0},
    Tasto{F(FiltroPassaData), 8, 8}));
#undef F

// Typing into a real box needs the environment, unlike the direct calls above.
class FiltriInFinestra : public prova::Ambiente {};

// Shows that a filter and the box together give more than the filter alone: è becomes the two
// characters E', while the brackets vanish without leaving a gap, so "1[a]" ends as "1A".
TEST_F(FiltriInFinestra, TheBoxShowsWhatTheFilterLeaves) {
    ui::TextBox box;
    // The handler changes the key through its reference, and the box then inserts whatever is left
    // in k.
    box.onKeyPress = [](int& k) { FiltroPassaCaratteri(k); };
    uitest::showActive(&box);
    // The keys are sent to the inner editor, so that is the widget to focus, not the box around
    // it.
    uitest::focus(box.editor());
    uitest::type(box.editor(), QStringLiteral("via è 1[a]"));
    EXPECT_EQ(box.text().toStdString(), "VIA E' 1A");
}

// Accented letters typed or pasted into an upper-case field take the
// register's spelling, within the field's length; a letters-only field
// still drops them.
struct Incollato {
    // Handed to the box's constructor. The row that pastes a line break needs true, as it expects
    // the break to be kept.
    bool multiLinea;
    void (*filtro)(int&);
    // Maximum length of the field. The rows with 0 expect their whole text back, so 0 sets no
    // limit.
    int lunghezza;
    const char* digitato;  // typed key by key
    const char* incollato;  // then pasted at the end
    const char* atteso;
};

// Ambiente is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class AccentiInFinestra : public prova::Ambiente, public ::testing::WithParamInterface<Incollato> {};

TEST_P(AccentiInFinestra, TheRegistersSpellingGoesIn) {
    const Incollato& p = GetParam();
    ui::TextBox box(nullptr, p.multiLinea);
    box.setMaxLength(p.lunghezza);
    // The function pointer is copied into the lambda, so the handler does not depend on the
    // reference p.
    box.onKeyPress = [f = p.filtro](int& k) { f(k); };
    uitest::showActive(&box);
    uitest::focus(box.editor());
    uitest::type(box.editor(), QString::fromUtf8(p.digitato));
    // Set even when the row pastes nothing, so that text left on the clipboard by an earlier row
    // cannot get in.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(p.incollato));
    // Shift+Insert is a paste shortcut, so the text takes the box's own paste path rather than
    // arriving as single keys.
    QTest::keyClick(box.editor(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box.text().toStdString(), p.atteso);
}

// The length counts the characters after replacement. With a limit of 4, "caff" fills the field
// and the pasted è finds no room. With 6, "caff" plus èè would be CAFFE'E', eight characters, and
// is cut to CAFFE'. A bare \n pasted into the multi-line box reads back as \r\n, and the euro sign
// gives "E." when pasted, although the key filter by itself yields just 'E'.
INSTANTIATE_TEST_SUITE_P(
    Campi, AccentiInFinestra,
    ::testing::Values(
        Incollato{false, FiltroPassaCaratteri, 0, "Il capitale è stato", "", "IL CAPITALE E' STATO"},
        Incollato{false, FiltroPassaCaratteri, 0, "", "perché già più città", "PERCHE' GIA' PIU' CITTA'"},
        Incollato{false, FiltroPassaCaratteriRiga, 0, "Forlì ", "100 € e [x]", "FORLI' 100 E. E X"},
        Incollato{true, FiltroPassaCaratteri, 0, "", "Società\nè", "SOCIETA'\r\nE'"},
        Incollato{false, FiltroPassaCaratteri, 4, "caff", "è", "CAFF"},
        Incollato{false, FiltroPassaCaratteri, 6, "caff", "èè", "CAFFE'"},
        Incollato{false, FiltroPassaLettere, 0, "città", "è", "CITT"}));

// ---- Text clean-up ---------------------------------------------------------------

enum class Pulitore { maiuscolo, maiuscoloSenzaACapo, imf, euid };

// One text, the cleaner to run on it and the outcome. Each row is run by both tests below, once
// with an empty message holder and once with a filled one.
struct Pulizia {
    Pulitore pulitore;
    const char16_t* testo;
    const char16_t* atteso;
    // True in the rows where at least one character had to be replaced by '?'. Replacements with a
    // fixed spelling, such as £ to "L.", raise no notice.
    bool avviso;
};

// Puts the cleaners behind one signature so that one table can drive them. messaggio is passed on
// by reference because its content on entry decides where the notice goes, and it may be
// rewritten. The last argument of trasformaTesto is true when line breaks are to be taken out.
QString pulisci(Pulitore p, const QString& testo, QString& messaggio) {
    switch (p) {
    case Pulitore::maiuscolo: return trasformaTesto(testo, messaggio, false);
    case Pulitore::maiuscoloSenzaACapo: return trasformaTesto(testo, messaggio, true);
    case Pulitore::imf: return trasformaTestoIMF(testo, messaggio);
    case Pulitore::euid: return trasformaTestoEUID(testo, messaggio);
    }
    // Reached only by a value outside the enumerators; the function still has to return something
    // on that path.
    return {};
}

// Used in failure output only. Both upper-case variants answer "trasformaTesto", as they call the
// same function with a different flag.
const char* titoloDi(Pulitore p) {
    return p == Pulitore::imf ? "trasformaTestoIMF" : p == Pulitore::euid ? "trasformaTestoEUID" : "trasformaTesto";
}

// Compared character by character with what the cleaners produce, including the \r between the
// sentences, so a change of wording has to be made in both places.
const QString kAvviso = QStringLiteral(
    "Il testo importato contiene caratteri non ammissibili.\rQuesti sono stati trasformati con il simbolo '?'\r"
    "Controllare il testo con attenzione!");

class PuliziaTesto : public prova::Ambiente, public ::testing::WithParamInterface<Pulizia> {};

// An empty holder means that the caller does not collect messages, so the notice has to appear in
// a box and the holder must still be empty afterwards.
TEST_P(PuliziaTesto, NoticeInABoxWhenTheHolderIsEmpty) {
    const Pulizia& c = GetParam();
    // Queued before the call, because the box opens and must be answered while the cleaner is
    // running.
    if (c.avviso) boxes->answer(ui::vbOK);
    QString messaggio;
    const QString risultato = pulisci(c.pulitore, QString::fromUtf16(c.testo), messaggio);
    EXPECT_EQ(risultato, QString::fromUtf16(c.atteso)) << titoloDi(c.pulitore);
    EXPECT_TRUE(messaggio.isEmpty());
    // A fatal check, since the lines below index the first box. The count of 0 also proves that
    // rows without a notice stay silent.
    ASSERT_EQ(boxes->shown().size(), c.avviso ? 1u : 0u);
    if (c.avviso) {
        EXPECT_EQ(boxes->shown()[0].request.prompt, kAvviso);
        EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Importazione di testo");
        // The mask 0x70 keeps the icon bits of the button value, so the check does not depend on
        // which buttons are shown.
        EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbExclamation);
    }
}

// Any text in the holder, here "x", redirects the notice into it. The notice replaces that text
// instead of being appended, and without a notice the "x" stays. No answer is queued, as no box
// may open.
TEST_P(PuliziaTesto, NoticeInTheHolderWhenItHoldsText) {
    const Pulizia& c = GetParam();
    QString messaggio = QStringLiteral("x");
    EXPECT_EQ(pulisci(c.pulitore, QString::fromUtf16(c.testo), messaggio), QString::fromUtf16(c.atteso));
    EXPECT_EQ(messaggio, c.avviso ? kAvviso : QStringLiteral("x"));
    EXPECT_TRUE(boxes->shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tabella, PuliziaTesto, ::testing::Values(
    Pulizia{Pulitore::maiuscolo, u"  perché  ", u"PERCHE'", false},
    Pulizia{Pulitore::maiuscolo, u"costo 10 €", u"COSTO 10 E.", false},
    Pulizia{Pulitore::maiuscolo, u"prezzo £5", u"PREZZO L.5", false},
    Pulizia{Pulitore::maiuscolo, u"Città, Università, caffè È, così, però, più", u"CITTA', UNIVERSITA', CAFFE' E', COSI', PERO', PIU'", false},
    Pulizia{Pulitore::maiuscolo, u"a_b", u"A?B", true},
    Pulizia{Pulitore::maiuscolo, u"{x}^~", u"?X???", true},
    Pulizia{Pulitore::maiuscolo, u"Ça Ó Ú", u"?A ? ?", true},
    Pulizia{Pulitore::maiuscolo, u"straße", u"STRA?E", true},
    Pulizia{Pulitore::maiuscolo, u"a\u0001b", u"A?B", true},
    Pulizia{Pulitore::maiuscolo, u"東京", u"??", true},
    Pulizia{Pulitore::maiuscolo, u"l\u2019altro \u201Cx\u201D \u2018y\u2018", u"L'ALTRO \"X\" 'Y'", false},
    Pulizia{Pulitore::maiuscolo, u"a\tb", u"A B", false},
    Pulizia{Pulitore::maiuscolo, u"riga1\r\nriga2", u"RIGA1\r\nRIGA2", false},
    Pulizia{Pulitore::maiuscoloSenzaACapo, u"riga1\r\nriga2\nriga3\rriga4", u"RIGA1 RIGA2RIGA3 RIGA4", false},
    Pulizia{Pulitore::maiuscolo, u"   ", u"", false},
    Pulizia{Pulitore::maiuscolo, u"", u"", false},
    Pulizia{Pulitore::imf, u"Via Roma 1", u"Via Roma 1", false},
    Pulizia{Pulitore::imf, u" nome@dominio.it {~} ", u"nome@dominio.it {~}", false},
    Pulizia{Pulitore::imf, u"Città", u"Citt?", true},
    Pulizia{Pulitore::imf, u"a[b]c|d\\e", u"a?b?c?d?e", true},
    Pulizia{Pulitore::imf, u"x\r\ny\tz", u"x??y?z", true},
    Pulizia{Pulitore::imf, u"  ", u"", false},
    Pulizia{Pulitore::euid, u"Müller Straße Café", u"Müller Straße Café", false},
    Pulizia{Pulitore::euid, u"Città", u"Citt?", true},
    Pulizia{Pulitore::euid, u"ÄÉÖÜßäéöü", u"ÄÉÖÜßäéöü", false}));

// Each function doubles its own kind of quote: the apostrophe at the end of the second sample
// passes through RaddoppiaVirgolette untouched. The input string is compared again afterwards
// because the result must be a new string. A null string gives an empty one.
TEST(Virgolette, EveryQuoteDoubledArgumentUnchanged) {
    const QString nome = QStringLiteral("D'ANGELO 'X'");
    EXPECT_EQ(RaddoppiaApici(nome).toStdString(), "D''ANGELO ''X''");
    EXPECT_EQ(nome.toStdString(), "D'ANGELO 'X'");
    EXPECT_EQ(RaddoppiaVirgolette(QStringLiteral("a \"b\" c'")).toStdString(), "a \"\"b\"\" c'");
    EXPECT_EQ(RaddoppiaApici(QString()).toStdString(), "");
}

// ---- Dates -----------------------------------------------------------------------

struct Data {
    // Passed by reference to the function, which may rewrite it; digitataDopo holds what it must
    // contain after the call.
    const char16_t* digitata;
    // Birth dates follow stricter rules, since they cannot lie in a year after the current one.
    bool nascita;
    // The year the test clock is set to. Missing or short years are completed from it.
    int annoOggi;
    // The completed date as dd/mm/yyyy, the word "Errore" for a date that cannot exist, or empty
    // for blank input and for a refused birth year.
    const char* risultato;
    const char16_t* digitataDopo;  // the typed text afterwards
    bool avvisoNascita;
};

class CompletamentoData : public prova::Ambiente, public ::testing::WithParamInterface<Data> {};

// Checks both outcomes of a call, the returned date and the text left in the argument.
TEST_P(CompletamentoData, CompletesChecksAndRewrites) {
    const Data& c = GetParam();
    // A fixed clock keeps the expected years valid whatever day the tests run on.
    orologio(QDateTime(QDate(c.annoOggi, 6, 15), QTime(10, 0)));
    // The answer must be waiting before CompletaData is called, as the box opens inside it.
    if (c.avvisoNascita) boxes->answer(ui::vbOK, QStringLiteral("L'anno di nascita è superiore all'anno corrente!"));
    QString digitata = QString::fromUtf16(c.digitata);
    EXPECT_EQ(CompletaData(digitata, c.nascita).toStdString(), c.risultato);
    EXPECT_EQ(digitata, QString::fromUtf16(c.digitataDopo));
    if (c.avvisoNascita) {
        ASSERT_EQ(boxes->shown().size(), 1u);
        EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Data nascita non corretta");
        EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbExclamation);
    }
}

// "2902" takes the year of the clock, so it is an error in 2021 and 29/02/2024 in 2024. "010280"
// gets the current century and becomes 2080; for a birth date that lies ahead of 2021, so it
// becomes 1980. A full year is not moved: 01022080 as a birth date brings the notice and an empty
// result. A short year replaces the last digits of the current one, so "5" in 2031 gives 2035.
// Outside birth dates, text typed with separators is left as it was, while accepted bare digits
// are rewritten with slashes.
INSTANTIATE_TEST_SUITE_P(Tabella, CompletamentoData, ::testing::Values(
    Data{u"0103", false, 2021, "01/03/2021", u"01/03/2021", false},
    Data{u"0103", true, 2021, "01/03/2021", u"01/03/2021", false},
    Data{u"2902", false, 2021, "Errore", u"2902", false},
    Data{u"2902", false, 2024, "29/02/2024", u"29/02/2024", false},
    Data{u"310221", false, 2021, "Errore", u"310221", false},
    Data{u"010280", false, 2021, "01/02/2080", u"01/02/2080", false},
    Data{u"010280", true, 2021, "01/02/1980", u"01/02/1980", false},
    Data{u"01021980", false, 2021, "01/02/1980", u"01/02/1980", false},
    Data{u"01021980", true, 2021, "01/02/1980", u"01/02/1980", false},
    Data{u"01022080", true, 2021, "", u"01022080", true},
    Data{u"01022080", false, 2021, "01/02/2080", u"01/02/2080", false},
    Data{u"01/02/80", true, 2021, "01/02/1980", u"01/02/1980", false},
    Data{u"1/2/1980", true, 2021, "Errore", u"121980", false},
    Data{u"1/2/1980", false, 2021, "01/02/1980", u"1/2/1980", false},
    Data{u"1/2/80", true, 2021, "01/02/2080", u"1/2/80", false},
    Data{u"1-2-05", false, 2021, "01/02/2025", u"1-2-05", false},
    Data{u"1\\2\\5", false, 2031, "01/02/2035", u"1\\2\\5", false},
    Data{u"1/2/", false, 2021, "01/02/2021", u"1/2/", false},
    Data{u"1/2", false, 2021, "01/02/2021", u"1/2", false},
    Data{u"1 2 021", false, 2021, "01/02/2021", u"1 2 021", false},
    Data{u"1/2/20211", false, 2021, "Errore", u"1/2/20211", false},
    Data{u"1/2/20211", true, 2021, "", u"1/2/20211", true},
    Data{u"31/4/2021", false, 2021, "Errore", u"31/4/2021", false},
    Data{u"ab/cd", false, 2021, "Errore", u"ab/cd", false},
    Data{u"   ", true, 2021, "", u"   ", false},
    Data{u"", false, 2021, "", u"", false}));

class ControlliTesto : public prova::Ambiente {};

// The value is changed in place as well as returned, so both are compared. One wrong character
// empties both instead of keeping the digits before it.
TEST_F(ControlliTesto, NumbersLoseTheirPointsAndRefuseOtherCharacters) {
    QString t = QStringLiteral("1.234.567");
    EXPECT_EQ(ControllaNumerico(t).toStdString(), "1234567");
    EXPECT_EQ(t.toStdString(), "1234567");
    // A null string counts as empty input and must bring no box; no answer has been queued yet.
    t = QString();
    EXPECT_EQ(ControllaNumerico(t).toStdString(), "");

    boxes->answer(ui::vbOK, QStringLiteral("VALORE INSERITO NON NUMERICO"));
    t = QStringLiteral("12a");
    EXPECT_EQ(ControllaNumerico(t).toStdString(), "");
    EXPECT_EQ(t.toStdString(), "");
    EXPECT_EQ(boxes->shown()[0].request.buttons & 0x70, ui::vbExclamation);
}

// Looks at the characters only, not at whether they form a date, so mixed separators pass. The
// accepted set agrees with FiltroPassaData: digits, slash, hyphen, backslash, blank and backspace
// go through, the point does not.
TEST_F(ControlliTesto, DateCharactersAreCheckedOneByOne) {
    QString t = QStringLiteral("12/03-2021 \\") + QChar(8);
    EXPECT_EQ(ControllaCaratteriData(t), QStringLiteral("12/03-2021 \\") + QChar(8));

    // One refused character is enough to clear the whole text, in the return value and in the
    // argument.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE INSERITO NON E' UNA DATA"));
    t = QStringLiteral("12.03.2021");
    EXPECT_EQ(ControllaCaratteriData(t).toStdString(), "");
    EXPECT_EQ(t.toStdString(), "");
}

// The digits stand after a decimal point, so the zero is added on the right: "5" means five tenths
// and becomes "50", not "05". Longer input is not cut.
TEST(Decimali, CompletedToTwoDigits) {
    EXPECT_EQ(CompletaDecimali("").toStdString(), "00");
    EXPECT_EQ(CompletaDecimali("5").toStdString(), "50");
    EXPECT_EQ(CompletaDecimali("25").toStdString(), "25");
    EXPECT_EQ(CompletaDecimali("125").toStdString(), "125");
}

// ---- INPS employer number --------------------------------------------------------

class MatricolaINPS : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

// Each pair holds a number and the verdict expected for it. The number is repeated in the failure
// message because the verdict alone would not tell which row failed.
TEST_P(MatricolaINPS, TwoCheckDigits) {
    EXPECT_EQ(VerificaMatricolaINPS(QString::fromLatin1(GetParam().first)), GetParam().second) << GetParam().first;
}

// The last two of ten digits check the first eight: after 12345678, 60 is accepted while 46 and 61
// are not. Nine and eleven digits fail on length. The row with a leading blank and the one with AB
// do have ten characters, so they prove that the content is tested as well.
INSTANTIATE_TEST_SUITE_P(Tabella, MatricolaINPS, ::testing::Values(
    std::pair{"1234567860", true}, std::pair{"1234567846", false}, std::pair{"1234567861", false},
    std::pair{"0000000000", true}, std::pair{"9999999966", true}, std::pair{"123456786", false},
    std::pair{"12345678600", false}, std::pair{"1234AB7860", false}, std::pair{" 234567860", false},
    std::pair{"", false}));

// ---- Municipality and province ------------------------------------------------------

class VerificaLuogo : public prova::Ambiente {
protected:
    // The override hides the base version, which therefore has to be called by name, and it comes
    // first because database() relies on the environment it sets up.
    void SetUp() override {
        prova::Ambiente::SetUp();
        database();
    }
    // Declared in the order in which VerificaComune and VerificaProvincia take them, province
    // before municipality. Swapped arguments would still compile, since both are boxes.
    ui::TextBox provincia, comune;
};

// With a null state control the place counts as Italian, so the check really runs. L'AQUILA covers
// a name with an apostrophe, which must be found like any other.
TEST_F(VerificaLuogo, AnItalianPlaceMustBeAMunicipalityOfItsProvince) {
    comune.setText("ROMA");
    provincia.setText("RM");
    EXPECT_TRUE(VerificaComune(nullptr, provincia, comune, ""));
    comune.setText("roma");
    EXPECT_TRUE(VerificaComune(nullptr, provincia, comune, "")) << "the table compares without regard to case";
    comune.setText("L'AQUILA");
    provincia.setText("AQ");
    EXPECT_TRUE(VerificaComune(nullptr, provincia, comune, ""));
    EXPECT_TRUE(VerificaProvincia(provincia, comune, ""));
}

// PARIGI with XX would be refused as an Italian place, so the first call passes only because the
// state is F.
TEST_F(VerificaLuogo, EmptyPlacesAndForeignStatesAreNotChecked) {
    ui::TextBox stato;
    stato.setText("F");
    comune.setText("PARIGI");
    provincia.setText("XX");
    EXPECT_TRUE(VerificaComune(&stato, provincia, comune, "2"));
    // From here on the state is Italy, so what skips the check is the empty province, and then the
    // empty municipality.
    stato.setText("I");
    provincia.setText("");
    EXPECT_TRUE(VerificaComune(&stato, provincia, comune, "2"));
    provincia.setText("RM");
    comune.setText("");
    EXPECT_TRUE(VerificaComune(&stato, provincia, comune, "2"));
    EXPECT_TRUE(boxes->shown().isEmpty());
}

// PARIGI with XX fails whenever the check runs, so a true result means that the control was read
// as a foreign state. A combo may show a name with a code in brackets or the name alone, and both
// forms have to be recognised.
TEST_F(VerificaLuogo, TheStateControlDecidesWhatIsItaly) {
    comune.setText("PARIGI");
    provincia.setText("XX");
    ui::ComboBox combo(nullptr, ui::vbComboDropDown);
    combo.setText("FRANCIA [F]");
    EXPECT_TRUE(VerificaComune(&combo, provincia, comune, ""));
    combo.setText("FRANCIA");
    EXPECT_TRUE(VerificaComune(&combo, provincia, comune, ""));
    // Left without rows or text, so it does not show ITALIA and the check is skipped.
    ui::DBCombo dbcombo;
    EXPECT_TRUE(VerificaComune(&dbcombo, provincia, comune, "")) << "a data-bound combo is Italy only when it shows ITALIA";
    ui::Label altro;
    // A label, which is no state control, and a null pointer both count as Italy. The list type is
    // spelled out because &altro and nullptr have no common type to deduce.
    for (ui::Control* italia : std::initializer_list<ui::Control*>{&altro, nullptr}) {
        boxes->answer(ui::vbOK, QStringLiteral("Il comune PARIGI, non è stato identificato"));
        EXPECT_FALSE(VerificaComune(italia, provincia, comune, ""));
    }
    combo.setText("ITALIA [I]");
    boxes->answer(ui::vbOK, QStringLiteral("Il comune PARIGI"));
    EXPECT_FALSE(VerificaComune(&combo, provincia, comune, ""));
    combo.setText("ITALIA");
    boxes->answer(ui::vbOK, QStringLiteral("Il comune PARIGI"));
    EXPECT_FALSE(VerificaComune(&combo, provincia, comune, ""));
}

// Four refusals in a row: two for a municipality that does not exist, then two for an existing one
// with the wrong province, each pair first without and then with a panel name. The wording changes
// with the panel, so the texts are compared whole.
TEST_F(VerificaLuogo, MessagesNameThePanelWhenOneIsGiven) {
    comune.setText("ROMAX");
    provincia.setText("RM");
    boxes->answer(ui::vbOK);
    boxes->answer(ui::vbOK);
    EXPECT_FALSE(VerificaComune(nullptr, provincia, comune, ""));
    EXPECT_FALSE(VerificaComune(nullptr, provincia, comune, "Sede"));
    comune.setText("ROMA");
    provincia.setText("MI");
    boxes->answer(ui::vbOK);
    boxes->answer(ui::vbOK);
    EXPECT_FALSE(VerificaComune(nullptr, provincia, comune, ""));
    EXPECT_FALSE(VerificaComune(nullptr, provincia, comune, "Sede"));
    // Boxes add up over the whole test, so the indexes below follow the order of the four calls. A
    // smaller count must stop here, before they are used.
    ASSERT_EQ(boxes->shown().size(), 4u);
    const auto& b = boxes->shown();
    EXPECT_EQ(b[0].request.prompt.toStdString(), "Il comune ROMAX, non è stato identificato");
    EXPECT_EQ(b[1].request.prompt.toStdString(), "Il comune ROMAX, inserito nel riquadro Sede non è stato identificato");
    EXPECT_EQ(b[2].request.prompt.toStdString(), "MI non risulta essere provincia del comune di ROMA");
    EXPECT_EQ(b[3].request.prompt.toStdString(),
              "La provincia MI scelta nel riquadro Sede non risulta essere provincia del comune ROMA");
    EXPECT_EQ(b[0].request.title.toStdString(), "Verifica comune");
    EXPECT_EQ(b[2].request.title.toStdString(), "Verifica provincia");
    for (const auto& r : b) EXPECT_EQ(r.request.buttons & 0x70, ui::vbCritical);
}

// The control holds two values for a row: the code it is bound to, which is checked, and the
// description, which the user sees. With MI bound, the message must therefore speak of MILANO.
TEST_F(VerificaLuogo, ADataBoundProvinceIsCheckedByItsBoundValueAndShownByItsText) {
    ui::DBCombo prv;
    prv.setListField("DESCRIZIONE");
    prv.setBoundColumn("CODICE");
    // The column names come first and the rows after them, in the same column order.
    prv.setRows({{"CODICE", "DESCRIZIONE"}, {{"RM", "ROMA"}, {"MI", "MILANO"}}});
    prv.setBoundText("RM");
    comune.setText("ROMA");
    EXPECT_TRUE(VerificaComune(nullptr, prv, comune, ""));
    prv.setBoundText("MI");
    boxes->answer(ui::vbOK, QStringLiteral("MILANO non risulta essere provincia del comune di ROMA"));
    EXPECT_FALSE(VerificaComune(nullptr, prv, comune, ""));
}

// If an apostrophe in the text ended a literal in the query, the OR condition would hold for every
// row and the place would be accepted. Taken as plain text, it matches no municipality, so a
// refusal is the right outcome.
TEST_F(VerificaLuogo, ValuesWithQuotesAreData) {
    comune.setText("X' OR '1'='1");
    provincia.setText("RM' OR '1'='1");
    boxes->answer(ui::vbOK, QStringLiteral("non è stato identificato"));
    EXPECT_FALSE(VerificaComune(nullptr, provincia, comune, ""));
    // A valid municipality again, so that the refusal can come only from the province text.
    comune.setText("ROMA");
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia"));
    EXPECT_FALSE(VerificaProvincia(provincia, comune, ""));
}

}  // namespace
