/*
 * Reads a filing's summary of documents from MODULO_RP, brings its rows up to date and writes them
 * out as a fixed-width record file and a readable list. caricaModuloRiepilogo fills the list
 * shared through documentiRiepilogo(), rebuilding the summary once if it does not start with a U3T
 * and a DIS row; creaFileRiepilogo then writes that list and empties it, so the load has to come
 * first. The rows are reached through the filing's form row with code "O", whose IDModulo is their
 * key.
 */
#include "desktop/output/RiepilogoScarico.h"

#include "core/data/Transazione.h"
#include "automation/model/NomiSchema.h"
#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFile>
#include <QFileInfo>

namespace RiepilogoScarico {

namespace {

dao::Database& dbRiep() {
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

// The filing's form RP key (IDModulo of its "O" form row); false when it has none.
bool chiaveRiepilogo(long IDPratica, long& chiave) {
    auto rs = dbRiep().openRecordset(
        QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'O'"),
        dao::Params{vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
    if (rs->eof()) return false;
    chiave = rs->fields(0).value().toLong();
    return true;
}

QString testoRiep(dao::Recordset& rs, const char* colonna) { return rs.fields(QString::fromLatin1(colonna)).value().toText(); }

// The name of the listed document's file: for a path with a folder ("\" as
// the system writes paths, "/" as this platform does) the existing file's
// name as on disk, "" when it is missing; a bare name as it is.
QString nomeDocumento(const QString& nomeFile) {
    if (nomeFile.isEmpty() || nomeFile.contains(QLatin1Char('\\'))) return commonFile::fileInfoName(nomeFile);
    if (!nomeFile.contains(QLatin1Char('/'))) return nomeFile;
    return win::fileExists(nomeFile) ? QFileInfo(win::resolvePath(nomeFile)).fileName() : QString();
}

QString oggi() { return vb::date().toString(QStringLiteral("dd/MM/yyyy")); }

// Field forms of an entry: width and whether it is a four-digit number.
struct FormaCampo {
    int larghezza;
    bool numero;
};
// Indexed by the field number of DocumentoRiepilogo, 1 to 16; entry 0 is a filler. The widths add
// up to 320, the length of one document's record, and their order fixes where each field starts:
// the date, field 8, begins after 80 + 3 + 77 + 4 + 4 + 3 + 77 = 248 characters. Changing a width
// moves all that follows.
const FormaCampo kFormeCampi[17] = {{0, false},  {80, false}, {3, false}, {77, false}, {4, true},   {4, true},
                                    {3, false},  {77, false}, {8, false}, {1, false},  {1, false},  {20, false},
                                    {2, false},  {4, true},   {1, false}, {1, false},  {34, false}};

// Same numbering as kFormeCampi. A null label (fields 11, 12 and 16) keeps the field out of the
// readable list, while the record still carries it.
const char* const kEtichette[17] = {nullptr,
                                    "nome file allegato: ",
                                    "codice tipo documento: ",
                                    "descrizione del tipo documento: ",
                                    "pagina iniziale: ",
                                    "pagina finale: ",
                                    "codice atto: ",
                                    "descrizione atto: ",
                                    "data documento: ",
                                    "Stato: ",
                                    "prospetto: ",
                                    nullptr,
                                    nullptr,
                                    "numero di bolli: ",
                                    "modo bollo: ",
                                    "modalità di pagamento: ",
                                    nullptr};

// Gives a field its exact width: short values are padded on the right and long ones cut, so the
// fields after it never shift. An empty date becomes eight blanks, other empty values one blank
// before padding. Numbers are written with four digits: "7" gives "0007", an empty one "0000".
QString formattaCampo(const DocumentoRiepilogo& d, int i) {
    QString v = d[i];
    if (i == 8) v = v.isEmpty() ? vb::space(8) : vb::format(vb::Variant(v), QStringLiteral("ddmmyyyy"));
    if (v.isEmpty()) v = QStringLiteral(" ");
    const FormaCampo& f = kFormeCampi[i];
    if (f.numero) v = vb::format(vb::Variant(vb::val(v)), QStringLiteral("0000"));
    return v.leftJustified(f.larghezza, QLatin1Char(' '), true);
}

bool vero(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }

// The filing is presented with digital signatures.
bool firmaDigitalePratica(long IDPratica) {
    auto rs = dbRiep().openRecordset(QStringLiteral("SELECT firmaDigitaleSI FROM PRATICHE WHERE IDPratica = ?"),
                                     dao::Params{vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
    return !rs->eof() && vero(rs->fields(0).value());
}

// A document carries the signature flag into the output: the cover sheet
// as the filing is signed, a file already signed (".P7M", ".M7M") in a
// signed filing, whether or not its summary was opened.
bool firmaDelDocumento(bool distinta, const QString& nomeFile, bool firmata) {
    if (distinta || !firmata) return firmata;
    const QString estensione = nomeFile.isEmpty() ? QString() : commonFile::fileInfoExtension(nomeFile).toUpper();
    return estensione == QLatin1String("P7M") || estensione == QLatin1String("M7M");
}

bool leggeNumero(const QString& v) {
    double n = 0;
    return vb::textToNumber(v, &n);
}

}  // namespace

// One list for the whole program: a new load clears what the last one left, so only one filing's
// summary can be in hand at a time.
QList<DocumentoRiepilogo>& documentiRiepilogo() {
    static QList<DocumentoRiepilogo> lista;
    return lista;
}

QString& percorsoModRP() {
    static QString percorso;
    return percorso;
}

// Goes through the rows in IDInterno order, updating them in the table and copying each into the
// shared list. It makes two rounds at most: a wrong start of the summary breaks off the first, has
// it rebuilt and reads again. On false the list can hold part of the summary, so the caller must
// not write it out.
bool caricaModuloRiepilogo(const DatiDistinta& datiDistinta, long IDPratica) {
    const QString modoBollo = datiDistinta.codiceModoBollo;
    const bool senzaBollo = modoBollo == QLatin1String("N");
    const bool firmata = firmaDigitalePratica(IDPratica);
    for (int giro = 0;; ++giro) {
        QList<DocumentoRiepilogo>& lista = documentiRiepilogo();
        lista.clear();
        long chiave = 0;
        if (!chiaveRiepilogo(IDPratica, chiave)) {
            ui::msgBox(QStringLiteral("Modulo RP non trovato per la pratica selezionata !"), ui::vbCritical);
            return false;
        }
        auto rs = dbRiep().openRecordset(QStringLiteral("SELECT * FROM MODULO_RP WHERE IDMODULO_RP = ? ORDER BY IDInterno"),
                                         dao::Params{vb::Variant(chiave)}, dao::dbOpenDynaset);
        bool ricrea = false;
        for (; !rs->eof(); rs->moveNext()) {
            const QString tipo = testoRiep(*rs, "TipoDocumento");
            const QString tipoMaiuscolo = tipo.toUpper();
            const bool distinta = tipoMaiuscolo == QLatin1String("DIS");
            const bool firmaDaSegnare = firmaDelDocumento(distinta, testoRiep(*rs, "nomeFile"), firmata);
            // These two rows get today's date at each load; only the cover sheet takes the stamp
            // mode and the signature flag, and the data file's mode is emptied.
            if (distinta || tipoMaiuscolo == QLatin1String("U3T")) {
                rs->edit();
                rs->setValue(QStringLiteral("modoBollo"), vb::Variant(distinta ? modoBollo : QString()));
                rs->setValue(QStringLiteral("DataDocumento"), vb::Variant(oggi()));
                if (distinta) rs->setValue(QStringLiteral("firmaDigitale"), vb::Variant(firmaDaSegnare));
                rs->update();
            } else if (firmaDaSegnare && !vero(rs->value(QStringLiteral("firmaDigitale")))) {
                // For the other documents the flag is only ever raised here, never lowered: one
                // already set stays set.
                rs->edit();
                rs->setValue(QStringLiteral("firmaDigitale"), vb::Variant(true));
                rs->update();
            }
            // Added before the check so that the list's size is the row's position, 1 for the
            // first. A summary that begins with DIS fails at n = 1 and is rebuilt.
            lista.append(DocumentoRiepilogo());
            const int n = static_cast<int>(lista.size());
            if ((n == 1 && tipoMaiuscolo != QLatin1String("U3T")) || (n == 2 && tipoMaiuscolo != QLatin1String("DIS"))) {
                ricrea = true;
                break;
            }
            const QString nomeFile = testoRiep(*rs, "nomeFile");
            const QString nome = nomeDocumento(nomeFile);
            // A bare name is not looked for on disk, so the two rows of a rebuild, stored as code
            // plus .U3T and .PDF, pass here whether or not those files exist.
            if (nome.isEmpty()) {
                ui::msgBox(QStringLiteral("Il file \r\r") + win::userPath(nomeFile) +
                               QStringLiteral("\r\rnon è presente alla cartella indicata su questa postazione di lavoro!"),
                           ui::vbCritical);
                return false;
            }
            DocumentoRiepilogo& d = lista.last();
            d[1] = vb::uCase(nome);
            d[2] = tipo;
            d[3] = vb::uCase(testoRiep(*rs, "descrizioneDocumento"));
            d[4] = testoRiep(*rs, "PaginaIniziale");
            d[5] = testoRiep(*rs, "PaginaFinale");
            d[6] = testoRiep(*rs, "CodiceAtto");
            d[7] = testoRiep(*rs, "DescrizioneAtto");
            d[8] = testoRiep(*rs, "DataDocumento");
            d[10] = testoRiep(*rs, "FlagProspetto");
            // Field 13, the number of stamps, is 1 for rows typed U3T or DIS, and 0 when the stamp
            // mode is "N".
            if (tipo == QLatin1String("U3T") || tipo == QLatin1String("DIS"))
                d[13] = senzaBollo ? QStringLiteral("0") : QStringLiteral("1");
            if (tipo == QLatin1String("DIS")) d[14] = modoBollo;
        }
        if (ricrea) {
            rs->close();
            // A rebuilt summary starts with the two documents: asking twice
            // would mean the rebuild did not take.
            if (giro > 0) return false;
            ui::msgBox(QStringLiteral("Modulo riepilogo non corretto!\rSarà ricreato un nuovo modulo RP\raccodando gli eventuali "
                                      "allegati!"),
                       ui::vbInformation, QStringLiteral("Correzione modulo di riepilogo!"));
            ricreaModuloRiepilogo(IDPratica);
            continue;
        }
        // Page numbers and the number of stamps must be numeric in the record; text that does not
        // read as a number becomes 0.
        for (DocumentoRiepilogo& d : lista)
            for (int i : {4, 5, 13})
                if (!leggeNumero(d[i])) d[i] = QStringLiteral("0");
        return true;
    }
}

// Puts a new U3T and a new DIS row at the head of the summary and old rows behind them. The old
// rows are parked under the negated key meanwhile: with K = 57 they move to -57, rows 1 and 2 are
// inserted under 57, the parked rows that have a type are copied back from 3 on, and what is under
// -57 is deleted. Without a form row it shows a message and changes nothing.
void ricreaModuloRiepilogo(long IDPratica) {
    long K = 0;
    if (!chiaveRiepilogo(IDPratica, K)) {
        ui::msgBox(QStringLiteral("Modulo di riepilogo non trovato!"), ui::vbCritical);
        return;
    }
    dao::Database& d = dbRiep();
    QString codice;
    {
        auto pr = d.openRecordset(QStringLiteral("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = ?"),
                                  dao::Params{vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
        if (!pr->eof()) codice = pr->fields(0).value().toText();
    }
    const bool firmaDigitale = firmaDigitalePratica(IDPratica);
    const dao::Params chiaveNegativa{vb::Variant(-K)};
    {
        // One transaction covers the move, the inserts and the delete; conferma() comes after the
        // last of them, so a step that raises an error is never followed by a confirmation.
        dati::Transazione transazione(IDPratica);
        // Rows of an earlier rebuild that did not end would collide with the moved ones.
        d.execute(QStringLiteral("DELETE FROM MODULO_RP WHERE IDMODULO_RP = ?"), chiaveNegativa, dao::dbFailOnError);
        d.execute(QStringLiteral("UPDATE MODULO_RP SET IDMODULO_RP = ? WHERE IDMODULO_RP = ?"),
                  dao::Params{vb::Variant(-K), vb::Variant(K)}, dao::dbFailOnError);
        const QString inserisci = QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, nomeFile, TipoDocumento, descrizioneDocumento, PaginaIniziale, "
            "PaginaFinale, CodiceAtto, DescrizioneAtto, DataDocumento, FlagProspetto, modoBollo, firmaDigitale) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, NULL, NULL, ?, NULL, ?, ?)");
        d.execute(inserisci,
                  dao::Params{vb::Variant(K), vb::Variant(1), vb::Variant(codice + QStringLiteral(".U3T")), vb::Variant("U3T"),
                              vb::Variant("FILE DATI ZELVO"), vb::Variant(1), vb::Variant(1), vb::Variant(oggi()),
                              vb::Variant(QString()), vb::Variant(false)},
                  dao::dbFailOnError);
        // Last page 3 stands until impostaPaginaFinaleDistinta is called with a different count.
        // The stamp mode comes from the settings, and the next caricaModuloRiepilogo writes its
        // own over it.
        d.execute(inserisci,
                  dao::Params{vb::Variant(K), vb::Variant(2), vb::Variant(codice + QStringLiteral(".PDF")), vb::Variant("DIS"),
                              vb::Variant("DISTINTA ZELVO"), vb::Variant(1), vb::Variant(3), vb::Variant(oggi()),
                              vb::Variant(globali().cfgModoBollo), vb::Variant(firmaDigitale)},
                  dao::dbFailOnError);
        auto vecchie = d.openRecordset(QStringLiteral("SELECT * FROM MODULO_RP WHERE IDMODULO_RP = ?"), chiaveNegativa,
                                       dao::dbOpenSnapshot);
        // The counter moves only when a row is inserted, so rows without a type leave no gap: of
        // three old rows with the second untyped, the others become 3 and 4.
        long interno = 3;
        for (; !vecchie->eof(); vecchie->moveNext()) {
            if (testoRiep(*vecchie, "TipoDocumento").isEmpty()) continue;
            d.execute(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, nomeFile, TipoDocumento, "
                                     "descrizioneDocumento, PaginaIniziale, PaginaFinale, CodiceAtto, DescrizioneAtto, "
                                     "DataDocumento, FlagProspetto, modoBollo, firmaDigitale) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      dao::Params{vb::Variant(K), vb::Variant(interno++), vecchie->value(QStringLiteral("nomeFile")),
                                  vecchie->value(QStringLiteral("TipoDocumento")),
                                  vecchie->value(QStringLiteral("descrizioneDocumento")),
                                  vecchie->value(QStringLiteral("PaginaIniziale")),
                                  vecchie->value(QStringLiteral("PaginaFinale")), vecchie->value(QStringLiteral("CodiceAtto")),
                                  vecchie->value(QStringLiteral("DescrizioneAtto")),
                                  vecchie->value(QStringLiteral("DataDocumento")),
                                  vecchie->value(QStringLiteral("FlagProspetto")), vb::Variant(QString()),
                                  vecchie->value(QStringLiteral("firmaDigitale"))},
                      dao::dbFailOnError);
        }
        vecchie->close();
        d.execute(QStringLiteral("DELETE FROM MODULO_RP WHERE IDMODULO_RP = ?"), chiaveNegativa, dao::dbFailOnError);
        transazione.conferma();
    }
}

// Writes the shared list twice: as records to percorso and as labelled text to modRP.tmp, whose
// path is left in percorsoModRP(). An empty list still gives both files, with no records in the
// first. Failures come as errors, so the result is true whenever it returns.
bool creaFileRiepilogo(const QString& percorso) {
    Globali& g = globali();
    percorsoModRP() = g.percorsoDatiScarico + QStringLiteral("\\modRP.tmp");
    const QString listaLocale = win::resolvePath(percorsoModRP());
    if (QFile::exists(listaLocale) && !QFile::remove(listaLocale)) throw vb::Errore(vb::err::AutorizzazioneNegata);

    const QString rn = QStringLiteral("\r\n");
    QString elenco = QString(80, QLatin1Char('*')) + rn + vb::space(10) +
                     QStringLiteral("Mod. RP: riepilogo elementi costituenti la pratica") + rn +
                     QString(80, QLatin1Char('*')) + rn;
    QString riepilogo;
    const QList<DocumentoRiepilogo>& lista = documentiRiepilogo();
    for (int n = 0; n < lista.size(); ++n) {
        const DocumentoRiepilogo& d = lista[n];
        // An entry without a name is left out but keeps its number: with the third one unnamed,
        // the list goes from 0002 to 0004.
        if (d[1].isEmpty()) continue;
        elenco += QStringLiteral("- ALLEGATO N. ") + QStringLiteral("%1").arg(n + 1, 4, 10, QLatin1Char('0')) + rn;
        for (int i = 1; i <= 16; ++i) {
            const QString f = formattaCampo(d, i);
            // Records follow one another with no line break; only their fixed length of 320 tells
            // them apart.
            riepilogo += f;
            if (!kEtichette[i] || vb::trim(f).isEmpty()) continue;
            const QString etichetta = QString::fromUtf8(kEtichette[i]);
            if (i == 1 || i == 3 || i == 7)
                elenco += etichetta + rn + vb::rTrim(f) + rn;
            else
                elenco += etichetta + f + rn;
        }
        elenco += QString(80, QLatin1Char('-')) + rn;
    }

    auto scrivi = [](const QString& percorsoLocale, const QString& testo) {
        win::writeWholeFileOrRaise(percorsoLocale, vb::toWindows1252(testo));
    };
    scrivi(listaLocale, elenco);
    scrivi(win::resolvePath(percorso), riepilogo);
    documentiRiepilogo().clear();
    return true;
}

// Adds a row holding just the key to the named table; MODULO_RP also gets IDInterno 1. The query
// matches no row: it gives the fields to check and a recordset to add to, without loading the
// table. A key field that the table does not have, compared by exact case, raises an error before
// a row is added.
void inserisciRigaModulo(long id, const QString& nomeTabella, const QString& nomeCampoChiave) {
    dao::Database& d = dbRiep();
    const QString tabella = newZelvoDll3::schema::tabella(d, nomeTabella);
    auto rs = d.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"), dao::dbOpenDynaset);
    bool trovata = false;
    for (int i = 0; i < rs->fields().count(); ++i) trovata = trovata || rs->fields(i).name() == nomeCampoChiave;
    if (!trovata) throw vb::Errore(3265);
    rs->addNew();
    rs->setValue(nomeCampoChiave, vb::Variant(id));
    if (nomeTabella == QLatin1String("MODULO_RP")) rs->setValue(QStringLiteral("IDInterno"), vb::Variant(1));
    rs->update();
}

// True only when the table was changed. Cover sheet rows already at this page count are left
// alone: after a rebuild, with 3 stored, a call with 5 updates and returns true, and a second call
// with 5 returns false. No form row or no DIS row also gives false.
bool impostaPaginaFinaleDistinta(long IDPratica, int pagine) {
    dao::Database& d = *globali().dbZelvo;
    auto modulo = d.openRecordset(
        QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'O'"),
        dao::Params{vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
    if (modulo->eof()) return false;
    const vb::Variant k = modulo->fields(0).value();
    modulo->close();
    auto righe = d.openRecordset(
        QStringLiteral("SELECT PaginaFinale FROM MODULO_RP WHERE IDMODULO_RP = ? AND TipoDocumento = 'DIS'"),
        dao::Params{k}, dao::dbOpenSnapshot);
    bool diversa = false;
    for (; !righe->eof(); righe->moveNext()) {
        const vb::Variant v = righe->fields(0).value();
        // An unset last page counts as different and so gets filled in.
        if (v.isNull() || v.isEmpty() || v.toLong() != pagine) diversa = true;
    }
    righe->close();
    if (!diversa) return false;
    d.execute(QStringLiteral("UPDATE MODULO_RP SET PaginaFinale = ? WHERE IDMODULO_RP = ? AND TipoDocumento = 'DIS'"),
              dao::Params{vb::Variant::integer(pagine), k}, dao::dbFailOnError);
    return true;
}

}  // namespace RiepilogoScarico
