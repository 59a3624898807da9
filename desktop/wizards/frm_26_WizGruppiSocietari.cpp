/*
 * Edits the company group declaration of one INT S form row in three steps: the header, the list
 * of controlling subjects and a closing page. apri fills the controls, from the database when
 * modifying, and until the save everything lives in the controls and in memorizzati_, the stored
 * identity of each loaded subject under its list key. scrivi then writes the header and one new
 * row per listed subject in a single transaction. List cells carry codes as "description [code]",
 * built by voceCodice and taken apart by getCodice, so the two formats must stay in step.
 */
#include "desktop/wizards/frm_26_WizGruppiSocietari.h"

#include "automation/model/clsDatiAnagrafici.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/data/DatiAnagraficiPratica.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/wizards/CampiAutocomposizione.h"
#include "desktop/wizards/SoggettoRegistro.h"
#include "desktop/wizards/frm_27_InserisciPersonaXgruppo.h"
#include "platform/vb/Errore.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// scrivi stores what getCodice finds between the brackets, here "E", so the bracketed part has to
// stay even if the wording changes.
const QString kControllante = QStringLiteral("CONTROLLANTE [E]");

QString testo(dao::Recordset& rs, const char* colonna) { return rs.value(QString::fromLatin1(colonna)).toText(); }

// "<description> [<code>]" of a code of tabella; "[<code>]" for a code the
// table lacks, so that a save writes it back; "" for no code.
QString voceCodice(dao::Database& db, const QString& tabella, const QString& codice) {
    if (codice.isEmpty()) return QString();
    auto rs = db.openRecordset(QStringLiteral("SELECT DESCRIZIONE FROM ") + tabella + QStringLiteral(" WHERE CODICE = ?"),
                               {vb::Variant(codice)}, dao::dbOpenSnapshot);
    const QString voce = rs->eof() ? QStringLiteral("[") + codice + QLatin1Char(']')
                                   : rs->fields(0).value().toText() + QStringLiteral(" [") + codice + QLatin1Char(']');
    rs->close();
    return voce;
}

// A date "dd/mm/yyyy" of the list or of a box; anything else is the
// language's type mismatch, which rolls the save back.
QDate dataDa(const QString& testoData) {
    const QDate d = QDate::fromString(testoData.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw vb::Errore(vb::err::TipoNonCorrispondente);
    return d;
}

// Keeps columns that do not apply to a kind of subject null instead of empty: given name and sex
// for a company, province and REA number for a person.
vb::Variant testoONull(bool scrivere, const QString& t) { return scrivere ? vb::Variant(t) : vb::Variant::null(); }

}  // namespace

