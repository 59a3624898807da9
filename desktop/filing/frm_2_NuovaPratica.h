#pragma once
// frm_2_NuovaPratica, "(2) Nuova Pratica": the first step of the new-filing
// wizard. Three tabs: the kind of subject (opt1), the fulfilment (opt2) and
// the base form (opt3, eleven places: the base forms that X_TipiModulo and
// X_ModuliXSoggettiXAdempimenti link to the subject and fulfilment chosen,
// at most ten, then the transfer of a business, shown disabled). "&Avanti >"
// on the third tab leaves the chosen base form's X_TipiModulo key in
// idTipoModuloNuovaPratica and testoImprenditore ("Imprenditore" for the
// individual entrepreneurs), closes the window and shows step 2
// (frm_3_NuovaPratica_2) modally. "A&nnulla" resets idTipoModuloNuovaPratica
// to 0. Each showing starts from the first tab with nothing chosen.

#include "platform/ui/Ui.h"

#include <QList>
#include <QString>
#include <QStringList>

class frm_2_NuovaPratica : public ui::Form {
public:
    frm_2_NuovaPratica();

    QString FileHelp() const { return QStringLiteral("indice.htm"); }

    // The base forms of a subject and a fulfilment (1-based; 0: not chosen).
    static QString QueryModelliBase(int soggetto, int adempimento);
    // The lines of the third tab's notice on the base forms this edition no
    // longer starts (SE, S6, CF); the transfer of a business and forms I1
    // and I2 have lines of their own.
    static QStringList righeModelliChiusi();

    // Handlers.
    void cmd1_Click();  // A&nnulla
    void cmd2_Click();  // < &Indietro
    void cmd3_Click();  // &Avanti >
    void SSTab1_Click(int tabPrecedente);

    ui::SSTab* SSTab1;
    ui::ControlArray<ui::OptionButton> opt1{QStringLiteral("opt1")};
    ui::ControlArray<ui::OptionButton> opt2{QStringLiteral("opt2")};
    ui::ControlArray<ui::OptionButton> opt3{QStringLiteral("opt3")};
    ui::Label* Label5;
    // On the third tab when no base form fits the subject and fulfilment:
    // why, and which other choice has some.
    ui::Label* lblNessunModello;
    ui::CommandButton* cmd1;
    ui::CommandButton* cmd2;
    ui::CommandButton* cmd3;

    // The X_TipiModulo key behind each filled place of opt3.
    QList<int> idModuli;

    static const int kPostiModelli = 11;

private:
    void Form_Load();
    void CaricaModelliBase();
    int sceltaGruppo(const ui::ControlArray<ui::OptionButton>& gruppo) const;
    // The notice of lblNessunModello for the choices made.
    QString motivoNessunModello() const;
};

// The main window's "Nuova...": with the workbench loaded, says that the
// filing is open and brings the workbench to the front; otherwise shows the
// wizard modally (step 2 at once under the sibling edition).
void mnuNuovaPratica_Click();
