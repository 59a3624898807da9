// The detail of a person: loading it from its row (or from the caller's new
// subject), clearing it, and saving it with its checks.

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/IgnoraErrori.h"
#include "core/common/commonChiavi.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "platform/vb/Funzioni.h"

#include <QScopeGuard>

namespace {

// Moves a person between the table row, the controls and the caller's record, with the controls
// always in the middle. Loading and clearing hold caricamentoInCorso while they write, so the
// field handlers do not mark the person modified. An idCorrente of -1 stands for a person not yet
// saved; Salva replaces it with a new key. Saving runs its checks first, then fills the row from
// the boxes, and copies the same boxes to NewPeople only once the row is written. campoPersona
// reads one column of the current row as text.
QString campoPersona(dao::Recordset& rs, const char* nome) { return rs.value(QString::fromLatin1(nome)).toText(); }

}  // namespace

// Expects idCorrente to be set by the caller. If no row has that key, it returns before touching
// the controls. A vb::Errore ends here in a message and does not reach the caller.
void frm_19_PersoneFisiche::CaricaCampi() {
    caricamentoInCorso = true;
    // Resets the flag on each way out, including the early returns and the error path; left set,
    // later typing would no longer mark the person modified.
    auto fine = qScopeGuard([this] { caricamentoInCorso = false; });
    try {
        // The new subject fills the detail while it is not saved; a person
        // picked from the list is always loaded from its own row.
        if (NewSoggetto && idCorrente == -1) {
            // NewPeople must point to a record by now. This branch does not fill
            // txtFrazioneResidenza and txtPressoResidenza, which keep whatever they held.
            const newZelvoDll3::clsDatiAnagrafici& p = *NewPeople;
            sstElemento->setVisible(true);
            sstElemento->setTab(0);
            tool(QStringLiteral("cmdChiudi")).setEnabled(true);
            txtNome->setText(p.Nome);
            txtCognome->setText(p.CognomeDenom);
            txtCodiceFiscale->setText(p.CodFiscal);
            // An empty value leaves the list as it stands, so a choice from the person shown
            // before goes only if SvuotaCampi ran first.
            if (!p.sesso.isEmpty()) commonCombo::SelezionaElementoCombo(*cboSesso, p.sesso);
            dtpDataNascita->setText(p.dataNascita);
            // Must precede province and municipality of birth: a state other than "I" empties both
            // through txtStato_Change, so values written earlier would be lost, while those
            // written afterwards stay.
            txtStato(1).setText(p.StatoNascita);
            txtProvinciaNascita->setText(p.PRVNascita);
            txtStato(2).setText(p.Cittadinanza);
            txtIndirizzo->setText(p.ViaRes);
            txtCivico->setText(p.NrCivicoRes);
            txtStato(0).setText(p.StatoRes);
            txtComuneNascita->setText(p.ComuneNascita);
            txtComuneResidenza->setText(p.ComuneRes);
            txtPrv->setText(p.PRVRes);
            txtCAPResidenza->setText(p.CAPRes);
            TxtEmailCertN->setText(p.NomeEmail);
            TxtEmailCertD->setText(p.SitoEmail);
            txtTelefono->setText(p.NTelefono);
            txtFax->setText(p.NTelefax);
            txtPrefissoTelefono->setText(p.PRTelefono);
            txtPrefissoFax->setText(p.PRTelefax);
            // Stays behind txtStato(0), whose change handler empties txt(35) even during loading
            // when the normaliser is present.
            txt(35).setText(QString::number(p.IQIndirizzo));
            return;
        }
        auto rs = registro::baseDati().openRecordset(
            QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE idPersona = ?"), dao::Params{vb::Variant(idCorrente)},
            dao::dbOpenSnapshot);
        if (rs->eof()) return;
        sstElemento->setVisible(true);
        sstElemento->setTab(0);
        tool(QStringLiteral("cmdChiudi")).setEnabled(true);
        // Each state code goes in before the province and municipality it governs.
        txtNome->setText(campoPersona(*rs, "Nome"));
        txtCognome->setText(campoPersona(*rs, "cognome"));
        txtCodiceFiscale->setText(campoPersona(*rs, "codiceFiscale"));
        const QString sesso = campoPersona(*rs, "sesso");
        if (!sesso.isEmpty()) commonCombo::SelezionaElementoCombo(*cboSesso, sesso);
        const vb::Variant nascita = rs->value(QStringLiteral("dataNascita"));
        // A birth date of 5 March 1980 becomes "05/03/1980", the same day, month and year layout
        // that Salva parses back. A null date gives an empty box.
        dtpDataNascita->setText(nascita.isNull() ? QString() : vb::format(nascita, QStringLiteral("dd/mm/yyyy")));
        txtStato(1).setText(campoPersona(*rs, "codiceStatoNascita"));
        txtProvinciaNascita->setText(campoPersona(*rs, "codiceProvinciaNascita"));
        txtStato(2).setText(campoPersona(*rs, "CodiceCittadinanza"));
        txtIndirizzo->setText(campoPersona(*rs, "viaResidenza"));
        txtCivico->setText(campoPersona(*rs, "nrCivicoResidenza"));
        txtStato(0).setText(campoPersona(*rs, "codiceStatoResidenza"));
        txtComuneNascita->setText(campoPersona(*rs, "ComuneNascita"));
        txtComuneResidenza->setText(campoPersona(*rs, "comuneResidenza"));
        txtPrv->setText(campoPersona(*rs, "codiceProvinciaResidenza"));
        txtFrazioneResidenza->setText(campoPersona(*rs, "frazioneResidenza"));
        txtCAPResidenza->setText(campoPersona(*rs, "capResidenza"));
        txtPressoResidenza->setText(campoPersona(*rs, "pressoResidenza"));
        TxtEmailCertN->setText(campoPersona(*rs, "nome_email_certificata"));
        TxtEmailCertD->setText(campoPersona(*rs, "dominio_email_certificata"));
        txtPrefissoFax->setText(campoPersona(*rs, "prefissoTeleFax"));
        txtPrefissoTelefono->setText(campoPersona(*rs, "prefissoTelefono"));
        txtFax->setText(campoPersona(*rs, "nrTelefax"));
        txtTelefono->setText(campoPersona(*rs, "nrTelefono"));
        // Written last for the same reason as in the new-subject branch: the residence state would
        // wipe it.
        txt(35).setText(campoPersona(*rs, "IQResidenza"));
        rs->close();
    } catch (const vb::Errore& e) {
        // The box appears only if segnalaAvviso has not dealt with the error itself.
        if (!segnalaAvviso(e))
            ui::msgBox(QStringLiteral("Errore n. ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                           QStringLiteral("| Inizializzazione dei campi fallita."),
                       ui::vbCritical, QStringLiteral("CaricaCampi"));
    }
}

// Empties the detail without marking it modified. It does not touch idCorrente, so which person is
// current remains the caller's business.
void frm_19_PersoneFisiche::SvuotaCampi() {
    caricamentoInCorso = true;
    auto fine = qScopeGuard([this] { caricamentoInCorso = false; });
    txtCognome->setText(QString());
    txtNome->setText(QString());
    txtCodiceFiscale->setText(QString());
    cboSesso->setListIndex(-1);
    dtpDataNascita->setText(QString());
    txtProvinciaNascita->setText(QString());
    txtComuneNascita->setText(QString());
    txtIndirizzo->setText(QString());
    txtCivico->setText(QString());
    // Each box has its own try, because emptying it runs txtStato_Change: a vb::Errore from one
    // must not keep the others from being cleared.
    for (ui::TextBox* t : txtStato.items()) {
        try {
            t->setText(QString());
        } catch (const vb::Errore&) {
        }
    }
    for (ui::TextBox* t : {txtComuneResidenza, txtPrv, txtFrazioneResidenza, txtCAPResidenza, txtPressoResidenza,
                           TxtEmailCertN, TxtEmailCertD})
        t->setText(QString());
    txt(35).setText(QString());
    for (ui::TextBox* t : {txtPrefissoTelefono, txtTelefono, txtPrefissoFax, txtFax}) t->setText(QString());
    // A caller that wants the button disabled has to do so after this call.
    tool(QStringLiteral("cmdNuovo")).setEnabled(true);
}

// The checks come before the row is opened, so a refusal leaves the table untouched. The order is
// municipalities, normalisation, tax code against the personal data, tax code against the other
// rows, then the write.
long frm_19_PersoneFisiche::Salva() {
    dao::RecordsetPtr rs;
    ui::setScreenMousePointer(ui::vbHourglass);
    // Restores the pointer on every way out; the explicit resets further down are there so that a
    // message box does not open under the hourglass.
    auto puntatore = qScopeGuard([] { ui::setScreenMousePointer(ui::vbDefault); });
    try {
        if (!commonControlloInput::VerificaComune(&txtStato(1), *txtProvinciaNascita, *txtComuneNascita,
                                                  sstElemento->tabCaption(0)))
            return 0;
        if (!commonControlloInput::VerificaComune(&txtStato(0), *txtPrv, *txtComuneResidenza, sstElemento->tabCaption(1)))
            return 0;
        // Has to run before the row is filled: it works on the boxes themselves, and what they
        // hold afterwards is what gets stored.
        if (globali().normalizzatorePresente)
            commonNormalizzazione::NormalizzaIndirizzoControlliAuto(txtStato(0), *txtPrv, *txtComuneResidenza,
                                                                 *txtFrazioneResidenza, *txtIndirizzo, *txtCivico,
                                                                 *txtCAPResidenza, txt(35));
        dao::Database& db = registro::baseDati();
        const QString codiceFiscale = txtCodiceFiscale->text();
        // Without a tax code both the consistency check and the search for duplicates are skipped,
        // so any number of persons can be saved with an empty one.
        if (!codiceFiscale.isEmpty()) {
            double seriale = 0;
            // With a tax code the birth date is needed for the comparison. A text that does not
            // convert raises an error, so the caller gets an error number and not 0.
            if (!vb::textToDateSerial(dtpDataNascita->text(), &seriale))
                throw vb::Errore(vb::err::TipoNonCorrispondente);
            // What is wrong with the code, then that it is wrong, in one box.
            QString motivo;
            if (!commonCodiceFiscale::verificaCFDatiAnagrafici(codiceFiscale, txtCognome->text(), txtNome->text(),
                                                               vb::serialToDateTime(seriale).date(), cboSesso->text(), &motivo)) {
                ui::setScreenMousePointer(ui::vbDefault);
                const QString errato = QStringLiteral("Codice fiscale errato.");
                // Avoids saying the same sentence twice when the reason is empty or is that very
                // sentence.
                ui::msgBox(motivo.isEmpty() || motivo == errato ? errato : motivo + QStringLiteral("\r\r") + errato,
                           ui::vbExclamation, QStringLiteral("Salvataggio annullato"));
                return 0;
            }
            // One person per tax code: any other row holding it refuses the save.
            auto doppi = db.openRecordset(
                QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE Trim(CodiceFiscale) = ? AND IDPersona <> ?"),
                dao::Params{vb::trim(codiceFiscale), vb::Variant(idCorrente)}, dao::dbOpenSnapshot);
            // The person's own row is left out of the search, so saving person 12 again with an
            // unchanged code is no duplicate. For a new person idCorrente is -1 and no generated
            // key is excluded, as those start at 1.
            const bool doppio = !doppi->eof();
            doppi->close();
            if (doppio) {
                ui::setScreenMousePointer(ui::vbDefault);
                ui::msgBox(QStringLiteral("Salvataggio anagrafica persona annullato! Esiste già una persona registrata con lo "
                                          "stesso Codice Fiscale."),
                           ui::vbExclamation);
                return 0;
            }
        }
        rs = db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = ?"),
                              dao::Params{vb::Variant(idCorrente)}, dao::dbOpenDynaset);
        // No row means a new person, since no key is -1. A row that has been deleted since it was
        // loaded also ends here and is added again under a new key.
        if (rs->eof()) {
            const long nuovo = commonChiavi::generaIDTabella(db, QStringLiteral("ANAGRAFICA_PERSONE_FISICHE"), QStringLiteral("idPersona"));
            // Keys below 1 are refused, which also keeps -1 free as the mark of an unsaved person.
            if (nuovo < 1) {
                rs->close();
                return 0;
            }
            rs->addNew();
            rs->setValue(QStringLiteral("IDPersona"), vb::Variant(nuovo));
            // From here on CaricaCampi reads the table row, even in new-subject mode.
            idCorrente = nuovo;
        } else {
            rs->edit();
        }
        const QString data = dtpDataNascita->text();
        rs->setValue(QStringLiteral("Nome"), txtNome->text());
        rs->setValue(QStringLiteral("cognome"), txtCognome->text());
        rs->setValue(QStringLiteral("codiceFiscale"), codiceFiscale);
        rs->setValue(QStringLiteral("sesso"), cboSesso->text());
        const QDate nascita = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
        // Catches dates that cannot exist, such as "31/02/1980", also for persons without a tax
        // code. Without it they would go on as an invalid date. An empty text is allowed and
        // stored as null.
        if (!data.isEmpty() && !nascita.isValid()) throw vb::Errore(vb::err::TipoNonCorrispondente);
        rs->setValue(QStringLiteral("dataNascita"), data.isEmpty() ? vb::Variant::null() : vb::Variant(nascita));
        rs->setValue(QStringLiteral("codiceStatoNascita"), txtStato(1).text());
        rs->setValue(QStringLiteral("codiceProvinciaNascita"), txtProvinciaNascita->text());
        rs->setValue(QStringLiteral("ComuneNascita"), txtComuneNascita->text());
        rs->setValue(QStringLiteral("CodiceCittadinanza"), txtStato(2).text());
        rs->setValue(QStringLiteral("viaResidenza"), txtIndirizzo->text());
        rs->setValue(QStringLiteral("nrCivicoResidenza"), txtCivico->text());
        rs->setValue(QStringLiteral("codiceStatoResidenza"), txtStato(0).text());
        rs->setValue(QStringLiteral("comuneResidenza"), txtComuneResidenza->text());
        rs->setValue(QStringLiteral("codiceProvinciaResidenza"), txtPrv->text());
        rs->setValue(QStringLiteral("frazioneResidenza"), txtFrazioneResidenza->text());
        rs->setValue(QStringLiteral("capResidenza"), txtCAPResidenza->text());
        rs->setValue(QStringLiteral("pressoResidenza"), txtPressoResidenza->text());
        rs->setValue(QStringLiteral("nome_email_certificata"), TxtEmailCertN->text());
        rs->setValue(QStringLiteral("dominio_email_certificata"), TxtEmailCertD->text());
        rs->setValue(QStringLiteral("nrTelefono"), txtTelefono->text());
        rs->setValue(QStringLiteral("prefissoTelefono"), txtPrefissoTelefono->text());
        rs->setValue(QStringLiteral("nrTelefax"), txtFax->text());
        rs->setValue(QStringLiteral("prefissoTeleFax"), txtPrefissoFax->text());
        // The column is numeric while the box holds text: "" becomes 0 and "85" becomes 85.
        rs->setValue(QStringLiteral("IQResidenza"), vb::Variant::integer(static_cast<long>(vb::round(vb::val(txt(35).text())))));
        rs->update();
        rs->close();
        // Placed after the update, so a failed write leaves the caller's record as it was.
        if (NewSoggetto) scriviNewPeople();
        // Undoes what CaricaCampi opened: the detail is hidden and its close button disabled until
        // a person is loaded again.
        sstElemento->setVisible(false);
        tool(QStringLiteral("cmdChiudi")).setEnabled(false);
        return -1;
    } catch (const vb::Errore& e) {
        ui::setScreenMousePointer(ui::vbDefault);
        // rs is still null if the error came before the row was opened. Closing without an update
        // drops the pending values, and a failure of the close must not hide the error being
        // reported.
        if (rs) ignoraErrori([&] { rs->close(); });
        segnalaErrore(QStringLiteral("Salva"), e);
        // An error numbered 0 would look to the caller like a refused check, so it is given a
        // non-zero number.
        return e.number() == 0 ? 51 : e.number();
    }
}

