/*
 * Builds a window around one text box and relies on FormModulo for the rest. The constructor hands
 * the base its identity first, because the base exists before any widget does, then stacks label,
 * box, notes link and command bar. CostruisciInfoControl records in infoControl which table column
 * the box belongs to.
 */
#include "desktop/forms/rp_xx/frm_50_ModuloXX.h"

#include <QVBoxLayout>

namespace {

FormModulo::Identita identitaAnnotazione() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(50) Modulo XX");
    i.codiceModulo = QStringLiteral("Z");
    i.tipoModulo = -1;
    i.tabella = QStringLiteral("MODULO_XX");
    i.campoChiave = QStringLiteral("IDModuloXX");
    i.paginaAiuto = QStringLiteral("MODULO-XX.htm");
    i.origineNote = QStringLiteral("XX");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    return i;
}

}  // namespace

frm_50_ModuloXX::frm_50_ModuloXX() : FormModulo(QStringLiteral("frm_50_ModuloXX"), identitaAnnotazione()) {
    resize(640, 420);
    auto* colonna = new QVBoxLayout(body());
    Fra = new ui::Frame(body());
    Fra->setName(QStringLiteral("Fra"));
    colonna->addWidget(Fra, 1);
    auto* riquadro = new QVBoxLayout(Fra);
    lbl = new ui::Label(Fra, QStringLiteral("NOTE"));
    lbl->setName(QStringLiteral("lbl"));
    riquadro->addWidget(lbl);
    riquadro->addWidget(txt.add(0, new ui::TextBox(Fra, true)), 1);
    riquadro->addWidget(collegamentoNote(0, Fra, &txt(0)), 0, Qt::AlignRight);
    colonna->addWidget(barraComandi());

    comportamento(&txt(0), FiltroTasti::caratteri, PuliziaUscita::testo).alSalvataggio = true;
}

frm_50_ModuloXX::~frm_50_ModuloXX() = default;

void frm_50_ModuloXX::CostruisciInfoControl() {
    // Emptied before it is filled, so a second run does not enter the box twice; the single slot
    // is for the window's one panel.
    infoControl.clear();
    infoControl.resize(1);
    funzioniGUI::AggiungiInfoControllo(infoControl, &txt(0), QStringLiteral("MODULO_XX"), 1,
                                       QStringLiteral("annotazione"), false, false, 0, false);
}
