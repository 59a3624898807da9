// Values read back exactly as they were written, through each way a
// recordset reads them: the rows read at the open, a row re-read by a
// dynaset, an edit buffer, a value kept by a dynaset that cannot re-read its
// rows, and a find. Also the date arithmetic of the stored form.

#include "platform/dao/Core.h"
#include "platform/dao/Dao.h"
#include "platform/dao/Values.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using support::FreshDatabase;
using vb::Variant;

const char* kValori =
    "CREATE TABLE V (ID LONG CONSTRAINT pk PRIMARY KEY, T TEXT(255), M MEMO, B BIT, L LONG, I SHORT, D DOUBLE, "
    "G DATETIME)";

struct Valore {
    const char* label;
    const char* column;
    Variant value;
};

void PrintTo(const Valore& v, std::ostream* os) { *os << v.label; }

QString longText(int n, const QString& piece) {
    QString s;
    while (s.size() < n) s += piece;
    return s.left(n);
}

class ReadBack : public ::testing::TestWithParam<Valore> {
protected:
    static FreshDatabase* f;
    static int nextId;
    static void SetUpTestSuite() { f = new FreshDatabase(QString::fromUtf8(kValori)); }
    static void TearDownTestSuite() {
        delete f;
        f = nullptr;
    }
    // A new row holding the case's value; gives its ID.
    int write() {
        const int id = ++nextId;
        f->db().execute(QStringLiteral("INSERT INTO V (ID, %1) VALUES (?, ?)").arg(QString::fromLatin1(GetParam().column)),
                        {Variant(id), GetParam().value});
        return id;
    }
    QString select(int id) const {
        return QStringLiteral("SELECT ID, %1 FROM V WHERE ID = %2").arg(QString::fromLatin1(GetParam().column)).arg(id);
    }
};
FreshDatabase* ReadBack::f = nullptr;
int ReadBack::nextId = 0;

TEST_P(ReadBack, AsWrittenThroughEveryRecordset) {
    const Valore& c = GetParam();
    const int id = write();
    const QString column = QString::fromLatin1(c.column);
    auto snapshot = f->db().openRecordset(select(id), dao::dbOpenSnapshot);
    EXPECT_EQ(snapshot->value(column), c.value) << c.label;
    EXPECT_EQ(snapshot->fields(1).value(), c.value) << c.label;

    // A dynaset re-reads the row once the file has changed, and its edit
    // buffer starts from the row.
    auto dynaset = f->db().openRecordset(select(id), dao::dbOpenDynaset);
    f->db().execute(QStringLiteral("UPDATE V SET ID = ID WHERE ID = ?"), {Variant(id)});
    dynaset->moveFirst();
    EXPECT_EQ(dynaset->value(column), c.value) << c.label;
    dynaset->edit();
    EXPECT_EQ(dynaset->value(column), c.value) << c.label;
    dynaset->cancelUpdate();

    // A select list with a parameter keeps the values it wrote rather than
    // reading the row again.
    auto kept = f->db().openRecordset(QStringLiteral("SELECT ID, %1, ? AS P FROM V WHERE ID = ?").arg(column),
                                      {Variant(1), Variant(id)}, dao::dbOpenDynaset);
    kept->edit();
    kept->setValue(column, Variant::null());
    kept->update();
    EXPECT_TRUE(kept->value(column).isNull()) << c.label;
    kept->edit();
    kept->setValue(column, c.value);
    kept->update();
    EXPECT_EQ(kept->value(column), c.value) << c.label;
    EXPECT_EQ(f->db().openRecordset(select(id), dao::dbOpenSnapshot)->value(column), c.value) << c.label;

    // A find compares the kept value with the criteria's.
    if (c.value.isString() && !c.value.toString().isEmpty() && c.value.toString().size() < 200) {
        auto all = f->db().openRecordset(QStringLiteral("SELECT * FROM V ORDER BY ID"), dao::dbOpenSnapshot);
        all->findFirst(column + QStringLiteral(" = '") + c.value.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
                       QStringLiteral("' AND ID >= ") + QString::number(id));
        ASSERT_FALSE(all->noMatch()) << c.label;
        EXPECT_EQ(all->value("ID"), Variant(id)) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadBack,
    ::testing::Values(
        Valore{"plain text", "T", Variant("Rossi S.r.l.")},
        Valore{"accented text", "T", Variant(QStringLiteral("Società in città, perché sì"))},
        Valore{"a character outside the basic plane", "T", Variant(QStringLiteral("firma \U0001F58A ok"))},
        Valore{"the last 7-bit character and the first beyond", "T", Variant(QStringLiteral("12345678\u007f\u0080"))},
        Valore{"a non-ASCII character after eight ASCII ones", "T", Variant(QStringLiteral("ABCDEFGH\u00e8"))},
        Valore{"empty text", "T", Variant("")},
        Valore{"Null text", "T", Variant::null()},
        Valore{"long memo", "M", Variant(longText(100000, QStringLiteral("Memo lungo ")))},
        Valore{"long accented memo", "M", Variant(longText(70000, QStringLiteral("perché già ")))},
        Valore{"True", "B", Variant(true)},
        Valore{"False", "B", Variant(false)},
        Valore{"Null Boolean", "B", Variant::null()},
        Valore{"largest Long", "L", Variant(2147483647)},
        Valore{"smallest Long", "L", Variant(-2147483647 - 1)},
        Valore{"smallest Integer", "I", Variant::integer(-32768)},
        Valore{"Double", "D", Variant(-1234.5678)},
        Valore{"date", "G", Variant::date(2024, 2, 29)},
        Valore{"date and time", "G", Variant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)))},
        Valore{"day zero of the serial numbers", "G", Variant::date(1899, 12, 30)},
        Valore{"date before day zero, with a time", "G", Variant(QDateTime(QDate(1899, 12, 29), QTime(6, 0, 0)))},
        Valore{"first date", "G", Variant::date(100, 1, 1)},
        Valore{"last date", "G", Variant::date(9999, 12, 31)},
        Valore{"Null date", "G", Variant::null()}));

