// The shared child tables: their declarations agree with the installed
// schema, a form's declaration gives its own order, titles and mandatory
// columns, a misspelt name is refused at once, and a window built on a
// declaration writes its rows through the skeleton's grid commands.

#include "desktop/framework/GriglieComuni.h"
#include "desktop/framework/GriglieSocietarie.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "tests/support/ErrorOf.h"

#include <QGridLayout>

namespace {

using GriglieComuni::Dettaglio;
using GriglieComuni::TabellaComune;

// Each case is one shared table's declaration, passed by pointer. The base fixture supplies the
// database it is compared with.
class Tabelle : public prova::BaseModulo, public ::testing::WithParamInterface<const TabellaComune*> {
protected:
    QStringList colonneDi(const QString& tabella) {
        QStringList nomi;
        // The table definition is held by its pointer while its fields are read by reference.
        // Names are lowered so that comparisons ignore case.
        const dao::TableDefPtr definizione = db->tableDefs()[tabella];
        dao::Fields& campi = definizione->fields();
        for (int i = 0; i < campi.count(); ++i) nomi << campi[i].name().toLower();
        return nomi;
    }
};

TEST_P(Tabelle, EveryDeclaredColumnIsInTheInstalledTable) {
    const TabellaComune& t = *GetParam();
    const QStringList colonne = colonneDi(QString::fromLatin1(t.nome));
    EXPECT_TRUE(colonne.contains(QString::fromLatin1(t.chiave).toLower())) << t.chiave;
    for (const char* c : t.collegamenti) EXPECT_TRUE(colonne.contains(QString::fromLatin1(c).toLower())) << c;
    for (const GriglieComuni::ColonnaComune& c : t.colonne)
        EXPECT_TRUE(colonne.contains(QString::fromLatin1(c.nome).toLower())) << t.nome << "." << c.nome;
    // The checks above catch a declared column that the table lacks; the count catches the
    // reverse. A declaration with a key, two links and five columns needs a table of exactly 8, so
    // a column added to the schema alone fails here.
    EXPECT_EQ(colonne.size(), static_cast<qsizetype>(1 + t.collegamenti.size() + t.colonne.size()))
        << "a column of the table that no declaration knows";
}

// The table's name becomes part of the test name, so it must be unique in its list and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Comuni, Tabelle, ::testing::ValuesIn(GriglieComuni::tabelle()),
                         [](const ::testing::TestParamInfo<const TabellaComune*>& i) {
                             return std::string(i.param->nome);
                         });
INSTANTIATE_TEST_SUITE_P(Societarie, Tabelle, ::testing::ValuesIn(GriglieSocietarie::tabelle()),
                         [](const ::testing::TestParamInfo<const TabellaComune*>& i) {
                             return std::string(i.param->nome);
                         });

// Gives the mandatory names in the order of the panel's controls, not in that of the list the form
// passed.
QStringList obbligatoriDi(const PannelloGriglia& p) {
    QStringList nomi;
    for (const InfoControl& r : p.infoControl)
        if (r.Obbligatorio) nomi << r.nomeCampoRiferimento;
    return nomi;
}

