// The road of a company registration whose directors are entered in the
// appointment window of INT P: the S1 and the summary of documents as the
// wizard and their windows leave them, the INT P added under the S1 empty
// and filled by the user (the person, the domicile, an office), validated
// with no error, written to the filing data file, through the converters and
// the panel view, and, deleted and imported from that file, written again
// with the same S1 and INT P.
#include "FinestreDiProva.h"
#include "StradaDiProva.h"

#include "automation/services/clsDatabase.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "import/Pratica.h"
#include "platform/win/Percorsi.h"
#include "tests/support/PraticaS1Completa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using namespace provacampi;

// A filing code of the program's own form, which the import keeps.
const QString kCodice = QStringLiteral("C17F2532");

class StradaIntP : public StradaDiProva {
protected:
    StradaIntP() : StradaDiProva(kCodice) {}
    void SetUp() override {
        StradaDiProva::SetUp();
        compila();
    }
    void TearDown() override {
        chiudiFinestre(principale.get());
        finestra.reset();
        StradaDiProva::TearDown();
    }

    // The registration with its S1 and summary filled; its INT P of
    // appointment (row 1, under the S1) as "Aggiungi modulo" leaves it: the
    // kind ticked, the panel states of a new form.
    void compila() {
        const QString cf = codiceNumerico(QStringLiteral("0123456789"));
        support::scriviPraticaS1Completa([this](const QString& sql, const dao::Params& p) { esegui(sql, p); }, kCodice,
                                         QStringLiteral("SR"), QStringLiteral("ROSSI SRL"), cf,
                                         codiceNumerico(QStringLiteral("0987654321")));
        esegui(QStringLiteral("DELETE FROM MODULO_INTP"));
        esegui(QStringLiteral("INSERT INTO MODULO_INTP (IDMODULO_INTP, NUOVAPERSONA) VALUES (1, True)"));
        esegui(QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, codiceAtto, "
            "descrizioneAtto, paginaIniziale, paginaFinale, dataDocumento, firmaDigitale) VALUES (1, 3, 'A03', "
            "'ATTO COSTITUTIVO CON STATUTO', 'C:\\ATTI\\Atto costitutivo.pdf.p7m', 'A01', 'COSTITUZIONE DI SOCIETA''', 1, "
            "12, '2024-03-15', True)"));
        // The deed's file, which the summary lists.
        QDir().mkpath(win::resolvePath(QStringLiteral("C:\\ATTI")));
        QFile atto(win::resolvePath(QStringLiteral("C:\\ATTI\\Atto costitutivo.pdf.p7m")));
        ASSERT_TRUE(atto.open(QIODevice::WriteOnly));
        atto.write("atto");
        atto.close();
        RegoleRiquadri::creaListaRiquadri(1, 1, QStringLiteral("P"), QStringLiteral("N"), false, QStringLiteral("2"),
                                          QString(), false);
        // The user ticks in the workbench the panels to compile.
        esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                              "CodiceModulo = 'P' AND IDRiquadro IN (1, 2, 3)"));
    }

    // The user opens the INT P from the workbench.
    frm_13_ModuloIntP_nomina& apri() {
        globali().idPraticaCorrente = 1;
        globali().idModuloCorrente = 1;
        globali().codiceModuloCorrente = QStringLiteral("M");
        finestra = std::make_unique<frm_13_ModuloIntP_nomina>();
        finestra->OpenForm();
        return *finestra;
    }
    void digita(const char* nome, const QString& testo) {
        auto& t = dynamic_cast<ui::TextBox&>(*finestra->control(QString::fromLatin1(nome)));
        ASSERT_TRUE(t.isVisible()) << nome;
        uitest::focus(t.editor());
        uitest::type(t.editor(), testo);
        uitest::focus(finestra->cmd_Chiudi);
    }
    void clic(QWidget* w) {
        ASSERT_TRUE(w->isVisible() && w->isEnabled());
        if (dynamic_cast<ui::CommandButton*>(w))
            QTest::mouseClick(w, Qt::LeftButton);
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    void scegli(ui::ComboBox& c, const QString& voce) {
        for (int i = 0; i < c.listCount(); ++i)
            if (c.list(i) == voce) {
                c.setListIndex(i);
                return;
            }
        FAIL() << "no item " << voce.toStdString();
    }

    // The legal representative, a natural person, with the domicile and the
    // office of sole director.
    void riempi(frm_13_ModuloIntP_nomina& f) {
        f.SSTab->setTab(0);
        clic(&f.Opt(0));
        digita("txt(1)", QStringLiteral("rossi"));
        digita("txt(2)", QStringLiteral("mario"));
        digita("Dtp(0)", QStringLiteral("01/01/1980"));
        scegli(f.cmb1(0), QStringLiteral("M"));
        digita("txtStato(0)", QStringLiteral("I"));
        digita("txtStato(1)", QStringLiteral("I"));
        digita("txtPrv(0)", QStringLiteral("RM"));
        digita("txt(47)", QStringLiteral("ROMA"));
        digita("txt(0)", QStringLiteral("RSSMRA80A01H501U"));
        clic(&f.Opt(11));
        digita("txtStato(2)", QStringLiteral("I"));
        digita("txtPrv(1)", QStringLiteral("RM"));
        digita("txt(48)", QStringLiteral("ROMA"));
        digita("txt(6)", QStringLiteral("00185"));
        digita("txt(8)", QStringLiteral("via cavour"));
        digita("txt(9)", QStringLiteral("5"));
        f.SSTab->setTab(1);
        clic(f.cmd_3_Aggiungi);
        digita("TxtCarica", QStringLiteral("AMU"));
        digita("Dtp(2)", QStringLiteral("15/03/2024"));
        clic(f.cmd_3_Salva);
    }

    std::unique_ptr<frm_13_ModuloIntP_nomina> finestra;
};

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The block of a form in a data file ("" when it has none). (The summary's
// attachments are left out: the import keeps their names, not their folder.)
std::string modulo(const QByteArray& dati, const char* codx) {
    const QByteArray inizio = QByteArray("<MODELLO codx=\"") + codx + "\">";
    const qsizetype da = dati.indexOf(inizio);
    if (da < 0) return {};
    return dati.mid(da, dati.indexOf("</MODELLO>", da) - da).toStdString();
}

TEST_F(StradaIntP, TheAppointmentFilledInItsWindowValidatesIsProducedAndComesBack) {
    frm_13_ModuloIntP_nomina& f = apri();
    riempi(f);
    ASSERT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTP_3_7_CARICHE WHERE IDMODULO_INTP = 1")),
              QStringLiteral("1"));
    ASSERT_TRUE(f.cmd_Salva->enabled());
    f.cmd_Salva->click();
    ASSERT_FALSE(f.datiModificati) << "saved";
    f.cmd_Chiudi->click();
    ASSERT_FALSE(f.loaded());
    EXPECT_EQ(valore(QStringLiteral("SELECT rappresentanteDiSocieta FROM MODULO_INTP WHERE IDMODULO_INTP = 1")),
              QStringLiteral("S"));

    const QString andata = scrivi(1, QStringLiteral("C:\\ANDATA\\"));
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("codice_errore"))) << rapporto.toStdString();
    const QByteArray primo = leggi(andata);
    ASSERT_FALSE(primo.isEmpty());
    EXPECT_TRUE(primo.contains("ROSSI")) << "the person reaches the data file";

    // The converters make the U3T of it, whose panel view shows the person.
    const std::string vista = vistaRiquadri(andata.toStdString(),
                                            win::resolvePath(QStringLiteral("C:\\ANDATA")).toStdString(), "C17F2532", "2PO");
    EXPECT_NE(vista.find("VIA CAVOUR"), std::string::npos) << vista;

    // Deleted and imported again: the same data file.
    ASSERT_TRUE(newZelvoDll3::clsDatabase().EliminaPratica(base->handle(), 1, false));
    Ventrapo3::Pratica importazione;
    importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
    importazione.setFormaGiuridica(QStringLiteral("SR"));
    const long id = importazione.Importa(base->handle(), programma->path(), andata);
    ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString() << "\n" << importazione.Log().toStdString();
    const QByteArray secondo = leggi(scrivi(id, QStringLiteral("C:\\RITORNO\\")));
    EXPECT_EQ(modulo(secondo, "P"), modulo(primo, "P"));
    EXPECT_EQ(modulo(secondo, "2"), modulo(primo, "2"));
}

}  // namespace
