// The INT P appointment window as a user drives it: its tabs and grids, its
// agreement with the field table, every field of the form row typed, saved
// and read back, the sections' rows.

#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/forms/intp/tests/BaseIntP.h"
#include "install/campi/genera/TabellaCampi.h"
#include "tests/support/AccordoCampi.h"

#include <QTest>
#include <QWindow>

#include <cctype>
#include <functional>

namespace provanomina {

using provaintp::BaseIntP;

// The pointer f is the window under test: null until apri runs, so a test calls apri first, and it
// has to be pointed again whenever the window is closed and reopened.
class NominaIntP : public BaseIntP {
protected:
    frm_13_ModuloIntP_nomina& apri() {
        f = &mostra<frm_13_ModuloIntP_nomina>(1);
        return *f;
    }
    // The result of pannello is dereferenced without a check, so the key must be one the window
    // knows; the first test looks up eight of them and asserts that none gives null.
    PannelloGriglia& p(const char* sezione) { return *f->pannello(QString::fromLatin1(sezione)); }
    frm_13_ModuloIntP_nomina* f = nullptr;
};

TEST_F(NominaIntP, TheAppointmentShowsNineTabsAndEveryPanelsGrid) {
    apri();
    EXPECT_TRUE(f->caption().startsWith(QStringLiteral("(13 N) Modulo Int P - Nomina - Pratica: PROVAP")));
    std::vector<int> visibili;
    for (int t = 0; t < f->SSTab->tabs(); ++t)
        if (f->SSTab->tabVisible(t)) visibili.push_back(t);
    // Tab 5 exists but is hidden, so ten tabs show as nine. The numbers given to setTab in these
    // tests are the raw indexes, not positions among the visible tabs: 6 is the sixth tab seen,
    // not the seventh.
    EXPECT_EQ(visibili, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9}));
    // Each section key goes with the index of its grid. The indexes do not follow the order of the
    // sections: "AA" has grid 4, ahead of "6" with grid 5.
    const std::pair<const char*, int> griglie[] = {{"3", 0}, {"5", 1}, {"7", 2}, {"9", 3},
                                                   {"AA", 4}, {"6", 5}, {"AC", 6}, {"6b", 7}};
    for (const auto& g : griglie) {
        PannelloGriglia* pannello = f->pannello(QString::fromLatin1(g.first));
        // The assertion ends the test here on an unknown key, before the next line reads through
        // the pointer.
        ASSERT_NE(pannello, nullptr) << g.first;
        // Addresses are compared, so the panel must hold the window's own grid object and not
        // another with the same content.
        EXPECT_EQ(pannello->griglia, &f->Grid(g.second)) << g.first;
    }
    // Opening the window must not count as a change: save stays off until something is edited.
    EXPECT_FALSE(f->cmd_Salva->enabled());
    EXPECT_FALSE(f->Fra(1).isVisibleTo(f)) << "no subject kind chosen yet";
    f->SSTab->setTab(9);
    EXPECT_EQ(f->FileHelp().toStdString(), "MODULO-INTP.htm#DatiINPS");
    f->SSTab->setTab(6);
    EXPECT_EQ(f->FileHelp().toStdString(), "MODULO-INTP.htm#IscrizioniAlbiRuoli");
}

TEST_F(NominaIntP, TheWindowAgreesWithItsFieldTable) {
    const campi::Modulo tabella = campi::leggi(ZELVO_SOURCE_DIR "/install/campi/P.campi");
    apri();
    EXPECT_TRUE(testsupport::risultatoAccordo(*f, QStringLiteral("P"),
                                              testsupport::scostamentiCampi(*f, campi::vistaTipo(tabella, 1))));
}

// ---- The form row's fields, typed, saved and read back -------------------------------

enum class Prima { nulla, persona, nato, societa, italia, iscrizione, nonIscrizione };

// One row makes one test. valore is what the user types and what the box must show after
// reopening, while salvato is what the database holds; the two differ where the window stores
// something other than the typed text.
struct CampoProva {
    const char* controllo;
    const char* valore;  // typed; for an option: clicked
    const char* colonna;
    const char* salvato;  // the column's text once saved
    // The state the window must be brought to before this field can be used; prepara carries it
    // out.
    Prima prima;
};

// GoogleTest finds this function through the namespace of CampoProva and names the control in its
// messages. Without it a case would be printed as raw bytes.
void PrintTo(const CampoProva& c, std::ostream* os) { *os << c.controllo; }

