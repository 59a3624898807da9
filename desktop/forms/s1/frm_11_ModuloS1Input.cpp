// The S1 window's reactions to input: key filters, the clean-up of a text
// when its box is left, amounts with thousands separators, the hidden
// holders behind option pairs and ticks, the duration and currency blocks,
// date boxes, the code fields' dependants, and the entry mode.

#include "core/common/Globali.h"
#include "core/common/Errori.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Funzioni.h"

#include <QSet>

namespace {

using namespace commonControlloInput;

// Key filters of the txt boxes by index; every other index takes
// FiltroPassaCaratteri.
const QSet<int>& s1NumeriIndici() {
    static const QSet<int> s{0, 1, 3, 43, 16, 18, 20, 21, 23, 28, 40};
    return s;
}
const QSet<int>& s1CifreIndici() {
    static const QSet<int> s{7, 12, 81, 17, 19, 29, 24, 27, 36, 37, 38, 33};
    return s;
}
const QSet<int>& s1IMFIndici() {
    static const QSet<int> s{13, 15, 14, 22, 25};
    return s;
}
// Boxes left as digits only.
const QSet<int>& s1SoloCifreIndici() {
    static const QSet<int> s{0, 1, 3, 43, 7, 12, 81, 16, 18, 20, 21, 23, 28, 27, 36, 37, 38, 33, 40};
    return s;
}
// Boxes left as text (capitals, accents written out).
const QSet<int>& s1TestoIndici() {
    static const QSet<int> s{2, 51, 52, 53, 5, 42, 6, 8, 9, 10, 11, 82, 75, 30, 73, 74, 76, 77, 55, 44, 45, 50, 46, 47, 48, 41};
    return s;
}
// Amounts shown with thousands separators.
const QSet<int>& s1ImportiIndici() {
    static const QSet<int> s{16, 18, 20, 21, 23, 28, 40};
    return s;
}
// Decimals and the amount they belong to.
int s1ImportoDeiDecimali(int indice) {
    switch (indice) {
    case 17: return 16;
    case 19: return 18;
    case 24: return 23;
    case 29: return 20;
    default: return -1;
    }
}

// The digits grouped by three with "." (the Italian "#,0"); a text that is
// not a whole number of digits and points is left as it is.
QString s1Migliaia(const QString& testo) {
    QString cifre = testo;
    cifre.remove(QLatin1Char('.'));
    if (cifre.isEmpty()) return testo;
    for (QChar c : cifre)
        if (!c.isDigit()) return testo;
    int primo = 0;
    while (primo < cifre.size() - 1 && cifre.at(primo) == QLatin1Char('0')) ++primo;
    cifre = cifre.mid(primo);
    QString out;
    for (int i = 0; i < cifre.size(); ++i) {
        if (i > 0 && (cifre.size() - i) % 3 == 0) out += QLatin1Char('.');
        out += cifre.at(i);
    }
    return out;
}

// The yes/no pairs behind their holders: holder, "yes" option, "no" option.
struct CoppiaS1 {
    int holder, si, no;
    QChar valoreSi, valoreNo;
};
const CoppiaS1 kCoppieS1[] = {{4, 1, 3, 'S', 'N'},   {26, 10, 4, 'S', 'N'}, {31, 11, 12, 'S', 'N'},
                              {32, 14, 13, 'S', 'N'}, {34, 16, 15, 'S', 'N'}, {39, 5, 6, 'P', 'R'}};

// True when the control that now has the focus shows an empty value.
bool s1FuocoSuVuoto(ui::Form& f) {
    ui::Control* verso = f.activeControl();
    if (auto* t = dynamic_cast<ui::TextBox*>(verso)) return t->text().isEmpty();
    if (auto* c = dynamic_cast<ui::ComboBox*>(verso)) return c->text().isEmpty();
    return false;
}

void s1Fuoco(ui::Control& c) {
    try {
        c.takeFocus();
    } catch (const vb::Errore&) {
        // The box cannot take the focus (hidden or disabled meanwhile).
    }
}

}  // namespace

