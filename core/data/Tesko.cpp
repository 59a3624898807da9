/*
 * Gives windows small operations on filings, fractions and lists, and looks after the main
 * database file through recovery, opening, compaction and closing. Opening, closing, progress
 * display and program end go through one shared set of callbacks, in which empty members are
 * filled with the defaults defined here. The filing procedures look a row up by its id, show a box
 * when it is missing, and otherwise read or edit it through a recordset. Compaction closes the
 * shared connection, checks that it can have the file alone, writes the compacted copy and
 * reopens; a separate flag tells a run that was put off from one that did its work. Recovery works
 * from the files that compaction leaves beside the database.
 */
#include "core/data/Tesko.h"

#include "core/common/Globali.h"
#include "core/data/Interni.h"

#include "platform/ui/DataBound.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "core/common/DiscoPieno.h"
#include "platform/win/Profili.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

Q_LOGGING_CATEGORY(logBaseDati, "zelvo.basedati")

namespace Tesko {

namespace {

const QString kTitoloAllinea = QStringLiteral("Sub allineaCambiamentiAnagraficiNellaPratica");

// The main database's file and the connect text with the installation's password.
QString percorsoBaseDati() { return DiscoPieno::percorsoBaseDati(); }

QString connessioneBaseDati() {
    return QStringLiteral(";pwd=") + win::installationSetting(QStringLiteral("Base dati"), QStringLiteral("Password"));
}

// The parameter is ignored: it is there to fit the callback's signature. Only vb::Errore is turned
// into false; another kind of exception reaches the caller.
bool apriBaseDatiPredefinita(bool) {
    const QString percorso = percorsoBaseDati();
    if (!win::fileExists(percorso)) return false;
    // Recorded before the attempt, so the path stays set even when the open below fails and
    // dbZelvo is reset.
    globali().percorsoDBAperto = percorso;
    try {
        globali().dbZelvo = dao::openDatabase(percorso, connessioneBaseDati());
        return true;
    } catch (const vb::Errore&) {
        globali().dbZelvo.reset();
        return false;
    }
}

// The steps run in a fixed order: database, shared pointer, workspace, then the clean-close mark.
// An exception on the way skips the mark, so it is written only after both closes went through.
// When no database is open the procedure returns at once, and neither the workspace nor the mark
// is touched.
void chiudiBaseDatiPredefinita(bool mostra) {
    try {
        // This local pointer keeps the database object alive after the global one is reset below.
        dao::DatabasePtr db = globali().dbZelvo;
        if (!db || !db->isOpen()) return;
        db->close();
        globali().dbZelvo.reset();
        dao::dbEngine().workspace(0)->close();
        if (mostra)
            win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("CLEAN"), QStringLiteral("1"),
                                           QStringLiteral("LIB\\zelvonew.ini"));
    } catch (...) {
        globali().dbZelvo.reset();
    }
}

void terminaProgrammaPredefinito() {
    // Goes through the installed services, not straight to the default, so a program with its own
    // way of closing has it used here too.
    serviziProgramma().ChiudiBaseDati(true);
    // _Exit flushes no C streams and runs no static destructors or atexit handlers, so pending
    // output has to be flushed by hand first.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

// Fills each empty member, so that callers can invoke a service without testing it; calling an
// empty std::function would throw std::bad_function_call.
ServiziProgramma completa(ServiziProgramma s) {
    if (!s.ApriBaseDati) s.ApriBaseDati = apriBaseDatiPredefinita;
    if (!s.ChiudiBaseDati) s.ChiudiBaseDati = chiudiBaseDatiPredefinita;
    if (!s.MostraAvanzamento) s.MostraAvanzamento = [](const QString&) {};
    if (!s.ChiudiAvanzamento) s.ChiudiAvanzamento = [] {};
    if (!s.TerminaProgramma) s.TerminaProgramma = terminaProgrammaPredefinito;
    return s;
}

// Built on first use, which makes it independent of the order in which static objects are
// initialised. It is returned by reference because impostaServiziProgramma replaces the content in
// place.
ServiziProgramma& inUso() {
    static ServiziProgramma s = completa({});
    return s;
}

void boxCritico(const QString& testo, const QString& titolo) { ui::msgBox(testo, ui::vbCritical, titolo); }

// The caller picks the recordset type by what it means to do: a dynaset to edit the row, a
// snapshot just to read it. The id travels as a bound parameter, and an id without a row gives a
// recordset already at its end.
dao::RecordsetPtr rigaPratica(long IDPratica, dao::RecordsetTypeEnum tipo) {
    return dati::dbZelvo().openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"),
                                         {vb::Variant(IDPratica)}, tipo);
}

// colonna is the column to read, while getter serves only to build the box's title.
QString colonnaPratica(long IDPratica, const char* colonna, const char* getter) {
    auto rs = rigaPratica(IDPratica, dao::dbOpenSnapshot);
    if (rs->eof()) {
        boxCritico(QStringLiteral("Pratica non trovata!"), QStringLiteral("function ") + QLatin1String(getter));
        return QStringLiteral("0");
    }
    return rs->value(QLatin1String(colonna)).toText();
}

// The loaded workbench, with its letturaDati flag raised while this lives.
class Banco {
public:
    // Takes the first loaded form with that name, without regard to case. When there is none,
    // form_ stays null and the other methods do nothing, so callers need not ask whether the
    // window is open.
    Banco() {
        for (ui::Form* f : ui::forms())
            if (f->name().compare(QLatin1String("frm_4_GruppoModelliPratiche"), Qt::CaseInsensitive) == 0) {
                form_ = f;
                break;
            }
        if (form_) form_->setProperty("letturaDati", true);
    }
    // Runs on an early exit or an exception too, so the flag cannot stay raised. It is set to
    // false whatever it was before, so two of these should not overlap.
    ~Banco() {
        if (form_) form_->setProperty("letturaDati", false);
    }
    // A copy's destructor would lower the flag while the first object is still at work.
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    void testo(const QString& nome, int indice, const vb::Variant& valore) {
        if (!form_) return;
        // The cast yields null for a control that is missing or is not a text box, and the value
        // is then dropped.
        if (auto* t = dynamic_cast<ui::TextBox*>(form_->control(nome, indice))) t->setText(valore.toText());
    }
    void camera(const QString& codice) {
        if (!form_) return;
        if (auto* c = dynamic_cast<ui::DBCombo*>(form_->control(QStringLiteral("cmb"), 4))) c->setBoundText(codice);
    }

private:
    // A QPointer turns null when the form is destroyed, so the destructor does not touch a window
    // that went away in the meantime.
    QPointer<ui::Form> form_;
};

// Panel-state snapshots saved before the same day of last month go; rows
// whose day is not eight digits are left alone. Failures are ignored.
void purgaIstantanee(dao::Database& db) {
    // Dates written as yyyyMMdd compare as numbers in calendar order. On 15 March 2024 the limit
    // is 20240215: a row of 20240214 goes and one of 20240215 stays. When last month is shorter
    // its last day is taken, so 31 March 2024 gives 20240229.
    const QString limite = vb::date().addMonths(-1).toString(QStringLiteral("yyyyMMdd"));
    for (const char* tabella : {"RIQUADRI_X_Pratica", "RIQUADRI_X_XML"}) {
        // The trap is inside the loop, so a failure on the first table still lets the second be
        // purged.
        try {
            db.execute(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) +
                                        QStringLiteral(" WHERE dataSalvataggio LIKE '########'"
                                                       " AND CLng(dataSalvataggio) < ?"),
                                    {vb::Variant(limite.toLong())});
        } catch (...) {
        }
    }
}

