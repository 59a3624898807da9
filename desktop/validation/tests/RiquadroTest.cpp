// The walks of a panel: the in-depth validation over the form's row and the
// occurrences of its child tables (two levels, sub-panels), the emptiness
// test, and the dependency language that both read.

#include "desktop/validation/tests/Prove.h"

#include "platform/ui/MsgBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace prova {
namespace riquadro {

using Validazione::Regola;

// W is the rule set that the fixture fills and S the code of its form; the rest are the form's own
// table and its child tables. Deeds and transfers hang on the form's row through IDMODULO_INTS,
// persons on a transfer through IDTrasferimento, which makes them the second level.
const QString W = QStringLiteral("W"), S = QStringLiteral("S"), INTS = QStringLiteral("MODULO_INTS"),
              ATTI = QStringLiteral("G_ATTI"), TRASF = QStringLiteral("G_TRASFERIMENTI"),
              PERSONE = QStringLiteral("G_PERSONExTRASFERIMENTO");

// The INT S form 1 of filing 1 with the rule set W:
//   panel 10: Testo (F), then the deeds Descrizione (O) and codiceAtto (F);
//   panel 11: the transfers' Descrizione (O) and their persons' Nome (O);
//   panel 12: Testo (F), a sub-panel 20-30 (Testo2, Testo3) with a condition;
//   panel 13: Testo only.
class Riquadro : public Fixture {
protected:
    // The form's row has idINTS 1, a value written out in the insert helpers and in the updates of
    // the tests, so it cannot be changed here alone. The set W gets 15 rows, four panel rows with
    // Coord_Z 0 and eleven elements. Tests below assert that count and index into the rows in this
    // order, so a rule added here shifts them.
    void SetUp() override {
        Fixture::SetUp();
        pratica(1, QStringLiteral("PROVA001"));
        modulo(1, 1, S, 1, true, 1);
        esegui(QStringLiteral("INSERT INTO MODULO_INTS (idINTS) VALUES (1)"));
        // In panel 12 row 20 opens the sub-panel and its S*12*40 ends it at field 40: fields 30
        // and 40 lie inside, field 50 after it. The condition O*S*12*10*X requires the sub-panel
        // when field 10 of the same panel holds X.
        regole({pannello(W, S, 10, QStringLiteral("10 / ATTI")), elemento(W, S, 10, 10, INTS, QStringLiteral("Testo"), QStringLiteral("F")),
                elemento(W, S, 10, 20, ATTI, QStringLiteral("Descrizione"), QStringLiteral("O")),
                elemento(W, S, 10, 30, ATTI, QStringLiteral("codiceAtto"), QStringLiteral("F")),
                pannello(W, S, 11, QStringLiteral("11 / TRASFERIMENTI")),
                elemento(W, S, 11, 10, TRASF, QStringLiteral("Descrizione"), QStringLiteral("O")),
                elemento(W, S, 11, 20, PERSONE, QStringLiteral("Nome"), QStringLiteral("O")),
                pannello(W, S, 12, QStringLiteral("12 / SOTTORIQUADRO")),
                elemento(W, S, 12, 10, INTS, QStringLiteral("Testo"), QStringLiteral("F")),
                elemento(W, S, 12, 20, INTS, QString(), QStringLiteral("S"))
                    .conC(QStringLiteral("S*12*40"))
                    .conTitolo(QStringLiteral("Sottoriquadro di prova"))
                    .conSottoriquadro(QStringLiteral("O*S*12*10*X")),
                elemento(W, S, 12, 30, INTS, QStringLiteral("Testo2"), QStringLiteral("F")),
                elemento(W, S, 12, 40, INTS, QStringLiteral("Testo3"), QStringLiteral("F")),
                elemento(W, S, 12, 50, INTS, QStringLiteral("Numero"), QStringLiteral("F")),
                pannello(W, S, 13, QStringLiteral("13 / SEMPLICE")), elemento(W, S, 13, 10, INTS, QStringLiteral("Testo"), QStringLiteral("O"))});
    }

