// S1 and the company registry: the first-opening pre-fill, the company
// looked up by its name, the registry button that copies the company back
// and aligns the filing's header, a company saved into the registry.

#include "desktop/forms/s1/tests/BaseS1.h"

#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/registry/frm_20_imprese.h"

#include <QTest>

namespace {

// The helpers only prepare data or a dialog's answer, so each has to run before the step that uses
// it, which for the pre-fill is apri().
class AnagraficaS1 : public provas1::BaseS1 {
protected:
    // The S1 row as a new filing leaves it when the company was not pre-filled.
    void rigaVuota() {
        // The empty denominazione1 is what starts the pre-fill on opening. The other columns are
        // cleared so that the values checked later can only come from the registry.
        esegui(QStringLiteral("UPDATE MODULO_S1 SET denominazione1 = NULL, codiceFiscale = NULL, "
                              "codiceFormaGiuridica = NULL, comune = NULL, via = NULL, nrCivico = NULL"));
    }
    // A second registry company of the same name and tax code as company 1,
    // its key beyond 16 bits.
    void gemella() {
        // Cut to 16 bits, 70003 would become 4467 and match no such company. The legal form RS and
        // VIA CAVOUR differ from company 1, so a test can tell which twin was copied.
        esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, "
                              "codiceFormaGiuridica, codiceStato, codiceProvincia, comune, cap, via, nrCivico, "
                              "senzaCodiceFiscale) VALUES (70003, '01234567897', 'ROSSI SRL', 'RS', 'I', 'RM', 'ROMA', "
                              "'00185', 'VIA CAVOUR', '5', False)"));
    }
    // The occurrence picker chooses its row n (from 1).
    void scegli(int riga) {
        // The lambda runs later, when the picker opens, so it holds the row by value. The click
        // handler is called explicitly after setRow so that the picker registers the row before it
        // is confirmed.
        dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [riga](ui::Form& f) {
            auto& p = static_cast<frm_70_SelezionaOccorenza&>(f);
            p.Grid1->setRow(riga);
            p.Grid1->onClick();
            p.CmdConferma->click();
        });
    }
};

TEST_F(AnagraficaS1, AFirstOpeningCopiesTheFilingsCompanyWithItsLegalFormAndSaves) {
    rigaVuota();
    // Gives the registry company a second name line and a business purpose, so the copy is checked
    // beyond the basic fields.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione2 = 'E FIGLI', oggetto_Sociale = 'COMMERCIO' "
                          "WHERE IDImpresa = 1"));
    frm_11_ModuloS1& f = apri();
    EXPECT_EQ(f.txt(2).text().toStdString(), "ROSSI SRL");
    EXPECT_EQ(f.txt(51).text().toStdString(), "E FIGLI");
    EXPECT_EQ(f.txt(8).text().toStdString(), "VIA NAZIONALE");
    EXPECT_EQ(f.TxtFormaGiur->text().toStdString(), "SR") << "the legal form is shown";
    // The test never asks for a save, so a value in the table shows that the pre-fill wrote the
    // row itself.
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceFormaGiuridica FROM MODULO_S1")).toStdString(), "SR")
        << "and saved";
    EXPECT_EQ(testo(QStringLiteral("SELECT oggetto_sociale FROM MODULO_S1")).toStdString(), "COMMERCIO");
    EXPECT_FALSE(f.datiModificati);
}

TEST_F(AnagraficaS1, TheCompanyChosenAmongTwinsIsTheOneCopied) {
    rigaVuota();
    gemella();
    // Queued before apri(), because the picker opens during the load.
    scegli(2);
    frm_11_ModuloS1& f = apri();
    EXPECT_EQ(f.txt(8).text().toStdString(), "VIA CAVOUR") << "the second row, found by its key";
    EXPECT_EQ(f.TxtFormaGiur->text().toStdString(), "RS");
}

TEST_F(AnagraficaS1, NoRegistryCompanyForTheFilingCopiesNothing) {
    rigaVuota();
    // With this name the registry search finds nothing, and the queued answer closes the notice
    // that follows.
    esegui(QStringLiteral("UPDATE PRATICHE SET ImpresaSoggetto = 'SCONOSCIUTA SRL'"));
    boxes->answer(ui::vbOK, QStringLiteral("Nessuna impresa trovata in anagrafica"));
    frm_11_ModuloS1& f = apri();
    EXPECT_EQ(f.txt(2).text(), QString());
    EXPECT_EQ(testo(QStringLiteral("SELECT denominazione1 FROM MODULO_S1")), QString());
}

TEST_F(AnagraficaS1, ANameMissingFromTheRegistryIsMarked) {
    frm_11_ModuloS1& f = apri();
    EXPECT_FALSE(f.txt(2).fontItalic());
    // The apostrophe also exercises the name wherever it is placed between single quotes in SQL.
    f.txt(2).setText(QStringLiteral("L'ALTRA SRL"));
    EXPECT_TRUE(f.nuovaImpresa);
    EXPECT_TRUE(f.txt(2).fontItalic());
    EXPECT_EQ(f.txt(2).foreColor(), ui::vbRed);
    EXPECT_EQ(f.cmdModificaimpresa->caption().toStdString(), "Salva in Anagrafica");
    // Stops the test here if there is no company data, since the next line dereferences it.
    ASSERT_TRUE(f.datiImpresa);
    EXPECT_EQ(f.datiImpresa->CognomeDenom.toStdString(), "L'ALTRA SRL");
    f.txt(2).setText(QStringLiteral("ROSSI SRL"));
    EXPECT_FALSE(f.nuovaImpresa);
    EXPECT_FALSE(f.txt(2).fontItalic());
    // Changing the tax code alone is not enough for the check: the name is altered and put back so
    // that its change handler runs again with the new code.
    f.txt(0).setText(QStringLiteral("02345678904"));
    f.txt(2).setText(QStringLiteral("ROSSI SR"));
    f.txt(2).setText(QStringLiteral("ROSSI SRL"));
    EXPECT_TRUE(f.nuovaImpresa) << "the name with another tax code is another company";
}

