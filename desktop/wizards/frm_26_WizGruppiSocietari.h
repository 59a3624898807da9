#pragma once
// frm_26_WizGruppiSocietari, the company-group declaration of form INT S: the
// type of list (TABELLA_GRP), the kind of declaring subject, the date and the
// action of the declaration with notes, and the controlling subjects that
// exercise management and coordination over the company. One header row in
// MODULO_INTS_GRUPPI_SOCIETARI per INT S form row, one row per subject in
// MODULO_INTS_PERSONExGRUPPO_SOCIETARIO.
//
//   frm_26_WizGruppiSocietari::OpenfrmWizGruppi(myIDINTS, modifica);
//
// Modal, three steps; hands nothing back (the result is in the database).
// - New mode (modifica false) starts on step 0; "A&vanti  >" needs a list
//   type and checks it against the action ("C" with "iscrizione", "I" with
//   "cancellazione" refused) and then the date. "&Fine !" inserts the header
//   (declaring subject "F", the one under control) and the subjects.
// - Modify mode starts on the subject list, loaded from the declaration of
//   form row myIDINTS; "&Fine !" replaces its subjects and keeps its header.
// - Subjects are added through the member dialog (companies); a subject
//   already listed, added or loaded, is refused. Each is written with a copy
//   of its registry data taken at the save: a subject the registry no longer
//   holds keeps its stored copy (a loaded one) or the name and tax code of
//   its list text (an added one). A loaded natural person stays one.
// - The whole save is one transaction: a failure (a reference date that is
//   no date, a database error) leaves the database as it was and the wizard
//   open on its last step.
// - Closing without saving asks first and writes nothing.
// myIDINTS 0 shows "IDINTS non valorizzato!" and no window.

#include "desktop/wizards/Autocomposizione.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"

#include <QMap>
#include <QString>

class frm_26_WizGruppiSocietari : public Autocomposizione {
public:
    frm_26_WizGruppiSocietari();

    static void OpenfrmWizGruppi(long& myIDINTS, bool& modifica);

    // The code of a coded text: between the first "[" and the next "]" (or
    // the end); without "[", the first three characters.
    static QString getCodice(const QString& mystring);

    ui::ControlArray<ui::PictureBox> picStep{QStringLiteral("picStep")};
    ui::TextBox* TxtTipoElenco;
    ui::ComboBox* cboTipoElenco;
    ui::ComboBox* cboTipoSoggetto;
    ui::TextBox* dtpDataDichiarazione;
    ui::Frame* Frame1;
    ui::OptionButton* optIscrizione;
    ui::OptionButton* optCancellazione;
    ui::TextBox* txtNote;
    ui::Label* lblNote;
    ui::Label* lblIndicazioni;
    ui::ListView* lsvPersone;
    ui::ImageList* IL;
    ui::CommandButton* cmdNuovo;
    ui::CommandButton* cmdElimina;

    void cmdNuovo_Click();
    void cmdElimina_Click();

protected:
    bool verificaPasso(int passo) override;
    void impostaPasso() override;
    void scrivi(ScritturaUnica::Scrittura& s) override;

private:
    // A subject's row as stored, kept with the list item loaded from it.
    struct Memorizzato {
        QString cognome, nome, codiceFiscale, sesso, stato, provincia, rea;
        vb::Variant dataNascita;
    };

    void apri(long idINTS, bool modifica);
    void impostaColonne();
    // The shown window grows so its list shows its columns, as far as the screen allows.
    void allargaAlleColonne();
    void caricaDichiarazione();
    void caricaTestata(long idGruppo);
    void modificato();
    void cboTipoElenco_Click();
    void TxtTipoElenco_Change();
    void TxtTipoElenco_LostFocus();
    bool chiaveInElenco(const QString& chiave) const;

    long idINTS_ = 0;
    bool modifica_ = false;
    QMap<QString, Memorizzato> memorizzati_;
};
