// The INT P change window: its two modes, the agreement with the field
// table, and every field of the form row typed, saved and read back.

#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/forms/intp/tests/BaseIntP.h"
#include "tests/support/AccordoCampi.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace {

using provaintp::BaseIntP;

// Base of the fixtures below, which add their own parameter type. Everything opens through apri(),
// where kind 2 is the change and kind 3 the termination. A test that opens the window more than
// once calls chiudi() and then dimentica() before the next apri().
class ModificaIntP : public BaseIntP {
protected:
    // The defaults give the change as a form of its own, so apri() without arguments suits the
    // plain cases; sottoModulo true stores the INT P as a sub-form instead. The call to mostra is
    // bound here to the template of BaseIntP, so the function of the same name in CampiModifica
    // does not get in its way.
    frm_13_ModuloIntP_modifica& apri(int tipo = 2, bool sottoModulo = false) {
        return mostra<frm_13_ModuloIntP_modifica>(tipo, sottoModulo);
    }
    // Collects the indices in ascending order, so the result can be compared with a plain list. A
    // hidden tab keeps its index: with tab 5 hidden the list goes from 4 to 6, and setTab(6) still
    // means the same page.
    std::vector<int> schedeVisibili(frm_13_ModuloIntP_modifica& f) {
        std::vector<int> out;
        for (int t = 0; t < f.SSTab->tabs(); ++t)
            if (f.SSTab->tabVisible(t)) out.push_back(t);
        return out;
    }
};

// Checks the window just opened on a new form, before any choice. The termination test below is
// its counterpart, with fewer tabs, fewer panels and a shorter list of operations.
TEST_F(ModificaIntP, TheChangeShowsNineTabsAndEveryPanelsGrid) {
    frm_13_ModuloIntP_modifica& f = apri(2);
    // Compares the beginning of the caption alone, so what follows the file's name may vary
    // without failing the test.
    EXPECT_TRUE(f.caption().startsWith(QStringLiteral("(13 M) Modulo Int P - Modifica - Pratica: PROVAP")));
    EXPECT_EQ(schedeVisibili(f), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9}));
    // pannello() gives a null pointer for a section the window was not built with, as the
    // termination shows for "3". The section's name is streamed into the message because the loop
    // would otherwise not tell which one is missing.
    for (const char* s : {"3", "5", "6", "6b", "7", "9", "AB", "AC"})
        EXPECT_NE(f.pannello(QString::fromLatin1(s)), nullptr) << s;
    EXPECT_EQ(f.CmbOperazione->listCount(), 4);
    // A new form has no subject yet: only the choice is shown.
    EXPECT_FALSE(f.Fra(1).visible());
    EXPECT_FALSE(f.Fra(3).visible());
    EXPECT_FALSE(f.Fra(4).visible());
    // Nothing has been changed yet, so there is nothing to save. TypedSavedAndReadBack relies on
    // this starting state when it takes the enabled button as proof of a change.
    EXPECT_FALSE(f.cmd_Salva->enabled());
}

// The kind is read from the form's row, also when the INT P is a sub-form
// (its key in ID_SottoModulo).
TEST_F(ModificaIntP, TheTerminationShowsTabs0_7_9AndOnlyTheirGrids) {
    // Both passes expect the same window. The value of sotto goes into the messages, so that a
    // failure tells whether the form's own row or the sub-form's was misread.
    for (bool sotto : {false, true}) {
        frm_13_ModuloIntP_modifica& f = apri(3, sotto);
        EXPECT_TRUE(f.caption().startsWith(QStringLiteral("(13 C) Modulo Int P - Cessazione"))) << sotto;
        EXPECT_EQ(schedeVisibili(f), (std::vector<int>{0, 7, 9})) << sotto;
        // The grid of section 3 must be absent altogether, not just out of sight: its tab is
        // hidden in this mode and no panel exists for it. AB and AC stay, since tabs 7 and 9 are
        // shown.
        EXPECT_EQ(f.pannello(QStringLiteral("3")), nullptr);
        EXPECT_NE(f.pannello(QStringLiteral("AB")), nullptr);
        EXPECT_NE(f.pannello(QStringLiteral("AC")), nullptr);
        // One entry fewer than in the change, where the same list has four.
        EXPECT_EQ(f.CmbOperazione->listCount(), 3);
        chiudi();
        dimentica();
    }
}

