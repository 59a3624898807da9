/*
 * Carries out menu commands of the main window that import and export filings and registries,
 * start outside programs and check a filing. The file commands each fill a ComandoFile and hand it
 * to eseguiComandoFile, which shows the window's one dialog, passes the chosen path to the
 * command's own function and reports its errors. The commands without a dialog mostly test what
 * they depend on first (a selected filing, a component, a file) and return early when it is
 * absent. Shared state lives in globali() and in the MDIFrm passed in, so a command sees whatever
 * filing, database and settings are current at the click.
 */
#include "desktop/shell/ComandiPratiche.h"
#include "core/common/Errori.h"

#include "core/common/Globali.h"
#include "core/common/commonUtilita.h"
#include "desktop/output/frm_81_Esportazione.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ComandiManutenzione.h"
#include "desktop/shell/Componenti.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/scambio/ScambioAnagrafiche.h"
#include "desktop/shell/Visualizzatori.h"
#include "desktop/validation/Frm_200_Controlli.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Processi.h"

#include <functional>

namespace ComandiPratiche {

namespace {

// The error number a cancelled dialog raises once setCancelError(true) is set. eseguiComandoFile
// tells a cancel from a real failure by this number alone.
constexpr long kAnnullatoPratiche = 32755;

// One file command as data. The callers fill it by position, so the order of the fields matters:
// two neighbouring texts swapped would still compile and only show up on screen.
struct ComandoFile {
    QString titolo;
    QString nomeIniziale;
    QString filtro;
    // True shows the save dialog, false the open dialog.
    bool salva;
    // Runs inside the try block of eseguiComandoFile, so an error it throws is reported there
    // under titoloErrore.
    std::function<void(const QString& file)> destinazione;
    // Kept apart from titolo because the two texts differ: the dialog says "Importazione pratiche"
    // while its error box says "Importazione pratica".
    QString titoloErrore;
};

// The dialog object is reused by all the file commands, so title, name and filter are set again on
// each run, even when empty; otherwise the name suggested by an export could turn up in the next
// import.
void eseguiComandoFile(MDIFrm& principale, const ComandoFile& c) {
    ui::CommonDialog& dlg = *principale.cmGestionFiles;
    dlg.setDialogTitle(c.titolo);
    dlg.setFileName(c.nomeIniziale);
    dlg.setFilter(c.filtro);
    // Makes a cancel arrive as an error instead of an ordinary return. A suggested name such as
    // "persone.xml" could otherwise pass for a chosen file in the test on fileName below.
    dlg.setCancelError(true);
    try {
        if (c.salva)
            dlg.showSave();
        else
            dlg.showOpen();
        // The work is done while still inside the try, so the dialog and the command share the
        // same handlers. An empty name ends the command without a message.
        if (!dlg.fileName().isEmpty()) c.destinazione(dlg.fileName());
    } catch (const vb::Errore& e) {
        // The try also covers destinazione, so an error with this number raised by the command
        // itself would end silently too.
        if (e.number() == kAnnullatoPratiche) return;
        segnalaErroreComando(c.titoloErrore, e, ui::vbExclamation);
    } catch (const std::bad_alloc&) {
        // A command that runs out of memory ends, not the program.
        ui::msgBox(QStringLiteral("Errore 7: Memoria esaurita"), ui::vbExclamation, c.titoloErrore);
    } catch (const std::exception& e) {
        // Has to follow the bad_alloc handler: bad_alloc is also a std::exception, and in the
        // other order a lack of memory would be shown as error 51 instead of 7.
        ui::msgBox(QStringLiteral("Errore 51: ") + QString::fromLocal8Bit(e.what()), ui::vbExclamation, c.titoloErrore);
    }
}

// The text before the bar is what the user sees, the part after it is the file pattern. It is
// built at each call because nomeApplicazione is only filled in at run time, when the database is
// opened.
QString filtroAnagrafiche() { return QStringLiteral("Anagrafiche ") + globali().nomeApplicazione + QStringLiteral("|*.xml"); }

}  // namespace

// The lambda holds principale by reference, which works because eseguiComandoFile calls it before
// returning. It must not be stored for later use.
void mnuImportaPratica_Click(MDIFrm& principale) {
    eseguiComandoFile(principale, {QStringLiteral("Importazione pratiche"), QString(),
                                   QStringLiteral("Pratiche ") + globali().nomeApplicazione + QStringLiteral("|*.xml"), false,
                                   [&principale](const QString& file) {
                                       // The import is reached through a replaceable entry point
                                       // that may be unset. In that case the user gets a message,
                                       // and the menu state is still refreshed afterwards.
                                       if (puntiDiIngresso().apriImportazione)
                                           puntiDiIngresso().apriImportazione(file, QStringLiteral("IMPORT"));
                                       else
                                           ui::msgBox(QStringLiteral("L'importazione delle pratiche non è disponibile in questa installazione."),
                                                      ui::vbInformation, QStringLiteral("Importazione pratica"));
                                       // A filing imported without a window of its own leaves the
                                       // main window active: nothing else tells it a filing exists.
                                       principale.abilitDisabilitaIndice();
                                   },
                                   QStringLiteral("Importazione pratica")});
}

// Suggests "persone.xml", so confirming the dialog as it stands already gives a usable name. The
// kPersone argument selects the registry; apart from the texts it is the only difference from the
// companies' export.
void mnuEsportaAnagrafichePersone_Click(MDIFrm& principale) {
    eseguiComandoFile(principale, {QStringLiteral("Esportazione anagrafiche persone"), QStringLiteral("persone.xml"),
                                   QStringLiteral("file dati | *.xml"), true,
                                   [](const QString& file) { ScambioAnagrafiche::EsportaAnagrafiche(file, ScambioAnagrafiche::kPersone); },
                                   QStringLiteral("Esportazione anagrafica persone")});
}

void mnuEsportaAnagraficheImprese_Click(MDIFrm& principale) {
    eseguiComandoFile(principale, {QStringLiteral("Esportazione anagrafiche imprese"), QStringLiteral("imprese.xml"),
                                   QStringLiteral("file dati | *.xml"), true,
                                   [](const QString& file) { ScambioAnagrafiche::EsportaAnagrafiche(file, ScambioAnagrafiche::kImprese); },
                                   QStringLiteral("Esportazione anagrafica imprese")});
}

// No name is suggested, since an existing file has to be picked. Unlike the import of filings,
// this one leaves the main window's menu state alone.
void mnuImportaAnagrafichePersone_Click(MDIFrm& principale) {
    eseguiComandoFile(principale, {QStringLiteral("Importazione anagrafiche persone"), QString(), filtroAnagrafiche(), false,
                                   [](const QString& file) { ScambioAnagrafiche::ImportaAnagrafiche(file, ScambioAnagrafiche::kPersone); },
                                   QStringLiteral("Importazione anagrafica persone")});
}

void mnuImportaAnagraficheImprese_Click(MDIFrm& principale) {
    eseguiComandoFile(principale, {QStringLiteral("Importazione anagrafiche imprese"), QString(), filtroAnagrafiche(), false,
                                   [](const QString& file) { ScambioAnagrafiche::ImportaAnagrafiche(file, ScambioAnagrafiche::kImprese); },
                                   QStringLiteral("Importazione anagrafica imprese")});
}

// Passes 1 to the same OpenForm that mnuImportaMassivo_Click calls with 0. The number goes as a
// 16-bit integer, the Integer type of a late-bound call, so its width should be kept.
void mnuGenImpMassivo_Click(MDIFrm& principale) {
    if (!principale.componenteRelazioniSemestrali) return;
    principale.componenteRelazioniSemestrali->call(QStringLiteral("OpenForm"), {vb::Variant(int16_t(1))});
    // The component may have changed the number of filings, so the index entry is set from a fresh
    // count: 0 hides it, 1 or more shows it.
    principale.voce(QStringLiteral("mnuIndice")).setVisible(commonUtilita::ContaPratiche() > 0);
}

// Opens the component with 0. The index entry is not recounted here, in contrast to
// mnuGenImpMassivo_Click.
void mnuImportaMassivo_Click(MDIFrm& principale) {
    if (!principale.componenteRelazioniSemestrali) return;
    principale.componenteRelazioniSemestrali->call(QStringLiteral("OpenForm"), {vb::Variant(int16_t(0))});
}

// Filing keys start at 1, so 0 or a negative value means that nothing is selected.
void mnuEsportaPratica_Click(MDIFrm& principale) {
    if (principale.idPraticaSelezionata < 1) {
        ui::msgBox(QStringLiteral("Non è stata selezionata nessuna pratica da esportare!"), ui::vbInformation);
        return;
    }
    // The window is a local object: it exists only while this function runs and is destroyed on
    // return.
    frm_81_Esportazione esportazione;
    esportazione.OpenForm(principale.idPraticaSelezionata);
}

// The path is tested at each click, both for being empty and for a file that no longer exists.
// After a failure the entry is disabled, and nothing in this function enables it again.
void mnuFirma_Click(MDIFrm& principale) {
    const QString programma = globali().cfgFirma;
    if (programma.isEmpty() || !win::fileExists(programma)) {
        ui::msgBox(QStringLiteral("Programma per la firma digitale non disponibile!"), ui::vbCritical);
        principale.voce(QStringLiteral("mnuFirma")).setEnabled(false);
        return;
    }
    // The program is started with an argument list: a path with blanks
    // needs no quotes.
    win::startProcess(programma, {});
}

// Without a service address in the profile the command does nothing. The second argument is only
// the title of the box shown when no browser is found.
void mnuVarnisol_Click() {
    const QString indirizzo = globali().cfgIndirizzoServizio;
    if (indirizzo.isEmpty()) return;
    ComandiManutenzione::AvviaBrowser(indirizzo, QStringLiteral("mnuVarnisol_click"));
}

void mnuTest_Click() {
    if (!globali().componenteTestPresente) return;
    com::ObjectPtr test = Avvio::CreaComponenteTest();
    if (!test) return;
    // The arguments need a named variable: the component may replace the database in args[0], and
    // riprendiDatabase has to read that same element after the call.
    com::Args args{Componenti::databaseComeArgomento()};
    test->call(QStringLiteral("Init"), args);
    Componenti::riprendiDatabase(args[0]);
}

void mnuLogErrori_Click() {
    const QString log = globali().percorsoProgramma + QStringLiteral("\\EsitiValidazione\\Errori.log");
    if (!win::fileExists(log)) {
        ui::msgBox(QStringLiteral("Nessun File di Log da Visualizzare!"), ui::vbInformation, QStringLiteral("Visualizzazione File Log"));
        return;
    }
    win::openDocument(log);
}

void mnuStampaProcuraSpec_Click() {
    // The document lies in the component's own folder, given by its PathPlugin property, so
    // without the component there is no path to build.
    const com::ObjectPtr& dia = globali().oggettoDIA;
    if (!dia) return;
    frm_202_Aiuto::istanza().OpenForm(dia->get(QStringLiteral("PathPlugin")).toText() + QStringLiteral("\\Procura con CAD.pdf"), false,
                                      true);
}

void mnuValidazione_Click(MDIFrm& principale) {
    ui::Menu& voce = principale.voce(QStringLiteral("mnuValidazione"));
    // The mark is flipped first and the setting derived from the new state: an unmarked entry
    // becomes marked and gives "S", a marked one gives "N". Only the value in memory changes here;
    // preparaParametri passes it on to the components.
    voce.setChecked(!voce.checked());
    globali().cfgValidazioneImmediata = voce.checked() ? QStringLiteral("S") : QStringLiteral("N");
}

void mnuValidazionePratica_Click() {
    const Globali& g = globali();
    if (g.codicePraticaCorrente.isEmpty()) return;
    // The code outlives the filing's window (closing it clears only the key):
    // without an open filing that still exists there is nothing to check.
    bool esiste = false;
    // The key and the database handle are tested before the query, so a closed database or a key
    // of 0 counts as "does not exist" instead of raising an error.
    if (g.idPraticaCorrente >= 1 && g.dbZelvo)
        esiste = !g.dbZelvo->openRecordset(QStringLiteral("SELECT IDPratica FROM PRATICHE WHERE IDPratica = ?"),
                                           dao::Params{vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot)
                      ->eof();
    if (!esiste) {
        ui::msgBox(QStringLiteral("Nessuna pratica aperta da controllare.") + QStringLiteral("\r") +
                       QStringLiteral("Aprire la pratica dall'indice (menu Pratiche, voce Indice) e ripetere il comando."),
                   ui::vbInformation, QStringLiteral("Validazione Pratica"));
        return;
    }
    bool praticaValida = true;
    Frm_200_Controlli::OpenForm(g.idPraticaCorrente, g.codicePraticaCorrente, true, false, praticaValida);
}

}  // namespace ComandiPratiche
