// The S5 windows' reactions to typing and choosing, as the user does them:
// key filters and thousands, numbers and dates checked when left, keys the
// filter drops, the INPS employer number, options cleared by Delete, and the
// change window's options that enable, move or empty their fields.

#include "desktop/forms/s5/tests/BaseS5.h"

#include <QTest>

namespace {

using provas5::BaseS5;

struct Digitazione {
    const char* nome;
    int tipo;
    const char* casella;
    const char* digitato;
    const char* risultato;  // once the box is left
};

class FiltriS5 : public BaseS5, public ::testing::WithParamInterface<Digitazione> {};

TEST_P(FiltriS5, EachBoxKeepsTheKeysOfItsKind) {
    const Digitazione& c = GetParam();
    tipo(c.tipo);
    FormModulo& f = apri();
    auto& t = dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(c.casella)));
    mostra(&t);
    t.setText(QString());
    digita(t, QString::fromUtf8(c.digitato));
    EXPECT_EQ(t.text().toStdString(), c.risultato);
}

// Staff counts: the start window's third-party counts are not grouped by
// thousands, the change window's are.
INSTANTIATE_TEST_SUITE_P(
    Caselle, FiltriS5,
    ::testing::Values(Digitazione{"InizioSigla", 1, "txt(19)", "r1m", "RM"},
                      Digitazione{"InizioREA", 1, "txt(20)", "12a.3", "123"},
                      Digitazione{"InizioDipendenti", 1, "txt(4)", "1234", "1.234"},
                      Digitazione{"InizioTempoIndeterminato", 1, "txt(9)", "1234", "1234"},
                      Digitazione{"InizioInsegna", 1, "txt(0)", "bar sport", "BAR SPORT"},
                      Digitazione{"InizioData", 1, "Dtp(1)", "1/4/2024", "01/04/2024"},
                      Digitazione{"ModificaGiornate", 2, "txt(30)", "1234", "1.234"},
                      Digitazione{"ModificaIndipendenti", 2, "txt(2)", "1.2", "12"},
                      Digitazione{"ModificaSigla", 2, "txt(7)", "m1i", "MI"},
                      Digitazione{"CessazioneMatricola", 3, "txt(47)", "12.34567860", "1234567860"},
                      Digitazione{"CessazioneAttivita", 3, "txt(19)", "deposito", "DEPOSITO"}),
    [](const ::testing::TestParamInfo<Digitazione>& i) { return std::string(i.param.nome); });

struct FinestraTasti {
    const char* nome;
    int tipo;
    const char* cifre;   // a box of digits only
    const char* numero;  // a box checked as a number when left (nullptr: none besides the INPS number)
    const char* opzione;
};

class TastiS5 : public BaseS5, public ::testing::WithParamInterface<FinestraTasti> {
protected:
    void SetUp() override {
        BaseS5::SetUp();
        tipo(GetParam().tipo);
        apri();
    }
    ui::TextBox& casella(const char* nome) { return dynamic_cast<ui::TextBox&>(*w->control(QString::fromLatin1(nome))); }
};

// A key the box's filter drops changes nothing, so it marks nothing.
TEST_P(TastiS5, AKeyTheFilterDropsLeavesTheWindowUnchanged) {
    ui::TextBox& t = casella(GetParam().cifre);
    mostra(&t);
    uitest::focus(t.editor());
    uitest::type(t.editor(), QStringLiteral("ab"));
    EXPECT_EQ(t.text(), QString());
    EXPECT_FALSE(w->datiModificati);
    EXPECT_FALSE(w->cmd_Salva->enabled());
    uitest::type(t.editor(), QStringLiteral("7"));
    EXPECT_TRUE(w->cmd_Salva->enabled());
}

