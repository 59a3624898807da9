/*
 * Shows the modal window in which a workstation's server settings are typed, tried out and put
 * into use, and from which the database is copied to the server or back to a local file.
 * descrittore() turns the boxes into a dao::ServerDescriptor or says what is missing, and
 * provaCollegamento() signs in with it and reports what it found. The buttons act on that report.
 * passaAlServer() then makes the switch, writing the descriptor file first and the profile's path
 * last, so a failure on the way leaves the workstation on its former database. Data layer errors
 * are caught inside the window and shown as text.
 */
#include "components/rete/frmConfigurazioneRete.h"

#include "components/rete/Portachiavi.h"
#include "components/rete/Sessione.h"
#include "platform/vb/Errore.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace rete {

namespace {

const QString kCrConfigurazione = QStringLiteral("\r");
const QString kTitolo = QStringLiteral("Configurazione Rete");
const QString kFiltroBaseDati = QStringLiteral("Base dati di Zelvo Zodu (*.mdb)|*.mdb|Tutti i file (*.*)|*.*");
constexpr int kLunghezzaPostazione = 50;  // PRATICHE.IDPostazione

// Connect text for a local database, with the password taken from the installation settings. It
// serves as the source of a move to the server, as the target of a local copy and in the trial
// opening of cmdLocale_Click, so a copy made here can be opened again there.
QString chiaveLocale() { return QStringLiteral(";pwd=") + win::installationSetting(QStringLiteral("Base dati"), QStringLiteral("Password")); }

QString doveSulServer(const dao::ServerDescriptor& d) {
    return QStringLiteral("server ") + d.host + QLatin1Char(':') + QString::number(d.port) + QStringLiteral(", base dati ") + d.database +
           QStringLiteral(" (schema ") + d.schema + QLatin1Char(')');
}

// Gives the messages of this window one title. The default icon is the warning one, and messages
// of success pass vbInformation.
void avviso(const QString& testo, int icona = ui::vbExclamation) { ui::msgBox(testo, icona, kTitolo); }

// Rows and tables of a copy, for its message.
QString sommaCopia(const std::vector<dao::CopiedTable>& copiate) {
    // Two tables of 120 and 30 rows give "2 tabelle, 150 righe".
    long righe = 0;
    for (const dao::CopiedTable& t : copiate) righe += t.rows;
    return QString::number(copiate.size()) + QStringLiteral(" tabelle, ") + QString::number(righe) + QStringLiteral(" righe");
}

// A label and a box on a row of a grid.
template <class W>
W* riga(QGridLayout* g, QWidget* padre, int r, const QString& etichetta, W* w, QWidget* dopo = nullptr) {
    auto* l = new ui::Label(padre, etichetta);
    // The buddy makes the letter after & in the label move the focus to the box beside it.
    l->setBuddy(w);
    g->addWidget(l, r, 0);
    // Without a widget after it the box spans columns 1 and 2; with one, such as a "..." button,
    // it keeps to column 1 and the button takes column 2. Right edges therefore line up in both
    // cases.
    g->addWidget(w, r, 1, 1, dopo ? 1 : 2);
    if (dopo) g->addWidget(dopo, r, 2);
    return w;
}

ui::TextBox* casella(QWidget* padre, const QString& nome) {
    auto* t = new ui::TextBox(padre);
    t->setName(nome);
    return t;
}

// A message line: three lines high whatever it says, a longer text scrolls
// inside it, so the fields around it never move.
ui::Label* areaMessaggio(QWidget* padre, QVBoxLayout* colonna, const QString& nome) {
    auto* area = new QScrollArea(padre);
    area->setObjectName(nome + QStringLiteral("Area"));
    area->setFrameShape(QFrame::NoFrame);
    // Lets the label take the width of the area, so its text wraps there. The horizontal scroll
    // bar is off, and a wider label would have its end cut from view.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    auto* l = new ui::Label(area);
    l->setName(nome);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(l);
    // Three lines of text plus the label's margins, the frame and two spare pixels: with a line
    // spacing of 16 and no margin or frame, 3 * 16 + 2 = 50. It is computed once from the font at
    // this moment, so a later change of font would not adjust it.
    area->setFixedHeight(3 * l->fontMetrics().lineSpacing() + 2 * l->margin() + 2 * area->frameWidth() + 2);
    colonna->addWidget(area);
    return l;
}

ui::CommandButton* pulsante(QWidget* padre, const QString& nome, const QString& testo) {
    auto* b = new ui::CommandButton(padre, testo);
    b->setName(nome);
    return b;
}

}  // namespace

