/*
 * Edits a stored transfer or variation on two tabs: the data of the operation and a grid with one
 * row per party. apri fills both, from the caller's recordset and from G_PERSONExTRASFERIMENTO.
 * The party commands then change grid cells and state letters, while the header handlers keep each
 * code box in step with its combo. On confirmation primaDellaScrittura checks and tidies what is
 * on screen, and scrivi stores the header and replays the party rows within one Scrittura. Two
 * members steer the rest: caricamento_ keeps the filling of the boxes from counting as an edit,
 * and tipoTrasferimento_, the type as loaded, fixes whether the window handles a variation ("07")
 * or a transfer.
 */
#include "desktop/wizards/frm_23_ModificaTrasferimenti.h"

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/data/Tesko.h"
#include "desktop/framework/ComportamentiControlli.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/wizards/CampiAutocomposizione.h"
#include "desktop/wizards/GrigliaPersone.h"
#include "desktop/wizards/QuadraturaFrazioni.h"
#include "desktop/wizards/frm_17_InserisciTitolare.h"
#include "platform/vb/Funzioni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const char* const kTitoloCampi = "Modifica Trasferimento (23)";
using GrigliaPersone::kSede;
// The columns the shared grid steps read are where this grid has them.
static_assert(int{frm_23_ModificaTrasferimenti::cAltroDiritto} == int{GrigliaPersone::cAltroDiritto} &&
              int{frm_23_ModificaTrasferimenti::cDomStato} == int{GrigliaPersone::cDomStato} &&
              int{frm_23_ModificaTrasferimenti::cNormalizzazione} == int{GrigliaPersone::cNormalizzazione});

// One heading of the party grid. The position in kIntestazioni is the grid column, so the entries
// must follow the order of the column constants.
struct Intestazione {
    const char* testo;
    long larghezza;
    int allineamento;  // -1: the grid's default
};

// Columns of width 0 still hold data that loading, the holder dialog or the save needs, such as
// sex, birth date, keys and domicile. If kColonne grows without a new entry here, the array still
// compiles: the added column gets no title, width 0 and alignment 0, not the -1 that stands for
// the grid's default.
const Intestazione kIntestazioni[frm_23_ModificaTrasferimenti::kColonne] = {
    {"stato", 550, ui::flexAlignCenterCenter}, {"cognome", 1500, -1}, {"nome", 1500, -1},
    {"cod fiscale", 1900, ui::flexAlignLeftCenter}, {"sesso", 0, -1}, {"F/G", 400, -1}, {"data nascita", 0, -1},
    {"cittadinanza", 0, -1}, {"frazione", 3800, ui::flexAlignCenterCenter}, {"diritto", 2000, ui::flexAlignLeftCenter},
    {"altro desc.", 2000, ui::flexAlignLeftCenter}, {"cod. ruolo", 500, -1}, {"ID", 0, -1}, {"ID_P", 0, -1},
    {"ID_PO", 0, -1}, {"G_O", 0, -1}, {"Stato", 0, -1}, {"Prov.", 0, -1}, {"Cap", 0, -1}, {"Comune", 0, -1},
    {"Frazione", 0, -1}, {"Via", 0, -1}, {"Nr.Civico", 0, -1}, {"Presso", 0, -1}, {"Nome Email", 0, -1},
    {"Dom. Email", 0, -1}, {"Rappresentante", 1500, ui::flexAlignCenterCenter},
    {"Presso Sede", 1500, ui::flexAlignCenterCenter}, {"IQ Normal", 0, -1}};

// The ten domicile columns of a party row, in the order of grid columns 16 to 25.
const char* const kDomicilio[] = {"Stato", "provincia", "Cap", "comune", "Frazione", "via", "nr_civico",
                                  "presso_altre_indic", "nome_email_certificata", "dominio_email_certificata"};

QString testo(dao::Recordset& rs, const char* colonna) { return rs.value(QString::fromLatin1(colonna)).toText(); }

// A null or empty value gives an empty text and a valid date the form used on screen, so 5 March
// 2020 reads "05/03/2020". A value that is no valid date is shown as it is stored, not dropped.
QString dataBreve(const vb::Variant& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    const QDate d = v.toQDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toText();
}

// Tells whether a role belongs to the side that codice stands for. AV and SA are the updated side;
// with any other codice the test is for the previous side, DA and SP. The role is compared in
// upper case, codice as it is given: "sa" with "AV" is true, "SP" with "AV" is false. An empty
// role belongs to neither side.
bool ruoloDelLato(const QString& ruolo, const QString& codice) {
    const QString r = ruolo.toUpper();
    if (codice == QLatin1String("AV") || codice == QLatin1String("SA"))
        return r == QLatin1String("AV") || r == QLatin1String("SA");
    return r == QLatin1String("DA") || r == QLatin1String("SP");
}

}  // namespace

