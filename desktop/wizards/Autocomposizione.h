#pragma once
// Autocomposizione: a wizard, a FinestraScrittura whose pages are shown one
// at a time under the title label lblTitolo, with, in one row below them,
// left to right and in this tab order, cmdAnnulla "A&nnulla", cmdIndietro
// "<  &Indietro", cmdAvanti "A&vanti  >" and cmdFine "&Fine !".
//
// Pages. aggiungiPasso adds a page (a frame or picture box the wizard fills)
// and gives its step number, from 0; vaiAlPasso shows that page only, makes
// it passoCorrente and runs impostaPasso.
//
// Buttons:
// - "A&vanti  >": verificaPasso(passoCorrente), the step's checks with their
//   own boxes; on false the wizard stays on the step with every value kept;
//   otherwise it goes to passoSuccessivo(passoCorrente) (by default the next
//   step; a wizard that skips steps or resets a choice on arrival says so
//   there).
// - "<  &Indietro": no check; passoPrecedente(passoCorrente) (by default
//   the previous step); every value is kept.
// - "&Fine !": verificaPasso(passoCorrente), then the save, conferma of
//   FinestraScrittura titled "cmdFine": one transaction, questions before
//   it, errors after its rollback.
// - "A&nnulla": unloads the wizard; the closing question of
//   FinestraScrittura applies, and nothing is written.
// impostaPasso, by default: "<  &Indietro" disabled on the first step,
// "A&vanti  >" disabled on the last, "&Fine !" enabled on the last only. A
// wizard with other rules, or with a prompt per step, overrides it.
//
// mostraModale(passo) shows step passo and the wizard modally, centred, and
// returns once it is closed (in tests, through the scripted dialogs:
// dialogs->driveModal(name, driver)).
//
//   class frm_26_WizGruppiSocietari : public Autocomposizione {
//       frm_26_WizGruppiSocietari() : Autocomposizione(QStringLiteral("frm_26_WizGruppiSocietari")) {
//           for (ui::Frame* f : {fraTipo, fraPersone, fraRiepilogo}) aggiungiPasso(f);
//       }
//       bool verificaPasso(int passo) override { return passo != 1 || lsvPersone->itemCount() > 0; }
//       void scrivi(ScritturaUnica::Scrittura& s) override { ... }
//   };
//   frm_26_WizGruppiSocietari w; w.mostraModale(0);

#include "desktop/wizards/FinestraScrittura.h"

#include <QStackedLayout>

#include <vector>

class Autocomposizione : public FinestraScrittura {
public:
    explicit Autocomposizione(const QString& nome);

    ui::Label* lblTitolo;
    ui::CommandButton* cmdAnnulla;
    ui::CommandButton* cmdIndietro;
    ui::CommandButton* cmdAvanti;
    ui::CommandButton* cmdFine;

    int aggiungiPasso(QWidget* pagina);
    int passi() const { return static_cast<int>(pagine_.size()); }
    QWidget* pagina(int passo) const { return pagine_.at(static_cast<size_t>(passo)); }
    int passoCorrente() const { return passo_; }
    void vaiAlPasso(int passo);

    void mostraModale(int passo = 0);

    void cmdAvanti_Click();
    void cmdIndietro_Click();
    void cmdFine_Click();
    void cmdAnnulla_Click();

protected:
    virtual bool verificaPasso(int) { return true; }
    virtual int passoSuccessivo(int passo) { return passo + 1; }
    virtual int passoPrecedente(int passo) { return passo - 1; }
    virtual void impostaPasso();

private:
    QStackedLayout* pile_;
    std::vector<QWidget*> pagine_;
    int passo_ = -1;
};
