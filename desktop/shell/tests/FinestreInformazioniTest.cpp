// The small windows of the frame: the information window, the stored
// messages, the option request, the zoom and the locale reader with the main
// window's regional check.

#include "core/common/Globali.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/FinestreShell.h"
#include "desktop/shell/Frm_208_Messaggi.h"
#include "desktop/shell/Icone.h"
#include "desktop/shell/Visualizzatori.h"
#include "desktop/shell/frm_5_Configurazione.h"
#include "desktop/shell/InfoLocale.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "desktop/shell/frm_101_InfoWEB.h"
#include "desktop/shell/frmAttesaBaseDati.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/shell/CollegamentoPratiche.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "desktop/shell/tests/FinestraPrincipaleDiProva.h"
#include "desktop/shell/tests/ProgrammaDiProva.h"
#include "platform/win/Processi.h"
#include "tests/support/UiTest.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <tuple>
#include <vector>

namespace {

// ---- Information window ----------------------------------------------------------------------

class Informazioni : public prova::FinestraPrincipaleDiProva {
protected:
    // Shows the window as the menu does and reads it while it is open.
    void apri(const std::function<void(frm_101_InfoWEB&)>& leggi) {
        frm_101_InfoWEB w;
        // The driver is registered before the window is shown, because the modal show returns only
        // when the form closes. It runs the test's checks first and then clicks the close button.
        dialogs->driveModal("frm_101_InfoWEB", [&](ui::Form& f) {
            leggi(static_cast<frm_101_InfoWEB&>(f));
            static_cast<frm_101_InfoWEB&>(f).cmdChiudi->click();
        });
        w.show(ui::vbModal);
        EXPECT_FALSE(w.loaded());
    }
};

TEST_F(Informazioni, AnUnsplitDatabaseShowsItsVersionsAndTheArchivesAsDashes) {
    // Marks the address component as absent, which turns its version line into dashes. The test on
    // split archives leaves the flag alone and expects a version there.
    globali().normalizzatorePresente = false;
    apri([&](frm_101_InfoWEB& w) {
        EXPECT_EQ(w.lblVersione->caption(), "Zelvo Zodu");
        EXPECT_EQ(w.lInfoVersioneSW->caption(), "versione software: 06.95.09");
        EXPECT_EQ(w.lInfoVersioneDB->caption(), "versione base dati: 696");
        EXPECT_EQ(w.lblSpecZelvo->caption(), "specifiche Zelvo 650");
        EXPECT_EQ(w.lblVerDBAnagrafiche->caption(), "--");
        EXPECT_EQ(w.lblVerDBLKP->caption(), "--");
        EXPECT_EQ(w.lblPluginNormVer->caption(), "--");
        // The path in this system's form.
        EXPECT_EQ(w.LblPathDatabase->caption(), "Path zelvo.mdb: " + p.percorso("db/zelvo.mdb"));
        EXPECT_FALSE(w.LblPathDatabase->caption().contains('\\'));
        EXPECT_FALSE(w.LNovita->visible());
        // The button switches between two views, and its caption names the one the next click
        // brings: "Versione" while the news is visible, "&Novità" once it is hidden again.
        w.cmdNovita->click();
        EXPECT_TRUE(w.LNovita->visible());
        EXPECT_EQ(w.cmdNovita->caption(), "Versione");
        w.cmdNovita->click();
        EXPECT_FALSE(w.LNovita->visible());
        EXPECT_EQ(w.cmdNovita->caption(), "&Novità");
    });
}

class InformazioniArchivi : public Informazioni {
protected:
    // The first table holds the IDs 2 and 3, so showing the newest can be told from showing the
    // first. The second exists but is empty, which must read differently from a table that is not
    // there.
    QString datiDiProva() override {
        return "CREATE TABLE versioneAnagrafiche (ID LONG, note TEXT(20));"
               "INSERT INTO versioneAnagrafiche (ID) VALUES (2);"
               "INSERT INTO versioneAnagrafiche (ID) VALUES (3);"
               "CREATE TABLE versioneLKP (ID LONG);";
    }
};

TEST_F(InformazioniArchivi, SplitArchivesShowTheirNewestVersionAndMissingTablesTheirFallbacks) {
    // The tables are changed after the fixture has opened the database and before the window
    // loads, so the start still finds the version data it needs.
    globali().dbZelvo->execute("DELETE FROM versione");
    globali().dbZelvo->execute("DROP TABLE versioneSPECIFICHE");
    apri([&](frm_101_InfoWEB& w) {
        EXPECT_EQ(w.lblVerDBAnagrafiche->caption(), "archivio anagrafiche ver. 3");
        // Three cases to keep apart: a missing archive table gives "--", an empty one gives an
        // empty line, and a filled one gives its highest ID.
        EXPECT_EQ(w.lblVerDBLKP->caption(), "") << "an empty table leaves its line empty";
        EXPECT_FALSE(w.lInfoVersioneDB->visible()) << "an empty version table hides its line";
        // The specifications table was dropped above, so this is the fixed fallback and not a
        // stored value.
        EXPECT_EQ(w.lblSpecZelvo->caption(), "specifiche Zelvo 5.8");
        EXPECT_TRUE(w.lblPluginNormVer->caption().startsWith("Plugin Vavavuzidadevev ver. "));
    });
}

// ---- Stored messages -------------------------------------------------------------------------

class Messaggi : public prova::FinestraPrincipaleDiProva {
protected:
    QString datiDiProva() override {
        // Three records for three cases: "10" is complete, "11" has a Null body, and the doubled
        // quote in the last one is SQL's way to store the identifier l'altro with a single
        // apostrophe.
        return "INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo, NomeCollegamento, IndirizzoHTTP) VALUES "
               "('10', 'MSG', 'Titolo', 'Prima riga\r\nSeconda riga\r\nTerza riga', 'Sito', 'https://www.esempio.example/');"
               "INSERT INTO MsgErrore (IDMSG, Corpo) VALUES ('11', NULL);"
               "INSERT INTO MsgErrore (IDMSG, Corpo) VALUES ('l''altro', 'Con apostrofo');";
    }
};

TEST_F(Messaggi, TheRecordHoldsTheFiveColumnsAndNothingForAnUnknownIdentifier) {
    const MessaggioMemorizzato m = LeggiMessaggio("10");
    EXPECT_EQ(m.Title, "Titolo");
    EXPECT_EQ(m.Type, "MSG");
    EXPECT_EQ(m.NomeCollegamento, "Sito");
    EXPECT_EQ(m.IndirizzoHTTP, "https://www.esempio.example/");
    // An unknown identifier gives an empty record instead of an error, so callers recognise a
    // missing message by its empty body.
    EXPECT_TRUE(LeggiMessaggio("99").Corpo.isEmpty());
    EXPECT_TRUE(LeggiMessaggio("11").Corpo.isEmpty()) << "Null reads as empty";
    // The identifier is a value, not SQL.
    EXPECT_EQ(LeggiMessaggio("l'altro").Corpo, "Con apostrofo");
}

TEST_F(Messaggi, ABodyWithALinkIsShownWithTheLinkAndTheWindowGrowsWithIt) {
    Frm_208_Messaggi w;
    dialogs->driveModal("Frm_208_Messaggi", [&](ui::Form&) {
        EXPECT_EQ(w.caption(), "(208) Messaggi Zelvo Zodu");
        // The stored carriage return and line feed pairs become single line feeds in the label;
        // otherwise the comparison would see an extra character at each break.
        EXPECT_EQ(w.Label1->caption(), "Prima riga\nSeconda riga\nTerza riga");
        EXPECT_TRUE(w.LabIndUpdate->visible());
        EXPECT_EQ(w.LabIndUpdate->caption(), "Sito");
        // Measures in whole pixels: within one of them.
        EXPECT_NEAR(w.LabIndUpdate->topTwips(), w.Label1->topTwips() + w.Label1->heightTwips() + 150, 15);
        // Positions follow from one another: the link is placed under the text and the button
        // under the link, so a longer body pushes both down and the window must grow with them.
        EXPECT_NEAR(w.ComOK->topTwips(), w.LabIndUpdate->topTwips() + w.LabIndUpdate->heightTwips() + 100, 15);
        EXPECT_GE(w.heightTwips(), w.ComOK->topTwips() + w.ComOK->heightTwips() + 450);
        // A link that cannot be opened says so and leaves the window open.
        win::setDocumentOpener("/nessun/programma");
        boxes->answer(ui::vbOK, "Errore durante il tentativo di apertura del Browser predefinito di Windows.");
        // With an opener that does not exist the click must end in the error box. The answer has
        // to be queued first, since the box opens inside this call.
        w.LabIndUpdate->onClick();
        // The opener is set for the process and not for this window, so an empty name puts the
        // default back before anything else uses it.
        win::setDocumentOpener(QString());
        EXPECT_TRUE(w.loaded());
        EXPECT_EQ(boxes->shown().last().request.title, "Apertura Browser");
        w.ComOK->click();
    });
    w.OpenForm("10");
    EXPECT_FALSE(w.loaded());
}

TEST_F(Messaggi, AShippedMessageWithoutLinkShowsOnlyTheBodyWithTheLinkLineKept) {
    Frm_208_Messaggi w;
    dialogs->driveModal("Frm_208_Messaggi", [&](ui::Form&) {
        EXPECT_TRUE(w.Label1->caption().startsWith("Il componente di normalizzazione degli indirizzi non è installato."));
        EXPECT_FALSE(w.LabIndUpdate->visible());
        // The button is placed under the link's line although the link is hidden, so windows with
        // and without a link share the same layout.
        EXPECT_NEAR(w.ComOK->topTwips(), w.LabIndUpdate->topTwips() + w.LabIndUpdate->heightTwips() + 100, 15);
        w.ComOK->click();
    });
    w.OpenForm("1");
}

TEST_F(Messaggi, NoMessageOrAnEmptyBodyShowsNothing) {
    // "99" has no record and "11" has one with a Null body. Both give an empty body, and the
    // window closes before it is shown.
    for (const char* id : {"99", "11"}) {
        Frm_208_Messaggi w;
        w.OpenForm(QString::fromLatin1(id));
        EXPECT_FALSE(w.loaded()) << id;
    }
    EXPECT_TRUE(dialogs->modalForms().isEmpty()) << "the window closed during its load";
}

// ---- Notice of the database link ----------------------------------------------------------------

// The notice keeps its place and width and is as tall as its message: a
// server's refusal with what its administrator can do takes many lines,
// none of them cut, with "OK" below them; a short one keeps the usual size.
TEST_F(Messaggi, TheLinksNoticeShowsItsWholeMessage) {
    const QString rifiuto = QStringLiteral(
        "Il collegamento con il server della base dati non è stato ristabilito: Il server della base dati 127.0.0.1:5432 "
        "non accetta altri collegamenti: sono occupati tutti quelli che consente (max_connections), anche da sessioni di "
        "altri programmi o ruoli. L'amministratore del server chiuda le sessioni che non servono, oppure aumenti "
        "max_connections in postgresql.conf e riavvii il server. Il programma ritenta da solo; si può continuare a "
        "scrivere, ma le operazioni sulla base dati attenderanno che il collegamento torni.");
    for (const QString& testo : {rifiuto, QStringLiteral("Il collegamento con il server della base dati è stato ripristinato.")}) {
        frmAttesaBaseDati f(false);
        // The size is taken before the message is set, as the measure of the window as designed.
        // The short text must come back to it and the long one must exceed its height.
        const QSize disegno = f.size();
        f.lblMessaggio->setCaption(testo);
        f.mostra();
        // Lets pending layout and resize events run; the geometry read below could otherwise still
        // be the old one.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.width(), disegno.width()) << "its width kept";
        // A wrapping label needs more height the narrower it is, so its height is compared with
        // what its text needs at its present width. A smaller value would mean cut lines.
        EXPECT_GE(f.lblMessaggio->height(), f.lblMessaggio->heightForWidth(f.lblMessaggio->width())) << testo.toStdString();
        EXPECT_GE(f.cmdAbbandona->y(), f.lblMessaggio->geometry().bottom());
        // The button must end inside the window's body, which shows that the window has grown by
        // enough and not just the label.
        EXPECT_LE(f.cmdAbbandona->geometry().bottom(), f.body()->height());
        if (testo == rifiuto)
            EXPECT_GT(f.height(), disegno.height()) << "taller, for its many lines";
        else
            EXPECT_EQ(f.size(), disegno) << "a short one in the window as it was made";
        f.fine();
    }
}

// ---- Option request and zoom -----------------------------------------------------------------

class Richiesta : public uitest::UiTest {
protected:
    // Each row pairs a caption with the code to return. The last row is empty, and an empty row
    // shows no option.
    const OpzioniRichiesta tre{{"Apertura", "1"}, {"Modifica", "2"}, {"Cessazione", "3"}, {}};
    // Opens the dialog and lets driver act on it as the user would.
    long chiedi(frm_150_Richiesta& w, const OpzioniRichiesta& opzioni, const std::function<void(frm_150_Richiesta&)>& driver) {
        // The driver goes first because OpenForm waits for the dialog to close. It acts on the
        // same window object that the caller passed in.
        dialogs->driveModal("frm_150_Richiesta", [&](ui::Form&) { driver(w); });
        return w.OpenForm(opzioni);
    }
};

struct Risposta {
    int scelta;   // option clicked before the button (-1: none)
    int pulsante; // 0 "&Ok", 1 "&Annulla", -1 the window's close box
    long attesa;
};

class RisposteRichiesta : public Richiesta, public ::testing::WithParamInterface<Risposta> {};

TEST_P(RisposteRichiesta, TheAnswerIsTheCodeOfTheChosenOptionOrFiveForACancel) {
    frm_150_Richiesta w;
    const Risposta r = GetParam();
    // For {1, 0, 2} the option at index 1, "Modifica", is chosen and "&Ok" clicked, which returns
    // its code 2. For {2, 1, 5} the third option is chosen, but the cancel button returns 5
    // whatever its code.
    const long risposta = chiedi(w, tre, [&](frm_150_Richiesta& f) {
        if (r.scelta >= 0) f.opt1(r.scelta).setValue(true);
        if (r.pulsante >= 0)
            f.cmd1(r.pulsante).click();
        else
            f.close();
    });
    EXPECT_EQ(risposta, r.attesa);
    EXPECT_FALSE(w.loaded());
}

INSTANTIATE_TEST_SUITE_P(Risposte, RisposteRichiesta,
                         ::testing::Values(Risposta{-1, 0, 1},   // the first option is chosen when the dialog opens
                                           Risposta{1, 0, 2}, Risposta{2, 0, 3},
                                           Risposta{2, 1, 5},    // "&Annulla" whatever is chosen
                                           Risposta{1, -1, 5})); // closing the window is a cancel too

TEST_F(Richiesta, OnlyTheFilledRowsAreShownAndTheCodeIsTheOneWritten) {
    frm_150_Richiesta w;
    // The code is deliberately not the position: the single row stands at index 0 but must answer
    // 7. This shows that the result is read from the row and not counted.
    const long risposta = chiedi(w, {{"Unica", "7"}, {}}, [&](frm_150_Richiesta& f) {
        EXPECT_EQ(f.caption(), "(150) Registro della Imprese");
        EXPECT_EQ(f.Frame1->caption(), "Tipo di Domanda/Denuncia");
        EXPECT_TRUE(f.opt1(0).visible());
        EXPECT_EQ(f.opt1(0).caption(), "Unica");
        EXPECT_TRUE(f.opt1(0).value());
        EXPECT_FALSE(f.opt1(1).visible());
        EXPECT_FALSE(f.opt1(2).visible());
        EXPECT_EQ(f.cmd1(0).fontName(), "Tahoma");
        EXPECT_TRUE(f.cmd1(1).fontBold());
        f.cmd1(0).click();
    });
    EXPECT_EQ(risposta, 7);
}

TEST_F(Richiesta, TheZoomShowsTheTextAndHandsNothingBack) {
    const QString testo = "Allegato: atto.pdf\r\nTipo: C01";
    Frm_55_Zoom w;
    dialogs->driveModal("Frm_55_Zoom", [&](ui::Form&) {
        EXPECT_EQ(w.caption(), "(55) Zoom");
        EXPECT_EQ(w.TextZoom->text(), testo);
        EXPECT_EQ(w.TextZoom->fontName(), "Verdana");
        // Changes the text in the window before closing it, so the check after the call covers an
        // edited zoom and not just one that was opened and closed.
        w.TextZoom->setText("cambiato");
        w.cmdChiudi->click();
    });
    w.OpenForm(testo);
    EXPECT_EQ(testo, "Allegato: atto.pdf\r\nTipo: C01");
    EXPECT_FALSE(w.loaded());
}

// The form windows reach the zoom through their entry point, which the
// program fills at start-up.
TEST_F(Richiesta, AFormWindowsLongTextOpensInTheZoom) {
    CollegamentoPratiche::installa();
    // Stops the test if the start-up code has not filled the entry point, because calling an empty
    // std::function throws.
    ASSERT_TRUE(puntiDiIngressoModuli().mostraZoom);
    QString mostrato;
    dialogs->driveModal("Frm_55_Zoom", [&](ui::Form& f) {
        auto& w = dynamic_cast<Frm_55_Zoom&>(f);
        mostrato = w.TextZoom->text();
        w.cmdChiudi->click();
    });
    puntiDiIngressoModuli().mostraZoom("Documento allegato");
    EXPECT_EQ(mostrato, "Documento allegato");
    // The entry points are global and would stay filled for the tests that follow.
    puntiDiIngressoModuli().mostraZoom = nullptr;
}

// ---- Icons ---------------------------------------------------------------------------------

TEST(Icone, EachEditionHasItsIconInTheProgramFolder) {
    // This test has no fixture, so it makes its own scratch program, whose folder must exist
    // before the icon paths are asked for.
    prova::ProgrammaDiProva p;
    for (const QString& edizione : {Edizione::kZelvo, Edizione::kPirel}) {
        const QString percorso = Icone::percorsoIconaEdizione(edizione);
        EXPECT_TRUE(percorso.endsWith(edizione == Edizione::kZelvo ? "/LIB/images/ZelvoZodu.ico" : "/LIB/images/PirelZodu.ico"))
            << percorso.toStdString();
        // An existing path is not enough: QIcon accepts a file it cannot read and then gives a
        // null pixmap, so the picture is actually drawn at 32 by 32.
        EXPECT_FALSE(QIcon(percorso).pixmap(32, 32).isNull()) << "a picture the toolkit reads";
    }
    // A window that names the edition's icon gets the sibling edition's under it.
    globali().nomeApplicazione = Edizione::kPirel;
    frm_101_InfoWEB w;
    Icone::ImpostaIconaEdizione(w);
    // The icons are separate objects, so they are compared by their pixels at one size.
    EXPECT_EQ(w.windowIcon().pixmap(32, 32).toImage(), QIcon(Icone::percorsoIconaEdizione(Edizione::kPirel)).pixmap(32, 32).toImage());
}

// ---- Locale reader ---------------------------------------------------------------------------

struct Separatore {
    long locale;
    const char* migliaia;
    const char* decimali;
};

class Locali : public ::testing::TestWithParam<Separatore> {};

TEST_P(Locali, TheReaderGivesTheSeparatorsOfTheLocale) {
    // Item 15 is the thousands separator and item 14 the decimal one. Italian gives "." and ",",
    // English (United States) the reverse, so swapped items would fail in both rows.
    EXPECT_EQ(InfoLocale::LeggiInfoLocale(GetParam().locale, 15), QString::fromUtf8(GetParam().migliaia));
    EXPECT_EQ(InfoLocale::LeggiInfoLocale(GetParam().locale, 14), QString::fromUtf8(GetParam().decimali));
}

INSTANTIATE_TEST_SUITE_P(Separatori, Locali,
                         ::testing::Values(Separatore{0x0410, ".", ","},   // the program's Italian settings
                                           Separatore{0x0409, ",", "."},   // English (United States)
                                           Separatore{0x0807, "’", "."},   // German (Switzerland)
                                           Separatore{0x7F7F, "", ""}));   // unknown: nothing

// The session's locale variables for the length of a test; nullptr leaves one unset.
struct Variabili {
    const char* all = nullptr;
    const char* numeric = nullptr;
    const char* time = nullptr;
    const char* lang = nullptr;
};

// Sets the four locale variables for as long as the object lives and puts the old ones back when
// it goes. Create it before the code that reads the locale, and keep it in a named variable: a
// temporary would restore the environment at once.
class Sessione {
public:
    explicit Sessione(const Variabili& v) {
        const std::pair<const char*, const char*> valori[] = {
            {"LC_ALL", v.all}, {"LC_NUMERIC", v.numeric}, {"LC_TIME", v.time}, {"LANG", v.lang}};
        for (const auto& [n, valore] : valori) {
            // The old value is saved before it is changed. The flag is needed because qgetenv
            // gives an empty array both for an unset variable and for one set to nothing.
            salvati_.emplace_back(n, qgetenv(n), qEnvironmentVariableIsSet(n));
            // Each of the four is either set or removed, so a value in the environment of the
            // machine running the tests cannot reach a case that leaves it out.
            if (valore)
                qputenv(n, valore);
            else
                qunsetenv(n);
        }
    }
    ~Sessione() {
        // A variable that did not exist before is removed again instead of being left empty.
        for (const auto& [n, v, c] : salvati_) c ? qputenv(n, v) : qunsetenv(n);
    }

private:
    std::vector<std::tuple<const char*, QByteArray, bool>> salvati_;
};

struct LocaleSessione {
    Variabili variabili;
    const char* migliaia;  // the thousands separator the main window checks
    const char* separatoreData;
};

class LocaliSessione : public ::testing::TestWithParam<LocaleSessione> {};

TEST_P(LocaliSessione, TheSystemLocaleIsTheSessions) {
    const Sessione s(GetParam().variabili);
    EXPECT_EQ(InfoLocale::LeggiSeparatoreMigliaia(), QString::fromUtf8(GetParam().migliaia));
    // Item 29 is the date separator. It follows LC_TIME while the thousands separator follows
    // LC_NUMERIC, so one session can mix two countries.
    EXPECT_EQ(InfoLocale::LeggiInfoLocale(InfoLocale::kLocaleDiSistema, 29), QString::fromUtf8(GetParam().separatoreData));
    EXPECT_EQ(InfoLocale::LeggiInfoLocale(InfoLocale::LocaleDiSistema(), 99), "") << "an item Windows cannot supply";
}

// The order of precedence is LC_ALL, then the variable of the category, then LANG. With LC_ALL
// "de_CH" and LC_NUMERIC "it_IT" both separators are Swiss; with LC_TIME "de_DE" and LANG "en_US"
// the thousands are American and the date German. Encoding and modifier, as in "fr_FR.UTF-8@euro",
// do not affect the lookup. No variable at all counts as the C locale, which still has "/" for
// dates, while an unknown name gives nothing for both.
INSTANTIATE_TEST_SUITE_P(
    Variabili, LocaliSessione,
    ::testing::Values(LocaleSessione{{.lang = "it_IT.UTF-8"}, ".", "/"},
                      LocaleSessione{{.lang = "en_US.UTF-8"}, ",", "/"},
                      LocaleSessione{{.numeric = "en_US.UTF-8", .lang = "it_IT.UTF-8"}, ",", "/"},
                      LocaleSessione{{.time = "de_DE.UTF-8", .lang = "en_US.UTF-8"}, ",", "."},
                      LocaleSessione{{.all = "de_CH.UTF-8", .numeric = "it_IT.UTF-8"}, "’", "."},
                      LocaleSessione{{.lang = "fr_FR.UTF-8@euro"}, "\u202f", "/"},
                      LocaleSessione{{.lang = "C.UTF-8"}, "", "/"},  // the C locale has no thousands separator
                      LocaleSessione{{.all = "POSIX", .lang = "it_IT.UTF-8"}, "", "/"},
                      LocaleSessione{{}, "", "/"},
                      LocaleSessione{{.lang = "xx_YY"}, "", ""}));  // a locale nobody knows: nothing

class SeparatoreMainWindow : public prova::FinestraPrincipaleDiProva {};

TEST_F(SeparatoreMainWindow, ACommaWarnsOnceAndTheWindowOpens) {
    // Only the numbers are English here; the rest of the session is Italian. The variables must be
    // in place before mostra(), because the check runs while the main window loads.
    const Sessione s({.numeric = "en_GB.UTF-8", .lang = "it_IT.UTF-8"});
    boxes->answer(ui::vbOK, "Verificare il separatore delle migliaia.\rZelvo Zodu potrebbe non funzionare correttamente.");
    mostra();
    // The box is a warning: the window must still open once it is answered.
    EXPECT_TRUE(w->loaded());
    EXPECT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().first().request.title, "Errore Impostazioni Internazionali");
}

