// The transfer wizard: how it opens for a transfer or a variation, the
// checks of its steps, the registry checks of a party, the way through the
// steps, and the save of the transfer with its parties in one write (a
// refused or failed save leaves nothing and keeps the wizard open).

#include "desktop/wizards/frm_22_WizTrasferimento.h"
#include "desktop/wizards/tests/Anagrafe.h"

namespace {

using provawiz::Scelta;
using T = frm_22_WizTrasferimento;

// Default arguments for opening the wizard: a transfer of quotas for legal form SR, under parent
// row 1 in column IDModulo_INTS. A test changes just the values it is about.
struct Apertura22 {
    QString nomeID = QStringLiteral("IDModulo_INTS");
    long id = 1;
    QString forma = QStringLiteral("SR");
    bool quote = true;
    // 2 opens a transfer and 3 a variation, as the two titles checked further down show.
    int tipoOp = 2;
    // Transfer type to show at opening. A variation ignores it: with "02" passed in, the box reads
    // "07".
    QString codice;
};

// Fixture that drives the wizard while its modal call is running. A dialog or message box raised
// by a click must therefore be set up before that click, since the click does not return until it
// has been dealt with.
class Trasferimento : public provawiz::Anagrafe {
protected:
    // Registers the driver first and then opens the wizard. The opening call is modal, so the
    // driver runs inside it and must close the form, by finishing or cancelling, for the call to
    // return.
    void guida(const Apertura22& a, std::function<void(T&)> driver) {
        bool eseguito = false;
        dialogs->driveModal(QStringLiteral("frm_22_WizTrasferimento"), [&](ui::Form& f) {
            // Without this flag a wizard that never opened would pass unnoticed, because none of
            // the expectations inside the driver would have run.
            eseguito = true;
            driver(static_cast<T&>(f));
        });
        QString nomeID = a.nomeID, forma = a.forma, origine = QStringLiteral("14");
        long id = a.id, ultimo = 0;
        bool quote = a.quote;
        T::OpenfrmWizTrasferimento(nomeID, id, forma, quote, origine, a.tipoOp, ultimo, a.codice);
        EXPECT_TRUE(eseguito);
        // A queued dialog that nobody opened means the wizard skipped a step the test counted on.
        EXPECT_EQ(dialogs->pending(), 0);
    }
    // Step 0 of a sale of quotas on 15/03/2024, paid up 1.000,00 euro.
    static void operazione(T& w) {
        w.dtpDataTrasf->setText(QStringLiteral("15/03/2024"));
        // In a variation the type box is disabled and already holds "07", so it has to be left
        // alone.
        if (w.TxtTipoTrasf->isEnabled()) w.TxtTipoTrasf->setText(QStringLiteral("01"));
        w.TxtVersato->setText(QStringLiteral("1000"));
        w.TxtDecVersato->setText(QStringLiteral("00"));
        // Leads to step 1 in a transfer, but straight to step 3 in a variation.
        clic(w.cmdAvanti);
    }
    // From the ownership step of one side through its list.
    void lato(T& w, bool aggiornata, const std::vector<Scelta>& parti) {
        auto& opzioni = aggiornata ? w.optTitolareAN : w.optTitolare;
        // Option 1 stands for several co-holders and option 0 for a sole holder. The choice
        // follows the number of parties, so a test that needs the two to disagree cannot use this
        // helper.
        opzioni(parti.size() > 1 ? 1 : 0).setValue(true);
        clic(w.cmdAvanti);
        for (const Scelta& s : parti) aggiungi(w, aggiornata, s);
        // This second click runs the checks of the list. When they pass, the transferring side
        // goes from step 2 to 3, and the updated side from step 4 to 6.
        clic(w.cmdAvanti);
    }
    void aggiungi(T& w, bool aggiornata, const Scelta& s) {
        // The answer to the holder dialog comes before the click that opens it.
        titolare(s);
        clic(aggiornata ? w.cmdNuovoContitolare : w.cmdNuovoDN);
    }
    static QStringList chiavi(const ui::ListView& l) {
        // List items count from 1, not from 0.
        QStringList k;
        for (int i = 1; i <= l.itemCount(); ++i) k << l.item(i)->key();
        return k;
    }
    // Gives the stored parties as one line of text in key order, six columns to a row. Empty
    // columns keep their separating space, so a row holding just keys 10 and 5 reads "10 5"
    // followed by four spaces.
    QString parti() {
        QStringList righe;
        auto r = db->openRecordset(
            QStringLiteral("SELECT IDTrasferimentoPersona, IDTrasferimento, codiceTipoRuolo, cognomeDenominazione, "
                           "frazioneNumeratore, frazioneDenominatore FROM G_PERSONExTRASFERIMENTO ORDER BY 1"),
            dao::dbOpenSnapshot);
        for (; !r->eof(); r->moveNext()) {
            QStringList v;
            for (int i = 0; i < 6; ++i) v << r->fields(i).value().toText();
            righe << v.join(QLatin1Char(' '));
        }
        return righe.join(QStringLiteral(", "));
    }
};

// The first value tells a person (true, key letter F) from a company (false, key letter G), and
// the second is the registry key. Then come the code of the right, the share, the representative
// flag and, at the end, the role.
const Scelta kRossiDante{true, 1, QStringLiteral("01"), QStringLiteral("1/2"), true, false, QStringLiteral("DA")};
// Together with the party above this makes a valid pair of co-holders: 1/2 + 1/2 = 1, with exactly
// one representative.
const Scelta kVerdiDante{true, 3, QStringLiteral("01"), QStringLiteral("1/2"), false, false, QStringLiteral("DA")};
// The share is left empty, which is stored as 1/1.
const Scelta kBianchiAvente{true, 2, QStringLiteral("01"), {}, true, false, QStringLiteral("AV")};

TEST_F(Trasferimento, ATransferIsStoredWithItsPartiesUnderConsecutiveKeys) {
    // Rows already in the tables make the numbering visible: after transfer 5 and party 10, the
    // new keys must be 6 and then 11, 12 and 13. In empty tables a fixed start at 1 would pass as
    // well.
    esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS) VALUES (5, 9);"
                          "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (10, 5)"));
    guida({}, [this](T& w) {
        EXPECT_EQ(w.lblTitolo->caption(), QStringLiteral("Nuovo Trasferimento"));
        EXPECT_EQ(w.txtValuta->text(), QStringLiteral("EU"));
        operazione(w);
        ASSERT_EQ(w.passoCorrente(), 1);
        lato(w, false, {kRossiDante, kVerdiDante});
        ASSERT_EQ(w.passoCorrente(), 3);
        // A key is the letter, the place in the list, a bar and the registry key: the second row
        // holds person 3, hence "F2|3".
        EXPECT_EQ(chiavi(*w.lsvContitolariDN), (QStringList{QStringLiteral("F1|1"), QStringLiteral("F2|3")}));
        lato(w, true, {kBianchiAvente});
        ASSERT_EQ(w.passoCorrente(), 6) << "the bare owners are not asked going forward";
        EXPECT_TRUE(w.cmdFine->isEnabled());
        clic(w.cmdFine);
        // A successful save unloads the form, which also ends the modal call.
        EXPECT_FALSE(w.loaded());
    });
    // The flags are compared with zero inside the query, so the check does not depend on which
    // nonzero number the database keeps for true.
    EXPECT_EQ(riga(QStringLiteral("SELECT IDMODULO_INTS, data, codiceTipoTrasferimento, versato, versatoDecimali, "
                                  "valutaEuro <> 0, altraValuta = 0, CodiceAltraValuta IS NULL FROM G_TRASFERIMENTI "
                                  "WHERE IDTrasferimento = 6")),
              QStringLiteral("1|15/03/2024|01|1000|00|1|1|1"));
    // The row seeded under transfer 5 must come through unchanged, and the three new ones must all
    // point to transfer 6.
    EXPECT_EQ(parti(), QStringLiteral("10 5    , 11 6 DA ROSSI 1 2, 12 6 DA VERDI 1 2, 13 6 AV BIANCHI 1 1"));
    // The representatives' domicile: the residence, or the PEC alone when
    // the residence is incomplete.
    EXPECT_EQ(riga(QStringLiteral("SELECT rappresentante, stato, cap, via, nr_civico, nome_email_certificata, IQRiq4 "
                                  "FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimentoPersona = 11")),
              QStringLiteral("X|I|00100|VIA ROMA|1||3"));
    EXPECT_EQ(riga(QStringLiteral("SELECT rappresentante, stato, cap, via, nome_email_certificata, "
                                  "dominio_email_certificata, IQRiq4 IS NULL FROM G_PERSONExTRASFERIMENTO "
                                  "WHERE IDTrasferimentoPersona = 13")),
              QStringLiteral("X||||anna|pec.it|1"));
    // A party who is not the representative is stored without a domicile, while the tax code and
    // the sex are still written.
    EXPECT_EQ(riga(QStringLiteral("SELECT rappresentante, stato, via, codiceFiscale, sesso FROM G_PERSONExTRASFERIMENTO "
                                  "WHERE IDTrasferimentoPersona = 12")),
              QStringLiteral("|||VRDLCU90C10H501O|M"));
}

