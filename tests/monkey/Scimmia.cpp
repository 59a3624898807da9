/*
 * Plays random input on a window and passes each fault it notices to the segnala_ callback.
 * gioca() repeats evento(), which picks a menu item or a widget, notes the action and sends the Qt
 * event synchronously. When a handler raises a box, a dialog or a modal window, Servizi brings the
 * call back into the same Scimmia, so giocaModale() can run evento() inside an evento() that has
 * not returned. The notes in ultime_ go into every fault, and the texts in digitati_ keep typed
 * words from being taken for technical ones. installa() has to come before gioca(), or boxes,
 * dialogs and errors caught at the event boundary do not reach this object.
 */
#include "tests/monkey/Scimmia.h"

#include "platform/ui/EventBoundary.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace scimmia {

namespace {

// Milliseconds on the steady clock: only differences between two readings mean anything, and a
// change of the system's time does not disturb them.
long long adesso() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How long one event may take before the window counts as not answering.
long long attesaMassima() {
    // An unset, non-numeric, zero or negative variable falls back to 60, so the result is 60000
    // ms; a value of 5 gives 5000 ms.
    const int s = qEnvironmentVariableIntValue("MONKEY_HANG_SECONDS");
    return (s > 0 ? s : 60) * 1000LL;
}

bool mostrato(const QWidget* w) { return w && w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0; }

// The widgets a user can act on in a window: buttons, boxes, lists, trees,
// grids and tabs, visible and enabled.
QList<QWidget*> bersagli(QWidget* finestra) {
    // The pointers are good only until events run again, as a handler may delete widgets; evento()
    // therefore builds the list afresh each time.
    QList<QWidget*> out;
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!mostrato(w) || !w->isVisibleTo(finestra)) continue;
        // An item view whose parent is itself an item view is left out: the header of a table is
        // one, and would otherwise be drawn as a target of its own beside its table.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w) ||
            (qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QAbstractItemView*>(w->parentWidget())))
            out << w;
    }
    return out;
}

// The menu entries that can be clicked to some effect: enabled for choice, without a submenu and
// not a "-" separator. An entry with no form is kept, since there is no window to test.
QList<ui::Menu*> vociMenu(QWidget* finestra) {
    QList<ui::Menu*> out;
    for (QObject* o : finestra->findChildren<QObject*>())
        if (auto* m = dynamic_cast<ui::Menu*>(o); m && m->canBeChosen() && m->items().isEmpty() &&
                                                  m->caption() != QLatin1String("-")) {
            // Only the items of a window that is there to click on.
            const ui::Form* f = m->form();
            if (f && (!f->loaded() || !f->isVisible())) continue;
            out << m;
        }
    return out;
}

// The calls that led here, innermost first, with their names demangled
// (the handler that shows a box names the window it belongs to).
QString pila() {
    // At most 48 frames are taken. The walk below starts at 1 to leave out pila() itself, and ends
    // early at QApplication::notify, beneath which lies the delivery of the event and not the
    // handler's own calls.
    void* indirizzi[48];
    const int n = backtrace(indirizzi, 48);
    char** simboli = backtrace_symbols(indirizzi, n);
    QStringList righe;
    for (int i = 1; simboli && i < n; ++i) {
        QString riga = QString::fromLocal8Bit(simboli[i]);
        // A symbol reads like "program(_ZN3FooEv+0x1f) [0x...]": the mangled name lies between "("
        // and "+". With nothing between them, or no bracket, the raw line is kept.
        const qsizetype a = riga.indexOf(QLatin1Char('(')), b = riga.indexOf(QLatin1Char('+'), a);
        if (a >= 0 && b > a + 1) {
            int stato = 0;
            char* nome = abi::__cxa_demangle(riga.mid(a + 1, b - a - 1).toLatin1().constData(), nullptr, nullptr, &stato);
            if (stato == 0 && nome) riga = QString::fromLatin1(nome);
            // __cxa_demangle allocates its result with malloc, so the caller frees it; on failure
            // it is null, which free() accepts.
            std::free(nome);
        }
        if (riga.contains(QLatin1String("QApplication::notify"))) break;
        righe << riga.left(200);
    }
    // backtrace_symbols returns one block holding the array and its strings: a single free()
    // releases them together, and the strings must already be copied into righe.
    std::free(simboli);
    return righe.join(QStringLiteral("\n    "));
}

