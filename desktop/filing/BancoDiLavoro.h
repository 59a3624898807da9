#pragma once
// BancoDiLavoro: what the workbench's dialogs, the new-filing wizard and the
// joins of the output ask of the open workbench. The workbench window
// (frm_4_GruppoModelliPratiche) implements it; they include this header and
// never the window's, so the window alone includes theirs.

#include "desktop/filing/PuntiDiIngressoPratica.h"

#include <QString>

namespace ui {
class Form;
}

class BancoDiLavoro {
public:
    // The workbench as a window (to bring it to the front).
    virtual ui::Form& finestra() = 0;

    // The node chosen in the tree of forms: its text, its key, and whether it
    // is another form's than the base form's.
    virtual QString testoNodoScelto() const = 0;
    virtual QString chiaveNodoScelto() const = 0;
    virtual bool nodoSceltoFiglio() const = 0;
    // Rebuilds the tree of forms from the filing's rows.
    virtual bool CreaAlbero() = 0;

    // The header's tax code, and the seat's chamber and REA number as the
    // header shows them.
    virtual QString codiceFiscaleIntestazione() const = 0;
    virtual QString cameraSede() const = 0;
    virtual QString reaSede() const = 0;
    // Shows a chamber and a REA number in the header.
    virtual void mostraSede(const QString& camera, const QString& rea) = 0;

    // The filing was worked on: the program version is stamped on it when
    // the workbench next reloads.
    virtual void segnalaLavoro() = 0;
    // The folder of the produced filing, which the output state and its
    // buttons read next.
    virtual void impostaCartellaPratica(const QString& cartella) = 0;

protected:
    ~BancoDiLavoro() = default;
};

// The loaded workbench, or nullptr.
BancoDiLavoro* bancoAperto();
// Opens the workbench of the run (a new one when none is loaded) on the filing.
void apriBancoDiLavoro(const PraticaPtr& pratica);