TEST_F(Trasferimento, WithoutTheParentRowTheWizardDoesNotOpen) {
    boxes->answer(ui::vbOK, QStringLiteral("valoreID non valorizzato!"));
    Apertura22 a;
    a.id = 0;
    QString nomeID = a.nomeID, forma = a.forma, origine = QStringLiteral("14");
    long id = 0, ultimo = 0;
    bool quote = true;
    // Called directly rather than through guida, which would fail here because it expects its
    // driver to run. With a parent id of 0 there is just the message box and no form.
    T::OpenfrmWizTrasferimento(nomeID, id, forma, quote, origine, 2, ultimo, QString());
    EXPECT_TRUE(dialogs->modalForms().isEmpty());
}

// ---- opening -------------------------------------------------------------------------------------------

struct AperturaT {
    const char* nome;
    bool quote;
    const char* forma;
    int tipoOp;
    // The next three values are what the test expects of the form: constraints box enabled,
    // paid-up box enabled, and number of shares shown.
    bool vincoli;
    bool versato;
    bool numero;
    const char* titolo;
    const char* tipo;  // the type chosen at opening
};

// GoogleTest finds this overload by argument type and uses it in failure messages. Without it the
// parameter would be printed as raw bytes.
void PrintTo(const AperturaT& a, std::ostream* os) { *os << a.nome; }

