// The holder dialog: what it hands back on a confirmation and on a cancel,
// its role lists, the refusals of its confirmation, the registry checks of
// the chosen subject, a subject the registry does not hold, and the partner
// opening.

#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/wizards/tests/Anagrafe.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {

using provawiz::Scelta;
using Dati = frm_17_InserisciTitolare::DatiTitolare;

// The base record for the openings that ask for one holder: flag_contitolari stays at its default,
// and the tests that expect a fraction to be typed set that flag on a plain Dati instead.
// "NOVALUE" as Ruolo is the value that keeps the role list hidden, as the NessunRuolo case below
// checks.
Dati quotaSingola() {
    Dati d;
    d.Caption = QStringLiteral("Titolare");
    d.Ruolo = QStringLiteral("NOVALUE");
    d.quote = true;
    return d;
}

// A single share whose holder the dialog is opened to change: the holder as
// the filing names it (kind F or G, name, title of holding).
Dati titolareInModifica(const char* tipo, const char* nome, const char* titolarita) {
    // Starts from the single share and adds what a change needs. IDPersona and IDSocio are left
    // alone, so a test that depends on either must set it itself; without them the dialog has just
    // the kind and the name to find the subject by.
    Dati d = quotaSingola();
    d.modificaTitolare = true;
    d.TipoPersona = QString::fromLatin1(tipo);
    d.nomePersona = QString::fromLatin1(nome);
    d.Titolarita = QString::fromLatin1(titolarita);
    return d;
}

// Adds nothing to the fixture; it gives this group of TEST_F its own suite name, apart from the
// parameterised suites below, which derive from the same base.
class Titolare : public provawiz::Anagrafe {};

// Clicks the registry's row whose first column starts with testo.
bool scegliInElenco(frm_19_PersoneFisiche& p, const QString& testo) {
    // The first matching row wins, so testo has to be long enough to tell the rows apart. The text
    // is trimmed before the comparison, so padding in the first column does not hide a match.
    for (int i = 0; i < p.lsvElementi->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = p.lsvElementi->topLevelItem(i);
        if (!voce->text(0).trimmed().startsWith(testo)) continue;
        // The click goes to the viewport because an item view receives its mouse events there, and
        // visualItemRect gives its rectangle in viewport coordinates. Sent to the tree widget
        // itself, the same point would not select the row.
        QTest::mouseClick(p.lsvElementi->viewport(), Qt::LeftButton, {}, p.lsvElementi->visualItemRect(voce).center());
        return true;
    }
    // No row matched and nothing was clicked; the caller has to check this result before it goes
    // on to confirm a selection.
    return false;
}

// The expectations inside the handler look at the dialog as it opens, those after the call at the
// record it hands back. The fraction boxes are hidden, yet the record returns "1/1": with a sole
// holder the dialog supplies the whole share itself.
TEST_F(Titolare, ASoleHolderOfQuotasIsTheRepresentativeWithTheWholePackage) {
    // Set by the handler and asserted after the call. Without it, a dialog that never opened would
    // skip the expectations of the handler without a failure from them.
    bool controllato = false;
    titolare([&](frm_17_InserisciTitolare& f) {
        EXPECT_EQ(f.caption(), QStringLiteral("Titolare"));
        EXPECT_FALSE(f.ChkRappr->isHidden());
        EXPECT_EQ(f.ChkRappr->value(), ui::vbChecked);
        EXPECT_TRUE(f.ChkPressoSede->isEnabled());
        EXPECT_TRUE(f.txtFrazioneNum->isHidden());
        EXPECT_TRUE(f.CmbTipoRuolo->isHidden());
        EXPECT_TRUE(f.OptPersona(0).value());
        EXPECT_LE(f.cboPersona->height(), f.cboPersona->sizeHint().height()) << "the choice of the person is one line high";
        controllato = true;
        // The fraction is left empty because its boxes are hidden here. The choice is confirmed
        // from inside the handler, since the opening call hands its results back once the dialog
        // has closed.
        scegli(f, Scelta{true, 1, QStringLiteral("01"), {}, true});
    });
    Dati d = quotaSingola();
    // Filled before the opening so that the check further down can tell that a confirmation leaves
    // this field as the caller had it.
    d.CodFiscale = QStringLiteral("XXXXXXXXXXXXXXXX");
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    ASSERT_TRUE(controllato);
    EXPECT_EQ(d.TipoPersona, QStringLiteral("F"));
    EXPECT_EQ(d.IDPersona, 1);
    EXPECT_EQ(d.nomePersona, QStringLiteral("ROSSI MARIO - RSSMRA80A01H501U"));
    EXPECT_EQ(d.Titolarita, QStringLiteral("01"));
    EXPECT_EQ(d.TitolaritaDesc, QStringLiteral("PIENA PROPRIETA'"));
    EXPECT_EQ(d.Frazione, QStringLiteral("1/1"));
    EXPECT_EQ(d.Rappresentante, QStringLiteral("X"));
    EXPECT_EQ(d.PressoSede, QString());
    EXPECT_EQ(d.CodFiscale, QStringLiteral("XXXXXXXXXXXXXXXX"));
    EXPECT_TRUE(boxes->shown().isEmpty());
}

