// The new-package wizard: how it opens for shares or quotas and for the
// legal form, the checks of its steps, the holder list, the save of the
// package and its holders in one write (domicile rules, a refusal that
// leaves nothing), the cancel, and the opening straight on the holders.

#include "desktop/wizards/frm_16_WizPacchetto.h"
#include "desktop/wizards/tests/Anagrafe.h"

namespace {

using provawiz::Scelta;
using W = frm_16_WizPacchetto;

class Pacchetto : public provawiz::Anagrafe {
protected:
    // Opens the wizard for form row 1; driver acts on it and closes it.
    void guida(bool quote, const QString& valuta, const QString& forma, std::function<void(W&)> driver) {
        // Stays false if the wizard does not open; the driver's own expectations would then be
        // skipped without a failure.
        bool eseguito = false;
        dialogs->driveModal(QStringLiteral("frm_16_WizPacchetto"), [&](ui::Form& f) {
            eseguito = true;
            driver(static_cast<W&>(f));
        });
        W::OpenfrmWizPacchetto(1, quote, valuta, false, false, forma);
        EXPECT_TRUE(eseguito);
        EXPECT_EQ(dialogs->pending(), 0);
    }
    void aggiungi(W& w, const Scelta& s) {
        // The holder's data are queued first, because the click opens the dialog modally and does
        // not return until it is closed.
        titolare(s);
        clic(w.cmdNuovoContitolare);
    }
    // Step 0 of a package of quotas worth 10.000,00 euro, fully paid up, to
    // the holder list with one holder or co-holders.
    void finoAiTitolari(W& w, bool contitolari) {
        // The nominal decimals are left as the wizard sets them, and the tests that read the
        // stored package find "00" there.
        w.txtValoreAzioni->setText(QStringLiteral("10000"));
        w.TxtVersato->setText(QStringLiteral("10000"));
        w.TxtDecVersato->setText(QStringLiteral("00"));
        clic(w.cmdAvanti);
        // A failed assertion leaves this helper but not the driver that called it, which then goes
        // on from whatever step the wizard is on.
        ASSERT_EQ(w.passoCorrente(), 1);
        // Option 1 stands for co-holders. For a single holder the choice the wizard starts with is
        // kept.
        if (contitolari) w.optTitolare(1).setValue(true);
        clic(w.cmdAvanti);
        ASSERT_EQ(w.passoCorrente(), 2);
    }
    // Writes each holder as "key=fraction". The key is F for a person or G for a company, the
    // registry id and the code of the right: F1-01=1/1 is person 1 with right 01 on the whole
    // package.
    QStringList voci(W& w) {
        QStringList v;
        for (int i = 1; i <= w.lsvContitolari->itemCount(); ++i)
            v << w.lsvContitolari->item(i)->key() + QLatin1Char('=') + w.lsvContitolari->item(i)->subItem(2);
        return v;
    }
};

TEST_F(Pacchetto, AQuotaPackageWithItsHolderIsStoredWithTheNextKeys) {
    // The existing package belongs to form row 9, not 1. The new keys 5 and 10 show that numbering
    // runs over the whole table and not per form row.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS) VALUES (4, 9);"
                          "INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto) VALUES (9, 4)"));
    guida(true, QStringLiteral("E"), QStringLiteral("SR"), [this](W& w) {
        EXPECT_EQ(w.lblTitolo->caption(), QStringLiteral("Nuovo pacchetto di quote in EURO"));
        EXPECT_EQ(w.cboTipoAzioni->text(), QStringLiteral("QU - Quote"));
        // Quotas are not counted, so the number field is hidden and its column is stored as null.
        EXPECT_TRUE(w.txtNumeroAzioni->isHidden());
        EXPECT_EQ(w.TxtDecVersato->text(), QStringLiteral("00"));
        finoAiTitolari(w, false);
        // The field groups the thousands for display; the stored value below is the plain 10000.
        EXPECT_EQ(w.txtValoreAzioni->text(), QStringLiteral("10.000"));
        EXPECT_EQ(w.lblIndicazioni2->caption(), QStringLiteral("Inserire il titolare del pacchetto"));
        // No fraction is given, and a single holder gets 1/1.
        aggiungi(w, Scelta{true, 1, QStringLiteral("01"), {}, true});
        // The second click is refused before any dialog appears, so no holder data are queued for
        // it, and the list keeps its one entry.
        boxes->answer(ui::vbOK, QStringLiteral("Il titolare è già inserito"));
        clic(w.cmdNuovoContitolare);
        EXPECT_EQ(voci(w), QStringList{QStringLiteral("F1-01=1/1")});
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), 3);
        EXPECT_TRUE(w.cmdFine->isEnabled());
        clic(w.cmdFine);
    });
    // The package that was there before and the new one.
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_AZIONIQUOTE")), 2);
    EXPECT_EQ(riga(QStringLiteral("SELECT IDMODULO_INTS, numeroAzioni IS NULL, nominali, nominaliDecimali, "
                                  "CodiceTipoAzioni, versato, versatoDecimali FROM MODULO_INTS_AZIONIQUOTE "
                                  "WHERE idPacchetto = 5")),
              QStringLiteral("1|1|10000|00|QU|10000|00"));
    // The personal data come from the registry, since the dialog was given just an id, a right and
    // the representative's mark, which is stored as "X".
    EXPECT_EQ(riga(QStringLiteral("SELECT Idpacchetto, cognomeDenominazione, Nome, codiceFiscale, sesso, "
                                  "dataNascita, CodiceCittadinanza, personaGiuridica = 0, "
                                  "frazioneNumeratore, frazioneDenominatore, codiceTipoDiritto, rappresentante "
                                  "FROM MODULO_INTS_SOCI WHERE IDSocio = 10")),
              QStringLiteral("5|ROSSI|MARIO|RSSMRA80A01H501U|M|01/01/1980|I|1|1|1|01|X"));
}

