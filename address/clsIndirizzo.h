#pragma once
// clsIndirizzo ("Vavavuzidadevev.clsIndirizzo"): one address in seven texts
// (country code, province, municipality, hamlet, street, street number,
// postcode) checked against the address database.
//
// - Normalizza: the exact look-up; when the address is not found, the similar
//   streets (or the hamlets of the municipality) are offered in the choice
//   window, and an accepted proposal replaces the seven parts. Where no window
//   may be shown (a run without a user, see finestreAmmesse) the proposals
//   count as refused: state 2, parts unchanged.
// - Verifica: the exact look-up only, never a window.
// The outcome is StatoVavavuzidadevev and, for state 1, the reason in
// MessaggioErrore; neither operation returns a value, and ordinary outcomes
// never show a box. Only a street of a municipality with several postcodes and
// a hamlet of a municipality with one postcode are normalised. The address
// database is opened and closed inside each call.
//
// Late-bound members (by name, without regard to case): getVersion,
// MessaggioErrore, StatoVavavuzidadevev, Stato, provincia, comune, frazione,
// strada, civico, cap (the seven read and write), Init (seven texts),
// Normalizza, Verifica, Clona (a new object). The event MostrandoAlternative is
// onMostrandoAlternative, raised just before the choice window opens.

#include "platform/com/Oggetto.h"

#include <QString>

#include <functional>
#include <memory>

namespace Vavavuzidadevev {

enum RisultatoVavavuzidadevev : long {
    DA_NORMALIZZARE = 0,     // not normalised; after Verifica: not found exactly
    NON_NORMALIZZABILE = 1,  // cannot be normalised: MessaggioErrore says why
    NON_NORMALIZZATO = 2,    // proposals shown and refused
    NORMALIZZATO = 3,        // found exactly, or a proposal accepted
};

class clsIndirizzario;

class clsIndirizzo : public com::DispatchObject {
public:
    clsIndirizzo();

    QString getVersion() const;
    const QString& MessaggioErrore() const { return messaggioErrore_; }
    RisultatoVavavuzidadevev StatoVavavuzidadevev() const { return risultato_; }

    const QString& Stato() const { return stato_; }
    void setStato(const QString& valCodiceStato) { stato_ = valCodiceStato; }
    const QString& provincia() const { return provincia_; }
    void setProvincia(const QString& valProvincia) { provincia_ = valProvincia; }
    const QString& comune() const { return comune_; }
    void setComune(const QString& valComune) { comune_ = valComune; }
    const QString& frazione() const { return frazione_; }
    void setFrazione(const QString& valFrazione) { frazione_ = valFrazione; }
    const QString& strada() const { return strada_; }
    void setStrada(const QString& valStrada) { strada_ = valStrada; }
    const QString& civico() const { return civico_; }
    void setCivico(const QString& valCivico) { civico_ = valCivico; }
    const QString& cap() const { return cap_; }
    void setCap(const QString& valCap) { cap_ = valCap; }

    // The seven parts, unchanged, in this order.
    void Init(const QString& valStato, const QString& valProvincia, const QString& valComune, const QString& valFrazione,
              const QString& valVia, const QString& valCivico, const QString& valCap);
    void Normalizza();
    void Verifica();
    // A copy of the seven parts, with state 0 and no message; nullptr after a
    // failure (reported).
    std::shared_ptr<clsIndirizzo> Clona() const;

    // The event MostrandoAlternative.
    std::function<void()> onMostrandoAlternative;

private:
    bool IsNormalizzabile() const;
    RisultatoVavavuzidadevev NormalizzaIndirizzo(clsIndirizzario& indirizzario);
    RisultatoVavavuzidadevev NormalizzaFrazione(clsIndirizzario& indirizzario);
    RisultatoVavavuzidadevev VerificaIndirizzo(clsIndirizzario& indirizzario);
    RisultatoVavavuzidadevev VerificaFrazione(clsIndirizzario& indirizzario);
    // The step numbers of the choice in the street and hamlet branches.
    struct PassiScelta {
        int16_t evento, copia, finestra, dopoFinestra, prendi, ricopia, fine;
    };
    static const PassiScelta kPassiStrada;
    static const PassiScelta kPassiFrazione;
    // The event, the choice window over the candidates and the accepted parts
    // copied in; where no window may be shown, a refusal.
    RisultatoVavavuzidadevev scegliAlternativa(const std::shared_ptr<class clsIndirizzi>& simili, bool ricercaFrazione,
                                               int16_t& passo, const PassiScelta& passi);
    void registraMembri();

    QString stato_, provincia_, comune_, frazione_, strada_, civico_, cap_;
    RisultatoVavavuzidadevev risultato_ = DA_NORMALIZZARE;
    QString messaggioErrore_;
};

}  // namespace Vavavuzidadevev
