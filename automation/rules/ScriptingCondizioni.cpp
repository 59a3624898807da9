// The condition language of the rule functions (EvalBool) and the frame
// every rule function shares: coordinates, descriptions and the report.

#include "automation/model/OggettiVariant.h"
#include "automation/model/Operatori.h"
#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "core/common/Stringa.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {

// Blank and missing operands take this text, which lets a rule test for them with "=NULL". It is
// no number and no date, so an ordering operator compares it as a text.
const QString kNull = QStringLiteral("NULL");

// Adds a title to a description: the title itself when the description is
// empty, else after " e ", unless the description already holds it.
void aggiungiTitolo(QString& descrizione, const QString& titolo) {
    // The check for repetition looks for the title inside the description without regard to case:
    // after "Sede legale", a title "sede" is not added.
    if (titolo.isEmpty()) return;
    if (descrizione.isEmpty())
        descrizione = titolo;
    else if (!descrizione.contains(titolo, Qt::CaseInsensitive))
        descrizione += QStringLiteral(" e ") + titolo;
}

// A text read as a coordinate: exactly three parts between "-", each trimmed.
bool coordinataDi(const QString& testo, QStringList& parti) {
    // Only the number of parts is tested, so "-5", which gives two, stays a literal. The list is
    // overwritten even when the answer is false.
    parti = testo.split(QLatin1Char('-'));
    if (parti.size() != 3) return false;
    for (QString& p : parti) p = vb::trim(p);
    return true;
}

// A text that is not a plain whole number falls back on the number that vb::val reads from it.
long numeroCoordinata(const QString& t) {
    bool ok = false;
    const long n = t.trimmed().toLong(&ok);
    return ok ? n : static_cast<long>(vb::val(t));
}

// The comparison of two resolved operands.
bool confrontaOperandi(const QString& sinistro, const QString& destro, const QString& op) {
    // Equality never converts, so "1" and "01" are different here although both "<=" and ">=" hold
    // between them.
    if (op == QLatin1String("=")) return sinistro == destro;
    if (op == QLatin1String("<>")) return sinistro != destro;
    double a = 0, b = 0;
    if (vb::textToNumber(sinistro, &a) && vb::textToNumber(destro, &b)) {
        // The conversion rounds, so 2.5 and 2 both become 2 and ">" does not hold between them.
        const long x = vb::Variant(a).toLong(), y = vb::Variant(b).toLong();
        return operatori::vale(op, x < y ? -1 : (x > y ? 1 : 0));
    }
    double da = 0, db = 0;
    // Dates have to be tried before texts: as texts, 02/01/2024 would come before 10/12/2023
    // because the day is written first.
    if (vb::textToDateSerial(sinistro, &da) && vb::textToDateSerial(destro, &db))
        return operatori::vale(op, da < db ? -1 : (da > db ? 1 : 0));
    return operatori::vale(op, operatori::testi(sinistro, destro));
}

// The comparison of a field's text with a "?" operand's right side: texts for
// = and <>, whole numbers for the others (a text that is no number never matches).
bool soddisfa(const QString& testo, const QString& destro, const QString& op) {
    if (op == QLatin1String("=")) return testo == destro;
    if (op == QLatin1String("<>")) return testo != destro;
    double a = 0, b = 0;
    // Unlike confrontaOperandi there is no fallback to dates or texts, so an ordering operator
    // skips a field that is not a number.
    if (!vb::textToNumber(testo, &a) || !vb::textToNumber(destro, &b)) return false;
    const long x = vb::Variant(a).toLong(), y = vb::Variant(b).toLong();
    return operatori::vale(op, x < y ? -1 : (x > y ? 1 : 0));
}

