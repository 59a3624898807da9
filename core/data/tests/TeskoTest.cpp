// Fractions, the currency combo, the fatal-error box, the filing header
// getters, the forced state, the registry copy and the window look-up.

#include "core/data/Tesko.h"
#include "core/data/tests/Prova.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/DataBound.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

using prova::DatiTest;

namespace {

// Returns the number of the vb::Errore thrown by f, or 0 when f returns normally. Exceptions of
// other types pass through and fail the test.
long erroreDi(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Errore& e) {
        return e.number();
    }
    return 0;
}

// When errore is not 0, valore is never compared; the zeros in those cases are only fillers.
struct CasoFrazione {
    const char* testo;
    double valore;
    long errore;
};

void PrintTo(const CasoFrazione& c, std::ostream* os) { *os << '"' << c.testo << '"'; }

// Built on UiTest directly, because plain arithmetic needs no database and so no file is copied
// for each case.
class Frazioni : public uitest::UiTest, public ::testing::WithParamInterface<CasoFrazione> {};

TEST_P(Frazioni, QuotientOfTheFirstTwoPieces) {
    const CasoFrazione& c = GetParam();
    // No case expects -1, so a call that failed to deliver a quotient could not pass by chance.
    double v = -1;
    EXPECT_EQ(erroreDi([&] { v = Tesko::CALCOLAFRAZIONE(QLatin1String(c.testo)); }), c.errore);
    if (!c.errore) {
        EXPECT_DOUBLE_EQ(v, c.valore);
    }
}

// Only the first two pieces count: 1/2/3 is 1 / 2 = 0.5. The comma is the decimal sign, so 1,5/3
// is 1.5 / 3 = 0.5, and blanks around a piece are ignored. An empty or non-numeric piece raises
// 13, type mismatch. A zero denominator raises 11, division by zero, except that 0/0 raises 6,
// overflow, as Visual Basic does.
INSTANTIATE_TEST_SUITE_P(Casi, Frazioni,
                         ::testing::Values(CasoFrazione{"3/4", 0.75, 0}, CasoFrazione{"1/2/3", 0.5, 0},
                                           CasoFrazione{"1,5/3", 0.5, 0}, CasoFrazione{" 2 / 8 ", 0.25, 0},
                                           CasoFrazione{"/3", 0, 13}, CasoFrazione{"a/3", 0, 13},
                                           CasoFrazione{"1/0", 0, 11}, CasoFrazione{"0/0", 0, 6}));

class Fraz : public DatiTest {};

TEST_F(Fraz, NoFractionSignShowsItsBox) {
    // The answer must be queued before the call, since the box is shown while the call runs.
    boxes->answer(ui::vbOK);
    QString titolo;
    int pulsanti = 0;
    // The 0 returned here is also a valid quotient, so only the box tells the caller that the sign
    // was missing.
    EXPECT_EQ(Tesko::CALCOLAFRAZIONE(QStringLiteral("34")), 0);
    EXPECT_EQ(unicoBox(&titolo, &pulsanti), QLatin1String("Segno frazionario (/) non trovato"));
    EXPECT_EQ(titolo, QLatin1String("Funzione CALCOLAFRAZIONE"));
    EXPECT_EQ(pulsanti, ui::vbCritical);

    QString n = QStringLiteral("x"), d = QStringLiteral("y");
    // spezzaFrazione only splits. "2/" succeeds with an empty denominator and shows no box, so
    // callers must check the pieces themselves. The "x" and "y" put in before show that both are
    // overwritten.
    EXPECT_TRUE(Tesko::spezzaFrazione(QStringLiteral("2/"), n, d));
    EXPECT_EQ(n, QLatin1String("2"));
    EXPECT_EQ(d, QString());
    boxes->answer(ui::vbOK);
    EXPECT_FALSE(Tesko::spezzaFrazione(QStringLiteral("2"), n, d));
    EXPECT_EQ(unicoBox(&titolo), QLatin1String("Segno frazionario (/) non trovato"));
    EXPECT_EQ(titolo, QLatin1String("Funzione spezzaFrazione"));
}

