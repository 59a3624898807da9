/*
 * Gathers what a filing's cover sheet shows by reading the profile and then the database, step by
 * step, into one record. The main function takes the filing's row first, because the legal form
 * found there decides the register sections, then the base form, whose model decides whether
 * panels are listed, then the other forms and the deeds. The smaller functions for the seat's
 * number, the sections and the deeds do their own queries from the filing's key, so they can be
 * called alone. All reading goes through one snapshot helper on the shared connection, and
 * preparing the output folder comes last.
 */
#include "desktop/output/CaricaDistinta.h"

#include "core/common/Globali.h"
#include "automation/model/NomiSchema.h"
#include "core/common/commonFile.h"
#include "core/data/commonDB.h"
#include "platform/vb/Errore.h"
#include "platform/ui/MsgBox.h"

#include <QStringList>

namespace CaricaDistinta {

namespace {

// The connection is used without a test, so it must be open before any function here is called.
// The parameters are bound to the "?" marks in order; whatever is joined into the SQL text must
// come from the program itself.
dao::RecordsetPtr leggiDistinta(const QString& sql, const dao::Params& parametri) {
    return globali().dbZelvo->openRecordset(sql, parametri, dao::dbOpenSnapshot);
}

// A Boolean column: Null (and Empty) count as false.
bool veroDistinta(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }

// The separator goes in front of every name but the first: "ORDINARIA" followed by "SPEC.
// AGRICOLA" gives "ORDINARIA, SPEC. AGRICOLA". Repeated names are not filtered.
void accodaSezione(QString& sezioni, const QString& nome) {
    if (!sezioni.isEmpty()) sezioni += QStringLiteral(", ");
    sezioni += nome;
}

// The Boolean flags of one form row, each appending its section when true.
void sezioniDaFlag(QString& sezioni, const QString& tabella, const QString& chiave, long idModulo,
                   std::initializer_list<std::pair<const char*, const char*>> flag) {
    // Table and key names cannot be bound as parameters, so they are joined into the text; the
    // callers pass literals, and only the form's key travels as a value.
    auto rs = leggiDistinta(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + chiave +
                                QStringLiteral(" = ?"),
                            {vb::Variant(idModulo)});
    // A form listed in the filing but without its own row adds nothing; the sections gathered
    // before stay.
    if (rs->eof()) return;
    for (const auto& [colonna, nome] : flag)
        if (veroDistinta(rs->value(QString::fromLatin1(colonna)))) accodaSezione(sezioni, QString::fromLatin1(nome));
}

// The first form of the filing with that code and the condition, in the
// order of the form tree; 0 when there is none (-1 keeps a missing key apart).
bool primoModulo(long IDPratica, const QString& condizione, long& idModulo) {
    // The condition becomes part of the SQL text, so it must be a fixed string. IDModxPratica
    // settles which form is first when several match.
    auto rs = leggiDistinta(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND ") + condizione +
                                QStringLiteral(" ORDER BY IDModxPratica"),
                            {vb::Variant(IDPratica)});
    // The caller's variable is not touched here; the 0 spoken of above is the value the callers
    // start it with. The Boolean is what tells whether a form was found.
    if (rs->eof()) return false;
    idModulo = rs->value(QStringLiteral("IDModulo")).isNull() ? -1 : rs->value(QStringLiteral("IDModulo")).toLong();
    return true;
}

// Ties a Boolean column of MODULO_B to the deed it stands for: the code and the description go to
// the cover sheet as they are written here.
struct ColonnaAtto {
    const char* colonna;
    const char* codice;
    const char* descrizione;
};

// The order is a rule, not a matter of looks: primoAttoVero stops at the first true column, so an
// entry placed higher wins over those below. The column names must match the table letter by
// letter; some have an underscore after the number and some do not, so they cannot be built from
// the code.
const ColonnaAtto kAttiBilancio[] = {
    {"711bilancio_ordinario", "711", "BILANCIO ORDINARIO D'ESERCIZIO"},
    {"712bilancio_abbreviato", "712", "BILANCIO ABBREVIATO D'ESERCIZIO"},
    {"713bilancio_consolidato", "713", "BILANCIO CONSOLIDATO D'ESERCIZIO"},
    {"714bilancio_consolidato_societa_controllante", "714", "BILANCIO CONSOLIDATO DELLA SOCIETA' CONTROLLANTE"},
    {"721bilancio_consolidato_societa_persone", "721", "BILANCIO CONSOLIDATO DI SOCIETA'  DI PERSONE"},
    {"715bilancio_soc_estera_SS_in_Italia", "715", "BILANCIO DI SOCIETA' ESTERA AVENTE SEDE SECONDARIA IN ITALIA"},
    {"720situazione_patrimoniale_consorzi", "720", "BILANCIO - SITUAZIONE PATRIMONIALE (CONSORZI)"},
    {"716_bilancio_sociale", "716", "BILANCIO - SOCIALE"},
    {"717_sitpatrim_impresesociali", "717", "BILANCIO - SITUAZIONE PATRIMONIALE (IMPRESE SOCIALI)"},
    {"722_sitpatrim_soggdiversi", "722", "BILANCIO - SITUAZIONE PATRIMONIALE (SOGGETTI DIVERSI)"},
    {"718bilancio_microimprese", "718", "BILANCIO - MICROIMPRESE"},
};

// Two entries share code 508 and differ in description. With both columns true the deposit is
// listed and the confirmation is not, because it comes second.
const ColonnaAtto kAttiElencoSoci[] = {
    {"508_elenco_soci", "508", "DEPOSITO ELENCO SOCI"},
    {"508_conferma_elenco_soci", "508", "CONFERMA ELENCO SOCI"},
    {"506_elenco_soci_illimitatamente_responsabili", "506", "COMUNICAZIONE ELENCO SOCI RESP. ILLIMITATA O MULTIPLA"},
};

// The first true column of the table, as one deed.
template <std::size_t N>
void primoAttoVero(dao::Recordset& rs, const ColonnaAtto (&colonne)[N], ElencoDistinta<AttoDistinta>& atti) {
    // With "712bilancio_abbreviato" and "718bilancio_microimprese" both true, one deed goes out,
    // quantity "1" and code "712". With no true column the list stays as it was.
    for (const ColonnaAtto& c : colonne) {
        if (veroDistinta(rs.value(QString::fromLatin1(c.colonna)))) {
            atti.aggiungi({QStringLiteral("1"), QString::fromLatin1(c.codice), QString::fromLatin1(c.descrizione)});
            return;
        }
    }
}

// The forms whose deeds lie in G_ATTI, with the column that links a deed to each.
const std::pair<const char*, const char*> kModuliConAtti[] = {
    {"2", "IDModulo_S1"}, {"4", "IDModulo_S2"}, {"6", "IDModulo_S3"}, {"F", "IDModulo_SE"},
    {"T", "IDModulo_TA"}, {"Q", "IDModulo_S6"}, {"S", "IDMODULO_INTS"},
};

}  // namespace

bool caricadatiDistinta(DatiDistinta& d, long IDPratica, bool senzaCartella) {
    const Globali& g = globali();
    d.ragioneSocialeDepositante = g.cfgDenominazione;
    d.indirizzoDepositante = g.cfgIndirizzo + QStringLiteral(" ") + g.cfgComune + QStringLiteral(" - (") + g.cfgProvincia +
                             QStringLiteral(")");
    d.altriDatiDepositante = QStringLiteral(" TEL.") + g.cfgTelefono;
    d.codiceFiscaleDepositante = g.cfgCodFiscale;
    d.userID = g.cfgUserID;
    d.cciaaDestinataria = g.cfgPCCIAA;
    d.codiceModoBollo = g.cfgModoBollo;
    // Any other stamp-duty mode leaves the field alone, so it is up to the caller to hand in a
    // record whose earlier content is wanted or blank.
    if (g.cfgModoBollo == QLatin1String("O")) d.estremiAutorizzazione = g.cfgEstremiAutorizzazione;

    QString formaGiuridica;
    {
        auto rs = leggiDistinta(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(IDPratica)});
        // The one missing row that ends the function: a filing without its base form or its
        // catalogue entry shows a message and goes on, since the rest of the sheet can still be
        // filled.
        if (rs->eof()) {
            ui::msgBox(QStringLiteral("Record pratica non trovato!"), ui::vbCritical);
            return false;
        }
        d.codicePratica = rs->value(QStringLiteral("CodiceZelvo")).toText();
        d.firmaDigitale = veroDistinta(rs->value(QStringLiteral("firmaDigitaleSI")));
        d.sottoscritto = rs->value(QStringLiteral("sottoscritto")).toText();
        d.inQualitaDi = rs->value(QStringLiteral("InQualitaDi")).toText();
        d.impresaSoggetto = rs->value(QStringLiteral("ImpresaSoggetto")).toText();
        d.partitaIvaCF = rs->value(QStringLiteral("PartitaIVA_CF")).toText();
        d.cciaaSede = rs->value(QStringLiteral("CCIAA")).toText();
        d.nrREASede = reaSede(IDPratica);
        // Must come before the reference province is read. With "TO" configured and "MI" in
        // Riferimento_PV the office stays "TO" and the destination becomes "MI"; copied after the
        // change, both would be "MI".
        d.cciaaUfficio = d.cciaaDestinataria;
        formaGiuridica = rs->value(QStringLiteral("FormaGiuridica")).toText();
        const QString riferimento = rs->value(QStringLiteral("Riferimento_PV")).toText();
        if (!riferimento.isEmpty()) d.cciaaDestinataria = riferimento;
    }

