/*
 * Rewrites the rows of a filing's INT S when its capital changes kind. Each public write checks
 * the kind, finds the form's key through ChiaveIntS and hands esegui a list of updates to run
 * together. Converting changes the kind and the counts, while cleaning empties what the old kind
 * leaves behind; neither calls the other.
 */
#include "desktop/framework/CapitaleIntS.h"

#include "core/common/Globali.h"
#include "core/data/Transazione.h"
#include "platform/vb/Funzioni.h"

#include <QStringList>

namespace CapitaleIntS {

namespace {

// The 13 party columns of a holder of a package and of a party of a transfer.
const char* const kColonneSoggetto =
    "rappresentante = '', provincia = '', valenza_domicilio = '', stato = '', pressoSede = '', cap = '', comune = '', "
    "frazione = '', via = '', nr_civico = '', presso_altre_indic = '', nome_email_certificata = '', "
    "dominio_email_certificata = ''";

// Every statement must hold exactly one placeholder, since the same single key is bound to each.
// With dbFailOnError a failing update raises an error, so the ones after it do not run.
void esegui(const QStringList& istruzioni, long chiave) {
    dao::Database& db = *globali().dbZelvo;
    dati::inTransazione(globali().idPraticaCorrente, [&] {
        for (const QString& sql : istruzioni) db.execute(sql, dao::Params{vb::Variant(chiave)}, dao::dbFailOnError);
    });
}

}  // namespace

long ChiaveIntS(long idPratica) {
    // The module's IDModulo is the key used everywhere below: as IDINTS in MODULO_INTS and as
    // IDModulo_INTS in the tables of packages and transfers.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND CodiceModulo = 'S'"),
        dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    return rs->eof() ? 0 : rs->value(QStringLiteral("IDModulo")).toLong();
}

void ConvertiQuoteAzioniIntS(long idPratica, const QString& tipo) {
    // The kind asked for must be a capital letter: "q" does nothing here, while the stored kind is
    // compared ignoring case.
    if (tipo != QLatin1String("A") && tipo != QLatin1String("Q")) return;
    const long chiave = ChiaveIntS(idPratica);
    if (chiave == 0) return;
    vb::Variant quoteAzioni;
    {
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE IDINTS = ?"),
                                                   dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
        if (rs->eof()) return;
        quoteAzioni = rs->value(QStringLiteral("QuoteAzioni"));
    }
    const QString attuale = quoteAzioni.isNull() ? QString() : vb::uCase(quoteAzioni.toText());
    // Null is kept apart from an empty text: Null is converted to either kind, whereas an empty
    // QuoteAzioni matches neither branch and is left as it is.
    const bool nullo = quoteAzioni.isNull();
    if (tipo == QLatin1String("Q") && (attuale == QLatin1String("A") || nullo)) {
        esegui({QStringLiteral("UPDATE MODULO_INTS SET QuoteAzioni = 'Q', nrAzioni = '' WHERE IDINTS = ?"),
                QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET numeroAzioni = '', CodiceTipoAzioni = 'QU' "
                               "WHERE IDModulo_INTS = ?"),
                QStringLiteral("UPDATE G_TRASFERIMENTI SET nrAzioni = '' WHERE IDModulo_INTS = ?")},
               chiave);
    } else if (tipo == QLatin1String("A") && (attuale == QLatin1String("Q") || nullo)) {
        // The share type of the packages stays as it was; RipulisciDatiIntS is what empties it for
        // "A".
        esegui({QStringLiteral("UPDATE MODULO_INTS SET QuoteAzioni = 'A', nrAzioni = '' WHERE IDINTS = ?"),
                QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET numeroAzioni = '' WHERE IDModulo_INTS = ?"),
                QStringLiteral("UPDATE G_TRASFERIMENTI SET nrAzioni = '' WHERE IDModulo_INTS = ?")},
               chiave);
    }
}

// The stored QuoteAzioni is not read, so the data are emptied whatever kind the form has now. Call
// it only when the kind really changes.
void RipulisciDatiIntS(long idPratica, const QString& tipo) {
    if (tipo != QLatin1String("A") && tipo != QLatin1String("Q")) return;
    const long chiave = ChiaveIntS(idPratica);
    if (chiave == 0) return;
    const QString soggetti = QString::fromLatin1(kColonneSoggetto);
    if (tipo == QLatin1String("A")) {
        // Holders and parties are reached through their package or transfer with a subquery on the
        // form's key, so each statement still takes one parameter.
        esegui({QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET CodiceTipoAzioni = '', versato = '', "
                               "versatoDecimali = '', vincoli = '' WHERE IDModulo_INTS = ?"),
                QStringLiteral("UPDATE MODULO_INTS_SOCI SET ") + soggetti +
                    QStringLiteral(" WHERE idPacchetto IN (SELECT idPacchetto FROM MODULO_INTS_AZIONIQUOTE WHERE "
                                   "IDModulo_INTS = ?)"),
                QStringLiteral("UPDATE G_TRASFERIMENTI SET versato = '', versatoDecimali = '', vincoli = '' WHERE "
                               "IDModulo_INTS = ?"),
                QStringLiteral("UPDATE G_PERSONExTRASFERIMENTO SET ") + soggetti +
                    QStringLiteral(" WHERE idTrasferimento IN (SELECT idTrasferimento FROM G_TRASFERIMENTI WHERE "
                                   "IDModulo_INTS = ?)")},
               chiave);
    } else {
        // Paid-up amounts, constraints and the columns of holders and parties are kept for "Q".
        esegui({QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET numeroAzioni = '', CodiceTipoAzioni = 'QU', "
                               "altroTipoAzione = '' WHERE IDModulo_INTS = ?"),
                QStringLiteral("UPDATE G_TRASFERIMENTI SET nrAzioni = '' WHERE IDModulo_INTS = ?")},
               chiave);
    }
}

QString sqlFormeGiuridiche() {
    return QStringLiteral(
        "SELECT CODICE, DESCRIZIONE FROM TABELLA_FGO ORDER BY DESCRIZIONE");
}

}  // namespace CapitaleIntS
