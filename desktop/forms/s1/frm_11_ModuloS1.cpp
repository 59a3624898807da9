// The S1 window's controls: sixteen tabs (the fifth holding two more), one
// frame per panel, the grid panels' grids, detail frames and buttons.

#include "desktop/forms/s1/frm_11_ModuloS1.h"

#include <QGridLayout>

#include <algorithm>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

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

// Lays controls out in rows of a grid layout: a caption, then the controls
// side by side.
constexpr int kColonneS1 = 5;

class RigheS1 {
public:
    explicit RigheS1(QWidget* w) : g_(new QGridLayout(w)) { g_->setColumnStretch(kColonneS1 - 1, 1); }
    // A row: the caption in column 0, then each control in the next column.
    RigheS1& riga(ui::ControlArray<ui::Label>& lbl, int& nLbl, const QString& didascalia,
                  std::initializer_list<QWidget*> controlli, int campata = 1) {
        if (!didascalia.isEmpty()) g_->addWidget(lbl.add(nLbl++, new ui::Label(g_->parentWidget(), didascalia)), r_, 0);
        // The last control takes the rest of the row.
        int c = 1;
        for (QWidget* w : controlli) {
            const bool ultimo = w == *(controlli.end() - 1);
            // A button closing a row keeps its size, at the row's end.
            const bool pulsante = ultimo && dynamic_cast<ui::CommandButton*>(w);
            g_->addWidget(w, r_, c, 1, ultimo ? std::max(campata, kColonneS1 - c) : 1,
                          pulsante ? Qt::AlignRight : Qt::Alignment());
            ++c;
        }
        ++r_;
        return *this;
    }
    // A widget across the whole row.
    RigheS1& intera(QWidget* w) {
        g_->addWidget(w, r_++, 0, 1, 5);
        return *this;
    }
    QGridLayout* layout() const { return g_; }

private:
    QGridLayout* g_;
    int r_ = 0;
};

// A box for a short code: its width follows the code's length.
ui::TextBox* s1CasellaCodice(QWidget* genitore, int caratteri) {
    auto* t = new ui::TextBox(genitore);
    t->setFixedWidth(28 + 9 * caratteri);
    return t;
}

ui::ComboBox* s1ComboCodice(QWidget* genitore) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    c->setMinimumWidth(260);
    return c;
}

ui::TextBox* s1Nascosta(QWidget* genitore) {
    auto* t = new ui::TextBox(genitore);
    t->setVisible(false);
    return t;
}

// A row of option buttons. As a group of their own (gruppo) they sit in a
// borderless picture box; otherwise in a plain row, whose options belong to
// the frame around it (the grid details and the panel clearing find them
// there).
QWidget* s1Gruppo(QWidget* genitore, std::initializer_list<ui::OptionButton*> opzioni, const char* nome,
                  bool gruppo = false) {
    QWidget* p = nullptr;
    if (gruppo) {
        auto* pb = new ui::PictureBox(genitore);
        pb->setName(QString::fromLatin1(nome));
        p = pb;
    } else {
        p = new QWidget(genitore);
    }
    auto* h = new QHBoxLayout(p);
    h->setContentsMargins(0, 0, 0, 0);
    for (ui::OptionButton* o : opzioni) {
        o->setParent(p);
        h->addWidget(o);
    }
    h->addStretch(1);
    return p;
}

}  // namespace

frm_11_ModuloS1::frm_11_ModuloS1() : FormModulo(QStringLiteral("frm_11_ModuloS1"), identitaS1()) {
    costruisciSchede();
    costruisciGriglie();
    tabelleGriglie();
    costruisciCampiCodice();
    costruisciComportamenti();
    collegaEventiS1();
}

frm_11_ModuloS1::~frm_11_ModuloS1() = default;

