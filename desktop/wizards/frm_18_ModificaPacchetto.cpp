/*
 * Edits one share or quota package that is already stored, together with its holders, in a modal
 * window. OpenForm builds the window, apri fills the controls from the caller's one-row set and
 * the grid from MODULO_INTS_SOCI, and from then on the holder commands change grid rows only, not
 * the database. On confirmation primaDellaScrittura checks and tidies the fields, then scrivi
 * updates the package and replays the holder rows by their state. Changes to the caller's tree are
 * queued with dopoConferma, because their texts are read back from the database. While
 * caricamento_ is true, values put into the controls do not count as changes by the user.
 */
#include "desktop/wizards/frm_18_ModificaPacchetto.h"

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

const char* const kTitoloCampi = "Modifica Pacchetto (18)";
using GrigliaPersone::kSede;
// The columns the shared grid steps read are where this grid has them.
static_assert(int{frm_18_ModificaPacchetto::cDescrizione} == int{GrigliaPersone::cAltroDiritto} &&
              int{frm_18_ModificaPacchetto::cDomStato} == int{GrigliaPersone::cDomStato} &&
              int{frm_18_ModificaPacchetto::cNormalizzazione} == int{GrigliaPersone::cNormalizzazione});

// One grid column as apri sets it up; the column it belongs to is given by its place in
// kIntestazioni.
struct Intestazione {
    const char* testo;
    long larghezza;  // -1: the grid's default
    int allineamento;  // -1: the grid's general alignment
};

// The position in this table is the column number, so an entry must move together with the column
// constants of the class. Width 0 hides a column that still carries data: keys, domicile and birth
// date are read back from those cells when a row is saved. An entry left out at the end would
// compile and give a column with no heading and width 0.
const Intestazione kIntestazioni[frm_18_ModificaPacchetto::kColonne] = {
    {"stato", 550, ui::flexAlignCenterCenter}, {"cognome", 1500, -1}, {"nome", 1500, -1},
    {"cod fiscale", 1900, ui::flexAlignLeftCenter}, {"sesso", 0, -1}, {"tipo", 800, ui::flexAlignCenterCenter},
    {"data nascita", 0, -1}, {"cittadinanza", 0, -1}, {"frazione", 3800, ui::flexAlignCenterCenter},
    {"diritto", 2000, ui::flexAlignLeftCenter}, {"descrizione", 3000, ui::flexAlignLeftCenter}, {"pacchetto", 0, -1},
    {"socio", 0, -1}, {"persona", 0, -1}, {"persona originale", 0, -1}, {"tipo originale", 0, -1}, {"Stato", 0, -1},
    {"Prov.", 0, -1}, {"Cap", 0, -1}, {"Comune", 0, -1}, {"Frazione", 0, -1}, {"Via", 0, -1}, {"Nr.Civico", 0, -1},
    {"Presso", 0, -1}, {"Nome Email", 0, -1}, {"Dom. Email", 0, -1}, {"Rappresentante", 1500, ui::flexAlignCenterCenter},
    {"Presso Sede", 1500, ui::flexAlignCenterCenter}, {"IND. NORMAL.", -1, ui::flexAlignLeftTop}};

QString testo(dao::Recordset& rs, const char* colonna) { return rs.value(QString::fromLatin1(colonna)).toText(); }

// Null and empty values give an empty text. A value that cannot be read as a date comes back as
// its own text instead of vanishing; 5 March 1970 becomes "05/03/1970".
QString dataBreve(const vb::Variant& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    const QDate d = v.toQDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toText();
}

}  // namespace

