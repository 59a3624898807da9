// "&Applica" of the INT P single page and what leads to it: the checks with
// their messages, the queued deletions, the changed flag, the collaborator's
// detail, the registry, the read-only filing and the panel numbers under a
// registration. The INPS code and the preposto rules of panel AC, which the
// three windows share, are in FinestreTest.cpp.

#include "desktop/forms/intp/tests/PaginaSingola.h"

#include <QTest>

#include <functional>

namespace provasingola {

const char* const kTitoloAC = "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO";

// ---- The checks of the save ---------------------------------------------------------------

struct Controllo {
    const char* nome;
    std::function<void(PaginaSingola&, frm_13_ModuloIntP&)> prepara;
    const char* messaggio;  // nullptr: stored
    const char* titolo;
    int scheda;  // the tab in front afterwards
};

void PrintTo(const Controllo& c, std::ostream* os) { *os << c.nome; }

class ControlliSingola : public PaginaSingola, public ::testing::WithParamInterface<Controllo> {
public:
    void persona(const char* codice, const char* nascita) {
        clicca(&f->Opt(0));
        manuale();
        digita(f->txt(9), QStringLiteral("ROSSI"));
        digita(f->txt(8), QStringLiteral("MARIO"));
        scegli(f->cmb1(1), QStringLiteral("M"));
        if (*nascita) digita(f->Dtp(3), QString::fromLatin1(nascita));
        digita(f->txt(7), QString::fromLatin1(codice));
    }
    void societa(const char* codice) {
        clicca(&f->Opt(1));
        manuale();
        digita(f->txt(5), QStringLiteral("BIANCHI SPA"));
        digita(f->txt(19), QString::fromLatin1(codice));
    }
    // The window opened again on a stored person born in a province of one letter.
    void provinciaMemorizzata() {
        chiudi();
        esegui(QStringLiteral("UPDATE MODULO_INTP SET personaFisica = True, codiceStatoNascita = 'I', "
                              "codiceProvinciaNascita = 'R' WHERE IDMODULO_INTP = 10"));
        f = &riapri<frm_13_ModuloIntP>();
    }
    // Italian municipalities that the table does not hold: born in PIPPO,
    // domiciled in PLUTO.
    void comuniIgnoti() {
        f->txtStato(2).setText(QStringLiteral("I"));
        f->txtPrv(0).setText(QStringLiteral("RM"));
        f->txt(20).setText(QStringLiteral("PIPPO"));
        f->txtStato(3).setText(QStringLiteral("I"));
        f->txtPrv(1).setText(QStringLiteral("RM"));
        f->txt(21).setText(QStringLiteral("PLUTO"));
    }
    void dichiarazione(const char* codice) {
        f->SSTab1->setTab(3);
        clicca(&f->Opt(7));
        digita(f->txt(11), QString::fromLatin1(codice));
        f->SSTab1->setTab(0);
    }
};

ControlliSingola& c(PaginaSingola& b) { return static_cast<ControlliSingola&>(b); }

const Controllo kControlli[] = {
    {"PersonStored", [](PaginaSingola& b, frm_13_ModuloIntP&) { c(b).persona("RSSMRA80A01H501U", "01/01/1980"); },
     nullptr, nullptr, 0},
    {"PersonWithoutBirthDate", [](PaginaSingola& b, frm_13_ModuloIntP&) { c(b).persona("RSSMRA80A01H501U", ""); },
     "Inserire la data di nascita relativa al codice fiscaleRSSMRA80A01H501U non valida!", "Controllo codice fiscale",
     0},
    {"CompanyStored", [](PaginaSingola& b, frm_13_ModuloIntP&) { c(b).societa("11111111115"); }, nullptr, nullptr, 0},
    {"CompanyWrong", [](PaginaSingola& b, frm_13_ModuloIntP&) { c(b).societa("11111111116"); },
     "Codice fiscale errato.", "Riq. 1 / DATI ANAGRAFICI", 0},
    // The declaration's tax code is checked first, emptied and shown.
    {"DeclarationTaxCodeWrong",
     [](PaginaSingola& b, frm_13_ModuloIntP&) {
         c(b).societa("11111111116");
         c(b).dichiarazione("11111111116");
     },
     "Codice fiscale errato.", kTitoloAC, 3},
    // The municipalities come after the form's other checks, the domicile's first.
    {"DomicileBeforeBirthPlace",
     [](PaginaSingola& b, frm_13_ModuloIntP&) {
         c(b).persona("RSSMRA80A01H501U", "01/01/1980");
         c(b).comuniIgnoti();
     },
     "Il comune PLUTO, inserito nel riquadro Dati generali (1-2) non è stato identificato", "Verifica comune", 0},
    {"DeclarationTaxCodeBeforeMunicipalities",
     [](PaginaSingola& b, frm_13_ModuloIntP&) {
         c(b).persona("RSSMRA80A01H501U", "01/01/1980");
         c(b).comuniIgnoti();
         c(b).dichiarazione("11111111116");
     },
     "Codice fiscale errato.", kTitoloAC, 3},
    // An imported birth province of one letter is refused by the save.
    {"StoredOneLetterProvince",
     [](PaginaSingola& b, frm_13_ModuloIntP&) { c(b).provinciaMemorizzata(); },
     "Codice Provincia non corretto!", "Riq. 1 / DATI ANAGRAFICI", 0},
};

TEST_P(ControlliSingola, TheSaveChecksWithTheirMessages) {
    const Controllo& k = GetParam();
    apri();
    k.prepara(*this, *f);
    digita(f->Dtp(0), QStringLiteral("01/03/2024"));
    if (k.messaggio) boxes->answer(ui::vbOK, QString::fromUtf8(k.messaggio));
    premi(f->cmd_Salva);
    EXPECT_EQ(f->SSTab1->tab(), k.scheda);
    if (!k.messaggio) {
        EXPECT_FALSE(f->datiModificati);
        EXPECT_EQ(colonna("dataVariazioneResidenza").toStdString(), "01/03/2024");
        return;
    }
    ASSERT_FALSE(boxes->shown().isEmpty());
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), k.titolo);
    EXPECT_TRUE(f->datiModificati);
    EXPECT_TRUE(valore(QStringLiteral("SELECT dataVariazioneResidenza FROM MODULO_INTP WHERE IDMODULO_INTP = 10"))
                    .isNull())
        << "nothing stored";
    if (k.scheda == 3) {
        EXPECT_EQ(f->txt(11).text().toStdString(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Controlli, ControlliSingola, ::testing::ValuesIn(kControlli),
                         [](const ::testing::TestParamInfo<Controllo>& i) { return std::string(i.param.nome); });

// A family member still open with a tax code but no birth date stops the
// save, and nothing is stored; with the date both are.
TEST_F(PaginaSingola, AnOpenFamilyMemberIsStoredByTheSave) {
    apri();
    f->SSTab1->setTab(2);
    premi(f->cmd_AB_Aggiungi);
    digita(f->txt(18), QStringLiteral("ROSSI"));
    digita(f->txt(17), QStringLiteral("MARIO"));
    scegli(f->cmb1(0), QStringLiteral("M"));
    digita(f->txt(16), kCfRossi);
    digita(f->Dtp(15), QStringLiteral("01/03/2024"));
    boxes->answer(ui::vbOK, QStringLiteral("Inserire la data di nascita"));
    premi(f->cmd_Salva);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 0);
    EXPECT_TRUE(f->cmd_AB_Salva->enabled());
    digita(f->Dtp(13), QStringLiteral("01/01/1980"));
    premi(f->cmd_Salva);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI"), QStringLiteral("codiceFiscale = 'RSSMRA80A01H501U'")),
              1);
    EXPECT_FALSE(f->datiModificati);
}

