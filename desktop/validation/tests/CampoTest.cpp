// One field against its rule: the control actions, the character and length
// checks, the legal-form override, the fixed overrides and the value texts.

#include "desktop/validation/tests/Prove.h"

#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"

#include <QFile>

#include <utility>

#include <gtest/gtest.h>

namespace prova {
namespace {

using Validazione::Regola;

// The tests here run one rule against one MODULO_INTS row, the one with idINTS 1. A test sets a
// column with valoreRiga, builds a rule with regola and hands it to valida, which returns the
// campo element that was written, or null.
class Campo : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        pratica(1, QStringLiteral("PROVA001"));
        modulo(1, 1, QStringLiteral("S"), 1, true, 1);
        esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS) VALUES (1)"));
    }

    // The INT S row with one column set (an SQL literal).
    void valoreRiga(const QString& colonna, const QString& letterale) {
        // The literal goes into the statement as it stands, so the caller supplies the SQL
        // quoting: 'ABC' with quotes for text, but bare True, False or NULL. Text too long for a
        // literal is bound as a parameter instead, as the memo test does.
        esegui(QStringLiteral("UPDATE MODULO_INTS SET ") + colonna + QStringLiteral(" = ") + letterale +
               QStringLiteral(" WHERE idINTS = 1"));
    }

    // The rule exists in memory and is not stored in Ctr_Detail. That is enough while a rule is
    // judged by itself; a rule that refers to other fields, panels or group members needs those
    // stored first, as Dipendente does. The default coordinates S,50,10 reappear in the expected
    // message boxes, in the log entry and in the legal-form row, so changing them breaks those
    // tests.
    Regola regola(const QString& campo, const QString& azione, long y = 50, long z = 10) {
        Regola r;
        r.CodiceControllo = QStringLiteral("C1");
        r.Coord_X = QStringLiteral("S");
        r.Coord_Y = y;
        r.Coord_Z = z;
        r.NomeCampo = campo;
        r.Tabella = QStringLiteral("MODULO_INTS");
        r.AzioneControllo = azione;
        r.Descrizione_Campo = QStringLiteral("Campo di prova");
        return r;
    }

    // Validates the rule against the INT S row; the campo written, or null.
    xml::Node valida(const Regola& r, bool& esito, bool completa = true, bool messaggi = false) {
        // The context must live until the field has been judged. Its second argument is the filing
        // under validation, whose legal form may replace the rule's action. With completa false
        // the character check is left out.
        Validazione::Contesto c(handle(), 1, completa, messaggi);
        xml::Node riquadro = nuovoRapporto().appendChild(Validazione::stato().xmlValidazione.createElement(QStringLiteral("riquadro")));
        // The row is read afresh for each call, so a valoreRiga made between two calls to valida
        // is seen by the second one.
        auto riga = db().openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS WHERE idINTS = 1"), dao::dbOpenSnapshot);
        esito = Validazione::ValidazioneCampo(handle(), r, *riga, riquadro, messaggi, 1);
        // A null node is a legitimate result: some actions pass or fail without writing an
        // element. The expectations spell that case "(nessuno)".
        return riquadro.selectSingleNode(QStringLiteral("campo"));
    }
};

// The marca text puts the outcome in one line: valido, errore and dipendenza parted by bars, then
// a digit expected for members of alternative groups, then = and the field's value. For example
// 0|P5|text|=abc is a failed field with error P5, an explanation, no group digit and the value
// abc.
struct CasoAzione {
    const char* azione;
    const char* colonna;
    const char* valore;  // SQL literal
    const char* marca;   // "(nessuno)" when nothing is written
    bool esito;
};

class AzioniControllo : public Campo, public ::testing::WithParamInterface<CasoAzione> {};

// The element and the returned verdict are checked separately because they don't follow from each
// other: without an element the verdict may be True (V on an empty field) or False (action X).
TEST_P(AzioniControllo, FieldIsJudgedAndReportedByItsAction) {
    const CasoAzione& c = GetParam();
    valoreRiga(QLatin1String(c.colonna), QLatin1String(c.valore));
    bool esito = false;
    const xml::Node campo = valida(regola(QLatin1String(c.colonna), QLatin1String(c.azione)), esito);
    EXPECT_EQ(marca(campo), QLatin1String(c.marca));
    EXPECT_EQ(esito, c.esito);
}