class AperturaTrasferimento : public Trasferimento, public ::testing::WithParamInterface<AperturaT> {};

TEST_P(AperturaTrasferimento, OffersWhatTheOperationAndTheLegalFormAllow) {
    const AperturaT& a = GetParam();
    Apertura22 p;
    p.quote = a.quote;
    p.forma = QString::fromLatin1(a.forma);
    p.tipoOp = a.tipoOp;
    // Passed in every case, so the table shows both outcomes: a transfer keeps "02", a variation
    // replaces it with "07".
    p.codice = QStringLiteral("02");
    guida(p, [&](T& w) {
        EXPECT_EQ(w.TxtVincoli->isEnabled(), a.vincoli);
        EXPECT_EQ(w.TxtVersato->isEnabled(), a.versato);
        // This box is hidden when it does not apply, whereas the two above stay in view and are
        // disabled.
        EXPECT_EQ(w.txtNumeroAzioni->isHidden(), !a.numero);
        EXPECT_EQ(w.lblTitolo->caption(), QString::fromLatin1(a.titolo));
        EXPECT_EQ(w.TxtTipoTrasf->text(), QString::fromLatin1(a.tipo));
        EXPECT_EQ(w.TxtTipoTrasf->isEnabled(), a.tipoOp != 3);
        clic(w.cmdAnnulla);
    });
}

// The number of shares appears only when shares, not quotas, are transferred. The paid-up amount
// is closed for SP and CO, and the constraints are closed for CO alone. The variation is the one
// case with the type box locked.
INSTANTIATE_TEST_SUITE_P(
    Casi, AperturaTrasferimento,
    ::testing::Values(AperturaT{"QuoteDiSrl", true, "SR", 2, true, true, false, "Nuovo Trasferimento", "02"},
                      AperturaT{"AzioniDiSrl", false, "SR", 2, true, true, true, "Nuovo Trasferimento", "02"},
                      AperturaT{"AzioniDiSpa", false, "SP", 2, true, false, true, "Nuovo Trasferimento", "02"},
                      AperturaT{"AzioniDiCooperativa", false, "CO", 2, false, false, true, "Nuovo Trasferimento", "02"},
                      AperturaT{"Variazione", true, "SR", 3, true, true, false, "Nuova Variazione", "07"}),
    [](const ::testing::TestParamInfo<AperturaT>& i) { return std::string(i.param.nome); });

// The constraints box follows its rule cell for the legal form: closed only
// where the cell forbids it ("V"); a cell that asks for it ("O") leaves it
// open, or the field could never be filled.
struct CellaVincoli {
    const char* cella;  // nullptr: no rule
    bool aperto;
};

class VincoliTrasferimento : public Trasferimento, public ::testing::WithParamInterface<CellaVincoli> {};

TEST_P(VincoliTrasferimento, TheConstraintsBoxIsClosedOnlyWhereTheRuleForbidsIt) {
    const CellaVincoli& c = GetParam();
    // Any row already at these coordinates goes first, so that the one inserted below is the only
    // rule the wizard can find. The column [SR] matches the legal form passed at opening.
    esegui(QStringLiteral("DELETE FROM Ctr_Forma_Giuridica_Registro_Imprese WHERE Coord_X = 'S' AND Coord_Y = 4 AND "
                          "Coord_Z = 95"));
    esegui(QStringLiteral("INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z, [SR]) VALUES "
                          "('S', 4, 95, ?)"),
           {c.cella ? vb::Variant(QString::fromLatin1(c.cella)) : vb::Variant::null()});
    Apertura22 p;
    p.forma = QStringLiteral("SR");
    p.codice = QStringLiteral("02");
    guida(p, [&](T& w) {
        EXPECT_EQ(w.TxtVincoli->isEnabled(), c.aperto);
        // The label has to follow the box, so that both look closed together.
        EXPECT_EQ(w.lblVincoli->isEnabled(), c.aperto);
        clic(w.cmdAnnulla);
    });
}

INSTANTIATE_TEST_SUITE_P(Celle, VincoliTrasferimento,
                         ::testing::Values(CellaVincoli{nullptr, true}, CellaVincoli{"O", true},
                                           CellaVincoli{"V", false}),
                         [](const ::testing::TestParamInfo<CellaVincoli>& i) {
                             // A std::string cannot be built from a null pointer, so the empty
                             // cell needs a name of its own.
                             return std::string(i.param.cella ? i.param.cella : "Null");
                         });

