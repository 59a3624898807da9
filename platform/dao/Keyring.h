#pragma once
// The desktop's keyring (the Secret Service of the session bus) for the
// passwords of server roles: one item of the application "newZelvo" per
// server, port, database and user of a descriptor (its attributes), in the
// keyring's default collection. Every secret travels over a session of the
// service encrypted with a key agreed with it ("dh-ietf1024-sha256-aes128-
// cbc-pkcs7"), so that the bus's other clients, which may watch its
// messages, see no password; a service that gives no such session is not
// used. Nothing is ever read from or written to a file.

#include "platform/dao/Dao.h"

#include <QString>

namespace dao::keyring {

// The keyring can be reached, with an encrypted session.
bool available();
// The keyring's password for the role, "" when there is none, the item is
// locked, or there is no keyring.
QString read(const ServerDescriptor& descriptor);
// Stores it (replacing the role's item); false with the reason, in words
// for the user, when there is no keyring or it is locked.
bool write(const ServerDescriptor& descriptor, const QString& password, QString* why);

}  // namespace dao::keyring
