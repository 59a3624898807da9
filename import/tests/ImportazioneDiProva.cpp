#include "import/tests/ImportazioneDiProva.h"

#include "platform/win/File.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>

#include <stdexcept>

namespace provaimport {

namespace {

// The coordinate map, the rule tables and the test columns the cases use;
// the shipped rows of the same tables are replaced so that the cases do not
// depend on the forms' own content.


QString escape(const QString& t) { return t.toHtmlEscaped(); }

QStringList istruzioni(const char* nome) {
    QFile f(QStringLiteral(ZELVO_SOURCE_DIR "/import/tests/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("manca ") + nome);
    return dao::splitStatements(QString::fromUtf8(f.readAll()));
}

}  // namespace

void preparaContenutoDiProva(dao::Database& d) {
    for (const QString& s : istruzioni("ColonneDiProva.sql")) {
        try {
            d.execute(s);
        } catch (const vb::Errore&) {
        }
    }
    for (const QString& s : istruzioni("ContenutoDiProva.sql")) d.execute(s, dao::dbFailOnError);
}

Modello modelloS1(QList<Riquadro> riquadri) {
    Modello m{QStringLiteral("2"), {{QStringLiteral("0"), {{1, QStringLiteral("000000")}}}}};
    m.riquadri << riquadri;
    m.riquadri << Riquadro{QStringLiteral("65"), {{30, QStringLiteral("RM")}}};
    return m;
}

QString xmlPratica(const QList<Modello>& modelli, const Coda& coda) {
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><FILEZELVO_U3T><CCIAA_DESTINATARIA size=\"2\">RM</CCIAA_DESTINATARIA>");
    t += coda.natgiu ? QStringLiteral("<RECORD_DATI NATGIU=\"%1\">").arg(escape(*coda.natgiu)) : QStringLiteral("<RECORD_DATI>");
    QString sequenza;
    for (const Modello& m : modelli) {
        sequenza += m.codx;
        t += QStringLiteral("<MODELLO codx=\"%1\">").arg(escape(m.codx));
        for (const Riquadro& r : m.riquadri) {
            t += QStringLiteral("<RIQUADRO cody=\"%1\">").arg(escape(r.cody));
            for (const Campo& c : r.campi)
                t += QStringLiteral("<CODZ_CAMPO codz=\"%1\" maxsize=\"80\">%2</CODZ_CAMPO>").arg(c.codz).arg(escape(c.valore));
            t += QStringLiteral("</RIQUADRO>");
        }
        t += QStringLiteral("</MODELLO>");
    }
    t += QStringLiteral("</RECORD_DATI><RECORD_CODA>");
    auto el = [&t](const char* nome, const QString& testo) {
        t += QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(nome), escape(testo));
    };
    el("CF_IMPRESA", coda.cf);
    el("TIPO_SOFTWARE", coda.tipoSoftware);
    el("VERSIONE_SOFTWARE", coda.versione);
    el("NREA_IMPRESA", coda.nrea);
    el("MODELLO_BASE", coda.modelloBase.isEmpty() && !modelli.isEmpty() ? modelli.first().codx : coda.modelloBase);
    el("DENOMINAZIONE_IMPRESA", coda.denominazione);
    el("SEQUENZA_ENTI", QStringLiteral("R"));
    el("SEQUENZA_MODELLI", coda.sequenzaDichiarata ? coda.sequenzaModelli : sequenza);
    el("USERID_UTENTE", QStringLiteral("UTENTE01"));
    el("DATI_UTENTE", QString());
    el("NPROT_RIFERIMENTO", QString());
    t += QStringLiteral("</RECORD_CODA></FILEZELVO_U3T>");
    return t;
}

std::vector<FileOstile> fileOstili() {
    // Where the file takes a document type (after its declaration) and text
    // or attributes (its first field).
    struct Punti {
        qsizetype dopoDichiarazione, valore;
    };
    auto punti = [](const QByteArray& sano) {
        const qsizetype campo = sano.indexOf("<CODZ_CAMPO ");
        return Punti{sano.indexOf("?>") + 2, sano.indexOf('>', campo) + 1};
    };
    auto conDichiarazioni = [punti](const QByteArray& dichiarazioni, const QByteArray& testo) {
        return [=](const QByteArray& sano) {
            const Punti p = punti(sano);
            return QByteArray(sano).insert(p.valore, testo).insert(p.dopoDichiarazione, "<!DOCTYPE FILEZELVO_U3T [" + dichiarazioni + "]>");
        };
    };
    auto nelCampo = [punti](std::function<QByteArray()> testo) {
        return [=](const QByteArray& sano) { return QByteArray(sano).insert(punti(sano).valore, testo()); };
    };
    auto attributi = [punti](std::function<QByteArray()> a) {
        return [=](const QByteArray& sano) { return QByteArray(sano).insert(punti(sano).valore - 1, a()); };
    };
    QByteArray annidate = "<!ENTITY e0 \"xxxxxxxxxxxxxxxx\">";
    for (int i = 1; i < 12; ++i)
        annidate += "<!ENTITY e" + QByteArray::number(i) + " \"" + ("&e" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    const QString espansioni = QStringLiteral("troppe espansioni di entità");
    return {
        // One internal entity of 50,000 characters used 50,000 times: 200 KB
        // that stand for 2.5 GB of text.
        {"EntitaRipetuta", conDichiarazioni("<!ENTITY e \"" + QByteArray(50000, 'A') + "\">", QByteArray("&e;").repeated(50000)),
         espansioni, espansioni},
        {"EntitaAnnidate", conDichiarazioni(annidate, "&e11;"), espansioni, espansioni},
        {"ValoreDi50MB", nelCampo([] { return QByteArray(50 * 1000 * 1000, 'A'); }), QStringLiteral("valore troppo lungo"),
         QStringLiteral("valore troppo lungo")},
        {"AttributoLungo", attributi([] { return " x=\"" + QByteArray(11 * 1000 * 1000, 'v') + "\""; }),
         QStringLiteral("troppo lungo"), QStringLiteral("troppo lungo")},
        {"MoltiAttributi",
         attributi([] {
             QByteArray molti;
             for (int i = 0; i < 100000; ++i) molti += " a" + QByteArray::number(i) + "=\"1\"";
             return molti;
         }),
         QStringLiteral("troppi attributi"), QStringLiteral("troppi attributi")},
        {"AnnidamentoProfondo", nelCampo([] { return QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000); }),
         QStringLiteral("annidati troppo in profondità"), QStringLiteral("annidati troppo in profondità")},
        {"Vuoto", [](const QByteArray&) { return QByteArray(); }, QStringLiteral("Il file è vuoto."), QStringLiteral("Il file è vuoto.")},
    };
}

void ImportazioneTest::SetUp() {
    programma = std::make_unique<testsupport::ScratchProgramFolder>();
    programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
    base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    preparaContenutoDiProva(base->db());
    boxes = std::make_shared<ui::ScriptedMessageBoxService>([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    ui::setMessageBoxService(boxes);
    QDir().mkpath(cartellaDati());
}

void ImportazioneTest::TearDown() {
    pratica.reset();
    ui::setMessageBoxService(nullptr);
    base.reset();
    programma.reset();
}

QString ImportazioneTest::cartellaDati() const { return base->file(QStringLiteral("dati")); }

QString ImportazioneTest::scriviFile(const QString& nome, const QString& testo) const {
    const QString percorso = cartellaDati() + QLatin1Char('/') + nome;
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    auto latin1 = QStringEncoder(QStringConverter::Latin1);
    f.write(latin1(testo));
    return percorso;
}

std::unique_ptr<Ventrapo3::Pratica> ImportazioneTest::nuovaPratica() const {
    auto p = std::make_unique<Ventrapo3::Pratica>();
    p->setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
    return p;
}

long ImportazioneTest::importa(const QString& percorso, const std::function<void(Ventrapo3::Pratica&)>& prepara,
                               const QString& software) {
    pratica = nuovaPratica();
    if (prepara) prepara(*pratica);
    return pratica->Importa(base->handle(), programma->path(), percorso, software);
}

long ImportazioneTest::conta(const QString& sql, const dao::Params& params) {
    auto rs = base->db().openRecordset(sql, params, dao::dbOpenSnapshot);
    return rs->fields(0).value().toLong();
}

QString ImportazioneTest::valore(const QString& sql, const dao::Params& params) {
    auto rs = base->db().openRecordset(sql, params, dao::dbOpenSnapshot);
    if (rs->eof()) return QStringLiteral("<nessuna riga>");
    const vb::Variant v = rs->fields(0).value();
    return v.isNull() ? QStringLiteral("<Null>") : v.toText();
}

long ImportazioneTest::righeScritte() {
    return conta(QStringLiteral("SELECT COUNT(*) FROM PRATICHE")) + conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE")) +
           conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1")) + conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_RP")) +
           conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1_16_IMPRESE_CUI_SUCCEDE"));
}

}  // namespace provaimport