// Builds the controls and connects their handlers; no data is read here. Whatever depends on the
// legal form, on quotas or shares and on the type of transfer is settled later by apri, which runs
// on the finished window.
frm_23_ModificaTrasferimenti::frm_23_ModificaTrasferimenti()
    : FinestraScrittura(QStringLiteral("frm_23_ModificaTrasferimenti")) {
    setCaption(QStringLiteral("(23) Modifica Trasferimenti"));
    // The question on closing is asked by the onQueryUnload handler set further down, so the text
    // held here is emptied.
    domandaChiusura.clear();
    auto nomina = [](ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); };
    auto* colonna = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 2);
    nomina(SSTab1, "SSTab1");
    SSTab1->setTabCaption(0, QStringLiteral("Dati generali"));
    SSTab1->setTabCaption(1, QStringLiteral("Persone"));
    colonna->addWidget(SSTab1, 1);

    // Header.
    QWidget* p0 = SSTab1->page(0);
    auto* g = new QGridLayout(p0);
    auto etichetta = [p0, &nomina](const char* nome, const QString& t) {
        auto* l = new ui::Label(p0, t);
        nomina(l, nome);
        return l;
    };
    auto casella = [p0, &nomina](const char* nome) {
        auto* t = new ui::TextBox(p0);
        nomina(t, nome);
        return t;
    };
    // The three marks are placed by index: 0 beside the date, 1 beside the type, 2 beside the
    // nominal amount. apri relies on these numbers, since for quotas it hides mark 0 on its own.
    for (int i = 0; i < 3; ++i) {
        auto* m = LblObbligatori.add(i, new ui::Label(p0, QStringLiteral("(*)")));
        m->setForeColor(ui::vbRed);
    }
    Label6 = etichetta("Label6", QStringLiteral("Data di iscrizione nel libro soci..."));
    g->addWidget(Label6, 0, 0);
    dtpTrasferimento = casella("dtpTrasferimento");
    dtpTrasferimento->setMaxLength(10);
    dtpTrasferimento->setMaximumWidth(ui::pixels(1400));
    g->addWidget(dtpTrasferimento, 0, 1, 1, 2);
    g->addWidget(LblObbligatori.find(0), 0, 6);
    Label28 = etichetta("Label28", QStringLiteral("Tipo trasferimento................."));
    g->addWidget(Label28, 1, 0);
    TxtTipoTrasferimento = casella("TxtTipoTrasferimento");
    TxtTipoTrasferimento->setMaximumWidth(ui::pixels(500));
    g->addWidget(TxtTipoTrasferimento, 1, 1);
    cboTipoTrasferimento = new ui::ComboBox(p0, ui::vbComboDropDownList);
    nomina(cboTipoTrasferimento, "cboTipoTrasferimento");
    g->addWidget(cboTipoTrasferimento, 1, 2, 1, 4);
    g->addWidget(LblObbligatori.find(1), 1, 6);
    lNumero = etichetta("lNumero", QStringLiteral("Numero.............................."));
    g->addWidget(lNumero, 2, 0);
    txtNumeroAzioni = casella("txtNumeroAzioni");
    txtNumeroAzioni->setMaxLength(17);
    g->addWidget(txtNumeroAzioni, 2, 1, 1, 2);
    lValore = etichetta("lValore", QStringLiteral("Pari a nominali......................"));
    g->addWidget(lValore, 3, 0);
    // The helper receives the three control pointers before they have a value and assigns them.
    // The alignment, the tab order and the handlers below use these pointers, so they have to come
    // after this call.
    CampiAutocomposizione::rigaImporto(*g, p0, 3, txtValoreAzioni, "txtValoreAzioni", 19, lVirgola, "lVirgola",
                                       txtDecimali, "txtDecimali");
    g->addWidget(LblObbligatori.find(2), 3, 6);
    Label10 = etichetta("Label10", QStringLiteral("Valuta..............................."));
    g->addWidget(Label10, 4, 0);
    TxtValutaTot = casella("TxtValutaTot");
    TxtValutaTot->setMaxLength(3);
    TxtValutaTot->setMaximumWidth(ui::pixels(500));
    g->addWidget(TxtValutaTot, 4, 1);
    cboValutaTot = new ui::ComboBox(p0, ui::vbComboDropDownList);
    nomina(cboValutaTot, "cboValutaTot");
    g->addWidget(cboValutaTot, 4, 2, 1, 4);
    LVersato = etichetta("LVersato", QStringLiteral("Versato............................."));
    g->addWidget(LVersato, 5, 0);
    CampiAutocomposizione::rigaImporto(*g, p0, 5, TxtVersato, "TxtVersato", 19, LVirgolaVersato, "LVirgolaVersato",
                                       TxtDecVersato, "TxtDecVersato");
    for (ui::TextBox* t : {txtNumeroAzioni, txtValoreAzioni, TxtVersato}) CampiAutocomposizione::allineaADestra(*t);
    for (ui::TextBox* t : {txtDecimali, TxtDecVersato}) CampiAutocomposizione::centra(*t);
    // Adds one row with a label, a text box and its link. The label and box are reference
    // parameters, so the members passed in are set here. The index is what the click handler on
    // lblNote goes by: 0 is the notes, 1 the restrictions.
    auto nota = [&](int riga, const char* nomeEtichetta, const QString& t, int indiceNota, ui::Label*& label,
                    ui::TextBox*& box, const char* nome) {
        label = etichetta(nomeEtichetta, t);
        g->addWidget(label, riga, 0, Qt::AlignTop);
        box = CampiAutocomposizione::notaConLink(*g, p0, riga, nome, lblNote, indiceNota);
    };
    nota(6, "Label14", QStringLiteral("Vincoli..............................."), 1, Label14, TxtVincoli, "TxtVincoli");
    nota(7, "Label2", CampiAutocomposizione::didascaliaNote(38), 0, Label2, txtNote, "txtNote");
    Label11 = etichetta("Label11", QStringLiteral("(*) Questi campi, necessari all'individuazione della quota, devono "
                                                  "essere obbligatoriamente forniti così come già iscritti nel Registro "
                                                  "Imprese, pena il respingimento della pratica."));
    Label11->setWordWrap(true);
    g->addWidget(Label11, 8, 0, 1, 7);
    g->setColumnStretch(2, 1);
    g->setRowStretch(9, 1);

    // Parties.
    QWidget* p1 = SSTab1->page(1);
    auto* v = new QVBoxLayout(p1);
    grTR = GrigliaPersone::griglia(p1, v, "grTR", kColonne);
    auto* legenda = new QHBoxLayout;
    for (const char* t : {"Legenda  Stato:", "N - nuovo", "M - modificato", "C - da cancellare", "F/G:",
                          "F - persone fisica", "G - persona giuridica"})
        legenda->addWidget(new ui::Label(p1, QString::fromUtf8(t)));
    legenda->addStretch(1);
    v->addLayout(legenda);

    mnuTrasferimento = GrigliaPersone::comandi(*this, colonna, true, "mnuTrasferimento", QStringLiteral("&Persona"),
                                               QStringLiteral("&Nuova"));

    // The tab order is a chain of neighbouring pairs. A field added in the middle takes the place
    // of one pair with two, or the chain breaks at that point.
    keepTabOrder(dtpTrasferimento, TxtTipoTrasferimento);
    keepTabOrder(TxtTipoTrasferimento, cboTipoTrasferimento);
    keepTabOrder(cboTipoTrasferimento, txtNumeroAzioni);
    keepTabOrder(txtNumeroAzioni, txtValoreAzioni);
    keepTabOrder(txtValoreAzioni, txtDecimali);
    keepTabOrder(txtDecimali, TxtValutaTot);
    keepTabOrder(TxtValutaTot, cboValutaTot);
    keepTabOrder(cboValutaTot, TxtVersato);
    keepTabOrder(TxtVersato, TxtDecVersato);
    keepTabOrder(TxtDecVersato, TxtVincoli);
    keepTabOrder(TxtVincoli, txtNote);

    // Design state: the restrictions wait for the legal form's rule.
    for (ui::Control* c : std::initializer_list<ui::Control*>{TxtVincoli, Label14}) c->widget()->setEnabled(false);
    lblNote(1).setEnabled(false);

    // Field input.
    auto cambia = [this] { cambiato(); };
    dtpTrasferimento->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaData(k); };
    dtpTrasferimento->onChange = cambia;
    dtpTrasferimento->onLostFocus = [this] { CampiAutocomposizione::completaData(*dtpTrasferimento); };
    TxtTipoTrasferimento->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaNumeri(k); };
    TxtTipoTrasferimento->onChange = [this] { TxtTipoTrasferimento_Change(); };
    TxtTipoTrasferimento->onLostFocus = [this] { TxtTipoTrasferimento_LostFocus(); };
    cboTipoTrasferimento->onClick = [this] { cboTipoTrasferimento_Click(); };
    CampiAutocomposizione::collegaImporti({txtNumeroAzioni, txtValoreAzioni, TxtVersato}, cambia, false);
    CampiAutocomposizione::collegaDecimali({txtDecimali, TxtDecVersato}, cambia);
    ComportamentiControlli::virgolaAiDecimali(*txtValoreAzioni, *txtDecimali);
    ComportamentiControlli::virgolaAiDecimali(*TxtVersato, *TxtDecVersato);
    TxtValutaTot->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCaratteri(k); };
    TxtValutaTot->onChange = [this] { TxtValutaTot_Change(); };
    TxtValutaTot->onLostFocus = [this] { TxtValutaTot_LostFocus(); };
    cboValutaTot->onClick = [this] { cboValutaTot_Click(); };
    CampiAutocomposizione::collegaTesti({txtNote, TxtVincoli}, cambia);
    // One handler serves both links and picks the box by index. The test on enabled matters for
    // the restrictions, whose link stays disabled when the legal form's rule reads "V": a click
    // must not bring text into a box the user cannot edit.
    lblNote.handle(&ui::Label::onClick, [this](int i) {
        if (lblNote(i).enabled()) CampiAutocomposizione::importaNota(i == 0 ? *txtNote : *TxtVincoli, QStringLiteral("IntS"));
    });

    GrigliaPersone::collega(*this, *grTR, *mnuTrasferimento);

    // The close box asks its own question; the program's own unloads ask none.
    onQueryUnload = [this](bool& annulla, int modo) {
        if (!datiModificati || modo == ui::vbFormCode) return;
        if (ui::msgBox(QStringLiteral("Si è sicuri di voler chiudere la finestra di modifica persone del "
                                      "trasferimento?\rLe eventuali modifiche andranno perse!"),
                       ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
            annulla = true;
    };
    onLoad = [this] { funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma")); };
    moveTwips(0, 0, 10500, 6600);
}

// The flag and the confirm button go together: the flag makes the close box ask, the button lets
// the changes be stored. The party commands call this directly, while the header fields come
// through cambiato.
void frm_23_ModificaTrasferimenti::segnaModifica() {
    datiModificati = true;
    CmdConferma->setEnabled(true);
}

// Setting a text during loading fires the same change handlers as typing. While caricamento_ is
// set those changes are ignored, so a window just opened has nothing to confirm.
void frm_23_ModificaTrasferimenti::cambiato() {
    if (!caricamento_) segnaModifica();
}

// ---- opening and loading ------------------------------------------------------------------

void frm_23_ModificaTrasferimenti::OpenForm(dao::RecordsetPtr& myRSTrasferimento, bool& myQuote, QString& Modello,
                                            const QString& codFormaGiur) {
    // The window lives on the stack for the length of the modal call. When apri returns false it
    // is dropped without having been shown.
    frm_23_ModificaTrasferimenti w;
    if (!w.apri(myRSTrasferimento, myQuote, Modello, codFormaGiur)) return;
    w.centre();
    w.show(ui::vbModal);
}

// A variation is offered type 07 alone, and any other transfer is offered neither 07 nor 08, so
// picking from the list cannot turn a transfer into a variation or back. The choice rests on the
// loaded type, not on the box, so tipoTrasferimento_ must be set before the first call.
QString frm_23_ModificaTrasferimenti::queryTipi() const {
    return tipoTrasferimento_ == QLatin1String("07")
               ? QStringLiteral("SELECT * FROM TABELLA_TQS WHERE CODICE='07' ORDER BY CODICE")
               : QStringLiteral("SELECT * FROM TABELLA_TQS WHERE CODICE<>'07' AND CODICE<>'08' ORDER BY CODICE");
}

// Prepares the window in three stages: the rules of the legal form, then the data, then the
// display that depends on the type. It returns false for a null recordset or one without rows.
bool frm_23_ModificaTrasferimenti::apri(dao::RecordsetPtr& rsPtr, bool quote, const QString& modello,
                                        const QString& forma) {
    // Holds the address of the caller's pointer, not a copy of it, so the requery after a save
    // acts on the recordset the caller is using. The caller's variable must therefore outlive the
    // window, which the modal call in OpenForm ensures.
    rsTrasferimento_ = &rsPtr;
    quote_ = quote;
    modello_ = modello;
    formaGiur_ = forma;
    load();
    // The constructor leaves the restrictions disabled. Every value of the rule other than "V"
    // opens them, an empty one included.
    if (CampiAutocomposizione::cellaRegola(4, 95, forma, QStringLiteral("Vincoli"), QString::fromUtf8(kTitoloCampi)) !=
        QLatin1String("V")) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{TxtVincoli, Label14}) c->widget()->setEnabled(true);
        lblNote(1).setEnabled(true);
    }
    // Quotas have no number of units, so its row disappears together with the mark of the date.
    // Shares keep the number, but lose the marks and the note that explains them.
    if (quote) {
        Label6->setCaption(QStringLiteral("Data trasferimento"));
        for (ui::Control* c : std::initializer_list<ui::Control*>{txtNumeroAzioni, lNumero, &LblObbligatori(0)})
            c->widget()->hide();
    } else {
        // Shares carry a paid-up amount only for the legal forms that require one.
        const bool versato = CampiAutocomposizione::formaConVersato(forma);
        TxtVersato->setEnabled(versato);
        TxtDecVersato->setEnabled(versato);
        for (ui::Label* l : LblObbligatori.items()) l->hide();
        Label11->hide();
    }
    dao::Recordset* rs = rsPtr.get();
    if (!rs || (rs->bof() && rs->eof())) return false;
    datiModificati = false;
    // From here to the end of the loading each setText may run a change handler, which would
    // otherwise enable the confirm button. The flag is lowered as the last step, once the grid and
    // the selection are ready.
    caricamento_ = true;
    CmdConferma->setEnabled(false);

    // A DAO recordset may count just the rows visited so far. Going to the last row makes
    // recordCount reliable for the test on a single transfer below, and going back to the first
    // gives the row whose fields are read.
    rs->moveLast();
    rs->moveFirst();
    // The other currency is used only when valutaEuro is explicitly false. A null flag counts as
    // euro, so a row that has never had a currency opens with "EU".
    const vb::Variant euro = rs->value(QStringLiteral("valutaEuro"));
    Tesko::CaricaComboValuta(*cboValutaTot, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"),
                             !euro.isNull() && !euro.toBool() ? testo(*rs, "CodiceAltraValuta") : QStringLiteral("EU"),
                             false);
    if (rs->recordCount() == 1) {
        dtpTrasferimento->setText(dataBreve(rs->value(QStringLiteral("data"))));
        txtNumeroAzioni->setText(testo(*rs, "nrAzioni"));
        txtValoreAzioni->setText(testo(*rs, "nominali"));
        txtDecimali->setText(testo(*rs, "nominaliDecimali"));
        TxtVersato->setText(testo(*rs, "Versato"));
        TxtDecVersato->setText(testo(*rs, "VersatoDecimali"));
        txtNote->setText(testo(*rs, "Annotazioni"));
        TxtVincoli->setText(testo(*rs, "Vincoli"));
        // Must come before the combo is filled, because queryTipi reads this member. It is not
        // changed when the user picks another type, and QuadraturaTitolari later relies on it as
        // well.
        tipoTrasferimento_ = testo(*rs, "codiceTipoTrasferimento");
        commonCombo::CaricaCombo(*cboTipoTrasferimento, queryTipi(), QStringLiteral("DESCRIZIONE"),
                                 QStringLiteral("CODICE"), tipoTrasferimento_, false, true);
        // A variation stays a variation: both the code box and the list are locked, since 07 is
        // the one type its list holds.
        if (tipoTrasferimento_ == QLatin1String("07")) {
            cboTipoTrasferimento->setEnabled(false);
            TxtTipoTrasferimento->setEnabled(false);
            setCaption(QStringLiteral("(23) Modifica Variazioni"));
        }
    } else {
        ui::msgBox(QStringLiteral("Trovato più di un trasferimento!"), ui::vbExclamation);
    }
    idTrasferimento_ = rs->value(QStringLiteral("IDTrasferimento")).toLong();

    for (int c = 0; c < kColonne; ++c) {
        grTR->setTextMatrix(0, c, QString::fromLatin1(kIntestazioni[c].testo));
        grTR->setColWidth(c, kIntestazioni[c].larghezza);
        if (kIntestazioni[c].allineamento >= 0) grTR->setColAlignment(c, kIntestazioni[c].allineamento);
    }
    caricaGrigliaPersone(idTrasferimento_);
    azzeraSelezione();
    SSTab1->setTab(0);
    // The marks and their note remain for variations of quotas alone, since shares have lost them
    // already and every other type loses them here. A variation shows no date. The date is hidden
    // but not cleared, so scrivi stores the loaded value again.
    if (TxtTipoTrasferimento->text() != QLatin1String("07")) {
        for (ui::Label* l : LblObbligatori.items()) l->hide();
        Label11->hide();
    } else {
        Label6->hide();
        dtpTrasferimento->hide();
    }
    mnuTrasferimento->setEnabled(false);
    caricamento_ = false;
    Q_UNUSED(modello_);
    return true;
}

