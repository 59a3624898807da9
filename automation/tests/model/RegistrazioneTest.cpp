// The classes of the object model, the rule functions and the check classes
// as other programs create them, and the registry-data record.

#include "automation/model/clsDatiAnagrafici.h"
#include "automation/tests/support/ProveModello.h"
#include "core/common/Globali.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

#include <gtest/gtest.h>

#include <functional>

using namespace newZelvoDll3;

namespace {

// The registry has to find a class however the caller writes its identifier, so each name is asked
// for twice: once as listed, with a mixed-case prefix, and once wholly in lower case. One entry,
// CLSCONTRVE29, is in capitals on purpose for the same check. A new class has to be added to this
// list by hand.
TEST(Registrazione, EveryClassIsCreatedByIdentifierWhateverTheCase) {
    for (const char* classe :
         {"Pratica", "EsitoValidazione", "Modello", "Modulo", "ClsRiquadro", "AnaEntiSolvenda", "EnteDestinatario",
          "Vincoli", "Scripting", "clsDatiAnagrafici", "ClsContrDM1", "clsContrDM2", "CLSCONTRVE29", "clsContrVE30",
          "clsContrVE31", "clsContrVE32", "clsContrVE33", "clsContrVE34", "clsContrVE35", "clsContrVE36",
          "clsContrVE37", "clsContrVE38", "clsContrVE39", "clsContrVE40", "clsContrVE41", "clsContrVE42"}) {
        EXPECT_TRUE(com::createObject(QStringLiteral("NewZelvoDll3.") + QString::fromLatin1(classe))) << classe;
        EXPECT_TRUE(com::createObject(QStringLiteral("newzelvodll3.") + QString::fromLatin1(classe).toLower())) << classe;
    }
    // An identifier that is not registered gives an empty pointer and raises nothing, so callers
    // have to test the result before they use it.
    EXPECT_FALSE(com::createObject(QStringLiteral("NewZelvoDll3.clsContrVE99")));
}

TEST(Registrazione, ObjectsAnswerTheirMembersByName) {
    auto riquadro = com::createObject(QStringLiteral("NewZelvoDll3.ClsRiquadro"));
    riquadro->set(QStringLiteral("codRiquadro"), vb::Variant(5));
    riquadro->set(QStringLiteral("indice"), vb::Variant(1));
    auto modello = com::createObject(QStringLiteral("NewZelvoDll3.Modello"));
    modello->set(QStringLiteral("Id"), vb::Variant(QStringLiteral("2")));
    // The panel travels as a base object pointer inside a Variant. The form has to recognise the
    // real class behind it, and CountRiquadri then shows that it was stored.
    EXPECT_TRUE(modello->call(QStringLiteral("AggiungiRiquadro"), {vb::Variant(std::static_pointer_cast<vb::Object>(riquadro))}).toBool());
    EXPECT_EQ(modello->get(QStringLiteral("CountRiquadri")).toLong(), 1);
    try {
        // Here 70000 is above 32767, the largest 16-bit signed value, so the setter must raise
        // Visual Basic error 6 (overflow) and not store a truncated number. FAIL leaves the test
        // at once if nothing is raised.
        riquadro->set(QStringLiteral("indice"), vb::Variant(70000));
        FAIL() << "a 16-bit value out of range";
    } catch (const vb::Errore& e) {
        EXPECT_EQ(e.number(), 6);
    }
    auto vincoli = com::createObject(QStringLiteral("NewZelvoDll3.Vincoli"));
    // The item comes first and its key second, as in a Visual Basic Collection. The key is stored
    // in lower case and read back in capitals, so look-up by key must disregard case.
    vincoli->call(QStringLiteral("Add"), {vb::Variant(QStringLiteral("testo")), vb::Variant(QStringLiteral("soneqsl"))});
    EXPECT_EQ(vincoli->call(QStringLiteral("Item"), {vb::Variant(QStringLiteral("SONEQSL"))}).toText().toStdString(), "testo");
}

// Every public member of the library's classes answers by name, as the
// plug-ins call them late-bound: whatever a call with the wrong arguments on
// a bare object raises, it is never 438 (no such member). Members written
// only (Let, Set) are written; the others are called.
struct ClasseEMembri {
    // The class name without the library prefix. It also becomes the suffix of the test's name, so
    // it must be unique among the rows and hold no character that GoogleTest refuses there, such
    // as a point or a space.
    const char* classe;
    // Member names separated by single spaces. They are split at run time, so a misspelt name
    // shows up as a 438 failure and not as a compile error.
    const char* chiamati;
    // Names tried through set and not through call. An empty string means that the class has none
    // to try.
    const char* scritti;
};

class MembriPerNome : public ::testing::TestWithParam<ClasseEMembri> {};

// The test looks at the error number alone. A member that fails for want of a database, or because
// its arguments do not convert, still passes, because the failure proves that the name was found.
TEST_P(MembriPerNome, AnswerEveryMember) {
    com::ObjectPtr o = com::createObject(QStringLiteral("NewZelvoDll3.") + QString::fromLatin1(GetParam().classe));
    // ASSERT and not EXPECT, because the loops below would otherwise call through an empty
    // pointer.
    ASSERT_TRUE(o) << GetParam().classe << " is not created by name";
    // Turns a call into a number: the Visual Basic error it raised, or 0 when it returned or threw
    // another standard exception. Both returns have to be of type long for the lambda's return
    // type to be deduced, hence 0L.
    auto errore = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::Errore& e) {
            return e.number();
        } catch (const std::exception&) {
        }
        return 0L;
    };
    for (const QString& m : QString::fromLatin1(GetParam().chiamati).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The list is built anew for each member, since a called member can write its results back
        // into the arguments and would otherwise change what the next one receives.
        com::Args troppi(12);
        EXPECT_NE(errore([&] { o->call(m, troppi); }), 438) << GetParam().classe << "." << m.toStdString();
    }
    for (const QString& m : QString::fromLatin1(GetParam().scritti).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_NE(errore([&] { o->set(m, vb::Variant()); }), 438) << GetParam().classe << "." << m.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Classi, MembriPerNome,
    ::testing::Values(
        ClasseEMembri{"clsMsgBoxExt", "MsgBoxExt", ""},
        ClasseEMembri{"clsAnagraficaPersone", "idPersona Show", "DB pathExeChiamante"},
        ClasseEMembri{"clsSelezioneOccorrenze", "Show", ""},
        ClasseEMembri{"clsCodiceZelvo", "CreaCodice LeggiDaNomeFile CodiceZelvoValido", ""},
        ClasseEMembri{"clsFilesFunctions", "FileInfoName ControllaNome TogliU3TDaNomeFile LeggiINI", ""},
        ClasseEMembri{"clsDatabase",
                      "IDVersioneSpec VersioneSpecifica GeneraIDTabella creaVersioniSMART LeggiTabellaIntermedia "
                      "LeggiNomeID LeggiCampoChiave LeggiOccorrenza OrdinaModuli LeggiTabellaModulo ScriviCampo "
                      "EliminaPratica LeggiVersioneSpecifica LeggiPathDbAnagrafiche LeggiCodiceControllo LeggiModelloBase",
                      "DB"},
        ClasseEMembri{"clsPortaDelegata",
                      "RichiediServizio ListaServizi Indirizzo Password ProxyName ProxyPassword ProxyPort ProxyUser User", ""},
        ClasseEMembri{"ClsRiquadro",
                      "descrizione Errato Nascosto Esaminato Vietato Obbligatorio DaCompilare Inizializzato indice codRiquadro", ""},
        ClasseEMembri{"Modello",
                      "Tipo Id descrizione Nome Ctor Riquadri Base indice AggiungiRiquadro ItemRiquadro CountRiquadri "
                      "RemoveRiquadro NewEnumRiq",
                      ""},
        ClasseEMembri{"Modulo",
                      "Modello ModBase CodModPadre IdModPadre IDPratica IDModello CodModello Ctor InfoModelloDaXML "
                      "CercaNodoModuloPadre",
                      ""},
        ClasseEMembri{"EsitoValidazione", "Esito AndBool AndEsito", ""},
        ClasseEMembri{"AnaEntiSolvenda", "entiDestinatari Ctor Analizza Eval", "Pratica"},
        ClasseEMembri{"EnteDestinatario", "ente abilitato selezionato", ""},
        ClasseEMembri{"Vincoli", "Add Count Item NewEnum Remove", ""},
        ClasseEMembri{"Pratica",
                      "DescModulo HasOldSpefication Vincoli VersionePratica peso FormaGiuridicaImpresa GetDatiImpresa "
                      "IDModBase SequenzaEnti ModBase ModBaseTipo CodiceZelvo errore Id Stato PercorsoDiScarico Init "
                      "HasModulo HasRiquadro GetEntiDestinatari IsEnteDestinatario SetSequenzaEnti DatiModBase "
                      "StringaCodiciModuli GetXmlValidazione GetDatiDepositanteDIAP ObjectDIAP PraticaDIAP "
                      "VersioneSpecifichePratica Refresh InitDIAP Specifiche Modelli indice Quote IDRiepilogo "
                      "AggiungiModello ItemModello CountModelli RemoveModello NewEnumMod RiqIniz_da_XML CaricaU3T",
                      "Schema"},
        ClasseEMembri{"Scripting",
                      "EsistenzaInTabella EsistenzaInQuery CoerenzaLookup ErroreSe Dipendenza EvalBool Confronto "
                      "CaratteriValidi CodiceValido SingoloValoreSe EsisteAlmenoUnoSe CodiceValidoSE RangeCodiciValidi "
                      "SedeCompetenzaValida ConfrontaCFRecCoda CodiceValidoXModBase ControlloP19 ControlloVE28 "
                      "SeCittadinoUE ValutaTipoDichiarazione CampoData CampoNumerico LimitiLunghezza Vavavuzidadevev "
                      "AmbitoStessoModello ValutaQuoteAzioni DipendenzaFG RangeValidoOccorrenze ValutaCapitaleSociale "
                      "ValutaCapitaleSocialeRiq AnnoNascitaCorretto campoIMF campoEUID LimitiNRighe",
                      "Pratica DatabaseValidazione"},
        ClasseEMembri{"clsContrDM1", "Init Esito", ""}, ClasseEMembri{"clsContrVE42", "Init Esito", ""}),
    [](const ::testing::TestParamInfo<ClasseEMembri>& i) { return std::string(i.param.classe); });