// Counterpart of the new-subject branch in CaricaCampi: a field added to one belongs in the other
// too, or it is lost between opening and saving. It reads the boxes, so the record gets the
// address as it stood after normalisation.
void frm_19_PersoneFisiche::scriviNewPeople() {
    newZelvoDll3::clsDatiAnagrafici& p = *NewPeople;
    p.Nome = txtNome->text();
    p.CognomeDenom = txtCognome->text();
    p.CodFiscal = txtCodiceFiscale->text();
    p.sesso = cboSesso->text();
    p.dataNascita = dtpDataNascita->text();
    p.StatoNascita = txtStato(1).text();
    p.PRVNascita = txtProvinciaNascita->text();
    p.ComuneNascita = txtComuneNascita->text();
    p.Cittadinanza = txtStato(2).text();
    p.ViaRes = txtIndirizzo->text();
    p.NrCivicoRes = txtCivico->text();
    p.StatoRes = txtStato(0).text();
    p.ComuneRes = txtComuneResidenza->text();
    p.PRVRes = txtPrv->text();
    p.CAPRes = txtCAPResidenza->text();
    p.NomeEmail = TxtEmailCertN->text();
    p.SitoEmail = TxtEmailCertD->text();
    p.NTelefax = txtFax->text();
    p.NTelefono = txtTelefono->text();
    p.PRTelefax = txtPrefissoFax->text();
    p.PRTelefono = txtPrefissoTelefono->text();
    // Rounded in the same way as for IQResidenza, so record and row hold the same number.
    p.IQIndirizzo = static_cast<int>(vb::round(vb::val(txt(35).text())));
}
