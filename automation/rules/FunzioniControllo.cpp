/*
 * Binds the names used in control expressions to calls on the Scripting object, so that a rule can
 * be run knowing only its name and text arguments. A row holds the conditions for running the
 * rule, the way its result is folded and a lambda that converts the arguments and makes the call.
 * The order is cerca, then daEseguire, then esegui, because the lambdas do not test their row's
 * conditions again. Names without a row are sorted by tipoDi.
 */
#include "automation/rules/FunzioniControllo.h"

#include "core/common/Stringa.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3::funzioniControllo {

namespace {

// Argument i of the item; an item without it raises 9.
const QString& argomento(const QStringList& a, int i) {
    if (i >= a.size()) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    return a.at(i);
}
// For optional arguments: a missing one gives an empty text where argomento would raise.
QString seDato(const QStringList& a, int i) { return i < a.size() ? a.at(i) : QString(); }
// The conversion goes through Variant to get its rules and errors; the result is a 16-bit number.
int16_t intero(const QString& t) { return vb::Variant(t).toInteger(); }

// Rows folded by AndBool or FermaSe read only condizione, so esito stays null.
Risultato booleano(bool b) { return Risultato{b, nullptr}; }

// The filing of the call; a call without one raises 91.
Pratica& praticaDi(const Chiamata& c) {
    if (!c.pratica) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *c.pratica;
}

using Esegui = std::function<Risultato(Chiamata&, const QStringList&)>;

// The defaults suit a plain yes/no rule; a row names a fold or the date flag only where it
// differs.
Funzione riga(const char* nome, unsigned condizione, Esegui esegui, Piega piega = Piega::AndBool, bool dopoDate = false) {
    return Funzione{QString::fromLatin1(nome), condizione, piega, dopoDate, std::move(esegui)};
}

QList<Funzione> costruisci() {
    const unsigned T = TestoPresente, C = SoloCompleta;
    QList<Funzione> t;
    t << riga("RangeValidoOccorrenze", Sempre, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.RangeValidoOccorrenze(argomento(a, 0), intero(argomento(a, 1)), intero(argomento(a, 2)),
                                                         intero(argomento(a, 3)), c.nodo));
    });
    // messaggio is a local copy, so whatever the rule does to it never reaches the item's
    // arguments.
    t << riga("ValutaQuoteAzioni", T, [](Chiamata& c, const QStringList& a) {
        QString messaggio = seDato(a, 1);
        return booleano(c.funzioni.ValutaQuoteAzioni(argomento(a, 0), praticaDi(c).Quote(), c.nodo, messaggio));
    });
    t << riga("AnnoNascitaCorretto", T, [](Chiamata& c, const QStringList&) { return booleano(c.funzioni.AnnoNascitaCorretto(c.nodo)); });
    t << riga("CampoIMF", T, [](Chiamata& c, const QStringList&) { return booleano(c.funzioni.campoIMF(c.nodo)); });
    t << riga("CampoEUID", T, [](Chiamata& c, const QStringList&) { return booleano(c.funzioni.campoEUID(c.nodo)); });
    // The only row with dopoControlloDate set. The lambda runs just the field's own check; the
    // flag tells the engine that the date class has to follow.
    t << riga(
        "CampoData", T, [](Chiamata& c, const QStringList&) { return booleano(c.funzioni.CampoData(c.nodo)); }, Piega::AndBool,
        true);
    t << riga("CampoNumerico", T, [](Chiamata& c, const QStringList&) { return booleano(c.funzioni.CampoNumerico(c.nodo)); });
    t << riga("EsistenzaInQuery", C | T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.EsistenzaInQuery(c.db, argomento(a, 0), argomento(a, 1), argomento(a, 2), c.nodo));
    });
    // The optional third argument defaults to 0. lettura repeats this default and conversion, so
    // change both together, or the read made ahead will differ from the one made here.
    t << riga("EsistenzaInTabella", C | T, [](Chiamata& c, const QStringList& a) {
        const int16_t lunghezza = a.size() > 2 ? intero(a.at(2)) : 0;
        return booleano(c.funzioni.EsistenzaInTabella(c.db, argomento(a, 0), argomento(a, 1), c.nodo, lunghezza));
    });
    t << riga("CaratteriValidi", C | T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.CaratteriValidi(argomento(a, 0), c.nodo));
    });
    t << riga("CodiceValido", C | T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.CodiceValido(argomento(a, 0), c.nodo));
    });
    t << riga("Confronto", C | T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.Confronto(argomento(a, 0), c.nodo));
    });
    // The argument count also decides whether the row runs: in a single-form run an item with one
    // argument is skipped, while one with two goes ahead, its second converted to the flag.
    t << riga("SingoloValoreSe", T | CompletaSeUnArgomento, [](Chiamata& c, const QStringList& a) {
        const bool riquadro = a.size() > 1 && vb::Variant(a.at(1)).toBool();
        return booleano(c.funzioni.SingoloValoreSe(argomento(a, 0), c.nodo, riquadro));
    });
    t << riga("EsisteAlmenoUnoSe", C | T, [](Chiamata& c, const QStringList& a) {
        // This call has no parameter for the filing, so it is handed to the Scripting object
        // first; the order of the two lines matters.
        c.funzioni.setPratica(c.pratica);
        return booleano(c.funzioni.EsisteAlmenoUnoSe(argomento(a, 0), argomento(a, 1), c.nodo));
    });
    // TestoPresente is absent, so a blank element is evaluated too. In a single-form run
    // daEseguire reads argument 1 before this lambda does, so an item lacking it already raises 9
    // there.
    t << riga("Dipendenza", AmbitoSeParziale, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.Dipendenza(argomento(a, 0), argomento(a, 1), c.nodo, seDato(a, 2)));
    });
    t << riga("DipendenzaFG", C, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.DipendenzaFG(argomento(a, 0), argomento(a, 1), c.nodo, praticaDi(c), seDato(a, 2)));
    });
    t << riga(
        "FermaSe", Sempre,
        [](Chiamata& c, const QStringList& a) {
            // Filled for EvalBool's sake and then dropped: only the truth value counts, and here
            // True means stop, not valid.
            QString descrizione;
            return booleano(c.funzioni.EvalBool(argomento(a, 0), c.nodo, descrizione));
        },
        Piega::FermaSe);
    t << riga("SedeCompetenzaValida", C | T, [](Chiamata& c, const QStringList&) {
        return booleano(c.funzioni.SedeCompetenzaValida(c.nodo));
    });
    t << riga("CodiceValidoSE", T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.CodiceValidoSE(argomento(a, 0), c.nodo));
    });
    t << riga("ConfrontaCFRecCoda", T | CodiceFiscaleImpresa, [](Chiamata& c, const QStringList& a) {
        // daEseguire has found this tax code not blank, which is why it is passed on without
        // another test.
        const QString cf = praticaDi(c).GetDatiImpresa()->CodFiscal;
        return booleano(c.funzioni.ConfrontaCFRecCoda(argomento(a, 0), cf, c.nodo, argomento(a, 1)));
    });
    t << riga("CodiceValidoXModBase", C | T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.CodiceValidoXModBase(argomento(a, 0), c.nodo, seDato(a, 1)));
    });
    t << riga("ControlloP19", C | T, [](Chiamata& c, const QStringList&) {
        return booleano(c.funzioni.ControlloP19(c.nodo, c.rapporto));
    });
    t << riga("LimitiLunghezza", T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.LimitiLunghezza(argomento(a, 0), argomento(a, 1), c.nodo));
    });
    t << riga("LimitiNRighe", T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.LimitiNRighe(argomento(a, 0), argomento(a, 1), argomento(a, 2), c.nodo));
    });
    t << riga("CoerenzaLookup", T, [](Chiamata& c, const QStringList& a) {
        return booleano(
            c.funzioni.CoerenzaLookup(argomento(a, 0), argomento(a, 1), argomento(a, 2), argomento(a, 3), c.nodo));
    });
    t << riga("RangeCodiciValidi", T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.RangeCodiciValidi(argomento(a, 0), c.nodo));
    });
    // The verdict is in esito, so condizione is fixed at true and the fold is AndEsito. All seven
    // arguments are required, and a blank element is not skipped, as the row asks only for the
    // address library.
    t << riga(
        "Vavavuzidadevev", Normalizzatore,
        [](Chiamata& c, const QStringList& a) {
            return Risultato{true, c.funzioni.Vavavuzidadevev(argomento(a, 0), argomento(a, 1), argomento(a, 2),
                                                              argomento(a, 3), argomento(a, 4), argomento(a, 5),
                                                              argomento(a, 6), c.nodo)};
        },
        Piega::AndEsito);
    t << riga("ErroreSe", T, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.ErroreSe(argomento(a, 0), c.nodo, argomento(a, 1)));
    });
    t << riga("SeCittadinoUE", Sempre, [](Chiamata& c, const QStringList& a) {
        return booleano(c.funzioni.SeCittadinoUE(c.nodo, argomento(a, 0), c.rapporto));
    });
    t << riga("ControlloVE28", Sempre, [](Chiamata& c, const QStringList&) {
        return booleano(c.funzioni.ControlloVE28(c.nodo, c.rapporto));
    });
    t << riga("ValutaTipoDichiarazione", Sempre, [](Chiamata& c, const QStringList&) {
        return booleano(c.funzioni.ValutaTipoDichiarazione(c.nodo, c.rapporto));
    });
    // Here and in the next row the filing pointer is passed as it is, without praticaDi, so a null
    // one raises no 91 at this point.
    t << riga("ValutaCapitaleSociale", Sempre, [](Chiamata& c, const QStringList&) {
        return booleano(c.funzioni.ValutaCapitaleSociale(c.nodo, c.rapporto, c.pratica));
    });
    t << riga("ValutaCapitaleSocialeRiq", Sempre, [](Chiamata& c, const QStringList&) {
        return booleano(c.funzioni.ValutaCapitaleSocialeRiq(c.nodo, c.rapporto, c.pratica));
    });
    return t;
}

}  // namespace