// Section 8: the limitation's code stands on the line of the wording chosen.
TEST_F(ModificaIntP, TheLimitationsCodeMovesToTheLineOfTheChosenWording) {
    frm_13_ModuloIntP_modifica& f = apri(2);
    f.SSTab->setTab(6);
    // Tells whether the code box stands beside the given option. Pending events run first, so that
    // a move caused by the click is already carried out when the positions are read. Both heights
    // are then taken in the window's coordinates, because the two controls may have different
    // parents.
    const auto sullaRiga = [&f](QWidget* opzione) {
        QCoreApplication::processEvents();
        const int centro = f.TxtStatoDi->mapTo(&f, QPoint(0, f.TxtStatoDi->height() / 2)).y();
        const int alto = opzione->mapTo(&f, QPoint(0, 0)).y();
        // The box's centre must fall within a band that starts at the option's top and is as high
        // as the taller of the two. With the option at 100, 17 high, and the box at 98, 21 high,
        // the centre is 98 + 10 = 108, inside 100 to 120. Taking the larger height keeps a tall
        // box level with a low option from being counted as off the line.
        return centro >= alto && centro < alto + qMax(opzione->height(), f.TxtStatoDi->height());
    };
    // Runs through both options in one window, so the second pass has to bring the box back from
    // the line the first one moved it to. Each pass also checks that the box has left the other
    // option's line.
    for (int i : {28, 27}) {
        clicca(&f.Opt(i));
        EXPECT_TRUE(sullaRiga(&f.Opt(i))) << "Opt(" << i << ")";
        EXPECT_FALSE(sullaRiga(&f.Opt(i == 27 ? 28 : 27))) << "Opt(" << i << ")";
        // isVisible() also requires the parents to be shown, unlike isHidden(), which the tests of
        // panel AC use; tab 6 is therefore brought to the front at the start.
        EXPECT_TRUE(f.CmbStatoDi->isVisible());
    }
}

TEST_F(ModificaIntP, TheWindowAgreesWithItsFieldTableInBothModes) {
    // The macro must expand to a string literal, since it is joined to the path at compile time.
    // The table is thus found whatever directory the test runs in. It is read once, and
    // vistaTipo() derives from it what applies to the kind of each pass.
    const campi::Modulo tabella = campi::leggi(ZELVO_SOURCE_DIR "/install/campi/P.campi");
    for (int tipo : {2, 3}) {
        frm_13_ModuloIntP_modifica& f = apri(tipo);
        // An expectation rather than an assertion, so a disagreement in kind 2 does not keep kind
        // 3 from being compared.
        EXPECT_TRUE(testsupport::risultatoAccordo(f, QStringLiteral("P"),
                                                  testsupport::scostamentiCampi(f, campi::vistaTipo(tabella, tipo))))
            << "kind " << tipo;
        chiudi();
        dimentica();
    }
}

// ---- The form row's fields, typed, saved and read back -------------------------------

enum class Prima { nulla, persona, societa, italia, operazione1, operazione2, operazione3 };

// One control with the column it is stored in. valore is what goes in and what must be shown again
// after reopening, while salvato is the column's content, and the two can differ: TxtPartLav takes
// "PP" but its column holds the full wording. prima names the state the window needs before the
// control can be used.
struct CampoProva {
    const char* controllo;
    const char* valore;  // typed; for an option or check box: clicked; for a combo: the item chosen
    const char* colonna;
    const char* salvato;  // the column's text once saved
    Prima prima;
};

// googletest finds this by the type's namespace, so it must stay beside CampoProva. These cases
// are numbered, not named, and the printed control tells which row failed.
void PrintTo(const CampoProva& c, std::ostream* os) { *os << c.controllo; }

