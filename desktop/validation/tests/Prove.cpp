/*
 * Builds the database that the validation tests share and gives each test a small world of its own
 * in it. The schema is made once per process, on first use; after that each test works inside a
 * transaction that Fixture opens in SetUp and rolls back in TearDown, so the rows it inserts never
 * reach the next. The row helpers write filings, forms, rules and panel states directly with SQL,
 * and R values from pannello and elemento become rule rows through regole. The remaining helpers
 * start a report, load a saved one or turn a node into a line of text that can be compared.
 */
#include "desktop/validation/tests/Prove.h"

#include "desktop/validation/PuntiDiIngressoValidazione.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace prova {

namespace {

// The test columns of the sample forms.
const char* const kColonneProva = R"(
ALTER TABLE MODULO_INTS ADD COLUMN Testo TEXT(50);
ALTER TABLE MODULO_INTS ADD COLUMN Testo2 TEXT(50);
ALTER TABLE MODULO_INTS ADD COLUMN Testo3 TEXT(50);
ALTER TABLE MODULO_INTS ADD COLUMN Flag BIT;
ALTER TABLE MODULO_INTS ADD COLUMN Flag2 BIT;
ALTER TABLE MODULO_INTS ADD COLUMN Nota MEMO;
ALTER TABLE MODULO_INTS ADD COLUMN DataAtto DATETIME;
ALTER TABLE MODULO_INTS ADD COLUMN Numero LONG;
ALTER TABLE MODULO_INTS ADD COLUMN personaGiuridica BIT;
ALTER TABLE G_ATTI ADD COLUMN Descrizione TEXT(50);
ALTER TABLE MODULO_CF ADD COLUMN Curatore TEXT(50);
ALTER TABLE G_TRASFERIMENTI ADD COLUMN Descrizione TEXT(50);
CREATE TABLE TABELLA_DOC (CODICE TEXT(3) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY, DESCRIZIONE TEXT(100));
CREATE TABLE MODULO_PROVA (IDMODULO_PROVA LONG NOT NULL PRIMARY KEY, Denominazione TEXT(50), Note MEMO,
  codiceProvincia TEXT(2), Comune TEXT(40), DataAtto DATETIME, Attivo BIT);
CREATE TABLE FIGLIO_PROVA (IDFiglio LONG NOT NULL PRIMARY KEY, IDMODULO_PROVA LONG, Descrizione TEXT(40), Numero LONG);
CREATE TABLE ARCHIVIO_NOTE (ID LONG NOT NULL PRIMARY KEY, DescNota TEXT(30), descrizione MEMO)
)";

}  // namespace

// Both statics are initialised at the first call, base before pronta, whose initialiser uses it.
// Later calls only return the reference.
support::FreshDatabase& baseDati() {
    static support::FreshDatabase base;
    static const bool pronta = [] {
        auto ws = dao::dbEngine().workspace(0);
        ws->beginTrans();
        // The shipped places (and the content the tests make themselves) left out.
        base.runInstalledSchema(QStringLiteral("TABELLA_COM\\w*|TABELLA_STA|TABELLA_PRV|XMLCodifica|Ctr_\\w+|TABELLA_DOC"));
        // The test columns and tables the shipped schema does not hold already.
        for (const QString& istruzione : dao::splitStatements(QString::fromUtf8(kColonneProva))) {
            // Statements run one by one, so a refused one does not stop the others. The error
            // numbers let through are those of a table or column that is already there; any other
            // error is thrown on and the tests do not start on half a schema.
            try {
                base.db().execute(istruzione, dao::dbFailOnError);
            } catch (const vb::Errore& e) {
                if (e.number() != 3010 && e.number() != 3191 && e.number() != 3380) throw;
            }
        }
        ws->commitTrans();
        return true;
    }();
    (void)pronta;
    return base;
}

// A panel's title goes into campo, where an element has its column name. The coordinate z is left
// as R sets it, since a panel is placed by x and y alone.
R pannello(const QString& codice, const QString& x, long y, const QString& titolo, const QString& azione) {
    R r;
    r.codice = codice;
    r.x = x;
    r.y = y;
    r.campo = titolo;
    r.azione = azione;
    return r;
}

