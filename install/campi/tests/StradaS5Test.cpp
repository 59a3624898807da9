// The road of an S5 of each kind: a filing whose base form is the S5, filled
// by the user in its window (a panel on several tabs, a grid row), validates
// with no error, is written to the filing data file, goes through the
// converters and the panel view, and, deleted and imported from that file,
// is written again into the same data file.
#include "FinestreDiProva.h"
#include "StradaDiProva.h"

#include "automation/services/clsDatabase.h"
#include "desktop/forms/s5/Frm_32_ModuloS5.h"
#include "desktop/forms/s5/Frm_32_ModuloS5_cess.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "import/Pratica.h"
#include "platform/win/Percorsi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include <functional>

namespace {

using namespace provacampi;

// A filing code of the program's own form, which the import keeps.
const QString kCodice = QStringLiteral("C17F2531");

struct Tipo {
    const char* nome;
    int tipo;
    const char* colonna;    // the kind's column, ticked when the form is created
    const char* mostrato;   // a text the panel view shows
    const char* riquadri;   // the panels the user fills
};

class StradaS5 : public StradaDiProva, public ::testing::WithParamInterface<Tipo> {
protected:
    StradaS5() : StradaDiProva(kCodice) {}
    void SetUp() override {
        StradaDiProva::SetUp();
        compila();
    }
    void TearDown() override {
        chiudiFinestre(principale.get());
        finestra.reset();
        StradaDiProva::TearDown();
    }

