// How the company's fields react to input: the key filters (all keys pass
// while Ctrl alone is held, so the clipboard keys work), the clean-up of the
// text on leaving, the name lines that move on when full, the legal form
// with its list and type-ahead, the individual-firm and tax-code-request
// boxes, the seat's state, province and municipality, and the address
// normalisation state.

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/registry/frm_20_imprese.h"
#include "platform/vb/Funzioni.h"

#include <utility>

namespace {

// The state code for Italy. Comparisons with it are exact, so "i" or "I " does not count. The
// province, the municipality search and the normalisation button are open only while txtStato
// holds this code.
const QString kItaliaImpresa = QStringLiteral("I");

using registro::pulisciTesto;
using registro::pulisciTestoIMF;
using registro::soloNumeri;

}  // namespace

// The filter takes the key by reference and may rewrite it in place. ctrlPremuto is one flag for
// the whole form, kept up to date by the key handlers that tastiCtrl installs in collegaEventi.
void frm_20_imprese::filtra(int& tasto, void (*filtro)(int&)) {
    if (!ctrlPremuto) filtro(tasto);
}

// Wires the controls to their handlers. Boxes that differ only in filter, clean-up and kind of
// change come from the table; those that drive a list or another box are wired one by one below
// it. The handlers capture this and raw control pointers, so the form and its controls must
// outlive them.
void frm_20_imprese::collegaEventi() {
    using namespace commonControlloInput;
    using Filtro = void (*)(int&);
    // What happens to the text when the box loses focus. Nessuna installs no handler, so the text
    // stays as typed unless the box is wired again below, as txtCAPResidenza is.
    enum Uscita { Nessuna, Testo, TestoIMF, Numerico };
    // Segna only marks the company as modified. Indirizzo also empties the normalisation state,
    // which no longer holds once a part of the address changes.
    enum Cambio { Segna, Indirizzo };
    struct Regola {
        ui::TextBox* casella;
        Filtro filtro;
        Uscita uscita;
        Cambio cambio;
    };
    // Reading a row: txtCivico filters its keys, has no clean-up on leaving and resets the
    // normalisation state when edited. txtPressoResidenza is cleaned on leaving but counts as
    // Segna, so editing it keeps the state. A null filter, as for txtPIVA, means no key handlers
    // at all.
    const Regola regole[] = {
        {TxtSigla, FiltroPassaCaratteri, Testo, Segna},
        {txtCodiceFiscale, FiltroPassaAlfanumerici, Testo, Segna},
        {txtNumeroREA, FiltroPassaNumeri, Numerico, Segna},
        {txtCCIAA, FiltroPassaLettere, Nessuna, Segna},
        {txtPIVA, nullptr, Nessuna, Segna},
        {txtFrazioneResidenza, FiltroPassaCaratteri, Testo, Indirizzo},
        {txtIndirizzo, FiltroPassaCaratteri, Testo, Indirizzo},
        {txtCivico, FiltroPassaCaratteri, Nessuna, Indirizzo},
        {txtCAPResidenza, FiltroPassaCifre, Nessuna, Indirizzo},
        {txtPressoResidenza, FiltroPassaCaratteri, Testo, Segna},
        {txtPrefissoTelefono, FiltroPassaCifre, Numerico, Segna},
        {txtTelefono, FiltroPassaCifre, Numerico, Segna},
        {txtPrefissoFax, FiltroPassaCifre, Numerico, Segna},
        {txtFax, FiltroPassaCifre, Numerico, Segna},
        {txtSitoInternet, FiltroPassaCaratteriIMF, TestoIMF, Segna},
        {txtEMailNome, FiltroPassaCaratteriIMF, TestoIMF, Segna},
        {txtEMailSito, FiltroPassaCaratteriIMF, TestoIMF, Segna},
        {TxtEmailNomeCert, FiltroPassaCaratteriIMF, TestoIMF, Segna},
        {TxtEmailSitoCert, FiltroPassaCaratteriIMF, TestoIMF, Segna},
        {txtOggettoSociale, FiltroPassaCaratteri, Nessuna, Segna},
    };
    auto tastiCtrl = [this](ui::TextBox* t) {
        t->onKeyDown = [this](int&, int shift) {
            // An equality, not a bit test: Ctrl together with Shift does not set the flag. The
            // release handler clears it only once no modifier is held any more.
            if (shift == ui::vbCtrlMask) ctrlPremuto = true;
        };
        t->onKeyUp = [this](int&, int shift) {
            if (shift == 0) ctrlPremuto = false;
        };
    };
    for (const Regola& r : regole) {
        ui::TextBox* t = r.casella;
        const bool indirizzo = r.cambio == Indirizzo;
        t->onChange = [this, indirizzo] { campoCambiato(indirizzo); };
        if (r.filtro) {
            tastiCtrl(t);
            // The filter is captured by value because regole is local to this method and is gone
            // when the handler runs.
            t->onKeyPress = [this, f = r.filtro](int& k) { filtra(k, f); };
        }
        switch (r.uscita) {
        case Testo:
            t->onLostFocus = [this, t] {
                // While CaricaCampi or SvuotaCampi writes the boxes, the text is the stored one
                // and must not be rewritten by the clean-up.
                if (!caricamentoInCorso) pulisciTesto(*t);
            };
            break;
        case TestoIMF:
            t->onLostFocus = [this, t] {
                if (!caricamentoInCorso) pulisciTestoIMF(*t);
            };
            break;
        case Numerico:
            t->onLostFocus = [this, t] {
                if (!caricamentoInCorso) soloNumeri(*t);
            };
            break;
        case Nessuna:
            break;
        }
    }
    txt.handle(&ui::TextBox::onChange, [this](int) { campoCambiato(false); });
    // The postal code is reduced to digits at validation, not on losing focus. The flag passed in
    // is left alone, so this step does not refuse the exit.
    txtCAPResidenza->onValidate = [this](bool&) { soloNumeri(*txtCAPResidenza); };

    // The name boxes stay out of the table because their change handler needs the index, to know
    // which box comes next.
    for (ui::TextBox* t : txtDenominazione.items()) {
        tastiCtrl(t);
        t->onKeyPress = [this](int& k) { filtra(k, FiltroPassaCaratteri); };
        t->onLostFocus = [this, t] {
            if (!caricamentoInCorso) pulisciTesto(*t);
        };
    }
    txtDenominazione.handle(&ui::TextBox::onChange, [this](int i) { txtDenominazione_Change(i); });

    txtCodiceFormaGiuridica->onKeyPress = [this](int& k) { filtra(k, FiltroPassaLettere); };
    txtCodiceFormaGiuridica->onChange = [this] { txtCodiceFormaGiuridica_Change(); };
    txtCodiceFormaGiuridica->onLostFocus = [this] { txtCodiceFormaGiuridica_LostFocus(); };
    cboFormaGiuridica->onClick = [this] { cboFormaGiuridica_Click(); };
    // Each visit to the list starts a new type-ahead; without this a letter left from the last
    // visit would join the first key of this one.
    cboFormaGiuridica->onGotFocus = [this] { bufferFormaGiuridica.clear(); };
    cboFormaGiuridica->onKeyUp = [this](int& k, int) { cboFormaGiuridica_KeyUp(k); };

    txtStato->onKeyPress = [](int& k) { FiltroPassaLettere(k); };
    txtStato->onChange = [this] { txtStato_Change(); };
    txtStato->onLostFocus = [this] { txtStato_LostFocus(); };
    cmbStato->onClick = [this] { cmbStato_Click(); };
    tastiCtrl(txtPrv);
    txtPrv->onKeyPress = [this](int& k) { filtra(k, FiltroPassaLettere); };
    txtPrv->onChange = [this] { txtPrv_Change(); };
    txtPrv->onLostFocus = [this] { txtPrv_LostFocus(); };
    CmbPrv->onClick = [this] { CmbPrv_Click(); };
    tastiCtrl(txtComuneResidenza);
    txtComuneResidenza->onKeyPress = [this](int& k) { filtra(k, FiltroPassaCaratteri); };
    txtComuneResidenza->onChange = [this] { campoCambiato(true); };
    // Keeps the text found on entry, so that leaving the box can tell an edit from a mere passage.
    txtComuneResidenza->onGotFocus = [this] { comuneEntrato_ = txtComuneResidenza->text(); };
    txtComuneResidenza->onLostFocus = [this] { txtComuneResidenza_LostFocus(); };

    chkDI->onClick = [this] { chkDI_Click(); };
    chkNoCF->onClick = [this] { chkNoCF_Click(); };
    chkUfficiDirettiviAQuestoIndirizzo->onClick = [this] {
        if (!caricamentoInCorso) ImpostaModificato(true);
    };
    cmdCerca.handle(&ui::CommandButton::onClick, [this](int i) { cmdCerca_Click(i); });
    cmdNormalizza->onClick = [this] { cmdNormalizza_Click(); };
    cmdSeleziona->onClick = [this] { cmdSeleziona_Click(); };
}

