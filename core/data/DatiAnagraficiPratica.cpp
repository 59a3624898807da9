/*
 * Finds a subject's registry row and copies it into a plain structure, and works out the
 * legal-form code of a filing. For the registry, one function builds the SQL with its parameters
 * and the reader runs that pair as a snapshot, then maps the columns of whichever table was
 * chosen. For the legal form, the base-form row is read first, because its code and key decide
 * which further table may be consulted after the filing's own value. No state is kept between
 * calls.
 */
#include "core/data/DatiAnagraficiPratica.h"

#include "core/data/Interni.h"

namespace DatiAnagraficiPratica {

namespace {

// The first row's value of a one-column query; no row raises 3021.
vb::Variant valore(const QString& sql, const vb::Variant& chiave) {
    // There is no eof test, unlike in dati::primoValore, which turns an empty result into Empty:
    // here a missing row has to surface as an error.
    auto rs = dati::dbZelvo().openRecordset(sql, {chiave}, dao::dbOpenSnapshot);
    return rs->fields(0).value();
}

}  // namespace

// Parameters are bound by position, so each one is appended together with its question mark. A
// person given by surname and tax code but no first name yields "cognome = ? AND codiceFiscale =
// ?" with two parameters in that order.
std::pair<QString, dao::Params> LetturaRigaAnagrafica(const QString& tipo, const QString& cognomeDenominazione,
                                                     const QString& codiceFiscale, const QString& nome) {
    QString sql;
    dao::Params params;
    if (tipo == QLatin1String("I")) {
        sql = QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE ");
        // A tax code replaces the company name as the criterion: the name passed is then not
        // compared at all.
        if (!codiceFiscale.isEmpty()) {
            sql += QStringLiteral("codiceFiscale = ?");
            params << vb::Variant(codiceFiscale);
        } else {
            sql += QStringLiteral("denominazione1 = ?");
            params << vb::Variant(cognomeDenominazione);
        }
    } else {
        // The surname is part of the condition in every case, so a matching tax code does not find
        // a person stored under another surname.
        sql = QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE cognome = ?");
        params << vb::Variant(cognomeDenominazione);
        if (!nome.isEmpty()) {
            sql += QStringLiteral(" AND nome = ?");
            params << vb::Variant(nome);
        }
        if (!codiceFiscale.isEmpty()) {
            sql += QStringLiteral(" AND codiceFiscale = ?");
            params << vb::Variant(codiceFiscale);
        }
    }
    return {sql, params};
}

// The query has no ORDER BY: when several rows fit, the database decides which comes first.
std::optional<RigaAnagrafica> LeggiRigaAnagrafica(const QString& tipo, const QString& cognomeDenominazione,
                                                  const QString& codiceFiscale, const QString& nome) {
    RigaAnagrafica r;
    // The same test as in LetturaRigaAnagrafica. The two must agree, since the columns read below
    // exist under different names in the two tables.
    r.impresa = tipo == QLatin1String("I");
    const auto [sql, params] = LetturaRigaAnagrafica(tipo, cognomeDenominazione, codiceFiscale, nome);
    auto rs = dati::dbZelvo().openRecordset(sql, params, dao::dbOpenSnapshot);
    if (rs->eof()) return std::nullopt;

    auto testo = [&](const char* colonna) { return rs->value(QLatin1String(colonna)).toText(); };
    auto flag = [&](const char* colonna) {
        const vb::Variant v = rs->value(QLatin1String(colonna));
        // Null is tested first, so it gives false without a conversion to Boolean.
        return !v.isNull() && v.toBool();
    };
    if (r.impresa) {
        r.IDAnagrafica = rs->value(QStringLiteral("IDImpresa")).toLong();
        r.CognomeDenom = testo("denominazione1");
        r.Denominazione2 = testo("denominazione2");
        r.Denominazione3 = testo("denominazione3");
        r.Denominazione4 = testo("denominazione4");
        r.formaGiuridica = testo("codiceFormaGiuridica");
        // Flag and tax code are both read here; CaricaDatiAnagraficiDaArchivio then uses the flag
        // to decide whether the code is copied.
        r.senzaCodiceFiscale = flag("senzaCodiceFiscale");
        r.CodFiscal = testo("codiceFiscale");
        r.CCIAA = testo("CCIAAdi");
        r.REA = testo("numeroREA");
        r.ImpresaIndividuale = flag("impresaIndividuale");
        // A company's own address goes into the fields that hold the residence of a person.
        r.StatoRes = testo("codiceStato");
        r.PRVRes = testo("codiceProvincia");
        r.ComuneRes = testo("comune");
        r.CAPRes = testo("cap");
        r.ViaRes = testo("via");
        r.NrCivicoRes = testo("nrCivico");
        r.PRTelefono = testo("prefissoTelefono");
        r.NTelefono = testo("nrTelefono");
        r.PRTelefax = testo("prefissoTelefax");
        // This column has no "nr" prefix here, unlike the one in the persons' table.
        r.NTelefax = testo("Telefax");
        r.NomeEmail = testo("indirizzo_email_nome");
        r.SitoEmail = testo("indirizzo_email_sito");
    } else {
        r.IDAnagrafica = rs->value(QStringLiteral("IDPersona")).toLong();
        r.CognomeDenom = testo("cognome");
        r.Nome = testo("nome");
        r.sesso = testo("sesso");
        r.CodFiscal = testo("codiceFiscale");
        r.dataNascita = testo("dataNascita");
        r.Cittadinanza = testo("codiceCittadinanza");
        r.StatoNascita = testo("codiceStatoNascita");
        r.PRVNascita = testo("codiceProvinciaNascita");
        r.ComuneNascita = testo("comuneNascita");
        r.StatoRes = testo("codiceStatoResidenza");
        r.PRVRes = testo("codiceProvinciaResidenza");
        r.ComuneRes = testo("comuneResidenza");
        r.CAPRes = testo("CAPResidenza");
        r.ViaRes = testo("viaResidenza");
        r.NrCivicoRes = testo("nrCivicoResidenza");
        r.PRTelefono = testo("prefissoTelefono");
        r.NTelefono = testo("nrTelefono");
        r.PRTelefax = testo("prefissoTelefax");
        r.NTelefax = testo("nrTelefax");
        r.NomeEmail = testo("nome_email_certificata");
        r.SitoEmail = testo("dominio_email_certificata");
    }
    return r;
}

// Comparing with zero accepts a true flag stored as -1 as well as one stored as 1.
QString sqlModuloBasePratica() {
    return QStringLiteral("SELECT idModulo, codiceModulo FROM MODULI_X_PRATICHE WHERE idPratica = ? AND moduloBase <> 0");
}

QString sqlFormaGiuridicaPratica() { return QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE idPratica = ?"); }

// modelloBase is input and output: code "4" overwrites it, and any other code leaves the caller's
// value to steer the choice below.
QString LeggiFormaGiuridicaPratica(long idPratica, QString& modelloBase, bool ignoraS2) {
    auto base = dati::dbZelvo().openRecordset(sqlModuloBasePratica(), {vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    if (base->value(QStringLiteral("codiceModulo")).toText() == QLatin1String("4")) modelloBase = QStringLiteral("S2");
    // This one key serves for both the MODULO_B and the MODULO_S2 lookup.
    const vb::Variant idModulo(base->value(QStringLiteral("idModulo")).toLong());

    QString forma =
        valore(sqlFormaGiuridicaPratica(), vb::Variant(idPratica))
            .toText();
    if (modelloBase != QLatin1String("S2")) {
        // The B row is queried only when the filing has no legal form of its own, so a missing B
        // row goes unnoticed otherwise.
        if (modelloBase == QLatin1String("B") && forma.isEmpty()) {
            const QString b =
                valore(QStringLiteral("SELECT codice_forma_giuridica FROM MODULO_B WHERE IDMODULO_B = ?"), idModulo)
                    .toText();
            if (!b.isEmpty()) forma = b;
        }
    } else if (!ignoraS2) {
        const QString s2 =
            valore(QStringLiteral("SELECT codiceFormaGiuridica FROM MODULO_S2 WHERE IDMODULO_S2 = ?"), idModulo)
                .toText();
        // An empty S2 value must not wipe out the filing's own code.
        if (!s2.isEmpty()) forma = s2;
    }
    return forma;
}

}  // namespace DatiAnagraficiPratica
