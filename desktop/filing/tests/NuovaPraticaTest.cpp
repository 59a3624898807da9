// The new-filing wizard, driven as a user drives it: the base forms of step 1,
// the subject, signatory and capacity of step 2, and the filing it writes.

#include "automation/model/Modello.h"
#include "core/common/commonCodiceFiscale.h"
#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/PassiNuovaPratica.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_2_NuovaPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/filing/tests/Prova.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/registry/frm_20_imprese.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Processi.h"
#include "platform/ui/Look.h"
#include "platform/win/Profili.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using provapratiche::ProvaPratiche;

namespace {

// The captions of the base-form places shown on the third tab, and whether each is enabled.
QStringList postiMostrati(frm_2_NuovaPratica& f, QList<bool>* abilitati = nullptr) {
    QStringList out;
    // Hidden places are skipped, so a position in the result is not a place number; posto gives
    // the number that opt3 takes.
    for (int i = 0; i < frm_2_NuovaPratica::kPostiModelli; ++i)
        if (f.opt3(i).visible()) {
            out << f.opt3(i).caption().section(QStringLiteral(" - "), 0, 0);
            // Filled in step with the captions, so the same index refers to the same form. Values
            // are appended and never cleared, so the caller passes an empty list.
            if (abilitati) *abilitati << f.opt3(i).enabled();
        }
    return out;
}

// Gives the place number for opt3, or -1 when no visible place has that code. The separator in the
// match keeps a short code from matching a longer one.
int posto(frm_2_NuovaPratica& f, const QString& sigla) {
    for (int i = 0; i < frm_2_NuovaPratica::kPostiModelli; ++i)
        if (f.opt3(i).visible() && f.opt3(i).caption().startsWith(sigla + QStringLiteral(" - "))) return i;
    return -1;
}

// Matches the whole name and selects it by its index, as a choice from the list would. An unknown
// name leaves the choice as it was, and the checks on the filled boxes then fail.
void sceglieImpresa(frm_3_NuovaPratica_2& f, const QString& nome) {
    for (int i = 0; i < f.cmbImprese->listCount(); ++i)
        if (f.cmbImprese->list(i) == nome) f.cmbImprese->setListIndex(i);
}

}  // namespace

class NuovaPraticaTest : public ProvaPratiche {
protected:
    // "Nuova..." from the main window: step 1 goes through subject, fulfilment
    // and the base form sigla, then passo2 acts on step 2.
    void nuovaPratica(int soggetto, int adempimento, const QString& sigla, std::function<void(frm_3_NuovaPratica_2&)> passo2) {
        // Both windows are modal and open inside the menu click, so both drivers are registered
        // before it. The subject and the fulfilment count from 1, with 0 for none, while the
        // option buttons count from 0: subject 1 is opt1(0).
        dialogs->driveModal(QStringLiteral("frm_2_NuovaPratica"), [=](ui::Form& finestra) {
            auto& f = static_cast<frm_2_NuovaPratica&>(finestra);
            if (soggetto) f.opt1(soggetto - 1).setValue(true);
            // The tab is changed directly and not with the Next button, because for individual
            // entrepreneurs that button shows a notice on the first tab and stays there.
            f.SSTab1->setTab(1);
            if (adempimento) f.opt2(adempimento - 1).setValue(true);
            f.cmd3->setValue(true);
            // A failed ASSERT here leaves only this driver, not the test that called it.
            ASSERT_EQ(f.SSTab1->tab(), 2);
            const int i = posto(f, sigla);
            // Stops with the form's code in the message, before -1 can be used as a place.
            ASSERT_GE(i, 0) << sigla.toStdString();
            f.opt3(i).setValue(true);
            f.cmd3->setValue(true);
        });
        // Step 2 opens from the second press of cmd3 above, so its driver runs while the first one
        // is still inside that press.
        dialogs->driveModal(QStringLiteral("frm_3_NuovaPratica_2"),
                            [=](ui::Form& finestra) { passo2(static_cast<frm_3_NuovaPratica_2&>(finestra)); });
        mnuNuovaPratica_Click();
    }
    // Takes the highest key as the latest filing, which holds here because each test creates one
    // at most.
    long ultimaPratica() { return conta(QStringLiteral("SELECT MAX(IDPratica) FROM PRATICHE")); }
};

struct CasoQuery {
    // 0 leaves the subject out of the condition; the fulfilment works the same way.
    int soggetto;
    int adempimento;
    const char* sql;
};

// No database fixture is needed: the query is only composed, through a static method, and never
// run.
class QueryModelliBaseTest : public ::testing::TestWithParam<CasoQuery> {};

// The text is compared whole, so spacing, the order of the conditions and the final semicolon all
// count.
TEST_P(QueryModelliBaseTest, ComponeLaQueryDeiModelliBase) {
    EXPECT_EQ(frm_2_NuovaPratica::QueryModelliBase(GetParam().soggetto, GetParam().adempimento),
              QString::fromLatin1(GetParam().sql));
}

// With neither choice the forms' table is read alone; any choice brings in the join. DISTINCT
// matters there: with only fulfilment 1 given, a form linked to several subjects would otherwise
// come out once for each. CF is left out in all three cases.
INSTANTIATE_TEST_SUITE_P(
    Casi, QueryModelliBaseTest,
    ::testing::Values(
        CasoQuery{0, 0, "SELECT * FROM X_TipiModulo WHERE X_TipiModulo.sigla<>'CF' ORDER BY X_TipiModulo.sigla;"},
        CasoQuery{3, 2,
                  "SELECT DISTINCT X_TipiModulo.* FROM X_TipiModulo INNER JOIN X_ModuliXSoggettiXAdempimenti ON "
                  "X_TipiModulo.id_modulo = X_ModuliXSoggettiXAdempimenti.id_modulo WHERE "
                  "X_ModuliXSoggettiXAdempimenti.id_soggetto = 3 AND X_ModuliXSoggettiXAdempimenti.id_adempimento = 2 AND "
                  "X_TipiModulo.sigla<>'CF' ORDER BY X_TipiModulo.sigla;"},
        CasoQuery{0, 1,
                  "SELECT DISTINCT X_TipiModulo.* FROM X_TipiModulo INNER JOIN X_ModuliXSoggettiXAdempimenti ON "
                  "X_TipiModulo.id_modulo = X_ModuliXSoggettiXAdempimenti.id_modulo WHERE "
                  "X_ModuliXSoggettiXAdempimenti.id_adempimento = 1 AND X_TipiModulo.sigla<>'CF' ORDER BY "
                  "X_TipiModulo.sigla;"}));

