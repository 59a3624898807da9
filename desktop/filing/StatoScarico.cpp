// The workbench's output frame: whether the filing has been produced, the
// read-only mode that follows, the output buttons, deleting an earlier output
// and giving the filing a new code.

#include "automation/model/Modello.h"
#include "core/data/Transazione.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/common/commonFile.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/output/StatiPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

namespace {

// The third value is a normal outcome: for altro the output frame leaves the editing controls, the
// menus and the output buttons as it found them.
enum class GruppoStato { nonScaricata, scaricata, altro };

// Splits the state numbers by listing them, not by range, because a number that falls between
// listed ones belongs to neither group: 20 gives nonScaricata, 120 gives scaricata, 50 gives
// altro. A state added to the filing's life has to be entered here, or the output frame will not
// react to it.
GruppoStato gruppoDi(int stato) {
    switch (stato) {
    case 0: case 10: case 15: case 20: case 30: case 40: return GruppoStato::nonScaricata;
    case 60: case 70: case 100: case 110: case 120: case 130: case 135: case 140: case 150: return GruppoStato::scaricata;
    default: return GruppoStato::altro;
    }
}

// The output folder as the messages name it.
QString cartellaDati() { return win::userPath(globali().cfgDrive + QStringLiteral(":\\SPEDIX\\DATI")); }

}  // namespace

// Looks for entries whose path starts with prefisso, by listing prefisso plus "*", and answers
// true when at least one has an extension used for outputs. The trailing backslash is cut first:
// with it the pattern would list what is inside the folder instead of the entries beside it that
// share the code. When nothing is listed, estensione keeps the value the caller gave it.
bool frm_4_GruppoModelliPratiche::EsisteCartellaScarico(const QString& prefisso, QString& estensione) {
    QString radice = prefisso;
    if (radice.endsWith(QLatin1Char('\\'))) radice.chop(1);
    bool trovata = false;
    QStringList voci;
    try {
        voci = win::dir(radice + QLatin1Char('*'), win::DirEntries::all);
    } catch (const vb::Errore& e) {
        // These three error numbers count as "nothing listed", so voci stays empty and the answer
        // is false. Every other error goes on to the caller, whose handler shows it.
        if (e.number() != vb::err::NomeFileNonValido && e.number() != 68 && e.number() != vb::err::PercorsoNonTrovato) throw;
    }
    for (const QString& voce : voci) {
        estensione = commonFile::fileInfoExtension(voce);
        // The comparison is made in upper case, so a folder ending in ".U3AFloppy", the name
        // CancellaScarico looks for, matches "U3AFLOPPY". estensione itself keeps the case found
        // on disk, which is why callers convert it again before comparing.
        const QString e = estensione.toUpper();
        if (e == QLatin1String("U3A") || e == QLatin1String("U3AFLOPPY") || e == QLatin1String("FLOPPY") ||
            e == QLatin1String("BAK"))
            trovata = true;
    }
    return trovata;
}