// Every field is given a value before the opening, so an emptied field can be told from one that
// was never filled. IDPersona goes from 3 to -1 and the kind, name, title and fraction become
// empty, while the title's description and the two "X" marks survive. A caller therefore cannot
// recognise a cancel by looking at TitolaritaDesc or Rappresentante.
TEST_F(Titolare, ACancelEmptiesTheChoiceAndKeepsTheRest) {
    titolareAnnullato();
    Dati d = titolareInModifica("F", "VERDI LUCA", "01");
    d.IDPersona = 3;
    d.TitolaritaDesc = QStringLiteral("PIENA PROPRIETA'");
    d.Frazione = QStringLiteral("1/1");
    d.Rappresentante = QStringLiteral("X");
    d.PressoSede = QStringLiteral("X");
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_EQ(d.IDPersona, -1);
    EXPECT_TRUE(d.TipoPersona.isEmpty());
    EXPECT_TRUE(d.nomePersona.isEmpty());
    EXPECT_TRUE(d.Titolarita.isEmpty());
    EXPECT_TRUE(d.Frazione.isEmpty());
    EXPECT_EQ(d.TitolaritaDesc, QStringLiteral("PIENA PROPRIETA'"));
    EXPECT_EQ(d.Rappresentante, QStringLiteral("X"));
    EXPECT_EQ(d.PressoSede, QStringLiteral("X"));
}

// A fixed dialog: its frame has the title and the close box, no minimise or
// maximise button.
TEST_F(Titolare, IsAFixedDialog) {
    bool visto = false;
    titolare([&](frm_17_InserisciTitolare& f) {
        // Requires a top-level window as well as a visible one, because the minimise, maximise and
        // close hints describe the frame of a window and say nothing about an embedded widget. It
        // is read here, while the dialog is still open.
        visto = f.isWindow() && f.isVisible();
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
        f.cmdAnnulla->click();
    });
    Dati d = quotaSingola();
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_TRUE(visto);
}

// A change opens on the subject and title it had; a list positioned by a
// registry key in one opening must not stop the next from finding its own.
TEST_F(Titolare, AChangeOpensOnItsSubjectWhateverTheLastOpeningDid) {
    // The first opening moves the person list by key, to person 2, and then cancels. This is the
    // state that could leak into the second opening, so the order of the two openings is the point
    // of the test.
    titolare([](frm_17_InserisciTitolare& f) {
        f.CaricaPERSONE_FISICHE(2);
        EXPECT_TRUE(f.cboPersona->text().startsWith(QStringLiteral("BIANCHI ANNA")));
        clic(f.cmdAnnulla);
    });
    // A record of its own for the first opening: the cancel writes into it, and the second opening
    // must start from data that the first has not touched.
    Dati primo = quotaSingola();
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(primo);

    // Filled while the second dialog is open and compared after it closes. Despite its name,
    // rappresentante records the state of ChkPressoSede: "presso" when it is checked, empty
    // otherwise.
    QString scelto, titolo, rappresentante;
    titolare([&](frm_17_InserisciTitolare& f) {
        scelto = f.cboPersona->text();
        titolo = f.cboTitolo->text();
        rappresentante = f.ChkPressoSede->value() == ui::vbChecked ? QStringLiteral("presso") : QString();
        clic(f.cmdAnnulla);
    });
    // The name comes without the tax code and no id is given, yet the list must stand on "VERDI
    // LUCA - VRDLCU90C10H501O": the start of the entry is enough to find it. Title "05" must
    // likewise select "NUDA PROPRIETA' [05]".
    Dati d = titolareInModifica("F", "VERDI LUCA", "05");
    d.Rappresentante = QStringLiteral("X");
    d.PressoSede = QStringLiteral("X");
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_EQ(scelto, QStringLiteral("VERDI LUCA - VRDLCU90C10H501O"));
    EXPECT_EQ(titolo, QStringLiteral("NUDA PROPRIETA' [05]"));
    EXPECT_EQ(rappresentante, QStringLiteral("presso"));
}

// One opening of the dialog and the role list expected from it. ruolo and trasfVar go into the
// record; voci and abilitato are what the list must then show.
struct Ruoli {
    // Also becomes the last part of the test's name, where GoogleTest wants letters and digits and
    // no two cases alike.
    const char* nome;
    const char* ruolo;
    int trasfVar;
    // Compared in order as well as in content. An empty list has a second meaning: the role box
    // itself must be hidden.
    QStringList voci;
    // Checked just when the box is visible, so the value given with an empty voci has no effect.
    bool abilitato;
};