// Two options may share a column: Opt(11) stores S and Opt(10) stores N in
// rappresentanteDiSocieta. For TxtGradoPar(0) the code CG is typed and CONIUGE is expected in the
// column, so the description is what gets stored.
const CampoProva kCampi[] = {
    {"Opt(0)", "", "personaFisica", "True", Prima::nulla},
    {"txt(0)", "RSSMRA80A01H501U", "codiceFiscale", "RSSMRA80A01H501U", Prima::nato},
    {"txt(1)", "ROSSI", "cognome", "ROSSI", Prima::persona},
    {"txt(2)", "MARIO", "nome", "MARIO", Prima::persona},
    {"Dtp(0)", "01/01/1980", "dataNascita", "01/01/1980", Prima::persona},
    {"txtStato(0)", "I", "codiceCittadinanza", "I", Prima::persona},
    {"txtStato(1)", "I", "codiceStatoNascita", "I", Prima::persona},
    {"txtPrv(0)", "RM", "codiceProvinciaNascita", "RM", Prima::italia},
    {"txt(47)", "ROMA", "comuneNascita", "ROMA", Prima::italia},
    {"Opt(11)", "", "rappresentanteDiSocieta", "S", Prima::persona},
    {"Opt(10)", "", "rappresentanteDiSocieta", "N", Prima::persona},
    {"Opt(1)", "", "societa", "True", Prima::nulla},
    {"txt(3)", "BIANCHI SPA", "denominazioneSocieta1", "BIANCHI SPA", Prima::societa},
    {"txt(4)", "SECONDA RIGA", "denominazioneSocieta2", "SECONDA RIGA", Prima::societa},
    {"txtStato(8)", "I", "StatoCostituzione", "I", Prima::societa},
    {"txt(37)", "11111111115", "codiceFiscaleSocietaRappresentante", "11111111115", Prima::societa},
    {"txtStato(2)", "I", "codiceStato", "I", Prima::persona},
    {"txtPrv(1)", "RM", "codiceProvincia", "RM", Prima::italia},
    {"txt(48)", "ROMA", "comune", "ROMA", Prima::italia},
    {"txt(6)", "00184", "cap", "00184", Prima::persona},
    {"txt(7)", "CENTRO", "frazione", "CENTRO", Prima::persona},
    {"txt(8)", "VIA CAVOUR", "via", "VIA CAVOUR", Prima::persona},
    {"txt(9)", "5", "nrCivico", "5", Prima::persona},
    {"txt(35)", "STUDIO NERI", "presso", "STUDIO NERI", Prima::persona},
    {"txt(60)", "mario.rossi", "nome_email_certificata", "mario.rossi", Prima::persona},
    {"txt(61)", "pec.it", "dominio_email_certificata", "pec.it", Prima::persona},
    {"txt(30)", "06", "prefissoTelefono", "06", Prima::persona},
    {"txt(38)", "1234567", "nrTelefono", "1234567", Prima::persona},
    {"txt(39)", "06", "prefissoTelefax", "06", Prima::persona},
    {"txt(46)", "7654321", "nrTelefax", "7654321", Prima::persona},
    {"txt(31)", "CONSULENZA", "prestazioniOperaServizi", "CONSULENZA", Prima::nulla},
    {"txt(32)", "IN PROPORZIONE", "partecipazioneUtili", "IN PROPORZIONE", Prima::nulla},
    {"TxtStatoDi", "IA", "codiceLimitazione", "IA", Prima::nulla},
    {"Dtp(10)", "25/03/2024", "datiArtigianiData", "25/03/2024", Prima::nulla},
    {"Opt(3)", "", "datiArtigianiPartecipazioneAlLavoro", "S", Prima::nulla},
    {"Opt(2)", "", "datiArtigianiPartecipazioneAlLavoro", "N", Prima::nulla},
    {"TxtGradoPar(0)", "CG", "descrizioneAssunzione", "CONIUGE", Prima::nulla},
    {"txt(33)", "BOTTEGA", "informazioniSupplementari", "BOTTEGA", Prima::nulla},
    {"txt(28)", "IMPIANTISTA", "descrizioneAbilitazioni", "IMPIANTISTA", Prima::nulla},
    {"Opt(4)", "", "ac_DichiarazioneIscrizione", "True", Prima::nulla},
    {"Dtp(39)", "27/03/2024", "ac_data_inizio_attivita", "27/03/2024", Prima::iscrizione},
    {"Opt(5)", "", "ac_DichiarazioneNonIscrizione", "True", Prima::nulla},
    {"txtCodSelezionato", "2", "ac_codDichiarazione", "2", Prima::nonIscrizione},
    {"txtCodINPS", "12345678", "ac_codAziendaINPS", "12345678", Prima::nonIscrizione},
    {"txt(18)", "11111111115", "ac_codicefiscale", "11111111115", Prima::nonIscrizione},
    {"txt(58)", "PRESSO ALTRA CASSA", "ac_informazioni_supplementari", "PRESSO ALTRA CASSA", Prima::nonIscrizione},
};

