// The repeated sections of the INT P change window: a row added, confirmed
// and stored at once under the form row, an addition given up, a deletion
// queued until "&Applica" and brought back by "A&nnulla"; the row limits; the
// two sections of one table; each section's own checks and presets.

#include "desktop/forms/intp/frm_13_ModuloIntP_modifica.h"
#include "desktop/forms/intp/tests/BaseIntP.h"

#include <QTest>

#include <functional>
#include <ostream>

namespace {

using provaintp::BaseIntP;
using provaintp::kIdIntP;

class GriglieIntP : public BaseIntP {
protected:
    frm_13_ModuloIntP_modifica& apri(int tipo = 2) {
        f = &mostra<frm_13_ModuloIntP_modifica>(tipo);
        return *f;
    }
    PannelloGriglia& p(const char* sezione) { return *f->pannello(QString::fromLatin1(sezione)); }
    // Adds a row through the section's buttons with its detail filled by riempi.
    void aggiungi(const char* sezione, int scheda, const std::function<void()>& riempi) {
        f->SSTab->setTab(scheda);
        premi(p(sezione).pulsanti.Aggiungi);
        riempi();
        premi(p(sezione).pulsanti.Salva);
    }
    frm_13_ModuloIntP_modifica* f = nullptr;
};

using SezioneProva = provaintp::SezioneProva<BaseIntP, frm_13_ModuloIntP_modifica>;

class SezioniIntP : public GriglieIntP, public ::testing::WithParamInterface<SezioneProva> {
public:
    void digitaIn(ui::TextBox& t, const char* testo) { digita(t, QString::fromUtf8(testo)); }
    void clic(QWidget* w) { clicca(w); }
};

const SezioneProva kSezioni[] = {
    {"3", 1, "MODULO_INTP_3_7_CARICHE", "codiceCarica", "AMU",
     [](BaseIntP& b, frm_13_ModuloIntP_modifica& f) {
         static_cast<SezioniIntP&>(b).clic(&f.Opt(4));
         static_cast<SezioniIntP&>(b).digitaIn(*f.TxtCarica, "AMU");
     }},
    {"5", 2, "MODULO_INTP_5_POTERI", "descrizione", "ORDINARIA AMMINISTRAZIONE",
     [](BaseIntP& b, frm_13_ModuloIntP_modifica& f) {
         static_cast<SezioniIntP&>(b).digitaIn(*f.TxtPoteriAss, "CDA");
         static_cast<SezioniIntP&>(b).digitaIn(f.txt(12), "ordinaria amministrazione");
     }},
    {"6", 3, "MODULO_INTP_CONFERIMENTI", "TipoDiritto", "01",
     [](BaseIntP& b, frm_13_ModuloIntP_modifica& f) {
         static_cast<SezioniIntP&>(b).digitaIn(f.txt(13), "1000");
         static_cast<SezioniIntP&>(b).digitaIn(*f.TxtTipoDir, "01");
     }},
    {"6b", 3, "MODULO_INTP_INFO_PERSONA", "codice", "SUN",
     [](BaseIntP& b, frm_13_ModuloIntP_modifica& f) { static_cast<SezioniIntP&>(b).digitaIn(*f.TxtInfoPersona, "SUN"); }},
    {"7", 4, "MODULO_INTP_3_7_CARICHE", "codiceCarica", "PRE",
     [](BaseIntP& b, frm_13_ModuloIntP_modifica& f) {
         auto& s = static_cast<SezioniIntP&>(b);
         s.digitaIn(*f.TxtAltreCariche, "PRE");
         s.clic(&f.Opt(24));
         s.clic(&f.Opt(26));
         s.digitaIn(f.Dtp(6), "01/02/2025");
     }},
    {"9", 6, "G_ALBI_RUOLI", "numero", "123",
     [](BaseIntP& b, frm_13_ModuloIntP_modifica& f) {
         static_cast<SezioniIntP&>(b).digitaIn(*f.TxtEnteAutorita, "OP");
         static_cast<SezioniIntP&>(b).digitaIn(f.txt(21), "123");
     }},
    {"AB", 7, "MODULO_INTP_DATI_ARTIGIANI", "cognome", "VERDI",
     [](BaseIntP& b, frm_13_ModuloIntP_modifica& f) {
         static_cast<SezioniIntP&>(b).digitaIn(f.txt(23), "verdi");
         static_cast<SezioniIntP&>(b).digitaIn(f.txt(24), "anna");
     }},
};

TEST_P(SezioniIntP, AddConfirmCancelAndQueuedDelete) {
    const SezioneProva& s = GetParam();
    apri();
    PannelloGriglia& pannello = p(s.sezione);
    const QString tabella = QString::fromLatin1(s.tabella);
    f->SSTab->setTab(s.scheda);

    // Add, then cancel: nothing is written, the grid is usable again.
    premi(pannello.pulsanti.Aggiungi);
    EXPECT_FALSE(pannello.griglia->enabled()) << "the grid waits for the new row";
    s.riempi(*this, *f);
    premi(pannello.pulsanti.Annulla);
    EXPECT_EQ(righe(tabella), 0);
    EXPECT_TRUE(pannello.griglia->enabled());

    // Add and confirm: stored at once under the form row, shown at once.
    premi(pannello.pulsanti.Aggiungi);
    s.riempi(*this, *f);
    ASSERT_TRUE(pannello.pulsanti.Salva->enabled()) << "the detail's change starts the row edit";
    premi(pannello.pulsanti.Salva);
    ASSERT_EQ(righe(tabella), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT ") + QString::fromLatin1(s.colonna) + QStringLiteral(" FROM ") + tabella +
                    QStringLiteral(" WHERE IDMODULO_INTP = 10"))
                  .toStdString(),
              s.atteso);
    ui::FlexGrid& g = *pannello.griglia;
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(provaintp::sceltaRimasta(*f, pannello), "") << "the stored row's choices leave the detail";
    if (std::string_view(s.sezione) == "7") EXPECT_EQ(f->Dtp(6).text().toStdString(), "") << "the end date beside its option";
    premi(pannello.pulsanti.Aggiungi);
    EXPECT_EQ(provaintp::sceltaRimasta(*f, pannello), "") << "a new row starts without a choice";
    premi(pannello.pulsanti.Annulla);

