#pragma once
// The fraction balance of the holders of a share package, or of one side of
// a transfer: each holder holds a right (a code of TABELLA_TQP) on a fraction
// "numerator/denominator" of the package.
//
// - The rights that make up the whole package ("01", "05", "09", "20", "22",
//   "23") must add up to 1;
// - the bare ownership ("05", also counted in the whole) must add up to the
//   usufruct ("02", "14");
// - any other right ("99" among them) counts in no sum.
// The values are summed in double precision in the order given, and each sum
// is rounded to 10 decimal places (half to even) before it is compared, so
// seven holders of 1/7 make a whole.
//
// Result: 0 balanced, -1 the whole is not 1, 1 the whole is 1 (or is not
// asked for) but bare ownership and usufruct differ. conUnita false leaves
// the whole out (the previous situation of a variation).
//
// A fraction without "/" is reported by CALCOLAFRAZIONE's own box and counts
// 0; a part that is no number, or a zero denominator, counts 0 as well, so
// such a holder can never make a balance pass by itself.

#include <QList>
#include <QString>

namespace QuadraturaFrazioni {

struct Quota {
    QString diritto;   // the right's code
    QString frazione;  // "n/d"
};

int quadratura(const QList<Quota>& quote, bool conUnita = true);

// The value of "n/d", 0 when it has none (see above).
double valore(const QString& frazione);

}  // namespace QuadraturaFrazioni
