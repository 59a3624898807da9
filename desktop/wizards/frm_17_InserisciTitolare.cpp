/*
 * Runs a modal dialog that picks one subject from the registry, with a title and, for a package
 * holder, a fraction, a role and the representative marks. Two static openings feed it: one for a
 * holder, one for a partner entering or leaving; both fill the controls, show the form and copy
 * the r..._ results back if it was confirmed. The name box drives the search: a change of its text
 * looks the subject up in the registry, or else in the row saved earlier, and leaves the data in
 * soggetto_. Confirmation checks the fields, stores the results, then checks soggetto_ by kind of
 * person. The opening values must be in the members before a person option is set, because loading
 * the list matches against them.
 */
#include "desktop/wizards/frm_17_InserisciTitolare.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/ComportamentiControlli.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "desktop/wizards/CampiAutocomposizione.h"
#include "desktop/wizards/SoggettoRegistro.h"
#include "platform/vb/Funzioni.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {

// Tooltip of the name box while the subject has no registry match. The button it speaks of is
// cmdNuova, whose caption CercaSoggettoInAnagrafica changes at the same moment.
const char* const kNonTrovato =
    "Soggetto non trovato nell'anagrafica. Per inserirlo fare click su Salva in Anagrafica.";

// The name box over the text part of the registry list, leaving its drop-down
// button uncovered.
class Sovrapposti : public QWidget {
public:
    // One line high, as the list it covers: spare height goes elsewhere.
    Sovrapposti(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); }
    // Both stay null until the form has built the two controls, which need this widget as their
    // parent first; hence the null tests in the methods below.
    QWidget* sotto = nullptr;
    QWidget* sopra = nullptr;
    // The row is as high as the list underneath; the name box has no say in the size.
    QSize sizeHint() const override { return sotto ? sotto->sizeHint() : QWidget::sizeHint(); }
    QSize minimumSizeHint() const override { return sotto ? sotto->minimumSizeHint() : QWidget::minimumSizeHint(); }

protected:
    // The list takes the whole area and the name box all but a strip at the right, where the
    // drop-down button shows. If that strip comes to 19 pixels, a row of 300 gives a box of 281.
    // qMax keeps the width from going negative in a very narrow row, and raise puts the box back
    // above the list.
    void resizeEvent(QResizeEvent*) override {
        if (sotto) sotto->setGeometry(rect());
        if (sopra) sopra->setGeometry(0, 0, qMax(0, width() - ui::pixels(285)), height());
        if (sopra) sopra->raise();
    }
};

// Reads one column as text. The column name must be plain Latin-1; the lambda parameter in the
// constructor and the one in messaggio hide this function under the same name.
QString testo(dao::Recordset& rs, const char* colonna) { return rs.value(QString::fromLatin1(colonna)).toText(); }

}  // namespace

