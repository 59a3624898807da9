/*
 * Lets the user settle an address against a list of similar ones, in a modal window that ends in a
 * choice number and a working address. OpenForm clones the address twice, stores the candidates
 * and blocks in show; Form_Load then fills the labels and the grid, so it relies on the fields
 * OpenForm has set. The handlers share indirizzoNormalizzato: a grid click writes the row into it
 * and into the boxes, an edit blocks acceptance, and a search replaces the candidates. The two
 * closing buttons set risultato and unload, after which OpenForm returns it.
 */
#include "address/frmVistaIndirizzi.h"

#include "address/Libreria.h"
#include "address/clsIndirizzario.h"
#include "address/clsIndirizzi.h"
#include "address/clsIndirizzo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Vavavuzidadevev {

namespace {

const QString kCaptionVista = QStringLiteral("Ricerca indirizzi simili");
const QString kSelezionare = QStringLiteral("Selezionare l'indirizzo dalla lista");
const QString kAccettare = QStringLiteral("Accettare l'indirizzo normalizzato o modificarlo per raffinare la ricerca");
// The headers; their trailing blanks set the column widths, "<" aligns the
// postcode to the left.
const QString kFormatoGriglia = QStringLiteral("Provincia|Comune") + QString(20, QLatin1Char(' ')) + QStringLiteral("|Frazione") +
                                QString(24, QLatin1Char(' ')) + QStringLiteral("|Indirizzo") + QString(48, QLatin1Char(' ')) +
                                QStringLiteral("|Intervallo numeri civici|< CAP") + QString(3, QLatin1Char(' '));

}  // namespace