// The field X-Y-Z as seen from the element under check (see Scripting.h).
xml::Node campoPerPosizione(const xml::Node& xmlCampo, const QString& x, const QString& y, const QString& z) {
    const xml::Node modulo = rapporto::antenato(xmlCampo, "modulo");
    // An element outside any form, or a coordinate of another form, has no position to start from,
    // so the search covers the whole report.
    if (modulo.isNull() || modulo.getAttribute(QStringLiteral("codice")) != x)
        return rapporto::campoCoordinata(xmlCampo, x, y, z);
    const xml::Node riquadro = rapporto::antenato(xmlCampo, "riquadro");
    if (riquadro.isNull() || !rapporto::numeroUguale(riquadro, "y", y)) return rapporto::campoNelModulo(modulo, y, z);

    xml::Node trovato = rapporto::primoCampo(xmlCampo, z, true);
    if (!trovato.isNull()) return trovato;
    const QString proprio = xmlCampo.getAttribute(QStringLiteral("z"));
    // An element without a z of its own, such as a panel, cannot be placed before or after the
    // field sought, so only the search above could find it.
    if (proprio.isNull()) return {};
    const long numero = numeroCoordinata(z), mio = numeroCoordinata(proprio);
    // Fields with a higher number are sought under the parent of the element, which keeps the
    // search in the same occurrence when it lies in one.
    if (numero > mio) return rapporto::primoCampo(xmlCampo.parentNode(), z);
    if (numero < mio) {
        // Lower numbers are sought outwards, one level at a time, among direct children only. From
        // field 40 of an occurrence, field 10 is looked for in that occurrence first and then in
        // what encloses it, so the nearest one wins.
        for (xml::Node livello = xmlCampo.parentNode(); !livello.isNull(); livello = livello.parentNode()) {
            for (const xml::Node& c : rapporto::figli(livello, "campo"))
                if (rapporto::numeroUguale(c, "z", z)) return c;
            // The test follows the scan of the level, so the panel's own fields are still
            // considered, but the search does not leave the panel.
            if (rapporto::chiamato(livello, "riquadro")) break;
        }
    }
    return {};
}

// The first field X-Y-Z of the report whose text satisfies the operator.
xml::Node campoCondizionato(const xml::Node& xmlCampo, const QStringList& parti, const QString& destro,
                            const QString& op) {
    // Every form with that code is covered, not only the one holding the element, and the first
    // match ends the search.
    for (const xml::Node& c : rapporto::campiCoordinata(xmlCampo, parti[0], parti[1], parti[2]))
        if (soddisfa(c.text(), destro, op)) return c;
    return {};
}

}  // namespace

QStringList Scripting::CoordinateCampo(const xml::Node& campo) {
    return {rapporto::antenato(campo, "modulo").getAttribute(QStringLiteral("codice")),
            rapporto::antenato(campo, "riquadro").getAttribute(QStringLiteral("y")),
            campo.getAttribute(QStringLiteral("z"))};
}

namespace {

// A coordinate as the rule table compares it: the form code without regard
// to ASCII case (as its text column compares), panel and field as numbers.
QString chiaveDescrizione(const QString& x, double y, double z) {
    // For example "d6", 5 and 10 give "D6|5|10". Since panel and field are numbers, a coordinate
    // written "05" reaches the same key.
    QString k = x;
    for (QChar& c : k)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return k + QLatin1Char('|') + QString::number(y) + QLatin1Char('|') + QString::number(z);
}

}  // namespace

// DescrizioneCampo reads these columns by position, so their order must stay as it is.
QString Scripting::sqlDescrizioni() { return QStringLiteral("SELECT Coord_X, Coord_Y, Coord_Z, Descrizione_Campo FROM Ctr_Detail"); }