// Builds both tabs first and attaches the handlers afterwards, because the handlers work on the
// control pointers assigned here. No package data is read at this point; that is the task of apri.
frm_18_ModificaPacchetto::frm_18_ModificaPacchetto() : FinestraScrittura(QStringLiteral("frm_18_ModificaPacchetto")) {
    setCaption(QStringLiteral("(18) Modifica pacchetto azioni/quote"));
    auto nomina = [](ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); };
    auto* colonna = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 2);
    nomina(SSTab1, "SSTab1");
    SSTab1->setTabCaption(0, QStringLiteral("Pacchetto"));
    SSTab1->setTabCaption(1, QStringLiteral("Soci"));
    colonna->addWidget(SSTab1, 1);

    // Package.
    QWidget* p0 = SSTab1->page(0);
    auto* g = new QGridLayout(p0);
    auto etichetta = [p0](const QString& t) { return new ui::Label(p0, t); };
    g->addWidget(lbl.add(2, etichetta(QStringLiteral("Tipo......................."))), 0, 0);
    TxtTipoAzioni = new ui::TextBox(p0);
    nomina(TxtTipoAzioni, "TxtTipoAzioni");
    TxtTipoAzioni->setMaximumWidth(ui::pixels(500));
    g->addWidget(TxtTipoAzioni, 0, 1);
    cboTipoAzioni = new ui::ComboBox(p0, ui::vbComboDropDownList);
    nomina(cboTipoAzioni, "cboTipoAzioni");
    g->addWidget(cboTipoAzioni, 0, 2, 1, 4);
    lNumero = etichetta(QStringLiteral("Numero.............................."));
    nomina(lNumero, "lNumero");
    g->addWidget(lNumero, 1, 0);
    txtNumeroAzioni = new ui::TextBox(p0);
    nomina(txtNumeroAzioni, "txtNumeroAzioni");
    g->addWidget(txtNumeroAzioni, 1, 1, 1, 2);
    lValore = etichetta(QStringLiteral("Pari a nominali......................"));
    nomina(lValore, "lValore");
    g->addWidget(lValore, 2, 0);
    CampiAutocomposizione::rigaImporto(*g, p0, 2, txtValoreAzioni, "txtValoreAzioni", 0, lVirgola, "lVirgola",
                                       txtDecimali, "txtDecimali");
    // Set before the change handlers are attached further down, so this default does not mark the
    // package as modified.
    txtDecimali->setText(QStringLiteral("00"));
    lValuta = etichetta(QStringLiteral("(valuta)"));
    nomina(lValuta, "lValuta");
    g->addWidget(lValuta, 2, 5);
    lAltro = etichetta(QStringLiteral("Descrizione"));
    nomina(lAltro, "lAltro");
    g->addWidget(lAltro, 3, 0);
    txtAltro = new ui::TextBox(p0, true);
    nomina(txtAltro, "txtAltro");
    txtAltro->setMaxLength(40);
    txtAltro->setMaximumHeight(ui::pixels(500));
    g->addWidget(txtAltro, 3, 1, 1, 5);
    LVersato = etichetta(QStringLiteral("Versato............................."));
    nomina(LVersato, "LVersato");
    g->addWidget(LVersato, 4, 0);
    CampiAutocomposizione::rigaImporto(*g, p0, 4, TxtVersato, "TxtVersato", 0, LDecVersato, "LDecVersato", TxtDecVersato,
                                       "TxtDecVersato");
    LValutaVersato = etichetta(QStringLiteral("(valuta)"));
    nomina(LValutaVersato, "LValutaVersato");
    g->addWidget(LValutaVersato, 4, 5);
    for (ui::TextBox* t : {txtNumeroAzioni, txtValoreAzioni, TxtVersato}) CampiAutocomposizione::allineaADestra(*t);
    for (ui::TextBox* t : {txtDecimali, TxtDecVersato}) CampiAutocomposizione::centra(*t);
    // Adds a caption, a multi-line box and its link in one grid row. The two indexes matter
    // elsewhere: apri disables the constraints through lbl(6) and lblNote(1), and lblNote_Click
    // takes link 0 for txtNote and link 1 for TxtVincoli.
    auto nota = [&](int riga, int indiceEtichetta, const QString& t, int indiceNota, ui::TextBox*& box, const char* nome) {
        g->addWidget(lbl.add(indiceEtichetta, etichetta(t)), riga, 0, Qt::AlignTop);
        box = CampiAutocomposizione::notaConLink(*g, p0, riga, nome, lblNote, indiceNota);
    };
    nota(5, 6, QStringLiteral("Vincoli.........."), 1, TxtVincoli, "TxtVincoli");
    nota(6, 1, CampiAutocomposizione::didascaliaNote(14), 0, txtNote, "txtNote");
    g->setColumnStretch(2, 1);
    g->setRowStretch(7, 1);

    // Holders.
    QWidget* p1 = SSTab1->page(1);
    auto* v = new QVBoxLayout(p1);
    grES = GrigliaPersone::griglia(p1, v, "grES", kColonne);
    auto* legenda = new QHBoxLayout;
    legenda->addWidget(lbl.add(0, new ui::Label(p1, QStringLiteral("Stato: legenda"))));
    legenda->addWidget(lbl.add(5, new ui::Label(p1, QStringLiteral("N - nuovo"))));
    legenda->addWidget(lbl.add(4, new ui::Label(p1, QStringLiteral("M - modificato"))));
    legenda->addWidget(lbl.add(3, new ui::Label(p1, QStringLiteral("C - da cancellare"))));
    legenda->addStretch(1);
    v->addLayout(legenda);

    mnuSocio = GrigliaPersone::comandi(*this, colonna, false, "mnuSocio", QStringLiteral("&Socio"),
                                       QStringLiteral("&Nuovo"));

    // The tab order is chained by hand because it differs from the order of creation: it runs
    // through the amounts, the description and the notes and reaches the type combo and its code
    // box last.
    keepTabOrder(txtNumeroAzioni, txtValoreAzioni);
    keepTabOrder(txtValoreAzioni, txtDecimali);
    keepTabOrder(txtDecimali, txtAltro);
    keepTabOrder(txtAltro, TxtVersato);
    keepTabOrder(TxtVersato, TxtDecVersato);
    keepTabOrder(TxtDecVersato, TxtVincoli);
    keepTabOrder(TxtVincoli, txtNote);
    keepTabOrder(txtNote, cboTipoAzioni);
    keepTabOrder(cboTipoAzioni, TxtTipoAzioni);

    // The description belongs to type code "99" alone, so it starts locked; TxtTipoAzioni_Change
    // unlocks it when that code is in the box.
    txtAltro->setEnabled(false);
    txtAltro->setBackColor(ui::vbButtonFace);

    // Field input.
    auto cambia = [this] {
        // Shared by the amount, decimal and note boxes. Without the test, filling the window in
        // apri would already enable the confirmation and make the close box ask its question.
        if (!caricamento_) segnaModifica();
    };
    cboTipoAzioni->onClick = [this] { cboTipoAzioni_Click(); };
    TxtTipoAzioni->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaNumeri(k); };
    TxtTipoAzioni->onChange = [this] { TxtTipoAzioni_Change(); };
    TxtTipoAzioni->onLostFocus = [this] { TxtTipoAzioni_LostFocus(); };
    CampiAutocomposizione::collegaImporti({txtNumeroAzioni, txtValoreAzioni, TxtVersato}, cambia, false);
    CampiAutocomposizione::collegaDecimali({txtDecimali, TxtDecVersato}, cambia);
    ComportamentiControlli::virgolaAiDecimali(*txtValoreAzioni, *txtDecimali);
    ComportamentiControlli::virgolaAiDecimali(*TxtVersato, *TxtDecVersato);
    txtAltro->onChange = [this] { txtAltro_Change(); };
    CampiAutocomposizione::collegaTesti({TxtVincoli, txtNote}, cambia);
    lblNote.handle(&ui::Label::onClick, [this](int i) { lblNote_Click(i); });

    GrigliaPersone::collega(*this, *grES, *mnuSocio);

    // The close box asks its own question; the program's own unloads ask none.
    onQueryUnload = [this](bool& annulla, int modo) {
        // With nothing changed, or when the program itself unloads the window, closing goes ahead
        // at once and the caller's row set stays open.
        if (!datiModificati || modo == ui::vbFormCode) return;
        if (ui::msgBox(QStringLiteral("Si è sicuri di voler chiudere la finestra di modifica soci?\rLe eventuali "
                                      "modifiche andranno perse!"),
                       ui::vbYesNo + ui::vbQuestion) != ui::vbYes) {
            // Refusing returns before the release below, so the row set is still there for a later
            // confirmation, which requeries it.
            annulla = true;
            return;
        }
        // The package's row set handed over is closed and released here, so
        // that its owner finds it gone and does not close it again.
        if (rsPacchetto_ && *rsPacchetto_) {
            (*rsPacchetto_)->close();
            // rsPacchetto_ holds the address of the caller's own pointer, so this reset empties
            // the caller's variable and not a copy of it.
            rsPacchetto_->reset();
        }
        rsPacchetto_ = nullptr;
    };
    onLoad = [this] { funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma")); };
    moveTwips(0, 0, 10500, 6600);
}

// The flag feeds the question of the close box and the button allows the confirmation; apri starts
// with both off. Handlers that also run during loading must test caricamento_ before calling this.
void frm_18_ModificaPacchetto::segnaModifica() {
    datiModificati = true;
    CmdConferma->setEnabled(true);
}

// ---- opening and loading ------------------------------------------------------------------

void frm_18_ModificaPacchetto::OpenForm(long myIDINTS, dao::RecordsetPtr& myRSPacchetto,
                                        const QString& myDescrizioneValuta, bool myQuote, ui::TreeView& MyTree,
                                        QString& MyFormato, const QString& codFormaGiur) {
    // The window lives on the stack for the length of the modal call. That is why it may keep
    // plain pointers to the caller's row set and tree: both outlive it. When apri returns false
    // the user has already seen a message and the window is never shown.
    frm_18_ModificaPacchetto w;
    if (!w.apri(myIDINTS, myRSPacchetto, myDescrizioneValuta, myQuote, MyTree, MyFormato, codFormaGiur)) return;
    w.centre();
    w.show(ui::vbModal);
}