// Fills one grid row per stored party, in the order of the keys; row 0 is the heading, so party i
// sits in row i. The state cell is left blank, which together with a key means a stored party not
// yet touched. Without parties the loop does not run and the grid keeps its empty data row, which
// the party commands and the save treat as a special case.
void frm_23_ModificaTrasferimenti::caricaGrigliaPersone(long idTrasferimento) {
    dao::Database& db = *globali().dbZelvo;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ? "
                                              "ORDER BY IDTrasferimentoPersona"),
                               {vb::Variant(idTrasferimento)}, dao::dbOpenSnapshot);
    for (int i = 1; !rs->eof(); rs->moveNext(), ++i) {
        grTR->setRows(i + 1);
        auto metti = [&](int c, const QString& t) { grTR->setTextMatrix(i, c, t); };
        metti(cCognome, testo(*rs, "cognomeDenominazione"));
        metti(cCodiceFiscale, testo(*rs, "codiceFiscale"));
        metti(cNome, testo(*rs, "Nome"));
        const vb::Variant giuridica = rs->value(QStringLiteral("personaGiuridica"));
        // Only an explicit false makes the party a natural person; null and true both give "G".
        // Birth date and sex are read for natural persons alone, and scriviPersona writes null in
        // their place for a company.
        if (!giuridica.isNull() && !giuridica.toBool()) {
            metti(cTipo, QStringLiteral("F"));
            metti(cTipoOriginale, QStringLiteral("F"));
            metti(cDataNascita, dataBreve(rs->value(QStringLiteral("dataNascita"))));
            metti(cSesso, testo(*rs, "sesso"));
        } else {
            metti(cTipo, QStringLiteral("G"));
            metti(cTipoOriginale, QStringLiteral("G"));
        }
        // The grid holds the fraction as one text, so numerator 1 and denominator 2 become "1/2".
        // QuadraturaTitolari passes on this text, and scriviPersona splits it again into the two
        // columns.
        metti(cFrazione, testo(*rs, "frazioneNumeratore") + QLatin1Char('/') + testo(*rs, "frazioneDenominatore"));
        metti(cCittadinanza, testo(*rs, "CodiceCittadinanza"));
        // The cell joins the code and the description with " - ". Two places take the code out
        // again: QuadraturaTitolari cuts at that separator and scriviPersona keeps the first two
        // characters, so the format and the two-character codes must not change on one side alone.
        // A code that is not in the table leaves the cell empty.
        auto diritto = db.openRecordset(QStringLiteral("SELECT * FROM TABELLA_TQP WHERE codice = ?"),
                                        {rs->value(QStringLiteral("codiceTipoDiritto"))}, dao::dbOpenSnapshot);
        if (!diritto->eof())
            metti(cDiritto, testo(*diritto, "codice") + QStringLiteral(" - ") + testo(*diritto, "descrizione"));
        diritto->close();
        metti(cAltroDiritto, testo(*rs, "altroDirittoDescrizione"));
        metti(cRuolo, testo(*rs, "codiceTipoRuolo"));
        metti(cTrasferimento, testo(*rs, "IDTrasferimento"));
        metti(cParte, testo(*rs, "IDTrasferimentoPersona"));
        metti(cParteOriginale, testo(*rs, "IDTrasferimentoPersona"));
        // One index walks the column names and the grid together, so the ten domicile columns must
        // stay adjacent and in the order of kDomicilio. With k = 3, "comune" goes to grid column
        // 16 + 3 = 19.
        for (int k = 0; k < 10; ++k) metti(cDomStato + k, testo(*rs, kDomicilio[k]));
        metti(cRappresentante, testo(*rs, "Rappresentante"));
        metti(cPressoSede, testo(*rs, "PressoSede"));
        const vb::Variant iq = rs->value(QStringLiteral("IQRiq4"));
        metti(cNormalizzazione, iq.isNull() ? QStringLiteral("0") : iq.toText());
    }
    rs->close();
}

