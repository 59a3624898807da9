#pragma once
// Ventrapo3.Pratica: imports a filing XML data file (root FILEZELVO_U3T) into
// the main database as a new filing.
//
// A caller creates one object per import, sets Schema (the filing schema,
// normally the program folder + "\lib\u3t.xsd") and, as wanted, Produttore,
// formaGiuridica and codiceZelvo, then calls Importa. It reads Log (the
// import's "err:"/"avv:" lines), Warning, ModBase (the base form of a filing
// that belongs to the other platform), messaggioErrore (always read with the
// prefix "Importazione annullata: ") and codiceZelvo (the code the new filing
// got). ApriU3T alone loads and validates a file for a preview.
//
// What the import guarantees:
// - nothing is written before the file has loaded, passed the schema (with the
//   XML layer's limits on size and depth) and the admission and form-sequence
//   checks;
// - the header, the forms, their rows and the summary of documents are
//   written in one transaction of the default workspace (nested in the
//   caller's when it holds one); any text left in messaggioErrore rolls the
//   whole import back;
// - every value taken from the file is bound as a query parameter; tables and
//   columns come from the coordinate map XMLCodifica and are checked against
//   the database's schema before they are used;
// - attachments are copied only from the data file's own folder: a name with
//   a ".." part, an absolute or network path, a drive letter or any ":" is
//   refused with an "err:" line and a warning, and never touches the file
//   system (its row reads " (non esistente)");
// - the header's legal form is only the one the caller imposes; the file's
//   (RECORD_DATI/@NATGIU) serves, when the caller gives none, the rules of
//   the forms;
// - no message box waits while the transaction is open: the question about a
//   different specification version is asked before it opens (or before the
//   caller's own, through ChiediVersione).
// One object serves one import: messaggioErrore is never emptied.
//
// By name (late binding, "Ventrapo3.Pratica"): the properties above, Importa
// (database in a Variant, program folder, file, optional software),
// ApriU3T (a DocumentoU3T object or Nothing) and the four text filters.

#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "platform/xml/Document.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace newZelvoDll3 {
class clsDatabase;
}

namespace Ventrapo3 {

// One open row of the form being imported: the row set positioned on its
// pending (added, not yet saved) row.
struct Insieme {
    dao::RecordsetPtr recordsetAperto;
    QString nomeTabella;
    QString nomeCampoChiave;
    int32_t valoreChiave = 0;
    int16_t coordY = 0;
    int16_t coordZ = 0;
    // The text of the element written last, as the file has it (a piece of
    // a line the writer may have cut).
    QString ultimoPezzo;
    // The form's own row, which holds each panel once: the fields written
    // to it (panel << 16 | field), so a panel that comes back is told.
    bool rigaUnica = false;
    QSet<int32_t> scritti;
};

// The document ApriU3T gives to late-bound callers.
class DocumentoU3T : public vb::Object {
public:
    explicit DocumentoU3T(xml::Document d) : documento(std::move(d)) {}
    xml::Document documento;
};

class Pratica : public com::DispatchObject {
public:
    Pratica();

    // Properties.
    void setProduttore(const QString& nomeApp) { Produttore_ = nomeApp; }
    void setFormaGiuridica(const QString& codice) { formaGiuridica_ = codice.toUpper(); }
    void setCodiceZelvo(const QString& codice) { codiceZelvo_ = codice.toUpper(); }
    QString codiceZelvo() const { return codiceZelvo_.toUpper(); }
    QString Log() const { return Log_; }
    QString messaggioErrore() const {
        QString m = messaggioErrore_;
        while (m.startsWith(QLatin1String(" | "))) m.remove(0, 3);
        return QStringLiteral("Importazione annullata: ") + m;
    }
    void setSchema(const QString& pathXSD) { Schema_ = pathXSD; }
    QString Warning() const { return Warning_; }
    QString ModBase() const { return ModBase_; }
    void setModBase(const QString& Mbase) { ModBase_ = Mbase; }

    // The new filing's IDPratica, or 0 when nothing was imported.
    long Importa(const dao::DatabasePtr& dbZelvo, const QString& pathZelvoPlus, const QString& u3t,
                 const QString& SoftwareImp = QString());
    // Asks now the question about a file of a different specification version
    // (when the database has one and the file's differs), so that a caller
    // that holds a transaction of its own asks it before opening that; the
    // next Importa then asks nothing and takes this answer. A file that cannot
    // be read asks nothing (Importa reports it).
    void ChiediVersione(const dao::DatabasePtr& dbZelvo, const QString& u3t, const QString& SoftwareImp = QString());
    // The loaded and validated document, or nothing (the reason is then in
    // messaggioErrore and Log).
    std::optional<xml::Document> ApriU3T(const QString& u3t);

