// The registry data of a subject and the legal form of a filing.

#include "core/data/DatiAnagraficiPratica.h"
#include "core/data/tests/Prova.h"

#include <gtest/gtest.h>

using prova::DatiTest;

namespace {

// The registry-data record as the callers hand it over: plain properties.
struct Record {
    // -1 means that no record was found: a search without a match leaves it as it is, and the
    // tests rely on that.
    long IDAnagrafica = -1;
    QString CognomeDenom, Nome, sesso, CodFiscal, dataNascita, Cittadinanza, StatoNascita, PRVNascita, ComuneNascita;
    QString Denominazione2, Denominazione3, Denominazione4, formaGiuridica, CCIAA, REA;
    QString StatoRes, PRVRes, ComuneRes, CAPRes, ViaRes, NrCivicoRes, PRTelefono, NTelefono, PRTelefax, NTelefax;
    QString NomeEmail, SitoEmail, SitoWeb;
    bool ImpresaIndividuale = false, NoCF = false;
};

// Seeds two companies and one person, then loads them into a Record through carica. The tests
// check both the properties that get filled and those that must keep their earlier value.
class Anagrafica : public DatiTest {
protected:
    void SetUp() override {
        DatiTest::SetUp();
        // The doubled apostrophes store L'ALFA SRL and D'ANGELO, so searches by name must cope
        // with a quote. Company 1 and person 5 have both an ordinary and a certified e-mail, which
        // shows which one is read. Company 2 has a tax code but is also flagged as having none,
        // and most of its columns are Null.
        esegui(QStringLiteral(
            "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, Denominazione2, "
            "codiceFormaGiuridica,"
            " CCIAAdi, numeroREA, ImpresaIndividuale, senzaCodiceFiscale, codiceStato, codiceProvincia, comune, Cap, "
            "via,"
            " nrCivico, prefissoTelefono, nrTelefono, prefissoTeleFax, TeleFax, indirizzo_email_nome, "
            "indirizzo_email_sito,"
            " nome_email_certificata)"
            " VALUES (1, '01234567890', 'L''ALFA SRL', 'SECONDA', 'SR', 'MI', 12345, False, Null, 'I', 'MI', 'MILANO', "
            "'20100',"
            " 'VIA ROMA', '1', '02', '1234', '02', '5678', 'info', 'alfa.it', 'pec');"
            "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, senzaCodiceFiscale)"
            " VALUES (2, '99999999999', 'BETA', True);"
            "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita,"
            " codiceCittadinanza, comuneNascita, comuneResidenza, nome_email_certificata, dominio_email_certificata,"
            " indirizzo_email_nome)"
            " VALUES (5, 'DNGMRA80A01H501U', 'M', 'D''ANGELO', 'MARIO', '1980-01-01', 'I', 'ROMA', 'ROMA', 'mario', "
            "'pec.it', 'ordinaria')"));
    }
    // The record is filled in place, so whatever a test puts in it beforehand shows which
    // properties the load leaves alone. primo is the first name and stays null for companies.
    void carica(Record& r, const char* tipo, const QString& nome, const QString& cf, const QString& primo = QString()) {
        DatiAnagraficiPratica::CaricaDatiAnagraficiDaArchivio(r, QLatin1String(tipo), nome, cf, primo);
    }
};

// With a tax code the name does not count: "ALTRO NOME" matches no row, yet company 1 is found.
// Without one the name decides, regardless of case.
TEST_F(Anagrafica, CompanyByTaxCodeAloneOrByName) {
    Record r;
    // Marker texts in two properties that the load of a company must not write.
    r.Nome = QStringLiteral("resta");
    r.SitoWeb = QStringLiteral("resta");
    carica(r, "I", QStringLiteral("ALTRO NOME"), QStringLiteral("01234567890"));
    EXPECT_EQ(r.IDAnagrafica, 1);
    EXPECT_EQ(r.CognomeDenom, QLatin1String("L'ALFA SRL"));
    EXPECT_EQ(r.Denominazione2, QLatin1String("SECONDA"));
    EXPECT_EQ(r.Denominazione3, QString());
    EXPECT_EQ(r.formaGiuridica, QLatin1String("SR"));
    EXPECT_EQ(r.CodFiscal, QLatin1String("01234567890"));
    // The column senzaCodiceFiscale is Null in this row, and Null reads as false.
    EXPECT_FALSE(r.NoCF);
    EXPECT_EQ(r.CCIAA, QLatin1String("MI"));
    EXPECT_EQ(r.REA, QLatin1String("12345"));
    // Six properties are joined into one comparison: I, MI, MILANO, 20100, VIA ROMA and 1. One
    // that is empty or swapped with another changes the joined text.
    EXPECT_EQ(r.StatoRes + r.PRVRes + r.ComuneRes + r.CAPRes + r.ViaRes + r.NrCivicoRes,
              QLatin1String("IMIMILANO20100VIA ROMA1"));
    EXPECT_EQ(r.PRTelefono + r.NTelefono + r.PRTelefax + r.NTelefax, QLatin1String("021234025678"));
    EXPECT_EQ(r.NomeEmail + QLatin1Char('@') + r.SitoEmail, QLatin1String("info@alfa.it")) << "the ordinary e-mail";
    EXPECT_EQ(r.Nome, QLatin1String("resta"));
    EXPECT_EQ(r.SitoWeb, QLatin1String("resta"));

    Record perNome;
    carica(perNome, "I", QStringLiteral("l'alfa srl"), QString());
    EXPECT_EQ(perNome.IDAnagrafica, 1);
}

// The row holds 99999999999, but its flag says there is no tax code. The flag wins: the stored
// code is not copied and the record keeps "PRIMA".
TEST_F(Anagrafica, CompanyWithoutTaxCodeKeepsTheRecordsOne) {
    Record r;
    r.CodFiscal = QStringLiteral("PRIMA");
    carica(r, "I", QStringLiteral("BETA"), QString());
    EXPECT_TRUE(r.NoCF);
    EXPECT_EQ(r.CodFiscal, QLatin1String("PRIMA"));
    EXPECT_EQ(r.Denominazione2, QString()) << "Null columns give empty texts";
    EXPECT_EQ(r.REA, QString());
}

// Surname and first name are enough to find the person when the tax code is null. CCIAA belongs to
// companies and must stay untouched.
TEST_F(Anagrafica, PersonBySurnameNameAndTaxCode) {
    Record r;
    r.CCIAA = QStringLiteral("resta");
    carica(r, "P", QStringLiteral("D'ANGELO"), QString(), QStringLiteral("MARIO"));
    EXPECT_EQ(r.IDAnagrafica, 5);
    EXPECT_EQ(r.CognomeDenom + QLatin1Char(' ') + r.Nome, QLatin1String("D'ANGELO MARIO"));
    EXPECT_EQ(r.CodFiscal, QLatin1String("DNGMRA80A01H501U"));
    EXPECT_EQ(r.sesso, QLatin1String("M"));
    EXPECT_EQ(r.dataNascita, QLatin1String("01/01/1980"));
    EXPECT_EQ(r.ComuneNascita + r.ComuneRes, QLatin1String("ROMAROMA"));
    // Persons differ from companies here: the name and domain of the certified address are taken,
    // although the row also has 'ordinaria' as its ordinary one.
    EXPECT_EQ(r.NomeEmail + QLatin1Char('@') + r.SitoEmail, QLatin1String("mario@pec.it")) << "the certified e-mail";
    EXPECT_EQ(r.CCIAA, QLatin1String("resta"));

    Record nessuno;
    // Pasted into the SQL as it is, this text would close the quote and add OR ''='', which is
    // true for each row, so some record would load. An ID still at -1 shows the text was compared
    // as one value.
    carica(nessuno, "i", QStringLiteral("D'ANGELO"), QStringLiteral("DNGMRA80A01H501U' OR ''='"));
    EXPECT_EQ(nessuno.IDAnagrafica, -1) << "a tax code with an apostrophe matches nothing";
    // The surname exists but only with MARIO, so the first name takes part in the match.
    carica(nessuno, "P", QStringLiteral("D'ANGELO"), QString(), QStringLiteral("LUIGI"));
    EXPECT_EQ(nessuno.IDAnagrafica, -1);
}

// One case of the legal form: what is stored for the filing and its base form, the model passed
// in, and the expected result and model afterwards.
struct CasoForma {
    const char* codiceBase;
    const char* formaPratica;  // nullptr: Null
    const char* formaModulo;   // in the S2 or B row
    const char* modelloIn;
    bool ignoraS2;
    const char* attesa;
    const char* modelloOut;
};

// GoogleTest calls this to show the parameter when a case fails. The null pointer is replaced by a
// word because streaming a null char* is undefined.
void PrintTo(const CasoForma& c, std::ostream* os) {
    *os << c.codiceBase << ' ' << (c.formaPratica ? c.formaPratica : "Null") << ' ' << c.formaModulo << ' '
        << c.modelloIn << ' ' << c.ignoraS2;
}

class FormaGiuridica : public DatiTest, public ::testing::WithParamInterface<CasoForma> {};

TEST_P(FormaGiuridica, OfTheFiling) {
    const CasoForma& c = GetParam();
    // The same key 3 and the same legal form go into both MODULO_S2 and MODULO_B, so the base
    // form's code and the flag alone decide which is used. The quotes are part of the first
    // argument, which lets Null go in as a bare keyword while "" becomes an empty text.
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, FormaGiuridica) VALUES (1, %1);"
                          "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, "
                          "moduloBase) VALUES (1, 1, 3, '%2', True);"
                          "INSERT INTO MODULO_S2 (IDMODULO_S2, codiceFormaGiuridica) VALUES (3, '%3');"
                          "INSERT INTO MODULO_B (IDMODULO_B, codice_forma_giuridica) VALUES (3, '%3')")
               .arg(c.formaPratica ? QStringLiteral("'%1'").arg(QLatin1String(c.formaPratica)) : QStringLiteral("Null"),
                    QLatin1String(c.codiceBase), QLatin1String(c.formaModulo)));
    // The model is both input and output, so it needs a variable that can be checked after the
    // call.
    QString modello = QLatin1String(c.modelloIn);
    EXPECT_EQ(DatiAnagraficiPratica::LeggiFormaGiuridicaPratica(1, modello, c.ignoraS2), QLatin1String(c.attesa));
    EXPECT_EQ(modello, QLatin1String(c.modelloOut));
}