void frm_20_imprese::svuotaNormalizzazione() {
    if (globali().normalizzatorePresente) txt(35).setText(QString());
}

// The common end of a field edit. Loading returns first, so filling the boxes from a row neither
// empties the normalisation state just loaded nor marks the company as modified. A new street
// number does both; a new telephone number only marks.
void frm_20_imprese::campoCambiato(bool parteIndirizzo) {
    if (caricamentoInCorso) return;
    if (parteIndirizzo) svuotaNormalizzazione();
    ImpostaModificato(true);
}

void frm_20_imprese::txtDenominazione_Change(int i) {
    if (caricamentoInCorso) return;
    const int n = static_cast<int>(txtDenominazione(i).text().size());
    // The first line moves on at 65 characters, the second and third at 80: with 64 in the first
    // box the focus stays, with the 65th it goes to the second. The fourth has no successor and is
    // left out.
    if ((i == 1 && n >= 65) || ((i == 2 || i == 3) && n >= 80)) txtDenominazione(i + 1).setFocus();
    ImpostaModificato(true);
}

// ---- legal form --------------------------------------------------------------

void frm_20_imprese::txtCodiceFormaGiuridica_Change() {
    const QString codice = txtCodiceFormaGiuridica->text();
    // Three cases by length. An empty code takes the choice off the list, and two or more letters
    // look the code up. A single letter is still incomplete and leaves the list as it was, so code
    // and list can disagree for a while; VerificaCampi refuses to save in that state.
    if (codice.isEmpty()) {
        cboFormaGiuridica->setListIndex(-1);
    } else if (codice.size() >= 2) {
        commonCombo::CaricaComboFormaGiuridica(*cboFormaGiuridica, *txtCodiceFormaGiuridica);
        if (cboFormaGiuridica->listIndex() < 0) txtCodiceFormaGiuridica->setText(QString());
    }
}

