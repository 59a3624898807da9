// The workbench of one filing: opening under the network lock, the tree of
// forms and its keys, the panel list, the read-only switch of the produced
// states, the opening of form windows, the header and the version stamp.

#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/FabbricaFinestre.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/filing/frm_62_CCIAA_nREA.h"
#include "desktop/filing/tests/Prova.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "platform/com/Registro.h"
#include "platform/ui/Form.h"
#include "platform/win/File.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using provapratiche::ProvaPratiche;

namespace {

// The network component: answers as told and records its calls.
class ReteDiProva : public com::DispatchObject {
public:
    // The two answers are copied when the component is built, while the call list is a pointer to
    // the test's own list, which must outlive the component. Each call adds one entry, such as
    // "Apertura 7" for filing 7, so a test can check the order of the calls as well as their
    // number.
    ReteDiProva(bool apre, bool chiude, QStringList* chiamate) {
        addMethod(QStringLiteral("Init"), [chiamate](com::Args&) {
            *chiamate << QStringLiteral("Init");
            return vb::Variant();
        });
        addMethod(QStringLiteral("NotificaAperturaPratica"), [apre, chiamate](com::Args& a) {
            *chiamate << QStringLiteral("Apertura ") + a[0].toText();
            return vb::Variant(apre);
        });
        addMethod(QStringLiteral("NotificaChiusuraPratica"), [chiude, chiamate](com::Args& a) {
            *chiamate << QStringLiteral("Chiusura ") + a[0].toText();
            return vb::Variant(chiude);
        });
    }
};

}  // namespace

// Adds nothing to ProvaPratiche. In these tests pratica("2", 10) makes a filing whose base form
// has catalogue code 2 and form row 10, and boxes->answer() queues the reply to a message box
// before the step that shows it.
class BancoTest : public ProvaPratiche {};

// ---- keys of the tree of forms ------------------------------------------------

TEST(ChiaviAlberoTest, OgniChiaveSiRileggeComeEStataScritta) {
    using namespace ChiaviAlbero;
    // A form's key holds the filing, the row that ties the form to the filing, and the form's own
    // row: 12, 3 and 45 give M_12_3.45. An attached form's key has the form's own row first and
    // the tying row after the dot: 7 and 5 give S_7.5.
    EXPECT_EQ(chiaveModulo(12, 3, 45), QStringLiteral("M_12_3.45"));
    EXPECT_EQ(chiaveSottoModulo(7, 5), QStringLiteral("S_7.5"));
    const Chiave m = leggi(QStringLiteral("M_12_3.45"));
    EXPECT_EQ(m.tipo, Tipo::modulo);
    EXPECT_EQ(m.idPratica, 12);
    EXPECT_EQ(m.idModxPratica, 3);
    EXPECT_EQ(m.idModulo, 45);
    // idRiga() hides the different order of the two kinds of key. It gives the row of the form
    // itself, which is 45, after the dot, in M_12_3.45 and 7, before the dot, in S_7.5.
    EXPECT_EQ(m.idRiga(), 45);
    const Chiave s = leggi(QStringLiteral("S_7.5"));
    EXPECT_EQ(s.tipo, Tipo::sottoModulo);
    EXPECT_EQ(s.idSottoModulo, 7);
    EXPECT_EQ(s.idModxPratica, 5);
    EXPECT_EQ(s.idRiga(), 7);
    // The base form's key is a bare letter with no row numbers in it, so it is read back through
    // lettera().
    EXPECT_EQ(leggi(QStringLiteral("B")).lettera(), QStringLiteral("B"));
    // Each string breaks one rule: no text, no part after the dot, a letter where a number
    // belongs, no dot, an empty number, an unknown first letter, and a character left over at the
    // end. A broken key must give no kind at all, not a half-read one that could open the wrong
    // row.
    for (const char* rotta : {"", "M_12_3", "M_a_3.4", "S_7", "S_.5", "X_1_2.3", "M_1_2.3x"})
        EXPECT_EQ(leggi(QString::fromLatin1(rotta)).tipo, Tipo::nessuno) << rotta;
    // The form's name is what stands between the brackets of the node's text. A text without
    // brackets gives an empty string and not the whole text.
    EXPECT_EQ(modelloDaTesto(QStringLiteral("3 - (INTERCALARE P)  - ALFA")), QStringLiteral("INTERCALARE P"));
    EXPECT_EQ(modelloDaTesto(QStringLiteral("senza parentesi")), QString());
}

TEST_F(BancoTest, LAlberoMetteOgniModuloSottoIlSuoGenitoreConLeSueChiavi) {
    // The filing comes with two rows already in its tree: the base form, and an RP in row 2 whose
    // form row is the filing's number times 100. With the four rows added below the tree has six
    // nodes.
    const long id = pratica(QStringLiteral("2"), 10);
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL, APERTURA_UL, codiceProvincia_UL_daModificare, comune_UL_daModificare, "
                          "via_UL_daModificare, nrCivico_UL_daModificare) VALUES (20, False, 'RM', 'ROMA', 'VIA PO', '3')"));
    rigaAlbero(id, 3, QStringLiteral("5"), 20, 0, 0, 2);
    esegui(QStringLiteral("INSERT INTO MODULO_INTP (IDMODULO_INTP, personaFisica, denominazioneSocieta1) VALUES (30, False, "
                          "'ALFA SRL')"));
    // Row 4 hangs from row 3. The 20 is the UL it belongs to, 30 is the INT P's own row and 3 is
    // the parent's row in the filing, so its key is S_30.4 and it sits under the UL, not under B.
    rigaAlbero(id, 4, QStringLiteral("P"), 20, 30, 3, 1);
    esegui(QStringLiteral("INSERT INTO MODULO_INTP (IDMODULO_INTP, personaFisica, cognome, Nome) VALUES (31, True, 'Neri', "
                          "'Ugo')"));
    // With no attached row and no parent row (both 0) the same kind of form hangs straight from
    // the base form and gets an M key, built from rows 5 and 31.
    rigaAlbero(id, 5, QStringLiteral("P"), 31, 0, 0, 1);
    esegui(QStringLiteral("INSERT INTO MODULO_S5 (IDMODULO_S5) VALUES (40)"));
    rigaAlbero(id, 6, QStringLiteral("C"), 40, 0, 0, 3);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    ui::TreeView& t = *banco.tvModuli;
    ASSERT_EQ(t.nodeCount(), 6);
    EXPECT_EQ(t.node(vb::Variant(1))->key(), QStringLiteral("B"));
    EXPECT_EQ(t.node(vb::Variant(1))->text(), QStringLiteral("1 - (S1) DESCRIZIONE 2   "));
    // Collects the keys of a node's direct children in the order shown, so that the checks below
    // cover both the place of each form and its order among its siblings.
    auto figli = [&](const QString& chiave) {
        QStringList out;
        for (ui::Node* n : t.node(vb::Variant(chiave))->childNodes()) out << n->key();
        return out;
    };
    const QString ul = ChiaviAlbero::chiaveModulo(id, 3, 20);
    // Under the base form by catalogue rank (S5, UL, INT P, RP), each numbered
    // before the forms attached to it.
    EXPECT_EQ(figli(QStringLiteral("B")),
              (QStringList{ChiaviAlbero::chiaveModulo(id, 6, 40), ul, ChiaviAlbero::chiaveModulo(id, 5, 31),
                           ChiaviAlbero::chiaveModulo(id, 2, id * 100)}));
    EXPECT_EQ(figli(ul), QStringList{ChiaviAlbero::chiaveSottoModulo(30, 4)});
    // The leading number comes from the walk through the tree, not from the row in the filing. S5
    // is row 6 but number 2, the UL is number 3, the INT P under it number 4, the other INT P
    // number 5, and the RP, row 2, is number 6. The ending follows the form's type: type 2 of a UL
    // reads MODIFICA.
    EXPECT_EQ(t.node(vb::Variant(ul))->text(), QStringLiteral("3 - (UL)  - RM - ROMA - VIA PO - 3    MODIFICA"));
    EXPECT_EQ(t.node(vb::Variant(ChiaviAlbero::chiaveSottoModulo(30, 4)))->text(),
              QStringLiteral("4 - (INTERCALARE P)  - ALFA SRL    NUOVA PERSONA"));
    // With personaFisica true the text is made of cognome and Nome. The other INT P has it false
    // and shows denominazioneSocieta1.
    EXPECT_EQ(t.node(vb::Variant(ChiaviAlbero::chiaveModulo(id, 5, 31)))->text(),
              QStringLiteral("5 - (INTERCALARE P)  - Neri - Ugo    NUOVA PERSONA"));
    EXPECT_EQ(t.node(vb::Variant(ChiaviAlbero::chiaveModulo(id, 6, 40)))->text(),
              QStringLiteral("2 - (S5)  -  CESSAZIONE ATTIVITÀ"));
    EXPECT_EQ(t.node(vb::Variant(ChiaviAlbero::chiaveModulo(id, 2, id * 100)))->text(),
              QStringLiteral("6 - (RP) RIEPILOGO   "));
    EXPECT_EQ(t.node(vb::Variant(ChiaviAlbero::chiaveSottoModulo(30, 4)))->image().toLong(), 3);
    // Opening leaves the base form highlighted without any click, so the commands that work on the
    // chosen form have one from the start.
    EXPECT_EQ(t.selectedItem(), t.node(vb::Variant(1)));
    EXPECT_TRUE(log.last().contains(QStringLiteral("Ordina Moduli Eseguita IDPratica:") + QString::number(id)));
}