// "6000,25" typed as an Italian user writes it: the comma takes the typing
// on into the decimals, in the nominal value and in the paid-up amount, and
// the package is stored with 6000 and 25.
TEST_F(Pacchetto, ACommaInAnAmountGoesOnToItsDecimals) {
    guida(true, QStringLiteral("E"), QStringLiteral("SR"), [this](W& w) {
        // The decimals go to a field of their own, and typing into the first one has to be enough
        // to fill it.
        digitaTasti(*w.txtValoreAzioni, QStringLiteral("6000,25"));
        EXPECT_EQ(w.txtValoreAzioni->text(), QStringLiteral("6.000"));
        EXPECT_EQ(w.txtDecimali->text(), QStringLiteral("25"));
        // The paid-up decimals open as "00" for quotas; the typed 25 has to replace them and not
        // be added to them.
        digitaTasti(*w.TxtVersato, QStringLiteral("6000,25"));
        EXPECT_EQ(w.TxtVersato->text(), QStringLiteral("6.000"));
        EXPECT_EQ(w.TxtDecVersato->text(), QStringLiteral("25"));
        // The first move leaves the package data, the second the choice between one holder and
        // several, which stays on one.
        clic(w.cmdAvanti);
        clic(w.cmdAvanti);
        aggiungi(w, Scelta{true, 1, QStringLiteral("01"), {}, true});
        clic(w.cmdAvanti);
        clic(w.cmdFine);
    });
    EXPECT_EQ(riga(QStringLiteral("SELECT nominali, nominaliDecimali, versato, versatoDecimali FROM MODULO_INTS_AZIONIQUOTE")),
              QStringLiteral("6000|25|6000|25"));
}

