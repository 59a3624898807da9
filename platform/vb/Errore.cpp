/*
 * Turns run-time error numbers into Italian texts and builds the exception that carries them. An
 * Errore created without a description takes one from the table here, then composes its what()
 * text once, in the same format that testoErrore gives to callers. A number the table lacks gets a
 * general sentence, so it still yields a usable message.
 */
#include "platform/vb/Errore.h"

#include <QHash>

namespace vb {

namespace {
// The table is built at the first call and lives until the program ends. Being local to the
// function, it is ready even for an Errore created while other static objects are still being
// initialised.
const QHash<long, QString>& descrizioni() {
    static const QHash<long, QString> table = {
        {3, QStringLiteral("Return senza GoSub")},
        {5, QStringLiteral("Chiamata di routine o argomento non validi")},
        {6, QStringLiteral("Overflow")},
        {7, QStringLiteral("Memoria esaurita")},
        {9, QStringLiteral("Indice non compreso nell'intervallo")},
        {10, QStringLiteral("Matrice fissa o temporaneamente bloccata")},
        {11, QStringLiteral("Divisione per zero")},
        {13, QStringLiteral("Tipo non corrispondente")},
        {14, QStringLiteral("Spazio stringa esaurito")},
        {28, QStringLiteral("Spazio dello stack esaurito")},
        {35, QStringLiteral("Sub o Function non definita")},
        {48, QStringLiteral("Errore durante il caricamento della DLL")},
        {51, QStringLiteral("Errore interno")},
        {52, QStringLiteral("Nome o numero di file non valido")},
        {53, QStringLiteral("Impossibile trovare il file")},
        {54, QStringLiteral("Modalità file non valida")},
        {55, QStringLiteral("File già aperto")},
        {57, QStringLiteral("Errore di I/O della periferica")},
        {58, QStringLiteral("File già esistente")},
        {61, QStringLiteral("Disco pieno")},
        {62, QStringLiteral("Input oltre la fine del file")},
        {67, QStringLiteral("Troppi file")},
        {68, QStringLiteral("Periferica non disponibile")},
        {70, QStringLiteral("Autorizzazione negata")},
        {71, QStringLiteral("Disco non pronto")},
        {74, QStringLiteral("Impossibile rinominare con un'unità differente")},
        {75, QStringLiteral("Errore di accesso al percorso/file")},
        {76, QStringLiteral("Impossibile trovare il percorso")},
        {91, QStringLiteral("Variabile oggetto o variabile del blocco With non impostata")},
        {92, QStringLiteral("Ciclo For non inizializzato")},
        {93, QStringLiteral("Criterio di ricerca non valido")},
        {94, QStringLiteral("Utilizzo non valido di Null")},
        {340, QStringLiteral("L'elemento della matrice di controllo non esiste")},
        {380, QStringLiteral("Valore della proprietà non valido")},
        {381, QStringLiteral("Indice della matrice di proprietà non valido")},
        {424, QStringLiteral("Necessario oggetto")},
        {429, QStringLiteral("Il componente ActiveX non può creare l'oggetto")},
        {438, QStringLiteral("Proprietà o metodo non supportati dall'oggetto")},
        {440, QStringLiteral("Errore di automazione")},
        {449, QStringLiteral("Argomento non facoltativo")},
        {450, QStringLiteral("Numero di argomenti errato o assegnazione di proprietà non valida")},
        {32755, QStringLiteral("Selezionato Annulla.")},
    };
    return table;
}
}  // namespace

// Members are initialised in the order the class declares them, and what_ reads description_, so
// what_ must stay declared after it. Errore(11) gives "Errore n. 11 - Divisione per zero". The
// text is stored as UTF-8 because what() returns a pointer into it, valid as long as the object
// lives.
Errore::Errore(long number, const QString& description, const QString& source)
    : number_(number),
      description_(description.isEmpty() ? descrizioneErrore(number) : description),
      source_(source),
      what_(testoErrore(number, description_).toStdString()) {}

QString descrizioneErrore(long number) {
    const auto& t = descrizioni();
    // A lookup with constFind tells a listed number from an unlisted one and adds nothing to the
    // shared table.
    auto it = t.constFind(number);
    if (it != t.constEnd()) return it.value();
    return QStringLiteral("Errore definito dall'applicazione o dall'oggetto");
}

QString testoErrore(long number, const QString& description) {
    // Plain concatenation keeps a "%1" inside a description as it is. The source is not part of
    // the text.
    return QStringLiteral("Errore n. ") + QString::number(number) + QStringLiteral(" - ") + description;
}

// The stored description has already had its default filled in, so this gives the same text as
// what().
QString testoErrore(const Errore& e) { return testoErrore(e.number(), e.description()); }

}  // namespace vb
