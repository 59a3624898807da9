// The package editor: its loading, the states of the holder grid, the
// checks of "&Ok", the one write of the package and its holders with the
// caller's tree brought up to date after it, and a failed write that leaves
// the database, the grid and the tree as they were.

#include "desktop/wizards/frm_18_ModificaPacchetto.h"
#include "desktop/wizards/tests/Anagrafe.h"
#include "platform/ui/ImageList.h"

namespace {

using provawiz::Scelta;
using E = frm_18_ModificaPacchetto;

// Package 4 of form row 1: quotas worth 10.000,00 euro fully paid up, held
// half by ROSSI MARIO (holder 7, the representative, domiciled at his
// residence) and half by BIANCHI ANNA (holder 8). The caller's tree stands
// on the package's node.
class Editor : public provawiz::Anagrafe {
protected:
    // The base fixture comes first: the statements below run on the database it provides, and the
    // tree and the row set are built on top of those rows.
    void SetUp() override {
        Anagrafe::SetUp();
        // The fractions 1/2 and 1/2 add up to the whole and one holder alone carries the
        // representative's mark, so the stored package passes the checks of "&Ok" as it stands and
        // each refusal case has to break something. Holder 7 has an address and IQRiq3 = 3; holder
        // 8 leaves those columns NULL, which lets the loading test see both a filled and an empty
        // row.
        esegui(QStringLiteral(
            "INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali, nominaliDecimali, "
            "CodiceTipoAzioni, versato, versatoDecimali) VALUES (4, 1, '10000', '00', 'QU', '10000', '00');"
            "INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, personaGiuridica, cognomeDenominazione, Nome, "
            "codiceFiscale, sesso, dataNascita, CodiceCittadinanza, stato, provincia, cap, comune, via, nr_civico, "
            "IQRiq3, frazioneNumeratore, frazioneDenominatore, codiceTipoDiritto, rappresentante) VALUES (7, 4, "
            "False, 'ROSSI', 'MARIO', 'RSSMRA80A01H501U', 'M', '1980-01-01', 'I', 'I', 'RM', '00100', 'ROMA', "
            "'VIA ROMA', '1', 3, '1', '2', '01', 'X');"
            "INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, personaGiuridica, cognomeDenominazione, Nome, "
            "codiceFiscale, sesso, dataNascita, CodiceCittadinanza, frazioneNumeratore, frazioneDenominatore, "
            "codiceTipoDiritto) VALUES (8, 4, False, 'BIANCHI', 'ANNA', 'BNCNNA75E60H501F', 'F', '1975-05-20', "
            "'I', '1', '2', '01')"));
        // The list is made before the tree because the tree is given only a plain pointer to it;
        // the fixture keeps the ownership.
        immagini = std::make_unique<ui::ImageList>(nullptr, QStringLiteral("ImageList1"));
        QPixmap quadro(16, 16);
        quadro.fill(Qt::blue);
        // One blue square serves under each key, since the nodes ask for their picture by key and
        // no test looks at the image itself.
        for (const char* k : {"pacchetto", "personagiuridica1", "personafisicaM", "personafisicaF", "address", "email"})
            immagini->add(ui::Picture(quadro), QString::fromLatin1(k));
        albero = std::make_unique<ui::TreeView>(nullptr);
        albero->setImageList(immagini.get());
        // The digit of a node's key is the database key: P4 is package 4, T7 and T8 its holders,
        // D7 and D8 the data lines below them. The tests find the nodes again by these names after
        // a save.
        ui::Node* p = albero->addNode(QStringLiteral("P4"), QStringLiteral("Pacchetto n.1: quote"),
                                      vb::Variant(QStringLiteral("pacchetto")));
        // k[1] is the digit of the key, so "T7" gives the text "Socio - 1: vecchio" with the child
        // D7, and "T8" gives "Socio - 2: vecchio" with D8. The word "vecchio" marks a text the
        // editor has not rewritten yet.
        for (const char* k : {"T7", "T8"}) {
            albero->addNode(vb::Variant(QStringLiteral("P4")), ui::tvwChild, QString::fromLatin1(k),
                            QStringLiteral("Socio - ") + QLatin1Char(k[1] == '7' ? '1' : '2') + QStringLiteral(": vecchio"),
                            vb::Variant(QStringLiteral("personafisicaM")));
            albero->addNode(vb::Variant(QString::fromLatin1(k)), ui::tvwChild, QStringLiteral("D") + QLatin1Char(k[1]),
                            QStringLiteral("Dati"), vb::Variant(QStringLiteral("address")));
        }
        // The selection matters: nodi() without an argument lists the children of the selected
        // node, and the save test reads its text.
        albero->setSelectedItem(p);
        // The row set holds the single row of package 4 and is opened after the inserts, so the
        // editor starts from the values stored above.
        rs = db->openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_AZIONIQUOTE WHERE IDPacchetto = 4"),
                               dao::dbOpenDynaset);
    }
    // The tree goes before the image list it points to, and the row set goes before the base
    // fixture takes down the database it was opened on.
    void TearDown() override {
        rs.reset();
        albero.reset();
        immagini.reset();
        Anagrafe::TearDown();
    }

