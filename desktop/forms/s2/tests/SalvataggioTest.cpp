// The save of S2: its checks and messages before anything is written, the
// grid rows still open written in its transaction, the questions whether a
// changed part goes into the company registry, and the one transaction that
// holds the form row, the grid rows, the queued deletions, the registry
// updates and the INT S conversion of a changed legal form.

#include "desktop/forms/s2/tests/BaseS2.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

namespace {

const QString kDomanda = QStringLiteral("\rSi vuole riflettere la modifica nell'anagrafica dell'impresa?");

class SalvataggioS2 : public provas2::BaseS2 {
protected:
    QString s2(const char* colonna) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                     QStringLiteral(" FROM MODULO_S2 WHERE IDMODULO_S2 = 1"));
    }
    QString pacchetto(const char* colonna) {
        return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                     QStringLiteral(" FROM MODULO_INTS_AZIONIQUOTE WHERE idPacchetto = 7"));
    }
    // The filing's INT S in quotas, its panels under a rule set of two panels
    // (3 and 86) of which panel 3 holds data: a partnership's legal form
    // would forbid it.
    void intSInQuote() {
        aggiungiINTS(QStringLiteral("Q"));
        GestioneRiquadri::CreaListaRiquadri(1, 5, QStringLiteral("S"), QStringLiteral("N"), false, QStringLiteral("4"),
                                            QString());
        GestioneRiquadri::ImpostaStatoRiquadro(1, 5, 3, QStringLiteral("S"), QStringLiteral("Inizializzata"), true);
    }
    void apriRiga(Frm_12_ModuloS2& f, int griglia, std::initializer_list<std::pair<ui::TextBox*, const char*>> valori) {
        f.AggiungiRiga(griglia);
        for (const auto& v : valori) v.first->setText(QString::fromLatin1(v.second));
    }
};

