// A field table whose kinds have rule sets of their own: each kind keeps its
// panels and rules, the coordinate map and guide files get every panel once
// with the fields of all its kinds, and the tables the generator cannot turn
// into a consistent map are refused with the line at fault.
#include "Genera.h"
#include "TabellaCampi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kTestaTipi = "modulo K guida=K tabella=MODULO_K \"K\"\n";

// Two kinds sharing panels 1 and 3; kind 2 adds a field to panel 3 and
// panel 2 after it, with its own action on the shared field of panel 1
// (whose column it spells in another letter case).
const std::string kDueTipi = kTestaTipi +
                             "tipo 1 controllo=K1\n"
                             "riquadro 1 O \"UNO\"\n"
                             "  10 MODULO_K.a O \"A\" w=5\n"
                             "riquadro 3 - \"TRE\" controllo=\"FermaSe(DATASISTEMA<>NULL)\"\n"
                             "  10 MODULO_K.c F \"C\" w=5\n"
                             "tipo 2 controllo=K2\n"
                             "riquadro 1 - \"UNO\" controllo=\"FermaSe(DATASISTEMA<>NULL)\"\n"
                             "  10 MODULO_K.A F \"A\" w=5\n"
                             "riquadro 3 - \"TRE\" controllo=\"FermaSe(DATASISTEMA<>NULL)\"\n"
                             "  5  MODULO_K.b F \"B\" w=5\n"
                             "  10 MODULO_K.c F \"C\" w=5\n"
                             "riquadro 2 - \"DUE\" controllo=\"FermaSe(DATASISTEMA<>NULL)\"\n"
                             "  10 G_OPERE.CodOpera F \"OPERA\" w=6\n";

TEST(TabellaConTipi, EachKindKeepsItsRulesAndTheMapHoldsEveryPanelOnce) {
    const campi::Modulo m = campi::leggiTesto(kDueTipi, "K.campi");
    ASSERT_EQ(m.regole.size(), 2u);
    EXPECT_EQ(m.regole[0].codiceControllo, "K1");
    EXPECT_EQ(m.regole[1].tipo, 2);
    EXPECT_EQ(m.regole[0].riquadri[0].azione, "O");
    EXPECT_EQ(m.regole[1].riquadri[0].azione, "F");

    // Panels in the order they first appear, each with one Orderkey in every kind.
    ASSERT_EQ(m.riquadri.size(), 3u);
    EXPECT_EQ(m.riquadri[0].y, 1);
    EXPECT_EQ(m.riquadri[1].y, 3);
    EXPECT_EQ(m.riquadri[2].y, 2);
    EXPECT_EQ(m.regole[0].riquadri[1].ordine, 20);
    EXPECT_EQ(m.regole[1].riquadri[1].ordine, 20);
    EXPECT_EQ(m.regole[1].riquadri[2].ordine, 30);
    ASSERT_EQ(m.riquadri[1].campi.size(), 2u);
    EXPECT_EQ(m.riquadri[1].campi[0].z, 5);

    const std::string sql = campi::sql(m);
    EXPECT_NE(sql.find("DELETE FROM Ctr_Detail WHERE CodiceControllo = 'K1'"), std::string::npos);
    EXPECT_NE(sql.find("DELETE FROM Ctr_Detail WHERE CodiceControllo = 'K2'"), std::string::npos);
    auto volte = [&](const std::string& s) {
        size_t n = 0;
        for (size_t p = sql.find(s); p != std::string::npos; p = sql.find(s, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(volte("INSERT INTO XMLCodifica"), 4u);
    EXPECT_EQ(volte("INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo, flgMemo, FlgScelta, FlgSiNo, Orderkey) "
                    "VALUES ('K', '01', '010'"),
              1u);
    EXPECT_EQ(volte("INSERT INTO Ctr_Detail"), 11u);
    // The key file lists panel 3 before panel 2, as the map does.
    const std::string chiavi = campi::chiavi(m);
    EXPECT_LT(chiavi.find("K 003 0005"), chiavi.find("K 002 0010"));
}

struct Rifiuto {
    const char* nome;
    std::string testo;
    const char* motivo;
};

class TabellaRifiutata : public ::testing::TestWithParam<Rifiuto> {};

TEST_P(TabellaRifiutata, TheGeneratorNamesTheFault) {
    try {
        campi::leggiTesto(GetParam().testo, "K.campi");
        FAIL() << "accepted";
    } catch (const campi::ErroreTabella& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().motivo), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TabellaRifiutata,
    ::testing::Values(
        Rifiuto{"CampoDatoDiversamente",
                kTestaTipi + "tipo 1 controllo=K1\nriquadro 1 O \"UNO\"\n  10 MODULO_K.a O \"A\" w=5\n"
                         "tipo 2 controllo=K2\nriquadro 1 O \"UNO\"\n  10 MODULO_K.x O \"A\" w=5\n",
                "dato diversamente"},
        Rifiuto{"TitoloDiversoDelRiquadro",
                kTestaTipi + "tipo 1 controllo=K1\nriquadro 1 O \"UNO\"\n  10 MODULO_K.a O \"A\" w=5\n"
                         "tipo 2 controllo=K2\nriquadro 1 O \"ALTRO\"\n  10 MODULO_K.a O \"A\" w=5\n",
                "altro titolo"},
        Rifiuto{"FuoriOrdine",
                kTestaTipi + "tipo 1 controllo=K1\nriquadro 1 O \"UNO\"\n  10 MODULO_K.a O \"A\" w=5\n"
                         "riquadro 2 O \"DUE\"\n  10 MODULO_K.b O \"B\" w=5\n"
                         "tipo 2 controllo=K2\nriquadro 2 O \"DUE\"\n  10 MODULO_K.b O \"B\" w=5\n"
                         "riquadro 1 O \"UNO\"\n  10 MODULO_K.a O \"A\" w=5\n",
                "esce dall'ordine"},
        Rifiuto{"RiquadroSenzaTipo", kTestaTipi + "riquadro 1 O \"UNO\"\n  10 MODULO_K.a O \"A\" w=5\n", "seguono la riga del loro tipo"},
        Rifiuto{"TipoConControlloDelModulo",
                "modulo K controllo=K guida=K tabella=MODULO_K \"K\"\ntipo 1 controllo=K1\n", "una sola serie di regole"},
        Rifiuto{"SerieRipetuta",
                kTestaTipi + "tipo 1 controllo=K1\nriquadro 1 O \"UNO\"\n  10 MODULO_K.a O \"A\" w=5\ntipo 2 controllo=K1\n",
                "ripetuti"},
        Rifiuto{"BloccoDiUnCampo",
                kTestaTipi + "tipo 1 controllo=K1\nriquadro 1 O \"UNO\"\n  10 G_ALBI_RUOLI.numero O \"N\" w=5\n"
                         "  20 MODULO_K.a O \"A\" w=5\n",
                "almeno due campi"}),
    [](const ::testing::TestParamInfo<Rifiuto>& i) { return std::string(i.param.nome); });

}  // namespace
