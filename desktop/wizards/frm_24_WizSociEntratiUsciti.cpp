/*
 * Edits one stored movement of partners, a row of G_TRASFERIMENTI with its date, note and the
 * partners entering or leaving. The static opener builds the window and passes control to apri,
 * which fills the boxes and the list and then blocks until the window closes. The list is the
 * working copy: adding and removing partners touches it alone, and scrivi later replaces the
 * stored partner rows with its content. The item key, the text and the subitems therefore carry
 * what the save needs, and the loading, adding and saving code must agree on their format.
 */
#include "desktop/wizards/frm_24_WizSociEntratiUsciti.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/wizards/CampiAutocomposizione.h"
#include "desktop/wizards/SoggettoRegistro.h"
#include "desktop/wizards/frm_17_InserisciTitolare.h"
#include "platform/vb/Errore.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {

QString testo(dao::Recordset& rs, const char* colonna) { return rs.value(QString::fromLatin1(colonna)).toText(); }

}  // namespace

// Builds the controls on a grid of five rows and three columns and wires their handlers. No data
// is read here: apri fills the window afterwards, so the controls must all exist once this
// returns.
frm_24_WizSociEntratiUsciti::frm_24_WizSociEntratiUsciti()
    : FinestraScrittura(QStringLiteral("frm_24_WizSociEntratiUsciti")) {
    setCaption(QStringLiteral("(24) Soci entrati/usciti"));
    auto nomina = [](ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); };
    auto* g = new QGridLayout(body());
    auto* titolo = new ui::Label(body(), QStringLiteral("Socio entrato o uscito"));
    titolo->setFontBold(true);
    g->addWidget(titolo, 0, 0, 1, 3);
    g->addWidget(new ui::Label(body(), QStringLiteral("Data ingresso/uscita...........")), 1, 0);
    dtpData = new ui::TextBox(body());
    nomina(dtpData, "dtpData");
    // Ten characters are exactly the length of dd/MM/yyyy, the format in which apri shows a stored
    // date.
    dtpData->setMaxLength(10);
    dtpData->setMaximumWidth(ui::pixels(1400));
    g->addWidget(dtpData, 1, 1);
    g->addWidget(new ui::Label(body(), QStringLiteral("Socio entrante - uscente......")), 2, 0, Qt::AlignTop);
    lsvSocioEntratoUscito = new ui::ListView(body());
    nomina(lsvSocioEntratoUscito, "lsvSocioEntratoUscito");
    // aggiungiVoce refers to the icons by the keys "giuridica" and "fisica", so the image list has
    // to be filled and attached before the first item is added.
    imlSoggetti = new ui::ImageList(this, QStringLiteral("imlSoggetti"));
    CampiAutocomposizione::immaginiSoggetti(*imlSoggetti);
    lsvSocioEntratoUscito->setSmallIcons(imlSoggetti);
    g->addWidget(lsvSocioEntratoUscito, 2, 1);
    auto* comandi = new QVBoxLayout;
    cmdNuovoSocioEntratoUscito = new ui::CommandButton(body(), QStringLiteral("&Inserisci"));
    nomina(cmdNuovoSocioEntratoUscito, "cmdNuovoSocioEntratoUscito");
    cmdEliminaSocio = new ui::CommandButton(body(), QStringLiteral("&Elimina"));
    nomina(cmdEliminaSocio, "cmdEliminaSocio");
    comandi->addWidget(cmdNuovoSocioEntratoUscito);
    comandi->addWidget(cmdEliminaSocio);
    comandi->addStretch(1);
    g->addLayout(comandi, 2, 2);
    g->addWidget(new ui::Label(body(), CampiAutocomposizione::didascaliaNote(46)), 3, 0,
                 Qt::AlignTop);
    txtNote = new ui::TextBox(body(), true);
    nomina(txtNote, "txtNote");
    txtNote->setMaximumHeight(ui::pixels(900));
    g->addWidget(txtNote, 3, 1);
    lblNote = CampiAutocomposizione::linkNote(body());
    nomina(lblNote, "lblNote");
    g->addWidget(lblNote, 3, 2, Qt::AlignTop);
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    cmdFine = new ui::CommandButton(body(), QStringLiteral("&Ok"));
    nomina(cmdFine, "cmdFine");
    cmdAnnulla = new ui::CommandButton(body(), QStringLiteral("&Annulla"));
    nomina(cmdAnnulla, "cmdAnnulla");
    riga->addWidget(cmdFine);
    riga->addWidget(cmdAnnulla);
    g->addLayout(riga, 4, 0, 1, 3);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);

    dtpData->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaData(k); };
    dtpData->onLostFocus = [this] { CampiAutocomposizione::completaData(*dtpData); };
    txtNote->onLostFocus = [this] { CampiAutocomposizione::normalizza(*txtNote); };
    lblNote->onClick = [this] { CampiAutocomposizione::importaNota(*txtNote, QStringLiteral("IntS")); };
    cmdNuovoSocioEntratoUscito->onClick = [this] { cmdNuovoSocioEntratoUscito_Click(); };
    cmdEliminaSocio->onClick = [this] { cmdEliminaSocio_Click(); };
    // The button itself neither checks nor writes: the checks are in primaDellaScrittura and the
    // statements in scrivi, both overrides of the base class.
    cmdFine->onClick = [this] { conferma(QStringLiteral("Salva")); };
    cmdAnnulla->onClick = [this] { unload(); };
    // Drops the window's hold on the row set of partners. The list does not depend on it, since
    // apri copies the values into items.
    onUnload = [this](bool&) { rsSociEU_.reset(); };
    onLoad = [this] { funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma")); };
    moveTwips(0, 0, 8800, 5200);
}

