#pragma once
// frm_60_Riepilogo, "(60) Riepilogo": the summary of the documents of a
// filing (form RP, code "O"), one MODULO_RP row per document under the
// module's key IDMODULO_RP, numbered by IDInterno (1 the data file "U3T", 2
// the cover sheet "DIS"). A grid lists the rows; the detail area below it
// edits one row at a time and "&Applica" writes it.
//
// Built on the form-window skeleton for its load (caption, fonts, panel list,
// mandatory marks, read-only switch, main-window menus), its save, its
// closing question, its help page and its unloading. Its rows are kept in the
// form's own table: the form row binding stays empty and the save writes the
// detail row through the window's binding list controlliRP (ScriviRigaModulo).
//
// Rules of the window, by document type (tipoDocumento, a code of
// TABELLA_DOC; the deed codiceAtto, a code of TABELLA_ATT):
// - "U3T" and "DIS" are written by the program: they can be looked at, not
//   edited, deleted or chosen;
// - "B00", a balance sheet, comes with a row "PC" (accounts statement) and,
//   unless the user declines it, a row "NI" (notes), both flagged "P" and
//   normally on the balance sheet's file; their page ranges are asked by
//   frm_61_AggRiepilogo. There is at most one of each per summary;
// - "98" and "99" take a typed description, deed "A99" a typed deed
//   description ("ALTRI ATTI" when left empty);
// - in a filing whose base form is B, some codes take their deed code and
//   date from form B's row, and "B06" the XBRL rules when form B declares
//   the XBRL format.
//
// Writes and the boxes: the save of a row, with the accounts rows of a
// balance sheet, is one transaction, and every question is asked before it
// (the binding's own notices are shown after it). A new row exists in the
// table as a placeholder (its two keys) from "A&ggiungi" until it is saved,
// cancelled, or the window closes. Deleting removes rows only: no file on
// disk is ever deleted. File names reach SQL as parameters.
//
// Errors of the commands are reported as "<procedure>: <number> - <text>"
// (RiepilogoComune.h); the window stays usable and what a failed
// transaction would have written is rolled back.

#include "core/common/commonFlexGrid.h"
#include "desktop/framework/FormModulo.h"
#include "platform/ui/Ui.h"

#include <QList>
#include <QString>
#include <QStringList>

class frm_60_Riepilogo : public FormModulo {
public:
    frm_60_Riepilogo();
    ~frm_60_Riepilogo() override;

    // Controls.
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::FlexGrid> Grd{QStringLiteral("Grd")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::Frame* Fra;
    ui::CheckBox* chk;
    ui::CheckBox* chkProspetto;
    ui::TextBox* txtCodDocumento;
    ui::ComboBox* CmbCodDocumento;
    ui::TextBox* txtCodAtto;
    ui::ComboBox* CmbCodAtto;
    ui::TextBox* TxtOldNomeFile;
    ui::CommonDialog* ComDial;
    // The skeleton's "&Applica", "A&nnulla" and "&Chiudi" (named CmdSalva,
    // cmdAnnulla and cmdChiudi by the window's Identita).
    ui::CommandButton* CmdSalva;
    ui::CommandButton* cmdAnnulla;
    ui::CommandButton* cmdChiudi;

    // Window variables.
    long idModuloRP = 0;
    int indiceRiquadroDocumenti = -1;
    ListaInfoControlli controlliRP;
    long modoModifica = 0;  // 1 new row (placeholder), 2 existing row
    QStringList titoliGriglia;
    QList<commonFlexGrid::ColonnaGriglia> colonneDettaglio;
    bool firmaDigitalePratica = false;
    bool chiudiAllAttivazione = false;
    bool bilancioXbrl = false;

    // The window.
    void CaricaGriglia();
    void ImpostaGriglia();
    void AbilitaDettaglio(bool abilita);
    void Grd_SelChange(int Index);
    void Grd_DblClick(int Index);
    void cmdChiudi_Click();

    // Document and deed codes.
    void txtCodDocumento_Change();
    void CmbCodDocumento_Click();
    void txtCodAtto_Change();
    void CmbCodAtto_Click();
    void DeduciAttoDaModuloB(QString& codiceAtto, QString& data, const QString& tipoDocumento);
    void LeggiDatiBilancioBase();
    void txt_Change(int Index);
    void txt_LostFocus(int Index);
    // Entering a free description that still holds the one the code's list
    // proposed ("ALTRO DOCUMENTO", "ALTRI ATTI") selects it: typing replaces it.
    void txt_GotFocus(int Index);

    // Attaching and removing documents.
    void Cmd_Click(int Index);
    void cmdAnnulla_Click();
    void chk_Click();
    void chkProspetto_Click();
    bool ControllaCaratteriNomeFile(const QString& nome);
    // After a refused name: offers to copy the file beside it under an
    // admitted name; the copy's path, or "" when none.
    QString copiaConNomeAmmesso(const QString& percorso);
    bool ControllaNomeAllegato(const QString& percorso, const QString& flagProspetto);
    // The list shows each row's file as this machine's path (column 2) and
    // keeps it as stored in a hidden column: the stored form of a row, and of
    // the detail's file (the row's own while the box shows it unchanged).
    static constexpr int kColonnaFileRegistrato = 13;
    QString fileRegistratoRiga(int riga);
    QString fileRegistratoDettaglio();

    // Saving and the accounts parts.
    void CmdSalva_Click();
    bool ControllaCampiDocumento();
    void Dtp_Change(int Index);
    void Dtp_LostFocus(int Index);

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    void DopoCaricamento() override;
    void SolaLettura() override;
    bool ControlliSalvataggio() override;
    bool ScriviRigaModulo() override;
    void ScrittureCollegate() override;
    void ScrittureCollegateConfermate() override;
    void AnnullaModifiche() override;
    bool ModificheDaSalvare() const override;
    void AllaChiusura() override;
    void SegnalaErrore(const QString& procedura, const std::exception& e) override;

private:
    // How the accounts parts of a balance sheet are laid out.
    enum class PartiBilancio { nessuna, stessoFile, notaSeparata, soloProspetto };

    void Form_Activate();
    void regoleTipoDocumento(const QString& codice, bool secondoPasso);
    void didascaliaFirma(bool giaFirmato);
    void regolaXbrlCodice();
    void valoriXbrl(bool disabilitaProspetto);
    void focusCodiceDocumento();
    QString codiceModuloBase() const;
    long idModuloBase() const;
    bool esisteRigaTipo(const QString& tipo) const;
    dao::RecordsetPtr primoBilancio() const;

    void sfoglia();
    void aggiungi();
    void elimina();
    bool eliminaRighe(const QList<std::pair<QString, dao::Params>>& istruzioni);

    PartiBilancio chiediPartiBilancio();
    void inserisciProspettoNota(PartiBilancio parti, long primo);
    void aggiornaProspettoNota(const QString& vecchioNomeFile);
    long primoIDInternoLibero(long dopo) const;
    void annullaModifica();

    // What the save checked and asked, for its writes.
    struct PianoSalvataggio {
        bool pronto = false;
        PartiBilancio parti = PartiBilancio::nessuna;
        bool spostaParti = false;
        long idInterno = 0;
        long primo = 0;
        bool attoAlleParti = false;
        QString descrizioneAtto;
        QString vecchioNomeFile;
        QString nomeFile;  // the detail's file as the row stores it
    };
    PianoSalvataggio piano_;
    // A new row's placeholder is in the table and not saved yet.
    bool segnapostoInSospeso_ = false;
    // The row keys of the accounts rows made by the last save (0: none).
    long idInternoPC_ = 0;
    long idInternoNI_ = 0;
};
