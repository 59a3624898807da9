// The S5 start and change windows' controls: their tabs, one frame per
// panel, the grid panels' grids, detail frames and buttons. The pieces the
// two windows share are built by the same functions with each window's
// control indices.

#include "desktop/forms/s5/Frm_32_ModuloS5.h"

#include "desktop/forms/s5/PagineS5.h"

#include <QVBoxLayout>

using impaginazione::Allarga;
using impaginazione::Pagina;
using pagineS5::casellaData;
using pagineS5::pagina;

namespace {

// Any kind other than 1 gets the change window's name, the same split that the constructor makes
// when it chooses what to build. Both names must stay equal to those registered in FinestreS5.cpp.
QString nomeFinestra(int tipo) {
    return tipo == 1 ? QStringLiteral("Frm_32_ModuloS5_iniz") : QStringLiteral("Frm_32_ModuloS5_modi");
}

ui::Label* etichetta(QWidget* genitore, const QString& testo) { return new ui::Label(genitore, testo); }

}  // namespace

// Builds the controls with the window's names.
class Frm_32_ModuloS5::Costruttore {
public:
    // The builder holds nothing but the reference to the window. It is a local object of the two
    // costruisci methods, and the controls outlive it because they are kept in the window's
    // members and arrays or belong to their parent widgets.
    explicit Costruttore(Frm_32_ModuloS5& w) : w_(w) {}

    // The layout must already be installed on its tab page, because the frame takes its parent
    // from colonna->parentWidget(), which is null for a loose layout. The panel number is the key
    // in fraRiquadro and is given again to svuota, so the two calls must carry the same number.
    ui::Frame* riquadro(int numero, QVBoxLayout* colonna, const QString& titolo) {
        auto* f = w_.fraRiquadro.add(numero, new ui::Frame(colonna->parentWidget(), titolo));
        colonna->addWidget(f);
        return f;
    }
    // The index is the control's identity within one window and has no meaning across the two:
    // txt(14) is the hidden key box in the start window and the text of the new sign in the change
    // window. Before adding a control, check that its index is free in that window's calls,
    // including those made inside the shared functions.
    ui::TextBox* testo(int i, QWidget* genitore) { return w_.txt.add(i, new ui::TextBox(genitore)); }
    // A free text of several lines.
    ui::TextBox* descrizione(int i, QWidget* genitore) {
        auto* t = w_.txt.add(i, new ui::TextBox(genitore, true));
        // The height is held between 48 and 60 pixels because several of these boxes stack on one
        // tab; panel B2 alone has six.
        t->setMinimumHeight(48);
        t->setMaximumHeight(60);
        return t;
    }
    // Numbers go into the same txt array as the plain texts and take their indices from the same
    // range; what sets them apart here is the width.
    ui::TextBox* numero(int i, QWidget* genitore) {
        auto* t = testo(i, genitore);
        t->setFixedWidth(90);
        return t;
    }
    // Dates live in Dtp, an array apart from txt, so equal indices do not clash: in the start
    // window Dtp(1) is the company's start date and txt(1) the primary activity.
    ui::TextBox* data(int i, QWidget* genitore) { return w_.Dtp.add(i, casellaData(genitore)); }
    ui::OptionButton* opzione(int i, QWidget* genitore, const QString& didascalia) {
        return w_.Opt.add(i, new ui::OptionButton(genitore, didascalia));
    }
    ui::CommandButton* pulsante(int i, QWidget* genitore, const QString& didascalia) {
        return w_.Cmd.add(i, new ui::CommandButton(genitore, didascalia));
    }
    // The box is not put into an array here. Callers either add it themselves, with an empty name,
    // or keep it in a member and pass that member's name; codice and combo follow the same habit.
    ui::TextBox* nascosta(QWidget* genitore, const QString& nome) {
        return impaginazione::casellaNascosta(genitore, nome);
    }
    // The name comes before the length here but after it in casellaCodice, so mind the order when
    // calling either one directly.
    ui::TextBox* codice(QWidget* genitore, const QString& nome, int caratteri) {
        return impaginazione::casellaCodice(genitore, caratteri, nome);
    }
    ui::ComboBox* combo(QWidget* genitore, const QString& nome) { return impaginazione::comboCodice(genitore, nome); }
    // The panel's clearing button, at the end of its rows.
    void svuota(int numero, ui::Frame* f, Pagina& righe) { pagineS5::svuota(righe, w_.pulsanteSvuota(numero, f)); }
    // The index counts note links and not text boxes: in panel B2 link 3 belongs to txt(18). The
    // box must exist before the call, which is why callers build their descriptions ahead of the
    // rows.
    QWidget* note(int i, QWidget* genitore, ui::TextBox* box) { return w_.collegamentoNote(i, genitore, box); }

    // The inner tabs (SSTab2) of the enabling titles, on a tab of SSTab1.
    void titoliAbilitativi(int scheda, const QStringList& didascalie) {
        // Creates SSTab2, so it has to run before anything is placed on the inner pages. The list
        // must hold at least three captions, since the loop reads entries 0 to 2 with at().
        QWidget* foglio = w_.SSTab1->page(scheda);
        w_.SSTab2 = new ui::SSTab(foglio, 3);
        w_.SSTab2->setName(QStringLiteral("SSTab2"));
        for (int t = 0; t < 3; ++t) w_.SSTab2->setTabCaption(t, didascalie.at(t));
        impaginazione::colonna(foglio)->addWidget(w_.SSTab2);
    }

    // A grid with its add and delete buttons under it.
    void griglia(int g, int aggiungi, int cancella, QWidget* genitore, Pagina& righe) {
        // The add and delete buttons share the Cmd array with the Ok and cancel buttons of the
        // detail frames, so the four numbers of a grid must not meet those of another one. In the
        // start window the family grid takes 8 and 11 for its rows and 6 and 7 for its detail.
        auto* grid = w_.Grid.add(g, new ui::FlexGrid(genitore));
        grid->setMinimumHeight(110);
        grid->setMaximumHeight(150);
        // The grids fill before the window is laid out, and their columns
        // widen up to half the grid's width: start at a panel's width.
        grid->resize(900, 130);
        righe.intera(grid);
        righe.intera(impaginazione::fila({pulsante(aggiungi, genitore, QStringLiteral("A&ggiungi")),
                                          pulsante(cancella, genitore, QStringLiteral("Canc&ella"))}));
    }
    // The Ok and cancel buttons of a detail frame.
    QHBoxLayout* conferma(int ok, int annulla, QWidget* dettaglio) {
        // The Ok index comes first. Callers pass the numbers as they stand in their window, and
        // these do not always rise: ICNPO has Ok 19 and cancel 18, the rolls of the change window
        // Ok 5 and cancel 4.
        return impaginazione::fila({pulsante(ok, dettaglio, QStringLiteral("Ok")),
                                    pulsante(annulla, dettaglio, QStringLiteral("Annulla"))});
    }