frm_26_WizGruppiSocietari::frm_26_WizGruppiSocietari() : Autocomposizione(QStringLiteral("frm_26_WizGruppiSocietari")) {
    setCaption(QStringLiteral("(26) Gruppi Societari"));
    lblTitolo->setCaption(QStringLiteral("Dati dei soggetti controllanti che esercitano attività di direzione e coordinamento"));
    lblTitolo->setFontBold(true);
    cmdAnnulla->setCaption(QStringLiteral("&Annulla"));
    auto nomina = [](ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); };
    // The index given here is the step number that impostaPasso and verificaPasso test and that
    // apri opens on, so the pages have to be created in the order 0, 1, 2.
    auto pagina = [this](int i) {
        auto* p = picStep.add(i, new ui::PictureBox(body()));
        aggiungiPasso(p);
        return p;
    };

    // Step 0: the declaration.
    ui::PictureBox* p0 = pagina(0);
    auto* g0 = new QGridLayout(p0);
    g0->addWidget(new ui::Label(p0, QStringLiteral("Tipo elenco ........................")), 0, 0);
    TxtTipoElenco = new ui::TextBox(p0);
    nomina(TxtTipoElenco, "TxtTipoElenco");
    TxtTipoElenco->setMaxLength(1);
    TxtTipoElenco->setMaximumWidth(ui::pixels(495));
    g0->addWidget(TxtTipoElenco, 0, 1);
    cboTipoElenco = new ui::ComboBox(p0, ui::vbComboDropDownList);
    nomina(cboTipoElenco, "cboTipoElenco");
    g0->addWidget(cboTipoElenco, 0, 2, 1, 2);
    g0->addWidget(new ui::Label(p0, QStringLiteral("Tipo soggetto ..................")), 1, 0);
    cboTipoSoggetto = new ui::ComboBox(p0, ui::vbComboDropDownList);
    nomina(cboTipoSoggetto, "cboTipoSoggetto");
    g0->addWidget(cboTipoSoggetto, 1, 1, 1, 3);
    g0->addWidget(new ui::Label(p0, QStringLiteral("Data dichiarazione ............")), 2, 0);
    dtpDataDichiarazione = new ui::TextBox(p0);
    nomina(dtpDataDichiarazione, "dtpDataDichiarazione");
    dtpDataDichiarazione->setMaxLength(10);
    dtpDataDichiarazione->setMaximumWidth(ui::pixels(1400));
    CampiAutocomposizione::centra(*dtpDataDichiarazione);
    g0->addWidget(dtpDataDichiarazione, 2, 1, 1, 2);
    Frame1 = new ui::Frame(p0);
    nomina(Frame1, "Frame1");
    auto* azioni = new QHBoxLayout(Frame1);
    optIscrizione = new ui::OptionButton(Frame1, QStringLiteral("iscrizione"));
    nomina(optIscrizione, "optIscrizione");
    optCancellazione = new ui::OptionButton(Frame1, QStringLiteral("cancellazione"));
    nomina(optCancellazione, "optCancellazione");
    azioni->addWidget(optIscrizione);
    azioni->addWidget(optCancellazione);
    azioni->addStretch(1);
    g0->addWidget(Frame1, 3, 1, 1, 3);
    g0->addWidget(new ui::Label(p0, CampiAutocomposizione::didascaliaNote()), 4, 0, Qt::AlignTop);
    txtNote = new ui::TextBox(p0, true);
    nomina(txtNote, "txtNote");
    g0->addWidget(txtNote, 4, 1, 1, 2);
    lblNote = CampiAutocomposizione::linkNote(p0);
    nomina(lblNote, "lblNote");
    g0->addWidget(lblNote, 4, 3, Qt::AlignTop);
    g0->setColumnStretch(2, 1);
    g0->setRowStretch(4, 1);

    // Step 1: the subjects.
    ui::PictureBox* p1 = pagina(1);
    auto* v1 = new QVBoxLayout(p1);
    lblIndicazioni = new ui::Label(p1, QStringLiteral("Dati dei soggetti esercitanti attività di direzione e coordinamento"));
    nomina(lblIndicazioni, "lblIndicazioni");
    v1->addWidget(lblIndicazioni);
    auto* riga = new QHBoxLayout;
    lsvPersone = new ui::ListView(p1);
    nomina(lsvPersone, "lsvPersone");
    IL = new ui::ImageList(this, QStringLiteral("IL"));
    CampiAutocomposizione::immaginiSoggetti(*IL);
    lsvPersone->setSmallIcons(IL);
    riga->addWidget(lsvPersone, 1);
    auto* comandi = new QVBoxLayout;
    cmdNuovo = new ui::CommandButton(p1, QStringLiteral("&Nuovo..."));
    nomina(cmdNuovo, "cmdNuovo");
    cmdElimina = new ui::CommandButton(p1, QStringLiteral("&Elimina"));
    nomina(cmdElimina, "cmdElimina");
    comandi->addWidget(cmdNuovo);
    comandi->addWidget(cmdElimina);
    comandi->addStretch(1);
    riga->addLayout(comandi);
    v1->addLayout(riga, 1);

    // Step 2.
    ui::PictureBox* p2 = pagina(2);
    auto* v2 = new QVBoxLayout(p2);
    auto* fine = new ui::Label(p2, QStringLiteral("Sono stati raccolti tutti i dati necessari. Premere il pulsante "
                                                  "\"Fine !\" per proseguire."));
    fine->setWordWrap(true);
    v2->addWidget(fine);
    v2->addStretch(1);

    cboTipoElenco->onClick = [this] { cboTipoElenco_Click(); };
    TxtTipoElenco->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaLettere(k); };
    TxtTipoElenco->onChange = [this] { TxtTipoElenco_Change(); };
    TxtTipoElenco->onLostFocus = [this] { TxtTipoElenco_LostFocus(); };
    cboTipoSoggetto->onClick = [this] { modificato(); };
    dtpDataDichiarazione->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaData(k); };
    dtpDataDichiarazione->onChange = [this] { modificato(); };
    dtpDataDichiarazione->onLostFocus = [this] { CampiAutocomposizione::completaData(*dtpDataDichiarazione); };
    // The two actions are optional: the key handler clears a chosen button, after which neither is
    // set and scrivi stores both iscrizione and cancellazione as false. Clearing goes through
    // modificato like a click, so that it counts as a change.
    for (ui::OptionButton* o : {optIscrizione, optCancellazione}) {
        o->onClick = [this] { modificato(); };
        o->onKeyDown = [this, o](int& tasto, int) {
            if (tasto != 46) return;
            o->setValue(false);
            modificato();
        };
    }
    txtNote->onChange = [this] { modificato(); };
    lblNote->onClick = [this] { CampiAutocomposizione::importaNota(*txtNote, QStringLiteral("IntS")); };
    cmdNuovo->onClick = [this] { cmdNuovo_Click(); };
    cmdElimina->onClick = [this] { cmdElimina_Click(); };
    // The last step has no checks of its own.
    cmdFine->onClick = [this] { conferma(QStringLiteral("Salva")); };
    onLoad = [this] { funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma")); };
    moveTwips(0, 0, 12600, 5600);
}

