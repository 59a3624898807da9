// Adding and removing forms in the workbench: the forms offered, their kinds
// and copies, the attached INT P under a UL form, and the removals with what
// hangs on them.

#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/Frm_6_GrModuliPratiche.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/filing/frm_62_CCIAA_nREA.h"
#include "desktop/filing/tests/Prova.h"

#include <gtest/gtest.h>

#include <functional>

using provapratiche::ProvaPratiche;

namespace {

// Each entry is cut at its first " - ", so an entry that begins "UL - " comes back as "UL". An
// entry without the separator would come back whole. The order of the list is kept, and the tests
// compare it too.
QStringList voci(Frm_6_GrModuliPratiche& d) {
    QStringList out;
    for (int i = 0; i < d.Lst->listCount(); ++i) out << d.Lst->list(i).section(QStringLiteral(" - "), 0, 0);
    return out;
}

// The separator is part of the match, so a code is never taken for a longer one that begins the
// same way. When nothing matches the selection stays as it was, with no failure here; a wrong
// choice shows only in the checks that follow.
void scegli(Frm_6_GrModuliPratiche& d, const QString& modello) {
    for (int i = 0; i < d.Lst->listCount(); ++i)
        if (d.Lst->list(i).startsWith(modello + QStringLiteral(" - "))) d.Lst->setListIndex(i);
}

}  // namespace

// The helpers go through the workbench's own click handlers and never write the rows themselves,
// so the database checks see what the handlers did.
class ModuliTest : public ProvaPratiche {
protected:
    // Selects a node as the user's click does.
    void seleziona(frm_4_GruppoModelliPratiche& b, const QString& chiave) {
        // The selection comes first, because the handler is given the tree's selected item. A text
        // Variant finds a node by key; elsewhere a number finds it by position.
        b.tvModuli->setSelectedItem(b.tvModuli->node(vb::Variant(chiave)));
        b.tvModuli_NodeClick(b.tvModuli->selectedItem());
    }
    // "Aggiungi modulo" with the dialog driven by azione.
    void aggiungi(frm_4_GruppoModelliPratiche& b, std::function<void(Frm_6_GrModuliPratiche&)> azione) {
        // The driver is registered before the menu click, since the dialog is modal and the click
        // returns only once it has closed. The action is captured by value, so the stored driver
        // holds its own copy.
        dialogs->driveModal(QStringLiteral("Frm_6_GrModuliPratiche"),
                            [azione](ui::Form& w) { azione(static_cast<Frm_6_GrModuliPratiche&>(w)); });
        b.mnu_aggungiModulo_Click();
    }
    // Counts all rows of the filing, the base form and the summary included, so a filing with
    // nothing added gives 2.
    long righe(long id) { return conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}); }
};

