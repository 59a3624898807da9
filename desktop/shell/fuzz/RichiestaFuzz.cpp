// Fuzz target of the silent-mode request file: any file content is loaded
// (validated against the shipped request schema) and its actions are run by
// stand-ins that read what the program's actions read (the code, the path,
// the overwrite flag), without failing; the response always holds its state,
// and one azione per action.
#include "desktop/shell/richiesta/RichiestaSilenziosa.h"
#include "platform/ui/MsgBox.h"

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

struct Cartella {
    QTemporaryDir dir;
    QString schema;
};

Cartella& cartella() {
    static Cartella c = [] {
        Cartella n;
        n.schema = n.dir.filePath(QStringLiteral("richiesta.xsd"));
        QFile::copy(QStringLiteral(ZELVO_SOURCE_DIR "/install/sdk/richiesta.xsd"), n.schema);
        QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*=false"));
        ui::setMessageBoxService(std::make_shared<ui::SilentMessageBoxService>([](const QString&) {}));
        return n;
    }();
    return c;
}

// What both actions read of the request; a box of each, as the program's may show.
void azione(const xml::Node& a, xml::Node& esito, QStringList& avvisi) {
    const xml::Node codice = RichiestaSilenziosa::Figlio(a, "codiceZelvo");
    const xml::Node file = RichiestaSilenziosa::Figlio(a, "pathU3t");
    const xml::Node sovrascrittura = RichiestaSilenziosa::Figlio(a, "sovrascrittura");
    if (!sovrascrittura.isNull()) RichiestaSilenziosa::Vero(sovrascrittura.text());
    if (file.isNull()) {
        esito.setAttribute(QStringLiteral("errore"), QStringLiteral("manca pathU3t"));
        return;
    }
    ui::msgBox(file.text(), ui::vbYesNo);
    esito.setAttribute(QStringLiteral("stato"), "1");
    if (!codice.isNull()) avvisi << codice.text();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cartella();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Cartella& c = cartella();
    const QString file = c.dir.filePath(QStringLiteral("richiesta.xml"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // An odd first byte: no schema, so that what it would refuse reaches the run.
    const QString schema = size > 0 && (data[0] & 1) ? QString() : c.schema;
    RichiestaSilenziosa::MessaggiSilenziosi messaggi;
    xml::Document documento;
    xml::Node risposta = RichiestaSilenziosa::CreaRisposta(documento, file);
    xml::Node radice = RichiestaSilenziosa::CaricaRichiesta(file, schema, risposta);
    if (!radice.isNull()) {
        const int azioni = radice.selectNodes(QStringLiteral("*")).size();
        RichiestaSilenziosa::EseguiRichiesta(radice, risposta, {azione, azione}, &messaggi);
        check(risposta.selectNodes(QStringLiteral("azione")).size() == azioni);
    } else {
        check(risposta.getAttribute(QStringLiteral("errore")) == QStringLiteral("File di richiesta non valido."));
    }
    const QString stato = risposta.getAttribute(QStringLiteral("stato"));
    check(stato == QStringLiteral("0") || stato == QStringLiteral("1"));
    documento.save(c.dir.filePath(QStringLiteral("risposta.xml")));
    return 0;
}