// ---- header input ----------------------------------------------------------------------------

void frm_23_ModificaTrasferimenti::TxtTipoTrasferimento_Change() {
    // The lambda reloads the list with the typed code as the one to select, through queryTipi, so
    // a code of the other kind of operation finds no entry. In the opposite direction
    // cboTipoTrasferimento_Click writes the code of the chosen entry into this box.
    CampiAutocomposizione::cercaCodice(*TxtTipoTrasferimento, *cboTipoTrasferimento, [this](const QString& codice) {
        commonCombo::CaricaCombo(*cboTipoTrasferimento, queryTipi(), QStringLiteral("DESCRIZIONE"),
                                 QStringLiteral("CODICE"), codice, true, true);
    });
    cambiato();
}

void frm_23_ModificaTrasferimenti::TxtTipoTrasferimento_LostFocus() {
    CampiAutocomposizione::rifiutaCodice(*TxtTipoTrasferimento, *cboTipoTrasferimento,
                                         QStringLiteral("Codice Trasferimento inserito non Corretto!"),
                                         QString::fromUtf8(kTitoloCampi));
}

void frm_23_ModificaTrasferimenti::cboTipoTrasferimento_Click() {
    TxtTipoTrasferimento->setText(commonCombo::GetCodiceCombo(*cboTipoTrasferimento));
    cambiato();
}