void frm_11_ModuloS1::collegaEventiS1() {
    txt.handle(&ui::TextBox::onKeyPress, [this](int i, int& k) { txt_KeyPress(i, k); });
    txt.handle(&ui::TextBox::onKeyDown, [this](int i, int& k, int s) { txt_KeyDown(i, k, s); });
    txt.handle(&ui::TextBox::onKeyUp, [this](int i, int&, int) {
        if (i != rigaDaLasciare_) return;
        rigaDaLasciare_ = -1;
        const int prossima = i == 2 ? 51 : i + 1;
        s1Fuoco(txt(prossima));
    });
    txt.handle(&ui::TextBox::onChange, [this](int i) { txt_Change(i); });
    txt.handle(&ui::TextBox::onLostFocus, [this](int i) { txt_LostFocus(i); });
    Dtp.handle(&ui::TextBox::onKeyPress, [](int, int& k) { FiltroPassaData(k); });
    Dtp.handle(&ui::TextBox::onChange, [this](int i) { Dtp_Change(i); });
    Dtp.handle(&ui::TextBox::onLostFocus, [this](int i) { Dtp_LostFocus(i); });
    Opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    Opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& k, int s) { Opt_KeyDown(i, k, s); });
    Chc.handle(&ui::CheckBox::onClick, [this](int i) { Chc_Click(i); });
    Chc.handle(&ui::CheckBox::onKeyDown, [this](int i, int& k, int s) { Chc_KeyDown(i, k, s); });
    chkSocProf->onClick = [this] { chkSocProf_Click(); };
    ChkScrittureContab->onClick = [this] { ChkScrittureContab_Click(); };
    cmb.handle(&ui::DBCombo::onChange, [this](int i) { cmb_Change(i); });
    chkTipoSelezione->onClick = [this] { chkTipoSelezione_Click(); };
    cmbImprese.handle(&ui::ComboBox::onClick, [this](int i) { cmbImprese_Click(i); });
    cmdImprese.handle(&ui::CommandButton::onClick, [this](int i) { cmdImprese_Click(i); });
    cmdModificaimpresa->onClick = [this] { cmdModificaimpresa_Click(); };
    cmdCerca.handle(&ui::CommandButton::onClick, [this](int i) { cmdCerca_Click(i); });
    cmdCercaAttEUID->onClick = [this] { cmdCercaAttEUID_Click(); };
    cmdNormalizza.handle(&ui::CommandButton::onClick, [this](int i) { cmdNormalizza_Click(i); });

    // The code fields' own reactions run after the lookup the skeleton adds.
    txtStato.handle(&ui::TextBox::onChange, [this](int i) { txtStato_Change(i); });
    txtPrv.handle(&ui::TextBox::onChange, [this](int i) { txtPrv_Change(i); });
    TxtFormaGiur->onChange = [this] { TxtFormaGiur_Change(); };
    TxtSedeINPS->onChange = [this] { TxtSedeINPS_Change(); };
    TxtStatoEUID->onChange = [this] { TxtStatoEUID_Change(); };
    TxtCodRegistroEUID->onChange = [this] { TxtCodRegistroEUID_Change(); };
    TxtCodRegistroEUID->onLostFocus = [this] { TxtCodRegistroEUID_LostFocus(); };
    TxtCodRegistroEUID->onKeyPress = [](int& k) { FiltroPassaCaratteriEUID(k); };
    CmbCodRegistroEUID->onClick = [this] {
        TxtCodRegistroEUID->setText(commonCombo::GetCodiceCombo(*CmbCodRegistroEUID));
    };
    txtValuta->onChange = [this] { txtValuta_Change(); };
    CmbValuta->onClick = [this] { TxtDescValuta->setText(commonCombo::GetTestoCombo(*CmbValuta, QStringLiteral("D"))); };
    TxtDescValuta->onChange = [this] { TxtDescValuta_Change(); };
    TxtCategoria->onChange = [this] { TxtCategoria_Change(); };
    TxtSocProf->onChange = [this] { TxtSocProf_Change(); };
    TxtScrittureContab->onChange = [this] { TxtScrittureContab_Change(); };
    CmbStrumenti->onKeyPress = [](int& k) { FiltroPassaNumeri(k); };
}

// ---- Text boxes -------------------------------------------------------------------

void frm_11_ModuloS1::txt_KeyPress(int Index, int& KeyAscii) {
    if (s1NumeriIndici().contains(Index)) FiltroPassaNumeri(KeyAscii);
    else if (s1CifreIndici().contains(Index)) FiltroPassaCifre(KeyAscii);
    else if (s1IMFIndici().contains(Index)) FiltroPassaCaratteriIMF(KeyAscii);
    else if (Index == 49) FiltroPassaCaratteriEUID(KeyAscii);
    else FiltroPassaCaratteri(KeyAscii);
}

