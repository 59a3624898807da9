/*
 * Draws a fixed chart of the states of a filing and lays one transparent, clickable label over
 * each state's box. One table gives the boxes and the labels their places, and its index ties a
 * box to its label, its arrows and its explanation, so a new state needs an entry there, a case in
 * testoStato and its arrows in disegnoStati. The constructor builds the controls, the load handler
 * paints the picture, and a click sends the label's index through testoStato to a message box.
 * Places are kept in twips and become pixels when drawn.
 */
#include "desktop/output/Frm_56_Legenda.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The drawing is moved down so that the boxes drawn at the top keep inside it.
constexpr long kScostamento = 200;

// One box of the chart. The place is in twips before the downward shift, and the words are read as
// UTF-8 when drawn.
struct StatoLegenda {
    int indice;
    long sinistra, alto, larghezza, altezza;
    const char* parole;
};

// The indices must be unique, because the search stops at the first match and the labels are filed
// under the same numbers. The first entry also serves as the answer for an unknown index. A top
// may be negative: -60 becomes 140 once kScostamento is added.
const StatoLegenda kStatiLegenda[] = {
    {20, 30, 900, 1395, 285, "In compilazione"},      {10, 2160, 510, 1395, 285, "No quadratura"},
    {15, 2130, 1290, 1395, 285, "Ok quadratura"},     {40, 5130, 510, 870, 285, "Validata"},
    {30, 5130, 1290, 1220, 255, "Non validata"},      {110, 6270, 510, 840, 285, "Scaricata"},
    {60, 7170, 120, 1575, 285, "Allegati mancanti"},  {70, 7155, 915, 1635, 285, "Allegati da firmare"},
    {102, 10410, -60, 1035, 285, "X floppy"},         {101, 10470, 1110, 1035, 285, "Da spedire"},
    {130, 10290, 1800, 1275, 285, "Parcheggiata"},    {120, 11790, -60, 1695, 525, "Scaricata su floppy"},
    {140, 11970, 1110, 855, 285, "Spedita"},
};

// Callers pass unshifted twips, as the table holds them; the shift is added here, to the top edge
// alone.
QRect rettangoloPixel(long sinistra, long alto, long larghezza, long altezza) {
    return QRect(ui::pixels(sinistra), ui::pixels(alto + kScostamento), ui::pixels(larghezza), ui::pixels(altezza));
}

// Gives a reference into the constant table, so it stays valid and nobody frees it.
const StatoLegenda& statoLegenda(int indice) {
    for (const StatoLegenda& s : kStatiLegenda)
        if (s.indice == indice) return s;
    // An index that is not in the table gives "In compilazione" instead of failing, so a mistyped
    // number in the list of arrows shows up as an arrow on the wrong box.
    return kStatiLegenda[0];
}