void frm_11_ModuloS1::costruisciSchede() {
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 16);
    SSTab1->setName(QStringLiteral("SSTab1"));
    schedePrincipali = SSTab1;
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
    for (int t = 0; t < 16; ++t) SSTab1->setTabCaption(t, QString::fromUtf8(schede[t]));
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());

    int nLbl = 0;
    auto pagina = [this](int scheda) {
        auto* v = new QVBoxLayout(SSTab1->page(scheda));
        return v;
    };
    auto riquadro = [this](int numero, QWidget* genitore, const QString& titolo) {
        return fraRiquadro.add(numero, new ui::Frame(genitore, titolo));
    };
    auto testo = [this](int i, QWidget* genitore, bool multiriga = false) {
        return txt.add(i, new ui::TextBox(genitore, multiriga));
    };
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
    txt.add(54, s1Nascosta(body()));
    txt.add(58, s1Nascosta(body()));

    // ---- Tab 1: panels 1, 2, 3, 4, 6, 7 ------------------------------------------
    {
        QWidget* p = SSTab1->page(1);
        auto* v = pagina(1);
        auto* modo = new QHBoxLayout;
        chkTipoSelezione = new ui::CheckBox(p);
        chkTipoSelezione->setName(QStringLiteral("chkTipoSelezione"));
        lblCondizione = new ui::Label(p, QStringLiteral("Selezione ..."));
        lblCondizione->setName(QStringLiteral("lblCondizione"));
        modo->addWidget(chkTipoSelezione);
        modo->addWidget(lblCondizione, 1);
        v->addLayout(modo);

        auto* r1 = riquadro(1, p, QStringLiteral("1 / CODICE FISCALE"));
        RigheS1(r1).riga(lbl, nLbl, QStringLiteral("Codice fiscale"), {testo(0, r1)});
        auto* r2 = riquadro(2, p, QStringLiteral("2 / PARTITA IVA"));
        RigheS1(r2).riga(lbl, nLbl, QStringLiteral("Partita IVA"), {testo(1, r2), pulsanteSvuota(2, r2)});
        auto* riga12 = new QHBoxLayout;
        riga12->addWidget(r1);
        riga12->addWidget(r2);
        v->addLayout(riga12);

        auto* r3 = riquadro(3, p, QStringLiteral("3 / DENOMINAZIONE O RAGIONE SOCIALE"));
        cmdModificaimpresa = new ui::CommandButton(r3, QStringLiteral("&Anagrafica Imprese"));
        cmdModificaimpresa->setName(QStringLiteral("cmdModificaimpresa"));
        cmbImprese.add(1, s1ComboCodice(r3));
        RigheS1(r3)
            .riga(lbl, nLbl, QStringLiteral("Denominazione"), {testo(2, r3)})
            .riga(lbl, nLbl, QString(), {testo(51, r3)})
            .riga(lbl, nLbl, QString(), {testo(52, r3)})
            .riga(lbl, nLbl, QString(), {testo(53, r3)})
            .riga(lbl, nLbl, QStringLiteral("Sigla"), {testo(5, r3)})
            .riga(lbl, nLbl, QStringLiteral("Imprese in anagrafica"), {&cmbImprese(1), cmdModificaimpresa});
        v->addWidget(r3);

        auto* r4 = riquadro(4, p, QStringLiteral("4 / FORMA GIURIDICA"));
        TxtFormaGiur = s1CasellaCodice(r4, 2);
        TxtFormaGiur->setName(QStringLiteral("TxtFormaGiur"));
        CmbFormaGiur = s1ComboCodice(r4);
        CmbFormaGiur->setName(QStringLiteral("CmbFormaGiur"));
        // A choice of the list changes nothing: the code is typed, or taken
        // from the registry.
        CmbFormaGiur->setLocked(true);
        auto* dbc = cmb.add(1, new ui::DBCombo(r4, ui::vbComboDropDownList));
        dbc->setListField(QStringLiteral("DESCRIZIONE"));
        dbc->setBoundColumn(QStringLiteral("CODICE"));
        dbc->setVisible(false);
        dbc->setEnabled(false);
        chkSocProf = new ui::CheckBox(r4, QStringLiteral("sezione societa' tra professionisti"));
        chkSocProf->setName(QStringLiteral("chkSocProf"));
        TxtSocProf = s1Nascosta(r4);
        TxtSocProf->setName(QStringLiteral("TxtSocProf"));
        lblAvviso = new ui::Label(r4);
        lblAvviso->setName(QStringLiteral("lblAvviso"));
        lblAvviso->setForeColor(ui::vbRed);
        lblAvviso->setWordWrap(true);
        RigheS1(r4)
            .riga(lbl, nLbl, QStringLiteral("Forma giuridica"), {TxtFormaGiur, CmbFormaGiur}, 2)
            .riga(lbl, nLbl, QString(), {chkSocProf, dbc, TxtSocProf})
            .intera(lblAvviso);
        v->addWidget(r4);

        auto* r6 = riquadro(6, p, QStringLiteral("6 / DURATA"));
        auto* gruppoTermine = new QWidget(r6);
        auto* gt = new QGridLayout(gruppoTermine);
        gt->setContentsMargins(0, 0, 0, 0);
        gt->addWidget(opzione(8, gruppoTermine, QStringLiteral("Data termine")), 0, 0);
        gt->addWidget(Dtp.add(15, s1CasellaCodice(gruppoTermine, 10)), 0, 1);
        gt->addWidget(opzione(0, gruppoTermine, QStringLiteral("indeterminata")), 1, 0);
        auto* f1 = Frm.add(1, new ui::Frame(r6));
        auto* g1 = new QGridLayout(f1);
        g1->addWidget(opzione(9, f1, QStringLiteral("ogni")), 0, 0);
        g1->addWidget(testo(3, f1), 0, 1);
        g1->addWidget(lbl.add(nLbl++, new ui::Label(f1, QStringLiteral("anni"))), 0, 2);
        g1->addWidget(opzione(2, f1, QStringLiteral("indeterminata (art. 2273 cc)")), 1, 0, 1, 3);
        g1->addWidget(spunta(2, f1, QStringLiteral("Proroga tacita")), 2, 0, 1, 3);
        txt(3).setMaximumWidth(40);
        auto* g6 = new QHBoxLayout(r6);
        g6->addWidget(gruppoTermine);
        g6->addWidget(f1);
        g6->addStretch(1);
        g6->addWidget(pulsanteSvuota(6, r6), 0, Qt::AlignBottom);

        auto* r7 = riquadro(7, p, QStringLiteral("7 / SCADENZA DEGLI ESERCIZI"));
        RigheS1(r7)
            .riga(lbl, nLbl, QStringLiteral("Scadenza primo esercizio"), {Dtp.add(1, s1CasellaCodice(r7, 10))})
            .riga(lbl, nLbl, QStringLiteral("Giorni di proroga"), {testo(43, r7), pulsanteSvuota(7, r7)});
        txt(43).setMaximumWidth(50);
        auto* riga67 = new QHBoxLayout;
        riga67->addWidget(r6, 3);
        riga67->addWidget(r7, 2);
        v->addLayout(riga67);
        v->addStretch(1);
    }

    // ---- Tab 2: panel 5 ------------------------------------------------------------
    {
        QWidget* p = SSTab1->page(2);
        auto* v = pagina(2);
        lblCondizione2 = new ui::Label(p, QStringLiteral("Selezione ..."));
        lblCondizione2->setName(QStringLiteral("lblCondizione2"));
        v->addWidget(lblCondizione2);
        auto* r5 = riquadro(5, p, QStringLiteral("5 / INDIRIZZO DELLA SEDE LEGALE"));
        txtStato.add(0, s1CasellaCodice(r5, 3));
        cmbStato.add(0, s1ComboCodice(r5));
        txtPrv.add(0, s1CasellaCodice(r5, 2));
        CmbPrv.add(0, s1ComboCodice(r5));
        cmdCerca.add(2, new ui::CommandButton(r5, QStringLiteral("Ce&rca")));
        RigheS1 indirizzo(r5);
        indirizzo.riga(lbl, nLbl, QStringLiteral("Stato"), {&txtStato(0), &cmbStato(0)})
            .riga(lbl, nLbl, QStringLiteral("Provincia"), {&txtPrv(0), &CmbPrv(0)})
            .riga(lbl, nLbl, QStringLiteral("Comune"), {testo(42, r5), &cmdCerca(2)})
            .riga(lbl, nLbl, QStringLiteral("Frazione"), {testo(6, r5)})
            .riga(lbl, nLbl, QStringLiteral("C.A.P."), {testo(7, r5)})
            .riga(lbl, nLbl, QStringLiteral("Via, viale, piazza"), {testo(8, r5)})
            .riga(lbl, nLbl, QStringLiteral("N. civico"), {testo(9, r5)})
            .riga(lbl, nLbl, QStringLiteral("Presso"), {testo(10, r5)})
            .riga(lbl, nLbl, QStringLiteral("Telefono"), {testo(11, r5), testo(12, r5)})
            .riga(lbl, nLbl, QStringLiteral("Telefax"), {testo(82, r5), testo(81, r5)})
            .riga(lbl, nLbl, QStringLiteral("Sito internet"), {testo(13, r5)})
            .riga(lbl, nLbl, QStringLiteral("E-mail"), {testo(15, r5), testo(14, r5)})
            .riga(lbl, nLbl, QStringLiteral("Posta elettronica certificata"), {testo(22, r5), testo(25, r5)});
        for (int i : {11, 82}) txt(i).setMaximumWidth(60);
        txt(7).setMaximumWidth(70);
        txt(9).setMaximumWidth(90);

        auto* inps = new ui::Frame(r5, QStringLiteral("Dati INPS"));
        inps->setName(QStringLiteral("fraINPS"));
        TxtSedeINPS = s1CasellaCodice(inps, 4);
        TxtSedeINPS->setName(QStringLiteral("TxtSedeINPS"));
        CmbSedeINPS = s1ComboCodice(inps);
        CmbSedeINPS->setName(QStringLiteral("CmbSedeINPS"));
        ChkScrittureContab = new ui::CheckBox(inps, QStringLiteral("Scritture contabili IVA"));
        ChkScrittureContab->setName(QStringLiteral("ChkScrittureContab"));
        TxtScrittureContab = s1Nascosta(inps);
        TxtScrittureContab->setName(QStringLiteral("TxtScrittureContab"));
        RigheS1(inps)
            .riga(lbl, nLbl, QStringLiteral("Sede di competenza"), {TxtSedeINPS, CmbSedeINPS})
            .riga(lbl, nLbl, QString(), {ChkScrittureContab, TxtScrittureContab});

        Frame11 = new ui::Frame(r5, QStringLiteral("EUID Sede"));
        Frame11->setName(QStringLiteral("Frame11"));
        TxtStatoEUID = s1CasellaCodice(Frame11, 2);
        TxtStatoEUID->setName(QStringLiteral("TxtStatoEUID"));
        CmbStatoEUID = s1ComboCodice(Frame11);
        CmbStatoEUID->setName(QStringLiteral("CmbStatoEUID"));
        TxtCodRegistroEUID = s1CasellaCodice(Frame11, 12);
        TxtCodRegistroEUID->setName(QStringLiteral("TxtCodRegistroEUID"));
        CmbCodRegistroEUID = s1ComboCodice(Frame11);
        CmbCodRegistroEUID->setName(QStringLiteral("CmbCodRegistroEUID"));
        cmdCercaAttEUID = new ui::CommandButton(Frame11, QStringLiteral("Ce&rca"));
        cmdCercaAttEUID->setName(QStringLiteral("cmdCercaAttEUID"));
        RigheS1(Frame11)
            .riga(lbl, nLbl, QStringLiteral("Cod. Stato"), {TxtStatoEUID, CmbStatoEUID})
            .riga(lbl, nLbl, QStringLiteral("Cod. Registro"), {TxtCodRegistroEUID, CmbCodRegistroEUID, cmdCercaAttEUID})
            .riga(lbl, nLbl, QStringLiteral("N. Registrazione"), {testo(49, Frame11)});

        auto* sotto = new QHBoxLayout;
        sotto->addWidget(inps);
        sotto->addWidget(Frame11);
        QGridLayout* layout5 = indirizzo.layout();
        const int ultima = layout5->rowCount();
        layout5->addLayout(sotto, ultima, 0, 1, 5);
        txt.add(35, s1Nascosta(r5));
        cmdNormalizza.add(0, new ui::CommandButton(r5, QStringLiteral("&Normalizza")));
        auto* comandi = new QHBoxLayout;
        comandi->addWidget(&cmdNormalizza(0));
        comandi->addStretch(1);
        comandi->addWidget(&txt(35));
        comandi->addWidget(pulsanteSvuota(5, r5));
        layout5->addLayout(comandi, ultima + 1, 0, 1, 5);
        v->addWidget(r5);
        v->addStretch(1);
    }

    // ---- Tab 3: panels 8 and 9 -----------------------------------------------------
    {
        QWidget* p = SSTab1->page(3);
        auto* v = pagina(3);
        auto* r8 = riquadro(8, p, QStringLiteral("8 / CAPITALE SOCIALE"));
        auto* valuta = s1Gruppo(r8, {opzione(19, r8, QStringLiteral("Euro")), opzione(20, r8, QStringLiteral("Altra"))}, "picValuta", true);
        txtValuta = s1CasellaCodice(r8, 3);
        txtValuta->setName(QStringLiteral("txtValuta"));
        CmbValuta = s1ComboCodice(r8);
        CmbValuta->setName(QStringLiteral("CmbValuta"));
        TxtDescValuta = s1Nascosta(r8);
        TxtDescValuta->setName(QStringLiteral("TxtDescValuta"));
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
        auto* statuto = s1Gruppo(r8, {opzione(16, r8, QStringLiteral("Sì")), opzione(15, r8, QStringLiteral("No"))}, "picConferimenti");
        auto* conferimenti = new QWidget(r8);
        auto* hc = new QHBoxLayout(conferimenti);
        hc->setContentsMargins(0, 0, 0, 0);
        hc->addWidget(spunta(0, conferimenti, QStringLiteral("in denaro")));
        hc->addWidget(spunta(1, conferimenti, QStringLiteral("in natura")));
        hc->addWidget(spunta(7, conferimenti, QStringLiteral("in altra forma")));
        hc->addStretch(1);
        RigheS1(r8)
            .riga(lbl, nLbl, QStringLiteral("Valuta"), {valuta, txtValuta, CmbValuta, TxtDescValuta})
            .riga(lbl, nLbl, QStringLiteral("Capitale deliberato"), {importo(16, 17)}, 3)
            .riga(lbl, nLbl, QStringLiteral("Capitale sottoscritto"), {importo(18, 19)}, 3)
            .riga(lbl, nLbl, QStringLiteral("Capitale versato"), {importo(20, 29)}, 3)
            .riga(lbl, nLbl, QStringLiteral("Numero azioni"), {importo(21, -1)}, 3)
            .riga(lbl, nLbl, QStringLiteral("Valore nominale"), {importo(23, 24)}, 3)
            .riga(lbl, nLbl, QStringLiteral("Conferimenti"), {conferimenti}, 3)
            .riga(lbl, nLbl, QStringLiteral("Conferimenti di crediti o benefici"), {testo(75, r8)}, 3)
            .riga(lbl, nLbl, QStringLiteral("Conferimenti in Statuto"), {statuto, txt.add(34, s1Nascosta(r8)),
                                                                          pulsanteSvuota(8, r8)});
        v->addWidget(r8);
        auto* r9 = riquadro(9, p, QStringLiteral("9 / AMMONTARE DEI CONFERIMENTI (solo per società di persone)"));
        auto* w9 = new QWidget(r9);
        auto* h9 = new QHBoxLayout(w9);
        h9->setContentsMargins(0, 0, 0, 0);
        h9->addWidget(testo(28, w9));
        h9->addWidget(lbl.add(nLbl++, new ui::Label(w9, QStringLiteral(","))));
        h9->addWidget(testo(27, w9));
        h9->addStretch(1);
        txt(28).setMaximumWidth(170);
        txt(27).setMaximumWidth(36);
        RigheS1(r9).riga(lbl, nLbl, QStringLiteral("Ammontare"), {w9, pulsanteSvuota(9, r9)});
        v->addWidget(r9);
        v->addStretch(1);
    }

    // ---- Tab 4: panel 10 -----------------------------------------------------------
    {
        QWidget* p = SSTab1->page(4);
        auto* v = pagina(4);
        auto* r10 = riquadro(10, p, QStringLiteral("10 / OGGETTO SOCIALE (attività che lo costituisce)"));
        auto* g = new QVBoxLayout(r10);
        g->addWidget(testo(30, r10, true), 1);
        auto* h = new QHBoxLayout;
        h->addWidget(collegamentoNote(3, r10, &txt(30)));
        h->addStretch(1);
        h->addWidget(pulsanteSvuota(10, r10));
        g->addLayout(h);
        v->addWidget(r10, 1);
    }

    // ---- Tab 5: SSTab2 with panels 13 and 15 -------------------------------------
    {
        auto* v = pagina(5);
        SSTab2 = new ui::SSTab(SSTab1->page(5), 2);
        SSTab2->setName(QStringLiteral("SSTab2"));
        SSTab2->setTabCaption(0, QStringLiteral("Organi (13)"));
        SSTab2->setTabCaption(1, QStringLiteral("Poteri (15)"));
        v->addWidget(SSTab2, 1);

        QWidget* p = SSTab2->page(0);
        auto* v0 = new QVBoxLayout(p);
        auto* r13 = riquadro(13, p, QStringLiteral("13 / ORGANI SOCIALI IN CARICA "));
        auto* spa = new ui::Frame(r13, QStringLiteral("sistema di amministrazione adottato (per S.P.A.)"));
        spa->setName(QStringLiteral("fraSistemaSPA"));
        auto* hs = new QVBoxLayout(spa);
        hs->addWidget(opzione(36, spa, QStringLiteral("tradizionale")));
        hs->addWidget(opzione(35, spa, QStringLiteral("monistico")));
        hs->addWidget(opzione(34, spa, QStringLiteral("dualistico")));
        auto* srl = new ui::Frame(r13, QStringLiteral("sistema di amministrazione adottato (per S.R.L.)"));
        srl->setName(QStringLiteral("fraSistemaSRL"));
        auto* hr = new QVBoxLayout(srl);
        hr->addWidget(spunta(3, srl, QStringLiteral("amm. unico")));
        hr->addWidget(spunta(4, srl, QStringLiteral("pluripersonale collegiale")));
        hr->addWidget(spunta(5, srl, QStringLiteral("pluripersonale  individuale disgiuntiva")));
        hr->addWidget(spunta(6, srl, QStringLiteral("pluripersonale individuale congiuntiva")));
        TxtCCC = s1CasellaCodice(r13, 2);
        TxtCCC->setName(QStringLiteral("TxtCCC"));
        CmbCCC = s1ComboCodice(r13);
        CmbCCC->setName(QStringLiteral("CmbCCC"));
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
        auto* d1 = Fra.add(9, new ui::Frame(r13));
        TxtOrgSoc = s1CasellaCodice(d1, 2);
        TxtOrgSoc->setName(QStringLiteral("TxtOrgSoc"));
        CmbOrgSoc = s1ComboCodice(d1);
        CmbOrgSoc->setName(QStringLiteral("CmbOrgSoc"));
        RigheS1(d1)
            .riga(lbl, nLbl, QStringLiteral("Gli organi sociali in carica sono i seguenti"), {TxtOrgSoc, CmbOrgSoc})
            .riga(lbl, nLbl, QStringLiteral("Numero nominati"), {testo(33, d1), pulsante(5, d1, QStringLiteral("Ok")),
                                                                   pulsante(4, d1, QStringLiteral("Annulla"))});
        txt(33).setMaximumWidth(50);
        g13->addWidget(d1, 4, 0, 1, 6);
        auto* b13 = new QHBoxLayout;
        b13->addWidget(pulsante(18, r13, QStringLiteral("A&ggiungi")));
        b13->addWidget(pulsante(19, r13, QStringLiteral("Canc&ella")));
        b13->addStretch(1);
        b13->addWidget(pulsanteSvuota(13, r13));
        g13->addLayout(b13, 5, 0, 1, 6);
        v0->addWidget(r13, 1);
    }
    // Panels 15 and the single-grid panels are built with their grids.
}

