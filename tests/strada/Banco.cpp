#include "tests/strada/Banco.h"

#include "desktop/filing/ChiaviAlbero.h"

#include "desktop/filing/Frm_6_GrModuliPratiche.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/framework/RicercheCodici.h"
#include "desktop/filing/frm_205_EntiSolvenda.h"
#include "desktop/filing/frm_2_NuovaPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/frm_1_Indice.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "desktop/output/Frm_63_GestioneFilePratica.h"
#include "desktop/output/frm_8_Distinta.h"
#include "desktop/validation/Frm_201_FileLog.h"
#include "desktop/wizards/frm_17_InserisciTitolare.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QRegularExpression>
#include <QTest>

namespace strada {

namespace {

// The window the user works in brought forward, as a click on it does.
void attiva(QWidget* finestra) {
    if (QApplication::activeWindow() == finestra) return;
    finestra->raise();
    finestra->activateWindow();
    QApplication::setActiveWindow(finestra);
    QCoreApplication::processEvents();
}

}  // namespace

void digita(ui::TextBox& casella, const QString& testo) {
    ASSERT_TRUE(casella.isVisible() && casella.isEnabled())
        << casella.displayName().toStdString() << " cannot be typed in: " << (casella.isVisible() ? "disabled" : "not visible");
    attiva(casella.window());
    uitest::focus(casella.editor());
    // Leaving the box before may have shown a window (a search, a notice):
    // once it is gone the user is back in this one.
    if (QApplication::focusWidget() != casella.editor()) {
        attiva(casella.window());
        uitest::focus(casella.editor());
    }
    ASSERT_EQ(QApplication::focusWidget(), casella.editor()) << casella.displayName().toStdString() << " takes the focus";
    // What the box holds is selected first, so the typing replaces it.
    if (!casella.text().isEmpty()) {
        if (qobject_cast<QLineEdit*>(casella.editor())) {
            QTest::keyClick(casella.editor(), Qt::Key_End);
            QTest::keyClick(casella.editor(), Qt::Key_Home, Qt::ShiftModifier);
        } else {
            QTest::keyClick(casella.editor(), Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(casella.editor(), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        }
    }
    // Key by key into the box that has the focus, as a keyboard types: a
    // key that takes the focus on (a comma in an amount, a full line) sends
    // the next ones there.
    for (QChar c : testo) {
        QWidget* fuoco = QApplication::focusWidget();
        uitest::type(fuoco ? fuoco : casella.editor(), QString(c));
    }
}

frm_1_Indice* indiceSullaPratica(long idPratica) {
    mdiFrm().abilitDisabilitaIndice();
    frm_1_Indice* indice = finestraAperta<frm_1_Indice>(QStringLiteral("frm_1_Indice"));
    if (!indice) {
        EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).click());
        indice = finestraAperta<frm_1_Indice>(QStringLiteral("frm_1_Indice"));
    }
    if (!indice) {
        ADD_FAILURE() << "the index did not open";
        return nullptr;
    }
    indice->Ricerca();
    for (int r = 1; r < indice->Grid->rows(); ++r)
        if (indice->Grid->textMatrix(r, 1) == QString::number(idPratica)) {
            indice->Salta_a_Riga(r);
            return indice;
        }
    ADD_FAILURE() << "filing " << idPratica << " is not in the index";
    return nullptr;
}

void validaDalBanco(ui::ScriptedMessageBoxService& boxes, ui::ScriptedDialogService& dialogs, frm_4_GruppoModelliPratiche& b) {
    boxes.answer(ui::vbYes, QStringLiteral("Visualizzare il rapporto di validazione?"));
    dialogs.driveModal(QStringLiteral("Frm_200_Controlli"), [](ui::Form&) {});
    dialogs.driveModal(QStringLiteral("Frm_201_FileLog"), [](ui::Form& w) { premi(*static_cast<Frm_201_FileLog&>(w).cmdChiudi); });
    EXPECT_TRUE(b.mnuValidazione->click());
}

void premi(ui::CommandButton& pulsante) {
    ASSERT_TRUE(pulsante.isVisible() && pulsante.isEnabled())
        << pulsante.caption().toStdString() << " (" << pulsante.name().toStdString() << ") cannot be pressed: "
        << (pulsante.isVisible() ? "disabled" : "not visible");
    attiva(pulsante.window());
    QTest::mouseClick(&pulsante, Qt::LeftButton);
}

void scegli(ui::ComboBox& lista, const QString& inizio) {
    ASSERT_TRUE(lista.isVisible() && lista.isEnabled() && !lista.locked()) << lista.displayName().toStdString() << " cannot be used";
    attiva(lista.window());
    for (int i = 0; i < lista.listCount(); ++i)
        if (lista.list(i).startsWith(inizio)) {
            // As the open list does when an item is clicked.
            lista.QComboBox::setCurrentIndex(i);
            emit lista.activated(i);
            return;
        }
    QStringList voci;
    for (int i = 0; i < lista.listCount(); ++i) voci << lista.list(i);
    ADD_FAILURE() << "no item " << inizio.toStdString() << " in " << voci.join(QStringLiteral(" | ")).toStdString();
}

namespace {

const PannelloGriglia* pannelloGriglia(FormModulo& finestra, int pannello) {
    const auto& griglie = finestra.pannelliGriglia();
    if (pannello < 0 || pannello >= static_cast<int>(griglie.size())) {
        ADD_FAILURE() << finestra.name().toStdString() << " has no grid panel " << pannello;
        return nullptr;
    }
    return &griglie[static_cast<size_t>(pannello)];
}

}  // namespace

void aggiungiRiga(FormModulo& finestra, int pannello) {
    const PannelloGriglia* p = pannelloGriglia(finestra, pannello);
    ASSERT_TRUE(p && p->pulsanti.Aggiungi);
    premi(*p->pulsanti.Aggiungi);
}

void confermaRiga(FormModulo& finestra, int pannello) {
    const PannelloGriglia* p = pannelloGriglia(finestra, pannello);
    ASSERT_TRUE(p && p->pulsanti.Salva);
    const int righe = p->griglia->rows();
    premi(*p->pulsanti.Salva);
    EXPECT_GE(p->griglia->rows(), righe) << "the row is in the grid";
}

void scegliComune(ui::ScriptedDialogService& dialogs, const QString& voce) {
    dialogs.driveModal(QStringLiteral("frm_100_Ricerca"), [voce](ui::Form& w) {
        auto& r = static_cast<frm_100_Ricerca&>(w);
        QStringList voci;
        for (int i = 0; i < r.lstSelezione->listCount(); ++i) {
            voci << r.lstSelezione->list(i);
            if (r.lstSelezione->list(i) == voce) {
                r.lstSelezione->setListIndex(i);
                premi(*r.cmdSeleziona);
                return;
            }
        }
        ADD_FAILURE() << voce.toStdString() << " is not offered: " << voci.join(QStringLiteral(" | ")).toStdString();
        premi(*r.cmdAnnulla);
    });
}

void rispondiRichiesta(ui::ScriptedDialogService& dialogs, const QString& voce) {
    dialogs.driveModal(QStringLiteral("frm_150_Richiesta"), [voce](ui::Form& w) {
        auto& r = static_cast<frm_150_Richiesta&>(w);
        int scelta = -1;
        QStringList voci;
        for (int i : r.opt1.indices()) {
            if (r.opt1(i).visible() && r.opt1(i).caption() == voce) scelta = i;
            voci << r.opt1(i).caption();
        }
        ASSERT_GE(scelta, 0) << voce.toStdString() << " is offered: " << voci.join(QStringLiteral(" | ")).toStdString();
        uitest::clickBox(&r.opt1(scelta));
        premi(r.cmd1(0));
    });
}

void nuovaPratica(ui::ScriptedDialogService& dialogs, int soggetto, int adempimento, const QString& sigla,
                  const QString& tipo, std::function<void(frm_3_NuovaPratica_2&)> passo2) {
    dialogs.driveModal(QStringLiteral("frm_2_NuovaPratica"), [=](ui::Form& finestra) {
        auto& f = static_cast<frm_2_NuovaPratica&>(finestra);
        if (soggetto > 0) uitest::clickBox(&f.opt1(soggetto - 1));
        // The second tab by a click on it (the subject of a sole trader
        // keeps "&Avanti >" on the first).
        f.SSTab1->setTab(1);
        if (adempimento > 0) uitest::clickBox(&f.opt2(adempimento - 1));
        premi(*f.cmd3);
        ASSERT_EQ(f.SSTab1->tab(), 2);
        int posto = -1;
        QStringList posti;
        for (int i = 0; i < frm_2_NuovaPratica::kPostiModelli; ++i) {
            if (!f.opt3(i).visible()) continue;
            posti << f.opt3(i).caption() + (f.opt3(i).enabled() ? QString() : QStringLiteral(" (disabled)"));
            if (f.opt3(i).enabled() && f.opt3(i).caption().startsWith(sigla + QStringLiteral(" - "))) posto = i;
        }
        ASSERT_GE(posto, 0) << sigla.toStdString() << " is offered: " << posti.join(QStringLiteral(" | ")).toStdString();
        uitest::clickBox(&f.opt3(posto));
        premi(*f.cmd3);
    });
    dialogs.driveModal(QStringLiteral("frm_3_NuovaPratica_2"), [&dialogs, tipo, passo2](ui::Form& finestra) {
        auto& f = static_cast<frm_3_NuovaPratica_2&>(finestra);
        passo2(f);
        if (!tipo.isEmpty()) rispondiRichiesta(dialogs, tipo);
        premi(*f.cmd3);
    });
    ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuNuovaPratica")).click());
}

namespace {

// The terms of a holder typed in the holder dialog, and "&Inserisci".
void inserisciTitolare(frm_17_InserisciTitolare& d, const Quota& quota) {
    digita(*d.TxtTitolo, quota.diritto);
    if (!quota.frazione.isEmpty()) {
        const qsizetype barra = quota.frazione.indexOf(QLatin1Char('/'));
        digita(*d.txtFrazioneNum, quota.frazione.left(barra));
        digita(*d.txtFrazioneDen, quota.frazione.mid(barra + 1));
    }
    if (!quota.ruolo.isEmpty()) scegli(*d.CmbTipoRuolo, quota.ruolo);
    if (!d.ChkRappr->isHidden() && (d.ChkRappr->value() == ui::vbChecked) != quota.rappresentante)
        uitest::clickBox(d.ChkRappr);
    premi(*d.cmdInserisci);
    EXPECT_FALSE(d.isVisible()) << "the holder dialog takes the holder";
}

// The company typed into the registry window the next action opens, saved
// and chosen with "Seleziona".
void compilaImpresa(ui::ScriptedDialogService& dialogs, const Impresa& impresa) {
    dialogs.driveModal(QStringLiteral("frm_20_imprese"), [impresa](ui::Form& w) {
        auto& i = static_cast<frm_20_imprese&>(w);
        i.tool(QStringLiteral("cmdNuovo")).click();
        digita(i.txtDenominazione(1), impresa.denominazione);
        digita(*i.txtCodiceFiscale, impresa.codiceFiscale);
        if (!impresa.formaGiuridica.isEmpty())
            digita(*i.txtCodiceFormaGiuridica, impresa.formaGiuridica);
        else if (i.chkDI->value() != ui::vbChecked)
            uitest::clickBox(i.chkDI);
        digita(*i.txtCCIAA, impresa.cciaa);
        if (!impresa.numeroREA.isEmpty()) digita(*i.txtNumeroREA, impresa.numeroREA);
        i.sstElemento->setTab(1);
        digita(*i.txtPrv, QStringLiteral("RM"));
        digita(*i.txtComuneResidenza, impresa.comune);
        digita(*i.txtCAPResidenza, impresa.cap);
        // Back through the municipality, which stays as it is: the postcode
        // typed stays too.
        digita(*i.txtIndirizzo, impresa.via);
        uitest::focus(i.txtComuneResidenza->editor());
        digita(*i.txtCivico, impresa.civico);
        EXPECT_EQ(i.txtCAPResidenza->text(), impresa.cap) << "the postcode typed stays";
        i.tool(QStringLiteral("cmdSalva")).click();
        ASSERT_GT(i.idCorrente, 0) << "the company is saved";
        premi(*i.cmdSeleziona);
    });
}

}  // namespace

void titolareNuovo(ui::ScriptedDialogService& dialogs, const QString& cognome, const QString& nome, const QString& cf,
                   const QString& nascita, const QString& ruolo) {
    Quota quota;
    quota.ruolo = ruolo;
    titolareNuovo(dialogs, cognome, nome, cf, nascita, quota);
}

void titolareNuovo(ui::ScriptedDialogService& dialogs, const QString& cognome, const QString& nome, const QString& cf,
                   const QString& nascita, const Quota& quota) {
    dialogs.driveModal(QStringLiteral("frm_17_InserisciTitolare"), [=, &dialogs](ui::Form& f) {
        auto& d = static_cast<frm_17_InserisciTitolare&>(f);
        uitest::clickBox(&d.OptPersona(0));
        dialogs.driveModal(QStringLiteral("frm_19_PersoneFisiche"), [=](ui::Form& w) {
            auto& p = static_cast<frm_19_PersoneFisiche&>(w);
            p.tool(QStringLiteral("cmdNuovo")).click();
            digita(*p.txtCognome, cognome);
            digita(*p.txtNome, nome);
            digita(*p.txtCodiceFiscale, cf);
            scegli(*p.cboSesso, QStringLiteral("M"));
            digita(*p.dtpDataNascita, nascita);
            digita(p.txtStato(2), QStringLiteral("I"));
            p.sstElemento->setTab(1);
            digita(*p.txtPrv, QStringLiteral("RM"));
            // The municipality passed through again leaves the postcode typed.
            digita(*p.txtComuneResidenza, QStringLiteral("FIUMICINO"));
            digita(*p.txtCAPResidenza, QStringLiteral("00050"));
            digita(*p.txtIndirizzo, QStringLiteral("VIA ROMA"));
            uitest::focus(p.txtComuneResidenza->editor());
            digita(*p.txtCivico, QStringLiteral("1"));
            EXPECT_EQ(p.txtCAPResidenza->text(), QStringLiteral("00050"));
            p.tool(QStringLiteral("cmdSalva")).click();
            ASSERT_GT(p.idCorrente, 0) << "the person is saved";
            premi(*p.cmdSeleziona);
        });
        premi(*d.cmdNuova);
        inserisciTitolare(d, quota);
    });
}

void titolareImpresaNuova(ui::ScriptedDialogService& dialogs, const Impresa& impresa, const Quota& quota) {
    dialogs.driveModal(QStringLiteral("frm_17_InserisciTitolare"), [=, &dialogs](ui::Form& f) {
        auto& d = static_cast<frm_17_InserisciTitolare&>(f);
        uitest::clickBox(&d.OptPersona(1));
        EXPECT_EQ(d.cmdNuova->caption(), QStringLiteral("&Anagrafica imprese"));
        compilaImpresa(dialogs, impresa);
        premi(*d.cmdNuova);
        EXPECT_TRUE(d.TxtDenom->text().startsWith(impresa.denominazione)) << d.TxtDenom->text().toStdString();
        inserisciTitolare(d, quota);
    });
}

void titolareInAnagrafica(ui::ScriptedDialogService& dialogs, bool persona, const QString& voce, const Quota& quota) {
    dialogs.driveModal(QStringLiteral("frm_17_InserisciTitolare"), [=](ui::Form& f) {
        auto& d = static_cast<frm_17_InserisciTitolare&>(f);
        uitest::clickBox(&d.OptPersona(persona ? 0 : 1));
        scegli(*d.cboPersona, voce);
        inserisciTitolare(d, quota);
    });
}


void impresaNuova(ui::ScriptedDialogService& dialogs, frm_3_NuovaPratica_2& passo2, const Impresa& impresa) {
    compilaImpresa(dialogs, impresa);
    premi(passo2.cmdImprese(0));
    EXPECT_EQ(passo2.txt(0).text(), impresa.denominazione);
    EXPECT_EQ(passo2.txt(1).text(), impresa.codiceFiscale);
}

void aggiungiModulo(frm_4_GruppoModelliPratiche& b, ui::ScriptedDialogService& dialogs, const QString& voce,
                    const QString& tipo) {
    dialogs.driveModal(QStringLiteral("Frm_6_GrModuliPratiche"), [voce](ui::Form& w) {
        auto& d = static_cast<Frm_6_GrModuliPratiche&>(w);
        int scelta = -1;
        QStringList voci;
        for (int i = 0; i < d.Lst->listCount(); ++i) {
            voci << d.Lst->list(i);
            if (d.Lst->list(i).startsWith(voce)) scelta = i;
        }
        ASSERT_GE(scelta, 0) << voce.toStdString() << " is offered: " << voci.join(QStringLiteral(" | ")).toStdString();
        // The forms this edition no longer files are never offered; the
        // dialog says where the secondary office went.
        for (const char* chiuso : {"SE - ", "S6 - ", "TA - ", "CF - "})
            EXPECT_TRUE(voci.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(chiuso))).isEmpty()) << chiuso;
        EXPECT_TRUE(d.lblAvvisoSE->isVisible());
        EXPECT_EQ(d.lblAvvisoSE->caption(), QStringLiteral("ATTENZIONE! L'ex modello SE è stato sostituito dal modello UL"));
        d.Lst->setListIndex(scelta);
        premi(*d.Cmd);
        premi(*d.cmdChiudi);
    });
    if (!tipo.isEmpty()) rispondiRichiesta(dialogs, tipo);
    ASSERT_TRUE(b.mnu_aggungiModulo->click()) << "\"Aggiungi modulo\" can be chosen";
}