// Builds the controls row by row on a grid seven columns wide, sets their starting state and
// connects the handlers last, so that the starting values set here don't run handlers on a
// half-built form.
frm_17_InserisciTitolare::frm_17_InserisciTitolare() : ui::Form(QStringLiteral("frm_17_InserisciTitolare")) {
    setCaption(QStringLiteral("(17) Inserisci persona"));
    setKeyPreview(true);
    setFixedDialog();
    auto* g = new QGridLayout(body());
    auto etichetta = [this](const QString& testo) { return new ui::Label(body(), testo); };
    auto nomina = [](ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); };
    // The index ties each mark to its row: 0 name, 1 title, 2 description, 3 fraction.
    // apriTitolare hides marks by these numbers, so the order must hold.
    for (int i = 0; i < 4; ++i) {
        auto* l = LblObbligatori.add(i, new ui::Label(body(), QStringLiteral("(*)")));
        l->setForeColor(ui::vbRed);
    }

    g->addWidget(etichetta(QStringLiteral("Persona:")), 0, 0);
    auto* tipo = new ui::PictureBox(body());
    tipo->setName(QStringLiteral("picPersona"));
    auto* riga = new QHBoxLayout(tipo);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->addWidget(OptPersona.add(0, new ui::OptionButton(tipo, QStringLiteral("&Fisica"))));
    riga->addWidget(OptPersona.add(1, new ui::OptionButton(tipo, QStringLiteral("&Giuridica"))));
    riga->addStretch(1);
    g->addWidget(tipo, 0, 1, 1, 3);
    cmdNuova = new ui::CommandButton(body(), QStringLiteral("&Anagrafica "));
    nomina(cmdNuova, "cmdNuova");
    g->addWidget(cmdNuova, 0, 4, 1, 2);
    g->addWidget(LblObbligatori.find(0), 1, 6);

    auto* nome = new Sovrapposti(body());
    cboPersona = new ui::ComboBox(nome, ui::vbComboDropDownList);
    nomina(cboPersona, "cboPersona");
    TxtDenom = new ui::TextBox(nome);
    nomina(TxtDenom, "TxtDenom");
    // The user can't type a name: the text comes from a pick in the list, from the opening values
    // or from code that restores it. Its change handler can therefore treat the text as a subject
    // to look up.
    TxtDenom->setLocked(true);
    nome->sotto = cboPersona;
    nome->sopra = TxtDenom;
    g->addWidget(nome, 1, 1, 1, 5);

    g->addWidget(etichetta(QStringLiteral("Titolo .....................")), 2, 0);
    TxtTitolo = new ui::TextBox(body());
    nomina(TxtTitolo, "TxtTitolo");
    TxtTitolo->setMaximumWidth(ui::pixels(495));
    g->addWidget(TxtTitolo, 2, 1);
    cboTitolo = new ui::ComboBox(body(), ui::vbComboDropDownList);
    nomina(cboTitolo, "cboTitolo");
    g->addWidget(cboTitolo, 2, 2, 1, 4);
    g->addWidget(LblObbligatori.find(1), 2, 6);

    lblDescrizione = etichetta(QStringLiteral("Descrizione .........."));
    nomina(lblDescrizione, "lblDescrizione");
    g->addWidget(lblDescrizione, 3, 0);
    txtAltro = new ui::TextBox(body(), true);
    nomina(txtAltro, "txtAltro");
    // The description goes with a title whose text contains ALTRO; cboTitolo_Click opens and
    // closes this box.
    txtAltro->setMaxLength(40);
    txtAltro->setMaximumHeight(ui::pixels(500));
    g->addWidget(txtAltro, 3, 1, 1, 5);
    g->addWidget(LblObbligatori.find(2), 3, 6);

    lblFrazione = etichetta(QStringLiteral("In ragione di ........"));
    nomina(lblFrazione, "lblFrazione");
    g->addWidget(lblFrazione, 4, 0);
    txtFrazioneNum = new ui::TextBox(body());
    nomina(txtFrazioneNum, "txtFrazioneNum");
    // The limit counts the thousands dots too: 17 digits take 5 dots, which makes exactly 22
    // characters.
    txtFrazioneNum->setMaxLength(22);
    // The numerator stands against the bar, the denominator after it.
    CampiAutocomposizione::allineaADestra(*txtFrazioneNum);
    g->addWidget(txtFrazioneNum, 4, 1, 1, 2);
    LFrazione = etichetta(QStringLiteral("/"));
    nomina(LFrazione, "LFrazione");
    g->addWidget(LFrazione, 4, 3);
    txtFrazioneDen = new ui::TextBox(body());
    nomina(txtFrazioneDen, "txtFrazioneDen");
    txtFrazioneDen->setMaxLength(22);
    g->addWidget(txtFrazioneDen, 4, 4);
    lblEsempio = etichetta(QStringLiteral("[ Es.: 1/3 ]"));
    nomina(lblEsempio, "lblEsempio");
    g->addWidget(lblEsempio, 4, 5);
    g->addWidget(LblObbligatori.find(3), 4, 6);

    lblTipoRuolo = etichetta(QStringLiteral("Ruolo.............."));
    nomina(lblTipoRuolo, "lblTipoRuolo");
    g->addWidget(lblTipoRuolo, 5, 0);
    CmbTipoRuolo = new ui::ComboBox(body(), ui::vbComboDropDownList);
    nomina(CmbTipoRuolo, "CmbTipoRuolo");
    g->addWidget(CmbTipoRuolo, 5, 1, 1, 5);

    ChkRappr = new ui::CheckBox(body(), QStringLiteral("Titolare o rappresentante comune"));
    nomina(ChkRappr, "ChkRappr");
    g->addWidget(ChkRappr, 6, 0, 1, 3);
    lblNotaRappresentante =
        etichetta(QStringLiteral("al fine dell'acquisizione del domicilio dall'archivio anagrafiche"));
    nomina(lblNotaRappresentante, "lblNotaRappresentante");
    lblNotaRappresentante->setForeColor(ui::vbRed);
    lblNotaRappresentante->setWordWrap(true);
    g->addWidget(lblNotaRappresentante, 6, 3, 1, 4);
    ChkPressoSede = new ui::CheckBox(body(), QStringLiteral("Domicilio presso la sede della societa'"));
    nomina(ChkPressoSede, "ChkPressoSede");
    g->addWidget(ChkPressoSede, 7, 0, 1, 4);
    TxtRappresentante = new ui::TextBox(body());
    nomina(TxtRappresentante, "TxtRappresentante");
    // This hidden box and the one below hold the values handed back, "X" or empty. The check boxes
    // are their visible side, and the handlers keep each pair in step in both directions.
    TxtRappresentante->hide();
    TxtPressoSede = new ui::TextBox(body());
    nomina(TxtPressoSede, "TxtPressoSede");
    TxtPressoSede->hide();

    Label11 = etichetta(QStringLiteral(
        "(*) Questi campi, necessari all'individuazione della quota, devono essere obbligatoriamente forniti così "
        "come già iscritti nel Registro Imprese, pena il respingimento della pratica."));
    nomina(Label11, "Label11");
    Label11->setWordWrap(true);
    g->addWidget(Label11, 8, 0, 1, 7);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    cmdInserisci = new ui::CommandButton(body(), QStringLiteral("&Inserisci"));
    nomina(cmdInserisci, "cmdInserisci");
    cmdAnnulla = new ui::CommandButton(body(), QStringLiteral("A&nnulla"));
    nomina(cmdAnnulla, "cmdAnnulla");
    pulsanti->addWidget(cmdInserisci);
    pulsanti->addWidget(cmdAnnulla);
    g->addLayout(pulsanti, 9, 0, 1, 7);
    g->setColumnStretch(2, 1);

    // Design state.
    txtAltro->setEnabled(false);
    txtAltro->setBackColor(ui::vbButtonFace);
    lblTipoRuolo->hide();
    CmbTipoRuolo->hide();
    ChkRappr->hide();
    lblNotaRappresentante->hide();
    ChkPressoSede->hide();
    // Stays disabled until the representative box is ticked: the domicile at the seat has a
    // meaning just for a representative.
    ChkPressoSede->setEnabled(false);

    // The order is a chain of pairs. A control added in the middle needs its neighbours' pair
    // split in two, or the chain skips it.
    keepTabOrder(OptPersona.find(0), OptPersona.find(1));
    keepTabOrder(OptPersona.find(1), cmdNuova);
    keepTabOrder(cmdNuova, cboPersona);
    keepTabOrder(cboPersona, TxtTitolo);
    keepTabOrder(TxtTitolo, cboTitolo);
    keepTabOrder(cboTitolo, txtAltro);
    keepTabOrder(txtAltro, txtFrazioneNum);
    keepTabOrder(txtFrazioneNum, txtFrazioneDen);
    keepTabOrder(txtFrazioneDen, CmbTipoRuolo);
    keepTabOrder(CmbTipoRuolo, ChkRappr);
    keepTabOrder(ChkRappr, ChkPressoSede);
    keepTabOrder(ChkPressoSede, cmdInserisci);
    keepTabOrder(cmdInserisci, cmdAnnulla);

    // Form-wide filter, which goes with setKeyPreview above; the title and fraction boxes add
    // narrower filters of their own.
    onKeyPress = [](int& tasto) { commonControlloInput::FiltroPassaCaratteri(tasto); };
    OptPersona.handle(&ui::OptionButton::onClick, [this](int i) { OptPersona_Click(i); });
    cboPersona->onClick = [this] { cboPersona_Click(); };
    TxtDenom->onChange = [this] { CercaSoggettoInAnagrafica(); };
    cboTitolo->onClick = [this] { cboTitolo_Click(); };
    // Partner titles have letter codes such as EN and US, holder titles numeric ones. The mode is
    // read at each key press because the constructor runs before the opening has set it.
    TxtTitolo->onKeyPress = [this](int& tasto) {
        if (modoSoci_)
            commonControlloInput::FiltroPassaLettere(tasto);
        else
            commonControlloInput::FiltroPassaNumeri(tasto);
    };
    TxtTitolo->onChange = [this] { TxtTitolo_Change(); };
    TxtTitolo->onLostFocus = [this] { TxtTitolo_LostFocus(); };
    // Numerator and denominator share their handlers. The pointer is captured by value, so each
    // handler keeps its own box after the loop variable has moved on.
    for (ui::TextBox* t : {txtFrazioneNum, txtFrazioneDen}) {
        t->onKeyPress = [](int& tasto) { commonControlloInput::FiltroPassaCifre(tasto); };
        t->onChange = [this, t] { frazione_Change(*t); };
        t->onLostFocus = [this, t] { frazione_LostFocus(*t); };
    }
    ChkRappr->onClick = [this] { ChkRappr_Click(); };
    ChkPressoSede->onClick = [this] { ChkPressoSede_Click(); };
    TxtRappresentante->onChange = [this] { TxtRappresentante_Change(); };
    TxtPressoSede->onChange = [this] { TxtPressoSede_Change(); };
    cmdInserisci->onClick = [this] { cmdInserisci_Click(); };
    cmdAnnulla->onClick = [this] { cmdAnnulla_Click(); };
    cmdNuova->onClick = [this] { cmdNuova_Click(); };
    onLoad = [this] { funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma")); };
    moveTwips(0, 0, 8700, 5200);
}

// ---- openings ------------------------------------------------------------------

void frm_17_InserisciTitolare::Openfrm_InserisciTitolare(DatiTitolare& d) {
    // The form lives for this one call; the results must be in d before it goes out of scope,
    // which apriTitolare sees to once the modal show returns.
    frm_17_InserisciTitolare w;
    w.apriTitolare(d);
}