TEST_P(TastiS5, TheINPSEmployerNumberIsCheckedBeforeTheBoxIsLeft) {
    ui::TextBox& t = casella("txt(47)");
    mostra(&t);
    uitest::focus(t.editor());
    uitest::type(t.editor(), QStringLiteral("1234567890"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Matricola INPS non corretto."));
    lascia();
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Controllo matricola INPS");
    EXPECT_EQ(w->activeControl(), &t) << "the focus stays in the box";
    t.setText(QStringLiteral("1234567860"));
    lascia();
    EXPECT_EQ(boxes->shown().size(), 1);
    EXPECT_NE(w->activeControl(), &t);
}

TEST_P(TastiS5, NumbersAndDatesAreCheckedWhenLeft) {
    if (GetParam().numero) {
        ui::TextBox& t = casella(GetParam().numero);
        mostra(&t);
        uitest::focus(t.editor());
        t.setText(QStringLiteral("1X2"));
        boxes->answer(ui::vbOK, QStringLiteral("VALORE INSERITO NON NUMERICO"));
        lascia();
        EXPECT_EQ(t.text(), QString());
    }
    ui::TextBox& d = casella("Dtp(1)");
    mostra(&d);
    boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
    digita(d, QStringLiteral("31/02/2024"));
    EXPECT_EQ(d.text(), QString());
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().back().request.buttons, ui::vbOKOnly) << "a wrong date is told with no icon";
}

TEST_P(TastiS5, DeleteClearsAChosenOptionAndMarksTheWindow) {
    auto& o = dynamic_cast<ui::OptionButton&>(*w->control(QString::fromLatin1(GetParam().opzione)));
    mostra(&o);
    o.setValue(true);
    ASSERT_TRUE(w->SalvaModulo());
    ASSERT_FALSE(w->cmd_Salva->enabled());
    uitest::focus(&o);
    QTest::keyClick(&o, Qt::Key_Delete);
    EXPECT_FALSE(o.value());
    EXPECT_TRUE(w->cmd_Salva->enabled());
}

// Space is no key of the options here: the choice stays.
TEST_P(TastiS5, SpaceLeavesAChosenOptionAsItIs) {
    auto& o = dynamic_cast<ui::OptionButton&>(*w->control(QString::fromLatin1(GetParam().opzione)));
    mostra(&o);
    o.setValue(true);
    ASSERT_TRUE(w->SalvaModulo());
    uitest::focus(&o);
    QTest::keyClick(&o, Qt::Key_Space);
    EXPECT_TRUE(o.value());
}

INSTANTIATE_TEST_SUITE_P(Tipi, TastiS5,
                         ::testing::Values(FinestraTasti{"Inizio", 1, "txt(22)", "txt(4)", "Opt(6)"},
                                           FinestraTasti{"Modifica", 2, "txt(9)", "txt(31)", "Opt(12)"},
                                           FinestraTasti{"Cessazione", 3, "txt(47)", nullptr, "Opt(14)"}),
                         [](const ::testing::TestParamInfo<FinestraTasti>& i) { return std::string(i.param.nome); });

class SceltaS5 : public BaseS5 {};

TEST_F(SceltaS5, TheStartWindowsYesNoPairWritesItsHiddenBox) {
    esegui(QStringLiteral("UPDATE MODULO_S5 SET attcoincidesede = 'N'"));
    Frm_32_ModuloS5& f = apriS5(1);
    EXPECT_TRUE(f.Opt(2).value()) << "the stored value shows as its option";
    EXPECT_FALSE(f.cmd_Salva->enabled());
    f.Opt(3).setValue(true);
    EXPECT_EQ(f.txt(15).text().toStdString(), "S");
    EXPECT_FALSE(f.Opt(2).value());
    mostra(&f.Opt(3));
    uitest::focus(&f.Opt(3));
    QTest::keyClick(&f.Opt(3), Qt::Key_Delete);
    EXPECT_EQ(f.txt(15).text(), QString());
    ASSERT_TRUE(f.SalvaModulo());
    EXPECT_EQ(colonna(QStringLiteral("attcoincidesede")), QString());
}

// A stored "Sì" keeps its letter through a Space, and the save after it too.
TEST_F(SceltaS5, SpaceOnAStoredYesKeepsIt) {
    esegui(QStringLiteral("UPDATE MODULO_S5 SET attcoincidesede = 'S'"));
    Frm_32_ModuloS5& f = apriS5(1);
    ASSERT_TRUE(f.Opt(3).value());
    mostra(&f.Opt(3));
    uitest::focus(&f.Opt(3));
    QTest::keyClick(&f.Opt(3), Qt::Key_Space);
    EXPECT_TRUE(f.Opt(3).value());
    EXPECT_EQ(f.txt(15).text().toStdString(), "S");
    EXPECT_TRUE(f.datiModificati) << "any key on an option of the start window marks it";
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(colonna(QStringLiteral("attcoincidesede")), QStringLiteral("S"));
}

TEST_F(SceltaS5, TheNewSignIsTypedOnlyAfterItsOption) {
    Frm_32_ModuloS5& f = apriS5(2);
    EXPECT_FALSE(f.txt(14).enabled());
    f.Opt(6).setValue(true);
    EXPECT_TRUE(f.txt(14).enabled());
    f.txt(14).setText(QStringLiteral("NUOVO SPORT"));
    f.Opt(5).setValue(true);
    EXPECT_FALSE(f.txt(14).enabled());
    EXPECT_EQ(f.txt(14).text(), QString());
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

// The cessation date follows the choice between a total and a partial
// cessation; the partial one's description is open only with it.
TEST_F(SceltaS5, TheCessationDateFollowsTheTotalOrPartialChoice) {
    Frm_32_ModuloS5& f = apriS5(2);
    EXPECT_FALSE(f.txt(18).enabled());
    EXPECT_FALSE(f.lblNote(3).enabled());
    f.Opt(11).setValue(true);
    f.Dtp(2).setText(QStringLiteral("07/05/2024"));
    f.Opt(0).setValue(true);
    EXPECT_EQ(f.Dtp(11).text().toStdString(), "07/05/2024");
    EXPECT_EQ(f.Dtp(2).text(), QString());
    EXPECT_TRUE(f.txt(18).enabled());
    EXPECT_TRUE(f.lblNote(3).enabled());
    f.txt(18).setText(QStringLiteral("ABBIGLIAMENTO"));
    f.Opt(11).setValue(true);
    EXPECT_EQ(f.Dtp(2).text().toStdString(), "07/05/2024");
    EXPECT_EQ(f.Dtp(11).text(), QString());
    EXPECT_FALSE(f.txt(18).enabled());
    EXPECT_EQ(f.txt(18).text(), QString());
    f.Opt(0).setValue(true);
    f.txt(18).setText(QStringLiteral("ABBIGLIAMENTO"));
    mostra(&f.Opt(0));
    uitest::focus(&f.Opt(0));
    QTest::keyClick(&f.Opt(0), Qt::Key_Delete);
    EXPECT_FALSE(f.txt(18).enabled()) << "Delete withdraws the partial cessation";
    EXPECT_EQ(f.txt(18).text(), QString());
}

// Opening a row does not rearrange it: both dates of a row with the partial
// cessation chosen are shown as stored.
TEST_F(SceltaS5, AStoredRowIsShownAsItIs) {
    esegui(QStringLiteral("UPDATE MODULO_S5 SET cessataParteAttivita = True, dataCessazioneParziale = '2024-05-06', "
                          "dataCessazioneTotale = '2024-05-07', descrizioneAttivitaCessata = 'ABBIGLIAMENTO'"));
    Frm_32_ModuloS5& f = apriS5(2);
    EXPECT_EQ(f.Dtp(11).text().toStdString(), "06/05/2024");
    EXPECT_EQ(f.Dtp(2).text().toStdString(), "07/05/2024");
    EXPECT_TRUE(f.txt(18).enabled());
    EXPECT_EQ(f.txt(18).text().toStdString(), "ABBIGLIAMENTO");
    EXPECT_FALSE(f.cmd_Salva->enabled());
}

// The social enterprise's registration and cancellation are one choice kept
// in two hidden boxes; the reason is open with the cancellation only.
TEST_F(SceltaS5, TheSocialEnterpriseChoiceWritesItsHiddenBoxes) {
    esegui(QStringLiteral("UPDATE MODULO_S5 SET CancImpresaSociale = 'X', MotivoCancImpSoc = 'PERDITA DEI REQUISITI'"));
    Frm_32_ModuloS5& f = apriS5(2);
    EXPECT_TRUE(f.Opt(17).value());
    EXPECT_TRUE(f.txt(8).enabled());
    EXPECT_FALSE(f.cmd_Salva->enabled());
    f.Opt(16).setValue(true);
    EXPECT_EQ(f.TxtIscrImpSoc->text().toStdString(), "X");
    EXPECT_EQ(f.TxtCancImpSoc->text(), QString());
    EXPECT_FALSE(f.txt(8).enabled());
    EXPECT_EQ(f.txt(8).text(), QString());
    f.Opt(17).setValue(true);
    EXPECT_EQ(f.TxtCancImpSoc->text().toStdString(), "X");
    EXPECT_EQ(f.TxtIscrImpSoc->text(), QString());
    EXPECT_TRUE(f.txt(8).enabled());
    f.txt(8).setText(QStringLiteral("FUSIONE"));
    mostra(&f.Opt(17));
    uitest::focus(&f.Opt(17));
    QTest::keyClick(&f.Opt(17), Qt::Key_Delete);
    EXPECT_EQ(f.TxtCancImpSoc->text(), QString());
    EXPECT_FALSE(f.txt(8).enabled());
    EXPECT_EQ(f.txt(8).text(), QString());
}

}  // namespace
