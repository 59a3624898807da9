// The steps that hand work to other programs: the two converters and the
// checker library on the sample filing, and the renderer (a stand-in script).

#include "checker/KZ.h"
#include "desktop/output/ConvertitoriScarico.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/output/tests/Prove.h"

#include "platform/win/File.h"

#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFile>

namespace {

using provauscita::BaseUscita;

const QString kCartellaConv = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A");

// The tests follow one chain: creaXml writes PROVAXML.U3T.XML, convertiU3T turns it into
// PROVAXML.txt with tagflat and then into PROVAXML.U3T with recmaker, and produciVisuraQuadri
// makes VISQUAD.TXT from that. To make a step fail, a test puts a script's path in the globals
// before calling it.
class Convertitori : public BaseUscita {
protected:
    void SetUp() override {
        BaseUscita::SetUp();
        QDir().mkpath(locale(kCartellaConv));
        // The sample filing without its INT S form, whose panels the guide files leave out.
        esegui(QStringLiteral("DELETE FROM RIQUADRI_X_XML WHERE Modulo = 'S'"));
        // The form's own row goes as well, for filing 7 only; the panel rows above are deleted
        // whatever their filing.
        esegui(QStringLiteral("DELETE FROM MODULI_X_PRATICHE WHERE IDPratica = 7 AND codiceModulo = 'S'"));
    }
    // Has to run before convertiU3T, which refuses a missing XML file. A failed ASSERT_TRUE ends
    // only this helper: the calling test is marked as failed but goes on.
    void creaXml() {
        auto pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(db().shared_from_this(), vb::Variant(7));
        QString rea = QStringLiteral("123");
        ASSERT_TRUE(XmlPratica::CreaXml(pratica, kCartellaConv + QLatin1Char('\\'), QStringLiteral("RM"), rea, DatiDistinta(),
                                        true, true, false, false));
    }
    // A stand-in program of the test: a shell script.
    QString programmaDiProva(const QString& nome, const QByteArray& script) {
        const QString p = programma->path(QStringLiteral("LIB/") + nome);
        scrivi(p, QByteArray("#!/bin/sh\n") + script);
        // Without the execute permission the system would not start the script, and the test would
        // fail for a reason other than the one it is about.
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return p;
    }
    QStringList fileCartella() { return QDir(locale(kCartellaConv)).entryList(QDir::Files, QDir::Name); }
};

// Runs the whole chain with the real converters and checker, from the data file to the text view
// of the panels.
TEST_F(Convertitori, DalFileDatiAllaVisuraAQuadri) {
    creaXml();
    QString cartella = kCartellaConv + QLatin1Char('\\');
    QString xml = QStringLiteral("PROVAXML.U3T.XML");
    ASSERT_TRUE(ConvertitoriScarico::convertiU3T(cartella, xml));
    // The folder is passed as a variable because convertiU3T changes it: it comes back without its
    // closing backslash.
    EXPECT_EQ(cartella, kCartellaConv);
    // The intermediate PROVAXML.txt is gone after a good conversion, while the XML file is kept.
    EXPECT_EQ(fileCartella(), (QStringList{"PROVAXML.U3T", "PROVAXML.U3T.XML"}));
    // The converted file is accepted: recmaker's files end the check at the origin test (-7).
    EXPECT_EQ(DoCheckU3TFile(QFile::encodeName(locale(kCartellaConv + QStringLiteral("\\PROVAXML.U3T"))).constData(), nullptr, 0),
              -7);

    // No message is queued here: the origin result -7 is passed over in silence, and the view is
    // still made.
    ASSERT_TRUE(ConvertitoriScarico::produciVisuraQuadri(kCartellaConv + QStringLiteral("\\PROVAXML.U3T"), 1, 7));
    const QByteArray visura = leggi(kCartellaConv + QStringLiteral("\\VISQUAD.TXT"));
    EXPECT_TRUE(visura.contains("Denominazione: ROSSI & FIGLI SRL"));
    EXPECT_TRUE(visura.contains("Codice atto: A05"));
    EXPECT_TRUE(visura.contains("File: ATTO.PDF"));
    // The bytes 0xDA and 0xBF are the two that the RimuoviCaratteriFile test strips; the finished
    // view must hold neither.
    EXPECT_FALSE(visura.contains('\xDA'));
    EXPECT_FALSE(visura.contains('\xBF'));
    EXPECT_TRUE(visura.endsWith("\r\n"));
    // The folder current before the view is current again.
    EXPECT_EQ(QDir::current().absolutePath(), QDir(locale(kCartellaConv)).absolutePath());
}

// The flag alone must stop the conversion: tagflat is present and would leave a file named avviato
// if it were run.
TEST_F(Convertitori, SenzaConvertitoriNessunAvvio) {
    (*g)->convertitoriPresenti = false;
    (*g)->percorsoTagflat = programmaDiProva(QStringLiteral("tagflat"), "touch avviato\n");
    creaXml();
    QString cartella = kCartellaConv;
    QString xml = QStringLiteral("PROVAXML.U3T.XML");
    boxes->answer(ui::vbOK, QStringLiteral("a causa di files mancanti nella cartella LIB!"));
    EXPECT_FALSE(ConvertitoriScarico::convertiU3T(cartella, xml));
    EXPECT_EQ(fileCartella(), (QStringList{"PROVAXML.U3T.XML"}));
}

// creaXml is left out on purpose, so the folder exists but the XML file does not, and the message
// gives its full path.
TEST_F(Convertitori, FileXmlMancante) {
    QString cartella = kCartellaConv;
    QString xml = QStringLiteral("PROVAXML.U3T.XML");
    boxes->answer(ui::vbOK, QStringLiteral("Il file:\r") + kCartellaConv + QStringLiteral("\\PROVAXML.U3T.XML\rNon esiste!"));
    EXPECT_FALSE(ConvertitoriScarico::convertiU3T(cartella, xml));
    EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("function convertiU3T"));
}

