#pragma once
// frmVistaIndirizzi: the choice window of the address library, modal.
//
// It lists the candidates (similar streets, or the hamlets of the
// municipality) beside the address handed in. A click on a candidate makes
// the proposal (province, hamlet, postcode and, for streets, the street of
// the row; the municipality and street number stay those of the address);
// editing the proposal disables "&Accetta" until a new search and a new
// click; the "Cerca" buttons search again from the address handed in (0),
// from the edited proposal (1) or, for streets, one level wider (2).
// "&Accetta" takes the six boxes into the working address (choice 3),
// "A&nnulla"/"&Rifiuta" gives back the address handed in (choice 2), any
// other close gives 0. Each opening starts from the design-time state.

#include "platform/ui/Ui.h"

#include <memory>

namespace Vavavuzidadevev {

class clsIndirizzi;
class clsIndirizzo;

class frmVistaIndirizzi : public ui::Form {
public:
    frmVistaIndirizzi();
    ~frmVistaIndirizzi() override;

    // Shows the window modally and returns the choice (0, 2 or 3) once it
    // has closed.
    long OpenForm(const clsIndirizzo& indirizzo, const std::shared_ptr<clsIndirizzi>& indirizziSimili, bool ricercaFrazione);
    // The working address (meaningful after a choice of 3).
    std::shared_ptr<clsIndirizzo> GetIndirizzoNormalizzato() const { return indirizzoNormalizzato; }

    ui::PictureBox* picHelp;
    ui::Label* lblIstruzioni;
    ui::FlexGrid* gridSimili;
    ui::ControlArray<ui::Label> lblEtichetta{QStringLiteral("lblEtichetta")};
    ui::Frame* fraIndirizzoDaNormalizzare;
    ui::ControlArray<ui::Label> lblIndirizzoDaNormalizzare{QStringLiteral("lblIndirizzoDaNormalizzare")};
    ui::Frame* fraIndirizzoNormalizzato;
    ui::ControlArray<ui::TextBox> txtIndirizzoNormalizzato{QStringLiteral("txtIndirizzoNormalizzato")};
    ui::Frame* fraEstendiRicerca;
    ui::Label* lblEstendiRicerca;
    ui::ControlArray<ui::CommandButton> cmdCerca{QStringLiteral("cmdCerca")};
    ui::CommandButton* cmdAnnulla;
    ui::CommandButton* cmdOk;

    // The window's fields.
    long risultato = 0;
    std::shared_ptr<clsIndirizzo> indirizzoDaNormalizzare;
    std::shared_ptr<clsIndirizzo> indirizzoNormalizzato;
    std::shared_ptr<clsIndirizzi> indirizziSimili;
    bool ricercaFrazione = false;
    int16_t iterazione = 1;

private:
    void Form_Load();
    void CaricaGriglia();
    void gridSimili_Click();
    void txtIndirizzoNormalizzato_Change(int Index);
    void cmdCerca_Click(int Index);
    void cmdOk_Click();
    void cmdAnnulla_Click();
    // The six parts of an address in the order of the window's rows.
    static QStringList parti(const clsIndirizzo& indirizzo);
};

}  // namespace Vavavuzidadevev
