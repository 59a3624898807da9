#pragma once
// The program-wide values of the desktop program, one structure for the whole
// run, named as the rest of the code knows them. The shared procedures that the
// automation library also carries read the same structure; the library's DB
// and program-folder properties set it for outside programs.
//
// globali() is the instance in use. A test installs a fresh one for its scope
// with GlobaliDiProva, so no value leaks from one test into the next.

#include "core/common/commonConfigurazione.h"
#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// The configuration values (cfg..., the tools of LIB) are those of the
// loader, ConfigurazioneZelvo.
struct Globali : ConfigurazioneZelvo {
    // Start-up values.
    QString percorsoProgramma;   // the folder of the running program
    bool modoSviluppo = false;
    QString nomeApplicazione = QStringLiteral("Zelvo Zodu");

    // The main database and where it lives.
    dao::DatabasePtr dbZelvo;    // the open main database, nullptr when none
    QString percorsoDB;          // "" means the program folder + "\db\zelvo.mdb"
    QString percorsoDBAperto;
    QString percorsoDBAnagrafiche;
    QString idPostazione;
    long idVersioneSpecifiche = 0;
    QString versioneU3T;
    bool normalizzatorePresente = false;
    bool componenteDIAPresente = false;

    // The active profile.
    QString fileINI;

    // The filing the user is working on, and the form window the workbench
    // opens on it: the filing object (may be absent), the form row, the kind
    // of the tree node ("B", "M" or "S"), the panel chosen in the panel list
    // (0: none) and whether the filing may no longer change. The workbench
    // sets the current-form context (praticaCorrente: its own filing object,
    // the same object, not a copy; idModuloCorrente; codiceModuloCorrente;
    // riquadroDaAprire; codicePraticaCorrente) just before it shows a form
    // window, and every form window reads it once, while it loads.
    long idPraticaCorrente = 0;
    QString codicePraticaCorrente;
    com::ObjectPtr praticaCorrente;
    long idModuloCorrente = 0;
    QString codiceModuloCorrente;
    int riquadroDaAprire = 0;
    bool praticaNonModificabile = false;
    QString testoImprenditore;   // "Imprenditore" while the filing in hand is an individual entrepreneur's
    QString tipoFileDati;        // "U3A" or "Floppy": the ending of the output folder's name
    QString percorsoDatiScarico; // the current output folder

    // The form chosen last in the workbench's tree of forms (the automation
    // library's Modulo, nothing before the first filing is opened): built on
    // the base form when a filing is created or its workbench opens, on the
    // chosen form at every choice, on the base form again after a removal.
    com::ObjectPtr moduloCorrente;
    // The form model the forms are added under (set by the workbench's
    // "Aggiungi modulo"; "" after a choice of a form other than the base).
    QString modBasePratica;
    // The new-filing wizard: the X_TipiModulo key of the base form chosen in
    // its first step, 0 when the wizard is abandoned.
    int16_t idTipoModuloNuovaPratica = 0;

    // The other files of LIB and the date checks read from dateFuture.ini.
    QString fileFirmaINI;
    QString fileDateFutureINI;
    int16_t deltaDateFuture = 0;
    QStringList dateNonControllate;

    // Optional outside components found at start-up.
    com::ObjectPtr oggettoDIA;   // the pre-validation component, when created
    bool componenteTestPresente = false;
    bool componenteZipPresente = false;

    // The notice of a newer published version, written just before the
    // notice window opens.
    QString testoAvvisoVersione;
};

// The instance in use (created on first use).
Globali& globali();

// Installs a fresh Globali for its lifetime and restores the previous one.
class GlobaliDiProva {
public:
    GlobaliDiProva();
    ~GlobaliDiProva();
    GlobaliDiProva(const GlobaliDiProva&) = delete;
    GlobaliDiProva& operator=(const GlobaliDiProva&) = delete;
    Globali& operator*() { return *fresh_; }
    Globali* operator->() { return fresh_.get(); }

private:
    std::unique_ptr<Globali> fresh_;
    Globali* previous_;
};
