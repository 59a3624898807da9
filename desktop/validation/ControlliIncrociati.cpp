// The cross-form pass and its fixed checks of capital, offices and
// representatives (checks 1 to 5).

#include "desktop/validation/ControlliIncrociati.h"

#include "automation/model/OggettiVariant.h"
#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "desktop/validation/EspressioniControllo.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace ControlliIncrociati {

namespace {

using newZelvoDll3::EsitoValidazione;

// Every finding of checks 1 to 5 goes out under the one code ERR-05, so only the text tells them
// apart. Writing the avviso does not fail the check: the caller must still return false.
void avvisoIncrociato(xml::Document& documento, const QString& testo) {
    newZelvoDll3::rapporto::avviso(documento, QStringLiteral("ERR-05"), testo);
}

// Tests for the element alone: a field that is there with empty text counts as present, while
// numeroDi reads the same field as 0.
bool presente(xml::Document& d, const QString& xpath) { return !d.selectSingleNode(xpath).isNull(); }

// A field's text that is no number: the check names the field and fails.
struct NonNumerico {
    // Holds the node rather than its text, because the handler in CoerenzaCapitaleElencoSoci also
    // needs the field's title, its coordinates and its enclosing panel for the message.
    xml::Node campo;
};

// A missing field and an empty one both read as 0. Text that textToNumber rejects throws
// NonNumerico, so the callers must stay inside the try block of CoerenzaCapitaleElencoSoci.
double numeroDi(const xml::Node& campo) {
    if (campo.isNull()) return 0;
    const QString testo = campo.text();
    if (testo.isEmpty()) return 0;
    double valore = 0;
    if (!vb::textToNumber(testo, &valore)) throw NonNumerico{campo};
    return valore;
}

// Reads the first match in the document only. If several forms of the same code hold the field,
// the later ones are ignored.
double primoNumero(xml::Document& d, const QString& xpath) { return numeroDi(d.selectSingleNode(xpath)); }

// The descendant-or-self step finds the field at whatever depth under the panel, so one lying
// inside a nested element is matched as well as a direct child. With S, 3 and 55 the path selects
// the fields 55 below panel 3 of all the S forms.
QString campoCapitale(const QString& modulo, const QString& riquadro, const QString& z) {
    return QStringLiteral("pratica/modulo[@codice='") + modulo + QStringLiteral("']/riquadro[@y='") + riquadro +
           QStringLiteral("']/descendant-or-self::campo[@z='") + z + QStringLiteral("']");
}

// Does the comparison for check 1 once the caller has settled that it applies. The caller admits
// only bases 2 and 4, so the else branch means 4. It returns true when there is nothing to
// compare, adds at most one finding, and lets NonNumerico escape.
bool capitaleCoerente(const Validazione::PraticaPtr& pratica, xml::Document& d) {
    const QString base = pratica->ModBase();
    double versato = 0, centesimi = 0;
    if (base == QLatin1String("2")) {
        // Without the amount field there is no declared capital to hold against the partners list,
        // so the check passes.
        if (!presente(d, campoCapitale(QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("30")))) return true;
        versato = primoNumero(d, campoCapitale(QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("30")));
        // Field 37 is only a switch: its presence lets the cents be read from field 35. Without
        // it, or with an amount of 0, the cents stay 0 whatever field 35 holds.
        if (versato > 0 && presente(d, campoCapitale(QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("37"))))
            centesimi = primoNumero(d, campoCapitale(QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("35")));
    } else {
        if (!presente(d, campoCapitale(QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("620")))) return true;
        versato = primoNumero(d, campoCapitale(QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("620")));
        // One switch for two amounts: field 545 decides whether cents are read both for the
        // paid-in amount (625) and for the subscribed one (615).
        const bool decimali = presente(d, campoCapitale(QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("545")));
        if (versato > 0 && decimali)
            centesimi = primoNumero(d, campoCapitale(QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("625")));
        const double sottoscritto = primoNumero(d, campoCapitale(QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("610")));
        double centesimiSottoscritto = 0;
        if (sottoscritto > 0 && decimali)
            centesimiSottoscritto = primoNumero(d, campoCapitale(QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("615")));
        // The subscribed capital is compared only when it is positive and an S form carries panel
        // 86. If that panel lacks field 10, capitale reads as 0 and the comparison below fails.
        if (sottoscritto > 0 && presente(d, QStringLiteral("pratica/modulo[@codice='S']/riquadro[@y='86']"))) {
            const double capitale = primoNumero(d, campoCapitale(QStringLiteral("S"), QStringLiteral("86"), QStringLiteral("10")));
            double centesimiCapitale = 0;
            if (capitale > 0 && presente(d, campoCapitale(QStringLiteral("S"), QStringLiteral("86"), QStringLiteral("50"))))
                centesimiCapitale = primoNumero(d, campoCapitale(QStringLiteral("S"), QStringLiteral("86"), QStringLiteral("15")));
            // Units and cents are compared separately, with no carry between them. A mismatch ends
            // the check here, so the partners list is not looked at in the same run.
            if (sottoscritto != capitale || centesimiSottoscritto != centesimiCapitale) {
                avvisoIncrociato(d, QStringLiteral("Il capitale sottoscritto nel Mod. S2 deve coincidere al capitale sociale "
                                                   "dichiarato nel Mod. S"));
                return false;
            }
        }
    }
    // Cents become a fraction of the unit: 10000 with 50 cents gives 10000.5.
    const double dichiarato = centesimi / 100 + versato;
    const xml::NodeList soci = d.selectNodes(campoCapitale(QStringLiteral("S"), QStringLiteral("3"), QStringLiteral("55")));
    // The check passes when the list has no field 55 at all. If the fields exist but are empty,
    // their sum is 0 and is still compared with the declared amount.
    if (soci.isEmpty()) return true;
    double versatoSoci = 0, centesimiSoci = 0;
    for (const xml::Node& c : soci)
        if (!c.text().isEmpty()) versatoSoci += numeroDi(c);
    // Cents are added up as whole numbers and divided once, which carries them into the units. Two
    // partners with 4999 and 5000 units and 50 cents each give 9999 + 100 / 100 = 10000, matching
    // a declared 10000 without cents.
    for (const xml::Node& c : d.selectNodes(campoCapitale(QStringLiteral("S"), QStringLiteral("3"), QStringLiteral("65"))))
        if (!c.text().isEmpty()) centesimiSoci += numeroDi(c);
    const double elenco = versatoSoci + centesimiSoci / 100;
    if (dichiarato != elenco) {
        avvisoIncrociato(d, base == QLatin1String("2")
                                ? QStringLiteral("Il Versato indicato nell'elenco soci non corrisponde al Versato inserito nel Mod. S1 Riq. 8")
                                : QStringLiteral("Il Versato indicato nell'elenco soci non corrisponde al Versato inserito nel Mod. S2 Riq. 8"));
        return false;
    }
    return true;
}

int conta(xml::Document& d, const QString& xpath) { return static_cast<int>(d.selectNodes(xpath).size()); }

}  // namespace