// Paints in layers: the arrows and the question first, the boxes over them, the note under the
// floppy box last.
QPixmap disegnoStati() {
    // The same 13700 by 2400 twips as Picture2; the two sizes must change together or the labels
    // no longer lie on their boxes.
    QPixmap p(ui::pixels(13700), ui::pixels(2400));
    p.fill(Qt::white);
    QPainter g(&p);
    g.setFont(ui::font(QStringLiteral("Tahoma"), 8));
    auto riquadro = [](const StatoLegenda& s) {
        // Box 120 is drawn 285 high although the table gives it 525: the rest of its height is
        // taken by the note beneath, so its label answers a click there too.
        return rettangoloPixel(s.sinistra, s.alto, s.larghezza, s.indice == 120 ? 285 : s.altezza);
    };
    auto freccia = [&g](QPoint da, QPoint a) {
        g.drawLine(da, a);
        // A step of 6 pixels along the arrow. The lower bound of 1.0 keeps the division valid when
        // both ends coincide. For a level arrow 100 pixels long d is (6, 0) and n is (0, 6), so
        // the two strokes of the head end 6 pixels behind the tip and 3.6 to either side.
        const QPointF d = QPointF(a - da) / std::max(1.0, QLineF(da, a).length()) * 6.0;
        const QPointF n(-d.y(), d.x());
        g.drawLine(QPointF(a), QPointF(a) - d + n * 0.6);
        g.drawLine(QPointF(a), QPointF(a) - d - n * 0.6);
    };
    auto destra = [&](int i) { const QRect r = riquadro(statoLegenda(i)); return QPoint(r.right(), r.center().y()); };
    auto sinistraDi = [&](int i) { const QRect r = riquadro(statoLegenda(i)); return QPoint(r.left(), r.center().y()); };
    // The road from compilation to sending.
    const int passi[][2] = {{20, 10}, {20, 15}, {10, 40}, {15, 40}, {10, 30}, {15, 30}, {40, 110},
                            {110, 60}, {110, 70}};
    // Each pair is {from, to}, from the middle of one box's right side to the middle of the
    // other's left side: {40, 110} joins "Validata" to "Scaricata".
    for (const auto& p2 : passi) freccia(destra(p2[0]), sinistraDi(p2[1]));
    // The question is not a state: it has no table entry, hence no box, no label and no click.
    const QRect domanda = rettangoloPixel(8950, 500, 1300, 600);
    freccia(destra(60), QPoint(domanda.left(), domanda.center().y()));
    freccia(destra(70), QPoint(domanda.left(), domanda.center().y()));
    g.drawText(domanda, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Firma digitale?"));
    g.drawText(rettangoloPixel(9500, 150, 600, 285), Qt::AlignCenter, QStringLiteral("no"));
    g.drawText(rettangoloPixel(9500, 1150, 600, 285), Qt::AlignCenter, QStringLiteral("si"));
    // The upper way, "no", leads to the floppy, and the lower one, "si", to the sending.
    freccia(QPoint(domanda.right(), domanda.top()), sinistraDi(102));
    freccia(QPoint(domanda.right(), domanda.bottom()), sinistraDi(101));
    freccia(destra(102), sinistraDi(120));
    freccia(destra(101), sinistraDi(140));
    freccia(QPoint(riquadro(statoLegenda(101)).center().x(), riquadro(statoLegenda(101)).bottom()),
            QPoint(riquadro(statoLegenda(130)).center().x(), riquadro(statoLegenda(130)).top()));
    // From under the floppy's words down to "Spedita".
    const StatoLegenda& floppy = statoLegenda(120);
    // Starts where the drawn box 120 ends: -60 + 285 = 225 twips, before the shift. The arrow to
    // "Spedita" leaves from the bottom of this rectangle, so it does not cross the note.
    const QRect sottoFloppy = rettangoloPixel(floppy.sinistra, floppy.alto + 285, floppy.larghezza, 480);
    freccia(QPoint(sottoFloppy.center().x(), sottoFloppy.bottom()),
            QPoint(riquadro(statoLegenda(140)).center().x(), riquadro(statoLegenda(140)).top()));
    // The boxes come after the arrows because their fill covers whatever part of a line runs
    // beneath them.
    for (const StatoLegenda& s : kStatiLegenda) {
        const QRect r = riquadro(s);
        g.fillRect(r, QColor(255, 255, 210));
        g.drawRect(r);
        g.drawText(r, Qt::AlignCenter, QString::fromUtf8(s.parole));
    }
    // Under its box, on as many lines as its width asks: the drawing ends at
    // the box's right side.
    g.drawText(sottoFloppy, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("(firma digitale o autografa)"));
    return p;
}

}  // namespace

Frm_56_Legenda::Frm_56_Legenda() : ui::Form(QStringLiteral("Frm_56_Legenda")) {
    setCaption(QStringLiteral("(56) Stati di una pratica"));
    Picture2 = new ui::PictureBox(body());
    Picture2->setName(QStringLiteral("Picture2"));
    Picture2->moveTwips(120, 120, 13700, 2400);
    // The labels are children of the picture box, so their places count from its corner as the
    // drawing's do. Each is filed under its state's number, and that number is what the click
    // handler receives.
    for (const StatoLegenda& s : kStatiLegenda) {
        auto* l = new ui::Label(Picture2);
        l->setToolTipText(QStringLiteral("Click per info"));
        l->setAttribute(Qt::WA_TranslucentBackground);
        // The shift is added by hand here, as rettangoloPixel does for the drawing; both must use
        // the same one. The height is the table's, even for box 120.
        l->moveTwips(s.sinistra, s.alto + kScostamento, s.larghezza, s.altezza);
        l->setCursor(Qt::PointingHandCursor);
        lblStato.add(s.indice, l);
    }
    lblStato.handle(&ui::Label::onClick, [this](int indice) { lblStato_Click(indice); });
    cmdChiudi = new ui::CommandButton(body(), QStringLiteral("&Chiudi"));
    cmdChiudi->setName(QStringLiteral("cmdChiudi"));
    cmdChiudi->moveTwips(12300, 2640, 1500, 375);
    cmdChiudi->onClick = [this] { unload(); };
    moveTwips(leftTwips(), topTwips(), 14100, 3500);
    onLoad = [this] { Form_Load(); };
}

