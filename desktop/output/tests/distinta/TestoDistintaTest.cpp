// The cover-sheet text: each kind of template line, the list lines, the
// signature pages, the panel-view appendix and the page framing, compared
// with texts worked out by hand from the template rules.
#include "core/common/Globali.h"
#include "desktop/output/TestoDistinta.h"
#include "platform/vb/Funzioni.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Form feed, character 12. The writer puts it on a line of its own to end a page, so the tests
// look for it as a whole line and not inside one.
const QString kFF = QString(QChar(12));
// The header line that opens each page: 77 blanks, then "- Pag.", the number and " -". Nothing
// pads the number, so the line is 86 characters long up to page 9 and 87 from page 10.
QString intestazione(int pagina) { return QString(77, QLatin1Char(' ')) + QStringLiteral("- Pag.") + QString::number(pagina) + QStringLiteral(" -"); }

DatiDistinta recordDiProva() {
    DatiDistinta d;
    d.codicePratica = QStringLiteral("ABCD1234");
    d.estremiAutorizzazione = QStringLiteral("AUT. N. 123/2024");
    d.codiceFiscaleDepositante = QStringLiteral("RSSMRA80A01H501U");
    d.ragioneSocialeDepositante = QStringLiteral("STUDIO ROSSI");
    d.indirizzoDepositante = QStringLiteral("VIA ROMA 1 ROMA - (RM)");
    d.altriDatiDepositante = QStringLiteral(" TEL.061234");
    d.userID = QStringLiteral("USR00001");
    d.cciaaDestinataria = QStringLiteral("RM");
    d.descrizioneCCIAADestinataria = QStringLiteral("ROMA");
    d.dataPresentazione = QStringLiteral("15/06/2024");
    d.sottoscritto = QStringLiteral("BIANCHI LUCA");
    d.inQualitaDi = QStringLiteral("AMMINISTRATORE");
    d.impresaSoggetto = QStringLiteral("ALFA SRL");
    d.cciaaSede = QStringLiteral("RM");
    d.nrREASede = QStringLiteral("123456");
    d.partitaIvaCF = QStringLiteral("01234567890");
    d.sezioniRichieste = QStringLiteral("ORDINARIA");
    d.cciaaUfficio = QStringLiteral("MI");
    d.nrREAUfficio = QStringLiteral("654321");
    d.protocolloRiferimento = QStringLiteral("RM24 2024000000123");
    d.descrizioneModuloBase = QStringLiteral("S2 - Modifica di società");
    return d;
}

class TestoDistintaTest : public uitest::UiTest {
protected:
    // The base SetUp comes first, then the paths. The templates are read from LIB under
    // cartellaProgramma, while OUT takes the written text and also holds the VISQUAD.TXT of the
    // appendix tests.
    void SetUp() override {
        uitest::UiTest::SetUp();
        (*g).percorsoDatiScarico = cartella.path(QStringLiteral("OUT"));
        contesto.cartellaProgramma = cartella.path();
        contesto.nomeEseguibile = QStringLiteral("newZelvo");
        // The parts are single numbers, and the view heading prints each with two digits, so 6,
        // 95, 9 is expected there as 06.95.09.
        contesto.versione = win::ProgramVersion{6, 95, 9, QString()};
        contesto.versioneSpecifiche = QStringLiteral("6.5");
        // Without this the domicile lines come out empty. The clause test switches it off to check
        // that.
        contesto.firmaDigitale = true;
    }

