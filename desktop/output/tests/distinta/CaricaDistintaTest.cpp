// The gathering of a filing's cover-sheet data: the depositor from the
// profile, the header, the sections, the panels, the other forms and the deeds.
#include "desktop/output/CaricaDistinta.h"
#include "desktop/output/tests/distinta/BaseDistinta.h"

#include "platform/win/File.h"

#include <gtest/gtest.h>

namespace {

using provadistinta::BaseDistinta;
using provadistinta::RigaPratica;

// The tests call the gathering code directly, with no window, and work on filing 1.
class CaricaDistintaTest : public BaseDistinta {
protected:
    // Expects success but returns the record either way, so a failed load is reported here and the
    // caller's own checks still run. By default no output folder is prepared.
    DatiDistinta carica(bool senzaCartella = true) {
        DatiDistinta d;
        EXPECT_TRUE(CaricaDistinta::caricadatiDistinta(d, 1, senzaCartella));
        return d;
    }
};

TEST_F(CaricaDistintaTest, DepositanteEIntestazione) {
    RigaPratica r;
    // A province different from the profile's RM, so that the destination and the office cannot be
    // mistaken for each other below.
    r.riferimentoPV = QStringLiteral("MI");
    pratica(r);
    modulo(1, 1, QStringLiteral("2"), 10, true);
    const DatiDistinta d = carica();
    EXPECT_EQ(d.ragioneSocialeDepositante, QStringLiteral("STUDIO ROSSI"));
    // Street, town and province are three profile fields joined into one line.
    EXPECT_EQ(d.indirizzoDepositante, QStringLiteral("VIA ROMA 1 ROMA - (RM)"));
    // The telephone part brings its own leading blank, which stays even though nothing stands
    // before it.
    EXPECT_EQ(d.altriDatiDepositante, QStringLiteral(" TEL.061234"));
    EXPECT_EQ(d.codiceFiscaleDepositante, QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(d.userID, QStringLiteral("USR00001"));
    EXPECT_EQ(d.codiceModoBollo, QStringLiteral("C"));
    EXPECT_EQ(d.codicePratica, QStringLiteral("ABCD1234"));
    EXPECT_TRUE(d.firmaDigitale);
    EXPECT_EQ(d.sottoscritto, QStringLiteral("BIANCHI LUCA"));
    EXPECT_EQ(d.inQualitaDi, QStringLiteral("AMMINISTRATORE"));
    EXPECT_EQ(d.impresaSoggetto, QStringLiteral("ALFA SRL"));
    EXPECT_EQ(d.partitaIvaCF, QStringLiteral("01234567890"));
    EXPECT_EQ(d.cciaaSede, QStringLiteral("RM"));
    // The number is stored as a numeric value and arrives in the record as text.
    EXPECT_EQ(d.nrREASede, QStringLiteral("123456"));
    // The destination follows the reference protocol's province, the office the profile.
    EXPECT_EQ(d.cciaaDestinataria, QStringLiteral("MI"));
    EXPECT_EQ(d.cciaaUfficio, QStringLiteral("RM"));
    EXPECT_EQ(d.codiceModuloBase, QStringLiteral("2"));
    EXPECT_TRUE(d.descrizioneModuloBase.startsWith(QStringLiteral("S1 - ")));
    // Only mode "O" takes the profile's authorisation reference.
    EXPECT_TRUE(d.estremiAutorizzazione.isEmpty());
}

// With no reference protocol the destination falls back to RM. The mode is compared by exact case:
// "o" brings no authorisation reference, "O" does. The second load goes into the same record, so a
// field left empty by the first is filled by the second.
TEST_F(CaricaDistintaTest, ProtocolloVuotoEModoBollo) {
    pratica();
    modulo(1, 1, QStringLiteral("2"), 10, true);
    globali().cfgModoBollo = QStringLiteral("o");
    DatiDistinta d = carica();
    EXPECT_EQ(d.cciaaDestinataria, QStringLiteral("RM"));
    EXPECT_EQ(d.cciaaUfficio, QStringLiteral("RM"));
    EXPECT_TRUE(d.estremiAutorizzazione.isEmpty());
    globali().cfgModoBollo = QStringLiteral("O");
    EXPECT_TRUE(CaricaDistinta::caricadatiDistinta(d, 1, true));
    EXPECT_EQ(d.estremiAutorizzazione, QStringLiteral("AUT. 1/2024 DEL 02/01/2024"));
}

TEST_F(CaricaDistintaTest, PraticaMancante) {
    DatiDistinta d;
    // A marker value: it shows below that a failed load does not wipe what the record held.
    d.codicePratica = QStringLiteral("PRIMA");
    // Answers are queued before the call that raises the box, here and in the other tests, because
    // the call does not return until the box is answered.
    boxes->answer(ui::vbOK, QStringLiteral("Record pratica non trovato!"));
    EXPECT_FALSE(CaricaDistinta::caricadatiDistinta(d, 99, true));
    // The profile's fields were set, the rest kept.
    EXPECT_EQ(d.ragioneSocialeDepositante, QStringLiteral("STUDIO ROSSI"));
    EXPECT_EQ(d.codicePratica, QStringLiteral("PRIMA"));
}

// Unlike a missing header, a missing base form does not make the load fail: carica still expects
// true, the user gets a message and the panels stay empty.
TEST_F(CaricaDistintaTest, ModuloBaseMancante) {
    pratica();
    boxes->answer(ui::vbOK, QStringLiteral("Codice Modulo base non trovata!"));
    DatiDistinta d = carica();
    EXPECT_TRUE(d.riquadri.vuoto());
    EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("function caricadatiDistinta"));
}

TEST_F(CaricaDistintaTest, CartellaPreparataSoloSeRichiesta) {
    pratica();
    modulo(1, 1, QStringLiteral("2"), 10, true);
    carica(true);
    EXPECT_FALSE(win::folderExists(QStringLiteral("C:\\SPEDIX\\DATI\\ABCD1234.U3A")));
    // Asking for the folder prepares just the parent DATI; the filing's own folder is left to the
    // output step.
    carica(false);
    EXPECT_TRUE(win::folderExists(QStringLiteral("C:\\SPEDIX\\DATI")));
    EXPECT_FALSE(win::folderExists(QStringLiteral("C:\\SPEDIX\\DATI\\ABCD1234.U3A"))) << "the output makes it, whole";
}

// ---- register sections ------------------------------------------------------

struct CasoSezioni {
    QString codiceBase;
    QString formaGiuridica;
    // Flag columns set on the base form's own row, for the bases whose sections come from flags.
    QList<QPair<QString, vb::Variant>> colonneBase;
    // Further forms: code, kind and flag columns.
    QList<std::tuple<QString, int, QList<QPair<QString, vb::Variant>>>> altri;
    // Section names joined by ", " in the order the function produces them, which need not be the
    // order of the flags; "" when no section applies.
    QString attese;
};
// googletest finds this by argument type and prints a failing case as its base code and expected
// text instead of raw bytes.
void PrintTo(const CasoSezioni& c, std::ostream* os) { *os << c.codiceBase.toStdString() << ": " << c.attese.toStdString(); }


class Sezioni : public CaricaDistintaTest, public ::testing::WithParamInterface<CasoSezioni> {};

TEST_P(Sezioni, Richieste) {
    const CasoSezioni& c = GetParam();
    pratica();
    modulo(1, 1, c.codiceBase, 10, true, 0, c.colonneBase);
    // The base form holds position 1, so the others start at 2. Their keys are 20 + n, which gives
    // 22 for the first and keeps them apart from the base's key 10.
    int n = 2;
    for (const auto& [codice, tipo, colonne] : c.altri) {
        modulo(1, n, codice, 20 + n, false, tipo, colonne);
        ++n;
    }
    EXPECT_EQ(CaricaDistinta::leggiSezioniRichieste(1, 10, c.codiceBase, c.formaGiuridica), c.attese);
}

const QPair<QString, vb::Variant> vero(const char* colonna) { return {QString::fromLatin1(colonna), vb::Variant(true)}; }

// Base "2" derives its section from the legal form (SR, SV, SE), while bases "1" and "3" use their
// own flags and "4" gives none by itself. Further forms then append theirs: SE with an artisan
// flag on form "7" gives the simple-company section followed by the artisan one. In the "1" and
// "3" cases the result order differs from the flag order, so the order is fixed by the function.
INSTANTIATE_TEST_SUITE_P(
    Casi, Sezioni,
    ::testing::Values(
        CasoSezioni{"2", "SR", {}, {}, "ORDINARIA"},
        CasoSezioni{"2", "SV", {}, {}, "SPEC. SOC. TRA PROFESSIONISTI"},
        CasoSezioni{"2", "SE", {}, {{"7", 0, {vero("iscrizioneArtigiana")}}}, "SPEC. SOC. SEMPLICI, SPEC. ARTIGIANA"},
        CasoSezioni{"1", "", {vero("coltivatore_diretto"), vero("imprenditore_commerciale")}, {},
                    "SPEC. COLTIV. DIRETTI, ORDINARIA"},
        CasoSezioni{"3", "", {vero("iscr_imprenditori_agricoli"), vero("iscr_piccoli_imprenditori")}, {},
                    "SPEC. PICCOLI IMPREND., SPEC. AGRICOLA"},
        CasoSezioni{"4", "SR", {}, {}, ""},
        // An S5 of the cessation kind adds nothing, one of the start kind adds its section.
        CasoSezioni{"4", "SR", {}, {{"C", 3, {vero("iscrizioneSezImprAgricoli")}}}, ""},
        CasoSezioni{"4", "SR", {}, {{"C", 1, {vero("iscrizioneSezImprAgricoli")}}}, "SPEC. AGRICOLA"},
        // Repeated names stay.
        CasoSezioni{"1", "", {vero("imprenditore_agricolo")}, {{"C", 2, {vero("iscrizioneSezImprAgricoli")}}},
                    "SPEC. AGRICOLA, SPEC. AGRICOLA"}));

// ---- panels, other forms, deeds ------------------------------------------------

TEST_F(CaricaDistintaTest, RiquadriSecondoIlModuloBase) {
    pratica();
    // The panels are there from the start, so the empty results below come from the base form and
    // not from missing rows.
    for (const char* r : {"1 / CODICE FISCALE", "5 / SEDE"})
        esegui(QStringLiteral("INSERT INTO RIQUADRI_X_Pratica (IDPratica, descrizioneRiquadro) VALUES (1, ?)"),
               {QString::fromLatin1(r)});
    modulo(1, 1, QStringLiteral("2"), 10, true);
    EXPECT_TRUE(carica().riquadri.vuoto());
    // Just the tree row goes; form R then becomes the base under a new key.
    esegui(QStringLiteral("DELETE FROM MODULI_X_PRATICHE"));
    modulo(1, 1, QStringLiteral("R"), 11, true, 1);
    EXPECT_TRUE(carica().riquadri.vuoto());
    // Kind 1 of form R listed no panels; the same form turned to kind 2 lists them.
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET tipoModulo = 2"));
    const DatiDistinta d = carica();
    // The lists count from 1: slot 0 stays empty and the upper bound equals the number of entries,
    // here 2.
    ASSERT_EQ(d.riquadri.ubound(), 2);
    EXPECT_EQ(d.riquadri[1], QStringLiteral("1 / CODICE FISCALE"));
    EXPECT_EQ(d.riquadri[2], QStringLiteral("5 / SEDE"));
    EXPECT_TRUE(d.riquadri[0].isEmpty());
}

// Forms are grouped by model, whatever their kind: the two "C" forms, of kinds 1 and 2, become one
// S5 entry with count 2. The base form is not listed, the summary counts as RP, and the entries
// come in order of model name.
TEST_F(CaricaDistintaTest, AltriModuliContatiPerModello) {
    pratica();
    modulo(1, 1, QStringLiteral("4"), 10, true);
    modulo(1, 2, QStringLiteral("C"), 20, false, 1);
    modulo(1, 3, QStringLiteral("C"), 21, false, 2);
    modulo(1, 4, QStringLiteral("7"), 22, false);
    riepilogo(1, 5, 30);
    const DatiDistinta d = carica();
    ASSERT_EQ(d.modelliAllegati.ubound(), 3);
    EXPECT_EQ(d.modelliAllegati[1], (ModelloAllegato{QStringLiteral("1"), QStringLiteral("Intercalare AA")}));
    EXPECT_EQ(d.modelliAllegati[2], (ModelloAllegato{QStringLiteral("1"), QStringLiteral("RP")}));
    EXPECT_EQ(d.modelliAllegati[3], (ModelloAllegato{QStringLiteral("2"), QStringLiteral("S5")}));
}

TEST_F(CaricaDistintaTest, AttiDelModuloBEDegliAltriModuli) {
    pratica();
    // Flags 711 and 712 are both set, yet one balance-sheet deed comes out: 711 is listed and 712
    // is not, then 508 follows.
    modulo(1, 1, QStringLiteral("B"), 10, true, 0,
           {vero("711bilancio_ordinario"), vero("712bilancio_abbreviato"), vero("508_conferma_elenco_soci")});
    DatiDistinta d = carica();
    ASSERT_EQ(d.atti.ubound(), 2);
    EXPECT_EQ(d.atti[1], (AttoDistinta{QStringLiteral("1"), QStringLiteral("711"), QStringLiteral("BILANCIO ORDINARIO D'ESERCIZIO")}));
    EXPECT_EQ(d.atti[2], (AttoDistinta{QStringLiteral("1"), QStringLiteral("508"), QStringLiteral("CONFERMA ELENCO SOCI")}));

    // Two S2 forms with one deed each of the same code: one deed counted twice,
    // after those of form B; a code missing from the deed table is not listed.
    modulo(1, 2, QStringLiteral("4"), 20, false);
    modulo(1, 3, QStringLiteral("4"), 21, false);
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_S2, codiceAtto) VALUES (1, 20, 'A01')"));
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_S2, codiceAtto) VALUES (2, 21, 'A01')"));
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_S2, codiceAtto) VALUES (3, 21, 'ZZZ')"));
    // This deed hangs on an S1 with key 99, which is not among the filing's forms, so it must not
    // be counted.
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_S1, codiceAtto) VALUES (4, 99, 'A18')"));
    d = carica();
    // Two deeds of form B plus one entry for A01. The ZZZ and A18 rows add nothing.
    ASSERT_EQ(d.atti.ubound(), 3);
    EXPECT_EQ(d.atti[3].numero, QStringLiteral("2"));
    EXPECT_EQ(d.atti[3].codiceAtto, QStringLiteral("A01"));
    // The text is compared with the deed table itself, so a change of wording there does not break
    // the test.
    EXPECT_EQ(d.atti[3].descrizioneAtto,
              valore(QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_ATT WHERE CODICE = 'A01'")).toText());
}

}  // namespace