// The three fields changed before Svuota are a text, a number and a flag, so a reset that forgot
// one of these kinds would show here.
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
    // The office table is not reachable before dbZelvo is set, and the setter then raises an error
    // instead of keeping a code it could not look up.
    EXPECT_THROW(d.setSedeINPS(QStringLiteral("7001")), vb::Errore);
    g->dbZelvo = prove::database().handle();
    d.setSedeINPS(QStringLiteral("7001"));
    EXPECT_EQ(d.SedeINPS().toStdString(), "7001");
    // A code missing from the table and an empty one are both dropped without an error, and the
    // earlier 7001 stays. A caller who needs to know whether the code was taken has to read it
    // back.
    d.setSedeINPS(QStringLiteral("9999"));
    d.setSedeINPS(QString());
    EXPECT_EQ(d.SedeINPS().toStdString(), "7001");
    // The object created by name looks the code up through the same global database set above, so
    // 7002 is accepted without any further preparation. An empty birth date is accepted too and
    // reads back as empty text.
    auto perNome = com::createObject(QStringLiteral("NewZelvoDll3.clsDatiAnagrafici"));
    perNome->set(QStringLiteral("SedeINPS"), vb::Variant(QStringLiteral("7002")));
    perNome->set(QStringLiteral("dataNascita"), vb::Variant(QString()));
    EXPECT_EQ(perNome->get(QStringLiteral("SedeINPS")).toText().toStdString(), "7002");
    EXPECT_EQ(perNome->get(QStringLiteral("dataNascita")).toText().toStdString(), "");
}

}  // namespace