// Yes on closing checks the birth place and then the domicile, each with its
// message, and the window stays open with what was typed.
TEST_F(PaginaSingola, ClosingWithYesTellsBothWrongMunicipalitiesAndStaysOpen) {
    apri();
    clicca(&f->Opt(0));
    manuale();
    f->txtStato(2).setText(QStringLiteral("I"));
    f->txtPrv(0).setText(QStringLiteral("RM"));
    f->txt(20).setText(QStringLiteral("PIPPO"));
    f->txtStato(3).setText(QStringLiteral("I"));
    f->txtPrv(1).setText(QStringLiteral("RM"));
    f->txt(21).setText(QStringLiteral("PLUTO"));
    digita(f->txt(9), QStringLiteral("BRUNI"));
    boxes->answer(ui::vbYes, QStringLiteral("Modifiche in corso!"));
    boxes->answer(ui::vbOK, QStringLiteral("Il comune PIPPO, inserito nel riquadro Dati generali (1-2) non è stato identificato"));
    boxes->answer(ui::vbOK, QStringLiteral("Il comune PLUTO, inserito nel riquadro Dati generali (1-2) non è stato identificato"));
    premi(f->cmd_Chiudi);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->datiModificati);
    EXPECT_EQ(f->txt(9).text().toStdString(), "BRUNI");
    EXPECT_TRUE(valore(QStringLiteral("SELECT cognome FROM MODULO_INTP WHERE IDMODULO_INTP = 10")).isNull());
}