TEST_F(Pacchetto, WithoutTheFormRowTheWizardDoesNotOpen) {
    // The refusal is a message box; the call then returns without a window, so no driver is
    // queued.
    boxes->answer(ui::vbOK, QStringLiteral("IDINTS non valorizzato!"));
    W::OpenfrmWizPacchetto(0, true, QStringLiteral("E"), false, false, QStringLiteral("SR"));
    EXPECT_TRUE(dialogs->modalForms().isEmpty());
}

// ---- opening by kind, currency and legal form ----------------------------------------------

struct Apertura {
    // Names the case; the fields from versato on are what the wizard is expected to offer.
    const char* nome;
    bool quote;
    const char* valuta;
    const char* forma;
    bool versato;
    bool vincoli;
    bool decimali;
    const char* valutaTesto;
};

// Found by GoogleTest through the argument's type. Without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const Apertura& a, std::ostream* os) { *os << a.nome; }

// Takes the parameter from WithParamInterface, because Pacchetto already brings the Test base.
class AperturaPacchetto : public Pacchetto, public ::testing::WithParamInterface<Apertura> {};

// Looks at the controls as the wizard opens and fills in nothing, so they depend on kind, currency
// and legal form alone.
TEST_P(AperturaPacchetto, OffersThePaidUpAmountAndRestrictionsTheFormAllows) {
    const Apertura& a = GetParam();
    guida(a.quote, QString::fromLatin1(a.valuta), QString::fromLatin1(a.forma), [&](W& w) {
        EXPECT_EQ(w.TxtVersato->isEnabled(), a.versato);
        EXPECT_EQ(w.TxtVincoli->isEnabled(), a.vincoli);
        // The label has to be greyed out together with its field.
        EXPECT_EQ(w.lblNote(1).enabled(), a.vincoli);
        EXPECT_EQ(w.txtDecimali->isHidden(), !a.decimali);
        EXPECT_EQ(w.lValuta->caption(), QString::fromLatin1(a.valutaTesto));
        EXPECT_EQ(w.txtNumeroAzioni->isHidden(), a.quote);
        // Nothing was entered, so the cancel closes the window without a question.
        clic(w.cmdAnnulla);
    });
}

// Kind and legal form count together. In the form CO, shares have neither a paid-up amount nor
// restrictions, while quotas have both; in the form SR the paid-up amount is offered for either
// kind. The lire case is the one without decimals.
INSTANTIATE_TEST_SUITE_P(
    Casi, AperturaPacchetto,
    ::testing::Values(Apertura{"QuoteDiSrl", true, "E", "SR", true, true, true, "EURO"},
                      Apertura{"AzioniDiSrlConVersato", false, "E", "SR", true, true, true, "EURO"},
                      Apertura{"AzioniDiSpaSenzaVersato", false, "E", "SP", false, true, true, "EURO"},
                      Apertura{"AzioniDiCooperativaSenzaVincoli", false, "E", "CO", false, false, true, "EURO"},
                      Apertura{"QuoteDiCooperativaConVincoli", true, "E", "CO", true, true, true, "EURO"},
                      Apertura{"LireSenzaDecimali", false, "L", "SP", false, true, false, "LIRE"}),
    [](const ::testing::TestParamInfo<Apertura>& i) { return std::string(i.param.nome); });

// ---- the checks of the package data --------------------------------------------------------------

struct DatiPacchetto {
    // Names the test. The two fields after it choose how the wizard opens, compila enters the
    // inconsistent data and messaggio is a part of the refusal expected.
    const char* nome;
    bool quote;
    const char* forma;
    std::function<void(W&)> compila;
    const char* messaggio;
};

// Prints the case by its name; a std::function member has no readable form.
void PrintTo(const DatiPacchetto& d, std::ostream* os) { *os << d.nome; }

class ControlloDati : public Pacchetto, public ::testing::WithParamInterface<DatiPacchetto> {};

