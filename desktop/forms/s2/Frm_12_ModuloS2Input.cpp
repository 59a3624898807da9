// The S2 window's own reactions to input: the behaviours of its boxes (key
// filters, clean-up, thousands, dates, hidden holders, Delete clearing) as
// tables for the skeleton, then the duration, merger, demerger and currency
// choices, the limits of its boxes, the code fields' dependants and the
// legal form.

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "core/data/DatiAnagraficiPratica.h"
#include "desktop/forms/s2/Frm_12_ModuloS2.h"
#include "desktop/framework/CapitaleIntS.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIFormaGiuridica.h"
#include "platform/vb/Funzioni.h"

#include <QMap>
#include <QSet>

namespace {

// Boxes of the txt array by their key filter, clean-up on leaving and
// thousands grouping; every other index filters FiltroPassaCaratteri and is
// tidied with trasformaTesto.
const QSet<int> kCifreS2{0, 1, 2, 3, 7, 12, 24, 33, 36, 37, 38, 47, 48, 75, 81};
const QSet<int> kImportiS2{16, 21, 22, 25, 27, 29, 68};
const QSet<int> kIMFS2{13, 14, 15, 60, 61};
const QSet<int> kEUIDS2{72, 74};
// Decimals and the amount they belong to; those of panel 10 are only made digits.
const QMap<int, int> kDecimaliS2{{23, 22}, {26, 25}, {28, 27}, {45, 29}};
// The long texts, tidied again when the save starts.
const QSet<int> kTestiLiberiS2{62, 42, 30, 31, 73, 44, 39, 46, 17, 87, 88, 65, 66, 67, 92};

// The boxes whose change the save offers to copy into the registry.
const QSet<int> kSedeS2{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 34, 81, 82};
const QSet<int> kDenominazioneS2{51, 52, 53, 54, 59};

}  // namespace

