// The program's windows as a user sees them on a 1366x768 screen (the
// offscreen screen of this test has that size): the main window maximised,
// every window's own buttons inside what the screen shows, every window as
// large as its contents ask where there is room (no page scrolling
// sideways), grid values whole where the grid has room, and Tab moving in
// reading order (in the panels users named, in the order the window's
// design lists their controls). The windows: the index (maximised too), the
// new-filing wizard, the workbench of the SDK's sample filing, and the
// window of every form of its tree, every form the workbench offers to add
// among them (INT P's appointment window among them), INT S with a deed
// row being added.

#include "desktop/filing/Frm_6_GrModuliPratiche.h"
#include "desktop/filing/frm_2_NuovaPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "platform/win/Processi.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/UiTest.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QFileInfo>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The preparation's answers: a box's first button, the entry asked for
// inserted from the form list, a request window's first choice.
class Preparazione : public ui::MessageBoxService, public ui::DialogService {
public:
    QString voce;
    QStringList offerte;
    int show(const ui::MessageBoxRequest& r) override {
        switch (r.buttons & 7) {
        case 2: return ui::vbIgnore;
        case 3:
        case 4: return chiusura ? ui::vbNo : ui::vbYes;
        case 5: return ui::vbCancel;
        default: return ui::vbOK;
        }
    }
    bool chiusura = false;
    std::optional<QString> chooseFile(const ui::FileDialogRequest&) override { return std::nullopt; }
    bool choosePrinter(QPrinter&) override { return false; }
    void popupMenu(ui::Menu&) override {}
    void runModal(ui::Form& f) override {
        QPointer<ui::Form> finestra(&f);
        if (auto* d = dynamic_cast<Frm_6_GrModuliPratiche*>(&f)) {
            offerte.clear();
            for (int i = 0; i < d->Lst->listCount(); ++i) offerte << d->Lst->list(i);
            for (int i = 0; i < d->Lst->listCount() && !voce.isEmpty(); ++i)
                if (d->Lst->list(i) == voce) {
                    d->Lst->setListIndex(i);
                    d->Cmd->click();
                    break;
                }
            if (finestra && finestra->loaded()) d->cmdChiudi->click();
        } else if (auto* r = dynamic_cast<frm_150_Richiesta*>(&f)) {
            for (int i : r->opt1.indices())
                if (r->opt1(i).visible() && r->opt1(i).enabled()) {
                    r->opt1(i).setValue(true);
                    break;
                }
            r->cmd1(0).click();
        }
        if (finestra && finestra->loaded()) finestra->unload();
    }
};

// What a window's check found wrong, one line each.
using Difetti = QStringList;

void segnala(const Difetti& d) {
    for (const QString& r : d) ADD_FAILURE() << r.toStdString();
}

