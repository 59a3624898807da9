/*
 * Runs the modal code searches for municipalities, activities and EUID registers on one shared
 * window. A change in a box reaches AggiornaElenco, which asks the derived form for its query and
 * fills the list and the parallel chiavi_. A choice goes through seleziona, which splits the row's
 * key and hands the parts to the derived form's scelta. The result stays in the form's own member,
 * to be read once the modal show has returned. commonCombo reaches the municipality search through
 * FinestraComune.
 */
#include "desktop/framework/RicercheCodici.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "platform/vb/Funzioni.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace ricerche {

namespace {

// Shown as the single entry of an empty list. It has no counterpart in chiavi_, so seleziona finds
// no key for it.
const QString kNessunRecord = QStringLiteral("<Nessun record trovato>");

// A name for SQL text: in brackets.
QString nomeRicerca(const QString& nome) {
    // A name that already starts with a bracket is returned as it stands, so both CODICE and
    // [CODICE] give [CODICE].
    if (nome.startsWith(QLatin1Char('['))) return nome;
    return QLatin1Char('[') + nome + QLatin1Char(']');
}

// A prefix pattern that matches the text itself followed by anything.
QString prefissoRicerca(const QString& testo) { return Stringa::LetteraleLike(testo) + QLatin1Char('*'); }

// Throws a vb::Errore when no database is set, so AggiornaElenco and seleziona can report it like
// a failed query.
dao::Database& dbRicercheCodici() {
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

// Gives the focus back to casella when the control the user went to shows
// a value (asked before any box is shown).
void riportaFuocoRicerca(ui::Control* arrivo, ui::TextBox& casella) {
    if (arrivo && arrivo != &casella && !arrivo->defaultValue().toText().isEmpty()) casella.setFocus();
}

// The window of the shared municipality look-up: one dialog per search,
// whose chosen rows outlive it until EndRicerca.
class FinestraComune : public commonCombo::FinestraRicerca {
public:
    void Ricerca(const dao::DatabasePtr& db, const QString& tableName, const QString& firstField, const QString& secondField,
                 const QString& valueFirstField, const QString& valueSecondField) override {
        // The old rows are dropped first, so a cancelled search leaves no result instead of the
        // previous one.
        scelta_.reset();
        frm_100_Ricerca finestra;
        finestra.Ricerca(db, tableName, firstField, secondField, valueFirstField, valueSecondField);
        // The form is local and ends with this call, so its rows are taken over here. They stay
        // open until EndRicerca.
        scelta_ = finestra.rsResult;
        finestra.rsResult.reset();
    }
    dao::RecordsetPtr rsResult() override { return scelta_; }
    // Can be called without a result or twice: the pointer is tested and then emptied.
    void EndRicerca() override {
        if (scelta_) scelta_->close();
        scelta_.reset();
    }

private:
    dao::RecordsetPtr scelta_;
};

}  // namespace

// The registered object is shared by the look-ups that go through commonCombo, so it holds one
// result at a time: a new search replaces the rows of the one before.
void installaRicercheCodici() { commonCombo::impostaFinestraRicerca(std::make_shared<FinestraComune>()); }

// Builds the layout common to the three searches. The derived constructors run afterwards, give
// ricerca_, filtro_ and combo_ their own names and attach the change handlers. With an empty
// nomeCombo no combo box is created, so such a form must not use combo_.
FinestraRicercaCodici::FinestraRicercaCodici(const QString& nome, const QString& titolo, const QString& etichettaRicerca,
                                             const QString& etichettaFiltro, const QString& etichettaElenco,
                                             const QString& nomeRicerca, const QString& nomeFiltro, const QString& nomeCombo)
    : ui::Form(nome) {
    setCaption(titolo);
    setFont(ui::font(QStringLiteral("Tahoma"), 8.25));
    auto* colonna = new QVBoxLayout(body());
    lblStringa = new ui::Label(body(), etichettaRicerca);
    lblStringa->setName(QStringLiteral("lblStringa"));
    ricerca_ = new ui::TextBox(body());
    ricerca_->setName(nomeRicerca);
    lbl = new ui::Label(body(), etichettaFiltro);
    lbl->setName(QStringLiteral("lbl"));
    filtro_ = new ui::TextBox(body());
    filtro_->setName(nomeFiltro);
    // The change handlers of the group and state boxes rely on this limit: one character is a code
    // still being typed, and anything longer is taken as complete.
    filtro_->setMaxLength(2);
    filtro_->setFixedWidth(ui::pixels(600));
    auto* rigaRicerca = new QHBoxLayout;
    rigaRicerca->addWidget(lblStringa);
    rigaRicerca->addWidget(ricerca_, 1);
    colonna->addLayout(rigaRicerca);
    auto* rigaFiltro = new QHBoxLayout;
    rigaFiltro->addWidget(lbl);
    rigaFiltro->addWidget(filtro_);
    if (!nomeCombo.isEmpty()) {
        combo_ = new ui::ComboBox(body(), ui::vbComboDropDownList);
        combo_->setName(nomeCombo);
        rigaFiltro->addWidget(combo_, 1);
    } else {
        rigaFiltro->addStretch(1);
    }
    colonna->addLayout(rigaFiltro);
    lblSelezione = new ui::Label(body(), etichettaElenco);
    lblSelezione->setName(QStringLiteral("lblSelezione"));
    colonna->addWidget(lblSelezione);
    lstSelezione = new ui::ListBox(body());
    lstSelezione->setName(QStringLiteral("lstSelezione"));
    lstSelezione->setFont(ui::font(QStringLiteral("Courier New"), 9));
    colonna->addWidget(lstSelezione, 1);
    // The list's caption carries an access key ("&Elenco..."): it moves to the list.
    lblSelezione->setBuddy(lstSelezione);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    cmdSeleziona = new ui::CommandButton(body(), QStringLiteral("&Seleziona"));
    cmdSeleziona->setName(QStringLiteral("cmdSeleziona"));
    // The enabled state of this button also tells seleziona whether there is a row to choose.
    // AggiornaElenco sets it after each search.
    cmdSeleziona->setEnabled(false);
    cmdAnnulla = new ui::CommandButton(body(), QStringLiteral("&Annulla"));
    cmdAnnulla->setName(QStringLiteral("cmdAnnulla"));
    pulsanti->addWidget(cmdSeleziona);
    pulsanti->addWidget(cmdAnnulla);
    colonna->addLayout(pulsanti);
    cmdSeleziona->onClick = [this] { seleziona(); };
    lstSelezione->onDblClick = [this] { seleziona(); };
    cmdAnnulla->onClick = [this] { unload(); };
    // Keys as a user expects of a search list: Enter chooses the entry
    // highlighted (the focused button keeps its own Enter), Esc cancels as
    // "&Annulla" does, the arrows and page keys move the highlight while the
    // focus is in a box.
    setKeyPreview(true);
    onKeyPress = [this](int& k) {
        // Setting k to 0 consumes the key, so the focused control does not handle it as well.
        if (k == 27) {
            k = 0;
            unload();
            return;
        }
        // Without the button test, Enter on "&Annulla" would choose the highlighted row.
        if (k != 13 || dynamic_cast<ui::CommandButton*>(activeControl())) return;
        k = 0;
        seleziona();
    };
    onKeyDown = [this](int& k, int shift) {
        ui::Control* c = activeControl();
        // Only plain keys pressed in the two text boxes move the highlight: the list and the combo
        // box keep their own arrow handling. A disabled list holds just the placeholder.
        if (shift != 0 || (c != ricerca_ && c != filtro_) || !lstSelezione->isEnabled()) return;
        const int ultima = lstSelezione->listCount() - 1;
        int riga = lstSelezione->listIndex();
        switch (k) {
        case ui::vbKeyDown: ++riga; break;
        case ui::vbKeyUp: --riga; break;
        case ui::vbKeyPageDown: riga += 10; break;
        case ui::vbKeyPageUp: riga -= 10; break;
        default: return;
        }
        k = 0;
        // The target row is held within the list. With 4 entries (ultima 3) and row 2 highlighted,
        // Page Down asks for 12 and gets 3, Page Up asks for -8 and gets 0.
        if (ultima >= 0) lstSelezione->setListIndex(qBound(0, riga, ultima));
    };
    moveTwips(0, 0, 7500, 5200);
}

FinestraRicercaCodici::~FinestraRicercaCodici() = default;

dao::Database& FinestraRicercaCodici::baseDatiRicerca() const { return dbRicercheCodici(); }

QString FinestraRicercaCodici::treParti(dao::Recordset& rs, const QString& a, const QString& b, const QString& c) {
    return rs.value(a).toText() + QStringLiteral(" | ") + rs.value(b).toText() + QStringLiteral(" | ") + rs.value(c).toText();
}

// Rebuilds the list from the current text of the boxes. Entry i of lstSelezione and entry i of
// chiavi_ must come from the same row, because seleziona finds the key by the list index. Both are
// therefore cleared and filled together.
void FinestraRicercaCodici::AggiornaElenco() {
    ui::setScreenMousePointer(ui::vbHourglass);
    // Restores the pointer on every way out, including exceptions that the catch below does not
    // take.
    auto puntatore = qScopeGuard([] { ui::setScreenMousePointer(ui::vbDefault); });
    lstSelezione->clear();
    chiavi_.clear();
    try {
        dao::Params parametri;
        const QString sql = query(parametri);
        auto rs = baseDatiRicerca().openRecordset(sql, parametri, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            lstSelezione->addItem(voce(*rs));
            chiavi_ << chiave(*rs);
        }
        rs->close();
    } catch (const vb::Errore& e) {
        // Rows read before the failure are thrown away, so the code below treats the search as one
        // that found nothing.
        lstSelezione->clear();
        chiavi_.clear();
        segnalaErrore(QStringLiteral("AggiornaElenco"), e);
    }
    if (lstSelezione->listCount() > 0) {
        lstSelezione->setEnabled(true);
        // The first row is highlighted at once, so Enter can choose it without any movement in the
        // list.
        lstSelezione->setListIndex(0);
        cmdSeleziona->setEnabled(true);
    } else {
        lstSelezione->addItem(kNessunRecord);
        lstSelezione->setEnabled(false);
        cmdSeleziona->setEnabled(false);
    }
}

// Reached from the button, a double click and Enter. The last two can arrive while the list has no
// rows, hence the test on the button.
void FinestraRicercaCodici::seleziona() {
    if (!cmdSeleziona->isEnabled()) return;
    ui::setScreenMousePointer(ui::vbHourglass);
    const int i = lstSelezione->listIndex();
    // An index outside chiavi_ gives an empty key. The window then closes without calling scelta.
    const QString testo = i >= 0 && i < chiavi_.size() ? chiavi_.at(i) : QString();
    if (!testo.isEmpty()) {
        // The parts are trimmed and filled up to three, so scelta can read indexes 0 to 2 without
        // a test. For example "ROMA|RM" gives "ROMA", "RM" and "", and "A | B | C" gives "A", "B"
        // and "C".
        QStringList parti = testo.split(QLatin1Char('|'));
        for (QString& p : parti) p = vb::trim(p);
        while (parti.size() < 3) parti << QString();
        try {
            scelta(parti);
        } catch (const vb::Errore& e) {
            // The normal pointer comes back before the error box appears, because the box waits
            // for the user.
            ui::setScreenMousePointer(ui::vbDefault);
            segnalaErrore(QStringLiteral("cmdSeleziona_Click"), e);
        }
    }
    ui::setScreenMousePointer(ui::vbDefault);
    // The window closes after a reported error too, not just after a successful choice.
    unload();
}

}  // namespace ricerche

