#pragma once
// GUI: the binding class. It moves the data of a form window between its bound
// controls and their table rows, empties and enables controls and panels,
// finds controls by name, and marks mandatory and invalid fields. It keeps
// nothing between calls: every member works on its arguments only.
//
// Arguments. A binding list is the window's descriptors (clsInfoControl) in
// the order it built them. Databases are open DAO databases, shared and never
// closed here. Object arguments are checked first: a wrong kind shows a
// critical box titled with the member's name ("'formPadre' deve essere un
// Form", "'contenitore' deve essere un Control", "'controllo' deve essere un
// Control", "'myMDIForm' deve essere un Form") and the member does nothing
// else. Table and column names come from the descriptors; values are bound
// as parameters; condizione is the program's own SQL condition text.
//
// Control kinds by the upper case of their type name: TEXTBOX, COMBOBOX,
// DBCOMBO, DTPICKER, CHECKBOX, OPTIONBUTTON (see Adattatori.h) and, for the
// clearing members, FRAME. Colours: an enabled input control shows window
// background, a disabled one (and every check box and option button) button
// face; any other back colour is a mark (yellow for a validation finding) and
// survives enabling and disabling.
//
// Salva(list, db, workstation, profile, filing, key column, key, condition)
// writes the value of every descriptor whose control exists and is
// Obbligatorio or both Visible and Enabled, table by table as the list moves
// (descriptors of one table lie next to each other; a table met again is
// opened again). Each table's row is the one whose key column equals the key
// (plus the condition); key 0 adds a row whose key is the table's largest key
// plus one, drawn once from the first table and used for the later ones,
// which must already hold a row under it. Values by column type: Integer and
// Long take a number or Null (a non-empty non-number makes the result False,
// without a message); Text takes Null for "", the text in capitals unless
// campoIMF; Date takes Null for "", or a date ("Valore data errato!" for a
// text that is no date: Null written and the control emptied); Boolean and
// Memo the value unchanged; other column types and control kinds are refused
// with a box and skipped. More than one row under the key shows "Trovato più
// di un record nella tabella T!", updates the first row and returns False.
// A descriptor without a table name fails like a table the database lacks.
// The whole save, the filing's state 20 included (asked through Pratica, whose
// transition rule applies), is one transaction of the default workspace: a
// run-time error rolls back every table, shows the error's description with
// the table and column in hand, and returns False. No box waits while the
// transaction is open: the save's messages (and the emptying of a control
// whose date was refused) come after the commit or the rollback, the state's
// own failure text last, under "Aggiornamento stato pratica". In network
// mode the save is made under the filing's lock (dati::Transazione): a
// filing held by another workstation or lost to one, a lock wait that
// failed, a link lost or a wait given up (dati::erroreDiRete) roll back and
// reach the caller as the error, without a box here.
//
// Leggi(list, db, filing, key column, key, attiva, program folder, condition)
// fills the controls from the rows under the key (a Null column shows as an
// empty control: a date picker without a date, an unchosen option) (one query per run of
// descriptors of one table; False at once when a table has no row; "Trovati N
// records!" for more than one, then the first is used). With attiva each
// control is marked from the filing's validation report
// EsitiValidazione\<codiceZelvo>.xml under the program folder: yellow with a
// tool tip naming the finding, or its normal colour and no tool tip when the
// report records none (codes and tool tips: SegnaliValidazione.h). Errors
// reach the caller.
//
// SegnaleValidazioneEstesa(code) gives the explanation of a code from the
// library's LIB\help.xsl (an xsl:if whose test is "@errore='code'") and then
// turns the caller's code into "P"; "" and the code unchanged when there is
// none.
//
// EvidenziaCampiObbligatori marks, from the table ctr, the tabs (picture 2 of
// the main window's ImageList1) and the controls (red bold text) that the
// form's model, attachment kind and base model list; ImpostaMaxLength sets
// text boxes' MaxLength from the descriptor's maxlenght or the column's
// definition (text: its size, plus a third with thousands formatting; date:
// 10; a whole number: the digits that always fit it, 9 for a Long, 4 for an
// Integer, 2 for a Byte, so that a longer number is refused as it is typed
// instead of failing the save with an overflow).
//
// SvuotaControlliFigli, SvuotaControllo, AbilitaDisabilitaControllo,
// AssegnaControllo act on controls; GestisciRiquadro runs "S" (clear, after
// asking), "A" (enable) or "D" (disable) over the controls that Ctr_Riquadri
// lists for a panel, passing over a row whose control cannot be handled.

#include "automation/binding/Riferimento.h"
#include "automation/binding/clsInfoControl.h"
#include "platform/dao/Dao.h"

#include <QString>

namespace xml {
class Node;
}

namespace newZelvoDll3 {

class AdattatoreControllo;

class GUI {
public:
    void SvuotaControlliFigli(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore);
    void SvuotaControllo(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore);
    void GestisciRiquadro(RiferimentoOggetto FormPadre, const dao::DatabasePtr& dbZelvo, const QString& coordX,
                          int coordY, int TipoMod, const QString& operazione);
    void AbilitaDisabilitaControllo(RiferimentoOggetto controllo, bool abilita);
    // The control of that name ("txt(3)" for an element of an array), or
    // nullptr for a blank name; a name the window lacks raises 730 (340 for a
    // missing element), a non-numeric index 13.
    ui::Control* AssegnaControllo(const QString& nomeControllo, RiferimentoOggetto FormPadre);
    bool Salva(const ListaInfoControl& myInfoCTR, const dao::DatabasePtr& dbZelvo, const QString& IDPostazione,
               const QString& iniFile, long IDPratica, const QString& nomeID, long valoreID,
               const QString& condizione = QString());
    void EvidenziaCampiObbligatori(long myIdPratica, const dao::DatabasePtr& dbZelvo, long myIDModulo,
                                   const QString& myCodiceModulo, const QString& TipoMod, RiferimentoOggetto FormPadre,
                                   RiferimentoOggetto myMDIForm);
    void ImpostaMaxLength(const ListaInfoControl& controlli, const dao::DatabasePtr& dbZelvo);
    bool Leggi(const ListaInfoControl& myInfoCTR, const dao::DatabasePtr& dbZelvo, long IDPratica, const QString& nomeID,
               long valoreID, bool attiva, const QString& pathZelvo, const QString& condizione = QString());
    QString SegnaleValidazioneEstesa(QString& codiceErrore);

    // The model name that ctr uses for a form code ("2" -> "S1"); other codes
    // stay as they are.
    static QString modelloDaCodiceModulo(const QString& codice);

private:
    void svuotaFigli(ui::Form& form, ui::Control& contenitore);
    void evidenziaCampiObbligatori(long myIdPratica, dao::Database& db, long myIDModulo, const QString& myCodiceModulo,
                                   const QString& TipoMod, ui::Form& form, ui::Form& mdi);
    void evidenziaEsitoControllo(const xml::Node& radice, long valoreID, const clsInfoControl& info, ui::Control& c,
                                 const AdattatoreControllo& a);
    QString leggiEsitoCampo(const xml::Node& radice, long valoreID, const clsInfoControl& info, ui::Control& c);
};

}  // namespace newZelvoDll3
