// How the person's fields react to typing and leaving: key filters, the
// clean-up of the text on leaving, the state and province codes with their
// lists, the municipality look-ups, the address normalisation state and the
// birth date. Every change marks the person modified unless the window is
// filling its controls itself (caricamentoInCorso); look-ups and checks run
// in both cases.

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "platform/vb/Funzioni.h"

#include <utility>

namespace {

// Ties the code boxes of a person to their lists and dependent fields. The text of a code box is
// the master: a click in a list only writes its code into the box, and the box's change handler
// does the rest. State code "I" opens province and municipality search, and another or an empty
// code closes them. Typing is filtered key by key, and the finished text is judged when the box is
// left. Handlers also run while CaricaCampi and SvuotaCampi fill the controls, so the order in
// which those two write matters.
const QString kItaliaPersona = QStringLiteral("I");

using registro::haScelta;
using registro::pulisciTesto;
using registro::pulisciTestoIMF;
using registro::soloNumeri;

}  // namespace

// The box pointers must already be set when this runs, since the handlers are stored in the
// controls themselves.
void frm_19_PersoneFisiche::collegaEventi() {
    using namespace commonControlloInput;
    // Changes that only mark the person modified.
    for (ui::TextBox* t : {txtCognome, txtNome, txtCodiceFiscale, txtProvinciaNascita, txtComuneNascita, TxtEmailCertN,
                           TxtEmailCertD, txtPressoResidenza, txtTelefono, txtPrefissoTelefono, txtFax, txtPrefissoFax,
                           dtpDataNascita})
        t->onChange = [this] { campoCambiato(false); };
    // Passes false because the array holds txt(35) itself: with true, a normalisation state just
    // written there would be emptied again by its own change.
    txt.handle(&ui::TextBox::onChange, [this](int) { campoCambiato(false); });
    // Parts of the residence address: a change voids the normalisation.
    for (ui::TextBox* t : {txtIndirizzo, txtCivico, txtComuneResidenza, txtFrazioneResidenza, txtCAPResidenza})
        t->onChange = [this] { campoCambiato(true); };
    // Has its own handler because a change must also bring CmbPrv into line, besides voiding the
    // normalisation as the address parts do.
    txtPrv->onChange = [this] { txtPrv_Change(); };

    // Leaving a box.
    for (ui::TextBox* t : {txtCognome, txtNome, txtCodiceFiscale, txtProvinciaNascita, txtFrazioneResidenza, txtIndirizzo,
                           txtCivico, txtPressoResidenza})
        t->onLostFocus = [this, t] {
            // The box pointer is captured by value, so each handler keeps cleaning its own box
            // after the loop has ended.
            if (!caricamentoInCorso) pulisciTesto(*t);
        };
    for (ui::TextBox* t : {TxtEmailCertN, TxtEmailCertD}) t->onLostFocus = [t] { pulisciTestoIMF(*t); };
    for (ui::TextBox* t : {txtTelefono, txtPrefissoTelefono, txtFax, txtPrefissoFax})
        t->onLostFocus = [this, t] {
            if (!caricamentoInCorso) soloNumeri(*t);
        };
    txtComuneNascita->onLostFocus = [this] { txtComuneNascita_LostFocus(); };
    txtComuneResidenza->onGotFocus = [this] { comuneEntrato_ = txtComuneResidenza->text(); };
    txtComuneResidenza->onLostFocus = [this] { txtComuneResidenza_LostFocus(); };
    txtPrv->onLostFocus = [this] { txtPrv_LostFocus(); };
    // The postcode and the birth date use validation instead of lost focus; through cancel a
    // handler can keep the user in the box, which the date handler does.
    txtCAPResidenza->onValidate = [this](bool& cancel) { txtCAPResidenza_Validate(cancel); };
    dtpDataNascita->onValidate = [this](bool& cancel) { dtpDataNascita_Validate(cancel); };

    // Key filters.
    for (ui::TextBox* t : {txtProvinciaNascita, txtPrv}) t->onKeyPress = [](int& k) { FiltroPassaLettere(k); };
    for (ui::TextBox* t : {TxtEmailCertN, TxtEmailCertD}) t->onKeyPress = [](int& k) { FiltroPassaCaratteriIMF(k); };
    for (ui::TextBox* t : {txtCAPResidenza, txtTelefono, txtPrefissoTelefono, txtFax, txtPrefissoFax})
        t->onKeyPress = [](int& k) { FiltroPassaCifre(k); };
    dtpDataNascita->onKeyPress = [](int& k) { FiltroPassaData(k); };

    // The state codes and their lists.
    txtStato.handle(&ui::TextBox::onChange, [this](int i) { txtStato_Change(i); });
    txtStato.handle(&ui::TextBox::onLostFocus, [this](int i) { txtStato_LostFocus(i); });
    txtStato.handle(&ui::TextBox::onKeyPress, [](int, int& k) { FiltroPassaLettere(k); });
    cmbStato.handle(&ui::ComboBox::onClick, [this](int i) { cmbStato_Click(i); });
    CmbPrv->onClick = [this] { CmbPrv_Click(); };
    cboSesso->onClick = [this] {
        if (!caricamentoInCorso) ImpostaModificato(true);
    };
    dtpDataNascita->onClick = [this] {
        if (!caricamentoInCorso) ImpostaModificato(true);
    };
    Opt.handle(&ui::OptionButton::onClick, [this](int) {
        if (!caricamentoInCorso) ImpostaModificato(true);
    });

    cmdCerca.handle(&ui::CommandButton::onClick, [this](int i) { cmdCerca_Click(i); });
    cmdNormalizza.handle(&ui::CommandButton::onClick, [this](int i) { cmdNormalizza_Click(i); });
    cmdSeleziona->onClick = [this] { cmdSeleziona_Click(); };
}

