/*
 * Collects one company and the control it exercises, checks the entries and hands them back to the
 * caller through reference parameters and a recordset. The static opener creates the dialog, and
 * apri fills its lists and shows it modally. The handlers wired in the constructor keep each code
 * box in step with its list. Confirming rereads the company from the registry table and copies the
 * input into the private result fields just before unloading. The flag annullato_ links the two
 * ends: it is raised before the window shows and lowered only by a successful confirmation.
 */
#include "desktop/wizards/frm_27_InserisciPersonaXgruppo.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/registry/frm_20_imprese.h"
#include "desktop/wizards/CampiAutocomposizione.h"
#include "platform/vb/Errore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Holds an accented letter, so it must be decoded with fromUtf8 where it is used; fromLatin1,
// which serves for the control names, would garble it.
const char* const kTitoloCodici = "Società Ente esercitante l'attività di direzione e coordinamento(27)";

QString erroreTesto(const vb::Errore& e) {
    return QStringLiteral("Errore n. ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

}  // namespace

// Builds the controls and wires their events, but reads no data: the lists stay empty until apri
// runs. The controls are created under body() or Frame1, so those parents have to exist first.
frm_27_InserisciPersonaXgruppo::frm_27_InserisciPersonaXgruppo()
    : ui::Form(QStringLiteral("frm_27_InserisciPersonaXgruppo")) {
    setCaption(QStringLiteral("(27) Società o ente esercitante l'attività di direzione e coordinamento"));
    setKeyPreview(true);
    auto nomina = [](ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); };
    auto* esterno = new QVBoxLayout(body());
    Frame1 = new ui::Frame(body(), QStringLiteral("Attività di direzione e coordinamento"));
    nomina(Frame1, "Frame1");
    esterno->addWidget(Frame1, 1);
    auto* g = new QGridLayout(Frame1);
    auto etichetta = [this](const QString& t) { return new ui::Label(Frame1, t); };

    g->addWidget(etichetta(QStringLiteral("Tipo soggetto ................")), 0, 0);
    cboTipoSoggetto = new ui::ComboBox(Frame1, ui::vbComboDropDownList);
    nomina(cboTipoSoggetto, "cboTipoSoggetto");
    g->addWidget(cboTipoSoggetto, 0, 1, 1, 3);

    auto* tipo = new ui::PictureBox(Frame1);
    tipo->setName(QStringLiteral("picPersona"));
    auto* riga = new QHBoxLayout(tipo);
    riga->setContentsMargins(0, 0, 0, 0);
    // The indexes matter elsewhere: 0 is the natural person, which apri disables, and 1 the
    // company, which OptPersona_Click tests for before it loads the list.
    riga->addWidget(optPersona.add(0, new ui::OptionButton(tipo, QStringLiteral("&Fisica"))));
    riga->addWidget(optPersona.add(1, new ui::OptionButton(tipo, QStringLiteral("&Giuridica"))));
    riga->addStretch(1);
    g->addWidget(tipo, 1, 1, 1, 2);
    cmdNuova = new ui::CommandButton(Frame1, QStringLiteral("&Anagrafica"));
    nomina(cmdNuova, "cmdNuova");
    g->addWidget(cmdNuova, 1, 3);

    g->addWidget(etichetta(QStringLiteral("Persona:")), 2, 0);
    cboPersona = new ui::ComboBox(Frame1, ui::vbComboDropDownList);
    nomina(cboPersona, "cboPersona");
    g->addWidget(cboPersona, 2, 1, 1, 3);

    // Takes the two pointers by reference because it fills the member fields themselves. The
    // length given here has to agree with the cifre passed to codice_Change below (1 and 2): with
    // a shorter box the code could never become long enough to be looked up.
    auto coppia = [&](int r, const QString& testo, ui::TextBox*& t, const char* nt, ui::ComboBox*& c, const char* nc,
                      int lunghezza) {
        g->addWidget(etichetta(testo), r, 0);
        t = new ui::TextBox(Frame1);
        nomina(t, nt);
        t->setMaxLength(lunghezza);
        t->setMaximumWidth(ui::pixels(495));
        g->addWidget(t, r, 1);
        c = new ui::ComboBox(Frame1, ui::vbComboDropDownList);
        nomina(c, nc);
        g->addWidget(c, r, 2, 1, 2);
    };
    coppia(3, QStringLiteral("Tipo dichiarazione ......."), TxtStatoControllo, "TxtStatoControllo", cboStatoControllo,
           "cboStatoControllo", 1);
    g->addWidget(etichetta(QStringLiteral("Data riferimento ........")), 4, 0);
    dtpDataRiferimento = new ui::TextBox(Frame1);
    nomina(dtpDataRiferimento, "dtpDataRiferimento");
    dtpDataRiferimento->setMaxLength(10);
    dtpDataRiferimento->setMaximumWidth(ui::pixels(1400));
    CampiAutocomposizione::centra(*dtpDataRiferimento);
    g->addWidget(dtpDataRiferimento, 4, 1, 1, 2);
    coppia(5, QStringLiteral("Tipo di controllo ............."), TxtTipoControllo, "TxtTipoControllo",
           cboTipoControllo, "cboTipoControllo", 2);

    g->addWidget(etichetta(QStringLiteral("Descrizione controllo..........................")), 6, 0, Qt::AlignTop);
    txtDescrizione = new ui::TextBox(Frame1, true);
    nomina(txtDescrizione, "txtDescrizione");
    txtDescrizione->setMaximumHeight(ui::pixels(900));
    g->addWidget(txtDescrizione, 6, 1, 1, 2);
    lblNote = CampiAutocomposizione::linkNote(Frame1);
    nomina(lblNote, "lblNote");
    g->addWidget(lblNote, 6, 3, Qt::AlignTop);
    g->setColumnStretch(2, 1);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    cmdInserisci = new ui::CommandButton(body(), QStringLiteral("&Inserisci"));
    nomina(cmdInserisci, "cmdInserisci");
    cmdAnnulla = new ui::CommandButton(body(), QStringLiteral("&Annulla"));
    nomina(cmdAnnulla, "cmdAnnulla");
    pulsanti->addWidget(cmdInserisci);
    pulsanti->addWidget(cmdAnnulla);
    esterno->addLayout(pulsanti);

    onKeyPress = [](int& tasto) { commonControlloInput::FiltroPassaCaratteri(tasto); };
    optPersona.handle(&ui::OptionButton::onClick, [this](int i) { OptPersona_Click(i); });
    cmdNuova->onClick = [this] { cmdNuova_Click(); };
    // Box and list are tied both ways: a choice in the list writes its code into the box, and a
    // code typed in the box selects in the list through codice_Change.
    cboStatoControllo->onClick = [this] { TxtStatoControllo->setText(commonCombo::GetCodiceCombo(*cboStatoControllo)); };
    cboTipoControllo->onClick = [this] { TxtTipoControllo->setText(commonCombo::GetCodiceCombo(*cboTipoControllo)); };
    TxtStatoControllo->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaLettere(k); };
    TxtTipoControllo->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaNumeri(k); };
    // The ordering column matches the one apri uses for the same table, DESCRIZIONE here and
    // CODICE for TABELLA_TCT, so a lookup asks for the same order as the first load.
    TxtStatoControllo->onChange = [this] {
        codice_Change(*TxtStatoControllo, *cboStatoControllo, QStringLiteral("TABELLA_GRP"), QStringLiteral("DESCRIZIONE"), 1);
    };
    TxtTipoControllo->onChange = [this] {
        codice_Change(*TxtTipoControllo, *cboTipoControllo, QStringLiteral("TABELLA_TCT"), QStringLiteral("CODICE"), 2);
    };
    TxtStatoControllo->onLostFocus = [this] {
        codice_LostFocus(*TxtStatoControllo, *cboStatoControllo, QStringLiteral("Codice Stato Controllo inserito non Corretto!"));
    };
    TxtTipoControllo->onLostFocus = [this] {
        codice_LostFocus(*TxtTipoControllo, *cboTipoControllo, QStringLiteral("Codice Tipo Controllo inserito non Corretto!"));
    };
    dtpDataRiferimento->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaData(k); };
    // The result is ignored on leaving the box; cmdInserisci_Click calls completaData again and
    // does stop on a false result.
    dtpDataRiferimento->onLostFocus = [this] { CampiAutocomposizione::completaData(*dtpDataRiferimento); };
    lblNote->onClick = [this] { CampiAutocomposizione::importaNota(*txtDescrizione, QStringLiteral("IntS")); };
    cmdInserisci->onClick = [this] { cmdInserisci_Click(); };
    // Unloading is enough to cancel, since annullato_ is still true from apri. Closing the window
    // by other means ends the same way.
    cmdAnnulla->onClick = [this] { unload(); };
    onLoad = [this] { funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma")); };
    moveTwips(0, 0, 8400, 4600);
}