// The rows do not depend on one another, as each runs in a fresh fixture. Some share a column on
// purpose: Dtp(18) and Dtp(19) both store dataVariazioneDatiAnagrafici, one with a person as the
// subject, the other with a company. Opt(11) and Opt(10) write "S" and "N" to a text column,
// whereas Opt(0) and Opt(1) each set a boolean.
const CampoProva kCampi[] = {
    {"Opt(0)", "", "personaFisica", "True", Prima::nulla},
    {"txt(1)", "ROSSI", "cognome", "ROSSI", Prima::persona},
    {"txt(2)", "MARIO", "nome", "MARIO", Prima::persona},
    {"Dtp(0)", "01/01/1980", "dataNascita", "01/01/1980", Prima::persona},
    {"cmb1(0)", "F", "sesso", "F", Prima::persona},
    {"txtStato(0)", "I", "codiceCittadinanza", "I", Prima::persona},
    {"txtStato(1)", "I", "codiceStatoNascita", "I", Prima::persona},
    {"txtPrv(0)", "RM", "codiceProvinciaNascita", "RM", Prima::italia},
    {"txt(37)", "ROMA", "comuneNascita", "ROMA", Prima::italia},
    {"Opt(11)", "", "rappresentanteDiSocieta", "S", Prima::persona},
    {"Opt(10)", "", "rappresentanteDiSocieta", "N", Prima::persona},
    {"Dtp(18)", "15/03/2024", "dataVariazioneDatiAnagrafici", "15/03/2024", Prima::persona},
    {"Opt(1)", "", "societa", "True", Prima::nulla},
    {"txt(3)", "BIANCHI SPA", "denominazioneSocieta1", "BIANCHI SPA", Prima::societa},
    {"txt(4)", "SECONDA RIGA", "denominazioneSocieta2", "SECONDA RIGA", Prima::societa},
    {"txtStato(3)", "I", "StatoCostituzione", "I", Prima::societa},
    {"txt(46)", "11111111115", "codiceFiscaleSocietaRappresentante", "11111111115", Prima::societa},
    {"Dtp(19)", "16/03/2024", "dataVariazioneDatiAnagrafici", "16/03/2024", Prima::societa},
    {"txtStato(2)", "I", "codiceStato", "I", Prima::persona},
    {"txtPrv(1)", "RM", "codiceProvincia", "RM", Prima::italia},
    {"txt(38)", "ROMA", "comune", "ROMA", Prima::italia},
    {"txt(6)", "00184", "cap", "00184", Prima::persona},
    {"txt(7)", "CENTRO", "frazione", "CENTRO", Prima::persona},
    {"txt(8)", "VIA CAVOUR", "via", "VIA CAVOUR", Prima::persona},
    {"txt(9)", "5", "nrCivico", "5", Prima::persona},
    {"txt(22)", "STUDIO NERI", "presso", "STUDIO NERI", Prima::persona},
    {"txt(60)", "mario.rossi", "nome_email_certificata", "mario.rossi", Prima::persona},
    {"txt(61)", "pec.it", "dominio_email_certificata", "pec.it", Prima::persona},
    {"txt(42)", "06", "prefissoTelefono", "06", Prima::persona},
    {"txt(34)", "1234567", "nrTelefono", "1234567", Prima::persona},
    {"txt(30)", "06", "prefissoTelefax", "06", Prima::persona},
    {"txt(27)", "7654321", "nrTelefax", "7654321", Prima::persona},
    {"Dtp(20)", "17/03/2024", "dataVariazioneResidenza", "17/03/2024", Prima::persona},
    {"Dtp(2)", "18/03/2024", "dataVariazioneCariche", "18/03/2024", Prima::nulla},
    {"Dtp(21)", "19/03/2024", "dataVariazionePoteri", "19/03/2024", Prima::nulla},
    {"Dtp(22)", "20/03/2024", "dataVariazionePrestazioniOpera", "20/03/2024", Prima::nulla},
    {"txt(31)", "CONSULENZA", "prestazioniOperaServizi", "CONSULENZA", Prima::nulla},
    {"txt(32)", "IN PROPORZIONE", "partecipazioneUtili", "IN PROPORZIONE", Prima::nulla},
    {"Dtp(23)", "21/03/2024", "dataVariazioneConferimenti", "21/03/2024", Prima::nulla},
    {"Dtp(24)", "22/03/2024", "DataNomina", "22/03/2024", Prima::nulla},
    {"Dtp(7)", "23/03/2024", "dataVariazioneLimitazioni", "23/03/2024", Prima::nulla},
    {"Opt(27)", "", "limitazioneAttribuita", "True", Prima::nulla},
    {"Opt(28)", "", "limitazioneCessata", "True", Prima::nulla},
    {"TxtStatoDi", "IA", "codiceLimitazione", "IA", Prima::nulla},
    {"Dtp(8)", "24/03/2024", "dataVariazioneIscrizioniAlbi", "24/03/2024", Prima::nulla},
    {"Dtp(10)", "25/03/2024", "datiArtigianiData", "25/03/2024", Prima::nulla},
    {"TxtPartLav", "PP", "datiArtigianiPartecipazioneAlLavoroVariazione", "PARTECIPA PERSONALMENTE E PREVALENTEMENTE",
     Prima::nulla},
    {"TxtGradoPar(0)", "CG", "descrizioneAssunzione", "CONIUGE", Prima::nulla},
    {"txt(35)", "BOTTEGA", "informazioniSupplementari", "BOTTEGA", Prima::nulla},
    {"Dtp(25)", "26/03/2024", "dataVariazioneAbilitazioni", "26/03/2024", Prima::nulla},
    {"txt(28)", "IMPIANTISTA", "descrizioneAbilitazioni", "IMPIANTISTA", Prima::nulla},
    {"txtCodINPS", "12345678", "ac_codAziendaINPS", "12345678", Prima::nulla},
    {"Dtp(40)", "27/03/2024", "ac_dal", "27/03/2024", Prima::nulla},
    {"CmbOperazione", "ISCRIZIONE", "ac_DichiarazioneIscrizione", "True", Prima::nulla},
    {"CmbOperazione", "NON ISCRIZIONE", "ac_DichiarazioneNonIscrizione", "True", Prima::nulla},
    {"CmbOperazione", "CANCELLAZIONE", "ac_DichiarazioneCancellazione", "True", Prima::nulla},
    {"Dtp(43)", "28/03/2024", "acDataFineAttivita", "28/03/2024", Prima::operazione1},
    {"chkDichiaraProsecuzione", "", "ac_DichiarazioneProsecuzione", "X", Prima::operazione3},
    {"txt(11)", "11111111115", "ac_codicefiscale", "11111111115", Prima::operazione2},
    {"txtCodSelezionato", "2", "ac_codDichiarazione", "2", Prima::operazione2},
    {"txt(58)", "PRESSO ALTRA CASSA", "ac_informazioni_supplementari", "PRESSO ALTRA CASSA", Prima::operazione2},
};

