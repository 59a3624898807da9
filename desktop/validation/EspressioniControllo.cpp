/*
 * Runs the check expressions held in the controllo attributes of a report and folds their outcomes
 * into one. ElementiDaControllare collects the elements, LeggiInAnticipo can then batch their
 * lookups, and the three walkers pass through cammina, which evaluates each element with
 * EsecuzioneFunzioniControllo and marks its ancestors with PropagaEsito. The walkers change the
 * report they read, removing elements and rewriting valido, so the order in which they run affects
 * what a later one finds. The database, the message switch and the whole-run flag come from the
 * shared state of Validazione, which must be set beforehand.
 */
#include "desktop/validation/EspressioniControllo.h"

#include "automation/model/OggettiVariant.h"
#include "automation/rules/FunzioniControllo.h"
#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "platform/com/Registro.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace EspressioniControllo {

namespace {

using newZelvoDll3::EsitoValidazione;
namespace fc = newZelvoDll3::funzioniControllo;

struct Voce {
    QString nome;
    // Empty for "F()", but two empty strings for "F(,)". Spaces around an argument are kept.
    QStringList argomenti;
};

// One item cut into its name and arguments: an item without "(" (also an
// empty item) raises 9; one whose "(" is its last character 5.
Voce taglia(const QString& voce) {
    // As splitting at "(" would, without the list: the name is what precedes
    // the first "(", the arguments' text what follows it up to the next "("
    // (or the end), less its last character.
    const qsizetype aperta = voce.indexOf(QLatin1Char('('));
    if (aperta < 0) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    const qsizetype seconda = voce.indexOf(QLatin1Char('('), aperta + 1);
    // "F(a,b)" gives the piece "a,b)" and, less its last character, the arguments a and b.
    // Parentheses do not nest: "F(a,G(b))" gives the piece "a,G", hence the arguments "a" and "".
    const QStringView pezzo = QStringView(voce).sliced(aperta + 1, (seconda < 0 ? voce.size() : seconda) - aperta - 1);
    // Must come before chopped(1), which needs at least one character to drop.
    if (pezzo.isEmpty()) throw vb::Errore(vb::err::ChiamataNonValida);
    Voce v;
    v.nome = voce.left(aperta);
    const QStringView testo = pezzo.chopped(1);
    // Splitting an empty text would give a list with one empty string, so the test is what keeps
    // "F()" without arguments.
    if (!testo.isEmpty()) v.argomenti = testo.toString().split(QLatin1Char(','));
    return v;
}

// Init(filing, database, report, arguments, element, whole run) and Esito of
// the check class of that name; nullopt when it cannot be created.
std::optional<bool> classeControllo(const QString& nome, const Validazione::PraticaPtr& pratica, xml::Document& documento,
                                    const QStringList& argomenti, const xml::Node& nodo) {
    const com::ObjectPtr classe = com::createObject(fc::identificativoClasse(nome));
    // nullopt keeps a class that cannot be created apart from a check that answered false; the
    // caller adds a warning to the report for the first.
    if (!classe) return std::nullopt;
    // The arguments are positional, so their order and number must stay those that Init of the
    // check classes takes.
    com::Args a{vb::Variant(std::static_pointer_cast<vb::Object>(pratica)),
                vb::Variant(std::static_pointer_cast<vb::Object>(Validazione::contesto().db)),
                newZelvoDll3::variantDocumento(documento), newZelvoDll3::variantTesti(argomenti),
                newZelvoDll3::variantNodo(nodo), vb::Variant(Validazione::stato().validazioneCompleta)};
    classe->call(QStringLiteral("Init"), a);
    // Esito is read after Init has received its data; the two calls cannot be swapped.
    return classe->get(QStringLiteral("Esito")).toBool();
}

// The date check that follows CampoData: its creation has no fallback.
bool controlloDate(const Validazione::PraticaPtr& pratica, xml::Document& documento, const QStringList& argomenti,
                   const xml::Node& nodo) {
    const com::ObjectPtr classe = com::createObject(QStringLiteral("NewZelvoDll3.clsContrVE42"));
    // Unlike in classeControllo, a missing component raises an error, so the whole expression ends
    // as a failed evaluation instead of leaving an "ERR-" warning.
    if (!classe) throw vb::Errore(vb::err::ComponenteNonCrea, QStringLiteral("NewZelvoDll3.clsContrVE42"));
    const Globali& g = globali();
    // Differs from the list in classeControllo: deltaDateFuture stands third and
    // dateNonControllate follows the arguments, so the two lists cannot be shared.
    com::Args a{vb::Variant(std::static_pointer_cast<vb::Object>(pratica)),
                vb::Variant(std::static_pointer_cast<vb::Object>(Validazione::contesto().db)),
                vb::Variant::integer(g.deltaDateFuture),
                newZelvoDll3::variantDocumento(documento),
                newZelvoDll3::variantTesti(argomenti),
                newZelvoDll3::variantTesti(g.dateNonControllate),
                newZelvoDll3::variantNodo(nodo),
                vb::Variant(Validazione::stato().validazioneCompleta)};
    classe->call(QStringLiteral("Init"), a);
    return classe->get(QStringLiteral("Esito")).toBool();
}

// A function of the outside DIA component; its creation has no fallback.
bool funzioneDIAP(const QString& nome, const Validazione::PraticaPtr& pratica, xml::Document& documento,
                  const QStringList& argomenti, const xml::Node& nodo) {
    const com::ObjectPtr dia = com::createObject(QStringLiteral("zelvoDIA.clsValidazioneDIAP"));
    if (!dia) throw vb::Errore(vb::err::ComponenteNonCrea, QStringLiteral("zelvoDIA.clsValidazioneDIAP"));
    // The function name travels as an argument, since all DIA functions go through the one method
    // FunzioneDIAP. Here the database comes before the filing, the reverse of the check classes.
    com::Args a{vb::Variant(std::static_pointer_cast<vb::Object>(Validazione::contesto().db)),
                vb::Variant(std::static_pointer_cast<vb::Object>(pratica)), vb::Variant(nome),
                newZelvoDll3::variantNodo(nodo), newZelvoDll3::variantTesti(argomenti),
                newZelvoDll3::variantDocumento(documento)};
    return dia->call(QStringLiteral("FunzioneDIAP"), a).toBool();
}

using Percorso = EsitoPtr (*)(const Validazione::PraticaPtr&, xml::Document&);

// The element is still in its report (a walk before may have removed it or
// one of its ancestors).
bool nelRapporto(const xml::Node& e) {
    // Climbs to the topmost node. For an element still in place that is the document; for one cut
    // off, it is the element itself or the removed ancestor.
    xml::Node n = e;
    for (xml::Node padre = n.parentNode(); !padre.isNull(); padre = padre.parentNode()) n = padre;
    return n.nodeType() == xml::NODE_DOCUMENT;
}

// Of the elements of one name taken with a controllo, those with valido "1"
// now, in document order, taken before any of them runs: what
// "//nome[@valido='1' and @controllo!='']" selects on the report.
xml::NodeList validi(const xml::NodeList& elementi) {
    xml::NodeList scelti;
    for (const xml::Node& e : elementi)
        if (e.getAttribute(QStringLiteral("valido")) == QLatin1String("1") && nelRapporto(e)) scelti.append(e);
    return scelti;
}

// The walk over those elements: every outcome that is not OK is carried up
// and folded into the total; elements left valid and empty go.
EsitoPtr cammina(const Validazione::PraticaPtr& pratica, xml::Document& documento, const xml::NodeList& elementi,
                 bool vuotoSenzaFigli) {
    auto totale = std::make_shared<EsitoValidazione>(newZelvoDll3::OK);
    // The list is fixed before the first element runs, so an element whose valido is changed by an
    // earlier one's checks is still evaluated.
    for (const xml::Node& elemento : validi(elementi)) {
        EsitoPtr esito = EsecuzioneFunzioniControllo(pratica, elemento, documento);
        // A failed evaluation counts as errors, for the panels too.
        if (!esito) esito = std::make_shared<EsitoValidazione>(newZelvoDll3::ERRORI);
        if (esito->Esito() != newZelvoDll3::OK) {
            // Must come before the removal below: once detached, the element has no parent to
            // climb to and its ancestors would miss the outcome.
            PropagaEsito(elemento, esito->Esito());
            totale = totale->AndEsito(esito);
        }
        // A panel is empty when it has no child nodes, fields and sub-panels when they have no
        // text.
        const bool vuoto = vuotoSenzaFigli ? !elemento.hasChildNodes() : elemento.text().isEmpty();
        // valido is read again because the checks may have changed it: an empty element that is no
        // longer "1" stays in the report.
        if (vuoto && elemento.getAttribute(QStringLiteral("valido")) == QLatin1String("1")) {
            xml::Node padre = elemento.parentNode();
            // Removing a field can leave its panel without children, and a panel walk that runs
            // afterwards can then remove the panel as well.
            if (!padre.isNull()) padre.removeChild(elemento);
        }
    }
    return totale;
}

}  // namespace

