// The form catalogue, keys, occurrence labels and the form order.

#include "core/data/commonDB.h"
#include "core/data/tests/Prova.h"

#include <gtest/gtest.h>

#include <map>

using prova::DatiTest;

namespace {

// Checks the commonDB lookups that turn form codes and table names into tables, key columns,
// parents, labels and places within a filing. Tests that need rows insert them with pratica or
// direct SQL, call a lookup and compare its result, its output arguments or the places read back
// by ordine. Where a lookup reports through a message box, the answer is queued in boxes before
// the call and the text is read with unicoBox after it. The occurrence labels are tested without
// the database fixture, because that lookup takes no database.
class Catalogo : public DatiTest {
protected:
    // A filing whose forms are (IDModxPratica, code, ID_SottoModulo, parent),
    // every OrdineModuli starting at 99.
    void pratica(long id, const std::vector<std::tuple<int, const char*, long, int>>& moduli) {
        esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica) VALUES (%1)").arg(id));
        // One arg(n) fills both %2 marks, so IDModxPratica and IDModulo get the same number. Form
        // 1 alone gets moduloBase -1, so it must be the base form in each list passed in. The
        // entry {5, "P", 8, 3} becomes sub-form 8 under form 3, with moduloBase 0.
        for (const auto& [n, codice, sotto, padre] : moduli)
            esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo,"
                                  " IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli)"
                                  " VALUES (%1, %2, %2, %3, %4, '%5', %6, 2, 99)")
                       .arg(id)
                       .arg(n)
                       .arg(sotto)
                       .arg(padre)
                       .arg(QLatin1String(codice))
                       .arg(n == 1 ? -1 : 0));
    }
    // Keyed by IDModxPratica, so the order in which the rows arrive does not matter, and comparing
    // whole maps also catches a missing or an extra row.
    std::map<int, int> ordine(long id) {
        std::map<int, int> m;
        auto rs = db->openRecordset(
            QStringLiteral("SELECT IDModxPratica, OrdineModuli FROM MODULI_X_PRATICHE WHERE IDPratica = %1").arg(id),
            dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) m[rs->fields(0).value().toLong()] = rs->fields(1).value().toLong();
        return m;
    }
};

// Three main kinds ranked 30, 10 and 20, and a base kind.
constexpr const char* kCatalogoDiProva =
    "INSERT INTO CODIFICA_MODULO (Identificativo, Modello, ordinamento, moduloBase) VALUES ('X1', 'Uno', 30, 0);"
    "INSERT INTO CODIFICA_MODULO (Identificativo, Modello, ordinamento, moduloBase) VALUES ('X2', 'Due', 10, 0);"
    "INSERT INTO CODIFICA_MODULO (Identificativo, Modello, ordinamento, moduloBase) VALUES ('X3', 'Tre', 20, 0);"
    "INSERT INTO CODIFICA_MODULO (Identificativo, Modello, ordinamento, moduloBase) VALUES ('XB', 'Base', 5, -1)";