// A description comes from the table held in memory when panel and field are both numbers, and
// from a query of its own otherwise.
QString Scripting::DescrizioneCampo(const QString& x, const QString& y, const QString& z) {
    if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
    // The type of the variant returned tells whether the text was a number, and the choice between
    // the two ways rests on it.
    auto numero = [](const QString& t) {
        double d = 0;
        return vb::textToNumber(t, &d) ? vb::Variant(d) : vb::Variant(t);
    };
    const vb::Variant ny = numero(y), nz = numero(z);
    if (ny.varType() == vb::VarType::Double && nz.varType() == vb::VarType::Double) {
        // Every form's descriptions in one read, the first row of each
        // coordinate in the table's order: a validation asks for those of
        // several forms, one field at a time.
        if (!descrizioni_) {
            // The rows are gathered in a local table and moved to descrizioni_ only at the end. If
            // the reading raises an error, the member stays unset and the next call reads again,
            // instead of relying on a partial table.
            QHash<QString, QString> righe;
            auto rs = db_->openRecordset(sqlDescrizioni(), dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) {
                const vb::Variant rx = rs->fields(0).value(), ry = rs->fields(1).value(), rz = rs->fields(2).value();
                if (rx.isNull() || ry.isNull() || rz.isNull()) continue;
                const QString chiave = chiaveDescrizione(rx.toText(), ry.toDouble(), rz.toDouble());
                // The first row of a coordinate wins, so later duplicates must not overwrite it.
                if (!righe.contains(chiave)) righe.insert(chiave, rs->fields(3).value().toText());
            }
            descrizioni_ = std::move(righe);
        }
        const auto d = descrizioni_->constFind(chiaveDescrizione(x, ny.toDouble(), nz.toDouble()));
        return d == descrizioni_->constEnd() ? QStringLiteral("altro dato") : *d;
    }
    // A panel or field that is not a number is passed as text, and the result is not kept, so each
    // such call queries the database.
    auto rs = db_->openRecordset(
        QStringLiteral("SELECT Descrizione_Campo FROM Ctr_Detail WHERE Coord_X = ? AND Coord_Y = ? AND Coord_Z = ?"),
        dao::Params{vb::Variant(x), ny, nz}, dao::dbOpenSnapshot);
    if (rs->eof()) return QStringLiteral("altro dato");
    return rs->fields(0).value().toText();
}

void Scripting::RisolviOperandi(QStringList& operandi, const xml::Node& xmlCampo, QString& descrizione,
                                const QString& op) {
    // The element's own title is left out of the description, which is meant to name the other
    // fields involved.
    const QString titoloProprio = xmlCampo.isNull() ? QString() : xmlCampo.getAttribute(QStringLiteral("titolo"));
    for (int i = 0; i < operandi.size(); ++i) {
        QString& operando = operandi[i];
        // An operand left blank in the rule means NULL, so a term ending in "=" tests for a
        // missing or blank field.
        if (Stringa::StringaVuota(vb::Variant(operando))) {
            operando = kNull;
            continue;
        }
        QStringList parti;
        if (!coordinataDi(operando, parti)) continue;
        xml::Node campo;
        // The left operand is resolved first, while the right one is still as the rule writes it,
        // and that text is what the candidates are compared with. Resolving them in the other
        // order would change which field is chosen.
        if (i == 0 && parti[0].contains(QLatin1Char('?'))) {
            parti[0].remove(QLatin1Char('?'));
            campo = campoCondizionato(xmlCampo, parti, operandi.value(1), op);
        } else {
            campo = campoPerPosizione(xmlCampo, parti[0], parti[1], parti[2]);
        }
        if (campo.isNull()) {
            operando = kNull;
            // The description is replaced here, not extended, so a title gathered from the left
            // operand gives way to that of a missing right one. Reading it needs the database, and
            // without one an error is raised.
            descrizione = DescrizioneCampo(parti[0], parti[1], parti[2]);
            continue;
        }
        const QString testo = campo.text();
        if (Stringa::StringaVuota(vb::Variant(testo)))
            operando = campo.getAttribute(QStringLiteral("nome")).contains(QLatin1String("iqriq"), Qt::CaseInsensitive)
                           ? QStringLiteral("0")
                           : kNull;
        else
            operando = testo;
        const QString titolo = campo.getAttribute(QStringLiteral("titolo"));
        if (titolo != titoloProprio) aggiungiTitolo(descrizione, titolo);
    }
}

// A notified body is expressed by making the two operands equal, so "=" holds and "<>" does not.
// Otherwise "$ente" stays in place and differs from the code. Without a filing the operands are
// left untouched.
void Scripting::ValutaEnte(QStringList& operandi, QString& descrizione) {
    if (operandi.size() < 2 || operandi[0] != QLatin1String("$ente") || !pratica_) return;
    if (pratica_->IsEnteDestinatario(operandi[1])) {
        operandi[0] = operandi[1];
        descrizione = QStringLiteral("Ente destinatario ") + operandi[1];
    }
}

