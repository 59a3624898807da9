// The window of form TA driven as a user drives it: the deeds, the
// transferors and transferees typed or picked from the registry, the checks
// of a party row and of panel A, the squaring of the shares when the window
// closes, read-only mode.

#include "desktop/forms/aa_r_ta/Frm_38_ModuloTA.h"
#include "desktop/forms/aa_r_ta/tests/BaseAaRTa.h"

#include <QTest>

namespace {

class ModuloTA : public provaart::BaseAaRTa {
protected:
    Frm_38_ModuloTA& apri() { return apriTA<Frm_38_ModuloTA>(); }
    // A party row started and typed by hand.
    void nuovaParte(Frm_38_ModuloTA& f, const QString& cognome, const QString& cf, const QString& diritto,
                    const QString& ruolo, const QString& num, const QString& den) {
        f.SSTab->setTab(3);
        QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
        provaart::spunta(*f.chkTipoSelezione);
        ASSERT_TRUE(f.txt(11).enabled()) << "manual entry";
        digita(f.txt(9), cognome);
        digita(f.txt(11), QStringLiteral("MARIO"));
        digita(f.txt(10), cf);
        digita(f.Dtp(2), QStringLiteral("01/01/1980"));
        f.cmb1(0).setText(QStringLiteral("M"));
        digita(*f.txtStato, QStringLiteral("I"));
        digita(f.txt(12), num);
        digita(f.txt(13), den);
        digita(*f.TxtTipoDir, diritto);
        digita(*f.TxtTipoRuolo, ruolo);
    }
    void parteSalvata(long id, const char* ruolo, const char* num, const char* den) {
        esegui(QStringLiteral("INSERT INTO MODULO_TA_CEDENTI_CESSIONARI (IDPersona, IDMODULO_TA, cognomeDenominazione, "
                              "codiceTipoDiritto, codiceTipoRuolo, frazioneNumeratore, frazioneDenominatore, "
                              "PersonaGiuridica, PersonaFisica) VALUES (?, 3, 'ROSSI SRL', '01', ?, ?, ?, True, False)"),
               {vb::Variant(id), QString::fromLatin1(ruolo), vb::Variant(QString::fromLatin1(num).toLong()),
                vb::Variant(QString::fromLatin1(den).toLong())});
    }
    long statoPratica() { return valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = 2")).toLong(); }
};

TEST_F(ModuloTA, ADeedRowIsStoredUnderTheFormAndADeletionWaitsForTheSave) {
    auto& f = apri();
    f.SSTab->setTab(1);
    QTest::mouseClick(f.cmd_0_Aggiungi, Qt::LeftButton);
    digita(*f.txtFormaAtto, QStringLiteral("A"));
    digita(*f.txtCodAtto, QStringLiteral("A01"));
    digita(f.Dtp(0), QStringLiteral("10/01/2025"));
    provaart::spunta(f.Opt(41));
    QTest::mouseClick(f.cmd_0_Salva, Qt::LeftButton);
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT codiceAtto, allegato_statuto_patto_integrale FROM G_ATTI "
                                                        "WHERE IDMODULO_TA = 3")),
              QStringLiteral("A01/S"));
    f.Grid(0).setRow(1);
    f.Grid(0).onSelChange();
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    QTest::mouseClick(f.cmd_0_Cancella, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 1);
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 0);
}

TEST_F(ModuloTA, EqualPartsOfAShareAreStoredAsAWholeShare) {
    auto& f = apri();
    nuovaParte(f, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("01"),
               QStringLiteral("CD"), QStringLiteral("3"), QStringLiteral("3"));
    QTest::mouseClick(f.cmd_2_Salva, Qt::LeftButton);
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT cognomeDenominazione, frazioneNumeratore, "
                                                        "frazioneDenominatore, codiceTipoRuolo, PersonaFisica FROM "
                                                        "MODULO_TA_CEDENTI_CESSIONARI WHERE IDMODULO_TA = 3")),
              QStringLiteral("ROSSI/1/1/CD/Vero"));
}

