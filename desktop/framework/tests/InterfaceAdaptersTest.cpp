// Binding records, their conversion into descriptors and the round trip of
// a form row through the program-wide values.

#include "core/common/Globali.h"
#include "desktop/framework/InterfaceAdapters.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

namespace {

// The three boxes are children of w's body, which deletes them; w is declared first because the
// initialisers below it call w.body().
class Adattatori : public uitest::UiTest {
protected:
    ui::Form w{QStringLiteral("frm_Prova")};
    ui::TextBox* nome = new ui::TextBox(w.body());
    ui::TextBox* importo = new ui::TextBox(w.body());
    ui::CheckBox* spunta = new ui::CheckBox(w.body());
};

TEST_F(Adattatori, RecordsAreWrittenAtAnIndexOrAppended) {
    // The list starts with one record already filled in part, to show what AggiungiInfoControllo
    // keeps of it: name, length and the campoIMF flag.
    ListaInfoControlli lista(1);
    lista[0].nomeControllo = QStringLiteral("txtNome");
    lista[0].maxlenght = 12;
    lista[0].campoIMF = true;
    // The argument before the last is the position: 0 writes into the record that is there and -1
    // appends, so the list goes from one record to two.
    funzioniGUI::AggiungiInfoControllo(lista, nome, QStringLiteral("T"), 3, QStringLiteral("Nome"), true, false, 0, false);
    funzioniGUI::AggiungiInfoControllo(lista, importo, QStringLiteral("T"), 4, QStringLiteral("Importo"), false, true, -1, false);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].controllo, nome);
    EXPECT_EQ(lista[0].nomeControllo.toStdString(), "txtNome");
    EXPECT_EQ(lista[0].maxlenght, 12);
    EXPECT_TRUE(lista[0].campoIMF) << "a False flag leaves the record's value";
    EXPECT_TRUE(lista[0].Obbligatorio);
    EXPECT_EQ(lista[1].coordY, 4);
    EXPECT_TRUE(lista[1].formattazioneMigliaia);
    EXPECT_EQ(lista[1].nomeCampoRiferimento.toStdString(), "Importo");
    // Position 5 lies outside a list of two, and the call raises error 9, Visual Basic's subscript
    // out of range.
    EXPECT_EQ(testsupport::errorOf([&] {
                  funzioniGUI::AggiungiInfoControllo(lista, nome, QStringLiteral("T"), 1, QStringLiteral("X"), false,
                                                     false, 5, false);
              }),
              9);
}

TEST_F(Adattatori, ConversionCopiesEveryFieldIntoDistinctDescriptors) {
    ListaInfoControlli lista(3);
    lista[0] = InfoControl{nome, QStringLiteral("a"), true, false, true, QStringLiteral("T1"), QStringLiteral("C1"), 5, 30};
    lista[1] = InfoControl{importo, QStringLiteral("b"), false, true, false, QStringLiteral("T2"), QStringLiteral("C2"), 66, 0};
    lista[2] = InfoControl{nullptr, QStringLiteral("c"), false, false, false, QStringLiteral("T3"), QStringLiteral("C3"), 0, 0};
    // The third record has no control, and its descriptor raises this box while the list is
    // converted. The answer is queued first, and the conversion still fills the rest of that
    // descriptor, as C3 shows.
    boxes->answer(ui::vbOK, QStringLiteral("Parametro val di tipo non corretto [Control]"));
    newZelvoDll3::ListaInfoControl d;
    InterfaceAdapters::ConvertiInfoControl(lista, d);
    ASSERT_EQ(d.size(), 3u);
    // One descriptor reused for all the records would leave them all showing the last one's
    // values.
    EXPECT_NE(d[0], d[1]);
    EXPECT_EQ(d[0]->controllo(), nome);
    EXPECT_TRUE(d[0]->Obbligatorio());
    EXPECT_TRUE(d[0]->campoIMF());
    EXPECT_EQ(d[0]->maxlenght(), 30);
    EXPECT_EQ(d[0]->nomeControllo().toStdString(), "a");
    EXPECT_TRUE(d[1]->formattazioneMigliaia());
    EXPECT_EQ(d[1]->coordY(), 66);
    EXPECT_EQ(d[1]->nomeTabellaRiferimento().toStdString(), "T2");
    EXPECT_EQ(d[2]->controllo(), nullptr);
    EXPECT_EQ(d[2]->nomeCampoRiferimento().toStdString(), "C3");
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "clsInfoControl.controllo");
}

