/*
 * Connects late-bound callers to the typed import class and supplies small helpers for its log,
 * database and document. The constructor registers each name with a lambda that unpacks the
 * Variant arguments, calls the typed member and wraps its result, while the factory at the end
 * creates the object from its identifier. The db and coda helpers depend on state held by the
 * object, so they raise an error until the database and the document are set.
 */
#include "import/Pratica.h"

#include "core/common/DiscoPieno.h"
#include "import/Interni.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

#include <QFileInfo>

namespace Ventrapo3 {

namespace {

const QString kCrLfLog = QStringLiteral("\r\n");

// Empty and Null both become an empty text. The index may lie past the arguments given: Importa
// called with three still asks for index 3, hence com::arg instead of args[i].
QString testoArgomento(const com::Args& args, size_t i) {
    const vb::Variant& v = com::arg(args, i);
    return (v.isEmpty() || v.isNull()) ? QString() : v.toText();
}

}  // namespace

QString descrizioneErroreImport(const std::exception& e) {
    if (const auto* errore = dynamic_cast<const vb::Errore*>(&e)) return errore->description();
    return QString::fromLocal8Bit(e.what());
}

bool collegamentoPerso(const std::exception& e) {
    const auto* errore = dynamic_cast<const vb::Errore*>(&e);
    return errore && dao::linkLost(*errore);
}

QString Pratica::descrizioneErrore(const std::exception& e) const {
    // The folder is taken from the database's file path, so this text is used only for a database
    // that is set and not on a server; other failures keep their own description.
    if (DiscoPieno::erroreBaseDati(e) && dbZelvo_ && !dbZelvo_->onServer())
        return DiscoPieno::testo(QFileInfo(dbZelvo_->name()).absolutePath());
    return descrizioneErroreImport(e);
}

Pratica::Pratica() {
    addProperty(QStringLiteral("Produttore"), [this](const com::Args&) { return vb::Variant(Produttore_); },
                [this](const vb::Variant& v, const com::Args&) { setProduttore(v.toText()); });
    // Null means no legal form and is replaced before toText is reached; the setter then
    // upper-cases the code.
    addProperty(QStringLiteral("formaGiuridica"), [this](const com::Args&) { return vb::Variant(formaGiuridica_); },
                [this](const vb::Variant& v, const com::Args&) { setFormaGiuridica(v.isNull() ? QString() : v.toText()); });
    addProperty(QStringLiteral("codiceZelvo"), [this](const com::Args&) { return vb::Variant(codiceZelvo()); },
                [this](const vb::Variant& v, const com::Args&) { setCodiceZelvo(v.isNull() ? QString() : v.toText()); });
    addProperty(QStringLiteral("Log"), [this](const com::Args&) { return vb::Variant(Log()); });
    addProperty(QStringLiteral("messaggioErrore"), [this](const com::Args&) { return vb::Variant(messaggioErrore()); });
    addProperty(QStringLiteral("Schema"), [this](const com::Args&) { return vb::Variant(Schema_); },
                [this](const vb::Variant& v, const com::Args&) { setSchema(v.toText()); });
    addProperty(QStringLiteral("Warning"), [this](const com::Args&) { return vb::Variant(Warning()); });
    addProperty(QStringLiteral("ModBase"), [this](const com::Args&) { return vb::Variant(ModBase()); },
                [this](const vb::Variant& v, const com::Args&) { setModBase(v.toText()); });

    addMethod(QStringLiteral("Importa"), [this](com::Args& args) {
        com::checkArgs(args, 3, 4);
        const auto db = args[0].as<dao::Database>();
        // Raised here, so Importa is not entered with a null database.
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        return vb::Variant(static_cast<int32_t>(Importa(db, testoArgomento(args, 1), testoArgomento(args, 2),
                                                        testoArgomento(args, 3))));
    });
    addMethod(QStringLiteral("ChiediVersione"), [this](com::Args& args) {
        com::checkArgs(args, 2, 3);
        const auto db = args[0].as<dao::Database>();
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        ChiediVersione(db, testoArgomento(args, 1), testoArgomento(args, 2));
        return vb::Variant();
    });
    addMethod(QStringLiteral("ApriU3T"), [this](com::Args& args) {
        com::checkArgs(args, 1, 1);
        std::optional<xml::Document> d = ApriU3T(testoArgomento(args, 0));
        // An object Variant holding Nothing, which the caller must test before using the document.
        if (!d) return vb::Variant(nullptr);
        return vb::Variant(vb::ObjectPtr(std::make_shared<DocumentoU3T>(*d)));
    });
    // Builds one handler for the three filters from a member pointer. The inner lambda copies f
    // because it outlives this call.
    auto filtro = [this](QString (Pratica::*f)(const QString&, QString*) const) {
        return [this, f](com::Args& args) {
            com::checkArgs(args, 1, 2);
            if (args.size() < 2) return vb::Variant((this->*f)(testoArgomento(args, 0), nullptr));
            QString messaggio = testoArgomento(args, 1);
            const QString risultato = (this->*f)(testoArgomento(args, 0), &messaggio);
            // The filter works on a local text seeded from the caller's argument, and this
            // assignment hands it back. If the filter throws, the argument keeps its old value.
            args[1] = vb::Variant(messaggio);
            return vb::Variant(risultato);
        };
    };
    addMethod(QStringLiteral("TrasformaTesto"), filtro(&Pratica::TrasformaTesto));
    addMethod(QStringLiteral("TrasformaTestoIMF"), filtro(&Pratica::TrasformaTestoIMF));
    addMethod(QStringLiteral("TrasformaTestoEUID"), filtro(&Pratica::TrasformaTestoEUID));
    addMethod(QStringLiteral("CheckCharUmlaut"), [this](com::Args& args) {
        com::checkArgs(args, 1, 1);
        return vb::Variant(CheckCharUmlaut(args[0].toInteger()));
    });
}

// The line break comes before the entry, not after it: type "err:" with text "X" appends CR LF,
// "err:", a tab and "X".
void Pratica::voceLog(const QString& tipo, const QString& testo) { Log_ += kCrLfLog + tipo + QLatin1Char('\t') + testo; }

void Pratica::voceLog(const QString& tipo, const QString& procedura, const QString& testo) {
    Log_ += kCrLfLog + tipo + QLatin1Char('\t') + procedura + QLatin1Char('\t') + testo;
}

dao::Database& Pratica::db() const {
    if (!dbZelvo_) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *dbZelvo_;
}

// Never returns a null node: a missing document or element raises instead, so callers can use the
// result directly.
xml::Node Pratica::coda(const char* nome) const {
    if (!xmlPratica_) throw vb::Errore(vb::err::OggettoNonImpostato);
    const xml::Node n =
        xmlPratica_->selectSingleNode(QStringLiteral("FILEZELVO_U3T/RECORD_CODA/") + QString::fromLatin1(nome));
    if (n.isNull())
        throw vb::Errore(vb::err::OggettoNonImpostato,
                         QStringLiteral("Elemento RECORD_CODA/") + QString::fromLatin1(nome) + QStringLiteral(" mancante."));
    return n;
}

QString Pratica::testoCoda(const char* nome) const { return coda(nome).text(); }

}  // namespace Ventrapo3

extern "C" com::Object* ventrapo3CreaOggetto(const char* progId) {
    const QString id = QString::fromUtf8(progId).trimmed();
    // Blanks around the identifier and letter case are ignored, so " ventrapo3.pratica " also
    // matches.
    if (id.compare(QLatin1String("Ventrapo3.Pratica"), Qt::CaseInsensitive) == 0) return new Ventrapo3::Pratica;
    return nullptr;
}
