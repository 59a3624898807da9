// The SE change window: its tabs, the binding list of the MODULO_SE row, its
// three grid panels with their tab locks, and the options of the new sign.

#include "desktop/forms/se_b_cf/frm_39_ModuloSE_modifica.h"

#include "desktop/framework/Impaginazione.h"


using impaginazione::Allarga;
using impaginazione::Pagina;

namespace {

// The acts detail: dtp(9), txt(23), txt(24), txt(18), txt(19) with cmd_Cerca(0),
// cmb(17), dtp(10), txt(17), txt(11) with cmd_Cerca(3), cmb(19).
const FormModuloSE::IndiciAtti kAttiModifica{9, 23, 24, 18, 19, 17, 0, 10, 17, 11, 19, 3};

}  // namespace

// The pages come first because costruisciPannelli takes references to controls, such as txt(25)
// and txt(2), that exist only once costruisciSchede has run. Swapping the two calls would ask the
// control arrays for boxes not yet made.
frm_39_ModuloSE_modifica::frm_39_ModuloSE_modifica()
    : FormModuloSE(QStringLiteral("frm_39_ModuloSE_modifica"), QStringLiteral("(39 M) Modulo SE - modifica"), 2) {
    costruisciSchede();
    costruisciPannelli();
}

frm_39_ModuloSE_modifica::~frm_39_ModuloSE_modifica() = default;

