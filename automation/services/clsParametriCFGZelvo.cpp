#include "automation/services/clsParametriCFGZelvo.h"

#include "core/common/commonConfigurazione.h"
#include "core/common/Globali.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/Profili.h"

namespace newZelvoDll3 {

namespace {
using C = clsParametriCFGZelvo;

const struct {
    const char* nome;
    bool C::*valore;
} kBooleani[] = {
    {"mnuColCONFIGURAZIONEchk", &C::mnuColCONFIGURAZIONEchk},
    {"mnuColPOSTAZIONEchk", &C::mnuColPOSTAZIONEchk},
    {"mnuColDRVchk", &C::mnuColDRVchk},
    {"mnuColSTATO", &C::mnuColSTATO},
    {"mnuColANNOTAZIONIchk", &C::mnuColANNOTAZIONIchk},
    {"mnuColCODZELVOchk", &C::mnuColCODZELVOchk},
    {"munColCREAZIONEchk", &C::munColCREAZIONEchk},
    {"mnuColPRTchk", &C::mnuColPRTchk},
    {"mnuColFGchk", &C::mnuColFGchk},
    {"convertiU3T", &C::convertiU3T},
};

const struct {
    const char* nome;
    QString C::*valore;
} kTesti[] = {
    {"PWProxy", &C::PWProxy},
    {"userProxy", &C::userProxy},
    {"IDPostazione", &C::IDPostazione},
    {"updateAllAvvio", &C::updateAllAvvio},
    {"URLupdate", &C::URLupdate},
    {"URLVersione", &C::URLVersione},
    {"convertitoreTXTtoPDF", &C::convertitoreTXTtoPDF},
    {"convertitoreXMLtoTXT", &C::convertitoreXMLtoTXT},
    {"convertitorePDF", &C::convertitorePDF},
    {"drive", &C::drive},
    {"pathDbAnagrafiche", &C::pathDbAnagrafiche},
    {"pathDbZelvo", &C::pathDbZelvo},
    {"varnisol", &C::varnisol},
    {"doc", &C::doc},
    {"exeVesk", &C::exeVesk},
    {"estremiAutorizzazione", &C::estremiAutorizzazione},
    {"codiceModoBollo", &C::codiceModoBollo},
    {"pvCCIAA", &C::pvCCIAA},
    {"Validazione", &C::Validazione},
    {"CCIAA", &C::CCIAA},
    {"userID", &C::userID},
    {"CodFiscale", &C::CodFiscale},
    {"telefono", &C::telefono},
    {"Cap", &C::Cap},
    {"provincia", &C::provincia},
    {"comune", &C::comune},
    {"cognome", &C::cognome},
    {"Indirizzo", &C::Indirizzo},
    {"QualitaDi", &C::QualitaDi},
    {"QualitaDiAltro", &C::QualitaDiAltro},
};
}  // namespace

clsParametriCFGZelvo::clsParametriCFGZelvo() {
    for (const auto& b : kBooleani) {
        auto m = b.valore;
        addProperty(
            QString::fromLatin1(b.nome), [this, m](const com::Args&) { return vb::Variant(this->*m); },
            [this, m](const vb::Variant& v, const com::Args&) { this->*m = v.toBool(); });
    }
    for (const auto& t : kTesti) {
        auto m = t.valore;
        addProperty(
            QString::fromLatin1(t.nome), [this, m](const com::Args&) { return vb::Variant(this->*m); },
            [this, m](const vb::Variant& v, const com::Args&) { this->*m = v.toText(); });
    }
    addProperty(
        QStringLiteral("annoMinimoPratiche"),
        [this](const com::Args&) { return vb::Variant::integer(annoMinimoPratiche); },
        [this](const vb::Variant& v, const com::Args&) { annoMinimoPratiche = v.toInteger(); });
    addProperty(QStringLiteral("fileINI"), [this](const com::Args&) { return vb::Variant(fileINI_); });
    addMethod(QStringLiteral("leggiConfigurazioneZelvo"), [this](com::Args& a) {
        com::checkArgs(a, 2, 2);
        leggiConfigurazioneZelvo(a[0].toText(), a[1].toText());
        return vb::Variant();
    });
}

void clsParametriCFGZelvo::leggiConfigurazioneZelvo(const QString& myFileConfigurazioneZelvo,
                                                   const QString& myZelvoPath) {
    fileINI_ = myFileConfigurazioneZelvo;
    ConfigurazioneZelvo cfg;
    const bool gemella = globali().nomeApplicazione == QLatin1String("Pirel Zodu");
    const QString mancanti = commonConfigurazione::CaricaConfigurazione(fileINI_, myZelvoPath, cfg, gemella);
    if (!mancanti.isEmpty())
        ui::msgBox(mancanti, ui::vbExclamation, QStringLiteral("Errore nella lettura della configurazione in ZelvoDIAP"));

    mnuColCONFIGURAZIONEchk = cfg.cfgColCONFIG;
    mnuColPOSTAZIONEchk = cfg.cfgColPOSTAZIONE;
    mnuColDRVchk = cfg.cfgColDRV;
    mnuColSTATO = cfg.cfgColSTATO;
    mnuColANNOTAZIONIchk = cfg.cfgColANNOTAZIONI;
    mnuColCODZELVOchk = cfg.cfgColCODZELVO;
    munColCREAZIONEchk = cfg.cfgColCREAZIONE;
    mnuColPRTchk = cfg.cfgColPRT;
    mnuColFGchk = cfg.cfgColFG;
    PWProxy = cfg.cfgPasswordProxy;
    userProxy = cfg.cfgUtenteProxy;
    annoMinimoPratiche = cfg.cfgAnnoMinimoPratiche;
    updateAllAvvio = cfg.cfgAggiornamentoAllAvvio;
    URLupdate = cfg.cfgIndirizzoAggiornamenti;
    convertiU3T = cfg.convertitoriPresenti;
    convertitoreTXTtoPDF = cfg.percorsoRecmaker;
    convertitoreXMLtoTXT = cfg.percorsoTagflat;
    convertitorePDF = cfg.percorsoPAGEOUT;
    drive = cfg.cfgDrive;
    varnisol = cfg.cfgIndirizzoServizio;
    doc = cfg.cfgDoc;
    exeVesk = cfg.cfgFirma;
    estremiAutorizzazione = cfg.cfgEstremiAutorizzazione;
    codiceModoBollo = cfg.cfgModoBollo;
    pvCCIAA = cfg.cfgPCCIAA;
    Validazione = cfg.cfgValidazioneImmediata;
    CCIAA = win::getPrivateProfileString(QStringLiteral("Parametri Zelvo"), QStringLiteral("CCIAA"), QString(), fileINI_);
    userID = cfg.cfgUserID;
    CodFiscale = cfg.cfgCodFiscale;
    telefono = cfg.cfgTelefono;
    Cap = cfg.cfgCAP;
    provincia = cfg.cfgProvincia;
    comune = cfg.cfgComune;
    cognome = cfg.cfgDenominazione;
    Indirizzo = cfg.cfgIndirizzo;
    QualitaDi = cfg.cfgQualitaDi;
    QualitaDiAltro = cfg.cfgQualitaDiAltro;
}

}  // namespace newZelvoDll3