// No failure cuts the pass short: each check is evaluated as an argument before its result is
// folded in, so one run collects the findings of them all. Moving a call changes the order of the
// findings, and around the DicePerche calls it also changes which findings get an explanation.
EsitoPtr ControlliIncrociati(const PraticaPtr& pratica, xml::Document& documento) {
    using namespace EspressioniControllo;
    // A missing filing is a run-time error for the caller, not a finding in the report.
    if (!pratica) throw vb::Errore(vb::err::OggettoNonImpostato);
    const dao::DatabasePtr db = Validazione::contesto().db;
    // A walker without an outcome counts as errors.
    auto piega = [](EsitoPtr esito, EsitoPtr altro) {
        // A null outcome is replaced by ERRORI before folding, so a walker that gives none can't
        // pass as a success.
        return esito->AndEsito(altro ? altro : std::make_shared<EsitoValidazione>(newZelvoDll3::ERRORI));
    };
    // Nothing below adds a controllo to the report: one walk finds the
    // elements of the three walkers.
    const DaControllare daControllare = ElementiDaControllare(documento);
    LeggiInAnticipo(daControllare);
    EsitoPtr esito = ControlloCampiDaScript(pratica, documento, daControllare.campi);
    esito = piega(esito, ControlloDaScript(pratica, documento, daControllare.sottoriquadri));
    esito = esito->AndBool(ControlloDichiarazioniPreposto(documento));
    esito = esito->AndBool(ControlloConferimenti(documento));
    esito = esito->AndBool(ControlloCodiceAziendaINPS(documento));
    // Uses the panel list gathered before the checks above ran. A check placed earlier that added
    // or removed panels would leave this list out of step with the report.
    esito = piega(esito, ControlloRiquadriDaScript(pratica, documento, daControllare.riquadri));
    esito = esito->AndBool(ControlloModuliInpsDM(pratica, documento));
    const bool inpsDM = pratica->IsEnteDestinatario(QStringLiteral("inps-dm"));
    // Counted after ControlloModuliInpsDM, which has already explained its own finding. Counting
    // before that call would append the same sentence to it twice.
    const int primaInpsDM = conta(documento, QStringLiteral("/pratica/avviso"));
    if (inpsDM) {
        esito = esito->AndBool(ControlloReferenteIntermediario(pratica, documento));
        // DM1 does not go through EseguiClasseControllo because its absence is reported with its
        // own code and text. The sequence is otherwise the same: Init with four arguments, then
        // Esito.
        const com::ObjectPtr dm1 = com::createObject(QStringLiteral("NewZelvoDll3.clsContrDM1"));
        if (dm1) {
            com::Args a{vb::Variant(std::static_pointer_cast<vb::Object>(pratica)),
                        vb::Variant(std::static_pointer_cast<vb::Object>(db)), newZelvoDll3::variantDocumento(documento),
                        newZelvoDll3::variantTesti({})};
            dm1->call(QStringLiteral("Init"), a);
            esito = esito->AndBool(dm1->get(QStringLiteral("Esito")).toBool());
        } else {
            esito = esito->AndBool(false);
            newZelvoDll3::rapporto::avviso(documento, QStringLiteral("ERR-DM1"),
                                           QStringLiteral("Manca la classe per il controllo di validazione DM1"));
        }
    }
    // When the filing does not go to inps-dm, nothing was added since the count, so this call
    // changes no finding.
    DicePerche(documento, primaInpsDM, kPercheInpsDM);
    // Starts empty but is shared by the calls below. EseguiClasseControllo overwrites it with what
    // Init leaves in the fourth argument, so whatever one class puts there reaches the next.
    QStringList nessuno;
    if (inpsDM && pratica->IsEnteDestinatario(QStringLiteral("ae"))) {
        // A fresh count, so that the findings of VE30 get only their own explanation and the
        // earlier ones are left alone.
        const int prima = conta(documento, QStringLiteral("/pratica/avviso"));
        esito = esito->AndBool(EseguiClasseControllo(pratica, QStringLiteral("clsContrVE30"), db, documento, nessuno));
        DicePerche(documento, prima,
                   QStringLiteral(" Lo richiede la finestra \"Comunicazione unica\": la pratica è inviata a \"INPS gestione "
                                  "imprese con dipendenti\" e all'\"Agenzia delle Entrate\", e la casella \"La sede operativa "
                                  "coincide con la sede legale dell'impresa\" non è spuntata."));
    }
    // VE32 and VE33 run for every filing, whatever bodies it is sent to, and their findings get no
    // added explanation.
    esito = esito->AndBool(EseguiClasseControllo(pratica, QStringLiteral("clsContrVE32"), db, documento, nessuno));
    esito = esito->AndBool(EseguiClasseControllo(pratica, QStringLiteral("clsContrVE33"), db, documento, nessuno));
    esito = esito->AndBool(ControlloOccorrenzeIVA(pratica, documento));
    esito = esito->AndBool(ControlloCaricheIVA(pratica, documento));
    esito = esito->AndBool(ControlloRappresentante(pratica, documento));
    esito = esito->AndBool(ControlloArtigianiCommercio(pratica, documento));
    esito = esito->AndBool(CoerenzaCapitaleElencoSoci(pratica, documento));
    return esito;
}