// Every control is filed under a fixed number, and that number, not its place on the screen, ties
// it to the rest of the window. The comune of the new address is txt(26) here, in the binding list
// (comuneSE), in the key filters, in indirizzo and in luoghi. Renumbering a box therefore means
// changing all of these together.
void frm_39_ModuloSE_modifica::costruisciSchede() {
    resize(1000, 680);
    // txt(25) holds the form row's key, which the grid rows carry.
    strisciaSchede("SSTab1",
                   {"Estremi Iscrizione (A)", "Estremi dell'atto (B)", "Dati generali (B3)", "Sedi (B1)",
                    "Attività (B4)/Cessazione", "Titoli (B6-B7-B8-B9)"},
                   25);
    const Elenco province{"TABELLA_PRV"};
    const Elenco stati{"TABELLA_STA"};

    {
        // Both panels of this page come from inherited helpers. They are the source of controls
        // that this file binds but does not create, such as cmb(5), cmb(6) and txt(12) to txt(16)
        // of the present location.
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
        riquadroIscrizione(p, 0, "A / ESTREMI D'ISCRIZIONE");
        riquadroUbicazione(p, 2);
        impaginazione::colonna(p)->addStretch(1);
    }
    // The same index record goes to pannelloAtti later, so the tab and the grid panel of the acts
    // agree on which boxes they share.
    schedaAtti(1, "B/ESTREMI DELL'ATTO", "cmd_B_", kAttiModifica);

    // ---- B3: the sign ------------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 2);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(11, new ui::Frame(p));
        // Each option has its own column, insegnaEliminata and nuovaInsegna. Only opt(1) matters
        // to the rest of the page: it decides whether the text box beside it can be typed in.
        opt.add(0, new ui::OptionButton(f, QString::fromUtf8("è stata eliminata ogni insegna")));
        opt.add(1, new ui::OptionButton(f, QString::fromUtf8("la nuova insegna è")));
        Pagina(f)
            .intera(titolo(f, "B3 / VARIAZIONE DI INSEGNA DELLA SEDE SECONDARIA"))
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(0, f)}, Allarga::nessuno)
            .intera(&opt(0))
            .riga(static_cast<ui::Label*>(nullptr), {&opt(1), casella(1, f)});
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- B1: the new address -------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 3);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(12, new ui::Frame(p, QStringLiteral("B1 / NUOVO INDIRIZZO DELLA SEDE SECONDARIA")));
        // The button and the tick box are added before the chain below, which fetches them by
        // index with cmd_Cerca(2) and chk(0).
        cmd_Cerca.add(2, new ui::CommandButton(f, QStringLiteral("Ce&rca")));
        chk.add(0, new ui::CheckBox(f, QString::fromUtf8("All'indirizzo della sede secondaria era ubicata una unità "
                                                          "locale della stessa impresa")));
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(1, f)}, Allarga::nessuno)
            .riga(QStringLiteral("Stato"), {combo(1, f, stati)}, Allarga::nessuno)
            .riga(QStringLiteral("Provincia"), {combo(2, f, province)}, Allarga::nessuno)
            .riga(QStringLiteral("Comune"), {casella(26, f), &cmd_Cerca(2)})
            .riga(QString::fromUtf8("Frazione o località"), {casella(9, f)})
            .riga(QStringLiteral("CAP"), {casella(2, f, 70)}, Allarga::nessuno)
            .riga(QStringLiteral("Via, viale, piazza, ecc."), {casella(3, f)})
            .riga(QStringLiteral("Nr. civico"), {casella(4, f, 90)}, Allarga::nessuno)
            .riga(QStringLiteral("Presso o altre indicazioni"), {casella(27, f)})
            .riga(QStringLiteral("Telefono"), {casella(5, f, 60), casella(6, f, 130)}, Allarga::nessuno)
            .riga(QStringLiteral("Telefax"), {casella(7, f, 60), casella(8, f, 130)}, Allarga::nessuno)
            .intera(&chk(0));
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- B4: activity and cessation -------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 4);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(7, new ui::Frame(p, QString::fromUtf8("B4 / ATTIVITÀ DELLA SEDE SECONDARIA")));
        // The pointer is kept only to place the box in the layout; elsewhere it is txt(10), bound
        // to attivitaPrevalente and listed in daNormalizzare.
        auto* attivita = txt.add(10, new ui::TextBox(f, true));
        attivita->setMinimumHeight(70);
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(3, f)}, Allarga::nessuno)
            .intera(new ui::Label(f, QString::fromUtf8("Descrizione integrale nuova attività")))
            .intera(attivita)
            .intera(new ui::Label(f, QString::fromUtf8("Se l'attività è soggetta ad autorizzazione, denuncia, "
                                                        "comunicazione, vedi quadri B6-B7-B8. Se è commercio al "
                                                        "dettaglio in sede fissa vedi quadro B9")));
        col->addWidget(f);
        // The cessation shares the tab with the new activity but is a panel of its own: its date
        // is bound under number 15, the activity under 14.
        auto* c = fra.add(8, new ui::Frame(p, QString::fromUtf8("CESSAZIONE DI ATTIVITÀ NELLA SEDE SECONDARIA")));
        Pagina(c).etichette(lbl, nLbl).riga(QString::fromUtf8("Data effetto cessazione attività"), {data(2, c)},
                                            Allarga::nessuno);
        col->addWidget(c);
        col->addStretch(1);
    }

    // ---- B6-B9: the titles -----------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 5);
        auto* col = impaginazione::colonna(p);
        // The inner strip must exist before paginaAlbi and paginaLicenze, which fill its pages 0
        // and 1, and before the anchors below, which store its pointer.
        SSTab2 = impaginazione::nominato(new ui::SSTab(p, 2), QStringLiteral("SSTab2"));
        SSTab2->setTabCaption(0, QStringLiteral("Iscrizioni in Albi (B6)"));
        SSTab2->setTabCaption(1, QStringLiteral("Licenze o Autorizzazioni (B7)"));
        col->addWidget(SSTab2, 3);
        // The last two numbers return elsewhere: 5 is also passed to pannelloAlbi, and 8 matches
        // dtp(8), bound to dataVariazioneAlbi. The licences follow the same pattern with 4 and
        // dtp(12). A change to either number has to be made in both places.
        paginaAlbi(0, "cmd_B6_", 5, 8);
        paginaLicenze(1, "cmd_B7_", 4, 12);
        riquadriTitoli(p, "B8 / DENUNCIA DI INIZIO ATTIVITÀ O COMUNICAZIONE", "B9 / COMMERCIO AL DETTAGLIO IN SEDE FISSA",
                       "la superficie di vendita della sede secondaria indicata al quadro B1 è di mq.");
    }

    // One anchor for each page, by strip and index. Outer page 5 has no entry of its own, because
    // its content is divided between the two pages of SSTab2, which have one each.
    ancore = {{SSTab1, 0, QStringLiteral("#EstremiIscrizione")},
              {SSTab1, 1, QStringLiteral("#EstremiAtto")},
              {SSTab1, 2, QStringLiteral("#VariazioneInsegnaSedeSecondaria")},
              {SSTab1, 3, QStringLiteral("#IndirizzoSedeSecondariaSezB")},
              {SSTab1, 4, QStringLiteral("#AttivitaSedeSecondaria")},
              {SSTab2, 0, QStringLiteral("#IscrizioniAlbiRuoliSezB")},
              {SSTab2, 1, QStringLiteral("#LicenzeAutorizzazioneSezB")}};
}

void frm_39_ModuloSE_modifica::costruisciPannelli() {
    // The order of these three calls matters: acts, rolls and licences become positions 0, 1 and
    // 2, the numbers used in blocchi.
    pannelloAtti(kAttiModifica, &txt(25));
    pannelloAlbi(16, 5, &txt(25));
    pannelloLicenze(17, 4, &txt(25));
    // Selecting a row locks the other tabs for all three grids, while starting a new row does so
    // only for position 1, the rolls. Moving a pannello call above would hand that lock to a
    // different grid.
    blocchi.selezione = {0, 1, 2};
    blocchi.aggiungi = {1};
    blocchi.cancellaSempre = true;

    for (int i : {8, 9, 11, 13}) codiceDigitabile(i, 2);
    codiceDigitabile(12, 3);
    // The two addresses, each given as search button, comune box, province list, CAP box and state
    // list. The present location passes nullptr because it has no CAP column in the binding list;
    // the new one passes txt(2), bound to capSE.
    indirizzo(1, 16, 6, nullptr, 5);
    indirizzo(2, 26, 2, &txt(2), 1);
    // Between them the two lists cover txt(0) to txt(27) except txt(25), the row's key, which is
    // not for typing. Telephone and fax numbers, txt(6) and txt(8), take digits, while their
    // prefixes, txt(5) and txt(7), take characters.
    comportamenti(txt, {0, 2, 6, 8, 20, 21, 22}, FiltroTasti::cifre);
    comportamenti(txt, {1, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 26, 27}, FiltroTasti::caratteri);
    opt.handle(&ui::OptionButton::onClick, [this](int i) { Opt_Click(i); });
    // The key is passed on by reference, so that a handler that sets it to zero changes the
    // caller's value too.
    opt.handle(&ui::OptionButton::onKeyDown, [this](int i, int& tasto, int) { Opt_KeyDown(i, tasto); });

    // State list, province list, comune box and tab of each address: the present location is on
    // tab 0, the new one on tab 3.
    luoghi = {{5, 6, 16, 0}, {1, 2, 26, 3}};
    daNormalizzare = {&txt(10)};
}

