// The occurrence counts of form IVA and the forms the INPS employers' scheme
// needs, written as rules over coordinates of the condition language.

#include "desktop/validation/ControlliIncrociati.h"

#include "automation/model/Modello.h"
#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "core/data/commonDB.h"
#include "desktop/validation/EspressioniControllo.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace ControlliIncrociati {

namespace {

// The run's rule-function object, on the run's database and this filing:
// one built for each check would register all its members anew.
newZelvoDll3::Scripting& funzioniRegole(const Validazione::PraticaPtr& pratica) {
    // This object is shared across the run, so the database and the filing are set again on each
    // request. Callers should fetch it here before evaluating a rule, or it may still point at
    // another filing.
    newZelvoDll3::Scripting& s = Validazione::funzioniRegole();
    s.setDatabaseValidazione(Validazione::contesto().db);
    s.setPratica(pratica);
    return s;
}

}  // namespace

// Three rules on field A-34-10 set how many occurrences coordinate A-34-30 may have: exactly one,
// exactly two, or 1 to 30. Each rule is tried on every A form.
bool ControlloOccorrenzeIVA(const PraticaPtr& pratica, xml::Document& documento) {
    const QString coordinata = QStringLiteral("A-34-30");
    bool r = ControlloNumeroOccorrenze(pratica, documento, QStringLiteral("A"),
                                       QStringLiteral("!A-34-10<>9C&A-34-10<>04&A-34-10<>7D&A-34-10<>7E&A-34-10<>7F"),
                                       coordinata, 1, 1);
    // The call stands to the left of && r so that it runs even after a failure. Written the other
    // way round, a first failure would hide the findings of the later rules.
    r = ControlloNumeroOccorrenze(pratica, documento, QStringLiteral("A"), QStringLiteral("A-34-10=7A"), coordinata, 2, 2) && r;
    r = ControlloNumeroOccorrenze(pratica, documento, QStringLiteral("A"),
                                  QStringLiteral("!A-34-10<>9A&A-34-10<>9B&A-34-10<>0A&A-34-10<>03&A-34-10<>7B&A-34-10<>7C"),
                                  coordinata, 1, 30) &&
        r;
    return r;
}

// The rule is evaluated on the field named by its own first coordinate, while the occurrences
// counted belong to coordinata. A form that lacks the field, or where the rule is false, is
// skipped and counts as passed. Both limits are inclusive, and each form is judged separately.
bool ControlloNumeroOccorrenze(const PraticaPtr& pratica, xml::Document& documento, const QString& codiceModulo,
                               const QString& regola, const QString& coordinata, int minimo, int massimo) {
    newZelvoDll3::Scripting& funzioni = funzioniRegole(pratica);
    bool risultato = true;
    // value(1) and value(2) below give the panel and the field. If no coordinate could be
    // extracted they are empty strings instead of an out-of-range access.
    const QStringList primo = EstraiCoordinata(regola);
    for (const xml::Node& modulo :
         documento.selectNodes(QStringLiteral("pratica/modulo[@codice='") + codiceModulo + QStringLiteral("']"))) {
        const xml::Node campo = modulo.selectSingleNode(QStringLiteral("riquadro[@y='") + primo.value(1) +
                                                        QStringLiteral("']/campo[(@z='") + primo.value(2) +
                                                        QStringLiteral("')]"));
        if (campo.isNull()) continue;
        QString descrizione;
        if (!funzioni.EvalBool(regola, campo, descrizione)) continue;
        const QStringList parti = vb::split(coordinata, QStringLiteral("-"));
        const QString tabella = commonDB::LeggiTabellaCtrDetail(Validazione::contesto().db, parti);
        // livello and etichette are handed to the lookup and read after it: the label at index
        // livello becomes the occurrence type searched for in the panel.
        short livello = 0;
        QStringList etichette{QString(), QString(), QString()};
        bool padre = false;
        commonDB::LeggiDescrizioneOccorrenza(parti.value(0), tabella, livello, etichette, padre);
        const int numero = static_cast<int>(modulo
                                                .selectNodes(QStringLiteral("riquadro[@y='") + parti.value(1) +
                                                             QStringLiteral("']/occorrenza[(@tipo='") +
                                                             etichette.value(livello) + QStringLiteral("')]"))
                                                .size());
        // With limits 2 and 2, a form with one or three occurrences is marked and one with two is
        // not. A form with none also fails whenever the minimum is at least 1.
        if (numero > massimo || numero < minimo) {
            const QString nome = DescrizioneCoordinata(parti);
            // Equal limits are worded as one required number, different ones as a range.
            const QString messaggio =
                minimo == massimo
                    ? QStringLiteral("Il Numero di occorrenze ammesso e obbligatorio relativo a '") + nome +
                          QStringLiteral("' è ") + QString::number(minimo)
                    : QStringLiteral("Il Numero di occorrenze ammesso relativo a '") + nome +
                          QStringLiteral("' deve essere compreso tra ") + QString::number(minimo) + QStringLiteral(" e ") +
                          QString::number(massimo);
            // The finding goes on the panel that holds the rule's field, not under pratica, so its
            // error state must then be propagated from there.
            xml::Node riquadro = campo.parentNode();
            newZelvoDll3::rapporto::marca(riquadro, QStringLiteral("VE"), messaggio);
            EspressioniControllo::PropagaEsito(riquadro, newZelvoDll3::ERRORI);
            risultato = false;
        }
    }
    return risultato;
}

