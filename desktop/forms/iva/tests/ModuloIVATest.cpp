// The IVA window driven as a user drives it: its fields saved and shown
// again, the lists the filing's base form admits, the grid panels with their
// caps and queued deletions (kept when the save is refused), the code boxes,
// the checks of the tax codes, the warning icons, read-only opening and the
// agreement with its field table.

#include "desktop/forms/iva/tests/BaseIVA.h"
#include "tests/support/UiTest.h"

#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "tests/support/AccordoCampi.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

using provaiva::BaseIVA;

using Voce = testsupport::VoceCampo;

// The fields of the IVA row, in the order a user fills them.
const Voce kVoci[] = {
    {"TxtTipoDichiarazione", "A", "tipo_dichiarazione", "A"},
    {"Dtp(15)", "15/03/2024", "data_dichiarazione", "15/03/2024"},
    {"txt(3)", "01234567897", "piva_dichiarazione", "01234567897"},
    {"ChkCasella(0)", "1", "casella_L", "X"},
    {"ChkCasella(1)", "1", "casella_art5", "X"},
    {"ChkCasella(3)", "1", "casella_C", "X"},
    {"TxtTipoDomicilio", "2", "EB_tipo_domicilio", "2"},
    {"TxtPrv(0)", "RM", "EB_Prv_DomFiscale", "RM"},
    {"txt(5)", "roma", "EB_comune_DomFiscale", "ROMA", "ROMA"},
    {"txt(4)", "00184", "EB_Cap_DomFiscale", "00184"},
    {"txt(8)", "via cavour", "EB_via_DomFiscale", "VIA CAVOUR", "VIA CAVOUR"},
    {"txt(9)", "5", "EB_civico_DomFiscale", "5"},
    {"ChkScrContabili(0)", "1", "EB_scrContabili_DomFiscale", "X"},
    {"TxtAttivitaAE(1)", "01.11.10", "EB_codAttivita_AE", "01.11.10"},
    {"TxtPrv(1)", "RM", "EB_Prv_LuogoEsercizio", "RM"},
    {"txt(11)", "roma", "EB_comune_LuogoEsercizio", "ROMA", "ROMA"},
    {"txt(13)", "via nazionale", "EB_via_LuogoEsercizio", "VIA NAZIONALE", "VIA NAZIONALE"},
    {"txt(15)", "de123456789", "EI_IVA_StatoEstero", "DE123456789", "DE123456789"},
    {"txt(17)", "1200000", "EI_volume_affari", "1200000", "1.200.000"},
    {"ChkAcquistiIntra", "1", "EI_acquisti_intracomunitari", "X"},
    {"TxtRegFiscAgevolato", "A", "EI_regime_fiscale_agevolato", "A"},
    {"txt(18)", "www.Rossi.it", "EI_indirizzo_sito_web", "www.Rossi.it"},
    {"txtTipoSito", "1", "EI_sito_proprio_osp", "1"},
    {"txtTitolImmob", "P", "EI_titolarita", "P"},
    {"txtTipoCatasto", "F", "EI_tipo_catasto", "F"},
    {"txt(20)", "12", "EI_foglio", "12"},
    {"Dtp(0)", "01/02/2024", "EI_data_registrazione", "01/02/2024"},
    {"txtUfficio", "RM1", "EI_ufficio", "RM1"},
    {"txt(23)", "123", "EI_numero", "123"},
    {"TxtTipoClientela", "1", "EI_tipologia_clientela", "1"},
    {"TxtInvestimentiIniz", "2", "EI_investimenti_iniz", "2"},
    {"TxtTipoRapporto", "7A", "EE_CodTipo_rapporto", "7A"},
    {"chkPL", "1", "EE_casella_PL", "X"},
    {"txt(30)", "RSSMRA80A01H501U", "ET_codFiscale_intermediario", "RSSMRA80A01H501U"},
    {"TxtImpegno", "1", "ET_impegno_presentazione", "1"},
    {"Dtp(1)", "01/03/2024", "ET_data_impegno", "01/03/2024"},
};

// A round trip of kVoci: type, save, read the columns, reopen, read the controls. Typed, stored
// and shown values may differ: txt(17) gets 1200000, stores 1200000 and shows 1.200.000, while
// txt(5) gets roma and both stores and shows ROMA.
TEST_F(BaseIVA, EachFieldIsSavedInItsColumnAndShownAgain) {
    frm_41_ModuloIVA& f = apri();
    EXPECT_EQ(f.caption(), QStringLiteral("(41) Modulo IVA - Pratica: PROVAIVA"));
    for (const Voce& v : kVoci) {
        ui::Control& c = controllo(v.controllo);
        // Text boxes are typed into and left, so their checks and formatting run. The other
        // controls have no text to type and are set by imposta, after the loop below has brought
        // their tab to the front.
        if (dynamic_cast<ui::TextBox*>(&c)) {
            scrivi(v.controllo, QString::fromUtf8(v.valore));
        } else {
            auto* widget = dynamic_cast<QWidget*>(&c);
            for (int s = 0; s < f.SSTab1->tabs() && !widget->isVisibleTo(&f); ++s) f.SSTab1->setTab(s);
            imposta(c, QString::fromUtf8(v.valore));
        }
    }
    ASSERT_TRUE(f.cmd_Salva->enabled());
    clic(f.cmd_Salva);
    // A cleared datiModificati is the sign that the save went through. On failure the texts of the
    // message boxes are printed, since a refused value or save is explained there.
    EXPECT_FALSE(f.datiModificati) << messaggi().join(QLatin1Char('|')).toStdString();
    for (const Voce& v : kVoci) EXPECT_EQ(colonna(QString::fromLatin1(v.colonna)).toStdString(), v.salvato) << v.controllo;

    // The next apri() replaces the window held by the fixture, so f refers to a destroyed object
    // from then on. The last loop therefore finds its controls through controllo(), which looks in
    // the new window.
    f.unload();
    apri();
    // An entry without a shown text of its own is expected back just as it was typed; only entries
    // with a fifth value, such as VIA CAVOUR for via cavour, are compared with that.
    for (const Voce& v : kVoci)
        EXPECT_EQ(mostrato(controllo(v.controllo)).toStdString(), v.mostrato ? v.mostrato : v.valore) << v.controllo;
}