TEST_F(Catalogo, FormOrderBaseFirstThenRanksWithSubFormsAfterTheirParent) {
    esegui(QLatin1String(kCatalogoDiProva));
    pratica(1, {{1, "2", 0, 0}});
    pratica(2, {{1, "2", 0, 0}, {2, "X1", 0, 0}, {3, "X2", 0, 0}, {4, "X3", 0, 0}});
    // Form 1 takes place 1. X2 has the lowest rank, 10, so form 3 takes 2 and its sub-forms follow
    // at once: ID_SottoModulo 7 (form 6) takes 3 and 8 (form 5) takes 4. X3, ranked 20, takes 5
    // and X1, ranked 30, takes 6.
    pratica(3, {{1, "2", 0, 0}, {2, "X1", 0, 0}, {3, "X2", 0, 0}, {4, "X3", 0, 0}, {5, "P", 8, 3}, {6, "P", 7, 3}});
    // The row of form 3 has moduloBase 0; it is the catalogue entry XB that carries -1. Its rank
    // of 5 would put it before X1 if it were ranked, so 99 for XB and 2 for X1 show that it was
    // passed over.
    pratica(4, {{1, "2", 0, 0}, {2, "X1", 0, 0}, {3, "XB", 0, 0}});
    for (long id : {1, 2, 3, 4}) EXPECT_TRUE(commonDB::OrdinaModuli(db, id, true)) << id;
    EXPECT_EQ(ordine(1), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(ordine(2), (std::map<int, int>{{1, 1}, {2, 4}, {3, 2}, {4, 3}}));
    EXPECT_EQ(ordine(3), (std::map<int, int>{{1, 1}, {2, 6}, {3, 2}, {4, 5}, {5, 4}, {6, 3}}))
        << "sub-forms follow their parent in the order of ID_SottoModulo";
    EXPECT_EQ(ordine(4), (std::map<int, int>{{1, 1}, {2, 2}, {3, 99}})) << "a base kind keeps its number";
}

TEST_F(Catalogo, FormOrderMendsOnlyWrongOrMissingPlacesAndKeepsTheRest) {
    esegui(QLatin1String(kCatalogoDiProva));
    pratica(2, {{1, "2", 0, 0}, {2, "X1", 0, 0}, {3, "X2", 0, 0}, {4, "X3", 0, 0}, {5, "P", 8, 3}, {6, "P", 7, 3}});
    // The places all start at 99, so the good order that the repairs below start from is produced
    // by OrdinaModuli itself and checked before anything is spoilt.
    ASSERT_TRUE(commonDB::OrdinaModuli(db, 2, false));
    const std::map<int, int> atteso{{1, 1}, {2, 6}, {3, 2}, {4, 5}, {5, 4}, {6, 3}};
    ASSERT_EQ(ordine(2), atteso);
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET OrdineModuli = NULL WHERE IDPratica = 2 AND IDModxPratica = 3"));
    // Place 1 belongs to the base form, so form 5 now holds a duplicate, while form 3 holds
    // nothing. They must go back to 4 and 2 without moving the other forms.
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET OrdineModuli = 1 WHERE IDPratica = 2 AND IDModxPratica = 5"));
    EXPECT_TRUE(commonDB::OrdinaModuli(db, 2, false));
    EXPECT_EQ(ordine(2), atteso) << "a missing and a wrong place are written again";
    EXPECT_TRUE(commonDB::OrdinaModuli(db, 2, false));
    EXPECT_EQ(ordine(2), atteso) << "a filing in order stays as it is";
}

TEST_F(Catalogo, FormOrderFailureShowsItsBoxOnlyWhenAllowed) {
    // With false as the last argument the result alone tells of the failure, and no box answer is
    // queued. The same call with true must show error 91, the Visual Basic number for an object
    // that is not set, titled with the method's name.
    EXPECT_FALSE(commonDB::OrdinaModuli(nullptr, 1, false));
    boxes->answer(ui::vbOK);
    QString titolo;
    int pulsanti = 0;
    EXPECT_FALSE(commonDB::OrdinaModuli(nullptr, 1, true));
    EXPECT_TRUE(unicoBox(&titolo, &pulsanti).startsWith(QLatin1String("Errore 91: ")));
    EXPECT_EQ(titolo, QLatin1String("OrdinaModuli"));
    EXPECT_EQ(pulsanti, ui::vbCritical);
}

struct CasoNomeID {
    const char* tabella;
    const char* codice;
    const char* atteso;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes. The quotes make the blanks around
// a table name visible.
void PrintTo(const CasoNomeID& c, std::ostream* os) { *os << '"' << c.tabella << "\" " << c.codice; }

// The database fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class NomeID : public DatiTest, public ::testing::WithParamInterface<CasoNomeID> {};

TEST_P(NomeID, LinkColumnOfTheTable) {
    const CasoNomeID& c = GetParam();
    // As a std::string the result is compared with the const char* by content, not by address, and
    // is readable in a failure message.
    EXPECT_EQ(commonDB::LeggiNomeID(db, QLatin1String(c.tabella), QLatin1String(c.codice), true).toStdString(),
              c.atteso);
}

// The column depends on the code as well as the table: G_ATTI gives IDMODULO_INTS for S but
// IDMODULO_S1 for 2. Blanks around the table name are ignored but its case is not, since g_atti
// gives IDAtto.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, NomeID,
    ::testing::Values(CasoNomeID{"G_ATTI", "S", "IDMODULO_INTS"}, CasoNomeID{"G_ATTI", "2", "IDMODULO_S1"},
                      CasoNomeID{"  G_ATTI ", "2", "IDMODULO_S1"}, CasoNomeID{"g_atti", "2", "IDAtto"},
                      CasoNomeID{"MODULO_AA_MAESTRANZE", "7", "ID_MODULO_AA"},
                      CasoNomeID{"G_ALBI_RUOLI", "5", "IDMODULO_UL"}, CasoNomeID{"G_ALBI_RUOLI", "F", "IDMODULO_SE"},
                      CasoNomeID{"MODULO_INTS_SOCI", "S", "Idpacchetto"},
                      CasoNomeID{"G_PERSONExTRASFERIMENTO", "Q", "IDTrasferimento"},
                      CasoNomeID{"MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", "S", "IDGruppoSocietario"},
                      CasoNomeID{"PRATICHE", "2", "IDPratica"}, CasoNomeID{"Ctr_Detail", "2", ""},
                      CasoNomeID{"NESSUNA", "2", ""}));

TEST_F(Catalogo, LinkColumnOfAnUncataloguedForm) {
    EXPECT_EQ(commonDB::LeggiNomeID(db, QStringLiteral("G_ATTI"), QStringLiteral("ZZ"), false), QString());
    boxes->answer(ui::vbOK);
    QString titolo;
    // The name is passed with a leading blank, and the expected message has two blanks before
    // G_ATTI: the sentence's own and the name's. The text therefore quotes the name as it was
    // given, although the lookup ignores such blanks.
    EXPECT_EQ(commonDB::LeggiNomeID(db, QStringLiteral(" G_ATTI"), QStringLiteral("ZZ"), true), QString());
    EXPECT_EQ(unicoBox(&titolo),
              QStringLiteral("Errore: non è possibile accedere al nome del campo chiave della tabella  G_ATTI"));
    EXPECT_EQ(titolo, QLatin1String("LeggiNomeID"));
    boxes->answer(ui::vbOK);
    EXPECT_EQ(commonDB::LeggiNomeID(nullptr, QStringLiteral("G_ATTI"), QStringLiteral("2"), true), QString());
    EXPECT_TRUE(unicoBox().startsWith(QLatin1String("Errore 91: ")));
}

TEST_F(Catalogo, PrimaryKeyOfTables) {
    EXPECT_EQ(commonDB::LeggiChiavePrimaria(db, QStringLiteral("modulo_ints")), QLatin1String("idINTS"));
    // pratica inserts several rows with the same IDPratica into this table, so the column returned
    // does not identify a row by itself. The line above shows that, unlike in LeggiNomeID, the
    // case of the table name does not matter.
    EXPECT_EQ(commonDB::LeggiChiavePrimaria(db, QStringLiteral("MODULI_X_PRATICHE")), QLatin1String("IDPratica"));
    EXPECT_EQ(commonDB::LeggiChiavePrimaria(db, QStringLiteral("Ctr_Detail")), QString());
    EXPECT_EQ(commonDB::LeggiChiavePrimaria(db, QStringLiteral("NESSUNA")), QString());
    EXPECT_EQ(commonDB::LeggiChiavePrimaria(nullptr, QStringLiteral("PRATICHE")), QString());
}

TEST_F(Catalogo, ParentTableOfSecondLevelTables) {
    // Both output arguments start with a marker because a table without a parent leaves them as
    // they were. A caller that reuses its variables would otherwise take the parent of an earlier
    // call for the current one.
    QString tabella = QStringLiteral("prima"), colonna = QStringLiteral("prima");
    commonDB::LeggiTabellaPadre(db, QStringLiteral("G_ATTI"), QStringLiteral("2"), tabella, colonna, false);
    EXPECT_EQ(tabella + colonna, QLatin1String("primaprima"));
    commonDB::LeggiTabellaPadre(db, QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("Q"), tabella, colonna,
                                false);
    EXPECT_EQ(tabella, QLatin1String("G_TRASFERIMENTI"));
    EXPECT_EQ(colonna, QLatin1String("IDMODULO_S6"));
    // The variables still hold the previous answer, so this also shows that a found parent
    // overwrites both. The column is the parent's own link to the form: MODULO_INTS_AZIONIQUOTE is
    // tied to it by IDMODULO_INTS.
    commonDB::LeggiTabellaPadre(db, QStringLiteral("MODULO_INTS_SOCI"), QStringLiteral("S"), tabella, colonna, false);
    EXPECT_EQ(tabella, QLatin1String("MODULO_INTS_AZIONIQUOTE"));
    EXPECT_EQ(colonna, QLatin1String("IDMODULO_INTS"));
}

struct CasoOccorrenza {
    const char* codice;
    const char* tabella;
    short livello;
    const char* etichetta;  // at index livello; nullptr: list untouched
    bool padre;
};

void PrintTo(const CasoOccorrenza& c, std::ostream* os) { *os << c.tabella << ' ' << c.codice; }

class Occorrenze : public ::testing::TestWithParam<CasoOccorrenza> {};

TEST_P(Occorrenze, LevelLabelAndParentFlag) {
    const CasoOccorrenza& c = GetParam();
    // The level starts at a value no case expects and the flag at the opposite of the expected
    // one, so the test fails if the call leaves either unwritten.
    short livello = -5;
    QStringList etichette = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    bool padre = !c.padre;
    commonDB::LeggiDescrizioneOccorrenza(QLatin1String(c.codice), QLatin1String(c.tabella), livello, etichette, padre);
    EXPECT_EQ(livello, c.livello);
    EXPECT_EQ(padre, c.padre);
    QStringList attese = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // Only the entry at the level may change: for MODULO_INTS_SOCI the list becomes a, b, socio.
    // fromUtf8 is needed for accented labels such as attività.
    if (c.etichetta) attese[c.livello] = QString::fromUtf8(c.etichetta);
    EXPECT_EQ(etichette, attese);
}

// Case counts for both arguments here. P and p give different labels for the same table, and
// modulo_ints_soci is not recognised, so it gets level 0 and the parent flag like MODULO_INTS.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Occorrenze,
    ::testing::Values(CasoOccorrenza{"S", "MODULO_INTS_SOCI", 2, "socio", false},
                      CasoOccorrenza{"S", "MODULO_INTS_AZIONIQUOTE", 1, "azione/quota", true},
                      CasoOccorrenza{"2", "G_ATTIVITA_ICNPO", 1, "attività ICNPO", false},
                      CasoOccorrenza{"P", "G_COLLAB_TITOLARE_SOCIO", 1, "collaboratori del socio", false},
                      CasoOccorrenza{"p", "G_COLLAB_TITOLARE_SOCIO", 1, "collaboratori del titolare", false},
                      CasoOccorrenza{"S", "modulo_ints_soci", 0, nullptr, true},
                      CasoOccorrenza{"S", "MODULO_INTS", 0, nullptr, true}));

