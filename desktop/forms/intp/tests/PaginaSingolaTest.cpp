// The INT P single page as a user drives it: its tabs and grids, its
// agreement with the field table, every field of the form row typed, saved
// and read back, the sections' rows, the person or company of panel 1.

#include "desktop/forms/intp/frm_13_ModuloIntP.h"
#include "desktop/forms/intp/tests/PaginaSingola.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "install/campi/genera/TabellaCampi.h"
#include "tests/support/AccordoCampi.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace provasingola {

TEST_F(PaginaSingola, FourTabsThreeGridsAndANewFormShowsOnlyTheChoice) {
    apri();
    EXPECT_TRUE(f->caption().startsWith(QStringLiteral("(13) Modulo Intercalare P - Pratica: PROVAP")));
    ASSERT_EQ(f->SSTab1->tabs(), 4);
    EXPECT_EQ(f->SSTab1->tabCaption(3).toStdString(), "Dati previdenziali commercio (AC)");
    const std::pair<const char*, int> griglie[] = {{"AB", 0}, {"3", 1}, {"AC", 2}};
    for (const auto& g : griglie) {
        PannelloGriglia* pannello = f->pannello(QString::fromLatin1(g.first));
        ASSERT_NE(pannello, nullptr) << g.first;
        EXPECT_EQ(pannello->griglia, &f->Grid(g.second)) << g.first;
    }
    EXPECT_TRUE(f->Fra(2).isVisibleTo(f));
    for (QWidget* w : std::initializer_list<QWidget*>{&f->Fra(0), &f->Fra(1), &f->Fra(3), &f->txt(7), &f->txt(19),
                                                      f->chkTipoSelezione, &f->cmdCancellaRiquadro(21)})
        EXPECT_FALSE(w->isVisibleTo(f)) << w->objectName().toStdString();
    EXPECT_FALSE(f->cmd_Salva->enabled());
    f->SSTab1->setTab(2);
    EXPECT_EQ(f->FileHelp().toStdString(), "MODULO-INTP.htm#DatiArtigiani");
    f->SSTab1->setTab(3);
    EXPECT_TRUE(f->Frm(2).isVisible());
    EXPECT_TRUE(f->Grid(2).isVisible());
    EXPECT_FALSE(f->Frm(3).isVisible()) << "no operation chosen";
}

// The table names the single page's controls under both numberings: the
// change filing's panels 21, 22, 23, 29, 33 and, under a registration, the
// appointment's 1, 2, 3, 9, 31; the window is compared with the panels of its
// own numbering.
class AccordoPaginaSingola : public PaginaSingola, public ::testing::WithParamInterface<bool> {};

TEST_P(AccordoPaginaSingola, TheWindowAgreesWithItsFieldTable) {
    const bool sottoIscrizione = GetParam();
    campi::Modulo vista = campi::vistaTipo(campi::leggi(ZELVO_SOURCE_DIR "/install/campi/P.campi"), 0);
    const std::vector<int> altri = sottoIscrizione ? std::vector<int>{21, 22, 23, 29, 33} : std::vector<int>{1, 2, 3, 9, 31};
    std::erase_if(vista.riquadri, [&altri](const campi::Riquadro& r) {
        return std::find(altri.begin(), altri.end(), r.y) != altri.end();
    });
    ASSERT_EQ(vista.riquadri.size(), 7u) << "the two shared panels and five of the numbering";
    apri(sottoIscrizione);
    EXPECT_TRUE(testsupport::risultatoAccordo(*f, QStringLiteral("P"), testsupport::scostamentiCampi(*f, vista)));
}

INSTANTIATE_TEST_SUITE_P(Numerazioni, AccordoPaginaSingola, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("UnderARegistration") : std::string("OfAChange");
                         });

// Panel 2's four telephone boxes, each with its own caption.
TEST_F(PaginaSingola, EachTelephoneBoxHasItsCaption) {
    apri();
    QStringList didascalie;
    for (const ui::Label* l : f->findChildren<ui::Label*>()) didascalie << l->caption();
    for (const char* d : {"prefisso telefono", "nr. telefono", "prefisso telefax", "nr. telefax"})
        EXPECT_TRUE(didascalie.contains(QString::fromLatin1(d))) << d;
}