void frm_23_ModificaTrasferimenti::TxtValutaTot_Change() {
    const QString codice = TxtValutaTot->text();
    if (codice.isEmpty()) {
        cboValutaTot->setListIndex(-1);
    } else if (codice.size() <= 2) {
        Tesko::CaricaComboValuta(*cboValutaTot, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), codice, false);
    } else {
        Tesko::CaricaComboValuta(*cboValutaTot, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), codice, true);
        // A third character that leads to no currency empties the box. That setText runs this
        // handler again, which takes the first branch and clears the selection.
        if (cboValutaTot->text().isEmpty()) TxtValutaTot->setText(QString());
    }
    // Reads the box again and not codice, since the branch above may have emptied it in the
    // meantime. The "00" goes into blank decimals only, so decimals already typed or loaded are
    // kept; the paid-up amount gets them just for the legal forms that require it.
    if (TxtValutaTot->text() == QLatin1String("EU")) {
        if (CampiAutocomposizione::formaConVersato(formaGiur_) && TxtDecVersato->text().isEmpty())
            TxtDecVersato->setText(QStringLiteral("00"));
        if (txtDecimali->text().isEmpty()) txtDecimali->setText(QStringLiteral("00"));
    }
}

void frm_23_ModificaTrasferimenti::TxtValutaTot_LostFocus() {
    CampiAutocomposizione::rifiutaValuta(*TxtValutaTot, *cboValutaTot, QString::fromUtf8(kTitoloCampi));
}

void frm_23_ModificaTrasferimenti::cboValutaTot_Click() {
    // The code is taken before the box is written: setText runs TxtValutaTot_Change, which reloads
    // this same combo. The visibility of the decimals below must follow the entry the user
    // clicked.
    const QString codice = commonCombo::GetCodiceCombo(*cboValutaTot);
    TxtValutaTot->setText(codice);
    cambiato();
    const bool euro = codice == QLatin1String("EU");
    for (QWidget* w : std::initializer_list<QWidget*>{lVirgola, txtDecimali, LVirgolaVersato, TxtDecVersato})
        w->setVisible(euro);
}

// ---- party commands ----------------------------------------------------------------------------

void frm_23_ModificaTrasferimenti::azzeraSelezione() {
    // With the heading row alone there is no row 1 to select.
    if (grTR->rows() < 2) return;
    grTR->setRow(1);
    grTR->setCol(0);
    grTR->setRowSel(1);
    grTR->setColSel(0);
}

bool frm_23_ModificaTrasferimenti::rigaAttiva(int riga) const { return GrigliaPersone::attiva(*grTR, riga); }

// An address without a normalisation state reads "0"; the e-mail alone
// leaves the state as it was.
void frm_23_ModificaTrasferimenti::copiaDaRegistro(int riga, const QString& tipo, long id,
                                                   const QString& rappresentante, const QString& pressoSede) {
    GrigliaPersone::copiaDaRegistro(*grTR, riga, tipo, id, rappresentante, pressoSede, QStringLiteral("0"), false);
}

namespace {

// Sets what opening the dialog for a new party and for a changed one have in common; the caller
// adds the caption and the party's own data. The field quote decides here whether the
// representative boxes are offered, so it can be true for shares: with quote false and a legal
// form that requires the paid-up amount, d.quote is true.
frm_17_InserisciTitolare::DatiTitolare apertura(const QString& frmOrig, const QString& forma, bool quote,
                                                bool variazione) {
    frm_17_InserisciTitolare::DatiTitolare d;
    d.frmOrig = frmOrig;
    d.codFormaGiur = forma;
    d.TipoOperazione = variazione ? QStringLiteral("Variazione") : QStringLiteral("Trasferimento");
    d.Trasf_Var = variazione ? 3 : 0;
    // The representative boxes for quotas, and for the shares of the legal
    // forms whose transfers must name one (as the wizards offer them).
    d.quote = quote || CampiAutocomposizione::formaConVersato(forma);
    return d;
}

// The cells of a party row that the holder dialog's choice fills, for a new
// party and a changed one alike.
void scriviScelta(ui::FlexGrid& g, int riga, const frm_17_InserisciTitolare::DatiTitolare& d) {
    GrigliaPersone::scriviScelta(g, riga, d);
    g.setTextMatrix(riga, frm_23_ModificaTrasferimenti::cRuolo, d.TipoRuolo);
}

}  // namespace

// The dialog is modal and answers through d. An empty nomePersona means that nothing was chosen,
// and the method then returns before the grid or the modified flag is touched. Otherwise the new
// party lives in the grid alone until the save.
void frm_23_ModificaTrasferimenti::mnuNuovo_Click() {
    auto d = apertura(frmOrig_, formaGiur_, quote_, TxtTipoTrasferimento->text() == QLatin1String("07"));
    d.Caption = QStringLiteral("Nuova persona");
    d.flag_contitolari = true;
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    if (d.nomePersona.isEmpty()) return;
    segnaModifica();
    // The empty data row of a transfer without parties takes the first one.
    const int riga = CampiAutocomposizione::rigaNuova(*grTR, cParte, cStato);
    // The row takes the key of this transfer, which scriviPersona stores, and -1 as its own key.
    // scrivi accepts only positive keys as stored ones, so -1 marks a party with no row in the
    // table yet; the real key replaces it once the save has succeeded.
    grTR->setTextMatrix(riga, cTrasferimento, QString::number(idTrasferimento_));
    grTR->setTextMatrix(riga, cParte, QStringLiteral("-1"));
    grTR->setTextMatrix(riga, cParteOriginale, QStringLiteral("-1"));
    grTR->setTextMatrix(riga, cNome, d.nomePersona);
    copiaDaRegistro(riga, d.TipoPersona, d.IDPersona, d.Rappresentante, d.PressoSede);
    scriviScelta(*grTR, riga, d);
    azzeraSelezione();
}

