#pragma once
// What the S3, S6, INT S and UL windows share: rows of captioned controls for
// their pages, the code fields (a code box paired with the combo of a code
// table) declared as one table each, the company picker of the registry,
// and the deed panel B ("Estremi dell'atto", panel 66): a grid of G_ATTI rows
// with a detail frame under it, built once and given the control indices,
// the column order and the titles of each window.

#include "desktop/framework/ComportamentiControlli.h"
#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

namespace societari {

// Rows of a grid layout: a caption in column 0, then the controls side by
// side, the last one taking the rest of the row.
class Righe {
public:
    Righe(QWidget* w, ui::ControlArray<ui::Label>& lbl, int& nLbl);
    Righe& riga(const QString& didascalia, std::initializer_list<QWidget*> controlli);
    // A widget across the whole row.
    Righe& intera(QWidget* w);
    QGridLayout* layout() const { return g_; }

private:
    QGridLayout* g_;
    ui::ControlArray<ui::Label>& lbl_;
    int& nLbl_;
    int r_ = 0;
};

// A box for a short code: its width follows the code's length.
ui::TextBox* casellaCodice(QWidget* genitore, int caratteri, const QString& nome = QString());
// The combo of a code box.
ui::ComboBox* comboCodice(QWidget* genitore, const QString& nome = QString());
// A hidden box holding a bound value.
ui::TextBox* nascosta(QWidget* genitore, const QString& nome = QString());

// One code field as its window declares it: the look-up lengths (quiet and
// with "VALORE NON CORRETTO!"), the key filter, the check when the box is
// left (no message: no check) and the grid whose row the box edits.
struct VoceCodice {
    ui::TextBox* codice;
    ui::ComboBox* combo;
    const char* tabella;
    bool rigaVuota;
    int quietoDa, quietoA, strettoDa;
    FiltroTasti filtro;
    const char* messaggio;
    QString titolo;
    bool segnalaCorto, segnalaVuotoScelto;
    int griglia;
};
void aggiungiCampiCodice(std::vector<CampoCodice>& campi, std::initializer_list<VoceCodice> voci);

// Fills a company combo from the registry (ANAGRAFICA_IMPRESE by name, the
// company key as item data) and selects the company of key idImpresa, or,
// with no key, the last one named denominazione; its click follows.
void CaricaComboImprese(ui::ComboBox& combo, long idImpresa, const QString& denominazione);

// The pictures of the share trees, by key: "pacchetto", "personafisica",
// "personafisicaM", "personafisicaF", "personagiuridica", "personagiuridica1",
// "address", "email".
void caricaImmaginiAlberi(ui::ImageList& lista);

// What the tree loaders read of a row: a column as text (Null as ""), the
// description of a code in a code table (mancante when the table lacks it),
// and an amount of integer and decimal parts written as the workstation
// writes it ("5.000,00"; cifre decimals). A parameter-bound read.
QString testoCampo(dao::Recordset& rs, const char* campo);
QString descrizioneCodice(const QString& tabella, const QString& codice, const QString& mancante);
QString importo(const QString& interi, const QString& decimali, int cifre);

// The deed panel of a window.
class PannelloAtti {
public:
    struct Configurazione {
        QString campoPadre;                 // "IDMODULO_S3"
        int dataAtto, dataRegistrazione;    // indices in Dtp
        int repertorio, registrazione;      // indices in txt
        int allegato;                       // the hidden attachment box, in txt
        int si, no;                         // the attachment options, in the options' array
        QString siDidascalia;               // "Si" or "Sì"
        QString etichettaAllegato;
        bool allegatoPrimaDellUfficio;      // grid columns: attachment before the office
        // Grid columns: the office, the registration's number and date, the
        // attachment last (allegatoPrimaDellUfficio then unused).
        bool registrazionePrimaDellAllegato = false;
        QStringList titoli;                 // the nine titles, key first
        QStringList obbligatori;            // columns saved even while hidden or disabled
        bool formaAttoRigaVuota;
        const char* messaggioFormaAtto;     // "" : no check when the box is left
        // The key filter of the form-of-deed box (unset: any character where
        // its list starts with an empty item, letters otherwise).
        std::optional<FiltroTasti> filtroFormaAtto;
        // A query of the deed codes the form admits ("": every code of TABELLA_ATT).
        QString queryAtti;
    };

    // Builds the grid Grid(0), the detail frame Fra(1) and its controls in
    // genitore; the row buttons are the window's (added, delete, confirm, cancel).
    PannelloAtti(QWidget* genitore, const Configurazione& c, ui::ControlArray<ui::FlexGrid>& Grid,
                 ui::ControlArray<ui::Frame>& Fra, ui::ControlArray<ui::TextBox>& txt,
                 ui::ControlArray<ui::TextBox>& Dtp, ui::ControlArray<ui::OptionButton>& opzioni,
                 ui::ControlArray<ui::Label>& lbl, int& nLbl);

    // The panel's tables for the window: its grid panel (panel 66), its three
    // code fields, the hidden attachment box behind its options. The window
    // sets the buttons of the grid panel.
    PannelloGriglia griglia(const PulsantiGriglia& pulsanti) const;
    void campiCodice(std::vector<CampoCodice>& campi, int indiceGriglia) const;
    ValoreNascosto allegato() const;
    // The date boxes and the text boxes of the detail, for their behaviours.
    std::vector<ui::TextBox*> date() const { return {dataAtto, dataRegistrazione}; }
    std::vector<ui::TextBox*> testi() const { return {repertorio, registrazione}; }

    QWidget* contenitore;  // the grid and the detail, for the window's layout
    ui::FlexGrid* grid;
    ui::Frame* dettaglio;
    QHBoxLayout* pulsantiRiga;  // where the window puts its row buttons
    ui::TextBox *txtFormaAtto, *txtCodAtto, *txtCodUffReg;
    ui::ComboBox *CmbFormaAtto, *CmbCodAtto, *CmbUffReg;
    ui::TextBox *dataAtto, *dataRegistrazione, *repertorio, *registrazione, *allegatoNascosto;
    ui::OptionButton *si, *no;

private:
    Configurazione c_;
};

}  // namespace societari