TEST_F(ModuliTest, SottoUnS1SiAggiungonoIModuliAmmessiUnaVoltaOPiuVolte) {
    const long id = pratica(QStringLiteral("2"), 10, 40);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    seleziona(banco, QStringLiteral("B"));
    // All the steps below run in one opening of the dialog, so each of them sees the list as the
    // previous addition left it.
    aggiungi(banco, [this](Frm_6_GrModuliPratiche& d) {
        EXPECT_EQ(voci(d), (QStringList{"S5", "INTERCALARE S", "INTERCALARE AA", "INTERCALARE P", "INTERCALARE IVA", "UL", "XX"}));
        EXPECT_GE(d.Lst->viewport()->width(), d.Lst->sizeHintForColumn(0)) << "the longest description shows whole";
        // A single-copy form locks the copies at one.
        d.txt->setText(QStringLiteral("3"));
        // The box was set to 3 beforehand, so the 1 read below can come only from choosing this
        // form.
        scegli(d, QStringLiteral("XX"));
        EXPECT_FALSE(d.txt->isEnabled());
        EXPECT_EQ(d.txt->text(), QStringLiteral("1"));
        d.Cmd->setValue(true);
        // A form allowed once leaves the list as soon as it is added, while UL, allowed several
        // times, is still offered after its own addition.
        EXPECT_FALSE(voci(d).contains(QStringLiteral("XX")));
        // Two UL openings at once; the kind is asked once (under S1: opening only).
        risposteRichiesta << 1;
        scegli(d, QStringLiteral("UL"));
        EXPECT_TRUE(d.txt->isEnabled());
        // The copies are typed after the choice, because choosing a form may rewrite the box, as
        // XX has just done.
        d.txt->setText(QStringLiteral("2"));
        d.Cmd->setValue(true);
        EXPECT_TRUE(voci(d).contains(QStringLiteral("UL")));
        // A cancelled kind adds nothing.
        scegli(d, QStringLiteral("S5"));
        // The only queued answer was used by UL, so this request finds none left, and the test
        // counts on that as a cancellation.
        d.Cmd->setValue(true);
        d.cmdChiudi->setValue(true);
    });
    // Two requests, one for UL and one for S5: XX has no kind to ask. This is an ASSERT because
    // the next lines index the list.
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[0], (QList<QPair<QString, QString>>{{QStringLiteral("Apertura"), QStringLiteral("1")}}));
    EXPECT_EQ(richieste[1], (QList<QPair<QString, QString>>{{QStringLiteral("Inizio Attività"), QStringLiteral("1")}}));
    // Base form, summary, one XX and two UL make 5; the cancelled S5 leaves no row.
    EXPECT_EQ(righe(id), 5);
    // The single answer 1 sets the opening flag on both copies.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_UL WHERE APERTURA_UL = True")), 2);
    // This is the XX row: no kind was asked for it, so tipoModulo holds -1, and it has no
    // sub-form.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'Z' AND "
                                   "tipoModulo = -1 AND ID_SottoModulo = 0 AND Annotazioni = ' '"),
                    {vb::Variant(id)}),
              1);
    // Each UL has the panels of the opening's rule set.
    const long pannelliUL = conta(QStringLiteral("SELECT COUNT(*) FROM Ctr_Detail INNER JOIN Ctr_Master ON "
                                                 "Ctr_Detail.CodiceControllo = Ctr_Master.CodiceControllo WHERE "
                                                 "Ctr_Master.CodiceModulo = '5' AND Ctr_Master.TipoModulo = 1 AND "
                                                 "Ctr_Master.CodiceModuloPadre = '2' AND Ctr_Detail.Coord_z = 0"));
    // Without this check an empty rule set would let the next comparison pass as 0 = 2 * 0.
    EXPECT_GT(pannelliUL, 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = '5'"),
                    {vb::Variant(id)}),
              2 * pannelliUL);
    // The filing is back in compilation, and the tree shows the new forms.
    EXPECT_EQ(conta(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 20);
    // One node for each row of the filing: the same 5 counted above.
    EXPECT_EQ(banco.tvModuli->nodeCount(), 5);
    EXPECT_TRUE(banco.registraVersione);
}

// A form this version has no panel rules for is added all the same; the user
// is told once, in plain words, and not again at every click on it.
TEST_F(ModuliTest, UnModuloSenzaRegoleSiAggiungeELoSiDiceUnaVoltaSola) {
    const long id = pratica(QStringLiteral("2"), 10, 40);
    // Panels are reached by joining Ctr_Detail to Ctr_Master, so with the master rows gone that
    // join finds none for UL. The rows go before the workbench opens, so it never works with them.
    esegui(QStringLiteral("DELETE FROM Ctr_Master WHERE CodiceModulo = '5'"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    seleziona(banco, QStringLiteral("B"));
    // One answer is queued although two copies are added: the notice belongs to the form, not to
    // each copy.
    boxes->answer(ui::vbOK, QStringLiteral("Il modulo UL fa parte della pratica, ma questa versione del programma non ne "
                                           "conosce ancora i riquadri"));
    aggiungi(banco, [this](Frm_6_GrModuliPratiche& d) {
        risposteRichiesta << 1;
        scegli(d, QStringLiteral("UL"));
        d.txt->setText(QStringLiteral("2"));
        d.Cmd->setValue(true);
        d.cmdChiudi->setValue(true);
    });
    // Nothing pending means the notice did appear; one box shown means it was not repeated for the
    // second copy.
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND CodiceModulo = '5'"),
                    {vb::Variant(id)}),
              2);
    // Nodes are numbered from 1. The loop clicks every node, both UL copies included, and the
    // count of boxes must stay at 1.
    for (int i = 1; i <= banco.tvModuli->nodeCount(); ++i) {
        banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(i)));
        banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
    }
    EXPECT_EQ(boxes->shown().size(), 1) << "clicking the forms tells nothing more";
}

