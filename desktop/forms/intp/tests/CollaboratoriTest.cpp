// Section AC's collaborators: the detail laid over the tab, its checks, the
// save of the whole form that follows a stored collaborator, and the
// closing of the detail.

#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/forms/intp/tests/BaseIntP.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QTest>

namespace {

using provaintp::BaseIntP;
using provaintp::kCfRossi;

const char* const kDomandaAltri = "Ci sono altri Riquadri modificati. Desideri salvarli?";
const char* const kAvvisoValidazione = "I Risultati della validazione potrebbero non rispecchiare la realtà del modello!";

class CollaboratoriIntP : public BaseIntP {
protected:
    frm_13_ModuloIntP_modifica& apri() {
        f = &mostra<frm_13_ModuloIntP_modifica>(2);
        f->SSTab->setTab(9);
        return *f;
    }
    void nuovo(const QString& cognome, const QString& nome) {
        premi(f->cmd_AC_Aggiungi);
        digita(f->txt(82), cognome);
        digita(f->txt(83), nome);
    }
    long collaboratori(const QString& condizione = QString()) {
        return conta(QStringLiteral("G_COLLAB_TITOLARE_SOCIO"),
                     QStringLiteral("IDMODULO_INTP = 10") +
                         (condizione.isEmpty() ? QString() : QStringLiteral(" AND ") + condizione));
    }
    void unoMemorizzato() {
        esegui(QStringLiteral("INSERT INTO G_COLLAB_TITOLARE_SOCIO (IDCollaboratore, IDMODULO_INTP, Cognome, Nome) "
                              "VALUES (1, 10, 'NERI', 'LUCA')"));
    }
    frm_13_ModuloIntP_modifica* f = nullptr;
};

TEST_F(CollaboratoriIntP, ANewCollaboratorOpensOverTheTabItalianWithThePersonsOffered) {
    apri();
    EXPECT_FALSE(f->Fra(9).visible());
    premi(f->cmd_AC_Aggiungi);
    EXPECT_TRUE(f->Fra(9).visible());
    EXPECT_FALSE(f->Frm(2).visible());
    EXPECT_FALSE(f->Frm(3).visible());
    EXPECT_FALSE(f->cmdCancellaRiquadro(33).visible());
    EXPECT_EQ(f->txtStato(9).text().toStdString(), "I");
    EXPECT_EQ(f->CmbAnagraficaAC->listCount(), 2);
    EXPECT_EQ(f->CmbAnagraficaAC->listIndex(), -1);
}

// "Aggiungi" clicked in the window the user works in leaves the cursor in the
// new collaborator's surname: what is typed next lands there, not on the
// check box that follows the hidden button.
TEST_F(CollaboratoriIntP, AggiungiLeavesTheCursorInTheSurname) {
    apri();
    uitest::showActive(f);
    premi(f->cmd_AC_Aggiungi);
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr);
    QTest::keyClicks(fuoco, QStringLiteral("VERDI MARIA"));
    EXPECT_EQ(f->txt(82).text().toStdString(), "VERDI MARIA");
    EXPECT_EQ(f->ChkValidazione->value(), 0) << "Validazione Immediata left as it was";
}

// With nothing else changed, "Salva dettaglio" stores the collaborator and
// saves the form without a question; the declaration comes back.
TEST_F(CollaboratoriIntP, AStoredCollaboratorSavesTheFormWithoutAQuestion) {
    apri();
    nuovo(QStringLiteral("NERI"), QStringLiteral("LUCA"));
    premi(f->cmd_AC_Salva);
    EXPECT_EQ(collaboratori(QStringLiteral("Cognome = 'NERI' AND Nome = 'LUCA'")), 1);
    EXPECT_FALSE(f->datiModificati);
    EXPECT_FALSE(f->Fra(9).visible());
    EXPECT_TRUE(f->Frm(2).visible());
    EXPECT_TRUE(f->cmdCancellaRiquadro(33).visible());
    EXPECT_EQ(f->Grid(5).rows(), 2);
    EXPECT_EQ(f->txt(82).text().toStdString(), "") << "the detail is emptied";
}

// Other changes: the question; No keeps the collaborator stored, the rest
// unsaved and the rows marked deleted still marked; Yes saves them.
TEST_F(CollaboratoriIntP, OtherChangesAreSavedWithTheCollaboratorOnlyWhenTheUserSaysSo) {
    unoMemorizzato();
    apri();
    ui::FlexGrid& g = f->Grid(5);
    g.setRow(1);
    g.onSelChange();
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    premi(f->cmd_AC_Cancella);
    digita(*f->txtCodINPS, QStringLiteral("12345678"));

    nuovo(QStringLiteral("GIALLI"), QStringLiteral("ANNA"));
    boxes->answer(ui::vbNo, QString::fromUtf8(kDomandaAltri));
    boxes->answer(ui::vbOK, QString::fromUtf8(kAvvisoValidazione));
    premi(f->cmd_AC_Salva);
    EXPECT_EQ(collaboratori(), 2) << "the new one stored, the deleted one still there";
    EXPECT_TRUE(valore(QStringLiteral("SELECT ac_codAziendaINPS FROM MODULO_INTP")).isNull());
    EXPECT_TRUE(f->datiModificati);
    ASSERT_EQ(g.rows(), 3);
    int segnate = 0;
    for (int r = 1; r < g.rows(); ++r) segnate += g.textMatrix(r, 0) == QLatin1String("X");
    EXPECT_EQ(segnate, 1) << "the queued deletion is still marked";

    nuovo(QStringLiteral("BLU"), QStringLiteral("PIA"));
    boxes->answer(ui::vbYes, QString::fromUtf8(kDomandaAltri));
    premi(f->cmd_AC_Salva);
    EXPECT_EQ(collaboratori(), 2) << "NERI deleted, GIALLI and BLU stored";
    EXPECT_EQ(collaboratori(QStringLiteral("Cognome = 'NERI'")), 0);
    EXPECT_EQ(testo(QStringLiteral("SELECT ac_codAziendaINPS FROM MODULO_INTP")).toStdString(), "12345678");
    EXPECT_FALSE(f->datiModificati);
}