// An unticked flag counts as empty for O, which fails it, and for V, which passes it without an
// element; F instead writes it as NO. Blank text under F writes nothing, while D writes an element
// even for NULL. A small o works like O, and an unknown or missing action fails without an
// element.
INSTANTIATE_TEST_SUITE_P(
    Validazione, AzioniControllo,
    ::testing::Values(CasoAzione{"O", "Testo", "NULL", "0|O||=", false}, CasoAzione{"O", "Testo", "'ABC'", "1|||=ABC", true},
                      CasoAzione{"O", "Flag", "False", "0|O||=", false}, CasoAzione{"O", "Flag", "True", "1|||=SI", true},
                      CasoAzione{"o", "Testo", "'ABC'", "1|||=ABC", true}, CasoAzione{"F", "Testo", "'  '", "(nessuno)", true},
                      CasoAzione{"F", "Flag", "False", "1|||=NO", true},
                      CasoAzione{"F", "Testo", "'abc'", "0|P5|Ci sono dei caratteri non ammissibili da specifiche tecniche|=abc",
                                 false},
                      CasoAzione{"V", "Testo", "NULL", "(nessuno)", true}, CasoAzione{"V", "Flag", "False", "(nessuno)", true},
                      CasoAzione{"V", "Testo", "'ABC'", "0|V||=ABC", false}, CasoAzione{"D", "Testo", "NULL", "1|||=", true},
                      CasoAzione{"D", "Numero", "12", "1|||=12", true}, CasoAzione{"X", "Testo", "'ABC'", "(nessuno)", false},
                      CasoAzione{"", "Testo", "'ABC'", "(nessuno)", false}));

// The whole element is compared as one string, so the order of the attributes counts as well as
// their values. A field that passes carries no errore or dipendenza, and the rule's
// controlloValore is copied into controllo.
TEST_F(Campo, ElementCarriesItsAttributesInOrder) {
    valoreRiga(QStringLiteral("Testo"), QStringLiteral("'ABC'"));
    Regola r = regola(QStringLiteral("Testo"), QStringLiteral("O"));
    r.controlloValore = QStringLiteral("CampoNumerico()");
    bool esito = false;
    EXPECT_EQ(attributi(valida(r, esito)),
              QStringLiteral("campo z=10 nome=testo titolo=Campo di prova controllo=CampoNumerico() tipocampo=10 valido=1"));
}

// The element names its column in small letters, whatever the rule spells.
class NomeCampo : public Campo, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The names are read with fromUtf8 because some hold letters outside ASCII, which Latin-1 would
// break into separate characters.
TEST_P(NomeCampo, ElementNamesItsColumnInSmallLetters) {
    // CreaElementoCampo takes no document or parent, so the report has to be started before it is
    // called.
    nuovoRapporto();
    const xml::Node e = Validazione::CreaElementoCampo(regola(QString::fromUtf8(GetParam().first), QStringLiteral("O")));
    EXPECT_EQ(e.getAttribute(QStringLiteral("nome")), QString::fromUtf8(GetParam().second));
}

// The fourth pair changes a letter outside ASCII, so lowering just A to Z would fail it. The hex
// escapes end where they should because an r or the closing quote follows; a letter from a to f
// there would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Validazione, NomeCampo,
                         ::testing::Values(std::pair{"codiceFiscale", "codicefiscale"}, std::pair{"c1_10", "c1_10"},
                                           std::pair{"TESTO", "testo"}, std::pair{"\xc3\x80rea", "\xc3\xa0rea"},
                                           std::pair{"citt\xc3\xa0", "citt\xc3\xa0"}, std::pair{"", ""}));