// The behaviours of the window's boxes, options and ticks.
void Frm_12_ModuloS2::costruisciComportamenti() {
    for (int i : txt.indices()) {
        if (i == 55) continue;
        FiltroTasti filtro = FiltroTasti::caratteri;
        PuliziaUscita pulizia = PuliziaUscita::testo;
        if (kCifreS2.contains(i) || kDecimaliS2.contains(i) || i == 19) {
            filtro = FiltroTasti::cifre;
            pulizia = kDecimaliS2.contains(i) ? PuliziaUscita::decimali : PuliziaUscita::numerico;
        } else if (kImportiS2.contains(i) || i == 89) {
            filtro = FiltroTasti::numeri;
            pulizia = PuliziaUscita::numerico;
        } else if (kIMFS2.contains(i)) {
            filtro = FiltroTasti::caratteriIMF;
            pulizia = PuliziaUscita::testoIMF;
        } else if (kEUIDS2.contains(i)) {
            filtro = FiltroTasti::caratteriEUID;
            pulizia = PuliziaUscita::testoEUID;
        } else if (i == 63) {
            filtro = FiltroTasti::lettere;
        }
        ComportamentoTesto& c = comportamento(&txt(i), filtro, pulizia, kImportiS2.contains(i));
        c.alSalvataggio = kTestiLiberiS2.contains(i);
        if (pulizia == PuliziaUscita::decimali) {
            c.importo = &txt(kDecimaliS2.value(i));
            // Decimals of an amount in euro only.
            c.decimaliAmmessi = [this] { return Opt(29).value(); };
        }
    }
    for (int i : Dtp.indices()) comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data);
    for (ui::TextBox* t : TxtCodRegistroEUID.items()) comportamento(t, FiltroTasti::caratteriEUID);
    comportamento(TxtFormaGiur, FiltroTasti::lettere);

    // The yes/no pairs behind their holders (the cooperatives' model as P and
    // R), the ticks behind theirs, the currency's description behind its code.
    struct Coppia {
        int holder, si, no;
        const char *valoreSi, *valoreNo;
    };
    const Coppia coppie[] = {{56, 30, 1, "S", "N"},  {20, 3, 4, "S", "N"},   {32, 7, 10, "S", "N"},
                             {35, 22, 11, "S", "N"}, {18, 31, 32, "S", "N"}, {40, 33, 37, "S", "N"},
                             {43, 39, 38, "S", "N"}, {95, 40, 41, "S", "N"}, {69, 43, 42, "P", "R"}};
    for (const Coppia& c : coppie)
        valoriNascosti.push_back(
            {&txt(c.holder),
             {{&Opt(c.si), QString::fromLatin1(c.valoreSi)}, {&Opt(c.no), QString::fromLatin1(c.valoreNo)}},
             {}});
    valoriNascosti.push_back({TxtSocProf, {{chkSocProf, QStringLiteral("X")}}, {}});
    // Any stored text ticks the box; ticking it writes "X".
    valoriNascosti.push_back({TxtScrittureContab, {{ChkScrittureContab, QString()}}, {}});
    valoriNascosti.push_back({TxtDescValuta, {}, {txtValuta}});
    cancellabili(Opt, ui::vbKeySpace);
    cancellabili(Chc, ui::vbKeySpace);

    // The new seat's address; the INPS office of a chamber in Rome.
    BloccoIndirizzo sede;
    sede.riquadro = 25;
    sede.titoloCodici = QStringLiteral("Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE");
    sede.schede = &SSTab1(0);
    sede.scheda = 2;
    sede.stato = &txtStato(0);
    sede.comboStato = &cmbStato(0);
    sede.provincia = &txtPrv(1);
    sede.comboProvincia = &CmbPrv(1);
    sede.comune = &txt(34);
    sede.frazione = &txt(6);
    sede.via = &txt(8);
    sede.civico = &txt(9);
    sede.cap = &txt(7);
    sede.normalizzazione = &txt(41);
    sede.cerca = cmdCerca;
    sede.normalizza = &cmdNormalizza(0);
    sede.provinciaColoreStato = true;
    // Checked by the save after the registry questions (ControlliSalvataggio),
    // with the check's own box alone.
    sede.controlloAlSalvataggio = false;
    indirizzi.push_back(sede);
    sedeINPS = {TxtSedeINPS, CmbSedeINPS, QStringLiteral("MODULO_S2"), QStringLiteral("CCIAAdi")};
}

