// Fuzz target of the registry exchange import: any file content is imported
// as a persons file (or, with an odd first byte, a companies file) into a
// database built from the shipped schema. Every schema question is answered
// Yes, so that files the schema refuses are read again without it; the merge
// window closes at once. Each input runs inside a transaction undone after
// it. The import never raises and never ends the program.
#include "core/common/Globali.h"
#include "desktop/shell/scambio/ScambioAnagrafiche.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/win/Percorsi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Yes to every question, the default button otherwise.
class SempreSi : public ui::MessageBoxService {
public:
    int show(const ui::MessageBoxRequest& r) override {
        return (r.buttons & 0x0F) == ui::vbYesNo ? ui::vbYes : ui::defaultAnswer(r.buttons);
    }
};

struct Ambiente {
    QTemporaryDir cartella;
    dao::DatabasePtr db;
};

void chiudiDatabase();

// The merge window is a widget: an application without a screen.
void applicazione() {
    static int argc = 1;
    static char nome[] = "scambio_fuzz";
    static char* argv[] = {nome, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

Ambiente& ambiente() {
    static Ambiente a = [] {
        applicazione();
        Ambiente e;
        const QString sorgente = QStringLiteral(ZELVO_SOURCE_DIR "/install");
        QDir().mkpath(e.cartella.filePath(QStringLiteral("LIB")));
        for (const char* schema : {"anagrafica_imprese.xsd", "anagrafica_persone_fisiche.xsd"})
            QFile::copy(sorgente + QStringLiteral("/LIB/") + QString::fromLatin1(schema),
                        e.cartella.filePath(QStringLiteral("LIB/")) + QString::fromLatin1(schema));
        win::setProgramFolder(e.cartella.path());
        QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*=false"));
        ui::setMessageBoxService(std::make_shared<SempreSi>());
        ui::setDialogService(std::make_shared<ui::SilentDialogService>([](const QString&) {}));
        dao::setScratchDatabases(true);
        e.db = dao::createDatabase(e.cartella.filePath(QStringLiteral("zelvo.mdb")), QStringLiteral(";pwd=fuzz"));
        QDir schemaDb(sorgente + QStringLiteral("/db"));
        for (const QString& nome : schemaDb.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(schemaDb.filePath(nome));
            if (!f.open(QIODevice::ReadOnly)) std::abort();
            for (const QString& s : dao::splitStatements(QString::fromUtf8(f.readAll()))) e.db->execute(s, dao::dbFailOnError);
        }
        Globali& g = globali();
        g.percorsoProgramma = e.cartella.path();
        g.dbZelvo = e.db;
        g.nomeApplicazione = QStringLiteral("Zelvo Zodu");
        return e;
    }();
    // Registered once the folder and the data layer are made, so that it runs
    // before either ends.
    static const bool chiusuraRegistrata = std::atexit(chiudiDatabase) == 0;
    (void)chiusuraRegistrata;
    return a;
}

void chiudiDatabase() {
    Ambiente& a = ambiente();  // already made when this runs
    globali().dbZelvo.reset();
    if (a.db) a.db->close();
    a.db.reset();
}

long righe(const char* tabella) {
    return ambiente().db->openRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabella), dao::dbOpenSnapshot)
        ->fields(0)
        .value()
        .toLong();
}

}  // namespace

// The font configuration that the offscreen platform loads once keeps its
// caches for the life of the process: not a leak of the harness's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ambiente();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ambiente& a = ambiente();
    const QString file = a.cartella.filePath(QStringLiteral("anagrafiche.xml"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const int tipo = size > 0 && (data[0] & 1) ? ScambioAnagrafiche::kImprese : ScambioAnagrafiche::kPersone;
    dao::WorkspacePtr ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    ScambioAnagrafiche::ImportaAnagrafiche(file, tipo);
    ws->rollback();
    if (righe("ANAGRAFICA_PERSONE_FISICHE") + righe("ANAGRAFICA_IMPRESE") != 0) std::abort();
    return 0;
}
