#pragma once
// FormModuloSE: what the windows of form SE (a secondary office of the
// filing's company; form code "F", one MODULO_SE row, key IDModuloSE) share,
// on the form-window skeleton's older variant (no panel states, no
// immediate validation, grid rows deleted at once). A window of one kind
// derives from it, lays out its tabs and declares its tables.
//
// - Code lists: data-bound combos cmb(i) over a code table, bound to CODICE,
//   showing the description or "DESCRIPTION [CODE]" (Elenco); filled from
//   the open database when the window loads. Typed codes choose a row
//   (codiceDigitabile: n characters typed in a row select the row with that
//   code, the next character starts a new code); Delete or Space empties a
//   combo.
// - Addresses, declared to the skeleton (BloccoIndirizzo, indirizzo): a
//   state combo with its province, which is enabled with its "Ce&rca" only
//   while the state is "I" (Italy) and emptied by any other state, also
//   while loading; the bound list reads the state first, so a stored
//   province shows again.
// - Act pairs: txtFormaAtto / CmbFormaAtto over TABELLA_FAT (looked up from
//   the first character) and txtCodAtto / CmbCodAtto over TABELLA_ATT (from
//   the third); a code the table lacks is reported and empties the code and
//   its description box (txtFormaAttodesc, txtCodAttoDesc).
// - Municipality searches: "Ce&rca" cmd_Cerca(i), and leaving a
//   municipality box whose name was changed, run the search of its address
//   (for an address in Italy).
// - Grid panels: acts, rolls and licences; the rolls and licences hold at
//   most 2 rows ("Non si possono aggiungere ulteriori occorrenze.").
// - "&Applica": free texts normalised; a pending act checked (notary's seat,
//   registry office, notary's tax code) and written; the pending rolls and
//   licences written; the window's places checked (VerificaComune); then the
//   form row. A refusal sets salvataggioRifiutato and keeps the window open
//   when the save came from the closing question. A refused write of the
//   form row shows "Salvataggio non completato correttamente!" and keeps
//   what the user typed on screen (the window stays open).

#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QString>

#include <vector>

class FormModuloSE : public FormModulo {
public:
    ~FormModuloSE() override;

