// Removing a form from the filing open in the workbench: an attached INT P,
// a form under the base form with what is attached to it, or the base form
// with the whole filing. Each removal is one transaction.

#include "automation/model/Modello.h"
#include "core/data/Transazione.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/data/Tesko.h"
#include "core/data/commonDB.h"
#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "platform/vb/Errore.h"

#include <algorithm>

namespace {

// One row of moduli_X_Pratiche, cut down to what finding a form's data and panel states takes. A
// row with idModulo 12 and idSottoModulo 0 answers 12 from chiave(); with idSottoModulo 7 it
// answers 7, whatever its idModulo.
struct RigaAlbero {
    QString codice;
    long idModulo = 0;
    long idSottoModulo = 0;
    // The key of the form's own row (and of its panel states).
    long chiave() const { return idSottoModulo == 0 ? idModulo : idSottoModulo; }
};

// The condition is pasted into the statement, so callers pass fixed text with ? marks and give the
// values in parametri, in the same order. The rows are copied into a list, so callers can count
// them before asking the user and go on walking them while the rows themselves are deleted.
QList<RigaAlbero> righe(dao::Database& db, const QString& condizione, const dao::Params& parametri) {
    QList<RigaAlbero> out;
    auto rs = db.openRecordset(QStringLiteral("select * from moduli_X_Pratiche where ") + condizione, parametri,
                               dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext())
        out << RigaAlbero{rs->value(QStringLiteral("CodiceModulo")).toText(), rs->value(QStringLiteral("idModulo")).toLong(),
                          rs->value(QStringLiteral("ID_SottoModulo")).toLong()};
    return out;
}

// Deletes a form's data row and its detail rows.
void eliminaDatiModulo(dao::Database& db, const RigaAlbero& r) {
    // The catalogue tells which table and key column hold the form's data. A code it does not know
    // leaves data and details untouched without an error, and the caller goes on to remove the
    // tree row.
    const ServiziPratica::VoceCatalogo voce = ServiziPratica::catalogoPerCodice(db, r.codice);
    if (!voce.trovata) return;
    commonDB::EliminaDettagliModulo(globali().dbZelvo, r.codice, r.chiave());
    // Names of tables and columns cannot be bound to a ? mark, so they are taken from the
    // database's own definitions; only the key is bound. With dbFailOnError a refused delete
    // raises an error, which reaches the transaction around it.
    db.execute(QStringLiteral("DELETE * FROM ") + ServiziPratica::tabellaVerificata(db, voce.nomeTabella) + QStringLiteral(" WHERE ") +
                   ServiziPratica::campoVerificato(db, voce.nomeTabella, voce.nomeCampoChiave) + QStringLiteral(" = ?"),
               dao::Params{vb::Variant(r.chiave())}, dao::dbFailOnError);
}

}  // namespace

