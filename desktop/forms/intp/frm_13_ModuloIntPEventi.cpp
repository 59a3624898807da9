// The INT P single page's own handlers: the load steps, the person or
// company of panel 1, the option buttons, the text, date and code changes,
// the duration of an office, the AC declaration and its INPS code rules,
// the registry buttons of panels 1 and 2.

#include "core/common/Globali.h"
#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QIcon>

namespace {

const QString kPrimaCifraUnoDue = QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 1 o 2!");

}  // namespace

// ---- Load -----------------------------------------------------------------------

void frm_13_ModuloIntP::RiempiCombo() {
    Globali& g = globali();
    if (g.nomeApplicazione == QLatin1String("Pirel Zodu")) {
        const QString icona = win::resolvePath(QStringLiteral("lib\\images\\pirel3.ico"));
        if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
    }
    SSTab1->setTab(0);
    CmbOperazione->clear();
    for (const char* voce : {"", "ISCRIZIONE", "NON ISCRIZIONE", "CANCELLAZIONE"})
        CmbOperazione->addItem(QString::fromLatin1(voce));
    if (txtStato(8).text().isEmpty()) txtStato(8).setText(QStringLiteral("I"));
    CmbOperazione->setListIndex(0);
    CmbOperazione_Click();
    collegaEventiIntP();
}

// After the row is read: no stored operation shows the blank one; the
// subject of panel 1 is matched with the registry.
void frm_13_ModuloIntP::DopoLettura() {
    if (!Opt(6).value() && !Opt(7).value() && !Opt(8).value()) {
        CmbOperazione->setListIndex(0);
        CmbOperazione_Click();
    }
    svuotaCampiCollegati = false;
    anagraficaDaAggiornare = false;
    confrontaDopoLettura(txt(9), txt(8), txt(5), txt(6));
}

void frm_13_ModuloIntP::DopoCaricamento() {
    collegaDopoSkeleton();
    cmdNormalizza(0).setVisible(globali().normalizzatorePresente);
    ImpostaTipoCompilazione(chkTipoSelezione->value() != ui::vbChecked, chkTipoSelezione->value() == ui::vbChecked);
    regolaFrameAC();
    datiModificati = false;
    AbilitaApplicaAnnulla();
}

void frm_13_ModuloIntP::collegaEventiIntP() {
    if (!collegaEventiFinestra(txt(40))) return;
    TxtTipoEvento.handle(&ui::TextBox::onChange, [this](int i) { TxtTipoEvento_Change(i); });
    TxtDurata->onChange = [this] { TxtDurata_Change(); };
    CmdaggAnagrafica->onClick = [this] { comando("CmdaggAnagrafica_Click", [this] { CmdaggAnagrafica_Click(); }); };
    CmdaggResidenza->onClick = [this] { comando("CmdaggResidenza_Click", [this] { CmdaggResidenza_Click(); }); };
}

// ---- Panel 1: person or company -------------------------------------------------

void frm_13_ModuloIntP::Opt_Click(int Index) {
    switch (Index) {
    case 0:
    case 1: {
        const bool persona = Index == 0;
        lbl(101).setVisible(true);
        sceltaSoggetto(persona);
        // One change date, in the box of the subject chosen.
        funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(4), persona);
        funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(2), !persona);
        lbl(88).setCaption(QStringLiteral("Data di variazione"));
        break;
    }
    case 6:
    case 7:
    case 8:
        // The combo's click lays the panel out (a choice already shown raises none).
        CmbOperazione->setListIndex(Index - 5);
        if (caricamentoInCorso) return;
        svuotaCampiCollegati = true;
        break;
    case 35:
    case 36:
        rispostaPreposto();
        return;
    default:
        break;
    }
    if (caricamentoInCorso) return;
    ImpostaModificato();
}

void frm_13_ModuloIntP::senzaSoggetto(bool conDomicilio) {
    cmdCancellaRiquadro(ruoli.riquadro1).setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{&Fra(1), &Fra(3), &lbl(101), chkTipoSelezione, lblCondizione})
        w->setVisible(false);
    for (int t : {19, 7}) {
        txt(t).setText(QString());
        txt(t).setVisible(false);
    }
    if (conDomicilio) Fra(0).setVisible(false);
    postoDelSoggetto();
}

void frm_13_ModuloIntP::chkTipoSelezione_Click() { cambiaTipoSelezione(*CmdaggAnagrafica, *CmdaggDitta); }

void frm_13_ModuloIntP::CmbAnagrafica_Click() {
    QString cognome, nome;
    dividiVoce(CmbAnagrafica->text(), cognome, nome);
    txt(8).setText(QString());
    txt(9).setText(cognome);
    svuotaDomicilio();
    CaricaPersonaDaAnagrafica(ruoli.riquadro1, txt(9).text(), nome, 0);
}

void frm_13_ModuloIntP::CmdaggAnagrafica_Click() { salvaPersonaInAnagrafica(chkTipoSelezione->value() == ui::vbChecked); }

