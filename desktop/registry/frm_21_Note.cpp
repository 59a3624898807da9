/*
 * Runs the notes window around two pieces of shared state: idCorrente, the note the fields belong
 * to (-1 while a new one is typed), and modificato, whether they hold unsaved edits. OpenForm
 * loads the form, clicks the selected row to read its note into the fields, shows the window
 * modally and then hands idCorrente back. Clicking a row or starting a new note first passes
 * through RichiestaSalvataggio, which may save through SalvaElemento and Salva and so refill the
 * list. Fills from the table raise caricamentoInCorso, so that campoCambiato does not take them
 * for edits.
 */
#include "desktop/registry/frm_21_Note.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/IgnoraErrori.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "core/common/Stringa.h"
#include "core/common/commonChiavi.h"
#include "core/common/commonControlloInput.h"
#include "platform/ui/Clipboard.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

const QString CRn = QStringLiteral("\r");
const QString CRLFn = QStringLiteral("\r\n");
// Shown as the name in the one row of an empty list and compared again in lsvElementi_Click, so
// that a click on that row is not taken for a note.
const QString kSegnaposto = QStringLiteral("<Nessuna Nota inserita>");
const QString kOrigineMenu = QStringLiteral("MDIFrm");

// The message that trasformaTesto may give is dropped, so callers just get the converted text.
QString convertiNota(const QString& testo) {
    QString messaggio;
    return commonControlloInput::trasformaTesto(testo, messaggio);
}

// An error that segnalaAvviso takes on itself gets no second box; for the others coda follows the
// description directly, with no separator added.
void erroreNota(const QString& procedura, const vb::Errore& e, const QString& coda = QString()) {
    if (!segnalaAvviso(e))
        ui::msgBox(QStringLiteral("Errore n. ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description() + coda,
                   ui::vbCritical, procedura);
}

// The lines of a text file, in the code page of its bytes.
QStringList righeFile(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) throw vb::Errore(vb::err::FileNonTrovato);
    QString testo = win::decodeText(f.readAll());
    // CRLF has to go first: with lone CRs replaced before it, each CRLF would become two breaks
    // and add an empty line.
    testo.replace(CRLFn, QStringLiteral("\n"));
    testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList righe = testo.split(QLatin1Char('\n'));
    // A final line break ends the last line and starts no new one, so one empty piece is dropped.
    // An empty file splits into a single empty piece and therefore gives no lines, while a text
    // ending in two breaks keeps one empty line.
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    return righe;
}

}  // namespace

void installaArchivioNote() {
    // The window lives on the stack of this call: OpenForm returns after the modal window has
    // closed, and the answer travels back through the idNotaSelezionata reference, not through the
    // return value.
    puntiDiIngressoModuli().apriArchivioNote = [](long& idNotaSelezionata, const QString& formOrigine) {
        frm_21_Note finestra;
        finestra.OpenForm(idNotaSelezionata, formOrigine);
    };
}