TEST_F(BaseIVA, TheAgreementWithItsFieldTable) {
    frm_41_ModuloIVA& f = apri();
    EXPECT_TRUE(testsupport::accordoCampi(f, "IVA"));
    // The fixture's base form has code 2, and the overload without arguments takes the model from
    // the open filing.
    EXPECT_EQ(f.FileIstruzioni(), QStringLiteral("AA7_istruzioni.pdf"));
    // Each tab's help: an anchor of the help page.
    QFile pagina(QStringLiteral(ZELVO_SOURCE_DIR "/install/help/MODULO-IVA.htm"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString testoPagina = QString::fromUtf8(pagina.readAll());
    for (int s = 0; s < f.SSTab1->tabs(); ++s) {
        f.SSTab1->setTab(s);
        // Asked again after each change of tab. The part after the # must occur in the page as an
        // id attribute, so renaming an anchor there or in the window makes the test fail for that
        // tab.
        const QString aiuto = f.FileHelp();
        ASSERT_TRUE(aiuto.startsWith(QStringLiteral("MODULO-IVA.htm#"))) << aiuto.toStdString();
        EXPECT_TRUE(testoPagina.contains(QStringLiteral("id=\"%1\"").arg(aiuto.section(QLatin1Char('#'), 1))))
            << aiuto.toStdString();
    }
}

// ---- What the base form admits ---------------------------------------------------

struct Ammessi {
    const char* base;
    const char* tipo;
    const char* tipi;  // the declaration types kept, joined
};

class TipiDichiarazione : public ::testing::TestWithParam<Ammessi> {};

// The admitted types are joined without a separator, so the comparison fixes both their set and
// their order: BCD stands for the list B, C, D. An empty expectation means that the base form
// admits none.
TEST_P(TipiDichiarazione, AreThoseTheBaseFormAdmits) {
    const Ammessi& a = GetParam();
    EXPECT_EQ(frm_41_ModuloIVA::tipiDichiarazioneAmmessi(QString::fromLatin1(a.base), QString::fromLatin1(a.tipo))
                  .join(QString())
                  .toStdString(),
              a.tipi);
}

// For bases R and C the kind changes the result under the same letter: R keeps A with kind 1, BCD
// with kind 2 and D with kind 3. A change to one of these branches needs its own row here.
INSTANTIATE_TEST_SUITE_P(PerModuloBase, TipiDichiarazione,
                         ::testing::Values(Ammessi{"2", "0", "A"}, Ammessi{"4", "1", "BCD"}, Ammessi{"6", "0", "CD"},
                                           Ammessi{"1", "0", "12"}, Ammessi{"3", "0", "23"}, Ammessi{"5", "0", "2C"},
                                           Ammessi{"R", "1", "A"}, Ammessi{"R", "2", "BCD"}, Ammessi{"R", "3", "D"},
                                           Ammessi{"C", "1", "BC"}, Ammessi{"C", "2", "CD"}, Ammessi{"C", "3", "CD"},
                                           Ammessi{"E", "0", ""}));

// The rules are static functions of plain strings, so they are tested without the fixture, a
// window or a database.
TEST(RegoleIVA, RelationKindsAndInstructionsFollowTheBaseForm) {
    using F = frm_41_ModuloIVA;
    // Bases 1 and 3 are held to the same pair of answers: 9A is admitted and 7A is not. Base 2
    // below admits 7F but not 96, and base 5 admits both 95 and 7D.
    for (const char* base : {"1", "3"}) {
        EXPECT_TRUE(F::tipoRapportoAmmesso(QString::fromLatin1(base), QStringLiteral("9A")));
        EXPECT_FALSE(F::tipoRapportoAmmesso(QString::fromLatin1(base), QStringLiteral("7A")));
    }
    EXPECT_FALSE(F::tipoRapportoAmmesso(QStringLiteral("2"), QStringLiteral("96")));
    EXPECT_TRUE(F::tipoRapportoAmmesso(QStringLiteral("2"), QStringLiteral("7F")));
    EXPECT_TRUE(F::tipoRapportoAmmesso(QStringLiteral("5"), QStringLiteral("95")));
    EXPECT_TRUE(F::tipoRapportoAmmesso(QStringLiteral("5"), QStringLiteral("7D")));
    EXPECT_TRUE(F::tipoRapportoAmmesso(QStringLiteral("3"), QStringLiteral("04")));

    EXPECT_EQ(F::FileIstruzioni(QStringLiteral("R"), QString()), QStringLiteral("AA7_istruzioni.pdf"));
    EXPECT_EQ(F::FileIstruzioni(QStringLiteral("3"), QString()), QStringLiteral("AA9_istruzioni.pdf"));
    // Under base 5 the legal form decides the model: SR leads to the AA7 instructions, and no
    // legal form to the AA9 ones. For bases R and 3 the file is found without a legal form.
    EXPECT_EQ(F::FileIstruzioni(QStringLiteral("5"), QStringLiteral("SR")), QStringLiteral("AA7_istruzioni.pdf"));
    EXPECT_EQ(F::FileIstruzioni(QStringLiteral("5"), QString()), QStringLiteral("AA9_istruzioni.pdf"));
    EXPECT_EQ(F::FileIstruzioni(QStringLiteral("6"), QString()), QString());
}

// The fixture's filing has base code 2 and kind 0, for which tipiDichiarazioneAmmessi gives A
// alone; the list of types must then hold one item, the one ending in [A].
TEST_F(BaseIVA, UnderAnS1TheListsOfferWhatS1Admits) {
    frm_41_ModuloIVA& f = apri();
    QStringList tipi;
    for (int i = 0; i < f.CmbTipoDichiarazione->listCount(); ++i) tipi << f.CmbTipoDichiarazione->list(i);
    EXPECT_EQ(tipi.size(), 1);
    EXPECT_TRUE(tipi.value(0).endsWith(QStringLiteral("[A]")));
    QStringList rapporti;
    for (int i = 0; i < f.CmbTipoRapporto->listCount(); ++i) rapporti << f.CmbTipoRapporto->list(i);
    EXPECT_EQ(rapporti.value(0), QString()) << "the blank item first";
    // The filter looks for a substring, so the brackets are part of the search: they tie the match
    // to the code at the end of an item and not to the same letters in its description.
    EXPECT_TRUE(rapporti.filter(QStringLiteral("[7A]")).size() == 1);
    EXPECT_TRUE(rapporti.filter(QStringLiteral("[9A]")).isEmpty());
    // A type S1 does not admit is refused as typed.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    // B is a declaration type under other base forms, so the refusal comes from the filing's own
    // list. The answer is queued beforehand because the message appears inside scrivi, when the
    // box is left.
    scrivi("TxtTipoDichiarazione", QStringLiteral("B"));
    EXPECT_EQ(f.TxtTipoDichiarazione->text(), QString());
}

// ---- Code boxes and checks -----------------------------------------------------------

struct Rifiuto {
    const char* controllo;
    const char* testo;
    const char* messaggio;  // the box shown when the box is left
};

// BaseIVA already derives from the GoogleTest fixture class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that class a second time.
class CodiciIVA : public BaseIVA, public ::testing::WithParamInterface<Rifiuto> {};

TEST_P(CodiciIVA, AWrongValueIsReportedAndEmptied) {
    const Rifiuto& r = GetParam();
    apri();
    boxes->answer(ui::vbOK, QString::fromUtf8(r.messaggio));
    scrivi(r.controllo, QString::fromUtf8(r.testo));
    EXPECT_EQ(dynamic_cast<ui::TextBox&>(controllo(r.controllo)).text(), QString()) << r.controllo;
    // No answer left pending shows that the message was really displayed. The empty box alone
    // would not prove it, since scrivi also empties the box before typing.
    EXPECT_EQ(boxes->pending(), 0) << r.controllo;
}

// The values sit close to valid ones. 01234567890 differs from the valid 01234567897 only in its
// check digit, and RSSMRA80A01H501X from the accepted code only in its last letter. 01234567897 is
// refused in txt(30) though its check digit is right, because that box wants a personal code.
INSTANTIATE_TEST_SUITE_P(
    Caselle, CodiciIVA,
    ::testing::Values(Rifiuto{"TxtTipoRapporto", "7", "Codice Tipo Rapporto inserito non Corretto!"},
                      Rifiuto{"TxtImpegno", "9", "VALORE NON CORRETTO!"},
                      Rifiuto{"TxtAttivitaAE(1)", "01.11", "Codice Attività AE inserito non Corretto!"},
                      Rifiuto{"TxtTipoDomicilio", "4", "VALORE NON CORRETTO!"},
                      Rifiuto{"txtTipoCatasto", "a", "VALORE NON CORRETTO!"},
                      Rifiuto{"txt(3)", "01234567890", "Partita IVA errata."},
                      Rifiuto{"txt(30)", "01234567897", "Il codice fiscale dev'essere quello di una persona fisica."},
                      Rifiuto{"txt(30)", "RSSMRA80A01H501X", "Codice fiscale errato."}));

// Part of an activity code typed, then the field's "Cerca" clicked: the
// search gets what was typed, with no refusal, and its choice fills the box.
TEST_F(BaseIVA, PartOfAnActivityCodeGoesToItsSearch) {
    frm_41_ModuloIVA& f = apri();
    // Leaving a box is a matter of keyboard focus, so the window has to be shown and active for
    // the focus to move as it does for a user.
    uitest::showActive(&f);
    QStringList cercati;
    // Stands in for the modal search window, which would wait for a user. It records the text it
    // receives and returns a complete code as the choice.
    f.ricercaAttivita = [&](const QString& testo) {
        cercati << testo;
        return QStringLiteral("47.61.00");
    };
    ui::TextBox& box = f.TxtAttivitaAE(1);
    for (int s = 0; s < f.SSTab1->tabs() && !box.isVisibleTo(&f); ++s) f.SSTab1->setTab(s);
    box.setText(QString());
    uitest::focus(box.editor());
    // Typed directly into the editor and not through scrivi, which would also leave the box: 47.61
    // is incomplete, like the 01.11 refused above, and would be reported and emptied before the
    // search could receive it.
    uitest::type(box.editor(), QStringLiteral("47.61"));
    QTest::mouseClick(&f.cmdCercaAtt(1), Qt::LeftButton);
    // Lets events still waiting in the queue run, so that a late check of the box would show up in
    // the expectations below.
    QCoreApplication::processEvents();
    EXPECT_EQ(cercati, QStringList{QStringLiteral("47.61")});
    EXPECT_EQ(box.text().toStdString(), "47.61.00");
    // The text after << is built only when the expectation fails. That matters here, because
    // first() may not be called on the empty list that is the expected outcome.
    EXPECT_TRUE(boxes->shown().isEmpty()) << boxes->shown().first().request.prompt.toStdString();
}

TEST_F(BaseIVA, TheCheckOfATaxCodeShowsItsTabAndNumbersAreAcceptedWhereAllowed) {
    frm_41_ModuloIVA& f = apri();
    boxes->answer(ui::vbOK, QStringLiteral("Il codice fiscale dev'essere quello di una persona fisica."));
    scrivi("txt(30)", QStringLiteral("01234567897"));
    // Tabs count from 0, with the declaration type and EB together on the first: EI is 1, EE 2, EF
    // 3, EG 4, ET 5, ES 6, EH 7. The refused code belongs to ET, hence 5.
    EXPECT_EQ(f.SSTab1->tab(), 5);
    EXPECT_EQ(boxes->shown().last().request.title, QStringLiteral("Riq. ET / IMPEGNO ALLA PRESENTAZIONE TELEMATICA"));
    // A lower-case letter of the land-register kind becomes its code.
    scrivi("txtTipoCatasto", QStringLiteral("t"));
    EXPECT_EQ(f.txtTipoCatasto->text(), QStringLiteral("T"));
    EXPECT_TRUE(f.CmbTipoCatasto->text().endsWith(QStringLiteral("[T]")));
}

TEST_F(BaseIVA, TheWarningIconsFollowTheDeclarationTypeAndTheForeignVATNumber) {
    // Stored before the window opens, so the icon has to come from loading the row and not from a
    // typed change.
    esegui(QStringLiteral("UPDATE MODULO_AE SET tipo_dichiarazione = 'A' WHERE IDMODULO_AE = 1"));
    frm_41_ModuloIVA& f = apri();
    // The second half asks for the icon's own hidden state, so the check also holds when its tab
    // is not in front.
    EXPECT_TRUE(f.imgAvviso(0).isVisibleTo(&f) || !f.imgAvviso(0).isHidden());
    EXPECT_TRUE(f.imgAvviso(1).isHidden());
    std::vector<QString> aperte;
    puntiDiIngressoModuli().mostraGuidaCompilazione = [&aperte](const QString& a) { aperte.push_back(a); };
    f.imgAvviso_Click(0);
    EXPECT_EQ(aperte, std::vector<QString>{QStringLiteral("AE-0")});
    // The hook outlives this test, while the function put into it holds a reference to the local
    // list aperte. It is emptied here so that nothing can call it once the list is gone.
    puntiDiIngressoModuli().mostraGuidaCompilazione = {};
    // Emptied by code, without typing or leaving the box: the icon must follow the text itself.
    f.TxtTipoDichiarazione->setText(QString());
    EXPECT_TRUE(f.imgAvviso(0).isHidden());
}

TEST_F(BaseIVA, AStoredTextTicksTheBoxesOfEIButOnlyXThoseOfTheDeclarationType) {
    // The same letter S is put into a column of each group, so the different outcome can only come
    // from how each group reads its column: casella_P needs an X, while
    // EI_acquisti_intracomunitari is ticked by S as well.
    esegui(QStringLiteral("UPDATE MODULO_AE SET casella_P = 'S', EI_acquisti_intracomunitari = 'S' WHERE IDMODULO_AE = 1"));
    frm_41_ModuloIVA& f = apri();
    EXPECT_EQ(f.ChkCasella(2).value(), ui::vbUnchecked);
    EXPECT_EQ(f.ChkAcquistiIntra->value(), ui::vbChecked);
    // Filling the controls from the row also fires their change handling; opening alone must still
    // not count as an edit, or closing would ask about changes nobody made.
    EXPECT_FALSE(f.datiModificati);
    f.SSTab1->setTab(0);
    imposta(f.ChkCasella(2), QStringLiteral("1"));
    // The tick is mirrored in the text box of the same index, which takes the X that is the stored
    // form of a ticked box.
    EXPECT_EQ(f.TxtCasella(2).text(), QStringLiteral("X"));
}

TEST_F(BaseIVA, AStoredChangeOfDataPaintsTheEBCaptionRed) {
    esegui(QStringLiteral("UPDATE MODULO_AE SET tipo_dichiarazione = '2' WHERE IDMODULO_AE = 1"));
    // Queued before apri() because the refusal happens while the window opens, when the stored
    // type is checked against the filing's list.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));  // S1 does not admit the type "2"
    frm_41_ModuloIVA& f = apri();
    EXPECT_EQ(f.TxtTipoDichiarazione->text(), QString()) << "a stored type the filing does not admit is emptied";
    EXPECT_NE(f.Frame(32).foreColor(), 255);
    f.unload();
    // Base code 1 admits the types 1 and 2, so the same stored 2 now survives the loading and can
    // colour the caption, which has the colour 255 when red.
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET codiceModulo = '1' WHERE IDPratica = 1 AND moduloBase = True"));
    // Written again so that this half does not depend on what the first opening left in the row.
    esegui(QStringLiteral("UPDATE MODULO_AE SET tipo_dichiarazione = '2' WHERE IDMODULO_AE = 1"));
    frm_41_ModuloIVA& g = apri();
    EXPECT_EQ(g.TxtTipoDichiarazione->text(), QStringLiteral("2"));
    EXPECT_EQ(g.Frame(32).foreColor(), 255);
}

TEST_F(BaseIVA, EditingARowsDetailLocksItsGrid) {
    esegui(QStringLiteral("INSERT INTO MODULO_AE_EH (IDSoggetto, IDMODULO_AE, CodFiscale) VALUES (1, 1, 'RSSMRA80A01H501U')"));
    frm_41_ModuloIVA& f = apri();
    f.SSTab1->setTab(7);
    // Grid indexes do not follow the order of the panels: EE is Grid(7), EF 5, EG 0, ES 1 and EH
    // 2. SelezionaRiga instead takes the panel's place in the order EE, EF, EG, ES, EH, counted
    // from 0, so 4 is EH. The row is set first because the selection reads it from the grid.
    f.Grid(2).setRow(1);
    f.SelezionaRiga(4);
    scrivi("txt(34)", QStringLiteral("01234567897"));
    // While a detail is being edited the grid stays locked, so the selection cannot move to
    // another row before the edit is stored or dropped; adding is blocked for the same reason.
    EXPECT_FALSE(f.Grid(2).enabled());
    EXPECT_TRUE(f.Cmd_EH.salva->enabled());
    EXPECT_FALSE(f.Cmd_EH.aggiungi->enabled());
    clic(f.Cmd_EH.salva);
    EXPECT_EQ(testo(QStringLiteral("SELECT CodFiscale FROM MODULO_AE_EH WHERE IDSoggetto = 1")), QStringLiteral("01234567897"));
    EXPECT_EQ(conta(QStringLiteral("MODULO_AE_EH")), 1) << "the row was changed, not added";
}

// A row chosen in EH keeps its "Annulla", which locks the detail again; in
// the other panels it waits for an edit. A row stored by Ok shows in its
// grid at once (the grid is read again), so it counts toward the cap.
TEST_F(BaseIVA, ChoosingAnEHRowKeepsItsAnnullaAndOkShowsTheNewRowAtOnce) {
    esegui(QStringLiteral("INSERT INTO MODULO_AE_EH (IDSoggetto, IDMODULO_AE, CodFiscale) VALUES (1, 1, 'RSSMRA80A01H501U')"));
    esegui(QStringLiteral("INSERT INTO MODULO_AE_EE (IDSoggetto, IDMODULO_AE, CodFiscale) VALUES (1, 1, '01234567897')"));
    frm_41_ModuloIVA& f = apri();
    f.SSTab1->setTab(2);
    f.Grid(7).setRow(1);
    f.SelezionaRiga(0);
    EXPECT_FALSE(f.Cmd_EE.annulla->enabled()) << "EE";

    f.SSTab1->setTab(7);
    f.Grid(2).setRow(1);
    f.SelezionaRiga(4);
    EXPECT_FALSE(f.Cmd_EH.salva->enabled());
    // An assertion that stops the test, since a click on a disabled button does nothing and the
    // checks after it would then fail for a misleading reason.
    ASSERT_TRUE(f.Cmd_EH.annulla->enabled());
    EXPECT_EQ(f.txt(34).text(), QStringLiteral("RSSMRA80A01H501U"));
    clic(f.Cmd_EH.annulla);
    EXPECT_FALSE(f.txt(34).enabled()) << "the detail locked again";
    EXPECT_FALSE(f.Cmd_EH.annulla->enabled());
    EXPECT_TRUE(f.Cmd_EH.aggiungi->enabled());

    clic(f.Cmd_EH.aggiungi);
    scrivi("txt(34)", QStringLiteral("01234567897"));
    clic(f.Cmd_EH.salva);
    // Row 0 is the heading, so three rows are the heading, the row inserted by SQL and the new
    // one. The new row is therefore at index 2, with its tax code in column 2.
    EXPECT_EQ(f.Grid(2).rows(), 3) << "the stored row shows at once";
    EXPECT_EQ(f.Grid(2).textMatrix(2, 2), QStringLiteral("01234567897"));
}

TEST_F(BaseIVA, AmountsAreGroupedByThousands) {
    frm_41_ModuloIVA& f = apri();
    scrivi("txt(17)", QStringLiteral("1200000"));
    EXPECT_EQ(f.txt(17).text(), QStringLiteral("1.200.000"));
}

// A volume is kept as its digits: a longer number pasted or typed is
// refused where it goes in, and "&Applica" writes what the box shows.
TEST_F(BaseIVA, AVolumeLongerThanItsColumnIsRefusedWhereItIsPastedOrTyped) {
    frm_41_ModuloIVA& f = apri();
    for (int t = 0; t < f.SSTab1->tabs() && !f.txt(27).isVisible(); ++t) f.SSTab1->setTab(t);
    ASSERT_TRUE(f.txt(27).isVisible());
    boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo 15 cifre."));
    // The paste is cut to the fifteen digits the column takes and reported. The single 9 typed
    // next finds the box full and must be reported too, which is why the same answer is queued
    // twice.
    uitest::paste(f.txt(27).editor(), QStringLiteral("99999999999999999999"));
    boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo 15 cifre."));
    uitest::type(QApplication::focusWidget(), QStringLiteral("9"));
    EXPECT_EQ(boxes->pending(), 0);
    clic(f.cmd_Salva);
    // Both boxes come from the paste and the typed digit. A third would mean that the save itself
    // had complained about the value.
    EXPECT_EQ(boxes->shown().size(), 2) << "no error on Applica";
    EXPECT_EQ(testo(QStringLiteral("SELECT EI_volume_cessioni FROM MODULO_AE WHERE IDMODULO_AE = 1")),
              QStringLiteral("999999999999999"));
}

// ---- Grid panels ---------------------------------------------------------------------

TEST_F(BaseIVA, ARowOfEachPanelIsWrittenWithTheFormsKey) {
    frm_41_ModuloIVA& f = apri();
    f.SSTab1->setTab(2);
    // Adding comes first because it unlocks the detail boxes; the panel's own Ok then writes the
    // row to its table. The form is not saved in this test, so the rows read back owe nothing to
    // cmd_Salva.
    clic(f.Cmd_EE.aggiungi);
    scrivi(*f.TxtCodFiscEE, QStringLiteral("01234567897"));
    clic(f.Cmd_EE.salva);
    EXPECT_EQ(testo(QStringLiteral("SELECT CodFiscale FROM MODULO_AE_EE WHERE IDMODULO_AE = 1")), QStringLiteral("01234567897"));

    f.SSTab1->setTab(4);
    clic(f.Cmd_EG.aggiungi);
    scrivi("TxtTipoComunicazione(1)", QStringLiteral("A"));
    scrivi("TxtAttivitaAE(0)", QStringLiteral("01.21.00"));
    scrivi("txt(2)", QStringLiteral("50000"));
    imposta(*f.ChkContabSeparata, QStringLiteral("1"));
    clic(f.Cmd_EG.salva);
    QStringList eg;
    for (const char* c : {"tipo_comunicazione", "cod_attivita_AE", "volume_affari", "contabilita_separata"})
        eg << testo(QStringLiteral("SELECT %1 FROM MODULO_AE_EG WHERE IDMODULO_AE = 1").arg(QLatin1String(c)));
    // One comparison covers the four columns in order. The volume is stored as plain digits,
    // 50000, and the tick as X.
    EXPECT_EQ(eg.join(QLatin1Char('|')), QStringLiteral("A|01.21.00|50000|X"));
    EXPECT_EQ(f.Grid(0).rows(), 2);
}

// With "Validazione Immediata" ticked a row's Ok validates the form at once
// and marks its rows from the new report; unticked it validates nothing.
TEST_F(BaseIVA, ARowsOkValidatesItsPanelOnlyWithImmediateValidation) {
    int validazioni = 0;
    puntiDiIngressoModuli().validazioneImmediataModulo = [&](const dao::DatabasePtr&, long, long modulo,
                                                             const QString& codice, const ListaRiquadri&) {
        ++validazioni;
        EXPECT_EQ(modulo, 1);
        EXPECT_EQ(codice, QStringLiteral("A"));
        rapporto(QStringLiteral("<esito><modulo id='1' codice='A'><riquadro y='34' valido='0'><occorrenza ordinale='1' "
                                "valido='0'><campo z='1' nome='codfiscale' valido='0' errore='O'></campo></occorrenza>"
                                "</riquadro></modulo></esito>"));
    };
    auto aggiungi = [this](frm_41_ModuloIVA& f) {
        f.SSTab1->setTab(2);
        clic(f.Cmd_EE.aggiungi);
        scrivi(*f.TxtCodFiscEE, QStringLiteral("01234567897"));
        clic(f.Cmd_EE.salva);
    };
    aggiungi(apri());
    EXPECT_EQ(validazioni, 0);

    // The setting is changed between two windows because it is taken up when a window opens, as
    // the tick checked after the second apri() shows.
    scaricaFinestre();
    globali().cfgValidazioneImmediata = QStringLiteral("S");
    frm_41_ModuloIVA& f = apri();
    ASSERT_EQ(f.ChkValidazione->value(), ui::vbChecked);
    aggiungi(f);
    EXPECT_EQ(validazioni, 1);
    EXPECT_EQ(f.Grid(7).textMatrix(1, 0).toStdString(), "!") << "the row the new report finds invalid";
    // The hook refers to the local counter and to this fixture, so it has to be cleared before the
    // test ends.
    puntiDiIngressoModuli().validazioneImmediataModulo = nullptr;
}

TEST_F(BaseIVA, EEAcceptsSevenRowsNotMarkedDeleted) {
    // Seven rows fill the panel exactly to its cap, so the next addition is the first to be
    // refused. Each gets its own IDSoggetto from 1 to 7.
    for (int i = 1; i <= 7; ++i)
        esegui(QStringLiteral("INSERT INTO MODULO_AE_EE (IDSoggetto, IDMODULO_AE, CodFiscale) VALUES (?, 1, '01234567897')"),
               {vb::Variant(i)});
    frm_41_ModuloIVA& f = apri();
    f.SSTab1->setTab(2);
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aggiungere più di 7 occorrenze!"));
    clic(f.Cmd_EE.aggiungi);
    EXPECT_EQ(boxes->pending(), 0);
    // A grid still enabled means that no new row was started; at the end of the test the disabled
    // grid is the sign that one was.
    EXPECT_TRUE(f.Grid(7).enabled());
    // One marked deleted frees a place.
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    // The deletion only marks the row, which stays in the table until the form is saved. The cap
    // therefore has to count unmarked rows: seven less one leaves six, and an addition is possible
    // again.
    clic(f.Cmd_EE.cancella);
    clic(f.Cmd_EE.aggiungi);
    EXPECT_FALSE(f.Grid(7).enabled()) << "a new row is in progress";
}

TEST_F(BaseIVA, QueuedDeletionsWaitForASaveThatGoesThrough) {
    esegui(QStringLiteral("INSERT INTO MODULO_AE_EH (IDSoggetto, IDMODULO_AE, CodFiscale) VALUES (1, 1, 'RSSMRA80A01H501U')"));
    frm_41_ModuloIVA& f = apri();
    f.SSTab1->setTab(7);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    clic(f.Cmd_EH.cancella);
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(conta(QStringLiteral("MODULO_AE_EH")), 1) << "queued, not yet deleted";

    // A save refused by the municipality check deletes nothing.
    scrivi("TxtPrv(0)", QStringLiteral("RM"));
    // Milano does not belong to the province RM, so the check has a reason to refuse. The pair RM
    // and roma used afterwards passes.
    scrivi("txt(5)", QStringLiteral("milano"));
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune MILANO"));
    clic(f.cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(conta(QStringLiteral("MODULO_AE_EH")), 1) << "the refused save kept the row";

    scrivi("txt(5)", QStringLiteral("roma"));
    // The second save uses the deletion queued before the refusal: nothing is marked again in
    // between, yet the row goes and the address is written together with it.
    clic(f.cmd_Salva);
    EXPECT_FALSE(f.datiModificati);
    EXPECT_EQ(conta(QStringLiteral("MODULO_AE_EH")), 0);
    EXPECT_EQ(colonna(QStringLiteral("EB_comune_DomFiscale")), QStringLiteral("ROMA"));
}

// A municipality the save refuses is told once, by the check's own box; the
// place of business is looked at only once the fiscal domicile has passed.
TEST_F(BaseIVA, ARefusedMunicipalityIsToldByOneBoxAddressByAddress) {
    frm_41_ModuloIVA& f = apri();
    scrivi("TxtPrv(0)", QStringLiteral("RM"));
    scrivi("txt(5)", QStringLiteral("milano"));
    scrivi("TxtPrv(1)", QStringLiteral("RM"));
    scrivi("txt(11)", QStringLiteral("torino"));
    // Messages are counted from here, so boxes shown while the fields were being typed do not
    // disturb the totals.
    const auto prima = boxes->shown().size();
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune MILANO"));
    clic(f.cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    // Both addresses are wrong, but a single box appears: the check of TORINO is not reached while
    // the fiscal domicile fails. Once that is corrected, the next save brings the box for TORINO,
    // and the total becomes prima + 2.
    ASSERT_EQ(boxes->shown().size(), prima + 1) << "the fiscal domicile's box alone";
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Verifica provincia");
    EXPECT_TRUE(f.datiModificati);

    scrivi("txt(5)", QStringLiteral("roma"));
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune TORINO"));
    clic(f.cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().size(), prima + 2);
    EXPECT_TRUE(colonna(QStringLiteral("EB_comune_DomFiscale")).isEmpty()) << "nothing written";
}

// "&Applica" stores a row still open in its grid before it looks at the
// municipalities: the row stays stored when the form row is then refused.
TEST_F(BaseIVA, AnOpenRowIsStoredBeforeTheMunicipalityIsChecked) {
    frm_41_ModuloIVA& f = apri();
    f.SSTab1->setTab(7);
    clic(f.Cmd_EH.aggiungi);
    scrivi("txt(34)", QStringLiteral("01234567897"));
    ASSERT_TRUE(f.Cmd_EH.salva->enabled());
    // Typing here brings another tab to the front while the EH row is still open, so the save has
    // to find the open row although its panel is out of sight.
    scrivi("TxtPrv(0)", QStringLiteral("RM"));
    scrivi("txt(5)", QStringLiteral("milano"));
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune MILANO"));
    clic(f.cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    // The two outcomes are separate: the EH row is in its table, while the form's own row keeps
    // its empty address and the window remains marked as modified.
    EXPECT_EQ(testo(QStringLiteral("SELECT CodFiscale FROM MODULO_AE_EH WHERE IDMODULO_AE = 1")),
              QStringLiteral("01234567897"));
    EXPECT_FALSE(f.Cmd_EH.salva->enabled()) << "the row is no longer open";
    EXPECT_TRUE(colonna(QStringLiteral("EB_comune_DomFiscale")).isEmpty()) << "the form row refused";
    EXPECT_TRUE(f.datiModificati);
}

// Closing with Yes looks at both municipalities, the place of business
// first, each telling its own failure, and saves only when both pass.
TEST_F(BaseIVA, ClosingWithYesChecksBothMunicipalitiesPlaceOfBusinessFirst) {
    frm_41_ModuloIVA& f = apri();
    scrivi("TxtPrv(0)", QStringLiteral("RM"));
    scrivi("txt(5)", QStringLiteral("milano"));
    scrivi("TxtPrv(1)", QStringLiteral("RM"));
    scrivi("txt(11)", QStringLiteral("torino"));
    const auto prima = boxes->shown().size();
    // The answers are queued in the order in which the boxes must come: the question, then TORINO
    // for the place of business, then MILANO for the fiscal domicile. Here, unlike on saving with
    // the button, the first failure does not stop the second check.
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune TORINO"));
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune MILANO"));
    clic(f.cmd_Chiudi);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().size(), prima + 3) << "the question and one box per failure";
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(colonna(QStringLiteral("EB_comune_DomFiscale")).isEmpty());

    // One refused municipality alone keeps the window open too, by one box.
    scrivi("txt(11)", QStringLiteral("roma"));
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune MILANO"));
    clic(f.cmd_Chiudi);
    EXPECT_EQ(boxes->pending(), 0);
    // Three boxes from the first attempt plus the question and one failure from this one make
    // five.
    EXPECT_EQ(boxes->shown().size(), prima + 5);
    EXPECT_TRUE(f.loaded());

    scrivi("txt(5)", QStringLiteral("roma"));
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    clic(f.cmd_Chiudi);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_FALSE(f.loaded());
    // The window is unloaded by now, but colonna() reads the database and not the controls, so it
    // shows what the closing really saved.
    EXPECT_EQ(colonna(QStringLiteral("EB_comune_DomFiscale")), QStringLiteral("ROMA"));
    EXPECT_EQ(colonna(QStringLiteral("EB_comune_LuogoEsercizio")), QStringLiteral("ROMA"));
}

TEST_F(BaseIVA, AnnullaBringsBackTheRowsMarkedDeleted) {
    esegui(QStringLiteral("INSERT INTO MODULO_AE_ES (IDSoggetto, IDMODULO_AE, tipo_comunicazione, codFiscale) VALUES "
                          "(1, 1, 'A', 'RSSMRA80A01H501U')"));
    frm_41_ModuloIVA& f = apri();
    f.SSTab1->setTab(6);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    clic(f.Cmd_ES.cancella);
    clic(f.cmd_Annulla);
    EXPECT_FALSE(f.datiModificati);
    // Column 0 of a grid row carries its mark, and X stands for marked as deleted. The save after
    // this check proves that the queued deletion was dropped too and not just the mark.
    EXPECT_NE(f.Grid(1).textMatrix(1, 0), QStringLiteral("X"));
    clic(f.cmd_Salva);
    EXPECT_EQ(conta(QStringLiteral("MODULO_AE_ES")), 1);
}

TEST_F(BaseIVA, AStoredForeignStateShowsItsCodeWithoutOpeningTheRow) {
    // The description is looked up in TABELLA_STA by its code D, so the row holds the exact text
    // of the table and the window can find its way back from it to the code.
    esegui(QStringLiteral("INSERT INTO MODULO_AE_EF (IDLuogo, IDMODULO_AE, tipo_comunicazione, citta, stato_estero) VALUES "
                          "(1, 1, 'A', 'BERLINO', (SELECT DESCRIZIONE FROM TABELLA_STA WHERE CODICE = 'D'))"));
    frm_41_ModuloIVA& f = apri();
    f.SSTab1->setTab(3);
    f.Grid(5).setRow(1);
    f.SelezionaRiga(1);
    EXPECT_EQ(f.txtStato(2).text(), QStringLiteral("D"));
    // Filling in the code changes a box by program; if that counted as an edit, the grid would
    // lock and the panel's Ok would become enabled merely by looking at a row.
    EXPECT_TRUE(f.Grid(5).enabled()) << "showing the row opens no edit";
    EXPECT_FALSE(f.Cmd_EF.salva->enabled());
}

TEST_F(BaseIVA, AReadOnlyFilingOpensWithoutItsSaveButtons) {
    // Set before opening, because the message and the missing buttons belong to the opening of the
    // window.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    frm_41_ModuloIVA& f = apri();
    EXPECT_FALSE(f.cmd_Salva->isVisibleTo(&f));
    EXPECT_FALSE(f.Cmd_EE.aggiungi->isVisibleTo(&f));
    // A field is changed on purpose. No answer is queued for a question about changes, so the
    // window has to close on its own although its contents differ from the stored row.
    scrivi("txt(16)", QStringLiteral("A"));
    clic(f.cmd_Chiudi);
    EXPECT_FALSE(f.loaded()) << "closes without asking";
    globali().praticaNonModificabile = false;
}

}  // namespace
