// The produced-filing window's removable medium and print: the copy of the
// output folder to "A:\WZELVO\DATIRI", the way to do it by hand, opening the
// copy, and the print of the cover sheet's text.

#include "desktop/output/Frm_63_GestioneFilePratica.h"

#include "core/common/commonFile.h"
#include "core/common/shellSincrona.h"
#include "desktop/validation/StatoPratica.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

const QString kCartellaFloppy = QStringLiteral("A:\\WZELVO\\DATIRI");
const QString kNessunDischetto = QStringLiteral("Attenzione nell'unità A non è inserito alcun dischetto");
const QString kSpazioInsufficiente =
    QStringLiteral("Attezione lo spazio su disco non è sufficiente per poter effettuare lo scarico");

// The medium must be there to be read: a drive A with no folder behind it is
// an empty drive.
void verificaSupportoFloppy() {
    // Raises instead of returning false, so that the copy's handler can turn an empty drive into
    // its message about the missing disk.
    if (win::driveRoot(QLatin1Char('A')).isEmpty() || !win::folderExists(QStringLiteral("A:\\")))
        throw vb::Errore(vb::err::PercorsoNonTrovato);
}

qint64 dimensioneFloppy(const QString& cartella) { return commonFile::DimensioneCartella(cartella).toLongLong(); }

// True for a file that is left out of the copy: extensions TXT, CED, LOG and XML. The text shown
// by mnuInfoScaricoFloppy_Click lists the same four, so a change here must be made there too.
bool restaSulSupporto(const QString& nomeFile) {
    const QString e = commonFile::fileInfoExtension(nomeFile);
    return e == QLatin1String("TXT") || e == QLatin1String("CED") || e == QLatin1String("LOG") || e == QLatin1String("XML");
}

// Wait cursor for the life of the object: the destructor takes it off on every way out, early
// returns and errors included. Without a QApplication neither call is made.
class CursoreAttesaFloppy {
public:
    CursoreAttesaFloppy() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursoreAttesaFloppy() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
    }
};

}  // namespace

// Copies the output folder to drive A in a fixed order: measure, check the medium, make room,
// measure again, copy, then store state 120. The state comes last, so a refused or failed copy
// leaves it as it was.
void Frm_63_GestioneFilePratica::mnuScaricoFloppy_Click() {
    CursoreAttesaFloppy attesa;
    try {
        const qint64 dimensione = dimensioneFloppy(cartellaPratica);
        verificaSupportoFloppy();
        qint64 S = commonFile::DimensioneSottocartelle(QStringLiteral("A:\\"));
        qint64 R = S != 0 ? dimensioneFloppy(QStringLiteral("A:\\")) : 0;
        // First test, before anything on the disk is touched: more than 1024 bytes must be left.
        // With S = 200000 and R = 50000, 1200000 are left and the work goes on.
        if (kCapacitaSupporto - S - R <= kMinimoLibero) {
            ui::msgBox(kSpazioInsufficiente);
            return;
        }
        PreparaFloppy();
        S = commonFile::DimensioneSottocartelle(QStringLiteral("A:\\"));
        if (S != 0) R = dimensioneFloppy(QStringLiteral("A:\\"));
        // Second test, after PreparaFloppy may have deleted files: the filing must be strictly
        // smaller than the room left. With 1200000 left, a folder of 1200000 is refused and one of
        // 1199999 is copied.
        if (dimensione >= kCapacitaSupporto - S - R) {
            ui::msgBox(kSpazioInsufficiente);
            return;
        }
        CopiaSuFloppy();
        ProgressBar1->setVisible(false);
        lblscarico->setVisible(false);
        StatoPratica::aggiornaStatoPratica(120, idPratica_);
        lblStatoPratica->setCaption(QStringLiteral("SCARICATA SU FLOPPY"));
        BloccaDopoFloppy();
    } catch (const vb::Errore& e) {
        ProgressBar1->setVisible(false);
        if (e.number() == vb::err::PercorsoNonTrovato || e.number() == vb::err::NomeFileNonValido) ui::msgBox(kNessunDischetto);
    }
}

