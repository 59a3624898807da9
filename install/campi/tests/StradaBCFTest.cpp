// The road of a filing of financial statements (base form B), of an
// insolvency procedure (base form CF) and of the opening of a secondary
// office (base form SE, kind 1): the form filled by the user in its
// window validates with no error, is written to the filing data file, goes
// through the converters and the panel view, and, deleted and imported from
// that file, is written again into the same file.
#include "FinestreDiProva.h"
#include "StradaDiProva.h"

#include "automation/services/clsDatabase.h"
#include "desktop/forms/se_b_cf/frm_10_ModuloB.h"
#include "desktop/forms/se_b_cf/frm_39_ModuloSE_istituzione.h"
#include "desktop/forms/se_b_cf/frm_40_ModuloCF.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "import/Pratica.h"
#include "platform/win/Percorsi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace provacampi;

const QString kCodice = QStringLiteral("C17F2532");

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StradaBCF : public StradaDiProva {
protected:
    StradaBCF() : StradaDiProva(kCodice) {}
    void TearDown() override {
        chiudiFinestre(principale.get());
        finestra.reset();
        StradaDiProva::TearDown();
    }

    // The filing as the new-filing wizard leaves it: the form as base form
    // with the company's chamber and REA number, the summary of documents with
    // the data file and the cover sheet, the panel states of a new form, the
    // panels the user fills ticked to compile.
    void prepara(const QString& codice, const QString& tabella, const QString& chiave, const QString& rea,
                 const QString& riquadri, std::initializer_list<const char*> documenti = {},
                 const QString& camera = QStringLiteral("CCIAAdi"), long tipo = 0) {
        const QString cf = codiceNumerico(QStringLiteral("0123456789"));
        esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                              "PartitaIVA_CF, CCIAA) VALUES (1, ?, 20, 'ROSSI SOCIETA COOPERATIVA', 'SC', ?, 'RM')"),
               {kCodice, cf});
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                              "(1, 1, 1, 0, 0, ?, True, ?, 1)"),
               {codice, vb::Variant(tipo)});
        esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                              "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                              "(1, 2, 1, 0, 0, 'O', False, 0, 2)"));
        QList<const char*> righe = {"(1, 1, 'U3T', 'FILE DATI ZELVO', 'C17F2532.U3T', 1, 1, '2024-05-21', '', False)",
                                    "(1, 2, 'DIS', 'DISTINTA ZELVO', 'C17F2532.PDF', 1, 3, '2024-05-21', 'O', False)"};
        for (const char* d : documenti) righe << d;
        for (const char* d : righe)
            esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, "
                                  "nomeFile, paginaIniziale, paginaFinale, dataDocumento, modoBollo, firmaDigitale) "
                                  "VALUES ") +
                   QString::fromLatin1(d));
        esegui(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (1, 'RM', 123456)").arg(tabella, chiave, camera, rea));
        RegoleRiquadri::creaListaRiquadri(1, 1, codice, QStringLiteral("N"), false, codice, QString(), false);
        // The user ticks in the workbench the panels to compile.
        for (const QString& y : riquadri.split(QLatin1Char(' ')))
            esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 "
                                  "AND IDRiquadro = ?"),
                   {vb::Variant(y.toLong())});
        globali().idModuloCorrente = 1;
        globali().codiceModuloCorrente = QStringLiteral("B");  // a filing's base form
    }

    void digita(ui::TextBox& t, const QString& testo) {
        uitest::focus(t.editor());
        uitest::type(t.editor(), testo);
        uitest::focus(finestra->cmd_Chiudi);
    }

    // Saves and closes the window, then follows the filing to its data file,
    // the panel view (which shows `mostrato`) and back through the import.
    // The attachments lie beside the data file.
    // The sibling edition imports the filings whose base form is CF, and those only.
    // ritorno false: a filing the import does not take (a base form SE) ends
    // with the panel view.
    void percorri(const char* moduli, const char* mostrato, const QString& edizione,
                  std::initializer_list<const char*> allegati = {}, bool ritorno = true) {
        ASSERT_TRUE(finestra->cmd_Salva->enabled());
        finestra->cmd_Salva->click();
        ASSERT_FALSE(finestra->datiModificati) << "saved";
        finestra->cmd_Chiudi->click();
        ASSERT_FALSE(finestra->loaded());

        const QString andata = scrivi(1, QStringLiteral("C:\\ANDATA\\"));
        ASSERT_TRUE(esito);
        EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto.toStdString();
        EXPECT_FALSE(rapporto.contains(QLatin1String("valido=\"0\""))) << rapporto.toStdString();
        const QByteArray primo = leggi(andata);
        ASSERT_FALSE(primo.isEmpty());

        const std::string vista =
            vistaRiquadri(andata.toStdString(), win::resolvePath(QStringLiteral("C:\\ANDATA")).toStdString(), "C17F2532", moduli);
        EXPECT_NE(vista.find(mostrato), std::string::npos) << vista;
        if (!ritorno) return;

        for (const char* a : allegati) {
            QFile f(QFileInfo(andata).dir().filePath(QString::fromLatin1(a)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\n");
        }
        ASSERT_TRUE(newZelvoDll3::clsDatabase().EliminaPratica(base->handle(), 1, false));
        Ventrapo3::Pratica importazione;
        importazione.setSchema(programma->path(QStringLiteral("LIB/u3t.xsd")));
        importazione.setFormaGiuridica(QStringLiteral("SC"));
        const long id = importazione.Importa(base->handle(), programma->path(), andata, edizione);
        ASSERT_GE(id, 1) << importazione.messaggioErrore().toStdString() << "\n" << importazione.Log().toStdString();
        EXPECT_EQ(importazione.codiceZelvo(), kCodice);
        // The import keeps its copies of the attachments in a folder of its own.
        QString secondo = QString::fromLatin1(leggi(scrivi(id, QStringLiteral("C:\\RITORNO\\"))));
        secondo.replace(QRegularExpression(QStringLiteral(">[^<>]*AllegatiImportati/[^/<]*/")), QStringLiteral(">"));
        EXPECT_EQ(secondo.toStdString(), QString::fromLatin1(primo).toStdString());
    }

    std::unique_ptr<FormModulo> finestra;
};

TEST_F(StradaBCF, AFilingOfFinancialStatementsFilledInItsWindowIsProducedAndComesBack) {
    // An abridged statement is deposited with its statement and accounts.
    prepara(QStringLiteral("B"), QStringLiteral("MODULO_B"), QStringLiteral("IDMODULO_B"), QStringLiteral("numeroREA"),
            QStringLiteral("65 1 3"),
            {"(1, 3, 'B00', 'BILANCIO D''ESERCIZIO', 'BILANCIO.PDF', 1, 12, '2023-12-31', '', False)",
             "(1, 4, 'PC', 'PROSPETTO CONTABILE', 'PROSPETTO.PDF', 1, 4, '2023-12-31', '', False)"});
    auto* b = new frm_10_ModuloB;
    finestra.reset(b);
    b->OpenForm();
    b->SSTab1->setTab(0);
    uitest::clickBox(&b->Opt(1));
    digita(b->Dtp(0), QStringLiteral("31/12/2023"));
    digita(b->Dtp(1), QStringLiteral("30/04/2024"));
    digita(*b->txtCodXBRL, QStringLiteral("7"));
    b->SSTab1->setTab(1);
    uitest::clickBox(&b->chk(1));
    uitest::clickBox(&b->Opt(10));
    digita(b->txt(76), QStringLiteral("1250"));
    digita(b->txt(7), QStringLiteral("quintali"));
    digita(b->txt(17), QStringLiteral("25000"));
    percorri("BO", "QUINTALI", QString(), {"BILANCIO.PDF", "PROSPETTO.PDF"});
}

TEST_F(StradaBCF, AnInsolvencyProcedureFilledInItsWindowIsProducedAndComesBack) {
    prepara(QStringLiteral("E"), QStringLiteral("MODULO_CF"), QStringLiteral("IDMODULO_CF"), QStringLiteral("nrREA"),
            QStringLiteral("65 5 7 6"));
    esegui(QStringLiteral("INSERT INTO ANAGRAFICA_IMPRESE (IdImpresa, Denominazione1, codiceFiscale, CCIAAdi, numeroREA, "
                          "codiceFormaGiuridica, codiceStato, codiceProvincia, comune, cap, via, nrCivico) VALUES (1, "
                          "'ROSSI SOCIETA COOPERATIVA', ?, 'RM', 123456, 'SC', 'I', 'RM', 'ROMA', '00100', 'VIA ROMA', '1')"),
           {codiceNumerico(QStringLiteral("0123456789"))});
    auto* cf = new frm_40_ModuloCF;
    finestra.reset(cf);
    cf->sceltaImpresa = [] { return 1L; };
    cf->OpenForm();
    cf->CmdaggDitta(0).click();
    digita(cf->txt(9), QStringLiteral("roma"));
    digita(cf->Dtp(2), QStringLiteral("09/05/2024"));
    cf->SSTab1->setTab(2);
    uitest::clickBox(&cf->Opt(8));
    uitest::clickBox(&cf->Opt(11));
    cf->SSTab1->setTab(4);
    digita(cf->txt(15), QStringLiteral("annotazione del conservatore"));
    percorri("EO", "ANNOTAZIONE DEL CONSERVATORE", QStringLiteral("Pirel"));
}

TEST_F(StradaBCF, TheOpeningOfASecondaryOfficeFilledInItsWindowIsProducedAndComesBack) {
    prepara(QStringLiteral("F"), QStringLiteral("MODULO_SE"), QStringLiteral("IDModuloSE"),
            QStringLiteral("numeroREA_SE"), QStringLiteral("65 1"), {}, QStringLiteral("CCIAAdiSE"), 1);
    esegui(QStringLiteral("UPDATE MODULO_SE SET ISTITUZIONESE = True"));
    auto* se = new frm_39_ModuloSE_istituzione;
    finestra.reset(se);
    se->OpenForm();
    // The act of the opening, added in its grid.
    se->SSTab1->setTab(1);
    se->pulsantiAtti.aggiungi->click();
    digita(*se->txtFormaAtto, QStringLiteral("A"));
    digita(*se->txtCodAtto, QStringLiteral("A01"));
    se->dtp(1).setValue(vb::Variant(QStringLiteral("15/05/2024")));
    digita(se->txt(10), QStringLiteral("bianchi anna"));
    se->pulsantiAtti.salva->click();
    // The office's address and sign, its activity.
    se->SSTab1->setTab(2);
    for (int i = 0; i < se->cmb(2).listCount(); ++i)
        if (se->cmb(2).list(i) == valore(QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_PRV WHERE CODICE = 'RM'")))
            se->cmb(2).setListIndex(i);
    digita(se->txt(26), QStringLiteral("ROMA"));
    digita(se->txt(3), QStringLiteral("via del corso"));
    digita(se->txt(4), QStringLiteral("10"));
    digita(se->txt(9), QStringLiteral("libreria del corso"));
    se->SSTab1->setTab(3);
    digita(se->txt(16), QStringLiteral("commercio al dettaglio di libri"));
    percorri("FO", "LIBRERIA DEL CORSO", QString(), {}, false);
    EXPECT_EQ(valore(QStringLiteral("SELECT comuneSE FROM MODULO_SE")).toStdString(), "ROMA");
    EXPECT_EQ(valore(QStringLiteral("SELECT notaioRoganteAutenticante FROM G_ATTI WHERE IDMODULO_SE = 1")).toStdString(),
              "BIANCHI ANNA");
}

}  // namespace