QString nome(const QWidget* w) {
    if (const auto* c = dynamic_cast<const ui::Control*>(w)) return c->displayName();
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// The rectangle of w in the coordinates of `in`.
QRect rettangolo(const QWidget* w, const QWidget* in) { return QRect(w->mapTo(in, QPoint(0, 0)), w->size()); }

// Inside a part of the window that scrolls (a tab page's scroll area, a
// list): reachable by scrolling, not one of the window's own buttons.
bool scorrevole(const QWidget* w, const QWidget* finestra) {
    for (const QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// The window's own buttons inside what the screen shows of it: a child
// window inside its main window's area, a top-level window on the screen.
Difetti pulsantiFuori(ui::Form& f) {
    Difetti d;
    QWidget* cornice = f.window();
    QRect visibile;
    QWidget* riferimento = nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f.parentWidget()); sub && sub->mdiArea()) {
        riferimento = sub->mdiArea()->viewport();
        visibile = riferimento->rect();
        const QRect r = rettangolo(sub, riferimento);
        if (!visibile.contains(r))
            d << QStringLiteral("%1: the window (%2x%3 at %4,%5) does not fit the main window's area (%6x%7)")
                     .arg(f.name())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(visibile.width())
                     .arg(visibile.height());
    } else {
        riferimento = cornice;
        const QRect schermo = cornice->screen()->availableGeometry();
        visibile = QRect(cornice->mapFromGlobal(schermo.topLeft()), schermo.size());
    }
    for (ui::CommandButton* b : f.findChildren<ui::CommandButton*>()) {
        if (!b->isVisible() || scorrevole(b, &f)) continue;
        const QRect r = rettangolo(b, riferimento);
        if (!visibile.contains(r))
            d << QStringLiteral("%1: \"%2\" lies outside what the screen shows (%3,%4 %5x%6)")
                     .arg(f.name(), b->text())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    }
    return d;
}

// A note of the window (a wrapped text of a line or more) laid out in more
// than three lines: a window that squeezes it pushes its own buttons down.
Difetti noteStrette(ui::Form& f, const QString& dove) {
    Difetti d;
    for (QLabel* l : f.findChildren<QLabel*>()) {
        if (!l->isVisible() || !l->wordWrap() || l->text().size() < 120 || scorrevole(l, &f)) continue;
        const int righe = l->height() / qMax(1, l->fontMetrics().lineSpacing());
        if (righe > 3)
            d << QStringLiteral("%1%2: the note \"%3...\" takes %4 lines %5 px wide in a window %6 px wide")
                     .arg(f.name(), dove, l->text().left(30))
                     .arg(righe)
                     .arg(l->width())
                     .arg(f.width());
    }
    return d;
}

// ---- Reading order -----------------------------------------------------------------

// A text box's editor, a tab control's bar stand for their control.
QWidget* controllo(QWidget* w) {
    // The scroll buttons of a tab bar belong to the bar.
    if (w->parentWidget() && qobject_cast<QTabBar*>(w->parentWidget())) w = w->parentWidget();
    while (w->parentWidget() && w->parentWidget()->focusProxy() == w) w = w->parentWidget();
    return w;
}

// The containers that hold w, from the window down: panels, tab pages, and
// the widgets that group controls inside them (a column of options, the
// dates beside it), each read as one block beside its neighbours.
QList<QWidget*> contenitori(QWidget* w, QWidget* finestra) {
    QList<QWidget*> c;
    for (QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
        c.prepend(p);
    c.prepend(finestra);
    return c;
}

// b comes after a in reading order: below it, or beside it to its right.
bool dopo(const QRect& a, const QRect& b) {
    const int sopra = qMax(a.top(), b.top()), sotto = qMin(a.bottom(), b.bottom());
    // Side by side at any height: a row, or a column beside a tall control.
    const bool stessaRiga = sotto > sopra;
    if (stessaRiga) return b.left() >= a.left();
    return b.top() > a.top();
}

// The controls Tab visits from the window's first one, until it comes back.
QList<QWidget*> giroTab(ui::Form& f) {
    QList<QWidget*> giro;
    QWidget* inizio = f.body();
    int passi = 0;
    for (QWidget* w = inizio->nextInFocusChain(); w != inizio && passi < 5000; w = w->nextInFocusChain(), ++passi) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisible() || !w->isEnabled()) continue;
        if (w->window() != f.window() || !f.isAncestorOf(w)) continue;
        QWidget* c = controllo(w);
        if (!giro.contains(c)) giro << c;
    }
    // The round starts at the window's first control: the topmost, then the leftmost.
    int primo = 0;
    for (int i = 1; i < giro.size(); ++i) {
        const QRect a = rettangolo(giro[i], &f), b = rettangolo(giro[primo], &f);
        if (std::make_pair(a.top(), a.left()) < std::make_pair(b.top(), b.left())) primo = i;
    }
    std::rotate(giro.begin(), giro.begin() + primo, giro.end());
    return giro;
}