    // Panel A: the chamber and REA number, the INPS office and employer number.
    void estremi(QVBoxLayout* colonna, int camera, int rea) {
        // Panel 65 and txt(47) are the same in both windows, while the chamber and REA boxes
        // change place: 19 and 20 in the start window, 7 and 6 in the change window. The rows come
        // back as a Pagina so that the clearing button can still be appended to them.
        auto* f = riquadro(65, colonna, QStringLiteral("A / ESTREMI DELLA DOMANDA/DENUNCIA"));
        w_.TxtSedeINPS = codice(f, QStringLiteral("TxtSedeINPS"), 4);
        w_.CmbSedeINPS = combo(f, QStringLiteral("CmbSedeINPS"));
        Pagina r = pagineS5::righeEstremi(f, testo(camera, f), testo(rea, f), w_.TxtSedeINPS, w_.CmbSedeINPS, testo(47, f));
        svuota(65, f, r);
    }

    // The family members' grid and its detail: entry mode, person list,
    // surname, name, tax code, cultivator.
    void familiari(ui::Frame* f, Pagina& r, int g, int aggiungi, int cancella, ui::Frame* dettaglio, int cognome,
                   int nome, int cf, ui::ComboBox* coltivatore, int ok, int annulla) {
        // The caller supplies the detail frame and the cultivator combo because the windows keep
        // them in different places: Frm(1) and cmbColtivatore for the start, Fra(12) and cmbCol(0)
        // for the change. The combo must come empty, since its two values are added here.
        griglia(g, aggiungi, cancella, f, r);
        r.intera(dettaglio);
        w_.chkTipoSelezione = new ui::CheckBox(dettaglio);
        w_.chkTipoSelezione->setName(QStringLiteral("chkTipoSelezione"));
        w_.chkTipoSelezione->setToolTipText(QStringLiteral("Selezione dall'anagrafica o compilazione manuale"));
        w_.lblCondizione = new ui::Label(dettaglio, QStringLiteral("Selezione ..."));
        w_.lblCondizione->setName(QStringLiteral("lblCondizione"));
        w_.CmbCognome = new ui::ComboBox(dettaglio, ui::vbComboDropDown);
        w_.CmbCognome->setName(QStringLiteral("CmbCognome"));
        // At 24 pixels little more than the arrow shows: the list serves to pick a person, while
        // the surname itself stands in the text box beside it.
        w_.CmbCognome->setFixedWidth(24);
        w_.CmbCognome->setToolTipText(QStringLiteral("Persone dell'anagrafica"));
        w_.cmdAggPersona = new ui::CommandButton(dettaglio, QStringLiteral("Anagrafica &Persone"));
        w_.cmdAggPersona->setName(QStringLiteral("cmdAggPersona"));
        coltivatore->addItem(QStringLiteral("S"));
        coltivatore->addItem(QStringLiteral("N"));
        coltivatore->setFixedWidth(70);
        // Kept in a variable because it is needed twice, in the row and for the minimum width set
        // after the layout.
        auto* cognomeBox = testo(cognome, dettaglio);
        Pagina d(dettaglio);
        d.intera(impaginazione::fila({w_.chkTipoSelezione, w_.lblCondizione}))
            .riga(QStringLiteral("Cognome"), {cognomeBox, w_.CmbCognome, w_.cmdAggPersona})
            .riga(QStringLiteral("Nome"), {testo(nome, dettaglio)})
            .riga(QStringLiteral("Codice Fiscale"), {testo(cf, dettaglio)})
            .riga(QStringLiteral("Coltivatore diretto"), {coltivatore})
            .intera(conferma(ok, annulla, dettaglio));
        cognomeBox->setMinimumWidth(300);
        // Qt's default tab order follows creation, and the person list and its button are created
        // before the surname box. Without this call the focus would reach them ahead of the
        // fields.
        ui::setTabAfterFields({w_.CmbCognome, w_.cmdAggPersona});
    }

    // The rolls' grid and its detail.
    void albi(ui::Frame* f, Pagina& r, int g, int aggiungi, int cancella, int numeroAlbo, int altre, int nota, int ok,
              int annulla, int data) {
        // txtPrv and CmbPrv are used in the rows below but not created here, so the caller must
        // set both before calling. They stay outside because the change window also enters them in
        // its own arrays.
        griglia(g, aggiungi, cancella, f, r);
        auto* d = w_.Fra.add(0, new ui::Frame(f, QStringLiteral("Iscrizione")));
        r.intera(d);
        w_.TxtEnte = codice(d, QStringLiteral("TxtEnte"), 2);
        w_.CmbEnte = combo(d, QStringLiteral("CmbEnte"));
        w_.TxtDenAlbo = codice(d, QStringLiteral("TxtDenAlbo"), 2);
        w_.cmbDenAlbo = combo(d, QStringLiteral("cmbDenAlbo"));
        w_.TxtLettera = codice(d, QStringLiteral("TxtLettera"), 3);
        w_.CmbLettera = combo(d, QStringLiteral("CmbLettera"));
        auto* a = descrizione(altre, d);
        Pagina rd(d);
        // The date is built through this->data because the parameter data hides the method of that
        // name; a plain data(data, d) would not compile. The same holds in licenze.
        rd.riga(QStringLiteral("Ente / Autorità"), {w_.TxtEnte, w_.CmbEnte})
            .riga(QStringLiteral("Denominazione"), {w_.TxtDenAlbo, w_.cmbDenAlbo})
            .riga(QStringLiteral("Data"), {this->data(data, d), etichetta(d, QStringLiteral("Numero")), numero(numeroAlbo, d)})
            .riga(QStringLiteral("Provincia"), {w_.txtPrv, w_.CmbPrv})
            .riga(QStringLiteral("Lettera"), {w_.TxtLettera, w_.CmbLettera})
            .riga(QStringLiteral("Ulteriori informazioni attivita' "), {a, note(nota, d, a)}, Allarga::primo)
            .intera(conferma(ok, annulla, d));
    }

