/*
 * Takes one address through the address database and leaves the outcome in risultato_ and
 * messaggioErrore_. Normalizza and Verifica pass the same chain of tests (minimum data, country,
 * database opened, one or several postcodes) and then enter a street or a hamlet branch. Both
 * branches start with an exact look-up; only those of Normalizza go on to similar candidates and
 * to scegliAlternativa, which may replace the seven parts. A call that passes the first two tests
 * creates its own clsIndirizzario and closes it before the outcome is completed, so no connection
 * is kept between calls. registraMembri offers the same operations by name to late-bound callers.
 */
#include "address/clsIndirizzo.h"

#include "address/Libreria.h"
#include "address/clsIndirizzario.h"
#include "address/clsIndirizzi.h"
#include "address/frmVistaIndirizzi.h"
#include "platform/vb/Errore.h"

namespace Vavavuzidadevev {

namespace {

// These texts become MessaggioErrore for state 1; \r separates the lines of the list.
const QString kDatiMinimi = QStringLiteral("Non sono stati forniti i dati minimi:\rstato\rprovincia\rcomune\rfrazione o indirizzo");
const QString kEsteri = QStringLiteral("Non è possibile normalizzare indirizzi esteri.");
const QString kAccesso = QStringLiteral("Errore di accesso all'indirizzario. Verificare l'installazione.");
const QString kSconosciuto = QStringLiteral("L'indirizzo è sconosciuto. Non è possibile normalizzarlo.");
const QString kInsufficienti = QStringLiteral("I dati non sono sufficienti per eseguire la vavavuzidadevev.");
const QString kSingoloCAP = QStringLiteral("Non è possibile normalizzare indirizzi appartenenti a comuni con singolo CAP.");
const QString kFrazioneSconosciuta = QStringLiteral("La frazione è sconosciuta. Non è possibile normalizzare l'indirizzo.");
// The leading blank is needed because this text is appended directly to one of the reasons above.
const QString kEsitoPositivo = QStringLiteral(" Il controllo di vavavuzidadevev e' eseguito con esito positivo");

QString passoErrore(const char* coda, int16_t passo) { return QLatin1String(coda) + QString::number(passo); }

}  // namespace

// scegliAlternativa serves both branches, and these tables let a failure inside it carry the step
// numbers of the calling branch. If Clona fails there, the report says NormalizzaIndirizzo()
// Step:6 for a street but NormalizzaFrazione() Step:7 for a hamlet. The values follow the field
// order of PassiScelta, so reordering the fields would silently change the reports.
const clsIndirizzo::PassiScelta clsIndirizzo::kPassiStrada{5, 6, 7, 8, 9, 10, 11};
const clsIndirizzo::PassiScelta clsIndirizzo::kPassiFrazione{6, 7, 8, 9, 11, 12, 13};

clsIndirizzo::clsIndirizzo() { registraMembri(); }

// The lambdas capture this and therefore serve only the object that registered them. Clona
// constructs a new object, which registers its own set.
void clsIndirizzo::registraMembri() {
    addMethod(QStringLiteral("getVersion"), [this](com::Args& a) {
        com::checkArgs(a, 0, 0);
        return vb::Variant(getVersion());
    });
    // This property and the next are given no setter: the outcome is written only by Normalizza
    // and Verifica. The state goes out as a plain number from 0 to 3.
    addProperty(QStringLiteral("MessaggioErrore"), [this](const com::Args&) { return vb::Variant(messaggioErrore_); });
    addProperty(QStringLiteral("StatoVavavuzidadevev"),
                [this](const com::Args&) { return vb::Variant(static_cast<long>(risultato_)); });
    // Each row pairs a late-bound name with the field behind it, so one loop creates all the read
    // and write properties.
    const struct {
        const char* nome;
        QString clsIndirizzo::*parte;
    } parti[] = {{"Stato", &clsIndirizzo::stato_},       {"provincia", &clsIndirizzo::provincia_}, {"comune", &clsIndirizzo::comune_},
                 {"frazione", &clsIndirizzo::frazione_}, {"strada", &clsIndirizzo::strada_},       {"civico", &clsIndirizzo::civico_},
                 {"cap", &clsIndirizzo::cap_}};
    for (const auto& p : parti) {
        // The member pointer is copied because the lambdas outlive both the loop and the local
        // table; capturing p by reference would leave them dangling.
        auto m = p.parte;
        addProperty(
            QLatin1String(p.nome), [this, m](const com::Args&) { return vb::Variant(this->*m); },
            [this, m](const vb::Variant& v, const com::Args&) { this->*m = v.toString(); });
    }
    addMethod(QStringLiteral("Init"), [this](com::Args& a) {
        // The argument count is checked before a[0] to a[6] are read. Their order must match the
        // parameters of Init, since all seven are texts and a swap would go unnoticed.
        com::checkArgs(a, 7, 7);
        Init(a[0].toString(), a[1].toString(), a[2].toString(), a[3].toString(), a[4].toString(), a[5].toString(), a[6].toString());
        return vb::Variant();
    });
    addMethod(QStringLiteral("Normalizza"), [this](com::Args& a) {
        com::checkArgs(a, 0, 0);
        Normalizza();
        return vb::Variant();
    });
    addMethod(QStringLiteral("Verifica"), [this](com::Args& a) {
        com::checkArgs(a, 0, 0);
        Verifica();
        return vb::Variant();
    });
    addMethod(QStringLiteral("Clona"), [this](com::Args& a) {
        com::checkArgs(a, 0, 0);
        std::shared_ptr<clsIndirizzo> copia = Clona();
        // A failed Clona, already reported, reaches the late-bound caller as Nothing.
        return copia ? vb::Variant(vb::ObjectPtr(copia)) : vb::Variant::nothing();
    });
}

QString clsIndirizzo::getVersion() const { return versione(); }

// The texts are stored as given, without trimming or change of case. Only the parts are written:
// the state and message of an earlier check stay until the next one.
void clsIndirizzo::Init(const QString& valStato, const QString& valProvincia, const QString& valComune, const QString& valFrazione,
                        const QString& valVia, const QString& valCivico, const QString& valCap) {
    stato_ = valStato;
    provincia_ = valProvincia;
    comune_ = valComune;
    frazione_ = valFrazione;
    strada_ = valVia;
    civico_ = valCivico;
    cap_ = valCap;
}

// The handler in onMostrandoAlternative is not carried over, so the copy starts without one.
std::shared_ptr<clsIndirizzo> clsIndirizzo::Clona() const {
    int16_t passo = 0;
    try {
        passo = 1;
        auto copia = std::make_shared<clsIndirizzo>();
        passo = 2;
        copia->setCap(cap_);
        copia->setCivico(civico_);
        copia->setComune(comune_);
        copia->setFrazione(frazione_);
        copia->setProvincia(provincia_);
        copia->setStato(stato_);
        copia->setStrada(strada_);
        passo = 3;
        return copia;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), passoErrore(" Clona() Step:", passo));
        return nullptr;
    }
}

