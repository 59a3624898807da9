/*
 * Lets the database score a municipality's address rows against a typed street and returns the
 * best ones. Cerca gets the word list from EstraiParole; in each pass SqlValutazioneSomiglianza
 * writes the score expression, and one statement computes, filters and sorts by it. For words to
 * be replaced by neighbours, SqlParoleSimili calls CercaSimile and gives each word found a
 * TermineParola. The database must be set before these steps run, and livello_ carries the level
 * in and out of the search.
 */
#include "address/RicercaSimileDeque.h"

#include "address/Libreria.h"
#include "address/MetodiStatici.h"
#include "address/clsHashToponimi.h"
#include "address/clsIndirizzi.h"
#include "address/clsIndirizzo.h"

#include <algorithm>

namespace Vavavuzidadevev {

namespace {

// A true comparison counts as -1, as in the engine the score was made for:
// the report shows "w*(c)", the statement computes "w*-(c)".
SqlComposto& pesoDi(SqlComposto& sql, const QString& peso) {
    // Leaves the bracket after the weight open; the caller appends the comparison and closes it.
    return sql.sql_(peso + QStringLiteral("*("), peso + QStringLiteral("*-("));
}

// The criteria text of a find on one text column.
QString criterioTesto(const QString& colonna, const QString& valore) {
    // The criteria text has no bound values, so apostrophes are doubled: D'ORO becomes
    // parola='D''ORO'.
    return colonna + QStringLiteral("='") + QString(valore).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

}  // namespace

std::shared_ptr<clsIndirizzi> RicercaSimileDeque::Cerca(const clsIndirizzo& indirizzo) {
    int16_t passo = 0;
    SqlComposto query;
    try {
        SqlComposto filtroProvincia;
        // For this code the province does not restrict the rows; the always-true condition keeps
        // the " AND " that follows valid.
        if (indirizzo.provincia() == QLatin1String("FO"))
            filtroProvincia.sql_(QStringLiteral("(1 = 1)"));
        else
            filtroProvincia.sql_(QStringLiteral("(prvSigla = ")).testo(indirizzo.provincia()).sql_(QStringLiteral(")"));
        const QString& c = indirizzo.comune();
        SqlComposto filtroComune;
        // The outer brackets keep the four OR alternatives together when the province condition is
        // joined to them with AND.
        filtroComune.sql_(QStringLiteral("(comDenomStd = ")).testo(c);
        filtroComune.sql_(QStringLiteral(" OR comDenomAbbrevStd = ")).testo(c);
        filtroComune.sql_(QStringLiteral(" OR comDenomApiciStd = ")).testo(c);
        filtroComune.sql_(QStringLiteral(" OR comAlias = ")).testo(c).sql_(QStringLiteral(") "));

        passo = 2;
        auto candidati = std::make_shared<clsIndirizzi>();
        if (indirizzo.strada().isEmpty()) return candidati;
        const QStringList parole = EstraiParole(indirizzo.strada());

        int16_t livello = livello_;
        bool trovato = false;
        // The test reads the level of the last finished pass, not the next one: after pass 19
        // livello_ is 19, so pass 20 still runs, and then the loop ends. A starting level of 20 or
        // more runs no pass and gives an empty list.
        while (!trovato && livello_ < kLivelloMassimo) {
            passo = 4;
            const SqlComposto valutazione = SqlValutazioneSomiglianza(indirizzo, parole, livello);
            // Values are bound by position, so the pieces must be added in the order of their
            // text: first those of the score, then province, then municipality. The outer SELECT
            // makes the computed column available to WHERE and ORDER BY by its name.
            query = SqlComposto(QStringLiteral("SELECT * FROM (SELECT DISTINCT *, "));
            query += valutazione;
            query.sql_(QStringLiteral(" AS somiglianza FROM VistaIndirizzario WHERE "));
            query += filtroProvincia;
            query.sql_(QStringLiteral(" AND "));
            query += filtroComune;
            // Number, colour, exponent and parity weigh 4+3+2+1, so together they reach -10 at
            // best, which is not below the limit. A row therefore needs a match on the street name
            // to come back; the weakest word match already counts 10*100 = 1000. A NULL in one
            // term makes the whole score NULL and drops the row.
            query.sql_(QStringLiteral(") WHERE NOT somiglianza IS NULL AND somiglianza < ") + QString::number(-10) +
                       QStringLiteral(" ORDER BY somiglianza, strNomeAbbreviato"));
            passo = 5;
            dao::RecordsetPtr rs = query.apriSnapshot(*db_);
            passo = 6;
            if (!rs->eof()) {
                trovato = true;
                while (!rs->eof()) {
                    passo = 7;
                    auto candidato = std::make_shared<clsIndirizzo>();
                    passo = 8;
                    candidato->Init(QStringLiteral("I"), rs->value(QStringLiteral("prvSigla")).toString(),
                                    rs->value(QStringLiteral("comDenomAbbrevStd")).toString(), QString(),
                                    rs->value(QStringLiteral("strNomeAbbreviato")).toString(), MetodiStatici::DescrizioneCivici(*rs),
                                    MetodiStatici::CapIndirizzo(*rs));
                    passo = 9;
                    candidati->Aggiungi(candidato);
                    passo = 10;
                    rs->moveNext();
                }
            }
            rs->close();
            // Set only once the rows have been read, so after a failure iterazione() still gives
            // the last finished pass, or the starting level if there was none.
            livello_ = livello;
            ++livello;
        }
        return candidati;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), QStringLiteral(" IRicercaSimile_Cerca() Step:") + QString::number(passo) + QStringLiteral("SQL: ") +
                                         query.testoMostrato());
        return nullptr;
    }
}

