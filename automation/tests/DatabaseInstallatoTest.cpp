// The database class over the schema and reference rows the program ships.

#include "automation/services/clsDatabase.h"
#include "platform/com/Registro.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

using newZelvoDll3::clsDatabase;

namespace {

// Fixture over a new database with the installed schema and its reference rows, to which SetUp
// adds one filing, number 5.
class DatabaseInstallato : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Filing 5 has two forms: the base one with code 2 and an added one with code O. The base
        // form's IDModulo, 8, is the key of the MODULO_S1 row; the look-ups and the deletion
        // follow that link.
        db.run(QStringLiteral(
            "INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (5, '101A0000', 20);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo) "
            "VALUES (5, 1, 8, '2', True, 0);"
            "INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, tipoModulo) "
            "VALUES (5, 2, 8, 'O', False, 0);"
            "INSERT INTO MODULO_S1 (IDMODULO_S1) VALUES (8)"));
    }
    // Takes the first field of the first row without testing for the end, so it suits COUNT
    // queries, which return a row even when nothing matches.
    long conta(const QString& sql) {
        return db.db().openRecordset(sql, dao::dbOpenSnapshot)->fields(0).value().toLong();
    }
    // Built together with the fixture, so it is ready when SetUp inserts the rows.
    support::FreshDatabase db{support::FreshDatabase::installedSchema()};
    clsDatabase d;
};

TEST_F(DatabaseInstallato, TheShippedRowsAnswerTheLookUps) {
    // The path is filing 5, its base form with code 2, then the model S1 that the shipped
    // reference rows give for that code.
    EXPECT_EQ(d.LeggiModelloBase(db.handle(), vb::Variant(5)).toStdString(), "S1");
    auto moduli = db.db().openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE ORDER BY IDModxPratica"));
    // The code is taken from the recordset's current row. The order by IDModxPratica puts the base
    // form first, and moveNext then reaches the added one.
    EXPECT_EQ(d.LeggiCodiceControllo(db.handle(), *moduli, false).toStdString(), "2");
    moduli->moveNext();
    EXPECT_EQ(d.LeggiCodiceControllo(db.handle(), *moduli, false).toStdString(), "O");
    QString chiave;
    // The table name is the result, and the name of its key column comes back through the last
    // argument.
    EXPECT_EQ(d.LeggiTabellaModulo(db.handle(), QStringLiteral("2"), chiave).toStdString(), "MODULO_S1");
    EXPECT_EQ(chiave.toStdString(), "IDMODULO_S1");
    EXPECT_EQ(d.LeggiCampoChiave(db.handle(), QStringLiteral("MODULO_S1")).toStdString(), "IDMODULO_S1");
    EXPECT_EQ(d.LeggiPathDbAnagrafiche(db.handle()).toStdString(), "");
    EXPECT_FALSE(d.creaVersioniSMART(db.handle())) << "the shipped database holds the table";
}

// What the rule-set master read whole foresees is what its query reads, for
// every form code, type and parent it ships; nothing for a triple it lacks.
TEST_F(DatabaseInstallato, TheMastersForecastIsWhatItsQueryReads) {
    dao::Database& d = db.db();
    auto righe = d.openRecordset(newZelvoDll3::sqlTabellaControlli(), dao::dbOpenSnapshot);
    int viste = 0;
    for (; !righe->eof(); righe->moveNext(), ++viste) {
        // The parameters follow the order of the question marks: form code, type, parent code. The
        // type is passed as a number, the other two as text.
        const dao::Params lettura{righe->fields(0).value().toText(), vb::Variant(righe->fields(1).value().toLong()),
                                  righe->fields(2).value().toText()};
        auto rs = d.openRecordset(QStringLiteral("SELECT CodiceControllo FROM Ctr_Master WHERE CodiceModulo = ? AND TipoModulo = ? "
                                                 "AND CodiceModuloPadre = ?"),
                                  lettura, dao::dbOpenSnapshot);
        // Has to stop the test, because the comparison below reads a field of the current row.
        ASSERT_FALSE(rs->eof());
        EXPECT_EQ(newZelvoDll3::codiceControlloPrevisto(d, lettura).toStdString(), rs->fields(0).value().toText().toStdString())
            << lettura[0].toText().toStdString() << " " << lettura[1].toLong() << " " << lettura[2].toText().toStdString();
    }
    // Without this the test would also pass if the loop had no rows to go through.
    EXPECT_GT(viste, 100) << "the shipped master";
    EXPECT_EQ(newZelvoDll3::codiceControlloPrevisto(d, {QStringLiteral("??"), vb::Variant(0L), QStringLiteral("2")}).toStdString(), "");
}

// One call clears the filing, its form links and the form's own data row. The counts need no
// condition, since the fixture's rows are the only ones in these tables.
TEST_F(DatabaseInstallato, DeletingAFilingRemovesItsRows) {
    EXPECT_TRUE(d.EliminaPratica(db.handle(), 5, false));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRATICHE")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1")), 0);
}

TEST_F(DatabaseInstallato, TheFilingAndTheDatabaseClassAnswerByName) {
    // Late binding passes objects inside variants, so the shared handle is first converted to the
    // common object base.
    const vb::Variant database(std::static_pointer_cast<vb::Object>(db.handle()));
    com::ObjectPtr pratica = com::createObject(QStringLiteral("NewZelvoDll3.Pratica"));
    ASSERT_NE(pratica, nullptr);
    com::Args init{database, vb::Variant(5)};
    pratica->call(QStringLiteral("Init"), init);
    EXPECT_EQ(pratica->get(QStringLiteral("Id")).toLong(), 5);
    EXPECT_EQ(pratica->get(QStringLiteral("ModBase")).toText().toStdString(), "2");
    // Stato is a property with arguments, a workstation and a profile path; the same pair is used
    // to set it and to read it.
    const com::Args profilo{vb::Variant("PC3"), vb::Variant("C:\\z\\LIB\\zelvonew.ini")};
    pratica->set(QStringLiteral("Stato"), vb::Variant::integer(40), profilo);
    // The fixture stored 20, so reading 40 shows that the new state was taken.
    EXPECT_EQ(pratica->get(QStringLiteral("Stato"), profilo).toLong(), 40);
    EXPECT_EQ(pratica->get(QStringLiteral("errore")).toText().toStdString(), "");

    com::ObjectPtr classe = com::createObject(QStringLiteral("newzelvodll3.clsdatabase"));
    ASSERT_NE(classe, nullptr);
    EXPECT_EQ(classe->call(QStringLiteral("LeggiModelloBase"), {database, vb::Variant(5)}).toText().toStdString(), "S1");
    auto moduli = db.db().openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE ORDER BY IDModxPratica"));
    // The recordset is passed as an object and stands on its first row, the base form, hence the
    // code 2.
    const vb::Variant righe(std::static_pointer_cast<vb::Object>(moduli));
    EXPECT_EQ(classe->call(QStringLiteral("LeggiCodiceControllo"), {database, righe, vb::Variant(false)}).toText().toStdString(),
              "2");
}

}  // namespace