// The loading guard keeps a stored state from being wiped while the address is being filled in.
// With no normaliser present the value is left alone too, and Salva writes it back to the row.
void frm_19_PersoneFisiche::svuotaNormalizzazione() {
    if (!caricamentoInCorso && globali().normalizzatorePresente) txt(35).setText(QString());
}

// Emptying txt(35) can bring control back here through its own change handler, but with false, so
// the nesting stops after one level.
void frm_19_PersoneFisiche::campoCambiato(bool parteIndirizzo) {
    if (parteIndirizzo) svuotaNormalizzazione();
    if (!caricamentoInCorso) ImpostaModificato(true);
}

// Brings list i into line with the typed code, then opens or closes the fields that depend on the
// state. Example: "F" in box 0 empties the province and disables it, its list and cmdCerca(1); "I"
// enables them. Index 2, citizenship, has no dependent fields and passes both branches below.
void frm_19_PersoneFisiche::txtStato_Change(int i) {
    ui::TextBox& casella = txtStato(i);
    ui::ComboBox& lista = cmbStato(i);
    const QString testo = casella.text();
    if (testo.isEmpty()) {
        lista.setListIndex(-1);
        if (i == 0) txtPrv->setText(QString());
        if (i == 1) {
            txtProvinciaNascita->setText(QString());
            txtProvinciaNascita->setBackColor(ui::vbButtonFace);
        }
    } else if (testo.size() <= 2) {
        commonCombo::CaricaComboLookup(lista, QStringLiteral("TABELLA_STA"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), testo, false);
    } else {
        commonCombo::CaricaComboLookup(lista, QStringLiteral("TABELLA_STA"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), testo, true);
        // A text of more than two characters must end in a choice, otherwise the box is emptied at
        // once. Shorter texts may still be incomplete, so they are judged only in
        // txtStato_LostFocus.
        if (!haScelta(lista)) casella.setText(QString());
    }
    // Read from the box again, not from testo, because the branch above may have emptied it.
    const bool italia = casella.text() == kItaliaPersona;
    if (i == 0) {
        if (!italia) txtPrv->setText(QString());
        // The indexes cross over: state 0 (residence) governs cmdCerca(1), state 1 (birth) governs
        // cmdCerca(0).
        cmdCerca(1).setEnabled(italia);
        txtPrv->setEnabled(italia);
        CmbPrv->setEnabled(italia);
        if (globali().normalizzatorePresente) {
            cmdNormalizza(0).setEnabled(italia);
            // Emptied even while the window loads, without the guard of svuotaNormalizzazione.
            // Code that fills the detail must therefore write txt(35) after txtStato(0).
            txt(35).setText(QString());
        }
    } else if (i == 1) {
        txtProvinciaNascita->setEnabled(italia);
        cmdCerca(0).setEnabled(italia);
        if (!italia) {
            txtProvinciaNascita->setText(QString());
            txtProvinciaNascita->setBackColor(ui::vbButtonFace);
            // A birth state other than "I", or none, drops the municipality as well as the
            // province. For the residence only the province goes and the municipality text stays.
            txtComuneNascita->setText(QString());
        } else {
            txtProvinciaNascita->setBackColor(ui::vbWindowBackground);
        }
    }
    if (!caricamentoInCorso) ImpostaModificato(true);
}

// Checks that box and list agree when the box is left.
void frm_19_PersoneFisiche::txtStato_LostFocus(int i) {
    ui::TextBox& casella = txtStato(i);
    const bool vuota = casella.text().isEmpty();
    const bool scelta = haScelta(cmbStato(i));
    // Consistent means empty without a choice, or filled with one. For example, "XX" without a
    // choice gives false == true, so the message follows.
    if (vuota == !scelta) return;
    // Read before the message box opens, so that it is the control the user moved to.
    ui::Control* arrivo = activeControl();
    ui::msgBox(i == 2 ? QStringLiteral("Codice Cittadinanza inserito non Corretto!") : QStringLiteral("Codice Stato inserito non Corretto!"),
               ui::vbInformation, i == 0 ? QStringLiteral("Riq. Sede Legale") : QStringLiteral("Riq. Generali"));
    casella.setText(QString());
    // Focus is pulled back only if the control reached holds a non-empty default value; otherwise
    // the user stays there.
    if (arrivo && arrivo != &casella && !arrivo->defaultValue().toText().isEmpty()) casella.widget()->setFocus();
}

