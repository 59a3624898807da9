#include "desktop/forms/intp/FinestraIntP.h"

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonNormalizzazione.h"
#include "core/data/commonDB.h"
#include "desktop/forms/intp/ImpaginazioneIntP.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/RegolaPreposto.h"
#include "desktop/framework/TabelleModulo.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/framework/funzioniGUIAnagrafiche.h"
#include "desktop/framework/funzioniGUIEsiti.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"

#include <QVBoxLayout>

#include <cmath>

FinestraIntP::FinestraIntP(const QString& nome, const Identita& identita) : FormModulo(nome, identita) {}

FormModulo::Identita FinestraIntP::identitaIntP(const QString& didascalia, int tipoModulo) {
    Identita i;
    i.didascalia = didascalia;
    i.codiceModulo = QStringLiteral("P");
    i.tipoModulo = tipoModulo;
    i.tabella = QStringLiteral("MODULO_INTP");
    i.campoChiave = QStringLiteral("IDMODULO_INTP");
    i.paginaAiuto = QStringLiteral("MODULO-INTP.htm");
    i.origineNote = QStringLiteral("INTP");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    return i;
}

PannelloGriglia* FinestraIntP::pannello(const QString& sezione) {
    const int i = sezioni.value(sezione, -1);
    return i >= 0 && i < static_cast<int>(griglie.size()) ? &griglie[static_cast<size_t>(i)] : nullptr;
}

void FinestraIntP::costruisciLegami(const std::function<void()>& legaRiga) {
    chiaveRiga->setText(QString::number(idModulo));
    infoControl.clear();
    legaRiga();
    if (griglie.empty()) {
        costruisciGriglie();
        callbackGriglie();
    }
}

void FinestraIntP::comportamentiCaselle(const QList<int>& nascite, const QList<int>& cifre, bool conQuote,
                                        const QList<int>& nascoste) {
    for (int i : Dtp.indices())
        comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data).dataNascita = nascite.contains(i);
    for (int i : cifre) comportamento(&txt(i), FiltroTasti::cifre, PuliziaUscita::numerico);
    const QList<int> quote = conQuote ? QList<int>{13, 14, 15, 16} : QList<int>{};
    if (conQuote) {
        comportamenti(txt, {13, 15, 16}, FiltroTasti::numeri, PuliziaUscita::numerico, true);
        // The share's decimals are completed by the section's own handler.
        comportamento(&txt(14), FiltroTasti::cifre, PuliziaUscita::numerico);
    }
    comportamenti(txt, {60, 61}, FiltroTasti::caratteriIMF, PuliziaUscita::testoIMF);
    for (int i : txt.indices())
        if (!cifre.contains(i) && !quote.contains(i) && !nascoste.contains(i) && i != 60 && i != 61)
            comportamento(&txt(i), FiltroTasti::caratteri, PuliziaUscita::testo);
    for (int i : txtComune.indices()) comportamento(&txtComune(i), FiltroTasti::caratteri, PuliziaUscita::testo);
    comportamento(txtCodINPS, FiltroTasti::cifre, PuliziaUscita::numerico);
}

std::vector<FinestraIntP::Colonna> FinestraIntP::colonneConferimenti(ui::TextBox* cittadinanza) {
    return {{"quotaDiPartecipazione", "Quota Di Partecipazione", &txt(13)},
            {"quotapartecipazioneDecimali", "Quota Dì Partecipazione Dec.", &txt(14)},
            {"InRagioneDiNum", "In Ragione Di Num.", &txt(15)},
            {"InRagioneDiDenom", "In Ragione Di Denom.", &txt(16)},
            {"TipoDiritto", "Tipo Diritto", TxtTipoDir},
            {"AltroDiritto", "Altro Diritto", &txt(19)},
            {"PersonaGiuridica", "Persona Giuridica", &OptPersona(1)},
            {"PersonaFisica", "Persona Fisica", &OptPersona(0)},
            {"CognomeDenominazione", "Cognome  o Denominazione", &txt(5)},
            {"CodiceFiscale", "Codice Fiscale", &txt(17)},
            {"Nome", "Nome", &txt(20)},
            {"DataNascita", "Data Nascita", &Dtp(1)},
            {"Sesso", "Sesso", &cmbSesso(0)},
            {"Cittadinanza", "Cittadinanza", cittadinanza}};
}

void FinestraIntP::rispostaPreposto() {
    if (caricamentoInCorso) return;
    txt(74).setText(Opt(35).value() ? QStringLiteral("S") : QStringLiteral("N"));
    dettaglioACModificato = true;
}

FinestraIntP::~FinestraIntP() = default;

// ---- Layout -------------------------------------------------------------------------

ui::TextBox* FinestraIntP::testo(int i, QWidget* g, bool multiriga) { return txt.add(i, new ui::TextBox(g, multiriga)); }

ui::TextBox* FinestraIntP::data(int i, QWidget* g) { return Dtp.add(i, impaginazione::casellaCodice(g, 10)); }

ui::Label* FinestraIntP::etichetta(int i, QWidget* g, const QString& t) { return lbl.add(i, new ui::Label(g, t)); }

ui::OptionButton* FinestraIntP::opzione(int i, QWidget* g, const QString& t) {
    return Opt.add(i, new ui::OptionButton(g, t));
}

ui::CommandButton* FinestraIntP::pulsante(QWidget* g, const QString& t, const char* nome) {
    return nominata(new ui::CommandButton(g, t), nome);
}

ui::SSTab* FinestraIntP::schedeEChiave(const char* const (&schede)[10]) {
    auto* principale = new QVBoxLayout(body());
    auto* tab = new ui::SSTab(body(), 10);
    tab->setName(QStringLiteral("SSTab"));
    schedePrincipali = tab;
    for (int t = 0; t < 10; ++t) tab->setTabCaption(t, QString::fromUtf8(schede[t]));
    principale->addWidget(tab, 1);
    principale->addWidget(barraComandi());
    // The form row's key, written into every child row.
    chiaveRiga = txt.add(36, impaginazione::casellaNascosta(body()));
    return tab;
}

impaginazione::Pagina FinestraIntP::datiAnagrafici1(QWidget* p, int fra, const QString& titolo,
                                                   const IndiciPersona1& i) {
    using impaginazione::Allarga;
    auto* f = Fra.add(fra, new ui::Frame(p, titolo));
    CmbAnagrafica = nominata(impaginazione::comboCodice(f), "CmbAnagrafica");
    cmb1.add(i.sesso, sesso(new ui::ComboBox(f, ui::vbComboDropDownList), false));
    txt.add(i.rappresentante, impaginazione::casellaNascosta(f));
    cmd_Cerca.add(1, new ui::CommandButton(f, QString::fromUtf8(i.cerca)));
    const bool brevi = i.etichetteBrevi;
    impaginazione::Pagina pagina(f);
    pagina.riga(QStringLiteral("Cognome"), {testo(i.cognome, f), CmbAnagrafica})
        .riga(QStringLiteral("Nome"), {testo(i.nome, f)})
        .riga(QStringLiteral("Sesso"),
              {&cmb1(i.sesso), new ui::Label(f, QStringLiteral("Data di nascita")), data(i.nascita, f)}, Allarga::nessuno)
        .riga(QStringLiteral("Cittadinanza"), {stato(i.cittadinanza, f)})
        .riga(brevi ? QStringLiteral("Stato nascita") : QStringLiteral("Stato di nascita"), {stato(i.statoNascita, f)})
        .riga(brevi ? QStringLiteral("Provincia nascita") : QStringLiteral("Provincia di nascita"), {provincia(0, f)})
        .riga(brevi ? QStringLiteral("Comune nascita") : QStringLiteral("Comune di nascita"),
              {testo(i.comune, f), &cmd_Cerca(1)})
        .riga(QString::fromUtf8(i.rappresentanza),
              {impaginazione::rigaOpzioni(f, {opzione(i.si, f, QStringLiteral("Sì")), opzione(i.no, f, QStringLiteral("No"))},
                                          QString(), true),
               &txt(i.rappresentante)});
    ui::setTabAfterFields({CmbAnagrafica});
    return pagina;
}

impaginazione::Pagina FinestraIntP::domicilio2(QWidget* p, int comune, int presso, const int (&telefoni)[4],
                                              bool conDomicilio, int svuota) {
    using impaginazione::Allarga;
    auto* f = Fra.add(4, new ui::Frame(p, QStringLiteral("        2 / DOMICILIO DELLA PERSONA")));
    cmd_Cerca.add(0, new ui::CommandButton(f, QStringLiteral("Ce&rca")));
    cmdNormalizza.add(0, new ui::CommandButton(f, QStringLiteral("&Normalizza")));
    if (conDomicilio) CmdaggResidenza.add(1, new ui::CommandButton(f, QStringLiteral("&Domicilio")));
    txt.add(41, impaginazione::casellaNascosta(f));
    impaginazione::Pagina pagina(f);
    pagina.riga(QStringLiteral("Stato"), {stato(2, f)}).riga(QStringLiteral("Provincia"), {provincia(1, f)});
    if (conDomicilio)
        pagina.riga(QStringLiteral("Comune"), {testo(comune, f), &cmd_Cerca(0), &cmdNormalizza(0), &CmdaggResidenza(1)},
                    Allarga::primo);
    else
        pagina.riga(QStringLiteral("Comune"), {testo(comune, f), &cmd_Cerca(0), &cmdNormalizza(0)}, Allarga::primo);
    pagina.riga(QStringLiteral("C.A.P."), {testo(6, f), new ui::Label(f, QStringLiteral("Frazione")), testo(7, f)},
                Allarga::nessuno)
        .riga(QStringLiteral("Via, viale, piazza"),
              {testo(8, f), new ui::Label(f, QStringLiteral("N. civico")), testo(9, f), &txt(41)}, Allarga::nessuno)
        .riga(QStringLiteral("Presso"), {testo(presso, f)})
        .riga(QStringLiteral("Posta elettronica certificata"),
              {testo(60, f), new ui::Label(f, QStringLiteral("@")), testo(61, f)}, Allarga::nessuno);
    ui::TextBox* prefisso = testo(telefoni[0], f);
    ui::TextBox* numero = testo(telefoni[1], f);
    auto* fax = new ui::Label(f, QStringLiteral("Telefax"));
    ui::TextBox* prefissoFax = testo(telefoni[2], f);
    ui::TextBox* numeroFax = testo(telefoni[3], f);
    if (svuota >= 0)
        pagina.riga(QStringLiteral("Telefono"), {prefisso, numero, fax, prefissoFax, numeroFax, pulsanteSvuota(svuota, f)},
                    Allarga::nessuno);
    else
        pagina.riga(QStringLiteral("Telefono"), {prefisso, numero, fax, prefissoFax, numeroFax}, Allarga::nessuno);
    txt(6).setFixedWidth(70);
    txt(9).setFixedWidth(80);
    for (ui::TextBox* t : {prefisso, prefissoFax}) t->setFixedWidth(60);
    for (ui::TextBox* t : {numero, numeroFax}) t->setFixedWidth(120);
    return pagina;
}

void FinestraIntP::poteriDettaglioCarica(impaginazione::Pagina& pagina, QWidget* d, int sola, int congiunta,
                                         ui::CommandButton*& salva, ui::CommandButton*& annulla) {
    pagina
        .riga(QStringLiteral("La persona ha potere di agire"),
              {chk.add(sola, new ui::CheckBox(d, QStringLiteral("da sola"))),
               chk.add(congiunta, new ui::CheckBox(d, QStringLiteral("congiuntamente")))},
              impaginazione::Allarga::nessuno)
        .intera(pulsantiDettaglio(d, "3", salva, annulla, QStringLiteral("Salva"), QStringLiteral("Annulla")));
}

