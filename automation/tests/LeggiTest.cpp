// Loading the bound controls from their rows and marking them from the
// validation report.

#include "automation/binding/GUI.h"
#include "automation/tests/Supporto.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/ScratchProgramFolder.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>

using newZelvoDll3::GUI;
using newZelvoDll3::ListaInfoControl;

namespace {

const QString T = QStringLiteral("MODULO_PROVA");
const QString F = QStringLiteral("FIGLIO_PROVA");
const QString ID = QStringLiteral("IDModulo");
// Colours here keep red in the lowest byte, so this is blue 00, green FF and red FF, which makes
// yellow.
constexpr long kGiallo = 0x00FFFF;

// Fixture for loading: rows are inserted by SQL and shown by leggi. Tests that check the marks
// first write a validation report into the scratch folder.
class Leggi : public uitest::UiTest {
protected:
    // attiva switches on the marking from the report, which is looked for under the scratch folder
    // passed as the last argument.
    bool leggi(const ListaInfoControl& lista, long valoreID, bool attiva = false) {
        return GUI().Leggi(lista, db.handle(), 7, ID, valoreID, attiva, cartella.path());
    }
    // Wraps the given fields in a report with one form and one box. The box has y 3, and the
    // controls meant to be marked carry the same 3 as the last argument of info.
    void rapporto(const QString& campi) {
        cartella.writeFile(QStringLiteral("EsitiValidazione/ABCD1234.xml"),
                           (QStringLiteral("<esito><modulo id='1'><riquadro y='3'>") + campi +
                            QStringLiteral("</riquadro></modulo></esito>"))
                               .toUtf8());
    }
    prova::Database db;
    prova::Finestra w;
    testsupport::ScratchProgramFolder cartella;
};

TEST_F(Leggi, EveryKindShowsItsColumn) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome, Importo, DataAtto, Scelta, Codice, Spunta, Attivo) "
                          "VALUES (1, 'ROSSI', 12, '2024-06-05', 'BETA', 'A', 1, True)"));
    const ListaInfoControl lista = {
        prova::info(&w.txt(0), T, QStringLiteral("Nome")),     prova::info(&w.txt(1), T, QStringLiteral("Importo")),
        prova::info(&w.txt(2), T, QStringLiteral("DataAtto")), prova::info(w.cmbLista, T, QStringLiteral("Scelta")),
        prova::info(w.dbc, T, QStringLiteral("Codice")),       prova::info(w.chk, T, QStringLiteral("Spunta")),
        prova::info(w.opt, T, QStringLiteral("Attivo")),       prova::info(w.dtp, T, QStringLiteral("DataAtto")),
    };
    ASSERT_TRUE(leggi(lista, 1));
    EXPECT_EQ(w.txt(0).text().toStdString(), "ROSSI");
    EXPECT_EQ(w.txt(1).text().toStdString(), "12");
    EXPECT_EQ(w.txt(2).text().toStdString(), "05/06/2024");
    // The column holds the text BETA; the load finds it as the second entry of the list, index 1.
    EXPECT_EQ(w.cmbLista->listIndex(), 1);
    EXPECT_EQ(w.dbc->boundText().toStdString(), "A");
    EXPECT_EQ(w.chk->value(), ui::vbChecked);
    EXPECT_TRUE(w.opt->value());
    // DataAtto is bound to a text box and to this picker: one column can feed several controls.
    EXPECT_EQ(w.dtp->value().toQDate(), QDate(2024, 6, 5));
}

