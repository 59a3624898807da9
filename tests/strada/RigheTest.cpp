// A person's or company's row typed as a user types it, without a look at the
// screen: the first field clicked, then each value with a Tab before the
// next, in every panel where a registry's list or button sits beside the
// name. The filing is made in the new-filing wizard (or is the imported
// sample), the form's panels ticked in the workbench, its window opened
// from the tree; every value must arrive in its own field.

#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/shell/MDIFrm.h"
#include "tests/strada/Banco.h"
#include "tests/strada/ProvaProgramma.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The filing a case starts from: the wizard's subject, fulfilment, base form
// and kind (as strada::nuovaPratica takes them), or the imported sample
// (sigla "esempio").
struct Base {
    int soggetto;
    int adempimento;
    const char* sigla;
    const char* tipo;
};

struct Riga {
    const char* nome;
    Base base;
    // The form added with "Aggiungi modulo" (its entry and kind), if any.
    const char* aggiunto;
    const char* tipoAggiunto;
    // The node of the tree and the window it opens.
    const char* modello;
    const char* finestra;
    // The tabs clicked (tab control, tab), then the option boxes clicked and
    // the button pressed ("Aggiungi", "Apri Dettaglio") that show the row.
    std::vector<std::pair<const char*, int>> schede;
    std::vector<const char*> scelte;
    const char* pulsante;
    // The boxes clicked once the row shows (its manual compilation chosen).
    std::vector<const char*> poi;
    // The row's fields in reading order and what is typed in each.
    std::vector<std::pair<const char*, const char*>> campi;
};

std::ostream& operator<<(std::ostream& o, const Riga& r) { return o << r.nome; }

// What a box or list shows.
QString mostrato(ui::Control* c) {
    if (auto* t = dynamic_cast<ui::TextBox*>(c)) return t->text();
    if (auto* l = dynamic_cast<ui::ComboBox*>(c)) return l->text();
    return QStringLiteral("?");
}

// Boxes once the filing is made: OK, and No to a question (nothing saved).
class Risposte : public ui::MessageBoxService {
public:
    int show(const ui::MessageBoxRequest& r) override {
        switch (r.buttons & 7) {
        case 2: return ui::vbIgnore;
        case 3:
        case 4: return ui::vbNo;
        case 5: return ui::vbCancel;
        default: return ui::vbOK;
        }
    }
};

class RigaDiSeguito : public strada::ProvaProgramma, public ::testing::WithParamInterface<Riga> {
protected:
    void TearDown() override {
        ui::setMessageBoxService(std::make_shared<Risposte>());
        ProvaProgramma::TearDown();
    }
};

const Base kI1{2, 1, "I1", ""};
const Base kI2{2, 2, "I2", ""};
const Base kEsempio{0, 0, "esempio", ""};
const Base kS2{1, 2, "S2", ""};
const Base kS5{1, 1, "S5", "Inizio Attività"};
const Base kULCessazione{1, 2, "UL", "Cessazione"};
const Base kRCessazione{3, 2, "R", "Cessazione Attività"};

const char* const kCf = "VRDMRA78C41D612I";

