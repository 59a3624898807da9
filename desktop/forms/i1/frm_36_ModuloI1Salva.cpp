// The I1 window's load steps of its own, the save's checks, the checks of
// the grid rows, the collaborator's check and double click, and the closing.

#include "core/common/Globali.h"
#include "core/common/IgnoraErrori.h"
#include "core/common/Stringa.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/forms/i1/frm_36_ModuloI1.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/RegolaPreposto.h"
#include "desktop/framework/SceltaPersone.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIEsiti.h"

#include <QDate>

namespace {

// Fills the window's lists, finishes a load and decides whether a save may go on. DopoLettura
// reads the enterprise's tax code only while collegatoDopoCaricamento_ is unset, and
// DopoCaricamento sets that flag and hands the code to the automatic fill-in, so the reading must
// come first. On a save, ControlliSalvataggio cleans and normalises the fields, then calls
// verificaDatiModulo, which also confirms the open grid rows; their checks are the controlla...
// methods tied to the grids in costruisciGriglie. Refusals are passed on through two shared flags:
// erroreControlli for a failed check, codiciFiscaliValidi for a tax code that SalvaPerChiusura
// must not let through.
const QString kTitoloCollaboratore = QStringLiteral("Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
const QString kTitoloImprenditore = QStringLiteral("Riq. 1 / DATI ANAGRAFICI DELL' IMPRENDITORE");
const QString kTitoloResidenza = QStringLiteral("Riq. 2 / RESIDENZA DELL' IMPRENDITORE");
const QString kTitoloSede = QStringLiteral("Riq. 5 / SEDE DELL' IMPRESA");

// Brings a tab forward as a courtesy to the user. The error is swallowed so that a check which has
// just refused can still set its flag and return false.
void scheda(ui::SSTab& schede, int indice) {
    try {
        schede.setTab(indice);
    } catch (const vb::Errore&) {
        // The tab is hidden: nothing to bring forward.
    }
}

// Shows a message with the normal mouse pointer, then puts back the one found, so that a wait
// pointer set by a running save neither covers the message nor is lost after it.
void avviso(const QString& testo, const QString& titolo, int icona = ui::vbExclamation) {
    const int puntatore = ui::screenMousePointer();
    ui::setScreenMousePointer(ui::vbDefault);
    ui::msgBox(testo, icona, titolo);
    ui::setScreenMousePointer(puntatore);
}

// Moves the focus where it can. A box that cannot take it must not turn a refused check into an
// error.
void fuocoA(ui::Control& c) {
    try {
        c.takeFocus();
    } catch (const vb::Errore&) {
        // Hidden or disabled meanwhile.
    }
}

// A country code disagrees with its list: a code without a row shown, or a
// row shown without a code.
bool statoErrato(const ui::TextBox& codice, const ui::ComboBox& lista) {
    // The two sides are equal exactly when code and list disagree. An empty code with row 3 shown
    // gives true == true, an error; "I" with no row shown gives false == false, an error too; "I"
    // with its row shown gives false == true, which passes.
    return codice.text().isEmpty() == (lista.listIndex() != -1);
}

// A province code of one letter, or one that disagrees with its list.
bool provinciaErrata(const ui::TextBox& codice, const ui::ComboBox& lista) {
    // The text is measured untrimmed. "M" is refused whatever the list shows, "MI" is refused only
    // when no row is selected, and an empty code is refused only when a row is still selected.
    const auto l = codice.text().length();
    return l == 1 || (l == 0 && lista.listIndex() != -1) || (l >= 2 && lista.listIndex() == -1);
}

// The date of a date box ("DD/MM/YYYY"); an invalid date for anything else.
QDate dataDi(const ui::TextBox& casella) {
    // The date must also exist in the calendar: "31/02/2024" has the right shape but gives an
    // invalid date, which the callers refuse just like a missing one.
    return QDate::fromString(casella.text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// ---- Load ---------------------------------------------------------------------------

void frm_36_ModuloI1::RiempiCombo() {
    dao::Database& db = *globali().dbZelvo;
    // Each list is loaded under its own ignoraErrori, so a lookup table that fails leaves one list
    // unfilled and the following ones are still loaded.
    ignoraErrori([&] {
        // Codes and descriptions are paired by position: "DI" goes with "DITTA INDIVIDUALE" and
        // "PF" with "PERSONA FISICA", so both strings need the same number of entries in the same
        // order.
        commonCombo::CaricaComboDaLista(*CmbTipologia, QStringLiteral("DI;PF"),
                                        QStringLiteral("DITTA INDIVIDUALE;PERSONA FISICA"), QString(), false, QString(),
                                        true);
    });
    ignoraErrori([&] {
        commonCombo::CaricaComboLookup(*cmbSettMerc, QStringLiteral("TABELLA_MER"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), QString(), false, QString(), true);
    });
    ignoraErrori([&] { SceltaPersone::CaricaListaPersone(*CmbAnagraficaAB, 0); });
    ignoraErrori([&] { SceltaPersone::CaricaListaPersone(*CmbAnagrafica20, 0); });
    ignoraErrori([&] { caricaListaImprese(); });
    ignoraErrori([&] { INPSDM::CaricaSediINPS(sediINPS, db); });
    // The entrepreneur's provinces are refused under titles of their own.
    for (CampoCodice& c : campiCodice) {
        // The entry is recognised by the address of its code box, so the province fields must
        // already be in campiCodice; otherwise the titles would silently stay as they were.
        if (c.codice == &TxtPrv(0)) c.titolo = QStringLiteral("Riq. 1 / DATI ANAGRAFICI");
        if (c.codice == &TxtPrv(1)) c.titolo = QStringLiteral("Riq. 2 / RESIDENZA ANAGRAFICA DELL' IMPRENDITORE");
    }
}

void frm_36_ModuloI1::DopoLettura() {
    // Done at every reading, before the early return below, so that a reload also drops the state
    // kept for the collaborators' detail.
    collaboratori.azzera();
    // A reload on the AC tab shows the frame of the declaration read, none
    // when none is stored.
    if (SSTab1->tab() == 3 && !Fra(9).isVisible()) mostraFrameDichiarazione();
    // The flag is set by DopoCaricamento, so the query below runs only for readings made before
    // it. A later reload keeps the tax code already held.
    if (collegatoDopoCaricamento_) return;
    // The enterprise's tax code as the filing knows it, at the first load.
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT PartitaIVA_CF FROM PRATICHE WHERE IDPratica = ?"),
                                               dao::Params{vb::Variant(globali().idPraticaCorrente)},
                                               dao::dbOpenSnapshot);
    // A filing without a row gives an empty code, which codiciFiscaliDisallineati takes as nothing
    // to compare.
    codiceFiscaleDitta = rs->eof() ? QString() : rs->value(QStringLiteral("PartitaIVA_CF")).toText();
}

void frm_36_ModuloI1::collegaDopoCaricamento() {
    // Grid(3) holds the family collaborators. Another row selected there fills CmbAnagraficaAB
    // again with the same call RiempiCombo makes. It is hooked after the grid's own handler, so it
    // sees the selection already dealt with.
    dopoGestore(Grid(3).onSelChange, [this] {
        comando("Grid_SelChange", [this] { SceltaPersone::CaricaListaPersone(*CmbAnagraficaAB, 0); });
    });
    collaboratori.collega();
}

void frm_36_ModuloI1::DopoCaricamento() {
    Globali& g = globali();
    // Handlers are connected and columns widened once in the window's life. Connecting again at
    // each reload would make every handler run several times for one event.
    if (!collegatoDopoCaricamento_) {
        collegatoDopoCaricamento_ = true;
        collegaDopoCaricamento();
        allargaColonne();
    }
    // Each load starts with the tax codes taken as valid; the checks of the save and of the grid
    // rows clear the flag when they find a wrong one.
    codiciFiscaliValidi = true;
    chkTipoSelezione_Click(1);
    lblCondizione(0).setVisible(false);
    // txt(6) is the entrepreneur's tax code, disabled here so that it is not typed directly.
    txt(6).setEnabled(false);
    // With a panel asked for (1 or more) the tabs are left alone; otherwise the window opens on
    // the entrepreneur's personal data.
    if (g.riquadroDaAprire < 1) {
        scheda(*SSTab1, 1);
        scheda(*SSTab2, 0);
    }
    if (!g.praticaNonModificabile) {
        // -1 stands for "nothing filled in": autocompilato_ becomes true only if the call puts
        // another value in its place. A filing that may not change skips the fill-in altogether.
        long esito = -1;
        autocompilaDatiImprenditore(codiceFiscaleDitta, esito);
        autocompilato_ = esito != -1;
    }
}

// The collaborators can still be opened, added and deleted in a filing
// that may not change: nothing stores them, since their "Salva dettaglio"
// and the form's save stay hidden and a deletion waits for that save.
void frm_36_ModuloI1::SolaLettura() {
    CmdaggDitta->setVisible(false);
    cmdAggPersona->setVisible(false);
    CmbImprese->setEnabled(false);
    // These are the add, delete and open buttons of the collaborators' grid. Its confirm button,
    // cmd(22), is not among them.
    for (ui::CommandButton* b : {&cmd(20), &cmd(21), cmdDettagli}) b->setVisible(true);
}

// ---- Save ---------------------------------------------------------------------------

bool frm_36_ModuloI1::salvaModulo() {
    // Without pending changes nothing is written and the result is false, so false does not by
    // itself mean that a save failed. SalvaModulo, called next, is a different method whose name
    // differs only in its first letter.
    if (!datiModificati) return false;
    return SalvaModulo();
}

bool frm_36_ModuloI1::SalvaPerChiusura() {
    // The save must come first, since its checks can clear codiciFiscaliValidi. Reading the flag
    // before it would miss a wrong tax code found during this very save.
    const bool salvato = salvaModulo();
    return salvato && codiciFiscaliValidi;
}

// The long texts cleaned, the entrepreneur's tax code against his birth
// date, then the checks of the codes.
bool frm_36_ModuloI1::ControlliSalvataggio() {
    erroreControlli = false;
    for (int i : {42, 29, 28, 27, 47, 59, 58}) {
        // Blank boxes are skipped and so never rewritten. The message returned by the cleaning is
        // dropped: at this point the text is corrected without telling the user.
        if (txt(i).text().trimmed().isEmpty()) continue;
        QString messaggio;
        txt(i).setText(commonControlloInput::trasformaTesto(txt(i).text(), messaggio, false));
    }
    // The residence and the seat normalised, in the panels to be filled in.
    for (ui::TextBox* comune : {&txt(48), &txt(46)}) {
        // Dereferenced without a test: the blocks of both boxes must have been declared in
        // costruisciComportamenti, since bloccoDi gives null for a box that has none.
        const BloccoIndirizzo& b = *bloccoDi(*comune);
        // Normalising comes before the checks, so that the municipality look-ups below work on the
        // normalised address. A panel not found, or not to be filled in, keeps its address as
        // typed.
        const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), b.riquadro);
        if (i >= 0 && riquadriModulo()[static_cast<size_t>(i)].daCompilare)
            commonNormalizzazione::NormalizzaIndirizzoControlliAuto(*b.stato, *b.provincia, *b.comune, *b.frazione, *b.via,
                                                                    *b.civico, *b.cap, *b.normalizzazione);
    }
    const QString codice = txt(6).text().trimmed();
    auto datiAnagrafici = [this] {
        scheda(*SSTab1, 1);
        scheda(*SSTab2, 0);
        erroreControlli = true;
        return false;
    };
    // Only a tax code without a birth date is refused. A date without a code, or both empty,
    // passes, because there is nothing to compare.
    if (codice.isEmpty() || dtp(10).text().trimmed().isEmpty()) {
        if (!codice.isEmpty()) {
            avviso(QStringLiteral("Inserire data di nascita"), kTitoloImprenditore);
            return datiAnagrafici();
        }
    } else {
        const QDate nascita = dataDi(dtp(10));
        if (!nascita.isValid()) {
            avviso(QStringLiteral("Inserire data di nascita"), kTitoloImprenditore);
            return datiAnagrafici();
        }
        if (!commonCodiceFiscale::verificaCFDatiAnagrafici(codice, txt(1).text(), txt(2).text(), nascita, Com(1).text(),
                                                           true))
            return datiAnagrafici();
    }
    if (!verificaDatiModulo()) return false;
    // The places: the seat first, then birth and residence, both looked up
    // before their one warning.
    if (!controllaIndirizzo(*bloccoDi(txt(46)))) return false;
    // Both results are stored before being tested. Written as one && expression, a wrong place of
    // birth would skip the look-up of the residence.
    const bool nascita = controllaIndirizzo(*bloccoDi(txt(50)));
    const bool residenza = controllaIndirizzo(*bloccoDi(txt(48)));
    if (nascita && residenza) return true;
    avviso(QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"),
           QStringLiteral("Riq. Dati Generali"));
    return false;
}

void frm_36_ModuloI1::LettureControlliSalvataggio(std::vector<std::pair<QString, dao::Params>>& letture) {
    // Goes through the same three municipality boxes, in the same order, as the place checks in
    // ControlliSalvataggio; the two lists should change together.
    for (ui::TextBox* comune : {&txt(46), &txt(50), &txt(48)}) lettureIndirizzo(*bloccoDi(*comune), letture);
}

const BloccoIndirizzo* frm_36_ModuloI1::bloccoDi(const ui::TextBox& comune) const {
    // Blocks are matched by the address of the municipality box, not by panel number, because one
    // panel can have several: panel 31 has one for the collaborator's birth and one for the
    // residence.
    for (const BloccoIndirizzo& b : indirizzi)
        if (b.comune == &comune) return &b;
    return nullptr;
}

bool frm_36_ModuloI1::verificaDatiModulo() {
    erroreControlli = false;
    // Shows the message, brings the faulty field's tab forward and marks the check as failed. A
    // null tab control means no change at that level: the seat has no inner tabs, and the
    // collaborator's tax code moves nothing.
    auto rifiuta = [this](const QString& testo, const QString& titolo, ui::SSTab* schede, int s, ui::SSTab* interne,
                          int i) {
        avviso(testo, titolo);
        if (schede) scheda(*schede, s);
        if (interne) scheda(*interne, i);
        erroreControlli = true;
        return false;
    };
    const QString provinciaErrataTesto = QStringLiteral("Codice Provincia non Corretto!");
    // The first disagreement ends the checks, so the user gets one message at a time, in the order
    // citizenship, birth, residence, seat.
    if (statoErrato(TxtStato(7), CmbStato(7)))
        return rifiuta(QStringLiteral("Codice Stato Cittadinanza inserito non Corretto!"), kTitoloImprenditore, SSTab1, 1,
                       SSTab2, 0);
    if (statoErrato(TxtStato(4), CmbStato(4)))
        return rifiuta(QStringLiteral("Codice Stato Nascita inserito non Corretto!"), kTitoloImprenditore, SSTab1, 1,
                       SSTab2, 0);
    if (provinciaErrata(TxtPrv(0), CmbPrv(0)))
        return rifiuta(provinciaErrataTesto, kTitoloImprenditore, SSTab1, 1, SSTab2, 0);
    if (statoErrato(TxtStato(5), CmbStato(5)))
        return rifiuta(QStringLiteral("Codice Stato Residenza inserito non Corretto!"), kTitoloResidenza, SSTab1, 1,
                       SSTab2, 1);
    if (provinciaErrata(TxtPrv(1), CmbPrv(1)))
        return rifiuta(provinciaErrataTesto, kTitoloResidenza, SSTab1, 1, SSTab2, 1);
    if (statoErrato(TxtStato(6), CmbStato(6)))
        return rifiuta(QStringLiteral("Codice Stato Residenza inserito non Corretto!"), kTitoloSede, SSTab1, 2, nullptr,
                       0);
    if (provinciaErrata(TxtPrv(2), CmbPrv(2))) return rifiuta(provinciaErrataTesto, kTitoloSede, SSTab1, 2, nullptr, 0);
    // An empty code is accepted. A wrong one also clears codiciFiscaliValidi, so SalvaPerChiusura
    // returns false even if the save itself succeeds.
    if (!txt(26).text().isEmpty() && !commonCodiceFiscale::verificaCodiceFiscale(txt(26).text())) {
        codiciFiscaliValidi = false;
        return rifiuta(QStringLiteral("Codice fiscale errato."), kTitoloCollaboratore, nullptr, 0, nullptr, 0);
    }
    // The rows still open in the grid panels, each checked and stored.
    if (!confermaRigheAperte()) {
        erroreControlli = true;
        return false;
    }
    // Comes after the open rows: when this number is refused they have already been confirmed.
    if (!txt(0).text().isEmpty() && !commonCodiceFiscale::verificaPartitaIva(txt(0).text()))
        return rifiuta(QStringLiteral("Partita IVA non corretta!"),
                       QStringLiteral("Riq. 1 / Dati anagrafici dell'imprenditore"), SSTab1, 1, SSTab2, 0);
    return true;
}

// ---- The checks of the grid rows --------------------------------------------------------

bool frm_36_ModuloI1::controllaFamiliarePartecipe() {
    const QString titolo =
        QStringLiteral("Riq. 20 / LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL' ATTIVITÀ  DELL' IMPRESA");
    const QString codice = txt(41).text();
    auto rifiuta = [this, &titolo](const QString& testo) {
        avviso(testo, titolo);
        erroreControlli = true;
        return false;
    };
    // Here the tax code is compulsory, unlike in the checks of the family collaborators and of the
    // owner's collaborators, where an empty one passes.
    if (codice.isEmpty()) return rifiuta(QStringLiteral("Codice fiscale non inserito."));
    if (!commonCodiceFiscale::verificaCodiceFiscale(codice)) {
        codiciFiscaliValidi = false;
        // The result of the helper is ignored on purpose: the focus has to move to the box after
        // the message is closed, and only then does the check return.
        rifiuta(QStringLiteral("Codice fiscale errato."));
        fuocoA(txt(41));
        return false;
    }
    // A code that is well formed in itself must still agree with the surname in txt(39) and the
    // name in txt(40).
    if (!commonCodiceFiscale::verificaCFEsterna(codice, txt(39).text(), txt(40).text()))
        return rifiuta(QStringLiteral("Codice fiscale errato."));
    return true;
}

bool frm_36_ModuloI1::controllaFamiliareCollaboratore() {
    const QString titolo = QStringLiteral("Riq. AA / DATI ARTIGIANI");
    auto rifiuta = [this, &titolo](const QString& testo, int icona) {
        // An empty text refuses without any message from here; the failed comparison of tax code
        // and personal data uses it, after moving the focus to the code.
        if (!testo.isEmpty()) avviso(testo, titolo, icona);
        erroreControlli = true;
        return false;
    };
    const QString codice = txt(45).text().trimmed();
    // A relative with no tax code, or with neither code nor date, goes on to the checks of country
    // and municipality; a code alone stops here.
    if (codice.isEmpty() || dtp(6).text().trimmed().isEmpty()) {
        if (!codice.isEmpty()) {
            codiciFiscaliValidi = false;
            return rifiuta(QStringLiteral("Inserire data di nascita"), ui::vbExclamation);
        }
    } else {
        const QDate nascita = dataDi(dtp(6));
        if (!nascita.isValid()) {
            codiciFiscaliValidi = false;
            return rifiuta(QStringLiteral("Inserire data di nascita"), ui::vbExclamation);
        }
        if (!commonCodiceFiscale::verificaCFDatiAnagrafici(codice, txt(43).text(), txt(44).text(), nascita,
                                                           Com(0).text(), true)) {
            fuocoA(txt(45));
            codiciFiscaliValidi = false;
            return rifiuta(QString(), 0);
        }
    }
    if (statoErrato(TxtStato(3), CmbStato(3)))
        return rifiuta(QStringLiteral("Codice Stato Nascita inserito non Corretto!"), ui::vbInformation);
    if (statoErrato(TxtStato(2), CmbStato(2)))
        return rifiuta(QStringLiteral("Codice Stato Cittadinanza inserito non Corretto!"), ui::vbInformation);
    // The place of birth is checked against its own country and province boxes, with the caption
    // of tab 9 passed along as the title.
    if (!commonControlloInput::VerificaComune(&TxtStato(3), TxtPrv(6), txt(49), SSTab1->tabCaption(9)))
        return rifiuta(QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"),
                       ui::vbExclamation);
    return true;
}

bool frm_36_ModuloI1::controllaAlboRuolo() {
    // The province is the only field checked here. A refusal brings forward the registers' panel,
    // which sits on an inner tab, so both tab controls are moved.
    if (!provinciaErrata(TxtPrv(5), CmbPrv(5))) return true;
    avviso(QStringLiteral("Codice Provincia non Corretto!"),
           QStringLiteral("Riq. 15 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI ETC."));
    scheda(*SSTab1, 7);
    scheda(*SSTab4, 0);
    erroreControlli = true;
    return false;
}

// The collaborator's tax code against his birth date, then his places of
// birth and residence; the residence is normalised quietly.
bool frm_36_ModuloI1::controllaCollaboratore() {
    auto rifiuta = [this] {
        erroreControlli = true;
        return false;
    };
    const QString codice = txt(84).text().trimmed();
    // Same rule as for the entrepreneur: a code needs a birth date, while a missing code lets the
    // row through to the place checks.
    if (codice.isEmpty() || dtp(18).text().trimmed().isEmpty()) {
        if (!codice.isEmpty()) {
            avviso(QStringLiteral("Inserire data di nascita"), kTitoloCollaboratore);
            codiciFiscaliValidi = false;
            return rifiuta();
        }
    } else {
        const QDate nascita = dataDi(dtp(18));
        if (!nascita.isValid()) {
            avviso(QStringLiteral("Inserire data di nascita"), kTitoloCollaboratore);
            codiciFiscaliValidi = false;
            return rifiuta();
        }
        if (!commonCodiceFiscale::verificaCFDatiAnagrafici(codice, txt(82).text(), txt(83).text(), nascita,
                                                           cmbSesso(1).text(), false)) {
            avviso(QStringLiteral("Codice fiscale errato."), kTitoloCollaboratore);
            return rifiuta();
        }
    }
    // This local name hides the scheda() helper for the rest of the method; a call to change tab
    // added below would not compile.
    const QString scheda = SSTab1->tabCaption(3);
    // Birth first, then residence. A refusal shows no message from this method and only sets the
    // flag.
    if (!commonControlloInput::VerificaComune(&TxtStato(1), TxtPrv(3), txtComune(4), scheda)) return rifiuta();
    if (!commonControlloInput::VerificaComune(&TxtStato(9), TxtPrv(4), txtComune(0), scheda)) return rifiuta();
    // Last on purpose: the residence is rewritten only once every check has passed. The state box
    // txt(67) is stored with the row only when the normaliser is present, the same condition as
    // here.
    if (globali().normalizzatorePresente)
        commonNormalizzazione::NormalizzaIndirizzoControlliAuto(TxtStato(9), TxtPrv(4), txtComune(0), txt(79), txt(80),
                                                                txt(68), txt(77), txt(67));
    return true;
}

// ---- The collaborator's detail -------------------------------------------------------------

void frm_36_ModuloI1::Grid_DblClick(int Index) {
    // Only the owner's collaborators have a detail opened by double click; the other grids ignore
    // it.
    if (Index == 5) collaboratori.doppioClic();
}

// A row of the other panels stored: with "Validazione Immediata" its panel
// is validated again.
void frm_36_ModuloI1::validaPannello(int pannello, ui::Control* schede) {
    // Called through dopoOk after a row is stored. With the tick off nothing is validated at this
    // point.
    if (ChkValidazione->value() != ui::vbChecked) return;
    for (const PannelloGriglia& p : griglie) {
        if (p.riquadro != pannello) continue;
        funzioniGUI::ValidaRiquadroGriglia(globali().idPraticaCorrente, idModulo, identita().codiceModulo, pannello,
                                           riquadriModulo(), *this, *p.griglia, schede);
    }
}

void frm_36_ModuloI1::regolaPreposto() {
    // The context is gathered afresh at each call, so the rule sees the options and the selected
    // collaborator as they are now. Its target, txt(74), is the hidden box behind Opt(16) and
    // Opt(17), holding "S" or "N"; the loading flag goes along so the rule can tell a load from a
    // user's choice.
    RegolaPreposto::Contesto c;
    c.iscrizione = Opt(4).value();
    c.conteggio = Opt(5).value();
    c.idModulo = idModulo;
    c.idCollaboratore = collaboratori.idSelezionato;
    c.modello = QStringLiteral("1");
    c.caricamento = caricamentoInCorso;
    RegolaPreposto::Controlla(txt(74), c);
}

// ---- Closing -------------------------------------------------------------------------------

bool frm_36_ModuloI1::codiciFiscaliDisallineati() {
    const QString codice = txt(6).text();
    // The comparison is exact, with no trimming or change of case, and an empty code on either
    // side asks nothing.
    if (codice.isEmpty() || codiceFiscaleDitta.isEmpty() || codice == codiceFiscaleDitta) return false;
    // The result is the user's answer, not the mismatch: false comes back both when the codes
    // agree and when they differ but the user chooses No.
    return ui::msgBox(QStringLiteral("ATTENZIONE\rIl codice fiscale della persona selezionata non coincide\rcol codice "
                                     "fiscale della ditta individuale nel modello di base!\r\rSI VUOLE CORREGGERE "
                                     "L'ERRORE?"),
                      ui::vbExclamation | ui::vbYesNo, QStringLiteral("CODICI FISCALI DISALLINEATI")) == ui::vbYes;
}