struct CodiceCollaboratore {
    const char* nome;
    const char* codice;
    const char* nascita;
    const char* messaggio;
};

void PrintTo(const CodiceCollaboratore& c, std::ostream* os) { *os << c.nome; }

class CodiciCollaboratore : public CollaboratoriIntP, public ::testing::WithParamInterface<CodiceCollaboratore> {};

// A tax code needs the birth date and must match the person; the detail
// stays open with the data as typed.
TEST_P(CodiciCollaboratore, AWrongTaxCodeKeepsTheDetailOpen) {
    const CodiceCollaboratore& c = GetParam();
    apri();
    nuovo(QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    digita(f->txt(84), QString::fromLatin1(c.codice));
    if (*c.nascita) digita(f->Dtp(36), QString::fromLatin1(c.nascita));
    f->SSTab->setTab(0);
    f->SSTab->setTab(9);
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    premi(f->cmd_AC_Salva);
    EXPECT_EQ(collaboratori(), 0);
    EXPECT_TRUE(f->Fra(9).visible());
    EXPECT_TRUE(f->cmd_AC_Salva->enabled());
    EXPECT_EQ(f->txt(84).text().toStdString(), c.codice);
    EXPECT_EQ(f->SSTab->tab(), 9);
}

const CodiceCollaboratore kCodici[] = {
    {"WithoutBirthDate", "RSSMRA80A01H501U", "", "Inserire la data di nascita"},
    {"NotThePersons", "VRDGPP75C15H501P", "01/01/1980", "Codice fiscale errato."},
};

INSTANTIATE_TEST_SUITE_P(Codici, CodiciCollaboratore, ::testing::ValuesIn(kCodici),
                         [](const ::testing::TestParamInfo<CodiceCollaboratore>& i) { return std::string(i.param.nome); });

TEST_F(CollaboratoriIntP, TheRightTaxCodeIsStored) {
    apri();
    nuovo(QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    digita(f->Dtp(36), QStringLiteral("01/01/1980"));
    scegli(f->cmbSesso(1), QStringLiteral("M"));
    digita(f->txt(84), kCfRossi);
    premi(f->cmd_AC_Salva);
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceFiscale FROM G_COLLAB_TITOLARE_SOCIO")), kCfRossi);
}

// "Chiudi dettaglio" drops the edits; the next save of the form does not
// store the collaborator.
TEST_F(CollaboratoriIntP, ClosingTheDetailDropsItsEdits) {
    unoMemorizzato();
    apri();
    ui::FlexGrid& g = f->Grid(5);
    g.setRow(1);
    g.onSelChange();
    premi(f->cmdDettagli);
    EXPECT_TRUE(f->Fra(9).visible());
    EXPECT_EQ(f->txt(82).text().toStdString(), "NERI");
    digita(f->txt(83), QStringLiteral("MARCO"));
    premi(f->cmd_AC_Annulla);
    EXPECT_FALSE(f->Fra(9).visible());
    EXPECT_TRUE(f->Frm(2).visible());
    EXPECT_EQ(f->txt(82).text().toStdString(), "");
    EXPECT_FALSE(f->cmdDettagli->enabled());
    digita(*f->txtCodINPS, QStringLiteral("12345678"));
    premi(f->cmd_Salva);
    EXPECT_EQ(testo(QStringLiteral("SELECT Nome FROM G_COLLAB_TITOLARE_SOCIO")).toStdString(), "LUCA");
    EXPECT_EQ(testo(QStringLiteral("SELECT ac_codAziendaINPS FROM MODULO_INTP")).toStdString(), "12345678");
}

// "&Applica" with a collaborator open stores it with the form once: the
// collaborator's own save of the form is not started again from within.
TEST_F(CollaboratoriIntP, ApplicaWithACollaboratorOpenStoresBothOnce) {
    apri();
    digita(*f->txtCodINPS, QStringLiteral("12345678"));
    nuovo(QStringLiteral("NERI"), QStringLiteral("LUCA"));
    premi(f->cmd_Salva);
    EXPECT_EQ(collaboratori(), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT ac_codAziendaINPS FROM MODULO_INTP")).toStdString(), "12345678");
    EXPECT_FALSE(f->datiModificati);
    EXPECT_EQ(boxes->pending(), 0);
}

// A wrong collaborator's tax code stops "&Applica": nothing of the form is
// stored and the detail stays open.
TEST_F(CollaboratoriIntP, ApplicaStopsOnTheOpenCollaboratorsWrongTaxCode) {
    apri();
    digita(*f->txtCodINPS, QStringLiteral("12345678"));
    nuovo(QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    digita(f->txt(84), QStringLiteral("VRDGPP75C15H501P"));
    digita(f->Dtp(36), QStringLiteral("01/01/1980"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    premi(f->cmd_Salva);
    EXPECT_EQ(collaboratori(), 0);
    EXPECT_TRUE(valore(QStringLiteral("SELECT ac_codAziendaINPS FROM MODULO_INTP")).isNull());
    EXPECT_TRUE(f->Fra(9).visible());
    EXPECT_TRUE(f->datiModificati);
}

}  // namespace
