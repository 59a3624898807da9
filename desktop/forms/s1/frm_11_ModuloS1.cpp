// The S1 window's controls: sixteen tabs (the fifth holding two more), one
// frame per panel, the grid panels' grids, detail frames and buttons.

#include "desktop/forms/s1/frm_11_ModuloS1.h"

#include "desktop/framework/Impaginazione.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Runs as an argument of the base class constructor, before any member of the form exists, so it
// is a free function and must not need the object. The table and key column are plain strings: the
// compiler does not notice a misspelling or a renamed column.
FormModulo::Identita identitaS1() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(11) Registro delle Imprese - Modulo S1");
    i.codiceModulo = QStringLiteral("2");
    i.tipoModulo = 0;
    i.tabella = QStringLiteral("MODULO_S1");
    i.campoChiave = QStringLiteral("IDMODULO_S1");
    i.paginaAiuto = QStringLiteral("MODULO-S1.htm");
    i.origineNote = QStringLiteral("S1");
    return i;
}

}  // namespace

// The order of the calls matters. costruisciSchede creates SSTab1 and SSTab2, and
// costruisciGriglie then puts panels on both. The last four calls run when every control made by
// these two exists, so a control they look up by number or by member has to be created in one of
// the first two.
frm_11_ModuloS1::frm_11_ModuloS1() : FormModulo(QStringLiteral("frm_11_ModuloS1"), identitaS1()) {
    costruisciSchede();
    costruisciGriglie();
    tabelleGriglie();
    costruisciCampiCodice();
    costruisciComportamenti();
    collegaEventiS1();
}

frm_11_ModuloS1::~frm_11_ModuloS1() = default;

// Returns the page widget of a tab, made on the first request and the same one afterwards. The key
// holds the address of the tab control as well as the tab number, so tab 1 of SSTab1 and tab 1 of
// SSTab2 get different pages.
QWidget* frm_11_ModuloS1::paginaScheda(ui::SSTab& schede, int scheda) {
    // operator[] adds a null entry for a key it has not met, and pagina is a reference to that
    // entry. The assignment below therefore stores the new page in the map; with a plain pointer
    // here every call would build another page.
    QWidget*& pagina = pagine_[qMakePair(&schede, scheda)];
    if (!pagina) pagina = impaginazione::paginaScorrevole(schede, scheda);
    return pagina;
}

