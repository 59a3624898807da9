// The configuration-parameter class and its loader on sample profiles.

#include "core/common/commonConfigurazione.h"
#include "automation/services/clsParametriCFGZelvo.h"
#include "core/common/Globali.h"
#include "platform/com/Registro.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace newZelvoDll3;
using namespace commonConfigurazione;

namespace {

// Fixture with a scratch program folder in which every test writes its own profile. The loader
// also writes to the profile, so the tests look both at the values loaded and at the file left
// behind.
class Configurazione : public uitest::UiTest {
protected:
    // Writes the text as LIB/prova.ini and returns its path. A second call in the same test
    // replaces the file, so chiave sees the latest profile together with whatever the loader added
    // to it.
    QString profilo(const QByteArray& testo) {
        cartella.writeFile(QStringLiteral("LIB/prova.ini"), testo);
        return cartella.path(QStringLiteral("LIB/prova.ini"));
    }
    // Reads a key from the file itself. The default is a marker word rather than an empty string,
    // so that a missing key can be told from one written with no value.
    QString chiave(const QString& sezione, const QString& nome) {
        return win::getPrivateProfileString(sezione, nome, QStringLiteral("<assente>"),
                                            cartella.path(QStringLiteral("LIB/prova.ini")));
    }
    // Creates the three tools the loader looks for under LIB. They only have to exist. A test that
    // leaves this call out gets the box listing the missing tools.
    void strumenti() {
        for (const char* f : {"LIB/pageout", "LIB/tagflat", "LIB/recmaker"}) cartella.writeFile(QString::fromLatin1(f), "#!");
    }
    GlobaliDiProva g;
    testsupport::ScratchProgramFolder cartella;
};

TEST_F(Configurazione, AnEmptyProfileGivesTheDefaultsAndWritesThemBack) {
    const QString ini = profilo("");
    // The answer is queued before the load because the box opens inside it. The text is just a
    // part of the prompt, which names tagflat as well.
    boxes->answer(ui::vbOK, QStringLiteral("PAGEOUT.EXE; non è possibile produrre la distinta."));
    clsParametriCFGZelvo p;
    // Set before the load to show that a value with no source in the profile is not cleared.
    p.IDPostazione = QStringLiteral("PC1");
    p.leggiConfigurazioneZelvo(ini, cartella.path());
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Errore nella lettura della configurazione in ZelvoDIAP");
    EXPECT_EQ(boxes->shown()[0].request.buttons, ui::vbExclamation);
    EXPECT_TRUE(boxes->shown()[0].request.prompt.contains(QStringLiteral("tagflat.exe; non è possibile scaricare una pratica.")));
    // The class starts these flags as False, while a missing key counts as True, so True here
    // shows that the loader's values were really copied.
    for (bool flag : {p.mnuColCONFIGURAZIONEchk, p.mnuColPOSTAZIONEchk, p.mnuColDRVchk, p.mnuColSTATO, p.mnuColANNOTAZIONIchk,
                      p.mnuColCODZELVOchk, p.munColCREAZIONEchk, p.mnuColPRTchk, p.mnuColFGchk})
        EXPECT_TRUE(flag);
    EXPECT_EQ(p.drive.toStdString(), "C");
    EXPECT_EQ(p.annoMinimoPratiche, 0);
    EXPECT_EQ(p.updateAllAvvio.toStdString(), "0");
    // No tools were created in this test, so conversion is off and the renderer's path is empty.
    // The tests that call strumenti find True and full paths without any key for it in their
    // profile.
    EXPECT_FALSE(p.convertiU3T);
    EXPECT_EQ(p.convertitorePDF.toStdString(), "");
    EXPECT_EQ(p.pathDbZelvo.toStdString(), "");
    EXPECT_EQ(p.IDPostazione.toStdString(), "PC1") << "the creator's value stays";
    EXPECT_EQ(p.fileINI(), ini);
    EXPECT_TRUE(g->fileINI.isEmpty()) << "the program's active profile stays";
    // The profile started empty, so these keys were written by the loader: defaults are stored in
    // the file as well as returned.
    EXPECT_EQ(chiave(QStringLiteral("Percorsi"), QStringLiteral("VARNISOL")), kIndirizzoServizio);
    EXPECT_EQ(chiave(QStringLiteral("Percorsi"), QStringLiteral("ZELVO_LIVEUPDATE")), kIndirizzoAggiornamenti);
    EXPECT_EQ(chiave(QStringLiteral("Percorsi"), QStringLiteral("ZELVO_LIVEUPDATE_AVVIO")).toStdString(), "0");
    EXPECT_EQ(chiave(QStringLiteral("Percorsi"), QStringLiteral("FIRMA")).toStdString(), "") << "searched and written empty";
}

// The sample values differ from the defaults wherever a default could hide a missed copy: drive E
// instead of C, update at start 1 instead of 0, two column flags at 0.
TEST_F(Configurazione, EveryValueComesFromItsKey) {
    strumenti();
    const QString ini = profilo(
        "[Parametri Zelvo]\r\nDENOMINAZIONE=ROSSI MARIO\r\nQUALITADI=NOTAIO\r\nQUALITADIALTRO=\r\nCODFISCALE=RSSMRA80A01H501U\r\n"
        "USERID=U123\r\nINDIRIZZO=VIA ROMA 1\r\nCOMUNE=ROMA\r\nPROVINCIA=RM\r\nCAP=00100\r\nTELEFONO=06123\r\n"
        "PCCIAA=RM\r\nCCIAA=MI\r\nmodoBollo=O\r\nestremiAutorizzazione=AUT 5\r\ndrive=E\r\nValidazione=S\r\n"
        "ANNO_MINIMO_PRATICHE= 2019 \r\nmnuColFG=0\r\nmnuColCREAZIONE=0\r\n"
        "[Percorsi]\r\nFIRMA=/opt/vesk/Vesk.exe\r\nDOC=/opt/doc\r\nVARNISOL=https://servizio.esempio\r\n"
        "ZELVO_LIVEUPDATE=https://agg.esempio/pelk/rootdata/swzelvoplus6/\r\nZELVO_LIVEUPDATE_AVVIO=1\r\n"
        "U_PROXY=utente\r\nPW_PROXY=Nop-M9\r\n");
    clsParametriCFGZelvo p;
    p.leggiConfigurazioneZelvo(ini, cartella.path());
    EXPECT_EQ(p.cognome.toStdString(), "ROSSI MARIO");
    EXPECT_EQ(p.QualitaDi.toStdString(), "NOTAIO");
    EXPECT_EQ(p.CodFiscale.toStdString(), "RSSMRA80A01H501U");
    EXPECT_EQ(p.userID.toStdString(), "U123");
    EXPECT_EQ(p.Indirizzo.toStdString(), "VIA ROMA 1");
    EXPECT_EQ(p.comune.toStdString(), "ROMA");
    EXPECT_EQ(p.provincia.toStdString(), "RM");
    EXPECT_EQ(p.Cap.toStdString(), "00100");
    EXPECT_EQ(p.telefono.toStdString(), "06123");
    // The two similar keys hold different values, RM in PCCIAA and MI in CCIAA, so exchanging them
    // would show.
    EXPECT_EQ(p.pvCCIAA.toStdString(), "RM");
    EXPECT_EQ(p.CCIAA.toStdString(), "MI");
    EXPECT_EQ(p.codiceModoBollo.toStdString(), "O");
    EXPECT_EQ(p.estremiAutorizzazione.toStdString(), "AUT 5");
    EXPECT_EQ(p.drive.toStdString(), "E");
    EXPECT_EQ(p.Validazione.toStdString(), "S");
    // The profile has blanks on both sides of 2019; they do not disturb the conversion to a
    // number.
    EXPECT_EQ(p.annoMinimoPratiche, 2019);
    EXPECT_FALSE(p.mnuColFGchk);
    EXPECT_FALSE(p.munColCREAZIONEchk);
    // This key is not in the profile, so the flag keeps its default of True beside the two that
    // were switched off.
    EXPECT_TRUE(p.mnuColPRTchk);
    EXPECT_EQ(p.exeVesk.toStdString(), "/opt/vesk/Vesk.exe");
    EXPECT_EQ(p.doc.toStdString(), "/opt/doc");
    EXPECT_EQ(p.varnisol.toStdString(), "https://servizio.esempio");
    EXPECT_EQ(p.URLupdate.toStdString(), "https://agg.esempio/pelk/rootdata/swzelvoplus6/");
    EXPECT_EQ(p.updateAllAvvio.toStdString(), "1");
    EXPECT_EQ(p.userProxy.toStdString(), "utente");
    // The profile holds this value in Rot13 form and the loader turns it back: N becomes A, M
    // becomes Z, while the hyphen and the digit stay.
    EXPECT_EQ(p.PWProxy.toStdString(), "Abc-Z9");
    EXPECT_TRUE(p.convertiU3T);
    EXPECT_EQ(p.convertitoreTXTtoPDF, cartella.path(QStringLiteral("LIB/recmaker")));
    EXPECT_EQ(p.convertitoreXMLtoTXT, cartella.path(QStringLiteral("LIB/tagflat")));
    EXPECT_EQ(p.convertitorePDF, cartella.path(QStringLiteral("LIB/pageout")));
}

TEST_F(Configurazione, TheShippedBaseProfile) {
    strumenti();
    // Works on a copy, because loading can write missing keys into the profile and the installed
    // file must stay as it is.
    cartella.copyFromInstall(QStringLiteral("LIB/zelvonew.ini"));
    clsParametriCFGZelvo p;
    p.leggiConfigurazioneZelvo(cartella.path(QStringLiteral("LIB/zelvonew.ini")), cartella.path());
    EXPECT_TRUE(boxes->shown().isEmpty()) << "every tool is there";
    for (bool flag : {p.mnuColCONFIGURAZIONEchk, p.mnuColPOSTAZIONEchk, p.mnuColDRVchk, p.mnuColSTATO, p.mnuColANNOTAZIONIchk,
                      p.mnuColCODZELVOchk, p.munColCREAZIONEchk, p.mnuColPRTchk, p.mnuColFGchk})
        EXPECT_TRUE(flag);
    EXPECT_EQ(p.drive.toStdString(), "C");
    EXPECT_EQ(p.Validazione.toStdString(), "N");
    EXPECT_EQ(p.cognome.toStdString(), "");
    EXPECT_EQ(p.varnisol, kIndirizzoServizio);
    EXPECT_EQ(p.URLupdate, kIndirizzoAggiornamenti);
    EXPECT_EQ(p.updateAllAvvio.toStdString(), "0");
    EXPECT_TRUE(p.convertiU3T);
    // These three have no source in the loader, so on a new object they are still empty after
    // loading.
    EXPECT_TRUE(p.IDPostazione.isEmpty() && p.pathDbZelvo.isEmpty() && p.pathDbAnagrafiche.isEmpty());
}

TEST_F(Configurazione, CompletenessAndAddressResets) {
    strumenti();
    // A profile that counts as complete once the quality is filled in; it has no CAP, which is
    // therefore not required. Both addresses are of a kind the loader replaces with its built-in
    // ones, unlike those in EveryValueComesFromItsKey, which are kept as written.
    const QByteArray completo =
        "[Parametri Zelvo]\r\nDENOMINAZIONE=A\r\nQUALITADI=%Q%\r\nCODFISCALE=A\r\nUSERID=A\r\nINDIRIZZO=A\r\n"
        "COMUNE=A\r\nPROVINCIA=A\r\nTELEFONO=A\r\ndrive=D\r\n[Percorsi]\r\nFIRMA=x\r\nVARNISOL=https://x/PELK/\r\n"
        "ZELVO_LIVEUPDATE=http://x/SWZELVOPLUS10/\r\nPW_PROXY=   \r\n";
    struct Caso {
        const char* qualita;
        bool completa;
    };
    // TITOLARE is enough by itself. The second quality stands for "other" and needs
    // QUALITADIALTRO, which this profile does not have, so the configuration is incomplete.
    for (const Caso& c : {Caso{"TITOLARE", true}, Caso{"altro previsto dalla vigente normativa", false}}) {
        const QString ini = profilo(QByteArray(completo).replace("%Q%", c.qualita));
        ConfigurazioneZelvo cfg;
        // An empty result means that no tool is missing. Whether the configuration is complete is
        // reported separately, in the structure.
        EXPECT_EQ(CaricaConfigurazione(ini, cartella.path(), cfg).toStdString(), "");
        EXPECT_EQ(cfg.configurazioneCompleta, c.completa) << c.qualita;
        EXPECT_EQ(cfg.cfgIndirizzoServizio, kIndirizzoServizio);
        EXPECT_EQ(cfg.cfgIndirizzoAggiornamenti, kIndirizzoAggiornamenti);
        EXPECT_EQ(cfg.cfgPasswordProxy.toStdString(), "") << "blanks only: kept as read (the reader drops them)";
    }
    // The last argument selects the sibling edition, whose own update address fills the empty key.
    // With no personal data in the profile the result is also incomplete.
    ConfigurazioneZelvo gemella;
    CaricaConfigurazione(profilo("[Percorsi]\r\nZELVO_LIVEUPDATE=\r\n"), cartella.path(), gemella, true);
    EXPECT_EQ(gemella.cfgIndirizzoAggiornamenti, kIndirizzoAggiornamentiPirel);
    EXPECT_FALSE(gemella.configurazioneCompleta);
}

// On this platform the signing program has no ".exe": the profile gets the file found.
TEST_F(Configurazione, ASigningApplicationFoundWithoutItsEndingIsStoredAsTheFileFound) {
    QTemporaryDir programmi;  // the programs folder is the program folder's parent
    const QString programma = programmi.path() + QStringLiteral("/Zelvo");
    ASSERT_TRUE(QDir().mkpath(programma) && QDir().mkpath(programmi.path() + QStringLiteral("/Brascove/Vesk 6")));
    QFile vesk(programmi.path() + QStringLiteral("/Brascove/Vesk 6/Vesk"));
    ASSERT_TRUE(vesk.open(QIODevice::WriteOnly));
    vesk.close();
    // The program folder is set outside the fixture, so it is pointed at the temporary tree just
    // for the search and put back straight after it, before the checks.
    win::setProgramFolder(programma);
    const QString ini = profilo("");
    const QString trovato = CercaSoftwareFirma(ini, programma);
    win::setProgramFolder(cartella.path());
    EXPECT_EQ(trovato, vesk.fileName());
    // The search returns the path and also stores it under FIRMA in the profile.
    EXPECT_EQ(chiave(QStringLiteral("Percorsi"), QStringLiteral("FIRMA")), vesk.fileName());
}

// Letters move 13 places and wrap within 26: A (0) goes to N (13), Z (25) goes to 25 + 13 - 26 =
// 12, which is M. Two moves make 26, so the same function scrambles and restores. Accented letters
// and symbols pass through unchanged.
TEST(Rot13, ScramblesAndUnscramblesWithinEachCase) {
    EXPECT_EQ(InvertiRot13(QStringLiteral("Abc-Z9")).toStdString(), "Nop-M9");
    EXPECT_EQ(InvertiRot13(QStringLiteral("Nop-M9")).toStdString(), "Abc-Z9");
    EXPECT_EQ(InvertiRot13(QStringLiteral("è€")).toStdString(), "è€");
}

TEST_F(Configurazione, ReachableByItsIdentifierAndByName) {
    strumenti();
    const QString ini = profilo("[Parametri Zelvo]\r\nDENOMINAZIONE=BIANCHI\r\n");
    // The identifier is spelled with a small z on purpose: the registry ignores case.
    com::ObjectPtr o = com::createObject(QStringLiteral("NewzelvoDll3.clsParametriCFGZelvo"));
    ASSERT_NE(o, nullptr);
    com::Args a{vb::Variant(ini), vb::Variant(cartella.path())};
    o->call(QStringLiteral("leggiConfigurazioneZelvo"), a);
    EXPECT_EQ(o->get(QStringLiteral("cognome")).toText().toStdString(), "BIANCHI");
    EXPECT_TRUE(o->get(QStringLiteral("mnuColSTATO")).toBool());
    o->set(QStringLiteral("IDPostazione"), vb::Variant("DEFAULT"));
    o->set(QStringLiteral("Validazione"), vb::Variant("N"));
    // Property names ignore case too: the value set as IDPostazione is read back as idpostazione.
    EXPECT_EQ(o->get(QStringLiteral("idpostazione")).toText().toStdString(), "DEFAULT");
    EXPECT_EQ(o->get(QStringLiteral("fileINI")).toText(), ini);
    EXPECT_EQ(o->get(QStringLiteral("pathDbZelvo")).toText().toStdString(), "");
    EXPECT_EQ(testsupport::errorOf([&] { o->set(QStringLiteral("fileINI"), vb::Variant("x")); }), 438)
        << "fileINI is read-only";
}

}  // namespace