class CampiNomina : public NominaIntP, public ::testing::WithParamInterface<CampoProva> {
protected:
    // Works on the window in f, so apri has to come first. It goes through the same clicks and
    // typing as a user, which leaves the window already marked as changed in the cases that do
    // anything.
    void prepara(Prima p) {
        switch (p) {
        case Prima::nulla:
            break;
        case Prima::persona:
        // Shares the click on the person option with the case above, then adds the two state
        // codes. txtStato(1) belongs to the birth place and txtStato(2) to the address, so one
        // preparation serves the province and town fields of both.
        case Prima::italia:
            clicca(&f->Opt(0));
            if (p == Prima::italia) {
                digita(f->txtStato(1), QStringLiteral("I"));
                digita(f->txtStato(2), QStringLiteral("I"));
            }
            break;
        // An Italian tax code is built from surname, name, birth date, sex and birth place; the
        // first four are filled in here so that the code typed afterwards stands beside data that
        // agree with it.
        case Prima::nato:
            clicca(&f->Opt(0));
            digita(f->txt(1), QStringLiteral("ROSSI"));
            digita(f->txt(2), QStringLiteral("MARIO"));
            digita(f->Dtp(0), QStringLiteral("01/01/1980"));
            scegli(f->cmb1(0), QStringLiteral("M"));
            break;
        case Prima::societa:
            clicca(&f->Opt(1));
            break;
        case Prima::iscrizione:
        case Prima::nonIscrizione:
            // The two registration options are on tab 9, so the tab is selected before the click.
            // Opt(4) declares the registration and Opt(5) its absence, each leading to its own
            // group of fields in kCampi.
            f->SSTab->setTab(9);
            clicca(&f->Opt(p == Prima::iscrizione ? 4 : 5));
            break;
        }
    }
};

// A full round trip: prepare, type or click, save, read the column straight from the database,
// then reopen the window and read the control. Checking both ends tells a value stored wrongly
// from one loaded wrongly.
TEST_P(CampiNomina, TypedSavedAndReadBack) {
    const CampoProva& c = GetParam();
    apri();
    prepara(c.prima);
    ui::Control& k = controllo(QString::fromLatin1(c.controllo));
    // Looks for the tab holding the control by selecting the visible tabs in turn. isVisible is
    // true only when every parent is shown too, so a control on an unselected page does not count.
    // The loop stops with the right tab selected, and the table needs no tab numbers.
    for (int t = 0; t < f->SSTab->tabs(); ++t) {
        if (!f->SSTab->tabVisible(t)) continue;
        f->SSTab->setTab(t);
        // A ui::Control is reached as a widget through a cast across its bases. The result is used
        // unchecked, so a control listed in kCampi must also be a QWidget.
        if (dynamic_cast<QWidget*>(&k)->isVisible()) break;
    }
    // Date fields take this branch as well, being text boxes; the options are clicked and their
    // valore stays unused.
    if (auto* t = dynamic_cast<ui::TextBox*>(&k))
        digita(*t, QString::fromLatin1(c.valore));
    else
        clicca(dynamic_cast<QWidget*>(&k));
    ASSERT_TRUE(f->cmd_Salva->enabled()) << "the change marks the window";
    f->cmd_Salva_Click();
    EXPECT_FALSE(f->datiModificati) << "the save went through";
    // The column name is joined into the query text, so it must be spelled as in the table. Record
    // 10 is the one the window edits in these tests.
    vb::Variant v = valore(QStringLiteral("SELECT ") + QString::fromLatin1(c.colonna) +
                           QStringLiteral(" FROM MODULO_INTP WHERE IDMODULO_INTP = 10"));
    // The plain text is the default, replaced below for dates and booleans so that the comparison
    // does not hang on how the variant prints them. A stored date of 1 January 1980 becomes
    // "01/01/1980", and a true flag becomes "True". In the date format MM means months; mm would
    // give minutes.
    QString salvato = v.toText();
    if (v.isDate()) salvato = v.toQDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.isBoolean()) salvato = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    EXPECT_EQ(salvato.toStdString(), c.salvato);

    chiudi();
    // The reopened window is another object, so f is replaced and the control is looked up again
    // by name; k belongs to the closed window and is not used from here on.
    f = &riapri<frm_13_ModuloIntP_nomina>();
    ui::Control& r = controllo(QString::fromLatin1(c.controllo));
    if (auto* t = dynamic_cast<ui::TextBox*>(&r)) {
        // The comparison is with the typed value, not the stored one: TxtGradoPar(0) must show CG
        // again although its column holds CONIUGE.
        EXPECT_EQ(t->text().toStdString(), c.valore);
    } else if (auto* o = dynamic_cast<ui::OptionButton*>(&r)) {
        EXPECT_TRUE(o->value());
    }
}