// ---- opening ----------------------------------------------------------------------------------

void frm_24_WizSociEntratiUsciti::OpenfrmWizSociEntratiUsciti(long idModulo, bool quote, bool modifica,
                                                              dao::RecordsetPtr rsSociEU, long IDSocio, long IDINTS) {
    Q_UNUSED(quote);
    Q_UNUSED(IDSocio);
    // The window lives on the stack, which works because apri shows it modally and returns after
    // it has closed. A show that did not block would destroy the window at once.
    frm_24_WizSociEntratiUsciti w;
    w.apri(idModulo, modifica, std::move(rsSociEU), IDINTS);
}

// The column order is a contract with aggiungiVoce and scrivi: the item text is the first column,
// and subitems 1, 2 and 3 are the tax code, the role code and its description.
void frm_24_WizSociEntratiUsciti::impostaColonneElenco() {
    lsvSocioEntratoUscito->clearColumns();
    lsvSocioEntratoUscito->addColumn(QStringLiteral("Persona"), 3400);
    lsvSocioEntratoUscito->addColumn(QStringLiteral("Cod Fisc"), 2500, QString(), ui::lvwColumnCenter);
    lsvSocioEntratoUscito->addColumn(QStringLiteral("Tipo"), 550);
    lsvSocioEntratoUscito->addColumn(QString(), 950);
}

// Appends one partner to the list. The flag impresa just picks the icon; scrivi later tells a
// company from a person by the first letter of chiave, so the two must agree.
void frm_24_WizSociEntratiUsciti::aggiungiVoce(const QString& chiave, const QString& nome, bool impresa,
                                               const QString& codiceFiscale, const QString& ruolo,
                                               const QString& descrizione) {
    // Index -1 puts the item at the end, and cmdNuovoSocioEntratoUscito_Click counts on this when
    // it selects the last item as the new one.
    ui::ListItem* v = lsvSocioEntratoUscito->addItem(
        -1, chiave, nome, vb::Variant(impresa ? QStringLiteral("giuridica") : QStringLiteral("fisica")));
    v->setSubItem(1, codiceFiscale);
    v->setSubItem(2, ruolo);
    v->setSubItem(3, descrizione);
}