QStringList RicercaSimileDeque::EstraiParole(const QString& strada) {
    // An apostrophe separates words: "DELL'ARCO" becomes DELL and ARCO. Two blanks in a row give
    // an empty word, which RimuoviToponimo drops.
    QStringList parole = QString(strada).replace(QLatin1Char('\''), QLatin1Char(' ')).split(QLatin1Char(' '));
    RimuoviToponimo(parole);
    return parole;
}

void RicercaSimileDeque::RimuoviToponimo(QStringList& parole) {
    clsHashToponimi toponimi;
    // The street types are read from the database again on each call.
    toponimi.Ctor(*db_);
    QStringList restanti;
    bool primoToponimo = true;
    for (const QString& parola : parole) {
        if (!toponimi.Item(vb::Variant(parola)).isEmpty()) {
            // Only the first street-type word is dropped, wherever it stands; later ones may
            // belong to the name. If VIA and PIAZZA are both known types, "VIA PIAZZA ROMA" leaves
            // PIAZZA and ROMA.
            if (!primoToponimo) restanti << parola;
            primoToponimo = false;
        } else if (ParolaValida(parola)) {
            restanti << parola;
        }
    }
    if (restanti.isEmpty()) restanti << QString();
    parole = restanti;
}

bool RicercaSimileDeque::ParolaValida(const QString& parola) {
    // A dot marks an abbreviation, so "G. VERDI" is searched by VERDI alone.
    return !parola.trimmed().isEmpty() && !parola.contains(QLatin1Char('.'));
}

SqlComposto RicercaSimileDeque::TermineParola(const QString& parola) {
    // The comparisons add up. For the word ROMA, the name "ROMA" scores 50+10 = 60, "ROMA ANTICA"
    // 20+10 = 30, "PORTA ROMA" 30+10 = 40, and a name with ROMA between two other words
    // 40+30+20+10 = 100, all counted as negative.
    SqlComposto termine(QStringLiteral("("));
    pesoDi(termine, QStringLiteral("50")).sql_(QStringLiteral("strNome = ")).testo(parola).sql_(QStringLiteral(")+"));
    pesoDi(termine, QStringLiteral("40")).sql_(QStringLiteral("strNome LIKE ")).testo(QStringLiteral("* ") + parola + QStringLiteral(" *"));
    pesoDi(termine.sql_(QStringLiteral(")+")), QStringLiteral("30"))
        .sql_(QStringLiteral("strNome LIKE "))
        .testo(QStringLiteral("* ") + parola + QLatin1Char('*'));
    pesoDi(termine.sql_(QStringLiteral(")+")), QStringLiteral("20"))
        .sql_(QStringLiteral("strNome LIKE "))
        .testo(QLatin1Char('*') + parola + QStringLiteral(" *"));
    pesoDi(termine.sql_(QStringLiteral(")+")), QStringLiteral("10"))
        .sql_(QStringLiteral("strNome LIKE "))
        .testo(QLatin1Char('*') + parola + QLatin1Char('*'));
    termine.sql_(QStringLiteral("))"));
    return termine;
}

