#pragma once
// New table keys: the largest key of a table plus one, read at the call (two
// inserts that ask before either adds its row get the same number).
//
// On a server database several workstations ask at once, and each reads only
// the rows the others have committed: there a plain key (without a secondary
// number) comes from the server's sequence of that column
// (dao::Database::newKey), one statement and no lock, so that no two
// sessions ever get the same number: every call gives a new one, and a
// number given and not used leaves a gap.

#include "platform/dao/Dao.h"
#include "platform/vb/Errore.h"

#include <QString>

namespace commonChiavi {

// The largest value of campoChiave in nomeTabella plus 1, or 1 for an empty
// table. With cercaIDSecondario: the largest nomeCampoIDSecondario among the
// rows whose campoChiave equals valoreIDsecondario, plus 1 (1 when there is
// none). It reads through MyDb, so rows added in a transaction still open on
// it count. Failures show a critical box titled "Function generaIDTabella"
// and give -1 for a table that does not exist ("nomeTabella errato!"), -2
// for a column that does not exist ("nome campoChiave errato!"), -3 for any
// other error ("Errore num." + number + CR + description).
long generaIDTabella(dao::Database& MyDb, const QString& nomeTabella, const QString& campoChiave,
                     bool cercaIDSecondario = false, const QString& nomeCampoIDSecondario = QString(),
                     long valoreIDsecondario = 0);

// The failure of nuovoIDTabella: the result generaIDTabella gives for it (-1,
// -2, -3) and the text of its box, which mostra() shows.
class ErroreChiave : public vb::Errore {
public:
    ErroreChiave(long codice, const QString& testo) : vb::Errore(vb::err::ChiamataNonValida, testo), codice(codice) {}
    long codice;
    void mostra() const;
};

// generaIDTabella without its boxes, for a caller inside a transaction:
// a failure raises ErroreChiave, which the caller shows once it has rolled
// back (no box waits while a transaction is open).
long nuovoIDTabella(dao::Database& MyDb, const QString& nomeTabella, const QString& campoChiave,
                    bool cercaIDSecondario = false, const QString& nomeCampoIDSecondario = QString(),
                    long valoreIDsecondario = 0);

// A new filing's code (commonCodiceFiscale::CreaCodice): the clock's, or,
// when a filing has it already, the code of the next second that is free
// (the clock is not waited for). On a server database the code is claimed
// on the server (dao::Database::claimValue, one statement), so that
// workstations making filings in the same second never share one: no other
// live session gets it while no filing has it yet.
// With preferito (an imported filing's code), that code when it is free,
// asked in the same statement. Raises vb::Errore when no code of the next
// day is free.
QString nuovoCodicePratica(dao::Database& MyDb, const QString& preferito = QString());
// Whether a code asked for (an imported filing's) is free: no filing has it
// and, on a server, no other session has claimed it; it is then claimed.
bool riservaCodicePratica(dao::Database& MyDb, const QString& codice);
// The code of the filing this transaction has just deleted, kept for the
// filing that replaces it: claimed by it whatever other imports ask for.
void mantieniCodicePratica(dao::Database& MyDb, const QString& codice);

// While one lives, nuovoIDTabella's plain keys of a local MyDb (without a
// secondary number) come from the largest values the data layer keeps for
// the open transaction (dao::Database::maxValue): for a writer that adds
// many rows in one transaction and asks for a key before each. Made once the
// transaction has begun, gone before it ends; the numbers are those of the
// plain reads. A server's keys come from its sequences all the same.
class ChiaviInTransazione {
public:
    explicit ChiaviInTransazione(dao::Database& MyDb);
    ~ChiaviInTransazione();
    ChiaviInTransazione(const ChiaviInTransazione&) = delete;
    ChiaviInTransazione& operator=(const ChiaviInTransazione&) = delete;

private:
    dao::Database* db_;
    dao::Database* prima_;
};

}  // namespace commonChiavi