// ---- the network lock -----------------------------------------------------------

TEST_F(BancoTest, ConLaReteLaPraticaSiApreSoloSeLaReteLaConcede) {
    // The factory below captures apre by reference, so changing it to true later changes the
    // answer of the next component built. The closing answer is false throughout.
    QStringList chiamate;
    bool apre = false;
    com::registerClass(QStringLiteral("Net.clsRete"),
                       [&] { return std::make_shared<ReteDiProva>(apre, false, &chiamate); });
    const long id = pratica(QStringLiteral("2"), 10);
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aprire la pratica ") + QString::number(id) + QStringLiteral(" in rete."));
    apriBanco(id);
    // A refused opening must leave no workbench loaded, or the user could work on a filing that
    // another workstation holds.
    EXPECT_FALSE(bancoDiLavoroAperto());
    apre = true;
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    EXPECT_TRUE(banco.loaded());
    // The component refuses to release the filing. The user is told that it stayed locked, but the
    // window closes all the same and the current filing goes back to 0.
    boxes->answer(ui::vbOK, QStringLiteral("è rimasta bloccata!"));
    banco.unload();
    // The factory refers to this test's local variables, so it must not stay registered when the
    // test ends.
    com::unregisterClass(QStringLiteral("Net.clsRete"));
    // Each notice has its own Init before it. The refused opening is not followed by a closing
    // notice, since that filing was never held.
    EXPECT_EQ(chiamate, (QStringList{"Init", QStringLiteral("Apertura %1").arg(id), "Init", QStringLiteral("Apertura %1").arg(id),
                                     "Init", QStringLiteral("Chiusura %1").arg(id)}));
    EXPECT_EQ(globali().idPraticaCorrente, 0);
}

// ---- the read-only switch of the produced states ----------------------------------

struct CasoStato {
    // The state, the folder's ending and the signature flag set the scene before the opening. The
    // fields after them are what the workbench has to show for it.
    int stato;
    const char* cartella;  // the output folder's ending ("" none)
    // Puts ABC12345.sig into the folder. It has no effect when cartella is empty, because there is
    // no folder to hold the file.
    bool sig;
    bool sola;             // read-only afterwards
    const char* banner;    // after the code
    // Expected visibility of cmdScaricoPratica, cmdNuovoScarico, cmdControlla and
    // cmdCancellaScarico, in that order. State 50 skips these checks.
    bool avvia, nuovoCodice, gestione, cancella;
};

class StatoScaricoTest : public ProvaPratiche, public ::testing::WithParamInterface<CasoStato> {};

// Runs once for each row of the table below. The database state and the output folder are prepared
// first, because the read-only switch, the frame's caption and the buttons are checked straight
// after the opening, with no other action.
TEST_P(StatoScaricoTest, LoStatoDecideSolaLetturaBannerEPulsanti) {
    const CasoStato& c = GetParam();
    const long id = pratica(QStringLiteral("2"), 10, c.stato, QStringLiteral("ABC12345"));
    const QString dati = unita.path() + QStringLiteral("/SPEDIX/DATI");
    QDir().mkpath(dati);
    if (*c.cartella) {
        // The folder is named after the filing's code with the output's ending: code ABC12345 and
        // ending U3A give ABC12345.U3A.
        QDir().mkpath(dati + QStringLiteral("/ABC12345.") + QLatin1String(c.cartella));
        if (c.sig) QFile(dati + QStringLiteral("/ABC12345.") + QLatin1String(c.cartella) + QStringLiteral("/ABC12345.sig")).open(QIODevice::WriteOnly);
    }
    // For the other states the flag starts false, so a read-only result can only come from the
    // opening itself and not from an earlier test.
    globali().praticaNonModificabile = c.stato == 50;  // a state outside both groups keeps what it was
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    if (c.stato == 50) {
        EXPECT_TRUE(globali().praticaNonModificabile);
        EXPECT_TRUE(banco.mnu_aggungiModulo->enabled());
    } else {
        EXPECT_EQ(globali().praticaNonModificabile, c.sola);
        EXPECT_EQ(banco.mnu_aggungiModulo->enabled(), !c.sola);
        EXPECT_EQ(banco.mnuValidazione->enabled(), !c.sola);
    }
    EXPECT_EQ(banco.Frm->caption(), c.stato == 50 ? QStringLiteral("Scarico pratica") : QString::fromUtf8(c.banner));
    if (c.stato != 50) {
        EXPECT_EQ(banco.cmdScaricoPratica->visible(), c.avvia);
        EXPECT_EQ(banco.cmdNuovoScarico->visible(), c.nuovoCodice);
        EXPECT_EQ(banco.cmdControlla->visible(), c.gestione);
        EXPECT_EQ(banco.cmdCancellaScarico->visible(), c.cancella);
        // The signatory's box follows the read-only switch, while box 0 stays disabled even for a
        // filing that can be edited.
        EXPECT_EQ(banco.txt(11).isEnabled(), !c.sola);
        EXPECT_FALSE(banco.txt(0).isEnabled());  // changed only through the registry
    }
    EXPECT_EQ(banco.caption(), QStringLiteral("(4) PRATICA %1 - CODICE ZELVO ABC12345").arg(id));
}

INSTANTIATE_TEST_SUITE_P(
    Stati, StatoScaricoTest,
    ::testing::Values(
        CasoStato{20, "", false, false, "Pratica DA SCARICARE con codice: ABC12345", true, false, false, false},
        CasoStato{0, "", false, false, "Pratica DA SCARICARE con codice: ABC12345", true, false, false, false},
        CasoStato{40, "", false, false, "Pratica DA SCARICARE con codice: ABC12345", true, false, false, false},
        CasoStato{20, "U3A", false, false, "Pratica DA SCARICARE con codice: ABC12345", false, true, false, true},
        CasoStato{110, "U3A", false, true, "Pratica SCARICATA con codice: ABC12345", false, true, true, true},
        CasoStato{130, "U3A", false, true, "Pratica SCARICATA con codice: ABC12345 - Parcheggiata da Varnisol", false, true,
                  true, true},
        CasoStato{120, "U3A", false, true, "Pratica SCARICATA con codice: ABC12345 - Scarico su floppy già avvenuto", false,
                  true, true, false},
        CasoStato{140, "BAK", true, true, "Pratica SCARICATA con codice: ABC12345 - Deposito telematico già avvenuto", false,
                  true, false, false},
        CasoStato{140, "BAK", false, true, "Pratica SCARICATA con codice: ABC12345 - Scarico eliminato da Varnisol", false,
                  true, false, false},
        CasoStato{60, "", false, true, "Pratica SCARICATA con codice: ABC12345", false, true, false, false},
        CasoStato{70, "U3A", false, true, "Pratica SCARICATA con codice: ABC12345", false, true, true, true},
        CasoStato{100, "U3A", false, true, "Pratica SCARICATA con codice: ABC12345", false, true, true, true},
        CasoStato{135, "U3A", false, true, "Pratica SCARICATA con codice: ABC12345", false, true, true, true},
        CasoStato{150, "U3A", false, true, "Pratica SCARICATA con codice: ABC12345 - Scarico eliminato da Varnisol", false,
                  true, false, false},
        CasoStato{50, "", false, false, "", false, false, false, false}));