TEST_F(NuovaPraticaTest, IlTerzoPassoElencaIModelliBaseDelSoggettoEDellAdempimento) {
    frm_2_NuovaPratica f;
    f.show();
    // Entering the third tab fills the places, so the choices have to be made before the switch.
    f.SSTab1->setTab(2);
    QList<bool> abilitati;
    // With nothing chosen the codes come in alphabetical order, except TA, which is put after the
    // others and is disabled.
    EXPECT_EQ(postiMostrati(f, &abilitati),
              (QStringList{"B", "I1", "I2", "Intercalare P", "R", "S1", "S2", "S3", "S5", "UL", "TA"}));
    EXPECT_FALSE(abilitati.last());
    EXPECT_TRUE(abilitati.first());

    // Going back to the first tab and then again to the third makes the list be built anew from
    // the new choices.
    f.SSTab1->setTab(0);
    // Buttons 2 and 1 stand for subject 3 and fulfilment 2, the pair of the second query case
    // above.
    f.opt1(2).setValue(true);
    f.opt2(1).setValue(true);
    f.SSTab1->setTab(2);
    EXPECT_EQ(postiMostrati(f), (QStringList{"Intercalare P", "R", "UL", "TA"}));

    // Nothing chosen: the third tab stays.
    boxes->answer(ui::vbOK, QStringLiteral("Seleziona un modulo base!"));
    f.cmd3->setValue(true);
    EXPECT_EQ(f.SSTab1->tab(), 2);
    // Delete clears a chosen base form.
    f.opt3(0).setValue(true);
    int tasto = ui::vbKeyDelete;
    // The key handler is called directly, so the check does not depend on which control has the
    // focus.
    f.opt3(0).onKeyDown(tasto, 0);
    EXPECT_FALSE(f.opt3(0).value());
    // Leaving the wizard must not leave a base form behind in the shared state that step 2 reads.
    f.cmd1->setValue(true);
    EXPECT_EQ(globali().idTipoModuloNuovaPratica, 0);
}

// F1 in either step of the wizard opens its help page (the main window's
// help menu does not reach a modal window).
TEST_F(NuovaPraticaTest, F1ApreLaPaginaDiAiutoDellaProcedura) {
    QStringList aperte;
    // The hook is replaced by a recorder, so F1 opens no real help page and the test can read
    // which one was asked for.
    puntiDiIngressoModuli().mostraAiuto = [&](const QString& p) { aperte << p; };
    frm_2_NuovaPratica f;
    // The window has to be active, or there would be no focused widget to receive the key.
    uitest::showActive(&f);
    f.opt1(0).setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(aperte, QStringList{QStringLiteral("indice.htm")});
    f.unload();
    frm_3_NuovaPratica_2 g;
    uitest::showActive(&g);
    // If no control of step 2 has the focus, the key goes to the window itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &g, Qt::Key_F1);
    // The list keeps growing: the first entry comes from step 1 and the second from step 2.
    EXPECT_EQ(aperte, (QStringList{QStringLiteral("indice.htm"), QStringLiteral("indice.htm")}));
    g.unload();
    // The recorder refers to a local list, so it is removed before that list goes out of scope.
    puntiDiIngressoModuli().mostraAiuto = {};
}