    // A null pointer is stored as SQL NULL, so a deed can exist without a description or code.
    // That is how the tests build a row whose required field is missing.
    void atto(long id, const char* descrizione, const char* codice = nullptr) {
        esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_INTS, Descrizione, codiceAtto) VALUES (?, 1, ?, ?)"),
               {vb::Variant(id), descrizione ? vb::Variant(QString::fromLatin1(descrizione)) : vb::Variant::null(),
                codice ? vb::Variant(QString::fromLatin1(codice)) : vb::Variant::null()});
    }
    // The description is stored as given: "" becomes an empty text, not NULL, and the emptiness
    // test counts on that difference being harmless.
    void trasferimento(long id, const char* descrizione) {
        esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, Descrizione) VALUES (?, 1, ?)"),
               {vb::Variant(id), QString::fromLatin1(descrizione)});
    }
    // The second argument is the id of the transfer, not its ordinal in the walk; a null name is
    // stored as NULL.
    void persona(long id, long trasferimento, const char* nome) {
        esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, Nome) VALUES (?, ?, ?)"),
               {vb::Variant(id), vb::Variant(trasferimento), nome ? vb::Variant(QString::fromLatin1(nome)) : vb::Variant::null()});
    }

    // The panel walked into a fresh riquadro element, which is returned.
    xml::Node cammina(long y, bool& esito, bool messaggi = false) {
        // The context lives for this one walk. A test can therefore change rows or even rules
        // between two calls and the next walk sees the change, whereas walks under one shared
        // context need dimenticaRighe first.
        Validazione::Contesto c(handle(), 1, true, messaggi);
        // The element is created by the same document that the report belongs to and is attached
        // before the walk, which then fills it with children.
        xml::Node riquadro =
            nuovoRapporto().appendChild(Validazione::stato().xmlValidazione.createElement(QStringLiteral("riquadro")));
        esito = Validazione::ValidazioneRiquadro(handle(), W, 1, y, riquadro, messaggi, nullptr);
        return riquadro;
    }
};

// The shape of the walk's elements: "campo z(valido)" and "occorrenza tipo n(valido)[...]".
QString forma(const xml::Node& n) {
    // Depth first, in document order, so the resulting text pins down the order of the elements as
    // well as their content.
    QStringList parti;
    for (const xml::Node& f : n.childNodes()) {
        if (f.nodeType() != xml::NODE_ELEMENT) continue;
        // A field is named by its coordinate z, an occurrence by its type and ordinal, and what
        // remains, such as a sub-panel, by its title.
        QString t = f.nodeName() == QLatin1String("campo")
                        ? QStringLiteral("campo ") + f.getAttribute(QStringLiteral("z"))
                        : f.nodeName() + QLatin1Char(' ') +
                              (f.nodeName() == QLatin1String("occorrenza")
                                   ? f.getAttribute(QStringLiteral("tipo")) + QLatin1Char(' ') + f.getAttribute(QStringLiteral("ordinale"))
                                   : f.getAttribute(QStringLiteral("titolo")));
        // The two attributes are written without a separator: valido 0 with errore O gives "(0O)",
        // while an element without an error gives just "(1)".
        t += QLatin1Char('(') + f.getAttribute(QStringLiteral("valido")) + f.getAttribute(QStringLiteral("errore")) + QLatin1Char(')');
        // Brackets appear only around children, so a sub-panel that was not entered differs
        // visibly from one whose fields were walked.
        const QString dentro = forma(f);
        if (!dentro.isEmpty()) t += QLatin1Char('[') + dentro + QLatin1Char(']');
        parti << t;
    }
    return parti.join(QStringLiteral(", "));
}

TEST_F(Riquadro, FieldsOfTheFormsRowAreChildrenOfThePanel) {
    esegui(QStringLiteral("UPDATE MODULO_INTS SET Testo = 'UNO' WHERE idINTS = 1"));
    // The flag starts with the opposite of the expected result, here and in most walks below, so
    // that a walk which never sets it fails the test.
    bool esito = false;
    EXPECT_EQ(forma(cammina(13, esito)), QStringLiteral("campo 10(1)"));
    EXPECT_TRUE(esito);
}

// Deed 2 has a code but no description: its required field 20 gets "0O", which fails the
// occurrence and with it the panel. Deed 3 has no code, and since field 30 is optional (F) the
// empty field leaves no element at all instead of a valid one.
TEST_F(Riquadro, EachRowOfAChildTableIsAnOccurrence) {
    esegui(QStringLiteral("UPDATE MODULO_INTS SET Testo = 'UNO' WHERE idINTS = 1"));
    atto(1, "PRIMO", "508");
    atto(2, nullptr, "520");
    atto(3, "TERZO");
    bool esito = true;
    EXPECT_EQ(forma(cammina(10, esito)),
              QStringLiteral("campo 10(1), occorrenza atto 1(1)[campo 20(1), campo 30(1)], occorrenza atto 2(0)[campo 20(0O), "
                             "campo 30(1)], occorrenza atto 3(1)[campo 20(1)]"));
    EXPECT_FALSE(esito);
}