// The window's whole Tab chain, hidden and disabled controls included where
// they come when shown or enabled.
QStringList catenaIntera(ui::Form& f) {
    QStringList c;
    QWidget* inizio = f.body();
    int passi = 0;
    for (QWidget* w = inizio->nextInFocusChain(); w != inizio && passi < 5000; w = w->nextInFocusChain(), ++passi) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !f.isAncestorOf(w)) continue;
        const QString n = nome(controllo(w));
        if (!c.contains(n)) c << n;
    }
    return c;
}

// The frame whose fields a picker comes after: the innermost group box
// that holds it, else the window.
QWidget* cornice(QWidget* w, ui::Form& f) {
    for (QWidget* p = w->parentWidget(); p && p != &f; p = p->parentWidget())
        if (qobject_cast<QGroupBox*>(p)) return p;
    return &f;
}

// The pickers beside a typed name (TabOrder.h): Tab reaches each after
// every field of its frame, and those of a frame in reading order.
Difetti pickerFuoriOrdine(ui::Form& f, const QString& dove, const QList<QWidget*>& giro) {
    Difetti d;
    for (int i = 0; i < giro.size(); ++i) {
        if (!ui::tabAfterFields(giro[i])) continue;
        QWidget* c = cornice(giro[i], f);
        QWidget* precedente = nullptr;
        for (int j = i - 1; j >= 0 && !precedente; --j)
            if (ui::tabAfterFields(giro[j]) && cornice(giro[j], f) == c) precedente = giro[j];
        if (precedente && !dopo(rettangolo(precedente, c), rettangolo(giro[i], c)))
            d << QStringLiteral("%1%2: Tab goes back from the picker %3 to the picker %4").arg(f.name(), dove, nome(precedente), nome(giro[i]));
        for (int j = i + 1; j < giro.size(); ++j)
            if (!ui::tabAfterFields(giro[j]) && c->isAncestorOf(giro[j])) {
                d << QStringLiteral("%1%2: Tab reaches the picker %3 before the field %4 of its frame")
                         .arg(f.name(), dove, nome(giro[i]), nome(giro[j]));
                break;
            }
    }
    return d;
}

// Tab goes through each panel in reading order, and through the panels of a
// page one after the other, never coming back to one it has left. The
// pickers beside a typed name come after the fields of their frame: the
// round of the fields is read without them, and theirs on its own.
Difetti fuoriOrdine(ui::Form& f, const QString& dove) {
    Difetti d;
    QList<QWidget*> giro = giroTab(f);
    d << pickerFuoriOrdine(f, dove, giro);
    giro.removeIf([](QWidget* w) { return ui::tabAfterFields(w); });
    QList<QWidget*> lasciati;
    for (int i = 1; i < giro.size(); ++i) {
        QWidget* a = giro[i - 1];
        QWidget* b = giro[i];
        const QList<QWidget*> ca = contenitori(a, &f), cb = contenitori(b, &f);
        int k = 0;
        while (k < ca.size() && k < cb.size() && ca[k] == cb[k]) ++k;
        QWidget* comune = ca[k - 1];
        for (int j = k; j < ca.size(); ++j)
            if (!lasciati.contains(ca[j])) lasciati << ca[j];
        for (int j = k; j < cb.size(); ++j)
            if (lasciati.contains(cb[j])) {
                d << QStringLiteral("%1%2: Tab comes back into a panel it left, from %3 to %4")
                         .arg(f.name(), dove, nome(a), nome(b));
                break;
            }
        // The two as their shared container holds them.
        QWidget* pa = k < ca.size() ? ca[k] : a;
        QWidget* pb = k < cb.size() ? cb[k] : b;
        if (!dopo(rettangolo(pa, comune), rettangolo(pb, comune)))
            d << QStringLiteral("%1%2: Tab goes back from %3 to %4").arg(f.name(), dove, nome(a), nome(b));
    }
    return d;
}

