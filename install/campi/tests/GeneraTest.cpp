// What the generator makes of the window lines of a field table (panel
// controls and mandatory marks) and of its columns kept in the program, and
// what it refuses there, on small tables written here.
#include "Genera.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace {

const char* const kTesta = "modulo 9 controllo=9 guida=N9 tabella=MODULO_N9 tipi=1,2 \"N9\"\n";

// A form row panel on two tabs, a grid panel, an optional panel of its own
// kind, a field mandatory under a condition, and two marks keys.
const char* const kTabella = R"campi(
marche modello=0 tipo=0 base=N9
marche modello=N9 tipo=1 base=S1
riquadro 1 O "1 / DATI" schede="SSTab1-2|SSTab2-1" controlli="CmbStato cmdCancellaRiquadro(1)"
  10 MODULO_N9.stato     O "Stato"     w=3 ctl=TxtStato
  20 MODULO_N9.provincia C "Provincia" w=3 cond="O*9*1*10*I" ctl=txt(4) marca
  30 MODULO_N9.note      F "Note"      w=80 ctl=txt(5)
  40 MODULO_N9.fonte     F "Fonte"     w=3
riquadro 2 O "2 / ATTI" schede=SSTab1-0 controlli="Grid(0) Cmd(2) Cmd(3)"
  10 G_N9.codice O "Codice" w=3 ctl=txtCodice
  20 G_N9.data   F "Data"   data ctl=Dtp(0)
riquadro 3 - "3 / ALTRO" schede=SSTab1-1 controllo="FermaSe(DATASISTEMA<>NULL)" tipi=3
  10 MODULO_N9.altro O "Altro" w=3 ctl=txt(9)
)campi";

// The Ctr_Riquadri rows of the statements, as "panel kind control".
std::set<std::string> righeRiquadri(const std::string& sql) {
    std::set<std::string> out;
    std::istringstream in(sql);
    const std::string inizio = "INSERT INTO Ctr_Riquadri (CoordX, CoordY, TipoModulo, control) VALUES ('9', ";
    for (std::string l; std::getline(in, l);) {
        if (l.rfind(inizio, 0) != 0) continue;
        std::string resto = l.substr(inizio.size());
        std::string y = resto.substr(0, resto.find(','));
        resto = resto.substr(y.size() + 2);
        std::string tipo = resto.substr(0, resto.find(','));
        std::string nome = resto.substr(tipo.size() + 3);
        out.insert(y + " " + tipo + " " + nome.substr(0, nome.find('\'')));
    }
    return out;
}

size_t conta(const std::string& testo, const std::string& cosa) {
    size_t n = 0;
    for (size_t i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + 1)) ++n;
    return n;
}

// The panel view prints a label whole when the line holds it beside its
// value, and a memo's lines as wide as the line.
TEST(GeneraVisura, LongLabelsAndMemosAreNotCutShortOfTheLine) {
    const std::string tabella = R"campi(
riquadro 1 O "1 / DATI"
  10 MODULO_N9.data    F "Data inizio attività della localizzazione" data
  20 MODULO_N9.attivita F "Attività primaria" w=60 memo
  30 MODULO_N9.codice  F "Un titolo molto lungo che con il suo valore largo non sta nella riga" w=60
)campi";
    const campi::Modulo m = campi::leggiTesto(std::string(kTesta) + tabella, "N9.campi");
    const std::string modelli = campi::modelli(m);
    EXPECT_NE(modelli.find("  Data inizio attivit\xe0 della localizzazione: [A]"), std::string::npos) << modelli;
    EXPECT_NE(modelli.find("  Un titolo molto lungo che con il suo val: [A]"), std::string::npos)
        << "cut to 40 beside a wide value: " << modelli;
    const std::string chiavi = campi::chiavi(m);
    std::string memo;
    std::istringstream in(chiavi);
    for (std::string l; std::getline(in, l);)
        if (l.find("Attivit") != std::string::npos) memo = l;
    EXPECT_NE(memo.find("79"), std::string::npos) << memo;
}

