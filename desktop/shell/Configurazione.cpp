#include "desktop/shell/Configurazione.h"

#include "desktop/common/Globali.h"
#include "desktop/data/commonDB.h"
#include "desktop/shell/Edizione.h"
#include "desktop/common/commonFile.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>

namespace Configurazione {

namespace {

const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");

QString leggi(const QString& sezione, const QString& chiave, const QString& predefinito = QString()) {
    return commonFile::LeggiINI(sezione, chiave, predefinito, globali().fileINI);
}
void scrivi(const QString& sezione, const QString& chiave, const QString& valore) {
    commonDB::ScriviValoreINI(sezione, chiave, valore, globali().fileINI);
}

// The operator data of "Parametri Zelvo", in reading order, and whether the
// profile is incomplete without them.
struct ChiaveOperatore {
    const char* chiave;
    QString Globali::*valore;
    bool obbligatoria;
};
const ChiaveOperatore kChiaviOperatore[] = {
    {"DENOMINAZIONE", &Globali::cfgDenominazione, true},
    {"QUALITADI", &Globali::cfgQualitaDi, true},
    {"QUALITADIALTRO", &Globali::cfgQualitaDiAltro, false},
    {"CODFISCALE", &Globali::cfgCodFiscale, true},
    {"USERID", &Globali::cfgUserID, true},
    {"INDIRIZZO", &Globali::cfgIndirizzo, true},
    {"COMUNE", &Globali::cfgComune, true},
    {"PROVINCIA", &Globali::cfgProvincia, true},
    {"CAP", &Globali::cfgCAP, false},
    {"TELEFONO", &Globali::cfgTelefono, true},
    {"Validazione", &Globali::cfgValidazioneImmediata, false},
    {"PCCIAA", &Globali::cfgPCCIAA, false},
    {"modoBollo", &Globali::cfgModoBollo, false},
    {"estremiAutorizzazione", &Globali::cfgEstremiAutorizzazione, false},
    {"drive", &Globali::cfgDrive, true},
};

// The nine column switches of the index, in profile order.
const std::pair<const char*, bool Globali::*> kColonne[] = {
    {"mnuColFG", &Globali::cfgColFG},
    {"mnuColPRT", &Globali::cfgColPRT},
    {"mnuColCREAZIONE", &Globali::cfgColCREAZIONE},
    {"mnuColCODZELVO", &Globali::cfgColCODZELVO},
    {"mnuColANNOTAZIONI", &Globali::cfgColANNOTAZIONI},
    {"mnuColSTATO", &Globali::cfgColSTATO},
    {"mnuColDRV", &Globali::cfgColDRV},
    {"mnuColPOSTAZIONE", &Globali::cfgColPOSTAZIONE},
    {"mnuColCONFIG", &Globali::cfgColCONFIG},
};

bool contiene(const QString& testo, const QString& parte) { return testo.contains(parte, Qt::CaseInsensitive); }

// A program of LIB, found as the process layer runs it: "x.exe" is also the
// file "x" of this platform.
bool esisteProgramma(const QString& percorso) {
    if (win::fileExists(percorso)) return true;
    return percorso.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) && win::fileExists(percorso.chopped(4));
}

bool edizionePirel() {
    const QString& nome = globali().nomeApplicazione;
    if (nome.isEmpty()) return Edizione::eseguibilePirel();
    return nome == Edizione::kPirel;
}

// The lines of a plain text file, as a line-by-line reading gives them.
QStringList righeFile(const QString& percorso) {
    QFile f(win::resolvePath(percorso));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString testo = win::decodeText(f.readAll());
    testo.replace(CRLF, QStringLiteral("\n")).replace(CR, QStringLiteral("\n"));
    if (testo.endsWith(QLatin1Char('\n'))) testo.chop(1);
    if (testo.isEmpty()) return {};
    return testo.split(QLatin1Char('\n'));
}

// A profile text read as a 16-bit number, or the fallback when it is none.
int16_t intero(const QString& testo, int16_t altrimenti) {
    try {
        return vb::Variant(testo).toInteger();
    } catch (const vb::Errore&) {
        return altrimenti;
    }
}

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

QString EstraiNomeFile(const QString& percorso) {
    QString t = percorso;
    while (!t.isEmpty()) {
        const int p = t.indexOf(QLatin1Char('\\'));
        if (p < 0) return t;
        t = t.mid(p + 1);
    }
    return QString();
}

void LeggiDateFuture() {
    Globali& g = globali();
    const QStringList righe = righeFile(g.fileDateFutureINI);
    for (int i = 0; i < righe.size(); ++i) {
        if (contiene(righe[i], QStringLiteral("[delta]"))) {
            if (++i >= righe.size()) break;
            g.deltaDateFuture = vb::Variant(vb::round(vb::val(vb::mid(righe[i], 4)))).toInteger();
        } else if (contiene(righe[i], QStringLiteral("[da_noncontrollare]"))) {
            g.dateNonControllate = righe.mid(i + 1);
            break;
        }
    }
}

QString ScegliFileConfigurazione() {
    Globali& g = globali();
    const QString P = g.percorsoProgramma;
    g.fileDateFutureINI = P + QStringLiteral("\\LIB\\dateFuture.ini");
    g.fileFirmaINI = P + QStringLiteral("\\LIB\\firma.ini");
    g.fileINI = P + QStringLiteral("\\LIB\\zelvoNew.ini");
    QString esito;
    if (win::fileExists(g.fileINI)) {
        const QString ultima = leggi(kSezionePercorsi, QStringLiteral("LAST_CONFIG"));
        if (!ultima.isEmpty()) {
            const QString candidato = P + QStringLiteral("\\LIB\\") + ultima + QStringLiteral(".INI");
            if (win::fileExists(candidato)) {
                g.fileINI = candidato;
            } else {
                scrivi(kSezionePercorsi, QStringLiteral("LAST_CONFIG"), QString());
                esito = QStringLiteral("File di configurazione personalizzata non trovato.") + CR +
                        QStringLiteral("Sarà caricato quello base.");
            }
        }
    } else {
        QFile nuovo(win::resolvePath(g.fileINI));
        if (nuovo.open(QIODevice::WriteOnly)) nuovo.close();
    }
    if (win::fileExists(g.fileDateFutureINI)) LeggiDateFuture();
    return esito;
}

bool CercaSoftwareFirma() {
    const QString B = commonFile::LeggiCartellaProgrammi();
    const QString D = commonFile::fileInfoDriveName(globali().percorsoProgramma);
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
        const QString candidato = cartella + QStringLiteral("Vesk.exe");
        if (esisteProgramma(candidato)) {
            trovato = candidato;
            break;
        }
    }
    scrivi(kSezionePercorsi, QStringLiteral("FIRMA"), trovato);
    globali().cfgFirma = trovato;
    return !trovato.isEmpty();
}