// Builds the controls and wires their events; the values come later, from Form_Load through
// onLoad. The member pointers belong to their Qt parents and must not be deleted by hand.
frmConfigurazioneRete::frmConfigurazioneRete(Sessione& sessione)
    : ui::Form(QStringLiteral("frmConfigurazioneRete")), sessione_(sessione) {
    // The password typed here is the one the sign-in uses.
    portachiavi::installaSorgente();
    setCaption(kTitolo);
    auto* esterno = new QVBoxLayout(body());

    lblInUso = areaMessaggio(body(), esterno, QStringLiteral("lblInUso"));

    auto* fraServer = new ui::Frame(body(), QStringLiteral("Server"));
    fraServer->setName(QStringLiteral("fraServer"));
    auto* gs = new QGridLayout(fraServer);
    txtServer = riga(gs, fraServer, 0, QStringLiteral("&Indirizzo del server"), casella(fraServer, QStringLiteral("txtServer")));
    txtPorta = riga(gs, fraServer, 1, QStringLiteral("&Porta"), casella(fraServer, QStringLiteral("txtPorta")));
    // Five characters are enough for 65535 but also let 99999 through; descrittore() checks the
    // range.
    txtPorta->setMaxLength(5);
    txtBaseDati = riga(gs, fraServer, 2, QStringLiteral("&Base dati"), casella(fraServer, QStringLiteral("txtBaseDati")));
    txtSchema = riga(gs, fraServer, 3, QStringLiteral("Sc&hema"), casella(fraServer, QStringLiteral("txtSchema")));
    txtUtente = riga(gs, fraServer, 4, QStringLiteral("&Utente"), casella(fraServer, QStringLiteral("txtUtente")));
    esterno->addWidget(fraServer);

    auto* fraSicurezza = new ui::Frame(body(), QStringLiteral("Sicurezza del collegamento"));
    fraSicurezza->setName(QStringLiteral("fraSicurezza"));
    auto* gt = new QGridLayout(fraSicurezza);
    // A list with a single entry that tells the user how the server is verified. No code reads the
    // selection back: descrittore() writes the matching value itself, so a second entry here would
    // have no effect without a change there.
    cmbVerificaServer = new ui::ComboBox(fraSicurezza, ui::vbComboDropDownList);
    cmbVerificaServer->setName(QStringLiteral("cmbVerificaServer"));
    // The one way the server is trusted: its certificate signed by the
    // authority, and its name the address typed.
    cmbVerificaServer->addItem(QStringLiteral("Certificato e nome del server"));
    riga(gt, fraSicurezza, 0, QStringLiteral("&Verifica del server (TLS)"), cmbVerificaServer);
    txtAutorita = casella(fraSicurezza, QStringLiteral("txtAutorita"));
    cmdAutorita = pulsante(fraSicurezza, QStringLiteral("cmdAutorita"), QStringLiteral("..."));
    riga(gt, fraSicurezza, 1, QStringLiteral("&Autorità di certificazione"), txtAutorita, cmdAutorita);
    optCertificato = new ui::OptionButton(fraSicurezza, QStringLiteral("Accesso con certificato della postazione"));
    optCertificato->setName(QStringLiteral("optCertificato"));
    optPassword = new ui::OptionButton(fraSicurezza, QStringLiteral("Accesso con password"));
    optPassword->setName(QStringLiteral("optPassword"));
    gt->addWidget(optCertificato, 2, 0, 1, 3);
    txtCertificato = casella(fraSicurezza, QStringLiteral("txtCertificato"));
    cmdCertificato = pulsante(fraSicurezza, QStringLiteral("cmdCertificato"), QStringLiteral("..."));
    riga(gt, fraSicurezza, 3, QStringLiteral("     &Certificato"), txtCertificato, cmdCertificato);
    txtChiave = casella(fraSicurezza, QStringLiteral("txtChiave"));
    cmdChiave = pulsante(fraSicurezza, QStringLiteral("cmdChiave"), QStringLiteral("..."));
    riga(gt, fraSicurezza, 4, QStringLiteral("     C&hiave privata"), txtChiave, cmdChiave);
    gt->addWidget(optPassword, 5, 0, 1, 3);
    txtPassword = casella(fraSicurezza, QStringLiteral("txtPassword"));
    txtPassword->setPasswordChar(QStringLiteral("*"));
    riga(gt, fraSicurezza, 6, QStringLiteral("     Pass&word"), txtPassword);
    chkPortachiavi = new ui::CheckBox(fraSicurezza, QStringLiteral("Memorizza la password nel portachiavi del desktop"));
    chkPortachiavi->setName(QStringLiteral("chkPortachiavi"));
    gt->addWidget(chkPortachiavi, 7, 1, 1, 2);
    esterno->addWidget(fraSicurezza);

    auto* fraPostazione = new ui::Frame(body(), QStringLiteral("Postazione"));
    fraPostazione->setName(QStringLiteral("fraPostazione"));
    auto* gp = new QGridLayout(fraPostazione);
    txtPostazione = riga(gp, fraPostazione, 0, QStringLiteral("&Nome della postazione"), casella(fraPostazione, QStringLiteral("txtPostazione")));
    txtPostazione->setMaxLength(kLunghezzaPostazione);
    esterno->addWidget(fraPostazione);

    lblEsito = areaMessaggio(body(), esterno, QStringLiteral("lblEsito"));

    cmdVerifica = pulsante(body(), QStringLiteral("cmdVerifica"), QStringLiteral("V&erifica collegamento"));
    cmdCollega = pulsante(body(), QStringLiteral("cmdCollega"), QStringLiteral("Usa la base dati del ser&ver"));
    cmdSposta = pulsante(body(), QStringLiteral("cmdSposta"), QStringLiteral("&Sposta la base dati sul server"));
    cmdCopia = pulsante(body(), QStringLiteral("cmdCopia"), QStringLiteral("Crea una copia &locale..."));
    cmdLocale = pulsante(body(), QStringLiteral("cmdLocale"), QStringLiteral("&Torna al lavoro locale..."));
    cmdSalva = pulsante(body(), QStringLiteral("cmdSalva"), QStringLiteral("Sal&va"));
    cmdChiudi = pulsante(body(), QStringLiteral("cmdChiudi"), QStringLiteral("C&hiudi"));
    auto* mosse = new QGridLayout;
    mosse->addWidget(cmdVerifica, 0, 0);
    mosse->addWidget(cmdCollega, 0, 1);
    mosse->addWidget(cmdSposta, 0, 2);
    mosse->addWidget(cmdCopia, 1, 1);
    mosse->addWidget(cmdLocale, 1, 2);
    esterno->addLayout(mosse);
    auto* fine = new QHBoxLayout;
    fine->addStretch(1);
    fine->addWidget(cmdSalva);
    fine->addWidget(cmdChiudi);
    esterno->addLayout(fine);

    cmdAutorita->onClick = [this] { scegliFile(QStringLiteral("Autorità di certificazione del server"), QStringLiteral("Certificati (*.crt *.pem)|*.crt;*.pem|Tutti i file (*.*)|*.*"), *txtAutorita); };
    cmdCertificato->onClick = [this] { scegliFile(QStringLiteral("Certificato della postazione"), QStringLiteral("Certificati (*.crt *.pem)|*.crt;*.pem|Tutti i file (*.*)|*.*"), *txtCertificato); };
    cmdChiave->onClick = [this] { scegliFile(QStringLiteral("Chiave privata della postazione"), QStringLiteral("Chiavi (*.key *.pem)|*.key;*.pem|Tutti i file (*.*)|*.*"), *txtChiave); };
    optCertificato->onClick = [this] { optAccesso_Click(); };
    optPassword->onClick = [this] { optAccesso_Click(); };
    cmdVerifica->onClick = [this] { cmdVerifica_Click(); };
    cmdCollega->onClick = [this] { cmdCollega_Click(); };
    cmdSposta->onClick = [this] { cmdSposta_Click(); };
    cmdCopia->onClick = [this] { cmdCopia_Click(); };
    cmdLocale->onClick = [this] { cmdLocale_Click(); };
    cmdSalva->onClick = [this] { cmdSalva_Click(); };
    // Closes without saving what is in the boxes.
    cmdChiudi->onClick = [this] { unload(); };
    onLoad = [this] { Form_Load(); };
    moveTwips(leftTwips(), topTwips(), 9000, 10400);
}

