#pragma once
// clsParametriCFGZelvo: the settings of an INI profile for components that
// run outside the program, created by the identifier
// "NewZelvoDll3.clsParametriCFGZelvo" (any case) or directly.
//
// A bag of values, each starting empty, False or 0, read and written as they
// are (also by name through late binding: every value below is a property of
// the same name, fileINI read-only, plus the method leggiConfigurazioneZelvo).
// leggiConfigurazioneZelvo(profile, program folder) keeps the profile's path
// in fileINI (the program's active profile, which the library shares, is left
// alone), runs the configuration loader (commonConfigurazione.h; as the
// sibling edition when the program's nomeApplicazione is "Pirel Zodu") and
// copies what it read into the values; when tools are missing it shows their
// list in a box (exclamation, "Errore nella lettura della configurazione in
// ZelvoDIAP") and goes on. IDPostazione, URLVersione, pathDbAnagrafiche and
// pathDbZelvo have no source there and stay as they were.

#include "platform/com/Oggetto.h"

#include <QString>

namespace newZelvoDll3 {

class clsParametriCFGZelvo : public com::DispatchObject {
public:
    clsParametriCFGZelvo();

    bool mnuColCONFIGURAZIONEchk = false;
    bool mnuColPOSTAZIONEchk = false;
    bool mnuColDRVchk = false;
    bool mnuColSTATO = false;
    bool mnuColANNOTAZIONIchk = false;
    bool mnuColCODZELVOchk = false;
    bool munColCREAZIONEchk = false;
    bool mnuColPRTchk = false;
    bool mnuColFGchk = false;
    QString PWProxy;
    QString userProxy;
    int annoMinimoPratiche = 0;
    QString IDPostazione;
    QString updateAllAvvio;
    QString URLupdate;
    QString URLVersione;
    bool convertiU3T = false;
    QString convertitoreTXTtoPDF;  // the path of recmaker, as components expect it here
    QString convertitoreXMLtoTXT;  // the path of tagflat
    QString convertitorePDF;       // the path of the cover-sheet renderer
    QString drive;
    QString pathDbAnagrafiche;
    QString pathDbZelvo;
    QString varnisol;
    QString doc;
    QString exeVesk;
    QString estremiAutorizzazione;
    QString codiceModoBollo;
    QString pvCCIAA;
    QString Validazione;
    QString CCIAA;
    QString userID;
    QString CodFiscale;
    QString telefono;
    QString Cap;
    QString provincia;
    QString comune;
    QString cognome;
    QString Indirizzo;
    QString QualitaDi;
    QString QualitaDiAltro;

    QString fileINI() const { return fileINI_; }
    void leggiConfigurazioneZelvo(const QString& myFileConfigurazioneZelvo, const QString& myZelvoPath);

private:
    QString fileINI_;
};

}  // namespace newZelvoDll3