// GoogleTest finds this overload through the type's namespace and prints the case by its name in a
// failure, instead of dumping the bytes of the struct.
void PrintTo(const Ruoli& r, std::ostream* os) { *os << r.nome; }

class ListaRuoli : public provawiz::Anagrafe, public ::testing::WithParamInterface<Ruoli> {};

// The list is copied out while the dialog is open and the dialog is then cancelled, since the test
// concerns what is offered and not what is chosen. Each case runs with the same TipoOperazione, so
// the differences between them come from Ruolo and Trasf_Var.
TEST_P(ListaRuoli, OffersTheRolesOfTheSideAsked) {
    const Ruoli& r = GetParam();
    QStringList voci;
    bool abilitato = false, visibile = false;
    titolare([&](frm_17_InserisciTitolare& f) {
        visibile = !f.CmbTipoRuolo->isHidden();
        for (int i = 0; i < f.CmbTipoRuolo->listCount(); ++i) voci << f.CmbTipoRuolo->list(i);
        abilitato = f.CmbTipoRuolo->isEnabled();
        clic(f.cmdAnnulla);
    });
    // A plain record rather than quotaSingola(), because that one sets Ruolo to "NOVALUE" and
    // would suit the last case alone.
    Dati d;
    d.Ruolo = QString::fromLatin1(r.ruolo);
    d.Trasf_Var = r.trasfVar;
    d.TipoOperazione = QStringLiteral("Trasferimento");
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_EQ(visibile, !r.voci.isEmpty());
    EXPECT_EQ(voci, r.voci);
    // The enabled state of a hidden box means nothing to the user, so it is compared for the
    // visible ones.
    if (visibile) {
        EXPECT_EQ(abilitato, r.abilitato);
    }
}

// The entries exactly as the list shows them, with the code in brackets. Ruolo joins those codes
// in pairs: "DASP" asks for DA and SP, "AVSA" for AV and SA.
const QString DA = QStringLiteral("DANTE CAUSA [DA]"), AV = QStringLiteral("AVENTE CAUSA [AV]"),
              SP = QStringLiteral("SITUAZIONE PRECEDENTE [SP]"), SA = QStringLiteral("SITUAZIONE AGGIORNATA [SA]");

// With Trasf_Var at 0 a pair gives both its entries, so "DASP" offers DA and SP, and an empty
// Ruolo gives all four. With Trasf_Var at 3 the second of the pair remains, SP for "DASP" and SA
// for "AVSA", and the box is disabled because there is nothing left to choose.
INSTANTIATE_TEST_SUITE_P(Casi, ListaRuoli,
                         ::testing::Values(Ruoli{"CedentiDiUnTrasferimento", "DASP", 0, {DA, SP}, true},
                                           Ruoli{"CessionariDiUnTrasferimento", "AVSA", 0, {AV, SA}, true},
                                           Ruoli{"TuttiIRuoli", "", 0, {DA, AV, SP, SA}, true},
                                           Ruoli{"VariazionePrecedente", "DASP", 3, {SP}, false},
                                           Ruoli{"VariazioneAggiornata", "AVSA", 3, {SA}, false},
                                           Ruoli{"NessunRuolo", "NOVALUE", 0, {}, true}),
                         [](const ::testing::TestParamInfo<Ruoli>& i) { return std::string(i.param.nome); });

// ---- refusals of the confirmation ------------------------------------------------

struct Rifiuto {
    const char* nome;
    // Fills the dialog just before the confirmation and leaves out or spoils what the expected
    // message is about.
    std::function<void(frm_17_InserisciTitolare&)> compila;
    // Text of the expected message, in places just a part of it. It holds accented letters, so it
    // must be read with fromUtf8; fromLatin1 would turn each of them into two wrong characters.
    const char* messaggio;
};

void PrintTo(const Rifiuto& r, std::ostream* os) { *os << r.nome; }

class Conferma : public provawiz::Anagrafe, public ::testing::WithParamInterface<Rifiuto> {};

// Selects by the id stored with the entry, not by position, so the order of the list does not
// matter. An id that is not in the list leaves the selection as it was. Persons and companies both
// have an id 1 in the cases below, so which subject is meant depends on the list loaded at that
// moment.
void persona(frm_17_InserisciTitolare& f, long id) {
    for (int i = 0; i < f.cboPersona->listCount(); ++i)
        if (f.cboPersona->itemData(i) == id) f.cboPersona->setListIndex(i);
}

