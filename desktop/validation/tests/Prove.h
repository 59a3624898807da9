#pragma once
// Fixtures of the validation tests: one database for the whole run with the
// program's schema (without the rows of the place tables) and the test
// columns of the sample forms, each test running inside a transaction that is
// rolled back at its end, so that the rule sets, filings and rows a test
// makes never reach another test; a scratch program folder with the
// report folder and the style sheets.
//
// The sample forms are real forms of the catalogue, whose child tables the
// walk knows: INT S ("S", MODULO_INTS, key idINTS) with its deeds (G_ATTI,
// level 1) and transfers (G_TRASFERIMENTI, level 1) with their persons
// (G_PERSONExTRASFERIMENTO, level 2); the test columns are listed in
// Prove.cpp.

#include "core/common/Globali.h"
#include "desktop/validation/Validazione.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QString>

#include <memory>

namespace prova {

// The shared database of the run.
support::FreshDatabase& baseDati();

// A rule row of Ctr_Detail (the columns a test leaves empty are Null).
struct R {
    QString codice;
    QString x;
    long y = 0;
    long z = 0;
    QString tabella;
    QString campo;
    QString azione;
    QString azioneC;
    long alternativa = 0;
    QString controllo;
    QString titolo;
    QString sottoriquadro;
    long ordine = 0;

    R& conC(const QString& v) { azioneC = v; return *this; }
    R& gruppo(long a) { alternativa = a; return *this; }
    R& conControllo(const QString& c) { controllo = c; return *this; }
    R& conTitolo(const QString& t) { titolo = t; return *this; }
    R& conSottoriquadro(const QString& c) { sottoriquadro = c; return *this; }
    R& ordinato(long o) { ordine = o; return *this; }
};
// The row of a panel (field 0: its title and action) and of an element.
R pannello(const QString& codice, const QString& x, long y, const QString& titolo, const QString& azione = QString());
R elemento(const QString& codice, const QString& x, long y, long z, const QString& tabella, const QString& campo,
           const QString& azione);

class Fixture : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    dao::Database& db() { return baseDati().db(); }
    dao::DatabasePtr handle() { return baseDati().handle(); }
    // Statements separated by ";".
    void esegui(const QString& sql);
    void esegui(const QString& sql, const dao::Params& parametri);
    vb::Variant valore(const QString& sql, const dao::Params& parametri = {});

    // A filing and its forms.
    void pratica(long id, const QString& codice, const QString& forma = QStringLiteral("SR"), int stato = 20);
    void modulo(long idPratica, int riga, const QString& codice, long idModulo, bool base, int ordine, int tipo = 0,
                long idPadre = 0, long idSotto = 0);
    // Rule rows; the first row of each rule set that is the base form's also
    // makes its Ctr_Master row when asked.
    void regole(const QList<R>& righe);
    void master(const QString& codiceModulo, const QString& padre, const QString& codiceControllo, int tipo = 0);
    // A panel state of a form.
    void statoRiquadro(long idPratica, long idModulo, const QString& codice, int riquadro, bool daCompilare,
                       bool vietato = false, bool inizializzata = false);

    // A fresh report under construction with one pratica and one modulo
    // element, the modulo returned.
    xml::Node nuovoRapporto(const QString& codiceModulo = QStringLiteral("S"));
    // The report file of a code, loaded.
    xml::Document rapportoSalvato(const QString& codiceZelvo);

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
};

// The attributes valido, errore, dipendenza, scelta of an element joined by
// "|" ("" for an absent one), and its text after "=": "0|O||=".
QString marca(const xml::Node& e);
// The element's name and attributes in order, "campo z=10 nome=testo ...".
QString attributi(const xml::Node& e);

}  // namespace prova