// Copies the selected row into d, opens the dialog on it and writes the answer back to the same
// row. Since the dialog works on that copy, leaving it without a choice keeps the row and its
// state as they were. Row 0 is the heading and is refused.
void frm_23_ModificaTrasferimenti::mnuModifica_Click() {
    const int riga = grTR->row();
    if (riga < 1 || riga >= grTR->rows()) return;
    auto cella = [&](int c) { return grTR->textMatrix(riga, c); };
    // The empty row of a transfer without parties holds no party to change:
    // what is chosen on it is a new party, stored by the save.
    if (cella(cParte).isEmpty() && cella(cStato).isEmpty()) {
        mnuNuovo_Click();
        return;
    }
    if (!GrigliaPersone::modificabile(*grTR, riga)) return;
    auto d = apertura(frmOrig_, formaGiur_, quote_, TxtTipoTrasferimento->text() == QLatin1String("07"));
    d.Caption = QStringLiteral("Modifica Persona");
    d.IDSocio = cella(cParte).toLong();
    d.TipoPersona = cella(cTipo);
    d.IDPersona = 0;
    GrigliaPersone::leggiRiga(*grTR, riga, d);
    d.TipoRuolo = cella(cRuolo);
    // Co-holders: the row's side counts more than one row, whatever their states.
    const bool precedente = ruoloDelLato(cella(cRuolo), QStringLiteral("DA"));
    // The count includes the row being changed, so more than one means that the side has another
    // party. With roles DA, DA and AV, changing a DA row counts 2 and sets the flag, while
    // changing the AV row counts 1 and clears it. With a single data row the flag keeps its
    // initial value.
    if (grTR->rows() - 1 >= 2) {
        int stessoLato = 0;
        for (int r = 1; r < grTR->rows(); ++r)
            if (ruoloDelLato(grTR->textMatrix(r, cRuolo), QStringLiteral("DA")) == precedente) ++stessoLato;
        d.flag_contitolari = stessoLato > 1;
    }
    // Gives the dialog the side of the row as a pair of roles, DA and SP or AV and SA. A row whose
    // role belongs to neither pair is handled as part of the updated side.
    d.Ruolo = precedente ? QStringLiteral("DASP") : QStringLiteral("AVSA");
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    if (d.nomePersona.isEmpty()) return;
    segnaModifica();
    copiaDaRegistro(riga, d.TipoPersona, d.IDPersona, d.Rappresentante, d.PressoSede);
    GrigliaPersone::segnaModificata(*grTR, riga);
    scriviScelta(*grTR, riga, d);
    azzeraSelezione();
}

// The row is only marked here; the DELETE for a stored party is issued by scrivi. Until then
// mnuRecupera_Click can take the mark away.
void frm_23_ModificaTrasferimenti::mnuCancella_Click() {
    const int riga = grTR->row();
    if (riga < 1 || riga >= grTR->rows()) return;
    segnaModifica();
    GrigliaPersone::marcaCancellata(*grTR, riga);
    azzeraSelezione();
}

// Taking the mark away does not reset the modified flag, so the confirm button stays as it is and
// the close box may still ask. Other changes can be pending, and the flag does not tell them
// apart.
void frm_23_ModificaTrasferimenti::mnuRecupera_Click() {
    const int riga = grTR->row();
    if (riga < 1 || riga >= grTR->rows()) return;
    GrigliaPersone::recupera(*grTR, riga);
    azzeraSelezione();
}

void frm_23_ModificaTrasferimenti::cmdAnnulla_Click() { annullaModifiche(); }

// ---- confirmation ------------------------------------------------------------------------------

bool frm_23_ModificaTrasferimenti::numeroMinimoDA_AV(const QString& codiceRuolo) const {
    // Either code of a pair stands for its whole side, so asking for "AV" is also satisfied by an
    // SA row. Only active rows count, and the first one found is enough. The message is shown
    // here, so the caller just has to stop when the result is false.
    static const QStringList ammessi{QStringLiteral("AV"), QStringLiteral("DA"), QStringLiteral("SP"), QStringLiteral("SA")};
    if (!ammessi.contains(codiceRuolo)) {
        ui::msgBox(QStringLiteral("Parametro CODICERUOLO non corretto!"), ui::vbCritical,
                   QStringLiteral("Function numeroMinimoDA_AV"));
        return false;
    }
    for (int r = 1; r < grTR->rows(); ++r)
        if (rigaAttiva(r) && ruoloDelLato(grTR->textMatrix(r, cRuolo), codiceRuolo)) return true;
    const bool aggiornata = codiceRuolo == QLatin1String("AV") || codiceRuolo == QLatin1String("SA");
    ui::msgBox(QStringLiteral("Deve esistere almeno una persona fisica o giuridica con ruolo di ") +
                   (aggiornata ? QStringLiteral("Avente Causa o Situazione Aggiornata")
                               : QStringLiteral("Dante Causa o Situazione Precedente")),
               ui::vbInformation);
    return false;
}

// Checks the fractions of the active parties on one side. The result is 0 when they balance, -1
// when ownership, fiduciary holding and bare ownership do not add up to 1, and 1 when bare
// ownership and usufruct differ. Ownership of 1/2 and 1/4 makes 3/4 and gives -1; another 1/4
// brings it to 0. A role code that is not admitted also gives -1, after a message of its own.
int frm_23_ModificaTrasferimenti::QuadraturaTitolari(const QString& codiceRuolo) const {
    static const QStringList ammessi{QStringLiteral("AV"), QStringLiteral("DA"), QStringLiteral("SP"), QStringLiteral("SA")};
    if (!ammessi.contains(codiceRuolo)) {
        ui::msgBox(QStringLiteral("Parametro CODICERUOLO non corretto!"), ui::vbCritical,
                   QStringLiteral("Function QuadraturaTitolari"));
        return -1;
    }
    QList<QuadraturaFrazioni::Quota> quote;
    for (int r = 1; r < grTR->rows(); ++r) {
        if (!rigaAttiva(r) || !ruoloDelLato(grTR->textMatrix(r, cRuolo), codiceRuolo)) continue;
        const QString diritto = grTR->textMatrix(r, cDiritto).section(QStringLiteral(" - "), 0, 0).trimmed();
        quote.append({diritto, grTR->textMatrix(r, cFrazione)});
    }
    // A variation's previous situation is not held to the whole.
    const bool conUnita = tipoTrasferimento_ != QLatin1String("07") || codiceRuolo == QLatin1String("AV");
    // For type 07 the sum is held to 1 only when the code is "AV", which is how
    // primaDellaScrittura asks for the updated side. For the other types both sides are held to
    // it.
    return QuadraturaFrazioni::quadratura(quote, conUnita);
}

// A party is a representative when its cell is not empty. Exactly one is required, so none and two
// both give false. Inactive rows are not counted: marking the representative for deletion means
// that another party must be named before the save.
bool frm_23_ModificaTrasferimenti::unicoRappresentante(const QString& lato) const {
    const bool aggiornata = lato == QLatin1String("SA") || lato == QLatin1String("AV");
    int conta = 0;
    for (int r = 1; r < grTR->rows(); ++r) {
        const QString ruolo = grTR->textMatrix(r, cRuolo);
        const bool delLato = aggiornata ? (ruolo == QLatin1String("SA") || ruolo == QLatin1String("AV"))
                                        : (ruolo == QLatin1String("SP") || ruolo == QLatin1String("DA"));
        if (delLato && rigaAttiva(r) && !grTR->textMatrix(r, cRappresentante).isEmpty()) ++conta;
    }
    return conta == 1;
}

void frm_23_ModificaTrasferimenti::CmdConferma_Click() { conferma(QStringLiteral("CmdConferma_Click")); }

