// The fields of one panel, found through the coordinate map in the form's
// row, its child tables and, for packages, transfers and group declarations,
// the rows beneath each parent row.
//
// estrazione_xml walks one table's rows at a time. For each row it reads the
// panel's fields in map order (from the start order key on): a field of the
// table in hand is written from the row; a field of another table is acted on
// only from the form table or from a parent table (switching to the rows
// beneath it, or handing the table back to the caller), else passed over.
// After a child table's rows it comes back to the form's fields that follow
// the block (the continuation). Reading a row that is not there writes
// nothing, as the walk relies on.

#include "desktop/output/XmlPratica.h"

#include "automation/model/NomiSchema.h"
#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"

#include <QSet>

namespace XmlPratica {

namespace {

// The first three tables hold rows reached only through a parent row; the next three are their
// parents, matched by padreDi. Comparison with the map's table names is exact, so the lower-case x
// in two of the names matters.
const QString kSociPacchetto = QStringLiteral("MODULO_INTS_SOCI");
const QString kPersoneTrasferimento = QStringLiteral("G_PERSONExTRASFERIMENTO");
const QString kPersoneGruppo = QStringLiteral("MODULO_INTS_PERSONExGRUPPO_SOCIETARIO");
const QString kPacchetti = QStringLiteral("MODULO_INTS_AZIONIQUOTE");
const QString kTrasferimenti = QStringLiteral("G_TRASFERIMENTI");
const QString kGruppi = QStringLiteral("MODULO_INTS_GRUPPI_SOCIETARI");
const QString kDenunce = QStringLiteral("G_DENUNCIA_INIZIO_ATTIVITA");

// An empty record set has both flags raised, a walked-out one just eof, so both must be down
// before a field may be read.
bool haRigaEstr(const dao::Recordset& rs) { return !rs.eof() && !rs.bof(); }

// Moves on when there is a row to move from (a move without one is skipped).
void avantiEstr(dao::Recordset& rs) {
    if (!rs.eof()) rs.moveNext();
}

dao::Database& dbEstr() { return *globali().dbZelvo; }

// The map stores panels with two characters: "3" is looked up as "03", while "54" passes
// unchanged.
QString codiceRiquadro(const QString& riquadro) {
    return riquadro.size() < 2 ? QStringLiteral("0") + riquadro : riquadro;
}

// The rows of tabella whose colonna equals valore (names checked against the schema).
dao::RecordsetPtr righeDove(const QString& tabella, const QString& colonna, long valore) {
    // Table and column names cannot be bound as SQL parameters, so they go through the schema
    // lookup before being joined into the text; only the key is bound. The query has no ORDER BY,
    // so callers get the rows in whatever order the database gives them.
    dao::Database& d = dbEstr();
    const QString t = newZelvoDll3::schema::tabella(d, tabella);
    const QString c = newZelvoDll3::schema::colonna(d, tabella, colonna);
    return d.openRecordset(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE ") + c + QStringLiteral(" = ?"),
                           dao::Params{vb::Variant(valore)}, dao::dbOpenSnapshot);
}

// The panel's fields in map order, from after the start order key.
dao::RecordsetPtr campiDelRiquadro(const QString& x, const QString& y, long dopo) {
    // The comparison is strict: a start key of 50 leaves out row 50 itself, which is how a
    // continuation begins just after the block already written. A start key of 0 takes every row
    // with a positive key.
    auto leggi = [&] {
        return dbEstr().openRecordset(
            QStringLiteral("SELECT * FROM XMLCodifica WHERE CodX = ? AND CodY = ? AND Orderkey > ? ORDER BY Orderkey"),
            dao::Params{vb::Variant(x), vb::Variant(y), vb::Variant(dopo)}, dao::dbOpenSnapshot);
    };
    // The map does not change during a run: a panel read for one row serves
    // the following rows (one query per row made the writer's main cost).
    StatoScrittura& s = stato();
    // With no run on there is nobody to empty the cache, so the map is read afresh. CreaXml sets
    // pratica at the start and clears both it and the cache on each way out.
    if (!s.pratica) return leggi();
    // The separators keep keys apart that would otherwise run together: form "1" panel "12" and
    // form "11" panel "2" would both begin "112".
    const QString chiave = x + QLatin1Char('|') + y + QLatin1Char('|') + QString::number(dopo);
    auto it = s.campiRiquadro.constFind(chiave);
    if (it == s.campiRiquadro.constEnd()) it = s.campiRiquadro.insert(chiave, leggi());
    // The cached set itself must not be moved. Without a clone, the walk of one row would leave it
    // at its end and the next row would find no fields.
    return it.value()->clone();
}

bool secondoLivello(const QString& t) { return t == kSociPacchetto || t == kPersoneTrasferimento || t == kPersoneGruppo; }

// Call it only for a table that secondoLivello accepts: any other name falls through to the groups
// table.
QString padreDi(const QString& t) {
    if (t == kSociPacchetto) return kPacchetti;
    if (t == kPersoneTrasferimento) return kTrasferimenti;
    return kGruppi;
}

// The column's value as the rules see it: "" when the row is missing or the
// column Null, else its encoding.
QString valoreCampoEstr(dao::Recordset& dati, const CampoXml& f) {
    // A parent without rows beneath it leaves an empty record set in hand while the map still
    // lists that table's fields. This test turns each of them into an empty value instead of a
    // read without a row.
    if (!haRigaEstr(dati)) return QString();
    const vb::Variant v = dati.fields(f.campo).value();
    if (v.isNull()) return QString();
    // CodificaValore is not a pure read: it can write a currency mark into the current panel as a
    // field of its own. Call it once per field, just before that field is written, or the mark is
    // repeated or misplaced.
    return CodificaValore(v.toString(), f.codX, f.codY, f.codZ, f.flgMemo);
}

void scriviCampoEstr(dao::Recordset& dati, const CampoXml& f, const QString& valore) {
    // ScriviValoreCampo requires a value that is not empty, so Null columns, missing rows and
    // values emptied by the encoding stop here and leave no element.
    if (!valore.isEmpty()) ScriviValoreCampo(valore, f, dati);
}

void mostraErroreEstr(const vb::Errore& e) {
    ui::msgBox(QStringLiteral("Si è verificato il seguente errore:\r") + QString::number(e.number()) + QLatin1Char('-') +
                   e.description(),
               ui::vbCritical, QStringLiteral("estrazione_xml"));
}

// Back from the last field row to the one that starts each holder's or
// person's fields (COGNOMEDENOMINAZIONE); without one, the first row of the
// last block of the table.
void tornaAInizioPersona(dao::Recordset& campi, const QString& tabella) {
    // The caller has just run off the end of the map rows, so the search goes backwards from the
    // last one. The set must not be empty.
    campi.moveLast();
    vb::Variant inizioBlocco;
    bool bloccoChiuso = false;
    while (!campi.bof()) {
        const CampoXml f = leggiCampoXml(campi);
        if (vb::uCase(f.campo) == QLatin1String("COGNOMEDENOMINAZIONE")) return;
        // The bookmark is overwritten while the rows still belong to the table, so it ends on the
        // top row of the last unbroken block. With rows of tables A, B, B, C and table B, it is
        // set on the third row, then on the second, and A closes the block.
        if (f.tabella == tabella && !bloccoChiuso)
            inizioBlocco = campi.bookmark();
        else if (!inizioBlocco.isEmpty())
            bloccoChiuso = true;
        campi.movePrevious();
    }
    if (!inizioBlocco.isEmpty())
        campi.setBookmark(inizioBlocco);
    else
        campi.moveFirst();
}

}  // namespace

// Three steps, in this order: tables with a fixed key column, tables shared by several forms, then
// "ID" plus the table's name, so MODULO_S5 gives IDMODULO_S5. Names and keys are compared with
// their letter case.
QString CampoChiavePadre(const QString& tabella, const QString& chiave) {
    const QString t = vb::trim(tabella);
    static const QHash<QString, QString> fissi{
        {QStringLiteral("MODULO_UL"), QStringLiteral("IDMODULOUL")},
        {QStringLiteral("MODULO_SE"), QStringLiteral("IDMODULOSE")},
        {QStringLiteral("MODULO_AA"), QStringLiteral("IDMODULOAA")},
        {QStringLiteral("MODULO_XX"), QStringLiteral("IDMODULOXX")},
        {QStringLiteral("MODULO_TA"), QStringLiteral("IDMODULOTA")},
        {QStringLiteral("MODULO_INTS"), QStringLiteral("idINTS")},
        {QStringLiteral("MODULO_INTS_AZIONIQUOTE"), QStringLiteral("IDMODULO_INTS")},
        {QStringLiteral("MODULO_INTS_GRUPPI_SOCIETARI"), QStringLiteral("IDMODULO_INTS")},
        {QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI"), QStringLiteral("IDMODULO_TA")},
        {QStringLiteral("MODULO_S1_16_IMPRESE_CUI_SUCCEDE"), QStringLiteral("IDMODULO_S1")},
        {QStringLiteral("MODULO_S2_11_FUSIONE_IMPRESE"), QStringLiteral("IDMODULO_S2")},
        {QStringLiteral("MODULO_S2_12_SCISSIONE_IMPRESE"), QStringLiteral("IDMODULO_S2")},
        {QStringLiteral("MODULO_S3_IMPRESE_SUBENTRANTI"), QStringLiteral("IDMODULO_S3")},
        {QStringLiteral("MODULO_INTP_3_7_CARICHE"), QStringLiteral("IDMODULO_INTP")},
        {QStringLiteral("MODULO_INTP_4_QUALIFICHE"), QStringLiteral("IDMODULO_INTP")},
        {QStringLiteral("MODULO_INTP_5_POTERI"), QStringLiteral("IDMODULO_INTP")},
        {QStringLiteral("MODULO_INTP_DATI_ARTIGIANI"), QStringLiteral("IDMODULO_INTP")},
        {QStringLiteral("MODULO_INTP_CONFERIMENTI"), QStringLiteral("IDMODULO_INTP")},
        {QStringLiteral("MODULO_INTP_INFO_PERSONA"), QStringLiteral("IDMODULO_INTP")},
        {QStringLiteral("MODULO_AA_DATI_INTEGRATIVI"), QStringLiteral("ID_MODULO_AA")},
        {QStringLiteral("MODULO_AA_MAESTRANZE"), QStringLiteral("ID_MODULO_AA")},
        {QStringLiteral("MODULO_AE_EE"), QStringLiteral("IDMODULO_AE")},
        {QStringLiteral("MODULO_AE_EF"), QStringLiteral("IDMODULO_AE")},
        {QStringLiteral("MODULO_AE_EG"), QStringLiteral("IDMODULO_AE")},
        {QStringLiteral("MODULO_AE_ES"), QStringLiteral("IDMODULO_AE")},
        {QStringLiteral("MODULO_AE_EH"), QStringLiteral("IDMODULO_AE")},
        {QStringLiteral("G_ATTIVITA_ICNPO"), QStringLiteral("IDMODULO_S5")},
        {QStringLiteral("G_BENI_SERVIZI"), QStringLiteral("IDMODULO_S5")},
    };
    auto it = fissi.constFind(t);
    if (it != fissi.constEnd()) return it.value();
    // Shared tables have a separate key column for each kind of form, so the key in use picks the
    // column: G_ATTI reached with idINTS is selected by IDMODULO_INTS. A key that is not among the
    // four below is already the column's name and comes back unchanged.
    static const QSet<QString> condivise{
        QStringLiteral("G_ATTI"),          QStringLiteral("G_TRASFERIMENTI"),
        QStringLiteral("G_DENUNCIA_INIZIO_ATTIVITA"), QStringLiteral("MODULO_INTS_SOCIENTRATIUSCITI"),
        QStringLiteral("G_ORGANI_SOCIALI"), QStringLiteral("G_ORGANI_POTERI"),
        QStringLiteral("G_ALBI_RUOLI"),    QStringLiteral("G_PATTI_PARASOCIALI"),
        QStringLiteral("G_PATRIMONIO"),    QStringLiteral("G_CAUSE_RECESSO"),
        QStringLiteral("G_FAMILIARI_COLLABORATORI"), QStringLiteral("G_FAMILIARI_PARTECIPI_ATTIVITA"),
        QStringLiteral("MODULO_INTS_SOCI"), QStringLiteral("G_STRUMENTI_FINANZIARI"),
        QStringLiteral("G_LICENZE_AUTORIZZAZIONI"), QStringLiteral("G_ALTRI_ATTI_FATTI"),
        QStringLiteral("G_COLLAB_TITOLARE_SOCIO"), QStringLiteral("G_IMPRESE_RETE"),
        QStringLiteral("G_OPERE"),         QStringLiteral("G_OPERE_LAVPUBBL"),
        QStringLiteral("G_STARTUP"),
    };
    if (condivise.contains(t)) {
        if (chiave == QLatin1String("IDModuloUL")) return QStringLiteral("IDMODULO_UL");
        if (chiave == QLatin1String("idINTS")) return QStringLiteral("IDMODULO_INTS");
        if (chiave == QLatin1String("IDMODULOSE")) return QStringLiteral("IDMODULO_SE");
        if (chiave == QLatin1String("IDMODULOTA")) return QStringLiteral("IDMODULO_TA");
        return chiave;
    }
    return QStringLiteral("ID") + tabella;
}

// R and T are the record set and table in hand, and must change together. A name is returned only
// when the form table or a parent table meets a field of another table; in all other cases, a
// trapped error included, the result is "" and the caller takes the panel as done.
QString estrazione_xml(long idPratica, const QString& codiceModulo, const QString& riquadro, const dao::RecordsetPtr& righe,
                       const QString& tabella, long idModulo, bool mostraMessaggi, long orderKeyIniziale, bool rinomina) {
    try {
        const QString x = codiceModulo;
        const QString y = codiceRiquadro(riquadro);
        QString chiaveModulo;
        const QString tabellaModulo = commonDB::LeggiNomeTabella(globali().dbZelvo, x, chiaveModulo);
        dao::RecordsetPtr R = righe;
        dao::RecordsetPtr salvate;
        QString T = tabella;
        long pacchetto = 0, trasferimento = 0, gruppo = 0;

        // A parent table acts on fields of other tables only under the forms listed here. Under
        // any other form it behaves like a plain child table and passes them over.
        auto coppiaPadre = [&](const QString& t) {
            return (tabellaModulo == QLatin1String("MODULO_INTS") && (t == kPacchetti || t == kGruppi)) ||
                   ((tabellaModulo == QLatin1String("MODULO_INTS") || tabellaModulo == QLatin1String("MODULO_S6")) &&
                    t == kTrasferimenti) ||
                   (tabellaModulo == QLatin1String("MODULO_S1") && t == QLatin1String("G_ORGANI_SOCIALI"));
        };

        // Inside the body R may be exchanged for the rows beneath the current one. It is put back
        // before the body ends, so the move at the bottom advances the parent rows.
        while (haRigaEstr(*R)) {
            // Keys of the parent row, for the rows beneath it.
            if (T == kPacchetti) {
                pacchetto = R->fields(QStringLiteral("IdPacchetto")).value().toLong();
            } else if (T == kTrasferimenti) {
                trasferimento = R->fields(QStringLiteral("idtrasferimento")).value().toLong();
            } else if (T == kGruppi) {
                gruppo = R->fields(QStringLiteral("IDGruppoSocietario")).value().toLong();
            } else {
                // The keys are reset so that a row of another table cannot pick up rows beneath a
                // parent met earlier.
                pacchetto = trasferimento = gruppo = -1;
            }

            // Each row starts again from the same order key, so every row of a child table yields
            // its own full series of fields.
            dao::RecordsetPtr campi = campiDelRiquadro(x, y, orderKeyIniziale);
            while (haRigaEstr(*campi)) {
                bool indietro = false;
                const CampoXml f = leggiCampoXml(*campi);
                if (f.tabella == T) {
                    QString valore = valoreCampoEstr(*R, f);
                    // When renaming is asked for, the names of documents of type DIS or U3T take
                    // the current filing code in place of the part before the first dot. With code
                    // "AB12", "old.pdf" becomes "AB12.pdf" and "a.b.pdf" becomes "AB12.b.pdf"; a
                    // value without a dot is kept whole after the code.
                    if (x == QLatin1String("O") && y == QLatin1String("01") && f.codZ == QLatin1String("010") && rinomina &&
                        haRigaEstr(*R)) {
                        const vb::Variant tipo = R->fields(QStringLiteral("tipoDocumento")).value();
                        const QString t = CodificaValore(tipo.toText(), QStringLiteral("O"), QStringLiteral("01"),
                                                         QStringLiteral("020"), f.flgMemo);
                        if (t == QLatin1String("DIS") || t == QLatin1String("U3T")) {
                            const int punto = valore.indexOf(QLatin1Char('.'));
                            valore = globali().codicePraticaCorrente + (punto >= 0 ? valore.mid(punto) : valore);
                        }
                    }
                    // In these panels field 160 is compared with the column of the map row after
                    // it. If they are equal, the value is cleared and the cursor stays on that
                    // second row, which the common step below then leaves behind, so neither is
                    // written. If they differ, or there is no second row, the cursor goes back to
                    // 160.
                    if (f.codZ == QLatin1String("160") &&
                        ((x == QLatin1String("S") && (y == QLatin1String("03") || y == QLatin1String("04"))) ||
                         (x == QLatin1String("Q") && y == QLatin1String("04")) ||
                         (x == QLatin1String("T") && y == QLatin1String("05")))) {
                        campi->moveNext();
                        bool uguale = false;
                        if (!campi->eof() && haRigaEstr(*R)) {
                            const CampoXml prossimo = leggiCampoXml(*campi);
                            uguale = R->fields(prossimo.campo).value().toText() == valore;
                        }
                        if (uguale)
                            valore.clear();
                        else
                            campi->movePrevious();
                    }
                    scriviCampoEstr(*R, f, valore);
                } else if (T == tabellaModulo || coppiaPadre(T)) {
                    const QString U = f.tabella;
                    if (secondoLivello(U)) {
                        // The parent's record set is kept with its cursor on the current row. One
                        // saved set is enough, because a second-level table never switches to
                        // another table itself.
                        salvate = R;
                        if (U == kSociPacchetto)
                            R = righeDove(U, QStringLiteral("IdPacchetto"), pacchetto);
                        else if (U == kPersoneTrasferimento)
                            R = righeDove(U, QStringLiteral("idTrasferimento"), trasferimento);
                        else
                            R = righeDove(U, QStringLiteral("idGruppoSocietario"), gruppo);
                        T = U;
                        indietro = true;
                    } else if (U == QLatin1String("MODULO_S1")) {
                        // Only the second-level tables give the saved set back, so this switch
                        // stays in force: the walk goes on from the S1 row and ends with it.
                        salvate = R;
                        R = righeDove(U, QStringLiteral("IDMODULO_S1"), idModulo);
                        T = U;
                        indietro = true;
                    } else if (U == QLatin1String("MODULO_AE_EE") || U == QLatin1String("MODULO_AE_EH") ||
                               U == QLatin1String("G_BENI_SERVIZI") || U == QLatin1String("G_ATTIVITA_ICNPO") ||
                               U == QLatin1String("G_OPERE") || U == QLatin1String("G_STARTUP")) {
                        // These tables are handed back at their first field, and the caller opens
                        // their rows.
                        return U;
                    } else {
                        // The name returned is that of the map row after the one just met. When
                        // the first field of a block is met and the second is of the same table,
                        // that table is named; when the field met is the last of the panel, ""
                        // ends it.
                        campi->moveNext();
                        if (campi->eof()) return QString();
                        return leggiCampoXml(*campi).tabella;
                    }
                }

                // After a switch, the step back and the step forward cancel out, so the same map
                // row is read again, this time against the new table. Without it the first field
                // of the rows beneath would be lost.
                if (indietro) campi->movePrevious();
                campi->moveNext();
                bool avanza = false;

                if (secondoLivello(T)) {
                    // The map has run out for one person: with another row in hand the cursor
                    // returns to where a person's fields start, and the inner loop goes on.
                    // Otherwise the parent comes back with the map still at its end, so the inner
                    // loop stops and the next parent row is taken.
                    if (haRigaEstr(*R) && campi->eof()) {
                        R->moveNext();
                        if (haRigaEstr(*R)) {
                            tornaAInizioPersona(*campi, T);
                        } else {
                            T = padreDi(T);
                            R = salvate;
                        }
                    } else if (campi->eof()) {
                        // There were no rows beneath this parent: its fields were passed over in
                        // silence and the parent is restored in the same way.
                        T = padreDi(T);
                        R = salvate;
                    }
                }

                if (T == kDenunce) {
                    const bool esaurito = campi->eof();
                    if (esaurito) {
                        avanza = true;
                    } else {
                        const CampoXml c = leggiCampoXml(*campi);
                        // These panels hold two declarations side by side, and the field tested is
                        // where the second begins. In form 1 panel 47 the fields before 110 come
                        // from one row, 110 and those after it from the next; if there is no next
                        // row, the rest of the panel is left unwritten.
                        avanza = (x == QLatin1String("1") && y == QLatin1String("47") && c.codZ == QLatin1String("110")) ||
                                 (x == QLatin1String("C") && (y == QLatin1String("47") || y == QLatin1String("48")) &&
                                  c.codZ == QLatin1String("210")) ||
                                 (x == QLatin1String("3") && y == QLatin1String("48") && c.codZ == QLatin1String("210"));
                    }
                    if (avanza) {
                        avantiEstr(*R);
                        if (!haRigaEstr(*R) || esaurito) break;
                    }
                }
            }
            campi->close();
            // The test is needed because the declarations step may already have brought R to its
            // end.
            if (haRigaEstr(*R)) R->moveNext();
        }
        R->close();
        // Only a child table's walk needs a continuation. This return also keeps the call made
        // below on the form table from starting a further one.
        if (T == tabellaModulo) return QString();

        // The continuation: the fields that follow the block of T.
        auto massimo = dbEstr().openRecordset(
            QStringLiteral("SELECT MAX(Orderkey) FROM XMLCodifica WHERE CodX = ? AND CodY = ? AND Tabella = ?"),
            dao::Params{vb::Variant(x), vb::Variant(y), vb::Variant(T)}, dao::dbOpenSnapshot);
        // MAX gives Null when the panel has no field of T; that counts as 0 and ends the work. For
        // a block on keys 30 to 50 the continuation starts from 50.
        const vb::Variant m = massimo->fields(0).value();
        const long ultimo = m.isNull() ? 0 : m.toLong();
        if (ultimo <= 0) return QString();
        auto delModulo = dbEstr().openRecordset(
            QStringLiteral("SELECT Orderkey FROM XMLCodifica WHERE CodX = ? AND CodY = ? AND Orderkey > ? AND Tabella = ?"),
            dao::Params{vb::Variant(x), vb::Variant(y), vb::Variant(ultimo), vb::Variant(tabellaModulo)},
            dao::dbOpenSnapshot);
        if (!delModulo->eof()) {
            dao::RecordsetPtr rigaModulo = righeDove(tabellaModulo, chiaveModulo, idModulo);
            if (!rigaModulo->eof())
                estrazione_xml(idPratica, x, riquadro, rigaModulo, tabellaModulo, idModulo, mostraMessaggi, ultimo, false);
            else if (mostraMessaggi)
                ui::msgBox(QStringLiteral("myRecordset vuoto!"), ui::vbExclamation, QStringLiteral("function estrazione_xml"));
        } else if (x != QLatin1String("S")) {
            // No form field follows, so the next block belongs to another child table, selected by
            // the column that CampoChiavePadre derives from the form's key. Its fields lie above
            // the start key, so the key rises at each nested call and the recursion ends.
            dao::RecordsetPtr seguenti = campiDelRiquadro(x, y, ultimo);
            if (!seguenti->eof()) {
                const QString N = leggiCampoXml(*seguenti).tabella;
                const QString chiave = CampoChiavePadre(N, chiaveModulo);
                dao::RecordsetPtr righeN = righeDove(N, chiave, idModulo);
                if (!righeN->eof())
                    estrazione_xml(idPratica, x, riquadro, righeN, N, idModulo, mostraMessaggi, ultimo, false);
            }
        }
        return QString();
    } catch (const vb::Errore& e) {
        // The error stops here and does not reach the trap in CreaXml: fields already written stay
        // in the document and the run goes on to the next panel.
        if (mostraMessaggi) mostraErroreEstr(e);
        return QString();
    }
}

// The panel must come in its two-character form, since it is not padded here. The output is
// grouped by row: all the fields of the first row in map order, then all those of the second.
void EstraiRigheFiglie(dao::Recordset& righe, const QString& codiceModulo, const QString& codiceRiquadro,
                       const QString& tabella) {
    // Moving to the first row of an empty record set would raise an error, so it is left before
    // the move.
    if (righe.eof() && righe.bof()) return;
    righe.moveFirst();
    for (; !righe.eof(); righe.moveNext()) {
        auto campi = dbEstr().openRecordset(
            QStringLiteral("SELECT * FROM XMLCodifica WHERE Tabella = ? AND CodX = ? AND CodY = ? ORDER BY Orderkey"),
            dao::Params{vb::Variant(tabella), vb::Variant(codiceModulo), vb::Variant(codiceRiquadro)},
            dao::dbOpenSnapshot);
        for (; !campi->eof(); campi->moveNext()) {
            const CampoXml f = leggiCampoXml(*campi);
            scriviCampoEstr(righe, f, valoreCampoEstr(righe, f));
        }
    }
}

void EstraiRiquadroConFigli(const QString& codiceModulo, long idModulo, const QString& riquadro) {
    try {
        const QString y = codiceRiquadro(riquadro);
        QString chiaveModulo;
        const QString tabellaModulo = commonDB::LeggiNomeTabella(globali().dbZelvo, codiceModulo, chiaveModulo);
        dao::RecordsetPtr rigaModulo = righeDove(tabellaModulo, chiaveModulo, idModulo);
        // Without the form's row nothing is written, not even from child tables that have rows for
        // this form.
        if (rigaModulo->eof()) return;
        auto campi = dbEstr().openRecordset(
            QStringLiteral("SELECT * FROM XMLCodifica WHERE CodX = ? AND CodY = ? ORDER BY Orderkey"),
            dao::Params{vb::Variant(codiceModulo), vb::Variant(y)}, dao::dbOpenSnapshot);
        while (!campi->eof()) {
            const CampoXml f = leggiCampoXml(*campi);
            if (f.tabella == tabellaModulo) {
                scriviCampoEstr(*rigaModulo, f, valoreCampoEstr(*rigaModulo, f));
                campi->moveNext();
                continue;
            }
            // The child rows are selected by the form's own key column, without going through
            // CampoChiavePadre, so a child table named in these panels must have a column of that
            // same name.
            dao::RecordsetPtr figlie = righeDove(f.tabella, chiaveModulo, idModulo);
            if (!figlie->eof()) EstraiRigheFiglie(*figlie, codiceModulo, y, f.tabella);
            // The block was written whole, so its remaining map rows are passed over up to the
            // next field of the form table. Stopping earlier would write the same child rows again
            // for each of their fields.
            campi->moveNext();
            while (!campi->eof() && leggiCampoXml(*campi).tabella != tabellaModulo) campi->moveNext();
        }
    } catch (const vb::Errore& e) {
        // As in estrazione_xml, the error ends this panel only, and CreaXml carries on with the
        // next one.
        mostraErroreEstr(e);
    }
}

}  // namespace XmlPratica
