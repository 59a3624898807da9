// The tree of forms of the workbench: built afresh from MODULI_X_PRATICHE,
// with the node keys of ChiaviAlbero and the node texts the other commands
// read the model name from; and the menu command that adds forms under the
// node chosen (the dialog Frm_6_GrModuliPratiche).

#include "automation/model/Pratica.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/data/DatiAnagraficiPratica.h"
#include "core/data/commonDB.h"
#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/Frm_6_GrModuliPratiche.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "platform/vb/Errore.h"

namespace {

// A title begins with one blank of its own, so details or a description ending in these three
// stand four blanks away from it.
const QString kTre = QStringLiteral("   ");

// The text of a column, "" for no value.
QString testoColonna(dao::Recordset& rs, const char* colonna) { return rs.value(QLatin1String(colonna)).toText(); }

// Four columns of one form row joined by " - " and followed by three blanks.
QString dettaglio(dao::Recordset& rs, const char* const colonne[4]) {
    // Empty columns keep their place, so the separators stay: "MI", "", "Via Roma", "" gives "MI -
    // - Via Roma - " and then the three blanks.
    QStringList parti;
    for (int i = 0; i < 4; ++i) parti << testoColonna(rs, colonne[i]);
    return parti.join(QStringLiteral(" - ")) + kTre;
}

// The rows whose details a form's node shows (the row's key the parameter):
// an INT P's person, a UL's unit, an SE's office.
QString sqlPersona() { return QStringLiteral("SELECT * FROM MODULO_INTP WHERE IDMODULO_INTP = ?"); }
QString sqlUnita() { return QStringLiteral("SELECT * FROM MODULO_UL WHERE IDMODULOUL = ?"); }
QString sqlSede() { return QStringLiteral("SELECT * FROM MODULO_SE WHERE IDMODULOSE = ?"); }

// The details' query of the forms of a code (INT P, UL, SE); none for the others.
QString sqlDettaglio(const QString& codice) {
    // The code is compared exactly, case included. The empty string answered for the other codes
    // is what lettureNodi tests to skip the second read of a row.
    if (codice == QLatin1String("P")) return sqlPersona();
    if (codice == QLatin1String("5")) return sqlUnita();
    if (codice == QLatin1String("F")) return sqlSede();
    return QString();
}

// The person in office of an INT P row.
QString dettaglioPersona(dao::Database& db, long chiave) {
    // The query text and its single key are the same that lettureNodi lists for this node. Keep
    // the two in step, or the read made in advance is no longer the one made here.
    auto rs = db.openRecordset(sqlPersona(), dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
    if (ServiziPratica::vero(rs->value(QStringLiteral("personaFisica"))))
        return testoColonna(*rs, "cognome") + QStringLiteral(" - ") + testoColonna(*rs, "Nome") + kTre;
    return testoColonna(*rs, "denominazioneSocieta1") + kTre;
}

// The local unit of a UL row: the unit opened, or the one changed or closed.
QString dettaglioUnita(dao::Database& db, long chiave) {
    auto rs = db.openRecordset(sqlUnita(), dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
    static const char* const apertura[4] = {"codiceProvincia_UL", "comune_UL", "indirizzo_UL", "NRcIVICO_UL"};
    static const char* const modifica[4] = {"codiceProvincia_UL_daModificare", "comune_UL_daModificare",
                                            "via_UL_daModificare", "nrCivico_UL_daModificare"};
    // A row with APERTURA_UL set describes a new unit, so its address is in the plain columns. Any
    // other row takes the "_daModificare" ones, which name the existing unit.
    return dettaglio(*rs, ServiziPratica::vero(rs->value(QStringLiteral("APERTURA_UL"))) ? apertura : modifica);
}

// The secondary office of an SE row; the office to change when the test holds.
QString dettaglioSede(dao::Database& db, long chiave, bool anche_cancellazione) {
    auto rs = db.openRecordset(sqlSede(), dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
    static const char* const attuale[4] = {"codiceProvinciaSE", "comuneSE", "viaSE", "nrCivicoSE"};
    static const char* const modifica[4] = {"codiceProvinciaSE_daModificare", "comuneSE_daModificare",
                                            "viaSE_daModificare", "nrCivicoSE_daModificare"};
    // CreaAlbero passes true for the base node and false for a form below it. A row with only
    // cancellazioneSE set therefore shows the "_daModificare" office as the base form, but the
    // plain columns as an added form.
    const bool daModificare = ServiziPratica::vero(rs->value(QStringLiteral("modificazioneSE"))) ||
                              (anche_cancellazione && ServiziPratica::vero(rs->value(QStringLiteral("cancellazioneSE"))));
    return dettaglio(*rs, daModificare ? modifica : attuale);
}

// What the nodes of the tree's rows read: the catalogue entry of each row's
// form and the details its node may show. The rows are left at the first.
void lettureNodi(dao::Recordset& righe, std::vector<std::pair<QString, dao::Params>>& letture) {
    // Without this return an empty set would reach moveFirst below, which needs at least one row.
    if (righe.eof()) return;
    for (; !righe.eof(); righe.moveNext()) {
        const QString codice = testoColonna(righe, "codiceModulo");
        letture.emplace_back(ServiziPratica::sqlCatalogoPerCodice(), dao::Params{codice});
        const QString dettaglio = sqlDettaglio(codice);
        // A sub-form's details are under its own key, ID_SottoModulo, while IDModulo is then the
        // key of the form above it. With ID_SottoModulo 7 and IDModulo 12 the read is for 7; with
        // 0 and 12 it is for 12.
        const long sotto = righe.value(QStringLiteral("ID_SottoModulo")).toLong();
        const long chiave = sotto != 0 ? sotto : righe.value(QStringLiteral("IDModulo")).toLong();
        if (!dettaglio.isEmpty()) letture.emplace_back(dettaglio, dao::Params{vb::Variant(chiave)});
    }
    righe.moveFirst();
}

// The same, read together (one round trip on a server).
void leggiInAnticipo(dao::Database& db, dao::Recordset& righe) {
    // A database that is not on a server gains nothing from grouping the reads, so CreaAlbero
    // makes them one by one as it reaches each node.
    if (!db.onServer() || righe.eof()) return;
    std::vector<std::pair<QString, dao::Params>> letture;
    // This walks the caller's own recordset and puts it back on the first row, where CreaAlbero's
    // loop expects to start.
    lettureNodi(righe, letture);
    db.readTogether(letture);
}

}  // namespace

// Answers the queries that building the tree will make, with their parameters, for a caller to run
// ahead. Only the two queries that find the rows are run here; the catalogue and detail reads are
// just listed. A failing query ends the list early, and what was gathered before it is still
// answered.
std::vector<std::pair<QString, dao::Params>> frm_4_GruppoModelliPratiche::lettureAlbero(long idPratica) {
    std::vector<std::pair<QString, dao::Params>> letture;
    dao::Database& db = *globali().dbZelvo;
    const dao::Params id{vb::Variant(idPratica)};
    try {
        auto base = db.openRecordset(newZelvoDll3::Pratica::sqlModuloBase(), id, dao::dbOpenSnapshot);
        // The base form's catalogue entry is listed on its own, and may come up again among the
        // tree's rows, since the list is not cleared of duplicates.
        if (!base->eof()) letture.emplace_back(ServiziPratica::sqlCatalogoPerCodice(), dao::Params{testoColonna(*base, "codiceModulo")});
        auto righe = db.openRecordset(sqlAlbero(), id, dao::dbOpenSnapshot);
        lettureNodi(*righe, letture);
    } catch (const vb::Errore&) {
        // Left to the reads themselves to raise.
    }
    return letture;
}

// The order is what lets the tree be built in one pass. In Access True is -1, so the base form
// sorts before the others; rows with ID_SottoModulo 0 then come before the sub-forms, so a parent
// node exists when its child is added. The inner join leaves out a row whose code is not in the
// catalogue, and the test on the catalogue's moduloBase keeps its base entries from matching a row
// as well.
QString frm_4_GruppoModelliPratiche::sqlAlbero() {
    return QStringLiteral(
        "SELECT MODULI_X_PRATICHE.*, CODIFICA_MODULO.ordinamento FROM MODULI_X_PRATICHE INNER JOIN CODIFICA_MODULO ON "
        "MODULI_X_PRATICHE.codiceModulo = CODIFICA_MODULO.Identificativo WHERE MODULI_X_PRATICHE.IDPratica = ? AND "
        "CODIFICA_MODULO.moduloBase = False ORDER BY MODULI_X_PRATICHE.moduloBase, MODULI_X_PRATICHE.ID_SottoModulo, "
        "CODIFICA_MODULO.ordinamento, MODULI_X_PRATICHE.ordineModuli");
}

// Fills modello from the catalogue entry of the row's code and titolo from tipoModulo, worded by
// model. A type other than 1, 2 or 3 leaves titolo empty. For instance "UL" with type 1 gives "
// APERTURA" and with type 3 " CESSAZIONE", the leading blank included.
void frm_4_GruppoModelliPratiche::LeggiTitoloModulo(dao::Recordset& riga, QString& titolo, QString& modello) {
    const ServiziPratica::VoceCatalogo voce =
        ServiziPratica::catalogoPerCodice(*globali().dbZelvo, testoColonna(riga, "codiceModulo"));
    modello = voce.modello;
    const vb::Variant tipo = riga.value(QStringLiteral("tipoModulo"));
    // A missing type becomes -100, which matches none of the branches below, so no conversion of a
    // null is tried.
    const long t = tipo.isNull() || tipo.isEmpty() ? -100 : tipo.toLong();
    const bool attivita = modello == QLatin1String("S5") || modello == QLatin1String("R");
    titolo.clear();
    if (t == 1) {
        if (modello == QLatin1String("Intercalare P")) titolo = QStringLiteral(" NUOVA PERSONA");
        else if (modello == QLatin1String("SE")) titolo = QStringLiteral(" ISTITUZIONE");
        else if (modello == QLatin1String("UL")) titolo = QStringLiteral(" APERTURA");
        else if (attivita) titolo = QStringLiteral(" INIZIO ATTIVITÀ");
        else titolo = QStringLiteral(" INSERIMENTO");
    } else if (t == 2) {
        titolo = attivita ? QStringLiteral(" MODIFICA ATTIVITÀ") : QStringLiteral(" MODIFICA");
    } else if (t == 3) {
        if (modello == QLatin1String("SE")) titolo = QStringLiteral(" CANCELLAZIONE");
        else if (attivita) titolo = QStringLiteral(" CESSAZIONE ATTIVITÀ");
        else titolo = QStringLiteral(" CESSAZIONE");
    }
}

// Answers false when no filing is in use, when the query finds no row or when no node could be
// added. A read that fails half-way is reported, but the answer stays true if some nodes are
// there.
bool frm_4_GruppoModelliPratiche::CreaAlbero() {
    Globali& g = globali();
    if (!praticaInUso) return false;
    dao::Database& db = *g.dbZelvo;
    // The position is taken before clearNodes, because the selected node does not outlive it. With
    // nothing selected, 1 stands for the base node.
    ui::Node* scelto = tvModuli->selectedItem();
    const int posizione = scelto ? scelto->index() : 1;
    tvModuli->setImageList(ImgList);
    tvModuli->clearNodes();

    const long id = praticaInUso->Id();
    // This has to come before the query, which sorts on ordineModuli and puts that number at the
    // start of each node's text.
    commonDB::OrdinaModuli(g.dbZelvo, id, true);
    logApertura << QStringLiteral("Ordina Moduli Eseguita IDPratica:") + QString::number(id);

    bool risultato = true;
    const QString sql = sqlAlbero();
    try {
        auto rs = db.openRecordset(sql, dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
        leggiInAnticipo(db, *rs);
        if (rs->eof()) {
            logApertura << QStringLiteral("Errore nella query seguente: ") +
                               QString(sql).replace(QStringLiteral("= ?"), QStringLiteral("= ") + QString::number(g.idPraticaCorrente)) +
                               QStringLiteral("; Funzione CreaAlbero");
            risultato = false;
        }
        // Part of the key of every node below the base. The base row, which sorts first, replaces
        // it with its own IDPratica, so parents and children build their keys from the same
        // number.
        long idPraticaBase = id;
        for (; !rs->eof(); rs->moveNext()) {
            QString titolo, modello;
            LeggiTitoloModulo(*rs, titolo, modello);
            const bool base = ServiziPratica::vero(rs->value(QStringLiteral("moduloBase")));
            const QString codice = testoColonna(*rs, "codiceModulo");
            const long sotto = rs->value(QStringLiteral("ID_SottoModulo")).toLong();
            const long padre = rs->value(QStringLiteral("IDPadreModPrat")).toLong();
            const long idModulo = rs->value(QStringLiteral("IDModulo")).toLong();
            const long modx = rs->value(QStringLiteral("IDModxPratica")).toLong();
            const QString n = testoColonna(*rs, "ordineModuli");
            const QString m = modello;
            const QString d = testoColonna(*rs, "descrizioneModulo");
            // The text layouts, all with the model name in parentheses after the number; code that
            // reads the name back depends on those parentheses. Layout 4 with number 3, "UL",
            // details "MI - Milano - Via Roma - 5" and type 1 gives "3 - (UL)  - MI - Milano - Via
            // Roma - 5    APERTURA". Layout 6, the default, is layout 1 with the model name left
            // in the catalogue's case.
            auto testo = [&](int formato, const QString& det) {
                switch (formato) {
                case 1: return n + QStringLiteral(" - (") + m.toUpper() + QStringLiteral(") ") + d.toUpper() + kTre + titolo;
                case 2: return n + QStringLiteral(" - (") + m.toUpper() + QStringLiteral(") ") + (det + titolo).toUpper();
                case 3: return n + QStringLiteral(" - (") + m.toUpper() + QStringLiteral(") ") + titolo.toUpper();
                case 4: return n + QStringLiteral(" - (") + m.toUpper() + QStringLiteral(")  - ") + det + titolo;
                case 5: return n + QStringLiteral(" - (") + m.toUpper() + QStringLiteral(")  - ") + titolo;
                default: return n + QStringLiteral(" - (") + m + QStringLiteral(") ") + d.toUpper() + kTre + titolo;
                }
            };
            // The base row is told apart by model name, while the rows below it are told apart by
            // code. Its details are always read by IDModulo, and its text is put in upper case,
            // details included.
            if (base) {
                idPraticaBase = rs->value(QStringLiteral("IDPratica")).toLong();
                QString t;
                if (m == QLatin1String("Intercalare P")) t = testo(2, dettaglioPersona(db, idModulo));
                else if (m == QLatin1String("UL")) t = testo(2, dettaglioUnita(db, idModulo));
                else if (m == QLatin1String("SE")) t = testo(2, dettaglioSede(db, idModulo, true));
                else if (m == QLatin1String("S5") || m == QLatin1String("R")) t = testo(3, QString());
                else t = testo(1, QString());
                // The other nodes hang from this key directly or through their form, so it must be
                // in the tree before them.
                tvModuli->addNode(ChiaviAlbero::chiaveBase(), t, vb::Variant(1));
            } else if (codice == QLatin1String("O") || (sotto == 0 && padre == 0)) {
                // Code "O" is placed under the base even when its row names a parent or a
                // sub-form. Other codes come here only with both keys at 0.
                QString t;
                if (codice == QLatin1String("O")) t = testo(6, QString());
                else if (codice == QLatin1String("P")) t = testo(4, dettaglioPersona(db, idModulo));
                else if (codice == QLatin1String("F")) t = testo(4, dettaglioSede(db, idModulo, false));
                else if (codice == QLatin1String("5")) t = testo(4, dettaglioUnita(db, idModulo));
                else if (codice == QLatin1String("C")) t = testo(5, QString());
                else t = testo(1, QString());
                tvModuli->addNode(vb::Variant(ChiaviAlbero::chiaveBase()), ui::tvwChild,
                                  ChiaviAlbero::chiaveModulo(idPraticaBase, modx, idModulo), t, vb::Variant(2));
            } else if (sotto != 0) {
                // Only a person's sub-form shows details, read by its own key. A row with a parent
                // but ID_SottoModulo 0, neither base nor "O", gets no node at all.
                const QString t = codice == QLatin1String("P") ? testo(4, dettaglioPersona(db, sotto)) : testo(1, QString());
                // The parent's key is rebuilt from the child's row: IDPadreModPrat holds the
                // parent's IDModxPratica, and IDModulo is the same in both rows. A parent with
                // IDModxPratica 40 and IDModulo 12 is found from a child with IDPadreModPrat 40
                // and IDModulo 12.
                tvModuli->addNode(vb::Variant(ChiaviAlbero::chiaveModulo(idPraticaBase, padre, idModulo)), ui::tvwChild,
                                  ChiaviAlbero::chiaveSottoModulo(sotto, modx), t, vb::Variant(3));
            }
        }
    } catch (const vb::Errore& e) {
        // Data that break the tree's rules (or a failing read) stop the
        // rebuild with the nodes added so far.
        segnalaErrore(QStringLiteral("CreaAlbero"), e);
    }
    tvModuli->update();
    if (tvModuli->nodeCount() == 0) {
        logApertura << QStringLiteral("La funzione CreaAlbero non è riuscita a creare la lista dei modelli della Pratica");
        risultato = false;
    } else {
        // Node indexes start at 1, so the count is also the index of the last node.
        tvModuli->node(vb::Variant(tvModuli->nodeCount()))->ensureVisible();
        tvModuli->setStyle(ui::tvwTreelinesPlusMinusPictureText);
        // The selection comes back by position, not by key: if forms were added or removed above
        // it, another node is selected. Position 5 in a tree now of 4 nodes falls back to 1.
        const int daScegliere = posizione <= tvModuli->nodeCount() ? posizione : 1;
        tvModuli->setSelectedItem(tvModuli->node(vb::Variant(daScegliere)));
    }
    scriviLog();
    return risultato;
}

void frm_4_GruppoModelliPratiche::mnu_aggungiModulo_Click() {
    Globali& g = globali();
    // 0 can mean "none selected" because the nodes are counted from 1.
    int posizione = 0;
    for (int i = 1; i <= tvModuli->nodeCount(); ++i)
        if (tvModuli->node(vb::Variant(i))->selected()) posizione = i;
    if (posizione == 0) {
        ui::msgBox(QStringLiteral("ATTENZIONE\rSelezionare il modello a cui deve essere aggiunto l'allegato"),
                   ui::vbExclamation);
        return;
    }
    registraVersione = true;
    // The base form is the first node added, so any position but 1 is a form below it.
    nodoFiglio = posizione != 1;
    try {
        // The cast gives null both for no current form and for one that is not a Modulo. The base
        // model name is then emptied, and the user is asked to choose a form instead of seeing the
        // dialog.
        auto corrente = std::dynamic_pointer_cast<newZelvoDll3::Modulo>(g.moduloCorrente);
        g.modBasePratica = corrente ? corrente->modello()->Nome() : QString();
        const QString forma = DatiAnagraficiPratica::LeggiFormaGiuridicaPratica(praticaInUso->Id(), g.modBasePratica, false);
        if (corrente && !corrente->CodModello().isEmpty()) {
            Frm_6_GrModuliPratiche dialogo(*this);
            dialogo.OpenForm(corrente, forma);
        } else {
            ui::msgBox(QStringLiteral("Seleziona il Modello in cui vuoi inserire un allegato!"), ui::vbInformation);
        }
    } catch (const vb::Errore& e) {
        ui::msgBox(QStringLiteral("mnu_aggungiModulo: ") + QString::number(e.number()) + QStringLiteral("-") + e.description());
    }
    // Once a node was selected the tree is rebuilt whatever happened above, so forms added before
    // an error still appear.
    CreaAlbero();
}