    // Runs the editor once. The driver is queued first because OpenForm is modal and returns only
    // when the driver has closed the form, so each driver must end by closing it. The flag catches
    // a form that never opened, whose expectations would otherwise be skipped in silence, and
    // pending() catches a queued driver that nobody used.
    void apri(std::function<void(E&)> driver, const QString& forma = QStringLiteral("SR")) {
        bool eseguito = false;
        dialogs->driveModal(QStringLiteral("frm_18_ModificaPacchetto"), [&](ui::Form& f) {
            eseguito = true;
            driver(static_cast<E&>(f));
        });
        QString formato = QStringLiteral("#,##0.00");
        E::OpenForm(1, rs, QStringLiteral("EURO"), true, *albero, formato, forma);
        EXPECT_TRUE(eseguito);
        EXPECT_EQ(dialogs->pending(), 0);
    }
    // Row 0 is the heading, so the holders start at row 1 in the order of their keys: ROSSI in row
    // 1, BIANCHI in row 2.
    static QString cella(E& e, int riga, int colonna) { return e.grES->textMatrix(riga, colonna); }
    // The menu commands work on the grid's current row, so the tests set it again before each of
    // them instead of relying on where the last command left it.
    static void seleziona(E& e, int riga) {
        e.grES->setRow(riga);
        e.grES->setCol(0);
    }
    // The answer for the holder dialog has to be ready before the command, because the command
    // opens that dialog and waits for it.
    void nuovo(E& e, const Scelta& s) {
        titolare(s);
        e.mnuNuovo_Click();
    }
    // Lists the direct children as "key=text" in tree order, so one comparison covers the keys,
    // the texts and the sequence. Without an argument it starts from the selected node, which must
    // exist.
    QStringList nodi(ui::Node* n = nullptr) {
        QStringList out;
        const auto figli = n ? n->childNodes() : albero->selectedItem()->childNodes();
        for (ui::Node* f : figli) out << f->key() + QLatin1Char('=') + f->text();
        return out;
    }
    // Reads the holders back from the database, not from the grid, as "7:ROSSI 1/2 01". There is
    // no filter on the package, so rows of other packages show up too, and a NULL column leaves
    // its place empty: a holder with nothing but a key reads "20: / ".
    QString soci() {
        QStringList righe;
        auto r = db->openRecordset(QStringLiteral("SELECT IDSocio, cognomeDenominazione, frazioneNumeratore, "
                                                  "frazioneDenominatore, codiceTipoDiritto FROM MODULO_INTS_SOCI ORDER BY IDSocio"),
                                   dao::dbOpenSnapshot);
        for (; !r->eof(); r->moveNext())
            righe << r->fields(0).value().toText() + QLatin1Char(':') + r->fields(1).value().toText() + QLatin1Char(' ') +
                         r->fields(2).value().toText() + QLatin1Char('/') + r->fields(3).value().toText() + QLatin1Char(' ') +
                         r->fields(4).value().toText();
        return righe.join(QStringLiteral(", "));
    }

    // Members are destroyed in reverse order, so this sequence too lets the row set and the tree
    // go before the image list.
    std::unique_ptr<ui::ImageList> immagini;
    std::unique_ptr<ui::TreeView> albero;
    dao::RecordsetPtr rs;
};