// A first converter that ends without its file: the second one is not started.
TEST_F(Convertitori, PrimoConvertitoreSenzaUscita) {
    (*g)->percorsoTagflat = programmaDiProva(QStringLiteral("tagflat"), "exit 0\n");
    (*g)->percorsoRecmaker = programmaDiProva(QStringLiteral("recmaker"), "touch \"$2.avviato\"\n");
    // An exit code of 0 is not enough: tagflat ends well here but writes nothing, which must count
    // as a failed conversion.
    creaXml();
    QString cartella = kCartellaConv;
    QString xml = QStringLiteral("PROVAXML.U3T.XML");
    boxes->answer(ui::vbOK, QStringLiteral("Conversione in TXT del file ") + kCartellaConv + QStringLiteral("\\PROVAXML.txt fallita!"));
    EXPECT_FALSE(ConvertitoriScarico::convertiU3T(cartella, xml));
    EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("2° tentativo - Function convertiU3T"));
    // Had recmaker been started, its script would have left PROVAXML.U3T.avviato in this list.
    EXPECT_EQ(fileCartella(), (QStringList{"PROVAXML.U3T.XML"}));
}

// A converter's file counts only when it exited with 0, and never when it was
// left by an earlier run: the output is refused with the reason, the partial
// file is gone, and recmaker is not started.
struct ConvertitoreFallito {
    // nome becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores. tagflat is the script's body, and messaggio is the text expected after
    // "fallita!".
    const char* nome;
    const char* tagflat;
    const char* messaggio;
};

// Convertitori is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in the Test base a second time.
class ConvertitoriFalliti : public Convertitori, public ::testing::WithParamInterface<ConvertitoreFallito> {};

// recmaker's script would succeed if started, so a PROVAXML.U3T in the folder would show that the
// chain went on after the first failure.
TEST_P(ConvertitoriFalliti, NessunFileAccettato) {
    (*g)->percorsoTagflat = programmaDiProva(QStringLiteral("tagflat"), GetParam().tagflat);
    (*g)->percorsoRecmaker = programmaDiProva(QStringLiteral("recmaker"), "printf 'U3T' > \"$2\"\n");
    creaXml();
    // An old result under the very name tagflat should write. In the case that exits with 0 and
    // writes nothing, this file must not be taken for new output.
    scrivi(kCartellaConv + QStringLiteral("\\PROVAXML.txt"), "di una conversione precedente");
    QString cartella = kCartellaConv;
    QString xml = QStringLiteral("PROVAXML.U3T.XML");
    boxes->answer(ui::vbOK, QStringLiteral("Conversione in TXT del file ") + kCartellaConv + QStringLiteral("\\PROVAXML.txt fallita!") +
                                QString::fromUtf8(GetParam().messaggio));
    EXPECT_FALSE(ConvertitoriScarico::convertiU3T(cartella, xml));
    // Neither the old text nor the partial one remains, so a later run cannot pick it up.
    EXPECT_EQ(fileCartella(), (QStringList{"PROVAXML.U3T.XML"}));
}