frm_21_Note::frm_21_Note() : FinestraArchivio(QStringLiteral("frm_21_Note"), QStringLiteral("(21) Archivio Note")) {
    // The names are the keys by which tool() finds these tools elsewhere in the class, so a name
    // changed here has to change in those lookups too.
    aggiungiBanda(QStringLiteral("bndToolbar"),
                  {
                      {"lblFile", "File:", "", registro::Strumento::Etichetta},
                      {"cmdChiudi", "Chiudi", "Annulla selezione", registro::Strumento::Pulsante},
                      {"cmdSalva", "Salva", "Salva", registro::Strumento::Pulsante},
                      {"cmdNuovo", "Nuovo", "Nuovo", registro::Strumento::Pulsante},
                      {"cmdElimina", "Elimina", "Elimina", registro::Strumento::Pulsante},
                      {"miSeparator", "", "", registro::Strumento::Separatore},
                      {"cmdIconePiccole", "Icone Piccole", "Icone piccole", registro::Strumento::Interruttore},
                      {"cmdDettagli", "Dettagli", "Dettagli", registro::Strumento::Interruttore},
                      {"cmdIconeGrandi", "Icone", "Icone grandi", registro::Strumento::Interruttore},
                      {"cmdElenco", "Elenco", "Elenco", registro::Strumento::Interruttore},
                      {"txtRicerca", "Ricerca", "Scrivere qui il testo da cercare nel nome delle note",
                       registro::Strumento::CasellaTesto},
                      {"cmdFiltra", "Filtra", "Filtra le note in base al testo contenuto nella casella di ricerca",
                       registro::Strumento::Interruttore},
                  });
    aggiungiBanda(QStringLiteral("bndToolBar2"),
                  {
                      {"lblNote", "Note:", "", registro::Strumento::Etichetta},
                      {"cmdImportaNota", "Importa", "Importa da un file txt", registro::Strumento::Pulsante},
                      {"cmdIncolla", "Incolla", "Incolla dagli appunti", registro::Strumento::Pulsante},
                  });
    strumentiVista = {QStringLiteral("cmdIconeGrandi"), QStringLiteral("cmdElenco"), QStringLiteral("cmdDettagli")};
    comandiRegolanoRicerca = false;

    auto* contenuto = new QWidget;
    auto* colonna = new QVBoxLayout(contenuto);
    colonna->setContentsMargins(0, 4, 0, 0);
    const QFont tahoma = ui::font(QStringLiteral("Tahoma"), 8.25);
    LblDescNota = new ui::Label(contenuto, QStringLiteral("Nome"));
    LblDescNota->setName(QStringLiteral("LblDescNota"));
    LblDescNota->setFont(tahoma);
    LblDescNota->setFontBold(true);
    txtDescNota = new ui::TextBox(contenuto);
    txtDescNota->setName(QStringLiteral("txtDescNota"));
    txtDescNota->setFont(tahoma);
    TxtNota = new ui::TextBox(contenuto, true);
    TxtNota->setName(QStringLiteral("TxtNota"));
    cmdSeleziona = new ui::CommandButton(contenuto, QStringLiteral("Seleziona Nota"));
    cmdSeleziona->setName(QStringLiteral("cmdSeleziona"));
    cmdSeleziona->setFont(tahoma);
    cmdSeleziona->setFontBold(true);
    colonna->addWidget(LblDescNota);
    colonna->addWidget(txtDescNota);
    colonna->addWidget(TxtNota, 1);
    auto* fondo = new QHBoxLayout;
    fondo->addStretch(1);
    fondo->addWidget(cmdSeleziona);
    colonna->addLayout(fondo);
    impostaDettaglio(contenuto);
    txtDescNota->setEnabled(false);
    TxtNota->setEnabled(false);

    cmGestionFiles = new ui::CommonDialog(this, QStringLiteral("cmGestionFiles"));

    // Both fields share the change tracking and the key filter. The change handler also runs for
    // texts set by code, which is why campoCambiato looks at caricamentoInCorso.
    for (ui::TextBox* t : {txtDescNota, TxtNota}) {
        t->onChange = [this] { campoCambiato(); };
        t->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaCaratteri(k); };
    }
    // The filter works on a copy of the key: a result of 0 swallows the key, while any other
    // replacement is ignored and k goes on unchanged.
    TxtNota->onKeyDown = [](int& k, int) {
        int filtrato = k;
        commonControlloInput::FiltroPassaCaratteri(filtrato);
        if (filtrato == 0) k = 0;
    };
    cmdSeleziona->onClick = [this] { cmdSeleziona_Click(); };
    onLoad = [this] { Form_Load(); };
    moveTwips(0, 700, 11535, 7200);
}

frm_21_Note::~frm_21_Note() = default;

int frm_21_Note::OpenForm(long& IDNotaSelezionata, const QString& FormOrigine) {
    // Each step goes on whatever the previous one met.
    auto passo = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::Errore&) {
        }
    };
    idCorrente = IDNotaSelezionata;
    origine = FormOrigine;
    passo([this] { load(); });
    passo([this] {
        txtDescNota->setEnabled(true);
        TxtNota->setEnabled(true);
    });
    // CaricaLista, run by the load, has selected the first row, so this click reads that note into
    // the fields before the window appears.
    passo([this] { lsvElementi_Click(); });
    passo([this] {
        if (origine == kOrigineMenu) cmdSeleziona->setVisible(false);
    });
    passo([this] { show(ui::vbModal); });
    // Form_Unload sets idCorrente to 0 unless the choice was confirmed, so any other way of
    // closing leaves the caller's variable alone.
    if (idCorrente > 0) IDNotaSelezionata = idCorrente;
    return 0;
}