class Valute : public DatiTest {
protected:
    void SetUp() override {
        DatiTest::SetUp();
        tabellaNuova(QStringLiteral("TABELLA_VAL"),
                     QStringLiteral("CREATE TABLE TABELLA_VAL (CODICE TEXT(3), DESCRIZIONE TEXT(50))"));
        // The blanks around DOLLARO USA are deliberate: the list is expected to show the
        // description trimmed.
        esegui(
            QStringLiteral("INSERT INTO TABELLA_VAL VALUES ('USD', ' DOLLARO USA ');"
                           "INSERT INTO TABELLA_VAL VALUES ('CHF', 'FRANCO SVIZZERO')"));
    }
    // The text of the selected entry, or a null QString when nothing is selected.
    QString scelta() const { return combo.listIndex() < 0 ? QString() : combo.list(combo.listIndex()); }
    ui::ComboBox combo;
};

TEST_F(Valute, EuroFirstThenTheTableAndTheCodeSelected) {
    // The table has two rows and the list three, because the euro entry is added in front by the
    // code. The code "chf" selects CHF without regard to case.
    Tesko::CaricaComboValuta(combo, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), QStringLiteral("chf"),
                             true);
    ASSERT_EQ(combo.listCount(), 3);
    EXPECT_EQ(combo.list(0), QLatin1String("EURO [EU]"));
    EXPECT_EQ(combo.list(1), QLatin1String("DOLLARO USA [USD]"));
    EXPECT_EQ(scelta(), QLatin1String("FRANCO SVIZZERO [CHF]"));
    // Filling the same combo again still gives three entries, so the old ones are removed first.
    // "eu" matches the euro entry, which has no row in the table.
    Tesko::CaricaComboValuta(combo, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), QStringLiteral("eu"),
                             true);
    EXPECT_EQ(combo.listCount(), 3);
    EXPECT_EQ(scelta(), QLatin1String("EURO [EU]"));
}

TEST_F(Valute, UnknownCodeSelectsNothingAndWarnsWhenAsked) {
    // With the flag false an unknown code is passed over silently. A box shown here would be
    // counted by unicoBox below and break its "one box" check.
    Tesko::CaricaComboValuta(combo, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), QStringLiteral("XYZ"),
                             false);
    EXPECT_EQ(scelta(), QString());
    boxes->answer(ui::vbOK);
    QString titolo;
    int pulsanti = 0;
    Tesko::CaricaComboValuta(combo, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), QStringLiteral("XYZ"),
                             true);
    EXPECT_EQ(scelta(), QString());
    EXPECT_EQ(unicoBox(&titolo, &pulsanti), QLatin1String("VALORE NON CORRETTO!"));
    EXPECT_EQ(titolo, QLatin1String("Controllo VALORE"));
    EXPECT_EQ(pulsanti, ui::vbExclamation);
}

// Swaps the function that ends the program for a counter, so a fatal error can be followed to its
// end while the test run goes on.
class ErroreFatale : public DatiTest {
protected:
    void SetUp() override {
        DatiTest::SetUp();
        Tesko::ServiziProgramma servizi;
        servizi.TerminaProgramma = [this] { ++fine; };
        // The services are program-wide. The set that was in force is kept here so that TearDown
        // can put it back.
        precedenti = Tesko::impostaServiziProgramma(servizi);
    }
    void TearDown() override {
        // Restored before the fixture goes away, because the lambda holds this and would otherwise
        // be left pointing at a destroyed object.
        Tesko::impostaServiziProgramma(precedenti);
        DatiTest::TearDown();
    }
    Tesko::ServiziProgramma precedenti;
    int fine = 0;
};

TEST_F(ErroreFatale, BoxThenTheEndOfTheProgram) {
    boxes->answer(ui::vbOK);
    QString titolo;
    // titolo works both ways: empty on entry, it is set to ERRORE and used for the box. As the
    // counting function returns, control leaves by way of FineProgramma, so code after
    // MostraErroreFatale is not reached.
    EXPECT_THROW(Tesko::MostraErroreFatale(vb::Errore(13, QStringLiteral("Tipo non corrispondente")), titolo),
                 Tesko::FineProgramma);
    QString titoloBox;
    int pulsanti = 0;
    EXPECT_EQ(unicoBox(&titoloBox, &pulsanti),
              QStringLiteral("Errore n.13\rDescrizione: Tipo non corrispondente\rL'applicazione sarà terminata!"));
    EXPECT_EQ(titoloBox, QLatin1String("ERRORE"));
    EXPECT_EQ(titolo, QLatin1String("ERRORE"));
    EXPECT_EQ(pulsanti, ui::vbCritical);
    EXPECT_EQ(fine, 1);

    boxes->answer(ui::vbOK);
    // A title already filled in is kept. The error has only a number this time, and just the title
    // is compared.
    titolo = QStringLiteral("Avvio");
    EXPECT_THROW(Tesko::MostraErroreFatale(vb::Errore(3024), titolo), Tesko::FineProgramma);
    unicoBox(&titoloBox);
    EXPECT_EQ(titoloBox, QLatin1String("Avvio"));
}