void frm_13_ModuloIntP::CmdaggResidenza_Click() {
    if (Opt(0).value())
        CaricaDomicilioDaAnagrafica(txt(9).text(), txt(8).text(), QStringLiteral("PF"));
    else
        CaricaDomicilioDaAnagrafica(txt(5).text(), txt(6).text(), QStringLiteral("PG"));
}

// ---- Registry selection or manual entry -------------------------------------------

void frm_13_ModuloIntP::ImpostaTipoCompilazione(bool manuale, bool selezione) {
    FinestraIntP::ImpostaTipoCompilazione(manuale, selezione);
    if (!domicilioDaAnagrafica()) CmdaggResidenza->setVisible(selezione);
}

bool frm_13_ModuloIntP::domicilioDaAnagrafica() const {
    const InfoRiquadro* domicilio = riquadro(ruoli.riquadro2);
    return domicilio && domicilio->daCompilare;
}

// Without panel 2 in the panel list the subject's registry data are not
// checked; with it, the address only when panel 2 is to be filled.
bool frm_13_ModuloIntP::verificaAnagrafica1(bool, bool& conIndirizzo) const {
    conIndirizzo = domicilioDaAnagrafica();
    return riquadro(ruoli.riquadro2) != nullptr;
}

FinestraIntP::PickerAnagrafica frm_13_ModuloIntP::pickerImprese() const {
    return {"IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, codiceFormaGiuridica, numeroREA, CCIAAdi, "
            "dataCostituzione, CodiceStato, codiceProvincia, Comune, Cap, Frazione, Via, nrCivico, Presso, "
            "prefissoTelefono, nrTelefono, prefissoTelefax, telefax, sito_internet, indirizzo_email_nome, "
            "indirizzo_email_sito, NULL AS vuoto1, NULL AS vuoto2, NULL AS vuoto3, nome_email_certificata, "
            "dominio_email_certificata, NULL AS residenza_domicilio, IQSedeLegale",
            titoli({"IDImpresa", "Denominazione 1", "Denominazione 2", "Codice Fiscale", "Forma Giuridica", "Num. REA",
                    "CCIAA", "Data Costituzione", "Stato Costituzione", "Provincia", "Comune", "Cap", "Frazione",
                    "Via", "Nr. Civico", "Presso", "Prefisso Telefono", "Telefono", "Prefisso Telefax", "Telefax",
                    "Sito Internet", "Indirizzo Email nome", "indirizzo Email sito", "", "", "",
                    "Nome Email Certificata", "Dominio Email Certificata", "Residenza Domicilio", "IQ Residenza"}),
            {0, 29}};
}

bool frm_13_ModuloIntP::residenzaACVerificata() const { return TxtTipoEvento(1).text() == QLatin1String("I"); }

bool frm_13_ModuloIntP::prepostoRegolato() const {
    const QString evento = TxtTipoEvento(1).text();
    return evento == QLatin1String("I") || evento == QLatin1String("M");
}

void frm_13_ModuloIntP::svuotaDomicilio() {
    const Indirizzo& d = ruoli.domicilio;
    for (ui::TextBox* t : {d.stato, d.provincia, d.comune, d.cap, d.frazione, d.via, d.civico, ruoli.presso})
        t->setText(QString());
}

// ---- Text, dates, states and provinces ----------------------------------------------

void frm_13_ModuloIntP::txt_Change(int Index) {
    if (Index == 5) confrontaImpresa(txt(5), txt(6));
    if (Index == 8 || Index == 9) confrontaPersona(txt(9), txt(8), txt(7));
    if (Index == 74) ControllaPreposto(74, idCollaboratoreCorrente);
    if (caricamentoInCorso) return;
    static const QList<int> anagrafici{0, 1, 2, 3, 5, 6, 7, 8, 9, 19, 20, 21, 22, 29, 60, 61};
    if (anagrafici.contains(Index)) anagraficaDaAggiornare = true;
    if (QList<int>{4, 68, 74, 77, 79, 80, 82, 83, 84}.contains(Index)) dettaglioACModificato = true;
}

void frm_13_ModuloIntP::Dtp_Change(int Index) {
    // The person's and the company's change dates hold one date.
    if (Index == 2 && Dtp(4).text() != Dtp(2).text()) Dtp(4).setText(Dtp(2).text());
    if (Index == 4 && Dtp(2).text() != Dtp(4).text()) Dtp(2).setText(Dtp(4).text());
    if (caricamentoInCorso) return;
    if (QList<int>{0, 2, 3, 4}.contains(Index)) anagraficaDaAggiornare = true;
    if (QList<int>{6, 36, 37, 41}.contains(Index)) dettaglioACModificato = true;
}

void frm_13_ModuloIntP::txtStato_Change(int Index) {
    if (caricamentoInCorso) return;
    if (QList<int>{2, 3, 4, 6}.contains(Index)) anagraficaDaAggiornare = true;
    if (Index == 0 || Index == 5) dettaglioACModificato = true;
}

