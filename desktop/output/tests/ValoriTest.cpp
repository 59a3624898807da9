// The text of a coordinate's value: the encoding rules by form, panel and
// field, and what each kind of field finally writes.

#include "desktop/output/XmlPratica.h"
#include "desktop/output/tests/Prove.h"

#include "tests/support/ErrorOf.h"

namespace {

using provauscita::BaseUscita;

struct CasoValore {
    const char* x;
    const char* y;
    const char* z;
    const char* valore;
    std::vector<const char*> scritti;  // "codz:text" in order
    bool memo = false;
    bool scelta = false;
    bool siNo = false;
    bool data = false;  // the column holds a date (the value is its text)
};

class Valori : public BaseUscita, public testing::WithParamInterface<CasoValore> {
protected:
    // Writes the value as the extraction writes a field, and gives what the
    // panel received.
    QStringList scrivi(const CasoValore& c) {
        XmlPratica::Definisci_Documento_XML(false);
        XmlPratica::StatoScrittura& s = XmlPratica::stato();
        XmlPratica::CreaTag(s.radice, s.modello, QString::fromLatin1(c.x), QStringLiteral("MODELLO"), false);
        XmlPratica::CreaTag(s.modello, s.riquadro, QString::number(QString::fromLatin1(c.y).toInt()),
                            QStringLiteral("RIQUADRO"), false);
        esegui(QStringLiteral("INSERT INTO VALORI VALUES (1, ?, ?)"),
               dao::Params{vb::Variant(QString::fromUtf8(c.valore)), c.data ? vb::Variant(QString::fromUtf8(c.valore)) : vb::Variant::null()});
        auto riga = db().openRecordset(QStringLiteral("SELECT * FROM VALORI"), dao::dbOpenSnapshot);
        XmlPratica::CampoXml campo;
        campo.codX = QString::fromLatin1(c.x);
        campo.codY = QString::fromLatin1(c.y);
        campo.codZ = QString::fromLatin1(c.z);
        campo.campo = c.data ? QStringLiteral("data") : QStringLiteral("testo");
        campo.flgMemo = c.memo;
        campo.flgScelta = c.scelta;
        campo.flgSiNo = c.siNo;
        const QString v = XmlPratica::CodificaValore(riga->fields(campo.campo).value().toString(), campo.codX, campo.codY,
                                                     campo.codZ, campo.flgMemo);
        if (!v.isEmpty()) XmlPratica::ScriviValoreCampo(v, campo, *riga);
        QStringList scritti;
        for (const xml::Node& n : s.riquadro.childNodes()) scritti << n.getAttribute(QStringLiteral("codz")) + QLatin1Char(':') + n.text();
        return scritti;
    }
};

TEST_P(Valori, TestoDelCampo) {
    QStringList attesi;
    for (const char* a : GetParam().scritti) attesi << QString::fromUtf8(a);
    EXPECT_EQ(scrivi(GetParam()), attesi);
}

CasoValore memo(CasoValore c) {
    c.memo = true;
    return c;
}
CasoValore scelta(CasoValore c) {
    c.scelta = true;
    return c;
}
CasoValore siNo(CasoValore c) {
    c.siNo = true;
    return c;
}
CasoValore data(CasoValore c) {
    c.data = true;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Valori,
    testing::Values(
        // Lines: one unless a memo.
        CasoValore{"2", "01", "010", "riga uno\r\nriga due", {"10:RIGA UNO RIGA DUE"}},
        memo(CasoValore{"2", "01", "010", "riga uno\r\nriga due", {"10:RIGA UNO", "10:RIGA DUE"}}),
        // Leading blanks go, trailing blanks stay.
        CasoValore{"2", "01", "010", "   abc  ", {"10:ABC  "}},
        // Thousands dots and zero amounts.
        CasoValore{"S", "03", "010", "1.000", {"10:1000"}}, CasoValore{"S", "03", "010", "000", {}},
        CasoValore{"S", "03", "010", "0,75", {}}, CasoValore{"S", "03", "010", "12,5", {"10:12,5"}},
        CasoValore{"S", "86", "090", "0", {}},
        CasoValore{"S", "86", "090", "00", {"90:00"}}, CasoValore{"S", "86", "130", "0,5", {"130:0,5"}}, CasoValore{"P", "26", "060", "1.250.000", {"60:1250000"}},
        CasoValore{"1", "10", "010", "2.000", {"10:2000"}}, CasoValore{"Q", "04", "040", "7.500", {"40:7500"}},
        // Currency marks, written before the field.
        CasoValore{"S", "04", "090", "EUR", {"80:X"}}, CasoValore{"S", "04", "090", "LIR", {"75:X"}},
        CasoValore{"S", "04", "090", "CHF", {"85:X", "90:CHF"}}, CasoValore{"S", "04", "090", "", {"85:X"}},
        CasoValore{"S", "05", "260", "EUR", {"240:X"}}, CasoValore{"Q", "04", "090", "USD", {"85:X", "90:USD"}},
        // The other-currency mark stored true is dropped; false goes on as its word.
        CasoValore{"S", "04", "085", "Vero", {}}, CasoValore{"S", "04", "085", "True", {}},
        CasoValore{"S", "04", "085", "Falso", {"85:FALSO"}},
        // The summary's prospetto flag.
        CasoValore{"O", "01", "100", "Vero", {"100:P"}}, CasoValore{"O", "01", "100", "true", {"100:P"}},
        // Yes/no fields.
        siNo(CasoValore{"2", "01", "060", "Vero", {"60:S"}}), siNo(CasoValore{"2", "01", "060", "TRUE", {"60:S"}}),
        siNo(CasoValore{"2", "01", "060", "1", {"60:S"}}), siNo(CasoValore{"2", "01", "060", "FALSE", {"60:N"}}),
        siNo(CasoValore{"2", "01", "060", "Falso", {"60:N"}}), siNo(CasoValore{"2", "01", "060", "0", {"60:N"}}),
        siNo(CasoValore{"2", "01", "060", "SI", {"60:SI"}}),
        // Choice boxes.
        scelta(CasoValore{"2", "01", "050", "D", {"50:D"}}), scelta(CasoValore{"2", "01", "050", "R", {"50:R"}}),
        scelta(CasoValore{"2", "01", "050", "Vero", {"50:X"}}), scelta(CasoValore{"2", "01", "050", "vero", {"50:X"}}),
        scelta(CasoValore{"2", "01", "050", "-1", {"50:X"}}), scelta(CasoValore{"2", "01", "050", "False", {}}),
        scelta(CasoValore{"2", "01", "050", "0", {}}),
        // Dates.
        data(CasoValore{"2", "01", "020", "31/12/1999", {"20:31121999"}}),
        data(CasoValore{"2", "01", "020", "05/03/2004", {"20:05032004"}}),
        // A document's file name loses its folder.
        CasoValore{"O", "01", "010", "C:\\DOCUMENTI\\ATTO.PDF", {"10:ATTO.PDF"}},
        CasoValore{"O", "03", "010", "C:\\DOCUMENTI\\", {}},
        CasoValore{"2", "01", "010", "C:\\DOCUMENTI\\ATTO.PDF", {"10:C:\\DOCUMENTI\\ATTO.PDF"}},
        // Quotas: "QU" is the default and is not written.
        CasoValore{"S", "03", "040", "QU", {}}, CasoValore{"S", "03", "040", "AZ", {"40:AZ"}}));

TEST_F(BaseUscita, SceltaNonBooleanaEUnErrore) {
    XmlPratica::Definisci_Documento_XML(false);
    esegui(QStringLiteral("INSERT INTO VALORI VALUES (1, 'forse', NULL)"));
    auto riga = db().openRecordset(QStringLiteral("SELECT * FROM VALORI"), dao::dbOpenSnapshot);
    XmlPratica::CampoXml campo;
    campo.codX = QStringLiteral("2");
    campo.codZ = QStringLiteral("050");
    campo.campo = QStringLiteral("testo");
    campo.flgScelta = true;
    EXPECT_EQ(testsupport::errorOf([&] { XmlPratica::ScriviValoreCampo(QStringLiteral("forse"), campo, *riga); }), 13);
}

}  // namespace
