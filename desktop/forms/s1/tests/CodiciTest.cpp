// The code fields of S1: box and list in step both ways, a code the table
// lacks refused, an incomplete code reported when the box is left; the
// legal form among the legal forms of companies and the others; the
// dependants of the seat's state, the EUID state and register, the
// currency, the INPS office of a seat in Rome and the cooperative category.

#include "desktop/forms/s1/tests/BaseS1.h"

#include "core/common/commonCombo.h"

#include <QTest>

namespace {

struct CoppiaCodice {
    const char* casella;
    const char* combo;
    // Must be in the list's table, or the search for its item fails; several of these codes are
    // there because the fixture adds them.
    const char* valido;
    const char* mancante;  // a code of the strict length the table lacks
    // Leaving with an incomplete code: the tabs that show the box (-1: not
    // tried), the grid whose row it edits (-1: none), the code and the box.
    int scheda, scheda2, griglia;
    // This and the two texts below are null exactly where scheda is -1, and are read only after
    // that has been checked.
    const char* incompleto;
    const char* messaggio;
    const char* titolo;
};

const CoppiaCodice kCoppie[] = {
    {"txtCodAtto", "CmbCodAtto", "508", "999", 0, -1, 0, "50", "Codice Atto inserito non Corretto!", "Estremi dell'atto (B)"},
    {"txtCodUffReg", "CmbUffReg", "RM1", "ZZZ", 0, -1, 0, "RM", "Codice Ufficio Registrazione inserito non Corretto!",
     "Estremi dell'atto (B)"},
    {"txtFormaAtto", "CmbFormaAtto", "A", "Q", -1, -1, 0, nullptr, nullptr, nullptr},
    {"txtStato(0)", "cmbStato(0)", "I", "XYZ", 2, -1, -1, "XX", "Codice Stato inserito non Corretto!",
     "Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE"},
    {"txtPrv(0)", "CmbPrv(0)", "MI", "ZZ", 2, -1, -1, "M", "Codice Provincia inserito non Corretto!",
     "Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE"},
    {"TxtSedeINPS", "CmbSedeINPS", "7001", "9999", -1, -1, -1, nullptr, nullptr, nullptr},
    {"TxtStatoEUID", "CmbStatoEUID", "IT", "ZZ", 2, -1, -1, "Z", "Codice Stato inserito non Corretto!",
     "Riq. 5 / NUOVO INDIRIZZO DELLA SEDE LEGALE"},
    {"txtValuta", "CmbValuta", "USD", "ZZZ", -1, -1, -1, nullptr, nullptr, nullptr},
    {"TxtCCC", "CmbCCC", "C", "Z", -1, -1, -1, nullptr, nullptr, nullptr},
    {"TxtOrgSoc", "CmbOrgSoc", "CA", "ZZ", 5, 0, 1, "C", "Codice Organo Sociale inserito non Corretto!", "Organi (13)"},
    {"TxtOrgani", "CmbOrgani", "CDA", "ZZZ", 5, 1, 7, "C", "Codice Organo inserito non Corretto!", "Poteri (15)"},
    {"TxtTitoloSub", "CmbTitoloSub", "FU", "ZZ", 6, -1, 2, "F", "Codice Titolo Subentro inserito non Corretto!",
     "Riq. 16 / IMPRESA A CUI LA SOCIETÀ SUCCEDE"},
    {"TxtAttiFatti", "CmbAttiFatti", "001", "999", 15, -1, 9, "00", "Codice Atto/Fatto inserito non corretto!",
     "ALTRI ATTI E FATTI (20)"},
    {"TxtStrumenti", "CmbStrumenti", "01", "98", 9, -1, 5, "0", "Codice Strumenti inserito non Corretto!",
     "Strumenti Finanziari (24)"},
    {"TxtPatrimonio", "CmbPatrimonio", "001", "999", 10, -1, 6, "00", "Codice Patrimonio inserito non Corretto!",
     "Patrimonio o Finanziamento (25)"},
    {"TxtTipoPatto", "CmbTipoPatto", "001", "999", 11, -1, 3, "00", "Codice Tipo Patto inserito non Corretto!",
     "Patti Parasociali (26)"},
    {"txtCodClausola", "CmbCodClausola", "001", "999", 12, -1, 4, "00", "Codice Clausola inserito non Corretto!",
     "Clausole (28)"},
    {"TxtTipoSezione", "CmbTipoSezione", "MUT", "ZZZ", -1, -1, -1, nullptr, nullptr, nullptr},
    {"TxtCategoria", "CmbCategoria", "CED", "ZZZ", -1, -1, -1, nullptr, nullptr, nullptr},
    {"TxtCatCoopSociali", "CmbCatCoopSociali", "AAA", "ZZZ", -1, -1, -1, nullptr, nullptr, nullptr},
    {"TxtTipoInfo", "CmbTipoInfo", "001", "999", 14, -1, 8, "00", "Codice Start-up inserito non Corretto!",
     "Start-up ed Incubatori (32)"},
};

class CodiciS1 : public provas1::BaseS1, public ::testing::WithParamInterface<CoppiaCodice> {};

// Goes from list to box, from box to list, then through a refused code and, where the row asks for
// it, an incomplete one. The box is emptied before each direction so that a match can come only
// from the step under test.
TEST_P(CodiciS1, BoxAndListInStepAndWrongCodesRefused) {
    const CoppiaCodice& c = GetParam();
    frm_11_ModuloS1& f = apri();
    // The casts are to references, so a name that belongs to another kind of control throws and
    // fails the case at once.
    auto& casella = dynamic_cast<ui::TextBox&>(*f.control(QString::fromLatin1(c.casella)));
    auto& combo = dynamic_cast<ui::ComboBox&>(*f.control(QString::fromLatin1(c.combo)));
    const QString valido = QString::fromLatin1(c.valido);

    casella.setText(QString());
    int voce = -1;
    // Items end with their code in brackets, as in HANDELSREGISTER BERLIN [DEB1001]. The opening
    // bracket is part of the comparison, so A does not match a longer code that merely ends in A.
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.list(i).endsWith(QStringLiteral("[") + valido + QStringLiteral("]"))) voce = i;
    // Stops here when nothing was found, since -1 as list index would mean no choice at all.
    ASSERT_GE(voce, 0) << "the list holds the code";
    combo.setListIndex(voce);
    EXPECT_EQ(casella.text(), valido) << "a choice writes its code";

