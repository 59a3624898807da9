// The cover-sheet window: what the user may change, the keys, the rules that
// follow a choice of chamber or stamp-duty mode, the date, the signatory
// editor and the window's buttons.

#include "desktop/output/frm_8_Distinta.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonFile.h"
#include "platform/vb/Funzioni.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// A handler without a trap of its own: an unexpected error is reported and
// the window stays as it is (the program does not end).
template <class F>
void senzaTrappola(const char* procedura, F&& f) {
    try {
        // The exception that ends the program has its own handler ahead of the general one, so a
        // requested end is passed on and cannot be reduced to a mere report.
        f();
    } catch (const Tesko::FineProgramma&) {
        throw;
    } catch (const std::exception& e) {
        segnalaErrore(QString::fromLatin1(procedura), e);
    }
}

// The Tab key on the control that has the focus: the focus moves on in the
// window's tab order, as the language's SendKeys "{TAB}" does.
void premiTab() {
    QWidget* w = QApplication::focusWidget();
    // Qt returns null when no widget of the application has the focus; there is then nothing to
    // move.
    if (!w) return;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tab);
}

// Changes the key in place and only for the plain letters a to z: 'b' (98) becomes 'B' (66), while
// accented letters, digits and control keys pass unchanged.
void maiuscola(int& k) {
    if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
}

void selezionaTutto(ui::TextBox& t) {
    t.setSelStart(0);
    t.setSelLength(static_cast<int>(t.text().size()));
}

}  // namespace

// Requires the controls to exist already. The wrapper chosen for a handler decides what an
// unexpected error does: with protetto it ends the program, apart from the full disk and the lost
// link that are thrown on; with senzaTrappola it is reported and the window stays open.
void frm_8_Distinta::collegaEventi() {
    onLoad = [this] { Form_Load(); };
    onUnload = [this](bool& cancel) { Form_Unload(cancel); };
    // Every key of the window first passes the upper-case filter.
    onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCaratteri(k); };

    auto modifica = [this] { segnaModifica(); };
    for (ui::TextBox* t : {txtRagSoc, txtIndirizzo, txtAltriDati, txtDistinta, DTPDataPre}) t->onChange = modifica;
    txtGeneralita.handle(&ui::TextBox::onChange, [this](int) { segnaModifica(); });
    cmbEstremiautorizzazione->onChange = modifica;
    cmbSedeCCIAA->onClick = modifica;
    cmbUfficioRIdi->onClick = modifica;
    chkDomicilio->onClick = modifica;

    cmbCCIAADestinataria->onClick = [this] { senzaTrappola("cmbCCIAADestinataria_Click", [this] { cmbCCIAADestinataria_Click(); }); };
    cmbModoBollo->onClick = [this] { senzaTrappola("cmbModoBollo_Click", [this] { cmbModoBollo_Click(); }); };

    DTPDataPre->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaData(k); };
    DTPDataPre->onLostFocus = [this] { senzaTrappola("DTPDataPre_LostFocus", [this] { DTPDataPre_LostFocus(); }); };

    // The key goes by reference through the lambda, so what tastoTestoGeneralita writes into it is
    // what the box receives.
    txtGeneralita.handle(&ui::TextBox::onKeyPress, [this](int indice, int& k) {
        protetto(QStringLiteral("txtGeneralita_KeyPress"), [&] { tastoTestoGeneralita(indice, k); });
    });
    // txtDistinta is not part of the array. Index -1 gives it the same treatment of keys while
    // matching no box, so the digits-only rule cannot apply to it.
    txtDistinta->onKeyPress = [this](int& k) {
        protetto(QStringLiteral("txtDistinta_KeyPress"), [&] { tastoTestoGeneralita(-1, k); });
    };
    txtGeneralita.handle(&ui::TextBox::onGotFocus, [this](int indice) {
        protetto(QStringLiteral("txtGeneralita_GotFocus"), [&] { selezionaTutto(txtGeneralita(indice)); });
    });
    txtDistinta->onGotFocus = [this] {
        protetto(QStringLiteral("txtDistinta_GotFocus"), [&] { selezionaTutto(*txtDistinta); });
    };
    txtCodiceFiscaleDepositante->onGotFocus = [this] {
        protetto(QStringLiteral("txtCodiceFiscaleDepositante_GotFocus"), [&] { selezionaTutto(*txtCodiceFiscaleDepositante); });
    };

    // Any change in these boxes marks an edit as pending, which blocks FGFirme_Click from loading
    // another signatory over it. Code that fills or clears the boxes itself has to reset the flag
    // and the button afterwards.
    for (ui::TextBox* t : {txtFirmeCognome, txtFirmeNome, txtFirmeAccertamento}) {
        t->onChange = [this] {
            modificaFirmatarioInCorso = true;
            cmdAggiungi->setEnabled(true);
        };
        t->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCaratteri(k); };
    }
    FGFirme->onClick = [this] { protetto(QStringLiteral("FGFirme_Click"), [this] { FGFirme_Click(); }); };
    cmdAggiungi->onClick = [this] { protetto(QStringLiteral("cmdAggiungi_Click"), [this] { cmdAggiungi_Click(); }); };
    cmdAnnullaModificheFirmatario->onClick = [this] {
        protetto(QStringLiteral("cmdAnnullaModificheFirmatario_Click"), [this] { cmdAnnullaModificheFirmatario_Click(); });
    };
    cmdElimina->onClick = [this] { protetto(QStringLiteral("cmdElimina_Click"), [this] { cmdElimina_Click(); }); };
    cmdAnnulla->onClick = [this] { protetto(QStringLiteral("CmdAnnulla_Click"), [this] { CmdAnnulla_Click(); }); };
    cmdAbbandona->onClick = [this] { senzaTrappola("cmdAbbandona_Click", [this] { cmdAbbandona_Click(); }); };
    // Connected without either wrapper: whatever CmdSalva_Click does not catch itself goes on to
    // the caller of onClick.
    CmdSalva->onClick = [this] { CmdSalva_Click(); };
}