// The key that fills a name line moves on to the next line once it is in.
void frm_11_ModuloS1::txt_KeyDown(int Index, int&, int) {
    if (Index != 2 && Index != 51 && Index != 52) return;
    ui::TextBox& t = txt(Index);
    if (t.maxLength() > 0 && t.maxLength() == t.text().length() + 1) rigaDaLasciare_ = Index;
}

void frm_11_ModuloS1::txt_Change(int Index) {
    ui::TextBox& t = txt(Index);
    const QString testo = t.text();
    // Always, also while loading: the mirrors.
    if (Index == 2) {
        cercaNomeInAnagrafica();
    } else if (Index == 3) {
        if (testo.isEmpty()) Opt(9).setValue(false);
        else Opt(9).setValue(true);
    } else if (s1ImportiIndici().contains(Index)) {
        const QString formattato = s1Migliaia(testo);
        if (formattato != testo) {
            t.setText(formattato);
            t.setSelStart(static_cast<int>(formattato.length()));
            return;
        }
        t.setSelStart(static_cast<int>(testo.length()));
    } else if (Index == 75 && testo.length() > 60) {
        ui::msgBox(QStringLiteral("Numero massimo di caratteri 60!"), ui::vbCritical);
        t.setText(testo.left(60));
        return;
    }
    for (const CoppiaS1& c : kCoppieS1) {
        if (c.holder != Index) continue;
        if (testo == QString(c.valoreSi)) {
            Opt(c.si).setValue(true);
        } else if (testo == QString(c.valoreNo)) {
            Opt(c.no).setValue(true);
        } else {
            Opt(c.si).setValue(false);
            Opt(c.no).setValue(false);
        }
    }
    if (caricamentoInCorso) return;
    // Outside loading: the seat's address must be normalised again.
    if ((Index == 6 || Index == 7 || Index == 8 || Index == 9 || Index == 42) && globali().normalizzatorePresente)
        txt(35).setText(QString());
    ImpostaModificato();
}

void frm_11_ModuloS1::txt_LostFocus(int Index) {
    ui::TextBox& t = txt(Index);
    if (Index == 43 && !t.text().isEmpty() && vb::isNumeric(vb::Variant(t.text())) && vb::val(t.text()) > 60) {
        ui::msgBox(QStringLiteral("Il numero di giorni di proroga è superiore a quello massimo consentito di 60!"),
                   ui::vbExclamation, QStringLiteral("Riq. 7 / SCADENZA DEGLI ESERCIZI"));
        t.setText(QString());
    }
    if (caricamentoInCorso) return;
    QString testo = t.text();
    QString messaggio;
    const int importo = s1ImportoDeiDecimali(Index);
    if (importo >= 0) {
        QString cifre = ControllaNumerico(testo);
        if (!txt(importo).text().isEmpty() && Opt(19).value()) cifre = CompletaDecimali(cifre);
        else cifre.clear();
        t.setText(cifre);
    } else if (s1SoloCifreIndici().contains(Index)) {
        t.setText(ControllaNumerico(testo));
    } else if (s1TestoIndici().contains(Index)) {
        t.setText(trasformaTesto(testo, messaggio, false));
    } else if (s1IMFIndici().contains(Index)) {
        t.setText(trasformaTestoIMF(testo, messaggio));
    } else if (Index == 49) {
        t.setText(trasformaTestoEUID(testo, messaggio));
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

void frm_11_ModuloS1::Dtp_LostFocus(int Index) {
    ui::TextBox& d = Dtp(Index);
    QString testo = d.text();
    ControllaCaratteriData(testo);
    if (testo.isEmpty()) {
        d.setText(QString());
        return;
    }
    testo = testo.trimmed();
    const QString completa = CompletaData(testo, false);
    if (completa == QLatin1String("Errore")) {
        ui::msgBox(QStringLiteral("Valore data errato!"), ui::vbCritical);
        d.setText(QString());
        funzioniGUI::AbilitaDisabilitaControlloGUI(d, true);
        if (!s1FuocoSuVuoto(*this) && activeControl() != &d) s1Fuoco(d);
        return;
    }
    d.setText(completa);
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
    for (const CoppiaS1& c : kCoppieS1) {
        if (Index == c.si) {
            txt(c.holder).setText(QString(c.valoreSi));
            Opt(c.no).setValue(false);
        } else if (Index == c.no) {
            txt(c.holder).setText(QString(c.valoreNo));
            Opt(c.si).setValue(false);
        }
    }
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

// Delete or Space clears an option, and its holder once neither option of
// its pair is chosen.
void frm_11_ModuloS1::Opt_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode == ui::vbKeyDelete || KeyCode == ui::vbKeySpace) {
        Opt(Index).setValue(false);
        for (const CoppiaS1& c : kCoppieS1)
            if ((Index == c.si || Index == c.no) && !Opt(c.si).value() && !Opt(c.no).value())
                txt(c.holder).setText(QString());
        if (Index == 8) {
            Dtp(15).setText(QString());
            bloccoDurata(1);
        } else if (Index == 9) {
            txt(3).setText(QString());
            funzioniGUI::AbilitaDisabilitaControlloGUI(txt(3), false);
        }
    }
    ImpostaModificato();
}

void frm_11_ModuloS1::Chc_Click(int) {
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_11_ModuloS1::Chc_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode == ui::vbKeyDelete || KeyCode == ui::vbKeySpace) Chc(Index).setValue(ui::vbUnchecked);
}