// Stores the caller's data, then fills the controls and the grid. Returns false, after a message,
// when the filing key is below 1 or when the row set does not hold exactly one package. The
// filling order matters: the description goes in before the type, and idPacchetto_ is set before
// the holders are loaded.
bool frm_18_ModificaPacchetto::apri(long myIDINTS, dao::RecordsetPtr& myRSPacchetto, const QString& myDescrizioneValuta,
                                    bool myQuote, ui::TreeView& MyTree, QString& MyFormato,
                                    const QString& codFormaGiur) {
    idINTS_ = myIDINTS;
    rsPacchetto_ = &myRSPacchetto;
    valuta_ = myDescrizioneValuta;
    albero_ = &MyTree;
    formato_ = MyFormato;
    quote_ = myQuote;
    formaGiur_ = codFormaGiur;
    load();
    if (idINTS_ < 1) {
        ui::msgBox(QStringLiteral("IDINTS non valorizzato!"), ui::vbCritical, QStringLiteral("form_Load"));
        return false;
    }
    datiModificati = false;
    // Stays true until the grid is filled, so that the handlers fired by the texts and the combo
    // set below skip segnaModifica.
    caricamento_ = true;
    CmdConferma->setEnabled(false);
    lValuta->setCaption(valuta_);
    LValutaVersato->setCaption(valuta_);
    // The comparison ignores case, so "Euro" and "EURO" both show the decimal boxes. For any other
    // currency they are hidden and, just below, disabled.
    const bool euro = valuta_.toUpper() == QLatin1String("EURO");
    for (QWidget* w : std::initializer_list<QWidget*>{lVirgola, LDecVersato, txtDecimali, TxtDecVersato}) w->setVisible(euro);
    // Without the cents the decimal boxes take no part in the package.
    if (!euro) {
        txtDecimali->setEnabled(false);
        TxtDecVersato->setEnabled(false);
    }

    dao::Recordset* rs = myRSPacchetto.get();
    // A null row set counts as 0 rows and ends in the "Nessun pacchetto" message, so rs can be
    // dereferenced without another test after this block.
    const long righe = rs ? rs->recordCount() : 0;
    if (righe != 1) {
        ui::msgBox(righe == 0 ? QStringLiteral("Nessun pacchetto azionario trovato")
                              : QStringLiteral("Trovato più di un pacchetto azionario"),
                   ui::vbExclamation);
        return false;
    }
    // The caller may have left the set on any position, and the values below are read from the
    // current row.
    rs->moveFirst();
    // This key drives the holder query, the UPDATE in scrivi, the package cell of new holder rows
    // and the text of the tree node.
    idPacchetto_ = rs->value(QStringLiteral("IDPacchetto")).toLong();
    txtNumeroAzioni->setText(testo(*rs, "numeroAzioni"));
    txtValoreAzioni->setText(testo(*rs, "nominali"));
    txtDecimali->setText(testo(*rs, "nominaliDecimali"));
    TxtVersato->setText(testo(*rs, "Versato"));
    TxtDecVersato->setText(testo(*rs, "VersatoDecimali"));
    txtAltro->setText(testo(*rs, "altroTipoAzione"));
    TxtVincoli->setText(testo(*rs, "Vincoli"));
    txtNote->setText(testo(*rs, "Annotazioni"));
    if (!quote_) {
        // Shares carry a paid-up amount only for the legal forms that require one.
        const bool versato = CampiAutocomposizione::formaConVersato(formaGiur_);
        TxtVersato->setEnabled(versato);
        // The paid-up decimals need both conditions: a legal form with a paid-up amount and a
        // currency with cents. This branch is for shares; for quotas the paid-up boxes are not
        // switched by the legal form.
        TxtDecVersato->setEnabled(versato && euro);
        LVersato->setEnabled(versato);
        LDecVersato->setEnabled(versato);
        // When the rule cell reads "V" the constraints cannot be entered. Box, caption and link
        // are disabled together, and lblNote_Click tests the link's state before importing a text.
        if (CampiAutocomposizione::cellaRegola(3, 75, formaGiur_, QStringLiteral("Vincoli"),
                                               QString::fromUtf8(kTitoloCampi)) == QLatin1String("V")) {
            TxtVincoli->setEnabled(false);
            lbl(6).setEnabled(false);
            lblNote(1).setEnabled(false);
        }
        const QString tipo = testo(*rs, "CodiceTipoAzioni");
        commonCombo::CaricaComboLookup(*cboTipoAzioni, QStringLiteral("TABELLA_TAZ"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), tipo, !tipo.isEmpty());
        // Called by hand to bring the code from the combo into the box. The box's change handler
        // then settles the description loaded above: with "99" it is kept and unlocked, with
        // another code it is emptied and locked.
        cboTipoAzioni_Click();
    } else {
        cboTipoAzioni->clear();
        // Quotas have this single fixed entry, which does not come from TABELLA_TAZ. The text
        // follows the "code - description" pattern of the combo, and TxtTipoAzioni_Change treats
        // "QU" apart for this reason.
        cboTipoAzioni->addItem(QStringLiteral("QU - Quote"));
        cboTipoAzioni->setListIndex(0);
        cboTipoAzioni_Click();
        // A quota package has no number of shares. The box is locked here, emptied in
        // primaDellaScrittura and stored as null by scrivi.
        lNumero->setEnabled(false);
        txtNumeroAzioni->setEnabled(false);
        txtNumeroAzioni->setBackColor(0xC0C0C0);
        // A euro quota package stored without paid-up cents opens with "00", which also satisfies
        // the check for missing decimals in primaDellaScrittura.
        if (euro && TxtDecVersato->text().isEmpty()) TxtDecVersato->setText(QStringLiteral("00"));
    }

    // Row 0 holds the headings and holders start at row 1, which is why the loops over holders in
    // this class begin at 1.
    for (int c = 0; c < kColonne; ++c) grES->setTextMatrix(0, c, QString::fromLatin1(kIntestazioni[c].testo));
    for (int c = 0; c < kColonne; ++c)
        if (kIntestazioni[c].larghezza >= 0) grES->setColWidth(c, kIntestazioni[c].larghezza);
    for (int c = 0; c < kColonne; ++c)
        if (kIntestazioni[c].allineamento >= 0) grES->setColAlignment(c, kIntestazioni[c].allineamento);
    CaricaGrigliaSoci(idPacchetto_);
    // Selects the first data row from column 0 to the column that was current. Row 1 is there even
    // for a package without holders, as an empty row that the first new holder takes over.
    grES->setRow(1);
    const int c = grES->col();
    grES->setCol(0);
    grES->setRowSel(1);
    grES->setColSel(c);
    SSTab1->setTab(0);
    mnuSocio->setEnabled(false);
    caricamento_ = false;
    txtNumeroAzioni->setMaxLength(17);
    txtValoreAzioni->setMaxLength(19);
    TxtVersato->setMaxLength(19);
    return true;
}

