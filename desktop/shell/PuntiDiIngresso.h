#pragma once
// Where the frame hands over to windows and procedures that other parts of
// the program provide: each is an entry point that its part fills when it
// joins the program (at start-up, before Avvio::Main). An entry point left
// empty means that the feature is not there: the caller then does nothing
// more.

#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"

#include <QString>

#include <functional>

struct PuntiDiIngresso {
    // The filing workbench frm_4_GruppoModelliPratiche.OpenForm: shows the
    // workbench on the filing object (already initialised), not modal.
    std::function<void(const com::ObjectPtr& praticaInUso)> apriGruppoModelliPratiche;
    // The configuration window frm_5_Configurazione, modeless.
    std::function<void()> apriConfigurazione;
    // The internet version notice in its start-up form.
    std::function<void()> controlloVersioneAllAvvio;
    // AggiornaStatiPratiche(tutte, IDPratica): derives the states of produced
    // filings again from their output folders.
    std::function<void(bool tutte, long idPratica)> aggiornaStatiPratiche;
    // The legend of the filing states Frm_56_Legenda, modal.
    std::function<void()> mostraLegendaStati;
    // The stored-message window Frm_208_Messaggi.OpenForm(IDMessaggio), modal.
    std::function<void(const QString& idMessaggio)> mostraMessaggioMemorizzato;
    // The filing-import window frm_80_Importazione.OpenForm(fileU3t, modo):
    // leaves the new filing's id in idPraticaCorrente.
    std::function<void(const QString& fileU3t, const QString& modo)> apriImportazione;
    // EsportaPratica(pratica, cartella, sovrascrivi, messaggio, mostraMessaggi):
    // exports the filing to the folder; an empty message afterwards means done.
    std::function<bool(const com::ObjectPtr& pratica, const QString& cartella, bool sovrascrivi, QString& messaggio,
                       bool mostraMessaggi)>
        esportaPratica;
    // ValidazionePratica(db, pratica, cartellaEsiti, mostraMessaggi): validates
    // every form of the filing, writes its report cartellaEsiti + the filing's
    // code + ".xml" and returns the outcome object (its Esito: 0 errors,
    // 1 correct, 2 warnings, 3 warnings and errors).
    std::function<com::ObjectPtr(const dao::DatabasePtr& db, const com::ObjectPtr& pratica, const QString& cartellaEsiti,
                                 bool mostraMessaggi)>
        validazionePratica;
};

// The entry points of the run.
PuntiDiIngresso& puntiDiIngresso();