    casella.setText(QString());
    EXPECT_EQ(combo.listIndex(), -1);
    casella.setText(valido);
    ASSERT_GE(combo.listIndex(), 0);
    EXPECT_EQ(commonCombo::GetCodiceCombo(combo), valido) << "a typed code selects its item";

    // The answer has to be ready beforehand, because the message appears while setText is still
    // running.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    casella.setText(QString::fromLatin1(c.mancante));
    EXPECT_EQ(casella.text(), QString()) << "a code the table lacks is emptied";
    EXPECT_EQ(combo.listIndex(), -1);

    if (c.scheda < 0) return;
    // Boxes that edit a grid row need a row to work on, so one is added before the box gets the
    // focus.
    if (c.griglia >= 0) f.AggiungiRiga(c.griglia);
    // The outer tab comes first, then the inner one, and the focus last: the box must be on show
    // to receive it, and leaving it is what triggers the check.
    f.SSTab1->setTab(c.scheda);
    if (c.scheda2 >= 0) f.SSTab2->setTab(c.scheda2);
    uitest::focus(casella.editor());
    // Typed before an answer is prepared, because an incomplete code is reported on leaving and
    // not while typing.
    casella.setText(QString::fromLatin1(c.incompleto));
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    lascia();
    ASSERT_FALSE(boxes->shown().isEmpty());
    // The newest box is the one meant; the missing code has already raised one before it.
    EXPECT_EQ(boxes->shown().last().request.title, QString::fromUtf8(c.titolo));
    EXPECT_EQ(casella.text(), QString()) << "an incomplete code is emptied when the box is left";
    EXPECT_EQ(f.activeControl(), &casella) << "and the focus comes back";
}

INSTANTIATE_TEST_SUITE_P(Coppie, CodiciS1, ::testing::ValuesIn(kCoppie));

// Cases that concern one field and its dependants, and so do not fit the table of pairs.
class CodiciS1Casi : public provas1::BaseS1 {};

