// The table by which the validation engine calls the rule functions.

#include "automation/model/MessaggiLibreria.h"
#include "automation/model/OggettiVariant.h"
#include "platform/com/Registro.h"
#include "automation/rules/FunzioniControllo.h"
#include "platform/ui/MsgBox.h"
#include "automation/tests/support/ProveModello.h"
#include "platform/vb/Errore.h"

#include <gtest/gtest.h>

using namespace newZelvoDll3;
namespace fc = newZelvoDll3::funzioniControllo;

namespace {

// The count, the absence of duplicates and the presence of each listed name together prove that
// the table holds exactly these names. A new rule function therefore needs both the number and the
// list changed.
TEST(FunzioniControllo, TheTableHoldsTheThirtyThreeNamesOfTheExpressions) {
    QStringList nomi;
    for (const auto& f : fc::tabella()) nomi.append(f.nome);
    EXPECT_EQ(nomi.size(), 33);
    // removeDuplicates returns how many entries it took out, so 0 means that the names were all
    // different.
    EXPECT_EQ(nomi.removeDuplicates(), 0);
    for (const char* n : {"RangeValidoOccorrenze", "ValutaQuoteAzioni", "AnnoNascitaCorretto", "CampoIMF", "CampoEUID",
                          "CampoData", "CampoNumerico", "EsistenzaInQuery", "EsistenzaInTabella", "CaratteriValidi",
                          "CodiceValido", "Confronto", "SingoloValoreSe", "EsisteAlmenoUnoSe", "Dipendenza", "DipendenzaFG",
                          "FermaSe", "SedeCompetenzaValida", "CodiceValidoSE", "ConfrontaCFRecCoda", "CodiceValidoXModBase",
                          "ControlloP19", "LimitiLunghezza", "LimitiNRighe", "CoerenzaLookup", "RangeCodiciValidi",
                          "Vavavuzidadevev", "ErroreSe", "SeCittadinoUE", "ControlloVE28", "ValutaTipoDichiarazione",
                          "ValutaCapitaleSociale", "ValutaCapitaleSocialeRiq"})
        EXPECT_TRUE(nomi.contains(QString::fromLatin1(n))) << n;
    // The look-up in this table respects case and answers a miss with a null pointer. The calls by
    // name further down are more lenient and accept evalbool for EvalBool.
    EXPECT_EQ(fc::cerca(QStringLiteral("campodata")), nullptr);
    EXPECT_TRUE(fc::cerca(QStringLiteral("CampoData"))->dopoControlloDate);
    // The column piega is checked for two rows whose results are folded in a way of their own: one
    // returns an outcome object, the other a condition that can stop the sequence.
    EXPECT_EQ(fc::cerca(QStringLiteral("Vavavuzidadevev"))->piega, fc::Piega::AndEsito);
    EXPECT_EQ(fc::cerca(QStringLiteral("FermaSe"))->piega, fc::Piega::FermaSe);
    // The kind is derived from the name alone: ContrVE29 leads to a check class, Verifica_diap_1
    // to the DIA component and ErroreSe to a function of the library.
    EXPECT_EQ(fc::tipoDi(QStringLiteral("ContrVE29")), fc::Tipo::ClasseControllo);
    EXPECT_EQ(fc::tipoDi(QStringLiteral("Verifica_diap_1")), fc::Tipo::DIAP);
    EXPECT_EQ(fc::tipoDi(QStringLiteral("ErroreSe")), fc::Tipo::Integrata);
    // The identifier is the name in the expression with "NewZelvoDll3.cls" in front, and it has to
    // match a class known to the registry.
    EXPECT_EQ(fc::identificativoClasse(QStringLiteral("ContrVE29")).toStdString(), "NewZelvoDll3.clsContrVE29");
}

class Chiamate : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The row is inserted without PartitaIVA_CF, which the first test needs: it first expects
        // ConfrontaCFRecCoda to be skipped and then fills the column in.
        prove::database().run(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (970, 'FC', 20)"));
    }
    void SetUp() override {
        funzioni.setDatabaseValidazione(prove::database().handle());
        funzioni.setPratica(pratica);
        // Field 2-5-30 becomes 12a, three characters that are not a number, so that CampoNumerico
        // fails on it while a length limit from 1 to 10 passes. The second form, A, exists so that
        // a condition can refer outside the form of the field.
        rapporto = prove::rapporto(QStringLiteral(
            "<pratica><modulo codice=\"2\" id=\"1\"><riquadro y=\"5\"><campo z=\"20\">RM</campo><campo z=\"30\">%1</campo>"
            "</riquadro></modulo><modulo codice=\"A\"><riquadro y=\"1\"><campo z=\"10\">X</campo></riquadro></modulo></pratica>")
                                      .arg(QStringLiteral("12a")));
    }
    // Builds the call for one field of the current report. The flag completa tells a full
    // validation from a partial one, and the last flag stays false throughout these tests.
    fc::Chiamata chiamata(const QString& coordinata, bool completa) {
        return fc::Chiamata{funzioni, pratica, prove::database().handle(), rapporto, prove::campo(rapporto, coordinata), completa, false};
    }
    // Initialised when the fixture object is built, which is after SetUpTestSuite has run, so row
    // 970 is already there.
    std::shared_ptr<Pratica> pratica = prove::pratica(970, QStringLiteral("2"));
    Scripting funzioni;
    xml::Document rapporto;
};

