#pragma once
// Digital signing: a produced file handed to the outside signing application
// named in the profile ([Percorsi] FIRMA), started without waiting; every
// start is recorded in "Firma.log" of the file's folder (the date and time,
// then the command line). The signed file the application leaves beside the
// original (its name + ".P7M", ".TSD" or ".M7M") is picked up later by the
// produced-filing window.
//
// Command lines: the built-in forms of the default application (by the file
// version of its executable: from 6 on `"app" -cades -o SH_F -f "file"`,
// before 6 `"app" "file" "folder" "folder\logFile.txt"`), or the entry of
// "LIB\firma.ini" for any other application: section "Parametri", key the
// executable's name in small letters without ".exe", value the tokens
// separated by blanks, compared in small letters:
//   <swfirma>      the application itself (what came before is dropped)
//   <nomefile>     the file to sign
//   <certificato>  the operator's certificate file ([Percorsi] CERTIFICATO_FIRMA
//                  of the profile; a PEM file holding the certificate and its key)
//   any other token is passed in small letters; a token that holds <nomefile>
//   or <certificato> gets the path in its place ("<nomefile>.p7m").
// The application is started with the tokens as its arguments, never through
// a shell, so no file name can change the command.

#include <QString>
#include <QStringList>

namespace FirmaDigitale {

// A command line both as the log records it and as it is started.
struct ComandoFirma {
    QString testo;         // the command line written in Firma.log
    QString programma;     // the program started
    QStringList argomenti; // its arguments
    bool vuoto() const { return programma.isEmpty(); }
};

// Starts the signing application on the file (a full path of an existing
// file). A ".P7M" file first asks "File già firmato procedere con un
// ulteriore firma?" (OK/Cancel; Cancel starts nothing and gives true). False
// after a box when no application is configured, it is not found, its
// command line cannot be composed or it does not start.
bool firmaDigitaleFile(const QString& percorsoFile);

// The command line of the configured application (cfgFirma, an existing
// file) for the file: the built-in forms of the default application, else
// ComponiComandoFirma's.
ComandoFirma ComandoPerFile(const QString& percorsoFile);

// The command line of firma.ini for the application (its path in
// programma, quoted when it holds a blank) and the file; empty after a
// critical box when firma.ini, the key or its entry is missing.
ComandoFirma ComponiComandoFirma(const QString& programma, const QString& percorsoFile);

// The file version of an executable with version information (its fixed file
// information): major.minor.build.revision; "" for a file without it.
QString LeggiVersioneFile(const QString& percorsoFile);

// Appends the text and CR LF to a text file, creating it; failures are ignored.
void accodaRigaFile(const QString& percorsoFile, const QString& testo);

}  // namespace FirmaDigitale