// ---- municipality ----------------------------------------------------------------

frm_100_Ricerca::frm_100_Ricerca()
    : FinestraRicercaCodici(QStringLiteral("frm_100_Ricerca"), QStringLiteral("(100) Ricerca comune italiano"),
                            QStringLiteral("Digitare il comune:"), QStringLiteral("In provincia di:"),
                            QStringLiteral("&Elenco voci trovate"), QStringLiteral("txtStringa"),
                            QStringLiteral("txtSecondField"), QString()) {
    txtStringa = ricerca_;
    txtSecondField = filtro_;
    txtStringa->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaLettereSpazi(k); };
    txtSecondField->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaLettere(k); };
    // Entering the box selects its whole text, so typing replaces it.
    txtStringa->onGotFocus = [this] {
        txtStringa->setSelStart(0);
        txtStringa->setSelLength(static_cast<int>(txtStringa->text().size()));
    };
    onLoad = [this] { Form_Load(); };
}

// The arguments must be stored before show, because Form_Load and the queries read them from the
// members. Table and field names become part of the SQL text, while the values searched for are
// bound as parameters.
void frm_100_Ricerca::Ricerca(const dao::DatabasePtr& dbName, const QString& tableName, const QString& firstField,
                              const QString& secondField, const QString& valueFirstField, const QString& valueSecondField) {
    db_ = dbName;
    tabella_ = tableName;
    primo_ = firstField;
    secondo_ = secondField;
    valorePrimo_ = valueFirstField;
    valoreSecondo_ = valueSecondField;
    show(ui::vbModal);
}

