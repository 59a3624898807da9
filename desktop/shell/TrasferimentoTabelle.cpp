/*
 * Builds the SQL for a table from its DAO definition, then creates and fills it in the other
 * database within one transaction. CopiaTabella first gathers columns, keys and placeholders from
 * the source and opens its rows, and only then writes: table, indexes, zero-length rule, rows. A
 * failure while gathering therefore finds the destination untouched.
 */
#include "desktop/shell/TrasferimentoTabelle.h"

#include "core/data/Transazione.h"

#include "platform/vb/Errore.h"

#include <QStringList>

namespace TrasferimentoTabelle {

namespace {

// Brackets let names with spaces or reserved words through the SQL parser.
QString quoted(const QString& nome) { return QLatin1Char('[') + nome + QLatin1Char(']'); }

// The column's type in the engine's DDL.
QString tipoDdl(dao::Field& f) {
    switch (f.type()) {
    case dao::dbBoolean: return QStringLiteral("BIT");
    case dao::dbByte: return QStringLiteral("BYTE");
    case dao::dbInteger: return QStringLiteral("SHORT");
    // A counter is a long with the auto-increment attribute; without this test the copy would get
    // a plain number column.
    case dao::dbLong: return (f.attributes() & dao::dbAutoIncrField) ? QStringLiteral("COUNTER") : QStringLiteral("LONG");
    case dao::dbCurrency: return QStringLiteral("CURRENCY");
    case dao::dbSingle: return QStringLiteral("SINGLE");
    case dao::dbDouble: return QStringLiteral("DOUBLE");
    case dao::dbDate: return QStringLiteral("DATETIME");
    case dao::dbLongBinary: return QStringLiteral("LONGBINARY");
    case dao::dbMemo: return QStringLiteral("MEMO");
    case dao::dbChar: return QStringLiteral("CHAR(%1)").arg(f.size());
    // dbText comes here, as does any type without a case of its own: size 50 gives TEXT(50).
    default: return QStringLiteral("TEXT(%1)").arg(f.size());
    }
}

}  // namespace

bool HaTabella(dao::Database& db, const QString& tabella) {
    dao::TableDefs& tabelle = db.tableDefs();
    const int n = tabelle.count();
    for (int i = 0; i < n; ++i)
        if (tabelle[i]->name().compare(tabella, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void CopiaTabella(dao::Database& origine, dao::Database& destinazione, const QString& tabella, dao::Workspace& spazio) {
    dao::TableDefPtr definizione = origine.tableDefs()[tabella];
    // The name is taken from the definition, so the copy keeps the source's spelling even when
    // tabella was given in another case.
    const QString nome = definizione->name();
    if (HaTabella(destinazione, nome)) throw vb::Errore(3010, QStringLiteral("La tabella '%1' esiste già.").arg(nome));

    QStringList colonne, nomi, segnaposto, vietanoVuoto;
    dao::Fields& campi = definizione->fields();
    for (int i = 0; i < campi.count(); ++i) {
        dao::Field& f = campi[i];
        // A required text field Nome of size 50 ends up as [Nome] TEXT(50) NOT NULL.
        QString colonna = quoted(f.name()) + QLatin1Char(' ') + tipoDdl(f);
        if (f.required()) colonna += QStringLiteral(" NOT NULL");
        // The default goes into the DDL as the expression text the source holds, with no quoting
        // added.
        if (!f.defaultValue().isEmpty()) colonna += QStringLiteral(" DEFAULT ") + f.defaultValue();
        colonne << colonna;
        nomi << quoted(f.name());
        segnaposto << QStringLiteral("?");
        const bool testo = f.type() == dao::dbText || f.type() == dao::dbMemo || f.type() == dao::dbChar;
        if (testo && !f.allowZeroLength()) vietanoVuoto << f.name();
    }
    QStringList altriIndici;
    dao::Indexes& indici = definizione->indexes();
    for (int i = 0; i < indici.count(); ++i) {
        dao::Index& x = indici[i];
        QStringList chiave;
        for (int k = 0; k < x.fields().count(); ++k) chiave << quoted(x.fields()[k].name());
        // The primary key becomes a constraint inside CREATE TABLE; the other indexes need the
        // table to exist, so their statements wait in altriIndici.
        if (x.primary())
            colonne << QStringLiteral("CONSTRAINT ") + quoted(x.name()) + QStringLiteral(" PRIMARY KEY (") + chiave.join(QLatin1Char(',')) +
                           QLatin1Char(')');
        else
            altriIndici << QStringLiteral("CREATE ") + (x.unique() ? QStringLiteral("UNIQUE ") : QString()) + QStringLiteral("INDEX ") +
                               quoted(x.name()) + QStringLiteral(" ON ") + quoted(nome) + QStringLiteral(" (") + chiave.join(QLatin1Char(',')) +
                               QLatin1Char(')');
    }

    // Columns A and B of table T give INSERT INTO [T] ([A],[B]) VALUES (?,?). Values are bound by
    // position, so SELECT * must return the columns in the order of the definition's fields.
    const QString inserimento = QStringLiteral("INSERT INTO ") + quoted(nome) + QStringLiteral(" (") + nomi.join(QLatin1Char(',')) +
                                QStringLiteral(") VALUES (") + segnaposto.join(QLatin1Char(',')) + QLatin1Char(')');
    dao::RecordsetPtr righe = origine.openRecordset(QStringLiteral("SELECT * FROM ") + quoted(nome), dao::dbOpenSnapshot);
    const int n = righe->fields().count();
    dao::Params valori;
    // The table and its rows come together or not at all.
    dati::Transazione transazione(spazio.shared_from_this());
    {
        destinazione.execute(QStringLiteral("CREATE TABLE ") + quoted(nome) + QStringLiteral(" (") + colonne.join(QStringLiteral(", ")) +
                                 QLatin1Char(')'),
                             dao::dbFailOnError);
        // The unique indexes stand before the rows arrive, so a clash stops the copy at the row
        // that causes it.
        for (const QString& indice : altriIndici) destinazione.execute(indice, dao::dbFailOnError);
        // Text columns made by SQL take ""; those of the source that did not, still do not.
        if (!vietanoVuoto.isEmpty()) {
            dao::TableDefPtr nuova = destinazione.tableDefs()[nome];
            for (const QString& campo : vietanoVuoto) nuova->fields()[campo].setAllowZeroLength(false);
        }
        while (!righe->eof()) {
            // The list must hold one value for each placeholder, so it is emptied before every
            // row.
            valori.clear();
            for (int i = 0; i < n; ++i) valori << righe->fields()[i].value();
            // dbFailOnError turns a refused row into an error; without it the row could be missing
            // from the copy unnoticed.
            destinazione.execute(inserimento, valori, dao::dbFailOnError);
            righe->moveNext();
        }
    }
    // Reached only when every statement succeeded; an exception leaves the function without this
    // confirmation.
    transazione.conferma();
}

}  // namespace TrasferimentoTabelle
