#pragma once
// Fixture of the INT P windows' tests.
//
// One database like the shipped one for the whole run (built from the schema
// scripts and the field tables). Each case runs inside a transaction that is
// rolled back at its end; before it the filing rows are written again:
// - filing 1 "PROVAP", company ROSSI SRL (legal form SR), whose base form is
//   S1 row 1; its INT P is row 10 of MODULO_INTP (empty), a form of the kind
//   the case opens it with, under the S1 or as a sub-form (its key then in
//   ID_SottoModulo), with the panel states of a new form and every panel
//   ticked to compile;
// - the registry persons 1 ROSSI MARIO and 2 VERDI GIUSEPPE, with their
//   addresses, and the registry company 2 BIANCHI SPA;
// - the program-wide values pointing at filing 1 and the INT P row.
// The rest (scratch program folder, main window, scripted boxes, the
// helpers that type and read rows) is the form-window fixture's.

#include "desktop/forms/intp/FinestraIntP.h"
#include "desktop/framework/FormModulo.h"
#include "core/common/Globali.h"
#include "tests/support/FinestraModuloTest.h"

#include <functional>
#include <memory>
#include <ostream>

namespace provaintp {

constexpr long kIdIntP = 10;

// The valid tax codes of the registry's persons and company.
inline const QString kCfRossi = QStringLiteral("RSSMRA80A01H501U");
inline const QString kCfVerdi = QStringLiteral("VRDGPP75C15H501P");
inline const QString kCfBianchi = QStringLiteral("11111111115");

class BaseIntP;

// A section's case of the parameterised row tests: the section, its tab, the
// table and column read back, the value expected there, the detail's filling
// (the fixture and the window shown).
template <class Prova, class Finestra>
struct SezioneProva {
    const char* sezione;
    int scheda;
    const char* tabella;
    const char* colonna;
    const char* atteso;
    std::function<void(Prova&, Finestra&)> riempi;
};

template <class Prova, class Finestra>
void PrintTo(const SezioneProva<Prova, Finestra>& s, std::ostream* os) {
    *os << s.sezione;
}

// A code of the wrong length typed into a box, one of the form row or of a row
// just added with its section's Aggiungi (sezione), on its tab (scheda).
struct CodiceErrato {
    const char* casella;
    const char* sezione;  // nullptr: a field of the form row
    int scheda;
    const char* digitato;
    const char* messaggio;
    const char* titolo;
    int icona;
};

inline void PrintTo(const CodiceErrato& c, std::ostream* os) { *os << c.casella; }

class BaseIntP : public testsupport::FinestraModuloTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The INT P row of kind tipo: under the base form, or as a sub-form of it.
    void prepara(int tipo, bool sottoModulo = false);

    // A click on a check box's or option button's box.
    void clicca(QWidget* w);
    // A click on a button, which the user must see and be able to press.
    void premi(ui::CommandButton* b);
    // The user chooses the item of a combo shown with that text.
    void scegli(ui::ComboBox& c, const QString& voce);
    // The control of that name of the window shown.
    ui::Control& controllo(const QString& nome);

    // Opens the window of the form of kind tipo as the workbench does.
    template <class F>
    F& mostra(int tipo, bool sottoModulo = false) {
        prepara(tipo, sottoModulo);
        return riapri<F>();
    }
    // Opens the window again on the form already there.
    template <class F>
    F& riapri() {
        globali().idModuloCorrente = kIdIntP;
        auto f = std::make_unique<F>();
        F& r = *f;
        finestra = f.get();
        posseduta_ = std::move(f);
        r.OpenForm();
        return r;
    }
    // Closes the window shown without its closing question.
    void chiudi();
    // Removes the INT P's filing row and panel states (the next case of a
    // loop prepares them afresh).
    void dimentica();

    // The rows of the table that belong to the form row.
    long righe(const QString& tabella, const QString& condizione = QString());
    // The place of a grid panel in the window's list (-1: not there).
    static int indice(const FinestraIntP& f, const PannelloGriglia& pannello);
    // Marks the grid's first row deleted through its Cancella.
    void cancellaPrima(FinestraIntP& f, PannelloGriglia& pannello);
    // A section's row as the user keeps it on its tab of schede: added and
    // given up (nothing written), added and stored (its column read back,
    // no choice left in the detail then nor for the next row), deleted and
    // brought back by "A&nnulla", deleted and saved.
    template <class Prova, class Finestra>
    void righeSezione(const SezioneProva<Prova, Finestra>& c, Prova& prova, Finestra& f, ui::SSTab& schede);

    // The code typed as the user types it: told with its message, title and
    // icon, and the box emptied. aggiungi gives the Aggiungi of a section.
    void codiceErrato(const CodiceErrato& c, ui::SSTab& schede, const std::function<ui::CommandButton*(const char*)>& aggiungi);

    // The window shown.
    ui::Form* finestra = nullptr;

private:
    std::unique_ptr<ui::Form> posseduta_;
};

// The options of a section's detail still chosen ("Opt(10) Opt(24)"): none
// once a row is stored and when a new one starts.
inline std::string sceltaRimasta(ui::Form& f, const PannelloGriglia& pannello) {
    QStringList scelte;
    for (ui::Control* c : f.controls())
        if (auto* o = dynamic_cast<ui::OptionButton*>(c); o && o->value() && pannello.dettaglio->widget()->isAncestorOf(o))
            scelte << c->name() + QLatin1Char('(') + QString::number(c->index()) + QLatin1Char(')');
    return scelte.join(QLatin1Char(' ')).toStdString();
}

template <class Prova, class Finestra>
void BaseIntP::righeSezione(const SezioneProva<Prova, Finestra>& c, Prova& prova, Finestra& f, ui::SSTab& schede) {
    PannelloGriglia& pannello = *f.pannello(QString::fromLatin1(c.sezione));
    const QString tabella = QString::fromLatin1(c.tabella);
    schede.setTab(c.scheda);

    premi(pannello.pulsanti.Aggiungi);
    EXPECT_FALSE(pannello.griglia->enabled()) << "the grid waits for the new row";
    c.riempi(prova, f);
    premi(pannello.pulsanti.Annulla);
    EXPECT_EQ(righe(tabella), 0);

    premi(pannello.pulsanti.Aggiungi);
    c.riempi(prova, f);
    premi(pannello.pulsanti.Salva);
    ASSERT_EQ(righe(tabella), 1);
    EXPECT_EQ(testo(QStringLiteral("SELECT ") + QString::fromLatin1(c.colonna) + QStringLiteral(" FROM ") + tabella +
                    QStringLiteral(" WHERE IDMODULO_INTP = 10"))
                  .toStdString(),
              c.atteso);
    ASSERT_EQ(pannello.griglia->rows(), 2);
    EXPECT_EQ(sceltaRimasta(f, pannello), "") << "the stored row's choices leave the detail";
    premi(pannello.pulsanti.Aggiungi);
    EXPECT_EQ(sceltaRimasta(f, pannello), "") << "a new row starts without a choice";
    premi(pannello.pulsanti.Annulla);

    cancellaPrima(f, pannello);
    EXPECT_EQ(righe(tabella), 1) << "only queued";
    premi(f.cmd_Annulla);
    EXPECT_EQ(righe(tabella), 1);
    cancellaPrima(f, pannello);
    premi(f.cmd_Salva);
    EXPECT_EQ(righe(tabella), 0);
    EXPECT_FALSE(f.datiModificati);
}

}  // namespace provaintp
