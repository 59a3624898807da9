/*
 * Builds the window of form AA, kept in table MODULO_AA, on top of the FormModulo skeleton. The
 * constructor makes the tabs, then the controls, then the two grids, then the handlers, and each
 * step uses what the earlier ones created. Controls live in indexed arrays (txt, Chc, Dtp, Cmd),
 * and the index ties a box to its column, filter and handler. CostruisciInfoControl binds controls
 * to columns, DopoLettura restores the enabled states after a reading, and ScriviRigaModulo brings
 * the workers' totals up to date before the row is written. Several visible codes are backed by a
 * hidden box holding their description, which is the value stored beside the code or in its place.
 */
#include "desktop/forms/aa_r_ta/Frm_34_ModuloAA.h"

#include "core/common/Globali.h"
#include "desktop/forms/aa_r_ta/Occorrenze.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/TabelleModulo.h"
#include "desktop/framework/funzioniGUI.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Used both for the window's identity and for the bindings in CostruisciInfoControl, so the two
// name the same table.
const QString kTabella = QStringLiteral("MODULO_AA");
const QString kTitoloSede = QString::fromUtf8("Riq. 1 / SEDE DELL'ATTIVITÀ ARTIGIANA");

FormModulo::Identita identitaAA() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(34) Registro delle Imprese - Modulo AA");
    i.codiceModulo = QStringLiteral("7");
    i.tabella = kTabella;
    i.campoChiave = QStringLiteral("IDModuloAA");
    i.paginaAiuto = QStringLiteral("MODULO-AA.htm");
    i.origineNote = QStringLiteral("AA");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    // The workers' totals are summed after the deletions, inside the save.
    i.cancellazioni = FormModulo::OrdineCancellazioni::primaDellaRiga;
    i.iconaDataErrata = ui::vbOKOnly;
    return i;
}

// A number of a box, 0 for an empty or unreadable one.
long intero(const QString& testo) {
    bool ok = false;
    // The whole text must be a number that fits a long: " 12 " gives 12, while "12a", an empty box
    // or an overflowing number clears ok and counts as 0.
    const long n = testo.trimmed().toLong(&ok);
    return ok ? n : 0;
}

// A long caption of a check box broken into lines of about 100 characters,
// so that the declarations fit the window.
QString aCapo(const char* didascalia) {
    // The captions hold accented letters, so they are decoded as UTF-8 before lengths are
    // measured; counting bytes would break the lines too early.
    QString testo = QString::fromUtf8(didascalia);
    // Takes the last space within 100 characters of the line's start and turns it into a line
    // break, which leaves the length and the later positions unchanged. With 250 characters and
    // spaces at 97 and 190, the search from 100 finds 97, the next line starts at 98, the search
    // from 198 finds 190, and the remaining 59 characters end the loop.
    for (int inizio = 0; testo.size() - inizio > 100;) {
        const int spazio = testo.lastIndexOf(QLatin1Char(' '), inizio + 100);
        // No space after the line's start, as with a single word of over 100 characters: the rest
        // stays in one piece, and without this exit the loop would not advance.
        if (spazio <= inizio) break;
        testo[spazio] = QLatin1Char('\n');
        inizio = spazio + 1;
    }
    return testo;
}

}  // namespace

Frm_34_ModuloAA::Frm_34_ModuloAA() : FormModulo(QStringLiteral("Frm_34_ModuloAA"), identitaAA()) {
    SSTab1 = aaRta::schedeFinestra(body(), barraComandi(), QStringLiteral("SSTab1"),
                                   {"Generalità artigiane", "Sede dell'attività artigiana (1)", "Attività (2)",
                                    "Maestranze (3)", "Attrezzature e macchinari (4)", "Cancellazione (5)",
                                    "Dati integrativi (6)"});
    schedePrincipali = SSTab1;
    // The order is binding: the grids take the addresses of Grid, Cmd, Fra and txt entries made by
    // the pages, and the behaviours use the text, date and check boxes as well.
    costruisciSchede();
    costruisciGriglie();
    costruisciComportamenti();
}

Frm_34_ModuloAA::~Frm_34_ModuloAA() = default;

// ---- Pages -----------------------------------------------------------------------