TEST_F(SalvataggioS2, TheCompanysAndTheNetworksWrongTaxCodesAreBothToldAndNothingIsWritten) {
    Frm_12_ModuloS2& f = apri(QString(), QString());
    f.txt(49).setText(QStringLiteral("12345678901"));
    f.txt(86).setText(QStringLiteral("12345678901"));
    f.txt(59).setText(QStringLiteral("RS"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato"));
    EXPECT_FALSE(f.SalvaModulo());
    ASSERT_EQ(boxes->shown().size(), 2);
    EXPECT_EQ(boxes->shown()[0].request.title.toStdString(), "Riq. 3 / CODICE FISCALE");
    EXPECT_EQ(boxes->shown()[1].request.title.toStdString(), "Riq. 30 / Reti di Imprese");
    EXPECT_EQ(f.SSTab1(0).tab(), 14);
    EXPECT_TRUE(s2("sigla_denominazione").isEmpty()) << "nothing of the row is written";
    EXPECT_TRUE(f.datiModificati);

    f.txt(49).setText(QStringLiteral("01234567897"));
    f.txt(86).setText(QString());
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(s2("sigla_denominazione").toStdString(), "RS");
}

// The open rows are checked before the transaction and written in it: a
// wrong network company stops the save with none of the open rows written.
TEST_F(SalvataggioS2, AnOpenNetworkRowWithAWrongTaxCodeStopsTheSaveAndNoOpenRowIsWritten) {
    Frm_12_ModuloS2& f = apri(QString(), QString());
    apriRiga(f, 0, {{f.txtFormaAtto, "B"}, {f.txtCodAtto, "A02"}});
    apriRiga(f, 1, {{f.TxtOrgSoc, "CA"}, {&f.txt(33), "3"}});
    apriRiga(f, 10, {{&f.txt(94), "12345678901"}, {&f.txt(93), "BIANCHI SPA"}});
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Riq. 30/RETI DI IMPRESE");
    EXPECT_EQ(f.SSTab1(0).tab(), 14);
    EXPECT_EQ(QApplication::focusWidget(), f.txt(94).editor());
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 1);
    EXPECT_EQ(conta(QStringLiteral("G_ORGANI_SOCIALI")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_IMPRESE_RETE")), 0);
    EXPECT_TRUE(f.Cmd(43).enabled()) << "the row stays open as it was";

    f.txt(94).setText(QStringLiteral("11111111115"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 2);
    EXPECT_EQ(conta(QStringLiteral("G_ORGANI_SOCIALI")), 1);
    EXPECT_EQ(conta(QStringLiteral("G_IMPRESE_RETE"), QStringLiteral("IDMODULO_S2 = 1 AND CF_Impresa = '11111111115'")), 1);
}

TEST_F(SalvataggioS2, AnOpenMergerOrDemergerRowWithAWrongTaxCodeShowsItsOwnTab) {
    Frm_12_ModuloS2& f = apri(QString(), QString());
    apriRiga(f, 3, {{&f.txt(91), "GIALLI SRL"}, {&f.txt(89), "12345678901"}});
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Riq. 12 / SCISSIONE");
    EXPECT_EQ(f.SSTab1(0).tab(), 4);
    EXPECT_EQ(f.SSTab2->tab(), 1);
    EXPECT_EQ(conta(QStringLiteral("MODULO_S2_12_SCISSIONE_IMPRESE")), 0);
}

TEST_F(SalvataggioS2, AWrongVATNumberStopsTheSaveBeforeTheRegistryIsAsked) {
    Frm_12_ModuloS2& f = apri();
    f.txt(51).setText(QStringLiteral("NUOVA ROSSI SRL"));
    f.txt(50).setText(QStringLiteral("1234567890"));
    boxes->answer(ui::vbOK, QStringLiteral("Partita IVA non corretta!"));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().size(), 1) << "no registry question before the VAT number is right";
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "Riq. 4 / Partita IVA");
    EXPECT_EQ(f.SSTab1(0).tab(), 1);
}

// The seat's municipality is checked last, after the tax codes and the
// registry questions, and told by the check's own box alone.
TEST_F(SalvataggioS2, TheMunicipalityComesAfterTheTaxCodesAndTheRegistryQuestionsInOneBox) {
    Frm_12_ModuloS2& f = apri();
    f.txtStato(0).setText(QStringLiteral("I"));
    f.txtPrv(1).setText(QStringLiteral("MI"));
    f.txt(34).setText(QStringLiteral("ROMA"));
    f.txt(49).setText(QStringLiteral("12345678901"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    EXPECT_FALSE(f.SalvaModulo());
    ASSERT_EQ(boxes->shown().size(), 1) << "the municipality waits for the tax codes";

    f.txt(49).setText(QString());
    f.txt(51).setText(QStringLiteral("NUOVA ROSSI SRL"));
    boxes->answer(ui::vbNo, QStringLiteral("È stata modificata la denominazione.") + kDomanda);
    boxes->answer(ui::vbNo, QStringLiteral("È stata modificata la sede legale.") + kDomanda);
    boxes->answer(ui::vbOK);
    EXPECT_FALSE(f.SalvaModulo());
    ASSERT_EQ(boxes->shown().size(), 4);
    EXPECT_EQ(boxes->shown().back().request.buttons, ui::vbCritical) << "the check's own box";
    EXPECT_EQ(f.SSTab1(0).tab(), 2);
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_NE(s2("denominazione1").toStdString(), "NUOVA ROSSI SRL") << "nothing written";
}

// Each changed part is offered in turn; Yes writes it into the company's
// registry row with the form, No leaves the registry as it was, and neither
// is asked again.
TEST_F(SalvataggioS2, EachChangedPartIsOfferedToTheRegistryAndOnlyTheAcceptedOnesAreWritten) {
    Frm_12_ModuloS2& f = apri();
    f.txt(51).setText(QStringLiteral("NUOVA ROSSI SRL"));
    f.txt(49).setText(QStringLiteral("02345678904"));
    f.txtStato(0).setText(QStringLiteral("I"));
    f.txtPrv(1).setText(QStringLiteral("RM"));
    f.txt(34).setText(QStringLiteral("ROMA"));
    f.txt(8).setText(QStringLiteral("VIA APPIA"));
    f.txt(60).setText(QStringLiteral("nuova"));
    f.txt(61).setText(QStringLiteral("pec.it"));
    const QString titolo = QStringLiteral("Variazione dati dell'impresa");
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la denominazione.") + kDomanda);
    boxes->answer(ui::vbNo, QStringLiteral("È stato modificato il codice fiscale.") + kDomanda);
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la sede legale.") + kDomanda);
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la Posta Email Certificata (PEC).") + kDomanda);
    ASSERT_TRUE(f.SalvaModulo());
    ASSERT_EQ(boxes->shown().size(), 4);
    for (const auto& b : boxes->shown()) EXPECT_EQ(b.request.title, titolo);
    EXPECT_EQ(anagrafica("Denominazione1").toStdString(), "NUOVA ROSSI SRL");
    EXPECT_TRUE(anagrafica("Denominazione2").isEmpty()) << "the form's name lines, empty ones too";
    EXPECT_EQ(anagrafica("codiceFiscale").toStdString(), "01234567897") << "answered No";
    EXPECT_EQ(anagrafica("via").toStdString(), "VIA APPIA");
    EXPECT_TRUE(valore(QStringLiteral("SELECT Cap FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = 1")).isNull())
        << "an empty postcode is stored as Null";
    EXPECT_TRUE(anagrafica("Frazione").isEmpty());
    EXPECT_EQ(anagrafica("nome_email_certificata").toStdString(), "nuova");
    EXPECT_EQ(anagrafica("Denominazione1", 2).toStdString(), "BIANCHI SPA") << "only the company's row";

    // The next save asks nothing: the company is found under its new name.
    f.txt(30).setText(QStringLiteral("COMMERCIO"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_EQ(boxes->shown().size(), 4);
}

TEST_F(SalvataggioS2, ACompanyNotInTheRegistryIsNotAskedAbout) {
    Frm_12_ModuloS2& f = apri(QStringLiteral("02345678904"), QStringLiteral("GIALLI SRL"));
    f.txt(51).setText(QStringLiteral("NUOVA GIALLI SRL"));
    EXPECT_TRUE(f.SalvaModulo());
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(s2("denominazione1").toStdString(), "NUOVA GIALLI SRL");
}

TEST_F(SalvataggioS2, TwoRegistryRowsOfTheCompanyLetTheUserChooseTheOneToChange) {
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale) "
                          "VALUES (9, '01234567897', 'ROSSI SRL', False)"));
    Frm_12_ModuloS2& f = apri();
    f.txt(51).setText(QStringLiteral("NUOVA ROSSI SRL"));
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la denominazione."));
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [](ui::Form& s) {
        auto& scelta = dynamic_cast<frm_70_SelezionaOccorenza&>(s);
        EXPECT_EQ(scelta.lbl->caption().toStdString(),
                  "Per l'impresa selezionata sono state trovate 2 occorrenze.\rSelezionare quella corretta");
        for (int r = 1; r < scelta.Grid1->rows(); ++r)
            if (scelta.Grid1->textMatrix(r, 1) == QLatin1String("9")) scelta.Grid1->setRow(r);
        scelta.Grid1->onClick();
        scelta.CmdConferma->setValue(true);
    });
    ASSERT_TRUE(f.SalvaModulo());
    EXPECT_EQ(anagrafica("Denominazione1", 9).toStdString(), "NUOVA ROSSI SRL");
    EXPECT_EQ(anagrafica("Denominazione1", 1).toStdString(), "ROSSI SRL");
}

// A save that fails writes nothing at all: not the registry parts answered
// Yes, not the INT S conversion, not the open rows, not the queued deletions.
TEST_F(SalvataggioS2, AFailedWriteOfTheFormRowLeavesEverythingAsItWas) {
    intSInQuote();
    globali().normalizzatorePresente = true;
    Frm_12_ModuloS2& f = apri();
    f.Grid(0).setRow(1);
    f.SelezionaRiga(0);
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    f.CancellaRiga(0);
    apriRiga(f, 1, {{f.TxtOrgSoc, "CA"}, {&f.txt(33), "3"}});
    digita(*f.TxtFormaGiur, QStringLiteral("SP"));
    ASSERT_EQ(f.tipoConversioneIntS.toStdString(), "A");
    f.txt(51).setText(QStringLiteral("NUOVA ROSSI SRL"));
    // The seat's normalisation state is a number: a text there fails the write.
    f.txt(41).setText(QStringLiteral("X"));
    boxes->answer(ui::vbNo, QStringLiteral("È stata modificata la denominazione."));
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la forma giuridica!"));
    boxes->answer(ui::vbOK, QStringLiteral("Si e' verificato un problema nel salvataggio dei dati."));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(anagrafica("codiceFormaGiuridica").toStdString(), "SR");
    EXPECT_EQ(testo(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 5")).toStdString(), "Q");
    EXPECT_EQ(pacchetto("versato").toStdString(), "5000");
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDAtto = 1")), 1) << "nothing deleted";
    EXPECT_EQ(conta(QStringLiteral("G_ORGANI_SOCIALI")), 0);
    EXPECT_TRUE(s2("codiceFormaGiuridica").isEmpty());
    EXPECT_TRUE(f.datiModificati);

    // The next save asks again what it held back, and writes it all.
    f.txt(41).setText(QStringLiteral("3"));
    boxes->answer(ui::vbYes, QStringLiteral("È stata modificata la forma giuridica!"));
    ASSERT_TRUE(f.SalvaModulo());
    EXPECT_EQ(anagrafica("codiceFormaGiuridica").toStdString(), "SP");
    EXPECT_EQ(anagrafica("Denominazione1").toStdString(), "ROSSI SRL") << "answered No the first time";
    EXPECT_EQ(testo(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 5")).toStdString(), "A");
    EXPECT_TRUE(pacchetto("versato").isEmpty());
    EXPECT_EQ(conta(QStringLiteral("G_ATTI"), QStringLiteral("IDAtto = 1")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_ORGANI_SOCIALI")), 1);
}

// The INT S follows a changed legal form when the form is saved, once; a
// change given up with "A&nnulla" converts nothing.
TEST_F(SalvataggioS2, TheINTSIsConvertedByTheSaveOnceAndNotAfterAnnulla) {
    intSInQuote();
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(1);
    digita(*f.TxtFormaGiur, QStringLiteral("SP"));
    EXPECT_TRUE(f.fraAvviso->isVisibleTo(&f));
    EXPECT_FALSE(f.lblAvviso->caption().isEmpty());
    EXPECT_EQ(pacchetto("versato").toStdString(), "5000") << "nothing before the save";
    f.cmd_Annulla_Click();
    EXPECT_TRUE(f.tipoConversioneIntS.isEmpty());
    f.txt(59).setText(QStringLiteral("RS"));
    ASSERT_TRUE(f.SalvaModulo());
    EXPECT_EQ(pacchetto("versato").toStdString(), "5000") << "the change was given up";

    digita(*f.TxtFormaGiur, QStringLiteral("SP"));
    ASSERT_TRUE(f.SalvaModulo());
    EXPECT_EQ(testo(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 5")).toStdString(), "A");
    EXPECT_TRUE(pacchetto("versato").isEmpty());
    EXPECT_TRUE(pacchetto("CodiceTipoAzioni").isEmpty());
    EXPECT_TRUE(testo(QStringLiteral("SELECT via FROM MODULO_INTS_SOCI WHERE IDSocio = 1")).isEmpty());

    // The user fills the shares in; the next save leaves them.
    esegui(QStringLiteral("UPDATE MODULO_INTS_AZIONIQUOTE SET versato = '7000' WHERE idPacchetto = 7"));
    f.txt(59).setText(QStringLiteral("RSS"));
    ASSERT_TRUE(f.SalvaModulo());
    EXPECT_EQ(pacchetto("versato").toStdString(), "7000");
    EXPECT_EQ(s2("codiceFormaGiuridica").toStdString(), "SP");
}

// A change of legal form is one change: the INT S panel plan for it is kept
// only by the save that stores the form row, with the capital's conversion;
// "A&nnulla" or closing without saving leaves the plan as it was.
TEST_F(SalvataggioS2, TheINTSPlanOfAChangedLegalFormIsKeptOnlyByTheSave) {
    intSInQuote();
    auto piano = [this] {
        QStringList righe;
        auto rs = db().openRecordset(QStringLiteral("SELECT IDRiquadro, Vietato, Obbligatorio, DaCompilare FROM "
                                                    "RIQUADRI_X_MODULO WHERE IDPratica = 1 AND CodiceModulo = 'S' "
                                                    "ORDER BY IDRiquadro"),
                                     dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext())
            righe << rs->fields(0).value().toText() + QLatin1Char(':') + rs->fields(1).value().toText() +
                         rs->fields(2).value().toText() + rs->fields(3).value().toText();
        return righe.join(QLatin1Char(' '));
    };
    const QString prima = piano();
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(1);
    digita(*f.TxtFormaGiur, QStringLiteral("SP"));
    ASSERT_TRUE(f.fraAvviso->isVisibleTo(&f));
    EXPECT_EQ(piano(), prima) << "nothing before the save";
    f.cmd_Annulla_Click();
    EXPECT_EQ(piano(), prima);

    digita(*f.TxtFormaGiur, QStringLiteral("SP"));
    boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvare i dati modificati?"));
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_EQ(globali().idModuloCorrente, 0);
    EXPECT_EQ(piano(), prima) << "closed without saving";

    Frm_12_ModuloS2& g = apri(QString(), QString());
    scheda(1);
    digita(*g.TxtFormaGiur, QStringLiteral("SP"));
    ASSERT_TRUE(g.SalvaModulo());
    EXPECT_NE(piano(), prima) << "planned for the legal form stored";
    EXPECT_EQ(s2("codiceFormaGiuridica").toStdString(), "SP");
    EXPECT_EQ(testo(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 5")).toStdString(), "A");
}

// The INT S panels are planned again by the save: a panel filled in since
// the change was typed, which the new legal form forbids, refuses the save,
// and nothing of it stays: form row, panel plan and capital as they were.
TEST_F(SalvataggioS2, APanelFilledSinceTheChangeWasTypedRefusesTheSaveAndNothingStays) {
    aggiungiINTS(QStringLiteral("Q"));
    GestioneRiquadri::CreaListaRiquadri(1, 5, QStringLiteral("S"), QStringLiteral("N"), false, QStringLiteral("4"),
                                        QString());
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(1);
    digita(*f.TxtFormaGiur, QStringLiteral("SN"));
    ASSERT_EQ(f.TxtFormaGiur->text().toStdString(), "SN") << "nothing typed in INT S yet: accepted";
    // Meanwhile the user fills panel 3 of the INT S in.
    GestioneRiquadri::ImpostaStatoRiquadro(1, 5, 3, QStringLiteral("S"), QStringLiteral("Inizializzata"), true);
    const QString piano = testo(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = 1 AND "
                                               "CodiceModulo = 'S' AND Vietato = True"));
    scheda(0);
    const auto prima = boxes->shown().size();
    boxes->answer(ui::vbOK, QStringLiteral("Il Riquadro 3 è inizializzato! Rischio di perdita di dati."));
    EXPECT_FALSE(f.SalvaModulo());
    EXPECT_EQ(boxes->pending(), 0);
    ASSERT_EQ(boxes->shown().size(), prima + 1) << "one box";
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "È stata modificata la forma giuridica!");
    EXPECT_EQ(f.SSTab1(0).tab(), 1) << "the legal form's tab";
    EXPECT_TRUE(f.datiModificati);
    EXPECT_TRUE(s2("codiceFormaGiuridica").isEmpty());
    EXPECT_EQ(testo(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = 1 AND CodiceModulo = 'S' "
                                   "AND Vietato = True")),
              piano);
    EXPECT_EQ(testo(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS WHERE idINTS = 5")).toStdString(), "Q");
    EXPECT_EQ(pacchetto("versato").toStdString(), "5000");
}

// A legal form the INT S cannot take is refused, and the window stands where
// it stood before it: code, legal form, conversion and banner.
TEST_F(SalvataggioS2, ARefusedLegalFormPutsTheWindowBackWhereItStood) {
    intSInQuote();
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(1);
    digita(*f.TxtFormaGiur, QStringLiteral("SP"));
    ASSERT_EQ(f.tipoConversioneIntS.toStdString(), "A");

    f.TxtFormaGiur->setText(QString());
    boxes->answer(ui::vbOK, QStringLiteral("Il Riquadro 3 è inizializzato! Rischio di perdita di dati."));
    uitest::focus(f.TxtFormaGiur->editor());
    uitest::type(f.TxtFormaGiur->editor(), QStringLiteral("SN"));
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), "È stata modificata la forma giuridica!");
    EXPECT_EQ(f.TxtFormaGiur->text().toStdString(), "S") << "the code before the refused change";
    EXPECT_EQ(f.formaGiuridicaCorrente.toStdString(), "S");
}

TEST_F(SalvataggioS2, ARefusedChangeOfACompleteCodeRestoresItsConversionAndBanner) {
    intSInQuote();
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(1);
    digita(*f.TxtFormaGiur, QStringLiteral("SP"));
    const QString avviso = f.lblAvviso->caption();
    ASSERT_EQ(f.tipoConversioneIntS.toStdString(), "A");
    boxes->answer(ui::vbOK, QStringLiteral("Il Riquadro 3 è inizializzato! Rischio di perdita di dati."));
    for (int i = 0; i < f.CmbFormaGiur->listCount(); ++i)
        if (f.CmbFormaGiur->list(i).endsWith(QStringLiteral("[SN]"))) f.CmbFormaGiur->setListIndex(i);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(f.TxtFormaGiur->text().toStdString(), "SP");
    EXPECT_EQ(f.formaGiuridicaCorrente.toStdString(), "SP");
    EXPECT_EQ(f.tipoConversioneIntS.toStdString(), "A");
    EXPECT_EQ(f.lblAvviso->caption(), avviso);
    EXPECT_TRUE(f.fraAvviso->isVisibleTo(&f));
}

TEST_F(SalvataggioS2, ClosingWithChangesAsksAndAFailedSaveKeepsTheWindowOpen) {
    Frm_12_ModuloS2& f = apri(QString(), QString());
    f.txt(49).setText(QStringLiteral("12345678901"));
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice fiscale errato."));
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(globali().idModuloCorrente, 1);

    boxes->answer(ui::vbNo, QStringLiteral("Vuoi salvare i dati modificati?"));
    QTest::mouseClick(f.cmd_Chiudi, Qt::LeftButton);
    EXPECT_EQ(globali().idModuloCorrente, 0);
    EXPECT_TRUE(s2("codiceFiscale").isEmpty());
}

// A legal form left with one letter in its box, the focus never leaving it
// (the window closed from its title bar and the save asked for): the save
// refuses it as leaving the box does, and the filing keeps its legal form.
TEST_F(SalvataggioS2, AnIncompleteLegalFormIsRefusedBySaveWhenTheFocusNeverLeftItsBox) {
    Frm_12_ModuloS2& f = apri(QString(), QString());
    scheda(1);
    uitest::focus(f.TxtFormaGiur->editor());
    uitest::type(f.TxtFormaGiur->editor(), QStringLiteral("X"));
    ASSERT_EQ(f.TxtFormaGiur->text().toStdString(), "X");
    boxes->answer(ui::vbYes, QStringLiteral("Vuoi salvare i dati modificati?"));
    boxes->answer(ui::vbOK, QStringLiteral("Codice Forma Giuridica inserito non Corretto!"));
    QWidget* finestra = qobject_cast<QMdiSubWindow*>(f.parentWidget()) ? f.parentWidget() : static_cast<QWidget*>(&f);
    finestra->close();
    EXPECT_EQ(boxes->pending(), 0);
    EXPECT_TRUE(f.isVisible()) << "the refused save keeps the window open";
    EXPECT_TRUE(f.TxtFormaGiur->text().isEmpty());
    EXPECT_TRUE(s2("codiceFormaGiuridica").isEmpty());
}

// A filing whose panel list lacks the deeds' panel (a list an interrupted
// build left short): the deeds' detail has no row open and takes nothing,
// and "&Applica" after a date pasted there shows no error.
TEST_F(SalvataggioS2, ADetailWithoutItsPanelInTheListTakesNoPasteAndApplicaShowsNoError) {
    esegui(QStringLiteral("DELETE FROM G_ATTI"));
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO WHERE IDPratica = 1 AND IDModulo = 1 AND IDRiquadro = 66"));
    Frm_12_ModuloS2& f = apri();
    scheda(0);
    uitest::paste(f.Dtp(45).editor(), QStringLiteral("01/01/2020"));
    EXPECT_FALSE(f.Dtp(45).isEnabled());
    EXPECT_FALSE(f.Cmd(0).enabled()) << "the row's Ok";
    QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
    EXPECT_EQ(boxes->shown().size(), 0);
    EXPECT_EQ(conta(QStringLiteral("G_ATTI")), 0);
}

}  // namespace