TEST_F(AnagraficaS1, TheRegistrySelectionListTakesACompanyByItsKey) {
    gemella();
    frm_11_ModuloS1& f = apri();
    f.chkTipoSelezione->setValue(ui::vbChecked);
    EXPECT_EQ(f.lblCondizione->caption().toStdString(), "Selezione dall'anagrafica");
    EXPECT_EQ(f.lblCondizione2->caption().toStdString(),
              "Selezione dall'anagrafica (modificare dalla cartella 'Dati Generali')");
    EXPECT_TRUE(f.txt(2).locked());
    EXPECT_FALSE(f.txt(8).enabled());
    EXPECT_TRUE(f.cmdModificaimpresa->visible());
    ui::ComboBox& elenco = f.cmbImprese(1);
    // An ASSERT, because the loop below depends on the list being filled; the third company is the
    // twin just inserted.
    ASSERT_EQ(elenco.listCount(), 4) << "a blank and the three companies";
    // Two companies share name and tax code: the picker's choice comes back
    // by its key.
    scegli(2);
    // Finds company 1 by its key and not by its position. Selecting it opens the picker, whose
    // second row then wins, which is why the twin's street is expected.
    for (int i = 0; i < elenco.listCount(); ++i)
        if (elenco.itemData(i) == 1) elenco.setListIndex(i);
    EXPECT_EQ(f.txt(8).text().toStdString(), "VIA CAVOUR");
    f.chkTipoSelezione->setValue(ui::vbUnchecked);
    EXPECT_EQ(f.lblCondizione->caption().toStdString(), "Compilazione Manuale");
    EXPECT_TRUE(f.txt(8).enabled());
}

TEST_F(AnagraficaS1, TheRegistryButtonCopiesTheCompanyBackAndReportsMissingData) {
    // The missing street is what puts Indirizzo in the expected message, and CCIAAdi supplies the
    // value later looked for in the filing's header.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET via = NULL, sigla_denominazione = 'RSRL', "
                          "nome_email_certificata = 'rossi', dominio_email_certificata = 'pec.it', CCIAAdi = 'RM' "
                          "WHERE IDImpresa = 1"));
    frm_11_ModuloS1& f = apri();
    // The registry window is closed at once without changes, so what reaches the form is the
    // company as updated above.
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [](ui::Form& r) { r.unload(); });
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi Obbligatori in Anagrafica: Indirizzo, "));
    f.cmdModificaimpresa_Click();
    EXPECT_EQ(f.txt(5).text().toStdString(), "RSRL");
    EXPECT_EQ(f.txt(22).text().toStdString(), "rossi");
    // An empty registry field is copied like any other and leaves the street box blank.
    EXPECT_EQ(f.txt(8).text(), QString()) << "copied as it stands";
    EXPECT_EQ(testo(QStringLiteral("SELECT nome_email_certificata FROM MODULO_S1")).toStdString(), "rossi");
    EXPECT_EQ(testo(QStringLiteral("SELECT CCIAA FROM PRATICHE")).toStdString(), "RM") << "the header follows";
    EXPECT_FALSE(f.datiModificati) << "saved";
}

TEST_F(AnagraficaS1, ACompanyMissingFromTheRegistryIsSavedThereFromTheForm) {
    frm_11_ModuloS1& f = apri();
    f.txt(2).setText(QStringLiteral("NUOVA SRL"));
    // A different tax code from that of ROSSI SRL, so neither name nor code leads to an existing
    // company.
    f.txt(0).setText(QStringLiteral("02345678904"));
    f.txt(8).setText(QStringLiteral("VIA MAZZINI"));
    // The window has to be unloaded after saving, or the modal call inside
    // cmdModificaimpresa_Click would not return.
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [](ui::Form& r) {
        auto& i = static_cast<frm_20_imprese&>(r);
        EXPECT_EQ(i.txtIndirizzo->text().toStdString(), "VIA MAZZINI") << "started from the form's data";
        i.tool(QStringLiteral("cmdSalva")).click();
        i.unload();
    });
    f.cmdModificaimpresa_Click();
    // Exactly one row: the company was inserted, and not twice.
    EXPECT_EQ(conta(QStringLiteral("ANAGRAFICA_IMPRESE"), QStringLiteral("Denominazione1 = 'NUOVA SRL'")), 1);
    // Once the company is in the registry, the marks of an unknown name are gone and the button
    // has its usual caption back.
    EXPECT_FALSE(f.nuovaImpresa);
    EXPECT_FALSE(f.txt(2).fontItalic());
    EXPECT_EQ(f.cmdModificaimpresa->caption().toStdString(), "&Anagrafica Imprese");
}

}  // namespace