INSTANTIATE_TEST_SUITE_P(Riga, CampiNomina, ::testing::ValuesIn(kCampi));

// ---- The sections' rows --------------------------------------------------------------

using SezioneProva = provaintp::SezioneProva<NominaIntP, frm_13_ModuloIntP_nomina>;

// The lambdas in kSezioni are not members of the fixture, so they type and click through these
// public forwarders.
class SezioniNomina : public NominaIntP, public ::testing::WithParamInterface<SezioneProva> {
public:
    void digitaIn(ui::TextBox& t, const char* testo) { digita(t, QString::fromUtf8(testo)); }
    void clic(QWidget* w) { clicca(w); }
};

// An unchecked downcast, valid because the lambdas of kSezioni run from the SezioniNomina test,
// which passes itself. Handing them a fixture of another type would be undefined behaviour.
SezioniNomina& s(NominaIntP& b) { return static_cast<SezioniNomina&>(b); }

// Each entry gives the section key, its tab, the table and column to look in, the text expected
// there, and the steps that fill a new row. Sections 3 and 7 store in the same table. Section 3
// types just the code AMU and a date, so the expected AMMINISTRATORE UNICO has to come from the
// code.
const SezioneProva kSezioni[] = {
    {"3", 1, "MODULO_INTP_3_7_CARICHE", "descrizioneCarica", "AMMINISTRATORE UNICO",
     [](NominaIntP& b, frm_13_ModuloIntP_nomina& f) {
         s(b).digitaIn(*f.TxtCarica, "AMU");
         s(b).digitaIn(f.Dtp(2), "01/02/2024");
     }},
    {"5", 2, "MODULO_INTP_5_POTERI", "descrizione", "ORDINARIA AMMINISTRAZIONE",
     [](NominaIntP& b, frm_13_ModuloIntP_nomina& f) {
         s(b).digitaIn(*f.TxtPoteriAss, "CDA");
         // Typed in small letters while the expected text is in capitals, so the case also covers
         // the conversion; sections 6, 7 and AA do the same.
         s(b).digitaIn(f.txt(12), "ordinaria amministrazione");
     }},
    {"6", 3, "MODULO_INTP_CONFERIMENTI", "CognomeDenominazione", "VERDI",
     [](NominaIntP& b, frm_13_ModuloIntP_nomina& f) {
         s(b).digitaIn(f.txt(13), "1000");
         s(b).digitaIn(*f.TxtTipoDir, "01");
         s(b).clic(&f.OptPersona(0));
         s(b).digitaIn(f.txt(5), "verdi");
     }},
    {"6b", 3, "MODULO_INTP_INFO_PERSONA", "codice", "SUN",
     [](NominaIntP& b, frm_13_ModuloIntP_nomina& f) { s(b).digitaIn(*f.TxtInfoPersona, "SUN"); }},
    {"7", 4, "MODULO_INTP_3_7_CARICHE", "descrizioneCarica", "PRESIDENTE DEL COLLEGIO",
     [](NominaIntP& b, frm_13_ModuloIntP_nomina& f) {
         s(b).digitaIn(*f.TxtAltreCariche, "PRE");
         s(b).digitaIn(f.txt(42), "presidente del collegio");
     }},
    {"9", 6, "G_ALBI_RUOLI", "numero", "123",
     [](NominaIntP& b, frm_13_ModuloIntP_nomina& f) {
         s(b).digitaIn(*f.TxtEnteAutorita, "OP");
         s(b).digitaIn(f.txt(21), "123");
     }},
    {"AA", 8, "MODULO_INTP_DATI_ARTIGIANI", "cognome", "VERDI",
     [](NominaIntP& b, frm_13_ModuloIntP_nomina& f) {
         s(b).digitaIn(f.txt(23), "verdi");
         s(b).digitaIn(f.txt(24), "anna");
     }},
};

