// The SE opening window: its tabs, the binding list of the MODULO_SE row,
// its three grid panels and the rules of its controls.

#include "desktop/forms/se_b_cf/frm_39_ModuloSE_istituzione.h"

#include "desktop/framework/Impaginazione.h"


using impaginazione::Allarga;
using impaginazione::Pagina;

namespace {

// The acts detail: dtp(1), txt(11), txt(10), txt(13), txt(14) with cmd_Cerca(1),
// cmb(6), dtp(0), txt(12), txt(15) with cmd_Cerca(2), cmb(7).
const FormModuloSE::IndiciAtti kAttiIstituzione{1, 11, 10, 13, 14, 6, 1, 0, 12, 15, 7, 2};

}  // namespace

// The last argument is the form's kind, 1 here where the closing window passes 3. That window also
// passes a fourth argument, "Grid"; this one leaves it to the base class's default.
frm_39_ModuloSE_istituzione::frm_39_ModuloSE_istituzione()
    : FormModuloSE(QStringLiteral("frm_39_ModuloSE_istituzione"),
                   QStringLiteral("(39 I) Modulo SE - Istituzione sede secondaria"), 1) {
    // Tabs before panels: costruisciPannelli reaches the controls by index and takes addresses
    // such as &txt(2) and &txt(16), so the boxes must already stand in their arrays.
    costruisciSchede();
    costruisciPannelli();
}

frm_39_ModuloSE_istituzione::~frm_39_ModuloSE_istituzione() = default;