QString descrivi(QWidget* w) {
    QString n = w->objectName();
    // A widget without a name of its own, such as an inner part of a compound control, takes that
    // of its nearest named ancestor.
    for (QWidget* p = w; n.isEmpty() && p; p = p->parentWidget()) n = p->objectName();
    QString t;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) t = b->text();
    // The window it is in (a form inside the main window is one of its own).
    QString finestra;
    for (QWidget* p = w->parentWidget(); p && finestra.isEmpty(); p = p->parentWidget())
        if (auto* f = dynamic_cast<ui::Form*>(p)) finestra = f->name();
    // One arg() call with four texts fills the places in a single pass, so a caption that holds
    // "%1" is not itself taken for a place to fill.
    return QStringLiteral("%1 %2%3 in %4")
        .arg(QString::fromLatin1(w->metaObject()->className()), n, t.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(t),
             finestra);
}

}  // namespace

namespace {

// The words of a box that look like the program's inside: a routine's name
// ("cmd_Salva_Click", "tvModuli_NodeClick", "SalvaOccorrenza"): a name with
// an underscore inside, or a word whose small letter runs into a capital
// followed by small letters again, with small letters and capitals both (a
// word run into a code in capitals, "fiscaleRSSMRA80", is a message and the
// code it names).
QString nomeDiProcedura(const QString& testo) {
    // The first pattern takes names with an underscore, the second a small letter, a capital, then
    // a small letter later in the same word. "SalvaOccorrenza" matches at "aOc"; "fiscaleRSSMRA80"
    // does not, as no small letter follows its capitals.
    static const QRegularExpression nome(QStringLiteral("\\b[A-Za-z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)+\\b|"
                                                        "\\b[A-Za-z]*[a-z][A-Z][A-Z0-9]*[a-z][A-Za-z0-9]*\\b"));
    static const QRegularExpression piccola(QStringLiteral("[a-z]")), grande(QStringLiteral("[A-Z]"));
    for (auto it = nome.globalMatch(testo); it.hasNext();) {
        const QString parola = it.next().captured(0);
        // This test matters for the underscore names: "a_b" or "MAX_VALUE" match the pattern but
        // lack one of the two cases, and the search goes on to the next word.
        if (parola.contains(piccola) && parola.contains(grande)) return parola;
    }
    return QString();
}

// A box's words without what is the user's or the machine's: what the user
// typed (a box may repeat it, upper-cased too; three characters or more),
// names in quotes (a file to copy) and paths.
QString paroleDelProgramma(QString testo, const QStringList& digitati) {
    for (const QString& d : digitati) {
        // Texts of one or two characters would blank letters all over the message: a typed "-1" or
        // "a" would break up the very words testoTecnico() looks for.
        if (d.trimmed().size() < 3) continue;
        // Upper-cased as the boxes store it, a vowel's accent as an apostrophe.
        QString maiuscolo = d.toUpper();
        // For a typed "perché", toUpper() gives "PERCHÉ" and this loop makes it "PERCHE'". The
        // three spellings are then each removed, since replace() minds the case.
        for (const auto& [accentata, apostrofo] : {std::pair{u'À', "A'"}, std::pair{u'È', "E'"}, std::pair{u'É', "E'"},
                                                   std::pair{u'Ì', "I'"}, std::pair{u'Ò', "O'"}, std::pair{u'Ù', "U'"}})
            maiuscolo.replace(QChar(accentata), QLatin1String(apostrofo));
        // A space, not nothing, is put in place of what is removed, so that the words on either
        // side do not join into one that looks like a routine's name.
        testo.replace(d, QStringLiteral(" "));
        testo.replace(d.toUpper(), QStringLiteral(" "));
        testo.replace(maiuscolo, QStringLiteral(" "));
    }
    // The names of the data a refused save lists as missing ("Mancano i
    // seguenti dati : Nome, DataNascita, Sesso, ") are the box's guide to
    // the user: words each followed by a comma.
    static const QRegularExpression mancanti(QStringLiteral("(Mancano i seguenti dati ?:)(?: *[A-Za-z]+,)+"));
    // Only the heading stays. Left in, a field such as "DataNascita" has the shape of a routine's
    // name and would be reported as one.
    testo.replace(mancanti, QStringLiteral("\\1"));
    static const QRegularExpression citato(QStringLiteral("\"[^\"]*\"|«[^»]*»")), percorso(QStringLiteral("\\S*[\\\\/]\\S*"));
    // Quotes go before paths: a quoted file name with spaces is removed whole here, while the path
    // pattern takes only a run without spaces around a slash or backslash.
    testo.replace(citato, QStringLiteral(" "));
    testo.replace(percorso, QStringLiteral(" "));
    return testo;
}

}  // namespace

