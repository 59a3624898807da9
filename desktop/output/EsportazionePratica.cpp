#include "desktop/output/EsportazionePratica.h"

#include "core/common/DiscoPieno.h"
#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "desktop/output/AllegatiPratica.h"
#include "desktop/output/DatiDistinta.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "desktop/validation/Validazione.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace Brenlor {

namespace {

void passoEsportazione(ui::ProgressBar* barra, ui::Label* etichetta, int valore, const QString& testo) {
    if (barra) barra->setValue(valore);
    if (etichetta && !testo.isEmpty()) etichetta->setCaption(testo);
}

// Removes the export folder only when it holds nothing: copied attachments
// stay where they are.
void rimuoviCartellaEsportazioneVuota(const QString& cartella) {
    if (!win::folderExists(cartella)) return;
    const QString locale = win::resolvePath(cartella);
    if (!QDir(locale).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) return;
    QDir().rmdir(locale);
}

// A folder that cannot be written, as the user reads it: ": la cartella
// <folder> è di sola lettura."; "" when it can.
QString solaLettura(const QString& cartella) {
    const QString locale = win::resolvePath(cartella);
    if (locale.isEmpty() || !QFileInfo(locale).isDir() || ::access(QFile::encodeName(locale).constData(), W_OK) == 0)
        return QString();
    QString nome = cartella;
    while (nome.size() > 1 && (nome.endsWith(QLatin1Char('\\')) || nome.endsWith(QLatin1Char('/')))) nome.chop(1);
    return QStringLiteral(": la cartella ") + win::userPath(nome) + QStringLiteral(" è di sola lettura.");
}

}  // namespace

