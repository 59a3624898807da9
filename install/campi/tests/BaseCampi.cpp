/*
 * Backs the tests with a throwaway copy of the built database, the parsed field tables and a run
 * of the panel-view tools. The first query opens the copy through maniglia(), and righe, valore
 * and colonna then share that one handle until the test environment is torn down. A change written
 * through base() is therefore seen by the tests that run later, though the built database itself
 * stays as it was.
 */
#include "BaseCampi.h"

#include "checker/KZ.h"
#include "converters/tests/SupportoTest.h"
#include "platform/win/Profili.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>

namespace provacampi {

namespace {

class BaseCopiata {
public:
    BaseCopiata() {
        const QString costruita = cartellaProgramma() + QStringLiteral("/db/zelvo.mdb");
        const QString copia = dir_.filePath(QStringLiteral("zelvo.mdb"));
        // Throwing here skips the destructor, but dir_ is already constructed, so its folder is
        // still removed.
        if (!QFile::copy(costruita, copia)) throw std::runtime_error("il database del programma non c'è: " + costruita.toStdString());
        const QString chiave = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"), QString(),
                                                            cartellaProgramma() + QStringLiteral("/LIB/installazione.ini"));
        db_ = dao::openDatabase(copia, QStringLiteral(";pwd=") + chiave);
    }
    // Members are destroyed in reverse order, dir_ before db_, so the database must be closed
    // here, before its folder is deleted.
    ~BaseCopiata() {
        if (db_ && db_->isOpen()) db_->close();
    }
    dao::DatabasePtr db_;

private:
    QTemporaryDir dir_;
};

// GoogleTest owns the registered object and calls TearDown after the last test, so the copy is
// closed then and not during static destruction. A repeated run finds base null and makes a fresh
// copy.
class AmbienteCampi : public ::testing::Environment {
public:
    void TearDown() override { base.reset(); }
    std::unique_ptr<BaseCopiata> base;
};
AmbienteCampi* const ambienteCampi =
    static_cast<AmbienteCampi*>(::testing::AddGlobalTestEnvironment(new AmbienteCampi));

}  // namespace

dao::DatabasePtr maniglia() {
    // If the constructor throws, base stays null and the next call tries again.
    if (!ambienteCampi->base) ambienteCampi->base = std::make_unique<BaseCopiata>();
    return ambienteCampi->base->db_;
}

dao::Database& base() { return *maniglia(); }

QString cartellaProgramma() {
    // ZELVO_DIST overrides the folder compiled in; set but empty, it counts as unset.
    const QByteArray dist = qgetenv("ZELVO_DIST");
    return dist.isEmpty() ? QStringLiteral(ZELVO_DIST_DIR) : QString::fromLocal8Bit(dist);
}

// Parsed once and kept for the whole run, so references into the tables stay valid.
const std::vector<campi::Modulo>& tabelle() {
    static const std::vector<campi::Modulo> t = [] {
        std::vector<campi::Modulo> v;
        const QDir dir(QStringLiteral(ZELVO_SOURCE_DIR "/install/campi"));
        for (const QString& nome : dir.entryList({QStringLiteral("*.campi")}, QDir::Files, QDir::Name))
            v.push_back(campi::leggi(dir.filePath(nome).toStdString()));
        return v;
    }();
    return t;
}

// The Accordo tests pass a .campi file's base name, so each table's guida must equal that name,
// case included.
const campi::Modulo& tabella(const std::string& guida) {
    for (const campi::Modulo& m : tabelle())
        if (m.guida == guida) return m;
    throw std::runtime_error("nessuna tabella dei campi " + guida);
}

QList<QStringList> righe(const QString& sql, const dao::Params& parametri) {
    QList<QStringList> out;
    auto rs = base().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList r;
        for (int i = 0; i < rs->fields().count(); ++i) {
            const vb::Variant v = rs->fields(i).value();
            // Null becomes a null QString, which compares equal to an empty one, so callers can't
            // tell the two apart.
            r << (v.isNull() ? QString() : v.toText());
        }
        out << r;
    }
    return out;
}

// No row gives the same empty result as a Null in the first column.
QString valore(const QString& sql, const dao::Params& parametri) {
    const QList<QStringList> r = righe(sql, parametri);
    return r.isEmpty() || r.first().isEmpty() ? QString() : r.first().first();
}

Colonna colonna(const QString& tabella, const QString& nome) {
    static std::map<QString, Colonna> memo;
    const QString chiave = tabella.toUpper() + QLatin1Char('.') + nome.toUpper();
    auto it = memo.find(chiave);
    if (it != memo.end()) return it->second;
    Colonna c;
    dao::TableDefs& defs = base().tableDefs();
    for (int i = 0; i < defs.count(); ++i) {
        dao::TableDefPtr t = defs[i];
        if (t->name().compare(tabella, Qt::CaseInsensitive) != 0) continue;
        const int k = t->fields().indexOf(nome);
        if (k >= 0) {
            c.tipo = t->fields(k).type();
            c.dimensione = t->fields(k).size();
        }
    }
    // Misses are cached too, as a default Colonna whose tipo callers compare with 0. The cache
    // assumes that the schema doesn't change during the run.
    memo[chiave] = c;
    return c;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Each step reads what the one before wrote: for nome "a", tagflat makes a.txt, recmaker turns it
// into a.U3T, and DoCalcVisQuad works from that. A failed step marks the test failed but doesn't
// stop it, so the caller gets an empty string and carries on.
std::string vistaRiquadri(const std::string& fileXml, const std::string& dati, const std::string& nome,
                          const char* moduli) {
    const std::string lib = cartellaProgramma().toStdString() + "/LIB";
    const auto tagflat = supporto::esegui(lib + "/tagflat", {fileXml, dati + "/" + nome + ".txt"}, dati);
    if (tagflat.stato != 0) {
        ADD_FAILURE() << "tagflat: " << tagflat.err;
        return std::string();
    }
    const auto recmaker = supporto::esegui(lib + "/recmaker", {dati + "/" + nome + ".txt", dati + "/" + nome + ".U3T"}, dati);
    if (recmaker.stato != 0) {
        ADD_FAILURE() << "recmaker: " << recmaker.err;
        return std::string();
    }
    const int vista = DoCalcVisQuad((nome + ".U3T").c_str(), dati.c_str(), lib.c_str(), 25, 1, 1, moduli);
    if (vista != 0) {
        ADD_FAILURE() << "panel view: " << vista;
        return std::string();
    }
    return supporto::leggiFile(dati + "/VISQUAD.TXT");
}

}  // namespace provacampi
