/*
 * Fills a tree through a loader, reads nodes back from their keys and turns button clicks into the
 * window's callbacks. During ricostruisci the loader calls back into aggiungi, mostraUltimo and
 * the progress methods, which share ultimo_ and avanzamento_; both are reset when the run ends.
 * After collegaComandi, a click reaches a comando method, which calls the window's action and
 * hands its result to dopo for validation and reload. elimina works on the database alone, so the
 * tree keeps the deleted nodes until the window removes them or reloads.
 */
#include "desktop/framework/PannelloAlbero.h"

#include "core/common/Errori.h"
#include "desktop/framework/ScritturaUnica.h"

#include <algorithm>

namespace {

using ScritturaUnica::Clessidra;

// Runs f, reporting its error under the procedure's name; false when it failed.
template <class F>
bool segnalato(const QString& procedura, F f) {
    try {
        f();
        return true;
    } catch (const vb::Errore& e) {
        // The pointer is put back before the error box opens, or the user would answer it under
        // the hourglass.
        ui::setScreenMousePointer(ui::vbDefault);
        segnalaErrore(procedura, e);
    } catch (const std::exception& e) {
        ui::setScreenMousePointer(ui::vbDefault);
        segnalaErrore(procedura, e);
    }
    return false;
}

}  // namespace

