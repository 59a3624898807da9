// The choice of a form in the workbench's tree of forms and the panel list of
// that form: its icons, colours and to-fill ticks, and what a tick writes.

#include "automation/model/Modello.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"

namespace {

// Shared by the node click, which only asks whether rows exist, and by the loading of the list, so
// both look at the same set of rows.
dao::RecordsetPtr righeRiquadri(long idPratica, long idModulo, const QString& codice) {
    return globali().dbZelvo->openRecordset(frm_4_GruppoModelliPratiche::sqlRiquadriModulo(),
                                            dao::Params{vb::Variant(idPratica), vb::Variant(idModulo), codice},
                                            dao::dbOpenSnapshot);
}

}  // namespace

// The parameters are bound by position: filing, form, form code. OrderKey decides the order in
// which the panels appear in the list.
QString frm_4_GruppoModelliPratiche::sqlRiquadriModulo() {
    return QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? AND CodiceModulo = ? "
                          "ORDER BY OrderKey");
}

// Resolves a tree node into form id, form code and type, which are reset to 0, empty and 0 first.
// It also records the selection in the members and, for a base node, the code in g.modBasePratica,
// so it is not a pure read.
void frm_4_GruppoModelliPratiche::leggiSelezioneNodo(ui::Node* nodo, long& idModulo, QString& codice, int& tipo) {
    Globali& g = globali();
    const long id = praticaInUso->Id();
    idModulo = 0;
    codice.clear();
    tipo = 0;
    const QString parte = nodo->text().contains(QLatin1Char('('))
                              ? nodo->text().mid(nodo->text().indexOf(QLatin1Char('(')))
                              : nodo->text();
    // Only a blank node text stops here: a part cut at "(" holds at least that character, and a
    // text without one is tested whole.
    if (parte.trimmed().isEmpty()) return;
    const ChiaviAlbero::Chiave chiave = ChiaviAlbero::leggi(nodo->key());
    const QString modello = ChiaviAlbero::modelloDaTesto(nodo->text());
    dao::RecordsetPtr rs;
    switch (chiave.tipo) {
    case ChiaviAlbero::Tipo::base:
        tipoNodoSelezionato = QStringLiteral("B");
        modelloSelezionato = modello;
        rs = g.dbZelvo->openRecordset(newZelvoDll3::Pratica::sqlModuloBase(), dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
        if (!rs->eof()) {
            // The base form's id comes from its database row, whereas the other two kinds take
            // theirs from the node's key.
            idModulo = rs->value(QStringLiteral("idModulo")).toLong();
            g.modBasePratica = rs->value(QStringLiteral("CodiceModulo")).toText();
        }
        nodoFiglio = false;
        testoNodoSelezionato.clear();
        break;
    case ChiaviAlbero::Tipo::modulo:
        tipoNodoSelezionato = QStringLiteral("M");
        modelloSelezionato = modello;
        rs = g.dbZelvo->openRecordset(
            QStringLiteral("Select * from MODULI_X_PRATICHE where IDPRATICA = ? and idModulo = ? and idmodxPratica = ?"),
            dao::Params{vb::Variant(id), vb::Variant(chiave.idModulo), vb::Variant(chiave.idModxPratica)}, dao::dbOpenSnapshot);
        idModulo = chiave.idModulo;
        nodoFiglio = true;
        testoNodoSelezionato = nodo->text();
        chiaveNodoSelezionato = nodo->key();
        break;
    case ChiaviAlbero::Tipo::sottoModulo:
        tipoNodoSelezionato = QStringLiteral("S");
        modelloSelezionato = modello;
        rs = g.dbZelvo->openRecordset(
            QStringLiteral("Select * from MODULI_X_PRATICHE where IDPRATICA = ? and ID_SottoModulo = ? and idmodxPratica = ?"),
            dao::Params{vb::Variant(id), vb::Variant(chiave.idSottoModulo), vb::Variant(chiave.idModxPratica)},
            dao::dbOpenSnapshot);
        // For a sub-form, the id handed back is that of the sub-form, and the panel queries then
        // use it as their IDModulo.
        idModulo = chiave.idSottoModulo;
        nodoFiglio = true;
        testoNodoSelezionato = nodo->text();
        chiaveNodoSelezionato = nodo->key();
        break;
    case ChiaviAlbero::Tipo::nessuno:
        return;
    }
    // When no row is found, codice stays empty and tipo 0, although idModulo may already hold the
    // id taken from the key.
    if (!rs || rs->eof()) return;
    codice = rs->value(QStringLiteral("CodiceModulo")).toText();
    const vb::Variant t = rs->value(QStringLiteral("tipoModulo"));
    tipo = t.isNull() ? 0 : t.toInteger();
}

// Moves the workbench to the chosen form. The selection members are set first because later steps
// and TvRiquadri_NodeCheck depend on them; then the controls follow the filing's lock, the current
// form object is replaced and the panel list is loaded.
void frm_4_GruppoModelliPratiche::tvModuli_NodeClick(ui::Node* nodo) {
    Globali& g = globali();
    if (!nodo || !praticaInUso) return;
    try {
        // Cleared before the node is read, so it holds a code only when the selected node is the
        // base form.
        g.modBasePratica.clear();
        long idModulo = 0;
        QString codice;
        int tipo = 0;
        leggiSelezioneNodo(nodo, idModulo, codice, tipo);
        idModuloSelezionato = idModulo;
        codiceModuloSelezionato = codice;
        tipoModuloSelezionato = QString::number(tipo);

        const bool modificabile = !g.praticaNonModificabile;
        TvRiquadri->setCheckboxes(modificabile);
        for (ui::Control* c : std::initializer_list<ui::Control*>{cmdCancellaRiquadro, LabSelectAll, LabDeselectAll})
            c->widget()->setEnabled(modificabile);
        TvRiquadri->update();

        // A form with no panel rows yet has its lists rebuilt before the form object is made and
        // the panels are read.
        if (righeRiquadri(praticaInUso->Id(), idModulo, codice)->eof()) RicreaListeRiquadri(false);
        auto modulo = std::make_shared<newZelvoDll3::Modulo>();
        modulo->Ctor(g.dbZelvo, codice, praticaInUso->Id(), idModulo, tipoNodoSelezionato == QLatin1String("S"));
        g.moduloCorrente = modulo;
        // The list stays hidden while its nodes are replaced and is shown again once complete.
        TvRiquadri->setVisible(false);
        CaricaAlberoRiquadri(idModulo, codice);
        TvRiquadri->setVisible(true);
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("tvModuli_NodeClick"), e);
    }
}

