// The persons-in-office rules across the INT P forms of a filing. Counts are
// kept in full-width integers: a large filing cannot overflow them.

#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"

namespace newZelvoDll3 {

namespace {

// The codice attribute of the INT P forms, used both to collect them and to recognise the form
// that holds an element.
const QString kIntP = QStringLiteral("P");
// These codes serve the values A to D of ControlloP19. The values 1 and 2 use a shorter list,
// without RF1, built inside the function.
const QStringList kRF{QStringLiteral("RF1"), QStringLiteral("RF6"), QStringLiteral("RF8")};
// The codes are split into a list and matched whole, so a field holding "LIG" is not taken for
// "LI".
const QStringList kElencoCariche = QStringLiteral("CUF-LIG-COL-CMS-AMS-COG-COZ-AMG-GSG-CSG-LI").split(QLatin1Char('-'));

// The texts kM1 to kM6 are fragments of a single message. ControlloP19 joins kM1, kM2 and kM6 when
// the filing names no person, and otherwise starts from kM1 and kM3 and adds kM4 or kM5 according
// to the counts.
const QString kM1 = QStringLiteral("Manca un INTP ");
const QString kM2 = QStringLiteral(
    "con (C.F. Persona Fisica) RIQ. 1 (DATI ANAGRAFICI) e carica(codice) = RF1 o RF6 o RF8 e per i quali non sia "
    "valorizzato il campo(è cessata dalla) RIQ. 7");
const QString kM3 = QStringLiteral(
    "con carica(codice) = RF1 o RF6 o RF8 e per i quali non sia valorizzato il campo(è cessata dalla) RIQ. 7");
const QString kM4 = QStringLiteral(
    " e/o Manca un INTP con campo carica(codice) Riq. 3 = CUF o LIG o COL o CMS o AMS o COG o COZ o AMG o GSG o CSG o LI");
const QString kM5 = QStringLiteral(
    " e/o Manca un INTP con campo carica(codice) Riq. 3 = a CUF o LIG o COL o CMS o AMS o COG o COZ o AMG o GSG o CSG o "
    "LI e per i quali non sia valorizzato il campo(è cessata dalla) RIQ. 3");
const QString kM6 = QStringLiteral(
    " e/o Manca un INTP con (C.F. Persona Fisica) carica(codice) Riq. 3 = CUF o LIG o COL o CMS o AMS o COG o COZ o AMG "
    "o GSG o CSG o LI e per i quali non sia valorizzato il campo(è cessata dalla) RIQ. 3");
const QString kP19RF = QStringLiteral(
    "Controllo P19: Obbligatoria la presenza di un INTP con il campo (Cod.Fiscale Persona Fisica) RIQ. 1 (DATI "
    "ANAGRAFICI) e con il campo carica(codice) = RF6 o RF8 nel RIQ. 7 (ALTRE CARICHE O QUALIFICHE)");

// The office entries of panel y of every INT P form: how many carry a code
// of the list in field z, and how many of those are flagged ceased ("SI" in
// field cessata, when given).
struct Conteggio {
    // An entry is counted as ceased only if it is also counted here, so cessate never exceeds
    // trovate, and trovate > cessate means that at least one listed office is still held.
    long trovate = 0;
    long cessate = 0;
};
// The unit counted is the occurrence, and only fields directly under it are read. Without the last
// argument cessate stays 0, and the caller learns nothing about ceased offices.
Conteggio contaCariche(const xml::Node& qualsiasi, const char* y, const char* z, const QStringList& codici,
                       const char* cessata = nullptr) {
    Conteggio n;
    for (const xml::Node& m : rapporto::moduli(qualsiasi, kIntP))
        for (const xml::Node& r : rapporto::riquadri(m, QString::fromLatin1(y)))
            for (const xml::Node& o : rapporto::figli(r, "occorrenza")) {
                // The office code and the ceased flag are separate fields of one occurrence and
                // may come in either order. Both are therefore gathered over the whole occurrence
                // before anything is counted, which also keeps an occurrence from counting twice.
                bool conCodice = false, ceduta = false;
                for (const xml::Node& c : rapporto::figli(o, "campo")) {
                    if (rapporto::numeroUguale(c, "z", QString::fromLatin1(z)) && codici.contains(c.text()))
                        conCodice = true;
                    if (cessata && rapporto::numeroUguale(c, "z", QString::fromLatin1(cessata)) &&
                        c.text() == QLatin1String("SI"))
                        ceduta = true;
                }
                // A ceased flag on an entry whose code is not in the list is ignored.
                if (conCodice) {
                    ++n.trovate;
                    if (ceduta) ++n.cessate;
                }
            }
    return n;
}

// The persons of the filing: fields 20 of panels 1 and 21 of every INT P form.
long persone(const xml::Node& qualsiasi) {
    // The fields are counted by their presence; their text is not examined here.
    return rapporto::campiCoordinata(qualsiasi, kIntP, QStringLiteral("1"), QStringLiteral("20")).size() +
           rapporto::campiCoordinata(qualsiasi, kIntP, QStringLiteral("21"), QStringLiteral("20")).size();
}

// A field z that is a child of panel y of a form of that code, holding a text other than "I".
bool datoDiverso(const xml::Node& qualsiasi, const char* codice, const char* y, const char* z) {
    // Only fields placed directly under the panel are considered, not those inside its
    // occurrences. The search ends at the first match.
    for (const xml::Node& m : rapporto::moduli(qualsiasi, QString::fromLatin1(codice)))
        for (const xml::Node& r : rapporto::riquadri(m, QString::fromLatin1(y)))
            for (const xml::Node& c : rapporto::figli(r, "campo"))
                if (rapporto::numeroUguale(c, "z", QString::fromLatin1(z)) && !c.text().isEmpty() &&
                    c.text() != QLatin1String("I"))
                    return true;
    return false;
}

}  // namespace

// The text of the element selects one of two checks: values 1 and 2 ask for an RF6 or RF8 office
// under certain conditions, values A to D ask for an office from wider lists. Any other value
// passes.
bool Scripting::ControlloP19(xml::Node xmlCampo, const xml::Node&) {
    const QString valore = xmlCampo.text();
    if (valore == QLatin1String("1") || valore == QLatin1String("2")) {
        bool applica = false;
        for (const xml::Node& c : rapporto::campiCoordinata(xmlCampo, QStringLiteral("A"), QStringLiteral("33"),
                                                           QStringLiteral("10")))
            if (!c.text().isEmpty()) applica = true;
        // One of three signs makes the check apply: a filled field 10 in panel 33 of form A, or
        // one of these two fields with a text other than "I". With none of them the element passes
        // whatever the INT P forms hold.
        applica = applica || datoDiverso(xmlCampo, "1", "5", "10") || datoDiverso(xmlCampo, "3", "25", "20");
        if (!applica) return true;
        const QStringList rf68{QStringLiteral("RF6"), QStringLiteral("RF8")};
        // The person and the office are looked for separately across all INT P forms; they need
        // not be in the same form. The ceased field is not passed, so a ceased office satisfies
        // this branch too.
        if (persone(xmlCampo) > 0 &&
            (contaCariche(xmlCampo, "7", "110", rf68).trovate > 0 || contaCariche(xmlCampo, "27", "150", rf68).trovate > 0))
            return true;
        rapporto::marca(xmlCampo, QStringLiteral("VE"), kP19RF);
        return false;
    }
    if (valore != QLatin1String("A") && valore != QLatin1String("B") && valore != QLatin1String("C") &&
        valore != QLatin1String("D"))
        return true;

    QString messaggio;
    // With no person in the filing the offices are not examined, and the element fails with the
    // message that names both missing lists.
    if (persone(xmlCampo) == 0) {
        messaggio = kM1 + kM2 + kM6;
    } else {
        const Conteggio r7 = contaCariche(xmlCampo, "7", "110", kRF);
        Conteggio r27;
        // Panel 27 is read only when panel 7 gives no entry. Otherwise r27 keeps its zeros, and
        // its comparison below is simply false.
        if (r7.trovate == 0) r27 = contaCariche(xmlCampo, "27", "150", kRF, "140");
        // A panel 7 entry is enough by itself, while in panel 27 one must still be in force: 2
        // found and 1 ceased passes, 2 found and 2 ceased does not.
        if (r7.trovate > 0 || r27.trovate > r27.cessate) return true;
        messaggio = kM1 + kM3;
        const Conteggio k3 = contaCariche(xmlCampo, "3", "110", kElencoCariche);
        const Conteggio k23 = contaCariche(xmlCampo, "23", "50", kElencoCariche, "40");
        // This addition and the next exclude each other, since the next one needs at least one
        // entry in panel 23.
        if (k3.trovate + k23.trovate == 0) messaggio += kM4;
        if (k23.trovate > 0 && k23.cessate == k23.trovate) messaggio += kM5;
        // The second list can still satisfy the rule, and the message built so far is then
        // dropped. With no entry in panel 3 and 2 entries in panel 23, both ceased, the rule fails
        // with kM5 added.
        if (k3.trovate > 0 || k23.trovate > k23.cessate) return true;
    }
    rapporto::marca(xmlCampo, QStringLiteral("VE"), QStringLiteral("Controllo P19: ") + messaggio);
    return false;
}

// A code RD1 or RD2 requires that the INT P form holding it also has the person's data and the
// domicile. Both are sought in that form alone, not in the rest of the filing.
bool Scripting::ControlloVE28(xml::Node xmlCampo, const xml::Node&) {
    const QString valore = xmlCampo.text();
    if (valore != QLatin1String("RD1") && valore != QLatin1String("RD2")) return true;
    // The panel holding the code decides where to look: from panel 27 the rule reads panels 21 and
    // 22, from another panel it reads 1 and 2.
    const bool secondoSchema = rapporto::numeroUguale(rapporto::antenato(xmlCampo, "riquadro"), "y", QStringLiteral("27"));
    const QString datiPersona = secondoSchema ? QStringLiteral("21") : QStringLiteral("1");
    const QString domicilio = secondoSchema ? QStringLiteral("22") : QStringLiteral("2");
    const xml::Node modulo = rapporto::antenato(xmlCampo, "modulo");
    const bool intp = !modulo.isNull() && modulo.getAttribute(QStringLiteral("codice")) == kIntP;
    // The test of intp comes first so that the field is never sought in a null form. What counts
    // is that field 10 is present; its text is not read.
    if (!intp || rapporto::campoNelModulo(modulo, datiPersona, QStringLiteral("10")).isNull()) {
        rapporto::marca(xmlCampo, QStringLiteral("VE"),
                        QStringLiteral("VE28: Per codice Altra Carica (Riq. 7) uguale a RD1 o RD2 è una Persona Fisica"));
        return false;
    }
    // This is reached only when the person's data are there, so the element gets one message at a
    // time.
    if (rapporto::campoNelModulo(modulo, domicilio, QStringLiteral("10")).isNull()) {
        rapporto::marca(xmlCampo, QStringLiteral("VE"),
                        QStringLiteral("VE28: Per codice Altra Carica (Riq. 7) uguale a RD1 o RD2 è obbligatorio anche il "
                                       "Riq. Domicilio della Persona"));
        return false;
    }
    return true;
}

}  // namespace newZelvoDll3
