#pragma once
// frm_17_InserisciTitolare, the holder dialog: asks for one subject of the
// local registry (a natural person or a company) and the terms on which it
// takes part, and hands them back to the window that opened it. It writes
// nothing into the database.
//
// Two openings, each modal, returning when the dialog has closed; every
// result comes back through the arguments, and an empty name means that the
// user cancelled ("A&nnulla" or the close box):
//
// - Openfrm_InserisciTitolare(DatiTitolare&): a holder, co-holder or
//   usufructuary of a share package (package wizard and editor) or a party of
//   a transfer or variation (transfer wizard and editor). On entry the
//   fields marked "in"; on confirmation the fields marked "out" are set; on
//   a cancel TipoPersona, Titolarita, Frazione and nomePersona come back
//   empty and IDPersona -1, every other field as it went in.
// - OpenFrmInserisciSocioEntranteUscente(...): a partner entering or leaving
//   (partners wizard). IDPersona below 1 opens "(17) Inserisci persona" for a
//   new partner; otherwise "(17) Modifica persona" with the button
//   "&Modifica". On confirmation: the kind, the registry key, the list text,
//   the role code ("EN" or "US") and its description, and Soggetto filled
//   from the registry; on a cancel empty texts, key 0 and Soggetto emptied.
//
// The subject: OptPersona(0) "&Fisica" / OptPersona(1) "&Giuridica" choose
// the registry list shown in cboPersona (persons "surname name - tax code",
// companies that are not individual enterprises "name - tax code - VAT
// number"); the locked name box TxtDenom lies over the list's text. Every
// change of the name box looks the subject up in the registry (the registry
// match); a subject the registry does not hold turns the box italic, with
// the registry button cmdNuova reading "Salva in anagrafica", and the data
// are taken from the row the filing already stores for the holder
// (MODULO_INTS_SOCI by IDSocio; G_PERSONExTRASFERIMENTO by its key for a
// transfer party and for a partner entering or leaving). The registry
// windows reach OptPersona(0), cmdNuova and TxtDenom by name when they hand
// a subject back.
//
// Each opening builds the dialog afresh from its design state, so nothing of
// one use (the list positioned by a registry key among the rest) reaches
// the next.

#include "automation/model/clsDatiAnagrafici.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QString>

class frm_17_InserisciTitolare : public ui::Form {
public:
    // The 22 values of the holder opening, in the order of the call.
    struct DatiTitolare {
        long IDSocio = 0;            // in: the stored row of the holder (0: new)
        QString Caption;             // in: the window's caption and the messages' title
        bool ISUsufrutto = false;    // in: only the usufruct titles
        QString TipoPersona;         // in: "F" opens a changed subject on the person kind; out "F"/"G"
        long IDPersona = 0;          // in: registry key of the changed subject; out: the chosen one's, -1 none
        QString nomePersona;         // in: its name; out: the chosen list text
        QString Titolarita;          // in: the title to preselect when changing; out: the title code
        QString TitolaritaDesc;      // out: the title's description
        QString titoloAltroDesc;     // in/out: the description of an "ALTRO" title
        QString Frazione;            // in/out: "numerator/denominator" (points removed)
        QString Rappresentante;      // in/out: "X" holder or common representative
        QString PressoSede;          // in/out: "X" domiciled at the company's seat
        QString TipoRuolo;           // in: role to preselect; out: the chosen role's code
        bool modificaTitolare = false;
        bool flag_contitolari = false;  // co-holders: the fraction is asked; else it is 1/1
        QString CodFiscale;          // in: tax code of the changed subject (handed back unchanged)
        QString frmOrig;             // the calling window's number (not used)
        QString codFormaGiur;        // the company's legal form (not used)
        QString Ruolo;               // "NOVALUE" no role list, "DASP", "AVSA", anything else all four
        QString TipoOperazione;      // "Trasferimento" / "Variazione" for a transfer party
        int Trasf_Var = 0;           // 3 a variation (single fixed role), 2 hides the fraction mark
        bool quote = false;          // the capital is in quotas: the representative boxes are offered
    };