void frm_21_Note::Form_Load() {
    selezioneConfermata = false;
    iconaEdizione();
    txtDescNota->setMaxLength(30);
    tool(QStringLiteral("cmdNuovo")).setEnabled(true);
    tool(QStringLiteral("cmdElimina")).setEnabled(false);
    tool(QStringLiteral("cmdSalva")).setEnabled(false);
    tool(QStringLiteral("cmdChiudi")).setEnabled(false);
    tool(QStringLiteral("cmdFiltra")).setEnabled(false);
    impostaVista(registro::lvwReport);
    tool(QStringLiteral("cmdDettagli")).setChecked(true);
    // The columns come before the rows, since CaricaLista writes the name into the second one.
    ImpostaColonne();
    CaricaLista();
    ImpostaModificato(false);
    ui::setScreenMousePointer(ui::vbDefault);
}

void frm_21_Note::Form_Unload() {
    if (!selezioneConfermata) idCorrente = 0;
}

void frm_21_Note::ImpostaColonne() {
    lsvElementi->clearColumns();
    lsvElementi->addColumn(QStringLiteral("ID"), 450, QStringLiteral("ID"));
    // The name gets what the separator leaves, less 500 for the 450 of the ID column and a small
    // margin: 4000 gives 3500. Below 1000 the lower limit of 500 applies, so the width cannot
    // reach zero or go negative.
    lsvElementi->addColumn(QStringLiteral("Nome"), qMax(500L, sinistraSeparatore - 500), QStringLiteral("Nome"));
}

// ---- list --------------------------------------------------------------------

QString frm_21_Note::CostruisciFiltro(const QString& testo, dao::Params& parametri) const {
    // No text means no WHERE at all, so the filter switched on with an empty search box still
    // lists the whole archive.
    if (testo.isEmpty()) return QString();
    QStringList parti;
    // The whole text is tried and then each of its words, joined by OR: "spese legali" gives the
    // patterns *spese legali*, *spese* and *legali*, so a note with either word is listed. A
    // single word just appears twice. Each turn adds one question mark and one value, which keeps
    // conditions and parameters in step.
    for (const QString& pezzo : QStringList{testo} + testo.split(QLatin1Char(' '))) {
        parti << QStringLiteral("DescNota LIKE ?");
        parametri << QLatin1Char('*') + Stringa::LetteraleLike(pezzo) + QLatin1Char('*');
    }
    return QStringLiteral(" WHERE ") + parti.join(QStringLiteral(" OR "));
}

void frm_21_Note::CaricaLista() {
    try {
        QString sql;
        dao::Params parametri;
        // The toggle is read at each fill, so a list rebuilt after a save or a deletion stays
        // filtered.
        if (tool(QStringLiteral("cmdFiltra")).checked())
            sql = QStringLiteral("SELECT * FROM ARCHIVIO_NOTE") +
                  CostruisciFiltro(tool(QStringLiteral("txtRicerca")).text(), parametri) + QStringLiteral(" ORDER BY DescNota");
        else
            sql = QStringLiteral("Select * from ARCHIVIO_NOTE order by DescNota ");
        auto rs = registro::baseDati().openRecordset(sql, parametri, dao::dbOpenSnapshot);
        lsvElementi->clearItems();
        if (rs->eof()) {
            ui::ListItem* voce = aggiungiVoce(-1, QStringLiteral("C0"), QStringLiteral("0"), QStringLiteral("zero_elements"));
            voce->setSubItem(1, kSegnaposto);
        }
        // Counts the real notes, because itemCount() is 1 even for an empty result through the
        // placeholder row.
        int elencate = 0;
        for (; !rs->eof(); rs->moveNext()) {
            const QString id = QString::number(rs->value(QStringLiteral("ID")).toLong());
            // The key is the letter C followed by the ID, C7 for note 7. idDaChiave turns it back
            // into the number, and SalvaElemento builds the same form to find a row again.
            ui::ListItem* voce = aggiungiVoce(-1, QStringLiteral("C") + id, id, QStringLiteral("clip"));
            voce->setSubItem(1, vb::trim(rs->value(QStringLiteral("DescNota")).toText()));
            ++elencate;
        }
        rs->close();
        caricamentoInCorso = false;
        // As after every fill, the first row is the selected one.
        if (lsvElementi->itemCount() > 0) lsvElementi->setSelectedItem(lsvElementi->item(1));
        // Brings back the list that NuovoElemento hid, once there is a note to show in it.
        if (elencate > 0) lsvElementi->setVisible(true);
    } catch (const vb::Errore& e) {
        erroreNota(QStringLiteral("CaricaLista"), e);
        listaNonCaricata(e);
    }
}