// The references serve both ways: they carry the present partner in and the chosen one out. See
// apriSocio for the change of meaning of IDPersona.
void frm_17_InserisciTitolare::OpenFrmInserisciSocioEntranteUscente(QString& TipoPersona, long& IDPersona,
                                                                      QString& nomePersona, QString& Titolarita,
                                                                      QString& TitolaritaDesc,
                                                                      newZelvoDll3::clsDatiAnagrafici& Soggetto) {
    frm_17_InserisciTitolare w;
    w.apriSocio(TipoPersona, IDPersona, nomePersona, Titolarita, TitolaritaDesc, Soggetto);
}

// Opens the dialog for a holder. d is input and output: its values set the controls, and after the
// modal show it receives the results or the signs of a cancel.
void frm_17_InserisciTitolare::apriTitolare(DatiTitolare& d) {
    load();
    modoSoci_ = false;
    // Lets the first search move the list to the name in the box; the flag goes up once a person
    // has been selected by ID.
    posizionatoPerIdentificativo_ = false;
    // Key of the holder's saved row, which riempiDaRigaSalvata reads when the registry has no
    // match. It is a different number from IDPersona, the ID in the registry.
    identificativoTitolare_ = d.IDSocio;
    tipoOperazione_ = d.TipoOperazione;
    trasfVar_ = d.Trasf_Var;

    for (ui::Control* c : std::initializer_list<ui::Control*>{ChkRappr, lblNotaRappresentante, ChkPressoSede})
        c->widget()->setVisible(true);
    // A package of shares hides the representative controls. For quotas a sole holder starts with
    // the box ticked, while a co-holder starts with it clear.
    if (!d.quote) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{ChkRappr, lblNotaRappresentante, ChkPressoSede})
            c->widget()->setVisible(false);
    } else if (!d.flag_contitolari) {
        ChkRappr->setValue(ui::vbChecked);
    }

    // With no operation and Trasf_Var 0 the required-field marks and their note go away; with 2
    // just the fraction loses its mark.
    if (d.TipoOperazione.isEmpty() && d.Trasf_Var == 0) {
        for (ui::Label* l : LblObbligatori.items()) l->hide();
        Label11->hide();
    } else if (d.Trasf_Var == 2) {
        LblObbligatori(3).hide();
    }

    modificaTitolare_ = d.modificaTitolare;
    setCaption(d.Caption);
    rIDPersona_ = d.IDPersona;
    // Opening values for the match in the list loaders. rIDPersona_ and rNome_ start equal to them
    // but are overwritten at confirmation, so they can't serve for the match.
    idPersonaApertura_ = d.IDPersona;
    codFiscale_ = d.CodFiscale;

    // "NOVALUE" means that no role is asked; cmdInserisci_Click skips the role check when the list
    // is hidden.
    if (d.Ruolo == QLatin1String("NOVALUE")) {
        lblTipoRuolo->hide();
        CmbTipoRuolo->hide();
    } else {
        lblTipoRuolo->show();
        CmbTipoRuolo->show();
        CmbTipoRuolo->clear();
        const QString da = QStringLiteral("DANTE CAUSA [DA]"), av = QStringLiteral("AVENTE CAUSA [AV]"),
                      sp = QStringLiteral("SITUAZIONE PRECEDENTE [SP]"), sa = QStringLiteral("SITUAZIONE AGGIORNATA [SA]");
        // With Trasf_Var 3 the role is settled by the opening: a single entry, selected and
        // disabled, "SP" for DASP and "SA" for the others.
        if (d.Trasf_Var == 3) {
            CmbTipoRuolo->addItem(d.Ruolo == QLatin1String("DASP") ? sp : sa);
            CmbTipoRuolo->setListIndex(0);
            CmbTipoRuolo->setEnabled(false);
        } else {
            QStringList voci;
            if (d.Ruolo == QLatin1String("DASP"))
                voci = {da, sp};
            else if (d.Ruolo == QLatin1String("AVSA"))
                voci = {av, sa};
            else
                voci = {da, av, sp, sa};
            for (const QString& v : voci) CmbTipoRuolo->addItem(v);
            // The code is searched together with its brackets. A bare "SA" would also be found
            // inside "CAUSA", while "[SA]" fits one entry alone. An empty TipoRuolo selects
            // nothing, and the user must choose before confirming.
            for (int i = 0; i < CmbTipoRuolo->listCount(); ++i)
                if (!d.TipoRuolo.isEmpty() && CmbTipoRuolo->list(i).contains(QLatin1Char('[') + d.TipoRuolo + QLatin1Char(']')))
                    CmbTipoRuolo->setListIndex(i);
        }
        // For AVSA the marks are cut down further: with Trasf_Var 3 the fraction loses its mark,
        // otherwise name, title and description lose theirs along with the note. The hiding adds
        // to what was hidden above and shows nothing again.
        if (d.Ruolo == QLatin1String("AVSA")) {
            if (d.Trasf_Var == 3) {
                LblObbligatori(3).hide();
            } else {
                for (int i : {0, 1, 2}) LblObbligatori(i).hide();
                Label11->hide();
            }
        }
    }

    rNome_ = d.nomePersona;
    nomeApertura_ = d.nomePersona;
    // Setting the option is what loads the registry list, through OptPersona_Click, so the tax
    // code, name and ID to match had to be stored before this point. A kind other than "F", empty
    // included, opens on the companies.
    if (d.TipoPersona.toUpper() == QLatin1String("F"))
        OptPersona(0).setValue(true);
    else
        OptPersona(1).setValue(true);
    // If the load found no match the box is still empty. Putting the stored name in starts the
    // search, which marks the subject as not in the registry and reads the saved row instead.
    if (TxtDenom->text().isEmpty() && !d.nomePersona.isEmpty()) TxtDenom->setText(d.nomePersona);

    if (!d.titoloAltroDesc.trimmed().isEmpty()) {
        txtAltro->setText(d.titoloAltroDesc);
        txtAltro->setEnabled(true);
        txtAltro->setBackColor(ui::vbWindowBackground);
    }
    // An empty stored value is not applied, so the box keeps the state given above, ticked for a
    // sole holder of quotas.
    if (!d.Rappresentante.isEmpty()) TxtRappresentante->setText(d.Rappresentante);
    if (!d.PressoSede.isEmpty()) TxtPressoSede->setText(d.PressoSede);

    for (ui::TextBox* t : {txtFrazioneNum, txtFrazioneDen}) {
        t->setText(QString());
        t->setLocked(false);
        t->setBackColor(ui::vbWindowBackground);
    }
    lblEsempio->show();
    if (d.flag_contitolari) {
        // "1/3" splits at position 1 into "1" and "3". Without a slash both boxes stay empty and
        // must be filled in by the user.
        const int barra = static_cast<int>(d.Frazione.indexOf(QLatin1Char('/')));
        if (barra >= 0) {
            txtFrazioneNum->setText(d.Frazione.left(barra));
            txtFrazioneDen->setText(d.Frazione.mid(barra + 1));
        }
    } else {
        // A sole holder owns the whole: 1/1 is put in the hidden boxes, passes the checks at
        // confirmation and comes back as "1/1".
        txtFrazioneNum->setText(QStringLiteral("1"));
        txtFrazioneDen->setText(QStringLiteral("1"));
        for (QWidget* w : std::initializer_list<QWidget*>{txtFrazioneNum, txtFrazioneDen, LFrazione, lblEsempio, lblFrazione})
            w->setVisible(false);
    }

    // Kept in a member because TxtTitolo_Change loads the list again with the same query; for a
    // usufruct that keeps the choice to the rows marked 'US'.
    queryTitoli_ = d.ISUsufrutto ? QStringLiteral("SELECT * FROM TABELLA_TQP WHERE UCase(aiuto) = 'US'")
                                 : QStringLiteral("SELECT * FROM TABELLA_TQP");
    commonCombo::CaricaCombo(*cboTitolo, queryTitoli_, QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"),
                             d.modificaTitolare ? d.Titolarita : QString(), d.modificaTitolare, true);
    cboTitolo->setEnabled(true);
    // A new holder starts on the natural persons, whatever kind the caller passed. An existing one
    // keeps the kind set above.
    if (!d.modificaTitolare) OptPersona(0).setValue(true);

    // Cancelled until proved otherwise: cmdInserisci_Click clears the flag after its last check,
    // so closing the window by other means counts as a cancel.
    annullato_ = true;
    centre();
    show(ui::vbModal);

    // On a cancel TipoPersona comes back empty, and that is the sign to test: IDPersona is -1
    // here, but also for a confirmed subject that has no entry in the registry list. Fields not
    // cleared here, such as Rappresentante and TipoRuolo, keep their opening values.
    if (annullato_) {
        d.IDPersona = -1;
        d.TipoPersona.clear();
        d.Titolarita.clear();
        d.Frazione.clear();
        d.nomePersona.clear();
        return;
    }
    d.TipoPersona = rTipoPersona_;
    d.IDPersona = rIDPersona_;
    d.nomePersona = rNome_;
    d.Titolarita = rTitolo_;
    d.TitolaritaDesc = rTitoloDesc_;
    d.titoloAltroDesc = rAltro_;
    d.Frazione = rFrazione_;
    d.Rappresentante = rRappresentante_;
    d.PressoSede = rPressoSede_;
    d.TipoRuolo = rRuolo_;
    d.CodFiscale = codFiscale_;
}

