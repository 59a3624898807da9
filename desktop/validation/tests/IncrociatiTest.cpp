// The cross-form pass over finished reports: capital, offices and
// representatives, the INPS forms and occurrence counts, the INPS and
// contribution field checks, and the check classes it runs.

#include "desktop/validation/tests/Prove.h"

#include "automation/checks/ClasseControllo.h"
#include "automation/model/Vincoli.h"
#include "desktop/validation/ControlliIncrociati.h"
#include "platform/com/Registro.h"

#include <gtest/gtest.h>

namespace prova {
namespace {

using namespace ControlliIncrociati;

// The checks are run on reports written by hand, with no validation before them. The database
// supplies only the two filings, which differ in legal form: SR for filing 1 and SP for filing 2.
class Incrociati : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        pratica(1, QStringLiteral("PROVA001"), QStringLiteral("SR"));
        pratica(2, QStringLiteral("PROVA002"), QStringLiteral("SP"));
    }

    // Builds the filing a check receives: the row is read by id, then the base form, its type and
    // the recipient bodies are set by hand. By default it is filing 1 with no type and no
    // recipients.
    std::shared_ptr<newZelvoDll3::Pratica> filing(const QString& base, long id = 1, const QStringList& enti = {},
                                                  const QString& tipo = QString()) {
        auto p = std::make_shared<newZelvoDll3::Pratica>();
        p->Init(handle(), vb::Variant(id));
        p->setModBase(base);
        p->setModBaseTipo(tipo);
        auto scelti = std::make_shared<newZelvoDll3::EntiDestinatari>();
        for (const QString& e : enti) {
            auto ente = std::make_shared<newZelvoDll3::EnteDestinatario>();
            ente->ente = e;
            // A body counts as a recipient through this flag, so the ones given by the test are
            // added as already chosen.
            ente->selezionato = true;
            scelti->Add(ente);
        }
        p->SetSequenzaEnti(scelti);
        return p;
    }

    // Wraps the given forms in the root element. The text goes in without escaping, so callers
    // must pass well-formed XML; a fragment that does not parse is printed with the failure.
    xml::Document rapporto(const QString& moduli) {
        xml::Document d;
        EXPECT_TRUE(d.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><pratica id=\"1\" codice_zelvo=\"PROVA001\">") +
                              moduli + QStringLiteral("</pratica>")))
            << moduli.toStdString();
        return d;
    }
    // Collects the findings as "code description", in document order. Only avviso nodes directly
    // under pratica count, so marks that a check leaves on fields, panels or forms do not appear
    // here and are tested separately.
    static QStringList avvisi(const xml::Document& d) {
        QStringList t;
        for (const xml::Node& a : d.selectNodes(QStringLiteral("/pratica/avviso")))
            t << a.getAttribute(QStringLiteral("codice_errore")) + QLatin1Char(' ') + a.getAttribute(QStringLiteral("descrizione_errore"));
        return t;
    }
};

// The name and the text are put in by a single arg() call, so a percent sign in the name is not
// taken for a placeholder. The field is written as valid, as are the panels and forms of the two
// helpers below; a 0 found later was put there by the check under test.
QString campo(int z, const QString& testo, const QString& nome = QString()) {
    return QStringLiteral("<campo z=\"%1\" nome=\"%2\" valido=\"1\">%3</campo>").arg(z).arg(nome, testo);
}
QString riquadro(int y, const QString& dentro) { return QStringLiteral("<riquadro y=\"%1\" valido=\"1\">%2</riquadro>").arg(y).arg(dentro); }
// The id is 1 for whatever form is built, even when a report holds several, so tests tell the
// forms apart by their code.
QString modXml(const QString& codice, const QString& dentro) {
    return QStringLiteral("<modulo id=\"1\" codice=\"%1\" valido=\"1\">%2</modulo>").arg(codice, dentro);
}

// ---- check 1 ---------------------------------------------------------------------------