// Whatever the subject and the fulfilment, the base forms this edition no
// longer starts are never offered: the transfer of a business stands last,
// disabled, and the third tab says where each of them went.
TEST_F(NuovaPraticaTest, IModelliChiusiNonSonoOffertiEIlTerzoPassoDiceDoveSonoAndati) {
    frm_2_NuovaPratica f;
    f.show();
    QStringList testi;
    // Only the labels of the third page are collected, so a notice on another tab would not
    // satisfy the check.
    for (const ui::Label* l : f.SSTab1->page(2)->findChildren<ui::Label*>()) testi << l->caption();
    for (const char* atteso :
         {"ATTENZIONE!", "- A partire dalla presente release, non sarà più possibile compilare i modelli I1 ed I2. Utilizzare Solvenda o Pluvexa.",
          "- TA - Atto di trasferimento proprietà o godimento di azienda", "- L'ex modello SE è stato sostituito dal modello UL.",
          "- Il modello S6 non è più ammesso dalle nuove specifiche ministeriali.", "- Il modello CF (procedure concorsuali) non si compila con questa edizione del programma.",
          "Il modello TA non si compila con questa edizione del programma: si presenta con la piattaforma web Tolmar."})
        EXPECT_TRUE(testi.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testi.join(QLatin1Char('\n')).toStdString();
    // Sixteen combinations, 0 standing for no choice, so the lists with one condition or none are
    // covered too.
    for (int soggetto = 0; soggetto <= 3; ++soggetto)
        for (int adempimento = 0; adempimento <= 3; ++adempimento) {
            // A failure then names its combination, for example "2/3" for subject 2 and fulfilment
            // 3.
            SCOPED_TRACE(std::to_string(soggetto) + "/" + std::to_string(adempimento));
            f.SSTab1->setTab(0);
            // All the options are cleared first, because 0 selects nothing: without this, going
            // from 1/3 to 2/0 would still carry fulfilment 3.
            for (auto* gruppo : {&f.opt1, &f.opt2})
                for (ui::OptionButton* o : gruppo->items()) o->setValue(false);
            if (soggetto) f.opt1(soggetto - 1).setValue(true);
            if (adempimento) f.opt2(adempimento - 1).setValue(true);
            f.SSTab1->setTab(2);
            QList<bool> abilitati;
            const QStringList posti = postiMostrati(f, &abilitati);
            // The list has to hold something before last() may be read from it.
            ASSERT_FALSE(posti.isEmpty());
            EXPECT_EQ(posti.last(), QStringLiteral("TA"));
            EXPECT_FALSE(abilitati.last()) << "the transfer of a business cannot be chosen";
            for (const char* chiuso : {"SE", "S6", "CF"}) EXPECT_FALSE(posti.contains(QLatin1String(chiuso))) << chiuso;
            // It must not appear twice, once from the table and once as the disabled last place.
            EXPECT_EQ(posti.count(QStringLiteral("TA")), 1);
        }
}

TEST_F(NuovaPraticaTest, GliImprenditoriIndividualiSonoAvvisatiEPoiScelgonoIlModello) {
    frm_2_NuovaPratica f;
    f.show();
    // Button 1 is subject 2, the individual entrepreneurs.
    f.opt1(1).setValue(true);
    boxes->answer(ui::vbOK, QStringLiteral("non sarà più possibile compilare i modelli I1 ed I2"));
    f.cmd3->setValue(true);
    // The notice stops the Next button on the first tab, so the test moves on by choosing the tab
    // itself. The I1 place can still be chosen there.
    EXPECT_EQ(f.SSTab1->tab(), 0);
    f.SSTab1->setTab(2);
    f.opt3(posto(f, QStringLiteral("I1"))).setValue(true);
    dialogs->driveModal(QStringLiteral("frm_3_NuovaPratica_2"), [](ui::Form& w) {
        auto& p2 = static_cast<frm_3_NuovaPratica_2&>(w);
        EXPECT_EQ(p2.codiceModuloBase, QStringLiteral("I1"));
        p2.cmd1->setValue(true);
    });
    // This press returns only when step 2 has been closed by its driver, so the shared values
    // below are read after the abandonment.
    f.cmd3->setValue(true);
    EXPECT_EQ(globali().testoImprenditore, QStringLiteral("Imprenditore"));
    EXPECT_EQ(globali().idTipoModuloNuovaPratica, 0);  // step 2 was abandoned
}

TEST_F(NuovaPraticaTest, UnaSocietaDiventaUnaPraticaS1CompletaInStato20) {
    const long idImpresa = impresa(QStringLiteral("ALFA SRL"), QStringLiteral("01234567890"), QStringLiteral("SR"),
                                   QStringLiteral("RM"), QStringLiteral("123456"));
    // These columns are not among the arguments of impresa, so they are set here; each of them is
    // looked for later in the filing or in its S1 form.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET Denominazione2 = 'SECONDA RIGA', comune = 'ROMA', via = 'VIA ROMA', "
                          "uffici_direttivi = 0 WHERE IDImpresa = ?"),
           {vb::Variant(idImpresa)});
    nuovaPratica(1, 1, QStringLiteral("S1"), [&](frm_3_NuovaPratica_2& f) {
        // Capacity and signatory are already filled in before a company is chosen.
        EXPECT_EQ(f.txt(9).text(), QStringLiteral("LEGALE RAPPRESENTANTE"));
        EXPECT_EQ(f.CmbAnagrafica->text(), QStringLiteral("ROSSI MARIO"));
        sceglieImpresa(f, QStringLiteral("ALFA SRL"));
        // Choosing the company in the list is enough to fill tax code, legal form and chamber from
        // the registry.
        EXPECT_EQ(f.txt(1).text(), QStringLiteral("01234567890"));
        EXPECT_EQ(f.txtFormaG->text(), QStringLiteral("SR"));
        EXPECT_EQ(f.txtCCIAAdi->text(), QStringLiteral("RM"));
        EXPECT_TRUE(f.txt(34).text().isEmpty());  // never for S1
        // Typed in small letters on purpose: the filing is expected to hold it in capitals.
        f.txt(7).setText(QStringLiteral("nota locale"));
        f.cmd3->setValue(true);
    });

    const long id = ultimaPratica();
    ASSERT_GT(id, 0);
    const dao::Params p{vb::Variant(id)};
    auto riga = db().openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"), p, dao::dbOpenSnapshot);
    const QString codice = riga->value(QStringLiteral("CodiceZelvo")).toText();
    // This code is also the stem of both file names checked further down.
    EXPECT_EQ(codice.size(), 8);
    EXPECT_EQ(riga->value(QStringLiteral("ImpresaSoggetto")).toText(), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(riga->value(QStringLiteral("ImpresaSoggetto1")).toText(), QStringLiteral("SECONDA RIGA"));
    EXPECT_EQ(riga->value(QStringLiteral("FormaGiuridica")).toText(), QStringLiteral("SR"));
    EXPECT_EQ(riga->value(QStringLiteral("CCIAA")).toText(), QStringLiteral("RM"));
    // The company has REA number 123456 in the registry, but an S1 filing does not take it, just
    // as the box stayed empty in step 2.
    EXPECT_TRUE(riga->value(QStringLiteral("nrREA")).isNull());
    EXPECT_EQ(riga->value(QStringLiteral("InQualitaDi")).toText(), QStringLiteral("LEGALE RAPPRESENTANTE"));
    EXPECT_EQ(riga->value(QStringLiteral("Annotazioni")).toText(), QStringLiteral("NOTA LOCALE"));
    EXPECT_EQ(riga->value(QStringLiteral("log")).toText(), ServiziPratica::versioneProgramma());
    EXPECT_EQ(riga->value(QStringLiteral("DataCreazione")).toQDate(), vb::date());
    EXPECT_EQ(riga->value(QStringLiteral("Stato")).toLong(), 20);
    EXPECT_TRUE(riga->value(QStringLiteral("firmaDigitaleSI")).toBool());

    // The base form is row 1 of the filing, with code '2' for S1; its IDModulo is the key of the
    // row in MODULO_S1.
    const long chiaveS1 = conta(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModxPratica = 1 "
                                               "AND moduloBase = True AND codiceModulo = '2'"),
                                p);
    ASSERT_GT(chiaveS1, 0);
    auto s1 = db().openRecordset(QStringLiteral("SELECT * FROM MODULO_S1 WHERE IDMODULO_S1 = ?"), {vb::Variant(chiaveS1)},
                                 dao::dbOpenSnapshot);
    EXPECT_EQ(s1->value(QStringLiteral("denominazione1")).toText(), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(s1->value(QStringLiteral("denominazione2")).toText(), QStringLiteral("SECONDA RIGA"));
    EXPECT_EQ(s1->value(QStringLiteral("codiceFiscale")).toText(), QStringLiteral("01234567890"));
    EXPECT_EQ(s1->value(QStringLiteral("via")).toText(), QStringLiteral("VIA ROMA"));
    EXPECT_EQ(s1->value(QStringLiteral("presso")).toText(), QString());
    EXPECT_EQ(s1->value(QStringLiteral("IQRiq5")).toLong(), 0);
    // The registry's uffici_direttivi = 0 becomes the form's separate "no" box, which is ticked
    // instead of being left unset.
    EXPECT_TRUE(s1->value(QStringLiteral("uffici_direttivi_a_questo_indirizzo_no")).toBool());

    const long chiaveRP = conta(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModxPratica = 2 "
                                               "AND codiceModulo = 'O' AND DescrizioneModulo = 'Riepilogo'"),
                                p);
    auto rp = db().openRecordset(QStringLiteral("SELECT * FROM MODULO_RP WHERE IDMODULO_RP = ? ORDER BY IDInterno"),
                                 {vb::Variant(chiaveRP)}, dao::dbOpenSnapshot);
    // The first document takes the filing's code with the extension .U3T and has no stamp mode;
    // the second is the PDF with the same stem. The order by IDInterno makes the two rows
    // predictable.
    EXPECT_EQ(rp->value(QStringLiteral("nomeFile")).toText(), codice + QStringLiteral(".U3T"));
    EXPECT_EQ(rp->value(QStringLiteral("modoBollo")).toText(), QString());
    rp->moveNext();
    EXPECT_EQ(rp->value(QStringLiteral("nomeFile")).toText(), codice + QStringLiteral(".PDF"));
    EXPECT_EQ(rp->value(QStringLiteral("descrizioneDocumento")).toText(), QStringLiteral("DISTINTA ZELVO"));
    EXPECT_EQ(rp->value(QStringLiteral("paginaFinale")).toLong(), 3);
    EXPECT_EQ(rp->value(QStringLiteral("modoBollo")).toText(), QStringLiteral("E"));

    // Panel lists of both forms: the base form's panels, all examined, the summary's one.
    EXPECT_GE(conta(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = '2' AND "
                                   "Esaminato = True"),
                    p),
              3);
    // Together with the count above this shows that the panels exist and that none of them is left
    // to examine.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = '2' AND "
                                   "Esaminato = False"),
                    p),
              0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = 'O'"), p), 1);

    // The workbench shows the new filing.
    frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
    // The wizard must have opened the workbench by itself; nothing in this test does.
    ASSERT_TRUE(banco);
    EXPECT_EQ(banco->praticaInUso->Id(), id);
    EXPECT_EQ(globali().codicePraticaCorrente, codice);
    ASSERT_EQ(banco->tvModuli->nodeCount(), 2);
    // The base form has the fixed key "B"; the other forms get a key made of the filing, the row
    // and the form.
    EXPECT_EQ(banco->tvModuli->node(vb::Variant(1))->key(), QStringLiteral("B"));
    EXPECT_EQ(banco->tvModuli->node(vb::Variant(2))->key(), ChiaviAlbero::chiaveModulo(id, 2, chiaveRP));
    // The cast gives null if the current form is of another type, so the ASSERT comes before its
    // key is read.
    auto corrente = std::dynamic_pointer_cast<newZelvoDll3::Modulo>(globali().moduloCorrente);
    ASSERT_TRUE(corrente);
    EXPECT_EQ(corrente->IDModello(), QString::number(chiaveS1));
}

