#pragma once
// The share wizards and editors as the INT S and S6 windows open them: each
// an entry point that the wizards fill when they join the program (their
// windows are modal and write their own rows). An entry point left empty
// means the wizard is not there yet: the window's command then opens nothing
// and goes on with its own steps (validation, reload).

#include "platform/dao/Dao.h"

#include <QString>

#include <functional>

namespace ui {
class TreeView;
}

struct PuntiDiIngressoSoci {
    // frm_16_WizPacchetto.OpenfrmWizPacchetto: a new package of the INT S row
    // idModulo with its holders; valuta "E" or a currency code. The two
    // squaring flags are passed on and not read.
    std::function<void(long idModulo, bool quote, const QString& valuta, bool quadraturaNumeriObbligatoria,
                       bool quadraturaValoriObbligatoria, const QString& codFormaGiur)>
        apriWizPacchetto;

    // frm_18_ModificaPacchetto.OpenForm: the package editor on the open,
    // updatable row of the package; it saves the package and its holders and
    // rewrites, in albero, the package's node and its holders' nodes.
    std::function<void(long idINTS, dao::Recordset& pacchetto, const QString& descrizioneValuta, bool quote,
                       ui::TreeView& albero, QString& formato, const QString& codFormaGiur)>
        modificaPacchetto;

    // frm_22_WizTrasferimento.OpenfrmWizTrasferimento: a new transfer
    // (tipoOperazione other than 3) or variation (3) whose parent key column
    // nomeID ("IDModulo_INTS", "IDMODULO_S6") holds id; finestraOrigine "14"
    // (INT S) or "31" (S6); codOperazione the transfer code to preselect.
    std::function<void(QString& nomeID, long& id, QString& formaGiuridica, bool& quote, QString& finestraOrigine,
                       int tipoOperazione, long& ultimoTrasferimento, const QString& codOperazione)>
        apriWizTrasferimento;

    // frm_23_ModificaTrasferimenti.OpenForm: the transfer editor on the open
    // row of the transfer; modello "INTS" or "S6".
    std::function<void(dao::Recordset& trasferimento, bool& quote, QString& modello, const QString& codFormaGiur)>
        modificaTrasferimento;

    // frm_24_WizSociEntratiUsciti.OpenfrmWizSociEntratiUsciti: a new record
    // of partners entered or left (idModulo 0, idINTS the INT S row) or the
    // change of record idModulo (modifica, persone its persons).
    std::function<void(long idModulo, bool quote, bool modifica, dao::Recordset* persone, long idSocio, long idINTS)>
        apriWizSociEntratiUsciti;

    // frm_25_sceltaSociEUTrasf.OpenForm: the choice of the operation;
    // tipoOperazione 0 cancelled, 1 partners entered or left, 2 a transfer
    // (its code in codOperazione), 3 a variation.
    std::function<void(QString& codOperazione, int& tipoOperazione, const QString& formaGiuridica)> sceltaOperazione;

    // frm_26_WizGruppiSocietari.OpenfrmWizGruppi: a new company-group
    // declaration of the INT S row (modifica false) or the change of its one.
    std::function<void(long& idINTS, bool& modifica)> apriWizGruppi;
};

// The entry points of the run.
PuntiDiIngressoSoci& puntiDiIngressoSoci();