void frm_100_Ricerca::EndRicerca() {
    if (rsResult) rsResult->close();
    rsResult.reset();
    unload();
}

void frm_100_Ricerca::Form_Load() {
    // A new search starts from empty boxes and an empty list.
    txtStringa->onChange = nullptr;
    // With the handlers detached, emptying the boxes runs no query.
    txtSecondField->onChange = nullptr;
    txtStringa->setText(QString());
    txtSecondField->setText(QString());
    lstSelezione->clear();
    cmdSeleziona->setEnabled(false);
    // The handlers are back before the starting values go in, so these values run the search
    // themselves. The municipality is set last: its search sees both values, and its handler
    // leaves the focus in that box.
    txtSecondField->onChange = [this] { txtSecondField_Change(); };
    txtStringa->onChange = [this] { txtStringa_Change(); };
    txtSecondField->setText(valoreSecondo_);
    txtStringa->setText(valorePrimo_);
}

// Searches the database passed to Ricerca instead of the program's shared one.
dao::Database& frm_100_Ricerca::baseDatiRicerca() const {
    if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *db_;
}

// The parameters must be added in the order of the question marks: first field, then second. With
// "ro" and "rm" in the boxes they are "ro*" and "rm*". An empty box gives "*", which leaves that
// field open.
QString frm_100_Ricerca::query(dao::Params& parametri) const {
    // Without a second field the search is on the first alone.
    QString sql = QStringLiteral("SELECT * FROM ") + ricerche::nomeRicerca(tabella_) + QStringLiteral(" WHERE ") +
                  ricerche::nomeRicerca(primo_) + QStringLiteral(" LIKE ?");
    parametri << ricerche::prefissoRicerca(vb::trim(txtStringa->text()));
    if (secondo_.isEmpty()) return sql + QStringLiteral(" ORDER BY ") + ricerche::nomeRicerca(primo_);
    parametri << ricerche::prefissoRicerca(vb::trim(txtSecondField->text()));
    return sql + QStringLiteral(" AND ") + ricerche::nomeRicerca(secondo_) + QStringLiteral(" LIKE ? ORDER BY ") +
           ricerche::nomeRicerca(primo_) + QStringLiteral(", ") + ricerche::nomeRicerca(secondo_);
}