// The window lives on the stack. This works because a modal show() returns once the window has
// been closed; a show that returned at once would destroy it straight away.
void frmConfigurazioneRete::apri(Sessione& sessione) {
    frmConfigurazioneRete finestra(sessione);
    finestra.show(ui::vbModal);
}

// Fills the boxes with defaults first and then, on a server database, overwrites them with the
// descriptor in use. The password box is not filled, as the descriptor does not carry a password.
void frmConfigurazioneRete::Form_Load() {
    txtPorta->setText(QStringLiteral("5432"));
    txtBaseDati->setText(QStringLiteral("zelvo"));
    // The office's schema is named after the office's role until typed otherwise.
    txtSchema->setText(QString());
    schemaProposto_.clear();
    // The schema follows the user name for as long as it still equals the last proposal. Typing
    // "ab" as the user proposes "a" and then "ab"; once the schema has been changed to "studio" it
    // no longer matches schemaProposto_, and later edits of the user leave it alone.
    txtUtente->onChange = [this] {
        if (txtSchema->text() != schemaProposto_) return;
        schemaProposto_ = txtUtente->text().trimmed();
        txtSchema->setText(schemaProposto_);
    };
    cmbVerificaServer->setListIndex(0);
    optCertificato->setValue(true);
    chkPortachiavi->setValue(ui::vbChecked);
    if (sessione_.suServer()) {
        try {
            const dao::ServerDescriptor d = dao::readServerDescriptor(sessione_.percorsoBaseDati());
            txtServer->setText(d.host);
            txtPorta->setText(QString::number(d.port));
            txtBaseDati->setText(d.database);
            txtUtente->setText(d.user);
            // Set after the user, so the descriptor's own schema replaces one proposed while the
            // user box was being filled.
            txtSchema->setText(d.schema);
            txtAutorita->setText(d.authority);
            if (d.authentication == QLatin1String("password"))
                optPassword->setValue(true);
            else
                optCertificato->setValue(true);
            txtCertificato->setText(d.certificate);
            txtChiave->setText(d.key);
        } catch (const vb::Errore&) {
            // An unreadable descriptor: the boxes keep their defaults.
        }
    }
    QString postazione =
        win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QString(), sessione_.fileIni());
    // The name in the profile wins; the session's name fills the box when the profile has none.
    if (postazione.isEmpty()) postazione = sessione_.postazione();
    txtPostazione->setText(postazione);
    // Brings the enabled state of the boxes into line with the option chosen above, whether it
    // came from the defaults or from the descriptor.
    optAccesso_Click();
    mostraInUso();
}

// Says which database is in use and enables the moves that make sense from there: moving to the
// server from a local database, copying and going back from a server one. cmdCollega is left
// alone, because one may join a server from either state.
void frmConfigurazioneRete::mostraInUso() {
    const bool server = sessione_.suServer();
    QString testo;
    if (server) {
        try {
            testo = QStringLiteral("Questa postazione lavora sulla base dati in rete: ") +
                    doveSulServer(dao::readServerDescriptor(sessione_.percorsoBaseDati())) + QLatin1Char('.');
        } catch (const vb::Errore& e) {
            // A descriptor that cannot be read still counts as working on the server, so the
            // button for going back to local work stays enabled and offers a way out.
            testo = QStringLiteral("Il descrittore della base dati in rete non è leggibile: ") + e.description();
        }
    } else {
        testo = QStringLiteral("Questa postazione lavora sulla base dati locale ") + sessione_.percorsoBaseDati() + QLatin1Char('.');
    }
    lblInUso->setCaption(testo);
    cmdSposta->setEnabled(!server);
    cmdCopia->setEnabled(server);
    cmdLocale->setEnabled(server);
}