R elemento(const QString& codice, const QString& x, long y, long z, const QString& tabella, const QString& campo,
           const QString& azione) {
    R r;
    r.codice = codice;
    r.x = x;
    r.y = y;
    r.z = z;
    r.tabella = tabella;
    r.campo = campo;
    r.azione = azione;
    // A default title made of the coordinates, for example "Campo S-1-10" for x S, y 1, z 10.
    // Tests that need a real title replace it with conTitolo.
    r.titolo = QStringLiteral("Campo ") + x + QLatin1Char('-') + QString::number(y) + QLatin1Char('-') + QString::number(z);
    return r;
}

void Fixture::SetUp() {
    UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    programma = std::make_unique<testsupport::ScratchProgramFolder>();
    for (const char* foglio : {"LIB/tutto.xsl", "LIB/errori.xsl", "LIB/help.xsl"}) programma->copyFromInstall(QLatin1String(foglio));
    Globali& v = globali();
    // baseDati() has to be called before the test's transaction begins: its first call creates the
    // schema, which the rollback would otherwise take away for all later tests.
    v.dbZelvo = baseDati().handle();
    v.percorsoProgramma = programma->path();
    v.idPostazione = QStringLiteral("PROVA");
    // Whatever the test and the code under test write from here on is undone in TearDown.
    dao::dbEngine().workspace(0)->beginTrans();
    // Entry points that an earlier test may have replaced go back to their default value.
    puntiDiIngressoValidazione() = PuntiDiIngressoValidazione();
}

// The rollback comes first, while the database is still held in the globals; the test globals and
// the program folder are released after it.
void Fixture::TearDown() {
    dao::dbEngine().workspace(0)->rollback();
    // This state is global and can hold a report document, as nuovoRapporto puts one there; left
    // alone, it would be seen by the next test.
    Validazione::stato() = Validazione::StatoValidazione();
    globali().dbZelvo.reset();
    g.reset();
    programma.reset();
    UiTest::TearDown();
}

// Takes several statements in one text. When one fails it throws, and those before it stay done
// until the rollback.
void Fixture::esegui(const QString& sql) {
    for (const QString& s : dao::splitStatements(sql)) db().execute(s, dao::dbFailOnError);
}

// With parameters the text is passed on as it is, as a single statement.
void Fixture::esegui(const QString& sql, const dao::Params& parametri) { db().execute(sql, parametri, dao::dbFailOnError); }

// Returns the first column of the first row. No row gives a default Variant, whereas a row with a
// null column gives that column's Null.
vb::Variant Fixture::valore(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

// A null forma is stored as Null; an empty but not null string would be stored as text.
void Fixture::pratica(long id, const QString& codice, const QString& forma, int stato) {
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica) VALUES (?, ?, ?, "
                          "'ROSSI SRL', ?)"),
           {vb::Variant(id), codice, vb::Variant(stato), forma.isNull() ? vb::Variant::null() : vb::Variant(forma)});
}

// The last two parameters are the parent and then the sub-form, while the columns come the other
// way round; the value list follows the columns.
void Fixture::modulo(long idPratica, int riga, const QString& codice, long idModulo, bool base, int ordine, int tipo,
                     long idPadre, long idSotto) {
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                          "codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {vb::Variant(idPratica), vb::Variant(riga), vb::Variant(idModulo), vb::Variant(idSotto), vb::Variant(idPadre), codice,
            vb::Variant(base), vb::Variant(tipo), vb::Variant(ordine)});
}