TEST_F(Adattatori, AFormRowTravelsThroughTheProgramWideValues) {
    support::FreshDatabase db(QStringLiteral(R"(
CREATE TABLE PRATICHE (IDPratica LONG PRIMARY KEY, codiceZelvo TEXT(8), Stato SHORT, IDPostazione TEXT(50),
  configurazione TEXT(255));
CREATE TABLE MODULI_X_PRATICHE (IDPratica LONG, IDModulo LONG, codiceModulo TEXT(2), ModuloBase BIT, TipoModulo LONG);
CREATE TABLE MODULO_T (IDModulo LONG, Nome TEXT(20), Importo LONG, Spunta BIT);
INSERT INTO PRATICHE (IDPratica, codiceZelvo, Stato) VALUES (3, 'AAAA1111', 30);
INSERT INTO PRATICHE (IDPratica, codiceZelvo, Stato) VALUES (4, 'BBBB2222', 30);
)"));
    GlobaliDiProva g;
    g->dbZelvo = db.handle();
    // Row 4 is the current one of the two, so the save has to find it by this number; the Stato,
    // IDPostazione and configurazione read back below come from it.
    g->idPraticaCorrente = 4;
    g->idPostazione = QStringLiteral("PC7");
    g->fileINI = QStringLiteral("C:\\z\\LIB\\ufficio.ini");
    g->percorsoProgramma = db.folder();

    ListaInfoControlli lista(1);
    funzioniGUI::AggiungiInfoControllo(lista, nome, QStringLiteral("MODULO_T"), 1, QStringLiteral("Nome"), true, false, 0, false);
    funzioniGUI::AggiungiInfoControllo(lista, importo, QStringLiteral("MODULO_T"), 1, QStringLiteral("Importo"), true, true, -1, false);
    funzioniGUI::AggiungiInfoControllo(lista, spunta, QStringLiteral("MODULO_T"), 1, QStringLiteral("Spunta"), true, false, -1, false);
    nome->setText(QStringLiteral("bianchi"));
    importo->setText(QStringLiteral("2.500"));
    spunta->setValue(ui::vbChecked);
    // The key 0 stands for a row not yet stored: MODULO_T is empty, the save adds one, and the
    // reading below finds it under key 1.
    ASSERT_TRUE(InterfaceAdapters::SalvaGUI(lista, QStringLiteral("IDModulo"), 0, QString()));
    auto rs = db.db().openRecordset(QStringLiteral("SELECT Stato, IDPostazione, configurazione FROM PRATICHE WHERE IDPratica = 4"));
    EXPECT_EQ(rs->value(QStringLiteral("Stato")).toLong(), 20);
    EXPECT_EQ(rs->value(QStringLiteral("IDPostazione")).toString().toStdString(), "PC7");
    // Of the path in fileINI the row keeps the file name without its folders.
    EXPECT_EQ(rs->value(QStringLiteral("configurazione")).toString().toStdString(), "ufficio.ini");

    // The controls are emptied so that what they show next can only come from the stored row. The
    // amount went in as 2.500 with its thousands point and comes back as 2500, the name in
    // capitals.
    nome->setText(QString());
    importo->setText(QString());
    spunta->setValue(ui::vbUnchecked);
    ASSERT_TRUE(InterfaceAdapters::LeggiGUI(lista, QStringLiteral("IDModulo"), 1, true));
    EXPECT_EQ(nome->text().toStdString(), "BIANCHI");
    EXPECT_EQ(importo->text().toStdString(), "2500");
    EXPECT_EQ(spunta->value(), ui::vbChecked);
}

}  // namespace
