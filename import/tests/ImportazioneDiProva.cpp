#include "import/tests/ImportazioneDiProva.h"

#include "platform/win/File.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>

namespace provaimport {

namespace {

// The coordinate map, the rule tables and the test columns the cases use;
// the shipped rows of the same tables are replaced so that the cases do not
// depend on the forms' own content.
const char* const kContenuto = R"SQL(
DELETE FROM XMLCodifica;
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('2', '10', '010', 'MODULO_S1', 'provaTesto');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('2', '10', '020', 'MODULO_S1', 'provaData');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('2', '10', '030', 'MODULO_S1', 'provaFlag');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('2', '10', '040', 'MODULO_S1', 'provaEmail');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('2', '11', '010', 'MODULO_S1', 'provaNote');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('2', '12', '010', 'MODULO_S1_16_IMPRESE_CUI_SUCCEDE', 'provaDenominazione');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('2', '12', '020', 'MODULO_S1_16_IMPRESE_CUI_SUCCEDE', 'provaCodice');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('2', '13', '010', 'TABELLA_CHE_NON_ESISTE', 'colonna');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('2', '65', '030', 'MODULO_S1', 'provaCCIAA');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('4', '65', '030', 'MODULO_S2', 'CCIAAdi');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('B', '65', '030', 'MODULO_B', 'CCIAAdi');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('B', '65', '040', 'MODULO_B', 'numeroREA');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('S', '10', '010', 'MODULO_INTS', 'QuoteAzioni');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('P', '65', '030', 'MODULO_INTP', 'CCIAAdi');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('O', '01', '010', 'MODULO_RP', 'nomeFile');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('O', '01', '020', 'MODULO_RP', 'tipoDocumento');
INSERT INTO XMLCodifica (CodX, CodY, CodZ, Tabella, Campo) VALUES ('O', '01', '030', 'MODULO_RP', 'descrizioneDocumento');
DELETE FROM Ctr_Master;
INSERT INTO Ctr_Master VALUES ('0', 0, '1', '1');
INSERT INTO Ctr_Master VALUES ('0', 0, '2', '2');
INSERT INTO Ctr_Master VALUES ('0', 0, '4', '4');
INSERT INTO Ctr_Master VALUES ('0', 0, 'B', 'B');
INSERT INTO Ctr_Master VALUES ('0', 0, 'E', 'E');
INSERT INTO Ctr_Master VALUES ('0', 0, 'Q', 'Q');
INSERT INTO Ctr_Master VALUES ('0', 0, 'F', 'F');
INSERT INTO Ctr_Master VALUES ('0', 0, 'P', 'P');
INSERT INTO Ctr_Master VALUES ('P', 1, '2', 'P2');
INSERT INTO Ctr_Master VALUES ('O', 0, '2', 'O2');
INSERT INTO Ctr_Master VALUES ('S', 0, 'B', 'SB');
INSERT INTO Ctr_Master VALUES ('S', 0, '2', 'S2');
INSERT INTO Ctr_Master VALUES ('4', 0, '2', '42');
DELETE FROM Ctr_Detail;
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, controlloValore) VALUES ('2', '2', 10, 40, 'O', 'CampoIMF()');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo) VALUES ('P2', 'P', 20, 0, 'V');
DELETE FROM versioneSPECIFICHE;
INSERT INTO versioneSPECIFICHE (ID, Versione, Descrizione, VersioneU3T) VALUES (3, '650', 'Specifiche 650', '650')
)SQL";

struct ColonnaDiProva {
    const char* tabella;
    const char* colonna;
    const char* tipo;
};
constexpr ColonnaDiProva kColonne[] = {
    {"MODULO_S1", "provaTesto", "TEXT(50)"},
    {"MODULO_S1", "provaData", "DATETIME"},
    {"MODULO_S1", "provaFlag", "BIT"},
    {"MODULO_S1", "provaEmail", "TEXT(60)"},
    {"MODULO_S1", "provaNote", "MEMO"},
    {"MODULO_S1", "provaCCIAA", "TEXT(2)"},
    {"MODULO_S1_16_IMPRESE_CUI_SUCCEDE", "provaDenominazione", "TEXT(80)"},
    {"MODULO_S1_16_IMPRESE_CUI_SUCCEDE", "provaCodice", "TEXT(16)"},
    {"Ctr_Detail", "controlloValore", "MEMO"},
};

QString escape(const QString& t) { return t.toHtmlEscaped(); }

}  // namespace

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

void ImportazioneTest::SetUp() {
    programma = std::make_unique<testsupport::ScratchProgramFolder>();
    programma->copyFromInstall(QStringLiteral("LIB/u3t.xsd"));
    base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    dao::Database& d = base->db();
    for (const auto& c : kColonne)
        if (d.tableDefs()[QString::fromLatin1(c.tabella)]->fields().indexOf(QString::fromLatin1(c.colonna)) < 0)
            d.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(QString::fromLatin1(c.tabella), QString::fromLatin1(c.colonna),
                                                                          QString::fromLatin1(c.tipo)));
    base->run(QString::fromLatin1(kContenuto));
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
