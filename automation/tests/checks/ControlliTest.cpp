// The check classes on reports that show their finding and on reports that pass.

#include "automation/checks/ClasseControllo.h"
#include "automation/model/OggettiVariant.h"
#include "automation/rules/Messaggi.h"
#include "automation/tests/support/ProveModello.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <gtest/gtest.h>

using namespace newZelvoDll3;

namespace {

// Runs a check on the report and returns its outcome.
template <class C>
bool esegui(xml::Document rapporto, const std::shared_ptr<Pratica>& pratica, xml::Node campo = {}, bool completa = true,
            const QStringList& parametri = {}) {
    // A new check object per call keeps one run's outcome apart from the next. Runs on the same
    // report still share its tree, so marks and avvisi from an earlier run stay visible.
    C controllo;
    // Init performs the whole check, so Esito has to be read after it. The report is passed by
    // value, yet the tests read the findings through their own variable afterwards: copies of
    // xml::Document refer to one tree. With the defaults the check gets an empty field node and
    // completa true.
    controllo.Init(pratica, prove::database().handle(), rapporto, parametri, campo, completa);
    return controllo.Esito();
}

// The avviso elements of the report as "code: text" lines.
std::string avvisi(const xml::Document& r) {
    std::string s;
    // Findings are read directly under pratica, so marks set on a field, panel or module do not
    // show up here. A report without avvisi gives an empty string.
    for (const xml::Node& a : r.selectNodes(QStringLiteral("pratica/avviso")))
        s += (a.getAttribute(QStringLiteral("codice_errore")) + QStringLiteral(": ") +
              a.getAttribute(QStringLiteral("descrizione_errore")) + QLatin1Char('\n'))
                 .toStdString();
    return s;
}

// The expected wording is looked up by message identifier, so the tests using it do not spell out
// the text stored in the database.
std::string testo(const char* id) { return messaggioVE(prove::database().handle(), QString::fromLatin1(id)).toStdString(); }

// One call builds one module with code 5. Two calls joined together therefore stand for two
// separate local units in the same report.
QString ul(const QString& riquadri) { return QStringLiteral("<modulo codice=\"5\">") + riquadri + QStringLiteral("</modulo>"); }
// Both values go into a single arg call, which replaces the placeholders in one pass. A percent
// sign with a digit inside campi is therefore left as it is.
QString riquadro(const char* y, const QString& campi) {
    return QStringLiteral("<riquadro y=\"%1\">%2</riquadro>").arg(QString::fromLatin1(y), campi);
}
// The text is inserted without escaping, so t must already be valid XML content: a bare ampersand
// or less-than sign would break the report.
QString campo(const char* z, const char* t) {
    return QStringLiteral("<campo z=\"%1\">%2</campo>").arg(QString::fromLatin1(z), QString::fromUtf8(t));
}
// Puts the modules directly under pratica, where the paths used by avvisi and the tests expect
// them.
xml::Document rapporto(const QString& moduli) { return prove::rapporto(QStringLiteral("<pratica>") + moduli + QStringLiteral("</pratica>")); }

class Controlli : public ::testing::Test {
protected:
    // The initializer runs again for every test, because gtest constructs a new fixture object for
    // each one. Tests that set the base module or add a constraint do so after this point.
    std::shared_ptr<Pratica> pratica = prove::pratica(0, QStringLiteral("2"));
};

TEST_F(Controlli, DM1AllowsOneOperatingSeatAmongTheLocalUnits) {
    // The second unit carries "so" in lower case in panel 12, and the report still passes with the
    // single "SO" of panel 7.
    auto uno = rapporto(ul(riquadro("7", campo("10", "SO"))) + ul(riquadro("12", campo("20", "so"))));
    EXPECT_TRUE(esegui<ClsContrDM1>(uno, pratica));
    EXPECT_EQ(avvisi(uno), "");
    // The second "SO" sits inside an occorrenza of another module, so the count has to span
    // modules and reach nested fields: 1 + 1 = 2 is refused with a single avviso.
    auto due = rapporto(ul(riquadro("7", campo("10", "SO"))) + ul(riquadro("12", QStringLiteral("<occorrenza>") + campo("40", "SO") +
                                                                           QStringLiteral("</occorrenza>"))));
    EXPECT_FALSE(esegui<ClsContrDM1>(due, pratica));
    EXPECT_EQ(avvisi(due), "ERR-05: " + testo("DM1") + "\n");
}

TEST_F(Controlli, DM2WantsAPlaceOfActivityWhenTheFieldHoldsAValue) {
    const QString dm = QStringLiteral("<modulo codice=\"4\">") + riquadro("30", campo("10", "1234567860")) + QStringLiteral("</modulo>");
    auto r = rapporto(dm + ul(riquadro("7", campo("10", "SO")) + riquadro("5", campo("20", "RM"))));
    // The key reads module-panel-field, so 4-30-10 is field 10 of panel 30 in module 4. The node
    // points into r, which is why the mark can be read from it after the run.
    xml::Node f = prove::campo(r, QStringLiteral("4-30-10"));
    pratica->setModBase(QStringLiteral("4"));
    // With completa false and no field the check passes on the very report that fails in the next
    // step.
    EXPECT_TRUE(esegui<ClsContrDM2>(r, pratica, {}, false));
    EXPECT_FALSE(esegui<ClsContrDM2>(r, pratica, f));
    // This finding is written on the field itself as "0|VE|text", and the report gets no avviso.
    EXPECT_EQ(prove::marca(f).toStdString(), "0|VE|" + testo("DM2"));
    EXPECT_EQ(avvisi(r), "");
    // With a constraint the UL marks count, when the report holds a UL panel 5.
    pratica->Vincoli()->Add(QStringLiteral("sede operativa da indicare in UL allegato"), QStringLiteral("soneqsl"));
    // Same report and same field as the failing run above. The constraint just added to the filing
    // is what turns the outcome to True.
    EXPECT_TRUE(esegui<ClsContrDM2>(r, pratica, prove::campo(r, QStringLiteral("4-30-10"))));
    // Without panel 5 the "SO" mark of panel 7 is not enough, even though the constraint is still
    // on the filing.
    auto senza5 = rapporto(dm + ul(riquadro("7", campo("10", "SO"))));
    EXPECT_FALSE(esegui<ClsContrDM2>(senza5, pratica, prove::campo(senza5, QStringLiteral("4-30-10"))));
    // Panel 25 in the local unit is accepted here too, together with an "SO" in panel 12, field
    // 30.
    auto con25 = rapporto(dm + ul(riquadro("12", campo("30", "SO")) + riquadro("25", campo("10", "x"))));
    EXPECT_TRUE(esegui<ClsContrDM2>(con25, pratica, prove::campo(con25, QStringLiteral("4-30-10"))));
    // No local unit at all: the address in panel 25, field 20 of module 4 satisfies the check, on
    // a filing to which this test adds no constraint.
    auto s2 = rapporto(dm + QStringLiteral("<modulo codice=\"4\">") + riquadro("25", campo("20", "VIA ROMA")) + QStringLiteral("</modulo>"));
    EXPECT_TRUE(esegui<ClsContrDM2>(s2, prove::pratica(0, QStringLiteral("4")), prove::campo(s2, QStringLiteral("4-30-10"))));
    // An empty field passes although the report names no place of activity, so the check applies
    // once the field holds a value.
    auto vuoto = rapporto(QStringLiteral("<modulo codice=\"4\">") + riquadro("30", campo("10", "")) + QStringLiteral("</modulo>"));
    EXPECT_TRUE(esegui<ClsContrDM2>(vuoto, prove::pratica(0, QStringLiteral("4")), prove::campo(vuoto, QStringLiteral("4-30-10"))));

    auto r1 = rapporto(QStringLiteral("<modulo codice=\"R\">") + riquadro("30", campo("10", "X")) + QStringLiteral("</modulo>"));
    auto baseR = prove::pratica(0, QStringLiteral("R"));
    // The type of the base module decides for R: the same report and field pass with type 1 and
    // fail with type 2.
    baseR->setModBaseTipo(QStringLiteral("1"));
    EXPECT_TRUE(esegui<ClsContrDM2>(r1, baseR, prove::campo(r1, QStringLiteral("R-30-10"))));
    baseR->setModBaseTipo(QStringLiteral("2"));
    EXPECT_FALSE(esegui<ClsContrDM2>(r1, baseR, prove::campo(r1, QStringLiteral("R-30-10"))));
}

// Each call gives one module P with the same value in field P-1-20 and one office code inside an
// occorrenza. Panel and field vary because the tests place codes both at 7/110 and at 27/150.
QString intpConCarica(const char* y, const char* z, const char* codice) {
    return QStringLiteral("<modulo codice=\"P\">") + riquadro("1", campo("20", "RSSMRA80A01H501U")) +
           riquadro(y, QStringLiteral("<occorrenza>") + campo(z, codice) + QStringLiteral("</occorrenza>")) + QStringLiteral("</modulo>");
}

TEST_F(Controlli, VE29AllowsEachListedOfficeCodeOnce) {
    // RD1 appears once in panel 7 and once in panel 27 of different modules, so the count runs
    // over the whole report and both places. XX1 also appears twice but stays out of the message,
    // as it is not a listed code.
    auto r = rapporto(intpConCarica("7", "110", "RD1") + intpConCarica("27", "150", "RD1") + intpConCarica("7", "110", "XX1") +
                      intpConCarica("7", "110", "XX1"));
    EXPECT_FALSE(esegui<ClsContrVE29>(r, pratica, prove::campo(r, QStringLiteral("P-1-20"))));
    EXPECT_EQ(avvisi(r), "ERR-05: INTP Riq. Altra Carica: i seguenti codici (RD1) possono esistere una sola volta per "
                         "l'intera Pratica.\n");
    // RF6 comes first in the report, yet the message names RD1 first, so the list does not follow
    // document order. The codes are separated by a space, a comma and a space.
    auto due = rapporto(intpConCarica("7", "110", "RF6") + intpConCarica("7", "110", "RD1") + intpConCarica("27", "150", "RF6") +
                        intpConCarica("7", "110", "RD1"));
    EXPECT_FALSE(esegui<ClsContrVE29>(due, pratica, prove::campo(due, QStringLiteral("P-1-20"))));
    EXPECT_NE(avvisi(due).find("(RD1 , RF6)"), std::string::npos);
    auto senzaPersone = rapporto(QStringLiteral("<modulo codice=\"P\">") + riquadro("7", campo("110", "RD1")) + QStringLiteral("</modulo>"));
    // The path picks the first field of the report, here the office code itself, since this module
    // has no panel 1.
    xml::Node f = prove::nodo(senzaPersone, QStringLiteral("//campo"));
    EXPECT_TRUE(esegui<ClsContrVE29>(senzaPersone, pratica, f));
    // Without a field to work on, the same report raises an error instead of giving an outcome.
    EXPECT_THROW(esegui<ClsContrVE29>(senzaPersone, pratica), vb::Errore);
}

TEST_F(Controlli, VE30WantsExactlyOneOperatingSeatUnderTheConstraint) {
    auto nessuna = rapporto(ul(riquadro("7", campo("10", "XX"))));
    EXPECT_TRUE(esegui<ClsContrVE30>(nessuna, pratica));
    // Before this line the check lets a report without any "SO" pass; afterwards the same report
    // fails. The first run left no avviso, so exactly one line is expected.
    pratica->Vincoli()->Add(QStringLiteral("sede operativa da indicare in UL allegato"), QStringLiteral("soneqsl"));
    EXPECT_FALSE(esegui<ClsContrVE30>(nessuna, pratica));
    EXPECT_EQ(avvisi(nessuna), "ERR-05: " + testo("VE30") + "\n");
    auto una = rapporto(ul(riquadro("7", campo("20", "SO"))));
    EXPECT_TRUE(esegui<ClsContrVE30>(una, pratica));
    // Both marks are in one panel of one unit, so fields are counted, not units or panels.
    auto due = rapporto(ul(riquadro("7", campo("20", "SO") + campo("30", "SO"))));
    EXPECT_FALSE(esegui<ClsContrVE30>(due, pratica));
}

// Builds one module with an optional holder field and a panel that lists the collaborators, each
// code in field 130 of its own occorrenza.
QString collaboratori(const char* codice, const char* yTitolare, const char* zTitolare, const char* titolare, const char* yLista,
                      std::initializer_list<const char*> lista) {
    QString occorrenze;
    for (const char* c : lista) occorrenze += QStringLiteral("<occorrenza>") + campo("130", c) + QStringLiteral("</occorrenza>");
    // A null titolare leaves the holder's panel out altogether, whereas an empty string would
    // still write it with an empty field.
    QString t = titolare ? riquadro(yTitolare, campo(zTitolare, titolare)) : QString();
    return QStringLiteral("<modulo codice=\"%1\">").arg(QString::fromLatin1(codice)) + t + riquadro(yLista, occorrenze) +
           QStringLiteral("</modulo>");
}

TEST_F(Controlli, VE33KeepsTheHolderOutOfTheCollaboratorsAndNoCodeTwice) {
    const std::string titolare = "Il Titolare non dev'essere inserito nella lista dei collaboratori.";
    const std::string doppi = "La lista dei collaboratori contiene dei Codici Fiscali duplicati.";
    // An empty dipendenza means that the check must pass; otherwise it is the exact text expected
    // in the mark.
    struct Caso {
        QString modulo;
        std::string dipendenza;
    };
    // Messages are joined by a space, and each repetition adds one: A, A, A gives the duplicate
    // text twice. Empty codes are not duplicates of each other. In module P the holder in panel 1
    // is compared with list 31 but not with list 33, while the holder in panel 21 is compared with
    // list 33.
    for (const Caso& k :
         {Caso{collaboratori("1", "1", "10", "T1", "31", {"A", "T1"}), titolare},
          Caso{collaboratori("1", "1", "10", "T1", "31", {"A", "B", "A"}), doppi},
          Caso{collaboratori("1", "1", "10", "T1", "31", {"A", "A", "A"}), doppi + " " + doppi},
          Caso{collaboratori("1", "1", "10", "T1", "31", {"T1", "B", "B"}), titolare + " " + doppi},
          Caso{collaboratori("1", "1", "10", "T1", "31", {"", "", "C"}), ""},
          Caso{collaboratori("P", "1", "20", "T1", "33", {"T1"}), ""},
          Caso{collaboratori("P", "1", "20", "T1", "31", {"T1"}), titolare},
          Caso{collaboratori("P", "21", "20", "T1", "33", {"T1"}), titolare},
          Caso{collaboratori("3", "1", "40", "T1", "33", {"T1"}), titolare}}) {
        auto r = rapporto(k.modulo);
        EXPECT_EQ(esegui<ClsContrVE33>(r, pratica), k.dipendenza.empty());
        const xml::Node m = prove::nodo(r, QStringLiteral("pratica/modulo"));
        // A module that passes has no valido value, and a missing attribute converts to "", so one
        // comparison covers both outcomes.
        EXPECT_EQ(m.getAttribute(QStringLiteral("valido")).toStdString(), k.dipendenza.empty() ? "" : "0");
        if (!k.dipendenza.empty()) {
            // The predicate finds the collaborators' panel, because the holder's panel has its
            // field as a direct child and no occorrenza. The mark belongs to the panel, not to the
            // repeated field.
            EXPECT_EQ(prove::marca(prove::nodo(r, QStringLiteral("//riquadro[occorrenza]"))).toStdString(),
                      "0|VE|" + k.dipendenza);
        }
    }
}

TEST_F(Controlli, VE33TakesTheCompanysCodeForAnI2WithoutItsHolder) {
    // Filing 980 has the code C1 in PartitaIVA_CF, while 981 leaves that column Null. The two rows
    // differ in this way to test a company code that is present and one that is missing.
    prove::database().run(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, PartitaIVA_CF) VALUES (980, 'I2', 20, 'C1');"
                                         "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (981, 'I2B', 20)"));
    // Module 3 has no holder, so C1 from the filing takes that role and matches the list. Module 1
    // has its own holder T1 and stays without a mark.
    auto r = rapporto(collaboratori("3", "1", "40", nullptr, "33", {"C1"}) + collaboratori("1", "1", "10", "T1", "31", {"A"}));
    EXPECT_FALSE(esegui<ClsContrVE33>(r, prove::pratica(980)));
    EXPECT_EQ(prove::nodo(r, QStringLiteral("pratica/modulo[@codice='3']")).getAttribute(QStringLiteral("valido")).toStdString(), "0");
    EXPECT_TRUE(prove::nodo(r, QStringLiteral("pratica/modulo[@codice='1']")).getAttribute(QStringLiteral("valido")).isNull());
    // Neither the filing nor the list has a code here, and the two missing values must not count
    // as a match.
    auto senzaCodice = rapporto(collaboratori("3", "1", "40", nullptr, "33", {""}));
    EXPECT_TRUE(esegui<ClsContrVE33>(senzaCodice, prove::pratica(981)));
    auto nessuno = rapporto(QString());
    EXPECT_TRUE(esegui<ClsContrVE33>(nessuno, pratica));
}