// Builds the controls, then lays them out, and connects the handlers last, when every control they
// touch exists. The controls are created with a Qt parent, which deletes them, so the raw pointers
// are not freed here.
frmVistaIndirizzi::frmVistaIndirizzi() : ui::Form(QStringLiteral("frmVistaIndirizzi")) {
    setCaption(kCaptionVista);
    setFont(ui::font(QStringLiteral("Tahoma"), 8.25));
    QWidget* corpo = body();

    picHelp = new ui::PictureBox(corpo);
    picHelp->setName(QStringLiteral("picHelp"));
    picHelp->setFixedSize(40, 40);
    lblIstruzioni = new ui::Label(corpo, kSelezionare);
    lblIstruzioni->setName(QStringLiteral("lblIstruzioni"));

    gridSimili = new ui::FlexGrid(corpo);
    gridSimili->setName(QStringLiteral("gridSimili"));
    gridSimili->setFixedRows(1);
    gridSimili->setFixedCols(0);
    gridSimili->setFormatString(kFormatoGriglia);
    // One row is just the fixed header, so the grid starts without candidates.
    gridSimili->setRows(1);
    gridSimili->setMinimumHeight(180);

    const QStringList etichette{QStringLiteral("Provincia"),     QStringLiteral("Comune"), QStringLiteral("Frazione"),
                                QStringLiteral("Indirizzo"),     QStringLiteral("Numero civico"), QStringLiteral("CAP")};
    // The row captions sit in a borderless box shaped like the two frames, so
    // that the six rows line up across the three columns.
    auto* riquadroEtichette = new QGroupBox(QStringLiteral(" "), corpo);
    riquadroEtichette->setFlat(true);
    auto* colonnaEtichette = new QVBoxLayout(riquadroEtichette);
    // The index 0 to 5 means the same part in the captions, the labels, the boxes and parti():
    // province, municipality, hamlet, street, number, postcode. The handlers rely on this order.
    for (int i = 0; i < 6; ++i) colonnaEtichette->addWidget(lblEtichetta.add(i, new ui::Label(riquadroEtichette, etichette[i])));
    colonnaEtichette->addStretch();

    fraIndirizzoDaNormalizzare = new ui::Frame(corpo, QStringLiteral("Indirizzo da normalizzare"));
    fraIndirizzoDaNormalizzare->setName(QStringLiteral("fraIndirizzoDaNormalizzare"));
    auto* righeDaNormalizzare = new QVBoxLayout(fraIndirizzoDaNormalizzare);
    for (int i = 0; i < 6; ++i) righeDaNormalizzare->addWidget(lblIndirizzoDaNormalizzare.add(i, new ui::Label(fraIndirizzoDaNormalizzare)));
    righeDaNormalizzare->addStretch();
    righeDaNormalizzare->addWidget(cmdCerca.add(0, new ui::CommandButton(fraIndirizzoDaNormalizzare, QStringLiteral("Cerca"))));
    // Searching again from the address handed in is offered only after a search from an edited
    // proposal; cmdCerca_Click shows the button then and nothing hides it again.
    cmdCerca(0).setVisible(false);

    fraIndirizzoNormalizzato = new ui::Frame(corpo, QStringLiteral("Indirizzo normalizzato"));
    fraIndirizzoNormalizzato->setName(QStringLiteral("fraIndirizzoNormalizzato"));
    auto* righeNormalizzato = new QVBoxLayout(fraIndirizzoNormalizzato);
    for (int i = 0; i < 6; ++i) righeNormalizzato->addWidget(txtIndirizzoNormalizzato.add(i, new ui::TextBox(fraIndirizzoNormalizzato)));
    righeNormalizzato->addStretch();
    righeNormalizzato->addWidget(cmdCerca.add(1, new ui::CommandButton(fraIndirizzoNormalizzato, QStringLiteral("Cerca"))));
    cmdCerca(1).setVisible(false);
    fraIndirizzoNormalizzato->setVisible(false);

    fraEstendiRicerca = new ui::Frame(corpo, QStringLiteral("Estendere la ricerca"));
    fraEstendiRicerca->setName(QStringLiteral("fraEstendiRicerca"));
    auto* righeEstendi = new QVBoxLayout(fraEstendiRicerca);
    lblEstendiRicerca = new ui::Label(fraEstendiRicerca,
                                      QStringLiteral("Se la ricerca non ha dato i risultati desiderati, è possibile eseguirla "
                                                     "nuovamente con criteri meno restrittivi."));
    lblEstendiRicerca->setName(QStringLiteral("lblEstendiRicerca"));
    lblEstendiRicerca->setWordWrap(true);
    righeEstendi->addWidget(lblEstendiRicerca);
    righeEstendi->addWidget(cmdCerca.add(2, new ui::CommandButton(fraEstendiRicerca, QStringLiteral("Cerca"))));
    righeEstendi->addStretch();

    cmdAnnulla = new ui::CommandButton(corpo, QStringLiteral("A&nnulla"));
    cmdAnnulla->setName(QStringLiteral("cmdAnnulla"));
    cmdOk = new ui::CommandButton(corpo, QStringLiteral("&Accetta"));
    cmdOk->setName(QStringLiteral("cmdOk"));
    // Only gridSimili_Click enables this button, so a proposal has been made whenever the user can
    // press it.
    cmdOk->setEnabled(false);
    // Enter accepts the proposal once there is one.
    cmdOk->setDefault(true);

    auto* impaginazione = new QVBoxLayout(corpo);
    auto* cima = new QHBoxLayout;
    cima->addWidget(picHelp);
    cima->addWidget(lblIstruzioni, 1);
    impaginazione->addLayout(cima);
    impaginazione->addWidget(gridSimili, 1);
    auto* centro = new QHBoxLayout;
    centro->addWidget(riquadroEtichette);
    centro->addWidget(fraIndirizzoDaNormalizzare, 1);
    // The proposal and the wider search share one place; one shows at a time.
    auto* stesso = new QGridLayout;
    stesso->addWidget(fraIndirizzoNormalizzato, 0, 0);
    stesso->addWidget(fraEstendiRicerca, 0, 0);
    centro->addLayout(stesso, 1);
    impaginazione->addLayout(centro);
    auto* fondo = new QHBoxLayout;
    fondo->addStretch();
    fondo->addWidget(cmdAnnulla);
    fondo->addWidget(cmdOk);
    impaginazione->addLayout(fondo);
    for (QVBoxLayout* righe : {colonnaEtichette, righeDaNormalizzare, righeNormalizzato}) righe->setSpacing(4);
    // Labels and text boxes get one common height; with their natural heights the rows of the
    // three columns would drift apart.
    for (int i = 0; i < 6; ++i)
        for (QWidget* w : {static_cast<QWidget*>(&lblEtichetta(i)), static_cast<QWidget*>(&lblIndirizzoDaNormalizzare(i)),
                           static_cast<QWidget*>(&txtIndirizzoNormalizzato(i))})
            w->setFixedHeight(24);
    resize(900, 560);

    onLoad = [this] { Form_Load(); };
    gridSimili->onClick = [this] { gridSimili_Click(); };
    // onChange also fires when code calls setText, which gridSimili_Click has to allow for.
    txtIndirizzoNormalizzato.handle(&ui::TextBox::onChange, [this](int Index) { txtIndirizzoNormalizzato_Change(Index); });
    cmdCerca.handle(&ui::CommandButton::onClick, [this](int Index) { cmdCerca_Click(Index); });
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdAnnulla->onClick = [this] { cmdAnnulla_Click(); };
}

