// The rule functions that judge one field: tables and look-ups, dependencies,
// comparisons, characters and codes, and formats.

#include "automation/rules/Scripting.h"
#include "automation/tests/support/ProveModello.h"
#include "platform/vb/Errore.h"

#include <gtest/gtest.h>

using namespace newZelvoDll3;

namespace {

// A report with form S1 (code "2"): panel 5 holds the fields given (z, text,
// optional tipocampo) after the fixed fields 20 (RM) and 40 (ROMA).
QString rapportoS1(const QString& campi) {
    // The given fields are inserted as they are, so they must already be well-formed XML, as campo
    // below produces. Fields 20 and 40 are there so that conditions such as 2-5-20=RM have
    // something to refer to.
    return QStringLiteral("<pratica><modulo id=\"10\" codice=\"2\" nome=\"S1\"><riquadro y=\"5\" titolo=\"Sede\">"
                          "<campo z=\"20\" titolo=\"Provincia\">RM</campo><campo z=\"40\" titolo=\"Comune\">ROMA</campo>") +
           campi + QStringLiteral("</riquadro></modulo></pratica>");
}
// Writes one field as XML. A carriage return goes in as &#13; because an XML parser turns a bare
// one into a line feed, and the tests on line limits could then not tell the two apart. The
// replacement has to follow the escaping, or its ampersand would be escaped as well. Without
// tipocampo the attribute is left out altogether and not written empty.
QString campo(const char* z, const QString& testo, const char* tipocampo = nullptr) {
    return QStringLiteral("<campo z=\"%1\" titolo=\"Campo %1\"%2>%3</campo>")
        .arg(QString::fromLatin1(z), tipocampo ? QStringLiteral(" tipocampo=\"%1\"").arg(QString::fromLatin1(tipocampo)) : QString(),
             testo.toHtmlEscaped().replace(QLatin1Char('\r'), QStringLiteral("&#13;")));
}

class RegoleCampo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // GoogleTest calls SetUpTestSuite again for each suite derived from this fixture, such as
        // Dipendenza or Formato. The flag keeps CREATE TABLE and the inserts from running a second
        // time on the same database.
        static bool fatto = false;
        if (fatto) return;
        fatto = true;
        // Each row serves a case: 00123 shares its first three characters with 00187, D'ANGELO and
        // L'AQUILA need their apostrophe doubled in SQL, X*Y holds a wildcard character, and CAP
        // 001 is only the beginning of a full code. Filing 950 has the legal form SR.
        prove::database().run(QStringLiteral(
            "CREATE TABLE PROVA_LOOKUP (CODICE TEXT(10), NUMERO LONG, RIF TEXT(30));"
            "INSERT INTO PROVA_LOOKUP VALUES ('00123', 5, 'ROMA');"
            "INSERT INTO PROVA_LOOKUP VALUES ('D''ANGELO', 7, 'ROMA');"
            "INSERT INTO PROVA_LOOKUP VALUES ('X*Y', 9, 'L''AQUILA');"
            "INSERT INTO TABELLA_COM (CODICE, DESCRIZIONE, CODICEPV, CAP) VALUES ('Z901', 'ROMA', 'RM', '001');"
            "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, FormaGiuridica) VALUES (950, 'FG', 20, 'SR')"));
    }
    void SetUp() override {
        funzioni.setDatabaseValidazione(prove::database().handle());
        funzioni.setPratica(prove::pratica(0, QStringLiteral("2")));
    }
    // The report with the field under check at 2-5-90, and that field.
    xml::Node sotto(const QString& testo, const char* tipocampo = nullptr) {
        // The report is replaced on each call, so a node obtained earlier no longer belongs to
        // doc. Tests that need two fields of one report build it themselves.
        doc = prove::rapporto(rapportoS1(campo("90", testo, tipocampo)));
        return prove::campo(doc, QStringLiteral("2-5-90"));
    }
    xml::Document doc;
    Scripting funzioni;
};