// ---- step checks --------------------------------------------------------------------------------------------

struct Passo0 {
    const char* nome;
    const char* forma;
    // Spoils one field of a step that is otherwise complete.
    std::function<void(T&)> compila;
    const char* messaggio;
};

void PrintTo(const Passo0& p, std::ostream* os) { *os << p.nome; }

class ControlloOperazione : public Trasferimento, public ::testing::WithParamInterface<Passo0> {};

TEST_P(ControlloOperazione, KeepsTheFirstStepUntilItsDataAreThere) {
    const Passo0& p = GetParam();
    Apertura22 a;
    a.forma = QString::fromLatin1(p.forma);
    guida(a, [&](T& w) {
        // Everything is filled in validly before the case removes one value, so a refusal can only
        // be due to that value. The currency is not set here because the form opens with "EU".
        w.dtpDataTrasf->setText(QStringLiteral("15/03/2024"));
        w.TxtTipoTrasf->setText(QStringLiteral("01"));
        w.TxtVersato->setText(QStringLiteral("1000"));
        w.TxtDecVersato->setText(QStringLiteral("00"));
        p.compila(w);
        boxes->answer(ui::vbOK, QString::fromUtf8(p.messaggio));
        clic(w.cmdAvanti);
        // The refused click must leave the wizard on the step it was on.
        EXPECT_EQ(w.passoCorrente(), 0);
        clic(w.cmdAnnulla);
    });
}

// Each case empties one required field. The whole euros and the decimals of the paid-up amount are
// separate boxes with separate messages, so "1000" without "00" is still refused.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloOperazione,
    ::testing::Values(
        Passo0{"SenzaData", "SR", [](T& w) { w.dtpDataTrasf->setText(QString()); },
               "La data di trasferimento è obbligatoria!"},
        Passo0{"SenzaTipo", "SR", [](T& w) { w.TxtTipoTrasf->setText(QString()); }, "Il Tipo Trasferimento è obbligatorio!"},
        Passo0{"SenzaValuta", "SR", [](T& w) { w.txtValuta->setText(QString()); }, "Manca la Valuta!"},
        Passo0{"SenzaVersato", "SR", [](T& w) { w.TxtVersato->setText(QString()); }, "Manca il Versato!"},
        Passo0{"SenzaDecimaliDelVersato", "SR", [](T& w) { w.TxtDecVersato->setText(QString()); },
               "Mancano i decimali del Versato!"}),
    [](const ::testing::TestParamInfo<Passo0>& i) { return std::string(i.param.nome); });

struct Lato {
    const char* nome;
    const char* forma;
    // Given separately from the list of parties because some cases need the two to clash, such as
    // co-holders chosen with no party or just one entered.
    bool contitolari;
    std::vector<Scelta> parti;
    const char* messaggio;
};

void PrintTo(const Lato& l, std::ostream* os) { *os << l.nome; }

class ControlloLato : public Trasferimento, public ::testing::WithParamInterface<Lato> {};

TEST_P(ControlloLato, KeepsTheListStepUntilTheSideIsConsistent) {
    const Lato& l = GetParam();
    Apertura22 a;
    a.forma = QString::fromLatin1(l.forma);
    guida(a, [&](T& w) {
        operazione(w);
        w.optTitolare(l.contitolari ? 1 : 0).setValue(true);
        clic(w.cmdAvanti);
        for (const Scelta& s : l.parti) aggiungi(w, false, s);
        // Queued after the parties have been added: each of them is accepted by itself, and it is
        // the list as a whole that is refused on leaving the step.
        boxes->answer(ui::vbOK, QString::fromUtf8(l.messaggio));
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), 2);
        clic(w.cmdAnnulla);
    });
}

// The shares must add up to one: 1/2 + 1/3 = 5/6 is refused. Bare ownership, code "05", needs an
// equal share in usufruct, so 1/2 of it beside 1/2 of "01" is refused too. In the last case the
// shares do make 1/2 + 1/2 = 1, which leaves the absent representative as the only reason.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloLato,
    ::testing::Values(
        Lato{"NessunTitolare", "SR", false, {}, "Non è stato inserito il titolare"},
        Lato{"NessunContitolare", "SR", true, {}, "Non è stato inserito nessun contitolare"},
        Lato{"UnSoloContitolare", "SR", true, {kRossiDante}, "E' stato inserito un solo contitolare."},
        Lato{"FrazioniSottoLUnita", "SR", true,
             {kRossiDante, Scelta{true, 3, "01", "1/3", false, false, "DA"}}, "non corrisponde all'unità"},
        Lato{"NudaSenzaUsufrutto", "SR", true, {kRossiDante, Scelta{true, 3, "05", "1/2", false, false, "DA"}},
             "NUDA PROPRIETA' non corrisponde a quella dei titoli in USUFRUTTO"},
        Lato{"SenzaRappresentante", "SR", true,
             {Scelta{true, 1, "01", "1/2", false, false, "DA"}, kVerdiDante},
             "solo un rappresentante per trasferimento o variazione!"}),
    [](const ::testing::TestParamInfo<Lato>& i) { return std::string(i.param.nome); });

