// The summary of documents of the imported filing and the archive of its
// attachments.

#include "automation/services/clsDatabase.h"
#include "core/common/commonChiavi.h"
#include "core/data/Transazione.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace Ventrapo3 {

namespace {

// Whether an attachment name stays inside the folder it is looked up in: no
// ".." part, no absolute path, no drive letter and no network path.
bool nomeAllegatoSicuro(const QString& nome) {
    // A blank name would leave only the folder's own path to look up, so it is refused before the
    // other tests.
    if (nome.trimmed().isEmpty()) return false;
    if (nome.startsWith(QLatin1Char('/')) || nome.startsWith(QLatin1Char('\\'))) return false;
    if (nome.size() >= 2 && nome.at(1) == QLatin1Char(':')) return false;
    // A colon is refused at any position, not only after a drive letter: "nota.txt:x" fails here
    // although its second character is no colon.
    if (nome.contains(QLatin1Char(':'))) return false;
    // Both separators split the name, and only a part that is exactly ".." once trimmed refuses
    // it. "a/../b" gives "a", "..", "b" and fails; "a..b.pdf" and "sub\a.pdf" pass.
    for (const QString& parte : nome.split(QRegularExpression(QStringLiteral("[/\\\\]"))))
        if (parte.trimmed() == QStringLiteral("..")) return false;
    return true;
}

// A document the summary must list whatever the attachments are. interno is its preferred row
// number, given up when another row already holds it; messaggioDoppio is the error reported when
// more than one row has its kind.
struct RigaDocumento {
    int interno;
    const char* tipo;
    const char* estensione;
    const char* descrizione;
    int paginaFinale;
    const char* messaggioDoppio;
};

}  // namespace