TEST_F(BancoTest, UnaPraticaScaricataSenzaCartellaLoDiceEUnNuovoCodiceLaRiapre) {
    const long id = pratica(QStringLiteral("2"), 10, 60, QStringLiteral("ABC12345"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    EXPECT_TRUE(banco.lblInfo->visible());
    // The folder as this system spells it, never a drive letter.
    EXPECT_EQ(banco.lblInfo->caption(), QStringLiteral("La pratica è già scaricata ma non esiste la corrispettiva sotto-cartella "
                                                       "di scarico nella cartella: ") +
                                            unita.path() + QStringLiteral("/SPEDIX/DATI"));
    // Both replies are queued before the click, because the two boxes come up while the click's
    // handler is still running.
    boxes->answer(ui::vbYes, QStringLiteral("Hai richiesto un NUOVO SCARICO!"));
    boxes->answer(ui::vbOK, QStringLiteral("Ora si può procedere"));
    // Setting a button's value to true runs its click handler, here and in the tests below.
    banco.cmdNuovoScarico->setValue(true);
    const QString codice = valore(QStringLiteral("SELECT CodiceZelvo FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toText();
    EXPECT_NE(codice, QStringLiteral("ABC12345"));
    EXPECT_EQ(conta(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 20);
    // The two summary rows of the RP carry the code in their file names. Both have to follow the
    // new code, or they would name files of the earlier output.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_RP WHERE nomeFile IN (?, ?)"),
                    {codice + QStringLiteral(".U3T"), codice + QStringLiteral(".PDF")}),
              2);
    // The filing went from state 60 back to 20, so the read-only flag is lifted and the output is
    // offered again in the same window, without reopening the filing.
    EXPECT_FALSE(globali().praticaNonModificabile);
    EXPECT_TRUE(banco.cmdScaricoPratica->visible());
}

// "Cancella" of a ready filing's output: the state says produced, no longer
// ready to send, and the frame names the real folder that is missing.
TEST_F(BancoTest, CancellaLoScaricoDiUnaPraticaDaSpedireLaRiportaAScaricata) {
    const long id = pratica(QStringLiteral("2"), 10, 100, QStringLiteral("ABC12345"));
    const QString cartella = unita.path() + QStringLiteral("/SPEDIX/DATI/ABC12345.U3A");
    QDir().mkpath(cartella);
    // Opening for writing creates an empty file, and the temporary object closes it at once. The
    // deletion therefore has to remove a folder that has something in it.
    QFile(cartella + QStringLiteral("/ABC12345.U3T")).open(QIODevice::WriteOnly);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    ASSERT_TRUE(banco.cmdCancellaScarico->visible());
    boxes->answer(ui::vbYes, QStringLiteral("Procedendo saranno cancellati"));
    banco.cmdCancellaScarico->setValue(true);
    EXPECT_FALSE(QFileInfo::exists(cartella));
    // State 100 becomes 110 and not 20. In the table above 110 is still a read-only state, so
    // deleting the output does not make the filing editable; that takes a new code, whose button
    // is checked at the end.
    EXPECT_EQ(conta(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 110);
    EXPECT_TRUE(banco.lblInfo->visible());
    EXPECT_TRUE(banco.lblInfo->caption().endsWith(QStringLiteral(": ") + unita.path() + QStringLiteral("/SPEDIX/DATI")))
        << banco.lblInfo->caption().toStdString();
    EXPECT_TRUE(banco.cmdNuovoScarico->visible());
}

// The notice box tells the filing in hand each time the workbench opens on
// one, and agrees with the line below it after "Cancella".
TEST_F(BancoTest, IlRiquadroRossoRaccontaLaPraticaInMano) {
    const QString dati = unita.path() + QStringLiteral("/SPEDIX/DATI");
    // The three filings pass through the workbench in turn: one in state 20 with a leftover output
    // folder, one in state 100 with its output, and one in state 20 with no folder at all. The
    // last has nothing to report, so it shows whether an earlier notice is left behind.
    const long vecchia = pratica(QStringLiteral("2"), 10, 20, QStringLiteral("ABC12345"));
    const long scaricata = pratica(QStringLiteral("2"), 11, 100, QStringLiteral("DEF67890"));
    const long nuova = pratica(QStringLiteral("2"), 12, 20, QStringLiteral("GHI13579"));
    QDir().mkpath(dati + QStringLiteral("/ABC12345.U3A"));
    QDir().mkpath(dati + QStringLiteral("/DEF67890.U3A"));
    QFile(dati + QStringLiteral("/DEF67890.U3A/DEF67890.U3T")).open(QIODevice::WriteOnly);
    const QString giaScaricata = QStringLiteral("Per questa pratica è gia avvenuto uno scarico.");

    frm_4_GruppoModelliPratiche& banco = apriBanco(vecchia);
    ASSERT_TRUE(banco.txtInfo->visible());
    // The notice has several lines separated by \r\n, and this check takes the first of them.
    EXPECT_EQ(banco.txtInfo->text().section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("Nella cartella ") + dati + QStringLiteral(" esiste uno scarico con questo stesso codice Zelvo ABC12345."));
    banco.unload();

    // The result can be ignored: the workbench is one window for the whole run, so banco still
    // refers to it after it was unloaded and opened on another filing.
    apriBanco(scaricata);
    ASSERT_TRUE(banco.txtInfo->visible());
    EXPECT_TRUE(banco.txtInfo->text().startsWith(giaScaricata)) << banco.txtInfo->text().toStdString();
    boxes->answer(ui::vbYes, QStringLiteral("Procedendo saranno cancellati"));
    banco.cmdCancellaScarico->setValue(true);
    ASSERT_TRUE(banco.lblInfo->visible()) << "the folder is gone";
    // After the deletion the notice still says that an output was made, which stays true, but it
    // may no longer say that one exists, since the line below it reports the folder as missing.
    EXPECT_TRUE(banco.txtInfo->text().startsWith(giaScaricata)) << banco.txtInfo->text().toStdString();
    EXPECT_FALSE(banco.txtInfo->text().contains(QStringLiteral("esiste uno scarico")));
    banco.unload();

    apriBanco(nuova);
    // The box was visible for the two filings before this one, so the opening has to hide it and
    // not just leave it alone.
    EXPECT_FALSE(banco.txtInfo->visible()) << banco.txtInfo->text().toStdString();
    banco.unload();
}

// ---- the panel list ------------------------------------------------------------------

TEST_F(BancoTest, LaListaDeiRiquadriMostraStatiEAccettaSoloLeSpunteAmmesse) {
    const long id = pratica(QStringLiteral("2"), 10);
    // Adds one panel to the base form, which is form row 10 with code 2. The number r serves as
    // the panel's id, its sort key and part of its text, so panel 3 is listed third, reads RIQ 3
    // and has the key B3.
    auto stato = [&](int r, bool daCompilare, bool esaminato, bool inizializzata, bool obbligatorio, bool vietato = false) {
        esegui(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, orderKey, "
                              "DescrizioneRiquadro, daCompilare, Esaminato, Inizializzata, Obbligatorio, vietato) VALUES (?, 10, "
                              "'2', ?, ?, ?, ?, ?, ?, ?, ?)"),
               {vb::Variant(id), vb::Variant(r), vb::Variant(r), QStringLiteral("RIQ %1").arg(r), vb::Variant(daCompilare),
                vb::Variant(esaminato), vb::Variant(inizializzata), vb::Variant(obbligatorio), vb::Variant(vietato)});
    };
    stato(1, true, true, false, true);    // mandatory
    stato(2, false, false, false, false); // never examined
    stato(3, true, true, true, false);    // holds data
    stato(4, true, true, false, false);   // examined, empty, optional
    stato(5, true, true, false, false, true);  // forbidden: never listed
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    // The handler is called directly, as a click on the node would do. It fills the panel list for
    // that node, and the base form's code is expected in the global state afterwards.
    banco.tvModuli_NodeClick(banco.tvModuli->node(vb::Variant(QStringLiteral("B"))));
    ui::TreeView& r = *banco.TvRiquadri;
    // Five panels were added, and the forbidden one is left out.
    ASSERT_EQ(r.nodeCount(), 4);
    EXPECT_EQ(r.node(vb::Variant(QStringLiteral("B1")))->foreColor(), ui::vbRed);
    // The picture follows the panel's flags: 2 for one not yet examined, 1 for one that holds
    // data, 3 for one that was examined and is empty.
    EXPECT_EQ(r.node(vb::Variant(QStringLiteral("B2")))->image().toLong(), 2);
    EXPECT_EQ(r.node(vb::Variant(QStringLiteral("B3")))->image().toLong(), 1);
    EXPECT_EQ(r.node(vb::Variant(QStringLiteral("B4")))->image().toLong(), 3);
    EXPECT_FALSE(r.node(vb::Variant(QStringLiteral("B2")))->checked());
    EXPECT_EQ(globali().modBasePratica, QStringLiteral("2"));

    // Setting the tick changes what is shown; calling the handler then stands for the user's
    // click. A refusal has to show in the tick itself, which the handler puts back: panel 2
    // returns to unticked and panel 3 to ticked.
    auto spunta = [&](const char* chiave, bool on) {
        ui::Node* n = r.node(vb::Variant(QString::fromLatin1(chiave)));
        n->setChecked(on);
        banco.TvRiquadri_NodeCheck(n);
    };
    boxes->answer(ui::vbOK, QStringLiteral("Riquadro NON esaminato; non è possibile deselezionarlo!"));
    spunta("B2", true);
    EXPECT_FALSE(r.node(vb::Variant(QStringLiteral("B2")))->checked());
    boxes->answer(ui::vbOK, QStringLiteral("Riquadro inizializzato non è possibile deselezionarlo!"));
    spunta("B3", false);
    EXPECT_TRUE(r.node(vb::Variant(QStringLiteral("B3")))->checked());
    // Panel 4 is examined, empty and optional, so its tick may go. The change is written to
    // RIQUADRI_X_MODULO at once, with no separate save.
    spunta("B4", false);
    EXPECT_FALSE(valore(QStringLiteral("SELECT daCompilare FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDRiquadro = 4"),
                        {vb::Variant(id)})
                     .toBool());

    // A produced filing: no ticks, and only the panels to fill.
    globali().praticaNonModificabile = true;
    // The list is built again under the flag, so the node has to be clicked once more for the
    // change to show.
    banco.tvModuli_NodeClick(banco.tvModuli->node(vb::Variant(QStringLiteral("B"))));
    EXPECT_FALSE(r.checkboxes());
    // Panels 1 and 3 are left. Panel 2 was not to be filled, panel 4 lost its tick a moment ago
    // and panel 5 is forbidden.
    EXPECT_EQ(r.nodeCount(), 2);
    EXPECT_FALSE(banco.LabSelectAll->isEnabled());
    // The flag belongs to the whole program and not to this window, so it is put back for whatever
    // runs next.
    globali().praticaNonModificabile = false;
}

// ---- opening form windows --------------------------------------------------------------

TEST(FabbricaFinestreTest, LaFinestraSegueNomeModelloETipo) {
    using FabbricaFinestre::CreaFinestraModulo;
    EXPECT_EQ(CreaFinestraModulo(QStringLiteral("frm_11_ModuloS1"), 0, QStringLiteral("S1")).nome, QStringLiteral("frm_11_ModuloS1"));
    // A catalogue row naming frm_150_Richiesta does not settle the window by itself: the form's
    // name and type do. S5 with type 3 leads to one window and R with type 2 to another, while
    // frm_11_ModuloS1 above is taken as it stands.
    EXPECT_EQ(CreaFinestraModulo(QStringLiteral("frm_150_Richiesta"), 3, QStringLiteral("S5")).nome,
              QStringLiteral("Frm_32_ModuloS5_cess"));
    EXPECT_EQ(CreaFinestraModulo(QStringLiteral("frm_150_Richiesta"), 2, QStringLiteral("R")).nome,
              QStringLiteral("Frm_35_ModuloR_ModAtt"));
    // The INT P is recognised in two spellings, and its type picks the window: type 0 gives the
    // plain one and type 3 the one for changes.
    EXPECT_EQ(CreaFinestraModulo(QStringLiteral("frm_150_Richiesta"), 0, QStringLiteral("Intercalare P")).nome,
              QStringLiteral("frm_13_ModuloIntP"));
    EXPECT_EQ(CreaFinestraModulo(QStringLiteral("frm_150_Richiesta"), 3, QStringLiteral("INTERCALARE P")).nome,
              QStringLiteral("frm_13_ModuloIntP_modifica"));
    EXPECT_EQ(CreaFinestraModulo(QStringLiteral("frm_150_Richiesta"), 1, QStringLiteral("UL")).nome,
              QStringLiteral("frm_33_ModuloUL_Iscrizione"));
    // S5 has no window for type 0, so the result is marked as unknown, which lets the caller
    // refuse the form.
    EXPECT_FALSE(CreaFinestraModulo(QStringLiteral("frm_150_Richiesta"), 0, QStringLiteral("S5")).conosciuta);
    // Names are compared with their case. The lower-case form name is not recognised, and neither
    // is the upper-case window name on the next line.
    EXPECT_FALSE(CreaFinestraModulo(QStringLiteral("frm_150_Richiesta"), 1, QStringLiteral("intercalare p")).conosciuta);
    EXPECT_FALSE(CreaFinestraModulo(QStringLiteral("FRM_11_MODULOS1"), 0, QStringLiteral("S1")).conosciuta);
    EXPECT_FALSE(CreaFinestraModulo(QStringLiteral("frm_99_Altro"), 0, QString()).conosciuta);
    // Built windows have an opener.
    for (const char* nome :
         {"frm_11_ModuloS1", "Frm_12_ModuloS2", "frm_60_Riepilogo", "frm_50_ModuloXX", "frm_37_ModuloI2"})
        EXPECT_TRUE(CreaFinestraModulo(QString::fromLatin1(nome), 0, QString()).apri) << nome;
}

TEST_F(BancoTest, IlDoppioClicApreLaFinestraDelModuloOLoRifiuta) {
    const long id = pratica(QStringLiteral("2"), 10);
    esegui(QStringLiteral("INSERT INTO MODULO_SE (IDModuloSE) VALUES (50)"));
    rigaAlbero(id, 3, QStringLiteral("F"), 50);
    // Opening advises that the SE form is no longer provided for.
    boxes->answer(ui::vbOK, QStringLiteral("Il modello SE non è più previsto con le specifiche 6.5"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    // The steps of a user's double click, in their order: the node is highlighted, its click is
    // handled, and then the double click acts on that node.
    auto doppioClic = [&](const QString& chiave) {
        banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(chiave)));
        banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
        banco.tvModuli_DblClick();
    };
    // No panel to fill.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET daCompilare = False WHERE IDPratica = ?"), {vb::Variant(id)});
    boxes->answer(ui::vbOK, QStringLiteral("Non ci sono riquadri selezionati da compilare!"));
    doppioClic(QStringLiteral("B"));
    // The refusal tells the user and keeps the panel rows: with no panel to fill the form still
    // has its list, so the ticks can be set again.
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = '2'"),
                    {vb::Variant(id)}),
              0);
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET daCompilare = True WHERE IDPratica = ?"), {vb::Variant(id)});
    // A window of another version (the catalogue row pointed at a window this
    // version does not have): the information box and nothing else.
    esegui(QStringLiteral("UPDATE CODIFICA_MODULO SET nomeForm = 'frm_99_Altro' WHERE Identificativo = '2'"));
    boxes->answer(ui::vbOK, QStringLiteral("Il modulo S1 non può essere compilato in questa versione del programma."));
    doppioClic(QStringLiteral("B"));
    // A refused opening must leave no trace. A form left as current would mislead later steps, and
    // a raised registraVersione would stamp the program's version on a filing nobody worked on.
    EXPECT_EQ(globali().idModuloCorrente, 0);
    EXPECT_FALSE(banco.registraVersione);
    // Another statutory form window open: refused.
    ui::Form altro(QStringLiteral("frm_10_ModuloB"));
    // An empty form with the name of a statutory window is enough here, because nothing else in it
    // resembles the real one: the check goes by the names of the loaded windows.
    altro.load();
    // The catalogue still points S1 at frm_99_Altro. That this box appears, and not the earlier
    // one about the version, shows that the check for other open windows comes first.
    boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aprire contemporaneamente più moduli di pratica."));
    doppioClic(QStringLiteral("B"));
    // Closed before the next case, which would otherwise be refused for the same reason as this
    // one.
    altro.unload();
    // The SE form can no longer be handled (its panels once made to fill).
    banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(ChiaviAlbero::chiaveModulo(id, 3, 50))));
    banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
    // Without a panel to fill, the double click would stop at the box about unselected panels and
    // would not get as far as the refusal of the SE form itself.
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, daCompilare) VALUES (?, "
                          "50, 'F', 1, True)"),
           {vb::Variant(id)});
    boxes->answer(ui::vbOK, QStringLiteral("Il Modello SE non può più essere gestito"));
    banco.tvModuli_DblClick();
}