TEST_F(Trasferimento, TooManySoleHoldersAreRefusedAndOtherFormsNeedNoRepresentative) {
    Apertura22 a;
    a.forma = QStringLiteral("SP");
    guida(a, [this](T& w) {
        operazione(w);
        w.optTitolare(1).setValue(true);
        clic(w.cmdAvanti);
        // Neither this party nor the next is the representative, a pair that form SR refuses.
        aggiungi(w, false, Scelta{true, 1, "01", "1/2", false, false, "DA"});
        aggiungi(w, false, kVerdiDante);
        clic(w.cmdIndietro);
        // Going back and changing the choice does not empty the list, so a sole holder now faces
        // two rows.
        w.optTitolare(0).setValue(true);
        clic(w.cmdAvanti);
        boxes->answer(ui::vbOK, QStringLiteral("Sono inseriti più titolari."));
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), 2);
        clic(w.cmdIndietro);
        // With co-holders chosen again the same two rows pass, which shows that form SP asks for
        // no representative.
        w.optTitolare(1).setValue(true);
        clic(w.cmdAvanti);
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), 3);
        clic(w.cmdAnnulla);
    });
}

// ---- the party lists -----------------------------------------------------------------------------------------

TEST_F(Trasferimento, PartiesAreKeyedByPlaceAndRegistryKey) {
    guida({}, [this](T& w) {
        operazione(w);
        w.optTitolare(1).setValue(true);
        clic(w.cmdAvanti);
        aggiungi(w, false, kRossiDante);
        aggiungi(w, false, kRossiDante);  // the same subject twice: two rows
        aggiungi(w, false, Scelta{true, 3, "01", "1/2", false, false, "SP"});
        EXPECT_EQ(chiavi(*w.lsvContitolariDN),
                  (QStringList{QStringLiteral("F1|1"), QStringLiteral("F2|1"), QStringLiteral("F3|3")}));
        // Column 7 of a row holds the role.
        EXPECT_EQ(w.lsvContitolariDN->item(3)->subItem(7), QStringLiteral("SP"));
        // Removing the first row does not renumber the others: "F2|1" and "F3|3" keep their keys
        // although they now stand at places 1 and 2.
        w.lsvContitolariDN->setSelectedItem(w.lsvContitolariDN->item(1));
        clic(w.cmdEliminaDN);
        // F3|3 is taken by the row left at place 2.
        boxes->answer(ui::vbOK, QStringLiteral("ATTENZIONE! Questa persona è già inserita."));
        // Two rows are left, so the next place is 3, and person 3 would get "F3|3" again.
        aggiungi(w, false, kVerdiDante);
        // Place 3 as well, but a company: the letter G makes "G3|1", which is free.
        aggiungi(w, false, Scelta{false, 1, "01", "1/2", false, false, "DA"});
        EXPECT_EQ(chiavi(*w.lsvContitolariDN),
                  (QStringList{QStringLiteral("F2|1"), QStringLiteral("F3|3"), QStringLiteral("G3|1")}));
        // A party that lacks what the filing needs does not join the list.
        esegui(QStringLiteral(
            "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita) "
            "VALUES (6, 'GLLCRL85L55H501N', 'F', 'GIALLI', 'CARLA', '1985-07-15')"));
        // The person just inserted has a tax code, sex and birth date but no citizenship, so that
        // is the one item named.
        boxes->answer(ui::vbOK, QStringLiteral("Per la persona - GIALLI CARLA - Mancano i seguenti dati obbligatori:\r"
                                               "Cittadinanza, \rCompletarli"));
        aggiungi(w, false, Scelta{true, 6, "01", "1/2", false, false, "DA"});
        EXPECT_EQ(w.lsvContitolariDN->itemCount(), 3);
        clic(w.cmdAnnulla);
    });
}

// ---- other ways through the steps --------------------------------------------------------------------------

