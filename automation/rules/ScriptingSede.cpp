// The INPS seat of competence of an address in Rome, the filing's own tax
// code repeated beside a continuation flag, and the residence permit by
// citizenship.

#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "core/common/INPSDM.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {

// One address the seat may belong to: its postcode field and the condition
// that it lies in Rome.
struct IndirizzoSede {
    const char* x;
    const char* y;
    const char* z;
    const char* condizione;
};
// In each entry the condition uses the same form and panel as the postcode, with other fields. For
// kS1 the postcode is read from 1-5-30, provided that 1-5-20 is RM and 1-5-40 is ROMA. The last
// four entries do the same in panel 25 instead of panel 5, so a changed coordinate must be changed
// in both places.
const IndirizzoSede kS1{"1", "5", "30", "1-5-20=RM&1-5-40=ROMA"};
const IndirizzoSede kS2{"2", "5", "30", "2-5-20=RM&2-5-40=ROMA"};
const IndirizzoSede kSR{"R", "5", "30", "R-5-20=RM&R-5-40=ROMA"};
const IndirizzoSede kS5{"5", "5", "30", "5-5-20=RM&5-5-40=ROMA"};
const IndirizzoSede kS3{"3", "25", "40", "3-25-30=RM&3-25-50=ROMA"};
const IndirizzoSede kS4{"4", "25", "40", "4-25-30=RM&4-25-50=ROMA"};
const IndirizzoSede kSR25{"R", "25", "40", "R-25-30=RM&R-25-50=ROMA"};
const IndirizzoSede kS525{"5", "25", "40", "5-25-30=RM&5-25-50=ROMA"};

// The panel y that is a child of the form, and in it the field z that is a child.
xml::Node riquadroFiglio(const xml::Node& modulo, const QString& y) {
    for (const xml::Node& r : rapporto::figli(modulo, "riquadro"))
        if (rapporto::numeroUguale(r, "y", y)) return r;
    return {};
}
xml::Node campoFiglio(const xml::Node& riquadro, const QString& z) {
    // A null panel gives a null field, so the lookups of a panel and of its field can be nested
    // and tested once at the end.
    if (riquadro.isNull()) return {};
    for (const xml::Node& c : rapporto::figli(riquadro, "campo"))
        if (rapporto::numeroUguale(c, "z", z)) return c;
    return {};
}

}  // namespace

bool Scripting::SedeCompetenzaValida(xml::Node xmlCampo) {
    // prerequisitiMancanti starts true and is cleared in two cases: the postcode is found among
    // the loaded seats, so that valida holds a real comparison, or the form chosen through panel
    // 85 lacks its panel 5. The other paths that return, such as an address outside Rome, end in
    // the message about missing prerequisites.
    bool prerequisitiMancanti = true;
    bool valida = true;
    const IndirizzoSede* scelto = nullptr;
    xml::Node contesto = xmlCampo;
    bool fatto = false;

    const xml::Node primo = rapporto::primoModulo(xmlCampo);
    const QString codice = primo.getAttribute(QStringLiteral("codice"));
    // The code of the report's first form decides which address counts. Forms 1 and 2 have a fixed
    // one; R and 5 use their panel 5 only if they hold field 10 in a panel 85 of their own.
    if (codice == QLatin1String("1")) {
        scelto = &kS1;
    } else if (codice == QLatin1String("2")) {
        scelto = &kS2;
    } else if ((codice == QLatin1String("R") || codice == QLatin1String("5")) &&
               !campoFiglio(riquadroFiglio(primo, QStringLiteral("85")), QStringLiteral("10")).isNull()) {
        scelto = codice == QLatin1String("R") ? &kSR : &kS5;
    } else {
        const QList<xml::Node> campi85 = rapporto::campiCoordinata(xmlCampo, QStringLiteral("5"), QStringLiteral("85"),
                                                                  QStringLiteral("10"));
        // With no 5-85-10 field in the report, forms 3, 4, R and 5 fall back to the address in
        // panel 25. Any other code leaves scelto null, and the rule then fails for missing
        // prerequisites.
        if (campi85.isEmpty()) {
            if (codice == QLatin1String("3"))
                scelto = &kS3;
            else if (codice == QLatin1String("4"))
                scelto = &kS4;
            else if (codice == QLatin1String("R"))
                scelto = &kSR25;
            else if (codice == QLatin1String("5"))
                scelto = &kS525;
        } else {
            xml::Node ul;
            for (const xml::Node& c : campi85) {
                // Two steps up from the field lie its panel and then its form. The first form that
                // also has field 10 in panel 7 is taken, and the search stops there.
                const xml::Node m = c.parentNode().parentNode();
                if (!campoFiglio(riquadroFiglio(m, QStringLiteral("7")), QStringLiteral("10")).isNull()) {
                    ul = m;
                    break;
                }
            }
            if (!ul.isNull()) {
                const xml::Node r7 = riquadroFiglio(ul, QStringLiteral("7"));
                // One "SO" among fields 10, 20 and 30 of panel 7 is enough to select the address
                // of form 5. Without it scelto stays null.
                for (const char* z : {"10", "20", "30"}) {
                    const xml::Node c = campoFiglio(r7, QString::fromLatin1(z));
                    if (!c.isNull() && c.text() == QLatin1String("SO")) {
                        scelto = &kS5;
                        break;
                    }
                }
                if (scelto) {
                    // The condition must be evaluated from inside the form just found, so the
                    // context moves from the checked field to that form's panel 5. If the panel is
                    // absent there is no address to compare, and the seat is accepted as it
                    // stands.
                    contesto = riquadroFiglio(ul, QStringLiteral("5"));
                    if (contesto.isNull()) {
                        prerequisitiMancanti = false;
                        fatto = true;
                    }
                }
            }
        }
    }

    if (scelto && !fatto) {
        QString descrizione;
        if (EvalBool(QString::fromLatin1(scelto->condizione), contesto, descrizione)) {
            const xml::Node campoCap = rapporto::campoCoordinata(
                xmlCampo, QString::fromLatin1(scelto->x), QString::fromLatin1(scelto->y), QString::fromLatin1(scelto->z));
            const QString cap = campoCap.isNull() ? QString() : campoCap.text();
            // The database is needed only once an address in Rome is established; before this
            // point a null db_ goes unnoticed.
            if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
            INPSDM::SediINPS sedi;
            INPSDM::CaricaSediINPS(sedi, *db_);
            // An empty seat list, or a postcode that no seat covers, leaves the prerequisites
            // missing, so the user is not told that the chosen seat itself is wrong.
            if (!sedi.empty() && INPSDM::EsisteSedeINPSPerCap(sedi, cap)) {
                prerequisitiMancanti = false;
                // A seat code that no office has is no valid seat either.
                valida = INPSDM::SedeINPSAmmessa(sedi, xmlCampo.text(), cap);
            }
        }
    }

    if (prerequisitiMancanti) {
        rapporto::marca(xmlCampo, QStringLiteral("VE"),
                        QStringLiteral("Sede di competenza vietata: mancano i prerequisiti per poterne verificare la "
                                       "correttezza."));
        return false;
    }
    if (!valida) {
        rapporto::marca(xmlCampo, QStringLiteral("VE"), QStringLiteral("Sede di Competenza scelta non valida rispetto al CAP"));
        return false;
    }
    return true;
}

