// The operating-seat checks of the employers' scheme (DM1, DM2, VE30) and
// the once-only office codes of the persons-in-office forms (VE29).

#include "automation/checks/ClasseControllo.h"
#include "automation/rules/Rapporto.h"
#include "core/common/Stringa.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {

const QString kUL = QStringLiteral("5");

// The "SO" marks of the UL forms: panel 7 fields 10, 20, 30 and panel 12
// fields 20, 30, 40, every UL form and occurrence included.
long marcheSedeOperativa(const xml::Node& rapporto) {
    const char* coordinate[][2] = {{"7", "10"}, {"7", "20"}, {"7", "30"}, {"12", "20"}, {"12", "30"}, {"12", "40"}};
    // DM1 and VE30 share this total. Each occurrence adds to it, so two forms with one mark each
    // give 2.
    long somma = 0;
    for (const auto& c : coordinate)
        for (const xml::Node& campo : rapporto::campiCoordinata(rapporto, kUL, QString::fromLatin1(c[0]), QString::fromLatin1(c[1])))
            if (campo.text() == QLatin1String("SO")) ++somma;
    return somma;
}

// The coordinate X-Y-Z has a value: its first field exists and is not empty.
bool conValore(const xml::Node& rapporto, const char* x, const char* y, const char* z) {
    // Just the first field is read: if it is empty, a value in a later occurrence does not help.
    const xml::Node c =
        rapporto::campoCoordinata(rapporto, QString::fromLatin1(x), QString::fromLatin1(y), QString::fromLatin1(z));
    return !c.isNull() && !c.text().isEmpty();
}

// Stops at the first coordinate that has a value, so one is enough.
bool unoConValore(const xml::Node& rapporto, const char* x, std::initializer_list<std::pair<const char*, const char*>> yz) {
    for (const auto& [y, z] : yz)
        if (conValore(rapporto, x, y, z)) return true;
    return false;
}

// An "SO" mark at UL y/z counts when the report holds a UL panel of that number.
bool marcaConRiquadro(const xml::Node& rapporto, const char* y, const char* z, const char* riquadro) {
    for (const xml::Node& c : rapporto::campiCoordinata(rapporto, kUL, QString::fromLatin1(y), QString::fromLatin1(z))) {
        if (c.text() != QLatin1String("SO")) continue;
        // The panel may stand on a different UL form from the mark, since every form with that
        // code is searched.
        for (const xml::Node& m : rapporto::moduli(rapporto, kUL))
            if (!rapporto::riquadri(m, QString::fromLatin1(riquadro)).isEmpty()) return true;
    }
    return false;
}

}  // namespace

bool ClsContrDM1::Controlla() {
    // No mark at all passes here. VE30 is the check that demands exactly one.
    if (marcheSedeOperativa(rapporto_) <= 1) return true;
    avvisoMessaggio(QStringLiteral("DM1"));
    return false;
}

// Looks for evidence that justifies a filled field, from the most specific place to the most
// general, and marks the field when none is found. It runs just in a complete validation, and an
// empty field passes.
bool ClsContrDM2::Controlla() {
    if (!completa_) return true;
    if (campo_.text().isEmpty()) return true;
    const xml::Node& r = rapporto_;
    const QString base = pratica().ModBase();
    const double tipo = vb::val(pratica().ModBaseTipo());
    bool trovato = false;
    if (base == QLatin1String("3")) {
        // Each base form has its own coordinates. A base form not listed here leaves trovato false
        // and goes on to the common tests below.
        trovato = unoConValore(r, "3", {{"23", "20"}, {"25", "20"}, {"26", "180"}, {"26", "190"}, {"26", "200"}, {"9", "210"}, {"54", "20"}});
    } else if (base == QLatin1String("4")) {
        trovato = unoConValore(r, "4", {{"23", "20"}, {"25", "20"}});
    } else if (base == QLatin1String("R")) {
        // For base form R, a type other than 2 passes at once, without a search.
        if (tipo != 2) return true;
        trovato = unoConValore(r, "R", {{"23", "20"}, {"25", "20"}});
    }
    if (trovato) return true;
    // Form C is accepted as evidence whatever the base form is.
    if (unoConValore(r, "C", {{"26", "180"}, {"26", "190"}, {"26", "200"}, {"9", "210"}, {"54", "20"}})) return true;

    // SO marks are considered when the base form is UL or the first constraint of the pratica has
    // a value.
    if (base == kUL || !Stringa::StringaVuota(vb::Variant(pratica().Vincoli()->Item(vb::Variant(1L))))) {
        // A mark in panel 7 needs a panel 5, and one in panel 12 needs a panel 25. The test on
        // trovato spares further searches after a hit.
        for (const char* z : {"10", "20", "30"})
            if (!trovato) trovato = marcaConRiquadro(r, "7", z, "5");
        for (const char* z : {"20", "30", "40"})
            if (!trovato) trovato = marcaConRiquadro(r, "12", z, "25");
        if (!trovato && base == kUL && tipo == 2) trovato = conValore(r, "5", "47", "210");
    }
    if (trovato) return true;
    marcaMessaggio(campo_, QStringLiteral("DM2"));
    return false;
}

bool ClsContrVE29::Controlla() {
    // The path climbs to the pratica first, so the persons of all P forms are found whichever
    // field the check runs on.
    const xml::NodeList persone = campo_.selectNodes(QStringLiteral(
        "ancestor-or-self::pratica/modulo[@codice='P']/riquadro[@y='1' or @y='21']/descendant-or-self::campo[@z='20']"));
    if (persone.isEmpty()) return true;
    QStringList ripetuti;
    // These codes are pasted into an XPath text between apostrophes, so a new one must not contain
    // an apostrophe.
    for (const char* codice : {"RD1", "RD2", "RF1", "RF6", "RF8"}) {
        const QString c = QString::fromLatin1(codice);
        long conteggio = 0;
        for (const xml::Node& persona : persone) {
            // Starting from each person, the search goes back up to that person's own form and
            // counts the code in panel 7, then in panel 27. RF1 on two persons' forms gives 2, and
            // so does RF1 twice on one form.
            conteggio += persona
                             .selectNodes(QStringLiteral("ancestor-or-self::modulo[@codice='P']/riquadro[@y='7']/occorrenza/"
                                                         "campo[@z='110' and (text()='") +
                                          c + QStringLiteral("')]"))
                             .size();
            conteggio += persona
                             .selectNodes(QStringLiteral("ancestor-or-self::modulo[@codice='P']/riquadro[@y='27']/occorrenza/"
                                                         "campo[@z='150' and (text()='") +
                                          c + QStringLiteral("')]"))
                             .size();
        }
        if (conteggio > 1) ripetuti.append(c);
    }
    if (ripetuti.isEmpty()) return true;
    // The repeated codes are gathered into one warning instead of one for each code.
    avvisoTesto(QStringLiteral("INTP Riq. Altra Carica: i seguenti codici (") + ripetuti.join(QStringLiteral(" , ")) +
                QStringLiteral(") possono esistere una sola volta per l'intera Pratica."));
    return false;
}

bool ClsContrVE30::Controlla() {
    // Without a value for this constraint the check does not apply.
    if (Stringa::StringaVuota(vb::Variant(pratica().Vincoli()->Item(vb::Variant(QStringLiteral("soneqsl")))))) return true;
    // Both zero marks and two or more fail, unlike DM1, which fails from two upwards.
    if (marcheSedeOperativa(rapporto_) == 1) return true;
    avvisoMessaggio(QStringLiteral("VE30"));
    return false;
}

}  // namespace newZelvoDll3