// A company chosen through the registry shows in the list that covers the
// name box, and leaving the list keeps its data: the filing is created with
// them. In the registry one click on the company is enough to choose it.
TEST_F(NuovaPraticaTest, LImpresaSceltaDallAnagraficaSiVedeNellElencoERestaScelta) {
    impresa(QStringLiteral("ALFA SRL"), QStringLiteral("01234567890"), QStringLiteral("SR"), QStringLiteral("RM"),
            QStringLiteral("123456"));
    // The second company differs in tax code and chamber as well, so data taken from the wrong one
    // would show at once.
    impresa(QStringLiteral("BETA SRL"), QStringLiteral("09876543210"), QStringLiteral("SR"), QStringLiteral("MI"),
            QStringLiteral("654321"));
    nuovaPratica(1, 1, QStringLiteral("S1"), [&](frm_3_NuovaPratica_2& f) {
        // The driver for the registry is set up inside step 2, before the button that opens it is
        // pressed.
        dialogs->driveModal(QStringLiteral("frm_20_imprese"), [](ui::Form& r) {
            auto& anagrafica = static_cast<frm_20_imprese&>(r);
            QTreeWidgetItem* beta = nullptr;
            // The row is found by its name, so the test does not depend on how the registry sorts
            // the companies.
            for (int i = 0; i < anagrafica.lsvElementi->topLevelItemCount(); ++i)
                if (anagrafica.lsvElementi->topLevelItem(i)->text(0) == QLatin1String("BETA SRL"))
                    beta = anagrafica.lsvElementi->topLevelItem(i);
            ASSERT_TRUE(beta);
            EXPECT_FALSE(anagrafica.cmdSeleziona->isEnabled());
            // Item views receive the mouse through their viewport, and visualItemRect is given in
            // the viewport's coordinates, so the click has to go there.
            QTest::mouseClick(anagrafica.lsvElementi->viewport(), Qt::LeftButton, {},
                              anagrafica.lsvElementi->visualItemRect(beta).center());
            EXPECT_TRUE(anagrafica.cmdSeleziona->isEnabled()) << "one click on the company";
            anagrafica.cmdSeleziona->click();
        });
        f.cmdImprese(0).click();
        EXPECT_EQ(f.cmbImprese->text(), QStringLiteral("BETA SRL")) << "the list over the name box shows the company";
        EXPECT_EQ(f.txt(0).text(), QStringLiteral("BETA SRL"));
        // The handler has to be set before it can be called. It is called directly, in place of
        // moving the focus to another box.
        ASSERT_TRUE(f.cmbImprese->onLostFocus);
        f.cmbImprese->onLostFocus();
        EXPECT_EQ(f.txt(1).text(), QStringLiteral("09876543210")) << "leaving the list keeps the tax code";
        EXPECT_EQ(f.txtCCIAAdi->text(), QStringLiteral("MI"));
        f.cmd3->setValue(true);
    });
    auto riga = db().openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(ultimaPratica())},
                                   dao::dbOpenSnapshot);
    ASSERT_FALSE(riga->eof()) << "the filing is created";
    EXPECT_EQ(riga->value(QStringLiteral("ImpresaSoggetto")).toText(), QStringLiteral("BETA SRL"));
    EXPECT_EQ(riga->value(QStringLiteral("PartitaIVA_CF")).toText(), QStringLiteral("09876543210"));
}