// An INT S of older specifications is converted on the user's Yes, and the
// filing leaves its old specification with the conversion, in its
// transaction: a conversion that fails opens nothing and leaves the filing to
// convert (the question comes again, and the output still refuses it); from
// the panel list as from the tree.
class PraticaConINTSVecchia : public ProvaPratiche {
protected:
    // Builds a filing of the older specification: VersioneSpecifica 0 points to the row added
    // here, and the conversion later moves it to 1. The INT S is row 3 of the filing with form row
    // 50, which gives the key the tests use to find it in the tree.
    long praticaVecchia() {
        esegui(QStringLiteral("INSERT INTO versioneSPECIFICHE (ID, Versione, Descrizione, VersioneU3T) VALUES "
                              "(0, '640', 'Specifiche 640', '640')"));
        const long id = pratica(QStringLiteral("2"), 10);
        esegui(QStringLiteral("UPDATE PRATICHE SET VersioneSpecifica = 0 WHERE IDPratica = ?"), {vb::Variant(id)});
        esegui(QStringLiteral("INSERT INTO MODULO_INTS (IDINTS) VALUES (50)"));
        rigaAlbero(id, 3, QStringLiteral("S"), 50);
        // One partner row belongs to the INT S. A completed conversion removes it, so the tests
        // count these rows to tell whether the conversion took place.
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCIENTRATIUSCITI (IDModulo_INTS) VALUES (50)"));
        // One panel to fill lets the double click go past the check for unselected panels, and it
        // gives the panel list a node to double click.
        esegui(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, daCompilare) "
                               "VALUES (?, 50, 'S', 3, True)"),
               {vb::Variant(id)});
        // This version opens no INT S window: the conversion is what is looked at.
        esegui(QStringLiteral("UPDATE CODIFICA_MODULO SET nomeForm = 'frm_99_Altro' WHERE Identificativo = 'S'"));
        return id;
    }
    // Reads the version from the database. The tests compare it with
    // praticaInUso->HasOldSpefication(), so that the stored row and the object in memory are both
    // checked.
    long versione(long id) {
        return valore(QStringLiteral("SELECT VersioneSpecifica FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)})
            .toLong();
    }
};

class ConversioneINTS : public PraticaConINTSVecchia, public ::testing::WithParamInterface<bool> {
protected:
    // Reaches the INT S from the tree when the parameter is false and from the first node of its
    // panel list when it is true. Either way the node of the tree is clicked first, because that
    // click fills the panel list.
    void doppioClic(frm_4_GruppoModelliPratiche& banco, long id) {
        banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(ChiaviAlbero::chiaveModulo(id, 3, 50))));
        banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
        if (!GetParam()) {
            banco.tvModuli_DblClick();
            return;
        }
        // A failed ASSERT leaves this helper and not the whole test. The caller would then find
        // the queued boxes still pending and fail there.
        ASSERT_GT(banco.TvRiquadri->nodeCount(), 0);
        banco.TvRiquadri->setSelectedItem(banco.TvRiquadri->node(1));
        banco.TvRiquadri_DblClick();
    }
};