QString soci() {
    // A partners list with two entries for each amount: field 55 adds up to 6000 + 4000 = 10000
    // and field 65 to 20 + 30 = 50. These are the figures the first test puts in fields 30 and 35
    // of form 2.
    return modXml(QStringLiteral("S"), riquadro(3, campo(55, QStringLiteral("6000")) + campo(55, QStringLiteral("4000")) +
                                                       campo(65, QStringLiteral("20")) + campo(65, QStringLiteral("30"))));
}

TEST_F(Incrociati, PaidInCapitalOfS1AgainstThePartnersList) {
    // The context is not passed to the checks, yet it has to stay alive while they run, hence a
    // local that lasts to the end of the test. The checks that take only the document are tested
    // further down without one.
    Validazione::Contesto c(handle(), 1, true, false);
    const QString s1 = campo(30, QStringLiteral("10000")) + campo(35, QStringLiteral("50"));
    xml::Document d = rapporto(modXml(QStringLiteral("2"), riquadro(8, s1 + campo(37, QStringLiteral("X")))) + soci());
    // The mark in field 37 is the only difference between this report and the next one, so it
    // alone decides whether the same amounts are accepted.
    EXPECT_TRUE(CoerenzaCapitaleElencoSoci(filing(QStringLiteral("2")), d));
    EXPECT_TRUE(avvisi(d).isEmpty());
    d = rapporto(modXml(QStringLiteral("2"), riquadro(8, s1)) + soci());
    EXPECT_FALSE(CoerenzaCapitaleElencoSoci(filing(QStringLiteral("2")), d));
    EXPECT_EQ(avvisi(d), QStringList{QStringLiteral("ERR-05 Il Versato indicato nell'elenco soci non corrisponde al Versato "
                                                    "inserito nel Mod. S1 Riq. 8")});
    // The report is built again because a check writes its findings into the document it is given.
    // Reusing the old one would leave the earlier finding in it.
    d = rapporto(modXml(QStringLiteral("2"), riquadro(8, s1)) + soci());
    EXPECT_TRUE(CoerenzaCapitaleElencoSoci(filing(QStringLiteral("2"), 2), d)) << "legal form SP: not checked";
}

TEST_F(Incrociati, SubscribedCapitalOfS2AgainstINTS) {
    Validazione::Contesto c(handle(), 1, true, false);
    const QString s = modXml(QStringLiteral("S"), riquadro(86, campo(10, QStringLiteral("6000"))) + riquadro(3, campo(55, QStringLiteral("1"))));
    // Form 4 declares 5000 in field 610 while panel 86 of form S declares 6000, so the two
    // capitals differ and one finding is expected.
    xml::Document d = rapporto(modXml(QStringLiteral("4"), riquadro(8, campo(620, QStringLiteral("100")) + campo(610, QStringLiteral("5000")))) + s);
    EXPECT_FALSE(CoerenzaCapitaleElencoSoci(filing(QStringLiteral("4")), d));
    EXPECT_EQ(avvisi(d), QStringList{QStringLiteral("ERR-05 Il capitale sottoscritto nel Mod. S2 deve coincidere al capitale "
                                                    "sociale dichiarato nel Mod. S")});
    // The amounts still differ, 5000 against 6000; only field 620 is gone, and with it the
    // comparison.
    d = rapporto(modXml(QStringLiteral("4"), riquadro(8, campo(610, QStringLiteral("5000")))) + s);
    EXPECT_TRUE(CoerenzaCapitaleElencoSoci(filing(QStringLiteral("4")), d)) << "without field 620 nothing is checked";
}