// The required Descrizione of the deeds is asked of each existing row, so with no deeds there is
// nothing to fail and the panel passes.
TEST_F(Riquadro, ChildTableWithoutRowsWritesNoOccurrence) {
    esegui(QStringLiteral("UPDATE MODULO_INTS SET Testo = 'UNO' WHERE idINTS = 1"));
    bool esito = false;
    EXPECT_EQ(forma(cammina(10, esito)), QStringLiteral("campo 10(1)"));
    EXPECT_TRUE(esito);
}

// Person 3 is "persona 1" of the second transfer, because the ordinal restarts under each parent.
// Person 2 has no name, and that failure climbs to transfer 1, whose own description is valid, and
// on to the panel; transfer 2 stays valid.
TEST_F(Riquadro, PersonsAreNumberedWithinTheirTransferAndFailTheirTransfer) {
    trasferimento(1, "PRIMO");
    trasferimento(2, "SECONDO");
    persona(1, 1, "ANNA");
    persona(2, 1, nullptr);
    persona(3, 2, "CARLO");
    bool esito = true;
    EXPECT_EQ(forma(cammina(11, esito)),
              QStringLiteral("occorrenza trasferimento 1(0)[campo 10(1), occorrenza persona 1(1)[campo 20(1)], occorrenza persona "
                             "2(0)[campo 20(0O)]], occorrenza trasferimento 2(1)[campo 10(1), occorrenza persona 1(1)[campo 20(1)]]"));
    EXPECT_FALSE(esito);
}

TEST_F(Riquadro, SubPanelFollowsItsCondition) {
    bool esito = false;
    // Field 10 holds X, so the sub-panel is required, but Testo2 and Testo3 are both empty.
    esegui(QStringLiteral("UPDATE MODULO_INTS SET Testo = 'X' WHERE idINTS = 1"));
    EXPECT_EQ(forma(cammina(12, esito)), QStringLiteral("campo 10(1), sottoriquadro Sottoriquadro di prova(0O)"))
        << "required and empty: its fields are not validated";
    EXPECT_FALSE(esito);
    // One filled field is enough to satisfy the requirement: Testo3 stays empty and, being
    // optional, writes nothing. Field 50 comes out beside the sub-panel, not in it, because it
    // lies past the closing coordinate 40.
    esegui(QStringLiteral("UPDATE MODULO_INTS SET Testo2 = 'A', Numero = 5 WHERE idINTS = 1"));
    EXPECT_EQ(forma(cammina(12, esito)),
              QStringLiteral("campo 10(1), sottoriquadro Sottoriquadro di prova(1)[campo 30(1)], campo 50(1)"));
    EXPECT_TRUE(esito);
    // With V in place of O the same condition forbids the sub-panel while field 10 holds X. Testo2
    // is still filled, hence "0V" and no inner fields, yet field 50 after the sub-panel is
    // validated as before.
    esegui(QStringLiteral("UPDATE Ctr_Detail SET Descrizione_Sottoriquadro = 'V*S*12*10*X' WHERE CodiceControllo = 'W' AND "
                          "Coord_Y = 12 AND Coord_Z = 20"));
    EXPECT_EQ(forma(cammina(12, esito)), QStringLiteral("campo 10(1), sottoriquadro Sottoriquadro di prova(0V), campo 50(1)"));
    EXPECT_FALSE(esito);
}

// Testo is empty here, so neither half of the condition applies and the filled sub-panel is valid.
// The bar costs a notice, not the outcome: the walk goes on into field 30 and the result stays
// true.
TEST_F(Riquadro, BarInASubPanelConditionIsAdmittedWithANotice) {
    esegui(QStringLiteral("UPDATE Ctr_Detail SET Descrizione_Sottoriquadro = 'O*S*12*10*X|O*S*12*10*Y' WHERE "
                          "CodiceControllo = 'W' AND Coord_Y = 12 AND Coord_Z = 20"));
    esegui(QStringLiteral("UPDATE MODULO_INTS SET Testo2 = 'A' WHERE idINTS = 1"));
    bool esito = false;
    boxes->answer(ui::vbOK, QStringLiteral("E' stato inserito un operatore '|' non ammissibile nel controllo sottoriquadro!"));
    EXPECT_EQ(forma(cammina(12, esito, true)), QStringLiteral("sottoriquadro Sottoriquadro di prova(1)[campo 30(1)]"));
    EXPECT_TRUE(esito);
    // A run without messages tells it as well.
    boxes->answer(ui::vbOK, QStringLiteral("E' stato inserito un operatore '|' non ammissibile nel controllo sottoriquadro!"));
    EXPECT_EQ(forma(cammina(12, esito, false)), QStringLiteral("sottoriquadro Sottoriquadro di prova(1)[campo 30(1)]"));
    // Two walks, two boxes: the notice comes once per walk, with messages on or off.
    EXPECT_EQ(boxes->shown().size(), 2);
}

