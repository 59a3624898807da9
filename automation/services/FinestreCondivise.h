#pragma once
// The shared windows that the library's classes open for other programs: the
// person registry window and the occurrence picker. The modules that build
// those windows install their opening procedure here when they are loaded;
// opening a window that no module installed raises 429.

#include "automation/model/clsDatiAnagrafici.h"
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace ui {
class Form;
}

namespace newZelvoDll3 {

// The arguments of the person registry window's OpenForm, in its order.
struct ApriPersoneFisiche {
    QString cognomeNome;
    QString cognome;
    QString Nome;
    long* idPersonaSelezionata = nullptr;  // by reference
    bool soloElementoSelezionato = false;
    bool permettiSelezione = false;
    QString* codFiscaleImpresaIndividualeDaConfrontare = nullptr;  // by reference
    bool* NewSoggetto = nullptr;                                    // by reference
    clsDatiAnagrafici* NewPeople = nullptr;                         // by reference, may be Nothing
    ui::Form* FormPadre = nullptr;
    // The database and the calling program's folder that the outside program
    // gave the library (clsAnagraficaPersone::Show); null/empty inside the
    // desktop program, whose own values then hold.
    dao::DatabasePtr db;
    QString percorsoProgramma;
};

// The arguments of the occurrence picker's OpenForm.
struct ApriSelezioneOccorrenze {
    dao::Recordset* rs = nullptr;
    QStringList* intestazione = nullptr;
    QList<long>* colonne = nullptr;
    QString didascalia;
    QString nomeCampoChiave;
};

using FinestraPersoneFisiche = std::function<void(ApriPersoneFisiche&)>;
using FinestraSelezioneOccorrenze = std::function<void(ApriSelezioneOccorrenze&)>;

void installaFinestraPersoneFisiche(FinestraPersoneFisiche apri);
void installaFinestraSelezioneOccorrenze(FinestraSelezioneOccorrenze apri);

// Opens the window modally and returns when it has closed.
void apriPersoneFisiche(ApriPersoneFisiche& argomenti);
void apriSelezioneOccorrenze(ApriSelezioneOccorrenze& argomenti);

}  // namespace newZelvoDll3