const Riga kRighe[] = {
    {"I1_DatiAnagrafici", kI1, nullptr, nullptr, "I1", "frm_36_ModuloI1", {{"SSTab1", 1}, {"SSTab2", 0}}, {}, nullptr, {},
     {{"txt(0)", "01234567890"}, {"txt(1)", "VERDI"}, {"txt(2)", "MARIA"}}},
    {"I1_Ditta", kI1, nullptr, nullptr, "I1", "frm_36_ModuloI1", {{"SSTab1", 1}, {"SSTab2", 3}}, {}, nullptr, {},
     {{"txt(9)", "VERDI MARIA"}, {"txt(10)", "TESSUTI"}}},
    {"I1_Collaboratore", kI1, nullptr, nullptr, "I1", "frm_36_ModuloI1", {{"SSTab1", 3}}, {"Opt(4)"}, "cmd(20)", {},
     {{"txt(82)", "VERDI"}, {"txt(83)", "MARIA"}, {"txt(84)", kCf}}},
    {"I1_Lavoro", kI1, nullptr, nullptr, "I1", "frm_36_ModuloI1", {{"SSTab1", 8}}, {}, "cmd(6)", {},
     {{"txt(39)", "VERDI"}, {"txt(40)", "MARIA"}, {"txt(41)", kCf}}},
    {"I1_Artigiani", kI1, nullptr, nullptr, "I1", "frm_36_ModuloI1", {{"SSTab1", 9}}, {}, "cmd(14)", {},
     {{"txt(43)", "VERDI"}, {"txt(44)", "MARIA"}, {"txt(45)", kCf}}},
    {"I2_DatiAnagrafici", kI2, nullptr, nullptr, "I2", "frm_37_ModuloI2", {{"SSTab(0)", 1}, {"SSTab(1)", 0}}, {"Opt(4)"},
     nullptr, {}, {{"txt(7)", kCf}, {"txt(8)", "VERDI"}, {"txt(9)", "MARIA"}}},
    {"I2_Subentrante", kI2, nullptr, nullptr, "I2", "frm_37_ModuloI2", {{"SSTab(0)", 8}}, {}, nullptr, {},
     {{"txt(34)", "GAMMA SRL"}, {"txt(35)", "01234567897"}}},
    {"I2_Lavoro", kI2, nullptr, nullptr, "I2", "frm_37_ModuloI2", {{"SSTab(0)", 9}}, {}, "cmd(2)", {},
     {{"txt(39)", "VERDI"}, {"txt(40)", "MARIA"}, {"txt(41)", kCf}}},
    {"I2_Artigiani", kI2, nullptr, nullptr, "I2", "frm_37_ModuloI2", {{"SSTab(0)", 10}}, {}, "cmd(3)", {},
     {{"txt(43)", "VERDI"}, {"txt(44)", "MARIA"}, {"cmbSesso(0)", "F"}, {"txt(45)", kCf}}},
    {"I2_Collaboratore", kI2, nullptr, nullptr, "I2", "frm_37_ModuloI2", {{"SSTab(0)", 15}}, {"OptIscr"}, "cmd(20)", {},
     {{"txt(82)", "VERDI"}, {"txt(83)", "MARIA"}, {"txt(84)", kCf}}},
    {"S1_Subentro", kEsempio, nullptr, nullptr, "S1", "frm_11_ModuloS1", {{"SSTab1", 6}}, {}, "Cmd(16)", {},
     {{"txt(44)", "01234567897"}, {"txt(45)", "GAMMA SRL"}, {"TxtTitoloSub", "FU"}}},
    {"IntP_Persona", kEsempio, nullptr, nullptr, "INTERCALARE P", "frm_13_ModuloIntP", {{"SSTab1", 0}}, {"Opt(0)"},
     nullptr, {}, {{"txt(9)", "VERDI"}, {"txt(8)", "MARIA"}, {"cmb1(1)", "F"}}},
    // A code box and its list are one Tab stop: what follows goes to the next field.
    {"IntP_Cittadinanza", kEsempio, nullptr, nullptr, "INTERCALARE P", "frm_13_ModuloIntP", {{"SSTab1", 0}}, {"Opt(0)"},
     nullptr, {},
     {{"txt(9)", "BIANCHI"}, {"txt(8)", "LAURA"}, {"cmb1(1)", "F"}, {"Dtp(3)", "01081985"}, {"txtStato(6)", "I"},
      {"txtStato(2)", "I"}, {"txtPrv(0)", "PI"}}},
    {"IntP_Carica", kEsempio, nullptr, nullptr, "INTERCALARE P", "frm_13_ModuloIntP", {{"SSTab1", 1}}, {},
     "cmd_3_Aggiungi", {}, {{"TxtCarica", "AMU"}, {"Dtp(10)", "15122026"}}},
    {"S1_Atto", kEsempio, nullptr, nullptr, "S1", "frm_11_ModuloS1", {{"SSTab1", 0}}, {}, "Cmd(2)", {},
     {{"txtFormaAtto", "A"}, {"txtCodAtto", "A01"}}},
    {"IntP_Artigiani", kEsempio, nullptr, nullptr, "INTERCALARE P", "frm_13_ModuloIntP", {{"SSTab1", 2}}, {},
     "cmd_AB_Aggiungi", {}, {{"txt(18)", "VERDI"}, {"txt(17)", "MARIA"}, {"txt(16)", kCf}}},
    {"IntPNomina_Persona", kEsempio, "INTERCALARE P - ", "Nuova persona", "NUOVA PERSONA", "frm_13_ModuloIntP_nomina",
     {{"SSTab", 0}}, {"Opt(0)"}, nullptr, {}, {{"txt(1)", "VERDI"}, {"txt(2)", "MARIA"}, {"cmb1(0)", "F"}}},
    {"IntPNomina_Collaboratore", kEsempio, "INTERCALARE P - ", "Nuova persona", "NUOVA PERSONA",
     "frm_13_ModuloIntP_nomina", {{"SSTab", 9}}, {"Opt(4)"}, "cmd_AC_Aggiungi", {},
     {{"txt(82)", "VERDI"}, {"txt(83)", "MARIA"}, {"txt(84)", kCf}}},
    {"S2_Fusione", kS2, nullptr, nullptr, "S2", "Frm_12_ModuloS2", {{"SSTab1(0)", 4}, {"SSTab2", 0}}, {}, "Cmd(12)", {},
     {{"txt(75)", "01234567897"}, {"txt(4)", "GAMMA SRL"}, {"txt(5)", "ROMA"}}},
    {"S2_Scissione", kS2, nullptr, nullptr, "S2", "Frm_12_ModuloS2", {{"SSTab1(0)", 4}, {"SSTab2", 1}}, {}, "Cmd(15)", {},
     {{"txt(89)", "01234567897"}, {"txt(91)", "GAMMA SRL"}, {"txt(90)", "ROMA"}}},
    {"S5_Familiari", kS5, nullptr, nullptr, "S5", "Frm_32_ModuloS5", {{"SSTab1", 4}}, {}, "Cmd(8)", {"chkTipoSelezione"},
     {{"txt(11)", "VERDI"}, {"txt(12)", "MARIA"}, {"txt(13)", kCf}}},
    {"UL_Subentrante", kULCessazione, nullptr, nullptr, "UL", "frm_33_ModuloUL", {{"SSTab1", 2}}, {}, nullptr, {},
     {{"cmbImprese", "GAMMA SRL"}, {"txt(9)", "01234567897"}}},
    {"R_Subentrante", kRCessazione, nullptr, nullptr, "R", "Frm_35_ModuloR", {{"SSTab", 0}}, {}, nullptr, {},
     {{"txt(0)", "GAMMA SRL"}, {"txt(1)", "01234567897"}}},
};