TEST_F(Campo, UnusableActionExplainsItselfWhenMessagesAreShown) {
    valoreRiga(QStringLiteral("Testo"), QStringLiteral("'ABC'"));
    // The expected box is registered before the call that raises it, and its text must match in
    // full, coordinates included.
    boxes->answer(ui::vbOK, QStringLiteral("Errore: l'azione di controllo 'X' prevista per le coordinate (S,50,10) non è gestita"));
    // The verdict starts as True so that the False expected below can only come from the call.
    bool esito = true;
    EXPECT_TRUE(valida(regola(QStringLiteral("Testo"), QStringLiteral("X")), esito, true, true).isNull());
    EXPECT_FALSE(esito);
    boxes->answer(ui::vbOK, QStringLiteral("Errore: l'azione di controllo non è specificata per le coordinate (S,50,10)"));
    valida(regola(QStringLiteral("Testo"), QString()), esito, true, true);
}

// The same 'abc' under F fails with P5 in a complete run, as the table of actions shows; here the
// fourth argument of valida makes the run incomplete and the text passes.
TEST_F(Campo, SingleFormRunMakesNoCharacterOrLengthCheck) {
    valoreRiga(QStringLiteral("Testo"), QStringLiteral("'abc'"));
    bool esito = false;
    EXPECT_EQ(marca(valida(regola(QStringLiteral("Testo"), QStringLiteral("F")), esito, false)), QStringLiteral("1|||=abc"));
    EXPECT_TRUE(esito);
}

TEST_F(Campo, MemoLongerThan24000CharactersFailsAfterTheCharacterCheck) {
    // Capital letters pass the character check, so the text gets as far as the length check. Small
    // letters would stop at P5 and the test would not reach P10.
    const QString lungo = QString(24001, QLatin1Char('A'));
    esegui(QStringLiteral("UPDATE MODULO_INTS SET Nota = ? WHERE idINTS = 1"), {lungo});
    bool esito = true;
    xml::Node campo = valida(regola(QStringLiteral("Nota"), QStringLiteral("F")), esito);
    EXPECT_EQ(campo.getAttribute(QStringLiteral("errore")), QStringLiteral("P10"));
    EXPECT_EQ(campo.getAttribute(QStringLiteral("dipendenza")),
              QStringLiteral("Numero caratteri superiore a quelli ammissibili da specifiche tecniche"));
    EXPECT_EQ(campo.getAttribute(QStringLiteral("tipocampo")), QStringLiteral("12"));
    EXPECT_FALSE(esito);
    // This is the other side of the limit: 24000 characters pass and 24001 fail. Just the first
    // four characters of marca are compared, which leaves the long value out of the expectation.
    esegui(QStringLiteral("UPDATE MODULO_INTS SET Nota = ? WHERE idINTS = 1"), {lungo.left(24000)});
    campo = valida(regola(QStringLiteral("Nota"), QStringLiteral("F")), esito);
    EXPECT_EQ(marca(campo).left(4), QStringLiteral("1|||"));
    EXPECT_TRUE(esito);
}

struct CasoCaratteri {
    const char* testo;  // UTF-8
    bool imf;
    bool euid;
    bool ammesso;
};
class Caratteri : public Campo, public ::testing::WithParamInterface<CasoCaratteri> {};

// ControlloCaratteri reports twice, by its return value and by the valido attribute it sets on the
// element, and the two must agree.
TEST_P(Caratteri, AdmittedSetFollowsTheMarkerWords) {
    nuovoRapporto();
    xml::Node e = Validazione::stato().xmlValidazione.createElement(QStringLiteral("campo"));
    const CasoCaratteri& c = GetParam();
    EXPECT_EQ(Validazione::ControlloCaratteri(QString::fromUtf8(c.testo), e, c.imf, c.euid), c.ammesso) << c.testo;
    EXPECT_EQ(e.getAttribute(QStringLiteral("valido")), c.ammesso ? QStringLiteral("1") : QStringLiteral("0"));
}

// The flags change the admitted set in both directions. Without a flag a small a is refused and É
// passes; with imf the small a passes and É is refused; with euid both pass. The line break is
// tested without flags, where it is admitted.
INSTANTIATE_TEST_SUITE_P(Validazione, Caratteri,
                         ::testing::Values(CasoCaratteri{"a", false, false, false}, CasoCaratteri{"A", false, false, true},
                                           CasoCaratteri{"É", false, false, true}, CasoCaratteri{"RIGA\nDUE", false, false, true},
                                           CasoCaratteri{"[", false, false, false}, CasoCaratteri{"a", true, false, true},
                                           CasoCaratteri{"É", true, false, false}, CasoCaratteri{"|", true, false, false},
                                           CasoCaratteri{"a", false, true, true}, CasoCaratteri{"É", false, true, true},
                                           CasoCaratteri{"[", false, true, false}));