    // Text filters. messaggio is the caller's own variable.
    QString TrasformaTesto(const QString& str0, QString* messaggio = nullptr) const;
    QString TrasformaTestoIMF(const QString& str0, QString* messaggio = nullptr) const;
    QString TrasformaTestoEUID(const QString& str0, QString* messaggio = nullptr) const;
    int16_t CheckCharUmlaut(int16_t myCharAscii) const;

    // The legal form the import holds (the caller's, or the file's once the
    // first form was read).
    QString formaGiuridica() const { return formaGiuridica_; }

private:
    // Driver and admission.
    long CompilaPratica();
    bool ControllaSequenzaModuli(const xml::Document& documento);
    bool RegoleModelloBase();
    // Header.
    long CompilaIntestazionePratica();
    void AssegnaCodicePratica(dao::Recordset& rs);
    QString GeneraCodiceUnivoco();
    void ScriviDatiObbligatori(dao::Recordset& rs);
    // Summary and attachments.
    void CompilaRiepilogo(long IDPratica);
    QString ArchiviaAllegatiPratica(const QString& origine);
    QString PercorsoAllegato(const QString& nome, const QString& archivio, const QString& origine);
    // Forms.
    bool CompilaModulo(long IDPratica, const xml::Node& modello, int posizione, bool vecchioTracciato);
    // Modulo::InfoModelloDaXML of a form: base, its code (empty for the
    // base), its parent's code.
    struct InfoModulo {
        bool base = false;
        QString codModello;
        QString codModPadre;
    };
    // Of every form of the file, in order, when it can be worked out in one
    // pass (else nothing).
    static std::vector<InfoModulo> infoModuliInUnPasso(const xml::NodeList& moduli);
    std::vector<InfoModulo> infoModuli_;  // of the forms, as the sequence check found them

    // What the refused-panel check takes from a form, worked out at its first
    // panel: the form's codes and kind, or the failure met working them out.
    struct InfoVietati {
        bool pronta = false;
        QString errore;  // replayed for each panel, as each check met it
        QString codModello;
        QString codModPadre;
        int16_t tipo = -1;
        QString tipoMancante;  // the error each check adds for a missing kind
        QString chiave;  // what follows the panel number in the answers' key
    };
    bool RiquadroVietato(InfoVietati& info, const xml::Node& modello, int posizione, int16_t numero);
    void SalvaRecordAperti();
    void CreaModulo(long IDPratica, long idModulo, const xml::Node& modello);
    int16_t LeggiTipoDenuncia(const xml::Node& modello, bool base);
    // LeggiTipoDenuncia without its error: mancante gets the error text.
    int16_t TipoDenuncia(const xml::Node& modello, bool base, QString& mancante) const;
    // An INT P that belongs to a registration (I1 or S1, not to a local unit
    // or seat of one) and whose panel 85 declares no kind.
    bool appuntamentoSenzaTipo(const QString& codx, const xml::Node& modello, int posizione) const;
    QString CercaModuloLocale(long IDPratica);
    // Panels and fields.
    bool CompilaRiquadro(long idModulo, const QString& codx, const xml::Node& riquadro);
    void DoveSalvare(const QString& codx, long cody, long codz, QString& tabella, QString& campo);
    // tipo: the field's type code (tipoCampo).
    void TrasformaDato(dao::Recordset& rs, const QString& campo, QString& dato, int tipo);
    void FiltraTesto(QString& dato, bool imf, bool euid, int tipo);
    // Appends a further piece of the field to its column: after separatore
    // (a line break, or the blank or nothing of a line the writer cut).
    void AccodaTesto(dao::Recordset& rs, const QString& campo, const QString& testo, const QString& separatore);
    bool NomeFileAmmissibile(const QString& nome) const;
    void ControlliCaricheIntP(const QString& codx, long cody, long codz, int16_t& contatore);
    // Open-row set.
    bool RecordAperto(const QString& tabella);
    // The open row of the table (valid until the open rows change).
    const Insieme& LeggiInsieme(const QString& tabella) const;
    void ApriRecord(long idModulo, const QString& codx, const QString& tabella, Insieme& insieme);
    void CreaNuovoRecord(const QString& tabella, const QString& codx);
    // Whether the element (text pezzo) continues the value of the field
    // written last in the table's open row, and with what separator; else a
    // new row may start.
    bool ControllaNuovaOccorrenza(const QString& codx, long cody, long codz, const QString& tabella,
                                  const QString& campo, const QString& pezzo, QString& separatore);
    // The open row of the table, moved after the others (the order they are
    // saved in).
    Insieme& insiemeInFondo(const QString& tabella);
    void AggiornaCoordinate(const QString& tabella, long cody, long codz, const QString& pezzo);
    void AggiornaValoreChiave(const QString& tabella, long chiave);