// Hamlet and street are joined before the test because either of them is enough; blanks alone
// count as empty. Street number and postcode are not required here.
bool clsIndirizzo::IsNormalizzabile() const {
    try {
        return !(stato_.trimmed().isEmpty() || provincia_.trimmed().isEmpty() || comune_.trimmed().isEmpty() ||
                 (frazione_ + strada_).trimmed().isEmpty());
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), passoErrore(" IsNormalizzabile() Step:", 0));
        return false;
    }
}

void clsIndirizzo::Normalizza() {
    // The numbers mark branches, not a rising sequence: 14 stands for missing data, 13 for a
    // foreign address and 11 for a database that would not open.
    int16_t passo = 0;
    // Declared outside the try so that the catch can release it.
    std::unique_ptr<clsIndirizzario> indirizzario;
    try {
        if (!IsNormalizzabile()) {
            risultato_ = NON_NORMALIZZABILE;
            messaggioErrore_ = kDatiMinimi;
            passo = 14;
        } else {
            passo = 1;
            // The comparison is exact: "i" or "I " passes the minimum-data test but is refused
            // here as foreign.
            if (stato_ != QLatin1String("I")) {
                risultato_ = NON_NORMALIZZABILE;
                messaggioErrore_ = kEsteri;
                passo = 13;
            } else {
                passo = 2;
                indirizzario = std::make_unique<clsIndirizzario>();
                // ApriIndirizzario has already shown its own report by now. The closing call
                // further down still runs, and finds no handle to close.
                if (!indirizzario->ApriIndirizzario()) {
                    risultato_ = NON_NORMALIZZABILE;
                    messaggioErrore_ = kAccesso;
                    passo = 11;
                } else {
                    passo = 3;
                    // The answer decides which part is needed. With several postcodes the street
                    // must be present: a hamlet alone passes IsNormalizzabile but ends here with
                    // kInsufficienti. With one postcode the hamlet must be present, and a street
                    // alone ends with kSingoloCAP.
                    if (indirizzario->VerificaComuneMultiCAP(*this)) {
                        passo = 4;
                        if (!strada_.isEmpty()) {
                            passo = 5;
                            risultato_ = NormalizzaIndirizzo(*indirizzario);
                            // State 1 from the street branch means that the exact look-up found
                            // nothing and the similar search ran but gave no candidate.
                            if (risultato_ == NON_NORMALIZZABILE) {
                                passo = 6;
                                messaggioErrore_ = kSconosciuto;
                            }
                        } else {
                            passo = 8;
                            risultato_ = NON_NORMALIZZABILE;
                            messaggioErrore_ = kInsufficienti;
                        }
                    } else if (frazione_.isEmpty()) {
                        risultato_ = NON_NORMALIZZABILE;
                        messaggioErrore_ = kSingoloCAP;
                        passo = 10;
                    } else {
                        passo = 9;
                        risultato_ = NormalizzaFrazione(*indirizzario);
                        if (risultato_ == NON_NORMALIZZABILE) messaggioErrore_ = kFrazioneSconosciuta;
                    }
                }
                // Closing explicitly lets ChiudiIndirizzario report a failing close, which the
                // destructor would swallow.
                indirizzario->ChiudiIndirizzario();
                indirizzario.reset();
                passo = 12;
            }
        }
        // Each path that reaches this point with state 1 has just assigned its reason afresh, so
        // the added text does not pile up over repeated calls.
        if (risultato_ == NON_NORMALIZZABILE) {
            messaggioErrore_ += kEsitoPositivo;
            passo = 15;
        }
    } catch (const std::exception& e) {
        // Released before the report is shown, so the database is not held open while the report
        // is handled.
        indirizzario.reset();
        MostraErrore(descrizione(e), passoErrore(" Normalizza() Step:", passo));
    }
}