TEST_F(Campo, ValueTextsOfDatesAndSpecialEmpties) {
    int tipo = 0;
    Validazione::Contesto c(handle(), 1, true, false);
    // The lambda captures tipo by reference and LeggiValoreCampo overwrites it at each reading, so
    // the type has to be checked straight after the reading it belongs to.
    auto leggi = [&](const Regola& r) {
        auto riga = db().openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS WHERE idINTS = 1"), dao::dbOpenSnapshot);
        return Validazione::LeggiValoreCampo(r, *riga, false, tipo);
    };
    // Both columns get the same text, which shows that the column's type decides: DataAtto comes
    // back as 15/03/2024, Testo unchanged as 2024-03-15.
    valoreRiga(QStringLiteral("DataAtto"), QStringLiteral("'2024-03-15'"));
    valoreRiga(QStringLiteral("Testo"), QStringLiteral("'2024-03-15'"));
    EXPECT_EQ(leggi(regola(QStringLiteral("DataAtto"), QStringLiteral("F"))), QStringLiteral("15/03/2024"));
    EXPECT_EQ(tipo, 8);
    EXPECT_EQ(leggi(regola(QStringLiteral("Testo"), QStringLiteral("F"))), QStringLiteral("2024-03-15"));
    valoreRiga(QStringLiteral("Testo"), QStringLiteral("'QU'"));
    // The text QU reads as empty at S,3,40 but is returned as it is one coordinate further on, at
    // S,3,41. The exception hangs on the exact position and not on the value alone.
    EXPECT_EQ(leggi(regola(QStringLiteral("Testo"), QStringLiteral("F"), 3, 40)), QString());
    EXPECT_EQ(leggi(regola(QStringLiteral("Testo"), QStringLiteral("F"), 3, 41)), QStringLiteral("QU"));
    // At S,86,90 the texts 0 and 00 both read as empty. The A read after the loop shows that other
    // values at that position are kept.
    for (const char* zero : {"'0'", "'00'"}) {
        valoreRiga(QStringLiteral("Testo"), QLatin1String(zero));
        EXPECT_EQ(leggi(regola(QStringLiteral("Testo"), QStringLiteral("F"), 86, 90)), QString()) << zero;
    }
    valoreRiga(QStringLiteral("Testo"), QStringLiteral("'A'"));
    EXPECT_EQ(leggi(regola(QStringLiteral("Testo"), QStringLiteral("F"), 86, 90)), QStringLiteral("A"));
}

