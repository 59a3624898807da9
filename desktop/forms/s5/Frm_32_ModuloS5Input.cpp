// The S5 start and change windows' own reactions: the options that enable,
// move or empty their fields, the INPS employer number's check, the family
// member from the person registry or typed in, and the save's checks.

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonContenitori.h"
#include "desktop/forms/s5/Frm_32_ModuloS5.h"
#include "desktop/forms/s5/PagineS5.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "platform/vb/Errore.h"

namespace {

void abilita(ui::Control& c, bool si) { funzioniGUI::AbilitaDisabilitaControlloGUI(c, si); }

}  // namespace

void Frm_32_ModuloS5::collegaEventiS5() {
    Opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    Opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& tasto, int shift) { Opt_KeyDown(i, tasto, shift); });
    txt(47).onValidate = [this](bool& cancel) { txt_Validate(47, cancel); };
    chkTipoSelezione->onClick = [this] { chkTipoSelezione_Click(); };
    CmbCognome->onClick = [this] { comando("CmbCognome_Click", [this] { CmbCognome_Click(); }); };
    cmdAggPersona->onClick = [this] { comando("cmdAggPersona_Click", [this] { cmdAggPersona_Click(); }); };
    // A new family member is chosen from the registry to begin with.
    pannello(familiari).presetAggiungi = [this] { chkTipoSelezione->setValue(ui::vbChecked); };
}

void Frm_32_ModuloS5::DopoCaricamento() {
    if (!inizio()) {
        // The panel states opened every control of a panel to compile; the
        // fields that go with an option stay closed until it is chosen.
        if (!Opt(6).value()) abilita(txt(14), false);
        if (!Opt(0).value()) {
            abilita(txt(18), false);
            lblNote(3).setEnabled(false);
        }
        if (!Opt(17).value()) abilita(txt(8), false);
    }
    CaricaListaPersone(0);
    chkTipoSelezione_Click();
    if (selezioneCollegata_) return;
    selezioneCollegata_ = true;
    // A family row shown in the detail keeps the entry mode chosen.
    dopoGestore(pannello(familiari).griglia->onSelChange, [this] { chkTipoSelezione_Click(); });
    if (inizio()) return;
    // After a deletion asked in the change window (answered or not), the next
    // member is chosen from the registry, and the detail stays closed.
    dopoGestore(pannello(familiari).pulsanti.Cancella->onClick, [this] {
        chkTipoSelezione->setValue(ui::vbChecked);
        chkTipoSelezione_Click();
        if (ui::Frame* d = pannello(familiari).dettaglio)
            commonContenitori::AbilitaDisabilitaControlliFigli(*this, *d, false);
    });
}

// ---- Options ----------------------------------------------------------------------

void Frm_32_ModuloS5::Opt_Click(int Index) {
    if (inizio()) return;
    switch (Index) {
    case 5:
    case 6:
        // The new sign is typed only after "la nuova insegna è la seguente".
        abilita(txt(14), Opt(6).value());
        txt(14).setText(QString());
        break;
    case 0:
        // The date of a total cessation becomes the date of a partial one
        // (a user's choice only: a stored row is shown as it is).
        if (!caricamentoInCorso && !Dtp(2).text().isEmpty()) {
            Dtp(11).setText(Dtp(2).text());
            Dtp(2).setText(QString());
        }
        abilita(txt(18), true);
        txt(18).setBackColor(0xFFFFFF);
        lblNote(3).setEnabled(true);
        break;
    case 11:
        if (!caricamentoInCorso && !Dtp(11).text().isEmpty()) {
            Dtp(2).setText(Dtp(11).text());
            Dtp(11).setText(QString());
        }
        abilita(txt(18), false);
        txt(18).setText(QString());
        lblNote(3).setEnabled(false);
        break;
    case 8:
        txt(16).setVisible(true);
        abilita(txt(16), true);
        lblNote(1).setVisible(true);
        break;
    case 9:
        txt(17).setVisible(true);
        abilita(txt(17), true);
        lblNote(2).setVisible(true);
        break;
    case 16:
        TxtCancImpSoc->setText(QString());
        abilita(txt(8), false);
        txt(8).setText(QString());
        break;
    case 17:
        TxtIscrImpSoc->setText(QString());
        abilita(txt(8), true);
        break;
    default:
        break;
    }
}