void Frm_12_ModuloS2::collegaEventiS2() {
    txt.handle(&ui::TextBox::onChange, [this](int i) { txt_Change(i); });
    txt.handle(&ui::TextBox::onLostFocus, [this](int i) { txt_LostFocus(i); });
    txt.handle(&ui::TextBox::onValidate, [this](int i, bool& annulla) { txt_Validate(i, annulla); });
    Opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    Opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& k, int s) { Opt_KeyDown(i, k, s); });
    cmbImprese.handle(&ui::ComboBox::onClick, [this](int i) { cmbImprese_Click(i); });
    cmdImprese.handle(&ui::CommandButton::onClick, [this](int i) { cmdImprese_Click(i); });
    CmdAnagrafica.handle(&ui::CommandButton::onClick, [this](int i) { CmdAnagrafica_Click(i); });
    cmdCercaAttEUID.handle(&ui::CommandButton::onClick, [this](int i) { cmdCercaAttEUID_Click(i); });
    CmbImpresa->onClick = [this] { CmbImpresa_Click(); };

    // The code fields' own reactions run after the lookup the skeleton adds.
    TxtFormaGiur->onChange = [this] { TxtFormaGiur_Change(); };
    TxtFormaGiur->onLostFocus = [this] { TxtFormaGiur_LostFocus(); };
    CmbFormaGiur->onClick = [this] { TxtFormaGiur->setText(commonCombo::GetCodiceCombo(*CmbFormaGiur)); };
    TxtStatoEUID.handle(&ui::TextBox::onChange, [this](int i) { TxtStatoEUID_Change(i); });
    TxtCodRegistroEUID.handle(&ui::TextBox::onChange, [this](int i) { TxtCodRegistroEUID_Change(i); });
    TxtCodRegistroEUID.handle(&ui::TextBox::onLostFocus, [this](int i) { TxtCodRegistroEUID_LostFocus(i); });
    CmbCodRegistroEUID.handle(&ui::ComboBox::onClick, [this](int i) {
        TxtCodRegistroEUID(i).setText(commonCombo::GetCodiceCombo(CmbCodRegistroEUID(i)));
    });
    txtValuta->onChange = [this] { txtValuta_Change(); };
    CmbValuta->onClick = [this] { TxtDescValuta->setText(commonCombo::GetTestoCombo(*CmbValuta, QStringLiteral("D"))); };
    TxtDescValuta->onChange = [this] { TxtDescValuta_Change(); };
    TxtCategoria->onChange = [this] { TxtCategoria_Change(); };
    // The audit code and the network's kind edit the form's row but open the
    // panel's grid buttons: the first leaves the grid enabled, the second the
    // add and delete buttons as they were.
    TxtCCC->onChange = [this] {
        if (caricamentoInCorso) return;
        Cmd(4).setEnabled(true);
        Cmd(5).setEnabled(true);
        Cmd(16).setEnabled(false);
        Cmd(17).setEnabled(false);
    };
    TxtTipoAdempimento->onChange = [this] {
        if (caricamentoInCorso) return;
        Cmd(43).setEnabled(true);
        Cmd(42).setEnabled(true);
        Grid(10).setEnabled(false);
    };
    // Either province counts as a change of the seat's address for the
    // address library.
    txtPrv(0).onChange = [this] {
        if (!caricamentoInCorso && globali().normalizzatorePresente) txt(41).setText(QString());
    };
    // The network rows' registry list is offered with nothing chosen.
    Grid(10).onSelChange = [this] { comando("Grid_SelChange", [this] { CaricaElencoImprese(0); }); };
}

CampoEUID Frm_12_ModuloS2::campoEUID(int i) const {
    return {&TxtStatoEUID(i), &CmbStatoEUID(i), &TxtCodRegistroEUID(i), &CmbCodRegistroEUID(i), &cmdCercaAttEUID(i), 7};
}

// ---- Text boxes -------------------------------------------------------------------

void Frm_12_ModuloS2::txt_Change(int Index) {
    const QString testo = txt(Index).text();
    // Always, also while loading: a merger or demerger company's name chooses
    // the registry company of that exact name.
    if ((Index == 4 || Index == 91) && !testo.trimmed().isEmpty()) {
        comando("txt_Change", [&] { CaricaComboImprese(cmbImprese(Index == 4 ? 0 : 1), 0, testo, true); });
    }
    if (caricamentoInCorso) return;
    // A full name line moves on to the next.
    if ((Index == 51 && testo.length() > 64) || ((Index == 52 || Index == 53) && testo.length() > 79))
        funzioniGUI::daiFuoco(txt(Index + 1));
    if (kSedeS2.contains(Index)) modificataSede = true;
    if (Index == 49) modificatoCodiceFiscale = true;
    if (kDenominazioneS2.contains(Index)) modificataDenominazione = true;
    if (Index == 60 || Index == 61) modificataPEC = true;
}

void Frm_12_ModuloS2::txt_LostFocus(int Index) {
    ui::TextBox& t = txt(Index);
    if (t.text().trimmed().isEmpty()) return;
    const QMap<int, int> limiti{{1, 31}, {2, 12}, {3, 60}};
    if (limiti.contains(Index)) {
        if (vb::val(t.text()) > limiti.value(Index)) {
            ui::msgBox(QStringLiteral("Il valore inserito è superiore a quello massimo consentito di ") +
                           QString::number(limiti.value(Index)) + QStringLiteral("!"),
                       ui::vbCritical);
            t.setText(QString());
        }
    } else if (Index == 34 && cmdCerca->onClick) {
        // The seat's municipality is looked up as it is left.
        cmdCerca->onClick();
    }
}

