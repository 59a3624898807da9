#pragma once
// Fixtures of the library's tests: a database with a filing, its form tree
// and form tables, and a window with a bound control of every kind.

#include "automation/binding/clsInfoControl.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

#include <QString>

namespace prova {

// The form table, its child table and their link column; the highlight colour
// of a required field left empty.
inline const QString T = QStringLiteral("MODULO_PROVA");
inline const QString F = QStringLiteral("FIGLIO_PROVA");
inline const QString ID = QStringLiteral("IDModulo");
inline constexpr long kGiallo = 0x00FFFF;

// PRATICHE, MODULI_X_PRATICHE, the form table MODULO_PROVA and its child rows
// FIGLIO_PROVA (own key IDFiglio, link IDModulo),
// and the panel and mark tables of the library, with filing 7 ("ABCD1234",
// state 30).
QString schema();

struct Database : support::FreshDatabase {
    Database() : support::FreshDatabase(schema()) {}
    // The value of one column of the row whose key column equals key.
    vb::Variant valore(const QString& tabella, const QString& colonna, const QString& chiave, long valoreChiave);
    long conta(const QString& tabella);
    int statoPratica(long id = 7);
};

// A window with, inside the frame fraDati: text boxes txt(0) to txt(3), an
// editable combo cmbLibera, a drop-down list cmbLista (ALFA, BETA), a data
// combo dbc (codes "A", "B"), a date picker dtp, a check box chk, an option
// opt, a label lbl, a frame fraInterno holding the date picker dtpInterno,
// and a picture box pic holding the text box txtInPic; on the window a tab
// control SSTab1 with three tabs and an image list ImageList1 of two pictures.
class Finestra : public ui::Form {
public:
    Finestra();
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::Frame* fraDati;
    ui::ComboBox* cmbLibera;
    ui::ComboBox* cmbLista;
    ui::DBCombo* dbc;
    ui::DTPicker* dtp;
    ui::CheckBox* chk;
    ui::OptionButton* opt;
    ui::Label* lbl;
    ui::Frame* fraInterno;
    ui::DTPicker* dtpInterno;
    ui::PictureBox* pic;
    ui::TextBox* txtInPic;
    ui::SSTab* SSTab1;
    ui::ImageList* ImageList1;
};

// A descriptor of one bound control.
newZelvoDll3::clsInfoControlPtr info(ui::Control* c, const QString& tabella, const QString& campo,
                                     bool obbligatorio = false, bool migliaia = false, bool imf = false,
                                     int coordY = 0);

}  // namespace prova