// ---- opening --------------------------------------------------------------------------------------

void frm_26_WizGruppiSocietari::OpenfrmWizGruppi(long& myIDINTS, bool& modifica) {
    // Both tables hang from this key through IDMODULO_INTS, so without it there is nothing to load
    // or to attach a new declaration to, and no window opens. The two reference arguments are only
    // read; the caller gets nothing back through them.
    if (myIDINTS == 0) {
        ui::msgBox(QStringLiteral("IDINTS non valorizzato!"), ui::vbCritical, QStringLiteral("forma_load"));
        return;
    }
    frm_26_WizGruppiSocietari w;
    w.apri(myIDINTS, modifica);
}

// Order matters: the combos and the columns must be ready before caricaDichiarazione, which
// selects a list type and fills the cells of the list. idINTS_ and modifica_ are kept because
// scrivi needs them again at the save.
void frm_26_WizGruppiSocietari::apri(long idINTS, bool modifica) {
    load();
    idINTS_ = idINTS;
    modifica_ = modifica;
    datiModificati = false;
    cboTipoSoggetto->clear();
    // The combo holds this one entry and is selected at once, because impostaPasso keeps the
    // forward button disabled while the subject is empty. For a new declaration getCodice turns it
    // into "F", the stored codiceSoggettoDichiarante.
    cboTipoSoggetto->addItem(QStringLiteral("SOGGETTO A CONTROLLO [F]"));
    cboTipoSoggetto->setListIndex(0);
    commonCombo::CaricaComboLookup(*cboTipoElenco, QStringLiteral("TABELLA_GRP"), QStringLiteral("CODICE"),
                                   QStringLiteral("DESCRIZIONE"), QString(), false, QStringLiteral("DESCRIZIONE"), true);
    impostaColonne();
    if (modifica) caricaDichiarazione();
    // Once shown, the window knows how wide its list stands.
    QTimer::singleShot(0, this, [this] { allargaAlleColonne(); });
    // Control comes back here only when the window closes, so the widening above has to be queued
    // first. An existing declaration opens on its list of subjects, a new one on the header.
    mostraModale(modifica ? 1 : 0);
}

// scrivi reads the cells by position, 1 to 5 after the name, so a column moved here must be moved
// there, in caricaDichiarazione and in cmdNuovo_Click too. "Tipo Soggetto" has width 0 and is not
// seen, yet its code is saved.
void frm_26_WizGruppiSocietari::impostaColonne() {
    lsvPersone->clearColumns();
    lsvPersone->addColumn(QStringLiteral("Denominazione"), 2800);
    lsvPersone->addColumn(QStringLiteral("Tipo Soggetto"), 0);
    lsvPersone->addColumn(QStringLiteral("Tipo dichiarazione"), 2000);
    lsvPersone->addColumn(QStringLiteral("Data Controllo"), 1300);
    lsvPersone->addColumn(QStringLiteral("Tipo Controllo"), 3300);
    lsvPersone->addColumn(QStringLiteral("Descrizione"), 3500);
}

// Only ever widens the window, and not beyond the screen. With a width of 800, 120 missing, a
// frame of 16 and 1900 available, the result is min(920, 1884) = 920; with 900 available it is
// min(920, 884) = 884. The frame is subtracted because resize sets the width without it.
void frm_26_WizGruppiSocietari::allargaAlleColonne() {
    const int manca = lsvPersone->widthForColumns() - lsvPersone->width();
    QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    if (manca <= 0 || !schermo) return;
    const int cornice = frameGeometry().width() - width();
    const int larga = qMin(width() + manca, schermo->availableGeometry().width() - cornice);
    if (larga <= width()) return;
    resize(larga, height());
    centre();
}

