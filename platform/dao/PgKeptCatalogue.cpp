// The catalogue a session starts with, kept between runs in the user's
// cache: the models of dao_schema and the schema's relations, each with the
// digest the server computes of them. The server is the judge: the start
// sends the digest of what is kept and gets the rows only when its own
// differs, so a file that is stale, damaged or changed by hand costs the
// rows it would have saved, never a wrong catalogue.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace dao::detail {

namespace {

constexpr char kKeptMark[] = "newZelvo catalogo 1";
// The files kept: one per archive, the most recently used ones.
constexpr int kKeptFiles = 8;

// A field as the digest reads it, for a text expression: its length in
// UTF-8 bytes, a colon and the bytes; "-" for a NULL.
QByteArray digestField(const QByteArray& e) {
    return "coalesce(pg_catalog.octet_length(pg_catalog.convert_to(" + e + ", 'UTF8'))::pg_catalog.text OPERATOR(pg_catalog.||) ':' "
           "OPERATOR(pg_catalog.||) " + e + ", '-')";
}

// The digest of the rows of source (a FROM item named x), each row its
// fields in turn, in the order given.
QByteArray digestSql(const QByteArrayList& fields, const QByteArray& source, const QByteArray& order) {
    QByteArray row;
    for (const QByteArray& f : fields) row += (row.isEmpty() ? "" : " OPERATOR(pg_catalog.||) ") + digestField(f);
    return "SELECT pg_catalog.encode(pg_catalog.sha256(pg_catalog.convert_to(coalesce(pg_catalog.string_agg(" + row + ", '' ORDER BY " +
           order + "), ''), 'UTF8')), 'hex') FROM " + source;
}

QByteArray digestLiteral(const QByteArray& digest) {
    // Hex digits only, as digestOf makes it.
    for (char c : digest)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return "''";
    return "'" + digest + "'";
}

}  // namespace

QByteArray PgConnection::digestOf(const Rows& rows) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QList<QByteArray>& row : rows)
        for (const QByteArray& f : row) {
            if (f.isNull()) {
                h.addData(QByteArrayView("-"));
                continue;
            }
            h.addData(QByteArray::number(f.size()) + ':');
            h.addData(f);
        }
    return h.result().toHex();
}

QByteArray PgConnection::modelsStartSql(const QByteArray& digest) {
    const QByteArray d = digestSql({"x.tipo::pg_catalog.text", "x.nome::pg_catalog.text", "x.tabella::pg_catalog.text", "x.sql::pg_catalog.text"},
                                   "dao_schema x", "x.tipo DESC, x.dao_rowid");
    return d + "; SELECT tipo, nome, tabella, sql FROM dao_schema WHERE (" + d + ") IS DISTINCT FROM " + digestLiteral(digest) +
           " ORDER BY tipo DESC, dao_rowid";
}

QByteArray PgConnection::relationsStartSql(const QByteArray& schema, const QByteArray& digest) {
    const QByteArray with = "WITH r(o, n, c) AS (" + relationsSql(schema) + ") ";
    const QByteArray d = digestSql({"x.o::pg_catalog.text", "x.n::pg_catalog.text", "x.c"}, "r x", "x.o");
    return with + d + "; " + with + "SELECT o, n, c FROM r WHERE (" + d + ") IS DISTINCT FROM " + digestLiteral(digest) + " ORDER BY o";
}

QString PgConnection::keptCatalogueFile() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty() || !pg_) return QString();
    // The archive: its server, database, role and schema.
    const QByteArray who = QByteArray(PQhost(pg_)) + '\n' + PQport(pg_) + '\n' + PQdb(pg_) + '\n' + PQuser(pg_) + '\n' + schema_.toUtf8();
    return folder + QStringLiteral("/newZelvo/catalogo-") +
           QString::fromLatin1(QCryptographicHash::hash(who, QCryptographicHash::Sha256).toHex().left(32));
}

PgConnection::KeptCatalogue PgConnection::readKeptCatalogue(const QString& file) {
    KeptCatalogue k;
    if (file.isEmpty()) return k;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return k;
    QDataStream in(&f);
    in.setVersion(QDataStream::Qt_6_0);
    QByteArray mark;
    in >> mark;
    if (mark != kKeptMark) return k;
    KeptCatalogue read;
    in >> read.models >> read.relations;
    if (in.status() != QDataStream::Ok) return k;
    return read;
}

void PgConnection::writeKeptCatalogue(const QString& file, const KeptCatalogue& k) {
    if (file.isEmpty()) return;
    const QFileInfo where(file);
    if (!QDir().mkpath(where.absolutePath())) return;
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return;
    QDataStream out(&f);
    out.setVersion(QDataStream::Qt_6_0);
    out << QByteArray(kKeptMark) << k.models << k.relations;
    if (out.status() != QDataStream::Ok || !f.commit()) return;
    // The archives used last; the others' files go.
    const QFileInfoList all =
        QDir(where.absolutePath()).entryInfoList({QStringLiteral("catalogo-*")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    for (qsizetype i = kKeptFiles; i < all.size(); ++i) QFile::remove(all[i].absoluteFilePath());
}

}  // namespace dao::detail