// Panel 99 has no rows in the rule set. The walk writes nothing under the element and turns the
// result to false, so a missing panel is not mistaken for one that passed.
TEST_F(Riquadro, PanelWithoutElementRulesCannotBeValidated) {
    bool esito = true;
    boxes->answer(ui::vbOK, QStringLiteral("Errore: non si può eseguire il controllo W sul riquadro 99"));
    EXPECT_TRUE(forma(cammina(99, esito, true)).isEmpty());
    EXPECT_FALSE(esito);
}

// ---- emptiness -------------------------------------------------------------------

TEST_F(Riquadro, EmptinessLooksThroughEveryOccurrence) {
    // The panel is named in the form of a condition, with 0 as its field coordinate, for example
    // O*S*10*0. The title starts as "(prima)" to show whether the call wrote it, and each call
    // opens its own context so that rows inserted in between are seen.
    auto vuoto = [&](long y, QString* titolo = nullptr) {
        Validazione::Contesto c(handle(), 1, true, false);
        QString t = QStringLiteral("(prima)");
        const bool v = Validazione::RiquadroVuoto(handle(), W, QStringLiteral("O*S*") + QString::number(y) + QStringLiteral("*0"),
                                                  1, t, false);
        if (titolo) *titolo = t;
        return v;
    };
    QString titolo;
    EXPECT_TRUE(vuoto(10, &titolo));
    EXPECT_EQ(titolo, QStringLiteral("10 / ATTI"));
    esegui(QStringLiteral("UPDATE MODULO_INTS SET Flag = False WHERE idINTS = 1"));
    atto(1, nullptr);
    atto(2, nullptr);
    EXPECT_TRUE(vuoto(10)) << "rows without values";
    atto(3, "TERZO");
    EXPECT_FALSE(vuoto(10)) << "the third occurrence holds data";
    EXPECT_TRUE(vuoto(11));
    // The transfer's own description is an empty text and counts as no value, so only the person
    // below it can make the panel non-empty. This proves that the search goes down to the second
    // level.
    trasferimento(1, "");
    persona(1, 1, "0");
    EXPECT_FALSE(vuoto(11)) << "the text 0 is a value, at the second level";
    // A panel without rules counts as empty and leaves the caller's title as it was, so a caller
    // must not take the title as set.
    EXPECT_TRUE(vuoto(98, &titolo)) << "no rules at all";
    EXPECT_EQ(titolo, QStringLiteral("(prima)"));
}

// The walks of one run share their cursors over the rows: each walk reads
// every row from the first, whatever an earlier one left; rows written after
// the run forgot its rows are read.
TEST_F(Riquadro, WalksOfOneRunReadEveryRowFromTheFirst) {
    atto(1, nullptr);
    atto(2, nullptr);
    atto(3, "TERZO");
    // Unlike the helper cammina, this test keeps one context open across all the calls, which is
    // what makes the walks share their rows.
    Validazione::Contesto c(handle(), 1, true, false);
    auto walk = [&] {
        xml::Node riquadro =
            nuovoRapporto().appendChild(Validazione::stato().xmlValidazione.createElement(QStringLiteral("riquadro")));
        Validazione::ValidazioneRiquadro(handle(), W, 1, 10, riquadro, false, nullptr);
        return forma(riquadro);
    };
    const QString prima = walk();
    EXPECT_TRUE(prima.contains(QStringLiteral("occorrenza atto 1")) && prima.contains(QStringLiteral("occorrenza atto 3"))) << prima.toStdString();
    QString titolo;
    // The emptiness test can end at the first value it finds, here in the last of three deeds. The
    // walk after it must still begin at deed 1 and give the same text as before.
    EXPECT_FALSE(Validazione::RiquadroVuoto(handle(), W, QStringLiteral("O*S*10*0"), 1, titolo, false)) << "stops at the third deed";
    EXPECT_EQ(walk(), prima);
    EXPECT_FALSE(Validazione::RiquadroVuoto(handle(), W, QStringLiteral("o*s*10*0"), 1, titolo, false)) << "form code in small letters";
    EXPECT_TRUE(Validazione::RiquadroVuoto(handle(), W, QStringLiteral("O*S*11*0"), 1, titolo, false));
    EXPECT_TRUE(Validazione::RiquadroVuoto(handle(), W, QStringLiteral("O*T*10*0"), 1, titolo, false)) << "no rules of that form code";
    EXPECT_EQ(walk(), prima);
    atto(4, "QUARTO");
    // The rows already read are kept for as long as the run lasts, so deed 4 is expected only
    // after this call. It has no code, hence the single field 20 in its occurrence.
    Validazione::dimenticaRighe();
    EXPECT_EQ(walk(), prima + QStringLiteral(", occorrenza atto 4(1)[campo 20(1)]"));
}

