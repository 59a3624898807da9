// The cover-sheet window's "C&ontinua": the checks before output, the copy of
// the window into the record and the output run that produces the filing's
// output folder, records it and gives the filing its produced state.

#include "desktop/output/frm_8_Distinta.h"

#include "core/common/DiscoPieno.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonFile.h"
#include "core/common/shellSincrona.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "desktop/output/AllegatiPratica.h"
#include "desktop/output/ConvertitoriScarico.h"
#include "desktop/output/MostraDocumento.h"
#include "desktop/output/RiepilogoScarico.h"
#include "desktop/output/ScaricoPratica.h"
#include "desktop/output/StatiPratica.h"
#include "desktop/output/TestoDistinta.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#include "desktop/validation/StatoPratica.h"
#include "desktop/output/Frm_63_GestioneFilePratica.h"

namespace {

const QString kDomandaCodiceFiscale = QStringLiteral(
    "Attenzione!\rIl codice fiscale impresa è assente.\rÈ possibile continuare solo se si tratta della costituzione di un "
    "soggetto collettivo,\ril cui codice fiscale è oggetto di richiesta contestuale a codesta pratica.\rScegliendo di non "
    "continuare occorrerà abbandonare lo scarico della pratica\re cambiare i dati di intestazione della pratica.\r\rCONTINUARE?");

// The opener's local_pathPratica, written as a late-bound property.
void scriviProprietaPadre(ui::Form& padre, const QString& cartella) {
    padre.setProperty("local_pathPratica", cartella);
}

}  // namespace

void frm_8_Distinta::CmdSalva_Click() {
    try {
        // The output writes the filing's summary and state: in network mode
        // only while this workstation holds it (asked before anything is written).
        {
            dati::Transazione prova(objPratica->Id());
            prova.conferma();
        }
        // The checks that may keep the window open.
        const QString dest = commonCombo::GetCodiceCombo(*cmbCCIAADestinataria);
        if (!ControlloProvincia(dest)) return;
        if (datiDistinta.partitaIvaCF.isEmpty() &&
            ui::msgBox(kDomandaCodiceFiscale, ui::vbYesNo | ui::vbInformation) == ui::vbNo)
            return;
        salvaDatiDistinta();
        const QString mancanti = CampiObbligatoriMancanti(datiDistinta);
        if (!mancanti.isEmpty()) {
            ui::msgBox(QStringLiteral("Errori nella distinta\r\rMancano i seguenti campi obbligatori:\r") + mancanti +
                           QStringLiteral("\rCompletarli prima di procedere"),
                       ui::vbExclamation);
            return;
        }
    } catch (const Tesko::FineProgramma&) {
        throw;
    } catch (const vb::Errore& e) {
        // Another workstation or the network: its own words.
        if (dati::erroreDiRete(e)) dati::avvisoDiRete(e);
        else segnalaErrore(QStringLiteral("CmdSalva_Click"), e);
        return;
    } catch (const std::exception& e) {
        segnalaErrore(QStringLiteral("CmdSalva_Click"), e);
        return;
    }
    eseguiScarico();
}