// Two registry persons of one name: "&Domicilio" offers them in the
// occurrence picker with every residence column of the registry and the
// residence-or-domicile column (empty: the registry keeps no such choice),
// the key and the normalisation state hidden; the one chosen gives panel 2
// its address.
TEST_F(PaginaSingola, TheDomicilePickerShowsTheResidenceOrDomicileColumn) {
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, "
                          "codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza, comuneResidenza, viaResidenza, "
                          "nrCivicoResidenza) VALUES (3, 'RSSMRA81A01F205X', 'M', 'ROSSI', 'MARIO', 'I', 'MI', '20121', "
                          "'MILANO', 'VIA BRERA', '7')"));
    apri();
    clicca(&f->Opt(0));
    // The person: the first of the two.
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [](ui::Form& finestra) {
        auto& p = static_cast<frm_70_SelezionaOccorenza&>(finestra);
        for (int r = 1; r < p.Grid1->rows(); ++r) {
            if (p.Grid1->textMatrix(r, 1) != QLatin1String("1")) continue;
            p.Grid1->setRow(r);
            p.Grid1->onClick();
        }
        p.CmdConferma->click();
    });
    scegli(*f->CmbAnagrafica, QStringLiteral("ROSSI - MARIO"));
    ASSERT_EQ(f->txt(21).text().toStdString(), "ROMA");
    QStringList titoli;
    QString marca = QStringLiteral("?");
    bool nascoste = false;
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [&](ui::Form& finestra) {
        auto& p = static_cast<frm_70_SelezionaOccorenza&>(finestra);
        ui::FlexGrid& g = *p.Grid1;
        for (int c = 1; c < g.cols(); ++c) titoli << g.textMatrix(0, c);
        nascoste = g.colWidth(1) == 0 && g.colWidth(g.cols() - 1) == 0;
        for (int r = 1; r < g.rows(); ++r) {
            if (g.textMatrix(r, 1) != QLatin1String("3")) continue;
            marca = g.textMatrix(r, 21);
            g.setRow(r);
            g.onClick();
        }
        p.CmdConferma->click();
    });
    premi(f->CmdaggResidenza);
    ASSERT_EQ(titoli.size(), 26);
    EXPECT_EQ(titoli[20].toStdString(), "Residenza Domicilio");
    EXPECT_EQ(titoli[21].toStdString(), "Prefisso Telefono");
    EXPECT_EQ(titoli[25].toStdString(), "IQ Residenza");
    EXPECT_EQ(marca.toStdString(), "");
    EXPECT_TRUE(nascoste);
    EXPECT_EQ(f->txt(21).text().toStdString(), "MILANO");
}

// A person chosen by hand, then the company: panels 1 and 2 are emptied, the
// company's frame, tax code and change date take over; the person stored
// opens again with its frame and its caption.
TEST_F(PaginaSingola, ChoosingTheCompanyAfterThePersonEmptiesPanelsOneAndTwo) {
    apri();
    clicca(&f->Opt(0));
    EXPECT_TRUE(f->Fra(3).isVisibleTo(f));
    EXPECT_TRUE(f->Fra(0).isVisibleTo(f));
    EXPECT_TRUE(f->txt(7).isVisibleTo(f));
    EXPECT_TRUE(f->Dtp(4).enabled());
    EXPECT_FALSE(f->Dtp(2).enabled());
    EXPECT_EQ(f->Fra(0).caption().toStdString(), "        2 / DOMICILIO DELLA PERSONA");
    manuale();
    digita(f->txt(9), QStringLiteral("NERI"));
    digita(f->txt(1), QStringLiteral("VIA ROMA"));
    digita(f->Dtp(4), QStringLiteral("02/03/2024"));
    EXPECT_EQ(f->Dtp(2).text().toStdString(), "02/03/2024") << "one change date in two boxes";

    clicca(&f->Opt(1));
    EXPECT_FALSE(f->Fra(3).isVisibleTo(f));
    EXPECT_TRUE(f->Fra(1).isVisibleTo(f));
    EXPECT_TRUE(f->txt(19).isVisibleTo(f));
    EXPECT_FALSE(f->txt(7).isVisibleTo(f));
    EXPECT_TRUE(f->Dtp(2).enabled());
    EXPECT_EQ(f->txt(9).text().toStdString(), "");
    EXPECT_EQ(f->txt(1).text().toStdString(), "") << "panel 2 emptied";
    EXPECT_EQ(f->Fra(0).caption().toStdString(), "        2 / INDIRIZZO DELLA SEDE DELLA SOCIETÀ SOCIA");
    EXPECT_TRUE(f->datiModificati);

    esegui(QStringLiteral("UPDATE MODULO_INTP SET personaFisica = True, societa = False, cognome = 'NERI', "
                          "via = 'VIA ROMA' WHERE IDMODULO_INTP = 10"));
    premi(f->cmd_Annulla);
    EXPECT_TRUE(f->Fra(3).isVisibleTo(f));
    EXPECT_EQ(f->txt(9).text().toStdString(), "NERI") << "the reading does not empty what it fills";
    EXPECT_EQ(f->txt(1).text().toStdString(), "VIA ROMA");
    EXPECT_FALSE(f->datiModificati);
}