class CampiModifica : public ModificaIntP, public ::testing::WithParamInterface<CampoProva> {
protected:
    // Brings a new form to the state a row asks for. The steps go through the controls as a user
    // would, because the subject's panels stay hidden until a person or a company is chosen.
    void prepara(frm_13_ModuloIntP_modifica& f, Prima p) {
        switch (p) {
        // The control can be used in a new form. This includes the choices themselves, such as
        // Opt(0) and CmbOperazione, which need no earlier one.
        case Prima::nulla:
            break;
        case Prima::persona:
        case Prima::italia:
            clicca(&f.Opt(0));
            // italia is persona with one more step. Both the state of birth, txtStato(1), and that
            // of residence, txtStato(2), are set to Italy, because this one value serves the
            // province and town of either group: txtPrv(0) and txt(37), or txtPrv(1) and txt(38).
            if (p == Prima::italia) {
                digita(f.txtStato(1), QStringLiteral("I"));
                digita(f.txtStato(2), QStringLiteral("I"));
            }
            break;
        case Prima::societa:
            clicca(&f.Opt(1));
            break;
        case Prima::operazione1:
        case Prima::operazione2:
        case Prima::operazione3:
            // The tab comes first, as the list of operations stands on it. The operation then
            // decides which fields panel AC offers: the continuation box needs CANCELLAZIONE, the
            // reasons need NON ISCRIZIONE.
            f.SSTab->setTab(9);
            scegli(*f.CmbOperazione, p == Prima::operazione1   ? QStringLiteral("ISCRIZIONE")
                                     : p == Prima::operazione2 ? QStringLiteral("NON ISCRIZIONE")
                                                               : QStringLiteral("CANCELLAZIONE"));
            break;
        }
    }
    // The control shows the value typed or chosen.
    void mostra(frm_13_ModuloIntP_modifica& f, const CampoProva& c) {
        // Looked up by name again, because the control used for typing belonged to the window
        // closed before. A row's name is resolved at run time, so a misspelt one shows up when the
        // test runs, not when it is compiled.
        ui::Control& k = controllo(QString::fromLatin1(c.controllo));
        if (auto* t = dynamic_cast<ui::TextBox*>(&k)) {
            // Compared with valore, not salvato: after reopening, TxtGradoPar(0) must show the
            // code "CG" again although the column checked holds "CONIUGE". Date boxes come through
            // this branch too.
            EXPECT_EQ(t->text().toStdString(), c.valore);
        } else if (auto* o = dynamic_cast<ui::OptionButton*>(&k)) {
            EXPECT_TRUE(o->value());
        } else if (auto* b = dynamic_cast<ui::CheckBox*>(&k)) {
            EXPECT_EQ(b->value(), ui::vbChecked);
        } else if (auto* cb = dynamic_cast<ui::ComboBox*>(&k)) {
            EXPECT_EQ(cb->text().toStdString(), c.valore);
        }
        (void)f;
    }
};