// A session in the C locale is not an Italian one: the program says so.
TEST_F(SeparatoreMainWindow, ACSessionWarns) {
    const Sessione s({.lang = "C.UTF-8"});
    boxes->answer(ui::vbOK, "Verificare il separatore delle migliaia.");
    mostra();
    EXPECT_TRUE(w->loaded());
    EXPECT_EQ(boxes->shown().size(), 1);
}

TEST_F(SeparatoreMainWindow, AFullStopSaysNothing) {
    const Sessione s({.lang = "it_IT.UTF-8"});
    mostra();
    // No answer was queued, and none is needed: the full stop is the separator that the program
    // expects.
    EXPECT_TRUE(boxes->shown().isEmpty());
}

}  // namespace

// ---- The main window's commands that open these windows ----------------------------------------

namespace {

class Comandi : public prova::FinestraPrincipaleDiProva {
protected:
    void TearDown() override {
        // The help and configuration windows can outlive a test that stopped early. They are
        // unloaded before the base class deletes the main window; aperta() gives null when there
        // is none.
        for (ui::Form* f : std::initializer_list<ui::Form*>{frm_202_Aiuto::aperta(), frm_5_Configurazione::aperta()})
            if (f) f->unload();
        FinestraPrincipaleDiProva::TearDown();
    }
};

TEST_F(Comandi, TheHelpAndToolItemsOpenTheirWindows) {
    mostra();
    // The driver merely unloads the window, because this test is about the menu item reaching it
    // and not about its content.
    dialogs->driveModal("frm_101_InfoWEB", [](ui::Form& f) { f.unload(); });
    w->voce("mnuInfo").click();

    w->voce("mnuConfigurazione").click();
    ASSERT_NE(frm_5_Configurazione::aperta(), nullptr);
    EXPECT_EQ(w->activeForm(), frm_5_Configurazione::aperta()) << "a child window of the main window";

    // "Controllo contestuale" before any form has been opened does nothing.
    w->voce("mnuValidazioneContestuale").setVisible(true);
    w->voce("mnuValidazioneContestuale").click();
    EXPECT_EQ(frm_202_Aiuto::aperta(), nullptr);

    // With a window open in the main window the guide is the changed code
    // tables. The compilation guides are not shipped: the box names the file
    // and the folder, and offers the program's own guide.
    const QString cartellaAiuto = p.percorso("help");
    // The answer is "No", so the box must not lead to the viewer. The same question answered with
    // "Yes" further down opens the program's own guide.
    boxes->answer(ui::vbNo, "La guida alla compilazione non è installata.\r\rPer consultarla da qui, copiare il file "
                            "\"CODICI_TABELLE_VARIATI-27042021.pdf\" nella cartella\r" + cartellaAiuto);
    w->voce("mnuGuidaCompilazione").click();
    EXPECT_EQ(frm_202_Aiuto::aperta(), nullptr);
    // With no child window left, the same menu item refers to another guide, so the next box names
    // a different file.
    frm_5_Configurazione::aperta()->unload();
    boxes->answer(ui::vbYes, "\"appunto_1684_circolare_6 maggio_2016_n_3689_C.pdf\"");
    w->voce("mnuGuidaCompilazione").click();
    ASSERT_NE(frm_202_Aiuto::aperta(), nullptr);
    EXPECT_EQ(frm_202_Aiuto::aperta()->Indirizzo, p.cartella() + "\\help\\manuale.htm");
    frm_202_Aiuto::aperta()->unload();
    // An installed guide opens with the desktop's handler, with no box; the
    // program's guide opens in the viewer.
    p.folder.writeFile("help/appunto_1684_circolare_6 maggio_2016_n_3689_C.pdf", "%PDF-1.4");
    // The system command "true" ends successfully without doing anything, so the opening counts as
    // done and no reader starts.
    win::setDocumentOpener("true");
    // The count is taken just before the click, so the comparison below covers this click and not
    // the boxes answered earlier.
    const qsizetype mostrati = boxes->shown().size();
    w->voce("mnuGuidaCompilazione").click();
    win::setDocumentOpener(QString());
    EXPECT_EQ(frm_202_Aiuto::aperta(), nullptr);
    EXPECT_EQ(boxes->shown().size(), mostrati);
    // F2's guide is "manuale.pdf" of the help folder, opened by the desktop's
    // handler; the program folder ships it.
    QTemporaryDir apertura;
    const QString aperto = apertura.filePath(QStringLiteral("aperto.txt"));
    const QString apri = apertura.filePath(QStringLiteral("apri.sh"));
    QFile script(apri);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script stands in for the desktop's handler and records the path it was given. It writes
    // to a temporary name and then renames it, so the final file never appears half written;
    // printf without a line end keeps the content equal to the path.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(aperto).toUtf8());
    script.close();
    // The script must be executable by its owner, or the opener could not run it.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile spedito(QStringLiteral(ZELVO_DIST_DIR "/help/manuale.pdf"));
    ASSERT_TRUE(spedito.open(QIODevice::ReadOnly));
    // The first five bytes of a PDF are "%PDF-", so this tells a real document from an empty or
    // wrong file under that name.
    EXPECT_TRUE(spedito.read(5) == "%PDF-");
    ASSERT_TRUE(QFile::copy(spedito.fileName(), p.percorso("help/manuale.pdf")));
    win::setDocumentOpener(apri);
    w->voce("mnuManualeUtente").click();
    win::setDocumentOpener(QString());
    EXPECT_EQ(frm_202_Aiuto::aperta(), nullptr) << "a PDF is not shown in the viewer";
    QFileSystemWatcher cartella({apertura.path()});
    QSignalSpy cambiata(&cartella, &QFileSystemWatcher::directoryChanged);
    // The script runs in its own process and may finish before or after the watcher is set up, so
    // the file is looked for before each wait. The temporary file also signals a change, hence the
    // loop. Five seconds without a change end it, and the opening below then fails the test.
    while (!QFile::exists(aperto) && cambiata.wait(5000)) {
    }
    QFile letto(aperto);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(letto.readAll()), p.percorso("help/manuale.pdf"));
    letto.close();