TEST_P(SezioniNomina, AddConfirmCancelAndQueuedDelete) {
    apri();
    // The cast passes the fixture as the base type that SezioneProva and its lambdas are declared
    // with.
    righeSezione(GetParam(), static_cast<NominaIntP&>(*this), *f, *f->SSTab);
}

INSTANTIATE_TEST_SUITE_P(Sezioni, SezioniNomina, ::testing::ValuesIn(kSezioni),
                         [](const ::testing::TestParamInfo<SezioneProva>& i) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique; the section keys meet both, giving for
                             // example Sezione6b.
                             return std::string("Sezione") + i.param.sezione;
                         });

// ---- The code fields ---------------------------------------------------------------------

// A code field left with a code of the wrong length: its message, title and
// icon, the box emptied. The rows' fields are typed in a row just added.
using CodiceNomina = provaintp::CodiceErrato;

class CodiciNomina : public NominaIntP, public ::testing::WithParamInterface<CodiceNomina> {};

TEST_P(CodiciNomina, AWrongCodeIsToldAndEmptied) {
    apri();
    // The callback turns a section key into that section's add button, needed to open a row before
    // its code field can be typed in.
    codiceErrato(GetParam(), *f->SSTab, [this](const char* s) { return p(s).pulsanti.Aggiungi; });
}

constexpr int kInfo = ui::vbInformation;
constexpr int kAvviso = ui::vbExclamation;
// Shared by two of the fields of section 9. TxtLettera, in the same section, has a title worded
// differently and so spells out its own.
const char* const kRiq9 = "Riq. 9 / ISCRIZIONI IN ALBI, RUOLI, ecc. DELLA PERSONA";

// An entry with a null section is a field of the form row itself, such as TxtStatoDi, and has no
// row to add first. The titles differ even within a section, as with the two for section 3, so
// each is written out as the window must show it.
INSTANTIATE_TEST_SUITE_P(
    Campi, CodiciNomina,
    ::testing::Values(
        CodiceNomina{"TxtCarica", "3", 1, "Z", "Codice Carica inserito non Corretto!", "Riq. 3 / CARICHE O QUALIFICHE",
                     kInfo},
        CodiceNomina{"TxtDurata(0)", "3", 1, "Z", "Codice Durata inserito non Corretto!", "Riq. 3 / CARICA o QUALIFICA",
                     kInfo},
        CodiceNomina{"TxtPoteriAss", "5", 2, "Z", "Codice Poteri inserito non Corretto!",
                     "Riq. 5 / POTERI DI RAPPRESENTANZA", kInfo},
        CodiceNomina{"TxtTipoDir", "6", 3, "9", "Codice Tipo Diritto non Corretto!",
                     "Riq. 6 / CONFERIMENTI, QUOTE DI PARTECIPAZIONE, PRESTAZIONI", kAvviso},
        CodiceNomina{"TxtInfoPersona", "6b", 3, "Z", "Codice Informazione inserito non Corretto!",
                     "Riq. 6 / CONFERIMENTI, PRESTAZIONI, QUOTE", kInfo},
        CodiceNomina{"TxtAltreCariche", "7", 4, "Z", "Codice Altra Carica inserito non Corretto!",
                     "Riq. 7 / ALTRE CARICHE O QUALIFICHE (REA)", kInfo},
        CodiceNomina{"TxtDurata(1)", "7", 4, "Z", "Codice Durata inserito non Corretto!",
                     "Riq. 7 / ALTRE CARICHE O QUALIFICHE (REA)", kInfo},
        CodiceNomina{"TxtStatoDi", nullptr, 6, "Z", "Codice Limitazione non Corretto!",
                     "Riq. 8 / LIMITAZIONE ALLA CAPACITÀ DI AGIRE", kAvviso},
        CodiceNomina{"TxtEnteAutorita", "9", 6, "Z", "Codice Ente Autorita' inserito non Corretto!", kRiq9, kInfo},
        CodiceNomina{"TxtDenAlbo", "9", 6, "Z", "Codice Denominazione Albo Ruolo inserito non Corretto!", kRiq9, kInfo},
        CodiceNomina{"TxtLettera", "9", 6, "ZZ", "Codice Lettera inserito non Corretto!",
                     "Riq. 9 / ISCRIZIONE IN ALBI, RUOLI, ...", kInfo},
        CodiceNomina{"TxtGradoPar(0)", nullptr, 8, "Z", "Codice Grado Parentela inserito non Corretto!",
                     "Riq. AA / DATI ARTIGIANI", kInfo},
        CodiceNomina{"TxtGradoPar(1)", "AA", 8, "Z", "Codice Grado Parentela inserito non Corretto!",
                     "Riq. AA / DATI ARTIGIANI", kInfo}),
    [](const ::testing::TestParamInfo<CodiceNomina>& i) {
        // Keeps letters and digits only, since GoogleTest refuses brackets in a name:
        // "TxtDurata(0)" becomes TxtDurata0. The index survives, which keeps it apart from
        // TxtDurata1. The cast to unsigned char is needed because isalnum is undefined for
        // negative values.
        std::string n;
        for (const char* k = i.param.casella; *k; ++k)
            if (std::isalnum(static_cast<unsigned char>(*k))) n += *k;
        return n;
    });