TEST_F(Editor, OpensOnThePackageWithItsHoldersInTheGrid) {
    apri([](E& e) {
        // The column holds '10000' and the box shows it with the thousands separator; the decimals
        // have a box of their own.
        EXPECT_EQ(e.txtValoreAzioni->text(), QStringLiteral("10.000"));
        EXPECT_EQ(e.cboTipoAzioni->text(), QStringLiteral("QU - Quote"));
        EXPECT_FALSE(e.txtNumeroAzioni->isEnabled());
        EXPECT_EQ(e.SSTab1->tab(), 0);
        // "&Ok" is enabled by the first change, so right after loading both the button and the
        // change flag must be off.
        EXPECT_FALSE(e.CmdConferma->isEnabled());
        EXPECT_FALSE(e.datiModificati);
        // One heading row and two holders.
        ASSERT_EQ(e.grES->rows(), 3);
        EXPECT_EQ(cella(e, 1, E::cCognome), QStringLiteral("ROSSI"));
        EXPECT_EQ(cella(e, 1, E::cDiritto), QStringLiteral("01 - PIENA PROPRIETA'"));
        EXPECT_EQ(cella(e, 1, E::cFrazione), QStringLiteral("1/2"));
        // The date is stored as 1980-01-01 and shown with the day first.
        EXPECT_EQ(cella(e, 1, E::cDataNascita), QStringLiteral("01/01/1980"));
        EXPECT_EQ(cella(e, 1, E::cSocio), QStringLiteral("7"));
        EXPECT_EQ(cella(e, 1, E::cRappresentante), QStringLiteral("X"));
        EXPECT_EQ(cella(e, 1, E::cDomVia), QStringLiteral("VIA ROMA"));
        EXPECT_EQ(cella(e, 1, E::cNormalizzazione), QStringLiteral("3"));
        // A NULL IQRiq3 comes into the grid as 0, not as an empty cell; holder 7 above has the
        // stored 3.
        EXPECT_EQ(cella(e, 2, E::cNormalizzazione), QStringLiteral("0"));
        // An empty state means that the row is as stored. The commands write N, M or C into this
        // cell, and combinations of them.
        EXPECT_TRUE(cella(e, 2, E::cStato).isEmpty());
        clic(e.cmdAnnulla);  // unchanged: no question
    });
}

// The editor's amounts take a comma typed in them on into their decimals.
TEST_F(Editor, ACommaInAnAmountGoesOnToItsDecimals) {
    apri([this](E& e) {
        // The box is emptied first, or the typed digits would join the 10.000 already in it.
        e.txtValoreAzioni->setText(QString());
        // The digits before the comma stay here as 6.000, the comma moves the typing to the
        // decimals, and 25 lands there.
        digitaTasti(*e.txtValoreAzioni, QStringLiteral("6000,25"));
        EXPECT_EQ(e.txtValoreAzioni->text(), QStringLiteral("6.000"));
        EXPECT_EQ(e.txtDecimali->text(), QStringLiteral("25"));
        e.TxtVersato->setText(QString());
        digitaTasti(*e.TxtVersato, QStringLiteral("6000,25"));
        EXPECT_EQ(e.TxtVersato->text(), QStringLiteral("6.000"));
        EXPECT_EQ(e.TxtDecVersato->text(), QStringLiteral("25"));
        // The amounts have changed, so the cancel button asks first. The answer must be queued
        // before the click that brings up the question.
        boxes->answer(ui::vbYes, QStringLiteral("Si è scelto di annullare le modifiche"));
        clic(e.cmdAnnulla);
    });
}