frmVistaIndirizzi::~frmVistaIndirizzi() = default;

// The order fixes the grid's columns as well as the six rows. Changing it here means changing the
// column numbers in CaricaGriglia and gridSimili_Click and the box indexes in the search and
// accept handlers.
QStringList frmVistaIndirizzi::parti(const clsIndirizzo& i) {
    return {i.provincia(), i.comune(), i.frazione(), i.strada(), i.civico(), i.cap()};
}

// Works on clones, so the caller's object stays as it is whatever the user does; an accepted
// address is fetched afterwards with GetIndirizzoNormalizzato.
long frmVistaIndirizzi::OpenForm(const clsIndirizzo& indirizzo, const std::shared_ptr<clsIndirizzi>& simili, bool frazioni) {
    indirizzoDaNormalizzare = indirizzo.Clona();
    indirizzoNormalizzato = indirizzo.Clona();
    indirizziSimili = simili;
    ricercaFrazione = frazioni;
    // The list handed in counts as level 1, so the first widening passes 2 to the search.
    iterazione = 1;
    // Stays 0 unless one of the two closing buttons sets it, which is how closing by other means
    // is told apart.
    risultato = 0;
    show(ui::vbModal);
    // After a refusal indirizzoNormalizzato points to this same object and keeps it alive, so the
    // getter still works.
    indirizzoDaNormalizzare.reset();
    return risultato;
}

void frmVistaIndirizzi::Form_Load() {
    setCaption(kCaptionVista + QStringLiteral(" - ") + versione());
    const QStringList daNormalizzare = parti(*indirizzoDaNormalizzare);
    for (int i = 0; i < 6; ++i) lblIndirizzoDaNormalizzare(i).setCaption(daNormalizzare[i]);
    // Without its picture the window simply shows none.
    try {
        picHelp->setPicture(ui::loadPicture(cartellaLibreria() + QStringLiteral("/info_large.gif")));
    } catch (const std::exception&) {
    }
    CaricaGriglia();
    // The search for hamlets takes no level, so there is nothing to widen.
    fraEstendiRicerca->setVisible(!ricercaFrazione);
    lblIstruzioni->setCaption(kSelezionare);
    // The focus does not start in the grid, where it would make the first
    // candidate current: nothing is chosen until the user clicks.
    cmdAnnulla->setFocus();
}

// Replaces the whole list. Each candidate becomes one line whose tabs separate the cells, in the
// order of parti().
void frmVistaIndirizzi::CaricaGriglia() {
    gridSimili->setRows(1);
    // A null list is allowed and leaves the header alone.
    if (indirizziSimili)
        for (const auto& candidato : *indirizziSimili) gridSimili->addItem(parti(*candidato).join(QLatin1Char('\t')));
    // Each column as wide as its longest value (the list scrolls sideways
    // beyond the window): a range of numbers or a street is read whole.
    for (int c = 0; c < gridSimili->cols(); ++c) gridSimili->fitColWidth(c);
    // Making the header row current means "nothing chosen": gridSimili_Click ignores it.
    gridSimili->setRow(0);
    gridSimili->setCol(ricercaFrazione ? 2 : 3);
}