// The result is false although nothing was found: on this error the panel is reported as not
// empty, and the box is what tells the two situations apart.
TEST_F(Riquadro, EmptinessOfATableWithoutLinkColumnIsAnError) {
    regole({pannello(W, S, 14, QStringLiteral("14 / GUASTO")),
            elemento(W, S, 14, 10, QStringLiteral("RIQUADRI_X_Pratica"), QStringLiteral("dataSalvataggio"), QStringLiteral("F"))});
    QString titolo;
    Validazione::Contesto c(handle(), 1, true, true);
    boxes->answer(ui::vbOK, QStringLiteral("Errore: non è possibile selezionare dalla tabella RIQUADRI_X_Pratica"));
    EXPECT_FALSE(Validazione::RiquadroVuoto(handle(), W, QStringLiteral("O*S*14*0"), 1, titolo, true));
}

// ---- the dependency language --------------------------------------------------------

struct CasoDipendenza {
    // Conditions are written action*form*panel*field*value, or action*form*panel for a whole
    // panel. "&" joins conditions that must all hold within a group, and "|" separates groups of
    // which one is enough.
    const char* condizioni;
    const char* dati;    // SQL SET list for the INT S row
    const char* valore;  // the field's own value
    bool atteso;
    // The title of the field or panel that the failing condition points at. It can be filled even
    // when the result is true, if one group failed and another passed.
    const char* dipendenza;
};

class Dipendenze : public Riquadro, public ::testing::WithParamInterface<CasoDipendenza> {
protected:
    // These rows are the targets of the conditions. Fields carry their own titles, which the cases
    // expect back as the dependency, while panel 21 gets its title from its panel row.
    void SetUp() override {
        Riquadro::SetUp();
        regole({elemento(W, S, 20, 10, INTS, QStringLiteral("Testo"), QStringLiteral("F")).conTitolo(QStringLiteral("Codice")),
                elemento(W, S, 20, 11, INTS, QStringLiteral("Flag"), QStringLiteral("F")).conTitolo(QStringLiteral("Casella")),
                elemento(W, S, 20, 12, INTS, QStringLiteral("Testo3"), QStringLiteral("F")).conTitolo(QStringLiteral("Terzo")),
                pannello(W, S, 21, QStringLiteral("21 / COLLEGATO")), elemento(W, S, 21, 10, INTS, QStringLiteral("Testo2"), QStringLiteral("F")),
                elemento(W, S, 30, 10, TRASF, QStringLiteral("Descrizione"), QStringLiteral("F")).conTitolo(QStringLiteral("Trasferimento"))});
    }
};

TEST_P(Dipendenze, ConditionsDecideWhetherTheFieldMayHoldItsValue) {
    const CasoDipendenza& c = GetParam();
    // An empty SET list would not be valid SQL, so a case without data leaves the form's row as
    // the fixture inserted it.
    if (*c.dati) esegui(QStringLiteral("UPDATE MODULO_INTS SET ") + QLatin1String(c.dati) + QStringLiteral(" WHERE idINTS = 1"));
    Validazione::Contesto contesto(handle(), 1, true, false);
    // The rule under test is built by hand at 20/50 and is not stored in the table; only the rows
    // its conditions refer to are.
    Regola r;
    r.CodiceControllo = W;
    r.Coord_X = S;
    r.Coord_Y = 20;
    r.Coord_Z = 50;
    r.Tabella = INTS;
    r.AzioneC = QLatin1String(c.condizioni);
    QString dipendenza;
    EXPECT_EQ(Validazione::ControlloDipendenzaDaValore(r, QLatin1String(c.valore), QStringLiteral("idINTS"), 1, dipendenza, false,
                                                       1, 0),
              c.atteso);
    EXPECT_EQ(dipendenza, QLatin1String(c.dipendenza));
}