// Another right ("99") asks for its description.
TEST_F(ModuloTA, APartyRowWithoutItsRoleIsRefusedWithTheListOfMissingFields) {
    auto& f = apri();
    nuovaParte(f, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("99"), QString(),
               QStringLiteral("1"), QString());
    EXPECT_TRUE(f.txtAltroDiritto->isVisible());
    boxes->answer(ui::vbOK, QStringLiteral("Attenzione i seguenti campi sono obbligatori :\rIn ragione di "
                                           "(denominatore)\rTipo ruolo\rAltro diritto"));
    QTest::mouseClick(f.cmd_2_Salva, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(conta(QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI")), 0);
    EXPECT_TRUE(f.cmd_2_Salva->enabled()) << "the row stays open";
}

// A registry person whose surname holds a hyphen is found whole.
TEST_F(ModuloTA, AHyphenatedSurnameFromTheRegistryIsFoundWhole) {
    auto& f = apri();
    f.SSTab->setTab(3);
    QTest::mouseClick(f.cmd_2_Aggiungi, Qt::LeftButton);
    ASSERT_TRUE(f.CmbCarico->isVisible()) << "a new row starts with the registry";
    int indice = -1;
    for (int i = 0; i < f.CmbCarico->listCount(); ++i)
        if (f.CmbCarico->list(i) == QLatin1String("DE-ROSA - ANNA")) indice = i;
    ASSERT_GE(indice, 0);
    f.CmbCarico->setListIndex(indice);
    EXPECT_EQ(f.txt(9).text(), QStringLiteral("DE-ROSA"));
    EXPECT_EQ(f.txt(11).text(), QStringLiteral("ANNA"));
    EXPECT_EQ(f.txt(10).text(), QStringLiteral("DRSNNA85M41F205X"));
    EXPECT_EQ(f.Dtp(2).text(), QStringLiteral("01/08/1985"));
}

// Changing the sex of a shown row opens the row for editing like any other
// of its fields.
TEST_F(ModuloTA, ChangingTheSexOfAShownRowOpensItForEditing) {
    parteSalvata(1, "CD", "1", "1");
    auto& f = apri();
    f.SSTab->setTab(3);
    f.Grid(1).setRow(1);
    f.Grid(1).onSelChange();
    ASSERT_FALSE(f.cmd_2_Salva->enabled());
    f.cmb1(0).setText(QStringLiteral("F"));
    EXPECT_TRUE(f.cmd_2_Salva->enabled());
    EXPECT_FALSE(f.Grid(1).enabled());
    EXPECT_TRUE(f.datiModificati);
}

TEST_F(ModuloTA, AStoredPartyWithoutItsShareHoldsAWholeShareFromTheFirstOpening) {
    esegui(QStringLiteral("INSERT INTO MODULO_TA_CEDENTI_CESSIONARI (IDPersona, IDMODULO_TA, cognomeDenominazione, "
                          "codiceTipoRuolo, frazioneNumeratore) VALUES (1, 3, 'ROSSI SRL', 'CD', NULL)"));
    esegui(QStringLiteral("INSERT INTO MODULO_TA_CEDENTI_CESSIONARI (IDPersona, IDMODULO_TA, cognomeDenominazione, "
                          "codiceTipoRuolo, frazioneDenominatore) VALUES (2, 3, 'VERDI SRL', 'CS', 4)"));
    auto& f = apri();
    EXPECT_EQ(f.Grid(1).textMatrix(1, 8), QStringLiteral("1"));
    EXPECT_EQ(provaart::riga(baseDati(), QStringLiteral("SELECT frazioneNumeratore, frazioneDenominatore FROM "
                                                        "MODULO_TA_CEDENTI_CESSIONARI ORDER BY IDPersona")),
              QStringLiteral("1/1")) << "stored, whatever the user does next";
    EXPECT_EQ(testo(QStringLiteral("SELECT frazioneNumeratore FROM MODULO_TA_CEDENTI_CESSIONARI WHERE IDPersona = 2")),
              QString()) << "one part given: left as it is";
    EXPECT_FALSE(f.datiModificati);
}

// ---- Squaring on closing --------------------------------------------------------

TEST_F(ModuloTA, ClosingAWindowThatStoredNothingLeavesTheFilingStateAlone) {
    parteSalvata(1, "CD", "1", "1");
    auto& f = apri();
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(statoPratica(), 20);
    EXPECT_EQ(boxes->shown().size(), 0) << "no squaring warning";
}

TEST_F(ModuloTA, TheSquaringCountsTheRowsStoredSinceTheWindowOpened) {
    parteSalvata(1, "CD", "1", "1");
    auto& f = apri();
    nuovaParte(f, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("01"),
               QStringLiteral("CS"), QStringLiteral("1"), QStringLiteral("1"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    ASSERT_FALSE(f.datiModificati);
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_EQ(statoPratica(), 15);
}

TEST_F(ModuloTA, ADeletedTransfereeNoLongerCountsAndTheFilingIsMarkedUnsquared) {
    parteSalvata(1, "CD", "1", "1");
    parteSalvata(2, "CS", "1", "1");
    auto& f = apri();
    f.SSTab->setTab(3);
    f.Grid(1).setRow(2);
    f.Grid(1).onSelChange();
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    QTest::mouseClick(f.cmd_2_Cancella, Qt::LeftButton);
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    boxes->answer(ui::vbOK, QStringLiteral("Non è stato inserito alcun cessionario"));
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(statoPratica(), 10);
}

TEST_F(ModuloTA, SharesThatDoNotSumToOneAreReported) {
    parteSalvata(1, "CD", "1", "2");
    parteSalvata(2, "CS", "1", "1");
    auto& f = apri();
    f.txt(3).setText(QStringLiteral("X"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    boxes->answer(ui::vbOK, QStringLiteral("Le somme delle frazioni di quota"));
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(statoPratica(), 10);
}

// ---- Panel A ----------------------------------------------------------------------

TEST_F(ModuloTA, ARegisteredTransferorTakesTheHeadersChamberAndREA) {
    auto& f = apri();
    provaart::spunta(f.optCedenteCessionario(2));
    EXPECT_EQ(f.txtPrv(0).text(), QStringLiteral("MI"));
    EXPECT_EQ(f.txt(14).text(), QStringLiteral("654321"));
    EXPECT_FALSE(f.txt(8).enabled());
}

TEST_F(ModuloTA, AnIncompletePanelAAsksWhetherToGoOn) {
    auto& f = apri();
    provaart::spunta(f.optCedenteCessionario(0));
    boxes->answer(ui::vbOK, QStringLiteral("Nel riquadro A, mancano uno più dati relativi al cedente e/o cessionario"));
    boxes->answer(ui::vbNo, QStringLiteral("Continuare?"));
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(f.datiModificati) << "nothing saved";
    EXPECT_EQ(testo(QStringLiteral("SELECT cedenteSICessionarioSI FROM MODULO_TA")), QStringLiteral("Falso"));
}

TEST_F(ModuloTA, AReadOnlyFilingHidesEveryButtonThatWrites) {
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    auto& f = apri();
    for (ui::CommandButton* b : {f.cmd_Salva, f.cmd_Annulla, f.cmd_0_Aggiungi, f.cmd_0_Cancella, f.cmd_2_Aggiungi,
                                 f.cmd_2_Cancella, &f.cmdCancellaRiquadro(65)})
        EXPECT_FALSE(b->visible()) << b->displayName().toStdString();
}

TEST_F(ModuloTA, HelpFollowsTheTabInFront) {
    auto& f = apri();
    f.SSTab->setTab(3);
    EXPECT_EQ(f.FileHelp(), QStringLiteral("MODULO-TA.htm#CedenteCessionario"));
}

}  // namespace