// Brings the whole output frame into line with the filing's stored state and with what lies on
// disk. It reads both afresh at each call, so callers change the state or the folders first and
// call this last. The state's group decides between editing and read-only, and the folder found
// decides which buttons and notices appear. It also sets g.praticaNonModificabile and
// g.moduloCorrente, which outlive the call. Without a filing in use it does nothing.
void frm_4_GruppoModelliPratiche::GestioneTastiScarico() {
    Globali& g = globali();
    if (!praticaInUso) return;

    // 0. An output put in place by a run that ended before recording it (or
    // just after): the folder comes to agree with the archive before it is shown.
    try {
        // This has to come before the state and the folders are read below, since it may alter
        // what they say. An error here is reported, and the frame is still built from what can be
        // read.
        StatiPratica::ScaricoInterrotto(praticaInUso->Id(), local_pathPratica);
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("GestioneTastiScarico"), e);
    }

    // 1. The header's mandatory fields.
    auto modulo = std::make_shared<newZelvoDll3::Modulo>();
    modulo->Ctor(g.dbZelvo, praticaInUso->ModBase(), praticaInUso->Id(), praticaInUso->IDModBase(), false);
    g.moduloCorrente = modulo;
    // An incomplete header is said at once; "Salva modifiche" waits for
    // something typed (enabled here it would make the closing ask about
    // changes nobody made).
    bool completa = false;
    // completa starts as false and is filled by this check. Further down it decides whether the
    // output button is enabled and, for a produced filing whose folder exists, whether a new
    // output is offered.
    ControllaCampiObbligatoriIntestazione(modulo->modello()->Nome(), completa);

    // 2. The state.
    int stato = 0;
    {
        // The state comes from a Pratica made for this one reading and dropped at the end of the
        // block; praticaInUso is not touched. Init has to precede Stato, because it ties the
        // object to the database and the filing.
        newZelvoDll3::Pratica lettura;
        lettura.Init(g.dbZelvo, vb::Variant(g.idPraticaCorrente));
        stato = lettura.Stato(g.idPostazione, g.fileINI);
        if (!lettura.errore().isEmpty())
            ui::msgBox(lettura.errore(), ui::vbCritical, QStringLiteral("Lettura stato pratica"));
    }

    const GruppoStato gruppo = gruppoDi(stato);
    QString estensione;
    // The missing-folder notice holds for a produced filing whose folder is
    // gone, and for no other: the window that showed it serves the next filing.
    if (gruppo != GruppoStato::altro) lblInfo->setVisible(false);
    // The notice box tells the filing in hand: the one the workbench opens
    // with never inherits the previous filing's notice.
    if (gruppo != GruppoStato::altro || inApertura_) txtInfo->setVisible(false);
    // An unproduced filing can be edited. Its output can be started only if no folder already
    // carries its code: otherwise the output button gives way to deleting that folder or asking
    // for a new code, so that two outputs never share one code.
    if (gruppo == GruppoStato::nonScaricata) {
        AbilitaControlli(true);
        g.praticaNonModificabile = false;
        for (ui::Menu* m : {mnu_aggungiModulo, mnu_eliminaModulo, mnuValidazione}) m->setEnabled(true);
        Frm->setCaption(QStringLiteral("Pratica DA SCARICARE con codice: ") + codicePratica);
        if (EsisteCartellaScarico(radiceScarico, estensione)) {
            Cmd(9).setVisible(false);
            Cmd(10).setVisible(false);
            cmdScaricoPratica->setVisible(false);
            cmdScaricoPratica->setEnabled(false);
            txtInfo->setText(QStringLiteral("Nella cartella ") + cartellaDati() +
                             QStringLiteral(" esiste uno scarico con questo stesso codice Zelvo ") +
                             codicePratica + QStringLiteral(".") + QStringLiteral("\r\n") +
                             QStringLiteral("Per scaricare la pratica è necessario cancellare lo scarico tramite il tasto "
                                            "'Cancella' oppure richiedere un nuovo codice Zelvo."));
            txtInfo->setVisible(true);
            txtInfo->raise();
            cmdNuovoScarico->setVisible(true);
            cmdControlla->setVisible(false);
            cmdCancellaScarico->setVisible(true);
        } else {
            cmdNuovoScarico->setVisible(false);
            cmdControlla->setVisible(false);
            cmdCancellaScarico->setVisible(false);
            Cmd(9).setVisible(true);
            Cmd(10).setVisible(true);
            cmdScaricoPratica->setVisible(true);
            // The button is visible even when the header is incomplete, but it can be pressed only
            // once the mandatory fields are filled.
            cmdScaricoPratica->setEnabled(completa);
            txtInfo->setVisible(false);
        }
    } else if (gruppo == GruppoStato::scaricata) {
        // From here the filing is read-only. The way back to editing is a new code, which
        // AssegnaNuovoCodice follows with state 20, a state of the first group.
        AbilitaControlli(false);
        g.praticaNonModificabile = true;
        for (ui::Menu* m : {mnu_aggungiModulo, mnu_eliminaModulo, mnuValidazione}) m->setEnabled(false);
        QString banner = QStringLiteral("Pratica SCARICATA con codice: ") + codicePratica;
        Cmd(9).setVisible(false);
        Cmd(10).setVisible(false);
        cmdScaricoPratica->setVisible(false);
        txtInfo->setText(QStringLiteral("Per questa pratica è gia avvenuto uno scarico.\r\n"
                                        "I moduli costituenti la pratica saranno visualizzati in SOLA LETTURA!\r\n"
                                        "Sarà possibile modificare questa pratica solo in seguito alla richiesta di un "
                                        "NUOVO CODICE ZELVO\r\n"));
        txtInfo->setVisible(true);
        txtInfo->raise();
        if (EsisteCartellaScarico(radiceScarico, estensione)) {
            const QString e = estensione.toUpper();
            // Folder extension and state are weighed together, and either one is enough to leave
            // the ordinary case. A "U3A" folder with state 100 allows both checking and deleting;
            // with state 130 it does the same and the caption gains the parked suffix. A "U3A"
            // folder with state 120, or a "U3AFLOPPY" one with state 100, can only be checked. A
            // "BAK" folder, or state 150 with any folder, allows neither.
            if (e != QLatin1String("BAK") && stato != 150) {
                if (e != QLatin1String("U3AFLOPPY") && stato != 120) {
                    if (stato == 130) banner += QStringLiteral(" - Parcheggiata da Varnisol");
                    cmdControlla->setVisible(true);
                    cmdCancellaScarico->setVisible(true);
                } else {
                    banner += QStringLiteral(" - Scarico su floppy già avvenuto");
                    cmdControlla->setVisible(true);
                    cmdCancellaScarico->setVisible(false);
                }
            } else {
                // The signature file tells the two endings apart: 2 means it is in the folder, so
                // the caption speaks of a filing already deposited, otherwise of an output
                // removed. The path uses estensione as read from disk, not the upper-case copy.
                banner += ServiziPratica::EsisteFileFirma(radiceScarico + estensione, codicePratica) == 2
                              ? QStringLiteral(" - Deposito telematico già avvenuto")
                              : QStringLiteral(" - Scarico eliminato da Varnisol");
                cmdControlla->setVisible(false);
                cmdCancellaScarico->setVisible(false);
            }
            // With a folder present, a new output is offered only when the header is complete. In
            // the branch below, where the folder is gone, it is offered in any case, because
            // checking and deleting are both hidden there.
            cmdNuovoScarico->setVisible(completa);
        } else {
            cmdControlla->setVisible(false);
            cmdCancellaScarico->setVisible(false);
            cmdNuovoScarico->setVisible(true);
            lblInfo->setCaption(QStringLiteral("La pratica è già scaricata ma non esiste la corrispettiva sotto-cartella "
                                               "di scarico nella cartella: ") +
                                cartellaDati());
            lblInfo->setVisible(true);
        }
        // The caption is set last because the branches above may have added a suffix to banner.
        Frm->setCaption(banner);
    }

    aggiornaMotivoAvvia();
    // The window title is rewritten for every group, altro included, so it follows a change of
    // code. Only the label before the code depends on the application's name.
    const bool pirel = g.nomeApplicazione == QLatin1String("Pirel Zodu");
    setCaption(QStringLiteral("(4) PRATICA ") + QString::number(g.idPraticaCorrente) +
               (pirel ? QStringLiteral(" - CODICE PIREL ") : QStringLiteral(" - CODICE ZELVO ")) + codicePratica);
}