    QString modelloBase;
    // Kept apart from the model's text, because a catalogue row with an empty model and no
    // catalogue row would otherwise look alike to the panel test further down.
    bool modelloTrovato = false;
    int tipoModulo = 0;
    {
        auto rs = leggiDistinta(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND moduloBase = True "
                                               "ORDER BY IDModxPratica"),
                                {vb::Variant(IDPratica)});
        if (rs->eof()) {
            ui::msgBox(QStringLiteral("Codice Modulo base non trovata!"), ui::vbCritical,
                       QStringLiteral("function caricadatiDistinta"));
        } else {
            const vb::Variant tipo = rs->value(QStringLiteral("tipoModulo"));
            // A Null kind becomes 0, so an R form without a kind is not taken for the start of an
            // activity and its panels are listed.
            tipoModulo = tipo.isNull() ? 0 : tipo.toLong();
            d.codiceModuloBase = rs->value(QStringLiteral("CodiceModulo")).toText();
            const vb::Variant idModulo = rs->value(QStringLiteral("IDModulo"));
            // Done before the catalogue is searched, so the sections are filled even when the
            // form's description is not found. A Null key is passed on as -1 and is searched for
            // like any other key.
            d.sezioniRichieste = leggiSezioniRichieste(IDPratica, idModulo.isNull() ? -1 : idModulo.toLong(),
                                                       d.codiceModuloBase, formaGiuridica);
            // The filing holds the form's code, while the tests on "S1", "I1" and "R" below need
            // the catalogue's model; this lookup turns one into the other.
            auto cat = leggiDistinta(QStringLiteral("SELECT * FROM CODIFICA_MODULO WHERE Identificativo = ?"),
                                     {vb::Variant(d.codiceModuloBase)});
            if (cat->eof()) {
                ui::msgBox(QStringLiteral("Descrizione Modulo base non trovata!"), ui::vbCritical,
                           QStringLiteral("function caricadatiDistinta"));
            } else {
                modelloBase = cat->value(QStringLiteral("Modello")).toText();
                modelloTrovato = true;
                d.descrizioneModuloBase =
                    modelloBase + QStringLiteral(" - ") + cat->value(QStringLiteral("Descrizione")).toText();
            }
        }
    }

    // The panels the validation recorded; a registration (S1, I1) or the
    // start of an activity (R of kind 1) lists none.
    d.riquadri.svuota();
    // An R form of kind 2 lists its panels, one of kind 1 does not. The list was emptied before
    // this test, so a skipped query leaves it empty and not with an earlier filing's panels.
    if (modelloTrovato && modelloBase != QLatin1String("S1") && modelloBase != QLatin1String("I1") &&
        !(modelloBase == QLatin1String("R") && tipoModulo == 1)) {
        auto rs = leggiDistinta(QStringLiteral("SELECT DescrizioneRiquadro FROM RIQUADRI_X_PRATICA WHERE IDPratica = ?"),
                                {vb::Variant(IDPratica)});
        for (; !rs->eof(); rs->moveNext()) d.riquadri.aggiungi(rs->value(QStringLiteral("DescrizioneRiquadro")).toText());
    }

    // The other forms, counted by model; forms the catalogue marks as base
    // forms are left out.
    d.modelliAllegati.svuota();
    {
        // Grouping is by model, not by code: two codes with the same model add up in one line, and
        // three forms of one model give "3" and its name. IFNULL counts a Null mark as "not a base
        // form"; a plain comparison with 0 would drop such rows. Forms whose code the catalogue
        // lacks fall out of the join.
        auto rs = leggiDistinta(
            QStringLiteral("SELECT CODIFICA_MODULO.Modello AS Modello, Count(*) AS Numero "
                           "FROM MODULI_X_PRATICHE INNER JOIN CODIFICA_MODULO "
                           "ON MODULI_X_PRATICHE.codiceModulo = CODIFICA_MODULO.Identificativo "
                           "WHERE MODULI_X_PRATICHE.IDPratica = ? AND IFNULL(MODULI_X_PRATICHE.moduloBase, 0) = 0 "
                           "AND IFNULL(CODIFICA_MODULO.moduloBase, 0) = 0 "
                           "GROUP BY CODIFICA_MODULO.Modello ORDER BY CODIFICA_MODULO.Modello"),
            {vb::Variant(IDPratica)});
        for (; !rs->eof(); rs->moveNext())
            d.modelliAllegati.aggiungi(
                {rs->value(QStringLiteral("Numero")).toText(), rs->value(QStringLiteral("Modello")).toText()});
    }

    caricaAttiDistinta(d.atti, IDPratica);

    // Reached after all the reading, so a filing that was not found leaves no folder prepared. The
    // folder step needs the filing code read from PRATICHE above.
    if (senzaCartella) return true;
    return commonFile::PreparaCartellaDati(d.codicePratica);
}