TEST_F(Incrociati, CapitalThatIsNoNumberIsReportedAndThePassGoesOn) {
    Validazione::Contesto c(handle(), 1, true, false);
    // The panel is written out here because the helpers give no titles, and the message needs
    // them. It names the field as "Versato (2-8-30, 8 / CAPITALE)": the field's title, then form,
    // panel and field numbers, then the panel's title.
    xml::Document d = rapporto(modXml(QStringLiteral("2"), QStringLiteral("<riquadro y=\"8\" titolo=\"8 / CAPITALE\" valido=\"1\">") +
                                                             QStringLiteral("<campo z=\"30\" titolo=\"Versato\" valido=\"1\">10 MILA</campo></riquadro>")) +
                               soci());
    // Runs the whole pass and not a single check, so other findings come along and the expected
    // ones are searched for instead of comparing the full list. Text that cannot be read as a
    // number must end as a finding, without breaking off the pass.
    const auto esito = ControlliIncrociati::ControlliIncrociati(filing(QStringLiteral("2")), d);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI);
    EXPECT_TRUE(avvisi(d).contains(QStringLiteral("ERR-05 Il valore '10 MILA' del campo Versato (2-8-30, 8 / CAPITALE) non è un "
                                                  "numero: il capitale non può essere verificato")))
        << avvisi(d).join(QLatin1Char('\n')).toStdString();
    // The report holds only forms 2 and S, so the demand for a representative on a form P is not
    // met either.
    EXPECT_TRUE(avvisi(d).contains(QStringLiteral("ERR-05 È obbligatoria la presenza di un INTP con il campo Rappresentante "
                                                  "valorizzato a 'Sì' Riq. Dati Anagrafici(1).")))
        << "the checks before it ran";
}

// ---- checks 2 to 5 -------------------------------------------------------------------------

TEST_F(Incrociati, ArtisanAndTradePanelsTogether) {
    Validazione::Contesto c(handle(), 1, true, false);
    // Gives one form both panels that exclude each other, panel y and panel 31. With pieni false
    // the panels are there but hold no field.
    auto entrambi = [](const char* modulo, int y, bool pieni) {
        const QString dato = pieni ? campo(10, QStringLiteral("X")) : QString();
        return modXml(QString::fromLatin1(modulo), riquadro(y, dato) + riquadro(31, dato));
    };
    const QString intp = entrambi("P", 9, true);
    // Two P forms break the rule and so does form 1, yet only two findings are expected: the P
    // forms are reported once together, not one by one.
    xml::Document d = rapporto(intp + intp + entrambi("1", 6, true));
    EXPECT_FALSE(ControlloArtigianiCommercio(filing(QStringLiteral("1")), d));
    // This is an ASSERT because the next lines read the list by index and need both entries to
    // exist.
    ASSERT_EQ(avvisi(d).size(), 2);
    EXPECT_TRUE(avvisi(d).at(0).startsWith(QStringLiteral("ERR-05 Non possono esistere INTP di Nomina")));
    EXPECT_TRUE(avvisi(d).at(1).startsWith(QStringLiteral("ERR-05 Non può esistere un I1")));
    // Empty panels are in the report of a rule set that gives them an expression: they do not count.
    d = rapporto(entrambi("P", 9, false) + entrambi("1", 6, false));
    EXPECT_TRUE(ControlloArtigianiCommercio(filing(QStringLiteral("1")), d));
    EXPECT_TRUE(avvisi(d).isEmpty());
}

TEST_F(Incrociati, RepresentativeAndOfficesOfIVA) {
    Validazione::Contesto c(handle(), 1, true, false);
    // Form A is present without any form P. A filing with base form R of type 2 is let through,
    // while base form 2 needs both a representative and an office. The calls share one document,
    // so the count of two at the end also shows that the first call added nothing.
    xml::Document d = rapporto(modXml(QStringLiteral("A"), QString()));
    EXPECT_TRUE(ControlloRappresentante(filing(QStringLiteral("R"), 1, {}, QStringLiteral("2")), d));
    EXPECT_FALSE(ControlloRappresentante(filing(QStringLiteral("2")), d));
    EXPECT_FALSE(ControlloCaricheIVA(filing(QStringLiteral("2")), d));
    EXPECT_EQ(avvisi(d).size(), 2);
    // One form P satisfies both checks: field 110 of panel 1 set to S makes the person a
    // representative, and the "carica" occurrence in panel 3 supplies the office. The field number
    // is the same in both places, so the panel is what tells them apart.
    d = rapporto(modXml(QStringLiteral("A"), QString()) +
                 modXml(QStringLiteral("P"), riquadro(1, campo(110, QStringLiteral("S"))) +
                                                 riquadro(3, QStringLiteral("<occorrenza tipo=\"carica\" ordinale=\"1\">") +
                                                                 campo(110, QStringLiteral("AMM")) + QStringLiteral("</occorrenza>"))));
    EXPECT_TRUE(ControlloRappresentante(filing(QStringLiteral("2")), d));
    EXPECT_TRUE(ControlloCaricheIVA(filing(QStringLiteral("2")), d));
    EXPECT_TRUE(avvisi(d).isEmpty());
}

