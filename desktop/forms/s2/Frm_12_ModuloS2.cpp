// The S2 window's controls: fifteen tabs (the fifth and sixth holding two
// more each), one frame per panel, the grid panels' grids, detail frames and
// buttons.

#include "desktop/forms/s2/Frm_12_ModuloS2.h"

#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/Impaginazione.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The values that tell the shared form base which table, key, help page and notes belong to S2. It
// is a free function because its result is an argument of the base constructor, which runs before
// any member of the window exists.
FormModulo::Identita identitaS2() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(12) Registro delle Imprese - Modulo S2");
    i.codiceModulo = QStringLiteral("4");
    i.tipoModulo = 0;
    i.tabella = QStringLiteral("MODULO_S2");
    i.campoChiave = QStringLiteral("IDMODULO_S2");
    i.paginaAiuto = QStringLiteral("MODULO-S2.htm");
    i.origineNote = QStringLiteral("S2");
    // The rows still open go with the save, in its transaction.
    i.righeNellaTransazione = true;
    i.avvisoSolaLetturaPrima = true;
    return i;
}

using impaginazione::Pagina;
using impaginazione::casellaCodice;
using impaginazione::casellaNascosta;
using impaginazione::comboCodice;
using impaginazione::nominato;

}  // namespace

// The order matters. costruisciSchede makes the tab controls and the frames of panels 11, 12 and
// 13, which costruisciGriglie then looks up by number to add their grids. The remaining steps run
// when the controls of both builders are in place.
Frm_12_ModuloS2::Frm_12_ModuloS2() : FormModulo(QStringLiteral("Frm_12_ModuloS2"), identitaS2()) {
    costruisciSchede();
    costruisciGriglie();
    tabelleGriglie();
    costruisciCampiCodice();
    costruisciComportamenti();
    collegaEventiS2();
}

Frm_12_ModuloS2::~Frm_12_ModuloS2() = default;

// Returns the scrolling page of a tab, making it and its column layout on the first request. The
// key pairs the tab control's address with the tab index, so tab 0 of the main control and tab 0
// of SSTab2 are different pages. Both builders ask for main tab 0 and get the same page, which is
// how panel B lands under panel A.
QWidget* Frm_12_ModuloS2::pagina(ui::SSTab& schede, int scheda) {
    // A missing key is inserted with a null pointer, and p refers to the stored entry, so the
    // assignment below also fills the cache.
    QWidget*& p = pagine_[qMakePair(&schede, scheda)];
    if (!p) {
        p = impaginazione::paginaScorrevole(schede, scheda);
        impaginazione::colonna(p);
    }
    return p;
}