// Each case breaks one rule and expects one message, with the wizard still on step 0 afterwards.
TEST_P(ControlloDati, KeepsTheStepUntilItsDataAreConsistent) {
    const DatiPacchetto& d = GetParam();
    guida(d.quote, QStringLiteral("E"), QString::fromLatin1(d.forma), [&](W& w) {
        d.compila(w);
        boxes->answer(ui::vbOK, QString::fromUtf8(d.messaggio));
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), 0);
        // The values were set by code and not typed, and no closing question is queued for this
        // cancel.
        clic(w.cmdAnnulla);
    });
}

// Type and number require each other, so the same message is expected whichever of them is
// missing.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloDati,
    ::testing::Values(
        DatiPacchetto{"TipoSenzaNumero", false, "SP",
                      [](W& w) { w.TxtTipoAzioni->setText(QStringLiteral("01")); },
                      "rende obbligatoria la compilazione del campo NUMERO AZIONI"},
        DatiPacchetto{"NumeroSenzaTipo", false, "SP",
                      [](W& w) { w.txtNumeroAzioni->setText(QStringLiteral("100")); },
                      "rende obbligatoria la compilazione del campo NUMERO AZIONI"},
        DatiPacchetto{"AltroTipoSenzaDescrizione", false, "SP",
                      [](W& w) {
                          // The number is filled in too, or the rule that ties type and number
                          // would refuse the step before the description is looked at.
                          w.TxtTipoAzioni->setText(QStringLiteral("99"));
                          w.txtNumeroAzioni->setText(QStringLiteral("100"));
                      },
                      "Per tipo azioni '99' la descrizione è obbligatoria!"},
        DatiPacchetto{"AzioniDiSrlSenzaVersato", false, "SR",
                      [](W& w) {
                          // Type and number both stay empty, which satisfies the rule that ties
                          // them, so the missing paid-up amount is what stops the step.
                          w.txtValoreAzioni->setText(QStringLiteral("100"));
                          w.TxtDecVersato->setText(QStringLiteral("00"));
                      },
                      "Manca il Versato!"},
        DatiPacchetto{"QuoteSenzaDecimaliDelVersato", true, "SR",
                      [](W& w) {
                          // For quotas the decimals start as "00" and have to be cleared here for
                          // the check to find them missing.
                          w.TxtVersato->setText(QStringLiteral("100"));
                          w.TxtDecVersato->setText(QString());
                      },
                      "Mancano i decimali del Versato!"}),
    [](const ::testing::TestParamInfo<DatiPacchetto>& i) { return std::string(i.param.nome); });

// The counterpart of the refusals above: with type, number, value, paid-up amount and its decimals
// the step is accepted.
TEST_F(Pacchetto, SharesOfAFormWithPaidUpAmountCanBeCompleted) {
    guida(false, QStringLiteral("E"), QStringLiteral("SR"), [this](W& w) {
        // Shares open without a type, unlike quotas, where the wizard sets QU by itself.
        EXPECT_TRUE(w.TxtTipoAzioni->text().isEmpty());
        w.TxtTipoAzioni->setText(QStringLiteral("01"));
        w.txtNumeroAzioni->setText(QStringLiteral("100"));
        w.txtValoreAzioni->setText(QStringLiteral("100"));
        // Half of the value is enough; the paid-up amount does not have to equal it.
        w.TxtVersato->setText(QStringLiteral("50"));
        w.TxtDecVersato->setText(QStringLiteral("00"));
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), 1);
        clic(w.cmdAvanti);
        // The one representative the legal form requires can be named.
        aggiungi(w, Scelta{true, 1, QStringLiteral("01"), {}, true});
        clic(w.cmdAvanti);
        ASSERT_EQ(w.passoCorrente(), 3);
        clic(w.cmdFine);
    });
    // The number is stored this time, with the type as entered, where a quota package has null and
    // QU.
    EXPECT_EQ(riga(QStringLiteral("SELECT numeroAzioni, CodiceTipoAzioni, versato FROM MODULO_INTS_AZIONIQUOTE")),
              QStringLiteral("100|01|50"));
}

// ---- the holder list ------------------------------------------------------------------------------