TEST_F(Trasferimento, AVariationGoesStraightToTheUpdatedSituation) {
    Apertura22 a;
    a.tipoOp = 3;
    guida(a, [this](T& w) {
        operazione(w);
        // Steps 1 and 2 deal with the transferring side, which a variation does not have.
        ASSERT_EQ(w.passoCorrente(), 3);
        QStringList ruoli;
        // This function runs when the dialog opens, at the click on cmdNuovoContitolare further
        // down, so the roles it collects can be checked only after that click.
        titolare([&](frm_17_InserisciTitolare& d) {
            for (int i = 0; i < d.CmbTipoRuolo->listCount(); ++i) ruoli << d.CmbTipoRuolo->list(i);
            scegli(d, Scelta{true, 1, "01", {}, true, false, "SA"});
        });
        w.optTitolareAN(0).setValue(true);
        clic(w.cmdAvanti);
        clic(w.cmdNuovoContitolare);
        EXPECT_EQ(ruoli, QStringList{QStringLiteral("SITUAZIONE AGGIORNATA [SA]")});
        clic(w.cmdAvanti);
        ASSERT_EQ(w.passoCorrente(), 6);
        clic(w.cmdIndietro);
        EXPECT_EQ(w.passoCorrente(), 4) << "no bare owners: back past their step";
        clic(w.cmdAvanti);
        clic(w.cmdFine);
    });
    // The locked type is what reaches the table.
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceTipoTrasferimento FROM G_TRASFERIMENTI")), QStringLiteral("07"));
    // Numbering starts at 1 in empty tables, and the empty share is stored as 1 1.
    EXPECT_EQ(parti(), QStringLiteral("1 1 SA ROSSI 1 1"));
}

TEST_F(Trasferimento, BareOwnersAreShownGoingBackAndUsufructuariesAreNotStored) {
    guida({}, [this](T& w) {
        operazione(w);
        lato(w, false, {Scelta{true, 1, "01", {}, true, false, "DA"}});
        // Bare ownership "05" for 1/1 and usufruct "02" for 1/1 balance each other, so the list
        // passes although its shares add up to 2.
        lato(w, true,
             {Scelta{true, 2, "05", "1/1", true, false, "AV"}, Scelta{true, 3, "02", "1/1", false, false, "AV"}});
        ASSERT_EQ(w.passoCorrente(), 6);
        // Going forward went from step 4 to 6. Going back stops at step 5, because this time there
        // is a bare owner to show.
        clic(w.cmdIndietro);
        ASSERT_EQ(w.passoCorrente(), 5);
        ASSERT_EQ(w.lsvContitolariNP->itemCount(), 1);
        EXPECT_EQ(w.lsvContitolariNP->item(1)->text(), QStringLiteral("BIANCHI ANNA - BNCNNA75E60H501F"));
        EXPECT_EQ(w.lsvContitolariNP->item(1)->subItem(1), QStringLiteral("1/1"));
        titolare([](frm_17_InserisciTitolare& d) {
            EXPECT_EQ(d.cboTitolo->listCount(), 2) << "only the usufruct rights";
            scegli(d, Scelta{true, 3, "02", "1/1"});
        });
        clic(w.cmdNuovoUSF);
        // In this list the key is just the letter and the registry key, without a place. Person 3
        // is therefore refused a second time, even with another right and another share.
        boxes->answer(ui::vbOK, QStringLiteral("ATTENZIONE! Questa persona è già inserita."));
        titolare(Scelta{true, 3, "14", "1/2"});
        clic(w.cmdNuovoUSF);
        EXPECT_EQ(chiavi(*w.lsvUsufruttuari), QStringList{QStringLiteral("F3")});
        clic(w.cmdAvanti);
        clic(w.cmdFine);
    });
    // The party VERDI stored here is the one from the updated list. The entry added at step 5
    // would have made a fourth row.
    EXPECT_EQ(parti(), QStringLiteral("1 1 DA ROSSI 1 1, 2 1 AV BIANCHI 1 1, 3 1 AV VERDI 1 1"));
}

// ---- saving ----------------------------------------------------------------------------------------------------

TEST_F(Trasferimento, APartyThatLostItsDataRefusesTheSaveUntilItIsMended) {
    guida({}, [this](T& w) {
        operazione(w);
        lato(w, false, {Scelta{true, 1, "01", {}, true, false, "DA"}});
        lato(w, true, {kBianchiAvente});
        ASSERT_EQ(w.passoCorrente(), 6);
        // The registry changes after the party has passed its check on joining the list, so the
        // save has to read the data again to notice.
        esegui(QStringLiteral("UPDATE ANAGRAFICA_PERSONE_FISICHE SET codiceFiscale = NULL WHERE IDPersona = 2"));
        boxes->answer(ui::vbOK, QStringLiteral("Per la persona - BIANCHI ANNA - Mancano i seguenti dati "
                                               "obbligatori:\rCodice fiscale Tornare un passo indietro"));
        clic(w.cmdFine);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.passoCorrente(), 6);
        // The transfer row must be absent too, or it would be left without its parties.
        EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 0);
        EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 0);
        // Once the registry is mended, the same open wizard can save without anything being typed
        // again.
        esegui(QStringLiteral(
            "UPDATE ANAGRAFICA_PERSONE_FISICHE SET codiceFiscale = 'BNCNNA75E60H501F' WHERE IDPersona = 2"));
        clic(w.cmdFine);
        EXPECT_FALSE(w.loaded());
    });
    EXPECT_EQ(parti(), QStringLiteral("1 1 DA ROSSI 1 1, 2 1 AV BIANCHI 1 1"));
}

