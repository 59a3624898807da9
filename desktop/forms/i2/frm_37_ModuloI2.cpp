// The I2 window's controls: sixteen tabs (two of them holding one more tab
// control each), one frame per panel, the grid panels' grids, detail frames
// and buttons, and the collaborator's detail laid over panel AC.

#include "desktop/forms/i2/frm_37_ModuloI2.h"

#include "desktop/framework/Impaginazione.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace impaginazione;

namespace {

// Collects what the base class needs to know about this form: its table and key, its code, its
// help page. It is a free function because the result is passed to the FormModulo constructor, at
// a point where the members of this window do not exist yet.
FormModulo::Identita identitaI2() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(37) Registro delle Imprese - Modulo I2");
    i.codiceModulo = QStringLiteral("3");
    i.tipoModulo = 0;
    i.tabella = QStringLiteral("MODULO_I2");
    i.campoChiave = QStringLiteral("IDMODULO_I2");
    i.paginaAiuto = QStringLiteral("MODULO-I2.htm");
    i.origineNote = QStringLiteral("I2");
    // A reload ("A&nnulla", the opening, a save) drops the queued deletions.
    i.ricaricaAzzeraCancellazioni = true;
    return i;
}

// The number goes into the control's name, "Riquadro%1", and is the internal panel number, not the
// one printed in the title: panel A is 65 and panel 4 is 23. Some numbers cross over, since 19 is
// the frame of printed panel 31 while printed panel 19 has frame 64.
ui::Frame* riquadro(QWidget* genitore, int numero, const QString& titolo) {
    auto* f = new ui::Frame(genitore, titolo);
    f->setName(QStringLiteral("Riquadro%1").arg(numero));
    return f;
}

// The order of the entries fixes their list index, and it is not the same in every list of sexes:
// panel 1 passes F, M, so F is index 0, while the collaborators' lists pass M, F, so F is index 1.
// Code that works with the index has to know which list it is handling. The entries are read as
// Latin-1.
ui::ComboBox* listaFissa(QWidget* genitore, std::initializer_list<const char*> voci) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    for (const char* v : voci) c->addItem(QString::fromLatin1(v));
    c->setFixedWidth(60);
    return c;
}

// A registry list beside a name box: only its button shows, its list opens wide.
ui::ComboBox* listaAnagrafica(QWidget* genitore, const char* nome) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    c->setName(QString::fromLatin1(nome));
    c->setFixedWidth(26);
    return c;
}

// Without word wrap a Qt label asks for the width of its whole text, and the long declarations of
// panel AC would stretch the page far beyond the window.
ui::Label* testoFisso(QWidget* genitore, const QString& testo) {
    auto* l = new ui::Label(genitore, testo);
    l->setWordWrap(true);
    return l;
}

}  // namespace

frm_37_ModuloI2::frm_37_ModuloI2() : FormModulo(QStringLiteral("frm_37_ModuloI2"), identitaI2()) {
    // The tabs come first because this step creates the numbered controls, and the steps after it
    // can address just those that exist. The events are connected last, so the values set while
    // building, such as the "I" put into country box 9, come before both connection steps.
    costruisciSchede();
    costruisciGriglie();
    costruisciCampiCodice();
    costruisciComportamenti();
    costruisciAncore();
    collegaEventiI2();
    collegaEventiAnagrafica();
}

frm_37_ModuloI2::~frm_37_ModuloI2() = default;

// Creates a text box and files it in txt under i, the number by which the rest of the window
// addresses it. The number must be used once in txt, but other arrays count on their own: txt(65)
// is the chamber of commerce of panel A and Dtp(65) a date of panel 30. The box belongs to its Qt
// parent, so nothing here deletes it.
ui::TextBox* frm_37_ModuloI2::testo(int i, QWidget* genitore, bool multiriga) {
    return txt.add(i, new ui::TextBox(genitore, multiriga));
}

// A date is a text box too, but it lives in Dtp and not in txt. The fixed width gives all the
// dates the same look on every page.
ui::TextBox* frm_37_ModuloI2::data(int i, QWidget* genitore) {
    auto* t = Dtp.add(i, new ui::TextBox(genitore));
    t->setFixedWidth(96);
    return t;
}

// The captions repeat from panel to panel, so a button is known by its index alone. The numbers
// follow no pattern: in panel B Ok is 27 and Annulla 26, in the first works grid Ok is 32 and
// Annulla 33.
ui::CommandButton* frm_37_ModuloI2::pulsante(int i, QWidget* genitore, const QString& didascalia) {
    return Cmd.add(i, new ui::CommandButton(genitore, didascalia));
}

// All the panels draw on one Opt array, so an index must be unique in the whole window. Where a
// panel asks several questions, each pair is passed to rigaOpzioni with a name of its own, and the
// choices stay separate.
ui::OptionButton* frm_37_ModuloI2::opzione(int i, QWidget* genitore, const QString& didascalia) {
    return Opt.add(i, new ui::OptionButton(genitore, didascalia));
}

// Makes the code box and its list under the same index in two arrays, which have to stay aligned.
// It must run before a row names &txtStato(i) or &cmbStato(i).
void frm_37_ModuloI2::stato(int i, QWidget* genitore) {
    txtStato.add(i, casellaCodice(genitore, 3));
    cmbStato.add(i, comboCodice(genitore));
}

// Provinces have their own numbering, which does not follow that of the countries: the residence
// of panel 2 is country 2 with province 1, and the seat is country 3 with province 2.
void frm_37_ModuloI2::provincia(int i, QWidget* genitore) {
    txtPrv.add(i, casellaCodice(genitore, 2));
    CmbPrv.add(i, comboCodice(genitore));
}

// The box and its search button share the index. It equals the province's in the first three uses,
// 0 to 2, and then falls one behind, because province 3 in the rolls panel has no municipality:
// municipality 3 goes with province 4, 4 with 5, 5 with 6 and 6 with 7.
ui::TextBox* frm_37_ModuloI2::comune(int i, QWidget* genitore) {
    cmdCerca.add(i, new ui::CommandButton(genitore, QStringLiteral("Ce&rca")));
    return txtComune.add(i, new ui::TextBox(genitore));
}

void frm_37_ModuloI2::costruisciSchede() {
    auto* principale = new QVBoxLayout(body());
    // Tab control 0 is the main one; 1 and 2 are nested in its pages 1 and 6. The number of tabs,
    // the list of captions and the loop below must change together, or the loop reads past the
    // list or leaves a tab unnamed.
    auto* s0 = SSTab.add(0, new ui::SSTab(body(), 16));
    schedePrincipali = s0;
    const char* const schede[] = {"Estremi (A-B)",
                                  "Dati generali (1-2-3-4-5-6)",
                                  "Trasf. da altra provincia (29)",
                                  "Variazioni di attività nella sede (7)",
                                  "Attività prevalente Impresa (9)",
                                  "Sez. B - Attività Agricola Impresa (7B-9B)",
                                  "Titoli (11-12-13-19)",
                                  "Num. Addetti Impresa (30)",
                                  "Cancellaz.-Sog. subentrante (15-17)",
                                  "Lavoro prestato da terzi (20)",
                                  "Dati artigiani (AB)",
                                  "Abilitazioni professionali (21)",
                                  "Variaz. sez/qual. reg. imp. (16)",
                                  "Altri atti e fatti / Curatore (31-10)",
                                  "Reti imprese (32)",
                                  "INPS assicur. prev. comm. (AC)"};
    for (int t = 0; t < 16; ++t) s0->setTabCaption(t, QString::fromUtf8(schede[t]));
    // The tabs take all the spare height; the command bar below them keeps its own.
    principale->addWidget(s0, 1);
    // The form row's key, for the grid rows' link (hidden).
    principale->addWidget(txt.add(51, casellaNascosta(body())));
    principale->addWidget(barraComandi());

    // Each of these methods fills the page with its own fixed index, so moving a tab means
    // changing the caption's place, the index in the method and whatever depends on the tab
    // number.
    schedaEstremi();
    schedaDatiGenerali();
    schedaTrasferimento();
    schedaVariazioniAttivita();
    schedaAttivitaPrevalente();
    schedaAgricola();
    schedaTitoli();
    schedaAddetti();
    schedaCancellazione();
    schedaLavoro();
    schedaArtigiani();
    schedaAbilitazioni();
    schedaQualifiche();
    schedaAltriAtti();
    schedaReti();
    schedaAC();
    // Has to follow all the pages, because it hides and disables controls by index across several
    // of them.
    statoIniziale();
}

// ---- Tab 0: panels A and B ---------------------------------------------------------

