/*
 * Builds and runs the queries behind the exact and similar look-ups of an address, over the one
 * database handle held in db_. ApriIndirizzario has to succeed before a search: with db_ empty a
 * search raises the object-not-set error inside its own try, so it ends as a report and an empty
 * result. The exact look-ups only ask whether a row exists and hand back the caller's own object
 * as the yes. CercaFrazioniSimili makes new addresses from the rows, while CercaIndirizziSimili
 * leaves the work to an IRicercaSimile. Where an operation keeps a passo counter, its catch prints
 * it to tell how far the work had got.
 */
#include "address/clsIndirizzario.h"

#include "address/Libreria.h"
#include "address/MetodiStatici.h"
#include "address/RicercaSimileDeque.h"
#include "address/clsIndirizzi.h"
#include "address/clsIndirizzo.h"
#include "platform/ui/Form.h"

namespace Vavavuzidadevev {

namespace {

const QString kFileIndirizzario = QStringLiteral("Vavavuzidadevev.ced");

// The report's tail for an operation that queries: tail, step, SQL part, SQL.
QString codaConSql(const char* coda, int16_t passo, const char* parteSql, const SqlComposto& sql) {
    // Both values are read at the moment of failure: a search by VerificaComuneMultiCAP with no
    // open database gives " VerificaComuneMultiCAP() Step:0 SQL: " and then the query.
    return QLatin1String(coda) + QString::number(passo) + QLatin1String(parteSql) + sql.testoMostrato();
}

// eof() straight after opening means an empty result, so no row has to be read. Errors pass
// through to the calling operation, whose catch adds the SQL text.
bool haRighe(dao::Database& db, const SqlComposto& sql) {
    dao::RecordsetPtr rs = sql.apriSnapshot(db);
    const bool righe = !rs->eof();
    rs->close();
    return righe;
}

}  // namespace

// An exception leaving a destructor would end the program, so a failing close is swallowed here.
// This close serves the paths that skip ChiudiIndirizzario; after that method db_ is empty and
// nothing is closed twice.
clsIndirizzario::~clsIndirizzario() {
    try {
        if (db_) db_->close();
    } catch (const std::exception&) {
    }
}

// The outer parentheses hold the four alternatives together, because AND binds tighter than OR:
// without them a match on comAlias alone would get past the province condition. The closing blank
// is part of the contract, as callers append "AND ..." or "ORDER BY ..." directly.
SqlComposto clsIndirizzario::SqlFiltroComune(const QString& comune) {
    SqlComposto filtro(QStringLiteral("(comDenomStd = "));
    filtro.testo(comune).sql_(QStringLiteral(" OR comDenomAbbrevStd = ")).testo(comune);
    filtro.sql_(QStringLiteral(" OR comDenomApiciStd = ")).testo(comune).sql_(QStringLiteral(" OR comAlias = ")).testo(comune);
    return filtro.sql_(QStringLiteral(") "));
}

// Same shape as SqlFiltroComune, including the closing blank that the postcode condition of
// CercaFrazioneUguale relies on.
SqlComposto clsIndirizzario::SqlFiltroFrazione(const QString& frazione) {
    SqlComposto filtro(QStringLiteral("(fraDenomStd = "));
    filtro.testo(frazione).sql_(QStringLiteral(" OR fraDenomAbbreviata = ")).testo(frazione);
    filtro.sql_(QStringLiteral(" OR fraDenomApiciStd = ")).testo(frazione).sql_(QStringLiteral(" OR fraAlias = ")).testo(frazione);
    return filtro.sql_(QStringLiteral(") "));
}

bool clsIndirizzario::ApriIndirizzario() {
    int16_t passo = 0;
    try {
        passo = 1;
        db_ = dao::openDatabase(cartellaLibreria() + QLatin1Char('/') + kFileIndirizzario, false, false, connessione());
        passo = 2;
        return true;
    } catch (const std::exception& e) {
        // A handle left from an earlier successful call is dropped too, so a false result goes
        // with an empty db_.
        db_.reset();
        MostraErrore(descrizione(e), QStringLiteral(" ApriIndirizzario() Step:") + QString::number(passo));
        return false;
    }
}

void clsIndirizzario::ChiudiIndirizzario() {
    try {
        if (db_) db_->close();
        // Emptying the handle lets a second call, or the destructor, find nothing to close. The
        // catch empties it as well, so the book counts as closed even when close() fails.
        db_.reset();
    } catch (const std::exception& e) {
        db_.reset();
        MostraErrore(descrizione(e), QStringLiteral(" ChiudiIndirizzario()"));
    }
}

// False covers a municipality with one postcode, a name that matches no row and a failed query;
// Normalizza and Verifica take the hamlet branch for all three.
bool clsIndirizzario::VerificaComuneMultiCAP(const clsIndirizzo& indirizzo) {
    int16_t passo = 0;
    SqlComposto sql(QStringLiteral("SELECT * FROM VistaIndirizzario WHERE "));
    try {
        sql += SqlFiltroComune(indirizzo.comune());
        sql.sql_(QStringLiteral("AND comCAP IS NULL"));
        if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
        passo = 1;
        const bool multiCAP = haRighe(*db_, sql);
        passo = 3;
        return multiCAP;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), codaConSql(" VerificaComuneMultiCAP() Step:", passo, " SQL: ", sql));
        return false;
    }
}

