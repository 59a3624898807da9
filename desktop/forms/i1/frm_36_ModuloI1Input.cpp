// The I1 window's own reactions to input: the name lines, the municipality
// look-ups on leaving, the country rule while a row is loaded, the code
// fields with rules of their own (type of application, commercial sector,
// relationship grade, the INPS declaration's reason, company code and
// office), the trade social-security declaration's frames, the tabs.

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/i1/frm_36_ModuloI1.h"
#include "desktop/framework/funzioniGUI.h"

namespace {

const QString kTitoloAC = QStringLiteral("Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");

void fuoco(ui::Control& c) {
    try {
        c.takeFocus();
    } catch (const vb::Errore&) {
        // The box cannot take the focus (hidden or disabled meanwhile).
    }
}

// The number a text begins with (0 for none), as the INPS rules read the
// reason and the first digit of the company code.
int cifraIniziale(const QString& testo) {
    return !testo.isEmpty() && testo.at(0).isDigit() ? testo.at(0).digitValue() : 0;
}

}  // namespace

void frm_36_ModuloI1::collegaEventiI1() {
    txt.handle(&ui::TextBox::onChange, [this](int i) { txt_Change(i); });
    txt.handle(&ui::TextBox::onKeyDown, [this](int i, int& k, int s) { txt_KeyDown(i, k, s); });
    txt.handle(&ui::TextBox::onKeyUp, [this](int i, int&, int) {
        if (i != rigaDaLasciare_) return;
        rigaDaLasciare_ = -1;
        fuoco(txt(i + 1));
    });
    Opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    Opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& k, int s) { Opt_KeyDown(i, k, s); });
    Com.handle(&ui::ComboBox::onClick, [this](int i) { Com_Click(i); });
    Com.handle(&ui::ComboBox::onKeyDown, [this](int i, int& k, int s) { Com_KeyDown(i, k, s); });
    TxtGradoPar.handle(&ui::TextBox::onChange, [this](int i) { TxtGradoPar_Change(i); });
    CmbGradoPar.handle(&ui::ComboBox::onClick, [this](int i) {
        txtDescGradoPar(i).setText(commonCombo::GetTestoCombo(CmbGradoPar(i), QStringLiteral("D")));
    });
    txtDescGradoPar.handle(&ui::TextBox::onChange, [this](int i) {
        if (!txtDescGradoPar(i).text().isEmpty())
            commonCombo::SelezionaDescrizioneCombo(CmbGradoPar(i), txtDescGradoPar(i).text());
    });
    chkTipoSelezione.handle(&ui::CheckBox::onClick, [this](int i) { chkTipoSelezione_Click(i); });

    TxtTipologia->onChange = [this] { TxtTipologia_Change(); };
    TxtTipologia->onLostFocus = [this] { TxtTipologia_LostFocus(); };
    CmbTipologia->onClick = [this] { TxtTipologia->setText(commonCombo::GetCodiceCombo(*CmbTipologia)); };
    TxtSettMerc->onChange = [this] { TxtSettMerc_Change(); };
    TxtSettMerc->onLostFocus = [this] { TxtSettMerc_LostFocus(); };
    cmbSettMerc->onClick = [this] { TxtSettMerc->setText(commonCombo::GetCodiceCombo(*cmbSettMerc)); };
    txtCodSelezionato->onChange = [this] { txtCodSelezionato_Change(); };
    txtCodSelezionato->onLostFocus = [this] { txtCodSelezionato_LostFocus(); };
    txtCodINPS->onChange = [this] { txtCodINPS_Change(); };
    txtCodINPS->onLostFocus = [this] { txtCodINPS_LostFocus(); };
    TxtSedeINPS->onChange = [this] { TxtSedeINPS_Change(); };

    CmbImprese->onClick = [this] { cmbImprese_Click(); };
    CmbCognome->onClick = [this] { CmbCognome_Click(); };
    CmbAnagrafica20->onClick = [this] { CmbAnagraficaPersone_Click(4); };
    CmbAnagraficaAB->onClick = [this] { CmbAnagraficaPersone_Click(6); };
    CmbAnagraficaAC->onClick = [this] { CmbAnagraficaPersone_Click(31); };
    CmdAnagrafica.handle(&ui::CommandButton::onClick, [this](int i) { CmdAnagrafica_Click(i); });
    CmdaggDitta->onClick = [this] { CmdaggDitta_Click(); };
    cmdAggPersona->onClick = [this] { cmdAggPersona_Click(); };
    Grid(5).onDblClick = [this] { Grid_DblClick(5); };
    SSTab1->onClick = [this](int precedente) { SSTab1_Click(precedente); };
    onActivate = [this] { Form_Activate(); };

    // Whatever closes the window first asks about a tax code that differs
    // from the enterprise's.
    auto chiusura = onQueryUnload;
    onQueryUnload = [this, chiusura](bool& annulla, int modo) {
        if (!globali().praticaNonModificabile && codiciFiscaliDisallineati()) {
            annulla = true;
            return;
        }
        if (chiusura) chiusura(annulla, modo);
    };
}