SqlComposto RicercaSimileDeque::SqlParoleSimili(const QString& parola, int16_t livello) {
    const std::optional<QStringList> simili = CercaSimile(parola, livello);
    // No collection: the look-up failed and has reported it; the score fails too.
    if (!simili) throw vb::Errore(vb::err::OggettoNonImpostato);
    // Stays empty when there are no neighbours, and the caller then skips this part.
    SqlComposto termini;
    for (qsizetype i = 0; i < simili->size(); ++i) {
        if (i > 0) termini.sql_(QStringLiteral("+"));
        termini += TermineParola(simili->at(i));
    }
    return termini;
}

SqlComposto RicercaSimileDeque::SqlValutazioneSomiglianza(const clsIndirizzo& indirizzo, const QStringList& parole, int16_t livello) {
    int16_t passo = 0;
    SqlComposto ricerca;
    try {
        QList<SqlComposto> parti;
        for (const QString& parola : parole) {
            // Level 0 first asks whether the dictionary holds the word as typed. A word it lacks
            // is replaced by its neighbours at distance 1, the same ones that level 1 uses.
            if (livello == 0) {
                ricerca = SqlComposto(QStringLiteral("SELECT * FROM Dizionario WHERE parola = "));
                ricerca.testo(parola);
                passo = 1;
                dao::RecordsetPtr rs = ricerca.apriSnapshot(*db_);
                passo = 2;
                const bool presente = !rs->eof();
                rs->close();
                parti << (presente ? TermineParola(parola) : SqlParoleSimili(parola, 1));
            } else {
                parti << SqlParoleSimili(parola, livello);
            }
        }

        // Each part once: a word typed twice contributes its term once.
        SqlComposto somma;
        for (const SqlComposto& parte : parti) {
            // An empty part would leave a stray "+" in the expression. The comparison uses the
            // shown text because it contains the values; the statement text has only "?" and would
            // make different words look alike.
            if (parte.vuoto() || somma.testoMostrato().contains(parte.testoMostrato())) continue;
            if (!somma.vuoto()) somma.sql_(QStringLiteral("+"));
            somma += parte;
        }

        QString numero, parita, esponente, colore;
        MetodiStatici::ScomponiCivico(indirizzo.civico(), numero, parita, esponente, colore);

        SqlComposto espressione(QStringLiteral("("));
        // The whole typed street inside the abbreviated name weighs 10000, as much as one word's
        // full 100 after the factor 100 below.
        pesoDi(espressione, QStringLiteral("10000"))
            .sql_(QStringLiteral("strNomeAbbreviato LIKE "))
            .testo(QLatin1Char('*') + indirizzo.strada() + QLatin1Char('*'))
            .sql_(QStringLiteral(")"));
        if (!somma.vuoto()) {
            espressione.sql_(QStringLiteral("+100*("));
            espressione += somma;
            espressione.sql_(QStringLiteral(")"));
        }
        // These small terms only order rows whose names score alike. For number 15, a row from 1
        // to 21 with parity D gains 4+1 = 5. A row without a lower bound counts as a match for the
        // number.
        if (!numero.isEmpty()) {
            pesoDi(espressione.sql_(QStringLiteral("+")), QStringLiteral("4")).sql_(QStringLiteral("(arcNDal <= ")).numero(numero);
            espressione.sql_(QStringLiteral(" AND arcNAl >= ")).numero(numero).sql_(QStringLiteral(") OR arcNDal IS NULL)"));
        }
        if (!colore.isEmpty()) pesoDi(espressione.sql_(QStringLiteral("+")), QStringLiteral("3")).sql_(QStringLiteral("arcColore = 'R')"));
        if (!esponente.isEmpty()) {
            pesoDi(espressione.sql_(QStringLiteral("+")), QStringLiteral("2")).sql_(QStringLiteral("(arcEsponenteDal <= ")).testo(esponente);
            espressione.sql_(QStringLiteral(" AND arcEsponenteAl >= ")).testo(esponente).sql_(QStringLiteral(") OR arcEsponenteDal IS NULL)"));
        }
        if (!parita.isEmpty()) {
            pesoDi(espressione.sql_(QStringLiteral("+")), QStringLiteral("1")).sql_(QStringLiteral("(arcParita = ")).testo(parita);
            espressione.sql_(QStringLiteral(") OR arcParita IS NULL)"));
        }
        espressione.sql_(QStringLiteral(")"));
        return espressione;
    } catch (const std::exception& e) {
        MostraErrore(descrizione(e), QStringLiteral(" SqlValutazioneSomiglianza() Step:") + QString::number(passo) + QStringLiteral("SQL: ") +
                                         ricerca.testoMostrato());
        return SqlComposto();
    }
}