TEST_F(Chiamate, EachRowRunsOnlyWhenItsConditionHolds) {
    struct Caso {
        const char* nome;
        QStringList argomenti;
        bool completa;
        bool esegue;
    };
    // The rows set full against partial validation. Confronto waits for the full one, but
    // SingoloValoreSe runs in a partial one when its second argument is True. Dipendenza runs in a
    // partial one as long as its condition stays within form 2, and the added term A-1-10=X, on
    // another form, makes it wait. Vavavuzidadevev without arguments is skipped even in a full
    // one.
    for (const Caso& k : {Caso{"CampoNumerico", {}, false, true}, Caso{"Confronto", {QStringLiteral(">1")}, false, false},
                          Caso{"Confronto", {QStringLiteral(">1")}, true, true},
                          Caso{"SingoloValoreSe", {QString()}, false, false},
                          Caso{"SingoloValoreSe", {QString(), QStringLiteral("True")}, false, true},
                          Caso{"Dipendenza", {QStringLiteral("O"), QStringLiteral("2-5-20=RM")}, false, true},
                          Caso{"Dipendenza", {QStringLiteral("O"), QStringLiteral("2-5-20=RM&A-1-10=X")}, false, false},
                          Caso{"Dipendenza", {QStringLiteral("O"), QStringLiteral("2-5-20=RM&A-1-10=X")}, true, true},
                          Caso{"Vavavuzidadevev", {}, true, false}, Caso{"ConfrontaCFRecCoda", {}, true, false},
                          Caso{"ControlloVE28", {}, false, true}}) {
        fc::Chiamata c = chiamata(QStringLiteral("2-5-30"), k.completa);
        EXPECT_EQ(fc::daEseguire(*fc::cerca(QString::fromLatin1(k.nome)), c, k.argomenti), k.esegue) << k.nome;
    }
    // The filing object was built before this update and is not built again, yet the condition
    // must see the new code.
    prove::database().run(QStringLiteral("UPDATE PRATICHE SET PartitaIVA_CF = '01234567897' WHERE IDPratica = 970"));
    fc::Chiamata conCodice = chiamata(QStringLiteral("2-5-30"), true);
    EXPECT_TRUE(fc::daEseguire(*fc::cerca(QStringLiteral("ConfrontaCFRecCoda")), conCodice, {}));
    fc::Chiamata vuoto = chiamata(QStringLiteral("A-1-10"), true);
    // Blanks count as an empty field. CampoNumerico has nothing to judge and is skipped, while
    // RangeValidoOccorrenze must still run, since it does not depend on the field having a text.
    vuoto.nodo.setText(QStringLiteral("  "));
    EXPECT_FALSE(fc::daEseguire(*fc::cerca(QStringLiteral("CampoNumerico")), vuoto, {}));
    EXPECT_TRUE(fc::daEseguire(*fc::cerca(QStringLiteral("RangeValidoOccorrenze")), vuoto, {}));
}