// Fills one grid row per stored holder, in key order. Nothing is written into the state column, so
// a loaded row carries no letter until a command marks it. The rows are only ever extended here,
// so the method expects the fresh grid that apri gives it.
void frm_18_ModificaPacchetto::CaricaGrigliaSoci(long idPacchetto) {
    dao::Database& db = *globali().dbZelvo;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_SOCI WHERE IDPacchetto = ? ORDER BY idSocio"),
                               {vb::Variant(idPacchetto)}, dao::dbOpenSnapshot);
    for (int i = 1; !rs->eof(); rs->moveNext(), ++i) {
        // The row has to exist before its cells are written, and the count includes the heading:
        // the first holder asks for 2 rows, the third for 4.
        grES->setRows(i + 1);
        // A null flag counts as a natural person.
        const bool impresa = !rs->value(QStringLiteral("personaGiuridica")).isNull() &&
                             rs->value(QStringLiteral("personaGiuridica")).toBool();
        auto metti = [&](int c, const QString& t) { grES->setTextMatrix(i, c, t); };
        metti(cCognome, testo(*rs, "cognomeDenominazione"));
        metti(cNome, testo(*rs, "Nome"));
        metti(cCodiceFiscale, testo(*rs, "codiceFiscale"));
        metti(cSesso, testo(*rs, "sesso"));
        metti(cTipo, impresa ? QStringLiteral("G") : QStringLiteral("F"));
        metti(cTipoOriginale, impresa ? QStringLiteral("G") : QStringLiteral("F"));
        if (!impresa) metti(cDataNascita, dataBreve(rs->value(QStringLiteral("dataNascita"))));
        // Numerator and denominator share one cell, for example "1/2"; scriviDatiSocio splits them
        // again when the row is saved.
        metti(cFrazione, testo(*rs, "frazioneNumeratore") + QLatin1Char('/') + testo(*rs, "frazioneDenominatore"));
        // The cell gets "code - description", and the first two characters are later taken back as
        // the code, both for the balance of the fractions and for saving. This text must therefore
        // keep a two-character code at its start. A code that the table does not hold leaves the
        // cell empty.
        auto diritto = db.openRecordset(QStringLiteral("SELECT * FROM TABELLA_TQP WHERE codice = ?"),
                                        {rs->value(QStringLiteral("codiceTipoDiritto"))}, dao::dbOpenSnapshot);
        if (!diritto->eof()) metti(cDiritto, testo(*diritto, "CODICE") + QStringLiteral(" - ") + testo(*diritto, "DESCRIZIONE"));
        diritto->close();
        metti(cDescrizione, testo(*rs, "altroDiritto"));
        metti(cPacchetto, testo(*rs, "IDPacchetto"));
        metti(cSocio, testo(*rs, "IDSocio"));
        // The ten names follow the order of the ten consecutive grid columns from cDomStato: k = 0
        // is the state, k = 3 the municipality, k = 9 the e-mail domain. scriviDatiSocio has the
        // same list for the way back, so a change of order has to be made in both and in the
        // columns.
        const char* domicilio[] = {"stato", "provincia", "cap", "comune", "frazione", "via", "nr_civico",
                                   "presso_altre_indic", "nome_email_certificata", "dominio_email_certificata"};
        for (int k = 0; k < 10; ++k) metti(cDomStato + k, testo(*rs, domicilio[k]));
        metti(cRappresentante, testo(*rs, "Rappresentante"));
        metti(cPressoSede, testo(*rs, "PressoSede"));
        // Null is shown as "0". An empty cell has a different meaning: the state was cleared, and
        // scriviDatiSocio stores null for it.
        const vb::Variant iq = rs->value(QStringLiteral("IQRiq3"));
        metti(cNormalizzazione, iq.isNull() ? QStringLiteral("0") : iq.toText());
    }
    rs->close();
}

// ---- field input -----------------------------------------------------------------------------

void frm_18_ModificaPacchetto::cboTipoAzioni_Click() {
    // Setting the box runs TxtTipoAzioni_Change, so a choice in the list and a typed code both end
    // in the same handling of the description.
    TxtTipoAzioni->setText(commonCombo::GetCodiceCombo(*cboTipoAzioni));
    if (!caricamento_) segnaModifica();
}

// Aligns the combo with the typed code and then decides whether the description may be used. The
// description is emptied as soon as the box holds anything but "99": deleting one digit of "99"
// leaves "9" and the text is gone, so typing "99" again finds an empty yellow box.
void frm_18_ModificaPacchetto::TxtTipoAzioni_Change() {
    CampiAutocomposizione::cercaCodice(*TxtTipoAzioni, *cboTipoAzioni, [this](const QString& codice) {
        // "QU" is the fixed quota entry added by apri. Reloading from TABELLA_TAZ for it would
        // replace that entry with the list of share types.
        if (codice.trimmed() != QLatin1String("QU"))
            commonCombo::CaricaComboLookup(*cboTipoAzioni, QStringLiteral("TABELLA_TAZ"), QStringLiteral("CODICE"),
                                           QStringLiteral("DESCRIZIONE"), codice, true);
    });
    if (TxtTipoAzioni->text() == QLatin1String("99")) {
        txtAltro->setEnabled(true);
        txtAltro->setBackColor(txtAltro->text().isEmpty() ? CampiAutocomposizione::kGiallo : CampiAutocomposizione::kBianco);
    } else {
        txtAltro->setEnabled(false);
        txtAltro->setBackColor(ui::vbButtonFace);
        txtAltro->setText(QString());
    }
    if (!caricamento_) segnaModifica();
}

// A wrong code is refused when the box loses the focus and not while typing, since a half-typed
// code is not yet an error.
void frm_18_ModificaPacchetto::TxtTipoAzioni_LostFocus() {
    CampiAutocomposizione::rifiutaCodice(*TxtTipoAzioni, *cboTipoAzioni,
                                         QStringLiteral("Codice Tipo Azioni inserito non Corretto!"),
                                         QString::fromUtf8(kTitoloCampi));
}

void frm_18_ModificaPacchetto::txtAltro_Change() {
    txtAltro->setBackColor(txtAltro->text().isEmpty() ? CampiAutocomposizione::kGiallo : CampiAutocomposizione::kBianco);
    if (!caricamento_) segnaModifica();
}

void frm_18_ModificaPacchetto::lblNote_Click(int index) {
    // apri can disable the link of the constraints; this test keeps a click on it from filling the
    // locked box. The modified flag is set only when importaNota reports that a text was taken
    // over.
    if (!lblNote(index).enabled()) return;
    if (CampiAutocomposizione::importaNota(index == 0 ? *txtNote : *TxtVincoli, QStringLiteral("18"))) datiModificati = true;
}

// ---- holder grid commands ----------------------------------------------------------------------

void frm_18_ModificaPacchetto::azzeraSelezione() {
    // With the heading row alone there is nothing to select. Otherwise the selection goes back to
    // row 1 after each command; the current column is read before it is set to 0, because the end
    // of the selection needs it. The end is set last, since in a FlexGrid setting the row or
    // column collapses the selection.
    if (grES->rows() < 2) return;
    grES->setRow(1);
    const int c = grES->col();
    grES->setCol(0);
    grES->setRowSel(1);
    grES->setColSel(c);
}

// The e-mail alone empties the normalisation state; a new holder's address
// without one reads "0", a changed one's "".
void frm_18_ModificaPacchetto::copiaDaRegistro(int riga, const QString& tipo, long id, const QString& rappresentante,
                                               const QString& pressoSede, bool nuovo) {
    GrigliaPersone::copiaDaRegistro(*grES, riga, tipo, id, rappresentante, pressoSede,
                                    nuovo ? QStringLiteral("0") : QString(), true);
}