TEST_F(Pacchetto, CoHoldersAreListedOncePerSubjectAndRightAndChangedInPlace) {
    // Follows the list through adding, refusing, changing and deleting, and then balances the
    // rights so that the package can be saved.
    guida(true, QStringLiteral("E"), QStringLiteral("SR"), [this](W& w) {
        finoAiTitolari(w, true);
        EXPECT_EQ(w.lblIndicazioni2->caption(), QStringLiteral("Inserire i titolari del pacchetto"));
        aggiungi(w, Scelta{true, 1, QStringLiteral("05"), QStringLiteral("1/1"), true});
        aggiungi(w, Scelta{true, 2, QStringLiteral("02"), QStringLiteral("1/2")});
        // Company 1 and person 1 have the same id in two registries; the letter in the key keeps
        // them apart.
        aggiungi(w, Scelta{false, 1, QStringLiteral("02"), QStringLiteral("1/2")});
        // A holder is identified by subject and right, so a different fraction, 1/3 in place of
        // 1/2, does not make a new entry.
        boxes->answer(ui::vbOK, QStringLiteral("già inserita con lo stesso titolo"));
        aggiungi(w, Scelta{true, 2, QStringLiteral("02"), QStringLiteral("1/3")});
        EXPECT_EQ(voci(w), (QStringList{QStringLiteral("F1-05=1/1"), QStringLiteral("F2-02=1/2"),
                                        QStringLiteral("G1-02=1/2")}));

        // The change of the second entry opens on it and keeps its place.
        w.lsvContitolari->setSelectedItem(w.lsvContitolari->item(2));
        // Holds what the dialog shows on opening, read before the driver changes the right, and is
        // compared after the dialog has closed.
        QString aperto;
        titolare([&](frm_17_InserisciTitolare& d) {
            aperto = d.cboPersona->text() + QLatin1Char('|') + d.TxtTitolo->text() + QLatin1Char('|') +
                     d.txtFrazioneNum->text() + QLatin1Char('/') + d.txtFrazioneDen->text();
            d.TxtTitolo->setText(QStringLiteral("14"));
            clic(d.cmdInserisci);
        });
        clic(w.cmdModificaContitolare);
        EXPECT_EQ(aperto, QStringLiteral("BIANCHI ANNA - BNCNNA75E60H501F|02|1/2"));
        // The key contains the right, so the change from 02 to 14 gives the entry a new key. It
        // still has to stay second.
        EXPECT_EQ(voci(w), (QStringList{QStringLiteral("F1-05=1/1"), QStringLiteral("F2-14=1/2"),
                                        QStringLiteral("G1-02=1/2")}));

        w.lsvContitolari->setSelectedItem(w.lsvContitolari->item(3));
        clic(w.cmdEliminaContitolari);
        EXPECT_EQ(voci(w), (QStringList{QStringLiteral("F1-05=1/1"), QStringLiteral("F2-14=1/2")}));
        // Right 05 has 1/1, and against it stands the 1/2 of right 14, so the two sides differ and
        // the step is kept.
        boxes->answer(ui::vbOK, QStringLiteral("NUDA PROPRIETA' non corrisponde a quella dei titoli in USUFRUTTO"));
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), 2);
        // Rights 02 and 14 count together: 1/2 and 1/2 make 1/1, equal to the fraction under right
        // 05, and the step is accepted.
        aggiungi(w, Scelta{true, 3, QStringLiteral("02"), QStringLiteral("1/2")});
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), 3);
        clic(w.cmdFine);
    });
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_SOCI")), 3);
    // The changed right is what gets stored, not the one the holder was first added with.
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceTipoDiritto FROM MODULO_INTS_SOCI WHERE cognomeDenominazione = 'BIANCHI'")),
              QStringLiteral("14"));
}

struct Titolari {
    // Names the case. The holders in scelte are added in order, and contitolari chooses between
    // one holder and several.
    const char* nome;
    bool contitolari;
    std::vector<Scelta> scelte;
    std::vector<const char*> messaggi;  // in order
};