// The class is found by name at run time, so a wrong name shows up only as an ERR-VE finding.
// parametri is both input and output; when the class can't be created it stays as it was.
bool EseguiClasseControllo(const PraticaPtr& pratica, const QString& nomeClasse, const dao::DatabasePtr& db,
                           xml::Document& documento, QStringList& parametri) {
    const com::ObjectPtr classe = com::createObject(QStringLiteral("NewZelvoDll3.") + nomeClasse);
    if (!classe) {
        newZelvoDll3::rapporto::avviso(documento, QStringLiteral("ERR-VE"),
                                       QStringLiteral("Manca la classe per il controllo di validazione: ") + nomeClasse);
        return false;
    }
    // The position of the arguments is the contract with Init: filing, database, report, texts.
    // The list must stay fourth, because it is read back from a[3] after the call.
    com::Args a{vb::Variant(std::static_pointer_cast<vb::Object>(pratica)), vb::Variant(std::static_pointer_cast<vb::Object>(db)),
                newZelvoDll3::variantDocumento(documento), newZelvoDll3::variantTesti(parametri)};
    classe->call(QStringLiteral("Init"), a);
    parametri = newZelvoDll3::testiDa(a[3]);
    // Esito is read only after Init has been given the filing and the report.
    return classe->get(QStringLiteral("Esito")).toBool();
}