void frm_21_Note::lsvElementi_Click() {
    if (RichiestaSalvataggio() == ui::vbCancel) return;
    // Fetched after the prompt because answering Yes saves and refills the list; a row pointer
    // taken earlier would refer to an item already cleared.
    ui::ListItem* voce = lsvElementi->selectedItem();
    if (voce && !voce->text().isEmpty() && voce->subItem(1) != kSegnaposto) idCorrente = idDaChiave(voce->key());
    if (idCorrente > 0) {
        // Emptied first because CaricaCampi writes nothing when the note is not in the table; the
        // previous text would otherwise stay under the new number.
        SvuotaCampi();
        CaricaCampi();
        ImpostaModificato(false);
    }
}

// ---- detail --------------------------------------------------------------------

void frm_21_Note::campoCambiato() {
    if (!caricamentoInCorso) ImpostaModificato(true);
}

void frm_21_Note::CaricaCampi() {
    caricamentoInCorso = true;
    // Lowers the flag on every way out, errors included. Left raised, later typing would not count
    // as an edit and no save would be offered.
    auto fine = qScopeGuard([this] { caricamentoInCorso = false; });
    try {
        auto rs = registro::baseDati().openRecordset(QStringLiteral("SELECT * FROM ARCHIVIO_NOTE WHERE ID = ?"),
                                                     dao::Params{vb::Variant(idCorrente)}, dao::dbOpenSnapshot);
        if (!rs->eof()) {
            tool(QStringLiteral("cmdChiudi")).setEnabled(true);
            txtDescNota->setText(vb::trim(rs->value(QStringLiteral("DescNota")).toText()));
            TxtNota->setText(vb::trim(rs->value(QStringLiteral("descrizione")).toText()));
        }
        rs->close();
    } catch (const vb::Errore& e) {
        erroreNota(QStringLiteral("CaricaCampi"), e, QStringLiteral("| Inizializzazione dei campi fallita."));
    }
}

void frm_21_Note::SvuotaCampi() {
    // The flag is a plain bool and not a counter, so this method and CaricaCampi are called one
    // after the other; nested, the end of the inner one would lower it too early.
    caricamentoInCorso = true;
    auto fine = qScopeGuard([this] { caricamentoInCorso = false; });
    txtDescNota->setText(QString());
    TxtNota->setText(QString());
    tool(QStringLiteral("cmdNuovo")).setEnabled(true);
}

// ---- commands --------------------------------------------------------------------

void frm_21_Note::actbAnagrafica_ToolClick(registro::Strumento& strumento) {
    if (strumento.name() == QLatin1String("cmdImportaNota")) {
        separatoreInPrimoPiano();
        ImportaNota();
    } else if (strumento.name() == QLatin1String("cmdIncolla")) {
        separatoreInPrimoPiano();
        IncollaNota();
    } else {
        FinestraArchivio::actbAnagrafica_ToolClick(strumento);
    }
}

void frm_21_Note::NuovoElemento() {
    if (RichiestaSalvataggio() == ui::vbCancel) return;
    // -1 matches no stored note: CaricaCampi finds nothing for it, and Salva takes it as the sign
    // to check the name for duplicates.
    idCorrente = -1;
    SvuotaCampi();
    cmdSeleziona->setVisible(false);
    // The hidden list also tells SalvaElemento that there is no row to remember.
    lsvElementi->setVisible(false);
    txtDescNota->setFocus();
    // Has to follow SvuotaCampi, which switches this button on.
    tool(QStringLiteral("cmdNuovo")).setEnabled(false);
    tool(QStringLiteral("cmdSalva")).setEnabled(true);
    tool(QStringLiteral("cmdChiudi")).setEnabled(true);
}

void frm_21_Note::ChiudiElemento() {
    // Reading the stored note again drops the edits without asking. For a new note nothing is
    // found and the fields stay empty.
    SvuotaCampi();
    CaricaCampi();
    ImpostaModificato(false);
    // Comes after CaricaCampi, which enables the button for a note it finds.
    tool(QStringLiteral("cmdChiudi")).setEnabled(false);
    lsvElementi->setVisible(true);
}