TEST(GeneraFinestra, PanelControlsAreTheFormRowsFieldsThenThePanelsOwnUnderEachKind) {
    const campi::Modulo m = campi::leggiTesto(std::string(kTesta) + kTabella, "N9.campi");
    const std::string sql = campi::sql(m);
    // The grid's detail controls are left out; panel 3 has its own kind.
    const std::set<std::string> attese{
        "1 1 TxtStato", "1 1 txt(4)", "1 1 txt(5)", "1 1 CmbStato", "1 1 cmdCancellaRiquadro(1)",
        "1 2 TxtStato", "1 2 txt(4)", "1 2 txt(5)", "1 2 CmbStato", "1 2 cmdCancellaRiquadro(1)",
        "2 1 Grid(0)",  "2 1 Cmd(2)", "2 1 Cmd(3)", "2 2 Grid(0)",  "2 2 Cmd(2)", "2 2 Cmd(3)",
        "3 3 txt(9)"};
    EXPECT_EQ(righeRiquadri(sql), attese);
    EXPECT_EQ(conta(sql, "DELETE FROM Ctr_Riquadri WHERE CoordX = '9';"), 1u);
}

TEST(GeneraFinestra, MarksAreTheMandatoryPanelsTabsAndFieldsForEveryKey) {
    const campi::Modulo m = campi::leggiTesto(std::string(kTesta) + kTabella, "N9.campi");
    // Panel 3 is optional: its tab and its field of action O are not marked;
    // the grid's field is not either, the conditional one is by its flag.
    EXPECT_EQ(campi::schedeObbligatorie(m), "|SSTab1-0-2|SSTab2-1|");
    EXPECT_EQ(campi::controlliObbligatori(m), "|TxtStato|txt(4)|");
    const std::string sql = campi::sql(m);
    for (const char* chiave : {"'0', 0, 'N9'", "'N9', 1, 'S1'"}) {
        EXPECT_EQ(conta(sql, std::string("INSERT INTO ctr (modello, tipoAllegato, modelloBase, Tabs, Controls) VALUES (") +
                                 chiave + ", '|SSTab1-0-2|SSTab2-1|', '|TxtStato|txt(4)|');"),
                  1u)
            << chiave;
    }
    EXPECT_EQ(conta(sql, "DELETE FROM ctr WHERE modello = 'N9' AND tipoAllegato = 1 AND modelloBase = 'S1';"), 1u);
}

// Windows of several kinds over one table: a mandatory panel of one kind is
// marked under that kind's key only, a panel without kinds under every key.
TEST(GeneraFinestra, APanelOfItsOwnKindIsMarkedUnderThatKindsKeyOnly) {
    const campi::Modulo m = campi::leggiTesto(std::string(kTesta) + R"campi(
marche modello=0 tipo=1 base=N9
marche modello=0 tipo=2 base=N9
riquadro 1 O "1" schede=SSTab-0 tipi=1
  10 MODULO_N9.a O "A" w=3 ctl=txt(1)
riquadro 2 O "2" schede=SSTab-1 tipi=2
  10 MODULO_N9.b O "B" w=3 ctl=txt(2)
riquadro 3 O "3" schede=SSTab-2
  10 MODULO_N9.c O "C" w=3 ctl=txt(3)
)campi",
                                              "N9.campi");
    const std::string sql = campi::sql(m);
    EXPECT_EQ(conta(sql, "VALUES ('0', 1, 'N9', '|SSTab-0-2|', '|txt(1)|txt(3)|');"), 1u) << sql;
    EXPECT_EQ(conta(sql, "VALUES ('0', 2, 'N9', '|SSTab-1-2|', '|txt(2)|txt(3)|');"), 1u) << sql;
}