// What CompattaBaseDati does next depends on this value: inUso and senzaSpazio put the compaction
// off and reopen the database, formato and mancante give up without reopening, and altro shows the
// error's own text and then tries to reopen.
enum class Esito { inUso, formato, mancante, senzaSpazio, altro };

// Folds several error numbers into one outcome: 3024 and FileNonTrovato, for instance, both become
// mancante. A number not listed falls to altro, so a new case needs its own entry here to get its
// own message.
Esito esitoDi(const vb::Errore& e) {
    switch (e.number()) {
        case vb::err::AccessoPercorso:
        case 3045:
        case 3356:
            return Esito::inUso;
        case 3343:
            return Esito::formato;
        case vb::err::FileNonTrovato:
        case 3024:
            return Esito::mancante;
        case 3026:
            return Esito::senzaSpazio;
        default:
            return Esito::altro;
    }
}

void avviso(const QString& testo) { ui::msgBox(testo, ui::vbExclamation); }

// The files beside the database that a compaction in place uses.
const QString kEstensioneCopia = QStringLiteral(".bak");
const QString kEstensioneNuovo = QStringLiteral(".nuovo");

// Empty until impostaPassiCompattazione sets it; CompattaBaseDati hands it to the in-place
// compaction.
std::function<void(const char*)>& passiCompattazione() {
    static std::function<void(const char*)> passi;
    return passi;
}