// ---- opening --------------------------------------------------------------------------------------

dao::RecordsetPtr frm_27_InserisciPersonaXgruppo::Openfrm_InserisciPersonaXGruppo(
    long& IDPersona, QString& nomePersona, QString& TipoPersona, bool& modificaPersona, QString& myTipoSoggetto,
    QString& myStatoControllo, QDate& myDataRiferimento, QString& myTipoControllo, QString& myDescrizione) {
    // The form lives on the stack and its fields are read after it has been unloaded, so unloading
    // must not destroy the object. The show in apri is modal, which is why the results are ready
    // when it returns.
    frm_27_InserisciPersonaXgruppo w;
    w.apri(modificaPersona);
    // The date is the one output left untouched here, so a caller has to recognise a cancellation
    // by the key -1 or the null recordset, not by the date.
    if (w.annullato_) {
        IDPersona = -1;
        nomePersona.clear();
        TipoPersona.clear();
        myTipoSoggetto.clear();
        myStatoControllo.clear();
        myTipoControllo.clear();
        myDescrizione.clear();
        return nullptr;
    }
    IDPersona = w.idPersona_;
    nomePersona = w.nome_;
    TipoPersona = QStringLiteral("G");
    myTipoSoggetto = w.tipoSoggetto_;
    myStatoControllo = w.statoControllo_;
    myDataRiferimento = w.dataRiferimento_;
    myTipoControllo = w.tipoControllo_;
    myDescrizione = w.descrizione_;
    // The recordset is handed over still open, on the row checked at confirmation.
    return w.rsPersona_;
}

