#pragma once
// The document viewers: frm_202_Aiuto ("Aiuto") shows help pages, manuals
// and circulars and, opened without an address while a filing and one of its
// forms are current, validates that filing and shows its validation report;
// frm_206_GuidaC ("Guida alla compilazione") shows the compilation guide
// lib\GuidaC.htm, optionally at an anchor.
//
// Both are modeless and stay open until closed (opened from a modal window,
// they come above it and take input meanwhile); each reloads its page when it
// comes back to the front after its address or the current filing or form
// changed. HTML pages are shown in the window's HTML view at their anchor; a
// validation report (an XML file carrying an xml-stylesheet instruction) is
// rendered through its style sheet; a PDF document is handed to the
// desktop's PDF handler and does not enter the window. Closing a window
// releases it: the next OpenForm opens a new one.

#include "platform/ui/Ui.h"

#include <QPointer>

class VisualizzatoreDocumenti : public ui::Form {
public:
    // The address last asked for (a full path with an optional "#anchor").
    QString Indirizzo;

    ui::WebBrowser* WebBrowser1;
    ui::CommandButton* cmdAggiorna;  // "&Indietro": loads the address again
    ui::CommandButton* cmdStampa;
    ui::CommandButton* cmdChiudi;

    // The address shown by the last load ("" before the first).
    QString indirizzoCaricato() const { return caricato_; }

protected:
    VisualizzatoreDocumenti(const QString& nome, const QString& didascalia);

    // Shows the window on an address: a minimised window comes back to its
    // normal state; a PDF goes to the desktop's handler instead.
    void mostra(const QString& indirizzo);
    // Loads the page of Indirizzo (the windows' own steps first).
    virtual void CaricaDocumento() = 0;
    // Navigates to Indirizzo and records what was loaded.
    void Naviga();
    // Records Indirizzo and the current filing and form as loaded.
    void registraCaricamento();

private:
    void Form_Activate();
    void Form_Resize();
    void cmdStampa_Click();
    void ricaricaSeCambiato();
    // CaricaDocumento, never inside itself (see caricando_).
    void carica();

    QString didascalia_;
    QString caricato_;
    long praticaCaricata_ = 0;
    long moduloCaricato_ = 0;
    // A load is running: a window it opens (the validation's questions)
    // gives the activation back to this one as it closes, which must not
    // start the same load again inside it.
    bool caricando_ = false;
};

class frm_202_Aiuto : public VisualizzatoreDocumenti {
public:
    frm_202_Aiuto();

    // Indirizzo: "" (the report of the current filing, or the help index);
    // with ZelvoDiap a full path; otherwise under the program folder (root)
    // or under its help folder.
    void OpenForm(const QString& indirizzo, bool root, bool ZelvoDiap);

    // The window of the run, created on first use and again after a close.
    static frm_202_Aiuto& istanza();
    static frm_202_Aiuto* aperta();

protected:
    void CaricaDocumento() override;

private:
    // Validates the current filing and prepares its report; false when
    // nothing is to be shown (the window has closed).
    bool PreparaRapporto();
};

class frm_206_GuidaC : public VisualizzatoreDocumenti {
public:
    frm_206_GuidaC();

    // Indirizzo: "" (the guide from its start) or an anchor of the guide.
    void OpenForm(const QString& indirizzo);

    static frm_206_GuidaC& istanza();
    static frm_206_GuidaC* aperta();

protected:
    void CaricaDocumento() override;
};

namespace Visualizzatori {

// Inserts, before the report's root element, the instruction that names its
// style sheet: xml-stylesheet type="text/xsl" href="../lib/<foglio>.xsl",
// and saves the report over itself.
void CollegaFoglioDiStile(const QString& rapporto, const QString& foglio);

// The HTML of an XML file rendered through the style sheet its
// xml-stylesheet instruction names (relative to the file's folder); the
// file's text, escaped, when it names none or the sheet is missing.
QString RappresentaXml(const QString& percorso);

}  // namespace Visualizzatori