// Checks both directions separately. The query on the column proves where the value was written;
// reopening the window proves that it is loaded into the same control. A field saved to and loaded
// from the same wrong column would pass the second check and fail the first.
TEST_P(CampiModifica, TypedSavedAndReadBack) {
    const CampoProva& c = GetParam();
    frm_13_ModuloIntP_modifica& f = apri(2);
    prepara(f, c.prima);
    ui::Control& k = controllo(QString::fromLatin1(c.controllo));
    if (auto* t = dynamic_cast<ui::TextBox*>(&k)) {
        // Emptied first, so the text typed is the box's whole content even where the window had
        // preset something.
        t->setText(QString());
        digita(*t, QString::fromLatin1(c.valore));
    } else if (auto* cb = dynamic_cast<ui::ComboBox*>(&k)) {
        // The rows of CmbOperazione ask for no preparation, so prepara() has not turned to its tab
        // yet.
        f.SSTab->setTab(9);
        scegli(*cb, QString::fromLatin1(c.valore));
    } else {
        // Options and check boxes reach this branch. The cast goes sideways, from the control
        // interface to the widget the same object also is, so it has to be dynamic.
        clicca(dynamic_cast<QWidget*>(&k));
    }
    // Stops here if nothing is marked as changed, since the checks of the save would then mean
    // nothing. In a row without preparation, the control itself must have enabled the button.
    ASSERT_TRUE(f.cmd_Salva->enabled()) << "the change marks the window";
    f.cmd_Salva_Click();
    EXPECT_FALSE(f.datiModificati) << "the save went through";
    // A column's name cannot be passed as a bound value, so the statement is joined from the table
    // of cases. The key 10 is the form row of the test data.
    vb::Variant v = valore(QStringLiteral("SELECT ") + QString::fromLatin1(c.colonna) +
                           QStringLiteral(" FROM MODULO_INTP WHERE IDMODULO_INTP = 10"));
    QString salvato = v.toText();
    // Dates and booleans are brought to one fixed spelling, so the table does not depend on how
    // toText() writes them: 1 January 1980 becomes "01/01/1980". Text columns, such as the one
    // holding "S" or "N", keep what toText() gave.
    if (v.isDate()) salvato = v.toQDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.isBoolean()) salvato = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    EXPECT_EQ(salvato.toStdString(), c.salvato);

    // Closed before reopening, so the values shown afterwards have to come from the stored row and
    // not from controls still filled by the typing.
    chiudi();
    mostra(riapri<frm_13_ModuloIntP_modifica>(), c);
}