// Makes sure the target folder exists, creating WZELVO and then DATIRI beneath it. When it already
// holds files the user chooses: on Yes they are deleted, on No they stay and the copy goes in
// beside them.
bool Frm_63_GestioneFilePratica::PreparaFloppy() {
    if (win::folderExists(kCartellaFloppy)) {
        const QStringList file = QDir(win::resolvePath(kCartellaFloppy)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (!file.isEmpty() &&
            ui::msgBox(QStringLiteral("Attenzione esiste gia nel dischetto appena inserito la diretory WZELVO/DATI, "
                                      "ripulire il dischetto?"),
                       ui::vbYesNo | ui::vbQuestion) == ui::vbYes)
            for (const QString& f : file) QFile::remove(win::resolvePath(kCartellaFloppy + QLatin1Char('\\') + f));
    } else {
        if (!win::folderExists(QStringLiteral("A:\\WZELVO\\"))) {
            commonFile::CambiaDirectory(QStringLiteral("A:\\"), true);
            win::mkDir(QStringLiteral("A:\\WZELVO"));
        }
        commonFile::CambiaDirectory(QStringLiteral("A:\\WZELVO"), true);
        win::mkDir(kCartellaFloppy);
    }
    return true;
}

// Copies the files, hidden ones included, then renames the output folder. The rename has to wait
// until the copy is over, because the sources are read through cartellaPratica.
void Frm_63_GestioneFilePratica::CopiaSuFloppy() {
    const QStringList file = QDir(win::resolvePath(cartellaPratica)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    const int n = int(file.size());
    lblscarico->setCaption(QStringLiteral("La pratica sta per essere scaricata su floppy"));
    lblscarico->setVisible(true);
    ProgressBar1->setMin(1);
    ProgressBar1->setMax(n + 1);
    ProgressBar1->setVisible(true);
    // The bar starts at 2 on a scale from 1 to n + 1, so three files show 2, 3, 4 out of 4. Files
    // left out of the copy move it too.
    int conteggio = 2;
    for (const QString& f : file) {
        ProgressBar1->setValue(std::min(conteggio++, n + 1));
        if (!restaSulSupporto(f))
            win::fileCopy(cartellaPratica + QLatin1Char('\\') + f, kCartellaFloppy + QLatin1Char('\\') + f);
    }
    if (n > 0) lblscarico->setCaption(QStringLiteral("Scarico dei file effettuato"));
    // Only a folder whose name ends in U3A is renamed, to ...U3AFloppy. The new name no longer
    // ends in U3A, so a second copy of the same filing skips this step.
    if (cartellaPratica.right(3).toUpper() != QLatin1String("U3A")) return;
    const QString nuovo = cartellaPratica + QStringLiteral("Floppy");
    if (win::folderExists(nuovo)) {
        // An earlier copy's folder gives way to the current one.
        const QString locale = win::resolvePath(nuovo);
        for (const QString& f : QDir(locale).entryList(QDir::Files | QDir::Hidden)) QFile::remove(locale + QLatin1Char('/') + f);
        win::rmDir(nuovo);
    }
    win::name(cartellaPratica, nuovo);
    // The member follows the rename; the print and a later copy build their paths from it.
    cartellaPratica = nuovo;
}

void Frm_63_GestioneFilePratica::BloccaDopoFloppy() {
    mnuStampaDistinta->setEnabled(false);
    Cmd(0).setEnabled(false);
}

// Opens the copy on the medium once a file named codicePratica, with any extension, shows that it
// belongs to this filing. An empty drive raises an error that is not caught here, so the caller
// has to handle it.
void Frm_63_GestioneFilePratica::VaiAlFloppy() {
    verificaSupportoFloppy();
    dimensioneFloppy(QStringLiteral("A:\\"));
    if (!win::folderExists(kCartellaFloppy)) {
        ui::msgBox(QStringLiteral("Attenzione nel dischetto non è presente la cartella WZELVO/DATIRI. Contollare che sia "
                                  "il disco corretto! "),
                   ui::vbCritical, QStringLiteral("Errore"));
        return;
    }
    if (win::dir(kCartellaFloppy + QLatin1Char('\\') + codicePratica + QStringLiteral(".*")).isEmpty()) {
        ui::msgBox(QStringLiteral(" Attenzione il floppy inserito nel'unità A non corrisponde alla pratica selezionata"));
        return;
    }
    shellSincrona::ApriDocumento(kCartellaFloppy);
}

void Frm_63_GestioneFilePratica::mnuInfoScaricoFloppy_Click() {
    ui::msgBox(QStringLiteral("Nel caso in cui si debba effettuare uno scarico su floppy di una pratica che superi 1,4 MB, "
                              "sarà necessario utilizzare un altro supporto, (es. CD, supporto di memoria USB).\r"
                              "In tal caso occorrerà creare manualmente su tale supporto la cartella WZELVO/DATIRI ed in "
                              "essa trasportarvi tutti i files presenti nella cartella di scarico (SPEDIX/DATI/...U3A) "
                              "tranne quelli con estensione:\rTXT\rCED\rLOG\rXML"),
               ui::vbInformation);
}

void Frm_63_GestioneFilePratica::mnuStampaDistinta_Click() {
    cmGestionFiles->setCancelError(true);
    try {
        cmGestionFiles->showPrinter();
    } catch (const vb::Errore& e) {
        if (e.number() == vb::err::DialogoAnnullato) {
            ui::msgBox(QStringLiteral("Operazione di stampa annullata!"), ui::vbExclamation);
            return;
        }
    }
    const QString percorso = cartellaPratica + QLatin1Char('\\') + codicePratica + QStringLiteral(".txt");
    if (!win::fileExists(percorso)) {
        ui::msgBox(QStringLiteral("Attenzione il file non esiste la stampa verrà annullata"));
        return;
    }
    // Past the printer choice every failure is passed over, as a print is.
    try {
        QFile f(win::resolvePath(percorso));
        if (!f.open(QIODevice::ReadOnly)) return;
        const QString testo = win::decodeText(f.readAll());
        f.close();
        QStringList righe = testo.split(QLatin1Char('\n'));
        // Text ending in a line break splits into one empty piece too many: "A\r\nB\r\n" gives
        // "A\r", "B\r" and "". Dropping it avoids a blank line at the end.
        if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
        ui::Printer& stampante = ui::printer();
        for (QString riga : righe) {
            if (riga.endsWith(QLatin1Char('\r'))) riga.chop(1);
            // Trimmed of blanks only: a form feed is whitespace to Qt.
            QString nuda = riga;
            while (nuda.startsWith(QLatin1Char(' '))) nuda.remove(0, 1);
            while (nuda.endsWith(QLatin1Char(' '))) nuda.chop(1);
            // A line holding nothing but a form feed, with or without blanks around it, starts a
            // new page and is not printed.
            if (nuda == QString(QChar(12))) {
                stampante.newPage();
                continue;
            }
            stampante.setFontName(QStringLiteral("Courier New"));
            stampante.setFontSize(8);
            stampante.print(riga);
        }
        stampante.endDoc();
    } catch (const std::exception&) {
    }
}