// Tries each name first as a built-in function, then as a DIA function, and last as a check class.
// Items are cut one at a time, so a malformed one raises its error only if the run reaches it.
EsitoPtr EsecuzioneFunzioniControllo(const PraticaPtr& pratica, xml::Node nodo, xml::Document& documento) {
    Validazione::Contesto& contesto = Validazione::contesto();
    try {
        auto esito = std::make_shared<EsitoValidazione>(newZelvoDll3::OK);
        newZelvoDll3::Scripting& funzioni = Validazione::funzioniRegole();
        // The rule functions object is obtained from Validazione, not created here, so the
        // database and filing of this run are set on it before any function is called.
        funzioni.setDatabaseValidazione(contesto.db);
        funzioni.setPratica(pratica);
        fc::Chiamata chiamata{funzioni,
                              pratica,
                              contesto.db,
                              documento,
                              nodo,
                              Validazione::stato().validazioneCompleta,
                              globali().normalizzatorePresente};
        for (const QString& testo : vb::split(nodo.getAttribute(QStringLiteral("controllo")), QStringLiteral(";"))) {
            const Voce voce = taglia(testo);
            const fc::Funzione* f = fc::cerca(voce.nome);
            if (f) {
                // A function that need not run here is skipped and leaves the outcome as it was.
                if (fc::daEseguire(*f, chiamata, voce.argomenti)) {
                    const fc::Risultato r = f->esegui(chiamata, voce.argomenti);
                    if (f->piega == fc::Piega::FermaSe) {
                        // Ends the expression with the outcome so far. That is still OK, because
                        // any other outcome would already have left the loop at its end.
                        if (r.condizione) break;
                    } else if (f->piega == fc::Piega::AndEsito) {
                        esito = esito->AndEsito(r.esito);
                    } else {
                        esito = esito->AndBool(r.condizione);
                    }
                    // The date check follows only when the function itself left the outcome OK,
                    // and it can still turn that outcome bad.
                    if (f->dopoControlloDate && esito->Esito() == newZelvoDll3::OK)
                        esito = esito->AndBool(controlloDate(pratica, documento, voce.argomenti, nodo));
                }
            } else if (fc::tipoDi(voce.nome) == fc::Tipo::DIAP) {
                esito = esito->AndBool(funzioneDIAP(voce.nome, pratica, documento, voce.argomenti, nodo));
            } else {
                const std::optional<bool> r = classeControllo(voce.nome, pratica, documento, voce.argomenti, nodo);
                if (!r) {
                    newZelvoDll3::rapporto::avviso(documento, QStringLiteral("ERR-") + voce.nome,
                                                   QStringLiteral("Manca la classe per il controllo di validazione ") + voce.nome);
                }
                // A class that could not be created counts as a failed check, so the loop stops at
                // the test below.
                esito = esito->AndBool(r.value_or(false));
            }
            if (esito->Esito() != newZelvoDll3::OK) break;
        }
        return esito;
    } catch (const vb::Errore& e) {
        // A lost connection goes on to the caller; turned into nullptr, it would be counted by
        // cammina as errors of the element, and the walk would go on.
        if (Validazione::collegamentoPerso(e)) throw;
        // taglia raises the same number for an item without "(", so the box appears for that too,
        // not only for missing arguments.
        if (e.number() == vb::err::IndiceFuoriIntervallo && contesto.mostraMessaggi)
            ui::msgBox(QStringLiteral("Funzione con numero errato di parametri"), ui::vbCritical,
                       QStringLiteral("EsecuzioneFunzioniControllo"));
        return nullptr;
    } catch (const std::exception&) {
        // Other exceptions end in the same nullptr, but without a box.
        return nullptr;
    }
}