    // The classification bands of cleaning and porterage firms.
    void fasce(Pagina& r, ui::Frame* f, int dataPulizia, int denunciaPulizia, int dataFacchinaggio,
               int denunciaFacchinaggio, const QString& nomeFacchinaggio) {
        w_.frImpresePulizia = new ui::Frame(f, QStringLiteral("PER LE IMPRESE DI PULIZIA"));
        w_.frImpresePulizia->setName(QStringLiteral("frImpresePulizia"));
        w_.frImpreseFacchinaggio = new ui::Frame(f, QStringLiteral("PER LE IMPRESE DI FACCHINAGGIO"));
        // The name is a parameter because the two windows spell it differently, with a capital F
        // in the start window and a small f in the change window. Code that finds the frame by
        // name depends on that spelling.
        w_.frImpreseFacchinaggio->setName(nomeFacchinaggio);
        // Position 0 is cleaning and 1 is porterage, in the two band arrays as well as in the
        // choice of dates. The change window passes 22, 17, 4, 3, so cleaning gets Dtp(22) for the
        // change and Dtp(17) for the notice, and porterage gets Dtp(4) and Dtp(3).
        for (int i = 0; i < 2; ++i) {
            ui::Frame* c = i == 0 ? w_.frImpresePulizia : w_.frImpreseFacchinaggio;
            w_.TxtFasciaCL.add(i, codice(c, QString(), 3));
            w_.CmbFasciaCL.add(i, combo(c, QString()));
            Pagina rf(c);
            const int dal = i == 0 ? dataPulizia : dataFacchinaggio;
            // A negative index means that the window has no such date, as in the start window,
            // which passes -1. The test must let 0 through, because Dtp(0) is a real control in
            // both windows.
            if (dal >= 0) rf.riga(QStringLiteral("Variazione dal"), {data(dal, c)});
            rf.riga(QStringLiteral("Fascia di classificazione"), {&w_.TxtFasciaCL(i), &w_.CmbFasciaCL(i)})
                .riga(QStringLiteral("Data denuncia"), {data(i == 0 ? denunciaPulizia : denunciaFacchinaggio, c)});
        }
        r.intera(impaginazione::affiancati({w_.frImpresePulizia, w_.frImpreseFacchinaggio}));
    }

    // The licences' grid and its detail.
    void licenze(ui::Frame* f, Pagina& r, int g, int aggiungi, int cancella, int numeroLicenza, int data, int ok,
                 int annulla) {
        griglia(g, aggiungi, cancella, f, r);
        auto* d = w_.Fra.add(2, new ui::Frame(f, QStringLiteral("Licenza o autorizzazione")));
        r.intera(d);
        // The licence detail owns position 0 of TxtLicenza and CmbLicenza; positions 1 and 2
        // belong to the two rows built by segnalazione. The arrays thus span two panels, and a
        // loop over them touches both.
        w_.TxtLicenza.add(0, codice(d, QString(), 2));
        w_.CmbLicenza.add(0, combo(d, QString()));
        w_.TxtDenLic = codice(d, QStringLiteral("TxtDenLic"), 3);
        w_.CmbDenLic = combo(d, QStringLiteral("CmbDenLic"));
        // Pagina is a temporary here and ends with the statement; the rows it has laid out remain
        // in the frame.
        Pagina(d)
            .riga(QStringLiteral("Ente / Autorità"), {&w_.TxtLicenza(0), &w_.CmbLicenza(0)})
            .riga(QStringLiteral("Denominazione"), {w_.TxtDenLic, w_.CmbDenLic})
            .riga(QStringLiteral("Data"), {this->data(data, d), etichetta(d, QStringLiteral("Numero")), numero(numeroLicenza, d)})
            .intera(conferma(ok, annulla, d));
    }

    // The farming activity, with its date (dal) in the change window.
    void agricoltura(QVBoxLayout* colonna, int y, const QString& titolo, int dal, int descrizione, int nota) {
        // y is both the panel's key and the number of its clearing button. The start window calls
        // this with 59 and no date (-1), the change window with 60 and Dtp(12).
        auto* f = riquadro(y, colonna, titolo);
        auto* a = this->descrizione(descrizione, f);
        Pagina r(f);
        if (dal >= 0) r.riga(QStringLiteral("Dal"), {data(dal, f)});
        r.riga(QStringLiteral("Descrizione integrale dell'attività agricola"), {a, note(nota, f, a)}, Allarga::primo);
        svuota(y, f, r);
    }

    // The farmer's declaration: the registration tick and its date.
    void imprenditoreAgricolo(QVBoxLayout* colonna, int y, const QString& titolo, int spunta, int dataDichiarazione) {
        // spunta is a position in Chc and dataDichiarazione one in Dtp. The two zeros of the start
        // window therefore name different controls; the change window passes 1 and 15.
        auto* f = riquadro(y, colonna, titolo);
        Pagina r(f);
        r.intera(w_.Chc.add(spunta, new ui::CheckBox(f, QStringLiteral("Iscrizione con qualifica di imprenditore "
                                                                      "agricolo nella sezione agricola"))))
            .riga(QStringLiteral("Data della dichiarazione"), {data(dataDichiarazione, f)});
        svuota(y, f, r);
    }

    // The notice and communication of the start of the activity.
    void segnalazione(QVBoxLayout* colonna, int y, const QString& titolo) {
        auto* f = riquadro(y, colonna, titolo);
        Pagina r(f);
        // These indices are fixed for both windows: the first row takes Dtp(35), the second
        // Dtp(18). Neither window may use those two dates for anything else.
        for (int i = 1; i <= 2; ++i) {
            w_.TxtLicenza.add(i, codice(f, QString(), 2));
            w_.CmbLicenza.add(i, combo(f, QString()));
            r.riga(QStringLiteral("Data segnalazione inizio attività"),
                   {data(i == 1 ? 35 : 18, f), etichetta(f, QStringLiteral("Ente / Autorità")), &w_.TxtLicenza(i),
                    &w_.CmbLicenza(i)});
        }
        svuota(y, f, r);
    }

