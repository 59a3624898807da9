/*
 * Loads the rows of a grid panel and moves the panel between browsing, entering a row, storing,
 * cancelling and deleting. A new row started by AggiungiOccorrenza leaves the grid disabled until
 * SalvaOccorrenza succeeds or AnnullaOccorrenza runs. Between calls the grid itself carries the
 * state: its current row says which key is stored or which row is deleted, and its marker column
 * which rows are already gone. Changes to the panel's data are passed on to the panel list, and
 * the invalid rows are marked through the validation functions.
 */
#include "desktop/framework/funzioniGUIGriglie.h"

#include "core/common/Globali.h"
#include "core/common/commonContenitori.h"
#include "desktop/framework/InterfaceAdapters.h"
#include "desktop/framework/funzioniGUIEsiti.h"
#include "platform/ui/Look.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

namespace funzioniGUI {

namespace {

void abilitaPulsante(ui::CommandButton* b, bool on) {
    if (b) b->setEnabled(on);
}

// Sets the loading flag for its lifetime, also when a handler raises.
class CaricamentoInCorso {
public:
    // The former value is kept instead of assuming false, so a guard created inside another one
    // leaves the flag set when it ends.
    explicit CaricamentoInCorso(bool& flag) : flag_(flag), prima_(flag) { flag_ = true; }
    ~CaricamentoInCorso() { flag_ = prima_; }
    // A copy would put the flag back a second time, perhaps after other code had changed it.
    CaricamentoInCorso(const CaricamentoInCorso&) = delete;
    CaricamentoInCorso& operator=(const CaricamentoInCorso&) = delete;

private:
    bool& flag_;
    bool prima_;
};

// Yes/no columns read "SI" or "NO" in a grid, as everywhere the user sees
// them; a Null stays empty.
void mostraSiNo(ui::FlexGrid& griglia, const QList<int>& colonne) {
    for (int c : colonne)
        for (int r = 1; r < griglia.rows(); ++r) {
            const QString testo = griglia.textMatrix(r, c);
            if (!testo.isEmpty())
                griglia.setTextMatrix(r, c, commonFlexGrid::FG_TestoSiNo(vb::Variant(testo).toBool()));
        }
}

}  // namespace

void CaricaGrigliaOccorrenze(const QString& sql, ui::FlexGrid& griglia, long idPratica, long idModulo, int riquadro,
                             ui::CommandButton* pulsante, bool evidenzia, int campoZ) {
    // Cutting the grid first means that a query without rows leaves just the header, not the rows
    // of an earlier load.
    griglia.setRows(1);
    auto rs = globali().dbZelvo->openRecordset(sql, dao::dbOpenSnapshot);
    if (rs->eof()) {
        abilitaPulsante(pulsante, false);
    } else {
        QList<int> siNo;
        // Field i stands in grid column i + 1 because column 0 is the marker: a Boolean field 3 is
        // shown in column 4.
        for (int i = 0; i < rs->fields().count(); ++i)
            if (rs->fields(i).type() == dao::dbBoolean) siNo << i + 1;
        commonFlexGrid::FG_CaricaDaRecordset(griglia, *rs);
        mostraSiNo(griglia, siNo);
        // Marking needs the loaded rows, so it comes after the filling.
        if (evidenzia) EvidenziaOccorrenzeErrate(griglia, idPratica, idModulo, riquadro, true, campoZ);
        abilitaPulsante(pulsante, true);
    }
    rs->close();
}

void ImpostaGrigliaRiquadro(int riquadro, ListaRiquadri& lista, ui::Form& form, ui::FlexGrid& griglia,
                            const PulsantiGriglia& pulsanti, ui::Frame& dettaglio, ui::FlexGrid* secondaGriglia) {
    const int i = GestioneRiquadri::TrovaRiquadro(lista, riquadro);
    if (i >= 0) {
        InfoRiquadro& r = lista[static_cast<size_t>(i)];
        if (r.daCompilare) {
            // Row 0 is the header, so two rows mean at least one occurrence; one of the two grids
            // is enough to set the flag.
            r.datiGriglia = griglia.rows() >= 2 || (secondaGriglia && secondaGriglia->rows() >= 2);
            griglia.setEnabled(true);
            abilitaPulsante(pulsanti.Aggiungi, true);
            abilitaPulsante(pulsanti.Cancella, true);
            abilitaPulsante(pulsanti.Salva, false);
            abilitaPulsante(pulsanti.Annulla, false);
        }
        dettaglio.setEnabled(false);
    }
    // The frame's own state is passed on, not a fixed false: for a panel that is not in the list
    // the frame was left alone, and its controls follow whatever state it has.
    commonContenitori::AbilitaDisabilitaControlliFigli(form, dettaglio, dettaglio.enabled());
}

long AggiungiOccorrenza(ui::Form& form, ui::FlexGrid& griglia, const QList<commonFlexGrid::ColonnaGriglia>& colonne,
                        ui::Frame& dettaglio, const PulsantiGriglia& pulsanti, ui::CommandButton* extra,
                        bool& caricamento, int massimo, int iconaLimite, bool contaEliminate) {
    // Example with massimo 3 and three rows, one of them marked deleted: the active rows are 2 and
    // a new one is allowed; with contaEliminate the count is 4 - 1 = 3 and it is refused.
    const int righe = contaEliminate ? griglia.rows() - 1 : commonFlexGrid::FG_ContaRigheAttive(griglia);
    if (massimo > 0 && righe >= massimo) {
        ui::msgBox(QStringLiteral("Non è possibile aggiungere più di ") + QString::number(massimo) +
                       QStringLiteral(" occorrenze!"),
                   iconaLimite);
        return 0;
    }
    {
        // The flag is raised just for this block. It is back at its former value before the
        // buttons change and the focus moves, so handlers started by those steps do not see a
        // loading window.
        CaricamentoInCorso quieto(caricamento);
        commonFlexGrid::FG_LeggiRiga(griglia, 0, colonne);
        SvuotaControlliFigliGUI(form, dettaglio);
    }
    commonFlexGrid::FG_EvidenziaRiga(griglia, 0);
    griglia.setEnabled(false);
    abilitaPulsante(pulsanti.Aggiungi, false);
    abilitaPulsante(pulsanti.Cancella, false);
    abilitaPulsante(pulsanti.Salva, false);
    abilitaPulsante(pulsanti.Annulla, false);
    abilitaPulsante(extra, true);
    commonContenitori::AbilitaDisabilitaControlliFigli(form, dettaglio, true);
    if (!colonne.isEmpty() && colonne.first().controllo) {
        ui::Control* primo = colonne.first().controllo;
        // The test comes after the frame's controls were enabled; made earlier, it could find the
        // first control still disabled and the focus would not move.
        if (primo->visible() && primo->enabled()) funzioniGUI::daiFuoco(*primo);
    }
    // 1 is also the row mode of a new row, the value that makes SalvaOccorrenza store with key 0.
    return 1;
}

bool SalvaOccorrenza(ui::Form& form, ui::FlexGrid& griglia, ui::Frame& dettaglio, const ListaInfoControlli& lista,
                     const QString& campoChiave, long colonnaChiave, ui::CommandButton* aggiungi,
                     ui::CommandButton* cancella, long& modalita) {
    if (!commonContenitori::FrameValorizzato(form, dettaglio, true)) return false;
    long chiave = 0;
    // The key is read from the current row at the moment of storing, so the current row must still
    // be the one shown in the detail. Keeping the grid disabled during an edit ensures this.
    if (modalita != 1) chiave = vb::Variant(griglia.textMatrix(griglia.row(), static_cast<int>(colonnaChiave))).toLong();
    const bool salvato = InterfaceAdapters::SalvaGUI(lista, campoChiave, chiave, QString());
    // When storing fails, the row mode, the grid and the detail stay as they are, so the user can
    // correct the values and store again.
    if (salvato) {
        modalita = 2;
        griglia.setEnabled(true);
        // Takes the "?" of a new row out of the header. Salva and Annulla are not passed to this
        // function, so their state is left to the caller.
        griglia.setTextMatrix(0, 0, QString());
        griglia.setCellBackColor(ui::vbButtonFace);
        abilitaPulsante(aggiungi, true);
        abilitaPulsante(cancella, true);
        commonContenitori::AbilitaDisabilitaControlliFigli(form, dettaglio, false);
    }
    return salvato;
}

void AnnullaOccorrenza(ui::Form& form, ui::FlexGrid& griglia, const QList<commonFlexGrid::ColonnaGriglia>& colonne,
                       ui::Frame& dettaglio, const PulsantiGriglia& pulsanti, bool& caricamento) {
    {
        CaricamentoInCorso quieto(caricamento);
        // The guard keeps the loading flag up while the controls are refilled from the grid row;
        // no query is run here.
        commonFlexGrid::FG_LeggiRiga(griglia, griglia.row(), colonne);
    }
    griglia.setEnabled(true);
    abilitaPulsante(pulsanti.Aggiungi, true);
    abilitaPulsante(pulsanti.Cancella, true);
    abilitaPulsante(pulsanti.Salva, false);
    abilitaPulsante(pulsanti.Annulla, false);
    commonContenitori::AbilitaDisabilitaControlliFigli(form, dettaglio, false);
}

bool CancellaOccorrenza(const QString& sql, long idPratica, long idModulo, const QString& codiceModulo, int riquadro,
                        ListaRiquadri& lista, ui::Form& form, ui::Control* contenitore, ui::FlexGrid& griglia,
                        const PulsantiGriglia& pulsanti, bool validaSubito, ui::Frame* dettaglio,
                        QStringList* inSospeso, bool& caricamento, const QString& titolo) {
    if (griglia.rows() < 2) return false;
    const int riga = griglia.row();
    if (riga >= 1) commonFlexGrid::FG_EvidenziaRiga(griglia, riga);
    if (riga < 1 || commonFlexGrid::FG_RigaEliminata(griglia, riga)) {
        // The header is current (after a cancelled new row) or the row is
        // already deleted: there is nothing to delete.
        ui::msgBox(QStringLiteral("Selezionare l'occorrenza che si vuole cancellare"), ui::vbExclamation,
                   QStringLiteral("Cancellazione occorrenza"));
        return false;
    }
    if (ui::msgBox(QStringLiteral("Si vuole eliminare la riga evidenziata?"), ui::vbYesNo,
                   titolo.isEmpty() ? QStringLiteral("Cancellazione occorrenza") : titolo) != ui::vbYes)
        return false;
    // Column 1 holds the key, and an empty one means there is no stored record to delete. With
    // inSospeso the database is not touched here, and running the statements is the caller's task.
    // An error from execute leaves the function before the row is marked, so the grid does not
    // show a deletion that failed.
    if (!griglia.textMatrix(riga, 1).isEmpty() && !sql.isEmpty()) {
        if (inSospeso)
            inSospeso->append(sql);
        else
            globali().dbZelvo->execute(sql);
    }
    // The row is marked before the data flag is refreshed and the panel validated, because the
    // marking of invalid rows passes over deleted ones. It stays in the grid, so the numbers of
    // the other rows do not shift.
    commonFlexGrid::FG_MarcaRigaEliminata(griglia, riga);
    GestioneRiquadri::AggiornaDatiGrigliaRiquadro(griglia, riquadro, lista);
    if (validaSubito) ValidaRiquadroGriglia(idPratica, idModulo, codiceModulo, riquadro, lista, form, griglia, contenitore);
    griglia.setEnabled(true);
    abilitaPulsante(pulsanti.Salva, false);
    abilitaPulsante(pulsanti.Annulla, false);
    // Once the last active row is deleted there is nothing left to cancel, though the marked rows
    // are still in the grid.
    abilitaPulsante(pulsanti.Cancella, commonFlexGrid::FG_EsisteRigaAttiva(griglia));
    abilitaPulsante(pulsanti.Aggiungi, true);
    if (dettaglio) {
        {
            CaricamentoInCorso quieto(caricamento);
            SvuotaControlliFigliGUI(form, *dettaglio);
        }
        commonContenitori::AbilitaDisabilitaControlliFigli(form, *dettaglio, false);
    }
    return true;
}

QList<int> ElencaRigheEliminate(ui::FlexGrid& griglia) {
    QList<int> righe;
    for (int i = 1; i < griglia.rows(); ++i)
        if (commonFlexGrid::FG_RigaEliminata(griglia, i)) righe << i;
    return righe;
}

// The numbers are positions, not keys, so they mean the same rows only while the grid keeps its
// order. Numbers out of range are passed over: 2 and 5 on a grid of four rows mark row 2 alone.
void MarcaRigheEliminate(ui::FlexGrid& griglia, const QList<int>& righe) {
    for (int r : righe)
        if (r >= 1 && r < griglia.rows()) commonFlexGrid::FG_MarcaRigaEliminata(griglia, r);
}

}  // namespace funzioniGUI