    // The filing as the new-filing wizard leaves it: the S5 of the kind as
    // base form, its row with the kind ticked and the company's chamber and
    // REA number, the summary of documents with the data file and the cover
    // sheet, the panel states of a new form, every panel ticked to compile; a
    // person in the registry.
    void compila() {
        const Tipo& t = GetParam();
        const QString cf = codiceNumerico(QStringLiteral("0123456789"));
        esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                              "PartitaIVA_CF, CCIAA) VALUES (1, ?, 20, 'ROSSI SRL', 'SR', ?, 'RM')"),
               {kCodice, cf});
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                              "(1, 1, 1, 0, 0, 'C', True, ?, 1)"),
               {vb::Variant(static_cast<long>(t.tipo))});
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                              "(1, 2, 1, 0, 0, 'O', False, 0, 2)"));
        for (const char* d : {"(1, 1, 'U3T', 'FILE DATI ZELVO', 'C17F2531.U3T', 1, 1, '2024-03-21', '', False)",
                              "(1, 2, 'DIS', 'DISTINTA ZELVO', 'C17F2531.PDF', 1, 3, '2024-03-21', 'O', False)"})
            esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, "
                                  "nomeFile, paginaIniziale, paginaFinale, dataDocumento, modoBollo, firmaDigitale) "
                                  "VALUES ") +
                   QString::fromLatin1(d));
        esegui(QStringLiteral("INSERT INTO MODULO_S5 (IDMODULO_S5, %1, CCIAAdi, numeroREA) VALUES (1, True, 'RM', 123456)")
                   .arg(QLatin1String(t.colonna)));
        esegui(QStringLiteral("INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome) "
                              "VALUES (1, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO')"));
        RegoleRiquadri::creaListaRiquadri(1, 1, QStringLiteral("C"), QStringLiteral("N"), false, QStringLiteral("C"),
                                          QString(), false);
        // The user ticks in the workbench the panels to compile.
        for (const QString& y : QString::fromLatin1(t.riquadri).split(QLatin1Char(' ')))
            esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 "
                                  "AND IDRiquadro = ?"),
                   {vb::Variant(y.toLong())});
    }

    // The user opens the window from the workbench.
    FormModulo& apri() {
        globali().idModuloCorrente = 1;
        globali().codiceModuloCorrente = QStringLiteral("B");
        if (GetParam().tipo == 3)
            finestra = std::make_unique<Frm_32_ModuloS5_cess>();
        else
            finestra = std::make_unique<Frm_32_ModuloS5>(GetParam().tipo);
        finestra->OpenForm();
        return *finestra;
    }
    ui::SSTab& schede(const char* nome) { return dynamic_cast<ui::SSTab&>(*finestra->control(QString::fromLatin1(nome))); }
    void digita(const char* nome, const QString& testo) {
        auto& t = dynamic_cast<ui::TextBox&>(*finestra->control(QString::fromLatin1(nome)));
        uitest::focus(t.editor());
        uitest::type(t.editor(), testo);
        uitest::focus(finestra->cmd_Chiudi);
    }
    void clic(const char* nome) {
        ui::Control* c = finestra->control(QString::fromLatin1(nome));
        if (auto* b = dynamic_cast<ui::CommandButton*>(c)) b->click();
        else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
        else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
    }

    // The panels the user fills, kind by kind.
    void riempi() {
        schede("SSTab1").setTab(GetParam().tipo == 3 ? 2 : 0);
        digita("txt(47)", QStringLiteral("1234567860"));
        digita("TxtSedeINPS", QStringLiteral("7001"));
        switch (GetParam().tipo) {
        case 1:
            digita("Dtp(1)", QStringLiteral("01/04/2024"));
            schede("SSTab1").setTab(2);
            digita("txt(0)", QStringLiteral("sport e bici"));
            digita("Dtp(8)", QStringLiteral("01/04/2024"));
            digita("txt(1)", QStringLiteral("commercio al dettaglio di articoli sportivi"));
            schede("SSTab1").setTab(4);
            clic("Cmd(8)");
            {
                auto& cognomi = dynamic_cast<ui::ComboBox&>(*finestra->control(QStringLiteral("CmbCognome")));
                cognomi.setListIndex(0);
            }
            clic("Cmd(6)");
            schede("SSTab1").setTab(5);
            schede("SSTab2").setTab(0);
            clic("Cmd(9)");
            digita("TxtEnte", QStringLiteral("AC"));
            digita("TxtDenAlbo", QStringLiteral("AM"));
            digita("Dtp(2)", QStringLiteral("15/01/2020"));
            digita("txt(6)", QStringLiteral("1234"));
            digita("txtPrv", QStringLiteral("RM"));
            digita("TxtLettera", QStringLiteral("IMM"));
            clic("Cmd(3)");
            break;
        case 2:
            schede("SSTab1").setTab(2);
            digita("Dtp(7)", QStringLiteral("02/05/2024"));
            clic("Opt(6)");
            digita("txt(14)", QStringLiteral("nuovo sport"));
            schede("SSTab1").setTab(3);
            digita("Dtp(8)", QStringLiteral("03/05/2024"));
            clic("chk");
            digita("txt(15)", QStringLiteral("noleggio di biciclette"));
            schede("SSTab1").setTab(8);
            digita("Dtp(5)", QStringLiteral("22/05/2024"));
            digita("txt(3)", QStringLiteral("15"));
            break;
        default:
            schede("SSTab1").setTab(0);
            digita("Dtp(1)", QStringLiteral("30/06/2024"));
            clic("chk");
            digita("txt(19)", QStringLiteral("deposito di merci"));
            schede("SSTab1").setTab(1);
            digita("Dtp(2)", QStringLiteral("30/06/2024"));
            clic("Opt(12)");
            digita("TxtCessazione", QStringLiteral("CA"));
            break;
        }
    }

    std::unique_ptr<FormModulo> finestra;
};

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_P(StradaS5, TheFormFilledInItsWindowValidatesIsProducedAndComesBack) {
    FormModulo& f = apri();
    riempi();
    ASSERT_TRUE(f.cmd_Salva->enabled());
    f.cmd_Salva->click();
    ASSERT_FALSE(f.datiModificati) << "saved";
    f.cmd_Chiudi->click();
    ASSERT_FALSE(f.loaded());

    const QString andata = scrivi(1, QStringLiteral("C:\\ANDATA\\"));
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    const QByteArray primo = leggi(andata);
    ASSERT_FALSE(primo.isEmpty());

    // The converters make the U3T of it, whose panel view shows the form.
    const std::string vista = vistaRiquadri(andata.toStdString(), win::resolvePath(QStringLiteral("C:\\ANDATA")).toStdString(),
                                            "C17F2531", "2PO");
    EXPECT_NE(vista.find(GetParam().mostrato), std::string::npos) << vista;

    // Deleted and imported again: the same data file.
    ASSERT_TRUE(newZelvoDll3::clsDatabase().EliminaPratica(base->handle(), 1, false));
    Ventrapo3::Pratica importazione;
    importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
    // The legal form the import window takes from the file.
    importazione.setFormaGiuridica(QStringLiteral("SR"));
    const long id = importazione.Importa(base->handle(), programma->path(), andata);
    ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString() << "\n" << importazione.Log().toStdString();
    EXPECT_EQ(importazione.codiceZelvo(), kCodice);
    const QByteArray secondo = leggi(scrivi(id, QStringLiteral("C:\\RITORNO\\")));
    EXPECT_EQ(QString::fromLatin1(secondo).toStdString(), QString::fromLatin1(primo).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Tipi, StradaS5,
                         ::testing::Values(Tipo{"Inizio", 1, "INIZIO", "SPORT E BICI", "65 49 51 55 4 41"},
                                           Tipo{"Modifica", 2, "MODIFICA", "NUOVO SPORT", "65 52 9 26"},
                                           Tipo{"Cessazione", 3, "CESSAZIONE", "DEPOSITO DI MERCI", "65 9 32"}),
                         [](const ::testing::TestParamInfo<Tipo>& i) { return std::string(i.param.nome); });

}  // namespace