// Builds the main tab control, the panels without a grid, and the upper part of panels 11, 12 and
// 13. The index a control gets in its array is the only way the other methods reach it, and it
// follows neither the position on screen nor the number printed in the title. Changing an index
// here means changing each use of it.
void Frm_12_ModuloS2::costruisciSchede() {
    auto* principale = new QVBoxLayout(body());
    ui::SSTab* schede = SSTab1.add(0, new ui::SSTab(body(), 15));
    schedePrincipali = schede;
    // Fifteen titles for fifteen tabs: the count given to SSTab, this array and the loop below
    // must agree, since the loop reads the array up to index 14. The literals hold UTF-8 text,
    // hence fromUtf8.
    const char* const titoli[] = {"Estremi (A-B)",
                                  "Dati Generali (1-2-3-4)",
                                  "Sede Legale (5-29)",
                                  "Capitale Sociale (8-10)",
                                  "Fusione e Scissione (11-12)",
                                  "Organi e Poteri (13-14)",
                                  "Oggetto Sociale (18-20)",
                                  "Durata, Esercizi, Coop., Start-up (6-7-31-32)",
                                  "Limitazioni resp. soci (22)",
                                  "Ripartizione Utili (23)",
                                  "Strumenti Finanziari (24)",
                                  "Patrimonio Destinato (25)",
                                  "Patti Parasociali (26)",
                                  "Clausole (28)",
                                  "Reti di Imprese (30)"};
    for (int t = 0; t < 15; ++t) schede->setTabCaption(t, QString::fromUtf8(titoli[t]));
    // The stretch of 1 gives the tabs the spare height and leaves the command bar below at its
    // own.
    principale->addWidget(schede, 1);
    principale->addWidget(barraComandi());

    // Running index for the labels, handed to each Pagina and advanced by hand for labels placed
    // outside one. costruisciGriglie starts its own count at 200 and also uses 124 directly, so
    // labels added here must stay clear of both.
    int nLbl = 0;
    // pagina makes the page if needed, so a block may ask for the page or for its column first.
    auto colonna = [this](ui::SSTab& s, int scheda) { return impaginazione::colonna(pagina(s, scheda)); };
    auto riquadro = [this](int numero, QWidget* genitore, const QString& titolo) {
        return fraRiquadro.add(numero, new ui::Frame(genitore, titolo));
    };
    // Like the helpers around it, creates the control, files it under its number and returns it,
    // so that it can be written straight into a row of the layout.
    auto testo = [this](int i, QWidget* genitore, bool multiriga = false) {
        return txt.add(i, new ui::TextBox(genitore, multiriga));
    };
    auto data = [this](int i, QWidget* genitore) { return Dtp.add(i, casellaCodice(genitore, 10)); };
    auto opzione = [this](int i, QWidget* genitore, const QString& didascalia) {
        return Opt.add(i, new ui::OptionButton(genitore, didascalia));
    };
    auto spunta = [this](int i, QWidget* genitore, const QString& didascalia) {
        return Chc.add(i, new ui::CheckBox(genitore, didascalia));
    };
    auto anagrafica = [this](int i, QWidget* genitore, const QString& didascalia) {
        return CmdAnagrafica.add(i, new ui::CommandButton(genitore, didascalia));
    };
    // Limits the width and hands the box back, so the call can wrap testo inside a row.
    auto stretto = [](ui::TextBox* t, int larghezza) {
        t->setMaximumWidth(larghezza);
        return t;
    };
    // A frame of its own around a yes/no pair, and the pair's hidden holder.
    auto coppia = [&](ui::ControlArray<ui::Frame>& cornici, int cornice, QWidget* genitore, int si, int no, int holder) {
        auto* f = cornici.add(cornice, new ui::Frame(genitore));
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(4, 0, 4, 0);
        h->addWidget(opzione(si, f, QStringLiteral("Sì")));
        h->addWidget(opzione(no, f, QStringLiteral("No")));
        h->addWidget(txt.add(holder, casellaNascosta(f)));
        h->addStretch(1);
        return f;
    };

    // The form row's key.
    txt.add(55, casellaNascosta(body()));

    // ---- Tab 0: panel A (panel B is built with its grid) --------------------
    {
        QWidget* p = pagina(*schede, 0);
        // The frame's index is 65, though the panel is titled A. pulsanteSvuota takes that same
        // index, here and in the other panels, and not the printed number: panel 1 passes 23,
        // panel 5 passes 25. A mismatch would tie the button to another panel's number.
        auto* rA = riquadro(65, p, QStringLiteral("A / ESTREMI ISCRIZIONE DELLA DOMANDA"));
        TxtSedeINPS = casellaCodice(rA, 4, QStringLiteral("TxtSedeINPS"));
        CmbSedeINPS = comboCodice(rA, QStringLiteral("CmbSedeINPS"));
        Pagina(rA)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Provincia CCIAA"), {stretto(testo(63, rA), 40)}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Numero REA"), {stretto(testo(48, rA), 120)}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Sede INPS di competenza"), {TxtSedeINPS, CmbSedeINPS})
            .riga(QStringLiteral("Matricola INPS"), {stretto(testo(47, rA), 120), pulsanteSvuota(65, rA)});
        colonna(*schede, 0)->addWidget(rA);
    }

    // ---- Tab 1: panels 1, 2, 3, 4 --------------------------------------------
    {
        QWidget* p = pagina(*schede, 1);
        auto* v = colonna(*schede, 1);
        // The company name runs over four boxes, 51 to 54; only the first has a label, and the
        // rows with an empty label keep the others aligned under it.
        auto* r1 = riquadro(23, p, QStringLiteral("1 / DENOMINAZIONE O RAGIONE SOCIALE"));
        Pagina(r1)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Denominazione"), {testo(51, r1)})
            .riga(QString(), {testo(52, r1)})
            .riga(QString(), {testo(53, r1)})
            .riga(QString(), {testo(54, r1)})
            .riga(QStringLiteral("Sigla"), {testo(59, r1)})
            .intera(impaginazione::fila({anagrafica(2, r1, QStringLiteral("Denominazione in anagrafica"))},
                                        {pulsanteSvuota(23, r1)}));
        v->addWidget(r1);

        auto* r2 = riquadro(24, p, QStringLiteral("2 / FORMA GIURIDICA"));
        TxtFormaGiur = casellaCodice(r2, 2, QStringLiteral("TxtFormaGiur"));
        CmbFormaGiur = comboCodice(r2, QStringLiteral("CmbFormaGiur"));
        chkSocProf = nominato(new ui::CheckBox(r2, QStringLiteral("sezione societa' tra professionisti")),
                              QStringLiteral("chkSocProf"));
        TxtSocProf = casellaNascosta(r2, QStringLiteral("TxtSocProf"));
        // A warning with an icon and red, wrapping text, built once and only shown or hidden
        // later. Its row in the panel is reserved by intera below.
        fraAvviso = nominato(new ui::Frame(r2, QStringLiteral("Attenzione")), QStringLiteral("fraAvviso"));
        imgAvviso = nominato(new ui::Image(fraAvviso), QStringLiteral("imgAvviso"));
        imgAvviso->setPicture(ImmaginiSegni::immagineScheda(3));
        imgAvviso->setStretch(true);
        // The fixed size works together with setStretch: the picture is scaled to 20 by 20 instead
        // of setting the row's height.
        imgAvviso->setFixedSize(20, 20);
        lblAvviso = nominato(new ui::Label(fraAvviso), QStringLiteral("lblAvviso"));
        lblAvviso->setForeColor(ui::vbRed);
        lblAvviso->setWordWrap(true);
        auto* ha = new QHBoxLayout(fraAvviso);
        ha->addWidget(imgAvviso, 0, Qt::AlignTop);
        ha->addWidget(lblAvviso, 1);
        // Hidden until there is something to warn about; a hidden widget takes no room in a Qt
        // layout, so the panel closes up around it.
        fraAvviso->setVisible(false);
        Pagina(r2)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Forma giuridica"), {TxtFormaGiur, CmbFormaGiur})
            .riga(QString(), {chkSocProf, TxtSocProf}, impaginazione::Allarga::nessuno)
            .intera(fraAvviso)
            .intera(impaginazione::fila({anagrafica(3, r2, QStringLiteral("Forma giuridica in anagrafica"))},
                                        {pulsanteSvuota(24, r2)}));
        v->addWidget(r2);

        auto* r3 = riquadro(21, p, QStringLiteral("3 / CODICE FISCALE"));
        Pagina(r3).etichette(lbl, nLbl).riga(QStringLiteral("Codice fiscale"), {stretto(testo(49, r3), 160)},
                                            impaginazione::Allarga::nessuno)
            .intera(impaginazione::fila({anagrafica(4, r3, QStringLiteral("Codice fiscale in anagrafica"))},
                                        {pulsanteSvuota(21, r3)}));
        auto* r4 = riquadro(22, p, QStringLiteral("4 / PARTITA IVA"));
        Pagina(r4).etichette(lbl, nLbl).riga(QStringLiteral("Partita IVA"), {stretto(testo(50, r4), 160)},
                                            impaginazione::Allarga::nessuno)
            .intera(impaginazione::fila({anagrafica(5, r4, QStringLiteral("Partita IVA in anagrafica"))},
                                        {pulsanteSvuota(22, r4)}));
        // Both frames have the page as parent, but only this row puts them in its column, side by
        // side.
        v->addLayout(impaginazione::affiancati({r3, r4}));
        v->addStretch(1);
    }

    // ---- Tab 2: panels 5 and 29 ------------------------------------------------
    {
        QWidget* p = pagina(*schede, 2);
        auto* v = colonna(*schede, 2);
        auto* r5 = riquadro(25, p, QStringLiteral("5 / INDIRIZZO DELLA SEDE LEGALE"));
        auto* g5 = new QVBoxLayout(r5);
        // The seat's own fields, the frame the save looks at for a changed seat.
        auto* sede = Frm.add(0, new ui::Frame(r5));
        // The seat uses index 0 for the state but index 1 for the province. txtPrv(0) and
        // CmbPrv(0) belong to panel 29, further down, and hold the province the company comes
        // from. Code that handles the seat must not assume one index for both arrays.
        txtStato.add(0, casellaCodice(sede, 3));
        cmbStato.add(0, comboCodice(sede));
        txtPrv.add(1, casellaCodice(sede, 2));
        CmbPrv.add(1, comboCodice(sede));
        cmdCerca = nominato(new ui::CommandButton(sede, QStringLiteral("&Cerca")), QStringLiteral("cmdCerca"));
        Pagina(sede)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Stato"), {&txtStato(0), &cmbStato(0)})
            .riga(QStringLiteral("Provincia"), {&txtPrv(1), &CmbPrv(1)})
            .riga(QStringLiteral("Comune"), {testo(34, sede), cmdCerca})
            .riga(QStringLiteral("Frazione"), {testo(6, sede)})
            .riga(QStringLiteral("C.A.P."), {stretto(testo(7, sede), 70)}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Via, viale, piazza"), {testo(8, sede)})
            .riga(QStringLiteral("N. civico"), {stretto(testo(9, sede), 90)}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Presso"), {testo(10, sede)})
            .riga(QStringLiteral("Telefono"), {stretto(testo(11, sede), 60), testo(12, sede)})
            .riga(QStringLiteral("Telefax"), {stretto(testo(82, sede), 60), testo(81, sede)})
            .riga(QStringLiteral("Sito internet"), {testo(13, sede)})
            .riga(QStringLiteral("E-mail (nome, dominio)"), {testo(15, sede), testo(14, sede)})
            .riga(QStringLiteral("Posta elettronica certificata"), {testo(60, sede), testo(61, sede)});
        g5->addWidget(sede);

        // From here on the controls are children of the panel's frame and not of the seat's frame.
        // They are thus outside what the save examines for a changed seat; moving one of them into
        // sede would make it part of that.
        ChkScrittureContab = nominato(new ui::CheckBox(r5, QStringLiteral("Scritture contabili IVA")),
                                      QStringLiteral("ChkScrittureContab"));
        TxtScrittureContab = casellaNascosta(r5, QStringLiteral("TxtScrittureContab"));
        auto* euid = nominato(new ui::Frame(r5, QStringLiteral("EUID Sede")), QStringLiteral("Frame11"));
        // Index 0 of the EUID arrays is the seat's set; index 1 is built in the detail frame of
        // panel 11. The registration number is not in these arrays: it is txt(72) here and txt(74)
        // there.
        TxtStatoEUID.add(0, casellaCodice(euid, 2));
        CmbStatoEUID.add(0, comboCodice(euid));
        TxtCodRegistroEUID.add(0, casellaCodice(euid, 12));
        CmbCodRegistroEUID.add(0, comboCodice(euid));
        cmdCercaAttEUID.add(0, new ui::CommandButton(euid, QStringLiteral("Ce&rca")));
        Pagina(euid)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Cod. Stato"), {&TxtStatoEUID(0), &CmbStatoEUID(0)})
            .riga(QStringLiteral("Cod. Registro"), {&TxtCodRegistroEUID(0), &CmbCodRegistroEUID(0), &cmdCercaAttEUID(0)})
            .riga(QStringLiteral("N. Registrazione"), {testo(72, euid)});
        g5->addWidget(euid);
        txt.add(41, casellaNascosta(r5));
        cmdNormalizza.add(0, new ui::CommandButton(r5, QStringLiteral("&Normalizza")));
        g5->addLayout(impaginazione::fila({ChkScrittureContab, TxtScrittureContab}));
        g5->addLayout(impaginazione::fila({anagrafica(0, r5, QStringLiteral("Sede in anagrafica")), &cmdNormalizza(0)},
                                          {&txt(41), pulsanteSvuota(25, r5)}));
        v->addWidget(r5);

        // Printed as 29 but filed as frame 40. Both yes/no pairs sit in this panel, which is why
        // each needs its own numbered frame, Fra(17) and Fra(18).
        auto* r29 = riquadro(40, p, QStringLiteral("29 / TRASFERIMENTO DELLA SEDE LEGALE"));
        txtPrv.add(0, casellaCodice(r29, 2));
        CmbPrv.add(0, comboCodice(r29));
        Pagina(r29)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("CCIAA di provenienza"), {&txtPrv(0), &CmbPrv(0)})
            .riga(QStringLiteral("Numero REA di provenienza"), {stretto(testo(24, r29), 120)},
                  impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Cessazione totale dell'attività nella provincia di provenienza"),
                  {coppia(Fra, 17, r29, 33, 37, 40)})
            .riga(QStringLiteral("Prosecuzione dell'attività nella provincia di provenienza"),
                  {coppia(Fra, 18, r29, 39, 38, 43), pulsanteSvuota(40, r29)});
        v->addWidget(r29);
        v->addStretch(1);
    }

    // ---- Tab 3: panels 8 and 10 -------------------------------------------------
    {
        QWidget* p = pagina(*schede, 3);
        auto* v = colonna(*schede, 3);
        auto* r8 = riquadro(8, p, QStringLiteral("8 / VARIAZIONI DEL CAPITALE SOCIALE (di SPA, SRL e SAPA)"));
        // Lays out an amount as one widget, so that it fills a single place in a row. The whole
        // part and the decimals are separate boxes with a comma label between them: importo(r8,
        // 22, 23) gives txt(22), the comma and txt(23). A negative second index leaves out comma
        // and decimals, as for the number of shares, where only txt(21) is made.
        auto importo = [&](QWidget* genitore, int intero, int decimali) {
            auto* w = new QWidget(genitore);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(stretto(testo(intero, w), 170));
            if (decimali >= 0) {
                h->addWidget(lbl.add(nLbl++, new ui::Label(w, QStringLiteral(","))));
                h->addWidget(stretto(testo(decimali, w), 36));
            }
            h->addStretch(1);
            return w;
        };
        // Increase and decrease have a frame of their own, apart from the currency options 29 and
        // 28 in Frm(7), so that the two choices in this panel stay separate.
        auto* delibera = Frm.add(4, new ui::Frame(r8));
        auto* hd = new QHBoxLayout(delibera);
        hd->setContentsMargins(4, 0, 4, 0);
        hd->addWidget(opzione(5, delibera, QStringLiteral("aumento")));
        hd->addWidget(opzione(6, delibera, QStringLiteral("diminuzione")));
        hd->addStretch(1);
        // A plain widget is enough to group the two dates in one row: there are no options to keep
        // apart and nothing that needs a numbered frame.
        auto* esecuzione = new QWidget(r8);
        auto* he = new QHBoxLayout(esecuzione);
        he->setContentsMargins(0, 0, 0, 0);
        he->addWidget(lbl.add(nLbl++, new ui::Label(esecuzione, QStringLiteral("sottoscritto il"))));
        he->addWidget(data(42, esecuzione));
        he->addWidget(lbl.add(nLbl++, new ui::Label(esecuzione, QStringLiteral("aumentato il"))));
        he->addWidget(data(43, esecuzione));
        he->addStretch(1);
        // Built before the rows because it takes a whole line of the panel; intera(valuta) below
        // only places it. The description box is hidden but still laid out with the others.
        auto* valuta = Frm.add(7, new ui::Frame(r8, QStringLiteral("Valuta")));
        txtValuta = casellaCodice(valuta, 3, QStringLiteral("txtValuta"));
        CmbValuta = comboCodice(valuta, QStringLiteral("CmbValuta"));
        TxtDescValuta = casellaNascosta(valuta, QStringLiteral("TxtDescValuta"));
        auto* hv = new QHBoxLayout(valuta);
        hv->addWidget(opzione(29, valuta, QStringLiteral("Euro")));
        hv->addWidget(opzione(28, valuta, QStringLiteral("Altra valuta")));
        hv->addWidget(txtValuta);
        hv->addWidget(CmbValuta, 1);
        hv->addWidget(TxtDescValuta);
        Pagina(r8)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("[A] - Delibera di variazione del capitale"), {delibera})
            .intera(spunta(1, r8, QStringLiteral("[B] - Riduzione o azzeramento e ricostituzione del capitale in "
                                                 "conseguenza di perdite.")))
            .riga(QStringLiteral("[C] - Esecuzione della variazione: capitale"), {esecuzione})
            .intera(spunta(3, r8, QStringLiteral("[D] - Versamento del capitale sociale.")))
            .intera(spunta(4, r8, QStringLiteral("[E] - Riduzione del capitale reale avente efficacia decorsi 90 "
                                                 "giorni (ex. art. 2445 e 2482).")))
            .riga(QStringLiteral("[F] - Conferimenti"), {testo(62, r8, true)})
            .riga(QStringLiteral("Conferimenti in statuto"), {coppia(Frm, 2, r8, 3, 4, 20)})
            .riga(QStringLiteral("Numero azioni"), {importo(r8, 21, -1)})
            .riga(QStringLiteral("Valore nominale"), {importo(r8, 22, 23)})
            .intera(valuta)
            .riga(QStringLiteral("Nuovo capitale deliberato"), {importo(r8, 25, 26)})
            .riga(QStringLiteral("Nuovo capitale sottoscritto"), {importo(r8, 29, 45)})
            .riga(QStringLiteral("Nuovo capitale versato"), {importo(r8, 27, 28), pulsanteSvuota(8, r8)});
        // Keeps the multi-line text low, since this panel has many rows and the text would
        // otherwise take the spare height.
        txt(62).setMaximumHeight(60);
        v->addWidget(r8);

        auto* r10 = riquadro(
            10, p, QStringLiteral("10 / VARIAZIONE AMMONTARE DEI CONFERIMENTI (solo per società di persone)"));
        Pagina(r10).etichette(lbl, nLbl).riga(QStringLiteral("Nuovo ammontare"),
                                              {importo(r10, 16, 19), pulsanteSvuota(10, r10)});
        v->addWidget(r10);
        v->addStretch(1);
    }

    // ---- Tab 4: SSTab2 with panels 11 and 12 (their grids come later) -----------
    {
        // This page holds only another tab control, so it is used directly and not through pagina.
        // The scrolling pages are made one level down, for each tab of SSTab2.
        auto* v = new QVBoxLayout(schede->page(4));
        SSTab2 = nominato(new ui::SSTab(schede->page(4), 2), QStringLiteral("SSTab2"));
        SSTab2->setTabCaption(0, QStringLiteral("Fusione (11)"));
        SSTab2->setTabCaption(1, QStringLiteral("Scissione (12)"));
        v->addWidget(SSTab2, 1);

        QWidget* p11 = pagina(*SSTab2, 0);
        auto* r11 = riquadro(11, p11, QStringLiteral("11 / FUSIONE"));
        auto* f4 = Fra.add(4, new ui::Frame(r11));
        // Options without a date span the four columns; those with one leave room for it beside
        // them. Dtp(4) goes with the revoked decision, Dtp(5) and Dtp(6) with the execution of the
        // merger. The empty fifth column takes the spare width, so the dates stay next to their
        // texts.
        auto* g4 = new QGridLayout(f4);
        g4->addWidget(opzione(12, f4, QStringLiteral("è stato redatto il progetto di fusione")), 0, 0, 1, 4);
        g4->addWidget(opzione(13, f4, QStringLiteral("è stata deliberata/decisa la fusione")), 1, 0, 1, 4);
        g4->addWidget(opzione(14, f4, QStringLiteral("è stata revocata la delibera/decisione del")), 2, 0);
        g4->addWidget(data(4, f4), 2, 1);
        g4->addWidget(opzione(15, f4, QStringLiteral("esecuzione della delibera/decisione di fusione del")), 3, 0);
        g4->addWidget(data(5, f4), 3, 1);
        g4->addWidget(lbl.add(nLbl++, new ui::Label(f4, QStringLiteral("atto del"))), 3, 2);
        g4->addWidget(data(6, f4), 3, 3);
        g4->setColumnStretch(4, 1);
        // A second frame for a second question: options 12 to 15 say how far the merger has got,
        // 16 to 18 by what means. One answer of each kind can stand at the same time.
        auto* f12 = Fra.add(12, new ui::Frame(r11, QStringLiteral("Mediante:")));
        auto* g12 = new QVBoxLayout(f12);
        g12->addWidget(opzione(16, f12, QStringLiteral("incorporazione nella società sottoindicata")));
        g12->addWidget(opzione(17, f12, QStringLiteral("incorporazione della/e società sottoindica/e")));
        g12->addWidget(opzione(18, f12, QStringLiteral("costituzione della nuova società sottoindicata")));
        // costruisciGriglie fetches this layout from the frame, casts it to QVBoxLayout and
        // appends the grid below the two frames. It has to remain a QVBoxLayout, as have those of
        // panels 12 and 13.
        auto* l11 = new QVBoxLayout(r11);
        l11->addWidget(f4);
        l11->addWidget(f12);
        impaginazione::colonna(p11)->addWidget(r11, 1);

        QWidget* p12 = pagina(*SSTab2, 1);
        auto* r12 = riquadro(12, p12, QStringLiteral("12 / SCISSIONE"));
        auto* f3 = Fra.add(3, new ui::Frame(r12));
        // The dates of a row of labels belong to the option on the row above: Dtp(10) and Dtp(16)
        // to option 26, the company being divided, and Dtp(17) and Dtp(18) to option 27, the
        // company that benefits. Dtp(8) is on the same row as its option, 23. Option numbers run
        // partly backwards down the screen, with 25 above 24 and 23.
        auto* g3 = new QGridLayout(f3);
        g3->addWidget(opzione(25, f3, QStringLiteral("è stato redatto il progetto di scissione")), 0, 0, 1, 5);
        g3->addWidget(opzione(24, f3, QStringLiteral("è stata deliberata/decisa la scissione")), 1, 0, 1, 5);
        g3->addWidget(opzione(23, f3, QStringLiteral("è stata revocata la delibera/decisione del")), 2, 0, 1, 3);
        g3->addWidget(data(8, f3), 2, 3);
        g3->addWidget(opzione(26, f3, QStringLiteral("la società è soggetta a scissione a beneficio della/e "
                                                     "sottoindicata/e società")),
                      3, 0, 1, 5);
        g3->addWidget(lbl.add(nLbl++, new ui::Label(f3, QStringLiteral("in esecuzione della delibera/decisione di "
                                                                       "scissione del"))),
                      4, 0);
        g3->addWidget(data(10, f3), 4, 1);
        g3->addWidget(lbl.add(nLbl++, new ui::Label(f3, QStringLiteral("atto del"))), 4, 2);
        g3->addWidget(data(16, f3), 4, 3);
        g3->addWidget(opzione(27, f3, QStringLiteral("la società è beneficiaria di scissione della/e sottoindicata/e "
                                                     "società")),
                      5, 0, 1, 5);
        g3->addWidget(lbl.add(nLbl++, new ui::Label(f3, QStringLiteral("in esecuzione della delibera/decisione di "
                                                                       "scissione del"))),
                      6, 0);
        g3->addWidget(data(17, f3), 6, 1);
        g3->addWidget(lbl.add(nLbl++, new ui::Label(f3, QStringLiteral("atto del"))), 6, 2);
        g3->addWidget(data(18, f3), 6, 3);
        g3->setColumnStretch(4, 1);
        // The means of the demerger, numbered from the bottom up: 21, 20, 19. The first two mirror
        // each other, assets going to the listed companies or coming from them.
        auto* f13 = Fra.add(13, new ui::Frame(r12, QStringLiteral("Mediante:")));
        auto* g13 = new QVBoxLayout(f13);
        g13->addWidget(opzione(21, f13, QStringLiteral("trasf. totale o parz. del patrimonio nella/e società "
                                                       "sottoindicata/e")));
        g13->addWidget(opzione(20, f13, QStringLiteral("trasf. totale o parz. del patrimonio dalla/e società "
                                                       "sottoindicata/e")));
        g13->addWidget(opzione(19, f13, QStringLiteral("costituzione della/e nuova/e società sottoindicata/e")));
        auto* l12 = new QVBoxLayout(r12);
        l12->addWidget(f3);
        l12->addWidget(f13);
        impaginazione::colonna(p12)->addWidget(r12, 1);
    }

    // ---- Tab 5: SSTab1(1) with panels 13 and 14 ---------------------------------
    {
        auto* v = new QVBoxLayout(schede->page(5));
        // The inner tabs of bodies and powers are element 1 of the array whose element 0 is the
        // main control, while the merger tabs have a member of their own. costruisciGriglie uses
        // SSTab1(1) to place panel 14, so it must exist before that method runs.
        ui::SSTab* organi = SSTab1.add(1, new ui::SSTab(schede->page(5), 2));
        organi->setTabCaption(0, QStringLiteral("Organi Sociali (13)"));
        organi->setTabCaption(1, QStringLiteral("Poteri (14)"));
        v->addWidget(organi, 1);

        QWidget* p13 = pagina(*organi, 0);
        auto* r13 = riquadro(13, p13, QStringLiteral("13 / ORGANI SOCIALI IN CARICA"));
        // The S.p.A. systems are options, one excluding the others, whereas the S.r.l. ones beside
        // them are check boxes, which do not exclude each other by themselves.
        auto* spa = Frm.add(10, new ui::Frame(r13, QStringLiteral("Sistema di amministrazione adottato (per S.P.A.)")));
        auto* hs = new QVBoxLayout(spa);
        hs->addWidget(opzione(36, spa, QStringLiteral("tradizionale")));
        hs->addWidget(opzione(35, spa, QStringLiteral("monistico")));
        hs->addWidget(opzione(34, spa, QStringLiteral("dualistico")));
        auto* srl = Fra.add(11, new ui::Frame(r13, QStringLiteral("Sistema di amministrazione adottato (per S.R.L.)")));
        auto* hr = new QVBoxLayout(srl);
        hr->addWidget(spunta(7, srl, QStringLiteral("amm. unico")));
        hr->addWidget(spunta(8, srl, QStringLiteral("pluripersonale collegiale")));
        hr->addWidget(spunta(9, srl, QStringLiteral("pluripersonale  individuale disgiuntiva")));
        hr->addWidget(spunta(10, srl, QStringLiteral("pluripersonale individuale congiuntiva")));
        TxtCCC = casellaCodice(r13, 2, QStringLiteral("TxtCCC"));
        CmbCCC = comboCodice(r13, QStringLiteral("CmbCCC"));
        // Puts the three counts of auditors and their captions in one widget, so that they share
        // the row labelled Sindaci.
        auto* sindaci = new QWidget(r13);
        auto* hsi = new QHBoxLayout(sindaci);
        hsi->setContentsMargins(0, 0, 0, 0);
        hsi->addWidget(lbl.add(nLbl++, new ui::Label(sindaci, QStringLiteral("effettivi"))));
        hsi->addWidget(stretto(testo(36, sindaci), 50));
        hsi->addWidget(lbl.add(nLbl++, new ui::Label(sindaci, QStringLiteral("supplenti"))));
        hsi->addWidget(stretto(testo(37, sindaci), 50));
        hsi->addWidget(lbl.add(nLbl++, new ui::Label(sindaci, QStringLiteral("in carica"))));
        hsi->addWidget(stretto(testo(38, sindaci), 50));
        hsi->addStretch(1);
        auto* l13 = new QVBoxLayout(r13);
        l13->addLayout(impaginazione::affiancati({spa, srl}));
        // A Qt widget has one layout and r13 already has l13, so the labelled rows need a widget
        // of their own inside it.
        auto* campi13 = new QWidget(r13);
        Pagina(campi13)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Sindaci"), {sindaci})
            .riga(QStringLiteral("Controllo contabile"), {TxtCCC, CmbCCC});
        l13->addWidget(campi13);
        impaginazione::colonna(p13)->addWidget(r13, 1);
    }
    // The other panels come with their grids.
}

