// The output road as the desktop program runs it: the filing XML through the
// two converters of the program folder's LIB, then the U3T file through the
// checker library loaded by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>

#include "converters/tests/SupportoTest.h"
#include "tests/support/DiscoPiccolo.h"

namespace {

namespace fs = supporto::fs;

std::string cartellaProgramma() {
    // The variable, read at run time, wins over the folder fixed at build time; set but empty, it
    // counts as unset.
    const char* dist = std::getenv("ZELVO_DIST");
    return dist && *dist ? dist : ZELVO_DIST_DIR;
}

// Reads four bytes with the lowest first, starting from the highest: BD 00 00 00 gives 0xBD = 189.
// The cast to an unsigned byte matters where char is signed, since 0xBD would otherwise fill the
// upper bits with ones. The caller must make sure that pos + 4 lies within the string.
std::uint32_t le32(const std::string& s, std::size_t pos) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | std::uint8_t(s[pos + std::size_t(i)]);
    return v;
}

// Every line gets its CR LF, the last one too, and an empty string becomes a blank line, which the
// page padding below relies on.
std::string righe(const std::vector<std::string>& r) {
    std::string s;
    for (const std::string& x : r) s += x + "\r\n";
    return s;
}

// The six exports, bound by their plain names.
struct LibreriaKZ {
    // handle is null when loading fails, so a test must check it before calling funzione().
    // RTLD_NOW resolves the functions the library needs here, so a missing one fails the load and
    // not a later call.
    LibreriaKZ() : handle(dlopen((cartellaProgramma() + "/libKZ.so").c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~LibreriaKZ() {
        // Function pointers taken from the library are invalid from here on, so the object must
        // outlive their use.
        if (handle) dlclose(handle);
    }
    // F is the caller's word for the signature; dlsym knows a name only, and a wrong type would
    // compile and fail at the call. The result is null for a name that is not exported. With F =
    // void it serves to test that an export exists.
    template <class F>
    F* funzione(const char* nome) const {
        return reinterpret_cast<F*>(dlsym(handle, nome));
    }
    void* handle;
};

// The converters on a disk that is really full (a small file system of the
// test's own): each ends with its error, the file it would replace stays as
// it was, and nothing is left beside it.
TEST(PercorsoUscita, SuUnDiscoPienoIlFileDiPrimaResta) {
    testsupport::DiscoPiccolo disco(1024);
    if (!disco.montato()) GTEST_SKIP() << "no small file system: " << disco.motivo().toStdString();
    const fs::path cartella = disco.path().toStdString();
    const std::string lib = cartellaProgramma() + "/LIB";
    const std::string xml = cartella / "ABCD1234.U3T.XML", txt = cartella / "ABCD1234.txt", u3t = cartella / "ABCD1234.U3T";
    fs::copy_file(fs::path(DATI_E2E) / "ABCD1234.U3T.XML", xml);
    // Both converters run once while there is room, so that there are earlier files to preserve.
    ASSERT_EQ(supporto::esegui(lib + "/tagflat", {xml, txt}, cartella).stato, 0);
    ASSERT_EQ(supporto::esegui(lib + "/recmaker", {txt, u3t}, cartella).stato, 0);
    // Must be read before the disk is filled and the converters run again, as the later
    // comparisons use these contents.
    const std::string testo = supporto::leggiFile(txt), dati = supporto::leggiFile(u3t);
    ASSERT_TRUE(disco.riempi(0));
    auto tagflat = supporto::esegui(lib + "/tagflat", {xml, txt}, cartella);
    EXPECT_EQ(tagflat.stato, 255);
    // The message is the one for writing, not for creating: the new file could still be opened,
    // and the lack of room showed up afterwards.
    EXPECT_EQ(tagflat.err, "Couldn't write output file " + txt + "\n");
    EXPECT_EQ(supporto::leggiFile(txt), testo);
    // Its input is the text file that the failed tagflat run left untouched, so this failure comes
    // from the output alone.
    auto recmaker = supporto::esegui(lib + "/recmaker", {txt, u3t}, cartella);
    EXPECT_EQ(recmaker.stato, 255);
    EXPECT_EQ(recmaker.err, "Errore di scrittura del file " + u3t + "\n");
    EXPECT_EQ(supporto::leggiFile(u3t), dati);
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella)) nomi.push_back(e.path().filename().string());
    // A directory is listed in no fixed order. The comparison with the exact list then catches any
    // temporary file left behind.
    std::sort(nomi.begin(), nomi.end());
    EXPECT_EQ(nomi, (std::vector<std::string>{"ABCD1234.U3T", "ABCD1234.U3T.XML", "ABCD1234.txt", "zavorra"}));
}