// The boxes of the other kind of access are disabled but not emptied, so what was typed is there
// again when the user switches back. descrittore() uses the certificate boxes only when
// certificate access is chosen.
void frmConfigurazioneRete::optAccesso_Click() {
    const bool certificato = optCertificato->value();
    txtCertificato->setEnabled(certificato);
    cmdCertificato->setEnabled(certificato);
    txtChiave->setEnabled(certificato);
    cmdChiave->setEnabled(certificato);
    txtPassword->setEnabled(!certificato);
    chkPortachiavi->setEnabled(!certificato);
}

// Puts the chosen file into the box. When the dialog is cancelled or gives an empty name the box
// keeps its text, and a cancelled dialog returns an empty string.
QString frmConfigurazioneRete::scegliFile(const QString& titolo, const QString& filtro, ui::TextBox& dove) {
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::Open;
    r.title = titolo;
    r.fileName = dove.text();
    r.filter = filtro;
    r.fileMustExist = true;
    const std::optional<QString> scelto = ui::dialogService().chooseFile(r);
    if (scelto && !scelto->isEmpty()) dove.setText(*scelto);
    return scelto.value_or(QString());
}

// Returns a complete descriptor or nothing. The checks stop at the first problem and put its
// sentence in *manca, so the user is told one thing at a time. The password is not part of the
// result; it travels separately through portachiavi.
std::optional<dao::ServerDescriptor> frmConfigurazioneRete::descrittore(QString* manca) const {
    auto rifiuta = [&](const QString& testo) -> std::optional<dao::ServerDescriptor> {
        if (manca) *manca = testo;
        return std::nullopt;
    };
    // Trims the typed path and resolves it, so the check that the file exists and the descriptor
    // that is saved refer to the same path.
    auto file = [](const ui::TextBox& t) { return win::resolvePath(t.text().trimmed()); };
    dao::ServerDescriptor d;
    d.host = txtServer->text().trimmed();
    if (d.host.isEmpty()) return rifiuta(QStringLiteral("Indicare l'indirizzo del server."));
    // PostgreSQL's client library gives these forms another meaning: a leading / is a socket
    // folder, a leading @ an abstract socket, and a comma separates several hosts. "srv1,srv2" is
    // therefore refused, as the window describes one server reached over the network.
    if (d.host.startsWith(QLatin1Char('/')) || d.host.startsWith(QLatin1Char('@')) || d.host.contains(QLatin1Char(',')))
        return rifiuta(QStringLiteral("L'indirizzo del server è il nome o l'indirizzo di rete di un solo server (non una cartella del "
                                      "computer né un elenco)."));
    bool numero = false;
    d.port = txtPorta->text().trimmed().toInt(&numero);
    // toInt leaves numero false for an empty text or for one such as "54a", so both get the same
    // message as 0 or 70000.
    if (!numero || d.port < 1 || d.port > 65535) return rifiuta(QStringLiteral("La porta del server è un numero da 1 a 65535."));
    d.database = txtBaseDati->text().trimmed();
    if (d.database.isEmpty()) return rifiuta(QStringLiteral("Indicare il nome della base dati sul server."));
    d.user = txtUtente->text().trimmed();
    if (d.user.isEmpty()) return rifiuta(QStringLiteral("Indicare l'utente con cui la postazione accede al server."));
    d.schema = txtSchema->text().trimmed();
    if (d.schema.isEmpty())
        return rifiuta(QStringLiteral("Indicare lo schema dell'archivio dell'ufficio nella base dati del server (di solito il nome "
                                      "del ruolo con cui accedono le postazioni, per esempio zelvo)."));
    if (const QString perche = dao::archiveSchemaRefusal(d.schema); !perche.isEmpty())
        return rifiuta(QStringLiteral("L'archivio non può stare nello schema indicato: ") + perche +
                       QStringLiteral(". Indicare lo schema dell'archivio dell'ufficio (di solito il nome del ruolo con cui "
                                      "accedono le postazioni, per esempio zelvo)."));
    // PostgreSQL cuts identifiers at 63 bytes, so the length is counted in UTF-8 and not in
    // characters. Thirty-two letters "è" are 64 bytes and are refused, while sixty-three plain
    // letters pass. A name cut by the server would no longer match the one in the descriptor.
    if (d.schema.toUtf8().size() > 63)
        return rifiuta(QStringLiteral("Il nome dello schema è troppo lungo: il server ne tiene al più 63 byte."));
    // In PostgreSQL's terms the certificate must be signed by the given authority and must also
    // carry the host name. That is why the authority file is required below for both kinds of
    // access.
    d.tls = QStringLiteral("verify-full");
    d.authority = file(*txtAutorita);
    // Tests what was typed and not the resolved path, so an empty box gets its own message instead
    // of the one about a file that does not exist.
    if (txtAutorita->text().trimmed().isEmpty())
        return rifiuta(QStringLiteral("Indicare il file dell'autorità di certificazione che ha firmato il certificato del server."));
    if (!QFileInfo(d.authority).isFile()) return rifiuta(QStringLiteral("Il file ") + d.authority + QStringLiteral(" non esiste."));
    // Password access ends here: certificate and key stay empty in the descriptor, even if their
    // disabled boxes still hold text.
    if (optPassword->value()) {
        d.authentication = QStringLiteral("password");
        return d;
    }
    d.authentication = QStringLiteral("certificate");
    d.certificate = file(*txtCertificato);
    d.key = file(*txtChiave);
    if (txtCertificato->text().trimmed().isEmpty() || txtChiave->text().trimmed().isEmpty())
        return rifiuta(QStringLiteral("Indicare il certificato della postazione e la sua chiave privata."));
    // The certificate is looked at before the key, and the first one not found is named.
    for (const QString& f : {d.certificate, d.key})
        if (!QFileInfo(f).isFile()) return rifiuta(QStringLiteral("Il file ") + f + QStringLiteral(" non esiste."));
    return d;
}

