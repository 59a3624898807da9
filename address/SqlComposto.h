#pragma once
// An SQL statement built piece by piece in two forms at once: the text the
// error report shows, with every value written as a literal (texts between
// apostrophes with their apostrophes doubled, numbers as written), and the
// statement that runs, with a "?" for every value and the values bound in
// order. No value from a caller ever becomes part of the statement itself.

#include "platform/dao/Dao.h"

#include <QString>

namespace Vavavuzidadevev {

class SqlComposto {
public:
    SqlComposto() = default;
    explicit SqlComposto(const QString& sql) { sql_(sql); }

    // Fixed SQL text, the same in both forms.
    SqlComposto& sql_(const QString& sql) {
        testo_ += sql;
        istruzione_ += sql;
        return *this;
    }
    // SQL text that differs between the two forms: the report shows the
    // engine's own spelling, the statement the one this database needs.
    SqlComposto& sql_(const QString& mostrato, const QString& eseguito) {
        testo_ += mostrato;
        istruzione_ += eseguito;
        return *this;
    }
    // A text value.
    SqlComposto& testo(const QString& valore) {
        testo_ += QLatin1Char('\'') + QString(valore).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
        istruzione_ += QLatin1Char('?');
        valori_.append(vb::Variant(valore));
        return *this;
    }
    // A whole number made of decimal digits, shown as written and bound as a number.
    SqlComposto& numero(const QString& cifre) {
        testo_ += cifre;
        istruzione_ += QLatin1Char('?');
        valori_.append(vb::Variant(cifre.toDouble()));
        return *this;
    }
    SqlComposto& operator+=(const SqlComposto& altro) {
        testo_ += altro.testo_;
        istruzione_ += altro.istruzione_;
        valori_ += altro.valori_;
        return *this;
    }

    bool vuoto() const { return testo_.isEmpty(); }
    // The text of the error report.
    const QString& testoMostrato() const { return testo_; }
    // The statement that runs and its values.
    const QString& istruzione() const { return istruzione_; }
    const dao::Params& valori() const { return valori_; }

    dao::RecordsetPtr apriSnapshot(dao::Database& db) const {
        return db.openRecordset(istruzione_, valori_, dao::dbOpenSnapshot);
    }

private:
    QString testo_;
    QString istruzione_;
    dao::Params valori_;
};

}  // namespace Vavavuzidadevev