// The company's "Data modifica" is bound to the change date as the
// person's box is: what the company's box shows is saved, and the marks of
// the field reach it after an immediate validation.
TEST_F(PaginaSingola, TheCompanysChangeDateIsBoundAndMarked) {
    puntiDiIngressoModuli().validazioneImmediataModulo = [this](const dao::DatabasePtr&, long, long, const QString&,
                                                                const ListaRiquadri&) {
        rapporto(QStringLiteral("<esito><modulo id='10' codice='P'><riquadro y='21' valido='0'><campo z='170' "
                                "nome='datavariazionedatianagrafici' valido='0' errore='O'/></riquadro></modulo></esito>"));
    };
    esegui(QStringLiteral("UPDATE MODULO_INTP SET personaFisica = False, societa = True WHERE IDMODULO_INTP = 10"));
    apri();
    ASSERT_TRUE(f->Dtp(2).isVisibleTo(f));
    const auto legato = std::find_if(f->infoControl.begin(), f->infoControl.end(),
                                     [this](const InfoControl& b) { return b.controllo == &f->Dtp(2); });
    ASSERT_NE(legato, f->infoControl.end()) << "the company's change date is in the binding list";
    EXPECT_EQ(legato->nomeCampoRiferimento.toStdString(), "dataVariazioneDatiAnagrafici");
    f->ChkValidazione->setValue(ui::vbChecked);
    digita(f->Dtp(2), QStringLiteral("05/03/2024"));
    premi(f->cmd_Salva);
    EXPECT_EQ(f->Dtp(2).text().toStdString(), "05/03/2024");
    EXPECT_EQ(f->Dtp(2).backColor(), 0x00FFFF) << "the field's mark on the box on show";
}

// Delete on the chosen option goes back to neither: the subject's frames and
// tax codes go, panel 2 stays; "A&nnulla" on a form with neither hides it.
// Delete on the chosen option of a stored office withdraws it as a change of
// the row: the row goes into editing, and "&Applica" stores it without it.
TEST_F(PaginaSingola, DeleteOnAnOfficesOptionPutsItsRowIntoEditing) {
    apri();
    f->SSTab1->setTab(1);
    PannelloGriglia& s = p("3");
    premi(s.pulsanti.Aggiungi);
    clicca(&f->Opt(10));
    digita(*f->TxtCarica, QStringLiteral("AMU"));
    digita(f->Dtp(10), QStringLiteral("01/02/2024"));
    premi(s.pulsanti.Salva);
    ASSERT_EQ(testo(QStringLiteral("SELECT nomina FROM MODULO_INTP_3_7_CARICHE")), QStringLiteral("Vero"));
    s.griglia->setRow(1);
    f->SelezionaRiga(indice(*f, s));
    ASSERT_TRUE(f->Opt(10).value());
    uitest::focus(&f->Opt(10));
    QTest::keyClick(&f->Opt(10), Qt::Key_Delete);
    EXPECT_FALSE(f->Opt(10).value());
    EXPECT_FALSE(s.griglia->enabled());
    EXPECT_TRUE(s.pulsanti.Salva->enabled());
    EXPECT_TRUE(s.pulsanti.Annulla->enabled());
    premi(f->cmd_Salva);
    EXPECT_EQ(testo(QStringLiteral("SELECT nomina FROM MODULO_INTP_3_7_CARICHE")), QStringLiteral("Falso"));
}

TEST_F(PaginaSingola, DeleteOnTheChosenKindGoesBackToNeither) {
    apri();
    clicca(&f->Opt(0));
    manuale();
    digita(f->txt(7), kCfRossi);
    uitest::focus(&f->Opt(0));
    QTest::keyClick(&f->Opt(0), Qt::Key_Delete);
    EXPECT_FALSE(f->Opt(0).value());
    EXPECT_FALSE(f->Fra(3).isVisibleTo(f));
    EXPECT_FALSE(f->txt(7).isVisibleTo(f));
    EXPECT_EQ(f->txt(7).text().toStdString(), "");
    EXPECT_TRUE(f->Fra(0).isVisibleTo(f));
    premi(f->cmd_Annulla);
    EXPECT_FALSE(f->Fra(0).isVisibleTo(f));
}

// A panel not to be filled keeps its "Svuota il riquadro" disabled, under
// either numbering; the others' stay enabled.
class SvuotaSingola : public PaginaSingola, public ::testing::WithParamInterface<bool> {};

