// The I2 window's load steps of its own, the checks before saving, the save,
// the checks of the grid rows, the collaborator's check and double click, and
// the closing.

#include "core/common/Globali.h"
#include "core/common/IgnoraErrori.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/forms/i2/frm_37_ModuloI2.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIEsiti.h"
#include "platform/ui/Look.h"

#include <QDate>
#include <QMap>

namespace {

const QString kTitoloPannelloAC = QStringLiteral("Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
const QString kCodiceErrato = QStringLiteral("Codice fiscale errato");

// A hidden tab is not brought forward; a warning shows the arrow pointer.
using funzioniGUI::mostraScheda;
using funzioniGUI::avvisoControllo;

// The date of a date box ("DD/MM/YYYY"); an invalid date for anything else.
QDate dataDi(const ui::TextBox& casella) {
    return QDate::fromString(casella.text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// ---- Opening and load -------------------------------------------------------------

void frm_37_ModuloI2::OpenForm(const ArgomentiApertura& argomenti) {
    codiceFiscaleImpresa = argomenti.codiceFiscale.trimmed();
    denominazioneImpresa = argomenti.denominazione.trimmed();
    FormModulo::OpenForm(argomenti);
}

void frm_37_ModuloI2::RiempiCombo() {
    const QString sta = QStringLiteral("TABELLA_STA");
    // The states: Italy first; an empty first item only where a state may
    // stay unanswered.
    for (int i : cmbStato.indices()) {
        const bool senzaVuota = i == 0 || i == 2 || i == 3 || i == 5 || i == 7;
        ignoraErrori([&] {
            commonCombo::CaricaComboValoreInTesta(cmbStato(i), sta, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"),
                                                  QStringLiteral("I"), QString(), senzaVuota);
        });
    }
    for (int i : CmbPrv.indices())
        ignoraErrori([&] {
            commonCombo::CaricaComboLookup(CmbPrv(i), QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                           QStringLiteral("DESCRIZIONE"), QString(), false, QString(), i == 3 || i == 8);
        });
    ignoraErrori([&] {
        commonCombo::CaricaComboDaLista(*CmbTipologia, QStringLiteral("DI;PF"),
                                        QStringLiteral("DITTA INDIVIDUALE;PERSONA FISICA"), QString(), false, QString(),
                                        true);
    });
    ignoraErrori([&] { CaricaComboImpreseRete(0); });
    ignoraErrori([&] { CaricaComboTitolare(); });
    // The places' wrong codes are refused under titles of their own, which
    // differ from the titles of the municipality refusals.
    const QString tAC = QStringLiteral("AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
    const QMap<ui::TextBox*, QString> titoli{
        {&txtStato(0), QStringLiteral("Riq. 1 / DATI ANAGRAFICI DELL'IMPRENDITORE")},
        {&txtStato(2), QStringLiteral("Riq. 2 / RESIDENZA ANAGRAFICA DELL'IMPRENDITORE")},
        {&txtStato(3), QStringLiteral("Riq. 5 / NUOVA SEDE DELL'IMPRESA")},
        {&txtStato(5), QStringLiteral("Riq. AB / DATI ARTIGIANI")},
        {&txtStato(7), QStringLiteral("Riq. ") + tAC},
        {&txtStato(9), QString()},
        {&txtPrv(0), QStringLiteral("Riq. 1 / DATI ANAGRAFICI")},
        {&txtPrv(1), QStringLiteral("Riq. 2 / RESIDENZA ANAGRAFICA DELL' IMPRENDITORE")},
        {&txtPrv(2), QStringLiteral("Riq. 5 / SEDE DELL'IMPRESA")},
        {&txtPrv(4), QStringLiteral("15 / ISTANZA DI CANCELLAZIONE DELL'IMPRESA")},
        {&txtPrv(5), QStringLiteral("Riq. AB / DATI ARTIGIANI")},
        {&txtPrv(6), tAC},
        {&txtPrv(7), tAC}};
    for (CampoCodice& c : campiCodice)
        if (titoli.contains(c.codice)) c.titolo = titoli.value(c.codice);
}

void frm_37_ModuloI2::DopoLettura() {
    collaboratori.azzera();
    operazioneACModificata = false;
    // The declaration's frames follow the option read.
    {
        CaricamentoModulo quieto(caricamentoInCorso);
        const int voce = OptIscr->value() ? 1 : OptNonIscr->value() ? 2 : OptCanc->value() ? 3 : 0;
        if (CmbOperazione->listIndex() != voce) CmbOperazione->setListIndex(voce);
    }
    dipendenzeOpzioni();
    SSTab_Click(0, SSTab(0).tab());
}

void frm_37_ModuloI2::collegaDopoCaricamento() {
    dopoGestore(Grd(kFamiliari).onSelChange,
                [this] { comando("Grd_SelChange", [this] { CaricaComboPersone(*CmbAnagraficaAB, 0); }); });
    dopoGestore(Grd(kImpreseRete).onSelChange, [this] { comando("Grd_SelChange", [this] { CaricaComboImpreseRete(0); }); });
    // Annulla of the family members taking part and of the family
    // collaborators leaves their detail empty.
    for (const auto& [annulla, dettaglio] : {std::pair{11, 9}, std::pair{14, 10}})
        dopoGestore(Cmd(annulla).onClick, [this, d = dettaglio] {
            CaricamentoModulo quieto(caricamentoInCorso);
            funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(d));
        });
    // A register's letter opens its row for Ok and Annulla but leaves the
    // grid usable; the network's fulfilment opens the network row's Ok and
    // Annulla and holds its grid.
    dopoGestore(TxtLettera->onChange, [this] {
        if (!caricamentoInCorso) Grd(kAlbi).setEnabled(true);
    });
    dopoGestore(TxtTipoAdempimento->onChange, [this] {
        if (caricamentoInCorso) return;
        PannelloGriglia& rete = *gruppo(kImpreseRete);
        rete.pulsanti.Salva->setEnabled(true);
        rete.pulsanti.Annulla->setEnabled(true);
        rete.griglia->setEnabled(false);
    });
    // The collaborator's event decides whether his preposto counts: a new
    // event is checked against the other prepostos.
    dopoGestore(TxtTipoEvento(1).onChange, [this] {
        if (!caricamentoInCorso) ControllaQualificaPreposto(74, collaboratori.idSelezionato);
    });
    // A refused "&Applica" leaves no failure behind for the next command.
    dopoGestore(cmd_Salva->onClick, [this] { erroreControlli = false; });
    collaboratori.collega();
}

void frm_37_ModuloI2::DopoCaricamento() {
    if (!collegatoDopoCaricamento_) {
        collegatoDopoCaricamento_ = true;
        collegaDopoCaricamento();
        frImpreseFacchinaggio->setVisible(true);
        // A stored new firm name stands for the company from now on.
        const QString nuova = txt(5).text().trimmed();
        if (!nuova.isEmpty() && nuova != denominazioneImpresa) denominazioneImpresa = nuova;
    }
    DopoCaricamentoAnagrafica();
}

void frm_37_ModuloI2::SolaLettura() {
    for (ui::CommandButton* b : {CmdaggAnagrafica, CmdaggResidenza, cmdDitta, cmdSede}) b->setEnabled(false);
}

void frm_37_ModuloI2::AggiornaPulsantiSalvataggio() { AbilitaApplicaAnnulla(); }

// ---- The checks before saving -----------------------------------------------------------

// The long descriptions cleaned and the residence and seat normalised; the
// tax codes of panels AC and 32; the grid rows still open stored, each with
// its own checks (the collaborator's detail of AC last); then the new tax
// code of panel 1, the successor's and the municipalities. A row refused
// stops the save there and stays open as typed, with the rows after it.
bool frm_37_ModuloI2::ControlliSalvataggio() {
    erroreControlli = false;
    for (int i : {22, 23, 24, 25, 26, 27, 100, 33, 42, 47, 57, 71, 87, 88, 89, 90, 91, 92}) {
        if (txt(i).text().isEmpty()) continue;
        QString messaggio;
        const QString pulito = commonControlloInput::trasformaTesto(txt(i).text(), messaggio, false);
        if (pulito != txt(i).text()) txt(i).setText(pulito);
    }
    // The residence and the seat of panels to compile, normalised quietly.
    for (int r : {2, 25}) {
        const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), r);
        if (i < 0 || !riquadriModulo()[static_cast<size_t>(i)].daCompilare) continue;
        if (r == 2)
            commonNormalizzazione::NormalizzaIndirizzoControlliAuto(txtStato(2), txtPrv(1), txtComune(1), txt(1), txt(2),
                                                                    txt(4), txt(0), txt(58));
        else
            commonNormalizzazione::NormalizzaIndirizzoControlliAuto(txtStato(3), txtPrv(2), txtComune(2), txt(12),
                                                                    txt(13), txt(11), txt(10), txt(61));
    }
    if (!txt(63).text().isEmpty() && !commonCodiceFiscale::verificaCodiceFiscale(txt(63).text())) {
        avvisoControllo(kCodiceErrato, kTitoloPannelloAC);
        mostraScheda(SSTab(0), 15);
        Fra(0).setVisible(false);
        erroreControlli = true;
    }
    if (!txt(86).text().isEmpty() && !commonCodiceFiscale::verificaCodiceFiscale(txt(86).text())) {
        avvisoControllo(kCodiceErrato, QStringLiteral("Riq. 32 / Reti di Imprese"));
        mostraScheda(SSTab(0), 14);
        erroreControlli = true;
    }
    if (erroreControlli) return false;
    // The rows of B, 32 and 9 are all stored that can be; a refusal among
    // them keeps the later panels' rows open.
    if (!confermaRigheAperte(4)) {
        erroreControlli = true;
        return false;
    }
    return controllaCodiciFiscali() && controllaComuni();
}

// The municipalities of panels 2, 1, 5 and 15 against their provinces; the
// first refused brings its panel to the front.
bool frm_37_ModuloI2::controllaComuni() {
    struct Voce {
        ui::TextBox* stato;
        ui::TextBox* provincia;
        ui::TextBox* comune;
        QString riquadro;
        int scheda, interna;
        ui::TextBox* fuoco;
        const char* titolo;
    };
    const Voce voci[] = {
        {&txtStato(2), &txtPrv(1), &txtComune(1), SSTab(1).tabCaption(1), 1, 1, &txtStato(2),
         "Riq. 2 / NUOVA RESIDENZA ANAGRAFICA DELL'IMPRENDITORE "},
        {&txtStato(0), &txtPrv(0), &txtComune(0), SSTab(1).tabCaption(0), 1, 0, &txtStato(0),
         "Riq. 1 / MODIFICA DEL CODICE FISCALE E DEI DATI ANAGRAFICI"},
        {&txtStato(3), &txtPrv(2), &txtComune(2), SSTab(0).tabCaption(1), 1, 4, &txtStato(3),
         "Riq. 5 / NUOVA SEDE DELL'IMPRESA"},
        {nullptr, &txtPrv(4), &txtComune(3), SSTab(0).tabCaption(8), 8, -1, &txtPrv(4),
         "Riq. 15 / ISTANZA DI CANCELLAZIONE DELL'IMPRESA"},
    };
    for (const Voce& v : voci) {
        if (commonControlloInput::VerificaComune(v.stato, *v.provincia, *v.comune, v.riquadro)) continue;
        mostraScheda(SSTab(0), v.scheda);
        if (v.interna >= 0) mostraScheda(SSTab(1), v.interna);
        funzioniGUI::daiFuoco(*v.fuoco);
        avvisoControllo(QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"),
               QString::fromUtf8(v.titolo));
        erroreControlli = true;
        return false;
    }
    return true;
}

// The new tax code (or VAT number) of panel 1 and the subentrant's tax code.
bool frm_37_ModuloI2::controllaCodiciFiscali() {
    auto pannello1 = [this] {
        mostraScheda(SSTab(0), 1);
        mostraScheda(SSTab(1), 0);
        funzioniGUI::daiFuoco(txt(7));
        txt(7).setSelStart(0);
        txt(7).setSelLength(static_cast<int>(txt(7).text().length()));
        erroreControlli = true;
        return false;
    };
    const QString nuovo = txt(7).text();
    if (!nuovo.isEmpty()) {
        if (Opt(4).value()) {
            if (!commonCodiceFiscale::verificaCFDatiAnagrafici(nuovo, txt(8).text(), txt(9).text(), dataDi(Dtp(5)),
                                                               cmbCol(1).text(), true))
                return pannello1();
        } else if (!commonCodiceFiscale::verificaCodiceFiscale(nuovo)) {
            avvisoControllo(QStringLiteral("P.IVA formalmente errata"), QStringLiteral("Controllo P.IVA"));
            return pannello1();
        }
    }
    if (!commonCodiceFiscale::verificaCodiceFiscale(txt(35).text())) {
        avvisoControllo(kCodiceErrato, QStringLiteral("Riq. 17 / IMPRESA SUBENTRANTE NELL'ATTIVITA' DELLA SEDE"));
        mostraScheda(SSTab(0), 8);
        funzioniGUI::daiFuoco(txt(35));
        erroreControlli = true;
        return false;
    }
    return true;
}

// ---- The checks of the grid rows --------------------------------------------------------

bool frm_37_ModuloI2::controllaFamiliarePartecipe() {
    const QString titolo = QString::fromUtf8(
        "Riq. 20 / VARIAZIONI DI LAVORO PRESTATO DA TERZI E FAMIGLIARI PARTECIPI ALL'ATTIVITÀ DELL'IMPRESA");
    const QString codice = txt(41).text();
    auto rifiuta = [this, &titolo](const QString& testo) {
        avvisoControllo(testo, titolo);
        erroreControlli = true;
        return false;
    };
    if (codice.isEmpty()) return rifiuta(QStringLiteral("Codice fiscale non inserito"));
    if (!commonCodiceFiscale::verificaCodiceFiscale(codice)) {
        rifiuta(kCodiceErrato);
        mostraScheda(SSTab(0), 9);
        return false;
    }
    if (!commonCodiceFiscale::verificaCFEsterna(codice, txt(39).text(), txt(40).text())) return rifiuta(kCodiceErrato);
    return true;
}

bool frm_37_ModuloI2::controllaFamiliareCollaboratore() {
    const QString titolo = QStringLiteral("Riq. AB / DATI ARTIGIANI");
    bool errore = false;
    const QString codice = txt(45).text().trimmed();
    if (!codice.isEmpty()) {
        const QDate nascita = dataDi(Dtp(29));
        if (!nascita.isValid()) {
            avvisoControllo(QStringLiteral("Inserire data di nascita"), titolo);
            errore = true;
        } else if (!commonCodiceFiscale::verificaCFDatiAnagrafici(codice, txt(43).text(), txt(44).text(), nascita,
                                                                  cmbSesso(0).text(), true)) {
            funzioniGUI::daiFuoco(txt(45));
            errore = true;
        }
    }
    if (!commonControlloInput::VerificaComune(&txtStato(5), txtPrv(5), txtComune(4), SSTab(0).tabCaption(10)) &&
        !errore) {
        avvisoControllo(QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"), titolo);
        errore = true;
    }
    if (errore) erroreControlli = true;
    return !errore;
}

// The collaborator's tax code against his birth date, then his places of
// birth and residence; the residence is normalised quietly.
bool frm_37_ModuloI2::controllaCollaboratore() {
    auto rifiuta = [this](bool codice) {
        if (codice) erroreControlli = true;
        return false;
    };
    const QString codice = txt(84).text().trimmed();
    if (!codice.isEmpty()) {
        const QDate nascita = dataDi(Dtp(36));
        if (!nascita.isValid()) {
            avvisoControllo(QStringLiteral("Inserire data di nascita"), kTitoloPannelloAC);
            return rifiuta(true);
        }
        if (!commonCodiceFiscale::verificaCFDatiAnagrafici(codice, txt(82).text(), txt(83).text(), nascita,
                                                           cmbSesso(1).text(), false)) {
            avvisoControllo(QStringLiteral("Codice fiscale errato."), kTitoloPannelloAC);
            return rifiuta(true);
        }
    }
    if (globali().normalizzatorePresente)
        commonNormalizzazione::NormalizzaIndirizzoControlliAuto(txtStato(9), txtPrv(7), txtComune(6), txt(79), txt(80),
                                                                txt(68), txt(77), txt(62));
    const QString pagina = SSTab(0).tabCaption(15);
    const bool nascita = commonControlloInput::VerificaComune(&txtStato(7), txtPrv(6), txtComune(5), pagina);
    const bool residenza = commonControlloInput::VerificaComune(&txtStato(9), txtPrv(7), txtComune(6), pagina);
    if (!nascita || !residenza) return rifiuta(false);
    return true;
}

// ---- The save ---------------------------------------------------------------------------

bool frm_37_ModuloI2::SalvaDatiModulo() { return SalvaModulo(); }

// Yes on the closing question checks the four municipalities first, each
// with its own box and all of them even after a refusal; any refusal keeps
// the window open, unsaved.
bool frm_37_ModuloI2::SalvaPerChiusura() {
    bool validi = commonControlloInput::VerificaComune(&txtStato(0), txtPrv(0), txtComune(0), SSTab(1).tabCaption(0));
    validi = commonControlloInput::VerificaComune(&txtStato(3), txtPrv(2), txtComune(2), SSTab(0).tabCaption(1)) && validi;
    validi = commonControlloInput::VerificaComune(&txtStato(2), txtPrv(1), txtComune(1), SSTab(1).tabCaption(1)) && validi;
    validi = commonControlloInput::VerificaComune(nullptr, txtPrv(4), txtComune(3), SSTab(0).tabCaption(8)) && validi;
    return validi && SalvaModulo();
}

// The registry copy-back follows a save that was written, never one that
// failed or was refused.
void frm_37_ModuloI2::ScrittureCollegateConfermate() {
    CopiaInAnagrafica();
    PreparaRicercheAnagrafica();
}

void frm_37_ModuloI2::AnnullaModifiche() {
    cmdDettagli->setEnabled(false);
    FormModulo::AnnullaModifiche();
}

// ---- The collaborator's detail -------------------------------------------------------------

void frm_37_ModuloI2::Grd_DblClick(int Index) {
    if (Index == kCollaboratori) collaboratori.doppioClic();
}

// ---- Small procedures ------------------------------------------------------------------------

void frm_37_ModuloI2::CaricaComboImpreseRete(long IDImpresa) {
    CmbImpresa->clear();
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDImpresa, Denominazione1 FROM ANAGRAFICA_IMPRESE WHERE Len(codiceFiscale) <= 11 OR "
                       "codiceFiscale IS NULL ORDER BY Denominazione1"),
        dao::dbOpenSnapshot);
    int scelta = -1;
    for (; !rs->eof(); rs->moveNext()) {
        CmbImpresa->addItem(rs->value(QStringLiteral("Denominazione1")).toText());
        const long id = rs->value(QStringLiteral("IDImpresa")).toLong();
        CmbImpresa->setItemData(CmbImpresa->listCount() - 1, id);
        if (IDImpresa > 0 && id == IDImpresa) scelta = CmbImpresa->listCount() - 1;
    }
    if (scelta >= 0) CmbImpresa->setListIndex(scelta);
}

void frm_37_ModuloI2::SvuotaResidenza() {
    for (ui::TextBox* t : {&Dtp(0), &txtStato(2), &txtPrv(1), &txt(0), &txtComune(1), &txt(1), &txt(2), &txt(3), &txt(4)})
        t->setText(QString());
}

QString frm_37_ModuloI2::LeggiCCIAAModulo() {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT CCIAAdi FROM MODULO_I2 WHERE IDMODULO_I2 = ?"), dao::Params{vb::Variant(idModulo)},
        dao::dbOpenSnapshot);
    if (rs->eof()) return QString();
    return rs->value(QStringLiteral("CCIAAdi")).toText().trimmed().toUpper();
}

// The companions of the value boxes take their marks: the pairs and ticks
// are the skeleton's, the court's code box is the window's own.
void frm_37_ModuloI2::CopiaSegni() {
    FormModulo::CopiaSegni();
    ComportamentiControlli::copiaSegni(*txtDescTribunale, {TxtTribunale});
}

void frm_37_ModuloI2::EvidenziaOpzioniCollegate() { CopiaSegni(); }
