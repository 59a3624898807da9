/*
 * Hands passwords to the data layer through one callback, which installaSorgente registers and
 * which runs whenever that layer needs a password for a server. The callback shares a table in
 * memory with ricorda and dimentica, so a password typed elsewhere in the program is found here
 * without a question. The keyring functions only pass through to dao::keyring and leave that table
 * alone. Each path that stores a password or takes one from the keyring for a sign-in turns core
 * dumps off first.
 */
#include "components/rete/Portachiavi.h"

#include "platform/dao/Keyring.h"
#include "platform/ui/Ui.h"

#include <QHBoxLayout>
#include <QHash>
#include <QVBoxLayout>

#include <mutex>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace rete::portachiavi {

namespace {

// The schema is not part of the key, so descriptors that differ only there share one password.
// User "uff", host "srv", port 5432 and database "zelvo" give "uff@srv:5432/zelvo".
QString chiave(const dao::ServerDescriptor& d) {
    return d.user + QLatin1Char('@') + d.host + QLatin1Char(':') + QString::number(d.port) + QLatin1Char('/') + d.database;
}

QHash<QString, QString>& memoria() {
    static QHash<QString, QString> m;
    return m;
}

// From the moment a password is held the process writes no core dump (a dump
// would hold it), and stays so: the password is kept for the run.
void senzaCoreDump() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
        // Soft and hard limit both go to 0: an unprivileged process cannot raise a hard limit
        // again.
        const rlimit niente{0, 0};
        ::setrlimit(RLIMIT_CORE, &niente);
    });
}

// The window that asks for the password.
class frmPasswordServer : public ui::Form {
public:
    explicit frmPasswordServer(const QString& richiesta) : ui::Form(QStringLiteral("frmPasswordServer")) {
        setCaption(QStringLiteral("Password del server"));
        // Asked at start-up too, while the progress window stays on top.
        setWindowFlag(Qt::WindowStaysOnTopHint);
        auto* v = new QVBoxLayout(body());
        lblRichiesta = new ui::Label(body(), richiesta);
        lblRichiesta->setName(QStringLiteral("lblRichiesta"));
        lblRichiesta->setWordWrap(true);
        txtPassword = new ui::TextBox(body());
        txtPassword->setName(QStringLiteral("txtPassword"));
        txtPassword->setPasswordChar(QStringLiteral("*"));
        cmdOK = new ui::CommandButton(body(), QStringLiteral("&OK"));
        cmdOK->setName(QStringLiteral("cmdOK"));
        cmdAnnulla = new ui::CommandButton(body(), QStringLiteral("&Annulla"));
        cmdAnnulla->setName(QStringLiteral("cmdAnnulla"));
        v->addWidget(lblRichiesta);
        v->addWidget(txtPassword);
        auto* p = new QHBoxLayout;
        p->addStretch(1);
        p->addWidget(cmdOK);
        p->addWidget(cmdAnnulla);
        v->addLayout(p);
        cmdOK->setDefault(true);
        // The text is copied before the window unloads, since chiedi reads scelta afterwards.
        // Annulla leaves scelta empty, which callers take as no password.
        cmdOK->onClick = [this] {
            scelta = txtPassword->text();
            unload();
        };
        cmdAnnulla->onClick = [this] { unload(); };
        // Enter in the box is OK, Escape is Annulla.
        txtPassword->onKeyPress = [this](int& tasto) {
            if (tasto == ui::vbKeyReturn) {
                tasto = 0;
                cmdOK->onClick();
            } else if (tasto == ui::vbKeyEscape) {
                tasto = 0;
                cmdAnnulla->onClick();
            }
        };
        moveTwips(leftTwips(), topTwips(), 5400, 2200);
    }
    ui::Label* lblRichiesta;
    ui::TextBox* txtPassword;
    ui::CommandButton* cmdOK;
    ui::CommandButton* cmdAnnulla;
    QString scelta;
};

// Blocks until the modal window closes. An empty result means cancelled or nothing typed; the two
// are not told apart.
QString chiedi(const dao::ServerDescriptor& d, bool ancora) {
    const QString richiesta =
        (ancora ? QStringLiteral("Il server ha rifiutato la password.\n") : QString()) + QStringLiteral("Password dell'utente ") + d.user +
        QStringLiteral(" per la base dati ") + d.database + QStringLiteral(" sul server ") + d.host + QStringLiteral(":");
    frmPasswordServer finestra(richiesta);
    finestra.show(ui::vbModal);
    return finestra.scelta;
}

}  // namespace

bool disponibile() { return dao::keyring::available(); }

QString leggi(const dao::ServerDescriptor& d) { return dao::keyring::read(d); }

bool scrivi(const dao::ServerDescriptor& d, const QString& password, QString* perche) {
    return dao::keyring::write(d, password, perche);
}

void ricorda(const dao::ServerDescriptor& d, const QString& password) {
    // An empty password removes the entry, so the table never holds an empty one and a key found
    // there always has a password.
    if (password.isEmpty()) {
        memoria().remove(chiave(d));
        return;
    }
    senzaCoreDump();
    memoria().insert(chiave(d), password);
}

void dimentica(const dao::ServerDescriptor& d) { memoria().remove(chiave(d)); }

void installaSorgente() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        dao::setPasswordSource([](const dao::ServerDescriptor& d, bool ancora) -> QString {
            const QString k = chiave(d);
            // After a refusal the keyring is skipped as well: it could return the same refused
            // password, and the user would never be asked.
            if (ancora) {
                memoria().remove(k);
            } else {
                if (memoria().contains(k)) return memoria().value(k);
                const QString delPortachiavi = leggi(d);
                if (!delPortachiavi.isEmpty()) {
                    senzaCoreDump();
                    // Not copied into the table, so the next request reads the keyring again and
                    // sees a password changed there.
                    return delPortachiavi;
                }
            }
            const QString scritta = chiedi(d, ancora);
            // A cancelled question stores nothing, so the next request starts over and may ask
            // again.
            if (!scritta.isEmpty()) {
                senzaCoreDump();
                memoria().insert(k, scritta);
            }
            return scritta;
        });
    });
}

}  // namespace rete::portachiavi
