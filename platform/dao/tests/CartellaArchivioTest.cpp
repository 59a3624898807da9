// A local database whose folder is made read-only, or removed, while it is
// open: a write is refused saying what happened and naming the folder, never
// as a fault of the disk or of the network (3043, which the filings' locks
// count as the network's).

#include "platform/dao/Dao.h"
#include "platform/vb/Errore.h"
#include "tests/support/DiscoPiccolo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/mount.h>

namespace {

vb::Errore erroreDi(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        return e;
    }
    return vb::Errore(0);
}

TEST(CartellaArchivio, SolaLetturaORimossaDetteComeSono) {
    testsupport::DiscoPiccolo disco(4096);
    if (!disco.montato()) GTEST_SKIP() << "no small file system: " << disco.motivo().toStdString();
    const QString cartella = disco.path(QStringLiteral("db"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    dao::DatabasePtr db = dao::createDatabase(cartella + QStringLiteral("/prova.mdb"), QStringLiteral(";pwd=chiave"));
    db->execute(QStringLiteral("CREATE TABLE T (A LONG)"));
    db->execute(QStringLiteral("INSERT INTO T VALUES (1)"), {}, dao::dbFailOnError);
    auto scrivi = [&] { db->execute(QStringLiteral("INSERT INTO T VALUES (2)"), {}, dao::dbFailOnError); };

    // The folder bound on itself read-only (the file stays open for writing).
    const QByteArray radice = QFile::encodeName(cartella);
    ASSERT_EQ(::mount(radice.constData(), radice.constData(), nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(::mount(nullptr, radice.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    const vb::Errore solaLettura = erroreDi(scrivi);
    EXPECT_EQ(solaLettura.number(), 3027);
    EXPECT_EQ(solaLettura.description(), QStringLiteral("La cartella ") + cartella +
                                             QStringLiteral(" della base dati è di sola lettura: le modifiche non possono essere salvate."));
    ASSERT_EQ(::umount(radice.constData()), 0);
    scrivi();
    EXPECT_EQ(db->sessionValue(QStringLiteral("SELECT Count(*) FROM T")).toLong(), 2);

    ASSERT_TRUE(QDir(cartella).removeRecursively());
    const vb::Errore rimossa = erroreDi(scrivi);
    EXPECT_EQ(rimossa.number(), 3044);
    EXPECT_EQ(rimossa.description(), QStringLiteral("La cartella ") + cartella + QStringLiteral(" della base dati non esiste più."));
    db->close();
}

// The server descriptor written on a disk that is really full: refused, and
// the one it would replace stays as it was, with nothing beside it.
TEST(CartellaArchivio, IlDescrittoreSuUnDiscoPienoRestaComEra) {
    testsupport::DiscoPiccolo disco(256);
    if (!disco.montato()) GTEST_SKIP() << "no small file system: " << disco.motivo().toStdString();
    const QString file = disco.path(QStringLiteral("zelvo.srv"));
    dao::ServerDescriptor d;
    d.host = QStringLiteral("db.ufficio.example");
    d.database = QStringLiteral("zelvo");
    d.schema = QStringLiteral("studio");
    d.user = QStringLiteral("zelvo_studio");
    dao::writeServerDescriptor(file, d);
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray prima = letto.readAll();
    letto.close();
    ASSERT_TRUE(disco.riempi(0));
    d.authority = QString(8000, QLatin1Char('a'));
    EXPECT_EQ(erroreDi([&] { dao::writeServerDescriptor(file, d); }).number(), 3043);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), prima);
    EXPECT_EQ(QDir(disco.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("zavorra"), QStringLiteral("zelvo.srv")}));
}

}  // namespace