TEST_P(SvuotaSingola, APanelNotToBeFilledCannotBeCleared) {
    const bool sottoIscrizione = GetParam();
    const std::vector<int> numeri = sottoIscrizione ? std::vector<int>{2, 9, 31} : std::vector<int>{22, 29, 33};
    preparaPratica(sottoIscrizione);
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = False WHERE IDModulo = ? AND IDRiquadro IN (?, ?)"),
           {vb::Variant(provaintp::kIdIntP), vb::Variant(numeri[1]), vb::Variant(numeri[2])});
    f = &riapri<frm_13_ModuloIntP>();
    EXPECT_TRUE(f->cmdCancellaRiquadro(numeri[0]).enabled()) << numeri[0];
    EXPECT_FALSE(f->cmdCancellaRiquadro(numeri[1]).enabled()) << numeri[1];
    EXPECT_FALSE(f->cmdCancellaRiquadro(numeri[2]).enabled()) << numeri[2];
}

INSTANTIATE_TEST_SUITE_P(Numerazioni, SvuotaSingola, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("UnderARegistration") : std::string("OfAChange");
                         });

// ---- The form row's fields, typed, saved and read back -------------------------------

enum class Prima { nulla, persona, nato, societa, italia, nonIscrizione, cancellazione };

struct CampoProva {
    const char* controllo;
    const char* valore;  // typed; for an option or check box: clicked
    const char* colonna;
    const char* salvato;  // the column's text once saved
    Prima prima;
};

void PrintTo(const CampoProva& c, std::ostream* os) { *os << c.controllo; }

const CampoProva kCampi[] = {
    {"Opt(0)", "", "personaFisica", "True", Prima::nulla},
    {"txt(7)", "RSSMRA80A01H501U", "codiceFiscale", "RSSMRA80A01H501U", Prima::nato},
    {"txt(9)", "ROSSI", "cognome", "ROSSI", Prima::persona},
    {"txt(8)", "MARIO", "nome", "MARIO", Prima::persona},
    {"Dtp(3)", "01/01/1980", "dataNascita", "01/01/1980", Prima::persona},
    {"txtStato(6)", "I", "codiceCittadinanza", "I", Prima::persona},
    {"txtStato(2)", "I", "codiceStatoNascita", "I", Prima::persona},
    {"txtPrv(0)", "RM", "codiceProvinciaNascita", "RM", Prima::italia},
    {"txt(20)", "ROMA", "comuneNascita", "ROMA", Prima::italia},
    {"Opt(3)", "", "rappresentanteDiSocieta", "S", Prima::persona},
    {"Opt(4)", "", "rappresentanteDiSocieta", "N", Prima::persona},
    {"Dtp(4)", "05/03/2024", "dataVariazioneDatiAnagrafici", "05/03/2024", Prima::persona},
    {"Opt(1)", "", "societa", "True", Prima::nulla},
    {"txt(5)", "BIANCHI SPA", "denominazioneSocieta1", "BIANCHI SPA", Prima::societa},
    {"txt(6)", "SECONDA RIGA", "denominazioneSocieta2", "SECONDA RIGA", Prima::societa},
    {"txtStato(4)", "I", "StatoCostituzione", "I", Prima::societa},
    {"txt(19)", "11111111115", "codiceFiscaleSocietaRappresentante", "11111111115", Prima::societa},
    {"Dtp(2)", "06/03/2024", "dataVariazioneDatiAnagrafici", "06/03/2024", Prima::societa},
    {"txt(60)", "mario.rossi", "nome_email_certificata", "mario.rossi", Prima::persona},
    {"txt(61)", "pec.it", "dominio_email_certificata", "pec.it", Prima::persona},
    {"txtStato(3)", "I", "codiceStato", "I", Prima::persona},
    {"txtPrv(1)", "RM", "codiceProvincia", "RM", Prima::italia},
    {"txt(3)", "00184", "cap", "00184", Prima::persona},
    {"txt(21)", "ROMA", "comune", "ROMA", Prima::italia},
    {"txt(2)", "CENTRO", "frazione", "CENTRO", Prima::persona},
    {"txt(1)", "VIA CAVOUR", "via", "VIA CAVOUR", Prima::persona},
    {"txt(0)", "5", "nrCivico", "5", Prima::persona},
    {"txt(22)", "STUDIO NERI", "presso", "STUDIO NERI", Prima::persona},
    {"Dtp(0)", "07/03/2024", "dataVariazioneResidenza", "07/03/2024", Prima::persona},
    {"txt(30)", "06", "prefissoTelefono", "06", Prima::persona},
    {"txt(12)", "1234567", "nrTelefono", "1234567", Prima::persona},
    {"txt(39)", "06", "prefissoTelefax", "06", Prima::persona},
    {"txt(46)", "7654321", "nrTelefax", "7654321", Prima::persona},
    {"Dtp(9)", "08/03/2024", "dataVariazioneCariche", "08/03/2024", Prima::nulla},
    {"Dtp(15)", "25/03/2024", "datiArtigianiData", "25/03/2024", Prima::nulla},
    {"TxtPartLav", "NP", "datiArtigianiPartecipazioneAlLavoroVariazione", "NON PARTECIPA AL LAVORO", Prima::nulla},
    {"TxtGradoPar(0)", "CG", "descrizioneAssunzione", "CONIUGE", Prima::nulla},
    {"txt(26)", "BOTTEGA", "informazioniSupplementari", "BOTTEGA", Prima::nulla},
    {"txtCodINPS", "12345678", "ac_codAziendaINPS", "12345678", Prima::nulla},
    {"Dtp(40)", "27/03/2024", "ac_dal", "27/03/2024", Prima::nulla},
    {"Opt(6)", "", "ac_DichiarazioneIscrizione", "True", Prima::nulla},
    {"Opt(7)", "", "ac_DichiarazioneNonIscrizione", "True", Prima::nulla},
    {"Opt(8)", "", "ac_DichiarazioneCancellazione", "True", Prima::nulla},
    {"Dtp(43)", "28/03/2024", "acDataFineAttivita", "28/03/2024", Prima::cancellazione},
    {"chkDichiaraProsecuzione", "", "ac_DichiarazioneProsecuzione", "X", Prima::cancellazione},
    {"txt(11)", "11111111115", "ac_codicefiscale", "11111111115", Prima::nonIscrizione},
    {"txtCodSelezionato", "2", "ac_codDichiarazione", "2", Prima::nonIscrizione},
    {"txt(58)", "PRESSO ALTRA CASSA", "ac_informazioni_supplementari", "PRESSO ALTRA CASSA", Prima::nonIscrizione},
};

