#pragma once
// The child's count of the files it made in the folder GUASTI_CARTELLA
// (created there, or renamed or linked into it); GUASTI_MORTE_FILE kills it at
// the one of that number, before it is made.

namespace guasti {

int fileFatti();

}  // namespace guasti