TEST_F(Leggi, EmptyColumnsClearTheControls) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo) VALUES (1)"));
    // The controls are filled first, so that the checks tell clearing a control from leaving it
    // alone.
    w.txt(0).setText(QStringLiteral("x"));
    w.txt(1).setText(QStringLiteral("x"));
    w.cmbLista->setListIndex(0);
    w.cmbLibera->setText(QStringLiteral("x"));
    w.chk->setValue(ui::vbChecked);
    w.dtp->setValue(vb::Variant(QDate(2020, 1, 1)));
    ASSERT_TRUE(leggi({prova::info(&w.txt(0), T, QStringLiteral("Nome")), prova::info(&w.txt(1), T, QStringLiteral("DataAtto")),
                       prova::info(w.cmbLista, T, QStringLiteral("Scelta")), prova::info(w.cmbLibera, T, QStringLiteral("Note")),
                       prova::info(w.chk, T, QStringLiteral("Spunta")), prova::info(w.dtp, T, QStringLiteral("DataAtto"))},
                      1));
    EXPECT_EQ(w.txt(0).text().toStdString(), "");
    EXPECT_EQ(w.txt(1).text().toStdString(), "");
    // -1 means that no entry is chosen; the entry selected before must not stay on show for an
    // empty column.
    EXPECT_EQ(w.cmbLista->listIndex(), -1);
    EXPECT_EQ(w.cmbLibera->text().toStdString(), "");
    EXPECT_EQ(w.chk->value(), ui::vbUnchecked);
    EXPECT_TRUE(w.dtp->value().isNull());
}

// Controls are loaded in list order. The first shows its value, the second belongs to a table with
// no row for the key and ends the load with False, and the third keeps its text although its own
// table has a row.
TEST_F(Leggi, ATableWithoutARowStopsTheLoading) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome) VALUES (1, 'ROSSI')"));
    w.txt(2).setText(QStringLiteral("resta"));
    EXPECT_FALSE(leggi({prova::info(&w.txt(0), T, QStringLiteral("Nome")), prova::info(&w.txt(1), F, QStringLiteral("Descrizione")),
                        prova::info(&w.txt(2), T, QStringLiteral("Note"))},
                       1));
    EXPECT_EQ(w.txt(0).text().toStdString(), "ROSSI");
    EXPECT_EQ(w.txt(2).text().toStdString(), "resta");
}

// The list goes T, F, F, T, which makes three runs. FIGLIO_PROVA has two rows for key 1: the load
// reports them in a box, goes on with the first and still returns True.
TEST_F(Leggi, AlternatingTablesAreQueriedForEachRunAndTwoRowsAreReported) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome, Note) VALUES (1, 'A', 'C')"));
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo, Descrizione) VALUES (1, 'B')"));
    db.run(QStringLiteral("INSERT INTO FIGLIO_PROVA (IDModulo, Descrizione) VALUES (1, 'B2')"));
    // Answers are queued in the order of the boxes: the row count comes up when the run on
    // FIGLIO_PROVA starts, the unknown control kind when the label is reached.
    boxes->answer(ui::vbOK, QStringLiteral("Trovati 2 records!"));
    boxes->answer(ui::vbOK, QStringLiteral("tipo di controllo non riconosciuto!\rLABEL"));
    ASSERT_TRUE(leggi({prova::info(&w.txt(0), T, QStringLiteral("Nome")), prova::info(&w.txt(1), F, QStringLiteral("Descrizione")),
                       prova::info(w.lbl, F, QStringLiteral("Descrizione")), prova::info(&w.txt(2), T, QStringLiteral("Note"))},
                      1));
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "function Leggi");
    EXPECT_EQ(w.txt(1).text().toStdString(), "B");
    // Comes from the third run: after the change of table MODULO_PROVA is read again and its row
    // is found.
    EXPECT_EQ(w.txt(2).text().toStdString(), "C");
}

// One case: the field written in the report, the tool tip expected and whether the control turns
// yellow. The tool tip "prima" stands for a control that must be left untouched.
struct Esito {
    const char* campo;  // the report's campo element, "" for none
    const char* tooltip;
    bool giallo;
};

// Reuses the database, window and report helper of Leggi and runs the test once for each Esito.
class Marchi : public Leggi, public ::testing::WithParamInterface<Esito> {};

