/*
 * Shows the version notice found in the globals when the form loads, with line breaks made uniform
 * and the window sized to the text by ImpaginaAvviso, the routine shared with the stored-message
 * window.
 */
#include "desktop/shell/Frm_203_MsgVersione.h"

#include "core/common/Globali.h"
#include "desktop/shell/Frm_208_Messaggi.h"

Frm_203_MsgVersione::Frm_203_MsgVersione() : ui::Form(QStringLiteral("Frm_203_MsgVersione")) {
    Label1 = new ui::Label(body());
    Label1->setName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->moveTwips(240, 240, 7000, 300);
    LabIndUpdate = new ui::Label(body());
    LabIndUpdate->setName(QStringLiteral("LabIndUpdate"));
    LabIndUpdate->setVisible(false);
    ComOK = new ui::CommandButton(body(), QStringLiteral("Chiudi"));
    ComOK->setName(QStringLiteral("ComOK"));
    ComOK->moveTwips(0, 0, 1215, 375);
    ComOK->onClick = [this] { unload(); };
    onLoad = [this] { Form_Load(); };
}

void Frm_203_MsgVersione::Form_Load() {
    const Globali& g = globali();
    moveTwips(1500, 2000, 8500, 7000);
    setCaption(QStringLiteral("(203) Controllo Versione ") + g.nomeApplicazione);
    if (g.testoAvvisoVersione.isEmpty()) {
        unload();
        return;
    }
    QString testo = g.testoAvvisoVersione;
    // CR LF pairs are turned first: replacing the lone CRs before them would make two line breaks
    // of each pair.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Label1->setCaption(testo);
    LabIndUpdate->setCaption(commonConfigurazione::kIndirizzoServizio.section(QStringLiteral("://"), 1)
                                 .prepend(QStringLiteral("http://")) + QLatin1Char('/'));
    // The layout measures the label, so it has to follow the captions.
    ImpaginaAvviso(*this, *Label1, *LabIndUpdate, *ComOK);
}