void frm_21_Note::SalvaElemento() {
    // Both fields are converted and trimmed before Salva checks them, so a text that this leaves
    // empty is refused and not stored.
    TxtNota->setText(vb::trim(convertiNota(TxtNota->text())));
    txtDescNota->setText(vb::trim(convertiNota(txtDescNota->text())));
    QString chiave;
    // isHidden() tells whether the list itself was hidden explicitly, as NuovoElemento does. The
    // key is copied because CaricaLista clears the rows.
    if (!lsvElementi->isHidden())
        if (ui::ListItem* voce = lsvElementi->selectedItem()) chiave = voce->key();
    cmdSeleziona->setVisible(origine != kOrigineMenu);
    // This method returns nothing, so the outcome is kept for RichiestaSalvataggio, which reads it
    // right after the call.
    ultimoSalvataggio_ = Salva();
    CaricaLista();
    if (lsvElementi->itemCount() == 0) return;
    ui::ListItem* scelta = nullptr;
    if (chiave.isEmpty()) {
        scelta = lsvElementi->item(lsvElementi->itemCount());
    } else {
        // A remembered row the filter no longer lists gives way to the note saved.
        for (const QString& k : {chiave, QStringLiteral("C") + QString::number(idCorrente)}) {
            // Looking up a key that is not listed raises an error, which here just means trying
            // the next one.
            try {
                scelta = lsvElementi->item(vb::Variant(k));
                break;
            } catch (const vb::Errore&) {
            }
        }
    }
    if (scelta) lsvElementi->setSelectedItem(scelta);
}

bool frm_21_Note::Salva() {
    // Declared outside the try so that the catch can close it; it is still null if the failure
    // came before or during the opening.
    dao::RecordsetPtr rs;
    ui::setScreenMousePointer(ui::vbHourglass);
    // Restores the pointer on each return. The resets before the message boxes are still needed,
    // since this runs when the method ends and the hourglass would stay while a box waits.
    auto puntatore = qScopeGuard([] { ui::setScreenMousePointer(ui::vbDefault); });
    try {
        for (ui::TextBox* t : {txtDescNota, TxtNota}) {
            if (!t->text().isEmpty()) continue;
            ui::setScreenMousePointer(ui::vbDefault);
            ui::msgBox(t == txtDescNota ? QStringLiteral("Il campo Descrizione è vuoto") : QStringLiteral("Il campo Nota è vuoto"),
                       ui::vbInformation, QStringLiteral("Verifica campi"));
            t->setFocus();
            return false;
        }
        dao::Database& db = registro::baseDati();
        const QString nome = vb::trim(txtDescNota->text());
        // Asked for a new note alone; an existing one would find its own row under an unchanged
        // name.
        if (idCorrente == -1) {
            auto uguali = db.openRecordset(QStringLiteral("SELECT ID FROM ARCHIVIO_NOTE WHERE DescNota = ?"), dao::Params{nome},
                                           dao::dbOpenSnapshot);
            const bool presa = !uguali->eof();
            uguali->close();
            if (presa) {
                ui::setScreenMousePointer(ui::vbDefault);
                ui::msgBox(QStringLiteral("Esiste già una nota con lo stesso codice") + nome, ui::vbExclamation,
                           QStringLiteral("Salvataggio nota annullato"));
                return false;
            }
        }
        // For -1 no row comes back and the branch below adds one under a new key; a stored note is
        // edited through the same recordset.
        rs = db.openRecordset(QStringLiteral("SELECT * FROM ARCHIVIO_NOTE WHERE ID = ?"), dao::Params{vb::Variant(idCorrente)},
                              dao::dbOpenDynaset);
        if (rs->eof()) {
            const long nuovo = commonChiavi::generaIDTabella(db, QStringLiteral("ARCHIVIO_NOTE"), QStringLiteral("ID"));
            if (nuovo < 1) {
                rs->close();
                return false;
            }
            rs->addNew();
            rs->setValue(QStringLiteral("ID"), vb::Variant(nuovo));
            idCorrente = nuovo;
        } else {
            rs->edit();
        }
        rs->setValue(QStringLiteral("DescNota"), nome);
        rs->setValue(QStringLiteral("descrizione"), vb::trim(TxtNota->text()));
        rs->update();
        rs->close();
        modificato = false;
        tool(QStringLiteral("cmdSalva")).setEnabled(false);
        SvuotaCampi();
        CaricaCampi();
        return true;
    } catch (const vb::Errore& e) {
        ui::setScreenMousePointer(ui::vbDefault);
        // An error while closing is ignored, so that the one that stopped the save is the one
        // reported.
        if (rs) ignoraErrori([&] { rs->close(); });
        erroreNota(QStringLiteral("Salva"), e);
        return false;
    }
}

