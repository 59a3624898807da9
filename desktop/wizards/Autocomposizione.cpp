/*
 * Builds the wizard's frame once and then moves between its pages by step number. Each click
 * handler asks the virtual hooks for the check and the target step, and vaiAlPasso carries out
 * every move. The current step is -1 until the first vaiAlPasso, so a derived wizard adds its
 * pages before showing itself, since the button states depend on the number of pages.
 */
#include "desktop/wizards/Autocomposizione.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

Autocomposizione::Autocomposizione(const QString& nome) : FinestraScrittura(nome) {
    auto* colonna = new QVBoxLayout(body());
    lblTitolo = new ui::Label(body());
    lblTitolo->setName(QStringLiteral("lblTitolo"));
    colonna->addWidget(lblTitolo);
    pile_ = new QStackedLayout;
    colonna->addLayout(pile_, 1);
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    auto pulsante = [this, riga](const char* nomePulsante, const char* testo) {
        auto* b = new ui::CommandButton(body(), QString::fromUtf8(testo));
        b->setName(QString::fromLatin1(nomePulsante));
        riga->addWidget(b);
        return b;
    };
    cmdAnnulla = pulsante("cmdAnnulla", "A&nnulla");
    cmdIndietro = pulsante("cmdIndietro", "<  &Indietro");
    cmdAvanti = pulsante("cmdAvanti", "A&vanti  >");
    cmdFine = pulsante("cmdFine", "&Fine !");
    colonna->addLayout(riga);
    QWidget::setTabOrder(cmdAnnulla, cmdIndietro);
    QWidget::setTabOrder(cmdIndietro, cmdAvanti);
    QWidget::setTabOrder(cmdAvanti, cmdFine);
    cmdAnnulla->onClick = [this] { cmdAnnulla_Click(); };
    cmdIndietro->onClick = [this] { cmdIndietro_Click(); };
    cmdAvanti->onClick = [this] { cmdAvanti_Click(); };
    cmdFine->onClick = [this] { cmdFine_Click(); };
}

int Autocomposizione::aggiungiPasso(QWidget* pagina) {
    pile_->addWidget(pagina);
    pagine_.push_back(pagina);
    // The page is already counted here, so the first one added gets step 0.
    return passi() - 1;
}

void Autocomposizione::vaiAlPasso(int passo) {
    // A step button that the new step disables hands the focus on to the
    // button that leads on, not round the row to "Annulla", where an Enter
    // would throw the whole wizard away.
    QWidget* fuoco = QApplication::focusWidget();
    const bool suiPulsanti = fuoco == cmdAvanti || fuoco == cmdIndietro || fuoco == cmdFine;
    // The step is stored before impostaPasso runs, because that method reads passo_.
    passo_ = passo;
    pile_->setCurrentWidget(pagina(passo));
    impostaPasso();
    if (!suiPulsanti || (fuoco && fuoco->isEnabled() && fuoco->isVisible())) return;
    // Arriving on the last step with "Avanti" disables it and the focus goes to "Fine"; going back
    // to step 0 disables "Indietro" and "Fine", so "Avanti" gets it.
    for (ui::CommandButton* b : {cmdFine, cmdAvanti, cmdIndietro})
        if (b->isEnabled() && b->isVisible()) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void Autocomposizione::impostaPasso() {
    // With a single page, step 0 is both first and last, and only "Fine" is enabled.
    cmdIndietro->setEnabled(passo_ > 0);
    cmdAvanti->setEnabled(passo_ < passi() - 1);
    cmdFine->setEnabled(passo_ == passi() - 1);
}

void Autocomposizione::mostraModale(int passo) {
    vaiAlPasso(passo);
    centre();
    show(ui::vbModal);
}

void Autocomposizione::cmdAvanti_Click() {
    if (!verificaPasso(passo_)) return;
    vaiAlPasso(passoSuccessivo(passo_));
}

void Autocomposizione::cmdIndietro_Click() { vaiAlPasso(passoPrecedente(passo_)); }

void Autocomposizione::cmdFine_Click() {
    if (!verificaPasso(passo_)) return;
    conferma(QStringLiteral("cmdFine"));
}

void Autocomposizione::cmdAnnulla_Click() { unload(); }