// Passing "" leaves that half of the fraction empty, which is how the cases for a lacking
// numerator or denominator are built.
void frazione(frm_17_InserisciTitolare& f, const char* n, const char* d) {
    f.txtFrazioneNum->setText(QString::fromLatin1(n));
    f.txtFrazioneDen->setText(QString::fromLatin1(d));
}

// A refusal has to do three things: show one message under the dialog's own caption, leave the
// dialog open, and hand nothing back. The final cancel is needed to end the opening call, and it
// is what puts -1 into IDPersona.
TEST_P(Conferma, RefusesAnIncompleteChoiceAndStaysOpen) {
    const Rifiuto& r = GetParam();
    bool aperta = false;
    titolare([&](frm_17_InserisciTitolare& f) {
        r.compila(f);
        clic(f.cmdInserisci);
        // Read between the confirmation and the cancel; after the cancel the dialog is closed
        // whatever the confirmation did.
        aperta = f.isVisible();
        clic(f.cmdAnnulla);
    });
    // The reply has to be queued before the opening, because the message appears while the opening
    // call is still running.
    boxes->answer(ui::vbOK, QString::fromUtf8(r.messaggio));
    Dati d;
    d.Caption = QStringLiteral("Contitolare");
    // Asks for a co-holder, who must state a fraction. The refusals about numerator and
    // denominator depend on this flag.
    d.flag_contitolari = true;
    d.Ruolo = QStringLiteral("NOVALUE");
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_TRUE(aperta);
    // An assertion that stops the test, because front() on an empty list in the next line would be
    // undefined.
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().front().request.title, QStringLiteral("Contitolare"));
    EXPECT_EQ(d.IDPersona, -1);
}

// The cases also fix the order of the checks. SenzaPersona and SenzaTitolo leave the fraction
// empty too, yet expect the message about the person and the one about the title: person first,
// then title, then fraction. A case for a later check must therefore fill everything the earlier
// ones look at.
INSTANTIATE_TEST_SUITE_P(
    Casi, Conferma,
    ::testing::Values(
        Rifiuto{"SenzaPersona", [](frm_17_InserisciTitolare& f) { f.TxtTitolo->setText(QStringLiteral("01")); },
                "Non è stata selezionata la persona"},
        Rifiuto{"SenzaTitolo", [](frm_17_InserisciTitolare& f) { persona(f, 1); }, "Titolo non indicato"},
        Rifiuto{"SenzaNumeratore",
                [](frm_17_InserisciTitolare& f) {
                    persona(f, 1);
                    f.TxtTitolo->setText(QStringLiteral("01"));
                    frazione(f, "", "3");
                },
                "Non è stata inserito il numeratore della frazione"},
        Rifiuto{"NumeratoreConZero",
                [](frm_17_InserisciTitolare& f) {
                    persona(f, 1);
                    f.TxtTitolo->setText(QStringLiteral("01"));
                    // 0/3: the box is not empty, so the check for a lacking numerator lets it
                    // through and the rule on the first digit has to catch it.
                    frazione(f, "0", "3");
                },
                "come prima cifra del numeratore"},
        Rifiuto{"SenzaDenominatore",
                [](frm_17_InserisciTitolare& f) {
                    persona(f, 1);
                    f.TxtTitolo->setText(QStringLiteral("01"));
                    frazione(f, "1", "");
                },
                "Non è stato inserito il denominatore della frazione"},
        Rifiuto{"DenominatoreConZero",
                [](frm_17_InserisciTitolare& f) {
                    persona(f, 1);
                    f.TxtTitolo->setText(QStringLiteral("01"));
                    // 1/0: the numerator is valid, which leaves the zero at the start of the
                    // denominator as the one reason to refuse.
                    frazione(f, "1", "0");
                },
                "come prima cifra del denominatore"},
        Rifiuto{"AltroDirittoSenzaDescrizione",
                [](frm_17_InserisciTitolare& f) {
                    persona(f, 1);
                    // Title 99 requires a description in words. The fraction 1/3 is complete, so
                    // the empty description is all that stands in the way.
                    f.TxtTitolo->setText(QStringLiteral("99"));
                    frazione(f, "1", "3");
                },
                "La descrizione per il tipo di titolo 99 è obbligatoria"}),
    [](const ::testing::TestParamInfo<Rifiuto>& i) { return std::string(i.param.nome); });