// The tab controls at the window's top level (not inside another one's page).
QList<ui::SSTab*> schedeDi(ui::Form& f) {
    QList<ui::SSTab*> s;
    for (ui::SSTab* t : f.findChildren<ui::SSTab*>()) {
        bool dentro = false;
        for (QWidget* p = t->parentWidget(); p && p != &f; p = p->parentWidget())
            if (qobject_cast<QTabWidget*>(p)) dentro = true;
        if (!dentro) s << t;
    }
    return s;
}

// The check on each visible tab of the window's outer tab controls.
void perOgniScheda(ui::Form& f, const std::function<void(const QString&)>& prova) {
    prova(QString());
    for (ui::SSTab* t : schedeDi(f)) {
        if (!t->isVisible()) continue;
        const int prima = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i) || !t->isTabEnabled(i) || i == prima) continue;
            t->setCurrentIndex(i);
            QCoreApplication::processEvents();
            prova(QStringLiteral(" tab \"%1\"").arg(t->tabText(i)));
        }
        t->setCurrentIndex(prima);
    }
}

class Schermo : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        win::setDocumentOpener(QStringLiteral("true"));
        programma = std::make_unique<strada::Programma>(strada::Programma::Profilo::completo);
        ASSERT_TRUE(programma->avviaInProcesso());
        ASSERT_TRUE(mdiFrmCaricata());
        // The offscreen screen has no window manager: a maximised window gets
        // the screen's free area, frame included, as one would give it.
        if (mdiFrm().windowStateCode() == ui::vbMaximized) {
            const QRect libero = mdiFrm().screen()->availableGeometry();
            const QMargins cornice(mdiFrm().geometry().left() - mdiFrm().frameGeometry().left(),
                                   mdiFrm().geometry().top() - mdiFrm().frameGeometry().top(),
                                   mdiFrm().frameGeometry().right() - mdiFrm().geometry().right(),
                                   mdiFrm().frameGeometry().bottom() - mdiFrm().geometry().bottom());
            mdiFrm().setGeometry(libero.marginsRemoved(cornice));
            QCoreApplication::processEvents();
        }
        const QString esempio = programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML"));
        dialogs->answerFile(esempio);
        boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:"));
        ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click());
        banco = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"));
        ASSERT_NE(banco, nullptr);
    }
    void TearDown() override {
        if (programma) {
            auto servizi = std::make_shared<Preparazione>();
            servizi->chiusura = true;
            ui::setMessageBoxService(servizi);
            ui::setDialogService(servizi);
            programma->chiudiInProcesso();
        }
        programma.reset();
        win::setDocumentOpener(QString());
        UiTest::TearDown();
    }
    // Every form the workbench offers, added once, every panel ticked.
    void aggiungiOgniModulo() {
        auto servizi = std::make_shared<Preparazione>();
        ui::setMessageBoxService(servizi);
        ui::setDialogService(servizi);
        strada::seleziona(*banco, QStringLiteral("B"));
        banco->mnu_aggungiModulo_Click();
        for (const QString& v : QStringList(servizi->offerte)) {
            strada::seleziona(*banco, QStringLiteral("B"));
            servizi->voce = v;
            banco->mnu_aggungiModulo_Click();
        }
        for (const QString& chiave : chiavi()) {
            strada::seleziona(*banco, chiave);
            banco->LabSelectAll_Click();
        }
    }
    QStringList chiavi() const {
        QStringList k;
        for (int i = 1; i <= banco->tvModuli->nodeCount(); ++i) k << banco->tvModuli->node(vb::Variant(i))->key();
        return k;
    }
    // Each form window of the tree, opened from the workbench, checked, closed.
    void perOgniFinestra(const std::function<void(ui::Form&)>& prova) {
        auto servizi = std::make_shared<Preparazione>();
        ui::setMessageBoxService(servizi);
        ui::setDialogService(servizi);
        for (const QString& chiave : chiavi()) {
            const QList<ui::Form*> prima = ui::forms();
            strada::seleziona(*banco, chiave);
            banco->tvModuli_DblClick();
            for (ui::Form* f : QList<ui::Form*>(ui::forms()))
                if (!prima.contains(f) && f->loaded() && f->isVisible()) {
                    QPointer<ui::Form> finestra(f);
                    prova(*f);
                    servizi->chiusura = true;
                    if (finestra && finestra->loaded()) finestra->unload();
                    servizi->chiusura = false;
                }
        }
    }

    std::unique_ptr<strada::Programma> programma;
    frm_4_GruppoModelliPratiche* banco = nullptr;
};

