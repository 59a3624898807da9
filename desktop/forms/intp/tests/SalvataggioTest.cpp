// "&Applica" of the INT P change window: the checks before the row is
// written with their messages, the rows still open in the sections, the
// queued deletions that wait for a save that goes through, and the
// read-only filing.

#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/forms/intp/tests/BaseIntP.h"

#include <QTest>

#include <functional>

namespace {

using provaintp::BaseIntP;
using provaintp::kCfRossi;

class SalvataggioIntP : public BaseIntP {
protected:
    frm_13_ModuloIntP_modifica& apri(int tipo = 2) {
        f = &mostra<frm_13_ModuloIntP_modifica>(tipo);
        return *f;
    }
    void persona() {
        clicca(&f->Opt(0));
        digita(f->txt(1), QStringLiteral("ROSSI"));
        digita(f->txt(2), QStringLiteral("MARIO"));
        scegli(f->cmb1(0), QStringLiteral("M"));
    }
    QString colonna(const char* nome) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(nome) +
                     QStringLiteral(" FROM MODULO_INTP WHERE IDMODULO_INTP = 10"));
    }
    frm_13_ModuloIntP_modifica* f = nullptr;
};

// ---- The tax code of panel 1 ------------------------------------------------------------

struct CodiceRiquadro1 {
    const char* nome;
    bool persona;
    const char* codice;
    const char* nascita;
    const char* verifica;   // the tax-code check's own message first, or nullptr
    const char* messaggio;  // nullptr: stored
};

void PrintTo(const CodiceRiquadro1& c, std::ostream* os) { *os << c.nome; }

class CodiciRiquadro1 : public SalvataggioIntP, public ::testing::WithParamInterface<CodiceRiquadro1> {};

TEST_P(CodiciRiquadro1, ThePanelOneTaxCodeIsCheckedBeforeTheRowIsWritten) {
    const CodiceRiquadro1& c = GetParam();
    apri();
    if (c.persona) {
        persona();
        if (*c.nascita) digita(f->Dtp(0), QString::fromLatin1(c.nascita));
        digita(f->txt(0), QString::fromLatin1(c.codice));
    } else {
        clicca(&f->Opt(1));
        digita(f->txt(3), QStringLiteral("BIANCHI SPA"));
        digita(f->txt(46), QString::fromLatin1(c.codice));
    }
    f->SSTab->setTab(3);
    if (c.verifica) boxes->answer(ui::vbOK, QString::fromUtf8(c.verifica));
    if (c.messaggio) boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    premi(f->cmd_Salva);
    if (!c.messaggio) {
        EXPECT_FALSE(f->datiModificati);
        EXPECT_EQ(colonna(c.persona ? "codiceFiscale" : "codiceFiscaleSocietaRappresentante").toStdString(), c.codice);
        return;
    }
    EXPECT_TRUE(valore(QStringLiteral("SELECT personaFisica FROM MODULO_INTP")).isNull() ||
                !valore(QStringLiteral("SELECT personaFisica FROM MODULO_INTP")).toBool())
        << "nothing stored";
    EXPECT_TRUE(f->datiModificati);
    EXPECT_EQ(f->SSTab->tab(), 0);
}

const CodiceRiquadro1 kCodiciRiquadro1[] = {
    {"PersonStored", true, "RSSMRA80A01H501U", "01/01/1980", nullptr, nullptr},
    {"PersonWithoutBirthDate", true, "RSSMRA80A01H501U", "", nullptr, "Inserire la data di nascita."},
    {"PersonNotMatching", true, "VRDGPP75C15H501P", "01/01/1980", "non congruente col cognome", "Codice fiscale errato."},
    {"CompanyStored", false, "11111111115", "", nullptr, nullptr},
    {"CompanyWrong", false, "11111111116", "", nullptr, "Codice fiscale errato."},
};

INSTANTIATE_TEST_SUITE_P(Codici, CodiciRiquadro1, ::testing::ValuesIn(kCodiciRiquadro1),
                         [](const ::testing::TestParamInfo<CodiceRiquadro1>& i) { return std::string(i.param.nome); });

// A wrong AC tax code is dropped with its message and the save goes on.
TEST_F(SalvataggioIntP, AWrongDeclarationTaxCodeIsDroppedAndTheSaveGoesOn) {
    apri();
    f->SSTab->setTab(9);
    scegli(*f->CmbOperazione, QStringLiteral("NON ISCRIZIONE"));
    digita(f->txt(11), QStringLiteral("11111111116"));
    digita(*f->txtCodINPS, QStringLiteral("12345678"));
    f->SSTab->setTab(0);
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    premi(f->cmd_Salva);
    EXPECT_FALSE(f->datiModificati);
    EXPECT_EQ(f->SSTab->tab(), 9);
    EXPECT_EQ(colonna("ac_codAziendaINPS").toStdString(), "12345678");
    EXPECT_TRUE(valore(QStringLiteral("SELECT ac_codicefiscale FROM MODULO_INTP")).isNull());
}

