/*
 * Builds the window of form R for a change of company data and moves data both ways between the
 * form and the registry. The registry buttons copy one panel at a time into the boxes, in loading
 * mode, so that the copy does not count as typing. What the user types sets a flag for the seat,
 * the certified mail or the name. At a save, ControlliSalvataggio asks which flagged parts go back
 * to the registry, ScrittureCollegate writes them in the transaction and
 * ScrittureCollegateConfermate clears the flags. These steps share partiDaCopiare_, partiChieste_
 * and impresaDaAggiornare_, so they must run in that order.
 */
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_ModAtt.h"

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonContenitori.h"
#include "core/data/commonDB.h"
#include "desktop/forms/aa_r_ta/Occorrenze.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/Impaginazione.h"

#include <QVBoxLayout>

namespace {

using aaRta::campo;

// Tags for the parts that can go back to the registry. They are only put into the two lists of
// parts and compared there, so the same constant must be used at both ends.
const char* const kParteSede = "SEDE";
const char* const kPartePEC = "PEC";
const char* const kParteDenominazione = "DENOMINAZIONE";

}  // namespace

Frm_35_ModuloR_ModAtt::Frm_35_ModuloR_ModAtt()
    : ModuloR(QStringLiteral("Frm_35_ModuloR_ModAtt"),
              identitaR(QStringLiteral("(35 M) Registro delle imprese - Modulo R Modifica Attività"), 2),
              {"Estremi - Dati Generali (A-2-3)", "Indirizzo sede (4)", "Scopo e oggetto (6)", "Poteri (9)"}) {
    costruisciSchede();
    costruisciComportamenti();
}

Frm_35_ModuloR_ModAtt::~Frm_35_ModuloR_ModAtt() = default;

void Frm_35_ModuloR_ModAtt::OpenForm(const ArgomentiApertura& argomenti) {
    // Both values are set before the base class opens the window, so that they are in place for
    // whatever it runs. They are trimmed because the registry is searched by equality, where a
    // stray space at the start would find nothing.
    codiceFiscaleImpresa = argomenti.codiceFiscale.trimmed();
    denominazioneImpresa = argomenti.denominazione.trimmed();
    FormModulo::OpenForm(argomenti);
}

