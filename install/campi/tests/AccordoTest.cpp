// The three things a field number must agree in: the rule rows of Ctr_Detail,
// the coordinate map XMLCodifica and the panel-view guide files, as the build
// put them into the program folder, read back the way their readers read
// them (the guide files through the checker library's own parser); and each
// of them against the schema of the built database.
#include "BaseCampi.h"
#include "Genera.h"

#include "checker/Guida.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <fstream>
#include <map>
#include <set>

namespace {

using namespace provacampi;

std::vector<std::string> nomiGuide() {
    std::vector<std::string> v;
    const QDir dir(QStringLiteral(ZELVO_SOURCE_DIR "/install/campi"));
    for (const QString& nome : dir.entryList({QStringLiteral("*.campi")}, QDir::Files, QDir::Name))
        v.push_back(QFileInfo(nome).completeBaseName().toStdString());
    return v;
}

// The entries of a guide file, in file order, through the checker's parser.
template <class Voce>
std::vector<Voce> leggiGuida(const std::string& nome) {
    std::vector<Voce> out;
    const std::string percorso = cartellaProgramma().toStdString() + "/LIB/FORM50/" + nome;
    std::ifstream in(percorso, std::ios::binary);
    EXPECT_TRUE(in.good()) << percorso;
    std::string linea;
    while (std::getline(in, linea)) {
        Voce v;
        if (kz::leggiVoce(kz::rigaGuida(linea + "\n"), v)) out.push_back(v);
    }
    return out;
}

QString daLatin1(const std::string& s) { return QString::fromLatin1(s.data(), int(s.size())); }

// A Boolean column read as text.
bool vero(const QString& testo) { return testo == vb::Variant(true).toText(); }

struct Coordinata {
    int y, z;
    bool operator<(const Coordinata& o) const { return y != o.y ? y < o.y : z < o.z; }
    bool operator==(const Coordinata& o) const { return y == o.y && z == o.z; }
};

class Accordo : public ::testing::TestWithParam<std::string> {
protected:
    const campi::Modulo& m() { return tabella(GetParam()); }
    void regoleDelTipo(const campi::Regole& t);
    // The panel and field rows of every rule set of the form, by coordinate
    // (the kinds that share a coordinate give it the same table, column
    // and title).
    std::map<Coordinata, QStringList> regoleDelModulo(const QString& colonne, bool soloRiquadri = false) {
        std::map<Coordinata, QStringList> regole;
        for (const campi::Regole& t : m().regole)
            for (const QStringList& r : righe(QStringLiteral("SELECT Coord_Y, Coord_z, ") + colonne +
                                                  QStringLiteral(" FROM Ctr_Detail WHERE CodiceControllo = ? AND Coord_X = ?") +
                                                  (soloRiquadri ? QStringLiteral(" AND Coord_z = 0") : QString()),
                                              {q(t.codiceControllo), q(m().codice)}))
                regole[{r[0].toInt(), r[1].toInt()}] = r;
        return regole;
    }
};

// The rule rows of each of the form's rule sets are the panels and fields
// the table gives that set, and nothing else.
TEST_P(Accordo, TheRuleSetHoldsThePanelsAndFieldsOfTheTable) {
    for (const campi::Regole& t : m().regole) {
        SCOPED_TRACE(t.codiceControllo);
        regoleDelTipo(t);
    }
}

void Accordo::regoleDelTipo(const campi::Regole& t) {
    std::set<QString> attese;
    auto riga = [](QStringList c) { return c.join(QLatin1Char('|')); };
    for (const campi::Riquadro& r : t.riquadri) {
        attese.insert(riga({q(m().codice), QString::number(r.y), QStringLiteral("0"), q(m().tabella), q(r.azione),
                            QString::number(r.ordine), q(r.titolo), q(r.schede), QString(), QString(), q(r.controllo),
                            QString()}));
        for (const campi::Campo& c : r.campi)
            attese.insert(riga({q(m().codice), QString::number(r.y), QString::number(c.z), q(c.tabella), q(c.azione),
                                QString::number(c.z), q(c.colonnaRegola()), q(c.titolo),
                                c.alternativa ? QString::number(c.alternativa) : QString(), q(c.condizione),
                                q(c.controllo), q(c.sottoriquadro)}));
    }
    std::set<QString> trovate;
    for (const QStringList& r :
         righe(QStringLiteral("SELECT Coord_X, Coord_Y, Coord_z, Tabella, AzioneControllo, orderKey, nomeCampo, "
                              "Descrizione_Campo, AzioneAlternativa, AzioneC, controlloValore, Descrizione_Sottoriquadro "
                              "FROM Ctr_Detail WHERE CodiceControllo = ?"),
               {q(t.codiceControllo)}))
        EXPECT_TRUE(trovate.insert(riga(r)).second) << "row twice: " << riga(r).toStdString();
    EXPECT_EQ(trovate, attese);
}

// Every field of the coordinate map has its rule and its key entry, in the
// same order; its rule names the same table, the same column (or the one the
// table says the rule reads) and the same title; every key entry names a
// template group of its panel; the panels follow the rule set's order.
TEST_P(Accordo, MapRulesAndGuideFilesAgree) {
    const QString x = q(m().codice);
    std::map<Coordinata, QStringList> regole =
        regoleDelModulo(QStringLiteral("Tabella, nomeCampo, Descrizione_Campo"));
    std::map<Coordinata, const campi::Campo*> campi;
    for (const campi::Riquadro& r : m().riquadri)
        for (const campi::Campo& c : r.campi) campi[{r.y, c.z}] = &c;

    std::vector<Coordinata> mappa;
    for (const QStringList& r : righe(QStringLiteral("SELECT CodY, CodZ, Tabella, Campo FROM XMLCodifica WHERE CodX = ? "
                                                     "ORDER BY Orderkey"),
                                      {x})) {
        const Coordinata c{r[0].toInt(), r[1].toInt()};
        EXPECT_EQ(r[0], QStringLiteral("%1").arg(c.y, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(r[1], QStringLiteral("%1").arg(c.z, 3, 10, QLatin1Char('0')));
        mappa.push_back(c);
        ASSERT_TRUE(regole.count(c)) << "no rule for " << x.toStdString() << "-" << c.y << "-" << c.z;
        const QStringList& regola = regole[c];
        EXPECT_EQ(regola[2], r[2]) << c.y << "-" << c.z;
        const QString colonnaRegola = campi.count(c) ? q(campi[c]->colonnaRegola()) : r[3];
        EXPECT_EQ(regola[3].toLower(), colonnaRegola.toLower()) << c.y << "-" << c.z;
    }

    const std::vector<kz::VoceChiave> chiavi = leggiGuida<kz::VoceChiave>("MOD_" + m().guida + ".KEY");
    ASSERT_FALSE(chiavi.empty());
    EXPECT_EQ(chiavi.front().riquadro, 0);
    EXPECT_EQ(chiavi.front().campo, 1);
    EXPECT_EQ(chiavi.front().larghezza, -1);
    std::vector<Coordinata> inChiave;
    for (size_t i = 1; i < chiavi.size(); ++i) {
        const kz::VoceChiave& v = chiavi[i];
        EXPECT_EQ(v.modulo, m().codice[0]);
        const Coordinata c{v.riquadro, v.campo};
        inChiave.push_back(c);
        if (!regole.count(c)) continue;
        // The entry's text is the field's title, or the list of its codes.
        if (v.formato != 'E')
            EXPECT_EQ(daLatin1(v.testo).trimmed().toStdString(), regole[c][4].left(150).trimmed().toStdString())
                << c.y << "-" << c.z;
        EXPECT_TRUE(v.larghezza == -1 || (v.larghezza >= 1 && v.larghezza <= 99));
        const bool figlia = regole[c][2].compare(q(m().tabella), Qt::CaseInsensitive) != 0;
        if (figlia) EXPECT_EQ(v.tipo, 'T') << "a child table's field repeats with its rows: " << c.y << "-" << c.z;
    }
    EXPECT_EQ(inChiave, mappa) << "the key file lists the fields of the coordinate map, in the same order";

    const std::vector<kz::RigaModello> modelli = leggiGuida<kz::RigaModello>("MOD_" + m().guida + ".FRM");
    std::set<std::pair<int, std::string>> gruppiConSegnaposto, gruppi;
    std::vector<int> ordineModelli;
    for (const kz::RigaModello& r : modelli) {
        gruppi.insert({r.riquadro, r.gruppo});
        if (r.testo.find("[A]") != std::string::npos) gruppiConSegnaposto.insert({r.riquadro, r.gruppo});
        if (ordineModelli.empty() || ordineModelli.back() != r.riquadro) ordineModelli.push_back(r.riquadro);
    }
    for (size_t i = 1; i < chiavi.size(); ++i)
        EXPECT_TRUE(gruppiConSegnaposto.count({chiavi[i].riquadro, chiavi[i].gruppo}))
            << "no template line shows " << chiavi[i].riquadro << "-" << chiavi[i].campo;
    EXPECT_TRUE(gruppiConSegnaposto.count({0, "AP01"}));

    // Panel order: the rule set's Orderkey, in the key and template files.
    std::vector<int> ordineRegole{0};
    std::set<int> conCampiEsportati;
    for (const Coordinata& c : mappa) conCampiEsportati.insert(c.y);
    std::map<int, QStringList> riquadriInOrdine;
    for (const auto& [c, r] : regoleDelModulo(QStringLiteral("nomeCampo, orderKey"), true))
        riquadriInOrdine[r[3].toInt()] = {r[0], r[2]};
    for (const auto& [ordine, r] : riquadriInOrdine) {
        if (!conCampiEsportati.count(r[0].toInt())) continue;
        ordineRegole.push_back(r[0].toInt());
        bool titolo = false;
        for (const kz::RigaModello& t : modelli)
            // (the title cut to the line's 79 characters, a blank at the cut left out)
            if (t.riquadro == r[0].toInt() && t.gruppo == "AA01")
                titolo = daLatin1(t.testo).trimmed() == r[1].left(79).trimmed();
        EXPECT_TRUE(titolo) << "panel " << r[0].toStdString() << " opens with its title";
        EXPECT_TRUE(gruppi.count({r[0].toInt(), "ZZ01"})) << "panel " << r[0].toStdString() << " has its closing lines";
    }
    EXPECT_EQ(ordineModelli, ordineRegole);
    std::vector<int> ordineChiavi;
    for (const kz::VoceChiave& v : chiavi)
        if (ordineChiavi.empty() || ordineChiavi.back() != v.riquadro) ordineChiavi.push_back(v.riquadro);
    EXPECT_EQ(ordineChiavi, ordineRegole);
}

// Every table and column the rules and the map name exists; a Boolean column
// is exported as a choice box (a False would otherwise come back True), a
// memo keeps its lines, a date shows as a date.
TEST_P(Accordo, RulesAndMapNameColumnsOfTheSchemaWithTheirKinds) {
    for (const auto& [c, r] : regoleDelModulo(QStringLiteral("Tabella, nomeCampo, controlloValore"))) {
        if (c.z == 0) continue;
        EXPECT_NE(colonna(r[2], r[3]).tipo, 0) << "rule " << r[0].toStdString() << "-" << r[1].toStdString() << ": "
                                              << r[2].toStdString() << "." << r[3].toStdString();
        // EsistenzaInTabella(table,column) reads a code table of the schema.
        for (const QString& voce : r[4].split(QLatin1Char(';'))) {
            if (!voce.startsWith(QLatin1String("EsistenzaInTabella("))) continue;
            const QStringList a = voce.mid(19).chopped(1).split(QLatin1Char(','));
            ASSERT_GE(a.size(), 2);
            EXPECT_NE(colonna(a[0], a[1]).tipo, 0) << voce.toStdString();
        }
    }
    std::map<Coordinata, char> formati;
    for (const kz::VoceChiave& v : leggiGuida<kz::VoceChiave>("MOD_" + m().guida + ".KEY"))
        formati[{v.riquadro, v.campo}] = v.formato;
    for (const QStringList& r : righe(QStringLiteral("SELECT CodY, CodZ, Tabella, Campo, flgMemo, FlgScelta, FlgSiNo FROM "
                                                     "XMLCodifica WHERE CodX = ?"),
                                      {q(m().codice)})) {
        const Colonna c = colonna(r[2], r[3]);
        const std::string dove = r[0].toStdString() + "-" + r[1].toStdString() + " " + r[3].toStdString();
        ASSERT_NE(c.tipo, 0) << dove;
        const bool memo = vero(r[4]), scelta = vero(r[5]), siNo = vero(r[6]);
        EXPECT_EQ(c.tipo == dao::dbBoolean, scelta || siNo) << dove;
        EXPECT_EQ(c.tipo == dao::dbMemo, memo) << dove;
        const char formato = formati[Coordinata{r[0].toInt(), r[1].toInt()}];
        EXPECT_EQ(c.tipo == dao::dbDate, formato == 'D') << dove;
    }
}

// The panel controls and the mandatory marks the database holds for the form
// are those of the table (a table that names no control leaves the panel
// controls to earlier scripts).
TEST_P(Accordo, PanelControlsAndMarksAreThoseOfTheTable) {
    if (campi::nominaControlli(m())) {
        std::multiset<QString> attese, trovate;
        for (const campi::Regole& t : m().regole)
            for (const campi::Riquadro& r : t.riquadri)
                for (int tipo : campi::tipiRiquadro(m(), r))
                    for (const std::string& c : campi::controlliRiquadro(r))
                        attese.insert(QStringLiteral("%1 %2 %3").arg(r.y).arg(tipo).arg(q(c)));
        for (const QStringList& r : righe(QStringLiteral("SELECT CoordY, TipoModulo, control FROM Ctr_Riquadri WHERE CoordX = ?"),
                                          {q(m().codice)}))
            trovate.insert(r.join(QLatin1Char(' ')));
        EXPECT_EQ(trovate, attese);
    }
    for (const campi::Marche& k : m().marche) {
        const QList<QStringList> r = righe(
            QStringLiteral("SELECT Tabs, Controls FROM ctr WHERE modello = ? AND tipoAllegato = ? AND modelloBase = ?"),
            {q(k.modello), vb::Variant(long(k.tipo)), q(k.base)});
        ASSERT_EQ(r.size(), 1) << k.modello << " " << k.tipo << " " << k.base;
        const std::vector<campi::Riquadro> riquadri = campi::riquadriMarcati(m(), k.tipo);
        EXPECT_EQ(r[0][0], q(campi::schedeObbligatorie(riquadri)));
        EXPECT_EQ(r[0][1], q(campi::controlliObbligatori(riquadri)));
    }
}

INSTANTIATE_TEST_SUITE_P(Moduli, Accordo, ::testing::ValuesIn(nomiGuide()));

// The controls of S1's panels and its marks are the ones its window had when
// they were written by hand, every one.
TEST(RegoleDellaPratica, S1KeepsThePanelControlsAndMarksItHadByHand) {
    const char* const pannelli[] = {
        "66: Grid(0) Cmd(2) Cmd(11)", "1: txt(0)", "2: txt(1) cmdCancellaRiquadro(2)",
        "3: txt(2) txt(51) txt(52) txt(53) txt(5)", "4: TxtFormaGiur CmbFormaGiur TxtSocProf chkSocProf",
        "5: txtStato(0) cmbStato(0) txtPrv(0) CmbPrv(0) txt(42) cmdCerca(2) txt(6) txt(7) txt(8) txt(9) txt(10) txt(11) "
        "txt(12) txt(82) txt(81) txt(13) txt(15) txt(14) txt(22) txt(25) TxtSedeINPS CmbSedeINPS txt(35) "
        "TxtScrittureContab ChkScrittureContab TxtStatoEUID CmbStatoEUID TxtCodRegistroEUID CmbCodRegistroEUID txt(49) "
        "cmdCercaAttEUID cmdNormalizza(0) cmdCancellaRiquadro(5)",
        "6: Dtp(15) Opt(8) Opt(9) Opt(0) Opt(2) Chc(2) txt(3) cmdCancellaRiquadro(6)",
        "7: Dtp(1) txt(43) cmdCancellaRiquadro(7)",
        "8: Opt(19) Opt(20) txtValuta CmbValuta TxtDescValuta txt(16) txt(17) txt(18) txt(19) txt(20) txt(29) txt(21) "
        "txt(23) txt(24) Chc(0) Chc(1) Chc(7) txt(75) txt(34) Opt(16) Opt(15) cmdCancellaRiquadro(8)",
        "9: txt(28) txt(27) cmdCancellaRiquadro(9)", "10: txt(30) lblNote(3) cmdCancellaRiquadro(10)",
        "13: Opt(36) Opt(35) Opt(34) Chc(3) Chc(4) Chc(5) Chc(6) txt(36) txt(37) txt(38) TxtCCC CmbCCC Grid(1) Cmd(18) "
        "Cmd(19) cmdCancellaRiquadro(13)",
        "15: Grid(7) Cmd(28) Cmd(29)", "16: Grid(2) Cmd(16) Cmd(17)",
        "17: txt(31) Opt(11) Opt(12) txt(73) lblNote(5) cmdCancellaRiquadro(17)",
        "18: txt(74) txt(32) Opt(14) Opt(13) lblNote(6) cmdCancellaRiquadro(18)", "19: Grid(9) Cmd(36) Cmd(37)",
        "34: Grid(5) Cmd(21) Cmd(20)", "36: Grid(6) Cmd(24) Cmd(25)", "37: Grid(3) Cmd(13) Cmd(12)",
        "39: Grid(4) Cmd(14) Cmd(15)",
        "28: TxtTipoSezione CmbTipoSezione TxtCategoria CmbCategoria txt(39) Opt(5) Opt(6) Chc(8) txt(40) TxtCatCoopSociali "
        "CmbCatCoopSociali Chc(9) Chc(10) cmdCancellaRiquadro(28)",
        "20: Grid(8) Cmd(34) Cmd(35)"};
    std::multiset<QString> attese, trovate;
    for (const char* p : pannelli) {
        const QStringList parti = QString::fromLatin1(p).split(QLatin1Char(' '));
        for (int i = 1; i < parti.size(); ++i) attese.insert(parti[0].chopped(1) + QStringLiteral(" 0 ") + parti[i]);
    }
    for (const QStringList& r : righe(QStringLiteral("SELECT CoordY, TipoModulo, control FROM Ctr_Riquadri WHERE CoordX = '2'")))
        trovate.insert(r.join(QLatin1Char(' ')));
    EXPECT_EQ(trovate, attese);

    const QList<QStringList> marche =
        righe(QStringLiteral("SELECT Tabs, Controls FROM ctr WHERE modello = '0' AND tipoAllegato = 0 AND modelloBase = 'S1'"));
    ASSERT_EQ(marche.size(), 1);
    EXPECT_EQ(marche[0][0], QStringLiteral("|SSTab1-0-1-2-4|"));
    QStringList controlli = marche[0][1].split(QLatin1Char('|'), Qt::SkipEmptyParts);
    controlli.sort();
    EXPECT_EQ(controlli.join(QLatin1Char(' ')),
              QStringLiteral("TxtFormaGiur txt(0) txt(2) txt(30) txt(42) txt(7) txt(8) txtPrv(0) txtStato(0)"));
    EXPECT_TRUE(marche[0][1].startsWith(QLatin1Char('|')) && marche[0][1].endsWith(QLatin1Char('|')));
}

// A filing of S1 finds the rule sets of its forms: S1 as base form, INT P
// (single page or appointment) and RP under it.
TEST(RegoleDellaPratica, TheFormsOfAnS1FilingHaveTheirRuleSets) {
    struct Caso {
        const char *modulo, *padre;
        int tipo;
        const char* controllo;
    };
    for (const Caso& c : {Caso{"0", "2", 0, "2"}, Caso{"P", "2", 0, "P"}, Caso{"P", "2", 1, "P"}, Caso{"O", "2", 0, "O"}}) {
        EXPECT_EQ(valore(QStringLiteral("SELECT CodiceControllo FROM Ctr_Master WHERE CodiceModulo = ? AND TipoModulo = ? "
                                        "AND CodiceModuloPadre = ?"),
                         {QString::fromLatin1(c.modulo), vb::Variant(long(c.tipo)), QString::fromLatin1(c.padre)}),
                  QString::fromLatin1(c.controllo))
            << c.modulo << " " << c.tipo;
        EXPECT_NE(valore(QStringLiteral("SELECT Count(*) FROM Ctr_Detail WHERE CodiceControllo = ? AND Coord_z = 0"),
                         {QString::fromLatin1(c.controllo)}),
                  QStringLiteral("0"));
    }
}

// Every panel of the S1 window, by its number in code, is a panel of rule
// set 2 (the window's panel list would otherwise stop its field scan), and
// the set holds no other.
TEST(RegoleDellaPratica, RuleSet2HoldsThePanelsOfTheS1Window) {
    std::set<int> attesi{66, 1, 2, 3, 4, 6, 7, 5, 8, 9, 10, 13, 15, 16, 17, 18, 34, 36, 37, 39, 28, 20, 19};
    std::set<int> trovati;
    for (const QStringList& r :
         righe(QStringLiteral("SELECT Coord_Y FROM Ctr_Detail WHERE CodiceControllo = '2' AND Coord_z = 0")))
        trovati.insert(r[0].toInt());
    EXPECT_EQ(trovati, attesi);
}

// The field-level legal-form rows the tables ask for, with an action for
// exactly the codes of their sets; and a column for every legal-form code.
TEST(RegoleDellaPratica, LegalFormRowsFollowTheSetsOfTheTables) {
    QStringList codici;
    for (const QStringList& r : righe(QStringLiteral("SELECT CODICE FROM TABELLA_FGO UNION SELECT CODICE FROM TABELLA_FGS")))
        codici << r[0];
    for (const QString& codice : codici)
        EXPECT_NE(colonna(QStringLiteral("Ctr_Forma_Giuridica_Registro_Imprese"), codice).tipo, 0) << codice.toStdString();
    for (const campi::Modulo& m : tabelle())
        for (const campi::Riquadro& r : m.riquadri)
            for (const campi::Campo& c : r.campi) {
                if (c.formeGiuridiche.empty()) continue;
                std::map<QString, QString> attese;
                for (const auto& [lettera, insiemi] : c.formeGiuridiche)
                    for (const std::string& nome : insiemi)
                        for (const std::string& codice : m.insiemi.at(nome)) attese[q(codice)] = q(lettera);
                for (const QString& codice : codici) {
                    const QString azione = valore(QStringLiteral("SELECT [") + codice +
                                                      QStringLiteral("] FROM Ctr_Forma_Giuridica_Registro_Imprese WHERE "
                                                                     "Coord_X = ? AND Coord_Y = ? AND Coord_Z = ?"),
                                                  {q(m.codice), vb::Variant(long(r.y)), vb::Variant(long(c.z))});
                    EXPECT_EQ(azione, attese.count(codice) ? attese[codice] : QString())
                        << m.codice << "-" << r.y << "-" << c.z << " " << codice.toStdString();
                }
            }
}

}  // namespace