// ---- The save's order and the collaborator's detail -------------------------------------

// The save stores the open rows in the order 3, 5, 7, 9, 6b, 6, then the
// family member: a family member born in another province stops the save
// after an open 6b row was stored.
TEST_F(NominaIntP, TheSaveStoresTheOpenRowsInItsOrder) {
    apri();
    f->SSTab->setTab(3);
    premi(p("6b").pulsanti.Aggiungi);
    digita(*f->TxtInfoPersona, QStringLiteral("SUN"));
    f->SSTab->setTab(8);
    premi(p("AA").pulsanti.Aggiungi);
    digita(f->txt(23), QStringLiteral("VERDI"));
    // A province and a town that do not belong together: this is the mismatch that makes the save
    // refuse the family member.
    imposta(f->txtPrv(3), QStringLiteral("RM"));
    imposta(f->txt(26), QStringLiteral("MILANO"));
    // The answer is queued before the save is pressed, because the message comes up during that
    // click. The later check that nothing is pending proves that the message was really shown.
    boxes->answer(ui::vbOK, QStringLiteral("non risulta essere provincia del comune MILANO"));
    premi(f->cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    // This count shows the order: had the family member been handled first, the save would have
    // stopped with no 6b row stored.
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_INFO_PERSONA")), 1) << "6b comes before the family member";
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 0);
    // A save that stops halfway leaves the window marked as changed, even though one row has
    // already been written.
    EXPECT_TRUE(f->datiModificati);
}

// The state and province lists open with an empty first item only where
// the window asks for one: the family member's citizenship and the places
// of a registration's province begin with the first state or province.
TEST_F(NominaIntP, TheStateAndProvinceListsOpenWithAnEmptyItemWhereAsked) {
    apri();
    // The count is tested first so that item 0 is read only if it exists; a list with no items
    // therefore counts as not having an empty one.
    auto vuota = [](ui::ComboBox& c) { return c.listCount() > 0 && c.list(0).isEmpty(); };
    for (auto [i, attesa] : {std::pair{0, true}, {1, false}, {2, false}, {3, true}, {4, false}, {5, false}, {6, true},
                             {7, false}, {8, false}}) {
        EXPECT_EQ(vuota(f->cmbStato(i)), attesa) << "cmbStato(" << i << ")";
        // Checks the item after the optional empty one, so ITALIA is expected at index 1 in lists
        // 0, 3 and 6 and at index 0 in the others.
        EXPECT_EQ(f->cmbStato(i).list(attesa ? 1 : 0).toStdString(), "ITALIA [I]") << "cmbStato(" << i << ")";
    }
    // Of the six province lists only number 2 starts directly with a province.
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(vuota(f->CmbPrv(i)), i != 2) << "CmbPrv(" << i << ")";
    // A family member typed in (Backspace over the preset, then F): his
    // citizenship list still has no empty item.
    f->SSTab->setTab(8);
    premi(p("AA").pulsanti.Aggiungi);
    ui::TextBox& cittadinanza = f->txtStato(4);
    uitest::focus(cittadinanza.editor());
    uitest::type(cittadinanza.editor(), QStringLiteral("\bf"));
    EXPECT_EQ(cittadinanza.text().toStdString(), "F");
    EXPECT_FALSE(vuota(f->cmbStato(4))) << f->cmbStato(4).list(0).toStdString();
}