bool baseDatiApribile(const QString& file, const QString& connessione) {
    try {
        // Opened shared and read-only, and closed at once: this is a trial that must not alter the
        // copy being judged.
        dao::openDatabase(file, false, true, connessione)->close();
        return true;
    } catch (const vb::Errore&) {
        return false;
    }
}

// Open by someone else (a compaction of another workstation among them).
bool baseDatiInUsoAltrove(const QString& file, const QString& connessione) {
    try {
        dao::openDatabase(file, true, false, connessione)->close();
        return false;
    } catch (const vb::Errore& e) {
        // Another error gives false: a damaged or missing file does not count as in use.
        return e.number() == 3045 || e.number() == 3356;
    }
}

}  // namespace

// The new set is completed before it is stored, so the stored set has no empty member. The set
// returned is complete as well and can be passed back unchanged.
ServiziProgramma impostaServiziProgramma(ServiziProgramma servizi) {
    ServiziProgramma prima = inUso();
    inUso() = completa(std::move(servizi));
    return prima;
}

const ServiziProgramma& serviziProgramma() { return inUso(); }

void MostraErroreFatale(const vb::Errore& errore, QString& titolo) {
    if (titolo.isEmpty()) titolo = QStringLiteral("ERRORE");
    boxCritico(QStringLiteral("Errore n.") + QString::number(errore.number()) + QStringLiteral("\rDescrizione: ") +
                   errore.description() + QStringLiteral("\rL'applicazione sarà terminata!"),
               titolo);
    // A copy, so that the callable stays alive while it runs even if it installs other services.
    const auto termina = serviziProgramma().TerminaProgramma;
    termina();
    // Keeps the noreturn promise when an installed TerminaProgramma comes back; with the default
    // one this line is not reached.
    throw FineProgramma{};
}

void forzaStatoPratica(long stato) {
    auto rs = rigaPratica(globali().idPraticaCorrente, dao::dbOpenDynaset);
    if (rs->eof()) {
        boxCritico(QStringLiteral("Pratica non trovata!"), QStringLiteral("sub forzaStatoPratica"));
        return;
    }
    // The order matters: edit opens the row for change, setValue fills it in, and update stores
    // it. Without update the new state would be lost.
    rs->edit();
    rs->setValue(QStringLiteral("Stato"), vb::Variant(stato));
    rs->update();
}

QString getFormaGiuridica(long IDPratica) { return colonnaPratica(IDPratica, "FormaGiuridica", "getFormaGiuridica"); }

QString getCodFiscaleImpresa(long IDPratica) {
    return colonnaPratica(IDPratica, "PartitaIVA_CF", "getCodFiscaleImpresa");
}