// Two forms declare the same deed table in their own order, with their own
// title and mandatory columns.
TEST(Dichiarazione, EachFormGivesItsOrderTitlesAndMandatoryColumns) {
    ui::TextBox forma, codice, data, repertorio, ufficio, allegato, dataReg, registrazione;
    // The form passes its detail columns in its own order, each with its control and, where it
    // wants one, its own title, as for dataAtto. The link IDMODULO_S3 in the mandatory list is
    // accepted but has no control, so it does not turn up among the mandatory names.
    const PannelloGriglia s3 = GriglieComuni::grigliaAtti(
        QStringLiteral("IDMODULO_S3"),
        {{"codiceFormaAtto", &forma}, {"codiceAtto", &codice}, {"dataAtto", &data, QStringLiteral("Data dell'atto")},
         {"nrRepertorio", &repertorio}, {"codice_ufficio_registrazione", &ufficio},
         {"allegato_statuto_patto_integrale", &allegato}, {"dataRegistrazioneAtto", &dataReg},
         {"nrRegistrazione", &registrazione}},
        {QStringLiteral("codice_ufficio_registrazione"), QStringLiteral("allegato_statuto_patto_integrale"),
         QStringLiteral("IDMODULO_S3")});
    EXPECT_EQ(s3.tabella.toStdString(), "G_ATTI");
    EXPECT_EQ(s3.campoChiave.toStdString(), "IDAtto");
    EXPECT_EQ(s3.campoPadre.toStdString(), "IDMODULO_S3");
    EXPECT_EQ(s3.intestazioni.join('|').toStdString(),
              "ID Atto|Forma atto|Codice atto|Data dell'atto|Numero repertorio|Codice Ufficio Registrazione|"
              "Allegato Statuto/Patto Integ.|Data reg. atto|Nr. registrazione");
    EXPECT_EQ(s3.colonneNascoste, QList<long>{0});
    EXPECT_EQ(obbligatoriDi(s3).join('|').toStdString(), "codice_ufficio_registrazione|allegato_statuto_patto_integrale");
    ASSERT_EQ(s3.colonneDettaglio.size(), 8);
    // The key takes column 0, so the sixth declared detail, index 5, is column 6.
    EXPECT_EQ(s3.colonneDettaglio[5].colonna, 6);
    EXPECT_EQ(s3.colonneDettaglio[5].controllo, &allegato);

    // The same boxes, with two columns swapped and no title given. The link in small letters and
    // DATAATTO in capitals are matched without regard to case and come back in the table's
    // spelling.
    const PannelloGriglia ints = GriglieComuni::grigliaAtti(
        QStringLiteral("idmodulo_ints"),
        {{"codiceFormaAtto", &forma}, {"codiceAtto", &codice}, {"dataAtto", &data}, {"nrRepertorio", &repertorio},
         {"allegato_statuto_patto_integrale", &allegato}, {"codice_ufficio_registrazione", &ufficio},
         {"dataRegistrazioneAtto", &dataReg}, {"nrRegistrazione", &registrazione}},
        {QStringLiteral("DATAATTO"), QStringLiteral("allegato_statuto_patto_integrale")});
    EXPECT_EQ(ints.campoPadre.toStdString(), "IDMODULO_INTS") << "the table's spelling";
    EXPECT_EQ(ints.colonne.toStdString(),
              "codiceFormaAtto, codiceAtto, dataAtto, nrRepertorio, allegato_statuto_patto_integrale, "
              "codice_ufficio_registrazione, dataRegistrazioneAtto, nrRegistrazione");
    EXPECT_EQ(obbligatoriDi(ints).join('|').toStdString(), "dataAtto|allegato_statuto_patto_integrale");
    EXPECT_EQ(ints.colonneDettaglio[5].controllo, &ufficio);
}

TEST(Dichiarazione, AMarkBoundToTheRowHasNoGridColumnAndStarMakesAllMandatory) {
    ui::TextBox cognome, cap, marca;
    // The false after the title keeps a field out of the grid: IQRiqAC has a control entry but no
    // SQL column, heading or detail pair. The three headings are the key and two columns. The 5
    // given to CAP becomes its greatest length, and "*" reaches IQRiqAC too.
    const PannelloGriglia p = GriglieComuni::grigliaCollaboratori(
        QStringLiteral("IDMODULO_I2"),
        {{"cognome", &cognome}, {"CAP", &cap, QString(), true, 5}, {"IQRiqAC", &marca, QString(), false}},
        {QStringLiteral("*")});
    EXPECT_EQ(p.colonne.toStdString(), "cognome, CAP");
    EXPECT_EQ(p.intestazioni.size(), 3);
    ASSERT_EQ(p.infoControl.size(), 3u);
    EXPECT_EQ(p.infoControl[2].nomeCampoRiferimento.toStdString(), "IQRiqAC");
    EXPECT_EQ(obbligatoriDi(p).size(), 3);
    EXPECT_EQ(p.infoControl[1].maxlenght, 5);
    EXPECT_EQ(p.colonneDettaglio.size(), 2);
}

struct Sbaglio {
    const char* caso;
    const char* collegamento;
    std::vector<const char*> colonne;
    QStringList obbligatori;
};

class Sbagli : public ::testing::TestWithParam<Sbaglio> {};

TEST_P(Sbagli, AreRefusedWhenTheWindowBuildsItsTables) {
    ui::TextBox c;
    std::vector<Dettaglio> dettaglio;
    for (const char* n : GetParam().colonne) dettaglio.push_back({n, &c});
    // Error 5 is VB's invalid procedure call or argument. It comes while the panel is being
    // declared, so neither a window nor a database is needed, and one box can serve for all the
    // names.
    EXPECT_EQ(testsupport::errorOf([&] {
                  GriglieComuni::grigliaAlbiRuoli(QString::fromLatin1(GetParam().collegamento), dettaglio,
                                                  GetParam().obbligatori);
              }),
              5);
}

