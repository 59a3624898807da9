// The save of S1: its checks and messages, the grid rows still open, the
// immediate validation, the clean-up of texts; and the INT S form kept in
// line with the kind of capital.

#include "desktop/forms/s1/tests/BaseS1.h"

#include "desktop/framework/PuntiDiIngressoModuli.h"

#include <QTest>

namespace {

// Reads the saved rows back as text. The fixture's rows have fixed keys, form row 1 here and INT S
// package 7 below. QString's == treats null and empty as equal, so a comparison with QString()
// passes for a NULL column as well as for an empty one.
class SalvataggioS1 : public provas1::BaseS1 {
protected:
    QString s1(const char* colonna) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                     QStringLiteral(" FROM MODULO_S1 WHERE IDMODULO_S1 = 1"));
    }
    QString pacchetto(const char* colonna) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                     QStringLiteral(" FROM MODULO_INTS_AZIONIQUOTE WHERE idPacchetto = 7"));
    }
};

// Both codes start out wrong, so a single box proves that the first failure ends the save. The
// last digit of these eleven-digit codes is a check digit: 1234567890 calls for 3, so 12345678901
// fails, while 0123456789 calls for 7, so 01234567897 passes.
TEST_F(SalvataggioS1, AWrongTaxCodeStopsTheSaveBeforeTheVATNumberIsChecked) {
    frm_11_ModuloS1& f = apri();
    f.txt(0).setText(QStringLiteral("12345678901"));
    f.txt(1).setText(QStringLiteral("12345678901"));
    f.txt(5).setText(QStringLiteral("RS"));
    // Starts on another tab, so that finding tab 1 afterwards shows the failed check moved there.
    f.SSTab1->setTab(4);
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().size(), 1) << "the VAT number is not checked after the tax code failed";
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Riq. 1 / CODICE FISCALE");
    EXPECT_EQ(f.SSTab1->tab(), 1);
    EXPECT_EQ(s1("sigla_denominazione"), QString()) << "nothing of the row is written";
    EXPECT_TRUE(f.datiModificati);

    // With the tax code now valid the save reaches the VAT number, still the wrong one from above.
    f.txt(0).setText(QStringLiteral("01234567897"));
    boxes->answer(ui::vbOK, QStringLiteral("Partita IVA non corretta!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Riq. 2 / Partita IVA");
    f.txt(1).setText(QString());
    EXPECT_TRUE(f.SalvaModulo()) << "empty codes pass";
    EXPECT_EQ(s1("sigla_denominazione").toStdString(), "RS");
}

TEST_F(SalvataggioS1, AMunicipalityOutsideTheProvinceIsRefused) {
    frm_11_ModuloS1& f = apri();
    // The stored province is RM, so MI no longer fits the municipality already on the form. The
    // answers are queued in the order the boxes appear.
    f.txtPrv(0).setText(QStringLiteral("MI"));
    boxes->answer(ui::vbOK);  // the municipality check's own box
    boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Riq. 5 / SEDE LEGALE");
    EXPECT_EQ(f.SSTab1->tab(), 2);
    EXPECT_EQ(s1("codiceProvincia").toStdString(), "RM");
}