void Frm_35_ModuloR_ModAtt::costruisciSchede() {
    int nLbl = 0;
    // The index of a registry button selects the case in CmdAnagrafica_Click: 0 for the seat, 1
    // for the object, 2 for the name and 5 for the VAT number.
    auto anagrafica = [this](int i, QWidget* genitore, const char* didascalia) {
        return CmdAnagrafica.add(i, new ui::CommandButton(genitore, QString::fromUtf8(didascalia)));
    };
    // The form row's key, not bound.
    txt.add(3, impaginazione::casellaNascosta(body()));

    // ---- Tab 0: panels A, 2, 3 -------------------------------------------------------
    {
        QWidget* p = pagina(0);
        auto* v = impaginazione::colonna(p);
        v->addWidget(costruisciRiquadroA(p, nLbl, true));

        // The date boxes are not numbered in screen order: 1 belongs to the VAT number, 0 to the
        // name, 2 to the seat, 3 to the object and 4 to the powers.
        auto* r22 = riquadro(22, p, QStringLiteral("2 / PARTITA IVA"));
        impaginazione::Pagina(r22).etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {dataDal(1, r22, QStringLiteral("la nuova partita IVA è la seguente"), nLbl)})
            .riga(QString(), {testo(0, r22)})
            .intera(impaginazione::fila({anagrafica(5, r22, "Partita IVA in anagrafica")}, {pulsanteSvuota(22, r22)}));
        v->addWidget(r22);

        auto* r23 = riquadro(23, p, QStringLiteral("3 / DENOMINAZIONE O RAGIONE SOCIALE"));
        // The name lines are boxes 2, 1, 15 and 16, with the short name in 17. The form of a start
        // uses 2, 15, 16, 17 and 19 for the same data, so lines of code cannot be carried from one
        // form to the other unchanged.
        impaginazione::Pagina(r23).etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {dataDal(0, r23, QStringLiteral("la denominazione è la seguente"), nLbl)})
            .riga(QString(), {testo(2, r23)})
            .riga(QString(), {testo(1, r23)})
            .riga(QString(), {testo(15, r23)})
            .riga(QString(), {testo(16, r23)})
            .riga(QStringLiteral("Sigla Denominazione"), {testo(17, r23)})
            .intera(impaginazione::fila({anagrafica(2, r23, "Denominazione in anagrafica")}, {pulsanteSvuota(23, r23)}));
        v->addWidget(r23);
        v->addStretch(1);
    }

    // ---- Tab 1: panel 4 --------------------------------------------------------------
    {
        QWidget* p = pagina(1);
        auto* r25 = riquadro(25, p, QStringLiteral("4 / INDIRIZZO DELLA SEDE"));
        // The registry button and the clear button are wrapped in one widget because
        // costruisciSede takes them as a single argument; the zero margins keep the wrapper from
        // adding space.
        auto* pulsanti = new QWidget(r25);
        auto* h = new QHBoxLayout(pulsanti);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(anagrafica(0, pulsanti, "Sede in anagrafica"));
        h->addWidget(pulsanteSvuota(25, pulsanti));
        costruisciSede(r25, false, nLbl,
                       dataDal(2, r25, QStringLiteral("la sede è trasferita al seguente indirizzo"), nLbl), pulsanti);
        auto* v = impaginazione::colonna(p);
        v->addWidget(r25);
        v->addStretch(1);
    }

    // ---- Tab 2: panel 6 ----------------------------------------------------------------
    {
        QWidget* p = pagina(2);
        auto* r6 = riquadro(6, p, QStringLiteral("6 / SCOPO E OGGETTO"));
        auto* g = new QVBoxLayout(r6);
        g->addWidget(dataDal(3, r6, QStringLiteral("lo scopo / oggetto è:"), nLbl));
        // Box 13 is created here, before the note link in the next statement takes its address.
        g->addWidget(testo(13, r6, true), 1);
        g->addLayout(impaginazione::fila({collegamentoNote(0, r6, &txt(13)), anagrafica(1, r6, "Oggetto sociale in anagrafica")},
                                         {pulsanteSvuota(6, r6)}));
        impaginazione::colonna(p)->addWidget(r6, 1);
    }

    // ---- Tab 3: panels 9 and 29 ----------------------------------------------------------
    {
        QWidget* p = pagina(3);
        auto* v = impaginazione::colonna(p);
        auto* r19 = riquadro(19, p, QStringLiteral("9 / POTERI DI AMM.NE E RAPPRESENTANZA"));
        auto* g = new QVBoxLayout(r19);
        g->addWidget(dataDal(4, r19, QStringLiteral("i poteri di amministrazione e di rappresentanza sono i seguenti:"), nLbl));
        g->addWidget(testo(14, r19, true), 1);
        g->addLayout(impaginazione::fila({collegamentoNote(1, r19, &txt(14))}, {pulsanteSvuota(19, r19)}));
        v->addWidget(r19, 1);

        auto* r40 = riquadro(40, p, QStringLiteral("        29 / TRASFERIMENTO DELLA SEDE LEGALE"));
        txtPrv.add(1, impaginazione::casellaCodice(r40, 2));
        CmbPrv.add(1, impaginazione::comboCodice(r40));
        // Makes a Yes/No pair together with a hidden box that stands for the answer, since the row
        // stores a letter and not the options themselves. In the first use below, option 33 is
        // Yes, 37 is No and box 40 holds the answer; in the second, Yes is 39, No is 38 and the
        // box is 43.
        auto coppia = [&](int si, int no, int casella, const QString& nome) {
            auto* w = impaginazione::rigaOpzioni(r40, {Opt.add(si, new ui::OptionButton(r40, QStringLiteral("Sì"))),
                                                       Opt.add(no, new ui::OptionButton(r40, QStringLiteral("No")))},
                                                 nome, true);
            txt.add(casella, impaginazione::casellaNascosta(r40));
            return w;
        };
        impaginazione::Pagina(r40).etichette(lbl, nLbl)
            .riga(QStringLiteral("Numero R.E.A."), {testo(24, r40)}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Posizione di provenienza (sigla prov.)"), {&txtPrv(1), &CmbPrv(1)})
            .riga(QStringLiteral("Cessazione totale attività nella Prov. di provenienza"),
                  {coppia(33, 37, 40, QStringLiteral("picCessazione"))}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("All'indirizzo della Sede precedente , continua l'attività?"),
                  {coppia(39, 38, 43, QStringLiteral("picContinua")), pulsanteSvuota(40, r40)});
        txt(24).setMaximumWidth(110);
        v->addWidget(r40);
    }

    ancore = {{SSTab, 0, QStringLiteral("#PartitaIVA")},
              {SSTab, 1, QStringLiteral("#IndirizzoSede")},
              {SSTab, 2, QStringLiteral("#ScopoOggetto")},
              {SSTab, 3, QStringLiteral("#PoteriAmministrazione")}};
}