// Panels whose order the users named, with their controls in the order the
// window's design lists them: Tab meets them in that order.
struct OrdineRiquadro {
    const char* finestra;
    const char* riquadro;
    std::vector<const char*> controlli;
};

const OrdineRiquadro kOrdiniRiquadri[] = {
    // Section 1: persona fisica / società, tax code (the company's in the
    // same place), surname, first name, sex, birth, the code boxes (their
    // lists are no stops), then the registry list beside the surname.
    {"frm_13_ModuloIntP", "1",
     {"Opt(0)", "Opt(1)", "txt(7)", "txt(19)", "txt(9)", "txt(8)", "cmb1(1)", "Dtp(3)", "txtStato(6)", "txtStato(2)",
      "txtPrv(0)", "txt(20)", "CmbAnagrafica"}},
    {"frm_13_ModuloIntP_nomina", "1",
     {"Opt(0)", "Opt(1)", "txt(0)", "txt(37)", "txt(1)", "txt(2)", "cmb1(0)", "Dtp(0)", "txtStato(0)", "txtStato(1)",
      "txtPrv(0)", "txt(47)", "CmbAnagrafica"}},
    // The deed detail: form, code, date, repertory number, registration
    // office, the Sì/No pair of the attached statute, registration date and
    // number, then its Ok and Annulla.
    {"frm_11_ModuloS1", "B",
     {"txtFormaAtto", "txtCodAtto", "Dtp(9)", "txt(76)", "txtCodUffReg", "Opt(1)", "Opt(3)", "Dtp(10)", "txt(77)", "Cmd(1)",
      "Cmd(0)"}},
    // The unit's address: state, province, municipality and its search,
    // hamlet, street, street number, postcode, care-of, then Normalizza.
    {"frm_33_ModuloUL_Iscrizione", "A2",
     {"txtStato(0)", "txtPrv(2)", "txtComune(0)", "cmdCerca(0)", "txt(11)", "txt(13)", "txt(14)", "txt(12)", "txt(16)",
      "cmdNormalizza(0)"}},
};

TEST_F(Schermo, TabMeetsTheNamedPanelsControlsInTheirListedOrder) {
    aggiungiOgniModulo();
    QStringList viste;
    Difetti d;
    perOgniFinestra([&](ui::Form& f) {
        const QStringList catena = catenaIntera(f);
        for (const OrdineRiquadro& o : kOrdiniRiquadri) {
            if (f.name() != QLatin1String(o.finestra)) continue;
            viste << f.name();
            QStringList attesa;
            for (const char* c : o.controlli) attesa << QString::fromLatin1(c);
            QStringList incontrata;
            for (const QString& c : catena)
                if (attesa.contains(c)) incontrata << c;
            if (incontrata != attesa)
                d << QStringLiteral("%1 panel %2: Tab meets %3, not %4")
                         .arg(f.name(), QLatin1String(o.riquadro), incontrata.join(QLatin1Char(' ')),
                              attesa.join(QLatin1Char(' ')));
        }
    });
    for (const OrdineRiquadro& o : kOrdiniRiquadri)
        EXPECT_TRUE(viste.contains(QLatin1String(o.finestra))) << o.finestra << " was not opened from the tree";
    segnala(d);
}

TEST_F(Schermo, TheMainWindowStartsMaximised) {
    EXPECT_EQ(mdiFrm().windowStateCode(), ui::vbMaximized);
}

