// The partners entered and left: the checks of "&Ok", a new declaration,
// the replacement of a stored one's partners, the duplicates, and a partner
// the registry no longer holds, which refuses the save without losing the
// stored rows.

#include "desktop/wizards/frm_24_WizSociEntratiUsciti.h"
#include "desktop/wizards/tests/Anagrafe.h"

namespace {

using provawiz::Scelta;
using S = frm_24_WizSociEntratiUsciti;

// Tests the window that declares partners entered and left, from its list on screen to the rows it
// stores. The tests fill the registry or a stored declaration, open the window through guida and
// act inside the driver, then compare the tables with expected text. A declaration is one row of
// G_TRASFERIMENTI with its partners in G_PERSONExTRASFERIMENTO, joined by IDTrasferimento. Saving
// copies the partners' data from the registry, so several tests alter the registry before the
// save, some while the window is open.
class SociEU : public provawiz::Anagrafe {
protected:
    // idModulo is the IDTrasferimento of a stored declaration, or 0 for a new one. The recordset
    // of partners stays null for a new declaration and the flags follow from the same test, so a
    // caller chooses between the two modes with this one number.
    void guida(long idModulo, std::function<void(S&)> driver) {
        bool eseguito = false;
        dialogs->driveModal(QStringLiteral("frm_24_WizSociEntratiUsciti"), [&](ui::Form& f) {
            eseguito = true;
            driver(static_cast<S&>(f));
        });
        dao::RecordsetPtr persone;
        if (idModulo != 0)
            persone = db->openRecordset(QStringLiteral("SELECT * FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ") +
                                            QString::number(idModulo),
                                        dao::dbOpenDynaset);
        S::OpenfrmWizSociEntratiUsciti(idModulo, true, idModulo != 0, persone, 0, idModulo != 0 ? 0 : 1);
        EXPECT_TRUE(eseguito);
        EXPECT_EQ(dialogs->pending(), 0);
    }
    // The choice is prepared first, because the click asks for the subject and takes it from
    // there. persona picks the registry: true gives a key starting with F, false one starting with
    // G.
    void socio(S& w, bool persona, long id, const char* ruolo) {
        titolare(Scelta{persona, id, QString::fromLatin1(ruolo)});
        clic(w.cmdNuovoSocioEntratoUscito);
    }
    // Gives an entry as key=name|tax code|role|role in words. List items count from 1, unlike the
    // recordset fields read in persone().
    static QStringList voci(S& w) {
        QStringList v;
        for (int i = 1; i <= w.lsvSocioEntratoUscito->itemCount(); ++i) {
            const ui::ListItem* x = w.lsvSocioEntratoUscito->item(i);
            v << x->key() + QLatin1Char('=') + x->text() + QLatin1Char('|') + x->subItem(1) + QLatin1Char('|') +
                     x->subItem(2) + QLatin1Char('|') + x->subItem(3);
        }
        return v;
    }
    // Joins seven columns with blanks, rows in key order. A null becomes empty text but keeps its
    // separator, so the row with only its two keys reads "40 6", five blanks and "0". These runs
    // of blanks in the expected strings matter. The comparison with 0 turns the flag into 0 or 1.
    QString persone() {
        QStringList righe;
        auto r = db->openRecordset(QStringLiteral("SELECT IDTrasferimentoPersona, IDTrasferimento, codiceTipoRuolo, "
                                                  "cognomeDenominazione, Nome, codiceFiscale, personaGiuridica <> 0 "
                                                  "FROM G_PERSONExTRASFERIMENTO ORDER BY 1"),
                                   dao::dbOpenSnapshot);
        for (; !r->eof(); r->moveNext()) {
            QStringList v;
            for (int i = 0; i < 7; ++i) v << r->fields(i).value().toText();
            righe << v.join(QLatin1Char(' '));
        }
        return righe.join(QStringLiteral(", "));
    }
    // Declaration 5 of form row 1: ROSSI entered, ALFA SRL left, and GAMMA DI
    // GAMMA, stored as a person without a first name, entered.
    void dichiarazione() {
        esegui(QStringLiteral(
            "INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento, data, Annotazioni) "
            "VALUES (5, 1, '08', '2024-01-10', 'ASSEMBLEA');"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, codiceTipoRuolo, "
            "codiceFiscale, cognomeDenominazione, Nome, personaGiuridica) VALUES (20, 5, 'EN', 'RSSMRA80A01H501U', "
            "'ROSSI', 'MARIO', False);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, codiceTipoRuolo, "
            "codiceFiscale, cognomeDenominazione, personaGiuridica) VALUES (21, 5, 'US', '01234567897', 'ALFA SRL', True);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, codiceTipoRuolo, "
            "codiceFiscale, cognomeDenominazione, personaGiuridica) VALUES (22, 5, 'EN', '01111111116', "
            "'GAMMA DI GAMMA', False);"
            "INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento) VALUES (40, 6)"));
    }
};

TEST_F(SociEU, OkNeedsAPartnerAndADate) {
    guida(0, [this](S& w) {
        EXPECT_EQ(w.caption(), QStringLiteral("(24) Soci entrati/usciti"));
        // Both faults arrive in one message, each on a line opened by \r, so one queued answer is
        // enough.
        boxes->answer(ui::vbOK, QStringLiteral("\r- Non è stato inserito alcun socio entrante/uscente\r- Non è stata "
                                               "inserita la data"));
        clic(w.cmdFine);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(boxes->shown().back().request.title, QStringLiteral("Controllo dati"));
        clic(w.cmdAnnulla);  // nothing typed: no question
    });
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 0);
}

