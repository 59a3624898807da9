// The checks of a financial-statement deposit, of the code list of field 30
// and of the register sections and letters.

#include "automation/checks/ClasseControllo.h"
#include "automation/rules/Messaggi.h"
#include "automation/tests/support/ProveModello.h"
#include "platform/vb/Errore.h"

#include <gtest/gtest.h>

using namespace newZelvoDll3;

namespace {

std::string testoDeposito(const QString& id) { return messaggioVE(prove::database().handle(), id).toStdString(); }

// The text goes into the XML as it stands, so it must hold no ampersands or angle brackets.
// Passing both values to one arg() call fills them together, so a %1 inside the text would not be
// replaced.
QString campoDeposito(const char* z, const QString& t) { return QStringLiteral("<campo z=\"%1\">%2</campo>").arg(QString::fromLatin1(z), t); }
// Form B: panel 1 with the fields given.
QString moduloB(const QString& campi) {
    return QStringLiteral("<modulo codice=\"B\"><riquadro y=\"1\">") + campi + QStringLiteral("</riquadro></modulo>");
}
// Form RP: one occurrence per document (file name, type, deed code, reference).
struct Documento {
    // A null nome, atto or riferimento leaves its field out of the row, while an empty string
    // writes an empty field. The type is written for every row.
    const char* nome;
    const char* tipo;
    const char* atto;
    const char* riferimento;
};
// The module code in the XML is O and the panel is 1, hence the addresses O-1-10 for the file name
// and O-1-20 for the type used below. ordinale counts from 1.
QString moduloRP(std::initializer_list<Documento> documenti) {
    QString r = QStringLiteral("<modulo codice=\"O\"><riquadro y=\"1\">");
    int n = 0;
    for (const Documento& d : documenti) {
        r += QStringLiteral("<occorrenza tipo=\"allegato\" ordinale=\"%1\">").arg(++n);
        if (d.nome) r += campoDeposito("10", QString::fromLatin1(d.nome));
        r += campoDeposito("20", QString::fromLatin1(d.tipo));
        if (d.atto) r += campoDeposito("60", QString::fromLatin1(d.atto));
        if (d.riferimento) r += campoDeposito("80", QString::fromLatin1(d.riferimento));
        r += QStringLiteral("</occorrenza>");
    }
    return r + QStringLiteral("</riquadro></modulo>");
}
xml::Document rapportoDeposito(const QString& moduli) { return prove::rapporto(QStringLiteral("<pratica>") + moduli + QStringLiteral("</pratica>")); }

// Runs one check from start to end: a new object of class C, Init with the whole context, then the
// outcome. The report is passed by value, yet tests afterwards find the marks and notices in their
// own r, so the copies share one tree. An empty campo serves checks that look at the whole report.
template <class C>
bool eseguiDeposito(xml::Document r, const std::shared_ptr<Pratica>& p, xml::Node campo = {}, const QStringList& parametri = {}) {
    C controllo;
    controllo.Init(p, prove::database().handle(), r, parametri, campo, true);
    return controllo.Esito();
}

// Reads the notice directly under pratica, which is where VE32 reports. Without one it returns an
// empty string; with several, the first.
std::string avvisoDeposito(const xml::Document& r) {
    const xml::Node a = r.selectSingleNode(QStringLiteral("pratica/avviso"));
    return a.isNull() ? std::string() : a.getAttribute(QStringLiteral("descrizione_errore")).toStdString();
}

class Deposito : public ::testing::Test {
protected:
    std::shared_ptr<Pratica> b = prove::pratica(0, QStringLiteral("B"));
};

// Field 50 stands for act 712, as the table of acts further down shows. Row 1 has that act but the
// reference 31/12/2022 instead of the 31/12/2023 of field 140, so VE31b. Row 2 has the right date
// but act 711, whose field 30 is not filled in, so VE31c. Row 3 refers to the V of field 170 and
// passes. Row 5 passes because its type is not one the check judges.
TEST_F(Deposito, VE31TiesAStatementRowToFormB) {
    auto r = rapportoDeposito(moduloB(campoDeposito("140", QStringLiteral("31/12/2023")) + campoDeposito("50", QStringLiteral("x")) + campoDeposito("170", QStringLiteral("V"))) +
                      moduloRP({{"a.pdf", "B03", "712", "31/12/2022"}, {"b.pdf", "PC", "711", "31/12/2023"}, {"c.pdf", "V01", "999", "V"},
                                {"d.pdf", "B00", nullptr, "01/01/2000"}, {"e.pdf", "ZZ", "1", "x"}}));
    auto tipo = [&r](int n) { return prove::nodo(r, QStringLiteral("//occorrenza[@ordinale='%1']/campo[@z='20']").arg(n)); };
    auto codice = [&r](int n) { return prove::nodo(r, QStringLiteral("//occorrenza[@ordinale='%1']/campo[@z='60']").arg(n)); };
    // Row 1 is wrong for form B, yet a filing of model 2 passes: the outcome depends on the
    // filing's model.
    EXPECT_TRUE(eseguiDeposito<ClsContrVE31>(r, prove::pratica(0, QStringLiteral("2")), tipo(1)));
    EXPECT_FALSE(eseguiDeposito<ClsContrVE31>(r, b, tipo(1)));
    EXPECT_EQ(prove::marca(codice(1)).toStdString(), "0|VE|" + testoDeposito(QStringLiteral("VE31b")));
    EXPECT_FALSE(eseguiDeposito<ClsContrVE31>(r, b, tipo(2)));
    EXPECT_EQ(prove::marca(codice(2)).toStdString(), "0|VE|" + testoDeposito(QStringLiteral("VE31c")));
    EXPECT_TRUE(eseguiDeposito<ClsContrVE31>(r, b, tipo(3)));
    EXPECT_FALSE(eseguiDeposito<ClsContrVE31>(r, b, tipo(4)));
    // Row 4 has no act code field, so the mark falls on the document type instead.
    EXPECT_EQ(prove::marca(tipo(4)).toStdString(), "0|VE|" + testoDeposito(QStringLiteral("VE31b")));
    EXPECT_TRUE(eseguiDeposito<ClsContrVE31>(r, b, tipo(5)));
}

struct CasoEstensione {
    const char* nome;
    const char* estensione;
};

class Estensioni : public ::testing::TestWithParam<CasoEstensione> {};

// The spelling of the extension is kept because VE32 tells XBRL from xbrl. bil.XBRL.P7M gives
// XBRL, and in bil.XBRL.p7m.P7M both envelopes come off, but a lone lower-case .p7m stays and is
// itself the result. a.TSD has no extension left under its envelope and gives an empty string.
TEST_P(Estensioni, TheEnvelopesAreTakenOff) {
    EXPECT_EQ(ClsContrVE32::estensione(QString::fromLatin1(GetParam().nome)).toStdString(), GetParam().estensione);
}

INSTANTIATE_TEST_SUITE_P(Nomi, Estensioni,
                         ::testing::Values(CasoEstensione{"atto.pdf", "pdf"}, CasoEstensione{"bil.XBRL.P7M", "XBRL"},
                                           CasoEstensione{"bil.XBRL.p7m.P7M", "XBRL"}, CasoEstensione{"bil.xbrl.p7m", "p7m"},
                                           CasoEstensione{"bilancio.xbrl", "xbrl"}, CasoEstensione{"a.TSD", ""},
                                           // Names shorter than four characters no longer fail the check.
                                           CasoEstensione{"a.p", "p"}, CasoEstensione{"ab", ""}, CasoEstensione{"", ""}));

TEST_F(Deposito, VE32HoldsTheDocumentsToTheCoherenceTable) {
    const QString xbrl = campoDeposito("300", QStringLiteral("1"));
    // Runs VE32 on one set of documents. An empty id means the deposit must pass, and the
    // remaining arguments are then unused. Otherwise the message with that id is read, its
    // placeholders are filled with act code, XBRL value and refused documents, and the result must
    // equal the notice exactly. VE32_1 is compared as stored.
    auto verifica = [&](const QString& campiB, std::initializer_list<Documento> documenti, const QString& id,
                        const QString& codAtto, const QString& segnoXbrl, const QString& nonAmmessi = QString()) {
        auto r = rapportoDeposito(moduloB(campiB) + moduloRP(documenti));
        const bool esito = eseguiDeposito<ClsContrVE32>(r, b);
        EXPECT_EQ(esito, id.isEmpty()) << id.toStdString();
        if (id.isEmpty()) return;
        QString m = messaggioVE(prove::database().handle(), id);
        if (id != QLatin1String("VE32_1")) {
            m.replace(QLatin1String("<codAtto>"), codAtto);
            m.replace(QLatin1String("<xbrl>"), segnoXbrl);
            m.replace(QLatin1String("<NonAmm>"), nonAmmessi);
        }
        EXPECT_EQ(avvisoDeposito(r), m.toStdString());
    };
    // Field 30 filled in means act 711. Here the tick is x; in the table of acts below it is SI.
    const QString k711 = campoDeposito("30", QStringLiteral("x"));
    verifica(k711, {{"bil.pdf", "B00", nullptr, nullptr}, {"pc.pdf", "PC", nullptr, nullptr}}, QString(), {}, {});
    verifica(k711 + xbrl, {{"bil.pdf", "B00", nullptr, nullptr}}, QStringLiteral("VE32_1"), {}, {});
    // Act 713 does not go with the XBRL flag: even an XBRL file ends in VE32_2, while the table
    // below passes the act without the flag.
    verifica(campoDeposito("70", QStringLiteral("x")) + xbrl, {{"bil.XBRL", "B00", nullptr, nullptr}}, QStringLiteral("VE32_2"),
             QStringLiteral("713"), QStringLiteral("1"));
    verifica(k711, {{"x.pdf", "ZZ", nullptr, nullptr}, {"y.pdf", "ZY", nullptr, nullptr}}, QStringLiteral("VE32_6"),
             QStringLiteral("711"), QString());
    // PC is refused for its .doc file. Each refused row adds its own line ending in CR LF, so
    // equal types are repeated, as with the two NI rows further down.
    verifica(k711 + campoDeposito("300", QStringLiteral("0")), {{"bil.pdf", "B00", nullptr, nullptr}, {"pc.doc", "PC", nullptr, nullptr}},
             QStringLiteral("VE32_5"), QStringLiteral("711"), QStringLiteral("0"), QStringLiteral("Cod. Doc='PC'\r\n"));
    // PC and NI without B00 are refused in both settings: VE32_4 with XBRL files and the flag,
    // VE32_8 with PDF files and no flag.
    verifica(k711 + xbrl, {{"pc.XBRL", "PC", nullptr, nullptr}, {"ni.XBRL", "NI", nullptr, nullptr}}, QStringLiteral("VE32_4"),
             QStringLiteral("711"), QStringLiteral("1"));
    verifica(k711, {{"pc.pdf", "PC", nullptr, nullptr}, {"ni.pdf", "NI", nullptr, nullptr}}, QStringLiteral("VE32_8"),
             QStringLiteral("711"), QString());
    // NI alone is enough when it is an XBRL file and the flag is 1. The next case differs only in
    // its lower-case extension, which does not count as XBRL and gives VE32_1.
    verifica(k711 + xbrl, {{"ni.XBRL", "NI", nullptr, nullptr}}, QString(), {}, {});
    verifica(k711 + xbrl, {{"ni.xbrl", "NI", nullptr, nullptr}}, QStringLiteral("VE32_1"), {}, {});
    // A short name, or a row without its file name, is a document not admitted.
    verifica(k711, {{"bil.pdf", "B00", nullptr, nullptr}, {"pc.pdf", "PC", nullptr, nullptr}, {"a.p", "NI", nullptr, nullptr},
                    {nullptr, "NI", nullptr, nullptr}},
             QStringLiteral("VE32_5"), QStringLiteral("711"), QString(), QStringLiteral("Cod. Doc='NI'\r\nCod. Doc='NI'\r\n"));
    auto nonB = rapportoDeposito(moduloB(k711) + moduloRP({{"x.pdf", "ZZ", nullptr, nullptr}}));
    EXPECT_TRUE(eseguiDeposito<ClsContrVE32>(nonB, prove::pratica(0, QStringLiteral("2"))));
    // With no kind ticked there is no act to compare with, so even type ZZ passes.
    auto senzaTipo = rapportoDeposito(moduloB(campoDeposito("300", QStringLiteral("1"))) + moduloRP({{"x.pdf", "ZZ", nullptr, nullptr}}));
    EXPECT_TRUE(eseguiDeposito<ClsContrVE32>(senzaTipo, b));
}

// A deposit as the validation reports form B: every kind of statement is
// listed, the unticked ones as "NO", the ticked one as "SI"; then the XBRL
// indication. Each act code validates with the documents it admits, and a
// wrong set of documents is refused naming the act ticked.
struct CasoAtto {
    const char* campo;
    const char* atto;
    // An empty string leaves field 300 out of the form.
    const char* xbrl;
    std::vector<Documento> documenti;
    const char* fallimento;  // "" when the deposit passes
};
// GoogleTest finds this function by its name and argument type and uses it to print the case;
// otherwise a failure would show the struct as raw bytes.
void PrintTo(const CasoAtto& c, std::ostream* os) { *os << c.atto << " xbrl=" << c.xbrl << " " << c.fallimento; }

class AttoDeposito : public ::testing::TestWithParam<CasoAtto> {};

TEST_P(AttoDeposito, TheTickedKindIsTheDepositsAct) {
    const CasoAtto& c = GetParam();
    QString campi;
    // The unticked fields are present too, so the check has to go by their value and not by their
    // presence. string_view compares characters, where == between two char pointers would compare
    // addresses.
    for (const char* z : {"30", "40", "50", "60", "70", "90", "100", "110", "120", "130", "135"})
        campi += QStringLiteral("<campo z=\"%1\" tipocampo=\"1\">%2</campo>")
                     .arg(QString::fromLatin1(z), std::string_view(z) == c.campo ? QStringLiteral("SI") : QStringLiteral("NO"));
    if (*c.xbrl) campi += campoDeposito("300", QString::fromLatin1(c.xbrl));
    QString rp = QStringLiteral("<modulo codice=\"O\"><riquadro y=\"1\">");
    int n = 0;
    for (const Documento& d : c.documenti)
        rp += QStringLiteral("<occorrenza tipo=\"allegato\" ordinale=\"%1\">").arg(++n) + campoDeposito("10", QString::fromLatin1(d.nome)) +
              campoDeposito("20", QString::fromLatin1(d.tipo)) + QStringLiteral("</occorrenza>");
    rp += QStringLiteral("</riquadro></modulo>");
    auto r = rapportoDeposito(moduloB(campi) + rp);
    std::shared_ptr<Pratica> b = prove::pratica(0, QStringLiteral("B"));
    const bool esito = eseguiDeposito<ClsContrVE32>(r, b);
    const QString id = QString::fromLatin1(c.fallimento);
    EXPECT_EQ(esito, id.isEmpty()) << avvisoDeposito(r);
    if (id.isEmpty()) return;
    QString m = messaggioVE(prove::database().handle(), id);
    m.replace(QLatin1String("<codAtto>"), QString::fromLatin1(c.atto));
    m.replace(QLatin1String("<xbrl>"), QString::fromLatin1(c.xbrl));
    EXPECT_EQ(avvisoDeposito(r), m.toStdString());
}

// Sets of documents by act, some passing and some refused. For act 712 with flag 1, PDF files
// alone give VE32_1, NI and PC without B00 give VE32_4, and B00 as PDF with PC and NI as XBRL
// passes. Without the flag an incomplete set gives VE32_8. Act 714 passes with B05, while B00
// gives VE32_6. Flag 7 passes with PDF files alone.
INSTANTIATE_TEST_SUITE_P(
    Atti, AttoDeposito,
    ::testing::Values(
        CasoAtto{"30", "711", "7", {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.pdf", "PC", nullptr, nullptr}}, ""},
        CasoAtto{"30", "711", "1", {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.XBRL", "PC", nullptr, nullptr}}, ""},
        CasoAtto{"50", "712", "7",
                 {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.pdf", "PC", nullptr, nullptr}, {"bil.pdf", "NI", nullptr, nullptr}},
                 ""},
        CasoAtto{"50", "712", "1",
                 {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.XBRL", "PC", nullptr, nullptr}, {"bil.XBRL", "NI", nullptr, nullptr}},
                 ""},
        CasoAtto{"50", "712", "", {{"bil.pdf", "PC", nullptr, nullptr}}, "VE32_8"},
        CasoAtto{"50", "712", "1", {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.pdf", "PC", nullptr, nullptr}}, "VE32_1"},
        CasoAtto{"50", "712", "1", {{"bil.XBRL", "NI", nullptr, nullptr}, {"bil.XBRL", "PC", nullptr, nullptr}}, "VE32_4"},
        CasoAtto{"70", "713", "", {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.pdf", "PC", nullptr, nullptr}}, ""},
        CasoAtto{"70", "713", "1", {{"bil.XBRL", "B00", nullptr, nullptr}}, "VE32_2"},
        CasoAtto{"90", "714", "", {{"bil.pdf", "B05", nullptr, nullptr}}, ""},
        CasoAtto{"90", "714", "", {{"bil.pdf", "B00", nullptr, nullptr}}, "VE32_6"},
        CasoAtto{"110", "715", "", {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.pdf", "PC", nullptr, nullptr}}, ""},
        CasoAtto{"60", "716", "", {{"bil.pdf", "B08", nullptr, nullptr}}, ""},
        CasoAtto{"120", "717", "", {{"bil.pdf", "B03", nullptr, nullptr}}, ""},
        CasoAtto{"40", "718", "", {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.pdf", "PC", nullptr, nullptr}}, ""},
        CasoAtto{"130", "720", "1", {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.XBRL", "NI", nullptr, nullptr}}, ""},
        CasoAtto{"100", "721", "", {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.pdf", "PC", nullptr, nullptr}}, ""},
        CasoAtto{"135", "722", "1", {{"bil.pdf", "B00", nullptr, nullptr}, {"bil.XBRL", "PC", nullptr, nullptr}}, ""},
        CasoAtto{"135", "722", "", {{"bil.pdf", "B00", nullptr, nullptr}}, "VE32_8"}));

// Whether panel 3 must be there depends on the filing's FormaGiuridica and the ticked kind
// together. Field 30 requires it for SC but not for SR; field 60 requires it for SM but not for
// SC. With no kind ticked the panel must be absent, and with both 30 and 110 ticked SC passes
// without it.
TEST_F(Deposito, VE38TiesPanel3ToTheDepositKind) {
    prove::database().run(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, FormaGiuridica) VALUES (990, 'SC', 20, 'SC');"
                                         "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, FormaGiuridica) VALUES (991, 'SM', 20, 'SM');"
                                         "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, FormaGiuridica) VALUES (992, 'SR', 20, 'SR')"));
    auto b3 = [](const QString& panel1, bool conRiquadro3) {
        // Field 1 is added to panel 1 in every case, so the check has a node to mark even when no
        // kind is ticked.
        return rapportoDeposito(QStringLiteral("<modulo codice=\"B\"><riquadro y=\"1\">") + panel1 + QStringLiteral("<campo z=\"1\">x</campo></riquadro>") +
                        (conRiquadro3 ? QStringLiteral("<riquadro y=\"3\"><campo z=\"10\">x</campo></riquadro>") : QString()) +
                        QStringLiteral("</modulo>"));
    };
    const QString k30 = campoDeposito("30", QStringLiteral("x")), k60 = campoDeposito("60", QStringLiteral("x"));
    struct Caso {
        long pratica;
        QString panel1;
        bool riquadro3;
        bool atteso;
    };
    for (const Caso& k : {Caso{990, k30, false, false}, Caso{990, k30, true, true}, Caso{990, QString(), false, true},
                          Caso{990, QString(), true, false}, Caso{990, k60, false, true}, Caso{991, k60, false, false},
                          Caso{991, campoDeposito("120", QStringLiteral("x")), true, true}, Caso{992, k30, false, true},
                          Caso{990, k30 + campoDeposito("110", QStringLiteral("x")), false, true}}) {
        auto r = b3(k.panel1, k.riquadro3);
        xml::Node f = prove::nodo(r, QStringLiteral("//campo[@z='1']"));
        EXPECT_EQ(eseguiDeposito<ClsContrVE38>(r, prove::pratica(k.pratica), f), k.atteso);
        // An unmarked node reads as ||, three empty parts; a failed one as 0|VE| followed by the
        // text.
        EXPECT_EQ(prove::marca(f).toStdString(), k.atteso ? "||" : "0|VE|" + testoDeposito(QStringLiteral("VE38")));
    }
}

TEST_F(Deposito, VE41WantsTheDocumentTypeOfTheDepositKind) {
    // Field 90 is act 714, which wants B05. One B05 among the rows is enough, so the B00 beside it
    // does no harm; with B03 in its place the check fails.
    auto r = rapportoDeposito(moduloB(campoDeposito("90", QStringLiteral("x"))) + moduloRP({{"a.pdf", "B00", "714", nullptr}, {"b.pdf", "B05", "714", nullptr}}));
    EXPECT_TRUE(eseguiDeposito<ClsContrVE41>(r, b, prove::campo(r, QStringLiteral("O-1-20"))));
    r = rapportoDeposito(moduloB(campoDeposito("90", QStringLiteral("x"))) + moduloRP({{"a.pdf", "B00", "714", nullptr}, {"b.pdf", "B03", "714", nullptr}}));
    xml::Node f = prove::campo(r, QStringLiteral("O-1-20"));
    EXPECT_FALSE(eseguiDeposito<ClsContrVE41>(r, b, f));
    EXPECT_EQ(prove::marca(f).toStdString(), "0|VE|" + testoDeposito(QStringLiteral("VE41")));
    // Field 60 is act 716 but the row carries 711, so its B00 is not held against it. The last
    // case has the same B00 under 716 and fails.
    r = rapportoDeposito(moduloB(campoDeposito("60", QStringLiteral("x"))) + moduloRP({{"a.pdf", "B00", "711", nullptr}}));
    EXPECT_TRUE(eseguiDeposito<ClsContrVE41>(r, b, prove::campo(r, QStringLiteral("O-1-20"))));
    r = rapportoDeposito(moduloB(campoDeposito("60", QStringLiteral("x")) + campoDeposito("90", QStringLiteral("x"))) + moduloRP({{"a.pdf", "B05", "714", nullptr}}));
    EXPECT_TRUE(eseguiDeposito<ClsContrVE41>(r, b, prove::campo(r, QStringLiteral("O-1-20"))));
    r = rapportoDeposito(moduloB(campoDeposito("60", QStringLiteral("x"))) + moduloRP({{"a.pdf", "B00", "716", nullptr}}));
    EXPECT_FALSE(eseguiDeposito<ClsContrVE41>(r, b, prove::campo(r, QStringLiteral("O-1-20"))));
}

// An XBRL file asks for flag 1. Lower-case .xbrl counts here, unlike in VE32, and a .p7m envelope
// does not hide the file. Field 300 present but empty fails, whereas a form without the field
// passes, as the last case shows.
TEST_F(Deposito, VE40WantsTheXbrlFlagForAnXbrlFile) {
    for (const auto& [flag, nome, atteso] : {std::tuple{"1", "bil.xbrl", true}, std::tuple{"0", "bil.xbrl", false},
                                             std::tuple{"", "bil.XBRL.p7m", false}, std::tuple{"0", "bil.pdf", true}}) {
        auto r = rapportoDeposito(moduloB(campoDeposito("300", QString::fromLatin1(flag))) + moduloRP({{nome, "PC", nullptr, nullptr}}));
        EXPECT_EQ(eseguiDeposito<ClsContrVE40>(r, b, prove::campo(r, QStringLiteral("O-1-10"))), atteso) << nome;
    }
    auto senza = rapportoDeposito(moduloB(campoDeposito("30", QStringLiteral("x"))) + moduloRP({{"bil.xbrl", "PC", nullptr, nullptr}}));
    EXPECT_TRUE(eseguiDeposito<ClsContrVE40>(senza, b, prove::campo(senza, QStringLiteral("O-1-10"))));
}

struct CasoCodici {
    const char* base;
    std::vector<int> codici;
    // 0 means that no message applies.
    int messaggio;
};

class ElencoCodici : public ::testing::TestWithParam<CasoCodici> {};

TEST_P(ElencoCodici, TheGroupsOfTheListAreCounted) {
    QStringList testi;
    for (int c : GetParam().codici) testi.append(QString::number(c));
    EXPECT_EQ(ClsContrVE36::numeroMessaggio(QString::fromLatin1(GetParam().base), testi), GetParam().messaggio);
}

// A list that base 2 accepts: 27 to 33 with 66 form one group, 38 to 43 the other. The cases below
// remove or add codes to reach one message at a time.
std::vector<int> primaIscrizione() { return {27, 28, 29, 30, 31, 32, 33, 66, 38, 39, 40, 41, 42, 43}; }
std::vector<int> con(std::vector<int> v, std::initializer_list<int> altri) {
    v.insert(v.end(), altri);
    return v;
}
// c must be in v, because erasing at end() is undefined. Only its first occurrence is removed.
std::vector<int> senza(std::vector<int> v, int c) {
    v.erase(std::find(v.begin(), v.end(), c));
    return v;
}
// Round brackets give n copies of c; braces would make a list of the two numbers.
std::vector<int> ripetuto(int c, int n) { return std::vector<int>(n, c); }

// Base 2: without 66 the first group is incomplete (3), without 43 the second (4), but 67 can
// replace 66 and the second group may be missing as a whole. 34 to 36, 44 and 45 may be added,
// while 37, 50 and 59 give 6. A list of 26 codes gives 5, ahead of the incomplete group. Base 4:
// the same ten codes pass with 60 first and 50 last but give 2 the other way round, so order
// counts.
INSTANTIATE_TEST_SUITE_P(
    Elenchi, ElencoCodici,
    ::testing::Values(
        CasoCodici{"3", {50}, 0}, CasoCodici{"C", {50}, 0}, CasoCodici{"D0", {50}, 0}, CasoCodici{"2", {}, 0},
        CasoCodici{"2", primaIscrizione(), 0}, CasoCodici{"2", con(primaIscrizione(), {34, 35, 36, 44, 45}), 0},
        CasoCodici{"2", senza(primaIscrizione(), 66), 3}, CasoCodici{"2", senza(primaIscrizione(), 43), 4},
        CasoCodici{"2", {27, 28, 29, 30, 31, 32, 33, 67}, 0}, CasoCodici{"2", {38, 39, 27}, 4},
        CasoCodici{"2", con(primaIscrizione(), {50}), 6}, CasoCodici{"2", {59}, 6}, CasoCodici{"2", {37}, 6},
        CasoCodici{"2", ripetuto(27, 26), 5}, CasoCodici{"4", ripetuto(28, 26), 5},
        CasoCodici{"4", {70, 46, 47, 48, 49, 51, 52, 53, 54, 55, 56}, 0}, CasoCodici{"4", {70, 46, 47, 48, 49, 51, 52, 53, 54, 55}, 1},
        CasoCodici{"4", {50, 46, 47, 48, 49, 51, 52, 53, 54, 55}, 0}, CasoCodici{"4", {50, 46, 47, 48, 49, 51, 52, 53, 54, 59}, 2},
        CasoCodici{"4", {60, 46, 47, 48, 49, 51, 52, 53, 54, 50}, 0}, CasoCodici{"4", {50, 46, 47, 48, 49, 51, 52, 53, 54, 60}, 2},
        CasoCodici{"4", {27, 28}, 3}, CasoCodici{"4", {28}, 8}, CasoCodici{"4", {28, 29}, 0}, CasoCodici{"4", {39}, 0},
        CasoCodici{"4", {62}, 9}, CasoCodici{"4", {62, 63, 51}, 0}, CasoCodici{"4", {28, 29, 51}, 9},
        CasoCodici{"4", {66, 67}, 8}, CasoCodici{"4", {66, 67, 39}, 0}));

TEST_F(Deposito, VE36MarksTheElementWithTheMessageOfItsNumber) {
    auto r = rapportoDeposito(QStringLiteral("<modulo codice=\"2\"><riquadro y=\"19\" titolo=\"Clausole\"><occorrenza>") +
                      campoDeposito("30", QStringLiteral("28")) + QStringLiteral("</occorrenza><occorrenza>") + campoDeposito("30", QStringLiteral("59")) +
                      QStringLiteral("</occorrenza></riquadro></modulo>"));
    xml::Node riquadro = prove::nodo(r, QStringLiteral("//riquadro"));
    // Code 59 gives number 6 under base 2, ahead of the incomplete group that 28 begins. The mark
    // goes on the panel handed in, not on a single field.
    EXPECT_FALSE(eseguiDeposito<ClsContrVE36>(r, prove::pratica(0, QStringLiteral("2")), riquadro));
    EXPECT_EQ(prove::marca(riquadro).toStdString(), "0|VE|" + testoDeposito(QStringLiteral("VE36_6")));
    // The base follows the filing, not the module code in the report: under model C the same panel
    // passes.
    EXPECT_TRUE(eseguiDeposito<ClsContrVE36>(r, prove::pratica(0, QStringLiteral("C")), riquadro));
    // An empty code throws instead of being skipped or yielding a message number.
    EXPECT_THROW(ClsContrVE36::numeroMessaggio(QStringLiteral("4"), {QStringLiteral("28"), QString()}), vb::Errore);
}

TEST_F(Deposito, VE37ChecksSectionsAndLettersAgainstTheirTable) {
    struct Caso {
        // RAL checks the section in field 20, LET the letter in field 30; with ALTRO even unknown
        // values pass.
        const char* modo;
        const char* albo;
        const char* sezione;
        const char* lettera;
        const char* messaggio;  // "" for a pass
        const char* lettere;
    };
    // Register AC has section A with letters A, B and C: b passes, so case is ignored, D gives
    // VE37_2 and an empty letter VE37_3. Section Z gives VE37_1 under RAL, and VE37_3 with no
    // letters listed under LET. AA accepts section Q with letter Z, MD accepts an empty letter,
    // and a comma passes as a letter.
    for (const Caso& k :
         {Caso{"RAL", "AC", "A", "", "", ""}, Caso{"RAL", "AC", "Z", "", "VE37_1", ""}, Caso{"RAL", "AA", "Q", "", "", ""},
          Caso{"LET", "AC", "A", "b", "", ""}, Caso{"LET", "AC", "A", "D", "VE37_2", "A oB oC"},
          Caso{"LET", "AC", "A", "", "VE37_3", "A oB oC"}, Caso{"LET", "AA", "Q", "Z", "", ""},
          Caso{"LET", "AC", "Z", "A", "VE37_3", ""}, Caso{"LET", "MD", "A", "", "", ""}, Caso{"LET", "AC", "A", ",", "", ""},
          Caso{"ALTRO", "ZZ", "ZZ", "ZZ", "", ""}}) {
        const bool ral = QLatin1String(k.modo) == QLatin1String("RAL");
        auto r = rapportoDeposito(QStringLiteral("<modulo codice=\"C\"><riquadro y=\"20\"><occorrenza>") + campoDeposito("10", QString::fromLatin1(k.albo)) +
                          campoDeposito("20", QString::fromLatin1(k.sezione)) + campoDeposito("30", QString::fromLatin1(k.lettera)) +
                          QStringLiteral("</occorrenza></riquadro></modulo>"));
        xml::Node f = prove::campo(r, ral ? QStringLiteral("C-20-20") : QStringLiteral("C-20-30"));
        const bool atteso = !*k.messaggio;
        EXPECT_EQ(eseguiDeposito<ClsContrVE37>(r, b, f, {QString::fromLatin1(k.modo)}), atteso) << k.modo << k.albo << k.sezione << k.lettera;
        // The space before the letters is expected even when there are none, as with VE37_1.
        EXPECT_EQ(prove::marca(f).toStdString(),
                  atteso ? "||" : "0|VE|" + testoDeposito(QString::fromLatin1(k.messaggio)) + " " + k.lettere);
    }
    // The field sits directly in the panel, with no occorrenza around it, and the check throws.
    // The second call also leaves out the mode parameter.
    auto r = rapportoDeposito(QStringLiteral("<modulo codice=\"C\"><riquadro y=\"20\">") + campoDeposito("20", QStringLiteral("A")) +
                      QStringLiteral("</riquadro></modulo>"));
    EXPECT_THROW(eseguiDeposito<ClsContrVE37>(r, b, prove::campo(r, QStringLiteral("C-20-20")), {QStringLiteral("RAL")}), vb::Errore);
    EXPECT_THROW(eseguiDeposito<ClsContrVE37>(r, b, prove::campo(r, QStringLiteral("C-20-20"))), vb::Errore);
}

}  // namespace
