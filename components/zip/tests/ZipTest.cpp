// The zip component: what it packs, under which names, and when it refuses.

#include "components/zip/CGZipFiles.h"
#include "platform/com/Registro.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <memory>

namespace {

class Zip : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* nome : {"a.ini", "b.INI", "c.txt"}) scrivi(QString::fromLatin1(nome), QByteArray("contenuto di ") + nome);
    }
    void scrivi(const QString& nome, const QByteArray& testo) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    // The archive's entries as "name=text", in archive order.
    QStringList elenco(const QString& archivio) {
        QStringList voci;
        int errore = 0;
        zip_t* z = zip_open(QFile::encodeName(archivio).constData(), ZIP_RDONLY, &errore);
        if (!z) return {QStringLiteral("non apribile")};
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(z, i, 0, &st);
            QByteArray dati(static_cast<qsizetype>(st.size), '\0');
            zip_file_t* f = zip_fopen_index(z, i, 0);
            zip_fread(f, dati.data(), st.size);
            zip_fclose(f);
            voci << QString::fromUtf8(st.name) + QLatin1Char('=') + QString::fromUtf8(dati);
        }
        zip_close(z);
        return voci;
    }
    QString percorso(const QString& nome) const { return dir.filePath(nome); }

    QTemporaryDir dir;
};

TEST_F(Zip, PacksTheFilesOfEachPatternUnderTheirNames) {
    cgzip::CGZipFiles zip;
    zip.ZipFileName = percorso("pacco.ZIP");
    zip.AddFile(dir.path() + "/*.ini");
    zip.AddFile(percorso("c.txt"));
    zip.AddFile(percorso("manca.*"));
    ASSERT_EQ(zip.MakeZipFile(), 0) << zip.GetLastMessage().toStdString();
    EXPECT_EQ(zip.GetLastMessage(), "");
    EXPECT_EQ(elenco(percorso("pacco.ZIP")),
              QStringList({"a.ini=contenuto di a.ini", "b.INI=contenuto di b.INI", "c.txt=contenuto di c.txt"}));
}

TEST_F(Zip, ANewArchiveReplacesAnOldOneAndUpdatingAddsToIt) {
    cgzip::CGZipFiles zip;
    zip.ZipFileName = percorso("pacco.zip");
    zip.AddFile(percorso("a.ini"));
    ASSERT_EQ(zip.MakeZipFile(), 0);
    zip.AddFile(percorso("c.txt"));
    ASSERT_EQ(zip.MakeZipFile(), 0);
    EXPECT_EQ(elenco(percorso("pacco.zip")), QStringList({"c.txt=contenuto di c.txt"}));
    zip.UpdatingZip = true;
    zip.AddFile(percorso("a.ini"));
    ASSERT_EQ(zip.MakeZipFile(), 0);
    EXPECT_EQ(elenco(percorso("pacco.zip")), QStringList({"c.txt=contenuto di c.txt", "a.ini=contenuto di a.ini"}));
}

TEST_F(Zip, NothingToPackOrNowhereToWriteIsAFailureWithItsMessage) {
    cgzip::CGZipFiles zip;
    zip.ZipFileName = percorso("vuoto.zip");
    zip.AddFile(percorso("*.nessuno"));
    EXPECT_EQ(zip.MakeZipFile(), 1);
    EXPECT_TRUE(zip.GetLastMessage().startsWith("Nessun file da inserire")) << zip.GetLastMessage().toStdString();
    EXPECT_FALSE(QFile::exists(percorso("vuoto.zip")));

    zip.ZipFileName = percorso("manca/pacco.zip");
    zip.AddFile(percorso("a.ini"));
    EXPECT_EQ(zip.MakeZipFile(), 1);
    EXPECT_TRUE(zip.GetLastMessage().contains("pacco.zip")) << zip.GetLastMessage().toStdString();
}

TEST_F(Zip, TheFactoryMakesTheClassByItsIdentifierAndItAnswersByName) {
    std::unique_ptr<com::Object> nessuno(zelvoCreateObject("CGZipLibrary.Altro"));
    EXPECT_EQ(nessuno, nullptr);
    std::shared_ptr<com::Object> zip(zelvoCreateObject("cgziplibrary.cgzipfiles"));
    ASSERT_NE(zip, nullptr);
    zip->set("ZipFileName", vb::Variant(percorso("p.zip")));
    zip->set("UpdatingZip", vb::Variant(false));
    zip->call("AddFile", {vb::Variant(percorso("c.txt"))});
    EXPECT_EQ(zip->call("MakeZipFile").toLong(), 0);
    EXPECT_EQ(zip->call("GetLastMessage").toText(), "");
    EXPECT_EQ(elenco(percorso("p.zip")), QStringList({"c.txt=contenuto di c.txt"}));
}

// The program finds the component that the build put in its program folder.
TEST(ZipInstallato, TheProgramFolderDescribesTheComponent) {
    win::setProgramFolder(QStringLiteral(ZELVO_CARTELLA_PROGRAMMA));
    const com::ObjectPtr zip = com::createObject("CGZipLibrary.CGZipFiles");
    win::setProgramFolder(QString());
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->call("GetLastMessage").toText(), "");
}

}  // namespace