QString frm_100_Ricerca::voce(dao::Recordset& rs) const {
    if (secondo_.isEmpty()) return rs.value(primo_).toText();
    return rs.value(primo_).toText() + QStringLiteral(" (") + rs.value(secondo_).toText() + QLatin1Char(')');
}

// Without a second field the key ends with the bar, as in "ROMA|", and seleziona turns the missing
// part into an empty string.
QString frm_100_Ricerca::chiave(dao::Recordset& rs) const {
    return rs.value(primo_).toText() + QLatin1Char('|') + (secondo_.isEmpty() ? QString() : rs.value(secondo_).toText());
}

// Reads the chosen row again from TABELLA_COM, whichever table was searched, so the searched
// fields must hold values of descrizione and codicePV. The match is exact here, not by prefix. The
// recordset stays open for the caller, and EndRicerca closes it.
void frm_100_Ricerca::scelta(const QStringList& parti) {
    if (secondo_.isEmpty())
        rsResult = baseDatiRicerca().openRecordset(QStringLiteral("SELECT * FROM TABELLA_COM WHERE descrizione = ?"),
                                                   dao::Params{parti.at(0)}, dao::dbOpenSnapshot, dao::dbReadOnly);
    else
        rsResult = baseDatiRicerca().openRecordset(QStringLiteral("SELECT * FROM TABELLA_COM WHERE descrizione = ? AND codicePV = ?"),
                                                   dao::Params{parti.at(0), parti.at(1)}, dao::dbOpenSnapshot, dao::dbReadOnly);
}

// Accepts only text with which some code in TABELLA_PRV begins. If none begins with "RX", the box
// is cut to "R" and tested again. The cutting ends at the latest with an empty box, which is
// accepted without a match.
void frm_100_Ricerca::txtSecondField_Change() {
    const QString testo = txtSecondField->text();
    // Starts as true so that a failed look-up leaves the user's text alone.
    bool esiste = true;
    try {
        auto rs = baseDatiRicerca().openRecordset(QStringLiteral("SELECT codice FROM TABELLA_PRV WHERE codice LIKE ?"),
                                                  dao::Params{ricerche::prefissoRicerca(testo)}, dao::dbOpenSnapshot);
        esiste = !rs->eof();
        rs->close();
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("txtSecondField_Change"), e);
    }
    if (!esiste && !testo.isEmpty()) {
        // The shorter text runs this handling again.
        txtSecondField->setText(testo.left(testo.size() - 1));
        // The nested run has already refreshed the list for the shorter text, and testo here still
        // holds the rejected one.
        return;
    }
    // Puts the caret after the last character, so typing goes on at the end even when the text was
    // set by code.
    txtSecondField->setSelStart(static_cast<int>(testo.size()));
    AggiornaElenco();
    txtSecondField->setFocus();
}