QString reaSede(long IDPratica) {
    auto rs = leggiDistinta(QStringLiteral("SELECT nrREA FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(IDPratica)});
    // Trimmed before the test, so a header number made of blanks counts as missing and the search
    // goes on to the base form.
    const QString intestazione = rs->eof() ? QString() : rs->value(QStringLiteral("nrREA")).toText().trimmed();
    if (!intestazione.isEmpty()) return intestazione;
    auto base = leggiDistinta(QStringLiteral("SELECT codiceModulo, IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND "
                                             "moduloBase = True ORDER BY IDModxPratica"),
                              {vb::Variant(IDPratica)});
    // Without a base form there is no second place to look, and the empty string is a normal
    // answer here, without a message.
    if (base->eof()) return QString();
    dao::Database& db = *globali().dbZelvo;
    QString chiave;
    // Gives the form's table as its result and the name of the key column through chiave. Both are
    // needed to build the query below, so either one empty ends the search.
    const QString tabella = commonDB::LeggiNomeTabella(globali().dbZelvo, base->value(QStringLiteral("codiceModulo")).toText(), chiave);
    if (tabella.isEmpty() || chiave.isEmpty()) return QString();
    // Only a base form with a panel A that holds the seat's number.
    try {
        // The form's table is known only at run time, so its names go into the text through the
        // schema helpers, and the form's key is bound. Building the text is inside the try as
        // well, so a vb::Errore raised there ends in the same empty answer; errors of the two
        // queries above are outside it and reach the caller.
        const QString sql = QStringLiteral("SELECT ") + newZelvoDll3::schema::colonna(db, tabella, QStringLiteral("numeroREA")) +
                            QStringLiteral(" FROM ") + newZelvoDll3::schema::tabella(db, tabella) + QStringLiteral(" WHERE ") +
                            newZelvoDll3::schema::colonna(db, tabella, chiave) + QStringLiteral(" = ?");
        // A Null key needs no test: in SQL a comparison with Null is not true, so no row comes
        // back and the result is empty.
        auto riga = leggiDistinta(sql, {base->value(QStringLiteral("IDModulo"))});
        return riga->eof() ? QString() : riga->fields(0).value().toText().trimmed();
    } catch (const vb::Errore&) {
        return QString();  // a base form without the column
    }
}

// The base form speaks first, then the first attached form of code "C" and the first of code "7".
// For a base form "2" with legal form "SV" and an attached form "7" whose artisan flag is true,
// the result is "SPEC. SOC. TRA PROFESSIONISTI, SPEC. ARTIGIANA". A base form of another code adds
// nothing itself, but the attached forms are still read.
QString leggiSezioniRichieste(long IDPratica, long idModulo, const QString& codiceModulo, const QString& formaGiuridica) {
    QString sezioni;
    const QString codice = codiceModulo.toUpper();
    if (codice == QLatin1String("2")) {
        // The legal form is compared as stored, letter case included, unlike the form's code,
        // which is put in capitals first. Any value but these two, an empty one too, gives the
        // ordinary section.
        if (formaGiuridica == QLatin1String("SE"))
            sezioni = QStringLiteral("SPEC. SOC. SEMPLICI");
        else if (formaGiuridica == QLatin1String("SV"))
            sezioni = QStringLiteral("SPEC. SOC. TRA PROFESSIONISTI");
        else
            sezioni = QStringLiteral("ORDINARIA");
    } else if (codice == QLatin1String("C")) {
        sezioniDaFlag(sezioni, QStringLiteral("MODULO_S5"), QStringLiteral("IDMODULO_S5"), idModulo,
                      {{"iscrizioneSezImprAgricoli", "SPEC. AGRICOLA"}});
    } else if (codice == QLatin1String("1")) {
        // The flags are independent, so several may be true, and the order of this list is the
        // order in the result: coltivatore_diretto and imprenditore_commerciale together give
        // "SPEC. COLTIV. DIRETTI, ORDINARIA".
        sezioniDaFlag(sezioni, QStringLiteral("MODULO_I1"), QStringLiteral("IDMODULO_I1"), idModulo,
                      {{"coltivatore_diretto", "SPEC. COLTIV. DIRETTI"},
                       {"imprenditore_agricolo", "SPEC. AGRICOLA"},
                       {"imprenditore_commerciale", "ORDINARIA"},
                       {"piccolo_imprenditore", "SPEC. PICCOLI IMPREND."}});
    } else if (codice == QLatin1String("3")) {
        sezioniDaFlag(sezioni, QStringLiteral("MODULO_I2"), QStringLiteral("IDMODULO_I2"), idModulo,
                      {{"iscr_piccoli_imprenditori", "SPEC. PICCOLI IMPREND."},
                       {"iscr_imprenditori_commerciali", "ORDINARIA"},
                       {"iscr_piccoli_impr_coltivatore_diretto", "SPEC. COLTIV. DIRETTI"},
                       {"iscr_imprenditori_agricoli", "SPEC. AGRICOLA"}});
    }

    long id = 0;
    // Base forms are shut out because a base form "C" was read above and would name its section
    // twice. A Null kind does not pass "tipoModulo < 3", so such a form is not considered.
    if (primoModulo(IDPratica, QStringLiteral("codiceModulo = 'C' AND IFNULL(moduloBase, 0) = 0 AND tipoModulo < 3"), id))
        sezioniDaFlag(sezioni, QStringLiteral("MODULO_S5"), QStringLiteral("IDMODULO_S5"), id,
                      {{"iscrizioneSezImprAgricoli", "SPEC. AGRICOLA"}});
    if (primoModulo(IDPratica, QStringLiteral("codiceModulo = '7' AND IFNULL(moduloBase, 0) = 0"), id))
        sezioniDaFlag(sezioni, QStringLiteral("MODULO_AA"), QStringLiteral("IDModuloAA"), id,
                      {{"iscrizioneArtigiana", "SPEC. ARTIGIANA"}});
    return sezioni;
}

// The list is emptied first, so a second call replaces the deeds and does not add to them. Deeds
// of form B go in before the grouped ones, and the ordering by code holds within the second group
// alone.
void caricaAttiDistinta(ElencoDistinta<AttoDistinta>& atti, long IDPratica) {
    atti.svuota();

    long idB = 0;
    if (primoModulo(IDPratica, QStringLiteral("codiceModulo = 'B'"), idB)) {
        auto rs = leggiDistinta(QStringLiteral("SELECT * FROM MODULO_B WHERE IDMODULO_B = ?"), {vb::Variant(idB)});
        if (!rs->eof()) {
            // Two separate searches over the same row: a statement does not hide a members list,
            // so form B can give up to two deeds.
            primoAttoVero(*rs, kAttiBilancio, atti);
            primoAttoVero(*rs, kAttiElencoSoci, atti);
        }
    }

    // The keys of the forms whose deeds G_ATTI holds, by link column.
    QStringList condizioni;
    dao::Params parametri;
    for (const auto& [codice, colonna] : kModuliConAtti) {
        // Null keys are left out in the query, since each key becomes a number in the IN list
        // below.
        auto rs = leggiDistinta(
            QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = ? AND IDModulo IS NOT NULL"),
            {vb::Variant(IDPratica), vb::Variant(QString::fromLatin1(codice))});
        QStringList segni;
        for (; !rs->eof(); rs->moveNext()) {
            segni << QStringLiteral("?");
            // Marks and values must grow together: each "?" added has its value appended at the
            // same moment, and the conditions are joined later in the same order. Forms "2" with
            // keys 10 and 11 and a form "F" with key 40 give "G_ATTI.IDModulo_S1 IN (?,?) OR
            // G_ATTI.IDModulo_SE IN (?)" with the values 10, 11, 40.
            parametri << vb::Variant(rs->value(QStringLiteral("IDModulo")).toLong());
        }
        // A form type the filing lacks adds no condition; an empty IN list would not be portable
        // SQL.
        if (!segni.isEmpty())
            condizioni << QStringLiteral("G_ATTI.") + QString::fromLatin1(colonna) + QStringLiteral(" IN (") +
                              segni.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // With no condition the WHERE below would hold empty brackets, which is not valid SQL. The
    // deeds taken from form B stay in the list.
    if (condizioni.isEmpty()) return;
    // The conditions are alternatives on one G_ATTI row, so a deed linked to two of the forms is
    // still counted once.
    auto rs = leggiDistinta(QStringLiteral("SELECT G_ATTI.codiceAtto AS Codice, TABELLA_ATT.DESCRIZIONE AS Descrizione, "
                                           "Count(*) AS Numero FROM G_ATTI INNER JOIN TABELLA_ATT "
                                           "ON G_ATTI.codiceAtto = TABELLA_ATT.CODICE WHERE (") +
                                condizioni.join(QStringLiteral(" OR ")) +
                                QStringLiteral(") GROUP BY G_ATTI.codiceAtto, TABELLA_ATT.DESCRIZIONE "
                                               "ORDER BY G_ATTI.codiceAtto"),
                            parametri);
    for (; !rs->eof(); rs->moveNext())
        atti.aggiungi({rs->value(QStringLiteral("Numero")).toText(), rs->value(QStringLiteral("Codice")).toText(),
                       rs->value(QStringLiteral("Descrizione")).toText()});
}

}  // namespace CaricaDistinta
