// zelvo-schermate FOLDER: pictures of form windows for the eye, taken on the
// form tests' scratch filings and saved as PNG files into FOLDER: the sample
// form window with a row being edited and the marks of a report
// (modulo-prova.png), the library's message box of each kind (msgbox-<kind>.png), every tab of the IVA, B, CF, S5 and SE windows filled
// as their tests fill them (<form>-<tab>.png), the summary, its add window
// and the annotation. It checks nothing; a case that cannot open its window
// says so and the others go on.

#include "automation/services/clsMsgBoxExt.h"
#include "desktop/forms/iva/tests/BaseIVA.h"
#include "desktop/forms/rp_xx/frm_50_ModuloXX.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "desktop/forms/rp_xx/frm_61_AggRiepilogo.h"
#include "desktop/forms/rp_xx/tests/BaseRiepilogo.h"
#include "desktop/forms/s5/tests/BaseS5.h"
#include "desktop/forms/se_b_cf/frm_39_ModuloSE_istituzione.h"
#include "desktop/forms/se_b_cf/frm_39_ModuloSE_modifica.h"
#include "desktop/forms/se_b_cf/tests/BaseModuli.h"
#include "desktop/forms/se_b_cf/tests/VociModuli.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "tests/support/UiTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Set by main before the tests run, as an absolute path, so the pictures do not depend on the
// working directory.
QString cartella;

// file("iva-0") gives <cartella>/iva-0.png; an existing picture of that name is overwritten.
QString file(const QString& nome) { return cartella + QLatin1Char('/') + nome + QStringLiteral(".png"); }

// ---- The sample form window ---------------------------------------------------------

class Modulo : public prova::BaseModulo {};

TEST_F(Modulo, Schermata) {
    creaStati();
    globali().cfgValidazioneImmediata = QStringLiteral("S");
    rapporto(QStringLiteral("<esito><modulo id='1' codice='9'><riquadro y='3' valido='0'><occorrenza ordinale='2' "
                            "valido='0'/></riquadro></modulo></esito>"));
    // Sizes are in twips, 15 to a pixel: 12000 is 800 pixels wide.
    principale->moveTwips(0, 0, 12000, 8000);
    prova::FinestraProva f;
    f.OpenForm();
    f.SSTab1->setTab(2);
    f.Grid(0).setRow(1);
    // Selecting the row comes before typing, so that the text lands in a row being edited and the
    // picture shows it in that state.
    f.SelezionaRiga(0);
    f.txt(3).setText(QStringLiteral("PRIMA IN MODIFICA"));
    // Lets pending layout and paint events run before the grab, which would otherwise catch the
    // window half updated.
    QCoreApplication::processEvents();
    principale->grab().save(file(QStringLiteral("modulo-prova")));
    // With the handler removed, unload does not run the form's query about the unfinished edit,
    // which nobody is there to answer.
    f.onQueryUnload = nullptr;
    f.unload();
}

// ---- IVA ------------------------------------------------------------------------------

class Iva : public provaiva::BaseIVA {};

TEST_F(Iva, Schede) {
    // The activity is inserted before the window opens, so that it is there when the form loads
    // its data.
    esegui(QStringLiteral("INSERT INTO MODULO_AE_EG (IDAttivita, IDMODULO_AE, tipo_comunicazione, cod_attivita_AE, "
                          "volume_affari) VALUES (1, 1, 'A', '01.21.00', '50000')"));
    frm_41_ModuloIVA& f = apri();
    scrivi("TxtTipoDichiarazione", QStringLiteral("A"));
    scrivi("txt(5)", QStringLiteral("roma"));
    principale->moveTwips(0, 0, 20490, 11520);  // 1366 by 768
    // width() is in pixels and moveTwips wants twips, so the factor 15 keeps the width as it is
    // while the height becomes 10400 twips, about 693 pixels.
    f.moveTwips(0, 0, f.width() * 15, 10400);
    for (int s = 0; s < f.SSTab1->tabs(); ++s) {
        f.SSTab1->setTab(s);
        QCoreApplication::processEvents();
        // The main window is grabbed, with the form inside it, once for each tab: iva-0.png,
        // iva-1.png and so on.
        principale->grab().save(file(QStringLiteral("iva-%1").arg(s)));
    }
}

// ---- B, CF, SE ------------------------------------------------------------------------

using provasebcf::BaseB;
using provasebcf::BaseCF;