TEST_F(Incrociati, ReferentAndIntermediaryOfTheEmployersScheme) {
    Validazione::Contesto c(handle(), 1, true, false);
    // The ordinal is 1 even when two of these are joined, so the check has to count the
    // occurrences themselves and not rely on their numbering.
    auto carica = [](const char* codice) {
        return QStringLiteral("<occorrenza tipo=\"carica\" ordinale=\"1\">") + campo(110, QLatin1String(codice)) +
               QStringLiteral("</occorrenza>");
    };
    // Field 40 of panel 26 in form C is what calls for the referent. With no form P in the report
    // there is none, and the check reports it missing.
    const QString s5 = modXml(QStringLiteral("C"), riquadro(26, campo(40, QStringLiteral("X"))));
    xml::Document d = rapporto(s5);
    EXPECT_FALSE(ControlloReferenteIntermediario(filing(QStringLiteral("2")), d));
    EXPECT_EQ(avvisi(d), QStringList{QStringLiteral("ERR-05 È obbligatoria la presenza di uno ed un solo referente INPS (cod. RD1) "
                                                    "all'interno di un Intercalare P.")});
    // Two RD1 entries in one form P are also an error, but with another message: none and more
    // than one are told apart.
    d = rapporto(s5 + modXml(QStringLiteral("P"), riquadro(7, carica("RD1") + carica("RD1"))));
    EXPECT_FALSE(ControlloReferenteIntermediario(filing(QStringLiteral("2")), d));
    EXPECT_EQ(avvisi(d), QStringList{QStringLiteral("ERR-05 È possibile specificare solo una persona come referente INPS (cod. RD1).")});
    // Two RD2 entries and no RD1 break two rules at once, but a single finding is expected, the
    // one about the intermediaries.
    d = rapporto(s5 + modXml(QStringLiteral("4"), riquadro(65, campo(70, QStringLiteral("X")))) +
                 modXml(QStringLiteral("P"), riquadro(7, carica("RD2") + carica("RD2"))));
    EXPECT_FALSE(ControlloReferenteIntermediario(filing(QStringLiteral("2")), d));
    EXPECT_EQ(avvisi(d), QStringList{QStringLiteral("ERR-05 È possibile specificare solo una persona come intermediario INPS (cod. RD2).")})
        << "too many intermediaries hide the missing referent";
}

// ---- occurrence counts and the forms of the employers' scheme --------------------------------