// Removes one earlier output, trying the plain output folder, then its "Floppy" twin, then the
// "BAK" one, and stopping at the first that exists. chiedi counts only when rinomina is false:
// with rinomina true no question is asked and the filing's state is left alone. The question has
// No as its default button. If none of the three folders exists, the user is told so.
void frm_4_GruppoModelliPratiche::CancellaScarico(bool chiedi, bool rinomina) {
    if (!rinomina && chiedi) {
        if (ui::msgBox(QStringLiteral("ATTENZIONE\r\rProcedendo saranno cancellati tutti i files necessari allo scarico "
                                      "telematico della pratica in esame!\rSe in questa cartella esistono files di "
                                      "documenti allegati FIRMATI, prima di procedere si consiglia di farsene una "
                                      "copia\r\rCONFERMI?"),
                       ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion,
                       QStringLiteral("Richiesta di cancellazione")) != ui::vbYes)
            return;
    }
    for (const QString& cartella : {local_pathPratica, local_pathPratica + QStringLiteral("Floppy"),
                                    radiceScarico + QStringLiteral("BAK")}) {
        if (!win::folderExists(cartella)) continue;
        // EliminaCartella gets a copy, so the comparison with local_pathPratica below still works
        // on the name from the list. The state is updated only when that folder was to be deleted
        // and is really gone afterwards, not for the "Floppy" or "BAK" folders.
        QString daEliminare = cartella;
        commonFile::EliminaCartella(daEliminare, true, rinomina);
        // What the folder held is gone: the state no longer says it is there.
        if (!rinomina && cartella == local_pathPratica && !win::folderExists(cartella))
            StatiPratica::CartellaEliminata(globali().idPraticaCorrente);
        // One call handles one folder: if both the plain and the "BAK" folder exist, the second
        // remains until the next call.
        return;
    }
    ui::msgBox(QStringLiteral("Nessuna cartella da cancellare"), ui::vbInformation);
}