void frm_13_ModuloIntP::txtPrv_Change(int Index) {
    if (caricamentoInCorso) return;
    if (Index <= 1) anagraficaDaAggiornare = true;
    if (Index == 3 || Index == 4) dettaglioACModificato = true;
}

// The collaborator's event decides the preposto rule.
void frm_13_ModuloIntP::TxtTipoEvento_Change(int Index) {
    if (Index != 1 || caricamentoInCorso) return;
    ControllaPreposto(74, idCollaboratoreCorrente);
    dettaglioACModificato = true;
}

// The duration of an office: years or financial years (NA, NE) in txt(13),
// the balance-sheet approval (AB) in Dtp(12); the boxes a code does not ask
// for are hidden and emptied. The description follows the user's choice.
void frm_13_ModuloIntP::TxtDurata_Change() {
    const QString codice = TxtDurata->text();
    if (codice.length() >= 2) {
        const bool anni = codice == QLatin1String("NA") || codice == QLatin1String("NE");
        const bool bilancio = codice == QLatin1String("AB");
        lbl(120).setVisible(anni);
        txt(13).setVisible(anni);
        if (!anni) txt(13).setText(QString());
        lbl(118).setVisible(bilancio);
        Dtp(12).setVisible(bilancio);
        if (!bilancio) Dtp(12).setText(QString());
    }
    if (!caricamentoInCorso) txt(38).setText(CmbDurata->listIndex() >= 0 ? descrizioneVoce(CmbDurata->text()) : QString());
}

// ---- Panel AC: the declaration ------------------------------------------------------

// On tab 3 the operation frame and the collaborators' grid, the declaration
// frame when an operation is chosen; none while a collaborator is open.
void frm_13_ModuloIntP::regolaFrameAC() {
    const bool ac = SSTab1->tab() == 3;
    const bool dettaglio = Fra(9).visible();
    Grid(2).setVisible(ac);
    Frm(2).setVisible(ac && !dettaglio);
    Frm(3).setVisible(ac && !dettaglio && !CmbOperazione->text().isEmpty());
}

void frm_13_ModuloIntP::rifiutaCodiceINPS(const QString& messaggio, const QString& titolo, bool sempre) {
    ui::msgBox(messaggio, ui::vbInformation, titolo);
    txtCodINPS->setText(QString());
    if (sempre)
        funzioniGUI::daiFuoco(*txtCodINPS);
    else
        riportaFuoco(*txtCodINPS);
}

// The first digit of the INPS company code typed, by the operation and the
// reason of a non-registration.
void frm_13_ModuloIntP::codiceINPSCambiato() {
    const QString codice = txtCodINPS->text();
    if (caricamentoInCorso || codice.length() != 1) return;
    const int prima = primaCifra(codice);
    const QString motivo = txtCodSelezionato->text();
    const QString operazione = CmbOperazione->text();
    const QString titoloAC = QString::fromUtf8(kTitoloAC);
    const bool unoODue = prima == 1 || prima == 2;
    if (operazione.isEmpty()) {
        if (!unoODue) rifiutaCodiceINPS(kPrimaCifraUnoDue, titoloAC);
    } else if (operazione == QLatin1String("NON ISCRIZIONE")) {
        if (motivo == QLatin1String("4") && !unoODue)
            rifiutaCodiceINPS(kPrimaCifraUnoDue, QString(), true);
        else if ((motivo == QLatin1String("2") || motivo == QLatin1String("3")) && prima != 2)
            rifiutaCodiceINPS(QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 2!"), QString(), true);
    } else if (operazione == QLatin1String("CANCELLAZIONE") && prima != 2) {
        rifiutaCodiceINPS(QStringLiteral("Il Codice Azienda INPS deve avere come primo numero il 2!"), titoloAC);
    }
}

// A reason chosen after the code checks the code's first digit again.
void frm_13_ModuloIntP::codiceSelezionatoCambiato() {
    if (caricamentoInCorso || txtCodINPS->text().isEmpty()) return;
    const int prima = primaCifra(txtCodINPS->text());
    const QString motivo = txtCodSelezionato->text();
    // Without an operation the cursor comes back only from a control that shows a value.
    if (motivo == QLatin1String("2") || motivo == QLatin1String("3")) {
        if (prima != 2)
            rifiutaCodiceINPS(QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 2!"), QString(), true);
    } else if ((motivo == QLatin1String("4") || CmbOperazione->text().isEmpty()) && prima != 1 && prima != 2) {
        rifiutaCodiceINPS(kPrimaCifraUnoDue, QString(), motivo == QLatin1String("4"));
    }
}

void frm_13_ModuloIntP::codiceSelezionatoLasciato() {
    if (!codiceSelezionatoValido() || txtCodINPS->text().isEmpty()) return;
    const bool operazione = !CmbOperazione->text().isEmpty();
    if (primaCifra(txtCodINPS->text()) > 2 && (!operazione || txtCodSelezionato->text() != QLatin1String("4")))
        rifiutaCodiceINPS(kPrimaCifraUnoDue, QString(), true);
}