TEST_F(Incrociati, OccurrencesOfIVAPanel34FollowTheCode) {
    Validazione::Contesto c(handle(), 1, true, false);
    // The message takes its subject from the title in the rules: "Soggetto" appears nowhere in the
    // report, so the rule for form A, panel 34, field 30 has to be stored first.
    regole({elemento(QStringLiteral("IVA"), QStringLiteral("A"), 34, 30, QStringLiteral("MODULO_AE_EE"), QStringLiteral("x"),
                     QStringLiteral("F"))
                .conTitolo(QStringLiteral("Soggetto"))});
    // Puts the code in field 10 of panel 34 and adds the requested number of occurrences after it;
    // with 0 the panel holds the code alone.
    auto iva = [](const char* codice, int occorrenze) {
        QString o;
        for (int i = 1; i <= occorrenze; ++i)
            o += QStringLiteral("<occorrenza tipo=\"soggetti operazioni straordinarie\" ordinale=\"%1\">").arg(i) + campo(30, QStringLiteral("X")) +
                 QStringLiteral("</occorrenza>");
        return modXml(QStringLiteral("A"), riquadro(34, campo(10, QLatin1String(codice)) + o));
    };
    xml::Document d = rapporto(iva("7A", 1));
    EXPECT_FALSE(ControlloOccorrenzeIVA(filing(QStringLiteral("2")), d));
    const xml::Node r = d.selectSingleNode(QStringLiteral("//riquadro"));
    // marca() gives validity, error code and message separated by bars, then an equals sign and
    // the node's text. For a panel that text comes from the fields inside it, so only the part
    // before the equals sign is compared.
    EXPECT_EQ(marca(r).section(QLatin1Char('='), 0, 0),
              QStringLiteral("0|VE|Il Numero di occorrenze ammesso e obbligatorio relativo a 'Soggetto' è 2|"));
    // The finding is written on the panel, but the form around it must become invalid as well.
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//modulo")).getAttribute(QStringLiteral("valido")), QStringLiteral("0"));
    // Code 7A needs exactly 2 occurrences, so 1 failed above and 2 passes. Code 9A takes from 1 to
    // 30: 30 passes, while 31 and 0 fail. A code without a rule, XX, is not counted and passes
    // with 5.
    for (const auto& [codice, numero, atteso] : {std::tuple{"7A", 2, true}, std::tuple{"9A", 30, true}, std::tuple{"9A", 31, false},
                                                 std::tuple{"9A", 0, false}, std::tuple{"XX", 5, true}}) {
        d = rapporto(iva(codice, numero));
        EXPECT_EQ(ControlloOccorrenzeIVA(filing(QStringLiteral("2")), d), atteso) << codice << " " << numero;
    }
    d = rapporto(iva("9A", 31));
    // A range has its own wording, "compreso tra 1 e 30", while a fixed number is given as
    // "ammesso e obbligatorio".
    ControlloOccorrenzeIVA(filing(QStringLiteral("2")), d);
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//riquadro")).getAttribute(QStringLiteral("dipendenza")),
              QStringLiteral("Il Numero di occorrenze ammesso relativo a 'Soggetto' deve essere compreso tra 1 e 30"));
}

TEST_F(Incrociati, EmployersSchemeNeedsAnActivityForm) {
    Validazione::Contesto c(handle(), 1, true, false);
    // The filing goes to inps-dm but its report holds only form 2, so the activity form is
    // missing. The same report passes when that body is not chosen.
    xml::Document d = rapporto(modXml(QStringLiteral("2"), riquadro(3, campo(10, QStringLiteral("ROSSI")))));
    EXPECT_FALSE(ControlloModuliInpsDM(filing(QStringLiteral("2"), 1, {QStringLiteral("inps-dm")}), d));
    // Only the output run notifies the bodies: the finding names the choice.
    EXPECT_EQ(avvisi(d), QStringList{QStringLiteral("ERR-04 E' obbligatorio allegare un modulo S5. Lo richiede l'invio della "
                                                    "pratica a \"INPS gestione imprese con dipendenti\", scelto nella finestra "
                                                    "\"Comunicazione unica\".")});
    d = rapporto(modXml(QStringLiteral("2"), riquadro(3, campo(10, QStringLiteral("ROSSI")))));
    EXPECT_TRUE(ControlloModuliInpsDM(filing(QStringLiteral("2")), d));
    // Base form R of type 4 is exempt even with the body chosen and no activity form in the
    // report.
    EXPECT_TRUE(ControlloModuliInpsDM(filing(QStringLiteral("R"), 1, {QStringLiteral("inps-dm")}, QStringLiteral("4")), d));
}

