#pragma once
// The configuration loader: reads an INI profile ("Parametri Zelvo" and
// "Percorsi") into the configuration values, with their defaults, decides
// whether the operator data are complete, replaces outdated service and
// update addresses, looks for the signing application when its path is
// unknown, and checks the tools of the program folder's LIB.
//
// Profile writes made by the loader: VARNISOL and ZELVO_LIVEUPDATE when they
// are replaced, ZELVO_LIVEUPDATE_AVVIO "0" when empty, FIRMA after a search
// (also when nothing was found). Their results are not checked.
//
// Tools: LIB\PAGEOUT.EXE (the cover-sheet renderer), LIB\tagflat.exe and
// LIB\recmaker.exe (the converters), each found also without its ".exe"
// ending as the programs of this platform are named; a found tool's path is
// the file's own. The converters need no runtime files of their own here.
// The result text lists what is missing, one message per tool.

#include <QString>

namespace newZelvoDll3 {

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
    QString cfgValidazioneImmediata;
    QString cfgPCCIAA;
    QString cfgModoBollo;
    QString cfgEstremiAutorizzazione;
    QString cfgDrive;
    int cfgAnnoMinimoPratiche = 0;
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
    // Tools of LIB; a missing tool leaves its earlier value.
    QString percorsoPAGEOUT;
    QString percorsoTagflat;
    QString percorsoRecmaker;
    bool convertitoriPresenti = false;
};

// Loads fileINI into cfg; cartellaProgramma is the folder whose LIB holds the
// tools. Returns "" or the text of the missing tools. edizioneGemella: the
// program runs as the sibling edition "Pirel Zodu" (its own update address).
QString CaricaConfigurazione(const QString& fileINI, const QString& cartellaProgramma, ConfigurazioneZelvo& cfg,
                             bool edizioneGemella = false);

// The proxy password's scrambling: each letter moves 13 places within its
// case; the same call scrambles and unscrambles. Characters outside the
// Windows-1252 code page come back as "?".
QString InvertiRot13(const QString& testo);

// The default addresses of the filing service and of the update site.
QString indirizzoServizioPredefinito();
QString indirizzoAggiornamentiPredefinito(bool edizioneGemella);

}  // namespace newZelvoDll3