// O requires a value when the condition holds, V forbids one, and F allows one only when it holds.
// For V*S*20*10*Y|F*S*20*10*Z with Testo 'Y' and value "V", the first group forbids the value and
// the second would need Z, so both fail and the answer is false with "Codice"; with an empty value
// it is true. Values and the word TRUE are matched with case, form codes without. "boolFalse"
// counts as no value, and an unknown action such as K restricts nothing.
INSTANTIATE_TEST_SUITE_P(
    Validazione, Dipendenze,
    ::testing::Values(CasoDipendenza{"O*S*20*10*X", "Testo = 'X'", "", false, "Codice"},
                      CasoDipendenza{"O*S*20*10*X", "Testo = 'x'", "V", true, ""},
                      CasoDipendenza{"O*S*20*10*X", "Testo = 'Y'", "", true, ""},
                      CasoDipendenza{"F*S*20*10*NOTNULL", "", "V", false, "Codice"},
                      CasoDipendenza{"F*S*20*10*NOTNULL", "", "", true, ""},
                      CasoDipendenza{"F*S*20*10*NOTNULL", "Testo = 'Q'", "V", true, ""},
                      CasoDipendenza{"V*S*20*11*TRUE", "Flag = True", "V", false, "Casella"},
                      CasoDipendenza{"V*S*20*11*TRUE", "Flag = True", "boolFalse", true, ""},
                      CasoDipendenza{"V*S*20*11*true", "Flag = True", "V", true, ""},
                      CasoDipendenza{"O*S*20*12*NULL", "", "", false, "Terzo"},
                      CasoDipendenza{"V*S*20*10*Y|F*S*20*10*Z", "Testo = 'Y'", "V", false, "Codice"},
                      CasoDipendenza{"V*S*20*10*Y|F*S*20*10*Z", "Testo = 'Y'", "", true, ""},
                      CasoDipendenza{"O*S*20*10*Y&V*S*20*11*TRUE", "Testo = 'Y', Flag = True", "V", false, "Casella"},
                      CasoDipendenza{"O*S*21", "Testo2 = 'PIENO'", "", false, "21 / COLLEGATO"},
                      CasoDipendenza{"O*S*21", "", "", true, ""},
                      CasoDipendenza{"O*S*30*10*NULL", "", "", false, "Trasferimento"},
                      CasoDipendenza{"K*S*20*10*X", "Testo = 'X'", "", true, ""},
                      // Form codes without case; texts out of shape: no group, empty groups and conditions, short parts.
                      CasoDipendenza{"O*s*20*10*X", "Testo = 'X'", "", false, "Codice"},
                      CasoDipendenza{"", "Testo = 'X'", "V", false, ""},
                      CasoDipendenza{"|O*S*20*10*X", "Testo = 'X'", "", true, "Codice"},
                      CasoDipendenza{"O*S*20*10*X||", "Testo = 'X'", "", true, "Codice"},
                      CasoDipendenza{"O*S*20*10*X&", "Testo = 'X'", "", false, "Codice"},
                      CasoDipendenza{"&&O*S*20*10*X&&|F*S*20*10*NOTNULL&", "Testo = 'X'", "V", true, ""},
                      CasoDipendenza{"O*S*20*10*X*", "Testo = 'X'", "", false, "Codice"},
                      CasoDipendenza{"O*S*20*10", "Testo = 'X'", "", false, ""},
                      CasoDipendenza{"O**20*10*X&*", "Testo = 'X'", "", true, ""}));