void frm_4_GruppoModelliPratiche::cmdCancellaScarico_Click() {
    try {
        CancellaScarico(true, false);
        // The frame is rebuilt even when the user declined the deletion, since CancellaScarico
        // does not say whether it removed anything.
        GestioneTastiScarico();
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("cmdCancellaScarico_Click"), e);
    }
}

void frm_4_GruppoModelliPratiche::cmdControlla_Click() {
    // The file window is reached through an entry point that may be unset, so it is tested before
    // the call.
    if (puntiDiIngressoPratica().apriGestioneFilePratica)
        puntiDiIngressoPratica().apriGestioneFilePratica(globali().idPraticaCorrente);
    else
        ui::msgBox(QStringLiteral("La gestione dei file della pratica non è disponibile in questa versione."),
                   ui::vbInformation);
}

// Leads from the request to the new code in fixed steps: complete configuration, the user's
// consent, the fate of the previous folder, then AssegnaNuovoCodice. Until that last step the
// filing keeps its code, so leaving earlier changes nothing in the archive.
void frm_4_GruppoModelliPratiche::cmdNuovoScarico_Click() {
    Globali& g = globali();
    try {
        if (!g.configurazioneCompleta) {
            ui::msgBox(QStringLiteral("Configurazione non completa!\rProcedere alla compilazione dei campi obbligatori nel "
                                      "form (5) di configurazione."),
                       ui::vbExclamation);
            return;
        }
        if (ui::msgBox(QStringLiteral("ATTENZIONE\r\rHai richiesto un NUOVO SCARICO!\rQuesto vuol dire che: \r- alla "
                                      "pratica sarà assegnato un nuovo codice Zelvo\r- la pratica sarà nuovamente "
                                      "disponibile in modifica\r- sarà possibile procedere ad un nuovo scarico in nuova "
                                      "cartella\r\rPROCEDERE?"),
                       ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
            return;
        QString estensione;
        // The folder test must stay on the left of &&, because it fills estensione for the
        // comparison on the right. remove works on a copy, so local_pathPratica keeps its ".U3A".
        // A "BAK" folder raises no question and stays where it is.
        if (EsisteCartellaScarico(QString(local_pathPratica).remove(QStringLiteral(".U3A")), estensione) &&
            estensione.toUpper() != QLatin1String("BAK")) {
            const int risposta = ui::msgBox(
                QStringLiteral("Prima di procedere alla creazione di un nuovo codice Zelvo per lo scarico\rCANCELLARE la "
                               "cartella dello scarico precedente?\r(se in questa cartella esistono file di documenti "
                               "allegati FIRMATI, prima di procedere si consiglia di farsene una copia)"),
                ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2,
                QStringLiteral("Richiesta cancellazione file pratica precedenti"));
            if (risposta == ui::vbCancel) return;
            // Yes leads to deletion, with CancellaScarico's own confirmation on top; No passes
            // rinomina as true, so that confirmation is skipped. This must run before
            // AssegnaNuovoCodice, which overwrites the two paths CancellaScarico works from.
            CancellaScarico(true, risposta != ui::vbYes);
        }
        AssegnaNuovoCodice();
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("cmdNuovoScarico_Click"), e);
    }
}

// Gives the filing a new code and opens it for editing again. The code and both paths derived from
// it are replaced first, then the database rows, then the object in use and the state, and only
// then is the frame rebuilt from them.
void frm_4_GruppoModelliPratiche::AssegnaNuovoCodice() {
    Globali& g = globali();
    TvRiquadri->clearNodes();
    lblInfo->setVisible(false);
    codicePratica = commonChiavi::nuovoCodicePratica(*g.dbZelvo);
    local_pathPratica = commonFile::PercorsoCartellaPratica(codicePratica);
    // radiceScarico is the path without the data file type, so that other endings such as "BAK"
    // can be appended or searched for. It has to be derived again whenever local_pathPratica
    // changes.
    radiceScarico = QString(local_pathPratica).remove(g.tipoFileDati);
    bool trovata = false;
    {
        // The code and the two summary rows that carry it change together.
        dati::inTransazione(globali().idPraticaCorrente, [&] {
            auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE idPratica = ?"),
                                               dao::Params{vb::Variant(g.idPraticaCorrente)}, dao::dbOpenDynaset);
            if (!rs->eof()) {
                // Set inside the transaction and read after it: when the filing's row is missing,
                // the code ends with a message, and neither the state nor the object in use is
                // touched.
                trovata = true;
                rs->edit();
                rs->setValue(QStringLiteral("CodiceZelvo"), codicePratica);
                rs->update();
                AggiornaFileRiepilogo(codicePratica);
            }
            rs->close();
        });
    }
    if (!trovata) {
        ui::msgBox(QStringLiteral("Pratica non trovata!"), ui::vbCritical, QStringLiteral("cmdNuovoScarico_Click()"));
        return;
    }
    praticaInUso->setCodiceZelvo(codicePratica);
    // State 20 belongs to the unproduced group, so the refresh that follows unlocks the filing.
    // The order matters, because GestioneTastiScarico reads the state back from the database.
    ServiziPratica::aggiornaStatoPratica(20, g.idPraticaCorrente);
    GestioneTastiScarico();
    ui::msgBox(QStringLiteral("Ora si può procedere ad eventuali correzioni della pratica e ad un nuovo scarico"),
               ui::vbInformation);
}