TEST_P(ConversioneINTS, UnaConversioneFallitaLasciaLaPraticaDaConvertire) {
    const long id = praticaVecchia();
    boxes->answer(ui::vbOK, QStringLiteral("Il Modello INTS non è più previsto con le specifiche 6.5"));
    // Answering No at the opening keeps the filing as it is, so the double click below is the
    // first thing that can change its version.
    boxes->answer(ui::vbNo, QStringLiteral("La pratica è stata creata con specifiche vecchie"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    EXPECT_EQ(boxes->pending(), 0);

    // The partners' table gone from under the workbench: the first step fails.
    db().tableDefs()[QStringLiteral("MODULO_INTS_SOCIENTRATIUSCITI")]->setName(QStringLiteral("ALTROVE"));
    // Two boxes are expected from one double click: the question, answered Yes, and the error
    // raised inside the conversion. No third box about a window follows, since the opening stops
    // at the failure.
    boxes->answer(ui::vbYes, QStringLiteral("Converto l'INTS in un modulo S?"));
    boxes->answer(ui::vbOK, QStringLiteral("Errore n. "));
    doppioClic(banco, id);
    EXPECT_EQ(boxes->pending(), 0) << "the failure told, no window opened";
    EXPECT_EQ(versione(id), 0) << "still of the old specification";
    // The object in memory has to stay on the old specification together with the row. If it moved
    // ahead, the question would not come again below.
    EXPECT_TRUE(banco.praticaInUso->HasOldSpefication());
    // Renaming the table back brings its row back too, so the second attempt finds the same data
    // as the first.
    db().tableDefs()[QStringLiteral("ALTROVE")]->setName(QStringLiteral("MODULO_INTS_SOCIENTRATIUSCITI"));

    // Asked again, it goes through.
    boxes->answer(ui::vbYes, QStringLiteral("Converto l'INTS in un modulo S?"));
    // After the conversion the opening goes on, and it ends at this box because the catalogue
    // points the form at frm_99_Altro.
    boxes->answer(ui::vbOK, QStringLiteral("non può essere compilato in questa versione del programma"));
    doppioClic(banco, id);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(versione(id), 1);
    EXPECT_FALSE(banco.praticaInUso->HasOldSpefication());
    // The partner row is gone, so the data was converted and not just the version number changed.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTS_SOCIENTRATIUSCITI WHERE IDModulo_INTS = 50")), 0);
}

INSTANTIATE_TEST_SUITE_P(DaAlberoEDaRiquadri, ConversioneINTS, ::testing::Values(false, true));

// The re-initialisation of a filing that holds an INT S, agreed to when the
// workbench opens or when another form is opened first (from the tree or
// from the panel list), rebuilds the panel lists once but leaves the filing
// of its old specification: the output refuses the unconverted INT S, the
// conversion is still offered, and the filing leaves its old specification
// with it.
enum class AltroModulo { allApertura, dallAlbero, daiRiquadri };

// The parameter says where the user agrees to the re-initialisation: at the opening, or when S1 is
// opened from the tree or from its panel list. The expected end is the same for the three.
class ReinizializzazioneConINTS : public PraticaConINTSVecchia, public ::testing::WithParamInterface<AltroModulo> {
protected:
    // A double click on the S1 of the filing, whose window this version
    // lacks (the workbench's box about it stands for the window).
    void apriS1(frm_4_GruppoModelliPratiche& banco, long id, bool daiRiquadri) {
        // Each panel is marked to fill before the opening, because a form without one is refused
        // earlier with a different box.
        esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET daCompilare = True WHERE IDPratica = ?"), {vb::Variant(id)});
        banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(QStringLiteral("B"))));
        banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
        boxes->answer(ui::vbOK, QStringLiteral("Il modulo S1 non può essere compilato in questa versione del programma."));
        if (!daiRiquadri) {
            banco.tvModuli_DblClick();
            return;
        }
        ASSERT_GT(banco.TvRiquadri->nodeCount(), 0);
        banco.TvRiquadri->setSelectedItem(banco.TvRiquadri->node(1));
        banco.TvRiquadri_DblClick();
    }
};

TEST_P(ReinizializzazioneConINTS, LaPraticaLasciaLeSpecificheVecchieSoloConLaConversione) {
    const long id = praticaVecchia();
    esegui(QStringLiteral("UPDATE CODIFICA_MODULO SET nomeForm = 'frm_99_Altro' WHERE Identificativo = '2'"));
    const AltroModulo via = GetParam();
    boxes->answer(ui::vbOK, QStringLiteral("Il Modello INTS non è più previsto con le specifiche 6.5"));
    // For the first way the question is answered Yes here. For the other two it is answered No,
    // and the Yes is queued just before S1 is opened.
    boxes->answer(via == AltroModulo::allApertura ? ui::vbYes : ui::vbNo,
                  QStringLiteral("La pratica è stata creata con specifiche vecchie"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    if (via != AltroModulo::allApertura) {
        boxes->answer(ui::vbYes, QStringLiteral("La pratica è stata creata con specifiche vecchie"));
        apriS1(banco, id, via == AltroModulo::daiRiquadri);
    }
    EXPECT_EQ(boxes->pending(), 0);
    // Rebuilding the panel lists is not enough to change the version. The INT S is still
    // unconverted, so the row stays at 0 whichever way the user agreed.
    EXPECT_EQ(versione(id), 0) << "the INT S still to convert";
    EXPECT_TRUE(banco.praticaInUso->HasOldSpefication());

    // The lists rebuilt, S1 opens without the question again.
    apriS1(banco, id, false);
    // The one box queued for this opening is about the missing window. The question about the old
    // specification has no reply waiting, because the lists were already rebuilt in this window.
    EXPECT_EQ(boxes->pending(), 0);

    // The output refuses the unconverted INT S (the panels looked at, as
    // the windows this version lacks would have marked them).
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET Esaminato = True WHERE IDPratica = ?"), {vb::Variant(id)});
    // Both flags are set so that the refusal checked here is due to the filing and not to the
    // state of the installation.
    globali().normalizzatorePresente = true;
    globali().configurazioneCompleta = true;
    boxes->answer(ui::vbOK, QStringLiteral("IMPOSSIBILE SCARICARE LA PRATICA: "));
    banco.cmdScaricoPratica_Click();
    EXPECT_EQ(boxes->pending(), 0);

    // The conversion is still offered, and the filing leaves its old
    // specification with it.
    banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(ChiaviAlbero::chiaveModulo(id, 3, 50))));
    banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
    boxes->answer(ui::vbYes, QStringLiteral("Converto l'INTS in un modulo S?"));
    boxes->answer(ui::vbOK, QStringLiteral("non può essere compilato in questa versione del programma"));
    banco.tvModuli_DblClick();
    EXPECT_EQ(boxes->pending(), 0);
    // The version moves from 0 to 1 at this point, with the conversion, for each of the three
    // ways.
    EXPECT_EQ(versione(id), 1);
    EXPECT_FALSE(banco.praticaInUso->HasOldSpefication());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTS_SOCIENTRATIUSCITI WHERE IDModulo_INTS = 50")), 0);
}

// Turns the parameter into the last part of the test's name, as in DallAlbero. Googletest needs
// these names to be unique and made of plain characters, so a new way needs its own case here: two
// values falling through to "Altro" would clash.
std::string nomeVia(const ::testing::TestParamInfo<AltroModulo>& i) {
    switch (i.param) {
    case AltroModulo::allApertura: return "AllApertura";
    case AltroModulo::dallAlbero: return "DallAlbero";
    case AltroModulo::daiRiquadri: return "DaiRiquadri";
    }
    return "Altro";
}

INSTANTIATE_TEST_SUITE_P(Vie, ReinizializzazioneConINTS,
                         ::testing::Values(AltroModulo::allApertura, AltroModulo::dallAlbero, AltroModulo::daiRiquadri),
                         nomeVia);

// ---- header --------------------------------------------------------------------------------

TEST_F(BancoTest, SalvareLIntestazioneScriveLaPraticaEIlModuloBase) {
    const long id = pratica(QStringLiteral("4"), 10);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    // Buttons 9 and 10 save and undo the header. Opening a filing fills the boxes, which must not
    // count as a change, so saving stays disabled until something is typed.
    EXPECT_FALSE(banco.Cmd(9).enabled());
    // The apostrophe is part of the test: it has to reach the database unchanged, as checked after
    // the save.
    banco.txt(11).setText(QStringLiteral("D'ANGELO PIA"));
    EXPECT_TRUE(banco.Cmd(9).enabled());
    // While the header has unsaved changes the output is disabled, so that it cannot be made from
    // values that differ from the stored ones.
    EXPECT_FALSE(banco.cmdScaricoPratica->enabled());
    banco.txt(34).setText(QString());
    banco.optNOFirma->setValue(true);
    banco.Cmd(9).setValue(true);
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}, dao::dbOpenSnapshot);
    EXPECT_EQ(rs->value(QStringLiteral("sottoscritto")).toText(), QStringLiteral("D'ANGELO PIA"));
    // Emptying the box and saving stores Null, not 0. The dialog frm_62_CCIAA_nREA differs: there
    // an empty box leaves the stored number as it is.
    EXPECT_TRUE(rs->value(QStringLiteral("NrRea")).isNull());
    EXPECT_TRUE(rs->value(QStringLiteral("firmaDigitaleNO")).toBool());
    // The choice of no signature goes beyond the header: both rows of the RP take it, and the type
    // of data file two checks below becomes Floppy.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_RP WHERE IDMODULO_RP = ? AND firmaDigitale = False"),
                    {vb::Variant(id * 100)}),
              2);
    // Catalogue code 4 keeps its data in MODULO_S2. Saving the header copies the chamber into that
    // base form, which keeps the two in agreement.
    EXPECT_EQ(valore(QStringLiteral("SELECT CCIAAdi FROM MODULO_S2 WHERE IDMODULO_S2 = 10")).toText(), QStringLiteral("RM"));
    EXPECT_EQ(globali().tipoFileDati, QStringLiteral("Floppy"));
    EXPECT_FALSE(banco.Cmd(9).enabled());
    EXPECT_TRUE(banco.registraVersione);

    // The mandatory header fields: name and signatory missing.
    banco.txt(0).setText(QString());
    banco.txt(11).setText(QString());
    // The flag starts true and is passed by reference, so the false checked below comes from the
    // method itself. The message lists the missing fields one to a line, separated by \r.
    bool completo = true;
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:\rDenominazione\rSottoscritto"));
    banco.ControllaCampiObbligatoriIntestazione(QStringLiteral("S1"), completo);
    EXPECT_FALSE(completo);
    EXPECT_EQ(boxes->shown().last().request.prompt, QStringLiteral("Mancano i seguenti campi obbligatori:\rDenominazione\rSottoscritto"));
}

