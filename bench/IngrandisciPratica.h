// The S1 filing of the import and road benchmarks made larger: the sample's
// deed and person in office copied up to the size wanted.
#pragma once

#include "core/common/Globali.h"
#include "platform/dao/Dao.h"

#include <QMap>

namespace bench {

// The first column of the first row of a query (0 for none or Null).
inline long valore(const QString& sql, const dao::Params& p = {}) {
    auto rs = globali().dbZelvo->openRecordset(sql, p, dao::dbOpenSnapshot);
    // The eof test must come first, as there is no field to read without a row. MAX over an empty
    // table does give a row, holding Null, which also becomes 0; a key counted up from it then
    // starts at 1.
    return rs->eof() || rs->fields(0).value().isNull() ? 0 : rs->fields(0).value().toLong();
}

// Copies a row of tabella (key column chiave = da) under a new key, with
// further columns changed.
inline void copiaRiga(const QString& tabella, const QString& chiave, long da, long nuova, const QMap<QString, vb::Variant>& altre = {}) {
    // Table and column names can't be bound as parameters, so they are joined into the text and
    // must come from constants in the code; only the key value is bound.
    auto origine = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + chiave +
                                          QStringLiteral(" = ?"),
                                      {vb::Variant(da)}, dao::dbOpenSnapshot);
    // The condition that is never true opens the recordset without rows: it serves only to add new
    // ones.
    auto dest = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"), dao::dbOpenDynaset);
    for (; !origine->eof(); origine->moveNext()) {
        dest->addNew();
        for (int i = 0; i < origine->fields().count(); ++i) {
            const QString nome = origine->fields(i).name();
            // The key's name is matched without regard to case, but the names in altre must be
            // spelled exactly as the recordset gives them, or the source's value is copied. A Null
            // source column is left unset.
            if (nome.compare(chiave, Qt::CaseInsensitive) == 0)
                dest->setValue(nome, vb::Variant(nuova));
            else if (altre.contains(nome))
                dest->setValue(nome, altre.value(nome));
            else if (!origine->fields(i).value().isNull())
                dest->setValue(nome, origine->fields(i).value());
        }
        dest->update();
    }
}

// The filing brought to n deeds and n persons in office: the sample's deed
// and INT P copied, each INT P with its tree row and panel states.
inline void ingrandisci(long id, int n) {
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    const long s1 = valore(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = '2'"),
                           {vb::Variant(id)});
    // Deeds hang on the module's IDModulo, not on the filing's id, hence the lookup of s1 first.
    // With several deeds the lowest IDAtto is the one copied.
    const long atto = valore(QStringLiteral("SELECT MIN(IDAtto) FROM G_ATTI WHERE IDMODULO_S1 = ?"), {vb::Variant(s1)});
    // The maximum is taken over the whole table, not this filing alone, so that new keys don't
    // meet those of other filings.
    long chiaveAtto = valore(QStringLiteral("SELECT MAX(IDAtto) FROM G_ATTI"));
    // Counting starts at 1 because the sample's own deed is the first of the n: n = 3 adds two,
    // with nrRepertorio 1001 and 1002, and n = 1 adds none.
    for (int i = 1; i < n; ++i)
        copiaRiga(QStringLiteral("G_ATTI"), QStringLiteral("IDAtto"), atto, ++chiaveAtto,
                  {{QStringLiteral("nrRepertorio"), vb::Variant(QString::number(1000 + i))}});
    const long intp = valore(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'P'"),
                             {vb::Variant(id)});
    // The tree row's own key, distinct from intp: IDModulo points to the row in MODULO_INTP,
    // IDModxPratica identifies the row within the filing.
    const long modx = valore(QStringLiteral("SELECT IDModxPratica FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'P'"),
                             {vb::Variant(id)});
    long chiaveP = valore(QStringLiteral("SELECT MAX(IDMODULO_INTP) FROM MODULO_INTP"));
    long modxMax = valore(QStringLiteral("SELECT MAX(IDModxPratica) FROM MODULI_X_PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)});
    // Each pass adds a MODULO_INTP row, its tree row and its panel states, all tied by chiaveP.
    // With maxima of 40 and 5 and n = 3, the copies get keys 41 and 42, tree rows 6 and 7, and
    // surnames ROSSI1 and ROSSI2.
    for (int i = 1; i < n; ++i) {
        ++chiaveP;
        copiaRiga(QStringLiteral("MODULO_INTP"), QStringLiteral("IDMODULO_INTP"), intp, chiaveP,
                  {{QStringLiteral("cognome"), vb::Variant(QStringLiteral("ROSSI%1").arg(i))}});
        auto albero = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModxPratica = ?"),
                                         {vb::Variant(id), vb::Variant(modx)}, dao::dbOpenSnapshot);
        auto nuovo = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE 1 = 0"), dao::dbOpenDynaset);
        nuovo->addNew();
        for (int c = 0; c < albero->fields().count(); ++c) {
            const QString nome = albero->fields(c).name();
            vb::Variant v = albero->fields(c).value();
            // Only the two keys change; the other columns, IDPratica among them, carry over, so
            // the copy stays in the same filing.
            if (nome.compare(QLatin1String("IDModxPratica"), Qt::CaseInsensitive) == 0) v = vb::Variant(++modxMax);
            if (nome.compare(QLatin1String("IDModulo"), Qt::CaseInsensitive) == 0) v = vb::Variant(chiaveP);
            if (!v.isNull()) nuovo->setValue(nome, v);
        }
        nuovo->update();
        // Parameters bind in the order of the question marks: the new key in the select list, then
        // the filing and the source key in the condition. The module code is part of the condition
        // because IDModulo alone doesn't tell the kind of module.
        globali().dbZelvo->execute(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, DescrizioneRiquadro, "
                                    "OrderKey, Obbligatorio, DaCompilare, Vietato, Esaminato, Inizializzata, Nascosto) SELECT "
                                    "IDPratica, ?, CodiceModulo, IDRiquadro, DescrizioneRiquadro, OrderKey, Obbligatorio, DaCompilare, "
                                    "Vietato, Esaminato, Inizializzata, Nascosto FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND "
                                    "IDModulo = ? AND CodiceModulo = 'P'"),
                     {vb::Variant(chiaveP), vb::Variant(id), vb::Variant(intp)}, dao::dbFailOnError);
    }
    // The copies become permanent together here, rather than row by row.
    ws->commitTrans();
}

}  // namespace bench