// Writes the new code into the file names of the summary form. It goes from the filing to its form
// of code 'O', and from that form's idModulo to its document rows. A filing without that form is
// left as it is, without a message. The first recordset is a snapshot because it is only read; the
// second is a dynaset because its rows are edited.
void frm_4_GruppoModelliPratiche::AggiornaFileRiepilogo(const QString& codice) {
    dao::Database& db = *globali().dbZelvo;
    auto riepilogo = db.openRecordset(
        QStringLiteral("Select * from MODULI_X_PRATICHE where IDPratica = ? and codiceModulo = 'O'"),
        dao::Params{vb::Variant(praticaInUso ? praticaInUso->Id() : globali().idPraticaCorrente)}, dao::dbOpenSnapshot);
    if (riepilogo->eof()) return;
    const vb::Variant idRiepilogo = riepilogo->value(QStringLiteral("idModulo"));
    auto rs = db.openRecordset(QStringLiteral("Select * from Modulo_RP where tipoDocumento in ('DIS','U3T') and idModulo_rp = ?"),
                               dao::Params{idRiepilogo}, dao::dbOpenDynaset);
    for (; !rs->eof(); rs->moveNext()) {
        const bool datiU3T = rs->value(QStringLiteral("TipoDocumento")).toText() == QLatin1String("U3T");
        rs->edit();
        // Only the extension depends on the document type: with code "ABC1" the U3T row becomes
        // "ABC1.U3T" and the DIS row "ABC1.PDF".
        rs->setValue(QStringLiteral("nomeFile"), codice + (datiU3T ? QStringLiteral(".U3T") : QStringLiteral(".PDF")));
        rs->update();
    }
}

