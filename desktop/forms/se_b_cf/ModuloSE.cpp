// What the three SE windows share: their code lists, typed codes, state and
// province, act pairs, municipality searches, grid panels with their row
// limit, and the save's checks and messages.

#include "desktop/forms/se_b_cf/ModuloSE.h"

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonFlexGrid.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/Impaginazione.h"

#include <QVBoxLayout>

namespace {

// The SE windows share one table, key column and form code; only the caption and tipoModulo, both
// passed in by the constructor, tell them apart here.
FormModulo::Identita identitaSE(const QString& didascalia, int tipo) {
    FormModulo::Identita i;
    i.didascalia = didascalia;
    i.codiceModulo = QStringLiteral("F");
    i.tipoModulo = tipo;
    i.tabella = QStringLiteral("MODULO_SE");
    i.campoChiave = QStringLiteral("IDModuloSE");
    i.paginaAiuto = QStringLiteral("MODULO-SE.htm");
    i.origineNote = QStringLiteral("SE");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    i.senzaStatiRiquadri = true;
    // The window says itself why a write was refused.
    i.avvisoErroreSalvataggio = false;
    i.titoloCancellazioneRiga = QStringLiteral("Eliminazione riga");
    return i;
}

// Compared in DopoCaricamento with the rows still in use, so rows marked as deleted do not count
// towards it.
constexpr int kRigheMassime = 2;

}  // namespace

FormModuloSE::FormModuloSE(const QString& nome, const QString& didascalia, int tipo, const QString& griglie)
    : FormModulo(nome, identitaSE(didascalia, tipo)), grid(griglie) {
    // The button goes through Salva rather than straight to SalvaModulo, because only Salva shows
    // the message for a refused write.
    cmd_Salva->onClick = [this] { comando("cmd_Salva_Click", [this] { Salva(); }); };
    // One buffer of typed characters serves all the lists. Without this reset, a code half typed
    // in one list would go on in the next one entered.
    cmb.handle(&ui::DBCombo::onGotFocus, [this](int) { codiceDigitato.clear(); });
}

FormModuloSE::~FormModuloSE() = default;

// ---- Controls ---------------------------------------------------------------------

ui::DBCombo* FormModuloSE::combo(int i, QWidget* genitore, Elenco elenco) {
    // Only sets the list up and notes its source in elenchi_; the rows come later from
    // RiempiCombo, whose field names must match the bound and shown columns chosen here.
    auto* c = cmb.add(i, new ui::DBCombo(genitore, ui::vbComboDropDownList));
    c->setBoundColumn(QStringLiteral("CODICE"));
    c->setListField(elenco.conCodice ? QStringLiteral("DESCRIZIONE1") : QStringLiteral("DESCRIZIONE"));
    elenchi_.emplace_back(i, elenco);
    cancellabiliConTasto << c;
    return c;
}

ui::DTPicker* FormModuloSE::data(int i, QWidget* genitore) {
    auto* d = dtp.add(i, new ui::DTPicker(genitore, true));
    d->setFixedWidth(130);
    d->setEmpty();
    return d;
}

ui::TextBox* FormModuloSE::casella(int i, QWidget* genitore, int larghezza) {
    auto* t = txt.add(i, new ui::TextBox(genitore));
    // A width of zero or less leaves the size to the layout.
    if (larghezza > 0) t->setFixedWidth(larghezza);
    return t;
}

ui::Label* FormModuloSE::titolo(QWidget* genitore, const char* testo) {
    auto* l = new ui::Label(genitore, QString::fromUtf8(testo));
    l->setFontBold(true);
    return l;
}

ui::CommandButton* FormModuloSE::pulsante(QWidget* genitore, const char* nome, const char* didascalia) {
    return impaginazione::nominato(new ui::CommandButton(genitore, QString::fromUtf8(didascalia)),
                                   QString::fromLatin1(nome));
}

void FormModuloSE::legaModulo(ui::TextBox& chiave, std::initializer_list<Legame> legami) {
    // Emptied first, so that a second call replaces the bindings instead of doubling them.
    infoControl.clear();
    chiave.setText(QString::number(idModulo));
    for (const Legame& l : legami) {
        InfoControl r;
        r.controllo = l.controllo;
        r.nomeTabellaRiferimento = QStringLiteral("MODULO_SE");
        r.nomeCampoRiferimento = QString::fromUtf8(l.colonna);
        r.coordY = l.riquadro;
        infoControl.push_back(r);
    }
}