// For "!A-34-10<>9C&..." the leading mark is dropped, "<>" is found after the coordinate, and the
// result is A, 34, 10. Without a hyphen or an operator the result is a list with one empty string,
// never an empty list.
QStringList EstraiCoordinata(const QString& testo) {
    QString regola = testo;
    if (!regola.contains(QLatin1Char('-'))) return {QString()};
    // Removes the first character, so the mark must stand at the very start of the rule, as it
    // does in the rules above.
    if (regola.contains(QLatin1Char('!'))) regola = regola.mid(1);
    // Two-character operators come first: looking for "=" before "<=" would cut one character too
    // late and leave "<" attached to the field number.
    for (const char* operatore : {"<=", ">=", "<>", "<", ">", "="}) {
        const int posizione = regola.indexOf(QLatin1String(operatore));
        if (posizione >= 0) return regola.left(posizione).split(QLatin1Char('-'));
    }
    return {QString()};
}

QString DescrizioneCoordinata(const QStringList& parti) {
    // Panel and field go through vb::val because the table lookup takes numbers, while the
    // coordinate's parts are text.
    const Validazione::Regola* r = Validazione::regolaCoordinata(parti.value(0), static_cast<long>(vb::val(parti.value(1))),
                                                                 static_cast<long>(vb::val(parti.value(2))));
    return r ? r->Descrizione_Campo : QStringLiteral("altro dato");
}