    ui::SSTab* SSTab1 = nullptr;
    ui::SSTab* SSTab2 = nullptr;
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::DBCombo> cmb{QStringLiteral("cmb")};
    ui::ControlArray<ui::DTPicker> dtp{QStringLiteral("dtp")};
    ui::ControlArray<ui::CheckBox> chk{QStringLiteral("chk")};
    ui::ControlArray<ui::OptionButton> opt{QStringLiteral("opt")};
    ui::ControlArray<ui::Frame> fra{QStringLiteral("fra")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::FlexGrid> grid;
    ui::ControlArray<ui::CommandButton> cmd_Cerca{QStringLiteral("cmd_Cerca")};
    ui::ComboBox* CmbFormaAtto = nullptr;
    ui::ComboBox* CmbCodAtto = nullptr;
    ui::TextBox* txtFormaAtto = nullptr;
    ui::TextBox* txtCodAtto = nullptr;
    ui::TextBox* txtFormaAttodesc = nullptr;
    ui::TextBox* txtCodAttoDesc = nullptr;

    // The last save stopped at a check.
    bool salvataggioRifiutato = false;
    // The characters typed into the focused data combo.
    QString codiceDigitato;

    // "&Applica": true when the form row was written.
    bool Salva();

    // A grid panel's four buttons: the acts' (cmd_B_, cmd_4_), the rolls'
    // (cmd_A7_, cmd_B6_) and the licences' (cmd_A8_, cmd_B7_).
    struct Pulsanti {
        ui::CommandButton *aggiungi = nullptr, *cancella = nullptr, *annulla = nullptr, *salva = nullptr;
    };
    // The indices of the acts detail's controls: dtp, txt, cmb and cmd_Cerca.
    struct IndiciAtti {
        int dataAtto, repertorio, notaio, codiceFiscale, comuneNotaio, provinciaNotaio, cercaNotaio;
        int dataRegistrazione, registrazione, comuneUfficio, provinciaUfficio, cercaUfficio;
    };
    Pulsanti pulsantiAtti, pulsantiAlbi, pulsantiLicenze;

protected:
    // didascalia: the window's caption; tipo: the form's kind (1, 2, 3);
    // griglie: the name of the window's grid array.
    FormModuloSE(const QString& nome, const QString& didascalia, int tipo,
                 const QString& griglie = QStringLiteral("grid"));

    // The list a data combo shows: the rows of a code table, ordered by
    // description, showing it alone or followed by " [CODE]".
    struct Elenco {
        const char* tabella;
        bool conCodice = false;
    };
    ui::DBCombo* combo(int i, QWidget* genitore, Elenco elenco);
    // A DTPicker that may stay empty.
    ui::DTPicker* data(int i, QWidget* genitore);
    ui::TextBox* casella(int i, QWidget* genitore, int larghezza = 0);
    // A panel's title in bold; a command button named nome.
    static ui::Label* titolo(QWidget* genitore, const char* testo);
    static ui::CommandButton* pulsante(QWidget* genitore, const char* nome, const char* didascalia);

    // The form row's binding list, in its order of reading and writing; the
    // key box chiave gets the form row's key.
    struct Legame {
        ui::Control* controllo;
        const char* colonna;
        int riquadro;
    };
    void legaModulo(ui::TextBox& chiave, std::initializer_list<Legame> legami);
    // The window's outer tab strip (named nome, with its captions) above the
    // command bar, and the hidden key box txt(chiave).
    void strisciaSchede(const char* nome, std::initializer_list<const char*> schede, int chiave);
    // Typed codes of n characters choose the row of a data combo.
    void codiceDigitabile(int i, int n);
    // An address: "Ce&rca" cmd_Cerca(cerca), the municipality txt(comune),
    // the province cmb(provincia), the postcode cap and the state cmb(stato)
    // (-1: none, an address in Italy). Its place is checked by the window's
    // own checks (luoghi, controlloAtto).
    void indirizzo(int cerca, int comune, int provincia, ui::TextBox* cap = nullptr, int stato = -1);
    // The act pairs inside the acts detail, the acts being grid panel `griglia`.
    void coppieAtto(QWidget* genitore, int griglia);

    // The checks of a save, declared by the window.
    struct ControlloAtto {
        int provinciaNotaio = 0, comuneNotaio = 0;    // cmb, txt
        int provinciaUfficio = 0, comuneUfficio = 0;  // cmb, txt
        int codiceFiscale = 0;                        // txt
        int scheda = 1;                               // the acts tab of SSTab1
    };
    struct Luogo {
        int stato = -1;  // cmb; -1 none (Italy)
        int provincia = 0, comune = 0;
        int scheda = 0;  // the tab of SSTab1 that names the panel
    };
    ControlloAtto controlloAtto;
    std::vector<Luogo> luoghi;
    std::vector<ui::TextBox*> daNormalizzare;
    // A further check after the places (false stops the save).
    virtual bool ControlliPropri() { return true; }

    // Tab locks: every tab of both strips but the ones in front disabled
    // (BloccaSchede), or all enabled again (SbloccaSchede). A window that
    // locks names the grid panels whose row selection and whose "A&ggiungi"
    // lock; Cancella unlocks (on a data row, or always), so do "A&nnulla" and
    // a save that writes a pending row.
    struct Blocchi {
        std::vector<int> selezione, aggiungi;
        bool cancellaSempre = false;
    };
    Blocchi blocchi;
    void BloccaSchede();
    void SbloccaSchede();

    // ---- Pages and grid panels the windows share (PagineSE.cpp) ----------------
    // Panel A on page p: the REA number txt(0) and the chamber cmb(0), in fra(cornice).
    void riquadroIscrizione(QWidget* p, int cornice, const char* titolo);
    // The present location on page p, in fra(cornice): state cmb(5), province
    // cmb(6), municipality txt(16) with cmd_Cerca(1), txt(14), txt(13), txt(12), txt(15).
    void riquadroUbicazione(QWidget* p, int cornice);
    // Tab scheda of SSTab1: the acts grid grid(0) with its buttons (named
    // prefisso + "Aggiungi", "Cancella", "Annulla", "Salva") and the detail fra(1).
    void schedaAtti(int scheda, const char* titolo, const char* prefisso, const IndiciAtti& i);
    // Tab scheda of SSTab2: the rolls (grid(1), fra(3)) or the licences
    // (grid(2), fra(4)), with the date picker dtp(data) of a row and, when
    // decorrenza >= 0, the effective date dtp(decorrenza) above the grid.
    void paginaAlbi(int scheda, const char* prefisso, int data, int decorrenza);
    void paginaLicenze(int scheda, const char* prefisso, int data, int decorrenza);
    // The notice of start of activity (dtp(6), cmb(13)) and the retail trade
    // (dtp(7), txt(22), cmb(14)) on page p, in fra(5) and fra(6).
    void riquadriTitoli(QWidget* p, const char* denuncia, const char* dettaglio, const char* superficie);
    // The grid panels, in the order acts, rolls, licences; every row carries
    // the form row's key through chiave.
    void pannelloAtti(const IndiciAtti& i, ui::TextBox* chiave);
    void pannelloAlbi(int riquadro, int data, ui::TextBox* chiave);
    void pannelloLicenze(int riquadro, int data, ui::TextBox* chiave);
    // The captions' numbering of the window's pages.
    int nLbl = 0;

    void RiempiCombo() override;
    bool ControlliSalvataggio() override;
    bool SalvaPerChiusura() override { return Salva(); }
    void DopoCaricamento() override;
    void AnnullaModifiche() override;

private:
    void codiceAttoCambiato(CampoCodice& campo, ui::TextBox* descrizione);

    std::vector<std::pair<int, Elenco>> elenchi_;
    void aggiungiPannello(PannelloGriglia p, int riquadro, int g, int dettaglio, const Pulsanti& b,
                          ui::TextBox* chiave, bool dueRighe);
    Pulsanti paginaGriglia(int scheda, const char* prefisso, int griglia, int dettaglio, int decorrenza,
                           QWidget*& cornice);

    std::vector<int> dueRighe_;  // the panels (index in griglie) of at most 2 rows
    bool controlliSuperati_ = false;
    bool limitiCollegati_ = false;
};