// Keeps a failing case readable, since the struct contains vectors.
void PrintTo(const Titolari& t, std::ostream* os) { *os << t.nome; }

class ControlloTitolari : public Pacchetto, public ::testing::WithParamInterface<Titolari> {};

// Adding the holders is expected to raise no message in these cases; the rules on the package as a
// whole are applied when moving on.
TEST_P(ControlloTitolari, KeepsTheHolderStepUntilThePackageBalances) {
    const Titolari& t = GetParam();
    guida(true, QStringLiteral("E"), QStringLiteral("SR"), [&](W& w) {
        finoAiTitolari(w, t.contitolari);
        for (const Scelta& s : t.scelte) aggiungi(w, s);
        // The answers are queued after the holders were added, so they belong to the move to the
        // next step, in the order given.
        for (const char* m : t.messaggi) boxes->answer(ui::vbOK, QString::fromUtf8(m));
        clic(w.cmdAvanti);
        EXPECT_EQ(w.passoCorrente(), 2);
        clic(w.cmdAnnulla);
    });
}

// An empty list raises two messages one after the other. In the third case 1/3 and 1/3 make 2/3,
// short of the whole. In the last two the halves add up, so the representative is the one thing
// wrong, and two of them or none give the same message.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloTitolari,
    ::testing::Values(
        // The balance is checked after a missing holder as well.
        Titolari{"NessunTitolare", false, {}, {"Non è stato inserito il titolare", "non corrisponde all'unità"}},
        Titolari{"NessunContitolare", true, {},
                 {"Non è stato inserito nessun titolare / contitolare", "non corrisponde all'unità"}},
        Titolari{"FrazioniSottoLUnita", true, {Scelta{true, 1, "01", "1/3", true}, Scelta{true, 2, "01", "1/3"}},
                 {"non corrisponde all'unità"}},
        Titolari{"DueRappresentanti", true,
                 {Scelta{true, 1, "01", "1/2", true}, Scelta{true, 2, "01", "1/2", true}},
                 {"SOLO UN RAPPRESENTANTE PER PACCHETTO"}},
        Titolari{"NessunRappresentante", true, {Scelta{true, 1, "01", "1/2"}, Scelta{true, 2, "01", "1/2"}},
                 {"SOLO UN RAPPRESENTANTE PER PACCHETTO"}}),
    [](const ::testing::TestParamInfo<Titolari>& i) { return std::string(i.param.nome); });

// ---- the domicile stored with each holder ------------------------------------------------------------

struct Domicilio {
    // Names the case; scelta is the one holder added to the package.
    const char* nome;
    Scelta scelta;
    const char* atteso;  // stato|provincia|cap|comune|via|civico|presso|pec|IQRiq3
};

// Prints the name in place of the nested holder data.
void PrintTo(const Domicilio& d, std::ostream* os) { *os << d.nome; }

class DomicilioTitolare : public Pacchetto, public ::testing::WithParamInterface<Domicilio> {};

// Saves a package with a single holder and reads back its address columns, so the registry's data
// and the marks set in the dialog decide the result.
TEST_P(DomicilioTitolare, TheRepresentativeCarriesTheDomicileTheRegistryGives) {
    const Domicilio& d = GetParam();
    guida(true, QStringLiteral("E"), QStringLiteral("SP"), [&](W& w) {
        finoAiTitolari(w, false);
        aggiungi(w, d.scelta);
        clic(w.cmdAvanti);
        clic(w.cmdFine);
    });
    // In SQL, joining with a null gives null, hence the IFNULL on both halves. A lone "@" in the
    // expected text therefore means that no certified address is stored.
    EXPECT_EQ(riga(QStringLiteral("SELECT stato, provincia, cap, comune, via, nr_civico, presso_altre_indic, "
                                  "IFNULL(nome_email_certificata, '') || '@' || IFNULL(dominio_email_certificata, ''), "
                                  "IQRiq3 FROM MODULO_INTS_SOCI")),
              QString::fromUtf8(d.atteso));
}