bool EsportaPratica(const PraticaPtr& pratica, const QString& cartella, bool sovrascrivi, QString& messaggio,
                    bool mostraMessaggi, ui::ProgressBar* barra, ui::Label* etichetta) {
    Globali& g = globali();
    if (barra) {
        barra->setMin(0);
        barra->setMax(100);
        barra->setValue(0);
    }
    bool esito = true;
    QString base = cartella;
    QString codice;
    try {
        const long id = pratica ? pratica->Id() : 0;
        bool trovata = false;
        if (id > 0 && g.dbZelvo) {
            auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"),
                                               dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
            trovata = !rs->eof();
            rs->close();
        }
        if (!trovata) {
            messaggio = QStringLiteral("Impossibile identificare la pratica da esportare.");
            return false;
        }
        {
            // In network mode a filing held by another workstation (or lost
            // to one) is not exported: its checks, state and code are that
            // workstation's to write. Asked before anything is made.
            dati::Transazione prova(id);
            prova.conferma();
        }
        passoEsportazione(barra, etichetta, 10, QStringLiteral("Creazione della cartella di destinazione"));
        // A folder of this machine ("/...") is joined with "/", a Windows-style one with "\\".
        if (!base.endsWith(QLatin1Char('\\')) && !base.endsWith(QLatin1Char('/')))
            base += base.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
        int stato = pratica->Stato(g.idPostazione, g.fileINI);
        if (!pratica->errore().isEmpty() && mostraMessaggi)
            ui::msgBox(pratica->errore(), ui::vbCritical, QStringLiteral("Lettura stato pratica"));
        codice = pratica->CodiceZelvo();
        // The code names the export folder: a code that is not a plain name
        // (an imported filing's, say) must not lead the folder elsewhere.
        if (!AllegatiPratica::nomeFileSemplice(codice)) {
            messaggio = QStringLiteral("Impossibile creare la cartella ") + codice + QStringLiteral(" nel percorso ") + base;
            return false;
        }
        bool nuovoCodice = false;
        if (stato < 110) {
            if (!win::folderExists(base + codice))
                win::mkDir(base + codice);
            else if (!sovrascrivi)
                messaggio = QStringLiteral(
                    "La cartella designata per l'esportazione esiste già ed è stato richiesto di non sovrascriverla.");
        } else {
            ui::msgBox(QStringLiteral("La pratica risulta già scaricata! Verrà assegnato un nuovo codice Zelvo."),
                       ui::vbInformation);
            // The new code lives in the object (and in the current code the
            // data-file writer names its file after) for this export only.
            codice = commonChiavi::nuovoCodicePratica(*g.dbZelvo);
            pratica->setCodiceZelvo(codice);
            nuovoCodice = true;
            if (!win::folderExists(base + codice)) win::mkDir(base + codice);
        }
        if (!messaggio.isEmpty()) return false;
        const QString destinazione = base + codice;
        if (!win::folderExists(destinazione)) {
            messaggio = QStringLiteral("Impossibile creare la cartella ") + codice + QStringLiteral(" nel percorso ") + base;
            return false;
        }

        // The attachments first, and the question when they cannot be
        // copied: nothing of the archive changes before the data file is
        // whole in its folder.
        passoEsportazione(barra, etichetta, 60, QStringLiteral("Copia degli allegati della pratica"));
        const bool allegati = AllegatiPratica::trasferisciAllegatiPratica(id, destinazione, true);
        bool soloDocumenti = false;
        if (!allegati) {
            if (ui::msgBox(QStringLiteral("Proseguo comunque l'esportazione senza Allegati?"), ui::vbYesNo) != ui::vbYes) {
                rimuoviCartellaEsportazioneVuota(destinazione);
                messaggio = QStringLiteral("Esportazione Pratica annullata!");
                return false;
            }
            soloDocumenti = true;
        }
        bool scritto = false;
        {
            // The validation's results and the data file together: the data
            // file is written beside its name and takes it whole, and only
            // then is the validation committed; a stop at any moment leaves
            // the archive as it was, or the filing validated with its data
            // file in the folder. Boxes wait for the transaction's end.
            MessaggiTrattenuti trattenuti;
            dati::Transazione transazione(id);
            passoEsportazione(barra, etichetta, 60, QStringLiteral("Verifica dei dati da esportare"));
            stato = pratica->Stato(g.idPostazione, g.fileINI);
            if (stato < 40) {
                // A filing that fails validation is exported all the same.
                bool procedi = true;
                Validazione::PraticaValida(pratica, false, procedi, false);
            }
            passoEsportazione(barra, etichetta, 80, QStringLiteral("Esportazione dei dati della pratica"));
            DatiDistinta operatore;
            operatore.ragioneSocialeDepositante = g.cfgDenominazione;
            operatore.indirizzoDepositante = g.cfgIndirizzo;
            operatore.altriDatiDepositante = g.cfgTelefono;
            operatore.codiceFiscaleDepositante = g.cfgCodFiscale;
            QString rea;
            const QString codiceCorrente = g.codicePraticaCorrente;
            if (nuovoCodice) g.codicePraticaCorrente = codice;
            scritto = XmlPratica::CreaXml(pratica, destinazione + QLatin1Char('\\'), g.cfgPCCIAA, rea, operatore,
                                          mostraMessaggi, false, soloDocumenti, nuovoCodice);
            g.codicePraticaCorrente = codiceCorrente;
            if (scritto) transazione.conferma();
        }
        if (!scritto) {
            messaggio = QStringLiteral("Impossibile creare correttamente il file pratica");
            // Why, with the folder; the filing stays as it was.
            const QString nomeFile = codice + QStringLiteral(".U3T.XML");
            if (DiscoPieno::pieno(base))
                messaggio += QStringLiteral(". ") + DiscoPieno::testo(base);
            else if (QFileInfo(win::resolvePath(destinazione) + QLatin1Char('/') + nomeFile).isDir())
                messaggio += QStringLiteral(": al posto del file ") + nomeFile + QStringLiteral(" nella cartella ") +
                             win::userPath(destinazione) + QStringLiteral(" c'è una cartella.");
            else
                messaggio += solaLettura(destinazione);
            rimuoviCartellaEsportazioneVuota(destinazione);
            return false;
        }
        passoEsportazione(barra, etichetta, 100, QString());
        return esito;
    } catch (const vb::Errore& e) {
        if (dati::erroreDiRete(e)) {
            // Another workstation or the network: its own words.
            messaggio = e.description();
            return false;
        }
        const QString perche = solaLettura(base);
        messaggio = e.number() == vb::err::PercorsoNonTrovato
                        ? QStringLiteral("Impossibile creare la cartella di esportazione in '") + base + QStringLiteral("'.")
                    : !perche.isEmpty() ? QStringLiteral("Impossibile creare la cartella di esportazione") + perche
                                        : QStringLiteral("Errore generico nell'esportazione.");
    } catch (const std::exception&) {
        messaggio = QStringLiteral("Errore generico nell'esportazione.");
    }
    return false;
}

}  // namespace Brenlor