namespace {

// Common start for a new and a changed holder, so both commands open the dialog on the same terms
// and add just the caption, the fraction mode and, for a change, the present holder.
frm_17_InserisciTitolare::DatiTitolare apertura(const QString& forma, bool quote) {
    frm_17_InserisciTitolare::DatiTitolare d;
    d.frmOrig = QStringLiteral("18");
    d.codFormaGiur = forma;
    d.Ruolo = QStringLiteral("NOVALUE");
    // The representative boxes for quotas, and for the shares of the legal
    // forms that require exactly one representative per package.
    d.quote = quote || CampiAutocomposizione::formaConVersato(forma);
    return d;
}

// The cells of a holder row that the holder dialog's choice fills, for a new
// holder and a changed one alike.
void scriviScelta(ui::FlexGrid& g, int riga, const frm_17_InserisciTitolare::DatiTitolare& d) {
    // The shared step fills the cells that the holder grids have in common; the registry key is
    // added here so that a later change of the same row can hand it back to the dialog.
    GrigliaPersone::scriviScelta(g, riga, d);
    g.setTextMatrix(riga, frm_18_ModificaPacchetto::cPersona, QString::number(d.IDPersona));
}

}  // namespace

// Adds a holder to the grid; the INSERT follows at confirmation. The fraction is asked even for
// the first holder, because others may join. An empty name means that the dialog was cancelled, so
// the window is marked as changed and a row is taken only after that test.
void frm_18_ModificaPacchetto::mnuNuovo_Click() {
    auto d = apertura(formaGiur_, quote_);
    d.Caption = QStringLiteral("Nuovo socio");
    d.flag_contitolari = true;
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    if (d.nomePersona.isEmpty()) return;
    segnaModifica();
    // The empty data row of a package without holders takes the first one.
    const int riga = CampiAutocomposizione::rigaNuova(*grES, cPacchetto, cStato);
    // scriviDatiSocio takes the package key from this cell; left empty, the holder would be stored
    // under package 0.
    grES->setTextMatrix(riga, cPacchetto, QString::number(idPacchetto_));
    grES->setTextMatrix(riga, cNome, d.nomePersona);
    copiaDaRegistro(riga, d.TipoPersona, d.IDPersona, d.Rappresentante, d.PressoSede, true);
    // Comes after the registry copy so that the title, the fraction and the other choices made in
    // the dialog are what the row finally holds.
    scriviScelta(*grES, riga, d);
    azzeraSelezione();
}

// Opens the dialog on the selected row and writes the answer back into the same row. Until the
// dialog returns a name the grid is untouched, so a cancel leaves both the row and the modified
// flag as they were.
void frm_18_ModificaPacchetto::mnuModifica_Click() {
    const int riga = grES->row();
    if (riga < 1) return;
    if (!GrigliaPersone::modificabile(*grES, riga)) return;
    auto cella = [&](int c) { return grES->textMatrix(riga, c); };
    auto d = apertura(formaGiur_, quote_);
    d.Caption = QStringLiteral("Modifica socio");
    // A holder added in this session has no stored key yet; its cell is empty and converts to 0,
    // which the dialog takes as a new holder.
    d.IDSocio = cella(cSocio).toLong();
    // A row without a first name is opened as a company, whatever its kind cell says.
    d.TipoPersona = cella(cNome).isEmpty() ? QStringLiteral("G") : cella(cTipo);
    // Rows read from the database carry no registry key, so 0 goes in for them and IDSocio points
    // the dialog to the stored data.
    d.IDPersona = cella(cPersona).toLong();
    GrigliaPersone::leggiRiga(*grES, riga, d);
    // The heading row is subtracted: one holder gives 1 > 1, false, and the dialog fixes the
    // fraction at 1/1; two holders give 2 > 1 and the fraction is asked. Rows count here whatever
    // their state letter.
    d.flag_contitolari = grES->rows() - 1 > 1;
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    if (d.nomePersona.isEmpty()) return;
    segnaModifica();
    copiaDaRegistro(riga, d.TipoPersona, d.IDPersona, d.Rappresentante, d.PressoSede, false);
    GrigliaPersone::segnaModificata(*grES, riga);
    scriviScelta(*grES, riga, d);
    azzeraSelezione();
}

// Nothing is deleted from the database here. The row is only marked, so it can still be recovered,
// and the DELETE is run by scrivi.
void frm_18_ModificaPacchetto::mnuCancella_Click() {
    const int riga = grES->row();
    if (riga < 1) return;
    segnaModifica();
    GrigliaPersone::marcaCancellata(*grES, riga);
    azzeraSelezione();
}

// Undoes the mark of mnuCancella_Click. The window needs no new modified mark, as the deletion has
// already set it.
void frm_18_ModificaPacchetto::mnuRecupera_Click() {
    const int riga = grES->row();
    if (riga < 1) return;
    GrigliaPersone::recupera(*grES, riga);
    azzeraSelezione();
}

// ---- confirmation and cancel ----------------------------------------------------------------------

bool frm_18_ModificaPacchetto::rigaAttiva(int riga) const { return GrigliaPersone::attiva(*grES, riga); }

// Passes the title code and the fraction of the active rows to the balance check; "99 - ..." is
// cut to "99". primaDellaScrittura reads the result as -1 when ownership does not add up to one, 1
// when bare ownership and usufruct differ, and 0 when the package balances.
int frm_18_ModificaPacchetto::quadraturaPacchetto() const {
    QList<QuadraturaFrazioni::Quota> quote;
    for (int r = 1; r < grES->rows(); ++r)
        if (rigaAttiva(r)) quote.append({grES->textMatrix(r, cDiritto).left(2), grES->textMatrix(r, cFrazione)});
    return QuadraturaFrazioni::quadratura(quote);
}

// Counts the active rows with a representative mark and accepts exactly one. Two marked holders
// fail, and so does a package with none.
bool frm_18_ModificaPacchetto::unicoRappresentante() const {
    int conta = 0;
    for (int r = 1; r < grES->rows(); ++r)
        if (rigaAttiva(r) && !grES->textMatrix(r, cRappresentante).isEmpty()) ++conta;
    return conta == 1;
}

void frm_18_ModificaPacchetto::CmdConferma_Click() { conferma(QStringLiteral("CmdConferma_Click")); }

void frm_18_ModificaPacchetto::cmdAnnulla_Click() { annullaModifiche(); }