// No name function here: names like "txt(1)" hold characters googletest does not accept, and
// CmbOperazione occurs three times. The cases are numbered by position, so a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Riga, CampiModifica, ::testing::ValuesIn(kCampi));

}  // namespace

namespace {

// ---- Panel AC: the declaration of the operation chosen -------------------------------------

struct Dichiarazione {
    const char* operazione;
    // Compared in full, down to the trailing space of the first text. This and data contain
    // accented letters and are read as UTF-8; the struct's other strings are plain ASCII.
    const char* testo;
    const char* data;  // the date's caption, nullptr: no date
    bool motivo;       // the reasons of a NON ISCRIZIONE
    bool prosecuzione; // the continuation of a CANCELLAZIONE
    bool codiceINPS;
    const char* riquadro;  // the declaration frame's caption
};

void PrintTo(const Dichiarazione& d, std::ostream* os) { *os << d.operazione; }

// WithParamInterface fixes the type GetParam() returns, so each table of cases needs a fixture
// class of its own.
class DichiarazioneAC : public ModificaIntP, public ::testing::WithParamInterface<Dichiarazione> {};

// Each operation shows its declaration text and the fields it asks for; a
// change of operation empties what the former one held.
TEST_P(DichiarazioneAC, TheOperationShowsItsTextAndFields) {
    const Dichiarazione& d = GetParam();
    frm_13_ModuloIntP_modifica& f = apri(2);
    f.SSTab->setTab(9);
    // Starts from the operation that shows txt(58) and fills it, so the next choice has something
    // to empty. When the case is NON ISCRIZIONE itself the operation does not change, and the
    // check on the emptied field is skipped.
    scegli(*f.CmbOperazione, QStringLiteral("NON ISCRIZIONE"));
    f.txt(58).setText(QStringLiteral("ALTRO"));
    scegli(*f.CmbOperazione, QString::fromLatin1(d.operazione));
    EXPECT_EQ(f.LblIntestazione->caption(), QString::fromUtf8(d.testo));
    EXPECT_EQ(f.Frm(3).caption(), QString::fromLatin1(d.riquadro));
    // isHidden() looks at the control's own state, so the answer does not depend on whether its
    // parents are on screen. A null data stands for an operation without a date, and its caption
    // is then not compared.
    EXPECT_EQ(!f.Dtp(43).isHidden(), d.data != nullptr);
    if (d.data) EXPECT_EQ(f.lbl(79).caption(), QString::fromUtf8(d.data));
    EXPECT_EQ(!f.Frm(1).isHidden(), d.motivo);
    EXPECT_EQ(!f.Frm(0).isHidden(), d.prosecuzione);
    EXPECT_EQ(!f.txtCodINPS->isHidden(), d.codiceINPS);
    if (!d.motivo) EXPECT_TRUE(f.txt(58).text().isEmpty()) << "the former operation's information";
    EXPECT_TRUE(f.datiModificati);
}

INSTANTIATE_TEST_SUITE_P(
    Operazioni, DichiarazioneAC,
    ::testing::Values(
        Dichiarazione{"ISCRIZIONE",
                      "di essere tenuto all'iscrizione alla Gestione speciale INPS degli esercenti attività commerciali "
                      "in quanto partecipa direttamente al lavoro aziendale con carattere di abitualità e prevalenza con "
                      "Data Inizio Attività ",
                      "Data Inizio attività", false, false, false, "ISCRIZIONE"},
        Dichiarazione{"NON ISCRIZIONE",
                      "di non essere tenuto all'iscrizione alla Gestione speciale INPS degli esercenti attività "
                      "commerciali per il seguente motivo:",
                      nullptr, true, false, true, "NON ISCRIZIONE"},
        Dichiarazione{"CANCELLAZIONE",
                      "di non essere più tenuto all'iscrizione alla Gestione speciale degli esercenti attività "
                      "commerciali in quanto, a seguito della cancellazione dal Registro Imprese e della variazione "
                      "della attività, non svolge più alcuna attività in qualità di titolare, o di socio di imprese "
                      "esercenti attività del settore terziario, commercio e turismo",
                      "Data Fine attività", false, true, true, "Cancellazione Titolare/Socio"}),
    [](const ::testing::TestParamInfo<Dichiarazione>& i) {
        std::string n = i.param.operazione;
        // Test names may not contain spaces. remove() moves the kept characters forward and
        // returns the new end, and erase() cuts what is left behind: "NON ISCRIZIONE" goes from 14
        // characters to 13. Without erase() the name would keep its old length.
        n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
        return n;
    });

}  // namespace

