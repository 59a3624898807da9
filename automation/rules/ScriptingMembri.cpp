// The rule functions by name, for callers that reach Scripting by identifier.

#include "automation/model/OggettiVariant.h"
#include "automation/rules/Scripting.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {
using ArgsRegola = com::Args;
// These helpers read through com::arg and not a[i], because the wrappers below also ask for
// optional positions that the caller may have left out.
QString testoRegola(const ArgsRegola& a, size_t i) { return com::arg(a, i).toText(); }
xml::Node nodoRegola(const ArgsRegola& a, size_t i) { return nodoDa(com::arg(a, i)); }
vb::Variant esitoRegola(bool v) { return vb::Variant(v); }
dao::DatabasePtr dbRegola(const ArgsRegola& a, size_t i) { return com::arg(a, i).as<dao::Database>(); }
// The result can be a null pointer, so a wrapper that needs the object itself has to test it
// first, as DipendenzaFG does.
std::shared_ptr<Pratica> praticaRegola(const ArgsRegola& a, size_t i) { return com::arg(a, i).as<Pratica>(); }
}  // namespace

// Registering in the constructor makes the names available as soon as the object exists.
Scripting::Scripting() { registraMembri(); }

// Each wrapper follows the same path: check the number of arguments against a minimum and a
// maximum, convert them by position, call the C++ method and wrap its result. Names and positions
// are what callers by identifier rely on, so changing either breaks them. The lambdas hold a bare
// this, so they are valid only while this object lives.
void Scripting::registraMembri() {
    // The empty second argument means that no getter is supplied: the property can be set, but not
    // read back through here.
    addProperty(QStringLiteral("Pratica"), {}, [this](const vb::Variant& v, const ArgsRegola&) { pratica_ = v.as<newZelvoDll3::Pratica>(); });
    // This fills db_, which Vavavuzidadevev needs for its lookup. Rules that take a database as an
    // argument receive that one instead.
    addProperty(QStringLiteral("DatabaseValidazione"), {},
                [this](const vb::Variant& v, const ArgsRegola&) { db_ = v.as<dao::Database>(); });
    addMethod(QStringLiteral("EsistenzaInTabella"), [this](ArgsRegola& a) {
        com::checkArgs(a, 4, 5);
        // The fifth argument is optional and counts as 0. The size is tested first because a[4]
        // does not exist in a call with four arguments.
        return esitoRegola(EsistenzaInTabella(dbRegola(a, 0), testoRegola(a, 1), testoRegola(a, 2), nodoRegola(a, 3), a.size() > 4 ? a[4].toInteger() : 0));
    });
    addMethod(QStringLiteral("EsistenzaInQuery"), [this](ArgsRegola& a) {
        com::checkArgs(a, 5, 5);
        return esitoRegola(EsistenzaInQuery(dbRegola(a, 0), testoRegola(a, 1), testoRegola(a, 2), testoRegola(a, 3), nodoRegola(a, 4)));
    });
    addMethod(QStringLiteral("CoerenzaLookup"), [this](ArgsRegola& a) {
        com::checkArgs(a, 5, 5);
        // Four texts and the field: unlike the two rules above, this one is given no database by
        // the caller.
        return esitoRegola(CoerenzaLookup(testoRegola(a, 0), testoRegola(a, 1), testoRegola(a, 2), testoRegola(a, 3), nodoRegola(a, 4)));
    });
    addMethod(QStringLiteral("ErroreSe"), [this](ArgsRegola& a) {
        com::checkArgs(a, 3, 3);
        // The field stands between the condition and the message, the same order as in the C++
        // method.
        return esitoRegola(ErroreSe(testoRegola(a, 0), nodoRegola(a, 1), testoRegola(a, 2)));
    });
    addMethod(QStringLiteral("Dipendenza"), [this](ArgsRegola& a) {
        // The message is the optional fourth argument. When it is empty, Dipendenza marks the
        // field with code C and the description of the condition.
        com::checkArgs(a, 3, 4);
        return esitoRegola(Dipendenza(testoRegola(a, 0), testoRegola(a, 1), nodoRegola(a, 2), testoRegola(a, 3)));
    });
    addMethod(QStringLiteral("EvalBool"), [this](ArgsRegola& a) {
        com::checkArgs(a, 3, 3);
        QString descrizione;
        const bool r = EvalBool(testoRegola(a, 0), nodoRegola(a, 1), descrizione);
        // The third argument is output only: its incoming value is ignored and the description
        // replaces it, whether the result is true or false. It is mandatory, so a[2] always exists
        // here.
        a[2] = vb::Variant(descrizione);
        return esitoRegola(r);
    });
    addMethod(QStringLiteral("Confronto"), [this](ArgsRegola& a) {
        com::checkArgs(a, 2, 2);
        return esitoRegola(Confronto(testoRegola(a, 0), nodoRegola(a, 1)));
    });
    addMethod(QStringLiteral("CaratteriValidi"), [this](ArgsRegola& a) {
        com::checkArgs(a, 2, 2);
        return esitoRegola(CaratteriValidi(testoRegola(a, 0), nodoRegola(a, 1)));
    });
    addMethod(QStringLiteral("CodiceValido"), [this](ArgsRegola& a) {
        com::checkArgs(a, 2, 2);
        return esitoRegola(CodiceValido(testoRegola(a, 0), nodoRegola(a, 1)));
    });
    addMethod(QStringLiteral("SingoloValoreSe"), [this](ArgsRegola& a) {
        com::checkArgs(a, 2, 3);
        // A missing third argument counts as false; the size test comes first so that a[2] is not
        // touched when absent.
        return esitoRegola(SingoloValoreSe(testoRegola(a, 0), nodoRegola(a, 1), a.size() > 2 && a[2].toBool()));
    });
    addMethod(QStringLiteral("EsisteAlmenoUnoSe"), [this](ArgsRegola& a) {
        com::checkArgs(a, 3, 3);
        return esitoRegola(EsisteAlmenoUnoSe(testoRegola(a, 0), testoRegola(a, 1), nodoRegola(a, 2)));
    });
    addMethod(QStringLiteral("CodiceValidoSE"), [this](ArgsRegola& a) {
        com::checkArgs(a, 2, 2);
        return esitoRegola(CodiceValidoSE(testoRegola(a, 0), nodoRegola(a, 1)));
    });
    addMethod(QStringLiteral("RangeCodiciValidi"), [this](ArgsRegola& a) {
        com::checkArgs(a, 2, 2);
        return esitoRegola(RangeCodiciValidi(testoRegola(a, 0), nodoRegola(a, 1)));
    });
    addMethod(QStringLiteral("SedeCompetenzaValida"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 1);
        return esitoRegola(SedeCompetenzaValida(nodoRegola(a, 0)));
    });
    addMethod(QStringLiteral("ConfrontaCFRecCoda"), [this](ArgsRegola& a) {
        com::checkArgs(a, 4, 4);
        // The field is the third argument and one more text follows it, so the node is not last
        // here as it is in most rules.
        return esitoRegola(ConfrontaCFRecCoda(testoRegola(a, 0), testoRegola(a, 1), nodoRegola(a, 2), testoRegola(a, 3)));
    });
    addMethod(QStringLiteral("CodiceValidoXModBase"), [this](ArgsRegola& a) {
        com::checkArgs(a, 2, 3);
        // The third argument, a text, may be left out.
        return esitoRegola(CodiceValidoXModBase(testoRegola(a, 0), nodoRegola(a, 1), testoRegola(a, 2)));
    });
    addMethod(QStringLiteral("ControlloP19"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 2);
        // The second node is optional, and so it is in ControlloVE28 and ValutaTipoDichiarazione.
        return esitoRegola(ControlloP19(nodoRegola(a, 0), nodoRegola(a, 1)));
    });
    addMethod(QStringLiteral("ControlloVE28"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 2);
        return esitoRegola(ControlloVE28(nodoRegola(a, 0), nodoRegola(a, 1)));
    });
    addMethod(QStringLiteral("SeCittadinoUE"), [this](ArgsRegola& a) {
        com::checkArgs(a, 2, 3);
        // The optional argument is the last node; the text between the two nodes is mandatory.
        return esitoRegola(SeCittadinoUE(nodoRegola(a, 0), testoRegola(a, 1), nodoRegola(a, 2)));
    });
    addMethod(QStringLiteral("ValutaTipoDichiarazione"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 2);
        return esitoRegola(ValutaTipoDichiarazione(nodoRegola(a, 0), nodoRegola(a, 1)));
    });
    addMethod(QStringLiteral("CampoData"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 1);
        return esitoRegola(CampoData(nodoRegola(a, 0)));
    });
    addMethod(QStringLiteral("CampoNumerico"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 1);
        return esitoRegola(CampoNumerico(nodoRegola(a, 0)));
    });
    addMethod(QStringLiteral("LimitiLunghezza"), [this](ArgsRegola& a) {
        com::checkArgs(a, 3, 3);
        // The limits stay text here, because LimitiLunghezza converts them itself and quotes them
        // in its message.
        return esitoRegola(LimitiLunghezza(testoRegola(a, 0), testoRegola(a, 1), nodoRegola(a, 2)));
    });
    addMethod(QStringLiteral("Vavavuzidadevev"), [this](ArgsRegola& a) {
        com::checkArgs(a, 8, 8);
        // This rule returns an outcome object and not a Boolean. The cast to the base type lets
        // the Variant hold it and shares ownership, so the outcome outlives this call.
        return vb::Variant(std::static_pointer_cast<vb::Object>(
            Vavavuzidadevev(testoRegola(a, 0), testoRegola(a, 1), testoRegola(a, 2), testoRegola(a, 3), testoRegola(a, 4), testoRegola(a, 5), testoRegola(a, 6), nodoRegola(a, 7))));
    });
    addMethod(QStringLiteral("AmbitoStessoModello"), [this](ArgsRegola& a) {
        com::checkArgs(a, 2, 2);
        return esitoRegola(AmbitoStessoModello(testoRegola(a, 0), nodoRegola(a, 1)));
    });
    addMethod(QStringLiteral("ValutaQuoteAzioni"), [this](ArgsRegola& a) {
        com::checkArgs(a, 3, 4);
        // The message goes in and out: it is read from the fourth argument and handed over as a
        // modifiable reference.
        QString messaggio = testoRegola(a, 3);
        const bool r = ValutaQuoteAzioni(testoRegola(a, 0), a[1].toBool(), nodoRegola(a, 2), messaggio);
        // The write-back happens only when the caller passed a fourth argument, since otherwise
        // a[3] does not exist.
        if (a.size() > 3) a[3] = vb::Variant(messaggio);
        return esitoRegola(r);
    });
    addMethod(QStringLiteral("DipendenzaFG"), [this](ArgsRegola& a) {
        com::checkArgs(a, 4, 5);
        auto pratica = praticaRegola(a, 3);
        // DipendenzaFG takes a reference, so a missing object must stop here with a VB error
        // before it is dereferenced. The local pointer keeps the object alive during the call.
        if (!pratica) throw vb::Errore(vb::err::OggettoNonImpostato);
        return esitoRegola(DipendenzaFG(testoRegola(a, 0), testoRegola(a, 1), nodoRegola(a, 2), *pratica, testoRegola(a, 4)));
    });
    addMethod(QStringLiteral("RangeValidoOccorrenze"), [this](ArgsRegola& a) {
        com::checkArgs(a, 5, 5);
        // The three numbers are converted here, unlike the limits of LimitiLunghezza and
        // LimitiNRighe, which travel as text.
        return esitoRegola(RangeValidoOccorrenze(testoRegola(a, 0), a[1].toInteger(), a[2].toInteger(), a[3].toInteger(), nodoRegola(a, 4)));
    });
    addMethod(QStringLiteral("ValutaCapitaleSociale"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 3);
        // Only the first node is mandatory. The last argument is passed on as a pointer, so no
        // null test is needed to form a reference as in DipendenzaFG.
        return esitoRegola(ValutaCapitaleSociale(nodoRegola(a, 0), nodoRegola(a, 1), praticaRegola(a, 2)));
    });
    addMethod(QStringLiteral("ValutaCapitaleSocialeRiq"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 3);
        return esitoRegola(ValutaCapitaleSocialeRiq(nodoRegola(a, 0), nodoRegola(a, 1), praticaRegola(a, 2)));
    });
    addMethod(QStringLiteral("AnnoNascitaCorretto"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 1);
        return esitoRegola(AnnoNascitaCorretto(nodoRegola(a, 0)));
    });
    addMethod(QStringLiteral("campoIMF"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 1);
        return esitoRegola(campoIMF(nodoRegola(a, 0)));
    });
    addMethod(QStringLiteral("campoEUID"), [this](ArgsRegola& a) {
        com::checkArgs(a, 1, 1);
        return esitoRegola(campoEUID(nodoRegola(a, 0)));
    });
    addMethod(QStringLiteral("LimitiNRighe"), [this](ArgsRegola& a) {
        com::checkArgs(a, 4, 4);
        // The order is minimum, maximum, separator, field. The separator may use the notation with
        // "chr", for example "chr_10" for a line feed.
        return esitoRegola(LimitiNRighe(testoRegola(a, 0), testoRegola(a, 1), testoRegola(a, 2), nodoRegola(a, 3)));
    });
}

}  // namespace newZelvoDll3