TEST_F(Controlli, VE34RefusesDocumentC17WithPanel28) {
    const QString rp = QStringLiteral("<modulo codice=\"O\">") + riquadro("1", QStringLiteral("<occorrenza>") + campo("20", "C17") +
                                                                              QStringLiteral("</occorrenza>")) +
                       QStringLiteral("</modulo>");
    auto r = rapporto(QStringLiteral("<modulo codice=\"2\">") + riquadro("28", campo("10", "x")) + QStringLiteral("</modulo>") + rp);
    EXPECT_FALSE(esegui<ClsContrVE34>(r, pratica));
    // The second run is deliberate: a check adds its avviso again and does not replace the earlier
    // one, so two equal lines are expected.
    EXPECT_FALSE(esegui<ClsContrVE34>(r, pratica));
    EXPECT_EQ(avvisi(r), "ERR-05: " + testo("VE34") + "\nERR-05: " + testo("VE34") + "\n");
    // The same C17 document passes next to panel 27, so the document alone is no finding.
    auto senza28 = rapporto(QStringLiteral("<modulo codice=\"4\">") + riquadro("27", campo("10", "x")) + QStringLiteral("</modulo>") + rp);
    EXPECT_TRUE(esegui<ClsContrVE34>(senza28, pratica));
    EXPECT_EQ(avvisi(senza28), "");
}