// Builds the tab control, the command bar, tabs 1 to 4 and the first half of tab 5. Controls go
// into numbered arrays (txt, Opt, Chc, Cmd, Dtp), where the number is the control's identity: it
// says nothing about the position on screen. costruisciGriglie adds to the same arrays, so a new
// number must be free in both methods.
void frm_11_ModuloS1::costruisciSchede() {
    auto* principale = new QVBoxLayout(body());
    SSTab1 = impaginazione::nominato(new ui::SSTab(body(), 16), QStringLiteral("SSTab1"));
    // Both pointers name the same tab control; replacing one means replacing the other.
    schedePrincipali = SSTab1;
    // The position in this array is the tab number. The figures in brackets are the panel numbers
    // the user reads, and they are not always the fraRiquadro indexes: "(24)" on tab 9 is
    // fraRiquadro(34), "(28)" on tab 12 is fraRiquadro(39), while fraRiquadro(28) is the panel
    // titled 31 on tab 13.
    const char* const schede[] = {"Estremi dell' Atto (B)",
                                  "Dati Generali (1-2-3-4-6-7)",
                                  "Sede Legale (5)",
                                  "Capitale Sociale (8-9)",
                                  "Oggetto Sociale (10)",
                                  "Organi e Poteri (13-15)",
                                  "Impresa a cui la Soc.succede (16)",
                                  "Limitazioni responsabil. soci (17)",
                                  "Ripartizioni Utili e Perdite (18)",
                                  "Strumenti Finanziari (24)",
                                  "Patrimonio o Finanziamento (25)",
                                  "Patti Parasociali (26)",
                                  "Clausole (28)",
                                  "Iscrizione Cooperative (31)",
                                  "Start-up ed Incubatori (32)",
                                  "Altri Atti e Fatti (20)"};
    // The bound 16 has to agree with the tab count given to SSTab1 and with the length of the
    // array: a longer array would leave captions unused, a shorter one would be read past its end.
    for (int t = 0; t < 16; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    // The stretch factor 1 gives the tabs all the spare height, so the command bar below keeps its
    // own height when the window grows.
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());

    // Next free index in lbl, handed to the row builders and advanced by hand for labels made
    // outside them. The numbers follow the order of creation, so a label inserted early shifts
    // those after it. This method stays well short of 100, where costruisciGriglie starts its own
    // count.
    int nLbl = 0;
    auto pagina = [this](int scheda) {
        return impaginazione::colonna(paginaScheda(*SSTab1, scheda));
    };
    // The number is the index in fraRiquadro. Where a panel has an emptying button, pulsanteSvuota
    // receives the same number as its panel, for example 2 with r2 and 13 with r13, so the two
    // must be changed together.
    auto riquadro = [this](int numero, QWidget* genitore, const QString& titolo) {
        return fraRiquadro.add(numero, new ui::Frame(genitore, titolo));
    };
    // Creates the box, files it under i and returns it, so that a row can be written with its
    // controls in place. Afterwards the box is reached as txt(i), which is how the widths are set
    // further down; such a line must come after the row that creates the box.
    auto testo = [this](int i, QWidget* genitore, bool multiriga = false) {
        return txt.add(i, new ui::TextBox(genitore, multiriga));
    };
    // The parent is more than a matter of layout for option buttons: Qt's radio buttons exclude
    // one another among children of the same parent. Keep the buttons of one question under one
    // container and those of another question under a different one.
    auto opzione = [this](int i, QWidget* genitore, const QString& didascalia) {
        return Opt.add(i, new ui::OptionButton(genitore, didascalia));
    };
    auto spunta = [this](int i, QWidget* genitore, const QString& didascalia) {
        return Chc.add(i, new ui::CheckBox(genitore, didascalia));
    };
    auto pulsante = [this](int i, QWidget* genitore, const QString& didascalia) {
        return Cmd.add(i, new ui::CommandButton(genitore, didascalia));
    };

    // Hidden boxes of the window: the form row's key, a spare box.
    txt.add(54, impaginazione::casellaNascosta(body()));
    txt.add(58, impaginazione::casellaNascosta(body()));

    // ---- Tab 1: panels 1, 2, 3, 4, 6, 7 ------------------------------------------
    {
        // paginaScheda and pagina(1) ask for the same page, and the stored entry makes both calls
        // meet on one widget: p serves as parent for the controls, v as the column that stacks the
        // panels.
        QWidget* p = paginaScheda(*SSTab1, 1);
        auto* v = pagina(1);
        chkTipoSelezione = impaginazione::nominato(new ui::CheckBox(p), QStringLiteral("chkTipoSelezione"));
        lblCondizione = impaginazione::nominato(new ui::Label(p, QStringLiteral("Selezione ...")), QStringLiteral("lblCondizione"));
        v->addLayout(impaginazione::fila({chkTipoSelezione, lblCondizione}));

        auto* r1 = riquadro(1, p, QStringLiteral("1 / CODICE FISCALE"));
        // The Pagina object is a temporary that lives only for this statement. The frame and the
        // box it arranges are heap objects tied to their Qt parents, so they stay after the helper
        // is gone.
        impaginazione::Pagina(r1).etichette(lbl, nLbl).riga(QStringLiteral("Codice fiscale"), {testo(0, r1)});
        auto* r2 = riquadro(2, p, QStringLiteral("2 / PARTITA IVA"));
        impaginazione::Pagina(r2).etichette(lbl, nLbl).riga(QStringLiteral("Partita IVA"), {testo(1, r2), pulsanteSvuota(2, r2)});
        v->addLayout(impaginazione::affiancati({r1, r2}));

        auto* r3 = riquadro(3, p, QStringLiteral("3 / DENOMINAZIONE O RAGIONE SOCIALE"));
        cmdModificaimpresa = impaginazione::nominato(new ui::CommandButton(r3, QStringLiteral("&Anagrafica Imprese")), QStringLiteral("cmdModificaimpresa"));
        // The two company lists share one array: index 1 is this panel, index 0 is panel 16 on tab
        // 6. Their buttons do not follow that scheme, since this one is the member
        // cmdModificaimpresa and the other is cmdImprese(0).
        cmbImprese.add(1, impaginazione::comboCodice(r3));
        // Boxes 51, 52 and 53 have an empty caption and so stand under box 2 without a label of
        // their own. The array call gives a reference while a row takes pointers, hence the &
        // before cmbImprese(1).
        impaginazione::Pagina(r3).etichette(lbl, nLbl)
            .riga(QStringLiteral("Denominazione"), {testo(2, r3)})
            .riga(QString(), {testo(51, r3)})
            .riga(QString(), {testo(52, r3)})
            .riga(QString(), {testo(53, r3)})
            .riga(QStringLiteral("Sigla"), {testo(5, r3)})
            .riga(QStringLiteral("Imprese in anagrafica"), {&cmbImprese(1), cmdModificaimpresa});
        v->addWidget(r3);

        auto* r4 = riquadro(4, p, QStringLiteral("4 / FORMA GIURIDICA"));
        TxtFormaGiur = impaginazione::casellaCodice(r4, 2, QStringLiteral("TxtFormaGiur"));
        CmbFormaGiur = impaginazione::comboCodice(r4, QStringLiteral("CmbFormaGiur"));
        // A choice of the list changes nothing: the code is typed, or taken
        // from the registry.
        CmbFormaGiur->setLocked(true);
        // This data list shows DESCRIZIONE and yields CODICE. It is hidden and disabled from the
        // start, yet it sits in the row with chkSocProf: Qt layouts give no room to a hidden
        // widget, so the row looks as if it were not there.
        auto* dbc = cmb.add(1, new ui::DBCombo(r4, ui::vbComboDropDownList));
        dbc->setListField(QStringLiteral("DESCRIZIONE"));
        dbc->setBoundColumn(QStringLiteral("CODICE"));
        dbc->setVisible(false);
        dbc->setEnabled(false);
        chkSocProf = impaginazione::nominato(new ui::CheckBox(r4, QStringLiteral("sezione societa' tra professionisti")), QStringLiteral("chkSocProf"));
        TxtSocProf = impaginazione::casellaNascosta(r4, QStringLiteral("TxtSocProf"));
        // Created without text. Word wrap lets a long message continue on further lines instead of
        // forcing the panel to widen, and the label takes a whole row for the same reason.
        lblAvviso = impaginazione::nominato(new ui::Label(r4), QStringLiteral("lblAvviso"));
        lblAvviso->setForeColor(ui::vbRed);
        lblAvviso->setWordWrap(true);
        impaginazione::Pagina(r4).etichette(lbl, nLbl)
            .riga(QStringLiteral("Forma giuridica"), {TxtFormaGiur, CmbFormaGiur})
            .riga(QString(), {chkSocProf, dbc, TxtSocProf})
            .intera(lblAvviso);
        v->addWidget(r4);

        auto* r6 = riquadro(6, p, QStringLiteral("6 / DURATA"));
        // The duration panel holds two sets of options with separate parents: 8 and 0 belong to
        // gruppoTermine, 9 and 2 to the frame f1. Putting all four straight on r6 would make them
        // one set, and choosing "ogni" would then clear "Data termine".
        auto* gruppoTermine = new QWidget(r6);
        auto* gt = new QGridLayout(gruppoTermine);
        gt->setContentsMargins(0, 0, 0, 0);
        gt->addWidget(opzione(8, gruppoTermine, QStringLiteral("Data termine")), 0, 0);
        // The Dtp controls are code boxes limited to 10 characters, not calendar widgets, so they
        // can be empty or hold text that is not a date.
        gt->addWidget(Dtp.add(15, impaginazione::casellaCodice(gruppoTermine, 10)), 0, 1);
        gt->addWidget(opzione(0, gruppoTermine, QStringLiteral("indeterminata")), 1, 0);
        auto* f1 = Frm.add(1, new ui::Frame(r6));
        auto* g1 = new QGridLayout(f1);
        g1->addWidget(opzione(9, f1, QStringLiteral("ogni")), 0, 0);
        g1->addWidget(testo(3, f1), 0, 1);
        auto* anni = lbl.add(nLbl++, new ui::Label(f1, QStringLiteral("anni")));
        // This label is made by hand, outside the row builder, so it has to be coupled to its box
        // explicitly. Box 3 must already exist here because its address is passed; it is created
        // two statements earlier.
        impaginazione::grigiaConIlControllo(anni, &txt(3));
        g1->addWidget(anni, 0, 2);
        g1->addWidget(opzione(2, f1, QStringLiteral("indeterminata (art. 2273 cc)")), 1, 0, 1, 3);
        g1->addWidget(spunta(2, f1, QStringLiteral("Proroga tacita")), 2, 0, 1, 3);
        txt(3).setMaximumWidth(40);
        auto* g6 = new QHBoxLayout(r6);
        g6->addWidget(gruppoTermine);
        g6->addWidget(f1);
        g6->addStretch(1);
        g6->addWidget(pulsanteSvuota(6, r6), 0, Qt::AlignBottom);

        auto* r7 = riquadro(7, p, QStringLiteral("7 / SCADENZA DEGLI ESERCIZI"));
        impaginazione::Pagina(r7).etichette(lbl, nLbl)
            .riga(QStringLiteral("Scadenza primo esercizio"), {Dtp.add(1, impaginazione::casellaCodice(r7, 10))})
            .riga(QStringLiteral("Giorni di proroga"), {testo(43, r7), pulsanteSvuota(7, r7)});
        txt(43).setMaximumWidth(50);
        v->addLayout(impaginazione::affiancati({r6, r7}, {3, 2}));
        // The stretch at the end takes the height left over and keeps the panels at the top. Tabs
        // whose panel should grow, such as tab 4, leave it out and give the panel a stretch factor
        // instead.
        v->addStretch(1);
    }

    // ---- Tab 2: panel 5 ------------------------------------------------------------
    {
        QWidget* p = paginaScheda(*SSTab1, 2);
        auto* v = pagina(2);
        lblCondizione2 = impaginazione::nominato(new ui::Label(p, QStringLiteral("Selezione ...")), QStringLiteral("lblCondizione2"));
        v->addWidget(lblCondizione2);
        auto* r5 = riquadro(5, p, QStringLiteral("5 / INDIRIZZO DELLA SEDE LEGALE"));
        // These controls are filed before the rows are written because the rows refer to them
        // through the arrays. Code box and list share index 0 within their own arrays, while the
        // search button of the same panel is cmdCerca(2).
        txtStato.add(0, impaginazione::casellaCodice(r5, 3));
        cmbStato.add(0, impaginazione::comboCodice(r5));
        txtPrv.add(0, impaginazione::casellaCodice(r5, 2));
        CmbPrv.add(0, impaginazione::comboCodice(r5));
        cmdCerca.add(2, new ui::CommandButton(r5, QStringLiteral("Ce&rca")));
        // Kept in a variable, unlike the temporary builders of the other panels, because its grid
        // is needed again below to append the INPS and EUID frames and the button line.
        impaginazione::Pagina indirizzo(r5);
        indirizzo.etichette(lbl, nLbl);
        indirizzo.riga(QStringLiteral("Stato"), {&txtStato(0), &cmbStato(0)})
            .riga(QStringLiteral("Provincia"), {&txtPrv(0), &CmbPrv(0)})
            .riga(QStringLiteral("Comune"), {testo(42, r5), &cmdCerca(2)})
            .riga(QStringLiteral("Frazione"), {testo(6, r5)})
            .riga(QStringLiteral("C.A.P."), {testo(7, r5)})
            .riga(QStringLiteral("Via, viale, piazza"), {testo(8, r5)})
            .riga(QStringLiteral("N. civico"), {testo(9, r5)})
            .riga(QStringLiteral("Presso"), {testo(10, r5)})
            .riga(QStringLiteral("Telefono"), {testo(11, r5), testo(12, r5)})
            .riga(QStringLiteral("Telefax"), {testo(82, r5), testo(81, r5)})
            .riga(QStringLiteral("Sito internet"), {testo(13, r5)})
            .riga(QStringLiteral("E-mail"), {testo(15, r5), testo(14, r5)})
            .riga(QStringLiteral("Posta elettronica certificata"), {testo(22, r5), testo(25, r5)});
        // Boxes 11 and 82 come first in the telephone and fax rows, and only these first boxes are
        // narrowed. The numbers do not run with the screen: the fax row is 82 then 81, the e-mail
        // row 15 then 14.
        for (int i : {11, 82}) txt(i).setMaximumWidth(60);
        txt(7).setMaximumWidth(70);
        txt(9).setMaximumWidth(90);

        // Both this frame and Frame11 are children of r5 but are not placed yet. They are filled
        // first and enter the layout together, side by side, once the address rows are complete.
        auto* inps = impaginazione::nominato(new ui::Frame(r5, QStringLiteral("Dati INPS")), QStringLiteral("fraINPS"));
        TxtSedeINPS = impaginazione::casellaCodice(inps, 4, QStringLiteral("TxtSedeINPS"));
        CmbSedeINPS = impaginazione::comboCodice(inps, QStringLiteral("CmbSedeINPS"));
        ChkScrittureContab = impaginazione::nominato(new ui::CheckBox(inps, QStringLiteral("Scritture contabili IVA")), QStringLiteral("ChkScrittureContab"));
        TxtScrittureContab = impaginazione::casellaNascosta(inps, QStringLiteral("TxtScrittureContab"));
        impaginazione::Pagina(inps).etichette(lbl, nLbl)
            .riga(QStringLiteral("Sede di competenza"), {TxtSedeINPS, CmbSedeINPS})
            .riga(QString(), {ChkScrittureContab, TxtScrittureContab});

        Frame11 = impaginazione::nominato(new ui::Frame(r5, QStringLiteral("EUID Sede")), QStringLiteral("Frame11"));
        TxtStatoEUID = impaginazione::casellaCodice(Frame11, 2, QStringLiteral("TxtStatoEUID"));
        CmbStatoEUID = impaginazione::comboCodice(Frame11, QStringLiteral("CmbStatoEUID"));
        TxtCodRegistroEUID = impaginazione::casellaCodice(Frame11, 12, QStringLiteral("TxtCodRegistroEUID"));
        CmbCodRegistroEUID = impaginazione::comboCodice(Frame11, QStringLiteral("CmbCodRegistroEUID"));
        cmdCercaAttEUID = impaginazione::nominato(new ui::CommandButton(Frame11, QStringLiteral("Ce&rca")), QStringLiteral("cmdCercaAttEUID"));
        impaginazione::Pagina(Frame11).etichette(lbl, nLbl)
            .riga(QStringLiteral("Cod. Stato"), {TxtStatoEUID, CmbStatoEUID})
            .riga(QStringLiteral("Cod. Registro"), {TxtCodRegistroEUID, CmbCodRegistroEUID, cmdCercaAttEUID})
            .riga(QStringLiteral("N. Registrazione"), {testo(49, Frame11)});

        QGridLayout* layout5 = indirizzo.griglia();
        // rowCount() is the first free row, since rows count from zero: if the address fills rows
        // 0 to 12 it gives 13, the two frames go to row 13 and the buttons to row 14. It is read
        // once, before anything is appended, because each addition changes it. Both new rows span
        // the caption and control columns.
        const int ultima = layout5->rowCount();
        layout5->addLayout(impaginazione::affiancati({inps, Frame11}), ultima, 0, 1, 2);
        txt.add(35, impaginazione::casellaNascosta(r5));
        cmdNormalizza.add(0, new ui::CommandButton(r5, QStringLiteral("&Normalizza")));
        layout5->addLayout(impaginazione::fila({&cmdNormalizza(0)}, {&txt(35), pulsanteSvuota(5, r5)}), ultima + 1, 0, 1, 2);
        v->addWidget(r5);
        v->addStretch(1);
    }

    // ---- Tab 3: panels 8 and 9 -----------------------------------------------------
    {
        QWidget* p = paginaScheda(*SSTab1, 3);
        auto* v = pagina(3);
        auto* r8 = riquadro(8, p, QStringLiteral("8 / CAPITALE SOCIALE"));
        // Returns one widget holding both options, so the pair takes a single place in the row and
        // stays a group of its own, apart from the options on the contributions further down this
        // panel.
        auto* valuta = impaginazione::rigaOpzioni(r8, {opzione(19, r8, QStringLiteral("Euro")), opzione(20, r8, QStringLiteral("Altra"))}, QStringLiteral("picValuta"), true);
        txtValuta = impaginazione::casellaCodice(r8, 3, QStringLiteral("txtValuta"));
        CmbValuta = impaginazione::comboCodice(r8, QStringLiteral("CmbValuta"));
        TxtDescValuta = impaginazione::casellaNascosta(r8, QStringLiteral("TxtDescValuta"));
        // Builds an amount as two boxes with a comma label between them and returns their
        // container. importo(20, 29) makes box 20 for the whole part and box 29 for the decimals;
        // importo(21, -1) makes box 21 alone, for a number of shares. The test is >= 0 because 0
        // would be a valid box number. No single control holds the whole amount: code that reads
        // or writes it has to deal with both boxes.
        auto importo = [&](int intero, int decimali) {
            auto* w = new QWidget(r8);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(testo(intero, w));
            if (decimali >= 0) {
                h->addWidget(lbl.add(nLbl++, new ui::Label(w, QStringLiteral(","))));
                h->addWidget(testo(decimali, w));
                txt(decimali).setMaximumWidth(36);
            }
            h->addStretch(1);
            txt(intero).setMaximumWidth(170);
            return w;
        };
        // The numbers of the Sì and No options follow no rule: here Sì is 16 and No is 15, on
        // panel 17 Sì is 11 and No is 12, in the deeds Sì is 1 and No is 3. Look the pair up here
        // before testing an Opt index. Hidden box 34 goes in the same row without taking room.
        auto* statuto = impaginazione::rigaOpzioni(r8, {opzione(16, r8, QStringLiteral("Sì")), opzione(15, r8, QStringLiteral("No"))}, QStringLiteral("picConferimenti"));
        auto* conferimenti = new QWidget(r8);
        auto* hc = new QHBoxLayout(conferimenti);
        hc->setContentsMargins(0, 0, 0, 0);
        hc->addWidget(spunta(0, conferimenti, QStringLiteral("in denaro")));
        hc->addWidget(spunta(1, conferimenti, QStringLiteral("in natura")));
        hc->addWidget(spunta(7, conferimenti, QStringLiteral("in altra forma")));
        hc->addStretch(1);
        impaginazione::Pagina(r8).etichette(lbl, nLbl)
            .riga(QStringLiteral("Valuta"), {valuta, txtValuta, CmbValuta, TxtDescValuta})
            .riga(QStringLiteral("Capitale deliberato"), {importo(16, 17)})
            .riga(QStringLiteral("Capitale sottoscritto"), {importo(18, 19)})
            .riga(QStringLiteral("Capitale versato"), {importo(20, 29)})
            .riga(QStringLiteral("Numero azioni"), {importo(21, -1)})
            .riga(QStringLiteral("Valore nominale"), {importo(23, 24)})
            .riga(QStringLiteral("Conferimenti"), {conferimenti})
            .riga(QStringLiteral("Conferimenti di crediti o benefici"), {testo(75, r8)})
            .riga(QStringLiteral("Conferimenti in Statuto"), {statuto, txt.add(34, impaginazione::casellaNascosta(r8)),
                                                                          pulsanteSvuota(8, r8)});
        v->addWidget(r8);
        auto* r9 = riquadro(9, p, QStringLiteral("9 / AMMONTARE DEI CONFERIMENTI (solo per società di persone)"));
        // Laid out like importo but written out, because that lambda is local to the block above
        // and makes its widgets children of r8. The order is easy to mistake: box 28 is the whole
        // part and box 27 the decimals.
        auto* w9 = new QWidget(r9);
        auto* h9 = new QHBoxLayout(w9);
        h9->setContentsMargins(0, 0, 0, 0);
        h9->addWidget(testo(28, w9));
        h9->addWidget(lbl.add(nLbl++, new ui::Label(w9, QStringLiteral(","))));
        h9->addWidget(testo(27, w9));
        h9->addStretch(1);
        txt(28).setMaximumWidth(170);
        txt(27).setMaximumWidth(36);
        impaginazione::Pagina(r9).etichette(lbl, nLbl).riga(QStringLiteral("Ammontare"), {w9, pulsanteSvuota(9, r9)});
        v->addWidget(r9);
        v->addStretch(1);
    }

    // ---- Tab 4: panel 10 -----------------------------------------------------------
    {
        QWidget* p = paginaScheda(*SSTab1, 4);
        auto* v = pagina(4);
        auto* r10 = riquadro(10, p, QStringLiteral("10 / OGGETTO SOCIALE (attività che lo costituisce)"));
        auto* g = new QVBoxLayout(r10);
        g->addWidget(testo(30, r10, true), 1);
        // collegamentoNote receives the address of the box it serves, so box 30 has to be created
        // first. Its first argument is a separate index, different for each description box of the
        // form: 3 here, 4 for the powers, 0 for the other deeds and facts.
        g->addLayout(impaginazione::fila({collegamentoNote(3, r10, &txt(30))}, {pulsanteSvuota(10, r10)}));
        v->addWidget(r10, 1);
    }

    // ---- Tab 5: SSTab2 with panels 13 and 15 -------------------------------------
    {
        // Tab 5 skips paginaScheda for its own page, because SSTab2 fills it entirely; the two
        // inner tabs ask paginaScheda for their pages instead.
        auto* v = new QVBoxLayout(SSTab1->page(5));
        // Has to be made here even though only its first tab is filled in this method:
        // costruisciGriglie dereferences SSTab2 to place panel 15 on its second tab.
        SSTab2 = impaginazione::nominato(new ui::SSTab(SSTab1->page(5), 2), QStringLiteral("SSTab2"));
        SSTab2->setTabCaption(0, QStringLiteral("Organi (13)"));
        SSTab2->setTabCaption(1, QStringLiteral("Poteri (15)"));
        v->addWidget(SSTab2, 1);

        QWidget* p = paginaScheda(*SSTab2, 0);
        auto* v0 = new QVBoxLayout(p);
        auto* r13 = riquadro(13, p, QStringLiteral("13 / ORGANI SOCIALI IN CARICA "));
        // The two frames use different kinds of control. The S.P.A. systems are options 36, 35 and
        // 34, in descending order from top to bottom. The S.R.L. systems are the check boxes 3 to
        // 6, which by themselves allow several to be ticked at once.
        auto* spa = impaginazione::nominato(new ui::Frame(r13, QStringLiteral("sistema di amministrazione adottato (per S.P.A.)")), QStringLiteral("fraSistemaSPA"));
        auto* hs = new QVBoxLayout(spa);
        hs->addWidget(opzione(36, spa, QStringLiteral("tradizionale")));
        hs->addWidget(opzione(35, spa, QStringLiteral("monistico")));
        hs->addWidget(opzione(34, spa, QStringLiteral("dualistico")));
        auto* srl = impaginazione::nominato(new ui::Frame(r13, QStringLiteral("sistema di amministrazione adottato (per S.R.L.)")), QStringLiteral("fraSistemaSRL"));
        auto* hr = new QVBoxLayout(srl);
        hr->addWidget(spunta(3, srl, QStringLiteral("amm. unico")));
        hr->addWidget(spunta(4, srl, QStringLiteral("pluripersonale collegiale")));
        hr->addWidget(spunta(5, srl, QStringLiteral("pluripersonale  individuale disgiuntiva")));
        hr->addWidget(spunta(6, srl, QStringLiteral("pluripersonale individuale congiuntiva")));
        TxtCCC = impaginazione::casellaCodice(r13, 2, QStringLiteral("TxtCCC"));
        CmbCCC = impaginazione::comboCodice(r13, QStringLiteral("CmbCCC"));
        // The panel is a grid of six columns. The two frames take three each, the auditors' row is
        // three pairs of label and box, the accounting control is one label, one box and a list
        // over the last four, and everything below spans all six. Adding a pair to the auditors'
        // row means widening each of those spans.
        auto* g13 = new QGridLayout(r13);
        g13->addWidget(spa, 0, 0, 1, 3);
        g13->addWidget(srl, 0, 3, 1, 3);
        g13->addWidget(lbl.add(nLbl++, new ui::Label(r13, QStringLiteral("Sindaci effettivi"))), 1, 0);
        g13->addWidget(testo(36, r13), 1, 1);
        g13->addWidget(lbl.add(nLbl++, new ui::Label(r13, QStringLiteral("supplenti"))), 1, 2);
        g13->addWidget(testo(37, r13), 1, 3);
        g13->addWidget(lbl.add(nLbl++, new ui::Label(r13, QStringLiteral("in carica"))), 1, 4);
        g13->addWidget(testo(38, r13), 1, 5);
        g13->addWidget(lbl.add(nLbl++, new ui::Label(r13, QStringLiteral("Controllo contabile"))), 2, 0);
        g13->addWidget(TxtCCC, 2, 1);
        g13->addWidget(CmbCCC, 2, 2, 1, 4);
        for (int i : {36, 37, 38}) txt(i).setMaximumWidth(50);
        // The grid of the bodies in office (grid 1).
        g13->addWidget(Grid.add(1, new ui::FlexGrid(r13, 2, 3)), 3, 0, 1, 6);
        // Panel 13 is put together by hand because it carries fields above its grid, but it has
        // the same parts as the panels made by pannello: Grid(1), detail frame Fra(9), Cmd(18) and
        // Cmd(19) to add and delete, Cmd(5) and Cmd(4) for Ok and Annulla. Here the detail frame
        // stands above the add and delete buttons, not below them.
        auto* d1 = Fra.add(9, new ui::Frame(r13));
        TxtOrgSoc = impaginazione::casellaCodice(d1, 2, QStringLiteral("TxtOrgSoc"));
        CmbOrgSoc = impaginazione::comboCodice(d1, QStringLiteral("CmbOrgSoc"));
        impaginazione::Pagina(d1).etichette(lbl, nLbl)
            .riga(QStringLiteral("Gli organi sociali in carica sono i seguenti"), {TxtOrgSoc, CmbOrgSoc})
            .riga(QStringLiteral("Numero nominati"), {testo(33, d1), pulsante(5, d1, QStringLiteral("Ok")),
                                                                   pulsante(4, d1, QStringLiteral("Annulla"))});
        txt(33).setMaximumWidth(50);
        g13->addWidget(d1, 4, 0, 1, 6);
        g13->addLayout(impaginazione::fila({pulsante(18, r13, QStringLiteral("A&ggiungi")),
                                            pulsante(19, r13, QStringLiteral("Canc&ella"))},
                                           {pulsanteSvuota(13, r13)}),
                       5, 0, 1, 6);
        v0->addWidget(r13, 1);
    }
    // Panels 15 and the single-grid panels are built with their grids.
}

