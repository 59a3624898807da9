/*
 * Builds a small modal window with two option buttons and a save button, and hands the answer back
 * through a reference; the member scelta_ carries it from the click handlers to OpenForm.
 */
#include "desktop/wizards/frm_207_azioniquote.h"

#include "desktop/validation/PuntiDiIngressoValidazione.h"

#include <QGridLayout>

frm_207_azioniquote::frm_207_azioniquote() : ui::Form(QStringLiteral("frm_207_azioniquote")) {
    setCaption(QStringLiteral("Suddivisione del Capitale"));
    auto* g = new QGridLayout(body());
    Label1 = new ui::Label(body(), QStringLiteral("IL CAPITALE E' SUDDIVISO IN :"));
    Label1->setName(QStringLiteral("Label1"));
    g->addWidget(Label1, 0, 0, 1, 2);
    g->addWidget(OptAQ.add(0, new ui::OptionButton(body(), QStringLiteral("QUOTE"))), 1, 0);
    g->addWidget(OptAQ.add(1, new ui::OptionButton(body(), QStringLiteral("AZIONI"))), 1, 1);
    CmdSalva = new ui::CommandButton(body(), QStringLiteral("Salva"));
    CmdSalva->setName(QStringLiteral("CmdSalva"));
    g->addWidget(CmdSalva, 2, 0, 1, 2, Qt::AlignHCenter);
    // The letter is kept at the click, so it is handed back however the window closes afterwards;
    // index 0 gives Q, any other A.
    OptAQ.handle(&ui::OptionButton::onClick, [this](int i) { scelta_ = i == 0 ? QStringLiteral("Q") : QStringLiteral("A"); });
    CmdSalva->onClick = [this] {
        if (scelta_.isEmpty()) {
            ui::msgBox(QStringLiteral("Scegliere una tra le opzioni Quote o Azioni."), ui::vbInformation,
                       QStringLiteral("Scegliere Quote o Azioni"));
            return;
        }
        unload();
    };
    moveTwips(0, 0, 4200, 2000);
}

void frm_207_azioniquote::OpenForm(QString& QA) {
    frm_207_azioniquote w;
    w.load();
    w.OptAQ(0).setValue(false);
    w.OptAQ(1).setValue(false);
    w.scelta_.clear();
    w.centre();
    w.show(ui::vbModal);
    // show returns only once the modal window has closed, so the choice is final here; w still
    // exists and can be read.
    QA = w.scelta_;
}

void frm_207_azioniquote::installa() {
    puntiDiIngressoValidazione().sceltaQuoteAzioni = [](QString& scelta) { OpenForm(scelta); };
}
