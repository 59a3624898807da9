// The S1 window's own reactions to input: the behaviours of its boxes (key
// filters, clean-up, thousands, dates, hidden holders, Delete clearing) as
// tables for the skeleton, then the duration and currency blocks, the code
// fields' dependants and the entry mode.

#include "core/common/Globali.h"
#include "core/common/Errori.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/framework/CapitaleIntS.h"
#include "desktop/framework/RegolaSedeINPSRoma.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Funzioni.h"

#include <QSet>

namespace {

using namespace commonControlloInput;

// Boxes of the txt array by their key filter, clean-up on leaving and
// thousands grouping; every other index filters FiltroPassaCaratteri and is
// left as typed.
const QSet<int> kNumeriS1{0, 1, 3, 43, 16, 18, 20, 21, 23, 28, 40};
const QSet<int> kCifreS1{7, 12, 81, 17, 19, 29, 24, 27, 36, 37, 38, 33};
const QSet<int> kIMFS1{13, 15, 14, 22, 25};
const QSet<int> kSoloCifreS1{0, 1, 3, 43, 7, 12, 81, 16, 18, 20, 21, 23, 28, 27, 36, 37, 38, 33, 40};
const QSet<int> kTestoS1{2, 51, 52, 53, 5, 42, 6, 8, 9, 10, 11, 82, 75, 30, 73, 74, 76, 77, 55, 44, 45, 50, 46, 47, 48, 41};
const QSet<int> kImportiS1{16, 18, 20, 21, 23, 28, 40};
// Decimals and the amount they belong to.
const QMap<int, int> kDecimaliS1{{17, 16}, {19, 18}, {24, 23}, {29, 20}};
// Boxes cleaned again when the save starts.
const QSet<int> kAlSalvataggioS1{5, 30, 46, 47, 55, 73, 74, 75, 41, 50};

}  // namespace

// The behaviours of the window's boxes, options and ticks.
void frm_11_ModuloS1::costruisciComportamenti() {
    for (int i : txt.indices()) {
        FiltroTasti filtro = FiltroTasti::caratteri;
        if (kNumeriS1.contains(i)) filtro = FiltroTasti::numeri;
        else if (kCifreS1.contains(i)) filtro = FiltroTasti::cifre;
        else if (kIMFS1.contains(i)) filtro = FiltroTasti::caratteriIMF;
        else if (i == 49) filtro = FiltroTasti::caratteriEUID;
        PuliziaUscita pulizia = PuliziaUscita::nessuna;
        if (kDecimaliS1.contains(i)) pulizia = PuliziaUscita::decimali;
        else if (kSoloCifreS1.contains(i)) pulizia = PuliziaUscita::numerico;
        else if (kTestoS1.contains(i)) pulizia = PuliziaUscita::testo;
        else if (kIMFS1.contains(i)) pulizia = PuliziaUscita::testoIMF;
        else if (i == 49) pulizia = PuliziaUscita::testoEUID;
        ComportamentoTesto& c = comportamento(&txt(i), filtro, pulizia, kImportiS1.contains(i));
        c.alSalvataggio = kAlSalvataggioS1.contains(i);
        // The name lines run on, one into the next.
        if (i == 2) c.prossima = &txt(51);
        else if (i == 51 || i == 52) c.prossima = &txt(i + 1);
        if (pulizia == PuliziaUscita::decimali) {
            c.importo = &txt(kDecimaliS1.value(i));
            // Decimals of an amount in euro only.
            c.decimaliAmmessi = [this] { return Opt(19).value(); };
        }
    }
    for (int i : Dtp.indices()) comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data);
    comportamento(TxtCodRegistroEUID, FiltroTasti::caratteriEUID);

    // The yes/no pairs behind their holders, the ticks behind theirs, the
    // currency's description behind its code box.
    struct Coppia {
        int holder, si, no;
        const char *valoreSi, *valoreNo;
    };
    const Coppia coppie[] = {{4, 1, 3, "S", "N"},   {26, 10, 4, "S", "N"}, {31, 11, 12, "S", "N"},
                             {32, 14, 13, "S", "N"}, {34, 16, 15, "S", "N"}, {39, 5, 6, "P", "R"}};
    for (const Coppia& c : coppie)
        valoriNascosti.push_back({&txt(c.holder),
                                  {{&Opt(c.si), QString::fromLatin1(c.valoreSi)}, {&Opt(c.no), QString::fromLatin1(c.valoreNo)}},
                                  {}});
    valoriNascosti.push_back({TxtSocProf, {{chkSocProf, QStringLiteral("X")}}, {}});
    valoriNascosti.push_back({TxtScrittureContab, {{ChkScrittureContab, QString()}}, {}});
    valoriNascosti.push_back({TxtDescValuta, {}, {txtValuta}});
    cancellabili(Opt, ui::vbKeySpace);
    cancellabili(Chc, ui::vbKeySpace);

    // The seat's address and the INPS office of a seat in Rome.
    BloccoIndirizzo sede;
    sede.riquadro = 5;
    sede.titoloCodici = QStringLiteral("Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE");
    sede.titoloComune = QStringLiteral("Riq. 5 / SEDE LEGALE");
    sede.schede = SSTab1;
    sede.scheda = 2;
    sede.stato = &txtStato(0);
    sede.comboStato = &cmbStato(0);
    sede.provincia = &txtPrv(0);
    sede.comboProvincia = &CmbPrv(0);
    sede.comune = &txt(42);
    sede.frazione = &txt(6);
    sede.via = &txt(8);
    sede.civico = &txt(9);
    sede.cap = &txt(7);
    sede.normalizzazione = &txt(35);
    sede.cerca = &cmdCerca(2);
    sede.normalizza = &cmdNormalizza(0);
    // Checked by the save after the tax code (ControlliSalvataggio).
    sede.controlloAlSalvataggio = false;
    indirizzi.push_back(sede);
    sedeINPS = {TxtSedeINPS, CmbSedeINPS, QStringLiteral("MODULO_S1"), QStringLiteral("codiceProvincia")};
}