    // The workbench's "Guida allo strumento" (F2) opens the same guide, through
    // the entry point the start-up fills.
    ASSERT_TRUE(QFile::remove(aperto));
    const PuntiDiIngressoModuli moduliPrima = puntiDiIngressoModuli();
    // The entry point is emptied first, so the guide can open only if FinestreShell::installa()
    // has filled it.
    puntiDiIngressoModuli().mostraAiuto = {};
    FinestreShell::installa();
    // The smart pointer takes over the workbench that istanza() returns and deletes it at the end
    // of the test.
    std::unique_ptr<frm_4_GruppoModelliPratiche> banco(&frm_4_GruppoModelliPratiche::istanza());
    win::setDocumentOpener(apri);
    banco->mnuManuale->click();
    win::setDocumentOpener(QString());
    // The saved copy is put back as soon as the click is done, so the entry points match what the
    // rest of the process had before.
    puntiDiIngressoModuli() = moduliPrima;
    EXPECT_EQ(frm_202_Aiuto::aperta(), nullptr) << "a PDF is not shown in the viewer";
    while (!QFile::exists(aperto) && cambiata.wait(5000)) {
    }
    QFile lettoBanco(aperto);
    ASSERT_TRUE(lettoBanco.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(lettoBanco.readAll()), p.percorso("help/manuale.pdf"));
}

