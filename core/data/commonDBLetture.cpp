// commonDB: look-ups of filings, registry and codes, and the values they write.

#include "core/data/commonDB.h"

#include "core/common/Globali.h"
#include "core/data/Interni.h"

#include "platform/ui/Lists.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Profili.h"

namespace commonDB {

namespace {

bool contaRighe(const QString& sql, const dao::Params& params) {
    return dati::primoValore(dati::dbZelvo(), sql, params).toLong() > 0;
}

// A join of PRATICHE with its base form and the form's catalogue entry,
// filtered by condizione.
QString sqlPraticaConModuloBase(const QString& condizione, const QString& ordine) {
    // Both joins are inner, so a filing without a base form, or whose form code is not in the
    // catalogue, yields no row. condizione and ordine go into the text as they are; values have to
    // travel as parameters.
    return QStringLiteral(
               "SELECT PRATICHE.IDPratica, CODIFICA_MODULO.Modello"
               " FROM (PRATICHE INNER JOIN MODULI_X_PRATICHE ON PRATICHE.IDPratica = MODULI_X_PRATICHE.IDPratica)"
               " INNER JOIN CODIFICA_MODULO ON MODULI_X_PRATICHE.codiceModulo = CODIFICA_MODULO.Identificativo"
               " WHERE MODULI_X_PRATICHE.moduloBase = True AND ") +
           condizione + ordine;
}

const QString kPerCodice = QStringLiteral("PRATICHE.codiceZelvo = ?");

// The filing and the base model of the join's first row.
long praticaConModuloBase(const QString& condizione, const QString& ordine, const vb::Variant& valore,
                          QString& modello) {
    auto rs = dati::dbZelvo().openRecordset(sqlPraticaConModuloBase(condizione, ordine), {valore}, dao::dbOpenSnapshot);
    // With no row the result is 0 and modello keeps whatever the caller had in it.
    if (rs->eof()) return 0;
    const long id = rs->value(QStringLiteral("IDPratica")).toLong();
    modello = rs->value(QStringLiteral("Modello")).toString();
    return id;
}

// The table name passes through dati::tabella, while colonna is joined in unchecked and therefore
// has to be a literal, as in the two callers.
QString descrizioneDa(const QString& tabella, const char* colonna, const QString& valore) {
    dao::Database& db = dati::dbZelvo();
    return dati::primoValore(db,
                             QStringLiteral("SELECT DESCRIZIONE FROM ") + dati::tabella(db, tabella) +
                                 QStringLiteral(" WHERE ") + QLatin1String(colonna) + QStringLiteral(" = ?"),
                             {vb::Variant(valore)})
        .toText();
}

}  // namespace

// Returns how many rows qualify, not a yes or no. A form not yet saved (id below 1) gives 0
// without a query, and so does a form code other than P, 1 or 3, after a message.
short VerificaPreposto(long idModulo, long idCollaboratore, const QString& codiceModulo, bool soloIM) {
    if (idModulo < 1) return 0;
    QString colonna;
    if (codiceModulo == QLatin1String("P"))
        colonna = QStringLiteral("IDMODULO_INTP");
    else if (codiceModulo == QLatin1String("1"))
        colonna = QStringLiteral("IDMODULO_I1");
    else if (codiceModulo == QLatin1String("3"))
        colonna = QStringLiteral("IDMODULO_I2");
    else {
        ui::msgBox(QStringLiteral("Alla funzione VerificaPreposto è stato passatto un Modello non Ammesso!"),
                   ui::vbCritical, globali().nomeApplicazione);
        return 0;
    }
    QString sql = QStringLiteral("SELECT Count(*) FROM G_COLLAB_TITOLARE_SOCIO WHERE ") + colonna +
                  QStringLiteral(" = ? AND Qualifica_Preposto = 'S'");
    dao::Params params{vb::Variant(idModulo)};
    // Leaves out the collaborator being checked, so that only the others count: with collaborators
    // 4 and 7 both marked 'S', passing 7 gives 1 and passing 0 gives 2.
    if (idCollaboratore >= 1) {
        sql += QStringLiteral(" AND IDCollaboratore <> ?");
        params << vb::Variant(idCollaboratore);
    }
    if (soloIM) sql += QStringLiteral(" AND (tipo_evento = 'I' OR tipo_evento = 'M')");
    return vb::Variant(dati::primoValore(dati::dbZelvo(), sql, params).toLong()).toInteger();
}

// Selects the state whose code equals the text box. Failing that it falls back on ITALIA, unless
// nessunDefault is set, and with neither it sets no selection.
void CaricaComboStati(ui::ComboBox& combo, const ui::TextBox& codice, bool nessunDefault) {
    combo.clear();
    auto rs = dati::dbZelvo().openRecordset(QStringLiteral("SELECT * FROM TABELLA_STA ORDER BY descrizione"),
                                            dao::dbOpenSnapshot);
    int scelta = -1;
    bool trovato = false;
    bool predefinito = false;
    for (; !rs->eof(); rs->moveNext()) {
        const QString descrizione = rs->value(QStringLiteral("descrizione")).toString();
        const QString codiceStato = rs->value(QStringLiteral("codice")).toString();
        combo.addItem(descrizione + QStringLiteral(" [") + codiceStato + QStringLiteral("]"));
        const int indice = combo.listCount() - 1;
        // A code match replaces the default whatever the order of the rows: ITALIA at 2 and the
        // match at 5 end with 5, while a match at 1 sets trovato and keeps ITALIA at 2 from taking
        // over.
        if (codiceStato == codice.text()) {
            scelta = indice;
            trovato = true;
        } else if (!trovato && !predefinito && !nessunDefault && descrizione.toUpper() == QLatin1String("ITALIA")) {
            scelta = indice;
            predefinito = true;
        }
    }
    if (scelta >= 0) combo.setListIndex(scelta);
}

QString LeggiDescrizioneDaCodice(const QString& tabella, const QString& codice) {
    return descrizioneDa(tabella, "CODICE", codice);
}

// Searches DESCRIZIONE by its own value, so what comes back is the text as the table stores it.
QString VerificaDescrizione(const QString& tabella, const QString& descrizione) {
    return descrizioneDa(tabella, "DESCRIZIONE", descrizione);
}

// The code is upper-cased before the comparison. Returns 0 when no filing with a base form has it,
// leaving modello untouched.
long LeggiPraticaDaCodice(const QString& codice, QString& modello) {
    return praticaConModuloBase(kPerCodice, QString(), vb::Variant(codice.toUpper()), modello);
}

// The statement and parameters that LeggiPraticaDaCodice runs, for a caller that batches reads, as
// RiservaPraticaDaSostituire does. Keep the condition, the empty order and the upper-casing the
// same in both.
std::pair<QString, dao::Params> letturaPraticaDaCodice(const QString& codice) {
    return {sqlPraticaConModuloBase(kPerCodice, QString()), dao::Params{vb::Variant(codice.toUpper())}};
}

// Several filings can come from one file; the descending order makes the first row the one with
// the highest IDPratica. The file name is compared as given, without upper-casing.
long LeggiPraticaDaFileOrigine(const QString& fileOrigine, QString& modello) {
    return praticaConModuloBase(QStringLiteral("PRATICHE.fileOrigine = ?"),
                                QStringLiteral(" ORDER BY PRATICHE.IDPratica DESC"), vb::Variant(fileOrigine), modello);
}

// Both names are tried against the one column denominazione1. The brackets matter: AND binds
// tighter than OR, so without them the second name would match under any tax code.
bool EsisteImpresa(const QString& codiceFiscale, const QString& denominazione1, const QString& denominazione2) {
    return contaRighe(QStringLiteral("SELECT Count(*) FROM ANAGRAFICA_IMPRESE WHERE codiceFiscale = ?"
                                     " AND (denominazione1 = ? OR denominazione1 = ?)"),
                      {vb::Variant(codiceFiscale), vb::Variant(denominazione1), vb::Variant(denominazione2)});
}

// One match on either code is enough. The table name is one of two literals, so only the codes
// need to be parameters.
bool EsisteCodiceFiscale(const QString& codiceFiscale1, const QString& codiceFiscale2, bool imprese) {
    const QString tabella =
        imprese ? QStringLiteral("ANAGRAFICA_IMPRESE") : QStringLiteral("ANAGRAFICA_PERSONE_FISICHE");
    return contaRighe(QStringLiteral("SELECT Count(*) FROM ") + tabella +
                          QStringLiteral(" WHERE codiceFiscale = ? OR codiceFiscale = ?"),
                      {vb::Variant(codiceFiscale1), vb::Variant(codiceFiscale2)});
}

QString LeggiProduttore(long IDPratica) {
    return dati::primoValore(dati::dbZelvo(), QStringLiteral("SELECT produttore FROM PRATICHE WHERE IDPratica = ?"),
                             {vb::Variant(IDPratica)})
        .toText();
}

// Descending ID puts the latest row first, and that is the row whose value is read.
QString sqlVersioneU3T() { return QStringLiteral("SELECT versioneU3T FROM versioneSPECIFICHE ORDER BY ID DESC"); }

// Every exception ends as an empty string, a missing table or an unusable handle included, so the
// caller cannot tell a failure from an empty version.
QString LeggiVersioneU3T(const dao::DatabasePtr& db) {
    try {
        return dati::primoValore(dati::aperto(db), sqlVersioneU3T()).toText();
    } catch (...) {
        return QString();
    }
}

// Returns the message to show when the chamber is missing, otherwise an empty string. Empty also
// covers the cases where nothing is written: no base form found, or a form code not handled below.
// Database and conversion errors are not caught here and reach the caller.
QString AggiornaCCIAAeREAModuloBase(long IDPratica, const QString& CCIAA, const QString& REA,
                                    const QString& formaGiuridica) {
    static const QString kMessaggio = QStringLiteral("La provincia della CCIAA è un dato obbligatorio");
    dao::Database& db = dati::dbZelvo();
    auto base = db.openRecordset(
        QStringLiteral(
            "SELECT MODULI_X_PRATICHE.IDModulo, MODULI_X_PRATICHE.codiceModulo, MODULI_X_PRATICHE.tipoModulo,"
            " CODIFICA_MODULO.NomeTabella, CODIFICA_MODULO.NomeCampoChiave"
            " FROM MODULI_X_PRATICHE INNER JOIN CODIFICA_MODULO"
            " ON MODULI_X_PRATICHE.codiceModulo = CODIFICA_MODULO.Identificativo"
            " WHERE MODULI_X_PRATICHE.IDPratica = ? AND MODULI_X_PRATICHE.moduloBase = True"),
        {vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
    if (base->eof()) return QString();

    const vb::Variant idModulo(base->value(QStringLiteral("IDModulo")).toLong());
    const QString codice = base->value(QStringLiteral("codiceModulo")).toText();
    // The REA number is converted when it is written, so a text that is no
    // number fails only the branches that write it (13).
    auto rea = [&] { return REA.isEmpty() ? vb::Variant::null() : vb::Variant(vb::Variant(REA).toLong()); };

    // Writes one column of the base form's row; tabella and chiave are names
    // checked against the schema.
    auto scrivi = [&](const QString& tabella, const QString& chiave, const char* colonna, const vb::Variant& valore) {
        db.execute(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET ") + QLatin1String(colonna) +
                       QStringLiteral(" = ? WHERE ") + chiave + QStringLiteral(" = ?"),
                   {valore, idModulo}, dao::dbFailOnError);
    };
    // The chamber (or the message when it is empty), then the REA number and,
    // when the form has one, the legal form.
    auto aggiorna = [&](const QString& tabella, const QString& chiave, const char* colonnaForma) {
        QString messaggio;
        if (!CCIAA.isEmpty())
            scrivi(tabella, chiave, "CCIAAdi", vb::Variant(CCIAA));
        else
            messaggio = kMessaggio;
        // Runs even when the chamber is empty, so a returned message does not mean the row was
        // left unchanged: the REA number, and the legal form where there is one, are still
        // updated.
        scrivi(tabella, chiave, "numeroREA", rea());
        if (colonnaForma) scrivi(tabella, chiave, colonnaForma, vb::Variant(formaGiuridica));
        return messaggio;
    };

    if (codice == QLatin1String("R")) {
        // A form R of type 1 is left alone, and this test comes first so that an empty chamber
        // raises no message for it.
        if (base->value(QStringLiteral("tipoModulo")).toInteger() == 1) return QString();
        if (CCIAA.isEmpty()) return kMessaggio;
        scrivi(QStringLiteral("MODULO_R"), QStringLiteral("IDMODULO_R"), "CCIAAdi", vb::Variant(CCIAA));
        // Unlike aggiorna, form R stops before writing anything when the chamber is empty, and an
        // empty REA keeps the stored number instead of clearing it.
        if (!REA.isEmpty()) scrivi(QStringLiteral("MODULO_R"), QStringLiteral("IDMODULO_R"), "numeroREA", rea());
        return QString();
    }
    if (codice == QLatin1String("B"))
        return aggiorna(QStringLiteral("MODULO_B"), QStringLiteral("IDMODULO_B"), "codice_forma_giuridica");
    if (codice == QLatin1String("S"))
        return aggiorna(QStringLiteral("MODULO_INTS"), QStringLiteral("idINTS"), "codiceFormaGiuridica");
    if (codice == QLatin1String("P"))
        return aggiorna(QStringLiteral("MODULO_INTP"), QStringLiteral("IDMODULO_INTP"), nullptr);
    // For these codes the table and key come from the catalogue row read above, so they are
    // checked against the schema before being joined into the UPDATE. The names in the branches
    // above are literals.
    static const QStringList kDalCatalogo = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"),
                                             QStringLiteral("C"), QStringLiteral("Q"), QStringLiteral("5")};
    if (kDalCatalogo.contains(codice)) {
        const QString tabella = base->value(QStringLiteral("NomeTabella")).toString();
        const QString chiave = base->value(QStringLiteral("NomeCampoChiave")).toString();
        return aggiorna(dati::tabella(db, tabella), dati::campo(db, tabella, chiave), nullptr);
    }
    return QString();
}

// Gives a field's value as normalised text. A Null boolean reads as boolFalse, the same as a
// stored False; other types are trimmed and upper-cased, so " Roma " and "ROMA" come out equal.
QString ConvertiValoreCampo(const dao::Field& campo) {
    const vb::Variant v = campo.value();
    if (campo.type() == dao::dbBoolean)
        return !v.isNull() && v.toBool() ? QStringLiteral("boolTrue") : QStringLiteral("boolFalse");
    return vb::trim(v.toText()).toUpper();
}

// With failIfExists set, an existing destination is kept and the copy returns false; otherwise it
// is overwritten.
bool CopiaFile(const QString& origine, const QString& destinazione, bool failIfExists) {
    return win::copyFile(origine, destinazione, failIfExists);
}

// The outcome of the write is not passed on, so a caller that depends on the value has to read it
// back.
void ScriviValoreINI(const QString& sezione, const QString& chiave, const QString& valore, const QString& fileINI) {
    win::writePrivateProfileString(sezione, chiave, valore, fileINI);
}

}  // namespace commonDB