// A seven-digit REA number chosen from the registry is shown whole in
// step 2, not cut to its last digits.
TEST_F(NuovaPraticaTest, IlNumeroREADellImpresaSceltaSiLeggeIntero) {
    impresa(QStringLiteral("ALFA SRL"), QStringLiteral("01234567890"), QStringLiteral("SR"), QStringLiteral("RM"),
            QStringLiteral("1234567"));
    // S2 is used because S1 never shows the REA number, so the box would be empty.
    nuovaPratica(1, 2, QStringLiteral("S2"), [&](frm_3_NuovaPratica_2& f) {
        dialogs->driveModal(QStringLiteral("frm_20_imprese"), [](ui::Form& r) {
            auto& anagrafica = static_cast<frm_20_imprese&>(r);
            ASSERT_GT(anagrafica.lsvElementi->topLevelItemCount(), 0);
            QTreeWidgetItem* alfa = anagrafica.lsvElementi->topLevelItem(0);
            QTest::mouseClick(anagrafica.lsvElementi->viewport(), Qt::LeftButton, {},
                              anagrafica.lsvElementi->visualItemRect(alfa).center());
            anagrafica.cmdSeleziona->click();
        });
        f.cmdImprese(0).click();
        // As narrow as the window goes, as it opens on a small screen.
        f.resize(f.minimumSizeHint().width(), f.height());
        // The layout is applied and the pending events are handled first; otherwise the width read
        // below could still be the one from before the resize.
        f.layout()->activate();
        QCoreApplication::processEvents();
        ui::TextBox& rea = f.txt(34);
        EXPECT_EQ(rea.text(), QStringLiteral("1234567"));
        // The frame and the text margins take about ten pixels of the box.
        EXPECT_GE(rea.width() - 10, rea.fontMetrics().horizontalAdvance(QStringLiteral("1234567")))
            << "box " << rea.width() << " px";
        f.cmd3->setValue(true);
    });
}

// The road of a new company filing up to its form: the wizard writes it, the
// workbench opens the S1 window on its base form, the seat typed there is
// saved. With ZELVO_SCHERMATE set to a folder, pictures of the seat's and the
// deeds' tabs go there.
TEST_F(NuovaPraticaTest, LaFinestraS1SiApreDalBancoESalvaLaSede) {
    // The last of the eleven digits is a check digit, so the ten possible ones are tried until the
    // program's own check accepts one. The search stops at the first that passes.
    QString cf;
    for (int c = 0; c <= 9 && cf.isEmpty(); ++c)
        if (commonCodiceFiscale::verificaCodiceFiscale(QStringLiteral("0765432109") + QString::number(c)))
            cf = QStringLiteral("0765432109") + QString::number(c);
    ASSERT_FALSE(cf.isEmpty());
    apriFinestraPrincipale();
    impresa(QStringLiteral("VERDI SRL"), cf, QStringLiteral("SR"), QStringLiteral("RM"), QString());
    // The municipality typed later on the seat's tab, ROMA in province RM, needs its row in this
    // table.
    esegui(QStringLiteral("INSERT INTO TABELLA_COM (CODICE, DESCRIZIONE, CODICEPV, CAP) VALUES ('H501', 'ROMA', 'RM', '00100')"));
    nuovaPratica(1, 1, QStringLiteral("S1"), [&](frm_3_NuovaPratica_2& f) {
        sceglieImpresa(f, QStringLiteral("VERDI SRL"));
        f.cmd3->setValue(true);
    });
    const long id = ultimaPratica();
    const long chiaveS1 = conta(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND moduloBase = True"),
                                {vb::Variant(id)});
    frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
    ASSERT_TRUE(banco);
    // The node is selected and clicked before the double click, which receives no node of its own
    // and works on the current one.
    banco->tvModuli->setSelectedItem(banco->tvModuli->node(vb::Variant(QStringLiteral("B"))));
    banco->tvModuli_NodeClick(banco->tvModuli->selectedItem());
    banco->tvModuli_DblClick();
    frm_11_ModuloS1* s1 = nullptr;
    // The window was opened by the workbench, so it is looked up by name among the open forms; the
    // cast then confirms its type.
    for (ui::Form* f : ui::forms())
        if (f->name() == QLatin1String("frm_11_ModuloS1")) s1 = dynamic_cast<frm_11_ModuloS1*>(f);
    ASSERT_NE(s1, nullptr);
    // While the window is open the shared key is that of its form; after unload it has to be 0
    // again, as checked at the end.
    EXPECT_EQ(globali().idModuloCorrente, chiaveS1);
    EXPECT_EQ(s1->TxtFormaGiur->text(), QStringLiteral("SR"));

    s1->SSTab1->setTab(2);
    s1->txtPrv(0).setText(QStringLiteral("RM"));
    s1->txt(42).setText(QStringLiteral("ROMA"));
    s1->txt(7).setText(QStringLiteral("00184"));
    s1->txt(8).setText(QStringLiteral("VIA NAZIONALE"));
    s1->txt(9).setText(QStringLiteral("10"));
    const QString cartella = qEnvironmentVariable("ZELVO_SCHERMATE");
    // Without the variable no picture is taken, and the rest of the test runs the same.
    if (!cartella.isEmpty()) {
        // The pending paint events are handled first, so that the picture shows the tab just
        // filled.
        QCoreApplication::processEvents();
        principale->grab().save(cartella + QStringLiteral("/road-s1-sede.png"));
        // From here the window stays on the first tab, so the save below must also pick up what
        // was typed on a tab no longer in front.
        s1->SSTab1->setTab(0);
        QCoreApplication::processEvents();
        principale->grab().save(cartella + QStringLiteral("/road-s1-atti.png"));
    }
    ASSERT_TRUE(s1->SalvaModulo());
    auto riga = db().openRecordset(QStringLiteral("SELECT * FROM MODULO_S1 WHERE IDMODULO_S1 = ?"), {vb::Variant(chiaveS1)},
                                   dao::dbOpenSnapshot);
    EXPECT_EQ(riga->value(QStringLiteral("comune")).toText(), QStringLiteral("ROMA"));
    EXPECT_EQ(riga->value(QStringLiteral("codiceProvincia")).toText(), QStringLiteral("RM"));
    EXPECT_EQ(riga->value(QStringLiteral("via")).toText(), QStringLiteral("VIA NAZIONALE"));
    // This was not typed here: it comes from the company chosen in the wizard and must survive the
    // save.
    EXPECT_EQ(riga->value(QStringLiteral("codiceFormaGiuridica")).toText(), QStringLiteral("SR"));
    s1->unload();
    EXPECT_EQ(globali().idModuloCorrente, 0);
}