TEST_P(RigaDiSeguito, OgniValoreArrivaNelSuoCampo) {
    const Riga& r = GetParam();
    const QString sigla = QString::fromUtf8(r.base.sigla);
    if (sigla == QLatin1String("esempio")) {
        dialogs->answerFile(programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")));
        boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
        ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
    } else {
        strada::Impresa impresa{QStringLiteral("VERDI MARIA"), QStringLiteral("VRDMRA78C41D612I"), QString()};
        if (r.base.soggetto == 1) {
            impresa = {QStringLiteral("BETA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
            impresa.numeroREA = QStringLiteral("123456");
        } else if (r.base.soggetto == 3) {
            impresa = {QStringLiteral("ASSOCIAZIONE ETA"), QStringLiteral("01234567897"), QStringLiteral("AC")};
        }
        strada::nuovaPratica(*dialogs, r.base.soggetto, r.base.adempimento, sigla, QString::fromUtf8(r.base.tipo),
                             [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    }
    frm_4_GruppoModelliPratiche* b = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"));
    ASSERT_NE(b, nullptr) << "the filing opens in the workbench";
    // From here on the boxes of the walk are answered as a user in a hurry does.
    ui::setMessageBoxService(std::make_shared<Risposte>());
    strada::seleziona(*b, QStringLiteral("B"));
    if (r.aggiunto) strada::aggiungiModulo(*b, *dialogs, QString::fromUtf8(r.aggiunto), QString::fromUtf8(r.tipoAggiunto));
    // The form's node: of that form, or whose text holds that text.
    ui::Node* n = strada::nodo(*b, QString::fromUtf8(r.modello));
    for (int i = 1; !n && i <= b->tvModuli->nodeCount(); ++i)
        if (b->tvModuli->node(vb::Variant(i))->text().contains(QString::fromUtf8(r.modello))) n = b->tvModuli->node(vb::Variant(i));
    ASSERT_NE(n, nullptr) << strada::nodi(*b).toStdString();
    strada::seleziona(*b, n->key());
    QTest::mouseClick(b->LabSelectAll, Qt::LeftButton);
    QTest::mouseDClick(b->tvModuli->viewport(), Qt::LeftButton, Qt::NoModifier, b->tvModuli->visualItemRect(n).center());
    ui::Form* f = strada::finestraAperta<ui::Form>(QString::fromUtf8(r.finestra));
    ASSERT_NE(f, nullptr) << "the workbench opens " << r.finestra;
    for (const auto& [schede, scheda] : r.schede) {
        auto* t = dynamic_cast<ui::SSTab*>(f->control(QString::fromUtf8(schede)));
        ASSERT_NE(t, nullptr) << schede;
        t->setTab(scheda);
    }
    for (const char* s : r.scelte) uitest::clickBox(dynamic_cast<QWidget*>(f->control(QString::fromUtf8(s))));
    if (r.pulsante) {
        auto* p = dynamic_cast<ui::CommandButton*>(f->control(QString::fromUtf8(r.pulsante)));
        ASSERT_NE(p, nullptr);
        strada::premi(*p);
    }
    for (const char* s : r.poi) uitest::clickBox(dynamic_cast<QWidget*>(f->control(QString::fromUtf8(s))));
    QStringList valori, attesi, arrivati;
    for (const auto& [campo, valore] : r.campi) {
        valori << QString::fromUtf8(valore);
        attesi << QString::fromUtf8(campo) + QLatin1Char('=') + QString::fromUtf8(valore);
    }
    auto* primo = dynamic_cast<QWidget*>(f->control(QString::fromUtf8(r.campi.front().first)));
    ASSERT_NE(primo, nullptr);
    ASSERT_TRUE(primo->isVisible() && primo->isEnabled()) << "the row's first field is there to be clicked";
    ASSERT_TRUE(uitest::typeWithTabs(primo, valori));
    for (const auto& [campo, valore] : r.campi) {
        QString v = mostrato(f->control(QString::fromUtf8(campo)));
        // A date typed as its digits shows with its slashes once left.
        const QString digitato = QString::fromUtf8(valore);
        if (digitato.size() == 8 && v == digitato.left(2) + QLatin1Char('/') + digitato.mid(2, 2) + QLatin1Char('/') + digitato.mid(4))
            v = digitato;
        arrivati << QString::fromUtf8(campo) + QLatin1Char('=') + v;
    }
    EXPECT_EQ(arrivati.join(QLatin1Char(' ')).toStdString(), attesi.join(QLatin1Char(' ')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Righe, RigaDiSeguito, ::testing::ValuesIn(kRighe),
                         [](const ::testing::TestParamInfo<Riga>& i) { return std::string(i.param.nome); });

}  // namespace