// PF is refused on leaving the box, with a message, and the code is emptied.
void frm_20_imprese::txtCodiceFormaGiuridica_LostFocus() {
    if (txtCodiceFormaGiuridica->text() != QLatin1String("PF")) return;
    ui::msgBox(QStringLiteral("Forma giuridica non ammissibile per un'Impresa"));
    txtCodiceFormaGiuridica->setText(QString());
}

void frm_20_imprese::cboFormaGiuridica_Click() {
    // The mark is set here because txtCodiceFormaGiuridica_Change, which the next line leads to,
    // does not set it.
    if (!caricamentoInCorso) ImpostaModificato(true);
    txtCodiceFormaGiuridica->setText(commonCombo::GetCodiceCombo(*cboFormaGiuridica));
}

// Builds a code of two characters from the keys typed on the list. Typing S, P, A gives "S", then
// "SP", then, since the buffer is full, "A" as the start of a new code. The list is searched after
// each key.
void frm_20_imprese::cboFormaGiuridica_KeyUp(int tasto) {
    if (bufferFormaGiuridica.size() > 1) bufferFormaGiuridica.clear();
    bufferFormaGiuridica = (bufferFormaGiuridica + vb::chr(tasto)).toUpper();
    commonCombo::SelezionaComboPerCodice(*cboFormaGiuridica, bufferFormaGiuridica, 2, 2);
}