// Goes from the plain fields to the parties and stops at the first failure with a message, so
// nothing is written. The order matters: the fractions and the representatives are looked at once
// duplicates have been ruled out. Some steps also rewrite the boxes, and scrivi reads them
// afterwards, so what is stored is what the user sees.
bool frm_23_ModificaTrasferimenti::primaDellaScrittura() {
    // True for the legal forms that require the paid-up amount. The same test opened the paid-up
    // boxes in apri, and further down it demands a single representative on a side.
    const bool cinque = CampiAutocomposizione::formaConVersato(formaGiur_);
    if (cinque && TxtVersato->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Manca il Versato!"), ui::vbInformation, QStringLiteral("Errore su Versato"));
        return false;
    }
    if (cinque && TxtValutaTot->text() == QLatin1String("EU") && TxtDecVersato->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Mancano i decimali del Versato!"), ui::vbInformation,
                   QStringLiteral("Errore su Decimali Versato"));
        return false;
    }
    if (cboTipoTrasferimento->listIndex() < 0 || txtValoreAzioni->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Salvataggio annullato! Mancano dei dati obbligatori."), ui::vbInformation,
                   globali().nomeApplicazione);
        return false;
    }
    if (!txtNote->text().isEmpty()) CampiAutocomposizione::normalizza(*txtNote);
    // Decimals belong to the euro alone and are emptied for any other currency. In euro, a nominal
    // amount of 1500 with blank decimals becomes 1500 and "00".
    if (commonCombo::GetCodiceCombo(*cboValutaTot) != QLatin1String("EU"))
        txtDecimali->setText(QString());
    else if (!txtValoreAzioni->text().isEmpty() && txtDecimali->text().isEmpty())
        txtDecimali->setText(QStringLiteral("00"));

    if (!GrigliaPersone::senzaDoppioni(*grTR)) return false;
    // The previous side is not required here for the forms that need a paid-up amount. Unless the
    // operation is a variation, the check on its single representative further down still calls
    // for an active party on that side.
    if (!cinque && !numeroMinimoDA_AV(QStringLiteral("DA"))) return false;
    if (!numeroMinimoDA_AV(QStringLiteral("AV"))) return false;

    const QString finale = QStringLiteral("\rNon sarà possibile consolidare questi dati!");
    const QString aggiornata = QStringLiteral("Per la PARTE AV - AVENTE CAUSA o SA - SITUAZIONE AGGIORNATA, ");
    const QString precedente = QStringLiteral("Per la PARTE DA - DANTE CAUSA o SP - SITUAZIONE PRECEDENTE, ");
    const QString usufrutto =
        QStringLiteral("la somma delle frazioni dei titoli in NUDA PROPRIETA' non corrisponde a quella dei titoli in "
                       "USUFRUTTO");
    // The two failures are told apart by their value and have separate messages, so the result is
    // kept in q and not tested as true or false.
    int q = QuadraturaTitolari(QStringLiteral("AV"));
    if (q == -1) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\r") + aggiornata +
                       QStringLiteral("la somma delle frazioni dei titoli in PROPRIETA',\rINTESTAZIONE FIDUCIARIA e "
                                      "NUDA PROPRIETA' non corrisponde all'unità") +
                       finale,
                   ui::vbCritical, QStringLiteral("QUADRATURA"));
        return false;
    }
    if (q == 1) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\r") + aggiornata + usufrutto + finale, ui::vbCritical,
                   QStringLiteral("QUADRATURA"));
        return false;
    }
    if (cinque && !unicoRappresentante(QStringLiteral("AV"))) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\rE' AMMESSO E OBBLIGATORIO SOLO UN AV - AVENTE CAUSA o SA - SITUAZIONE "
                                  "AGGIORNATA COME RAPPRESENTANTE!"),
                   ui::vbCritical);
        return false;
    }
    q = QuadraturaTitolari(QStringLiteral("DA"));
    if (q == -1) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\r") + precedente +
                       QStringLiteral("la somma delle frazioni dei titoli in PROPRIETA', INTESTAZIONE FIDUCIARIA e "
                                      "NUDA PROPRIETA' non corrisponde all'unità") +
                       finale,
                   ui::vbCritical, QStringLiteral("QUADRATURA"));
        return false;
    }
    if (q == 1) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\r") + precedente + usufrutto + finale, ui::vbCritical,
                   QStringLiteral("QUADRATURA"));
        return false;
    }
    dao::Recordset* rs = rsTrasferimento_ && *rsTrasferimento_ ? rsTrasferimento_->get() : nullptr;
    // The type comes from the stored row when the recordset stands on one, otherwise from the
    // value kept at loading. A variation may leave its previous side without a single
    // representative; a transfer may not.
    const QString tipoSalvato = rs && !rs->eof() ? testo(*rs, "codiceTipoTrasferimento") : tipoTrasferimento_;
    if (tipoSalvato != QLatin1String("07") && cinque && !unicoRappresentante(QStringLiteral("DA"))) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\rE' AMMESSO E OBBLIGATORIO SOLO UN DA - DANTE CAUSA o SP - SITUAZIONE "
                                  "PRECEDENTE COME RAPPRESENTANTE!"),
                   ui::vbCritical);
        return false;
    }

    // The amounts as they will be stored, shown so on screen.
    if ((txtValoreAzioni->text().isEmpty() || txtValoreAzioni->text() == QLatin1String("0")) &&
        (txtDecimali->text().isEmpty() || txtDecimali->text() == QLatin1String("00"))) {
        // A zero amount becomes blank in both boxes, and only when both parts are zero or blank: 0
        // with "00" is emptied, while 0 with "50" is a real amount and stays.
        txtValoreAzioni->setText(QString());
        txtDecimali->setText(QString());
    }
    if (quote_) txtNumeroAzioni->setText(QString());
    return true;
}