// An amount holds the digits its column keeps: a longer one pasted or typed
// is refused where it goes in, and "&Ok" writes what the box shows.
TEST_F(Editor, AnAmountLongerThanItsColumnIsRefusedWhereItIsPastedOrTyped) {
    apri([this](E& e) {
        // The whole text is selected so that the paste replaces it; with the old digits left in,
        // the result would be a mix of both.
        e.TxtVersato->setSelStart(0);
        e.TxtVersato->setSelLength(static_cast<int>(e.TxtVersato->text().size()));
        boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo 15 cifre."));
        // Of the twenty nines the first fifteen stay and the message reports the limit, so the box
        // never shows more than the column can take.
        uitest::paste(e.TxtVersato->editor(), QStringLiteral("99999999999999999999"));
        EXPECT_EQ(e.TxtVersato->text(), QStringLiteral("999.999.999.999.999"));
        boxes->answer(ui::vbOK, QStringLiteral("Il campo accetta al massimo 15 cifre."));
        // The box is full at fifteen digits, so a single key brings the same message and leaves
        // the text alone.
        digitaTasti(*e.TxtVersato, QStringLiteral("9"));
        EXPECT_EQ(e.TxtVersato->text(), QStringLiteral("999.999.999.999.999"));
        EXPECT_EQ(boxes->pending(), 0);
        // No answer is queued for this click: the save has to go through without any message,
        // which the count of two shown boxes confirms below.
        clic(e.CmdConferma);
        EXPECT_FALSE(e.loaded());
    });
    EXPECT_EQ(boxes->shown().size(), 2) << "no error on Ok";
    // The thousands separators belong to the display; the column gets the bare digits.
    EXPECT_EQ(testo(QStringLiteral("SELECT versato FROM MODULO_INTS_AZIONIQUOTE")), QStringLiteral("999999999999999"));
}

TEST_F(Editor, WithoutTheFormRowOrWithoutTheSinglePackageItDoesNotOpen) {
    // These calls go straight to OpenForm, since apri() would demand that a form opens. Form row 0
    // is turned down with a message even though the row set is good.
    boxes->answer(ui::vbOK, QStringLiteral("IDINTS non valorizzato!"));
    QString formato;
    E::OpenForm(0, rs, QStringLiteral("EURO"), true, *albero, formato, QStringLiteral("SR"));
    // No package 99 exists, so the row set is open but empty, and the editor stops for want of its
    // one row.
    auto vuoto = db->openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_AZIONIQUOTE WHERE IDPacchetto = 99"),
                                   dao::dbOpenDynaset);
    boxes->answer(ui::vbOK, QStringLiteral("Nessun pacchetto azionario trovato"));
    E::OpenForm(1, vuoto, QStringLiteral("EURO"), true, *albero, formato, QStringLiteral("SR"));
    EXPECT_TRUE(dialogs->modalForms().isEmpty());
}

TEST_F(Editor, TheGridStatesFollowTheCommands) {
    apri([this](E& e) {
        // Person 3 is VERDI LUCA. The new holder is added below the stored ones, in row 3, and
        // lives only in the grid until "&Ok".
        nuovo(e, Scelta{true, 3, QStringLiteral("05"), QStringLiteral("1/2")});
        ASSERT_EQ(e.grES->rows(), 4);
        EXPECT_EQ(cella(e, 3, E::cStato), QStringLiteral("N"));
        EXPECT_EQ(cella(e, 3, E::cCognome), QStringLiteral("VERDI"));
        EXPECT_EQ(cella(e, 3, E::cCodiceFiscale), QStringLiteral("VRDLCU90C10H501O"));
        EXPECT_EQ(cella(e, 3, E::cDiritto), QStringLiteral("05 - NUDA PROPRIETA'"));
        EXPECT_EQ(cella(e, 3, E::cPersona), QStringLiteral("3"));
        EXPECT_TRUE(e.CmdConferma->isEnabled());

        seleziona(e, 3);
        titolare([](frm_17_InserisciTitolare& d) {
            EXPECT_TRUE(d.cboPersona->text().startsWith(QStringLiteral("VERDI LUCA")));
            d.TxtTitolo->setText(QStringLiteral("01"));
            clic(d.cmdInserisci);
        });
        e.mnuModifica_Click();
        // The M is added to the N and does not replace it: the row has been changed, but it is
        // still one the database does not have.
        EXPECT_EQ(cella(e, 3, E::cStato), QStringLiteral("NM"));
        EXPECT_EQ(cella(e, 3, E::cDiritto), QStringLiteral("01 - PIENA PROPRIETA'"));

        seleziona(e, 2);
        // Deleting only marks the row. It stays in the grid, which is what makes the recovery
        // below possible.
        e.mnuCancella_Click();
        EXPECT_EQ(cella(e, 2, E::cStato), QStringLiteral("C"));
        seleziona(e, 2);
        // No holder dialog is prepared here: on a row marked C the command must stop at the
        // message.
        boxes->answer(ui::vbOK, QStringLiteral("Questo è un socio da cancellare."));
        e.mnuModifica_Click();
        seleziona(e, 2);
        // Recovery takes the C away, and a stored row without other changes is back to the empty
        // state. A second recovery finds no mark and only explains itself.
        e.mnuRecupera_Click();
        EXPECT_TRUE(cella(e, 2, E::cStato).isEmpty());
        seleziona(e, 2);
        boxes->answer(ui::vbOK, QStringLiteral("L'azione RECUPERA ha effetto solo"));
        e.mnuRecupera_Click();

        // The two answers go through both ways out: No leaves the editor open with its changes,
        // Yes closes it.
        boxes->answer(ui::vbNo, QStringLiteral("Si è scelto di annullare le modifiche"));
        clic(e.cmdAnnulla);
        EXPECT_TRUE(e.isVisible());
        boxes->answer(ui::vbYes, QStringLiteral("Si è scelto di annullare le modifiche"));
        clic(e.cmdAnnulla);
    });
    EXPECT_EQ(soci(), QStringLiteral("7:ROSSI 1/2 01, 8:BIANCHI 1/2 01"));
}