void frm_24_WizSociEntratiUsciti::apri(long idModulo, bool modifica, dao::RecordsetPtr rsSociEU, long IDINTS) {
    load();
    idTrasferimento_ = idModulo;
    datiModificati = false;
    impostaColonneElenco();
    // Zero means a new movement: just the parent key is kept, for the INSERT in scrivi. With
    // idModulo 0 and IDINTS 12, for example, the new row gets IDModulo_INTS 12. For a stored
    // movement IDINTS is not used, as the UPDATE leaves that column alone.
    if (idModulo == 0) {
        idINTS_ = IDINTS;
    } else if (modifica) {
        rsSociEU_ = std::move(rsSociEU);
        dao::Database& db = *globali().dbZelvo;
        auto t = db.openRecordset(QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDTrasferimento = ?"),
                                  {vb::Variant(idModulo)}, dao::dbOpenSnapshot);
        if (!t->eof()) {
            const vb::Variant data = t->value(QStringLiteral("data"));
            // A null date leaves the box unfilled, and controllaDati then asks for a date before
            // the movement can be saved again.
            if (!data.isNull()) dtpData->setText(data.toQDate().toString(QStringLiteral("dd/MM/yyyy")));
            txtNote->setText(testo(*t, "Annotazioni"));
        }
        t->close();
        // bof and eof true together mean an empty row set, on which moveFirst would raise an
        // error.
        if (rsSociEU_ && !(rsSociEU_->bof() && rsSociEU_->eof())) {
            for (rsSociEU_->moveFirst(); !rsSociEU_->eof(); rsSociEU_->moveNext()) {
                dao::Recordset& r = *rsSociEU_;
                const vb::Variant giuridica = r.value(QStringLiteral("personaGiuridica"));
                // A row counts as a natural person when the flag is present and false and Nome is
                // not null. A null flag or a null Nome makes it a company, listed by
                // cognomeDenominazione alone and keyed with "G".
                const bool persona = !giuridica.isNull() && !giuridica.toBool() && !r.value(QStringLiteral("Nome")).isNull();
                const QString nome = persona ? testo(r, "cognomeDenominazione") + QLatin1Char(' ') + testo(r, "Nome")
                                             : testo(r, "cognomeDenominazione");
                const QString cf = testo(r, "codiceFiscale");
                const QString ruolo = testo(r, "codiceTipoRuolo");
                // A loaded partner is keyed by its registry key, as an added
                // one is, so that adding it again is refused; one the
                // registry no longer holds keeps its row key apart.
                const long registro = SoggettoRegistro::chiave(db, !persona, cf, nome);
                // The "#" keeps the two number ranges apart: registry key 57 gives "F57", while
                // row key 57 of a person missing from the registry gives "F#57". The first letter
                // stays the same, which is the part scrivi reads.
                const QString lettera = persona ? QStringLiteral("F") : QStringLiteral("G");
                const QString chiave = registro > 0 ? lettera + QString::number(registro)
                                                    : lettera + QLatin1Char('#') + testo(r, "IDTrasferimentoPersona");
                // Any code other than "US" is shown as entering. The description is for display;
                // the role code in subitem 2 is what gets stored.
                aggiungiVoce(chiave, nome, !persona, cf, ruolo,
                             ruolo == QLatin1String("US") ? QStringLiteral("Uscente") : QStringLiteral("Entrante"));
            }
        }
    }
    centre();
    // Blocks until the window closes, so the list and the boxes must be filled before this call.
    show(ui::vbModal);
}

// ---- partners ----------------------------------------------------------------------------------