void frm_11_ModuloS1::collegaEventiS1() {
    txt.handle(&ui::TextBox::onChange, [this](int i) { txt_Change(i); });
    txt.handle(&ui::TextBox::onLostFocus, [this](int i) { txt_LostFocus(i); });
    Dtp.handle(&ui::TextBox::onChange, [this](int i) { Dtp_Change(i); });
    Opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    Opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& k, int s) { Opt_KeyDown(i, k, s); });
    Chc.handle(&ui::CheckBox::onClick, [this](int i) { Chc_Click(i); });
    cmb.handle(&ui::DBCombo::onChange, [this](int i) { cmb_Change(i); });
    chkTipoSelezione->onClick = [this] { chkTipoSelezione_Click(); };
    cmbImprese.handle(&ui::ComboBox::onClick, [this](int i) { cmbImprese_Click(i); });
    cmdImprese.handle(&ui::CommandButton::onClick, [this](int i) { cmdImprese_Click(i); });
    cmdModificaimpresa->onClick = [this] { cmdModificaimpresa_Click(); };
    cmdCercaAttEUID->onClick = [this] { cmdCercaAttEUID_Click(); };

    // The code fields' own reactions run after the lookup the skeleton adds.
    TxtFormaGiur->onChange = [this] { TxtFormaGiur_Change(); };
    TxtSedeINPS->onChange = [this] { TxtSedeINPS_Change(); };
    TxtStatoEUID->onChange = [this] { TxtStatoEUID_Change(); };
    TxtCodRegistroEUID->onChange = [this] { TxtCodRegistroEUID_Change(); };
    TxtCodRegistroEUID->onLostFocus = [this] { TxtCodRegistroEUID_LostFocus(); };
    CmbCodRegistroEUID->onClick = [this] {
        TxtCodRegistroEUID->setText(commonCombo::GetCodiceCombo(*CmbCodRegistroEUID));
    };
    txtValuta->onChange = [this] { txtValuta_Change(); };
    CmbValuta->onClick = [this] { TxtDescValuta->setText(commonCombo::GetTestoCombo(*CmbValuta, QStringLiteral("D"))); };
    TxtDescValuta->onChange = [this] { TxtDescValuta_Change(); };
    TxtCategoria->onChange = [this] { TxtCategoria_Change(); };
    CmbStrumenti->onKeyPress = [](int& k) { FiltroPassaNumeri(k); };
}

// ---- Text boxes -------------------------------------------------------------------