QString getDenominazioneImpresa(long IDPratica) {
    return colonnaPratica(IDPratica, "ImpresaSoggetto", "getDenominazioneImpresa");
}

// Both rows are looked up before the window's flag is raised or an edit begins, which is why a
// missing filing or company leaves the database and the window untouched.
void allineaCambiamentiAnagraficiNellaPratica(long IDImpresa, long IDPratica, bool saltaREA) {
    auto pratica = rigaPratica(IDPratica, dao::dbOpenDynaset);
    if (pratica->eof()) {
        boxCritico(QStringLiteral("Pratica non trovata!"), kTitoloAllinea);
        return;
    }
    auto impresa = dati::dbZelvo().openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                                                 {vb::Variant(IDImpresa)}, dao::dbOpenSnapshot);
    if (impresa->eof()) {
        boxCritico(QStringLiteral("Impresa non trovata!"), kTitoloAllinea);
        return;
    }
    auto da = [&](const char* colonna) { return impresa->value(QLatin1String(colonna)); };

    // Lives until the procedure returns, so the flag covers all the text changes below as well as
    // the final update.
    Banco banco;
    pratica->edit();
    pratica->setValue(QStringLiteral("ImpresaSoggetto"), da("Denominazione1"));
    banco.testo(QStringLiteral("txt"), 0, da("Denominazione1"));
    pratica->setValue(QStringLiteral("ImpresaSoggetto1"), da("Denominazione2"));
    pratica->setValue(QStringLiteral("ImpresaSoggetto2"), da("Denominazione3"));
    pratica->setValue(QStringLiteral("ImpresaSoggetto3"), da("Denominazione4"));
    pratica->setValue(QStringLiteral("FormaGiuridica"), da("codiceFormaGiuridica"));
    banco.testo(QStringLiteral("txtFormaG"), -1, da("codiceFormaGiuridica"));
    pratica->setValue(QStringLiteral("PartitaIVA_CF"), da("codiceFiscale"));
    banco.testo(QStringLiteral("txt"), 1, da("codiceFiscale"));
    const QString camera = da("CCIAAdi").toText();
    // The filing gets the chamber code even when TABELLA_PRV lacks it; the look-up below decides
    // only whether the combo follows. An empty code skips the query and leaves the combo as it is.
    pratica->setValue(QStringLiteral("CCIAA"), vb::Variant(camera));
    if (!camera.isEmpty() && !dati::dbZelvo()
                                  .openRecordset(QStringLiteral("SELECT * FROM TABELLA_PRV WHERE codice = ?"),
                                                 {vb::Variant(camera)}, dao::dbOpenSnapshot)
                                  ->eof())
        banco.camera(camera);
    if (!saltaREA) {
        pratica->setValue(QStringLiteral("nrREA"), da("numeroREA"));
        banco.testo(QStringLiteral("txt"), 34, da("numeroREA"));
    }
    // One update stores all the columns together. The window's fields were filled before it, so if
    // it fails they already show the new values.
    pratica->update();
}

double CALCOLAFRAZIONE(const QString& frazione) {
    if (!frazione.contains(QLatin1Char('/'))) {
        boxCritico(QStringLiteral("Segno frazionario (/) non trovato"), QStringLiteral("Funzione CALCOLAFRAZIONE"));
        return 0;
    }
    // The test above guarantees at least two pieces, so index 1 exists. "3/4" gives 0.75, and
    // "1/2/3" gives 0.5 because the third piece is not read.
    const QStringList pezzi = frazione.split(QLatin1Char('/'));
    const double numeratore = vb::Variant(pezzi[0]).toDouble();
    const double denominatore = vb::Variant(pezzi[1]).toDouble();
    // Tested by hand because a floating-point division by zero would quietly give infinity or NaN
    // instead of an error. "5/0" raises 11 and "0/0" raises Overflow.
    if (denominatore == 0) throw vb::Errore(numeratore == 0 ? vb::err::Overflow : 11);
    return numeratore / denominatore;
}

