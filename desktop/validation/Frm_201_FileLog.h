#pragma once
// The validation report viewer, modal, "Rapporto di validazione della pratica
// " + the current filing's code: the report file (stato().percorsoRapporto)
// rendered by the style sheet of the full report (LIB\tutto.xsl) or of the
// errors and warnings only (LIB\errori.xsl; "tuttopirel"/"erroripirel" under
// the sibling edition), a button to switch between them, "&Stampa" (through
// the printer service), "&Avanti >" (offered when going on is allowed and the
// outcome is OK or warnings) and "&Chiudi". A correct validation opens on the
// full report without the switch; one with warnings or errors on the errors.
// Without both style sheets the bare report is shown. The report file is
// read, never rewritten.

#include "automation/model/EsitoValidazione.h"
#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class Label;
class WebBrowser;
}  // namespace ui

class Frm_201_FileLog : public ui::Form {
public:
    Frm_201_FileLog();

    // The go-on flag when the window closes: True after "&Avanti >", False
    // after "&Chiudi", the initial flag (procedi for OK and warnings, else
    // False) when closed otherwise.
    static bool OpenForm(const newZelvoDll3::EsitoValidazione& esito, bool procedi);

    // True: the next view built is the full report.
    bool visualizza_log_tutto = true;

    ui::WebBrowser* WebBrowser1;
    ui::Label* lbl;
    ui::CommandButton* cmdAltroFile;
    ui::CommandButton* cmdStampa;
    ui::CommandButton* cmdAvanti;
    ui::CommandButton* cmdChiudi;

    // The HTML of the view shown last ("" before the first).
    const QString& htmlMostrato() const { return html_; }

private:
    void Form_Load();
    void cmdAltroFile_Click();
    void cmdStampa_Click();
    // The style sheet of a view: program folder + "\lib\" + name + edition + ".xsl".
    static QString foglioStile(const QString& nome);

    int tipoEsito_ = 0;  // 0 correct, 1 warnings, 2 errors
    bool procedi_ = false;
    QString html_;
};
