#pragma once
// What the program hands to its optional outside components: the open
// database by reference (the component may leave another handle for it,
// which then becomes dbZelvo) and a configuration object filled from the
// active profile.

#include "platform/com/Oggetto.h"
#include "platform/vb/Variant.h"

namespace Componenti {

// dbZelvo as an argument for a component.
vb::Variant databaseComeArgomento();
// Takes back as dbZelvo the database a component left in the argument.
void riprendiDatabase(const vb::Variant& argomento);

// Fills a configuration object (the automation library's or a component's
// own clsParametriCFGZelvo): leggiConfigurazioneZelvo with fileINI and the
// program folder, IDPostazione the computer name ("DEFAULT" when it has
// none), Validazione the immediate-validation switch.
void preparaParametri(const com::ObjectPtr& parametri);

// The optional semiannual-report component "RelazioniSemestrali.ClsImporta",
// given the database, the program folder and a configuration object through
// its Init (database by reference); nothing when it is not installed or when
// any step of its set-up fails (the later steps are still attempted).
com::ObjectPtr ImportaRelazioniSemestrali();

}  // namespace Componenti