// The INPS employer number is checked before the focus may leave it.
void Frm_12_ModuloS2::txt_Validate(int Index, bool& Cancel) {
    if (Index != 47 || caricamentoInCorso) return;
    const QString numero = txt(47).text();
    if (numero.isEmpty() || commonControlloInput::VerificaMatricolaINPS(numero)) return;
    ui::msgBox(QStringLiteral("Codice Matricola INPS non corretto."), ui::vbExclamation,
               QStringLiteral("Controllo matricola INPS"));
    Cancel = true;
}

// ---- Option buttons ---------------------------------------------------------------

// The duration: "indeterminata" takes the term and the renewal with it;
// "Data termine" shows them again.
void Frm_12_ModuloS2::sceltaDurata(int Index) {
    if (Index != 0 && Index != 8) return;
    if (Opt(0).value()) {
        Dtp(15).setText(QString());
        Dtp(15).setVisible(false);
        Chc(6).setValue(ui::vbUnchecked);
        Opt(2).setValue(false);
        Opt(9).setValue(false);
        txt(0).setText(QString());
        Frm(1).setVisible(false);
    } else {
        Frm(1).setVisible(true);
        Opt(8).setValue(true);
        Dtp(15).setVisible(true);
        funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(15), true);
        // What Delete or Space on the duration took away comes back.
        Chc(6).setEnabled(true);
        Opt(2).setEnabled(true);
    }
}

// The merger: the "Mediante:" choices belong to a project, a resolution or
// its revocation; each step has its dates.
void Frm_12_ModuloS2::sceltaFusione(int Index, bool daTastiera) {
    if (Index < 12 || Index > 15) return;
    const bool mediante = Opt(12).value() || Opt(13).value() || Opt(14).value();
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, Fra(12), mediante);
    Fra(12).setEnabled(mediante);
    funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(4), Opt(14).value());
    funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(5), Opt(15).value());
    funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(6), Opt(15).value());
    for (int d : {4, 5, 6}) Dtp(d).setText(QString());
    if (Index == 15 || (daTastiera && !mediante)) funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(12));
}

// The demerger: likewise, with the dates of the company demerged and of the
// beneficiary.
void Frm_12_ModuloS2::sceltaScissione(int Index, bool daTastiera) {
    if (Index < 23 || Index > 27) return;
    const bool mediante = Opt(23).value() || Opt(24).value() || Opt(25).value();
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, Fra(13), mediante);
    Fra(13).setEnabled(mediante);
    if (daTastiera ? !mediante : (Index == 26 || Index == 27)) funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(13));
    // Each date and the option it belongs to.
    const int date[][2] = {{8, 23}, {10, 26}, {16, 26}, {17, 27}, {18, 27}};
    for (const auto& d : date) {
        Dtp(d[0]).setText(QString());
        funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(d[0]), Opt(d[1]).value());
    }
}

void Frm_12_ModuloS2::Opt_Click(int Index) {
    sceltaDurata(Index);
    sceltaFusione(Index, false);
    sceltaScissione(Index, false);
    if (Index == 2 || Index == 9) funzioniGUI::AbilitaDisabilitaControlloGUI(txt(0), Opt(9).value());
    if (Index == 28 || Index == 29) {
        txtValuta->setText(QString());
        const bool altra = Index == 28;
        funzioniGUI::AbilitaDisabilitaControlloGUI(*txtValuta, altra);
        funzioniGUI::AbilitaDisabilitaControlloGUI(*CmbValuta, altra);
        if (altra) {
            txtValuta->setBackColor(ui::vbWhite);
            CmbValuta->setBackColor(ui::vbWhite);
        }
    }
    if (caricamentoInCorso) return;
    if (Index == 9) {
        txt(0).setText(QString());
        txt(0).setVisible(true);
        lbl(124).setVisible(true);
    }
    ImpostaModificato();
}