bool CoerenzaCapitaleElencoSoci(const PraticaPtr& pratica, xml::Document& documento) {
    // The legal form comes from the filing's own database when it has one, and from the filing
    // object's property otherwise.
    const QString forma = pratica->database() ? Validazione::formaGiuridicaDi(*pratica->database(), pratica->Id()) : pratica->FormaGiuridicaImpresa();
    const QString base = pratica->ModBase();
    // Other legal forms and other base forms are outside this check and pass without a finding.
    if (!(forma == QLatin1String("SR") || forma == QLatin1String("SU") || forma == QLatin1String("SL") ||
          forma == QLatin1String("RR") || forma == QLatin1String("RS")) ||
        !(base == QLatin1String("4") || base == QLatin1String("2")))
        return true;
    if (!presente(documento, QStringLiteral("pratica/modulo[@codice='S']/riquadro[@y='3']"))) return true;
    try {
        // The first text that is no number stops the comparison, so one run names one such field.
        // Further ones appear only after it has been corrected.
        return capitaleCoerente(pratica, documento);
    } catch (const NonNumerico& n) {
        const QStringList c = newZelvoDll3::Scripting::CoordinateCampo(n.campo);
        // The field may lie deeper than a direct child of its panel, so the panel is searched
        // among the ancestors. If none is found the title stays empty and the message is still
        // written.
        const xml::Node riquadro = newZelvoDll3::rapporto::antenato(n.campo, "riquadro");
        const QString titolo = riquadro.isNull() ? QString() : riquadro.getAttribute(QStringLiteral("titolo"));
        avvisoIncrociato(documento, QStringLiteral("Il valore '") + n.campo.text() + QStringLiteral("' del campo ") +
                                        n.campo.getAttribute(QStringLiteral("titolo")) + QStringLiteral(" (") +
                                        c.join(QLatin1Char('-')) + QStringLiteral(", ") + titolo +
                                        QStringLiteral(") non è un numero: il capitale non può essere verificato"));
        return false;
    }
}

// Forms P and form 1 are tested independently, so one run can report both conflicts. Base forms
// outside the list pass at once.
bool ControlloArtigianiCommercio(const PraticaPtr& pratica, xml::Document& documento) {
    const QString base = pratica->ModBase();
    static const QStringList basi{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5"),
                                  QStringLiteral("C"), QStringLiteral("R"), QStringLiteral("6"), QStringLiteral("3")};
    if (!basi.contains(base)) return true;
    // A panel counts when it holds data: an empty optional panel is in the
    // report too, without fields, when its rule set gives it an expression.
    bool intp = false;
    for (const xml::Node& modulo : documento.selectNodes(QStringLiteral("pratica/modulo[@codice='P']")))
        if (modulo.selectNodes(QStringLiteral("riquadro[(@y='9' or @y='31') and *]")).size() == 2) {
            intp = true;
            break;
        }
    // Form 1 has its artisan panel at 6 instead of 9. This count runs over the whole report, not
    // form by form.
    const bool i1 = base == QLatin1String("1") &&
                    conta(documento, QStringLiteral("pratica/modulo[@codice='1']/riquadro[(@y='6' or @y='31') and *]")) == 2;
    if (intp)
        avvisoIncrociato(documento, QStringLiteral("Non possono esistere INTP di Nomina con compilati entrambi i riquadri (AA) "
                                                   "Dati Artigiani e (AC) INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO."));
    if (i1)
        avvisoIncrociato(documento, QStringLiteral("Non può esistere un I1 con compilati entrambi i riquadri (AA) Dati "
                                                   "Artigiani e (AC) INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO."));
    return !intp && !i1;
}

bool ControlloRappresentante(const PraticaPtr& pratica, xml::Document& documento) {
    const QString base = pratica->ModBase();
    if (!(base == QLatin1String("2") || (base == QLatin1String("R") && pratica->ModBaseTipo() == QLatin1String("1"))))
        return true;
    // One P form with the value S is enough. The field must be a direct child of panel 1, and more
    // than one representative is not reported here.
    if (!presente(documento, QStringLiteral("pratica/modulo[@codice='P']/riquadro[@y='1']/campo[@z='110' and text() = 'S']"))) {
        avvisoIncrociato(documento, QStringLiteral("È obbligatoria la presenza di un INTP con il campo Rappresentante "
                                                   "valorizzato a 'Sì' Riq. Dati Anagrafici(1)."));
        return false;
    }
    return true;
}