// Takes the text between the first "[" and the next "]": "CONTROLLANTE [E]" gives "E". Without a
// closing bracket the rest of the text counts, so "X [AB" gives "AB"; without an opening one the
// first three characters do, and an empty text stays empty.
QString frm_26_WizGruppiSocietari::getCodice(const QString& mystring) {
    const qsizetype aperta = mystring.indexOf(QLatin1Char('['));
    if (aperta < 0) return mystring.left(3);
    const qsizetype chiusa = mystring.indexOf(QLatin1Char(']'), aperta + 1);
    return chiusa < 0 ? mystring.mid(aperta + 1) : mystring.mid(aperta + 1, chiusa - aperta - 1);
}

// List items count from 1. Keys have to be unique because memorizzati_ is looked up by them: two
// rows sharing one would be saved with the same stored identity.
bool frm_26_WizGruppiSocietari::chiaveInElenco(const QString& chiave) const {
    for (int i = 1; i <= lsvPersone->itemCount(); ++i)
        if (lsvPersone->item(i)->key() == chiave) return true;
    return false;
}

// The subjects of the declaration of the wizard's INT S form row. A loaded
// subject still in the registry is keyed by its registry key, as an added
// one is, so that adding it again is refused; one the registry no longer
// holds keeps its row key apart ("#" and the row's key).
void frm_26_WizGruppiSocietari::caricaDichiarazione() {
    dao::Database& db = *globali().dbZelvo;
    // If the form row has more than one declaration, the one with the lowest key is edited. scrivi
    // repeats this query with the same order, so that what was shown and what is overwritten are
    // the same row.
    auto t = db.openRecordset(QStringLiteral("SELECT IDGruppoSocietario FROM MODULO_INTS_GRUPPI_SOCIETARI WHERE "
                                             "IDMODULO_INTS = ? ORDER BY IDGruppoSocietario"),
                              {vb::Variant(idINTS_)}, dao::dbOpenSnapshot);
    // Without a stored declaration the wizard still opens, with an empty list; in modify mode
    // scrivi then refuses the save.
    if (t->eof()) return;
    const long id = t->fields(0).value().toLong();
    t->close();
    caricaTestata(id);
    auto r = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_PERSONExGRUPPO_SOCIETARIO WHERE "
                                             "IDGruppoSocietario = ? ORDER BY IDPersonaXGruppo"),
                              {vb::Variant(id)}, dao::dbOpenSnapshot);
    for (; !r->eof(); r->moveNext()) {
        // A subject counts as a person only when the flag is stored as false; a null flag makes it
        // a company.
        const vb::Variant giuridica = r->value(QStringLiteral("personaGiuridica"));
        // The kind is the stored one, also for a person stored without first
        // name and sex.
        const bool persona = !giuridica.isNull() && !giuridica.toBool();
        // Keeps the identity as it was stored, because scrivi deletes the person rows before
        // writing them again and falls back on this copy for a subject that the registry no longer
        // yields.
        Memorizzato m;
        m.cognome = testo(*r, "cognomeDenominazione");
        m.nome = testo(*r, "Nome");
        m.codiceFiscale = testo(*r, "codiceFiscale");
        m.sesso = testo(*r, "sesso");
        m.stato = testo(*r, "codiceStato");
        m.provincia = testo(*r, "codiceProvincia");
        m.rea = testo(*r, "numeroREA");
        m.dataNascita = r->value(QStringLiteral("dataNascitaCostituzione"));
        const QString nome = persona ? (m.cognome + QLatin1Char(' ') + m.nome).trimmed() : m.cognome;
        const long registro = SoggettoRegistro::chiave(db, !persona, m.codiceFiscale,
                                                       persona ? m.cognome + QLatin1Char(' ') + m.nome : m.cognome);
        const QString lettera = persona ? QStringLiteral("F") : QStringLiteral("G");
        // A person with registry key 57 becomes "F57". If the registry has no match, or "F57" is
        // already listed, a row with key 12 becomes "F#12" instead. The leading letter must stay
        // in both forms, since scrivi tells persons from companies by it.
        QString chiave = lettera + QString::number(registro);
        if (registro <= 0 || chiaveInElenco(chiave))
            chiave = lettera + QLatin1Char('#') + testo(*r, "IDPersonaXGruppo");
        ui::ListItem* v = lsvPersone->addItem(-1, chiave, nome,
                                              vb::Variant(persona ? QStringLiteral("fisica") : QStringLiteral("giuridica")));
        const QString tipo = testo(*r, "codiceTipoSoggetto");
        // An empty type is treated as "E". Another type goes in bare, without brackets, and
        // getCodice later reads back its first three characters.
        v->setSubItem(1, tipo.isEmpty() || tipo == QLatin1String("E") ? kControllante : tipo);
        v->setSubItem(2, voceCodice(db, QStringLiteral("TABELLA_GRP"), testo(*r, "codiceStatoControllo")));
        const vb::Variant data = r->value(QStringLiteral("dataRiferimentoControllo"));
        if (!data.isNull()) v->setSubItem(3, data.toQDate().toString(QStringLiteral("dd/MM/yyyy")));
        v->setSubItem(4, voceCodice(db, QStringLiteral("TABELLA_TCT"), testo(*r, "codiceTipoControllo")));
        v->setSubItem(5, testo(*r, "descrizioneControllo"));
        lsvPersone->setSelectedItem(v);
        // The entry must use the same key as the list row: its presence is how scrivi tells a
        // loaded subject from one added in this session.
        memorizzati_.insert(chiave, m);
    }
    r->close();
}