// The focus returns to the box after each search, so the user can go on typing.
void frm_100_Ricerca::txtStringa_Change() {
    AggiornaElenco();
    txtStringa->setFocus();
}

// ---- activities -------------------------------------------------------------------

frm_410_Ricerca::frm_410_Ricerca()
    : FinestraRicercaCodici(QStringLiteral("frm_410_Ricerca"), QStringLiteral("(410) Ricerca Attività"),
                            QStringLiteral("Digitare il codice attività:"), QStringLiteral("Nel gruppo di:"),
                            QStringLiteral("&Elenco attività trovate"), QStringLiteral("txtCodAttivita"),
                            QStringLiteral("txtGruppo"), QStringLiteral("CmbGruppo")) {
    txtCodAttivita = ricerca_;
    txtGruppo = filtro_;
    CmbGruppo = combo_;
    txtCodAttivita->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaNumeri(k); };
    txtGruppo->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCaratteri(k); };
    txtCodAttivita->onChange = [this] { AggiornaElenco(); };
    txtGruppo->onChange = [this] { txtGruppo_Change(); };
    txtGruppo->onLostFocus = [this] { txtGruppo_LostFocus(); };
    // A choice in the combo box acts through the text box: writing the code there runs
    // txtGruppo_Change, which refreshes the list.
    CmbGruppo->onClick = [this] { txtGruppo->setText(commonCombo::GetCodiceCombo(*CmbGruppo)); };
}

// CodAttivita is emptied first, so it is still empty after a cancelled search. The form is loaded
// and filled before show, which returns only when the window closes.
void frm_410_Ricerca::Ricerca(const QString& valueFirstField) {
    CodAttivita.clear();
    load();
    txtCodAttivita->setText(valueFirstField);
    riempiGruppi(QString(), false);
    AggiornaElenco();
    show(ui::vbModal);
}

void frm_410_Ricerca::riempiGruppi(const QString& valore, bool avviso) {
    commonCombo::CaricaComboLookup(*CmbGruppo, QStringLiteral("TABELLA_AE7"), QStringLiteral("CODICE GRUPPO"),
                                   QStringLiteral("DESCRIZIONE"), valore, avviso, QStringLiteral("DESCRIZIONE"));
}

// The group narrows the search only when the combo box has an entry selected for it. A half-typed
// group therefore does not empty the list. With "12" as the activity and no group, the only
// parameter is "12*".
QString frm_410_Ricerca::query(dao::Params& parametri) const {
    QString sql = QStringLiteral("SELECT * FROM TABELLA_AE2 WHERE [CODICE ATTIVITA'] LIKE ?");
    parametri << ricerche::prefissoRicerca(txtCodAttivita->text());
    if (!txtGruppo->text().isEmpty() && CmbGruppo->listIndex() >= 0) {
        sql += QStringLiteral(" AND [CODICE GRUPPO] = ?");
        parametri << txtGruppo->text();
    }
    return sql + QStringLiteral(" ORDER BY DESCRIZIONE");
}

QString frm_410_Ricerca::voce(dao::Recordset& rs) const {
    return treParti(rs, QStringLiteral("CODICE ATTIVITA'"), QStringLiteral("CODICE GRUPPO"), QStringLiteral("DESCRIZIONE"));
}

void frm_410_Ricerca::scelta(const QStringList& parti) { CodAttivita = parti.at(0); }

// The combo box is brought into line with the typed code before the list is read, because query
// tests its selected entry. One character is looked up with avviso false and stays even without a
// match. A longer code is looked up with avviso true.
void frm_410_Ricerca::txtGruppo_Change() {
    const QString testo = txtGruppo->text();
    if (testo.isEmpty()) {
        CmbGruppo->setListIndex(-1);
    } else if (testo.size() == 1) {
        riempiGruppi(testo, false);
    } else {
        riempiGruppi(testo, true);
        // A complete code without a match is removed. Emptying the box runs this handler again
        // through its first branch.
        if (CmbGruppo->text().isEmpty()) txtGruppo->setText(QString());
    }
    AggiornaElenco();
}