// Holder 1 appears three times: with the full address as representative, with nothing but the
// seat's wording when domiciled there, and with an empty domicile when not the representative. A
// certified address alone is enough for holder 2, and the address abroad is accepted without
// postcode and house number.
INSTANTIATE_TEST_SUITE_P(
    Casi, DomicilioTitolare,
    ::testing::Values(
        Domicilio{"IndirizzoCompleto", Scelta{true, 1, "01", {}, true}, "I|RM|00100|ROMA|VIA ROMA|1|INT 2|@|3"},
        Domicilio{"SoloLaPec", Scelta{true, 2, "01", {}, true}, "|||||||anna@pec.it|"},
        Domicilio{"PressoLaSede", Scelta{true, 1, "01", {}, true, true}, "||||||SEDE DELLA SOCIETA'|@|"},
        Domicilio{"NonRappresentante", Scelta{true, 1, "01", {}, false}, "|||||||@|"},
        Domicilio{"EsteroSenzaCivico", Scelta{true, 4, "01", {}, true}, "D|||BERLIN|UNTER DEN LINDEN|||@|"},
        Domicilio{"ImpresaConSede", Scelta{false, 1, "01", {}, true}, "I|RM|00187|ROMA|VIA VENETO|10||@|2"}),
    [](const ::testing::TestParamInfo<Domicilio>& i) { return std::string(i.param.nome); });

// ---- refusals, cancel ------------------------------------------------------------------------------

TEST_F(Pacchetto, ARegistryChangedBeforeTheSaveRefusesItAndLeavesNothing) {
    guida(true, QStringLiteral("E"), QStringLiteral("SR"), [this](W& w) {
        // Typed through the editor and not set by code, so the wizard knows of a change and asks
        // before closing.
        uitest::type(w.txtNote->editor(), QStringLiteral("nota"));
        finoAiTitolari(w, false);
        // The last mark places the holder at the company's seat, which lets the dialog accept
        // someone whose registry data are incomplete.
        aggiungi(w, Scelta{true, 3, "01", {}, true, true});
        clic(w.cmdAvanti);
        // The representative is no longer domiciled at the seat, and the
        // registry lacks the postcode and the PEC for another domicile.
        w.lsvContitolari->item(1)->setSubItem(6, QString());
        // Two boxes come out of the one click below: the refusal of the save, then the wizard's
        // closing question. The answers have to be queued in that order.
        boxes->answer(ui::vbOK, QStringLiteral("Dati di residenza anagrafica o PEC incompleti."));
        boxes->answer(ui::vbNo, QStringLiteral("Annullare?"));
        clic(w.cmdFine);
        EXPECT_TRUE(w.isVisible()) << "No to the closing question keeps the wizard";
        EXPECT_EQ(w.passoCorrente(), 3);
        boxes->answer(ui::vbYes, QStringLiteral("Annullare?"));
        clic(w.cmdAnnulla);
    });
    // Package and holders are separate rows in two tables, so both are checked: a package left
    // behind without its holder would be half a save.
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_AZIONIQUOTE")), 0);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_SOCI")), 0);
}

TEST_F(Pacchetto, AHolderGoneFromTheRegistryIsStoredWithoutItsData) {
    guida(true, QStringLiteral("E"), QStringLiteral("SP"), [this](W& w) {
        finoAiTitolari(w, false);
        aggiungi(w, Scelta{true, 1, "01", {}, true});
        clic(w.cmdAvanti);
        // The person disappears after being listed and before the save, which shows that the save
        // reads the registry again and does not rely on the list.
        esegui(QStringLiteral("DELETE FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = 1"));
        // Unlike incomplete domicile data, this message does not stop the save.
        boxes->answer(ui::vbOK, QStringLiteral("Persona non trovata in ANAGRAFICA_PERSONE_FISICHE"));
        clic(w.cmdFine);
    });
    // The right and the representative's mark come from the wizard's list and survive; the name
    // would have come from the registry and is null.
    EXPECT_EQ(riga(QStringLiteral("SELECT cognomeDenominazione IS NULL, codiceTipoDiritto, rappresentante FROM "
                                  "MODULO_INTS_SOCI")),
              QStringLiteral("1|01|X"));
}