// Opens the dialog for a partner. IDPersona changes meaning on the way: on entry it is the key of
// the partner's row in G_PERSONExTRASFERIMENTO, on a confirmed return the registry ID, or -1
// without one. A cancel gives 0 and empties the rest, Soggetto included.
void frm_17_InserisciTitolare::apriSocio(QString& TipoPersona, long& IDPersona, QString& nomePersona,
                                         QString& Titolarita, QString& TitolaritaDesc,
                                         newZelvoDll3::clsDatiAnagrafici& Soggetto) {
    load();
    modoSoci_ = true;
    posizionatoPerIdentificativo_ = false;
    identificativoTitolare_ = IDPersona;
    rNome_ = nomePersona;
    // No fraction or description in this mode; cmdInserisci_Click skips their checks by modoSoci_,
    // not by their visibility.
    for (QWidget* w : std::initializer_list<QWidget*>{txtFrazioneNum, txtFrazioneDen, LFrazione, lblFrazione, lblEsempio,
                                                      lblDescrizione, txtAltro})
        w->setVisible(false);
    queryTitoli_ = QStringLiteral("SELECT * FROM TABELLA_TRU WHERE CODICE = 'EN' OR CODICE = 'US'");
    commonCombo::CaricaCombo(*cboTitolo, queryTitoli_, QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"), QString(),
                             false, true);
    cboTitolo->setEnabled(true);
    for (ui::Label* l : LblObbligatori.items()) l->hide();
    Label11->hide();
    // Below 1 there is no saved row, so the dialog adds a partner; otherwise it edits one, with
    // other captions and the stored kind and title.
    if (IDPersona < 1) {
        setCaption(QStringLiteral("(17) Inserisci persona"));
        // A new partner starts on the person kind, as a new holder does.
        OptPersona(0).setValue(true);
    } else {
        cmdInserisci->setCaption(QStringLiteral("&Modifica"));
        setCaption(QStringLiteral("(17) Modifica persona"));
        if (TipoPersona == QLatin1String("G"))
            OptPersona(1).setValue(true);
        else
            OptPersona(0).setValue(true);
        // In this mode the list loaders don't look for the opening subject, so the stored name
        // goes into the box and the search it starts moves the list to it.
        if (TxtDenom->text().isEmpty() && !nomePersona.isEmpty()) TxtDenom->setText(nomePersona);
        commonCombo::SelezionaElementoCombo(*cboTitolo, Titolarita);
    }

    annullato_ = true;
    centre();
    show(ui::vbModal);

    if (annullato_) {
        IDPersona = 0;
        TipoPersona.clear();
        nomePersona.clear();
        Titolarita.clear();
        TitolaritaDesc.clear();
        Soggetto.Svuota();
        return;
    }
    TipoPersona = rTipoPersona_;
    IDPersona = rIDPersona_;
    nomePersona = rNome_;
    Titolarita = rTitolo_;
    TitolaritaDesc = rTitoloDesc_;
    Soggetto = soggetto_;
}

// ---- subject lists and registry match ------------------------------------------------

