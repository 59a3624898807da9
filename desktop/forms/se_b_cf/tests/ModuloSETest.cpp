// The SE opening window driven as a user drives it, on a scratch filing
// whose form row 1 is the SE under test.
#include "desktop/forms/se_b_cf/tests/BaseModuli.h"

#include "desktop/forms/se_b_cf/frm_39_ModuloSE_cancellazione.h"
#include "desktop/forms/se_b_cf/frm_39_ModuloSE_istituzione.h"
#include "desktop/forms/se_b_cf/frm_39_ModuloSE_modifica.h"
#include "tests/support/AccordoCampi.h"

#include <gtest/gtest.h>

#include <QTest>

namespace provasebcf {
namespace {

// Fixture for the opening window and base of the two fixtures further down. Its helpers act
// through the controls and reach the window as a FormModuloSE, so the closing and change windows
// use them too.
class BaseSE : public BaseModuli {
protected:
    BaseSE() : BaseModuli("F", "MODULO_SE", "IDModuloSE", "CCIAAdiSE") {}
    // Hides the base's template of the same name, so a test that opens another class, as the one
    // with SERifiutato does, has to write BaseModuli::apri itself. The derived fixtures hide this
    // one in turn.
    frm_39_ModuloSE_istituzione& apri() { return BaseModuli::apri<frm_39_ModuloSE_istituzione>(); }