TEST_F(BaseB, Schede) {
    apri();
    compila(provasebcf::kVociB);
    schermate(QStringLiteral("b"));
}

TEST_F(BaseCF, Schede) {
    auto& f = apri();
    // Stands in for the choice of a company and answers 1. It must be set before the click on the
    // next line, which asks for it.
    f.sceltaImpresa = [] { return 1L; };
    f.CmdaggDitta(0).click();
    compila(provasebcf::kVociCF);
    schermate(QStringLiteral("cf"));
}

class Se : public provasebcf::BaseModuli {
protected:
    Se() : BaseModuli("F", "MODULO_SE", "IDModuloSE", "CCIAAdiSE") {}
};

TEST_F(Se, Schede) {
    apri<frm_39_ModuloSE_modifica>();
    // The two windows share this fixture, so each needs a prefix of its own or the second would
    // overwrite the pictures of the first.
    schermate(QStringLiteral("se-modifica"));
    apri<frm_39_ModuloSE_istituzione>();
    schermate(QStringLiteral("se-istituzione"));
}

// ---- S5 -------------------------------------------------------------------------------

class S5 : public provas5::BaseS5 {};

TEST_F(S5, Schede) {
    principale->moveTwips(0, 0, 19500, 12300);
    // Both rows belong to module 1 and are inserted once, ahead of the loop, so the three kinds of
    // form are pictured on the same data.
    esegui(QStringLiteral("INSERT INTO G_FAMILIARI_PARTECIPI_ATTIVITA (idFamiliariPartecipi, IDMODULO_S5, cognome, nome, "
                          "codiceFiscale) VALUES (7, 1, 'ROSSI', 'MARIO', 'RSSMRA80A01H501U')"));
    esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_S5, codiceEnte, data, numero) "
                          "VALUES (8, 1, 'CO', '2024-03-15', '12345/2024')"));
    for (int k : {1, 2, 3}) {
        // The kind is set before apri, which opens the window for it.
        tipo(k);
        FormModulo& f = apri();
        auto* schede = dynamic_cast<ui::SSTab*>(f.control(QStringLiteral("SSTab1")));
        // Kind 3 is pictured without inner tabs: the null pointer makes the loop below take one
        // picture for each outer tab.
        auto* interne = k == 3 ? nullptr : dynamic_cast<ui::SSTab*>(f.control(QStringLiteral("SSTab2")));
        for (int t = 0; t < schede->tabs(); ++t) {
            schede->setTab(t);
            // Worked out again after each change of outer tab, because the inner tabs count just
            // on the page that shows them. With several inner tabs, kind 1, outer tab 2 and inner
            // tab 0 give s5-1-2-0.png; without them the name is s5-1-2.png.
            const int giri = interne && interne->isVisibleTo(&f) ? interne->tabs() : 1;
            for (int i = 0; i < giri; ++i) {
                if (giri > 1) interne->setTab(i);
                QCoreApplication::processEvents();
                principale->grab().save(
                    file(QStringLiteral("s5-%1-%2%3").arg(k).arg(t).arg(giri > 1 ? QStringLiteral("-") + QString::number(i) : QString())));
            }
        }
        // The window is closed before the next round changes the kind and opens another.
        w->unload();
    }
}

// ---- RP and XX --------------------------------------------------------------------------

class Riepilogo : public provarp::BaseRiepilogo {};