class CampiSingola : public PaginaSingola, public ::testing::WithParamInterface<CampoProva> {
protected:
    void prepara(Prima p) {
        switch (p) {
        case Prima::nulla:
            break;
        case Prima::persona:
        case Prima::italia:
            clicca(&f->Opt(0));
            manuale();
            if (p == Prima::italia) {
                digita(f->txtStato(2), QStringLiteral("I"));
                digita(f->txtStato(3), QStringLiteral("I"));
            }
            break;
        case Prima::nato:
            clicca(&f->Opt(0));
            manuale();
            digita(f->txt(9), QStringLiteral("ROSSI"));
            digita(f->txt(8), QStringLiteral("MARIO"));
            digita(f->Dtp(3), QStringLiteral("01/01/1980"));
            scegli(f->cmb1(1), QStringLiteral("M"));
            break;
        case Prima::societa:
            clicca(&f->Opt(1));
            manuale();
            break;
        case Prima::nonIscrizione:
        case Prima::cancellazione:
            f->SSTab1->setTab(3);
            clicca(&f->Opt(p == Prima::nonIscrizione ? 7 : 8));
            break;
        }
    }
};

TEST_P(CampiSingola, TypedSavedAndReadBack) {
    const CampoProva& c = GetParam();
    apri();
    prepara(c.prima);
    ui::Control& k = controllo(QString::fromLatin1(c.controllo));
    for (int t = 0; t < f->SSTab1->tabs(); ++t) {
        f->SSTab1->setTab(t);
        if (dynamic_cast<QWidget*>(&k)->isVisible()) break;
    }
    auto* scatola = dynamic_cast<ui::TextBox*>(&k);
    if (scatola)
        digita(*scatola, QString::fromLatin1(c.valore));
    else
        clicca(dynamic_cast<QWidget*>(&k));
    ASSERT_TRUE(f->cmd_Salva->enabled()) << "the change marks the window";
    f->cmd_Salva_Click();
    EXPECT_FALSE(f->datiModificati) << "the save went through";
    vb::Variant v = valore(QStringLiteral("SELECT ") + QString::fromLatin1(c.colonna) +
                           QStringLiteral(" FROM MODULO_INTP WHERE IDMODULO_INTP = 10"));
    QString salvato = v.toText();
    if (v.isDate()) salvato = v.toQDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.isBoolean()) salvato = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (*c.salvato)
        EXPECT_EQ(salvato.toStdString(), c.salvato);
    else
        EXPECT_FALSE(salvato.isEmpty()) << "the description of the code is stored";

    chiudi();
    f = &riapri<frm_13_ModuloIntP>();
    ui::Control& r = controllo(QString::fromLatin1(c.controllo));
    if (auto* t = dynamic_cast<ui::TextBox*>(&r)) {
        EXPECT_EQ(t->text().toStdString(), c.valore);
    } else if (auto* o = dynamic_cast<ui::OptionButton*>(&r)) {
        EXPECT_TRUE(o->value());
    } else if (auto* b = dynamic_cast<ui::CheckBox*>(&r)) {
        EXPECT_EQ(b->value(), ui::vbChecked);
    }
}