// The index given to each control here ties the methods together. The town box, for example, is
// casella(26) in the layout, then 26 in indirizzo, in the character filter and in luoghi, and
// &txt(26) bound to comuneSE. Renumbering a control means changing every one of those places.
void frm_39_ModuloSE_istituzione::costruisciSchede() {
    resize(1000, 680);
    // txt(25) holds the form row's key, which the grid rows carry.
    strisciaSchede("SSTab1",
                   {"Estremi Iscrizione (A)", "Estremi dell'atto (B)", "Sedi (A1-A3)", "Attività / Addetti (A4-A5-A6)",
                    "Titoli (A7-A8-A9-A10)"},
                   25);
    const Elenco province{"TABELLA_PRV"};

    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 0);
        riquadroIscrizione(p, 0, "A / ESTREMI D'ISCRIZIONE  ");
        impaginazione::colonna(p)->addStretch(1);
    }
    // The same kAttiIstituzione goes to pannelloAtti later, so the acts tab and the panel that
    // works on it agree on the indices.
    schedaAtti(1, "B / ESTREMI DELL'ATTO", "cmd_B_", kAttiIstituzione);

    // ---- A1-A3: the address and the sign ----------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 2);
        auto* col = impaginazione::colonna(p);
        auto* f = fra.add(2, new ui::Frame(p, QStringLiteral("A1/ INDIRIZZO DELLA SEDE SECONDARIA")));
        // Button and check box are added before the Pagina chain because the chain takes
        // &cmd_Cerca(0) and &chk(0). Search buttons 1 and 2 belong to the acts detail, so 0 is the
        // one left for the town.
        cmd_Cerca.add(0, new ui::CommandButton(f, QStringLiteral("Cerca")));
        chk.add(0, new ui::CheckBox(f, QString::fromUtf8("All'indirizzo della sede secondaria era ubicata una unità "
                                                          "locale della stessa impresa")));
        Pagina(f)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Stato"), {combo(1, f, {"TABELLA_STA"})}, Allarga::nessuno)
            .riga(QStringLiteral("Provincia"), {combo(2, f, province)}, Allarga::nessuno)
            .riga(QStringLiteral("Comune"), {casella(26, f), &cmd_Cerca(0)})
            .riga(QString::fromUtf8("Frazione o località"), {casella(1, f)})
            .riga(QStringLiteral("CAP"), {casella(2, f, 70)}, Allarga::nessuno)
            .riga(QStringLiteral("Via, viale, piazza, ecc."), {casella(3, f)})
            .riga(QStringLiteral("Nr. civico"), {casella(4, f, 90)}, Allarga::nessuno)
            .riga(QStringLiteral("Presso o altre indicazioni"), {casella(23, f)})
            .riga(QStringLiteral("Telefono"), {casella(5, f, 60), casella(6, f, 130)}, Allarga::nessuno)
            .riga(QStringLiteral("Telefax"), {casella(7, f, 60), casella(8, f, 130)}, Allarga::nessuno)
            .intera(&chk(0));
        col->addWidget(f);
        auto* s = fra.add(7, new ui::Frame(p, QStringLiteral("A3/ INSEGNA DELLA SEDE SECONDARIA")));
        Pagina(s).etichette(lbl, nLbl).riga(QStringLiteral("Insegna"), {casella(9, s)});
        col->addWidget(s);
        col->addStretch(1);
    }

    // ---- A4-A6: activities and staff ------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 3);
        auto* col = impaginazione::colonna(p);
        // Makes a taller text box for free text and registers it in txt under its index, so the
        // filters, the binding list and daNormalizzare reach it like any other box. Used for 16
        // (main activity) and 17 (other activities).
        auto multiriga = [this](int i, QWidget* genitore) {
            auto* t = txt.add(i, new ui::TextBox(genitore, true));
            t->setMinimumHeight(70);
            return t;
        };
        // The frame has no caption of its own, since it holds three sections, A4 to A6, each
        // headed by a titolo row.
        auto* f = fra.add(8, new ui::Frame(p));
        Pagina(f)
            .intera(titolo(f, "A4 / ATTIVITÀ PREVALENTE NELLA SEDE SECONDARIA"))
            .intera(multiriga(16, f))
            .intera(titolo(f, "A5 / ALTRE ATTIVITÀ NELLA SEDE SECONDARIA"))
            .intera(multiriga(17, f))
            .intera(titolo(f, "A6 / NUMERO DI ADDETTI OCCUPATI NELLA SEDE SECONDARIA"))
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Numero di addetti dipendenti"), {casella(18, f, 80)}, Allarga::nessuno)
            .riga(QStringLiteral("Numero di addetti indipendenti"), {casella(19, f, 80)}, Allarga::nessuno)
            .intera(new ui::Label(f, QString::fromUtf8("Se l'attività è soggetta ad autorizzazione, denuncia, "
                                                        "comunicazione, vedi quadri A7, A8, A9 Se è commercio al "
                                                        "dettaglio in sede fissa, vedi quadro A10")));
        col->addWidget(f);
        col->addStretch(1);
    }

    // ---- A7-A10: the titles ------------------------------------------------------------------
    {
        QWidget* p = impaginazione::paginaScorrevole(*SSTab1, 4);
        auto* col = impaginazione::colonna(p);
        // A second tab strip nested in the last tab of SSTab1. It must be assigned before ancore
        // is filled, because the entries there take the pointer as it is at that moment.
        SSTab2 = impaginazione::nominato(new ui::SSTab(p, 2), QStringLiteral("SSTab2"));
        SSTab2->setTabCaption(0, QStringLiteral("Iscrizioni in Albi (A7)"));
        SSTab2->setTabCaption(1, QStringLiteral("Licenze o Autorizzazioni (A8)"));
        col->addWidget(SSTab2, 3);
        // The first argument is the page of SSTab2, matching the captions above. The 2 here and
        // the 4 for the licences come back as the second argument of pannelloAlbi and
        // pannelloLicenze, so they change together.
        paginaAlbi(0, "cmd_A7_", 2, -1);
        paginaLicenze(1, "cmd_A8_", 4, -1);
        riquadriTitoli(p, "A9 / DENUNCIA DI INIZIO ATTIVITÀ O COMUNICAZIONE", "A10 / COMMERCIO AL DETTAGLIO IN SEDE FISSA",
                       "la superficie di vendita della sede secondaria indicata al quadro A1 è di mq.");
    }

    // Each entry pairs a tab strip and a page with an anchor. Page 4 of SSTab1 has no entry of its
    // own: its two inner pages are listed through SSTab2 instead.
    ancore = {{SSTab1, 0, QStringLiteral("#EstremiIscrizione")},
              {SSTab1, 1, QStringLiteral("#EstremiAtto")},
              {SSTab1, 2, QStringLiteral("#IndirizzoSedeSecondaria")},
              {SSTab1, 3, QStringLiteral("#AttivitaPrevalenteSedeSecondaria")},
              {SSTab2, 0, QStringLiteral("#IscrizioniAlbiRuoli")},
              {SSTab2, 1, QStringLiteral("#LicenzeAutorizzazioni")}};
}

