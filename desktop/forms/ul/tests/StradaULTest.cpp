// The road of a filing through the UL windows: the opening of a local unit
// under the registration of a company (S1) and its closing under the
// dissolution of a company (S3), each filled through its window, validate
// without errors against the shipped rule sets and produce their data file,
// which carries the panels filled.

#include "desktop/forms/ul/frm_33_ModuloUL.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "tests/support/BaseStrada.h"
#include "tests/support/PraticaS1Completa.h"

#include <QTest>

namespace {

// Drives a local unit form from database rows to the produced file, once for an opening and once
// for a closing. Each test writes the filing and its base form, has moduloUL add the UL row, its
// ticked kind and its panel list, and then calls apri on form 10. The window is filled, saved and
// closed in its own block, so it is destroyed before produci builds the document. The checks then
// read esito and rapporto, left by the run, and look up single fields with campo.
class Strada : public provasoci::BaseStrada {
protected:
    // The UL row of the filing, kind tipo, under its base form.
    void moduloUL(long idPratica, int tipo, const QString& base) {
        // The ids 9 and 10 are fixed, so this suits one UL form per database. The 10 must stay the
        // same here, in IDModuloUL, in CreaListaRiquadri and in the tests' calls to apri, since it
        // is what ties them together.
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) "
                              "VALUES (?, 9, 10, 0, 0, '5', False, ?, 9)"),
               {vb::Variant(idPratica), vb::Variant(static_cast<long>(tipo))});
        // The kind ticked as the workbench ticks it when it adds the form.
        const char* colonna = tipo == frm_33_ModuloUL::iscrizione ? "APERTURA_UL"
                              : tipo == frm_33_ModuloUL::modifica  ? "MODIFICA_UL"
                                                                   : "CESSAZIONE_UL";
        // A column name cannot be bound as a parameter, so it is spliced in from the three
        // literals above. A kind that is neither iscrizione nor modifica falls through to
        // CESSAZIONE_UL.
        esegui(QStringLiteral("INSERT INTO MODULO_UL (IDModuloUL, %1) VALUES (10, True)").arg(QLatin1String(colonna)));
        GestioneRiquadri::CreaListaRiquadri(idPratica, 10, QStringLiteral("5"), QStringLiteral("N"), false, base,
                                            QStringLiteral("SR"));
    }
    // The fields of a panel of form UL in the data file, joined.
    std::string campo(const xml::Document& d, const char* riquadro, const char* z) {
        // Repeated fields come back separated by a space, so two rows holding 001 and 002 would
        // give "001 002" and fail a comparison with "001". The result is empty both when no node
        // matches and when the one matching node has no text.
        QStringList v;
        for (const xml::Node& c : d.selectNodes(QStringLiteral("//MODELLO[@codx='5']/RIQUADRO[@cody='") +
                                                QString::fromLatin1(riquadro) + QStringLiteral("']/CODZ_CAMPO[@codz='") +
                                                QString::fromLatin1(z) + QStringLiteral("']")))
            v << c.text();
        return v.join(QLatin1Char(' ')).toStdString();
    }
};

TEST_F(Strada, TheOpeningOfALocalUnitUnderAnS1ValidatesAndIsProduced) {
    auto scrivi = [this](const QString& sql, const dao::Params& p) { esegui(sql, p); };
    // The base form is written first; moduloUL then adds to filing 1 and names that form by its
    // code, 2.
    support::scriviPraticaS1Completa(scrivi, QStringLiteral("C17F2530"), QStringLiteral("SR"), QStringLiteral("ROSSI SRL"),
                                     QStringLiteral("01234567897"), QStringLiteral("09876543217"));
    moduloUL(1, frm_33_ModuloUL::iscrizione, QStringLiteral("2"));
    apri(1, QStringLiteral("C17F2530"), 10, QStringLiteral("2"));
    {
        frm_33_ModuloUL w(frm_33_ModuloUL::iscrizione);
        w.OpenForm();
        w.txtPrv(0).setText(QStringLiteral("RM"));
        w.TxtTipoLoc(0).setText(QStringLiteral("NEG"));
        w.Dtp(3).setText(QStringLiteral("01/03/2025"));
        w.txtPrv(2).setText(QStringLiteral("RM"));
        w.txtComune(0).setText(QStringLiteral("ROMA"));
        w.txt(12).setText(QStringLiteral("00184"));
        w.txt(13).setText(QStringLiteral("VIA CAVOUR"));
        w.txt(14).setText(QStringLiteral("5"));
        w.txt(10).setText(QStringLiteral("BOTTEGA ROSSI"));
        // The row is added, filled through the controls of index 1 and stored with SalvaRiga
        // before the form itself is saved. Its 001 is looked for at the end in panel 43, field 20.
        w.AggiungiRiga(2);
        w.TxtEnte(1).setText(QStringLiteral("CO"));
        w.TxtDenAlbo(1).setText(QStringLiteral("001"));
        w.SalvaRiga(2);
        QTest::mouseClick(w.cmd_Salva, Qt::LeftButton);
        // A flag still set after the save ends the test here, before anything is produced from
        // incomplete data.
        ASSERT_FALSE(w.datiModificati);
        QTest::mouseClick(w.cmd_Chiudi, Qt::LeftButton);
    }
    // Reading the table directly separates a failure in saving from one in producing the file.
    ASSERT_EQ(valore(QStringLiteral("SELECT comune_UL FROM MODULO_UL WHERE IDModuloUL = 10")), QStringLiteral("ROMA"));

    xml::Document d;
    ASSERT_TRUE(produci(1, QStringLiteral("C17F2530"), d));
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    // A good overall outcome is not enough: no single entry of the report may be marked invalid
    // either.
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    EXPECT_TRUE(campo(d, "65", "10").empty()) << "panel A is the base form's";
    EXPECT_EQ(campo(d, "7", "10"), "NEG");
    EXPECT_EQ(campo(d, "5", "30"), "ROMA");
    EXPECT_EQ(campo(d, "51", "10"), "BOTTEGA ROSSI");
    EXPECT_EQ(campo(d, "43", "20"), "001") << "the licence row";
}