// The close box asks only with changes: No keeps the editor open, Yes closes
// it without writing and hands the caller's row set back closed and released.
TEST_F(Editor, TheCloseBoxAsksBeforeChangesAreLost) {
    apri([](E& e) {
        e.close();
        EXPECT_FALSE(e.loaded()) << "nothing changed: no question";
    });
    // Closing without changes must leave the row set usable, because the second opening needs it.
    ASSERT_TRUE(rs);
    apri([this](E& e) {
        nuovo(e, Scelta{true, 3, QStringLiteral("05"), QStringLiteral("1/2")});
        // Here the question is given in full with its line break; the later answer gives only its
        // first sentence.
        boxes->answer(ui::vbNo, QStringLiteral("Si è sicuri di voler chiudere la finestra di modifica soci?\rLe "
                                                "eventuali modifiche andranno perse!"));
        e.close();
        EXPECT_TRUE(e.isVisible());
        boxes->answer(ui::vbYes, QStringLiteral("Si è sicuri di voler chiudere la finestra di modifica soci?"));
        e.close();
        EXPECT_FALSE(e.loaded());
    });
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_EQ(soci(), QStringLiteral("7:ROSSI 1/2 01, 8:BIANCHI 1/2 01"));
    // The editor resets the caller's own pointer, so after a close that drops changes rs is null,
    // not merely closed.
    EXPECT_FALSE(rs) << "the caller finds its row set gone";
}