// Updates the header, then replays the party rows by their state. Every statement runs on s.db(),
// so header and parties belong to the same write. Nothing in the grid changes here: keys, states
// and the caller's recordset are brought up to date in the step handed to dopoConferma, so a
// failed save leaves the rows ready for another attempt.
void frm_23_ModificaTrasferimenti::scrivi(ScritturaUnica::Scrittura& s) {
    using CampiAutocomposizione::senzaPunti;
    const QString valuta = commonCombo::GetCodiceCombo(*cboValutaTot);
    const bool euro = valuta == QLatin1String("EU");
    const QString data = dtpTrasferimento->text().trimmed();
    const QString numero = txtNumeroAzioni->text().trimmed();
    // The values follow the order of the question marks, with the key last. The currency spreads
    // over three columns: "EU" gives true, false and null, while a code such as "XY" gives false,
    // true and "XY". apri reads the same columns back when it chooses the currency. A blank date,
    // and the number of units for quotas, are stored as null.
    s.db().execute(
        QStringLiteral("UPDATE G_TRASFERIMENTI SET data = ?, codiceTipoTrasferimento = ?, nrAzioni = ?, nominali = ?, "
                       "nominaliDecimali = ?, Versato = ?, VersatoDecimali = ?, valutaEuro = ?, altraValuta = ?, "
                       "CodiceAltraValuta = ?, Annotazioni = ?, Vincoli = ? WHERE IDTrasferimento = ?"),
        {data.isEmpty() ? vb::Variant::null() : vb::Variant(vb::Variant(data).toQDate()),
         vb::Variant(TxtTipoTrasferimento->text()),
         quote_ || numero.isEmpty() ? vb::Variant::null() : vb::Variant(senzaPunti(numero)),
         vb::Variant(senzaPunti(txtValoreAzioni->text())),
         euro ? vb::Variant(txtDecimali->text()) : vb::Variant::null(), vb::Variant(senzaPunti(TxtVersato->text())),
         vb::Variant(TxtDecVersato->text()), vb::Variant(euro), vb::Variant(!euro),
         euro ? vb::Variant::null() : vb::Variant(valuta.trimmed()), vb::Variant(txtNote->text()),
         vb::Variant(TxtVincoli->text()), vb::Variant(idTrasferimento_)},
        dao::dbFailOnError);

    // The stored party of a grid row, looked up among this transfer's parties.
    auto chiave = [this](int r, long& id) {
        // Tells a stored party from one without a row. "42" gives true and the key 42, while "-1",
        // used for a new party, and an empty cell both give false.
        bool ok = false;
        id = grTR->textMatrix(r, cParte).toLong(&ok);
        return ok && id > 0;
    };
    // The search includes the transfer as well as the party key, so a row that has been moved or
    // removed in the meantime is reported as not found and not changed by its key alone.
    auto esiste = [&s, this](long id) {
        auto rs = s.db().openRecordset(QStringLiteral("SELECT IDTrasferimentoPersona FROM G_PERSONExTRASFERIMENTO "
                                                      "WHERE IDTrasferimentoPersona = ? AND IDTrasferimento = ?"),
                                       {vb::Variant(id), vb::Variant(idTrasferimento_)}, dao::dbOpenSnapshot);
        const bool trovata = !rs->eof();
        rs->close();
        return trovata;
    };
    // Collects each grid row with the key it was given. The keys reach the grid only after the
    // write has been confirmed, since otherwise a failed save would leave new parties looking like
    // stored ones.
    QList<std::pair<int, long>> nuove;
    GrigliaPersone::Passi passi;
    // The empty row of a transfer without parties has no key.
    passi.chiave = chiave;
    passi.esiste = esiste;
    passi.nonTrovata = "Non trovata la persona:";
    passi.cancella = [&s](int, long id) {
        s.db().execute(QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimentoPersona = ?"),
                       {vb::Variant(id)}, dao::dbFailOnError);
    };
    passi.inserisci = [this, &s, &nuove](int r) {
        const long id = s.nuovaChiave(QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("idTrasferimentoPersona"));
        scriviPersona(s, r, true, id);
        nuove.append({r, id});
    };
    passi.modifica = [this, &s](int r, long id) { scriviPersona(s, r, false, id); };
    const QList<int> salvate = GrigliaPersone::riproduci(*grTR, passi);
    // The lists are captured by value, because the lambda is kept for later and the local
    // variables may be gone by then. It gives the new rows their keys, so that a second save
    // updates them and does not insert them twice, sets the state to "S" and refreshes the
    // caller's recordset.
    s.dopoConferma([this, salvate, nuove] {
        for (const auto& [r, id] : nuove) {
            grTR->setTextMatrix(r, cParte, QString::number(id));
            grTR->setTextMatrix(r, cParteOriginale, QString::number(id));
        }
        for (int r : salvate) grTR->setTextMatrix(r, cStato, QStringLiteral("S"));
        if (rsTrasferimento_ && *rsTrasferimento_) (*rsTrasferimento_)->requery();
    });
}

// Builds one list of columns and values that serves both the insert and the update. A column that
// is not added to the list takes no part in the statement, which is how an update keeps a stored
// value.
void frm_23_ModificaTrasferimenti::scriviPersona(ScritturaUnica::Scrittura& s, int riga, bool nuova, long idParte) {
    auto cella = [&](int c) { return grTR->textMatrix(riga, c); };
    const bool impresa = cella(cTipo) == QLatin1String("G");
    QStringList colonne;
    QList<vb::Variant> valori;
    auto metti = [&](const char* colonna, const vb::Variant& v) {
        colonne << QString::fromLatin1(colonna);
        valori << v;
    };
    metti("cognomeDenominazione", vb::Variant(cella(cCognome)));
    metti("codiceFiscale", vb::Variant(cella(cCodiceFiscale)));
    metti("Rappresentante", vb::Variant(cella(cRappresentante)));
    metti("PressoSede", vb::Variant(cella(cPressoSede)));
    metti("personaGiuridica", vb::Variant(impresa));
    // The nulls are written explicitly, so that a party changed from a person to a company does
    // not keep the first name, birth date and sex of the person.
    if (impresa) {
        metti("Nome", vb::Variant::null());
        metti("dataNascita", vb::Variant::null());
        metti("sesso", vb::Variant::null());
    } else {
        metti("Nome", vb::Variant(cella(cNome)));
        // An empty birth date leaves the stored one.
        if (!cella(cDataNascita).isEmpty()) metti("dataNascita", vb::Variant(vb::Variant(cella(cDataNascita)).toQDate()));
        metti("sesso", vb::Variant(cella(cSesso)));
    }
    // The domicile is stored for the representative only.
    const bool rappresentante = !cella(cRappresentante).isEmpty();
    const bool sede = !cella(cPressoSede).isEmpty();
    // All ten columns are written each time, so an earlier domicile does not survive a change. A
    // representative with its own address gets the grid's cells. One domiciled at the seat gets
    // kSede in presso_altre_indic, which is k = 7 or grid column 23, and blanks elsewhere. Anyone
    // else gets ten blanks.
    for (int k = 0; k < 10; ++k) {
        QString v;
        if (rappresentante && !sede) v = cella(cDomStato + k);
        if (rappresentante && sede && cDomStato + k == cDomPresso) v = kSede;
        metti(kDomicilio[k], vb::Variant(v));
    }
    // The normalisation state describes the address, so it is stored under the same condition as
    // the address itself and is null in the other cases.
    metti("IQRiq4", rappresentante && !sede ? vb::Variant(vb::val(cella(cNormalizzazione))) : vb::Variant::null());
    QString numeratore, denominatore;
    Tesko::spezzaFrazione(cella(cFrazione), numeratore, denominatore);
    metti("frazioneNumeratore", vb::Variant(numeratore));
    metti("frazioneDenominatore", vb::Variant(denominatore));
    metti("CodiceCittadinanza", vb::Variant(cella(cCittadinanza)));  // a company's: the state of its seat
    metti("codiceTipoDiritto", vb::Variant(cella(cDiritto).left(2)));
    if (!cella(cAltroDiritto).isEmpty()) metti("altroDirittoDescrizione", vb::Variant(cella(cAltroDiritto)));
    metti("codiceTipoRuolo", vb::Variant(cella(cRuolo)));
    metti("IDTrasferimento", vb::Variant(cella(cTrasferimento).toLong()));
    CampiAutocomposizione::scriviRiga(s.db(), QStringLiteral("G_PERSONExTRASFERIMENTO"),
                                      QStringLiteral("IDTrasferimentoPersona"), idParte, nuova, colonne, valori);
}