// Captions are given from tab 0 in list order. Those positions are the scheda numbers that
// ControlliSalvataggio uses to name or open a tab, so reordering the captions means changing those
// numbers too.
void FormModuloSE::strisciaSchede(const char* nome, std::initializer_list<const char*> schede, int chiave) {
    auto* principale = new QVBoxLayout(body());
    SSTab1 = impaginazione::nominato(new ui::SSTab(body(), static_cast<int>(schede.size())), QString::fromLatin1(nome));
    int t = 0;
    for (const char* s : schede) SSTab1->setTabCaption(t++, QString::fromUtf8(s));
    schedePrincipali = SSTab1;
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());
    txt.add(chiave, impaginazione::casellaNascosta(body()));
}

// Picks an entry by its typed code of n characters. With n = 2, "r" then "m" builds "RM", and a
// following "t" finds the buffer full and starts again from "T". The list must already have been
// made by combo(i).
void FormModuloSE::codiceDigitabile(int i, int n) {
    ui::DBCombo* c = &cmb(i);
    dopoGestore(c->onKeyPress, [this, c, n](int& tasto) {
        // Control keys, such as Backspace and Enter, are left as they are and do not enter the
        // code.
        if (tasto < 32) return;
        if (codiceDigitato.length() >= n) codiceDigitato.clear();
        codiceDigitato += QChar(tasto).toUpper();
        // The key is zeroed once it is in the buffer, so that nothing reading it after this
        // handler takes it as a second search.
        tasto = 0;
        commonCombo::SelezionaComboPerCodice(*c, codiceDigitato, n, n);
    });
}

// Takes the addresses of controls, so the lists, the box and the search button must exist before
// the call. A negative stato means the address has no state list.
void FormModuloSE::indirizzo(int cerca, int comune, int provincia, ui::TextBox* cap, int stato) {
    BloccoIndirizzo b;
    b.listaStato = stato >= 0 ? &cmb(stato) : nullptr;
    b.listaProvincia = &cmb(provincia);
    b.comune = &txt(comune);
    b.cap = cap;
    b.cerca = &cmd_Cerca(cerca);
    // The municipality is checked by ControlliSalvataggio instead, through luoghi and
    // controlloAtto.
    b.controlloAlSalvataggio = false;
    indirizzi.push_back(b);
}

void FormModuloSE::coppieAtto(QWidget* genitore, int griglia) {
    txtFormaAtto = impaginazione::casellaCodice(genitore, 3, QStringLiteral("txtFormaAtto"));
    txtCodAtto = impaginazione::casellaCodice(genitore, 4, QStringLiteral("txtCodAtto"));
    CmbFormaAtto = impaginazione::comboCodice(genitore, QStringLiteral("CmbFormaAtto"));
    CmbCodAtto = impaginazione::comboCodice(genitore, QStringLiteral("CmbCodAtto"));
    txtFormaAttodesc = impaginazione::nuovaCasella(genitore, QStringLiteral("txtFormaAttodesc"), 0);
    txtCodAttoDesc = impaginazione::nuovaCasella(genitore, QStringLiteral("txtCodAttoDesc"), 0);
    // The descriptions of the two codes, which their lists show already.
    for (ui::TextBox* d : {txtFormaAttodesc, txtCodAttoDesc}) {
        d->setLocked(true);
        d->setVisible(false);
    }
    CampoCodice forma;
    forma.codice = txtFormaAtto;
    forma.combo = CmbFormaAtto;
    forma.tabella = QStringLiteral("TABELLA_FAT");
    forma.griglia = griglia;
    // Copied from the first pair to keep the same grid; whatever differs has to be set after this
    // line.
    CampoCodice atto = forma;
    atto.codice = txtCodAtto;
    atto.combo = CmbCodAtto;
    atto.tabella = QStringLiteral("TABELLA_ATT");
    // Two characters are not yet an act code: it is looked up from the third.
    atto.strettoDa = 3;
    campiCodice.push_back(forma);
    campiCodice.push_back(atto);
}

// Takes the description from the text of the list: "STATUTO [S]" gives "STATUTO", and a text
// without a bracket is used whole. An empty code, or a list with nothing chosen, empties the box.
// The list must therefore have followed the code before this runs.
void FormModuloSE::codiceAttoCambiato(CampoCodice& campo, ui::TextBox* descrizione) {
    const QString scelta = campo.combo->listIndex() >= 0 ? campo.combo->text() : QString();
    const int parentesi = static_cast<int>(scelta.indexOf(QLatin1Char('[')));
    descrizione->setText(campo.codice->text().isEmpty() ? QString()
                                                        : (parentesi >= 0 ? scelta.left(parentesi) : scelta).trimmed());
}