std::optional<QStringList> RicercaSimileDeque::CercaSimile(const QString& parola, int16_t livello) {
    QStringList simili;
    // A blank word has no place among the dictionary's words: no neighbours.
    if (parola.trimmed().isEmpty()) return simili;

    // Sorting by the reversed word brings together words with the same ending: ROMA is filed as
    // AMOR, next to other words in -MA.
    QString inversa = parola;
    std::reverse(inversa.begin(), inversa.end());
    int16_t passo = 0;
    QString mostrato;
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    bool inTransazione = false;
    try {
        ws->beginTrans();
        // Set only after beginTrans has succeeded, so that the handler does not roll back a
        // transaction that never began.
        inTransazione = true;
        SqlComposto inserimento(QStringLiteral("INSERT INTO Dizionario (parola, parolaInversa) VALUES ("));
        inserimento.testo(parola).sql_(QStringLiteral(", ")).testo(inversa).sql_(QStringLiteral(")"));
        mostrato = inserimento.testoMostrato();
        passo = 1;
        // A word the dictionary holds already is refused, and the look-up goes on without it.
        db_->execute(inserimento.istruzione(), inserimento.valori());
        passo = 2;
        const QString perParola = QStringLiteral("SELECT * FROM Dizionario ORDER BY parola");
        mostrato = perParola;
        passo = 3;
        dao::RecordsetPtr rs = db_->openRecordset(perParola, dao::dbOpenSnapshot);
        passo = 4;
        // The word is now in the table, either just inserted or there before, and its place in the
        // sort order is the starting point for the neighbours.
        rs->findFirst(criterioTesto(QStringLiteral("parola"), parola));
        passo = 5;
        if (!rs->noMatch()) AggiungiVicini(*rs, simili, livello);
        passo = 6;
        rs->close();
        const QString perInversa = QStringLiteral("SELECT * FROM Dizionario ORDER BY parolaInversa");
        mostrato = perInversa;
        passo = 7;
        rs = db_->openRecordset(perInversa, dao::dbOpenSnapshot);
        passo = 8;
        rs->findFirst(criterioTesto(QStringLiteral("parolaInversa"), inversa));
        if (!rs->noMatch()) AggiungiVicini(*rs, simili, livello);
        rs->close();
        // Cleared before the rollback, so that a failure of the rollback itself does not lead to a
        // second one in the handler.
        inTransazione = false;
        ws->rollback();
        return simili;
    } catch (const std::exception& e) {
        if (inTransazione) {
            try {
                // A failure here is swallowed so that the report below still shows the original
                // error.
                ws->rollback();
            } catch (const std::exception&) {
            }
        }
        MostraErrore(descrizione(e), QStringLiteral(" CercaSimile() Step:") + QString::number(passo) + QStringLiteral("SQL: ") + mostrato);
        return std::nullopt;
    }
}

void RicercaSimileDeque::AggiungiVicini(dao::Recordset& rs, QStringList& simili, int16_t livello) {
    // Both walks start from the typed word, so its place is saved and restored after each. With
    // the order ALBA, ROMA, ROSA and ROMA typed, level 1 adds ALBA and ROSA; level 2 runs off both
    // ends and adds nothing.
    const vb::Variant segno = rs.bookmark();
    for (int16_t i = 0; i < livello && !rs.bof(); ++i) rs.movePrevious();
    // Reads parola in either sort order, so the neighbours by ending also come back in normal
    // spelling.
    if (!rs.bof()) simili << rs.value(QStringLiteral("parola")).toText();
    rs.setBookmark(segno);
    for (int16_t i = 0; i < livello && !rs.eof(); ++i) rs.moveNext();
    if (!rs.eof()) simili << rs.value(QStringLiteral("parola")).toText();
    rs.setBookmark(segno);
}

}  // namespace Vavavuzidadevev
