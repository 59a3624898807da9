#pragma once
// A random-input player of the program's windows: seeded, bounded, and
// reproducible from its seed. It clicks enabled controls and menu items,
// types text, presses keys; it answers the boxes and dialogs the windows
// raise at random (a modal window is played in turn, then closed); and it
// reports what a user must never meet: an error leaving a handler (caught at
// the event boundary, or escaping where there is none), a window
// that stops answering, a box of the program's error handlers (marked as
// such, whatever its words), a box whose text is technical (routine names,
// error numbers, SQL, the engine's words, English).

#include "platform/ui/Ui.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <thread>

namespace scimmia {

// Why a box is a fault (an error's report, or technical text), or "" when it
// speaks to the user. digitati: what the user typed, which a box may repeat.
QString testoTecnico(const ui::MessageBoxRequest& r, const QStringList& digitati = {});

class Scimmia {
public:
    // segnala receives each fault found, with the seed and the last actions.
    Scimmia(unsigned seme, std::function<void(const QString&)> segnala);
    ~Scimmia();
    Scimmia(const Scimmia&) = delete;
    Scimmia& operator=(const Scimmia&) = delete;

    // Installs itself as the box and dialog service (until destroyed).
    void installa();
    // Plays up to `eventi` events on the window (and whatever it opens)
    // while it stays loaded.
    void gioca(ui::Form& finestra, int eventi);
    // Menu items never chosen (by name), as the run's end or a network wait.
    void escludiMenu(const QStringList& nomi) { menuEsclusi_ << nomi; }
    // Steps a user takes in a modal window (by name) as it opens, before
    // its random events: a wizard led to the page whose buttons open the
    // next window, which is then played in turn.
    void guida(const QString& finestra, std::function<void(ui::Form&)> passi) { guide_.insert(finestra, std::move(passi)); }
    // Boxes of these titles are the program's own words, technical as they
    // look: not reported.
    void ammetti(const QStringList& titoli) { ammessi_ << titoli; }
    // The windows that received events, by name: a window counts once an
    // event was played into it.
    const QSet<QString>& finestreGiocate() const { return giocate_; }

    int eventiGiocati() const { return giocati_; }
    int boxRisposti() const { return box_; }
    // The texts of the boxes answered so far, in their order.
    const QStringList& testiBox() const { return testiBox_; }

private:
    class Servizi;
    friend class Servizi;

    void evento(ui::Form& finestra);
    void giocata(QWidget* dove);
    void digitato(const QString& testo);
    bool giocaModale(ui::Form& finestra);
    int rispostaBox(const ui::MessageBoxRequest& r);
    std::optional<QString> sceltaFile(const ui::FileDialogRequest& r);
    void scelta(ui::Menu& menu);
    void annota(const QString& azione);
    void guasto(const QString& cosa);
    int caso(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    QString testoCasuale();

    unsigned seme_;
    std::mt19937 rng_;
    std::function<void(const QString&)> segnala_;
    QStringList ultime_;
    QStringList menuEsclusi_;
    QStringList ammessi_;
    QStringList digitati_;  // the recent texts typed and pasted
    QMap<QString, std::function<void(ui::Form&)>> guide_;
    QSet<QString> giocate_;
    std::shared_ptr<Servizi> servizi_;
    std::shared_ptr<ui::MessageBoxService> boxPrima_;
    QTemporaryDir scratch_;
    int giocati_ = 0;
    int box_ = 0;
    QStringList testiBox_;
    int profondita_ = 0;
    QString ultimoBox_;
    int ripetizioni_ = 0;

    // The watchdog: an event that does not come back in time ends the run.
    std::atomic<long long> inizioEvento_{0};
    std::atomic<bool> fine_{false};
    std::thread guardia_;
};

}  // namespace scimmia