ui::Frame* FinestraIntP::dettaglioFamiliare(QWidget* r, int cittadinanza, ui::CommandButton*& salva,
                                           ui::CommandButton*& annulla, const char* sezione) {
    auto* d = Fra.add(14, new ui::Frame(r));
    CmbAnagraficaAB = nominata(impaginazione::comboCodice(d), "CmbAnagraficaAB");
    CmdAnagrafica.add(0, new ui::CommandButton(d, QStringLiteral("Anagrafica Persone")));
    cmb1.add(1, sesso(new ui::ComboBox(d, ui::vbComboDropDownList), false));
    cmd_Cerca.add(2, new ui::CommandButton(d, QStringLiteral("Cerca")));
    TxtGradoPar.add(1, impaginazione::casellaCodice(d, 2));
    CmbGradoPar.add(1, impaginazione::comboCodice(d));
    TxtTipoEvento.add(0, impaginazione::casellaCodice(d, 1));
    CmbTipoEvento.add(0, impaginazione::comboCodice(d));
    impaginazione::Pagina(d)
        .riga(QStringLiteral("Cognome"), {testo(23, d), CmbAnagraficaAB, &CmdAnagrafica(0)})
        .riga(QStringLiteral("Nome"), {testo(24, d)})
        .riga(QStringLiteral("Codice fiscale"), {testo(25, d)})
        .riga(QStringLiteral("Data di nascita"),
              {data(11, d), new ui::Label(d, QStringLiteral("Sesso")), &cmb1(1)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Cittadinanza"), {stato(cittadinanza, d)})
        .riga(QStringLiteral("Stato di nascita"), {stato(5, d)})
        .riga(QStringLiteral("Provincia di nascita"), {provincia(3, d)})
        .riga(QStringLiteral("Comune di nascita"), {testo(26, d), &cmd_Cerca(2)})
        .riga(QStringLiteral("Grado di parentela"), {&TxtGradoPar(1), &CmbGradoPar(1)})
        .riga(QStringLiteral("Inizio collaborazione"), {data(12, d)})
        .riga(QStringLiteral("Iscrizione"), {&TxtTipoEvento(0), &CmbTipoEvento(0)})
        .intera(pulsantiDettaglio(d, sezione, salva, annulla, QStringLiteral("Salva"),
                                  QStringLiteral("Annulla")));
    txt(25).setFixedWidth(180);
    ui::setTabAfterFields({CmbAnagraficaAB, &CmdAnagrafica(0)});
    return d;
}

ui::Frame* FinestraIntP::dettaglioCollaboratore(QWidget* p, const IndiciCollaboratore& i, ui::CommandButton*& salva,
                                               ui::CommandButton*& annulla) {
    using impaginazione::Allarga;
    const bool singola = i.paginaSingola;
    auto* d = Fra.add(9, new ui::Frame(p, QStringLiteral("Collaboratore del socio")));
    d->setAutoFillBackground(true);
    CmbAnagraficaAC = nominata(impaginazione::comboCodice(d), "CmbAnagraficaAC");
    CmdAnagrafica.add(1, new ui::CommandButton(d, QStringLiteral("Anagrafica Persone")));
    cmbSesso.add(1, sesso(new ui::ComboBox(d, ui::vbComboDropDownList), false));
    txtComune.add(5, new ui::TextBox(d));
    txtComune.add(6, new ui::TextBox(d));
    cmdCerca.add(5, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
    cmdCerca.add(6, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
    cmdNormalizza.add(1, new ui::CommandButton(d, QStringLiteral("&Normalizza")));
    TxtGradoPar.add(2, impaginazione::casellaCodice(d, 2));
    CmbGradoPar.add(2, impaginazione::comboCodice(d));
    TxtTipoEvento.add(1, impaginazione::casellaCodice(d, 1));
    CmbTipoEvento.add(1, impaginazione::comboCodice(d));
    txt.add(74, impaginazione::casellaNascosta(d));
    txt.add(i.normalizzata, impaginazione::casellaNascosta(d));
    impaginazione::Pagina pagina(d);
    pagina.riga(QStringLiteral("Cognome"), {testo(82, d), CmbAnagraficaAC, &CmdAnagrafica(1)},
                singola ? Allarga::primo : Allarga::ultimo)
        .riga(QStringLiteral("Nome"), {testo(83, d)})
        .riga(QStringLiteral("Codice fiscale"), {testo(84, d)}, singola ? Allarga::nessuno : Allarga::ultimo)
        .riga(QStringLiteral("Data di nascita"),
              {data(36, d), new ui::Label(d, QStringLiteral("Sesso")), &cmbSesso(1)}, Allarga::nessuno)
        .riga(QStringLiteral("Cittadinanza"), {stato(i.cittadinanza, d)})
        .riga(QStringLiteral("Stato di nascita"), {stato(i.statoNascita, d)})
        .riga(QStringLiteral("Provincia di nascita"), {provincia(i.provinciaNascita, d)})
        .riga(QStringLiteral("Comune di nascita"), {&txtComune(5), &cmdCerca(5)})
        .riga(QStringLiteral("Grado di parentela"), {&TxtGradoPar(2), &CmbGradoPar(2)});
    if (singola) {
        QWidget* residenza = stato(i.statoResidenza, d);
        residenza->setVisible(false);
        pagina.riga(QStringLiteral("Provincia di residenza"), {provincia(i.provinciaResidenza, d), residenza});
    } else {
        pagina.riga(QStringLiteral("Stato di residenza"), {stato(i.statoResidenza, d)})
            .riga(QStringLiteral("Provincia di residenza"), {provincia(i.provinciaResidenza, d)});
    }
    const Allarga indirizzo = singola ? Allarga::primo : Allarga::nessuno;
    pagina.riga(QStringLiteral("Comune di residenza"), {&txtComune(6), &cmdCerca(6), &cmdNormalizza(1)},
                singola ? Allarga::primo : Allarga::ultimo)
        .riga(QStringLiteral("C.A.P."), {testo(77, d), new ui::Label(d, QStringLiteral("Frazione")), testo(79, d)},
              singola ? Allarga::ultimo : Allarga::nessuno)
        .riga(QStringLiteral("Via, viale, piazza"),
              {testo(80, d), new ui::Label(d, QStringLiteral("N. civico")), testo(68, d), &txt(i.normalizzata)},
              indirizzo)
        .riga(QStringLiteral("Qualifica preposto"),
              {impaginazione::rigaOpzioni(
                   d, {opzione(35, d, QStringLiteral("Sì")), opzione(36, d, QStringLiteral("No"))}, QString(), true),
               &txt(74)})
        .riga(singola ? QStringLiteral("Data Inizio attività") : QStringLiteral("Inizio attività"),
              {data(37, d),
               new ui::Label(d, singola ? QStringLiteral("Data Fine attività") : QStringLiteral("Fine attività")),
               data(41, d), new ui::Label(d, singola ? QStringLiteral("Data Effetto") : QStringLiteral("Data effetto")),
               data(i.dataEffetto, d)},
              Allarga::nessuno)
        .riga(singola ? QStringLiteral("Tipo Evento") : QStringLiteral("Tipo evento"),
              {&TxtTipoEvento(1), &CmbTipoEvento(1)})
        .intera(pulsantiDettaglio(d, "AC", salva, annulla,
                                  singola ? QStringLiteral("Salva Dettaglio") : QStringLiteral("Salva dettaglio"),
                                  singola ? QStringLiteral("Chiudi Dettaglio") : QStringLiteral("Chiudi dettaglio")));
    txt(84).setFixedWidth(180);
    txt(77).setFixedWidth(70);
    txt(68).setFixedWidth(80);
    ui::setTabAfterFields({CmbAnagraficaAC, &CmdAnagrafica(1)});
    return d;
}

ui::Frame* FinestraIntP::dettaglioTitolare(QWidget* r, int fra, int cittadinanza, int etichettaCittadinanza,
                                          const QString& capFisica, ui::CommandButton*& salva,
                                          ui::CommandButton*& annulla) {
    auto* d = Fra.add(fra, new ui::Frame(r));
    TxtTipoDir = nominata(impaginazione::casellaCodice(d, 2), "TxtTipoDir");
    CmbTipoDir = nominata(impaginazione::comboCodice(d), "CmbTipoDir");
    CmbAnagrafica6 = nominata(impaginazione::comboCodice(d), "CmbAnagrafica6");
    OptPersona.add(0, new ui::OptionButton(d, capFisica));
    OptPersona.add(1, new ui::OptionButton(d, QStringLiteral("Giuridica")));
    CmdAnagrafica.add(2, new ui::CommandButton(d, QStringLiteral("Anagrafica Persone")));
    cmbSesso.add(0, sesso(new ui::ComboBox(d, ui::vbComboDropDownList), true));
    impaginazione::Pagina pd(d);
    pd.riga(QStringLiteral("Quota di partecipazione"),
            {testo(13, d), new ui::Label(d, QStringLiteral(",")), testo(14, d),
             new ui::Label(d, QStringLiteral("in ragione di")), testo(15, d), new ui::Label(d, QStringLiteral("/")),
             testo(16, d)},
            impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Tipo di diritto"), {TxtTipoDir, CmbTipoDir})
        .riga(etichetta(40, d, QStringLiteral("Altro diritto (descrizione)")), {testo(19, d)})
        .intera(impaginazione::fila(
            {impaginazione::rigaOpzioni(d, {&OptPersona(0), &OptPersona(1)}), &CmdAnagrafica(2)}))
        .riga(etichetta(37, d, QStringLiteral("Cognome ")), {testo(5, d), CmbAnagrafica6})
        .riga(etichetta(39, d, QStringLiteral("Nome")), {testo(20, d)})
        .riga(QStringLiteral("Codice fiscale"), {testo(17, d)})
        .riga(etichetta(72, d, QStringLiteral("Data Nascita")),
              {data(1, d), etichetta(95, d, QStringLiteral("Sesso")), &cmbSesso(0)}, impaginazione::Allarga::nessuno);
    if (etichettaCittadinanza >= 0)
        pd.riga(etichetta(etichettaCittadinanza, d, QStringLiteral("Cittadinanza")), {stato(cittadinanza, d)});
    else
        pd.riga(QStringLiteral("Cittadinanza"), {stato(cittadinanza, d)});
    pd.intera(pulsantiDettaglio(d, "6", salva, annulla, QStringLiteral("Salva"), QStringLiteral("Annulla")));
    txt(13).setFixedWidth(150);
    txt(14).setFixedWidth(40);
    txt(15).setFixedWidth(150);
    txt(16).setFixedWidth(150);
    txt(17).setFixedWidth(180);
    ui::setTabAfterFields({&CmdAnagrafica(2), CmbAnagrafica6});
    return d;
}

void FinestraIntP::sezioneInfoPersona(impaginazione::Pagina& rr, QWidget* r, int fra, int descrizione,
                                      ui::CommandButton*& aggiungi, ui::CommandButton*& cancella,
                                      ui::CommandButton*& salva, ui::CommandButton*& annulla) {
    rr.intera(new ui::Label(r, QStringLiteral("Informazioni sulla persona")));
    rr.intera(griglia(7, r));
    rr.intera(pulsantiRiga(r, "6b", aggiungi, cancella, QStringLiteral("A&ggiungi"), QStringLiteral("Canc&ella")));
    auto* d6b = Fra.add(fra, new ui::Frame(r));
    TxtInfoPersona = nominata(impaginazione::casellaCodice(d6b, 3), "TxtInfoPersona");
    CmbInfoPersona = nominata(impaginazione::comboCodice(d6b), "CmbInfoPersona");
    impaginazione::Pagina(d6b)
        .riga(QStringLiteral("Informazione"), {TxtInfoPersona, CmbInfoPersona})
        .riga(QStringLiteral("Descrizione"),
              {testo(descrizione, d6b), collegamentoNote(6, d6b, &txt(descrizione))})
        .intera(pulsantiDettaglio(d6b, "6b", salva, annulla, QStringLiteral("Salva"), QStringLiteral("Annulla")));
    rr.intera(d6b);
}

ui::Frame* FinestraIntP::dettaglioIscrizione(QWidget* r9, const QString& titolo, ui::CommandButton*& salva,
                                            ui::CommandButton*& annulla) {
    auto* d = Fra.add(11, new ui::Frame(r9, titolo));
    TxtEnteAutorita = nominata(impaginazione::casellaCodice(d, 2), "TxtEnteAutorita");
    CmbEnteAutorita = nominata(impaginazione::comboCodice(d), "CmbEnteAutorita");
    TxtDenAlbo = nominata(impaginazione::casellaCodice(d, 2), "TxtDenAlbo");
    cmbDenAlbo = nominata(impaginazione::comboCodice(d), "cmbDenAlbo");
    TxtLettera = nominata(impaginazione::casellaCodice(d, 3), "TxtLettera");
    CmbLettera = nominata(impaginazione::comboCodice(d), "CmbLettera");
    impaginazione::Pagina(d)
        .riga(QStringLiteral("Ente o autorità"), {TxtEnteAutorita, CmbEnteAutorita})
        .riga(QStringLiteral("Denominazione"), {TxtDenAlbo, cmbDenAlbo})
        .riga(QStringLiteral("Data"), {data(9, d), new ui::Label(d, QStringLiteral("Numero")), testo(21, d)},
              impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Provincia"), {provincia(2, d)})
        .riga(QStringLiteral("Lettera"), {TxtLettera, CmbLettera})
        .riga(QStringLiteral("Altre informazioni"), {testo(44, d), collegamentoNote(8, d, &txt(44))})
        .intera(pulsantiDettaglio(d, "9", salva, annulla, QStringLiteral("Salva"), QStringLiteral("Annulla")));
    return d;
}

QWidget* FinestraIntP::stato(int i, QWidget* g) {
    txtStato.add(i, impaginazione::casellaCodice(g, 3));
    cmbStato.add(i, impaginazione::comboCodice(g));
    return intp::insieme(g, {&txtStato(i), &cmbStato(i)});
}

QWidget* FinestraIntP::provincia(int i, QWidget* g) {
    txtPrv.add(i, impaginazione::casellaCodice(g, 2));
    CmbPrv.add(i, impaginazione::comboCodice(g));
    return intp::insieme(g, {&txtPrv(i), &CmbPrv(i)});
}

ui::ComboBox* FinestraIntP::sesso(ui::ComboBox* c, bool vuoto) {
    if (vuoto) c->addItem(QString());
    c->addItem(QStringLiteral("M"));
    c->addItem(QStringLiteral("F"));
    c->setFixedWidth(60);
    return c;
}

ui::FlexGrid* FinestraIntP::griglia(int i, QWidget* g) {
    auto* gr = Grid.add(i, new ui::FlexGrid(g));
    gr->setMinimumHeight(110);
    return gr;
}

namespace {

QWidget* coppiaPulsanti(QWidget* g, const char* sezione, const char* primo, const char* secondo,
                        ui::CommandButton*& a, ui::CommandButton*& b, const QString& capA, const QString& capB) {
    const QString s = QStringLiteral("cmd_") + QString::fromLatin1(sezione) + QLatin1Char('_');
    a = new ui::CommandButton(g, capA);
    a->setName(s + QString::fromLatin1(primo));
    b = new ui::CommandButton(g, capB);
    b->setName(s + QString::fromLatin1(secondo));
    return intp::insieme(g, {a, b});
}

}  // namespace

QWidget* FinestraIntP::pulsantiRiga(QWidget* g, const char* sezione, ui::CommandButton*& aggiungi,
                                    ui::CommandButton*& cancella, const QString& capAggiungi,
                                    const QString& capCancella) {
    return coppiaPulsanti(g, sezione, "Aggiungi", "Cancella", aggiungi, cancella, capAggiungi, capCancella);
}

QWidget* FinestraIntP::pulsantiDettaglio(QWidget* g, const char* sezione, ui::CommandButton*& salva,
                                         ui::CommandButton*& annulla, const QString& capSalva,
                                         const QString& capAnnulla) {
    return coppiaPulsanti(g, sezione, "Salva", "Annulla", salva, annulla, capSalva, capAnnulla);
}

FinestraIntP::SchedaSezione FinestraIntP::schedaSezione(ui::SSTab& schede, int scheda, const QString& titolo,
                                                        std::optional<RigaDal> dal, int indiceGriglia,
                                                        const char* sezione, ui::CommandButton*& aggiungi,
                                                        ui::CommandButton*& cancella) {
    QWidget* p = impaginazione::paginaScorrevole(schede, scheda);
    SchedaSezione s;
    s.pagina = impaginazione::colonna(p);
    s.riquadro = new ui::Frame(p, titolo);
    s.corpo = new QVBoxLayout(s.riquadro);
    if (dal) {
        auto* didascalia = new ui::Label(s.riquadro, QString::fromUtf8(dal->didascalia));
        auto* giorno = data(dal->data, s.riquadro);
        s.corpo->addLayout(impaginazione::fila({didascalia, giorno, pulsanteSvuota(dal->svuota, s.riquadro)}));
    }
    s.corpo->addWidget(griglia(indiceGriglia, s.riquadro));
    s.corpo->addWidget(pulsantiRiga(s.riquadro, sezione, aggiungi, cancella, QStringLiteral("A&ggiungi"),
                                    QStringLiteral("Canc&ella")));
    return s;
}

void FinestraIntP::SchedaSezione::chiudi(ui::Frame* dettaglio, std::initializer_list<QWidget*> dopo) {
    corpo->addWidget(dettaglio);
    for (QWidget* w : dopo) corpo->addWidget(w);
    pagina->addWidget(riquadro);
    pagina->addStretch(1);
}

// ---- Tables ---------------------------------------------------------------------------

InfoControl FinestraIntP::legame(ui::Control* c, const QString& tabella, int riquadro, const QString& campo,
                                 bool obbligatorio, bool migliaia, bool imf) {
    InfoControl r;
    r.controllo = c;
    r.nomeTabellaRiferimento = tabella;
    r.coordY = riquadro;
    r.nomeCampoRiferimento = campo;
    r.Obbligatorio = obbligatorio;
    r.formattazioneMigliaia = migliaia;
    r.campoIMF = imf;
    // The length the form fixes, not the column's: the INPS company code
    // takes 8 digits, as in I1.
    if (campo.compare(QLatin1String("ac_codAziendaINPS"), Qt::CaseInsensitive) == 0) r.maxlenght = 8;
    return r;
}

int FinestraIntP::pannelloSezione(int g, int riquadro, int fra, const char* tabella, const char* chiave,
                                  const char* titoloChiave, std::initializer_list<Colonna> colonne,
                                  std::initializer_list<Legame> legami, ui::CommandButton* aggiungi,
                                  ui::CommandButton* cancella, ui::CommandButton* salva, ui::CommandButton* annulla,
                                  int limite) {
    return pannelloSezione(g, riquadro, fra, tabella, chiave, titoloChiave, std::vector<Colonna>(colonne),
                           std::vector<Legame>(legami), aggiungi, cancella, salva, annulla, limite);
}

int FinestraIntP::pannelloSezione(int g, int riquadro, int fra, const char* tabella, const char* chiave,
                                  const char* titoloChiave, const std::vector<Colonna>& colonne,
                                  const std::vector<Legame>& legami, ui::CommandButton* aggiungi,
                                  ui::CommandButton* cancella, ui::CommandButton* salva, ui::CommandButton* annulla,
                                  int limite) {
    PannelloGriglia p;
    p.riquadro = riquadro;
    p.griglia = &Grid(g);
    p.pulsanti = {aggiungi, cancella, salva, annulla};
    p.dettaglio = &Fra(fra);
    p.tabella = QString::fromLatin1(tabella);
    p.campoPadre = QStringLiteral("IDModulo_INTP");
    p.campoChiave = QString::fromLatin1(chiave);
    p.intestazioni << QString::fromUtf8(titoloChiave);
    p.colonneNascoste = {0};
    QStringList campi;
    int dato = 1;
    for (const Colonna& c : colonne) {
        campi << QString::fromLatin1(c.campo);
        p.intestazioni << QString::fromUtf8(c.titolo);
        p.colonneDettaglio.append({dato++, c.controllo});
    }
    p.colonne = campi.join(QStringLiteral(", "));
    for (const Legame& l : legami)
        p.infoControl.push_back(
            legame(l.controllo, p.tabella, riquadro, QString::fromLatin1(l.campo), l.sempre, l.migliaia));
    p.chiavePadre = chiaveRiga;
    p.infoControl.push_back(legame(chiaveRiga, p.tabella, riquadro, QStringLiteral("IDModulo_INTP"), true));
    p.massimoRighe = limite;
    griglie.push_back(p);
    return static_cast<int>(griglie.size()) - 1;
}

int FinestraIntP::pannelloRegistrazioni(int g, int riquadro, bool provinciaLetteraSempre, ui::CommandButton* aggiungi,
                                        ui::CommandButton* cancella, ui::CommandButton* salva,
                                        ui::CommandButton* annulla) {
    return pannelloSezione(g, riquadro, 11, "G_ALBI_RUOLI", "IDAlboRuolo", "ID Albi Ruoli",
                           {{"codiceEnte", "Ente o autorità", TxtEnteAutorita},
                            {"codiceDenominazioneAlbo", "Denominazione", TxtDenAlbo},
                            {"data", "Data", &Dtp(9)},
                            {"numero", "Numero", &txt(21)},
                            {"codiceProvincia", "Provincia", &txtPrv(2)},
                            {"lettera", "Lettera", TxtLettera},
                            {"altreinfo", "Altre", &txt(44)}},
                           {{TxtEnteAutorita, "codiceEnte", false, false},
                            {TxtDenAlbo, "codiceDenominazioneAlbo", false, false},
                            {&Dtp(9), "data", false, false},
                            {&txt(21), "numero", false, false},
                            {&txtPrv(2), "codiceProvincia", provinciaLetteraSempre, false},
                            {TxtLettera, "lettera", provinciaLetteraSempre, false},
                            {&txt(44), "altreinfo", false, false}},
                           aggiungi, cancella, salva, annulla, 8);
}

int FinestraIntP::pannelloFamiliari(int g, const IndiciFamiliare& i, bool sempre, ui::CommandButton* aggiungi,
                                    ui::CommandButton* cancella, ui::CommandButton* salva,
                                    ui::CommandButton* annulla) {
    return pannelloSezione(g, ruoli.riquadroArtigiani, i.fra, "MODULO_INTP_DATI_ARTIGIANI", "IDArtigiano",
                           "ID Collaboratori",
                           {{"cognome", "Cognome", &txt(i.cognome)},
                            {"nome", "Nome", &txt(i.nome)},
                            {"codiceFiscale", "Codice fiscale", &txt(i.codiceFiscale)},
                            {"dataNascita", "Data di nascita", &Dtp(i.nascita)},
                            {"sesso", "Sesso", &cmb1(i.sesso)},
                            {"codiceCittadinanza", "Cittadinanza", &txtStato(i.cittadinanza)},
                            {"codiceStatoNascita", "Stato", &txtStato(i.statoNascita)},
                            {"codiceProvinciaNascita", "Provincia", &txtPrv(i.provincia)},
                            {"comuneNascita", "Comune", &txt(i.comune)},
                            {"codiceGradoParentela", "Parentela", &TxtGradoPar(1)},
                            {"dataInizioCollaborazione", "Data inizio collaborazione", &Dtp(i.inizio)},
                            {"iscrizione", "Iscrizione", &TxtTipoEvento(0)}},
                           {{&txt(i.cognome), "cognome", sempre, false},
                            {&txt(i.nome), "nome", sempre, false},
                            {&txt(i.codiceFiscale), "codiceFiscale", sempre, false},
                            {&Dtp(i.nascita), "dataNascita", sempre, false},
                            {&cmb1(i.sesso), "sesso", sempre, false},
                            {&txtStato(i.cittadinanza), "codiceCittadinanza", sempre, false},
                            {&txtStato(i.statoNascita), "codiceStatoNascita", sempre, false},
                            {&txtPrv(i.provincia), "codiceProvinciaNascita", true, false},
                            {&txt(i.comune), "comuneNascita", sempre, false},
                            {&TxtGradoPar(1), "codiceGradoParentela", sempre, false},
                            {&Dtp(i.inizio), "dataInizioCollaborazione", sempre, false},
                            {&TxtTipoEvento(0), "iscrizione", sempre, false}},
                           aggiungi, cancella, salva, annulla, 0);
}

int FinestraIntP::pannelloCollaboratori(int g, int fra, std::initializer_list<Colonna> altreColonne,
                                        std::initializer_list<Legame> altriLegami, ui::CommandButton* aggiungi,
                                        ui::CommandButton* cancella, ui::CommandButton* salva,
                                        ui::CommandButton* annulla) {
    std::vector<Colonna> colonne{{"Cognome", "Cognome", &txt(82)},
                                 {"Nome", "Nome", &txt(83)},
                                 {"codiceFiscale", "Codice Fiscale", &txt(84)},
                                 {"dataNascita", "Data Nascita", &Dtp(36)},
                                 {"sesso", "Sesso", &cmbSesso(1)},
                                 {"codiceCittadinanza", "Codice Cittadinanza", &txtStato(ruoli.cittadinanzaAC)},
                                 {"codiceStatoNascita", "Cod. Stato Nascita", &txtStato(ruoli.statoNascitaAC)},
                                 {"codiceProvinciaNascita", "Cod. Prov. Nascita", &txtPrv(4)},
                                 {"comune_nascita", "Comune Nascita", &txtComune(5)},
                                 {"codiceGradoParentela", "Cod. Grado Parentela", &TxtGradoPar(2)},
                                 {"codiceProvincia", "Cod. Prov. Residenza", &txtPrv(5)},
                                 {"CAP", "CAP", &txt(77)},
                                 {"comune", "Comune Residenza", &txtComune(6)},
                                 {"frazione", "Frazione", &txt(79)},
                                 {"via", "Via", &txt(80)},
                                 {"nrCivico", "N° Civico", &txt(68)},
                                 {"Qualifica_Preposto", "Qualifica Preposto", &txt(74)},
                                 {"data_inizio_att", "Data Inizio attività", &Dtp(37)}};
    std::vector<Legame> legami{{&txt(82), "cognome", true, false},
                               {&txt(83), "nome", true, false},
                               {&txt(84), "codiceFiscale", true, false},
                               {&Dtp(36), "dataNascita", true, false},
                               {&cmbSesso(1), "sesso", true, false},
                               {&txtStato(ruoli.cittadinanzaAC), "codiceCittadinanza", true, false},
                               {&txtStato(ruoli.statoNascitaAC), "codiceStatoNascita", true, false},
                               {&txtPrv(4), "codiceProvinciaNascita", true, false},
                               {&txtComune(5), "comune_nascita", true, false},
                               {&TxtGradoPar(2), "codiceGradoParentela", true, false},
                               {&txtPrv(5), "codiceProvincia", true, false},
                               {&txt(77), "CAP", true, false},
                               {&txtComune(6), "comune", true, false},
                               {&txt(79), "frazione", true, false},
                               {&txt(80), "via", true, false},
                               {&txt(68), "nrCivico", true, false},
                               {&txt(74), "Qualifica_Preposto", true, false},
                               {&Dtp(37), "data_inizio_att", true, false}};
    colonne.insert(colonne.end(), altreColonne.begin(), altreColonne.end());
    legami.insert(legami.end(), altriLegami.begin(), altriLegami.end());
    const int i = pannelloSezione(g, ruoli.riquadroAC, fra, "G_COLLAB_TITOLARE_SOCIO", "IDCollaboratore",
                                  "IDCollaboratore", colonne, legami, aggiungi, cancella, salva, annulla, 0);
    PannelloGriglia& ac = griglie.back();
    // The residence's normalisation state goes before the parent key.
    if (globali().normalizzatorePresente)
        ac.infoControl.insert(ac.infoControl.end() - 1, legame(ruoli.residenzaAC.normalizzazione, ac.tabella,
                                                               ruoli.riquadroAC, QStringLiteral("IQRiqAC"), true));
    ac.dettaglioSovrapposto = true;
    ac.apriDettaglio = cmdDettagli;
    return i;
}

int FinestraIntP::pannelloInfoPersona(int riquadro, int fra, int descrizione, ui::FlexGrid* secondaGriglia,
                                      ui::CommandButton* aggiungi, ui::CommandButton* cancella,
                                      ui::CommandButton* salva, ui::CommandButton* annulla) {
    const int i = pannelloSezione(
        7, riquadro, fra, "MODULO_INTP_INFO_PERSONA", "idpersona", "Id Persona",
        {{"codice", "Codice", TxtInfoPersona}, {"descrizione", "Descrizione", &txt(descrizione)}},
        {{TxtInfoPersona, "codice", true, false}, {&txt(descrizione), "descrizione", true, false}}, aggiungi,
        cancella, salva, annulla, 5);
    griglie.back().secondaGriglia = secondaGriglia;
    return i;
}

void FinestraIntP::indirizziSezioni(const char* titoloArtigiani) {
    aggiungiIndirizzo(ruoli.riquadro1, 0, "Riq. 1 / DATI ANAGRAFICI", 1, 0, ruoli.persona.comuneNascita,
                      &cmd_Cerca(1));
    aggiungiIndirizzo(ruoli.riquadro2, 0, "Riq. 2 / INDIRIZZO DELLA SEDE LEGALE", 2, 1, ruoli.domicilio.comune,
                      &cmd_Cerca(0), &ruoli.domicilio, &cmdNormalizza(0));
    // The places of a grid row's detail are checked when the row is stored.
    aggiungiIndirizzo(ruoli.riquadroArtigiani, ruoli.schedaArtigiani, titoloArtigiani, 5, 3, &txt(26), &cmd_Cerca(2))
        .controlloAlSalvataggio = false;
    aggiungiIndirizzo(ruoli.riquadroAC, ruoli.schedaAC, kTitoloAC, ruoli.statoNascitaAC, 4, &txtComune(5),
                      &cmdCerca(5))
        .controlloAlSalvataggio = false;
    aggiungiIndirizzo(ruoli.riquadroAC, ruoli.schedaAC, kTitoloAC, 9, 5, &txtComune(6), &cmdCerca(6),
                      &ruoli.residenzaAC, &cmdNormalizza(1))
        .controlloAlSalvataggio = false;
}

void FinestraIntP::luoghiControllatiAllUscita() {
    const std::pair<ui::TextBox*, ui::TextBox*> luoghi[] = {
        {ruoli.persona.statoNascita, ruoli.persona.provinciaNascita},
        {ruoli.domicilio.stato, ruoli.domicilio.provincia}};
    ui::TextBox* comuni[] = {ruoli.persona.comuneNascita, ruoli.domicilio.comune};
    for (int i : {0, 1}) {
        ui::TextBox* stato = luoghi[i].first;
        ui::TextBox* provincia = luoghi[i].second;
        ui::TextBox* comune = comuni[i];
        dopoGestore(comune->onLostFocus, [this, stato, provincia, comune] {
            if (caricamentoInCorso) return;
            if (!commonControlloInput::VerificaComune(stato, *provincia, *comune, schedePrincipali->tabCaption(0)))
                comune->setText(QString());
        });
    }
}

bool FinestraIntP::luogoArtigianoCoerente() {
    const Persona& a = ruoli.artigiano;
    if (commonControlloInput::VerificaComune(a.statoNascita, *a.provinciaNascita, *a.comuneNascita,
                                             schedePrincipali->tabCaption(ruoli.schedaArtigiani)))
        return true;
    mostraScheda(*schedePrincipali, ruoli.schedaArtigiani);
    erroreControlli = true;
    return false;
}

void FinestraIntP::aggiungiCampiCodice(std::initializer_list<VoceCodice> voci) {
    // The states list Italy first.
    for (const VoceCodice& v : voci)
        campiCodice.push_back(tabelleModulo::campoCodice(
            {v.codice, v.combo, v.tabella, v.rigaVuota, v.quietoDa, v.quietoA, v.strettoDa, 0, v.filtro, v.messaggio,
             QString::fromUtf8(v.titolo), true, v.segnalaVuotoScelto, -1,
             QLatin1String(v.tabella) == QLatin1String("TABELLA_STA") ? "I" : "", v.icona}));
}

BloccoIndirizzo& FinestraIntP::aggiungiIndirizzo(int riquadro, int scheda, const char* titolo, int stato,
                                                 int provincia, ui::TextBox* comune, ui::CommandButton* cerca,
                                                 const Indirizzo* indirizzo, ui::CommandButton* normalizza) {
    BloccoIndirizzo b;
    b.riquadro = riquadro;
    b.titoloCodici = QString::fromUtf8(titolo);
    // A place the save refuses shows the check's own box alone.
    b.schede = schedePrincipali;
    b.scheda = scheda;
    b.stato = &txtStato(stato);
    b.comboStato = &cmbStato(stato);
    b.provincia = &txtPrv(provincia);
    b.comboProvincia = &CmbPrv(provincia);
    b.comune = comune;
    b.cerca = cerca;
    if (indirizzo) {
        b.frazione = indirizzo->frazione;
        b.via = indirizzo->via;
        b.civico = indirizzo->civico;
        b.cap = indirizzo->cap;
        b.normalizzazione = indirizzo->normalizzazione;
    }
    b.normalizza = normalizza;
    indirizzi.push_back(b);
    return indirizzi.back();
}

// ---- Registry -------------------------------------------------------------------------

dao::Database& FinestraIntP::db() { return *globali().dbZelvo; }

QString FinestraIntP::testo(dao::Recordset& rs, const char* campo) { return rs.value(QString::fromLatin1(campo)).toText(); }

long FinestraIntP::conta(dao::Recordset& rs) {
    if (rs.eof()) return 0;
    rs.moveLast();
    const long n = rs.recordCount();
    rs.moveFirst();
    return n;
}

QStringList FinestraIntP::titoli(std::initializer_list<const char*> t) {
    QStringList out;
    for (const char* s : t) out << QString::fromUtf8(s);
    return out;
}

void FinestraIntP::dividiVoce(const QString& voce, QString& cognome, QString& nome) {
    const int p = static_cast<int>(voce.indexOf(QLatin1Char('-')));
    cognome = (p < 0 ? voce : voce.left(p)).trimmed();
    nome = p < 0 ? QString() : voce.mid(p + 1).trimmed();
}

const InfoRiquadro* FinestraIntP::riquadro(int numero) {
    const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), numero);
    return i >= 0 ? &riquadriModulo()[static_cast<size_t>(i)] : nullptr;
}

void FinestraIntP::CaricaComboPersone(ui::ComboBox& combo, long idPersona) {
    combo.clear();
    int scelta = -1;
    auto rs = db().openRecordset(QStringLiteral("SELECT IDPersona, cognome, Nome FROM ANAGRAFICA_PERSONE_FISICHE "
                                                "ORDER BY cognome, nome"),
                                 dao::Params{}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        combo.addItem(testo(*rs, "cognome") + QStringLiteral(" - ") + testo(*rs, "Nome"));
        if (idPersona > 0 && rs->value(QStringLiteral("IDPersona")).toLong() == idPersona)
            scelta = combo.listCount() - 1;
    }
    if (scelta >= 0) combo.setListIndex(scelta);
}

void FinestraIntP::CaricaListaImprese(ui::ComboBox& combo, long idImpresa) {
    combo.clear();
    int scelta = -1;
    auto rs = db().openRecordset(QStringLiteral("SELECT IDImpresa, Denominazione1 FROM ANAGRAFICA_IMPRESE ") +
                                     (impreseSoloSocieta ? QStringLiteral("WHERE ImpresaIndividuale = False ")
                                                         : QString()) +
                                     QStringLiteral("ORDER BY Denominazione1"),
                                 dao::Params{}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        combo.addItem(testo(*rs, "Denominazione1"));
        if (idImpresa > 0 && rs->value(QStringLiteral("IDImpresa")).toLong() == idImpresa) scelta = combo.listCount() - 1;
    }
    if (scelta >= 0) combo.setListIndex(scelta);
}

bool FinestraIntP::personaInAnagrafica(const QString& cognome, const QString& nome, const QString& codiceFiscale) {
    const bool senzaCF = codiceFiscale.isEmpty();
    const QString chi = cognome + QLatin1Char(' ') + nome;
    auto rs = db().openRecordset(
        QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE cognome || ' ' || nome = ? AND ") +
            (senzaCF ? QStringLiteral("(codiceFiscale IS NULL OR codiceFiscale = '')") : QStringLiteral("codiceFiscale = ?")),
        senzaCF ? dao::Params{vb::Variant(chi)} : dao::Params{vb::Variant(chi), vb::Variant(codiceFiscale)},
        dao::dbOpenSnapshot);
    return !rs->eof();
}

bool FinestraIntP::impresaInAnagrafica(const QString& denominazione1, const QString& denominazione2) {
    const bool due = !denominazione2.isEmpty();
    auto rs = db().openRecordset(QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?") +
                                     (due ? QStringLiteral(" AND Denominazione2 = ?") : QString()),
                                 due ? dao::Params{vb::Variant(denominazione1), vb::Variant(denominazione2)}
                                     : dao::Params{vb::Variant(denominazione1)},
                                 dao::dbOpenSnapshot);
    return !rs->eof();
}

namespace {

const char* const kNonTrovato =
    "Soggetto non trovato nell'anagrafica. Per inserirlo fare click su Salva in Anagrafica.";

// The declaration texts of the AC operations.
const char* const kTestoIscrizione =
    "di essere tenuto all'iscrizione alla Gestione speciale INPS degli esercenti attività commerciali in quanto "
    "partecipa direttamente al lavoro aziendale con carattere di abitualità e prevalenza con Data Inizio Attività ";
const char* const kTestoNonIscrizione =
    "di non essere tenuto all'iscrizione alla Gestione speciale INPS degli esercenti attività commerciali per il "
    "seguente motivo:";
const char* const kTestoCancellazione[] = {
    "di non essere più tenuto all'iscrizione alla Gestione speciale degli esercenti attività commerciali in "
    "quanto, a seguito della cancellazione dal Registro Imprese ",
    "e della variazione della attività, non svolge più alcuna attività in qualità di titolare, o di socio di "
    "imprese esercenti attività del ",
    "settore terziario, commercio e turismo"};

}  // namespace

void FinestraIntP::confrontaPersona(ui::TextBox& cognome, ui::TextBox& nome, const ui::TextBox& codiceFiscale) {
    if (cognome.text().isEmpty() || nome.text().isEmpty()) return;
    const bool trovato = personaInAnagrafica(cognome.text(), nome.text(), codiceFiscale.text());
    if (!trovato && chkTipoSelezione->value() == ui::vbChecked) chkTipoSelezione->setValue(ui::vbUnchecked);
    cognome.setToolTipText(trovato ? QString() : QString::fromUtf8(kNonTrovato));
    cognome.setFontItalic(!trovato);
    nome.setFontItalic(!trovato);
}

void FinestraIntP::confrontaImpresa(ui::TextBox& denominazione1, ui::TextBox& denominazione2) {
    if (denominazione1.text().isEmpty()) return;
    const bool trovato = impresaInAnagrafica(denominazione1.text(), denominazione2.text());
    if (!trovato && chkTipoSelezione->value() == ui::vbChecked) chkTipoSelezione->setValue(ui::vbUnchecked);
    denominazione1.setToolTipText(trovato ? QString() : QString::fromUtf8(kNonTrovato));
    denominazione1.setFontItalic(!trovato);
    denominazione2.setFontItalic(!trovato);
}

void FinestraIntP::confrontaDopoLettura(ui::TextBox& cognome, ui::TextBox& nome, ui::TextBox& denominazione1,
                                        ui::TextBox& denominazione2) {
    bool trovato = false;
    ui::TextBox *primo = nullptr, *secondo = nullptr;
    if (Opt(0).value()) {
        auto rs = db().openRecordset(QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE "
                                                    "cognome || ' ' || nome = ?"),
                                     dao::Params{vb::Variant(cognome.text() + QLatin1Char(' ') + nome.text())},
                                     dao::dbOpenSnapshot);
        trovato = !rs->eof();
        primo = &cognome;
        secondo = &nome;
    } else if (Opt(1).value()) {
        trovato = impresaInAnagrafica(denominazione1.text(), denominazione2.text());
        primo = &denominazione1;
        secondo = &denominazione2;
    } else {
        return;
    }
    if (!trovato) {
        if (!primo->text().isEmpty()) anagraficaDaAggiornare = true;
        return;
    }
    primo->setFontItalic(false);
    secondo->setFontItalic(false);
}

void FinestraIntP::cambiaTipoSelezione(ui::CommandButton& persone, ui::CommandButton& ditta) {
    if (ignoraClickTipoSelezione) {
        ignoraClickTipoSelezione = false;
        return;
    }
    const bool selezione = chkTipoSelezione->value() == ui::vbChecked;
    if (anagraficaDaAggiornare) {
        ignoraClickTipoSelezione = true;
        ui::msgBox(QStringLiteral("Impossibile cambiare tipo di compilazione, sono state fatte delle modifiche! "
                                  "Annullare o salvarle per poter cambiare stato."),
                   ui::vbInformation);
        chkTipoSelezione->setValue(selezione ? ui::vbUnchecked : ui::vbChecked);
        return;
    }
    // In manual mode the two save buttons say which registry each writes to.
    persone.setCaption(selezione ? QStringLiteral("Anagrafica &Persone") : QStringLiteral("Salva Anagrafica"));
    ditta.setCaption(selezione ? QStringLiteral("Anagrafica &Impresa") : QStringLiteral("Salva Anagrafica"));
    didascaliaTipoSelezione();
    ImpostaTipoCompilazione(!selezione, selezione);
}

void FinestraIntP::didascaliaTipoSelezione() {
    lblCondizione->setCaption(chkTipoSelezione->value() == ui::vbChecked ? QStringLiteral("Selezione dall'anagrafica")
                                                                           : QStringLiteral("Compilazione Manuale"));
}

namespace {

// The statement positioned on the row to use: the only one, or the one the
// user picks among several; null when there is none.
dao::RecordsetPtr sceltaOccorrenza(dao::RecordsetPtr rs, const QStringList& titoliPicker, const QList<long>& nascoste,
                                   const QString& cosa, const QString& chiave) {
    if (rs->eof()) return nullptr;
    rs->moveLast();
    const long n = rs->recordCount();
    rs->moveFirst();
    if (n > 1) {
        frm70SelezionaOccorenza().OpenForm(*rs, titoliPicker, nascoste,
                                           QStringLiteral("Sono state riscontrate ") + QString::number(n) + cosa, chiave);
        if (rs->eof()) return nullptr;
    }
    return rs;
}

}  // namespace

dao::RecordsetPtr FinestraIntP::cercaPersona(const QString& colonne, const QStringList& titoliPicker,
                                             const QList<long>& nascoste, const QString& cognome, const QString& nome,
                                             long idPersona) {
    const QString sql = QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM ANAGRAFICA_PERSONE_FISICHE WHERE ");
    auto rs = idPersona > 0 ? db().openRecordset(sql + QStringLiteral("IDPersona = ?"), dao::Params{vb::Variant(idPersona)},
                                                 dao::dbOpenSnapshot)
                            : db().openRecordset(sql + QStringLiteral("cognome = ? AND nome = ?"),
                                                 dao::Params{vb::Variant(cognome), vb::Variant(nome)}, dao::dbOpenSnapshot);
    return sceltaOccorrenza(std::move(rs), titoliPicker, nascoste,
                            QStringLiteral(" occorrenze per il cognome selezionato. Selezionare quello corretto"),
                            QStringLiteral("IDPersona"));
}

dao::RecordsetPtr FinestraIntP::cercaImpresa(const QString& colonne, const QStringList& titoliPicker,
                                             const QList<long>& nascoste, const QString& denominazione, long idImpresa) {
    const QString sql = QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE ");
    auto rs = idImpresa > 0 ? db().openRecordset(sql + QStringLiteral("IDImpresa = ?"), dao::Params{vb::Variant(idImpresa)},
                                                 dao::dbOpenSnapshot)
                            : db().openRecordset(sql + QStringLiteral("Denominazione1 = ?"),
                                                 dao::Params{vb::Variant(denominazione)}, dao::dbOpenSnapshot);
    return sceltaOccorrenza(std::move(rs), titoliPicker, nascoste,
                            QStringLiteral(" occorrenze per la denominazione selezionata. Selezionare quella corretta"),
                            QStringLiteral("IDImpresa"));
}

void FinestraIntP::copia(dao::Recordset& rs, std::initializer_list<std::pair<ui::Control*, const char*>> campi) {
    for (const auto& c : campi) {
        const QString valore = testo(rs, c.second);
        if (auto* t = dynamic_cast<ui::TextBox*>(c.first))
            t->setText(valore);
        else if (auto* cb = dynamic_cast<ui::ComboBox*>(c.first))
            cb->setText(valore);
    }
}

// ---- Squaring of the contributions -------------------------------------------------------

namespace {

double arrotonda10(double x) { return std::nearbyint(x * 1e10) / 1e10; }

}  // namespace

// A fraction missing a part counts that part as 1; a row with a zero
// denominator does not square.
bool FinestraIntP::QuadraturaConferimenti() {
    auto rs = db().openRecordset(
        QStringLiteral("SELECT InRagioneDiNum, InRagioneDiDenom, TipoDiritto FROM MODULO_INTP_CONFERIMENTI WHERE "
                       "IDMODULO_INTP = ?"),
        dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
    double unita = 0, nudaProprieta = 0, usufrutto = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const vb::Variant num = rs->value(QStringLiteral("InRagioneDiNum"));
        const vb::Variant den = rs->value(QStringLiteral("InRagioneDiDenom"));
        const vb::Variant tipo = rs->value(QStringLiteral("TipoDiritto"));
        const QString codice = tipo.isNull() ? QString() : tipo.toText();
        const bool nuda = codice == QLatin1String("05");
        const bool unitaria = nuda || codice == QLatin1String("01") || codice == QLatin1String("09") ||
                              codice == QLatin1String("20");
        const bool diUsufrutto = codice == QLatin1String("02") || codice == QLatin1String("14");
        if (!unitaria && !diUsufrutto) continue;
        const double n = num.isNull() ? 1.0 : num.toDouble();
        const double d = den.isNull() ? 1.0 : den.toDouble();
        if (d == 0) return false;
        const double quota = n / d;
        if (unitaria) unita += quota;
        if (nuda) nudaProprieta += quota;
        if (diUsufrutto) usufrutto += quota;
    }
    if (unita > 0 && arrotonda10(unita) != 1.0) return false;
    return arrotonda10(nudaProprieta) == arrotonda10(usufrutto);
}

bool FinestraIntP::ControlloChiusura() {
    if (QuadraturaConferimenti()) return true;
    return ui::msgBox(QStringLiteral("Impossibile chiudere il modello! La quadratura del Riq 6 non è corretta. Vuoi "
                                     "proseguire con la chiusura?"),
                      ui::vbYesNo, QStringLiteral("Controllo QUADRATURA Conferimenti")) == ui::vbYes;
}

// ---- Small helpers ------------------------------------------------------------------------

int FinestraIntP::avviso(const QString& testo, int stile, const QString& titolo) {
    const int puntatore = ui::screenMousePointer();
    ui::setScreenMousePointer(ui::vbDefault);
    const int r = ui::msgBox(testo, stile, titolo);
    ui::setScreenMousePointer(puntatore);
    return r;
}

void FinestraIntP::mostraScheda(ui::SSTab& schede, int scheda) {
    try {
        schede.setTab(scheda);
    } catch (const vb::Errore&) {
        // The tab is hidden in this mode.
    }
}

QDate FinestraIntP::dataDi(const ui::TextBox& t) {
    return QDate::fromString(t.text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

bool FinestraIntP::codiceIncoerente(const ui::TextBox& codice, const ui::ComboBox& combo) {
    return codice.text().isEmpty() == (combo.listIndex() >= 0);
}

QString FinestraIntP::descrizioneVoce(const QString& testo) {
    const int p = static_cast<int>(testo.indexOf(QLatin1Char('[')));
    return p >= 0 ? testo.left(p).trimmed() : testo.left(40);
}

bool FinestraIntP::provinciaCoerente(const ui::TextBox& codice, const ui::ComboBox& combo) {
    const int lunghezza = static_cast<int>(codice.text().length());
    const bool scelta = combo.listIndex() >= 0;
    return !((lunghezza < 2 && scelta) || (lunghezza > 1 && !scelta) || lunghezza == 1);
}

// ---- Section 6: the holder of a contribution ---------------------------------------

// Panel 1's birth province and the domicile's (0, 1) ask for the registry
// to be brought up to date; the collaborator's (4, 5) mark his detail edited.
void FinestraIntP::txtPrv_Change(int Index) {
    if (caricamentoInCorso) return;
    if (Index <= 1) anagraficaDaAggiornare = true;
    if (Index >= 4) dettaglioACModificato = true;
}

void FinestraIntP::OptPersona_Click(int Index) {
    const bool persona = Index == 0;
    CmdAnagrafica(2).setCaption(persona ? QStringLiteral("Anagrafica Persone") : QStringLiteral("Anagrafica Impresa"));
    CmdAnagrafica(2).setEnabled(true);
    for (int t : {5, 17}) {
        txt(t).setText(QString());
        txt(t).setEnabled(true);
    }
    txtStato(statoTitolare).setText(QString());
    txtStato(statoTitolare).setEnabled(true);
    cmbStato(statoTitolare).setEnabled(true);
    lbl(37).setCaption(persona ? QStringLiteral("Cognome ") : QStringLiteral("Denominazione "));
    for (QWidget* c : std::initializer_list<QWidget*>{&lbl(39), &txt(20), &Dtp(1), &lbl(95), &cmbSesso(0), &lbl(72)})
        c->setVisible(persona);
    if (persona) {
        for (QWidget* c : std::initializer_list<QWidget*>{&txt(20), &Dtp(1), &cmbSesso(0)}) c->setEnabled(true);
    } else {
        Dtp(1).setText(QString());
        cmbSesso(0).setListIndex(-1);
    }
    CmbAnagrafica6->setEnabled(true);
    if (persona)
        CaricaComboPersone(*CmbAnagrafica6);
    else
        CaricaListaImprese(*CmbAnagrafica6, 0);
    if (caricamentoInCorso) return;
    for (int t : {20, 17, 5}) txt(t).setText(QString());
    Dtp(1).setText(QString());
    cmbSesso(0).setListIndex(-1);
}

void FinestraIntP::OptPersona_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode != kTastoCanc) return;
    OptPersona(Index).setValue(false);
    bloccaTitolare6();
    if (PannelloGriglia* p = pannelloConferimenti()) {
        p->pulsanti.Salva->setEnabled(true);
        p->pulsanti.Annulla->setEnabled(true);
    }
    if (!caricamentoInCorso) ImpostaModificato();
}

// The holder's fields of section 6, emptied and locked until its kind is chosen.
void FinestraIntP::bloccaTitolare6() {
    CmdAnagrafica(2).setEnabled(false);
    for (int t : {17, 5, 20}) {
        txt(t).setText(QString());
        txt(t).setEnabled(false);
    }
    txtStato(statoTitolare).setText(QString());
    txtStato(statoTitolare).setEnabled(false);
    Dtp(1).setText(QString());
    Dtp(1).setEnabled(false);
    cmbStato(statoTitolare).setEnabled(false);
    cmbSesso(0).setListIndex(-1);
    cmbSesso(0).setEnabled(false);
    CmbAnagrafica6->setListIndex(-1);
    CmbAnagrafica6->setEnabled(false);
}

// Section 6: a row without a holder kind keeps the holder's fields locked.
void FinestraIntP::selezioneConferimento() {
    if (OptPersona(0).value() || OptPersona(1).value()) {
        CaricamentoModulo quieto(caricamentoInCorso);
        OptPersona_Click(OptPersona(0).value() ? 0 : 1);
        return;
    }
    bloccaTitolare6();
}

// The duration code of an office shows the field of its kind: years (NA,
// NE) or the balance sheet's approval (AB, panel 3 only); its description.
void FinestraIntP::durataCambiata(int i) {
    const QString codice = TxtDurata(i).text();
    if (codice.length() >= 2) {
        const bool anni = codice == QLatin1String("NA") || codice == QLatin1String("NE");
        const bool bilancio = codice == QLatin1String("AB");
        if (i == 0) {
            lbl(25).setVisible(anni);
            caselleAnni[0]->setVisible(anni);
            if (!anni) caselleAnni[0]->setText(QString());
            lbl(75).setVisible(bilancio);
            Dtp(13).setVisible(bilancio);
            if (!bilancio) Dtp(13).setText(QString());
        } else if (!bilancio) {
            lbl(44).setVisible(anni);
            caselleAnni[1]->setVisible(anni);
            if (!anni) caselleAnni[1]->setText(QString());
        }
    }
    if (!caricamentoInCorso && i == 0) descrizioneDurata->setText(descrizioneVoce(CmbDurata(0).text()));
}

// The kind of right "99" asks for the other right's description.
void FinestraIntP::tipoDirittoCambiato() {
    const bool altro = TxtTipoDir->text() == QLatin1String("99");
    if (txt(19).visible() != altro || !altro) txt(19).setText(QString());
    txt(19).setVisible(altro);
    lbl(40).setVisible(altro);
}


// ---- The shared code fields ------------------------------------------------------------

void FinestraIntP::campiCodiceSezioni(const char* titoloArtigiani, const char* messaggioLimitazione) {
    using namespace commonControlloInput;
    const char* riqAC = kTitoloAC;
    const char* riq9 = "Riq. 9 / ISCRIZIONI IN ALBI, RUOLI, ecc. DELLA PERSONA";
    const char* parentela = "Codice Grado Parentela inserito non Corretto!";
    aggiungiCampiCodice({
        {TxtCarica, CmbCarica, "TABELLA_CAM", false, 2, 2, 3, FiltroPassaLettere,
         "Codice Carica inserito non Corretto!", "Riq. 3 / CARICHE O QUALIFICHE", false},
        {&TxtDurata(0), &CmbDurata(0), "TABELLA_DUR", true, 0, 0, 2, FiltroPassaLettere,
         "Codice Durata inserito non Corretto!", "Riq. 3 / CARICA o QUALIFICA", true},
        {TxtPoteriAss, CmbPoteriAss, "TABELLA_ORG", false, 2, 2, 3, FiltroPassaCaratteri,
         "Codice Poteri inserito non Corretto!", "Riq. 5 / POTERI DI RAPPRESENTANZA", false},
        {TxtTipoDir, CmbTipoDir, "TABELLA_TQP", false, 0, 0, 2, FiltroPassaNumeri, "Codice Tipo Diritto non Corretto!",
         "Riq. 6 / CONFERIMENTI, QUOTE DI PARTECIPAZIONE, PRESTAZIONI", false, ui::vbExclamation},
        {TxtInfoPersona, CmbInfoPersona, "TABELLA_INP", false, 2, 2, 3, FiltroPassaLettere,
         "Codice Informazione inserito non Corretto!", "Riq. 6 / CONFERIMENTI, PRESTAZIONI, QUOTE", false},
        {TxtAltreCariche, CmbAltreCariche, "TABELLA_CAT", false, 2, 2, 3, FiltroPassaCaratteri,
         "Codice Altra Carica inserito non Corretto!", "Riq. 7 / ALTRE CARICHE O QUALIFICHE (REA)", false},
        {&TxtDurata(1), &CmbDurata(1), "TABELLA_DUR", true, 0, 0, 2, FiltroPassaLettere,
         "Codice Durata inserito non Corretto!", "Riq. 7 / ALTRE CARICHE O QUALIFICHE (REA)", true},
        {TxtStatoDi, CmbStatoDi, "TABELLA_CAG", false, 0, 0, 2, FiltroPassaLettere, messaggioLimitazione,
         "Riq. 8 / LIMITAZIONE ALLA CAPACITÀ DI AGIRE", false, ui::vbExclamation},
        {TxtEnteAutorita, CmbEnteAutorita, "TABELLA_ALB", false, 0, 0, 2, FiltroPassaCaratteriSenzaSpazi,
         "Codice Ente Autorita' inserito non Corretto!", riq9, false},
        {TxtDenAlbo, cmbDenAlbo, "TABELLA_RAL", false, 0, 0, 2, FiltroPassaLettere,
         "Codice Denominazione Albo Ruolo inserito non Corretto!", riq9, false},
        {TxtLettera, CmbLettera, "TABELLA_LET", true, 0, 0, 3, FiltroPassaLettere,
         "Codice Lettera inserito non Corretto!", "Riq. 9 / ISCRIZIONE IN ALBI, RUOLI, ...", false},
        {&TxtGradoPar(0), &CmbGradoPar(0), "TABELLA_PAR", true, 0, 0, 2, FiltroPassaLettere, parentela,
         titoloArtigiani, true},
        {&TxtGradoPar(1), &CmbGradoPar(1), "TABELLA_PAR", false, 0, 0, 2, FiltroPassaLettere, parentela,
         titoloArtigiani, true},
        {&TxtGradoPar(2), &CmbGradoPar(2), "TABELLA_PAR", false, 0, 0, 2, FiltroPassaLettere, parentela, riqAC, true},
        {&TxtTipoEvento(0), &CmbTipoEvento(0), "TABELLA_TEV", false, 0, 0, 1, FiltroPassaLettere,
         "Codice Tipo Evento inserito non Corretto!", titoloArtigiani, false},
    });
}

// ---- Registry copies --------------------------------------------------------------------

bool FinestraIntP::verificaAnagrafica1(bool, bool& conIndirizzo) const {
    conIndirizzo = true;
    return true;
}

// The registry address of the subject of panel 1 into panel 2. The registry
// keeps no residence-or-domicile choice: its column of the picker stays,
// empty.
void FinestraIntP::CaricaDomicilioDaAnagrafica(const QString& nome1, const QString& nome2,
                                                            const QString& tipo) {
    const bool persona = tipo == QLatin1String("PF");
    dao::RecordsetPtr rs =
        persona ? cercaPersona(QStringLiteral("IDPersona, codiceFiscale, cognome, nome, dataNascita, codiceStatoNascita, "
                                              "codiceCittadinanza, codiceProvinciaNascita, comuneNascita, sesso, "
                                              "codiceStatoResidenza, codiceProvinciaResidenza, comuneResidenza, "
                                              "capResidenza, frazioneResidenza, viaResidenza, nrCivicoResidenza, "
                                              "pressoResidenza, nome_email_certificata, dominio_email_certificata, "
                                              "NULL AS residenza_domicilio, PrefissoTelefono, NrTelefono, "
                                              "PrefissoTelefax, NrTelefax, IQResidenza"),
                               titoli({"IDPersona", "Codice Fiscale", "Cognome", "Nome", "Data di nascita", "Stato ",
                                       "Cittadinanza", "Provincia", "Comune", "Sesso", "Stato residenza",
                                       "Provincia Residenza", "Comune residenza", "cap residenza", "frazione residenza",
                                       "via Residenza", "nr.Civico residenza", "presso residenza",
                                       "Nome Email Certificata", "Dominio Email Certificata", "Residenza Domicilio",
                                       "Prefisso Telefono", "Nr Telefono", "Prefisso Fax", "Nr Fax", "IQ Residenza"}),
                               {0, 25}, nome1, nome2, 0)
                : cercaImpresa(QStringLiteral("IdImpresa, CodiceFiscale, Denominazione1, Denominazione2, "
                                              "dataCostituzione, numeroREA, CCIAAdi"),
                               titoli({"IdImpresa", "Codice Fiscale", "Denominazione 1", "Denominazione 2",
                                       "Data costituzione", "Numero REA", "Posizione (sigla pv)"}),
                               {0}, nome1, 0);
    if (!rs) return;
    const long chiave = rs->value(persona ? QStringLiteral("IDPersona") : QStringLiteral("IdImpresa")).toLong();
    rs.reset();
    auto r = persona ? db().openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = ?"),
                                          dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot)
                     : db().openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                                          dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
    if (r->eof()) return;
    const Indirizzo& d = ruoli.domicilio;
    struct Riga {
        ui::TextBox* casella;
        const char* persona;
        const char* impresa;
    };
    const Riga righe[] = {{d.stato, "codiceStatoResidenza", "codiceStato"},
                          {d.provincia, "codiceProvinciaResidenza", "codiceProvincia"},
                          {d.comune, "comuneResidenza", "comune"},
                          {d.cap, "capResidenza", "Cap"},
                          {d.frazione, "frazioneResidenza", "Frazione"},
                          {d.via, "viaResidenza", "via"},
                          {d.civico, "nrCivicoResidenza", "nrCivico"},
                          {d.normalizzazione, "IQResidenza", nullptr},
                          {ruoli.presso, "pressoResidenza", "presso"},
                          {&txt(60), "nome_email_certificata", "nome_email_certificata"},
                          {&txt(61), "dominio_email_certificata", "dominio_email_certificata"},
                          {ruoli.telefoni[0], "prefissoTelefono", "prefissoTelefono"},
                          {ruoli.telefoni[1], "nrTelefono", "nrTelefono"},
                          {ruoli.telefoni[2], "prefissoTeleFax", "prefissoTeleFax"},
                          {ruoli.telefoni[3], "nrTelefax", "TeleFax"}};
    for (const Riga& riga : righe) {
        if (!riga.casella) continue;
        if (persona)
            riga.casella->setText(testo(*r, riga.persona));
        else if (riga.impresa)
            riga.casella->setText(testo(*r, riga.impresa));
    }
    // A company's normalisation state is copied (last) only with the library.
    if (!persona && d.normalizzazione) d.normalizzazione->setText(globali().normalizzatorePresente ? testo(*r, "IQSedeLegale") : QString());
}

void FinestraIntP::copiaDatiPersona(dao::Recordset& rs, const Persona& r) {
    copia(rs, {{r.cognome, "cognome"},
               {r.nome, "Nome"},
               {r.cittadinanza, "CodiceCittadinanza"},
               {r.sesso, "sesso"},
               {r.dataNascita, "dataNascita"},
               {r.statoNascita, "codiceStatoNascita"},
               {r.provinciaNascita, "codiceProvinciaNascita"},
               {r.comuneNascita, "ComuneNascita"}});
}

void FinestraIntP::CaricaPersonaDaAnagrafica(int riq, const QString& cognome, const QString& nome, long idPersona) {
    dao::RecordsetPtr rs = cercaPersona(
        QStringLiteral("IDPersona, codiceFiscale, cognome, nome, dataNascita, codiceStatoNascita, codiceCittadinanza, "
                       "codiceProvinciaNascita, comuneNascita, sesso"),
        titoli({"IDPersona", "Codice Fiscale", "Cognome", "Nome", "Data di nascita", "Stato ", "Cittadinanza",
                "Provincia", "Comune", "Sesso"}),
        {0}, cognome, nome, idPersona);
    if (!rs) return;
    const long chiave = rs->value(QStringLiteral("IDPersona")).toLong();
    rs.reset();
    auto p = db().openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IdPersona = ?"),
                                dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
    if (p->eof()) return;
    const QString modulo = QStringLiteral("P");
    bool conIndirizzo = false;
    if (riq == ruoli.riquadro1 && verificaAnagrafica1(true, conIndirizzo))
        funzioniGUI::VerificaAnagraficaPersona(*p, riq, modulo, conIndirizzo, caricamentoInCorso);
    if (riq == ruoli.riquadroArtigiani) funzioniGUI::VerificaAnagraficaPersona(*p, riq, modulo, false, caricamentoInCorso);
    if (riq == ruoli.riquadroAC)
        funzioniGUI::VerificaAnagraficaPersona(*p, riq, modulo, residenzaACVerificata(), caricamentoInCorso);
    if (riq == ruoli.riquadro1) {
        const Persona& r = ruoli.persona;
        const Indirizzo& d = ruoli.domicilio;
        r.codiceFiscale->setText(testo(*p, "codiceFiscale"));
        r.cognome->setText(QString());
        r.nome->setText(QString());
        copiaDatiPersona(*p, r);
        if (domicilioDaAnagrafica())
            copia(*p, {{d.stato, "codiceStatoResidenza"},
                       {d.provincia, "codiceProvinciaResidenza"},
                       {d.comune, "comuneResidenza"},
                       {d.cap, "capResidenza"},
                       {d.frazione, "frazioneResidenza"},
                       {d.via, "viaResidenza"},
                       {d.civico, "nrCivicoResidenza"},
                       {d.normalizzazione, "IQResidenza"},
                       {ruoli.presso, "pressoResidenza"},
                       {&txt(60), "nome_email_certificata"},
                       {&txt(61), "dominio_email_certificata"},
                       {ruoli.telefoni[0], "prefissoTelefono"},
                       {ruoli.telefoni[1], "nrTelefono"},
                       {ruoli.telefoni[2], "prefissoTeleFax"},
                       {ruoli.telefoni[3], "nrTelefax"}});
    } else if (riq == 6) {
        txt(20).setText(QString());
        txt(5).setText(QString());
        copia(*p, {{&txt(20), "Nome"},
                   {&txt(5), "cognome"},
                   {&txt(17), "codiceFiscale"},
                   {&txtStato(statoTitolare), "CodiceCittadinanza"},
                   {&Dtp(1), "dataNascita"},
                   {&cmbSesso(0), "sesso"}});
    } else if (riq == ruoli.riquadroArtigiani) {
        const Persona& r = ruoli.artigiano;
        copia(*p, {{r.codiceFiscale, "codiceFiscale"}});
        copiaDatiPersona(*p, r);
    } else if (riq == ruoli.riquadroAC) {
        // The state of residence is not copied.
        const Persona& r = ruoli.collaboratore;
        const Indirizzo& d = ruoli.residenzaAC;
        copia(*p, {{r.codiceFiscale, "codiceFiscale"}});
        copiaDatiPersona(*p, r);
        copia(*p, {{d.provincia, "codiceProvinciaResidenza"},
                   {d.comune, "comuneResidenza"},
                   {d.cap, "capResidenza"},
                   {d.frazione, "frazioneResidenza"},
                   {d.via, "viaResidenza"},
                   {d.civico, "nrCivicoResidenza"},
                   {d.normalizzazione, "IQResidenza"}});
    }
}

void FinestraIntP::CaricaImpresaDaAnagrafica(int riq, const QString& denominazione, long idImpresa) {
    auto rs = cercaImpresa(
        QStringLiteral("IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, codiceFormaGiuridica, numeroREA, "
                       "CCIAAdi, dataCostituzione, CodiceStato, codiceProvincia, Comune, Cap, Frazione, Via, nrCivico, "
                       "Presso, prefissoTelefono, nrTelefono, prefissoTelefax, telefax, sito_internet, "
                       "indirizzo_email_nome, indirizzo_email_sito, nome_email_certificata, dominio_email_certificata, "
                       "IQSedeLegale"),
        titoli({"IDImpresa", "Denominazione 1", "Denominazione 2", "Codice Fiscale", "Forma Giuridica", "Num. REA",
                "CCIAA", "Data Costituzione", "Stato Costituzione", "Provincia", "Comune", "Cap", "Frazione", "Via",
                "Nr. Civico", "Presso", "Prefisso Telefono", "Telefono", "Prefisso Telefax", "Telefax",
                "Sito Internet", "Indirizzo Email nome", "indirizzo Email sito", "Nome Email Certificata",
                "Dominio Email Certificata", "IQ Residenza"}),
        {0}, denominazione, idImpresa);
    if (!rs) return;
    bool conSede = false;
    if (riq == ruoli.riquadro1 && verificaAnagrafica1(false, conSede))
        funzioniGUI::VerificaAnagraficaSocieta(*rs, riq, QStringLiteral("P"), conSede, caricamentoInCorso);
    if (riq == 6) {
        copia(*rs, {{&txt(17), "CodiceFiscale"}, {&txt(5), "Denominazione1"}, {&txtStato(statoTitolare), "CodiceStato"}});
    } else if (riq == ruoli.riquadro1) {
        const Indirizzo& d = ruoli.domicilio;
        copia(*rs, {{ruoli.cfSocieta, "CodiceFiscale"},
                    {ruoli.denominazione2, "Denominazione2"},
                    {ruoli.denominazione1, "Denominazione1"},
                    {ruoli.statoCostituzione, "CodiceStato"}});
        if (domicilioDaAnagrafica()) {
            copia(*rs, {{d.stato, "CodiceStato"},
                        {d.provincia, "codiceProvincia"},
                        {d.comune, "Comune"},
                        {d.cap, "Cap"},
                        {d.frazione, "Frazione"},
                        {d.via, "Via"},
                        {d.civico, "nrCivico"},
                        {ruoli.presso, "Presso"},
                        {&txt(60), "nome_email_certificata"},
                        {&txt(61), "dominio_email_certificata"}});
            if (ruoli.telefoniImpresa)
                copia(*rs, {{ruoli.telefoni[0], "prefissoTelefono"},
                            {ruoli.telefoni[1], "nrTelefono"},
                            {ruoli.telefoni[2], "prefissoTelefax"},
                            {ruoli.telefoni[3], "telefax"}});
            d.normalizzazione->setText(globali().normalizzatorePresente ? testo(*rs, "IQSedeLegale") : QString());
        }
    }
    // What is shown now comes from the registry.
    anagraficaDaAggiornare = false;
}

// ---- Pick lists -----------------------------------------------------------------------------

void FinestraIntP::svuotaDomicilio() { funzioniGUI::SvuotaControlliFigliGUI(*this, *ruoli.frameDomicilio); }

void FinestraIntP::cmbImprese_Click() {
    ruoli.denominazione2->setText(QString());
    ruoli.denominazione1->setText(cmbImprese->text());
    svuotaDomicilio();
    CaricaImpresaDaAnagrafica(ruoli.riquadro1, ruoli.denominazione1->text(), 0);
}

void FinestraIntP::CmbAnagrafica6_Click() {
    txt(20).setText(QString());
    if (OptPersona(0).value() && CmbAnagrafica6->listIndex() >= 0) {
        QString cognome, nome;
        dividiVoce(CmbAnagrafica6->text(), cognome, nome);
        txt(5).setText(cognome);
        CaricaPersonaDaAnagrafica(6, txt(5).text(), nome, 0);
    } else {
        txt(5).setText(CmbAnagrafica6->text());
        CaricaImpresaDaAnagrafica(6, txt(5).text(), 0);
    }
}

void FinestraIntP::CmbAnagraficaAB_Click() {
    QString cognome, nome;
    dividiVoce(CmbAnagraficaAB->text(), cognome, nome);
    ruoli.artigiano.nome->setText(QString());
    ruoli.artigiano.cognome->setText(cognome);
    CaricaPersonaDaAnagrafica(ruoli.riquadroArtigiani, ruoli.artigiano.cognome->text(), nome, 0);
}

void FinestraIntP::CmbAnagraficaAC_Click() {
    QString cognome, nome;
    dividiVoce(CmbAnagraficaAC->text(), cognome, nome);
    ruoli.collaboratore.nome->setText(QString());
    ruoli.collaboratore.cognome->setText(cognome);
    for (int i : {ruoli.cittadinanzaAC, ruoli.statoNascitaAC})
        commonCombo::CaricaComboValoreInTesta(cmbStato(i), QStringLiteral("TABELLA_STA"), QStringLiteral("CODICE"),
                                              QStringLiteral("DESCRIZIONE"), QStringLiteral("I"), QString(), false);
    CaricaPersonaDaAnagrafica(ruoli.riquadroAC, ruoli.collaboratore.cognome->text(), nome, 0);
}

void FinestraIntP::CmdAnagrafica_Click(int Index) {
    const bool impresa = Index == 2 && !OptPersona(0).value();
    long chiave = 0;
    if (impresa) {
        frm_20_imprese registro;
        registro.OpenForm(txt(5).text(), chiave, false, true, QString(), QString(), false, nullptr, nullptr);
        if (chiave > 0)
            CaricaImpresaDaAnagrafica(6, CmbAnagrafica6->text(), chiave);
        else if (ruoli.impreseRicaricateSenzaScelta || !CmbAnagrafica6->text().isEmpty())
            CaricaListaImprese(*CmbAnagrafica6, 0);
        return;
    }
    ui::TextBox& cognome = Index == 0 ? *ruoli.artigiano.cognome : Index == 1 ? *ruoli.collaboratore.cognome : txt(5);
    ui::TextBox& nome = Index == 0 ? *ruoli.artigiano.nome : Index == 1 ? *ruoli.collaboratore.nome : txt(20);
    ui::ComboBox& lista = Index == 0 ? *CmbAnagraficaAB : Index == 1 ? *CmbAnagraficaAC : *CmbAnagrafica6;
    frm_19_PersoneFisiche registro;
    registro.OpenForm(cognome.text() + QLatin1Char(' ') + nome.text(), cognome.text(), nome.text(), chiave, false, true,
                      QString(), false, nullptr, nullptr);
    if (chiave < 1)
        CaricaComboPersone(lista);
    else
        CaricaPersonaDaAnagrafica(Index == 0 ? ruoli.riquadroArtigiani : Index == 1 ? ruoli.riquadroAC : 6, QString(),
                                  QString(), chiave);
}

// ---- Panel 1: person or company, registry selection or manual entry -------------------------

void FinestraIntP::postoDelSoggetto(bool tenuto) {
    // What the choice of a person shows: the person's frame, panel 2, the
    // registry switch and the panel's "Svuota il riquadro".
    QList<QWidget*> posti{ruoli.framePersona, ruoli.frameDomicilio, chkTipoSelezione, lblCondizione};
    if (cmdCancellaRiquadro.exists(ruoli.riquadro1)) posti << &cmdCancellaRiquadro(ruoli.riquadro1);
    // The switch's caption, which it will show, takes its place.
    if (tenuto) didascaliaTipoSelezione();
    for (QWidget* w : posti) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(tenuto);
        w->setSizePolicy(p);
    }
}

void FinestraIntP::sceltaSoggetto(bool persona) {
    postoDelSoggetto(false);
    ruoli.framePersona->setVisible(persona);
    ruoli.frameImpresa->setVisible(!persona);
    {
        CaricamentoModulo quieto(caricamentoInCorso);
        funzioniGUI::SvuotaControlliFigliGUI(*this, *ruoli.frameImpresa);
        funzioniGUI::SvuotaControlliFigliGUI(*this, *ruoli.framePersona);
    }
    if (persona)
        CaricaComboPersone(*CmbAnagrafica);
    else
        CaricaListaImprese(*cmbImprese, 0);
    ui::TextBox& mio = persona ? *ruoli.persona.codiceFiscale : *ruoli.cfSocieta;
    ui::TextBox& altro = persona ? *ruoli.cfSocieta : *ruoli.persona.codiceFiscale;
    mio.setVisible(true);
    altro.setVisible(false);
    altro.setText(QString());
    ruoli.frameDomicilio->setCaption(persona ? QStringLiteral("        2 / DOMICILIO DELLA PERSONA")
                                             : QStringLiteral("        2 / INDIRIZZO DELLA SEDE DELLA SOCIETÀ SOCIA"));
    ruoli.frameDomicilio->setVisible(true);
    anagraficaDaAggiornare = false;
    cmdCancellaRiquadro(ruoli.riquadro1).setVisible(!globali().praticaNonModificabile);
    chkTipoSelezione->setVisible(true);
    // The mode the box shows, never the design's "Selezione ...".
    didascaliaTipoSelezione();
    lblCondizione->setVisible(true);
    if (!caricamentoInCorso) {
        CaricamentoModulo quieto(caricamentoInCorso);
        funzioniGUI::SvuotaControlliFigliGUI(*this, *ruoli.frameDomicilio);
    }
}

void FinestraIntP::ImpostaTipoCompilazione(bool manuale, bool selezione) {
    auto nome = [selezione](ui::TextBox& t) {
        t.setLocked(selezione);
        t.setBorderStyle(selezione ? 0 : 1);
    };
    auto abilita = [manuale](std::initializer_list<ui::Control*> controlli) {
        for (ui::Control* c : controlli) funzioniGUI::AbilitaDisabilitaControlloGUI(*c, manuale);
    };
    // Typed by hand, only Italy asks for a province, its list and its
    // search: the address block's own rule.
    auto italia = [this](ui::TextBox& stato) {
        if (chkTipoSelezione->value() != ui::vbChecked) RegolaItalia(&stato);
    };
    const Persona& p = ruoli.persona;
    const Indirizzo& d = ruoli.domicilio;
    cmbImprese->setVisible(selezione);
    nome(*ruoli.denominazione1);
    abilita({ruoli.denominazione2, p.codiceFiscale, ruoli.cfSocieta});
    CmbAnagrafica->setVisible(selezione);
    nome(*p.cognome);
    abilita({p.nome, p.sesso, p.dataNascita, p.cittadinanza, &cmbStato(p.cittadinanza->index()),
             p.statoNascita, &cmbStato(p.statoNascita->index()), p.provinciaNascita,
             &CmbPrv(p.provinciaNascita->index())});
    italia(*p.statoNascita);
    abilita({p.comuneNascita});
    if (!domicilioModificabile()) return;
    const int prv = d.provincia->index();
    abilita({d.stato, &cmbStato(d.stato->index()), d.provincia, &CmbPrv(prv)});
    italia(*d.stato);
    abilita({d.cap, d.comune, d.frazione, d.via, d.civico, ruoli.presso, &txt(60), &txt(61), ruoli.telefoni[0],
             ruoli.telefoni[1], ruoli.telefoni[2], ruoli.telefoni[3]});
}

// ---- Hand-over to the registry windows ---------------------------------------------------------

void FinestraIntP::salvaPersonaInAnagrafica(bool selezione) {
    long chiave = 0;
    const Persona& p = ruoli.persona;
    const Indirizzo& r = ruoli.domicilio;
    if (selezione) {
        frm_19_PersoneFisiche registro;
        registro.OpenForm(p.cognome->text() + QLatin1Char(' ') + p.nome->text(), p.cognome->text(), p.nome->text(),
                          chiave, false, true, QString(), false, nullptr, nullptr);
    } else {
        if (personaInAnagrafica(p.cognome->text(), p.nome->text(), p.codiceFiscale->text())) {
            ui::msgBox(QStringLiteral("Impossibile Salvare in anagrafica, persona già esistente!"), ui::vbOKOnly);
            return;
        }
        if (!datiPersona) datiPersona = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
        newZelvoDll3::clsDatiAnagrafici& d = *datiPersona;
        d.Cittadinanza = p.cittadinanza->text();
        d.CodFiscal = p.codiceFiscale->text();
        d.CognomeDenom = p.cognome->text();
        d.dataNascita = p.dataNascita->text();
        d.Nome = p.nome->text();
        d.sesso = p.sesso->text();
        d.PRVNascita = p.provinciaNascita->text();
        d.StatoNascita = p.statoNascita->text();
        d.ComuneNascita = p.comuneNascita->text();
        d.PRVRes = r.provincia->text();
        d.StatoRes = r.stato->text();
        d.ComuneRes = r.comune->text();
        d.CAPRes = r.cap->text();
        d.NrCivicoRes = r.civico->text();
        d.ViaRes = r.via->text();
        d.NomeEmail = txt(60).text();
        d.SitoEmail = txt(61).text();
        d.PRTelefono = ruoli.telefoni[0]->text();
        d.NTelefono = ruoli.telefoni[1]->text();
        d.PRTelefax = ruoli.telefoni[2]->text();
        d.NTelefax = ruoli.telefoni[3]->text();
        frm_19_PersoneFisiche registro;
        registro.OpenForm(d.CognomeDenom + QLatin1Char(' ') + d.Nome, d.CognomeDenom, d.Nome, chiave, false, true,
                          QString(), true, &d, this);
    }
    if (chiave < 1)
        CaricaComboPersone(*CmbAnagrafica);
    else
        CaricaPersonaDaAnagrafica(ruoli.riquadro1, QString(), QString(), chiave);
}

void FinestraIntP::salvaImpresaInAnagrafica(bool selezione) {
    long chiave = 0;
    const Indirizzo& r = ruoli.domicilio;
    ui::TextBox& denominazione1 = *ruoli.denominazione1;
    if (selezione) {
        frm_20_imprese registro;
        registro.OpenForm(denominazione1.text(), chiave, false, true, QString(), QString(), false, nullptr, nullptr);
    } else {
        if (impresaInAnagrafica(denominazione1.text(), ruoli.denominazione2->text())) {
            ui::msgBox(QStringLiteral("Impossibile Salvare in anagrafica, persona giuridica già esistente!"), ui::vbOKOnly);
            return;
        }
        if (!datiImpresa) datiImpresa = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
        newZelvoDll3::clsDatiAnagrafici& d = *datiImpresa;
        d.formaGiuridica = QString();
        d.CodFiscal = ruoli.cfSocieta->text();
        d.CognomeDenom = denominazione1.text();
        d.Denominazione2 = ruoli.denominazione2->text();
        d.PRVRes = r.provincia->text();
        d.StatoRes = r.stato->text();
        d.ComuneRes = r.comune->text();
        d.CAPRes = r.cap->text();
        d.NrCivicoRes = r.civico->text();
        d.ViaRes = r.via->text();
        d.NomeEmail = txt(60).text();
        d.SitoEmail = txt(61).text();
        if (ruoli.telefoniImpresa) {
            d.PRTelefono = ruoli.telefoni[0]->text();
            d.NTelefono = ruoli.telefoni[1]->text();
            d.PRTelefax = ruoli.telefoni[2]->text();
            d.NTelefax = ruoli.telefoni[3]->text();
        }
        frm_20_imprese registro;
        registro.OpenForm(denominazione1.text(), chiave, false, true, QString(), QString(), true, &d, this);
    }
    if (chiave > 0)
        CaricaImpresaDaAnagrafica(ruoli.riquadro1, denominazione1.text(), chiave);
    else if (ruoli.impreseRicaricateSenzaScelta)
        CaricaListaImprese(*cmbImprese, 0);
}

// ---- Open rows that the save confirms -------------------------------------------------------------

bool FinestraIntP::controlloTitolareAperto(const QString& titolo, int scheda) {
    PannelloGriglia* p = pannelloConferimenti();
    const QString codice = txt(17).text();
    if (!p || !p->pulsanti.Salva->enabled() || codice.isEmpty()) return true;
    if (OptPersona(0).value()) {
        if (Dtp(1).text().isEmpty()) {
            avviso(QStringLiteral("Inserire la data di nascita"), ui::vbExclamation,
                   QStringLiteral("Controllo codice fiscale"));
            return false;
        }
        if (commonCodiceFiscale::verificaCFDatiAnagrafici(codice, txt(5).text(), txt(20).text(), dataDi(Dtp(1)),
                                                          cmbSesso(0).text(), true))
            return true;
    } else if (commonCodiceFiscale::verificaCodiceFiscale(codice)) {
        return true;
    }
    mostraScheda(*schedePrincipali, scheda);
    avviso(QStringLiteral("Codice fiscale errato."), ui::vbExclamation, titolo);
    return false;
}

bool FinestraIntP::controlloArtigianoAperto() {
    PannelloGriglia* p = pannelloArtigiani();
    const Persona& a = ruoli.artigiano;
    if (!p || !p->pulsanti.Salva->enabled() || a.codiceFiscale->text().isEmpty()) return true;
    if (a.dataNascita->text().isEmpty()) {
        avviso(QStringLiteral("Inserire la data di nascita"), ui::vbExclamation, QStringLiteral("Controllo codice fiscale"));
        return false;
    }
    if (commonCodiceFiscale::verificaCFDatiAnagrafici(a.codiceFiscale->text(), a.cognome->text(), a.nome->text(),
                                                      dataDi(*a.dataNascita), a.sesso->text(), true))
        return true;
    mostraScheda(*schedePrincipali, ruoli.schedaArtigiani);
    return false;
}

bool FinestraIntP::controlloCodiceFiscale1(int scheda) {
    const Persona& p = ruoli.persona;
    bool corretto = true;
    if (Opt(0).value() && !p.codiceFiscale->text().isEmpty()) {
        if (p.dataNascita->text().isEmpty()) {
            avviso(QStringLiteral("Inserire la data di nascita relativa al codice fiscale") + p.codiceFiscale->text() +
                       QStringLiteral(" non valida!"),
                   ui::vbExclamation, QStringLiteral("Controllo codice fiscale"));
            corretto = false;
        } else {
            corretto = commonCodiceFiscale::verificaCFDatiAnagrafici(p.codiceFiscale->text(), p.cognome->text(),
                                                                     p.nome->text(), dataDi(*p.dataNascita),
                                                                     p.sesso->text(), true);
        }
    } else if (Opt(1).value() && !ruoli.cfSocieta->text().isEmpty() &&
               !commonCodiceFiscale::verificaCodiceFiscale(ruoli.cfSocieta->text())) {
        avviso(QStringLiteral("Codice fiscale errato."), ui::vbExclamation, QStringLiteral("Riq. 1 / DATI ANAGRAFICI"));
        corretto = false;
    }
    if (!corretto && scheda >= 0) mostraScheda(*schedePrincipali, scheda);
    return corretto;
}

// ---- The AC collaborators -------------------------------------------------------------------------

bool FinestraIntP::controlloRigaCollaboratore(bool luoghiPrima) {
    const QString scheda = schedePrincipali->tabCaption(ruoli.schedaAC);
    const Persona& c = ruoli.collaboratore;
    const Indirizzo& r = ruoli.residenzaAC;
    auto luoghi = [&] {
        const bool nascita =
            commonControlloInput::VerificaComune(c.statoNascita, *c.provinciaNascita, *c.comuneNascita, scheda);
        if (!nascita && !luoghiPrima) return false;
        const bool residenza = commonControlloInput::VerificaComune(r.stato, *r.provincia, *r.comune, scheda);
        return nascita && residenza;
    };
    auto codiceFiscale = [&] {
        if (c.codiceFiscale->text().isEmpty()) return true;
        if (c.dataNascita->text().isEmpty()) {
            avviso(QStringLiteral("Inserire la data di nascita"), ui::vbExclamation, QString::fromUtf8(kTitoloAC));
            return false;
        }
        if (commonCodiceFiscale::verificaCFDatiAnagrafici(c.codiceFiscale->text(), c.cognome->text(), c.nome->text(),
                                                          dataDi(*c.dataNascita), c.sesso->text(), false))
            return true;
        avviso(QStringLiteral("Codice fiscale errato."), ui::vbExclamation, QString::fromUtf8(kTitoloAC));
        mostraScheda(*schedePrincipali, ruoli.schedaAC);
        return false;
    };
    const bool corretto = luoghiPrima ? luoghi() && codiceFiscale() : codiceFiscale() && luoghi();
    if (!corretto) {
        erroreControlli = true;
        return false;
    }
    if (globali().normalizzatorePresente)
        commonNormalizzazione::NormalizzaIndirizzoControlliAuto(*r.stato, *r.provincia, *r.comune, *r.frazione, *r.via,
                                                                *r.civico, *r.cap, *r.normalizzazione);
    return true;
}

// A save that is confirming this row goes on by itself; a declined or failed
// save validates the panel alone (with immediate validation).
void FinestraIntP::dopoCollaboratore() {
    if (salvataggioInCorso()) return;
    bool salvato = false;
    if (altreModificheAC) {
        if (avviso(QStringLiteral("Ci sono altri Riquadri modificati. Desideri salvarli?"), ui::vbYesNo,
                   QStringLiteral("Salvataggio dati Collaboratore")) == ui::vbYes) {
            salvato = SalvaModulo();
        } else {
            ui::msgBox(QStringLiteral("I Risultati della validazione potrebbero non rispecchiare la realtà del "
                                      "modello!\rSe desideri una validazione attendibile devi salvare tutti i dati "
                                      "del Modello."),
                       ui::vbInformation);
        }
    } else {
        salvato = SalvaModulo();
    }
    erroreControlli = !salvato;
    if (!salvato && ChkValidazione->value() == ui::vbChecked)
        funzioniGUI::ValidaRiquadroGriglia(globali().idPraticaCorrente, idModulo, QStringLiteral("P"),
                                           ruoli.riquadroAC, riquadriModulo(), *this, *ruoli.grigliaAC,
                                           schedePrincipali);
}

void FinestraIntP::selezioneCollaboratore() {
    ui::FlexGrid& g = *ruoli.grigliaAC;
    const int r = g.row();
    idCollaboratoreCorrente = r >= 1 && r < g.rows() ? g.textMatrix(r, 1).toLong() : 0;
    CaricamentoModulo quieto(caricamentoInCorso);
    if (ruoli.residenzaAC.stato->text().isEmpty()) ruoli.residenzaAC.stato->setText(QStringLiteral("I"));
    ControllaPreposto(74, idCollaboratoreCorrente);
    dettaglioACModificato = false;
}

// None under a registration (the stored rows are shown as they are); where
// the window counts them, at most one.
void FinestraIntP::ControllaPreposto(int indice, long idCollaboratore) {
    ui::TextBox& t = txt(indice);
    const QString valore = t.text();
    auto scegli = [this](int i) {
        CaricamentoModulo quieto(caricamentoInCorso);
        Opt(i).setValue(true);
    };
    if (valore.isEmpty()) {
        CaricamentoModulo quieto(caricamentoInCorso);
        Opt(35).setValue(false);
        Opt(36).setValue(false);
        return;
    }
    if (valore != QLatin1String("S")) {
        scegli(36);
        return;
    }
    if (!prepostoRegolato()) {
        scegli(35);
        return;
    }
    RegolaPreposto::Contesto c;
    c.iscrizione = ruoli.iscrizioneAC->value();
    c.conteggio = prepostoContato();
    c.idModulo = idModulo;
    c.idCollaboratore = idCollaboratore;
    c.modello = QStringLiteral("P");
    c.soloEventiIM = ruoli.prepostiPerEvento;
    c.caricamento = caricamentoInCorso;
    // A refused "S" becomes "N", whose change selects "No".
    if (RegolaPreposto::Controlla(t, c)) scegli(35);
}

void FinestraIntP::segniOperazione() {
    const QString operazione = CmbOperazione->text().toLower();
    const int i = operazione == QLatin1String("iscrizione")       ? 6
                  : operazione == QLatin1String("non iscrizione") ? 7
                  : operazione == QLatin1String("cancellazione")  ? 8
                                                                  : -1;
    if (i < 0) return;
    ComportamentiControlli::copiaSegni(Opt(i), {CmbOperazione});
}

void FinestraIntP::apreDettaglioAC() {
    altreModificheAC = datiModificati || !cancellazioniInSospeso.isEmpty();
    cmdCancellaRiquadro(ruoli.riquadroAC).setVisible(false);
    Frm(2).setVisible(false);
    Frm(3).setVisible(false);
    CaricaComboPersone(*CmbAnagraficaAC);
    if (PannelloGriglia* p = pannelloDi(ruoli.grigliaAC)) p->pulsanti.Annulla->setEnabled(true);
    cmd_Annulla->setEnabled(true);
}

void FinestraIntP::chiusoDettaglioAC() {
    {
        CaricamentoModulo quieto(caricamentoInCorso);
        Frm(2).setVisible(true);
        CmbOperazione_Click();
        if (PannelloGriglia* p = pannelloDi(ruoli.grigliaAC)) funzioniGUI::SvuotaControlliFigliGUI(*this, *p->dettaglio);
    }
    cmdCancellaRiquadro(ruoli.riquadroAC).setVisible(!globali().praticaNonModificabile);
    cmdDettagli->setEnabled(false);
    dettaglioACModificato = false;
}

bool FinestraIntP::collegaEventiFinestra(ui::TextBox& descrizioneCarica) {
    if (eventiFinestra_) return false;
    eventiFinestra_ = true;
    collegaEventiComuni(descrizioneCarica);
    Opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    Opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& k, int s) { Opt_KeyDown(i, k, s); });
    txt.handle(&ui::TextBox::onChange, [this](int i) { txt_Change(i); });
    Dtp.handle(&ui::TextBox::onChange, [this](int i) { Dtp_Change(i); });
    txtStato.handle(&ui::TextBox::onChange, [this](int i) { txtStato_Change(i); });
    txtPrv.handle(&ui::TextBox::onChange, [this](int i) { txtPrv_Change(i); });
    if (CmbOperazione) CmbOperazione->onClick = [this] { CmbOperazione_Click(); };
    if (chkDichiaraProsecuzione) chkDichiaraProsecuzione->onClick = [this] { chkDichiaraProsecuzione_Click(); };
    chkTipoSelezione->onClick = [this] { chkTipoSelezione_Click(); };
    CmbAnagrafica->onClick = [this] { CmbAnagrafica_Click(); };
    CmdaggDitta->onClick = [this] { comando("CmdaggDitta_Click", [this] { CmdaggDitta_Click(); }); };
    schedePrincipali->onClick = [this](int) { regolaFrameAC(); };
    ruoli.grigliaAC->onDblClick = [this] {
        if (pannelloDi(ruoli.grigliaAC) && cmdDettagli->enabled()) cmdDettagli->onClick();
    };
    txtCodINPS->onChange = [this] { codiceINPSCambiato(); };
    txtCodSelezionato->onChange = [this] { codiceSelezionatoCambiato(); };
    txtCodSelezionato->onLostFocus = [this] { codiceSelezionatoLasciato(); };
    return true;
}