// Filing 1 is filled in, filing 2 has only its key, and filing 3 is left out on purpose. In the
// same way firm 9 is full, firm 8 has only a name and firm 7 does not exist.
class Testata : public DatiTest {
protected:
    void SetUp() override {
        DatiTest::SetUp();
        esegui(
            QStringLiteral("INSERT INTO PRATICHE (IDPratica, Stato, FormaGiuridica, PartitaIVA_CF, ImpresaSoggetto, "
                           "nrREA) VALUES (1, 10, 'SR', '01234567890', 'ALFA SRL', 555);"
                           "INSERT INTO PRATICHE (IDPratica) VALUES (2);"
                           "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1, Denominazione2, "
                           "codiceFormaGiuridica, codiceFiscale, CCIAAdi, numeroREA)"
                           " VALUES (9, 'BETA SPA', 'SECONDA', 'SP', '09876543210', 'MI', 777);"
                           "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1) VALUES (8, 'GAMMA')"));
        tabellaNuova(QStringLiteral("TABELLA_PRV"),
                     QStringLiteral("CREATE TABLE TABELLA_PRV (CODICE TEXT(2), DESCRIZIONE TEXT(50))"));
        esegui(QStringLiteral("INSERT INTO TABELLA_PRV VALUES ('MI', 'MILANO')"));
    }
    // Reads through valore(), so a missing filing gives an Empty value rather than an error. The
    // column name goes into the SQL as it stands.
    vb::Variant pratica(long id, const char* colonna) {
        return valore(
            QStringLiteral("SELECT %1 FROM PRATICHE WHERE IDPratica = %2").arg(QLatin1String(colonna)).arg(id));
    }
};

TEST_F(Testata, HeaderGetters) {
    EXPECT_EQ(Tesko::getFormaGiuridica(1), QLatin1String("SR"));
    EXPECT_EQ(Tesko::getCodFiscaleImpresa(1), QLatin1String("01234567890"));
    EXPECT_EQ(Tesko::getDenominazioneImpresa(1), QLatin1String("ALFA SRL"));
    // The filing exists but its name is Null, which gives empty text and no box.
    EXPECT_EQ(Tesko::getDenominazioneImpresa(2), QString());
    // The getters share one signature, so plain function pointers can run through the same checks;
    // each puts its own name in the box title.
    for (auto [getter, nome] : {std::pair{&Tesko::getFormaGiuridica, "getFormaGiuridica"},
                                std::pair{&Tesko::getCodFiscaleImpresa, "getCodFiscaleImpresa"},
                                std::pair{&Tesko::getDenominazioneImpresa, "getDenominazioneImpresa"}}) {
        boxes->answer(ui::vbOK);
        QString titolo;
        // A missing filing returns the text "0", not an empty one, so testing for empty does not
        // detect it.
        EXPECT_EQ(getter(3), QLatin1String("0"));
        EXPECT_EQ(unicoBox(&titolo), QLatin1String("Pratica non trovata!"));
        EXPECT_EQ(titolo, QStringLiteral("function ") + QLatin1String(nome));
    }
}

TEST_F(Testata, ForcedStateOfTheCurrentFiling) {
    // forzaStatoPratica takes only the new state; the filing is the one named by this global,
    // which must be set first.
    globali().idPraticaCorrente = 1;
    Tesko::forzaStatoPratica(20);
    EXPECT_EQ(pratica(1, "Stato").toLong(), 20);
    globali().idPraticaCorrente = 3;
    boxes->answer(ui::vbOK);
    QString titolo;
    Tesko::forzaStatoPratica(20);
    EXPECT_EQ(unicoBox(&titolo), QLatin1String("Pratica non trovata!"));
    EXPECT_EQ(titolo, QLatin1String("sub forzaStatoPratica"));
}

// The header of the filing workbench, as the registry copy writes it.
struct Banco : ui::Form {
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::DBCombo> cmb{QStringLiteral("cmb")};
    ui::TextBox* txtFormaG;
    // One entry for each change in the txt array, with the letturaDati flag as it stood at that
    // moment, for example "txt(0) 1".
    QStringList durante;