TEST(PercorsoUscita, FilingXmlBecomesACheckedU3TFileAndItsPanelView) {
    supporto::CartellaTemporanea cartella;
    const std::string lib = cartellaProgramma() + "/LIB";
    const std::string xml = cartella / "ABCD1234.U3T.XML", txt = cartella / "ABCD1234.txt",
                      u3t = cartella / "ABCD1234.U3T";
    fs::copy_file(fs::path(DATI_E2E) / "ABCD1234.U3T.XML", xml);

    // The output folder is the current folder of both converters.
    auto tagflat = supporto::esegui(lib + "/tagflat", {xml, txt}, cartella.path());
    ASSERT_EQ(tagflat.stato, 0) << tagflat.err;
    // The same name appears twice in different bytes: field text is converted, so U umlaut is the
    // single byte 0xDC, while the tail value keeps its UTF-8 pair 0xC3 0x9C. Both forms reach the
    // U3T file, as checked below.
    EXPECT_EQ(supporto::leggiFile(txt),
              "!PROV! RM\n"
              "2 000 0001 000000\n"
              "2 001 0010 ROSSI & M\xDCLLER SRL\n"
              "2 001 0020 12031980\n"
              "2 005 0010 PRIMA RIGA DELL'OGGETTO SOCIALE\n"
              "2 005 0010 SECONDA RIGA\n"
              "O 000 0001 000000\n"
              "O 001 0010 ABCD1234.U3T\n"
              "O 001 0020 U3T\n"
              "O 001 0010 ABCD1234.PDF\n"
              "O 001 0020 DIS\n"
              "<CFSC> 01234567890\n"
              "<IS  > ZELVO+069509\n"
              "<VS  > 650\n"
              "<NREA> 0123456\n"
              "<FM  > 2\n"
              "<DP  > ROSSI & M\xC3\x9CLLER SRL\n"
              "<SE  > R\n"
              "<SM  > 2O\n"
              "<UIR > USER0001\n"
              "<DU  > RSSMRA80A01H501U-MARIO ROSSI-VIA ROMA 1 T.061234\n"
              "\n");

    auto recmaker = supporto::esegui(lib + "/recmaker", {txt, u3t}, cartella.path());
    ASSERT_EQ(recmaker.stato, 0) << recmaker.err;
    std::string file = supporto::leggiFile(u3t);
    // 88 + ten records (70 bytes of heads and bars, 111 of text) + 360 = 629, padded to 640.
    ASSERT_EQ(file.size(), 640u);
    EXPECT_EQ(file.substr(21, 8), "000007RM");
    // Counted from offset 80, so the tail starts at 80 + 189 = 269 and ends at 269 + 360 = 629,
    // where the padding begins.
    EXPECT_EQ(le32(file, 80), 8u + 70 + 111);
    EXPECT_EQ(le32(file, 84), 360u);
    // A record is the form letter, the panel byte, the field code in four bytes with the lowest
    // first, the text and a bar: 6 + 6 + 1 = 13. The length is passed because the literal holds
    // zero bytes, and it is split because "\0" would take the digits after it into the escape.
    EXPECT_EQ(file.substr(88, 13), std::string("2\0\x01\0\0\0" "000000|", 13));
    // Follows at 88 + 13 = 101: panel 1, field 0x0A = 10 and 18 characters of text, so 6 + 18 + 1
    // = 25 bytes.
    EXPECT_EQ(file.substr(101, 25), std::string("2\x01\x0A\0\0\0ROSSI & M\xDCLLER SRL|", 25));
    std::string coda = file.substr(80 + le32(file, 80), 360);
    // The tax code of 11 characters is right-aligned in 16 columns, hence the five blanks before
    // it; the closing 2 is the base model.
    EXPECT_EQ(coda.substr(0, 46), "\x05     01234567890ZELVO+069509650      01234562");
    EXPECT_EQ(coda.substr(46, 20), "ROSSI & M\xC3\x9CLLER SRL ");
    EXPECT_EQ(coda.substr(130, 8), "R    2O ");
    // Eight characters and two blanks put the F at 195 + 10 = 205 within the tail.
    EXPECT_EQ(coda.substr(195, 13), "USER0001  F  ");

    LibreriaKZ kz;
    ASSERT_NE(kz.handle, nullptr) << dlerror();
    auto DoCheckU3TFile = kz.funzione<int32_t(const char*, char*, int32_t)>("DoCheckU3TFile");
    auto DoCalcVisQuad = kz.funzione<int32_t(const char*, const char*, const char*, int32_t, int32_t, int32_t,
                                             const char*)>("DoCalcVisQuad");
    auto VisQuadName = kz.funzione<int32_t(char*, const char*)>("VisQuadName");
    auto KZAlterName = kz.funzione<int32_t(char*, const char*)>("KZAlterName");
    ASSERT_TRUE(DoCheckU3TFile && DoCalcVisQuad && VisQuadName && KZAlterName);
    // These two are only looked up, not called.
    ASSERT_TRUE(kz.funzione<void>("VisQuadNamePrn") && kz.funzione<void>("KZAlterNamePrn"));

    // recmaker writes the origin at 205 and the checker reads it at 206.
    char messaggio[257];
    EXPECT_EQ(DoCheckU3TFile(u3t.c_str(), messaggio, 256), -7);
    EXPECT_STREQ(messaggio, "Origine pratica diverso sia da T che da F");

    const std::string guide = std::string(DATI_E2E) + "/LIB";
    ASSERT_EQ(DoCalcVisQuad("ABCD1234.U3T", cartella.path().c_str(), guide.c_str(), 25, 1, 1, "2O"), 0);
    char nome[256];
    // The function fills nome with the path of the file it stands for; the test reads the view
    // from there.
    ASSERT_EQ(VisQuadName(nome, cartella.path().c_str()), 0);
    const std::string stelle(49, '*');
    // The trailing blanks fill fixed columns: 18 + 42 = 60 for the name, 31 + 9 and 12 + 28 = 40
    // for the purpose lines. The name is counted with its one-byte umlaut.
    std::vector<std::string> vista{"***** MODELLO S1 *****",
                                   "RIQUADRO 1 - DATI DELLA SOCIETA'",
                                   "Denominazione: ROSSI & M\xDCLLER SRL" + std::string(42, ' '),
                                   "Data atto: 12/03/1980",
                                   stelle,
                                   "RIQUADRO 5 - OGGETTO SOCIALE",
                                   "PRIMA RIGA DELL'OGGETTO SOCIALE" + std::string(9, ' '),
                                   "SECONDA RIGA" + std::string(28, ' '),
                                   stelle};
    // The first form takes 9 lines, and 9 + 16 = 25.
    vista.insert(vista.end(), 16, "");   // the second form starts a page of 25 lines
    vista.insert(vista.end(), {"***** RIEPILOGO DOCUMENTI *****", "DOCUMENTI DELLA PRATICA", "DOCUMENTO N. 001",
                               "File: ABCD1234.U3T" + std::string(28, ' ') + "Tipo: U3T", "DOCUMENTO N. 002",
                               "File: ABCD1234.PDF" + std::string(28, ' ') + "Tipo: DIS", stelle});
    EXPECT_EQ(supporto::leggiFile(nome), righe(vista));
    // nome is overwritten, so the next comparison reads the file named by this call.
    ASSERT_EQ(KZAlterName(nome, cartella.path().c_str()), 0);
    EXPECT_EQ(supporto::leggiFile(nome), righe(vista));
}

}  // namespace