INSTANTIATE_TEST_SUITE_P(Riga, CampiSingola, ::testing::ValuesIn(kCampi));

// The company's first name line, filled to its last character, runs on into
// the second.
TEST_F(PaginaSingola, AFullFirstNameLineMovesOnToTheSecond) {
    apri();
    clicca(&f->Opt(1));
    manuale();
    const int lunghezza = f->txt(5).maxLength();
    ASSERT_GT(lunghezza, 1);
    f->txt(5).setText(QString(lunghezza - 1, QLatin1Char('A')));
    uitest::focus(f->txt(5).editor());
    f->txt(5).setSelStart(lunghezza - 1);
    uitest::type(f->txt(5).editor(), QStringLiteral("Z"));
    EXPECT_EQ(f->activeControl(), &f->txt(6));
    EXPECT_EQ(f->txt(5).text().length(), lunghezza);
}

// ---- The sections' rows --------------------------------------------------------------

using SezioneProva = provaintp::SezioneProva<PaginaSingola, frm_13_ModuloIntP>;

class SezioniSingola : public PaginaSingola, public ::testing::WithParamInterface<SezioneProva> {
public:
    void digitaIn(ui::TextBox& t, const char* testo) { digita(t, QString::fromUtf8(testo)); }
    void clic(QWidget* w) { clicca(w); }
};

SezioniSingola& s(PaginaSingola& b) { return static_cast<SezioniSingola&>(b); }

const SezioneProva kSezioni[] = {
    {"3", 1, "MODULO_INTP_3_7_CARICHE", "descrizioneCarica", "AMMINISTRATORE UNICO",
     [](PaginaSingola& b, frm_13_ModuloIntP& f) {
         s(b).clic(&f.Opt(10));
         s(b).digitaIn(*f.TxtCarica, "AMU");
         s(b).digitaIn(f.Dtp(10), "01/02/2024");
     }},
    {"AB", 2, "MODULO_INTP_DATI_ARTIGIANI", "cognome", "VERDI",
     [](PaginaSingola& b, frm_13_ModuloIntP& f) {
         s(b).digitaIn(f.txt(18), "verdi");
         s(b).digitaIn(f.txt(17), "anna");
     }},
};

TEST_P(SezioniSingola, AddConfirmCancelAndQueuedDelete) {
    apri();
    righeSezione(GetParam(), static_cast<PaginaSingola&>(*this), *f, *f->SSTab1);
}

INSTANTIATE_TEST_SUITE_P(Sezioni, SezioniSingola, ::testing::ValuesIn(kSezioni),
                         [](const ::testing::TestParamInfo<SezioneProva>& i) {
                             return std::string("Sezione") + i.param.sezione;
                         });

// Panel 3 keeps the other offices of the table out of sight and shows its
// yes/no columns as SI and NO; the duration's code asks for the years or for
// the balance-sheet date.
TEST_F(PaginaSingola, TheOfficesShowTheirOwnRowsAndTheDurationsBoxes) {
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_3_7_CARICHE (IDCarica, IDMODULO_INTP, codiceCarica, altraCarica, "
                          "nomina, potereAgireSola) VALUES (1, 10, 'AMU', 0, True, False)"));
    esegui(QStringLiteral("INSERT INTO MODULO_INTP_3_7_CARICHE (IDCarica, IDMODULO_INTP, codiceCarica, altraCarica) "
                          "VALUES (2, 10, 'PRE', -1)"));
    apri();
    f->SSTab1->setTab(1);
    EXPECT_EQ(f->Grid(1).rows(), 2) << "one office of panel 3";
    auto cella = [this](const char* titolo) {
        for (int c = 0; c < f->Grid(1).cols(); ++c)
            if (f->Grid(1).textMatrix(0, c) == QString::fromLatin1(titolo)) return f->Grid(1).textMatrix(1, c).toStdString();
        return std::string("no column ") + titolo;
    };
    EXPECT_EQ(cella("E' stata nominata"), "SI");
    EXPECT_EQ(cella("potere di agire da sola"), "NO");
    premi(f->cmd_3_Aggiungi);
    digita(*f->TxtDurata, QStringLiteral("NA"));
    EXPECT_TRUE(f->txt(13).isVisible());
    EXPECT_FALSE(f->Dtp(12).isVisible());
    EXPECT_FALSE(f->txt(38).text().isEmpty()) << "the description follows the code";
    digita(f->txt(13), QStringLiteral("3"));
    digita(*f->TxtDurata, QStringLiteral("AB"));
    EXPECT_FALSE(f->txt(13).isVisible());
    EXPECT_EQ(f->txt(13).text().toStdString(), "") << "a box the code does not ask for is emptied";
    EXPECT_TRUE(f->Dtp(12).isVisible());
}