// An open family member's birth place is checked before his tax code: a
// municipality not found is told first and nothing is stored.
TEST_F(PaginaSingola, AnOpenFamilyMembersBirthPlaceIsCheckedBeforeHisTaxCode) {
    apri();
    f->SSTab1->setTab(2);
    premi(f->cmd_AB_Aggiungi);
    digita(f->txt(18), QStringLiteral("ROSSI"));
    digita(f->txt(16), kCfRossi);
    f->txtStato(1).setText(QStringLiteral("I"));
    f->txtPrv(2).setText(QStringLiteral("RM"));
    f->txt(15).setText(QStringLiteral("PIPPO"));
    boxes->answer(ui::vbOK, QStringLiteral("Il comune PIPPO, inserito nel riquadro Dati artigiani (AB) non è stato identificato"));
    premi(f->cmd_Salva);
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_EQ(boxes->shown().size(), 1) << "the tax code without a birth date is not reached";
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 0);
    EXPECT_TRUE(f->cmd_AB_Salva->enabled());
    EXPECT_TRUE(f->datiModificati);
}

// ---- The mended faults -----------------------------------------------------------------------

// A deletion waits for a save that goes through: a refused save deletes
// nothing and keeps it queued.
TEST_F(PaginaSingola, ARefusedSaveDeletesNothing) {
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_DATI_ARTIGIANI (IDArtigiano, IDMODULO_INTP, cognome) "
                          "VALUES (1, 10, 'NERI')"));
    apri();
    f->SSTab1->setTab(2);
    cancellaPrima(*f, p("AB"));
    f->SSTab1->setTab(0);
    clicca(&f->Opt(1));
    manuale();
    digita(f->txt(19), QStringLiteral("11111111116"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    premi(f->cmd_Salva);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 1);
    EXPECT_EQ(f->cancellazioniInSospeso.size(), 1);

    digita(f->txt(19), provaintp::kCfBianchi);
    premi(f->cmd_Salva);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_DATI_ARTIGIANI")), 0);
}

// A deletion declined, or asked with no row selected, leaves the window's
// changes standing.
TEST_F(PaginaSingola, ADeclinedOrEmptyDeletionKeepsTheWindowChanged) {
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_DATI_ARTIGIANI (IDArtigiano, IDMODULO_INTP, cognome) "
                          "VALUES (1, 10, 'NERI')"));
    apri();
    f->SSTab1->setTab(2);
    digita(f->Dtp(15), QStringLiteral("19/03/2024"));
    ASSERT_TRUE(f->datiModificati);
    f->Grid(0).setRow(0);
    boxes->answer(ui::vbOK, QStringLiteral("Selezionare l'occorrenza che si vuole cancellare"));
    premi(f->cmd_AB_Cancella);
    EXPECT_TRUE(f->datiModificati) << "no row selected";
    f->Grid(0).setRow(1);
    f->Grid(0).onSelChange();
    boxes->answer(ui::vbNo, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    premi(f->cmd_AB_Cancella);
    EXPECT_TRUE(f->datiModificati);
    EXPECT_TRUE(f->cmd_Salva->enabled());
    EXPECT_TRUE(f->cancellazioniInSospeso.isEmpty());
}