TEST_F(Schermo, EveryWindowsButtonsAreInView) {
    aggiungiOgniModulo();
    Difetti d = pulsantiFuori(*banco);
    perOgniFinestra([&d](ui::Form& f) { perOgniScheda(f, [&](const QString&) { d << pulsantiFuori(f); }); });
    // The workbench again, with every form in its tree and every window
    // seen, then with its lists enlarged.
    d << pulsantiFuori(*banco);
    banco->CmdDimensiona(0).click();
    QCoreApplication::processEvents();
    for (const QString& r : pulsantiFuori(*banco)) d << r + QStringLiteral(" (lists enlarged)");
    banco->CmdDimensiona(1).click();
    frm_2_NuovaPratica procedura;
    procedura.show();
    QCoreApplication::processEvents();
    d << pulsantiFuori(procedura);
    procedura.unload();
    d.removeDuplicates();
    segnala(d);
}

TEST_F(Schermo, EveryGridShowsItsValuesWhole) {
    aggiungiOgniModulo();
    Difetti d;
    perOgniFinestra([&d](ui::Form& f) {
        perOgniScheda(f, [&](const QString& dove) { d << strada::testiTagliati(f, dove) << strada::griglieSenzaScorrimento(f, dove); });
    });
    d.removeDuplicates();
    segnala(d);
}

// Every window opens as large as its contents ask, as far as the main
// window's area goes, with every panel ticked: no page of it scrolls
// sideways, and INT S's deed row being added shows its detail in view.
TEST_F(Schermo, EveryWindowOpensAsLargeAsItsContentsAsk) {
    aggiungiOgniModulo();
    Difetti d = strada::finestraStretta(*banco);
    QStringList viste;
    perOgniFinestra([&](ui::Form& f) {
        viste << f.name();
        perOgniScheda(f, [&](const QString& dove) { d << strada::finestraStretta(f, dove); });
        if (auto* n = dynamic_cast<frm_13_ModuloIntP_nomina*>(&f)) {
            // The person chosen: the panel it shows makes the window grow.
            uitest::clickBox(&n->Opt(0));
            QCoreApplication::processEvents();
            for (const QString& r : strada::finestraStretta(f) + pulsantiFuori(f))
                d << r + QStringLiteral(" (a person chosen)");
        }
        if (auto* s = dynamic_cast<frm_14_ModuloINTS*>(&f)) {
            s->SSTab1->setCurrentIndex(0);
            strada::premi(s->Cmd(10));
            QCoreApplication::processEvents();
            for (const QString& r : strada::finestraStretta(f) + pulsantiFuori(f) + strada::testiTagliati(f))
                d << r + QStringLiteral(" (a deed row being added)");
        }
    });
    for (const char* n : {"frm_13_ModuloIntP_nomina", "frm_14_ModuloINTS"})
        EXPECT_TRUE(viste.contains(QLatin1String(n))) << n << " was not opened from the tree";
    d.removeDuplicates();
    segnala(d);
}