void LeggiInAnticipo(const DaControllare& elementi) {
    const dao::DatabasePtr& db = Validazione::contesto().db;
    // Without a server there is no round trip to save, so the functions do their own lookups as
    // they run.
    if (!db || !db->onServer()) return;
    std::vector<std::pair<QString, dao::Params>> letture;
    // The filter is applied here before the walkers run and may differ from theirs later. A
    // difference costs an unneeded reading or leaves one to the function itself.
    for (const xml::NodeList* lista : {&elementi.campi, &elementi.sottoriquadri, &elementi.riquadri})
        for (const xml::Node& elemento : validi(*lista)) {
            const QString valore = elemento.text();
            for (const QString& testo : vb::split(elemento.getAttribute(QStringLiteral("controllo")), QStringLiteral(";"))) {
                // The try surrounds a single item, so a malformed one does not stop the lookups of
                // the items after it.
                try {
                    const Voce voce = taglia(testo);
                    if (auto l = fc::lettura(voce.nome, *db, voce.argomenti, valore)) letture.push_back(std::move(*l));
                } catch (const std::exception&) {
                    // The walker meets it.
                }
            }
        }
    db->readTogether(letture);
}

// The report's elements with a controllo, in document order, by name (the
// report has no namespaces), found by one walk instead of a path query over
// the whole tree.
DaControllare ElementiDaControllare(const xml::Document& documento) {
    DaControllare d;
    for (xml::Node& e : documento.getElementsWithAttribute(QStringLiteral("controllo"))) {
        // The search finds elements by the presence of the attribute; one that is present but
        // empty holds no expression and is left out.
        if (e.getAttribute(QStringLiteral("controllo")).isEmpty()) continue;
        const QString nome = e.nodeName();
        // Names are compared exactly, and elements with any other name are dropped even if they
        // have a controllo.
        if (nome == QLatin1String("campo"))
            d.campi.append(std::move(e));
        else if (nome == QLatin1String("sottoriquadro"))
            d.sottoriquadri.append(std::move(e));
        else if (nome == QLatin1String("riquadro"))
            d.riquadri.append(std::move(e));
    }
    return d;
}