TEST_F(SociEU, ANewDeclarationIsStoredWithItsPartnersCopiedFromTheRegistry) {
    // A company without a tax code: it must be accepted, listed and stored with that column empty.
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, Denominazione1, ImpresaIndividuale, codiceStato) "
                          "VALUES (4, 'DELTA GMBH', False, 'D')"));
    guida(0, [this](S& w) {
        w.dtpData->setText(QStringLiteral("15/03/2024"));
        w.txtNote->setText(QStringLiteral("VERBALE"));
        socio(w, true, 1, "EN");
        socio(w, false, 1, "US");
        socio(w, false, 4, "EN");
        // A duplicate is judged by subject and not by role: person 1 is already listed as EN, so
        // adding it as US is refused. Company 1 is no duplicate of person 1, since their keys are
        // G1 and F1.
        boxes->answer(ui::vbOK, QStringLiteral("ATTENZIONE! Questa persona è già inserita."));
        socio(w, true, 1, "US");
        EXPECT_EQ(voci(w), (QStringList{QStringLiteral("F1=ROSSI MARIO|RSSMRA80A01H501U|EN|ENTRANTE"),
                                        QStringLiteral("G1=ALFA SRL|01234567897|US|USCENTE"),
                                        QStringLiteral("G4=DELTA GMBH||EN|ENTRANTE")}));
        clic(w.cmdFine);
        EXPECT_FALSE(w.loaded());
    });
    // In an empty table the first key is 1. The last two columns check that values this window
    // does not handle are stored as null, not as 0 or empty text.
    EXPECT_EQ(riga(QStringLiteral("SELECT IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento, data, Annotazioni, "
                                  "IDMODULO_S6 IS NULL, nominali IS NULL FROM G_TRASFERIMENTI")),
              QStringLiteral("1|1|08|15/03/2024|VERBALE|1|1"));
    EXPECT_EQ(persone(), QStringLiteral("1 1 EN ROSSI MARIO RSSMRA80A01H501U 0, 2 1 US ALFA SRL  01234567897 1, "
                                        "3 1 EN DELTA GMBH   1"));
    // The window shows neither birth date nor sex nor citizenship, so these values can only come
    // from the registry row.
    EXPECT_EQ(riga(QStringLiteral("SELECT dataNascita, sesso, CodiceCittadinanza, frazioneNumeratore IS NULL, "
                                  "rappresentante IS NULL FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimentoPersona = 1")),
              QStringLiteral("01/01/1980|M|I|1|1"));
    EXPECT_EQ(riga(QStringLiteral("SELECT Nome IS NULL, sesso IS NULL, CodiceCittadinanza FROM G_PERSONExTRASFERIMENTO "
                                  "WHERE IDTrasferimentoPersona = 2")),
              QStringLiteral("1|1|I"))
        << "a company: the state of its seat";
}

TEST_F(SociEU, SavingAStoredDeclarationReplacesItsPartnersUnderNewKeys) {
    // Must come before guida, which opens its recordset on these rows.
    dichiarazione();
    guida(5, [this](S& w) {
        // Loaded entries carry the role as "Entrante", while entries added in the window carry
        // "ENTRANTE"; the expected strings keep the difference.
        EXPECT_EQ(w.dtpData->text(), QStringLiteral("10/01/2024"));
        EXPECT_EQ(w.txtNote->text(), QStringLiteral("ASSEMBLEA"));
        // Keyed by the registry, so that adding a listed subject is refused;
        // the person without a first name loads as a company.
        EXPECT_EQ(voci(w), (QStringList{QStringLiteral("F1=ROSSI MARIO|RSSMRA80A01H501U|EN|Entrante"),
                                        QStringLiteral("G1=ALFA SRL|01234567897|US|Uscente"),
                                        QStringLiteral("G3=GAMMA DI GAMMA|01111111116|EN|Entrante")}));
        boxes->answer(ui::vbOK, QStringLiteral("ATTENZIONE! Questa persona è già inserita."));
        socio(w, true, 1, "US");
        // Item 2 is the company that left. Removing it and adding person 2 makes the save drop one
        // stored row, keep two and add one.
        w.lsvSocioEntratoUscito->setSelectedItem(w.lsvSocioEntratoUscito->item(2));
        clic(w.cmdEliminaSocio);
        socio(w, true, 2, "EN");
        clic(w.cmdFine);
    });
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT codiceTipoTrasferimento FROM G_TRASFERIMENTI WHERE IDTrasferimento = 5")),
              QStringLiteral("08"));
    // The three partners are written anew in list order as 41, 42 and 43, and keys 20 to 22 are
    // gone. The subject loaded as a company is now also stored as one: its flag goes from 0 to 1.
    EXPECT_EQ(persone(), QStringLiteral("40 6     0, 41 5 EN ROSSI MARIO RSSMRA80A01H501U 0, "
                                        "42 5 EN GAMMA DI GAMMA  01111111116 1, 43 5 EN BIANCHI ANNA BNCNNA75E60H501F 0"));
}

