/*
 * Brings the state stored for a filing into line with the files and folders found on disk. One
 * path refreshes the states from the folder endings and their contents, one resets a state after a
 * folder was deleted, and one settles an output that was put in place but perhaps not recorded.
 * State changes are written inside a transaction on the filing, and a filing that cannot be
 * reserved is passed over without an error.
 */
#include "desktop/output/StatiPratica.h"

#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "platform/win/File.h"

namespace StatiPratica {

namespace {

bool contieneFileCon(const QString& cartella, const char* estensione) {
    return !win::dir(cartella + QStringLiteral("\\*") + QLatin1String(estensione)).isEmpty();
}

}  // namespace

// Strips all trailing backslashes first, so that the folder's path gives the same marker file
// whether or not it ends in one.
QString FileDaRegistrare(const QString& cartella) {
    QString c = cartella;
    while (c.endsWith(QLatin1Char('\\'))) c.chop(1);
    return c + QStringLiteral("\\~scarico-da-registrare");
}

void ScaricoInterrotto(long idPratica, const QString& cartella) {
    Globali& g = globali();
    if (!g.dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    if (cartella.isEmpty() || !win::fileExists(FileDaRegistrare(cartella))) return;
    // Asked before the state is read: a filing that this workstation cannot write keeps both its
    // marker file and its folder.
    if (dati::statoRiserva(idPratica) != dati::Riserva::scrivibile) return;
    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"),
                                       dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    if (rs->eof()) return;
    // Produced: the record was made, the output stays.
    if (rs->value(QStringLiteral("Stato")).toInteger() >= 60) {
        win::kill(FileDaRegistrare(cartella));
        return;
    }
    // Not recorded: the output goes aside in one step (the folder it took
    // the place of, if any, comes back), then goes.
    const QString aParte = commonFile::CartellaAParte(cartella);
    win::placeFolder(cartella, aParte);
    win::removeFolder(aParte);
}

int EsisteFileFirma(const QString& cartella, const QString& codice) {
    return win::fileExists(cartella + QLatin1Char('\\') + codice + QStringLiteral(".sig")) ? 2 : 1;
}

void AggiornaStatiPratiche(bool tutte, long idPratica) {
    Globali& g = globali();
    if (!g.dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    // The values must follow the order of the "?" marks in the SQL: 70 first, then the filing's id
    // when a single one is asked for.
    dao::Params parametri{vb::Variant(70)};
    QString sql = QStringLiteral("SELECT * FROM PRATICHE WHERE STATO >= ?");
    if (!tutte) {
        sql += QStringLiteral(" AND IDPratica = ?");
        parametri << vb::Variant(idPratica);
    }
    sql += QStringLiteral(" ORDER BY IDPratica");
    auto rs = g.dbZelvo->openRecordset(sql, parametri, dao::dbOpenDynaset);
    const QString radice = g.cfgDrive + QStringLiteral(":\\SPEDIX\\DATI\\");
    for (; !rs->eof(); rs->moveNext()) {
        const QString codice = rs->value(QStringLiteral("CodiceZelvo")).toText();
        // With an empty code the pattern below would be just ".*" in the data folder and could
        // match entries that belong to no filing.
        if (codice.isEmpty()) continue;
        const QString base = radice + codice;
        const QStringList voci = win::dir(base + QStringLiteral(".*"), win::DirEntries::all);
        if (voci.isEmpty()) continue;
        const QString& voce = voci.first();
        const int punto = voce.indexOf(QLatin1Char('.'));
        // The first entry found decides, and its ending runs from the first dot: "AB12.u3afloppy"
        // gives ".U3AFLOPPY", which matches neither branch below, so the state stays.
        const QString finale = punto < 0 ? QString() : voce.mid(punto).toUpper();
        const int stato = rs->value(QStringLiteral("Stato")).toInteger();
        int nuovo = stato;
        if (finale == QLatin1String(".BAK")) {
            nuovo = EsisteFileFirma(base + QStringLiteral(".BAK"), codice) == 2 ? 140 : 135;
        } else if (finale == QLatin1String(".U3A")) {
            const QString cartella = base + QStringLiteral(".U3A");
            // The code's U3T file is looked for first. When it is absent, a ".PRK" moves the
            // filing to 130; with neither file the state is kept.
            if (!win::fileExists(cartella + QLatin1Char('\\') + codice + QStringLiteral(".U3T"))) {
                if (win::fileExists(cartella + QLatin1Char('\\') + codice + QStringLiteral(".PRK")) && stato != 130)
                    nuovo = 130;
            } else if (stato == 130 && (contieneFileCon(cartella, ".TSD") || contieneFileCon(cartella, ".P7M"))) {
                // Reached by a filing in state 130 whose U3T file is back beside at least one
                // signed file. A ".SIG" gives 100, otherwise 70; filings in other states are not
                // moved by this branch.
                nuovo = contieneFileCon(cartella, ".SIG") ? 100 : 70;
            }
        }
        if (nuovo != stato) {
            // Under the filing's lock (network mode): one held by another
            // workstation is left to it.
            try {
                // Opened before the edit so that the row changes under the lock. When the lock is
                // refused, the catch leaves this row as it was and the loop goes on with the next.
                dati::Transazione t(rs->value(QStringLiteral("IDPratica")).toLong());
                rs->edit();
                rs->setValue(QStringLiteral("Stato"), vb::Variant::integer(nuovo));
                rs->update();
                t.conferma();
            } catch (const dati::PraticaNonRiservata&) {
            }
        }
    }
}

void CartellaEliminata(long idPratica) {
    Globali& g = globali();
    if (!g.dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"),
                                       dao::Params{vb::Variant(idPratica)}, dao::dbOpenDynaset);
    if (rs->eof()) return;
    const int stato = rs->value(QStringLiteral("Stato")).toInteger();
    if (stato != 60 && stato != 70 && stato != 100 && stato != 130) return;
    const QString codice = rs->value(QStringLiteral("CodiceZelvo")).toText();
    const QString base = g.cfgDrive + QStringLiteral(":\\SPEDIX\\DATI\\") + codice;
    if (codice.isEmpty()) return;
    for (const QString& voce : win::dir(base + QStringLiteral(".*"), win::DirEntries::all)) {
        // Here the ending is what follows the last dot, without the dot: "AB12.bak" gives "BAK".
        // One match is enough to keep the state.
        const QString fine = voce.mid(voce.lastIndexOf(QLatin1Char('.')) + 1).toUpper();
        if (fine == QLatin1String("U3A") || fine == QLatin1String("U3AFLOPPY") || fine == QLatin1String("FLOPPY") ||
            fine == QLatin1String("BAK"))
            return;
    }
    try {
        dati::Transazione t(idPratica);
        rs->edit();
        rs->setValue(QStringLiteral("Stato"), vb::Variant::integer(110));
        rs->update();
        t.conferma();
    } catch (const dati::PraticaNonRiservata&) {
    }
}

}  // namespace StatiPratica