// The accepted counterpart of the AltroDirittoSenzaDescrizione case: the same title 99, now with
// its description, passes and comes back in titoloAltroDesc.
TEST_F(Titolare, AnotherRightWithItsDescriptionAndAGroupedFractionAreHandedBack) {
    titolare([](frm_17_InserisciTitolare& f) {
        persona(f, 1);
        f.TxtTitolo->setText(QStringLiteral("99"));
        EXPECT_TRUE(f.txtAltro->isEnabled());
        f.txtAltro->setText(QStringLiteral("DIRITTO DI OPZIONE"));
        // Four digits make the grouping visible: the box shows "1.000" while the record must
        // return "1000/3000". The point belongs to the display and has to be dropped when the
        // fraction is put together.
        frazione(f, "1000", "3000");
        EXPECT_EQ(f.txtFrazioneNum->text(), QStringLiteral("1.000"));
        // The fraction reads across the bar: the numerator against it, the denominator after it.
        auto allineamento = [](ui::TextBox* t) { return qobject_cast<QLineEdit*>(t->editor())->alignment() & Qt::AlignHorizontal_Mask; };
        // The mask removes the vertical flags, which alignment() returns together with the
        // horizontal ones and which would make the comparison fail.
        EXPECT_EQ(allineamento(f.txtFrazioneNum), Qt::AlignRight);
        EXPECT_EQ(allineamento(f.txtFrazioneDen), Qt::AlignLeft);
        clic(f.cmdInserisci);
    });
    Dati d;
    d.flag_contitolari = true;
    d.Ruolo = QStringLiteral("NOVALUE");
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_EQ(d.Titolarita, QStringLiteral("99"));
    EXPECT_EQ(d.titoloAltroDesc, QStringLiteral("DIRITTO DI OPZIONE"));
    EXPECT_EQ(d.Frazione, QStringLiteral("1000/3000"));
}

// Writing a code into TxtTitolo takes effect at once, without a confirmation: "05" moves the
// description list, while "77" raises a message, empties the box and leaves the list with no
// selection (-1).
TEST_F(Titolare, ARightCodeSelectsItsDescriptionAndAnUnknownOneIsCleared) {
    titolare([this](frm_17_InserisciTitolare& f) {
        f.TxtTitolo->setText(QStringLiteral("05"));
        EXPECT_EQ(f.cboTitolo->text(), QStringLiteral("NUDA PROPRIETA' [05]"));
        // Queued between the two codes, since the message appears inside the setText that follows.
        boxes->answer(ui::vbOK, QStringLiteral("VALORE NON CORRETTO!"));
        f.TxtTitolo->setText(QStringLiteral("77"));
        EXPECT_TRUE(f.TxtTitolo->text().isEmpty());
        EXPECT_EQ(f.cboTitolo->listIndex(), -1);
        clic(f.cmdAnnulla);
    });
    Dati d = quotaSingola();
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
}

// ---- the registry checks of the chosen subject -----------------------------------------

struct Controllo {
    const char* nome;
    // The values to enter, in the order of Scelta's fields. Where a case stops early, the
    // remaining fields keep their defaults.
    Scelta scelta;
    const char* messaggio;  // nullptr: confirmed
};

void PrintTo(const Controllo& c, std::ostream* os) { *os << c.nome; }

class ControlloSoggetto : public provawiz::Anagrafe, public ::testing::WithParamInterface<Controllo> {};

// Accepted and refused choices share one body. The dialog's visibility after scegli tells them
// apart: a dialog still open has refused and must be cancelled to let the opening call return.
TEST_P(ControlloSoggetto, ChecksTheRegistryDataTheFilingNeeds) {
    const Controllo& c = GetParam();
    // Starts as true and is lowered by a refusal, so it holds the right answer when the handler
    // finds the dialog already closed.
    bool confermato = true;
    titolare([&](frm_17_InserisciTitolare& f) {
        scegli(f, c.scelta);
        if (f.isVisible()) {
            confermato = false;
            clic(f.cmdAnnulla);
        }
    });
    // A reply is queued just for the cases that expect a message. The check on pending() at the
    // end then proves that the message really came, as an unused reply would still be waiting.
    if (c.messaggio) boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    Dati d;
    d.flag_contitolari = true;
    d.quote = true;
    d.Ruolo = QStringLiteral("NOVALUE");
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_EQ(confermato, c.messaggio == nullptr);
    EXPECT_EQ(boxes->pending(), 0);
}

// Person 3 appears three times to isolate the address rule: refused as representative, accepted
// when not the representative, and accepted as representative when placed at the seat. Persons 4
// and 5 both lack a tax code; the foreigner passes and the Italian is refused, even without being
// the representative. The message for company 2 collects all its gaps in one list, and the closing
// ", " is part of the text.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloSoggetto,
    ::testing::Values(
        Controllo{"PersonaCompleta", Scelta{true, 1, "01", "1/2", true}, nullptr},
        Controllo{"ItalianoSenzaCodiceFiscale", Scelta{true, 5, "01", "1/2"}, "Codice Fiscale non congruente."},
        Controllo{"RappresentanteConPec", Scelta{true, 2, "01", "1/2", true}, nullptr},
        Controllo{"RappresentanteSenzaCapNePec", Scelta{true, 3, "01", "1/2", true},
                  "Dati di residenza anagrafica o PEC incompleti."},
        Controllo{"NonRappresentanteSenzaCap", Scelta{true, 3, "01", "1/2", false}, nullptr},
        Controllo{"RappresentantePressoLaSede", Scelta{true, 3, "01", "1/2", true, true}, nullptr},
        Controllo{"StranieroSenzaCodiceFiscale", Scelta{true, 4, "01", "1/2", true}, nullptr},
        Controllo{"ImpresaCompleta", Scelta{false, 1, "01", "1/2", true}, nullptr},
        Controllo{"ImpresaSenzaNomeNeStato", Scelta{false, 2, "01", "1/2"},
                  "Mancano i seguenti dati: Denominazione, Stato Sede, "}),
    [](const ::testing::TestParamInfo<Controllo>& i) { return std::string(i.param.nome); });

