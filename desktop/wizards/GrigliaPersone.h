#pragma once
// The grid of an editor that changes the persons of a stored share package
// or transfer only in the window until "&Ok": a row a person, its state in
// column cStato ("N" new, "M" changed, "NM" both, "C" appended when marked
// for deletion, "S" once stored), the registry data and the holder dialog's
// choice in the columns both editors lay out alike (below; the columns
// between cDiritto's neighbour and cDomStato are each editor's own).
//
// - attiva: the row is not marked for deletion.
// - marcaCancellata (the menu's "&Cancella"): "C" appended to the state, the
//   state red and the other cells grey; a row already marked stays so.
// - recupera ("&Recupera"): the "C" removed and the cells black again; a row
//   not marked shows "L'azione RECUPERA ha effetto solo su persone il cui
//   stato è C (cancellato)".
// - modificabile ("&Modifica"): a row marked for deletion shows "Questo è un
//   socio da cancellare.\rNon sono accettate modifiche" and is not changed.
// - leggiRiga: the holder dialog opened on a row: its name, title, fraction,
//   other right, representative and seat (a domicile "SEDE DELLA SOCIETA'"
//   reads as the seat), tax code, as a change. segnaModificata: after the
//   dialog, the state red and "M" (appended to an "N"). scriviScelta: the
//   dialog's choice into the row (kind, fraction, title, other right,
//   representative, seat).
// - copiaDaRegistro: the subject's registry data into the row (a company
//   without name, sex and birth date); for a representative its domicile
//   too: the seat's "SEDE DELLA SOCIETA'" in Presso, or the certified e-mail
//   alone when the registry has it and no complete address, or the whole
//   address with its normalisation state (normalizzazioneAssente where the
//   registry holds none). pecAzzeraNormalizzazione: the e-mail alone also
//   empties the normalisation state.
// - senzaDoppioni: a new row whose tax code, kind and title another live row
//   has shows "<name> è indicata più volte con lo stesso tipo di diritto.
//   \rOperazione di salvataggio annullata!" (false).
// - riproduci (in the write of "&Ok"): the deletions of stored rows, then
//   the insertions, then the changes, each through the editor's steps; a
//   stored row no longer found shows "<nonTrovata><key>\r" with
//   "Cancellazione fallita" or "Modifica fallita" and is passed over. A new
//   row marked for deletion is only dropped. Gives the rows deleted or
//   inserted, whose state becomes "S" once the write has committed.

#include "desktop/wizards/frm_17_InserisciTitolare.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Menu.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QList>
#include <QString>

#include <functional>

namespace GrigliaPersone {

enum Colonna {
    cStato = 0, cCognome, cNome, cCodiceFiscale, cSesso, cTipo, cDataNascita, cCittadinanza, cFrazione, cDiritto,
    cAltroDiritto,
    cDomStato = 16, cDomProvincia, cDomCap, cDomComune, cDomFrazione, cDomVia, cDomCivico, cDomPresso, cPecNome,
    cPecDominio, cRappresentante, cPressoSede, cNormalizzazione
};

// "SEDE DELLA SOCIETA'", the domicile of a representative at the company's seat.
extern const QString kSede;

bool attiva(const ui::FlexGrid& g, int riga);
void marcaCancellata(ui::FlexGrid& g, int riga);
void recupera(ui::FlexGrid& g, int riga);
bool modificabile(const ui::FlexGrid& g, int riga);
void leggiRiga(const ui::FlexGrid& g, int riga, frm_17_InserisciTitolare::DatiTitolare& d);
void segnaModificata(ui::FlexGrid& g, int riga);
void scriviScelta(ui::FlexGrid& g, int riga, const frm_17_InserisciTitolare::DatiTitolare& d);
void copiaDaRegistro(ui::FlexGrid& g, int riga, const QString& tipo, long id, const QString& rappresentante,
                     const QString& pressoSede, const QString& normalizzazioneAssente, bool pecAzzeraNormalizzazione);
bool senzaDoppioni(const ui::FlexGrid& g);

struct Passi {
    // The stored key of a row; false: the row has none (passed over).
    std::function<bool(int riga, long& id)> chiave;
    std::function<bool(long id)> esiste;
    const char* nonTrovata;
    std::function<void(int riga, long id)> cancella, modifica;
    std::function<void(int riga)> inserisci;
};
QList<int> riproduci(const ui::FlexGrid& g, const Passi& passi);

// The grid of the persons' tab pagina: named nome, one fixed row, no fixed
// column, stretched in the tab's column v.
ui::FlexGrid* griglia(QWidget* pagina, QVBoxLayout* v, const char* nome, int colonne);

// An editor's commands: "&Ok" (CmdConferma) and "&Annulla" (cmdAnnulla) at
// the foot of its column, "&Ok" first where okPrima; its menu nomeMenu
// (didascalia) with mnuNuovo (didascaliaNuovo), mnuModifica "&Modifica",
// mnuCancella "&Cancella" and mnuRecupera "&Recupera". Gives the menu.
template <class Editor>
ui::Menu* comandi(Editor& e, QVBoxLayout* colonna, bool okPrima, const char* nomeMenu, const QString& didascalia,
                  const QString& didascaliaNuovo) {
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    e.CmdConferma = new ui::CommandButton(e.body(), QStringLiteral("&Ok"));
    e.CmdConferma->setName(QStringLiteral("CmdConferma"));
    e.cmdAnnulla = new ui::CommandButton(e.body(), QStringLiteral("&Annulla"));
    e.cmdAnnulla->setName(QStringLiteral("cmdAnnulla"));
    riga->addWidget(okPrima ? e.CmdConferma : e.cmdAnnulla);
    riga->addWidget(okPrima ? e.cmdAnnulla : e.CmdConferma);
    colonna->addLayout(riga);
    ui::Menu* menu = e.addMenu(QString::fromLatin1(nomeMenu), didascalia);
    e.mnuNuovo = menu->add(QStringLiteral("mnuNuovo"), didascaliaNuovo);
    e.mnuModifica = menu->add(QStringLiteral("mnuModifica"), QStringLiteral("&Modifica"));
    e.mnuCancella = menu->add(QStringLiteral("mnuCancella"), QStringLiteral("&Cancella"));
    e.mnuRecupera = menu->add(QStringLiteral("mnuRecupera"), QStringLiteral("&Recupera"));
    return menu;
}

// An editor's grid and its menu wired: the selection follows the row, a
// left click pops the menu up, the menu is enabled while the persons' tab
// shows; the menu's items, "&Ok" and "&Annulla" to the editor's handlers.
template <class Editor>
void collega(Editor& e, ui::FlexGrid& g, ui::Menu& menu) {
    g.onSelChange = [&g] {
        if (g.rowSel() != g.row()) g.setRow(g.rowSel());
    };
    g.onMouseDown = [&e, &menu](int button, int, double, double) {
        if (button == ui::vbLeftButton) e.popupMenu(menu);
    };
    e.SSTab1->onClick = [&menu](int precedente) { menu.setEnabled(precedente != 1); };
    e.mnuNuovo->onClick = [&e] { e.mnuNuovo_Click(); };
    e.mnuModifica->onClick = [&e] { e.mnuModifica_Click(); };
    e.mnuCancella->onClick = [&e] { e.mnuCancella_Click(); };
    e.mnuRecupera->onClick = [&e] { e.mnuRecupera_Click(); };
    e.CmdConferma->onClick = [&e] { e.CmdConferma_Click(); };
    e.cmdAnnulla->onClick = [&e] { e.cmdAnnulla_Click(); };
}

}  // namespace GrigliaPersone