// The base form, and for R also its kind, selects one rule and the form it requires. For instance
// base 4 is tested on 4-65-30 and requires a P form. Combinations without a rule leave regola
// empty and pass.
bool ControlloModuliInpsDM(const PraticaPtr& pratica, xml::Document& documento) {
    const QString base = pratica->ModBase();
    QString regola, richiesto;
    if (base == QLatin1String("2")) {
        regola = QStringLiteral("$ente=inps-dm&2-3-10<>NULL");
        richiesto = QStringLiteral("C");
    } else if (base == QLatin1String("R")) {
        const QString tipo = pratica->ModBaseTipo();
        if (tipo == QLatin1String("1")) {
            regola = QStringLiteral("$ente=inps-dm&R-85-10<>NULL");
            richiesto = QStringLiteral("C");
        } else if (tipo == QLatin1String("2")) {
            regola = QStringLiteral("$ente=inps-dm&R-85-20<>");
            richiesto = QStringLiteral("P");
        } else if (tipo == QLatin1String("3")) {
            regola = QStringLiteral("$ente=inps-dm&R-85-30<>");
            richiesto = QStringLiteral("P");
        }
    } else if (base == QLatin1String("4")) {
        regola = QStringLiteral("$ente=inps-dm&4-65-30<>");
        richiesto = QStringLiteral("P");
    } else if (base == QLatin1String("6")) {
        regola = QStringLiteral("$ente=inps-dm&6-65-30<>");
        richiesto = QStringLiteral("P");
    } else if (base == QLatin1String("C")) {
        regola = QStringLiteral("$ente=inps-dm&C-26-40<>");
        richiesto = QStringLiteral("P");
    }
    if (regola.isEmpty()) return true;
    // Taken before the check so that only a finding it adds gets the explanation.
    const int prima = static_cast<int>(documento.selectNodes(QStringLiteral("/pratica/avviso")).size());
    if (ControlloPresenzaModulo(richiesto, regola, documento, pratica)) return true;
    // Only the output run notifies the bodies: the finding says which
    // choice of its "Comunicazione unica" window calls for the form.
    DicePerche(documento, prima, kPercheInpsDM);
    return false;
}

// Begins with a space because DicePerche appends it straight after a full stop. The extern
// declaration in the header is what lets the pass in the other source file use this constant.
const QString kPercheInpsDM = QStringLiteral(
    " Lo richiede l'invio della pratica a \"INPS gestione imprese con dipendenti\", scelto nella finestra "
    "\"Comunicazione unica\".");

// prima is the number of findings counted earlier, which is also the zero-based index of the first
// new one: with 3 before and 5 now, indexes 3 and 4 are extended. This relies on new findings
// standing after the older ones. Calling it twice over the same range appends the text twice.
void DicePerche(xml::Document& documento, int prima, const QString& perche) {
    const QList<xml::Node> avvisi = documento.selectNodes(QStringLiteral("/pratica/avviso"));
    for (int i = prima; i < avvisi.size(); ++i) {
        xml::Node a = avvisi[i];
        QString testo = a.getAttribute(QStringLiteral("descrizione_errore"));
        // Some messages end without a full stop; adding it only where it is missing keeps the two
        // sentences apart without doubling it.
        if (!testo.endsWith(QLatin1Char('.'))) testo += QLatin1Char('.');
        a.setAttribute(QStringLiteral("descrizione_errore"), testo + perche);
    }
}

// True means either that the rule does not apply or that the required form is there. One form with
// the code is enough, whatever it contains.
bool ControlloPresenzaModulo(const QString& codiceModulo, const QString& regola, xml::Document& documento,
                             const PraticaPtr& pratica) {
    // EvalBool needs a node to start from, and the first field found serves for that; the rule
    // names its own coordinates.
    xml::Node contesto = documento.selectSingleNode(QStringLiteral("//*/campo[1]"));
    // A report without fields still gives the rule its filing to look at.
    if (contesto.isNull()) contesto = documento.documentElement();
    newZelvoDll3::Scripting& funzioni = funzioniRegole(pratica);
    QString descrizione;
    if (!funzioni.EvalBool(regola, contesto, descrizione)) return true;
    if (!documento.selectSingleNode(QStringLiteral("/pratica/modulo[@codice='") + codiceModulo + QStringLiteral("']")).isNull())
        return true;
    // The model is built only to get the form's name for the message, so this cost arises only
    // when the form is absent.
    newZelvoDll3::Modello modello;
    modello.Ctor(Validazione::contesto().db, codiceModulo);
    newZelvoDll3::rapporto::avviso(documento, QStringLiteral("ERR-04"),
                                   QStringLiteral("E' obbligatorio allegare un modulo ") + modello.Nome());
    return false;
}

}  // namespace ControlliIncrociati