// Rebuilds the panel list from the database, so calling it again discards ticks that were not
// stored.
void frm_4_GruppoModelliPratiche::CaricaAlberoRiquadri(long IDModulo, const QString& CodiceModulo) {
    Globali& g = globali();
    TvRiquadri->clearNodes();
    if (!praticaInUso) return;
    auto rs = righeRiquadri(praticaInUso->Id(), IDModulo, CodiceModulo);
    try {
        for (; !rs->eof(); rs->moveNext()) {
            auto flag = [&rs](const char* c) { return ServiziPratica::vero(rs->value(QLatin1String(c))); };
            if (flag("vietato") || flag("nascosto")) continue;
            const bool daCompilare = flag("daCompilare");
            // On a locked filing only the panels to be filled in are listed; on an editable one
            // the others appear too, unticked.
            if (!daCompilare && g.praticaNonModificabile) continue;
            const bool inizializzata = flag("Inizializzata");
            // Being initialised takes precedence: such a panel gets icon 1 whether or not it was
            // examined. Otherwise an examined panel gets 3 and the rest 2.
            const int icona = inizializzata ? 1 : (flag("Esaminato") ? 3 : 2);
            // The key is "B" followed by the panel id, such as "B17"; TvRiquadri_NodeCheck drops
            // the first character to get the id back, so the prefix must stay one character long.
            ui::Node* n = TvRiquadri->addNode(QStringLiteral("B") + rs->value(QStringLiteral("idRiquadro")).toText(),
                                              rs->value(QStringLiteral("DescrizioneRiquadro")).toText(), vb::Variant(icona));
            n->setForeColor(flag("Obbligatorio") ? ui::vbRed : ui::vbWindowText);
            if (daCompilare)
                n->setChecked(true);
            else if (!g.praticaNonModificabile)
                n->setChecked(false);
        }
    } catch (const vb::Errore& e) {
        // Only a repeated node key, meaning the same panel id twice in the rows, is handled here
        // by rebuilding the lists; other errors go on to the caller.
        if (e.number() != ui::errKeyNotUnique) throw;
        ui::msgBox(QStringLiteral("Problemi nella lettura della lista dei riquadri!\rRiprovare"), ui::vbCritical);
        RicreaListeRiquadri(false);
    }
    TvRiquadri->update();
}