TEST_P(Marchi, TheFindingDecidesColourAndToolTip) {
    const Esito e = GetParam();
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome) VALUES (1, 'ROSSI')"));
    rapporto(QString::fromUtf8(e.campo));
    // Neither this colour nor this tool tip is one the marking sets, so a control left alone can
    // be told from one reset to its normal look.
    w.txt(0).setBackColor(0x123456);
    w.txt(0).setToolTipText(QStringLiteral("prima"));
    ASSERT_TRUE(leggi({prova::info(&w.txt(0), T, QStringLiteral("Nome"), false, false, false, 3)}, 1, true));
    EXPECT_EQ(w.txt(0).toolTipText().toStdString(), e.tooltip);
    // Three outcomes: yellow for an error, the previous colour for an unknown code, and the normal
    // window colour for a field that is valid or not in the report.
    if (e.giallo)
        EXPECT_EQ(w.txt(0).backColor(), kGiallo);
    else if (std::string(e.tooltip) == "prima")
        EXPECT_EQ(w.txt(0).backColor(), 0x123456) << "an unknown code leaves the control as it was";
    else
        EXPECT_EQ(w.txt(0).backColor(), ui::vbWindowBackground);
}

// A field is in error with valido 0, not with 2, even inside a group. Code C reads as forbidden
// when the field has a text and as mandatory when it is empty. VE and P5 show the text in
// dipendenza, while P7 without one shows its built-in explanation. A bare P has nothing to show
// but still turns yellow. Q9 is unknown and changes nothing, whereas a field missing from the
// report has its tool tip and colour reset.
INSTANTIATE_TEST_SUITE_P(
    Codici, Marchi,
    ::testing::Values(
        Esito{"<campo nome='nome' valido='0' errore='O'/>", "Dato obbligatorio", true},
        Esito{"<campo nome='nome' valido='0' errore='A'/>", "Scelta in un'alternativa obbligatoria", true},
        Esito{"<campo nome='nome' valido='0' errore='M'/>", "Scelta multipla obbligatoria", true},
        Esito{"<campo nome='nome' valido='0' errore='V'/>", "Dato vietato", true},
        Esito{"<campo nome='nome' valido='0' errore='C' dipendenza='Stato'>ROSSI</campo>",
              "Campo vietato, dipendente dal valore di 'Stato'", true},
        Esito{"<campo nome='nome' valido='0' errore='C' dipendenza='Stato'/>",
              "Campo obbligatorio, dipendente dal valore di 'Stato'", true},
        Esito{"<campo nome='nome' valido='0' errore='VE' dipendenza='Messaggio proprio'/>", "Messaggio proprio", true},
        Esito{"<campo nome='nome' valido='0' errore='P5' dipendenza='Altro messaggio'/>", "Altro messaggio", true},
        Esito{"<campo nome='nome' valido='0' errore='P'/>", "", true},
        Esito{"<campo nome='nome' valido='0' errore='P7'/>", "Il codice inserito non è formalmente valido.", true},
        Esito{"<campo nome='nome' valido='0' errore='Q9'/>", "prima", false},
        Esito{"<gruppo><campo nome='nome' valido='2' errore='O'/></gruppo>", "", false},
        Esito{"<campo nome='altro' valido='0' errore='O'/>", "", false}, Esito{"", "", false}));

// The report does hold an error for this field, so the unchanged colour shows that the marking was
// really skipped.
TEST_F(Leggi, WithoutMarkingTheLookStays) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome) VALUES (1, 'ROSSI')"));
    rapporto(QStringLiteral("<campo nome='nome' valido='0' errore='O'/>"));
    w.txt(0).setBackColor(0x123456);
    ASSERT_TRUE(leggi({prova::info(&w.txt(0), T, QStringLiteral("Nome"), false, false, false, 3)}, 1, false));
    EXPECT_EQ(w.txt(0).backColor(), 0x123456);
}

TEST_F(Leggi, NormalColoursAndTheCessationAlias) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Spunta) VALUES (1, 0)"));
    // The report names the field differently from the column: this name marks the control bound to
    // dataEffettoCessazione.
    rapporto(QStringLiteral("<campo nome='datavariazionedatianagrafici' valido='0' errore='V'/>"));
    // Disabled before loading, because the normal colour depends on that state: button face here,
    // window background for an enabled text box.
    w.txt(1).setEnabled(false);
    w.txt(1).setBackColor(kGiallo);
    w.chk->setBackColor(kGiallo);
    ASSERT_TRUE(leggi({prova::info(&w.txt(0), T, QStringLiteral("dataEffettoCessazione"), false, false, false, 3),
                       prova::info(&w.txt(1), T, QStringLiteral("Nome"), false, false, false, 3),
                       prova::info(w.chk, T, QStringLiteral("Spunta"), false, false, false, 3)},
                      1, true));
    EXPECT_EQ(w.txt(0).toolTipText().toStdString(), "Dato vietato");
    EXPECT_EQ(w.txt(1).backColor(), ui::vbButtonFace) << "a disabled control";
    // The check box is enabled and still gets the button face: its normal colour differs from that
    // of a text box.
    EXPECT_EQ(w.chk->backColor(), ui::vbButtonFace);
}