// The workbench keeps its frame while form windows open and close over it,
// also when it is smaller than its contents ask (placed in a main window
// that was smaller, then maximised): each form chosen in its tree lists
// other panels, which is no growth of the window.
TEST_F(Schermo, TheWorkbenchKeepsItsFrameWhileFormWindowsOpen) {
    auto* cornice = qobject_cast<QMdiSubWindow*>(banco->parentWidget());
    ASSERT_NE(cornice, nullptr);
    cornice->resize(cornice->width() - 150, cornice->height() - 60);
    QCoreApplication::processEvents();
    const QRect prima = cornice->geometry();
    QStringList aperte;
    perOgniFinestra([&](ui::Form& f) {
        aperte << f.name();
        QCoreApplication::processEvents();
        EXPECT_EQ(cornice->geometry(), prima) << "with " << f.name().toStdString() << " open";
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(cornice->geometry(), prima) << "after " << aperte.join(QStringLiteral(", ")).toStdString();
    EXPECT_GE(aperte.size(), 3);
}

// INT P's appointment window as a new person's road opens it from S1 (its
// first panel only): it opens at the size the choice of a person needs, its
// note in few lines; the person chosen shows the panel in that room, no
// page scrolling sideways.
TEST_F(Schermo, TheAppointmentWindowOpensAtTheSizeTheChoiceNeeds) {
    strada::seleziona(*banco, QStringLiteral("B"));
    strada::aggiungiModulo(*banco, *dialogs, QStringLiteral("INTERCALARE P"), QStringLiteral("Nuova persona"));
    ui::Node* nuovo = nullptr;
    for (int i = 1; i <= banco->tvModuli->nodeCount(); ++i)
        if (banco->tvModuli->node(vb::Variant(i))->text().contains(QStringLiteral("NUOVA PERSONA"))) nuovo = banco->tvModuli->node(vb::Variant(i));
    ASSERT_NE(nuovo, nullptr) << strada::nodi(*banco).toStdString();
    strada::seleziona(*banco, nuovo->key());
    QTest::mouseDClick(banco->tvModuli->viewport(), Qt::LeftButton, Qt::NoModifier, banco->tvModuli->visualItemRect(nuovo).center());
    auto* n = strada::finestraAperta<frm_13_ModuloIntP_nomina>(QStringLiteral("frm_13_ModuloIntP_nomina"));
    ASSERT_NE(n, nullptr);
    QCoreApplication::processEvents();
    Difetti d = strada::finestraStretta(*n) + pulsantiFuori(*n) + noteStrette(*n, QString());
    const QSize prima = n->window() == n ? n->size() : n->parentWidget()->size();
    uitest::clickBox(&n->Opt(0));
    QCoreApplication::processEvents();
    for (const QString& r : strada::finestraStretta(*n) + pulsantiFuori(*n)) d << r + QStringLiteral(" (a person chosen)");
    const QSize dopo = n->window() == n ? n->size() : n->parentWidget()->size();
    EXPECT_LE(dopo.width(), prima.width() + 8) << "the window opened as wide as the choice needs";
    EXPECT_LE(dopo.height(), prima.height() + 8) << "the window opened as tall as the choice needs";
    segnala(d);
    auto servizi = std::make_shared<Preparazione>();
    servizi->chiusura = true;
    ui::setMessageBoxService(servizi);
    n->unload();
}

// The index at its first size shows every column whole; maximised, its
// grid takes the window's width and shows its values whole, its buttons in
// view.
TEST_F(Schermo, TheIndexMaximisedShowsItsGridWhole) {
    auto servizi = std::make_shared<Preparazione>();
    servizi->chiusura = true;
    ui::setMessageBoxService(servizi);
    ui::setDialogService(servizi);
    ASSERT_TRUE(banco->unload());
    mdiFrm().abilitDisabilitaIndice();
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).click());
    frm_1_Indice* indice = mdiFrm().indiceAperto();
    ASSERT_NE(indice, nullptr);
    // At its first size, as wide as its columns ask where the screen has room.
    QCoreApplication::processEvents();
    EXPECT_LE(indice->Grid->horizontalHeader()->length(), indice->Grid->viewport()->width())
        << "every column whole at the first size, the last ones (DRV, POSTAZIONE, CONFIG) too";
    Difetti d = strada::finestraStretta(*indice) + pulsantiFuori(*indice) + strada::testiTagliati(*indice) +
                strada::griglieSenzaScorrimento(*indice);
    indice->setWindowStateCode(ui::vbMaximized);
    QCoreApplication::processEvents();
    EXPECT_GE(indice->Grid->width(), indice->body()->width() - 20) << "the grid takes the window's width";
    for (const QString& r : pulsantiFuori(*indice) + strada::testiTagliati(*indice)) d << r + QStringLiteral(" (maximised)");
    segnala(d);
}

TEST_F(Schermo, TabMovesInReadingOrderInEveryWindow) {
    aggiungiOgniModulo();
    Difetti d = fuoriOrdine(*banco, QString());
    perOgniFinestra([&d](ui::Form& f) { perOgniScheda(f, [&](const QString& dove) { d << fuoriOrdine(f, dove); }); });
    d.removeDuplicates();
    segnala(d);
}

