#pragma once
// The language's run-time error: a number, a description and a source, thrown
// as a C++ exception. Every layer of the platform raises its failures as an
// Errore with the number callers test (5, 6, 9, 13, 52, 53, 3021, 3078, ...).

#include <QString>
#include <exception>
#include <string>

namespace vb {

class Errore : public std::exception {
public:
    // description empty: the standard description of the number is used.
    explicit Errore(long number, const QString& description = QString(), const QString& source = QString());

    long number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const QString& source() const noexcept { return source_; }

    const char* what() const noexcept override { return what_.c_str(); }

private:
    long number_;
    QString description_;
    QString source_;
    std::string what_;
};

// The standard description of a run-time error number, as the language's
// Italian run time gives it; "Errore definito dall'applicazione o dall'oggetto"
// for a number it does not know.
QString descrizioneErrore(long number);

// "Errore n. " + number + " - " + description: the text of the error boxes.
QString testoErrore(const Errore& e);
QString testoErrore(long number, const QString& description);

// Frequently raised numbers, named for readability at the raise site.
namespace err {
constexpr long ChiamataNonValida = 5;     // invalid procedure call or argument
constexpr long Overflow = 6;
constexpr long IndiceFuoriIntervallo = 9; // subscript out of range
constexpr long TipoNonCorrispondente = 13;
constexpr long NomeFileNonValido = 52;
constexpr long FileNonTrovato = 53;
constexpr long FileGiaAperto = 55;
constexpr long FileGiaEsistente = 58;
constexpr long DiscoPieno = 61;
constexpr long AutorizzazioneNegata = 70;
constexpr long RinominaAltraUnita = 74;  // rename across devices
constexpr long AccessoPercorso = 75;
constexpr long PercorsoNonTrovato = 76;
constexpr long OggettoNonImpostato = 91;
constexpr long UsoNonValidoDiNull = 94;
constexpr long ElementoMatriceControlli = 340;
constexpr long ValoreProprietaNonValido = 380;
constexpr long ComponenteNonCrea = 429;
constexpr long MetodoNonSupportato = 438;
constexpr long NumeroArgomentiErrato = 450;
constexpr long DialogoAnnullato = 32755;
}  // namespace err

}  // namespace vb