// The index is ignored, since only the state of opt(1) counts, whichever option was clicked. The
// box is closed, not emptied: text already typed stays in it.
void frm_39_ModuloSE_modifica::Opt_Click(int) { txt(1).setEnabled(opt(1).value()); }

void frm_39_ModuloSE_modifica::Opt_KeyDown(int Index, int& KeyCode) {
    // Any other key returns here with KeyCode unchanged, so it keeps its normal effect.
    if (KeyCode != 46) return;
    // Delete switches the option off, nothing more.
    opt(Index).setValue(false);
    // Zero tells the caller that the key has been used up.
    KeyCode = 0;
}

// The list pairs each control with its column and panel number. The present location goes to the
// columns ending in _daModificare and the new address to the plain ones, so cmb(5) and cmb(1) are
// both states but never share a column. Numbers 16 and 17 are also the first arguments of
// pannelloAlbi and pannelloLicenze.
void frm_39_ModuloSE_modifica::CostruisciInfoControl() {
    // Each state before its province: reading a state empties its province.
    legaModulo(txt(25), {{&txt(0), "numeroREA_SE", 65},
                         {&cmb(0), "CCIAAdiSE", 65},
                         {&cmb(5), "codiceStatoSE_daModificare", 20},
                         {&cmb(6), "codiceProvinciaSE_daModificare", 20},
                         {&txt(16), "comuneSE_daModificare", 20},
                         {&txt(14), "frazioneSE_daModificare", 20},
                         {&txt(13), "viaSE_daModificare", 20},
                         {&txt(12), "nrCivicoSE_daModificare", 20},
                         {&txt(15), "pressoSE_daModificare", 20},
                         {&dtp(0), "dataVariazioneInsegna", 12},
                         {&opt(0), "insegnaEliminata", 12},
                         {&opt(1), "nuovaInsegna", 12},
                         {&txt(1), "insegna", 12},
                         {&dtp(1), "dataVariazioneIndirizzo", 11},
                         {&cmb(1), "codiceStatoSE", 11},
                         {&cmb(2), "codiceProvinciaSE", 11},
                         {&txt(26), "comuneSE", 11},
                         {&txt(9), "frazioneSE", 11},
                         {&txt(2), "capSE", 11},
                         {&txt(3), "viaSE", 11},
                         {&txt(4), "nrCivicoSE", 11},
                         {&txt(27), "pressoSE", 11},
                         {&txt(5), "prefissoTelefonoSE", 11},
                         {&txt(6), "nrTelefonoSE", 11},
                         {&txt(7), "prefissoTelefaxSE", 11},
                         {&txt(8), "nrTelefaxSE", 11},
                         {&chk(0), "ubicataUL", 11},
                         {&dtp(3), "dataVariazioneAttivitaSedeSecondaria", 14},
                         {&txt(10), "attivitaPrevalente", 14},
                         {&dtp(2), "dataEffettoCessazioneAttivita", 15},
                         {&dtp(8), "dataVariazioneAlbi", 16},
                         {&dtp(12), "dataVariazioneLicenze", 17},
                         {&dtp(6), "dataDenunciaInizioAttivita", 18},
                         {&cmb(13), "codiceEnteAutorità", 18},
                         {&dtp(7), "dataA10_B9", 19},
                         {&txt(22), "superficieVendita", 19},
                         {&cmb(14), "settoreMerceologico", 19}});
}

void frm_39_ModuloSE_modifica::DopoLettura() {
    // Both addresses, as pairs of state and province lists. Italy is proposed only when both are
    // empty: a row with a province but no state is left as it was read, and so is any stored
    // state.
    for (const auto& [stato, provincia] : {std::pair{5, 6}, std::pair{1, 2}})
        if (cmb(stato).boundText().isEmpty() && cmb(provincia).boundText().isEmpty())
            cmb(stato).setBoundText(QStringLiteral("I"));
    // The new sign follows the stored choice.
    txt(1).setEnabled(opt(1).value());
}
