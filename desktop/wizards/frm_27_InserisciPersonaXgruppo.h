#pragma once
// frm_27_InserisciPersonaXgruppo, the member dialog of the company-group
// wizard: the company exercising management and coordination over the
// filing's company (companies of the registry only, individual enterprises
// left out) and the control it exercises: the kind of declaration
// (TABELLA_GRP), the reference date, the kind of control (TABELLA_TCT) and a
// free description. It writes nothing.
//
//   dao::RecordsetPtr riga = frm_27_InserisciPersonaXgruppo::Openfrm_InserisciPersonaXGruppo(
//       IDPersona, nomePersona, TipoPersona, modificaPersona, myTipoSoggetto, myStatoControllo,
//       myDataRiferimento, myTipoControllo, myDescrizione);
//
// Modal. After "&Inserisci": IDPersona the company's IDImpresa, nomePersona
// its list text "<name> | <tax code>", TipoPersona "G", myTipoSoggetto
// "CONTROLLANTE [E]", myStatoControllo and myTipoControllo the chosen items
// ("<DESCRIPTION> [<code>]"), myDataRiferimento the date, myDescrizione the
// description in the program's text form, and the company's registry row.
// Cancelled or closed: IDPersona -1, the texts empty, the date as passed,
// no row. Only modificaPersona is read on entry (and kept, not used).
//
// "&Inserisci" stops at the first missing choice (company, kind of
// declaration, date, kind of control) and refuses a company whose registry
// row is gone or lacks its name, its seat state, or one of chamber and REA
// number without the other; the dialog then stays open, so the company can
// be completed through "&Anagrafica imprese".
//
// The code boxes: the kind of declaration takes letters and is looked up at
// every change; the kind of control takes digits and is looked up once two
// characters are typed (its codes have two). A code the table lacks shows
// "VALORE NON CORRETTO!" and empties the box; leaving a box that holds text
// while its list has no choice complains and returns the focus to it.

#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QDate>
#include <QString>

class frm_27_InserisciPersonaXgruppo : public ui::Form {
public:
    frm_27_InserisciPersonaXgruppo();

    static dao::RecordsetPtr Openfrm_InserisciPersonaXGruppo(long& IDPersona, QString& nomePersona,
                                                             QString& TipoPersona, bool& modificaPersona,
                                                             QString& myTipoSoggetto, QString& myStatoControllo,
                                                             QDate& myDataRiferimento, QString& myTipoControllo,
                                                             QString& myDescrizione);

    ui::Frame* Frame1;
    ui::ComboBox* cboTipoSoggetto;
    ui::ControlArray<ui::OptionButton> optPersona{QStringLiteral("optPersona")};
    ui::ComboBox* cboPersona;
    ui::CommandButton* cmdNuova;
    ui::TextBox* TxtStatoControllo;
    ui::ComboBox* cboStatoControllo;
    ui::TextBox* dtpDataRiferimento;
    ui::TextBox* TxtTipoControllo;
    ui::ComboBox* cboTipoControllo;
    ui::TextBox* txtDescrizione;
    ui::Label* lblNote;
    ui::CommandButton* cmdInserisci;
    ui::CommandButton* cmdAnnulla;

    // The companies of the registry; the one of key identificativo (> 0)
    // selected, none otherwise.
    void CaricaPersoneGiuridiche(long identificativo);

    void cmdInserisci_Click();
    void cmdNuova_Click();

private:
    void apri(bool modificaPersona);
    void OptPersona_Click(int index);
    void codice_Change(ui::TextBox& t, ui::ComboBox& c, const QString& tabella, const QString& ordine, int cifre);
    void codice_LostFocus(ui::TextBox& t, ui::ComboBox& c, const QString& messaggio);
    void avvisa(const QString& testo, ui::Control* fuoco);

    bool annullato_ = true;
    bool modificaPersona_ = false;
    long idPersona_ = -1;
    QString nome_, tipoSoggetto_, statoControllo_, tipoControllo_, descrizione_;
    QDate dataRiferimento_;
    dao::RecordsetPtr rsPersona_;
};
