// The road of an S3 filing (dissolution and liquidation) through its window:
// filled in the S3 window, it validates without errors against the shipped
// rule sets and produces its data file, which carries the panels filled.

#include "core/common/Globali.h"
#include "desktop/forms/s3_s6/frm_30_ModuloS3.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "platform/xml/Document.h"
#include "tests/support/BaseStrada.h"

#include <QTest>

namespace {

// The subclass adds nothing to the shared fixture; it gives the suite its name, and the unnamed
// namespace keeps it local.
class Strada : public provasoci::BaseStrada {};

TEST_F(Strada, AnS3FilingFilledThroughItsWindowValidatesAndIsProduced) {
    // The inserted keys must agree with the calls below: filing 2, module 3 and module code 6 are
    // passed again when the panels are listed and the filing is opened.
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, "
                          "CCIAA) VALUES (2, 'C17F2531', 20, 'ROSSI SRL', 'SR', '01234567897', 'RM')"));
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                          "codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES (2, 1, 3, 0, 0, '6', True, 0, 1)"));
    esegui(QStringLiteral("INSERT INTO MODULO_S3 (IDMODULO_S3) VALUES (3)"));
    GestioneRiquadri::CreaListaRiquadri(2, 3, QStringLiteral("6"), QStringLiteral("N"), false, QStringLiteral("6"),
                                        QStringLiteral("SR"));
    apri(2, QStringLiteral("C17F2531"), 3, QStringLiteral("6"));
    {
        // The block destroys the window before the checks, so they read what was stored and not
        // the live controls.
        frm_30_ModuloS3 w;
        w.OpenForm();
        w.txt(0).setText(QStringLiteral("RM"));
        w.txt(3).setText(QStringLiteral("1234567"));
        w.AggiungiRiga(0);
        w.atti->txtFormaAtto->setText(QStringLiteral("A"));
        w.atti->txtCodAtto->setText(QStringLiteral("A01"));
        w.Dtp(9).setText(QStringLiteral("10/01/2025"));
        w.atti->repertorio->setText(QStringLiteral("4321"));
        w.Option1(1).setValue(true);
        w.Opt(9).setValue(true);    // B1: dissolved and put into liquidation
        w.Opt(16).setValue(true);   // by the will of every partner
        w.TxtTipoLiq(0).setText(QStringLiteral("VO"));
        QTest::mouseClick(w.cmd_Salva, Qt::LeftButton);
        // A flag still set means the save did not go through; the assertion then leaves the test
        // before the close click.
        ASSERT_FALSE(w.datiModificati);
        QTest::mouseClick(w.cmd_Chiudi, Qt::LeftButton);
    }
    ASSERT_EQ(valore(QStringLiteral("SELECT codiceLiquidazione FROM MODULO_S3 WHERE IDMODULO_S3 = 3")),
              QStringLiteral("VO"));

    xml::Document d;
    ASSERT_TRUE(produci(2, QStringLiteral("C17F2531"), d));
    // Guards the dereference on the next line: a failed ASSERT ends the test here.
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    // Searches the whole report, so one invalid entry fails the test even when the overall outcome
    // is OK.
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    // Joins the text of every match with a space. A missing field therefore gives an empty string
    // and a field written twice gives "RM RM", so comparing with "RM" also proves that it occurs
    // once.
    auto campo = [&d](const char* riquadro, const char* z) {
        QStringList v;
        for (const xml::Node& c : d.selectNodes(QStringLiteral("//MODELLO[@codx='6']/RIQUADRO[@cody='") +
                                                QString::fromLatin1(riquadro) + QStringLiteral("']/CODZ_CAMPO[@codz='") +
                                                QString::fromLatin1(z) + QStringLiteral("']")))
            v << c.text();
        return v.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(campo("65", "30"), "RM") << "the register office";
    EXPECT_EQ(campo("66", "20"), "A01") << "the deed";
    // Options come out as X, Opt(9) in field 20 and Opt(16) in field 100, while the liquidation
    // code keeps its text.
    EXPECT_EQ(campo("1", "20"), "X") << "dissolved and put into liquidation";
    EXPECT_EQ(campo("1", "100"), "X") << "by the will of every partner";
    EXPECT_EQ(campo("1", "180"), "VO");
}

}  // namespace
