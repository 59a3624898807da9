// Scratch databases of test fixtures: keyed in one round while the switch is
// on, so that a file opens only under the setting it was made with; and the
// fixtures' models of a schema.

#include "platform/dao/Dao.h"
#include "platform/dao/tests/TestUtil.h"
#include "tests/support/FreshDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using daotest::errorOf;
using daotest::scalar;

// Makes keyed database files with the scratch setting on or off and checks under which setting
// they open again. make() keys a file under whatever setting is current and read() opens it under
// whatever is current then, so a test works by switching between the two calls. The setting
// outlives a single test, which is why the fixture turns it off at the end. The last two tests do
// without the fixture and let the support holders turn the setting on and off.
class Scratch : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops with the setting on does not hand it
    // to the next one.
    void TearDown() override { dao::setScratchDatabases(false); }
    // A keyed file with one row in table, made under the current setting.
    QString make(const QString& name, const QString& table = QStringLiteral("T")) {
        const QString path = dir.filePath(name);
        auto db = dao::createDatabase(path, QStringLiteral(";pwd=k"));
        db->execute(QStringLiteral("CREATE TABLE %1 (ID LONG)").arg(table));
        db->execute(QStringLiteral("INSERT INTO %1 VALUES (7)").arg(table));
        db->close();
        return path;
    }
    // Opens the file anew for this one query; a refused open passes through to errorOf as its
    // number.
    long read(const QString& path, const QString& table = QStringLiteral("T")) {
        return scalar(*dao::openDatabase(path, QStringLiteral(";pwd=k")), QStringLiteral("SELECT ID FROM ") + table).toLong();
    }
    QTemporaryDir dir;
};

// A scratch file never opens in the program; a fixture reads the files keyed
// as the program keys them (the shipped databases) as well as its own.
TEST_F(Scratch, AScratchFileOpensOnlyUnderTheSetting) {
    EXPECT_FALSE(dao::scratchDatabases());
    const QString real = make(QStringLiteral("real.mdb"));
    dao::setScratchDatabases(true);
    EXPECT_TRUE(dao::scratchDatabases());
    const QString scratch = make(QStringLiteral("scratch.mdb"));
    EXPECT_EQ(read(scratch), 7);
    EXPECT_EQ(read(real), 7);
    // With the setting on, a file keyed the program's way still has its password checked: "x" in
    // place of "k" gives 3031.
    EXPECT_EQ(errorOf([&] { dao::openDatabase(real, QStringLiteral(";pwd=x")); }), 3031);
    dao::setScratchDatabases(false);
    EXPECT_EQ(read(real), 7);
    EXPECT_EQ(errorOf([&] { read(scratch); }), 3031);
}

TEST_F(Scratch, AttachmentsAndCompactedCopiesFollowTheSetting) {
    dao::setScratchDatabases(true);
    const QString main = make(QStringLiteral("main.mdb"));
    const QString other = make(QStringLiteral("other.mdb"), QStringLiteral("A"));
    {
        auto db = dao::openDatabase(main, QStringLiteral(";pwd=k"));
        auto link = db->createTableDef(QStringLiteral("A"));
        link->setConnect(QStringLiteral(";DATABASE=") + other);
        link->setSourceTableName(QStringLiteral("A"));
        db->tableDefs().append(link);
        db->execute(QStringLiteral("INSERT INTO A VALUES (8)"));
        // 7 from make() plus the 8 inserted through the link: 15, so both the write and the read
        // reached the attached file.
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Sum(ID) FROM A")).toLong(), 15);
    }
    const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
    // Compacted while the setting is on, so the copy is keyed as a scratch file too; the 3031
    // below shows it.
    dao::compactDatabase(other, copy, QStringLiteral(";pwd=k"));
    EXPECT_EQ(read(copy, QStringLiteral("A")), 7);
    dao::setScratchDatabases(false);
    EXPECT_EQ(errorOf([&] { read(copy, QStringLiteral("A")); }), 3031);
    EXPECT_EQ(errorOf([&] { read(main); }), 3031);
}

TEST(ScratchHolders, NestAndGiveTheEnginesSettingBackWithTheLast) {
    {
        support::ScratchDatabases outer;
        {
            support::FreshDatabase inner(QStringLiteral("CREATE TABLE T (ID LONG)"));
            EXPECT_TRUE(dao::scratchDatabases());
        }
        // The inner holder has ended, but the outer one still needs the setting.
        EXPECT_TRUE(dao::scratchDatabases());
    }
    EXPECT_FALSE(dao::scratchDatabases());
}

TEST(DatabaseModels, CopiesHoldTheSchemaAndAFailedBuildLeavesNoModel) {
    support::ScratchDatabases scratch;
    QTemporaryDir dir;
    const QString sql = QStringLiteral("CREATE TABLE T (ID LONG); INSERT INTO T VALUES (1)");
    // Both files come from the same SQL and password. The row added to a.mdb must not show up in
    // b.mdb: there the count is 1 built plus 1 inserted, not 3.
    for (const char* name : {"a.mdb", "b.mdb"}) {
        support::buildDatabase(dir.filePath(QLatin1String(name)), sql, QStringLiteral("k"));
        auto db = dao::openDatabase(dir.filePath(QLatin1String(name)), QStringLiteral(";pwd=k"));
        db->execute(QStringLiteral("INSERT INTO T VALUES (2)"));
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM T")).toLong(), 2) << name << ": a copy of its own";
    }
    // The first statement works and the second names a table that does not exist, so the build
    // fails halfway. It runs twice because a half-made model kept from c.mdb would change the
    // outcome for d.mdb.
    const QString bad = QStringLiteral("CREATE TABLE U (ID LONG); INSERT INTO Manca VALUES (1)");
    for (const char* name : {"c.mdb", "d.mdb"}) {
        EXPECT_EQ(errorOf([&] { support::buildDatabase(dir.filePath(QLatin1String(name)), bad, QStringLiteral("k")); }), 3078);
        EXPECT_FALSE(QFile::exists(dir.filePath(QLatin1String(name))));
    }
}

}  // namespace