// The node's caption decides whether the removal is refused, its key decides what
// EliminaNodoModulo deletes. The summary form is recognised by the text "(RP) RIEPILOGO" anywhere
// in the caption, in either case.
void frm_4_GruppoModelliPratiche::mnu_eliminaModulo_Click() {
    Globali& g = globali();
    ui::Node* nodo = tvModuli->selectedItem();
    if (!nodo) {
        ui::msgBox(QStringLiteral("Attenzione non hai selezionato nessun modulo"), ui::vbCritical, QStringLiteral("Errore"));
        return;
    }
    const QString titolo = nodo->text();
    if (titolo.isEmpty()) {
        ui::msgBox(QStringLiteral("Attenzione devi prima selezionare il modulo che vuoi eliminare!"), ui::vbCritical,
                   QStringLiteral("Attenzione"));
    } else if (titolo.trimmed().toUpper().contains(QLatin1String("(RP) RIEPILOGO"))) {
        testoNodoSelezionato = titolo;
        ui::msgBox(QStringLiteral("Attenzione il modulo di Riepilogo non puo essere eliminato, perchè parte integrante della "
                                  "pratica"),
                   ui::vbCritical, QStringLiteral("Attenzione"));
    } else {
        testoNodoSelezionato = titolo;
        chiaveNodoSelezionato = nodo->key();
        if (ui::msgBox(QStringLiteral("Attenzione stai per eliminare il modulo:\r\r") + titolo + QStringLiteral("\r\rCONFERMI?"),
                       ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
            registraVersione = true;
            // A local copy, so that the test after the deletion still sees the key chosen,
            // whatever rebuilding the tree does to the member.
            const QString chiave = chiaveNodoSelezionato;
            try {
                EliminaNodoModulo(chiave);
                // For the base form EliminaNodoModulo ends by unloading this window, so the state,
                // the tree and the current form are renewed only for the other keys.
                if (chiave != QLatin1String("B")) {
                    ServiziPratica::aggiornaStatoPratica(20, praticaInUso->Id());
                    CreaAlbero();
                    // The current form may be the one just deleted. A new Modulo that carries only
                    // the model of the filing's base form takes its place.
                    auto modulo = std::make_shared<newZelvoDll3::Modulo>();
                    auto modello = std::make_shared<newZelvoDll3::Modello>();
                    modello->Ctor(g.dbZelvo, praticaInUso->ModBase());
                    modulo->setModello(modello);
                    g.moduloCorrente = modulo;
                }
            } catch (const vb::Errore& e) {
                segnalaErrore(QStringLiteral("mnu_eliminaModulo_Click"), e);
            }
        }
    }
    testoNodoSelezionato.clear();
}

// Drops the selection and the panel list before the tree is built again, so that neither keeps
// showing a deleted form. It serves after a failure too, when the tree must show what the database
// still holds.
void frm_4_GruppoModelliPratiche::azzeraSelezione() {
    tvModuli->setSelectedItem(nullptr);
    TvRiquadri->clearNodes();
    CreaAlbero();
}

// The type read from the key picks one of three cases; a key of another type does nothing. Errors
// are not reported here but passed on to the menu handler. The first two cases rebuild the tree
// whatever the outcome, the last closes the window.
void frm_4_GruppoModelliPratiche::EliminaNodoModulo(const QString& chiave) {
    Globali& g = globali();
    dao::Database& db = *g.dbZelvo;
    const long id = praticaInUso->Id();
    const ChiaviAlbero::Chiave c = ChiaviAlbero::leggi(chiave);

    if (c.tipo == ChiaviAlbero::Tipo::sottoModulo) {
        // An attached INT P: its data, details, panel states and tree row.
        const long s = c.idSottoModulo;
        try {
            dati::inTransazione(globali().idPraticaCorrente, [&] {
                // The row is made up by hand, because only the key matters here: with idModulo 0
                // and s equal to 7, chiave() answers 7.
                eliminaDatiModulo(db, RigaAlbero{QStringLiteral("P"), 0, s});
                for (const RigaAlbero& r : righe(db, QStringLiteral("idPratica = ? and ID_SottoModulo = ?"),
                                                 dao::Params{vb::Variant(id), vb::Variant(s)}))
                    GestioneRiquadri::EliminaRiquadriModulo(id, s, r.codice);
                // The tree row goes last, since the loop above reads it to learn the code under
                // which the panel states are deleted.
                db.execute(QStringLiteral("Delete * from moduli_X_Pratiche where idPratica = ? and ID_SottoModulo = ?"),
                           dao::Params{vb::Variant(id), vb::Variant(s)});
            });
        } catch (...) {
            azzeraSelezione();
            throw;
        }
        azzeraSelezione();
        return;
    }

    if (c.tipo == ChiaviAlbero::Tipo::modulo) {
        const long m = c.idModxPratica;
        // One pair of values, filing then form, serves two conditions: IDPadreModPrat = m finds
        // the forms attached to this one, IDModxPratica = m finds the form itself. Statements that
        // use it must keep the two ? marks in that order.
        const dao::Params chiavePadre{vb::Variant(id), vb::Variant(m)};
        const QList<RigaAlbero> allegati = righe(db, QStringLiteral("idPratica = ? and IDPadreModPrat = ?"), chiavePadre);
        const QList<RigaAlbero> propria = righe(db, QStringLiteral("idPratica = ? and IDModxPratica = ?"), chiavePadre);
        bool procedi = true;
        if (!allegati.isEmpty())
            procedi = ui::msgBox(QStringLiteral("Attenzione il modulo che stai per eliminare è un modulo che ha dei moduli gia "
                                                "associati, eliminare comunque?"),
                                 ui::vbYesNo | ui::vbQuestion) == ui::vbYes;
        if (procedi) {
            // An attached form with code S, in either case, also forces the filing's state to 20.
            // This happens inside the transaction, together with the deletions.
            const bool conINTS = std::any_of(allegati.begin(), allegati.end(),
                                             [](const RigaAlbero& r) { return r.codice.toUpper() == QLatin1String("S"); });
            try {
                dati::inTransazione(globali().idPraticaCorrente, [&] {
                    for (const RigaAlbero& r : allegati) {
                        eliminaDatiModulo(db, r);
                        GestioneRiquadri::EliminaRiquadriModulo(id, r.chiave(), r.codice);
                    }
                    // The form's own data row and details go too: nothing refers to them afterwards.
                    for (const RigaAlbero& r : propria) {
                        GestioneRiquadri::EliminaRiquadriModulo(id, r.idModulo, r.codice);
                        eliminaDatiModulo(db, r);
                    }
                    db.execute(QStringLiteral("delete *  from moduli_X_Pratiche where idPratica = ? and IDPadreModPrat = ?"),
                               chiavePadre);
                    db.execute(QStringLiteral("delete * from moduli_X_Pratiche where idPratica = ? and IDModxPratica = ?"),
                               chiavePadre);
                    if (conINTS) Tesko::forzaStatoPratica(20);
                });
            } catch (...) {
                azzeraSelezione();
                throw;
            }
        }
        // Reached after a refusal as well; the tree is then rebuilt with nothing deleted.
        azzeraSelezione();
        return;
    }

    if (c.tipo == ChiaviAlbero::Tipo::base) {
        // All rows of the filing are taken, so a filing with a single row is deleted without a
        // second question, while two rows are enough to ask it.
        const QList<RigaAlbero> tutte = righe(db, QStringLiteral("IDPRATICA = ?"), dao::Params{vb::Variant(id)});
        bool procedi = true;
        if (tutte.size() > 1)
            procedi = ui::msgBox(QStringLiteral("Attenzione il modulo che stai per eliminare è un modulo base ed ha dei moduli "
                                                "gia associati, eliminare comunque?"),
                                 ui::vbYesNo | ui::vbQuestion) == ui::vbYes;
        if (procedi) {
            // There is no catch in this case: an error leaves the method before the unload, and
            // the window stays open on the filing.
            dati::inTransazione(globali().idPraticaCorrente, [&] {
                for (const RigaAlbero& r : tutte) {
                    GestioneRiquadri::EliminaRiquadriModulo(id, r.chiave(), r.codice);
                    eliminaDatiModulo(db, r);
                }
                db.execute(QStringLiteral("delete * from MODULI_X_PRATICHE where IDPRATICA = ?"), dao::Params{vb::Variant(id)});
                db.execute(QStringLiteral("DELETE * FROM PRATICHE WHERE IDPratica = ?"), dao::Params{vb::Variant(id)});
            });
            // The workbench and its windows close with the filing, asking nothing.
            setProperty("praticaEliminata", true);
        }
        // The window closes after a refusal too. The property praticaEliminata is set only once
        // the deletion has gone through, and so tells the two cases apart.
        unload();
    }
}