    // Writes a template into LIB in Windows-1252 with CRLF line ends, the last line included.
    // Accented letters are therefore one byte each, as in the text that letto decodes.
    void modello(const QString& file, const QStringList& righe) {
        cartella.writeFile(QStringLiteral("LIB/") + file, vb::toWindows1252(righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // The text written for the record, as lines (the file's last line end
    // ends no further line).
    QStringList testo(const DatiDistinta& d, bool visura = false) {
        // The folder is given here with a closing backslash, and in ModelliMancanti without one.
        // Both forms must lead to the same OUT/<codicePratica>.txt, which is where letto looks.
        EXPECT_TRUE(TestoDistinta::ScriviTestoDistinta(d, visura, cartella.path(QStringLiteral("OUT")) + QStringLiteral("\\"),
                                                       contesto));
        return letto(d.codicePratica);
    }
    // Reads a written text back as lines. Splitting at CRLF leaves one empty piece after the final
    // line end, and just that one is removed: "A", CRLF, CRLF gives "A" and an empty line, so a
    // real empty last line can still be compared. An empty file gives an empty list.
    QStringList letto(const QString& codice) {
        const QByteArray bytes = cartella.readFile(QStringLiteral("OUT/") + codice + QStringLiteral(".txt"));
        // A text that is not empty must close its last line too. If it did not, the split would
        // hide the difference, because the list of lines would look the same.
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        QStringList righe = vb::fromWindows1252(bytes).split(QStringLiteral("\r\n"));
        if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
        return righe;
    }
    // The lines the cover-sheet template makes of the given lines (between
    // the first page's header and the page break).
    QStringList prima(const QStringList& righeModello, const DatiDistinta& d) {
        // The text is expected to be header, n template lines, form feed and header of page 2, so
        // its size is n + 3 and mid(1, n) cuts out the template's part. With n = 0 the result is
        // an empty list, which is how a case states that a line vanishes. This holds only for
        // records without signatories and without the appendix, since those add lines after the
        // second header.
        modello(QStringLiteral("DISTBASE.TXT"), righeModello);
        const QStringList t = testo(d);
        EXPECT_GE(t.size(), 3);
        EXPECT_EQ(t.first(), intestazione(1));
        return t.mid(1, t.size() - 3);
    }

    GlobaliDiProva g;
    testsupport::ScratchProgramFolder cartella;
    TestoDistinta::Contesto contesto;
};

// ---- one line of the cover-sheet template -----------------------------------

struct CasoRiga {
    QString riga;
    // Changes the sample record before the text is written. An empty function leaves the record as
    // it is.
    std::function<void(DatiDistinta&)> modifica;
    QStringList attese;  // no element: the line makes no output line
};
// GoogleTest finds this by argument lookup and uses it to print a failing case by its template
// line. Without it the parameter would be shown as raw bytes.
void PrintTo(const CasoRiga& c, std::ostream* os) { *os << c.riga.toStdString(); }


// Joins the fixture, for its files and helpers, with the parameter interface, so one test body
// runs once per template line.
class RigheBase : public TestoDistintaTest, public ::testing::WithParamInterface<CasoRiga> {};

TEST_P(RigheBase, RigaResa) {
    DatiDistinta d = recordDiProva();
    // The check is needed because calling an empty std::function throws std::bad_function_call.
    if (GetParam().modifica) GetParam().modifica(d);
    EXPECT_EQ(prima({GetParam().riga}, d), GetParam().attese);
}

// Makes a modification that empties one field, named by a pointer to member. The pointer is
// captured by value because the lambda is called long after this function has returned.
auto senza(QString DatiDistinta::*campo) {
    return [campo](DatiDistinta& d) { d.*campo = QString(); };
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RigheBase,
    ::testing::Values(
        // Plain lines are copied, blanks included.
        CasoRiga{QStringLiteral("   testo _ # libero  "), {}, {QStringLiteral("   testo _ # libero  ")}},
        // 1: the reference after the prefix, cut to 73 characters.
        CasoRiga{QStringLiteral("Autorizzazione:@1______#dopo"), {}, {QStringLiteral("Autorizzazione: AUT. N. 123/2024")}},
        CasoRiga{QStringLiteral("A:@1__#"), [](DatiDistinta& d) { d.estremiAutorizzazione = QString(80, QLatin1Char('X')); },
                 {QStringLiteral("A: ") + QString(73, QLatin1Char('X'))}},
        // Without a reference lines 1 and 23 are empty; with one line 23 shows its text.
        CasoRiga{QStringLiteral("@1_#"), senza(&DatiDistinta::estremiAutorizzazione), {QString()}},
        CasoRiga{QStringLiteral("@23_BOLLO VIRTUALE#"), {}, {QStringLiteral("BOLLO VIRTUALE")}},
        // 2: the four depositor values joined by "-", nothing of the template line.
        CasoRiga{QStringLiteral("XX@2____#YY"), {},
                 {QStringLiteral("RSSMRA80A01H501U-STUDIO ROSSI-VIA ROMA 1 ROMA - (RM)- TEL.061234")}},
        // 4, 5, 6, 8: prefix, a blank and the datum, or blank(3) (the fill less its first character).
        CasoRiga{QStringLiteral("Il sottoscritto@4______#resto"), {}, {QStringLiteral("Il sottoscritto BIANCHI LUCA")}},
        CasoRiga{QStringLiteral("Il sottoscritto@4______#"), senza(&DatiDistinta::sottoscritto),
                 {QStringLiteral("Il sottoscritto _____")}},
        CasoRiga{QStringLiteral("qualità@5__#"), [](DatiDistinta& d) { d.inQualitaDi = QString(70, QLatin1Char('Q')); },
                 {QStringLiteral("qualità ") + QString(60, QLatin1Char('Q'))}},
        CasoRiga{QStringLiteral("impresa@6__#"), {}, {QStringLiteral("impresa ALFA SRL")}},
        CasoRiga{QStringLiteral("sezioni@8___#"), senza(&DatiDistinta::sezioniRichieste), {QStringLiteral("sezioni __")}},
        // 10: cut to the fill, not padded.
        CasoRiga{QStringLiteral("@10__________#"), {}, {QStringLiteral(" S2 - Modif")}},
        CasoRiga{QStringLiteral("D:@10______________________________#"), {}, {QStringLiteral("D: S2 - Modifica di società")}},
        // 3: filing code, depositor's tax code with its sub-prefix, user id, chamber, date.
        CasoRiga{QStringLiteral("Codice pratica:@3_________#Cod.fiscale:@3A______# X@3B____# Y@3C______# Z@3D____#"), {},
                 {QStringLiteral("Codice pratica: ABCD1234 Cod.fiscale: RSSMRA80A01H501U USR00001 ROMA 15/06/2024")}},
        // The blanks before the first sub-marker stay in its sub-prefix.
        CasoRiga{QStringLiteral("C:@3_#  cf:@3A__#"), {}, {QStringLiteral("C: ABCD1234   cf: RSSMRA80A01H501U")}},
        // Empty data show the fills; 3C shows its fill without a chamber, however described.
        CasoRiga{QStringLiteral("C:@3___#F@3A____# X@3B__# Y@3C______# Z@3D___#"),
                 [](DatiDistinta& d) { d = DatiDistinta(); d.descrizioneCCIAADestinataria = QStringLiteral("ROMA"); },
                 {QStringLiteral("C: ___ F ____ __ ______ ___")}},
        // 7 and 9 with their REA numbers and the company's tax code.
        CasoRiga{QStringLiteral("sede@7__#n. R.E.A.@7A____# cf@7B____#"), {},
                 {QStringLiteral("sede RM n. R.E.A. 123456 cf 01234567890")}},
        CasoRiga{QStringLiteral("uff@9__#rea@9A__#"), {}, {QStringLiteral("uff MI rea 654321")}},
        // Unknown codes, a leading zero, a lower-case letter: no line.
        CasoRiga{QStringLiteral("@29_x#"), {}, {}},
        CasoRiga{QStringLiteral("@011_x#"), {}, {}},
        CasoRiga{QStringLiteral("@17a_x#"), {}, {}}));

// ---- the domicile clause ------------------------------------------------------

TEST_F(TestoDistintaTest, ClausolaDiDomicilio) {
    const QStringList righe{QStringLiteral("@24_TESTO 24"), QStringLiteral("@25_TESTO 25#"), QStringLiteral("@26_TESTO 26"),
                            QStringLiteral("@27_TESTO 27"), QStringLiteral("@28_TESTO 28")};
    DatiDistinta d = recordDiProva();
    // With the domicile elected, all five lines show the template's own wording.
    d.domicilioSpeciale = true;
    EXPECT_EQ(prima(righe, d), (QStringList{QStringLiteral("TESTO 24"), QStringLiteral("TESTO 25#"), QStringLiteral("TESTO 26"),
                                            QStringLiteral("TESTO 27"), QStringLiteral("TESTO 28")}));
    d.domicilioSpeciale = false;
    EXPECT_EQ(prima(righe, d),
              (QStringList{QStringLiteral("IL DICHIARANTE NON ELEGGE DOMICILIO SPECIALE, PER TUTTI GLI ATTI E LE COMUNICAZIONI"),
                           QStringLiteral("TESTO 25#"),
                           QStringLiteral("CHE PROVVEDE ALLA TRASMISSIONE TELEMATICA, A CUI NON VIENE CONFERITA LA FACOLTA'"),
                           QStringLiteral("TESTO 27"), QStringLiteral("TESTO 28")}));
    // Without digital signature the clause lines are empty, whatever the election.
    contesto.firmaDigitale = false;
    d.domicilioSpeciale = true;
    // Five empty lines, not none: the clause keeps its height on the page even when it says
    // nothing.
    EXPECT_EQ(prima(righe, d), QStringList(5, QString()));
}

// ---- the list lines -----------------------------------------------------------

TEST_F(TestoDistintaTest, RigheDeiRiquadri) {
    // Each template line takes the next two panels: 11 shows panels 1 and 2, 12 shows 3 and 4, 13
    // shows 5 and 6. The fills are 5 and 4 long, yet the printed columns are 4 and 5 wide, with
    // the two blanks between the markers kept.
    const QStringList righe{QStringLiteral("@11_____#  @11A____#"), QStringLiteral("@12_____#  @12A____#"),
                            QStringLiteral("@13_____#  @13A____#")};
    DatiDistinta d = recordDiProva();
    // No panels: two blanks and the whole first fill in every line.
    EXPECT_EQ(prima(righe, d), QStringList(3, QStringLiteral("  _____  ____")));
    // Three panels: 1-2, 3 and a fill, then fills alone; a second one wider
    // than its column goes on under it, on as many lines as it needs.
    for (const char* r : {"AB", "CDEFGHIJKLM", "X"}) d.riquadri.aggiungi(QString::fromLatin1(r));
    EXPECT_EQ(prima(righe, d), (QStringList{QStringLiteral("AB__  CDEFG"), QStringLiteral("      HIJKL"), QStringLiteral("      M"),
                                            QStringLiteral("X___  ____"), QStringLiteral("____  ____")}));
    // It is cut after a word where it has blanks.
    d.riquadri[2] = QStringLiteral("UL - DI UNA SEDE");
    // The column holds 5 characters. "UL -" fits, "DI UNA" would need 6, so each later word gets a
    // line to itself.
    EXPECT_EQ(prima({righe.first()}, d), (QStringList{QStringLiteral("AB__  UL -"), QStringLiteral("      DI"),
                                                      QStringLiteral("      UNA"), QStringLiteral("      SEDE")}));
    // So does a first one, in its own column, beside the second's lines.
    d.riquadri[1] = QStringLiteral("AB CDEF");
    d.riquadri[2] = QStringLiteral("X");
    // "AB CDEF" does not fit in 4, so it breaks at the blank. A panel that continues is padded
    // with blanks, not underscores, and the line below stops after "CDEF" because the second panel
    // has nothing left.
    EXPECT_EQ(prima({righe.first()}, d), (QStringList{QStringLiteral("AB    X____"), QStringLiteral("CDEF")}));
    d.riquadri[2] = QStringLiteral("UL - DI");
    // Both panels now need two lines, and these are laid side by side. The number of output lines
    // is that of the longer panel, not the sum of the two.
    EXPECT_EQ(prima({righe.first()}, d), (QStringList{QStringLiteral("AB    UL -"), QStringLiteral("CDEF  DI")}));
    // A short second panel is padded to the column; a first one without
    // blanks is cut at its column's width and goes on under it.
    d.riquadri.svuota();
    // The list is emptied first, since aggiungi adds at the end and the old panels would otherwise
    // stay in places 1 and 2.
    d.riquadri.aggiungi(QStringLiteral("ABCDEFG"));
    d.riquadri.aggiungi(QStringLiteral("BC"));
    // With no blank to break at, "ABCDEFG" is cut at 4 into "ABCD" and "EFG". "BC" fits on one
    // line and is filled with underscores to 5.
    EXPECT_EQ(prima({righe.first()}, d), (QStringList{QStringLiteral("ABCD  BC___"), QStringLiteral("EFG")}));
}

TEST_F(TestoDistintaTest, RigaDeiModelli) {
    const QString riga = QStringLiteral("  MOD n.@17__# mod.@17A____# n.@17B__# mod.@17C____#");
    DatiDistinta d = recordDiProva();
    // With no form attached the line ends after the first fill: a blank is put before it, and
    // everything from " mod." on is dropped.
    EXPECT_EQ(prima({riga}, d), QStringList{QStringLiteral("MOD n. __")});
    d.modelliAllegati.aggiungi({QStringLiteral("1"), QStringLiteral("S5")});
    // With at least one form all four places are printed. Values are padded to their fills, "1" to
    // 2 characters and "S5" to 4, with no blank added before them, and the second form's places
    // show bare fills.
    EXPECT_EQ(prima({riga}, d), QStringList{QStringLiteral("MOD n.1_ mod.S5__ n.__ mod.____")});
    // This list counts from 1 as well: index 1 is the form added above.
    d.modelliAllegati[1].numero = QStringLiteral("01");
    d.modelliAllegati[1].nomeModello = QStringLiteral("RP");
    d.modelliAllegati.aggiungi({QStringLiteral("02"), QStringLiteral("S")});
    EXPECT_EQ(prima({riga}, d), QStringList{QStringLiteral("MOD n.01 mod.RP__ n.02 mod.S___")});
}

TEST_F(TestoDistintaTest, RigheDegliAtti) {
    // Deeds take two template lines for each pair. 18 to 18C print code and description of deeds 1
    // and 2, and 18D with its D and E parts prints what is left of both descriptions. The 19 lines
    // do the same for deeds 3 and 4.
    const QStringList righe{QStringLiteral("@18___#  @18A__________#  @18B___#  @18C__________#"),
                            QStringLiteral("@18D_#@D__________#@E__________#"),
                            QStringLiteral("@19___#  @19A__________#  @19B___#  @19C__________#"),
                            QStringLiteral("@19D_#@D__________#@E__________#")};
    DatiDistinta d = recordDiProva();
    d.atti.aggiungi({QStringLiteral("1"), QStringLiteral("A01"), QStringLiteral("COSTITUZIONE DI SOCIETA'")});
    d.atti.aggiungi({QStringLiteral("2"), QStringLiteral("A18"), QStringLiteral("UNICO")});
    d.atti.aggiungi({QStringLiteral("1"), QStringLiteral("508"), QStringLiteral("DEPOSITO ELENCO SOCI")});
    // Descriptions are cut at 10 characters without regard to words, unlike the panels:
    // "COSTITUZIO", then "NE DI SOCI", and the remaining "ETA'" is lost because there is only one
    // continuation line. "UNICO" needs no second line, so its place there shows the fill. The
    // deed's first value, "1" or "2", is not printed.
    EXPECT_EQ(prima(righe, d), (QStringList{QStringLiteral("A01  COSTITUZIO  A18  UNICO_____"),
                                           QStringLiteral("     NE DI SOCI       __________"),
                                           QStringLiteral("508  DEPOSITO E  ___  __________"),
                                           QStringLiteral("     LENCO SOCI       __________")}));
}

// ---- signatures pages -----------------------------------------------------------

const QStringList kModelloFirme{QStringLiteral("FIRME"),
                                QStringLiteral("Codice:@1_____#CF:@A1____# @A2___# @A3____# @A4___#"),
                                QStringLiteral("@1.____#"),
                                QStringLiteral("@2.____#"),
                                QStringLiteral("@1A.______#   @2A.#")};

// One signatory on a page with room for more: the free places must keep their numbers and show
// fills that can be completed by hand.
TEST_F(TestoDistintaTest, UnFirmatario) {
    modello(QStringLiteral("DISTBASE.TXT"), {QStringLiteral("BASE")});
    modello(QStringLiteral("DISTMFI.txt"), kModelloFirme);
    DatiDistinta d = recordDiProva();
    d.firmatari.aggiungi({QStringLiteral("VERDIANTONIO"), QStringLiteral("ANNA"), QStringLiteral("C.I. AB123")});
    // The fill sets the width of all three columns in a row: with 4 underscores "VERDIANTONIO"
    // becomes "VERD", and the third column stays a fill. In the 1A line the document is cut to 6,
    // and place 2A, which has no fill of its own, takes the same width. The signatures page closes
    // like the cover sheet, with a form feed and the header of the next page.
    EXPECT_EQ(testo(d), (QStringList{intestazione(1), QStringLiteral("BASE"), kFF, intestazione(2), QStringLiteral("FIRME"),
                                     QStringLiteral("Codice: ABCD1234 CF: RSSMRA80A01H501U USR00001 ROMA 15/06/2024"),
                                     QStringLiteral(" 1. VERD ANNA ____"), QStringLiteral(" 2. ____ ____ ____"),
                                     QStringLiteral(" 1. C.I. A 2. ______"), kFF, intestazione(3)}));
}

// The template is used again for every eight signatories. On the second use its numbers go up by
// 8, so "@1." prints as 9 and "@8." as 16. That place is empty and shows fills.
TEST_F(TestoDistintaTest, NoveFirmatariSuDuePagine) {
    modello(QStringLiteral("DISTBASE.TXT"), {QStringLiteral("BASE")});
    modello(QStringLiteral("DISTMFI.txt"), {QStringLiteral("@1.__#"), QStringLiteral("@8.__#")});
    DatiDistinta d = recordDiProva();
    for (int i = 1; i <= 9; ++i) d.firmatari.aggiungi({QStringLiteral("C%1").arg(i), QStringLiteral("N"), QStringLiteral("X")});
    EXPECT_EQ(testo(d), (QStringList{intestazione(1), QStringLiteral("BASE"), kFF, intestazione(2), QStringLiteral(" 1. C1 N_ __"),
                                     QStringLiteral(" 8. C8 N_ __"), kFF, intestazione(3), QStringLiteral(" 9. C9 N_ __"),
                                     QStringLiteral(" 16. __ __ __"), kFF, intestazione(4)}));
}

// No DISTMFI.txt is written here, yet the call in testo must succeed: the signatures template is
// looked for only when there are signatories.
TEST_F(TestoDistintaTest, SenzaFirmatariIlModelloDelleFirmeNonServe) {
    modello(QStringLiteral("DISTBASE.TXT"), {QStringLiteral("BASE")});
    const QStringList t = testo(recordDiProva());
    EXPECT_EQ(t, (QStringList{intestazione(1), QStringLiteral("BASE"), kFF, intestazione(2)}));
    // 77 blanks, 6 characters of "- Pag.", one digit and 2 of " -" make 86.
    EXPECT_EQ(t.first().size(), 86);
}

TEST_F(TestoDistintaTest, ModelliMancanti) {
    DatiDistinta d = recordDiProva();
    // The answer is set up before the call, because the message box is shown while the text is
    // being written.
    boxes->answer(ui::vbOK, QStringLiteral("non è stato trovato il file  DISTBASE.TXT"));
    EXPECT_FALSE(TestoDistinta::ScriviTestoDistinta(d, false, cartella.path(QStringLiteral("OUT")), contesto));
    EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("Attenzione"));
    // The prompt breaks its line with a lone carriage return and has a blank after LIB. Both are
    // part of the expected text.
    EXPECT_EQ(boxes->shown().last().request.prompt, QStringLiteral("Attenzione! Nel percorso ") + cartella.path() +
                                                        QStringLiteral("/LIB \rnon è stato trovato il file  DISTBASE.TXT"));
    // A missing cover template must be noticed before anything is written, so no text file is left
    // in OUT.
    EXPECT_FALSE(QFile::exists(cartella.path(QStringLiteral("OUT/ABCD1234.txt"))));

    modello(QStringLiteral("DISTBASE.TXT"), {QStringLiteral("BASE")});
    // A signatory makes the second template necessary. With DISTBASE.TXT now present, the failure
    // comes only after the cover sheet is done.
    d.firmatari.aggiungi({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    boxes->answer(ui::vbOK, QStringLiteral("non è stato trovato il file relativo alla seconda parte delle distinte"));
    EXPECT_FALSE(TestoDistinta::ScriviTestoDistinta(d, false, cartella.path(QStringLiteral("OUT")), contesto));
    // What was written stays: the first page and the header of page 2.
    EXPECT_EQ(letto(d.codicePratica), (QStringList{intestazione(1), QStringLiteral("BASE"), kFF, intestazione(2)}));

    // With the signatories gone the missing signatures template no longer matters, so the call
    // gets as far as the appendix and fails on the absent VISQUAD.TXT.
    d.firmatari.svuota();
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione! Il file relativo alla visura non è stato trovato."));
    EXPECT_FALSE(TestoDistinta::ScriviTestoDistinta(d, true, cartella.path(QStringLiteral("OUT")), contesto));
}

// Writing again for the same filing code must start from an empty file. If the writer appended,
// the old lines would stand before the first header.
TEST_F(TestoDistintaTest, UnTestoPrecedenteVieneSostituito) {
    cartella.writeFile(QStringLiteral("OUT/ABCD1234.txt"), "vecchio\r\nvecchio\r\nvecchio\r\nvecchio\r\nvecchio\r\n");
    modello(QStringLiteral("DISTBASE.TXT"), {QStringLiteral("NUOVO")});
    EXPECT_EQ(testo(recordDiProva()), (QStringList{intestazione(1), QStringLiteral("NUOVO"), kFF, intestazione(2)}));
}

// ---- the panel-view appendix -----------------------------------------------------

TEST_F(TestoDistintaTest, IntestazioneDellaVisura) {
    const DatiDistinta d = recordDiProva();
    EXPECT_EQ(TestoDistinta::IntestazioneVisura(1, d, contesto),
              QStringLiteral("Visura a quadri della pratica con codice: ABCD1234 (Zelvo Zodu 06.95.09 spec. 6.5)"));
    contesto.nomeEseguibile = QStringLiteral("altroprogramma");
    EXPECT_TRUE(TestoDistinta::IntestazioneVisura(1, d, contesto).contains(QStringLiteral(" (Pirel Zodu 06.95.09")));
    EXPECT_EQ(TestoDistinta::IntestazioneVisura(2, d, contesto), QStringLiteral("Denominazione: ALFA SRL"));
    EXPECT_EQ(TestoDistinta::IntestazioneVisura(3, d, contesto),
              QStringLiteral("N.REA 123456       N.PROT RM24 2024000000123      Cod. Fiscale: 01234567890"));
    EXPECT_EQ(TestoDistinta::IntestazioneVisura(4, d, contesto), QString());
}

class AppendiceVisura : public TestoDistintaTest {
protected:
    // Writes the view file and returns the lines of the appendix alone. It starts right after the
    // header of page 2, because the record has no signatories, so the first four lines are checked
    // and dropped. The view ends with two line ends, which gives it one empty last line.
    QStringList conVisura(const QStringList& visura) {
        modello(QStringLiteral("DISTBASE.TXT"), {QStringLiteral("BASE")});
        cartella.writeFile(QStringLiteral("OUT/VISQUAD.TXT"), vb::toWindows1252(visura.join(QStringLiteral("\r\n")) +
                                                                                 QStringLiteral("\r\n\r\n")));
        const QStringList t = testo(recordDiProva(), true);
        EXPECT_EQ(t.mid(0, 4), (QStringList{intestazione(1), QStringLiteral("BASE"), kFF, intestazione(2)}));
        return t.mid(4);
    }
    // The heading block of each appendix page.
    QStringList blocco() {
        // These lines come from IntestazioneVisura itself, whose wording IntestazioneDellaVisura
        // checks. The appendix tests therefore check only where the block stands: three heading
        // lines, a rule of 80 underscores and an empty line.
        const DatiDistinta d = recordDiProva();
        return {TestoDistinta::IntestazioneVisura(1, d, contesto), TestoDistinta::IntestazioneVisura(2, d, contesto),
                TestoDistinta::IntestazioneVisura(3, d, contesto), QString(80, QLatin1Char('_')), QString()};
    }
};

// A page takes 65 view lines below its heading block, so 150 lines split into 65, 65 and 20 on
// pages 2, 3 and 4. The appendix ends with no form feed and no further header, unlike the other
// parts. The accented letter in every line also checks that the view is decoded and encoded
// correctly.
TEST_F(AppendiceVisura, CentocinquantaRigheSuTrePagine) {
    QStringList visura;
    for (int i = 1; i <= 150; ++i) visura << QStringLiteral("riga %1 città").arg(i);
    QStringList attese = blocco() + visura.mid(0, 65);
    attese << kFF << intestazione(3);
    attese += blocco() + visura.mid(65, 65);
    attese << kFF << intestazione(4);
    attese += blocco() + visura.mid(130);
    // The view's own final line end gives one more empty line, written after a line.
    attese << QString();
    EXPECT_EQ(conVisura(visura), attese);
}

TEST_F(AppendiceVisura, SeparatoriERigheVuote) {
    // A separator is exactly two blanks and 49 asterisks.
    const QString sep = QStringLiteral("  ") + QString(49, QLatin1Char('*'));
    const QStringList visura{QString(), QStringLiteral("   "), sep, QStringLiteral("A"), QString(), QString(), QStringLiteral("B"),
                             sep, QStringLiteral("C"), sep, QStringLiteral("D")};
    // The first separator opens no page (the page is empty), the second opens
    // none either, the third does; blank runs shrink to one.
    QStringList attese = blocco();
    // The empty and the blank line at the top are dropped altogether, and the two empty lines
    // between A and B become one. The page break goes before the third separator, which then heads
    // the new page.
    attese << sep << QStringLiteral("A") << QString() << QStringLiteral("B") << sep << QStringLiteral("C") << kFF << intestazione(3);
    attese += blocco();
    attese << sep << QStringLiteral("D") << QString();
    EXPECT_EQ(conVisura(visura), attese);
}

// ---- the shipped templates --------------------------------------------------------

TEST_F(TestoDistintaTest, ModelliInstallatiConTutteLeParti) {
    // From here on the templates are the installed ones, so a change to their wording or markers
    // can break the expectations below.
    cartella.copyFromInstall(QStringLiteral("LIB/DISTBASE.TXT"));
    cartella.copyFromInstall(QStringLiteral("LIB/DISTMFI.txt"));
    cartella.writeFile(QStringLiteral("OUT/VISQUAD.TXT"), "MODULO S2\r\nQUADRO 1 - DENOMINAZIONE: ALFA SRL\r\n");
    DatiDistinta d = recordDiProva();
    d.domicilioSpeciale = true;
    d.riquadri.aggiungi(QStringLiteral("1 / DENOMINAZIONE"));
    d.modelliAllegati.aggiungi({QStringLiteral("01"), QStringLiteral("RP")});
    d.atti.aggiungi({QStringLiteral("1"), QStringLiteral("A01"), QStringLiteral("COSTITUZIONE DI SOCIETA'")});
    for (int i = 1; i <= 9; ++i) d.firmatari.aggiungi({QStringLiteral("COGNOME%1").arg(i), QStringLiteral("NOME"), QStringLiteral("C.I.")});
    const QStringList t = testo(d, true);
    // Pages: the cover sheet, two signatures pages, the appendix.
    EXPECT_EQ(t.count(kFF), 3);
    // Three form feeds make four pages, since the appendix closes without one. The loop below
    // checks that each form feed is followed by a header whose number is one higher than the last.
    int pagina = 1;
    EXPECT_EQ(t.first(), intestazione(1));
    // Stops one line short of the end because the body reads t[i + 1].
    for (int i = 0; i + 1 < t.size(); ++i)
        if (t[i] == kFF) {
            EXPECT_EQ(t[i + 1], intestazione(++pagina));
        }
    EXPECT_TRUE(t.contains(QStringLiteral("Autorizzazione: AUT. N. 123/2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("Il sottoscritto BIANCHI LUCA")));
    EXPECT_TRUE(t.contains(QStringLiteral("in qualità di AMMINISTRATORE")));
    EXPECT_TRUE(t.contains(QStringLiteral("con sede nella provincia di RM n. R.E.A. 123456 codice fiscale 01234567890")));
    EXPECT_TRUE(t.contains(QStringLiteral("IL DICHIARANTE ELEGGE DOMICILIO SPECIALE, PER TUTTI GLI ATTI E LE COMUNICAZIONI")));
    // Brings a value to the 24 characters of the installed template's columns: shorter ones are
    // filled with underscores, longer ones cut.
    auto riempito = [](const QString& v) { return (v + QString(24, QLatin1Char('_'))).left(24); };
    // The ninth signatory is the first on the second signatures page, so this line proves that the
    // numbering goes on with the real template too.
    EXPECT_TRUE(t.contains(QStringLiteral(" 9. ") + riempito(QStringLiteral("COGNOME9")) + QLatin1Char(' ') +
                           riempito(QStringLiteral("NOME")) + QLatin1Char(' ') + QString(24, QLatin1Char('_'))));
    EXPECT_TRUE(t.contains(QStringLiteral("QUADRO 1 - DENOMINAZIONE: ALFA SRL")));
    // No template marker is left in the text.
    for (const QString& r : t) EXPECT_FALSE(r.contains(QLatin1Char('@'))) << r.toStdString();
    // On request the text is kept for a look at it (ZELVO_DISTINTA: a folder).
    const QString esempio = qEnvironmentVariable("ZELVO_DISTINTA");
    // QFile::copy does not replace an existing file, so an earlier copy in that folder has to be
    // removed to see the new text.
    if (!esempio.isEmpty())
        QFile::copy(cartella.path(QStringLiteral("OUT/ABCD1234.txt")), esempio + QStringLiteral("/ABCD1234.txt"));
}

TEST_F(TestoDistintaTest, TheShippedTemplateShowsLongPanelCaptionsWhole) {
    cartella.copyFromInstall(QStringLiteral("LIB/DISTBASE.TXT"));
    cartella.copyFromInstall(QStringLiteral("LIB/DISTMFI.txt"));
    DatiDistinta d = recordDiProva();
    // Panels go left, right, left, right: captions 1 and 3 belong to the left column, 2 and 4 to
    // the right. The second is the longest and the first appears twice, so lines of unequal number
    // have to stand side by side.
    const QStringList titoli{QStringLiteral("A4 / ATTIVITÀ ESERCITATE NELLA LOCALIZZAZIONE"),
                             QStringLiteral("BD / VARIAZIONI DI LAVORO PRESTATO DA TERZI E FAMILIARI PARTECIPI ALL'ATTIVITÀ DELL'IMPRESA"),
                             QStringLiteral("1 / DENOMINAZIONE"), QStringLiteral("A4 / ATTIVITÀ ESERCITATE NELLA LOCALIZZAZIONE")};
    for (const QString& t : titoli) d.riquadri.aggiungi(t);
    const QStringList t = testo(d);
    // The panel lines are those between these two titles. The first must match the whole line, the
    // second only has to begin it, as the pattern allows any ending.
    const int inizio = static_cast<int>(t.indexOf(QStringLiteral("RIQUADRI COMPILATI (solo per pratiche di modifica)")));
    const int fine = static_cast<int>(t.indexOf(QRegularExpression(QStringLiteral("MODELLI ALLEGATI.*"))));
    // indexOf gives -1 for a title that is not found. ASSERT stops the test there, before the
    // positions are used to cut out the lines.
    ASSERT_GT(inizio, 0);
    ASSERT_GT(fine, inizio);
    // Every word of every caption is there, in its column, and no line runs past the page.
    const QStringList righe = t.mid(inizio + 1, fine - inizio - 1);
    QStringList sinistra, destra;
    for (const QString& r : righe) {
        EXPECT_LE(r.size(), 80) << r.toStdString();
        // The left column is 37 characters wide and two blanks follow, so the right one starts at
        // 39.
        sinistra << r.left(37);
        destra << r.mid(39);
    }
    // Puts a column back into running text: its lines are joined, then split at runs of blanks and
    // underscores, so padding, fills and line breaks drop out and single blanks remain.
    auto parole = [](const QStringList& colonna) {
        return colonna.join(QLatin1Char(' ')).split(QRegularExpression(QStringLiteral("[ _]+")), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    };
    // Comparing the whole text and not single words also catches a wrong order, a word cut in two
    // by a line break, or one that slipped into the other column.
    EXPECT_EQ(parole(sinistra), titoli[0] + QLatin1Char(' ') + titoli[2]);
    EXPECT_EQ(parole(destra), titoli[1] + QLatin1Char(' ') + titoli[3]);
}

}  // namespace