// Brings the summary's rows in line with the files in one transaction: first the U3T and DIS rows
// are added or renamed after codiceZelvo_, then the attachments are archived and their rows' names
// replaced by the paths found. Exceptions end here as collected errors, so the caller gets no
// throw.
void Pratica::CompilaRiepilogo(long IDPratica) {
    try {
        dao::Database& d = db();
        dati::Transazione transazione;
        const vb::Variant idPratica(static_cast<int32_t>(IDPratica));
        // The filing's tree in one read: its next number, and the summary's
        // row when it has one. A tree this import wrote whole is in memory.
        long prossimo = 1;
        long chiave = 0;
        bool nelAlbero = false;
        // The tree in memory serves only when it belongs to this very filing; for another one the
        // rows are read from the database.
        const bool inMemoria = alberoInMemoria_ && alberoPratica_ == IDPratica;
        if (inMemoria) {
            for (const RigaAlbero& r : albero_) {
                // Ends as the highest number plus one: rows 1, 2 and 5 give 6, and an empty tree
                // leaves 1. This is why the loop goes on after the "O" row is found.
                prossimo = std::max<long>(prossimo, r.id + 1);
                if (!nelAlbero && r.codice == QStringLiteral("O")) {
                    chiave = r.idModuloValore.toLong();
                    nelAlbero = true;
                }
            }
        } else {
            auto rs = d.openRecordset(QStringLiteral("SELECT IDModxPratica, IDModulo, codiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? "
                                                     "ORDER BY IDModxPratica"),
                                      {idPratica}, dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) {
                const vb::Variant n = rs->value(QStringLiteral("IDModxPratica"));
                if (!n.isNull() && !n.isEmpty()) prossimo = std::max<long>(prossimo, n.toLong() + 1);
                // The first "O" row in IDModxPratica order gives the key; later ones count only
                // towards prossimo.
                if (!nelAlbero && testoCampo(*rs, QStringLiteral("codiceModulo")) == QStringLiteral("O")) {
                    chiave = rs->value(QStringLiteral("IDModulo")).toLong();
                    nelAlbero = true;
                }
            }
        }
        // Without an "O" row a new key is taken here, and the tree row that carries it is inserted
        // further down, together with the U3T row.
        if (!nelAlbero)
            chiave = commonChiavi::nuovoIDTabella(db(), QStringLiteral("MODULO_RP"), QStringLiteral("IDMODULO_RP"));
        const vb::Variant idRiepilogo(static_cast<int32_t>(chiave));
        // The summary's rows, read once (a new summary has none).
        struct RigaRp {
            long interno;
            vb::Variant tipo;
            vb::Variant nome;
        };
        // Working copy of the summary's rows. Rows added below are appended to it too, so that the
        // second document sees the number the first one took.
        std::vector<RigaRp> righe;
        if (nelAlbero && inMemoria) {
            // The summary's key is this import's: its rows are those it wrote.
            for (const RigaRiepilogo& r : riepilogoScritto_)
                if (r.chiave == chiave) righe.push_back(RigaRp{r.interno, r.tipo, r.nome});
        } else if (nelAlbero) {
            auto rs = d.openRecordset(QStringLiteral("SELECT IDInterno, tipoDocumento, nomeFile FROM MODULO_RP WHERE IDMODULO_RP = ?"),
                                      {idRiepilogo}, dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext())
                righe.push_back(RigaRp{rs->value(QStringLiteral("IDInterno")).toLong(), rs->value(QStringLiteral("tipoDocumento")),
                                       rs->value(QStringLiteral("nomeFile"))});
        }
        // A null or empty kind matches nothing; otherwise case is ignored, so "dis" counts as
        // "DIS".
        auto diTipo = [](const RigaRp& r, const QString& tipo) {
            return !r.tipo.isNull() && !r.tipo.isEmpty() && r.tipo.toText().compare(tipo, Qt::CaseInsensitive) == 0;
        };
        // Changes the name alone, finding the row by summary key and row number together.
        auto rinomina = [&](long interno, const QString& nome) {
            d.execute(QStringLiteral("UPDATE MODULO_RP SET nomeFile = ? WHERE IDMODULO_RP = ? AND IDInterno = ?"),
                      {vb::Variant(nome), idRiepilogo, vb::Variant(static_cast<int32_t>(interno))}, dao::dbFailOnError);
        };
        dao::RecordsetPtr nuove;
        static const RigaDocumento kDocumenti[] = {
            {1, "U3T", ".U3T", "FILE DATI ZELVO", 1, "Errore nella struttura del Riepilogo: il file U3T è duplicato."},
            {2, "DIS", ".PDF", "DISTINTA ZELVO", 3, "Errore nella struttura del Riepilogo: il file DISTINTA è duplicato."},
        };
        for (const RigaDocumento& doc : kDocumenti) {
            const QString tipo = QString::fromLatin1(doc.tipo);
            long quante = 0;
            long suo = 0;
            for (const RigaRp& r : righe)
                if (diTipo(r, tipo)) {
                    ++quante;
                    // Holds the last match, and is used only when quante is 1, where it is the
                    // sole one.
                    suo = r.interno;
                }
            const QString nome = codiceZelvo_ + QString::fromLatin1(doc.estensione);
            // A duplicate is noted without leaving the loop, so both documents can be reported in
            // one message, parted by " | ". No row is renamed, as it would be unclear which one to
            // take.
            if (quante > 1) {
                if (!messaggioErrore_.isEmpty()) messaggioErrore_ += QStringLiteral(" | ");
                messaggioErrore_ += QString::fromUtf8(doc.messaggioDoppio);
            } else if (quante == 0) {
                // Its usual number, or the next free one when the file's
                // attachments already hold it.
                long interno = doc.interno;
                long massimo = 0;
                bool occupato = false;
                for (const RigaRp& r : righe) {
                    massimo = std::max(massimo, r.interno);
                    if (r.interno == interno) occupato = true;
                }
                // With attachments on 1, 2 and 3, the U3T row gets 4 and then, since that row is
                // now in righe, the DIS row gets 5. With no rows they keep 1 and 2.
                if (occupato) interno = massimo + 1;
                // Opened at the first row to add and shared by both documents; a summary that
                // already has both never opens it.
                if (!nuove) nuove = d.openRecordset(sqlPerAggiunta(tabellaNota(QStringLiteral("MODULO_RP"))), dao::dbOpenDynaset);
                nuove->addNew();
                nuove->setValue(QStringLiteral("IDMODULO_RP"), idRiepilogo);
                nuove->setValue(QStringLiteral("IDInterno"), vb::Variant(static_cast<int32_t>(interno)));
                nuove->setValue(QStringLiteral("nomeFile"), vb::Variant(nome));
                nuove->setValue(QStringLiteral("tipoDocumento"), vb::Variant(tipo));
                nuove->setValue(QStringLiteral("descrizioneDocumento"), vb::Variant(QString::fromLatin1(doc.descrizione)));
                nuove->setValue(QStringLiteral("paginaIniziale"), vb::Variant(int16_t(1)));
                nuove->setValue(QStringLiteral("paginaFinale"), vb::Variant(static_cast<int16_t>(doc.paginaFinale)));
                nuove->setValue(QStringLiteral("dataDocumento"), vb::Variant(vb::date()));
                nuove->update();
                righe.push_back(RigaRp{interno, vb::Variant(tipo), vb::Variant(nome)});
                // The summary's place in the form tree, when it has none yet.
                if (doc.interno == 1 && !nelAlbero) {
                    // prossimo serves as row number and as ordineModuli alike, and the key is the
                    // one the MODULO_RP rows carry, which is what ties them to the filing.
                    d.execute(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, IDPadreModPrat, "
                                             "ID_SottoModulo, moduloBase, codiceModulo, tipoModulo, ordineModuli, descrizioneModulo) "
                                             "VALUES (?, ?, ?, 0, 0, False, 'O', 0, ?, 'RIEPILOGO')"),
                              {idPratica, vb::Variant(static_cast<int32_t>(prossimo)), idRiepilogo,
                               vb::Variant(static_cast<int32_t>(prossimo))},
                              dao::dbFailOnError);
                    nelAlbero = true;
                }
            } else {
                // The one existing row keeps its number and its other columns.
                rinomina(suo, nome);
            }
        }
        if (nuove) nuove->close();
        // Trailing separators are dropped because the code below adds its own "\" before a file
        // name.
        QString origine = win::parentFolderName(u3t_);
        while (origine.endsWith(QLatin1Char('\\')) || (origine.size() > 1 && origine.endsWith(QLatin1Char('/')))) origine.chop(1);
        // The archive folder in capitals, as the stored paths have always
        // named it; the files are then found through the case-insensitive
        // path lookup.
        const QString archivio = ArchiviaAllegatiPratica(origine).toUpper();
        // The attachments (a row of no kind is none).
        for (const RigaRp& r : righe) {
            // The U3T and DIS rows, old or just added, already have their final name and must not
            // be looked up as attachments.
            if (r.tipo.isNull() || r.tipo.isEmpty() || diTipo(r, QStringLiteral("U3T")) || diTipo(r, QStringLiteral("DIS"))) continue;
            // A row with a kind but a null name stops the whole summary: the throw skips the
            // confirmation below.
            if (r.nome.isNull()) throw vb::Errore(vb::err::UsoNonValidoDiNull);
            rinomina(r.interno, PercorsoAllegato(r.nome.toText(), archivio, origine + QLatin1Char('\\')));
        }
        // Errors can be collected without a throw reaching this point, since
        // ArchiviaAllegatiPratica catches its own and returns an empty path, so reaching the end
        // is not enough to confirm.
        if (erroreVuoto())
            transazione.conferma();
        else
            transazione.annulla();
    } catch (const std::exception& e) {
        // Rolled back on the way out.
        const QString descrizione = descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"), QStringLiteral("CompilaRiepilogo()"), descrizione);
    }
}

