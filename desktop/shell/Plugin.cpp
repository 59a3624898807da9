/*
 * Turns plugin.config into items of a menu control array and runs the component behind an item
 * when it is clicked. CaricaMenuPlugin stores each component's identifier in its menu action and
 * mnuPlugin_Click reads it back from there, so the file is not read again at the click. The
 * registry import does not depend on the menu; it lends its component the main database handle and
 * takes it back afterwards.
 */
#include "desktop/shell/Plugin.h"
#include "core/common/Errori.h"

#include "core/common/Globali.h"
#include "desktop/shell/Componenti.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/MDIFrm.h"
#include "platform/com/Registro.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"

#include <QAction>

namespace Plugin {

namespace {

const QString kIdentificativoImportazione = QStringLiteral("{88DAF0EF-0FF7-40FA-96E8-72A0FA538C31}");

// Leaves presente alone when the child exists and clears it when it does not, so one flag can run
// through several calls and stay true only if none failed. An empty element counts as present and
// gives "".
QString testoFiglio(const xml::Node& plugin, const char* nome, bool& presente) {
    for (const xml::Node& figlio : plugin.childNodes())
        if (figlio.nodeType() == xml::NODE_ELEMENT && figlio.nodeName() == QLatin1String(nome)) return figlio.text();
    presente = false;
    return QString();
}

QString tagDi(ui::Menu& voce) { return voce.action() ? voce.action()->data().toString() : QString(); }

}  // namespace

void CaricaMenuPlugin(MDIFrm& principale) {
    ui::Menu& smart = principale.voce(QStringLiteral("mnuSmart"));
    ui::Menu& separatore = principale.voce(QStringLiteral("mnuFileSep1"));
    const QString file = globali().percorsoProgramma + QStringLiteral("\\plugin.config");
    // The separator also stands above "Rete": it stays while that is shown.
    const bool rete = principale.voce(QStringLiteral("mnuRete")).visible();
    if (!win::fileExists(file)) {
        smart.setVisible(false);
        separatore.setVisible(rete);
        return;
    }
    xml::Document doc;
    doc.load(win::resolvePath(file));
    int indice = 0;
    for (const xml::Node& plugin : doc.getElementsByTagName(QStringLiteral("plugin"))) {
        bool completo = true;
        const QString nome = testoFiglio(plugin, "nome", completo);
        const QString libreria = testoFiglio(plugin, "activex", completo);
        const QString classe = testoFiglio(plugin, "classe", completo);
        if (!completo) continue;
        // indice grows only for complete elements, so the items are numbered without gaps: if the
        // second of three lacks a child, the third becomes item 1. Item 0 already exists and is
        // only filled in; the others are loaded.
        ui::Menu* voce = indice == 0 ? &principale.mnuPlugin(0) : principale.mnuPlugin.load(indice);
        voce->setCaption(nome);
        // With activex "Lib" and classe "Cls" the stored identifier is "Lib.Cls".
        if (voce->action()) voce->action()->setData(libreria + QStringLiteral(".") + classe);
        // indice is captured by value because the counter moves on before any click.
        voce->onClick = [&principale, indice] { mnuPlugin_Click(principale, indice); };
        ++indice;
    }
    smart.setVisible(indice > 0);
    separatore.setVisible(indice > 0 || rete);
}

void mnuPlugin_Click(MDIFrm& principale, int indice) {
    const Globali& g = globali();
    const QString titolo = g.nomeApplicazione + QStringLiteral(" plug-in");
    ui::Menu& voce = principale.mnuPlugin(indice);
    const QString tag = tagDi(voce);
    try {
        com::ObjectPtr componente = com::createObject(tag);
        // A null object is raised as 429, so that it gets the same message as a 429 thrown by the
        // creation or the call.
        if (!componente) throw vb::Errore(429);
        // mid(5) drops the first five characters of the connection text, and "; pwd=" is written
        // in front of what remains.
        com::Args args{vb::Variant(QStringLiteral("database=") + (g.dbZelvo ? g.dbZelvo->name() : QString()) + QStringLiteral("; pwd=") +
                                   ConnessioneBaseDati::connessione().mid(5)),
                       vb::Variant(g.percorsoProgramma)};
        componente->call(QStringLiteral("Avvio"), args);
        principale.abilitDisabilitaIndice();
    } catch (const vb::Errore& e) {
        // 438 is Visual Basic's number for a member the object does not have, so it is read as a
        // component without Avvio.
        if (e.number() == 429)
            ui::msgBox(QStringLiteral("Il componente ") + tag + QStringLiteral(", del plug-in ") + voce.caption() +
                           QStringLiteral(", non è installato correttamente."),
                       ui::vbCritical, titolo);
        else if (e.number() == 438)
            ui::msgBox(QStringLiteral("Il componente ") + tag + QStringLiteral(" non è un plug-in di ") + g.nomeApplicazione + QStringLiteral("."),
                       ui::vbCritical, titolo);
        else
            segnalaErroreComando(QStringLiteral("mnuPlugin_click(") + QString::number(indice) + QStringLiteral(")"), e, ui::vbCritical);
    }
}

void ImportaAnagraficheDaPlugin() {
    const QString nome = globali().nomeApplicazione;
    const QString titolo = QStringLiteral("Importazione anagrafiche da Zelvo");
    com::ObjectPtr componente = com::createObject(kIdentificativoImportazione);
    if (!componente) {
        ui::msgBox(QStringLiteral("Plug-in per importazione anagrafiche da ") + nome.left(5) + QStringLiteral(" non installato correttamente"),
                   ui::vbExclamation, titolo);
        return;
    }
    try {
        com::Args args{Componenti::databaseComeArgomento(),
                       vb::Variant(nome == Edizione::kPirel ? QStringLiteral("Pirel") : QStringLiteral("Zelvo"))};
        componente->call(QStringLiteral("ImportaAnagrafiche"), args);
        // The call may leave another handle in args[0], so the database is taken back from there
        // and not from the value passed in.
        Componenti::riprendiDatabase(args[0]);
    } catch (const vb::Errore& e) {
        // What the plug-in wrote stays; the program goes on.
        segnalaErroreComando(titolo, e, ui::vbExclamation);
    }
}

}  // namespace Plugin