// The returned pointer is the argument itself, so nothing is allocated and no value of the row
// found is copied into the address. The apostrophe is replaced in a temporary copy of the street:
// "VIA DELL'ORTO" is searched as "VIA DELL ORTO" while the address keeps its spelling.
clsIndirizzo* clsIndirizzario::CercaIndirizzoUguale(clsIndirizzo& indirizzo) {
    int16_t passo = 0;
    SqlComposto sql(QStringLiteral("SELECT * FROM VistaIndirizzario WHERE prvSigla = "));
    try {
        sql.testo(indirizzo.provincia()).sql_(QStringLiteral(" AND "));
        sql += SqlFiltroComune(indirizzo.comune());
        // The abbreviated names carry a blank where the full names have an apostrophe.
        sql.sql_(QStringLiteral("AND strNomeAbbreviato = ")).testo(QString(indirizzo.strada()).replace(QLatin1Char('\''), QLatin1Char(' ')));
        // The postcode may be recorded for the municipality, the street or the stretch of numbers,
        // and one match is enough. A Null column never compares as equal, so it simply drops out
        // of the choice.
        sql.sql_(QStringLiteral(" AND (comCAP = ")).testo(indirizzo.cap()).sql_(QStringLiteral(" OR strCAP = ")).testo(indirizzo.cap());
        sql.sql_(QStringLiteral(" OR arcCAP = ")).testo(indirizzo.cap()).sql_(QStringLiteral(")"));
        // No blank or AND is added here, so the street-number fragment has to bring its own.
        sql += MetodiStatici::SqlFiltroCivico(indirizzo);
        // Tested only once the query is complete, so the report of a closed database still shows
        // the whole SQL text.
        if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
        passo = 1;
        const bool trovato = haRighe(*db_, sql);
        passo = 3;
        // A quiet "not found". The catch returns the same nullptr after its report, so the caller
        // cannot tell the two apart.
        if (!trovato) return nullptr;
        passo = 4;
        return &indirizzo;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), codaConSql(" CercaIndirizzoUguale() Step:", passo, "SQL: ", sql));
        return nullptr;
    }
}

// Street and street number play no part here, and fraCAP is the only postcode compared.
clsIndirizzo* clsIndirizzario::CercaFrazioneUguale(clsIndirizzo& indirizzo) {
    int16_t passo = 0;
    SqlComposto sql(QStringLiteral("SELECT * FROM VistaFrazioni WHERE prvSigla = "));
    try {
        sql.testo(indirizzo.provincia());
        passo = 1;
        sql.sql_(QStringLiteral(" AND "));
        sql += SqlFiltroComune(indirizzo.comune());
        sql.sql_(QStringLiteral("AND "));
        sql += SqlFiltroFrazione(indirizzo.frazione());
        sql.sql_(QStringLiteral("AND fraCAP = ")).testo(indirizzo.cap());
        if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
        const bool trovato = haRighe(*db_, sql);
        passo = 3;
        if (!trovato) return nullptr;
        passo = 4;
        return &indirizzo;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), codaConSql(" CercaFrazioneUguale() Step:", passo, "SQL: ", sql));
        return nullptr;
    }
}

