/*
 * Builds the index of filings and moves the program to another database when the network
 * configuration names a new path. ApplicaConfigurazioneRete lets the component write the profile,
 * compares the path with the one in Globali, reconnects, and then refills the loaded index windows
 * through the other functions here. Reconnecting, ending the program and filling the grid go
 * through entry points that may be unset, so each is tested before its call.
 */
#include "desktop/framework/funzioniGUIIndice.h"

#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "platform/ui/Form.h"
#include "platform/vb/Errore.h"

#include <QStringList>

namespace funzioniGUI {

void ApplicaConfigurazioneRete(const com::ObjectPtr& componente) {
    if (!componente) throw vb::Errore(vb::err::OggettoNonImpostato);
    componente->call(QStringLiteral("ApriConfigurazione"));
    Globali& g = globali();
    // Read after the component's call, which leaves the new values in the profile. The workstation
    // id is taken even when the path turns out unchanged.
    g.idPostazione = commonFile::LeggiINI(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QString(), g.fileINI);
    const QString percorso =
        commonFile::LeggiINI(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QString(), g.fileINI);
    if (percorso == g.percorsoDB) return;
    // collegaNuovaBaseDati gets no argument, so the new path is set before the call. An unset
    // entry point counts as a failed reconnection.
    g.percorsoDB = percorso;
    const auto& collega = puntiDiIngressoModuli().collegaNuovaBaseDati;
    if (!collega || !collega()) {
        if (puntiDiIngressoModuli().terminaProgramma) puntiDiIngressoModuli().terminaProgramma();
        return;
    }
    const QList<ui::Form*> caricate = ui::forms();
    for (ui::Form* f : caricate) {
        if (f->name() != QLatin1String("frm_1_Indice")) continue;
        ui::activate(f);
        dao::RecordsetPtr rs;
        // Opened for each index window and only after the reconnection, so the rows come from the
        // new database.
        ApriIndicePratiche(rs);
        if (auto* griglia = dynamic_cast<ui::FlexGrid*>(f->control(QStringLiteral("Grid"), -1)))
            SvuotaGriglia(*griglia, true);
        if (puntiDiIngressoModuli().caricaGrigliaIndice) puntiDiIngressoModuli().caricaGrigliaIndice(*f, rs);
    }
}

// Parts RM, A, 2024 and 7 give the NUMERO RM-A-2024-7. UNION without ALL drops rows that are equal
// in both legal-form tables, so such a code does not list its filing twice. The text ends inside
// the WHERE clause, which lets a caller append further conditions or an ORDER BY.
QString QueryIndicePratiche() {
    // The engine's form of the query: the derived table in parentheses and the
    // protocol joined with ||, which gives Null when any part is Null.
    return QStringLiteral("SELECT distinct PRATICHE.IDPratica, CODIFICA_MODULO.Modello,") +
           QStringLiteral(" PRATICHE.ImpresaSoggetto,TABELLA_FG.DESCRIZIONE, ") +
           QStringLiteral(" (Riferimento_PV||'-'||Riferimento_AA||'-'||Riferimento_anno||'-'||Riferimento_num) AS NUMERO, "
                          "DataCreazione, PRATICHE.CodiceZelvo, PRATICHE.Annotazioni, ") +
           QStringLiteral(" PRATICHE.Stato, PRATICHE.firmaDigitaleNO, PRATICHE.drive, PRATICHE.produttore, "
                          "PRATICHE.IDPostazione, PRATICHE.configurazione") +
           QStringLiteral(" FROM( (MODULI_X_PRATICHE INNER JOIN PRATICHE ON MODULI_X_PRATICHE.IDPratica = PRATICHE.IDPratica) ") +
           QStringLiteral(" INNER JOIN CODIFICA_MODULO ON MODULI_X_PRATICHE.codiceModulo = CODIFICA_MODULO.Identificativo)") +
           QStringLiteral(" LEFT JOIN (SELECT  * FROM TABELLA_FGO UNION SELECT * FROM TABELLA_FGS) AS TABELLA_FG ") +
           QStringLiteral(" ON Pratiche.FormaGiuridica = TABELLA_FG.CODICE WHERE ") +
           QStringLiteral(" (((MODULI_X_PRATICHE.moduloBase)=True))") +
           QStringLiteral(" AND DescrizioneModulo <>'Concordato fallimentare'");
}

void ApriIndicePratiche(dao::RecordsetPtr& rs) {
    rs = globali().dbZelvo->openRecordset(QueryIndicePratiche() + QStringLiteral(" ORDER BY PRATICHE.IDPratica DESC"),
                                          dao::dbOpenSnapshot);
}

void SvuotaGriglia(ui::FlexGrid& griglia, bool mantieniIntestazione) {
    if (griglia.rows() < 1) return;
    QStringList intestazione;
    // The header texts are saved before clear, which would wipe them with the rest.
    if (mantieniIntestazione)
        for (int c = 0; c < griglia.cols(); ++c) intestazione << griglia.textMatrix(0, c);
    griglia.clear();
    griglia.setRows(1);
    if (mantieniIntestazione)
        for (int c = 0; c < intestazione.size(); ++c) griglia.setTextMatrix(0, c, intestazione[c]);
}

}  // namespace funzioniGUI