void frm_11_ModuloS1::chkSocProf_Click() {
    TxtSocProf->setText(chkSocProf->value() == ui::vbChecked ? QStringLiteral("X") : QString());
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_11_ModuloS1::ChkScrittureContab_Click() {
    TxtScrittureContab->setText(ChkScrittureContab->value() == ui::vbChecked ? QStringLiteral("X") : QString());
}

void frm_11_ModuloS1::TxtSocProf_Change() {
    chkSocProf->setValue(TxtSocProf->text() == QLatin1String("X") ? ui::vbChecked : ui::vbUnchecked);
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_11_ModuloS1::TxtScrittureContab_Change() {
    ChkScrittureContab->setValue(TxtScrittureContab->text().isEmpty() ? ui::vbUnchecked : ui::vbChecked);
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_11_ModuloS1::cmb_Change(int) {
    if (!caricamentoInCorso) ImpostaModificato();
}

// ---- Code fields' dependants ----------------------------------------------------------

void frm_11_ModuloS1::txtStato_Change(int Index) {
    const QString stato = txtStato(Index).text();
    if (stato.isEmpty()) txtPrv(0).setText(QString());
    if (caricamentoInCorso) return;
    const bool italia = stato == QLatin1String("I");
    if (!italia) txtPrv(0).setText(QString());
    funzioniGUI::AbilitaDisabilitaControlloGUI(cmdCerca(2), italia);
    funzioniGUI::AbilitaDisabilitaControlloGUI(txtPrv(0), italia);
    funzioniGUI::AbilitaDisabilitaControlloGUI(CmbPrv(0), italia);
    if (globali().normalizzatorePresente) {
        cmdNormalizza(0).setEnabled(italia);
        txt(35).setText(QString());
    }
}

void frm_11_ModuloS1::txtPrv_Change(int) {
    if (!caricamentoInCorso && globali().normalizzatorePresente) txt(35).setText(QString());
}

// The legal form: looked up from two characters among the legal forms of
// companies and the others, "VALORE NON CORRETTO!" for a code of neither.
void frm_11_ModuloS1::TxtFormaGiur_Change() {
    const QString codice = TxtFormaGiur->text();
    cmb(1).setBoundText(codice);
    if (codice.isEmpty()) {
        CmbFormaGiur->setListIndex(-1);
        return;
    }
    if (codice.length() < 2) return;
    commonCombo::CaricaCombo(*CmbFormaGiur,
                             QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_FGS UNION SELECT CODICE, DESCRIZIONE "
                                            "FROM TABELLA_FGO ORDER BY DESCRIZIONE"),
                             QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"), codice, true, true);
    if (CmbFormaGiur->listIndex() == -1) TxtFormaGiur->setText(QString());
}

void frm_11_ModuloS1::TxtSedeINPS_Change() {
    const QString sede = TxtSedeINPS->text();
    if (sede.length() < 4 || CmbSedeINPS->listIndex() == -1) return;
    const QString comune = txt(42).text();
    const QString cap = txt(7).text();
    if (!comune.isEmpty() && comune.compare(QLatin1String("ROMA"), Qt::CaseInsensitive) == 0 &&
        INPSDM::EsisteSedeINPSPerCap(sediINPS, cap) && !INPSDM::SedeINPSAmmessa(sediINPS, sede, cap)) {
        ui::msgBox(QStringLiteral("La sede di competenza INPS che hai scelto non è ammessa per il comune indicato nei "
                                  "dati della Sede"),
                   ui::vbInformation);
        TxtSedeINPS->setText(QString());
    }
}

void frm_11_ModuloS1::TxtStatoEUID_Change() {
    const QString stato = TxtStatoEUID->text();
    auto registri = [this](bool abilita) {
        funzioniGUI::AbilitaDisabilitaControlloGUI(*TxtCodRegistroEUID, abilita);
        funzioniGUI::AbilitaDisabilitaControlloGUI(*CmbCodRegistroEUID, abilita);
        funzioniGUI::AbilitaDisabilitaControlloGUI(*cmdCercaAttEUID, abilita);
    };
    if (stato.isEmpty()) {
        TxtCodRegistroEUID->setText(QString());
        registri(false);
    } else if (stato.length() >= 2 && CmbStatoEUID->listIndex() != -1) {
        riempiRegistriEUID(stato, QString(), false);
        TxtCodRegistroEUID->setText(QString());
        registri(true);
    }
}

// The registers of the EUID state (every register when stato is empty),
// each "DESCRIPTION [CODE]", selecting the one of code valore.
void frm_11_ModuloS1::riempiRegistriEUID(const QString& stato, const QString& valore, bool rigaVuota) {
    ui::ComboBox& c = *CmbCodRegistroEUID;
    c.clear();
    if (rigaVuota) c.addItem(QString());
    dao::RecordsetPtr rs =
        stato.isEmpty()
            ? globali().dbZelvo->openRecordset(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_TER ORDER BY CODICE"),
                                               dao::dbOpenSnapshot)
            : globali().dbZelvo->openRecordset(
                  QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_TER WHERE STATO = ? ORDER BY CODICE"),
                  dao::Params{stato}, dao::dbOpenSnapshot);
    int scelto = -1;
    for (; !rs->eof(); rs->moveNext()) {
        const QString codice = rs->value(QStringLiteral("CODICE")).toText();
        c.addItem(vb::trim(rs->value(QStringLiteral("DESCRIZIONE")).toText()) + QStringLiteral(" [") + codice +
                  QStringLiteral("]"));
        if (!valore.isEmpty() && codice.compare(valore, Qt::CaseInsensitive) == 0) scelto = c.listCount() - 1;
    }
    if (scelto >= 0) c.setListIndex(scelto);
}

void frm_11_ModuloS1::TxtCodRegistroEUID_Change() {
    const QString codice = TxtCodRegistroEUID->text();
    if (codice.isEmpty()) {
        CmbCodRegistroEUID->setListIndex(-1);
        return;
    }
    const bool stretto = codice.length() >= 7;
    riempiRegistriEUID(TxtStatoEUID->text(), codice, !stretto);
    if (stretto && CmbCodRegistroEUID->listIndex() == -1) TxtCodRegistroEUID->setText(QString());
}

void frm_11_ModuloS1::TxtCodRegistroEUID_LostFocus() {
    const int l = static_cast<int>(TxtCodRegistroEUID->text().length());
    const bool scelto = CmbCodRegistroEUID->listIndex() != -1 && !CmbCodRegistroEUID->text().isEmpty();
    if (!((l == 0 && scelto) || l == 1 || (l >= 2 && !scelto))) return;
    ui::msgBox(QStringLiteral("Codice Registro inserito non Corretto!"), ui::vbInformation,
               QStringLiteral("Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE"));
    TxtCodRegistroEUID->setText(QString());
    if (!s1FuocoSuVuoto(*this) && activeControl() != TxtCodRegistroEUID) s1Fuoco(*TxtCodRegistroEUID);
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

void frm_11_ModuloS1::AllineaEvidenziazioneOpzioni() {
    auto copia = [](ui::Control& holder, std::initializer_list<ui::Control*> mostrati) {
        const long colore = holder.backColor();
        const bool senzaSegno = colore == ui::vbButtonFace || colore == ui::vbWindowBackground;
        for (ui::Control* c : mostrati) {
            c->setBackColor(senzaSegno ? ui::vbButtonFace : colore);
            c->setToolTipText(senzaSegno ? QString() : holder.toolTipText());
        }
    };
    copia(txt(4), {&Opt(1), &Opt(3)});
    copia(txt(34), {&Opt(15), &Opt(16)});
    copia(txt(39), {&Opt(5), &Opt(6)});
    copia(txt(26), {&Opt(4), &Opt(10)});
    copia(txt(32), {&Opt(14), &Opt(13)});
    copia(txt(31), {&Opt(12), &Opt(11)});
    copia(*TxtDescValuta, {txtValuta});
    copia(*TxtSocProf, {chkSocProf});
}
