#pragma once
// Internal: the engine's error numbers and Italian descriptions, and the
// mapping of SQLite's failures onto them.

#include "platform/vb/Errore.h"

#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;

namespace dao::detail {

namespace jet {
constexpr long ArgomentoNonValido = 3001;
constexpr long TabellaEsistente = 3010;
constexpr long OggettoNonTrovato = 3011;
constexpr long OggettoEsistente = 3012;
constexpr long UpdateSenzaEdit = 3020;
constexpr long NessunRecordCorrente = 3021;
constexpr long ValoriDuplicati = 3022;
constexpr long FileNonTrovato = 3024;
constexpr long SpazioDisco = 3026;
constexpr long SolaLettura = 3027;
constexpr long PasswordNonValida = 3031;
constexpr long Autorizzazioni = 3033;
constexpr long TransazioneNonIniziata = 3034;
constexpr long RisorseEsaurite = 3035;
constexpr long ErroreDisco = 3043;
constexpr long Annullata = 3059;
constexpr long PercorsoNonValido = 3044;
constexpr long FileInUso = 3045;
constexpr long DatabaseDanneggiato = 3049;
constexpr long FileNonApribile = 3051;
constexpr long ParametriInsufficienti = 3061;
constexpr long QuerySelezione = 3065;
constexpr long NomeNonRiconosciuto = 3070;
constexpr long SintassiQuery = 3075;
constexpr long SintassiEspressione = 3077;
constexpr long TabellaNonTrovata = 3078;
constexpr long FunzioneNonDefinita = 3085;
constexpr long CampoInsertSconosciuto = 3127;
constexpr long IstruzioneNonValida = 3129;
constexpr long SintassiFrom = 3131;
constexpr long CaratteriDopoFine = 3142;
constexpr long ConnessioneNonRiuscita = 3151;
constexpr long SegnalibroNonValido = 3159;
constexpr long CampoTroppoPiccolo = 3163;
constexpr long CampoNonAggiornabile = 3164;
constexpr long RecordEliminato = 3167;
constexpr long CampoDuplicato = 3191;
constexpr long DatabaseEsistente = 3204;
constexpr long Bloccato = 3218;
constexpr long OperazioneNonValida = 3219;
constexpr long NonSupportata = 3251;
constexpr long NessunCampo = 3264;
constexpr long ElementoNonTrovato = 3265;
constexpr long CampoInIndice = 3280;
constexpr long ChiavePrimariaEsistente = 3283;
constexpr long SintassiCreateTable = 3290;
constexpr long SintassiCampo = 3292;
constexpr long SintassiAlterTable = 3293;
constexpr long SintassiDrop = 3295;
constexpr long RequiredNull = 3314;
constexpr long LunghezzaZero = 3315;
constexpr long FormatoNonRiconosciuto = 3343;
constexpr long AperturaEsclusiva = 3356;
constexpr long IndiceNonTrovato = 3371;
constexpr long TabellaInesistente = 3376;
constexpr long CampoEsistente = 3380;
constexpr long CampoInesistente = 3381;
constexpr long OggettoNonValido = 3420;
constexpr long ConversioneTipo = 3421;
constexpr long TipoCriterio = 3464;
constexpr long DdlSuCollegata = 3611;
constexpr long ErroreMotore = 3000;
}  // namespace jet

// The description of an engine error, with |1, |2 filled from args.
QString descrizione(long number, const QStringList& args = {});

// Raises the engine error with its description.
[[noreturn]] void raise(long number, const QStringList& args = {});
[[noreturn]] inline void raise(long number, const QString& a) { raise(number, QStringList{a}); }
[[noreturn]] inline void raise(long number, const QString& a, const QString& b) { raise(number, QStringList{a, b}); }

// What a failing statement was doing, for the number and the message.
struct ErrorContext {
    QString sql;         // the caller's text
    QString translated;  // the text given to SQLite
    QString table;   // the table written, when known
    // The file of a link that could not be attached, given a missing table's
    // name ("" when the name is no broken link): 3024 instead of 3078.
    std::function<QString(const QString&)> brokenLink;
};

// Raises the engine error matching SQLite's last failure on db.
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, const ErrorContext& context = {});

// The source of the errors that say that the link with a server is lost,
// or not back yet (dao::linkLost tells them by it).
inline const QString& linkLostSource() {
    static const QString s = QStringLiteral("dao:collegamento");
    return s;
}

// Prefix of the messages raised by the registered functions: "dao:<number>:".
inline constexpr const char* kFunctionErrorPrefix = "dao:";

}  // namespace dao::detail