TEST_F(Riepilogo, Finestre) {
    // The values follow the column list of the INSERT below. A doubled apostrophe is one
    // apostrophe in SQL. The first three documents are page ranges of a single PDF (1 to 20, 1 to
    // 12, 12 to 20), while the fourth has a file of its own and no deed code.
    const char* const righe[] = {
        "(5, 3, 'B00', 'BILANCIO D''ESERCIZIO', 'C:\\BILANCIO 2023.PDF', 1, 20, '2023-12-31', NULL, '712', 'BILANCIO ABBREVIATO D''ESERCIZIO')",
        "(5, 4, 'PC', 'PROSPETTO CONTABILE', 'C:\\BILANCIO 2023.PDF', 1, 12, '2023-12-31', 'P', '712', 'BILANCIO ABBREVIATO D''ESERCIZIO')",
        "(5, 5, 'NI', 'NOTA INTEGRATIVA', 'C:\\BILANCIO 2023.PDF', 12, 20, '2023-12-31', 'P', '712', 'BILANCIO ABBREVIATO D''ESERCIZIO')",
        "(5, 6, 'A01', 'ATTO COSTITUTIVO', 'C:\\ATTO COSTITUTIVO.PDF.P7M', 1, 8, '2024-01-10', NULL, NULL, NULL)"};
    for (const char* r : righe)
        esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, "
                              "paginaIniziale, paginaFinale, dataDocumento, flagProspetto, codiceAtto, descrizioneAtto) VALUES ") +
               QString::fromUtf8(r));
    frm_60_Riepilogo f;
    f.OpenForm();
    ui::FlexGrid& g = f.Grd(0);
    // Row 5 and column 2 count the fixed ones, which the model leaves out: with one fixed row,
    // grid row 5 is model row 4. A real mouse click selects the cell as a user would.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier,
                      g.visualRect(g.model()->index(5 - g.fixedRows(), 2 - g.fixedCols())).center());
    QCoreApplication::processEvents();
    f.grab().save(file(QStringLiteral("frm_60_Riepilogo")));
    f.onQueryUnload = nullptr;
    f.unload();

    // The current module has to be set before the annotation window opens.
    globali().idModuloCorrente = 7;
    frm_50_ModuloXX x;
    x.OpenForm();
    x.txt(0).setText(QStringLiteral("ANNOTAZIONE DELLA PRATICA:\r\nSECONDA RIGA DI TESTO"));
    QCoreApplication::processEvents();
    x.grab().save(file(QStringLiteral("frm_50_ModuloXX")));
    x.onQueryUnload = nullptr;
    x.unload();

    frm_61_AggRiepilogo d;
    d.load();
    d.show();
    QCoreApplication::processEvents();
    d.grab().save(file(QStringLiteral("frm_61_AggRiepilogo")));
    d.unload();
}

// ---- The library's message box ----------------------------------------------------

class MsgBox : public uitest::UiTest {};

TEST_F(MsgBox, Tipi) {
    // Replaces the fixture's scripted answers with the real Qt service, so that a window exists to
    // be grabbed; the fixture's own service is put back at the end.
    ui::setMessageBoxService(std::make_shared<ui::QtMessageBoxService>());
    const QString messaggi[] = {
        QStringLiteral("Operazione conclusa."),
        QStringLiteral("Sono stati riscontrati errori.\r\nVisualizzare il rapporto di validazione?"),
        QStringLiteral("Non sono stati riscontrati errori.\r\nVisualizzare il rapporto di validazione?"),
        QStringLiteral("Alcuni dati richiedono di essere controllati.\r\nVisualizzare il rapporto di validazione?")};
    for (int tipo = 1; tipo <= 4; ++tipo) {
        // Registered before MsgBoxExt is called, because that call does not return until the box
        // is closed. The callback takes the picture and then clicks a button to close it.
        dialogs->driveModal(QStringLiteral("frm_msgbox"), [tipo](ui::Form& f) {
            QCoreApplication::processEvents();
            f.grab().save(file(QStringLiteral("msgbox-%1").arg(tipo)));
            auto& m = static_cast<newZelvoDll3::frm_msgbox&>(f);
            (tipo == 1 ? m.CmdOk : m.CmdNo)->click();
        });
        // Kinds run from 1 to 4 and the array from 0, hence tipo - 1. The first kind is a plain
        // notice closed with Ok; the others ask a question and are closed with No.
        newZelvoDll3::clsMsgBoxExt().MsgBoxExt(messaggi[tipo - 1], tipo, QStringLiteral("Validazione"));
    }
    ui::setMessageBoxService(boxes);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own options out of argv, so a call with --gtest_filter
    // and a folder still counts as two arguments here.
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s CARTELLA (le immagini delle finestre, in PNG)\n", argv[0]);
        return 2;
    }
    cartella = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // mkpath creates missing parent folders too and succeeds if the folder already exists, so a
    // second run can reuse it.
    if (!QDir().mkpath(cartella)) {
        std::fprintf(stderr, "cartella non creata: %s\n", argv[1]);
        return 2;
    }
    // The B, CF and SE fixture's pictures go where this variable says.
    qputenv("ZELVO_SCHERMATE", cartella.toLocal8Bit());
    // The exit code is not zero if a case failed, even though the remaining cases have saved their
    // pictures.
    return RUN_ALL_TESTS();
}