// Shows the reason itself, so a button's handler can simply return when it gets nothing.
std::optional<dao::ServerDescriptor> frmConfigurazioneRete::descrittoreControllato() {
    QString manca;
    std::optional<dao::ServerDescriptor> d = descrittore(&manca);
    if (!d) avviso(manca);
    return d;
}

// For user zelvo on host srv, port 5432, database archivio and schema zelvo the result is
// "db/server-zelvo@srv-5432-archivio-zelvo.zdb". The path is relative: the profile stores it as it
// is, while code that touches the file or compares paths passes it through win::resolvePath first.
QString frmConfigurazioneRete::percorsoDescrittore(const dao::ServerDescriptor& d) const {
    // One file per server, database, schema and user: another of them is
    // another path, and the program reconnects when the path changes.
    QString nome = QStringLiteral("server-") + d.user + QLatin1Char('@') + d.host + QLatin1Char('-') + QString::number(d.port) +
                   QLatin1Char('-') + d.database + QLatin1Char('-') + d.schema;
    // Replaces each character outside this set with an underscore, so typed names cannot bring a
    // path separator or a colon into the file name: "ufficio nord" becomes "ufficio_nord" and host
    // "::1" becomes "__1".
    static const QRegularExpression altri(QStringLiteral("[^A-Za-z0-9._@-]"));
    nome.replace(altri, QStringLiteral("_"));
    // Written as the system spells a path ("db\\..." of an older profile reads the same).
    return QStringLiteral("db/") + nome + QStringLiteral(".zdb");
}

void frmConfigurazioneRete::progresso(const QString& testo) {
    lblEsito->setCaption(testo);
    // The work around these calls blocks the event loop, so pending events are handled here to get
    // the new text painted. User input is kept out; otherwise a click on another button could
    // start a second operation in the middle of the first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Signs in with the given settings and returns the number of filings, -1 when the server answers
// but has no archive there, or nothing on failure. A failure has already been shown to the user by
// then, so callers just return. Note that 0 is a success: an archive that has no filings yet.
std::optional<long> frmConfigurazioneRete::provaCollegamento(const dao::ServerDescriptor& d) {
    // The typed password is handed over before the connection is opened, so the sign-in can use
    // it. With an empty box nothing is handed over, and a password known from before stays as it
    // is.
    if (d.authentication == QLatin1String("password") && !txtPassword->text().isEmpty()) portachiavi::ricorda(d, txtPassword->text());
    // The trial works from a descriptor in a temporary folder, which is removed when this object
    // goes out of scope. Settings that have only been tried leave the descriptor files of the
    // program untouched.
    QTemporaryDir cartella;
    const QString prova = cartella.filePath(QStringLiteral("prova.zdb"));
    progresso(QStringLiteral("Collegamento con il server ") + d.host + QStringLiteral(" in corso..."));
    ui::setScreenMousePointer(ui::vbHourglass);
    std::optional<long> esito;
    QString errore, accessi, registro;
    long numero = 0;
    // A workspace of its own keeps the trial connection apart from the one the program is working
    // with.
    dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("verifica_rete"));
    try {
        dao::writeServerDescriptor(prova, d);
        dao::DatabasePtr db = ws->openDatabase(prova, false, true, QString());
        // The two warnings are read before the filings are counted. If the count then fails they
        // are already stored and are still shown further down.
        accessi = avvisoAccessi(*db);
        registro = avvisoRegistro(*db);
        auto rs = db->openRecordset(QStringLiteral("SELECT COUNT(*) FROM PRATICHE"), dao::dbOpenSnapshot);
        esito = rs->fields(0).value().toLong();
        rs->close();
        db->close();
    } catch (const vb::Errore& e) {
        numero = e.number();
        // The probe's file is no file of the user's: the settings are named
        // by where they will be kept.
        errore = QString(e.description()).replace(prova, win::resolvePath(percorsoDescrittore(d)));
    }
    // Runs after success and after failure alike. An error while closing is dropped, because it
    // would otherwise hide the result or the reason already collected.
    try {
        ws->close();
    } catch (const vb::Errore&) {
    }
    ui::setScreenMousePointer(ui::vbDefault);
    // Signed in: told before anything else when other roles may connect.
    if (!accessi.isEmpty()) avviso(QStringLiteral("Attenzione: ") + accessi);
    if (!registro.isEmpty()) avviso(QStringLiteral("Attenzione: ") + registro);
    if (esito) {
        progresso(QStringLiteral("Collegamento riuscito: nell'archivio sul server ci sono ") + QString::number(*esito) +
                  QStringLiteral(" pratiche."));
        return esito;
    }
    switch (numero) {
    // Sets the status line but opens no box, because this outcome is not a failure for every
    // caller: cmdSposta_Click needs exactly this -1, and the other two explain it in their own
    // words.
    case 3024:
        progresso(QStringLiteral("Il server risponde, ma nella base dati ") + d.database + QStringLiteral(" (schema ") + d.schema +
                  QStringLiteral(") non c'è un archivio di Zelvo Zodu."));
        return -1;
    // The password kept for these settings is dropped, so a refused one is not offered again at
    // the next attempt.
    case 3031:
        // The data layer says which: a refused sign-in, or no password.
        portachiavi::dimentica(d);
        break;
    case 3151:
        // A server that cannot be reached, or one whose certificate is refused.
        break;
    // The text is replaced by advice the user can follow. Returning nothing instead of -1 also
    // keeps cmdSposta_Click from copying into a schema that already holds something else.
    case 3078:
        errore = QStringLiteral("Nella base dati ") + d.database + QStringLiteral(" (schema ") + d.schema +
                 QStringLiteral(") c'è un archivio che non è di Zelvo Zodu, o una copia rimasta a metà: indicare un altro schema, "
                                "oppure farlo svuotare dall'amministratore del server.");
        break;
    default:
        errore = QStringLiteral("Collegamento con il server non riuscito: ") + errore;
    }
    progresso(errore);
    avviso(errore);
    return std::nullopt;
}