TEST(OccorrenzeFuori, LabelIndexOutsideTheListRaises) {
    short livello = 0;
    QStringList etichette = {QStringLiteral("a"), QStringLiteral("b")};
    bool padre = false;
    try {
        // The level of MODULO_INTS_SOCI is 2, which is past the end of a list of two entries.
        // Callers must pass at least three, or error 9, subscript out of range, is raised.
        commonDB::LeggiDescrizioneOccorrenza(QStringLiteral("S"), QStringLiteral("MODULO_INTS_SOCI"), livello,
                                             etichette, padre);
        FAIL() << "no error";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

TEST_F(Catalogo, BaseFormOfAFiling) {
    pratica(7, {{1, "B", 0, 0}, {2, "O", 0, 0}});
    EXPECT_EQ(commonDB::LeggiModuloBase(QStringLiteral("7")), QLatin1String("B"));
    EXPECT_EQ(commonDB::LeggiTipoModuloBase(QStringLiteral("7")), 2);
    QString titolo;
    boxes->answer(ui::vbOK);
    EXPECT_EQ(commonDB::LeggiModuloBase(QStringLiteral("8")), QString());
    EXPECT_EQ(unicoBox(&titolo), QLatin1String("Errore di lettura del modulo base!"));
    EXPECT_EQ(titolo, QLatin1String("LeggiModuloBase"));
    boxes->answer(ui::vbOK);
    // -1 is the answer for a filing without a base form. The box is the one of LeggiModuloBase,
    // title included, so the title does not tell which of the two methods was called.
    EXPECT_EQ(commonDB::LeggiTipoModuloBase(QStringLiteral("8")), -1);
    EXPECT_EQ(unicoBox(&titolo), QLatin1String("Errore di lettura del modulo base!"));
    EXPECT_EQ(titolo, QLatin1String("LeggiModuloBase"));
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET tipoModulo = Null WHERE IDPratica = 7"));
    // A base form that exists but has a Null type is a different case from a missing one: it
    // raises an error instead of returning -1 with a box.
    EXPECT_THROW(commonDB::LeggiTipoModuloBase(QStringLiteral("7")), vb::Errore);
}

TEST_F(Catalogo, FormTableAndKeyOfACode) {
    QString chiave = QStringLiteral("prima");
    EXPECT_EQ(commonDB::LeggiNomeTabella(db, QStringLiteral("s"), chiave), QLatin1String("MODULO_INTS"));
    EXPECT_EQ(chiave, QLatin1String("idINTS"));
    // Set back to the marker, because the successful call above has changed it and an unknown code
    // must leave the key argument untouched.
    chiave = QStringLiteral("prima");
    EXPECT_EQ(commonDB::LeggiNomeTabella(db, QStringLiteral("ZZ"), chiave), QString());
    EXPECT_EQ(chiave, QLatin1String("prima"));
}

TEST_F(Catalogo, RuleTableOfACoordinate) {
    esegui(QStringLiteral(
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('2', 13, 20, 'G_ORGANI_SOCIALI');"
        "INSERT INTO Ctr_Detail (Coord_X, Coord_Y, Coord_z, Tabella) VALUES ('2', 13, 21, Null)"));
    EXPECT_EQ(commonDB::LeggiTabellaCtrDetail(db, {QStringLiteral("2"), QStringLiteral("13"), QStringLiteral("20")}),
              QLatin1String("G_ORGANI_SOCIALI"));
    EXPECT_EQ(commonDB::LeggiTabellaCtrDetail(db, {QStringLiteral("2"), QStringLiteral("13"), QStringLiteral("9")}),
              QString());
    // A coordinate without a row gives an empty name, but a row whose Tabella is Null raises, so a
    // caller has to be ready for both.
    EXPECT_THROW(commonDB::LeggiTabellaCtrDetail(db, {QStringLiteral("2"), QStringLiteral("13"), QStringLiteral("21")}),
                 vb::Errore);
}

TEST_F(Catalogo, EveryFormCodeNamesATableAndKeyOfTheSchema) {
    auto rs =
        db->openRecordset(QStringLiteral("SELECT Identificativo, NomeTabella, NomeCampoChiave FROM CODIFICA_MODULO"),
                          dao::dbOpenSnapshot);
    QStringList codici;
    for (; !rs->eof(); rs->moveNext()) {
        codici << rs->fields(0).value().toString();
        const QString tabella = rs->fields(1).value().toString();
        const QString chiave = rs->fields(2).value().toString();
        // Looking up a table or field that does not exist throws, so the lookup itself is the
        // check.
        EXPECT_NO_THROW(db->tableDefs()[tabella]->fields()[chiave]) << tabella.toStdString();
    }
    // The query has no ORDER BY, so the codes are sorted before the comparison. A code added to or
    // removed from the schema's catalogue needs the same change in this list.
    codici.sort();
    EXPECT_EQ(codici.join(QLatin1Char(' ')).toStdString(), "1 2 3 4 5 6 7 A B C E F O P Q R S T Z");
}

}  // namespace