// "Nuova..." while a filing is open refuses with the filing's key, and
// brings its workbench forward, centred; no wizard window opens.
TEST_F(NuovaPraticaTest, NuovaConLaPraticaApertaRiportaIlBancoAlCentro) {
    QString cf;
    for (int c = 0; c <= 9 && cf.isEmpty(); ++c)
        if (commonCodiceFiscale::verificaCodiceFiscale(QStringLiteral("0765432109") + QString::number(c)))
            cf = QStringLiteral("0765432109") + QString::number(c);
    apriFinestraPrincipale();
    impresa(QStringLiteral("VERDI SRL"), cf, QStringLiteral("SR"), QStringLiteral("RM"), QString());
    nuovaPratica(1, 1, QStringLiteral("S1"), [&](frm_3_NuovaPratica_2& f) {
        sceglieImpresa(f, QStringLiteral("VERDI SRL"));
        f.cmd3->setValue(true);
    });
    frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
    ASSERT_TRUE(banco);
    // The position can be compared only while the workbench is neither minimised nor maximised.
    ASSERT_EQ(banco->windowStateCode(), ui::vbNormal);
    // Centred in the main window's area, its top and left edges inside it.
    QWidget* area = banco->parentWidget() ? banco->parentWidget()->parentWidget() : nullptr;
    ASSERT_NE(area, nullptr) << "the workbench is inside the main window";
    // Half of the room left over, never below 0: an area of 9000 twips and a window of 6000 give
    // 1500, while a window of 12000 would give -1500 and is kept at 0, with its top edge in view.
    const long alto = std::max(0L, (ui::twips(area->height()) - banco->heightTwips()) / 2);
    const long sinistra = std::max(0L, (ui::twips(area->width()) - banco->widthTwips()) / 2);
    // The window is pushed well off the centre, so finding it centred afterwards proves that it
    // was moved back.
    banco->moveTwips(sinistra + 3000, alto + 1500);
    boxes->answer(ui::vbOK, QStringLiteral("La pratica ") + QString::number(globali().idPraticaCorrente) +
                                QStringLiteral(" è aperta.\rChiuderla per crearne una nuova."));
    // The wizard's windows from the creation above are already in this list, so the number is
    // compared before and after.
    const qsizetype finestre = dialogs->modalForms().size();
    mnuNuovaPratica_Click();
    EXPECT_EQ(boxes->pending(), 0);
    // The mask 0x70 keeps only the icon part of the message box flags and ignores the buttons.
    EXPECT_EQ(boxes->shown().last().request.buttons & 0x70, ui::vbExclamation);
    // The tolerance of 15 twips is one pixel at 96 dpi, enough for the rounding between the two
    // units.
    EXPECT_NEAR(banco->leftTwips(), sinistra, 15);
    EXPECT_NEAR(banco->topTwips(), alto, 15);
    EXPECT_EQ(dialogs->modalForms().size(), finestre) << "no wizard window";
}