// Delete clears an option (the skeleton); in the start window any key on an
// option marks it changed; the change window then also empties what went
// with the partial cessation and the cancellation reason.
void Frm_32_ModuloS5::Opt_KeyDown(int Index, int& KeyCode, int) {
    if (inizio()) {
        if (!caricamentoInCorso) ImpostaModificato();
        return;
    }
    if (KeyCode != ui::vbKeyDelete) return;
    if (Index == 0) {
        abilita(txt(18), false);
        txt(18).setText(QString());
        lblNote(3).setEnabled(false);
    } else if (Index == 17) {
        abilita(txt(8), false);
        txt(8).setText(QString());
    }
}

// The INPS employer number must be right before the focus leaves its box.
void Frm_32_ModuloS5::txt_Validate(int Index, bool& Cancel) {
    if (Index != 47 || caricamentoInCorso) return;
    if (pagineS5::matricolaINPSRifiutata(txt(47))) Cancel = true;
}

// ---- Family member ----------------------------------------------------------------

void Frm_32_ModuloS5::chkTipoSelezione_Click() {
    const bool daAnagrafica = chkTipoSelezione->value() == ui::vbChecked;
    lblCondizione->setCaption(daAnagrafica ? QStringLiteral("Selezione dall'anagrafica")
                                           : QStringLiteral("Compilazione Manuale"));
    ImpostaModalitaSelezione(!daAnagrafica, daAnagrafica);
}

// In the registry selection the surname is taken from the person list (its
// drop-down button beside the locked surname) and the first name and tax code
// follow it; in the manual compilation the three are typed.
void Frm_32_ModuloS5::ImpostaModalitaSelezione(bool manuale, bool daAnagrafica) {
    cmdAggPersona->setVisible(daAnagrafica);
    CmbCognome->setVisible(daAnagrafica);
    ui::TextBox& cognome = cognomeFamiliare();
    cognome.setLocked(daAnagrafica);
    cognome.setBorderStyle(daAnagrafica ? 0 : 1);
    abilita(nomeFamiliare(), manuale);
    abilita(codiceFiscaleFamiliare(), manuale);
}

void Frm_32_ModuloS5::CaricaListaPersone(long idPersona) {
    CmbCognome->clear();
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDPersona, cognome, nome FROM ANAGRAFICA_PERSONE_FISICHE ORDER BY cognome, nome"),
        dao::dbOpenSnapshot);
    int scelta = -1;
    for (; !rs->eof(); rs->moveNext()) {
        CmbCognome->addItem(rs->value(QStringLiteral("cognome")).toText() + QStringLiteral(" - ") +
                            rs->value(QStringLiteral("nome")).toText());
        if (idPersona > 0 && rs->value(QStringLiteral("IDPersona")).toLong() == idPersona)
            scelta = CmbCognome->listCount() - 1;
    }
    if (scelta >= 0) CmbCognome->setListIndex(scelta);
}

// The surname before the first "-" of the item, the first name after it.
void Frm_32_ModuloS5::CmbCognome_Click() {
    const QString voce = CmbCognome->text();
    const int trattino = static_cast<int>(voce.indexOf(QLatin1Char('-')));
    const QString cognome = (trattino < 0 ? voce : voce.left(trattino)).trimmed();
    const QString nome = trattino < 0 ? QString() : voce.mid(trattino + 1).trimmed();
    cognomeFamiliare().setText(cognome);
    CercaPersonaAnagrafica(cognomeFamiliare().text(), nome);
    if (inizio() && !caricamentoInCorso) ImpostaModificato();
}