// One mistake per case: a link the table does not have, a column it does not have, the same column
// twice in different case, and a mandatory name missing from the detail columns.
INSTANTIATE_TEST_SUITE_P(
    Nomi, Sbagli,
    ::testing::Values(Sbaglio{"collegamento", "IDMODULO_S3", {"codiceEnte"}, {}},
                      Sbaglio{"colonna", "IDMODULO_S5", {"codiceEnte", "codiceDenominazioneLicenza"}, {}},
                      Sbaglio{"ripetuta", "IDMODULO_S5", {"numero", "NUMERO"}, {}},
                      Sbaglio{"obbligatoria", "IDMODULO_S5", {"numero"}, {QStringLiteral("codiceProvincia")}}),
    [](const ::testing::TestParamInfo<Sbaglio>& i) { return std::string(i.param.caso); });

// The sample window's grid panel declared as a deed table of form S3.
class FinestraAtti : public prova::BaseModulo {
protected:
    // Builds the window without opening it, so that its grid panel can be replaced before OpenForm
    // reads it.
    void SetUp() override {
        BaseModulo::SetUp();
        creaStati();
        f = std::make_unique<prova::FinestraProva>();
        ui::Frame& dettaglio = *f->griglie.front().dettaglio;
        auto* gd = static_cast<QGridLayout*>(dettaglio.layout());
        gd->addWidget(f->txt.add(6, new ui::TextBox(&dettaglio)), 2, 1);
        // A copy, not a reference, since the same entry is overwritten below. The declaration
        // supplies the table and its columns; the panel number, grid, buttons and detail frame
        // belong to this window and are carried over.
        PannelloGriglia vecchio = f->griglie.front();
        PannelloGriglia p = GriglieComuni::grigliaAtti(
            QStringLiteral("IDMODULO_S3"),
            {{"nrRepertorio", &f->txt(3)}, {"codiceAtto", &f->txt(6)}, {"allegato_statuto_patto_integrale", &f->txt(4)}},
            {QStringLiteral("allegato_statuto_patto_integrale")});
        p.riquadro = vecchio.riquadro;
        p.griglia = vecchio.griglia;
        p.pulsanti = vecchio.pulsanti;
        p.dettaglio = vecchio.dettaglio;
        f->griglie.front() = p;
    }
    void TearDown() override {
        f.reset();
        BaseModulo::TearDown();
    }
    std::unique_ptr<prova::FinestraProva> f;
};

TEST_F(FinestraAtti, ARowIsWrittenWithTheFormsLinkAndItsMandatoryHiddenColumn) {
    // This row belongs to form 2 and must not be shown: rows() counts the heading, so 1 means a
    // grid without records.
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_S3, nrRepertorio) VALUES (7, 2, 'ALTRO MODULO')"));
    f->OpenForm();
    EXPECT_EQ(f->Grid(0).rows(), 1) << "only the rows of this form";
    EXPECT_EQ(f->Grid(0).textMatrix(0, 2).toStdString(), "Numero repertorio");
    EXPECT_EQ(f->txt(3).maxLength(), 15) << "the column's size";

    f->Cmd(0).setValue(true);
    f->txt(3).setText(QStringLiteral("1234"));
    f->txt(6).setText(QStringLiteral("A01"));
    f->txt(4).setText(QStringLiteral("S"));
    // The boxes are hidden after being filled, so both hold a value when Ok writes the row. Being
    // mandatory decides which one reaches the table: S is stored, while A01 is left out and its
    // column stays null.
    f->txt(6).setVisible(false);
    f->txt(4).setVisible(false);  // the hidden holder of an option pair
    f->Cmd(2).setValue(true);

    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDMODULO_S3 = 1")), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT nrRepertorio FROM G_ATTI WHERE IDMODULO_S3 = 1")).toText().toStdString(),
              "1234");
    EXPECT_EQ(valore(QStringLiteral("SELECT allegato_statuto_patto_integrale FROM G_ATTI WHERE IDMODULO_S3 = 1"))
                  .toText()
                  .toStdString(),
              "S")
        << "a mandatory column is saved while its control is hidden";
    EXPECT_TRUE(valore(QStringLiteral("SELECT codiceAtto FROM G_ATTI WHERE IDMODULO_S3 = 1")).isNull())
        << "another hidden column is not";

    f->RicaricaModulo();
    ASSERT_EQ(f->Grid(0).rows(), 2);
    EXPECT_EQ(f->Grid(0).textMatrix(1, 2).toStdString(), "1234");
    // Column 0 is the row's state and 1 the key, so the declared nrRepertorio, codiceAtto and
    // allegato_statuto_patto_integrale are 2, 3 and 4.
    EXPECT_EQ(f->Grid(0).textMatrix(1, 4).toStdString(), "S") << "the columns in the form's order";
}

}  // namespace
