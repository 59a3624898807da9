/*
 * Runs the network and database maintenance commands through late-bound components. Each network
 * command gets its component from reteInizializzata, which calls Init before anything else, and
 * stops when there is none. Configuring the network can change the database in use, so that
 * command afterwards checks the database again, then the specification version, and only then
 * rebuilds the pre-validation component. Wherever a component receives the database by reference,
 * riprendiDatabase must follow the call, so that dbZelvo is the handle the component left.
 */
#include "desktop/shell/ComandiRete.h"

#include "core/common/Globali.h"
#include "desktop/framework/funzioniGUIIndice.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/Componenti.h"
#include "desktop/shell/MDIFrm.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Funzioni.h"

namespace ComandiRete {

namespace {

const QString kCrLfRete = QStringLiteral("\r\n");

// Returns null when the component cannot be created, which each caller tests. Init receives the
// program folder and the active profile.
com::ObjectPtr reteInizializzata() {
    com::ObjectPtr rete = Avvio::CreaComponenteRete();
    if (!rete) return nullptr;
    com::Args init{vb::Variant(globali().percorsoProgramma), vb::Variant(globali().fileINI)};
    rete->call(QStringLiteral("Init"), init);
    return rete;
}

// The newest specification is 650 or later.
bool specificheAttuali() {
    // Sorted by descending ID, so the first row is the newest and no other row is read. A
    // VersioneU3T of "650" passes and "649" does not; an empty table counts as outdated.
    dao::RecordsetPtr rs =
        globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM versioneSPECIFICHE Order by ID DESC"), dao::dbOpenSnapshot);
    const bool attuali = !rs->eof() && vb::val(rs->value(QStringLiteral("VersioneU3T")).toText()) >= 650;
    rs->close();
    return attuali;
}

}  // namespace

void mnuReteConfigurazione_Click(MDIFrm& principale) {
    Globali& g = globali();
    // Searched as one text: a window blocks the command when its name occurs anywhere in it, in
    // upper or lower case.
    const QString bloccanti = QStringLiteral("frm_2_NuovaPratica,frm_3_NuovaPratica_2,frm_4_GruppoModelliPratiche,frm_5_Configurazione");
    bool trovata = false;
    // Walks a copy of the list, so a window opened or closed while a message is on screen does not
    // alter the list being walked.
    for (ui::Form* f : QList<ui::Form*>(ui::forms())) {
        if (!bloccanti.contains(f->name(), Qt::CaseInsensitive)) continue;
        trovata = true;
        ui::msgBox(QStringLiteral("Non è possibile configurare la rete se è aperta almeno una delle seguenti maschere:") + kCrLfRete + kCrLfRete +
                       QStringLiteral(" (2) Nuova Pratica") + kCrLfRete + QStringLiteral(" (3) Nuova pratica") + kCrLfRete +
                       QStringLiteral(" (4) PRATICA ") + QString::number(g.idPraticaCorrente) + QStringLiteral(" ...") + kCrLfRete +
                       QStringLiteral(" (5) Configurazione di ") + g.nomeApplicazione,
                   ui::vbInformation, QStringLiteral("Configurazione rete"));
    }
    if (trovata) return;
    com::ObjectPtr rete = reteInizializzata();
    if (!rete) return;
    funzioniGUI::ApplicaConfigurazioneRete(rete);
    // No database any more: the program is ending (its end asked for while the
    // window was open, or no database could be reached).
    if (!g.dbZelvo) return;
    // The configuration may have led to another database, so its specifications are checked anew.
    // Outdated ones close the main window, and the steps below do not run.
    if (!specificheAttuali()) {
        principale.unload();
        return;
    }
    // Init is repeated now that the new configuration has been applied; the component is then
    // released before the pre-validation one is created.
    com::Args init{vb::Variant(g.percorsoProgramma), vb::Variant(g.fileINI)};
    rete->call(QStringLiteral("Init"), init);
    rete.reset();
    g.oggettoDIA = Avvio::CreaComponenteDIA();
    if (g.oggettoDIA) {
        com::Args args{Componenti::databaseComeArgomento(), vb::Variant(false)};
        // The database is taken back before the result is looked at, so dbZelvo is right even when
        // adeguaDB answers false.
        const vb::Variant adeguato = g.oggettoDIA->call(QStringLiteral("adeguaDB"), args);
        Componenti::riprendiDatabase(args[0]);
        if (adeguato.toBool()) g.componenteDIAPresente = true;
    }
}

void mnuFunzioniRete_Click(MDIFrm& principale, int indice) {
    com::ObjectPtr rete = reteInizializzata();
    if (!rete) return;
    // The component recognises the operation by the caption of the menu item, not by its index, so
    // changing that caption changes the request. An empty answer means there is nothing to show.
    com::Args args{vb::Variant(principale.mnuFunzioniRete(indice).caption()), vb::Variant(globali().idPostazione),
                   vb::Variant(static_cast<int32_t>(principale.idPraticaSelezionata)), vb::Variant::null()};
    const QString risposta = rete->call(QStringLiteral("EseguiOperazione"), args).toText();
    if (!risposta.isEmpty()) ui::msgBox(risposta, ui::vbExclamation);
}

void mnuRipulisciDB_Click() {
    Globali& g = globali();
    // Both are tested because they can differ: the object may exist although adeguaDB answered
    // false and the flag was never set.
    if (!g.componenteDIAPresente || !g.oggettoDIA) return;
    com::Args args{Componenti::databaseComeArgomento()};
    g.oggettoDIA->call(QStringLiteral("ripuliscidb"), args);
    Componenti::riprendiDatabase(args[0]);
}

}  // namespace ComandiRete