TEST_F(Titolare, IndividualEnterprisesAreNotOfferedAsCompanies) {
    QStringList voci;
    titolare([&](frm_17_InserisciTitolare& f) {
        // Option 1 stands for companies and option 0 for persons; the switch reloads cboPersona,
        // so the list must be read after it.
        f.OptPersona(1).setValue(true);
        for (int i = 0; i < f.cboPersona->listCount(); ++i) voci << f.cboPersona->list(i);
        EXPECT_EQ(f.cmdNuova->caption(), QStringLiteral("&Anagrafica imprese"));
        clic(f.cmdAnnulla);
    });
    Dati d = quotaSingola();
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    // An entry is made of three parts joined by " - ", and an empty part keeps its separators: the
    // company without a name reads " - 09876543217 - " and comes first. The parentheses around the
    // list are needed because the preprocessor would otherwise split the macro's arguments at the
    // comma between the braces.
    EXPECT_EQ(voci, (QStringList{QStringLiteral(" - 09876543217 - "),
                                 QStringLiteral("ALFA SRL - 01234567897 - 01234567897")}));
}

// A holder the filing stores but the registry no longer holds: the name is
// shown in italics, the registry button offers to save it, and its data come
// from the stored row.
TEST_F(Titolare, ASubjectMissingFromTheRegistryTakesTheStoredRow) {
    // IDSocio 7 links this row to the record opened below. The registry has no such person, so the
    // data checked at the end can come from nowhere else.
    esegui(QStringLiteral(
        "INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, personaGiuridica, cognomeDenominazione, Nome, "
        "codiceFiscale, sesso, dataNascita, CodiceCittadinanza, stato, provincia, cap, comune, via, nr_civico) "
        "VALUES (7, 1, False, 'GIALLI', 'CARLA', 'GLLCRL85L55H501N', 'F', '1985-07-15', 'I', 'I', 'RM', '00100', "
        "'ROMA', 'VIA PO', '9')"));
    newZelvoDll3::clsDatiAnagrafici soggetto;
    bool corsivo = false;
    QString pulsante, dopoCambio;
    titolare([&](frm_17_InserisciTitolare& f) {
        corsivo = f.TxtDenom->fontItalic();
        pulsante = f.cmdNuova->caption();
        // Taken before the switch to companies and kept in a local, so that it can be examined
        // after the dialog has gone.
        soggetto = f.soggetto();
        // Switching the kind must not lose the stored holder: the name stays on view and the
        // button still offers to save it. Both texts are joined by "|" so that one comparison
        // covers them.
        f.OptPersona(1).setValue(true);
        dopoCambio = f.TxtDenom->text() + QLatin1Char('|') + f.cmdNuova->caption();
        clic(f.cmdAnnulla);
    });
    Dati d = titolareInModifica("F", "GIALLI CARLA - GLLCRL85L55H501N", "01");
    d.IDSocio = 7;
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_TRUE(corsivo);
    EXPECT_EQ(pulsante, QStringLiteral("Salva in anagrafica"));
    EXPECT_EQ(soggetto.CognomeDenom, QStringLiteral("GIALLI"));
    EXPECT_EQ(soggetto.CodFiscal, QStringLiteral("GLLCRL85L55H501N"));
    EXPECT_EQ(soggetto.ComuneRes, QStringLiteral("ROMA"));
    EXPECT_EQ(soggetto.NrCivicoRes, QStringLiteral("9"));
    EXPECT_EQ(dopoCambio, QStringLiteral("GIALLI CARLA - GLLCRL85L55H501N|Salva in anagrafica"));
}