void frm_17_InserisciTitolare::CaricaPERSONE_FISICHE(long identificativo) {
    cboPersona->clear();
    int scelto = -1;
    try {
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE ORDER BY cognome, Nome"), dao::dbOpenSnapshot);
        // An empty registry shows a placeholder in a disabled list, so it can't be picked as a
        // person.
        if (rs->eof()) {
            cboPersona->addItem(QStringLiteral("<Nessuna persona>"));
            cboPersona->setEnabled(false);
            return;
        }
        for (; !rs->eof(); rs->moveNext()) {
            const vb::Variant cognome = rs->value(QStringLiteral("cognome"));
            const vb::Variant nome = rs->value(QStringLiteral("Nome"));
            const vb::Variant cf = rs->value(QStringLiteral("codiceFiscale"));
            const long id = rs->value(QStringLiteral("IDPersona")).toLong();
            // CercaSoggettoInAnagrafica takes this text apart again at " - ", so the format here
            // and the split there must change together.
            cboPersona->addItem(cognome.toText() + QLatin1Char(' ') + nome.toText() + QStringLiteral(" - ") + cf.toText());
            const int indice = cboPersona->listCount() - 1;
            cboPersona->setItemData(indice, id);
            if (identificativo == 0 && modificaTitolare_ && !modoSoci_) {
                bool corrisponde = false;
                // One key decides, with no fall back to the next: the tax code if the opening had
                // one, else the full name, else the ID. With a tax code that matches no row
                // nothing is selected, even if the name would match. Among several rows that
                // match, the last one wins.
                if (!codFiscale_.isEmpty())
                    corrisponde = !cf.isNull() && cf.toText() == codFiscale_;
                else if (!nomeApertura_.isEmpty())
                    corrisponde = !cognome.isNull() && !nome.isNull() &&
                                  cognome.toText() + QLatin1Char(' ') + nome.toText() == nomeApertura_;
                else if (idPersonaApertura_ >= 1)
                    corrisponde = id == idPersonaApertura_;
                if (corrisponde) scelto = indice;
            } else if (identificativo > 0 && scelto < 0 && id == identificativo) {
                scelto = indice;
                // Takes the subject's data from the very row with the wanted ID, without relying
                // on a search by name.
                riempiDaRegistro(*rs, false);
            }
        }
        cboPersona->setEnabled(true);
        rs->close();
    } catch (const vb::Errore& e) {
        // After a failed read the method ends with no selection; entries added before the error
        // stay in the list.
        if (!segnalaAvviso(e))
            ui::msgBox(QStringLiteral("Errore n. ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                       ui::vbCritical, QStringLiteral("CaricaPERSONE_FISICHE"));
        return;
    }
    if (scelto >= 0) {
        // The flag goes up before the selection, because the selection can start the name search,
        // and that would otherwise move the list by description, perhaps to another entry with the
        // same text. It stays up until the next opening.
        if (identificativo > 0) posizionatoPerIdentificativo_ = true;
        cboPersona->setListIndex(scelto);
    }
}

// Same scheme as for the natural persons, on the companies. Sole proprietorships are left out; a
// row whose flag is null counts as a company.
void frm_17_InserisciTitolare::CaricaPersoneGiuridiche(long identificativo) {
    cboPersona->clear();
    int scelto = -1;
    try {
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE ImpresaIndividuale = False OR ImpresaIndividuale IS NULL "
                           "ORDER BY Denominazione1"),
            dao::dbOpenSnapshot);
        if (rs->eof()) {
            cboPersona->addItem(QStringLiteral("<Nessuna persona>"));
            cboPersona->setEnabled(false);
            return;
        }
        for (; !rs->eof(); rs->moveNext()) {
            const vb::Variant nome = rs->value(QStringLiteral("Denominazione1"));
            const vb::Variant cf = rs->value(QStringLiteral("codiceFiscale"));
            const long id = rs->value(QStringLiteral("IDImpresa")).toLong();
            // Name, tax code and VAT number, joined by " - " even when a part is empty. The search
            // rebuilds this text in SQL and compares the whole, so both must keep the same form.
            cboPersona->addItem(nome.toText() + QStringLiteral(" - ") + cf.toText() + QStringLiteral(" - ") +
                                testo(*rs, "partitaIva"));
            const int indice = cboPersona->listCount() - 1;
            cboPersona->setItemData(indice, id);
            if (identificativo == 0 && modificaTitolare_ && !modoSoci_) {
                bool corrisponde = false;
                if (!codFiscale_.isEmpty())
                    corrisponde = !cf.isNull() && cf.toText() == codFiscale_;
                else if (!nomeApertura_.isEmpty())
                    corrisponde = !nome.isNull() && nome.toText() == nomeApertura_;
                else if (idPersonaApertura_ >= 1)
                    corrisponde = id == idPersonaApertura_;
                if (corrisponde) scelto = indice;
            } else if (identificativo > 0 && scelto < 0 && id == identificativo) {
                scelto = indice;
                riempiDaRegistro(*rs, true);
            }
        }
        cboPersona->setEnabled(true);
        rs->close();
    } catch (const vb::Errore& e) {
        if (!segnalaAvviso(e))
            ui::msgBox(QStringLiteral("Errore n. ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                       ui::vbCritical, QStringLiteral("CaricaPersoneGiuridiche"));
        return;
    }
    // No flag is raised here as it is for the persons: the search may still place the list by
    // description.
    if (scelto >= 0) cboPersona->setListIndex(scelto);
}

// Loads the list of the chosen kind. Italics mark a subject missing from the registry; text and
// font are read first because the load can change both. Such a name is put back after the load, so
// the user can switch kind and still save it in the registry.
void frm_17_InserisciTitolare::OptPersona_Click(int index) {
    const QString prima = TxtDenom->text();
    const bool corsivo = TxtDenom->fontItalic();
    if (index == 0)
        CaricaPERSONE_FISICHE(0);
    else
        CaricaPersoneGiuridiche(0);
    if (corsivo) {
        TxtDenom->setText(prima);
        cmdNuova->setCaption(QStringLiteral("Salva in anagrafica"));
    } else {
        cmdNuova->setCaption(index == 0 ? QStringLiteral("&Anagrafica persone") : QStringLiteral("&Anagrafica imprese"));
    }
}

// The new text starts the search. A match there takes the italics away but leaves the caption of
// cmdNuova alone, so the caption is set back here, according to the kind.
void frm_17_InserisciTitolare::cboPersona_Click() {
    TxtDenom->setText(cboPersona->text());
    if (cmdNuova->caption().contains(QLatin1String("salva"), Qt::CaseInsensitive)) {
        TxtDenom->setFontItalic(false);
        cmdNuova->setCaption(OptPersona(0).value() ? QStringLiteral("&Anagrafica persone")
                                                   : QStringLiteral("&Anagrafica imprese"));
    }
}

// Finds the registry row for the text in the name box and leaves its data in soggetto_. An empty
// name ends with soggetto_ empty. If several rows match, the first is used.
void frm_17_InserisciTitolare::CercaSoggettoInAnagrafica() {
    soggetto_.Svuota();
    const QString nome = TxtDenom->text();
    if (nome.isEmpty()) return;
    if (!posizionatoPerIdentificativo_) commonCombo::SelezionaDescrizioneCombo(*cboPersona, nome);
    dao::Database& db = *globali().dbZelvo;
    const bool persona = OptPersona(0).value();
    dao::RecordsetPtr rs;
    const QString separatore = QStringLiteral(" - ");
    if (persona) {
        // For "COGNOME NOME - " followed by a 16-character code the separator is at 12: the name
        // is the first 12 characters and the code starts at 15. With a code of that length, name
        // and code must both match; otherwise just rows without a tax code are considered, which
        // tells namesakes apart.
        const int pos = static_cast<int>(nome.indexOf(separatore));
        const QString parteNome = (pos >= 0 ? nome.left(pos) : nome).trimmed();
        const QString parteCf = pos >= 0 ? nome.mid(pos + 3) : QString();
        const QString nomeIntero = QStringLiteral("UCase(IFNULL(cognome, '') || ' ' || IFNULL(Nome, '')) = UCase(?)");
        if (pos >= 0 && parteCf.size() == 16)
            rs = db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE ") + nomeIntero +
                                      QStringLiteral(" AND codiceFiscale = ?"),
                                  {parteNome, parteCf}, dao::dbOpenSnapshot);
        else
            rs = db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE ") + nomeIntero +
                                      QStringLiteral(" AND (codiceFiscale = '' OR codiceFiscale IS NULL)"),
                                  {parteNome}, dao::dbOpenSnapshot);
    } else if (nome.contains(separatore)) {
        // The text holds a separator, so it is taken as a list entry and compared whole, ignoring
        // case. A plain name, as a saved holder may have, goes to the query below and must match
        // the denomination as written.
        rs = db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE UCase(IFNULL(Denominazione1, '') || ' - ' || "
                                             "IFNULL(codiceFiscale, '') || ' - ' || IFNULL(partitaIva, '')) = UCase(?)"),
                              {nome}, dao::dbOpenSnapshot);
    } else {
        rs = db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?"), {nome},
                              dao::dbOpenSnapshot);
    }
    // No match: italics, tooltip and caption show it, and cmdNuova_Click reads the caption to go
    // into save mode. The data then comes from the saved row, so the checks at confirmation still
    // have something to work on.
    if (rs->eof()) {
        TxtDenom->setToolTipText(QString::fromUtf8(kNonTrovato));
        TxtDenom->setFontItalic(true);
        cmdNuova->setCaption(QStringLiteral("Salva in anagrafica"));
        riempiDaRigaSalvata();
        return;
    }
    riempiDaRegistro(*rs, !persona);
    rs->close();
    TxtDenom->setFontItalic(false);
    TxtDenom->setToolTipText(QString());
}