void frm_8_Distinta::segnaModifica() { cmdAnnulla->setEnabled(true); }

// Setting k to 0 swallows the key. Return is swallowed and becomes a move to the next control, '#'
// is dropped, and only box 12, the REA number of the office, is further limited by the numeric
// filter.
void frm_8_Distinta::tastoTestoGeneralita(int indice, int& k) {
    maiuscola(k);
    if (k == ui::vbKeyReturn) {
        k = 0;
        premiTab();
        return;
    }
    if (k == '#') {
        k = 0;
        return;
    }
    if (indice == 12) commonControlloInput::FiltroPassaNumeri(k);
}

void frm_8_Distinta::cmbCCIAADestinataria_Click() {
    // While the display fills the lists, the values come from the record; running the rules then
    // would overwrite the authorisation and the REA number just shown.
    if (visualizzazioneInCorso) return;
    const QString camera = commonCombo::GetCodiceCombo(*cmbCCIAADestinataria);
    // The authorisation matters only with a digital signature; salvaDatiDistinta stores it empty
    // otherwise.
    if (datiDistinta.firmaDigitale) {
        const QString modo = commonCombo::GetCodiceCombo(*cmbModoBollo);
        if (modo == QLatin1String("N")) {
            cmbEstremiautorizzazione->setText(QStringLiteral("ESENTE BOLLO"));
        } else {
            // The authorisations depend on the chamber, so the list is loaded again for the new
            // one. Mode "O" is left out and keeps the text already in the box.
            if (modo != QLatin1String("O")) CaricaComboEstremiAutorizzazione(camera);
            commonCombo::SelezionaElementoCombo(*cmbUfficioRIdi, cmbCCIAADestinataria->text());
        }
    }
    // Box 12 takes a number that belongs to the chosen chamber. Failing that, if the chamber is
    // the header's own, CercaREAIntestazione can still supply the one from the base form.
    // Otherwise the box is emptied, so that the number of the previous chamber does not stay
    // beside the new one.
    const QString rea = CercaNrREAInProvincia(camera);
    if (!rea.isEmpty())
        txtGeneralita(12).setText(rea);
    else if (CercaCCIAAIntestazione() == camera)
        txtGeneralita(12).setText(CercaREAIntestazione());
    else
        txtGeneralita(12).setText(QString());
}