namespace {

// ---- The sections' grids and the detail they fill ------------------------

struct SezioneGriglia {
    const char* sezione;
    std::vector<const char*> titoli;  // the visible columns, in order
    const char* riga;                 // the stored row (INSERT ... VALUES)
    std::vector<std::pair<const char*, const char*>> mostrati;  // detail control, text shown
};

void PrintTo(const SezioneGriglia& s, std::ostream* os) { *os << s.sezione; }

class GriglieModifica : public ModificaIntP, public ::testing::WithParamInterface<SezioneGriglia> {};

// The grid of a section heads its columns with their titles, the key hidden,
// and a row chosen shows its columns in the detail's controls.
TEST_P(GriglieModifica, TheGridsTitlesAndTheDetailOfARowChosen) {
    const SezioneGriglia& s = GetParam();
    // Stored before the window opens, so the row is there when the grid is filled.
    esegui(QString::fromUtf8(s.riga));
    frm_13_ModuloIntP_modifica& f = apri(2);
    PannelloGriglia& p = *f.pannello(QString::fromLatin1(s.sezione));
    ui::FlexGrid& g = *p.griglia;
    // Two columns come before the titled ones: section 5 has three titles, hence five columns,
    // with the titles at 2, 3 and 4. An assertion, because the loop below reads the headings up to
    // that last column.
    ASSERT_EQ(g.cols(), static_cast<int>(s.titoli.size()) + 2) << "the marker and the key first";
    EXPECT_EQ(g.colWidth(1), 0) << "the key";
    for (int c = 0; c < static_cast<int>(s.titoli.size()); ++c)
        EXPECT_EQ(g.textMatrix(0, c + 2), QString::fromUtf8(s.titoli[static_cast<size_t>(c)]));
    // The heading row and the one stored row. Sections 3 and 7 read the same table, so for them
    // this also shows that altraCarica led the row to the right grid.
    ASSERT_EQ(g.rows(), 2);
    g.setRow(1);
    // The handler takes no argument and works from the grid's current row, so the row has to be
    // set before it is called.
    g.onSelChange();
    // The text expected is the one displayed, not the one stored: section 6 stores 1000 and shows
    // "1.000", section 3 stores 2025-12-31 and shows "31/12/2025".
    for (const auto& [nome, testo] : s.mostrati)
        EXPECT_EQ(mostrato(controllo(QString::fromLatin1(nome))), QString::fromUtf8(testo)) << nome;
}

// Each stored row hangs under form row 10, the one the window opens. Rows for sections 3 and 7
// must also set altraCarica, False for 3 and True for 7; the same dataTermine column then appears
// in Dtp(4) or in Dtp(6).
INSTANTIATE_TEST_SUITE_P(
    Sezioni, GriglieModifica,
    ::testing::Values(
        SezioneGriglia{"3",
                       {"E' stata nominata", "E' stata confermata", "E' cessata dalla", "Cod. Carica",
                        "Descrizione Carica", "Data notifica", "Data Termine", "Durata (Cod.)", "Durata",
                        "durata (n° anni / esercizi)", "durata (data del bilancio)", "potere di agire da sola",
                        "potere di agire congiuntamente"},
                       "INSERT INTO MODULO_INTP_3_7_CARICHE (IDCarica, IDModulo_INTP, altraCarica, codiceCarica, "
                       "descrizioneCarica, dataTermine) VALUES (1, 10, False, 'AMU', 'AMMINISTRATORE UNICO', "
                       "'2025-12-31')",
                       {{"TxtCarica", "AMU"}, {"txt(39)", "AMMINISTRATORE UNICO"}, {"Dtp(4)", "31/12/2025"}}},
        SezioneGriglia{"5",
                       {"Poteri", "Descrizione potere", "Carica"},
                       "INSERT INTO MODULO_INTP_5_POTERI (IDPotere, IDModulo_INTP, descrizione, codicePotere) VALUES "
                       "(1, 10, 'FIRMA SOCIALE', 'CDA')",
                       {{"txt(12)", "FIRMA SOCIALE"}, {"TxtPoteriAss", "CDA"}}},
        SezioneGriglia{"6b",
                       {"Codice", "Descrizione"},
                       "INSERT INTO MODULO_INTP_INFO_PERSONA (idpersona, IDModulo_INTP, codice, descrizione) VALUES "
                       "(1, 10, 'SUN', 'NOTA')",
                       {{"TxtInfoPersona", "SUN"}, {"txt(43)", "NOTA"}}},
        SezioneGriglia{"7",
                       {"Nomina", "Conferma", "Cessazione", "Carica", "Data termine", "Durata", "Anni/Esercizi"},
                       "INSERT INTO MODULO_INTP_3_7_CARICHE (IDCarica, IDModulo_INTP, altraCarica, codiceCarica, "
                       "dataTermine, durataAnniEsercizi) VALUES (2, 10, True, 'PRE', '2026-06-30', '3')",
                       {{"TxtAltreCariche", "PRE"}, {"Dtp(6)", "30/06/2026"}, {"txt(33)", "3"}}},
        SezioneGriglia{"9",
                       {"Ente o autorità", "Denominazione", "Data", "Numero", "Provincia", "Lettera", "Altre"},
                       "INSERT INTO G_ALBI_RUOLI (IDAlboRuolo, IDModulo_INTP, codiceEnte, numero, codiceProvincia, "
                       "altreinfo) VALUES (1, 10, 'AC', '123', 'RM', 'ALTRO')",
                       {{"TxtEnteAutorita", "AC"}, {"txt(21)", "123"}, {"txtPrv(2)", "RM"}, {"txt(44)", "ALTRO"}}},
        SezioneGriglia{"AB",
                       {"Cognome", "Nome", "Codice fiscale", "Data di nascita", "Sesso", "Cittadinanza", "Stato",
                        "Provincia", "Comune", "Parentela", "Data inizio collaborazione", "Iscrizione"},
                       "INSERT INTO MODULO_INTP_DATI_ARTIGIANI (IDArtigiano, IDModulo_INTP, cognome, nome, "
                       "codiceFiscale, codiceCittadinanza, codiceStatoNascita, codiceProvinciaNascita, comuneNascita) "
                       "VALUES (1, 10, 'NERI', 'LUCA', 'NRELCU80A01H501X', 'I', 'I', 'RM', 'ROMA')",
                       {{"txt(23)", "NERI"}, {"txt(24)", "LUCA"}, {"txt(25)", "NRELCU80A01H501X"},
                        {"txtStato(6)", "I"}, {"txtPrv(3)", "RM"}, {"txt(26)", "ROMA"}}},
        SezioneGriglia{"6",
                       {"Quota Di Partecipazione", "Quota Dì Partecipazione Dec.", "In Ragione Di Num.",
                        "In Ragione Di Denom.", "Tipo Diritto", "Altro Diritto", "Persona Giuridica", "Persona Fisica",
                        "Cognome  o Denominazione", "Codice Fiscale", "Nome", "Data Nascita", "Sesso", "Cittadinanza"},
                       "INSERT INTO MODULO_INTP_CONFERIMENTI (IDConferimento, IDModulo_INTP, quotaDiPartecipazione, "
                       "PersonaFisica, PersonaGiuridica, CognomeDenominazione, Nome, Cittadinanza) VALUES "
                       "(1, 10, '1000', TRUE, FALSE, 'ROSSI', 'MARIO', 'I')",
                       {{"txt(13)", "1.000"}, {"txt(5)", "ROSSI"}, {"txt(20)", "MARIO"}, {"txtStato(4)", "I"}}}),
    [](const ::testing::TestParamInfo<SezioneGriglia>& i) { return std::string("Sezione") + i.param.sezione; });

}  // namespace