// The one place that picks the concrete search class; CercaIndirizziSimili works through the
// interface and must test for nullptr.
std::unique_ptr<IRicercaSimile> clsIndirizzario::ImpostaRicercaSimile() {
    int16_t passo = 0;
    try {
        passo = 3;
        std::unique_ptr<IRicercaSimile> ricerca = std::make_unique<RicercaSimileDeque>();
        passo = 4;
        return ricerca;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), QStringLiteral(" ImpostaRicercaSimile() Step:") + QString::number(passo));
        return nullptr;
    }
}

std::shared_ptr<clsIndirizzi> clsIndirizzario::CercaIndirizziSimili(const clsIndirizzo& indirizzo, int16_t& iterazione) {
    puntatoreMouse(ui::vbHourglass);
    int16_t passo = 0;
    std::shared_ptr<clsIndirizzi> simili;
    try {
        passo = 1;
        std::unique_ptr<IRicercaSimile> ricerca = ImpostaRicercaSimile();
        // The cause has already been reported by ImpostaRicercaSimile; raising here leads to the
        // common catch and so past the cursor reset below.
        if (!ricerca) throw vb::Errore(vb::err::OggettoNonImpostato);
        passo = 2;
        if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
        ricerca->setDbVavavuzidadevev(db_);
        passo = 3;
        // The handle and the starting level must be set before Cerca, and the level reached can
        // only be read after it. If Cerca fails, the caller's iterazione keeps its value.
        ricerca->setIterazione(iterazione);
        passo = 4;
        simili = ricerca->Cerca(indirizzo);
        passo = 5;
        iterazione = ricerca->iterazione();
        passo = 6;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), QStringLiteral(" CercaIndirizziSimili() Step:") + QString::number(passo));
    }
    // Outside the try so that success and reported failure both restore the cursor.
    puntatoreMouse(ui::vbDefault);
    return simili;
}

// The hamlet in the address is not used, so a misspelt one still gets the full list. A
// municipality without hamlets gives an empty list, not nullptr; NormalizzaFrazione turns the
// first into state 1 and the second into state 0.
std::shared_ptr<clsIndirizzi> clsIndirizzario::CercaFrazioniSimili(const clsIndirizzo& indirizzo) {
    puntatoreMouse(ui::vbHourglass);
    int16_t passo = 0;
    SqlComposto sql(QStringLiteral("SELECT * FROM VistaFrazioni WHERE prvSigla = "));
    std::shared_ptr<clsIndirizzi> frazioni;
    try {
        sql.testo(indirizzo.provincia());
        passo = 1;
        sql.sql_(QStringLiteral(" AND "));
        sql += SqlFiltroComune(indirizzo.comune());
        sql.sql_(QStringLiteral("ORDER BY fraDenomStd"));
        passo = 4;
        if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
        dao::RecordsetPtr rs = sql.apriSnapshot(*db_);
        passo = 5;
        // Rows are gathered in a local list that is handed to frazioni only after the recordset
        // has closed, so a failure halfway gives nullptr and not a partial list.
        auto lista = std::make_shared<clsIndirizzi>();
        for (; !rs->eof(); rs->moveNext()) {
            passo = 6;
            auto frazione = std::make_shared<clsIndirizzo>();
            passo = 7;
            // "I" is the only country code that Normalizza accepts. A hamlet row has no street or
            // number, so fixed wording fills those two parts.
            frazione->Init(QStringLiteral("I"), rs->value(QStringLiteral("prvSigla")).toString(),
                           rs->value(QStringLiteral("comDenomStd")).toString(), rs->value(QStringLiteral("fraDenomStd")).toString(),
                           QStringLiteral("tutti gli indirizzi"), QStringLiteral("tutti i numeri civici"),
                           rs->value(QStringLiteral("fraCAP")).toString());
            passo = 8;
            lista->Aggiungi(frazione);
            passo = 9;
        }
        rs->close();
        passo = 10;
        frazioni = lista;
        passo = 11;
    } catch (const std::exception& e) {
        frazioni.reset();
        MostraErrore(descrizione(e), codaConSql(" CercaFrazioniSimili() Step:", passo, "SQL: ", sql));
    }
    puntatoreMouse(ui::vbDefault);
    return frazioni;
}

}  // namespace Vavavuzidadevev
