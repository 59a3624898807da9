// The code tables of forms S1 and S5 and of the cover sheet, as the windows
// use them: each code field looks its code up once it has a length of the field's
// quiet or strict range, and its key filter lets only some characters through.
// A code outside those lengths or characters could be neither typed nor
// found; one whose shorter prefix falls in the strict range while it is no
// code is refused ("VALORE NON CORRETTO!") before it can be typed to the end.
#include "BaseCampi.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace provacampi;

enum class Filtro { Nessuno, Lettere, Caratteri, Numeri, Cifre, EUID };

bool passa(Filtro f, QChar c) {
    const ushort u = c.unicode();
    switch (f) {
    case Filtro::Nessuno: return true;
    case Filtro::Lettere: return u >= 'A' && u <= 'Z';
    case Filtro::Caratteri: return u >= 32 && u <= 90;
    case Filtro::Numeri: return (u >= '0' && u <= '9') || u == '.';
    case Filtro::Cifre: return u >= '0' && u <= '9';
    case Filtro::EUID: return u >= 32 && u <= 126 && u != '[' && u != '\\' && u != ']' && u != '|';
    }
    return false;
}

struct Campo {
    const char* casella;
    const char* tabella;
    int quietoDa, quietoA;  // 0, 0: no quiet range
    int rigidoDa, rigidoA;  // rigidoA 0: no upper end
    Filtro filtro;
    bool segnala;           // the strict lookup refuses a missing code
};

const Campo kCampi[] = {
    {"txtCodAtto", "TABELLA_ATT", 0, 0, 3, 0, Filtro::Caratteri, true},
    {"txtCodUffReg", "TABELLA_CUR", 0, 0, 3, 0, Filtro::Caratteri, true},
    {"txtFormaAtto", "TABELLA_FAT", 0, 0, 1, 0, Filtro::Lettere, true},
    {"TxtFormaGiur", "TABELLA_FGO", 0, 0, 2, 0, Filtro::Nessuno, true},
    {"txtStato(0)", "TABELLA_STA", 1, 2, 3, 0, Filtro::Lettere, true},
    {"txtPrv(0)", "TABELLA_PRV", 0, 0, 2, 0, Filtro::Lettere, true},
    {"TxtSedeINPS", "TABELLA_CSI", 0, 0, 4, 0, Filtro::Numeri, true},
    {"TxtStatoEUID", "TABELLA_TEC", 1, 1, 2, 0, Filtro::Lettere, true},
    {"TxtCodRegistroEUID", "TABELLA_TER", 1, 6, 7, 0, Filtro::EUID, false},
    {"txtValuta", "TABELLA_VAL", 1, 2, 3, 0, Filtro::Caratteri, true},
    {"TxtCCC", "TABELLA_CCC", 0, 0, 1, 0, Filtro::Lettere, true},
    {"TxtOrgSoc", "TABELLA_FAM", 0, 0, 2, 0, Filtro::Lettere, true},
    {"TxtOrgani", "TABELLA_ORG", 2, 2, 3, 0, Filtro::Caratteri, true},
    {"TxtTitoloSub", "TABELLA_SUB", 0, 0, 2, 0, Filtro::Caratteri, true},
    {"TxtAttiFatti", "TABELLA_ATF", 0, 0, 3, 0, Filtro::Numeri, true},
    {"TxtStrumenti", "TABELLA_TSF", 0, 0, 2, 0, Filtro::Numeri, true},
    {"TxtPatrimonio", "TABELLA_TAF", 0, 0, 3, 0, Filtro::Numeri, true},
    {"TxtTipoPatto", "TABELLA_TPT", 0, 0, 3, 0, Filtro::Nessuno, true},
    {"txtCodClausola", "TABELLA_RGP", 0, 0, 3, 0, Filtro::Numeri, true},
    {"TxtTipoSezione", "TABELLA_CPS", 2, 2, 3, 0, Filtro::Caratteri, true},
    {"TxtCategoria", "TABELLA_CPC", 0, 0, 3, 3, Filtro::Caratteri, true},
    {"TxtCatCoopSociali", "TABELLA_CSC", 0, 0, 3, 3, Filtro::Lettere, true},
    {"TxtTipoInfo", "TABELLA_SUI", 0, 0, 3, 0, Filtro::Numeri, true},
};

// Form S5 (the INPS office and the provinces as in S1). The goods and
// services and the sector of goods are looked up at every length.
const Campo kCampiS5[] = {
    {"TxtAttICNPO", "TABELLA_ICN", 0, 0, 5, 0, Filtro::Cifre, true},
    {"TxtBeniServizi", "TABELLA_AS1", 0, 0, 1, 0, Filtro::Lettere, true},
    {"TxtDenAlbo", "TABELLA_RAL", 0, 0, 2, 0, Filtro::Lettere, true},
    {"TxtEnte", "TABELLA_ALB", 0, 0, 2, 0, Filtro::Caratteri, true},
    {"TxtLettera", "TABELLA_LET", 0, 0, 3, 0, Filtro::Lettere, true},
    {"TxtDenLic", "TABELLA_LDN", 0, 0, 3, 0, Filtro::Numeri, true},
    {"TxtSettMerc", "TABELLA_MER", 0, 0, 1, 0, Filtro::Lettere, true},
    {"TxtCausaCessaz", "TABELLA_CRD", 0, 0, 2, 0, Filtro::Lettere, true},
    {"TxtFasciaCL(0)", "TABELLA_CIP", 0, 0, 1, 0, Filtro::Lettere, true},
    {"TxtFasciaCL(1)", "TABELLA_CIF", 0, 0, 1, 0, Filtro::Lettere, true},
    {"TxtLicenza", "TABELLA_LIC", 0, 0, 2, 0, Filtro::Lettere, true},
    {"TxtOpere", "TABELLA_AQL", 3, 5, 6, 0, Filtro::Caratteri, true},
};