// The pieces are neither trimmed nor checked as numbers: "1/" gives "1" and an empty denominator.
// Without a slash the two output strings keep what they held.
bool spezzaFrazione(const QString& frazione, QString& numeratore, QString& denominatore) {
    if (!frazione.contains(QLatin1Char('/'))) {
        boxCritico(QStringLiteral("Segno frazionario (/) non trovato"), QStringLiteral("Funzione spezzaFrazione"));
        return false;
    }
    const QStringList pezzi = frazione.split(QLatin1Char('/'));
    numeratore = pezzi[0];
    denominatore = pezzi[1];
    return true;
}

void CaricaComboValuta(ui::ComboBox& combo, const QString& campoCodice, const QString& campoDescrizione,
                       const QString& codice, bool avvisa) {
    combo.clear();
    auto rs = dati::dbZelvo().openRecordset(QStringLiteral("SELECT * FROM TABELLA_VAL ORDER BY DESCRIZIONE;"),
                                            dao::dbOpenSnapshot, dao::dbReadOnly);
    // Added before the rows are read, so that it has index 0, on which the selection at the end
    // relies.
    combo.addItem(QStringLiteral("EURO [EU]"));
    const QString cercato = codice.toUpper();
    int scelta = -1;
    for (; !rs->eof(); rs->moveNext()) {
        const QString codiceValuta = rs->value(campoCodice).toText();
        combo.addItem(vb::trim(rs->value(campoDescrizione).toText()) + QStringLiteral(" [") + codiceValuta +
                      QStringLiteral("]"));
        // The item just added is the last one, hence the count minus one: the third currency read
        // has index 3, after the fixed line. The comparison ignores case, and if two rows share
        // the code the later one is chosen.
        if (codiceValuta.toUpper() == cercato) scelta = combo.listCount() - 1;
    }
    rs->close();
    // A row found in the table comes first, so a table row with code EU would win over the fixed
    // line at index 0.
    if (scelta >= 0)
        combo.setListIndex(scelta);
    else if (cercato == QLatin1String("EU"))
        combo.setListIndex(0);
    else if (avvisa)
        ui::msgBox(QStringLiteral("VALORE NON CORRETTO!"), ui::vbExclamation, QStringLiteral("Controllo VALORE"));
}

void aggiustaNumeratoreDenominatoreFrazioni(dao::Recordset& rs) {
    try {
        // Both must be Null: a row with only one of them filled, such as a Null numerator over 2,
        // is left as it is.
        if (rs.value(QStringLiteral("frazioneNumeratore")).isNull() &&
            rs.value(QStringLiteral("frazioneDenominatore")).isNull()) {
            rs.edit();
            rs.setValue(QStringLiteral("frazioneNumeratore"), vb::Variant(1));
            rs.setValue(QStringLiteral("frazioneDenominatore"), vb::Variant(1));
            rs.update();
        }
    } catch (const vb::Errore& e) {
        ui::msgBox(QStringLiteral("Si è verificato il seguente errore:\rErrore n. ") + QString::number(e.number()) +
                       QStringLiteral("\rDescrizione: ") + e.description(),
                   ui::vbInformation, QStringLiteral("Routine aggiustaNumeratoreDenominatoreFrazioni"));
    }
}