TEST_F(Incrociati, MissingCheckClassIsAFindingAndTheOthersStillRun) {
    Validazione::Contesto c(handle(), 1, true, false);
    // The registry is shared by the whole process, so the class is put back as soon as the pass
    // has run, before the results are looked at. Tests that run later need to find it there.
    com::unregisterClass(QStringLiteral("NewZelvoDll3.ClsContrVE32"));
    xml::Document d = rapporto(modXml(QStringLiteral("2"), QString()));
    const auto esito = ControlliIncrociati::ControlliIncrociati(filing(QStringLiteral("2")), d);
    com::registerClass(QStringLiteral("NewZelvoDll3.ClsContrVE32"), [] { return std::make_shared<newZelvoDll3::ClsContrVE32>(); });
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI);
    // value() returns an empty string when the list is too short, so missing findings show up as
    // failed comparisons and not as an access outside the list.
    EXPECT_EQ(avvisi(d).value(0), QStringLiteral("ERR-VE Manca la classe per il controllo di validazione: clsContrVE32"));
    EXPECT_EQ(avvisi(d).value(1).left(6), QStringLiteral("ERR-05")) << "the checks after it ran";
}

// ---- checks 6 to 8 --------------------------------------------------------------------------

TEST_F(Incrociati, INPSCompanyCodeByTheOtherFieldsOfItsPanel) {
    // The panel starts as invalid, and so does the code field unless told otherwise. A check that
    // accepts the code must therefore raise both to valid, while the first case starts from a
    // valid field to see it lowered.
    auto pannello = [&](const QString& altri, const QString& codice, const char* valido = "0") {
        return rapporto(modXml(QStringLiteral("P"), QStringLiteral("<riquadro y=\"33\" valido=\"0\">") + altri +
                                                        QStringLiteral("<campo z=\"10\" nome=\"ac_codaziendainps\" valido=\"%1\">%2</campo>")
                                                            .arg(QLatin1String(valido), codice) +
                                                        QStringLiteral("</riquadro>")));
    };
    // With field 30 filled the code is required and must have 8 digits: 1234567 has seven and gets
    // P5, 12345678 passes and an empty one gets O.
    xml::Document d = pannello(campo(30, QStringLiteral("X")), QStringLiteral("1234567"), "1");
    EXPECT_FALSE(ControlloCodiceAziendaINPS(d));
    EXPECT_EQ(marca(d.selectSingleNode(QStringLiteral("//campo[@z='10']"))),
              QStringLiteral("0|P5|Campo Errato! Dev'essere di 8 cifre|=1234567"));
    d = pannello(campo(30, QStringLiteral("X")), QStringLiteral("12345678"));
    EXPECT_TRUE(ControlloCodiceAziendaINPS(d));
    EXPECT_EQ(marca(d.selectSingleNode(QStringLiteral("//campo[@z='10']"))).left(2), QStringLiteral("1|"));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//riquadro")).getAttribute(QStringLiteral("valido")), QStringLiteral("1"));
    d = pannello(campo(30, QStringLiteral("X")), QString());
    EXPECT_FALSE(ControlloCodiceAziendaINPS(d));
    EXPECT_EQ(marca(d.selectSingleNode(QStringLiteral("//campo[@z='10']"))), QStringLiteral("0|O|Campo Obbligatorio|="));
    d = pannello(campo(70, QStringLiteral("X")), QString());
    EXPECT_TRUE(ControlloCodiceAziendaINPS(d));
    EXPECT_TRUE(d.selectSingleNode(QStringLiteral("//campo[@z='10']")).isNull()) << "an empty code with field 70 goes";
    // Field 70 turns the rule round: here a code must not be given, so the same 12345678 that
    // passed with field 30 is now an error. An empty one, as above, is taken out of the report.
    d = pannello(campo(70, QStringLiteral("X")), QStringLiteral("12345678"));
    EXPECT_FALSE(ControlloCodiceAziendaINPS(d));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//campo[@z='10']")).getAttribute(QStringLiteral("dipendenza")),
              QStringLiteral("Operazione Iscrizione"));
}