// A code left wrong in a box is told with its panel's title and icon (the
// duration's with the exclamation mark) and the box is emptied.
using CodiceSingola = provaintp::CodiceErrato;

class CodiciSingola : public PaginaSingola, public ::testing::WithParamInterface<CodiceSingola> {};

TEST_P(CodiciSingola, AWrongCodeIsToldAndEmptied) {
    apri();
    manuale();
    codiceErrato(GetParam(), *f->SSTab1, [this](const char* s) { return p(s).pulsanti.Aggiungi; });
}

INSTANTIATE_TEST_SUITE_P(
    Campi, CodiciSingola,
    ::testing::Values(
        CodiceSingola{"TxtCarica", "3", 1, "Z", "Codice Carica inserito non Corretto!", "Riq. 3 / CARICHE O QUALIFICHE",
                      ui::vbInformation},
        CodiceSingola{"TxtDurata", "3", 1, "Z", "Codice Durata non Corretto!", "Riq. 3 / CARICA O QUALIFICA",
                      ui::vbExclamation},
        CodiceSingola{"TxtPartLav", nullptr, 2, "Z", "Codice Partecipazione al Lavoro inserito non Corretto!",
                      "Riq. AB / DATI ARTIGIANI", ui::vbInformation},
        CodiceSingola{"TxtGradoPar(0)", nullptr, 2, "Z", "Codice Grado Parentela inserito non Corretto!",
                      "Riq. AB / DATI ARTIGIANI", ui::vbInformation}),
    [](const ::testing::TestParamInfo<CodiceSingola>& i) {
        std::string n;
        for (const char* c = i.param.casella; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
        return n;
    });

// The reason of a non-registration, as the user reaches it: "NON ISCRIZIONE"
// chosen in the operation list shows the reason box with its list and the
// four reasons; the typed code selects its description, "Applica" stores
// it and the window shows it again when reopened, under the single page's
// own panel numbers and under a registration's.
class MotivoNonIscrizione : public PaginaSingola, public ::testing::WithParamInterface<bool> {};

TEST_P(MotivoNonIscrizione, ChosenTypedStoredAndShownAgain) {
    apri(GetParam());
    f->SSTab1->setTab(3);
    scegli(*f->CmbOperazione, QStringLiteral("NON ISCRIZIONE"));
    ASSERT_TRUE(f->txtCodSelezionato->isVisible());
    EXPECT_TRUE(f->CmbCodSelezionato->isVisible());
    for (int i : {4, 6, 12, 13}) EXPECT_TRUE(f->lbl(i).isVisible()) << "reason label " << i;
    digita(*f->txtCodSelezionato, QStringLiteral("2"));
    const QString descrizione = f->CmbCodSelezionato->text();
    EXPECT_TRUE(descrizione.endsWith(QStringLiteral("[2]"))) << descrizione.toStdString();
    premi(f->cmd_Salva);
    EXPECT_FALSE(f->datiModificati);
    EXPECT_EQ(colonna("ac_codDichiarazione").toStdString(), "2");
    EXPECT_TRUE(valore(QStringLiteral("SELECT ac_DichiarazioneNonIscrizione FROM MODULO_INTP WHERE IDMODULO_INTP = 10")).toBool());

    chiudi();
    f = &riapri<frm_13_ModuloIntP>();
    f->SSTab1->setTab(3);
    EXPECT_EQ(f->CmbOperazione->text().toStdString(), "NON ISCRIZIONE");
    EXPECT_TRUE(f->txtCodSelezionato->isVisible());
    EXPECT_EQ(f->txtCodSelezionato->text().toStdString(), "2");
    EXPECT_EQ(f->CmbCodSelezionato->text(), descrizione);
}

INSTANTIATE_TEST_SUITE_P(Numerazioni, MotivoNonIscrizione, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "UnderRegistration" : "OwnPanels"; });