// Tries the settings and reports; neither the profile nor the descriptor in use is written.
void frmConfigurazioneRete::cmdVerifica_Click() {
    const std::optional<dao::ServerDescriptor> d = descrittoreControllato();
    if (!d) return;
    const std::optional<long> n = provaCollegamento(*d);
    if (!n) return;
    if (*n < 0)
        avviso(QStringLiteral("Il collegamento con il server riesce, ma nella base dati ") + d->database + QStringLiteral(" (schema ") +
                   d->schema + QStringLiteral(") non c'è ancora un archivio di Zelvo Zodu.") + kCrConfigurazione +
                   QStringLiteral("La prima postazione ve lo porta con «Sposta la base dati sul server»."),
               ui::vbInformation);
    else
        avviso(QStringLiteral("Collegamento con il server riuscito: nell'archivio in rete ci sono ") + QString::number(*n) +
                   QStringLiteral(" pratiche."),
               ui::vbInformation);
}

// The profile is written before the session gets the name, so the session does not run under a
// name that could not be saved. On false the user has already seen why.
bool frmConfigurazioneRete::scriviPostazione() {
    const QString nome = txtPostazione->text().trimmed();
    if (nome.isEmpty()) {
        avviso(QStringLiteral("Indicare il nome della postazione."));
        return false;
    }
    if (!win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), nome, sessione_.fileIni())) {
        avviso(QStringLiteral("Non è stato possibile scrivere il file di configurazione ") + sessione_.fileIni() + QLatin1Char('.'));
        return false;
    }
    sessione_.impostaPostazione(nome);
    return true;
}

// Writing this entry is what moves the workstation to another database, so callers do it last. An
// empty text stands for the standard local path, as cmdLocale_Click uses it.
bool frmConfigurazioneRete::scriviPercorso(const QString& percorso) {
    if (!win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), percorso, sessione_.fileIni())) {
        avviso(QStringLiteral("Non è stato possibile scrivere il file di configurazione ") + sessione_.fileIni() + QLatin1Char('.'));
        return false;
    }
    return true;
}

// The order is name, descriptor file, password, path. If the name, the file or the path cannot be
// written it returns false with PATH_DB_ZELVO as it was, so the profile is not pointed at a
// descriptor that failed to be written.
bool frmConfigurazioneRete::passaAlServer(const dao::ServerDescriptor& d) {
    if (!scriviPostazione()) return false;
    const QString percorso = percorsoDescrittore(d);
    try {
        dao::writeServerDescriptor(win::resolvePath(percorso), d);
    } catch (const vb::Errore& e) {
        avviso(QStringLiteral("Non è stato possibile scrivere le impostazioni del server in ") + win::resolvePath(percorso) +
               QStringLiteral(": ") + e.description());
        return false;
    }
    if (d.authentication == QLatin1String("password") && !txtPassword->text().isEmpty()) {
        // Remembered for this run first and then, if the box is ticked, stored in the keyring. A
        // keyring that refuses is reported but does not stop the switch, since the password in
        // memory is enough until the program ends.
        portachiavi::ricorda(d, txtPassword->text());
        QString perche;
        if (chkPortachiavi->value() == ui::vbChecked && !portachiavi::scrivi(d, txtPassword->text(), &perche))
            avviso(QStringLiteral("La password non è stata memorizzata nel portachiavi (") + perche +
                   QStringLiteral("): resta in memoria fino alla chiusura del programma e sarà chiesta al prossimo avvio."));
    }
    return scriviPercorso(percorso);
}