// Any key on an option button marks the window changed; Delete also
// withdraws the choice. Tab only moves on.
TEST_F(PaginaSingola, AnyKeyOnAnOptionChangesTheWindow) {
    esegui(QStringLiteral("UPDATE MODULO_INTP SET personaFisica = True WHERE IDMODULO_INTP = 10"));
    apri();
    ASSERT_TRUE(f->Opt(0).value());
    uitest::focus(&f->Opt(0));
    QTest::keyClick(&f->Opt(0), Qt::Key_Tab);
    EXPECT_FALSE(f->datiModificati);
    uitest::focus(&f->Opt(0));
    QTest::keyClick(&f->Opt(0), Qt::Key_A);
    EXPECT_TRUE(f->Opt(0).value());
    EXPECT_TRUE(f->datiModificati);
    EXPECT_TRUE(f->cmd_Salva->enabled());
    QTest::keyClick(&f->Opt(0), Qt::Key_Delete);
    EXPECT_FALSE(f->Opt(0).value());
    EXPECT_TRUE(f->datiModificati);
}

// "&Applica" with a collaborator open stores it with the form once: the
// collaborator's own save of the form (and its question) is not started
// again from within the save.
TEST_F(PaginaSingola, ApplicaWithACollaboratorOpenStoresBothOnce) {
    apri();
    f->SSTab1->setTab(3);
    digita(f->Dtp(40), QStringLiteral("02/03/2024"));
    premi(f->cmd_AC_Aggiungi);
    digita(f->txt(82), QStringLiteral("NERI"));
    digita(f->txt(83), QStringLiteral("LUCA"));
    premi(f->cmd_Salva);
    EXPECT_EQ(righe(QStringLiteral("G_COLLAB_TITOLARE_SOCIO")), 1);
    EXPECT_EQ(colonna("ac_dal").toStdString(), "02/03/2024");
    EXPECT_FALSE(f->datiModificati);
    EXPECT_FALSE(f->Fra(9).isVisible());
    EXPECT_EQ(boxes->pending(), 0);
}

// ---- Panel AC --------------------------------------------------------------------------------

// A collaborator opens over the declaration, stored by "Salva Dettaglio",
// which saves the form; the declaration comes back as it was.
TEST_F(PaginaSingola, AStoredCollaboratorSavesTheFormAndTheDeclarationComesBack) {
    apri();
    f->SSTab1->setTab(3);
    clicca(&f->Opt(8));
    ASSERT_TRUE(f->Frm(3).isVisible());
    EXPECT_EQ(f->Frm(3).caption().toStdString(), "Cancellazione Titolare/Socio");
    EXPECT_EQ(f->lbl(79).caption().toStdString(), "Data fine attività");
    premi(f->cmd_AC_Aggiungi);
    EXPECT_TRUE(f->Fra(9).isVisible());
    EXPECT_FALSE(f->Frm(3).isVisible());
    EXPECT_EQ(f->txtStato(8).text().toStdString(), "I");
    digita(f->txt(82), QStringLiteral("NERI"));
    digita(f->txt(83), QStringLiteral("LUCA"));
    boxes->answer(ui::vbYes, QStringLiteral("Ci sono altri Riquadri modificati. Desideri salvarli?"));
    premi(f->cmd_AC_Salva);
    EXPECT_EQ(righe(QStringLiteral("G_COLLAB_TITOLARE_SOCIO"), QStringLiteral("Cognome = 'NERI'")), 1);
    EXPECT_TRUE(valore(QStringLiteral("SELECT ac_DichiarazioneCancellazione FROM MODULO_INTP")).toBool());
    EXPECT_FALSE(f->datiModificati);
    EXPECT_FALSE(f->Fra(9).isVisible());
    EXPECT_TRUE(f->Frm(3).isVisible()) << "the declaration as stored";
    EXPECT_EQ(f->Grid(2).rows(), 2);
}

