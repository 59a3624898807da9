/*
 * Asks for the chamber and REA number of the seat of the filing in globali().idPraticaCorrente and
 * stores them. Loading fills the province combo, then shows the values the filing already has. The
 * button checks the chamber, updates PRATICHE and the matching ANAGRAFICA_IMPRESE rows in one
 * transaction, and then passes the values to the open BancoDiLavoro, if there is one. The current
 * filing's id has to be set before the dialog is shown.
 */
#include "desktop/filing/frm_62_CCIAA_nREA.h"

#include "core/data/Transazione.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonControlloInput.h"
#include "desktop/filing/BancoDiLavoro.h"
#include "platform/vb/Errore.h"

#include <QGridLayout>

frm_62_CCIAA_nREA::frm_62_CCIAA_nREA() : ui::Form(QStringLiteral("frm_62_CCIAA_nREA")) {
    setCaption(QStringLiteral("(62) Dati della sede"));
    auto* g = new QGridLayout(body());
    lbl7 = new ui::Label(body(), QStringLiteral("Posiione di"));
    lbl7->setName(QStringLiteral("lbl7"));
    cmbCCIAA = new ui::DBCombo(body(), ui::vbComboDropDownList);
    cmbCCIAA->setName(QStringLiteral("cmbCCIAA"));
    cmbCCIAA->setListField(QStringLiteral("DESCRIZIONE"));
    // The list shows DESCRIZIONE while boundText() gives CODICE, so Cmd_Click stores the code of
    // the chosen province, such as MI, and not its description.
    cmbCCIAA->setBoundColumn(QStringLiteral("CODICE"));
    Lbl = new ui::Label(body(), QStringLiteral("Nr. R.E.A. sede (facoltativo)"));
    Lbl->setName(QStringLiteral("Lbl"));
    txtNrRea = new ui::TextBox(body());
    txtNrRea->setName(QStringLiteral("txtNrRea"));
    txtNrRea->setMaxLength(7);
    Cmd = new ui::CommandButton(body(), QStringLiteral("&Ok"));
    Cmd->setName(QStringLiteral("Cmd"));
    g->addWidget(lbl7, 0, 0);
    g->addWidget(cmbCCIAA, 0, 1);
    g->addWidget(Lbl, 1, 0);
    g->addWidget(txtNrRea, 1, 1);
    g->addWidget(Cmd, 2, 1, Qt::AlignRight);
    txtNrRea->onKeyPress = [](int& k) { commonControlloInput::FiltroPassaNumeri(k); };
    txtNrRea->onLostFocus = [this] {
        // The key filter sees single keys, so the whole text is normalised when the focus leaves:
        // 12.345 becomes 12345, which Cmd_Click can convert to a number.
        QString testo = txtNrRea->text();
        txtNrRea->setText(commonControlloInput::ControllaNumerico(testo));
    };
    Cmd->onClick = [this] { Cmd_Click(); };
    onLoad = [this] { Form_Load(); };
    moveTwips(leftTwips(), topTwips(), 5200, 1900);
}

void frm_62_CCIAA_nREA::OpenForm() { show(ui::vbModal); }

void frm_62_CCIAA_nREA::Form_Load() {
    Globali& g = globali();
    ui::DataRows province;
    province.fields = QStringList{QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE")};
    auto prv = g.dbZelvo->openRecordset(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_PRV ORDER BY DESCRIZIONE"),
                                        dao::dbOpenSnapshot);
    for (; !prv->eof(); prv->moveNext())
        province.rows << QList<vb::Variant>{prv->value(QStringLiteral("CODICE")), prv->value(QStringLiteral("DESCRIZIONE"))};
    cmbCCIAA->setRows(province);
    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT NrRea, CCIAA FROM PRATICHE WHERE IDPratica = ?"),
                                       dao::Params{vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
    // Without a row for the filing the province list is still filled, but neither control gets a
    // value.
    if (rs->eof()) return;
    txtNrRea->setText(rs->value(QStringLiteral("NrRea")).toText());
    cmbCCIAA->setBoundText(rs->value(QStringLiteral("CCIAA")).toText());
}

void frm_62_CCIAA_nREA::Cmd_Click() {
    Globali& g = globali();
    // The refusal comes before any write and leaves the dialog open, so the user can choose a
    // chamber and press again.
    if (cmbCCIAA->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Attenzione! La C.C.I.A.A della sede è un dato obbligatorio"), ui::vbExclamation);
        return;
    }
    const QString camera = cmbCCIAA->boundText();
    const QString rea = txtNrRea->text().trimmed();
    // Without an open workbench the tax code stays empty, the registry update is skipped and only
    // the filing's row changes.
    BancoDiLavoro* banco = bancoAperto();
    const QString codiceFiscale = banco ? banco->codiceFiscaleIntestazione() : QString();
    try {
        // The filing and the registry company change together.
        dati::inTransazione(globali().idPraticaCorrente, [&] {
            // The number is stored as a long, so 0012345 is written as 12345. For an empty box the
            // null Variant goes unused: both statements of that case leave the REA column out.
            const vb::Variant numero = rea.isEmpty() ? vb::Variant() : vb::Variant(vb::Variant(rea).toLong());
            if (rea.isEmpty())
                g.dbZelvo->execute(QStringLiteral("UPDATE PRATICHE SET CCIAA = ? WHERE IDPratica = ?"),
                                   dao::Params{camera, vb::Variant(g.idPraticaCorrente)}, dao::dbFailOnError);
            else
                g.dbZelvo->execute(QStringLiteral("UPDATE PRATICHE SET CCIAA = ?, NrRea = ? WHERE IDPratica = ?"),
                                   dao::Params{camera, numero, vb::Variant(g.idPraticaCorrente)}, dao::dbFailOnError);
            if (!codiceFiscale.isEmpty()) {
                if (rea.isEmpty())
                    g.dbZelvo->execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET CCIAAdi = ? WHERE codiceFiscale = ?"),
                                       dao::Params{camera, codiceFiscale}, dao::dbFailOnError);
                else
                    g.dbZelvo->execute(
                        QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET CCIAAdi = ?, numeroREA = ? WHERE codiceFiscale = ?"),
                        dao::Params{camera, numero, codiceFiscale}, dao::dbFailOnError);
            }
        });
    } catch (const vb::Errore& e) {
        // The dialog stays open with what was typed, and the workbench's header is not touched.
        segnalaErrore(QStringLiteral("Cmd_Click"), e);
        return;
    }
    // Reached only once the writes went through, so the header is not given values that failed to
    // save.
    if (banco) banco->mostraSede(camera, txtNrRea->text());
    unload();
}