// Builds the remaining panels: those made of a grid with a detail frame, and the three with fields
// only (17, 18 and 28). It needs the tab controls from costruisciSchede, and its calls are ordered
// by subject, not by grid number.
void frm_11_ModuloS1::costruisciGriglie() {
    // Starts a second block of label numbers, clear of the ones used in costruisciSchede, so that
    // the two methods can grow without handing out the same lbl index.
    int nLbl = 100;
    // A grid panel: its frame on the tab page, the grid, the detail frame
    // with Ok and Annulla inside, Aggiungi and Cancella beside the grid.
    struct Pannello {
        ui::Frame* riquadro;
        ui::Frame* dettaglio;
        // Owned by hand: pannello allocates it and conferma deletes it. Each Pannello must
        // therefore go through conferma exactly once, after its last row.
        impaginazione::Pagina* righe;
    };
    // The five numbers go to four different arrays. For the deeds, 66, 0, 1, 2, 11 give
    // fraRiquadro(66), Grid(0), Fra(1), Cmd(2) to add and Cmd(11) to delete. They cannot be worked
    // out from one another: the add button has the higher number on panels 34 and 37 (21 and 20,
    // 13 and 12) and the lower one elsewhere.
    auto pannello = [&](QWidget* pagina, int numero, const QString& titolo, int griglia, int fra, int aggiungi,
                        int cancella, const QString& didAggiungi, const QString& didCancella) {
        auto* v = impaginazione::colonna(pagina);
        auto* r = fraRiquadro.add(numero, new ui::Frame(pagina, titolo));
        auto* g = new QVBoxLayout(r);
        // The grid has the stretch factor, the detail frame has none: spare height goes to the
        // list of rows, and the detail keeps the size its fields ask for.
        g->addWidget(Grid.add(griglia, new ui::FlexGrid(r, 2, 3)), 1);
        g->addLayout(impaginazione::fila({Cmd.add(aggiungi, new ui::CommandButton(r, didAggiungi)),
                                          Cmd.add(cancella, new ui::CommandButton(r, didCancella))}));
        auto* d = Fra.add(fra, new ui::Frame(r));
        g->addWidget(d);
        v->addWidget(r, 1);
        // On the heap because the caller goes on adding rows after this lambda has returned, until
        // conferma closes the detail frame.
        auto* righe = new impaginazione::Pagina(d);
        righe->etichette(lbl, nLbl);
        return Pannello{r, d, righe};
    };
    // Closes a detail frame: adds the Ok and Annulla line, right of an empty left group, then
    // frees the row builder. It must be the last call for a panel, since the buttons land under
    // the rows added so far and p.righe is a dangling pointer afterwards. The argument order is
    // Ok, then Annulla, whatever their numbers: 6 and 3 on panel 16, 27 and 26 on panel 36.
    auto conferma = [&](Pannello& p, int ok, int annulla, const QString& didOk, const QString& didAnnulla) {
        p.righe->intera(impaginazione::fila({}, {Cmd.add(ok, new ui::CommandButton(p.dettaglio, didOk)),
                                                 Cmd.add(annulla, new ui::CommandButton(p.dettaglio, didAnnulla))}));
        delete p.righe;
    };
    // Makes a code box and its list and stores them in two members of the form through the
    // reference parameters. It has to run before the rows that mention those members: a row copies
    // the pointers as they are at that moment, and until then they point to no control of this
    // panel.
    auto codice = [](QWidget* genitore, const char* nomeCasella, const char* nomeCombo, int caratteri,
                     ui::TextBox*& casella, ui::ComboBox*& combo) {
        casella = impaginazione::casellaCodice(genitore, caratteri, QString::fromLatin1(nomeCasella));
        combo = impaginazione::comboCodice(genitore, QString::fromLatin1(nomeCombo));
    };
    auto testo = [this](int i, QWidget* genitore, bool multiriga = false) {
        return txt.add(i, new ui::TextBox(genitore, multiriga));
    };
    // Captions shared by most panels, but not by all: the deeds use "&Ok" and "A&nnulla", some
    // delete buttons have a trailing space, and panel 19 has no shortcut letters. Identify a
    // button by its Cmd index, never by its caption.
    const QString aggiungi = QStringLiteral("A&ggiungi");
    const QString cancella = QStringLiteral("Canc&ella");
    const QString ok = QStringLiteral("Ok");
    const QString annulla = QStringLiteral("Annulla");

    // Grid 0, panel 66 (B) on tab 0: the deeds.
    {
        Pannello p = pannello(paginaScheda(*SSTab1, 0), 66, QStringLiteral("B / ESTREMI DELL'ATTO"), 0, 1, 2, 11, aggiungi,
                              cancella);
        QWidget* d = p.dettaglio;
        codice(d, "txtFormaAtto", "CmbFormaAtto", 2, txtFormaAtto, CmbFormaAtto);
        codice(d, "txtCodAtto", "CmbCodAtto", 3, txtCodAtto, CmbCodAtto);
        codice(d, "txtCodUffReg", "CmbUffReg", 3, txtCodUffReg, CmbUffReg);
        // Options 1 and 3 answer whether the statute is attached; hidden box 4 joins them in the
        // row below. Option 4 is a different control, the No of the clauses on tab 12.
        auto* allegato = impaginazione::rigaOpzioni(d, {Opt.add(1, new ui::OptionButton(d, QStringLiteral("Sì"))),
                                      Opt.add(3, new ui::OptionButton(d, QStringLiteral("No")))}, QStringLiteral("picAllegato"));
        p.righe->riga(QStringLiteral("Forma Atto"), {txtFormaAtto, CmbFormaAtto})
            .riga(QStringLiteral("Codice Atto"), {txtCodAtto, CmbCodAtto})
            .riga(QStringLiteral("Data Atto"), {Dtp.add(9, impaginazione::casellaCodice(d, 10))})
            .riga(QStringLiteral("Numero Repertorio"), {testo(76, d)})
            .riga(QStringLiteral("Codice Ufficio Registrazione"), {txtCodUffReg, CmbUffReg})
            .riga(QStringLiteral("Allegato Statuto/Patto Integrale"), {allegato, txt.add(4, impaginazione::casellaNascosta(d))})
            .riga(QStringLiteral("Data Reg. Atto"), {Dtp.add(10, impaginazione::casellaCodice(d, 10))})
            .riga(QStringLiteral("Nr. registrazione"), {testo(77, d)});
        conferma(p, 1, 0, QStringLiteral("&Ok"), QStringLiteral("A&nnulla"));
    }

    // Grid 7, panel 15 on SSTab2 tab 1: the powers of the bodies.
    {
        // The only panel of this method placed on SSTab2. Its page comes from the same store as
        // the others, under the address of SSTab2, so it does not clash with tab 1 of the main
        // control.
        Pannello p = pannello(paginaScheda(*SSTab2, 1), 15, QStringLiteral("15 / POTERI ORGANI SOCIALI IN CARICA"), 7, 6, 28, 29,
                              aggiungi, cancella);
        QWidget* d = p.dettaglio;
        codice(d, "TxtOrgani", "CmbOrgani", 3, TxtOrgani, CmbOrgani);
        // The row with box 55 must come before the one with the note link, which takes the address
        // of that box. The other panels with a description follow the same order.
        p.righe->riga(QStringLiteral("Organi "), {TxtOrgani, CmbOrgani})
            .riga(QStringLiteral("Descrizione Poteri"), {testo(55, d, true)})
            .riga(QString(), {collegamentoNote(4, d, &txt(55))});
        conferma(p, 30, 31, ok, annulla);
    }

    // Grid 2, panel 16 on tab 6: the companies the company succeeds.
    {
        Pannello p = pannello(paginaScheda(*SSTab1, 6), 16, QStringLiteral("16 / IMPRESA A CUI LA SOCIETÀ SUCCEDE"), 2, 3, 16,
                              17, aggiungi, cancella);
        QWidget* d = p.dettaglio;
        codice(d, "TxtTitoloSub", "CmbTitoloSub", 3, TxtTitoloSub, CmbTitoloSub);
        cmbImprese.add(0, impaginazione::comboCodice(d));
        cmdImprese.add(0, new ui::CommandButton(d, QStringLiteral("Anagrafica I&mprese")));
        p.righe->riga(QStringLiteral("Codice Fiscale "), {testo(44, d)})
            .riga(QStringLiteral("Denominazione"), {testo(45, d)})
            .riga(QString(), {&cmbImprese(0), &cmdImprese(0)})
            .riga(QStringLiteral("Titolo subentro"), {TxtTitoloSub, CmbTitoloSub});
        // Qt's default tab order follows creation, and these two controls are created before boxes
        // 44 and 45. The call corrects that, and it stands after the rows because the fields have
        // to exist by then.
        ui::setTabAfterFields({&cmbImprese(0), &cmdImprese(0)});
        conferma(p, 6, 3, ok, annulla);
    }

    // Panel 17 on tab 7 and panel 18 on tab 8: fields.
    {
        // Panels 17 and 18 have no grid, so they do not go through pannello. Their frame grows
        // with the page, which gives the room to the multi-line description, and each has an
        // emptying button where the grid panels have Cancella.
        QWidget* pg = paginaScheda(*SSTab1, 7);
        auto* v = new QVBoxLayout(pg);
        auto* r17 = fraRiquadro.add(17, new ui::Frame(pg, QStringLiteral("17/LIMITAZIONI DI RESPONSABILITA'  DEI SOCI")));
        auto* lim = impaginazione::rigaOpzioni(r17, {Opt.add(11, new ui::OptionButton(r17, QStringLiteral("Sì"))),
                                   Opt.add(12, new ui::OptionButton(r17, QStringLiteral("No")))}, QStringLiteral("picLimitazioni"));
        impaginazione::Pagina(r17).etichette(lbl, nLbl)
            .riga(QStringLiteral("Limitazioni in statuto"), {lim, txt.add(31, impaginazione::casellaNascosta(r17))})
            .riga(QStringLiteral("Descrizione"), {testo(73, r17, true)})
            .riga(QString(), {collegamentoNote(5, r17, &txt(73)), pulsanteSvuota(17, r17)});
        v->addWidget(r17, 1);

        QWidget* pg8 = paginaScheda(*SSTab1, 8);
        auto* v8 = new QVBoxLayout(pg8);
        auto* r18 = fraRiquadro.add(18, new ui::Frame(pg8, QStringLiteral("18 / RIPARTIZIONE UTILI E PERDITE SOCI")));
        // Here Sì is option 14 and No is option 13, the reverse of the order on panel 17 just
        // above.
        auto* rip = impaginazione::rigaOpzioni(r18, {Opt.add(14, new ui::OptionButton(r18, QStringLiteral("Sì"))),
                                   Opt.add(13, new ui::OptionButton(r18, QStringLiteral("No")))}, QStringLiteral("picRipartizione"));
        impaginazione::Pagina(r18).etichette(lbl, nLbl)
            .riga(QStringLiteral("Descrizione"), {testo(74, r18, true)})
            .riga(QString(), {collegamentoNote(6, r18, &txt(74))})
            .riga(QStringLiteral("Ripartizione non proporzionale su atto"),
                  {rip, txt.add(32, impaginazione::casellaNascosta(r18)), pulsanteSvuota(18, r18)});
        v8->addWidget(r18, 1);
    }

    // Grid 5, panel 34 on tab 9: the financial instruments.
    {
        // The index 34 and the title 24 belong to the same panel; code goes by the index, the user
        // by the title. The delete button, Cmd(20), comes before the add button, Cmd(21), in
        // number only: on screen Aggiungi is first.
        Pannello p = pannello(paginaScheda(*SSTab1, 9), 34, QStringLiteral("24 / STRUMENTI FINANZIARI"), 5, 4, 21, 20, aggiungi,
                              cancella);
        QWidget* d = p.dettaglio;
        codice(d, "TxtStrumenti", "CmbStrumenti", 3, TxtStrumenti, CmbStrumenti);
        p.righe->riga(QStringLiteral("Tipo strumento"), {TxtStrumenti, CmbStrumenti})
            .riga(QStringLiteral("Descrizione strumento"), {testo(46, d, true)})
            .riga(QString(), {collegamentoNote(7, d, &txt(46))});
        conferma(p, 22, 23, ok, annulla);
    }

    // Grid 6, panel 36 on tab 10: earmarked assets.
    {
        Pannello p = pannello(paginaScheda(*SSTab1, 10), 36,
                              QStringLiteral("25 / PATRIMONIO O FINANZIAMENTO DESTINATO A SPECIFICO AFFARE"), 6, 5, 24,
                              25, aggiungi, cancella);
        QWidget* d = p.dettaglio;
        codice(d, "TxtPatrimonio", "CmbPatrimonio", 3, TxtPatrimonio, CmbPatrimonio);
        // The date in this detail frame is Dtp(0). Index 0 is an ordinary control here, so a test
        // that takes zero for "no date box" would miss it.
        p.righe->riga(QStringLiteral("Tipo patrimonio/finanziamento"), {TxtPatrimonio, CmbPatrimonio})
            .riga(QStringLiteral("Data costituzione/modifica/chiusura"), {Dtp.add(0, impaginazione::casellaCodice(d, 10))})
            .riga(QStringLiteral("Descrizione patrimonio/finanziamento"), {testo(47, d, true)})
            .riga(QString(), {collegamentoNote(8, d, &txt(47))});
        conferma(p, 27, 26, ok, annulla);
    }

    // Grid 3, panel 37 on tab 11: shareholder agreements.
    {
        // Zero is a real index here too: the detail frame is Fra(0), while the grid is Grid(3).
        // Grid and detail numbers differ on most panels, so one cannot stand in for the other.
        Pannello p = pannello(paginaScheda(*SSTab1, 11), 37, QStringLiteral("26 / PATTI PARASOCIALI"), 3, 0, 13, 12, aggiungi,
                              QStringLiteral("Canc&ella "));
        QWidget* d = p.dettaglio;
        codice(d, "TxtTipoPatto", "CmbTipoPatto", 3, TxtTipoPatto, CmbTipoPatto);
        p.righe->riga(QStringLiteral("Tipo patto"), {TxtTipoPatto, CmbTipoPatto})
            .riga(QStringLiteral("Descrizione patto"), {testo(48, d, true)})
            .riga(QString(), {collegamentoNote(9, d, &txt(48))});
        conferma(p, 7, 8, ok, annulla);
    }

    // Grid 4, panel 39 on tab 12: clauses.
    {
        Pannello p = pannello(paginaScheda(*SSTab1, 12), 39, QStringLiteral("28 / CLAUSOLE"), 4, 2, 14, 15, aggiungi,
                              QStringLiteral("Canc&ella "));
        QWidget* d = p.dettaglio;
        codice(d, "txtCodClausola", "CmbCodClausola", 3, txtCodClausola, CmbCodClausola);
        // Clauses are the one grid panel here with no free text: a code and a yes or no. Sì is
        // option 10 and No is option 4, with hidden box 26 beside them.
        auto* statuto = impaginazione::rigaOpzioni(d, {Opt.add(10, new ui::OptionButton(d, QStringLiteral("Sì"))),
                                     Opt.add(4, new ui::OptionButton(d, QStringLiteral("No")))}, QStringLiteral("picClausola"));
        p.righe->riga(QStringLiteral("Tipo clausola"), {txtCodClausola, CmbCodClausola})
            .riga(QStringLiteral("Clausola in statuto"), {statuto, txt.add(26, impaginazione::casellaNascosta(d))});
        conferma(p, 10, 9, ok, annulla);
    }

    // Panel 28 on tab 13: the registration of cooperatives.
    {
        QWidget* pg = paginaScheda(*SSTab1, 13);
        auto* v = new QVBoxLayout(pg);
        auto* r28 = fraRiquadro.add(28, new ui::Frame(pg, QStringLiteral("31 / ISCRIZIONE COOPERATIVE")));
        // Same job as codice above, with the limit fixed at 3 characters because all three code
        // fields of this panel share it.
        auto codiceR = [&](QWidget* genitore, const char* a, const char* b, ui::TextBox*& t, ui::ComboBox*& c) {
            t = impaginazione::casellaCodice(genitore, 3, QString::fromLatin1(a));
            c = impaginazione::comboCodice(genitore, QString::fromLatin1(b));
        };
        codiceR(r28, "TxtTipoSezione", "CmbTipoSezione", TxtTipoSezione, CmbTipoSezione);
        codiceR(r28, "TxtCategoria", "CmbCategoria", TxtCategoria, CmbCategoria);
        auto* sistema = impaginazione::rigaOpzioni(r28, {Opt.add(5, new ui::OptionButton(r28, QStringLiteral("S.p.A."))),
                                       Opt.add(6, new ui::OptionButton(r28, QStringLiteral("S.r.l.")))}, QStringLiteral("picModello"));
        // Frame10 and Frame5 are filled before the panel itself is laid out. Their place on screen
        // comes from the order of the rows below, where Frame5 stands above Frame10 although it is
        // created after it.
        Frame10 = impaginazione::nominato(new ui::Frame(r28, QStringLiteral("Cooperative edilizie")), QStringLiteral("Frame10"));
        (new QVBoxLayout(Frame10))
            ->addWidget(Chc.add(10, new ui::CheckBox(Frame10, QStringLiteral("alla data ciascun socio possiede quote o "
                                                                             "azioni per un valore non inferiore a "
                                                                             "258,23 Euro"))));
        Frame5 = impaginazione::nominato(new ui::Frame(r28, QStringLiteral("Cooperative sociali")), QStringLiteral("Frame5"));
        codiceR(Frame5, "TxtCatCoopSociali", "CmbCatCoopSociali", TxtCatCoopSociali, CmbCatCoopSociali);
        impaginazione::Pagina(Frame5).etichette(lbl, nLbl)
            .riga(QStringLiteral("Categoria"), {TxtCatCoopSociali, CmbCatCoopSociali})
            .intera(Chc.add(9, new ui::CheckBox(Frame5, QStringLiteral("il numero dei soci volontari è inferiore alla "
                                                                       "metà del numero complessivo dei soci"))));
        // The row builder of the outer panel comes last because it takes in the finished inner
        // frames as full-width rows. The check boxes 8, 9 and 10 are spread over three parents: 8
        // on the panel, 9 in Frame5, 10 in Frame10.
        impaginazione::Pagina(r28).etichette(lbl, nLbl)
            .riga(QStringLiteral("Sezione"), {TxtTipoSezione, CmbTipoSezione})
            .riga(QStringLiteral("Categoria"), {TxtCategoria, CmbCategoria})
            .riga(QStringLiteral("Sistema di amministrazione adottato:"), {sistema, txt.add(39, impaginazione::casellaNascosta(r28))})
            .intera(Chc.add(8, new ui::CheckBox(r28, QStringLiteral("di essere un consorzio di cooperative"))))
            .riga(QStringLiteral("Numero soci"), {testo(40, r28)})
            .intera(Frame5)
            .intera(Frame10)
            .riga(QString(), {pulsanteSvuota(28, r28)});
        txt(40).setMaximumWidth(120);
        v->addWidget(r28);
        v->addStretch(1);
    }

    // Grid 8, panel 20 on tab 14: start-up information (its Ok and Annulla
    // are never shown: the row is confirmed by "&Applica").
    {
        Pannello p = pannello(paginaScheda(*SSTab1, 14), 20, QStringLiteral("32 / START-UP ED INCUBATORI"), 8, 16, 34, 35,
                              aggiungi, QStringLiteral("Canc&ella "));
        QWidget* d = p.dettaglio;
        codice(d, "TxtTipoInfo", "CmbTipoInfo", 3, TxtTipoInfo, CmbTipoInfo);
        p.righe->riga(QStringLiteral("tipo informazione ( codice )"), {TxtTipoInfo, CmbTipoInfo})
            .riga(QStringLiteral("Descrizione Informazione"), {testo(41, d, true)})
            .riga(QString(), {collegamentoNote(10, d, &txt(41))});
        // Cmd(33) and Cmd(32) are created even though they stay hidden, which keeps this panel
        // like the others: code that reaches the buttons by index finds a control, and conferma
        // still frees the row builder.
        conferma(p, 33, 32, ok, annulla);
    }

    // Grid 9, panel 19 on tab 15: other deeds and facts (Ok and Annulla never
    // shown either).
    {
        Pannello p = pannello(paginaScheda(*SSTab1, 15), 19,
                              QStringLiteral("20/ ALTRI ATTI E FATTI SOGGETTI A ISCRIZIONE E A DEPOSITO"), 9, 17, 36,
                              37, QStringLiteral("Aggiungi"), QStringLiteral("Cancella"));
        QWidget* d = p.dettaglio;
        codice(d, "TxtAttiFatti", "CmbAttiFatti", 3, TxtAttiFatti, CmbAttiFatti);
        p.righe->riga(QStringLiteral("Tipo Atto/Fatto"), {TxtAttiFatti, CmbAttiFatti})
            .riga(QStringLiteral("Descrizione Atto/Fatto"), {testo(50, d, true)})
            .riga(QString(), {collegamentoNote(0, d, &txt(50))});
        conferma(p, 39, 38, ok, annulla);
    }
    // Hides Ok and Annulla of panels 20 and 19. It must come after both conferma calls, which
    // create these four buttons. Hidden widgets take no room, so the line they share collapses.
    for (int i : {33, 32, 39, 38}) Cmd(i).setVisible(false);
    // Only the pair of panel 19 is disabled as well; Cmd(33) and Cmd(32) are hidden but stay
    // enabled. Code that shows one of these buttons again has to allow for that difference.
    Cmd(39).setEnabled(false);
    Cmd(38).setEnabled(false);
}