// Runs the checks from the single fields to the whole grid; the first failure shows its message
// and returns false. The amounts on screen are adjusted only after all checks have passed, so a
// refusal leaves them as typed.
bool frm_18_ModificaPacchetto::primaDellaScrittura() {
    if (!txtNote->text().isEmpty()) CampiAutocomposizione::normalizza(*txtNote);
    // True for the legal forms that demand a paid-up amount; the same forms demand exactly one
    // representative, so the flag governs both checks.
    const bool cinque = CampiAutocomposizione::formaConVersato(formaGiur_);
    if (cinque && TxtVersato->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Manca il Versato!"), ui::vbInformation, QStringLiteral("Errore su Versato"));
        return false;
    }
    if (LValutaVersato->caption().toUpper() == QLatin1String("EURO") && TxtDecVersato->text().isEmpty() && cinque) {
        ui::msgBox(QStringLiteral("Mancano i decimali del Versato!"), ui::vbInformation,
                   QStringLiteral("Errore su Decimali Versato"));
        return false;
    }
    if (!GrigliaPersone::senzaDoppioni(*grES)) return false;
    const int quadratura = quadraturaPacchetto();
    // Incomplete ownership stops the package only when a nominal value is given. Fractions of 1/2
    // and 1/3 make 5/6: with a value the confirmation is refused, without one the package passes,
    // and the representative check below, which wants 0, is skipped too.
    if (quadratura == -1 && !txtValoreAzioni->text().isEmpty()) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\rLa somma delle frazioni dei titoli in PROPRIETA',\rINTESTAZIONE "
                                  "FIDUCIARIA e NUDA PROPRIETA' non corrisponde all'unità"),
                   ui::vbCritical);
        return false;
    }
    // Unlike the ownership sum, a mismatch between bare ownership and usufruct is refused even
    // when there is no nominal value.
    if (quadratura == 1) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\rLa somma delle frazioni dei titoli in NUDA PROPRIETA' non corrisponde a "
                                  "quella dei titoli in USUFRUTTO"),
                   ui::vbCritical);
        return false;
    }
    if (quadratura == 0 && cinque && !unicoRappresentante()) {
        ui::msgBox(QStringLiteral("ATTENZIONE!\rE' AMMESSO E OBBLIGATORIO SOLO UN RAPPRESENTANTE PER PACCHETTO!"),
                   ui::vbCritical);
        return false;
    }
    // The amounts as they will be stored, shown so on screen.
    if (txtDecimali->text() == QLatin1String("00") && txtValoreAzioni->text().isEmpty()) txtDecimali->setText(QString());
    if (quote_) txtNumeroAzioni->setText(QString());
    // A nominal value of "0" with "00" or no decimals is stored as no value at all. "0" with "50"
    // is a real amount and stays.
    if (txtValoreAzioni->text() == QLatin1String("0") &&
        (txtDecimali->text() == QLatin1String("00") || txtDecimali->text().isEmpty())) {
        txtValoreAzioni->setText(QString());
        txtDecimali->setText(QString());
    }
    return true;
}

// Updates the package row and then has the grid rows replayed as deletes, inserts and updates, all
// through the same write object s. Whatever touches the tree, the state cells or the caller's row
// set is queued with dopoConferma and not done in between, so a failed write leaves them alone.
void frm_18_ModificaPacchetto::scrivi(ScritturaUnica::Scrittura& s) {
    using CampiAutocomposizione::senzaPunti;
    const QString numero = txtNumeroAzioni->text().trimmed();
    // The points that group the digits are removed first, so "1.250.000" is stored as "1250000".
    // The number of shares becomes null for quotas and for an empty box, while the other empty
    // fields are stored as empty texts.
    s.db().execute(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET numeroAzioni = ?, nominali = ?, nominaliDecimali = ?, "
                                  "Versato = ?, VersatoDecimali = ?, CodiceTipoAzioni = ?, altroTipoAzione = ?, "
                                  "Vincoli = ?, Annotazioni = ? WHERE IDPacchetto = ?"),
                   {quote_ || numero.isEmpty() ? vb::Variant::null() : vb::Variant(senzaPunti(numero)),
                    vb::Variant(senzaPunti(txtValoreAzioni->text())), vb::Variant(txtDecimali->text()),
                    vb::Variant(senzaPunti(TxtVersato->text())), vb::Variant(TxtDecVersato->text()),
                    vb::Variant(TxtTipoAzioni->text().trimmed()), vb::Variant(txtAltro->text()),
                    vb::Variant(TxtVincoli->text()), vb::Variant(txtNote->text()), vb::Variant(idPacchetto_)},
                   dao::dbFailOnError);
    s.dopoConferma([this] { salvaPacchettoNellAlbero(); });

    auto esiste = [&s](long id) {
        auto rs = s.db().openRecordset(QStringLiteral("SELECT IDSocio FROM MODULO_INTS_SOCI WHERE IDSocio = ?"),
                                       {vb::Variant(id)}, dao::dbOpenSnapshot);
        const bool trovato = !rs->eof();
        rs->close();
        return trovato;
    };
    // The table and key handling peculiar to this window, given as steps to the shared replay,
    // which calls them for the grid rows.
    GrigliaPersone::Passi passi;
    // The key comes straight from the grid cell and no row is turned down, hence the fixed true;
    // an empty cell gives 0.
    passi.chiave = [this](int r, long& id) {
        id = grES->textMatrix(r, cSocio).toLong();
        return true;
    };
    passi.esiste = esiste;
    passi.nonTrovata = "Non trovato il socio ID=";
    // The id is captured by value because the queued call runs after this step has returned, when
    // its parameters no longer exist.
    passi.cancella = [this, &s](int, long id) {
        s.db().execute(QStringLiteral("DELETE FROM MODULO_INTS_SOCI WHERE IDSocio = ?"), {vb::Variant(id)},
                       dao::dbFailOnError);
        s.dopoConferma([this, id] { rimuoviNodoSocio(id); });
    };
    // The key is drawn first because both the new row and its tree node are identified by it.
    passi.inserisci = [this, &s](int r) {
        const long id = s.nuovaChiave(QStringLiteral("MODULO_INTS_SOCI"), QStringLiteral("idSocio"));
        scriviDatiSocio(s, r, true, id);
        s.dopoConferma([this, id] { AggiornaNodoSocio(QStringLiteral("I"), id); });
    };
    passi.modifica = [this, &s](int r, long id) {
        scriviDatiSocio(s, r, false, id);
        s.dopoConferma([this, id] { AggiornaNodoSocio(QStringLiteral("M"), id); });
    };
    const QList<int> salvate = GrigliaPersone::riproduci(*grES, passi);
    // The list of rows is copied into the callback, which runs later. "S" replaces the pending
    // letter of the saved rows. The caller's set is requeried so that it shows the stored values,
    // after testing both the address and the pointer it leads to.
    s.dopoConferma([this, salvate] {
        for (int r : salvate) grES->setTextMatrix(r, cStato, QStringLiteral("S"));
        if (rsPacchetto_ && *rsPacchetto_) (*rsPacchetto_)->requery();
    });
}