// Copies a registry row into soggetto_, emptied first so that nothing is left of the subject
// before; birth date and sex, for instance, stay blank for a company. The two tables name their
// address columns differently, hence the two branches.
void frm_17_InserisciTitolare::riempiDaRegistro(dao::Recordset& rs, bool impresa) {
    soggetto_.Svuota();
    soggetto_.CodFiscal = testo(rs, "codiceFiscale");
    soggetto_.NomeEmail = testo(rs, "nome_email_certificata");
    soggetto_.SitoEmail = testo(rs, "dominio_email_certificata");
    if (impresa) {
        // A company row has no citizenship, so the state of the seat stands in for it;
        // controllaImpresa tests it to know whether a tax code is required.
        soggetto_.Cittadinanza = testo(rs, "codiceStato");
        soggetto_.CognomeDenom = testo(rs, "Denominazione1");
        soggetto_.Denominazione2 = testo(rs, "Denominazione2");
        soggetto_.StatoRes = testo(rs, "codiceStato");
        soggetto_.PRVRes = testo(rs, "codiceProvincia");
        soggetto_.CAPRes = testo(rs, "Cap");
        soggetto_.ComuneRes = testo(rs, "comune");
        soggetto_.FrazioneRes = testo(rs, "Frazione");
        soggetto_.ViaRes = testo(rs, "via");
        soggetto_.NrCivicoRes = testo(rs, "nrCivico");
        soggetto_.PressoRes = testo(rs, "presso");
    } else {
        soggetto_.Cittadinanza = testo(rs, "CodiceCittadinanza");
        soggetto_.CognomeDenom = testo(rs, "cognome");
        soggetto_.Nome = testo(rs, "Nome");
        soggetto_.dataNascita = testo(rs, "dataNascita");
        soggetto_.sesso = testo(rs, "sesso");
        soggetto_.StatoRes = testo(rs, "codiceStatoResidenza");
        soggetto_.PRVRes = testo(rs, "codiceProvinciaResidenza");
        soggetto_.CAPRes = testo(rs, "capResidenza");
        soggetto_.ComuneRes = testo(rs, "comuneResidenza");
        soggetto_.FrazioneRes = testo(rs, "frazioneResidenza");
        soggetto_.ViaRes = testo(rs, "viaResidenza");
        soggetto_.NrCivicoRes = testo(rs, "nrCivicoResidenza");
        soggetto_.PressoRes = testo(rs, "pressoResidenza");
    }
}

// Fallback when the registry has no match: reads the row saved under identificativoTitolare_, from
// the transfer table for partners and for the operations "Variazione" and "Trasferimento", from
// the package holders otherwise. Without such a row, as for a new subject, soggetto_ stays empty.
void frm_17_InserisciTitolare::riempiDaRigaSalvata() {
    const bool trasferimento = modoSoci_ || tipoOperazione_ == QLatin1String("Variazione") ||
                               tipoOperazione_ == QLatin1String("Trasferimento");
    const QString sql = trasferimento
                            ? QStringLiteral("SELECT * FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimentoPersona = ?")
                            : QStringLiteral("SELECT * FROM MODULO_INTS_SOCI WHERE IDSocio = ?");
    auto rs = globali().dbZelvo->openRecordset(sql, {vb::Variant(identificativoTitolare_)}, dao::dbOpenSnapshot);
    if (rs->eof()) return;
    soggetto_.Svuota();
    soggetto_.Cittadinanza = testo(*rs, "CodiceCittadinanza");
    soggetto_.CodFiscal = testo(*rs, "codiceFiscale");
    soggetto_.CognomeDenom = testo(*rs, "cognomeDenominazione");
    soggetto_.Nome = testo(*rs, "Nome");
    soggetto_.dataNascita = testo(*rs, "dataNascita");
    soggetto_.sesso = testo(*rs, "sesso");
    // For a partner the personal data is enough: address and certified mail stay empty, and
    // contaDomicilio doesn't ask for them in that mode.
    if (modoSoci_) return;
    soggetto_.StatoRes = testo(*rs, "stato");
    soggetto_.PRVRes = testo(*rs, "provincia");
    soggetto_.CAPRes = testo(*rs, "cap");
    soggetto_.ComuneRes = testo(*rs, "comune");
    soggetto_.FrazioneRes = testo(*rs, "frazione");
    soggetto_.ViaRes = testo(*rs, "via");
    soggetto_.NrCivicoRes = testo(*rs, "nr_civico");
    soggetto_.PressoRes = testo(*rs, "presso_altre_indic");
    soggetto_.NomeEmail = testo(*rs, "nome_email_certificata");
    soggetto_.SitoEmail = testo(*rs, "dominio_email_certificata");
    // A company is stored without a citizenship: its state is its seat's,
    // as the registry gives it.
    const vb::Variant giuridica = rs->value(QStringLiteral("personaGiuridica"));
    if (soggetto_.Cittadinanza.isEmpty() && !giuridica.isNull() && giuridica.toBool()) soggetto_.Cittadinanza = soggetto_.StatoRes;
}

// ---- field input -------------------------------------------------------------------

void frm_17_InserisciTitolare::cboTitolo_Click() {
    // Writing the code runs TxtTitolo_Change, which looks it up in this same list.
    TxtTitolo->setText(commonCombo::GetCodiceCombo(*cboTitolo));
    // Whether the description is enabled also tells cmdInserisci_Click that it is required.
    // Another title empties it, so no old description is handed back.
    if (cboTitolo->text().toUpper().contains(QLatin1String("ALTRO"))) {
        txtAltro->setEnabled(true);
        txtAltro->setBackColor(ui::vbWindowBackground);
    } else {
        txtAltro->setEnabled(false);
        txtAltro->setBackColor(ui::vbButtonFace);
        txtAltro->setText(QString());
    }
}

void frm_17_InserisciTitolare::TxtTitolo_Change() {
    CampiAutocomposizione::cercaCodice(*TxtTitolo, *cboTitolo, [this](const QString& codice) {
        // Reloads with the query of this opening, so a typed code can't bring in a title that the
        // opening left out.
        commonCombo::CaricaCombo(*cboTitolo, queryTitoli_, QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"),
                                 codice, true, true);
    });
}

// A wrong code is refused when the focus leaves, not at each key, since a code half typed is not
// yet in the table.
void frm_17_InserisciTitolare::TxtTitolo_LostFocus() {
    CampiAutocomposizione::rifiutaCodice(*TxtTitolo, *cboTitolo, QStringLiteral("Codice Titolo inserito non Corretto!"),
                                         QStringLiteral("Inserisci Persona (17)"));
}

// Groups the thousands while the user types: "1234" becomes "1.234". Replacing the text loses the
// caret, so it goes to the end, also after a change in the middle.
void frm_17_InserisciTitolare::frazione_Change(ui::TextBox& t) {
    t.setText(ComportamentiControlli::raggruppaMigliaia(t.text()));
    t.setSelStart(static_cast<int>(t.text().size()));
}

void frm_17_InserisciTitolare::frazione_LostFocus(ui::TextBox& t) {
    QString s = t.text();
    commonControlloInput::ControllaNumerico(s);
    t.setText(s);
    // A lone zero is emptied, so that confirmation reports a missing value.
    if (t.text() == QLatin1String("0")) t.setText(QString());
}