void frm_24_WizSociEntratiUsciti::cmdNuovoSocioEntratoUscito_Click() {
    try {
        QString tipo, nome, ruolo, descrizione;
        long id = 0;
        newZelvoDll3::clsDatiAnagrafici soggetto;
        // The dialog returns its choice through the reference arguments. An empty nome ends the
        // handler with the list unchanged.
        frm_17_InserisciTitolare::OpenFrmInserisciSocioEntranteUscente(tipo, id, nome, ruolo, descrizione, soggetto);
        if (nome.isEmpty()) return;
        const bool impresa = tipo == QLatin1String("G");
        // The letter is needed because companies and persons can share a number: company 12
        // becomes "G12" and person 12 "F12", so they do not clash in the duplicate test below.
        const QString chiave = (impresa ? QStringLiteral("G") : QStringLiteral("F")) + QString::number(id);
        // List items are numbered from 1. The role is not part of the key, so a partner already
        // listed as entering cannot be added again as leaving.
        for (int i = 1; i <= lsvSocioEntratoUscito->itemCount(); ++i)
            if (lsvSocioEntratoUscito->item(i)->key() == chiave) {
                ui::msgBox(QStringLiteral("ATTENZIONE! Questa persona è già inserita."), ui::vbExclamation,
                           QStringLiteral("Inserisci socio entrante/uscente"));
                return;
            }
        // Same form as in apri, surname, a space and the name, because scrivi passes this text to
        // the registry lookup together with the tax code.
        const QString testoVoce = impresa ? soggetto.CognomeDenom : soggetto.CognomeDenom + QLatin1Char(' ') + soggetto.Nome;
        aggiungiVoce(chiave, testoVoce, impresa, soggetto.CodFiscal, ruolo, descrizione);
        lsvSocioEntratoUscito->setSelectedItem(lsvSocioEntratoUscito->item(lsvSocioEntratoUscito->itemCount()));
        lsvSocioEntratoUscito->takeFocus();
    } catch (const vb::Errore& e) {
        if (!segnalaAvviso(e))
            ui::msgBox(QStringLiteral("Errore n.") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                       ui::vbCritical, QStringLiteral("Inserisci socio entrante/uscente"));
    }
}

// Removes the selected item from the list and nothing else; a stored partner disappears from the
// database when scrivi rewrites the rows.
void frm_24_WizSociEntratiUsciti::cmdEliminaSocio_Click() {
    ui::ListItem* v = lsvSocioEntratoUscito->selectedItem();
    if (!v) return;
    lsvSocioEntratoUscito->removeItem(vb::Variant(v->index()));
    lsvSocioEntratoUscito->takeFocus();
}

// ---- save ----------------------------------------------------------------------------------------

bool frm_24_WizSociEntratiUsciti::controllaDati() {
    // The problems are gathered so that one message can report both a missing partner and a
    // missing date. Each line starts with "\r", which trimmed() strips, so a blank result means
    // that nothing was found.
    QString messaggio;
    if (lsvSocioEntratoUscito->itemCount() == 0) {
        messaggio += QStringLiteral("\r- Non è stato inserito alcun socio entrante/uscente");
        cmdNuovoSocioEntratoUscito->takeFocus();
    }
    if (dtpData->text().isEmpty()) messaggio += QStringLiteral("\r- Non è stata inserita la data");
    if (messaggio.trimmed().isEmpty()) return true;
    ui::msgBox(messaggio, ui::vbInformation, QStringLiteral("Controllo dati"));
    return false;
}

bool frm_24_WizSociEntratiUsciti::primaDellaScrittura() { return controllaDati(); }