// Copies the attachments named in the XML from origine to a folder named after codiceZelvo_.
// Returns that folder with a trailing "\", ready for a name to be appended, or an empty string
// when nothing was copied or an error occurred.
QString Pratica::ArchiviaAllegatiPratica(const QString& origine) {
    // Declared outside the try so that the handler can tell whether a folder path had been set.
    QString archivio;
    try {
        const QString radice = pathZelvoPlus_ + QStringLiteral("\\AllegatiImportati");
        // The root has to exist before the filing's own folder is made inside it.
        if (!win::folderExists(radice) && !win::fileExists(radice)) win::mkDir(radice);
        archivio = radice + QLatin1Char('\\') + codiceZelvo_;
        if (!win::folderExists(archivio)) win::mkDir(archivio);

        QStringList nomi;
        // The name is in field 10 and its kind in the node right after it, so the pairing rests on
        // the order of the nodes. A name with no following node is skipped.
        for (const xml::Node& campo : xmlPratica_->selectNodes(
                 QStringLiteral("FILEZELVO_U3T/RECORD_DATI/MODELLO[@codx = 'O']/RIQUADRO[@cody = '1']/CODZ_CAMPO[@codz = '10']"))) {
            const xml::Node seguente = campo.nextSibling();
            if (seguente.isNull()) continue;
            const QString tipo = seguente.text();
            if (tipo == QStringLiteral("U3T") || tipo == QStringLiteral("DIS")) continue;
            nomi << campo.text();
        }
        bool copiato = false;
        for (const QString& nome : nomi) {
            // A refused name gives a warning and a log entry, not an error, and the remaining
            // attachments are still copied.
            if (!nomeAllegatoSicuro(nome)) {
                const QString testo = QStringLiteral("Il nome dell'allegato ") + nome +
                                      QStringLiteral(" non è ammesso: l'allegato deve trovarsi nella cartella del file dati.");
                Warning_ += QStringLiteral(" | ") + testo;
                voceLog(QStringLiteral("err:"), QStringLiteral("ArchiviaAllegatiPratica()"), testo);
                continue;
            }
            const QString firmato = origine + QLatin1Char('\\') + nome + QStringLiteral(".P7M");
            const QString semplice = origine + QLatin1Char('\\') + nome;
            // The signed file wins: with both "a.pdf.P7M" and "a.pdf" in the folder, only the
            // first is copied.
            if (win::fileExists(firmato)) {
                win::fileCopy(firmato, archivio + QLatin1Char('\\') + nome + QStringLiteral(".P7M"));
                copiato = true;
            } else if (win::fileExists(semplice)) {
                win::fileCopy(semplice, archivio + QLatin1Char('\\') + nome);
                copiato = true;
            } else {
                Warning_ += QStringLiteral(" | Impossibile trovare l'allegato ") + nome;
                voceLog(QStringLiteral("err:"), QStringLiteral("ArchiviaAllegatiPratica()"),
                        QStringLiteral("Impossibile trovare l'allegato ") + nome);
            }
        }
        if (win::folderExists(archivio) && !copiato) {
            win::rmDir(archivio);
            // An empty path tells PercorsoAllegato to skip the archive and look in the source
            // folder alone.
            archivio.clear();
        }
        return archivio.isEmpty() ? QString() : archivio + QLatin1Char('\\');
    } catch (const std::exception& e) {
        // The clean-up has its own try so that a failure in it cannot hide the error being
        // handled. The folder goes only when empty, so files already copied stay.
        try {
            if (!archivio.isEmpty() && win::folderExists(archivio) && win::dir(archivio + QStringLiteral("\\*")).isEmpty())
                win::rmDir(archivio);
        } catch (const std::exception&) {
        }
        const QString descrizione = descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"), QStringLiteral("ArchiviaAllegatiPratica()"), descrizione);
        return QString();
    }
}