TEST_F(Leggi, AFieldInErrorWithoutItsCodeIsAnError) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, Nome) VALUES (1, 'ROSSI')"));
    // The field has an error code but no valido attribute. The load does not hide this: the error
    // for an object not set reaches the caller.
    rapporto(QStringLiteral("<campo nome='nome' errore='O'/>"));
    EXPECT_EQ(testsupport::errorOf([&] {
        leggi({prova::info(&w.txt(0), T, QStringLiteral("Nome"), false, false, false, 3)}, 1, true);
    }), vb::err::OggettoNonImpostato);
    EXPECT_EQ(w.txt(0).text().toStdString(), "ROSSI") << "loaded before the mark failed";
}

// The argument works both ways: a known code such as P3 returns its explanation and is cut to P,
// while an unknown one returns an empty text and is left as it was.
TEST(SegnaleValidazioneEstesa, ExplainsKnownCodesAndTurnsThemIntoP) {
    QString codice = QStringLiteral("P3");
    EXPECT_EQ(GUI().SegnaleValidazioneEstesa(codice).toStdString(),
              "Il valore inserito non è presente tra quelli della tabella di riferimento.");
    EXPECT_EQ(codice.toStdString(), "P");
    // The last code is P3 with an apostrophe added: it counts as unknown and causes no error.
    for (const char* ignoto : {"P99", "Z", "P3'"}) {
        codice = QString::fromLatin1(ignoto);
        EXPECT_EQ(GUI().SegnaleValidazioneEstesa(codice).toStdString(), "");
        EXPECT_EQ(codice.toStdString(), ignoto);
    }
}

// Null has to show as nothing, not as a leftover: the picker and the option are given values
// first, and both must lose them.
TEST_F(Leggi, NullColumnsLeaveAPickerWithoutCheckBoxEmptyAndAnOptionNotChosen) {
    db.run(QStringLiteral("INSERT INTO MODULO_PROVA (IDModulo, DataAtto, Attivo) VALUES (1, NULL, NULL)"));
    // The second argument leaves out the check box, so this picker has no box to untick and must
    // show its empty state as a blank text.
    ui::DTPicker senzaCasella(w.fraDati, false);
    senzaCasella.setValue(vb::Variant(QDate(2020, 3, 4)));
    w.opt->setValue(true);
    const ListaInfoControl lista = {prova::info(&senzaCasella, T, QStringLiteral("DataAtto")),
                                    prova::info(w.opt, T, QStringLiteral("Attivo"))};
    ASSERT_TRUE(leggi(lista, 1));
    EXPECT_TRUE(senzaCasella.value().isNull()) << "the previous date is not kept";
    EXPECT_EQ(senzaCasella.editor()->text().trimmed().toStdString(), "");
    EXPECT_FALSE(w.opt->value());
    // Saved again without a change, the column stays Null.
    ASSERT_TRUE(GUI().Salva(lista, db.handle(), QString(), QString(), 7, ID, 1));
    EXPECT_TRUE(db.valore(T, QStringLiteral("DataAtto"), ID, 1).isNull());
    // A picker emptied by a Null takes a new date again, and that date is saved as usual.
    senzaCasella.setValue(vb::Variant(QDate(2021, 5, 6)));
    ASSERT_TRUE(GUI().Salva(lista, db.handle(), QString(), QString(), 7, ID, 1));
    EXPECT_EQ(db.valore(T, QStringLiteral("DataAtto"), ID, 1).toQDate(), QDate(2021, 5, 6));
}

}  // namespace