namespace {

// A click on a node of a tree the user sees.
void clicNodo(ui::TreeView& albero, ui::Node* n) {
    albero.scrollToItem(n);
    QTest::mouseClick(albero.viewport(), Qt::LeftButton, Qt::NoModifier, albero.visualItemRect(n).center());
}

// The space bar on a node of a panel list: its tick changes.
void cambiaSpunta(ui::TreeView& albero, ui::Node* n) {
    ASSERT_TRUE(n->flags() & Qt::ItemIsUserCheckable) << n->key().toStdString() << " cannot be ticked";
    clicNodo(albero, n);
    ASSERT_EQ(albero.currentItem(), n);
    QTest::keyClick(&albero, Qt::Key_Space);
}

}  // namespace

void spunta(frm_4_GruppoModelliPratiche& b, int riquadro) {
    for (int i = 1; i <= b.TvRiquadri->nodeCount(); ++i) {
        ui::Node* n = b.TvRiquadri->node(vb::Variant(i));
        if (n->key() != QStringLiteral("B") + QString::number(riquadro)) continue;
        if (!n->checked()) {
            const QString chiave = n->key();
            cambiaSpunta(*b.TvRiquadri, n);
            ui::Node* dopo = b.TvRiquadri->node(vb::Variant(chiave));
            EXPECT_TRUE(dopo && dopo->checked()) << "panel " << riquadro << " is ticked";
        }
        return;
    }
    QStringList riquadri;
    for (int i = 1; i <= b.TvRiquadri->nodeCount(); ++i) riquadri << b.TvRiquadri->node(vb::Variant(i))->key();
    ADD_FAILURE() << "panel " << riquadro << " is not in the list: " << riquadri.join(QLatin1Char(' ')).toStdString();
}