// The rows of a form code come in the table's order whether the run read
// them with a rule set before or meets them first by code, for every code of
// the filing in one pass; a rule set read after comes back unchanged.
TEST_F(Riquadro, RowsByFormCodeMixReadAndNewRowsInTableOrder) {
    const QString V = QStringLiteral("V"), T = QStringLiteral("T");
    // A second form with code T joins the filing, so the pass by form code has two codes to serve
    // and the T row must stay out of the rows of S.
    modulo(1, 2, T, 1, false, 2);
    regole({elemento(V, S, 14, 10, INTS, QStringLiteral("Numero"), QStringLiteral("O")),
            elemento(V, T, 1, 10, INTS, QStringLiteral("Testo"), QStringLiteral("F")),
            elemento(V, S, 10, 40, INTS, QStringLiteral("Testo3"), QStringLiteral("V"))});
    Validazione::Contesto contesto(handle(), 1, true, false);
    // Loading W first makes the later pass combine rows already held with rows still to be read.
    Validazione::caricaRegole(W, S);
    ASSERT_EQ(Validazione::regoleDi(W).size(), 15u);

    const Validazione::Regole& diS = Validazione::regoleDelModulo(S);
    // The 15 rows of W plus the two V rows for S. Numero at 14/10 precedes Testo3 at 10/40 because
    // it was inserted first: coordinates play no part in this order.
    ASSERT_EQ(diS.size(), 17u);
    EXPECT_EQ(diS[0].NomeCampo, QLatin1String("10 / ATTI"));
    EXPECT_EQ(diS[15].CodiceControllo + diS[15].NomeCampo, QLatin1String("VNumero"));
    EXPECT_EQ(diS[16].CodiceControllo + diS[16].NomeCampo + diS[16].AzioneControllo, QLatin1String("VTesto3V"));
    // The lookup takes a form code and coordinates but no rule set, so it finds this row of V as
    // readily as one of W, and gives null where no rule has those coordinates.
    const Regola* trovata = Validazione::regolaCoordinata(S, 10, 40);
    ASSERT_NE(trovata, nullptr);
    EXPECT_EQ(trovata->NomeCampo, QLatin1String("Testo3"));
    EXPECT_EQ(Validazione::regolaCoordinata(S, 12, 40)->NomeCampo, QLatin1String("Testo3"));
    EXPECT_EQ(Validazione::regolaCoordinata(S, 99, 10), nullptr);

    const Validazione::Regole& diT = Validazione::regoleDelModulo(T);
    ASSERT_EQ(diT.size(), 1u);
    EXPECT_EQ(diT[0].NomeCampo, QLatin1String("Testo"));
    const Validazione::Regole& diV = Validazione::regoleDi(V);
    ASSERT_EQ(diV.size(), 3u);
    // In the order of the rule set's index (code, then form code).
    EXPECT_EQ(diV[0].Coord_X + diV[0].NomeCampo + diV[1].NomeCampo + diV[2].NomeCampo, QLatin1String("TTestoNumeroTesto3"));
}

// The pass by form code leaves out the rule sets read whole and takes their
// rows from the run: a row of the set spelled in small letters is one of
// them (once), a row without rule set is read from the table.
TEST_F(Riquadro, RowsByFormCodeAfterARuleSetKeepRowsWithoutSetAndSetsInAnyCase) {
    // One row has its rule set code in small letters, the other has no rule set and a form code in
    // small letters. Both must be found under S.
    esegui(QStringLiteral("INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_Z, Tabella, nomeCampo, AzioneControllo) "
                          "VALUES ('w', 'S', 14, 10, 'MODULO_INTS', 'Minuscolo', 'F'), (NULL, 's', 14, 20, 'MODULO_INTS', 'Senza', 'O')"));
    Validazione::Contesto contesto(handle(), 1, true, false);
    Validazione::caricaRegole(W, S);
    // The 15 rows of the fixture and the 'w' row; the row without a rule set joins only in the
    // list by form code, which makes 17 there.
    ASSERT_EQ(Validazione::regoleDi(W).size(), 16u);
    const Validazione::Regole& diS = Validazione::regoleDelModulo(S);
    ASSERT_EQ(diS.size(), 17u);
    EXPECT_EQ(diS[15].CodiceControllo + diS[15].NomeCampo, QLatin1String("wMinuscolo"));
    EXPECT_EQ(diS[16].NomeCampo + diS[16].AzioneControllo, QLatin1String("SenzaO"));
    // The addresses are compared, not the contents: both lists must lead to the same held rule,
    // not to two equal copies.
    EXPECT_EQ(&diS[15], &Validazione::regoleDi(W)[15]);
    EXPECT_EQ(Validazione::regolaCoordinata(S, 14, 20)->NomeCampo, QLatin1String("Senza"));
}