    frm_17_InserisciTitolare();

    static void Openfrm_InserisciTitolare(DatiTitolare& d);
    static void OpenFrmInserisciSocioEntranteUscente(QString& TipoPersona, long& IDPersona, QString& nomePersona,
                                                     QString& Titolarita, QString& TitolaritaDesc,
                                                     newZelvoDll3::clsDatiAnagrafici& Soggetto);

    // The controls (names are part of the registry windows' hand-over).
    ui::ControlArray<ui::OptionButton> OptPersona{QStringLiteral("OptPersona")};
    ui::ComboBox* cboPersona;
    ui::TextBox* TxtDenom;
    ui::CommandButton* cmdNuova;
    ui::TextBox* TxtTitolo;
    ui::ComboBox* cboTitolo;
    ui::TextBox* txtAltro;
    ui::Label* lblFrazione;
    ui::TextBox* txtFrazioneNum;
    ui::Label* LFrazione;
    ui::TextBox* txtFrazioneDen;
    ui::Label* lblEsempio;
    ui::Label* lblDescrizione;
    ui::Label* lblTipoRuolo;
    ui::ComboBox* CmbTipoRuolo;
    ui::CheckBox* ChkRappr;
    ui::TextBox* TxtRappresentante;
    ui::Label* lblNotaRappresentante;
    ui::CheckBox* ChkPressoSede;
    ui::TextBox* TxtPressoSede;
    ui::ControlArray<ui::Label> LblObbligatori{QStringLiteral("LblObbligatori")};
    ui::Label* Label11;
    ui::CommandButton* cmdInserisci;
    ui::CommandButton* cmdAnnulla;

    // The registry lists and the registry match.
    void CaricaPERSONE_FISICHE(long identificativo);
    void CaricaPersoneGiuridiche(long identificativo);
    void CercaSoggettoInAnagrafica();

    const newZelvoDll3::clsDatiAnagrafici& soggetto() const { return soggetto_; }

private:
    void apriTitolare(DatiTitolare& d);
    void apriSocio(QString& TipoPersona, long& IDPersona, QString& nomePersona, QString& Titolarita,
                   QString& TitolaritaDesc, newZelvoDll3::clsDatiAnagrafici& Soggetto);

    void OptPersona_Click(int index);
    void cboPersona_Click();
    void cboTitolo_Click();
    void TxtTitolo_Change();
    void TxtTitolo_LostFocus();
    void frazione_Change(ui::TextBox& t);
    void frazione_LostFocus(ui::TextBox& t);
    void ChkRappr_Click();
    void ChkPressoSede_Click();
    void TxtRappresentante_Change();
    void TxtPressoSede_Change();
    void cmdInserisci_Click();
    void cmdAnnulla_Click();
    void cmdNuova_Click();

    bool controllaPersona();
    bool controllaImpresa();
    // The domicile tally of the representative not domiciled at the seat.
    int contaDomicilio(const QString& mancanti, bool impresa);
    void riempiDaRegistro(dao::Recordset& rs, bool impresa);
    void riempiDaRigaSalvata();
    void messaggio(const QString& testo, ui::Control* fuoco);

    // Dialog state.
    bool annullato_ = true;
    bool modoSoci_ = false;
    bool posizionatoPerIdentificativo_ = false;
    long identificativoTitolare_ = 0;
    QString queryTitoli_;
    QString tipoOperazione_;
    int trasfVar_ = 0;
    bool modificaTitolare_ = false;
    QString codFiscale_;
    QString nomeApertura_;
    long idPersonaApertura_ = 0;
    // Results.
    QString rTipoPersona_, rNome_, rTitolo_, rTitoloDesc_, rAltro_, rFrazione_, rRappresentante_, rPressoSede_,
        rRuolo_;
    long rIDPersona_ = 0;
    newZelvoDll3::clsDatiAnagrafici soggetto_;
};