void Frm_34_ModuloAA::costruisciSchede() {
    using namespace impaginazione;
    // Number 1 is kept for the caption of the artisan register number, which Chc_Click and
    // DopoLettura enable and disable by that index. The running numbers of the other captions
    // therefore begin at 2.
    int nLbl = 2;
    // These helpers create a control and file it under a fixed index. The index is what
    // CostruisciInfoControl, the filters and the handlers refer to, so renumbering a box here
    // means changing it in all those places.
    auto testo = [this](int i, QWidget* g, bool multiriga = false) { return txt.add(i, new ui::TextBox(g, multiriga)); };
    auto scelta = [this](int i, QWidget* g, const char* d) {
        return Chc.add(i, new ui::CheckBox(g, aCapo(d)));
    };
    auto data = [this](int i, QWidget* g) { return Dtp.add(i, casellaCodice(g, 12)); };
    auto memo = [&](int i, QWidget* g) {
        auto* t = testo(i, g, true);
        t->setMinimumHeight(70);
        return t;
    };
    // The form row's key, not bound: the grids' rows take it as their parent.
    txt.add(20, casellaNascosta(body()));

    // ---- Tab 0: panel 65 ----
    {
        QWidget* p = paginaScorrevole(*SSTab1, 0);
        auto* v = colonna(p);
        auto* g = new ui::Frame(p, QString::fromUtf8("GENERALITÀ ARTIGIANE"));
        lbl.add(1, new ui::Label(g, QStringLiteral("Se posizione già iscritta, inserire Numero Albo Artigiani")));
        Pagina(g).etichette(lbl, nLbl)
            .intera(scelta(0, g, "Richiesta di iscrizione artigiana"))
            .riga(&lbl(1), {testo(0, g)}, Allarga::nessuno);
        txt(0).setMaximumWidth(90);
        v->addWidget(g);
        auto* d = new ui::Frame(p, QStringLiteral("DICHIARAZIONI"));
        Pagina pd(d);
        pd.intera(scelta(1, d,
                         "Il/I sottoscritto/i dichiara/dichiarano di non essere titolare/soci partecipanti artigiani "
                         "di altra impresa. Dichiara/dichiarano altresì di non rientrare in nessuna delle clausole di "
                         "esclusione previste dalla normativa vigente."))
            .intera(scelta(2, d,
                           "Il/I sottoscritto/i dichiara/dichiarano sotto la propria responsabilità, ai sensi degli "
                           "artt.46 e 47 del testo unico sulla documentazione amministrativa DPR 445/2000, "
                           "consapevole/i che le dichiarazioni mendaci, la falsità negli atti falsi comportano "
                           "l'applicazione delle sanzioni penali previste dall'art.76 e la decadenza dai benefici "
                           "conseguiti ai sensi dell'art. 75 del medesimo testo unico, quanto di seguito riportato."))
            .intera(scelta(3, d,
                           "Si richiede per i soggetti partecipanti all'attività, l'iscrizione negli elenchi "
                           "previdenziali di cui alla legge 4/7/1959, 463."));
        v->addWidget(d);
        // The number given to pulsanteSvuota is the panel number that the same boxes carry in
        // CostruisciInfoControl, and on every page the two agree. Apart from this first tab, with
        // 65, it is one more than the number in the printed heading: heading 1 is panel 2, heading
        // 6 is panel 7.
        v->addLayout(fila({}, {pulsanteSvuota(65, p)}));
        v->addStretch(1);
    }

    // ---- Tab 1: panel 2, the seat ----
    {
        QWidget* p = paginaScorrevole(*SSTab1, 1);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QString::fromUtf8("1 / SEDE DELL'ATTIVITÀ ARTIGIANA"));
        // The address has a frame of its own because AbilitaIndirizzoSede empties and disables
        // everything in Fra(2). The date, the "Presso la sede legale" box and the boxes on where
        // the work is done belong to other parents, so they keep their values and stay usable.
        auto* f = Fra.add(2, new ui::Frame(r));
        txtStato.add(0, casellaNascosta(f));
        // Box and combo of the state are both hidden and neither is bound to a column. The value
        // set here is put back by Chc_Click after the frame has been emptied, and by DopoLettura
        // when the box is found empty.
        txtStato(0).setText(QStringLiteral("I"));
        cmbStato.add(0, comboCodice(f));
        cmbStato(0).setVisible(false);
        txtPrv.add(0, casellaCodice(f, 3));
        CmbPrv.add(0, comboCodice(f));
        txtComune = nominato(new ui::TextBox(f), QStringLiteral("txtComune"));
        cmdCerca.add(0, new ui::CommandButton(f, QStringLiteral("Ce&rca")));
        cmdNormalizza.add(0, new ui::CommandButton(f, QStringLiteral("&Normalizza")));
        // Hidden companion of the address, handed to the address block as its normalizzazione box.
        // It is tied to column IQRiq2 just when the normalizer is present.
        txt.add(35, casellaNascosta(f));
        Pagina(f).etichette(lbl, nLbl)
            .riga(QStringLiteral("Comune"), {txtComune, &cmdCerca(0)})
            .riga(QStringLiteral("Provincia"), {&txtPrv(0), &CmbPrv(0), &txtStato(0), &cmbStato(0)})
            .riga(QStringLiteral("Cap"), {testo(21, f)}, Allarga::nessuno)
            .riga(QStringLiteral("Frazione o località"), {testo(1, f)})
            .riga(QStringLiteral("Via, Viale, Piazza ..."), {testo(2, f)})
            .riga(QStringLiteral("Numero civico"), {testo(3, f)}, Allarga::nessuno)
            .riga(QStringLiteral("Presso"), {testo(4, f)})
            .intera(fila({}, {&cmdNormalizza(0), &txt(35)}));
        txt(21).setMaximumWidth(80);
        txt(3).setMaximumWidth(90);
        auto* dove = new QWidget(r);
        Pagina pw(dove);
        pw.intera(scelta(4, dove, "Presso appositi locali dell'abitazione"))
            .intera(scelta(5, dove, "Presso il richiedente la prestazione"))
            .intera(scelta(6, dove, "Presso altra sede designata"))
            .intera(scelta(7, dove, "In forma ambulante o di posteggio"));
        Pagina(r).etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(0, r)}, Allarga::nessuno)
            .riga(QString::fromUtf8("la sede dell'attività è:"), {scelta(9, r, "Presso la sede legale")})
            .intera(f)
            .riga(QString::fromUtf8("L'impresa esercita l'attività artigiana:"), {dove})
            .riga(QStringLiteral("Informazioni supplementari"), {memo(5, r)})
            .riga(QString(), {collegamentoNote(0, r, &txt(5)), pulsanteSvuota(2, r)});
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 2: panel 3, the activity ----
    {
        QWidget* p = paginaScorrevole(*SSTab1, 2);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QString::fromUtf8("2 / ATTIVITÀ ARTIGIANA"));
        TxtCodCarAttiv = casellaCodice(r, 2, QStringLiteral("TxtCodCarAttiv"));
        CmbCodCarAttiv = comboCodice(r, QStringLiteral("CmbCodCarAttiv"));
        // This hidden box, not the code, is what goes to the table (column attivitaPrevalente).
        // Code and combo serve to choose it, and its onChange handler finds the combo's row again
        // from the text after a reading.
        TxtCarAttivDesc = casellaNascosta(r, QStringLiteral("TxtCarAttivDesc"));
        TxtCarAttivDesc->setLocked(true);
        TxtCodReqArtig = casellaCodice(r, 3, QStringLiteral("TxtCodReqArtig"));
        CmbCodReqArtig = comboCodice(r, QStringLiteral("CmbCodReqArtig"));
        Pagina(r).etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(1, r)}, Allarga::nessuno)
            .riga(QString::fromUtf8("il carattere prevalente dell'attività è il seguente :"),
                  {TxtCodCarAttiv, CmbCodCarAttiv, TxtCarAttivDesc})
            .riga(QString::fromUtf8("Descrizione integrale dell'attività artigiana"), {memo(6, r)})
            .riga(QString(), {collegamentoNote(1, r, &txt(6))})
            .riga(QStringLiteral("Acquisizione requisiti artigiani (artt.2,3 Legge 443/1985)"),
                  {TxtCodReqArtig, CmbCodReqArtig})
            .riga(QStringLiteral("Descrizione"), {testo(7, r)})
            .riga(QString(), {pulsanteSvuota(3, r)});
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 3: panel 4, the workers ----
    {
        QWidget* p = paginaScorrevole(*SSTab1, 3);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("3 / MAESTRANZE OCCUPATE"));
        auto* griglia = Grid.add(0, new ui::FlexGrid(r, 2, 7));
        griglia->setMinimumHeight(120);
        auto* aggiungi = Cmd.add(1, new ui::CommandButton(r, QStringLiteral("Aggiungi")));
        auto* cancella = Cmd.add(2, new ui::CommandButton(r, QStringLiteral("Cancella")));
        auto* f = Fra.add(0, new ui::Frame(r));
        TxtCodMaestranze = casellaCodice(f, 3, QStringLiteral("TxtCodMaestranze"));
        CmbCodMaestranze = comboCodice(f, QStringLiteral("CmbCodMaestranze"));
        TxtMaestranzeDesc = casellaNascosta(f, QStringLiteral("TxtMaestranzeDesc"));
        auto* numeri = new QWidget(f);
        auto* h = new QHBoxLayout(numeri);
        h->setContentsMargins(0, 0, 0, 0);
        for (auto [i, d] : {std::pair{8, "Maschi"}, {9, "Femmine"}, {10, "Totale"}}) {
            h->addWidget(lbl.add(nLbl++, new ui::Label(numeri, QString::fromLatin1(d))));
            h->addWidget(testo(i, numeri));
            txt(i).setMaximumWidth(70);
        }
        h->addStretch(1);
        // Locked because totaleMaestranze computes it from boxes 8 and 9.
        txt(10).setLocked(true);
        auto* ok = Cmd.add(7, new ui::CommandButton(f, QStringLiteral("Ok")));
        auto* annulla = Cmd.add(6, new ui::CommandButton(f, QStringLiteral("Annulla")));
        ok->setVisible(false);
        annulla->setVisible(false);
        Pagina(f).etichette(lbl, nLbl)
            .riga(QStringLiteral("Tipo Maestranza"), {TxtCodMaestranze, CmbCodMaestranze, TxtMaestranzeDesc})
            .riga(QString(), {numeri, ok, annulla});
        auto* totali = new QWidget(r);
        auto* ht = new QHBoxLayout(totali);
        ht->setContentsMargins(0, 0, 0, 0);
        // Column totals of the whole grid, locked and filled by ScriviRigaModulo from the stored
        // rows. Nothing else in this class recomputes them, so a change to a row does not show
        // here until the form is saved.
        for (int i : {11, 12, 13}) {
            ht->addWidget(testo(i, totali));
            txt(i).setLocked(true);
            txt(i).setMaximumWidth(70);
        }
        ht->addStretch(1);
        Pagina(r).etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(2, r)}, Allarga::nessuno)
            .intera(lbl.add(nLbl++, new ui::Label(r, QStringLiteral("le maestranze occupate sono le seguenti:"))))
            .intera(griglia)
            .intera(fila({}, {aggiungi, cancella}))
            .intera(f)
            .riga(QStringLiteral("Totali"), {totali})
            .riga(QString(), {pulsanteSvuota(4, r)});
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 4: panel 5, equipment ----
    {
        QWidget* p = paginaScorrevole(*SSTab1, 4);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("4 / ATTREZZATURE E MACCHINARI"));
        Pagina(r).etichette(lbl, nLbl)
            .riga(QString::fromUtf8("Elenco macchinari di proprietà"), {memo(14, r)})
            .riga(QString(), {collegamentoNote(3, r, &txt(14))})
            .riga(QStringLiteral("Elenco macchinari ad altro titolo"), {memo(15, r)})
            .riga(QString(), {collegamentoNote(4, r, &txt(15)), pulsanteSvuota(5, r)});
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 5: panel 6, cancellation ----
    {
        QWidget* p = paginaScorrevole(*SSTab1, 5);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("5 / CANCELLAZIONE DALL'ALBO IMPRESE ARTIGIANE"));
        // Unlike the prevailing activity, the cancellation reason is stored twice, as code
        // (codiceCessazione) and as description (descrizioneCessazione, through the hidden box).
        txtCodCancAlbo = casellaCodice(r, 3, QStringLiteral("txtCodCancAlbo"));
        CmbCodCancAlbo = comboCodice(r, QStringLiteral("CmbCodCancAlbo"));
        txtDescCancAlbo = casellaNascosta(r, QStringLiteral("txtDescCancAlbo"));
        auto* nb = lbl.add(nLbl++, new ui::Label(r, QStringLiteral(
                                                        "N.B. Nel caso in cui l'impresa richieda la cancellazione dal "
                                                        "Registro delle Imprese, compilare l'idoneo riquadro sulla "
                                                        "relativa modulistica")));
        nb->setWordWrap(true);
        Pagina(r).etichette(lbl, nLbl)
            .intera(scelta(8, r, "Cessa solo dall'albo artigiani"))
            .riga(QStringLiteral("Altro motivo"), {testo(16, r)})
            .riga(QStringLiteral("Data cessazione"), {data(3, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Causale cessazione"), {txtCodCancAlbo, CmbCodCancAlbo, txtDescCancAlbo})
            .intera(nb)
            .riga(QString(), {pulsanteSvuota(6, r)});
        v->addWidget(r);
        v->addStretch(1);
    }

    // ---- Tab 6: panel 7, integrative data ----
    {
        QWidget* p = paginaScorrevole(*SSTab1, 6);
        auto* v = colonna(p);
        auto* r = new ui::Frame(p, QStringLiteral("6 / DATI INTEGRATIVI ARTIGIANI"));
        auto* griglia = Grid.add(1, new ui::FlexGrid(r, 2, 4));
        griglia->setMinimumHeight(110);
        auto* aggiungi = Cmd.add(4, new ui::CommandButton(r, QStringLiteral("A&ggiungi")));
        auto* cancella = Cmd.add(3, new ui::CommandButton(r, QStringLiteral("Canc&ella")));
        auto* f = Fra.add(1, new ui::Frame(r));
        TxtCodDatiInteg = casellaCodice(f, 3, QStringLiteral("TxtCodDatiInteg"));
        CmbCodDatiInteg = comboCodice(f, QStringLiteral("CmbCodDatiInteg"));
        auto* ok = Cmd.add(0, new ui::CommandButton(f, QStringLiteral("Ok")));
        auto* annulla = Cmd.add(5, new ui::CommandButton(f, QStringLiteral("Annulla")));
        ok->setVisible(false);
        annulla->setVisible(false);
        auto* suggerimento = lbl.add(nLbl++, new ui::Label(f, QStringLiteral(
                                                                  "(Indicare nella descrizione le informazioni "
                                                                  "richieste della tipologia del relativo codice)")));
        suggerimento->setWordWrap(true);
        Pagina(f).etichette(lbl, nLbl)
            .riga(QStringLiteral("Codice"), {TxtCodDatiInteg, CmbCodDatiInteg})
            .intera(suggerimento)
            .riga(QStringLiteral("Descrizione:"), {memo(17, f)})
            .riga(QString(), {collegamentoNote(5, f, &txt(17)), ok, annulla});
        Pagina(r).etichette(lbl, nLbl)
            .riga(QStringLiteral("Dal"), {data(4, r)}, Allarga::nessuno)
            .riga(QStringLiteral("Estremi iscrizione INAIL"), {testo(18, r)})
            .intera(griglia)
            .intera(fila({}, {aggiungi, cancella}))
            .intera(f)
            .riga(QString(), {pulsanteSvuota(7, r)});
        v->addWidget(r);
        v->addStretch(1);
    }

    // The tab numbers follow the order of the captions given to schedeFinestra in the constructor,
    // as do those passed to paginaScorrevole. Inserting a tab in the middle shifts both lists.
    ancore = {{SSTab1, 0, QString()},
              {SSTab1, 1, QStringLiteral("#SedeAttivita")},
              {SSTab1, 2, QStringLiteral("#Attivita")},
              {SSTab1, 3, QStringLiteral("#Maestranze")},
              {SSTab1, 4, QStringLiteral("#Attrezzature")},
              {SSTab1, 5, QStringLiteral("#Cancellazione")},
              {SSTab1, 6, QStringLiteral("#DatiIntegrativi")}};
}

// ---- Grids --------------------------------------------------------------------------

void Frm_34_ModuloAA::costruisciGriglie() {
    // Reads the panel's table and number at the moment of the call, so g.tabella and g.riquadro
    // must be set before the first lega. The bindings go in the panel's own infoControl, apart
    // from those of the form row.
    auto lega = [](PannelloGriglia& g, ui::Control* c, const char* campo, bool obbligatorio) {
        funzioniGUI::AggiungiInfoControllo(g.infoControl, c, g.tabella, g.riquadro, QString::fromLatin1(campo),
                                           obbligatorio, false, -1, false);
    };
    PannelloGriglia m;
    m.riquadro = 4;
    m.griglia = &Grid(0);
    // The order is add, delete, Ok, Annulla. The Cmd indices do not follow it: they are 1, 2, 7, 6
    // here and 4, 3, 0, 5 for the integrative data.
    m.pulsanti = {&Cmd(1), &Cmd(2), &Cmd(7), &Cmd(6)};
    m.dettaglio = &Fra(0);
    m.tabella = QStringLiteral("MODULO_AA_MAESTRANZE");
    m.campoPadre = QStringLiteral("ID_MODULO_AA");
    m.campoChiave = QStringLiteral("IDMaestranza");
    m.colonne = QStringLiteral("codiceMaestranza, MaestranzaDesc, nrMaschi, nrFemmine, Totale");
    // One heading more than the columns listed above, because the row's key comes first as column
    // 0. The code is then column 1, the description 2, the males 3, the females 4 and the total 5,
    // and colonneNascoste and colonneDettaglio count the same way.
    m.intestazioni = {QStringLiteral("IDMaestranza"), QStringLiteral("Cod Maestranza"),
                      QStringLiteral("Tipo Maestranza"), QStringLiteral("Maschi"),
                      QStringLiteral("Femmine"), QStringLiteral("Totale")};
    // Hides the key and the bare code, since the description in column 2 already tells the kind.
    // The other grid hides the key alone and shows its code.
    m.colonneNascoste = {0, 1};
    lega(m, TxtCodMaestranze, "codiceMaestranza", false);
    lega(m, TxtMaestranzeDesc, "MaestranzaDesc", true);
    lega(m, &txt(8), "nrMaschi", false);
    lega(m, &txt(9), "nrFemmine", false);
    lega(m, &txt(10), "Totale", false);
    m.colonneDettaglio = {{1, TxtCodMaestranze}, {2, TxtMaestranzeDesc}, {3, &txt(8)}, {4, &txt(9)}, {5, &txt(10)}};
    m.senzaConferma = true;
    // The position in griglie matters: the table of codes in costruisciComportamenti refers to the
    // workers as grid 0 and to the integrative data as grid 1. The panel is complete at this
    // point, as a later change to the local m would not reach the stored one.
    griglie.push_back(m);

    PannelloGriglia d;
    d.riquadro = 7;
    d.griglia = &Grid(1);
    d.pulsanti = {&Cmd(4), &Cmd(3), &Cmd(0), &Cmd(5)};
    d.dettaglio = &Fra(1);
    d.tabella = QStringLiteral("MODULO_AA_DATI_INTEGRATIVI");
    d.campoPadre = QStringLiteral("ID_MODULO_AA");
    d.campoChiave = QStringLiteral("IDDatiIntegrativi");
    d.colonne = QStringLiteral("codiceDescrizione, descrizione");
    d.intestazioni = {QStringLiteral("IDDatiIntegrativi"), QStringLiteral("Cod. descrizione"),
                      QStringLiteral("Descrizione")};
    d.colonneNascoste = {0};
    lega(d, TxtCodDatiInteg, "codiceDescrizione", false);
    lega(d, &txt(17), "descrizione", false);
    d.colonneDettaglio = {{1, TxtCodDatiInteg}, {2, &txt(17)}};
    d.senzaConferma = true;
    griglie.push_back(d);
}

// ---- Behaviours ---------------------------------------------------------------------

void Frm_34_ModuloAA::costruisciComportamenti() {
    using namespace commonControlloInput;
    comportamenti(txt, {0, 8, 9, 10, 11, 12, 13}, FiltroTasti::cifre, PuliziaUscita::numerico);
    // Digits on entry but cleaned as text, because a postal code is not a quantity: in one such as
    // 00184 the leading zeros belong to it.
    comportamento(&txt(21), FiltroTasti::cifre, PuliziaUscita::testo);
    comportamenti(txt, {1, 2, 3, 4, 16, 18}, FiltroTasti::caratteri, PuliziaUscita::testo);
    for (int i : {5, 6, 7, 14, 15, 17}) comportamento(&txt(i), FiltroTasti::caratteri, PuliziaUscita::testo).alSalvataggio = true;
    comportamento(txtComune, FiltroTasti::caratteri, PuliziaUscita::testo);
    // Five dates, one for each of panels 2, 3, 4, 6 and 7; the first tab and the equipment have
    // none. A further date needs a wider bound here.
    for (int i = 0; i <= 4; ++i) comportamento(&Dtp(i), FiltroTasti::data, PuliziaUscita::data);

    // Collects the controls of the seat's address so that the shared address handling can work on
    // them. "Presso", txt(4), is left out and behaves as a plain text box.
    BloccoIndirizzo sede;
    sede.riquadro = 2;
    sede.titoloCodici = kTitoloSede;
    sede.titoloComune = kTitoloSede;
    sede.schede = SSTab1;
    sede.scheda = 1;
    sede.stato = &txtStato(0);
    sede.comboStato = &cmbStato(0);
    sede.provincia = &txtPrv(0);
    sede.comboProvincia = &CmbPrv(0);
    sede.comune = txtComune;
    sede.frazione = &txt(1);
    sede.via = &txt(2);
    sede.civico = &txt(3);
    sede.cap = &txt(21);
    sede.normalizzazione = &txt(35);
    sede.cerca = &cmdCerca(0);
    sede.normalizza = &cmdNormalizza(0);
    // Leaving the municipality searches it each time, even unchanged or empty.
    sede.cercaAOgniUscita = true;
    indirizzi.push_back(sede);

    // One row per code box with its combo and its table of values. griglia is the index in griglie
    // of the panel whose editor holds the code, or -1 when the code belongs to the form row
    // itself.
    struct Voce {
        ui::TextBox* codice;
        ui::ComboBox* combo;
        const char* tabella;
        bool rigaVuota;
        int strettoDa;
        void (*filtro)(int&);
        bool corto, vuotoScelto;
        const char* messaggio;
        const char* titolo;
        int griglia;
    };
    // The order of the rows counts: campiCodice is filled in the same sequence and its entry 2,
    // the workers' kind, is picked by number after the loop. A row inserted above it would give
    // that flag to another code.
    const Voce voci[] = {
        {TxtCodCarAttiv, CmbCodCarAttiv, "TABELLA_APA", true, 1, FiltroPassaLettere, false, false,
         "Codice Carattere prevalente attività inserito non Corretto!", "Riq. 2 / ATTIVITA' ARTIGIANA", -1},
        {TxtCodReqArtig, CmbCodReqArtig, "TABELLA_ART", true, 2, FiltroPassaNumeri, true, true,
         "Codice Requisiti Atigiani inserito non Corretto!", "Riq. 2 / ATTIVITA'", -1},
        {TxtCodMaestranze, CmbCodMaestranze, "TABELLA_AMA", false, 2, FiltroPassaLettere, true, true,
         "Codice Maestranza inserito non Corretto!", "Riq. 3 / MAESTRANZE OCCUPATE", 0},
        {txtCodCancAlbo, CmbCodCancAlbo, "TABELLA_ACC", false, 2, FiltroPassaCaratteri, true, true,
         "Codice Causale Cessazione inserito non Corretto!", "Riq. 5 / CANCELLAZIONE DALL'ALBO IMPRESE ARTIGIANE",
         -1},
        {TxtCodDatiInteg, CmbCodDatiInteg, "TABELLA_INT", false, 2, FiltroPassaNumeri, true, true,
         "Codice Dati Integrativi inserito non Corretto!", "Riq. 6 / DATI INTEGRATIVI ARTIGIANI", 1},
    };
    // The values are passed by position, with the three parameters that are the same for every
    // code fixed at 0 here. The titles go through fromUtf8 as they come from plain character
    // strings.
    for (const Voce& v : voci)
        campiCodice.push_back(tabelleModulo::campoCodice({v.codice, v.combo, v.tabella, v.rigaVuota, 0, 0, v.strettoDa,
                                                          0, v.filtro, v.messaggio, QString::fromUtf8(v.titolo),
                                                          v.corto, v.vuotoScelto, v.griglia}));
    // The workers' kind edits the row only once a kind is chosen.
    campiCodice[2].modificaConVoce = true;

    // The descriptions stored in place of (or with) the codes.
    const auto codiceScelto = [](ui::ComboBox& c) {
        // A selected row is not enough, because a row may carry an empty code. In that case the
        // handlers below leave the description alone instead of overwriting it.
        return c.listIndex() >= 0 && !commonCombo::GetCodiceCombo(c).trimmed().isEmpty();
    };
    CmbCodCarAttiv->onClick = [this, codiceScelto] {
        if (codiceScelto(*CmbCodCarAttiv))
            TxtCarAttivDesc->setText(commonCombo::GetTestoCombo(*CmbCodCarAttiv, QStringLiteral("D")));
    };
    // The kind's description follows the choice; the code box's change alone
    // marks the window.
    CmbCodMaestranze->onClick = [this] {
        // The guard needs a name: it covers the setText below because it lives to the end of the
        // block, whereas an unnamed temporary would be gone before that line ran.
        CaricamentoModulo quieto(caricamentoInCorso);
        // With no row selected the description is emptied, whereas the other two combos keep
        // theirs when nothing is chosen. A workers row thus cannot keep the description of a kind
        // that is no longer selected.
        TxtMaestranzeDesc->setText(CmbCodMaestranze->listIndex() < 0
                                       ? QString()
                                       : commonCombo::GetTestoCombo(*CmbCodMaestranze, QStringLiteral("D")));
    };
    CmbCodCancAlbo->onClick = [this, codiceScelto] {
        if (codiceScelto(*CmbCodCancAlbo))
            txtDescCancAlbo->setText(commonCombo::GetTestoCombo(*CmbCodCancAlbo, QStringLiteral("D")));
    };
    // An emptied (or refused) code takes its stored description with it.
    TxtCodCarAttiv->onChange = [this] {
        if (TxtCodCarAttiv->text().isEmpty()) TxtCarAttivDesc->setText(QString());
    };
    TxtCodMaestranze->onChange = [this] {
        if (!TxtCodMaestranze->text().isEmpty()) return;
        CaricamentoModulo quieto(caricamentoInCorso);
        TxtMaestranzeDesc->setText(QString());
    };
    // The way back from the stored text to the combo. The activity's code is not stored, so after
    // a reading the description is the one thing from which the choice can be found. An empty
    // description is skipped and leaves the combo as it is.
    TxtCarAttivDesc->onChange = [this] {
        if (!TxtCarAttivDesc->text().isEmpty())
            commonCombo::SelezionaDescrizioneCombo(*CmbCodCarAttiv, TxtCarAttivDesc->text());
    };
    TxtMaestranzeDesc->onChange = [this] {
        if (!TxtMaestranzeDesc->text().isEmpty())
            commonCombo::SelezionaDescrizioneCombo(*CmbCodMaestranze, TxtMaestranzeDesc->text());
    };
    // Takes the length the code had when this change began, pushed by the handler that
    // DopoCaricamento puts in front. A stack is needed because changes nest: for a refused "77"
    // the outer change pushes 2, the look-up empties the box, and the inner change pushes 0 and
    // takes that 0 back. The outer one then still finds its 2. Before the wiring the stack is
    // empty and the present length serves.
    TxtCodReqArtig->onChange = [this] {
        int n = static_cast<int>(TxtCodReqArtig->text().length());
        if (!lunghezzeRequisiti_.empty()) {
            n = lunghezzeRequisiti_.back();
            lunghezzeRequisiti_.pop_back();
        }
        requisitiCambiati(n);
    };

    Chc.handle(&ui::CheckBox::onClick, [this](int i) { Chc_Click(i); });
    // The total is recomputed when males or females are validated, not at each key. The bool is
    // left untouched, so this handler never holds the user in the box.
    for (int i : {8, 9}) txt(i).onValidate = [this](bool&) { totaleMaestranze(); };
}

// A firm asking to be registered has no register number yet, so ticking box 0 empties and disables
// it; unticking enables the box but does not bring the number back. Box 9 says that the seat is
// the legal one: ticked, the address is emptied and closed; unticked, it opens empty with the
// state preset again. The other check boxes need no reaction.
void Frm_34_ModuloAA::Chc_Click(int Index) {
    if (Index == 0) {
        const bool iscrizione = Chc(0).value();
        if (iscrizione) txt(0).setText(QString());
        lbl(1).setEnabled(!iscrizione);
        txt(0).setEnabled(!iscrizione);
    } else if (Index == 9) {
        AbilitaIndirizzoSede(!Chc(9).value());
        if (!Chc(9).value()) txtStato(0).setText(QStringLiteral("I"));
    }
}

// Empties the address whichever way it is called, so it suits a click by the user and not a record
// just read. DopoLettura repeats the two enabling steps by itself for that reason, since calling
// this would wipe the address that came from the table.
void Frm_34_ModuloAA::AbilitaIndirizzoSede(bool abilita) {
    funzioniGUI::SvuotaControlliFigliGUI(*this, Fra(2));
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, Fra(2), abilita);
    Fra(2).setEnabled(abilita);
}

