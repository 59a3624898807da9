/*
 * Runs a small modal dialog whose outcome gathers in tipo_, codice_ and confermato_, which
 * OpenForm copies to its reference arguments once the window is gone. The option buttons set
 * tipo_, while the code box and the combo follow each other: a click in the combo writes its code
 * into the box, and a change of the box reloads the combo for that code. "OK" settles codice_ and
 * sets confermato_, without which OpenForm reports a cancelled choice.
 */
#include "desktop/wizards/frm_25_sceltaSociEUTrasf.h"

#include "core/common/commonCombo.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/wizards/CampiAutocomposizione.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {

// "07" is left out because it has an option button of its own; typed in the box, it matches no row
// and the box is emptied again.
const char* const kTipi = "SELECT * FROM TABELLA_TQS WHERE CODICE<>'08' AND CODICE<>'07' ORDER BY CODICE";

}  // namespace

frm_25_sceltaSociEUTrasf::frm_25_sceltaSociEUTrasf() : ui::Form(QStringLiteral("frm_25_sceltaSociEUTrasf")) {
    setCaption(QStringLiteral("(25) Seleziona l'operazione...."));
    auto* g = new QGridLayout(body());
    auto nomina = [](ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); };
    OptVariazione = new ui::OptionButton(body(), QStringLiteral("VARIAZIONE DOMICILIO ED ALTRE INFORMAZIONI QUOTA (Cod. 07)"));
    nomina(OptVariazione, "OptVariazione");
    g->addWidget(OptVariazione, 0, 0, 1, 3);
    OptTrasf = new ui::OptionButton(body(), QStringLiteral("TRASFERIMENTO  Cod: "));
    nomina(OptTrasf, "OptTrasf");
    g->addWidget(OptTrasf, 1, 0);
    TxtTipoTrasf = new ui::TextBox(body());
    nomina(TxtTipoTrasf, "TxtTipoTrasf");
    TxtTipoTrasf->setMaximumWidth(ui::pixels(500));
    g->addWidget(TxtTipoTrasf, 1, 1);
    cboTipoTrasf = new ui::ComboBox(body(), ui::vbComboDropDownList);
    nomina(cboTipoTrasf, "cboTipoTrasf");
    g->addWidget(cboTipoTrasf, 1, 2);
    g->setColumnStretch(2, 1);
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    CmdConferma = new ui::CommandButton(body(), QStringLiteral("OK"));
    nomina(CmdConferma, "CmdConferma");
    CmdAnnulla = new ui::CommandButton(body(), QStringLiteral("Annulla"));
    nomina(CmdAnnulla, "CmdAnnulla");
    riga->addWidget(CmdConferma);
    riga->addWidget(CmdAnnulla);
    riga->addStretch(1);
    g->addLayout(riga, 2, 0, 1, 3);

    OptVariazione->onClick = [this] {
        TxtTipoTrasf->setEnabled(false);
        cboTipoTrasf->setEnabled(false);
        tipo_ = 3;
        codice_ = QStringLiteral("07");
    };
    OptTrasf->onClick = [this] {
        TxtTipoTrasf->setEnabled(true);
        cboTipoTrasf->setEnabled(true);
        tipo_ = 2;
    };
    cboTipoTrasf->onClick = [this] { TxtTipoTrasf->setText(commonCombo::GetCodiceCombo(*cboTipoTrasf)); };
    TxtTipoTrasf->onChange = [this] { TxtTipoTrasf_Change(); };
    CmdConferma->onClick = [this] { CmdConferma_Click(); };
    CmdAnnulla->onClick = [this] {
        tipo_ = 0;
        unload();
    };
    onLoad = [this] { funzioniGUI::ImpostaCarattereForm(*this, QStringLiteral("Tahoma")); };
    moveTwips(0, 0, 8400, 2200);
}

void frm_25_sceltaSociEUTrasf::caricaTipi(const QString& codice, bool avvisa) {
    commonCombo::CaricaCombo(*cboTipoTrasf, QString::fromLatin1(kTipi), QStringLiteral("DESCRIZIONE"),
                             QStringLiteral("CODICE"), codice, avvisa, true);
}

// One character is left alone, since the lookup waits for two: "a" does nothing, "ab" reloads the
// combo for "AB". A code that leaves the combo without a selection empties the box.
void frm_25_sceltaSociEUTrasf::TxtTipoTrasf_Change() {
    const QString codice = TxtTipoTrasf->text();
    if (codice.isEmpty()) {
        cboTipoTrasf->setListIndex(-1);
        return;
    }
    if (codice.size() < 2) return;
    caricaTipi(codice.toUpper(), true);
    if (cboTipoTrasf->listIndex() < 0) TxtTipoTrasf->setText(QString());
}

void frm_25_sceltaSociEUTrasf::CmdConferma_Click() {
    // Only the transfer option needs a code; the variation takes the fixed "07" below, whatever
    // the disabled box still holds.
    if (OptTrasf->value() && TxtTipoTrasf->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Non hai indicato il codice tipo trasferimento!"), ui::vbExclamation,
                   QStringLiteral("Scelta operazione"));
        return;
    }
    codice_ = OptVariazione->value() ? QStringLiteral("07") : TxtTipoTrasf->text();
    confermato_ = true;
    unload();
}

void frm_25_sceltaSociEUTrasf::OpenForm(QString& codOperazione, int& TipoOperazione, const QString& FormaGiuridica) {
    frm_25_sceltaSociEUTrasf w;
    codOperazione.clear();
    w.load();
    w.caricaTipi(QString(), false);
    // tipo_ is still 0 here and CmdConferma_Click does not set it, so the 2 of an untouched dialog
    // has to come from the click handler of OptTrasf, which this assignment must raise.
    w.OptTrasf->setValue(true);
    w.OptVariazione->setEnabled(CampiAutocomposizione::formaConVersato(FormaGiuridica));
    w.centre();
    w.show(ui::vbModal);
    // The close box cancels, as "Annulla" does.
    TipoOperazione = w.confermato_ ? w.tipo_ : 0;
    codOperazione = w.confermato_ ? w.codice_ : QString();
}