void frm_8_Distinta::cmbModoBollo_Click() {
    if (visualizzazioneInCorso) return;
    segnaModifica();
    // The authorisation depends on mode and chamber together, so the chamber's rules are run again
    // for the new mode.
    cmbCCIAADestinataria_Click();
    // The chamber's rules do not touch the text in mode "O". Passing from "N" to "O" would leave
    // "ESENTE BOLLO" in the box, so the record's own authorisation is put back.
    if (commonCombo::GetCodiceCombo(*cmbModoBollo) == QLatin1String("O"))
        cmbEstremiautorizzazione->setText(datiDistinta.estremiAutorizzazione);
}

void frm_8_Distinta::DTPDataPre_LostFocus() {
    QString testo = DTPDataPre->text();
    testo = commonControlloInput::ControllaCaratteriData(testo);
    DTPDataPre->setText(testo);
    QString data = vb::trim(testo);
    const QString completa = commonControlloInput::CompletaData(data, false);
    // CompletaData signals a bad date by returning this very word, so it has to be tested before
    // the result reaches the box. The box is then emptied and takes the focus back for a new
    // entry.
    if (completa == QLatin1String("Errore")) {
        ui::msgBox(QStringLiteral("Valore data errato!"), ui::vbOKOnly);
        DTPDataPre->setText(QString());
        DTPDataPre->takeFocus();
        return;
    }
    DTPDataPre->setText(completa);
}

void frm_8_Distinta::FGFirme_Click() {
    if (modificaFirmatarioInCorso) {
        ui::msgBox(QStringLiteral("Modifiche in corso!\rSalvarle o annullarle"), ui::vbInformation);
        return;
    }
    const int r = FGFirme->row();
    // Row 0 holds the headings; signatories start at row 1.
    if (r < 1 || r >= FGFirme->rows()) return;
    // The position kept in this label tells cmdAggiungi_Click that the boxes belong to an existing
    // row; an empty label means a new signatory.
    txtFirmeID->setCaption(FGFirme->textMatrix(r, 0));
    txtFirmeCognome->setText(FGFirme->textMatrix(r, 1));
    txtFirmeNome->setText(FGFirme->textMatrix(r, 2));
    txtFirmeAccertamento->setText(FGFirme->textMatrix(r, 3));
    cmdAggiungi->setCaption(QStringLiteral("&Salva"));
    // Filling the boxes can raise their change event, which enables the button and marks an edit
    // as pending. Both are therefore reset after the texts are set: nothing has been typed yet.
    cmdAggiungi->setEnabled(false);
    cmdElimina->setEnabled(true);
    modificaFirmatarioInCorso = false;
}