// ---- Text boxes ----------------------------------------------------------------------------

void frm_36_ModuloI1::txt_Change(int Index) {
    switch (Index) {
    case 1:
    case 2: cercaPersonaDigitata(); break;
    case 9: cercaImpresaDigitata(); break;
    case 74: regolaPreposto(); break;
    default: break;
    }
}

// The enterprise's name lines: one character short of a line's length, the
// key typed ends the line and typing goes on in the next.
void frm_36_ModuloI1::txt_KeyDown(int Index, int&, int) {
    if (Index != 9 && Index != 10 && Index != 11) return;
    const int lunghezza = txt(Index).maxLength();
    if (lunghezza > 0 && txt(Index).text().length() == lunghezza - 1) rigaDaLasciare_ = Index;
}

// ---- Code fields of their own -----------------------------------------------------------

// The relationship grade brings its description along; a code that is not
// in the table empties both.
void frm_36_ModuloI1::TxtGradoPar_Change(int Index) {
    const QString codice = TxtGradoPar(Index).text();
    if (codice.isEmpty()) {
        txtDescGradoPar(Index).setText(QString());
    } else if (codice.length() >= 2) {
        txtDescGradoPar(Index).setText(CmbGradoPar(Index).listIndex() >= 0
                                           ? commonCombo::GetTestoCombo(CmbGradoPar(Index), QStringLiteral("D"))
                                           : QString());
    }
}

// The type of application: the two codes of a fixed list, looked up from
// two characters (fewer leave no row shown).
void frm_36_ModuloI1::TxtTipologia_Change() {
    const QString codice = TxtTipologia->text();
    if (codice.length() < 2) {
        CmbTipologia->setListIndex(-1);
        return;
    }
    commonCombo::CaricaComboDaLista(*CmbTipologia, QStringLiteral("DI;PF"),
                                    QStringLiteral("DITTA INDIVIDUALE;PERSONA FISICA"), codice, true, QString(), false);
    if (CmbTipologia->text().isEmpty()) TxtTipologia->setText(QString());
}

void frm_36_ModuloI1::TxtTipologia_LostFocus() {
    if (TxtTipologia->text().length() <= 1 || CmbTipologia->listIndex() != -1) return;
    ui::msgBox(QStringLiteral("Codice Tipologia inserito non Corretto!"), ui::vbInformation, QStringLiteral("TIPO DOMANDA"));
    TxtTipologia->setText(QString());
    riportaFuoco(*TxtTipologia);
}

// The commercial sector: any text that is not blank is looked up, and a
// wrong one stays until the box is left.
void frm_36_ModuloI1::TxtSettMerc_Change() {
    const QString codice = TxtSettMerc->text();
    if (Stringa::StringaVuota(codice)) {
        cmbSettMerc->setListIndex(-1);
        return;
    }
    commonCombo::CaricaComboLookup(*cmbSettMerc, QStringLiteral("TABELLA_MER"), QStringLiteral("CODICE"),
                                   QStringLiteral("DESCRIZIONE"), codice, true, QString(), true);
}