// Another operation chosen by the user empties the declaration; the date of
// effect stays.
TEST_F(PaginaSingola, AnotherOperationEmptiesTheDeclaration) {
    apri();
    f->SSTab1->setTab(3);
    digita(f->Dtp(40), QStringLiteral("02/03/2024"));
    clicca(&f->Opt(7));
    digita(*f->txtCodSelezionato, QStringLiteral("2"));
    digita(f->txt(58), QStringLiteral("CASSA"));
    clicca(&f->Opt(6));
    EXPECT_EQ(f->CmbOperazione->text().toStdString(), "ISCRIZIONE");
    EXPECT_EQ(f->txtCodSelezionato->text().toStdString(), "");
    EXPECT_EQ(f->txt(58).text().toStdString(), "");
    EXPECT_FALSE(f->txtCodINPS->isVisible());
    EXPECT_EQ(f->Dtp(40).text().toStdString(), "02/03/2024");
}

// ---- The registry ----------------------------------------------------------------------------

// A registry person picked fills panels 1 and 2; the domicile button copies
// the registry address again.
TEST_F(PaginaSingola, ARegistryPersonFillsPanelsOneAndTwo) {
    apri();
    clicca(&f->Opt(0));
    ASSERT_TRUE(f->CmbAnagrafica->visible()) << "the window opens on registry selection";
    scegli(*f->CmbAnagrafica, QStringLiteral("ROSSI - MARIO"));
    EXPECT_EQ(f->txt(7).text(), kCfRossi);
    EXPECT_EQ(f->txt(8).text().toStdString(), "MARIO");
    EXPECT_EQ(f->Dtp(3).text().toStdString(), "01/01/1980");
    EXPECT_EQ(f->txt(20).text().toStdString(), "ROMA");
    EXPECT_EQ(f->txt(1).text().toStdString(), "VIA CAVOUR");
    f->txt(1).setText(QString());
    premi(f->CmdaggResidenza);
    EXPECT_EQ(f->txt(1).text().toStdString(), "VIA CAVOUR");
    premi(f->cmd_Salva);
    EXPECT_FALSE(f->datiModificati);
    EXPECT_EQ(colonna("codiceFiscale"), kCfRossi);
    EXPECT_EQ(colonna("via").toStdString(), "VIA CAVOUR");
}

TEST_F(PaginaSingola, ARegistryCompanyFillsPanelsOneAndTwo) {
    apri();
    clicca(&f->Opt(1));
    ASSERT_TRUE(f->cmbImprese->visible());
    scegli(*f->cmbImprese, QStringLiteral("BIANCHI SPA"));
    EXPECT_EQ(f->txt(19).text(), kCfBianchi);
    EXPECT_EQ(f->txt(1).text().toStdString(), "VIA DANTE");
    EXPECT_EQ(f->txt(21).text().toStdString(), "MILANO");
    premi(f->cmd_Salva);
    EXPECT_EQ(colonna("codiceFiscaleSocietaRappresentante"), kCfBianchi);
}

// The mode cannot switch while the subject was typed by hand.
TEST_F(PaginaSingola, TheEntryModeStaysWhileTheSubjectWasEdited) {
    apri();
    clicca(&f->Opt(0));
    manuale();
    EXPECT_FALSE(f->CmbAnagrafica->visible());
    EXPECT_TRUE(f->txt(8).enabled());
    digita(f->txt(9), QStringLiteral("BRUNI"));
    digita(f->txt(8), QStringLiteral("ELENA"));
    EXPECT_TRUE(f->txt(9).fontItalic()) << "not in the registry";
    boxes->answer(ui::vbOK, QStringLiteral("Impossibile cambiare tipo di compilazione"));
    clicca(f->chkTipoSelezione);
    EXPECT_NE(f->chkTipoSelezione->value(), ui::vbChecked);
    EXPECT_FALSE(f->CmbAnagrafica->visible());
}