TEST_F(Pacchetto, ACancelAtAnyStepAsksOnceSomethingWasTypedAndWritesNothing) {
    guida(true, QStringLiteral("E"), QStringLiteral("SR"), [this](W& w) {
        uitest::type(w.txtNote->editor(), QStringLiteral("nota"));
        finoAiTitolari(w, false);
        aggiungi(w, Scelta{true, 1, "01", {}, true});
        // The first answer is No: the wizard has to stay with its holder still listed, so that the
        // later steps can go on from there.
        boxes->answer(ui::vbNo, QStringLiteral("Annullare?"));
        clic(w.cmdAnnulla);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.lsvContitolari->itemCount(), 1);
        // Two steps back, from the holders over the choice of one or several to the package data.
        // The notes are still there, in upper case.
        clic(w.cmdIndietro);
        clic(w.cmdIndietro);
        EXPECT_EQ(w.passoCorrente(), 0);
        EXPECT_EQ(w.txtNote->text(), QStringLiteral("NOTA"));
        boxes->answer(ui::vbYes, QStringLiteral("Annullare?"));
        clic(w.cmdAnnulla);
    });
    // The cancel at the end follows a complete set of entries, and still neither table has a row.
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_AZIONIQUOTE")), 0);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_SOCI")), 0);
}

// A cooperative's filing opens on the holders with the holder dialog open.
TEST_F(Pacchetto, ACooperativeStartsFromTheHolders) {
    // The filing itself is turned into a cooperative's with form 'S', in addition to the legal
    // form passed to the opening call.
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET codiceModulo = 'S' WHERE IDModxPratica = 1;"
                          "UPDATE PRATICHE SET FormaGiuridica = 'CO' WHERE IDPratica = 1"));
    // -1 means that the holder dialog has not run; 2 is the holder step.
    int passoDelDialogo = -1;
    // This driver is queued first but runs second, since the holder dialog opens before the wizard
    // is handed over. By then the dialog's choice is already in the list.
    dialogs->driveModal(QStringLiteral("frm_16_WizPacchetto"), [&](ui::Form& f) {
        auto& w = static_cast<W&>(f);
        EXPECT_EQ(passoDelDialogo, 2);
        EXPECT_EQ(w.passoCorrente(), 2);
        EXPECT_EQ(w.lblTitolo->caption(), QStringLiteral("Nuovo pacchetto"));
        EXPECT_EQ(voci(w), QStringList{QStringLiteral("F1-01=1/1")});
        // One move is enough here, because the opening skipped the first two steps.
        clic(w.cmdAvanti);
        clic(w.cmdFine);
    });
    // Queued before the opening call and not inside the wizard's driver, which would be too late
    // for a dialog that opens with the window.
    titolare([&](frm_17_InserisciTitolare& d) {
        // The wizard has not been passed to any driver yet, so the dialog's driver looks for it by
        // name among the open forms to read its step.
        for (ui::Form* f : ui::forms())
            if (f->name() == QLatin1String("frm_16_WizPacchetto")) passoDelDialogo = static_cast<W*>(f)->passoCorrente();
        // Right and fraction are left out; the list above shows them as 01 and 1/1.
        scegli(d, Scelta{true, 1});
    });
    W::OpenfrmWizPacchetto(1, false, QStringLiteral("E"), false, false, QStringLiteral("CO"));
    EXPECT_EQ(dialogs->pending(), 0);
    // The holder chosen during the opening is stored once.
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_SOCI")), 1);
}

}  // namespace