// With base form 4 the S2 row comes first: SP beats the filing's SR, and SR is used when the S2
// value is empty or ignoraS2 is set; the model becomes "S2" in all three. With B the order is
// reversed: the filing's SR beats SP, and SP is used when the filing has Null. With form 2 the SP
// stored under B and S2 is not used, and both result and model stay empty.
INSTANTIATE_TEST_SUITE_P(Casi, FormaGiuridica,
                         ::testing::Values(CasoForma{"4", "SR", "SP", "4", false, "SP", "S2"},
                                           CasoForma{"4", "SR", "", "4", false, "SR", "S2"},
                                           CasoForma{"4", "SR", "SP", "4", true, "SR", "S2"},
                                           CasoForma{"B", "SR", "SP", "B", false, "SR", "B"},
                                           CasoForma{"B", nullptr, "SP", "B", false, "SP", "B"},
                                           CasoForma{"B", "", "", "B", false, "", "B"},
                                           CasoForma{"2", nullptr, "SP", "", false, "", ""}));

// The filing has a legal form of its own, but no row in MODULI_X_PRATICHE. The missing base form
// is still an error, 3021 (no current record), and not a reason to fall back on the filing.
TEST_F(Anagrafica, LegalFormOfAFilingWithoutBaseFormRaises) {
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, FormaGiuridica) VALUES (1, 'SR')"));
    QString modello;
    try {
        DatiAnagraficiPratica::LeggiFormaGiuridicaPratica(1, modello, false);
        // Without this line a call that returns normally would let the test pass.
        FAIL() << "no error";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 3021);
    }
}

}  // namespace