// The base forms' windows as their new filing opens them, from the
// new-filing wizard with its panels as the wizard leaves them (the note on
// the unticked ones shown), or all ticked: at their first size, on every
// tab, the notes in few lines, the window's buttons in view, the window as
// large as its pages ask, grids wider than their room with their scroll bar;
// S2's deed row being added keeps its Ok and Annulla in view.
struct Base {
    const char* nome;
    int soggetto, adempimento;
    const char* sigla;
    const char* tipo;
    const char* finestra;
    bool tuttiSpuntati;
    // Or these panels ticked.
    std::vector<int> spuntati;
};

std::ostream& operator<<(std::ostream& o, const Base& b) { return o << b.nome; }

class FinestraDiBase : public Schermo, public ::testing::WithParamInterface<Base> {};

TEST_P(FinestraDiBase, SiApreAllaMisuraDelleSuePagine) {
    const Base& b = GetParam();
    strada::Impresa impresa{QStringLiteral("GAMMA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR")};
    impresa.numeroREA = QStringLiteral("654321");
    if (b.soggetto == 2) impresa = {QStringLiteral("VERDI MARIA"), QStringLiteral("VRDMRA78C41D612I"), QString()};
    if (b.soggetto == 3) impresa = {QStringLiteral("ASSOCIAZIONE ETA"), QStringLiteral("01234567897"), QStringLiteral("AC")};
    ASSERT_TRUE(banco->unload());
    strada::nuovaPratica(*dialogs, b.soggetto, b.adempimento, QString::fromLatin1(b.sigla), QString::fromUtf8(b.tipo),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    auto servizi = std::make_shared<Preparazione>();
    ui::setMessageBoxService(servizi);
    ui::setDialogService(servizi);
    banco = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"));
    ASSERT_NE(banco, nullptr);
    strada::seleziona(*banco, QStringLiteral("B"));
    if (b.tuttiSpuntati) banco->LabSelectAll_Click();
    for (int r : b.spuntati) strada::spunta(*banco, r);
    Difetti d;
    QStringList viste;
    perOgniFinestra([&](ui::Form& f) {
        if (!f.name().startsWith(QLatin1String(b.finestra))) return;
        viste << f.name();
        perOgniScheda(f, [&](const QString& dove) {
            d << noteStrette(f, dove) << pulsantiFuori(f) << strada::finestraStretta(f, dove)
              << strada::griglieSenzaScorrimento(f, dove);
        });
        if (auto* m = dynamic_cast<FormModulo*>(&f); m && f.name().startsWith(QLatin1String("Frm_12_ModuloS2"))) {
            strada::aggiungiRiga(*m, 0);
            QCoreApplication::processEvents();
            for (const QString& r : pulsantiFuori(f) + noteStrette(f, QString())) d << r + QStringLiteral(" (a deed row being added)");
        }
    });
    EXPECT_FALSE(viste.isEmpty()) << b.finestra << " was not opened from the tree";
    d.removeDuplicates();
    segnala(d);
}

const Base kBasi[] = {
    {"I1", 2, 1, "I1", "", "frm_36_ModuloI1", true},
    {"I2", 2, 2, "I2", "", "frm_37_ModuloI2", true},
    {"S2", 1, 2, "S2", "", "Frm_12_ModuloS2", false, {66}},
    {"B", 1, 3, "B", "", "frm_10_ModuloB", false, {1}},
    {"UL", 1, 2, "UL", "Apertura", "frm_33_ModuloUL", false},
    {"S5", 1, 1, "S5", "Inizio Attività", "Frm_32_ModuloS5", false},
};

INSTANTIATE_TEST_SUITE_P(Schermo, FinestraDiBase, ::testing::ValuesIn(kBasi),
                         [](const ::testing::TestParamInfo<Base>& i) { return std::string(i.param.nome); });

}  // namespace