void FinestraIntP::CmdaggDitta_Click() { salvaImpresaInAnagrafica(chkTipoSelezione->value() == ui::vbChecked); }

void FinestraIntP::CopiaSegni() {
    FormModulo::CopiaSegni();
    segniPreposto();
    if (CmbOperazione) segniOperazione();
}

// Delete withdraws the choice; any key that reaches an option counts as an
// edit of the window.
void FinestraIntP::Opt_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode == kTastoCanc) {
        Opt(Index).setValue(false);
        for (const CoppiaOpzioni& c : coppieOpzioni)
            if ((Index == c.prima || Index == c.seconda) && !Opt(c.prima).value() && !Opt(c.seconda).value()) c.svuota();
    }
    if (caricamentoInCorso) return;
    ImpostaModificato();
}

void FinestraIntP::segniPreposto() {
    ComportamentiControlli::copiaSegni(txt(74), {&Opt(36), &Opt(35)});
}

// ---- The sections' steps both windows share --------------------------------------------------

PannelloGriglia* FinestraIntP::pannelloDi(const ui::FlexGrid* griglia) {
    for (PannelloGriglia& p : griglie)
        if (p.griglia == griglia) return &p;
    return nullptr;
}

void FinestraIntP::callbackSezioniComuni(bool luoghiPrima) {
    if (PannelloGriglia* p = pannelloConferimenti()) {
        p->presetAggiungi = [this] {
            for (int i : {0, 1}) {
                CaricamentoModulo quieto(caricamentoInCorso);
                OptPersona(i).setValue(false);
            }
            bloccaTitolare6();
        };
    }
    if (PannelloGriglia* p = pannelloArtigiani()) {
        // The family member's place of birth (the window may add its own
        // checks before it).
        p->controlloRiga = [this] { return luogoArtigianoCoerente(); };
        // The presets count as the user's edits: the window is changed.
        p->presetAggiungi = [this] {
            CaricaComboPersone(*CmbAnagraficaAB);
            ruoli.artigiano.cittadinanza->setText(QStringLiteral("I"));
            ruoli.artigiano.statoNascita->setText(QStringLiteral("I"));
        };
    }
    if (PannelloGriglia* p = pannelloDi(ruoli.grigliaAC)) {
        p->controlloRiga = [this, luoghiPrima] { return controlloRigaCollaboratore(luoghiPrima); };
        p->presetAggiungi = [this] {
            apreCollaboratore();
            idCollaboratoreCorrente = 0;
            // The residence in Italy is a preset, not an edit of the row.
            CaricamentoModulo quieto(caricamentoInCorso);
            if (ruoli.residenzaAC.stato->text().isEmpty()) ruoli.residenzaAC.stato->setText(QStringLiteral("I"));
        };
        p->dopoOk = [this] { dopoCollaboratore(); };
        p->dopoChiusuraDettaglio = [this] { chiusoCollaboratore(); };
    }
}