// A column that the row lacks does not stop the validation. The value is taken as empty, so action
// O fails it as it fails NULL, and an entry goes to the log.
TEST_F(Campo, UnreadableValuesAreAllLoggedAndJudgedEmpty) {
    bool esito = true;
    EXPECT_EQ(marca(valida(regola(QStringLiteral("NonEsiste"), QStringLiteral("O")), esito)), QStringLiteral("0|O||="));
    // The second field runs in a context of its own and at Coord_Y 51, so its entry can be told
    // from the first. Both must be in the file afterwards: the log is added to and not
    // overwritten.
    valida(regola(QStringLiteral("NemmenoQuesto"), QStringLiteral("O"), 51), esito);
    const QString log = QString::fromLatin1(programma->readFile(QStringLiteral("EsitiValidazione/Errori.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("coordinate: S,50,10\r Nome Campo: NonEsiste Valore: \r Tabella: MODULO_INTS#"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("coordinate: S,51,10\r Nome Campo: NemmenoQuesto"))) << "every entry stays";
    EXPECT_TRUE(log.startsWith(QLatin1Char('#')));
}

// ---- the legal-form override and the fixed overrides ----------------------------

class FormaGiuridica : public Campo {
protected:
    // Campo's set-up must come first, since valoreRiga is an UPDATE and would change nothing if
    // the row did not exist yet.
    void SetUp() override {
        Campo::SetUp();
        // The override row sits at S,50,10, the default position of regola, with one column per
        // legal form. The small v shows that the cell is turned into capitals, and the SP column
        // is left unset for the case of an empty cell. The brackets are needed because AS is an
        // SQL keyword.
        esegui(QStringLiteral("INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z, [SR], [AS], [DI]) "
                              "VALUES ('S', 50, 10, 'v', 'O', 'O')"));
        valoreRiga(QStringLiteral("Testo"), QStringLiteral("'ABC'"));
    }
    // This stores a legal form on filing 1 and returns the action in force for a rule whose own
    // action is F. A result of F therefore means that nothing was overridden. A null QString is
    // stored as SQL NULL, the case of a filing without legal form.
    QString azioneCon(const QString& forma) {
        esegui(QStringLiteral("UPDATE PRATICHE SET FormaGiuridica = ? WHERE IDPratica = 1"),
               {forma.isNull() ? vb::Variant::null() : vb::Variant(forma)});
        Validazione::Contesto c(handle(), 1, true, false);
        auto riga = db().openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS WHERE idINTS = 1"), dao::dbOpenSnapshot);
        return Validazione::LeggiAzioneControllo(regola(QStringLiteral("Testo"), QStringLiteral("F")), *riga, false);
    }
};

TEST_F(FormaGiuridica, CellOfTheFilingsLegalFormReplacesTheRuleAction) {
    EXPECT_EQ(azioneCon(QStringLiteral("SR")), QStringLiteral("V")) << "trimmed in capitals";
    EXPECT_EQ(azioneCon(QStringLiteral("AS")), QStringLiteral("O")) << "a code that is an SQL keyword";
    EXPECT_EQ(azioneCon(QString()), QStringLiteral("O")) << "no legal form: column DI";
    EXPECT_EQ(azioneCon(QStringLiteral("SP")), QStringLiteral("F")) << "an empty cell keeps the rule's action";
    EXPECT_EQ(azioneCon(QStringLiteral("ZZ")), QStringLiteral("F")) << "a code without column overrides nothing";
}

// The two filings lead to different results. The SR of filing 1 turns F into V, and V refuses the
// filled field. If the current filing 2 decided, its empty SP cell would keep F and the text ABC
// would pass.
TEST_F(FormaGiuridica, TheValidatedFilingDecidesNotTheCurrentOne) {
    pratica(2, QStringLiteral("ALTRA001"), QStringLiteral("SP"));
    globali().idPraticaCorrente = 2;
    bool esito = true;
    const xml::Node campo = valida(regola(QStringLiteral("Testo"), QStringLiteral("F")), esito);
    EXPECT_EQ(marca(campo), QStringLiteral("0|V||=ABC")) << "filing 1 is SR, the current filing 2 is SP";
}

// The column belongs to one of two tables: codiceFormaGiuridica to MODULO_S2, read when x is 4,
// and personaGiuridica to MODULO_INTS, read for S.
struct CasoFisso {
    const char* x;
    long y;
    long z;
    const char* colonna;  // column of the data row and its SQL literal
    const char* valore;
    const char* azione;
};
class AzioniFisse : public Campo, public ::testing::WithParamInterface<CasoFisso> {};

TEST_P(AzioniFisse, DataRowColumnOverridesTheAction) {
    const CasoFisso& c = GetParam();
    // A MODULO_S2 row is inserted in every case, with NULL when the case concerns the other
    // column, so that the query for x 4 finds its row.
    esegui(QStringLiteral("INSERT INTO MODULO_S2 (IDMODULO_S2, codiceFormaGiuridica) VALUES (7, ") +
           (QLatin1String(c.colonna) == QLatin1String("codiceFormaGiuridica") ? QLatin1String(c.valore) : QLatin1String("NULL")) +
           QStringLiteral(")"));
    if (QLatin1String(c.colonna) == QLatin1String("personaGiuridica")) valoreRiga(QStringLiteral("personaGiuridica"), QLatin1String(c.valore));
    Regola r = regola(QStringLiteral("Testo"), QStringLiteral("F"), c.y, c.z);
    r.Coord_X = QLatin1String(c.x);
    Validazione::Contesto contesto(handle(), 1, true, false);
    // The row handed over must match x, because the override is looked up in the data row itself
    // and not through the rule's Tabella, which stays MODULO_INTS.
    auto riga = db().openRecordset(QLatin1String(c.x) == QLatin1String("4")
                                       ? QStringLiteral("SELECT * FROM MODULO_S2 WHERE IDMODULO_S2 = 7")
                                       : QStringLiteral("SELECT * FROM MODULO_INTS WHERE idINTS = 1"),
                                   dao::dbOpenSnapshot);
    EXPECT_EQ(Validazione::LeggiAzioneControllo(r, *riga, false), QLatin1String(c.azione));
}

// The same legal form works in opposite ways at neighbouring positions: SP gives A at 4,13,200 but
// V at 4,13,250, where SR gives M. A NULL keeps the rule's F. The S cases pin the position, as
// personaGiuridica True gives V at 121 and leaves 120 alone.
INSTANTIATE_TEST_SUITE_P(
    Validazione, AzioniFisse,
    ::testing::Values(CasoFisso{"4", 13, 200, "codiceFormaGiuridica", "'SP'", "A"},
                      CasoFisso{"4", 13, 200, "codiceFormaGiuridica", "'sp'", "A"},
                      CasoFisso{"4", 13, 200, "codiceFormaGiuridica", "'SR'", "V"},
                      CasoFisso{"4", 13, 200, "codiceFormaGiuridica", "NULL", "F"},
                      CasoFisso{"4", 13, 250, "codiceFormaGiuridica", "'SR'", "M"},
                      CasoFisso{"4", 13, 250, "codiceFormaGiuridica", "'SP'", "V"},
                      CasoFisso{"S", 3, 121, "personaGiuridica", "True", "V"},
                      CasoFisso{"S", 3, 120, "personaGiuridica", "True", "F"},
                      CasoFisso{"S", 3, 121, "personaGiuridica", "NULL", "F"}));

// ---- dependent actions: C, R and the alternative groups ------------------------

class Dipendente : public Campo {
protected:
    void SetUp() override {
        Campo::SetUp();
        const QString c = QStringLiteral("C1"), x = QStringLiteral("S"), t = QStringLiteral("MODULO_INTS");
        // These are the stored rules that the dependent rules refer to: the guiding field at
        // S,50,10, panel 60 with Testo3 as its one field, and group 1 of panel 70 with Testo2,
        // Flag and Testo3. They all read the same MODULO_INTS row, so setting Testo3 fills panel
        // 60 and a group member at once.
        regole({pannello(c, x, 50, QStringLiteral("50 / PROVA")),
                elemento(c, x, 50, 10, t, QStringLiteral("Testo"), QStringLiteral("F")).conTitolo(QStringLiteral("Codice guida")),
                pannello(c, x, 60, QStringLiteral("60 / RIQUADRO COLLEGATO")),
                elemento(c, x, 60, 10, t, QStringLiteral("Testo3"), QStringLiteral("F")),
                elemento(c, x, 70, 10, t, QStringLiteral("Testo2"), QStringLiteral("A")).gruppo(1),
                elemento(c, x, 70, 20, t, QStringLiteral("Flag"), QStringLiteral("A")).gruppo(1),
                elemento(c, x, 70, 30, t, QStringLiteral("Testo3"), QStringLiteral("A")).gruppo(1)});
    }
};

TEST_F(Dipendente, ValueDependentFieldIsMandatoryWhileTheConditionHolds) {
    Regola r = regola(QStringLiteral("Testo2"), QStringLiteral("C"), 50, 20);
    // The condition points at the field S,50,10, which the stored rules map to Testo, and compares
    // it with X. With Testo x and Testo2 empty the field fails and names the title Codice guida.
    // With Testo Y an empty Testo2 is fine.
    r.AzioneC = QStringLiteral("O*S*50*10*X");
    bool esito = true;
    valoreRiga(QStringLiteral("Testo"), QStringLiteral("'x'"));
    EXPECT_EQ(marca(valida(r, esito)), QStringLiteral("0|C|Codice guida|=")) << "compared in capitals";
    EXPECT_FALSE(esito);
    valoreRiga(QStringLiteral("Testo"), QStringLiteral("'Y'"));
    EXPECT_EQ(marca(valida(r, esito)), QStringLiteral("(nessuno)"));
    EXPECT_TRUE(esito);
    // The condition still does not hold here, as Testo is Y, yet a filled field passes: this
    // action can demand a value but does not forbid one.
    valoreRiga(QStringLiteral("Testo2"), QStringLiteral("'Z'"));
    EXPECT_EQ(marca(valida(r, esito)), QStringLiteral("1|||=Z"));
}

// The dependence runs both ways. Field and panel must be both empty or both filled, and either
// mismatch gives error R with the panel's title. The four steps go through the combinations by
// setting Testo2 and then Testo3, the single field of panel 60.
TEST_F(Dipendente, PanelDependentFieldIsFilledExactlyWithThePanel) {
    Regola r = regola(QStringLiteral("Testo2"), QStringLiteral("R"), 50, 20);
    r.AzioneC = QStringLiteral("R*S*60");
    bool esito = false;
    EXPECT_EQ(marca(valida(r, esito)), QStringLiteral("(nessuno)")) << "both empty";
    EXPECT_TRUE(esito);
    valoreRiga(QStringLiteral("Testo2"), QStringLiteral("'V'"));
    EXPECT_EQ(marca(valida(r, esito)), QStringLiteral("0|R|60 / RIQUADRO COLLEGATO|=V"));
    EXPECT_FALSE(esito);
    valoreRiga(QStringLiteral("Testo3"), QStringLiteral("'P'"));
    EXPECT_EQ(marca(valida(r, esito)), QStringLiteral("1|||=V")) << "both filled";
    valoreRiga(QStringLiteral("Testo2"), QStringLiteral("NULL"));
    EXPECT_EQ(marca(valida(r, esito)), QStringLiteral("0|R|60 / RIQUADRO COLLEGATO|=")) << "a blank field, the panel filled";
}

TEST_F(Dipendente, AlternativeGroupMarksEveryMemberOfAFailedGroup) {
    // The group number must equal the one given to the stored rules, since the other members are
    // found there; z selects the member being judged.
    auto membro = [&](const QString& campo, long z) {
        Regola r = regola(campo, QStringLiteral("A"), 70, z);
        r.AzioneAlternativa = 1;
        return r;
    };
    bool esito = false;
    valoreRiga(QStringLiteral("Testo2"), QStringLiteral("'UNO'"));
    EXPECT_EQ(marca(valida(membro(QStringLiteral("Testo2"), 10), esito)), QStringLiteral("1|||1=UNO"));
    EXPECT_TRUE(esito);
    EXPECT_EQ(marca(valida(membro(QStringLiteral("Flag"), 20), esito)), QStringLiteral("(nessuno)")) << "an unticked member";
    // Ticking Flag makes two filled members where the action A admits one. From here all three
    // fail, the empty Testo3 included, although neither its value nor that of Testo2 has changed.
    valoreRiga(QStringLiteral("Flag"), QStringLiteral("True"));
    EXPECT_EQ(marca(valida(membro(QStringLiteral("Testo2"), 10), esito)), QStringLiteral("0|A||0=UNO"));
    EXPECT_FALSE(esito);
    EXPECT_EQ(marca(valida(membro(QStringLiteral("Flag"), 20), esito)), QStringLiteral("0|A||1=SI"));
    EXPECT_EQ(marca(valida(membro(QStringLiteral("Testo3"), 30), esito)), QStringLiteral("0|A||0=")) << "an empty member";
}

TEST_F(Dipendente, GroupLettersOtherThanTheThreeAreRefused) {
    // The letter is changed in the stored rules as well as in the rule passed in, so the whole
    // group carries it. Unlike the plain action O, which is accepted as a small o, a group letter
    // is not turned into capitals: a is refused with a box and the field fails.
    esegui(QStringLiteral("UPDATE Ctr_Detail SET AzioneControllo = 'a' WHERE CodiceControllo = 'C1' AND Coord_Y = 70"));
    Regola r = regola(QStringLiteral("Testo2"), QStringLiteral("a"), 70, 10);
    r.AzioneAlternativa = 1;
    boxes->answer(ui::vbOK, QStringLiteral("Errore: il tipo alternativa a non è previsto"));
    bool esito = true;
    EXPECT_EQ(marca(valida(r, esito, true, true)), QStringLiteral("0|a||0="));
    EXPECT_FALSE(esito);
}

TEST_F(Dipendente, AtMostOneAndAtLeastOne) {
    valoreRiga(QStringLiteral("Testo2"), QStringLiteral("'UNO'"));
    valoreRiga(QStringLiteral("Testo3"), QStringLiteral("'DUE'"));
    Validazione::Contesto c(handle(), 1, true, false);
    const Regola r = regola(QStringLiteral("Testo2"), QStringLiteral("A"), 70, 10);
    Regola gruppo = r;
    // Testo2 and Testo3 are filled and Flag is not, so two of the three members count. The letter
    // passed as an argument decides, not the rule's own action: AF admits at most one and fails, M
    // asks for at least one and passes, A wants exactly one and fails.
    gruppo.AzioneAlternativa = 1;
    EXPECT_FALSE(Validazione::AlternativaCorretta(handle(), gruppo, QStringLiteral("idINTS"), 1, QStringLiteral("AF"), false));
    EXPECT_TRUE(Validazione::AlternativaCorretta(handle(), gruppo, QStringLiteral("idINTS"), 1, QStringLiteral("M"), false));
    EXPECT_FALSE(Validazione::AlternativaCorretta(handle(), gruppo, QStringLiteral("idINTS"), 1, QStringLiteral("A"), false));
}

// A condition text split into groups, conditions and parts: each piece as
// splitting by its separator gives it, empty pieces included, an empty text
// without groups, an empty group without conditions, an empty condition
// without parts; the same again from the run's memory.
class Condizioni : public ::testing::TestWithParam<const char*> {};

TEST_P(Condizioni, DivisaComeLaDivisioneDelTesto) {
    const QString testo = QString::fromUtf8(GetParam());
    QStringList attesa, ottenuta;
    // Splitting an empty QString gives one empty piece, not an empty list. The three emptiness
    // tests, here and on the group and the condition below, turn that into no pieces at all.
    if (!testo.isEmpty())
        for (const QString& g : testo.split(QLatin1Char('|'))) {
            // The bracket marks the start of a group, so that an empty group still leaves a trace:
            // a||b gives a bracket, a:a, two brackets and b:b.
            attesa << QStringLiteral("[");
            if (!g.isEmpty())
                for (const QString& c : g.split(QLatin1Char('&')))
                    attesa << c + QStringLiteral(":") + (c.isEmpty() ? QStringList() : c.split(QLatin1Char('*'))).join(u'/');
        }
    // The splitting needs no database, hence the null handle. The context has to span both rounds,
    // because the second one checks the result kept from the first.
    Validazione::Contesto contesto(nullptr, 0, true, false);
    for (int volta = 0; volta < 2; ++volta) {
        ottenuta.clear();
        for (const QList<Validazione::Condizione>& gruppo : Validazione::condizioniDi(testo)) {
            ottenuta << QStringLiteral("[");
            for (const Validazione::Condizione& c : gruppo) ottenuta << c.testo + QStringLiteral(":") + c.parti.join(u'/');
        }
        EXPECT_EQ(ottenuta, attesa) << "volta " << volta;
    }
}

// The texts put empty pieces at the start, in the middle and at the end for each separator. For
// example |a&*|& makes three groups: one without conditions, one with a and a condition * of two
// empty parts, and one with two empty conditions.
INSTANTIATE_TEST_SUITE_P(Testi, Condizioni,
                         ::testing::Values("", "O*K1*2*10*NOTNULL", "O*K1*2*10*X&F*K1*3|V*K2*4*20*è", "|", "a||b", "&",
                                           "a&&b", "*", "a**b*", "|a&*|&", "O*K1*2&F*K1*3*10*1|*|x"));

}  // namespace
}  // namespace prova