// The first step shows the stored declaration (list type, date, action,
// notes), so that going back to it and on again keeps what is stored and
// what the user changes there is saved.
void frm_26_WizGruppiSocietari::caricaTestata(long idGruppo) {
    dao::Database& db = *globali().dbZelvo;
    auto t = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_GRUPPI_SOCIETARI WHERE IDGruppoSocietario = ?"),
                              {vb::Variant(idGruppo)}, dao::dbOpenSnapshot);
    if (t->eof()) return;
    // Comes before the options because choosing a list type can set them, or clear and disable
    // them, through cboTipoElenco_Click. The stored flags are applied afterwards and so prevail,
    // unless the type has disabled the frame.
    TxtTipoElenco->setText(testo(*t, "codiceElenco"));
    const vb::Variant data = t->value(QStringLiteral("dataDichiarazione"));
    if (!data.isNull() && !data.isEmpty())
        dtpDataDichiarazione->setText(data.toQDate().toString(QStringLiteral("dd/MM/yyyy")));
    const auto vero = [](const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); };
    if (Frame1->isEnabled()) {
        optIscrizione->setValue(vero(t->value(QStringLiteral("iscrizione"))));
        optCancellazione->setValue(vero(t->value(QStringLiteral("cancellazione"))));
    }
    txtNote->setText(testo(*t, "Annotazioni"));
}

// ---- steps ----------------------------------------------------------------------------------------

void frm_26_WizGruppiSocietari::modificato() {
    // The shared end of the edit handlers: it marks the data as changed and works out the buttons
    // again, since filling or emptying the list type decides whether the first step may be left.
    datiModificati = true;
    impostaPasso();
}

// A negative step means that none is current yet, as when the controls are filled before the
// window is shown; the buttons are then left alone. The first step needs a list type and a subject
// to go on, the second has no condition, so even an empty list may pass, and only the third
// enables cmdFine.
void frm_26_WizGruppiSocietari::impostaPasso() {
    const int passo = passoCorrente();
    if (passo < 0) return;
    cmdFine->setEnabled(passo == 2);
    cmdIndietro->setEnabled(passo != 0);
    cmdAvanti->setEnabled(passo == 0 ? !TxtTipoElenco->text().isEmpty() && !cboTipoSoggetto->text().isEmpty()
                                     : passo == 1);
}

// Returns false, after telling the user, when the header cannot be accepted; the other steps pass
// unchecked. Type "C" contradicts a registration and type "I" a cancellation. With neither action
// chosen both types pass, so the action is not compulsory.
bool frm_26_WizGruppiSocietari::verificaPasso(int passo) {
    if (passo != 0) return true;
    if (!txtNote->text().isEmpty()) CampiAutocomposizione::normalizza(*txtNote);
    const QString codice = TxtTipoElenco->text();
    if (codice == QLatin1String("C") && optIscrizione->value()) {
        ui::msgBox(QStringLiteral("Il valore di tipo elenco non è congruente con l'azione di ISCRIZIONE!"), ui::vbExclamation);
        return false;
    }
    if (codice == QLatin1String("I") && optCancellazione->value()) {
        ui::msgBox(QStringLiteral("Il valore di tipo elenco non è congruente con l'azione di CANCELLAZIONE!"),
                   ui::vbExclamation);
        return false;
    }
    if (dtpDataDichiarazione->text().trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("La data dichiarazione è obbligatoria!"), ui::vbInformation);
        dtpDataDichiarazione->takeFocus();
        return false;
    }
    // A date typed without leaving its box is completed (or refused) here.
    if (!CampiAutocomposizione::completaData(*dtpDataDichiarazione)) {
        dtpDataDichiarazione->takeFocus();
        return false;
    }
    return true;
}

// ---- the list type ----------------------------------------------------------------------------------

