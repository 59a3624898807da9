/*
 * Builds the window of form R for a cessation, ties its boxes to the columns of the form row and
 * fills in the company that takes over from the registry. The constructor lays out the panels
 * first and declares their behaviours afterwards, because the latter take the addresses of boxes
 * that the former creates. A company chosen in the list, by hand or after a visit to the registry
 * window, goes through one look-up by name that writes the tax code into box 1. Both ways of
 * saving check that tax code first and give up by returning false.
 */
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_CessAtt.h"

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/aa_r_ta/Occorrenze.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/TabelleModulo.h"
#include "desktop/registry/frm_20_imprese.h"

Frm_35_ModuloR_CessAtt::Frm_35_ModuloR_CessAtt()
    : ModuloR(QStringLiteral("Frm_35_ModuloR_CessAtt"),
              identitaR(QStringLiteral("(35 C) Registro delle imprese - Modulo R Cessazione Attività"), 3),
              {"Cancellazione (22)"}) {
    costruisciSchede();
    costruisciComportamenti();
}

Frm_35_ModuloR_CessAtt::~Frm_35_ModuloR_CessAtt() = default;

void Frm_35_ModuloR_CessAtt::costruisciSchede() {
    // One counter of labels runs through the whole layout and is handed to each panel in turn, so
    // that the labels share the single array lbl.
    int nLbl = 0;
    // The form row's key, not bound.
    txt.add(4, impaginazione::casellaNascosta(body()));
    QWidget* p = pagina(0);
    auto* v = impaginazione::colonna(p);
    v->addWidget(costruisciRiquadroA(p, nLbl, false));

    auto* r18 = riquadro(18, p, QStringLiteral("22 / ISTANZA DI CANCELLAZIONE"));
    TxtMotivoCess = impaginazione::casellaCodice(r18, 3, QStringLiteral("TxtMotivoCess"));
    cmbMotivoCess = impaginazione::comboCodice(r18, QStringLiteral("cmbMotivoCess"));
    // The option indexes 0 and 2 are the ones CostruisciInfoControl binds to "cessazione" and
    // "altro"; renumbering them here needs the same change there.
    auto* motivo = impaginazione::rigaOpzioni(
        r18, {Opt.add(0, new ui::OptionButton(r18, QStringLiteral("per cessazione di ogni attività"))),
              Opt.add(2, new ui::OptionButton(r18, QStringLiteral("altro motivo")))},
        QStringLiteral("picMotivo"), true);
    // The date box has to exist before the row below takes its address.
    Dtp.add(2, impaginazione::casellaCodice(r18, 10));
    impaginazione::Pagina(r18).etichette(lbl, nLbl)
        .intera(motivo)
        .riga(QStringLiteral("Causale cessazione"), {TxtMotivoCess, cmbMotivoCess})
        .riga(QStringLiteral("in data"), {&Dtp(2), pulsanteSvuota(18, r18)});
    v->addWidget(r18);

    auto* r36 = riquadro(36, p, QStringLiteral("        / SOGGETTO SUBENTRANTE "));
    cmbImprese = impaginazione::comboCodice(r36, QStringLiteral("cmbImprese"));
    cmbImprese->setMaximumWidth(30);
    CmdaggDitta = impaginazione::nominato(new ui::CommandButton(r36, QStringLiteral("Anagrafica &Impresa")),
                                          QStringLiteral("CmdaggDitta"));
    TxtTitoloSub = impaginazione::casellaCodice(r36, 3, QStringLiteral("TxtTitoloSub"));
    CmbTitoloSub = impaginazione::comboCodice(r36, QStringLiteral("CmbTitoloSub"));
    // testo creates boxes 0 and 1 while the rows are laid out, so their lengths and widths can be
    // set only after this statement.
    impaginazione::Pagina(r36).etichette(lbl, nLbl)
        .riga(QStringLiteral("Denominazione"), {testo(0, r36), cmbImprese, CmdaggDitta})
        .riga(QStringLiteral("Codice fiscale"), {testo(1, r36)}, impaginazione::Allarga::nessuno)
        .riga(QStringLiteral("Titolo del subentro"), {TxtTitoloSub, CmbTitoloSub, pulsanteSvuota(36, r36)});
    txt(0).setMaxLength(65);
    txt(1).setMaxLength(16);
    txt(1).setMinimumWidth(180);
    ui::setTabAfterFields({cmbImprese, CmdaggDitta});
    v->addWidget(r36);
    cmbInfo = impaginazione::nominato(new ui::CommandButton(p, QStringLiteral("N&ota informativa")),
                                      QStringLiteral("cmbInfo"));
    v->addLayout(impaginazione::fila({cmbInfo}));
    v->addStretch(1);

    ancore = {{SSTab, 0, QStringLiteral("#IstanzaCancellazione")}};
}