void frm_27_InserisciPersonaXgruppo::apri(bool modificaPersona) {
    load();
    modificaPersona_ = modificaPersona;
    // Nothing else in apri loads the companies: the list depends on this selection reaching
    // OptPersona_Click with index 1.
    optPersona(1).setValue(true);
    optPersona(0).setEnabled(false);
    cboTipoSoggetto->clear();
    cboTipoSoggetto->addItem(QStringLiteral("CONTROLLANTE [E]"));
    cboTipoSoggetto->setListIndex(0);
    commonCombo::CaricaComboLookup(*cboStatoControllo, QStringLiteral("TABELLA_GRP"), QStringLiteral("CODICE"),
                                   QStringLiteral("DESCRIZIONE"), QString(), false, QStringLiteral("DESCRIZIONE"), true);
    commonCombo::CaricaComboLookup(*cboTipoControllo, QStringLiteral("TABELLA_TCT"), QStringLiteral("CODICE"),
                                   QStringLiteral("DESCRIZIONE"), QString(), false, QStringLiteral("CODICE"), true);
    // Has to be set before the modal show, which does not return until the dialog has ended; set
    // afterwards, it would turn a confirmation into a cancellation.
    annullato_ = true;
    centre();
    show(ui::vbModal);
}

// Any index other than 1 only resets the caption and leaves the company list as it is.
void frm_27_InserisciPersonaXgruppo::OptPersona_Click(int index) {
    cmdNuova->setCaption(QStringLiteral("&Anagrafica"));
    if (index != 1) return;
    CaricaPersoneGiuridiche(0);
    cmdNuova->setCaption(QStringLiteral("&Anagrafica imprese"));
}

