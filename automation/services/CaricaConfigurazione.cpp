/*
 * Fills a ConfigurazioneZelvo from an INI profile in one pass and repairs some of that profile on
 * the way. CaricaConfigurazione drives everything: it reads each key through leggi, turns texts
 * into numbers, switches or paths with the small helpers, and writes replaced values back to the
 * same profile. Problems are reported in two ways: missing operator data clear
 * configurazioneCompleta, while missing tools go into the returned text. Neither stops the load,
 * so a caller has to look at both.
 */
#include "automation/services/CaricaConfigurazione.h"

#include "desktop/common/commonFile.h"
#include "desktop/data/commonDB.h"
#include "platform/vb/Funzioni.h"
#include "platform/vb/Variant.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

namespace newZelvoDll3 {

namespace {

const QString kParametri = QStringLiteral("Parametri Zelvo");
const QString kPercorsi = QStringLiteral("Percorsi");
const QString kHostServizio = QStringLiteral("www.varnisol.example");
const QString kFrammentoVecchioHost = QStringLiteral("servizi-varnisol");

QString leggi(const QString& file, const QString& sezione, const QString& chiave, const QString& predefinito = {}) {
    return commonFile::LeggiINI(sezione, chiave, predefinito, file);
}

bool contiene(const QString& testo, const QString& parte) { return testo.contains(parte, Qt::CaseInsensitive); }

// A numeric text as a whole number, or the fallback when it is no number.
int intero(const QString& testo, int altrimenti) {
    double n = 0;
    if (!vb::textToNumber(testo, &n)) return altrimenti;
    try {
        // A number too large for toInteger raises vb::Errore, which is turned into the fallback,
        // so a bad entry in the profile cannot stop the load.
        return vb::Variant(n).toInteger();
    } catch (const vb::Errore&) {
        return altrimenti;
    }
}

bool interruttore(const QString& testo) {
    double n = 0;
    // Only a number equal to zero switches off: "0" gives false, while "-1" and text that is no
    // number, even an empty one, give true.
    return !vb::textToNumber(testo, &n) || n != 0;
}

// The tool's own file: the path as written, or without its ".exe" ending.
QString trovaProgramma(const QString& percorso) {
    if (win::fileExists(percorso)) return win::resolvePath(percorso);
    // The written name is tried first. The ending is compared without regard to case, so
    // "PAGEOUT.EXE" is then tried as "PAGEOUT". An empty result means that neither file exists.
    if (percorso.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString senza = percorso.left(percorso.size() - 4);
        if (win::fileExists(senza)) return win::resolvePath(senza);
    }
    return QString();
}

QString cercaSoftwareFirma(const QString& fileINI, const QString& cartellaProgramma) {
    const QString programmi = commonFile::LeggiCartellaProgrammi();
    const QString unita = commonFile::fileInfoDriveName(cartellaProgramma);
    const QStringList cartelle = {
        programmi + QStringLiteral("\\Tarnwick\\Vesk\\"),
        programmi + QStringLiteral("\\Brascove\\Vesk\\"),
        programmi + QStringLiteral("\\Brascove\\Vesk 6\\"),
        unita + QStringLiteral("\\Programmi\\Tarnwick\\Vesk\\"),
        unita + QStringLiteral("\\Programmi\\Brascove\\Vesk\\"),
        unita + QStringLiteral("\\Programmi\\Brascove\\Vesk 6\\"),
    };
    QString trovato;
    // The order of the list is the order of preference: the system's program folder comes before
    // \Programmi on the drive of cartellaProgramma, and the first file found ends the search.
    for (const QString& c : cartelle) {
        trovato = trovaProgramma(c + QStringLiteral("Vesk.exe"));
        if (!trovato.isEmpty()) break;
    }
    // The caller searches when FIRMA is empty, so writing an empty result means that the next load
    // searches again, while a path found here is reused without a search.
    win::writePrivateProfileString(kPercorsi, QStringLiteral("FIRMA"), trovato, fileINI);
    return trovato;
}

}  // namespace

// This address must contain neither "pelk" nor kFrammentoVecchioHost, because CaricaConfigurazione
// treats both as signs of an outdated entry and would rewrite the profile at each load.
QString indirizzoServizioPredefinito() { return QStringLiteral("https://") + kHostServizio; }

QString indirizzoAggiornamentiPredefinito(bool edizioneGemella) {
    // Neither address contains "/swzelvo/" or "/swzelvoplus10/", the fragments that cause a
    // replacement; "/swzelvoplus6/" differs from both. A new default must keep clear of them too.
    return edizioneGemella ? QStringLiteral("http://") + kHostServizio + QStringLiteral("/pelk/rootdata/swpirelzodu/")
                           : QStringLiteral("https://") + kHostServizio + QStringLiteral("/pelk/rootdata/swzelvoplus6/");
}

QString InvertiRot13(const QString& testo) {
    // The work is done on single bytes of the Windows-1252 text, where only A-Z and a-z move;
    // digits, signs and accented letters stay. For "N" the sum is (13 + 13) % 26 = 0, which gives
    // "A", and "A" gives "N" again.
    QByteArray byte = vb::toWindows1252(testo);
    for (char& b : byte) {
        const unsigned char c = static_cast<unsigned char>(b);
        if (c >= 'A' && c <= 'Z')
            b = static_cast<char>('A' + (c - 'A' + 13) % 26);
        else if (c >= 'a' && c <= 'z')
            b = static_cast<char>('a' + (c - 'a' + 13) % 26);
    }
    return vb::fromWindows1252(byte);
}

QString CaricaConfigurazione(const QString& fileINI, const QString& cartellaProgramma, ConfigurazioneZelvo& cfg,
                             bool edizioneGemella) {
    const QString& f = fileINI;
    // The flag starts true on each load, even if cfg was used before, and the steps below can only
    // clear it.
    cfg.configurazioneCompleta = true;
    auto obbligatorio = [&](QString& valore, const char* chiave) {
        valore = leggi(f, kParametri, QString::fromLatin1(chiave));
        if (valore.isEmpty()) cfg.configurazioneCompleta = false;
    };
    obbligatorio(cfg.cfgDenominazione, "DENOMINAZIONE");
    obbligatorio(cfg.cfgQualitaDi, "QUALITADI");
    cfg.cfgQualitaDiAltro = leggi(f, kParametri, QStringLiteral("QUALITADIALTRO"));
    // QUALITADIALTRO is required only when QUALITADI contains "ALTRO" in any case; otherwise it
    // may stay empty.
    if (contiene(cfg.cfgQualitaDi, QStringLiteral("ALTRO")) && cfg.cfgQualitaDiAltro.isEmpty())
        cfg.configurazioneCompleta = false;
    obbligatorio(cfg.cfgCodFiscale, "CODFISCALE");
    obbligatorio(cfg.cfgUserID, "USERID");
    obbligatorio(cfg.cfgIndirizzo, "INDIRIZZO");
    obbligatorio(cfg.cfgComune, "COMUNE");
    obbligatorio(cfg.cfgProvincia, "PROVINCIA");
    cfg.cfgCAP = leggi(f, kParametri, QStringLiteral("CAP"));
    obbligatorio(cfg.cfgTelefono, "TELEFONO");
    cfg.cfgValidazioneImmediata = leggi(f, kParametri, QStringLiteral("Validazione"));
    cfg.cfgPCCIAA = leggi(f, kParametri, QStringLiteral("PCCIAA"));
    cfg.cfgModoBollo = leggi(f, kParametri, QStringLiteral("modoBollo"));
    cfg.cfgEstremiAutorizzazione = leggi(f, kParametri, QStringLiteral("estremiAutorizzazione"));
    cfg.cfgDrive = leggi(f, kParametri, QStringLiteral("drive"));
    // A missing drive marks the configuration as incomplete but still gives cfgDrive a usable "C".
    // The fallback is not written to the profile, so the entry counts as missing again at the next
    // load.
    if (cfg.cfgDrive.isEmpty()) {
        cfg.configurazioneCompleta = false;
        cfg.cfgDrive = QStringLiteral("C");
    }

    cfg.cfgFirma = leggi(f, kPercorsi, QStringLiteral("FIRMA"));
    // A path already in the profile is taken as it is, without a check that the file still exists.
    if (cfg.cfgFirma.isEmpty()) cfg.cfgFirma = cercaSoftwareFirma(f, cartellaProgramma);
    cfg.cfgDoc = leggi(f, kPercorsi, QStringLiteral("DOC"));

    cfg.cfgIndirizzoServizio = leggi(f, kPercorsi, QStringLiteral("VARNISOL"));
    if (cfg.cfgIndirizzoServizio.isEmpty() || contiene(cfg.cfgIndirizzoServizio, QStringLiteral("pelk")) ||
        contiene(cfg.cfgIndirizzoServizio, kFrammentoVecchioHost)) {
        cfg.cfgIndirizzoServizio = indirizzoServizioPredefinito();
        commonDB::ScriviValoreINI(kPercorsi, QStringLiteral("VARNISOL"), cfg.cfgIndirizzoServizio, f);
    }
    cfg.cfgIndirizzoAggiornamenti = leggi(f, kPercorsi, QStringLiteral("ZELVO_LIVEUPDATE"));
    // Any other stored address is kept as it is, whichever edition is running; edizioneGemella
    // matters only when a default has to be put in.
    if (cfg.cfgIndirizzoAggiornamenti.isEmpty() || contiene(cfg.cfgIndirizzoAggiornamenti, QStringLiteral("/swzelvo/")) ||
        contiene(cfg.cfgIndirizzoAggiornamenti, QStringLiteral("/swzelvoplus10/"))) {
        cfg.cfgIndirizzoAggiornamenti = indirizzoAggiornamentiPredefinito(edizioneGemella);
        commonDB::ScriviValoreINI(kPercorsi, QStringLiteral("ZELVO_LIVEUPDATE"), cfg.cfgIndirizzoAggiornamenti, f);
    }
    cfg.cfgAggiornamentoAllAvvio = leggi(f, kPercorsi, QStringLiteral("ZELVO_LIVEUPDATE_AVVIO"));
    if (cfg.cfgAggiornamentoAllAvvio.isEmpty()) {
        cfg.cfgAggiornamentoAllAvvio = QStringLiteral("0");
        commonDB::ScriviValoreINI(kPercorsi, QStringLiteral("ZELVO_LIVEUPDATE_AVVIO"), QStringLiteral("0"), f);
    }
    cfg.cfgUtenteProxy = leggi(f, kPercorsi, QStringLiteral("U_PROXY"));
    cfg.cfgPasswordProxy = leggi(f, kPercorsi, QStringLiteral("PW_PROXY"));
    // The profile holds the scrambled form, so the value is turned back before use. A blank one is
    // left as read.
    if (!cfg.cfgPasswordProxy.trimmed().isEmpty()) cfg.cfgPasswordProxy = InvertiRot13(cfg.cfgPasswordProxy);

    cfg.cfgAnnoMinimoPratiche = intero(leggi(f, kParametri, QStringLiteral("ANNO_MINIMO_PRATICHE"), QStringLiteral("0")).trimmed(), 0);
    // Pointers to members tie each switch to its key, so a new column needs just one more row
    // here. The default "-1" makes a column without an entry visible.
    const struct {
        bool ConfigurazioneZelvo::*valore;
        const char* chiave;
    } colonne[] = {
        {&ConfigurazioneZelvo::cfgColFG, "mnuColFG"},
        {&ConfigurazioneZelvo::cfgColPRT, "mnuColPRT"},
        {&ConfigurazioneZelvo::cfgColCREAZIONE, "mnuColCREAZIONE"},
        {&ConfigurazioneZelvo::cfgColCODZELVO, "mnuColCODZELVO"},
        {&ConfigurazioneZelvo::cfgColANNOTAZIONI, "mnuColANNOTAZIONI"},
        {&ConfigurazioneZelvo::cfgColSTATO, "mnuColSTATO"},
        {&ConfigurazioneZelvo::cfgColDRV, "mnuColDRV"},
        {&ConfigurazioneZelvo::cfgColPOSTAZIONE, "mnuColPOSTAZIONE"},
        {&ConfigurazioneZelvo::cfgColCONFIG, "mnuColCONFIG"},
    };
    for (const auto& c : colonne)
        cfg.*(c.valore) = interruttore(leggi(f, kParametri, QString::fromLatin1(c.chiave), QStringLiteral("-1")));

    // The tools of LIB.
    QString testo;
    const QString lib = cartellaProgramma + QStringLiteral("\\LIB\\");
    const QString pageout = trovaProgramma(lib + QStringLiteral("PAGEOUT.EXE"));
    if (!pageout.isEmpty())
        cfg.percorsoPAGEOUT = pageout;
    else
        testo = QStringLiteral("Non trovato il file ") + lib + QStringLiteral("PAGEOUT.EXE; non è possibile produrre la distinta.");
    // Either missing converter clears this flag. PAGEOUT has no part in it and shows up in the
    // returned text alone.
    cfg.convertitoriPresenti = true;
    const struct {
        QString ConfigurazioneZelvo::*percorso;
        const char* nome;
    } convertitori[] = {{&ConfigurazioneZelvo::percorsoTagflat, "tagflat.exe"},
                        {&ConfigurazioneZelvo::percorsoRecmaker, "recmaker.exe"}};
    for (const auto& c : convertitori) {
        const QString trovato = trovaProgramma(lib + QString::fromLatin1(c.nome));
        if (!trovato.isEmpty()) {
            cfg.*(c.percorso) = trovato;
        } else {
            // The converters' messages are appended, each behind a line break, so that they follow
            // the PAGEOUT message instead of replacing it.
            testo += QStringLiteral("\r\nNon trovato il file ") + lib + QString::fromLatin1(c.nome) +
                     QStringLiteral("; non è possibile scaricare una pratica.");
            cfg.convertitoriPresenti = false;
        }
    }
    return testo;
}

}  // namespace newZelvoDll3