void FinestraIntP::collegaSezioniComuni() {
    if (PannelloGriglia* p = pannelloConferimenti())
        dopoGestore(p->griglia->onSelChange, [this] { selezioneConferimento(); });
    if (PannelloGriglia* p = pannelloArtigiani()) {
        dopoGestore(p->griglia->onSelChange, [this] { CaricaComboPersone(*CmbAnagraficaAB); });
        // The section is left with an empty detail, not the selected row.
        ui::Frame* dettaglio = p->dettaglio;
        dopoGestore(p->pulsanti.Annulla->onClick, [this, dettaglio] {
            CaricamentoModulo quieto(caricamentoInCorso);
            funzioniGUI::SvuotaControlliFigliGUI(*this, *dettaglio);
        });
    }
    if (PannelloGriglia* p = pannelloDi(ruoli.grigliaAC)) {
        dopoGestore(p->griglia->onSelChange, [this] { selezioneCollaboratore(); });
        ui::Frame* dettaglio = p->dettaglio;
        dopoGestore(cmdDettagli->onClick, [this, dettaglio] {
            if (dettaglio->visible()) apreCollaboratore();
        });
    }
}

void FinestraIntP::collegaEventiComuni(ui::TextBox& descrizioneCarica) {
    OptPersona.handle(&ui::OptionButton::onClick, [this](int i) { OptPersona_Click(i); });
    OptPersona.handle(&ui::OptionButton::onKeyDown, [this](int i, int& k, int s) { OptPersona_KeyDown(i, k, s); });
    cmb1.handle(&ui::ComboBox::onKeyPress, [](int, int& k) {
        commonControlloInput::FiltroPassaCaratteri(k);
        if (k != 'M' && k != 'F') k = 0;
    });
    cmb1.handle(&ui::ComboBox::onClick, [this](int i) {
        if (caricamentoInCorso) return;
        if (&cmb1(i) == ruoli.persona.sesso) anagraficaDaAggiornare = true;
    });
    cmbImprese->onClick = [this] { cmbImprese_Click(); };
    if (CmbAnagrafica6) CmbAnagrafica6->onClick = [this] { CmbAnagrafica6_Click(); };
    CmbAnagraficaAB->onClick = [this] { CmbAnagraficaAB_Click(); };
    CmbAnagraficaAC->onClick = [this] { CmbAnagraficaAC_Click(); };
    CmdAnagrafica.handle(&ui::CommandButton::onClick, [this](int i) {
        comando("CmdAnagrafica_Click", [this, i] { CmdAnagrafica_Click(i); });
    });
    // A choice of the kinship list keeps its description, which is what the
    // form row stores; the stored description selects the item again.
    CmbGradoPar(0).onClick = [this] {
        txtDescGradoPar(0).setText(commonCombo::GetTestoCombo(CmbGradoPar(0), QStringLiteral("D")));
    };
    txtDescGradoPar(0).onChange = [this] {
        if (!txtDescGradoPar(0).text().isEmpty())
            commonCombo::SelezionaDescrizioneCombo(CmbGradoPar(0), txtDescGradoPar(0).text());
    };
    TxtGradoPar(0).onChange = [this] {
        if (TxtGradoPar(0).text().length() < 2) return;
        txtDescGradoPar(0).setText(CmbGradoPar(0).listIndex() >= 0
                                       ? commonCombo::GetTestoCombo(CmbGradoPar(0), QStringLiteral("D"))
                                       : QString());
    };
    // The participation in the work likewise keeps its description.
    if (TxtPartLav) {
        CmbPartLav->onClick = [this] {
            TxtDescPartLav->setText(commonCombo::GetTestoCombo(*CmbPartLav, QStringLiteral("D")));
        };
        TxtDescPartLav->onChange = [this] {
            if (!TxtDescPartLav->text().isEmpty())
                commonCombo::SelezionaDescrizioneCombo(*CmbPartLav, TxtDescPartLav->text());
        };
        TxtPartLav->onChange = [this] {
            if (TxtPartLav->text().length() < 2) return;
            if (CmbPartLav->listIndex() >= 0)
                TxtDescPartLav->setText(commonCombo::GetTestoCombo(*CmbPartLav, QStringLiteral("D")));
            else
                TxtDescPartLav->setText(QString());
        };
    }
    ui::TextBox* descrizione = &descrizioneCarica;
    TxtCarica->onChange = [this, descrizione] {
        if (TxtCarica->text().length() >= 2 && CmbCarica->listIndex() >= 0)
            descrizione->setText(descrizioneVoce(CmbCarica->text()));
    };
    TxtDurata.handle(&ui::TextBox::onChange, [this](int i) { durataCambiata(i); });
    txtCodINPS->onLostFocus = [this] { codiceINPSLasciato(); };
    if (!TxtTipoDir) return;
    // Section 6: the kind of right; a ratio's part of zero is no part.
    TxtTipoDir->onChange = [this] { tipoDirittoCambiato(); };
    for (int i : {15, 16})
        dopoGestore(txt(i).onLostFocus, [this, i] {
            if (!caricamentoInCorso && txt(i).text() == QLatin1String("0")) txt(i).setText(QString());
        });
    // The share's decimals take two digits while its whole part holds a
    // value; without one they stay as typed.
    dopoGestore(txt(14).onLostFocus, [this] {
        if (!caricamentoInCorso && !txt(13).text().isEmpty())
            txt(14).setText(commonControlloInput::CompletaDecimali(txt(14).text()));
    });
}