void Frm_56_Legenda::Form_Load() {
    moveTwips(700, 4000);
    Picture2->setPicture(ui::Picture(disegnoStati()));
}

void Frm_56_Legenda::OpenForm() { show(ui::vbModal); }

// Uses nothing of the window, so it can be called without one. Each index of the table has its
// case; any other number gives an empty text.
QString Frm_56_Legenda::testoStato(int indice) {
    QStringList righe;
    switch (indice) {
    case 20: righe << QStringLiteral("Pratica in fase di compilazione"); break;
    case 10:
        righe << QStringLiteral("Pratica in fase di compilazione: esiste un errore nella quadratura di azione/quote o tra i "
                                "cedenti/cessionari");
        break;
    case 15:
        righe << QStringLiteral("Pratica in fase di compilazione: nessun errore quadratura di azione/quote o tra i "
                                "cedenti/cessionari");
        break;
    case 30:
        righe << QStringLiteral("Pratica in fase di compilazione: è stato richiesto un controllo di validazione non superato");
        break;
    case 40:
        righe << QStringLiteral("Pratica in fase di compilazione: ha superato positivamente la fase di validazione");
        break;
    case 110:
        righe << QStringLiteral("Pratica scaricata tramite il pulsante di Avvia nel form 4 di gestione della pratica:")
              << QStringLiteral("ZelvoPlus ha predisposto una cartella codiceZelvo.xxx nella SPEDIX/DATI nella quale ha "
                                "generato/trasferito i files della pratica destinati al deposito telematico.");
        break;
    case 60:
        righe << QStringLiteral("Pratica scaricata: mancano dei files che erano stati indicati come allegati nel file di "
                                "riepilogo, tra parentesi il drive selezionato per la SPEDIX/DATI")
              << QStringLiteral("Verificare");
        break;
    case 70:
        righe << QStringLiteral("Pratica scaricata: mancano dei files da firmare, tra parentesi il drive selezionato per la "
                                "SPEDIX/DATI");
        break;
    case 101:
        righe << QStringLiteral("Pratica scaricata: pronta per essere spedita.")
              << QStringLiteral("Potrebbe essere anche pratica spedita se Varnisol è impostato per non rinominare in .BAK la "
                                "cartella di scarico o comunque se la relativa cartella di scarico è stata cancellata")
              << QStringLiteral("Tra parentesi il drive selezionato per la SPEDIX/DATI");
        break;
    case 102:
        // Each piece put into the list becomes a line of its own, so the four extensions at the
        // end stand one under the other.
        righe << QStringLiteral("Pratica scaricata: pronta per trasferita su floppy.")
              << QStringLiteral("Nel caso in cui essa superi 1,4 MB, sarà necessario utilizzare un altro supporto (es. CD, "
                                "supporto di memoria USB).")
              << QStringLiteral("In tal caso occorrerà creare manualmente su tale supporto la cartella WZELVO/DATIRI ed in "
                                "essa trasportarvi tutti i files presenti nella cartella di scarico (SPEDIX/DATI/...U3A) "
                                "tranne quelli con estensione:")
              << QStringLiteral("TXT") << QStringLiteral("CED") << QStringLiteral("LOG") << QStringLiteral("XML");
        break;
    case 120:
        righe << QStringLiteral("Pratica scaricata: è già avvenuto almeno un trasferimento su floppy tramite la voce di menù "
                                "'Scarico su floppy' della maschera 63 Gestione files costituenti la pratica")
              << QStringLiteral("Autografa se nella pratica è impostato firma digitale NO");
        break;
    case 130:
        righe << QStringLiteral("Pratica scaricata: si è scelto tramite l'utility di Varnisol di mettere la pratica in stato "
                                "parcheggio");
        break;
    case 140: righe << QStringLiteral("Pratica scaricata: risulta anche spedita (vedi anche 'da spedire')"); break;
    default: break;
    }
    return righe.join(QLatin1Char('\r'));
}

void Frm_56_Legenda::lblStato_Click(int indice) { ui::msgBox(testoStato(indice), ui::vbInformation); }
