// Company checks across forms (VE34, VE35, VE39), the composition of the
// field-30 code list (VE36) and the register section and letter (VE37).

#include "automation/checks/ClasseControllo.h"
#include "automation/rules/Rapporto.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <vector>

namespace newZelvoDll3 {

namespace {

// Form code shared by VE34 and VE35. It is kept as text because codes such as "C" and "O" are not
// numbers.
const QString kCodS1 = QStringLiteral("2");

// One group of the code list while it is walked.
struct GruppoCodici {
    int gruppo;
    // Set when the group's record is created and left alone afterwards, so the first code met in a
    // group fixes its target.
    int obiettivo;
    // Holds the codes that count, which can be fewer than the codes met.
    long conteggio;
};

// The pointer refers into the vector and is invalid after the next push_back. Null means that no
// code of the group has been met yet.
GruppoCodici* gruppoDi(std::vector<GruppoCodici>& gruppi, int g) {
    for (GruppoCodici& r : gruppi)
        if (r.gruppo == g) return &r;
    return nullptr;
}

// Adds a code of group g to the records: a new record (count 1 when the code
// counts, else 0) or one more on the existing one.
void contaCodice(std::vector<GruppoCodici>& gruppi, int g, int obiettivo, bool conta) {
    // The obiettivo argument is ignored here, because the existing record keeps the target it was
    // created with.
    if (GruppoCodici* r = gruppoDi(gruppi, g)) {
        if (conta) ++r->conteggio;
    } else {
        gruppi.push_back({g, obiettivo, conta ? 1 : 0});
    }
}

// Both ends are included.
bool tra(long c, long da, long a) { return c >= da && c <= a; }

// Returns 0 when the list is accepted, otherwise the number of the VE36 message. A group with no
// code in the list has no record and so is not checked. Both groups need an exact total: 27 to 33
// plus 66 make 8 and pass, while 27 to 33 alone make 7 and return 3.
int variantePrimaIscrizione(const std::vector<long>& codici) {
    std::vector<GruppoCodici> gruppi;
    for (long c : codici) {
        // Codes 34 to 36, 44 and 45 are admitted without counting, but they still open their
        // group's record. A list holding just 34 therefore has a count of 0 against 8 and returns
        // 3.
        if (tra(c, 27, 33) || tra(c, 66, 68))
            contaCodice(gruppi, 1, 8, true);
        else if (tra(c, 34, 36))
            contaCodice(gruppi, 1, 8, false);
        else if (tra(c, 38, 43))
            contaCodice(gruppi, 2, 6, true);
        else if (c == 44 || c == 45)
            contaCodice(gruppi, 2, 6, false);
        else
            return 6;
    }
    // Records stand in the order their groups first appear, so when both groups are wrong the one
    // met first gives the message.
    for (const GruppoCodici& r : gruppi)
        if (r.conteggio != r.obiettivo) return r.gruppo == 1 ? 3 : 4;
    return 0;
}

// Uses the same targets for groups 1 and 2 as variantePrimaIscrizione, but a code outside their
// ranges goes to group 3 instead of being refused. Group 3 must reach 11 when its first code is
// 70, else 10. Code 59 does not count there, and 60 counts just in first place of the whole list,
// which is why the loop needs the index.
int varianteModificaCompleta(const std::vector<long>& codici) {
    std::vector<GruppoCodici> gruppi;
    for (size_t i = 0; i < codici.size(); ++i) {
        const long c = codici[i];
        if (tra(c, 27, 33) || tra(c, 66, 68))
            contaCodice(gruppi, 1, 8, true);
        else if (tra(c, 34, 36))
            contaCodice(gruppi, 1, 8, false);
        else if (tra(c, 38, 43))
            contaCodice(gruppi, 2, 6, true);
        else if (c == 44 || c == 45)
            contaCodice(gruppi, 2, 6, false);
        else
            contaCodice(gruppi, 3, c == 70 ? 11 : 10, c != 59 && (c != 60 || i == 0));
    }
    // For group 3 the stored target tells the two messages apart: 11 gives 1, and 10 gives 2.
    for (const GruppoCodici& r : gruppi)
        if (r.conteggio != r.obiettivo) return r.gruppo == 1 ? 3 : (r.gruppo == 2 ? 4 : (r.obiettivo == 11 ? 1 : 2));
    return 0;
}

// Checks minimums instead of exact totals: two codes for group 1, one for group 2, three for the
// rest. The ranges start at 28 and 39 because numeroMessaggio sends a list with 27 or 38 to
// varianteModificaCompleta.
int varianteModifiche(const std::vector<long>& codici) {
    std::vector<GruppoCodici> gruppi;
    long da66a68 = 0, da62a64 = 0;
    int ultimo = 0;
    for (long c : codici) {
        int g = 3, minimo = 3;
        if (tra(c, 28, 36) || tra(c, 66, 68)) {
            g = 1;
            minimo = 2;
        } else if (tra(c, 39, 45)) {
            g = 2;
            minimo = 1;
        }
        contaCodice(gruppi, g, minimo, true);
        if (tra(c, 66, 68)) ++da66a68;
        if (tra(c, 62, 64)) ++da62a64;
        ultimo = g;
    }
    // The group of the last code picks the extra test, so the order of the list matters. 28, 66,
    // 67 ends in group 1 with two codes from 66 to 68 and returns 8. 61, 63, 65 ends in group 3
    // with one code from 62 to 64 and returns 9, while 61, 62, 63 passes.
    if (codici.size() >= 2) {
        if (ultimo == 1 && da66a68 >= 2) return 8;
        if (ultimo == 3 && da62a64 < 2) return 9;
    }
    // A single code skips the test above and is judged here: 28 alone returns 8 and 61 alone
    // returns 9. Group 2 meets its minimum with its first code.
    for (const GruppoCodici& r : gruppi)
        if (r.conteggio < r.obiettivo) return r.gruppo == 1 ? 8 : (r.gruppo == 3 ? 9 : 0);
    return 0;
}

long codiceIntero(double v) { return vb::Variant(v).toLong(); }

}  // namespace

// Returns 0 when there is nothing to report, otherwise the suffix of the VE36 message.
int ClsContrVE36::numeroMessaggio(const QString& modBase, const QStringList& testi) {
    double base = 0;
    // A base form whose code is no number (C, D0, ...) has no code list to check.
    if (!vb::textToNumber(modBase, &base)) return 0;
    const long numeroBase = codiceIntero(base);
    if (numeroBase != 2 && numeroBase != 4) return 0;
    if (testi.isEmpty()) return 0;
    // Tested before the texts are converted, so a list of 26 entries returns 5 whatever they
    // contain.
    if (testi.size() > 25) return 5;
    std::vector<long> codici;
    // Val reads a text without leading digits as 0, which lies outside both groups and ends as
    // message 6. For base form 4 below, such a text raises a type mismatch instead.
    if (numeroBase == 2) {
        for (const QString& t : testi) codici.push_back(codiceIntero(vb::val(t)));
        return variantePrimaIscrizione(codici);
    }
    bool completa = false;
    for (const QString& t : testi) {
        double v = 0;
        if (!vb::textToNumber(t, &v)) throw vb::Errore(vb::err::TipoNonCorrispondente);
        codici.push_back(codiceIntero(v));
        const long c = codici.back();
        // One of these four codes anywhere in the list is enough to select the exact totals. The
        // choice has to wait until the whole list is read.
        if (c == 27 || c == 38 || c == 50 || c == 70) completa = true;
    }
    return completa ? varianteModificaCompleta(codici) : varianteModifiche(codici);
}

bool ClsContrVE36::Controlla() {
    QStringList testi;
    for (const xml::Node& c : rapporto::campi(campo_, QStringLiteral("30"), true)) testi.append(c.text());
    const int numero = numeroMessaggio(pratica().ModBase(), testi);
    if (numero == 0) return true;
    marcaMessaggio(campo_, QStringLiteral("VE36_") + QString::number(numero));
    return false;
}

bool ClsContrVE37::Controlla() {
    // The first parameter selects the mode: RAL checks a section, LET checks a letter. The
    // database is required after the mode is known, so other modes pass without one.
    if (parametri_.isEmpty()) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    const QString modo = parametri_.at(0);
    if (modo != QLatin1String("RAL") && modo != QLatin1String("LET")) return true;
    if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
    // Reads a field next to the checked one. If it is absent the check stops with an error naming
    // the field, instead of marking the form.
    auto fratello = [this](const char* z) {
        const xml::Node c = rapporto::primoCampo(campo_.parentNode(), QString::fromLatin1(z));
        if (c.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato, QString(), QStringLiteral("campo ") + QLatin1String(z));
        return c.text();
    };
    auto righe = [this](const QString& albo, const QString& sezione) {
        return db_->openRecordset(QStringLiteral("SELECT COD_LET FROM TABELLA_ALB_RAL_LET WHERE COD_ALB = ? AND COD_RAL = ?"),
                                  dao::Params{vb::Variant(albo), vb::Variant(sezione)}, dao::dbOpenSnapshot);
    };
    const QString albo = fratello("10");
    bool corretto = false;
    int numero = 0;
    QString lettere;
    if (modo == QLatin1String("RAL")) {
        // In RAL mode the checked field is itself the section. A row with section "--" accepts
        // whatever section was entered for that register.
        corretto = !righe(albo, campo_.text())->eof() || !righe(albo, QStringLiteral("--"))->eof();
    } else {
        const QString sezione = fratello("20");
        const QString lettera = campo_.text();
        auto rs = righe(albo, sezione);
        // With no row for this register and section, a "--" row accepts the letter whatever it is.
        if (rs->eof()) {
            corretto = !righe(albo, QStringLiteral("--"))->eof();
        } else {
            const vb::Variant ammesse = rs->value(QStringLiteral("COD_LET"));
            // A row without letters sets no limit, so even an empty letter is accepted.
            if (ammesse.isNull() || ammesse.toText().isEmpty()) {
                corretto = true;
            } else {
                lettere = ammesse.toText();
                // The search ignores case: "b" is found in "A,B,C". InStr finds an empty text at
                // the start position, so an empty letter gets past this test and needs the next
                // one to be reported.
                if (vb::inStr(1, lettere, lettera, vb::CompareMode::text) == 0)
                    numero = 1;
                else if (lettera.isEmpty())
                    numero = 2;
                else
                    corretto = true;
            }
        }
    }
    if (corretto) return true;
    // VE37_3 covers both an empty letter and the case where no row was found. In the latter,
    // lettere is still empty.
    const QString id = modo == QLatin1String("RAL") ? QStringLiteral("VE37_1")
                                                    : (numero == 1 ? QStringLiteral("VE37_2") : QStringLiteral("VE37_3"));
    // Done after the search, for the message text alone: "A, B" reads "A o B".
    lettere.replace(QLatin1Char(','), QStringLiteral(" o"));
    rapporto::marca(campo_, QStringLiteral("VE"), messaggio(id) + QLatin1Char(' ') + lettere);
    return false;
}

// Warns when two facts meet anywhere in the report: a C17 in field O-1-20 and a panel 28 on a form
// "2" or "4". Either one alone passes.
bool ClsContrVE34::Controlla() {
    bool c17 = false;
    for (const xml::Node& c : rapporto::campiCoordinata(rapporto_, QStringLiteral("O"), QStringLiteral("1"), QStringLiteral("20")))
        if (c.text() == QLatin1String("C17")) c17 = true;
    if (!c17) return true;
    bool riquadro28 = false;
    for (const QString& codice : {kCodS1, QStringLiteral("4")})
        for (const xml::Node& m : rapporto::moduli(rapporto_, codice))
            if (!rapporto::riquadri(m, QStringLiteral("28")).isEmpty()) riquadro28 = true;
    if (!riquadro28) return true;
    avvisoMessaggio(QStringLiteral("VE34"));
    return false;
}

bool ClsContrVE35::Controlla() {
    const xml::Node forma = rapporto::campoCoordinata(rapporto_, kCodS1, QStringLiteral("4"), QStringLiteral("10"));
    if (forma.isNull()) return true;
    const QString f = forma.text();
    if (f != QLatin1String("OC") && f != QLatin1String("SG") && f != QLatin1String("SC")) return true;
    QString nome;
    const xml::Node primo = rapporto::campoCoordinata(rapporto_, kCodS1, QStringLiteral("3"), QStringLiteral("10"));
    if (!primo.isNull()) nome = primo.text();
    // Parts are joined with a space, so a word split over two fields is not recognised: "COOPE"
    // and "RATIVA" become "COOPE RATIVA".
    for (const char* z : {"20", "30", "40"}) {
        const xml::Node parte = rapporto::campoCoordinata(rapporto_, kCodS1, QStringLiteral("3"), QString::fromLatin1(z));
        if (!parte.isNull()) nome += QLatin1Char(' ') + parte.text();
    }
    if (vb::inStr(nome, QStringLiteral("COOPERATIVA"), vb::CompareMode::text) > 0) return true;
    avvisoMessaggio(QStringLiteral("VE35"));
    return false;
}

bool ClsContrVE39::Controlla() {
    const QString forma = pratica().FormaGiuridicaImpresa();
    static const QStringList kForme{QStringLiteral("RC"), QStringLiteral("CZ"), QStringLiteral("CO"), QStringLiteral("CM"),
                                    QStringLiteral("CF")};
    if (!kForme.contains(forma)) return true;
    const double numero = vb::val(campo_.text());
    // An empty or non-numeric text reads as 0 and is marked. 1 passes and 2 is marked.
    if (numero != 0 && numero <= 1) return true;
    marcaMessaggio(campo_, QStringLiteral("VE39"));
    return false;
}

}  // namespace newZelvoDll3