void frm_26_WizGruppiSocietari::cboTipoElenco_Click() {
    // Writing the code into the box runs TxtTipoElenco_Change, which reloads this combo for the
    // same code; the code is therefore read into a local variable first and the decisions below
    // rest on that.
    modificato();
    cboTipoElenco->setToolTipText(cboTipoElenco->text());
    const QString codice = commonCombo::GetCodiceCombo(*cboTipoElenco);
    TxtTipoElenco->setText(codice);
    // Enabled again before the type is examined, so that moving from "M" to another type gives the
    // actions back. "I" and "C" preselect the matching action, while "M" clears both and locks
    // them.
    Frame1->setEnabled(true);
    if (codice == QLatin1String("I")) {
        optIscrizione->setValue(true);
    } else if (codice == QLatin1String("C")) {
        optCancellazione->setValue(true);
    } else if (codice == QLatin1String("M")) {
        optIscrizione->setValue(false);
        optCancellazione->setValue(false);
        Frame1->setEnabled(false);
    }
}

// The box holds one character, so each one typed is looked up at once. A code without a match
// leaves the combo empty and the box is cleared, while an emptied box just drops the combo's
// selection, which keeps the two controls in agreement.
void frm_26_WizGruppiSocietari::TxtTipoElenco_Change() {
    modificato();
    const QString codice = TxtTipoElenco->text();
    if (codice.isEmpty()) {
        cboTipoElenco->setListIndex(-1);
        return;
    }
    commonCombo::CaricaComboLookup(*cboTipoElenco, QStringLiteral("TABELLA_GRP"), QStringLiteral("CODICE"),
                                   QStringLiteral("DESCRIZIONE"), codice, true, QStringLiteral("DESCRIZIONE"), true);
    if (cboTipoElenco->text().isEmpty()) TxtTipoElenco->setText(QString());
}

// A last check for a code that stands in the box while the combo has nothing selected; the box is
// emptied and takes the focus back.
void frm_26_WizGruppiSocietari::TxtTipoElenco_LostFocus() {
    if (TxtTipoElenco->text().isEmpty() || cboTipoElenco->listIndex() >= 0) return;
    ui::msgBox(QStringLiteral("Codice TipoElenco inserito non Corretto!"), ui::vbInformation,
               QStringLiteral("Gruppi Societari (26)"));
    TxtTipoElenco->setText(QString());
    TxtTipoElenco->takeFocus();
}

// ---- the subjects -----------------------------------------------------------------------------------

void frm_26_WizGruppiSocietari::cmdNuovo_Click() {
    try {
        long id = -1;
        QString nome, tipo, tipoSoggetto, statoControllo, tipoControllo, descrizione;
        bool modificaPersona = false;
        QDate data;
        frm_27_InserisciPersonaXgruppo::Openfrm_InserisciPersonaXGruppo(
            id, nome, tipo, modificaPersona, tipoSoggetto, statoControllo, data, tipoControllo, descrizione);
        // An empty name means that the dialog gave back no subject, and the list stays as it is.
        if (nome.isEmpty()) return;
        // Subjects added here are companies, hence the fixed "G". The format matches that of
        // loaded rows, so a company with id 57 gives "G57" and is refused if the declaration
        // already brought it in.
        const QString chiave = QStringLiteral("G") + QString::number(id);
        if (chiaveInElenco(chiave)) {
            ui::msgBox(QStringLiteral("ATTENZIONE!\rQuesta persona è già in elenco"), ui::vbExclamation,
                       QStringLiteral("Inserimento persona annullato"));
            return;
        }
        ui::ListItem* v = lsvPersone->addItem(-1, chiave, nome, vb::Variant(QStringLiteral("giuridica")));
        v->setSubItem(1, tipoSoggetto);
        v->setSubItem(2, statoControllo);
        // The date is held as text in the very format that dataDa parses when saving; a different
        // one here would make the save fail.
        v->setSubItem(3, data.toString(QStringLiteral("dd/MM/yyyy")));
        v->setSubItem(4, tipoControllo);
        v->setSubItem(5, descrizione);
        lsvPersone->setSelectedItem(v);
        lsvPersone->takeFocus();
    } catch (const vb::Errore& e) {
        if (!segnalaAvviso(e))
            ui::msgBox(QStringLiteral("Errore n.") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                       ui::vbCritical, QStringLiteral("cmdNuovo"));
    }
}