// This works like ValutaEnte: the operands become equal when the constraint has a text, and that
// text becomes the description of the term.
void Scripting::ValutaVincolo(QStringList& operandi, QString& descrizione) {
    if (operandi.size() < 2 || operandi[0] != QLatin1String("$vincolo") || !pratica_) return;
    const QString vincolo = pratica_->Vincoli()->Item(vb::Variant(operandi[1]));
    if (!Stringa::StringaVuota(vb::Variant(vincolo))) {
        operandi[0] = operandi[1];
        descrizione = vincolo;
    }
}

// Each term goes through the same steps: operands resolved, DIA component if needed, system date,
// comparison. The first term that fails ends the evaluation. The description is cleared at the
// start, so what the caller had in it is lost.
bool Scripting::EvalBool(const QString& espressione, const xml::Node& xmlCampo, QString& descrizione) {
    descrizione.clear();
    bool risultato = true;
    QString testo = espressione;
    // The negation applies to the joined result: "!a=1&b=2" holds when at least one of the two
    // terms fails.
    const bool nega = testo.contains(QLatin1Char('!'));
    if (nega) testo = testo.mid(1);
    const bool dia = pratica_ && (pratica_->ModBase() == QLatin1String("D6") || pratica_->ModBase() == QLatin1String("D0"));

    QString descrizioneTermine;
    for (const QString& termine : testo.split(QLatin1Char('&'))) {
        descrizioneTermine.clear();
        const QString op = operatori::di(termine);
        // A term without an operator is skipped and counts as held. An empty expression is
        // therefore true, and "!" alone is false.
        if (op.isEmpty()) continue;
        const QStringList pezzi = termine.split(op);
        // The operator was found in the term, so the split gives at least two pieces. Anything
        // after a second occurrence of the same operator is not used.
        QStringList operandi{pezzi.at(0), pezzi.at(1)};
        // This must come before the two calls below: it leaves "$ente" and "$vincolo" as they are,
        // since they are not coordinates, but resolves a right operand that is one.
        RisolviOperandi(operandi, xmlCampo, descrizioneTermine, op);
        ValutaEnte(operandi, descrizioneTermine);
        ValutaVincolo(operandi, descrizioneTermine);
        if (dia) {
            com::ObjectPtr componente = com::createObject(QStringLiteral("zelvoDIA.clsValidazioneDIAP"));
            if (!componente)
                throw vb::Errore(vb::err::ComponenteNonCrea,
                                 QStringLiteral("Il componente DIA (zelvoDIA.clsValidazioneDIAP) non è installato: la "
                                                "pratica DIA non può essere validata."));
            com::Args a{variantTesti(operandi), vb::Variant(descrizioneTermine)};
            componente->call(QStringLiteral("ValutazioniDiap"), a);
            // The component can change both the operands and the description, so its results
            // replace them. The list is filled up to two items because the comparison reads both.
            operandi = testiDa(a[0]);
            while (operandi.size() < 2) operandi.append(QString());
            descrizioneTermine = a[1].toText();
        }
        // The word is replaced after the component has run, so the component receives
        // "DATASISTEMA" itself, and a word returned by it is replaced too.
        for (QString& o : operandi)
            if (o.compare(QLatin1String("DATASISTEMA"), Qt::CaseInsensitive) == 0) o = vb::Variant(vb::date()).toString();
        risultato = risultato && confrontaOperandi(operandi[0], operandi[1], op);
        // The loop ends before the failing term adds its description, so the description then
        // covers only the terms that held.
        if (!risultato) break;
        aggiungiTitolo(descrizione, descrizioneTermine);
    }
    // When no earlier term gave a description, that of the last term is used. If the first term
    // fails, the caller can still name the field concerned.
    if (descrizione.isEmpty() && !descrizioneTermine.isEmpty()) descrizione = descrizioneTermine;
    return nega ? !risultato : risultato;
}

}  // namespace newZelvoDll3
