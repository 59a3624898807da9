/*
 * Maps the rows of two differently named tables to one set of fields, and finds the key of a
 * subject of which only copied data is left. leggi fetches a row by key and hands it to daRiga,
 * which does the mapping; chiave goes the opposite way, from tax code or name back to the key. The
 * queries take their values as parameters and read snapshots.
 */
#include "desktop/wizards/SoggettoRegistro.h"

namespace {

QString testo(dao::Recordset& rs, const char* colonna) { return rs.value(QString::fromLatin1(colonna)).toText(); }

}  // namespace

bool SoggettoRegistro::indirizzoCompleto() const {
    if (stato.isEmpty()) return false;
    if (comune.isEmpty() || via.isEmpty() || civico.isEmpty()) return false;
    // Province and postcode are asked for only with "I": a seat in another state passes without
    // them once municipality, street and number are there.
    if (stato == QLatin1String("I")) return !provincia.isEmpty() && !cap.isEmpty();
    return true;
}

// A date that cannot be converted gives "" just like a missing one, so callers need to test only
// for empty text.
QString SoggettoRegistro::dataNascitaTesto() const {
    if (dataNascita.isNull() || dataNascita.isEmpty()) return QString();
    const QDate d = dataNascita.toQDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

SoggettoRegistro SoggettoRegistro::daRiga(dao::Recordset& rs, bool impresa) {
    SoggettoRegistro s;
    s.trovato = true;
    s.impresa = impresa;
    s.codiceFiscale = testo(rs, "codiceFiscale");
    s.pecNome = testo(rs, "nome_email_certificata");
    s.pecDominio = testo(rs, "dominio_email_certificata");
    if (impresa) {
        s.cognomeDenominazione = testo(rs, "Denominazione1");
        s.denominazione2 = testo(rs, "Denominazione2");
        s.partitaIva = testo(rs, "partitaIva");
        s.cittadinanza = testo(rs, "codiceStato");
        // One column serves twice: the seat's state is the company's citizenship and also the
        // state of its domicile.
        s.stato = s.cittadinanza;
        s.provincia = testo(rs, "codiceProvincia");
        s.cap = testo(rs, "Cap");
        s.comune = testo(rs, "comune");
        s.frazione = testo(rs, "Frazione");
        s.via = testo(rs, "via");
        s.civico = testo(rs, "nrCivico");
        s.presso = testo(rs, "presso");
        s.normalizzazione = rs.value(QStringLiteral("IQSedeLegale"));
        s.cciaa = testo(rs, "CCIAAdi");
        s.rea = testo(rs, "numeroREA");
        s.impresaIndividuale = rs.value(QStringLiteral("ImpresaIndividuale")).isNull()
                                   ? false
                                   : rs.value(QStringLiteral("ImpresaIndividuale")).toBool();
    } else {
        s.cognomeDenominazione = testo(rs, "cognome");
        s.nome = testo(rs, "Nome");
        s.sesso = testo(rs, "sesso");
        s.dataNascita = rs.value(QStringLiteral("dataNascita"));
        s.cittadinanza = testo(rs, "CodiceCittadinanza");
        s.stato = testo(rs, "codiceStatoResidenza");
        s.provincia = testo(rs, "codiceProvinciaResidenza");
        s.cap = testo(rs, "capResidenza");
        s.comune = testo(rs, "comuneResidenza");
        s.frazione = testo(rs, "frazioneResidenza");
        s.via = testo(rs, "viaResidenza");
        s.civico = testo(rs, "nrCivicoResidenza");
        s.presso = testo(rs, "pressoResidenza");
        s.normalizzazione = rs.value(QStringLiteral("IQResidenza"));
    }
    // Empty is turned into Null, so that callers copying the value meet a single form of "none".
    if (s.normalizzazione.isEmpty()) s.normalizzazione = vb::Variant::null();
    return s;
}

SoggettoRegistro SoggettoRegistro::leggi(dao::Database& db, bool impresa, long chiave) {
    const QString sql = impresa ? QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?")
                                : QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = ?");
    auto rs = db.openRecordset(sql, {vb::Variant(chiave)}, dao::dbOpenSnapshot);
    SoggettoRegistro s;
    s.impresa = impresa;
    if (!rs->eof()) s = daRiga(*rs, impresa);
    rs->close();
    return s;
}

// A tax code that matches nothing gives 0; the name is not tried as a second chance. Where several
// subjects match, the ordering makes the lowest key win.
long SoggettoRegistro::chiave(dao::Database& db, bool impresa, const QString& codiceFiscale, const QString& nome) {
    QString sql;
    vb::Variant valore;
    if (!codiceFiscale.isEmpty()) {
        sql = impresa ? QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE WHERE codiceFiscale = ? ORDER BY IDImpresa")
                      : QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE codiceFiscale = ? "
                                       "ORDER BY IDPersona");
        valore = vb::Variant(codiceFiscale);
    } else {
        // The name must be composed just as here: surname, one space, first name. A person "ROSSI"
        // without a first name compares as "ROSSI " with the trailing space.
        sql = impresa ? QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = ? AND "
                                       "(codiceFiscale = '' OR codiceFiscale IS NULL) ORDER BY IDImpresa")
                      : QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE IFNULL(cognome, '') || ' ' "
                                       "|| IFNULL(Nome, '') = ? AND (codiceFiscale = '' OR codiceFiscale IS NULL) "
                                       "ORDER BY IDPersona");
        valore = vb::Variant(nome);
    }
    auto rs = db.openRecordset(sql, {valore}, dao::dbOpenSnapshot);
    const long id = rs->eof() ? 0 : rs->fields(0).value().toLong();
    rs->close();
    return id;
}
