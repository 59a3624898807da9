// The texts a recordset reads are shared with earlier reads of the same
// bytes: what is read must stay the cell's own text whatever the cache holds
// (texts that fall in the same place, more texts than it keeps, lengths at
// its limit, a caller that changes its copy).

#include "platform/dao/Dao.h"
#include "platform/dao/Values.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using support::FreshDatabase;
using vb::Variant;

// Distinct texts of every length the cache takes and a few past it, more of
// them than it has places: most fall where another one is kept.
QStringList manyTexts() {
    QStringList out;
    for (int i = 0; i < 12000; ++i) {
        QString t = QStringLiteral("T%1-").arg(i);
        const int length = 1 + i % 52;
        while (t.size() < length) t += QLatin1Char(static_cast<char>('a' + (i + t.size()) % 26));
        out << t.left(std::max<qsizetype>(length, QString::number(i).size() + 2));
    }
    return out;
}

TEST(SharedTexts, EveryTextReadsAsItsOwnBytes) {
    dao::detail::TextCache cache;
    const QStringList texts = manyTexts();
    for (int round = 0; round < 2; ++round)
        for (const QString& t : texts) {
            if (t.size() > static_cast<qsizetype>(dao::detail::TextCache::kLongest)) continue;
            const QByteArray bytes = t.toLatin1();
            bool hit = false;
            ASSERT_EQ(cache.text(bytes.constData(), static_cast<quint32>(bytes.size()), &hit), t) << "round " << round;
        }
    // Texts that differ in one byte or only in length are never taken for each other.
    const QByteArray a("ABCDEFGH12345678"), b("ABCDEFGH12345679");
    bool hit = false;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(cache.text(a.constData(), 16, &hit), QStringLiteral("ABCDEFGH12345678"));
        EXPECT_EQ(cache.text(b.constData(), 16, &hit), QStringLiteral("ABCDEFGH12345679"));
        EXPECT_EQ(cache.text(a.constData(), 15, &hit), QStringLiteral("ABCDEFGH1234567"));
    }
    EXPECT_TRUE(hit);  // read again, it is kept
    // Long texts that differ in one byte in the middle, read in turn.
    const QByteArray c("ABCDEFGH_x_0123456789_abcdefgh"), d("ABCDEFGH_y_0123456789_abcdefgh");
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(cache.text(c.constData(), static_cast<quint32>(c.size()), &hit), QString::fromLatin1(c));
        EXPECT_EQ(cache.text(d.constData(), static_cast<quint32>(d.size()), &hit), QString::fromLatin1(d));
    }
}

class SharedTextsRead : public ::testing::Test {
protected:
    FreshDatabase f{QStringLiteral("CREATE TABLE S (ID LONG CONSTRAINT pk PRIMARY KEY, T TEXT(255))")};
    QList<Variant> read(const QString& sql) {
        QList<Variant> out;
        auto rs = f.db().openRecordset(sql, dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) out << rs->fields(0).value();
        return out;
    }
};

// The values of a column read twice, by two statements, in two orders, with
// the cache full of other texts in between: each read gives the row's text,
// Nulls and empty texts as they are, texts past the cache's limit and
// accented ones too.
TEST_F(SharedTextsRead, RepeatedReadsGiveTheStoredValues) {
    QList<Variant> values;
    for (const QString& t : manyTexts()) values << Variant(t);
    values << Variant::null() << Variant(QString()) << Variant(QStringLiteral("Città di prova")) << Variant(QString(48, u'x'))
           << Variant(QString(49, u'x')) << Variant(QStringLiteral("é"));
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    for (int i = 0; i < values.size(); ++i)
        f.db().execute(QStringLiteral("INSERT INTO S (ID, T) VALUES (?, ?)"), {Variant(i), values[i]}, dao::dbFailOnError);
    ws->commitTrans();
    QList<Variant> reversed(values.crbegin(), values.crend());
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(read(QStringLiteral("SELECT T FROM S ORDER BY ID")), values) << "round " << round;
        EXPECT_EQ(read(QStringLiteral("SELECT T FROM S ORDER BY ID DESC")), reversed) << "round " << round;
    }
}

// A caller that changes the text it was given changes its own copy: the next
// read of the same bytes gives them as stored.
TEST_F(SharedTextsRead, ACallersChangeStaysInItsCopy) {
    f.db().execute(QStringLiteral("INSERT INTO S (ID, T) VALUES (1, 'CODICE'), (2, 'CODICE')"), dao::dbFailOnError);
    auto rs = f.db().openRecordset(QStringLiteral("SELECT T FROM S ORDER BY ID"), dao::dbOpenSnapshot);
    QString first = rs->fields(0).value().toText();
    first[0] = u'X';
    first.append(QStringLiteral("!"));
    EXPECT_EQ(first, QStringLiteral("XODICE!"));
    rs->moveNext();
    EXPECT_EQ(rs->fields(0).value(), Variant("CODICE"));
    EXPECT_EQ(read(QStringLiteral("SELECT T FROM S WHERE ID = 1")), QList<Variant>{Variant("CODICE")});
}

}  // namespace