TEST_F(ModuliTest, UnULDiModificaChiedeCameraEREAESottoAlULSiAllegaLIntercalareP) {
    // An R filing for a change of activity, whose header lacks chamber and REA.
    const long id = pratica(QStringLiteral("R"), 10, 20);
    // With tipoModulo 2 on its base row the R filing is a change. That is why fewer forms are
    // offered below than under S1, and why the UL offers three kinds instead of the opening alone.
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET tipoModulo = 2 WHERE IDPratica = ? AND moduloBase = True"), {vb::Variant(id)});
    esegui(QStringLiteral("UPDATE PRATICHE SET CCIAA = Null WHERE IDPratica = ?"), {vb::Variant(id)});
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    seleziona(banco, QStringLiteral("B"));
    aggiungi(banco, [this](Frm_6_GrModuliPratiche& d) {
        EXPECT_EQ(voci(d), (QStringList{"S5", "INTERCALARE P", "INTERCALARE IVA", "UL", "XX"}));
        risposteRichiesta << 2;
        scegli(d, QStringLiteral("UL"));
        d.txt->setText(QStringLiteral("1"));
        // The warning and the chamber window both come up while d.Cmd is being handled, so their
        // answers have to be ready before that button is pressed.
        boxes->answer(ui::vbOK, QStringLiteral("Non sono stati inseriti il Nr. R.E.A. o la Posizione (sigla pv) della sede"));
        dialogs->driveModal(QStringLiteral("frm_62_CCIAA_nREA"), [](ui::Form& w) {
            auto& c = static_cast<frm_62_CCIAA_nREA&>(w);
            // Only the chamber is chosen and the REA number is left out, which is why numeroREA is
            // expected to be Null below.
            c.cmbCCIAA->setBoundText(QStringLiteral("NA"));
            c.Cmd->setValue(true);
        });
        d.Cmd->setValue(true);
        d.cmdChiudi->setValue(true);
    });
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].size(), 3);
    const long ul = conta(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = '5'"),
                          {vb::Variant(id)});
    // The chamber chosen in the small window is written in two places: in the new UL row here, and
    // in the filing itself in the next check.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_UL WHERE IDModuloUL = ? AND MODIFICA_UL = True AND CCIAAdi = 'NA' "
                                   "AND numeroREA IS NULL"),
                    {vb::Variant(ul)}),
              1);
    EXPECT_EQ(valore(QStringLiteral("SELECT CCIAA FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toText(),
              QStringLiteral("NA"));

    // Three INT P attached to the UL.
    const int modxUL = conta(QStringLiteral("SELECT IDModxPratica FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = '5'"),
                             {vb::Variant(id)});
    // The node's key takes two different numbers: the row's number within the filing (modxUL) and
    // the form's key in its own table (ul).
    seleziona(banco, ChiaviAlbero::chiaveModulo(id, modxUL, ul));
    aggiungi(banco, [this](Frm_6_GrModuliPratiche& d) {
        EXPECT_EQ(voci(d), QStringList{QStringLiteral("INTERCALARE P")});
        risposteRichiesta << 1;
        d.Lst->setListIndex(0);
        d.txt->setText(QStringLiteral("3"));
        d.Cmd->setValue(true);
        d.cmdChiudi->setValue(true);
    });
    // An attached form repeats the UL's key in IDModulo, points to the UL's row through
    // IDPadreModPrat and has its own key in ID_SottoModulo. The three rows therefore differ in
    // ID_SottoModulo, not in IDModulo.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'P' AND "
                                   "IDPadreModPrat = ? AND IDModulo = ? AND ID_SottoModulo > 0"),
                    {vb::Variant(id), vb::Variant(modxUL), vb::Variant(ul)}),
              3);
    // The kind is answered once and applies to all three copies.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTP WHERE NUOVAPERSONA = True")), 3);
    EXPECT_EQ(banco.tvModuli->node(vb::Variant(ChiaviAlbero::chiaveModulo(id, modxUL, ul)))->children(), 3);

    // Any other form takes no attachment: the dialog says so and does not open.
    seleziona(banco, ChiaviAlbero::chiaveModulo(id, 2, id * 100));
    boxes->answer(ui::vbOK, QStringLiteral("Il modulo selezionato non può avere moduli allegati!"));
    // The menu handler is called directly, without aggiungi, because no dialog is expected and a
    // driver would be left waiting.
    banco.mnu_aggungiModulo_Click();
}