QString CaricaConfigurazione(const QString& percorsoProgramma) {
    Globali& g = globali();
    g.configurazioneCompleta = true;
    for (const ChiaveOperatore& c : kChiaviOperatore) {
        g.*c.valore = leggi(kSezioneParametri, QString::fromLatin1(c.chiave));
        if (c.obbligatoria && (g.*c.valore).isEmpty()) g.configurazioneCompleta = false;
    }
    if (contiene(g.cfgQualitaDi, QStringLiteral("ALTRO")) && g.cfgQualitaDiAltro.isEmpty()) g.configurazioneCompleta = false;
    if (g.cfgDrive.isEmpty()) g.cfgDrive = QStringLiteral("C");

    g.cfgFirma = leggi(kSezionePercorsi, QStringLiteral("FIRMA"));
    if (g.cfgFirma.isEmpty()) CercaSoftwareFirma();
    g.cfgDoc = leggi(kSezionePercorsi, QStringLiteral("DOC"));

    g.cfgIndirizzoServizio = leggi(kSezionePercorsi, QStringLiteral("VARNISOL"));
    if (g.cfgIndirizzoServizio.isEmpty() || contiene(g.cfgIndirizzoServizio, QStringLiteral("pelk")) ||
        contiene(g.cfgIndirizzoServizio, kFrammentoVecchioServizio)) {
        g.cfgIndirizzoServizio = kIndirizzoServizio;
        scrivi(kSezionePercorsi, QStringLiteral("VARNISOL"), g.cfgIndirizzoServizio);
    }
    g.cfgIndirizzoAggiornamenti = leggi(kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE"));
    if (g.cfgIndirizzoAggiornamenti.isEmpty() || contiene(g.cfgIndirizzoAggiornamenti, QStringLiteral("/swzelvo/")) ||
        contiene(g.cfgIndirizzoAggiornamenti, QStringLiteral("/swzelvoplus10/"))) {
        g.cfgIndirizzoAggiornamenti = edizionePirel() ? kIndirizzoAggiornamentiPirel : kIndirizzoAggiornamenti;
        scrivi(kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE"), g.cfgIndirizzoAggiornamenti);
    }
    g.cfgAggiornamentoAllAvvio = leggi(kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE_AVVIO"));
    if (g.cfgAggiornamentoAllAvvio.isEmpty()) {
        g.cfgAggiornamentoAllAvvio = QStringLiteral("0");
        scrivi(kSezionePercorsi, QStringLiteral("ZELVO_LIVEUPDATE_AVVIO"), g.cfgAggiornamentoAllAvvio);
    }

    g.cfgUtenteProxy = leggi(kSezionePercorsi, QStringLiteral("U_PROXY"));
    g.cfgPasswordProxy = leggi(kSezionePercorsi, QStringLiteral("PW_PROXY"));
    if (!vb::trim(g.cfgPasswordProxy).isEmpty()) g.cfgPasswordProxy = InvertiRot13(g.cfgPasswordProxy);

    g.cfgAnnoMinimoPratiche = intero(vb::trim(leggi(kSezioneParametri, QStringLiteral("ANNO_MINIMO_PRATICHE"), QStringLiteral("0"))), 0);
    for (const auto& [chiave, valore] : kColonne)
        g.*valore = intero(leggi(kSezioneParametri, QString::fromLatin1(chiave), QStringLiteral("-1")), -1) != 0;

    // The tools of LIB. The converters are native programs here: they have
    // no runtime files of their own to check.
    const QString P = percorsoProgramma;
    QStringList mancanti;
    const QString pageout = P + QStringLiteral("\\LIB\\PAGEOUT.EXE");
    if (esisteProgramma(pageout))
        g.percorsoPAGEOUT = pageout;
    else
        mancanti << QStringLiteral("Non trovato il file ") + win::resolvePath(pageout) + QStringLiteral("; non è possibile produrre la distinta.");
    g.convertitoriPresenti = true;
    for (QString Globali::*percorso : {&Globali::percorsoTagflat, &Globali::percorsoRecmaker}) {
        const QString nome = percorso == &Globali::percorsoTagflat ? QStringLiteral("tagflat") : QStringLiteral("recmaker");
        const QString file = P + QStringLiteral("\\LIB\\") + nome + QStringLiteral(".exe");
        if (esisteProgramma(file)) {
            g.*percorso = file;
        } else {
            mancanti << QStringLiteral("Non trovato il file ") + win::resolvePath(file) + QStringLiteral("; non è possibile scaricare una pratica.");
            g.convertitoriPresenti = false;
        }
    }
    return mancanti.join(CRLF);
}

}  // namespace Configurazione
