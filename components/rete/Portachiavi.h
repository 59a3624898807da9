#pragma once
// Where the password of a server role comes from, when its descriptor asks
// for one; it is never written to a file.
// - The password typed in this run (in the network configuration, or when
//   asked), kept in memory until the program ends;
// - else the desktop's keyring (the Secret Service of the session bus, over
//   an encrypted session: dao::keyring), as the data layer looks for it;
// - else the user is asked, in a small window; a run without a user (the
//   dialog service's silent face) gets no password and the sign-in fails.
// A password the server refused is forgotten and asked again. From the moment
// the process holds a password it writes no core dump (it is marked not
// dumpable, its core size limit is 0), for the rest of the run.

#include "platform/dao/Dao.h"

#include <QString>

namespace rete::portachiavi {

// Installs the source above in the data layer (once per process).
void installaSorgente();

// The keyring's password for the role, "" when there is none (or no keyring).
QString leggi(const dao::ServerDescriptor& d);
// Stores it in the keyring's default collection; false with the reason when
// there is no keyring or it is locked.
bool scrivi(const dao::ServerDescriptor& d, const QString& password, QString* perche);
// The keyring can be reached.
bool disponibile();

// The password typed in this run.
void ricorda(const dao::ServerDescriptor& d, const QString& password);
void dimentica(const dao::ServerDescriptor& d);

}  // namespace rete::portachiavi