// "99" asks for the description of another way of acquiring the requirements.
// A whole code decides, also one the look-up refused and emptied; a shorter
// one (a deletion) leaves the description as it is.
void Frm_34_ModuloAA::requisitiCambiati(int lunghezza) {
    // The length comes from the start of the change, the text is the present one. "99" gives 2 and
    // enables the description; "12" gives 2 and disables it; a refused code gives 2 with an empty
    // text and disables it too; "9", left by a deletion, gives 1 and changes nothing.
    if (lunghezza >= 2) txt(7).setEnabled(TxtCodReqArtig->text() == QLatin1String("99"));
}

// Once wired: the length each change of the requirements' code starts from.
void Frm_34_ModuloAA::DopoCaricamento() {
    // Wiring twice would push two lengths per change against one taken back, and the stack would
    // grow with stale values that requisitiCambiati would then act on.
    if (collegato_) return;
    collegato_ = true;
    // The push has to come ahead of the other handlers of this box, because the look-up among them
    // may empty the code and the original length would be lost.
    primaGestore(TxtCodReqArtig->onChange,
                 [this] { lunghezzeRequisiti_.push_back(static_cast<int>(TxtCodReqArtig->text().length())); });
}

// The editor's total of males and females; empty below 1.
void Frm_34_ModuloAA::totaleMaestranze() {
    // "3" and "4" give "7", and "3" with an empty box gives "3". Two empty boxes, or two zeros,
    // give an empty total and not "0".
    const long totale = intero(txt(8).text()) + intero(txt(9).text());
    txt(10).setText(totale < 1 ? QString() : QString::number(totale));
}