// Deals with what txtGruppo_Change leaves in place: a single character that matches no group.
// Emptying the box then refreshes the list without the group condition.
void frm_410_Ricerca::txtGruppo_LostFocus() {
    if (txtGruppo->text().isEmpty() || CmbGruppo->listIndex() >= 0) return;
    // Read before the message box opens, since the box takes the focus itself.
    ui::Control* arrivo = activeControl();
    ui::msgBox(QStringLiteral("Codice Gruppo inserito non Corretto!"), ui::vbInformation, QStringLiteral("Ricerca codici Attività"));
    txtGruppo->setText(QString());
    ricerche::riportaFuocoRicerca(arrivo, *txtGruppo);
}

// ---- EUID registers ----------------------------------------------------------------

frm_420_RicercaEUID::frm_420_RicercaEUID()
    : FinestraRicercaCodici(QStringLiteral("frm_420_RicercaEUID"), QStringLiteral("(420) Ricerca EUID"),
                            QStringLiteral("Digitare il codice registro  EUID:"), QStringLiteral("Nello stato di:"),
                            QStringLiteral("&Elenco registri trovati"), QStringLiteral("txtCodEUID"),
                            QStringLiteral("txtStato"), QStringLiteral("cmbStato")) {
    txtCodEUID = ricerca_;
    txtStato = filtro_;
    cmbStato = combo_;
    txtCodEUID->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCaratteriEUID(k); };
    txtStato->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCaratteri(k); };
    txtCodEUID->onChange = [this] { AggiornaElenco(); };
    txtStato->onChange = [this] { txtStato_Change(); };
    cmbStato->onClick = [this] { txtStato->setText(commonCombo::GetCodiceCombo(*cmbStato)); };
}

// Searches the registers of one state, which the caller fixes: both state controls are disabled
// before the window appears. CodEUID stays empty when the user cancels.
void frm_420_RicercaEUID::Ricerca(const QString& valueStato, const QString& valueFirstField) {
    CodEUID.clear();
    load();
    txtStato->setText(valueStato);
    txtCodEUID->setText(valueFirstField);
    txtStato->setEnabled(false);
    cmbStato->setEnabled(false);
    // Uses the text of the box instead of valueStato, because txtStato_Change may have removed a
    // code it did not find.
    riempiStati(txtStato->text(), true);
    AggiornaElenco();
    show(ui::vbModal);
}

void frm_420_RicercaEUID::riempiStati(const QString& valore, bool avviso) {
    commonCombo::CaricaComboLookup(*cmbStato, QStringLiteral("TABELLA_TEC"), QStringLiteral("CODICE"),
                                   QStringLiteral("DESCRIZIONE"), valore, avviso, QStringLiteral("DESCRIZIONE"));
}

// The state condition is part of every search, unlike the group of the activity search. The
// register code is added only when something is typed: "AB" adds the pattern "AB*", and an empty
// box lists the whole state.
QString frm_420_RicercaEUID::query(dao::Params& parametri) const {
    QString sql = QStringLiteral("SELECT * FROM TABELLA_TER WHERE STATO = ?");
    parametri << txtStato->text();
    if (!txtCodEUID->text().isEmpty()) {
        sql += QStringLiteral(" AND CODICE LIKE ?");
        parametri << ricerche::prefissoRicerca(txtCodEUID->text());
    }
    return sql + QStringLiteral(" ORDER BY DESCRIZIONE");
}

QString frm_420_RicercaEUID::voce(dao::Recordset& rs) const {
    return treParti(rs, QStringLiteral("CODICE"), QStringLiteral("STATO"), QStringLiteral("DESCRIZIONE"));
}

// Keeps only the first part of the key, for the caller to read after Ricerca returns.
void frm_420_RicercaEUID::scelta(const QStringList& parti) { CodEUID = parti.at(0); }

// Ricerca sets this handler off when it writes the state. As with the groups, a single character
// stays even if unmatched, and a longer code must be found in the combo box.
void frm_420_RicercaEUID::txtStato_Change() {
    const QString testo = txtStato->text();
    if (testo.isEmpty()) {
        cmbStato->setListIndex(-1);
    } else if (testo.size() == 1) {
        riempiStati(testo, false);
    } else {
        riempiStati(testo, true);
        // The removal runs this handler again with an empty text, which deselects the combo entry.
        if (cmbStato->text().isEmpty()) txtStato->setText(QString());
    }
    AggiornaElenco();
}