void Frm_32_ModuloS5::CercaPersonaAnagrafica(const QString& cognome, const QString& nome) {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT codicefiscale, codicefiscale AS codicefiscale2, cognome, nome FROM "
                       "ANAGRAFICA_PERSONE_FISICHE WHERE cognome = ? AND nome = ?"),
        dao::Params{cognome, nome}, dao::dbOpenSnapshot);
    if (rs->eof()) return;
    rs->moveLast();
    const long righe = rs->recordCount();
    rs->moveFirst();
    if (righe > 1) {
        frm70SelezionaOccorenza().OpenForm(
            *rs,
            {QStringLiteral("Codice Fiscale"), QStringLiteral("Codice Fiscale"), QStringLiteral("Cognome"),
             QStringLiteral("Nome")},
            {0},
            QStringLiteral("Sono state riscontrate ") + QString::number(righe) +
                QStringLiteral(" occorrenze per il cognome selezionato. Selezionare quello corretto"),
            QStringLiteral("codicefiscale"));
        if (rs->eof()) return;
    }
    codiceFiscaleFamiliare().setText(rs->value(QStringLiteral("codicefiscale")).toText());
    nomeFamiliare().setText(rs->value(QStringLiteral("nome")).toText());
}

// The person registry, in its selection mode: the person chosen there is
// chosen in the list and looked up.
void Frm_32_ModuloS5::cmdAggPersona_Click() {
    const QString cognome = cognomeFamiliare().text();
    const QString nome = nomeFamiliare().text();
    long id = 0;
    {
        frm_19_PersoneFisiche registro;
        registro.OpenForm(cognome + QLatin1Char(' ') + nome, cognome, nome, id, false, true, QString(), false, nullptr,
                          nullptr);
    }
    if (id < 1) {
        CaricaListaPersone(0);
        return;
    }
    CaricaListaPersone(id);
    CmbCognome_Click();
}

// ---- Save ---------------------------------------------------------------------------

// The family member being entered: a tax code that is there, right, and of
// that surname and name.
bool Frm_32_ModuloS5::controllaFamiliare() {
    const PannelloGriglia& p = pannello(familiari);
    if (!p.pulsanti.Salva->enabled()) return true;
    const QString titolo =
        inizio() ? QStringLiteral("Riq. AD / LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL' ATTIVITÀ DELL' IMPRESA")
                 : QStringLiteral("Riq. BD / VARIAZIONI DI LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL'ATTIVITÀ "
                                  "DELL'IMPRESA");
    const QString punto = inizio() ? QStringLiteral(".") : QString();
    const QString cf = codiceFiscaleFamiliare().text();
    QString messaggio;
    if (cf.isEmpty())
        messaggio = QStringLiteral("Codice fiscale non inserito") + punto;
    else if (!commonCodiceFiscale::verificaCodiceFiscale(cf)) {
        messaggio = QStringLiteral("Codice fiscale errato") + punto;
        if (!inizio()) funzioniGUI::mostraScheda(*SSTab1, 5);
    } else if (!commonCodiceFiscale::verificaCFEsterna(cf, cognomeFamiliare().text(), nomeFamiliare().text()))
        messaggio = QStringLiteral("Codice fiscale errato") + punto;
    if (messaggio.isEmpty()) return true;
    funzioniGUI::avvisoControllo(messaggio, titolo);
    return false;
}

// The roll being entered (change window): a province code with its item
// chosen, or neither.
bool Frm_32_ModuloS5::controllaProvinciaAlbo() {
    const PannelloGriglia& p = pannello(albi);
    if (inizio() || !p.pulsanti.Salva->enabled()) return true;
    const int l = static_cast<int>(txtPrv->text().length());
    const int scelta = CmbPrv->listIndex();
    const bool sbagliata = (l < 2 && scelta >= 0) || (l >= 2 && scelta == -1) || l == 1;
    if (!sbagliata) return true;
    funzioniGUI::avvisoControllo(QStringLiteral("Codice Provincia non Corretto!"),
                                 QStringLiteral("Riq. B4 / ISCRIZIONI IN ALBI, RUOLI, ELENCHI, REGISTRI etc."));
    funzioniGUI::mostraScheda(*SSTab1, 6);
    funzioniGUI::mostraScheda(*SSTab2, 0);
    return false;
}

// Before anything is written (the free descriptions were cleaned by the
// skeleton): the family member and the roll being entered checked; the
// skeleton then confirms the open rows and writes everything in one
// transaction.
bool Frm_32_ModuloS5::ControlliSalvataggio() {
    return controllaFamiliare() && controllaProvinciaAlbo();
}