// The tax code is checked before the seat's municipality, and a refused
// municipality stops the save before the open grid rows are confirmed.
TEST_F(SalvataggioS1, TheTaxCodeComesBeforeTheMunicipalityAndTheMunicipalityBeforeTheOpenRows) {
    frm_11_ModuloS1& f = apri();
    f.txt(0).setText(QStringLiteral("12345678901"));
    f.txtPrv(0).setText(QStringLiteral("MI"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    EXPECT_FALSE(f.SalvaModulo());
    ASSERT_EQ(boxes->shown().size(), 1) << "the municipality waits for a valid tax code";
    EXPECT_EQ(f.SSTab1->tab(), 1);

    f.txt(0).setText(QStringLiteral("01234567897"));
    // Opens a grid row and leaves it unconfirmed. Cmd(22) being enabled is the test's sign that
    // the row is still open, before the save and again after its refusal.
    f.SSTab1->setTab(9);
    f.AggiungiRiga(5);
    f.TxtStrumenti->setText(QStringLiteral("01"));
    f.txt(46).setText(QStringLiteral("OBBLIGAZIONI"));
    ASSERT_TRUE(f.Cmd(22).enabled());
    boxes->answer(ui::vbOK);  // the municipality check's own box
    boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(f.SSTab1->tab(), 2);
    EXPECT_EQ(conta(QStringLiteral("G_STRUMENTI_FINANZIARI")), 0) << "the open row waits for the checks before it";
    EXPECT_TRUE(f.Cmd(22).enabled());
    EXPECT_EQ(boxes->pending(), 0);
}

TEST_F(SalvataggioS1, AnOpenPredecessorWithAWrongTaxCodeStopsOnItsTab) {
    frm_11_ModuloS1& f = apri();
    f.SSTab1->setTab(6);
    f.AggiungiRiga(2);
    f.txt(44).setText(QStringLiteral("99999999999"));
    f.txt(45).setText(QStringLiteral("VECCHIA SRL"));
    // Leaves the row's tab, so that the save has to come back to tab 6 and put the focus on the
    // wrong code by itself.
    f.SSTab1->setTab(0);
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Riq. 16 / IMPRESA A CUI LA SOCIETÀ SUCCEDE");
    EXPECT_EQ(f.SSTab1->tab(), 6);
    EXPECT_EQ(f.activeControl(), &f.txt(44));
    EXPECT_EQ(conta(QStringLiteral("MODULO_S1_16_IMPRESE_CUI_SUCCEDE")), 0) << "the row is not confirmed";
}

// Together with the tests above this fixes the order of the save: tax code, municipality, open
// grid rows, VAT number. A failure at the last step therefore leaves the grid row in its table,
// although SalvaModulo returns false and the form's own row stays unwritten.
TEST_F(SalvataggioS1, AnOpenGridRowIsSavedEvenWhenTheVATCheckFails) {
    frm_11_ModuloS1& f = apri();
    f.AggiungiRiga(5);
    f.TxtStrumenti->setText(QStringLiteral("01"));
    f.txt(46).setText(QStringLiteral("OBBLIGAZIONI"));
    f.txt(1).setText(QStringLiteral("12345678901"));
    boxes->answer(ui::vbOK, QStringLiteral("Partita IVA non corretta!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("G_STRUMENTI_FINANZIARI"), QStringLiteral("IDMODULO_S1 = 1")), 1);
    EXPECT_EQ(s1("partitaIVA"), QString());
}

TEST_F(SalvataggioS1, TextsAreCleanedAndTheFormIsValidatedWhenAsked) {
    QStringList validati;
    // Replaces the validation entry point with a recorder. Each call adds practice, form row and
    // form code joined by slashes, so the one expected call reads 1/1/2.
    puntiDiIngressoModuli().validazioneImmediataModulo = [&](const dao::DatabasePtr&, long pratica, long modulo,
                                                             const QString& codice, const ListaRiquadri&) {
        validati << QString::number(pratica) + QLatin1Char('/') + QString::number(modulo) + QLatin1Char('/') + codice;
    };
    frm_11_ModuloS1& f = apri();
    // Each accented vowel must reach the table as a plain capital and an apostrophe: à becomes A',
    // è becomes E' and ì becomes I'.
    f.txt(30).setText(QStringLiteral("società è così"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(s1("oggetto_sociale").toStdString(), "SOCIETA' E' COSI'");
    EXPECT_TRUE(validati.isEmpty());
    f.ChkValidazione->setValue(ui::vbChecked);
    f.txt(5).setText(QStringLiteral("RS"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(validati, QStringList{QStringLiteral("1/1/2")});
}

// The validation after the save writes its report; the window reads it
// again and marks the tabs, the fields, and the options of a holder.
TEST_F(SalvataggioS1, ImmediateValidationMarksThePanelsAndFieldsItFindsWrong) {
    // Stands in for the validator by writing a report with two wrong panels, 5 and 17, each with
    // one field in error. The window has to read it after the save, since it does not exist when
    // the form opens.
    puntiDiIngressoModuli().validazioneImmediataModulo = [this](const dao::DatabasePtr&, long, long, const QString&,
                                                                const ListaRiquadri&) {
        rapporto(QStringLiteral("<esito><modulo id='1' codice='2'>"
                                "<riquadro y='5' valido='0'><campo z='40' nome='comune' valido='0' errore='O'/></riquadro>"
                                "<riquadro y='17' valido='0'><campo z='10' nome='limitazioni_in_statuto' valido='0' "
                                "errore='O'/></riquadro></modulo></esito>"));
    };
    frm_11_ModuloS1& f = apri();
    // Taken before the save, because the outcome is judged by the tab's picture having changed.
    const ui::Picture prima = f.SSTab1->tabPicture(2);
    f.ChkValidazione->setValue(ui::vbChecked);
    f.txt(5).setText(QStringLiteral("RS"));
    ASSERT_TRUE(f.SalvaModulo());
    EXPECT_FALSE(f.SSTab1->tabPicture(2) == prima) << "the seat's tab shows its outcome";
    EXPECT_EQ(f.txt(42).backColor(), 0x00FFFF);
    EXPECT_EQ(f.txt(42).toolTipText().toStdString(), "Dato obbligatorio");
    EXPECT_EQ(f.Opt(11).backColor(), 0x00FFFF) << "the holder's mark is on its options";
    EXPECT_EQ(f.Opt(12).toolTipText().toStdString(), "Dato obbligatorio");
    // This option belongs to no field in the report, so it must keep the normal button colour.
    EXPECT_EQ(f.Opt(13).backColor(), ui::vbButtonFace);
}

// The registry's company now has shares where the INT S form has quotas:
// the form's kind and counts change at once, the package, holder and
// transfer data of quotas go with the save that follows, and only with it.
TEST_F(SalvataggioS1, ANewKindOfCapitalAlignsTheINTSFormOnceAndAfterTheChecks) {
    aggiungiINTS(QStringLiteral("Q"));
    // The company changes in the registry's table directly; the registry window driven below is
    // closed at once and edits nothing itself.
    esegui(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET codiceFormaGiuridica = 'SP' WHERE IDImpresa = 1"));
    frm_11_ModuloS1& f = apri();
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [](ui::Form& r) { r.unload(); });
    // This one click updates the legal form, converts the INT S form's kind and counts, and runs
    // the save that cleans the rest. Going from Q to A also empties the holders' data, such as
    // comune.
    f.cmdModificaimpresa_Click();

    EXPECT_EQ(f.TxtFormaGiur->text().toStdString(), "SP");
    EXPECT_TRUE(f.lblAvviso->caption().contains(QStringLiteral("le quote saranno trasformate in azioni")));
    EXPECT_EQ(testo(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 5")).toStdString(), "A");
    EXPECT_EQ(testo(QStringLiteral("SELECT nrAzioni FROM MODULO_INTS WHERE idINTS = 5")), QString());
    EXPECT_EQ(pacchetto("numeroAzioni"), QString());
    EXPECT_EQ(pacchetto("CodiceTipoAzioni"), QString()) << "cleaned by the save";
    EXPECT_EQ(pacchetto("versato"), QString());
    EXPECT_EQ(testo(QStringLiteral("SELECT comune FROM MODULO_INTS_SOCI WHERE IDSocio = 1")), QString());
    EXPECT_EQ(testo(QStringLiteral("SELECT vincoli FROM G_TRASFERIMENTI WHERE IDTrasferimento = 8")), QString());
    EXPECT_EQ(testo(QStringLiteral("SELECT via FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimentoPersona = 1")),
              QString());
    EXPECT_EQ(s1("codiceFormaGiuridica").toStdString(), "SP");
    EXPECT_EQ(testo(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = 1")).toStdString(), "SP");
    EXPECT_EQ(f.tipoAllineamentoINTS, QString()) << "applied once";

    // The user enters the package again: a later save leaves it alone.
    esegui(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET CodiceTipoAzioni = 'OR', versato = '900'"));
    f.txt(5).setText(QStringLiteral("RS"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(pacchetto("CodiceTipoAzioni").toStdString(), "OR");
    EXPECT_EQ(pacchetto("versato").toStdString(), "900");
}

TEST_F(SalvataggioS1, TheINTSCleanUpWaitsForASaveThatPassesItsChecks) {
    aggiungiINTS(QStringLiteral("A"));
    frm_11_ModuloS1& f = apri();
    // Sets the pending alignment by hand, without the registry. A refused save must keep it
    // pending; the first save that passes applies it and empties it.
    f.tipoAllineamentoINTS = QStringLiteral("Q");
    f.txtPrv(0).setText(QStringLiteral("MI"));
    boxes->answer(ui::vbOK);
    boxes->answer(ui::vbOK, QStringLiteral("Il Comune digitato non corrisponde alla Provincia selezionata!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(pacchetto("CodiceTipoAzioni").toStdString(), "OR") << "nothing cleaned by a refused save";
    EXPECT_EQ(f.tipoAllineamentoINTS.toStdString(), "Q");

    f.txtPrv(0).setText(QStringLiteral("RM"));
    EXPECT_TRUE(f.SalvaModulo());
    // Towards quotas the package type becomes QU and the share-only data go: altroTipoAzione and
    // the transfer's nrAzioni.
    EXPECT_EQ(pacchetto("CodiceTipoAzioni").toStdString(), "QU");
    EXPECT_EQ(pacchetto("altroTipoAzione"), QString());
    EXPECT_EQ(testo(QStringLiteral("SELECT nrAzioni FROM G_TRASFERIMENTI WHERE IDTrasferimento = 8")), QString());
    EXPECT_EQ(testo(QStringLiteral("SELECT comune FROM MODULO_INTS_SOCI WHERE IDSocio = 1")).toStdString(), "ROMA")
        << "holders keep their data for quotas";
    EXPECT_EQ(f.tipoAllineamentoINTS, QString());
}

// The conversion works directly on the tables, with no save. The count of 10 entered between the
// two calls shows that a second call with the same kind returns without clearing anything, whereas
// the first one emptied numeroAzioni.
TEST_F(SalvataggioS1, TheImmediateConversionSetsTheKindOnlyWhenItDiffers) {
    aggiungiINTS(QString());
    frm_11_ModuloS1& f = apri();
    f.ConvertiQuoteAzioniIntercalareS(QStringLiteral("Q"));
    EXPECT_EQ(testo(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS")).toStdString(), "Q") << "from Null";
    EXPECT_EQ(pacchetto("CodiceTipoAzioni").toStdString(), "QU");
    EXPECT_EQ(pacchetto("numeroAzioni"), QString());
    esegui(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET numeroAzioni = '10'"));
    f.ConvertiQuoteAzioniIntercalareS(QStringLiteral("Q"));
    EXPECT_EQ(pacchetto("numeroAzioni").toStdString(), "10") << "already in quotas: nothing changes";
}

}  // namespace