TEST_F(RegoleCampo, EsistenzaInTabellaMatchesTheValueOrItsPrefix) {
    const auto db = prove::database().handle();
    // With a length of 3 only the beginning counts: 00187 is cut to 001, which is also how 00123
    // starts. Without the last argument the whole value is compared.
    EXPECT_TRUE(funzioni.EsistenzaInTabella(db, QStringLiteral("PROVA_LOOKUP"), QStringLiteral("CODICE"), sotto(QStringLiteral("00187")), 3));
    EXPECT_TRUE(funzioni.EsistenzaInTabella(db, QStringLiteral("prova_lookup"), QStringLiteral("codice"), sotto(QStringLiteral("D'ANGELO"))));
    // Read as a pattern, X?Y would match the stored X*Y. It has to be compared as plain text, so
    // it is not found and the field is marked P3.
    xml::Node c = sotto(QStringLiteral("X?Y"));
    EXPECT_FALSE(funzioni.EsistenzaInTabella(db, QStringLiteral("PROVA_LOOKUP"), QStringLiteral("CODICE"), c, 3));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|P3|");
    EXPECT_TRUE(funzioni.EsistenzaInTabella(db, QStringLiteral("PROVA_LOOKUP"), QStringLiteral("NUMERO"), sotto(QStringLiteral("7"))));
    // A text compared with a numeric column is simply a value not found. It marks the field and
    // must not surface as a database error.
    c = sotto(QStringLiteral("sette"));
    EXPECT_FALSE(funzioni.EsistenzaInTabella(db, QStringLiteral("PROVA_LOOKUP"), QStringLiteral("NUMERO"), c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|P3|");
    // A name that is not a table is an error in the rule and not in the field, so it is raised and
    // not written as a mark.
    EXPECT_THROW(funzioni.EsistenzaInTabella(db, QStringLiteral("NESSUNA]; DROP TABLE PRATICHE"), QStringLiteral("X"), c), vb::Errore);
}

TEST_F(RegoleCampo, EsistenzaInQueryLooksThroughATableOrTheRulesSelect) {
    const auto db = prove::database().handle();
    // The stored value is D'ANGELO, so the comparison disregards case and copes with the
    // apostrophe.
    EXPECT_TRUE(funzioni.EsistenzaInQuery(db, QStringLiteral("PROVA_LOOKUP"), QStringLiteral("CODICE"), QStringLiteral("text"), sotto(QStringLiteral("d'angelo"))));
    EXPECT_TRUE(funzioni.EsistenzaInQuery(db, QStringLiteral("SELECT NUMERO FROM PROVA_LOOKUP WHERE RIF = 'ROMA'"),
                                          QStringLiteral("NUMERO"), QStringLiteral("LONG"), sotto(QStringLiteral("5"))));
    // The number 9 is in the table, but under L'AQUILA. The select yields just 5 and 7, so finding
    // the value elsewhere in the table is not enough.
    xml::Node c = sotto(QStringLiteral("9"));
    EXPECT_FALSE(funzioni.EsistenzaInQuery(db, QStringLiteral("SELECT NUMERO FROM PROVA_LOOKUP WHERE RIF = 'ROMA'"),
                                           QStringLiteral("NUMERO"), QStringLiteral("LONG"), c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Valore non ammissibile.");
}

TEST_F(RegoleCampo, CoerenzaLookupHoldsTheValueToTheReferencesRows) {
    // Field 2-5-40 gives ROMA, which picks the row whose DESCRIZIONE is ROMA. Its CAP is 001, and
    // 00187 is accepted because it begins with that.
    EXPECT_TRUE(funzioni.CoerenzaLookup(QStringLiteral("TABELLA_COM"), QStringLiteral("2-5-40"), QStringLiteral("CAP"),
                                        QStringLiteral("DESCRIZIONE"), sotto(QStringLiteral("00187"))));
    xml::Node c = sotto(QStringLiteral("ROMA"));
    // The reference can also be a plain text instead of a coordinate. The row for L'AQUILA has the
    // code X*Y, so ROMA is refused, and the message shows the reference with its apostrophe
    // doubled, as it was prepared for the query.
    EXPECT_FALSE(funzioni.CoerenzaLookup(QStringLiteral("PROVA_LOOKUP"), QStringLiteral("L'AQUILA"), QStringLiteral("CODICE"),
                                         QStringLiteral("RIF"), c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Il valore non corrisponde a L''AQUILA");
    c = sotto(QStringLiteral("ROMA"));
    // Field 2-5-77 does not exist, so the reference is NULL and no row can be picked. This has a
    // message of its own, distinct from a value that disagrees with its rows.
    EXPECT_FALSE(funzioni.CoerenzaLookup(QStringLiteral("PROVA_LOOKUP"), QStringLiteral("2-5-77"), QStringLiteral("CODICE"),
                                         QStringLiteral("RIF"), c));
    EXPECT_EQ(prove::marca(c).toStdString(), "0|VE|Nessun valore corrisponde a NULL");
}

struct CasoDipendenza {
    // Either a letter for the kind of dependency or an expression that the field must satisfy
    // whenever the condition holds.
    const char* tipo;
    bool condizione;
    const char* testo;
    // The value of the tipocampo attribute, or null to leave the attribute out. With "1" a field
    // containing NO is treated as not filled in.
    const char* tipocampo;
    bool atteso;
};

// The parameter comes in through WithParamInterface because RegoleCampo already derives from Test,
// and a second Test base would be ambiguous.
class Dipendenza : public RegoleCampo, public ::testing::WithParamInterface<CasoDipendenza> {};

TEST_P(Dipendenza, TheKindAndTheConditionDecide) {
    const CasoDipendenza c = GetParam();
    xml::Node f = sotto(QString::fromUtf8(c.testo), c.tipocampo);
    // Both conditions refer to the fixed fields: the first holds on RM and ROMA, the second fails
    // because the province is not MI.
    const QString condizione = c.condizione ? QStringLiteral("2-5-20=RM&2-5-40=ROMA") : QStringLiteral("2-5-20=MI");
    EXPECT_EQ(funzioni.Dipendenza(QString::fromLatin1(c.tipo), condizione, f), c.atteso);
    // A field that passes stays unmarked, which reads as "||". One that fails lists the titles
    // used by the condition, two for the true one and one for the false.
    EXPECT_EQ(prove::marca(f).toStdString(), c.atteso ? "||" : (c.condizione ? "0|C|Provincia e Comune" : "0|C|Provincia"));
}

// O refuses an empty field while the condition holds, V refuses a filled one while it holds, and F
// refuses a filled one while it does not. A single blank satisfies O, so blank is not the same as
// empty here, whereas NO with type 1 counts as empty: it fails O and passes V. With an expression
// in place of the letter, Y is refused only when the condition is true.
INSTANTIATE_TEST_SUITE_P(
    Tipi, Dipendenza,
    ::testing::Values(CasoDipendenza{"O", true, "", nullptr, false}, CasoDipendenza{"O", true, "X", nullptr, true},
                      CasoDipendenza{"O", false, "", nullptr, true}, CasoDipendenza{"O", true, "NO", "1", false},
                      CasoDipendenza{"O", true, " ", nullptr, true}, CasoDipendenza{"V", true, "X", nullptr, false},
                      CasoDipendenza{"V", true, "NO", "1", true}, CasoDipendenza{"V", false, "X", nullptr, true},
                      CasoDipendenza{"F", false, "X", nullptr, false}, CasoDipendenza{"F", false, "", nullptr, true},
                      CasoDipendenza{"P", false, "NO", "1", true}, CasoDipendenza{"F", true, "X", nullptr, true},
                      CasoDipendenza{"2-5-90=X", true, "X", nullptr, true},
                      CasoDipendenza{"2-5-90=X", true, "Y", nullptr, false},
                      CasoDipendenza{"2-5-90=X", false, "Y", nullptr, true}));

TEST_F(RegoleCampo, DependencyMessagesAndLegalFormRules) {
    xml::Node f = sotto(QString());
    // A message given by the rule replaces the list of titles and turns the mark from C into VE.
    EXPECT_FALSE(funzioni.Dipendenza(QStringLiteral("O"), QStringLiteral("2-5-20=RM"), f, QStringLiteral("Obbligatorio")));
    EXPECT_EQ(prove::marca(f).toStdString(), "0|VE|Obbligatorio");

    auto pratica = prove::pratica(950);
    // The legal form of filing 950 is SR, which is not among SP and AA, so the empty field passes.
    EXPECT_TRUE(funzioni.DipendenzaFG(QStringLiteral("O"), QStringLiteral("SP|AA"), sotto(QString()), *pratica));
    f = sotto(QStringLiteral("X"));
    // With SR in the list the leading ! decides which content is refused: without it the filled
    // field fails, with it the filled field passes and the empty one fails.
    EXPECT_FALSE(funzioni.DipendenzaFG(QStringLiteral("O"), QStringLiteral("SR|SU"), f, *pratica));
    EXPECT_EQ(prove::marca(f).toStdString(), "0|C|");
    EXPECT_TRUE(funzioni.DipendenzaFG(QStringLiteral("O"), QStringLiteral("!SR|SU"), sotto(QStringLiteral("X")), *pratica));
    f = sotto(QString());
    EXPECT_FALSE(funzioni.DipendenzaFG(QStringLiteral("O"), QStringLiteral("!SR|SU"), f, *pratica, QStringLiteral("Serve")));
    EXPECT_EQ(prove::marca(f).toStdString(), "0|VE|Serve");

    f = sotto(QStringLiteral("X"));
    EXPECT_FALSE(funzioni.ErroreSe(QStringLiteral("2-5-20=RM"), f, QStringLiteral("Non a Roma")));
    EXPECT_EQ(prove::marca(f).toStdString(), "0|VE|Non a Roma");
    EXPECT_TRUE(funzioni.ErroreSe(QStringLiteral("2-5-20=MI"), sotto(QStringLiteral("X")), QStringLiteral("Mai")));
    // An empty condition counts as true, as it does in EvalBool, so this rule reports its error on
    // any field.
    EXPECT_FALSE(funzioni.ErroreSe(QString(), sotto(QStringLiteral("X")), QStringLiteral("Sempre")));
}

TEST_F(RegoleCampo, SharesOrQuotasDecideWhichFieldsAreRequired) {
    struct Caso {
        const char* condizione;
        // True when the capital is divided into quotas, false when it is divided into shares.
        bool quote;
        const char* testo;
        const char* marca;
    };
    // The letter before the sign tells required (O) from forbidden (V), the one after it shares
    // (A) from quotas (Q). O=A with quote false and an empty field is thus an error, while the
    // same rule with quote true does not concern the filing and leaves no mark. Unknown letters
    // such as X=Y have no effect.
    for (const Caso& c : {Caso{"O=A", false, "", "0|VE|campo Obbligatorio per capitale suddiviso in Azioni"},
                          Caso{"O=A", true, "", "||"}, Caso{"V=A", false, "1", "0|VE|campo Vietato per capitale suddiviso in Azioni"},
                          Caso{"O=Q", true, "", "0|VE|campo Obbligatorio per capitale suddiviso in Quote"},
                          Caso{"V=Q", true, "1", "0|VE|campo Vietato per capitale suddiviso in Quote"},
                          Caso{"V=Q", false, "1", "||"}, Caso{"X=Y", true, "", "||"}}) {
        xml::Node f = sotto(QString::fromLatin1(c.testo));
        funzioni.ValutaQuoteAzioni(QString::fromLatin1(c.condizione), c.quote, f);
        EXPECT_EQ(prove::marca(f).toStdString(), c.marca) << c.condizione;
    }
    QString proprio = QStringLiteral("Messaggio proprio");
    xml::Node f = sotto(QString());
    EXPECT_FALSE(funzioni.ValutaQuoteAzioni(QStringLiteral("O=A"), false, f, proprio));
    EXPECT_EQ(prove::marca(f).toStdString(), "0|VE|Messaggio proprio");
    try {
        // Without the equals sign there is no second part to read, which raises 9 (subscript out
        // of range) and does not pass as an unknown rule.
        funzioni.ValutaQuoteAzioni(QStringLiteral("OA"), false, f);
        FAIL() << "a condition without =";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

TEST_F(RegoleCampo, ConfrontoMakesTheFieldTheLeftSideOfEachTerm) {
    doc = prove::rapporto(rapportoS1(campo("10", QStringLiteral("5")) + campo("30", QStringLiteral("7")) + campo("50", QStringLiteral("9"))));
    // The field is put in front of each term: 7>=5 and 7<=9 both hold. In the next check the field
    // is 9, and 9<=7 fails although 9>=5 holds.
    EXPECT_TRUE(funzioni.Confronto(QStringLiteral(">=2-5-10&<=2-5-50"), prove::campo(doc, QStringLiteral("2-5-30"))));
    xml::Node f = prove::campo(doc, QStringLiteral("2-5-50"));
    EXPECT_FALSE(funzioni.Confronto(QStringLiteral(">=2-5-10&<=2-5-30"), f));
    // The message repeats the rule with & written as " e ", and it keeps the coordinates instead
    // of showing the values 5 and 7.
    EXPECT_EQ(prove::marca(f).toStdString(), "0|P8|: deve essere >=2-5-10 e <=2-5-30");
}

struct CasoIntervallo {
    const char* insieme;
    const char* espanso;
};

class Intervalli : public ::testing::TestWithParam<CasoIntervallo> {};

TEST_P(Intervalli, RangesAreWrittenOut) {
    // The function is static and reads only its argument, so the test needs neither a report nor a
    // database.
    EXPECT_EQ(Scripting::EspandiIntervalli(QString::fromLatin1(GetParam().insieme)).toStdString(), GetParam().espanso);
}

// Both ends of a range are included, so a-c gives abc. In Z-A the end comes before the start:
// nothing is filled in between, but the two letters themselves remain. Without a hyphen AZ is just
// two characters.
INSTANTIATE_TEST_SUITE_P(Insiemi, Intervalli,
                         ::testing::Values(CasoIntervallo{"A-Z0-9", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"},
                                           CasoIntervallo{"abc", "abc"}, CasoIntervallo{"AZ", "AZ"},
                                           CasoIntervallo{"Z-A", "ZA"}, CasoIntervallo{"a-c", "abc"},
                                           // A hyphen with nothing on one side adds nothing.
                                           CasoIntervallo{"-A", "A"}, CasoIntervallo{"A-", "A"},
                                           CasoIntervallo{"A--C", "AC"}, CasoIntervallo{"", ""}));

TEST_F(RegoleCampo, CaratteriValidiNamesTheFirstCharacterNotAdmitted) {
    EXPECT_TRUE(funzioni.CaratteriValidi(QStringLiteral("A-Z0-9"), sotto(QStringLiteral("AB12"))));
    // Both c and d are outside the set, but the mark names the first one met, reading from the
    // left.
    xml::Node f = sotto(QStringLiteral("ABc1d"));
    EXPECT_FALSE(funzioni.CaratteriValidi(QStringLiteral("A-Z0-9"), f));
    EXPECT_EQ(prove::marca(f).toStdString(), "0|P6|c");
    // The set AZ admits A and Z alone, so B is refused. The hyphens at the ends of -A-C- add
    // nothing, and the range between them still admits B.
    EXPECT_FALSE(funzioni.CaratteriValidi(QStringLiteral("AZ"), sotto(QStringLiteral("AB"))));
    EXPECT_TRUE(funzioni.CaratteriValidi(QStringLiteral("-A-C-"), sotto(QStringLiteral("ABC"))));
}

struct CasoCodice {
    const char* tipo;
    const char* codice;
    const char* marca;
};

class CodiceValido : public RegoleCampo, public ::testing::WithParamInterface<CasoCodice> {};

TEST_P(CodiceValido, ChecksTheCodeByItsKind) {
    xml::Node f = sotto(QString::fromLatin1(GetParam().codice));
    // The returned value is not looked at. The mark says more, since it also separates a wrong
    // code from one of a kind not admitted.
    funzioni.CodiceValido(QString::fromLatin1(GetParam().tipo), f);
    EXPECT_EQ(prove::marca(f).toStdString(), GetParam().marca);
}

// The kind is read without regard to case, yet the mark repeats it as the rule wrote it.
// 01234567897 is valid by its last digit: the digits in odd places give 20, the doubled ones in
// even places 23 (with 9 taken off above 9), together 43, and 7 completes the ten. With a final 0
// it fails. The kind cff takes only personal codes and cfs refuses them, each with its own text,
// and an unknown kind leaves the field unmarked.
INSTANTIATE_TEST_SUITE_P(
    Tipi, CodiceValido,
    ::testing::Values(CasoCodice{"inps", "1234567860", "||"}, CasoCodice{"INPS", "1234567861", "0|P7|INPS"},
                      CasoCodice{"cf", "01234567897", "||"}, CasoCodice{"cf", "RSSMRA80A01H501U", "||"},
                      CasoCodice{"cf", "0123456789A", "0|P7|cf"}, CasoCodice{"cf", "ABC", "0|P7|cf"},
                      CasoCodice{"cff", "RSSMRA80A01H501U", "||"},
                      CasoCodice{"cff", "01234567897", "0|VE|Inserire codice fiscale di una persona fisica."},
                      CasoCodice{"CFF", "012345678901", "0|P7|CFF"}, CasoCodice{"cff", "RSSMRA80A01H501A", "0|P7|cff"},
                      CasoCodice{"cfs", "01234567897", "||"}, CasoCodice{"cfs", "0123456789", "||"},
                      CasoCodice{"cfs", "RSSMRA80A01H501U",
                                 "0|VE|Persona Fisica o Ditta Individuale non ammissibile nel Gruppo societario."},
                      CasoCodice{"cfs", "01234567890", "0|P7|cfs"}, CasoCodice{"altro", "x", "||"}));

struct CasoFormato {
    const char* regola;
    const char* testo;
    bool atteso;
};

class Formato : public RegoleCampo, public ::testing::WithParamInterface<CasoFormato> {};

TEST_P(Formato, JudgesTheCharactersOfTheField) {
    const CasoFormato c = GetParam();
    xml::Node f = sotto(QString::fromUtf8(c.testo));
    // This name picks the function below. Any name not listed there ends in AnnoNascitaCorretto,
    // so a misspelt rule in the table would run that check instead.
    const QString r = QString::fromLatin1(c.regola);
    bool esito = false;
    if (r == QLatin1String("data"))
        esito = funzioni.CampoData(f);
    else if (r == QLatin1String("numero"))
        esito = funzioni.CampoNumerico(f);
    else if (r == QLatin1String("imf"))
        esito = funzioni.campoIMF(f);
    else if (r == QLatin1String("euid"))
        esito = funzioni.campoEUID(f);
    else
        esito = funzioni.AnnoNascitaCorretto(f);
    EXPECT_EQ(esito, c.atteso);
    // Only the kind of mark is compared here, not its text. A field that passes must not carry the
    // attribute.
    EXPECT_EQ(f.getAttribute(QStringLiteral("errore")).toStdString(), c.atteso ? "" : "VE");
}

// The rules for single characters accept an empty field, as in the first row, but the year of
// birth does not. A date may use a slash, a hyphen or a space, but no point. For the year, 1900 is
// the first one admitted, and it may stand alone or at the end of a date. The set for euid
// includes é and ü but not è.
INSTANTIATE_TEST_SUITE_P(
    Caratteri, Formato,
    ::testing::Values(CasoFormato{"numero", "", true}, CasoFormato{"numero", "000123", true}, CasoFormato{"numero", "12 3", false},
                      CasoFormato{"data", "15/03/2024", true}, CasoFormato{"data", "15-03-2024", true},
                      CasoFormato{"data", "15 03 2024", true}, CasoFormato{"data", "15.03.2024", false},
                      CasoFormato{"imf", "Via Roma, 10", true}, CasoFormato{"imf", "a|b", false}, CasoFormato{"imf", "[x]", false},
                      CasoFormato{"imf", "a\\b", false}, CasoFormato{"imf", "città", false}, CasoFormato{"euid", "Müller é", true},
                      CasoFormato{"euid", "è", false}, CasoFormato{"anno", "01/01/1899", false},
                      CasoFormato{"anno", "01/01/1900", true}, CasoFormato{"anno", "1950", true}, CasoFormato{"anno", "", false}));

TEST_F(RegoleCampo, LengthAndLineLimitsAreInclusive) {
    // Limits of 3 and 5 admit lengths 3 and 5 themselves, and the neighbours 2 and 6 show each
    // message.
    for (const auto& [testo, marca] : {std::pair{"ab", "0|VE|Questo dato prevede un numero di caratteri minimo di 3"},
                                       std::pair{"abc", "||"}, std::pair{"abcde", "||"},
                                       std::pair{"abcdef", "0|VE|Questo dato prevede un numero di caratteri massimo di 5"}}) {
        xml::Node f = sotto(QString::fromLatin1(testo));
        funzioni.LimitiLunghezza(QStringLiteral("3"), QStringLiteral("5"), f);
        EXPECT_EQ(prove::marca(f).toStdString(), marca);
    }
    // With two characters the field already falls short of the minimum, so the unusable maximum x
    // causes no error. An empty minimum, on the next line, cannot be passed over and raises one.
    EXPECT_FALSE(funzioni.LimitiLunghezza(QStringLiteral("3"), QStringLiteral("x"), sotto(QStringLiteral("ab"))));
    EXPECT_THROW(funzioni.LimitiLunghezza(QString(), QStringLiteral("5"), sotto(QStringLiteral("ab"))), vb::Errore);

    // The lines are one more than the separators: one carriage return makes two lines, which meets
    // the minimum, and three make four, which is over the maximum of 3.
    for (const auto& [testo, marca] : {std::pair{"uno", "0|VE|Questo dato prevede un numero di righe minimo di 2"},
                                       std::pair{"uno\rdue", "||"}, std::pair{"uno\rdue\rtre", "||"},
                                       std::pair{"1\r2\r3\r4", "0|VE|Questo dato prevede un numero di righe massimo di 3"}}) {
        xml::Node f = sotto(QString::fromLatin1(testo));
        // The separator is named by its character code, here 13. The form without the last
        // underscore, as in chr_10 below, is accepted too.
        funzioni.LimitiNRighe(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("chr_13_"), f);
        EXPECT_EQ(prove::marca(f).toStdString(), marca);
    }
    EXPECT_TRUE(funzioni.LimitiNRighe(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("chr_10"), sotto(QStringLiteral("a\nb"))));
    // A carriage return does not count when the separator is the line feed, so the field has a
    // single line and misses the minimum of 2.
    EXPECT_FALSE(funzioni.LimitiNRighe(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("chr_10"), sotto(QStringLiteral("a\rb"))));
    EXPECT_TRUE(funzioni.LimitiNRighe(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral(";"), sotto(QStringLiteral("a;b"))));
    // An empty field passes before the limits are converted, so even x and y raise nothing.
    EXPECT_TRUE(funzioni.LimitiNRighe(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("chr_13_"), sotto(QString())));
    // Without the underscore after chr the separator cannot be read and the rule raises an error,
    // whereas a text such as ; is taken literally.
    EXPECT_THROW(funzioni.LimitiNRighe(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("chr13"), sotto(QStringLiteral("a"))), vb::Errore);
}

}  // namespace