void frm_37_ModuloI2::schedaEstremi() {
    QWidget* p = paginaScorrevole(SSTab(0), 0);
    auto* a = riquadro(p, 65, QStringLiteral("A / ESTREMI ISCRIZIONE DELLA DOMANDA"));
    // Code boxes and lists are made before the page is laid out, as the rows below take pointers
    // to controls that already exist.
    TxtSedeINPS = casellaCodice(a, 4, QStringLiteral("TxtSedeINPS"));
    CmbSedeINPS = comboCodice(a, QStringLiteral("CmbSedeINPS"));
    // The layout used on every page: riga puts a caption beside one or more controls, intera gives
    // a whole line to one widget, and Allarga::nessuno leaves the controls of that row at their
    // own width. The number passed to pulsanteSvuota is the panel number given to riquadro, here
    // 65 in both places, and the two have to be kept equal.
    Pagina(a)
        .riga(QStringLiteral("C.C.I.A.A. di"), {testo(65, a)}, Allarga::nessuno)
        .riga(QStringLiteral("Numero R.E.A."), {testo(46, a)}, Allarga::nessuno)
        .riga(QStringLiteral("Sede competente INPS"), {TxtSedeINPS, CmbSedeINPS})
        .riga(QStringLiteral("Matricola INPS"), {testo(64, a)}, Allarga::nessuno)
        .intera(fila({}, {pulsanteSvuota(65, a)}));
    // The widths are set after the rows because testo() creates these boxes inside the row calls;
    // before them txt(65) would not exist.
    txt(65).setFixedWidth(50);
    txt(46).setFixedWidth(110);
    txt(64).setFixedWidth(130);

    auto* b = riquadro(p, 66, QStringLiteral("B / ESTREMI DELL' ATTO"));
    // This grid is in the array Grid, while the grids of the other panels are in Grd. Index 0 here
    // is therefore no rival of the Grd numbers.
    auto* griglia = Grid.add(0, new ui::FlexGrid(b, 2, 3));
    griglia->setMinimumHeight(110);
    // The pattern of the grid panels: the grid, its add and delete buttons, and below them a
    // detail frame with its own Ok and Annulla. The detail's fields are children of the frame and
    // not of the panel, so they are shown, hidden or disabled together with it.
    auto* d = Fra.add(13, new ui::Frame(b));
    txtFormaAtto = casellaCodice(d, 2, QStringLiteral("txtFormaAtto"));
    CmbFormaAtto = comboCodice(d, QStringLiteral("CmbFormaAtto"));
    txtCodAtto = casellaCodice(d, 3, QStringLiteral("txtCodAtto"));
    CmbCodAtto = comboCodice(d, QStringLiteral("CmbCodAtto"));
    txtCodUffReg = casellaCodice(d, 3, QStringLiteral("txtCodUffReg"));
    CmbUffReg = comboCodice(d, QStringLiteral("CmbUffReg"));
    // Yes is 31 and No is 32, but the order is not a rule of the window: panel 29 has one pair
    // with Yes 28 and No 27, and panel 32 has Yes 34 and No 33. Read the captions before testing
    // an index.
    auto* allegato = rigaOpzioni(d, {opzione(31, d, QString::fromUtf8("Sì")), opzione(32, d, QStringLiteral("No"))},
                                 QStringLiteral("picAllegato"), true);
    Pagina(d)
        .riga(QStringLiteral("Forma atto"), {txtFormaAtto, CmbFormaAtto})
        .riga(QStringLiteral("Codice atto"), {txtCodAtto, CmbCodAtto})
        .riga(QStringLiteral("Data atto"), {data(43, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Numero repertorio"), {testo(76, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Allegato Statuto/Patto Integrale"), {allegato, txt.add(72, casellaNascosta(d))},
              Allarga::nessuno)
        .riga(QStringLiteral("Ufficio registrazione"), {txtCodUffReg, CmbUffReg})
        .riga(QStringLiteral("Data registrazione atto"), {data(45, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Numero registrazione"), {testo(75, d)}, Allarga::nessuno)
        .intera(fila({}, {pulsante(27, d, QStringLiteral("Ok")), pulsante(26, d, QStringLiteral("Annulla"))}));
    // The outer layout comes after that of the detail frame, which is placed in it as its last
    // line. Panel B has no button to empty it.
    Pagina(b)
        .intera(griglia)
        .intera(fila({pulsante(18, b, QStringLiteral("A&ggiungi")), pulsante(19, b, QStringLiteral("Canc&ella"))}))
        .intera(d);
    colonna(p)->addWidget(a);
    colonna(p)->addWidget(b);
    colonna(p)->addStretch(1);
}

// ---- Tab 1: SSTab(1), panels 1, 2, 3, 4, 5, 6 ----------------------------------------

void frm_37_ModuloI2::schedaDatiGenerali() {
    // This page gets a plain layout instead of a scrolling one, since the nested tab control fills
    // it and each nested page scrolls by itself.
    auto* v = new QVBoxLayout(SSTab(0).page(1));
    // Nested control 1 has six tabs, one for each block below. The blocks use braces so that p and
    // r can name the page and the frame of one panel at a time.
    auto* s1 = SSTab.add(1, new ui::SSTab(SSTab(0).page(1), 6));
    const char* const schede[] = {"Nuovo c.f. - dati anagrafici (1)",       "Residenza anagrafica (2)",
                                  "Limitazione alla capacità di agire (3)", "Nuova ditta (4)",
                                  "Indirizzo della sede (5)",               "Variazione di insegna della sede (6)"};
    for (int t = 0; t < 6; ++t) s1->setTabCaption(t, QString::fromUtf8(schede[t]));
    v->addWidget(s1, 1);

    // Panel 1: the new tax code and the holder's personal data.
    {
        QWidget* p = paginaScorrevole(*s1, 0);
        auto* r = riquadro(p, 1, QStringLiteral("1 / NUOVO C. F. -  DATI ANAGRAFICI"));
        // These two are created before the name fields although they stand to the right of the
        // surname. Qt's tab order follows creation, which is why setTabAfterFields is called once
        // the fields of the panel exist.
        CmbAnagrafica = listaAnagrafica(r, "CmbAnagrafica");
        CmdaggAnagrafica = nominato(new ui::CommandButton(r, QStringLiteral("Persona in anagrafica")),
                                    QStringLiteral("CmdaggAnagrafica"));
        // The array cmbCol holds two different things: index 1 is the sex, with F first, and index
        // 0 in panel 20 is a yes/no list.
        cmbCol.add(1, listaFissa(r, {"F", "M"}));
        // Country 0 is the birth and country 1 the citizenship. The collaborators' details number
        // them the other way round, citizenship first (4 and 6) and birth second (5 and 7), so
        // code cannot be carried over by adding an offset.
        stato(0, r);
        stato(1, r);
        provincia(0, r);
        comune(0, r);
        // The pair tells which number changes, the tax code (4) or the VAT number (5). One box,
        // txt(7), serves both, and it starts disabled.
        auto* scelta = rigaOpzioni(r, {opzione(4, r, QStringLiteral("modifica del codice fiscale")),
                                       opzione(5, r, QStringLiteral("modifica della Partita IVA"))},
                                   QStringLiteral("picModifica"), true);
        // The control arrays give references, so a control filed in one is passed to a row with &,
        // while the controls held by a plain pointer, such as CmbAnagrafica, are passed as they
        // are.
        Pagina(r)
            .riga(QStringLiteral("Dal"), {data(4, r)}, Allarga::nessuno)
            .intera(scelta)
            .riga(QStringLiteral("Nuovo C.F. / P.IVA"), {testo(7, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Cognome"), {testo(8, r), CmbAnagrafica, CmdaggAnagrafica})
            .riga(QStringLiteral("Nome"), {testo(9, r)})
            .riga(QStringLiteral("Sesso"), {&cmbCol(1)}, Allarga::nessuno)
            .riga(QStringLiteral("Data di nascita"), {data(5, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Stato di nascita"), {&txtStato(0), &cmbStato(0)})
            .riga(QStringLiteral("Cittadinanza"), {&txtStato(1), &cmbStato(1)})
            .riga(QStringLiteral("Provincia di nascita"), {&txtPrv(0), &CmbPrv(0)})
            .riga(QStringLiteral("Comune di nascita"), {&txtComune(0), &cmdCerca(0)})
            .intera(fila({}, {pulsanteSvuota(1, r)}));
        txt(7).setFixedWidth(180);
        ui::setTabAfterFields({CmbAnagrafica, CmdaggAnagrafica});
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
    // Panel 2: the new residence.
    {
        QWidget* p = paginaScorrevole(*s1, 1);
        auto* r = riquadro(p, 2, QStringLiteral("2 / RESIDENZA ANAGRAFICA"));
        stato(2, r);
        provincia(1, r);
        comune(1, r);
        // The button for the address has index 0 here, 1 for the seat and 2 for the collaborator's
        // residence. All three start hidden, and each has a hidden text box in its row: 58, 61 and
        // 62.
        cmdNormalizza.add(0, new ui::CommandButton(r, QStringLiteral("&Normalizza")));
        CmdaggResidenza = nominato(new ui::CommandButton(r, QStringLiteral("Re&sidenza in anagrafica")),
                                   QStringLiteral("CmdaggResidenza"));
        // Index 1 is the residence and index 0 the seat, the reverse of the order of the pages.
        // The hidden TxtScrittureContab box in the same row has the same index as its check box.
        ChkScrittureContab.add(1, new ui::CheckBox(r, QStringLiteral("Scritture contabili")));
        Pagina(r)
            .riga(QStringLiteral("Dal"), {data(0, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Stato"), {&txtStato(2), &cmbStato(2)})
            .riga(QStringLiteral("Provincia"), {&txtPrv(1), &CmbPrv(1)})
            .riga(QStringLiteral("Comune"), {&txtComune(1), &cmdCerca(1)})
            .riga(QStringLiteral("C.A.P."), {testo(0, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Frazione"), {testo(1, r)})
            .riga(QStringLiteral("Via, viale, piazza"), {testo(2, r)})
            .riga(QStringLiteral("N. civico"), {testo(4, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Presso od altre indicazioni"), {testo(3, r)})
            .riga(QString(), {&cmdNormalizza(0), txt.add(58, casellaNascosta(r)), CmdaggResidenza}, Allarga::nessuno)
            .riga(QString(), {&ChkScrittureContab(1), TxtScrittureContab.add(1, casellaNascosta(r))}, Allarga::nessuno)
            .intera(fila({}, {pulsanteSvuota(2, r)}));
        txt(0).setFixedWidth(70);
        txt(4).setFixedWidth(90);
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
    // Panel 3: a limitation of the capacity to act.
    {
        QWidget* p = paginaScorrevole(*s1, 2);
        auto* r = riquadro(p, 28, QString::fromUtf8("3 / LIMITAZIONE ALLA CAPACITÀ DI AGIRE"));
        // The two wordings one above the other, the code's row on the line of
        // the one chosen (statoDiAccanto).
        auto* scelta = nominato(new ui::PictureBox(r), QStringLiteral("picLimitazione"));
        auto* righe = new QGridLayout(scelta);
        righe->setContentsMargins(0, 0, 0, 0);
        righe->addWidget(opzione(24, scelta, QString::fromUtf8("è stato attribuito ")), 0, 0);
        righe->addWidget(opzione(23, scelta, QString::fromUtf8("è cessato")), 1, 0);
        // The label, the code box and the list share one parent, so that a single widget has to be
        // moved from line to line. It is a member because it must be reachable after the page is
        // built.
        statoDi_ = new QWidget(scelta);
        TxtLimitazioni = casellaCodice(statoDi_, 2, QStringLiteral("TxtLimitazioni"));
        CmbLimitazioni = comboCodice(statoDi_, QStringLiteral("CmbLimitazioni"));
        auto* codice = new QHBoxLayout(statoDi_);
        codice->setContentsMargins(0, 0, 0, 0);
        codice->addWidget(lbl.add(132, new ui::Label(statoDi_, QStringLiteral("lo stato di :"))));
        codice->addWidget(TxtLimitazioni);
        codice->addWidget(CmbLimitazioni);
        righe->addWidget(statoDi_, 0, 1);
        // The empty column takes the spare width; without it the wordings and the code's row would
        // drift apart on a wide window.
        righe->setColumnStretch(2, 1);
        Pagina(r)
            .riga(QStringLiteral("Dal"), {data(32, r)}, Allarga::nessuno)
            .intera(scelta)
            .intera(fila({}, {pulsanteSvuota(28, r)}));
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
    // Panel 4: the new firm name.
    {
        QWidget* p = paginaScorrevole(*s1, 3);
        auto* r = riquadro(p, 23, QStringLiteral("4 / NUOVA DITTA"));
        cmdDitta = nominato(new ui::CommandButton(r, QStringLiteral("&Denominazione in anagrafica")),
                            QStringLiteral("cmdDitta"));
        // The name runs over four boxes, 5, 48, 49 and 50, and the last three have no caption
        // because they continue the first. Box 54 is the abbreviation and not a fifth piece.
        Pagina(r)
            .riga(QStringLiteral("Dal"), {data(2, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Denominazione"), {testo(5, r)})
            .riga(QString(), {testo(48, r)})
            .riga(QString(), {testo(49, r)})
            .riga(QString(), {testo(50, r)})
            .riga(QStringLiteral("Sigla"), {testo(54, r)})
            .intera(fila({cmdDitta}, {pulsanteSvuota(23, r)}));
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
    // Panel 5: the seat's address.
    {
        QWidget* p = paginaScorrevole(*s1, 4);
        auto* r = riquadro(p, 25, QStringLiteral("5 / INDIRIZZO DELLA SEDE"));
        // The seat takes country 3, province 2 and municipality 2. All three must exist before the
        // rows, which refer to them by index.
        stato(3, r);
        provincia(2, r);
        comune(2, r);
        cmdNormalizza.add(1, new ui::CommandButton(r, QStringLiteral("&Normalizza")));
        cmdSede = nominato(new ui::CommandButton(r, QStringLiteral("&Sede in anagrafica")), QStringLiteral("cmdSede"));
        ChkScrittureContab.add(0, new ui::CheckBox(r, QStringLiteral("Scritture contabili")));
        // Contacts are split over two boxes in one row, and the numbers do not tell the order:
        // telephone is prefix 16 and number 15, fax is prefix 21 and number 14, e-mail is name 18
        // and domain 20, certified mail is name 55 and domain 56.
        Pagina(r)
            .riga(QStringLiteral("Dal"), {data(6, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Stato"), {&txtStato(3), &cmbStato(3)})
            .riga(QStringLiteral("Provincia"), {&txtPrv(2), &CmbPrv(2)})
            .riga(QStringLiteral("Comune"), {&txtComune(2), &cmdCerca(2)})
            .riga(QStringLiteral("C.A.P."), {testo(10, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Frazione"), {testo(12, r)})
            .riga(QStringLiteral("Via, viale, piazza"), {testo(13, r)})
            .riga(QStringLiteral("N. civico"), {testo(11, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Presso od altre indicazioni"), {testo(19, r)})
            .riga(QString(), {&cmdNormalizza(1), txt.add(61, casellaNascosta(r)), cmdSede}, Allarga::nessuno)
            .riga(QStringLiteral("Telefono (prefisso, numero)"), {testo(16, r), testo(15, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Telefax (prefisso, numero)"), {testo(21, r), testo(14, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Sito internet"), {testo(17, r)})
            .riga(QStringLiteral("E-mail (nome @ dominio)"), {testo(18, r), testo(20, r)})
            .riga(QStringLiteral("PEC (nome @ dominio)"), {testo(55, r), testo(56, r)})
            .riga(QString(), {&ChkScrittureContab(0), TxtScrittureContab.add(0, casellaNascosta(r))}, Allarga::nessuno)
            .intera(fila({}, {pulsanteSvuota(25, r)}));
        txt(10).setFixedWidth(70);
        txt(11).setFixedWidth(90);
        // 16 and 21 are the prefixes, 15 and 14 the numbers, so each loop sizes the same half of
        // telephone and fax.
        for (int i : {16, 21}) txt(i).setFixedWidth(70);
        for (int i : {15, 14}) txt(i).setFixedWidth(140);
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
    // Panel 6: the seat's sign.
    {
        QWidget* p = paginaScorrevole(*s1, 5);
        auto* r = riquadro(p, 52, QStringLiteral("6 / VARIAZIONE DI INSEGNA DELLA SEDE"));
        // Option 2 removes every sign and option 3 introduces a new one. The text of the new sign,
        // txt(6), starts disabled, so before the choice nothing can be typed in it.
        auto* scelta =
            rigaOpzioni(r, {opzione(2, r, QString::fromUtf8("è eliminata ogni insegna")),
                            opzione(3, r, QString::fromUtf8("la nuova insegna è quella sotto indicata :"))},
                        QStringLiteral("picInsegna"), true);
        Pagina(r)
            .riga(QStringLiteral("Dal"), {data(3, r)}, Allarga::nessuno)
            .intera(scelta)
            .riga(QStringLiteral("Insegna"), {testo(6, r)})
            .intera(fila({}, {pulsanteSvuota(52, r)}));
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
}

// ---- Tab 2: panel 29 ----------------------------------------------------------------

void frm_37_ModuloI2::schedaTrasferimento() {
    QWidget* p = paginaScorrevole(SSTab(0), 2);
    auto* r = riquadro(p, 40, QStringLiteral("29 / TRASFERIMENTO DA ALTRA PROVINCIA"));
    // Index 8 although this is an early tab: provinces 3 to 7 belong to pages built later. The
    // indexes identify a control and say nothing about its place.
    provincia(8, r);
    // Here No has the lower number (27) and Yes the higher (28); in the pair below it is Yes 29
    // and No 30.
    auto* cessazione = rigaOpzioni(r, {opzione(28, r, QString::fromUtf8("Sì")), opzione(27, r, QStringLiteral("No"))},
                                   QStringLiteral("picCessazione"), true);
    auto* continua = rigaOpzioni(r, {opzione(29, r, QString::fromUtf8("Sì")), opzione(30, r, QStringLiteral("No"))},
                                 QStringLiteral("picContinua"), true);
    // Each answer has a hidden text box in its row, 60 for the cessation and 53 for the
    // continuation, so the two questions stay apart.
    Pagina(r)
        .riga(QStringLiteral("C.C.I.A.A. di provenienza"), {&txtPrv(8), &CmbPrv(8)})
        .riga(QStringLiteral("Numero R.E.A. di provenienza"), {testo(52, r)}, Allarga::nessuno)
        .riga(QString::fromUtf8("Cessazione totale attività nella Prov. di provenienza"),
              {cessazione, txt.add(60, casellaNascosta(r))}, Allarga::nessuno)
        .riga(QString::fromUtf8("All'indirizzo della Sede precedente , continua l'attività?"),
              {continua, txt.add(53, casellaNascosta(r))}, Allarga::nessuno)
        .intera(fila({}, {pulsanteSvuota(40, r)}));
    txt(52).setFixedWidth(110);
    colonna(p)->addWidget(r);
    colonna(p)->addStretch(1);
}

// ---- Tab 3: panel 7 -----------------------------------------------------------------

void frm_37_ModuloI2::schedaVariazioniAttivita() {
    QWidget* p = paginaScorrevole(SSTab(0), 3);
    auto* r = riquadro(p, 9, QString::fromUtf8("7 / VARIAZIONI DI ATTIVITÀ NELLA SEDE"));
    // The check box has no caption of its own: the row's caption, "è INIZIATA l'attività di:",
    // serves as its text.
    Chc.add(0, new ui::CheckBox(r, QString()));
    // Builds the "all" or "part" choice for one event. The whole is the even index and the part
    // the odd one that follows: 8 and 9 suspended, 10 and 11 resumed, 12 and 13 ceased. The
    // separate names keep the three choices independent, as one filing can report more than one
    // event.
    auto estensione = [&](int tutta, int parte, const char* nome) {
        return rigaOpzioni(r, {opzione(tutta, r, QString::fromUtf8("TUTTA l'attività di :")),
                               opzione(parte, r, QString::fromUtf8("PARTE dell'attività di:"))},
                           QString::fromLatin1(nome), true);
    };
    // Four events, each with its date and text: started (7, 22), suspended (8, 23), resumed (9,
    // 24) and ceased (10, 25). The note link takes the address of the text box named just before
    // it in the same braces. That works because C++ evaluates a braced list from left to right, so
    // testo(22) has filed the box before &txt(22) looks for it. Keep the text box first.
    Pagina(r)
        .riga(QStringLiteral("Dal"), {data(7, r)}, Allarga::nessuno)
        .riga(QString::fromUtf8("è INIZIATA l'attività di:"), {&Chc(0), testo(22, r, true), collegamentoNote(2, r, &txt(22))})
        .riga(QStringLiteral("Dal"), {data(8, r)}, Allarga::nessuno)
        .riga(QString::fromUtf8("è SOSPESA"), {estensione(8, 9, "picSospesa")}, Allarga::nessuno)
        .riga(QString(), {testo(23, r, true), collegamentoNote(3, r, &txt(23))})
        .riga(QStringLiteral("Dal"), {data(9, r)}, Allarga::nessuno)
        .riga(QString::fromUtf8("è RIPRESA"), {estensione(10, 11, "picRipresa")}, Allarga::nessuno)
        .riga(QString(), {testo(24, r, true), collegamentoNote(4, r, &txt(24))})
        .riga(QStringLiteral("Dal"), {data(10, r)}, Allarga::nessuno)
        .riga(QString::fromUtf8("è CESSATA"), {estensione(12, 13, "picCessata")}, Allarga::nessuno)
        .riga(QString(), {testo(25, r, true), collegamentoNote(5, r, &txt(25))})
        .riga(QString::fromUtf8("descrizione integrale attività risultante primaria"), {testo(26, r, true), collegamentoNote(7, r, &txt(26))})
        .riga(QString::fromUtf8("descrizione integrale attività risultante secondaria"), {testo(33, r, true), collegamentoNote(8, r, &txt(33))})
        .intera(fila({}, {pulsanteSvuota(9, r)}));
    // Multi-line boxes would otherwise compete for the height of the page. The fixed size keeps
    // the six of them equal, and longer text scrolls inside.
    for (int i : {22, 23, 24, 25, 26, 33}) txt(i).setFixedHeight(46);
    colonna(p)->addWidget(r);
    colonna(p)->addStretch(1);
}

// ---- Tab 4: panel 9 with its two grids ----------------------------------------------

void frm_37_ModuloI2::schedaAttivitaPrevalente() {
    QWidget* p = paginaScorrevole(SSTab(0), 4);
    auto* r = riquadro(p, 54, QString::fromUtf8("9 / ATTIVITÀ PREVALENTE DELL'IMPRESA"));
    // Builds one of the two works grids with its detail and buttons, so that both have the same
    // structure. Mind the order of the button arguments: Ok, Annulla, add, delete. The calls pass
    // 32, 33, 34, 35 and then 37, 36, 38, 39, so in the second grid Ok is the higher of the first
    // two.
    auto grigliaOpere = [&](int g, int fra, int ok, int annulla, int aggiungi, int cancella, bool qualificazione) {
        auto* contenitore = new QWidget(r);
        auto* griglia = Grd.add(g, new ui::FlexGrid(contenitore, 2, 3));
        griglia->setMinimumHeight(90);
        auto* d = Fra.add(fra, new ui::Frame(contenitore));
        // The category pair is filed under 0 for kOpere and under 1 for the other grid; i repeats
        // the same rule for the row that shows it.
        TxtOpere.add(g == kOpere ? 0 : 1, casellaCodice(d, 6));
        CmbOpere.add(g == kOpere ? 0 : 1, comboCodice(d));
        const int i = g == kOpere ? 0 : 1;
        Pagina pd(d);
        pd.riga(QStringLiteral("Categoria opere"), {&TxtOpere(i), &CmbOpere(i)});
        // The classification is asked for in one grid alone. TxtQualificazione and
        // CmbQualificazione are single pointers, so a second call with true would overwrite them
        // and lose the first pair.
        if (qualificazione) {
            TxtQualificazione = casellaCodice(d, 7, QStringLiteral("TxtQualificazione"));
            CmbQualificazione = comboCodice(d, QStringLiteral("CmbQualificazione"));
            pd.riga(QStringLiteral("Classifica qualificazione"), {TxtQualificazione, CmbQualificazione});
        }
        pd.intera(fila({}, {pulsante(ok, d, QStringLiteral("Ok")), pulsante(annulla, d, QStringLiteral("Annulla"))}));
        // The detail frame d has its rows by now and becomes the last line under the grid. The
        // container is a plain widget, which lets the caller put the two grids side by side.
        Pagina(contenitore)
            .intera(griglia)
            .intera(fila({pulsante(aggiungi, contenitore, QStringLiteral("A&ggiungi")),
                          pulsante(cancella, contenitore, QStringLiteral("Canc&ella"))}))
            .intera(d);
        return contenitore;
    };
    QWidget* opere = grigliaOpere(kOpere, 16, 32, 33, 34, 35, false);
    QWidget* lavori = grigliaOpere(kOpereLavPubbl, 17, 37, 36, 38, 39, true);
    // The two date groups differ: 12 is the date of the variation, while 47, 48 and 49 concern the
    // qualification and its certificate. The grids were built before this statement, so their
    // widgets exist when affiancati receives them.
    Pagina(r)
        .riga(QStringLiteral("Dal"), {data(12, r)}, Allarga::nessuno)
        .riga(QString::fromUtf8("Attività prevalente"), {testo(100, r, true), collegamentoNote(10, r, &txt(100))})
        .riga(QStringLiteral("Data qualificazione"), {data(47, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Codice S.O.A."), {testo(96, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Numero attestazione"), {testo(97, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Data rilascio attestazione"), {data(48, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Data scadenza attestazione"), {data(49, r)}, Allarga::nessuno)
        .intera(affiancati({opere, lavori}))
        .intera(fila({}, {pulsanteSvuota(54, r)}));
    txt(100).setFixedHeight(46);
    txt(96).setFixedWidth(140);
    txt(97).setFixedWidth(180);
    colonna(p)->addWidget(r);
    colonna(p)->addStretch(1);
}

// ---- Tab 5: panels 7B and 9B --------------------------------------------------------

void frm_37_ModuloI2::schedaAgricola() {
    QWidget* p = paginaScorrevole(SSTab(0), 5);
    // Two panels share this page, one frame under the other. Each has its own number and its own
    // button to empty it, so emptying 7B (60) is a separate command from emptying 9B (62).
    auto* r7 = riquadro(p, 60, QString::fromUtf8("7B / ATTIVITÀ AGRICOLA DELL'IMPRESA"));
    Pagina(r7)
        .riga(QStringLiteral("Dal"), {data(11, r7)}, Allarga::nessuno)
        .riga(QString::fromUtf8("Attività agricola"), {testo(27, r7, true), collegamentoNote(9, r7, &txt(27))})
        .intera(fila({}, {pulsanteSvuota(60, r7)}));
    txt(27).setFixedHeight(60);
    auto* r9 = riquadro(p, 62, QStringLiteral("9B / DICHIARAZIONE DI IMPRENDITORE AGRICOLO PROFESSIONALE"));
    Pagina(r9)
        .riga(QStringLiteral("Data denuncia"), {data(15, r9)}, Allarga::nessuno)
        .intera(fila({}, {pulsanteSvuota(62, r9)}));
    colonna(p)->addWidget(r7);
    colonna(p)->addWidget(r9);
    colonna(p)->addStretch(1);
}

// ---- Tab 6: SSTab(2), panels 11, 12, 13, 19 ------------------------------------------

void frm_37_ModuloI2::schedaTitoli() {
    auto* v = new QVBoxLayout(SSTab(0).page(6));
    // Nested control 2 sits in page 6 of the main one, with a plain layout as on page 1. Its four
    // tabs hold frames 58, 44, 48 and 64, in this order.
    auto* s2 = SSTab.add(2, new ui::SSTab(SSTab(0).page(6), 4));
    const char* const schede[] = {"Iscrizioni in albi, ruoli,... (11)", "Licenze o autorizzazioni (12)",
                                  "Segn. Inizio Attività (13)", "Commercio al dettaglio (19)"};
    for (int t = 0; t < 4; ++t) s2->setTabCaption(t, QString::fromUtf8(schede[t]));
    v->addWidget(s2, 1);

    // Panel 11: rolls and registers.
    {
        QWidget* p = paginaScorrevole(*s2, 0);
        auto* r = riquadro(p, 58, QStringLiteral("11 / ISCRIZIONI IN ALBI, RUOLI, ..."));
        // Band 0 belongs to the panel itself and band 1 to the porterage firms' frame. They are
        // two values with two sets of dates, 17 and 20 for the first, 33 and 34 for the second.
        TxtFasciaCL.add(0, casellaCodice(r, 1));
        CmbFasciaCL.add(0, comboCodice(r));
        // Created here but placed almost at the bottom of the panel: the position comes from the
        // order of the rows in the last layout, not from the order of creation.
        frImpreseFacchinaggio = nominato(new ui::Frame(r, QStringLiteral("PER LE IMPRESE DI FACCHINAGGIO")),
                                         QStringLiteral("frImpreseFacchinaggio"));
        TxtFasciaCL.add(1, casellaCodice(frImpreseFacchinaggio, 1));
        CmbFasciaCL.add(1, comboCodice(frImpreseFacchinaggio));
        Pagina(frImpreseFacchinaggio)
            .riga(QStringLiteral("Dal"), {data(33, frImpreseFacchinaggio)}, Allarga::nessuno)
            .riga(QStringLiteral("Fascia di classificazione"), {&TxtFasciaCL(1), &CmbFasciaCL(1)})
            .riga(QStringLiteral("Data denuncia"), {data(34, frImpreseFacchinaggio)}, Allarga::nessuno);
        auto* griglia = Grd.add(kAlbi, new ui::FlexGrid(r, 2, 3));
        griglia->setMinimumHeight(100);
        auto* d = Fra.add(5, new ui::Frame(r));
        TxtEnte = casellaCodice(d, 2, QStringLiteral("TxtEnte"));
        CmbEnte = comboCodice(d, QStringLiteral("CmbEnte"));
        TxtDenAlbo = casellaCodice(d, 2, QStringLiteral("TxtDenAlbo"));
        cmbDenAlbo = comboCodice(d, QStringLiteral("cmbDenAlbo"));
        TxtLettera = casellaCodice(d, 3, QStringLiteral("TxtLettera"));
        CmbLettera = comboCodice(d, QStringLiteral("CmbLettera"));
        // A province without a municipality, the one such pair inside a grid's detail. It is the
        // reason why municipality indexes lag one behind from here on.
        provincia(3, d);
        // In this detail Ok is button 8 and Annulla is 7; the grid's own buttons are 0 to add and
        // 5 to delete.
        Pagina(d)
            .riga(QString::fromUtf8("Ente / Autorità"), {TxtEnte, CmbEnte})
            .riga(QStringLiteral("Denominazione"), {TxtDenAlbo, cmbDenAlbo})
            .riga(QStringLiteral("Lettera"), {TxtLettera, CmbLettera})
            .riga(QStringLiteral("Data"), {data(16, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Numero"), {testo(30, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Provincia"), {&txtPrv(3), &CmbPrv(3)})
            .intera(fila({}, {pulsante(8, d, QStringLiteral("Ok")), pulsante(7, d, QStringLiteral("Annulla"))}));
        txt(30).setFixedWidth(140);
        // The grid with its detail stands between two dates, 1 for the variation of the
        // registrations and 17 for the variation of the band, so the panel can report one without
        // the other.
        Pagina(r)
            .riga(QStringLiteral("Variazione dal"), {data(1, r)}, Allarga::nessuno)
            .intera(griglia)
            .intera(fila({pulsante(0, r, QStringLiteral("A&ggiungi")), pulsante(5, r, QStringLiteral("Canc&ella"))}))
            .intera(d)
            .riga(QStringLiteral("Variazione fascia dal"), {data(17, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Fascia di classificazione"), {&TxtFasciaCL(0), &CmbFasciaCL(0)})
            .riga(QStringLiteral("Data denuncia"), {data(20, r)}, Allarga::nessuno)
            .intera(frImpreseFacchinaggio)
            .intera(fila({}, {pulsanteSvuota(58, r)}));
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
    // Panel 12: licences.
    {
        QWidget* p = paginaScorrevole(*s2, 1);
        auto* r = riquadro(p, 44, QStringLiteral("12 / LICENZE O AUTORIZZAZIONI"));
        auto* griglia = Grd.add(kLicenze, new ui::FlexGrid(r, 2, 3));
        griglia->setMinimumHeight(90);
        auto* d = Fra.add(6, new ui::Frame(r));
        // TxtLicenza and CmbLicenza serve two panels: index 0 is the authority in the licence
        // grid's detail, 1 and 2 are those of panel 13. A loop over the whole array would mix a
        // grid entry with two form fields.
        TxtLicenza.add(0, casellaCodice(d, 2));
        CmbLicenza.add(0, comboCodice(d));
        TxtDenLic = casellaCodice(d, 3, QStringLiteral("TxtDenLic"));
        CmbDenLic = comboCodice(d, QStringLiteral("CmbDenLic"));
        // Date 19 and text 31 belong to the open licence, not to the form; the panel's own date is
        // 14, in the layout below.
        Pagina(d)
            .riga(QString::fromUtf8("Ente/Autorità"), {&TxtLicenza(0), &CmbLicenza(0)})
            .riga(QStringLiteral("Denominazione"), {TxtDenLic, CmbDenLic})
            .riga(QStringLiteral("Data"), {data(19, d)}, Allarga::nessuno)
            .riga(QStringLiteral("Numero"), {testo(31, d)}, Allarga::nessuno)
            .intera(fila({}, {pulsante(9, d, QStringLiteral("Ok")), pulsante(10, d, QStringLiteral("Annulla"))}));
        txt(31).setFixedWidth(140);
        Pagina(r)
            .riga(QStringLiteral("Variazione dal"), {data(14, r)}, Allarga::nessuno)
            .intera(griglia)
            .intera(fila({pulsante(1, r, QStringLiteral("A&ggiungi")), pulsante(6, r, QStringLiteral("Canc&ella"))}))
            .intera(d)
            .intera(fila({}, {pulsanteSvuota(44, r)}));
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
    // Panel 13: the certified notice of the start of activity.
    {
        QWidget* p = paginaScorrevole(*s2, 2);
        auto* r = riquadro(p, 48, QStringLiteral("13 / SEGNALAZIONE CERTIFICATA DI INIZIO ATTIVITA'"));
        // One authority for each date of the panel: pair 1 goes with the notice (date 35) and pair
        // 2 with the communication (date 18).
        for (int i : {1, 2}) {
            TxtLicenza.add(i, casellaCodice(r, 2));
            CmbLicenza.add(i, comboCodice(r));
        }
        Pagina(r)
            .riga(QStringLiteral("Data denuncia"), {data(35, r)}, Allarga::nessuno)
            .riga(QString::fromUtf8("Autorità"), {&TxtLicenza(1), &CmbLicenza(1)})
            .riga(QStringLiteral("Data comunicazione"), {data(18, r)}, Allarga::nessuno)
            .riga(QString::fromUtf8("Autorità"), {&TxtLicenza(2), &CmbLicenza(2)})
            .intera(fila({}, {pulsanteSvuota(48, r)}));
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
    // Panel 19: retail trade.
    {
        QWidget* p = paginaScorrevole(*s2, 3);
        // Frame number 64, printed number 19. Frame number 19 is the panel of the other deeds,
        // printed 31, so the two are easily confused when a number is looked up.
        auto* r = riquadro(p, 64, QStringLiteral("19 / COMMERCIO AL DETTAGLIO IN SEDE FISSA (D.LGS. 114/1998)"));
        TxtSettMerc = casellaCodice(r, 1, QStringLiteral("TxtSettMerc"));
        cmbSettMerc = comboCodice(r, QStringLiteral("cmbSettMerc"));
        Pagina(r)
            .riga(QStringLiteral("Dal"), {data(23, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Superficie di vendita (mq)"), {testo(32, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Settore merceologico"), {TxtSettMerc, cmbSettMerc})
            .intera(fila({}, {pulsanteSvuota(64, r)}));
        txt(32).setFixedWidth(120);
        colonna(p)->addWidget(r);
        colonna(p)->addStretch(1);
    }
}

// ---- Tab 7: panel 30 ----------------------------------------------------------------

void frm_37_ModuloI2::schedaAddetti() {
    QWidget* p = paginaScorrevole(SSTab(0), 7);
    auto* r = riquadro(p, 26, QStringLiteral("30 / NUMERO DI ADDETTI DELL'IMPRESA / INPS SEDE"));
    // Each check box has a hidden text box in the same row, txtLavSerie for 2 and TxtCuafScelta
    // for 3. Here the hidden boxes have names instead of indexes.
    chk.add(2, new ui::CheckBox(r, QStringLiteral("lavorazione in serie")));
    chk.add(3, new ui::CheckBox(r, QStringLiteral("cuaf-scelta individuale")));
    txtLavSerie = casellaNascosta(r, QStringLiteral("txtLavSerie"));
    TxtCuafScelta = casellaNascosta(r, QStringLiteral("TxtCuafScelta"));
    // The dates of the activity with employees are 65, 66, 67 and 69, for start, suspension,
    // resumption and end. The last is 69 and not 68, so a loop over consecutive numbers does not
    // cover them. Date 13 is that of the variation itself.
    Pagina(r)
        .riga(QStringLiteral("Dal"), {data(13, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Numero dipendenti"), {testo(29, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Collaboratori componenti nucleo familiare"), {testo(36, r)}, Allarga::nessuno)
        .riga(QString(), {&chk(2), txtLavSerie, &chk(3), TxtCuafScelta}, Allarga::nessuno)
        .riga(QString::fromUtf8("Data inizio attività con dipendenti"), {data(65, r)}, Allarga::nessuno)
        .riga(QString::fromUtf8("Data sospensione attività con dipendenti"), {data(66, r)}, Allarga::nessuno)
        .riga(QString::fromUtf8("Data riattivazione attività con dipendenti"), {data(67, r)}, Allarga::nessuno)
        .riga(QString::fromUtf8("Data cessazione attività con dipendenti"), {data(69, r)}, Allarga::nessuno)
        .intera(fila({}, {pulsanteSvuota(26, r)}));
    txt(29).setFixedWidth(120);
    txt(36).setFixedWidth(80);
    colonna(p)->addWidget(r);
    colonna(p)->addStretch(1);
}

// ---- Tab 8: panels 15 and 17 --------------------------------------------------------

void frm_37_ModuloI2::schedaCancellazione() {
    QWidget* p = paginaScorrevole(SSTab(0), 8);
    auto* r = riquadro(p, 15, QStringLiteral("15 / CANCELLAZIONE"));
    TxtMotivoCess = casellaCodice(r, 2, QStringLiteral("TxtMotivoCess"));
    cmbMotivoCess = comboCodice(r, QStringLiteral("cmbMotivoCess"));
    // The reasons have a frame inside the panel, and the clause on the local unit has another
    // inside that one. The nesting separates the options, as option buttons exclude one another
    // within their own container.
    auto* motivi = nominato(new ui::Frame(r), QStringLiteral("fraMotivi"));
    auto* conserva = nominato(new ui::Frame(motivi), QStringLiteral("fraConservaUL"));
    // Option 17 completes option 16, the move to another province, and does not replace it. In a
    // frame of its own it can be chosen together with 16; placed among 14, 15, 16 and 18 it would
    // clear the reason just selected. It starts disabled.
    Pagina(conserva).intera(opzione(
        17, conserva,
        QString::fromUtf8("l'impresa ha trasferito la propria sede in altra provincia ma conserva l'unità locale presso "
                          "il precedente indirizzo")));
    // The destination of a move is province 4 with municipality 3: the indexes differ by one from
    // here on.
    provincia(4, motivi);
    comune(3, motivi);
    // Despite its prefix this is a button, not a list.
    cmbInfo = nominato(new ui::CommandButton(motivi, QStringLiteral("&Nota informativa")), QStringLiteral("cmbInfo"));
    // The province and municipality rows follow option 16 because they name the place of that
    // move, and the frame with option 17 comes next for the same reason.
    Pagina(motivi)
        .intera(testoFisso(motivi, QString::fromUtf8("il motivo della richiesta di cancellazione è il seguente :")))
        .intera(opzione(14, motivi, QString::fromUtf8("cessazione di ogni attività")))
        .intera(opzione(15, motivi, QString::fromUtf8("cessione dell'azienda")))
        .riga(QString(), {opzione(16, motivi, QStringLiteral("trasferimento di sede nella provincia di")), cmbInfo},
              Allarga::nessuno)
        .riga(QStringLiteral("Provincia"), {&txtPrv(4), &CmbPrv(4)})
        .riga(QStringLiteral("Comune"), {&txtComune(3), &cmdCerca(3)})
        .intera(conserva)
        .intera(opzione(18, motivi, QStringLiteral("altri motivi")));
    Pagina(r)
        .riga(QStringLiteral("Data cessazione"), {data(24, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Causale"), {TxtMotivoCess, cmbMotivoCess})
        .intera(motivi)
        .intera(fila({}, {pulsanteSvuota(15, r)}));

    // The frame number is 36, since 17 is already the frame of printed panel 16 on the
    // qualifications tab.
    auto* r17 = riquadro(p, 36, QStringLiteral("17 / SOGGETTO SUBENTRANTE"));
    TxtTitoloSub = casellaCodice(r17, 2, QStringLiteral("TxtTitoloSub"));
    CmbTitoloSub = comboCodice(r17, QStringLiteral("CmbTitoloSub"));
    // The registry list and its button are made before the name field they stand beside, hence the
    // call below that puts them after the fields in the tab order.
    cmbImprese.add(0, listaAnagrafica(r17, "cmbImprese"));
    cmdImprese.add(0, new ui::CommandButton(r17, QStringLiteral("Anagrafica &Imprese")));
    Pagina(r17)
        .riga(QStringLiteral("Denominazione"), {testo(34, r17), &cmbImprese(0), &cmdImprese(0)})
        .riga(QStringLiteral("Codice fiscale"), {testo(35, r17)}, Allarga::nessuno)
        .riga(QStringLiteral("Titolo del subentro"), {TxtTitoloSub, CmbTitoloSub})
        .intera(fila({}, {pulsanteSvuota(36, r17)}));
    txt(35).setFixedWidth(180);
    ui::setTabAfterFields({&cmbImprese(0), &cmdImprese(0)});
    colonna(p)->addWidget(r);
    colonna(p)->addWidget(r17);
    colonna(p)->addStretch(1);
}

// ---- Tab 9: panel 20 ----------------------------------------------------------------

void frm_37_ModuloI2::schedaLavoro() {
    QWidget* p = paginaScorrevole(SSTab(0), 9);
    auto* r = riquadro(p, 24,
                       QString::fromUtf8("20 / VARIAZIONI DI LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL'ATTIVITÀ "
                                         "DELL'IMPRESA"));
    auto* griglia = Grd.add(kPartecipi, new ui::FlexGrid(r, 2, 3));
    griglia->setMinimumHeight(100);
    auto* d = Fra.add(9, new ui::Frame(r));
    CmbAnagrafica20 = listaAnagrafica(d, "CmbAnagrafica20");
    // The buttons that open the registry of persons share one array: 2 is this panel, 0 the
    // artisans' panel and 1 the collaborators of panel AC.
    CmdAnagrafica.add(2, new ui::CommandButton(d, QStringLiteral("Anagrafica Persone")));
    // Index 0 of cmbCol answers yes or no, with S at 0 and N at 1. It is not a list of sexes like
    // cmbCol(1).
    cmbCol.add(0, listaFissa(d, {"S", "N"}));
    Pagina(d)
        .riga(QStringLiteral("Cognome"), {testo(39, d), CmbAnagrafica20, &CmdAnagrafica(2)})
        .riga(QStringLiteral("Nome"), {testo(40, d)})
        .riga(QStringLiteral("Codice fiscale"), {testo(41, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Coltivatore diretto"), {&cmbCol(0)}, Allarga::nessuno)
        .intera(fila({}, {pulsante(13, d, QStringLiteral("Ok")), pulsante(11, d, QStringLiteral("Annulla"))}));
    txt(41).setFixedWidth(180);
    ui::setTabAfterFields({CmbAnagrafica20, &CmdAnagrafica(2)});
    // Three variations, each with a date of its own: workers (25), working days (26) and relatives
    // (27). The first two are plain numbers of the form, the third is explained by the rows of the
    // grid.
    Pagina(r)
        .riga(QStringLiteral("Variazione lavoratori dal"), {data(25, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Lavoratori a tempo indeterminato"), {testo(37, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Variazione giornate dal"), {data(26, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Giornate lavorative"), {testo(38, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Familiari partecipi dal"), {data(27, r)}, Allarga::nessuno)
        .intera(griglia)
        .intera(fila({pulsante(2, r, QStringLiteral("A&ggiungi")), pulsante(12, r, QStringLiteral("Canc&ella"))}))
        .intera(d)
        .intera(fila({}, {pulsanteSvuota(24, r)}));
    txt(37).setFixedWidth(120);
    txt(38).setFixedWidth(120);
    colonna(p)->addWidget(r);
    colonna(p)->addStretch(1);
}

// ---- Tab 10: panel AB ---------------------------------------------------------------

void frm_37_ModuloI2::schedaArtigiani() {
    QWidget* p = paginaScorrevole(SSTab(0), 10);
    auto* r = riquadro(p, 18, QStringLiteral("AB / DATI ARTIGIANI"));
    auto* griglia = Grd.add(kFamiliari, new ui::FlexGrid(r, 2, 3));
    griglia->setMinimumHeight(100);
    auto* d = Fra.add(10, new ui::Frame(r));
    CmbAnagraficaAB = listaAnagrafica(d, "CmbAnagraficaAB");
    CmdAnagrafica.add(0, new ui::CommandButton(d, QStringLiteral("Anagrafica Persone")));
    // In this list M is index 0, as in the one of panel AC, while the list of panel 1 begins with
    // F.
    cmbSesso.add(0, listaFissa(d, {"M", "F"}));
    // Country 4 is the citizenship and 5 the birth, as the rows below show; the province and
    // municipality that follow belong to the birth.
    stato(4, d);
    stato(5, d);
    provincia(5, d);
    comune(4, d);
    // The relationship has index 1 here and 0 in panel AC, while the type of event has 0 here and
    // 1 there, and the sex 0 here and 1 there. Each array has to be looked up by itself.
    TxtGradoPar.add(1, casellaCodice(d, 2));
    CmbGradoPar.add(1, comboCodice(d));
    txtDescGradoPar.add(1, casellaNascosta(d));
    TxtTipoEvento.add(0, casellaCodice(d, 1));
    CmbTipoEvento.add(0, comboCodice(d));
    // The hidden box beside the relationship is there for its description, so code and description
    // travel as two values. Ok is button 15 and Annulla 14.
    Pagina(d)
        .riga(QStringLiteral("Cognome"), {testo(43, d), CmbAnagraficaAB, &CmdAnagrafica(0)})
        .riga(QStringLiteral("Nome"), {testo(44, d)})
        .riga(QStringLiteral("Sesso"), {&cmbSesso(0)}, Allarga::nessuno)
        .riga(QStringLiteral("Codice fiscale"), {testo(45, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Data di nascita"), {data(29, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Cittadinanza"), {&txtStato(4), &cmbStato(4)})
        .riga(QStringLiteral("Stato di nascita"), {&txtStato(5), &cmbStato(5)})
        .riga(QStringLiteral("Provincia di nascita"), {&txtPrv(5), &CmbPrv(5)})
        .riga(QStringLiteral("Comune di nascita"), {&txtComune(4), &cmdCerca(4)})
        .riga(QStringLiteral("Grado di parentela"), {&TxtGradoPar(1), &CmbGradoPar(1), &txtDescGradoPar(1)})
        .riga(QStringLiteral("Inizio collaborazione"), {data(30, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Tipo evento"), {&TxtTipoEvento(0), &CmbTipoEvento(0)})
        .intera(fila({}, {pulsante(15, d, QStringLiteral("Ok")), pulsante(14, d, QStringLiteral("Annulla"))}));
    txt(45).setFixedWidth(180);
    ui::setTabAfterFields({CmbAnagraficaAB, &CmdAnagrafica(0)});
    // The label of the grid has no number because nothing addresses it after the page is built.
    // Date 28 and text 42 are the panel's; the dates 29 and 30 above belong to the open row.
    Pagina(r)
        .riga(QStringLiteral("Dal"), {data(28, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Informazioni supplementari"), {testo(42, r, true), collegamentoNote(12, r, &txt(42))})
        .intera(new ui::Label(r, QStringLiteral("Familiari collaboratori del titolare")))
        .intera(griglia)
        .intera(fila({pulsante(3, r, QStringLiteral("A&ggiungi")), pulsante(4, r, QStringLiteral("Canc&ella"))}))
        .intera(d)
        .intera(fila({}, {pulsanteSvuota(18, r)}));
    txt(42).setFixedHeight(46);
    colonna(p)->addWidget(r);
    colonna(p)->addStretch(1);
}

// ---- Tab 11: panel 21 ---------------------------------------------------------------

void frm_37_ModuloI2::schedaAbilitazioni() {
    QWidget* p = paginaScorrevole(SSTab(0), 11);
    auto* r = riquadro(p, 30, QStringLiteral("21 / ABILITAZIONI PROFESSIONALI"));
    // The text box is created in the same braces as its note link and before it, which the link
    // needs in order to find box 47.
    Pagina(r)
        .riga(QStringLiteral("Dal"), {data(31, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Descrizione delle abilitazioni"), {testo(47, r, true), collegamentoNote(11, r, &txt(47))})
        .intera(fila({}, {pulsanteSvuota(30, r)}));
    txt(47).setFixedHeight(90);
    colonna(p)->addWidget(r);
    colonna(p)->addStretch(1);
}

// ---- Tab 12: panel 16 ---------------------------------------------------------------

void frm_37_ModuloI2::schedaQualifiche() {
    QWidget* p = paginaScorrevole(SSTab(0), 12);
    auto* r = riquadro(p, 17, QStringLiteral("16 / VARIAZIONI SEZIONI/QUALIFICHE REGISTRO IMPRESE"));
    // Makes one pair of opposite qualifications as a choice of its own. The name given to each
    // pair must differ, so that choosing an entry among the registrations does not clear the one
    // chosen among the cancellations.
    auto coppia = [&](int a, const char* ta, int b, const char* tb, const char* nome) {
        return rigaOpzioni(r, {opzione(a, r, QString::fromUtf8(ta)), opzione(b, r, QString::fromUtf8(tb))},
                           QString::fromLatin1(nome), true);
    };
    TxtTipologia = casellaCodice(r, 2, QStringLiteral("TxtTipologia"));
    CmbTipologia = comboCodice(r, QStringLiteral("CmbTipologia"));
    // Two groups of two pairs: 6/7 and 19/20 register, 21/22 and 25/26 cancel. The wordings are
    // the same in both groups, so just the index tells a registration as small entrepreneur (6)
    // from the cancellation of one (21).
    Pagina(r)
        .riga(QStringLiteral("Dal"), {data(22, r)}, Allarga::nessuno)
        .intera(new ui::Label(r, QStringLiteral("Iscrizioni nelle sezioni / qualifiche :")))
        .intera(coppia(6, "piccoli imprenditori", 7, "imprenditori commerciali", "picIscrizione"))
        .intera(coppia(19, "piccoli imprenditori (coltivatori diretti)", 20, "imprenditori agricoli",
                       "picIscrizioneAgricola"))
        .intera(new ui::Label(r, QStringLiteral("Cancellazione delle sezioni / qualifiche :")))
        .intera(coppia(21, "piccoli imprenditori", 22, "imprenditori commerciali", "picCancellazione"))
        .intera(coppia(25, "piccoli imprenditori (coltivatori diretti)", 26, "imprenditori agricoli",
                       "picCancellazioneAgricola"))
        .riga(QStringLiteral("Tipologia"), {TxtTipologia, CmbTipologia})
        .intera(fila({}, {pulsanteSvuota(17, r)}));
    colonna(p)->addWidget(r);
    colonna(p)->addStretch(1);
}

// ---- Tab 13: panels 31 and 10 -------------------------------------------------------

void frm_37_ModuloI2::schedaAltriAtti() {
    QWidget* p = paginaScorrevole(SSTab(0), 13);
    // Frame 19 is printed panel 31. It has no date and no button to empty it: its content is the
    // rows of the grid.
    auto* r = riquadro(p, 19, QStringLiteral("31 / ALTRI ATTI E FATTI SOGGETTI A DEPOSITO"));
    auto* griglia = Grd.add(kAltriAtti, new ui::FlexGrid(r, 2, 3));
    griglia->setMinimumHeight(90);
    auto* d = Fra.add(7, new ui::Frame(r));
    TxtAttiFatti = casellaCodice(d, 3, QStringLiteral("TxtAttiFatti"));
    CmbAttiFatti = comboCodice(d, QStringLiteral("CmbAttiFatti"));
    // Box 57 belongs to the open row. As in the other details, the note link comes after the box
    // it serves.
    Pagina(d)
        .riga(QStringLiteral("Codice atto"), {TxtAttiFatti, CmbAttiFatti})
        .riga(QStringLiteral("Descrizione"), {testo(57, d, true), collegamentoNote(1, d, &txt(57))})
        .intera(fila({}, {pulsante(17, d, QStringLiteral("Ok")), pulsante(16, d, QStringLiteral("Annulla"))}));
    txt(57).setFixedHeight(46);
    Pagina(r)
        .intera(griglia)
        .intera(fila({pulsante(25, r, QStringLiteral("A&ggiungi")), pulsante(24, r, QStringLiteral("Canc&ella"))}))
        .intera(d);

    // Here the frame number and the printed number agree, 10 in both. The panel shares the page
    // with the deeds above but has no grid.
    auto* r10 = riquadro(p, 10, QStringLiteral("10 / COMUNICAZIONE CURATORE ( ART.29 DL 78/2010 )"));
    TxtTribunale = casellaCodice(r10, 4, QStringLiteral("TxtTribunale"));
    CmbTribunale = comboCodice(r10, QStringLiteral("CmbTribunale"));
    // Keeps the court's description apart from its code; it lies hidden in the row of the code.
    txtDescTribunale = casellaNascosta(r10, QStringLiteral("txtDescTribunale"));
    // Three dates with distant numbers: 21 for the measure, 39 for the hearing and 42 for the
    // deadline of the claims. The judge's boxes are name 69 first and surname 70 second.
    Pagina(r10)
        .riga(QStringLiteral("Tribunale"), {TxtTribunale, CmbTribunale, txtDescTribunale})
        .riga(QStringLiteral("Numero provvedimento"), {testo(66, r10)}, Allarga::nessuno)
        .riga(QStringLiteral("Data provvedimento"), {data(21, r10)}, Allarga::nessuno)
        .riga(QStringLiteral("Data udienza esame"), {data(39, r10)}, Allarga::nessuno)
        .riga(QStringLiteral("Data termine domanda"), {data(42, r10)}, Allarga::nessuno)
        .riga(QStringLiteral("Luogo udienza"), {testo(67, r10)})
        .riga(QStringLiteral("Giudice delegato (nome, cognome)"), {testo(69, r10), testo(70, r10)})
        .riga(QStringLiteral("Ulteriori informazioni"), {testo(71, r10, true), collegamentoNote(20, r10, &txt(71))})
        .intera(fila({}, {pulsanteSvuota(10, r10)}));
    txt(66).setFixedWidth(160);
    txt(71).setFixedHeight(46);
    colonna(p)->addWidget(r);
    colonna(p)->addWidget(r10);
    colonna(p)->addStretch(1);
}

// ---- Tab 14: panel 32 ---------------------------------------------------------------

void frm_37_ModuloI2::schedaReti() {
    QWidget* p = paginaScorrevole(SSTab(0), 14);
    auto* r = riquadro(p, 27, QStringLiteral("32 / RETI DI IMPRESE"));
    TxtTipoAdempimento = casellaCodice(r, 1, QStringLiteral("TxtTipoAdempimento"));
    CmbTipoAdempimento = comboCodice(r, QStringLiteral("CmbTipoAdempimento"));
    auto* griglia = Grd.add(kImpreseRete, new ui::FlexGrid(r, 2, 3));
    griglia->setMinimumHeight(90);
    auto* d = Fra.add(15, new ui::Frame(r));
    // Unlike the registry lists of the other panels, this one has a row of its own and shows its
    // text, hence the minimum width in place of the narrow fixed one.
    CmbImpresa = nominato(new ui::ComboBox(d, ui::vbComboDropDownList), QStringLiteral("CmbImpresa"));
    CmbImpresa->setMinimumWidth(260);
    // Yes is 34 and No is 33, the reverse of most of the other pairs; hidden box 95 stands beside
    // them.
    auto* mandatario = rigaOpzioni(d, {opzione(34, d, QString::fromUtf8("Sì")), opzione(33, d, QStringLiteral("No"))},
                                   QStringLiteral("picMandatario"), true);
    Pagina(d)
        .riga(QStringLiteral("Impresa in anagrafica"), {CmbImpresa})
        .riga(QStringLiteral("CF Impresa partecipante o di riferimento"), {testo(94, d)}, Allarga::nessuno)
        .riga(QStringLiteral("Denominazione"), {testo(93, d)})
        .riga(QStringLiteral("Soggetto mandatario comune"), {mandatario, txt.add(95, casellaNascosta(d))},
              Allarga::nessuno)
        .intera(fila({}, {pulsante(28, d, QStringLiteral("Ok")), pulsante(29, d, QStringLiteral("Annulla"))}));
    txt(94).setFixedWidth(180);
    // The note links do not run in step with the boxes: box 87 has link 18, while 88 to 92 have
    // links 13 to 17. When a text is added, its link needs a number not used in any other panel.
    Pagina(r)
        .riga(QStringLiteral("Tipo adempimento"), {TxtTipoAdempimento, CmbTipoAdempimento})
        .riga(QStringLiteral("Nr. repertorio precedente"), {testo(78, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Nr. registrazione precedente"), {testo(81, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Nome del contratto di rete"), {testo(85, r)})
        .riga(QStringLiteral("Codice fiscale della rete"), {testo(86, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Data di scadenza"), {data(46, r)}, Allarga::nessuno)
        .riga(QStringLiteral("Obiettivo contratto"), {testo(87, r, true), collegamentoNote(18, r, &txt(87))})
        .riga(QStringLiteral("Programma di rete"), {testo(88, r, true), collegamentoNote(13, r, &txt(88))})
        .riga(QStringLiteral("Durata contratto"), {testo(89, r, true), collegamentoNote(14, r, &txt(89))})
        .riga(QStringLiteral("Organo comune"), {testo(90, r, true), collegamentoNote(15, r, &txt(90))})
        .riga(QStringLiteral("Fondo patrimoniale"), {testo(91, r, true), collegamentoNote(16, r, &txt(91))})
        .riga(QStringLiteral("Asseverazione"), {testo(92, r, true), collegamentoNote(17, r, &txt(92))})
        .intera(griglia)
        .intera(fila({pulsante(30, r, QStringLiteral("A&ggiungi")), pulsante(31, r, QStringLiteral("Canc&ella"))}))
        .intera(d)
        .intera(fila({}, {pulsanteSvuota(27, r)}));
    for (int i : {78, 81}) txt(i).setFixedWidth(140);
    txt(86).setFixedWidth(180);
    // The six long texts of the contract get the same low height, so that the grid of the
    // participants is not pushed too far down the page.
    for (int i : {87, 88, 89, 90, 91, 92}) txt(i).setFixedHeight(40);
    colonna(p)->addWidget(r);
    colonna(p)->addStretch(1);
}

// ---- Tab 15: panel AC ---------------------------------------------------------------

void frm_37_ModuloI2::schedaAC() {
    QWidget* p = paginaScorrevole(SSTab(0), 15);
    auto* r = riquadro(p, 33, QStringLiteral("AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO"));
    // Three rows: the operation at the top, the declaration in the middle, the collaborators at
    // the bottom. The last cell holds two widgets, the list and the detail that covers it.
    auto* g = new QGridLayout(r);
    txtCodINPS = nominato(new ui::TextBox(r), QStringLiteral("txtCodINPS"));
    txtCodINPS->setFixedWidth(130);
    CmbOperazione = nominato(new ui::ComboBox(r, ui::vbComboDropDownList), QStringLiteral("CmbOperazione"));
    // The entries follow the order of the option buttons, with an empty one before them: 0 is no
    // operation, 1 enrolment, 2 non-enrolment, 3 cancellation. Changing the order would change the
    // meaning of the indexes.
    for (const char* v : {"", "ISCRIZIONE", "NON ISCRIZIONE", "CANCELLAZIONE"}) CmbOperazione->addItem(QString::fromLatin1(v));
    CmbOperazione->setMinimumWidth(200);
    // Frame 2 starts hidden, and with it the options and the list it holds. The options are its
    // children, so they exclude one another there.
    auto* operazione = Frm.add(2, new ui::Frame(r, QStringLiteral("Operazione")));
    OptIscr = nominato(new ui::OptionButton(operazione, QStringLiteral("Iscrizione")), QStringLiteral("OptIscr"));
    OptNonIscr = nominato(new ui::OptionButton(operazione, QStringLiteral("Non Iscrizione")), QStringLiteral("OptNonIscr"));
    OptCanc = nominato(new ui::OptionButton(operazione, QStringLiteral("Cancellazione")), QStringLiteral("OptCanc"));
    {
        auto* h = new QHBoxLayout(operazione);
        // The type of the list is spelled out because its elements are of two classes, option
        // buttons and a combo box; C++ cannot deduce a common pointer type from them.
        for (QWidget* w : std::initializer_list<QWidget*>{OptIscr, OptNonIscr, OptCanc, CmbOperazione}) h->addWidget(w);
        h->addStretch(1);
    }
    auto* cima = new QWidget(r);
    // The label is created through lbl because it has to be addressable by number, here 153; the
    // rows with a plain caption leave no such handle.
    Pagina(cima)
        .riga(QStringLiteral("Dal"), {data(40, cima)}, Allarga::nessuno)
        .riga(lbl.add(153, new ui::Label(cima, QStringLiteral("Codice Azienda INPS"))), {txtCodINPS}, Allarga::nessuno)
        .intera(operazione);
    g->addWidget(cima, 0, 0);

    // The declaration frame and, in it, the reasons of a non-enrolment and
    // the continuation of the activity.
    auto* dich = Frm.add(3, new ui::Frame(r, QStringLiteral("Cancellazione Titolare/Socio")));
    // Built without text, with word wrap on, so that it can take a declaration of any length later
    // without widening the panel.
    LblIntestazione = nominato(testoFisso(dich, QString()), QStringLiteral("LblIntestazione"));
    auto* f1 = Frm.add(1, new ui::Frame(dich));
    txtCodSelezionato = casellaCodice(f1, 1, QStringLiteral("txtCodSelezionato"));
    CmbCodSelezionato = comboCodice(f1, QStringLiteral("CmbCodSelezionato"));
    // The four reasons are numbered in their texts, but the labels are not in step with them: 1 is
    // label 175, 2 is 176, 3 is 180 and 4 is 177. The code box in the last row holds a single
    // declaration code for the whole list.
    Pagina(f1)
        .intera(lbl.add(175, testoFisso(f1, QString::fromUtf8(
                                                "1. Svolge attività lavorativa dipendente a tempo pieno presso ( fornire "
                                                "il codice fiscale valorizzando l'apposito campo, ed almeno la "
                                                "denominazione  nel campo \"Altre Informazioni\" ):"))))
        .intera(lbl.add(176, testoFisso(f1, QString::fromUtf8("2. Partecipa alla realizzazione dello scopo sociale "
                                                              "esclusivamente tramite conferimento di capitale."))))
        .intera(lbl.add(180, testoFisso(f1, QString::fromUtf8(
                                                "3. Per l'attività prevalentemente svolta è iscritto ai fini pensionistici "
                                                "all'Ente/Cassa di ( fornire il codice fiscale valorizzando l'apposito "
                                                "campo, ed almeno la denominazione  nel campo \"Altre Informazioni\" ):"))))
        .intera(lbl.add(177, testoFisso(f1, QString::fromUtf8("4. E' iscritto alla Gestione speciale INPS "
                                                              "artigiani/commercianti in qualità di titolare o coadiutore "
                                                              "con cod.az. INPS"))))
        .riga(lbl.add(194, new ui::Label(f1, QStringLiteral("Codice Dichiarazione:"))), {txtCodSelezionato, CmbCodSelezionato});
    auto* f0 = Frm.add(0, new ui::Frame(dich));
    chkDichiaraProsecuzione = nominato(new ui::CheckBox(f0, QStringLiteral("Dichiara")), QStringLiteral("chkDichiaraProsecuzione"));
    TxtProsecuzione = casellaNascosta(f0, QStringLiteral("TxtProsecuzione"));
    // The check box and its hidden box stand in one row. The frame is the counterpart of frame 1:
    // there the reasons for not enrolling, here the statement that the requirements are kept.
    Pagina(f0)
        .riga(lbl.add(196, new ui::Label(f0, QString::fromUtf8("Prosecuzione attività"))),
              {chkDichiaraProsecuzione, TxtProsecuzione}, Allarga::nessuno)
        .intera(lbl.add(195, testoFisso(f0, QString::fromUtf8(
                                                "di conservare il possesso dei requisiti di legge per l'iscrizione nella "
                                                "Gestione previdenziale degli esercenti attività commerciali, in quanto "
                                                "svolge la propria attività, con carattere di abitualità e prevalenza, in "
                                                "qualità di titolare/socio della impresa:"))));
    // Frames 1 and 0 lie between the common fields, with the tax code and the further information
    // below them. Both reasons 1 and 3 refer to those two fields, which is why they stand outside
    // the two frames.
    Pagina(dich)
        .riga(lbl.add(198, new ui::Label(dich, QStringLiteral("Dichiara"))), {LblIntestazione})
        .riga(lbl.add(200, new ui::Label(dich, QString::fromUtf8("Data Inizio/Fine attività"))), {data(38, dich)},
              Allarga::nessuno)
        .intera(f1)
        .intera(f0)
        .riga(lbl.add(199, new ui::Label(dich, QStringLiteral("Codice Fiscale Impresa/ente"))), {testo(63, dich)},
              Allarga::nessuno)
        .riga(lbl.add(197, new ui::Label(dich, QStringLiteral("Altre informazioni"))),
              {testo(59, dich, true), collegamentoNote(6, dich, &txt(59))});
    txt(63).setFixedWidth(180);
    txt(59).setFixedHeight(46);
    g->addWidget(dich, 1, 0);

    // The collaborators, and their detail laid over the same place.
    auto* elenco = new QWidget(r);
    auto* griglia = Grd.add(kCollaboratori, new ui::FlexGrid(elenco, 2, 3));
    griglia->setMinimumHeight(110);
    cmdDettagli = nominato(new ui::CommandButton(elenco, QStringLiteral("Apri Dettaglio")), QStringLiteral("cmdDettagli"));
    // The button that empties the panel is a child of the list's widget, yet carries 33, the
    // number of the whole panel: the number names the panel and not the parent.
    Pagina(elenco)
        .intera(new ui::Label(elenco, QStringLiteral("Collaboratori del Titolare:")))
        .intera(griglia)
        .intera(fila({cmdDettagli, pulsante(20, elenco, QStringLiteral("Aggiungi")),
                      pulsante(21, elenco, QStringLiteral("Cancella"))},
                     {pulsanteSvuota(33, elenco)}));
    g->addWidget(elenco, 2, 0);
    // Same row and column as the list: Qt lets two widgets share a cell, and the one created later
    // is drawn above. The detail therefore covers the list when it is shown and leaves it in view
    // when hidden, without moving the rest of the panel.
    g->addWidget(dettaglioCollaboratore(r), 2, 0);
    // The last row takes the spare height, so the covering detail has room for its long columns.
    g->setRowStretch(2, 1);
    colonna(p)->addWidget(r, 1);
}

// Builds the detail frame and returns it without placing it; the caller puts it over the list. The
// frame is Fra(0), which starts hidden.
ui::Frame* frm_37_ModuloI2::dettaglioCollaboratore(QWidget* genitore) {
    auto* d = Fra.add(0, new ui::Frame(genitore, QStringLiteral("Collaboratore del Titolare")));
    // A Qt child widget normally lets its parent's background show and paints none. Lying over the
    // list, the frame must paint its own, or the grid beneath would be seen between the fields.
    d->setAutoFillBackground(true);
    auto* g = new QGridLayout(d);

    // The left column holds the person and the right one the residence and the dates. They are
    // plain widgets, each with its own layout, so their rows do not have to align.
    auto* persona = new QWidget(d);
    CmbAnagraficaAC = listaAnagrafica(persona, "CmbAnagraficaAC");
    CmdAnagrafica.add(1, new ui::CommandButton(persona, QStringLiteral("Anagrafica Persone")));
    cmbSesso.add(1, listaFissa(persona, {"M", "F"}));
    // Citizenship is 6 and birth 7, in the same order as in the artisans' panel. Province 6 goes
    // with municipality 5.
    stato(6, persona);
    stato(7, persona);
    provincia(6, persona);
    comune(5, persona);
    // Index 0 for the relationship, although the other numbers of this detail are higher than
    // those of the artisans' panel, which has index 1.
    TxtGradoPar.add(0, casellaCodice(persona, 2));
    CmbGradoPar.add(0, comboCodice(persona));
    txtDescGradoPar.add(0, casellaNascosta(persona));
    Pagina(persona)
        .riga(QStringLiteral("Cognome"), {testo(82, persona), CmbAnagraficaAC, &CmdAnagrafica(1)})
        .riga(QStringLiteral("Nome"), {testo(83, persona)})
        .riga(QStringLiteral("Codice fiscale"), {testo(84, persona)}, Allarga::nessuno)
        .riga(QStringLiteral("Data di nascita"), {data(36, persona)}, Allarga::nessuno)
        .riga(QStringLiteral("Sesso"), {&cmbSesso(1)}, Allarga::nessuno)
        .riga(QStringLiteral("Cittadinanza"), {&txtStato(6), &cmbStato(6)})
        .riga(QStringLiteral("Stato di nascita"), {&txtStato(7), &cmbStato(7)})
        .riga(QStringLiteral("Provincia di nascita"), {&txtPrv(6), &CmbPrv(6)})
        .riga(QStringLiteral("Comune di nascita"), {&txtComune(5), &cmdCerca(5)})
        .riga(QStringLiteral("Grado di parentela"), {&TxtGradoPar(0), &CmbGradoPar(0), &txtDescGradoPar(0)});
    txt(84).setFixedWidth(180);
    ui::setTabAfterFields({CmbAnagraficaAC, &CmdAnagrafica(1)});

    auto* residenza = new QWidget(d);
    // The country of residence exists but is not offered: the pair is hidden, has no row, and
    // receives "I" in statoIniziale. The number jumps from 7 to 9, so a loop over countries 0 to 9
    // would meet a gap at 8.
    stato(9, residenza);
    txtStato(9).setVisible(false);
    cmbStato(9).setVisible(false);
    // The residence has province 7 with municipality 6, while the birth in the left column has 6
    // with 5. Each search button follows its municipality's index.
    provincia(7, residenza);
    comune(6, residenza);
    cmdNormalizza.add(2, new ui::CommandButton(residenza, QStringLiteral("&Normalizza")));
    // The type of event is index 1 here and 0 in the artisans' panel, the opposite of the
    // relationship.
    TxtTipoEvento.add(1, casellaCodice(residenza, 1));
    CmbTipoEvento.add(1, comboCodice(residenza));
    auto* preposto = rigaOpzioni(residenza, {opzione(35, residenza, QString::fromUtf8("Sì")),
                                             opzione(36, residenza, QStringLiteral("No"))},
                                 QStringLiteral("picPreposto"), true);
    // The three dates belong to the open collaborator: 37 start, 41 end, 44 effect. The date of
    // the whole panel is 40.
    Pagina(residenza)
        .riga(QStringLiteral("Provincia di residenza"), {&txtPrv(7), &CmbPrv(7)})
        .riga(QStringLiteral("Comune di residenza"), {&txtComune(6), &cmdCerca(6)})
        .riga(QStringLiteral("C.A.P."), {testo(77, residenza)}, Allarga::nessuno)
        .riga(QStringLiteral("Frazione"), {testo(79, residenza)})
        .riga(QStringLiteral("Via, viale, piazza"), {testo(80, residenza)})
        .riga(QStringLiteral("N. civico"), {testo(68, residenza)}, Allarga::nessuno)
        .riga(QString(), {&cmdNormalizza(2), txt.add(62, casellaNascosta(residenza))}, Allarga::nessuno)
        .riga(QStringLiteral("Qualifica preposto"), {preposto, txt.add(74, casellaNascosta(residenza))},
              Allarga::nessuno)
        .riga(QString::fromUtf8("Data inizio attività"), {data(37, residenza)}, Allarga::nessuno)
        .riga(QString::fromUtf8("Data fine attività"), {data(41, residenza)}, Allarga::nessuno)
        .riga(QStringLiteral("Data effetto"), {data(44, residenza)}, Allarga::nessuno)
        .riga(QStringLiteral("Tipo evento"), {&TxtTipoEvento(1), &CmbTipoEvento(1)});
    txt(77).setFixedWidth(70);
    txt(68).setFixedWidth(90);

    g->addWidget(persona, 0, 0);
    g->addWidget(residenza, 0, 1);
    // The buttons take one row and both columns. Saving and closing are separate commands, 22 and
    // 23, and both start disabled because no detail is open.
    g->addLayout(fila({}, {pulsante(22, d, QStringLiteral("Salva Dettaglio")),
                           pulsante(23, d, QStringLiteral("Chiudi Dettaglio"))}),
                 1, 0, 1, 2);
    // Row 2 is empty and absorbs the spare height, which keeps the fields and the buttons at the
    // top of the frame.
    g->setRowStretch(2, 1);
    return d;
}

// What the window looks like before the load: the hidden controls and the
// ones that start disabled.
void frm_37_ModuloI2::statoIniziale() {
    // Frames 0 and 1 are hidden by their own calls although they are inside frame 3, which is
    // hidden too. Without that, showing frame 3 would show both of them at once.
    for (ui::Frame* f : {&Fra(0), &Frm(0), &Frm(1), &Frm(2), &Frm(3)}) f->setVisible(false);
    for (int i : {0, 1, 2}) cmdNormalizza(i).setVisible(false);
    // The text of the new sign and the new tax code or VAT number each depend on a choice in their
    // panel, and no choice has been made yet.
    txt(6).setEnabled(false);
    txt(7).setEnabled(false);
    // The text of the ceased activity and its note link are hidden as a pair: box 25 goes with
    // link 5. Whoever shows one must show the other, or the link would stand alone.
    txt(25).setVisible(false);
    lblNote(5).setVisible(false);
    // The label, the code box and the list of the limitation are hidden singly, although they
    // share a parent. The parent keeps its place in the grid and all three have to be shown again.
    lbl(132).setVisible(false);
    TxtLimitazioni->setVisible(false);
    CmbLimitazioni->setVisible(false);
    // The clause on the local unit makes sense just for a move to another province, so it cannot
    // be chosen before that reason.
    Opt(17).setEnabled(false);
    Grd(kCollaboratori).setVisible(false);
    // Saving, closing and opening a detail all need a collaborator to act on, and there is none
    // when the window is built.
    for (ui::CommandButton* b : {&Cmd(22), &Cmd(23), cmdDettagli}) b->setEnabled(false);
    // Fills the hidden country of residence, so that it holds a code though the user is never
    // asked for one. The code goes in after the pair has been created by dettaglioCollaboratore.
    txtStato(9).setText(QStringLiteral("I"));
}