void frm_36_ModuloI1::TxtSettMerc_LostFocus() {
    if (TxtSettMerc->text().isEmpty() || cmbSettMerc->listIndex() != -1) return;
    ui::msgBox(QStringLiteral("Codice Settore Merceologico inserito non Corretto!"), ui::vbInformation,
               QStringLiteral("Riq. 18 / COMMERCIO AL DETTAGLIO IN SEDE FISSA"));
    TxtSettMerc->setText(QString());
    riportaFuoco(*TxtSettMerc);
}

// ---- The INPS declaration and office ------------------------------------------------------

// Outside the enrolment an INPS company code begins with 1 or 2, unless the
// reason of the non-enrolment is 4: the variants catch the first digit
// typed ('A'), a code that was there when the reason changed ('B') or was
// confirmed ('C', which lets a leading 0 pass).
void frm_36_ModuloI1::primaCifraINPS(char variante) {
    if (Opt(4).value()) return;
    const QString codice = txtCodINPS->text();
    const int prima = cifraIniziale(codice);
    const int motivo = txtCodSelezionato->text().trimmed().toInt();
    bool rifiuta = false;
    switch (variante) {
    case 'A':
        rifiuta = !txtCodSelezionato->text().trimmed().isEmpty() && codice.length() == 1 && (prima == 0 || prima > 2) &&
                  motivo != 4;
        break;
    case 'B': rifiuta = !codice.isEmpty() && (prima == 0 || prima > 2) && motivo != 4; break;
    default: rifiuta = !codice.isEmpty() && prima > 2 && motivo != 4; break;
    }
    if (!rifiuta) return;
    ui::msgBox(QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 1 o 2!"), ui::vbInformation);
    txtCodINPS->setText(QString());
    if (txtCodINPS->isVisibleTo(this)) fuoco(*txtCodINPS);
}

void frm_36_ModuloI1::txtCodSelezionato_Change() {
    if (!caricamentoInCorso) primaCifraINPS('B');
}

void frm_36_ModuloI1::txtCodSelezionato_LostFocus() {
    if (!txtCodSelezionato->text().isEmpty() && CmbCodSelezionato->listIndex() == -1) {
        ui::msgBox(QStringLiteral("Codice Selezionato non Corretto!"), ui::vbExclamation, kTitoloAC);
        txtCodSelezionato->setText(QString());
        fuoco(*txtCodSelezionato);
        return;
    }
    primaCifraINPS('C');
}

void frm_36_ModuloI1::txtCodINPS_Change() { primaCifraINPS('A'); }

// A company code of fewer than 8 digits is told (and kept) unless the reason
// is 2 or 3.
void frm_36_ModuloI1::txtCodINPS_LostFocus() {
    const int l = static_cast<int>(txtCodINPS->text().length());
    const QString motivo = txtCodSelezionato->text().trimmed();
    if (l < 1 || l > 7 || !(motivo.isEmpty() || motivo == QLatin1String("1") || motivo == QLatin1String("4"))) return;
    ui::msgBox(QStringLiteral("Il Codice Azienda Inps che stai inserendo deve essere di 8 caratteri!"), ui::vbInformation,
               kTitoloAC);
    if (txtCodINPS->isEnabled() && txtCodINPS->isVisibleTo(this)) fuoco(*txtCodINPS);
}

// For a seat in Rome whose postcode an INPS office serves, only that
// office's code is admitted.
void frm_36_ModuloI1::TxtSedeINPS_Change() {
    const QString sede = TxtSedeINPS->text();
    if (sede.length() < 4 || CmbSedeINPS->listIndex() == -1) return;
    const QString comune = txt(46).text();
    const QString cap = txt(15).text();
    if (comune.isEmpty() || comune.toUpper() != QLatin1String("ROMA") || !INPSDM::EsisteSedeINPSPerCap(sediINPS, cap) ||
        INPSDM::SedeINPSAmmessa(sediINPS, sede, cap))
        return;
    ui::msgBox(QStringLiteral("La sede di competenza INPS che hai scelto non è ammessa per il comune indicato nei dati "
                              "della Sede"),
               ui::vbInformation);
    TxtSedeINPS->setText(QString());
}

// ---- Options, the AC tab -------------------------------------------------------------------

void frm_36_ModuloI1::Opt_Click(int Index) {
    if (Index == 4 || Index == 5) disponiDichiarazione();
}

void frm_36_ModuloI1::Opt_KeyDown(int Index, int&, int) {
    // Delete and Space have cleared the option already (and its hidden box).
    if (!Opt(4).value() && !Opt(5).value()) disponiDichiarazione();
    if (Index != 16 && Index != 17) collaboratori.altreModifiche = true;
    ImpostaModificato();
}

// ---- The sex boxes -------------------------------------------------------------------------

// The owner's sex, as the collaborator's, puts the family collaborators'
// panel into its row editing (the collaborator's through its detail).
void frm_36_ModuloI1::Com_Click(int Index) {
    if (Index == 1 && !caricamentoInCorso) ModificaRiga(kFamiliari);
}

void frm_36_ModuloI1::Com_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode == ui::vbKeyDelete) Com(Index).setListIndex(-1);
}

