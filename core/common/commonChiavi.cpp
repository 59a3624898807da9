/*
 * Gives out new numbers for table rows and new codes for PRATICHE rows, by one path for a server
 * database and another for a local one. On a server the value is claimed or generated there,
 * except for keys under a secondary number; locally it is worked out from what the database holds
 * at the call, and nothing is reserved. generaIDTabella wraps nuovoIDTabella and turns its
 * ErroreChiave into a box and a negative result. ChiaviInTransazione shares a static pointer with
 * nuovoIDTabella, which compares it with the database it was given to choose how the maximum is
 * read.
 */
#include "core/common/commonChiavi.h"

#include "core/common/Interno.h"
#include "core/common/commonCodiceFiscale.h"
#include "platform/vb/Funzioni.h"
#include "platform/ui/MsgBox.h"

#include <QHash>

#include <algorithm>

namespace commonChiavi {

namespace {

constexpr long kTabellaInesistente = 3078;
constexpr long kCampoInesistente = 3061;

// The names enter the SQL text, so they must be those of the schema.
void controllaNomi(dao::Database& db, const QString& tabella, const QStringList& campi) {
    dao::TableDefPtr def;
    try {
        def = db.tableDefs()[commonInterno::nomeCampo(tabella)];
    } catch (const vb::Errore&) {
        throw vb::Errore(kTabellaInesistente, QStringLiteral("Tabella inesistente: ") + tabella);
    }
    for (const QString& campo : campi)
        if (def->fields().indexOf(commonInterno::nomeCampo(campo)) < 0)
            throw vb::Errore(kCampoInesistente, QStringLiteral("Campo inesistente: ") + campo);
}

// Returned by reference so that ChiaviInTransazione can set it and put the old value back. It is
// one pointer for the whole process, not one for each thread.
dao::Database*& databaseConChiavi() {
    static dao::Database* db = nullptr;
    return db;
}

bool codiceUsato(dao::Database& db, const QString& codice) {
    auto rs = db.openRecordset(QStringLiteral("SELECT COUNT(*) FROM PRATICHE WHERE CodiceZelvo = ?"), {vb::Variant(codice)},
                               dao::dbOpenSnapshot);
    const bool usato = rs->fields(0).value().toLong() > 0;
    rs->close();
    return usato;
}

}  // namespace

bool riservaCodicePratica(dao::Database& MyDb, const QString& codice) {
    // The local branch is a plain look at PRATICHE: a true answer reserves nothing, so the row
    // must be added before the same code is asked for again.
    if (!MyDb.onServer()) return !codiceUsato(MyDb, codice);
    return MyDb.claimValue(QStringLiteral("CodiceZelvo"), codice, QStringLiteral("PRATICHE"), QStringLiteral("CodiceZelvo"));
}

void mantieniCodicePratica(dao::Database& MyDb, const QString& codice) {
    if (MyDb.onServer()) MyDb.keepValue(QStringLiteral("CodiceZelvo"), codice);
}

QString nuovoCodicePratica(dao::Database& MyDb, const QString& preferito) {
    const QDateTime adesso(vb::date(), vb::now().time());
    if (MyDb.onServer()) {
        // The codes of the next seconds offered together: the server claims
        // the first free one, in one statement for each group.
        constexpr int kGruppo = 256;
        // 86400 is the seconds of a day, after which hour, minute and second come round again.
        // Groups of 256 make at most 338 statements, the last with 128 codes (337 * 256 = 86272).
        for (int da = 0; da < 86400; da += kGruppo) {
            QStringList codici;
            // At index 0 of the first group, the preferred code wins over the clock's whenever it
            // is free.
            if (da == 0 && !preferito.isEmpty()) codici << preferito;
            for (int secondi = da; secondi < std::min(da + kGruppo, 86400); ++secondi)
                codici << commonCodiceFiscale::CreaCodice(adesso.addSecs(secondi));
            // The result is an index into codici, negative when the whole group is taken; the next
            // group is then tried.
            const int libero = MyDb.claimFirstValue(QStringLiteral("CodiceZelvo"), codici, QStringLiteral("PRATICHE"),
                                                    QStringLiteral("CodiceZelvo"));
            if (libero >= 0) return codici.at(libero);
        }
        throw vb::Errore(vb::err::ChiamataNonValida, QStringLiteral("Nessun codice di pratica libero."));
    }
    if (!preferito.isEmpty() && riservaCodicePratica(MyDb, preferito)) return preferito;
    for (int secondi = 0; secondi < 86400; ++secondi) {
        const QString codice = commonCodiceFiscale::CreaCodice(adesso.addSecs(secondi));
        if (riservaCodicePratica(MyDb, codice)) return codice;
    }
    throw vb::Errore(vb::err::ChiamataNonValida, QStringLiteral("Nessun codice di pratica libero."));
}

// The pointer in force before is kept so that these objects can nest. They must end in the reverse
// order of their making, as locals do, or the wrong pointer is put back.
ChiaviInTransazione::ChiaviInTransazione(dao::Database& MyDb) : db_(&MyDb), prima_(databaseConChiavi()) {
    databaseConChiavi() = db_;
}

ChiaviInTransazione::~ChiaviInTransazione() { databaseConChiavi() = prima_; }

long nuovoIDTabella(dao::Database& MyDb, const QString& nomeTabella, const QString& campoChiave, bool cercaIDSecondario,
                    const QString& nomeCampoIDSecondario, long valoreIDsecondario) {
    using commonInterno::nomeSql;
    try {
        // On a server the key comes from the server, one statement, no lock.
        if (!cercaIDSecondario && MyDb.onServer())
            return static_cast<long>(MyDb.newKey(commonInterno::nomeCampo(nomeTabella), commonInterno::nomeCampo(campoChiave)));
        vb::Variant massimo;
        if (cercaIDSecondario) {
            controllaNomi(MyDb, nomeTabella, {campoChiave, nomeCampoIDSecondario});
            // The roles turn round here: the maximum is taken of nomeCampoIDSecondario, while
            // campoChiave is the filter. With secondary numbers 1, 2 and 5 under key 7,
            // valoreIDsecondario 7 gives 6.
            auto rs = MyDb.openRecordset(QStringLiteral("SELECT MAX(") + nomeSql(nomeCampoIDSecondario) + QStringLiteral(") FROM ") +
                                             nomeSql(nomeTabella) + QStringLiteral(" WHERE ") + nomeSql(campoChiave) +
                                             QStringLiteral(" = ?"),
                                         {vb::Variant(valoreIDsecondario)}, dao::dbOpenSnapshot);
            massimo = rs->fields(0).value();
            rs->close();
        } else {
            // The layer checks the names against the schema (3078, 3061).
            massimo = MyDb.maxValue(commonInterno::nomeCampo(nomeTabella), commonInterno::nomeCampo(campoChiave),
                                    databaseConChiavi() == &MyDb);
        }
        if (massimo.isNull()) return 1;
        // Added as long long, so a maximum of 2147483647 does not overflow in the sum where long
        // has 32 bits.
        return vb::Variant(static_cast<long long>(massimo.toLong()) + 1).toLong();
    } catch (const ErroreChiave&) {
        // Must stand before the next handler: ErroreChiave derives from vb::Errore and would be
        // wrapped again there, losing its code.
        throw;
    } catch (const vb::Errore& e) {
        switch (e.number()) {
        case kTabellaInesistente:
            throw ErroreChiave(-1, QStringLiteral("nomeTabella errato!"));
        case kCampoInesistente:
            throw ErroreChiave(-2, QStringLiteral("nome campoChiave errato!"));
        default:
            throw ErroreChiave(-3, QStringLiteral("Errore num.") + QString::number(e.number()) + commonInterno::CR + e.description());
        }
    }
}

void ErroreChiave::mostra() const { ui::msgBox(description(), ui::vbCritical, QStringLiteral("Function generaIDTabella")); }

long generaIDTabella(dao::Database& MyDb, const QString& nomeTabella, const QString& campoChiave, bool cercaIDSecondario,
                     const QString& nomeCampoIDSecondario, long valoreIDsecondario) {
    try {
        return nuovoIDTabella(MyDb, nomeTabella, campoChiave, cercaIDSecondario, nomeCampoIDSecondario, valoreIDsecondario);
    } catch (const ErroreChiave& e) {
        e.mostra();
        return e.codice;
    }
}

}  // namespace commonChiavi