EsitoPtr ControlloCampiDaScript(const PraticaPtr& pratica, xml::Document& documento, const xml::NodeList& elementi) {
    return cammina(pratica, documento, elementi, false);
}

EsitoPtr ControlloCampiDaScript(const PraticaPtr& pratica, xml::Document& documento) {
    // Walks the whole report to use one of the three lists; with several walkers in a row, the
    // overload taking a list avoids repeating that.
    return ControlloCampiDaScript(pratica, documento, ElementiDaControllare(documento).campi);
}

EsitoPtr ControlloDaScript(const PraticaPtr& pratica, xml::Document& documento, const xml::NodeList& elementi) {
    try {
        return cammina(pratica, documento, elementi, false);
    } catch (const std::exception& e) {
        // Rethrown before any box is shown, so that a lost connection is not reported as a script
        // error.
        if (Validazione::collegamentoPerso(e)) throw;
        if (Validazione::contesto().mostraMessaggi)
            ui::msgBox(QStringLiteral("Errore su funzione ControlloDaScript"), ui::vbInformation);
        return nullptr;
    }
}

EsitoPtr ControlloDaScript(const PraticaPtr& pratica, xml::Document& documento) {
    try {
        // The inner overload already traps failures of the walk and returns nullptr, so this
        // handler serves failures while collecting the elements and no second box appears.
        return ControlloDaScript(pratica, documento, ElementiDaControllare(documento).sottoriquadri);
    } catch (const std::exception& e) {
        if (Validazione::collegamentoPerso(e)) throw;
        if (Validazione::contesto().mostraMessaggi)
            ui::msgBox(QStringLiteral("Errore su funzione ControlloDaScript"), ui::vbInformation);
        return nullptr;
    }
}

EsitoPtr ControlloRiquadriDaScript(const PraticaPtr& pratica, xml::Document& documento, const xml::NodeList& elementi) {
    // true selects the test on child nodes, so a panel is kept as long as anything is left inside
    // it.
    return cammina(pratica, documento, elementi, true);
}

EsitoPtr ControlloRiquadriDaScript(const PraticaPtr& pratica, xml::Document& documento) {
    return ControlloRiquadriDaScript(pratica, documento, ElementiDaControllare(documento).riquadri);
}

void PropagaEsito(xml::Node nodo, long valore) {
    if (nodo.isNull() || nodo.nodeName() == QLatin1String("pratica")) return;
    const EsitoValidazione aggiunto(valore);
    // Stops below pratica, or at the document if there is no pratica above. An ancestor whose
    // valido thereby stops being "1" is passed over by a walk that starts later.
    for (xml::Node padre = nodo.parentNode(); !padre.isNull() && padre.nodeType() == xml::NODE_ELEMENT &&
                                              padre.nodeName() != QLatin1String("pratica");
         padre = padre.parentNode()) {
        const QString valido = padre.getAttribute(QStringLiteral("valido"));
        const EsitoValidazione attuale(Stringa::StringaVuota(vb::Variant(valido)) ? newZelvoDll3::OK
                                                                                    : static_cast<long>(vb::val(valido)));
        // Folded with the value already there instead of overwriting it, so outcomes from several
        // children add up. The attribute is written even where it was absent.
        padre.setAttribute(QStringLiteral("valido"), QString::number(attuale.AndEsito(&aggiunto)->Esito()));
    }
}

}  // namespace EspressioniControllo