class CodiciDeiModuli : public ::testing::TestWithParam<Campo> {};

TEST_P(CodiciDeiModuli, EveryCodeCanBeTypedAndFound) {
    const Campo& c = GetParam();
    const QList<QStringList> codici =
        righe(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM ") + QString::fromLatin1(c.tabella));
    ASSERT_FALSE(codici.isEmpty()) << c.tabella;
    QSet<QString> tutti;
    for (const QStringList& r : codici) tutti.insert(r[0]);
    auto nelRigido = [&](int n) { return n >= c.rigidoDa && (c.rigidoA == 0 || n <= c.rigidoA); };
    auto nelQuieto = [&](int n) { return c.quietoDa > 0 && n >= c.quietoDa && n <= c.quietoA; };
    for (const QStringList& r : codici) {
        const QString& codice = r[0];
        const std::string dove = std::string(c.casella) + ": " + codice.toStdString();
        EXPECT_FALSE(r[1].trimmed().isEmpty()) << dove << " has no description";
        EXPECT_TRUE(nelQuieto(codice.size()) || nelRigido(codice.size())) << dove << " is never looked up";
        for (QChar ch : codice) EXPECT_TRUE(passa(c.filtro, ch)) << dove << " cannot be typed";
        // Typed letter by letter, no shorter prefix may be refused on the way.
        if (c.segnala)
            for (int n = 1; n < codice.size(); ++n)
                if (nelRigido(n)) EXPECT_TRUE(tutti.contains(codice.left(n))) << dove << " is refused at " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(S1, CodiciDeiModuli, ::testing::ValuesIn(kCampi));
INSTANTIATE_TEST_SUITE_P(S5, CodiciDeiModuli, ::testing::ValuesIn(kCampiS5));

// Every roll an authority keeps, in the table of the rolls' letters, names
// an authority and a roll of their tables (or "--", any roll), and its
// letters are letters of the rolls.
TEST(Codici, TheRollsOfTheAuthoritiesNameTheirCodes) {
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM TABELLA_ALB_RAL_LET WHERE COD_ALB NOT IN (SELECT CODICE FROM "
                                    "TABELLA_ALB)")),
              QStringLiteral("0"));
    for (const QStringList& r : righe(QStringLiteral("SELECT COD_RAL, COD_LET FROM TABELLA_ALB_RAL_LET WHERE COD_RAL <> '--' "
                                                     "AND Len(COD_RAL) = 2"))) {
        EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM TABELLA_RAL WHERE CODICE = ?"), {r[0]}), QStringLiteral("1"))
            << r[0].toStdString();
        for (const QString& lettera : r[1].split(QLatin1Char(','), Qt::SkipEmptyParts))
            EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM TABELLA_LET WHERE CODICE = ?"), {lettera}),
                      QStringLiteral("1"))
                << r[0].toStdString() << " " << lettera.toStdString();
    }
}

// The codes the forms and the cover sheet name or need.
TEST(Codici, TheCodesTheProgramNamesAreThere) {
    struct Atteso {
        const char *tabella, *codice;
    };
    for (const Atteso& a : {Atteso{"TABELLA_STA", "I"}, Atteso{"TABELLA_TEC", "IT"}, Atteso{"TABELLA_CPC", "CSO"},
                            Atteso{"TABELLA_CPC", "CED"}, Atteso{"TABELLA_PRV", "RM"}, Atteso{"TABELLA_BOL", "O"},
                            Atteso{"TABELLA_BOL", "N"}, Atteso{"TABELLA_DOC", "U3T"}, Atteso{"TABELLA_DOC", "DIS"},
                            Atteso{"TABELLA_ATT", "A01"}, Atteso{"TABELLA_FGO", "SR"}, Atteso{"TABELLA_FGO", "SP"},
                            Atteso{"TABELLA_FGO", "SC"}, Atteso{"TABELLA_FGS", "AC"}})
        EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM ") + QString::fromLatin1(a.tabella) +
                             QStringLiteral(" WHERE CODICE = ?"),
                         {QString::fromLatin1(a.codice)}),
                  QStringLiteral("1"))
            << a.tabella << " " << a.codice;
}

// Every register of the EUID belongs to a state of the EUID; every chamber
// of commerce has its references of the virtual stamp duty, and every
// reference belongs to a chamber.
TEST(Codici, RegistersAndStampDutyReferencesBelongToTheirStatesAndChambers) {
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM TABELLA_TER WHERE STATO NOT IN (SELECT CODICE FROM TABELLA_TEC)")),
              QStringLiteral("0"));
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM TABELLA_PRV WHERE CODICE NOT IN (SELECT CODICE FROM TABELLA_VRT)")),
              QStringLiteral("0"));
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM TABELLA_VRT WHERE CODICE NOT IN (SELECT CODICE FROM TABELLA_PRV)")),
              QStringLiteral("0"));
    // The cover sheet shows a reference in at most 73 characters.
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM TABELLA_VRT WHERE Len(DESCRIZIONE) > 73")), QStringLiteral("0"));
}

}  // namespace