TEST_F(NuovaPraticaTest, UnImpresaIndividualePrendeIlTitolareDallAnagrafica) {
    impresa(QStringLiteral("BIANCHI LUCA"), QStringLiteral("BNCLCU80A01H501X"), QString(), QStringLiteral("MI"), QString(), true);
    // The person has the same tax code as the firm, and that code is what links the holder to it.
    const long titolare = persona(QStringLiteral("BIANCHI"), QStringLiteral("LUCA"), QStringLiteral("BNCLCU80A01H501X"));
    esegui(QStringLiteral("UPDATE ANAGRAFICA_PERSONE_FISICHE SET viaResidenza = 'VIA VERDI', capResidenza = '20100', "
                          "IQResidenza = 2 WHERE IDPersona = ?"),
           {vb::Variant(titolare)});
    nuovaPratica(2, 1, QStringLiteral("I1"), [&](frm_3_NuovaPratica_2& f) {
        ASSERT_EQ(f.cmbImprese->listCount(), 2);  // the individual firms only
        sceglieImpresa(f, QStringLiteral("BIANCHI LUCA"));
        // For an individual firm this box is visible and shows a fixed wording, but the filing's
        // own legal form is expected to be empty below.
        EXPECT_TRUE(f.txt(8).visible());
        EXPECT_EQ(f.txt(8).text(), QStringLiteral("DITTA INDIVIDUALE"));
        f.cmd3->setValue(true);
    });
    const long id = ultimaPratica();
    // The base form is reached from the filing through IDModulo, so the check does not have to
    // know its key.
    auto i1 = db().openRecordset(QStringLiteral("SELECT MODULO_I1.* FROM MODULO_I1 INNER JOIN MODULI_X_PRATICHE ON "
                                                "MODULI_X_PRATICHE.IDModulo = MODULO_I1.IDMODULO_I1 WHERE IDPratica = ? AND "
                                                "moduloBase = True"),
                                 {vb::Variant(id)}, dao::dbOpenSnapshot);
    ASSERT_FALSE(i1->eof());
    EXPECT_EQ(i1->value(QStringLiteral("denominazione1")).toText(), QStringLiteral("BIANCHI LUCA"));
    // The name comes from the firm, while surname and address come from the person: VIA VERDI and
    // 20100 are the residence set above, and IQRiq2 takes the 2 of IQResidenza.
    EXPECT_EQ(i1->value(QStringLiteral("cognome")).toText(), QStringLiteral("BIANCHI"));
    EXPECT_EQ(i1->value(QStringLiteral("via")).toText(), QStringLiteral("VIA VERDI"));
    EXPECT_EQ(i1->value(QStringLiteral("cap")).toText(), QStringLiteral("20100"));
    EXPECT_EQ(i1->value(QStringLiteral("IQRiq2")).toLong(), 2);
    // No birth date was given for this person, and the form keeps it Null instead of a made-up
    // date.
    EXPECT_TRUE(i1->value(QStringLiteral("dataNascita")).isNull());
    EXPECT_EQ(valore(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toText(),
              QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 20);
}

TEST_F(NuovaPraticaTest, DueTitolariConLoStessoCodiceFiscaleVannoSoloNelRegistro) {
    impresa(QStringLiteral("VERDI ANNA"), QStringLiteral("VRDNNA70A41H501Y"), QString(), QStringLiteral("MI"), QString(), true);
    persona(QStringLiteral("VERDI"), QStringLiteral("ANNA"), QStringLiteral("VRDNNA70A41H501Y"));
    // A second person with the same tax code makes the holder ambiguous, so neither of the two is
    // used.
    persona(QStringLiteral("VERDI"), QStringLiteral("ANNA MARIA"), QStringLiteral("VRDNNA70A41H501Y"));
    nuovaPratica(2, 1, QStringLiteral("I1"), [&](frm_3_NuovaPratica_2& f) {
        sceglieImpresa(f, QStringLiteral("VERDI ANNA"));
        f.cmd3->setValue(true);
    });
    ASSERT_FALSE(log.isEmpty());
    // The log line carries the number of persons found, 2, and the tax code they share.
    EXPECT_EQ(log.first(), QStringList{QStringLiteral("frm_3_NuovaPratica_2, PrecompilazioneModulo: L'Anagrafica persone "
                                                      "fisiche ha restituito N.: 2 Persone con il codice fiscale: "
                                                      "VRDNNA70A41H501Y")});
    // The I1 row is there all the same, only without the holder's data: the ambiguity does not
    // stop the creation.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_I1 WHERE cognome IS NULL")), 1);
}

TEST_F(NuovaPraticaTest, UnaCreazioneCheFallisceAMetaNonLasciaNulla) {
    impresa(QStringLiteral("ALFA SRL"), QStringLiteral("01234567890"), QStringLiteral("SR"), QStringLiteral("RM"), QString());
    // The registry holds a normalisation state that the base form's column cannot take.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET IQSedeLegale = 99999"));
    // The count is taken before the attempt, so the check after the failure does not assume an
    // empty table.
    const long prima = conta(QStringLiteral("SELECT COUNT(*) FROM PRATICHE"));
    dialogs->driveModal(QStringLiteral("frm_2_NuovaPratica"), [](ui::Form& finestra) {
        auto& f = static_cast<frm_2_NuovaPratica&>(finestra);
        f.SSTab1->setTab(2);
        f.opt3(posto(f, QStringLiteral("S1"))).setValue(true);
        f.cmd3->setValue(true);
    });
    dialogs->driveModal(QStringLiteral("frm_3_NuovaPratica_2"), [this](ui::Form& finestra) {
        auto& f = static_cast<frm_3_NuovaPratica_2&>(finestra);
        sceglieImpresa(f, QStringLiteral("ALFA SRL"));
        // Error 6 is Visual Basic's overflow: 99999 does not fit the column that receives it. The
        // box comes up while cmd3 is being handled, so its answer is queued first.
        boxes->answer(ui::vbOK, QStringLiteral("Errore n. 6 "));
        f.cmd3->setValue(true);
        // The window stays open with its data, for another try.
        EXPECT_TRUE(f.loaded());
        EXPECT_EQ(f.txt(0).text(), QStringLiteral("ALFA SRL"));
        // Step 2 is still open after the error, and the menu click below can return only when it
        // is closed.
        f.cmd1->setValue(true);
    });
    mnuNuovaPratica_Click();
    // The box's title names the handler in which the error was caught.
    EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("cmd3_Click"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRATICHE")), prima);
    // The failure comes in the middle of the writing, so each table the creation fills is checked:
    // no form row or panel may remain without its filing.
    for (const char* tabella : {"MODULI_X_PRATICHE", "MODULO_S1", "MODULO_RP", "RIQUADRI_X_MODULO"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabella)), 0) << tabella;
    EXPECT_FALSE(bancoDiLavoroAperto());
}

TEST_F(NuovaPraticaTest, IlTipoDelModuloBaseVieneChiestoEDaIlSuoFlag) {
    impresa(QStringLiteral("GAMMA SPA"), QStringLiteral("09876543210"), QStringLiteral("SP"), QStringLiteral("TO"),
            QStringLiteral("55"));
    // Cancelled: nothing is written and the window stays.
    dialogs->driveModal(QStringLiteral("frm_2_NuovaPratica"), [](ui::Form& finestra) {
        auto& f = static_cast<frm_2_NuovaPratica&>(finestra);
        f.SSTab1->setTab(2);
        f.opt3(posto(f, QStringLiteral("S5"))).setValue(true);
        f.cmd3->setValue(true);
    });
    dialogs->driveModal(QStringLiteral("frm_3_NuovaPratica_2"), [this](ui::Form& finestra) {
        auto& f = static_cast<frm_3_NuovaPratica_2&>(finestra);
        sceglieImpresa(f, QStringLiteral("GAMMA SPA"));
        // S5 does show the REA number, unlike S1.
        EXPECT_EQ(f.txt(34).text(), QStringLiteral("55"));
        f.cmd3->setValue(true);  // the option dialog answers 5
        EXPECT_TRUE(f.loaded());
        // Checked while the window is still open, so the zero belongs to the cancelled attempt
        // alone.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRATICHE")), 0);
        // Queued only now, so the first press finds no answer and the second one finds 2.
        risposteRichiesta << 2;
        f.cmd3->setValue(true);
    });
    mnuNuovaPratica_Click();
    ASSERT_EQ(richieste.size(), 2);
    // The second option offered, the one the answer 2 selects.
    EXPECT_EQ(richieste[0][1].first, QStringLiteral("Modifica Attività"));
    const long id = ultimaPratica();
    EXPECT_EQ(conta(QStringLiteral("SELECT tipoModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND moduloBase = True"),
                    {vb::Variant(id)}),
              2);
    // Exactly one kind flag is set, and the form also receives the company's chamber and REA
    // number.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S5 WHERE MODIFICA = True AND INIZIO = False AND CCIAAdi = 'TO' "
                                   "AND numeroREA = 55")),
              1);
}

TEST_F(NuovaPraticaTest, IDatiObbligatoriMancantiFermanoLaCreazione) {
    const long senzaCF = impresa(QStringLiteral("NUOVA SRL"), QString(), QStringLiteral("SR"), QStringLiteral("RM"), QString());
    // This mark makes a company without a tax code acceptable; the next one lacks the code and the
    // mark.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET senzaCodiceFiscale = True WHERE IDImpresa = ?"), {vb::Variant(senzaCF)});
    impresa(QStringLiteral("DELTA SRL"), QString(), QStringLiteral("SR"), QStringLiteral("RM"), QString());
    // Step 1 is skipped here, so the base form it would have left in the shared state is set by
    // hand.
    globali().idTipoModuloNuovaPratica = 1;  // S1
    frm_3_NuovaPratica_2 f;
    f.show();
    sceglieImpresa(f, QStringLiteral("NUOVA SRL"));
    // Starts as false, so the true checked below can come only from the method.
    bool ok = false;
    f.ControllaCampiObbligatori(QStringLiteral("S1"), 0, ok);
    EXPECT_TRUE(ok);
    // Without the flag the tax code is missing; without signatory and capacity too.
    sceglieImpresa(f, QStringLiteral("DELTA SRL"));
    f.CmbAnagrafica->setText(QString());
    // The first entry of the list counts as no capacity chosen.
    f.cmbqualita->setListIndex(0);
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:\r\rCodice fiscale\rSottoscritto\rQualita di\r\r"
                                           "Richiama il tasto"));
    // Here ok is still true from the earlier call, so the method must itself set it to false.
    f.ControllaCampiObbligatori(QStringLiteral("S1"), 0, ok);
    EXPECT_FALSE(ok);
    // A B filing needs the REA number.
    f.CmbAnagrafica->setText(QStringLiteral("ROSSI MARIO"));
    // With signatory, capacity and tax code now given, only the REA number is missing. NUOVA SRL
    // has none either and passed as an S1.
    f.cmbqualita->setListIndex(1);
    f.txt(1).setText(QStringLiteral("01234567890"));
    boxes->answer(ui::vbOK, QStringLiteral("\rN°Rea\r\r"));
    f.ControllaCampiObbligatori(QStringLiteral("B"), 0, ok);
    EXPECT_FALSE(ok);
    f.cmd1->setValue(true);
}