TEST_F(Trasferimento, AParentColumnOutsideTheTwoFormsIsRefused) {
    Apertura22 a;
    // SQL cannot take a column name as a bound parameter. Put into the insert as it stands, this
    // text would end the column list early and add statements of its own, so the name must be
    // refused before the statement is run.
    a.nomeID = QStringLiteral("IDModulo_INTS) VALUES (1, 1); DROP TABLE G_TRASFERIMENTI; --");
    // The wizard opens and goes through its steps with this name; the refusal comes at the save.
    guida(a, [&](T& w) {
        operazione(w);
        lato(w, false, {Scelta{true, 1, "01", {}, true, false, "DA"}});
        lato(w, true, {kBianchiAvente});
        boxes->answer(ui::vbOK, QStringLiteral("non prevista per i trasferimenti!"));
        clic(w.cmdFine);
        EXPECT_TRUE(w.isVisible());
        clic(w.cmdAnnulla);
    });
    // Counting also proves that the table is still there.
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 0);
}

// A comma typed in the nominal value or the paid-up amount takes the typing
// on into its decimals; in another currency, whose nominal value has no
// decimals, the comma is refused with a box and nothing else is lost.
TEST_F(Trasferimento, ACommaInAnAmountGoesOnToItsDecimals) {
    guida({}, [this](T& w) {
        // Sent key by key, because moving on at the comma is a reaction to typing, which setting
        // the text at once would not show. "3000,10" ends as "3.000" in one box and "10" in the
        // other.
        digitaTasti(*w.txtValoreAzioni, QStringLiteral("3000,10"));
        EXPECT_EQ(w.txtValoreAzioni->text(), QStringLiteral("3.000"));
        EXPECT_EQ(w.txtDecimali->text(), QStringLiteral("10"));
        digitaTasti(*w.TxtVersato, QStringLiteral("3000,10"));
        EXPECT_EQ(w.TxtVersato->text(), QStringLiteral("3.000"));
        EXPECT_EQ(w.TxtDecVersato->text(), QStringLiteral("10"));
        w.txtValuta->setText(QStringLiteral("USD"));
        ASSERT_FALSE(w.txtDecimali->isEnabled());
        // Emptied so that the digits typed next do not join the 3.000 already there.
        w.txtValoreAzioni->setText(QString());
        boxes->answer(ui::vbOK, QStringLiteral("L'importo non ha decimali."));
        digitaTasti(*w.txtValoreAzioni, QStringLiteral("500,"));
        EXPECT_EQ(w.txtValoreAzioni->text(), QStringLiteral("500"));
        // Cancelling asks for confirmation here, and Yes lets the wizard close.
        boxes->answer(ui::vbYes, QStringLiteral("Attenzione!"));
        clic(w.cmdAnnulla);
    });
}

TEST_F(Trasferimento, AnotherCurrencyStoresItsCodeAndNoDecimals) {
    Apertura22 a;
    // The other accepted parent column. The insert must fill this one and leave IDMODULO_INTS
    // null.
    a.nomeID = QStringLiteral("IDMODULO_S6");
    a.id = 3;
    guida(a, [this](T& w) {
        w.txtValoreAzioni->setText(QStringLiteral("500"));
        // Typed while the currency is still the euro and the box is open. The change to USD that
        // follows must keep these decimals out of the saved row.
        w.txtDecimali->setText(QStringLiteral("50"));
        w.txtValuta->setText(QStringLiteral("USD"));
        EXPECT_FALSE(w.txtDecimali->isEnabled());
        operazione(w);
        lato(w, false, {Scelta{true, 1, "01", {}, true, false, "DA"}});
        lato(w, true, {kBianchiAvente});
        clic(w.cmdFine);
    });
    // The two empty values after 500 are the decimals of the nominal value and of the paid-up
    // amount, although "50" and "00" had been typed.
    EXPECT_EQ(riga(QStringLiteral("SELECT IDMODULO_S6, IDMODULO_INTS IS NULL, nominali, nominaliDecimali, "
                                  "versatoDecimali, valutaEuro = 0, altraValuta <> 0, CodiceAltraValuta "
                                  "FROM G_TRASFERIMENTI")),
              QStringLiteral("3|1|500|||1|1|USD"));
}

// ---- the registry check of a party --------------------------------------------------------------------------------

struct DatiRegistro {
    const char* nome;
    std::function<void(SoggettoRegistro&)> cambia;
    bool rappresentante;
    bool pressoSede;
    const char* messaggio;  // nullptr: accepted
};

void PrintTo(const DatiRegistro& d, std::ostream* os) { *os << d.nome; }

// Based on the plain UI fixture because the check takes a filled SoggettoRegistro: no wizard has
// to be opened and no registry row is needed.
class DatiParte : public uitest::UiTest, public ::testing::WithParamInterface<DatiRegistro> {};