// The workbench and the form windows reach these windows through the entry
// points the start-up fills.
TEST_F(Comandi, TheWorkbenchAndTheFormWindowsOpenTheFramesWindowsThroughTheirEntryPoints) {
    // The three sets of entry points are global, so copies are kept here and written back at the
    // end of the test.
    const PuntiDiIngressoPratica praticaPrima = puntiDiIngressoPratica();
    const PuntiDiIngressoModuli moduliPrima = puntiDiIngressoModuli();
    const PuntiDiIngresso shellPrima = puntiDiIngresso();
    // The entries are emptied before the installation. A value left by an earlier test could
    // otherwise hide one that is no longer filled.
    puntiDiIngressoPratica().richiesta = {};
    puntiDiIngressoPratica().mostraInformazioni = {};
    puntiDiIngressoModuli().mostraAiuto = {};
    puntiDiIngresso().validazionePratica = {};
    FinestreShell::installa();
    EXPECT_TRUE(puntiDiIngresso().validazionePratica);

    // The kinds of a form: the second option answers its own code; a cancel is 5.
    const QList<QPair<QString, QString>> tipi{{"Apertura", "1"}, {"Modifica", "2"}, {"Cessazione", "3"}};
    dialogs->driveModal("frm_150_Richiesta", [](ui::Form& f) {
        auto& r = static_cast<frm_150_Richiesta&>(f);
        // The third row has its option although no empty row closes this list, unlike the lists
        // given directly to the dialog.
        EXPECT_TRUE(r.opt1(2).visible());
        r.opt1(1).setValue(true);
        r.cmd1(0).click();
    });
    EXPECT_EQ(puntiDiIngressoPratica().richiesta(tipi), 2);
    dialogs->driveModal("frm_150_Richiesta", [](ui::Form& f) { static_cast<frm_150_Richiesta&>(f).cmd1(1).click(); });
    // The only code offered is 1, so the 5 comes from the cancel button and not from a row.
    EXPECT_EQ(puntiDiIngressoPratica().richiesta({{"Apertura", "1"}}), 5);

    bool informazioni = false;
    dialogs->driveModal("frm_101_InfoWEB", [&](ui::Form& f) {
        // The entry point returns nothing, so this flag is the proof that the window was really
        // opened.
        informazioni = true;
        f.unload();
    });
    puntiDiIngressoPratica().mostraInformazioni();
    EXPECT_TRUE(informazioni);

    puntiDiIngressoModuli().mostraAiuto("MODULO-S1.htm#SedeLegale");
    ASSERT_NE(frm_202_Aiuto::aperta(), nullptr);
    // The part after "#" must reach the viewer with the file name, so that the page opens at the
    // section asked for.
    EXPECT_EQ(frm_202_Aiuto::aperta()->Indirizzo, p.cartella() + "\\help\\MODULO-S1.htm#SedeLegale");

    puntiDiIngressoPratica() = praticaPrima;
    puntiDiIngressoModuli() = moduliPrima;
    puntiDiIngresso() = shellPrima;
}


}  // namespace