// Same tests in the same order as Normalizza, but a street or hamlet that is not found exactly
// ends as state 0, with no search for candidates. The seven parts are never changed.
void clsIndirizzo::Verifica() {
    int16_t passo = 0;
    std::unique_ptr<clsIndirizzario> indirizzario;
    try {
        if (!IsNormalizzabile()) {
            risultato_ = NON_NORMALIZZABILE;
            messaggioErrore_ = kDatiMinimi;
        } else {
            passo = 1;
            if (stato_ != QLatin1String("I")) {
                risultato_ = NON_NORMALIZZABILE;
                messaggioErrore_ = kEsteri;
            } else {
                passo = 2;
                indirizzario = std::make_unique<clsIndirizzario>();
                if (!indirizzario->ApriIndirizzario()) {
                    risultato_ = NON_NORMALIZZABILE;
                    messaggioErrore_ = kAccesso;
                } else {
                    passo = 3;
                    // The same split as in Normalizza. The two must stay in step, or the same
                    // address would be judged by its street in one and by its hamlet in the other.
                    if (indirizzario->VerificaComuneMultiCAP(*this)) {
                        passo = 4;
                        if (!strada_.isEmpty()) {
                            passo = 5;
                            risultato_ = VerificaIndirizzo(*indirizzario);
                            passo = 6;
                            if (risultato_ == NON_NORMALIZZABILE) messaggioErrore_ = kSconosciuto;
                        } else {
                            risultato_ = NON_NORMALIZZABILE;
                            messaggioErrore_ = kInsufficienti;
                        }
                    } else if (frazione_.isEmpty()) {
                        risultato_ = NON_NORMALIZZABILE;
                        messaggioErrore_ = kSingoloCAP;
                    } else {
                        passo = 7;
                        risultato_ = VerificaFrazione(*indirizzario);
                        passo = 8;
                        if (risultato_ == NON_NORMALIZZABILE) messaggioErrore_ = kFrazioneSconosciuta;
                    }
                }
                // Reached whether or not the database opened; ChiudiIndirizzario accepts both
                // cases.
                passo = 9;
                indirizzario->ChiudiIndirizzario();
                indirizzario.reset();
                passo = 10;
            }
        }
        if (risultato_ == NON_NORMALIZZABILE) messaggioErrore_ += kEsitoPositivo;
    } catch (const std::exception& e) {
        indirizzario.reset();
        MostraErrore(descrizione(e), passoErrore(" Verifica() Step:", passo));
    }
}