// ---- Read-only and the registration's panel numbers ------------------------------------------

TEST_F(PaginaSingola, AReadOnlyFilingHidesEveryButtonThatWrites) {
    globali().praticaNonModificabile = true;
    boxes->answer(ui::vbOK, QStringLiteral("La pratica non è modificabile!"));
    apri();
    for (const char* s : {"3", "AB", "AC"}) {
        EXPECT_FALSE(p(s).pulsanti.Aggiungi->isVisibleTo(f)) << s;
        EXPECT_FALSE(p(s).pulsanti.Cancella->isVisibleTo(f)) << s;
    }
    for (int r : {21, 22, 23, 29, 33}) EXPECT_FALSE(f->cmdCancellaRiquadro(r).isVisibleTo(f)) << r;
    EXPECT_FALSE(f->cmd_Salva->isVisibleTo(f));
    EXPECT_FALSE(f->chkTipoSelezione->enabled());
    clicca(&f->Opt(0));
    premi(f->cmd_Chiudi);
    EXPECT_FALSE(f->loaded()) << "closes without a question";
    finestra = nullptr;
    globali().praticaNonModificabile = false;
}

// Under a registration the panel list holds the appointment's numbers: the
// window binds and clears panels 1, 2, 3, 9 and 31 and stores their states.
TEST_F(PaginaSingola, UnderARegistrationThePanelsTakeTheAppointmentsNumbers) {
    apri(true);
    EXPECT_EQ(p("AC").riquadro, 31);
    EXPECT_EQ(p("AB").riquadro, 9);
    EXPECT_TRUE(f->cmdCancellaRiquadro.exists(1));
    EXPECT_FALSE(f->cmdCancellaRiquadro.exists(21));
    clicca(&f->Opt(0));
    manuale();
    digita(f->txt(9), QStringLiteral("BRUNI"));
    premi(f->cmd_Salva);
    EXPECT_FALSE(f->datiModificati);
    EXPECT_EQ(colonna("cognome").toStdString(), "BRUNI");
    premi(f->cmd_Chiudi);
    finestra = nullptr;
    EXPECT_TRUE(valore(QStringLiteral("SELECT Inizializzata FROM RIQUADRI_X_MODULO WHERE IDModulo = 10 AND "
                                      "CodiceModulo = 'P' AND IDRiquadro = 1"))
                    .toBool());
}

// Under a registration the panel operations find the single page's controls
// by the appointment's numbers: a panel left out of the filing is locked, a
// panel's clear button empties its fields, the change date with them.
TEST_F(PaginaSingola, UnderARegistrationThePanelsLockAndClearTheirOwnControls) {
    apri(true);
    chiudi();
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = False WHERE IDModulo = ? AND CodiceModulo = 'P' "
                          "AND IDRiquadro = 31"),
           {vb::Variant(provaintp::kIdIntP)});
    f = &riapri<frm_13_ModuloIntP>();
    for (ui::Control* c : std::initializer_list<ui::Control*>{f->txtCodINPS, f->CmbOperazione, &f->Dtp(40)})
        EXPECT_FALSE(c->enabled()) << c->displayName().toStdString();
    EXPECT_TRUE(f->TxtPartLav->enabled()) << "panel 9 is to be filled";

    clicca(&f->Opt(0));
    manuale();
    digita(f->txt(9), QStringLiteral("BRUNI"));
    digita(f->Dtp(4), QStringLiteral("02/03/2024"));
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"));
    premi(&f->cmdCancellaRiquadro(1));
    EXPECT_EQ(f->txt(9).text().toStdString(), "");
    EXPECT_EQ(f->Dtp(4).text().toStdString(), "");
}

}  // namespace provasingola
