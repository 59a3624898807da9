#pragma once
// Frm_57_Legenda_Riquadri, "(57) Stati di un Riquadro": the legend of the
// three pictures with which the filing workbench marks a panel's state in its
// panel list. Modeless; one window serves every opening: opening it while it
// is open brings it to the front where it is, otherwise it opens at top 6500,
// left 11200 (twips, screen).

#include "platform/ui/Ui.h"

class Frm_57_Legenda_Riquadri : public ui::Form {
public:
    Frm_57_Legenda_Riquadri();

    // Shows the window (see above).
    void OpenForm();

    ui::ImageList* ImageList;
    ui::Image* Image1;
    ui::Label* Label1;
    ui::Image* Image2;
    ui::Label* Label2;
    ui::Image* Image3;
    ui::Label* Label3;

private:
    void Form_Load();
};

// The one instance of the run (created on first use).
Frm_57_Legenda_Riquadri& frm57LegendaRiquadri();