TEST_F(Editor, OkWritesThePackageAndEveryHolderChangeAndRewritesTheTree) {
    // A holder of another package with the highest key in the table. A new holder must get 21, the
    // next key after it, and row 20 itself must come through the save untouched.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto) VALUES (20, 5)"));
    apri([this](E& e) {
        e.txtValoreAzioni->setText(QStringLiteral("20000"));
        e.TxtVersato->setText(QStringLiteral("20000"));
        // BIANCHI's half is marked for deletion and VERDI takes 1/2, so the rows that count still
        // make 1/2 + 1/2 = 1 and "&Ok" accepts them.
        seleziona(e, 2);
        e.mnuCancella_Click();
        nuovo(e, Scelta{true, 3, QStringLiteral("01"), QStringLiteral("1/2")});
        seleziona(e, 1);
        titolare([](frm_17_InserisciTitolare& d) {
            // The seat takes the place of ROSSI's own domicile, so the save has to clear his
            // address columns as well as write the new text.
            d.ChkPressoSede->setValue(ui::vbChecked);
            clic(d.cmdInserisci);
        });
        e.mnuModifica_Click();
        EXPECT_EQ(cella(e, 1, E::cStato), QStringLiteral("M"));
        clic(e.CmdConferma);
        EXPECT_FALSE(e.loaded());
    });
    // The number of shares stays NULL for quotas; the IS NULL test comes back as 1.
    EXPECT_EQ(riga(QStringLiteral("SELECT nominali, versato, numeroAzioni IS NULL FROM MODULO_INTS_AZIONIQUOTE")),
              QStringLiteral("20000|20000|1"));
    // Holder 8 is gone, the stranger 20 is as empty as before, and VERDI has key 21.
    EXPECT_EQ(soci(), QStringLiteral("7:ROSSI 1/2 01, 20: / , 21:VERDI 1/2 01"));
    // The state is empty and IQRiq3 is NULL again: nothing of the old VIA ROMA address is left
    // beside the seat.
    EXPECT_EQ(riga(QStringLiteral("SELECT presso_altre_indic, pressoSede, stato, IQRiq3 IS NULL FROM "
                                  "MODULO_INTS_SOCI WHERE IDSocio = 7")),
              QStringLiteral("SEDE DELLA SOCIETA'|X||1"));
    EXPECT_EQ(rs->value(QStringLiteral("nominali")).toText(), QStringLiteral("20000")) << "the caller's row set is read again";
    EXPECT_EQ(albero->selectedItem()->text(),
              QStringLiteral("Pacchetto n.1: quote - per un valore di EURO 20.000,00"));
    // T8 has gone with its holder and T21 takes the second place, with the number in its text to
    // match. Both texts are new, so no "vecchio" remains.
    EXPECT_EQ(nodi(), (QStringList{
                          QStringLiteral("T7=Socio - 1: ROSSI MARIO in PIENA PROPRIETA' (01) per 1/2"),
                          QStringLiteral("T21=Socio - 2: VERDI LUCA in PIENA PROPRIETA' (01) per 1/2")}));
    EXPECT_EQ(nodi(albero->node(vb::Variant(QStringLiteral("T7")))),
              (QStringList{QStringLiteral("D7=Dati Anagrafici: CF RSSMRA80A01H501U - 01/01/1980 - M - Cittadinanza: I"),
                           QStringLiteral("E7=Legale Rappresentante: SI' - Domicilio: PRESSO SEDE")}));
}

// ---- refusals of "&Ok" -------------------------------------------------------------------------------

class ConfermaEditor;

// One refusal: the legal form the editor is opened with, a change that breaks the package, and a
// piece of the message that "&Ok" must answer with. The name becomes the end of the test's name.
struct RifiutoEditor {
    const char* nome;
    const char* forma;
    std::function<void(ConfermaEditor&, E&)> cambia;
    const char* messaggio;
};

// GoogleTest prints a failing parameter through this function; without it the output would be the
// raw bytes of the struct.
void PrintTo(const RifiutoEditor& r, std::ostream* os) { *os << r.nome; }

// The cases below are lambdas outside the class, so the protected helpers they call are made
// public here.
class ConfermaEditor : public Editor, public ::testing::WithParamInterface<RifiutoEditor> {
public:
    using Editor::nuovo;
    using Editor::seleziona;
    using Editor::titolare;
};

