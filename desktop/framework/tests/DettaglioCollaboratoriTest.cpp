// The collaborators' detail laid over its panel, on the sample window with a
// second grid panel beside it: storing a collaborator alone or with other
// changes pending, the differences between windows, a refused or unwritten
// row, and the double click.

#include "desktop/framework/DettaglioCollaboratori.h"
#include "desktop/framework/tests/ModuloDiProva.h"

#include <QGridLayout>
#include <QLayout>

namespace {

const QString kDomanda = QStringLiteral("Ci sono altri Riquadri modificati. Desideri salvarli?");
const QString kAvvisoValidazione = QStringLiteral("I Risultati della validazione potrebbero non rispecchiare");

// The sample window (deeds on Grid(0)) with collaborators over the same child
// table: Grid(1), the detail fra(31) laid over the page with txt(6)
// (Descrizione) and txt(7) (Numero), Cmd(4) to Cmd(7), "Apri Dettaglio"
// Cmd(8); a description "VIETATO" is refused by the window's check.
class FinestraCollaboratori : public prova::FinestraProva {
public:
    explicit FinestraCollaboratori(const DettaglioCollaboratori::Dichiarazione& differenze) {
        QWidget* pagina = SSTab1->page(2);
        auto* pannello = new QWidget(pagina);
        pagina->layout()->addWidget(pannello);
        auto* g = new QGridLayout(pannello);
        g->addWidget(Grid.add(1, new ui::FlexGrid(pannello, 2, 3)), 0, 0, 1, 5);
        const char* const pulsanti[] = {"Aggiungi", "Cancella", "Salva dettaglio", "Chiudi dettaglio", "Apri Dettaglio"};
        for (int i = 0; i < 5; ++i)
            g->addWidget(Cmd.add(4 + i, new ui::CommandButton(pannello, QString::fromUtf8(pulsanti[i]))), 1, i);
        g->addWidget(pulsanteSvuota(3, pannello), 2, 4);
        ui::Frame* dettaglio = fra.add(31, new ui::Frame(pannello, QStringLiteral("Collaboratore")));
        auto* gd = new QGridLayout(dettaglio);
        gd->addWidget(txt.add(6, new ui::TextBox(dettaglio)), 0, 0);
        gd->addWidget(txt.add(7, new ui::TextBox(dettaglio)), 1, 0);
        gd->addWidget(txt.add(8, new ui::TextBox(dettaglio)), 2, 0);
        txt(8).setVisible(false);
        persone = new ui::ComboBox(dettaglio, ui::vbComboDropDownList);
        gd->addWidget(persone, 0, 1);
        g->addWidget(dettaglio, 3, 0, 1, 5);

        // The deeds' table, columns and panel, on controls of its own.
        PannelloGriglia p = griglie.front();
        p.griglia = &Grid(1);
        p.pulsanti = {&Cmd(4), &Cmd(5), &Cmd(6), &Cmd(7)};
        p.dettaglio = dettaglio;
        p.massimoRighe = 0;
        p.infoControl.clear();
        funzioniGUI::AggiungiInfoControllo(p.infoControl, &txt(6), p.tabella, 3, QStringLiteral("Descrizione"), false,
                                           false, -1, false);
        funzioniGUI::AggiungiInfoControllo(p.infoControl, &txt(7), p.tabella, 3, QStringLiteral("Numero"), false, false,
                                           -1, false);
        p.colonneDettaglio = {{1, &txt(6)}, {2, &txt(7)}};
        griglie.push_back(p);

        DettaglioCollaboratori::Dichiarazione d = differenze;
        d.apri = &Cmd(8);
        d.statoResidenza = &txt(8);
        d.persone = persone;
        d.schede = SSTab1;
        d.controllo = [this] {
            if (txt(6).text() != QLatin1String("VIETATO")) return true;
            ui::msgBox(QStringLiteral("Collaboratore non ammesso"), ui::vbExclamation);
            return false;
        };
        collaboratori.dichiara(griglie.back(), d);
    }