void lascia(frm_4_GruppoModelliPratiche& b, std::initializer_list<int> tenuti) {
    for (int i = 1; i <= b.TvRiquadri->nodeCount(); ++i) {
        ui::Node* n = b.TvRiquadri->node(vb::Variant(i));
        if (!n->key().startsWith(QLatin1Char('B')) || !n->checked()) continue;
        if (std::find(tenuti.begin(), tenuti.end(), n->key().mid(1).toInt()) != tenuti.end()) continue;
        cambiaSpunta(*b.TvRiquadri, n);
        EXPECT_FALSE(n->checked()) << "panel " << n->key().toStdString() << " is left out";
    }
}

void seleziona(frm_4_GruppoModelliPratiche& b, const QString& chiave) {
    ui::Node* n = b.tvModuli->node(vb::Variant(chiave));
    ASSERT_NE(n, nullptr) << chiave.toStdString();
    clicNodo(*b.tvModuli, n);
    ASSERT_EQ(b.tvModuli->selectedItem(), n) << "the click selects " << chiave.toStdString();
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
    QTest::mouseDClick(b.tvModuli->viewport(), Qt::LeftButton, Qt::NoModifier, b.tvModuli->visualItemRect(n).center());
    auto* f = finestraAperta<ui::Form>(finestra);
    EXPECT_NE(f, nullptr) << "the workbench opens " << finestra.toStdString();
    return f;
}