// The panel list is the highlighted form's of the filing open, never the
// previous filing's.
TEST_F(BancoTest, LaListaDeiRiquadriDellaPraticaPrecedenteNonRestaAllaRiapertura) {
    const long prima = pratica(QStringLiteral("2"), 10);
    const long seconda = pratica(QStringLiteral("2"), 11);
    // The text RIQ 1 is the mark of the first filing; the second filing's list is searched for it
    // below.
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_MODULO (IDPratica, IDModulo, CodiceModulo, IDRiquadro, orderKey, "
                          "DescrizioneRiquadro, daCompilare) VALUES (?, 10, '2', 1, 1, 'RIQ 1', True)"),
           {vb::Variant(prima)});
    frm_4_GruppoModelliPratiche& banco = apriBanco(prima);
    // The highlighted base form lists its panels as the workbench opens.
    EXPECT_EQ(banco.TvRiquadri->nodeCount(), 1);
    banco.tvModuli_NodeClick(banco.tvModuli->node(vb::Variant(QStringLiteral("B"))));
    ASSERT_EQ(banco.TvRiquadri->nodeCount(), 1);
    banco.unload();
    apriBanco(seconda);
    // Nodes are numbered from 1. The second filing may have panels of its own, so the loop looks
    // for the mark of the first and does not ask for an empty list.
    for (int i = 1; i <= banco.TvRiquadri->nodeCount(); ++i)
        EXPECT_FALSE(banco.TvRiquadri->node(vb::Variant(i))->text().contains(QStringLiteral("RIQ 1")));
    banco.unload();
}

// A filing opens with its base form highlighted, not the form at the place
// highlighted in the previous filing ("Aggiungi modulo" on an attached
// form would refuse at once).
TEST_F(BancoTest, UnaPraticaSiApreColModuloBaseEvidenziatoAncheDopoUnAltra) {
    const long prima = pratica(QStringLiteral("2"), 10);
    const long seconda = pratica(QStringLiteral("2"), 11);
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL, APERTURA_UL) VALUES (20, True)"));
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL, APERTURA_UL) VALUES (21, True)"));
    // Both filings get a UL in the same row, so that the second has a node at the very place
    // highlighted in the first. Otherwise a highlight kept by position could go unnoticed.
    rigaAlbero(prima, 3, QStringLiteral("5"), 20, 0, 0, 2);
    rigaAlbero(seconda, 3, QStringLiteral("5"), 21, 0, 0, 2);
    frm_4_GruppoModelliPratiche& banco = apriBanco(prima);
    ASSERT_GE(banco.tvModuli->nodeCount(), 2);
    EXPECT_EQ(banco.tvModuli->selectedItem()->key(), QStringLiteral("B"));
    ui::Node* allegato = banco.tvModuli->node(vb::Variant(2));
    // The node is both highlighted and clicked, so the highlight and the selection kept by the
    // window point to the attached form when the workbench closes.
    banco.tvModuli->setSelectedItem(allegato);
    banco.tvModuli_NodeClick(allegato);
    banco.unload();
    apriBanco(seconda);
    ASSERT_GE(banco.tvModuli->nodeCount(), 2);
    EXPECT_EQ(banco.tvModuli->selectedItem()->key(), QStringLiteral("B"));
    banco.unload();
}

// The capacity list follows the filing shown: its own entry, or ALTRO with
// the text in the free box, also when the workbench opens again on another
// filing.
TEST_F(BancoTest, LaQualitaDelSottoscrittoSegueLaPraticaAperta) {
    const long prima = pratica(QStringLiteral("4"), 10);
    const long seconda = pratica(QStringLiteral("4"), 11);
    // This text is not an entry of the capacity list, so it can only be shown through the ALTRO
    // entry and the free box.
    esegui(QStringLiteral("UPDATE PRATICHE SET InQualitaDi = 'PROCURATORE DELLO STUDIO' WHERE IDPratica = ?"),
           {vb::Variant(seconda)});
    frm_4_GruppoModelliPratiche& banco = apriBanco(prima);
    ASSERT_GT(banco.cmbqualita->listIndex(), 0);
    EXPECT_EQ(banco.cmbqualita->text(), QStringLiteral("LEGALE RAPPRESENTANTE"));
    banco.unload();
    apriBanco(seconda);
    EXPECT_EQ(banco.cmbqualita->text(), QStringLiteral("ALTRO PREVISTO DALLA VIGENTE NORMATIVA"));
    EXPECT_EQ(banco.txtQualitaAltro->text(), QStringLiteral("PROCURATORE DELLO STUDIO"));
    banco.unload();
    // Going back to the first filing checks the other direction: the list leaves ALTRO and the
    // free box, filled a moment ago, has to be emptied.
    apriBanco(prima);
    EXPECT_EQ(banco.cmbqualita->text(), QStringLiteral("LEGALE RAPPRESENTANTE"));
    EXPECT_TRUE(banco.txtQualitaAltro->text().isEmpty());
    EXPECT_FALSE(banco.Cmd(9).enabled()) << "showing the filing changes nothing to save";
}