// Rebuilds the list from the table and stores each IDImpresa as item data, the key that
// confirmation reads back. A key that the query filters out, such as that of an individual
// enterprise, matches no item and leaves nothing selected.
void frm_27_InserisciPersonaXgruppo::CaricaPersoneGiuridiche(long identificativo) {
    cboPersona->clear();
    // An earlier call that found no companies has disabled the box; without this it would stay
    // disabled after the first company is added.
    cboPersona->setEnabled(true);
    int scelto = -1;
    try {
        // A company whose flag was never set counts as no individual enterprise.
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE ImpresaIndividuale = False OR ImpresaIndividuale IS NULL "
                           "ORDER BY Denominazione1"),
            dao::dbOpenSnapshot);
        // The placeholder is selected with key -1, so cmdInserisci_Click does not see a missing
        // choice. It searches for key -1 instead and, finding no such row, reports the person as
        // not in the archive.
        if (rs->eof()) {
            cboPersona->addItem(QStringLiteral("<Nessuna persona>"));
            cboPersona->setItemData(0, -1);
            cboPersona->setListIndex(0);
            cboPersona->setEnabled(false);
            return;
        }
        for (; !rs->eof(); rs->moveNext()) {
            const long id = rs->value(QStringLiteral("IDImpresa")).toLong();
            // cmdNuova_Click splits this text at " | " to get the name back, so the separator must
            // be the same in both places.
            cboPersona->addItem(rs->value(QStringLiteral("Denominazione1")).toText() + QStringLiteral(" | ") +
                                rs->value(QStringLiteral("codiceFiscale")).toText());
            cboPersona->setItemData(cboPersona->listCount() - 1, id);
            if (identificativo > 0 && id == identificativo) scelto = cboPersona->listCount() - 1;
        }
        rs->close();
    } catch (const vb::Errore& e) {
        // The generic message appears only if segnalaAvviso returns false. Items added before the
        // error stay in the list, with no selection made.
        if (!segnalaAvviso(e))
            ui::msgBox(erroreTesto(e), ui::vbCritical, QStringLiteral("CaricaPersoneGiuridiche"));
        return;
    }
    // Selection waits until the list is complete; scelto is still -1 when no key was asked for or
    // found.
    if (scelto >= 0) cboPersona->setListIndex(scelto);
}

// From an item "ALFA | 123" the registry receives "ALFA". The list is reloaded however the
// registry ends, because companies may have been changed there; if id comes back as 0 or negative,
// the previous choice is dropped.
void frm_27_InserisciPersonaXgruppo::cmdNuova_Click() {
    // The registry positions itself on the company whose name it is given:
    // the name part of the chosen item.
    const QString nome = cboPersona->text().section(QStringLiteral(" | "), 0, 0).trimmed();
    long id = 0;
    frm_20_imprese registro;
    registro.OpenForm(nome, id, false, true, QStringLiteral("S_27"), QString(), false, nullptr, nullptr);
    CaricaPersoneGiuridiche(id > 0 ? id : 0);
}

// ---- code boxes -----------------------------------------------------------------------------------

void frm_27_InserisciPersonaXgruppo::codice_Change(ui::TextBox& t, ui::ComboBox& c, const QString& tabella,
                                                   const QString& ordine, int cifre) {
    // With cifre 2, typing "0" only clears the selection, while "01" starts the lookup. Clearing
    // matters because confirmation reads the list and not the box: an old choice would otherwise
    // survive beside a half-typed code.
    const QString codice = t.text();
    if (codice.isEmpty()) {
        c.setListIndex(-1);
        return;
    }
    // A code is looked up once it is whole.
    if (codice.size() < cifre) {
        c.setListIndex(-1);
        return;
    }
    commonCombo::CaricaComboLookup(c, tabella, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), codice, true,
                                   ordine, true);
    // An unknown code empties the box. If that raises the change event again, the empty branch
    // above ends it.
    if (c.listIndex() < 0 || c.text().isEmpty()) t.setText(QString());
}

void frm_27_InserisciPersonaXgruppo::codice_LostFocus(ui::TextBox& t, ui::ComboBox& c, const QString& messaggio) {
    // Catches a code left incomplete, such as "1" where two digits are needed. The box is emptied
    // before it regains the focus, so the user can then leave it without a second message.
    if (t.text().isEmpty() || c.listIndex() >= 0) return;
    ui::msgBox(messaggio, ui::vbInformation, QString::fromUtf8(kTitoloCodici));
    t.setText(QString());
    t.takeFocus();
}

// ---- confirming -------------------------------------------------------------------------------------

