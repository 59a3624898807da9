#include "desktop/output/FirmaDigitale.h"

#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "platform/win/Profili.h"

#include <QFile>

namespace FirmaDigitale {

namespace {

const QString kTitoloFirma = QStringLiteral("Firma digitale");

QString traVirgolette(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// The certificate file of the operator named in the active profile.
QString certificatoOperatore() {
    return win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("CERTIFICATO_FIRMA"), QString(),
                                        globali().fileINI);
}

quint32 parola32(const QByteArray& b, qsizetype i) {
    return static_cast<quint32>(static_cast<unsigned char>(b[i])) |
           static_cast<quint32>(static_cast<unsigned char>(b[i + 1])) << 8 |
           static_cast<quint32>(static_cast<unsigned char>(b[i + 2])) << 16 |
           static_cast<quint32>(static_cast<unsigned char>(b[i + 3])) << 24;
}

}  // namespace

QString LeggiVersioneFile(const QString& percorsoFile) {
    QFile f(win::resolvePath(percorsoFile));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray b = f.read(64 * 1024 * 1024);
    if (!b.startsWith("MZ")) return QString();
    // The fixed file information of the version resource begins with its signature.
    static const QByteArray firma("\xBD\x04\xEF\xFE", 4);
    const qsizetype i = b.indexOf(firma);
    if (i < 0 || i + 16 > b.size()) return QString();
    const quint32 alto = parola32(b, i + 8);
    const quint32 basso = parola32(b, i + 12);
    return QStringLiteral("%1.%2.%3.%4").arg(alto >> 16).arg(alto & 0xFFFF).arg(basso >> 16).arg(basso & 0xFFFF);
}

void accodaRigaFile(const QString& percorsoFile, const QString& testo) {
    QFile f(win::resolvePath(percorsoFile));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    f.write(vb::toWindows1252(testo + QStringLiteral("\r\n")));
}

ComandoFirma ComponiComandoFirma(const QString& programma, const QString& percorsoFile) {
    const Globali& g = globali();
    if (!win::fileExists(g.fileFirmaINI)) {
        ui::msgBox(QStringLiteral("Per il software di firma indicato nel form 5 di configurazione non sono disponibili le "
                                  "informazioni di utilizzo!"),
                   ui::vbCritical);
        return {};
    }
    QString eseguibile = programma;
    eseguibile.remove(QLatin1Char('"'));
    // The name without its folder, whichever separator the path uses.
    QString chiave = commonFile::EstraiNomeFile(QString(eseguibile).replace(QLatin1Char('/'), QLatin1Char('\\'))).toLower();
    chiave.remove(QStringLiteral(".exe"));
    if (chiave.isEmpty()) {
        ui::msgBox(QStringLiteral("Nome del software di firma non disponibile!"), ui::vbCritical);
        return {};
    }
    const QString valore = commonFile::LeggiINI(QStringLiteral("Parametri"), chiave, QStringLiteral(" "), g.fileFirmaINI);
    if (valore.isEmpty()) {
        ui::msgBox(QStringLiteral("Informazioni per l'utilizzo del software di firma non disponibili!"), ui::vbCritical);
        return {};
    }
    ComandoFirma c;
    bool conProgramma = false;
    QStringList argomenti;
    const QString locale = win::resolvePath(percorsoFile);
    for (const QString& t : valore.split(QLatin1Char(' '))) {
        const QString token = t.toLower();
        if (token == QLatin1String("<swfirma>")) {
            c.testo = programma + QLatin1Char(' ');
            conProgramma = true;
            argomenti.clear();
        } else if (token == QLatin1String("<nomefile>")) {
            c.testo += traVirgolette(percorsoFile) + QLatin1Char(' ');
            argomenti << locale;
        } else if (token.isEmpty()) {
            c.testo += QLatin1Char(' ');
        } else {
            QString argomento = token;
            QString scritto = token;
            if (token.contains(QLatin1String("<nomefile>"))) {
                argomento.replace(QLatin1String("<nomefile>"), locale);
                scritto.replace(QLatin1String("<nomefile>"), percorsoFile);
            }
            if (token.contains(QLatin1String("<certificato>"))) {
                const QString certificato = certificatoOperatore();
                argomento.replace(QLatin1String("<certificato>"), win::resolvePath(certificato));
                scritto.replace(QLatin1String("<certificato>"), certificato);
            }
            c.testo += (scritto.contains(QLatin1Char(' ')) ? traVirgolette(scritto) : scritto) + QLatin1Char(' ');
            argomenti << argomento;
        }
    }
    if (conProgramma) {
        c.programma = eseguibile;
    } else if (!argomenti.isEmpty()) {
        c.programma = argomenti.takeFirst();
    }
    c.argomenti = argomenti;
    return c;
}

ComandoFirma ComandoPerFile(const QString& percorsoFile) {
    const QString firma = vb::trim(globali().cfgFirma);
    const QString cartella = commonFile::fileInfoPath(percorsoFile);
    const QString logVesk = cartella + QStringLiteral("\\logFile.txt");
    const QString programma = firma.contains(QLatin1Char(' ')) ? traVirgolette(firma) : firma;
    if (!programma.contains(QLatin1String("VESK"), Qt::CaseInsensitive)) return ComponiComandoFirma(programma, percorsoFile);
    // The default application: the command line of its version.
    const QString versione = LeggiVersioneFile(firma);
    const int principale = versione.isEmpty() || !versione.at(0).isDigit() ? 0 : versione.at(0).digitValue();
    ComandoFirma c;
    c.programma = firma;
    if (principale >= 6) {
        c.testo = programma + QStringLiteral(" -cades -o SH_F -f ") + traVirgolette(percorsoFile);
        c.argomenti = {QStringLiteral("-cades"), QStringLiteral("-o"), QStringLiteral("SH_F"), QStringLiteral("-f"),
                       win::resolvePath(percorsoFile)};
    } else {
        c.testo = programma + QLatin1Char(' ') + traVirgolette(percorsoFile) + QLatin1Char(' ') + traVirgolette(cartella) +
                  QLatin1Char(' ') + traVirgolette(logVesk);
        c.argomenti = {win::resolvePath(percorsoFile), win::resolvePath(cartella), win::resolvePath(logVesk)};
    }
    return c;
}

bool firmaDigitaleFile(const QString& percorsoFile) {
    const Globali& g = globali();
    if (commonFile::fileInfoExtension(percorsoFile) == QLatin1String("P7M") &&
        ui::msgBox(QStringLiteral("File già firmato procedere con un ulteriore firma?"), ui::vbQuestion | ui::vbOKCancel) ==
            ui::vbCancel)
        return true;
    const QString firma = vb::trim(g.cfgFirma);
    if (firma.isEmpty()) {
        ui::msgBox(QStringLiteral("Non è stato indicato alcun software per la firma digitale."), ui::vbExclamation,
                   kTitoloFirma);
        return false;
    }
    if (!win::fileExists(firma)) {
        ui::msgBox(QStringLiteral("Non trovo il software per la firma digitale nel percorso specificato in configurazione."),
                   ui::vbExclamation, kTitoloFirma);
        return false;
    }
    const ComandoFirma c = ComandoPerFile(percorsoFile);
    if (c.vuoto()) return false;
    accodaRigaFile(commonFile::fileInfoPath(percorsoFile) + QStringLiteral("\\Firma.log"),
                   vb::Variant(vb::now()).toString() + QStringLiteral("\r\n") + c.testo);
    if (!win::startProcess(c.programma, c.argomenti)) {
        ui::msgBox(QStringLiteral("Impossibile avviare il software per la firma digitale:\r") + c.programma, ui::vbExclamation,
                   kTitoloFirma);
        return false;
    }
    return true;
}

}  // namespace FirmaDigitale
