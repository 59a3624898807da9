#pragma once
// frm_101_InfoWEB, "(101) Informazioni...": the versions in use (program,
// main database, data-file specifications, the split registry and lookup
// archives, the address library) and the path of the open main database.
// Shown modally; it reads and changes nothing else. A version table that
// cannot be read leaves its line as it was ("--" for the archives).

#include "platform/ui/Ui.h"

class frm_101_InfoWEB : public ui::Form {
public:
    frm_101_InfoWEB();

    ui::Image* Image1;
    ui::Label* lblVersione;
    ui::Label* lInfoVersioneSW;
    ui::Label* lInfoVersioneDB;
    ui::Label* lblSpecZelvo;
    ui::Label* lblVerDBAnagrafiche;
    ui::Label* lblVerDBLKP;
    ui::Label* lblPluginNormVer;
    ui::Label* LblPathDatabase;
    ui::CommandButton* cmdNovita;
    ui::CommandButton* cmdChiudi;
    ui::WebBrowser* LNovita;

private:
    void Form_Load();
    void cmdNovita_Click();
};

// The program's picture of the edition (drawn for this edition; the sibling
// edition's from the program folder's lib\images), at the given size in pixels.
QPixmap ImmagineEdizione(const QSize& dimensione);