void frmConfigurazioneRete::cmdCollega_Click() {
    const std::optional<dao::ServerDescriptor> d = descrittoreControllato();
    if (!d) return;
    const std::optional<long> n = provaCollegamento(*d);
    if (!n) return;
    // Joining needs an archive to work on, so -1 stops here with nothing written.
    if (*n < 0) {
        avviso(QStringLiteral("Nella base dati ") + d->database + QStringLiteral(" (schema ") + d->schema +
               QStringLiteral(") non c'è un archivio di Zelvo Zodu.") + kCrConfigurazione +
               QStringLiteral("Per portarvi la base dati di questa postazione usare «Sposta la base dati sul server»."));
        return;
    }
    // Worked out before passaAlServer() writes the path, while the session still speaks of the
    // database used so far. The same path means no reconnection is triggered, and the message says
    // that the settings count from the next connection.
    const bool stesso = win::resolvePath(percorsoDescrittore(*d)) == sessione_.percorsoBaseDati();
    if (!passaAlServer(*d)) return;
    if (stesso)
        avviso(QStringLiteral("Questa postazione lavora già su questa base dati in rete: le impostazioni salvate valgono dal prossimo "
                              "collegamento."),
               ui::vbInformation);
    else
        avviso(QStringLiteral("Questa postazione lavorerà sulla base dati in rete: ") + doveSulServer(*d) + QStringLiteral(", con ") +
                   QString::number(*n) + QStringLiteral(" pratiche."),
               ui::vbInformation);
    unload();
}

void frmConfigurazioneRete::cmdSposta_Click() {
    if (sessione_.suServer()) {
        avviso(QStringLiteral("La base dati in uso è già in rete."));
        return;
    }
    const std::optional<dao::ServerDescriptor> d = descrittoreControllato();
    if (!d) return;
    // Done before the question and the copy, so a missing name stops the user now and not after a
    // long transfer. The name stays saved even if the answer is then no.
    if (!scriviPostazione()) return;
    // The source of the copy; it is also named in the question, so the user sees which file is
    // about to be copied.
    const QString locale = sessione_.percorsoBaseDati();
    if (ui::msgBox(QStringLiteral("La base dati locale") + kCrConfigurazione + locale + kCrConfigurazione + QStringLiteral("sarà copiata sul ") + doveSulServer(*d) +
                       QStringLiteral(".") + kCrConfigurazione +
                       QStringLiteral("Questa postazione lavorerà poi sulla copia in rete, dove potranno collegarsi anche le altre "
                                      "postazioni; la base dati locale resta com'è.") +
                       kCrConfigurazione + QStringLiteral("Procedere?"),
                   ui::vbYesNo | ui::vbQuestion, kTitolo) != ui::vbYes)
        return;
    const std::optional<long> n = provaCollegamento(*d);
    if (!n) return;
    // Any count, 0 included, means that an archive is already there, and the copy is not started
    // on top of it. Only -1 goes on.
    if (*n >= 0) {
        avviso(QStringLiteral("Nella base dati ") + d->database + QStringLiteral(" (schema ") + d->schema +
               QStringLiteral(") c'è già un archivio di Zelvo Zodu con ") + QString::number(*n) + QStringLiteral(" pratiche.") + kCrConfigurazione +
               QStringLiteral("Per lavorarci usare «Usa la base dati del server»."));
        return;
    }
    const QString descrittore = win::resolvePath(percorsoDescrittore(*d));
    std::vector<dao::CopiedTable> copiate;
    QString errore;
    ui::setScreenMousePointer(ui::vbHourglass);
    try {
        // copyDatabase takes its target as a path, so the descriptor must exist in its final place
        // before the copy begins. If the copy fails the file stays behind, but the profile does
        // not refer to it.
        dao::writeServerDescriptor(descrittore, *d);
        // The local side is opened with the installation's password, while the server side gets no
        // connect text because its settings are in the descriptor. The callback shows each table's
        // name and lets the window repaint.
        copiate = dao::copyDatabase(locale, chiaveLocale(), descrittore, QString(),
                                    [this](const QString& tabella) { progresso(QStringLiteral("Copia della tabella ") + tabella + QStringLiteral("...")); });
    } catch (const vb::Errore& e) {
        // In words: what was refused (which table and row), not its number.
        errore = e.description();
    }
    ui::setScreenMousePointer(ui::vbDefault);
    if (!errore.isEmpty()) {
        progresso(QString());
        avviso(QStringLiteral("La base dati non è stata copiata sul server; questa postazione resta sulla base dati locale.") + kCrConfigurazione + errore);
        return;
    }
    progresso(QStringLiteral("Base dati copiata sul server: ") + sommaCopia(copiate) + QLatin1Char('.'));
    // Reached only after a copy without errors. If the switch fails here the copy stays on the
    // server and the workstation goes on with its local database, from which "Usa la base dati del
    // server" can still join it.
    if (!passaAlServer(*d)) return;
    avviso(QStringLiteral("La base dati è stata copiata sul server e controllata tabella per tabella (") + sommaCopia(copiate) +
               QStringLiteral(").") + kCrConfigurazione + QStringLiteral("Questa postazione lavora ora sulla base dati in rete; le altre vi si collegano con «Usa la base dati del server»."),
           ui::vbInformation);
    unload();
}