// A table that names no control keeps to the tables it always fed.
TEST(GeneraFinestra, ATableWithoutControlsWritesNoPanelControlsNorMarks) {
    const campi::Modulo m = campi::leggiTesto(std::string(kTesta) + "riquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3\n",
                                              "N9.campi");
    const std::string sql = campi::sql(m);
    EXPECT_EQ(sql.find("Ctr_Riquadri"), std::string::npos);
    EXPECT_EQ(sql.find("ctr "), std::string::npos);
}

// Windows of one form that differ by kind name their own controls and tabs
// for a shared panel; each kind's rows and marks get its own.
TEST(GeneraFinestra, EntriesOfOneKindServeThatKindsWindowOnly) {
    const campi::Modulo m = campi::leggiTesto(std::string(kTesta) + R"campi(
marche modello=N9 tipo=3 base=S1 finestra=2
riquadro 1 O "1 / DATI" schede="1:SSTab-0|2:SSTab1-0" controlli="1:Grid(0) cmdCancellaRiquadro(1)"
  10 MODULO_N9.stato     O "Stato"     w=3 ctl="1:txt(0) 2:txt(7)"
  20 MODULO_N9.provincia F "Provincia" w=3 ctl=txt(4)
)campi",
                                              "N9.campi");
    const std::string sql = campi::sql(m);
    const std::set<std::string> attese{"1 1 txt(0)", "1 1 txt(4)", "1 1 cmdCancellaRiquadro(1)", "1 1 Grid(0)",
                                       "1 2 txt(7)", "1 2 txt(4)", "1 2 cmdCancellaRiquadro(1)"};
    EXPECT_EQ(righeRiquadri(sql), attese);
    const campi::Modulo v = campi::vistaTipo(m, 2);
    ASSERT_EQ(v.riquadri.size(), 1u);
    EXPECT_EQ(v.riquadri[0].schede, "SSTab1-0");
    EXPECT_EQ(v.riquadri[0].campi[0].ctl, "txt(7)");
    EXPECT_EQ(v.riquadri[0].controlli, std::vector<std::string>{"cmdCancellaRiquadro(1)"});
    // The panel row keeps every tab; the marks row is the kind's.
    EXPECT_EQ(conta(sql, "'SSTab-0|SSTab1-0'"), 1u);
    EXPECT_EQ(conta(sql, "VALUES ('N9', 3, 'S1', '|SSTab1-0|', '|txt(7)|');"), 1u);
}

