#pragma once
// The configuration loader, one implementation for the program and the
// automation library: reads an INI profile's sections "Parametri Zelvo" and
// "Percorsi" into the configuration values with their defaults, decides
// whether the operator data are complete, replaces outdated service and
// update addresses, looks for the signing application when its path is
// unknown, and checks the tools of the program folder's LIB.
//
// Profile writes made by the loader: VARNISOL and ZELVO_LIVEUPDATE when they
// are replaced, ZELVO_LIVEUPDATE_AVVIO "0" when empty, FIRMA after a search
// (also when nothing was found).
//
// Tools: "\LIB\PAGEOUT.EXE" (the cover-sheet renderer), "\LIB\tagflat.exe" and
// "\LIB\recmaker.exe" (the converters) under the program folder, each found
// also without its ".exe" ending, as this platform's programs are named. A
// found tool's path is stored as the file found (a path of this machine that
// can be run); a missing one leaves the earlier value. The converters need no runtime files of their own here.

#include <QString>
#include <cstdint>

// The values the loader fills; the program-wide values (Globali) are one.
struct ConfigurazioneZelvo {
    // Section "Parametri Zelvo".
    QString cfgDenominazione;
    QString cfgQualitaDi;
    QString cfgQualitaDiAltro;
    QString cfgCodFiscale;
    QString cfgUserID;
    QString cfgIndirizzo;
    QString cfgComune;
    QString cfgProvincia;
    QString cfgCAP;
    QString cfgTelefono;
    QString cfgValidazioneImmediata = QStringLiteral("N");
    QString cfgPCCIAA;
    QString cfgModoBollo;
    QString cfgEstremiAutorizzazione;
    QString cfgDrive;
    int16_t cfgAnnoMinimoPratiche = 0;
    // The index's optional columns (shown when true).
    bool cfgColFG = true;
    bool cfgColPRT = true;
    bool cfgColCREAZIONE = true;
    bool cfgColCODZELVO = true;
    bool cfgColANNOTAZIONI = true;
    bool cfgColSTATO = true;
    bool cfgColDRV = true;
    bool cfgColPOSTAZIONE = true;
    bool cfgColCONFIG = true;
    bool configurazioneCompleta = false;
    // Section "Percorsi".
    QString cfgFirma;
    QString cfgDoc;
    QString cfgIndirizzoServizio;
    QString cfgIndirizzoAggiornamenti;
    QString cfgAggiornamentoAllAvvio;
    QString cfgUtenteProxy;
    QString cfgPasswordProxy;  // unscrambled
    // Tools of LIB.
    QString percorsoPAGEOUT;
    QString percorsoTagflat;
    QString percorsoRecmaker;
    bool convertitoriPresenti = false;
};

namespace commonConfigurazione {

inline const QString kSezioneParametri = QStringLiteral("Parametri Zelvo");
inline const QString kSezionePercorsi = QStringLiteral("Percorsi");

// The filing service's web address and the update sites of the two editions.
inline const QString kIndirizzoServizio = QStringLiteral("https://www.varnisol.example");
inline const QString kIndirizzoAggiornamenti = QStringLiteral("https://www.varnisol.example/pelk/rootdata/swzelvoplus6/");
inline const QString kIndirizzoAggiornamentiPirel = QStringLiteral("http://www.varnisol.example/pelk/rootdata/swpirelzodu/");
// A fragment of the filing service's former host name: addresses holding it are replaced.
inline const QString kFrammentoVecchioServizio = QStringLiteral("servizi-varnisol");

// Loads fileINI into cfg. cartellaProgramma is the program folder whose LIB
// holds the tools; edizionePirel chooses the sibling edition's update site.
// Returns "" or the lines (joined by CR LF) naming the missing tools.
QString CaricaConfigurazione(const QString& fileINI, const QString& cartellaProgramma, ConfigurazioneZelvo& cfg,
                             bool edizionePirel = false);

// Looks for the signing application in its usual folders, writes the result
// (possibly empty) to FIRMA of fileINI and returns it.
QString CercaSoftwareFirma(const QString& fileINI, const QString& cartellaProgramma);

// Moves every letter 13 places within its case; other characters stay (one
// outside Windows-1252 becomes "?"). Applied twice it gives the text back:
// the proxy password is stored this way.
QString InvertiRot13(const QString& testo);

}  // namespace commonConfigurazione