PannelloAlbero::PannelloAlbero(ui::TreeView& albero, const QStringList& tipi) : albero_(albero), tipi_(tipi) {
    // The longest prefix first, so that "EU" is read before "E".
    std::stable_sort(tipi_.begin(), tipi_.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

PannelloAlbero::~PannelloAlbero() { chiudiAvanzamento(); }

QString PannelloAlbero::chiave(const QString& tipo, long id) { return tipo + QString::number(id); }

PannelloAlbero::Nodo PannelloAlbero::nodo(ui::Node* n) const {
    if (!n) return {};
    const QString k = n->key();
    for (const QString& t : tipi_) {
        if (!k.startsWith(t)) continue;
        bool ok = false;
        // Only the first matching prefix is tried. With the prefixes "EU" and "E", "E12" fails
        // "EU", matches "E" and leaves "12"; a rest that is no number ends the search.
        const long id = k.mid(t.size()).toLong(&ok);
        if (!ok) return {};
        return {t, id, n};
    }
    return {};
}

PannelloAlbero::Nodo PannelloAlbero::selezionato() const { return nodo(albero_.selectedItem()); }

ui::Node* PannelloAlbero::aggiungi(const QString& tipo, long id, const QString& testo, const QString& immagine,
                                   ui::Node* padre) {
    const vb::Variant figura = immagine.isEmpty() ? vb::Variant() : vb::Variant(immagine);
    // The parent is found again by its key, so padre must already be a node of this tree.
    ultimo_ = padre ? albero_.addNode(vb::Variant(padre->key()), ui::tvwChild, chiave(tipo, id), testo, figura)
                    : albero_.addNode(chiave(tipo, id), testo, figura);
    return ultimo_;
}

void PannelloAlbero::mostraUltimo() {
    if (ultimo_ && !avanzamento_) ultimo_->ensureVisible();
}

bool PannelloAlbero::ricostruisci(const QString& procedura, const std::function<void()>& carica) {
    bool riuscito = false;
    {
        // The inner block ends the hourglass object before the tree is shown again.
        Clessidra clessidra;
        if (nascondi) albero_.setVisible(false);
        albero_.clearNodes();
        // The node this pointed to went with clearNodes, so mostraUltimo must not find it.
        ultimo_ = nullptr;
        riuscito = segnalato(procedura, carica);
        if (avanzamento_) {
            avanzamento_->setCaption(QStringLiteral("Caricamento terminato!"));
            avanzamento_->raise();
            // The window closes just below, so the caption has to be drawn now.
            avanzamento_->repaint();
        }
        chiudiAvanzamento();
        ultimo_ = nullptr;
    }
    if (nascondi) albero_.setVisible(true);
    return riuscito;
}

void PannelloAlbero::avviaAvanzamento(long righe) {
    chiudiAvanzamento();
    // With the default threshold 50 rows open no window and 51 do. A window left from an earlier
    // call is closed in either case.
    if (righe <= sogliaAvanzamento) return;
    avanzamento_ = std::make_unique<frm_204_caricamento>();
    avanzamento_->OpenForm();
    avanzamento_->lProgressivo->setCaption(QStringLiteral("0"));
    avanzamento_->lTotale->setCaption(QString::number(righe));
    avanzamento_->ProgressBar1->setMin(0);
    avanzamento_->ProgressBar1->setMax(static_cast<float>(righe));
    avanzamento_->ProgressBar1->setValue(0);
}

void PannelloAlbero::avanza() {
    if (!avanzamento_) return;
    ui::ProgressBar& barra = *avanzamento_->ProgressBar1;
    // The bar itself is the row counter. It stops at its maximum when the loader calls more often
    // than announced: at 51 of 51, a further call stays at 51.
    const float valore = std::min(barra.value() + 1, barra.max());
    barra.setValue(valore);
    avanzamento_->lProgressivo->setCaption(QString::number(static_cast<long>(valore)));
}

void PannelloAlbero::chiudiAvanzamento() {
    // Having no window open is normal here, since ricostruisci and the destructor call this
    // without checking.
    if (!avanzamento_) return;
    avanzamento_->unload();
    avanzamento_.reset();
}

void PannelloAlbero::espandiTutti(bool espandi) {
    albero_.setVisible(false);
    // Nodes are numbered from 1, so nodeCount itself is a valid index.
    for (int i = 1; i <= albero_.nodeCount(); ++i) albero_.node(vb::Variant(i))->setExpanded(espandi);
    albero_.setVisible(true);
}

bool PannelloAlbero::elimina(const QString& procedura, const std::vector<Istruzione>& istruzioni) {
    return ScritturaUnica::esegui(procedura, [&istruzioni](ScritturaUnica::Scrittura& s) {
        // The statements run in list order, so rows that others refer to must be deleted after the
        // rows that refer to them.
        for (const Istruzione& i : istruzioni) s.db().execute(i.sql, i.parametri, dao::dbFailOnError);
    });
}

// ---- Commands ---------------------------------------------------------------------

void PannelloAlbero::collegaComandi(Comandi comandi) {
    // From here on the member must be used, as the parameter has been moved from. The handlers
    // below capture this, so the panel must outlive any click on these controls. Connecting again
    // does not clear the handler of a button that the new set leaves out.
    comandi_ = std::move(comandi);
    albero_.onNodeClick = [this](ui::Node*) { abilitaPulsanti(); };
    if (comandi_.nuovo) comandi_.nuovo->onClick = [this] { comandoNuovo(); };
    if (comandi_.modifica) comandi_.modifica->onClick = [this] { comandoModifica(); };
    if (comandi_.elimina) comandi_.elimina->onClick = [this] { comandoElimina(); };
    if (comandi_.eliminaTutto) comandi_.eliminaTutto->onClick = [this] { comandoEliminaTutto(); };
}

bool PannelloAlbero::diComando(const Nodo& n) const { return n && comandi_.tipiComando.contains(n.tipo); }

void PannelloAlbero::abilitaPulsanti() {
    const Nodo n = selezionato();
    // A callback of the window replaces the default rules entirely.
    if (comandi_.abilita) {
        comandi_.abilita(n);
        return;
    }
    const bool acceso = diComando(n);
    if (comandi_.modifica) comandi_.modifica->setEnabled(acceso);
    if (comandi_.elimina) comandi_.elimina->setEnabled(acceso);
    // The raw selection is tested, not n: with nothing selected the button keeps its state, while
    // a selected node with an unreadable key switches it off.
    if (comandi_.eliminaTutto && albero_.selectedItem()) comandi_.eliminaTutto->setEnabled(acceso);
}

void PannelloAlbero::dopo(Dopo d) {
    if (d == Dopo::niente) return;
    Clessidra clessidra;
    // Validation comes before the reload, so that the loader can read what it wrote.
    if (comandi_.valida) comandi_.valida();
    if (d == Dopo::ricarica && comandi_.carica) comandi_.carica();
}

void PannelloAlbero::comandoNuovo() {
    if (comandi_.suNuovo) dopo(comandi_.suNuovo());
}

void PannelloAlbero::comandoModifica() {
    if (albero_.nodeCount() > 0) {
        const Nodo n = selezionato();
        if (!diComando(n)) {
            if (!comandi_.avvisoSelezione.isEmpty())
                ui::msgBox(comandi_.avvisoSelezione, ui::vbExclamation, comandi_.titoloAvviso);
        } else if (comandi_.suModifica) {
            dopo(comandi_.suModifica(n));
        }
    }
    abilitaPulsanti();
}

void PannelloAlbero::comandoElimina() {
    const Nodo n = selezionato();
    if (!diComando(n)) {
        if (comandi_.elimina) comandi_.elimina->setEnabled(false);
        return;
    }
    if (comandi_.suElimina) dopo(comandi_.suElimina(n));
    // The action or the reload may have removed the node, so n is out of date here and the
    // selection is read afresh.
    if (!albero_.selectedItem() && comandi_.elimina) comandi_.elimina->setEnabled(false);
}

void PannelloAlbero::comandoEliminaTutto() {
    if (comandi_.suEliminaTutto) dopo(comandi_.suEliminaTutto());
    // Counted after the action: when nodes remain, for instance because nothing was deleted, both
    // buttons keep their state.
    if (albero_.nodeCount() == 0) {
        if (comandi_.eliminaTutto) comandi_.eliminaTutto->setEnabled(false);
        if (comandi_.elimina) comandi_.elimina->setEnabled(false);
    }
}