// The checks run from the most telling to the broadest and the first match gives the reason, so a
// box with both a routine's name and English words is reported for the name. An error box is a
// fault before its words are read.
QString testoTecnico(const ui::MessageBoxRequest& r, const QStringList& digitati) {
    if (r.error) return QStringLiteral("the report of a trapped error");
    // The line break keeps title and prompt apart: "." does not cross it, so a SELECT in the title
    // and a FROM in the prompt do not make a statement.
    const QString testo = paroleDelProgramma(r.title + QLatin1Char('\n') + r.prompt, digitati);
    // "Errore n. 3163 - ...", "Errore n.13 - ...", "Errore 51: ...".
    static const QRegularExpression numeroErrore(QStringLiteral("\\bErrore +(?:n\\. *)?[0-9]+\\b"));
    static const QRegularExpression sql(
        QStringLiteral("\\b(SELECT\\b.*\\bFROM|INSERT INTO|UPDATE\\b.*\\bSET|DELETE\\b.*\\bFROM|CREATE TABLE|ALTER TABLE)\\b"));
    static const QRegularExpression motore(QStringLiteral("\\b(sqlite|SQLITE|sqlcipher|no such (table|column)|syntax error|"
                                                          "constraint failed|database is locked)\\b"));
    static const QRegularExpression inglese(
        QStringLiteral("\\b(the|The|is not|cannot|Cannot|could not|Could not|failed|Failed|not found|No such|invalid|Invalid|"
                       "expected|Expected|Element|element|declaration|Start tag|Document is empty|attribute|Permission "
                       "denied|No such file|error:|Error:)\\b"));
    if (const QString p = nomeDiProcedura(testo); !p.isEmpty()) return QStringLiteral("a routine's name (%1)").arg(p);
    if (auto m = numeroErrore.match(testo); m.hasMatch()) return QStringLiteral("an error's number (%1)").arg(m.captured(0));
    if (auto m = sql.match(testo); m.hasMatch()) return QStringLiteral("SQL (%1)").arg(m.captured(0));
    if (auto m = motore.match(testo); m.hasMatch()) return QStringLiteral("the engine's words (%1)").arg(m.captured(0));
    if (auto m = inglese.match(testo); m.hasMatch()) return QStringLiteral("English (%1)").arg(m.captured(0));
    return QString();
}

// The box and dialog services of the run: they answer at random.
class Scimmia::Servizi : public ui::MessageBoxService, public ui::DialogService {
public:
    // Holds a plain reference, so the Scimmia must outlive its use as a service; the destructor of
    // Scimmia takes the services out again.
    explicit Servizi(Scimmia& s) : s_(s) {}
    int show(const ui::MessageBoxRequest& r) override { return s_.rispostaBox(r); }
    std::optional<QString> chooseFile(const ui::FileDialogRequest& r) override { return s_.sceltaFile(r); }
    // Always refused, so that no run goes on to print.
    bool choosePrinter(QPrinter&) override { return false; }
    void popupMenu(ui::Menu& menu) override { s_.scelta(menu); }
    void runModal(ui::Form& form) override { s_.giocaModale(form); }

private:
    Scimmia& s_;
};