void Frm_35_ModuloR_CessAtt::costruisciComportamenti() {
    using namespace commonControlloInput;
    dichiaraRiquadroA();
    comportamenti(txt, {0, 1}, FiltroTasti::caratteri, PuliziaUscita::testo);
    comportamento(&Dtp(2), FiltroTasti::data, PuliziaUscita::data);
    cancellabili(Opt);
    // Holds just what differs between the two pairs of code box and list; the settings they share
    // are written once in the loop below.
    struct Voce {
        ui::TextBox* codice;
        ui::ComboBox* combo;
        const char* tabella;
        bool rigaVuota;
        const char* messaggio;
        const char* titolo;
    };
    const Voce voci[] = {
        {TxtMotivoCess, cmbMotivoCess, "TABELLA_CRD", false, "Codice Motivo Cessazione inserito non Corretto!",
         "Riq. 22 / ISTANZA DI CANCELLAZIONE"},
        {TxtTitoloSub, CmbTitoloSub, "TABELLA_SUB", true, "Codice Titolo Subentro inserito non Corretto!",
         "Riq. SOGGETTO SUBENTRANTE"},
    };
    for (const Voce& v : voci)
        campiCodice.push_back(tabelleModulo::campoCodice({v.codice, v.combo, v.tabella, v.rigaVuota, 0, 0, 2, 0,
                                                          FiltroPassaLettere, v.messaggio,
                                                          QString::fromUtf8(v.titolo), true, false, -1}));
    cmbImprese->onClick = [this] { cmbImprese_Click(); };
    CmdaggDitta->onClick = [this] { CmdaggDitta_Click(); };
    cmbInfo->onClick = [this] { cmbInfo_Click(); };
}

void Frm_35_ModuloR_CessAtt::CostruisciInfoControl() {
    // idModulo must already be known here, since the hidden key box takes its text from it.
    txt(4).setText(QString::number(idModulo));
    // Emptied before the bindings are added, so that running this again does not bind the same box
    // twice. The number in each call below is the panel the box sits in: 18 for the request, 36
    // for the successor.
    infoControl.clear();
    legaRiquadroA();
    lega(&Opt(0), 18, "cessazione");
    lega(&Opt(2), 18, "altro");
    lega(&Dtp(2), 18, "dataCessazione");
    lega(TxtMotivoCess, 18, "codiceCausaleCessazione");
    lega(&txt(0), 36, "denominazioneSoggettoSubentrante1");
    lega(&txt(1), 36, "codiceFiscaleSubentrante");
    lega(TxtTitoloSub, 36, "codiceSubentro");
}

// The list is filled with no company chosen. Passing a key here would choose that company and so
// run the look-up, which would write over the successor just read from the form row.
void Frm_35_ModuloR_CessAtt::DopoCaricamento() { CaricaElencoImprese(0); }

bool Frm_35_ModuloR_CessAtt::ControlliSalvataggio() {
    // Only the tax code in box 1 decides; the successor's name is not compared with the registry.
    // Returning false refuses the save after the message.
    if (commonCodiceFiscale::verificaCodiceFiscale(txt(1).text())) return true;
    funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. / SOGGETTO SUBENTRANTE"));
    return false;
}