// Texts written by a statement of their own: what reads as a date in an
// expression column, and Booleans stored as text.
TEST(ReadBackExpressions, DateLikeTextsAndBooleanTexts) {
    FreshDatabase f(QString::fromUtf8(kValori));
    auto rs = f.db().openRecordset(
        QStringLiteral("SELECT '2024-02-29' AS a, '2023-02-29' AS b, '1900-02-29' AS c, '2024-13-01' AS d, "
                       "'2024-04-31 10:00:00' AS e, '2024-04-30 10:00' AS f, '0099-12-31' AS g, 'città' AS h"),
        dao::dbOpenSnapshot);
    EXPECT_EQ(rs->value("a"), Variant::date(2024, 2, 29));
    EXPECT_EQ(rs->value("b"), Variant("2023-02-29"));
    EXPECT_EQ(rs->value("c"), Variant("1900-02-29"));
    EXPECT_EQ(rs->value("d"), Variant("2024-13-01"));
    EXPECT_EQ(rs->value("e"), Variant("2024-04-31 10:00:00"));
    EXPECT_EQ(rs->value("f"), Variant(QDateTime(QDate(2024, 4, 30), QTime(10, 0))));
    EXPECT_EQ(rs->value("g"), Variant("0099-12-31"));
    EXPECT_EQ(rs->value("h"), Variant(QStringLiteral("città")));

    // INSERT ... SELECT stores what its SELECT gives, texts included (on the
    // local engine: a server's Boolean column holds numbers only).
    if (support::serverMode()) return;
    f.run(QStringLiteral("INSERT INTO V (ID, B) SELECT 1, 'Vero'; INSERT INTO V (ID, B) SELECT 2, 'no'"));
    auto b = f.db().openRecordset(QStringLiteral("SELECT B FROM V ORDER BY ID"), dao::dbOpenSnapshot);
    EXPECT_EQ(b->value("B"), Variant(true));
    b->moveNext();
    EXPECT_EQ(b->value("B"), Variant("no"));
}

// A statement run again is kept with its values bound, to reuse their
// buffers; every run binds its own values, Nulls and long texts included.
TEST(ReadBackRepeated, EachRunOfAStatementWritesItsOwnValues) {
    FreshDatabase f(QString::fromUtf8(kValori));
    const QString insert = QStringLiteral("INSERT INTO V (ID, T, M, G) VALUES (?, ?, ?, ?)");
    const QString lungo = longText(9000, QStringLiteral("testo lungo "));
    const QList<dao::Params> runs = {{Variant(1), Variant("primo"), Variant(lungo), Variant::date(2024, 1, 2)},
                                     {Variant(2), Variant::null(), Variant("breve"), Variant::null()},
                                     {Variant(3), Variant(""), Variant::null(), Variant::date(2020, 5, 6)},
                                     {Variant(4), Variant("quarto"), Variant(lungo + lungo), Variant::null()}};
    for (const dao::Params& p : runs) f.db().execute(insert, p, dao::dbFailOnError);
    auto rs = f.db().openRecordset(QStringLiteral("SELECT ID, T, M, G FROM V ORDER BY ID"), dao::dbOpenSnapshot);
    for (const dao::Params& p : runs) {
        ASSERT_FALSE(rs->eof());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rs->fields(i).value(), p[i]) << "row " << p[0].toLong() << ", field " << i;
        rs->moveNext();
    }
}