TEST_F(Incrociati, DeclarationsAgainstThePersonsInCharge) {
    // Builds one person in charge; the argument is only the occurrence's number, and the person is
    // recognised by the field named qualifica_preposto.
    auto preposto = [](int n) {
        return QStringLiteral("<occorrenza tipo=\"collaboratori del socio\" ordinale=\"%1\" valido=\"1\">").arg(n) +
               campo(10, QStringLiteral("S"), QStringLiteral("qualifica_preposto")) + QStringLiteral("</occorrenza>");
    };
    // The declaration and a person in charge exclude each other, and both fields get P1 so that
    // either place shows the conflict.
    xml::Document d = rapporto(modXml(QStringLiteral("P"), riquadro(31, campo(20, QStringLiteral("X"), QStringLiteral("ac_dichiarazioneiscrizione")) +
                                                                            preposto(1))));
    EXPECT_FALSE(ControlloDichiarazioniPreposto(d));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//campo[@z='20']")).getAttribute(QStringLiteral("errore")), QStringLiteral("P1"));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//occorrenza/campo")).getAttribute(QStringLiteral("errore")), QStringLiteral("P1"));
    // Without the declaration one person is accepted but two are not, and the error P2 goes on
    // both of them, not just on the second.
    d = rapporto(modXml(QStringLiteral("P"), riquadro(31, preposto(1) + preposto(2))));
    EXPECT_FALSE(ControlloDichiarazioniPreposto(d));
    for (const xml::Node& q : d.selectNodes(QStringLiteral("//occorrenza/campo")))
        EXPECT_EQ(q.getAttribute(QStringLiteral("errore")), QStringLiteral("P2"));
    d = rapporto(modXml(QStringLiteral("P"), riquadro(31, preposto(1))));
    EXPECT_TRUE(ControlloDichiarazioniPreposto(d));
}

TEST_F(Incrociati, ContributionDetailsFollowTheirRight) {
    // Sets up a contribution of 1/1 with one detail field empty, 170, and one filled but already
    // marked wrong, 190. The occurrence starts as invalid, so the check can be seen both clearing
    // old marks and setting new ones.
    auto conferimento = [&](const char* diritto) {
        return rapporto(modXml(QStringLiteral("P"),
                               QStringLiteral("<riquadro y=\"6\" valido=\"1\"><occorrenza tipo=\"conferimento\" ordinale=\"1\" valido=\"0\">") +
                                   campo(150, QLatin1String(diritto), QStringLiteral("tipodiritto")) +
                                   campo(100, QStringLiteral("1"), QStringLiteral("inragionedinum")) +
                                   campo(110, QStringLiteral("1"), QStringLiteral("inragionedidenom")) +
                                   QStringLiteral("<campo z=\"170\" valido=\"1\"/><campo z=\"190\" valido=\"0\" errore=\"O\" "
                                                  "dipendenza=\"x\">A</campo></occorrenza></riquadro>")));
    };
    // With right 01 the details are not required: the empty field is removed, the filled one loses
    // its error and its message, and the occurrence becomes valid again.
    xml::Document d = conferimento("01");
    EXPECT_TRUE(ControlloConferimenti(d));
    EXPECT_TRUE(d.selectSingleNode(QStringLiteral("//campo[@z='170']")).isNull());
    EXPECT_EQ(attributi(d.selectSingleNode(QStringLiteral("//campo[@z='190']"))), QStringLiteral("campo z=190 valido=1"));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//occorrenza")).getAttribute(QStringLiteral("valido")), QStringLiteral("1"));
    // With right 02 the empty field 170 is required and gets error C. The 0 is carried up to the
    // panel and the form, while the function still returns true, so callers must read the result
    // from the document.
    d = conferimento("02");
    EXPECT_TRUE(ControlloConferimenti(d)) << "never lowers the outcome itself";
    EXPECT_EQ(marca(d.selectSingleNode(QStringLiteral("//campo[@z='170']"))), QStringLiteral("0|C|Tipo Diritto o In Ragione di|="));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//riquadro")).getAttribute(QStringLiteral("valido")), QStringLiteral("0"));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//modulo")).getAttribute(QStringLiteral("valido")), QStringLiteral("0"))
        << "the form is not left valid with a wrong contribution";
}

}  // namespace
}  // namespace prova