// Passes the tick on to the hidden box that holds the value. Removing it also clears the domicile
// at the seat, through TxtRappresentante_Change; disabling the check box would not do that by
// itself.
void frm_17_InserisciTitolare::ChkRappr_Click() {
    if (ChkRappr->value() == ui::vbChecked) {
        TxtRappresentante->setText(QStringLiteral("X"));
        ChkPressoSede->setEnabled(true);
    } else {
        TxtRappresentante->setText(QString());
        ChkPressoSede->setEnabled(false);
    }
}

void frm_17_InserisciTitolare::ChkPressoSede_Click() {
    TxtPressoSede->setText(ChkPressoSede->value() == ui::vbChecked ? QStringLiteral("X") : QString());
}

// Reverse direction, for a value set by apriTitolare. Both handlers lead to the same state, so
// calling each other they settle at once.
void frm_17_InserisciTitolare::TxtRappresentante_Change() {
    if (TxtRappresentante->text() == QLatin1String("X")) {
        ChkRappr->setValue(ui::vbChecked);
    } else {
        ChkRappr->setValue(ui::vbUnchecked);
        TxtPressoSede->setText(QString());
    }
}

void frm_17_InserisciTitolare::TxtPressoSede_Change() {
    ChkPressoSede->setValue(TxtPressoSede->text() == QLatin1String("X") ? ui::vbChecked : ui::vbUnchecked);
}

// ---- confirmation --------------------------------------------------------------------

void frm_17_InserisciTitolare::messaggio(const QString& testo, ui::Control* fuoco) {
    ui::msgBox(testo, ui::vbInformation, caption());
    // The focus moves just to a control that is visible and enabled; a disabled list, as with an
    // empty registry, gets the message without the focus. The method returns nothing, which lets
    // callers write it in their return statement.
    if (fuoco && fuoco->widget() && fuoco->widget()->isVisible() && fuoco->widget()->isEnabled()) fuoco->takeFocus();
}

// Checks the fields, stores the results, checks the subject, and closes only if all of it passes.
// A refusal leaves the dialog open; results already stored do no harm, because a cancel returns
// before they are read and the next attempt overwrites them.
void frm_17_InserisciTitolare::cmdInserisci_Click() {
    if (TxtDenom->text().isEmpty()) return messaggio(QStringLiteral("Non è stata selezionata la persona"), cboPersona);
    if (cboTitolo->listIndex() < 0) return messaggio(QStringLiteral("Titolo non indicato"), cboTitolo);
    if (!modoSoci_) {
        // isHidden tells whether the box itself was hidden, as for a sole holder. The first-digit
        // test runs in that case too and passes on the "1" put there at opening.
        const bool visibile = !txtFrazioneNum->isHidden();
        const auto primaCifraBuona = [](const QString& t) {
            return !t.isEmpty() && t.at(0) >= QLatin1Char('1') && t.at(0) <= QLatin1Char('9');
        };
        if (visibile && txtFrazioneNum->text().isEmpty())
            return messaggio(QStringLiteral("Non è stata inserito il numeratore della frazione"), txtFrazioneNum);
        if (!primaCifraBuona(txtFrazioneNum->text()))
            return messaggio(QStringLiteral("Non è ammesso uno '0' come prima cifra del numeratore della frazione"),
                             txtFrazioneNum);
        if (visibile && txtFrazioneDen->text().isEmpty())
            return messaggio(QStringLiteral("Non è stato inserito il denominatore della frazione"), txtFrazioneDen);
        if (!primaCifraBuona(txtFrazioneDen->text()))
            return messaggio(QStringLiteral("Non è ammesso uno '0' come prima cifra del denominatore della frazione"),
                             txtFrazioneDen);
        // The dots come off first because val reads a dot as the decimal point: "1.000" would give
        // 1, while "1000" gives 1000.
        if (visibile && (vb::val(CampiAutocomposizione::senzaPunti(txtFrazioneNum->text())) == 0 || vb::val(CampiAutocomposizione::senzaPunti(txtFrazioneDen->text())) == 0))
            return messaggio(QStringLiteral("Numeratore e denominatore devono essere maggiori di 0"), txtFrazioneNum);
        if (txtAltro->isEnabled() && txtAltro->text().isEmpty())
            return messaggio(QStringLiteral("La descrizione per il tipo di titolo 99 è obbligatoria"), txtAltro);
    }
    if (!CmbTipoRuolo->isHidden() && CmbTipoRuolo->text().isEmpty())
        return messaggio(QStringLiteral("Selezionare il ruolo"), CmbTipoRuolo);

    rTipoPersona_ = OptPersona(0).value() ? QStringLiteral("F") : QStringLiteral("G");
    // No selection in the list means a subject outside the registry: the ID is -1 and the name
    // stays the one given at opening. Otherwise the name becomes the full list entry, tax code
    // included.
    rIDPersona_ = cboPersona->listIndex() >= 0 ? cboPersona->itemData(cboPersona->listIndex()) : -1;
    if (rIDPersona_ >= 0) rNome_ = cboPersona->text();
    rTitolo_ = TxtTitolo->text();
    rTitoloDesc_ = commonCombo::GetTestoCombo(*cboTitolo, QStringLiteral("D"));
    if (!modoSoci_) {
        rAltro_ = txtAltro->text();
        // Stored without thousands dots: "1.000" and "3.000" give "1000/3000", which apriTitolare
        // can split again at the slash.
        rFrazione_ = CampiAutocomposizione::senzaPunti(txtFrazioneNum->text()) + QLatin1Char('/') +
                     CampiAutocomposizione::senzaPunti(txtFrazioneDen->text());
        rRuolo_ = commonCombo::GetCodiceCombo(*CmbTipoRuolo);
        rRappresentante_ = TxtRappresentante->text();
        rPressoSede_ = TxtPressoSede->text();
    }
    // Works on soggetto_ as the last search or load left it, not on the text in the boxes.
    const bool passa = OptPersona(0).value() ? controllaPersona() : controllaImpresa();
    if (!passa) return;
    annullato_ = false;
    unload();
}

// Counts the missing address fields, or gives -1 when no address is needed: the subject isn't a
// representative, or has the domicile at the seat. In partner mode the representative box is never
// filled, so the result is -1.
int frm_17_InserisciTitolare::contaDomicilio(const QString& mancanti, bool impresa) {
    if (TxtRappresentante->text() != QLatin1String("X") || !TxtPressoSede->text().isEmpty()) return -1;
    int conta = 0;
    // Province, postcode and street number are required in Italy ("I") alone; town and street
    // everywhere. With state "I" and just town and street filled the count is 3; with all six
    // empty it is also 3, since a missing state counts once and the Italian fields are not looked
    // at.
    if (soggetto_.StatoRes.isEmpty()) {
        ++conta;
    } else if (soggetto_.StatoRes == QLatin1String("I")) {
        for (const QString* v : {&soggetto_.PRVRes, &soggetto_.CAPRes, &soggetto_.NrCivicoRes})
            if (v->isEmpty()) ++conta;
    }
    for (const QString* v : {&soggetto_.ComuneRes, &soggetto_.ViaRes})
        if (v->isEmpty()) ++conta;
    Q_UNUSED(mancanti);
    Q_UNUSED(impresa);
    return conta;
}

