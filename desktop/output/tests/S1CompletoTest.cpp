// The shipped S1 content through the data file writer: a form S1 with every
// field of its coordinate map filled (the form's row and one row of each
// child table) reaches the data file with every validated panel.

#include "core/common/Globali.h"
#include "desktop/output/XmlPratica.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include "platform/win/Percorsi.h"

#include <QDate>
#include <QDir>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Uses the installed schema instead of the small sample one and derives its data from the
// coordinate map, so fields added to the map are covered without changing the test. The suite's
// setup fills database and panel list; SetUp then points the globals at them.
class S1Completo : public uitest::UiTest {
protected:
    static void SetUpTestSuite() {
        base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
        dao::Database& d = base->db();
        d.execute(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                                 "PartitaIVA_CF, CCIAA) VALUES (1, 'PIENAS10', 40, 'ALFA', 'SR', '01234567890', 'RM')"),
                  dao::dbFailOnError);
        d.execute(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                                 "OrdineModuli) VALUES (1, 1, 1, '2', True, 1)"),
                  dao::dbFailOnError);
        // The mapped columns of each table, and the panels.
        QMap<QString, QStringList> colonne;
        QSet<QString> insieme;
        // Ordering by CodY puts the panels in the list in ascending order, which is also the order
        // of the validated panels string built below.
        auto mappa = d.openRecordset(QStringLiteral("SELECT CodY, Tabella, Campo FROM XMLCodifica WHERE CodX = '2' ORDER BY CodY"),
                                     dao::dbOpenSnapshot);
        for (; !mappa->eof(); mappa->moveNext()) {
            const QString y = mappa->fields(QStringLiteral("CodY")).value().toText();
            // A panel has many mapped fields but enters the list once. The columns, in turn, are
            // grouped by table, since one table can serve several panels and must still get a
            // single row.
            if (!panels().contains(y)) panels() << y;
            colonne[mappa->fields(QStringLiteral("Tabella")).value().toText()]
                << mappa->fields(QStringLiteral("Campo")).value().toText();
        }
        for (auto it = colonne.cbegin(); it != colonne.cend(); ++it) riempi(d, it.key(), it.value());
        QString riquadri;
        // Drops the leading zero of the map's code: panels 01 and 05 become "@1@5".
        for (const QString& y : panels()) riquadri += QLatin1Char('@') + QString::number(y.toInt());
        d.execute(QStringLiteral("INSERT INTO RIQUADRI_X_XML (IDPratica, IDModulo, Modulo, Riquadri) VALUES (1, 1, '2', ?)"),
                  {vb::Variant(riquadri)}, dao::dbFailOnError);
    }
    static void TearDownTestSuite() { base.reset(); }
    // Held in a function so that the static setup can fill it and the test read it without a
    // separate definition outside the class.
    static QStringList& panels() {
        static QStringList p;
        return p;
    }
    // One row of the table with key 1 (and the form's key 1 for a child
    // table), each mapped column with a value of its type.
    static void riempi(dao::Database& d, const QString& tabella, const QStringList& campi) {
        // A dynaset, because the row is added through the recordset; the column types needed below
        // are read from its fields.
        auto rs = d.openRecordset(QStringLiteral("SELECT * FROM ") + tabella, dao::dbOpenDynaset);
        rs->addNew();
        // The first column is taken as the table's own key. The loop after it looks for the form's
        // key by name, ignoring case, so that a child row hangs from form 1; in the form's own
        // table both may be the same column.
        rs->fields(0).setValue(vb::Variant(1));
        for (int i = 0; i < rs->fields().count(); ++i)
            if (rs->fields(i).name().compare(QLatin1String("IDMODULO_S1"), Qt::CaseInsensitive) == 0)
                rs->fields(i).setValue(vb::Variant(1));
        for (const QString& c : campi) {
            dao::Field& f = rs->fields(c);
            switch (f.type()) {
            case dao::dbBoolean: f.setValue(vb::Variant(true)); break;
            case dao::dbDate: f.setValue(vb::Variant(QDate(2024, 5, 6))); break;
            case dao::dbText:
            // The text is cut to the column's size, so a one-character column gets "R" and a wider
            // one "RM". A size of 0 means no limit to respect, and both letters are kept.
            case dao::dbMemo: f.setValue(vb::Variant(QStringLiteral("RM").left(f.size() > 0 ? int(f.size()) : 2))); break;
            default: f.setValue(vb::Variant(1)); break;
            }
        }
        // The values set since addNew reach the table only with update; closing without it would
        // discard the row.
        rs->update();
        rs->close();
    }
    void SetUp() override {
        UiTest::SetUp();
        Globali& gl = *g;
        gl.dbZelvo = base->handle();
        gl.percorsoProgramma = programma.path();
        gl.cfgDrive = QStringLiteral("C");
        gl.cfgPCCIAA = QStringLiteral("RM");
        gl.cfgUserID = QStringLiteral("UTENTE01");
        gl.versioneU3T = QStringLiteral("650");
        gl.codicePraticaCorrente = QStringLiteral("PIENAS10");
        gl.idPraticaCorrente = 1;
        // The former root is saved before the remapping, so TearDown can give it back while discoC
        // still exists.
        discoPrima = win::driveRoot(QLatin1Char('C'));
        win::setDrive(QLatin1Char('C'), discoC.path());
    }
    void TearDown() override {
        win::setDrive(QLatin1Char('C'), discoPrima);
        UiTest::TearDown();
    }
    static std::unique_ptr<support::FreshDatabase> base;
    GlobaliDiProva g;
    testsupport::ScratchProgramFolder programma;
    QTemporaryDir discoC;
    QString discoPrima;
};

std::unique_ptr<support::FreshDatabase> S1Completo::base;

TEST_F(S1Completo, OgniRiquadroNelFileDati) {
    // Guards the loop at the end: with an empty map it would run zero times and the test would
    // pass without checking anything.
    ASSERT_GT(panels().size(), 20);
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(base->handle(), vb::Variant(1));
    QString rea;
    ASSERT_TRUE(XmlPratica::CreaXml(pratica, QStringLiteral("C:\\"), QStringLiteral("RM"), rea, DatiDistinta(), true, true,
                                    false, false));
    xml::Document d;
    ASSERT_TRUE(d.load(win::resolvePath(QStringLiteral("C:\\PIENAS10.U3T.XML"))));
    for (const QString& y : panels()) {
        // The file's cody attribute has no leading zero, so map code 01 is looked up as 1. Each
        // panel needs at least one field element; the values themselves are not compared.
        const QString cody = QString::number(y.toInt());
        EXPECT_GT(d.selectNodes(QStringLiteral("//MODELLO[@codx='2']/RIQUADRO[@cody='%1']/CODZ_CAMPO").arg(cody)).size(), 0)
            << "riquadro " << cody.toStdString();
    }
}

}  // namespace
