#pragma once
// Frm_35_ModuloR_ModAtt, "(35 M) Registro delle imprese - Modulo R Modifica
// Attività": form R of the change kind (kind 2). Four tabs of SSTab: 0 panels
// 65 ("A", the notice: chamber and REA number shown, INPS office and
// employer number), 22 (new VAT number, "2") and 23 (new name, "3"); 1 panel
// 25 (new seat, "4"); 2 panel 6 (scope and object); 3 panels 19 (powers,
// "9") and 40 (the seat's transfer from another province, "29").
//
// The window is opened with the tax code and name of the filing's header;
// with them it finds the company in the registry (by that name or the name
// the form row holds): the four "... in anagrafica" buttons copy the
// registry's seat, scope, name or VAT number into their panels. A seat,
// certified mail or name typed since the last question is offered back to
// the registry when the form is saved ("Variazione dati dell'impresa"):
// the questions come after every check of the save, and the registry row is
// written in the save's transaction, so a refused save changes nothing.
//
// The VAT number is only warned about ("Partita IVA non corretta!"), the
// seat's state, province and municipality stop the save; a refused save
// keeps the edits on screen.

#include "desktop/forms/aa_r_ta/ModuloR.h"

#include <QStringList>

class Frm_35_ModuloR_ModAtt : public ModuloR {
public:
    Frm_35_ModuloR_ModAtt();
    ~Frm_35_ModuloR_ModAtt() override;

    using FormModulo::OpenForm;
    void OpenForm(const ArgomentiApertura& argomenti) override;

    ui::ControlArray<ui::CommandButton> CmdAnagrafica{QStringLiteral("CmdAnagrafica")};

    // The company of the filing's header, and the name the form row held at
    // its last load.
    QString codiceFiscaleImpresa;
    QString denominazioneImpresa;
    QString denominazioneCaricata;
    // Typed since the last question about them.
    bool sedeModificata = false;
    bool pecModificata = false;
    bool denominazioneModificata = false;

    void CmdAnagrafica_Click(int Index);

protected:
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    void SolaLettura() override;
    bool ControlliSalvataggio() override;
    void ScrittureCollegate() override;
    void ScrittureCollegateConfermate() override;

private:
    void costruisciSchede();
    void costruisciComportamenti();
    // The registry row of the company: tax code and the header's name or
    // altroNome; the picker when several; 0 when none.
    long impresaInAnagrafica(const QString& altroNome);
    void domandeCopiaInAnagrafica();

    // The registry parts ("SEDE", "PEC", "DENOMINAZIONE") asked about for the
    // save in course, those it writes back, and the registry row they go to.
    QStringList partiChieste_;
    QStringList partiDaCopiare_;
    long impresaDaAggiornare_ = 0;
};