// ---- Skeleton hooks -------------------------------------------------------------------

void Frm_34_ModuloAA::CostruisciInfoControl() {
    txt(20).setText(QString::number(idModulo));
    // The list is built from nothing at each call, so calling this again for another record does
    // not bind a control twice.
    infoControl.clear();
    auto lega = [this](ui::Control* c, int riquadro, const char* campo) {
        funzioniGUI::AggiungiInfoControllo(infoControl, c, kTabella, riquadro, QString::fromLatin1(campo), true,
                                           false, -1, false);
    };
    lega(&Chc(0), 65, "iscrizioneArtigiana");
    lega(&txt(0), 65, "numAlboArtigiano");
    lega(&Chc(1), 65, "dichiarazioni");
    lega(&Chc(2), 65, "dichiarazioniResponsabilita");
    lega(&Chc(3), 65, "dichiarazioniPrevidenza");
    lega(&Dtp(0), 2, "dataSedeAttivita");
    lega(&Chc(9), 2, "pressoSede");
    lega(&txtPrv(0), 2, "codiceProvincia");
    lega(txtComune, 2, "comune");
    lega(&txt(21), 2, "cap");
    lega(&txt(1), 2, "frazione");
    lega(&txt(2), 2, "via");
    lega(&txt(3), 2, "nrCivico");
    // Without the normalizer the column stays out of the bindings altogether, and with them out of
    // what this list reads and writes.
    if (globali().normalizzatorePresente) lega(&txt(35), 2, "IQRiq2");
    lega(&txt(4), 2, "presso");
    lega(&txt(5), 2, "informazioniSupplementari");
    lega(&Chc(4), 2, "pressoLocali");
    lega(&Chc(5), 2, "pressoRichiedente");
    lega(&Chc(6), 2, "pressoAltraSede");
    lega(&Chc(7), 2, "formaAmbulante");
    lega(&Dtp(1), 3, "dataAttivita");
    // The description is bound here and the code box TxtCodCarAttiv is not, while the requirements
    // below are stored by code. Binding both ways of the activity would need a column for the
    // code.
    lega(TxtCarAttivDesc, 3, "attivitaPrevalente");
    lega(&txt(6), 3, "descrizioneAttivita");
    lega(TxtCodReqArtig, 3, "codiceAcquisizioneRequisiti");
    lega(&txt(7), 3, "descrizioneAltroAcquisizioneRequisiti");
    lega(&Dtp(2), 4, "dataMaestranze");
    // The three totals are ordinary bound boxes, which is why ScriviRigaModulo has just to fill
    // them before the row is written.
    lega(&txt(11), 4, "totaleMaschi");
    lega(&txt(12), 4, "totaleFemmine");
    lega(&txt(13), 4, "totale");
    lega(&txt(14), 5, "elencoMacchinariPropri");
    lega(&txt(15), 5, "elencoMacchinariAltro");
    lega(&Dtp(3), 6, "dataCessazione");
    lega(&Chc(8), 6, "cessaArtigianoMantieneRI");
    lega(txtCodCancAlbo, 6, "codiceCessazione");
    lega(&txt(16), 6, "cancellazioneAltroMotivoDescrizione");
    lega(txtDescCancAlbo, 6, "descrizioneCessazione");
    lega(&Dtp(4), 7, "dataDatiIntegrativi");
    lega(&txt(18), 7, "estremiIscrizioneINAIL");
    txt(0).setMaxLength(7);
    TxtCodCarAttiv->setMaxLength(1);
    txtStato(0).setMaxLength(3);
    txt(7).setMaxLength(80);
    txt(16).setMaxLength(80);
    txt(18).setMaxLength(50);
    txt(21).setMaxLength(5);
    // Four digits each keep the sum within the five of txt(10): 9999 and 9999 make 19998.
    for (int i : {8, 9}) txt(i).setMaxLength(4);
    txt(10).setMaxLength(5);
}