TEST_F(Controlli, VE35WantsTheWordCooperativaInACooperativesName) {
    auto s1 = [](const char* forma, const char* parte2) {
        return rapporto(QStringLiteral("<modulo codice=\"2\">") + riquadro("3", campo("10", "ROSSI") + campo("20", parte2)) +
                        riquadro("4", campo("10", forma)) + QStringLiteral("</modulo>"));
    };
    // The word is found in lower case and in the middle of the second name field.
    auto r = s1("SC", "societa cooperativa sociale");
    EXPECT_TRUE(esegui<ClsContrVE35>(r, pratica));
    // Assigning a new report drops the previous one, so the avvisi read below come from this run
    // alone.
    r = s1("SC", "SRL");
    EXPECT_FALSE(esegui<ClsContrVE35>(r, pratica));
    EXPECT_EQ(avvisi(r), "ERR-05: " + testo("VE35") + "\n");
    EXPECT_TRUE(esegui<ClsContrVE35>(s1("SR", "SRL"), pratica));
    // The word split over the two fields is not recognised: "COOPER" and "ATIVA" do not count as
    // one word. This case also uses OC, another legal form that needs it.
    auto spezzata = rapporto(QStringLiteral("<modulo codice=\"2\">") + riquadro("3", campo("10", "COOPER") + campo("20", "ATIVA")) +
                             riquadro("4", campo("10", "OC")) + QStringLiteral("</modulo>"));
    EXPECT_FALSE(esegui<ClsContrVE35>(spezzata, pratica));
}