TEST_F(ModuliTest, EliminareUnModuloTogliePureQuelloCheGliEAllegato) {
    const long id = pratica(QStringLiteral("2"), 10, 40);
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL) VALUES (20)"));
    // The filing already has rows 1 and 2, so the UL with key 20 takes row 3, with no sub-form and
    // no parent.
    rigaAlbero(id, 3, QStringLiteral("5"), 20, 0, 0, 1);
    // The first pass writes INT P 30 on row 4 with office 300, the second INT P 31 on row 5 with
    // office 301. Both hang on row 3 and carry the UL's key 20.
    for (int i = 0; i < 2; ++i) {
        esegui(QStringLiteral("INSERT INTO MODULO_INTP (IDMODULO_INTP) VALUES (?)"), {vb::Variant(30 + i)});
        esegui(QStringLiteral("INSERT INTO MODULO_INTP_3_7_CARICHE (IDCarica, IDMODULO_INTP) VALUES (?, ?)"),
               {vb::Variant(300 + i), vb::Variant(30 + i)});
        rigaAlbero(id, 4 + i, QStringLiteral("P"), 20, 30 + i, 3, 1);
    }
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    // The panels must exist before the removals, or the later counts of zero would prove nothing.
    ASSERT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = 'P'"),
                    {vb::Variant(id)}),
              0);

    // The summary of documents cannot be removed.
    seleziona(banco, ChiaviAlbero::chiaveModulo(id, 2, id * 100));
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione il modulo di Riepilogo non puo essere eliminato"));
    banco.mnu_eliminaModulo_Click();
    // Rows 1 to 5 are all still there after the refusal.
    EXPECT_EQ(righe(id), 5);

    // One attached INT P: its row, details, panels and tree row.
    seleziona(banco, ChiaviAlbero::chiaveSottoModulo(31, 5));
    // Nothing hangs on INT P 31, so one confirmation is enough; the UL below asks a second
    // question.
    boxes->answer(ui::vbYes, QStringLiteral("Attenzione stai per eliminare il modulo:"));
    banco.mnu_eliminaModulo_Click();
    EXPECT_EQ(righe(id), 4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTP WHERE IDMODULO_INTP = 31")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTP_3_7_CARICHE WHERE IDMODULO_INTP = 31")), 0);
    // The panels are looked up by the attached form's own key 31, not by the UL's key 20 that its
    // row in MODULI_X_PRATICHE carries.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = 31"),
                    {vb::Variant(id)}),
              0);
    EXPECT_EQ(conta(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 20);
    // The selected node no longer exists, so the selection goes to the base form.
    EXPECT_EQ(banco.tvModuli->selectedItem()->key(), QStringLiteral("B"));

    // The UL with the other INT P: No keeps both, Yes removes both.
    const QString ul = ChiaviAlbero::chiaveModulo(id, 3, 20);
    seleziona(banco, ul);
    // The two questions come in this order: first the confirmation, then the one about the
    // attached forms. A No to the second cancels the whole removal.
    boxes->answer(ui::vbYes, QStringLiteral("CONFERMI?"));
    boxes->answer(ui::vbNo, QStringLiteral("ha dei moduli gia associati"));
    banco.mnu_eliminaModulo_Click();
    EXPECT_EQ(righe(id), 4);
    seleziona(banco, ul);
    boxes->answer(ui::vbYes, QStringLiteral("CONFERMI?"));
    boxes->answer(ui::vbYes, QStringLiteral("ha dei moduli gia associati"));
    banco.mnu_eliminaModulo_Click();
    // The UL and INT P 30 go together, 4 - 2 = 2, which leaves the base form and the summary.
    EXPECT_EQ(righe(id), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTP")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_UL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo IN ('5', 'P')"),
                    {vb::Variant(id)}),
              0);
    EXPECT_EQ(banco.tvModuli->nodeCount(), 2);

    // The base form: No closes the workbench and keeps the filing; Yes removes it.
    seleziona(banco, QStringLiteral("B"));
    boxes->answer(ui::vbYes, QStringLiteral("CONFERMI?"));
    boxes->answer(ui::vbNo, QStringLiteral("è un modulo base ed ha dei moduli gia associati"));
    banco.mnu_eliminaModulo_Click();
    EXPECT_FALSE(bancoDiLavoroAperto());
    EXPECT_EQ(righe(id), 2);
    // The workbench has closed, so the filing is opened again and the new reference is used from
    // here on; banco is not touched any more.
    frm_4_GruppoModelliPratiche& riaperto = apriBanco(id);
    seleziona(riaperto, QStringLiteral("B"));
    boxes->answer(ui::vbYes, QStringLiteral("CONFERMI?"));
    boxes->answer(ui::vbYes, QStringLiteral("è un modulo base"));
    riaperto.mnu_eliminaModulo_Click();
    EXPECT_FALSE(bancoDiLavoroAperto());
    // Removing the base form removes the filing itself: its own row, its form rows, the S1 with
    // key 10 and the summary's documents.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 0);
    EXPECT_EQ(righe(id), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1 WHERE IDMODULO_S1 = 10")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_RP")), 0);
}

