#pragma once
// Files, folders and the output folder of a filing.
//
// Paths are the system's Windows-style paths (resolved by platform/win:
// drive letters, "\" separators, names found without regard to case) or
// local paths. The output drive is globali().cfgDrive (a letter without
// colon); the output top folder is that drive + ":\SPEDIX\DATI\", and the
// output folder of a filing is the top folder + code + "." +
// globali().tipoFileDati ("TMP" for a preview with no code).
//
// The current drive and folder are those of the process: PreparaCartellaDati,
// EliminaCartella and CambiaDirectory change them.
//
// Errors raised with the language's numbers (53 file not found, 68 device
// unavailable, 70 permission denied, 75 path/file access error, 76 path not
// found) reach the caller where a procedure does not say otherwise.

#include <QString>

namespace commonFile {

// Creates the output top folder when missing. For a filing's code the
// filing's folder stays as it is (its output is made aside, CartellaAParte,
// and put in place whole; what a run cut short left aside is removed); for
// the preview ("TMP") the folder is created when missing, or emptied when its
// "pageOUT.pdf" exists and is free (subfolders stay); a folder without that
// file keeps its files. Sets
// globali().percorsoDatiScarico to the top folder, then to the full folder,
// and leaves the current folder on the top folder. False, after a box,
// when the top folder cannot be made ("Cartella " / folder / "Non creata!"),
// when "pageOUT.pdf" is held open by another program ("File della distinta o
// della visura a quadri (pageOUT.pdf) già in uso da un'altra applicazione."
// / "Chiudere tale applicazione e ripetere l'operazione.") or when the drive
// cannot be reached ("Impossibile accedere a " + drive + ":\SPEDIX" ...). A
// file that cannot be deleted raises 70 (those deleted before it stay
// deleted). anteprima is accepted and has no effect.
bool PreparaCartellaDati(const QString& codicePratica, bool anteprima = false);

// The folder beside an output folder in which its output is made before it
// is put in place whole ("X:\SPEDIX\DATI\~ABCD1234.U3A" for
// "X:\SPEDIX\DATI\ABCD1234.U3A", with or without its trailing backslash).
QString CartellaAParte(const QString& cartella);

// The output folder of the filing, without consulting the disk.
QString PercorsoCartellaPratica(const QString& codicePratica);

// Deletes the folder's files (unless rinomina) and the folder, or with
// rinomina renames it to the same path + ".DEL" (its files inside). A
// trailing backslash is removed from `cartella`. A step that finds no file
// or meets an access error is tried up to three times in all (the file
// deletion and the change of folder share one budget, the removal another),
// then skipped; a missing path ends the procedure silently; files in use end
// it, with mostraMessaggi after "Non è possibile cancellare alcuni file
// perchè sono aperti."; a ".DEL" twin that exists raises 58.
void EliminaCartella(QString& cartella, bool mostraMessaggi, bool rinomina);

// Makes the folder's drive and the folder current; true when the current
// folder, in capitals, is the folder as written, in capitals (so a trailing
// backslash other than a drive root's gives false). With mostraMessaggi: a
// network share warns "<share> non è un drive valido!" / "Mapparlo come
// unità di rete"; a false answer "Operazione di cambio directory non
// riuscita!". A folder that does not exist raises 76.
bool CambiaDirectory(const QString& cartella, bool mostraMessaggi);

// The key's value as the profile functions read it (at most 254
// characters), or the default.
QString LeggiINI(const QString& sezione, const QString& chiave, const QString& predefinito, const QString& fileIni);

// The machine's programs folder (see APIRegistry), "C:\Programmi" when it
// cannot be read.
QString LeggiCartellaProgrammi();

// Path helpers. An empty argument shows its message (information icon,
// titled "Function <name>") and gives "".
// The drive of the existing folder in capitals ("C:", or "\\SERVER\SHARE"); ""
// without a backslash; a missing folder raises 76. ("folderspec vuoto!")
QString fileInfoDrive(const QString& cartella);
// The name of the existing file as on disk; the argument itself without a
// backslash; "" when the file does not exist. ("fullPathFileName vuoto!")
QString fileInfoName(const QString& percorsoCompleto);
// The full path of the folder holding the existing file, in capitals (no
// trailing backslash but at a drive's root); "" without a backslash; a
// missing file raises 53. ("filespec vuoto!")
QString fileInfoPath(const QString& percorsoFile);
// The extension of the last name in capitals, "" when it has none. ("filespec vuoto!")
QString fileInfoExtension(const QString& percorsoFile);
// The drive part as written ("C:", "\\server\share", or ""); the disk is not consulted.
QString fileInfoDriveName(const QString& percorso);
// The one path that names the existing file, in capitals (its full path
// with links resolved, standing in for the short 8.3 path: two paths name
// the same file when they give the same text); "" when no file is there.
QString LeggiPercorsoCorto(const QString& percorso);
// True when the file cannot be opened for reading with no sharing: open
// elsewhere, missing or not readable.
bool FileInUso(const QString& percorso);
bool EsisteFile(const QString& percorso);
// The size in bytes of the folder and all it holds, as decimal text.
QString DimensioneCartella(const QString& cartella);
// The sum of the sizes of the folder's immediate subfolders (the folder ends
// in a backslash); a missing folder shows "Periferica non disponibile" and
// gives 0.
qint64 DimensioneSottocartelle(const QString& cartella);
// The text after the last backslash; the whole text without one; "" for ""
// and for a text ending with a backslash. The disk is not consulted.
QString EstraiNomeFile(const QString& percorso);
// The path with a backslash appended unless it ends with one ("" gives "\").
QString CompletaPercorso(const QString& percorso);

}  // namespace commonFile