    // Retail trade at the seat.
    void commercio(QVBoxLayout* colonna, int y, const QString& titolo, int dal, int superficie) {
        // The last two arguments point into different arrays, dal into Dtp and superficie into
        // txt: 6 and 8 in the start window, 20 and 23 in the change window.
        auto* f = riquadro(y, colonna, titolo);
        w_.TxtSettMerc = codice(f, QStringLiteral("TxtSettMerc"), 2);
        w_.cmbSettMerc = combo(f, QStringLiteral("cmbSettMerc"));
        Pagina r(f);
        r.riga(QStringLiteral("Dal"), {data(dal, f)})
            .riga(QStringLiteral("La superficie di vendita dell'esercizio ubicato nella sede legale è di mq.:"),
                  {numero(superficie, f)})
            .riga(QStringLiteral("Settore merceologico:"), {w_.TxtSettMerc, w_.cmbSettMerc});
        svuota(y, f, r);
    }

    // The staff numbers' mass production tick and its hidden box.
    QWidget* lavorazioneInSerie(QWidget* f) {
        // Only the tick is returned for the caller's row. The hidden box is left out of the layout
        // and is reached through its member.
        w_.txtLavSerie = nascosta(f, QStringLiteral("txtLavSerie"));
        w_.ChkLavSerie = new ui::CheckBox(f, QStringLiteral("Lavorazione in Serie"));
        w_.ChkLavSerie->setName(QStringLiteral("ChkLavSerie"));
        return w_.ChkLavSerie;
    }

    // The options of the family allowances (frame "Cuaf").
    QWidget* cuaf(QWidget* f, std::initializer_list<int> indici, int delibera, int domanda) {
        auto* c = new ui::Frame(f, QStringLiteral("Cuaf"));
        const char* const nomi[] = {"Due Soci Artigiani", "Due Soci Commercianti", "Oltre Due Soci",
                                    "Socio Uninominale Accomandatario", "Cooperative"};
        auto* v = new QVBoxLayout;
        int n = 0;
        // Captions are matched by position, so the order of indici decides what an option means.
        // With 0, 1, 4, 5, 6 the cooperative is Opt(6); with 7, 3, 4, 2, 1 it is Opt(1). The list
        // must not exceed five entries, or n would run past the end of nomi.
        for (int i : indici) v->addWidget(opzione(i, c, QString::fromLatin1(nomi[n++])));
        auto* date = new QWidget(c);
        Pagina(date)
            .riga(QStringLiteral("cuaf-coop. Data delibera"), {data(delibera, date)})
            .riga(QStringLiteral("cuaf-coop. Data domanda"), {data(domanda, date)});
        auto* h = new QHBoxLayout(c);
        // The column of options was created without a parent; adding it to the frame's layout
        // hands over its ownership.
        h->addLayout(v);
        h->addWidget(date, 1);
        return c;
    }

    // A grid of one code with its detail frame: the code box and its combo.
    void grigliaCodice(ui::Frame* f, Pagina& r, int g, int aggiungi, int cancella, int fra, const QString& titolo,
                       ui::TextBox* box, ui::ComboBox* combo, int ok, int annulla) {
        r.intera(etichetta(f, titolo));
        griglia(g, aggiungi, cancella, f, r);
        auto* d = w_.Fra.add(fra, new ui::Frame(f, titolo));
        r.intera(d);
        // The box and the combo were created on the panel, before this detail frame existed. They
        // are moved into it first, so that they are laid out, shown and hidden together with the
        // frame.
        box->setParent(d);
        combo->setParent(d);
        Pagina(d).riga(QStringLiteral("Codice"), {box, combo}).intera(conferma(ok, annulla, d));
    }

    // The social enterprise's goods and services and ICNPO activities.
    void impresaSociale(ui::Frame* f, Pagina& r, int gBeni, int fraBeni, int okBeni, int annullaBeni, int gICNPO) {
        w_.TxtBeniServizi = codice(f, QStringLiteral("TxtBeniServizi"), 2);
        w_.CmbBeniServizi = combo(f, QStringLiteral("CmbBeniServizi"));
        w_.TxtAttICNPO = codice(f, QStringLiteral("TxtAttICNPO"), 5);
        w_.CmbAttICNPO = combo(f, QStringLiteral("CmbAttICNPO"));
        // Add and delete are Cmd(12) and Cmd(13) in both windows, but the grid, the frame and the
        // confirming buttons differ: Grid(3), Fra(6), 5 and 2 in the start window, Grid(1),
        // Fra(4), 8 and 9 in the change window.
        grigliaCodice(f, r, gBeni, 12, 13, fraBeni, QStringLiteral("Beni e servizi"), w_.TxtBeniServizi,
                      w_.CmbBeniServizi, okBeni, annullaBeni);
        // Of this second grid only the grid's index is a parameter. Cmd(18) to Cmd(21) and Fra(5)
        // are fixed and so are taken in both windows.
        grigliaCodice(f, r, gICNPO, 20, 21, 5, QStringLiteral("Attività ICNPO"), w_.TxtAttICNPO, w_.CmbAttICNPO, 19,
                      18);
    }

    // The works grid of the main activity's panel.
    void opere(ui::Frame* f, Pagina& r) {
        // Both windows share every number used here: Grid(9), Fra(16) and Cmd(32) to Cmd(35).
        // Changing one changes it for panels D1 and BC alike.
        w_.TxtOpere.add(0, codice(f, QString(), 6));
        w_.CmbOpere.add(0, combo(f, QString()));
        grigliaCodice(f, r, 9, 34, 35, 16, QStringLiteral("Categorie di opere"), &w_.TxtOpere(0), &w_.CmbOpere(0), 32,
                      33);
    }

private:
    Frm_32_ModuloS5& w_;
};

// The order of the steps matters. SSTab1 must exist before the costruisci method fills its pages,
// and the grids, code fields, behaviours and events come after it because they work on controls
// that must already be there.
Frm_32_ModuloS5::Frm_32_ModuloS5(int tipo) : FormModulo(nomeFinestra(tipo), pagineS5::identita(tipo)) {
    auto* principale = new QVBoxLayout(body());
    // The counts 7 and 10 must match the caption lists and the loops over them in costruisciInizio
    // and costruisciModifica; adding a tab means changing all three.
    SSTab1 = new ui::SSTab(body(), tipo == 1 ? 7 : 10);
    SSTab1->setName(QStringLiteral("SSTab1"));
    schedePrincipali = SSTab1;
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());
    if (tipo == 1)
        costruisciInizio();
    else
        costruisciModifica();
    costruisciGriglie();
    costruisciCampiCodice();
    costruisciComportamenti();
    collegaEventiS5();
}