// passo is the caller's own counter. There is no try here: an exception goes up to
// NormalizzaIndirizzo or NormalizzaFrazione, which reports the step reached and returns state 0.
RisultatoVavavuzidadevev clsIndirizzo::scegliAlternativa(const std::shared_ptr<clsIndirizzi>& simili, bool ricercaFrazione,
                                                         int16_t& passo, const PassiScelta& passi) {
    // Without a user to ask, the proposals count as refused.
    if (!finestreAmmesse()) return NON_NORMALIZZATO;
    passo = passi.evento;
    // The test is needed because calling an empty std::function throws.
    if (onMostrandoAlternative) onMostrandoAlternative();
    passo = passi.copia;
    // The window receives a copy, so this object keeps its parts unless a proposal is accepted.
    std::shared_ptr<clsIndirizzo> copia = Clona();
    if (!copia) throw vb::Errore(vb::err::OggettoNonImpostato);
    passo = passi.finestra;
    frmVistaIndirizzi finestra;
    const long scelta = finestra.OpenForm(*copia, simili, ricercaFrazione);
    passo = passi.dopoFinestra;
    if (scelta == NORMALIZZATO) {
        passo = passi.prendi;
        std::shared_ptr<clsIndirizzo> accettato = finestra.GetIndirizzoNormalizzato();
        // Only the seven parts are taken over. The state travels as the return value, and
        // Normalizza stores it in risultato_.
        passo = passi.ricopia;
        setCap(accettato->cap());
        setCivico(accettato->civico());
        setComune(accettato->comune());
        setFrazione(accettato->frazione());
        setProvincia(accettato->provincia());
        setStato(accettato->Stato());
        setStrada(accettato->strada());
    }
    passo = passi.fine;
    // Only the two answers that make sense for a choice are passed on; another number becomes
    // state 0, even 1, which elsewhere means NON_NORMALIZZABILE.
    switch (scelta) {
    case NORMALIZZATO: return NORMALIZZATO;
    case NON_NORMALIZZATO: return NON_NORMALIZZATO;
    default: return DA_NORMALIZZARE;
    }
}

// The exact look-up comes first, so a known address never opens the window. After it, a failed
// similar search gives 0, an empty one gives 1, and with candidates the user's choice decides.
RisultatoVavavuzidadevev clsIndirizzo::NormalizzaIndirizzo(clsIndirizzario& indirizzario) {
    int16_t passo = 0;
    try {
        passo = 1;
        const bool trovato = indirizzario.CercaIndirizzoUguale(*this) != nullptr;
        passo = 2;
        if (trovato) return NORMALIZZATO;
        passo = 3;
        // The search starts from level 0; the level that comes back is not used further.
        int16_t livello = 0;
        const std::shared_ptr<clsIndirizzi> simili = indirizzario.CercaIndirizziSimili(*this, livello);
        passo = 4;
        // nullptr means that the search failed and has been reported, unlike an empty list, which
        // leads to state 1 below.
        if (!simili) return DA_NORMALIZZARE;
        RisultatoVavavuzidadevev esito = NON_NORMALIZZABILE;
        if (simili->Count() >= 1) esito = scegliAlternativa(simili, false, passo, kPassiStrada);
        passo = 12;
        passo = 13;
        return esito;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), passoErrore(" NormalizzaIndirizzo() Step:", passo));
        return DA_NORMALIZZARE;
    }
}

// The candidates are all the hamlets of the municipality, so state 1 means that none is listed for
// it in that province. The true passed to scegliAlternativa tells the window that hamlets are on
// offer.
RisultatoVavavuzidadevev clsIndirizzo::NormalizzaFrazione(clsIndirizzario& indirizzario) {
    int16_t passo = 0;
    try {
        passo = 1;
        const bool trovato = indirizzario.CercaFrazioneUguale(*this) != nullptr;
        passo = 2;
        if (trovato) return NORMALIZZATO;
        passo = 4;
        const std::shared_ptr<clsIndirizzi> simili = indirizzario.CercaFrazioniSimili(*this);
        passo = 5;
        if (!simili) return DA_NORMALIZZARE;
        RisultatoVavavuzidadevev esito = NON_NORMALIZZABILE;
        if (simili->Count() >= 1) esito = scegliAlternativa(simili, true, passo, kPassiFrazione);
        passo = 14;
        return esito;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), passoErrore(" NormalizzaFrazione() Step:", passo));
        return DA_NORMALIZZARE;
    }
}

// A failed query also comes back as nullptr, so it gives the same state 0 as an address not found;
// only the report shown tells them apart.
RisultatoVavavuzidadevev clsIndirizzo::VerificaIndirizzo(clsIndirizzario& indirizzario) {
    int16_t passo = 0;
    try {
        passo = 1;
        const bool trovato = indirizzario.CercaIndirizzoUguale(*this) != nullptr;
        passo = 2;
        return trovato ? NORMALIZZATO : DA_NORMALIZZARE;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), passoErrore(" VerificaIndirizzo() Step:", passo));
        return DA_NORMALIZZARE;
    }
}

// Rests on province, municipality, hamlet and postcode alone, so a wrong street or number still
// gives NORMALIZZATO.
RisultatoVavavuzidadevev clsIndirizzo::VerificaFrazione(clsIndirizzario& indirizzario) {
    int16_t passo = 0;
    try {
        passo = 1;
        const bool trovato = indirizzario.CercaFrazioneUguale(*this) != nullptr;
        passo = 2;
        const RisultatoVavavuzidadevev esito = trovato ? NORMALIZZATO : DA_NORMALIZZARE;
        passo = 4;
        return esito;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), passoErrore(" VerificaFrazione() Step:", passo));
        return DA_NORMALIZZARE;
    }
}

}  // namespace Vavavuzidadevev