// The number of copies typed or pasted beside the spin control is bounded
// as the spin control is: beyond 100 nothing is asked or written.
struct CasoCopie {
    // The text as typed, read as UTF-8.
    const char* testo;
    // Rows expected beyond those the filing already had.
    long aggiunte;
    // True when the notice about the bounds is expected; the kind is then never asked.
    bool rifiutato;
};

class CopieModuloTest : public ModuliTest, public ::testing::WithParamInterface<CasoCopie> {};

TEST_P(CopieModuloTest, IlNumeroDiCopieStaNeiLimitiDelContatore) {
    const CasoCopie c = GetParam();
    const long id = pratica(QStringLiteral("2"), 10, 40);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    seleziona(banco, QStringLiteral("B"));
    // Only the answer this case needs is queued: the notice for a refusal, the kind otherwise. A
    // notice that never came would stay pending and fail the check below.
    if (c.rifiutato)
        boxes->answer(ui::vbOK, QStringLiteral("Il numero di allegati deve essere compreso tra 1 e 100."));
    else
        risposteRichiesta << 1;
    const long prima = righe(id);
    aggiungi(banco, [&](Frm_6_GrModuliPratiche& d) {
        scegli(d, QStringLiteral("UL"));
        d.txt->setText(QString::fromUtf8(c.testo));
        d.Cmd->setValue(true);
        d.cmdChiudi->setValue(true);
    });
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(richieste.size(), c.rifiutato ? 0 : 1) << "the kind is asked only for copies within the bounds";
    // The difference leaves out the base form and the summary: with "3" the count goes from 2 to
    // 5, hence 3.
    EXPECT_EQ(righe(id) - prima, c.aggiunte);
    for (ui::Form* f : ui::forms()) EXPECT_NE(f->name(), QStringLiteral("frm_204_caricamento")) << "the counter is closed";
}

// 101 is the first whole number past the limit, and "10000.50" is a text the spin control could
// not produce by itself.
INSTANTIATE_TEST_SUITE_P(Copie, CopieModuloTest,
                         ::testing::Values(CasoCopie{"10000.50", 0, true}, CasoCopie{"101", 0, true},
                                           CasoCopie{"3", 3, false}, CasoCopie{"0", 0, false}));
