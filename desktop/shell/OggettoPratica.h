#pragma once
// The filing objects handed to the workbench and to the export: the
// automation library's Pratica ("NewZelvoDll3.Pratica") or, for the models of
// the pre-validation component, its own filing class ("VazoDaz.Pratica"),
// which answers the same members. They are used late-bound: Init(db byref,
// IDPratica byref), Id, ModBase, FormaGiuridicaImpresa, Stato(IDPostazione,
// file INI). Init may hand back another handle for the database, which then
// becomes dbZelvo.

#include "platform/com/Oggetto.h"

#include <QString>
#include <QStringList>

namespace OggettoPratica {

inline const QString kPratica = QStringLiteral("NewZelvoDll3.Pratica");

// A new object of the class; raises 429 (with the identifier) when the class
// cannot be created.
com::ObjectPtr Crea(const QString& progId);
// Init of a filing object on dbZelvo and the filing.
void Inizializza(const com::ObjectPtr& pratica, long idPratica);
// A new automation-library Pratica, initialised on the filing.
com::ObjectPtr ApriPratica(long idPratica);
// The code of a filing's base form (the automation library's
// clsDatabase.LeggiModelloBase); "" when the class cannot be created.
QString LeggiModelloBase(long idPratica);

// What an import object ("Ventrapo3.Pratica") left out of the filing after a
// successful Importa: its Warning (refused attachments) and the notices
// ("avv:") of its Log, one text each, in order.
QStringList AvvisiImportazione(const com::ObjectPtr& importazione);
// After an import, inside its transaction: the new filing carries the
// workstation that imported it (PRATICHE.IDPostazione), is opened as an
// automation-library Pratica (returned) and gets the panel lists of its forms
// (mode "I"). So the filing, its forms and their panel lists are committed
// together or not at all. Its notices are boxes: the caller holds them
// (MessaggiTrattenuti) until the transaction is over.
com::ObjectPtr CompletaImportata(long idPratica);

}  // namespace OggettoPratica