// Texts that were never set become Null, not empty strings. A row without an order of its own
// takes its y, so panel 10 and its elements all get orderKey 10.
void Fixture::regole(const QList<R>& righe) {
    auto testo = [](const QString& t) { return t.isNull() ? vb::Variant::null() : vb::Variant(t); };
    for (const R& r : righe)
        esegui(QStringLiteral("INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_Z, Tabella, nomeCampo, "
                              "AzioneControllo, AzioneC, AzioneAlternativa, controlloValore, Descrizione_Campo, "
                              "Descrizione_Sottoriquadro, orderKey) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {r.codice, r.x, vb::Variant(r.y), vb::Variant(r.z), testo(r.tabella), testo(r.campo), testo(r.azione),
                testo(r.azioneC), vb::Variant(r.alternativa), testo(r.controllo), testo(r.titolo), testo(r.sottoriquadro),
                vb::Variant(r.ordine ? r.ordine : r.y)});
}

// Deletes the row with the same form, type and parent first, so calling it again for them replaces
// the rule set and does not add a second one.
void Fixture::master(const QString& codiceModulo, const QString& padre, const QString& codiceControllo, int tipo) {
    esegui(QStringLiteral("DELETE FROM Ctr_Master WHERE CodiceModulo = ? AND TipoModulo = ? AND CodiceModuloPadre = ?"),
           {codiceModulo, vb::Variant(tipo), padre});
    esegui(QStringLiteral("INSERT INTO Ctr_Master (CodiceModulo, TipoModulo, CodiceModuloPadre, CodiceControllo) VALUES (?, ?, ?, ?)"),
           {codiceModulo, vb::Variant(tipo), padre, codiceControllo});
}

// The two flags are independent values; no check here stops a panel from being both required and
// forbidden.
void Fixture::statoRiquadro(long idPratica, long idModulo, const QString& codice, int riquadro, bool daCompilare, bool vietato,
                            bool inizializzata) {
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, daCompilare, vietato, "
                          "Inizializzata) VALUES (?, ?, ?, ?, ?, ?, ?)"),
           {vb::Variant(idPratica), vb::Variant(idModulo), codice, vb::Variant(riquadro), vb::Variant(daCompilare),
            vb::Variant(vietato), vb::Variant(inizializzata)});
}

// Builds the start of a report by hand, a pratica element with one modulo in it, and makes it the
// current document of the validation. Single checks can then be tested without running a whole
// filing.
xml::Node Fixture::nuovoRapporto(const QString& codiceModulo) {
    xml::Document d;
    d.appendChild(d.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    xml::Node p = d.createElement(QStringLiteral("pratica"));
    p.setAttribute(QStringLiteral("id"), QStringLiteral("1"));
    d.appendChild(p);
    xml::Node m = d.createElement(QStringLiteral("modulo"));
    m.setAttribute(QStringLiteral("id"), QStringLiteral("1"));
    m.setAttribute(QStringLiteral("codice"), codiceModulo);
    p.appendChild(m);
    Validazione::stato().xmlValidazione = d;
    return m;
}

// A report that cannot be loaded fails the test but does not stop it; the caller then gets the
// document as the failed load left it.
xml::Document Fixture::rapportoSalvato(const QString& codiceZelvo) {
    xml::Document d;
    EXPECT_TRUE(d.load(programma->path(QStringLiteral("EsitiValidazione/") + codiceZelvo + QStringLiteral(".xml"))))
        << "report " << codiceZelvo.toStdString();
    return d;
}

// Puts the four marks and the text on one line: a node with only valido set to 1 and the text ABC
// gives "1|||=ABC". A missing attribute looks the same as an empty one, and a null node gives
// "(nessuno)".
QString marca(const xml::Node& e) {
    if (e.isNull()) return QStringLiteral("(nessuno)");
    auto a = [&e](const char* n) {
        const QString v = e.getAttribute(QString::fromLatin1(n));
        return v.isNull() ? QString() : v;
    };
    return a("valido") + QLatin1Char('|') + a("errore") + QLatin1Char('|') + a("dipendenza") + QLatin1Char('|') + a("scelta") +
           QLatin1Char('=') + e.text();
}

// The attributes keep the order the node lists them in, so a comparison with this text also checks
// their order.
QString attributi(const xml::Node& e) {
    QString t = e.nodeName();
    for (const xml::Node& a : e.attributes()) t += QLatin1Char(' ') + a.nodeName() + QLatin1Char('=') + a.text();
    return t;
}

}  // namespace prova
