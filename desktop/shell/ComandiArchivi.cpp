#include "desktop/shell/ComandiArchivi.h"

#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "desktop/shell/Archivi.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/LogErrori.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_82_SpostaAnagrafiche.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>

namespace ComandiArchivi {

namespace {

const QString kCrArchivi = QStringLiteral("\r");

// The chosen file as a registry archive: open and holding both registry
// tables; nullptr otherwise.
dao::DatabasePtr apriArchivioAnagrafiche(const QString& percorso) {
    try {
        dao::DatabasePtr db = dao::openDatabase(percorso, false, false, ConnessioneBaseDati::connessione());
        QString persone = QStringLiteral("ANAGRAFICA_PERSONE_FISICHE");
        QString imprese = QStringLiteral("ANAGRAFICA_IMPRESE");
        if (commonDB::EsisteTabella(db, persone) && commonDB::EsisteTabella(db, imprese)) return db;
    } catch (const vb::Errore&) {
        // Not a database, another password: no archive.
    }
    return nullptr;
}

void scriviErroreSpostamento(const QString& passo, const QString& errore) {
    try {
        const QDateTime ora = vb::now();
        LogErrori::ScriviLogErrori({QStringLiteral("[") + ora.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                                        ora.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("] - ") + passo,
                                    errore});
    } catch (const vb::Errore&) {
        // The log is a help, not a condition of the move.
    }
}

}  // namespace

void mnuSepara_Click(MDIFrm& principale) {
    Globali& g = globali();
    for (ui::Form* f : ui::forms()) {
        if (f == &principale) continue;
        ui::msgBox(QStringLiteral("Chiudere le maschere aperte prima di effettuare la separazione!"), ui::vbInformation,
                   QStringLiteral("Separazione degli archivi annullata"));
        return;
    }
    // The archives of a server database are its own tables: there is no local file to put them in.
    if (g.dbZelvo && g.dbZelvo->onServer()) {
        ui::msgBox(QStringLiteral("La separazione degli archivi non è possibile su una base dati in rete: sul server pratiche, anagrafiche e "
                                  "tabelle di consultazione restano in un solo archivio, condiviso da tutte le postazioni."),
                   ui::vbInformation, QStringLiteral("Separazione degli archivi annullata"));
        return;
    }
    QString domanda = QStringLiteral("Questa funzionalità produrrà una suddivisione degli archivi nelle seguenti 3 componenti:") + kCrArchivi +
                      QStringLiteral("- pratiche") + kCrArchivi + QStringLiteral("- anagrafiche") + kCrArchivi +
                      QStringLiteral("- tabelle di consultazione") + kCrArchivi + kCrArchivi;
    if (principale.reteAttiva)
        domanda += QStringLiteral("Attualmente non è pienamente compatibile con la funzionalità di rete installata, se ne sconsiglia l'uso.") +
                   kCrArchivi + kCrArchivi + QStringLiteral("Si vuole procedere comunque?");
    else
        domanda += kCrArchivi + QStringLiteral("Si vuole procedere?");
    if (ui::msgBox(domanda, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Separazione degli archivi")) != ui::vbYes)
        return;
    ConnessioneBaseDati::ChiudiBaseDati(false);
    if (!ConnessioneBaseDati::ApriBaseDati(false)) return;
    if (!Archivi::SeparaArchivi(*g.dbZelvo)) return;
    g.percorsoDBAnagrafiche = commonDB::LeggiPercorsoArchivioAnagrafiche(g.dbZelvo);
    if (g.percorsoDBAnagrafiche.isEmpty()) return;
    principale.voce(QStringLiteral("mnuarchanagrafiche")).setVisible(true);
    if (!win::fileExists(g.percorsoDBAnagrafiche))
        ui::msgBox(QStringLiteral("Il file DbAnagrafiche.daf non è stato trovato! Verificare la Connessione all'Archivio Anagrafiche."),
                   ui::vbCritical, QStringLiteral("Collegamento Anagrafiche"));
}

void mnuRiunisci_Click() {
    if (ui::msgBox(QStringLiteral("Questa funzione riunisce gli archivi precedentemente separati dalla funzionalità 'Separa archivi'.") +
                       kCrArchivi + kCrArchivi + QStringLiteral("Si vuole procedere?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Riunione degli archivi")) != ui::vbYes)
        return;
    Archivi::RiunisciArchivi();
}

void mnunewconnection_Click(MDIFrm& principale) {
    Globali& g = globali();
    if (ui::msgBox(QStringLiteral("Attenzione!") + kCrArchivi +
                       QStringLiteral("Procedendo ci si connetterà ad un Archivio Anagrafiche diverso da quello Attuale. Vuoi continuare "
                                      "l'operazione?"),
                   ui::vbYesNo, QStringLiteral("Modifica Connessione all'Archivio Anagrafiche.")) != ui::vbYes)
        return;
    const QString bloccanti = QStringLiteral("frm_1_Indice,frm_2_NuovaPratica,frm_3_NuovaPratica_2,frm_4_GruppoModelliPratiche");
    for (ui::Form* f : ui::forms()) {
        if (!bloccanti.contains(f->name(), Qt::CaseInsensitive)) continue;
        ui::msgBox(QStringLiteral("Non è possibile cambiare la base di dati quando sono aperti l'indice delle pratiche o le pratiche stesse."),
                   ui::vbExclamation);
        return;
    }
    ui::CommonDialog& dlg = *principale.cmGestionFiles;
    dlg.setDialogTitle(QStringLiteral("Indica il percorso del file dbAnagrafiche"));
    dlg.setFileName(QString());
    dlg.setFilter(QStringLiteral("file anagrafiche ZelvoPlus | *.daf"));
    dlg.setCancelError(false);
    dlg.showOpen();
    const QString scelto = vb::trim(dlg.fileName());
    if (scelto.isEmpty()) return;
    dao::DatabasePtr archivio = apriArchivioAnagrafiche(scelto);
    if (!archivio) {
        ui::msgBox(QStringLiteral("Il file selezionato non è un archivio valido per le anagrafiche di ZelvoPlus!"), ui::vbExclamation);
        return;
    }
    bool collegato = false;
    try {
        collegato = commonDB::CollegaTabelle(g.dbZelvo, archivio, QString());
    } catch (const vb::Errore&) {
        collegato = false;
    }
    archivio->close();
    if (collegato) {
        ui::msgBox(QStringLiteral("Base dati delle anagrafiche collegata con successo!"), ui::vbInformation);
        g.percorsoDBAnagrafiche = scelto;
    } else {
        ui::msgBox(QStringLiteral("Collegamento alla base dati delle anagrafiche fallito!"), ui::vbCritical);
    }
}

void mnumoveAnagrafica_Click() { frm_82_SpostaAnagrafiche::OpenForm(globali().percorsoDBAnagrafiche); }

void SpostaAnagrafica(const QString& percorsoOrigine, const QString& cartellaDestinazione, bool& esito) {
    Globali& g = globali();
    esito = false;
    QString passo = QStringLiteral("Funzione: SpostaAnagrafica - Verifica che il DB Anagrafiche non sia in uso da un altro utente");
    dao::DatabasePtr nuovoDb;
    bool collegamentoIniziato = false;
    try {
        ConnessioneBaseDati::ChiudiBaseDati(false);
        const QString fileBlocco = percorsoOrigine.left(percorsoOrigine.size() - 3) + QStringLiteral("ldb");
        const QString nuovoFile = cartellaDestinazione + (cartellaDestinazione.endsWith(QLatin1Char('\\')) || cartellaDestinazione.endsWith(QLatin1Char('/'))
                                                              ? QStringLiteral("dbAnagrafiche.daf")
                                                              : QStringLiteral("\\dbAnagrafiche.daf"));
        bool copiaBuona = false;
        if (win::fileExists(fileBlocco)) {
            ui::msgBox(QStringLiteral("File Anagrafiche probabilmente in uso da un altro Utente o non chiusa correttamente!") + kCrArchivi +
                           QStringLiteral("L'operazione di spostamento verrà Terminata."),
                       ui::vbInformation, QStringLiteral("Spostamento Anagrafiche"));
        } else {
            passo = QStringLiteral("Funzione: SpostaAnagrafica - Verifica che non esista già un file Anagrafiche nella cartella di destinazione");
            if (win::fileExists(nuovoFile)) {
                ui::msgBox(QStringLiteral("Esiste già un file Anagrafiche nel percorso che hai scelto; impossibile procedere allo spostamento."),
                           ui::vbInformation);
            } else {
                win::fileCopy(percorsoOrigine, nuovoFile);
                passo = QStringLiteral("Funzione: SpostaAnagrafica - Verifica che la copia del file sia avvenuta correttamente");
                if (win::fileExists(nuovoFile)) {
                    nuovoDb = dao::openDatabase(win::resolvePath(nuovoFile), false, false, ConnessioneBaseDati::connessione());
                    copiaBuona = nuovoDb != nullptr;
                }
            }
        }
        if (ConnessioneBaseDati::ApriBaseDati(false) && copiaBuona) {
            collegamentoIniziato = true;
            if (commonDB::CollegaTabelle(g.dbZelvo, nuovoDb, QString())) {
                collegamentoIniziato = false;
                g.percorsoDBAnagrafiche = nuovoDb->name();
                esito = true;
                passo = QStringLiteral("Funzione: SpostaAnagrafica - Cancellazione File di Origine");
                nuovoDb->close();
                nuovoDb.reset();
                const QString vecchio = win::resolvePath(percorsoOrigine);
                if (!QFile::exists(vecchio)) throw vb::Errore(53);
                if (!QFile::remove(vecchio)) throw vb::Errore(70);
            }
        }
    } catch (const vb::Errore& e) {
        if (e.number() == 53) {
            scriviErroreSpostamento(passo, QStringLiteral("Funzione: SpostaAnagrafica - Non ho trovato il file da cancellare!") +
                                               QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        } else {
            scriviErroreSpostamento(passo, QStringLiteral("Funzione: SpostaAnagrafica - ") + QString::number(e.number()) +
                                               QStringLiteral(" - ") + e.description());
            esito = false;
        }
        if (!g.dbZelvo) ConnessioneBaseDati::ApriBaseDati(false);
        // An attachment that failed half way goes back to the old archive.
        if (collegamentoIniziato && g.dbZelvo) {
            try {
                if (dao::DatabasePtr vecchio = apriArchivioAnagrafiche(percorsoOrigine)) {
                    commonDB::CollegaTabelle(g.dbZelvo, vecchio, QString());
                    vecchio->close();
                }
            } catch (const vb::Errore&) {
                // Logged above; the old attachments were left as they were.
            }
        }
    }
    if (nuovoDb) nuovoDb->close();
}

}  // namespace ComandiArchivi