    // The registry copy is handed no pointer to this window, so it depends on the names and
    // indexes given here and on the form being loaded. The controls are children of body(), which
    // deletes them.
    Banco() : ui::Form(QStringLiteral("frm_4_GruppoModelliPratiche")) {
        auto* lay = new QVBoxLayout(body());
        for (int i : {0, 1, 34}) lay->addWidget(txt.add(i, new ui::TextBox(body())));
        txtFormaG = new ui::TextBox(body());
        txtFormaG->setName(QStringLiteral("txtFormaG"));
        lay->addWidget(txtFormaG);
        auto* camere = new ui::DBCombo(body());
        // The list shows the description while the bound column is the code, so boundText()
        // answers MI where the user sees MILANO.
        camere->setRows({{QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE")},
                         {{vb::Variant("MI"), vb::Variant("MILANO")}, {vb::Variant("TO"), vb::Variant("TORINO")}}});
        camere->setListField(QStringLiteral("DESCRIZIONE"));
        camere->setBoundColumn(QStringLiteral("CODICE"));
        lay->addWidget(cmb.add(4, camere));
        // txtFormaG is not part of the array, so its changes do not appear in durante.
        txt.handle(&ui::TextBox::onChange, [this](int i) {
            durante << QStringLiteral("txt(%1) %2").arg(i).arg(property("letturaDati").toBool());
        });
    }
};

TEST_F(Testata, RegistryDataIntoTheFilingAndTheWorkbench) {
    Banco banco;
    banco.load();
    // The last argument, true, leaves the REA out: the filing keeps 555 although firm 9 has 777,
    // while names, legal form, fiscal code and chamber are copied.
    Tesko::allineaCambiamentiAnagraficiNellaPratica(9, 1, true);
    EXPECT_EQ(pratica(1, "ImpresaSoggetto").toString(), QLatin1String("BETA SPA"));
    EXPECT_EQ(pratica(1, "ImpresaSoggetto1").toString(), QLatin1String("SECONDA"));
    EXPECT_TRUE(pratica(1, "ImpresaSoggetto2").isNull());
    EXPECT_EQ(pratica(1, "FormaGiuridica").toString(), QLatin1String("SP"));
    EXPECT_EQ(pratica(1, "PartitaIVA_CF").toString(), QLatin1String("09876543210"));
    EXPECT_EQ(pratica(1, "CCIAA").toString(), QLatin1String("MI"));
    EXPECT_EQ(pratica(1, "nrREA").toLong(), 555) << "the REA number is skipped";
    EXPECT_EQ(banco.txt(0).text(), QLatin1String("BETA SPA"));
    EXPECT_EQ(banco.txt(1).text(), QLatin1String("09876543210"));
    EXPECT_EQ(banco.txtFormaG->text(), QLatin1String("SP"));
    EXPECT_EQ(banco.txt(34).text(), QString());
    EXPECT_EQ(banco.cmb(4).boundText(), QLatin1String("MI"));
    // Both boxes change while letturaDati is true, which lets change handlers tell a load from
    // typing. txt(34) is absent because it was not touched. The flag must be down again
    // afterwards, or later typing would still count as loading.
    EXPECT_EQ(banco.durante.join(QLatin1Char(',')), QLatin1String("txt(0) 1,txt(1) 1"));
    EXPECT_FALSE(banco.property("letturaDati").toBool());

    // With false the REA is copied too, even when the firm has none: 555 becomes Null. The missing
    // chamber is stored as empty text instead, so the two columns record "nothing" differently.
    Tesko::allineaCambiamentiAnagraficiNellaPratica(8, 1, false);
    EXPECT_EQ(pratica(1, "CCIAA").toString(), QString()) << "a Null chamber is written empty";
    EXPECT_TRUE(pratica(1, "nrREA").isNull());
    EXPECT_EQ(banco.cmb(4).boundText(), QLatin1String("MI")) << "no chamber leaves the combo";
    // Takes the form off the list of open windows before banco goes out of scope.
    banco.unload();
}

TEST_F(Testata, RegistryCopyWithoutWorkbenchOrRows) {
    // No workbench is open here: the filing is still updated and no box appears.
    Tesko::allineaCambiamentiAnagraficiNellaPratica(9, 2, false);
    EXPECT_EQ(pratica(2, "nrREA").toLong(), 777);
    const QString titolo = QStringLiteral("Sub allineaCambiamentiAnagraficiNellaPratica");
    QString t;
    boxes->answer(ui::vbOK);
    Tesko::allineaCambiamentiAnagraficiNellaPratica(9, 3, false);
    EXPECT_EQ(unicoBox(&t), QLatin1String("Pratica non trovata!"));
    EXPECT_EQ(t, titolo);
    boxes->answer(ui::vbOK);
    // The firm is missing while filing 1 exists. The box names the firm, and the filing keeps ALFA
    // SRL, so nothing is cleared on the way.
    Tesko::allineaCambiamentiAnagraficiNellaPratica(7, 1, false);
    EXPECT_EQ(unicoBox(&t), QLatin1String("Impresa non trovata!"));
    EXPECT_EQ(t, titolo);
    EXPECT_EQ(pratica(1, "ImpresaSoggetto").toString(), QLatin1String("ALFA SRL"));
}

TEST_F(Fraz, EmptyOwnershipFractionsBecomeOneOverOne) {
    esegui(
        QStringLiteral("CREATE TABLE Quote (ID LONG, frazioneNumeratore DOUBLE, frazioneDenominatore DOUBLE);"
                       "INSERT INTO Quote VALUES (1, Null, Null);"
                       "INSERT INTO Quote VALUES (2, 2, Null)"));
    // A dynaset, because the routine writes through the recordset it is given. It handles the
    // current row only; moving on is left to the caller.
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Quote ORDER BY ID"), dao::dbOpenDynaset);
    Tesko::aggiustaNumeratoreDenominatoreFrazioni(*rs);
    rs->moveNext();
    Tesko::aggiustaNumeratoreDenominatoreFrazioni(*rs);
    // Only the row with both parts Null becomes 1/1. The row 2/Null stays as it is, since a
    // numerator is already there.
    EXPECT_EQ(conta(QStringLiteral("Quote"), QStringLiteral("frazioneNumeratore = 1 AND frazioneDenominatore = 1")), 1);
    EXPECT_EQ(conta(QStringLiteral("Quote"), QStringLiteral("ID = 2 AND frazioneDenominatore Is Null")), 1);

    esegui(QStringLiteral("INSERT INTO Quote VALUES (3, Null, Null)"));
    // A snapshot cannot be edited, so the write fails with 3027. The routine catches this and
    // shows it in a box instead of passing it on, so the caller gets no sign of the failure.
    auto sola = db->openRecordset(QStringLiteral("SELECT * FROM Quote WHERE ID = 3"), dao::dbOpenSnapshot);
    boxes->answer(ui::vbOK);
    QString titolo;
    int pulsanti = 0;
    Tesko::aggiustaNumeratoreDenominatoreFrazioni(*sola);
    EXPECT_TRUE(unicoBox(&titolo, &pulsanti)
                    .startsWith(QStringLiteral("Si è verificato il seguente errore:\rErrore n. 3027\rDescrizione: ")));
    EXPECT_EQ(titolo, QLatin1String("Routine aggiustaNumeratoreDenominatoreFrazioni"));
    EXPECT_EQ(pulsanti, ui::vbInformation);
}

TEST_F(Fraz, OpenWindowByNameWithoutRegardToCase) {
    // No match gives -1, never 0, because 0 is a valid position in ui::forms().
    EXPECT_EQ(Tesko::CercaFormAperta(QStringLiteral("frm_1_Indice")), -1);
    ui::Form primo(QStringLiteral("frm_1_Indice")), secondo(QStringLiteral("Frm_22_Trasferimento"));
    primo.load();
    secondo.load();
    EXPECT_EQ(Tesko::CercaFormAperta(QStringLiteral("FRM_22_TRASFERIMENTO")), ui::forms().indexOf(&secondo));
    EXPECT_EQ(Tesko::CercaFormAperta(QStringLiteral("frm_1_indice")), ui::forms().indexOf(&primo));
    // The whole name must match: "frm_2" is how Frm_22_Trasferimento begins, and it is still not
    // found.
    EXPECT_EQ(Tesko::CercaFormAperta(QStringLiteral("frm_2")), -1);
    // Unloading removes the window from the list, so a position found earlier may no longer hold
    // after a window closes.
    secondo.unload();
    EXPECT_EQ(Tesko::CercaFormAperta(QStringLiteral("Frm_22_Trasferimento")), -1);
    primo.unload();
}

}  // namespace