// A new other office counts as a change of the window: "&Applica" and
// "A&nnulla" come on with it; left untyped, it stores nothing.
TEST_F(NominaIntP, ANewOtherOfficeChangesTheWindow) {
    apri();
    f->SSTab->setTab(4);
    premi(p("7").pulsanti.Aggiungi);
    // Adding the row also ticks this box, without the user touching it.
    EXPECT_EQ(f->chk(6).value(), ui::vbChecked);
    EXPECT_TRUE(f->datiModificati);
    EXPECT_TRUE(f->cmd_Salva->enabled());
    EXPECT_TRUE(f->cmd_Annulla->enabled());
    premi(f->cmd_Salva);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_3_7_CARICHE")), 0);
    EXPECT_FALSE(f->datiModificati);
}

// Alt and a button's letter press the button and type nothing: "A&ggiungi"
// of the other offices leaves the cursor in an empty office code.
TEST_F(NominaIntP, AnAccessKeyPressesItsButtonAndTypesNothing) {
    apri();
    f->SSTab->setTab(4);
    // Grid 2 is the grid of section 7. Starting from it means that the focus found later in the
    // code box was moved there by the button.
    uitest::focus(f->Grid(2).widget());
    // Through the window system, as a keyboard does: the letter goes where
    // the focus is once the button has been pressed.
    QWindow* schermo = QApplication::focusWidget()->window()->windowHandle();
    ASSERT_NE(schermo, nullptr);
    QTest::keyClick(schermo, Qt::Key_G, Qt::AltModifier);
    // The add button goes off while a new row is open, which makes it the sign that the shortcut
    // worked; the checks below mean nothing otherwise.
    ASSERT_FALSE(p("7").pulsanti.Aggiungi->enabled()) << "the new row is open";
    EXPECT_EQ(f->TxtAltreCariche->text().toStdString(), "");
    EXPECT_EQ(QApplication::focusWidget(), f->TxtAltreCariche->editor());
}

// The sex lists take the keys of their two sexes alone, a small letter made
// capital; every other key, Backspace too, is dropped. A key typed chooses
// the sex it names.
TEST_F(NominaIntP, TheSexListTakesOnlyMAndF) {
    // Written before the window opens, so that it loads the record as a person's and shows the sex
    // list without any click that would mark a change.
    esegui(QStringLiteral("UPDATE MODULO_INTP SET personaFisica = True WHERE IDMODULO_INTP = 10"));
    apri();
    for (int i : {0, 1}) {
        ui::ComboBox& sesso = f->cmb1(i);
        // Each pair is the key sent and what must be left of it, 0 meaning dropped: 'm' turns into
        // 'M', 'F' stays, 'x' becomes 0. The values 8 and 32 are Backspace and the space.
        for (auto [tasto, passa] : {std::pair{int('m'), int('M')}, {int('F'), int('F')}, {int('f'), int('F')},
                                    {int('x'), 0}, {int('1'), 0}, {8, 0}, {32, 0}}) {
            int k = tasto;
            ASSERT_TRUE(sesso.onKeyPress);
            // The handler receives the key by reference and rewrites it. Calling it directly
            // covers both lists without either having to be on screen; the typing further down
            // covers the real path of a key in the first.
            sesso.onKeyPress(k);
            EXPECT_EQ(k, passa) << "cmb1(" << i << "), key " << tasto;
        }
    }
    ui::ComboBox& sesso = f->cmb1(0);
    ASSERT_TRUE(sesso.isVisibleTo(f));
    uitest::focus(&sesso);
    uitest::type(&sesso, QStringLiteral("m"));
    EXPECT_EQ(sesso.text().toStdString(), "M");
    EXPECT_TRUE(f->datiModificati);
}