// Builds the twelve grid panels, and with them the plain panels that share tabs 6 to 9. A grid
// panel follows three steps: pannello or inRiquadro makes grid, buttons and detail frame; the
// block adds the fields to p.righe; conferma closes the detail. Four buttons for each of twelve
// panels fill Cmd(0) to Cmd(47) exactly once, so another panel needs numbers beyond these.
void Frm_12_ModuloS2::costruisciGriglie() {
    // Starts well above the labels of costruisciSchede, so that the two counts do not meet.
    int nLbl = 200;
    ui::SSTab& schede = SSTab1(0);
    // A grid panel: the grid in the panel's frame, Aggiungi and Cancella under
    // it, the detail frame with its rows (Ok and Annulla added at its end).
    struct Pannello {
        ui::Frame* riquadro;
        ui::Frame* dettaglio;
        // Allocated by inRiquadro and deleted by conferma, because rows are added between the two
        // calls. Each Pannello therefore needs exactly one call to conferma, and righe must not be
        // used after it.
        Pagina* righe;
        QVBoxLayout* layout;
    };
    // Appends a grid with its buttons and detail frame to a layout that may already hold other
    // controls, which stay above it. The arguments are indices in four uses: inRiquadro(r, l, 2,
    // 0, 12, 13) makes Grid(2), Fra(0), Cmd(12) to add and Cmd(13) to delete.
    auto inRiquadro = [&](ui::Frame* r, QVBoxLayout* l, int griglia, int fra, int aggiungi, int cancella) {
        // Only the grid gets a stretch, so it takes the spare height while buttons and detail
        // frame keep theirs.
        l->addWidget(Grid.add(griglia, new ui::FlexGrid(r, 2, 3)), 1);
        l->addLayout(impaginazione::fila({Cmd.add(aggiungi, new ui::CommandButton(r, QStringLiteral("A&ggiungi"))),
                                          Cmd.add(cancella, new ui::CommandButton(r, QStringLiteral("Canc&ella")))}));
        auto* d = Fra.add(fra, new ui::Frame(r));
        l->addWidget(d);
        auto* righe = new Pagina(d);
        righe->etichette(lbl, nLbl);
        return Pannello{r, d, righe, l};
    };
    // For panels that costruisciSchede has not started: makes the numbered frame and its layout,
    // then continues as inRiquadro does. Panels 11, 12 and 13 have their frame already and panel
    // 30 puts fields above its grid, so those four call inRiquadro directly.
    auto pannello = [&](QWidget* pagina, int numero, const QString& titolo, int griglia, int fra, int aggiungi,
                        int cancella) {
        auto* r = fraRiquadro.add(numero, new ui::Frame(pagina, titolo));
        auto* l = new QVBoxLayout(r);
        impaginazione::colonna(pagina)->addWidget(r, 1);
        return inRiquadro(r, l, griglia, fra, aggiungi, cancella);
    };
    // Must come after the last field, as it adds the Ok and Annulla row at the end of the detail.
    // Deleting the builder leaves the controls in place, for they belong to the detail frame.
    auto conferma = [&](Pannello& p, int ok, int annulla) {
        p.righe->intera(impaginazione::fila({}, {Cmd.add(ok, new ui::CommandButton(p.dettaglio, QStringLiteral("Ok"))),
                                                 Cmd.add(annulla, new ui::CommandButton(p.dettaglio,
                                                                                        QStringLiteral("Annulla")))}));
        delete p.righe;
    };
    // Makes a code box and its combo and stores them in the window's own members, passed as
    // references to pointers. Each member is unset until its block has run.
    auto codice = [](QWidget* genitore, const char* nomeCasella, const char* nomeCombo, int caratteri,
                     ui::TextBox*& casella, ui::ComboBox*& combo) {
        casella = casellaCodice(genitore, caratteri, QString::fromLatin1(nomeCasella));
        combo = comboCodice(genitore, QString::fromLatin1(nomeCombo));
    };
    auto testo = [this](int i, QWidget* genitore, bool multiriga = false) {
        return txt.add(i, new ui::TextBox(genitore, multiriga));
    };
    auto data = [this](int i, QWidget* genitore) { return Dtp.add(i, casellaCodice(genitore, 10)); };
    // Unlike coppia, makes no numbered frame: the options and the hidden holder are children of
    // the detail frame itself. That is enough as long as a detail has a single yes/no pair, which
    // is the case in the three that use it.
    auto coppiaNelDettaglio = [this](QWidget* d, int si, int no, int holder) {
        auto* w = impaginazione::rigaOpzioni(d, {Opt.add(si, new ui::OptionButton(d, QStringLiteral("Sì"))),
                                                 Opt.add(no, new ui::OptionButton(d, QStringLiteral("No")))});
        txt.add(holder, casellaNascosta(d));
        return w;
    };
    // A long text with its "Importa Note" link under it.
    auto descrizione = [&](QWidget* genitore, int i, int nota) {
        auto* w = new QWidget(genitore);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(testo(i, w, true));
        l->addWidget(collegamentoNote(nota, w, &txt(i)), 0, Qt::AlignLeft);
        txt(i).setMinimumHeight(50);
        return w;
    };

    // Grid 0, panel B on tab 0: the deeds.
    {
        // Filed as frame 66 and added to the page that already holds panel A. The yes/no pair has
        // distant numbers: Opt(30) is Sì, Opt(1) is No, and txt(56) holds the answer.
        Pannello p = pannello(pagina(schede, 0), 66, QStringLiteral("B / ESTREMI DELL' ATTO"), 0, 1, 10, 11);
        QWidget* d = p.dettaglio;
        codice(d, "txtFormaAtto", "CmbFormaAtto", 2, txtFormaAtto, CmbFormaAtto);
        codice(d, "txtCodAtto", "CmbCodAtto", 3, txtCodAtto, CmbCodAtto);
        codice(d, "txtCodUffReg", "CmbUffReg", 3, txtCodUffReg, CmbUffReg);
        p.righe->riga(QStringLiteral("Forma Atto"), {txtFormaAtto, CmbFormaAtto})
            .riga(QStringLiteral("Codice Atto"), {txtCodAtto, CmbCodAtto})
            .riga(QStringLiteral("Data Atto"), {data(44, d)}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Numero Repertorio"), {testo(76, d)})
            .riga(QStringLiteral("Allegato Statuto/Patto Integrale"), {coppiaNelDettaglio(d, 30, 1, 56)})
            .riga(QStringLiteral("Codice Ufficio Registrazione"), {txtCodUffReg, CmbUffReg})
            .riga(QStringLiteral("Data Reg. Atto"), {data(45, d)}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Nr. registrazione"), {testo(77, d)});
        conferma(p, 0, 9);
    }

    // Grid 2, panel 11 on SSTab2 tab 0: the merging companies.
    {
        auto* r = &fraRiquadro(11);
        // The frame and this layout come from costruisciSchede. The cast is unchecked and relies
        // on that method having given the frame a QVBoxLayout.
        auto* l = static_cast<QVBoxLayout*>(r->layout());
        Pannello p = inRiquadro(r, l, 2, 0, 12, 13);
        QWidget* d = p.dettaglio;
        cmbImprese.add(0, comboCodice(d));
        cmdImprese.add(0, new ui::CommandButton(d, QStringLiteral("Anagrafica I&mprese")));
        // The second EUID set, for the company in the detail row; index 0 is the seat's on tab 2.
        TxtStatoEUID.add(1, casellaCodice(d, 2));
        CmbStatoEUID.add(1, comboCodice(d));
        TxtCodRegistroEUID.add(1, casellaCodice(d, 12));
        CmbCodRegistroEUID.add(1, comboCodice(d));
        cmdCercaAttEUID.add(1, new ui::CommandButton(d, QStringLiteral("Ce&rca")));
        p.righe->riga(QStringLiteral("Codice Fiscale"), {testo(75, d)})
            .riga(QStringLiteral("Denominazione"), {testo(4, d)})
            .riga(QString(), {&cmbImprese(0), &cmdImprese(0)})
            .riga(QStringLiteral("Sede"), {testo(5, d)})
            .riga(QStringLiteral("EUID - Cod. Stato"), {&TxtStatoEUID(1), &CmbStatoEUID(1)})
            .riga(QStringLiteral("EUID - Cod. Registro"), {&TxtCodRegistroEUID(1), &CmbCodRegistroEUID(1),
                                                            &cmdCercaAttEUID(1)})
            .riga(QStringLiteral("EUID - N. Registrazione"), {testo(74, d)});
        txt(75).setMaximumWidth(160);
        ui::setTabAfterFields({&cmbImprese(0), &cmdImprese(0)});
        conferma(p, 2, 1);
        // Comes after conferma and goes in the panel's layout, so the button stands below the
        // detail frame and serves the whole panel, not the open row.
        l->addLayout(impaginazione::fila({}, {pulsanteSvuota(11, r)}));
    }

    // Grid 3, panel 12 on SSTab2 tab 1: the companies of the demerger.
    {
        auto* r = &fraRiquadro(12);
        auto* l = static_cast<QVBoxLayout*>(r->layout());
        // Here the higher number adds and the lower one deletes, Cmd(15) and Cmd(14), the reverse
        // of panel 11. The same happens in other panels, so the role of a button cannot be told
        // from its number.
        Pannello p = inRiquadro(r, l, 3, 2, 15, 14);
        QWidget* d = p.dettaglio;
        cmbImprese.add(1, comboCodice(d));
        cmdImprese.add(1, new ui::CommandButton(d, QStringLiteral("Anagrafica I&mprese")));
        // Same layout as panel 11 without the EUID fields. The name is txt(91) and the seat
        // txt(90), so the numbers do not follow the rows.
        p.righe->riga(QStringLiteral("Codice Fiscale"), {testo(89, d)})
            .riga(QStringLiteral("Denominazione"), {testo(91, d)})
            .riga(QString(), {&cmbImprese(1), &cmdImprese(1)})
            .riga(QStringLiteral("Sede"), {testo(90, d)});
        txt(89).setMaximumWidth(160);
        ui::setTabAfterFields({&cmbImprese(1), &cmdImprese(1)});
        conferma(p, 3, 6);
        l->addLayout(impaginazione::fila({}, {pulsanteSvuota(12, r)}));
    }

    // Grid 1, panel 13 on SSTab1(1) tab 0: the bodies in office.
    {
        auto* r = &fraRiquadro(13);
        auto* l = static_cast<QVBoxLayout*>(r->layout());
        // The grid of the bodies goes under the administration systems and the auditors already
        // placed in this frame.
        Pannello p = inRiquadro(r, l, 1, 19, 17, 16);
        QWidget* d = p.dettaglio;
        codice(d, "TxtOrgSoc", "CmbOrgSoc", 2, TxtOrgSoc, CmbOrgSoc);
        p.righe->riga(QStringLiteral("Organo sociale"), {TxtOrgSoc, CmbOrgSoc})
            .riga(QStringLiteral("Numero nominati"), {testo(33, d)}, impaginazione::Allarga::nessuno);
        txt(33).setMaximumWidth(50);
        conferma(p, 4, 5);
        l->addLayout(impaginazione::fila({}, {pulsanteSvuota(13, r)}));
    }

    // Grid 4, panel 14 on SSTab1(1) tab 1: the powers of the bodies.
    {
        // Belongs to the second tab of the inner control, SSTab1(1), not to the main one. Its
        // frame number happens to be the printed one.
        Pannello p = pannello(pagina(SSTab1(1), 1), 14, QStringLiteral("14 / POTERI ORGANI SOCIALI IN CARICA"), 4, 5,
                              18, 19);
        QWidget* d = p.dettaglio;
        codice(d, "TxtOrgani", "CmbOrgani", 3, TxtOrgani, CmbOrgani);
        p.righe->riga(QStringLiteral("Organo"), {TxtOrgani, CmbOrgani})
            .riga(QStringLiteral("Descrizione Poteri"), {descrizione(d, 42, 3)});
        conferma(p, 7, 8);
    }

    // Panel 18 and grid 9 (panel 20) on tab 6.
    {
        QWidget* pg = pagina(schede, 6);
        // Panel 18 has no grid. Its text and the grid panel after it share the page, each with a
        // stretch of 1, and the minimum height set below keeps the text readable when room is
        // short.
        auto* r18 = fraRiquadro.add(18, new ui::Frame(pg, QStringLiteral("18 / OGGETTO SOCIALE")));
        auto* g = new QVBoxLayout(r18);
        g->addWidget(testo(30, r18, true), 1);
        g->addLayout(impaginazione::fila(
            {collegamentoNote(4, r18, &txt(30)),
             CmdAnagrafica.add(1, new ui::CommandButton(r18, QStringLiteral("Oggetto sociale in anagrafica")))},
            {pulsanteSvuota(18, r18)}));
        txt(30).setMinimumHeight(90);
        impaginazione::colonna(pg)->addWidget(r18, 1);

        // The printed number and the frame's index part here: the panel titled 20 is frame 19, and
        // frame 20 is the panel titled 32 on the next tab. In this detail Ok is Cmd(39) and
        // Annulla Cmd(38).
        Pannello p = pannello(pg, 19, QStringLiteral("20/ ALTRI ATTI E FATTI SOGGETTI A ISCRIZIONE E A DEPOSITO"), 9,
                              16, 36, 37);
        QWidget* d = p.dettaglio;
        codice(d, "TxtAttiFatti", "CmbAttiFatti", 3, TxtAttiFatti, CmbAttiFatti);
        p.righe->riga(QStringLiteral("Tipo Atto/Fatto"), {TxtAttiFatti, CmbAttiFatti})
            .riga(QStringLiteral("Descrizione Atto/Fatto"), {descrizione(d, 31, 6)});
        conferma(p, 39, 38);
    }

    // Tab 7: panels 6, 7, 31 and grid 11 (panel 32).
    {
        QWidget* pg = pagina(schede, 7);
        auto* v = impaginazione::colonna(pg);
        auto* r6 = fraRiquadro.add(26, new ui::Frame(pg, QStringLiteral("6 / DURATA")));
        // The duration has two frames side by side, one with a final date or no term (options 8
        // and 0), the other with a number of years or no term (options 9 and 2). As they are
        // separate containers, the layout alone does not tie a choice in one to the choice in the
        // other.
        auto* f10 = Fra.add(10, new ui::Frame(r6));
        auto* g10 = new QGridLayout(f10);
        g10->addWidget(Opt.add(8, new ui::OptionButton(f10, QStringLiteral("Data termine"))), 0, 0);
        g10->addWidget(data(15, f10), 0, 1);
        g10->addWidget(Opt.add(0, new ui::OptionButton(f10, QStringLiteral("indeterminata"))), 1, 0, 1, 2);
        auto* f1 = Frm.add(1, new ui::Frame(r6));
        auto* g1 = new QGridLayout(f1);
        g1->addWidget(Opt.add(9, new ui::OptionButton(f1, QStringLiteral("ogni"))), 0, 0);
        g1->addWidget(testo(0, f1), 0, 1);
        // A fixed index, outside the running count of either method.
        g1->addWidget(lbl.add(124, new ui::Label(f1, QStringLiteral("anni"))), 0, 2);
        g1->addWidget(Opt.add(2, new ui::OptionButton(f1, QStringLiteral("indeterminata (art.2273)"))), 1, 0, 1, 3);
        g1->addWidget(Chc.add(6, new ui::CheckBox(f1, QStringLiteral("Proroga tacita"))), 2, 0, 1, 3);
        g1->setColumnStretch(3, 1);
        txt(0).setMaximumWidth(40);
        auto* h6 = new QHBoxLayout(r6);
        h6->addWidget(f10);
        h6->addWidget(f1);
        h6->addStretch(1);
        h6->addWidget(pulsanteSvuota(26, r6), 0, Qt::AlignBottom);

        auto* r7 = fraRiquadro.add(7, new ui::Frame(pg, QStringLiteral("7 / SCADENZA DEGLI ESERCIZI")));
        // Day and month are two small boxes, txt(1) and txt(2), with a slash between them; the
        // widget around them makes them one control for the row below.
        auto* gm = new QWidget(r7);
        auto* hgm = new QHBoxLayout(gm);
        hgm->setContentsMargins(0, 0, 0, 0);
        hgm->addWidget(testo(1, gm));
        hgm->addWidget(lbl.add(nLbl++, new ui::Label(gm, QStringLiteral("/"))));
        hgm->addWidget(testo(2, gm));
        hgm->addStretch(1);
        for (int i : {1, 2}) txt(i).setMaximumWidth(36);
        Pagina(r7)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Esercizi successivi al (gg/mm)"), {gm})
            .riga(QStringLiteral("Giorni di proroga"), {testo(3, r7), pulsanteSvuota(7, r7)});
        txt(3).setMaximumWidth(50);
        // The width is shared 3 to 2, the larger part going to the duration panel with its two
        // frames.
        v->addLayout(impaginazione::affiancati({r6, r7}, {3, 2}));

        // The inner frames are built first and then placed as rows by the Pagina at the end, so
        // the order on screen is that of the Pagina and not of the code before it.
        auto* r31 = fraRiquadro.add(28, new ui::Frame(pg, QStringLiteral("31 / ISCRIZIONE - MODIFICA COOPERATIVE")));
        codice(r31, "TxtTipoSezione", "CmbTipoSezione", 3, TxtTipoSezione, CmbTipoSezione);
        codice(r31, "TxtCategoria", "CmbCategoria", 3, TxtCategoria, CmbCategoria);
        // The choice between S.p.A. and S.r.l. has its own frame and a hidden holder, txt(69),
        // like the yes/no pairs elsewhere.
        Frame4 = nominato(new ui::Frame(r31), QStringLiteral("Frame4"));
        auto* h4 = new QHBoxLayout(Frame4);
        h4->setContentsMargins(4, 0, 4, 0);
        h4->addWidget(Opt.add(43, new ui::OptionButton(Frame4, QStringLiteral("S.p.A."))));
        h4->addWidget(Opt.add(42, new ui::OptionButton(Frame4, QStringLiteral("S.r.l."))));
        h4->addWidget(txt.add(69, casellaNascosta(Frame4)));
        h4->addStretch(1);
        Frame5 = nominato(new ui::Frame(r31, QStringLiteral("Cooperative sociali")), QStringLiteral("Frame5"));
        codice(Frame5, "TxtCatCoopSociali", "CmbCatCoopSociali", 3, TxtCatCoopSociali, CmbCatCoopSociali);
        Pagina(Frame5)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Categoria"), {TxtCatCoopSociali, CmbCatCoopSociali})
            .intera(Chc.add(2, new ui::CheckBox(Frame5, QStringLiteral("il numero dei soci volontari è inferiore alla "
                                                                       "metà del numero complessivo dei soci"))));
        Frame10 = nominato(new ui::Frame(r31, QStringLiteral("Cooperative edilizie")), QStringLiteral("Frame10"));
        (new QVBoxLayout(Frame10))
            ->addWidget(Chc.add(0, new ui::CheckBox(Frame10, QStringLiteral("alla data ciascun socio possiede quote o "
                                                                            "azioni per un valore non inferiore a "
                                                                            "258,23 Euro"))));
        Pagina(r31)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Numero iscrizione all'albo"), {testo(70, r31)})
            .riga(QStringLiteral("Data modifica statuto"), {data(1, r31)}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Sezione"), {TxtTipoSezione, CmbTipoSezione})
            .riga(QStringLiteral("Categoria"), {TxtCategoria, CmbCategoria})
            .riga(QStringLiteral("Sistema di amministrazione adottato:"), {Frame4})
            .intera(Chc.add(5, new ui::CheckBox(r31, QStringLiteral("di essere un consorzio di cooperative"))))
            .riga(QStringLiteral("Numero soci"), {testo(68, r31)}, impaginazione::Allarga::nessuno)
            .intera(Frame5)
            .intera(Frame10)
            .intera(impaginazione::fila({}, {pulsanteSvuota(28, r31)}));
        txt(68).setMaximumWidth(120);
        txt(70).setMaximumWidth(160);
        v->addWidget(r31);

        // Shares the page with three plain panels, already placed, and so comes last on it.
        Pannello p = pannello(pg, 20, QStringLiteral("32 / START-UP, INCUBATORI, PMI"), 11, 34, 45, 44);
        QWidget* d = p.dettaglio;
        codice(d, "TxtTipoInfo", "CmbTipoInfo", 3, TxtTipoInfo, CmbTipoInfo);
        p.righe->riga(QStringLiteral("Tipo informazione (codice)"), {TxtTipoInfo, CmbTipoInfo})
            .riga(QStringLiteral("Descrizione Informazione"), {descrizione(d, 71, 10)});
        conferma(p, 46, 47);
    }

    // Panels 22 and 23 on tabs 8 and 9.
    {
        // The two panels differ only in numbers and texts, so one loop builds both. The first line
        // reads: main tab 8, frame 32, inner frame Fra(29), Sì as Opt(7), No as Opt(10), holder
        // txt(32), description txt(73), note 0. The two 32s are unrelated, one an index of
        // fraRiquadro and the other of txt. The initialisers must keep the order of the fields, as
        // most of them are plain ints.
        const struct {
            int scheda, riquadro, cornice, si, no, holder, descr, nota;
            const char *titolo, *domanda;
        } campi[] = {{8, 32, 29, 7, 10, 32, 73, 0, "22 / LIMITAZIONI RESPONSABILITA'  SOCI", "Limitazioni in statuto"},
                     {9, 33, 30, 22, 11, 35, 44, 2, "23 / RIPARTIZIONE UTILI E PERDITE SOCI",
                      "Ripartizione non proporzionale su atto"}};
        for (const auto& c : campi) {
            QWidget* pg = pagina(schede, c.scheda);
            auto* r = fraRiquadro.add(c.riquadro, new ui::Frame(pg, QString::fromUtf8(c.titolo)));
            auto* f = Fra.add(c.cornice, new ui::Frame(r));
            auto* h = new QHBoxLayout(f);
            h->setContentsMargins(4, 0, 4, 0);
            h->addWidget(Opt.add(c.si, new ui::OptionButton(f, QStringLiteral("Sì"))));
            h->addWidget(Opt.add(c.no, new ui::OptionButton(f, QStringLiteral("No"))));
            h->addWidget(txt.add(c.holder, casellaNascosta(f)));
            h->addStretch(1);
            Pagina(r)
                .etichette(lbl, nLbl)
                .riga(QString::fromUtf8(c.domanda), {f})
                .riga(QStringLiteral("Descrizione"), {descrizione(r, c.descr, c.nota)})
                .intera(impaginazione::fila({}, {pulsanteSvuota(c.riquadro, r)}));
            // Raises the minimum of 50 set by descrizione, since the text is the main content of
            // these panels. Placed earlier it would be overwritten.
            txt(c.descr).setMinimumHeight(120);
            impaginazione::colonna(pg)->addWidget(r, 1);
        }
    }

    // Grids 5 to 8, panels 24, 25, 26, 28 on tabs 10 to 13.
    {
        // Each of these panels sits in a block of its own so that p and d can be declared again.
        // This one is frame 34 with Grid(5) and detail Fra(6); Ok is Cmd(22), Annulla Cmd(23).
        Pannello p = pannello(pagina(schede, 10), 34, QStringLiteral("24 / STRUMENTI FINANZIARI"), 5, 6, 21, 20);
        QWidget* d = p.dettaglio;
        codice(d, "TxtStrumenti", "CmbStrumenti", 3, TxtStrumenti, CmbStrumenti);
        p.righe->riga(QStringLiteral("Tipo strumento"), {TxtStrumenti, CmbStrumenti})
            .riga(QStringLiteral("Descrizione strumento"), {descrizione(d, 39, 5)});
        conferma(p, 22, 23);
    }
    {
        // Frame 36 follows 34, so frame numbers cannot be counted on from the panel before. Ok is
        // Cmd(27) and Annulla Cmd(26), the other way round from panel 24.
        Pannello p = pannello(pagina(schede, 11), 36,
                              QStringLiteral("25 / PATRIMONIO O FINANZIAMENTO DESTINATO A SPECIFICO AFFARE"), 6, 7, 24,
                              25);
        QWidget* d = p.dettaglio;
        codice(d, "TxtPatrimonio", "CmbPatrimonio", 3, TxtPatrimonio, CmbPatrimonio);
        p.righe->riga(QStringLiteral("Tipo patrimonio/finanziamento"), {TxtPatrimonio, CmbPatrimonio})
            .riga(QStringLiteral("Data costituzione/modifica/chiusura"), {data(0, d)}, impaginazione::Allarga::nessuno)
            .riga(QStringLiteral("Descrizione"), {descrizione(d, 46, 7)});
        conferma(p, 27, 26);
    }
    {
        Pannello p = pannello(pagina(schede, 12), 37, QStringLiteral("26 / PATTI PARASOCIALI"), 7, 8, 31, 30);
        QWidget* d = p.dettaglio;
        codice(d, "TxtTipoPatto", "CmbTipoPatto", 3, TxtTipoPatto, CmbTipoPatto);
        p.righe->riga(QStringLiteral("Tipo patto"), {TxtTipoPatto, CmbTipoPatto})
            .riga(QStringLiteral("Descrizione patto"), {descrizione(d, 17, 1)});
        conferma(p, 28, 29);
    }
    {
        Pannello p = pannello(pagina(schede, 13), 39, QStringLiteral("28 / CLAUSOLE"), 8, 9, 34, 35);
        QWidget* d = p.dettaglio;
        codice(d, "txtCodClausola", "CmbCodClausola", 3, txtCodClausola, CmbCodClausola);
        // The only one of these four details without a long text, hence without a notes link; it
        // has a yes/no pair instead, Opt(31) and Opt(32), with txt(18) as holder.
        p.righe->riga(QStringLiteral("Tipo clausola"), {txtCodClausola, CmbCodClausola})
            .riga(QStringLiteral("Clausola in statuto"), {coppiaNelDettaglio(d, 31, 32, 18)});
        conferma(p, 33, 32);
    }

    // Panel 30 and grid 10 on tab 14: business networks.
    {
        QWidget* pg = pagina(schede, 14);
        auto* r = fraRiquadro.add(27, new ui::Frame(pg, QStringLiteral("30 / RETI DI IMPRESE")));
        auto* l = new QVBoxLayout(r);
        // The frame's layout stacks the header fields, the grid with its detail, and the long
        // texts. Header and texts each need a widget of their own, because the labelled rows are a
        // layout too and the frame already has one.
        auto* testa = new QWidget(r);
        TxtTipoAdempimento = casellaCodice(testa, 3, QStringLiteral("TxtTipoAdempimento"));
        CmbTipoAdempimento = comboCodice(testa, QStringLiteral("CmbTipoAdempimento"));
        Pagina(testa)
            .etichette(lbl, nLbl)
            .riga(QStringLiteral("Tipo adempimento"), {TxtTipoAdempimento, CmbTipoAdempimento})
            .riga(QStringLiteral("Nr. repertorio precedente"), {testo(78, testa)})
            .riga(QStringLiteral("Nr. registrazione precedente"), {testo(64, testa)})
            .riga(QStringLiteral("Nome del contratto di rete"), {testo(85, testa)})
            .riga(QStringLiteral("Codice fiscale della rete"), {testo(86, testa)})
            .riga(QStringLiteral("Data di scadenza"), {data(46, testa)}, impaginazione::Allarga::nessuno);
        txt(86).setMaximumWidth(160);
        l->addWidget(testa);
        auto* imprese = lbl.add(nLbl++, new ui::Label(r, QStringLiteral("Imprese partecipanti o di riferimento")));
        l->addWidget(imprese);
        // Called directly, since the header and the caption must already be in the layout for the
        // grid to come below them.
        Pannello p = inRiquadro(r, l, 10, 33, 41, 40);
        QWidget* d = p.dettaglio;
        // A combo without a code box beside it, unlike the pairs made by codice.
        CmbImpresa = nominato(comboCodice(d), QStringLiteral("CmbImpresa"));
        p.righe->riga(QStringLiteral("Impresa in anagrafica"), {CmbImpresa})
            .riga(QStringLiteral("Codice fiscale"), {testo(94, d)})
            .riga(QStringLiteral("Denominazione"), {testo(93, d)})
            .riga(QStringLiteral("Soggetto mandatario comune"), {coppiaNelDettaglio(d, 40, 41, 95)});
        txt(94).setMaximumWidth(160);
        conferma(p, 43, 42);
        auto* coda = new QWidget(r);
        // A named builder instead of a temporary one, because its rows are added in a loop. It
        // lives on the stack and needs no conferma: these texts are part of the panel, not of a
        // grid row.
        Pagina righe(coda);
        righe.etichette(lbl, nLbl);
        // Each entry gives the text box, the note and the caption: {87, 18} becomes txt(87) with
        // the link for note 18. The order here is the order on screen; the numbers follow none.
        const struct {
            int testo, nota;
            const char* didascalia;
        } lunghi[] = {{87, 18, "Obiettivi del contratto"}, {88, 13, "Programma di rete"},
                      {65, 14, "Durata del contratto"},     {66, 15, "Organo comune"},
                      {67, 16, "Fondo patrimoniale comune"}, {92, 17, "Asseverazione"}};
        for (const auto& t : lunghi) righe.riga(QString::fromUtf8(t.didascalia), {descrizione(coda, t.testo, t.nota)});
        righe.intera(impaginazione::fila({}, {pulsanteSvuota(27, coda)}));
        l->addWidget(coda);
        // Added without a stretch, unlike the other grid panels, as this one is long and its page
        // scrolls.
        impaginazione::colonna(pg)->addWidget(r);
    }
}