void Frm_35_ModuloR_ModAtt::costruisciComportamenti() {
    comportamenti(txt, {4, 9, 10, 24}, FiltroTasti::cifre, PuliziaUscita::numerico);
    comportamenti(txt, {20, 21}, FiltroTasti::caratteriIMF, PuliziaUscita::testoIMF);
    // Boxes 1, 2 and 15 are left out of this group because they are declared below with a
    // following box; 16 is the last name line and has none, so it belongs here.
    comportamenti(txt, {0, 5, 6, 7, 8, 11, 12, 16, 17}, FiltroTasti::caratteri, PuliziaUscita::testo);
    for (int i : {13, 14}) comportamento(&txt(i), FiltroTasti::caratteri, PuliziaUscita::testo).alSalvataggio = true;
    // The name lines run on, one into the next.
    comportamento(&txt(2), FiltroTasti::caratteri, PuliziaUscita::testo).prossima = &txt(1);
    comportamento(&txt(1), FiltroTasti::caratteri, PuliziaUscita::testo).prossima = &txt(15);
    comportamento(&txt(15), FiltroTasti::caratteri, PuliziaUscita::testo).prossima = &txt(16);
    dichiaraRiquadroA();
    dichiaraSede(25, 1, QStringLiteral("Riq. 4 / SEDE LEGALE"), QStringLiteral("Riq. 4 / SEDE LEGALE"));

    // The province of provenance is index 1 of txtPrv and CmbPrv; index 0 is the seat's. The
    // description is completed before push_back, which stores a copy: a setting made on
    // provenienza afterwards would not reach campiCodice.
    CampoCodice provenienza;
    provenienza.codice = &txtPrv(1);
    provenienza.combo = &CmbPrv(1);
    provenienza.tabella = QStringLiteral("TABELLA_PRV");
    provenienza.strettoDa = 2;
    provenienza.filtro = commonControlloInput::FiltroPassaLettere;
    provenienza.messaggio = QStringLiteral("Codice Provincia inserito non Corretto!");
    provenienza.segnalaVuotoScelto = true;
    campiCodice.push_back(provenienza);

    // Ties the options to the hidden boxes made in costruisciSchede: 33 stands for "S" and 37 for
    // "N" in box 40, and likewise 39 and 38 in box 43.
    valoriNascosti.push_back({&txt(40), {{&Opt(33), QStringLiteral("S")}, {&Opt(37), QStringLiteral("N")}}, {}});
    valoriNascosti.push_back({&txt(43), {{&Opt(39), QStringLiteral("S")}, {&Opt(38), QStringLiteral("N")}}, {}});
    cancellabili(Opt, ui::vbKeySpace);
    // Any key on the transfer's options marks the window, also while it loads.
    for (int i : {33, 37, 38, 39}) Opt(i).onKeyDown = [this](int&, int) { ImpostaModificato(); };

    // What the user types, for the copy back into the registry.
    auto segna = [this](bool& flag) {
        // The handler outlives this function, yet capturing flag by reference holds, because it
        // refers to a member of the window and not to a local. While the window loads, the flag is
        // left alone; otherwise reading the row would mark the parts as typed and the next save
        // would ask about data nobody touched.
        return [this, &flag] {
            if (!caricamentoInCorso) flag = true;
        };
    };
    for (int i : {4, 5, 6, 7, 8, 9, 10, 11, 12}) txt(i).onChange = segna(sedeModificata);
    txtComune->onChange = segna(sedeModificata);
    for (int i : {20, 21}) txt(i).onChange = segna(pecModificata);
    for (int i : {2, 1, 15, 16}) txt(i).onChange = segna(denominazioneModificata);
    CmdAnagrafica.handle(&ui::CommandButton::onClick, [this](int i) { CmdAnagrafica_Click(i); });
}