// The contribution still open with a holder's tax code that is not his
// stops the save: the row stays in its detail, the family member open in
// AB stays pending too, nothing is stored.
TEST_F(SalvataggioIntP, AnOpenContributionWithAWrongTaxCodeStopsTheSave) {
    apri();
    f->SSTab->setTab(7);
    premi(f->cmd_AB_Aggiungi);
    digita(f->txt(23), QStringLiteral("NERI"));
    f->SSTab->setTab(3);
    premi(f->cmd_6_Aggiungi);
    clicca(&f->OptPersona(0));
    digita(f->txt(5), QStringLiteral("ROSSI"));
    digita(f->txt(20), QStringLiteral("MARIO"));
    digita(f->Dtp(1), QStringLiteral("01/01/1980"));
    scegli(f->cmbSesso(0), QStringLiteral("M"));
    digita(f->txt(17), QStringLiteral("VRDGPP75C15H501P"));
    f->SSTab->setTab(0);
    boxes->answer(ui::vbOK, QStringLiteral("non congruente col cognome"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    premi(f->cmd_Salva);
    EXPECT_EQ(f->SSTab->tab(), 3);
    EXPECT_TRUE(f->cmd_6_Salva->enabled());
    EXPECT_TRUE(f->cmd_AB_Salva->enabled());
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP_CONFERIMENTI")), 0);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 0);

    digita(f->txt(17), kCfRossi);
    premi(f->cmd_Salva);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP_CONFERIMENTI"), QStringLiteral("CodiceFiscale = 'RSSMRA80A01H501U'")), 1);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 1);
}

// Termination: the family member still open is stored by the save.
TEST_F(SalvataggioIntP, TheTerminationStoresTheOpenFamilyMember) {
    apri(3);
    f->SSTab->setTab(7);
    premi(f->cmd_AB_Aggiungi);
    digita(f->txt(23), QStringLiteral("NERI"));
    premi(f->cmd_Salva);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI"), QStringLiteral("cognome = 'NERI'")), 1);
    EXPECT_FALSE(f->datiModificati);
}

// A deletion waits for a save that goes through: a refused save deletes
// nothing and keeps it queued.
TEST_F(SalvataggioIntP, ARefusedSaveDeletesNothing) {
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_5_POTERI (IDPotere, IDMODULO_INTP, descrizione) VALUES (1, 10, 'X')"));
    apri();
    f->SSTab->setTab(2);
    f->Grid(0).setRow(1);
    f->Grid(0).onSelChange();
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    premi(f->cmd_5_Cancella);
    f->SSTab->setTab(0);
    persona();
    digita(f->txt(0), kCfRossi);
    boxes->answer(ui::vbOK, QStringLiteral("Inserire la data di nascita."));
    premi(f->cmd_Salva);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP_5_POTERI")), 1);
    EXPECT_EQ(f->cancellazioniInSospeso.size(), 1);

    digita(f->Dtp(0), QStringLiteral("01/01/1980"));
    premi(f->cmd_Salva);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTP_5_POTERI")), 0);
}

// A deletion declined, or asked with no row selected, leaves the window's
// changes standing.
TEST_F(SalvataggioIntP, ADeclinedDeletionKeepsTheWindowChanged) {
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_5_POTERI (IDPotere, IDMODULO_INTP, descrizione) VALUES (1, 10, 'X')"));
    apri();
    digita(f->Dtp(21), QStringLiteral("19/03/2024"));
    ASSERT_TRUE(f->datiModificati);
    f->SSTab->setTab(2);
    f->Grid(0).setRow(1);
    f->Grid(0).onSelChange();
    boxes->answer(ui::vbNo, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    premi(f->cmd_5_Cancella);
    EXPECT_TRUE(f->datiModificati);
    EXPECT_TRUE(f->cmd_Salva->enabled());
    EXPECT_TRUE(f->cancellazioniInSospeso.isEmpty());
}

// Any key on an option button counts as a change, the choice staying as it
// was; Delete also clears it. Tab only moves on.
TEST_F(SalvataggioIntP, AnyKeyOnAnOptionChangesTheWindow) {
    esegui(QStringLiteral("UPDATE MODULO_INTP SET limitazioneAttribuita = True"));
    apri();
    f->SSTab->setTab(4);
    ASSERT_TRUE(f->Opt(27).value());
    uitest::focus(&f->Opt(27));
    QTest::keyClick(&f->Opt(27), Qt::Key_Tab);
    EXPECT_FALSE(f->datiModificati);
    uitest::focus(&f->Opt(27));
    QTest::keyClick(&f->Opt(27), Qt::Key_A);
    EXPECT_TRUE(f->Opt(27).value());
    EXPECT_TRUE(f->datiModificati);
    QTest::keyClick(&f->Opt(27), Qt::Key_Delete);
    EXPECT_FALSE(f->Opt(27).value());
    EXPECT_TRUE(f->datiModificati);
}

// A filing that can no longer change: no button adds, deletes, clears or
// saves; the detail of a collaborator still opens to be read.
TEST_F(SalvataggioIntP, AReadOnlyFilingHidesEveryButtonThatWrites) {
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    apri();
    for (const char* s : {"3", "5", "6", "6b", "7", "9", "AB", "AC"}) {
        PannelloGriglia& p = *f->pannello(QString::fromLatin1(s));
        EXPECT_FALSE(p.pulsanti.Aggiungi->isVisibleTo(f)) << s;
        EXPECT_FALSE(p.pulsanti.Cancella->isVisibleTo(f)) << s;
    }
    for (int r : {21, 22, 23, 25, 26, 27, 28, 42, 30, 29, 33}) {
        if (f->cmdCancellaRiquadro.exists(r)) {
            EXPECT_FALSE(f->cmdCancellaRiquadro(r).isVisibleTo(f)) << r;
        }
    }
    EXPECT_FALSE(f->cmd_Salva->isVisibleTo(f));
    globali().praticaNonModificabile = false;
}

}  // namespace