void frm_20_imprese::chkDI_Click() {
    if (!caricamentoInCorso) ImpostaModificato(true);
    const bool ditta = chkDI->value() == ui::vbChecked;
    if (ditta) {
        cboFormaGiuridica->setVisible(false);
        // Emptying the code also takes the choice off the list, through the code's change handler.
        txtCodiceFormaGiuridica->setText(QString());
        txtCodiceFormaGiuridica->setVisible(false);
        if (lblFormaGiuridica) lblFormaGiuridica->setVisible(false);
        chkDI->setForeColor(ui::vbBlack);
        sstElemento->setTabEnabled(2, false);
        sstElemento->setTabVisible(2, false);
        // The text is dropped, not set aside: unticking the box does not bring it back.
        txtOggettoSociale->setText(QString());
        limiteCodiceFiscale(16);
        // An individual firm cannot be saved without a tax code, as VerificaCampi refuses the
        // pair, so the option is taken off and locked while chkDI is ticked.
        chkNoCF->setValue(ui::vbUnchecked);
        chkNoCF->setEnabled(false);
    } else {
        cboFormaGiuridica->setVisible(true);
        txtCodiceFormaGiuridica->setVisible(true);
        if (lblFormaGiuridica) lblFormaGiuridica->setVisible(true);
        // The code is read again from the list, so the two agree when they reappear.
        txtCodiceFormaGiuridica->setText(commonCombo::GetCodiceCombo(*cboFormaGiuridica));
        chkDI->setForeColor(ui::vbGrayText);
        limiteCodiceFiscale(11);
        chkNoCF->setEnabled(true);
    }
}

void frm_20_imprese::chkNoCF_Click() {
    if (!caricamentoInCorso) ImpostaModificato(true);
    if (chkNoCF->value() == ui::vbChecked) {
        // The copy must come before the emptying: it is what the other branch puts back when the
        // box is unticked.
        txtCodiceFiscaleCopia->setText(txtCodiceFiscale->text());
        txtCodiceFiscale->setText(QString());
        txtCodiceFiscale->setEnabled(false);
        txtCodiceFiscale->setBackColor(ui::vbButtonFace);
        if (lblCodicefiscale) lblCodicefiscale->setEnabled(false);
        chkNoCF->setForeColor(ui::vbRed);
        // The caller's new subject, when there is one, follows the box at once, here and in the
        // other branch, without waiting for the save.
        if (NewSoggetto && NewPeople) NewPeople->CodFiscal.clear();
    } else {
        txtCodiceFiscale->setText(txtCodiceFiscaleCopia->text());
        txtCodiceFiscale->setEnabled(true);
        txtCodiceFiscale->setBackColor(ui::vbWhite);
        if (lblCodicefiscale) lblCodicefiscale->setEnabled(true);
        chkNoCF->setForeColor(ui::vbGrayText);
        if (NewSoggetto && NewPeople) NewPeople->CodFiscal = txtCodiceFiscale->text();
    }
}

// ---- seat ------------------------------------------------------------------------

void frm_20_imprese::txtStato_Change() {
    const QString testo = txtStato->text();
    if (testo.isEmpty()) {
        cmbStato->setListIndex(-1);
        txtPrv->setText(QString());
    } else if (testo.size() <= 2) {
        commonCombo::CaricaComboLookup(*cmbStato, QStringLiteral("TABELLA_STA"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), testo, false);
    } else {
        commonCombo::CaricaComboLookup(*cmbStato, QStringLiteral("TABELLA_STA"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), testo, true);
        // A text longer than two characters must match an entry or it is emptied. A shorter one
        // may still be half typed, so it stays and txtStato_LostFocus judges it.
        if (!registro::haScelta(*cmbStato)) txtStato->setText(QString());
    }
    // Loading stops here: the list has been brought into line with the code, but the buttons, the
    // normalisation state and the modified mark are not touched.
    if (caricamentoInCorso) return;
    // Read after the lookup, which may have emptied the box. Only "I" opens the province, the
    // search and the normalisation; any other code, or none, empties the province and closes them.
    const bool italia = txtStato->text() == kItaliaImpresa;
    if (!italia) txtPrv->setText(QString());
    cmdCerca(0).setEnabled(italia);
    txtPrv->setEnabled(italia);
    CmbPrv->setEnabled(italia);
    if (globali().normalizzatorePresente) {
        cmdNormalizza->setEnabled(italia);
        txt(35).setText(QString());
    }
    ImpostaModificato(true);
}