TEST_P(ConfermaEditor, RefusesAnInconsistentPackageAndWritesNothing) {
    const RifiutoEditor& r = GetParam();
    apri(
        [&](E& e) {
            // The change comes first, as it may open dialogs of its own; then the answer is
            // queued, and only then is "&Ok" clicked.
            r.cambia(*this, e);
            // The messages hold accented letters, so they are read as UTF-8, unlike the plain
            // ASCII names.
            boxes->answer(ui::vbOK, QString::fromUtf8(r.messaggio));
            clic(e.CmdConferma);
            EXPECT_TRUE(e.isVisible());
            boxes->answer(ui::vbYes, QStringLiteral("Si è scelto di annullare"));
            clic(e.cmdAnnulla);
        },
        QString::fromLatin1(r.forma));
    // Both tables are read, because a refusal must stop the write before the package row as well
    // as before the holders.
    EXPECT_EQ(soci(), QStringLiteral("7:ROSSI 1/2 01, 8:BIANCHI 1/2 01"));
    EXPECT_EQ(testo(QStringLiteral("SELECT versato FROM MODULO_INTS_AZIONIQUOTE")), QStringLiteral("10000"));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ConfermaEditor,
    ::testing::Values(
        RifiutoEditor{"SenzaVersato", "SR", [](ConfermaEditor&, E& e) { e.TxtVersato->setText(QString()); }, "Manca il Versato!"},
        RifiutoEditor{"SenzaDecimaliDelVersato", "SR", [](ConfermaEditor&, E& e) { e.TxtDecVersato->setText(QString()); },
                "Mancano i decimali del Versato!"},
        RifiutoEditor{"StessoSocioStessoDiritto", "SP",
                [](ConfermaEditor& t, E& e) {
                    // Versato is emptied too, yet the expected message is the one about the
                    // repeated holder: person 1 is ROSSI, already in row 1 with right 01.
                    e.TxtVersato->setText(QString());
                    t.nuovo(e, Scelta{true, 1, "01", "1/2"});
                },
                "ROSSI è indicata più volte con lo stesso tipo di diritto."},
        RifiutoEditor{"FrazioniSottoLUnita", "SR",
                [](ConfermaEditor& t, E& e) {
                    // A row marked for deletion no longer counts, so only ROSSI's 1/2 is left of
                    // the whole.
                    t.seleziona(e, 2);
                    e.mnuCancella_Click();
                },
                "non corrisponde all'unità"},
        RifiutoEditor{"NudaSenzaUsufrutto", "SR",
                [](ConfermaEditor& t, E& e) {
                    // ROSSI's full ownership of 1/2 and VERDI's bare ownership of 1/2 stand
                    // against no usufruct at all, so the comparison is 1/2 with 0.
                    t.seleziona(e, 2);
                    e.mnuCancella_Click();
                    t.nuovo(e, Scelta{true, 3, "05", "1/2"});
                },
                "NUDA PROPRIETA' non corrisponde a quella dei titoli in USUFRUTTO"},
        RifiutoEditor{"DueRappresentanti", "SR",
                [](ConfermaEditor& t, E& e) {
                    // ROSSI already carries the mark, so ticking the box for BIANCHI makes two
                    // representatives while the fractions stay right.
                    t.seleziona(e, 2);
                    t.titolare([](frm_17_InserisciTitolare& d) {
                        d.ChkRappr->setValue(ui::vbChecked);
                        QTest::mouseClick(d.cmdInserisci, Qt::LeftButton);
                    });
                    e.mnuModifica_Click();
                },
                "SOLO UN RAPPRESENTANTE PER PACCHETTO"}),
    [](const ::testing::TestParamInfo<RifiutoEditor>& i) { return std::string(i.param.nome); });

// A write that fails half-way takes back what it had done: the holder it had
// deleted is still stored and still in the tree, and the grid keeps its
// states for another attempt.
TEST_F(Editor, AFailedWriteLeavesTheDatabaseTheGridAndTheTreeAsTheyWere) {
    apri([this](E& e) {
        seleziona(e, 2);
        e.mnuCancella_Click();
        nuovo(e, Scelta{true, 3, QStringLiteral("01"), QStringLiteral("1/2")});
        // Eighty letters are more than the surname column takes. They are put straight into the
        // cell, past the holder dialog, so the error comes from the database in the middle of the
        // write.
        e.grES->setTextMatrix(3, E::cCognome, QString(80, QLatin1Char('V')));
        boxes->answer(ui::vbOK, QStringLiteral("3163"));
        clic(e.CmdConferma);
        EXPECT_TRUE(e.isVisible());
        // The marks must survive the failure, since the second click works from them: it has to
        // delete row 2 and insert row 3 all over again.
        EXPECT_EQ(cella(e, 2, E::cStato), QStringLiteral("C"));
        EXPECT_EQ(cella(e, 3, E::cStato), QStringLiteral("N"));

        e.grES->setTextMatrix(3, E::cCognome, QStringLiteral("VERDI"));
        clic(e.CmdConferma);
        EXPECT_FALSE(e.loaded());
    });
    // The key of the holder deleted in the same write is the next one.
    EXPECT_EQ(soci(), QStringLiteral("7:ROSSI 1/2 01, 8:VERDI 1/2 01"));
    // Row 1 was never changed, so its node keeps the old text: the save rewrites only the nodes of
    // changed holders. T8 is a new node for VERDI under the reused key 8.
    EXPECT_EQ(nodi(), (QStringList{QStringLiteral("T7=Socio - 1: vecchio"),
                                   QStringLiteral("T8=Socio - 2: VERDI LUCA in PIENA PROPRIETA' (01) per 1/2")}));
}

}  // namespace
