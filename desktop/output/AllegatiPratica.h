#pragma once
// The attachments of a filing copied into a folder: every document of its
// summary of documents but the data file, the summary file, the cover sheet
// and the balance-sheet group ("U3T", "U3R", "DIS", "B00", letter case
// ignored).

#include <QString>

namespace AllegatiPratica {

// Copies the attachments of the filing into cartella, each under the name the
// filing gives it (its stored path without the folder, as the data file and
// the summary of documents name it), whatever letter case the source file
// has on disk. perEsportazione chooses the messages: the filing export's one
// box or the output's two.
// - false after a critical box (titled "Function trasferisciAllegatiPratica")
//   for a missing folder, a key below 1 or a filing without documents;
// - an attachment missing on this workstation stops the transfer (false, after
//   the messages) and removes the copies with the endings ".p7m", ".tsd",
//   ".tif" and ".pdf" that this transfer had made; files that were in the
//   folder before stay;
// - a name that is not a plain file name (holding "..", a separator or a
//   drive) is refused with a message, so no copy lands outside the folder;
// - a source that is gone when copied shows "Impossibile copiare il file: " +
//   the stored name ("trasferisci allegati Pratica"); any other failed copy
//   gives false silently. A failed copy leaves the file it would have
//   replaced as it was.
// true when every attachment was copied (also when there were none to copy).
bool trasferisciAllegatiPratica(long IDPratica, const QString& cartella, bool perEsportazione);

// A name that a file can take inside a folder: not empty, not "." or "..",
// without "\", "/" or ":" (a drive or a stream).
bool nomeFileSemplice(const QString& nome);

}  // namespace AllegatiPratica