void avvia(frm_4_GruppoModelliPratiche& banco, ui::ScriptedMessageBoxService& boxes, ui::ScriptedDialogService& dialogs,
           Scarico& esito, const Schermata& schermata) {
    auto foto = [&schermata](const char* nome) {
        if (schermata) schermata(QString::fromLatin1(nome));
    };
    dialogs.driveModal(QStringLiteral("frm_205_EntiSolvenda"), [&esito](ui::Form& w) {
        auto& e = static_cast<frm_205_EntiSolvenda&>(w);
        for (ui::CheckBox* c : {e.chkAE, e.chkINPSagricoli, e.chkINPSartigiani, e.chkINPScommercianti, e.chkINPSdipendenti,
                                e.chkINAIL, e.chkRI})
            if (c->value() == ui::vbChecked) esito.enti << c->caption();
        EXPECT_EQ(e.chkRI->value(), ui::vbChecked) << "the register is always notified";
        if (e.chkAE->isEnabled() && e.chkAE->value() != ui::vbChecked) uitest::clickBox(e.chkAE);
        // Enter confirms the bodies, from the box the user ticked last.
        attiva(e.window());
        QWidget* fuoco = QApplication::focusWidget();
        QTest::keyClick(fuoco && e.isAncestorOf(fuoco) ? fuoco : &e, Qt::Key_Return);
        EXPECT_FALSE(e.loaded()) << "Enter confirms the bodies to notify";
    });
    boxes.answer(ui::vbYes, QStringLiteral("Visualizzare il rapporto di validazione?"));
    dialogs.driveModal(QStringLiteral("Frm_201_FileLog"), [&esito, foto, &banco](ui::Form& w) {
        // The run is over: the workbench no longer says it is going on.
        EXPECT_FALSE(banco.txtValidazioneInCorso->isVisible()) << "\"Validazione della pratica in corso\" beside the outcome";
        auto& r = static_cast<Frm_201_FileLog&>(w);
        esito.rapporto = r.htmlMostrato();
        foto("6-rapporto-validazione");
        premi(*r.cmdAvanti);
    });
    dialogs.driveModal(QStringLiteral("frm_8_Distinta"), [&boxes, foto](ui::Form& w) {
        auto& d = dynamic_cast<frm_8_Distinta&>(w);
        EXPECT_TRUE(d.cmbCCIAADestinataria->text().contains(QStringLiteral("ROMA"))) << d.cmbCCIAADestinataria->text().toStdString();
        // The stamp duty through the chamber, under its authorisation.
        QString modo;
        for (int i = 0; i < d.cmbModoBollo->listCount(); ++i)
            if (d.cmbModoBollo->list(i).contains(QStringLiteral("TRAMITE LA CAMERA DI COMMERCIO"))) modo = d.cmbModoBollo->list(i);
        ASSERT_FALSE(modo.isEmpty()) << "the stamp duty through the chamber is offered";
        scegli(*d.cmbModoBollo, modo);
        ASSERT_GT(d.cmbEstremiautorizzazione->listCount(), 0) << "the chamber's authorisation is offered";
        // Proposed already: the user needs to choose nothing.
        EXPECT_EQ(d.cmbEstremiautorizzazione->text(), QStringLiteral("BOLLO ASSOLTO VIRTUALMENTE TRAMITE LA CCIAA DI ROMA"))
            << "the chamber's authorisation is proposed";
        if (d.cmbEstremiautorizzazione->text().isEmpty())
            scegli(*d.cmbEstremiautorizzazione, d.cmbEstremiautorizzazione->list(0));
        foto("7-distinta");
        boxes.answer(ui::vbNo, QStringLiteral("Visualizzare la cartella?"));
        premi(*d.CmdSalva);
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
        // "&Chiudi" closes it.
        premi(g.Cmd(2));
        EXPECT_FALSE(g.loaded()) << "the produced filing's window closes with its Chiudi";
    });
    premi(*banco.cmdScaricoPratica);
}

