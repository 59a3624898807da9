#include "core/common/commonConfigurazione.h"

#include "core/common/commonFile.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/vb/Variant.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QStringList>

namespace commonConfigurazione {

namespace {

QString leggi(const QString& file, const QString& sezione, const QString& chiave, const QString& predefinito = {}) {
    return commonFile::LeggiINI(sezione, chiave, predefinito, file);
}
void scrivi(const QString& file, const QString& sezione, const QString& chiave, const QString& valore) {
    win::writePrivateProfileString(sezione, chiave, valore, file);
}

bool contiene(const QString& testo, const QString& parte) { return testo.contains(parte, Qt::CaseInsensitive); }

// The file of a program named the Windows way: "x.exe" is also the file "x"
// of this platform. The path of this machine that can be run, or "".
QString trovaProgramma(const QString& percorso) {
    if (win::fileExists(percorso)) return win::resolvePath(percorso);
    if (percorso.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) && win::fileExists(percorso.chopped(4)))
        return win::resolvePath(percorso.chopped(4));
    return QString();
}

// A profile text read as a 16-bit number, or the fallback when it is none.
int16_t intero(const QString& testo, int16_t altrimenti) {
    try {
        return vb::Variant(testo).toInteger();
    } catch (const vb::Errore&) {
        return altrimenti;
    }
}

// The operator data of "Parametri Zelvo", in reading order, and whether the
// profile is incomplete without them.
struct ChiaveOperatore {
    const char* chiave;
    QString ConfigurazioneZelvo::*valore;
    bool obbligatoria;
};
const ChiaveOperatore kChiaviOperatore[] = {
    {"DENOMINAZIONE", &ConfigurazioneZelvo::cfgDenominazione, true},
    {"QUALITADI", &ConfigurazioneZelvo::cfgQualitaDi, true},
    {"QUALITADIALTRO", &ConfigurazioneZelvo::cfgQualitaDiAltro, false},
    {"CODFISCALE", &ConfigurazioneZelvo::cfgCodFiscale, true},
    {"USERID", &ConfigurazioneZelvo::cfgUserID, true},
    {"INDIRIZZO", &ConfigurazioneZelvo::cfgIndirizzo, true},
    {"COMUNE", &ConfigurazioneZelvo::cfgComune, true},
    {"PROVINCIA", &ConfigurazioneZelvo::cfgProvincia, true},
    {"CAP", &ConfigurazioneZelvo::cfgCAP, false},
    {"TELEFONO", &ConfigurazioneZelvo::cfgTelefono, true},
    {"Validazione", &ConfigurazioneZelvo::cfgValidazioneImmediata, false},
    {"PCCIAA", &ConfigurazioneZelvo::cfgPCCIAA, false},
    {"modoBollo", &ConfigurazioneZelvo::cfgModoBollo, false},
    {"estremiAutorizzazione", &ConfigurazioneZelvo::cfgEstremiAutorizzazione, false},
    {"drive", &ConfigurazioneZelvo::cfgDrive, true},
};

// The nine column switches of the index, in profile order.
const std::pair<const char*, bool ConfigurazioneZelvo::*> kColonne[] = {
    {"mnuColFG", &ConfigurazioneZelvo::cfgColFG},
    {"mnuColPRT", &ConfigurazioneZelvo::cfgColPRT},
    {"mnuColCREAZIONE", &ConfigurazioneZelvo::cfgColCREAZIONE},
    {"mnuColCODZELVO", &ConfigurazioneZelvo::cfgColCODZELVO},
    {"mnuColANNOTAZIONI", &ConfigurazioneZelvo::cfgColANNOTAZIONI},
    {"mnuColSTATO", &ConfigurazioneZelvo::cfgColSTATO},
    {"mnuColDRV", &ConfigurazioneZelvo::cfgColDRV},
    {"mnuColPOSTAZIONE", &ConfigurazioneZelvo::cfgColPOSTAZIONE},
    {"mnuColCONFIG", &ConfigurazioneZelvo::cfgColCONFIG},
};

}  // namespace

QString InvertiRot13(const QString& testo) {
    QString esito;
    esito.reserve(testo.size());
    for (QChar c : testo) {
        const int codice = vb::asc(QString(c));
        if (codice >= 65 && codice <= 90)
            esito += QChar(65 + (codice - 52) % 26);
        else if (codice >= 97 && codice <= 122)
            esito += QChar(97 + (codice - 84) % 26);
        else
            esito += vb::chr(codice);
    }
    return esito;
}

QString CercaSoftwareFirma(const QString& fileINI, const QString& cartellaProgramma) {
    const QString B = commonFile::LeggiCartellaProgrammi();
    const QString D = commonFile::fileInfoDriveName(cartellaProgramma);
    const QString cartelle[] = {
        B + QStringLiteral("\\Tarnwick\\Vesk\\"),
        B + QStringLiteral("\\Brascove\\Vesk\\"),
        B + QStringLiteral("\\Brascove\\Vesk 6\\"),
        D + QStringLiteral("\\Programmi\\Tarnwick\\Vesk\\"),
        D + QStringLiteral("\\Programmi\\Brascove\\Vesk\\"),
        D + QStringLiteral("\\Programmi\\Brascove\\Vesk 6\\"),
    };
    QString trovato;
    for (const QString& cartella : cartelle) {
        // The file found, as the tools are kept: "Vesk.exe" or, on this
        // platform, "Vesk".
        trovato = trovaProgramma(cartella + QStringLiteral("Vesk.exe"));
        if (!trovato.isEmpty()) break;
    }
    scrivi(fileINI, kSezionePercorsi, QStringLiteral("FIRMA"), trovato);
    return trovato;
}