Scimmia::Scimmia(unsigned seme, std::function<void(const QString&)> segnala)
    : seme_(seme), rng_(seme), segnala_(std::move(segnala)) {
    // Started in the body, when the members the thread reads are already built. It looks five
    // times a second, so a stuck event is found at most about 200 ms after its limit.
    guardia_ = std::thread([this] {
        const long long massimo = attesaMassima();
        while (!fine_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long inizio = inizioEvento_;
            // A start of 0 means that no event is under way, and the time between events is not
            // counted. The value is read once into inizio so that the test and the subtraction use
            // the same one.
            if (inizio && adesso() - inizio > massimo) {
                std::fprintf(stderr, "monkey: the window stopped answering (seed %u); last actions:\n%s\n", seme_,
                             ultime_.join(QLatin1Char('\n')).toLocal8Bit().constData());
                // _Exit flushes no streams and runs no destructors, hence the explicit flush; the
                // thread that is stuck could not be unwound anyway. The process ends with status
                // 3.
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    });
}

Scimmia::~Scimmia() {
    // The flag must be set before the join, or the thread would loop on; the join may wait for the
    // rest of its 200 ms sleep. Destroying a std::thread still joinable would end the program.
    fine_ = true;
    guardia_.join();
    // Without installa() there is nothing to undo. The earlier box service comes back, while the
    // dialog service and the log writer are simply cleared; the writer holds this object's pointer
    // and must not outlast it.
    if (servizi_) {
        ui::setErrorLogWriter(nullptr);
        ui::setMessageBoxService(boxPrima_);
        ui::setDialogService(nullptr);
    }
}

void Scimmia::installa() {
    servizi_ = std::make_shared<Servizi>(*this);
    boxPrima_ = ui::currentMessageBoxService();
    // Both pointers share the ownership of the one Servizi object, each seen through a different
    // base class.
    ui::setMessageBoxService(std::shared_ptr<ui::MessageBoxService>(servizi_, servizi_.get()));
    ui::setDialogService(std::shared_ptr<ui::DialogService>(servizi_, servizi_.get()));
    // An error the event boundary catches is a fault of the run.
    ui::setErrorLogWriter([this](const QStringList& righe) {
        guasto(QStringLiteral("an error reached the event boundary:\n  %1").arg(righe.join(QStringLiteral("\n  "))));
    });
}

// Called before the action is carried out, so that a fault or a hang during it finds the action
// last in the list. The latest twelve are kept; MONKEY_VERBOSE above 1 prints each as it comes.
void Scimmia::annota(const QString& azione) {
    if (qEnvironmentVariableIntValue("MONKEY_VERBOSE") > 1) std::fprintf(stderr, "  %s\n", azione.toLocal8Bit().constData());
    ultime_ << azione;
    while (ultime_.size() > 12) ultime_.removeFirst();
}

void Scimmia::guasto(const QString& cosa) {
    // The seed is filled in first and the free texts last, in one call: a "%" typed at random,
    // inside cosa or the actions, is then not read as a place to fill.
    segnala_(QStringLiteral("seed %1: %2\nlast actions:\n  %3").arg(seme_).arg(cosa, ultime_.join(QStringLiteral("\n  "))));
}

QString Scimmia::testoCasuale() {
    static const QStringList parole = {QStringLiteral("ROSSI"), QStringLiteral("perché"), QStringLiteral("città"),
                                       QStringLiteral("0,50"), QStringLiteral("10000.50"), QStringLiteral("01/01/2020"),
                                       QStringLiteral("31/02/2021"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("'"),
                                       QStringLiteral("\"; DROP TABLE"), QStringLiteral("%"), QStringLiteral("ÀÈÌÒÙ"),
                                       QStringLiteral("-1"), QStringLiteral("99999999999999999999"), QStringLiteral("a_b"),
                                       QStringLiteral("Via Roma 1"), QStringLiteral("€"), QStringLiteral("*"),
                                       QStringLiteral("[x]"), QStringLiteral("\\\\server")};
    // One time in three a string of 1 to 12 printable ASCII characters, codes 32 to 126; otherwise
    // a fixed text chosen to be awkward, such as a date that does not exist or a number too large
    // for 64 bits.
    if (caso(3) == 0) {
        QString t;
        const int n = 1 + caso(12);
        for (int i = 0; i < n; ++i) t += QChar(32 + caso(95));
        return t;
    }
    return parole.at(caso(static_cast<int>(parole.size())));
}

void Scimmia::gioca(ui::Form& finestra, int eventi) {
    if (qEnvironmentVariableIsSet("MONKEY_VERBOSE"))
        std::fprintf(stderr, "monkey seed %u: %s\n", seme_, finestra.name().toLocal8Bit().constData());
    // An event may unload or delete the window: the QPointer turns null when it is deleted, and
    // both cases are tested before each further event.
    QPointer<ui::Form> f(&finestra);
    for (int i = 0; i < eventi && f && f->loaded(); ++i) evento(*f);
}

void Scimmia::evento(ui::Form& finestra) {
    // The window a user would act on: a child of the main window inside it.
    QWidget* dove = &finestra;
    // With a child form active, two events in three go to it and the rest to the main window. The
    // number is drawn only when there is such a form.
    if (auto* main = dynamic_cast<ui::MdiForm*>(&finestra); main && main->activeForm() && caso(3) > 0)
        dove = main->activeForm();
    // A user acts on the window in front: a click brings it there, so that
    // the focus moves between its controls with their events.
    if (QWidget* davanti = dove->window(); QApplication::activeWindow() != davanti) {
        // Activating the window runs its handlers, which may close it or the child inside it. The
        // turn is then given up before it is counted or a deleted widget is touched.
        const QPointer<ui::Form> viva(&finestra);
        const QPointer<QWidget> qui(dove);
        QApplication::setActiveWindow(davanti);
        QCoreApplication::processEvents();
        if (!viva || !viva->loaded() || !qui) return;
    }
    // Widgets come from the form chosen above, but menu entries from the whole window, so a main
    // window's menu can be used while a child form is in front.
    const QList<QWidget*> w = bersagli(dove);
    const QList<ui::Menu*> m = vociMenu(&finestra);
    ++giocati_;
    inizioEvento_ = adesso();
    QString azione;
    try {
        // With both menu entries and widgets at hand, of 100 draws 12 are menu, 38 click, 8 double
        // click, 22 typing, 15 a key and 5 paste. With no menu entries those 12 become clicks;
        // with no widgets a draw of 12 or more sends nothing.
        const int tipo = caso(100);
        if (tipo < 12 && !m.isEmpty()) {
            ui::Menu* voce = m.at(caso(static_cast<int>(m.size())));
            if (menuEsclusi_.contains(voce->name(), Qt::CaseInsensitive)) return;
            azione = QStringLiteral("menu %1 \"%2\" of %3").arg(voce->name(), voce->caption(), finestra.name());
            annota(azione);
            giocata(&finestra);
            voce->click();
        } else if (!w.isEmpty()) {
            QWidget* b = w.at(caso(static_cast<int>(w.size())));
            // Keeps one pixel off the edges: for a width of 80 the x runs from 1 to 78. qMax gives
            // caso() at least 1 for very narrow widgets.
            const QPoint punto(1 + caso(qMax(1, b->width() - 2)), 1 + caso(qMax(1, b->height() - 2)));
            QPointer<QWidget> bp(b);
            // Noted before the event is sent, as the widget and its form may be gone when the
            // event returns.
            giocata(b);
            if (tipo < 50) {
                azione = QStringLiteral("click %1").arg(descrivi(b));
                annota(azione);
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, punto);
            } else if (tipo < 58) {
                azione = QStringLiteral("double click %1").arg(descrivi(b));
                annota(azione);
                QTest::mouseDClick(b, Qt::LeftButton, Qt::NoModifier, punto);
            } else if (tipo < 80) {
                const QString t = testoCasuale();
                // Recorded before the first key: a handler may raise a box that repeats the text
                // while it is still being typed.
                digitato(t);
                azione = QStringLiteral("type \"%1\" into %2").arg(t, descrivi(b));
                annota(azione);
                // A line edit that gains the focus by Tab selects its contents, so the text typed
                // next replaces what was there, as for a user moving between fields.
                b->setFocus(Qt::TabFocusReason);
                for (QChar c : t) {
                    // Each character can run a handler that deletes the widget or moves the focus,
                    // so both are looked at again before the next one is sent.
                    if (!bp) break;
                    QWidget* dest = QApplication::focusWidget() ? QApplication::focusWidget() : b;
                    // The character travels as the event's text with no key code of its own, which
                    // lets accented letters and "€" through as well.
                    QTest::sendKeyEvent(QTest::Click, dest, Qt::Key_unknown, QString(c), Qt::NoModifier);
                }
            } else if (tipo < 95) {
                static const Qt::Key tasti[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Backtab,
                                                Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Up,     Qt::Key_Down,
                                                Qt::Key_PageDown, Qt::Key_Space, Qt::Key_F1,      Qt::Key_F2,
                                                Qt::Key_F3,     Qt::Key_F5,     Qt::Key_F12,      Qt::Key_Home};
                const Qt::Key k = tasti[caso(static_cast<int>(std::size(tasti)))];
                azione = QStringLiteral("key %1 on %2").arg(QKeySequence(k).toString(), descrivi(b));
                annota(azione);
                b->setFocus(Qt::TabFocusReason);
                QWidget* dest = QApplication::focusWidget() ? QApplication::focusWidget() : b;
                QTest::keyClick(dest, k);
            } else {
                const QString t = testoCasuale();
                digitato(t);
                QGuiApplication::clipboard()->setText(t);
                azione = QStringLiteral("paste \"%1\" into %2").arg(t, descrivi(b));
                annota(azione);
                b->setFocus(Qt::TabFocusReason);
                QWidget* dest = QApplication::focusWidget() ? QApplication::focusWidget() : b;
                QTest::keyClick(dest, Qt::Key_V, Qt::ControlModifier);
            }
        }
        // Queued work the action left behind runs here, inside the try and before the clock stops,
        // so its errors and delays count against this action.
        QCoreApplication::processEvents();
    } catch (const std::exception& e) {
        guasto(QStringLiteral("an error escaped a handler: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        guasto(QStringLiteral("an error escaped a handler"));
    }
    // Zero tells the watchdog that nothing is under way.
    inizioEvento_ = 0;
}

// Climbs from the widget to the nearest form and stops there: an event in a child form counts for
// the child, not for the main window around it.
void Scimmia::giocata(QWidget* dove) {
    for (QWidget* p = dove; p; p = p->parentWidget())
        if (auto* f = dynamic_cast<ui::Form*>(p)) {
            giocate_ << f->name();
            return;
        }
}

// Keeps the latest 40 texts, which rispostaBox() hands to testoTecnico() so that a box repeating
// one is not blamed for it.
void Scimmia::digitato(const QString& testo) {
    digitati_ << testo;
    while (digitati_.size() > 40) digitati_.removeFirst();
}

// Runs inside the handler that opened the window and returns once the window has been played and
// closed, as a modal call does. It is shown first, because bersagli() takes only visible widgets.
bool Scimmia::giocaModale(ui::Form& finestra) {
    QPointer<ui::Form> f(&finestra);
    annota(QStringLiteral("modal window %1").arg(finestra.name()));
    finestra.setVisible(true);
    ui::activate(&finestra);
    QCoreApplication::processEvents();
    const long long inizio = inizioEvento_;
    // A window opened from a window opened from a window: closed at once.
    if (profondita_ < 3) {
        // Three windows deep are played: the depth goes from 0 to 3, and a fourth finds 3 and goes
        // straight to the closing below. Without the bound, windows that open each other could
        // nest without end.
        ++profondita_;
        // A window with no guide gives an empty function, which tests false, and goes straight to
        // its random events.
        if (auto passi = guide_.value(finestra.name())) {
            annota(QStringLiteral("the user's steps in %1").arg(finestra.name()));
            try {
                passi(finestra);
                QCoreApplication::processEvents();
            } catch (const std::exception& e) {
                guasto(QStringLiteral("an error escaped a handler: %1").arg(QString::fromLocal8Bit(e.what())));
            }
        }
        // Between 8 and 32 events, ended early when the window is unloaded, hidden or deleted by
        // one of them.
        const int eventi = 8 + caso(25);
        for (int i = 0; i < eventi && f && f->loaded() && f->isVisible(); ++i) evento(*f);
        --profondita_;
    }
    inizioEvento_ = inizio;
    if (f && f->loaded() && f->isVisible()) {
        annota(QStringLiteral("close %1").arg(f->name()));
        // When unload() returns false the window is hidden instead, so it does not stay on screen
        // after the modal call returns. f is tested again because unloading may delete the form.
        if (!f->unload() && f) f->setVisible(false);
    }
    return true;
}

// Notes the box, checks its words and picks an answer. The note comes before the check, so that a
// fault's list of actions ends with the box itself.
int Scimmia::rispostaBox(const ui::MessageBoxRequest& r) {
    ++box_;
    testiBox_ << r.prompt;
    const QString testo = r.title + QLatin1Char('\n') + r.prompt;
    annota(QStringLiteral("box \"%1\": %2").arg(r.title, QString(r.prompt).replace(QLatin1Char('\r'), QLatin1Char(' ')).left(160)));
    // An admitted title spares a box the check of its words, but not one marked as an error: that
    // is reported whatever its title.
    if (const QString perche = ammessi_.contains(r.title) && !r.error ? QString() : testoTecnico(r, digitati_);
        !perche.isEmpty())
        guasto(QStringLiteral("a box with technical text, %1:\n  %2\n  shown from:\n    %3")
                   .arg(perche, QString(testo).replace(QLatin1Char('\r'), QLatin1Char(' ')), pila()));
    static const QList<int> risposte[] = {{ui::vbOK},           {ui::vbOK, ui::vbCancel},  {ui::vbAbort, ui::vbRetry, ui::vbIgnore},
                                          {ui::vbYes, ui::vbNo, ui::vbCancel}, {ui::vbYes, ui::vbNo}, {ui::vbRetry, ui::vbCancel}};
    // The low three bits choose the set of buttons and the rest is ignored: 36 & 7 is 4, Yes and
    // No. The values 6 and 7, which have no row, are held to 5.
    const QList<int>& possibili = risposte[qBound(0, r.buttons & 7, 5)];
    // The same box again and again: the way out, not the way round.
    ripetizioni_ = testo == ultimoBox_ ? ripetizioni_ + 1 : 0;
    ultimoBox_ = testo;
    // The count is 0 at the first showing, so the fifth identical box in a row is the first to get
    // the way out: Cancel, else No, else the last button, which is Ignore for Abort, Retry, Ignore
    // and OK when alone. A random answer could keep a handler's loop turning.
    if (ripetizioni_ > 3) return possibili.contains(ui::vbCancel) ? ui::vbCancel : possibili.contains(ui::vbNo) ? ui::vbNo : possibili.last();
    return possibili.at(caso(static_cast<int>(possibili.size())));
}

std::optional<QString> Scimmia::sceltaFile(const ui::FileDialogRequest& r) {
    annota(QStringLiteral("file dialog \"%1\"").arg(r.title));
    // Two times in three no file is chosen; the same answer is given when the scratch folder could
    // not be made.
    if (caso(3) > 0 || !scratch_.isValid()) return std::nullopt;
    // A file of random bytes, or a folder of the scratch space.
    if (r.kind == ui::FileDialogRequest::Folder) return scratch_.path();
    const QString nome = scratch_.filePath(QStringLiteral("casuale_%1.U3X").arg(caso(1000)));
    // Only a file to be opened is written first. For the other kinds the bare name is returned,
    // which may or may not exist from an earlier turn, as there are just 1000 names.
    if (r.kind == ui::FileDialogRequest::Open) {
        QFile f(nome);
        if (f.open(QIODevice::WriteOnly)) {
            QByteArray b;
            const int n = caso(400);
            for (int i = 0; i < n; ++i) b += static_cast<char>(caso(256));
            // Half of the files begin like an XML document, so that a reader gets past the opening
            // before it meets the random bytes, of which there are 0 to 399.
            if (caso(2)) b.prepend("<?xml version=\"1.0\"?><richiesta>");
            f.write(b);
        }
    }
    return nome;
}

void Scimmia::scelta(ui::Menu& menu) {
    const QList<ui::Menu*> voci = menu.items();
    // An empty menu, or one time in two any menu, is dismissed without a choice; drawing a
    // separator or an excluded item below comes to the same.
    if (voci.isEmpty() || caso(2) == 0) return;
    ui::Menu* v = voci.at(caso(static_cast<int>(voci.size())));
    if (menuEsclusi_.contains(v->name(), Qt::CaseInsensitive) || v->caption() == QLatin1String("-")) return;
    annota(QStringLiteral("pop-up item %1").arg(v->name()));
    v->click(&menu);
}

}  // namespace scimmia