// ---- A window as a user sees it ------------------------------------------------------

QStringList testiTagliati(ui::Form& f, const QString& dove) {
    QStringList d;
    for (ui::FlexGrid* g : f.findChildren<ui::FlexGrid*>()) {
        if (!g->isVisible()) continue;
        const int margine = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        const int meta = g->viewport()->width() / 2;
        int usata = 0;
        for (int vc = 0; vc < g->cols() - g->fixedCols(); ++vc)
            if (!g->isColumnHidden(vc)) usata += g->columnWidth(vc);
        const int libera = g->viewport()->width() - usata;
        for (int c = g->fixedCols(); c < g->cols(); ++c) {
            const int vc = c - g->fixedCols();
            const int larghezza = g->columnWidth(vc);
            if (larghezza <= 0 || g->isColumnHidden(vc) || (larghezza >= meta && libera <= 0)) continue;
            for (int r = g->fixedRows(); r < g->rows(); ++r) {
                const QString t = g->textMatrix(r, c);
                const int serve = g->fontMetrics().horizontalAdvance(t) + margine;
                if (serve <= larghezza) continue;
                d << QStringLiteral("%1%2: %3 column %4 cuts \"%5\" (%6 px for %7, %8 px to spare)")
                         .arg(f.name(), dove, g->displayName())
                         .arg(c)
                         .arg(t)
                         .arg(larghezza)
                         .arg(serve)
                         .arg(qMax(0, libera));
                break;
            }
        }
    }
    return d;
}