// Yes on the closing question: the successor's tax code, then the form row
// alone.
bool Frm_35_ModuloR_CessAtt::SalvaPerChiusura() {
    if (!commonCodiceFiscale::verificaCodiceFiscale(txt(1).text())) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato"), QStringLiteral("Controllo codice fiscale"));
        return false;
    }
    return SalvaSoloRiga();
}

// ---- The successor from the registry ------------------------------------------------

void Frm_35_ModuloR_CessAtt::CaricaElencoImprese(long idImpresa) {
    // Choosing the company looks it up (cmbImprese_Click).
    aaRta::riempiElenco(*cmbImprese,
                        QStringLiteral("SELECT IDImpresa, Denominazione1 FROM ANAGRAFICA_IMPRESE ORDER BY Denominazione1"),
                        "IDImpresa", idImpresa, [](dao::Recordset& rs) { return aaRta::campo(rs, "Denominazione1"); });
}

void Frm_35_ModuloR_CessAtt::cmbImprese_Click() {
    comando("cmbImprese_Click", [this] {
        // With no row chosen there is no name to take, and going on would replace the name already
        // typed in box 0.
        if (cmbImprese->listIndex() < 0) return;
        txt(0).setText(cmbImprese->text());
        CercaImpresaPerDenominazione(txt(0).text());
    });
}

// Only the tax code of the company of that name is taken.
void Frm_35_ModuloR_CessAtt::CercaImpresaPerDenominazione(const QString& denominazione) {
    // The name travels as a parameter, so an apostrophe in it, as in L'AURORA, needs no escaping.
    // The tax code is selected twice, the second time under the alias CodiceFiscale2, to keep the
    // column names distinct.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT CodiceFiscale, Denominazione1, Denominazione2, CodiceFiscale AS CodiceFiscale2, "
                       "numeroREA, CCIAAdi FROM ANAGRAFICA_IMPRESE WHERE denominazione1 = ?"),
        dao::Params{denominazione}, dao::dbOpenSnapshot);
    // The six headings stand for the six selected columns in the same order, so a column added to
    // the query needs its heading at the same place. When no row is settled on, the function
    // returns here and the tax code box keeps its text.
    if (!aaRta::posizionaOccorrenza(*rs,
                                    {"CodiceFiscale", "Denominazione 1", "Denominazione 2", "Codice Fiscale",
                                     "Num. REA", "CCIAA"},
                                    {0, 0}, QStringLiteral("Sono state riscontrate "),
                                    QStringLiteral(" occorrenze per la denominazione selezionata. Selezionare quella "
                                                   "corretta"),
                                    QStringLiteral("CodiceFiscale")))
        return;
    txt(1).setText(rs->value(QStringLiteral("CodiceFiscale")).toText());
}

void Frm_35_ModuloR_CessAtt::CmdaggDitta_Click() {
    comando("CmdaggDitta_Click", [this] {
        // Stays 0 unless the registry window puts the key of the chosen company in it.
        long chiave = 0;
        {
            frm_20_imprese registro;
            registro.OpenForm(txt(0).text(), chiave, false, true, QString(), QString(), false, nullptr, nullptr);
        }
        // The inner block has ended, so the registry window is gone before the list is read again
        // and companies added there are listed. A key such as 42 is chosen in the list, which also
        // copies its name and tax code; anything below 1 becomes 0 and only refills the list.
        CaricaElencoImprese(chiave < 1 ? 0 : chiave);
    });
}

void Frm_35_ModuloR_CessAtt::cmbInfo_Click() {
    ui::msgBox(QStringLiteral("ATTENZIONE!\r\rIn caso di trasferimento della sede legale in altra provincia, NON va "
                              "presentata la richiesta di cancellazione alla Camera di Commercio dalla quale si "
                              "trasferisce la sede. \rSarà la Camera presso la quale si effettua l'iscrizione per "
                              "trasferimento a darne comunicazione d'ufficio alla Camera ove era precedentemente "
                              "iscritta la sede.\rNel caso si mantenesse o si aprisse un'attività nella Camera ove "
                              "era precedentemente iscritta la sede, in questa deve essere presentato il relativo "
                              "modello UL per la movimentazione dei dati dell'impresa."),
               ui::vbInformation);
}
