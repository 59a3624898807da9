/*
 * Opens, closes and changes the main database, and prepares the environment at the start.
 * PreparaAmbiente fixes the order: profile, configuration, network component, recovery of an
 * interrupted compaction, opening, version check and, in a windowed start, compaction if the last
 * run did not close cleanly. ApriBaseDati and ChiudiBaseDati work on globali().dbZelvo and
 * percorsoDB, which the other functions set or read. The CLEAN entry of the base profile links one
 * run to the next: an orderly close writes it and the next start consumes it.
 */
#include "desktop/shell/ConnessioneBaseDati.h"

#include "core/common/Globali.h"
#include "core/data/TabelleRiferimento.h"
#include "core/data/Tesko.h"
#include "core/data/commonDB.h"
#include "desktop/shell/AggiornamentoBaseDati.h"
#include "desktop/shell/Archivi.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ComputerID.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/Edizione.h"
#include "core/common/commonFile.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/shell/frm_400_CollegamentoDatabase.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QApplication>

namespace ConnessioneBaseDati {

namespace {

const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");

// What the next open reads with its own (LeggiAncheAllApertura).
std::vector<std::pair<QString, dao::Params>>& lettureAllApertura() {
    // Kept inside the function so that it is built at first use, whatever the order in which other
    // static objects are initialised.
    static std::vector<std::pair<QString, dao::Params>> letture;
    return letture;
}

// Appends t to the message: t alone when the message is empty, else after a line break.
void aggiungi(QString& m, const QString& t) { m = m.isEmpty() ? t : m + CRLF + t; }

// Shows a line in the start window, in the windowed start only.
void mostra(int modo, const QString& testo) {
    if (modo == kInterattivo) collegamentoDatabase().MostraMessaggio(testo);
}

// Without windows the application object is a plain QCoreApplication and the cast gives null; the
// progress functions then do nothing.
bool conFinestre() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Pairs with chiudiAvanzamento, which must follow on every path; otherwise the hourglass and the
// window stay on screen.
void apriAvanzamento(const QString& testo) {
    if (!conFinestre()) return;
    ui::setScreenMousePointer(ui::vbHourglass);
    collegamentoDatabase().OpenForm(testo, false);
}

void chiudiAvanzamento() {
    if (!conFinestre()) return;
    collegamentoDatabase().unload();
    ui::setScreenMousePointer(ui::vbDefault);
}

// The edition of a database: the Zelvoplus flag of the last row of
// Tab_Software; nothing when the table is missing or empty.
std::optional<vb::Variant> marcaEdizione(dao::Database& db) {
    QString nome = QStringLiteral("Tab_Software");
    if (!commonDB::EsisteTabella(db.shared_from_this(), nome)) return std::nullopt;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM [Tab_Software];"), dao::dbOpenSnapshot);
    if (rs->eof()) return std::nullopt;
    rs->moveLast();
    // A Null flag is returned as a value, not as nothing: the edition check in ApriBaseDati still
    // runs for it.
    return rs->value(QStringLiteral("Zelvoplus"));
}

}  // namespace

QString percorsoStandard() { return globali().percorsoProgramma + QStringLiteral("\\db\\zelvo.mdb"); }

// Contains the password only; the path of the database goes to openDatabase as a separate
// argument.
QString connessione() {
    return QStringLiteral(";pwd=") + win::installationSetting(QStringLiteral("Base dati"), QStringLiteral("Password"));
}

// A name for messages, not for opening. A descriptor with database "zelvo", host "srv" and port
// 5432 gives "zelvo sul server srv:5432"; an ordinary file gives its resolved path.
QString nomeBaseDati() {
    const Globali& g = globali();
    const QString file = win::resolvePath(g.percorsoDB.isEmpty() ? percorsoStandard() : g.percorsoDB);
    try {
        if (dao::isServerDescriptor(file)) {
            const dao::ServerDescriptor d = dao::readServerDescriptor(file);
            return d.database + QStringLiteral(" sul server ") + d.host + QLatin1Char(':') + QString::number(d.port);
        }
    } catch (const vb::Errore&) {
        // An unreadable descriptor is named by its file.
    }
    return file;
}

// The CLEAN mark is kept in the base profile even when a named profile is active, so it does not
// depend on which one was chosen.
QString profiloBase() { return globali().percorsoProgramma + QStringLiteral("\\lib\\zelvonew.ini"); }

// Replaces the reads queued before, so of two calls only the last counts. The next opening that
// gets as far as reading uses them up.
void LeggiAncheAllApertura(std::vector<std::pair<QString, dao::Params>> letture) { lettureAllApertura() = std::move(letture); }

// Returns true only when the database is open and belongs to this edition; after any failure no
// handle is left from this attempt. mostraChiusura goes to ChiudiBaseDati if a database already
// opened has to be given up.
bool ApriBaseDati(bool mostraChiusura) {
    Globali& g = globali();
    // Only an explicit path is tested, and a missing file returns false without a message. With an
    // empty path the standard file is tried, and its absence shows up as an opening error.
    if (!g.percorsoDB.isEmpty() && !win::fileExists(g.percorsoDB)) return false;
    g.percorsoDBAperto = g.percorsoDB.isEmpty() ? percorsoStandard() : g.percorsoDB;
    dati::dichiaraTabelleRiferimento();
    try {
        g.dbZelvo = dao::openDatabase(win::resolvePath(g.percorsoDBAperto), false, false, connessione());
    } catch (const vb::Errore& e) {
        // Drops any earlier handle, so that nobody goes on working with a database that is no
        // longer the one asked for.
        g.dbZelvo.reset();
        ui::msgBox(QStringLiteral("Errore n. ") + QString::number(e.number()) + CR + e.description(), ui::vbCritical,
                   QStringLiteral("Fallita l'apertura degli archivi!"));
        return false;
    }
    std::optional<vb::Variant> zelvoplus;
    try {
        // What the start reads of the database (here, the version check and
        // the data-file version), in one round trip on a server.
        std::vector<std::pair<QString, dao::Params>> letture{
            {QStringLiteral("SELECT ID FROM [versioneSPECIFICHE];"), {}},
            {QStringLiteral("SELECT * FROM [Tab_Software];"), {}},
            {QStringLiteral("SELECT * FROM VersioneSPECIFICHE"), {}},
            {QStringLiteral("SELECT * FROM versione ORDER BY id DESC"), {}},
            {QStringLiteral("SELECT versioneU3T FROM versioneSPECIFICHE ORDER BY ID DESC"), {}}};
        // The exchange empties the queue while taking it, so the extra reads serve this opening
        // alone.
        for (auto& l : std::exchange(lettureAllApertura(), {})) letture.push_back(std::move(l));
        // The first two texts are the same as those opened just below and in marcaEdizione. Keep
        // them identical when changing either, so that the combined read still corresponds to what
        // is used.
        g.dbZelvo->readTogether(letture);
        auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT ID FROM [versioneSPECIFICHE];"), dao::dbOpenSnapshot);
        // The last row supplies the specification version; an empty table leaves the previous
        // value.
        if (!rs->eof()) {
            rs->moveLast();
            g.idVersioneSpecifiche = rs->value(QStringLiteral("ID")).toLong();
        }
        g.nomeApplicazione = Edizione::nomeApplicazioneDaEseguibile();
        zelvoplus = marcaEdizione(*g.dbZelvo);
    } catch (const vb::Errore&) {
        // The database is already open at this point, so it has to be closed and not merely
        // forgotten.
        ChiudiBaseDati(mostraChiusura);
        return false;
    }
    if (zelvoplus) {
        // Only a flag that is present and false marks a databasePirel; true and Null both count as
        // the other edition. A database without a Tab_Software row never gets here and is accepted
        // by any executable.
        const bool databasePirel = !zelvoplus->isNull() && !zelvoplus->toBool();
        QString rifiuto;
        if (databasePirel && !Edizione::eseguibilePirel())
            rifiuto = QStringLiteral("Si sta cercando di aprire un database Pirel Zodu con Zelvo Zodu. Operazione vietata!");
        else if (!databasePirel && Edizione::nomeEseguibile().toUpper() != QStringLiteral("NEWZELVO"))
            rifiuto = QStringLiteral("Si sta cercando di aprire un database Zelvo Zodu con Pirel Zodu. Operazione vietata!");
        if (!rifiuto.isEmpty()) {
            ui::msgBox(rifiuto, ui::vbInformation);
            ChiudiBaseDati(mostraChiusura);
            return false;
        }
    }
    return true;
}

void ChiudiBaseDati(bool mostra) {
    Globali& g = globali();
    // Errors while closing are swallowed, so callers can go on, for instance to open another
    // database. A failure before the last step leaves CLEAN unwritten.
    try {
        if (mostra) apriAvanzamento(QStringLiteral("Chiusura della base dati in corso ..."));
        if (g.dbZelvo) {
            if (g.dbZelvo->isOpen()) g.dbZelvo->close();
            g.dbZelvo.reset();
            if (dao::dbEngine().workspaceCount() > 0) dao::dbEngine().workspace(0)->close();
            // Reached only after database and workspace have closed without an error, so "1"
            // stands for an orderly end. With mostra false the mark is not touched.
            if (mostra) commonDB::ScriviValoreINI(Configurazione::kSezionePercorsi, QStringLiteral("CLEAN"), QStringLiteral("1"),
                                                  profiloBase());
        }
    } catch (...) {
    }
    // Stands outside the first try, so the progress window is removed even when closing the
    // database failed.
    if (mostra) {
        try {
            chiudiAvanzamento();
        } catch (...) {
        }
    }
}

// Tries percorsoDB and, if it cannot be used, falls back to the standard database. True therefore
// means that a database is open, not that it is the one requested: the caller finds its path in
// percorsoDB.
bool CollegaNuovaBaseDati() {
    Globali& g = globali();
    // Closed without a window and without writing CLEAN, because the program goes on running.
    ChiudiBaseDati(false);
    apriAvanzamento(QStringLiteral("Collegamento alla nuova base di dati di ") + g.nomeApplicazione + QStringLiteral(" in corso..."));
    if (ApriBaseDati(true)) {
        chiudiAvanzamento();
        // A failed update is only reported; the new database stays open and the result is still
        // true.
        if (!AggiornamentoBaseDati::ControllaVersioneDB())
            ui::msgBox(QStringLiteral("Aggiornamento della base dati fallito!") + CR + g.nomeApplicazione +
                           QStringLiteral(" potrebbe non funzionare correttamente"),
                       ui::vbCritical);
        return true;
    }
    chiudiAvanzamento();
    ui::msgBox(QStringLiteral("Base dati non utilizzabile.") + CR + QStringLiteral("Sarà impostato il percorso standard della base dati di ") +
                   g.nomeApplicazione + QStringLiteral("!"),
               ui::vbCritical);
    // Changes the path in memory only; the profile is not written here.
    g.percorsoDB = percorsoStandard();
    apriAvanzamento(QStringLiteral("Collegamento alla base di dati predefinita di ") + g.nomeApplicazione + QStringLiteral(" in corso..."));
    if (!ApriBaseDati(true)) {
        chiudiAvanzamento();
        ui::msgBox(QStringLiteral("Non è possibile accedere alla base di dati predefinita.") + CR +
                       QStringLiteral("Verificare la corretta installazione del prodotto."),
                   ui::vbCritical);
        return false;
    }
    chiudiAvanzamento();
    return true;
}

// Returns the collected messages, empty when all went well. Whether a database is open has to be
// read from dbZelvo, since a message can also be a mere warning.
QString PreparaAmbiente(int modo, QString* avvisi) {
    Globali& g = globali();
    mostra(modo, QStringLiteral("Lettura della configurazione in corso..."));
    QString M = Configurazione::ScegliFileConfigurazione();
    const QString strumenti = Configurazione::CaricaConfigurazione(g.percorsoProgramma);
    // With avvisi given, the missing tools are reported there and do not mix with the returned
    // message.
    if (avvisi)
        *avvisi = strumenti;
    else if (!strumenti.isEmpty())
        aggiungi(M, strumenti);
    mostra(modo, QStringLiteral("Collegamento alla base di dati in corso..."));
    // Only whether it can be created is kept; the object itself is released at once.
    g.normalizzatorePresente = commonNormalizzazione::CreaNormalizzatore() != nullptr;

    const com::ObjectPtr rete = Avvio::CreaComponenteRete();
    if (!rete) {
        g.percorsoDB = percorsoStandard();
        g.idPostazione.clear();
    } else {
        com::Args init{vb::Variant(g.percorsoProgramma), vb::Variant(g.fileINI)};
        // Comes before the two reads below, because the component receives the profile and may
        // leave the database path and the workstation in it.
        rete->call(QStringLiteral("Init"), init);
        g.percorsoDB = commonFile::LeggiINI(Configurazione::kSezionePercorsi, QStringLiteral("PATH_DB_ZELVO"), QString(), g.fileINI);
        g.idPostazione = commonFile::LeggiINI(Configurazione::kSezionePercorsi, QStringLiteral("ID_POSTAZIONE"), QString(), g.fileINI);
    }
    // Without the network component the identity was just cleared, so the computer name is used
    // and written to the profile in that case too.
    if (g.idPostazione.isEmpty()) {
        g.idPostazione = ComputerID::LeggiNomeComputer();
        commonDB::ScriviValoreINI(Configurazione::kSezionePercorsi, QStringLiteral("ID_POSTAZIONE"), g.idPostazione, g.fileINI);
    }

    // What a stopped compaction left is put right before the database is opened.
    Tesko::RecuperaBaseDati();
    // In a start without windows false is passed, so a refused database is closed with no progress
    // window and CLEAN is left alone.
    if (ApriBaseDati(modo == kInterattivo)) {
        // A split stopped half way leaves a table under its backup's name.
        Archivi::RecuperaSeparazione(*g.dbZelvo);
        if (!AggiornamentoBaseDati::ControllaVersioneDB()) aggiungi(M, g.nomeApplicazione + QStringLiteral(" ha una base dati non aggiornata."));
        if (modo == kInterattivo) {
            const QString clean = commonFile::LeggiINI(Configurazione::kSezionePercorsi, QStringLiteral("CLEAN"), QString(), profiloBase());
            // Empty means that the last windowed run never reached its orderly close, or that
            // there was none; the database is then checked and compacted.
            if (clean.isEmpty()) {
                mostra(modo, QStringLiteral("Verifica e compattazione della base di dati di ") + g.nomeApplicazione +
                                 QStringLiteral(" in corso..."));
                // A compaction put off (no room for its copy, the database
                // in use) leaves the database as it was: the start goes on.
                if (!Tesko::CompattaBaseDati(false, QString())) {
                    // The copy is mentioned only when the compaction left one.
                    const QString copia = Tesko::copiaCompattazione();
                    aggiungi(M, QStringLiteral("Ripristino della base dati fallito!") +
                                    (copia.isEmpty() ? QString()
                                                     : CR + QStringLiteral("Una copia della base dati è stata salvata in ") + copia));
                }
            }
            // Cleared for as long as the program runs: if it stops abruptly the entry stays empty
            // and the next start compacts. Only ChiudiBaseDati(true) sets it to "1".
            commonDB::ScriviValoreINI(Configurazione::kSezionePercorsi, QStringLiteral("CLEAN"), QString(), profiloBase());
        }
        // The handle is tested again because the version check and the compaction in between may
        // have left no open database.
        g.versioneU3T = g.dbZelvo ? commonDB::LeggiVersioneU3T(g.dbZelvo) : QString();
    } else if (!rete) {
        // Without the network component the path can only be the standard one, so the message
        // names that file; the other branch cannot assume it.
        aggiungi(M, QStringLiteral("L'apertura della base dati è fallita.") + CRLF + QStringLiteral("Non è stato trovato il file ") + CRLF +
                        win::resolvePath(percorsoStandard()) + CRLF + g.nomeApplicazione + QStringLiteral(" sarà terminato."));
    } else {
        aggiungi(M, QStringLiteral("L'apertura della base dati è fallita.") + CRLF + g.nomeApplicazione +
                        QStringLiteral(" sarà terminato."));
    }
    return M;
}

}  // namespace ConnessioneBaseDati