QStringList griglieSenzaScorrimento(ui::Form& f, const QString& dove) {
    QStringList d;
    for (ui::FlexGrid* g : f.findChildren<ui::FlexGrid*>()) {
        if (!g->isVisible()) continue;
        int colonne = 0;
        for (int vc = 0; vc < g->cols() - g->fixedCols(); ++vc)
            if (!g->isColumnHidden(vc)) colonne += g->columnWidth(vc);
        if (colonne <= g->viewport()->width()) continue;
        QScrollBar* barra = g->horizontalScrollBar();
        if (!barra->isVisible() || barra->visibleRegion().boundingRect().size() != barra->size() ||
            g->visibleRegion().boundingRect().height() < g->height())
            d << QStringLiteral("%1%2: %3's columns take %4 px in %5 px with no scroll bar in view")
                     .arg(f.name(), dove, g->displayName())
                     .arg(colonne)
                     .arg(g->viewport()->width());
    }
    return d;
}

QStringList finestraStretta(ui::Form& f, const QString& dove) {
    QStringList d;
    QWidget* finestra = &f;
    QSize spazio;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f.parentWidget()); sub && sub->mdiArea()) {
        if (sub->isMaximized()) return d;
        finestra = sub;
        spazio = sub->mdiArea()->viewport()->size();
    } else if (f.isWindow()) {
        if (f.isMaximized()) return d;
        // The screen less the window's frame: the frame it has, or a title
        // bar and borders where none is drawn (offscreen).
        const QSize cornice = (f.frameGeometry().size() - f.size()).expandedTo(QSize(8, 34));
        spazio = f.screen()->availableGeometry().size() - cornice;
    } else {
        return d;
    }
    QWidget* const cornice = finestra;
    const QSize chiesta = cornice->sizeHint().boundedTo(spazio);
    // The frame a window manager may add, which the room leaves out or not.
    constexpr int kTolleranza = 8;
    if (cornice->width() + kTolleranza < chiesta.width() || cornice->height() + kTolleranza < chiesta.height())
        d << QStringLiteral("%1%2: the window is %3x%4 where its contents ask %5x%6 (room %7x%8)")
                 .arg(f.name(), dove)
                 .arg(cornice->width())
                 .arg(cornice->height())
                 .arg(chiesta.width())
                 .arg(chiesta.height())
                 .arg(spazio.width())
                 .arg(spazio.height());
    if (cornice->width() + kTolleranza < spazio.width())
        for (QScrollArea* a : f.findChildren<QScrollArea*>())
            if (a->isVisible() && a->horizontalScrollBar()->isVisible())
                d << QStringLiteral("%1%2: a page scrolls sideways (%3 px of %4) in a window %5 px wide of %6")
                         .arg(f.name(), dove)
                         .arg(a->viewport()->width())
                         .arg(a->widget() ? a->widget()->width() : 0)
                         .arg(cornice->width())
                         .arg(spazio.width());
    return d;
}

int rigaDellIndice(frm_1_Indice& indice, const QString& codice) {
    int riga = -1;
    for (int r = 1; r < indice.Grid->rows(); ++r)
        for (int c = 0; c < indice.Grid->cols(); ++c)
            if (indice.Grid->textMatrix(r, c) == codice) riga = r;
    return riga;
}

}  // namespace strada