// Delete or Space withdraws a choice (the skeleton clears the option and its
// holder); its dependants follow. Any key on an option marks the window
// modified.
void Frm_12_ModuloS2::Opt_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode == ui::vbKeyDelete || KeyCode == ui::vbKeySpace) {
        if (Index == 0 || Index == 8) {
            Frm(1).setVisible(Opt(8).value() || Opt(0).value());
            Dtp(15).setText(QString());
            Dtp(15).setVisible(false);
            Chc(6).setValue(ui::vbUnchecked);
            Chc(6).setEnabled(false);
            Opt(2).setValue(false);
            Opt(2).setEnabled(false);
            Opt(9).setValue(false);
        } else if (Index == 9) {
            txt(0).setText(QString());
            txt(0).setVisible(false);
            lbl(124).setVisible(false);
        } else if ((Index == 28 || Index == 29) && !Opt(28).value() && !Opt(29).value()) {
            txtValuta->setText(QString());
            funzioniGUI::AbilitaDisabilitaControlloGUI(*txtValuta, false);
            funzioniGUI::AbilitaDisabilitaControlloGUI(*CmbValuta, false);
        }
        sceltaFusione(Index, true);
        sceltaScissione(Index, true);
    }
    if (!caricamentoInCorso) ImpostaModificato();
}

// ---- Code fields' dependants ----------------------------------------------------------

void Frm_12_ModuloS2::TxtStatoEUID_Change(int Index) { campoEUID(Index).statoCambiato(); }

void Frm_12_ModuloS2::TxtCodRegistroEUID_Change(int Index) { campoEUID(Index).registroCambiato(); }

// A register code is right when the list holds it, whatever its length (the
// registers' codes run from four characters).
void Frm_12_ModuloS2::TxtCodRegistroEUID_LostFocus(int Index) {
    if (!campoEUID(Index).registroErrato(1)) return;
    ui::msgBox(QStringLiteral("Codice Registro inserito non Corretto!"), ui::vbInformation,
               Index == 0 ? QStringLiteral("Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE")
                          : QStringLiteral("Riq. 11 / FUSIONE"));
    TxtCodRegistroEUID(Index).setText(QString());
    riportaFuoco(TxtCodRegistroEUID(Index));
}

void Frm_12_ModuloS2::cmdCercaAttEUID_Click(int Index) {
    comando("cmdCercaAttEUID_Click", [this, Index] { campoEUID(Index).cercaRegistro(); });
}

// The currency: its description is the stored value.
void Frm_12_ModuloS2::txtValuta_Change() {
    const QString codice = txtValuta->text();
    if (codice.isEmpty())
        TxtDescValuta->setText(QString());
    else if (codice.length() >= 3 && CmbValuta->listIndex() != -1)
        TxtDescValuta->setText(commonCombo::GetTestoCombo(*CmbValuta, QStringLiteral("D")));
}

void Frm_12_ModuloS2::TxtDescValuta_Change() {
    if (!TxtDescValuta->text().isEmpty()) commonCombo::SelezionaDescrizioneCombo(*CmbValuta, TxtDescValuta->text());
}

// The cooperative category enables the frame of social or of housing
// cooperatives; outside loading the other frame is emptied.
void Frm_12_ModuloS2::TxtCategoria_Change() {
    const QString codice = TxtCategoria->text();
    if (codice.length() == 3) {
        commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Frame5, codice == QLatin1String("CSO"));
        commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Frame10, codice == QLatin1String("CED"));
    }
    if (caricamentoInCorso) return;
    if (codice != QLatin1String("CED")) funzioniGUI::SvuotaControlliFigliGUI(*this, *Frame10);
    if (codice != QLatin1String("CSO")) funzioniGUI::SvuotaControlliFigliGUI(*this, *Frame5);
}

// ---- The legal form ---------------------------------------------------------------------