// Writes the header first, because the partner rows need its key, then replaces those rows with
// the list. Everything goes through the connection of s, so that it belongs to the same write.
void frm_24_WizSociEntratiUsciti::scrivi(ScritturaUnica::Scrittura& s) {
    dao::Database& db = s.db();
    const vb::Variant data(vb::Variant(dtpData->text().trimmed()).toQDate());
    long id = idTrasferimento_;
    if (id != 0) {
        // An UPDATE that matches no row is not an error, so a movement deleted in the meantime has
        // to be detected here; otherwise partner rows would be inserted for a header that does not
        // exist.
        auto t = db.openRecordset(QStringLiteral("SELECT IDTrasferimento FROM G_TRASFERIMENTI WHERE IDTrasferimento = ?"),
                                  {vb::Variant(id)}, dao::dbOpenSnapshot);
        const bool trovato = !t->eof();
        t->close();
        if (!trovato) s.rifiuta(QStringLiteral("Trasferimento non trovato!"), ui::vbCritical, QStringLiteral("Salva"));
        db.execute(QStringLiteral("UPDATE G_TRASFERIMENTI SET data = ?, Annotazioni = ? WHERE IDTrasferimento = ?"),
                   {data, vb::Variant(txtNote->text()), vb::Variant(id)}, dao::dbFailOnError);
    } else {
        id = s.nuovaChiave(QStringLiteral("G_TRASFERIMENTI"), QStringLiteral("idTrasferimento"));
        // The type code '08' and the parent key are set on insertion only; the UPDATE above
        // changes just the date and the note.
        db.execute(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDModulo_INTS, codiceTipoTrasferimento, "
                                  "data, Annotazioni) VALUES (?, ?, '08', ?, ?)"),
                   {vb::Variant(id), vb::Variant(idINTS_), data, vb::Variant(txtNote->text())}, dao::dbFailOnError);
        // The key is the window's only once the write has committed.
        s.dopoConferma([this, id] { idTrasferimento_ = id; });
    }
    // Deleting and inserting again covers additions and removals alike without tracking them. The
    // partner rows therefore get new keys at every save. For a new movement there is nothing to
    // delete.
    db.execute(QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ?"), {vb::Variant(id)},
               dao::dbFailOnError);
    for (int i = 1; i <= lsvSocioEntratoUscito->itemCount(); ++i) {
        const ui::ListItem& v = *lsvSocioEntratoUscito->item(i);
        // Both "F57" and "F#57" give a person here; the rest of the key is not used, and the
        // registry key is looked up again from the tax code and the text.
        const bool impresa = v.key().left(1).toUpper() != QLatin1String("F");
        const long registro = SoggettoRegistro::chiave(db, impresa, v.subItem(1), v.text());
        // A partner the registry no longer holds would replace its stored row
        // with an empty one: the save is refused instead.
        if (registro <= 0)
            s.rifiuta(QStringLiteral("Soggetto non trovato nell'anagrafica: ") + v.text() +
                          QStringLiteral("\rOperazione di salvataggio annullata!"),
                      ui::vbCritical, QStringLiteral("Salva"));
        // The personal data stored come from the registry as it stands at the save, not from the
        // list, so a birth date corrected there reaches this row. The role code alone is taken
        // from the list item.
        const SoggettoRegistro sog = SoggettoRegistro::leggi(db, impresa, registro);
        const long idParte = s.nuovaChiave(QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("idTrasferimentoPersona"));
        // For a company Nome, dataNascita and sesso are stored as null; a person without a birth
        // date gets a null there too, instead of a converted empty value.
        db.execute(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, "
                                  "codiceTipoRuolo, codiceFiscale, cognomeDenominazione, Nome, dataNascita, sesso, "
                                  "CodiceCittadinanza, personaGiuridica) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {vb::Variant(idParte), vb::Variant(id), vb::Variant(v.subItem(2)), vb::Variant(sog.codiceFiscale),
                    vb::Variant(sog.cognomeDenominazione), impresa ? vb::Variant::null() : vb::Variant(sog.nome),
                    impresa || sog.dataNascitaTesto().isEmpty() ? vb::Variant::null()
                                                                : vb::Variant(sog.dataNascita.toQDate()),
                    impresa ? vb::Variant::null() : vb::Variant(sog.sesso),
                    vb::Variant(sog.cittadinanza),  // a company's: the state of its seat
                    vb::Variant(impresa)},
                   dao::dbFailOnError);
    }
}
