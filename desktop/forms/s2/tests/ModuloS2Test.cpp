// The S2 window's frame: load, the stored legal form's banner, read-only
// filings, the panel it opens on, the INPS office, the notes, the help
// anchors; and the buttons that copy a part of the company's registry row.

#include "desktop/forms/s2/tests/BaseS2.h"

#include "desktop/framework/PuntiDiIngressoModuli.h"

#include <QTest>

namespace {

// Opens the S2 window on prepared data and checks what loading decides: the buttons, banner, tabs
// and fields it shows or opens, and that the window is not yet modified. Database rows and
// globali() values are set before apri, because they take effect while the window opens.
// BoxesCheGuardano wraps the scripted message boxes to catch the window's state at the moment one
// appears. The AnagraficaS2 tests then press the registry buttons and compare the filled fields
// with the company's registry row.
class ModuloS2 : public provas2::BaseS2 {};

TEST_F(ModuloS2, LoadingShowsTheRowTheGridsAndTheRegistryButtons) {
    // A share company's legal form on a filing whose INT S is in quotas.
    aggiungiINTS(QStringLiteral("Q"));
    esegui(QStringLiteral("UPDATE MODULO_S2 SET codiceFormaGiuridica = 'SP'"));
    Frm_12_ModuloS2& f = apri();
    EXPECT_EQ(f.caption().toStdString(), "(12) Registro delle Imprese - Modulo S2 - Pratica: PROVAS2");
    EXPECT_EQ(f.txt(63).text().toStdString(), "RM");
    // One deed under the header row.
    ASSERT_EQ(f.Grid(0).rows(), 2);
    EXPECT_EQ(f.Grid(0).textMatrix(1, 3).toStdString(), "A01");
    EXPECT_TRUE(f.fraAvviso->visible()) << "the stored legal form's banner";
    EXPECT_EQ(f.formaGiuridicaCorrente.toStdString(), "SP");
    for (ui::CommandButton* b : f.CmdAnagrafica.items()) EXPECT_TRUE(b->visible() && b->enabled());
    EXPECT_FALSE(f.cmd_Salva->enabled()) << "loading changes nothing";
    EXPECT_TRUE(f.TxtSedeINPS->enabled()) << "a chamber in Rome";
    EXPECT_FALSE(f.cmdNormalizza(0).visible()) << "no address library";

    // The first window is closed before the second is opened; f is not used after this point.
    f.unload();
    Frm_12_ModuloS2& altra = apri(QStringLiteral("02345678904"), QStringLiteral("GIALLI SRL"));
    for (ui::CommandButton* b : altra.CmdAnagrafica.items()) EXPECT_FALSE(b->visible()) << "not in the registry";
}

// What the window shows while a box is up: the text of its box of the
// company's name, when the window exists.
class BoxesCheGuardano : public ui::MessageBoxService {
public:
    // The window is taken by reference to its owning pointer, because it does not exist yet when
    // this service is installed; the reference sees it as soon as the pointer is filled.
    BoxesCheGuardano(std::shared_ptr<ui::ScriptedMessageBoxService> risposte, std::unique_ptr<Frm_12_ModuloS2>& w)
        : risposte_(std::move(risposte)), w_(w) {}
    // The name is noted before the request is passed on, so it is the text behind the box while
    // the box is up. The answer still comes from the script.
    int show(const ui::MessageBoxRequest& request) override {
        denominazioni << (w_ ? w_->txt(51).text() : QString());
        return risposte_->show(request);
    }
    // One entry for each box shown, in order; an empty one where there was no window or no name
    // yet.
    QStringList denominazioni;

private:
    std::shared_ptr<ui::ScriptedMessageBoxService> risposte_;
    std::unique_ptr<Frm_12_ModuloS2>& w_;
};

// The notice comes before the data are read, so the window behind it is
// still empty.
TEST_F(ModuloS2, AFilingThatMayNotChangeOpensReadOnlyAndClosesWithoutAsking) {
    // The stored name makes the two moments distinguishable: empty when the notice appears, "ROSSI
    // SRL" once loading is over.
    esegui(QStringLiteral("UPDATE MODULO_S2 SET denominazione1 = 'ROSSI SRL'"));
    globali().praticaNonModificabile = true;
    auto guardano = std::make_shared<BoxesCheGuardano>(boxes, w);
    ui::setMessageBoxService(guardano);
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    Frm_12_ModuloS2& f = apri();
    // The watching service is needed only while the window opens; from here the plain scripted one
    // is back.
    ui::setMessageBoxService(boxes);
    ASSERT_EQ(guardano->denominazioni.size(), 1);
    EXPECT_TRUE(guardano->denominazioni.front().isEmpty()) << "shown before the row is read";
    EXPECT_EQ(f.txt(51).text().toStdString(), "ROSSI SRL");
    EXPECT_FALSE(f.cmd_Salva->visible());
    EXPECT_FALSE(f.cmd_Annulla->visible());
    for (const PannelloGriglia& p : f.pannelliGriglia()) {
        EXPECT_FALSE(p.pulsanti.Aggiungi->visible()) << p.tabella.toStdString();
        EXPECT_FALSE(p.pulsanti.Cancella->visible()) << p.tabella.toStdString();
    }
    for (ui::CommandButton* b : f.cmdCancellaRiquadro.items()) EXPECT_FALSE(b->visible());
    // A field is changed on purpose. No answer is queued for a question about saving, and the
    // window must still close.
    f.txt(59).setText(QStringLiteral("XY"));
    EXPECT_TRUE(f.unload()) << "closed without a question";
}

TEST_F(ModuloS2, OpeningFromAPanelBringsItsTabsToTheFront) {
    // Panel 14 lies two levels deep: the outer tabs go to 5 and the inner ones of that page to 1.
    globali().riquadroDaAprire = 14;
    Frm_12_ModuloS2& f = apri();
    EXPECT_EQ(f.SSTab1(0).tab(), 5);
    EXPECT_EQ(f.SSTab1(1).tab(), 1);
}

TEST_F(ModuloS2, TheINPSOfficeIsOpenOnlyToAChamberInRome) {
    // The fixture's own row is of the chamber of Rome, where the office is open; another chamber
    // closes both the box and its combo.
    esegui(QStringLiteral("UPDATE MODULO_S2 SET CCIAAdi = 'MI'"));
    Frm_12_ModuloS2& f = apri();
    EXPECT_FALSE(f.TxtSedeINPS->enabled());
    EXPECT_FALSE(f.CmbSedeINPS->enabled());
}

TEST_F(ModuloS2, ANoteIsAppendedToTheCorporatePurpose) {
    esegui(QStringLiteral("INSERT INTO ARCHIVIO_NOTE (ID, DescNota, descrizione) VALUES (4, 'OGGETTO', 'VENDITA DI LIBRI')"));
    // The entry point of the notes' archive is replaced by a function that picks note 4 at once.
    // The choice goes back through the id reference, and origine tells the archive which form
    // asked.
    puntiDiIngressoModuli().apriArchivioNote = [](long& id, const QString& origine) {
        EXPECT_EQ(origine.toStdString(), "S2");
        id = 4;
    };
    Frm_12_ModuloS2& f = apri();
    f.lblNote_Click(4);
    // The leading space is the separator put before an appended note. The purpose was empty here,
    // so "" and "VENDITA DI LIBRI" give " VENDITA DI LIBRI".
    EXPECT_EQ(f.txt(30).text().toStdString(), " VENDITA DI LIBRI");
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

TEST_F(ModuloS2, TheHelpPageFollowsTheTabInFront) {
    Frm_12_ModuloS2& f = apri();
    // For these tabs the outer tab alone settles the page. Tabs 4 and 5 hold tabs of their own, so
    // they are checked below with the inner tab set as well.
    const struct {
        int scheda;
        const char* pagina;
    } casi[] = {{0, "#EstremiIscrizione"}, {1, "#Denominazione"}, {2, "#SedeLegale"},  {3, "#VariazioniCapitaleSociale"},
                {6, "#OggettoSociale"},    {13, "#CauseRecesso"},  {14, "#RETIIMPRESA"}};
    for (const auto& c : casi) {
        scheda(c.scheda);
        EXPECT_EQ(f.FileHelp().toStdString(), std::string("MODULO-S2.htm") + c.pagina) << c.scheda;
    }
    scheda(4);
    f.SSTab2->setTab(1);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-S2.htm#Scissione");
    scheda(5);
    f.SSTab1(1).setTab(0);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-S2.htm#OrganiSociali");
}

// ---- The "... in anagrafica" buttons ----------------------------------------------------

class AnagraficaS2 : public provas2::BaseS2 {};

TEST_F(AnagraficaS2, EachButtonCopiesItsPartOfTheCompanysRegistryRow) {
    Frm_12_ModuloS2& f = apri();
    QTest::mouseClick(&f.CmdAnagrafica(0), Qt::LeftButton);
    EXPECT_EQ(f.txtStato(0).text().toStdString(), "I");
    EXPECT_EQ(f.txtPrv(1).text().toStdString(), "RM");
    // The address is turned into capitals on copying, while the web and mail parts further down
    // keep the case they are stored in.
    EXPECT_EQ(f.txt(34).text().toStdString(), "ROMA") << "the address in capitals";
    EXPECT_EQ(f.txt(6).text().toStdString(), "CENTRO");
    EXPECT_EQ(f.txt(8).text().toStdString(), "VIA NAZIONALE");
    EXPECT_EQ(f.txt(10).text().toStdString(), "STUDIO NERI");
    EXPECT_EQ(f.txt(13).text().toStdString(), "www.Rossi.it") << "web and e-mail as stored";
    EXPECT_EQ(f.txt(14).text().toStdString(), "Rossi.it");
    EXPECT_EQ(f.txt(60).text().toStdString(), "Rossi");
    EXPECT_EQ(f.txt(61).text().toStdString(), "Pec.it");
    EXPECT_TRUE(f.txt(41).text().isEmpty()) << "no address library: no normalisation state";
    EXPECT_TRUE(f.cmd_Salva->enabled());
    // A set flag would make the save ask whether the changed seat should go into the registry, the
    // very place these values came from.
    EXPECT_FALSE(f.modificataSede) << "a copy of the registry is no change to offer back";

    QTest::mouseClick(&f.CmdAnagrafica(1), Qt::LeftButton);
    EXPECT_EQ(f.txt(30).text().toStdString(), "COMMERCIO");
    QTest::mouseClick(&f.CmdAnagrafica(2), Qt::LeftButton);
    EXPECT_EQ(f.txt(51).text().toStdString(), "ROSSI SRL");
    EXPECT_EQ(f.txt(52).text().toStdString(), "SECONDA RIGA");
    EXPECT_EQ(f.txt(59).text().toStdString(), "RSRL");
    QTest::mouseClick(&f.CmdAnagrafica(3), Qt::LeftButton);
    EXPECT_EQ(f.TxtFormaGiur->text().toStdString(), "SR");
    QTest::mouseClick(&f.CmdAnagrafica(4), Qt::LeftButton);
    // Buttons 4 and 5 fill the tax code and the VAT number; the expected text is the same because
    // both are 01234567897 for this company.
    EXPECT_EQ(f.txt(49).text().toStdString(), "01234567897");
    QTest::mouseClick(&f.CmdAnagrafica(5), Qt::LeftButton);
    EXPECT_EQ(f.txt(50).text().toStdString(), "01234567897");
}

TEST_F(AnagraficaS2, WithTheAddressLibraryTheSeatBringsItsNormalisationState) {
    // The flag is set before the window opens. With it the same button also fills txt(41), which
    // the test above finds empty.
    globali().normalizzatorePresente = true;
    Frm_12_ModuloS2& f = apri();
    QTest::mouseClick(&f.CmdAnagrafica(0), Qt::LeftButton);
    EXPECT_EQ(f.txt(41).text().toStdString(), "3");
}

TEST_F(AnagraficaS2, ANameWithAnApostropheFindsItsRow) {
    // The doubled apostrophe is SQL's way to write one inside a literal. The name handed to apri
    // has a single one, so the window's own search must cope with it.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione1 = 'L''ORTO SRL' WHERE IDImpresa = 1"));
    Frm_12_ModuloS2& f = apri(QStringLiteral("01234567897"), QStringLiteral("L'ORTO SRL"));
    QTest::mouseClick(&f.CmdAnagrafica(2), Qt::LeftButton);
    EXPECT_EQ(f.txt(51).text().toStdString(), "L'ORTO SRL");
}

TEST_F(AnagraficaS2, TheStoredNameAndTaxCodeFindTheCompanyToo) {
    // The workbench's header still names the company as it was.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione1 = 'NUOVA ROSSI SRL' WHERE IDImpresa = 1"));
    // The form's stored name and tax code match the renamed registry row, while apri() still
    // passes the old name; the purpose copied below shows the row was found through the stored
    // pair.
    esegui(QStringLiteral("UPDATE MODULO_S2 SET denominazione1 = 'NUOVA ROSSI SRL', codiceFiscale = '01234567897'"));
    Frm_12_ModuloS2& f = apri();
    QTest::mouseClick(&f.CmdAnagrafica(1), Qt::LeftButton);
    EXPECT_EQ(f.txt(30).text().toStdString(), "COMMERCIO");
}

}  // namespace