// The legal form is one of TABELLA_FGO: the companies and the other forms
// that register with S1 are accepted; a form of a subject that is no company
// (an association, an individual firm) is refused like a code of no table.
TEST_F(CodiciS1Casi, TheLegalFormTakesTheFormsOfCompaniesOnly) {
    frm_11_ModuloS1& f = apri();
    for (const char* codice : {"SC", "SP", "SR", "CO", "GE"}) {
        f.TxtFormaGiur->setText(QString::fromLatin1(codice));
        EXPECT_EQ(commonCombo::GetCodiceCombo(*f.CmbFormaGiur).toStdString(), codice);
    }
    for (const char* codice : {"ZZ", "AC", "DI"}) {
        // One answer for each refused code, prepared inside the loop.
        boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
        f.TxtFormaGiur->setText(QString::fromLatin1(codice));
        EXPECT_EQ(f.TxtFormaGiur->text(), QString()) << codice;
    }
    // No answer is prepared here: a single character must stay in the box without a message.
    f.TxtFormaGiur->setText(QStringLiteral("S"));
    EXPECT_EQ(f.TxtFormaGiur->text().toStdString(), "S") << "one character is not looked up";
}

TEST_F(CodiciS1Casi, TheSeatsStateGovernsTheProvince) {
    frm_11_ModuloS1& f = apri();
    // XYZ has the full length of a state code, so it is looked up and refused. Emptying the box
    // then clears the province RM of the stored seat and disables its box, its list and the search
    // button.
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    f.txtStato(0).setText(QStringLiteral("XYZ"));
    EXPECT_EQ(f.txtStato(0).text(), QString());
    EXPECT_EQ(f.txtPrv(0).text(), QString()) << "no state, no province";
    EXPECT_FALSE(f.txtPrv(0).enabled());
    EXPECT_FALSE(f.CmbPrv(0).enabled());
    EXPECT_FALSE(f.cmdCerca(2).enabled());
    f.txtStato(0).setText(QStringLiteral("I"));
    EXPECT_TRUE(f.txtPrv(0).enabled());
    EXPECT_TRUE(f.CmbPrv(0).enabled());
    EXPECT_TRUE(f.cmdCerca(2).enabled());
    EXPECT_TRUE(f.cmd_Salva->enabled());
}