// A code of two letters is looked up among the legal forms of companies and
// the others; outside loading a change of legal form is checked against the
// filing's INT S panels and tells what it means for the INT S capital: the
// save re-plans the panels and converts the capital with the form row. A
// change the INT S cannot take leaves the window where it stood before it:
// the previous code, legal form, conversion and banner. An emptied box
// stands for the filing's registered legal form.
void Frm_12_ModuloS2::TxtFormaGiur_Change() {
    const QString codice = TxtFormaGiur->text();
    if (codice.isEmpty()) {
        CmbFormaGiur->setListIndex(-1);
    } else if (codice.length() >= 2) {
        commonCombo::CaricaCombo(*CmbFormaGiur, CapitaleIntS::sqlFormeGiuridiche(), QStringLiteral("DESCRIZIONE"),
                                 QStringLiteral("CODICE"), codice, true, true);
        if (CmbFormaGiur->listIndex() == -1) {
            // The emptied box runs this again for the registered legal form.
            TxtFormaGiur->setText(QString());
            return;
        }
    }
    if (caricamentoInCorso) return;
    comando("TxtFormaGiur_Change", [this, codice] {
        Globali& g = globali();
        const QString precedente = formaGiuridicaCorrente;
        const QString conversionePrecedente = tipoConversioneIntS;
        const QString avvisoPrecedente = lblAvviso->caption();
        const bool avvisoVisibile = fraAvviso->isVisibleTo(this);
        lblAvviso->setCaption(QString());
        fraAvviso->setVisible(false);
        formaGiuridicaCorrente = codice;
        bool accettata = true;
        if (codice.length() >= 2) {
            lblAvviso->setCaption(QStringLiteral("Pratica con cambio di forma giuridica"));
            QString tipo;
            funzioniGUI::SegnalaCambioFormaGiuridica(codice, *lblAvviso, tipo);
            tipoConversioneIntS = tipo;
            fraAvviso->setVisible(true);
            accettata = GestioneRiquadri::VerificaCambioFormaGiuridica(QStringLiteral("4"), g.idPraticaCorrente,
                                                                        QStringLiteral("S"), codice, false);
        } else if (codice.isEmpty()) {
            QString base;
            formaGiuridicaCorrente = DatiAnagraficiPratica::LeggiFormaGiuridicaPratica(g.idPraticaCorrente, base, true);
            // Withdrawn: the INT S is to follow the registered legal form.
            tipoConversioneIntS = formaGiuridicaCorrente.isEmpty()
                                      ? QString()
                                      : funzioniGUI::ConversioneCapitaleINTS(formaGiuridicaCorrente);
            accettata = GestioneRiquadri::VerificaCambioFormaGiuridica(QStringLiteral("4"), g.idPraticaCorrente,
                                                                        QStringLiteral("S"), formaGiuridicaCorrente,
                                                                        false);
        } else {
            return;
        }
        modificataFormaGiuridica = accettata;
        if (accettata) {
            pianoIntSDaRegistrare = formaGiuridicaCorrente;
            return;
        }
        {
            CaricamentoModulo quieto(caricamentoInCorso);
            TxtFormaGiur->setText(precedente);
        }
        formaGiuridicaCorrente = precedente;
        tipoConversioneIntS = conversionePrecedente;
        lblAvviso->setCaption(precedente.isEmpty() ? QString() : avvisoPrecedente);
        fraAvviso->setVisible(!precedente.isEmpty() && avvisoVisibile);
    });
}

void Frm_12_ModuloS2::TxtFormaGiur_LostFocus() { rifiutaFormaGiuridica(); }

bool Frm_12_ModuloS2::rifiutaFormaGiuridica() {
    const int l = static_cast<int>(TxtFormaGiur->text().length());
    if (l != 1 && (l < 2 || CmbFormaGiur->listIndex() != -1)) return false;
    ui::msgBox(QStringLiteral("Codice Forma Giuridica inserito non Corretto!"), ui::vbInformation,
               QStringLiteral("Forma Giuridica (2)"));
    TxtFormaGiur->setText(QString());
    funzioniGUI::daiFuoco(*TxtFormaGiur);
    return true;
}