    // Log and error texts.
    void voceLog(const QString& tipo, const QString& testo);
    void voceLog(const QString& tipo, const QString& procedura, const QString& testo);
    void aggiungiErrore(const QString& testo) {
        if (!messaggioErrore_.isEmpty()) messaggioErrore_ += QStringLiteral(" | ");
        messaggioErrore_ += testo;
    }
    // An error's description for the log and the refusal; a database whose
    // disk filled up is told with the folder that holds it.
    QString descrizioneErrore(const std::exception& e) const;
    bool erroreVuoto() const { return messaggioErrore_.trimmed().isEmpty(); }
    // Elements of the document.
    xml::Node coda(const char* nome) const;
    QString testoCoda(const char* nome) const;
    // The table's type code of a column of the open row set.
    static int tipoCampo(dao::Recordset& rs, const QString& campo);
    dao::Database& db() const;

    // Look-ups of one import, kept while it runs: the coordinate map, the
    // rules' value checks and refused panels, the form catalogue and the
    // schema are not written by an import. Each is read once (per form code
    // where it is large) and answers as the query per field or panel did.
    struct Coordinata {
        QString tabella;
        QString campo;
    };
    struct ControlloValore {
        bool imf = false;
        bool euid = false;
    };
    // The coordinate map of a form code: (panel, field) as written in the
    // map (case folded) -> the first row's table and column; the same for the
    // pairs written as two and three digits, by their numbers.
    struct MappaCoordinate {
        QHash<QString, Coordinata> testi;
        QHash<qint64, Coordinata> numeri;
    };
    const MappaCoordinate& mappaCoordinate(const QString& codx);
    // The form codes of the file's forms, in their order (the value checks
    // of them all are read at once).
    QStringList codiciFile_;
    // The value check of the first rule row of each (panel, field) of a form
    // code.
    const QHash<qint64, ControlloValore>& controlliValore(const QString& codx);
    // Its query for codx, with the codes of codici not read yet after it.
    std::pair<QString, dao::Params> letturaControlliValore(const QString& codx, const QStringList& codici) const;
    // On a server, what the import reads of the catalogue and of the rules
    // for the file's forms (info, as the sequence check works them out),
    // read together ahead: reference tables, kept while the import runs.
    void leggiInAnticipo(const xml::NodeList& moduli, const std::vector<InfoModulo>& info);
    bool conControlliValore();
    // The catalogue's table and key of a form code, a table's key column and
    // its link column for a form code, as the shared services read them; a
    // name found is kept, one not found is asked again (with its message).
    QString tabellaModuloNota(const QString& codx, QString& chiave);
    QString campoChiaveNoto(const QString& tabella);
    QString nomeIDNoto(const QString& tabella, const QString& codx);
    // A table, and a column of a table, checked against the schema and
    // bracketed (Interni.h); a name found is kept, one not found raises again.
    QString tabellaNota(const QString& tabella);
    QString colonnaNota(const QString& tabella, const QString& colonna);
    // An updatable row set of the table (whose key column is chiave) that
    // selects no row: rows are added to it. One per table for the filing
    // being imported, opened at its first row and closed when the filing is
    // done.
    dao::RecordsetPtr apriPerAggiunta(const QString& tabella, const QString& chiave);
    QHash<QString, dao::RecordsetPtr> perAggiunta_;
    bool perAggiunta(const dao::RecordsetPtr& rs) const;
    void chiudiPerAggiunta();
    // On a server: the keys the import is about to draw (the filing's, its
    // forms' and their tree rows', the summary's), announced to the data
    // layer, which draws them together with the first.
    void annunciaChiavi();
    // The rows of the filing's form tree: read once from the database at the
    // first form, then kept as this import adds them.
    struct RigaAlbero {
        long id = 0;  // IDModxPratica
        QString codice;
        QString idModulo;  // as text
        bool base = false;
        vb::Variant idModuloValore;
    };
    // nuova: the filing was made by this import's transaction, which has
    // added none of its forms yet: its tree is empty, with nothing to read.
    void leggiAlbero(long IDPratica, bool nuova = false);
    // The summary's rows this import wrote (MODULO_RP), as written: with
    // the form tree in memory, the summary of a new filing is all of them.
    struct RigaRiepilogo {
        long chiave = 0;  // IDMODULO_RP
        long interno = 0;
        vb::Variant tipo;
        vb::Variant nome;
    };
    // Writes the open row of the table (update), keeping a summary row.
    void scriviRiga(dao::Recordset& rs, const QString& tabella);
    // The services object the import calls (one for the whole import).
    newZelvoDll3::clsDatabase& servizi();