// The MODULO_R row of a change, in the order the row is read: the address
// status after the address, whose state empties it.
void Frm_35_ModuloR_ModAtt::CostruisciInfoControl() {
    txt(3).setText(QString::number(idModulo));
    // Starts from an empty list at each call, so that no box is bound twice.
    infoControl.clear();
    legaRiquadroA();
    lega(&Dtp(1), 22, "dataVariazionePIVA");
    lega(&txt(0), 22, "partitaIVA");
    lega(&Dtp(0), 23, "dataVariazioneDenominazione");
    lega(&txt(2), 23, "denominazione1");
    lega(&txt(1), 23, "denominazione2");
    lega(&txt(15), 23, "denominazione3");
    lega(&txt(16), 23, "denominazione4");
    lega(&txt(17), 23, "sigladenominazione");
    lega(&Dtp(2), 25, "dataVariazioneIndirizzo");
    // The state precedes the province, which a foreign state empties.
    lega(&txtStato(0), 25, "codiceStato");
    lega(&txtPrv(0), 25, "codiceProvincia");
    lega(txtComune, 25, "comune");
    lega(&txt(4), 25, "cap");
    lega(&txt(5), 25, "frazione");
    lega(&txt(7), 25, "via");
    lega(&txt(6), 25, "nrCivico");
    if (globali().normalizzatorePresente) lega(&txt(35), 25, "IQRiq5");
    lega(&txt(8), 25, "presso");
    lega(&txt(11), 25, "prefissoTelefono");
    lega(&txt(10), 25, "nrTelefono");
    lega(&txt(12), 25, "prefissoTelefax");
    lega(&txt(9), 25, "Telefax");
    lega(&txt(20), 25, "NomeE_Mailcertificata", true);
    lega(&txt(21), 25, "DominioE_MailCertificata", true);
    lega(TxtScrittureContab, 25, "ScrittureContabili");
    lega(&Dtp(3), 6, "dataVariazioneOggettoSociale");
    lega(&txt(13), 6, "oggettoSociale");
    lega(&Dtp(4), 19, "dataVariazionePoteri");
    lega(&txt(14), 19, "descrizionePoteri");
    lega(&txt(24), 40, "trasferimentoNrREA");
    lega(&txtPrv(1), 40, "trasferimentoCCIAAProvenienzaProv");
    // The hidden boxes are bound here, not the options, so the columns receive the letters "S" or
    // "N".
    lega(&txt(40), 40, "trasferimentoCessazioneTotaleAttivita");
    lega(&txt(43), 40, "trasferimentoContinuaAttivita");
}

// A filing that may not change keeps the clear buttons of panel A and of
// the transfer of the REA number: clearing there changes only the screen,
// the save being hidden.
void Frm_35_ModuloR_ModAtt::SolaLettura() {
    // The button is looked for before it is used, so a panel without one is passed over. The loop
    // variable hides the member function riquadro inside this loop.
    for (int riquadro : {65, 40})
        if (cmdCancellaRiquadro.exists(riquadro)) cmdCancellaRiquadro(riquadro).setVisible(true);
}

// The name as read is kept because the user may type a new one before saving, while the registry
// still knows the company by the old one. If ALFA is renamed BETA here, the registry row is found
// through ALFA.
void Frm_35_ModuloR_ModAtt::DopoLettura() { denominazioneCaricata = txt(2).text(); }

