/*
 * Copies the attached documents of one filing into a folder, one database row at a time, and stops
 * at the first that fails. The transfer checks the folder, the key and the connection, reads the
 * rows with one query, then takes each row through a type filter, a presence test, a name test and
 * the copy. The list of names copied so far feeds the undo step, which a missing source sets off.
 * Failures are explained to the user here and the caller gets a Boolean; errors of the query
 * itself are not caught and reach the caller as exceptions.
 */
#include "desktop/output/AllegatiPratica.h"

#include "core/common/DiscoPieno.h"
#include "core/common/Globali.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace AllegatiPratica {

namespace {

const QString kTitoloAllegati = QStringLiteral("Function trasferisciAllegatiPratica");

// Whether the path names an ordinary file (not a folder, a missing file or a
// hidden file), found as the program finds files.
bool fileOrdinario(const QString& percorso) {
    // The empty test comes first, so a document stored without a path counts as missing and the
    // file system is not asked about it. The dot test below looks at the last part of the path
    // alone: "C:\Dati\.bozza.pdf" is refused, a dot in a folder's name is not.
    if (percorso.isEmpty() || !win::fileExists(percorso)) return false;
    return !QFileInfo(win::resolvePath(percorso)).fileName().startsWith(QLatin1Char('.'));
}

// The name the filing gives the document: its stored path without the
// folder, as the filing data file and the summary name it (the file system
// may spell the file otherwise, "bilancio.pdf" for "BILANCIO.PDF").
QString nomeNellaPratica(const QString& percorso) { return percorso.mid(percorso.lastIndexOf(QLatin1Char('\\')) + 1); }

void avvisaMancanteScarico(const QString& nomeFile) {
    const QString titolo = QStringLiteral("Scarico dei dati di una pratica");
    ui::msgBox(QStringLiteral("Il nome o percorso del file allegato da trasferire:\r\r") + win::userPath(nomeFile) +
                   QStringLiteral("\r\rnon è presente su questa postazione di lavoro!"),
               ui::vbCritical, titolo);
    ui::msgBox(QStringLiteral("Lo scarico dati di una pratica deve avvenire dalla postazione di lavoro \rin cui è avvenuta la "
                              "compilazione del MODULO DI RIEPILOGO!"),
               ui::vbInformation, titolo);
}

bool daRimuovere(const QString& nome) {
    // Letter case is ignored, so "ATTO.PDF" is removed too. A copy with another ending, such as
    // "atto.xml", gives false and stays in the folder when the transfer is undone.
    for (const char* fine : {".p7m", ".tsd", ".tif", ".pdf"})
        if (nome.endsWith(QLatin1String(fine), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

bool nomeFileSemplice(const QString& nome) {
    // The two dot names are refused as whole names: "atto..pdf" passes, because dots inside a name
    // cannot lead to another folder once the separators below are barred.
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) return false;
    for (QChar c : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':')})
        if (nome.contains(c)) return false;
    return true;
}

bool trasferisciAllegatiPratica(long IDPratica, const QString& cartella, bool perEsportazione) {
    if (cartella.isEmpty() || !win::folderExists(cartella)) {
        ui::msgBox(QStringLiteral("La cartella destinata agli allegati della pratica non è valida!"), ui::vbCritical,
                   kTitoloAllegati);
        return false;
    }
    if (IDPratica < 1) {
        ui::msgBox(QStringLiteral("ID Pratica non valido!"), ui::vbCritical, kTitoloAllegati);
        return false;
    }
    // Tested here because the next statement goes through the pointer; the caller gets a
    // vb::Errore it can catch instead of a null access.
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT MODULO_RP.nomeFile, MODULO_RP.TipoDocumento FROM MODULO_RP INNER JOIN MODULI_X_PRATICHE "
                       "ON MODULO_RP.IDMODULO_RP = MODULI_X_PRATICHE.IDModulo "
                       "WHERE MODULI_X_PRATICHE.IDPratica = ? AND MODULI_X_PRATICHE.codiceModulo = 'O'"),
        dao::Params{vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
    // Tested before the type filter: no rows at all gives false, while a filing whose rows are all
    // of the skipped types runs through the loop and gives true.
    if (rs->eof()) {
        ui::msgBox(QStringLiteral("Nessun allegato da trasferire"), ui::vbCritical, kTitoloAllegati);
        return false;
    }
    const QString destinazione = cartella.endsWith(QLatin1Char('\\')) ? cartella : cartella + QLatin1Char('\\');
    QStringList copiati;
    for (; !rs->eof(); rs->moveNext()) {
        const QString tipo = rs->fields(1).value().toText().toUpper();
        if (tipo == QLatin1String("U3R") || tipo == QLatin1String("U3T") || tipo == QLatin1String("DIS") ||
            tipo == QLatin1String("B00"))
            continue;
        const QString nomeFile = rs->fields(0).value().toText();
        if (!fileOrdinario(nomeFile)) {
            if (perEsportazione)
                ui::msgBox(QStringLiteral("Uno o più file allegati da trasferire non sono presente su questa postazione di "
                                          "lavoro!\r Se desideri esportare anche gli allegati, l'esportazione dati di una "
                                          "pratica deve avvenire dalla postazione di lavoro \rin cui è avvenuta la "
                                          "compilazione del MODULO DI RIEPILOGO!"),
                           ui::vbInformation, QStringLiteral("Esportazione dei dati di una pratica"));
            else
                avvisaMancanteScarico(nomeFile);
            // Only the copies this transfer made go: what the folder held before stays.
            for (const QString& c : copiati)
                if (daRimuovere(c)) QFile::remove(win::resolvePath(destinazione + c));
            return false;
        }
        // The copy bears the name the filing gives the document.
        const QString nome = nomeNellaPratica(nomeFile);
        // A path without a backslash reaches this test whole, since the name is cut after the last
        // backslash: "C:atto.pdf" keeps its colon and is refused, while "C:\Dati\atto.pdf" has
        // become "atto.pdf" and passes.
        if (!nomeFileSemplice(nome)) {
            ui::msgBox(QStringLiteral("Il nome del file allegato:\r\r") + nomeFile +
                           QStringLiteral("\r\rnon è un nome di file ammesso (contiene \"..\", un separatore di cartella o "
                                          "un'unità): il file non può essere trasferito."),
                       ui::vbCritical, kTitoloAllegati);
            return false;
        }
        try {
            win::fileCopy(nomeFile, destinazione + nome);
        } catch (const vb::Errore& e) {
            if (e.number() == vb::err::FileNonTrovato)
                ui::msgBox(QStringLiteral("Impossibile copiare il file: ") + win::userPath(nomeFile), ui::vbCritical,
                           QStringLiteral("trasferisci allegati Pratica"));
            // No room for the copy: where, before the question about going on.
            if (e.number() == vb::err::DiscoPieno) DiscoPieno::avvisa(destinazione);
            return false;
        }
        // Two documents from different folders may share a name; the later copy then takes the
        // place of the earlier one, and the name is listed once.
        if (!copiati.contains(nome)) copiati << nome;
    }
    return true;
}

}  // namespace AllegatiPratica
