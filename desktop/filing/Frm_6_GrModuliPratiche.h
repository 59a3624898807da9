#pragma once
// Frm_6_GrModuliPratiche, "(6) Seleziona moduli da allegare...": adds forms to
// the filing open in the workbench. Under the base form it offers the forms
// the base form's model and the filing's legal form admit (those allowed once
// only while the filing has none of them); under a UL form the attached INT P
// alone; any other form accepts no attachment and the dialog says so without
// opening. Each form added gets its kind where it has kinds, its tree row, its
// first data row with its action flag, for a UL change or closing the seat's
// chamber and REA number, and its panel list, all in one transaction per form;
// then the tree is rebuilt and the filing returns to state 20. The dialog
// stays open for further additions until "&Chiudi".

#include "automation/model/Modello.h"
#include "platform/ui/Ui.h"

#include <QSpinBox>
#include <QStringList>

#include <memory>

class BancoDiLavoro;

class Frm_6_GrModuliPratiche : public ui::Form {
public:
    explicit Frm_6_GrModuliPratiche(BancoDiLavoro& banco);

    // Stores the parent form and the legal form and shows the dialog modally.
    void OpenForm(const std::shared_ptr<newZelvoDll3::Modulo>& moduloPadre, const QString& codiceFormaGiuridica);

    void CreaListaModuli();
    void ModuloAggiungibile(const QString& idModello, const QString& codice, bool& ok) const;
    void InserisciModuliScelti();
    void InserisciModulo(QString& modello, const QString& descrizione, long tipo);

    void Lst_Click();
    void Cmd_Click();
    void cmdChiudi_Click();

    ui::ListBox* Lst;
    ui::TextBox* txt;
    QSpinBox* UpDown;
    ui::Label* lbl;
    ui::CommandButton* Cmd;
    ui::CommandButton* cmdChiudi;
    ui::Label* lblAvvisoSE;

    std::shared_ptr<newZelvoDll3::Modulo> moduloPadre;
    QString codiceFormaGiuridica;
    QString modelloRiferimento;
    QStringList codiciPresenti;
    QString modelloScelto;
    QString descrizioneScelta;
    bool rifiuto = false;

private:
    void Form_Load();
    BancoDiLavoro& banco_;
};