Frm_32_ModuloS5::~Frm_32_ModuloS5() = default;

// Fills the seven tabs of the start window from top to bottom. The bare numbers are positions in
// this window's control arrays and must not be copied from costruisciModifica, where the same
// number often stands for another control.
void Frm_32_ModuloS5::costruisciInizio() {
    const char* const schede[] = {"Sez. A Estremi (Data Inizio Attività - A)",
                                  "Sez. A Attività Prevalente Impresa (A4 - D1)",
                                  "Sez. A Insegna/Attività (A1-A2)",
                                  "Sez. A - Attività Agricola Impresa (AA-AB)",
                                  "Sez. A - Lavoro prestato da terzi (AD)",
                                  "Sez. A - Titoli abilitativi (A5-A6-A7-AC)",
                                  "Sez. A - Impresa sociale (AL)"};
    // The captions hold accented letters in UTF-8; fromLatin1, which is enough for the plain names
    // in cuaf, would garble a word such as Attività.
    for (int t = 0; t < 7; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    Costruttore c(*this);
    // This is the box that casellaChiave() returns for the start window. The change window uses
    // txt(0) instead, which here is the sign.
    txt.add(14, c.nascosta(body(), QString()));

    // Tab 0: A and the start date.
    QVBoxLayout* p = pagina(*SSTab1, 0);
    c.estremi(p, 19, 20);
    {
        auto* f = c.riquadro(49, p, QStringLiteral("DATA INIZIO ATTIVITÀ IMPRESA"));
        Pagina r(f);
        r.riga(QStringLiteral("Data inizio attività impresa"), {c.data(1, f)});
        c.svuota(49, f, r);
    }

    // Tab 1: staff numbers, main activity.
    p = pagina(*SSTab1, 1);
    {
        auto* f = c.riquadro(57, p, QStringLiteral("A4 / NUMERO DI ADDETTI DELL'IMPRESA / INPS SEDE"));
        Pagina r(f);
        // numero(5) and data(5) in these rows are two controls, txt(5) for the independent workers
        // and Dtp(5) for the start with employees.
        r.riga(QStringLiteral("Dipendenti nr."), {c.numero(4, f), etichetta(f, QStringLiteral("Indipendenti nr.")), c.numero(5, f)})
            .riga(QStringLiteral("Data inizio attività con dipendenti"), {c.data(5, f)})
            .riga(QStringLiteral("nr. Familiari Coadiutori"),
                  {c.numero(18, f), etichetta(f, QStringLiteral("nr. Soci")), c.numero(17, f)})
            .intera(c.lavorazioneInSerie(f))
            .intera(c.cuaf(f, {0, 1, 4, 5, 6}, 9, 10));
        c.svuota(57, f, r);
    }
    {
        auto* f = c.riquadro(53, p, QStringLiteral("D1 / ATTIVITÀ PREVALENTE  DELL'IMPRESA"));
        txt.add(15, c.nascosta(f, QString()));
        auto* istruzioni = etichetta(
            f, QStringLiteral("È possibile selezionare il valore SI solo se compilato anche il riquadro dell'attività "
                              "esercitata nella sede, altrimenti selezionare il valore NO e descrivere l'attività "
                              "prevalente."));
        // The text is a full sentence; without wrapping the label would ask for its whole length
        // on one line and widen the window.
        istruzioni->setWordWrap(true);
        auto* a = c.descrizione(3, f);
        Pagina r(f);
        // Yes is Opt(3) and No is Opt(2), so the order on screen runs against the indices.
        r.riga(QStringLiteral("L'attività coincide con quella primaria della SEDE"),
               {impaginazione::rigaOpzioni(f, {c.opzione(3, f, QStringLiteral("Sì")), c.opzione(2, f, QStringLiteral("No"))}, QString(), true)})
            .intera(istruzioni)
            .riga(QStringLiteral("Descrizione integrale dell'attività prevalente"), {a, c.note(4, f, a)}, Allarga::primo);
        // The works grid must be added before svuota, which closes the panel's rows with its
        // button.
        c.opere(f, r);
        c.svuota(53, f, r);
    }

    // Tab 2: sign and activities at the seat.
    p = pagina(*SSTab1, 2);
    {
        auto* f = c.riquadro(51, p, QStringLiteral("A1 / INSEGNA DELLA SEDE"));
        Pagina r(f);
        r.riga(QStringLiteral("Insegna"), {c.testo(0, f)});
        c.svuota(51, f, r);
    }
    {
        auto* f = c.riquadro(55, p, QStringLiteral("A2 / ATTIVITÀ ESERCITATE NELLA SEDE"));
        auto* primaria = c.descrizione(1, f);
        auto* secondaria = c.descrizione(16, f);
        Pagina r(f);
        r.riga(QStringLiteral("Data inizio attività sede"), {c.data(8, f)})
            .riga(QStringLiteral("Descrizione Attività primaria"), {primaria, c.note(1, f, primaria)}, Allarga::primo)
            .riga(QStringLiteral("Descrizione Attività secondaria"), {secondaria, c.note(2, f, secondaria)}, Allarga::primo);
        c.svuota(55, f, r);
    }

    // Tab 3: agriculture.
    p = pagina(*SSTab1, 3);
    // The -1 leaves out the date row; the 2 is the description in txt and the 3 its note link.
    c.agricoltura(p, 59, QStringLiteral("AA / ATTIVITÀ AGRICOLA DELL'IMPRESA"), -1, 2, 3);
    c.imprenditoreAgricolo(p, 61, QStringLiteral("AB / DICHIARAZIONE DI IMPRENDITORE AGRICOLO"), 0, 0);

    // Tab 4: work by third parties and family members.
    p = pagina(*SSTab1, 4);
    {
        auto* f = c.riquadro(4, p,
                             QStringLiteral("AD / LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL' ATTIVITA' DELL' "
                                            "IMPRESA"));
        Pagina r(f);
        r.riga(QStringLiteral("I lavoratori a tempo indeterminato sono"), {c.numero(9, f)})
            .riga(QStringLiteral("Le giornate lavorative prestate da lavoratori a tempo determinato sono"),
                  {c.numero(10, f)})
            .intera(etichetta(f, QStringLiteral("Familiari che partecipano all'attività")));
        cmbColtivatore = new ui::ComboBox(f, ui::vbComboDropDownList);
        cmbColtivatore->setName(QStringLiteral("cmbColtivatore"));
        auto* d = Frm.add(1, new ui::Frame(f, QStringLiteral("Familiare")));
        // After the frame come the boxes for surname, name and tax code, 11, 12 and 13. The
        // accessors at the end of the file repeat these numbers, so both places must change
        // together.
        c.familiari(f, r, 0, 8, 11, d, 11, 12, 13, cmbColtivatore, 6, 7);
        c.svuota(4, f, r);
    }

    // Tab 5: enabling titles, on SSTab2.
    c.titoliAbilitativi(5, {QStringLiteral("Iscrizioni in albi, ruoli,... (A5)"),
                            QStringLiteral("Licenze o autorizzazioni (A6)"),
                            QStringLiteral("Segn. inizio attività (A7 - AC)")});
    // Possible only now: SSTab2 was created by the titoliAbilitativi call just above.
    p = pagina(*SSTab2, 0);
    {
        auto* f = c.riquadro(41, p, QStringLiteral("A5 / ISCRIZIONI IN ALBI, RUOLI, ...ED ISCRIZIONI ABILITANTI"));
        Pagina r(f);
        // Neither band has a change date in this window, hence the two -1; 3 and 7 are the notice
        // dates. The bands stand above the rolls here and below them in the change window.
        c.fasce(r, f, -1, 3, -1, 7, QStringLiteral("frImpreseFacchinaggio"));
        // Must precede albi, which lays out txtPrv and CmbPrv without creating them.
        txtPrv = c.codice(f, QStringLiteral("txtPrv"), 2);
        CmbPrv = c.combo(f, QStringLiteral("CmbPrv"));
        c.albi(f, r, 1, 9, 10, 6, 28, 5, 3, 4, 2);
        c.svuota(41, f, r);
    }
    p = pagina(*SSTab2, 1);
    {
        auto* f = c.riquadro(43, p, QStringLiteral("A6 / LICENZE O AUTORIZZAZIONI"));
        Pagina r(f);
        c.licenze(f, r, 2, 14, 15, 7, 4, 0, 1);
    }
    p = pagina(*SSTab2, 2);
    c.segnalazione(p, 47, QStringLiteral("A7 / SEGNALAZIONE CERTIFICATA DI INIZIO ATTIVITA'"));
    c.commercio(p, 63, QStringLiteral("AC / COMMERCIO AL DETTAGLIO IN SEDE FISSA (D.LGS. 114/1998)"), 6, 8);

    // Tab 6: social enterprise.
    p = pagina(*SSTab1, 6);
    {
        auto* f = c.riquadro(45, p, QStringLiteral("AL / IMPRESA SOCIALE"));
        TxtIscrImpSoc = c.nascosta(f, QStringLiteral("TxtIscrImpSoc"));
        // In this window registration is a single tick; the change window offers two options
        // instead, registration and cancellation, with a hidden box for each.
        ChkIscrImpSoc = new ui::CheckBox(f, QStringLiteral("Iscrizione sez. imp. sociale"));
        ChkIscrImpSoc->setName(QStringLiteral("ChkIscrImpSoc"));
        Pagina r(f);
        r.riga(QStringLiteral("Data della dichiarazione"), {c.data(30, f), ChkIscrImpSoc})
            .riga(QStringLiteral("numero lavoratori svantaggiati "),
                  {c.numero(22, f), etichetta(f, QStringLiteral("numero lavoratori disabili")), c.numero(23, f)});
        c.impresaSociale(f, r, 3, 6, 5, 2, 4);
        c.svuota(45, f, r);
    }
}

// Fills the ten tabs of the change window, with its own numbering of the same arrays. Unlike the
// start window, most panels begin with the date from which the change applies.
void Frm_32_ModuloS5::costruisciModifica() {
    const char* const schede[] = {"Sez. A - Estremi della domanda/denuncia (A)",
                                  "Sez. B - Cancellazione sezione speciale impr. agricolo (C3)",
                                  "Sez. B - Variazione di insegna della sede (B1)",
                                  "Sez. B -  Variazione di attività nella sede (B2)",
                                  "Sez. B - Attività Agricola Impresa (BA - BB)",
                                  "Sez. B - Variaz. lavoro prestato da terzi (BD)",
                                  "Sez. B - Titoli abilitativi (B4-B5-B6-B9)",
                                  "Sez. B - Attività Prevalente  Impresa (BC)",
                                  "Sez. B - Numero addetti impresa (B10)",
                                  "Sez. B - Impresa sociale (BL)"};
    for (int t = 0; t < 10; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    Costruttore c(*this);
    txt.add(0, c.nascosta(body(), QString()));

    // Tab 0: A.
    c.estremi(pagina(*SSTab1, 0), 7, 6);

    // Tab 1: cancellation from the farmers' section.
    QVBoxLayout* p = pagina(*SSTab1, 1);
    {
        auto* f = c.riquadro(32, p,
                             QStringLiteral("C3 / CANCELLAZIONE DALLA SEZIONE SPECIALE QUALIFICA IMPRENDITORI AGRICOLI"));
        // The cause's code box and combo are created first because they are passed, with the date
        // and the three options, to the function that lays out the rows.
        TxtCausaCessaz = c.codice(f, QStringLiteral("TxtCausaCessaz"), 2);
        CmbCausaCessaz = c.combo(f, QStringLiteral("CmbCausaCessaz"));
        Pagina r = pagineS5::righeCancellazioneAgricola(f, c.data(23, f),
                                             {c.opzione(12, f, QStringLiteral("Cessazione di ogni attività")),
                                              c.opzione(14, f, QStringLiteral("Cessione dell'attività")),
                                              c.opzione(15, f, QStringLiteral("Altro motivo"))},
                                             TxtCausaCessaz, CmbCausaCessaz);
        c.svuota(32, f, r);
    }

    // Tab 2: sign.
    p = pagina(*SSTab1, 2);
    {
        auto* f = c.riquadro(52, p, QStringLiteral("B1 / VARIAZIONE DI INSEGNA DELLA SEDE"));
        auto* insegna = c.testo(14, f);
        // The text makes sense with Opt(6), the new sign, and not with Opt(5), which removes every
        // sign. It starts disabled, as neither is chosen yet.
        insegna->setEnabled(false);
        Pagina r(f);
        r.riga(QStringLiteral("Dal"), {c.data(7, f)})
            .intera(impaginazione::rigaOpzioni(f, {c.opzione(5, f, QStringLiteral("è eliminata ogni insegna")),
                                 c.opzione(6, f, QStringLiteral("la nuova insegna è la seguente"))}))
            .riga(QStringLiteral("Nuova insegna"), {insegna});
        c.svuota(52, f, r);
    }

    // Tab 3: activities at the seat.
    p = pagina(*SSTab1, 3);
    {
        auto* f = c.riquadro(9, p, QStringLiteral("B2 / VARIAZIONI DI ATTIVITA' NELLA SEDE"));
        chk = new ui::CheckBox(f, QStringLiteral("è iniziata l'attività di"));
        chk->setName(QStringLiteral("chk"));
        // The boxes run 15 started, 16 suspended, 17 resumed, 18 ceased, 19 resulting primary and
        // 1 resulting secondary. Their note links are 0, 1, 2, 3, 6 and 7, so neither number can
        // be worked out from the other.
        auto* iniziata = c.descrizione(15, f);
        auto* sospesa = c.descrizione(16, f);
        auto* ripresa = c.descrizione(17, f);
        auto* cessata = c.descrizione(18, f);
        cessata->setEnabled(false);
        auto* primaria = c.descrizione(19, f);
        auto* secondaria = c.descrizione(1, f);
        Pagina r(f);
        // In the cessation rows options and dates are numbered crosswise: Opt(11), the whole
        // activity, goes with Dtp(2), while Opt(0), a part of it, goes with Dtp(11).
        r.riga(QStringLiteral("Dal"), {c.data(8, f), chk})
            .riga(QString(), {iniziata, c.note(0, f, iniziata)}, Allarga::primo)
            .riga(QStringLiteral("Sospensione dal"),
                  {c.data(9, f), impaginazione::rigaOpzioni(f, {c.opzione(13, f, QStringLiteral("tutta l'attività di:")),
                                              c.opzione(8, f, QStringLiteral("parte dell'attività di:"))}, QString(), true)})
            .riga(QString(), {sospesa, c.note(1, f, sospesa)}, Allarga::primo)
            .riga(QStringLiteral("Ripresa dal"),
                  {c.data(10, f), impaginazione::rigaOpzioni(f, {c.opzione(10, f, QStringLiteral("tutta l'attività di:")),
                                               c.opzione(9, f, QStringLiteral("parte dell'attività di:"))}, QString(), true)})
            .riga(QString(), {ripresa, c.note(2, f, ripresa)}, Allarga::primo)
            .intera(impaginazione::rigaOpzioni(f, {c.opzione(11, f, QStringLiteral("è CESSATA TUTTA l'attività")),
                                 c.opzione(0, f, QStringLiteral("è CESSATA PARTE dell'attività di:"))}, QString(), true))
            .riga(QStringLiteral("Cessazione totale dal"),
                  {c.data(2, f), etichetta(f, QStringLiteral("Cessazione parziale dal")), c.data(11, f)})
            .riga(QString(), {cessata, c.note(3, f, cessata)}, Allarga::primo)
            .riga(QStringLiteral("Descrizione integrale attività risultante primaria"), {primaria, c.note(6, f, primaria)}, Allarga::primo)
            .riga(QStringLiteral("Descrizione integrale attività risultante secondaria"),
                  {secondaria, c.note(7, f, secondaria)}, Allarga::primo);
        // Disabled to match txt(18), the description of the ceased part. It cannot be done beside
        // that box further up, because link 3 is created only while the rows are laid out.
        lblNote(3).setEnabled(false);
        c.svuota(9, f, r);
    }

    // Tab 4: agriculture.
    p = pagina(*SSTab1, 4);
    c.agricoltura(p, 60, QStringLiteral("BA / ATTIVITÀ AGRICOLA DELL'IMPRESA"), 12, 20, 5);
    c.imprenditoreAgricolo(p, 62, QStringLiteral("BB / DICHIARAZIONE DI IMPRENDITORE AGRICOLO"), 1, 15);

    // Tab 5: work by third parties and family members.
    p = pagina(*SSTab1, 5);
    {
        auto* f = c.riquadro(24, p,
                             QStringLiteral("BD / VARIAZIONI DI LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI "
                                            "ALL'ATTIVITÀ DELL'IMPRESA"));
        Pagina r(f);
        // Dates and numbers pair up as Dtp(24) with txt(31) for permanent workers and Dtp(25) with
        // txt(30) for the days of temporary ones; Dtp(26) dates the family members.
        r.riga(QStringLiteral("Dal"), {c.data(24, f), etichetta(f, QStringLiteral("i lavoratori a tempo indeterminato sono")),
                                       c.numero(31, f)})
            .riga(QStringLiteral("Dal"),
                  {c.data(25, f),
                   etichetta(f, QStringLiteral("le giornate lavorative prestate da lavoratori a tempo determinato sono")),
                   c.numero(30, f)})
            .riga(QStringLiteral("Familiari che partecipano all'attività dal"), {c.data(26, f)});
        auto* col = cmbCol.add(0, new ui::ComboBox(f, ui::vbComboDropDownList));
        auto* d = Fra.add(12, new ui::Frame(f, QStringLiteral("Familiare")));
        // Surname, name and tax code run downwards here, 29, 28 and 27. Swapping them would put
        // the values in the wrong fields without any error, and the accessors below rely on the
        // same numbers.
        c.familiari(f, r, 3, 3, 2, d, 29, 28, 27, col, 0, 1);
        c.svuota(24, f, r);
    }

    // Tab 6: enabling titles, on SSTab2.
    c.titoliAbilitativi(6, {QStringLiteral("Iscrizioni in albi, ruoli, ... (B4)"),
                            QStringLiteral("Licenze o autorizzazioni  (B5)"),
                            QStringLiteral("Segn. inizio attività (B6-B9)")});
    p = pagina(*SSTab2, 0);
    {
        auto* f = c.riquadro(58, p, QStringLiteral("B4 / ISCRIZIONI IN ALBI, RUOLI, ...ED ISCRIZIONI ABILITANTI"));
        Pagina r(f);
        r.riga(QStringLiteral("Variazione delle iscrizioni dal"), {c.data(0, f)});
        // One box is reachable in two ways, as txtPrvMatrice(0) and as txtPrv. The plain member
        // lets albi serve both windows; the next line does the same for the combo.
        txtPrv = txtPrvMatrice.add(0, c.codice(f, QString(), 2));
        CmbPrv = CmbPrvMatrice.add(0, c.combo(f, QString()));
        c.albi(f, r, 0, 6, 7, 25, 11, 8, 5, 4, 16);
        // Here both bands have a change date, Dtp(22) for cleaning and Dtp(4) for porterage, so
        // the row left out in the start window appears.
        c.fasce(r, f, 22, 17, 4, 3, QStringLiteral("frImpresefacchinaggio"));
        c.svuota(58, f, r);
    }
    p = pagina(*SSTab2, 1);
    {
        auto* f = c.riquadro(44, p, QStringLiteral("B5 / LICENZE O AUTORIZZAZIONI"));
        Pagina r(f);
        r.riga(QStringLiteral("Variazione delle licenze dal"), {c.data(1, f)});
        c.licenze(f, r, 2, 16, 17, 26, 21, 14, 15);
        c.svuota(44, f, r);
    }
    p = pagina(*SSTab2, 2);
    c.segnalazione(p, 48, QStringLiteral("B6 / SEGNALAZIONE CERTIFICATA DI INIZIO ATTIVITA'"));
    c.commercio(p, 64, QStringLiteral("B9 / COMMERCIO AL DETTAGLIO IN SEDE FISSA (D.LGS. 114/1998)"), 20, 23);

    // Tab 7: main activity of the company.
    p = pagina(*SSTab1, 7);
    {
        auto* f = c.riquadro(54, p, QStringLiteral("BC / ATTIVITÀ PREVALENTE DELL'IMPRESA"));
        // Panel BC has no question on whether the activity matches that of the seat, so the
        // description stands without options; its note link is 4, as in D1.
        auto* a = c.descrizione(22, f);
        Pagina r(f);
        r.riga(QStringLiteral("Dal"), {c.data(14, f)})
            .riga(QStringLiteral("Descrizione integrale dell'attività prevalente"), {a, c.note(4, f, a)}, Allarga::primo);
        c.opere(f, r);
        c.svuota(54, f, r);
    }

    // Tab 8: staff numbers.
    p = pagina(*SSTab1, 8);
    {
        auto* f = c.riquadro(26, p, QStringLiteral("B10/ NUMERO DI ADDETTI DELL' IMPRESA / INPS SEDE"));
        Pagina r(f);
        // Employees are txt(3) and independent workers txt(2), family helpers txt(4) and partners
        // txt(5); the start window has 4, 5, 18 and 17 for the same four figures.
        r.riga(QStringLiteral("Dal"), {c.data(5, f)})
            .riga(QStringLiteral("nr. di addetti dipendenti"),
                  {c.numero(3, f), etichetta(f, QStringLiteral("nr. di addetti indipendenti")), c.numero(2, f)})
            .riga(QStringLiteral("nr. Familiari Coadiutori"),
                  {c.numero(4, f), etichetta(f, QStringLiteral("nr. Soci")), c.numero(5, f)})
            .intera(c.lavorazioneInSerie(f))
            .riga(QStringLiteral("Inizio attività con dipendenti"),
                  {c.data(19, f), etichetta(f, QStringLiteral("Sospensione")), c.data(27, f)})
            .riga(QStringLiteral("Ripresa attività con dipendenti"),
                  {c.data(28, f), etichetta(f, QStringLiteral("Cessazione")), c.data(29, f)})
            .intera(c.cuaf(f, {7, 3, 4, 2, 1}, 13, 6));
        c.svuota(26, f, r);
    }

    // Tab 9: social enterprise.
    p = pagina(*SSTab1, 9);
    {
        auto* f = c.riquadro(46, p, QStringLiteral("BL / IMPRESA SOCIALE"));
        TxtIscrImpSoc = c.nascosta(f, QStringLiteral("TxtIscrImpSoc"));
        TxtCancImpSoc = c.nascosta(f, QStringLiteral("TxtCancImpSoc"));
        auto* motivo = c.testo(8, f);
        // The reason belongs to Opt(17), the cancellation, so the box starts disabled until that
        // choice can be made.
        motivo->setEnabled(false);
        Pagina r(f);
        r.riga(QStringLiteral("Data della dichiarazione"), {c.data(30, f)})
            .intera(impaginazione::rigaOpzioni(f, {c.opzione(16, f, QStringLiteral("Iscrizione sez. imp. sociale")),
                                 c.opzione(17, f, QStringLiteral("Cancellazione sez. imp. Sociale"))}))
            .riga(QStringLiteral("Motivo Cancellazione"), {motivo})
            .riga(QStringLiteral("numero lavoratori svantaggiati "),
                  {c.numero(9, f), etichetta(f, QStringLiteral("numero lavoratori disabili")), c.numero(10, f)});
        c.impresaSociale(f, r, 1, 4, 8, 9, 4);
        c.svuota(46, f, r);
    }
}

// This and the next four accessors hide the different numbering, so that other code can ask for a
// role and not for an index. Each pair of numbers must equal those used in costruisciInizio and
// costruisciModifica.
ui::TextBox& Frm_32_ModuloS5::casellaChiave() const { return txt(inizio() ? 14 : 0); }
ui::TextBox& Frm_32_ModuloS5::cognomeFamiliare() const { return txt(inizio() ? 11 : 29); }
ui::TextBox& Frm_32_ModuloS5::nomeFamiliare() const { return txt(inizio() ? 12 : 28); }
ui::TextBox& Frm_32_ModuloS5::codiceFiscaleFamiliare() const { return txt(inizio() ? 13 : 27); }
// Each window creates just one of the two combos, so the test must come before either is touched:
// cmbColtivatore is set in the start window and cmbCol(0) in the change window.
ui::ComboBox& Frm_32_ModuloS5::coltivatore() const { return inizio() ? *cmbColtivatore : cmbCol(0); }

// Goes from a role to its place in griglie through pannelli_, because the same grid has different
// numbers in the two windows: the rolls are Grid(1) in the start window and Grid(0) in the change
// window.
PannelloGriglia& Frm_32_ModuloS5::pannello(Pannello ruolo) { return griglie.at(static_cast<size_t>(pannelli_[ruolo])); }