// All three grid panels receive the key box txt(25), the same box that legaModulo gets for the
// form row.
void frm_39_ModuloSE_istituzione::costruisciPannelli() {
    pannelloAtti(kAttiIstituzione, &txt(25));
    pannelloAlbi(7, 2, &txt(25));
    pannelloLicenze(8, 4, &txt(25));

    // Typed codes, the state, the searches, the key filters.
    for (int i : {8, 9, 11, 13}) codiceDigitabile(i, 2);
    // Kept out of the loop because this combo's code runs to three characters instead of two.
    codiceDigitabile(12, 3);
    // In order: search button cmd_Cerca(0), town txt(26), province cmb(2), postcode box txt(2),
    // state cmb(1). The two 2s therefore name different controls. The closing window, which binds
    // no postcode, passes nullptr in that place.
    indirizzo(0, 26, 2, &txt(2), 1);
    // The house number txt(4) is in the character list below, not here, so it isn't held to
    // digits. The key box txt(25) is in neither list.
    comportamenti(txt, {0, 2, 5, 6, 7, 8, 18, 19, 20, 21, 22}, FiltroTasti::cifre);
    comportamenti(txt, {1, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23, 26}, FiltroTasti::caratteri);

    // The save's checks.
    luoghi = {{1, 2, 26, 2}};
    // These are the two boxes made by multiriga, passed by address.
    daNormalizzare = {&txt(16), &txt(17)};
}

// Binds only the values held in the form row itself, including those of A9 and A10. Acts, register
// entries and licences are left out because their grid panels handle them. The column name
// codiceEnteAutorità contains an accented letter, so saving this file in another encoding would
// change the name.
void frm_39_ModuloSE_istituzione::CostruisciInfoControl() {
    // The state before the province: reading the state empties the province.
    legaModulo(txt(25), {{&txt(0), "numeroREA_SE", 65},
                         {&cmb(0), "CCIAAdiSE", 65},
                         {&cmb(1), "codiceStatoSE", 1},
                         {&cmb(2), "codiceProvinciaSE", 1},
                         {&txt(26), "comuneSE", 1},
                         {&txt(1), "frazioneSE", 1},
                         {&txt(2), "capSE", 1},
                         {&txt(3), "viaSE", 1},
                         {&txt(4), "nrCivicoSE", 1},
                         {&txt(23), "pressoSE", 1},
                         {&txt(5), "prefissoTelefonoSE", 1},
                         {&txt(6), "nrTelefonoSE", 1},
                         {&txt(7), "prefissoTelefaxSE", 1},
                         {&txt(8), "nrTelefaxSE", 1},
                         {&chk(0), "ubicataUL", 1},
                         {&txt(9), "insegna", 3},
                         {&txt(16), "attivitaPrevalente", 4},
                         {&txt(17), "altreAttivita", 5},
                         {&txt(18), "numAddettiDipendenti", 6},
                         {&txt(19), "numAddettiIndipendenti", 6},
                         {&dtp(6), "dataDenunciaInizioAttivita", 9},
                         {&cmb(13), "codiceEnteAutorità", 9},
                         {&dtp(7), "dataA10_B9", 10},
                         {&txt(22), "superficieVendita", 10},
                         {&cmb(14), "settoreMerceologico", 10}});
}

// The state is filled in only when province and state are both empty. A row read with a province
// but no state stays as it is: setting the state there could empty the province. The test looks at
// the two combos alone, so an existing row with neither value gets "I" as well.
void frm_39_ModuloSE_istituzione::DopoLettura() {
    // A new office lies in Italy until the user says otherwise.
    if (cmb(1).boundText().isEmpty() && cmb(2).boundText().isEmpty()) cmb(1).setBoundText(QStringLiteral("I"));
}
