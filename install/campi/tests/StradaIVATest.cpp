// The road of an S1 filing with its IVA: the IVA added under the S1 from the
// workbench's "Aggiungi modulo", opened from the workbench and filled in its
// window; the filing validates with no error, is written to the filing data
// file, goes through the converters and the panel view, and, deleted and
// imported from that file, is written again into the same file.
#include "FinestreDiProva.h"
#include "StradaDiProva.h"

#include "automation/model/Pratica.h"
#include "automation/services/clsDatabase.h"
#include "desktop/filing/Frm_6_GrModuliPratiche.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/intp/frm_13_ModuloIntP_nomina.h"
#include "desktop/forms/iva/frm_41_ModuloIVA.h"
#include "import/Pratica.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"
#include "tests/support/PraticaS1Completa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace provacampi;

// The same code goes to the fixture, the rows of the filing and the panel view, so they all speak
// of one filing.
const QString kCodice = QStringLiteral("C17F2533");

// A file that cannot be opened reads as empty, so the test checks for emptiness before it compares
// contents.
QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StradaIVA : public StradaDiProva {
protected:
    StradaIVA() : StradaDiProva(kCodice) {}
    void TearDown() override {
        chiudiFinestre(principale.get());
        StradaDiProva::TearDown();
    }

    // Moving the focus to the close button makes the field lose it, so whatever the window does on
    // leaving a field happens before the next one. It works on the IVA window only, and iva must
    // be set first.
    void digita(ui::TextBox& t, const QString& testo) {
        uitest::focus(t.editor());
        uitest::type(t.editor(), testo);
        uitest::focus(iva->cmd_Chiudi);
    }
    // A form of the filing opened by a double click on its node of the workbench.
    void apriDalBanco(frm_4_GruppoModelliPratiche& banco, const char* codice) {
        const dao::Params c{QString::fromLatin1(codice)};
        // The node's key joins the two ids: IDModxPratica 2 and IDModulo 1 give "M_1_2.1". The
        // lookup takes the first row, so the form's code must occur once in the filing.
        const QString chiave = QStringLiteral("M_1_%1.%2").arg(
            valore(QStringLiteral("SELECT IDModxPratica FROM MODULI_X_PRATICHE WHERE IDPratica = 1 AND codiceModulo = ?"), c),
            valore(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = 1 AND codiceModulo = ?"), c));
        ui::Node* n = banco.tvModuli->node(vb::Variant(chiave));
        // A failure here leaves only this method, not the test, so the caller must still check
        // that the window is there.
        ASSERT_NE(n, nullptr) << codice;
        banco.tvModuli->setSelectedItem(n);
        // The handlers are called directly, and the double click's takes no node: the selection
        // and the click must come before it.
        banco.tvModuli_NodeClick(n);
        banco.tvModuli_DblClick();
    }
    // Gives the first open form of that name, or null when there is none or when it is not an F.
    template <class F> F* aperta(const char* nome) {
        for (ui::Form* f : ui::forms())
            if (f->name() == QLatin1String(nome)) return dynamic_cast<F*>(f);
        return nullptr;
    }
    // Null until the workbench has opened the window; the test only borrows the pointer and does
    // not delete it.
    frm_41_ModuloIVA* iva = nullptr;
};

TEST_F(StradaIVA, AnS1WithItsIVAFilledInTheWindowsIsProducedAndComesBack) {
    support::scriviPraticaS1Completa([this](const QString& sql, const dao::Params& p) { esegui(sql, p); }, kCodice,
                                     QStringLiteral("SR"), QStringLiteral("ROSSI SRL"),
                                     codiceNumerico(QStringLiteral("0123456789")),
                                     codiceNumerico(QStringLiteral("0987654321")));
    // The header the new-filing wizard writes.
    esegui(QStringLiteral("UPDATE PRATICHE SET sottoscritto = 'ROSSI MARIO', InQualitaDi = 'LEGALE RAPPRESENTANTE', "
                          "firmaDigitaleSI = True, firmaDigitaleNO = False, VersioneSpecifica = 1, Riferimento_Par = 'PRA', "
                          "DataCreazione = ? WHERE IDPratica = 1"),
           {vb::Variant(vb::date())});
    globali().idPraticaCorrente = 1;
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(globali().dbZelvo, vb::Variant(1));
    frm_4_GruppoModelliPratiche::apri(pratica);
    frm_4_GruppoModelliPratiche& banco = frm_4_GruppoModelliPratiche::istanza();

    // The INT P's office, which an IVA under an S1 asks for: its panel ticked
    // to compile, the office of sole director added in the appointment window.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND CodiceModulo = 'P' AND "
                          "IDRiquadro = 3"));
    apriDalBanco(banco, "P");
    auto* intp = aperta<frm_13_ModuloIntP_nomina>("frm_13_ModuloIntP_nomina");
    ASSERT_NE(intp, nullptr) << "the workbench opens the INT P of appointment";
    intp->SSTab->setTab(1);
    QTest::mouseClick(intp->cmd_3_Aggiungi, Qt::LeftButton);
    // The digita helper cannot serve here, since it moves the focus to the IVA window, which is
    // not open yet. The fields are found by name, with the index as part of the text, as in
    // "Dtp(2)"; a control that is not a text box makes the cast throw.
    for (const auto& [nome, testo] : {std::pair{"TxtCarica", "AMU"}, std::pair{"Dtp(2)", "15/03/2024"}}) {
        auto& t = dynamic_cast<ui::TextBox&>(*intp->control(QString::fromLatin1(nome)));
        uitest::focus(t.editor());
        uitest::type(t.editor(), QString::fromLatin1(testo));
        uitest::focus(intp->cmd_Chiudi);
    }
    QTest::mouseClick(intp->cmd_3_Salva, Qt::LeftButton);
    // The row's own save button stores the office; the form's save button comes after it, as a
    // separate step.
    ASSERT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTP_3_7_CARICHE WHERE IDMODULO_INTP = 1")),
              QStringLiteral("1"));
    ASSERT_TRUE(intp->cmd_Salva->enabled());
    intp->cmd_Salva->click();
    ASSERT_FALSE(intp->datiModificati) << "INT P saved";
    intp->cmd_Chiudi->click();

    // "Aggiungi modulo" under the S1: the IVA.
    banco.tvModuli->setSelectedItem(banco.tvModuli->node(vb::Variant(QStringLiteral("B"))));
    banco.tvModuli_NodeClick(banco.tvModuli->selectedItem());
    // The driver is handed over before the menu's handler runs, because a modal dialog keeps
    // control until it is closed: the choice, the confirmation and the closing have to happen from
    // inside it.
    dialogs->driveModal(QStringLiteral("Frm_6_GrModuliPratiche"), [](ui::Form& w) {
        auto& d = static_cast<Frm_6_GrModuliPratiche&>(w);
        bool trovato = false;
        for (int i = 0; i < d.Lst->listCount(); ++i)
            if (d.Lst->list(i).startsWith(QStringLiteral("INTERCALARE IVA - "))) {
                d.Lst->setListIndex(i);
                trovato = true;
            }
        ASSERT_TRUE(trovato);
        d.Cmd->setValue(true);
        d.cmdChiudi->setValue(true);
    });
    banco.mnu_aggungiModulo_Click();
    // Exactly one IVA row is wanted, which also keeps the later lookup of its node by code
    // unambiguous.
    ASSERT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = 1 AND codiceModulo = 'A'")),
              QStringLiteral("1"));
    EXPECT_NE(valore(QStringLiteral("SELECT COUNT(*) FROM RIQUADRI_X_MODULO WHERE IDPratica = 1 AND CodiceModulo = 'A'")),
              QStringLiteral("0"))
        << "the catalogue knows the IVA's panels under S1";
    // The panels the user fills, ticked to compile.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND CodiceModulo = 'A' AND "
                          "IDRiquadro IN (85, 32, 36, 37)"));

    // Opened from its node of the workbench.
    apriDalBanco(banco, "A");
    iva = aperta<frm_41_ModuloIVA>("frm_41_ModuloIVA");
    ASSERT_NE(iva, nullptr);

    // Each tab is brought to the front before its fields are typed into, as a widget on a hidden
    // page does not take the focus.
    iva->SSTab1->setTab(0);
    digita(*iva->TxtTipoDichiarazione, QStringLiteral("A"));
    digita(iva->Dtp(15), QStringLiteral("15/03/2024"));
    digita(*iva->TxtTipoDomicilio, QStringLiteral("3"));
    digita(iva->TxtPrv(0), QStringLiteral("RM"));
    digita(iva->txt(5), QStringLiteral("roma"));
    digita(iva->txt(4), QStringLiteral("00184"));
    digita(iva->txt(8), QStringLiteral("via cavour"));
    digita(iva->txt(9), QStringLiteral("5"));
    digita(iva->TxtAttivitaAE(1), QStringLiteral("47.71.10"));
    iva->SSTab1->setTab(4);
    // The three fields that follow belong to one row of the grid: they are typed between its add
    // and save buttons, and the row is saved before the form is.
    iva->Cmd_EG.aggiungi->click();
    digita(iva->TxtTipoComunicazione(1), QStringLiteral("A"));
    digita(iva->TxtAttivitaAE(0), QStringLiteral("01.21.00"));
    digita(iva->txt(2), QStringLiteral("50000"));
    iva->Cmd_EG.salva->click();
    iva->SSTab1->setTab(5);
    digita(*iva->TxtImpegno, QStringLiteral("1"));
    digita(iva->Dtp(1), QStringLiteral("20/03/2024"));
    ASSERT_TRUE(iva->cmd_Salva->enabled());
    iva->cmd_Salva->click();
    ASSERT_FALSE(iva->datiModificati) << "saved";
    iva->cmd_Chiudi->click();
    ASSERT_FALSE(iva->loaded());

    // Fills esito and rapporto, so the checks below must follow it; the second call near the end
    // replaces both.
    const QString andata = scrivi(1, QStringLiteral("C:\\ANDATA\\"));
    ASSERT_TRUE(esito);
    // Every form and panel is valid, the cross-form checks included (an IVA
    // under an S1 asks for an INT P with its offices).
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
    EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
    EXPECT_TRUE(rapporto.contains(QLatin1String("<modulo id=\"1\" codice=\"A\""))) << rapporto.toStdString();
    // Stricter than an outcome of OK: each codice_errore attribute in the report is collected,
    // even one with an empty value, and a single one fails the test.
    const QRegularExpression avviso(QStringLiteral("codice_errore=\"([^\"]*)\""));
    QStringList avvisi;
    for (auto m = avviso.globalMatch(rapporto); m.hasNext();) avvisi << m.next().captured(1);
    EXPECT_TRUE(avvisi.isEmpty()) << rapporto.toStdString();
    // Kept in memory as the reference for the comparison at the end.
    const QByteArray primo = leggi(andata);
    ASSERT_FALSE(primo.isEmpty());
    EXPECT_TRUE(primo.contains("codx=\"A\"")) << "the IVA is in the data file";

    const std::string vista =
        vistaRiquadri(andata.toStdString(), win::resolvePath(QStringLiteral("C:\\ANDATA")).toStdString(), kCodice.toStdString(),
                      "2PAO");
    // The street was typed as "via cavour" and is looked for in capitals, so this also checks that
    // the text is upper-cased on its way to the view.
    EXPECT_NE(vista.find("VIA CAVOUR"), std::string::npos) << vista;
    EXPECT_NE(vista.find("01.21.00"), std::string::npos) << vista;

    // The filing is removed first, so what the second file holds must come from the import and not
    // from the rows typed above.
    ASSERT_TRUE(newZelvoDll3::clsDatabase().EliminaPratica(base->handle(), 1, false));
    Ventrapo3::Pratica importazione;
    importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
    importazione.setFormaGiuridica(QStringLiteral("SR"));
    const long id = importazione.Importa(base->handle(), programma->path(), andata, QString());
    // The new id need not be 1, so it is the one passed on to the second writing; anything below 1
    // counts as a failed import.
    ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString() << "\n" << importazione.Log().toStdString();
    QString secondo = QString::fromLatin1(leggi(scrivi(id, QStringLiteral("C:\\RITORNO\\"))));
    // Cuts the import's own folder from attachment paths, which would otherwise differ:
    // ">X/AllegatiImportati/12/DOC.PDF" becomes ">DOC.PDF". Only one folder level below
    // AllegatiImportati is taken off.
    secondo.replace(QRegularExpression(QStringLiteral(">[^<>]*AllegatiImportati/[^/<]*/")), QStringLiteral(">"));
    // Latin-1 turns each byte into one character, so this compares the files byte for byte apart
    // from the cut paths. A second file that could not be read is empty and fails, as the first is
    // known not to be.
    EXPECT_EQ(secondo.toStdString(), QString::fromLatin1(primo).toStdString());
}

}  // namespace