    // Delete: queued until "&Applica"; "A&nnulla" brings the row back.
    g.setRow(1);
    f->SelezionaRiga(indice(*f, pannello));
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    premi(pannello.pulsanti.Cancella);
    EXPECT_EQ(g.textMatrix(1, 0).toStdString(), "X");
    EXPECT_EQ(righe(tabella), 1) << "only queued";
    premi(f->cmd_Annulla);
    EXPECT_EQ(righe(tabella), 1);
    EXPECT_NE(g.textMatrix(1, 0).toStdString(), "X");

    g.setRow(1);
    f->SelezionaRiga(indice(*f, pannello));
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    premi(pannello.pulsanti.Cancella);
    premi(f->cmd_Salva);
    EXPECT_EQ(righe(tabella), 0);
    EXPECT_FALSE(f->datiModificati);
}

INSTANTIATE_TEST_SUITE_P(Sezioni, SezioniIntP, ::testing::ValuesIn(kSezioni),
                         [](const ::testing::TestParamInfo<SezioneProva>& i) {
                             return std::string("Sezione") + i.param.sezione;
                         });

// Sections 5 and 6b take five rows, 9 eight: one more is refused until one
// is marked deleted.
TEST_F(GriglieIntP, TheRowLimitsCountTheRowsNotDeleted) {
    struct Limite {
        const char* sezione;
        const char* tabella;
        const char* colonne;
        int righe;
    };
    for (const Limite& l : {Limite{"5", "MODULO_INTP_5_POTERI", "IDPotere", 5},
                            Limite{"6b", "MODULO_INTP_INFO_PERSONA", "idpersona", 5},
                            Limite{"9", "G_ALBI_RUOLI", "IDAlboRuolo", 8}}) {
        for (int i = 1; i <= l.righe; ++i)
            esegui(QStringLiteral("INSERT INTO ") + QString::fromLatin1(l.tabella) + QStringLiteral(" (") +
                       QString::fromLatin1(l.colonne) + QStringLiteral(", IDMODULO_INTP) VALUES (?, 10)"),
                   {vb::Variant(static_cast<long>(100 + i))});
    }
    apri();
    for (const char* sezione : {"5", "6b", "9"}) {
        PannelloGriglia& pannello = p(sezione);
        const int n = indice(*f, pannello);
        const QString limite = QString::number(sezione[0] == '9' ? 8 : 5);
        boxes->answer(ui::vbOK, QStringLiteral("Non è possibile aggiungere più di ") + limite + QStringLiteral(" occorrenze!"));
        f->AggiungiRiga(n);
        EXPECT_TRUE(pannello.griglia->enabled()) << sezione << ": refused";
        pannello.griglia->setRow(1);
        f->SelezionaRiga(n);
        boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
        f->CancellaRiga(n);
        f->AggiungiRiga(n);
        EXPECT_FALSE(pannello.griglia->enabled()) << sezione << ": accepted once a row is deleted";
        f->AnnullaRiga(n);
    }
    EXPECT_EQ(boxes->pending(), 0);
}