TEST_F(CodiciS1Casi, TheEUIDStateListsItsRegistersAndTheRegisterFollows) {
    frm_11_ModuloS1& f = apri();
    f.TxtStatoEUID->setText(QStringLiteral("DE"));
    EXPECT_TRUE(f.TxtCodRegistroEUID->enabled());
    // The expected number is counted in the table itself, so the case holds whether or not it
    // contains more German registers than the one the fixture adds.
    ASSERT_EQ(f.CmbCodRegistroEUID->listCount(), conta(QStringLiteral("TABELLA_TER"), QStringLiteral("STATO = 'DE'")))
        << "the German registers only, without a blank";
    int berlino = -1;
    for (int i = 0; i < f.CmbCodRegistroEUID->listCount(); ++i)
        if (f.CmbCodRegistroEUID->list(i) == QLatin1String("HANDELSREGISTER BERLIN [DEB1001]")) berlino = i;
    ASSERT_GE(berlino, 0);
    f.CmbCodRegistroEUID->setListIndex(berlino);
    EXPECT_EQ(f.TxtCodRegistroEUID->text().toStdString(), "DEB1001");

    // The register box still holds DEB1001 from the choice above, which gives the change of state
    // something to empty.
    f.TxtStatoEUID->setText(QStringLiteral("IT"));
    EXPECT_EQ(f.TxtCodRegistroEUID->text(), QString()) << "a new state empties the register";
    f.TxtCodRegistroEUID->setText(QStringLiteral("ITM"));
    EXPECT_EQ(f.CmbCodRegistroEUID->listIndex(), -1) << "a part of a code is looked up quietly";
    f.TxtCodRegistroEUID->setText(QStringLiteral("ITMI002"));
    EXPECT_EQ(commonCombo::GetCodiceCombo(*f.CmbCodRegistroEUID).toStdString(), "ITMI002");
    // ITXX999 is as long as ITMI002, so it is looked up and removed; unlike the codes of the
    // paired boxes it raises no message, hence no answer is prepared. The shorter ITM above only
    // left the list without a choice.
    f.TxtCodRegistroEUID->setText(QStringLiteral("ITXX999"));
    EXPECT_EQ(f.TxtCodRegistroEUID->text(), QString()) << "a whole code of no register of the state, silently";

    f.SSTab1->setTab(2);
    uitest::focus(f.TxtCodRegistroEUID->editor());
    // The same kind of partial code does raise a message once the box is left, which is why the
    // tab and the focus are set first.
    f.TxtCodRegistroEUID->setText(QStringLiteral("I"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Registro inserito non Corretto!"));
    lascia();
    EXPECT_EQ(f.TxtCodRegistroEUID->text(), QString());

    f.TxtStatoEUID->setText(QString());
    EXPECT_FALSE(f.TxtCodRegistroEUID->enabled());
    EXPECT_FALSE(f.CmbCodRegistroEUID->enabled());
    EXPECT_FALSE(f.cmdCercaAttEUID->enabled());
}

TEST_F(CodiciS1Casi, TheCurrencyCodeFillsItsDescriptionAndChoosesAnotherCurrency) {
    frm_11_ModuloS1& f = apri();
    // Starting from the euro option makes sure that Opt(20) can be on later only because GBP was
    // found.
    f.Opt(19).setValue(true);
    f.txtValuta->setText(QStringLiteral("GB"));
    EXPECT_EQ(f.TxtDescValuta->text(), QString()) << "two characters are looked up quietly";
    f.txtValuta->setText(QStringLiteral("GBP"));
    EXPECT_EQ(f.TxtDescValuta->text().toStdString(), "STERLINA INGLESE");
    EXPECT_TRUE(f.Opt(20).value()) << "a currency found is another currency";
    EXPECT_TRUE(f.txtValuta->enabled());
    boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
    f.txtValuta->setText(QStringLiteral("ZZZ"));
    EXPECT_EQ(f.txtValuta->text(), QString());
    EXPECT_EQ(f.TxtDescValuta->text(), QString());
    // Fills code and description again, as the refused ZZZ has emptied both; otherwise the return
    // to euro would have nothing to clear.
    f.txtValuta->setText(QStringLiteral("USD"));
    f.Opt(19).setValue(true);
    EXPECT_EQ(f.txtValuta->text(), QString()) << "euro";
    EXPECT_EQ(f.TxtDescValuta->text(), QString());
    EXPECT_FALSE(f.txtValuta->enabled());
}

TEST_F(CodiciS1Casi, AnINPSOfficeMustServeTheSeatsPostcodeInRome) {
    frm_11_ModuloS1& f = apri();
    // Everything below needs the box enabled, which rests on province RM in the rows SetUp writes.
    ASSERT_TRUE(f.TxtSedeINPS->enabled()) << "the stored seat is in the province of Rome";
    f.txt(7).setText(QStringLiteral("00184"));
    f.TxtSedeINPS->setText(QStringLiteral("7001"));
    EXPECT_EQ(f.TxtSedeINPS->text().toStdString(), "7001") << "the office that serves 00184";
    boxes->answer(ui::vbOK, QStringLiteral("La sede di competenza INPS che hai scelto non è ammessa"));
    f.TxtSedeINPS->setText(QStringLiteral("7002"));
    EXPECT_EQ(f.TxtSedeINPS->text(), QString());
    // Only the town changes: the postcode is still 00184, and 7002, refused a moment ago, is now
    // accepted without a message.
    f.txt(42).setText(QStringLiteral("Frascati"));
    f.TxtSedeINPS->setText(QStringLiteral("7002"));
    EXPECT_EQ(f.TxtSedeINPS->text().toStdString(), "7002") << "only a seat in Rome is checked";
}

TEST_F(CodiciS1Casi, TheCooperativeCategoryEnablesItsFrameAndEmptiesTheOther) {
    frm_11_ModuloS1& f = apri();
    f.TxtCategoria->setText(QStringLiteral("CSO"));
    EXPECT_TRUE(f.Frame5->enabled());
    EXPECT_FALSE(f.Frame10->enabled());
    // Both fields are filled while Frame5 is enabled, so that the switch to CED has a code and a
    // tick to remove. CSO and CED enable opposite frames, and the fields of the one being disabled
    // must not keep their values.
    f.TxtCatCoopSociali->setText(QStringLiteral("AAA"));
    f.Chc(9).setValue(ui::vbChecked);
    f.TxtCategoria->setText(QStringLiteral("CED"));
    EXPECT_TRUE(f.Frame10->enabled());
    EXPECT_FALSE(f.Frame5->enabled());
    EXPECT_EQ(f.TxtCatCoopSociali->text(), QString()) << "the social cooperatives' fields are emptied";
    EXPECT_EQ(f.Chc(9).value(), ui::vbUnchecked);
}

}  // namespace