// Stores a changed tick or refuses it. The row is read afresh, so the decision rests on the stored
// flags and not on the icon or colour shown.
void frm_4_GruppoModelliPratiche::TvRiquadri_NodeCheck(ui::Node* nodo) {
    if (!nodo || TvRiquadri->nodeCount() == 0 || !praticaInUso) return;
    try {
        const long riquadro = nodo->key().mid(1).toLong();
        // Copied now because a refusal reloads the list, which clears its nodes; nodo must not be
        // used after that.
        const QString chiave = nodo->key();
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? AND CodiceModulo = ? AND "
                           "IDRiquadro = ? ORDER BY OrderKey"),
            dao::Params{vb::Variant(praticaInUso->Id()), vb::Variant(idModuloSelezionato), codiceModuloSelezionato,
                        vb::Variant(riquadro)},
            dao::dbOpenSnapshot);
        if (rs->eof()) return;
        auto flag = [&rs](const char* c) { return ServiziPratica::vero(rs->value(QLatin1String(c))); };
        QString rifiuto;
        // The order matters. A panel not examined, or a mandatory one, refuses any change, ticking
        // included. Of the remaining panels, ticking is stored in every case and unticking only if
        // the panel is not initialised: an examined, optional, initialised panel can be ticked but
        // not unticked.
        if (!flag("Esaminato"))
            rifiuto = QStringLiteral("Riquadro NON esaminato; non è possibile deselezionarlo!");
        else if (flag("Obbligatorio"))
            rifiuto = QStringLiteral("Riquadro Obbligatorio non è possibile deselezionarlo!");
        else if (nodo->checked())
            GestioneRiquadri::ImpostaStatoRiquadro(praticaInUso->Id(), idModuloSelezionato, riquadro,
                                                   codiceModuloSelezionato, QStringLiteral("DaCompilare"), true);
        else if (!flag("Inizializzata"))
            GestioneRiquadri::ImpostaStatoRiquadro(praticaInUso->Id(), idModuloSelezionato, riquadro,
                                                   codiceModuloSelezionato, QStringLiteral("DaCompilare"), false);
        else
            rifiuto = QStringLiteral("Riquadro inizializzato non è possibile deselezionarlo!");
        // An accepted change needs no reload, since the list already shows the new tick.
        if (rifiuto.isEmpty()) {
            riquadriCambiati();
            return;
        }
        ui::msgBox(rifiuto, ui::vbInformation);
        // The control has already changed the tick, so the list is reloaded to bring back the
        // stored state.
        CaricaAlberoRiquadri(idModuloSelezionato, codiceModuloSelezionato);
        // Nodes are numbered from 1. The panel is found again by key, because the reload created
        // new nodes and lost the selection.
        for (int i = 1; i <= TvRiquadri->nodeCount(); ++i)
            if (TvRiquadri->node(vb::Variant(i))->key() == chiave) TvRiquadri->setSelectedItem(TvRiquadri->node(vb::Variant(i)));
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("TvRiquadri_NodeCheck"), e);
    }
}