void frm_26_WizGruppiSocietari::cmdElimina_Click() {
    ui::ListItem* v = lsvPersone->selectedItem();
    if (!v) return;
    // Done while the item still exists to give its key. If the entry stayed behind, the same
    // company added again under the same key would pass for a loaded one, and scrivi would look it
    // up by its old stored identity.
    memorizzati_.remove(v->key());
    lsvPersone->removeItem(vb::Variant(v->index()));
    lsvPersone->takeFocus();
}

// ---- save -------------------------------------------------------------------------------------------

void frm_26_WizGruppiSocietari::scrivi(ScritturaUnica::Scrittura& s) {
    // Works through the database of the transaction, so that an error thrown at any row undoes the
    // header and the rows before it as well.
    dao::Database& db = s.db();
    long id = 0;
    if (!modifica_) {
        id = s.nuovaChiave(QStringLiteral("MODULO_INTS_GRUPPI_SOCIETARI"), QStringLiteral("IDGruppoSocietario"));
        const QString data = dtpDataDichiarazione->text().trimmed();
        // A registration takes precedence: cancellazione is stored as true only when iscrizione is
        // false, so the row cannot carry both.
        const bool iscrizione = optIscrizione->value();
        // The declaring subject is the one chosen on the first step (the
        // company under control), which the readers of the row expect.
        db.execute(QStringLiteral("INSERT INTO MODULO_INTS_GRUPPI_SOCIETARI (IDGruppoSocietario, IDMODULO_INTS, "
                                  "dataDichiarazione, codiceSoggettoDichiarante, codiceElenco, iscrizione, cancellazione, "
                                  "Annotazioni) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {vb::Variant(id), vb::Variant(idINTS_), data.isEmpty() ? vb::Variant::null() : vb::Variant(dataDa(data)),
                    vb::Variant(getCodice(cboTipoSoggetto->text())), vb::Variant(TxtTipoElenco->text()),
                    vb::Variant(iscrizione), vb::Variant(!iscrizione && optCancellazione->value()),
                    vb::Variant(txtNote->text())},
                   dao::dbFailOnError);
    } else {
        auto t = db.openRecordset(QStringLiteral("SELECT IDGruppoSocietario FROM MODULO_INTS_GRUPPI_SOCIETARI WHERE "
                                                 "IDMODULO_INTS = ? ORDER BY IDGruppoSocietario"),
                                  {vb::Variant(idINTS_)}, dao::dbOpenSnapshot);
        // Flag and key are read before the record set is closed. With no row found id is still 0,
        // and the refusal keeps that value from reaching the statements below.
        const bool trovata = !t->eof();
        if (trovata) id = t->fields(0).value().toLong();
        t->close();
        if (!trovata)
            s.rifiuta(QStringLiteral("Dichiarazione del gruppo societario non trovata!\rOperazione di salvataggio annullata!"),
                      ui::vbCritical, QStringLiteral("Salva"));
        // The first step shows the stored header: what it holds now is saved.
        const QString data = dtpDataDichiarazione->text().trimmed();
        const bool iscrizione = optIscrizione->value();
        // codiceSoggettoDichiarante is not among the updated columns, so an existing declaration
        // keeps the one it was stored with.
        db.execute(QStringLiteral("UPDATE MODULO_INTS_GRUPPI_SOCIETARI SET dataDichiarazione = ?, codiceElenco = ?, "
                                  "iscrizione = ?, cancellazione = ?, Annotazioni = ? WHERE IDGruppoSocietario = ?"),
                   {data.isEmpty() ? vb::Variant::null() : vb::Variant(dataDa(data)), vb::Variant(TxtTipoElenco->text()),
                    vb::Variant(iscrizione), vb::Variant(!iscrizione && optCancellazione->value()),
                    vb::Variant(txtNote->text()), vb::Variant(id)},
                   dao::dbFailOnError);
        // The person rows are replaced as a whole, so a subject removed from the list simply is
        // not written again. The rows that stay get new IDPersonaXGruppo values at each save,
        // which therefore do not identify a subject over time.
        db.execute(QStringLiteral("DELETE FROM MODULO_INTS_PERSONExGRUPPO_SOCIETARIO WHERE IDGruppoSocietario = ?"),
                   {vb::Variant(id)}, dao::dbFailOnError);
    }

    newZelvoDll3::clsDatiAnagrafici dati;
    for (int i = 1; i <= lsvPersone->itemCount(); ++i) {
        const ui::ListItem& v = *lsvPersone->item(i);
        const long idPersona =
            s.nuovaChiave(QStringLiteral("MODULO_INTS_PERSONExGRUPPO_SOCIETARIO"), QStringLiteral("IDPersonaXGruppo"));
        const bool impresa = v.key().left(1).toUpper() == QLatin1String("G");
        // One object serves the whole loop. Without emptying it, a subject missing from the
        // registry would inherit the identity of the one before, and the test for an empty
        // CognomeDenom would not notice.
        dati.Svuota();
        const auto memorizzato = memorizzati_.constFind(v.key());
        const bool caricato = memorizzato != memorizzati_.constEnd();
        // Who to look for: a loaded subject by its stored identity, an added
        // one by the name and tax code of its list text.
        QString nome, codiceFiscale, nomeProprio;
        if (caricato) {
            nome = memorizzato->cognome;
            codiceFiscale = memorizzato->codiceFiscale;
            nomeProprio = impresa ? QString() : memorizzato->nome;
        } else {
            // The text of an added row may be "name | tax code": "ALFA SRL | 123" gives "ALFA SRL"
            // and "123". Without a bar the whole text is the name and the tax code stays empty.
            const QString t = v.text();
            nome = t.section(QLatin1Char('|'), 0, 0).trimmed();
            codiceFiscale = t.contains(QLatin1Char('|')) ? t.section(QLatin1Char('|'), 1, 1).trimmed() : QString();
        }
        DatiAnagraficiPratica::CaricaDatiAnagraficiDaArchivio(dati, impresa ? QStringLiteral("I") : QStringLiteral("P"),
                                                              nome, codiceFiscale, nomeProprio);
        // Registry data come first, so a save refreshes a loaded subject with its present details.
        // Only when the lookup yields no name are the stored values used, so that the subject is
        // not lost from the declaration.
        if (dati.CognomeDenom.isEmpty()) {
            if (caricato) {
                dati.CognomeDenom = memorizzato->cognome;
                dati.CodFiscal = memorizzato->codiceFiscale;
                dati.Nome = memorizzato->nome;
                dati.sesso = memorizzato->sesso;
                dati.StatoRes = memorizzato->stato;
                dati.CCIAA = memorizzato->provincia;
                dati.REA = memorizzato->rea;
                if (!memorizzato->dataNascita.isNull())
                    dati.dataNascita = memorizzato->dataNascita.toQDate().toString(QStringLiteral("dd/MM/yyyy"));
            } else {
                // For an added subject the list text is all there is, so only name and tax code
                // are filled and the other fields stay as Svuota left them.
                dati.CognomeDenom = nome;
                dati.CodFiscal = codiceFiscale;
            }
        }
        // Brings a numeric REA to its plain form: " 00123 " becomes "123". Text that is not a
        // number, such as "AB12", is kept trimmed, and an empty one is stored as null by the
        // insert below.
        QString rea = dati.REA.trimmed();
        bool numero = false;
        const qlonglong n = rea.toLongLong(&numero);
        if (numero) rea = QString::number(n);
        // Only persons get this date; for a company the column is null even if the registry
        // supplied one. A person without a date gets null too, while one that dataDa cannot read
        // ends the save.
        const vb::Variant nascita = impresa || dati.dataNascita.isEmpty() ? vb::Variant::null()
                                                                          : vb::Variant(dataDa(dati.dataNascita));
        // Unlike the date of birth this one is compulsory: a blank cell makes dataDa throw, and
        // the whole save is undone.
        const vb::Variant riferimento(dataDa(v.subItem(3)));
        // The three coded cells are reduced to their codes by getCodice, while the description in
        // cell 5 is stored as it stands. Values are bound by position, so a column added to the
        // statement needs its value at the same place in the list.
        db.execute(QStringLiteral("INSERT INTO MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (IDPersonaXGruppo, "
                                  "IDGruppoSocietario, personaGiuridica, cognomeDenominazione, Nome, codiceFiscale, sesso, "
                                  "dataNascitaCostituzione, codiceStato, codiceProvincia, numeroREA, codiceTipoSoggetto, "
                                  "codiceStatoControllo, dataRiferimentoControllo, codiceTipoControllo, "
                                  "descrizioneControllo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {vb::Variant(idPersona), vb::Variant(id), vb::Variant(impresa), vb::Variant(dati.CognomeDenom),
                    testoONull(!impresa, dati.Nome), vb::Variant(dati.CodFiscal), testoONull(!impresa, dati.sesso), nascita,
                    vb::Variant(dati.StatoRes), testoONull(impresa, dati.CCIAA), testoONull(impresa && !rea.isEmpty(), rea),
                    vb::Variant(getCodice(v.subItem(1))), vb::Variant(getCodice(v.subItem(2))), riferimento,
                    vb::Variant(getCodice(v.subItem(4))), vb::Variant(v.subItem(5))},
                   dao::dbFailOnError);
    }
}