void frm_11_ModuloS1::costruisciGriglie() {
    int nLbl = 100;
    // A grid panel: its frame on the tab page, the grid, the detail frame
    // with Ok and Annulla inside, Aggiungi and Cancella beside the grid.
    struct Pannello {
        ui::Frame* riquadro;
        ui::Frame* dettaglio;
        RigheS1* righe;
    };
    auto pannello = [&](QWidget* pagina, int numero, const QString& titolo, int griglia, int fra, int aggiungi,
                        int cancella, const QString& didAggiungi, const QString& didCancella) {
        auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
        if (!v) v = new QVBoxLayout(pagina);
        auto* r = fraRiquadro.add(numero, new ui::Frame(pagina, titolo));
        auto* g = new QVBoxLayout(r);
        g->addWidget(Grid.add(griglia, new ui::FlexGrid(r, 2, 3)), 1);
        auto* b = new QHBoxLayout;
        b->addWidget(Cmd.add(aggiungi, new ui::CommandButton(r, didAggiungi)));
        b->addWidget(Cmd.add(cancella, new ui::CommandButton(r, didCancella)));
        b->addStretch(1);
        g->addLayout(b);
        auto* d = Fra.add(fra, new ui::Frame(r));
        g->addWidget(d);
        v->addWidget(r, 1);
        return Pannello{r, d, new RigheS1(d)};
    };
    auto conferma = [&](Pannello& p, int ok, int annulla, const QString& didOk, const QString& didAnnulla) {
        auto* h = new QHBoxLayout;
        h->addStretch(1);
        h->addWidget(Cmd.add(ok, new ui::CommandButton(p.dettaglio, didOk)));
        h->addWidget(Cmd.add(annulla, new ui::CommandButton(p.dettaglio, didAnnulla)));
        p.righe->layout()->addLayout(h, p.righe->layout()->rowCount(), 0, 1, 5);
        delete p.righe;
    };
    auto codice = [](QWidget* genitore, const char* nomeCasella, const char* nomeCombo, int caratteri,
                     ui::TextBox*& casella, ui::ComboBox*& combo) {
        casella = s1CasellaCodice(genitore, caratteri);
        casella->setName(QString::fromLatin1(nomeCasella));
        combo = s1ComboCodice(genitore);
        combo->setName(QString::fromLatin1(nomeCombo));
    };
    auto testo = [this](int i, QWidget* genitore, bool multiriga = false) {
        return txt.add(i, new ui::TextBox(genitore, multiriga));
    };
    const QString aggiungi = QStringLiteral("A&ggiungi");
    const QString cancella = QStringLiteral("Canc&ella");
    const QString ok = QStringLiteral("Ok");
    const QString annulla = QStringLiteral("Annulla");

    // Grid 0, panel 66 (B) on tab 0: the deeds.
    {
        Pannello p = pannello(SSTab1->page(0), 66, QStringLiteral("B / ESTREMI DELL'ATTO"), 0, 1, 2, 11, aggiungi,
                              cancella);
        QWidget* d = p.dettaglio;
        codice(d, "txtFormaAtto", "CmbFormaAtto", 2, txtFormaAtto, CmbFormaAtto);
        codice(d, "txtCodAtto", "CmbCodAtto", 3, txtCodAtto, CmbCodAtto);
        codice(d, "txtCodUffReg", "CmbUffReg", 3, txtCodUffReg, CmbUffReg);
        auto* allegato = s1Gruppo(d, {Opt.add(1, new ui::OptionButton(d, QStringLiteral("Sì"))),
                                      Opt.add(3, new ui::OptionButton(d, QStringLiteral("No")))}, "picAllegato");
        p.righe->riga(lbl, nLbl, QStringLiteral("Forma Atto"), {txtFormaAtto, CmbFormaAtto})
            .riga(lbl, nLbl, QStringLiteral("Codice Atto"), {txtCodAtto, CmbCodAtto})
            .riga(lbl, nLbl, QStringLiteral("Data Atto"), {Dtp.add(9, s1CasellaCodice(d, 10))})
            .riga(lbl, nLbl, QStringLiteral("Numero Repertorio"), {testo(76, d)})
            .riga(lbl, nLbl, QStringLiteral("Codice Ufficio Registrazione"), {txtCodUffReg, CmbUffReg})
            .riga(lbl, nLbl, QStringLiteral("Allegato Statuto/Patto Integrale"), {allegato, txt.add(4, s1Nascosta(d))})
            .riga(lbl, nLbl, QStringLiteral("Data Reg. Atto"), {Dtp.add(10, s1CasellaCodice(d, 10))})
            .riga(lbl, nLbl, QStringLiteral("Nr. registrazione"), {testo(77, d)});
        conferma(p, 1, 0, QStringLiteral("&Ok"), QStringLiteral("A&nnulla"));
    }

    // Grid 7, panel 15 on SSTab2 tab 1: the powers of the bodies.
    {
        Pannello p = pannello(SSTab2->page(1), 15, QStringLiteral("15 / POTERI ORGANI SOCIALI IN CARICA"), 7, 6, 28, 29,
                              aggiungi, cancella);
        QWidget* d = p.dettaglio;
        codice(d, "TxtOrgani", "CmbOrgani", 3, TxtOrgani, CmbOrgani);
        p.righe->riga(lbl, nLbl, QStringLiteral("Organi "), {TxtOrgani, CmbOrgani})
            .riga(lbl, nLbl, QStringLiteral("Descrizione Poteri"), {testo(55, d, true)}, 4)
            .riga(lbl, nLbl, QString(), {collegamentoNote(4, d, &txt(55))});
        conferma(p, 30, 31, ok, annulla);
    }

    // Grid 2, panel 16 on tab 6: the companies the company succeeds.
    {
        Pannello p = pannello(SSTab1->page(6), 16, QStringLiteral("16 / IMPRESA A CUI LA SOCIETÀ SUCCEDE"), 2, 3, 16,
                              17, aggiungi, cancella);
        QWidget* d = p.dettaglio;
        codice(d, "TxtTitoloSub", "CmbTitoloSub", 3, TxtTitoloSub, CmbTitoloSub);
        cmbImprese.add(0, s1ComboCodice(d));
        cmdImprese.add(0, new ui::CommandButton(d, QStringLiteral("Anagrafica I&mprese")));
        p.righe->riga(lbl, nLbl, QStringLiteral("Codice Fiscale "), {testo(44, d)})
            .riga(lbl, nLbl, QStringLiteral("Denominazione"), {testo(45, d)}, 3)
            .riga(lbl, nLbl, QString(), {&cmbImprese(0), &cmdImprese(0)})
            .riga(lbl, nLbl, QStringLiteral("Titolo subentro"), {TxtTitoloSub, CmbTitoloSub});
        conferma(p, 6, 3, ok, annulla);
    }

    // Panel 17 on tab 7 and panel 18 on tab 8: fields.
    {
        QWidget* pg = SSTab1->page(7);
        auto* v = new QVBoxLayout(pg);
        auto* r17 = fraRiquadro.add(17, new ui::Frame(pg, QStringLiteral("17/LIMITAZIONI DI RESPONSABILITA'  DEI SOCI")));
        auto* lim = s1Gruppo(r17, {Opt.add(11, new ui::OptionButton(r17, QStringLiteral("Sì"))),
                                   Opt.add(12, new ui::OptionButton(r17, QStringLiteral("No")))}, "picLimitazioni");
        RigheS1(r17)
            .riga(lbl, nLbl, QStringLiteral("Limitazioni in statuto"), {lim, txt.add(31, s1Nascosta(r17))})
            .riga(lbl, nLbl, QStringLiteral("Descrizione"), {testo(73, r17, true)}, 4)
            .riga(lbl, nLbl, QString(), {collegamentoNote(5, r17, &txt(73)), pulsanteSvuota(17, r17)});
        v->addWidget(r17, 1);

        QWidget* pg8 = SSTab1->page(8);
        auto* v8 = new QVBoxLayout(pg8);
        auto* r18 = fraRiquadro.add(18, new ui::Frame(pg8, QStringLiteral("18 / RIPARTIZIONE UTILI E PERDITE SOCI")));
        auto* rip = s1Gruppo(r18, {Opt.add(14, new ui::OptionButton(r18, QStringLiteral("Sì"))),
                                   Opt.add(13, new ui::OptionButton(r18, QStringLiteral("No")))}, "picRipartizione");
        RigheS1(r18)
            .riga(lbl, nLbl, QStringLiteral("Descrizione"), {testo(74, r18, true)}, 4)
            .riga(lbl, nLbl, QString(), {collegamentoNote(6, r18, &txt(74))})
            .riga(lbl, nLbl, QStringLiteral("Ripartizione non proporzionale su atto"),
                  {rip, txt.add(32, s1Nascosta(r18)), pulsanteSvuota(18, r18)});
        v8->addWidget(r18, 1);
    }

    // Grid 5, panel 34 on tab 9: the financial instruments.
    {
        Pannello p = pannello(SSTab1->page(9), 34, QStringLiteral("24 / STRUMENTI FINANZIARI"), 5, 4, 21, 20, aggiungi,
                              cancella);
        QWidget* d = p.dettaglio;
        codice(d, "TxtStrumenti", "CmbStrumenti", 3, TxtStrumenti, CmbStrumenti);
        p.righe->riga(lbl, nLbl, QStringLiteral("Tipo strumento"), {TxtStrumenti, CmbStrumenti})
            .riga(lbl, nLbl, QStringLiteral("Descrizione strumento"), {testo(46, d, true)}, 4)
            .riga(lbl, nLbl, QString(), {collegamentoNote(7, d, &txt(46))});
        conferma(p, 22, 23, ok, annulla);
    }

    // Grid 6, panel 36 on tab 10: earmarked assets.
    {
        Pannello p = pannello(SSTab1->page(10), 36,
                              QStringLiteral("25 / PATRIMONIO O FINANZIAMENTO DESTINATO A SPECIFICO AFFARE"), 6, 5, 24,
                              25, aggiungi, cancella);
        QWidget* d = p.dettaglio;
        codice(d, "TxtPatrimonio", "CmbPatrimonio", 3, TxtPatrimonio, CmbPatrimonio);
        p.righe->riga(lbl, nLbl, QStringLiteral("Tipo patrimonio/finanziamento"), {TxtPatrimonio, CmbPatrimonio})
            .riga(lbl, nLbl, QStringLiteral("Data costituzione/modifica/chiusura"), {Dtp.add(0, s1CasellaCodice(d, 10))})
            .riga(lbl, nLbl, QStringLiteral("Descrizione patrimonio/finanziamento"), {testo(47, d, true)}, 4)
            .riga(lbl, nLbl, QString(), {collegamentoNote(8, d, &txt(47))});
        conferma(p, 27, 26, ok, annulla);
    }

    // Grid 3, panel 37 on tab 11: shareholder agreements.
    {
        Pannello p = pannello(SSTab1->page(11), 37, QStringLiteral("26 / PATTI PARASOCIALI"), 3, 0, 13, 12, aggiungi,
                              QStringLiteral("Canc&ella "));
        QWidget* d = p.dettaglio;
        codice(d, "TxtTipoPatto", "CmbTipoPatto", 3, TxtTipoPatto, CmbTipoPatto);
        p.righe->riga(lbl, nLbl, QStringLiteral("Tipo patto"), {TxtTipoPatto, CmbTipoPatto})
            .riga(lbl, nLbl, QStringLiteral("Descrizione patto"), {testo(48, d, true)}, 4)
            .riga(lbl, nLbl, QString(), {collegamentoNote(9, d, &txt(48))});
        conferma(p, 7, 8, ok, annulla);
    }

    // Grid 4, panel 39 on tab 12: clauses.
    {
        Pannello p = pannello(SSTab1->page(12), 39, QStringLiteral("28 / CLAUSOLE"), 4, 2, 14, 15, aggiungi,
                              QStringLiteral("Canc&ella "));
        QWidget* d = p.dettaglio;
        codice(d, "txtCodClausola", "CmbCodClausola", 3, txtCodClausola, CmbCodClausola);
        auto* statuto = s1Gruppo(d, {Opt.add(10, new ui::OptionButton(d, QStringLiteral("Sì"))),
                                     Opt.add(4, new ui::OptionButton(d, QStringLiteral("No")))}, "picClausola");
        p.righe->riga(lbl, nLbl, QStringLiteral("Tipo clausola"), {txtCodClausola, CmbCodClausola})
            .riga(lbl, nLbl, QStringLiteral("Clausola in statuto"), {statuto, txt.add(26, s1Nascosta(d))});
        conferma(p, 10, 9, ok, annulla);
    }

    // Panel 28 on tab 13: the registration of cooperatives.
    {
        QWidget* pg = SSTab1->page(13);
        auto* v = new QVBoxLayout(pg);
        auto* r28 = fraRiquadro.add(28, new ui::Frame(pg, QStringLiteral("31 / ISCRIZIONE COOPERATIVE")));
        auto codiceR = [&](QWidget* genitore, const char* a, const char* b, ui::TextBox*& t, ui::ComboBox*& c) {
            t = s1CasellaCodice(genitore, 3);
            t->setName(QString::fromLatin1(a));
            c = s1ComboCodice(genitore);
            c->setName(QString::fromLatin1(b));
        };
        codiceR(r28, "TxtTipoSezione", "CmbTipoSezione", TxtTipoSezione, CmbTipoSezione);
        codiceR(r28, "TxtCategoria", "CmbCategoria", TxtCategoria, CmbCategoria);
        auto* sistema = s1Gruppo(r28, {Opt.add(5, new ui::OptionButton(r28, QStringLiteral("S.p.A."))),
                                       Opt.add(6, new ui::OptionButton(r28, QStringLiteral("S.r.l.")))}, "picModello");
        Frame10 = new ui::Frame(r28, QStringLiteral("Cooperative edilizie"));
        Frame10->setName(QStringLiteral("Frame10"));
        (new QVBoxLayout(Frame10))
            ->addWidget(Chc.add(10, new ui::CheckBox(Frame10, QStringLiteral("alla data ciascun socio possiede quote o "
                                                                             "azioni per un valore non inferiore a "
                                                                             "258,23 Euro"))));
        Frame5 = new ui::Frame(r28, QStringLiteral("Cooperative sociali"));
        Frame5->setName(QStringLiteral("Frame5"));
        codiceR(Frame5, "TxtCatCoopSociali", "CmbCatCoopSociali", TxtCatCoopSociali, CmbCatCoopSociali);
        RigheS1(Frame5)
            .riga(lbl, nLbl, QStringLiteral("Categoria"), {TxtCatCoopSociali, CmbCatCoopSociali})
            .intera(Chc.add(9, new ui::CheckBox(Frame5, QStringLiteral("il numero dei soci volontari è inferiore alla "
                                                                       "metà del numero complessivo dei soci"))));
        RigheS1(r28)
            .riga(lbl, nLbl, QStringLiteral("Sezione"), {TxtTipoSezione, CmbTipoSezione})
            .riga(lbl, nLbl, QStringLiteral("Categoria"), {TxtCategoria, CmbCategoria})
            .riga(lbl, nLbl, QStringLiteral("Sistema di amministrazione adottato:"), {sistema, txt.add(39, s1Nascosta(r28))})
            .intera(Chc.add(8, new ui::CheckBox(r28, QStringLiteral("di essere un consorzio di cooperative"))))
            .riga(lbl, nLbl, QStringLiteral("Numero soci"), {testo(40, r28)})
            .intera(Frame5)
            .intera(Frame10)
            .riga(lbl, nLbl, QString(), {pulsanteSvuota(28, r28)});
        txt(40).setMaximumWidth(120);
        v->addWidget(r28);
        v->addStretch(1);
    }

    // Grid 8, panel 20 on tab 14: start-up information (its Ok and Annulla
    // are never shown: the row is confirmed by "&Applica").
    {
        Pannello p = pannello(SSTab1->page(14), 20, QStringLiteral("32 / START-UP ED INCUBATORI"), 8, 16, 34, 35,
                              aggiungi, QStringLiteral("Canc&ella "));
        QWidget* d = p.dettaglio;
        codice(d, "TxtTipoInfo", "CmbTipoInfo", 3, TxtTipoInfo, CmbTipoInfo);
        p.righe->riga(lbl, nLbl, QStringLiteral("tipo informazione ( codice )"), {TxtTipoInfo, CmbTipoInfo})
            .riga(lbl, nLbl, QStringLiteral("Descrizione Informazione"), {testo(41, d, true)}, 4)
            .riga(lbl, nLbl, QString(), {collegamentoNote(10, d, &txt(41))});
        conferma(p, 33, 32, ok, annulla);
    }

    // Grid 9, panel 19 on tab 15: other deeds and facts (Ok and Annulla never
    // shown either).
    {
        Pannello p = pannello(SSTab1->page(15), 19,
                              QStringLiteral("20/ ALTRI ATTI E FATTI SOGGETTI A ISCRIZIONE E A DEPOSITO"), 9, 17, 36,
                              37, QStringLiteral("Aggiungi"), QStringLiteral("Cancella"));
        QWidget* d = p.dettaglio;
        codice(d, "TxtAttiFatti", "CmbAttiFatti", 3, TxtAttiFatti, CmbAttiFatti);
        p.righe->riga(lbl, nLbl, QStringLiteral("Tipo Atto/Fatto"), {TxtAttiFatti, CmbAttiFatti})
            .riga(lbl, nLbl, QStringLiteral("Descrizione Atto/Fatto"), {testo(50, d, true)}, 4)
            .riga(lbl, nLbl, QString(), {collegamentoNote(0, d, &txt(50))});
        conferma(p, 39, 38, ok, annulla);
    }
    for (int i : {33, 32, 39, 38}) Cmd(i).setVisible(false);
    Cmd(39).setEnabled(false);
    Cmd(38).setEnabled(false);
}
