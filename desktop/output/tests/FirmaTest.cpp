// Digital signing: the command lines of the default application by its
// version and of firma.ini, the log of each start, the refusals, and a real
// signature by the shipped signer with a throw-away certificate.

#include "desktop/output/FirmaDigitale.h"
#include "desktop/output/tests/Prove.h"

#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "platform/win/Profili.h"

#include <QDir>
#include <QFile>

namespace {

using provauscita::BaseUscita;

// The file name is lower case and the folder upper case, so the expected command lines show which
// parts of the path keep their case.
const QString kDocumento = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A\\atto.pdf");
const QString kCartellaFirma = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A");

// An executable whose version resource gives the version.
QByteArray eseguibileConVersione(quint16 a, quint16 b, quint16 c, quint16 d) {
    // There are no PE headers and no resource directory here, just padding around a fixed version
    // block, so a reader has nothing but the block's signature 0xFEEF04BD to find the version by.
    QByteArray e("MZ");
    e += QByteArray(200, '\0');
    // Writes the lowest byte first, as Windows stores a DWORD: 0xFEEF04BD goes out as BD 04 EF FE.
    auto parola = [&e](quint32 v) {
        for (int i = 0; i < 4; ++i) e += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    parola(0xFEEF04BD);
    parola(0x00010000);
    // Two parts share a DWORD, the first in the high half: 6 and 2 give 0x00060002, then 0 and 1
    // give 0x00000001. The cast comes before the shift because a quint16 would otherwise be
    // promoted to a signed int.
    parola(static_cast<quint32>(a) << 16 | b);
    parola(static_cast<quint32>(c) << 16 | d);
    e += QByteArray(40, '\0');
    return e;
}

// Puts a document in the filing's folder and the installed firma.ini under LIB. No signer is
// configured here: a test that needs one sets cfgFirma itself or calls vesk().
class Firma : public BaseUscita {
protected:
    void SetUp() override {
        BaseUscita::SetUp();
        scrivi(kDocumento, "documento");
        programma->copyFromInstall(QStringLiteral("LIB/firma.ini"));
    }
    // Gives the local path of a file beside the document by replacing the last part of the
    // document's path. The signing test hands these paths to openssl, which knows nothing of the
    // "C:" drive.
    QString percorso(const QString& file) const { return locale(kDocumento).section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') + file; }
    // Writes the fake program and also makes it the configured signer. ComandoPerFile receives
    // just the document, so this setting is how the program reaches it.
    QString vesk(const QByteArray& contenuto) {
        const QString p = QStringLiteral("C:\\Program Files\\Vesk\\vesk.exe");
        scrivi(p, contenuto);
        (*g)->cfgFirma = p;
        return p;
    }
    // The log lies in the document's folder, not beside the signer. An empty result means that no
    // start was recorded.
    QByteArray registro() { return leggi(kCartellaFirma + QStringLiteral("\\Firma.log")); }
};

TEST_F(Firma, VeskDaSeiInPoi) {
    const QString p = vesk(eseguibileConVersione(6, 2, 0, 1));
    EXPECT_EQ(FirmaDigitale::LeggiVersioneFile(p), QStringLiteral("6.2.0.1"));
    const FirmaDigitale::ComandoFirma c = FirmaDigitale::ComandoPerFile(kDocumento);
    // The text form keeps the Windows path and its quotes. The argument list below holds the local
    // path without quotes, since each argument is passed on separately and needs none.
    EXPECT_EQ(c.testo, QStringLiteral("\"C:\\Program Files\\Vesk\\vesk.exe\" -cades -o SH_F -f \"") + kDocumento +
                           QLatin1Char('"'));
    EXPECT_EQ(c.argomenti, (QStringList{"-cades", "-o", "SH_F", "-f", locale(kDocumento)}));
}

class VersioniVesk : public Firma, public testing::WithParamInterface<std::array<quint16, 4>> {};

// Before 6 (or when only the first digit of the version counts, as for 10):
// the file, its folder and the log file in double quotes.
TEST_P(VersioniVesk, TreArgomenti) {
    const auto v = GetParam();
    // The version parts go into the executable itself, so the form of the command follows from
    // reading the file, not from a setting.
    vesk(eseguibileConVersione(v[0], v[1], v[2], v[3]));
    const FirmaDigitale::ComandoFirma c = FirmaDigitale::ComandoPerFile(kDocumento);
    const QString cartella = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A").toUpper();
    EXPECT_EQ(c.testo, QStringLiteral("\"C:\\Program Files\\Vesk\\vesk.exe\" \"") + kDocumento + QStringLiteral("\" \"") +
                           cartella + QStringLiteral("\" \"") + cartella + QStringLiteral("\\logFile.txt\""));
    // The program is not counted among the arguments: they are the file, the folder and the log
    // file.
    EXPECT_EQ(c.argomenti.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Versioni, VersioniVesk,
                         testing::Values(std::array<quint16, 4>{5, 9, 0, 0}, std::array<quint16, 4>{10, 0, 1, 0}));

TEST_F(Firma, VersioneDiUnFileSenzaVersione) {
    // A file that exists but has no version block and a file that does not exist give the same
    // empty answer, so the caller cannot tell them apart by it.
    scrivi(QStringLiteral("C:\\testo.exe"), "#!/bin/sh\n");
    EXPECT_EQ(FirmaDigitale::LeggiVersioneFile(QStringLiteral("C:\\testo.exe")), QString());
    EXPECT_EQ(FirmaDigitale::LeggiVersioneFile(QStringLiteral("C:\\manca.exe")), QString());
}

TEST_F(Firma, ComandoDaFirmaIni) {
    // The key is the signer's file name without folder and extension. "Signer.EXE" still finds
    // "signer", as profile keys are matched without regard to case.
    win::writePrivateProfileString(QStringLiteral("Parametri"), QStringLiteral("signer"),
                                   QStringLiteral("<swfirma> -Sign <nomefile> -OUT"), (*g)->fileFirmaINI);
    const FirmaDigitale::ComandoFirma c =
        FirmaDigitale::ComponiComandoFirma(QStringLiteral("C:\\Programmi\\Sign\\Signer.EXE"), kDocumento);
    // The template's own words are put in lower case, "-Sign" to "-sign" and "-OUT" to "-out",
    // while the two inserted paths keep their case. The document is quoted, the program is not,
    // and a space closes the line.
    EXPECT_EQ(c.testo, QStringLiteral("C:\\Programmi\\Sign\\Signer.EXE -sign \"") + kDocumento + QStringLiteral("\" -out "));
    EXPECT_EQ(c.programma, QStringLiteral("C:\\Programmi\\Sign\\Signer.EXE"));
    // The closing space of the text does not turn into an empty fourth argument.
    EXPECT_EQ(c.argomenti, (QStringList{"-sign", locale(kDocumento), "-out"}));
}

TEST_F(Firma, ComandoNonComponibile) {
    // Two causes with different boxes: first firma.ini is there but has no entry for "altro", then
    // the file itself is gone. Both come back as an empty command, to be tested with vuoto().
    boxes->answer(ui::vbOK, QStringLiteral("Informazioni per l'utilizzo del software di firma non disponibili!"));
    EXPECT_TRUE(FirmaDigitale::ComponiComandoFirma(QStringLiteral("/usr/bin/altro"), kDocumento).vuoto());
    QFile::remove(programma->path(QStringLiteral("LIB/firma.ini")));
    boxes->answer(ui::vbOK, QStringLiteral("non sono disponibili le informazioni di utilizzo!"));
    EXPECT_TRUE(FirmaDigitale::ComponiComandoFirma(QStringLiteral("/usr/bin/openssl"), kDocumento).vuoto());
}

TEST_F(Firma, SoftwareNonConfigurato) {
    boxes->answer(ui::vbOK, QStringLiteral("Non è stato indicato alcun software per la firma digitale."));
    EXPECT_FALSE(FirmaDigitale::firmaDigitaleFile(kDocumento));
    (*g)->cfgFirma = QStringLiteral("C:\\Programmi\\Nessuno\\firma.exe");
    boxes->answer(ui::vbOK, QStringLiteral("Non trovo il software per la firma digitale"));
    EXPECT_FALSE(FirmaDigitale::firmaDigitaleFile(kDocumento));
    // Both refusals, no signer set and a signer that is not on the disk, come before any start, so
    // nothing has been logged.
    EXPECT_TRUE(registro().isEmpty());
}

TEST_F(Firma, FileGiaFirmatoAnnullato) {
    scrivi(kDocumento + QStringLiteral(".p7m"), "firmato");
    boxes->answer(ui::vbCancel, QStringLiteral("File già firmato procedere con un ulteriore firma?"));
    // Cancelling counts as success, unlike the refusals for a missing signer, which return false.
    // The question also comes before the signer is looked up: none is configured here, and no box
    // complains of it.
    EXPECT_TRUE(FirmaDigitale::firmaDigitaleFile(kDocumento + QStringLiteral(".p7m")));
    EXPECT_TRUE(registro().isEmpty());
}

// Each start appends the date and time and the command line to Firma.log.
TEST_F(Firma, AvvioRegistrato) {
    // A fixed clock makes both entries identical, so they can be compared byte by byte. It is
    // shared by the whole process and must be put back at the end, or later tests would run at
    // this time.
    vb::setClock([] { return QDateTime(QDate(2024, 6, 10), QTime(9, 30, 5)); });
    const QString firmatore = programma->path(QStringLiteral("LIB/firmatore"));
    scrivi(firmatore, "#!/bin/sh\nexit 0\n");
    // The script is really started, so it needs the execute permission.
    QFile::setPermissions(firmatore, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    win::writePrivateProfileString(QStringLiteral("Parametri"), QStringLiteral("firmatore"), QStringLiteral("<swfirma> <nomefile>"),
                                   (*g)->fileFirmaINI);
    (*g)->cfgFirma = firmatore;
    EXPECT_TRUE(FirmaDigitale::firmaDigitaleFile(kDocumento));
    EXPECT_TRUE(FirmaDigitale::firmaDigitaleFile(kDocumento));
    // An entry is two CRLF lines: day/month/year with the time, then the command line with the
    // closing space it gets from the template.
    const QByteArray voce = "10/06/2024 09:30:05\r\n" + firmatore.toUtf8() + " \"" + kDocumento.toUtf8() + "\" \r\n";
    EXPECT_EQ(registro(), voce + voce);
    vb::setClock(nullptr);
}

// The shipped signer signs with the operator's certificate: a CAdES signature
// in DER with the document inside, beside it as its name + ".p7m". A run that
// fails (a broken certificate) leaves no ".p7m" that would pass for a
// signature, and keeps the one an earlier run made.
TEST_F(Firma, FirmaConIlFirmatoreFornito) {
    const QString openssl = QStringLiteral("/usr/bin/openssl");
    if (!QFile::exists(openssl)) GTEST_SKIP() << "openssl is not installed";
    const QString chiave = percorso(QStringLiteral("chiave.pem"));
    const QString certificato = percorso(QStringLiteral("certificato.pem"));
    // "-nodes" leaves the key without a passphrase, so no run stops to ask for one. The
    // certificate is self-signed and can therefore serve as its own authority in the check further
    // down.
    ASSERT_EQ(win::runAndWait(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                        "-keyout", chiave, "-out", certificato, "-subj", "/CN=Operatore di prova", "-days", "1"}),
              0);
    const QString operatore = QStringLiteral("C:\\operatore.pem");
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("CERTIFICATO_FIRMA"), operatore, (*g)->fileINI);
    programma->copyFromInstall(QStringLiteral("LIB/firmacades"));
    (*g)->cfgFirma = programma->path(QStringLiteral("LIB/firmacades"));

    // The command is composed while the operator's file does not exist yet: just its path goes
    // into it. The same command can thus run three times below with different contents in that
    // file.
    const FirmaDigitale::ComandoFirma c = FirmaDigitale::ComandoPerFile(kDocumento);
    ASSERT_FALSE(c.vuoto());
    EXPECT_EQ(c.testo, (*g)->cfgFirma + QStringLiteral(" C:\\operatore.pem \"") + kDocumento + QStringLiteral("\" "));
    const QString firmato = percorso(QStringLiteral("atto.pdf.p7m"));

    // Started here and waited for, as the signing application would run.
    scrivi(operatore, "non un certificato");
    EXPECT_NE(win::runAndWait(c.programma, c.argomenti), 0);
    EXPECT_FALSE(QFile::exists(firmato));

    // One PEM file has to hold both the certificate and its private key.
    scrivi(operatore, leggi(certificato) + leggi(chiave));
    ASSERT_EQ(win::runAndWait(c.programma, c.argomenti), 0);
    ASSERT_TRUE(QFile::exists(firmato));
    const QString estratto = percorso(QStringLiteral("estratto"));
    // No separate content is given to openssl, so the check can succeed only if the document is
    // inside the signature. The extracted copy is then compared with the original text.
    EXPECT_EQ(win::runAndWait(openssl, {"cms", "-verify", "-inform", "der", "-in", firmato, "-CAfile", certificato, "-out",
                                        estratto}),
              0);
    EXPECT_EQ(leggi(estratto), "documento");

    // Kept to compare after the failing run: that the file still exists would not show that its
    // contents were left alone.
    const QByteArray firma = leggi(kCartellaFirma + QStringLiteral("\\atto.pdf.p7m"));
    scrivi(operatore, "non un certificato");
    EXPECT_NE(win::runAndWait(c.programma, c.argomenti), 0);
    EXPECT_EQ(leggi(kCartellaFirma + QStringLiteral("\\atto.pdf.p7m")), firma);
}

}  // namespace
