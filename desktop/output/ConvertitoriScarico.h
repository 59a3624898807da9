#pragma once
// The steps of an output that hand work to other programs: the two
// converters (filing XML -> tagged text -> U3T file), the checker library (the
// U3T check and the panel view) and the cover-sheet renderer (text -> PDF).
// The programs are started with an argument list, never through a shell, and
// waited for at most 180 seconds; their output file is looked for once they
// have ended. Folders are the system's paths (percorsoDatiScarico); a trailing
// backslash is removed from the caller's variable.

#include <QString>

namespace ConvertitoriScarico {

// Converts cartella\fileXml (the code + ".U3T.XML") into base.txt with tagflat,
// then into base.U3T with recmaker (base: the name up to its first full stop),
// with the folder as the current folder; deletes base.txt once the U3T file is
// there. True when the U3T file exists at the end. Each converter's output
// left by an earlier run is removed before it starts, and its file counts only
// when it exits with 0 (a partial file of a failed run is removed). Messages:
// missing LIB tools; "Il file:" / path / "Non esiste!" ("function
// convertiU3T"); a converter still running after the wait ("1° tentativo -
// Function convertiU3T": it is stopped and started once more); a converter
// that failed, with its exit code, or whose output did not appear ("2°
// tentativo - Function convertiU3T").
bool convertiU3T(QString& cartella, QString& fileXml);

// Checks the U3T file with the checker library (a result other than 0 and -7
// is shown, "CheckU3T", and decides nothing), then writes its panel view
// beside it (forma 1: the text files VISQUAD.TXT and KZALTER.TXT; 2: the
// printable ones) with the guide files of the program's LIB and page length
// 25, and takes the frame bytes 0xDA and 0xBF out of both. True when the view
// was written; a failure of the view is shown ("produciVisuraQuadri"). The
// program folder is the current folder meanwhile; the one before comes back.
bool produciVisuraQuadri(const QString& fileU3T, int forma, long idPratica);

// Renders cartella\fileTesto with the renderer (percorsoPAGEOUT, the text
// file's full path as its only argument, the folder current) and renames the
// "pageOUT.pdf" it writes to base + ".PDF". Messages "Il percorso:" / "Il
// file:" ... "Non esiste!" and "Conversione in PDF del file ... fallita!"
// ("function convertiPDF").
bool convertiPDF(QString& cartella, QString& fileTesto);

// The number of pages of a PDF the renderer wrote (its page objects); 0 when
// the file cannot be read.
int paginePdf(const QString& percorso);

// Removes every occurrence of each of the characters from a text file
// (Windows-1252) and writes it back followed by CR LF. A missing file is left
// alone; another failure is shown in a plain box.
void RimuoviCaratteriFile(const QString& percorsoFile, const QString& caratteri);

}  // namespace ConvertitoriScarico