void frm_11_ModuloS1::txt_Change(int Index) {
    ui::TextBox& t = txt(Index);
    const QString testo = t.text();
    // Always, also while loading: the mirrors.
    if (Index == 2) {
        cercaNomeInAnagrafica();
    } else if (Index == 3) {
        Opt(9).setValue(!testo.isEmpty());
    } else if (Index == 75 && testo.length() > 60) {
        ui::msgBox(QStringLiteral("Numero massimo di caratteri 60!"), ui::vbCritical);
        t.setText(testo.left(60));
        return;
    }
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_11_ModuloS1::txt_LostFocus(int Index) {
    ui::TextBox& t = txt(Index);
    if (Index == 43 && !t.text().isEmpty() && vb::isNumeric(vb::Variant(t.text())) && vb::val(t.text()) > 60) {
        ui::msgBox(QStringLiteral("Il numero di giorni di proroga è superiore a quello massimo consentito di 60!"),
                   ui::vbExclamation, QStringLiteral("Riq. 7 / SCADENZA DEGLI ESERCIZI"));
        t.setText(QString());
    }
}

// ---- Date boxes ---------------------------------------------------------------------

void frm_11_ModuloS1::Dtp_Change(int Index) {
    if (Index == 15) {
        if (Dtp(15).text().isEmpty()) bloccoDurata(1);
        else Opt(8).setValue(true);
    }
    if (caricamentoInCorso) return;
    ImpostaModificato();
}

// The duration block: 1 the term date emptied, 2 "indeterminata" chosen.
void frm_11_ModuloS1::bloccoDurata(int caso) {
    if (caso == 2) Dtp(15).setText(QString());
    if (caso == 1) Opt(8).setValue(false);
    Chc(2).setValue(ui::vbUnchecked);
    Opt(2).setValue(false);
    Opt(9).setValue(false);
    txt(3).setText(QString());
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, Frm(1), false);
    funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(15), false);
}

// ---- Option buttons and check boxes ---------------------------------------------------

void frm_11_ModuloS1::Opt_Click(int Index) {
    switch (Index) {
    case 0: bloccoDurata(2); break;
    case 8:
        funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(15), true);
        commonContenitori::AbilitaDisabilitaControlliFigli(*this, Frm(1), true);
        break;
    case 19:
        txtValuta->setText(QString());
        funzioniGUI::AbilitaDisabilitaControlloGUI(*txtValuta, false);
        funzioniGUI::AbilitaDisabilitaControlloGUI(*CmbValuta, false);
        break;
    default: break;
    }
    if (caricamentoInCorso) return;
    if (Index == 2 || Index == 9) {
        if (Opt(9).value()) {
            funzioniGUI::AbilitaDisabilitaControlloGUI(txt(3), true);
        } else {
            txt(3).setText(QString());
            funzioniGUI::AbilitaDisabilitaControlloGUI(txt(3), false);
        }
    } else if (Index == 20) {
        funzioniGUI::AbilitaDisabilitaControlloGUI(*txtValuta, Opt(20).value());
        funzioniGUI::AbilitaDisabilitaControlloGUI(*CmbValuta, Opt(20).value());
    }
    ImpostaModificato();
}

// Delete or Space (the skeleton clears the option and its holder): the
// duration's options take their fields with them.
void frm_11_ModuloS1::Opt_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode != ui::vbKeyDelete && KeyCode != ui::vbKeySpace) return;
    if (Index == 8) {
        Dtp(15).setText(QString());
        bloccoDurata(1);
    } else if (Index == 9) {
        txt(3).setText(QString());
        funzioniGUI::AbilitaDisabilitaControlloGUI(txt(3), false);
    }
}

