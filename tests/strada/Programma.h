#pragma once
// The program of the end-to-end tests: a copy of the built program folder
// (program, libraries, converters, renderer, checker, databases, guide files
// and templates) in a scratch folder, and drive C, where the output folders
// go, in a scratch folder of its own. Its operator profile is complete, or,
// for a first start, holds nothing the user fills in the configuration
// window.
// inProcesso() starts it in this process as newZelvo starts (the windows
// offscreen, the boxes and modal windows scripted); esegui() runs its copy
// of newZelvo as a child process with a command line.

#include "core/common/Globali.h"
#include "platform/dao/Dao.h"
#include "tests/support/ScratchProgramFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

// QString values in the tests' messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace strada {

class Programma {
public:
    enum class Profilo { completo, primoAvvio };
    explicit Programma(Profilo profilo = Profilo::completo);
    ~Programma();
    Programma(const Programma&) = delete;
    Programma& operator=(const Programma&) = delete;

    QString cartella() const { return folder_.path(); }
    QString percorso(const QString& relativo) const { return folder_.path(relativo); }
    // The local folder of drive C.
    QString discoC() const { return disco_.path(); }

    // A key of the base profile LIB/zelvonew.ini.
    void scriviChiave(const QString& sezione, const QString& nome, const QString& valore) const;

    // Starts the windowed program here (the hooks of the program's main
    // first); true when its main window is up on the main database.
    bool avviaInProcesso();
    // Closes the main window and the database of a start in this process.
    void chiudiInProcesso();

    // Runs the folder's newZelvo with the arguments, without a screen; its
    // exit code (-1 when it did not end within the wait).
    int esegui(const QStringList& argomenti, QByteArray* uscita = nullptr) const;

    // The SDK's sample request written into the folder as "richiesta.xml",
    // its paths into the folder and drive C (where its export's folder
    // "esportate" is made), without its export when esportazione is false;
    // its path, "" when the folder ships no sample.
    QString richiestaDiEsempio(bool esportazione = true) const;

    // Opens the folder's main database (closed by the caller).
    dao::DatabasePtr apriDatabase() const;

    // On the test server: the archive copied to a local file as the network
    // window's "Crea una copia locale..." copies it (checked table by table
    // against the server); "" when the copy is made, else what its error
    // says. "" as well for a local archive.
    QString copiaLocale() const;

private:
    testsupport::ScratchProgramFolder folder_;
    QTemporaryDir disco_;
    std::unique_ptr<GlobaliDiProva> globali_;
    QString baseDatiServer_;  // on the test server: the database made for it, dropped with it
};

// The program started in this process on the program folder set, as its main
// starts it (the hooks of the main first); the program-wide values must be
// fresh. True when its main window is up on the main database.
bool avviaProgramma();
// Closes what avviaProgramma started: its windows, its main window and its
// database.
void chiudiProgramma();

// The text of a PDF file (pdftotext -layout), "" when it cannot be read.
QString testoPdf(const QString& percorso);

// The number of pages of a PDF file (pdfinfo), 0 when it cannot be read.
int paginePdf(const QString& percorso);

// A whole file, "" when missing.
QByteArray leggiFile(const QString& percorso);

}  // namespace strada
