// The guide files on the output road: a filing data file in which every field
// of every panel of S1, INT P and RP holds a value (the rows of the repeated
// panels twice, the memos over several lines) goes through the two
// converters of the program folder into a U3T file, and the checker library
// renders its panel view from the program folder's guide files.
#include "BaseCampi.h"

#include "checker/KZ.h"
#include "converters/tests/SupportoTest.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace provacampi;
namespace fs = supporto::fs;

std::string xmlTesto(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// The value of a field in the sample filing: something of its own kind that
// fits its width, the panel and field in it where there is room.
std::vector<std::string> valori(const campi::Riquadro& r, const campi::Campo& c, int riga) {
    if (c.scelta) return {"X"};
    if (c.formato == "D") return {"1503202" + std::to_string(riga + 3)};
    if (c.formato == "E") return {"S"};
    std::string v = "V" + std::to_string(r.y) + "." + std::to_string(c.z) + "." + std::to_string(riga);
    if (c.memo)
        return {v + " PRIMA RIGA", v + " SECONDA RIGA, TAGLIATA A OTTANTA CARATTERI DALLO SCRITTORE DEL FILE DATI",
                "E IL SUO SEGUITO"};
    if (int(v.size()) > c.larghezza) v = std::string("ABCDEFGHIJ").substr(0, size_t(c.larghezza));
    return {v};
}

// One MODELLO as the filing data writer lays it out: panel 0, then every
// panel in the form's order, its fields in field order; a block of a table
// other than the form's own (or a repeated panel) is written once per row.
std::string modello(const campi::Modulo& m) {
    std::string s = "<MODELLO codx=\"" + m.codice + "\"><RIQUADRO cody=\"0\"><CODZ_CAMPO codz=\"1\" maxsize=\"80\">000000</CODZ_CAMPO></RIQUADRO>";
    for (const campi::Riquadro& r : m.riquadri) {
        s += "<RIQUADRO cody=\"" + std::to_string(r.y) + "\">";
        for (size_t i = 0; i < r.campi.size();) {
            size_t fine = i;
            while (fine < r.campi.size() && r.campi[fine].tabella == r.campi[i].tabella) ++fine;
            const bool ripetuto = r.tipo == 'T' || r.campi[i].tabella != m.tabella;
            for (int riga = 0; riga < (ripetuto ? 2 : 1); ++riga)
                for (size_t k = i; k < fine; ++k) {
                    if (!r.campi[k].esportato) continue;
                    for (const std::string& v : valori(r, r.campi[k], riga))
                        s += "<CODZ_CAMPO codz=\"" + std::to_string(r.campi[k].z) + "\" maxsize=\"80\">" + xmlTesto(v) +
                             "</CODZ_CAMPO>";
                }
            i = fine;
        }
        s += "</RIQUADRO>";
    }
    return s + "</MODELLO>";
}

std::string fileDati(const std::vector<const campi::Modulo*>& moduli) {
    std::string sequenza;
    std::string s = "<?xml version='1.0' encoding='ISO-8859-1'?><FILEZELVO_U3T><CCIAA_DESTINATARIA size=\"2\">RM"
                    "</CCIAA_DESTINATARIA><RECORD_DATI>";
    for (const campi::Modulo* m : moduli) {
        s += modello(*m);
        sequenza += m->codice;
    }
    s += "</RECORD_DATI><RECORD_CODA><CF_IMPRESA maxsize=\"16\">01234567897</CF_IMPRESA><TIPO_SOFTWARE maxsize=\"12\">"
         "ZELVO+069509</TIPO_SOFTWARE><VERSIONE_SOFTWARE size=\"3\">650</VERSIONE_SOFTWARE><NREA_IMPRESA size=\"7\" "
         "type=\"NUM\"></NREA_IMPRESA><MODELLO_BASE size=\"1\">2</MODELLO_BASE><DENOMINAZIONE_IMPRESA maxsize=\"84\">"
         "ROSSI SRL</DENOMINAZIONE_IMPRESA><SEQUENZA_ENTI maxsize=\"5\">R</SEQUENZA_ENTI><SEQUENZA_MODELLI "
         "maxsize=\"60\">" +
         sequenza +
         "</SEQUENZA_MODELLI><USERID_UTENTE size=\"8\">USER0001</USERID_UTENTE><DATI_UTENTE maxsize=\"80\">"
         "RSSMRA80A01H501U-MARIO ROSSI-VIA ROMA 1 T.061234</DATI_UTENTE><NPROT_RIFERIMENTO size=\"20\">"
         "</NPROT_RIFERIMENTO></RECORD_CODA></FILEZELVO_U3T>";
    return s;
}

std::string etichetta(const campi::Campo& c) {
    const std::string e = c.etichetta.empty() ? c.titolo : c.etichetta;
    return campi::inLatin1(e.substr(0, 40));
}

TEST(VistaAQuadri, AFullyFilledFilingIsRenderedFromTheGuideFiles) {
    supporto::CartellaTemporanea cartella;
    const std::string lib = cartellaProgramma().toStdString() + "/LIB";
    const std::vector<const campi::Modulo*> moduli{&tabella("S1"), &tabella("P"), &tabella("RP")};
    supporto::scriviFile(cartella / "PROVA001.U3T.XML", fileDati(moduli));

    auto tagflat = supporto::esegui(lib + "/tagflat", {cartella / "PROVA001.U3T.XML", cartella / "PROVA001.txt"},
                                    cartella.path());
    ASSERT_EQ(tagflat.stato, 0) << tagflat.err;
    auto recmaker =
        supporto::esegui(lib + "/recmaker", {cartella / "PROVA001.txt", cartella / "PROVA001.U3T"}, cartella.path());
    ASSERT_EQ(recmaker.stato, 0) << recmaker.err;

    ASSERT_EQ(DoCalcVisQuad("PROVA001.U3T", cartella.path().c_str(), lib.c_str(), 25, 1, 1, "2PO"), 0);
    const std::string vista = supporto::leggiFile(cartella / "VISQUAD.TXT");
    for (const campi::Modulo* m : moduli) {
        EXPECT_NE(vista.find(campi::inLatin1(m->titolo)), std::string::npos) << m->titolo;
        for (const campi::Riquadro& r : m->riquadri) {
            EXPECT_NE(vista.find(campi::inLatin1(r.titolo)), std::string::npos) << m->codice << " " << r.titolo;
            for (const campi::Campo& c : r.campi) {
                if (!c.esportato || c.scelta || c.formato == "E") continue;
                const std::string v = valori(r, c, 0).front();
                if (v.rfind('V', 0) != 0) continue;  // no room for the coordinate in the value
                // A memo of the form's own table shows its label on a line of its own.
                const std::string atteso = c.tipo == 'M' ? etichetta(c) + ":\r\n" + v : etichetta(c) + ": " + v;
                EXPECT_NE(vista.find(atteso), std::string::npos)
                    << m->codice << "-" << r.y << "-" << c.z << " is not shown";
            }
        }
    }
    // The rows of the deeds of S1 and the documents of RP are numbered.
    EXPECT_NE(vista.find("--- N. 002 ---"), std::string::npos);
}

}  // namespace
