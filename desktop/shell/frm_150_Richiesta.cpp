/*
 * Provides two modal dialogs: one asks the user to pick an option and returns its code, the other
 * shows a long text. In both, OpenForm stores its argument in a member before the window is shown,
 * because the handlers read it from there. The choice leaves through risposta_, written by the
 * buttons or by closing the window before show returns.
 */
#include "desktop/shell/frm_150_Richiesta.h"

#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Funzioni.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The number of option buttons built; OpenForm and cmd1_Click use the same bound, so options
// beyond the third are not offered.
constexpr int kOpzioniRichiesta = 3;

}  // namespace

frm_150_Richiesta::frm_150_Richiesta() : ui::Form(QStringLiteral("frm_150_Richiesta")) {
    setCaption(QStringLiteral("(150) Registro della Imprese"));
    setWindowModality(Qt::ApplicationModal);
    auto* colonna = new QVBoxLayout(body());
    Frame1 = new ui::Frame(body(), QStringLiteral("Tipo di Domanda/Denuncia"));
    Frame1->setName(QStringLiteral("Frame1"));
    auto* scelte = new QVBoxLayout(Frame1);
    for (int i = 0; i < kOpzioniRichiesta; ++i) {
        auto* o = opt1.add(i, new ui::OptionButton(Frame1));
        o->setVisible(false);
        scelte->addWidget(o);
    }
    colonna->addWidget(Frame1);
    auto* pulsanti = new QHBoxLayout;
    cmd1.add(0, new ui::CommandButton(body(), QStringLiteral("&Ok")));
    cmd1.add(1, new ui::CommandButton(body(), QStringLiteral("&Annulla")));
    // Enter chooses, Esc cancels.
    cmd1(0).setDefault(true);
    cmd1(1).setCancel(true);
    pulsanti->addWidget(&cmd1(0));
    pulsanti->addWidget(&cmd1(1));
    colonna->addLayout(pulsanti);
    cmd1.handle(&ui::CommandButton::onClick, [this](int i) { cmd1_Click(i); });
    moveTwips(0, 0, 4200, 2600);

    onLoad = [this] {
        funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma"));
        opt1(0).setValue(true);
        funzioniGUI::CentraForm(*this);
    };
    // Closing the window is no choice: the caller is told that the user cancelled.
    onQueryUnload = [this](bool&, int modo) {
        // Only the window's own close control counts here; the unload() made by cmd1_Click comes
        // with another mode and keeps the answer just set.
        if (modo == ui::vbFormControlMenu) risposta_ = kAnnullato;
    };
}

long frm_150_Richiesta::OpenForm(const OpzioniRichiesta& mystr) {
    opzioni_ = mystr;
    load();
    // The bound i + 1 stops before the last row: with three rows i takes 0 and 1, so two options
    // appear; with one row or none, nothing is shown.
    for (int i = 0; i + 1 < opzioni_.size() && i < kOpzioniRichiesta; ++i) {
        opt1(i).setCaption(opzioni_.at(i).value(0));
        opt1(i).setVisible(true);
    }
    show(ui::vbModal);
    return risposta_;
}

void frm_150_Richiesta::cmd1_Click(int indice) {
    if (indice == 0) {
        for (int i = 0; i < kOpzioniRichiesta; ++i) {
            if (opt1(i).value()) {
                // Button i stands for row i, so the code comes from column 1 of the same row,
                // turned from text into a number.
                risposta_ = vb::Variant(opzioni_.value(i).value(1)).toLong();
                break;
            }
        }
    } else {
        risposta_ = kAnnullato;
    }
    unload();
}

Frm_55_Zoom::Frm_55_Zoom() : ui::Form(QStringLiteral("Frm_55_Zoom")) {
    setCaption(QStringLiteral("(55) Zoom"));
    auto* colonna = new QVBoxLayout(body());
    TextZoom = new ui::TextBox(body(), true);
    TextZoom->setName(QStringLiteral("TextZoom"));
    TextZoom->setFontName(QStringLiteral("Verdana"));
    colonna->addWidget(TextZoom);
    cmdChiudi = new ui::CommandButton(body(), QStringLiteral("&Chiudi"));
    cmdChiudi->setName(QStringLiteral("cmdChiudi"));
    colonna->addWidget(cmdChiudi, 0, Qt::AlignHCenter);
    cmdChiudi->onClick = [this] { unload(); };
    moveTwips(0, 0, 9000, 6000);
    onLoad = [this] {
        TextZoom->setText(testo_);
        centre();
    };
}

void Frm_55_Zoom::OpenForm(const QString& testo) {
    testo_ = testo;
    show(ui::vbModal);
}