TEST_P(DatiParte, AcceptsOnlyAPartyWithTheDataTheFilingNeeds) {
    const DatiRegistro& d = GetParam();
    // Starts as an Italian person with every item present, so each case fails or passes only
    // through what it changes.
    SoggettoRegistro s;
    s.trovato = true;
    s.cognomeDenominazione = QStringLiteral("ROSSI");
    s.nome = QStringLiteral("MARIO");
    s.codiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    s.sesso = QStringLiteral("M");
    s.dataNascita = vb::Variant(QDate(1980, 1, 1));
    s.cittadinanza = QStringLiteral("I");
    s.stato = QStringLiteral("I");
    s.provincia = QStringLiteral("RM");
    s.cap = QStringLiteral("00100");
    s.comune = QStringLiteral("ROMA");
    s.via = QStringLiteral("VIA ROMA");
    s.civico = QStringLiteral("1");
    d.cambia(s);
    // A box is announced only when a refusal is expected; an accepted party must raise none.
    if (d.messaggio) boxes->answer(ui::vbOK, QString::fromUtf8(d.messaggio));
    // Both flags are passed as text, "X" for yes and an empty string for no.
    EXPECT_EQ(T::controllaDatiAnagraficiPersona(s, d.rappresentante ? QStringLiteral("X") : QString(),
                                                d.pressoSede ? QStringLiteral("X") : QString()),
              d.messaggio == nullptr);
}

// Turns the complete person into a company with the same address. Name, sex and birth date are
// emptied, so the company cases also show that these are not asked of a company.
void comeImpresa(SoggettoRegistro& s) {
    s.impresa = true;
    s.cognomeDenominazione = QStringLiteral("ALFA SRL");
    s.nome.clear();
    s.codiceFiscale = QStringLiteral("01234567897");
    s.sesso.clear();
    s.dataNascita = vb::Variant();
}

// The address matters only for the representative, and even then a PEC or a domicile at the
// registered office makes up for a gap in it. Personal data are asked of everyone, whatever the
// role.
INSTANTIATE_TEST_SUITE_P(
    Casi, DatiParte,
    ::testing::Values(
        DatiRegistro{"PersonaCompleta", [](SoggettoRegistro&) {}, true, false, nullptr},
        DatiRegistro{"SenzaCittadinanza", [](SoggettoRegistro& s) { s.cittadinanza.clear(); }, false, false,
             "Per la persona - ROSSI MARIO - Mancano i seguenti dati obbligatori:\rCittadinanza, "},
        DatiRegistro{"ItalianoSenzaCodiceFiscale", [](SoggettoRegistro& s) { s.codiceFiscale.clear(); }, false, false,
             "Codice fiscale, "},
        DatiRegistro{"StranieroSenzaCodiceFiscale",
             [](SoggettoRegistro& s) {
                 s.codiceFiscale.clear();
                 // The tax code is required with citizenship "I"; with "D" the same gap is
                 // accepted.
                 s.cittadinanza = QStringLiteral("D");
             },
             false, false, nullptr},
        DatiRegistro{"SenzaNascitaNeSesso",
             [](SoggettoRegistro& s) {
                 // Two gaps at once must be listed together in a single box.
                 s.dataNascita = vb::Variant();
                 s.sesso.clear();
             },
             false, false, "Data di nascita, Sesso, "},
        DatiRegistro{"RappresentanteSenzaCap", [](SoggettoRegistro& s) { s.cap.clear(); }, true, false,
             "Salvataggio persona annullato! Dati di residenza anagrafica o PEC incompleti."},
        DatiRegistro{"RappresentanteSenzaCapConPec",
             [](SoggettoRegistro& s) {
                 s.cap.clear();
                 // The PEC counts here with both its parts, name and domain, filled in.
                 s.pecNome = QStringLiteral("mario");
                 s.pecDominio = QStringLiteral("pec.it");
             },
             true, false, nullptr},
        DatiRegistro{"RappresentantePressoLaSede", [](SoggettoRegistro& s) { s.via.clear(); }, true, true, nullptr},
        DatiRegistro{"NonRappresentanteSenzaIndirizzo", [](SoggettoRegistro& s) { s.via.clear(); }, false, false, nullptr},
        DatiRegistro{"ImpresaSenzaVia",
             [](SoggettoRegistro& s) {
                 comeImpresa(s);
                 s.via.clear();
             },
             true, false, "Salvataggio impresa annullato! Dati di residenza anagrafica o PEC incompleti."},
        DatiRegistro{"ImpresaSenzaStato",
             [](SoggettoRegistro& s) {
                 comeImpresa(s);
                 // For a company this same field is reported as the state of its seat, "Stato
                 // Sede", not as a citizenship.
                 s.cittadinanza.clear();
             },
             false, false, "Per l'impresa - 01234567897 ALFA SRL - Mancano i seguenti dati obbligatori:\rStato Sede, "}),
    [](const ::testing::TestParamInfo<DatiRegistro>& i) { return std::string(i.param.nome); });

}  // namespace
