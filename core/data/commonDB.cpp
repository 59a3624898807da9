// commonDB: form catalogue, keys, occurrence labels and form order.

#include "core/data/commonDB.h"
#include "core/common/Errori.h"

#include "core/data/Interni.h"

#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"

#include <QHash>

#include <map>
#include <set>

#include <vector>

namespace commonDB {

namespace {

// The child tables of the forms, linked to their form row by the form's key
// in its link-column spelling.
const QStringList& tabelleFiglieModulo() {
    // Built on the first call and shared afterwards. LeggiNomeID looks here before it tries the
    // second-level tables, and the match is exact, case included. The three parent tables named in
    // kSecondoLivello must stay in this list: without its entry, G_TRASFERIMENTI would resolve to
    // its own primary key instead of its link to the form.
    static const QStringList t = {
        QStringLiteral("G_ATTI"),
        QStringLiteral("G_TRASFERIMENTI"),
        QStringLiteral("G_DENUNCIA_INIZIO_ATTIVITA"),
        QStringLiteral("G_ORGANI_SOCIALI"),
        QStringLiteral("G_ORGANI_POTERI"),
        QStringLiteral("G_ALBI_RUOLI"),
        QStringLiteral("G_PATTI_PARASOCIALI"),
        QStringLiteral("G_PATRIMONIO"),
        QStringLiteral("G_CAUSE_RECESSO"),
        QStringLiteral("G_FAMILIARI_COLLABORATORI"),
        QStringLiteral("G_FAMILIARI_PARTECIPI_ATTIVITA"),
        QStringLiteral("G_STRUMENTI_FINANZIARI"),
        QStringLiteral("G_LICENZE_AUTORIZZAZIONI"),
        QStringLiteral("G_ALTRI_ATTI_FATTI"),
        QStringLiteral("G_COLLAB_TITOLARE_SOCIO"),
        QStringLiteral("MODULO_AA_DATI_INTEGRATIVI"),
        QStringLiteral("MODULO_AA_MAESTRANZE"),
        QStringLiteral("MODULO_INTS_SOCIENTRATIUSCITI"),
        QStringLiteral("MODULO_INTS_AZIONIQUOTE"),
        QStringLiteral("MODULO_INTS_GRUPPI_SOCIETARI"),
        QStringLiteral("MODULO_INTP_3_7_CARICHE"),
        QStringLiteral("MODULO_INTP_4_QUALIFICHE"),
        QStringLiteral("MODULO_INTP_5_POTERI"),
        QStringLiteral("MODULO_INTP_DATI_ARTIGIANI"),
        QStringLiteral("MODULO_INTP_CONFERIMENTI"),
        QStringLiteral("MODULO_INTP_INFO_PERSONA"),
        QStringLiteral("MODULO_S1_16_IMPRESE_CUI_SUCCEDE"),
        QStringLiteral("MODULO_S2_11_FUSIONE_IMPRESE"),
        QStringLiteral("MODULO_S2_12_SCISSIONE_IMPRESE"),
        QStringLiteral("MODULO_S3_IMPRESE_SUBENTRANTI"),
        QStringLiteral("G_BENI_SERVIZI"),
        QStringLiteral("G_ATTIVITA_ICNPO"),
        QStringLiteral("G_STARTUP"),
        QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI"),
        QStringLiteral("MODULO_AE_EG"),
        QStringLiteral("MODULO_AE_EE"),
        QStringLiteral("MODULO_AE_EF"),
        QStringLiteral("MODULO_AE_EH"),
        QStringLiteral("MODULO_AE_ES"),
        QStringLiteral("DIA_AttivitaXImpresa"),
        QStringLiteral("DIA_VociInail"),
        QStringLiteral("DIA_TipoAttivita"),
        QStringLiteral("DIA_ModificaTitolari"),
        QStringLiteral("G_IMPRESE_RETE"),
        QStringLiteral("G_OPERE"),
        QStringLiteral("G_OPERE_LAVPUBBL"),
        QStringLiteral("MODULO_RP"),
    };
    return t;
}

// Catalogue keys spelled differently in the child tables' link columns.
QString colonnaDiCollegamento(const QString& chiaveCatalogo) {
    // The lookup is case-sensitive, so a catalogue key has to be stored exactly as spelled on the
    // left to be translated.
    static const QHash<QString, QString> m = {
        {QStringLiteral("idINTS"), QStringLiteral("IDMODULO_INTS")},
        {QStringLiteral("IDModuloSE"), QStringLiteral("IDMODULO_SE")},
        {QStringLiteral("IDModuloTA"), QStringLiteral("IDMODULO_TA")},
        {QStringLiteral("IDModuloAA"), QStringLiteral("ID_MODULO_AA")},
        {QStringLiteral("IDModuloXX"), QStringLiteral("IDMODULO_XX")},
        {QStringLiteral("IDModuloUL"), QStringLiteral("IDMODULO_UL")},
    };
    // A key missing from the map counts as its own link column and comes back unchanged, so only
    // the differing spellings need an entry.
    return m.value(chiaveCatalogo, chiaveCatalogo);
}

// Second-level child tables: their link column, their parent table and the
// parent's link column to the form ("" when it is the form's own, found by
// LeggiNomeID).
struct SecondoLivello {
    const char* tabella;
    // Column of tabella that holds the key of its row in padre; LeggiNomeID returns it without
    // reading the catalogue.
    const char* colonna;
    const char* padre;
    // Must be an empty string, never a null pointer, when there is no fixed column, because
    // LeggiTabellaPadre reads its first character to decide.
    const char* colonnaPadre;
};
// The two INTS parents have a fixed link column. Transfers have none here, since their link column
// depends on the form code and is worked out for each call.
constexpr SecondoLivello kSecondoLivello[] = {
    {"MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", "IDGruppoSocietario", "MODULO_INTS_GRUPPI_SOCIETARI", "IDMODULO_INTS"},
    {"MODULO_INTS_SOCI", "Idpacchetto", "MODULO_INTS_AZIONIQUOTE", "IDMODULO_INTS"},
    {"G_PERSONExTRASFERIMENTO", "IDTrasferimento", "G_TRASFERIMENTI", ""},
};

// Compares the name as given, without trimming: LeggiNomeID trims before calling, while
// LeggiTabellaPadre passes its argument straight on. The pointer refers to the constant array, so
// it stays valid and nobody has to free it.
const SecondoLivello* secondoLivello(const QString& t) {
    for (const auto& s : kSecondoLivello)
        if (t == QLatin1String(s.tabella)) return &s;
    return nullptr;
}

// Occurrence labels of the child tables.
struct Occorrenza {
    const char* tabella;
    // Index into the caller's label list: 1 for rows hanging from a form, 2 for rows hanging from
    // another child row.
    short livello;
    // UTF-8 text, or nullptr when the label depends on the panel code passed to
    // LeggiDescrizioneOccorrenza.
    const char* etichetta;
    // True for the tables that have second-level rows of their own, the same three that
    // kSecondoLivello names as padre.
    bool padre;
};
// A table listed in kSecondoLivello needs level 2 here and its parent needs the flag true, so a
// new second-level table means changing both arrays together. Child tables left out, such as
// DIA_VociInail, get the answer for unlisted names.
constexpr Occorrenza kOccorrenze[] = {
    {"G_STARTUP", 1, "start-up", false},
    {"G_ATTIVITA_ICNPO", 1, "attività ICNPO", false},
    {"G_BENI_SERVIZI", 1, "beni e servizi", false},
    {"G_IMPRESE_RETE", 1, "Imprese rete", false},
    {"G_OPERE", 1, "opere", false},
    {"G_OPERE_LAVPUBBL", 1, "opere pubbliche", false},
    {"G_FAMILIARI_PARTECIPI_ATTIVITA", 1, "familiare partecipante", false},
    {"G_COLLAB_TITOLARE_SOCIO", 1, nullptr, false},
    {"G_FAMILIARI_COLLABORATORI", 1, "familiare collaboratore", false},
    {"G_ALBI_RUOLI", 1, "albo/ruolo", false},
    {"G_LICENZE_AUTORIZZAZIONI", 1, "licenza/autorizzazione", false},
    {"G_DENUNCIA_INIZIO_ATTIVITA", 1, "denuncia", false},
    {"G_ORGANI_SOCIALI", 1, "organo sociale", false},
    {"G_ORGANI_POTERI", 1, "potere", false},
    {"G_ALTRI_ATTI_FATTI", 1, "altro atto/fatto", false},
    {"MODULO_S1_16_IMPRESE_CUI_SUCCEDE", 1, "impresa", false},
    {"G_STRUMENTI_FINANZIARI", 1, "strumento finanziario", false},
    {"G_PATRIMONIO", 1, "patrimonio", false},
    {"G_PATTI_PARASOCIALI", 1, "patto parasociale", false},
    {"G_CAUSE_RECESSO", 1, "tipo clausola", false},
    {"G_ATTI", 1, "atto", false},
    {"MODULO_S2_11_FUSIONE_IMPRESE", 1, "fusione", false},
    {"MODULO_S2_12_SCISSIONE_IMPRESE", 1, "scissione", false},
    {"MODULO_S3_IMPRESE_SUBENTRANTI", 1, "impresa subentrante", false},
    {"MODULO_AA_MAESTRANZE", 1, "maestranza", false},
    {"MODULO_AA_DATI_INTEGRATIVI", 1, "dato integrativo", false},
    {"MODULO_INTP_3_7_CARICHE", 1, "carica", false},
    {"MODULO_INTP_INFO_PERSONA", 1, "informazione", false},
    {"MODULO_INTP_4_QUALIFICHE", 1, "qualifica", false},
    {"MODULO_INTP_CONFERIMENTI", 1, "conferimento", false},
    {"MODULO_INTP_5_POTERI", 1, "potere", false},
    {"MODULO_INTP_DATI_ARTIGIANI", 1, "artigiano", false},
    {"G_TRASFERIMENTI", 1, "trasferimento", true},
    {"G_PERSONExTRASFERIMENTO", 2, "persona", false},
    {"MODULO_INTS_AZIONIQUOTE", 1, "azione/quota", true},
    {"MODULO_INTS_SOCI", 2, "socio", false},
    {"MODULO_INTS_SOCIENTRATIUSCITI", 1, "socio", false},
    {"MODULO_INTS_GRUPPI_SOCIETARI", 1, "gruppo societario", true},
    {"MODULO_INTS_PERSONExGRUPPO_SOCIETARIO", 2, "persona", false},
    {"MODULO_TA_CEDENTI_CESSIONARI", 1, "cedente/cessionario", false},
    {"MODULO_RP", 1, "allegato", false},
    {"MODULO_AE_EE", 1, "soggetti operazioni straordinarie", false},
    {"MODULO_AE_EF", 1, "luoghi conservazione fatture", false},
    {"MODULO_AE_EG", 1, "altre attività", false},
    {"MODULO_AE_ES", 1, "altri rapp/soci", false},
    {"MODULO_AE_EH", 1, "presunzione cessione/rappresentanza", false},
};

// Shows the box unconditionally. Procedures with a display argument test it before calling, while
// the two readers of the base form have no such switch and show it whenever no row is found.
void boxErrore(const QString& testo, const QString& titolo) { ui::msgBox(testo, ui::vbCritical, titolo); }

QString testoErroreBreve(const vb::Errore& e) {
    return testoErroreComando(e);
}

// The base-form row of a filing whose number arrives as text.
dao::RecordsetPtr moduloBase(const QString& sql, const QString& IDPratica) {
    // Converted before the query is opened, so text that is not a number raises here and nothing
    // is read. The text "123" is bound as the number 123.
    const long id = vb::Variant(IDPratica).toLong();
    return dati::dbZelvo().openRecordset(sql, {vb::Variant(id)}, dao::dbOpenSnapshot);
}

}  // namespace

QString LeggiModuloBase(const QString& IDPratica) {
    auto rs =
        moduloBase(QStringLiteral("SELECT CODIFICA_MODULO.Modello FROM CODIFICA_MODULO INNER JOIN MODULI_X_PRATICHE"
                                  " ON CODIFICA_MODULO.Identificativo = MODULI_X_PRATICHE.codiceModulo"
                                  " WHERE MODULI_X_PRATICHE.IDPratica = ? AND MODULI_X_PRATICHE.moduloBase = True"),
                   IDPratica);
    // No row can mean a filing without a base form or a number that matches no filing; the two
    // cases are not told apart.
    if (rs->eof()) {
        boxErrore(QStringLiteral("Errore di lettura del modulo base!"), QStringLiteral("LeggiModuloBase"));
        return QString();
    }
    // Takes the first row. toText turns a Null into an empty string, so an empty result alone does
    // not prove that the base form is missing.
    return rs->value(QStringLiteral("Modello")).toText();
}

short LeggiTipoModuloBase(const QString& IDPratica) {
    auto rs =
        moduloBase(QStringLiteral("SELECT tipoModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND moduloBase = True"),
                   IDPratica);
    if (rs->eof()) {
        boxErrore(QStringLiteral("Errore di lettura del modulo base!"), QStringLiteral("LeggiModuloBase"));
        // The box is the user's notice and -1 the caller's, so the result has to be tested before
        // it is used as a form type.
        return -1;
    }
    return rs->value(QStringLiteral("tipoModulo")).toInteger();
}

// LeggiNomeTabella picks both columns out by name, so neither can be dropped or renamed here
// without changing it as well.
QString sqlNomeTabella() {
    return QStringLiteral("SELECT NomeTabella, NomeCampoChiave FROM CODIFICA_MODULO WHERE Identificativo = ?");
}

QString sqlNomeCampoChiave() { return QStringLiteral("SELECT NomeCampoChiave FROM CODIFICA_MODULO WHERE Identificativo = ?"); }

QString LeggiNomeTabella(const dao::DatabasePtr& db, const QString& CodiceModulo, QString& nomeID) {
    auto rs = dati::aperto(db).openRecordset(sqlNomeTabella(), {vb::Variant(CodiceModulo)}, dao::dbOpenSnapshot);
    if (rs->eof()) return QString();
    // The key goes back in its catalogue spelling. For a form keyed by idINTS the caller receives
    // idINTS here, whereas LeggiNomeID would give IDMODULO_INTS for its child tables.
    nomeID = rs->value(QStringLiteral("NomeCampoChiave")).toText();
    return rs->value(QStringLiteral("NomeTabella")).toText();
}

QString LeggiNomeID(const dao::DatabasePtr& db, const QString& tabella, const QString& codice_modulo, bool display) {
    // The lambda keeps a reference to db, so it may be used only while this call lasts. The
    // overload with both callbacks meets that, as it calls them directly and stores neither.
    return LeggiNomeID(db, tabella, codice_modulo, display, [&](const QString& t) { return LeggiChiavePrimaria(db, t); });
}

QString LeggiNomeID(const dao::DatabasePtr& db, const QString& tabella, const QString& codice_modulo, bool display,
                    const std::function<QString(const QString&)>& chiavePrimaria) {
    return LeggiNomeID(db, tabella, codice_modulo, display, chiavePrimaria, [&](const QString& codice) -> std::optional<QString> {
        auto rs = dati::aperto(db).openRecordset(sqlNomeCampoChiave(), {vb::Variant(codice)}, dao::dbOpenSnapshot);
        // A missing row has to stay distinct from a Null key: nullopt leads to the error box and
        // an early return, while Null becomes an empty column name with no message.
        if (rs->eof()) return std::nullopt;
        return rs->value(QStringLiteral("NomeCampoChiave")).toText();
    });
}

// Does the work for the shorter overloads. Tables split into three groups, tested in order:
// children of a form, children of a child, and the rest. The form code counts only for the first
// group, so just that group calls campoChiave, and just the last calls chiavePrimaria.
QString LeggiNomeID(const dao::DatabasePtr& db, const QString& tabella, const QString& codice_modulo, bool display,
                    const std::function<QString(const QString&)>& chiavePrimaria,
                    const std::function<std::optional<QString>(const QString&)>& campoChiave) {
    QString risultato;
    // A vb::Errore raised inside either callback also ends in this handler, so callers can supply
    // callbacks that let such errors through.
    try {
        const QString t = vb::trim(tabella);
        if (tabelleFiglieModulo().contains(t)) {
            const std::optional<QString> campo = campoChiave(codice_modulo);
            if (!campo) {
                if (display)
                    boxErrore(
                        QStringLiteral("Errore: non è possibile accedere al nome del campo chiave della tabella ") +
                            tabella,
                        QStringLiteral("LeggiNomeID"));
                return QString();
            }
            risultato = colonnaDiCollegamento(*campo);
        } else if (const SecondoLivello* s = secondoLivello(t)) {
            risultato = QLatin1String(s->colonna);
        } else {
            risultato = chiavePrimaria(tabella);
        }
    } catch (const vb::Errore& e) {
        if (display) boxErrore(testoErroreBreve(e), QStringLiteral("LeggiNomeID"));
    }
    // Each branch assigns the result as its last step, so after a trapped error it is still empty.
    return risultato;
}

QString LeggiChiavePrimaria(const dao::DatabasePtr& db, const QString& nomeTabella) {
    try {
        // A missing database handle or an unknown table name raises on this line and is turned
        // into an empty string below. As nothing escapes, LeggiNomeID with the default reader
        // shows no box for a primary key that could not be read, even with display on.
        auto td = dati::aperto(db).tableDefs()[nomeTabella];
        QString chiave;
        for (int i = 0; i < td->indexes().count(); ++i) {
            dao::Index& idx = td->indexes()[i];
            // There is no early exit, so each further primary index overwrites the name found
            // before. For a key made of several columns, the others are ignored.
            if (idx.primary()) chiave = idx.fields()[0].name();
        }
        return chiave;
    } catch (...) {
        return QString();
    }
}

void LeggiTabellaPadre(const dao::DatabasePtr& db, const QString& tabella, const QString& codice_modulo,
                       QString& tabella_1, QString& nomeID_1, bool display) {
    const SecondoLivello* s = secondoLivello(tabella);
    // Neither output is cleared here, so a caller that wants to recognise a table without a parent
    // must empty them beforehand.
    if (!s) return;
    tabella_1 = QLatin1String(s->padre);
    // With a fixed column no query runs and display plays no part. For G_PERSONExTRASFERIMENTO the
    // column is empty, so the form code is looked up: a catalogue key of IDModuloTA gives
    // IDMODULO_TA. If that lookup fails, tabella_1 is already set while nomeID_1 ends up empty, so
    // both should be checked.
    nomeID_1 = *s->colonnaPadre ? QString::fromLatin1(s->colonnaPadre)
                                : LeggiNomeID(db, QLatin1String(s->padre), codice_modulo, display);
}

QString LeggiTabellaCtrDetail(const dao::DatabasePtr& db, const QStringList& coordinata) {
    // Checked before the three elements are indexed below; elements beyond the third are ignored.
    if (coordinata.size() < 3) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    // The second and third coordinates arrive as text and are bound as doubles, so "2" is compared
    // as the number 2. Text that does not convert raises before the query runs.
    auto rs = dati::aperto(db).openRecordset(
        QStringLiteral("SELECT Tabella FROM Ctr_Detail WHERE Coord_X = ? AND Coord_Y = ? AND Coord_z = ?"),
        {vb::Variant(coordinata[0]), vb::Variant(vb::Variant(coordinata[1]).toDouble()),
         vb::Variant(vb::Variant(coordinata[2]).toDouble())},
        dao::dbOpenSnapshot);
    if (rs->eof()) return QString();
    // Unlike the toText used for the catalogue columns, toString raises on Null, so a rule without
    // a table is not mistaken for a missing rule.
    return rs->value(QStringLiteral("Tabella")).toString();
}

void LeggiDescrizioneOccorrenza(const QString& CodX_Riquadro, const QString& tabella, short& livello_occorrenza,
                                QStringList& tipo_occorrenza, bool& occorrenza_padre) {
    // The tables by name (the first entry of a name) with their labels, made once.
    struct Voce {
        // Points into the constant array, which outlives the map.
        const Occorrenza* o;
        QString etichetta;
    };
    static const QHash<QString, Voce> voci = [] {
        QHash<QString, Voce> v;
        for (const auto& o : kOccorrenze) {
            const QString nome = QString::fromLatin1(o.tabella);
            // Labels such as "attività" hold non-ASCII characters, hence fromUtf8, while the table
            // names are plain ASCII. An entry without a label stores an empty string that is not
            // used, because the null pointer is tested again when the label is chosen.
            if (!v.contains(nome)) v.insert(nome, {&o, o.etichetta ? QString::fromUtf8(o.etichetta) : QString()});
        }
        return v;
    }();
    const auto voce = voci.constFind(tabella);
    if (voce == voci.constEnd()) {
        // No entry of the array has level 0, so this value tells the caller that the table is not
        // listed.
        livello_occorrenza = 0;
        occorrenza_padre = true;
        return;
    }
    const Occorrenza& o = *voce->o;
    livello_occorrenza = o.livello;
    // The list must be sized by the caller: a level 2 table such as MODULO_INTS_SOCI needs at
    // least three elements, as index 2 is written. When this raises, the level has already been
    // set but the parent flag has not.
    if (livello_occorrenza >= tipo_occorrenza.size()) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
    tipo_occorrenza[livello_occorrenza] =
        o.etichetta ? voce->etichetta
                    : (CodX_Riquadro == QLatin1String("P") ? QStringLiteral("collaboratori del socio")
                                                           : QStringLiteral("collaboratori del titolare"));
    occorrenza_padre = o.padre;
}

// The order of the list is fixed, as OrdinaModuli takes the queries by position. The first leaves
// out form number 1, which OrdinaModuli places itself, and keeps ordinamento among its columns
// because a DISTINCT query can sort only by columns it selects.
QStringList sqlOrdinaModuli() {
    return {QStringLiteral("SELECT DISTINCT MODULI_X_PRATICHE.IDModxPratica, CODIFICA_MODULO.ordinamento"
                           " FROM MODULI_X_PRATICHE INNER JOIN CODIFICA_MODULO"
                           " ON MODULI_X_PRATICHE.codiceModulo = CODIFICA_MODULO.Identificativo"
                           " WHERE MODULI_X_PRATICHE.IDPratica = ? AND MODULI_X_PRATICHE.IDModxPratica <> 1"
                           " AND MODULI_X_PRATICHE.ID_SottoModulo = 0 AND CODIFICA_MODULO.moduloBase = False"
                           " ORDER BY CODIFICA_MODULO.ordinamento, MODULI_X_PRATICHE.IDModxPratica"),
            QStringLiteral("SELECT IDModxPratica, IDPadreModPrat FROM MODULI_X_PRATICHE"
                           " WHERE IDPratica = ? AND ID_SottoModulo <> 0 ORDER BY IDPadreModPrat, ID_SottoModulo"),
            QStringLiteral("SELECT IDModxPratica, OrdineModuli FROM MODULI_X_PRATICHE WHERE IDPratica = ?")};
}

bool OrdinaModuli(const dao::DatabasePtr& db, long IDPratica, bool display) {
    try {
        dao::Database& d = dati::aperto(db);
        const QStringList sql = sqlOrdinaModuli();
        auto principali = d.openRecordset(sql.at(0), {vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
        auto sottomoduli = d.openRecordset(sql.at(1), {vb::Variant(IDPratica)}, dao::dbOpenSnapshot);

        // Starts with the base form's number, which the first query excludes, so it always takes
        // place 1, even when the filing has no other forms.
        std::vector<short> sequenza{1};
        for (; !principali->eof(); principali->moveNext()) {
            const short modulo = principali->value(QStringLiteral("IDModxPratica")).toInteger();
            sequenza.push_back(modulo);
            while (!sottomoduli->eof() && sottomoduli->value(QStringLiteral("IDPadreModPrat")).toInteger() == modulo) {
                sequenza.push_back(sottomoduli->value(QStringLiteral("IDModxPratica")).toInteger());
                sottomoduli->moveNext();
            }
        }
        // Places are bound as 16-bit integers further down, and 32767 is the largest that fits.
        // The check comes before the first update, so a filing over the limit is left untouched.
        if (sequenza.size() > 32767) throw vb::Errore(vb::err::Overflow);

        // Each form's place (a form listed twice keeps its last); only the
        // rows whose stored order differs are written, so a filing already in
        // order costs no write.
        std::map<long, long> posto;
        // Places count from 1. A sequence of 1, 4, 7, 5 gives form 1 place 1, form 4 place 2, form
        // 7 place 3 and form 5 place 4.
        for (size_t i = 0; i < sequenza.size(); ++i) posto[sequenza[i]] = static_cast<long>(i + 1);
        std::set<long> daScrivere;
        auto attuali = d.openRecordset(sql.at(2), {vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
        for (; !attuali->eof(); attuali->moveNext()) {
            // The columns are read by position here and below, so the third query must keep
            // IDModxPratica first and OrdineModuli second.
            const vb::Variant idModulo = attuali->fields(0).value();
            if (idModulo.isNull()) continue;
            auto p = posto.find(idModulo.toLong());
            // A form that did not get into the sequence keeps whatever order it has stored.
            if (p == posto.end()) continue;
            const vb::Variant ordine = attuali->fields(1).value();
            // Null is tested first because it cannot be converted to a number, and it counts as
            // out of order. With places 1, 2, 3, 4 due and 1, 3, 3, 4 stored, only the second form
            // is written. The set keeps one entry per form number, however many rows carry it.
            if (ordine.isNull() || ordine.toLong() != p->second) daScrivere.insert(p->first);
        }
        attuali->close();
        // No transaction is opened here, so updates made before a failure can be undone only by a
        // transaction of the caller's. dbFailOnError matters: without it the engine may skip rows
        // it cannot update and report nothing, and the function would return true.
        for (long modulo : daScrivere)
            d.execute(QStringLiteral(
                          "UPDATE MODULI_X_PRATICHE SET OrdineModuli = ? WHERE IDPratica = ? AND IDModxPratica = ?"),
                      {vb::Variant::integer(posto.at(modulo)), vb::Variant(IDPratica), vb::Variant::integer(modulo)},
                      dao::dbFailOnError);
        return true;
    } catch (const vb::Errore& e) {
        if (display) boxErrore(testoErroreBreve(e), QStringLiteral("OrdinaModuli"));
        // Calling again after a failure is possible: the stored orders are compared afresh, and
        // rows already corrected are not written a second time.
        return false;
    }
}

}  // namespace commonDB