TEST_F(Controlli, VE39RefusesZeroAndValuesAboveOneForTheListedLegalForms) {
    prove::database().run(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, FormaGiuridica) VALUES (982, 'CO', 20, 'CO');"
                                         "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, FormaGiuridica) VALUES (983, 'SR', 20, 'SR')"));
    // The limits are not a plain range: -3 passes, 0 fails, 1 passes and 1.01 fails. An empty
    // value fails, and so does "0,5", while "0.5" with a point is accepted.
    for (const auto& [valore, esito] : {std::pair{"1", true}, std::pair{"0.5", true}, std::pair{"-3", true}, std::pair{"0", false},
                                        std::pair{"1.01", false}, std::pair{"", false}, std::pair{"0,5", false}}) {
        auto r = rapporto(QStringLiteral("<modulo codice=\"2\">") + riquadro("9", campo("10", valore)) + QStringLiteral("</modulo>"));
        xml::Node f = prove::campo(r, QStringLiteral("2-9-10"));
        EXPECT_EQ(esegui<ClsContrVE39>(r, prove::pratica(982), f), esito) << valore;
        EXPECT_EQ(prove::marca(f).toStdString(), esito ? "||" : "0|VE|" + testo("VE39"));
        // The legal form comes from the filing, so SR lets the same field pass even where the run
        // before has just marked it.
        EXPECT_TRUE(esegui<ClsContrVE39>(r, prove::pratica(983), f));
    }
}