    ui::ComboBox* persone;
    bool erroreControlli = false;
    DettaglioCollaboratori collaboratori{*this, erroreControlli};

protected:
    void DopoLettura() override { collaboratori.azzera(); }
    void DopoCaricamento() override {
        if (collegato_) return;
        collegato_ = true;
        collaboratori.collega();
    }

private:
    bool collegato_ = false;
};

class Collaboratori : public prova::BaseModulo {
protected:
    void TearDown() override {
        w.reset();
        BaseModulo::TearDown();
    }
    // The window on the deeds' tab, the panels ticked as the user does.
    FinestraCollaboratori& apri(const DettaglioCollaboratori::Dichiarazione& differenze = {}) {
        creaStati();
        w = std::make_unique<FinestraCollaboratori>(differenze);
        w->OpenForm();
        w->SSTab1->setTab(2);
        return *w;
    }
    // A new collaborator typed into the detail.
    void nuovo(FinestraCollaboratori& f, const QString& descrizione) {
        f.Cmd(4).setValue(true);
        f.txt(6).setText(descrizione);
    }
    void seleziona(ui::FlexGrid& g, int riga) {
        g.setRow(riga);
        if (g.onSelChange) g.onSelChange();
    }
    bool chiesto() const {
        for (const auto& b : boxes->shown())
            if (b.request.prompt == kDomanda) return true;
        return false;
    }
    std::string denominazione() { return testo(QStringLiteral("SELECT Denominazione FROM MODULO_PROVA")).toStdString(); }

    std::unique_ptr<FinestraCollaboratori> w;
};

TEST_F(Collaboratori, AddingOpensTheDetailOverThePanelAndClosingEmptiesIt) {
    FinestraCollaboratori& f = apri();
    ASSERT_TRUE(f.fra(31).isHidden());
    f.Cmd(4).setValue(true);
    EXPECT_FALSE(f.fra(31).isHidden());
    EXPECT_TRUE(f.cmdCancellaRiquadro(3).isHidden());
    EXPECT_EQ(f.txt(8).text().toStdString(), "I");
    EXPECT_EQ(f.collaboratori.idSelezionato, 0);
    f.txt(6).setText(QStringLiteral("TERZO"));
    EXPECT_TRUE(f.collaboratori.modificato);
    EXPECT_FALSE(f.collaboratori.altreModifiche) << "the collaborator's edits are his own";
    f.Cmd(7).setValue(true);
    EXPECT_TRUE(f.fra(31).isHidden());
    EXPECT_FALSE(f.cmdCancellaRiquadro(3).isHidden());
    EXPECT_TRUE(f.txt(6).text().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2) << "nothing stored";
}

// With nothing else changed the store saves the whole window, or leaves it
// clean as a save that failed, as the window declares.
class CollaboratoreSolo : public Collaboratori, public ::testing::WithParamInterface<bool> {};

TEST_P(CollaboratoreSolo, IsStoredWithoutQuestions) {
    DettaglioCollaboratori::Dichiarazione d;
    d.salvaSenzaAltreModifiche = GetParam();
    FinestraCollaboratori& f = apri(d);
    nuovo(f, QStringLiteral("TERZO"));
    f.Cmd(6).setValue(true);
    EXPECT_TRUE(boxes->shown().isEmpty()) << boxes->shown().first().request.prompt.toStdString();
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA"), QStringLiteral("Descrizione = 'TERZO'")), 1);
    EXPECT_TRUE(f.fra(31).isHidden());
    EXPECT_FALSE(f.collaboratori.modificato);
    EXPECT_FALSE(f.datiModificati);
    EXPECT_EQ(f.scrittureConfermate, GetParam() ? 1 : 0) << "the window saved";
    EXPECT_EQ(f.erroreControlli, !GetParam());
}

INSTANTIATE_TEST_SUITE_P(Differenze, CollaboratoreSolo, ::testing::Bool());

// A change of the form row: the store asks whether the rest is saved too.
class AltreModifiche : public Collaboratori, public ::testing::WithParamInterface<int> {};

TEST_P(AltreModifiche, TheStoreAsksAboutTheOtherPanels) {
    const bool si = GetParam() == ui::vbYes;
    FinestraCollaboratori& f = apri();
    f.txt(0).setText(QStringLiteral("BIANCHI SPA"));
    nuovo(f, QStringLiteral("TERZO"));
    boxes->answer(GetParam(), kDomanda);
    if (!si) boxes->answer(ui::vbOK, kAvvisoValidazione);
    f.Cmd(6).setValue(true);
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().first().request.title.toStdString(), "Salvataggio dati Collaboratore");
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA"), QStringLiteral("Descrizione = 'TERZO'")), 1) << "stored either way";
    EXPECT_EQ(denominazione(), si ? "BIANCHI SPA" : "ROSSI SRL");
    EXPECT_EQ(f.datiModificati, !si);
    EXPECT_FALSE(f.erroreControlli);
}