// Makes a local file from the server's database and changes nothing in the profile. The window
// stays open, so the copy can be chosen next with cmdLocale.
void frmConfigurazioneRete::cmdCopia_Click() {
    if (!sessione_.suServer()) {
        avviso(QStringLiteral("La base dati in uso è locale: non c'è una base dati in rete da copiare."));
        return;
    }
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::Save;
    r.title = QStringLiteral("Copia locale della base dati in rete");
    // The proposed name ends with the date and time to the minute, so copies made at different
    // times get different names. A second one within the same minute meets the check for an
    // existing file below.
    r.fileName = win::resolvePath(sessione_.cartellaProgramma() + QStringLiteral("\\db\\zelvo-copia-") +
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".mdb"));
    r.filter = kFiltroBaseDati;
    const std::optional<QString> scelto = ui::dialogService().chooseFile(r);
    if (!scelto || scelto->isEmpty()) return;
    const QString copia = win::resolvePath(*scelto);
    // An existing file is refused here whatever the save dialog asked, so a copy cannot replace a
    // database that is already there.
    if (QFileInfo::exists(copia)) {
        avviso(QStringLiteral("Il file ") + copia + QStringLiteral(" esiste già: scegliere un altro nome."));
        return;
    }
    std::vector<dao::CopiedTable> copiate;
    QString errore;
    ui::setScreenMousePointer(ui::vbHourglass);
    try {
        copiate = dao::copyDatabase(sessione_.percorsoBaseDati(), QString(), copia, chiaveLocale(),
                                    [this](const QString& tabella) { progresso(QStringLiteral("Copia della tabella ") + tabella + QStringLiteral("...")); });
    } catch (const vb::Errore& e) {
        // In words: what was refused (which table and row), not its number.
        errore = e.description();
    }
    ui::setScreenMousePointer(ui::vbDefault);
    if (!errore.isEmpty()) {
        progresso(QString());
        avviso(QStringLiteral("La copia locale non è stata creata.") + kCrConfigurazione + errore);
        return;
    }
    // Set once the copy has succeeded, so cmdLocale_Click does not propose a file that was left
    // incomplete.
    ultimaCopia_ = copia;
    progresso(QStringLiteral("Copia locale creata in ") + copia + QLatin1Char('.'));
    avviso(QStringLiteral("Copia locale della base dati in rete creata e controllata (") + sommaCopia(copiate) + QStringLiteral("):") + kCrConfigurazione +
               copia,
           ui::vbInformation);
}

void frmConfigurazioneRete::cmdLocale_Click() {
    if (!sessione_.suServer()) {
        avviso(QStringLiteral("Questa postazione lavora già su una base dati locale."));
        return;
    }
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::Open;
    r.title = QStringLiteral("Base dati locale su cui lavorare");
    // Proposes the copy just made from this window, if there is one, and otherwise the standard
    // local database.
    r.fileName = ultimaCopia_.isEmpty() ? sessione_.percorsoStandard() : ultimaCopia_;
    r.filter = kFiltroBaseDati;
    r.fileMustExist = true;
    const std::optional<QString> scelto = ui::dialogService().chooseFile(r);
    if (!scelto || scelto->isEmpty()) return;
    const QString locale = win::resolvePath(*scelto);
    // The "all files" filter lets a descriptor be picked too. Opening it would reach a server and
    // could pass the trial below, although the user asked to work locally.
    if (dao::isServerDescriptor(locale)) {
        avviso(QStringLiteral("Il file ") + locale + QStringLiteral(" descrive una base dati in rete, non una base dati locale."));
        return;
    }
    // Only a database of the program is worth switching to.
    QString errore;
    dao::WorkspacePtr ws = dao::dbEngine().createWorkspace(QStringLiteral("verifica_locale"));
    try {
        dao::DatabasePtr db = ws->openDatabase(locale, false, true, chiaveLocale());
        // The number is not used: the query is there to fail when the file has no PRATICHE table,
        // which an opening alone would not show.
        db->openRecordset(QStringLiteral("SELECT COUNT(*) FROM PRATICHE"), dao::dbOpenSnapshot)->close();
        db->close();
    } catch (const vb::Errore& e) {
        errore = vb::testoErrore(e);
    }
    // Closed in a separate step whose own error is dropped, so the reason found by the trial stays
    // the one reported.
    try {
        ws->close();
    } catch (const vb::Errore&) {
    }
    if (!errore.isEmpty()) {
        avviso(QStringLiteral("Il file ") + locale + QStringLiteral(" non è una base dati di Zelvo Zodu utilizzabile.") + kCrConfigurazione + errore);
        return;
    }
    if (ui::msgBox(QStringLiteral("Questa postazione tornerà a lavorare sulla base dati locale") + kCrConfigurazione + locale + QLatin1Char('.') + kCrConfigurazione +
                       QStringLiteral("Le pratiche della base dati in rete non saranno visibili da qui finché non ci si collegherà di nuovo.") +
                       kCrConfigurazione + QStringLiteral("Procedere?"),
                   ui::vbYesNo | ui::vbQuestion, kTitolo) != ui::vbYes)
        return;
    if (!scriviPostazione()) return;
    // The standard path is saved as an empty text and any other path in full. Comparing with
    // percorsoStandard() this way keeps the profile on the default instead of tying it to one
    // spelled-out path.
    if (!scriviPercorso(locale == sessione_.percorsoStandard() ? QString() : locale)) return;
    unload();
}

// Saves the workstation's name alone: what is typed in the server and security boxes is not
// written. The running session is renamed at once, and the window stays open.
void frmConfigurazioneRete::cmdSalva_Click() {
    if (!scriviPostazione()) return;
    sessione_.nominaSessione();
    progresso(QStringLiteral("Nome della postazione salvato."));
}

}  // namespace rete