TEST_F(Chiamate, TheRowsConvertTheArgumentsAndCallTheRuleFunction) {
    fc::Chiamata c = chiamata(QStringLiteral("2-5-30"), true);
    // The row returns the rule's result as condizione, and the rule also marks the node itself,
    // which the next line reads back.
    EXPECT_FALSE(fc::cerca(QStringLiteral("CampoNumerico"))->esegui(c, {}).condizione);
    EXPECT_EQ(prove::marca(c.nodo).toStdString(), "0|VE|CampoNumerico: Ci sono caratteri non ammissibili per un campo numerico.");
    EXPECT_TRUE(fc::cerca(QStringLiteral("LimitiLunghezza"))->esegui(c, {QStringLiteral("1"), QStringLiteral("10")}).condizione);
    // For FermaSe a true result means that its condition holds, here because field 2-5-20 is RM.
    // It does not say that the field is correct.
    EXPECT_TRUE(fc::cerca(QStringLiteral("FermaSe"))->esegui(c, {QStringLiteral("2-5-20=RM")}).condizione);
    EXPECT_TRUE(fc::cerca(QStringLiteral("RangeValidoOccorrenze"))
                    ->esegui(c, {QString(), QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("0")})
                    .condizione);
    const fc::Risultato indirizzo = fc::cerca(QStringLiteral("Vavavuzidadevev"))
                                        ->esegui(c, {QStringLiteral("=I"), QString(), QString(), QString(), QString(), QString(), QString()});
    // This row answers with an outcome object instead of a condition. The ASSERT keeps the next
    // line from reading through an empty pointer.
    ASSERT_TRUE(indirizzo.esito);
    EXPECT_EQ(indirizzo.esito->Esito(), ERRORI);
    // Gives the Visual Basic error number of a call, or 0 if none was raised. Other exceptions are
    // not caught and fail the test.
    auto errore = [&](const char* nome, const QStringList& a) {
        try {
            fc::cerca(QString::fromLatin1(nome))->esegui(c, a);
        } catch (const vb::Errore& e) {
            return e.number();
        }
        return 0L;
    };
    // Three arguments where the row reads four raise 9 (subscript out of range), and ErroreSe
    // raises it likewise with its message left out. In the middle case the count is right but x is
    // no number, so the conversion raises 13 (type mismatch).
    EXPECT_EQ(errore("RangeValidoOccorrenze", {QStringLiteral("c"), QStringLiteral("10"), QStringLiteral("1")}), 9);
    EXPECT_EQ(errore("RangeValidoOccorrenze", {QStringLiteral("c"), QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("5")}), 13);
    EXPECT_EQ(errore("ErroreSe", {QStringLiteral("2-5-20=RM")}), 9);
}

}  // namespace

namespace {

// This test program has no window system, as an automation call from a
// program without windows: the library's boxes answer at once.
TEST(SenzaFinestre, TheLibrarysBoxesTakeTheirDefaultAnswerWithoutWaiting) {
    EXPECT_FALSE(newZelvoDll3::conFinestre());
    // vbDefaultButton2 makes the second button of Yes/No the default, so the answer without
    // windows is No. With the first button as default the same question would be answered Yes, so
    // the flag decides what an unattended call does.
    EXPECT_EQ(newZelvoDll3::msgBoxLibreria(QStringLiteral("Domanda"), ui::vbYesNo | ui::vbDefaultButton2), ui::vbNo);
    Modello m;
    // The constructor has to return here instead of waiting for a user, and it leaves the "?" in
    // Id as it was given.
    m.Ctor(prove::database().handle(), QStringLiteral("?"));
    EXPECT_EQ(m.Id.toStdString(), "?");
}

}  // namespace

namespace {

TEST(ScriptingPerNome, TheRuleFunctionsAnswerByNameWithTheReportInVariants) {
    auto s = com::createObject(QStringLiteral("NewZelvoDll3.Scripting"));
    ASSERT_TRUE(s);
    s->set(QStringLiteral("DatabaseValidazione"), vb::Variant(std::static_pointer_cast<vb::Object>(prove::database().handle())));
    s->set(QStringLiteral("Pratica"), vb::Variant(std::static_pointer_cast<vb::Object>(prove::pratica(0, QStringLiteral("2")))));
    xml::Document r = prove::rapporto(QStringLiteral("<pratica><modulo codice=\"2\"><riquadro y=\"5\"><campo z=\"20\" titolo=\"Provincia\">RM</campo>"
                                                     "<campo z=\"30\" titolo=\"CAP\">00x87</campo></riquadro></modulo></pratica>"));
    // The arguments are a named list because EvalBool writes the description into the third one,
    // which starts out empty and is read after the call.
    com::Args a{vb::Variant(QStringLiteral("2-5-20=RM")), variantNodo(prove::campo(r, QStringLiteral("2-5-30"))), vb::Variant()};
    EXPECT_TRUE(s->call(QStringLiteral("evalbool"), a).toBool());
    EXPECT_EQ(a[2].toText().toStdString(), "Provincia");
    // The Variant wraps the node of the report and not a copy: the mark set by this call is found
    // when the next line looks the field up again in r.
    EXPECT_FALSE(s->call(QStringLiteral("CampoNumerico"), {variantNodo(prove::campo(r, QStringLiteral("2-5-30")))}).toBool());
    EXPECT_EQ(prove::campo(r, QStringLiteral("2-5-30")).getAttribute(QStringLiteral("errore")).toStdString(), "VE");
    // The field is the eighth argument, after the seven texts of the rule. The result is an object
    // inside a Variant and has to be taken out as its own class, which gives an empty pointer if
    // the class is another.
    const auto esito = s->call(QStringLiteral("Vavavuzidadevev"),
                               {vb::Variant(QStringLiteral("=I")), vb::Variant(), vb::Variant(), vb::Variant(), vb::Variant(),
                                vb::Variant(), vb::Variant(), variantNodo(prove::campo(r, QStringLiteral("2-5-20")))})
                           .as<EsitoValidazione>();
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), ERRORI);
}

}  // namespace