INSTANTIATE_TEST_SUITE_P(Risposte, AltreModifiche, ::testing::Values(ui::vbYes, ui::vbNo));

// A deletion declined on the other panel counts as a change only where the
// window says so.
class CancellazioneRifiutata : public Collaboratori, public ::testing::WithParamInterface<bool> {};

TEST_P(CancellazioneRifiutata, CountsAsAChangeAsTheWindowDeclares) {
    DettaglioCollaboratori::Dichiarazione d;
    d.cancellaContaComeModifica = GetParam();
    d.salvaSenzaAltreModifiche = true;
    FinestraCollaboratori& f = apri(d);
    seleziona(f.Grid(0), 1);
    boxes->answer(ui::vbNo, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.Cmd(1).setValue(true);
    nuovo(f, QStringLiteral("TERZO"));
    if (GetParam()) boxes->answer(ui::vbYes, kDomanda);
    f.Cmd(6).setValue(true);
    EXPECT_EQ(chiesto(), GetParam());
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 3) << "stored, and nothing deleted";
    EXPECT_EQ(f.scrittureConfermate, 1);
}

INSTANTIATE_TEST_SUITE_P(Differenze, CancellazioneRifiutata, ::testing::Bool());

// A row the window's check refuses shows only the check's box; a row the
// binding does not write tells so after the binding's own box.
TEST_F(Collaboratori, ARefusedOrUnwrittenRowStaysOpen) {
    FinestraCollaboratori& f = apri();
    nuovo(f, QStringLiteral("VIETATO"));
    boxes->answer(ui::vbOK, QStringLiteral("Collaboratore non ammesso"));
    f.Cmd(6).setValue(true);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_FALSE(f.fra(31).isHidden());

    f.txt(6).setText(QString(45, QLatin1Char('X')));
    boxes->answer(ui::vbOK, QStringLiteral("Il campo è troppo piccolo"));
    boxes->answer(ui::vbOK, QStringLiteral("Si è verificato un problema nel salvataggio dei dati."));
    f.Cmd(6).setValue(true);
    ASSERT_EQ(boxes->shown().size(), 3);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Errore di formato");
    EXPECT_FALSE(f.fra(31).isHidden());
    EXPECT_EQ(conta(QStringLiteral("FIGLIO_PROVA")), 2);
}

// A double click opens the collaborator chosen and no other panel's row; a
// row marked deleted does not open.
TEST_F(Collaboratori, ADoubleClickOpensTheCollaboratorChosen) {
    FinestraCollaboratori& f = apri();
    const PannelloGriglia& atti = f.pannelliGriglia().front();
    const long attiPrima = atti.modalita;
    seleziona(f.Grid(1), 2);
    EXPECT_TRUE(f.fra(31).isHidden());
    EXPECT_EQ(f.collaboratori.idSelezionato, 2);
    f.Grid(1).onDblClick = [&f] { f.collaboratori.doppioClic(); };
    f.Grid(1).onDblClick();
    EXPECT_FALSE(f.fra(31).isHidden());
    EXPECT_EQ(f.txt(6).text().toStdString(), "SECONDA");
    EXPECT_TRUE(f.Cmd(7).enabled());
    EXPECT_EQ(atti.modalita, attiPrima);
    f.Cmd(7).setValue(true);

    seleziona(f.Grid(1), 1);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.Cmd(5).setValue(true);
    f.Grid(1).onDblClick();
    EXPECT_TRUE(f.fra(31).isHidden());
}

}  // namespace