// ---- Load -------------------------------------------------------------------------

void FormModuloSE::RiempiCombo() {
    dao::Database& db = *globali().dbZelvo;
    // Each row gets all three fields whatever the list shows: code "RM" with description "ROMA"
    // also yields "ROMA [RM]". The conCodice flag only decides, in combo(), which of them is
    // displayed.
    for (const auto& [indice, elenco] : elenchi_) {
        ui::DataRows righe;
        righe.fields = {QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), QStringLiteral("DESCRIZIONE1")};
        auto rs = db.openRecordset(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM ") + QString::fromLatin1(elenco.tabella) +
                                       QStringLiteral(" ORDER BY DESCRIZIONE"),
                                   dao::Params{}, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const QString codice = rs->value(QStringLiteral("CODICE")).toText();
            const QString descrizione = rs->value(QStringLiteral("DESCRIZIONE")).toText();
            righe.rows.append({vb::Variant(codice), vb::Variant(descrizione),
                               vb::Variant(descrizione + QStringLiteral(" [") + codice + QStringLiteral("]"))});
        }
        cmb(indice).setRows(righe);
    }
}

void FormModuloSE::DopoCaricamento() {
    // The handlers below wrap the ones already in place, so a second run would wrap the wrappers
    // and repeat their work at every event. Once is enough, as they read the grids and boxes
    // afresh each time.
    if (limitiCollegati_) return;
    limitiCollegati_ = true;
    // The description boxes follow their codes (typed or chosen).
    for (CampoCodice& c : campiCodice) {
        ui::TextBox* descrizione = c.codice == txtFormaAtto ? txtFormaAttodesc : txtCodAttoDesc;
        // The handler keeps the address of this element, so campiCodice must not be rebuilt once
        // the handlers are attached.
        CampoCodice* campo = &c;
        dopoGestore(c.codice->onChange, [this, campo, descrizione] { codiceAttoCambiato(*campo, descrizione); });
    }
    // The rolls and licences take two rows: a third is refused.
    for (int i : dueRighe_) {
        PannelloGriglia& p = griglie[static_cast<size_t>(i)];
        auto aggiungi = p.pulsanti.Aggiungi->onClick;
        ui::FlexGrid* g = p.griglia;
        p.pulsanti.Aggiungi->onClick = [g, aggiungi] {
            // Row 0 is the heading. Rows marked as deleted or empty in column 1 are skipped: two
            // live rows and a deleted one count as 2 and refuse the addition, while one live and
            // one deleted still allow it.
            int righe = 0;
            for (int r = 1; r < g->rows(); ++r)
                if (!commonFlexGrid::FG_RigaEliminata(*g, r) && !g->textMatrix(r, 1).isEmpty()) ++righe;
            if (righe >= kRigheMassime) {
                ui::msgBox(QStringLiteral("Non si possono aggiungere ulteriori occorrenze."), ui::vbInformation);
                return;
            }
            aggiungi();
        };
    }
    // The tab locks of the grid panels.
    for (int i : blocchi.selezione) {
        ui::FlexGrid* g = griglie[static_cast<size_t>(i)].griglia;
        // Selecting a data row confines the user to the current tabs; the heading and positions
        // outside the grid lock nothing.
        dopoGestore(g->onSelChange, [this, g] {
            if (g->row() >= 1 && g->row() < g->rows()) BloccaSchede();
        });
    }
    for (int i : blocchi.aggiungi) {
        PannelloGriglia* p = &griglie[static_cast<size_t>(i)];
        // For a panel that also has the row limit, this is already the limited handler, because
        // that loop ran first. A refused addition therefore returns here without having started a
        // new row, and the mode test below decides on the lock.
        auto aggiungi = p->pulsanti.Aggiungi->onClick;
        p->pulsanti.Aggiungi->onClick = [this, p, aggiungi] {
            aggiungi();
            if (p->modalita == 1) BloccaSchede();
        };
    }
    // Cancella asks only for a data row; without one it does nothing (it
    // frees the tabs where they are freed always).
    const bool blocca = !blocchi.selezione.empty() || !blocchi.aggiungi.empty();
    // Applies to every panel, also those without a tab lock: there blocca is false and only the
    // row test has effect.
    for (PannelloGriglia& p : griglie) {
        auto cancella = p.pulsanti.Cancella->onClick;
        ui::FlexGrid* g = p.griglia;
        p.pulsanti.Cancella->onClick = [this, g, cancella, blocca] {
            const bool riga = g->row() >= 1 && g->row() < g->rows();
            if (blocca && (riga || blocchi.cancellaSempre)) SbloccaSchede();
            if (riga) cancella();
        };
    }
}