TEST_F(NuovaPraticaTest, LaPrecompilazioneToccaSoloIModuliBaseCheLaPrevedono) {
    globali().idTipoModuloNuovaPratica = 1;
    frm_3_NuovaPratica_2 f;
    f.show();
    // With a key that no company has, the method must fall back on what is typed in the window.
    f.TxtIDImpresa->setText(QStringLiteral("4242"));  // no such company
    f.txt(0).setText(QStringLiteral("  NUOVA SRL "));
    f.txt(1).setText(QStringLiteral(" 02222222222"));
    f.denomina(0).setText(QStringLiteral("RIGA DUE"));
    f.txtFormaG->setText(QStringLiteral("SR"));
    // The rows are created with little more than their keys, so a value found later was written by
    // the method, and a Null shows that it left the column alone.
    esegui(QStringLiteral("INSERT INTO MODULO_S1 (IDMODULO_S1) VALUES (1)"));
    esegui(QStringLiteral("INSERT INTO MODULO_R (IDMODULO_R, MODIFICA) VALUES (1, True)"));
    esegui(QStringLiteral("INSERT INTO MODULO_CF (IDMODULO_CF, CCIAAdi) VALUES (1, 'RM')"));
    // An S1 without a registry company takes the window's identity, trimmed.
    f.PrecompilazioneModulo(QStringLiteral("modulo_s1"), QStringLiteral("IDMODULO_S1"), 1);
    // The spaces typed around the name and the tax code are gone. The table's name was passed in
    // small letters, which must work as well as capitals.
    EXPECT_EQ(valore(QStringLiteral("SELECT denominazione1 FROM MODULO_S1")).toText(), QStringLiteral("NUOVA SRL"));
    EXPECT_EQ(valore(QStringLiteral("SELECT codiceFiscale FROM MODULO_S1")).toText(), QStringLiteral("02222222222"));
    EXPECT_EQ(valore(QStringLiteral("SELECT denominazione2 FROM MODULO_S1")).toText(), QStringLiteral("RIGA DUE"));
    EXPECT_EQ(valore(QStringLiteral("SELECT codiceFormaGiuridica FROM MODULO_S1")).toText(), QStringLiteral("SR"));
    // The window gives no address, and without a registry company there is nowhere else to take
    // one from.
    EXPECT_TRUE(valore(QStringLiteral("SELECT via FROM MODULO_S1")).isNull());
    // An R for a change, a CF without a company and a TA are left as they are.
    f.PrecompilazioneModulo(QStringLiteral("MODULO_R"), QStringLiteral("IDMODULO_R"), 1);
    EXPECT_TRUE(valore(QStringLiteral("SELECT denominazione1 FROM MODULO_R")).isNull());
    f.PrecompilazioneModulo(QStringLiteral("MODULO_CF"), QStringLiteral("IDMODULO_CF"), 1);
    EXPECT_TRUE(valore(QStringLiteral("SELECT denominazione FROM MODULO_CF")).isNull());
    // The column name does not exist, so a query that used it would fail: returning without an
    // error shows that nothing is read or written for a TA.
    f.PrecompilazioneModulo(QStringLiteral("MODULO_TA"), QStringLiteral("colonna che non esiste"), 1);
    f.cmd1->setValue(true);
}

// The notice of a transfer of a business shows the host of the platform the
// profile names, the address the import window shows too, and opens it.
TEST_F(NuovaPraticaTest, LAvvisoDelTrasferimentoPortaAllIndirizzoDelProfilo) {
    // The profile, the script and its output all live in this temporary folder, which is removed
    // at the end of the test.
    QTemporaryDir cartellaApertura;
    globali().fileINI = cartellaApertura.filePath(QStringLiteral("zelvo.ini"));
    const QString indirizzo = QStringLiteral("https://piattaforma.prova.example/accesso");
    win::writePrivateProfileString(QStringLiteral("Importazione"), QStringLiteral("IndirizzoTolmar"), indirizzo,
                                   globali().fileINI);
    EXPECT_EQ(IndirizzoTolmar(), indirizzo);
    const QString aperto = cartellaApertura.filePath(QStringLiteral("aperto.txt"));
    const QString apri = cartellaApertura.filePath(QStringLiteral("apri.sh"));
    QFile script(apri);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script stands in for the system's opener: it writes its first argument to the file, with
    // no final newline, so the address can be compared exactly.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(aperto).toUtf8());
    // The file is closed before it is run, so its text is on disk and the system does not refuse
    // to execute a file still open for writing.
    script.close();
    // The execute permission has to be added, because a newly written file does not have it.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    win::setDocumentOpener(apri);
    // The notice depends on the code TA, so a form type with that code is added and given to step
    // 2 as the chosen one.
    esegui(QStringLiteral("INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (99, 'TA', 'Trasferimento di azienda')"));
    globali().idTipoModuloNuovaPratica = 99;
    {
        frm_3_NuovaPratica_2 f;
        f.show();
        EXPECT_TRUE(f.lblAvviso(1).visible());
        // Only the host is shown, without the scheme and the "/accesso" path of the address in the
        // profile.
        EXPECT_EQ(f.lblAvviso(1).caption().toStdString(), "Link di accesso: piattaforma.prova.example");
        f.lblAvviso(1).onClick();
        f.cmd1->setValue(true);
    }
    // The opener is a setting shared by the whole program, so it is put back before the folder
    // with the script disappears.
    win::setDocumentOpener(QString());
    QFile letto(aperto);
    // The script runs as a separate process, so the test looks again every 25 ms, for up to two
    // minutes. The size is checked too, because the shell creates the file empty before anything
    // is written to it.
    for (QDeadlineTimer limite(120000); !(letto.exists() && letto.size() > 0) && !limite.hasExpired();) QTest::qWait(25);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    // The opener receives the whole address from the profile, path included, although the label
    // shows only the host.
    EXPECT_EQ(QString::fromUtf8(letto.readAll()), indirizzo);
}