TEST_F(Strada, TheClosingOfALocalUnitUnderAnS3ValidatesAndIsProduced) {
    // The tax number ends in a correct check digit: the odd places of 0123456789 add up to 20, the
    // even ones, doubled and less 9 when above 9, to 23, and 43 needs 7 to reach 50.
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, "
                          "CCIAA) VALUES (2, 'C17F2531', 20, 'ROSSI SRL', 'SR', '01234567897', 'RM')"));
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                          "codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (2, 1, 3, 0, 0, '6', True, 0, 1)"));
    // The key 3 repeats the IDModulo of the base form row, and the deed below points to it through
    // IDMODULO_S3.
    esegui(QStringLiteral("INSERT INTO MODULO_S3 (IDMODULO_S3, CCIAAdi, numeroREA, B1_scioltaLiquidata, volontaTuttiSoci, "
                          "codiceLiquidazione) VALUES (3, 'RM', 1234567, True, True, 'VO')"));
    esegui(QStringLiteral("INSERT INTO G_ATTI (IDAtto, IDMODULO_S3, codiceFormaAtto, codiceAtto, dataAtto, nrRepertorio, "
                          "allegato_statuto_patto_integrale) VALUES (1, 3, 'A', 'A01', '2025-01-10', '4321', 'N')"));
    // The base form needs its own panel list; moduloUL builds the one for form 10 only.
    GestioneRiquadri::CreaListaRiquadri(2, 3, QStringLiteral("6"), QStringLiteral("N"), false, QStringLiteral("6"),
                                        QStringLiteral("SR"));
    moduloUL(2, frm_33_ModuloUL::cessazione, QStringLiteral("6"));
    apri(2, QStringLiteral("C17F2531"), 10, QStringLiteral("6"));
    {
        // The kind passed here matches the one given to moduloUL, so the window and the ticked
        // column agree. The closing is filled through other indexes than the opening, such as
        // txtComune(1) and Dtp(0).
        frm_33_ModuloUL w(frm_33_ModuloUL::cessazione);
        w.OpenForm();
        w.txtPrv(0).setText(QStringLiteral("RM"));
        w.txt(0).setText(QStringLiteral("7654321"));
        w.txtPrv(1).setText(QStringLiteral("RM"));
        w.txtComune(1).setText(QStringLiteral("ROMA"));
        w.txt(3).setText(QStringLiteral("VIA CAVOUR"));
        w.txt(4).setText(QStringLiteral("5"));
        w.Dtp(0).setText(QStringLiteral("31/01/2025"));
        w.TxtMotivoCess->setText(QStringLiteral("CU"));
        w.txt(8).setText(QStringLiteral("VERDI SRL"));
        w.txt(9).setText(QStringLiteral("11111111115"));
        QTest::mouseClick(w.cmd_Salva, Qt::LeftButton);
        ASSERT_FALSE(w.datiModificati);
        QTest::mouseClick(w.cmd_Chiudi, Qt::LeftButton);
    }

    xml::Document d;
    ASSERT_TRUE(produci(2, QStringLiteral("C17F2531"), d));
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    EXPECT_EQ(campo(d, "85", "20"), "X") << "the closing";
    EXPECT_EQ(campo(d, "85", "110"), "ROMA");
    // The opening test finds NEG in this same field, so an empty result here shows that no opening
    // data slipped into a closing.
    EXPECT_TRUE(campo(d, "7", "10").empty()) << "no panel of the opening";
    EXPECT_EQ(campo(d, "17", "20"), "CU");
    EXPECT_EQ(campo(d, "36", "20"), "11111111115");
}

}  // namespace