bool FinestraIntP::rigaProvinciaCoerente(const ui::TextBox& codice, const ui::ComboBox& combo, const char* titolo,
                                         int scheda) {
    if (provinciaCoerente(codice, combo)) return true;
    avviso(QStringLiteral("Codice Provincia non Corretto!"), ui::vbExclamation, QString::fromUtf8(titolo));
    mostraScheda(*schedePrincipali, scheda);
    return false;
}

int FinestraIntP::primaCifra(const QString& codice) {
    return codice.isEmpty() || !codice.at(0).isDigit() ? 0 : codice.at(0).digitValue();
}

void FinestraIntP::rifiutaPrimaCifraINPS(const QString& titolo) {
    ui::msgBox(QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 1 o 2!"), ui::vbInformation, titolo);
    txtCodINPS->setText(QString());
    riportaFuoco(*txtCodINPS);
}

void FinestraIntP::codiceINPSLasciato() {
    const QString motivo = txtCodSelezionato->text();
    const int l = static_cast<int>(txtCodINPS->text().length());
    if (l >= 1 && l <= 7 && (motivo.isEmpty() || motivo == QLatin1String("1") || motivo == QLatin1String("4"))) {
        ui::msgBox(QStringLiteral("Il Codice Azienda Inps che stai inserendo deve essere di 8 caratteri!"),
                   ui::vbInformation, QString::fromUtf8(kTitoloAC));
        if (txtCodINPS->visible() && txtCodINPS->enabled()) riportaFuoco(*txtCodINPS);
    }
}

bool FinestraIntP::codiceSelezionatoValido() {
    if (txtCodSelezionato->text().isEmpty() || CmbCodSelezionato->listIndex() >= 0) return true;
    ui::msgBox(QStringLiteral("Codice Selezionato non Corretto!"), ui::vbExclamation, QString::fromUtf8(kTitoloAC));
    txtCodSelezionato->setText(QString());
    riportaFuoco(*txtCodSelezionato);
    return false;
}

// ---- Panel AC: the declaration -------------------------------------------------------

void FinestraIntP::CmbOperazione_Click() {
    const QString scelta = CmbOperazione->text();
    auto vuota = [](ui::TextBox& t) { t.setText(QString()); };
    if (scelta.isEmpty()) {
        lbl(82).setVisible(true);
        txtCodINPS->setVisible(true);
        Frm(3).setVisible(false);
        chkDichiaraProsecuzione->setValue(ui::vbUnchecked);
        if (caricamentoInCorso) return;
        svuotaCampiCollegati = true;
        for (ui::TextBox* t : {&txt(58), txtCodSelezionato, &txt(11), &Dtp(43), txtCodINPS, TxtProsecuzione}) vuota(*t);
        for (int i : {6, 7, 8}) Opt(i).setValue(false);
    } else if (scelta == QLatin1String("ISCRIZIONE") || scelta == QLatin1String("NON ISCRIZIONE") ||
               scelta == QLatin1String("CANCELLAZIONE")) {
        const bool iscrizione = scelta == QLatin1String("ISCRIZIONE");
        const bool nonIscrizione = scelta == QLatin1String("NON ISCRIZIONE");
        const bool cancellazione = scelta == QLatin1String("CANCELLAZIONE");
        Opt(iscrizione ? 6 : nonIscrizione ? 7 : 8).setValue(true);
        lbl(82).setVisible(!iscrizione);
        txtCodINPS->setVisible(!iscrizione);
        if (iscrizione) vuota(*txtCodINPS);
        Frm(3).setVisible(true);
        Frm(3).setCaption(cancellazione ? QStringLiteral("Cancellazione Titolare/Socio") : scelta);
        if (iscrizione) {
            LblIntestazione->setCaption(QString::fromUtf8(kTestoIscrizione));
        } else if (nonIscrizione) {
            LblIntestazione->setCaption(QString::fromUtf8(kTestoNonIscrizione));
        } else {
            LblIntestazione->setCaption(QString::fromUtf8(kTestoCancellazione[0]));
            LblIntestazione->setCaption(LblIntestazione->caption() + QString::fromUtf8(kTestoCancellazione[1]));
            LblIntestazione->setCaption(LblIntestazione->caption() + QString::fromUtf8(kTestoCancellazione[2]));
        }
        lbl(79).setVisible(!nonIscrizione);
        Dtp(43).setVisible(!nonIscrizione);
        if (iscrizione) lbl(79).setCaption(QStringLiteral("Data Inizio attività"));
        if (cancellazione) lbl(79).setCaption(QString::fromUtf8(ruoli.didascaliaFineAttivita));
        Frm(1).setVisible(nonIscrizione);
        if (cancellazione) {
            CaricamentoModulo quieto(caricamentoInCorso);
            funzioniGUI::SvuotaControlliFigliGUI(*this, Frm(1));
        }
        txt(58).setVisible(nonIscrizione);
        ruoli.etichettaAltreInformazioni->setVisible(nonIscrizione);
        lblNote(0).setVisible(nonIscrizione);
        if (!nonIscrizione) vuota(txt(58));
        if (!nonIscrizione) vuota(*txtCodSelezionato);
        Frm(0).setVisible(cancellazione);
        if (!cancellazione) vuota(*TxtProsecuzione);
        lbl(83).setVisible(!iscrizione);
        txt(11).setVisible(!iscrizione);
        if (iscrizione || (cancellazione && !caricamentoInCorso && ruoli.cfEnteSvuotatoInCancellazione)) vuota(txt(11));
    }
    if (!caricamentoInCorso && svuotaCampiCollegati) {
        CaricamentoModulo quieto(caricamentoInCorso);
        txtCodINPS->setText(QString());
        for (int f : {3, 1, 0}) funzioniGUI::SvuotaControlliFigliGUI(*this, Frm(f));
    }
    if (!caricamentoInCorso && svuotaCampiCollegati) {
        svuotaCampiCollegati = false;
        ImpostaModificato();
    }
}

void FinestraIntP::chkDichiaraProsecuzione_Click() {
    // The hidden box follows through its value link; a greyed box counts as ticked.
    if (chkDichiaraProsecuzione->value() != ui::vbUnchecked) TxtProsecuzione->setText(QStringLiteral("X"));
}

void FinestraIntP::normalizzaTesti(std::initializer_list<int> caselle) {
    for (int i : caselle) {
        if (txt(i).text().isEmpty()) continue;
        QString messaggio;
        txt(i).setText(commonControlloInput::trasformaTesto(txt(i).text(), messaggio, false));
    }
}