    QHash<QString, MappaCoordinate> mappe_;
    // The map last asked for and its form code as asked (an insert into
    // mappe_ sets it again, so it never outlives a rehash).
    const MappaCoordinate* ultimaMappa_ = nullptr;
    QString ultimoCodiceMappa_;
    QHash<QString, QHash<qint64, ControlloValore>> controlli_;
    // As for the maps: the value checks last asked for and their form code.
    const QHash<qint64, ControlloValore>* ultimiControlli_ = nullptr;
    QString ultimoCodiceControlli_;
    QHash<QString, std::pair<QString, QString>> tabelleModuli_;
    QHash<QString, QString> campiChiave_;
    QHash<QString, QString> nomiID_;
    QHash<QString, QString> tabelleVerificate_;
    QHash<QString, QString> colonneVerificate_;
    std::optional<bool> conControlli_;
    // The refused panels (their numbers) of each form, by the rules' values
    // of the form (its code, kind and parent's code).
    QHash<QString, QSet<long>> vietati_;
    QHash<QString, QString> descrizioniModuli_;
    std::vector<RigaAlbero> albero_;
    long alberoPratica_ = 0;  // the filing albero_ was read for, 0 for none yet
    bool alberoInMemoria_ = false;  // the filing had no rows: albero_ holds them all
    // CercaModuloLocale over albero_: the rows it has looked at, and the first
    // local form among them (SIZE_MAX for none).
    size_t alberoVisto_ = 0;
    size_t primoLocale_ = SIZE_MAX;
    bool primaPScritta_ = false;  // a base form P is among them
    std::vector<RigaRiepilogo> riepilogoScritto_;
    std::shared_ptr<newZelvoDll3::clsDatabase> servizi_;

    dao::DatabasePtr dbZelvo_;
    QString pathZelvoPlus_;
    QString u3t_;
    QString SoftwareImp_;
    std::optional<xml::Document> xmlPratica_;
    // The document ApriU3T loaded last passed the schema (which gives its
    // elements no namespace).
    bool convalidato_ = false;
    QString modelloBaseFile_;
    QString versioneFileImportato_;
    // The user's answer to the version question, asked before the import's
    // transaction opens (no box waits while it is open); unset when the
    // versions agree or the database has none.
    std::optional<bool> proseguiVersione_;
    bool versioneChiesta_ = false;  // ChiediVersione already asked
    // The database's specification version and its id, read before the
    // import's transaction opens.
    QString versioneDb_;
    long idVersioneDb_ = 0;
    // The question itself: the answer, or nothing when the versions agree.
    std::optional<bool> domandaVersione(const dao::DatabasePtr& dbZelvo, const QString& versioneFile, const QString& software) const;
    // Open rows by table, in the order they were added.
    std::vector<Insieme> colRecordAperti_;
    QString Schema_;
    QString Produttore_;
    QString formaGiuridica_;
    QString codiceZelvo_;
    QString ModBase_;
    QString Log_;
    QString Warning_;
    QString messaggioErrore_;
};

}  // namespace Ventrapo3

// The factory that platform/com calls for "Ventrapo3.Pratica" (named in
// LIB\components\Ventrapo3.ini); the caller
// owns the object. nullptr for any other identifier.
extern "C" com::Object* ventrapo3CreaOggetto(const char* progId);