// A stored non-enrolment shows no activity date: the hidden box is emptied
// when the window lays the declaration out, so a date left from another
// operation is not written again.
TEST_F(PaginaSingola, ANonEnrolmentReadBackKeepsNoActivityDate) {
    preparaPratica(false);
    esegui(QStringLiteral("UPDATE MODULO_INTP SET ac_DichiarazioneNonIscrizione = True, acDataFineAttivita = "
                          "'01/02/2024' WHERE IDMODULO_INTP = 10"));
    f = &riapri<frm_13_ModuloIntP>();
    f->SSTab1->setTab(3);
    ASSERT_EQ(f->CmbOperazione->text().toStdString(), "NON ISCRIZIONE");
    EXPECT_FALSE(f->Dtp(43).isVisible());
    EXPECT_EQ(f->Dtp(43).text().toStdString(), "");
    EXPECT_FALSE(f->datiModificati) << "a layout is no edit";
    digita(f->txt(58), QStringLiteral("NOTE"));
    premi(f->cmd_Salva);
    EXPECT_TRUE(valore(QStringLiteral("SELECT acDataFineAttivita FROM MODULO_INTP WHERE IDMODULO_INTP = 10")).isNull());
}

// An INPS company code shorter than eight digits is told on leaving it and
// keeps the cursor, wherever the user went (an empty box included).
TEST_F(PaginaSingola, AShortINPSCodeIsToldAndKeepsTheCursor) {
    apri();
    f->SSTab1->setTab(3);
    ASSERT_TRUE(f->txtCodINPS->isVisible());
    boxes->answer(ui::vbOK, QStringLiteral("Il Codice Azienda Inps che stai inserendo deve essere di 8 caratteri!"));
    digita(*f->txtCodINPS, QStringLiteral("1234567"), f->Dtp(40).editor());
    ASSERT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
    EXPECT_EQ(f->txtCodINPS->text().toStdString(), "1234567");
    EXPECT_EQ(f->activeControl(), f->txtCodINPS);
}

// Under a non-enrolment, leaving the reason with an INPS code whose first
// digit is above 2 empties the code and brings the cursor back to it, also
// when the user went to an empty box.
TEST_F(PaginaSingola, LeavingTheReasonRefusesTheINPSCodesFirstDigitAndGoesBackToIt) {
    apri();
    f->SSTab1->setTab(3);
    scegli(*f->CmbOperazione, QStringLiteral("NON ISCRIZIONE"));
    digita(*f->txtCodINPS, QStringLiteral("31234567"));
    ASSERT_EQ(boxes->pending(), 0);
    ASSERT_EQ(f->txtCodINPS->text().toStdString(), "31234567") << "no reason yet: any first digit";
    ASSERT_TRUE(f->txt(58).text().isEmpty());
    boxes->answer(ui::vbOK, QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 1 o 2!"));
    digita(*f->txtCodSelezionato, QStringLiteral("1"), f->txt(58).editor());
    ASSERT_EQ(boxes->pending(), 0);
    EXPECT_EQ(boxes->shown().back().request.buttons, ui::vbInformation);
    EXPECT_TRUE(f->txtCodINPS->text().isEmpty());
    EXPECT_EQ(f->activeControl(), f->txtCodINPS);
}

// A wrong date is told and emptied; the cursor comes back to the date box
// when the user went to a control that shows a value (a button, a box with
// text) and stays where it went when that shows none (an empty box, the tabs).
TEST_F(PaginaSingola, AWrongDateTakesTheCursorBackOnlyFromAControlWithAValue) {
    apri();
    f->SSTab1->setTab(1);
    ASSERT_TRUE(f->Dtp(9).isVisible());
    premi(p("3").pulsanti.Aggiungi);
    digita(f->txt(40), QStringLiteral("AMMINISTRATORE"));
    const struct {
        const char* meta;
        QWidget* w;
        bool torna;
    } mete[] = {{"button", f->cmd_Chiudi, true},
                {"box with text", &f->txt(40), true},
                {"empty date box", &f->Dtp(10), false},
                {"tabs", f->SSTab1, false}};
    for (const auto& m : mete) {
        boxes->answer(ui::vbOK, QStringLiteral("Valore data errato!"));
        digita(f->Dtp(9), QStringLiteral("31/02/2001"), m.w);
        ASSERT_EQ(boxes->pending(), 0) << m.meta;
        EXPECT_EQ(boxes->shown().back().request.buttons, ui::vbCritical) << m.meta;
        EXPECT_TRUE(f->Dtp(9).text().isEmpty()) << m.meta;
        EXPECT_EQ(f->activeControl() == &f->Dtp(9), m.torna) << m.meta;
    }
}

}  // namespace provasingola

