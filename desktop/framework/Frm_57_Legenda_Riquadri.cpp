/*
 * Builds a small legend window of three rows, each a state picture beside its caption. The
 * constructor creates the controls and hooks Form_Load, which positions the window and assigns the
 * pictures from the image list filled earlier; OpenForm decides between showing and raising.
 */
#include "desktop/framework/Frm_57_Legenda_Riquadri.h"

#include "desktop/framework/ImmaginiSegni.h"

Frm_57_Legenda_Riquadri::Frm_57_Legenda_Riquadri() : ui::Form(QStringLiteral("Frm_57_Legenda_Riquadri")) {
    setCaption(QStringLiteral("(57) Stati di un Riquadro"));
    auto nome = [](ui::Control* c, const char* n) { c->setName(QString::fromLatin1(n)); };
    ImageList = new ui::ImageList(this, QStringLiteral("ImageList"));
    ImmaginiSegni::CaricaImmaginiStatiRiquadro(*ImageList);
    // Holds the addresses of the member pointers, so the loop below sets the members that
    // Form_Load later uses.
    struct Riga {
        ui::Image** immagine;
        ui::Label** etichetta;
        const char* nomeImmagine;
        const char* nomeEtichetta;
        const char* testo;
        long alto;
        long altoEtichetta;
    } righe[] = {
        {&Image1, &Label1, "Image1", "Label1", "Riquadro compilato", 120, 135},
        {&Image2, &Label2, "Image2", "Label2", "Riquadro non compilato", 485, 500},
        {&Image3, &Label3, "Image3", "Label3", "Riquadro da controllare", 840, 870},
    };
    for (const Riga& r : righe) {
        *r.immagine = new ui::Image(body());
        nome(*r.immagine, r.nomeImmagine);
        (*r.immagine)->setStretch(true);
        (*r.immagine)->moveTwips(120, r.alto, 250, 250);
        *r.etichetta = new ui::Label(body(), QString::fromUtf8(r.testo));
        nome(*r.etichetta, r.nomeEtichetta);
        (*r.etichetta)->setFontName(QStringLiteral("Tahoma"));
        (*r.etichetta)->moveTwips(600, r.altoEtichetta, 2175, 255);
    }
    // Wide enough for the captions, which end at 600 + 2175 = 2775 twips.
    moveTwips(leftTwips(), topTwips(), 3000, 1600);
    onLoad = [this] { Form_Load(); };
}

void Frm_57_Legenda_Riquadri::Form_Load() {
    moveTwips(11200, 6500);
    Image1->setPicture(ImageList->picture(vb::Variant(1)));
    // Picture keys do not follow row order: row 2 takes 3 and row 3 takes 2.
    Image2->setPicture(ImageList->picture(vb::Variant(3)));
    Image3->setPicture(ImageList->picture(vb::Variant(2)));
}

void Frm_57_Legenda_Riquadri::OpenForm() {
    if (loaded()) {
        raise();
        ui::activate(this);
        return;
    }
    show(ui::vbModeless);
}

Frm_57_Legenda_Riquadri& frm57LegendaRiquadri() {
    // Static pointer to a heap object: static teardown at exit does not destroy the window.
    static Frm_57_Legenda_Riquadri* finestra = new Frm_57_Legenda_Riquadri;
    return *finestra;
}