void frm_8_Distinta::cmdAggiungi_Click() {
    const std::pair<ui::TextBox*, const char*> richiesti[] = {{txtFirmeCognome, "Inserire il cognome"},
                                                              {txtFirmeNome, "Inserire il nome"},
                                                              {txtFirmeAccertamento, "Inserire il campo accertamento"}};
    for (const auto& [box, messaggio] : richiesti) {
        // Stops at the first empty box, with the boxes and the pending state left as they are so
        // the user can complete them.
        if (box->text().isEmpty()) {
            ui::msgBox(QString::fromLatin1(messaggio), ui::vbQuestion | ui::vbOKOnly);
            return;
        }
    }
    const QString posizione = txtFirmeID->caption();
    if (!posizione.isEmpty()) {
        const int r = cercaElemento(posizione);
        // cercaElemento answers 0 when no row has the position, which cannot be mistaken for a
        // signatory because row 0 is the heading.
        if (r < 1) {
            ui::msgBox(QStringLiteral("Posizione del firmatario da modificare non trovata!\rSalvataggio annullato"),
                       ui::vbExclamation);
        } else {
            FGFirme->setTextMatrix(r, 1, txtFirmeCognome->text());
            FGFirme->setTextMatrix(r, 2, txtFirmeNome->text());
            FGFirme->setTextMatrix(r, 3, txtFirmeAccertamento->text());
        }
    } else {
        // n is the number of signatories, the heading excluded. With two of them the grid has 3
        // rows; it grows to 4 and the new one goes in row 3 with position "3".
        const int n = FGFirme->rows() - 1;
        FGFirme->setRows(n + 2);
        FGFirme->setTextMatrix(n + 1, 0, QString::number(n + 1));
        FGFirme->setTextMatrix(n + 1, 1, txtFirmeCognome->text());
        FGFirme->setTextMatrix(n + 1, 2, txtFirmeNome->text());
        FGFirme->setTextMatrix(n + 1, 3, txtFirmeAccertamento->text());
    }
    // Cleared before the flag and the button are reset, since clearing can raise the change events
    // too.
    pulisciCampiFirmatario();
    cmdAggiungi->setEnabled(false);
    modificaFirmatarioInCorso = false;
    segnaModifica();
}

// Drops only what is in the boxes; the rows of the grid stay as last saved.
void frm_8_Distinta::cmdAnnullaModificheFirmatario_Click() {
    pulisciCampiFirmatario();
    modificaFirmatarioInCorso = false;
    cmdAggiungi->setEnabled(false);
}

void frm_8_Distinta::cmdElimina_Click() {
    const int r = FGFirme->row();
    const int n = FGFirme->rows() - 1;
    if (r < 1 || r > n) return;
    // Any signatory's row goes, the first one too, and the positions follow
    // the rows again: no empty signatory is left to be saved and printed.
    if (n == 1) {
        FGFirme->setRows(1);
    } else {
        FGFirme->removeItem(r);
        // Positions must equal row numbers, because a new signatory is numbered from the row
        // count. Removing row 1 of three would leave "2" and "3"; the next one added would be a
        // second "3", and cercaElemento would find only the first.
        for (int i = 1; i < FGFirme->rows(); ++i) FGFirme->setTextMatrix(i, 0, QString::number(i));
    }
    pulisciCampiFirmatario();
}

void frm_8_Distinta::CmdAnnulla_Click() {
    if (ui::msgBox(QStringLiteral("Confermi l'annullamento delle modifiche effettuate?"), ui::vbYesNo | ui::vbQuestion) !=
        ui::vbYes)
        return;
    visualizzaDatisuForm();
    // Comes after the display, whose filling of the controls can raise change events that enable
    // this button again.
    cmdAnnulla->setEnabled(false);
}

void frm_8_Distinta::cmdAbbandona_Click() {
    if (ui::msgBox(QStringLiteral("Confermi l'abbandono delle operazioni?"), ui::vbYesNo | ui::vbQuestion) != ui::vbYes) return;
    // Nothing was made: the output is made aside only by "C&ontinua", and an
    // earlier output of the filing stays as it is.
    unload();
}

// Compares the position as text and returns the first matching row, or 0 for none.
int16_t frm_8_Distinta::cercaElemento(const QString& posizione) {
    return protetto(QStringLiteral("cercaElemento"), [&]() -> int16_t {
        for (int r = 1; r < FGFirme->rows(); ++r)
            if (FGFirme->textMatrix(r, 0) == posizione) return static_cast<int16_t>(r);
        return 0;
    });
}
