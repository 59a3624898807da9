// The road of a free annotation: an S1 filing with a form XX whose note the
// user types into its window and saves; the filing validates, its data file
// carries the note, goes through the converters and the panel view, and the
// file imports back into one row of the annotation with the same note.
#include "StradaDiProva.h"

#include "automation/services/clsDatabase.h"
#include "desktop/forms/rp_xx/frm_50_ModuloXX.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "import/Pratica.h"
#include "platform/win/Percorsi.h"
#include "tests/support/PraticaS1Completa.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using namespace provacampi;

struct Nota {
    const char* digitata;   // what the user types
    const char* salvata;    // what the window stores
    const char* pezzi;      // the data file's pieces of the note, joined by blanks
    const char* importata;  // what the import stores: the note again
};

class StradaXX : public StradaDiProva, public ::testing::WithParamInterface<Nota> {
protected:
    StradaXX() : StradaDiProva(QStringLiteral("C17F2530")) {}
    void SetUp() override {
        StradaDiProva::SetUp();
        support::scriviPraticaS1Completa([this](const QString& sql, const dao::Params& p) { esegui(sql, p); },
                                         QStringLiteral("C17F2530"), QStringLiteral("SR"), QStringLiteral("ROSSI SRL"),
                                         QStringLiteral("01234567897"), QStringLiteral("09876543217"));
        // The annotation as the workbench adds it: its row, still empty.
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                              "(1, 4, 1, 0, 0, 'Z', False, 0, 4)"));
        esegui(QStringLiteral("INSERT INTO MODULO_XX (IDModuloXX) VALUES (1)"));
        GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("Z"), QStringLiteral("N"), false, QStringLiteral("2"),
                                            QStringLiteral("SR"));
    }

    // The user opens the annotation, types the note and applies it.
    void scriviNota(const QString& testo) {
        globali().idModuloCorrente = 1;
        globali().codiceModuloCorrente = QStringLiteral("M");
        frm_50_ModuloXX w;
        w.OpenForm();
        uitest::focus(w.txt(0).editor());
        uitest::type(w.txt(0).editor(), testo);
        QTest::mouseClick(w.cmd_Salva, Qt::LeftButton);
        QTest::mouseClick(w.cmd_Chiudi, Qt::LeftButton);
    }
};

TEST_P(StradaXX, TheNoteValidatesReachesTheDataFileAndComesBackInItsRow) {
    const QString salvata = QString::fromUtf8(GetParam().salvata);
    scriviNota(QString::fromUtf8(GetParam().digitata));
    ASSERT_EQ(valore(QStringLiteral("SELECT annotazione FROM MODULO_XX WHERE IDModuloXX = 1")).toStdString(),
              salvata.toStdString());

    const QString file = scrivi(1, QStringLiteral("C:\\DATI\\"));
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    EXPECT_EQ(valore(QStringLiteral("SELECT Riquadri FROM RIQUADRI_X_XML WHERE IDPratica = 1 AND Modulo = 'Z'")),
              QStringLiteral("@1"));
    xml::Document d;
    ASSERT_TRUE(d.load(file));
    const QString importata = QString::fromUtf8(GetParam().importata);
    const QString attesi = QString::fromUtf8(GetParam().pezzi);
    QStringList pezzi;
    for (const xml::Node& c : d.selectNodes(QStringLiteral("//MODELLO[@codx='Z']/RIQUADRO[@cody='1']/CODZ_CAMPO[@codz='10']")))
        pezzi << c.text();
    EXPECT_EQ(pezzi.join(QLatin1Char(' ')).toStdString(), attesi.toStdString());
    for (const QString& pezzo : pezzi) EXPECT_LE(pezzo.size(), 80);

    // The converters make the U3T of it, whose panel view shows the note.
    const std::string vista =
        vistaRiquadri(file.toStdString(), win::resolvePath(QStringLiteral("C:\\DATI")).toStdString(), "C17F2530", "2POZ");
    for (const QString& pezzo : pezzi) EXPECT_NE(vista.find(pezzo.toStdString()), std::string::npos) << vista;

    // Deleted and imported again: one annotation row, holding the note.
    ASSERT_TRUE(newZelvoDll3::clsDatabase().EliminaPratica(base->handle(), 1, false));
    Ventrapo3::Pratica importazione;
    importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
    const long id = importazione.Importa(base->handle(), programma->path(), file);
    ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString() << "\n" << importazione.Log().toStdString();
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM MODULO_XX")), QStringLiteral("1"));
    EXPECT_EQ(valore(QStringLiteral("SELECT X.annotazione FROM MODULO_XX AS X INNER JOIN MODULI_X_PRATICHE AS M ON "
                                    "X.IDModuloXX = M.IDModulo WHERE M.IDPratica = ? AND M.codiceModulo = 'Z'"),
                     {vb::Variant(static_cast<int32_t>(id))})
                  .toStdString(),
              importata.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Note, StradaXX,
    ::testing::Values(Nota{"consegna a mano", "CONSEGNA A MANO", "CONSEGNA A MANO", "CONSEGNA A MANO"},
                      Nota{"prima riga\rseconda riga", "PRIMA RIGA\r\nSECONDA RIGA", "PRIMA RIGA SECONDA RIGA",
                           "PRIMA RIGA\r\nSECONDA RIGA"},
                      // Longer than a piece of the data file: cut at a blank, and joined again
                      // into its one line (the next word would not have fitted the piece).
                      Nota{"la consegna dei documenti originali avverra' a mano presso lo sportello della camera di "
                           "commercio",
                           "LA CONSEGNA DEI DOCUMENTI ORIGINALI AVVERRA' A MANO PRESSO LO SPORTELLO DELLA CAMERA DI "
                           "COMMERCIO",
                           "LA CONSEGNA DEI DOCUMENTI ORIGINALI AVVERRA' A MANO PRESSO LO SPORTELLO DELLA CAMERA DI "
                           "COMMERCIO",
                           "LA CONSEGNA DEI DOCUMENTI ORIGINALI AVVERRA' A MANO PRESSO LO SPORTELLO DELLA CAMERA DI "
                           "COMMERCIO"}));

}  // namespace