void frm_19_PersoneFisiche::cmbStato_Click(int i) { txtStato(i).setText(commonCombo::GetCodiceCombo(cmbStato(i))); }

void frm_19_PersoneFisiche::txtPrv_Change() {
    registro::cercaProvincia(*txtPrv, *CmbPrv);
    svuotaNormalizzazione();
    if (!caricamentoInCorso) ImpostaModificato(true);
}

// Accepts an empty box without a choice and two letters with one. A single letter is refused
// whatever the list shows.
void frm_19_PersoneFisiche::txtPrv_LostFocus() {
    const int n = static_cast<int>(txtPrv->text().size());
    const bool scelta = haScelta(*CmbPrv);
    if (!((n < 2 && scelta) || (n == 2 && !scelta) || n == 1)) return;
    ui::Control* arrivo = activeControl();
    ui::msgBox(QStringLiteral("Codice Provincia inserito non Corretto!"), ui::vbInformation, QStringLiteral("Riq. Sede Legale"));
    txtPrv->setText(QString());
    if (arrivo && arrivo != txtPrv && !arrivo->defaultValue().toText().isEmpty()) txtPrv->setFocus();
}

void frm_19_PersoneFisiche::CmbPrv_Click() { txtPrv->setText(commonCombo::GetCodiceCombo(*CmbPrv)); }

// Looks the name up on each leaving with a non-empty text, changed or not. There is no postcode
// box for the birth place, hence nullptr.
void frm_19_PersoneFisiche::txtComuneNascita_LostFocus() {
    if (!caricamentoInCorso) pulisciTesto(*txtComuneNascita);
    if (!txtComuneNascita->text().isEmpty() && txtStato(1).text() == kItaliaPersona)
        commonCombo::RicercaComune(*txtComuneNascita, *txtProvinciaNascita, nullptr, false);
}

void frm_19_PersoneFisiche::txtComuneResidenza_LostFocus() {
    // The remembered text is used up here, and the next entry into the box sets it anew. Entered
    // with "Roma" and left with "Roma", nothing is searched; left with "Milano", the look-up runs.
    // An empty box triggers it even when unchanged.
    const bool cambiato = txtComuneResidenza->text() != std::exchange(comuneEntrato_, QString());
    if ((cambiato || txtComuneResidenza->text().isEmpty()) && txtStato(0).text() == kItaliaPersona)
        commonCombo::RicercaComune(*txtComuneResidenza, *txtPrv, txtCAPResidenza, false);
}

// Unlike leaving the box, the button searches even if the municipality has not changed.
void frm_19_PersoneFisiche::cmdCerca_Click(int i) {
    if (i == 1) {
        if (txtStato(0).text() == kItaliaPersona)
            commonCombo::RicercaComune(*txtComuneResidenza, *txtPrv, txtCAPResidenza, false);
    } else if (txtStato(1).text() == kItaliaPersona) {
        commonCombo::RicercaComune(*txtComuneNascita, *txtProvinciaNascita, nullptr, false);
    }
}

// The index is ignored: whichever button of the array is pressed, the residence address is
// normalised.
void frm_19_PersoneFisiche::cmdNormalizza_Click(int) {
    commonNormalizzazione::NormalizzaIndirizzoControlli(txtStato(0), *txtPrv, *txtComuneResidenza, *txtFrazioneResidenza,
                                                        *txtIndirizzo, *txtCivico, *txtCAPResidenza, txt(35), true);
}

// Cancel is left untouched, so a postcode never holds the user in the box.
void frm_19_PersoneFisiche::txtCAPResidenza_Validate(bool&) { soloNumeri(*txtCAPResidenza); }

// Cleans the characters first, then completes the date and checks the year. A refused value
// empties the box and sets cancel, so the user stays in it; an empty result from the completion
// leaves the box as it is and lets the user go.
void frm_19_PersoneFisiche::dtpDataNascita_Validate(bool& cancel) {
    QString testo = dtpDataNascita->text();
    dtpDataNascita->setText(commonControlloInput::ControllaCaratteriData(testo));
    QString data = vb::trim(dtpDataNascita->text());
    const QString completa = commonControlloInput::CompletaData(data, true);
    if (completa == QLatin1String("Errore")) {
        ui::msgBox(QStringLiteral("Valore data errato!"), ui::vbCritical);
        dtpDataNascita->setText(QString());
        cancel = true;
    } else if (!completa.isEmpty()) {
        // The year is read from the last four characters: "05/03/1899" gives 1899 and is refused,
        // "01/01/1900" is accepted.
        if (vb::val(vb::right(completa, 4)) >= 1900) {
            dtpDataNascita->setText(completa);
        } else {
            ui::msgBox(QStringLiteral("Anno di nascita inferiore al 1900 non ammissibile!"), ui::vbInformation);
            dtpDataNascita->setText(QString());
            cancel = true;
        }
    }
}