// The declaration chosen shows its frame and empties the other's boxes:
// the start date for "Iscrizione", the reason, tax code, INPS company code
// and further information for "Non Iscrizione".
void frm_36_ModuloI1::disponiDichiarazione() {
    if (Opt(4).value()) {
        Frm(1).setVisible(false);
        for (ui::TextBox* t : {txtCodSelezionato, &txt(26), txtCodINPS, &txt(58)}) t->setText(QString());
        Frm(0).setVisible(true);
    } else if (Opt(5).value()) {
        Frm(0).setVisible(false);
        dtp(13).setText(QString());
        Frm(1).setVisible(true);
    } else {
        Frm(0).setVisible(false);
        Frm(1).setVisible(false);
    }
}

void frm_36_ModuloI1::mostraFrameDichiarazione() {
    Frm(0).setVisible(Opt(4).value());
    Frm(1).setVisible(Opt(5).value());
}

void frm_36_ModuloI1::SSTab1_Click(int PreviousTab) {
    if (SSTab1->tab() == 3) {
        if (!Fra(9).isVisible()) mostraFrameDichiarazione();
    } else if (PreviousTab == 3) {
        Frm(0).setVisible(false);
        Frm(1).setVisible(false);
    }
}

void frm_36_ModuloI1::Form_Activate() {
    if (SSTab1->tab() != 3) {
        Frm(0).setVisible(false);
        Frm(1).setVisible(false);
    } else if (!cmd(22).isEnabled() && !Fra(9).isVisible()) {
        mostraFrameDichiarazione();
    }
}

// ---- The enterprise's entry mode -----------------------------------------------------------

// The switches of the entry mode are never shown: the enterprise is typed,
// with the registry list beside its name.
void frm_36_ModuloI1::chkTipoSelezione_Click(int Index) {
    if (Index != 1 || chkTipoSelezione(1).value() == ui::vbChecked) return;
    lblCondizione(1).setCaption(QStringLiteral("Compilazione Manuale"));
    abilitaDatiImpresa();
}

void frm_36_ModuloI1::abilitaDatiImpresa() {
    cmdCancellaRiquadro(5).setVisible(false);
    txt(9).setLocked(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txt(10), &txt(11), &txt(12), &TxtStato(6), &CmbStato(6),
                                                           &TxtPrv(2), &CmbPrv(2), &txt(46)})
        funzioniGUI::AbilitaDisabilitaControlloGUI(*c, true);
    cmdCerca(2).setEnabled(true);
    for (int i : {14, 15, 17, 16, 18, 19, 20, 21, 22, 23, 24, 25, 64, 63})
        funzioniGUI::AbilitaDisabilitaControlloGUI(txt(i), true);
    // The seat's country decides its province and search, as everywhere.
    RegolaItalia(&TxtStato(6));
}