// Brings the enabled states in line with the values just read, without going through Chc_Click:
// its branches empty the register number and the address, which here are data from the table. The
// state has no column, so it is preset again when the address is open and the box is empty.
void Frm_34_ModuloAA::DopoLettura() {
    const bool iscrizione = Chc(0).value();
    lbl(1).setEnabled(!iscrizione);
    txt(0).setEnabled(!iscrizione);
    const bool abilita = !Chc(9).value();
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, Fra(2), abilita);
    Fra(2).setEnabled(abilita);
    if (abilita && txtStato(0).text().isEmpty()) txtStato(0).setText(QStringLiteral("I"));
    // No change is under way here, so the present length is passed: a stored "99" opens the
    // description, any other code of two characters closes it.
    requisitiCambiati(static_cast<int>(TxtCodReqArtig->text().length()));
}

// Inside the save's transaction, after the queued deletions: the totals of
// the stored workers rows go with the form row.
bool Frm_34_ModuloAA::ScriviRigaModulo() {
    // Sums the rows in the table, not those shown in the grid. The order primaDellaRiga chosen in
    // identitaAA matters here: rows the user deleted are already gone, so they do not count in the
    // totals.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT SUM(nrMaschi) AS totMaschi, SUM(nrFemmine) AS totFemmine, SUM(Totale) AS tot "
                       "FROM MODULO_AA_MAESTRANZE WHERE ID_MODULO_AA = ?"),
        dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
    {
        // Keeps the writing of the totals from being taken for a change by the user; the guard
        // ends with this block, before the row is saved.
        CaricamentoModulo quieto(caricamentoInCorso);
        const char* campi[] = {"totMaschi", "totFemmine", "tot"};
        for (int i = 0; i < 3; ++i) {
            // A SUM over no rows yields one row of nulls, so a form without workers gets three
            // empty boxes, not zeros. The eof test covers a result without rows. The names in
            // campi follow boxes 11, 12 and 13 in order.
            const vb::Variant v = rs->eof() ? vb::Variant() : rs->value(QString::fromLatin1(campi[i]));
            txt(11 + i).setText(v.isNull() ? QString() : v.toText());
        }
    }
    rs->close();
    // Comes last because it stores the bound boxes, the three totals among them; called earlier,
    // it would write the previous sums. Its result is the outcome of the whole step.
    return FormModulo::ScriviRigaModulo();
}

void Frm_34_ModuloAA::CopiaSegni() {
    FormModulo::CopiaSegni();
    // The bound boxes of these two descriptions are hidden, so a mark on them would not be seen;
    // each is paired with the visible code box beside it. The skeleton's own copying runs first.
    ComportamentiControlli::copiaSegni(*TxtCarAttivDesc, {TxtCodCarAttiv});
    ComportamentiControlli::copiaSegni(*txtDescCancAlbo, {txtCodCancAlbo});
}