class RifiutoFinestra : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(RifiutoFinestra, TheTableIsRefusedWithTheReason) {
    const auto [righe, motivo] = GetParam();
    try {
        campi::leggiTesto(std::string(kTesta) + righe, "N9.campi");
        FAIL() << "accepted: " << righe;
    } catch (const campi::ErroreTabella& e) {
        EXPECT_NE(std::string(e.what()).find(motivo), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RifiutoFinestra,
    ::testing::Values(
        std::make_tuple("riquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3 ctl=txt(a)\n", "nome di controllo non valido"),
        std::make_tuple("riquadro 1 O \"1\" controlli=\"Grid(0) Cmd(2\"\n  10 MODULO_N9.a O \"A\" w=3\n",
                        "nome di controllo non valido"),
        std::make_tuple("riquadro 1 O \"1\" controlli=\"txt(1)\"\n  10 MODULO_N9.a O \"A\" w=3 ctl=txt(1)\n",
                        "controllo ripetuto nel riquadro: txt(1)"),
        std::make_tuple("riquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3 marca\n", "marca vuole"),
        std::make_tuple("riquadro 1 O \"1\" tipi=0,0\n  10 MODULO_N9.a O \"A\" w=3\n", "tipo di finestra ripetuto"),
        std::make_tuple("riquadro 1 O \"1\" schede=SSTab1\n  10 MODULO_N9.a O \"A\" w=3\n", "schede si scrive"),
        std::make_tuple("marche modello=0 tipo=0\nriquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3\n", "marche vuole"),
        std::make_tuple("marche modello=0 tipo=-1 base=S1\nriquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3\n",
                        "non è negativo"),
        std::make_tuple("marche modello=0 tipo=0 base=S1\nmarche modello=0 tipo=0 base=S1\nriquadro 1 O \"1\"\n"
                        "  10 MODULO_N9.a O \"A\" w=3\n",
                        "marche ripetute"),
        std::make_tuple("riquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3 ctl=\"5:txt(1)\"\n", "non del riquadro"),
        std::make_tuple("riquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3 ctl=\"txt(1) txt(2)\"\n",
                        "un solo controllo senza tipo"),
        // A field the user does not type says why: a known kind, its reason,
        // and the control it names.
        std::make_tuple("riquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3 ctl=txt(1) fuori=\"nascosto: no\"\n",
                        "fuori vuole assente, chiuso"),
        std::make_tuple("riquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3 ctl=txt(1) fuori=chiuso:\n", "fuori vuole il motivo"),
        std::make_tuple("riquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3 fuori=\"chiuso: sempre\"\n",
                        "fuori vuole il controllo"),
        // What stays in the program: with its reason, once, and only a
        // column the data file does not carry; a column a window binds is
        // carried or named.
        std::make_tuple("locale MODULO_N9.b\nriquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3\n", "mancano dati"),
        std::make_tuple("locale MODULO_N9.b \"\"\nriquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3\n",
                        "il motivo della riga locale"),
        std::make_tuple("locale MODULO_N9 \"perché\"\nriquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3\n",
                        "locale vuole TABELLA.colonna"),
        std::make_tuple("locale MODULO_N9.b \"uno\"\nlocale MODULO_N9.B \"due\"\nriquadro 1 O \"1\"\n"
                        "  10 MODULO_N9.a O \"A\" w=3\n",
                        "colonna locale ripetuta"),
        std::make_tuple("locale MODULO_N9.a \"perché\"\nriquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3\n",
                        "ha una coordinata nel file"),
        std::make_tuple("riquadro 1 O \"1\"\n  10 MODULO_N9.a O \"A\" w=3\n  20 MODULO_N9.b F \"B\" w=3 noxml ctl=txt(2)\n",
                        "manca la sua riga locale")));

// A column a window binds without a coordinate, named with its reason, and a
// whole table: the lines the road of the data file reads.
TEST(GeneraFinestra, TheColumnsKeptInTheProgramAreNamedWithTheirReasons) {
    const campi::Modulo m = campi::leggiTesto(std::string(kTesta) + R"campi(
locale MODULO_N9.b "calcolata dalla finestra"
locale G_N9.* "di versioni precedenti"
riquadro 1 O "1"
  10 MODULO_N9.a O "A" w=3
  20 MODULO_N9.b F "B" w=3 noxml ctl=txt(2)
)campi",
                                              "N9.campi");
    ASSERT_NE(campi::locale(m, "modulo_n9", "B"), nullptr);
    EXPECT_EQ(campi::locale(m, "MODULO_N9", "b")->motivo, "calcolata dalla finestra");
    EXPECT_NE(campi::locale(m, "G_N9", "qualunque"), nullptr);
    EXPECT_EQ(campi::locale(m, "MODULO_N9", "a"), nullptr);
}

TEST(GeneraFinestra, AFieldTheUserDoesNotTypeKeepsItsKindAndReason) {
    const campi::Modulo m = campi::leggiTesto(std::string(kTesta) + R"campi(
riquadro 1 O "1"
  10 MODULO_N9.a O "A" w=3 ctl=txt(1) fuori="procedura: il prospetto dei soci"
  20 MODULO_N9.b F "B" w=3 ctl=txt(2)
)campi",
                                              "N9.campi");
    const std::vector<campi::Campo>& c = m.riquadri.front().campi;
    EXPECT_EQ(c[0].fuori, "procedura");
    EXPECT_EQ(c[0].fuoriMotivo, "il prospetto dei soci");
    EXPECT_EQ(c[1].fuori, "");
}

}  // namespace
