#include "desktop/shell/frmAttesaBaseDati.h"

#include "platform/dao/Dao.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVBoxLayout>

#include <memory>

frmAttesaBaseDati::frmAttesaBaseDati() : ui::Form(QStringLiteral("frmAttesaBaseDati")) {
    setCaption(QStringLiteral("Base dati in rete"));
    // Nothing else of the program takes input while it waits.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(body());
    lblMessaggio = new ui::Label(body(), QStringLiteral("Il server della base dati non ha ancora risposto: attendere, oppure "
                                                         "abbandonare l'operazione (le modifiche che stava salvando non saranno salvate)."));
    lblMessaggio->setName(QStringLiteral("lblMessaggio"));
    lblMessaggio->setWordWrap(true);
    lblTempo = new ui::Label(body());
    lblTempo->setName(QStringLiteral("lblTempo"));
    cmdAbbandona = new ui::CommandButton(body(), QStringLiteral("&Abbandona"));
    cmdAbbandona->setName(QStringLiteral("cmdAbbandona"));
    cmdAbbandona->onClick = [this] { abbandonata_ = true; };
    layout->addWidget(lblMessaggio);
    layout->addWidget(lblTempo);
    layout->addWidget(cmdAbbandona, 0, Qt::AlignRight);
    resize(420, 140);
}

void frmAttesaBaseDati::inizio() {
    abbandonata_ = false;
    inizio_ = QDateTime::currentMSecsSinceEpoch() - 2000;
    lblTempo->setCaption(QString());
    show(ui::vbModeless);
    QCoreApplication::processEvents();
}

bool frmAttesaBaseDati::abbandonata() {
    const qint64 secondi = (QDateTime::currentMSecsSinceEpoch() - inizio_) / 1000;
    lblTempo->setCaption(QStringLiteral("In attesa da ") + QString::number(secondi) + QStringLiteral(" secondi."));
    QCoreApplication::processEvents();
    return abbandonata_;
}

void frmAttesaBaseDati::fine() {
    if (loaded()) unload();
}

namespace {

// The window lives only while a wait lasts: one kept by the data layer's
// process-wide hook would be destroyed after the application at exit.
class AttesaBaseDati : public dao::ServerWait {
public:
    void begin() override {
        finestra_ = std::make_unique<frmAttesaBaseDati>();
        finestra_->inizio();
    }
    bool abandoned() override { return finestra_ && finestra_->abbandonata(); }
    void end() override {
        if (!finestra_) return;
        finestra_->fine();
        finestra_.reset();
    }
    void settled(bool committed) override {
        // The answer that was lost: the server says how it went.
        if (committed)
            ui::msgBox(QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio ed è stato "
                                      "ripristinato: salvataggio eseguito."),
                       ui::vbInformation, QStringLiteral("Base dati in rete"));
    }

private:
    std::unique_ptr<frmAttesaBaseDati> finestra_;
};

}  // namespace

void installaAttesaBaseDati() { dao::setServerWait(std::make_shared<AttesaBaseDati>()); }