TEST(ReadBackNames, FieldsAreFoundWithoutRegardToCase) {
    FreshDatabase f(QStringLiteral("CREATE TABLE N (Città TEXT(5), ÈPoca TEXT(5)); INSERT INTO N VALUES ('a', 'b')"));
    auto rs = f.db().openRecordset(QStringLiteral("SELECT * FROM N"), dao::dbOpenSnapshot);
    EXPECT_EQ(rs->fields().indexOf(QStringLiteral("CITTÀ")), 0);
    EXPECT_EQ(rs->value(QStringLiteral("època")), Variant("b"));
    EXPECT_EQ(rs->fields().indexOf(QStringLiteral("Citta")), -1);
}

// The look-up by name finds a name however it is spelled in case, by its
// hash alone (a miss there is only slower, so it is asked directly): names
// of every length around the four-unit blocks it hashes, with the letter
// outside ASCII in each block, and one outside ASCII that folds to ASCII.
TEST(ReadBackNames, TheHashOfANameIgnoresCase) {
    const QList<std::pair<QString, QString>> pairs = {
        {QStringLiteral("a"), QStringLiteral("A")},
        {QStringLiteral("abcd"), QStringLiteral("ABCD")},
        {QStringLiteral("c12_3"), QStringLiteral("C12_3")},
        {QStringLiteral("Za@[`{z9"), QStringLiteral("zA@[`{Z9")},
        {QStringLiteral("città_d"), QStringLiteral("CITTÀ_D")},
        {QStringLiteral("abcÈpoca"), QStringLiteral("ABCèPOCA")},
        {QStringLiteral("abcdefgh_è"), QStringLiteral("ABCDEFGH_È")},
        {QStringLiteral("kind"), QString(QChar(0x212A)) + QStringLiteral("IND")},  // the Kelvin sign folds to k
    };
    std::vector<dao::FieldPtr> items;
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(dao::detail::FieldNames::hash(a), dao::detail::FieldNames::hash(b)) << a.toStdString();
        auto info = std::make_shared<dao::detail::FieldInfo>();
        info->name = a;
        items.push_back(dao::detail::Access::field(info, nullptr, static_cast<int>(items.size())));
    }
    EXPECT_NE(dao::detail::FieldNames::hash(QStringLiteral("c12_3")), dao::detail::FieldNames::hash(QStringLiteral("c12_4")));
    dao::detail::FieldNames names;
    names.build(items);
    for (int i = 0; i < pairs.size(); ++i) EXPECT_EQ(names.find(items, pairs[i].second), i) << pairs[i].second.toStdString();
    EXPECT_EQ(names.find(items, QStringLiteral("abce")), -1);
}

// The stored form of dates against the calendar of QDate, both ways: every
// day of the years where the rules change, with and without a time, and days
// that do not exist.
TEST(StoredDates, FollowTheCalendarOfQDate) {
    const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    for (int year : {100, 101, 400, 1582, 1600, 1700, 1899, 1900, 1904, 2000, 2024, 2100, 9999}) {
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
            const QByteArray iso = d.toString(Qt::ISODate).toLatin1();
            const double day = static_cast<double>(d.toJulianDay() - epoch);
            double serial = -1e9;
            ASSERT_TRUE(dao::detail::serialFromIso(iso.constData(), static_cast<int>(iso.size()), &serial)) << iso.constData();
            ASSERT_EQ(serial, day) << iso.constData();
            ASSERT_EQ(dao::detail::isoFromSerial(day), iso);
            // A time is a fraction of the day, of a negative day too.
            const double withTime = day < 0 ? day - 0.75 : day + 0.75;
            ASSERT_EQ(dao::detail::isoFromSerial(withTime), iso + " 18:00:00");
        }
    }
    EXPECT_EQ(dao::detail::isoFromSerial(45000.0 + 1.0 / 86400.0), "2023-03-15 00:00:01");
    EXPECT_EQ(dao::detail::isoFromSerial(45000.0 + 86399.6 / 86400.0), "2023-03-15 23:59:59");
    for (const char* wrong : {"2023-02-29", "1900-02-29", "2100-02-29", "2024-02-30", "2024-04-31", "2024-00-10",
                              "2024-13-01", "2024-01-00", "2024-01-32", "0099-12-31", "2024-1-01", "2024/01/01"}) {
        double serial = 0;
        EXPECT_FALSE(dao::detail::serialFromIso(wrong, static_cast<int>(qstrlen(wrong)), &serial)) << wrong;
    }
}

}  // namespace
