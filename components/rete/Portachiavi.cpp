#include "components/rete/Portachiavi.h"

#include "platform/ui/Ui.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHBoxLayout>
#include <QHash>
#include <QVBoxLayout>

#include <mutex>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace rete::portachiavi {

// The Secret Service's secret: (session, parameters, value, content type).
struct Segreto {
    QDBusObjectPath sessione;
    QByteArray parametri;
    QByteArray valore;
    QString tipo;
};

}  // namespace rete::portachiavi

Q_DECLARE_METATYPE(rete::portachiavi::Segreto)

namespace rete::portachiavi {

// Found by argument-dependent look-up, beside the type.
QDBusArgument& operator<<(QDBusArgument& a, const Segreto& s) {
    a.beginStructure();
    a << s.sessione << s.parametri << s.valore << s.tipo;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, Segreto& s) {
    a.beginStructure();
    a >> s.sessione >> s.parametri >> s.valore >> s.tipo;
    a.endStructure();
    return a;
}

namespace {

const QString kServizio = QStringLiteral("org.freedesktop.secrets");

void registraTipi() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        qDBusRegisterMetaType<Segreto>();
        qDBusRegisterMetaType<QMap<QDBusObjectPath, Segreto>>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
    });
}

QMap<QString, QString> attributi(const dao::ServerDescriptor& d) {
    return {{QStringLiteral("application"), QStringLiteral("newZelvo")},
            {QStringLiteral("server"), d.host},
            {QStringLiteral("port"), QString::number(d.port)},
            {QStringLiteral("database"), d.database},
            {QStringLiteral("user"), d.user}};
}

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
        const rlimit niente{0, 0};
        ::setrlimit(RLIMIT_CORE, &niente);
    });
}

// A session of the Secret Service in its plain form (the bus is the session's own).
struct Collegamento {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusObjectPath sessione;
    bool aperto = false;

    Collegamento() {
        if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kServizio)) return;
        registraTipi();
        QDBusMessage r = servizio().call(QStringLiteral("OpenSession"), QStringLiteral("plain"),
                                         QVariant::fromValue(QDBusVariant(QString())));
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().size() < 2) return;
        sessione = qvariant_cast<QDBusObjectPath>(r.arguments().at(1));
        aperto = true;
    }
    ~Collegamento() {
        if (aperto)
            QDBusInterface(kServizio, sessione.path(), QStringLiteral("org.freedesktop.Secret.Session"), bus).call(QStringLiteral("Close"));
    }
    QDBusInterface servizio() const {
        return QDBusInterface(kServizio, QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"), bus);
    }
};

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

QString chiedi(const dao::ServerDescriptor& d, bool ancora) {
    const QString richiesta =
        (ancora ? QStringLiteral("Il server ha rifiutato la password.\n") : QString()) + QStringLiteral("Password dell'utente ") + d.user +
        QStringLiteral(" per la base dati ") + d.database + QStringLiteral(" sul server ") + d.host + QStringLiteral(":");
    frmPasswordServer finestra(richiesta);
    finestra.show(ui::vbModal);
    return finestra.scelta;
}

}  // namespace

bool disponibile() { return Collegamento().aperto; }

QString leggi(const dao::ServerDescriptor& d) {
    Collegamento c;
    if (!c.aperto) return QString();
    QDBusMessage trovati = c.servizio().call(QStringLiteral("SearchItems"), QVariant::fromValue(attributi(d)));
    if (trovati.type() != QDBusMessage::ReplyMessage || trovati.arguments().isEmpty()) return QString();
    const QList<QDBusObjectPath> sbloccati = qdbus_cast<QList<QDBusObjectPath>>(trovati.arguments().at(0));
    if (sbloccati.isEmpty()) return QString();
    QDBusMessage presi = c.servizio().call(QStringLiteral("GetSecrets"), QVariant::fromValue(QList<QDBusObjectPath>{sbloccati.first()}),
                                           QVariant::fromValue(c.sessione));
    if (presi.type() != QDBusMessage::ReplyMessage || presi.arguments().isEmpty()) return QString();
    const auto segreti = qdbus_cast<QMap<QDBusObjectPath, Segreto>>(presi.arguments().at(0));
    return segreti.isEmpty() ? QString() : QString::fromUtf8(segreti.first().valore);
}

bool scrivi(const dao::ServerDescriptor& d, const QString& password, QString* perche) {
    auto rifiuta = [&](const QString& motivo) {
        if (perche) *perche = motivo;
        return false;
    };
    Collegamento c;
    if (!c.aperto) return rifiuta(QStringLiteral("nessun portachiavi disponibile sul desktop"));
    QDBusMessage alias = c.servizio().call(QStringLiteral("ReadAlias"), QStringLiteral("default"));
    const QString raccolta =
        alias.type() == QDBusMessage::ReplyMessage && !alias.arguments().isEmpty() ? qvariant_cast<QDBusObjectPath>(alias.arguments().at(0)).path()
                                                                                   : QString();
    if (raccolta.isEmpty() || raccolta == QLatin1String("/")) return rifiuta(QStringLiteral("il portachiavi non ha una raccolta predefinita"));
    QDBusMessage sblocco = c.servizio().call(QStringLiteral("Unlock"), QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(raccolta)}));
    if (sblocco.type() == QDBusMessage::ReplyMessage && sblocco.arguments().size() >= 2 &&
        qvariant_cast<QDBusObjectPath>(sblocco.arguments().at(1)).path() != QLatin1String("/"))
        return rifiuta(QStringLiteral("il portachiavi è bloccato: sbloccarlo e riprovare"));
    QVariantMap proprieta;
    // Each value goes as the variant of the map's entry (a{sv}): the label a
    // string, the attributes a{ss}.
    proprieta.insert(QStringLiteral("org.freedesktop.Secret.Item.Label"), QStringLiteral("newZelvo ") + chiave(d));
    proprieta.insert(QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(attributi(d)));
    Segreto s{c.sessione, QByteArray(), password.toUtf8(), QStringLiteral("text/plain; charset=utf8")};
    QDBusInterface collezione(kServizio, raccolta, QStringLiteral("org.freedesktop.Secret.Collection"), c.bus);
    QDBusMessage creato = collezione.call(QStringLiteral("CreateItem"), proprieta, QVariant::fromValue(s), true);
    s.valore.fill('\0');
    if (creato.type() != QDBusMessage::ReplyMessage) return rifiuta(creato.errorMessage());
    return true;
}

void ricorda(const dao::ServerDescriptor& d, const QString& password) {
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
            if (ancora) {
                memoria().remove(k);
            } else {
                if (memoria().contains(k)) return memoria().value(k);
                const QString delPortachiavi = leggi(d);
                if (!delPortachiavi.isEmpty()) {
                    senzaCoreDump();
                    return delPortachiavi;
                }
            }
            const QString scritta = chiedi(d, ancora);
            if (!scritta.isEmpty()) {
                senzaCoreDump();
                memoria().insert(k, scritta);
            }
            return scritta;
        });
    });
}

}  // namespace rete::portachiavi