// Gives the text stored as the attachment's name. Both folders must end with a separator, as the
// name is appended directly. The archive is tried before the source folder, and in each the plain
// name before the ".P7M" one.
QString Pratica::PercorsoAllegato(const QString& nome, const QString& archivio, const QString& origine) {
    const QString nonEsistente = nome + QStringLiteral(" (non esistente)");
    // A name that would lead out of the folder is never looked up.
    if (!nomeAllegatoSicuro(nome)) return nonEsistente;
    // The archive folder is written in capitals: its real name on disk is
    // found without regard to case, and that real path is stored, written as
    // the program writes a document's path (with "\", so that the data file
    // and the windows take the file's name after its last "\").
    if (!archivio.isEmpty()) {
        if (win::fileExists(archivio + nome)) return win::windowsPath(win::resolvePath(archivio + nome));
        if (win::fileExists(archivio + nome + QStringLiteral(".P7M")))
            return win::windowsPath(win::resolvePath(archivio + nome + QStringLiteral(".P7M")));
    }
    // Found only at the source, "a.pdf" is stored as its path there followed by " (non
    // archiviato)"; found nowhere, it becomes "a.pdf (non esistente)".
    if (win::fileExists(origine + nome)) return origine + nome + QStringLiteral(" (non archiviato)");
    if (win::fileExists(origine + nome + QStringLiteral(".P7M")))
        return origine + nome + QStringLiteral(".P7M") + QStringLiteral(" (non archiviato)");
    return nonEsistente;
}

}  // namespace Ventrapo3