TEST_F(BancoTest, LaCameraELeREADelDialogoVannoInPraticaAnagraficaEIntestazione) {
    impresa(QStringLiteral("ALFA SRL"), QStringLiteral("01234567890"), QStringLiteral("SR"), QStringLiteral("RM"), QString());
    const long id = pratica(QStringLiteral("2"), 10);
    esegui(QStringLiteral("UPDATE PRATICHE SET NrRea = 77 WHERE IDPratica = ?"), {vb::Variant(id)});
    // The workbench has to be open before the dialog. It makes the filing the current one, and its
    // header supplies the tax code that finds the registry company.
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    frm_62_CCIAA_nREA dialogo;
    // The steps are handed over before OpenForm(), because that call does not return until the
    // modal dialog has closed. They run while the dialog is showing.
    dialogs->driveModal(QStringLiteral("frm_62_CCIAA_nREA"), [](ui::Form& w) {
        auto& d = static_cast<frm_62_CCIAA_nREA&>(w);
        EXPECT_EQ(d.txtNrRea->text(), QStringLiteral("77"));
        d.cmbCCIAA->setBoundText(QStringLiteral("MI"));
        d.txtNrRea->setText(QStringLiteral("12.345"));
        // Setting the text from code moves no focus, so the handler that removes the dot is called
        // directly.
        d.txtNrRea->onLostFocus();
        EXPECT_EQ(d.txtNrRea->text(), QStringLiteral("12345"));
        d.Cmd->setValue(true);
    });
    dialogo.OpenForm();
    EXPECT_EQ(valore(QStringLiteral("SELECT CCIAA FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toText(), QStringLiteral("MI"));
    EXPECT_EQ(conta(QStringLiteral("SELECT NrRea FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 12345);
    // The query asks for the new chamber and the tax code together, so the number is found only if
    // both columns of the registry company were updated.
    EXPECT_EQ(conta(QStringLiteral("SELECT numeroREA FROM ANAGRAFICA_IMPRESE WHERE codiceFiscale = '01234567890' AND CCIAAdi = 'MI'")),
              12345);
    EXPECT_EQ(banco.txt(34).text(), QStringLiteral("12345"));
    EXPECT_EQ(banco.cmb(4).boundText(), QStringLiteral("MI"));

    // An empty REA box keeps the filing's number; no chamber is refused.
    frm_62_CCIAA_nREA altro;
    dialogs->driveModal(QStringLiteral("frm_62_CCIAA_nREA"), [this](ui::Form& w) {
        auto& d = static_cast<frm_62_CCIAA_nREA&>(w);
        d.cmbCCIAA->setBoundText(QString());
        boxes->answer(ui::vbOK, QStringLiteral("La C.C.I.A.A della sede è un dato obbligatorio"));
        // The first press is refused for lack of a chamber and leaves the dialog open, which is
        // why the same steps can go on to choose one and press again.
        d.Cmd->setValue(true);
        d.cmbCCIAA->setBoundText(QStringLiteral("TO"));
        d.txtNrRea->setText(QString());
        d.Cmd->setValue(true);
    });
    altro.OpenForm();
    EXPECT_EQ(conta(QStringLiteral("SELECT NrRea FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 12345);
    EXPECT_EQ(banco.txt(34).text(), QString());
}

TEST_F(BancoTest, UnaFinestraChiusaRicaricaETimbraLaVersione) {
    const long id = pratica(QStringLiteral("2"), 10);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    const QString versione = ServiziPratica::versioneProgramma();
    banco.AggiornaLogPratica(versione);
    // With no log yet, the program's version is written as both the first and the last version,
    // separated by " / ".
    EXPECT_EQ(valore(QStringLiteral("SELECT log FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toText(),
              versione + QStringLiteral(" / ") + versione);
    // With a log already there the first version stays and the last is replaced: 1.2.3.build 1 /
    // 1.2.4.build 1 keeps 1.2.3.build 1 and takes the running version in place of 1.2.4.build 1.
    esegui(QStringLiteral("UPDATE PRATICHE SET log = '1.2.3.build 1 / 1.2.4.build 1' WHERE IDPratica = ?"), {vb::Variant(id)});
    banco.registraVersione = true;
    // Writing Y runs the change handler, which does the refresh and then puts N back. Without that
    // reset the next Y would be no change of text and would do nothing.
    banco.TxtCaricaRiquadri->setText(QStringLiteral("Y"));
    EXPECT_EQ(banco.TxtCaricaRiquadri->text(), QStringLiteral("N"));
    EXPECT_FALSE(banco.registraVersione);
    EXPECT_EQ(valore(QStringLiteral("SELECT log FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toText(),
              QStringLiteral("1.2.3.build 1 / ") + versione);
}

TEST_F(BancoTest, LImpresaDellAnagraficaPassaNellaPraticaENeiModuliCheLaPortano) {
    const long idImpresa = impresa(QStringLiteral("BETA SNC"), QStringLiteral("11111111111"), QStringLiteral("SN"),
                                   QStringLiteral("BO"), QString());
    // An R base form that starts an activity, a UL change and a UL opening.
    const long id = pratica(QStringLiteral("R"), 10);
    // Type 1 turns the R into one that starts an activity. The two UL rows below differ in the
    // same way: type 2 for the change, type 1 for the opening.
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET tipoModulo = 1 WHERE IDPratica = ? AND moduloBase = True"), {vb::Variant(id)});
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL) VALUES (20)"));
    esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL) VALUES (21)"));
    rigaAlbero(id, 3, QStringLiteral("5"), 20, 0, 0, 2);
    rigaAlbero(id, 4, QStringLiteral("5"), 21, 0, 0, 1);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    banco.AggiornaIntestazioneDaImpresa(idImpresa);
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}, dao::dbOpenSnapshot);
    EXPECT_EQ(rs->value(QStringLiteral("ImpresaSoggetto")).toText(), QStringLiteral("BETA SNC"));
    EXPECT_EQ(rs->value(QStringLiteral("FormaGiuridica")).toText(), QStringLiteral("SN"));
    EXPECT_EQ(rs->value(QStringLiteral("CCIAA")).toText(), QStringLiteral("BO"));
    // The company has no REA number in the registry, so the filing gets Null and not 0 or an empty
    // text.
    EXPECT_TRUE(rs->value(QStringLiteral("NrRea")).isNull());
    EXPECT_TRUE(valore(QStringLiteral("SELECT CCIAAdi FROM MODULO_R WHERE IDMODULO_R = 10")).isNull());
    // The new chamber goes to the UL of type 2 but not to the R or the UL of type 1, whose field
    // stays Null. The type of the form decides this, not the table: both UL rows are in MODULO_UL.
    EXPECT_EQ(valore(QStringLiteral("SELECT CCIAAdi FROM MODULO_UL WHERE IDModuloUL = 20")).toText(), QStringLiteral("BO"));
    EXPECT_TRUE(valore(QStringLiteral("SELECT CCIAAdi FROM MODULO_UL WHERE IDModuloUL = 21")).isNull());

    // A company that is not there changes nothing.
    boxes->answer(ui::vbOK, QStringLiteral("Selezione dell'impresa 999 fallita.\r\nI dati di intestazione non sono stati modificati."));
    // The id matches no registry company. The box says that the header was not changed.
    banco.AggiornaIntestazioneDaImpresa(999);
}

TEST_F(BancoTest, IlModuloXXSiApreDallAlberoEChiudendoRicaricaIlBanco) {
    // The form windows are children of the program's main window.
    ui::MdiForm principale(QStringLiteral("MDIFrm"));
    const long id = pratica(QStringLiteral("2"), 10);
    esegui(QStringLiteral("INSERT INTO MODULO_XX (IDModuloXX, annotazione) VALUES (80, 'NOTA')"));
    rigaAlbero(id, 3, QStringLiteral("Z"), 80, 0, 0, -1);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    const QString chiave = ChiaviAlbero::chiaveModulo(id, 3, 80);
    banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(chiave)));
    banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
    banco.tvModuli_DblClick();
    ui::Form* xx = nullptr;
    for (ui::Form* f : ui::forms())
        if (f->name() == QLatin1String("frm_50_ModuloXX")) xx = f;
    ASSERT_TRUE(xx);
    EXPECT_EQ(globali().idModuloCorrente, 80);
    // This holds the kind of node and not the catalogue code, which is Z for this form. It is the
    // first letter of the node's key; the base form in the next test gives B.
    EXPECT_EQ(globali().codiceModuloCorrente, QStringLiteral("M"));
    EXPECT_EQ(globali().codicePraticaCorrente, QStringLiteral("C1234567"));
    // The form was opened from the tree, so no particular panel is asked for.
    EXPECT_EQ(globali().riquadroDaAprire, 0);
    // The comparison is between pointers: the form window has to work on the same filing object as
    // the workbench, so that a change made by one is seen by the other.
    EXPECT_EQ(globali().praticaCorrente, std::static_pointer_cast<com::Object>(banco.praticaInUso));
    EXPECT_TRUE(banco.registraVersione);
    // The double click on the form open brings it forward: no second window, no box.
    const QList<ui::Form*> aperte = ui::forms();
    banco.tvModuli_DblClick();
    // The list of open windows is compared as a whole, which would show a second window as well as
    // the first one being closed and opened again.
    EXPECT_EQ(ui::forms(), aperte);
    EXPECT_TRUE(xx->loaded());
    // Closing it reloads the workbench (through the entry point the program
    // fills), which stamps the version of the work.
    puntiDiIngressoModuli().aggiornaGruppoModelliPratiche = [&banco] { banco.TxtCaricaRiquadri->setText(QStringLiteral("Y")); };
    // Closing the form calls the function set above, which writes Y into the workbench's box. The
    // checks after it follow that signal: the work flag is cleared, the box reads N again and the
    // log has its versions.
    xx->unload();
    // The function holds a reference to this test's workbench, so it must not stay set after the
    // test.
    puntiDiIngressoModuli().aggiornaGruppoModelliPratiche = nullptr;
    EXPECT_FALSE(banco.registraVersione);
    EXPECT_EQ(banco.TxtCaricaRiquadri->text(), QStringLiteral("N"));
    EXPECT_TRUE(valore(QStringLiteral("SELECT log FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toText().contains(QStringLiteral(" / ")));
}

TEST_F(BancoTest, IlModuloS1DiBaseSiApreDallAlberoColContestoDelModulo) {
    // The main window holds the pictures of the form windows' tabs.
    ui::MdiForm principale(QStringLiteral("MDIFrm"));
    ImmaginiSegni::CaricaImmaginiSchede(*new ui::ImageList(&principale, QStringLiteral("ImageList1")));
    // The company of the filing's header, which the window finds in the registry.
    impresa(QStringLiteral("ALFA SRL"), QStringLiteral("01234567897"), QStringLiteral("SR"), QStringLiteral("RM"),
            QStringLiteral("123456"));
    const long id = pratica(QStringLiteral("2"), 10);
    // The header has to carry the same tax code as the registry company above, since that code is
    // what links the two.
    esegui(QStringLiteral("UPDATE PRATICHE SET PartitaIVA_CF = '01234567897' WHERE IDPratica = ?"), {vb::Variant(id)});
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(QStringLiteral("B"))));
    banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
    banco.tvModuli_DblClick();
    ui::Form* s1 = nullptr;
    for (ui::Form* f : ui::forms())
        if (f->name() == QLatin1String("frm_11_ModuloS1")) s1 = f;
    ASSERT_TRUE(s1);
    EXPECT_TRUE(s1->loaded());
    EXPECT_EQ(globali().idModuloCorrente, 10);
    EXPECT_EQ(globali().codiceModuloCorrente, QStringLiteral("B"));
    EXPECT_EQ(globali().praticaCorrente, std::static_pointer_cast<com::Object>(banco.praticaInUso));
    EXPECT_TRUE(banco.registraVersione);
    // The window's own closing handler is taken away, so the test ends without the questions it
    // might ask.
    s1->onQueryUnload = nullptr;
    s1->unload();
}

// The header's buttons keep their size at the opening size and while the
// validation notice takes its room: the window grows instead, and the main
// window's area scrolls.
TEST_F(BancoTest, IPulsantiDellIntestazioneNonSiSchiaccianoConLAvviso) {
    apriFinestraPrincipale();
    // The main window gets its size before the workbench opens, so the layout is measured at a
    // known size.
    principale->moveTwips(0, 0, 15000, 11000);
    principale->show();
    frm_4_GruppoModelliPratiche& banco = apriBanco(pratica(QStringLiteral("2"), 10));
    banco.show();
    for (bool avviso : {false, true}) {
        banco.txtValidazioneInCorso->setVisible(avviso);
        // Showing or hiding the notice only asks for a new layout. The pending events have to run
        // before the heights are read, or the old sizes would be measured.
        QCoreApplication::processEvents();
        for (int i : {9, 10})
            EXPECT_GE(banco.Cmd(i).height(), banco.Cmd(i).minimumSizeHint().height()) << "Cmd(" << i << "), notice " << avviso;
        EXPECT_GE(banco.Fra->height(), banco.Fra->minimumSizeHint().height()) << "notice " << avviso;
    }
}

// A workbench closed maximised opens maximised again, for the next filing
// too; one closed in its normal state opens normal.
TEST_F(BancoTest, UnBancoChiusoIngranditoSiRiapreIngrandito) {
    apriFinestraPrincipale();
    principale->show();
    const long prima = pratica(QStringLiteral("2"), 10, 20, QStringLiteral("C1234567"));
    const long seconda = pratica(QStringLiteral("2"), 11, 20, QStringLiteral("C7654321"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(prima);
    ASSERT_TRUE(banco.loaded());
    EXPECT_EQ(banco.windowStateCode(), ui::vbNormal);
    banco.setWindowStateCode(ui::vbMaximized);
    QCoreApplication::processEvents();
    // Closed through its button, as a user would do, so the window state is read on the real way
    // out.
    banco.cmdChiudi->setValue(true);
    ASSERT_FALSE(banco.loaded());
    QCoreApplication::processEvents();
    frm_4_GruppoModelliPratiche& dopo = apriBanco(seconda);
    QCoreApplication::processEvents();
    EXPECT_EQ(dopo.windowStateCode(), ui::vbMaximized);
    // Going back to normal before this close shows that each opening follows the last close, and
    // that a workbench maximised once does not stay so for the rest of the run.
    dopo.setWindowStateCode(ui::vbNormal);
    QCoreApplication::processEvents();
    dopo.cmdChiudi->setValue(true);
    ASSERT_FALSE(dopo.loaded());
    QCoreApplication::processEvents();
    EXPECT_EQ(apriBanco(prima).windowStateCode(), ui::vbNormal);
    frm_4_GruppoModelliPratiche::istanza().cmdChiudi->setValue(true);
}

// Opened from the index while the header lacks a mandatory field, the
// workbench says so at its opening and is the active window once the main
// window is active again, as it is without the box; with nothing typed it
// closes without asking about changes.
TEST_F(BancoTest, DopoIlMessaggioDApertureIlBancoStaDavantiAllIndice) {
    apriFinestraPrincipale();
    ui::Form indice(QStringLiteral("frm_1_Indice"));
    indice.setMdiChild(true);
    auto* ricerca = new ui::TextBox(indice.body());
    indice.show();
    // The index has the focus in one of its boxes before the filing opens, so the workbench really
    // has to take the front place from another window.
    uitest::focus(ricerca);
    ASSERT_EQ(principale->activeForm(), &indice);
    const long id = pratica(QStringLiteral("2"), 10);
    esegui(QStringLiteral("UPDATE PRATICHE SET sottoscritto = NULL WHERE IDPratica = ?"), {vb::Variant(id)});

    // This replaces the plain test boxes with ones that take the activation as a real message box
    // does. Without that, the loss of the front place could not show up here. The plain service is
    // put back right after the opening.
    ui::setMessageBoxService(std::make_shared<uitest::BoxesThatTakeActivation>(boxes));
    boxes->answer(ui::vbOK, QStringLiteral("Mancano i seguenti campi obbligatori:\rSottoscritto"));
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    ui::setMessageBoxService(boxes);
    ASSERT_EQ(boxes->pending(), 0);
    uitest::showActive(principale.get());

    // The front place is checked in four ways: the main window's active form, the active window of
    // its area, the program's active form and the keyboard focus. They could disagree, and then
    // typing would go to the index while the workbench looked active.
    EXPECT_EQ(principale->activeForm(), &banco);
    ASSERT_NE(principale->area()->activeSubWindow(), nullptr);
    EXPECT_EQ(principale->area()->activeSubWindow()->widget(), &banco);
    EXPECT_EQ(ui::activeForm(), &banco);
    EXPECT_TRUE(banco.isAncestorOf(QApplication::focusWidget()));

    // Nothing typed: nothing to save, and the closing asks nothing.
    EXPECT_FALSE(banco.Cmd(9).enabled());
    EXPECT_FALSE(banco.Cmd(10).enabled());
    // The boxes shown so far are counted first, so that the equal count after the close proves
    // that no question was asked.
    const auto mostrati = boxes->shown().size();
    banco.cmdChiudi->setValue(true);
    EXPECT_FALSE(banco.loaded());
    EXPECT_EQ(boxes->shown().size(), mostrati);
    indice.unload();
}

// Removing the base form deletes the filing: its workbench closes with the
// form window open on it, neither asking to save what was changed in them
// (the header, the form) nor writing anything back for the filing.
TEST_F(BancoTest, EliminandoIlModuloBaseIlBancoSiChiudeConLeSueFinestreSenzaDomande) {
    ui::MdiForm principale(QStringLiteral("MDIFrm"));
    const long id = pratica(QStringLiteral("4"), 10);
    esegui(QStringLiteral("INSERT INTO MODULO_XX (IDModuloXX, annotazione) VALUES (80, 'NOTA')"));
    rigaAlbero(id, 3, QStringLiteral("Z"), 80, 0, 0, -1);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    // A guarded pointer becomes null if the window is deleted, so the check at the end can tell a
    // deleted workbench from a loaded one without touching freed memory.
    QPointer<frm_4_GruppoModelliPratiche> bancoAperto(&banco);
    banco.txt(11).setText(QStringLiteral("VERDI ANNA"));
    ASSERT_TRUE(banco.Cmd(9).enabled());
    banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(ChiaviAlbero::chiaveModulo(id, 3, 80))));
    banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
    banco.tvModuli_DblClick();
    QPointer<ui::Form> xx;
    for (ui::Form* f : ui::forms())
        if (f->name() == QLatin1String("frm_50_ModuloXX")) xx = f;
    ASSERT_TRUE(xx);
    // The form now has an unsaved change, as the header does since the signatory was typed. Both
    // windows would ask about saving if they were closed in the ordinary way.
    dynamic_cast<ui::TextBox*>(xx->control(QStringLiteral("txt(0)")))->setText(QStringLiteral("ALTRA NOTA"));

    banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(QStringLiteral("B"))));
    boxes->answer(ui::vbYes);  // "Attenzione stai per eliminare il modulo: ..."
    boxes->answer(ui::vbYes, QStringLiteral("Attenzione il modulo che stai per eliminare è un modulo base ed ha dei moduli gia "
                                            "associati, eliminare comunque?"));
    banco.mnu_eliminaModulo_Click();
    // Exactly two boxes: the confirmation of the removal and the warning about the associated
    // forms. A question about saving would make a third.
    EXPECT_EQ(boxes->shown().size(), 2);
    EXPECT_EQ(boxes->pending(), 0);
    // The window may have been deleted or just unloaded; both count as closed.
    EXPECT_FALSE(xx && xx->loaded());
    EXPECT_FALSE(bancoAperto && bancoAperto->loaded());
    // The filing's row, its rows of forms and panels, and the attached form's own data must all be
    // gone. A window that saved while closing could have written some of them back.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = ?"), {vb::Variant(id)}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_XX WHERE IDModuloXX = 80")), 0);
}

// The signatory typed or pasted into the header's list is written the
// register's way, as every header box writes it, and stored as shown.
class SottoscrittoTest : public BancoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SottoscrittoTest, LeLettereAccentateSiScrivonoComeNelRegistro) {
    const long id = pratica(QStringLiteral("4"), 10);
    frm_4_GruppoModelliPratiche& banco = apriBanco(id);
    // Key events go to the active window, so the workbench is shown and activated before the list
    // takes the focus.
    uitest::showActive(&banco);
    // The keys reach the list, whose box shows what is typed.
    uitest::focus(banco.CmbAnagrafica);
    // The box already shows the filing's signatory. Selecting it all makes the new text replace
    // the old one and not join it.
    banco.CmbAnagrafica->lineEdit()->selectAll();
    // True pastes the name from the clipboard and false types it key by key. Pasted text does not
    // arrive as single letters, so a conversion tied to the keys alone would miss it.
    if (GetParam()) {
        QGuiApplication::clipboard()->setText(QStringLiteral("BIANCHI LUCÌA"));
        QTest::keyClick(banco.CmbAnagrafica, Qt::Key_V, Qt::ControlModifier);
    } else {
        uitest::type(banco.CmbAnagrafica, QStringLiteral("BIANCHI LUCÌA"));
    }
    EXPECT_EQ(banco.CmbAnagrafica->text(), QStringLiteral("BIANCHI LUCI'A"));
    EXPECT_EQ(banco.txt(11).text(), QStringLiteral("BIANCHI LUCI'A"));
    banco.Cmd(9).setValue(true);
    EXPECT_EQ(valore(QStringLiteral("SELECT sottoscritto FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toText(),
              QStringLiteral("BIANCHI LUCI'A"));
}

INSTANTIATE_TEST_SUITE_P(DigitatoEIncollato, SottoscrittoTest, ::testing::Bool());
