// The text of a coordinate's value in the filing data file.

#include "desktop/output/XmlPratica.h"

#include "platform/vb/Funzioni.h"

namespace XmlPratica {

namespace {

enum class RegolaValore { nessuna, senzaPunti, zeroVuoto, senzaPuntiZero, soloZeroVuoto, veroVuoto, valuta, prospetto };

struct RigaRegola {
    const char* x;
    const char* y;
    const char* z;
    RegolaValore regola;
    // Mark fields of the currency rule: lire, euro, other.
    int lire = 0, euro = 0, altra = 0;
};

const RigaRegola kRegoleValore[] = {
    {"S", "86", "010", RegolaValore::senzaPunti},
    {"S", "86", "020", RegolaValore::senzaPunti},
    {"S", "86", "090", RegolaValore::soloZeroVuoto},
    {"S", "86", "130", RegolaValore::soloZeroVuoto},
    {"S", "03", "010", RegolaValore::senzaPuntiZero},
    {"S", "03", "020", RegolaValore::senzaPunti},
    {"S", "04", "030", RegolaValore::senzaPuntiZero},
    {"S", "04", "040", RegolaValore::senzaPunti},
    {"S", "04", "085", RegolaValore::veroVuoto},
    {"S", "04", "090", RegolaValore::valuta, 75, 80, 85},
    {"S", "05", "200", RegolaValore::senzaPunti},
    {"S", "05", "210", RegolaValore::senzaPunti},
    {"S", "05", "250", RegolaValore::veroVuoto},
    {"S", "05", "260", RegolaValore::valuta, 230, 240, 250},
    {"P", "06", "020", RegolaValore::senzaPunti},
    {"P", "06", "030", RegolaValore::senzaPunti},
    {"P", "06", "040", RegolaValore::senzaPunti},
    {"P", "06", "060", RegolaValore::senzaPunti},
    {"P", "26", "020", RegolaValore::senzaPunti},
    {"P", "26", "030", RegolaValore::senzaPunti},
    {"P", "26", "040", RegolaValore::senzaPunti},
    {"P", "26", "060", RegolaValore::senzaPunti},
    {"1", "10", "010", RegolaValore::senzaPunti},
    {"Q", "04", "040", RegolaValore::senzaPunti},
    {"Q", "04", "085", RegolaValore::veroVuoto},
    {"Q", "04", "090", RegolaValore::valuta, 75, 80, 85},
    {"O", "01", "100", RegolaValore::prospetto},
};

const RigaRegola* regolaDi(const QString& x, const QString& y, const QString& z) {
    for (const RigaRegola& r : kRegoleValore)
        if (x == QLatin1String(r.x) && y == QLatin1String(r.y) && z == QLatin1String(r.z)) return &r;
    return nullptr;
}

// A mark field of the currency rule, written at once with "x".
void scriviMarca(int campo) {
    StatoScrittura& s = stato();
    CreaTagCodZ(s.riquadro, s.campo, campo, QStringLiteral("x"));
}

// A choice box's value read as a Boolean: the two languages' words in any
// case, or a number (true when not zero); anything else raises 13.
bool sceltaVera(const QString& v) {
    const QString u = v.trimmed().toUpper();
    if (u == QLatin1String("TRUE") || u == QLatin1String("VERO")) return true;
    if (u == QLatin1String("FALSE") || u == QLatin1String("FALSO")) return false;
    double n = 0;
    if (vb::textToNumber(v, &n)) return n != 0;
    throw vb::Errore(vb::err::TipoNonCorrispondente);
}

}  // namespace

QString CodificaValore(const QString& valore, const QString& codX, const QString& codY, const QString& codZ, bool memo) {
    QString v = valore;
    if (!memo) {
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        v.remove(QLatin1Char('\n'));
    }
    if (const RigaRegola* r = regolaDi(codX, codY, codZ)) {
        switch (r->regola) {
        case RegolaValore::senzaPunti:
            v.remove(QLatin1Char('.'));
            break;
        case RegolaValore::senzaPuntiZero:
            v.remove(QLatin1Char('.'));
            [[fallthrough]];
        case RegolaValore::zeroVuoto:
            if (vb::val(v) == 0) v.clear();
            break;
        case RegolaValore::soloZeroVuoto:
            // Only the text "0": a count such as "00" is written as it stands.
            if (v == QLatin1String("0")) v.clear();
            break;
        case RegolaValore::veroVuoto:
            if (v == QLatin1String("True") || v == QLatin1String("Vero")) v.clear();
            break;
        case RegolaValore::valuta:
            if (v == QLatin1String("LIR")) {
                scriviMarca(r->lire);
                v.clear();
            } else if (v == QLatin1String("EUR")) {
                scriviMarca(r->euro);
                v.clear();
            } else {
                scriviMarca(r->altra);
            }
            break;
        case RegolaValore::prospetto:
            if (v.toUpper() == QLatin1String("TRUE") || v.toUpper() == QLatin1String("VERO")) v = QStringLiteral("P");
            break;
        case RegolaValore::nessuna:
            break;
        }
    }
    return vb::lTrim(v);
}

void ScriviValoreCampo(const QString& valore, const CampoXml& campo, dao::Recordset& dati) {
    QString v = valore;
    if (campo.flgScelta) {
        if (v != QLatin1String("D") && v != QLatin1String("R")) v = sceltaVera(v) ? QStringLiteral("X") : QString();
    } else {
        if (v.isEmpty()) return;
        if (campo.flgSiNo) {
            const QString u = v.toUpper();
            if (u == QLatin1String("VERO") || u == QLatin1String("TRUE") || u == QLatin1String("1"))
                v = QStringLiteral("S");
            else if (u == QLatin1String("FALSO") || u == QLatin1String("FALSE") || u == QLatin1String("0"))
                v = QStringLiteral("N");
        } else {
            dao::Field& colonna = dati.fields(campo.campo);
            const int numero = campo.codZ.toInt();
            if (colonna.type() == dao::dbDate) {
                v = colonna.value().toQDate().toString(QStringLiteral("ddMMyyyy"));
            } else if (campo.codX == QLatin1String("O") && numero == 10) {
                const int barra = v.lastIndexOf(QLatin1Char('\\'));
                if (barra >= 0) v = v.mid(barra + 1);
            } else if (campo.codX == QLatin1String("S") && campo.codY == QLatin1String("03") && numero == 40 &&
                       v == QLatin1String("QU")) {
                v.clear();
            }
        }
    }
    if (v.isEmpty()) return;
    StatoScrittura& s = stato();
    CreaTagCodZ(s.riquadro, s.campo, campo.codZ.toInt(), v);
}

}  // namespace XmlPratica