// A partner whose registry row is gone would leave an empty row in place of
// its stored one: the save is refused and nothing changes.
TEST_F(SociEU, APartnerGoneFromTheRegistryRefusesTheSaveAndKeepsTheStoredRows) {
    dichiarazione();
    // Changing the tax code is enough to cut the link: the stored partner still has the old code,
    // which no longer matches a registry row.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_PERSONE_FISICHE SET codiceFiscale = 'RSSMRA80A01H501X' WHERE IDPersona = 1"));
    // Read before the window opens, to be compared with the table after the refused save.
    const QString prima = persone();
    guida(5, [&](S& w) {
        // With no registry row to give a number, the key falls back on the stored partner's own
        // key, 20, and the # keeps it apart from registry keys such as F1.
        EXPECT_EQ(w.lsvSocioEntratoUscito->item(1)->key(), QStringLiteral("F#20"));
        boxes->answer(ui::vbOK, QStringLiteral("Soggetto non trovato nell'anagrafica: ROSSI MARIO"));
        clic(w.cmdFine);
        EXPECT_TRUE(w.isVisible());
        // Checked while the window is still open, right after the refusal, so that the later
        // successful save cannot hide a loss.
        EXPECT_EQ(persone(), prima);
        // Once the unknown partner is taken off the list the same window can save, and two of the
        // three partners remain.
        w.lsvSocioEntratoUscito->setSelectedItem(w.lsvSocioEntratoUscito->item(1));
        clic(w.cmdEliminaSocio);
        clic(w.cmdFine);
        EXPECT_FALSE(w.loaded());
    });
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO"), QStringLiteral("IDTrasferimento = 5")), 2);
}

TEST_F(SociEU, ANewDeclarationRefusedOnceIsInsertedOnTheNextAttempt) {
    guida(0, [this](S& w) {
        w.dtpData->setText(QStringLiteral("15/03/2024"));
        socio(w, true, 1, "EN");
        // The person was found when added and is lost before the save: the registry is consulted
        // again at that point, and without its tax code the row is not matched.
        esegui(QStringLiteral("UPDATE ANAGRAFICA_PERSONE_FISICHE SET codiceFiscale = NULL WHERE IDPersona = 1"));
        boxes->answer(ui::vbOK, QStringLiteral("Soggetto non trovato nell'anagrafica"));
        clic(w.cmdFine);
        // A refused save must not leave a declaration without partners behind.
        EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 0);
        esegui(QStringLiteral(
            "UPDATE ANAGRAFICA_PERSONE_FISICHE SET codiceFiscale = 'RSSMRA80A01H501U' WHERE IDPersona = 1"));
        // The second attempt must still insert: treating the declaration as already stored would
        // look for a row that does not exist.
        clic(w.cmdFine);
        EXPECT_FALSE(w.loaded());
    });
    // One row with key 1: the refused attempt neither left a row nor used up a key.
    EXPECT_EQ(riga(QStringLiteral("SELECT COUNT(*), MAX(IDTrasferimento) FROM G_TRASFERIMENTI")), QStringLiteral("1|1"));
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 1);
}

TEST_F(SociEU, TypingMakesTheCloseAskAndTheDateIsCompleted) {
    guida(0, [this](S& w) {
        // The date goes in through the editor, as from the keyboard, and is completed when the
        // focus moves to the notes: 1/2/2003 becomes 01/02/2003.
        uitest::focus(w.dtpData->editor());
        uitest::type(w.dtpData->editor(), QStringLiteral("1/2/2003"));
        uitest::focus(w.txtNote->editor());
        EXPECT_EQ(w.dtpData->text(), QStringLiteral("01/02/2003"));
        // No keeps the window open with its data, so the driver can cancel again; Yes then closes
        // it and nothing is stored.
        boxes->answer(ui::vbNo, QStringLiteral("Continuare?"));
        clic(w.cmdAnnulla);
        EXPECT_TRUE(w.isVisible());
        boxes->answer(ui::vbYes, QStringLiteral("Continuare?"));
        clic(w.cmdAnnulla);
    });
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI")), 0);
}

}  // namespace