// Exit code 255 adds the sentence with the code to the message; with exit code 0 there is no code
// to report and the added text is empty.
INSTANTIATE_TEST_SUITE_P(
    Casi, ConvertitoriFalliti,
    ::testing::Values(ConvertitoreFallito{"parziale", "printf 'RIGA PARZIALE' > \"$2\"\nexit 255\n",
                                          "\rIl programma di conversione è terminato con il codice 255."},
                      ConvertitoreFallito{"file_precedente", "exit 0\n", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// A check that fails for another reason than the origin is shown, and the
// panel view still decides the step.
TEST_F(Convertitori, ControlloFallitoVisuraProdotta) {
    // The U3T file is made properly first and then altered byte by byte, so the check fails only
    // through the two changes below.
    creaXml();
    QString cartella = kCartellaConv;
    QString xml = QStringLiteral("PROVAXML.U3T.XML");
    ASSERT_TRUE(ConvertitoriScarico::convertiU3T(cartella, xml));
    const QString u3t = kCartellaConv + QStringLiteral("\\PROVAXML.U3T");
    QByteArray b = leggi(u3t);
    // The origin "T" where the checker reads it, and a form sequence that
    // differs from the data records.
    const quint32 coda = static_cast<unsigned char>(b[80]) | static_cast<unsigned char>(b[81]) << 8;
    // The two bytes at 80 and 81 give coda, low byte first, and are read as unsigned so that
    // values from 0x80 up do not turn negative. With 0x34 and 0x12, coda would be 4660, and this
    // 'T' would go to 4660 + 80 + 206 = 4946.
    b[coda + 80 + 206] = 'T';
    b[coda + 80 + 137] = '2';
    scrivi(u3t, b);
    boxes->answer(ui::vbOK, QStringLiteral("Errore -"));
    // True although the check complained: its message is shown under the title CheckU3T and the
    // view is produced all the same.
    EXPECT_TRUE(ConvertitoriScarico::produciVisuraQuadri(u3t, 1, 7));
    EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("CheckU3T"));
}

TEST_F(Convertitori, VisuraSenzaFileGuida) {
    creaXml();
    QString cartella = kCartellaConv;
    QString xml = QStringLiteral("PROVAXML.U3T.XML");
    ASSERT_TRUE(ConvertitoriScarico::convertiU3T(cartella, xml));
    // Removed only after the conversion, so that the view is the step that fails. Here the failure
    // does decide the result, unlike a failed check.
    QDir(programma->path(QStringLiteral("LIB/FORM50"))).removeRecursively();
    boxes->answer(ui::vbOK, QStringLiteral("Errore -15: Fallita apertura dei file guida"));
    EXPECT_FALSE(ConvertitoriScarico::produciVisuraQuadri(kCartellaConv + QStringLiteral("\\PROVAXML.U3T"), 1, 7));
    EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("produciVisuraQuadri"));
}

TEST_F(Convertitori, PdfDallaDistinta) {
    (*g)->percorsoPAGEOUT =
        programmaDiProva(QStringLiteral("pageout"), "[ \"$(pwd)\" = \"$(dirname \"$1\")\" ] && printf '%%PDF-1.4' > pageOUT.pdf\n");
    scrivi(kCartellaConv + QStringLiteral("\\PROVAXML.txt"), "DISTINTA\r\n");
    QString cartella = kCartellaConv + QLatin1Char('\\');
    QString testo = QStringLiteral("PROVAXML.txt");
    ASSERT_TRUE(ConvertitoriScarico::convertiPDF(cartella, testo));
    EXPECT_EQ(cartella, kCartellaConv);
    // The renderer's fixed name pageOUT.pdf is gone: the result has taken the name of the text
    // file, which itself is kept.
    EXPECT_EQ(fileCartella(), (QStringList{"PROVAXML.PDF", "PROVAXML.txt"}));
    // The script has two percent signs because printf turns them into one.
    EXPECT_EQ(leggi(kCartellaConv + QStringLiteral("\\PROVAXML.PDF")), QByteArray("%PDF-1.4"));
}

// Two different failures: a renderer that exits with 1 and leaves no PDF, then a folder that does
// not exist, each with its own message.
TEST_F(Convertitori, PdfNonProdotto) {
    (*g)->percorsoPAGEOUT = programmaDiProva(QStringLiteral("pageout"), "exit 1\n");
    scrivi(kCartellaConv + QStringLiteral("\\PROVAXML.txt"), "DISTINTA\r\n");
    QString cartella = kCartellaConv;
    QString testo = QStringLiteral("PROVAXML.txt");
    boxes->answer(ui::vbOK, QStringLiteral("Conversione in PDF del file PROVAXML.txt fallita!"));
    EXPECT_FALSE(ConvertitoriScarico::convertiPDF(cartella, testo));
    QString altra = QStringLiteral("C:\\SPEDIX\\NESSUNA");
    boxes->answer(ui::vbOK, QStringLiteral("Il percorso:\r") + win::userPath(altra) + QStringLiteral("\rNon esiste!"));
    EXPECT_FALSE(ConvertitoriScarico::convertiPDF(altra, testo));
}

// Needs only the base fixture, as no filing data or output folder is involved.
TEST_F(BaseUscita, RimuoviCaratteriFile) {
    const QString f = QStringLiteral("C:\\VISTA.TXT");
    // The literals are split because a hex escape takes in every hex digit that follows: "\xDAabc"
    // would be read as one oversized character.
    scrivi(f, QByteArray("\xDA" "abc\xBF\r\nd\xDA" "e"));
    ConvertitoriScarico::RimuoviCaratteriFile(f, QString(QChar(0x00DA)) + QChar(0x00BF));
    // The characters are removed wherever each occurs, not as a pair, and the last line, which had
    // no line end, gains one.
    EXPECT_EQ(leggi(f), QByteArray("abc\r\nde\r\n"));
    // A missing file is passed over without a message, and must not be created empty by the
    // rewriting.
    ConvertitoriScarico::RimuoviCaratteriFile(QStringLiteral("C:\\MANCA.TXT"), QStringLiteral("x"));
    EXPECT_FALSE(win::fileExists(QStringLiteral("C:\\MANCA.TXT")));
}

}  // namespace
