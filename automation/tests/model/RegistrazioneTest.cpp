// The classes of the object model, the rule functions and the check classes
// as other programs create them, and the registry-data record.

#include "automation/model/clsDatiAnagrafici.h"
#include "automation/tests/support/ProveModello.h"
#include "core/common/Globali.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

#include <gtest/gtest.h>

using namespace newZelvoDll3;

namespace {

TEST(Registrazione, EveryClassIsCreatedByIdentifierWhateverTheCase) {
    for (const char* classe :
         {"Pratica", "EsitoValidazione", "Modello", "Modulo", "ClsRiquadro", "AnaEntiSolvenda", "EnteDestinatario",
          "Vincoli", "Scripting", "clsDatiAnagrafici", "ClsContrDM1", "clsContrDM2", "CLSCONTRVE29", "clsContrVE30",
          "clsContrVE31", "clsContrVE32", "clsContrVE33", "clsContrVE34", "clsContrVE35", "clsContrVE36",
          "clsContrVE37", "clsContrVE38", "clsContrVE39", "clsContrVE40", "clsContrVE41", "clsContrVE42"}) {
        EXPECT_TRUE(com::createObject(QStringLiteral("NewZelvoDll3.") + QString::fromLatin1(classe))) << classe;
        EXPECT_TRUE(com::createObject(QStringLiteral("newzelvodll3.") + QString::fromLatin1(classe).toLower())) << classe;
    }
    EXPECT_FALSE(com::createObject(QStringLiteral("NewZelvoDll3.clsContrVE99")));
}

TEST(Registrazione, ObjectsAnswerTheirMembersByName) {
    auto riquadro = com::createObject(QStringLiteral("NewZelvoDll3.ClsRiquadro"));
    riquadro->set(QStringLiteral("codRiquadro"), vb::Variant(5));
    riquadro->set(QStringLiteral("indice"), vb::Variant(1));
    auto modello = com::createObject(QStringLiteral("NewZelvoDll3.Modello"));
    modello->set(QStringLiteral("Id"), vb::Variant(QStringLiteral("2")));
    EXPECT_TRUE(modello->call(QStringLiteral("AggiungiRiquadro"), {vb::Variant(std::static_pointer_cast<vb::Object>(riquadro))}).toBool());
    EXPECT_EQ(modello->get(QStringLiteral("CountRiquadri")).toLong(), 1);
    try {
        riquadro->set(QStringLiteral("indice"), vb::Variant(70000));
        FAIL() << "a 16-bit value out of range";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 6);
    }
    auto vincoli = com::createObject(QStringLiteral("NewZelvoDll3.Vincoli"));
    vincoli->call(QStringLiteral("Add"), {vb::Variant(QStringLiteral("testo")), vb::Variant(QStringLiteral("soneqsl"))});
    EXPECT_EQ(vincoli->call(QStringLiteral("Item"), {vb::Variant(QStringLiteral("SONEQSL"))}).toText().toStdString(), "testo");
}

TEST(DatiAnagrafici, ANewRecordIsEmptyAndSvuotaMakesItNewAgain) {
    clsDatiAnagrafici d;
    EXPECT_EQ(d.IDAnagrafica, 0);
    EXPECT_EQ(d.IQIndirizzo, 0);
    EXPECT_FALSE(d.NoCF);
    EXPECT_TRUE(d.SedeINPS().isEmpty());
    d.CognomeDenom = QStringLiteral("ROSSI");
    d.IDAnagrafica = 7;
    d.ImpresaIndividuale = true;
    d.Svuota();
    EXPECT_TRUE(d.CognomeDenom.isEmpty());
    EXPECT_EQ(d.IDAnagrafica, 0);
    EXPECT_FALSE(d.ImpresaIndividuale);
}

TEST(DatiAnagrafici, TheOfficeCodeIsKeptOnlyWhenTheOfficeTableHoldsIt) {
    GlobaliDiProva g;
    clsDatiAnagrafici d;
    EXPECT_THROW(d.setSedeINPS(QStringLiteral("7001")), vb::Errore);
    g->dbZelvo = prove::database().handle();
    d.setSedeINPS(QStringLiteral("7001"));
    EXPECT_EQ(d.SedeINPS().toStdString(), "7001");
    d.setSedeINPS(QStringLiteral("9999"));
    d.setSedeINPS(QString());
    EXPECT_EQ(d.SedeINPS().toStdString(), "7001");
    auto perNome = com::createObject(QStringLiteral("NewZelvoDll3.clsDatiAnagrafici"));
    perNome->set(QStringLiteral("SedeINPS"), vb::Variant(QStringLiteral("7002")));
    perNome->set(QStringLiteral("dataNascita"), vb::Variant(QString()));
    EXPECT_EQ(perNome->get(QStringLiteral("SedeINPS")).toText().toStdString(), "7002");
    EXPECT_EQ(perNome->get(QStringLiteral("dataNascita")).toText().toStdString(), "");
}

}  // namespace