TEST_F(Controlli, VE42RefusesADateTooFarAheadUnlessTheFieldIsExempt) {
    // Fixing the clock at 10 May 2024 makes the limits below independent of the day the tests run.
    vb::setClock([] { return QDateTime(QDate(2024, 5, 10), QTime(9, 0)); });
    // The parameter testo hides the function of the same name, which is why the expected message
    // is fetched through messaggioVE further down.
    auto data = [&](const char* testo, int16_t delta, const QStringList& esenti = {}) {
        auto r = rapporto(QStringLiteral("<modulo codice=\"2\">") +
                          riquadro("3", QStringLiteral("<sottoriquadro>") + campo("20", testo) + QStringLiteral("</sottoriquadro>")) +
                          QStringLiteral("</modulo>"));
        xml::Node f = prove::campo(r, QStringLiteral("2-3-20"));
        ClsContrVE42 c;
        // This Init takes the day offset as its third argument and the exempt fields after the
        // parameters, so the shared esegui helper cannot call it.
        c.Init(pratica, prove::database().handle(), delta, r, {}, esenti, f, true);
        EXPECT_EQ(prove::marca(f).toStdString(), c.Esito() ? "||" : "0|VE|" + messaggioVE(prove::database().handle(), QStringLiteral("VE42")).toStdString());
        return c.Esito();
    };
    EXPECT_TRUE(data("10/05/2024", 0));
    EXPECT_FALSE(data("11/05/2024", 0));
    // The limit is today plus the offset and is itself allowed: 10 May + 30 days = 9 June passes,
    // 10 June fails. With -2 the last accepted day is 8 May.
    EXPECT_TRUE(data("09/06/2024", 30));
    EXPECT_FALSE(data("10/06/2024", 30));
    EXPECT_TRUE(data("01/01/2000", 0));
    EXPECT_FALSE(data("10/05/2024", -2));
    EXPECT_FALSE(data("09/05/2024", -2));
    EXPECT_TRUE(data("08/05/2024", -2));
    // Blanks around an exempt key are ignored, but the key must then match entirely: neither the
    // shorter 2-3-2 nor the zero-padded 2-03-20 exempts 2-3-20.
    EXPECT_TRUE(data("31/12/2099", 0, {QStringLiteral("  2-3-20  ")}));
    EXPECT_FALSE(data("31/12/2099", 0, {QStringLiteral("2-3-2"), QStringLiteral("2-03-20")}));
    // Removes the fixed clock so that the date set here does not carry over to tests that run
    // later.
    vb::setClock({});
}

