// The "Importa Note" link of each share window: the notes archive opened
// with the window's origin, the chosen note put in place of the note box's
// text, and nothing changed when no note is chosen.

#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/wizards/frm_16_WizPacchetto.h"
#include "desktop/wizards/frm_18_ModificaPacchetto.h"
#include "desktop/wizards/frm_22_WizTrasferimento.h"
#include "desktop/wizards/frm_23_ModificaTrasferimenti.h"
#include "desktop/wizards/frm_24_WizSociEntratiUsciti.h"
#include "desktop/wizards/frm_26_WizGruppiSocietari.h"
#include "desktop/wizards/tests/Anagrafe.h"
#include "platform/ui/ImageList.h"
#include "platform/vb/Errore.h"

#include <functional>
#include <memory>

namespace {

// Runs one scenario against six windows: a note picked through the notes link must replace the
// text of the note box. A row gives the window's name, the origin it must hand to the archive and
// a function that opens it. The test puts its own function in the shared apriArchivioNote entry
// point and registers a driver for the modal window, then calls apri, which runs the driver while
// the window is up. Both must be in place before apri is called, because the clicks happen inside
// that call.
struct Finestra {
    const char* nome;
    const char* origine;
    // Opens the window, modal, on the sample filing's rows.
    std::function<void(dao::Database& db)> apri;
    // The question its closing asks with data typed (answered Yes), if any.
    const char* chiusura = nullptr;
};

// GoogleTest finds this overload by argument type and prints the window's name for a failing row,
// instead of the bytes of the struct.
void PrintTo(const Finestra& f, std::ostream* os) { *os << f.nome; }

class NoteWizard : public provawiz::Anagrafe, public ::testing::WithParamInterface<Finestra> {
protected:
    // The entry point outlives the test, while the function put there refers to the test's local
    // variables, so it is emptied before another test can reach it.
    void TearDown() override {
        puntiDiIngressoModuli().apriArchivioNote = nullptr;
        Anagrafe::TearDown();
    }
};

TEST_P(NoteWizard, TheLinkPutsTheChosenNoteInTheNoteBox) {
    const Finestra& f = GetParam();
    // The archive function below hands back an ID alone, so the window has to fetch this
    // description by itself.
    esegui(QStringLiteral("INSERT INTO ARCHIVIO_NOTE (ID, descrizione) VALUES (77, 'PATTO DI PRELAZIONE')"));
    QStringList origini;
    long scelta = 0;
    // Plays the archive window: it records the origin and writes scelta to id. scelta is captured
    // by reference, so changing it between the two clicks changes the answer: 0 for no choice,
    // then 77 for the row inserted above.
    puntiDiIngressoModuli().apriArchivioNote = [&](long& id, const QString& origine) {
        origini << origine;
        id = scelta;
    };
    // Set by the driver, so that the test fails if the window does not open and the expectations
    // inside the lambda do not run.
    bool guidata = false;
    dialogs->driveModal(QString::fromLatin1(f.nome), [&](ui::Form& w) {
        guidata = true;
        // The first link of the window: a single one, or element 0 of its array.
        ui::Label* collegamento = nullptr;
        // Index -1 asks for a control outside any array and throws when lblNote is an array; index
        // 0 then gives its first element.
        try {
            collegamento = dynamic_cast<ui::Label*>(w.control(QStringLiteral("lblNote"), -1));
        } catch (const vb::Errore&) {
            collegamento = dynamic_cast<ui::Label*>(w.control(QStringLiteral("lblNote"), 0));
        }
        auto* nota = dynamic_cast<ui::TextBox*>(w.control(QStringLiteral("txtNote"), -1));
        ASSERT_TRUE(collegamento && nota);
        EXPECT_EQ(collegamento->caption(), QStringLiteral("Importa Note"));
        EXPECT_EQ(collegamento->toolTipText(), QStringLiteral("Click per importare una nota"));
        // Text already in the box tells the outcomes apart: it must stay after an answer of 0 and
        // vanish after 77, not be added to.
        nota->setText(QStringLiteral("SCRITTA A MANO"));
        collegamento->onClick();  // no note chosen
        EXPECT_EQ(nota->text(), QStringLiteral("SCRITTA A MANO"));
        scelta = 77;
        collegamento->onClick();
        EXPECT_EQ(nota->text(), QStringLiteral("PATTO DI PRELAZIONE")) << "in place of what the box held";
        // The question comes up during unload, so its answer has to be queued first.
        if (f.chiusura) boxes->answer(ui::vbYes, QString::fromUtf8(f.chiusura));
        w.unload();
    });
    f.apri(*db);
    EXPECT_TRUE(guidata);
    EXPECT_EQ(dialogs->pending(), 0);
    // Two clicks give two entries: the archive is opened with the same origin whether or not a
    // note is then chosen.
    EXPECT_EQ(origini, (QStringList{QString::fromLatin1(f.origine), QString::fromLatin1(f.origine)}));
}

// The window names double as test names, which must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Finestre, NoteWizard,
    ::testing::Values(
        Finestra{"frm_16_WizPacchetto", "IntS",
                 [](dao::Database&) {
                     frm_16_WizPacchetto::OpenfrmWizPacchetto(1, true, QStringLiteral("E"), false, false,
                                                              QStringLiteral("SR"));
                 }},
        Finestra{"frm_18_ModificaPacchetto", "18",
                 [](dao::Database& db) {
                     db.execute(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, "
                                               "nominali, nominaliDecimali, CodiceTipoAzioni) VALUES (4, 1, '10000', "
                                               "'00', 'QU')"));
                     // Declared before the tree that receives its address, so that it is destroyed
                     // after the tree.
                     ui::ImageList immagini(nullptr, QStringLiteral("ImageList1"));
                     QPixmap quadro(16, 16);
                     quadro.fill(Qt::blue);
                     immagini.add(ui::Picture(quadro), QStringLiteral("pacchetto"));
                     ui::TreeView albero(nullptr);
                     albero.setImageList(&immagini);
                     // The node is selected before opening, because OpenForm receives the tree and
                     // no separate node.
                     albero.setSelectedItem(albero.addNode(QStringLiteral("P4"), QStringLiteral("Pacchetto n.1: quote"),
                                                           vb::Variant(QStringLiteral("pacchetto"))));
                     auto rs = db.openRecordset(
                         QStringLiteral("SELECT * FROM MODULO_INTS_AZIONIQUOTE WHERE IDPacchetto = 4"), dao::dbOpenDynaset);
                     QString formato = QStringLiteral("#,##0.00");
                     frm_18_ModificaPacchetto::OpenForm(1, rs, QStringLiteral("EURO"), true, albero, formato,
                                                        QStringLiteral("SR"));
                 }},
        Finestra{"frm_22_WizTrasferimento", "IntS",
                 [](dao::Database&) {
                     QString nomeID = QStringLiteral("IDModulo_INTS"), forma = QStringLiteral("SR"),
                             origine = QStringLiteral("14");
                     long id = 1, ultimo = 0;
                     bool quote = true;
                     frm_22_WizTrasferimento::OpenfrmWizTrasferimento(nomeID, id, forma, quote, origine, 2, ultimo,
                                                                      QString());
                 }},
        Finestra{"frm_23_ModificaTrasferimenti", "IntS",
                 [](dao::Database& db) {
                     db.execute(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, data, "
                                               "codiceTipoTrasferimento, valutaEuro, altraValuta) VALUES (5, 1, "
                                               "'2024-03-15', '01', True, False)"));
                     auto rs = db.openRecordset(QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDTrasferimento = 5"),
                                                dao::dbOpenDynaset);
                     bool quote = true;
                     QString modello = QStringLiteral("INTS");
                     frm_23_ModificaTrasferimenti::OpenForm(rs, quote, modello, QStringLiteral("SR"));
                 }},
        Finestra{"frm_24_WizSociEntratiUsciti", "IntS",
                 [](dao::Database&) {
                     // The same arguments that guida(0) passes in the tests of this window, those
                     // of a new declaration.
                     frm_24_WizSociEntratiUsciti::OpenfrmWizSociEntratiUsciti(0, true, false, nullptr, 0, 1);
                 }},
        Finestra{"frm_26_WizGruppiSocietari", "IntS",
                 [](dao::Database&) {
                     long id = 1;
                     bool modifica = false;
                     frm_26_WizGruppiSocietari::OpenfrmWizGruppi(id, modifica);
                 },
                 "Non portando a termine la fase corrente"}),
    [](const ::testing::TestParamInfo<Finestra>& i) { return std::string(i.param.nome); });

}  // namespace