// The position refers to the list of windows as it is now; it no longer holds once a window is
// loaded or unloaded.
int CercaFormAperta(const QString& nome) {
    const QList<ui::Form*>& aperte = ui::forms();
    for (int i = 0; i < aperte.size(); ++i)
        if (aperte[i]->name().compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void impostaPassiCompattazione(std::function<void(const char* passo)> passi) { passiCompattazione() = std::move(passi); }

namespace {
// Cleared at the start of each compaction and raised only in its two put-off cases, so it
// describes the latest run alone.
bool& rimandata() {
    static bool r = false;
    return r;
}
}  // namespace

bool compattazioneRimandata() { return rimandata(); }

QString copiaCompattazione() {
    const QString copia = percorsoBaseDati() + kEstensioneCopia;
    return QFileInfo::exists(copia) ? win::userPath(copia) : QString();
}

bool CompattaBaseDati(bool mostra, const QString& nomeCopia) {
    // A copy, so that one run closes and reopens with the same set even if other services are
    // installed meanwhile.
    const ServiziProgramma servizi = serviziProgramma();
    rimandata() = false;
    // On a server the snapshots are rows of filings that other workstations
    // may hold: they go only once this workstation has the database alone
    // (the exclusive open below). A local file's go first, as ever.
    const bool suServer = globali().dbZelvo && globali().dbZelvo->isOpen() && globali().dbZelvo->onServer();
    if (!suServer) {
        // The purge comes before the close because it uses the connection that is still open. It
        // is optional work: a failure here must not stop the compaction.
        try {
            purgaIstantanee(dati::dbZelvo());
        } catch (...) {
        }
    }

    const QString percorso = percorsoBaseDati();
    const QString connessione = connessioneBaseDati();
    const bool inLoco = nomeCopia.isEmpty();
    bool avanzamento = false;
    // Called on success and on error alike. The avanzamento flag makes a second call harmless: the
    // progress window is closed only if it was shown, and only once.
    auto ripristinaSchermo = [&] {
        if (avanzamento) servizi.ChiudiAvanzamento();
        avanzamento = false;
        ui::setScreenMousePointer(ui::vbDefault);
    };

    try {
        // This workstation's own connection has to go first, or it would itself stand in the way
        // of the exclusive open below.
        servizi.ChiudiBaseDati(false);
        // A file held open elsewhere cannot be compacted: an exclusive open
        // tells (3045, 3356) before anything is written.
        {
            dao::DatabasePtr sola = dao::openDatabase(percorso, true, false, connessione);
            if (suServer) purgaIstantanee(*sola);
            // Closed, and its pointer released at the end of the block, before the compaction
            // opens the file in its own way.
            sola->close();
        }
        ui::setScreenMousePointer(ui::vbHourglass);
        if (mostra) {
            servizi.MostraAvanzamento(QStringLiteral("Compattazione e riptistino della base dati in corso..."));
            avanzamento = true;
        }
        // In place, the compacted copy is written and checked beside the
        // database and takes its place only then; the previous file stays as
        // the ".bak" copy. A stop at any moment leaves a whole database.
        if (inLoco)
            dao::compactInPlace(percorso, percorso + kEstensioneNuovo, percorso + kEstensioneCopia, connessione,
                                passiCompattazione());
        else
            dao::compactDatabase(percorso, QFileInfo(percorso).absolutePath() + QLatin1Char('/') + nomeCopia,
                                 connessione);
        // The result is that of the reopening: a compaction that succeeded still returns false
        // when the database does not open again.
        const bool riaperto = servizi.ApriBaseDati(mostra);
        ripristinaSchermo();
        return riaperto;
    } catch (const vb::Errore& e) {
        // Done before the boxes below, so that the user does not meet them under an hourglass or
        // behind the progress window.
        ripristinaSchermo();
        switch (esitoDi(e)) {
            case Esito::inUso:
                rimandata() = true;
                avviso(QStringLiteral(
                    "La base dati non è accessibile in modalità esclusiva.\rCompattazione DB rimandata"));
                // The return value is true when the database reopens, although nothing was
                // compacted; callers tell the two apart with compattazioneRimandata.
                return servizi.ApriBaseDati(mostra);
            case Esito::formato:
                avviso(QStringLiteral("Il formato della base di dati non è corretto.\rVerificare la configurazione"));
                // Returns without trying to reopen, so the main database stays closed after this
                // outcome and after the missing file.
                return false;
            case Esito::mancante:
                avviso(QStringLiteral("Il file della base di dati non esiste.\rVerificare la configurazione"));
                return false;
            case Esito::senzaSpazio:
                // The copy did not fit beside the database, which is as it
                // was: the compaction waits for room, as for a database in use.
                rimandata() = true;
                avviso(DiscoPieno::testo(QFileInfo(percorso).absolutePath()) +
                       QStringLiteral("\rCompattazione DB rimandata: la base dati è rimasta com'era."));
                return servizi.ApriBaseDati(mostra);
            case Esito::altro:
                break;
        }
        // A failed compaction leaves the database as it was.
        avviso(e.description());
        // The box about a damaged database appears only when the reopening fails too. The result
        // is false in either case, so here false does not mean that the database is closed.
        if (!servizi.ApriBaseDati(mostra))
            ui::msgBox(
                QStringLiteral("La base di dati è danneggiata.\rSi può tentare di ripristinarla rinominando il file ") +
                    percorso + QStringLiteral(".bak in ") + percorso,
                ui::vbCritical);
        return false;
    }
}

// Takes the cases in order: a missing database, then a damaged one, then a leftover work file. The
// last test looks at the disk again, so it also applies to a database just put back by the first
// two.
QString RecuperaBaseDati() {
    const QString percorso = percorsoBaseDati();
    const QString copia = percorso + kEstensioneCopia;
    const QString nuovo = percorso + kEstensioneNuovo;
    const QString connessione = connessioneBaseDati();
    QString riga;
    if (!QFileInfo::exists(percorso)) {
        // The only whole copy left is the one kept by the last compaction.
        if (QFileInfo::exists(copia) && QFile::rename(copia, percorso))
            riga = QStringLiteral("Base dati ") + percorso + QStringLiteral(" non trovata: ripristinata la copia ") + copia +
                   QStringLiteral(".");
    } else if (QFileInfo::exists(copia)) {
        // Stays 0 when the trial open succeeds. Only the two numbers tested below lead to a
        // replacement; a database that is merely in use, with 3045 for instance, is left where it
        // is. The copy must open as well before it may take the place.
        long errore = 0;
        try {
            dao::openDatabase(percorso, false, true, connessione)->close();
        } catch (const vb::Errore& e) {
            errore = e.number();
        }
        if ((errore == 3049 || errore == 3343) && baseDatiApribile(copia, connessione)) {
            // The damaged file is set aside, not deleted.
            const QString danneggiato = percorso + QStringLiteral(".danneggiato");
            // QFile::rename does not overwrite an existing file, so an earlier set-aside file has
            // to go first.
            QFile::remove(danneggiato);
            // If the second rename fails, the database is missing and the copy is still there: the
            // next start finds exactly the first case above and tries again.
            if (QFile::rename(percorso, danneggiato) && QFile::rename(copia, percorso))
                riga = QStringLiteral("Base dati ") + percorso + QStringLiteral(" danneggiata: ripristinata la copia ") + copia +
                       QStringLiteral("; il file danneggiato è in ") + danneggiato + QStringLiteral(".");
        }
    }
    // The work file of a compaction that stopped before taking the
    // database's place; the database itself is whole.
    if (QFileInfo::exists(nuovo) && QFileInfo::exists(percorso) && !baseDatiInUsoAltrove(percorso, connessione)) {
        QFile::remove(nuovo);
        QFile::remove(nuovo + QStringLiteral("-journal"));
        // A restoration already reported keeps its line, so the removal of the work file is then
        // not mentioned.
        if (riga.isEmpty())
            riga = QStringLiteral("Compattazione interrotta della base dati ") + percorso + QStringLiteral(": rimosso il file ") + nuovo +
                   QStringLiteral(", la base dati è intatta.");
    }
    if (!riga.isEmpty()) qCWarning(logBaseDati).noquote() << riga;
    return riga;
}

}  // namespace Tesko