// Returns 0 when there was nothing to ask, otherwise the answer. lsvElementi_Click and
// NuovoElemento stop on vbCancel and go on with any other value.
int frm_21_Note::RichiestaSalvataggio() {
    int risposta = 0;
    try {
        if (!modificato) return 0;
        const int scelta = ui::msgBox(QStringLiteral("La Nota ") + vb::trim(txtDescNota->text()) +
                                          QStringLiteral(" non è ancora stato salvata. Vuoi salvarla ?"),
                                      ui::vbYesNoCancel + ui::vbInformation);
        if (scelta == ui::vbYes) {
            ImpostaModificato(true);
            SalvaElemento();
            // A refused save keeps the user on the note: the text is not lost.
            risposta = ultimoSalvataggio_ ? ui::vbYes : ui::vbCancel;
        } else if (scelta == ui::vbNo) {
            // Just the flag is cleared; the typed text stays in the fields until the caller
            // replaces it.
            modificato = false;
            risposta = ui::vbNo;
        } else {
            risposta = ui::vbCancel;
        }
    } catch (const vb::Errore& e) {
        erroreNota(QStringLiteral("RichiestaSalvataggio"), e);
    }
    return risposta;
}

QString frm_21_Note::domandaEliminazione(const ui::ListItem& voce) const {
    // The row's text is the ID and its first sub-item the name, so note 7 called Spese is asked
    // about as '7' Spese.
    return QStringLiteral("Sei sicuro di voler eliminare la nota '") + voce.text() + QStringLiteral("' ") + voce.subItem(1) +
           QStringLiteral("?");
}

void frm_21_Note::dopoEliminazione() {
    CaricaLista();
    SvuotaCampi();
    tool(QStringLiteral("cmdChiudi")).setEnabled(false);
    ImpostaModificato(false);
}

// ---- import and paste ----------------------------------------------------------------

void frm_21_Note::ImportaNota() {
    try {
        cmGestionFiles->setCancelError(true);
        cmGestionFiles->setDialogTitle(QStringLiteral("Indica il percorso del file note da importare (solo TXT)"));
        cmGestionFiles->setFileName(globali().percorsoProgramma + QStringLiteral("\\*.txt"));
        cmGestionFiles->setFilter(QStringLiteral("Documenti di testo (*.txt)|*.txt"));
        cmGestionFiles->showOpen();
        const QString file = cmGestionFiles->fileName();
        if (file.isEmpty()) return;
        const int inizio = static_cast<int>(TxtNota->text().size());
        QString importato;
        for (const QString& riga : righeFile(win::resolvePath(file))) {
            // No break is put in front while nothing has been gathered, so empty lines at the top
            // of the file vanish: "", "a" and "b" give "a" CRLF "b".
            if (Stringa::StringaVuota(importato))
                importato += riga;
            else
                importato += CRLFn + riga;
        }
        importato = convertiNota(vb::lTrim(importato));
        const QString nota = TxtNota->text();
        if (Stringa::StringaVuota(nota) || nota.endsWith(QLatin1Char(' ')))
            TxtNota->setText(nota + importato);
        else
            TxtNota->setText(nota + QLatin1Char(' ') + importato);
        // Selects what was added, the parting space included: "Testo" with "abc" becomes "Testo
        // abc", selected from 5 for 9 - 5 = 4 characters.
        TxtNota->setSelStart(inizio);
        TxtNota->setSelLength(static_cast<int>(TxtNota->text().size()) - inizio);
    } catch (const vb::Errore&) {
        // A cancelled dialog or an unreadable file ends the import.
    }
}

void frm_21_Note::IncollaNota() {
    const QString appunti = ui::clipboard::getText();
    if (appunti.isEmpty()) {
        ui::msgBox(QStringLiteral("Appunti vuoti!") + CRn + QStringLiteral("Nessuna nota da incollare"), ui::vbInformation,
                   QStringLiteral("Incolla appunti"));
        return;
    }
    // Joined without a space, unlike an import, and the conversion runs over the whole text again.
    // The change counts as an edit, since caricamentoInCorso is not raised.
    TxtNota->setText(convertiNota(TxtNota->text() + appunti));
}

void frm_21_Note::cmdSeleziona_Click() {
    if (idCorrente > 0) {
        // Must precede unload(), or Form_Unload would reset idCorrente to 0 and the caller would
        // get no note.
        selezioneConfermata = true;
        unload();
        return;
    }
    ui::msgBox(QStringLiteral("Nessuna Nota selezionata!") + CRn +
                   QStringLiteral("Se è stata inserita una nuova Nota occorre prima salvarla."),
               ui::vbInformation);
}
