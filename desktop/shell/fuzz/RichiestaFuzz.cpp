// Fuzz target of the silent-mode request file: any file content is loaded
// (validated against the shipped request schema) and its actions run on a
// scratch program folder with an open database, without failing; the
// response always holds its state, and one azione per action.
#include "core/common/Globali.h"
#include "desktop/shell/ModalitaSilenziosa.h"
#include "platform/dao/Dao.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// A program folder with the request schema and a main database built from
// the shipped schema, open as dbZelvo.
QString preparaCartella() {
    static QTemporaryDir dir;
    const QString sorgente = QStringLiteral(ZELVO_SOURCE_DIR "/install");
    QDir().mkpath(dir.filePath(QStringLiteral("sdk")));
    QDir().mkpath(dir.filePath(QStringLiteral("LIB")));
    QFile::copy(sorgente + QStringLiteral("/sdk/richiesta.xsd"), dir.filePath(QStringLiteral("sdk/richiesta.xsd")));
    win::setProgramFolder(dir.path());
    // Components are absent here, by design: their log lines say nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("zelvo.com=false\nzelvo.silenzioso=false"));
    ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([](const QString&) {}));
    // A throw-away database: keyed in one round and written without waiting
    // for the disk, so that building it from the shipped scripts stays quick.
    dao::setScratchDatabases(true);
    dao::DatabasePtr db = dao::createDatabase(dir.filePath(QStringLiteral("zelvo.mdb")), QStringLiteral(";pwd=fuzz"));
    QDir schema(sorgente + QStringLiteral("/db"));
    dao::dbEngine().workspace(0)->beginTrans();
    for (const QString& nome : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(schema.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) std::abort();
        for (const QString& s : dao::splitStatements(QString::fromUtf8(f.readAll()))) db->execute(s, dao::dbFailOnError);
    }
    dao::dbEngine().workspace(0)->commitTrans();
    Globali& g = globali();
    g.percorsoProgramma = dir.path();
    g.dbZelvo = db;
    g.fileINI = dir.filePath(QStringLiteral("LIB/zelvonew.ini"));
    return dir.path();
}

}  // namespace

namespace {
const QString& cartellaRichieste() {
    static const QString cartella = preparaCartella();
    return cartella;
}
}  // namespace

// The folder and its database are made before the inputs run, so that their
// making counts against no input's time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cartellaRichieste();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString& cartella = cartellaRichieste();
    const QString file = cartella + QStringLiteral("/richiesta.xml");
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    xml::Document documento;
    xml::Node risposta = ModalitaSilenziosa::CreaRisposta(documento, file);
    xml::Node radice = ModalitaSilenziosa::CaricaRichiesta(file, risposta);
    if (!radice.isNull()) {
        const int azioni = radice.selectNodes(QStringLiteral("*")).size();
        ModalitaSilenziosa::EseguiRichiesta(radice, risposta);
        check(risposta.selectNodes(QStringLiteral("azione")).size() == azioni);
    }
    const QString stato = risposta.getAttribute(QStringLiteral("stato"));
    check(stato == QStringLiteral("0") || stato == QStringLiteral("1"));
    documento.save(cartella + QStringLiteral("/risposta.xml"));
    return 0;
}