void frm_11_ModuloS1::Chc_Click(int) {
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_11_ModuloS1::cmb_Change(int) {
    if (!caricamentoInCorso) ImpostaModificato();
}

// ---- Code fields' dependants ----------------------------------------------------------

// The legal form: looked up from two characters among the legal forms of
// the company forms, "VALORE NON CORRETTO!" for a code they lack.
void frm_11_ModuloS1::TxtFormaGiur_Change() {
    const QString codice = TxtFormaGiur->text();
    cmb(1).setBoundText(codice);
    if (codice.isEmpty()) {
        CmbFormaGiur->setListIndex(-1);
        return;
    }
    if (codice.length() < 2) return;
    commonCombo::CaricaCombo(*CmbFormaGiur, CapitaleIntS::sqlFormeGiuridiche(), QStringLiteral("DESCRIZIONE"),
                             QStringLiteral("CODICE"), codice, true, true);
    if (CmbFormaGiur->listIndex() == -1) TxtFormaGiur->setText(QString());
}

void frm_11_ModuloS1::TxtSedeINPS_Change() {
    if (TxtSedeINPS->text().length() < 4 || CmbSedeINPS->listIndex() == -1) return;
    funzioniGUI::RifiutaSedeINPSRoma(sediINPS, *TxtSedeINPS, txt(42).text(), txt(7).text());
}

void frm_11_ModuloS1::TxtStatoEUID_Change() { campoEUID().statoCambiato(); }

void frm_11_ModuloS1::riempiRegistriEUID(const QString& stato, const QString& valore, bool rigaVuota) {
    campoEUID().riempiRegistri(stato, valore, rigaVuota);
}

void frm_11_ModuloS1::TxtCodRegistroEUID_Change() { campoEUID().registroCambiato(); }

// A register code is accepted from two characters.
void frm_11_ModuloS1::TxtCodRegistroEUID_LostFocus() {
    if (!campoEUID().registroErrato(2)) return;
    ui::msgBox(QStringLiteral("Codice Registro inserito non Corretto!"), ui::vbInformation,
               QStringLiteral("Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE"));
    TxtCodRegistroEUID->setText(QString());
    riportaFuoco(*TxtCodRegistroEUID);
}

// The currency: its description is the stored value; a code found selects
// "Altra".
void frm_11_ModuloS1::txtValuta_Change() {
    const QString codice = txtValuta->text();
    if (codice.isEmpty()) {
        TxtDescValuta->setText(QString());
        return;
    }
    if (codice.length() >= 3 && CmbValuta->listIndex() != -1)
        TxtDescValuta->setText(commonCombo::GetTestoCombo(*CmbValuta, QStringLiteral("D")));
    if (!TxtDescValuta->text().isEmpty()) Opt(20).setValue(true);
}

void frm_11_ModuloS1::TxtDescValuta_Change() {
    if (!TxtDescValuta->text().isEmpty()) commonCombo::SelezionaDescrizioneCombo(*CmbValuta, TxtDescValuta->text());
}

// The cooperative category enables the frame of social or of housing
// cooperatives; outside loading the other frame is emptied.
void frm_11_ModuloS1::TxtCategoria_Change() {
    const QString codice = TxtCategoria->text();
    if (codice.length() == 3 || codice.isEmpty()) {
        commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Frame5, codice == QLatin1String("CSO"));
        commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Frame10, codice == QLatin1String("CED"));
    }
    if (caricamentoInCorso) return;
    if (codice != QLatin1String("CED")) funzioniGUI::SvuotaControlliFigliGUI(*this, *Frame10);
    if (codice != QLatin1String("CSO")) funzioniGUI::SvuotaControlliFigliGUI(*this, *Frame5);
}

// ---- Entry mode and marks ----------------------------------------------------------------

void frm_11_ModuloS1::ImpostaModoCompilazione(bool abilita, bool selezione) {
    auto abilitaGUI = [abilita](ui::Control& c) { funzioniGUI::AbilitaDisabilitaControlloGUI(c, abilita); };
    txt(2).setLocked(selezione);
    for (int i : {0, 51, 52, 53, 5}) abilitaGUI(txt(i));
    abilitaGUI(*TxtFormaGiur);
    cmdModificaimpresa->setVisible(selezione);
    abilitaGUI(txtStato(0));
    abilitaGUI(cmbStato(0));
    abilitaGUI(txtPrv(0));
    abilitaGUI(CmbPrv(0));
    abilitaGUI(txt(42));
    cmdCerca(2).setVisible(selezione);
    for (int i : {6, 7, 8, 9, 10, 11, 12, 82, 81, 13, 14, 15, 22, 25}) abilitaGUI(txt(i));
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Frame11, true);
}

void frm_11_ModuloS1::chkTipoSelezione_Click() {
    const bool selezione = chkTipoSelezione->value() == ui::vbChecked;
    if (selezione) {
        lblCondizione->setCaption(QStringLiteral("Selezione dall'anagrafica"));
        lblCondizione2->setCaption(
            QStringLiteral("Selezione dall'anagrafica (modificare dalla cartella 'Dati Generali')"));
        ImpostaModoCompilazione(false, true);
    } else {
        lblCondizione->setCaption(QStringLiteral("Compilazione Manuale"));
        lblCondizione2->setCaption(QStringLiteral("Compilazione Manuale"));
        ImpostaModoCompilazione(true, false);
    }
    // The list of the registry's companies serves the selection from the
    // registry; it is filled when that mode starts, with nothing chosen.
    cmbImprese(1).setVisible(selezione);
    if (selezione) {
        try {
            CaricaComboImprese(cmbImprese(1), 0, QString());
        } catch (const vb::Errore& e) {
            segnalaErrore(QStringLiteral("chkTipoSelezione_Click"), e);
        }
    }
}