void frm_27_InserisciPersonaXgruppo::avvisa(const QString& testo, ui::Control* fuoco) {
    // The message comes first, so that the focus is set once its box has closed. Returning void
    // lets cmdInserisci_Click write the warning and its own exit as one return statement.
    ui::msgBox(testo, ui::vbInformation, caption());
    fuoco->takeFocus();
}

// Checks run in the order of the fields and stop at the first failure, leaving the dialog open.
// The result fields, apart from rsPersona_, are written only after every check has passed.
void frm_27_InserisciPersonaXgruppo::cmdInserisci_Click() {
    if (!txtDescrizione->text().isEmpty()) CampiAutocomposizione::normalizza(*txtDescrizione);
    if (cboPersona->listIndex() < 0) return avvisa(QStringLiteral("Non è stata selezionata la persona"), cboPersona);
    if (cboStatoControllo->listIndex() < 0)
        return avvisa(QStringLiteral("Tipo dichiarazione non indicato"), cboStatoControllo);
    if (dtpDataRiferimento->text().trimmed().isEmpty())
        return avvisa(QStringLiteral("Data di riferimento non indicata"), dtpDataRiferimento);
    if (cboTipoControllo->listIndex() < 0) return avvisa(QStringLiteral("Tipo controllo non indicato"), cboTipoControllo);
    // A date typed and confirmed without leaving its box is completed here.
    if (!CampiAutocomposizione::completaData(*dtpDataRiferimento)) {
        dtpDataRiferimento->takeFocus();
        return;
    }

    const long id = cboPersona->itemData(cboPersona->listIndex());
    try {
        // The row is read again because the list may be older than the table: the company could
        // have been deleted or altered since it was loaded.
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                                                   {vb::Variant(id)}, dao::dbOpenDynaset);
        if (rs->eof()) {
            rs->close();
            rsPersona_.reset();
            ui::msgBox(QStringLiteral("Persona non trovata in archivio!"), ui::vbCritical, caption());
            return;
        }
        // Null and empty text both count as missing.
        auto manca = [&rs](const char* colonna) {
            const vb::Variant v = rs->value(QString::fromLatin1(colonna));
            return v.isNull() || v.toText().isEmpty();
        };
        QString mancanti;
        if (manca("Denominazione1")) mancanti += QStringLiteral("\n\rdenominazione");
        if (manca("codiceStato")) mancanti += QStringLiteral("\n\rstato della sede");
        // The comparison is true when exactly one of the two is missing. A chamber without a REA
        // number gives false != true and is refused; both present or both absent gives equal
        // values and passes.
        if (manca("CCIAAdi") != manca("numeroREA"))
            mancanti += QStringLiteral("\n\rPosizione (sigla pv) o Numero REA (entrare nell'anagrafica e completarli)");
        if (!mancanti.isEmpty()) {
            rs->close();
            ui::msgBox(QStringLiteral("Per l'impresa selezionata mancano le seguenti informazioni:") + mancanti +
                           QStringLiteral("\rCompletarle prima di procedere tramite il tasto anagrafica imprese"),
                       ui::vbExclamation, QStringLiteral("DATI INCOMPLETI"));
            return;
        }
        // Kept open on purpose, unlike on the refusals above, because the opener returns it to the
        // caller.
        rsPersona_ = rs;
    } catch (const vb::Errore& e) {
        rsPersona_.reset();
        if (!segnalaAvviso(e))
            ui::msgBox(erroreTesto(e), ui::vbCritical, QStringLiteral("cmdInserisci"));
        return;
    }
    idPersona_ = id;
    nome_ = cboPersona->text();
    tipoSoggetto_ = cboTipoSoggetto->text();
    statoControllo_ = cboStatoControllo->text();
    tipoControllo_ = cboTipoControllo->text();
    // Converted only after completaData has accepted the box, so the text read here is the
    // completed date and not what was first typed.
    dataRiferimento_ = vb::Variant(dtpDataRiferimento->text().trimmed()).toQDate();
    descrizione_ = txtDescrizione->text();
    // Must precede unload: the opener looks at this flag as soon as the modal show returns, and
    // would otherwise discard everything stored above.
    annullato_ = false;
    unload();
}