// Collects column names and values from the cells of one row and hands them to a common insert or
// update. A column that is not collected takes no part in the statement, so a value that has to be
// cleared must be passed explicitly as null or empty text.
void frm_18_ModificaPacchetto::scriviDatiSocio(ScritturaUnica::Scrittura& s, int riga, bool nuovo, long idSocio) {
    auto cella = [&](int c) { return grES->textMatrix(riga, c); };
    const bool impresa = cella(cTipo) == QLatin1String("G");
    QStringList colonne;
    QList<vb::Variant> valori;
    // Grows both lists in the same call, so the value at position i always belongs to the column
    // at position i.
    auto metti = [&](const char* colonna, const vb::Variant& v) {
        colonne << QString::fromLatin1(colonna);
        valori << v;
    };
    metti("cognomeDenominazione", vb::Variant(cella(cCognome)));
    // Written as null for a company and not left out, so that a holder changed from a person to a
    // company does not keep the old first name; sex and birth date follow the same rule.
    metti("Nome", impresa ? vb::Variant::null() : vb::Variant(cella(cNome)));
    metti("codiceFiscale", vb::Variant(cella(cCodiceFiscale)));
    metti("sesso", impresa ? vb::Variant::null() : vb::Variant(cella(cSesso)));
    metti("personaGiuridica", vb::Variant(impresa));
    if (impresa)
        metti("dataNascita", vb::Variant::null());
    else if (!cella(cDataNascita).isEmpty())
        metti("dataNascita", vb::Variant(vb::Variant(cella(cDataNascita)).toQDate()));
    metti("CodiceCittadinanza", vb::Variant(cella(cCittadinanza)));  // a company's: the state of its seat
    QString numeratore, denominatore;
    // Reverses the joining done at loading: "1/2" gives "1" and "2".
    Tesko::spezzaFrazione(cella(cFrazione), numeratore, denominatore);
    metti("frazioneNumeratore", vb::Variant(numeratore));
    metti("frazioneDenominatore", vb::Variant(denominatore));
    metti("codiceTipoDiritto", vb::Variant(cella(cDiritto).left(2)));
    if (!cella(cDescrizione).isEmpty()) metti("altroDiritto", vb::Variant(cella(cDescrizione)));
    metti("Rappresentante", vb::Variant(cella(cRappresentante)));
    const char* domicilio[] = {"stato", "provincia", "cap", "comune", "frazione", "via", "nr_civico",
                               "presso_altre_indic", "nome_email_certificata", "dominio_email_certificata"};
    // A domicile is stored only for a representative. At the company's seat, the "presso" column
    // gets kSede and the other nine are emptied; elsewhere the ten cells are stored as they stand.
    // For any other holder all ten are emptied, so an earlier domicile does not survive the loss
    // of the mark.
    if (!cella(cRappresentante).isEmpty()) {
        metti("PressoSede", vb::Variant(cella(cPressoSede)));
        const bool sede = !cella(cPressoSede).isEmpty();
        for (int k = 0; k < 10; ++k)
            metti(domicilio[k], sede ? vb::Variant(cDomStato + k == cDomPresso ? kSede : QString())
                                     : vb::Variant(cella(cDomStato + k)));
        // The normalisation state describes a personal address, so it is null for the seat and
        // when the cell was cleared; a cell with "0" is stored as the number 0.
        if (sede || cella(cNormalizzazione).isEmpty())
            metti("IQRiq3", vb::Variant::null());
        else
            metti("IQRiq3", vb::Variant(static_cast<long>(vb::val(cella(cNormalizzazione)))));
    } else {
        for (const char* c : domicilio) metti(c, vb::Variant(QString()));
        metti("IQRiq3", vb::Variant::null());
    }
    metti("IDPacchetto", vb::Variant(cella(cPacchetto).toLong()));
    CampiAutocomposizione::scriviRiga(s.db(), QStringLiteral("MODULO_INTS_SOCI"), QStringLiteral("IDSocio"), idSocio,
                                      nuovo, colonne, valori);
}

// ---- tree texts ----------------------------------------------------------------------------------------

QString frm_18_ModificaPacchetto::testoPacchetto(dao::Database& db, long idPacchetto, int numero, bool quote,
                                                 const QString& valuta, const QString& formato) {
    // Composes the text of the package node from the stored row, and returns an empty text when
    // the row does not exist. A quota package numbered 1 without a value gives "Pacchetto n.1:
    // quote - nessun valore nominale specificato ". The part "n.", number, ":" is read back by
    // salvaPacchettoNellAlbero, so both must change together.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_AZIONIQUOTE WHERE IDPacchetto = ?"),
                               {vb::Variant(idPacchetto)}, dao::dbOpenSnapshot);
    if (rs->eof()) return QString();
    QString tipo;
    QString quantita;
    if (quote) {
        tipo = QStringLiteral("quote -");
        quantita = QStringLiteral(": ");
    } else {
        const QString codice = testo(*rs, "CodiceTipoAzioni");
        // Code "99" shows the package's own description instead of a text from TABELLA_TAZ.
        if (codice == QLatin1String("99")) {
            tipo = testo(*rs, "altroTipoAzione");
        } else {
            auto taz = db.openRecordset(QStringLiteral("SELECT descrizione FROM TABELLA_TAZ WHERE codice = ?"),
                                        {vb::Variant(codice)}, dao::dbOpenSnapshot);
            tipo = taz->eof() ? QStringLiteral("non specificato -") : taz->fields(0).value().toText() + QStringLiteral(" -");
            taz->close();
        }
        const QString n = testo(*rs, "numeroAzioni");
        quantita = !n.isEmpty() && n != QLatin1String("0")
                       ? QStringLiteral(": ") + n + QStringLiteral(" azioni ") + QStringLiteral("- tipo ")
                       : QStringLiteral(": numero") + QStringLiteral(" azioni ") + QStringLiteral("non indicato - tipo ");
    }
    const QString note = testo(*rs, "Annotazioni");
    const QString annotazioni = note.isEmpty() ? QString() : QStringLiteral(" (") + note + QLatin1Char(')');
    const QString interi = testo(*rs, "nominali");
    const QString decimali = testo(*rs, "nominaliDecimali");
    rs->close();
    // Integer part and decimals are joined with a point, the only decimal separator that Val
    // accepts: "1500" and "25" give 1500.25, an empty integer part with "50" gives 0.50. When both
    // are empty the value is 0 and the text says that no nominal value is given.
    const double valore = (interi.isEmpty() && decimali.isEmpty())
                              ? 0.0
                              : vb::val((interi.isEmpty() ? QStringLiteral("0") : interi) + QLatin1Char('.') + decimali);
    const QString inizio = QStringLiteral("Pacchetto n.") + QString::number(numero) + quantita + tipo;
    if (valore != 0.0)
        return inizio + QStringLiteral(" per un valore di ") + valuta + QLatin1Char(' ') +
               vb::format(vb::Variant(valore), formato) + annotazioni;
    return inizio + QStringLiteral(" nessun valore nominale specificato ") + annotazioni;
}

// Rewrites the selected node, which is taken to be the package being edited. The package number is
// stored nowhere in this window, so it is cut out of the present text: in "Pacchetto n.2: ..." the
// part between the first point and the first colon gives 2. A text without that pattern gives 0.
void frm_18_ModificaPacchetto::salvaPacchettoNellAlbero() {
    if (!albero_) return;
    ui::Node* nodo = albero_->selectedItem();
    if (!nodo) return;
    const QString t = nodo->text();
    const int punto = static_cast<int>(t.indexOf(QLatin1Char('.')));
    const int dueP = static_cast<int>(t.indexOf(QLatin1Char(':')));
    const int numero = punto >= 0 && dueP > punto ? t.mid(punto + 1, dueP - punto - 1).trimmed().toInt() : 0;
    const QString nuovo = testoPacchetto(*globali().dbZelvo, idPacchetto_, numero, quote_, valuta_, formato_);
    // An empty text means that the package row was not found; the node then keeps its old text.
    if (!nuovo.isEmpty()) nodo->setText(nuovo);
}