bool Scripting::ConfrontaCFRecCoda(const QString& CoordZ_Prosecuzione, const QString& CFPratica, xml::Node xmlCampo,
                                   const QString& Messaggio) {
    // The flag is looked up beside the field, under the same parent. The rule fails only when the
    // flag is exactly "X" and the field repeats CFPratica; an absent flag passes.
    const xml::Node indicatore = campoFiglio(xmlCampo.parentNode(), CoordZ_Prosecuzione);
    if (indicatore.isNull() || indicatore.text() != QLatin1String("X") || xmlCampo.text() != CFPratica) return true;
    rapporto::marca(xmlCampo, QStringLiteral("VE"), Messaggio);
    return false;
}

bool Scripting::SeCittadinoUE(xml::Node xmlCampo, const QString& CoordCittadinanza, const xml::Node&) {
    const QStringList parti = CoordCittadinanza.split(QLatin1Char('-'));
    // The coordinate is written as form-panel-field, and the second and third parts are used:
    // "1-5-60" gives y 5 and z 60. Fewer than three parts raise the VB subscript error before
    // anything is read.
    if (parti.size() < 3) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    const QString y = parti.at(1).trimmed(), z = parti.at(2).trimmed();
    const xml::Node riquadro = rapporto::antenato(xmlCampo.parentNode(), "riquadro");
    // A field outside the named panel is not subject to the rule and passes, as does a panel
    // without the citizenship field.
    if (riquadro.isNull() || !rapporto::numeroUguale(riquadro, "y", y)) return true;
    const xml::Node cittadinanza = rapporto::primoCampo(riquadro, z);
    if (cittadinanza.isNull()) return true;
    if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = db_->openRecordset(QStringLiteral("SELECT CODICE FROM DIA_TABELLA_SUE WHERE CODICE = ?"),
                                 dao::Params{vb::Variant(cittadinanza.text())}, dao::dbOpenSnapshot);
    // One row is enough to count the citizenship as EU. A code that the table lacks counts as
    // non-EU and therefore makes the permit mandatory.
    const bool ue = !rs->eof();
    rs->close();
    const bool permesso = !xmlCampo.text().isEmpty();
    if (ue && permesso) {
        rapporto::marca(xmlCampo, QStringLiteral("VE"), QStringLiteral("Permesso di soggiorno vietato per cittadini UE"));
        return false;
    }
    if (!ue && !permesso) {
        rapporto::marca(xmlCampo, QStringLiteral("VE"),
                        QStringLiteral("Permesso di soggiorno obbligatorio per cittadini extra UE"));
        return false;
    }
    return true;
}

}  // namespace newZelvoDll3