void frm_20_imprese::cmbStato_Click() {
    if (!caricamentoInCorso) ImpostaModificato(true);
    txtStato->setText(commonCombo::GetCodiceCombo(*cmbStato));
    // The choice is applied here as well as in txtStato_Change, with the province's background
    // colour added. Unlike there, this part is not skipped while loading.
    const bool italia = commonCombo::GetCodiceCombo(*cmbStato) == kItaliaImpresa;
    if (!italia) {
        txtPrv->setEnabled(false);
        txtPrv->setText(QString());
        txtPrv->setBackColor(ui::vbButtonFace);
        cmdCerca(0).setEnabled(false);
        if (globali().normalizzatorePresente) {
            cmdNormalizza->setEnabled(false);
            txt(35).setText(QString());
        }
    } else {
        if (globali().normalizzatorePresente) {
            cmdNormalizza->setEnabled(true);
            txt(35).setText(QString());
        }
        txtPrv->setEnabled(true);
        txtPrv->setBackColor(ui::vbWindowBackground);
        cmdCerca(0).setEnabled(true);
    }
}

void frm_20_imprese::txtStato_LostFocus() {
    // Code and list must agree: both empty, or a code with a chosen entry. A code without an
    // entry, or an entry without a code, gets the message.
    if (txtStato->text().isEmpty() == !registro::haScelta(*cmbStato)) return;
    // Where the focus went is read before the message box, which can itself move it.
    ui::Control* arrivo = activeControl();
    ui::msgBox(QStringLiteral("Codice Stato inserito non Corretto!"), ui::vbInformation,
               QStringLiteral("Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE"));
    txtStato->setText(QString());
    // The focus returns only when the control reached has some content by default; otherwise the
    // user is left free to go on.
    if (arrivo && arrivo != txtStato && !arrivo->defaultValue().toText().isEmpty()) txtStato->setFocus();
}

void frm_20_imprese::txtPrv_Change() {
    // The list follows the code even while loading; only the normalisation state and the modified
    // mark wait for a real edit.
    registro::cercaProvincia(*txtPrv, *CmbPrv);
    if (caricamentoInCorso) return;
    svuotaNormalizzazione();
    ImpostaModificato(true);
}

// Passing through the text box is enough: its change handler sets the modified mark and empties
// the normalisation state.
void frm_20_imprese::CmbPrv_Click() { txtPrv->setText(commonCombo::GetCodiceCombo(*CmbPrv)); }

void frm_20_imprese::txtPrv_LostFocus() {
    const int n = static_cast<int>(txtPrv->text().size());
    const bool scelta = registro::haScelta(*CmbPrv);
    // One letter is always refused, two letters without a matching entry too, and so is an empty
    // box while the list still shows a choice. Empty with no choice is accepted, since the
    // province is optional here.
    if (n == 1 || (n < 2 && scelta) || (n == 2 && !scelta)) {
        ui::Control* arrivo = activeControl();
        ui::msgBox(QStringLiteral("Codice Provincia inserito non Corretto!"), ui::vbInformation, QStringLiteral("Riq. Sede Legale"));
        txtPrv->setText(QString());
        if (arrivo && arrivo != txtPrv && !arrivo->defaultValue().toText().isEmpty()) txtPrv->setFocus();
    }
    if (!caricamentoInCorso) pulisciTesto(*txtPrv);
}

void frm_20_imprese::txtComuneResidenza_LostFocus() {
    if (!caricamentoInCorso) pulisciTesto(*txtComuneResidenza);
    // The comparison comes after the clean-up, so it uses the text that will be kept. The exchange
    // also empties comuneEntrato_, so the next visit starts from its own entry text.
    const bool cambiato = txtComuneResidenza->text() != std::exchange(comuneEntrato_, QString());
    // The search runs only for an Italian seat whose municipality was changed and is not empty;
    // merely tabbing through the box does not start it.
    if (cambiato && txtStato->text() == kItaliaImpresa && !txtComuneResidenza->text().isEmpty())
        commonCombo::RicercaComune(*txtComuneResidenza, *txtPrv, txtCAPResidenza, false);
}

void frm_20_imprese::cmdCerca_Click(int) {
    // The button searches even when the municipality is unchanged or empty, unlike leaving the
    // box.
    if (txtStato->text() == kItaliaImpresa) commonCombo::RicercaComune(*txtComuneResidenza, *txtPrv, txtCAPResidenza, false);
}

void frm_20_imprese::cmdNormalizza_Click() {
    // The result goes to txt(35), the same box that address edits empty.
    commonNormalizzazione::NormalizzaIndirizzoControlli(*txtStato, *txtPrv, *txtComuneResidenza, *txtFrazioneResidenza,
                                                        *txtIndirizzo, *txtCivico, *txtCAPResidenza, txt(35), true);
}