// Describes the holder on the current row of the given set and does not move it. Code "99" shows
// the holder's own description; a missing code and one unknown to TABELLA_TQP each get their own
// notice, so the node always says something about the title.
QString frm_18_ModificaPacchetto::testoSocio(dao::Recordset& socio, int numero) {
    dao::Database& db = *globali().dbZelvo;
    const QString codice = testo(socio, "codiceTipoDiritto");
    QString diritto;
    if (codice == QLatin1String("99")) {
        diritto = QStringLiteral("99 ") + testo(socio, "altroDiritto");
    } else if (codice.isEmpty()) {
        diritto = QStringLiteral("(TIPO PROPRIETA' NON COMPILATO)");
    } else {
        auto tqp = db.openRecordset(QStringLiteral("SELECT * FROM TABELLA_TQP WHERE codice = ?"), {vb::Variant(codice)},
                                    dao::dbOpenSnapshot);
        diritto = tqp->eof() ? QStringLiteral("(TIPO PROPRIETA' NON RICONOSCIUTO!)")
                             : testo(*tqp, "descrizione") + QStringLiteral(" (") + testo(*tqp, "codice") + QLatin1Char(')');
        tqp->close();
    }
    // The beginning, such as "Socio - 3:", is read back by AggiornaNodoSocio to keep the holder's
    // number.
    return QStringLiteral("Socio - ") + QString::number(numero) + QStringLiteral(": ") +
           testo(socio, "cognomeDenominazione") + QLatin1Char(' ') + testo(socio, "Nome") + QStringLiteral(" in ") +
           diritto + QStringLiteral(" per ") + testo(socio, "frazioneNumeratore") + QLatin1Char('/') +
           testo(socio, "frazioneDenominatore");
}

// Searches the direct children of the selected package node. The first character of a key is a
// letter and the rest the holder's key, so "T125" matches 125. Returns null without a tree, a
// selection or a match.
ui::Node* frm_18_ModificaPacchetto::nodoSocio(long idSocio) const {
    ui::Node* pacchetto = albero_ ? albero_->selectedItem() : nullptr;
    if (!pacchetto) return nullptr;
    for (ui::Node* figlio : pacchetto->childNodes())
        if (vb::val(figlio->key().mid(1)) == static_cast<double>(idSocio)) return figlio;
    return nullptr;
}

void frm_18_ModificaPacchetto::rimuoviNodoSocio(long idSocio) {
    if (ui::Node* n = nodoSocio(idSocio)) albero_->removeNode(vb::Variant(n->key()));
}

// Brings the tree in line with one saved holder: "I" adds a node, anything else rewrites the
// existing one. In both cases the detail nodes are built again from the stored row, so it has to
// run after the row has been written.
void frm_18_ModificaPacchetto::AggiornaNodoSocio(const QString& operazione, long idSocio) {
    if (!albero_ || !albero_->selectedItem()) return;
    ui::Node* pacchetto = albero_->selectedItem();
    // The package key comes from the selected node, and the query requires the holder to belong to
    // it; if not, no row is found and the tree stays as it is.
    const long idP = pacchetto->key().mid(1).toLong();
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT * FROM MODULO_INTS_SOCI WHERE IDPacchetto = ? AND IDSocio = ? ORDER BY idSocio"),
        {vb::Variant(idP), vb::Variant(idSocio)}, dao::dbOpenDynaset);
    if (rs->eof()) return;
    int numero = 0;
    ui::Node* nodo = nullptr;
    if (operazione == QLatin1String("I")) {
        // A new holder is numbered after those already shown: with three child nodes it becomes
        // number 4.
        numero = pacchetto->children() + 1;
    } else {
        nodo = nodoSocio(idSocio);
        if (!nodo) return;
        const QString t = nodo->text();
        // A changed holder keeps its number. In "Socio - 3: ..." the separator is at 5 and the
        // colon at 9, so one character from position 8 is read, "3".
        const int trattino = static_cast<int>(t.indexOf(QStringLiteral(" - ")));
        const int dueP = static_cast<int>(t.indexOf(QLatin1Char(':')));
        numero = trattino >= 0 && dueP > trattino ? t.mid(trattino + 3, dueP - trattino - 3).trimmed().toInt() : 0;
    }
    const bool impresa = !rs->value(QStringLiteral("personaGiuridica")).isNull() &&
                         rs->value(QStringLiteral("personaGiuridica")).toBool();
    // A sex other than "M", an empty one included, gets the female icon.
    const QString immagine = impresa ? QStringLiteral("personagiuridica1")
                             : testo(*rs, "sesso").toUpper() == QLatin1String("M") ? QStringLiteral("personafisicaM")
                                                                                   : QStringLiteral("personafisicaF");
    // Has to come before testoSocio, which prints the fraction from this same row. The set is
    // opened as a dynaset, which DAO lets be edited, whereas a snapshot is read-only.
    Tesko::aggiustaNumeratoreDenominatoreFrazioni(*rs);
    const QString testoNodo = testoSocio(*rs, numero);
    const QString chiave = QString::number(idSocio);
    if (nodo) {
        nodo->setText(testoNodo);
        // The old details go first, because the nodes added below use the same keys again and a
        // tree accepts a key only once.
        for (ui::Node* figlio : nodo->childNodes()) albero_->removeNode(vb::Variant(figlio->key()));
    } else {
        // The leading letter keeps the nodes of one holder apart: holder 125 has "T125" for itself
        // and "D125", "E125" and "F125" for personal data, domicile and certified e-mail.
        nodo = albero_->addNode(vb::Variant(pacchetto->key()), ui::tvwChild, QStringLiteral("T") + chiave, testoNodo,
                                vb::Variant(immagine));
    }
    const QString dati = impresa ? QStringLiteral("Dati Anagrafici: CF/PIVA ") + testo(*rs, "codiceFiscale")
                                 : QStringLiteral("Dati Anagrafici: CF ") + testo(*rs, "codiceFiscale") +
                                       QStringLiteral(" - ") + dataBreve(rs->value(QStringLiteral("dataNascita"))) +
                                       QStringLiteral(" - ") + testo(*rs, "sesso") + QStringLiteral(" - Cittadinanza: ") +
                                       testo(*rs, "CodiceCittadinanza");
    albero_->addNode(vb::Variant(nodo->key()), ui::tvwChild, QStringLiteral("D") + chiave, dati,
                     vb::Variant(QStringLiteral("address")));
    // Domicile and certified e-mail appear only for the representative, in step with
    // scriviDatiSocio, which empties them for the other holders.
    if (testo(*rs, "Rappresentante") == QLatin1String("X")) {
        const QString domicilio =
            testo(*rs, "PressoSede") == QLatin1String("X")
                ? QStringLiteral("Legale Rappresentante: SI' - Domicilio: PRESSO SEDE")
                : QStringLiteral("Legale Rappresentante: SI' - Domicilio: Stato ") + testo(*rs, "stato") +
                      QStringLiteral(" - Prov.:") + testo(*rs, "provincia") + QStringLiteral(" - comune:") +
                      testo(*rs, "comune") + QStringLiteral(" - CAP:") + testo(*rs, "cap") + QStringLiteral(" - Via:") +
                      testo(*rs, "via") + QStringLiteral(" - N° Civ.:") + testo(*rs, "nr_civico");
        albero_->addNode(vb::Variant(nodo->key()), ui::tvwChild, QStringLiteral("E") + chiave, domicilio,
                         vb::Variant(QStringLiteral("address")));
        const QString pecNome = testo(*rs, "nome_email_certificata");
        const QString pecDominio = testo(*rs, "dominio_email_certificata");
        // Either half of the address is enough for the node; it is left out only when both are
        // empty.
        if (!(pecNome + pecDominio).isEmpty())
            albero_->addNode(vb::Variant(nodo->key()), ui::tvwChild, QStringLiteral("F") + chiave,
                             QStringLiteral("PEC: ") + pecNome + QLatin1Char('@') + pecDominio,
                             vb::Variant(QStringLiteral("email")));
    }
    rs->close();
}