// Any key that reaches an option button marks the window changed, the
// choice staying as it was unless the key is Delete.
TEST_F(NominaIntP, AnyKeyOnAnOptionChangesTheWindow) {
    esegui(QStringLiteral("UPDATE MODULO_INTP SET personaFisica = True WHERE IDMODULO_INTP = 10"));
    apri();
    ASSERT_TRUE(f->Opt(0).value());
    // Loading the record must leave the flag off, or the check after the key would prove nothing.
    ASSERT_FALSE(f->datiModificati);
    uitest::focus(&f->Opt(0));
    QTest::keyClick(&f->Opt(0), Qt::Key_A);
    EXPECT_TRUE(f->Opt(0).value());
    EXPECT_TRUE(f->datiModificati);
    EXPECT_TRUE(f->cmd_Salva->enabled());
    EXPECT_TRUE(f->cmd_Annulla->enabled());
}

// A state code box takes letters alone, upper-cased: a digit or a blank
// typed there is dropped.
TEST_F(NominaIntP, AStateCodeTakesLettersOnly) {
    apri();
    clicca(&f->Opt(0));
    // A click toggles the box, so it is made only when the box is ticked; clicking regardless
    // would switch it on in the other case.
    if (f->chkTipoSelezione->value() == ui::vbChecked) clicca(f->chkTipoSelezione);
    ui::TextBox& cittadinanza = f->txtStato(0);
    ASSERT_TRUE(cittadinanza.enabled());
    uitest::focus(cittadinanza.editor());
    // Three keys are sent: the digit and the blank are dropped, and the small i arrives as I.
    uitest::type(cittadinanza.editor(), QStringLiteral("1 i"));
    EXPECT_EQ(cittadinanza.text().toStdString(), "I");
    // The first message is read only when the check fails, that is when the list has at least one,
    // so the call to first is not made on an empty list.
    EXPECT_TRUE(boxes->shown().isEmpty()) << boxes->shown().first().request.prompt.toStdString();
}

// "Aggiungi" and "Apri Dettaglio" put the focus in the collaborator
// detail's registry pick list.
TEST_F(NominaIntP, AddingACollaboratorPutsTheFocusInThePickList) {
    apri();
    f->SSTab->setTab(9);
    QTest::mouseClick(f->cmd_AC_Aggiungi, Qt::LeftButton);
    ASSERT_TRUE(f->Fra(2).visible());
    // Lets pending events be handled before the focus is read, in case the change of focus is
    // still queued.
    QApplication::processEvents();
    // No widget may have the focus at all, so the pointer is kept and tested before its name goes
    // into the failure text.
    QWidget* fuoco = QApplication::focusWidget();
    EXPECT_EQ(fuoco, f->CmbAnagraficaAC) << (fuoco ? fuoco->objectName().toStdString() : std::string("none"));
}

TEST_F(NominaIntP, OpeningACollaboratorsDetailPutsTheFocusInItsPickList) {
    // Inserted before the window opens so that the grid loads it; the 10 ties the collaborator to
    // the record being edited.
    esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_INTP, Cognome, Nome) VALUES "
                          "(1, 10, 'NERI', 'LUCA')"));
    apri();
    f->SSTab->setTab(9);
    f->Grid(6).setRow(1);
    // The handler is called by hand after the row is set, so that the window takes note of the
    // selection before the detail is asked for.
    f->Grid(6).onSelChange();
    QTest::mouseClick(f->cmdDettagli, Qt::LeftButton);
    ASSERT_TRUE(f->Fra(2).visible());
    QApplication::processEvents();
    QWidget* fuoco = QApplication::focusWidget();
    EXPECT_EQ(fuoco, f->CmbAnagraficaAC) << (fuoco ? fuoco->objectName().toStdString() : std::string("none"));
}

// A collaborator's detail opened and left unedited closes with the save.
TEST_F(NominaIntP, AnUneditedCollaboratorsDetailClosesWithTheSave) {
    esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_INTP, Cognome, Nome) VALUES "
                          "(1, 10, 'NERI', 'LUCA')"));
    apri();
    f->SSTab->setTab(9);
    f->Grid(6).setRow(1);
    f->Grid(6).onSelChange();
    premi(f->cmdDettagli);
    ASSERT_TRUE(f->Fra(2).visible());
    // The edit is made in a field of the form row, not in the detail: it gives the save something
    // to store while the detail stays untouched.
    f->txt(28).setText(QStringLiteral("ABILITAZIONE"));
    premi(f->cmd_Salva);
    EXPECT_FALSE(f->datiModificati);
    EXPECT_FALSE(f->Fra(2).visible());
    EXPECT_EQ(testo(QStringLiteral("SELECT descrizioneAbilitazioni FROM MODULO_INTP")).toStdString(), "ABILITAZIONE");
}

}  // namespace provanomina
