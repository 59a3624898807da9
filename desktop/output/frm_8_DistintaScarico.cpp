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
#include "desktop/output/TestoDistinta.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFileInfo>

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
    bool esito = false;
    bool copertina = false;
    QString errore;
    ui::setScreenMousePointer(ui::vbHourglass);
    try {
        esito = AllegatiPratica::trasferisciAllegatiPratica(id, cartellaScarico, false);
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
                esito = RiepilogoScarico::creaFileRiepilogo(cartellaScarico + codice + QStringLiteral(".U3R"));
            else if (errore.isEmpty())
                errore = QStringLiteral("Errore: Fallita caricamento XU3R");
            raise();
            if (esito) {
                QString cartella = cartellaScarico;
                esito = ScaricoPratica::generaFileDati(objPratica, cartella, datiDistinta.cciaaDestinataria,
                                                       datiDistinta.nrREADistinta, datiDistinta, true);
            } else if (errore.isEmpty()) {
                errore = QStringLiteral("Errore: Fallita creazione File Riepilogo");
            }
            raise();
            if (esito) {
                const bool visura =
                    ConvertitoriScarico::produciVisuraQuadri(cartellaScarico + codice + QStringLiteral(".U3T"), 1, id);
                copertina = TestoDistinta::CreaTestoDistinta(datiDistinta, visura, cartellaScarico, objPratica.get());
            } else if (errore.isEmpty()) {
                errore = QStringLiteral("Errore: Fallita creazione U3T");
            }
            if (!esito || !copertina || giro == 2) break;
            const QString pdf = cartellaScarico + codice + QStringLiteral(".PDF");
            const int pagine = ConvertitoriScarico::paginePdf(pdf);
            if (pagine < 1 || !RiepilogoScarico::impostaPaginaFinaleDistinta(id, pagine)) break;
            win::kill(pdf);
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
    // A step that found the output folder's disk full: what it made goes,
    // half-written files with it, and the archive stays as it was.
    const bool senzaSpazio = !(esito && copertina) && DiscoPieno::pieno(cartellaScarico);
    if (senzaSpazio) {
        esito = false;
        QString cartelle = cartellaScarico;
        while (cartelle.endsWith(QLatin1Char('\\'))) cartelle.chop(1);
        errore = DiscoPieno::testo(cartelle.left(cartelle.lastIndexOf(QLatin1Char('\\'))));
    }
    raise();
    ui::setScreenMousePointer(ui::vbDefault);

    try {
        commonFile::CambiaDirectory(g.percorsoProgramma.isEmpty() ? win::programFolder() : g.percorsoProgramma, true);
        // A filing that did not pass its validation (the workbench lets the
        // operator go on all the same) carries the anomaly in its record.
        const QString anomalia =
            objPratica->Stato(g.idPostazione, g.fileINI) < 40 ? QStringLiteral("Pratica non validata!") : QString();
        if (esito && copertina) {
            ScaricoPratica::ScriviFileCed(id, codice, cartellaScarico, anomalia);
            // The filing is recorded as produced, with its drive, before the
            // user is told: the database's disk that fills meanwhile leaves
            // the archive as it was and no output folder.
            try {
                MessaggiTrattenuti trattenuti;
                dati::Transazione prodotta(id);
                StatoPratica::aggiornaStatoPratica(110, id);
                g.dbZelvo->execute(QStringLiteral("UPDATE PRATICHE SET drive = ? WHERE IDPratica = ?"),
                                   {vb::Variant(g.cfgDrive), vb::Variant(id)}, dao::dbFailOnError);
                prodotta.conferma();
            } catch (const vb::Errore& e) {
                if (!DiscoPieno::erroreBaseDati(e)) throw;
                esito = false;
                errore = DiscoPieno::testo(QFileInfo(DiscoPieno::percorsoBaseDati()).absolutePath());
            }
        }
        if (esito && copertina) {
            if (ui::msgBox(QStringLiteral("La pratica è stata creata correttamente nella cartella:\r") + win::userPath(cartellaScarico) +
                               QStringLiteral("\r\rVisualizzare la cartella?"),
                           ui::vbYesNo | ui::vbInformation, QStringLiteral("Creazione pratica")) == ui::vbYes)
                MostraDocumento::apriCartella(cartellaScarico, QStringLiteral("La pratica"));
            frm63GestioneFilePratica().OpenForm(id);
        } else if (!esito) {
            QString cartella = cartellaScarico;
            commonFile::EliminaCartella(cartella, true, false);
            ui::msgBox(QStringLiteral("Scarico dati della pratica fallito! ") + errore, ui::vbCritical);
        } else {
            ScaricoPratica::ScriviFileCed(id, codice, cartellaScarico, QStringLiteral("Visura distinta KO ") + anomalia);
            ui::msgBox(QStringLiteral("Fallita la produzione della distinta!"), ui::vbExclamation);
        }
    } catch (const Tesko::FineProgramma&) {
        throw;
    } catch (const std::exception& e) {
        segnalaErrore(QStringLiteral("CmdSalva_Click"), e);
    }

    if (FormPadre) {
        if (scriviPercorsoPadre)
            scriviPercorsoPadre(*FormPadre, cartellaScarico);
        else
            scriviProprietaPadre(*FormPadre, cartellaScarico);
    }
    unload();
}