    // Brings the tabs that show w to the front, as the user reaches it.
    void mostra(QWidget& w) {
        // The parameter w hides the fixture's member w, hence this->w for the open window.
        auto* f = dynamic_cast<FormModuloSE*>(this->w.get());
        // Both loops stop as soon as the control can be seen, so one already in front changes no
        // tab. The inner tabs are tried under each outer one, and a window without SSTab2 skips
        // them. If nothing shows the control, no failure is reported here and the last tab tried
        // stays in front.
        for (int s = 0; s < f->SSTab1->tabs() && !w.isVisibleTo(f); ++s) {
            f->SSTab1->setTab(s);
            for (int t = 0; f->SSTab2 && t < f->SSTab2->tabs() && !w.isVisibleTo(f); ++t) f->SSTab2->setTab(t);
        }
    }
    // Chooses the row of that code from the list of a data combo.
    void scegli(ui::DBCombo& c, const QString& codice) {
        mostra(c);
        for (int i = 0; i < c.listCount(); ++i) {
            // A row matches in either of two forms: its text ends with the code in brackets, as in
            // "[RM]", or it equals the description that the lookup table holds for the code. The
            // query runs only for rows that fail the first test.
            if (!c.list(i).endsWith(QStringLiteral(" [") + codice + QLatin1Char(']')) &&
                c.list(i) != testo(QStringLiteral("SELECT DESCRIZIONE FROM ") + tabellaDi(c) +
                                   QStringLiteral(" WHERE CODICE = ?"),
                                   {codice}))
                continue;
            c.setListIndex(i);
            // Choosing by index must also give the code back as the bound value, since that is
            // what the tests expect in the column. A failed ASSERT leaves this helper only; the
            // test that called it goes on.
            ASSERT_EQ(c.boundText(), codice);
            return;
        }
        ADD_FAILURE() << "no row " << codice.toStdString() << " in " << c.displayName().toStdString();
    }
    // Gives the table used to compare bare descriptions. Combos not named here fall back to the
    // provinces, so cmb(8) and cmb(13), whose codes come from other tables, depend on the
    // bracketed form. The numbers are shared by the windows: cmb(1) is the state in the opening
    // window and cmb(5) in the closing one.
    static QString tabellaDi(ui::DBCombo& c) {
        const QString nome = c.displayName();
        if (nome == QLatin1String("cmb(1)") || nome == QLatin1String("cmb(5)")) return QStringLiteral("TABELLA_STA");
        if (nome == QLatin1String("cmb(14)")) return QStringLiteral("TABELLA_MER");
        return QStringLiteral("TABELLA_PRV");
    }
    void scriviIn(ui::TextBox& t, const QString& testo) {
        mostra(t);
        // Emptied first, so that the typed text replaces the old value and is not joined to it.
        // The typing itself goes through digita, which lets the window react as it does to a user.
        t.setText(QString());
        digita(t, testo);
    }
    void data(ui::DTPicker& d, const char* valore) {
        mostra(d);
        // The date is given to the control as day/month/year text and not typed: 30/06/2024 is the
        // last day of June.
        d.setValue(vb::Variant(QString::fromLatin1(valore)));
    }
    // A click on a row of a grid (its first shown column; the header row is
    // not a row of the view's model).
    void clicRiga(ui::FlexGrid& g, int riga) {
        mostra(g);
        // Lets a tab just brought forward finish its layout; asked too early, visualRect could
        // give a cell that is not yet in place, and the click would miss the row.
        QCoreApplication::processEvents();
        // riga counts from 1, as the grid does below its header, while the model counts from 0:
        // riga 1 is model row 0.
        const QRect cella = g.visualRect(g.model()->index(riga - 1, 2));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
    }
    // Counts the acts in the database and not those in the grid, so a test can tell a pending act
    // from a written one.
    long atti() { return conta(QStringLiteral("G_ATTI"), QStringLiteral("IDMODULO_SE = 1")); }
    // An act typed in the detail after "A&ggiungi".
    void nuovoAtto(frm_39_ModuloSE_istituzione& f, const QString& codiceFiscale) {
        // Leaves the act pending: nothing is written until the caller presses the detail's own
        // save button or the window's. Aggiungi has to come first because the detail takes no text
        // before it. An empty codiceFiscale leaves that box blank.
        mostra(*f.pulsantiAtti.aggiungi);
        f.pulsantiAtti.aggiungi->click();
        scriviIn(*f.txtFormaAtto, QStringLiteral("A"));
        scriviIn(*f.txtCodAtto, QStringLiteral("A01"));
        data(f.dtp(1), "10/03/2024");
        scriviIn(f.txt(10), QStringLiteral("ROSSI MARIO"));
        scriviIn(f.txt(13), codiceFiscale);
    }
};

// The fields of the form row: set as a user does, stored, shown again.
struct Campo {
    // The name as controllo() finds it. Its prefix also matters: names that begin with dtp are
    // read back as dates.
    const char* controllo;
    // Read according to the kind of control. On a data combo an empty text stands for a code taken
    // from the database when the test runs.
    const char* valore;
    const char* colonna;
    const char* salvato;
};
// The values must agree with one another, because the save looks the municipality up in its
// province: RM goes with ROMA. The rows are set in this order, with the province before the
// municipality.
const Campo kCampi[] = {
    {"txt(0)", "654321", "numeroREA_SE", "654321"},
    {"cmb(0)", "MI", "CCIAAdiSE", "MI"},
    {"cmb(2)", "RM", "codiceProvinciaSE", "RM"},
    {"txt(26)", "ROMA", "comuneSE", "ROMA"},
    {"txt(1)", "PRATI", "frazioneSE", "PRATI"},
    {"txt(2)", "00192", "capSE", "00192"},
    {"txt(3)", "VIA COLA DI RIENZO", "viaSE", "VIA COLA DI RIENZO"},
    {"txt(4)", "12", "nrCivicoSE", "12"},
    {"txt(23)", "SCALA B", "pressoSE", "SCALA B"},
    {"txt(5)", "06", "prefissoTelefonoSE", "06"},
    {"txt(6)", "1234567", "nrTelefonoSE", "1234567"},
    {"txt(7)", "06", "prefissoTelefaxSE", "06"},
    {"txt(8)", "7654321", "nrTelefaxSE", "7654321"},
    {"chk(0)", "1", "ubicataUL", "Vero"},
    {"txt(9)", "BOTTEGA ROSSI", "insegna", "BOTTEGA ROSSI"},
    {"txt(16)", "COMMERCIO DI LIBRI", "attivitaPrevalente", "COMMERCIO DI LIBRI"},
    {"txt(17)", "CAFFETTERIA", "altreAttivita", "CAFFETTERIA"},
    {"txt(18)", "3", "numAddettiDipendenti", "3"},
    {"txt(19)", "1", "numAddettiIndipendenti", "1"},
    {"dtp(6)", "02/04/2024", "dataDenunciaInizioAttivita", "02/04/2024"},
    {"dtp(7)", "03/04/2024", "dataA10_B9", "03/04/2024"},
    {"txt(22)", "120", "superficieVendita", "120"},
    {"cmb(14)", "", "settoreMerceologico", ""},
};

TEST_F(BaseSE, EachFieldIsSavedInItsColumnAndShownAgain) {
    frm_39_ModuloSE_istituzione& f = apri();
    EXPECT_EQ(f.cmb(1).boundText().toStdString(), "I") << "a new office lies in Italy";
    EXPECT_TRUE(f.cmb(2).enabled());
    // The lowest code present is taken, so the test does not depend on which codes the lookup
    // tables contain.
    const QString settore = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_MER"));
    const QString ente = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_LIC"));
    for (const Campo& c : kCampi) {
        ui::Control& k = controllo(c.controllo);
        // The kind of control decides how the value is given: text is typed, a date is set, a
        // combo row is chosen and a check box is clicked.
        if (auto* t = dynamic_cast<ui::TextBox*>(&k)) scriviIn(*t, QString::fromUtf8(c.valore));
        else if (auto* d = dynamic_cast<ui::DTPicker*>(&k)) data(*d, c.valore);
        else if (auto* b = dynamic_cast<ui::DBCombo*>(&k)) scegli(*b, *c.valore ? QString::fromLatin1(c.valore) : settore);
        else if (auto* x = dynamic_cast<ui::CheckBox*>(&k)) {
            mostra(*x);
            // One click turns the box from off to on. The value in the table is not read here;
            // only the stored Vero is compared.
            uitest::clickBox(x);
        }
    }
    scegli(f.cmb(13), ente);
    ASSERT_TRUE(f.cmd_Salva->enabled());
    f.cmd_Salva->click();
    EXPECT_FALSE(f.datiModificati) << "saved";
    for (const Campo& c : kCampi) {
        QString atteso = QString::fromUtf8(c.salvato);
        // The table leaves this column's expected value empty because the code was read at run
        // time, so the code chosen above takes its place.
        if (QLatin1String(c.colonna) == QLatin1String("settoreMerceologico")) atteso = settore;
        QString letto = colonna(QString::fromUtf8(c.colonna));
        // Dates are read as a QDate and written out as dd/MM/yyyy, so the comparison does not
        // depend on how the database turns a date into text.
        if (QString::fromUtf8(c.controllo).startsWith(QLatin1String("dtp")))
            letto = valore(QStringLiteral("SELECT [%1] FROM MODULO_SE WHERE IDModuloSE = 1").arg(QLatin1String(c.colonna)))
                        .toQDate()
                        .toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(letto.toStdString(), atteso.toStdString()) << c.controllo << " -> " << c.colonna;
    }
    // The column name has an accented letter, so it is decoded as UTF-8; read as Latin-1 it would
    // name another column.
    EXPECT_EQ(colonna(QString::fromUtf8("codiceEnteAutorità")), ente);
    EXPECT_EQ(colonna(QStringLiteral("codiceStatoSE")).toStdString(), "I");

    f.unload();
    frm_39_ModuloSE_istituzione& g = apri();
    EXPECT_EQ(g.cmb(2).boundText().toStdString(), "RM") << "the province read after the state";
    EXPECT_EQ(g.txt(3).text().toStdString(), "VIA COLA DI RIENZO");
    EXPECT_EQ(g.chk(0).value(), ui::vbChecked);
    EXPECT_EQ(g.cmb(13).boundText(), ente);
    EXPECT_FALSE(g.dtp(7).value().isNull());
    // Filling the controls from the stored row must not count as a change, or closing an untouched
    // window would ask whether to save.
    EXPECT_FALSE(g.datiModificati);
}

TEST_F(BaseSE, TheAgreementWithItsFieldTableAndTheHelpOfEachTab) {
    frm_39_ModuloSE_istituzione& f = apri();
    EXPECT_TRUE(testsupport::accordoCampi(f, "SE"));
    const char* const ancore[] = {"#EstremiIscrizione", "#EstremiAtto", "#IndirizzoSedeSecondaria",
                                  "#AttivitaPrevalenteSedeSecondaria"};
    for (int t = 0; t < 4; ++t) {
        f.SSTab1->setTab(t);
        EXPECT_EQ(f.FileHelp().toStdString(), std::string("MODULO-SE.htm") + ancore[t]);
    }
    // On this tab the help depends on the inner tabs as well, so SSTab2 must be set before the
    // anchor is read.
    f.SSTab1->setTab(4);
    f.SSTab2->setTab(1);
    EXPECT_EQ(f.FileHelp().toStdString(), "MODULO-SE.htm#LicenzeAutorizzazioni");
}

TEST_F(BaseSE, AForeignStateClosesTheProvinceAndTheSaveLeavesTheStoredOne) {
    // The row starts as I, TO, TORINO and ends as the foreign code, TO, PARIGI: the state and the
    // municipality are replaced while the province keeps its old value. The closing window
    // differs, as it writes its disabled province empty.
    esegui(QStringLiteral("UPDATE MODULO_SE SET codiceStatoSE = 'I', codiceProvinciaSE = 'TO', comuneSE = 'TORINO'"));
    frm_39_ModuloSE_istituzione& f = apri();
    EXPECT_EQ(f.cmb(2).boundText().toStdString(), "TO");
    const QString estero = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_STA WHERE CODICE <> 'I'"));
    scegli(f.cmb(1), estero);
    EXPECT_FALSE(f.cmb(2).enabled());
    EXPECT_EQ(f.cmb(2).boundText().toStdString(), "");
    scriviIn(f.txt(26), QStringLiteral("PARIGI"));
    f.cmd_Salva->click();
    EXPECT_FALSE(f.datiModificati) << "a place abroad is not looked up";
    EXPECT_EQ(colonna(QStringLiteral("codiceStatoSE")), estero);
    EXPECT_EQ(colonna(QStringLiteral("codiceProvinciaSE")).toStdString(), "TO") << "a disabled control is not written";
    EXPECT_EQ(colonna(QStringLiteral("comuneSE")).toStdString(), "PARIGI");
}

TEST_F(BaseSE, AMunicipalityOutsideItsProvinceRefusesTheSave) {
    frm_39_ModuloSE_istituzione& f = apri();
    // Both values exist, but ROMA is not in the province MI; it is the pair that the save refuses.
    scegli(f.cmb(2), QStringLiteral("MI"));
    scriviIn(f.txt(26), QStringLiteral("ROMA"));
    boxes->answer(ui::vbOK, QString());
    f.cmd_Salva->click();
    // Exactly one box is expected, and its text must name the section, so that the user knows
    // which address to correct.
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_TRUE(boxes->shown().last().request.prompt.contains(QLatin1String("Sedi (A1-A3)")))
        << boxes->shown().last().request.prompt.toStdString();
    // The flag records that the save was refused, and the window still counts as changed, so the
    // typed values are not taken for stored ones.
    EXPECT_TRUE(f.salvataggioRifiutato);
    EXPECT_TRUE(f.datiModificati);
    EXPECT_EQ(colonna(QStringLiteral("comuneSE")).toStdString(), "");
}

TEST_F(BaseSE, AnActIsAddedSavedShownAndDeletedAtOnce) {
    frm_39_ModuloSE_istituzione& f = apri();
    nuovoAtto(f, QString());
    EXPECT_FALSE(f.grid(0).enabled()) << "the grid waits for the row";
    EXPECT_TRUE(f.pulsantiAtti.salva->enabled());
    EXPECT_FALSE(f.txtFormaAttodesc->text().isEmpty()) << "the code shows its description";
    // The detail's own button writes the act to G_ATTI straight away; the window's save is not
    // needed for it.
    f.pulsantiAtti.salva->click();
    EXPECT_EQ(atti(), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT notaioRoganteAutenticante FROM G_ATTI WHERE IDMODULO_SE = 1")).toStdString(),
              "ROSSI MARIO");
    // Two rows mean the header and one act.
    ASSERT_EQ(f.grid(0).rows(), 2);

    // The click has to bring the values back from the stored row into the detail, and it also
    // marks the row that the deletion below removes.
    clicRiga(f.grid(0), 1);
    EXPECT_EQ(f.txt(10).text().toStdString(), "ROSSI MARIO") << "the row in the detail";
    EXPECT_EQ(f.txtCodAtto->text().toStdString(), "A01");
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.pulsantiAtti.cancella->click();
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Eliminazione riga");
    // An exact comparison: an icon flag added to the buttons would change the number and fail the
    // test.
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbYesNo) << "no icon";
    EXPECT_EQ(atti(), 0) << "deleted at once";
}

TEST_F(BaseSE, ThePendingActIsCheckedAndWrittenByTheSave) {
    frm_39_ModuloSE_istituzione& f = apri();
    // This code differs from the accepted one further down in its last character alone. That
    // character is computed from the other fifteen, which give U, so X is refused.
    nuovoAtto(f, QStringLiteral("RSSMRA80A01H501X"));
    // A change to the form row goes along with the faulty act, to show that the act is checked
    // before the row is written: after the refusal neither is stored.
    scriviIn(f.txt(0), QStringLiteral("111"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato"));
    f.cmd_Salva->click();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Controllo codice fiscale");
    EXPECT_EQ(f.SSTab1->tab(), 1) << "the acts in front";
    EXPECT_TRUE(f.salvataggioRifiutato);
    EXPECT_EQ(atti(), 0);
    EXPECT_EQ(colonna(QStringLiteral("numeroREA_SE")).toStdString(), "") << "nothing of the form row";

    // Yes to the closing question keeps the window open while the check fails.
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato"));
    f.cmd_Chiudi->click();
    EXPECT_TRUE(f.loaded());

    // The act is still pending after both refusals, so correcting its code is enough; it is not
    // added a second time. The save then writes the act and the form row together.
    scriviIn(f.txt(13), QStringLiteral("RSSMRA80A01H501U"));
    f.cmd_Salva->click();
    EXPECT_FALSE(f.datiModificati);
    EXPECT_EQ(atti(), 1);
    EXPECT_EQ(colonna(QStringLiteral("numeroREA_SE")).toStdString(), "111");
    EXPECT_EQ(f.grid(0).rows(), 2) << "shown after the reload";
}

TEST_F(BaseSE, ActCodesAreLookedUpAsTheyAreTyped) {
    frm_39_ModuloSE_istituzione& f = apri();
    mostra(*f.pulsantiAtti.aggiungi);
    f.pulsantiAtti.aggiungi->click();
    mostra(*f.txtCodAtto);
    uitest::focus(f.txtCodAtto->editor());
    // The act code is looked up at its third character. After ZZ nothing is asked, and no answer
    // is queued yet; the next Z completes ZZZ, which is not in the table, and the box is emptied.
    uitest::type(f.txtCodAtto->editor(), QStringLiteral("ZZ"));
    EXPECT_EQ(f.txtCodAtto->text().toStdString(), "ZZ") << "two characters are not yet a code";
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    uitest::type(f.txtCodAtto->editor(), QStringLiteral("Z"));
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(f.txtCodAtto->text().toStdString(), "");
    EXPECT_EQ(f.txtCodAttoDesc->text().toStdString(), "");
    // The form of the act has a code of one character, so a single A is enough for the lookup. Its
    // description is shown trimmed and in capitals, and the expected text is prepared the same
    // way.
    scriviIn(*f.txtFormaAtto, QStringLiteral("A"));
    EXPECT_EQ(f.txtFormaAttodesc->text(),
              testo(QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_FAT WHERE CODICE = 'A'")).trimmed().toUpper());
}

// The grids' details take nothing before "Aggiungi" or a row chosen: a
// value pasted into one at opening goes nowhere, and "&Applica" shows no
// error.
TEST_F(BaseSE, ADetailTakesNothingBeforeARowIsOpen) {
    frm_39_ModuloSE_istituzione& f = apri();
    // Pairs a box with the buttons of the grid it belongs to: 20 with the rolls and 21 with the
    // licences.
    for (auto [numero, pulsanti] : {std::pair{20, f.pulsantiAlbi}, std::pair{21, f.pulsantiLicenze}}) {
        SCOPED_TRACE(numero);
        mostra(f.txt(numero));
        // Pasting brings text in without single key presses, so a guard on the keys alone would
        // not stop it.
        uitest::paste(f.txt(numero).editor(), QStringLiteral("1234"));
        EXPECT_TRUE(f.txt(numero).text().isEmpty());
        EXPECT_FALSE(pulsanti.salva->enabled());
    }
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    // The refused pastes must leave nothing for the save to check or write, so it ends without
    // showing a box.
    EXPECT_EQ(boxes->shown().size(), 0);
    QTest::mouseClick(f.pulsantiAlbi.aggiungi, Qt::LeftButton);
    EXPECT_TRUE(f.txt(20).isEnabled()) << "Aggiungi opens the row";
}

TEST_F(BaseSE, TheRollsGridTitlesItsKeyColumn) {
    frm_39_ModuloSE_istituzione& f = apri();
    QStringList titoli;
    for (int c = 0; c < f.grid(1).cols(); ++c) titoli << f.grid(1).textMatrix(0, c);
    // Looks for the title anywhere in the header, which is row 0 of textMatrix, so this test does
    // not depend on the column order.
    EXPECT_TRUE(titoli.contains(QStringLiteral("ID Albo ruolo"))) << titoli.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(BaseSE, RollsAndLicencesTakeTwoRows) {
    frm_39_ModuloSE_istituzione& f = apri();
    EXPECT_EQ(f.grid(1).textMatrix(0, 1).toStdString(), "ID Albo ruolo");
    EXPECT_EQ(f.grid(2).textMatrix(0, 1).toStdString(), "ID Licenza");
    const QString ente = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_ALB"));
    // Fills the rolls up to their limit with the numbers 100 and 101. The same code is used twice,
    // so a repeated code is no reason for a refusal.
    for (int r = 0; r < 2; ++r) {
        mostra(*f.pulsantiAlbi.aggiungi);
        f.pulsantiAlbi.aggiungi->click();
        scegli(f.cmb(8), ente);
        scriviIn(f.txt(20), QString::number(100 + r));
        EXPECT_TRUE(f.pulsantiAlbi.salva->enabled());
        f.pulsantiAlbi.salva->click();
    }
    EXPECT_EQ(conta(QStringLiteral("G_ALBI_RUOLI"), QStringLiteral("IDMODULO_SE = 1")), 2);
    boxes->answer(ui::vbOK, QStringLiteral("Non si possono aggiungere ulteriori occorrenze."));
    // The third Aggiungi is refused before a row is started. The grid therefore stays enabled and
    // the detail's save button disabled, unlike after an accepted one.
    f.pulsantiAlbi.aggiungi->click();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(f.grid(1).enabled()) << "no row started";
    EXPECT_FALSE(f.pulsantiAlbi.salva->enabled());
}

TEST_F(BaseSE, TypedCodesChooseTheRowOfADataCombo) {
    frm_39_ModuloSE_istituzione& f = apri();
    mostra(*f.pulsantiLicenze.aggiungi);
    f.pulsantiLicenze.aggiungi->click();
    mostra(f.cmb(11));
    uitest::focus(&f.cmb(11));
    // Lower case letters find the code too: co chooses CO.
    uitest::type(&f.cmb(11), QStringLiteral("co"));
    EXPECT_EQ(f.cmb(11).boundText().toStdString(), "CO");
    // The combo compares the last characters typed as a code of two. After CO, the P begins a new
    // code and the R completes PR; if the letters were simply joined, COPR would match no row.
    uitest::type(&f.cmb(11), QStringLiteral("PR"));
    EXPECT_EQ(f.cmb(11).boundText().toStdString(), "PR") << "a third character starts a new code";
}

TEST_F(BaseSE, SelectingARowKeepsTheWindowsChanges) {
    // The act is inserted before the window opens, so that the grid already shows it and it can be
    // clicked without adding one.
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_SE, codiceFormaAtto, codiceAtto) VALUES (7, 1, 'A', 'A01')"));
    frm_39_ModuloSE_istituzione& f = apri();
    scriviIn(f.txt(0), QStringLiteral("222"));
    // Loading the act into the detail sets its boxes by program. That must neither add a change
    // nor wipe out the one already made in txt(0), or the closing would lose it without a
    // question.
    clicRiga(f.grid(0), 1);
    EXPECT_EQ(f.txtCodAtto->text().toStdString(), "A01");
    EXPECT_TRUE(f.datiModificati) << "the change typed before the selection";
    EXPECT_TRUE(f.cmd_Salva->enabled());
    // No closes the window without saving. That the question was asked at all is shown by the
    // answer having been used.
    boxes->answer(ui::vbNo, QStringLiteral("Modifiche in corso!"));
    f.cmd_Chiudi->click();
    EXPECT_EQ(boxes->pending(), 0) << "the closing asks";
    EXPECT_FALSE(f.loaded());
}

// A window whose form row is refused, as the binding class refuses a row.
class SERifiutato : public frm_39_ModuloSE_istituzione {
protected:
    // Fails the write of the form row alone; the checks, the messages and the closing remain those
    // of the inherited window.
    bool ScriviRigaModulo() override { return false; }
};

TEST_F(BaseSE, ARefusedWriteKeepsTheDataAndTheWindowOpen) {
    auto& f = BaseModuli::apri<SERifiutato>();
    scriviIn(f.txt(9), QStringLiteral("INSEGNA NUOVA"));
    // Yes starts a save that passes its checks and then fails at the write. The second box reports
    // it, and the closing must stop there, because going on would throw away the text just typed.
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    boxes->answer(ui::vbOK, QStringLiteral("Salvataggio non completato correttamente!"));
    f.cmd_Chiudi->click();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Errore di salvataggio");
    EXPECT_TRUE(f.loaded()) << "the window stays open";
    EXPECT_EQ(f.txt(9).text().toStdString(), "INSEGNA NUOVA") << "not read again over the user's data";
    EXPECT_TRUE(f.datiModificati);
}

TEST_F(BaseSE, AReadOnlyFilingWritesNothingAndClosesWithoutAsking) {
    // Set before the opening, which reads it to show the message and hide the buttons.
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    frm_39_ModuloSE_istituzione& f = apri();
    EXPECT_EQ(boxes->pending(), 0);
    for (ui::CommandButton* b : {f.cmd_Salva, f.cmd_Annulla, f.pulsantiAtti.aggiungi, f.pulsantiAtti.cancella, f.pulsantiAlbi.aggiungi,
                                 f.pulsantiAlbi.cancella, f.pulsantiLicenze.aggiungi, f.pulsantiLicenze.cancella})
        EXPECT_FALSE(b->isVisibleTo(&f)) << b->name().toStdString();
    // The box is filled even in a read-only filing, so what is tested is that the value neither
    // raises the closing question nor reaches the column.
    scriviIn(f.txt(0), QStringLiteral("333"));
    f.cmd_Chiudi->click();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(colonna(QStringLiteral("numeroREA_SE")).toStdString(), "");
}

// ---- The closing window ----------------------------------------------------------------

class BaseSEChiusura : public BaseSE {
protected:
    // Opens the closing window in place of the opening one. The inherited helpers then work on it,
    // since they look up whichever window is open.
    frm_39_ModuloSE_cancellazione& apri() { return BaseModuli::apri<frm_39_ModuloSE_cancellazione>(); }
    // Repeats the helper of the base for this window's numbering: the name goes into txt(5) and
    // the tax code into txt(8), where the opening window uses txt(10) and txt(13). No date is set.
    // The act is left pending here too.
    void nuovoAtto(frm_39_ModuloSE_cancellazione& f, const QString& codiceFiscale) {
        mostra(*f.pulsantiAtti.aggiungi);
        f.pulsantiAtti.aggiungi->click();
        scriviIn(*f.txtFormaAtto, QStringLiteral("A"));
        scriviIn(*f.txtCodAtto, QStringLiteral("A01"));
        scriviIn(f.txt(5), QStringLiteral("VERDI LUCA"));
        scriviIn(f.txt(8), codiceFiscale);
    }
    // One entry for each outer tab, from left to right: {false, true, false} means that only tab
    // 1, with the acts, can be reached.
    std::vector<bool> schedeAttive(frm_39_ModuloSE_cancellazione& f) {
        std::vector<bool> r;
        for (int t = 0; t < f.SSTab1->tabs(); ++t) r.push_back(f.SSTab1->tabEnabled(t));
        return r;
    }
};

TEST_F(BaseSEChiusura, TheClosingAndItsSuccessorAreSavedAndShownAgain) {
    frm_39_ModuloSE_cancellazione& f = apri();
    EXPECT_TRUE(testsupport::accordoCampi(f, "SE"));
    EXPECT_EQ(f.cmb(5).boundText().toStdString(), "I");
    const QString motivo = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_CRD"));
    const QString titolo = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_SUB"));
    scriviIn(f.txt(0), QStringLiteral("445566"));
    scegli(f.cmb(6), QStringLiteral("RM"));
    scriviIn(f.txt(16), QStringLiteral("ROMA"));
    scriviIn(f.txt(13), QStringLiteral("VIA NAZIONALE"));
    data(f.dtp(0), "30/06/2024");
    mostra(f.cmb(1));
    // The row is found by its bracketed code and not through scegli, because tabellaDi takes
    // cmb(1) for the state combo, while here its codes come from TABELLA_CRD. If no row matches,
    // nothing is chosen and the check of the column fails.
    for (int i = 0; i < f.cmb(1).listCount(); ++i)
        if (f.cmb(1).list(i).endsWith(QStringLiteral("[") + motivo + QLatin1Char(']'))) f.cmb(1).setListIndex(i);
    scriviIn(f.txt(1), QStringLiteral("BIANCHI SRL"));
    // Eleven digits, the last computed from the first ten. The digits in odd places add up to 20;
    // those in even places, doubled and less 9 when above 9, add up to 23. The sum is 43, and 7
    // brings it to the next ten.
    scriviIn(f.txt(2), QStringLiteral("01234567897"));
    scriviIn(f.txt(3), QStringLiteral("99887"));
    // The same search for the title, whose codes come from TABELLA_SUB.
    for (int i = 0; i < f.cmb(3).listCount(); ++i)
        if (f.cmb(3).list(i).endsWith(QStringLiteral("[") + titolo + QLatin1Char(']'))) f.cmb(3).setListIndex(i);
    f.cmd_Salva->click();
    EXPECT_FALSE(f.datiModificati) << "saved";
    EXPECT_EQ(colonna(QStringLiteral("numeroREA_SE")).toStdString(), "445566");
    // The address typed in this window goes into the columns ending in _daModificare, not into
    // codiceProvinciaSE and viaSE, which the opening window writes.
    EXPECT_EQ(colonna(QStringLiteral("codiceProvinciaSE_daModificare")).toStdString(), "RM");
    EXPECT_EQ(colonna(QStringLiteral("viaSE_daModificare")).toStdString(), "VIA NAZIONALE");
    EXPECT_EQ(colonna(QStringLiteral("codiceMotivoCancellazione")), motivo);
    EXPECT_EQ(colonna(QStringLiteral("denominazioneSubentrante1")).toStdString(), "BIANCHI SRL");
    EXPECT_EQ(colonna(QStringLiteral("codiceFiscaleSubentrante")).toStdString(), "01234567897");
    EXPECT_EQ(colonna(QStringLiteral("numeroREASubentrante")).toStdString(), "99887");
    EXPECT_EQ(colonna(QStringLiteral("titoloSubentro")), titolo);

    // Abroad, the disabled province is written empty all the same.
    const QString estero = testo(QStringLiteral("SELECT MIN(CODICE) FROM TABELLA_STA WHERE CODICE <> 'I'"));
    scegli(f.cmb(5), estero);
    EXPECT_FALSE(f.cmb(6).enabled());
    EXPECT_FALSE(f.cmd_Cerca(1).enabled());
    f.cmd_Salva->click();
    // RM was stored by the first save, so an empty column proves that the second one cleared it.
    // In the opening window the stored province would have stayed.
    EXPECT_EQ(colonna(QStringLiteral("codiceProvinciaSE_daModificare")).toStdString(), "");

    f.unload();
    frm_39_ModuloSE_cancellazione& g = apri();
    EXPECT_EQ(g.txt(1).text().toStdString(), "BIANCHI SRL");
    EXPECT_EQ(g.cmb(5).boundText(), estero);
    EXPECT_EQ(g.FileHelp().toStdString(), "MODULO-SE.htm#EstremiIscrizione");
}

TEST_F(BaseSEChiusura, AnActLocksTheOtherTabsUntilItIsDeletedOrSaved) {
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_SE, codiceFormaAtto, codiceAtto) VALUES (7, 1, 'A', 'A01')"));
    frm_39_ModuloSE_cancellazione& f = apri();
    clicRiga(f.grid(0), 1);
    // Only the tab of the acts stays open while a row is in the detail, so the user cannot leave
    // it half done. Deleting the row, or saving, has to open the others again.
    EXPECT_EQ(schedeAttive(f), (std::vector<bool>{false, true, false})) << "a row selection locks";
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.pulsantiAtti.cancella->click();
    EXPECT_EQ(atti(), 0);
    EXPECT_EQ(schedeAttive(f), (std::vector<bool>{true, true, true}));

    nuovoAtto(f, QString());
    EXPECT_EQ(schedeAttive(f), (std::vector<bool>{false, true, false})) << "Aggiungi locks";
    // The window's own save is pressed, not the detail's button: it must write the pending act
    // first and then free the tabs.
    f.cmd_Salva->click();
    EXPECT_EQ(atti(), 1);
    EXPECT_EQ(schedeAttive(f), (std::vector<bool>{true, true, true})) << "the save wrote the pending act";
}

TEST_F(BaseSEChiusura, AWrongSuccessorsTaxCodeRefusesTheSaveAfterThePendingAct) {
    frm_39_ModuloSE_cancellazione& f = apri();
    // The successor's code is typed before the act is added, because Aggiungi locks the other tabs
    // and this box could then no longer be reached. Five digits are too few for a tax code.
    scriviIn(f.txt(2), QStringLiteral("12345"));
    nuovoAtto(f, QString());
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato"));
    // The pending act is checked and written first, and the successor's code is checked after it.
    // The refusal therefore does not undo the act; only the form row is held back.
    f.cmd_Salva->click();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(f.SSTab1->tab(), 2) << "the successor in front";
    EXPECT_TRUE(f.salvataggioRifiutato);
    EXPECT_EQ(atti(), 1) << "the act passed its checks and is written";
    EXPECT_EQ(colonna(QStringLiteral("codiceFiscaleSubentrante")).toStdString(), "");

    // The code is still wrong, so the save started by Yes is refused again, with its message after
    // the question.
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato"));
    f.cmd_Chiudi->click();
    EXPECT_TRUE(f.loaded()) << "Yes to the closing question keeps the window open";
}

// ---- The change window ------------------------------------------------------------------

class BaseSEModifica : public BaseSE {
protected:
    // Opens the change window for the tests below, which reuse the helpers of the opening window's
    // fixture.
    frm_39_ModuloSE_modifica& apri() { return BaseModuli::apri<frm_39_ModuloSE_modifica>(); }
    // Takes the tab control as a parameter because this window has two levels of tabs, and a row
    // may lock both.
    static std::vector<bool> attive(ui::SSTab& s) {
        std::vector<bool> r;
        for (int t = 0; t < s.tabs(); ++t) r.push_back(s.tabEnabled(t));
        return r;
    }
};

TEST_F(BaseSEModifica, TheChangesAreSavedAndShownAgain) {
    frm_39_ModuloSE_modifica& f = apri();
    EXPECT_TRUE(testsupport::accordoCampi(f, "SE"));
    EXPECT_FALSE(f.txt(1).enabled()) << "no new sign chosen";
    scriviIn(f.txt(0), QStringLiteral("778899"));
    // Two addresses are filled. The one in cmb(6) and txt(16) goes to the columns ending in
    // _daModificare, and the one in cmb(2), txt(26) and txt(3) to the plain ones. Each
    // municipality lies in its own province: ROMA in RM, MILANO in MI.
    scegli(f.cmb(6), QStringLiteral("RM"));
    scriviIn(f.txt(16), QStringLiteral("ROMA"));
    mostra(f.opt(1));
    // The sign box opens with this option, so the click must come before the text is typed.
    uitest::clickBox(&f.opt(1));
    EXPECT_TRUE(f.txt(1).enabled());
    scriviIn(f.txt(1), QStringLiteral("NUOVA INSEGNA"));
    data(f.dtp(0), "01/06/2024");
    scegli(f.cmb(2), QStringLiteral("MI"));
    scriviIn(f.txt(26), QStringLiteral("MILANO"));
    scriviIn(f.txt(3), QStringLiteral("CORSO BUENOS AIRES"));
    mostra(f.txt(10));
    // Set by program and not typed, so the small letters reach the save unchanged. There the text
    // is put in capitals and the accented letter becomes a plain one with an apostrophe: novità is
    // stored as NOVITA'.
    f.txt(10).setText(QString::fromUtf8("vendita di libri e novità"));
    f.cmd_Salva->click();
    EXPECT_FALSE(f.datiModificati) << "saved";
    EXPECT_EQ(colonna(QStringLiteral("comuneSE_daModificare")).toStdString(), "ROMA");
    EXPECT_EQ(colonna(QStringLiteral("nuovaInsegna")).toStdString(), "Vero");
    EXPECT_EQ(colonna(QStringLiteral("insegna")).toStdString(), "NUOVA INSEGNA");
    EXPECT_EQ(colonna(QStringLiteral("codiceProvinciaSE")).toStdString(), "MI");
    EXPECT_EQ(colonna(QStringLiteral("viaSE")).toStdString(), "CORSO BUENOS AIRES");
    EXPECT_EQ(colonna(QStringLiteral("attivitaPrevalente")).toStdString(), "VENDITA DI LIBRI E NOVITA'")
        << "the activity normalised at the save";

    f.unload();
    frm_39_ModuloSE_modifica& g = apri();
    // The box is closed in a new window, so reading the stored Vero has to open it again as the
    // click did.
    EXPECT_TRUE(g.txt(1).enabled()) << "the sign box follows the stored choice";
    EXPECT_EQ(g.cmb(6).boundText().toStdString(), "RM");
    EXPECT_EQ(g.cmb(2).boundText().toStdString(), "MI");
    g.SSTab1->setTab(5);
    g.SSTab2->setTab(0);
    EXPECT_EQ(g.FileHelp().toStdString(), "MODULO-SE.htm#IscrizioniAlbiRuoliSezB");
}

TEST_F(BaseSEModifica, AnEliminatedSignLeavesTheStoredSignAndDeleteOnlySwitchesTheOptionOff) {
    // A stored sign is needed to see what the save does with it: eliminating it closes the box,
    // and the column still holds VECCHIA afterwards.
    esegui(QStringLiteral("UPDATE MODULO_SE SET nuovaInsegna = True, insegna = 'VECCHIA'"));
    frm_39_ModuloSE_modifica& f = apri();
    mostra(f.opt(0));
    uitest::clickBox(&f.opt(0));
    EXPECT_FALSE(f.txt(1).enabled());
    f.cmd_Salva->click();
    EXPECT_EQ(colonna(QStringLiteral("insegnaEliminata")).toStdString(), "Vero");
    EXPECT_EQ(colonna(QStringLiteral("insegna")).toStdString(), "VECCHIA") << "a disabled control is not written";

    uitest::focus(&f.opt(0));
    // Delete takes the choice off without running what a click would: the sign box is not opened
    // again and the window does not count as changed.
    QTest::keyClick(&f.opt(0), Qt::Key_Delete);
    EXPECT_FALSE(f.opt(0).value());
    EXPECT_FALSE(f.txt(1).enabled()) << "the sign box keeps its state";
    EXPECT_FALSE(f.datiModificati);
}

TEST_F(BaseSEModifica, RowsLockTheOtherTabsAndCancellaFreesThem) {
    // The licence is stored before the opening, so the grid has a row to click.
    esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_SE, codiceEnte) VALUES (3, 1, 'CO')"));
    frm_39_ModuloSE_modifica& f = apri();
    clicRiga(f.grid(2), 1);
    // Choosing a licence locks both levels: of the six outer tabs only tab 5 stays open, and of
    // the two inner ones only tab 1, where the licences are.
    EXPECT_EQ(attive(*f.SSTab1), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(attive(*f.SSTab2), (std::vector<bool>{false, true}));
    f.SSTab2->setTab(1);
    // Row 0 is the header, so no licence is selected when Cancella is pressed. No answer is queued
    // because no deletion is asked for, and the tabs are freed all the same.
    f.grid(2).setRow(0);
    f.pulsantiLicenze.cancella->click();
    EXPECT_EQ(attive(*f.SSTab1), std::vector<bool>(6, true)) << "Cancella frees the tabs even without a row";

    f.SSTab2->setTab(1);
    f.pulsantiLicenze.aggiungi->click();
    // The two grids differ here: choosing a licence locks the tabs but adding one does not, while
    // adding a roll does.
    EXPECT_EQ(attive(*f.SSTab1), std::vector<bool>(6, true)) << "adding a licence locks nothing";
    // The licence just started is dropped before the roll is added, so the lock that follows comes
    // from the roll alone.
    f.pulsantiLicenze.annulla->click();
    f.SSTab2->setTab(0);
    f.pulsantiAlbi.aggiungi->click();
    EXPECT_EQ(attive(*f.SSTab1), (std::vector<bool>{false, false, false, false, false, true})) << "adding a roll locks";
    // The window's own Annulla also ends the row being added, so it must free the tabs; otherwise
    // they would stay locked with nothing left to finish.
    f.cmd_Annulla->click();
    EXPECT_EQ(attive(*f.SSTab1), std::vector<bool>(6, true));
}

}  // namespace
}  // namespace provasebcf