// Sections 3 and 7 keep their rows in one table: a row of section 7 is
// another office (altraCarica), shown in its grid only, and its deletion
// leaves section 3's rows alone.
TEST_F(GriglieIntP, SectionsThreeAndSevenShareTheirTableByTheOtherOfficeFlag) {
    apri();
    aggiungi("3", 1, [this] { digita(*f->TxtCarica, QStringLiteral("AMU")); });
    aggiungi("7", 4, [this] { digita(*f->TxtAltreCariche, QStringLiteral("PRE")); });
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_3_7_CARICHE"), QStringLiteral("altraCarica = True")), 1);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_3_7_CARICHE"), QStringLiteral("altraCarica = False")), 1);
    EXPECT_EQ(p("3").griglia->rows(), 2);
    EXPECT_EQ(p("7").griglia->rows(), 2);
    EXPECT_EQ(testo(QStringLiteral("SELECT descrizioneCarica FROM MODULO_INTP_3_7_CARICHE WHERE altraCarica = False"))
                  .toStdString(),
              "AMMINISTRATORE UNICO")
        << "the office's description comes with its code";

    ui::FlexGrid& g7 = *p("7").griglia;
    g7.setRow(1);
    f->SelezionaRiga(indice(*f, p("7")));
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    premi(p("7").pulsanti.Cancella);
    premi(f->cmd_Salva);
    EXPECT_EQ(righe(QStringLiteral("MODULO_INTP_3_7_CARICHE")), 1);
    EXPECT_EQ(p("3").griglia->rows(), 2);
}

// Section 6: the holder's fields wait for its kind; a citizenship code off
// its list is refused as it is left, so the row keeps code and list in step.
TEST_F(GriglieIntP, AContributionsCitizenshipCodeOffItsListIsRefused) {
    apri();
    f->SSTab->setTab(3);
    premi(p("6").pulsanti.Aggiungi);
    EXPECT_FALSE(f->txt(17).enabled()) << "the holder waits for its kind";
    clicca(&f->OptPersona(0));
    EXPECT_TRUE(f->txt(17).enabled());
    digita(f->txt(5), QStringLiteral("VERDI"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Stato inserito non Corretto!"));
    digita(f->txtStato(4), QStringLiteral("ZZ"));
    EXPECT_EQ(f->txtStato(4).text().toStdString(), "");
    EXPECT_EQ(f->cmbStato(4).listIndex(), -1);
    digita(f->txtStato(4), QStringLiteral("I"));
    EXPECT_GE(f->cmbStato(4).listIndex(), 0);
    premi(p("6").pulsanti.Salva);
    EXPECT_EQ(testo(QStringLiteral("SELECT Cittadinanza FROM MODULO_INTP_CONFERIMENTI")).toStdString(), "I");
}

// Section 9: a province of one letter is refused even with the list showing one.
TEST_F(GriglieIntP, ARegisterWithAOneLetterProvinceIsRefused) {
    apri();
    f->SSTab->setTab(6);
    premi(p("9").pulsanti.Aggiungi);
    digita(*f->TxtEnteAutorita, QStringLiteral("OP"));
    f->CmbPrv(2).setListIndex(1);
    f->txtPrv(2).setText(QStringLiteral("R"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Provincia non Corretto!"));
    premi(p("9").pulsanti.Salva);
    EXPECT_EQ(righe(QStringLiteral("G_ALBI_RUOLI")), 0);
    EXPECT_EQ(f->SSTab->tab(), 6);
}

// AB: a new family member starts as an Italian born in Italy, with every
// registry person offered, and counts as a change; Annulla empties the detail.
TEST_F(GriglieIntP, AFamilyMemberStartsItalianAndAnnullaLeavesTheDetailEmpty) {
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_DATI_ARTIGIANI (IDArtigiano, IDMODULO_INTP, cognome, nome) VALUES "
                          "(1, 10, 'NERI', 'LUCA')"));
    apri();
    f->SSTab->setTab(7);
    premi(p("AB").pulsanti.Aggiungi);
    EXPECT_EQ(f->txtStato(6).text().toStdString(), "I");
    EXPECT_EQ(f->txtStato(5).text().toStdString(), "I");
    EXPECT_EQ(f->CmbAnagraficaAB->listCount(), 2);
    EXPECT_EQ(f->CmbAnagraficaAB->listIndex(), -1);
    EXPECT_TRUE(f->cmd_Salva->enabled());
    premi(p("AB").pulsanti.Annulla);

    ui::FlexGrid& g = *p("AB").griglia;
    g.setRow(1);
    g.onSelChange();
    EXPECT_EQ(f->txt(23).text().toStdString(), "NERI");
    digita(f->txt(24), QStringLiteral("MARCO"));
    premi(p("AB").pulsanti.Annulla);
    EXPECT_EQ(f->txt(23).text().toStdString(), "");
    EXPECT_EQ(testo(QStringLiteral("SELECT nome FROM MODULO_INTP_DATI_ARTIGIANI")).toStdString(), "LUCA");
}

// Section 7: a stored row shows its term as the date or the duration it holds.
TEST_F(GriglieIntP, AnOtherOfficeShowsItsTermAsStored) {
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_3_7_CARICHE (IDCarica, IDMODULO_INTP, codiceCarica, altraCarica, "
                          "dataTermine) VALUES (1, 10, 'PRE', True, ?)"),
           {vb::Variant(QDate(2026, 12, 31))});
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_3_7_CARICHE (IDCarica, IDMODULO_INTP, codiceCarica, altraCarica, "
                          "codiceDurata) VALUES (2, 10, 'RTE', True, 'FR')"));
    apri();
    f->SSTab->setTab(4);
    ui::FlexGrid& g = *p("7").griglia;
    g.setRow(1);
    g.onSelChange();
    EXPECT_TRUE(f->Opt(26).value());
    EXPECT_TRUE(f->Dtp(6).enabled());
    EXPECT_FALSE(f->TxtDurata(1).enabled());
    g.setRow(2);
    g.onSelChange();
    EXPECT_TRUE(f->Opt(25).value());
    EXPECT_FALSE(f->Dtp(6).enabled());
    EXPECT_EQ(f->TxtDurata(1).text().toStdString(), "FR");
}

