#include "desktop/shell/frmAttesaBaseDati.h"

#include "platform/dao/Dao.h"
#include "platform/ui/InputHold.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NestedLoop.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <vector>

frmAttesaBaseDati::frmAttesaBaseDati(bool attesa) : ui::Form(QStringLiteral("frmAttesaBaseDati")) {
    setCaption(QStringLiteral("Base dati in rete"));
    auto* layout = new QVBoxLayout(body());
    lblMessaggio = new ui::Label(body(), attesa ? QStringLiteral("Il server della base dati non ha ancora risposto: attendere, oppure "
                                                                 "abbandonare l'operazione (le modifiche che stava salvando non "
                                                                 "saranno salvate). Quello che si scrive intanto compare appena il "
                                                                 "server ha risposto.")
                                                : QString());
    lblMessaggio->setName(QStringLiteral("lblMessaggio"));
    lblMessaggio->setWordWrap(true);
    lblTempo = new ui::Label(body());
    lblTempo->setName(QStringLiteral("lblTempo"));
    lblTempo->setVisible(attesa);
    cmdAbbandona = new ui::CommandButton(body(), attesa ? QStringLiteral("&Abbandona") : QStringLiteral("&OK"));
    cmdAbbandona->setName(QStringLiteral("cmdAbbandona"));
    cmdAbbandona->onClick = [this, attesa] {
        if (attesa) abbandonata_ = true;
        else fine();
    };
    layout->addWidget(lblMessaggio);
    layout->addWidget(lblTempo);
    layout->addWidget(cmdAbbandona, 0, Qt::AlignRight);
    resize(440, 150);
    // Its clicks go through while the program holds the user's input.
    ui::InputHold::allow(this);
}

void frmAttesaBaseDati::mostra() {
    load();
    // As tall as its message at its width: a server's refusal, with what its
    // administrator can do, takes more lines than the usual size holds.
    if (QLayout* finestra = layout()) finestra->activate();
    if (QLayout* l = body()->layout(); l && l->hasHeightForWidth()) {
        const int manca = l->totalHeightForWidth(body()->width()) - body()->height();
        if (manca > 0) resize(width(), height() + manca);
    }
    // The user goes on typing where he was: this window takes no focus, and
    // keeps to the main window's lower right corner, off the work.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (QWidget* m = parentWidget()) {
        const QRect area = m->geometry();
        move(area.right() - width() - 24, area.bottom() - height() - 48);
    } else {
        centre();
    }
    QMainWindow::setVisible(true);
}

bool frmAttesaBaseDati::abbandonata(qint64 atteso) {
    lblTempo->setCaption(QStringLiteral("In attesa da ") + QString::number(atteso / 1000) + QStringLiteral(" secondi."));
    return abbandonata_;
}

void frmAttesaBaseDati::fine() {
    if (loaded()) unload();
}

namespace {

// A window of the main window's (above it, and gone with it: the data
// layer's hook lives on after the application at exit).
frmAttesaBaseDati* nuova(bool attesa) {
    auto* f = new frmAttesaBaseDati(attesa);
    if (ui::MdiForm* m = ui::mdiForm()) f->setParent(m, Qt::Window | Qt::Dialog);
    return f;
}

void chiudi(QPointer<frmAttesaBaseDati>& f) {
    if (!f) return;
    f->fine();
    delete f.data();
    f.clear();
}

// The boxes still open that say the link could not be made again, once it
// is back: they say what is true now.
void aggiornaBoxAperti() {
    static const QRegularExpression nonRistabilito(QStringLiteral("e non è stato possibile ristabilirlo\\.[^\\n]*"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->text().contains(nonRistabilito))
            box->setText(QString(box->text()).replace(nonRistabilito, QStringLiteral("ed è stato poi ripristinato.")));
}

class AttesaBaseDati : public dao::ServerWait {
public:
    void begin() override { attese_.push_back(std::make_unique<Attesa>()); }
    bool abandoned(qint64 atteso) override {
        if (atteso < 2000) return false;
        if (!finestra_) {
            finestra_ = nuova(true);
            finestra_->mostra();
        }
        return finestra_->abbandonata(atteso);
    }
    void end() override {
        if (attese_.size() == 1) chiudi(finestra_);
        // The input held is delivered once the last hold goes.
        if (!attese_.empty()) attese_.pop_back();
    }
    void link(bool risponde, const QString& rifiuto) override {
        chiudi(avviso_);
        avviso_ = nuova(false);
        const QString ritenta = QStringLiteral("Il programma ritenta da solo; si può continuare a scrivere, ma le operazioni sulla "
                                               "base dati attenderanno che il collegamento torni.");
        avviso_->lblMessaggio->setCaption(
            risponde ? QStringLiteral("Il collegamento con il server della base dati è stato ripristinato.")
            : rifiuto.isEmpty()
                ? QStringLiteral("Il server della base dati non risponde: il collegamento sembra interrotto. ") + ritenta
                : QStringLiteral("Il collegamento con il server della base dati non è stato ristabilito: ") + rifiuto +
                      QLatin1Char(' ') + ritenta);
        avviso_->mostra();
        if (risponde) aggiornaBoxAperti();
        if (risponde) {
            QPointer<frmAttesaBaseDati> questo = avviso_;
            QTimer::singleShot(10000, avviso_.data(), [questo] {
                if (questo) questo->fine();
            });
        }
    }
    void settled(bool eseguito) override {
        // The answer that was lost: the server says how it went.
        ui::msgBox(eseguito ? QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio ed è stato "
                                             "ripristinato: salvataggio eseguito.")
                            : QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio ed è stato "
                                             "ripristinato: salvataggio non eseguito. I dati sono come prima del salvataggio."),
                   eseguito ? ui::vbInformation : ui::vbExclamation, QStringLiteral("Base dati in rete"));
    }

private:
    // A wait: the user's input held, deferred deletions too (a nested loop).
    struct Attesa {
        ui::InputHold trattieni;
        ui::NestedLoop annidato;
    };
    std::vector<std::unique_ptr<Attesa>> attese_;
    QPointer<frmAttesaBaseDati> finestra_;
    QPointer<frmAttesaBaseDati> avviso_;
};

}  // namespace

void installaAttesaBaseDati() { dao::setServerWait(std::make_shared<AttesaBaseDati>()); }