// A company the filing stores as the wizards store one, without a
// citizenship, that the registry no longer holds: its representative's
// domicile in Italy gives its seat's state, and the dialog confirms it.
TEST_F(Titolare, AStoredCompanyMissingFromTheRegistryTakesItsStateFromTheSeat) {
    // The column list leaves out CodiceCittadinanza, while stato is 'I'. The confirmation needs a
    // state for the seat, and this address is the one place it can be taken from.
    esegui(QStringLiteral(
        "INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, personaGiuridica, cognomeDenominazione, codiceFiscale, "
        "stato, provincia, cap, comune, via, nr_civico, rappresentante) VALUES (8, 1, True, 'OMEGA SRL', '02222222222', "
        "'I', 'RM', '00100', 'ROMA', 'VIA PO', '9', 'X')"));
    // The same scheme as in the registry checks: lowered when the dialog is still open after the
    // confirmation. No reply is queued, since no message is expected.
    bool confermato = true;
    titolare([&](frm_17_InserisciTitolare& f) {
        EXPECT_EQ(f.cmdNuova->caption(), QStringLiteral("Salva in anagrafica"));
        clic(f.cmdInserisci);
        if (f.isVisible()) {
            confermato = false;
            clic(f.cmdAnnulla);
        }
    });
    // The name has the three-part form of a company entry with the last part empty, hence the " -
    // " at its end.
    Dati d = titolareInModifica("G", "OMEGA SRL - 02222222222 - ", "01");
    d.IDSocio = 8;
    d.Rappresentante = QStringLiteral("X");
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_TRUE(confermato) << "no \"Stato Sede\" asked of a company whose seat is known";
    EXPECT_EQ(boxes->pending(), 0);
}

// "&Anagrafica persone": the person chosen in the registry window is the one
// the dialog hands back.
TEST_F(Titolare, ThePersonChosenInTheRegistryIsTheHolder) {
    QString pulsante;
    titolare([&](frm_17_InserisciTitolare& f) {
        pulsante = f.cmdNuova->caption();
        // Set up before cmdNuova is clicked, because the registry window opens and closes within
        // that click. The window's name ties the handler to this form, which is what makes the
        // static_cast valid.
        dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [](ui::Form& r) {
            auto& p = static_cast<frm_19_PersoneFisiche&>(r);
            ASSERT_TRUE(scegliInElenco(p, QStringLiteral("ROSSI")));
            p.cmdSeleziona->click();
        });
        clic(f.cmdNuova);
        EXPECT_TRUE(f.cboPersona->text().startsWith(QStringLiteral("ROSSI MARIO"))) << f.cboPersona->text().toStdString();
        // The title is all that remains to be filled: a single share has no fraction to type.
        f.TxtTitolo->setText(QStringLiteral("01"));
        clic(f.cmdInserisci);
    });
    Dati d = quotaSingola();
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    // Zero pending handlers shows that the registry window did open and was driven; otherwise the
    // prepared handler would still be waiting.
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(pulsante, QStringLiteral("&Anagrafica persone"));
    EXPECT_EQ(d.IDPersona, 1);
    EXPECT_EQ(d.TipoPersona, QStringLiteral("F"));
}

// "Salva in anagrafica": a stored holder the registry lacks is saved there
// with its data and becomes the registry's person the dialog hands back.
TEST_F(Titolare, AHolderMissingFromTheRegistryIsSavedThereAndChosen) {
    esegui(QStringLiteral(
        "INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, personaGiuridica, cognomeDenominazione, Nome, "
        "codiceFiscale, sesso, dataNascita, CodiceCittadinanza, stato, provincia, cap, comune, via, nr_civico) "
        "VALUES (7, 1, False, 'GIALLI', 'CARLA', 'GLLCRL85L55H501N', 'F', '1985-07-15', 'I', 'I', 'RM', '00100', "
        "'ROMA', 'VIA PO', '9')"));
    QString cognome;
    titolare([&](frm_17_InserisciTitolare& f) {
        // Stops the handler if the button is not in its saving role, because the steps that follow
        // assume a registry window already filled with the holder's data.
        ASSERT_EQ(f.cmdNuova->caption(), QStringLiteral("Salva in anagrafica"));
        dialogs->driveModal(QStringLiteral("frm_19_PersoneFisiche"), [&cognome](ui::Form& r) {
            auto& p = static_cast<frm_19_PersoneFisiche&>(r);
            // Read before the save, to show that the window opened on the stored holder and not on
            // an empty form.
            cognome = p.txtCognome->text();
            // The save comes before the selection: the holder must first be a registry person with
            // an id before cmdSeleziona can hand it back.
            p.tool(QStringLiteral("cmdSalva")).click();
            p.cmdSeleziona->click();
        });
        clic(f.cmdNuova);
        // The upright name and the button's usual caption show that the dialog now treats the
        // holder as a registry person, so a second save is no longer offered.
        EXPECT_FALSE(f.TxtDenom->fontItalic());
        EXPECT_EQ(f.cmdNuova->caption(), QStringLiteral("&Anagrafica persone"));
        clic(f.cmdInserisci);
    });
    Dati d = titolareInModifica("F", "GIALLI CARLA - GLLCRL85L55H501N", "01");
    d.IDSocio = 7;
    frm_17_InserisciTitolare::Openfrm_InserisciTitolare(d);
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(cognome, QStringLiteral("GIALLI")) << "the registry opens on the holder's data";
    // The new id is not known beforehand, so it is looked up by tax code. If no row was saved,
    // toLong() gives 0 and the check for a positive id fails, instead of comparing two meaningless
    // values.
    const long id = valore(QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE codiceFiscale = "
                                          "'GLLCRL85L55H501N'"))
                        .toLong();
    EXPECT_GT(id, 0);
    EXPECT_EQ(d.IDPersona, id);
}