void frm_8_Distinta::eseguiScarico() {
    Globali& g = globali();
    const long id = objPratica->Id();
    const QString codice = datiDistinta.codicePratica;
    // The output is made aside and put in place whole at its end; every
    // change it makes to the archive is one transaction, committed once the
    // output is in place: a kill or a failure leaves the folder and the
    // archive as they were, or with the output done.
    const QString cartellaFinale = cartellaScarico;
    const QString cartella = commonFile::CompletaPercorso(commonFile::CartellaAParte(cartellaFinale));
    const QString percorsoDati = g.percorsoDatiScarico;
    bool esito = false;
    bool copertina = false;
    bool prodotta = false;   // the archive records the output
    bool alSuoPosto = false; // the output folder is the one made now
    QString errore;
    std::optional<MessaggiTrattenuti> trattenuti(std::in_place);
    std::optional<dati::Transazione> scarico;
    ui::setScreenMousePointer(ui::vbHourglass);
    try {
        win::removeFolder(cartella);
        win::mkDir(cartella);
        g.percorsoDatiScarico = commonFile::CartellaAParte(cartellaFinale);
        if (g.percorsoDatiScarico.endsWith(QLatin1Char('\\'))) g.percorsoDatiScarico.chop(1);
        scarico.emplace(id);
        esito = AllegatiPratica::trasferisciAllegatiPratica(id, cartella, false);
        raise();
        if (!esito) errore = QStringLiteral("Errore: Fallito trasferimento Allegati");
        // The summary of documents lists the cover sheet with its pages, which
        // only the rendered cover sheet tells: when they differ from the
        // summary's, the summary takes them and the files that list it are
        // written again (the number keeps its width, so the cover sheet keeps
        // its pages).
        for (int giro = 0; esito; ++giro) {
            if (esito)
                esito = RiepilogoScarico::caricaModuloRiepilogo(datiDistinta, id);
            raise();
            if (esito)
                esito = RiepilogoScarico::creaFileRiepilogo(cartella + codice + QStringLiteral(".U3R"));
            else if (errore.isEmpty())
                errore = QStringLiteral("Errore: Fallita caricamento XU3R");
            raise();
            if (esito) {
                QString dati = cartella;
                esito = ScaricoPratica::generaFileDati(objPratica, dati, datiDistinta.cciaaDestinataria,
                                                       datiDistinta.nrREADistinta, datiDistinta, true);
            } else if (errore.isEmpty()) {
                errore = QStringLiteral("Errore: Fallita creazione File Riepilogo");
            }
            raise();
            if (esito) {
                const bool visura =
                    ConvertitoriScarico::produciVisuraQuadri(cartella + codice + QStringLiteral(".U3T"), 1, id);
                copertina = TestoDistinta::CreaTestoDistinta(datiDistinta, visura, cartella, objPratica.get());
            } else if (errore.isEmpty()) {
                errore = QStringLiteral("Errore: Fallita creazione U3T");
            }
            if (!esito || !copertina || giro == 2) break;
            const QString pdf = cartella + codice + QStringLiteral(".PDF");
            const int pagine = ConvertitoriScarico::paginePdf(pdf);
            if (pagine < 1 || !RiepilogoScarico::impostaPaginaFinaleDistinta(id, pagine)) break;
            win::kill(pdf);
        }
        // A cover sheet that failed for want of room fails the output.
        if (esito && !copertina && DiscoPieno::pieno(cartellaFinale)) esito = false;
        if (esito) {
            commonFile::CambiaDirectory(g.percorsoProgramma.isEmpty() ? win::programFolder() : g.percorsoProgramma, true);
            // A filing that did not pass its validation (the workbench lets the
            // operator go on all the same) carries the anomaly in its record.
            const QString anomalia =
                objPratica->Stato(g.idPostazione, g.fileINI) < 40 ? QStringLiteral("Pratica non validata!") : QString();
            ScaricoPratica::ScriviFileCed(id, codice, cartella,
                                          copertina ? anomalia : QStringLiteral("Visura distinta KO ") + anomalia);
            // The filing is recorded as produced, with its drive.
            if (copertina) {
                StatoPratica::aggiornaStatoPratica(110, id);
                g.dbZelvo->execute(QStringLiteral("UPDATE PRATICHE SET drive = ? WHERE IDPratica = ?"),
                                   {vb::Variant(g.cfgDrive), vb::Variant(id)}, dao::dbFailOnError);
            }
            // The quadri view's work files, which the produced filing's
            // window removes as it opens, go before the output is in place.
            if (copertina && !g.modoSviluppo)
                for (const char* nome : {"VISQUAD.TXT", "KZALTER.TXT"})
                    if (win::fileExists(cartella + QString::fromLatin1(nome))) win::kill(cartella + QString::fromLatin1(nome));
            // The output in place, then the archive that records it. Until
            // the record the folder holds a file that says so: a kill between
            // the two leaves a folder that the filing's next opening takes
            // back (or keeps, once recorded).
            if (copertina) {
                QFile segno(win::resolvePath(StatiPratica::FileDaRegistrare(cartella)));
                if (!segno.open(QIODevice::WriteOnly)) throw vb::Errore(vb::err::AccessoPercorso);
                segno.close();
            }
            win::placeFolder(cartella, cartellaFinale);
            alSuoPosto = true;
            scarico->conferma();
            prodotta = true;
            if (copertina) QFile::remove(win::resolvePath(StatiPratica::FileDaRegistrare(cartellaFinale)));
        }
    } catch (const Tesko::FineProgramma&) {
        throw;
    } catch (const std::exception& e) {
        // An error no step foresaw fails the output as a failed step does.
        esito = false;
        copertina = false;
        if (DiscoPieno::erroreBaseDati(e)) {
            errore = DiscoPieno::testo(QFileInfo(DiscoPieno::percorsoBaseDati()).absolutePath());
        } else if (errore.isEmpty()) {
            const auto* v = dynamic_cast<const vb::Errore*>(&e);
            errore = v ? vb::testoErrore(*v) : QString::fromLocal8Bit(e.what());
        }
    }
    g.percorsoDatiScarico = percorsoDati;
    scarico.reset();
    // Not recorded: the output folder is the earlier one again, and what
    // was made aside goes.
    try {
        if (alSuoPosto && !prodotta) win::placeFolder(cartella, cartellaFinale);
        win::removeFolder(cartella);
    } catch (const vb::Errore&) {
    }
    if (!prodotta) esito = false;
    // A step that found the output folder's disk full: the user reads it.
    if (!prodotta && DiscoPieno::pieno(cartellaFinale)) {
        QString cartelle = cartellaFinale;
        while (cartelle.endsWith(QLatin1Char('\\'))) cartelle.chop(1);
        errore = DiscoPieno::testo(cartelle.left(cartelle.lastIndexOf(QLatin1Char('\\'))));
    }
    raise();
    ui::setScreenMousePointer(ui::vbDefault);
    trattenuti.reset();

    try {
        commonFile::CambiaDirectory(g.percorsoProgramma.isEmpty() ? win::programFolder() : g.percorsoProgramma, true);
        if (esito && copertina) {
            if (ui::msgBox(QStringLiteral("La pratica è stata creata correttamente nella cartella:\r") + win::userPath(cartellaFinale) +
                               QStringLiteral("\r\rVisualizzare la cartella?"),
                           ui::vbYesNo | ui::vbInformation, QStringLiteral("Creazione pratica")) == ui::vbYes)
                MostraDocumento::apriCartella(cartellaFinale, QStringLiteral("La pratica"));
            frm63GestioneFilePratica().OpenForm(id);
        } else if (!esito) {
            ui::msgBox(QStringLiteral("Scarico dati della pratica fallito! ") + errore, ui::vbCritical);
        } else {
            ui::msgBox(QStringLiteral("Fallita la produzione della distinta!"), ui::vbExclamation);
        }
    } catch (const Tesko::FineProgramma&) {
        throw;
    } catch (const std::exception& e) {
        segnalaErrore(QStringLiteral("CmdSalva_Click"), e);
    }

    if (FormPadre) {
        if (scriviPercorsoPadre)
            scriviPercorsoPadre(*FormPadre, cartellaFinale);
        else
            scriviProprietaPadre(*FormPadre, cartellaFinale);
    }
    unload();
}