bool Frm_35_ModuloR_ModAtt::ControlliSalvataggio() {
    const QString sede = QStringLiteral("Riq. 4 - SEDE Legale");
    if (!controllaStatoEProvincia(sede, sede, 1)) return false;
    // An empty VAT number is accepted without a word, as a change need not concern it.
    if (!txt(0).text().isEmpty() && !commonCodiceFiscale::verificaPartitaIva(txt(0).text())) {
        // Only a warning: the save goes on.
        funzioniGUI::mostraScheda(*SSTab, 0);
        funzioniGUI::avvisoControllo(QStringLiteral("Partita IVA non corretta!"), QStringLiteral("Riq. 2 / Partita IVA"));
    }
    // Comes after the check that can refuse the save, so that a refused save asks nothing.
    // Answering No does not stop the save either: the answers only settle what ScrittureCollegate
    // will write.
    domandeCopiaInAnagrafica();
    return true;
}

// ---- The registry -----------------------------------------------------------------

long Frm_35_ModuloR_ModAtt::impresaInAnagrafica(const QString& altroNome) {
    // Without a tax code and a name there is nothing to search by. Zero means "no company" to the
    // callers.
    if (codiceFiscaleImpresa.isEmpty() && denominazioneImpresa.isEmpty()) return 0;
    // With no second name the first is used twice, so the query keeps its three parameters.
    // Passing the empty text instead would also match companies stored with an empty name.
    const QString secondo = altroNome.isEmpty() ? denominazioneImpresa : altroNome;
    // The tax code must match together with either name. A window opened for ALFA whose second
    // name is BETA finds the company under whichever of the two the registry holds.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDImpresa, codiceFiscale, Denominazione1, Denominazione2, Denominazione3, "
                       "Denominazione4, codiceFormaGiuridica, codiceStato, codiceProvincia, comune, cap, frazione, via, "
                       "nrCivico, presso, oggetto_Sociale, uffici_direttivi FROM ANAGRAFICA_IMPRESE WHERE "
                       "codiceFiscale = ? AND (denominazione1 = ? OR denominazione1 = ?)"),
        dao::Params{codiceFiscaleImpresa, denominazioneImpresa, secondo}, dao::dbOpenSnapshot);
    // The 17 headings follow the 17 selected columns in order. False means that no row was settled
    // on, and the caller then gets 0.
    if (!aaRta::posizionaOccorrenza(*rs,
                                    {"IDImpresa", "Cod.fiscale", "Denominazione", "D2", "D3", "D4", "F.G.", "Stato",
                                     "Provincia", "Comune", "Cap", "Frazione", "Via", "Nr", "Presso", "Oggetto S.",
                                     "Uff.direttivi"},
                                    {0}, QStringLiteral("Per l'impresa selezionata sono state trovate "),
                                    QStringLiteral(" occorrenze.\rSelezionare quella corretta"),
                                    QStringLiteral("IDImpresa")))
        return 0;
    return rs->value(QStringLiteral("IDImpresa")).toLong();
}