bool ControlloCaricheIVA(const PraticaPtr& pratica, xml::Document& documento) {
    const QString base = pratica->ModBase();
    if (base == QLatin1String("1") || base == QLatin1String("3") ||
        !presente(documento, QStringLiteral("pratica/modulo[@codice='A']")))
        return true;
    // The extra step in the path takes fields one element below the panel, not its direct
    // children. Only their presence counts, not their text, and one field from either group of
    // panels satisfies the check.
    const int16_t somma = static_cast<int16_t>(
        conta(documento, QStringLiteral("pratica/modulo[@codice='P']/riquadro[@y='7' or @y='27']/*/campo[(@z='110' or @z='150')]")) +
        conta(documento, QStringLiteral("pratica/modulo[@codice='P']/riquadro[@y='3' or @y='23']/*/campo[(@z='110' or @z='50')]")));
    if (somma == 0) {
        avvisoIncrociato(documento, QStringLiteral("È obbligatoria la presenza di un INTP con Riq. Cariche (3) o Altre cariche "
                                                   "(7) valorizzato."));
        return false;
    }
    return true;
}

bool ControlloReferenteIntermediario(const PraticaPtr& pratica, xml::Document& documento) {
    const QString base = pratica->ModBase();
    if (base == QLatin1String("3") || base == QLatin1String("1")) return true;
    // A filled field 40 in panel 26 or 57 calls for a referent, and a filled field 70 in panel 65
    // calls for an intermediary. Empty fields call for nothing.
    const int16_t iscrizioni = static_cast<int16_t>(
        conta(documento, QStringLiteral("pratica/modulo[@codice='C' or @codice='5']/riquadro[@y='26']/campo[@z='40' and (text() != '')]")) +
        conta(documento, QStringLiteral("pratica/modulo[@codice='C' or @codice='5']/riquadro[@y='57']/campo[@z='40' and (text() != '')]")));
    const int modifiche = conta(documento, QStringLiteral("pratica/modulo[@codice='4' or @codice='5' or @codice='6' or "
                                                          "@codice='C' or @codice='R']/riquadro[@y='65']/campo[@z='70' and (text() != '')]"));
    const bool referente = iscrizioni > 0, intermediario = modifiche > 0;
    // With neither role called for the check passes, even if the P forms name RD1 or RD2 several
    // times.
    if (!referente && !intermediario) return true;
    // Counts across all P forms together, so the same code given to two persons yields 2.
    auto carica = [&](const char* codice) {
        return conta(documento, QStringLiteral("pratica/modulo[@codice='P']/riquadro[@y='7' or @y='27']/*/campo[(@z='110' or "
                                               "@z='150') and (text() = '") +
                                    QLatin1String(codice) + QStringLiteral("')]"));
    };
    const int rd1 = carica("RD1"), rd2 = carica("RD2");
    // One entry per role, referent first: 0 is in order, 1 is missing, 2 is named more than once.
    int stati[2] = {0, 0};
    if (rd1 < 2 && rd2 < 2) {
        if (referente && rd1 == 0) stati[0] = 1;
        if (intermediario && rd2 == 0) stati[1] = 1;
    } else {
        // Once either code is repeated, only repetitions are reported. With RD1 twice and a
        // required RD2 absent, the states are 2 and 0, so the missing intermediary is not
        // mentioned in that run.
        if (rd1 > 1) stati[0] = 2;
        if (rd2 > 1) stati[1] = 2;
    }
    const char* nomi[2] = {"referente", "intermediario"};
    bool trovato = false;
    for (int h = 0; h < 2; ++h) {
        const QString nome = QLatin1String(nomi[h]);
        // The index gives the code's number, 0 for RD1 and 1 for RD2, so nomi and stati must keep
        // the same order.
        const QString numero = QString::number(h + 1);
        if (stati[h] == 1)
            avvisoIncrociato(documento, QStringLiteral("È obbligatoria la presenza di uno ed un solo ") + nome +
                                            QStringLiteral(" INPS (cod. RD") + numero +
                                            QStringLiteral(") all'interno di un Intercalare P."));
        else if (stati[h] == 2)
            avvisoIncrociato(documento, QStringLiteral("È possibile specificare solo una persona come ") + nome +
                                            QStringLiteral(" INPS (cod. RD") + numero + QStringLiteral(")."));
        trovato = trovato || stati[h] != 0;
    }
    return !trovato;
}

}  // namespace ControlliIncrociati
