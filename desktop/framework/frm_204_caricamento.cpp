/*
 * Builds the loading counter as one row of labels above a progress bar and shows it without
 * blocking, so the caller's loop goes on and updates the public controls itself. Nothing here
 * advances the count or closes the window.
 */
#include "desktop/framework/frm_204_caricamento.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

frm_204_caricamento::frm_204_caricamento() : ui::Form(QStringLiteral("frm_204_caricamento")) {
    setCaption(QStringLiteral("Caricamento in corso..."));
    setFont(ui::font(QStringLiteral("Tahoma"), 8.25));
    auto* colonna = new QVBoxLayout(body());
    auto* riga = new QHBoxLayout;
    // Creates a label, names it and appends it to the row, so the order of the calls is the order
    // on screen.
    auto etichetta = [this, riga](const QString& nome, const QString& testo) {
        auto* l = new ui::Label(body(), testo);
        l->setName(nome);
        riga->addWidget(l);
        return l;
    };
    Label1 = etichetta(QStringLiteral("Label1"), QStringLiteral("Posizioni:"));
    lProgressivo = etichetta(QStringLiteral("lProgressivo"), QString());
    Label2 = etichetta(QStringLiteral("Label2"), QStringLiteral("di"));
    lTotale = etichetta(QStringLiteral("lTotale"), QString());
    riga->addStretch(1);
    colonna->addLayout(riga);
    ProgressBar1 = new ui::ProgressBar(body());
    ProgressBar1->setName(QStringLiteral("ProgressBar1"));
    colonna->addWidget(ProgressBar1);
    moveTwips(0, 0, 4500, 1400);
}

frm_204_caricamento& frm_204_caricamento::OpenForm() {
    show(ui::vbModeless);
    return *this;
}