TEST_F(Controlli, TheEngineReachesTheChecksByIdentifierAndByName) {
    auto r = rapporto(ul(riquadro("7", campo("10", "SO") + campo("20", "SO"))));
    // The assertion on the next line stops the test if no object was created, since the calls
    // after it dereference the pointer.
    auto dm1 = com::createObject(QStringLiteral("NewZelvoDll3.clsContrDM1"));
    ASSERT_TRUE(dm1);
    EXPECT_FALSE(dm1->get(QStringLiteral("Esito")).toBool());
    // The filing and the database are cast to vb::Object pointers before they are wrapped, and the
    // order follows Init. The last two arguments, field and completa, are left out.
    com::Args a{vb::Variant(std::static_pointer_cast<vb::Object>(pratica)), vb::Variant(std::static_pointer_cast<vb::Object>(prove::database().handle())),
                variantDocumento(r), variantTesti({})};
    dm1->call(QStringLiteral("Init"), a);
    EXPECT_FALSE(dm1->get(QStringLiteral("esito")).toBool());
    // Esito was already False before Init, so the avviso is what proves that the check really ran.
    EXPECT_NE(avvisi(r).find("ERR-05"), std::string::npos);

    vb::setClock([] { return QDateTime(QDate(2024, 5, 10), QTime(9, 0)); });
    auto d = rapporto(QStringLiteral("<modulo codice=\"2\">") + riquadro("3", campo("20", "31/12/2099")) + QStringLiteral("</modulo>"));
    auto ve42 = com::createObject(QStringLiteral("NewZelvoDll3.clsContrVE42"));
    // The order matches the direct call of this Init: offset 30 third, then report, parameters,
    // exempt fields, field and completa. The limit is 9 June 2024, and the exemption for 9-9-9
    // does not cover 2-3-20.
    com::Args b{vb::Variant(std::static_pointer_cast<vb::Object>(pratica)), vb::Variant(std::static_pointer_cast<vb::Object>(prove::database().handle())),
                vb::Variant::integer(30), variantDocumento(d), variantTesti({}), variantTesti({QStringLiteral("9-9-9")}),
                variantNodo(prove::campo(d, QStringLiteral("2-3-20"))), vb::Variant(true)};
    ve42->call(QStringLiteral("Init"), b);
    EXPECT_FALSE(ve42->get(QStringLiteral("Esito")).toBool());
    vb::setClock({});
    // A check that raises leaves Esito True and the error goes to the caller.
    auto ve29 = com::createObject(QStringLiteral("NewZelvoDll3.CLSCONTRVE29"));
    // The arguments stop before the field, and this report holds only a local unit, which makes
    // Init raise.
    com::Args c{vb::Variant(std::static_pointer_cast<vb::Object>(pratica)), vb::Variant(std::static_pointer_cast<vb::Object>(prove::database().handle())),
                variantDocumento(r), variantTesti({})};
    EXPECT_THROW(ve29->call(QStringLiteral("Init"), c), vb::Errore);
    EXPECT_TRUE(ve29->get(QStringLiteral("Esito")).toBool());
}

}  // namespace