void Frm_35_ModuloR_ModAtt::CmdAnagrafica_Click(int Index) {
    comando("CmdAnagrafica_Click", [this, Index] {
        // The name comes from the saved form row and not from box 2, which may hold typing not yet
        // saved. If the row is missing this stays empty and the search falls back on the name the
        // window was opened with.
        QString memorizzato;
        {
            auto rs = globali().dbZelvo->openRecordset(
                QStringLiteral("SELECT denominazione1 FROM MODULO_R WHERE IDMODULO_R = ?"),
                dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
            if (!rs->eof()) memorizzato = campo(*rs, "denominazione1");
        }
        const long chiave = impresaInAnagrafica(memorizzato);
        // No company was found or chosen: the panel stays as it is and the window is not marked as
        // changed.
        if (chiave == 0) return;
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                                                   dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
        if (rs->eof()) return;
        // A copy is no typing: the flags of the copy back stay as they are;
        // the window leaves its loading mode whatever the copy meets.
        {
            CaricamentoModulo copia(caricamentoInCorso);
            // Each button refills its own panel alone, so changes made in the other panels survive
            // the copy.
            switch (Index) {
            case 0:
                // The order matters: a foreign state empties the province, and changes to the
                // address empty box 35, which is therefore written last in this case.
                txtStato(0).setText(campo(*rs, "codiceStato"));
                txtPrv(0).setText(campo(*rs, "codiceProvincia"));
                txtComune->setText(campo(*rs, "comune"));
                txt(5).setText(campo(*rs, "Frazione"));
                txt(7).setText(campo(*rs, "via"));
                txt(6).setText(campo(*rs, "nrCivico"));
                txt(4).setText(campo(*rs, "Cap"));
                txt(8).setText(campo(*rs, "presso"));
                txt(11).setText(campo(*rs, "prefissoTelefono"));
                txt(10).setText(campo(*rs, "nrTelefono"));
                txt(12).setText(campo(*rs, "prefissoTeleFax"));
                txt(9).setText(campo(*rs, "TeleFax"));
                txt(20).setText(campo(*rs, "nome_email_certificata"));
                txt(21).setText(campo(*rs, "dominio_email_certificata"));
                txt(35).setText(globali().normalizzatorePresente ? campo(*rs, "IQSedeLegale") : QString());
                break;
            case 1: txt(13).setText(campo(*rs, "oggetto_Sociale")); break;
            case 2:
                txt(2).setText(campo(*rs, "Denominazione1"));
                txt(1).setText(campo(*rs, "Denominazione2"));
                txt(15).setText(campo(*rs, "Denominazione3"));
                txt(16).setText(campo(*rs, "Denominazione4"));
                txt(17).setText(campo(*rs, "sigla_denominazione"));
                break;
            case 5: txt(0).setText(campo(*rs, "partitaIva")); break;
            default: break;
            }
        }
        // The flags were held back during the copy, but the copied data still has to be saved, so
        // the window is marked as changed explicitly.
        ImpostaModificato();
    });
}

// The questions of the copy back, once the save's checks passed: each part
// typed since its last question (seat, certified mail, name) is offered.
void Frm_35_ModuloR_ModAtt::domandeCopiaInAnagrafica() {
    // The results of an earlier attempt are dropped first. If a save failed after the questions,
    // its answers would otherwise still be here and be carried into this one.
    partiDaCopiare_.clear();
    partiChieste_.clear();
    impresaDaAggiornare_ = 0;
    // With no matching company in the registry there is nothing to update, so no question is put.
    // The flags stay set and count again at the next save.
    if (!commonDB::EsisteImpresa(codiceFiscaleImpresa, denominazioneImpresa, denominazioneCaricata)) return;
    // Puts one question and returns true for Yes. The pointer is set back to the normal one first,
    // so that the user does not meet the question under a waiting pointer.
    auto chiedi = [](const char* riga) {
        ui::setScreenMousePointer(ui::vbDefault);
        return ui::msgBox(QString::fromUtf8(riga) +
                              QStringLiteral("\rSi vuole riflettere la modifica nell'anagrafica dell'impresa?"),
                          ui::vbYesNo | ui::vbQuestion, QStringLiteral("Variazione dati dell'impresa")) == ui::vbYes;
    };
    // Typing alone is not enough: a panel typed in and then emptied again must not write blanks
    // over the registry's address.
    if (sedeModificata && commonContenitori::FrameValorizzato(*this, fraRiquadro(25), true)) {
        // Noted before the answer is known, so a No counts as asked too: after the save the
        // question returns only if the seat is typed in again.
        partiChieste_ << QString::fromLatin1(kParteSede);
        if (chiedi("È stata modificata la sede.")) partiDaCopiare_ << QString::fromLatin1(kParteSede);
    }
    // One of the two boxes is enough. With the name filled and the domain empty the question is
    // put; with both empty it is not.
    if (pecModificata && !(txt(20).text().isEmpty() && txt(21).text().isEmpty())) {
        partiChieste_ << QString::fromLatin1(kPartePEC);
        if (chiedi("È stata modificata la Posta Email Certificata.")) partiDaCopiare_ << QString::fromLatin1(kPartePEC);
    }
    // The first name line decides, because an empty one would leave the registry company without
    // the name it is searched by.
    if (denominazioneModificata && !Stringa::StringaVuota(vb::Variant(txt(2).text()))) {
        partiChieste_ << QString::fromLatin1(kParteDenominazione);
        if (chiedi("È stata modificata la denominazione.")) partiDaCopiare_ << QString::fromLatin1(kParteDenominazione);
    }
    // The row is chosen before the save's transaction opens.
    if (!partiDaCopiare_.isEmpty()) impresaDaAggiornare_ = impresaInAnagrafica(denominazioneCaricata);
    // Zero means either that no part was accepted or that no registry row was settled on. The
    // accepted parts are dropped in both cases, so ScrittureCollegate never runs an update without
    // a key.
    if (impresaDaAggiornare_ == 0) partiDaCopiare_.clear();
}

// In the save's transaction: the registry row takes the parts answered Yes.
void Frm_35_ModuloR_ModAtt::ScrittureCollegate() {
    dao::Database& db = *globali().dbZelvo;
    const vb::Variant chiave(impresaDaAggiornare_);
    // An empty list writes nothing, which is the ordinary case of a save with no part to carry
    // back.
    for (const QString& parte : partiDaCopiare_) {
        if (parte == QLatin1String(kParteSede)) {
            // The parameters are positional and must follow the columns of the SET list, not the
            // box numbers: box 5 (Frazione), 7 (via), 6 (nrCivico), then 4 (Cap). An empty postal
            // code is stored as null, while the other empty boxes are stored as empty text. With
            // dbFailOnError a failed update raises an error instead of passing unnoticed.
            db.execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET codiceStato = ?, codiceProvincia = ?, comune = ?, "
                                      "Frazione = ?, via = ?, nrCivico = ?, Cap = ?, presso = ?, prefissoTelefono = ?, "
                                      "nrTelefono = ?, prefissoTeleFax = ?, TeleFax = ? WHERE IDImpresa = ?"),
                       dao::Params{txtStato(0).text(), txtPrv(0).text(), txtComune->text(), txt(5).text(),
                                   txt(7).text(), txt(6).text(),
                                   txt(4).text().isEmpty() ? vb::Variant::null() : vb::Variant(txt(4).text()),
                                   txt(8).text(), txt(11).text(), txt(10).text(), txt(12).text(), txt(9).text(),
                                   chiave},
                       dao::dbFailOnError);
        } else if (parte == QLatin1String(kPartePEC)) {
            db.execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET nome_email_certificata = ?, "
                                      "dominio_email_certificata = ? WHERE IDImpresa = ?"),
                       dao::Params{txt(20).text(), txt(21).text(), chiave}, dao::dbFailOnError);
        } else if (parte == QLatin1String(kParteDenominazione)) {
            // The same five boxes as case 2 of CmdAnagrafica_Click, in the opposite direction; the
            // two mappings must stay alike.
            db.execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione1 = ?, Denominazione2 = ?, "
                                      "Denominazione3 = ?, Denominazione4 = ?, sigla_denominazione = ? WHERE "
                                      "IDImpresa = ?"),
                       dao::Params{txt(2).text(), txt(1).text(), txt(15).text(), txt(16).text(), txt(17).text(),
                                   chiave},
                       dao::dbFailOnError);
        }
    }
}

// Clearing waits for this point because a save that fails must leave the flags set, so that the
// same parts are offered again at the next attempt.
void Frm_35_ModuloR_ModAtt::ScrittureCollegateConfermate() {
    // The flags of the parts asked about are cleared once the save is in.
    if (partiChieste_.contains(QLatin1String(kParteSede))) sedeModificata = false;
    if (partiChieste_.contains(QLatin1String(kPartePEC))) pecModificata = false;
    if (partiChieste_.contains(QLatin1String(kParteDenominazione))) denominazioneModificata = false;
    // The shared state returns to empty, so a later save cannot repeat these updates on the old
    // answers.
    partiDaCopiare_.clear();
    partiChieste_.clear();
    impresaDaAggiornare_ = 0;
}