// Leaves only the current tab of each strip open, so a row being edited cannot be left half done
// by changing tab. A window with a single strip has a null pointer for the other, which is
// skipped.
void FormModuloSE::BloccaSchede() {
    for (ui::SSTab* s : {SSTab1, SSTab2})
        if (s)
            for (int t = 0; t < s->tabs(); ++t) s->setTabEnabled(t, t == s->tab());
}

// Enables every tab of both strips without recalling their earlier state, so a tab disabled for
// another reason would be opened too.
void FormModuloSE::SbloccaSchede() {
    for (ui::SSTab* s : {SSTab1, SSTab2})
        if (s)
            for (int t = 0; t < s->tabs(); ++t) s->setTabEnabled(t, true);
}

void FormModuloSE::AnnullaModifiche() {
    // Undoing abandons the row being edited, so the lock that went with it has to go as well.
    SbloccaSchede();
    FormModulo::AnnullaModifiche();
}

// ---- Save -------------------------------------------------------------------------

bool FormModuloSE::Salva() {
    // Tells a failed check, which has had its own say, from a failed write. It is lowered before
    // each attempt; left raised by an earlier save, it would add the write error to a mere check
    // failure.
    controlliSuperati_ = false;
    const bool scritto = SalvaModulo();
    // Past its checks, a save that wrote nothing had its form row refused.
    if (!scritto && controlliSuperati_)
        ui::msgBox(QStringLiteral("Salvataggio non completato correttamente!"), ui::vbExclamation,
                   QStringLiteral("Errore di salvataggio"));
    return scritto;
}

bool FormModuloSE::ControlliSalvataggio() {
    // Runs before the checks, so they and the write see the cleaned text. The boxes keep it even
    // when the save is then refused.
    for (ui::TextBox* t : daNormalizzare) {
        if (t->text().isEmpty()) continue;
        QString messaggio;
        t->setText(commonControlloInput::trasformaTesto(t->text(), messaggio, false));
    }
    // Assumed refused until the end: every early return below leaves the flag raised, and only the
    // last lines lower it.
    salvataggioRifiutato = true;
    // A pending act is checked and written first.
    if (!griglie.empty() && griglie[0].pulsanti.Salva->enabled()) {
        // The first panel holds the act, and its enabled Salva button is the sign of a row not yet
        // written. The notary's municipality is checked first, then the office's, then the tax
        // code; the first failure stops the save.
        const ControlloAtto& a = controlloAtto;
        const QString pannello = SSTab1->tabCaption(a.scheda);
        if (!commonControlloInput::VerificaComune(nullptr, cmb(a.provinciaNotaio), txt(a.comuneNotaio), pannello) ||
            !commonControlloInput::VerificaComune(nullptr, cmb(a.provinciaUfficio), txt(a.comuneUfficio), pannello))
            return false;
        if (!commonCodiceFiscale::verificaCodiceFiscale(txt(a.codiceFiscale).text())) {
            ui::msgBox(QStringLiteral("Codice fiscale errato"), ui::vbExclamation,
                       QStringLiteral("Controllo codice fiscale"));
            // Brings the user to the tab where the wrong code was typed.
            SSTab1->setTab(a.scheda);
            return false;
        }
        SbloccaSchede();
        SalvaRiga(0);
    }
    // The pending rolls and licences are written unchecked.
    for (size_t i = 1; i < griglie.size(); ++i)
        if (griglie[i].pulsanti.Salva->enabled()) {
            // Panel 0 was dealt with above, so the loop starts from 1.
            SbloccaSchede();
            SalvaRiga(static_cast<int>(i));
        }
    // These places belong to the form itself and are checked after the pending rows have gone
    // through SalvaRiga, so a refusal here does not take those rows back.
    for (const Luogo& l : luoghi)
        if (!commonControlloInput::VerificaComune(l.stato >= 0 ? &cmb(l.stato) : nullptr, cmb(l.provincia),
                                                   txt(l.comune), SSTab1->tabCaption(l.scheda)))
            return false;
    // The window's own checks come last, when the shared ones have passed and the pending rows
    // have been handled.
    if (!ControlliPropri()) return false;
    salvataggioRifiutato = false;
    // Raised only here, so that Salva blames the write for any failure from this point on.
    controlliSuperati_ = true;
    return true;
}