// Decides whether a natural person's data is complete and agrees with the tax code; shows the
// reason and returns false if not.
bool frm_17_InserisciTitolare::controllaPersona() {
    QString mancanti;
    int conta = 0;
    const bool conCf = !soggetto_.CodFiscal.isEmpty();
    // An Italian citizen must have a tax code; a foreigner may go without, and then the comparison
    // at the end is skipped.
    if (!conCf && soggetto_.Cittadinanza == QLatin1String("I")) {
        ui::msgBox(QStringLiteral("Salvataggio anagrafica persona annullato! Codice Fiscale non congruente."),
                   ui::vbExclamation);
        return false;
    }
    const QList<std::pair<const QString*, QString>> dati{
        {&soggetto_.Nome, QStringLiteral("Nome, ")},
        {&soggetto_.CognomeDenom, QStringLiteral("Cognome, ")},
        {&soggetto_.dataNascita, conCf ? QStringLiteral("DataNascita, ") : QStringLiteral("Data Nascita, ")},
        {&soggetto_.sesso, QStringLiteral("Sesso, ")}};
    for (const auto& d : dati)
        if (d.first->isEmpty()) {
            ++conta;
            mancanti += d.second;
        }
    const int domicilio = contaDomicilio(mancanti, false);
    if (domicilio >= 0) {
        conta += domicilio;
        // A complete certified mail address makes up for a missing postal one, but not for missing
        // personal data. With 3 address fields missing and both mail parts present the count drops
        // to 0; if the name is missing too, it stays at 4 and the person is refused.
        if (!soggetto_.NomeEmail.isEmpty() && !soggetto_.SitoEmail.isEmpty() && mancanti.isEmpty()) conta = 0;
    }
    if (conta > 0) {
        // Missing personal data is listed by name; if the list is empty, what is missing must be
        // part of the address.
        if (!mancanti.isEmpty())
            ui::msgBox(QStringLiteral("Salvataggio persona annullato! Mancano i seguenti dati : ") + mancanti,
                       ui::vbExclamation, QStringLiteral("Dati anagrafici"));
        else
            ui::msgBox(QStringLiteral("Salvataggio persona annullato! Dati di residenza anagrafica o PEC incompleti."),
                       ui::vbExclamation, QStringLiteral("Dati del domicilio"));
        return false;
    }
    // Comes after the check for missing data, so surname, name, birth date and sex are all present
    // when the code is compared with them.
    if (conCf) {
        const QDate nascita = vb::Variant(soggetto_.dataNascita).toQDate();
        if (!commonCodiceFiscale::verificaCFDatiAnagrafici(soggetto_.CodFiscal, soggetto_.CognomeDenom, soggetto_.Nome,
                                                           nascita, soggetto_.sesso, true)) {
            ui::msgBox(QStringLiteral("Salvataggio persona annullato! Codice Fiscale non congruente: correggi dati in "
                                      "anagrafica."),
                       ui::vbExclamation);
            return false;
        }
    }
    return true;
}

// Same order as for a natural person: tax code first, then missing data, then the seat. The code
// is checked by itself, as there is no birth date or sex to compare it with.
bool frm_17_InserisciTitolare::controllaImpresa() {
    QString mancanti;
    int conta = 0;
    const bool conCf = !soggetto_.CodFiscal.isEmpty();
    const QString manca = QStringLiteral("Salvataggio persona giuridica annullato! Manca il codice Fiscale");
    if (conCf && !commonCodiceFiscale::verificaCodiceFiscale(soggetto_.CodFiscal)) {
        ui::msgBox(manca, ui::vbExclamation);
        return false;
    }
    if (!conCf && soggetto_.Cittadinanza == QLatin1String("I")) {
        ui::msgBox(manca, ui::vbExclamation);
        return false;
    }
    if (soggetto_.CognomeDenom.isEmpty()) {
        ++conta;
        mancanti += QStringLiteral("Denominazione, ");
    }
    // The state is asked for here just when there is a tax code; without one, an empty state can
    // still be counted by contaDomicilio.
    if (conCf && soggetto_.Cittadinanza.isEmpty()) {
        ++conta;
        mancanti += QStringLiteral("Stato Sede, ");
    }
    const int sede = contaDomicilio(mancanti, true);
    if (sede >= 0) {
        conta += sede;
        if (!soggetto_.NomeEmail.isEmpty() && !soggetto_.SitoEmail.isEmpty()) {
            // Certified mail makes up for an incomplete seat unless denomination or state is
            // missing. The incomplete address is then emptied, so that no half address remains in
            // soggetto_; a seat with nothing missing is left as it is.
            if (mancanti.isEmpty()) conta = 0;
            if (sede > 0)
                for (QString* v : {&soggetto_.StatoRes, &soggetto_.PRVRes, &soggetto_.CAPRes, &soggetto_.NrCivicoRes,
                                   &soggetto_.ComuneRes, &soggetto_.ViaRes})
                    v->clear();
        }
    }
    if (conta > 0) {
        if (!mancanti.isEmpty())
            ui::msgBox(QStringLiteral("Salvataggio persona giuridica annullato! Mancano i seguenti dati: ") + mancanti,
                       ui::vbExclamation, QStringLiteral("Dati anagrafici"));
        else
            ui::msgBox(QStringLiteral("Salvataggio persona giuridica annullato! Dati di residenza anagrafica o PEC "
                                      "incompleti."),
                       ui::vbExclamation, QStringLiteral("Dati del domicilio"));
        return false;
    }
    return true;
}

void frm_17_InserisciTitolare::cmdAnnulla_Click() {
    annullato_ = true;
    unload();
}

// Opens the registry form of the chosen kind, to look a subject up or to save the one in
// soggetto_, then loads the list again to take in the outcome.
void frm_17_InserisciTitolare::cmdNuova_Click() {
    QString ricerca = TxtDenom->text();
    // Position counted from 1, with 0 for no hyphen. In "COGNOME NOME - X" it is 14, and the first
    // 12 characters remain as the search text. A hyphen in the first two places leaves nothing
    // before it, so the search text is empty; the test also keeps the length from going below
    // zero.
    const int trattino = static_cast<int>(ricerca.indexOf(QLatin1Char('-'))) + 1;
    if (trattino > 0) ricerca = trattino > 2 ? ricerca.left(trattino - 2).trimmed() : QString();
    // The caption serves as the state: it must be the exact text set by the search and by
    // OptPersona_Click. In save mode the registry form also receives soggetto_ and this form.
    const bool salva = cmdNuova->caption() == QLatin1String("Salva in anagrafica");
    long id = 0;
    const bool persona = OptPersona(0).value();
    if (persona) {
        frm_19_PersoneFisiche registro;
        registro.OpenForm(ricerca, QString(), QString(), id, false, true, QString(), salva, salva ? &soggetto_ : nullptr,
                          salva ? this : nullptr);
    } else {
        frm_20_imprese registro;
        registro.OpenForm(ricerca, id, false, true, salva ? QString() : QStringLiteral("S_17"), QString(), salva,
                          salva ? &soggetto_ : nullptr, salva ? this : nullptr);
    }
    // An ID above 0 is the subject chosen or saved in the registry: the list is loaded again and
    // placed on it.
    if (id > 0) {
        TxtDenom->setFontItalic(false);
        if (persona)
            CaricaPERSONE_FISICHE(id);
        else
            CaricaPersoneGiuridiche(id);
    } else {
        if (persona)
            CaricaPERSONE_FISICHE(0);
        else
            CaricaPersoneGiuridiche(0);
        // Without an ID the list was still rebuilt and has lost its position, so the name in the
        // box is searched again; that also renews soggetto_ and the italics.
        CercaSoggettoInAnagrafica();
    }
}
