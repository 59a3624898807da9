#pragma once
// PannelloAlbero: a panel of a form window that shows rows as a tree, with
// the buttons that add, change and delete them beside it (the packages and
// holders, the transfers and partners, the company groups).
//
// Nodes. A node's key is a kind prefix followed by the key of its row ("P12",
// "EU7"); the panel is told its prefixes and reads a node back as its kind
// and row key, the longest matching prefix winning ("EU7" is kind "EU", not
// "E"). A key with no known prefix, or whose rest is not a whole number,
// reads as no node.
//
// Building. ricostruisci runs the window's loader on an emptied tree, under
// the hourglass and with the tree hidden (nascondi), and shows the tree
// again at the end. The loader adds nodes with aggiungi (key, text, picture
// of the tree's image list) and may call mostraUltimo after each row, which
// scrolls to the last node added and so opens its parent, except while the
// progress window is open. An error of the loader is trapped: the pointer is
// put back, the progress window closed, the standard error box shown (titled
// with the loader's name) and the tree shown with the nodes added so far.
// avviaAvanzamento(n), for more than sogliaAvanzamento rows (50), opens the
// counter window for the run ("Posizioni: i di n"), avanza moves it by one
// row; at the end it reads "Caricamento terminato!" and closes.
//
// Deleting. elimina runs the statements (values bound as parameters) in one
// transaction, each failing on any row it cannot delete, so that a node's
// rows go all together or not at all; on an error the transaction is rolled
// back first and the standard error box follows. False when it failed.
//
// Commands. collegaComandi takes the four buttons (any may be missing) and
// the window's actions, and owns the buttons' Click and the tree's
// NodeClick:
// - the button states follow the selected node (abilita, by default:
//   no node, "&Modifica" and "&Elimina" off; a node of a command kind, the
//   three on; another node, the three off; "&Nuovo" is never touched);
// - "&Nuovo" runs suNuovo;
// - "&Modifica" on an empty tree does nothing; on no node of a command kind
//   shows avvisoSelezione (exclamation, titoloAvviso) and runs nothing;
//   otherwise suModifica with the node; the states are set again after it;
// - "&Elimina" on no node of a command kind disables itself; otherwise
//   suElimina with the node (the window asks and deletes); afterwards,
//   with no node selected, it is disabled;
// - "Elimina &tutto" runs suEliminaTutto; afterwards, with an empty tree, it
//   and "&Elimina" are disabled.
// Each action says what follows it: nothing, the window's validation
// (valida), or the validation and the rebuild (carica), under the hourglass.

#include "desktop/framework/frm_204_caricamento.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class PannelloAlbero {
public:
    PannelloAlbero(ui::TreeView& albero, const QStringList& tipi);
    ~PannelloAlbero();
    PannelloAlbero(const PannelloAlbero&) = delete;
    PannelloAlbero& operator=(const PannelloAlbero&) = delete;

    struct Nodo {
        QString tipo;  // the prefix of its key
        long id = 0;   // the key of its row
        ui::Node* nodo = nullptr;
        explicit operator bool() const { return nodo != nullptr; }
    };

    ui::TreeView& albero() const { return albero_; }
    static QString chiave(const QString& tipo, long id);
    Nodo nodo(ui::Node* n) const;
    Nodo selezionato() const;

    bool ricostruisci(const QString& procedura, const std::function<void()>& carica);
    bool nascondi = true;
    // A node of the tree; padre nullptr: a root. immagine "": no picture.
    ui::Node* aggiungi(const QString& tipo, long id, const QString& testo, const QString& immagine,
                       ui::Node* padre = nullptr);
    void mostraUltimo();
    long sogliaAvanzamento = 50;
    void avviaAvanzamento(long righe);
    void avanza();
    // The counter window of the run in progress, or nullptr.
    frm_204_caricamento* avanzamento() const { return avanzamento_.get(); }

    void espandiTutti(bool espandi);

    struct Istruzione {
        QString sql;
        dao::Params parametri;
    };
    static bool elimina(const QString& procedura, const std::vector<Istruzione>& istruzioni);

    enum class Dopo { niente, valida, ricarica };
    struct Comandi {
        ui::CommandButton* nuovo = nullptr;
        ui::CommandButton* modifica = nullptr;
        ui::CommandButton* elimina = nullptr;
        ui::CommandButton* eliminaTutto = nullptr;
        QStringList tipiComando;  // the kinds "&Modifica" and "&Elimina" act on
        QString avvisoSelezione;
        QString titoloAvviso;
        std::function<Dopo()> suNuovo;
        std::function<Dopo(const Nodo&)> suModifica;
        std::function<Dopo(const Nodo&)> suElimina;
        std::function<Dopo()> suEliminaTutto;
        std::function<void()> valida;
        std::function<void()> carica;
        // The button states for the selected node (possibly no node); empty: the default.
        std::function<void(const Nodo&)> abilita;
    };
    void collegaComandi(Comandi comandi);
    void abilitaPulsanti();
    void comandoNuovo();
    void comandoModifica();
    void comandoElimina();
    void comandoEliminaTutto();

private:
    bool diComando(const Nodo& n) const;
    void dopo(Dopo d);
    void chiudiAvanzamento();

    ui::TreeView& albero_;
    QStringList tipi_;
    ui::Node* ultimo_ = nullptr;
    std::unique_ptr<frm_204_caricamento> avanzamento_;
    Comandi comandi_;
};