// Turns the clicked row into the proposal. The municipality and the number are left alone, as
// column 4 holds a range of numbers and not a single one.
void frmVistaIndirizzi::gridSimili_Click() {
    const int riga = gridSimili->row();
    // Row 0 is the header and fixedRows is 1, so 0 < 1 returns here, while the first candidate,
    // row 1, goes on.
    if (riga < gridSimili->fixedRows()) return;
    indirizzoNormalizzato->setProvincia(gridSimili->textMatrix(riga, 0));
    indirizzoNormalizzato->setFrazione(gridSimili->textMatrix(riga, 2));
    // For hamlets the street column holds no street of the address, and copying it would overwrite
    // the one given.
    if (!ricercaFrazione) indirizzoNormalizzato->setStrada(gridSimili->textMatrix(riga, 3));
    indirizzoNormalizzato->setCap(gridSimili->textMatrix(riga, 5));
    const QStringList proposta = parti(*indirizzoNormalizzato);
    // Each changed box fires the change handler, which shows cmdCerca(1) and disables cmdOk. The
    // lines that hide the one and enable the other must therefore follow this loop.
    for (int i = 0; i < 6; ++i) txtIndirizzoNormalizzato(i).setText(proposta[i]);
    fraIndirizzoNormalizzato->setVisible(true);
    cmdCerca(1).setVisible(false);
    fraEstendiRicerca->setVisible(false);
    cmdAnnulla->setCaption(QStringLiteral("&Rifiuta"));
    cmdOk->setEnabled(true);
    lblIstruzioni->setCaption(kAccettare);
}

void frmVistaIndirizzi::txtIndirizzoNormalizzato_Change(int) {
    cmdCerca(1).setVisible(true);
    cmdOk->setEnabled(false);
}

// Index 0 searches from the address handed in, 1 from the edited boxes, 2 repeats the last search
// one level wider.
void frmVistaIndirizzi::cmdCerca_Click(int Index) {
    cmdOk->setEnabled(false);
    switch (Index) {
    case 0:
        // A clone, not the pointer itself: the next click writes into the working address and
        // would otherwise alter the one a refusal has to give back.
        indirizzoNormalizzato = indirizzoDaNormalizzare->Clona();
        iterazione = 0;
        break;
    case 1:
        // The edited boxes become the working address, so a number typed here survives the next
        // click, which does not touch the number.
        indirizzoNormalizzato->Init(QStringLiteral("I"), txtIndirizzoNormalizzato(0).text(), txtIndirizzoNormalizzato(1).text(),
                                    txtIndirizzoNormalizzato(2).text(), txtIndirizzoNormalizzato(3).text(),
                                    txtIndirizzoNormalizzato(4).text(), txtIndirizzoNormalizzato(5).text());
        cmdCerca(0).setVisible(true);
        iterazione = 0;
        break;
    // The working address is still the one last searched, because a click hides this button's
    // frame until another search has run.
    default: ++iterazione; break;
    }
    {
        // The inner block destroys the indirizzario before the window is refilled.
        clsIndirizzario indirizzario;
        indirizzario.ApriIndirizzario();
        if (ricercaFrazione)
            indirizziSimili = indirizzario.CercaFrazioniSimili(*indirizzoNormalizzato);
        else
            indirizziSimili = indirizzario.CercaIndirizziSimili(*indirizzoNormalizzato, iterazione);
    }
    fraIndirizzoNormalizzato->setVisible(false);
    CaricaGriglia();
    // Offered again even when the new list is empty, so the user can go on widening.
    fraEstendiRicerca->setVisible(!ricercaFrazione);
    lblIstruzioni->setCaption(kSelezionare);
}

// Any edit disables the button, so the boxes still hold what the last click put there.
void frmVistaIndirizzi::cmdOk_Click() {
    indirizzoNormalizzato->setProvincia(txtIndirizzoNormalizzato(0).text());
    indirizzoNormalizzato->setComune(txtIndirizzoNormalizzato(1).text());
    indirizzoNormalizzato->setFrazione(txtIndirizzoNormalizzato(2).text());
    indirizzoNormalizzato->setStrada(txtIndirizzoNormalizzato(3).text());
    indirizzoNormalizzato->setCivico(txtIndirizzoNormalizzato(4).text());
    indirizzoNormalizzato->setCap(txtIndirizzoNormalizzato(5).text());
    // Set before unload, since OpenForm returns this value once the modal show has ended.
    risultato = NORMALIZZATO;
    unload();
}

void frmVistaIndirizzi::cmdAnnulla_Click() {
    // Shares the untouched clone, which drops whatever clicks and searches wrote into the working
    // address.
    indirizzoNormalizzato = indirizzoDaNormalizzare;
    risultato = NON_NORMALIZZATO;
    unload();
}

}  // namespace Vavavuzidadevev
