#include "tests/strada/Banco.h"

#include "desktop/filing/ChiaviAlbero.h"

#include "desktop/filing/frm_205_EntiSolvenda.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/output/Frm_63_GestioneFilePratica.h"
#include "desktop/output/frm_8_Distinta.h"
#include "desktop/validation/Frm_201_FileLog.h"

namespace strada {

void seleziona(frm_4_GruppoModelliPratiche& b, const QString& chiave) {
    ui::Node* n = b.tvModuli->node(vb::Variant(chiave));
    ASSERT_NE(n, nullptr) << chiave.toStdString();
    b.tvModuli->setSelectedItem(n);
    b.tvModuli_NodeClick(n);
}

ui::Node* nodo(frm_4_GruppoModelliPratiche& b, const QString& modello) {
    for (int i = 1; i <= b.tvModuli->nodeCount(); ++i) {
        ui::Node* n = b.tvModuli->node(vb::Variant(i));
        if (ChiaviAlbero::modelloDaTesto(n->text()) == modello) return n;
    }
    return nullptr;
}

QString nodi(frm_4_GruppoModelliPratiche& b) {
    QStringList testi;
    for (int i = 1; i <= b.tvModuli->nodeCount(); ++i)
        testi << b.tvModuli->node(vb::Variant(i))->key() + QLatin1Char('=') + b.tvModuli->node(vb::Variant(i))->text();
    return testi.join(QStringLiteral(" | "));
}

ui::Form* apriNodo(frm_4_GruppoModelliPratiche& b, const QString& modello, const QString& finestra) {
    ui::Node* n = nodo(b, modello);
    if (!n) {
        ADD_FAILURE() << "no node " << modello.toStdString() << " in " << nodi(b).toStdString();
        return nullptr;
    }
    seleziona(b, n->key());
    b.tvModuli_DblClick();
    auto* f = finestraAperta<ui::Form>(finestra);
    EXPECT_NE(f, nullptr) << "the workbench opens " << finestra.toStdString();
    return f;
}

void avvia(frm_4_GruppoModelliPratiche& banco, ui::ScriptedMessageBoxService& boxes, ui::ScriptedDialogService& dialogs,
           Scarico& esito, const Schermata& schermata) {
    auto foto = [&schermata](const char* nome) {
        if (schermata) schermata(QString::fromLatin1(nome));
    };
    dialogs.driveModal(QStringLiteral("frm_205_EntiSolvenda"), [](ui::Form& w) {
        auto& e = static_cast<frm_205_EntiSolvenda&>(w);
        EXPECT_EQ(e.chkRI->value(), ui::vbChecked) << "the register is always notified";
        if (e.chkAE->isEnabled()) e.chkAE->setValue(ui::vbChecked);
        e.OKButton->setValue(true);
    });
    boxes.answer(ui::vbYes, QStringLiteral("Visualizzare il rapporto di validazione?"));
    dialogs.driveModal(QStringLiteral("Frm_201_FileLog"), [&esito, foto](ui::Form& w) {
        auto& r = static_cast<Frm_201_FileLog&>(w);
        esito.rapporto = r.htmlMostrato();
        foto("6-rapporto-validazione");
        r.cmdAvanti->setValue(true);
    });
    dialogs.driveModal(QStringLiteral("frm_8_Distinta"), [&boxes, foto](ui::Form& w) {
        auto& d = dynamic_cast<frm_8_Distinta&>(w);
        EXPECT_TRUE(d.cmbCCIAADestinataria->text().contains(QStringLiteral("ROMA"))) << d.cmbCCIAADestinataria->text().toStdString();
        // The stamp duty through the chamber, under its authorisation.
        for (int i = 0; i < d.cmbModoBollo->listCount(); ++i)
            if (d.cmbModoBollo->list(i).contains(QStringLiteral("TRAMITE LA CAMERA DI COMMERCIO"))) d.cmbModoBollo->setListIndex(i);
        d.cmbModoBollo_Click();
        ASSERT_GT(d.cmbEstremiautorizzazione->listCount(), 0) << "the chamber's authorisation is offered";
        d.cmbEstremiautorizzazione->setListIndex(0);
        foto("7-distinta");
        boxes.answer(ui::vbNo, QStringLiteral("Visualizzare la cartella?"));
        d.CmdSalva->setValue(true);
        EXPECT_FALSE(d.loaded()) << "the cover sheet closes once the output is made";
    });
    // The produced filing's window: what the folder holds and its state.
    dialogs.driveModal(QStringLiteral("Frm_63_GestioneFilePratica"), [&esito, foto](ui::Form& w) {
        auto& g = dynamic_cast<Frm_63_GestioneFilePratica&>(w);
        foto("8-pratica-prodotta");
        esito.stato = g.statoCorrente;
        esito.mancanti = g.fileMancanti;
        esito.avviso = g.lblStatoPratica->caption();
        for (int r = 1; r < g.Grid->rows(); ++r)
            esito.file << g.Grid->textMatrix(r, Frm_63_GestioneFilePratica::colFile) + QLatin1Char('=') +
                              g.Grid->textMatrix(r, Frm_63_GestioneFilePratica::colEsiste);
        g.unload();
    });
    banco.cmdScaricoPratica->setValue(true);
}

}  // namespace strada