const QList<Funzione>& tabella() {
    // Built once, on the first call, and never changed afterwards; the pointers returned by cerca
    // therefore stay valid.
    static const QList<Funzione> t = costruisci();
    return t;
}

const Funzione* cerca(const QString& nome) {
    for (const Funzione& f : tabella())
        if (f.nome == nome) return &f;
    return nullptr;
}

// Each flag can only veto, so Sempre (0) passes straight through and combined flags must all hold.
// SingoloValoreSe carries 1 + 4 = 5: a filled element with one argument passes the first test,
// then is refused by the third unless the run is complete. The order matters too: a blank element
// returns false before the later tests can raise for a missing argument or filing.
bool daEseguire(const Funzione& f, Chiamata& c, const QStringList& argomenti) {
    if ((f.condizione & TestoPresente) && Stringa::StringaVuota(vb::Variant(c.nodo.text()))) return false;
    if ((f.condizione & SoloCompleta) && !c.validazioneCompleta) return false;
    if ((f.condizione & CompletaSeUnArgomento) && argomenti.size() <= 1 && !c.validazioneCompleta) return false;
    // The scope is asked only in a single-form run; a complete run does not read argument 1 here.
    if ((f.condizione & AmbitoSeParziale) && !c.validazioneCompleta &&
        !c.funzioni.AmbitoStessoModello(argomento(argomenti, 1), c.nodo))
        return false;
    if (f.condizione & CodiceFiscaleImpresa) {
        if (Stringa::StringaVuota(vb::Variant(praticaDi(c).GetDatiImpresa()->CodFiscal))) return false;
    }
    if ((f.condizione & Normalizzatore) && !c.normalizzatorePresente) return false;
    return true;
}

Tipo tipoDi(const QString& nome) {
    // The table comes first, so a built-in name wins over the DIAP_ test. Because cerca counts
    // letter case, "campodata" is not built in and ends up as ClasseControllo.
    if (cerca(nome)) return Tipo::Integrata;
    if (nome.contains(QLatin1String("DIAP_"), Qt::CaseInsensitive)) return Tipo::DIAP;
    return Tipo::ClasseControllo;
}

QString identificativoClasse(const QString& nome) { return QStringLiteral("NewZelvoDll3.cls") + nome; }

// Only builds the query and its parameters from the given value; it does not consult daEseguire,
// so a caller that wants the row's conditions respected must test them itself.
std::optional<std::pair<QString, dao::Params>> lettura(const QString& nome, dao::Database& db, const QStringList& argomenti,
                                                       const QString& valore) {
    if (nome != QLatin1String("EsistenzaInTabella")) return std::nullopt;
    const int16_t lunghezza = argomenti.size() > 2 ? intero(argomenti.at(2)) : 0;
    return Scripting::letturaEsistenzaInTabella(db, argomento(argomenti, 0), argomento(argomenti, 1), valore, lunghezza);
}

}  // namespace newZelvoDll3::funzioniControllo