// A key on an option of section 3's or 7's detail puts the row into editing
// (grid, Aggiungi and Cancella off; Annulla and Salva on): Delete on the
// stored choice withdraws it, and "&Applica" stores the row without it.
struct TastoOpzione {
    const char* sezione;
    int scheda;
    int opzione;
    bool delCodice;  // the code box of section 7, else of section 3
    int tasto;
    bool ritirata;   // the key withdraws the choice
};

void PrintTo(const TastoOpzione& t, std::ostream* os) { *os << t.sezione << " Opt(" << t.opzione << ") " << t.tasto; }

class TastiOpzioni : public GriglieIntP, public ::testing::WithParamInterface<TastoOpzione> {};

TEST_P(TastiOpzioni, AKeyOnAnOptionOfTheDetailPutsTheRowIntoEditing) {
    const TastoOpzione& t = GetParam();
    apri();
    aggiungi(t.sezione, t.scheda, [&] {
        clicca(&f->Opt(t.opzione));
        digita(t.delCodice ? *f->TxtAltreCariche : *f->TxtCarica, QString::fromLatin1(t.delCodice ? "PRE" : "AMU"));
    });
    const QString altra = QString::fromLatin1(t.delCodice ? "True" : "False");
    ASSERT_EQ(testo(QStringLiteral("SELECT nomina FROM MODULO_INTP_3_7_CARICHE WHERE altraCarica = ") + altra),
              QStringLiteral("Vero"));
    PannelloGriglia& s = p(t.sezione);
    s.griglia->setRow(1);
    f->SelezionaRiga(indice(*f, s));
    ASSERT_TRUE(f->Opt(t.opzione).value());
    ASSERT_FALSE(s.pulsanti.Salva->enabled());
    uitest::focus(&f->Opt(t.opzione));
    QTest::keyClick(&f->Opt(t.opzione), static_cast<Qt::Key>(t.tasto));
    EXPECT_EQ(f->Opt(t.opzione).value(), !t.ritirata);
    EXPECT_FALSE(s.griglia->enabled());
    EXPECT_FALSE(s.pulsanti.Aggiungi->enabled());
    EXPECT_FALSE(s.pulsanti.Cancella->enabled());
    EXPECT_TRUE(s.pulsanti.Salva->enabled());
    EXPECT_TRUE(s.pulsanti.Annulla->enabled());
    EXPECT_TRUE(f->datiModificati);
    premi(f->cmd_Salva);
    EXPECT_EQ(testo(QStringLiteral("SELECT nomina FROM MODULO_INTP_3_7_CARICHE WHERE altraCarica = ") + altra),
              QString::fromLatin1(t.ritirata ? "Falso" : "Vero"));
    EXPECT_FALSE(f->datiModificati);
}

INSTANTIATE_TEST_SUITE_P(Sezioni, TastiOpzioni,
                         ::testing::Values(TastoOpzione{"3", 1, 4, false, Qt::Key_Delete, true},
                                           TastoOpzione{"7", 4, 24, true, Qt::Key_Delete, true},
                                           TastoOpzione{"3", 1, 4, false, Qt::Key_A, false},
                                           TastoOpzione{"7", 4, 24, true, Qt::Key_Space, false}));

}  // namespace
