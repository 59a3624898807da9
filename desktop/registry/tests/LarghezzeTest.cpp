// The registry windows on a 1366x768 screen show what they hold whole: the
// list's columns without a sideways scroll bar, the row of an empty list,
// the check boxes' captions and a tax code of wide letters.

#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "desktop/registry/tests/Prova.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

#include <functional>

namespace {

using provaregistro::Registro;
using registro::FinestraArchivio;

// One case of the test: a label, a maker of the window and a way to its tax code box. The test
// holds the window as FinestraArchivio, so codiceFiscale casts it back with static_cast, which
// checks nothing; both functions of one case must name the same class.
struct Finestra {
    const char* nome;
    std::function<std::unique_ptr<FinestraArchivio>()> crea;
    std::function<ui::TextBox*(FinestraArchivio&)> codiceFiscale;
};

// GoogleTest finds this by argument type and prints the label on a failure; without it the
// parameter would be shown as raw bytes.
void PrintTo(const Finestra& f, std::ostream* os) { *os << f.nome; }

class Larghezze : public Registro, public ::testing::WithParamInterface<Finestra> {};

void attendi() {
    // Handling one event can post another, such as a new layout, so the queue is run more than
    // once before widths are read.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST_P(Larghezze, TheListTheCheckBoxesAndTheTaxCodeShowWhole) {
    ASSERT_GE(QGuiApplication::primaryScreen()->availableGeometry().width(), 1366) << "the test's screen is too small";
    std::unique_ptr<FinestraArchivio> w = GetParam().crea();
    uitest::showActive(w.get());
    attendi();

    ui::ListView& lista = *w->lsvElementi;
    EXPECT_FALSE(lista.horizontalScrollBar()->isVisible());
    EXPECT_LE(lista.header()->length(), lista.viewport()->width());
    ASSERT_EQ(lista.itemCount(), 1);
    // item() counts from 1 and the model from 0: both lines speak of the one placeholder row.
    const ui::ListItem& vuota = *lista.item(1);
    EXPECT_GE(lista.visualRect(lista.model()->index(0, 0)).width(), lista.fontMetrics().horizontalAdvance(vuota.text()) + 20)
        << vuota.text().toStdString();

    w->tool(QStringLiteral("cmdNuovo")).click();
    attendi();
    const QList<QCheckBox*> caselle = w->findChildren<QCheckBox*>();
    QTabWidget* schede = w->findChild<QTabWidget*>();
    // Boxes on a tab page that is not current are not visible and would be skipped, so every page
    // is brought forward in turn.
    for (int s = 0; s < schede->count(); ++s) {
        schede->setCurrentIndex(s);
        attendi();
        for (QCheckBox* c : caselle) {
            if (c->isVisible()) {
                EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
            }
        }
    }
    QWidget* cf = GetParam().codiceFiscale(*w)->editor();
    // Sixteen characters in the letter and digit pattern of a tax code, with M for each letter
    // because it is among the widest.
    EXPECT_GE(cf->width(), cf->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM00M00M000M")) + 8);
}

INSTANTIATE_TEST_SUITE_P(
    Registri, Larghezze,
    ::testing::Values(
        Finestra{"persone", [] { return std::unique_ptr<FinestraArchivio>(new frm_19_PersoneFisiche); },
                 [](FinestraArchivio& f) { return static_cast<frm_19_PersoneFisiche&>(f).txtCodiceFiscale; }},
        Finestra{"imprese", [] { return std::unique_ptr<FinestraArchivio>(new frm_20_imprese); },
                 [](FinestraArchivio& f) { return static_cast<frm_20_imprese&>(f).txtCodiceFiscale; }}),
    [](const ::testing::TestParamInfo<Finestra>& i) { return std::string(i.param.nome); });

}  // namespace