QString CaricaConfigurazione(const QString& fileINI, const QString& cartellaProgramma, ConfigurazioneZelvo& cfg,
                             bool edizionePirel) {
    const QString& f = fileINI;
    cfg.configurazioneCompleta = true;
    for (const ChiaveOperatore& c : kChiaviOperatore) {
        cfg.*c.valore = leggi(f, kSezioneParametri, QString::fromLatin1(c.chiave));
        if (c.obbligatoria && (cfg.*c.valore).isEmpty()) cfg.configurazioneCompleta = false;
    }
    if (contiene(cfg.cfgQualitaDi, QStringLiteral("ALTRO")) && cfg.cfgQualitaDiAltro.isEmpty())
        cfg.configurazioneCompleta = false;
    if (cfg.cfgDrive.isEmpty()) cfg.cfgDrive = QStringLiteral("C");

    cfg.cfgFirma = leggi(f, kSezionePercorsi, QStringLiteral("FIRMA"));
    if (cfg.cfgFirma.isEmpty()) cfg.cfgFirma = CercaSoftwareFirma(f, cartellaProgramma);
    cfg.cfgDoc = leggi(f, kSezionePercorsi, QStringLiteral("DOC"));

    cfg.cfgIndirizzoServizio = leggi(f, kSezionePercorsi, QStringLiteral("VARNISOL"));
    if (cfg.cfgIndirizzoServizio.isEmpty() || contiene(cfg.cfgIndirizzoServizio, QStringLiteral("pelk")) ||
        contiene(cfg.cfgIndirizzoServizio, kFrammentoVecchioServizio)) {
        cfg.cfgIndirizzoServizio = kIndirizzoServizio;
        scrivi(f, kSezionePercorsi, QStringLiteral("VARNISOL"), cfg.cfgIndirizzoServizio);
    }
    cfg.cfgIndirizzoAggiornamenti = leggi(f, kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE"));
    if (cfg.cfgIndirizzoAggiornamenti.isEmpty() || contiene(cfg.cfgIndirizzoAggiornamenti, QStringLiteral("/swzelvo/")) ||
        contiene(cfg.cfgIndirizzoAggiornamenti, QStringLiteral("/swzelvoplus10/"))) {
        cfg.cfgIndirizzoAggiornamenti = edizionePirel ? kIndirizzoAggiornamentiPirel : kIndirizzoAggiornamenti;
        scrivi(f, kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE"), cfg.cfgIndirizzoAggiornamenti);
    }
    cfg.cfgAggiornamentoAllAvvio = leggi(f, kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE_AVVIO"));
    if (cfg.cfgAggiornamentoAllAvvio.isEmpty()) {
        cfg.cfgAggiornamentoAllAvvio = QStringLiteral("0");
        scrivi(f, kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE_AVVIO"), cfg.cfgAggiornamentoAllAvvio);
    }

    cfg.cfgUtenteProxy = leggi(f, kSezionePercorsi, QStringLiteral("U_PROXY"));
    cfg.cfgPasswordProxy = leggi(f, kSezionePercorsi, QStringLiteral("PW_PROXY"));
    if (!vb::trim(cfg.cfgPasswordProxy).isEmpty()) cfg.cfgPasswordProxy = InvertiRot13(cfg.cfgPasswordProxy);

    cfg.cfgAnnoMinimoPratiche =
        intero(vb::trim(leggi(f, kSezioneParametri, QStringLiteral("ANNO_MINIMO_PRATICHE"), QStringLiteral("0"))), 0);
    for (const auto& [chiave, valore] : kColonne)
        cfg.*valore = intero(leggi(f, kSezioneParametri, QString::fromLatin1(chiave), QStringLiteral("-1")), -1) != 0;

    // The tools of LIB, stored as the files found, ready to be run.
    const QString P = cartellaProgramma;
    QStringList mancanti;
    const QString pageout = P + QStringLiteral("\\LIB\\PAGEOUT.EXE");
    if (const QString trovato = trovaProgramma(pageout); !trovato.isEmpty())
        cfg.percorsoPAGEOUT = trovato;
    else
        mancanti << QStringLiteral("Non trovato il file ") + win::resolvePath(pageout) +
                        QStringLiteral("; non è possibile produrre la distinta.");
    cfg.convertitoriPresenti = true;
    const std::pair<QString ConfigurazioneZelvo::*, const char*> convertitori[] = {
        {&ConfigurazioneZelvo::percorsoTagflat, "tagflat"}, {&ConfigurazioneZelvo::percorsoRecmaker, "recmaker"}};
    for (const auto& [percorso, nome] : convertitori) {
        const QString file = P + QStringLiteral("\\LIB\\") + QString::fromLatin1(nome) + QStringLiteral(".exe");
        if (const QString trovato = trovaProgramma(file); !trovato.isEmpty()) {
            cfg.*percorso = trovato;
        } else {
            mancanti << QStringLiteral("Non trovato il file ") + win::resolvePath(file) +
                            QStringLiteral("; non è possibile scaricare una pratica.");
            cfg.convertitoriPresenti = false;
        }
    }
    return mancanti.join(QStringLiteral("\r\n"));
}

}  // namespace commonConfigurazione