// Rows whose rowids lie far beyond the others are held once like the rest: a
// rule set read after the pass by form code takes the row the pass read.
TEST_F(Riquadro, RowsWithFarRowidsAreHeldOnce) {
    // Lontano belongs to form S, which the filing contains, and Altrove to Q, which it does not.
    // The first can thus be read by the pass over the filing's codes, the second only with the
    // rule set W.
    esegui(QStringLiteral("INSERT INTO Ctr_Detail (rowid, CodiceControllo, Coord_X, Coord_Y, Coord_Z, Tabella, nomeCampo, "
                          "AzioneControllo) VALUES (5000000, 'W', 'S', 14, 30, 'MODULO_INTS', 'Lontano', 'F'), "
                          "(5000001, 'W', 'Q', 14, 40, 'MODULO_INTS', 'Altrove', 'F')"));
    Validazione::Contesto contesto(handle(), 1, true, false);
    // No rule set has been loaded yet, so this lookup is what starts the pass by form code.
    const Regola* lontana = Validazione::regolaCoordinata(S, 14, 30);
    ASSERT_NE(lontana, nullptr);
    EXPECT_EQ(lontana->NomeCampo, QLatin1String("Lontano"));
    const Validazione::Regole& diW = Validazione::regoleDi(W);
    ASSERT_EQ(diW.size(), 17u);
    // Counting by address shows that the pointer obtained before the set was read still refers to
    // the row in the list, and that the row appears there once.
    const auto stessa = std::count_if(diW.begin(), diW.end(), [&](const Regola& r) { return &r == lontana; });
    EXPECT_EQ(stessa, 1);
    EXPECT_EQ(std::count_if(diW.begin(), diW.end(), [](const Regola& r) { return r.NomeCampo == QLatin1String("Altrove"); }), 1);
}

// A rule set read after the pass by form code: whole from the rows held when
// the pass read all of them, else with the rows of codes outside the filing
// read from the table; in the table's order either way.
TEST_F(Riquadro, RuleSetAfterThePassByFormCodeComesWholeInTableOrder) {
    const QString V = QStringLiteral("V"), U = QStringLiteral("U"), T = QStringLiteral("T");
    modulo(1, 2, T, 1, false, 2);
    // The rows of V and U are interleaved on purpose, so that table order differs from grouping by
    // code. V has rows only for S and T, both in the filing, while U also has one for Z, which is
    // outside it.
    regole({elemento(V, T, 1, 20, INTS, QStringLiteral("Secondo"), QStringLiteral("F")),
            elemento(U, S, 14, 10, INTS, QStringLiteral("Numero"), QStringLiteral("O")),
            elemento(V, S, 14, 10, INTS, QStringLiteral("Terzo"), QStringLiteral("F")),
            elemento(U, QStringLiteral("Z"), 1, 10, INTS, QStringLiteral("Fuori"), QStringLiteral("F")),
            elemento(V, T, 1, 10, INTS, QStringLiteral("Quarto"), QStringLiteral("F"))});
    Validazione::Contesto contesto(handle(), 1, true, false);
    // Asking for T starts the pass for the whole filing, S included; T itself has Secondo and
    // Quarto.
    ASSERT_EQ(Validazione::regoleDelModulo(T).size(), 2u);
    // (a set asked with a code already asked for would come by its index)
    Validazione::caricaRegole(V, S);
    Validazione::caricaRegole(U, QStringLiteral("Z"));
    auto nomi = [](const Validazione::Regole& regole) {
        QStringList n;
        for (const Regola& r : regole) n << r.NomeCampo;
        return n.join(QLatin1Char(' '));
    };
    EXPECT_EQ(nomi(Validazione::regoleDi(V)), QStringLiteral("Secondo Terzo Quarto"));
    // Numero was already held from the pass and Fuori has to come from the table, yet the two
    // appear in table order.
    EXPECT_EQ(nomi(Validazione::regoleDi(U)), QStringLiteral("Numero Fuori"));
    EXPECT_EQ(&Validazione::regoleDi(V)[0], &Validazione::regoleDelModulo(T)[0]);
}

// A rule set read first by itself comes in the order of its index (field,
// then panel), its panel titles first.
TEST_F(Riquadro, RuleSetReadFirstComesInIndexOrder) {
    // Nothing is loaded before regoleDi, so the set is read on its own. Insertion order would
    // begin 10/0 10/10 10/20, but the index sorts by field first: the four rows with field 0 come
    // ahead, then 10/10 opens the rows with field 10.
    Validazione::Contesto contesto(handle(), 1, true, false);
    const Validazione::Regole& diW = Validazione::regoleDi(W);
    ASSERT_EQ(diW.size(), 15u);
    QStringList coordinate;
    for (size_t i = 0; i < 5; ++i) coordinate << QStringLiteral("%1/%2").arg(diW[i].Coord_Y).arg(diW[i].Coord_Z);
    EXPECT_EQ(coordinate.join(QLatin1Char(' ')), QStringLiteral("10/0 11/0 12/0 13/0 10/10"));
}

}  // namespace
}  // namespace prova
