/*
 * Describes seven child tables as constant data and turns a form's choice of columns into a filled
 * grid panel. Each table function owns one static description, built on its first call, and
 * dichiara reads it to check the caller's link column, detail columns and mandatory names while it
 * fills bindings, titles and grid columns. The griglia functions only pair a table with dichiara,
 * so the checks on names live in one place. A bad name ends in rifiuta, which throws, so a caller
 * gets either a complete panel or none.
 */
#include "desktop/framework/GriglieComuni.h"

#include "platform/vb/Errore.h"

#include <QSet>

namespace GriglieComuni {

// The fields are filled by position: table, key, key title, link columns, data columns. The first
// three are all plain strings, as are both halves of a column pair (column left, title right), so
// a swap would compile and show up only when a panel is declared or used.
const TabellaComune& atti() {
    static const TabellaComune t{
        "G_ATTI",
        "IDAtto",
        "ID Atto",
        {"IDMODULO_S1", "IDMODULO_S2", "IDMODULO_S3", "IDMODULO_S6", "IDMODULO_I2", "IDMODULO_INTS", "IDMODULO_SE",
         "IDMODULO_TA", "IDMODULO_UL"},
        {{"codiceFormaAtto", "Forma atto"},
         {"codiceAtto", "Codice atto"},
         {"dataAtto", "Data atto"},
         {"nrRepertorio", "Numero repertorio"},
         {"codice_ufficio_registrazione", "Codice Ufficio Registrazione"},
         {"allegato_statuto_patto_integrale", "Allegato Statuto/Patto Integ."},
         {"dataRegistrazioneAtto", "Data reg. atto"},
         {"nrRegistrazione", "Nr. registrazione"},
         {"notaioRoganteAutenticante", "Notaio"},
         {"codiceFiscaleNotaio", "CF notaio"},
         {"sedeNotarileComune", "Comune sede notarile"},
         {"sedeNotarileCodiceProvincia", "Provincia sede notarile"},
         {"ufficioRegistroComune", "Comune ufficio registro"},
         {"ufficioRegistroCodiceProvincia", "Provincia ufficio registro"}}};
    return t;
}

// The list says which names a form may ask for, not what its grid shows: the order and number of
// grid columns come from the caller's detail. Taking a name out makes dichiara throw for a form
// that still asks for it.
const TabellaComune& albiRuoli() {
    static const TabellaComune t{"G_ALBI_RUOLI",
                                 "IDAlboRuolo",
                                 "IDAlboRuolo",
                                 {"IDMODULO_S5", "IDMODULO_I1", "IDMODULO_I2", "IDMODULO_INTP", "IDMODULO_SE", "IDMODULO_UL"},
                                 {{"codiceEnte", "Ente / Autorità"},
                                  {"codiceDenominazioneAlbo", "Denominazione"},
                                  {"data", "Data"},
                                  {"numero", "Numero"},
                                  {"codiceProvincia", "Provincia"},
                                  {"lettera", "Lettera"},
                                  {"altreinfo", "Altre"}}};
    return t;
}

// dichiara checks the caller's names against these, but nothing here checks these against the
// database, so a misspelling in this list would pass into the panel as it stands.
const TabellaComune& licenze() {
    static const TabellaComune t{"G_LICENZE_AUTORIZZAZIONI",
                                 "IDLicenza",
                                 "IDLicenza",
                                 {"IDMODULO_S5", "IDMODULO_I1", "IDMODULO_I2", "IDMODULO_SE", "IDMODULO_UL"},
                                 {{"codiceEnte", "Ente / Autorità"},
                                  {"codiceDenominazioneLicenza", "Denominazione"},
                                  {"data", "Data"},
                                  {"numero", "Numero"}}};
    return t;
}

// The link columns differ from table to table: a form that passes IDMODULO_UL is refused here,
// though licenze accepts it.
const TabellaComune& familiariPartecipi() {
    static const TabellaComune t{"G_FAMILIARI_PARTECIPI_ATTIVITA",
                                 "idFamiliariPartecipi",
                                 "idFamiliariPartecipi",
                                 {"IDMODULO_S5", "IDMODULO_I1", "IDMODULO_I2"},
                                 {{"cognome", "Cognome"},
                                  {"nome", "Nome"},
                                  {"codiceFiscale", "Codice Fiscale"},
                                  {"coltivatoreDiretto", "Coltivatore Diretto"}}};
    return t;
}

// With a single data column a detail can hold one entry at most: a second is either unknown or a
// repeat, and dichiara throws for both.
const TabellaComune& opere() {
    static const TabellaComune t{
        "G_OPERE", "IDOpera", "IDOpera", {"IDMODULO_S5", "IDMODULO_I2"}, {{"CodOpera", "categoria opere (codice)"}}};
    return t;
}

// comune_nascita and comune are separate columns, as are codiceProvinciaNascita and
// codiceProvincia. The search compares whole names, so one is not taken for the other.
const TabellaComune& collaboratori() {
    static const TabellaComune t{"G_COLLAB_TITOLARE_SOCIO",
                                 "IDCollaboratore",
                                 "IDCollaboratore",
                                 {"IDMODULO_INTP", "IDMODULO_I1", "IDMODULO_I2"},
                                 {{"cognome", "Cognome"},
                                  {"nome", "Nome"},
                                  {"codiceFiscale", "Codice Fiscale"},
                                  {"dataNascita", "Data Nascita"},
                                  {"sesso", "Sesso"},
                                  {"codiceCittadinanza", "Codice Cittadinanza"},
                                  {"codiceStatoNascita", "Cod. Stato Nascita"},
                                  {"codiceProvinciaNascita", "Cod. Prov. Nascita"},
                                  {"comune_nascita", "Comune Nascita"},
                                  {"codiceGradoParentela", "Cod. Grado Parentela"},
                                  {"codiceProvincia", "Cod. Prov. Residenza"},
                                  {"CAP", "CAP"},
                                  {"comune", "Comune Residenza"},
                                  {"frazione", "Frazione"},
                                  {"via", "Via"},
                                  {"nrCivico", "N° Civico"},
                                  {"Qualifica_Preposto", "Qualifica Preposto"},
                                  {"data_inizio_att", "Data Inizio attività"},
                                  {"data_fine_att", "Data Fine attività"},
                                  {"data_effetto", "Data Effetto"},
                                  {"tipo_evento", "Tipo Evento"},
                                  {"IQRiqAC", "Normalizzazione"}}};
    return t;
}

// Some columns share their name with collaboratori but not their title, for example
// codiceStatoNascita, so the heading depends on the table a grid is declared from unless the
// caller gives its own.
const TabellaComune& familiariCollaboratori() {
    static const TabellaComune t{"G_FAMILIARI_COLLABORATORI",
                                 "idFamiliare",
                                 "ID Familiare",
                                 {"IDMODULO_I1", "IDMODULO_I2"},
                                 {{"cognome", "Cognome"},
                                  {"nome", "Nome"},
                                  {"codiceFiscale", "Codice Fiscale"},
                                  {"dataNascita", "Data Nascita"},
                                  {"sesso", "sesso"},
                                  {"codiceCittadinanza", "Codice Cittadinanza"},
                                  {"codiceStatoNascita", "Codice Stato Nascita"},
                                  {"codiceProvinciaNascita", "Codice Provincia Nascita"},
                                  {"comune_nascita", "Comune Nascita"},
                                  {"codiceGradoParentela", "Codice Grado Parentela"},
                                  {"descrizioneGradoParentela", "Descrizione Grado Parentela"},
                                  {"dataInizioCollaborazione", "Data Inizio Collaborazione"},
                                  {"iscrizione", "Iscrizione"}}};
    return t;
}

// The vector is new at each call, but its pointers lead to the static descriptions, which the
// caller must not delete. A table added to this file has to be added here too, or code that walks
// this list will miss it.
std::vector<const TabellaComune*> tabelle() {
    return {&atti(), &albiRuoli(), &licenze(), &familiariPartecipi(), &opere(), &collaboratori(),
            &familiariCollaboratori()};
}

namespace {

// Because it cannot return, dichiara may use the result of trova straight after its null test. An
// unknown column "prova" gives the message G_OPERE: colonna sconosciuta "prova".
[[noreturn]] void rifiuta(const TabellaComune& t, const QString& cosa, const QString& nome) {
    throw vb::Errore(vb::err::ChiamataNonValida, QString::fromLatin1(t.nome) + QStringLiteral(": ") + cosa +
                                                     QStringLiteral(" \"") + nome + QStringLiteral("\""));
}

// Gives null for an unknown name and leaves the error to the caller. The pointer leads into
// t.colonne, so it lasts only as long as the table does.
const ColonnaComune* trova(const TabellaComune& t, const QString& nome) {
    for (const ColonnaComune& c : t.colonne)
        if (nome.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

}  // namespace

// Fills a local panel while it checks, so a throw discards whatever was built so far. The control
// pointers are only passed on, never looked into. An empty detail with no mandatory names is
// accepted and gives the key heading alone, with an empty column list.
PannelloGriglia dichiara(const TabellaComune& t, const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                         const QStringList& obbligatori) {
    PannelloGriglia p;
    p.tabella = QString::fromLatin1(t.nome);
    p.campoChiave = QString::fromLatin1(t.chiave);
    // Stores the table's spelling, not the caller's: "idmodulo_s3" becomes "IDMODULO_S3". With no
    // match campoPadre stays empty, which the next test relies on.
    for (const char* c : t.collegamenti)
        if (campoPadre.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) p.campoPadre = QString::fromLatin1(c);
    if (p.campoPadre.isEmpty()) rifiuta(t, QStringLiteral("colonna di collegamento sconosciuta"), campoPadre);

    const bool tutte = obbligatori.contains(QStringLiteral("*"));
    QSet<QString> daTrovare;
    // The link column is left out because it needs no detail control and would otherwise be
    // reported as missing at the end. Lower case makes the set's lookups ignore case.
    for (const QString& o : obbligatori)
        if (o != QLatin1String("*") && o.compare(p.campoPadre, Qt::CaseInsensitive) != 0) daTrovare.insert(o.toLower());

    p.intestazioni << QString::fromUtf8(t.titoloChiave);
    p.colonneNascoste = {0};
    QStringList colonne;
    QSet<QString> viste;
    // Grid column 0 is the key, so the data columns count from 1.
    int dato = 1;
    for (const Dettaglio& d : dettaglio) {
        const QString nome = QString::fromLatin1(d.colonna);
        const ColonnaComune* c = trova(t, nome);
        if (!c) rifiuta(t, QStringLiteral("colonna sconosciuta"), nome);
        // A repeat would bind two controls to one field. "dataAtto" and "DATAATTO" count as the
        // same column.
        if (viste.contains(nome.toLower())) rifiuta(t, QStringLiteral("colonna ripetuta"), nome);
        viste.insert(nome.toLower());
        InfoControl r;
        r.controllo = d.controllo;
        r.nomeTabellaRiferimento = p.tabella;
        r.nomeCampoRiferimento = QString::fromLatin1(c->nome);
        // Without "*", remove gives true for an awaited name and takes it off the set, so the
        // names left after the loop are those no detail entry claimed.
        r.Obbligatorio = tutte || daTrovare.remove(nome.toLower());
        r.maxlenght = d.lunghezza;
        p.infoControl.push_back(r);
        // The entry is already bound through infoControl but must take no heading, column or
        // number. With three entries, the second outside the grid, infoControl gets three, while
        // the first and third become grid columns 1 and 2.
        if (!d.inGriglia) continue;
        colonne << r.nomeCampoRiferimento;
        // Titles are read as UTF-8 because some hold accented letters, such as "Ente / Autorità";
        // the column names are plain ASCII.
        p.intestazioni << (d.titolo.isEmpty() ? QString::fromUtf8(c->titolo) : d.titolo);
        p.colonneDettaglio.append({dato++, d.controllo});
    }
    if (!daTrovare.isEmpty()) {
        QStringList resto(daTrovare.begin(), daTrovare.end());
        // A QSet has no fixed order, so sorting keeps the message the same from run to run.
        resto.sort();
        rifiuta(t, QStringLiteral("colonna obbligatoria senza controllo"), resto.join(QStringLiteral(", ")));
    }
    // The key is not in this list, so it has one name fewer than the headings: codiceEnte and data
    // give "codiceEnte, data" under three titles.
    p.colonne = colonne.join(QStringLiteral(", "));
    return p;
}

PannelloGriglia grigliaAtti(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                            const QStringList& obbligatori) {
    return dichiara(atti(), campoPadre, dettaglio, obbligatori);
}

PannelloGriglia grigliaAlbiRuoli(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                                 const QStringList& obbligatori) {
    return dichiara(albiRuoli(), campoPadre, dettaglio, obbligatori);
}

PannelloGriglia grigliaLicenze(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                               const QStringList& obbligatori) {
    return dichiara(licenze(), campoPadre, dettaglio, obbligatori);
}

PannelloGriglia grigliaFamiliariPartecipi(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                                          const QStringList& obbligatori) {
    return dichiara(familiariPartecipi(), campoPadre, dettaglio, obbligatori);
}

// A form linked through IDMODULO_S5 or IDMODULO_I2 can call this; another link column throws out
// of it.
PannelloGriglia grigliaOpere(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                             const QStringList& obbligatori) {
    return dichiara(opere(), campoPadre, dettaglio, obbligatori);
}

PannelloGriglia grigliaCollaboratori(const QString& campoPadre, const std::vector<Dettaglio>& dettaglio,
                                     const QStringList& obbligatori) {
    return dichiara(collaboratori(), campoPadre, dettaglio, obbligatori);
}

}  // namespace GriglieComuni