// ---- partners entering and leaving ----------------------------------------------------

TEST_F(Titolare, APartnerIsChosenWithItsRoleAndRegistryData) {
    QString titoloFinestra, pulsante;
    bool frazioneNascosta = false;
    titolare([&](frm_17_InserisciTitolare& f) {
        titoloFinestra = f.caption();
        pulsante = f.cmdInserisci->caption();
        frazioneNascosta = f.txtFrazioneNum->isHidden() && f.txtAltro->isHidden();
        persona(f, 2);
        // In this opening the title box takes the partner's role instead of a right: "EN" comes
        // back as the code, with "ENTRANTE" as its description.
        f.TxtTitolo->setText(QStringLiteral("EN"));
        clic(f.cmdInserisci);
    });
    // Passed in empty, which makes this an insertion; the next test passes the same arguments
    // filled and gets the caption and button of a change.
    QString tipo, nome, ruolo, descrizione;
    long id = 0;
    newZelvoDll3::clsDatiAnagrafici soggetto;
    frm_17_InserisciTitolare::OpenFrmInserisciSocioEntranteUscente(tipo, id, nome, ruolo, descrizione, soggetto);
    EXPECT_EQ(titoloFinestra, QStringLiteral("(17) Inserisci persona"));
    EXPECT_EQ(pulsante, QStringLiteral("&Inserisci"));
    EXPECT_TRUE(frazioneNascosta);
    EXPECT_EQ(tipo, QStringLiteral("F"));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(nome, QStringLiteral("BIANCHI ANNA - BNCNNA75E60H501F"));
    EXPECT_EQ(ruolo, QStringLiteral("EN"));
    EXPECT_EQ(descrizione, QStringLiteral("ENTRANTE"));
    EXPECT_EQ(soggetto.CodFiscal, QStringLiteral("BNCNNA75E60H501F"));
    // The address is not part of the entry shown in the list, so this proves that the subject was
    // filled from the registry and not from the chosen text.
    EXPECT_EQ(soggetto.NomeEmail, QStringLiteral("anna"));
}

TEST_F(Titolare, AChangedPartnerOpensOnItsCompanyAndRoleAndACancelEmptiesAll) {
    QString titoloFinestra, pulsante, scelto, ruolo;
    titolare([&](frm_17_InserisciTitolare& f) {
        titoloFinestra = f.caption();
        pulsante = f.cmdInserisci->caption();
        scelto = f.cboPersona->text();
        ruolo = f.cboTitolo->text();
        clic(f.cmdAnnulla);
    });
    // Filled arguments turn the opening into a change: the dialog must find the company by its
    // entry and show role "US" as "USCENTE [US]".
    QString tipo = QStringLiteral("G"), nome = QStringLiteral("ALFA SRL - 01234567897 - 01234567897"),
            ruoloCodice = QStringLiteral("US"), descrizione = QStringLiteral("USCENTE");
    // Any value other than 0 would do, so that the reset is visible. A cancel here sets the id to
    // 0, whereas the holder opening sets IDPersona to -1; callers of the two must test for
    // different values.
    long id = 5;
    newZelvoDll3::clsDatiAnagrafici soggetto;
    soggetto.CodFiscal = QStringLiteral("01234567897");
    frm_17_InserisciTitolare::OpenFrmInserisciSocioEntranteUscente(tipo, id, nome, ruoloCodice, descrizione, soggetto);
    EXPECT_EQ(titoloFinestra, QStringLiteral("(17) Modifica persona"));
    EXPECT_EQ(pulsante, QStringLiteral("&Modifica"));
    EXPECT_EQ(scelto, QStringLiteral("ALFA SRL - 01234567897 - 01234567897"));
    EXPECT_EQ(ruolo, QStringLiteral("USCENTE [US]"));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(tipo.isEmpty() && nome.isEmpty() && ruoloCodice.isEmpty() && descrizione.isEmpty());
    // The subject is an output as well, so a cancel has to clear the tax code the caller put
    // there.
    EXPECT_TRUE(soggetto.CodFiscal.isEmpty());
}

}  // namespace
