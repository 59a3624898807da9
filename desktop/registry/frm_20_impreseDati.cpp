// The detail of a company: loading it from its row (or from the caller's new
// subject), clearing it, the legal-form list by origin, the checks and the
// save. Errors reach the calling command.

#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonNormalizzazione.h"
#include "core/data/commonDB.h"
#include "desktop/registry/frm_20_imprese.h"
#include "platform/vb/Funzioni.h"

#include <QScopeGuard>

namespace {

// Line break used inside the message texts.
const QString CRd = QStringLiteral("\r");

QString campoImpresa(dao::Recordset& rs, const char* nome) { return rs.value(QString::fromLatin1(nome)).toText(); }

// The REA number as stored: Null for an empty box, else the number; false
// when the text is no whole number.
bool numeroREA(const QString& testo, vb::Variant& valore) {
    if (testo.isEmpty()) {
        valore = vb::Variant::null();
        return true;
    }
    // The digit test comes first because toLongLong alone would also accept a sign or surrounding
    // blanks, such as "+12" or " 12".
    for (QChar c : testo)
        if (!c.isDigit()) return false;
    bool ok = false;
    const long long n = testo.toLongLong(&ok);
    // The limit is the largest signed 32-bit number, so the cast to long loses nothing even where
    // long has 32 bits. "2147483647" passes and "2147483648" is refused. On refusal valore is left
    // as it was.
    if (!ok || n > 2147483647LL) return false;
    valore = vb::Variant(static_cast<long>(n));
    return true;
}

}  // namespace

// The one place that sets the length of the tax code: 16 characters for an individual firm, 11 for
// the other companies. It limits the box and does not check the text.
void frm_20_imprese::limiteCodiceFiscale(int limite) { txtCodiceFiscale->setMaxLength(limite); }

// Fills the detail either from the caller's new subject or from the row of idCorrente. In both
// cases the texts are written first and the lists afterwards, because the lists are chosen by the
// codes in the boxes.
void frm_20_imprese::CaricaCampi() {
    caricamentoInCorso = true;
    // The flag must fall on each way out, including the early return for a new subject and an
    // error from the database. Left set, it would stop later edits from being marked as modified.
    auto fine = qScopeGuard([this] { caricamentoInCorso = false; });
    // The new subject fills the detail while it is not saved; a company
    // picked from the list is always loaded from its own row.
    if (NewSoggetto && idCorrente == -1) {
        newZelvoDll3::clsDatiAnagrafici& p = *NewPeople;
        sstElemento->setVisible(true);
        sstElemento->setTab(0);
        tool(QStringLiteral("cmdChiudi")).setEnabled(true);
        if (modelloOrigineSelezione == QLatin1String("I1") || modelloOrigineSelezione == QLatin1String("I2")) {
            chkDI->setValue(ui::vbChecked);
            limiteCodiceFiscale(16);
        } else if (modelloOrigineSelezione == QLatin1String("S") || modelloOrigineSelezione == QLatin1String("Frm4")) {
            if (cboFormaGiuridica->text().isEmpty()) {
                limiteCodiceFiscale(16);
                chkDI->setValue(ui::vbUnchecked);
            }
        } else {
            chkDI->setValue(ui::vbUnchecked);
            limiteCodiceFiscale(11);
        }
        txtDenominazione(1).setText(p.CognomeDenom);
        txtCodiceFiscale->setText(p.CodFiscal);
        txtPIVA->setText(p.PIVA);
        txtDenominazione(2).setText(p.Denominazione2);
        txtDenominazione(3).setText(p.Denominazione3);
        txtDenominazione(4).setText(p.Denominazione4);
        // Without a legal form from the caller both the code and the list stay as they are.
        if (!p.formaGiuridica.isEmpty()) {
            txtCodiceFormaGiuridica->setText(p.formaGiuridica);
            CaricaFormaGiuridica();
        }
        txtPrv->setText(p.PRVRes);
        txtCAPResidenza->setText(p.CAPRes);
        txtComuneResidenza->setText(p.ComuneRes);
        txtIndirizzo->setText(p.ViaRes);
        txtCivico->setText(p.NrCivicoRes);
        txtPrefissoTelefono->setText(p.PRTelefono);
        txtTelefono->setText(p.NTelefono);
        txtPrefissoFax->setText(p.PRTelefax);
        txtFax->setText(p.NTelefax);
        txtSitoInternet->setText(p.SitoWeb);
        txtEMailNome->setText(p.NomeEmail);
        txtEMailSito->setText(p.SitoEmail);
        // Only values that are present are written, so an empty one from the caller does not wipe
        // what the box already holds; the REA number below works the same way.
        if (!p.CCIAA.isEmpty()) txtCCIAA->setText(p.CCIAA);
        if (!p.REA.isEmpty()) txtNumeroREA->setText(p.REA);
        // A subject with no state is taken as Italian. The default is written into the caller's
        // record too, not just into the box.
        if (p.Cittadinanza.isEmpty()) p.Cittadinanza = QStringLiteral("I");
        txtStato->setText(p.Cittadinanza);
        commonDB::CaricaComboStati(*cmbStato, *txtStato, true);
        commonCombo::CaricaComboLookup(*CmbPrv, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), txtPrv->text(), false);
        txt(35).setText(QString::number(p.IQIndirizzo));
        return;
    }
    // A snapshot is enough for reading; Salva opens its own dynaset on the same row.
    auto rs = registro::baseDati().openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE idImpresa = ?"),
                                                 dao::Params{vb::Variant(idCorrente)}, dao::dbOpenSnapshot);
    // When the row is not found the boxes keep their content and the detail is not shown, but the
    // lists below are still loaded from the codes in the boxes.
    if (!rs->eof()) {
        sstElemento->setVisible(true);
        sstElemento->setTab(0);
        tool(QStringLiteral("cmdChiudi")).setEnabled(true);
        // The box is ticked or unticked before the legal form is written, because chkDI_Click
        // itself rewrites the code: it empties it for an individual firm and otherwise takes it
        // from the list, which may still show the previous choice.
        if (rs->value(QStringLiteral("ImpresaIndividuale")).toBool()) {
            chkDI->setValue(ui::vbChecked);
            txtCodiceFormaGiuridica->setText(QString());
            txtCodiceFormaGiuridica->setVisible(false);
            limiteCodiceFiscale(16);
        } else {
            chkDI->setValue(ui::vbUnchecked);
            txtCodiceFormaGiuridica->setText(campoImpresa(*rs, "codiceFormaGiuridica"));
            txtCodiceFormaGiuridica->setVisible(true);
            limiteCodiceFiscale(11);
        }
        txtPIVA->setText(campoImpresa(*rs, "partitaIva"));
        // Set before the tax code, since chkNoCF_Click moves text between the code and its copy.
        // The row's value then has the last word.
        chkNoCF->setValue(rs->value(QStringLiteral("senzaCodiceFiscale")).toBool() ? ui::vbChecked : ui::vbUnchecked);
        txtCodiceFiscale->setText(campoImpresa(*rs, "codiceFiscale"));
        // The copy may hold the code of the company shown before; emptied, it cannot come back
        // when the user unticks the box.
        txtCodiceFiscaleCopia->setText(QString());
        for (int i = 1; i <= 4; ++i)
            txtDenominazione(i).setText(rs->value(QStringLiteral("Denominazione") + QString::number(i)).toText());
        TxtSigla->setText(campoImpresa(*rs, "sigla_denominazione"));
        // The state goes before the province: txtStato_Change empties the province when the state
        // is empty, even while loading, and would wipe a province already written.
        txtStato->setText(campoImpresa(*rs, "codiceStato"));
        txtPrv->setText(campoImpresa(*rs, "codiceProvincia"));
        txtCAPResidenza->setText(campoImpresa(*rs, "Cap"));
        txtComuneResidenza->setText(campoImpresa(*rs, "comune"));
        txtFrazioneResidenza->setText(campoImpresa(*rs, "Frazione"));
        txtIndirizzo->setText(campoImpresa(*rs, "via"));
        txtCivico->setText(campoImpresa(*rs, "nrCivico"));
        txtPressoResidenza->setText(campoImpresa(*rs, "presso"));
        txtPrefissoTelefono->setText(campoImpresa(*rs, "prefissoTelefono"));
        txtTelefono->setText(campoImpresa(*rs, "nrTelefono"));
        txtPrefissoFax->setText(campoImpresa(*rs, "prefissoTeleFax"));
        txtFax->setText(campoImpresa(*rs, "TeleFax"));
        txtSitoInternet->setText(campoImpresa(*rs, "sito_internet"));
        txtEMailNome->setText(campoImpresa(*rs, "indirizzo_email_nome"));
        txtEMailSito->setText(campoImpresa(*rs, "indirizzo_email_sito"));
        TxtEmailNomeCert->setText(campoImpresa(*rs, "nome_email_certificata"));
        TxtEmailSitoCert->setText(campoImpresa(*rs, "dominio_email_certificata"));
        // Null is tested before the conversion and counts as unticked.
        const vb::Variant uffici = rs->value(QStringLiteral("uffici_direttivi"));
        chkUfficiDirettiviAQuestoIndirizzo->setValue(!uffici.isNull() && uffici.toBool() ? ui::vbChecked : ui::vbUnchecked);
        txtOggettoSociale->setText(campoImpresa(*rs, "oggetto_Sociale"));
        txtNumeroREA->setText(campoImpresa(*rs, "numeroREA"));
        txtCCIAA->setText(campoImpresa(*rs, "CCIAAdi"));
        // The stored state is shown only when the normaliser is present; without it the box stays
        // empty.
        txt(35).setText(globali().normalizzatorePresente ? campoImpresa(*rs, "IQSedeLegale") : QString());
    }
    // From here on the lists are brought into line with the codes just written. The flag is still
    // set, so choices made by the loading do not mark the company as modified.
    commonDB::CaricaComboStati(*cmbStato, *txtStato, true);
    CaricaFormaGiuridica();
    commonCombo::CaricaComboLookup(*CmbPrv, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                   QStringLiteral("DESCRIZIONE"), txtPrv->text(), false);
    rs->close();
}

void frm_20_imprese::SvuotaCampi() {
    caricamentoInCorso = true;
    // As in CaricaCampi, the flag covers the whole clearing and falls even on an error, so
    // emptying the boxes does not count as an edit.
    auto fine = qScopeGuard([this] { caricamentoInCorso = false; });
    // The code goes first: its change handler takes the choice off the list, so when chkDI is
    // reset below and its handler reads the code from the list, the old form is no longer chosen.
    txtCodiceFormaGiuridica->setText(QString());
    for (ui::TextBox* t : txtDenominazione.items()) t->setText(QString());
    TxtSigla->setText(QString());
    chkDI->setValue(ui::vbUnchecked);
    for (ui::TextBox* t : {txtCodiceFiscale, txtPIVA, txtNumeroREA, txtCCIAA, txtStato, txtComuneResidenza, txtPrv,
                           txtCAPResidenza, txtFrazioneResidenza, txtIndirizzo, txtCivico, txtPressoResidenza,
                           txtPrefissoTelefono, txtTelefono, txtPrefissoFax, txtFax, txtSitoInternet, txtEMailNome,
                           txtEMailSito, TxtEmailNomeCert, TxtEmailSitoCert})
        t->setText(QString());
    chkUfficiDirettiviAQuestoIndirizzo->setValue(ui::vbUnchecked);
    txtOggettoSociale->setText(QString());
    // The lists are emptied entirely, not just left without a choice; CaricaCampi loads them again
    // for the next company.
    cboFormaGiuridica->clear();
    cmbStato->clear();
    CmbPrv->clear();
    chkNoCF->setValue(ui::vbUnchecked);
    tool(QStringLiteral("cmdNuovo")).setEnabled(true);
}

// Chooses the legal forms to offer by who opened the form. The limits apply only when the form is
// open for a selection (permettiSelezione); otherwise the usual list is loaded. The origin is
// compared in upper case, so "i1" counts as "I1".
void frm_20_imprese::CaricaFormaGiuridica() {
    const QString tag = modelloOrigineSelezione.toUpper();
    // These origins accept only an individual firm: the box is ticked and locked, and the legal
    // form is emptied and locked with it.
    if (permettiSelezione && (tag == QLatin1String("I1") || tag == QLatin1String("I2"))) {
        chkDI->setValue(ui::vbChecked);
        chkDI->setEnabled(false);
        cboFormaGiuridica->clear();
        cboFormaGiuridica->setEnabled(false);
        txtCodiceFormaGiuridica->setText(QString());
        txtCodiceFormaGiuridica->setEnabled(false);
    } else if (permettiSelezione && tag == QLatin1String("R")) {
        chkDI->setEnabled(false);
        cboFormaGiuridica->clear();
        auto rs = registro::baseDati().openRecordset(QStringLiteral("select * from TABELLA_FGS"), dao::dbOpenSnapshot);
        int scelta = -1;
        for (; !rs->eof(); rs->moveNext()) {
            const QString codice = campoImpresa(*rs, "codice");
            // Each entry carries its code in square brackets after the description, so a form
            // "Consorzio" with code "CO" reads "Consorzio - [CO]".
            cboFormaGiuridica->addItem(campoImpresa(*rs, "descrizione") + QStringLiteral(" - [") + codice + QLatin1Char(']'));
            // newIndex is the position of the entry just added, so it must be read before the next
            // addItem.
            if (codice == txtCodiceFormaGiuridica->text()) scelta = cboFormaGiuridica->newIndex();
        }
        rs->close();
        // The choice is made after the loop, with the list complete and the recordset closed. When
        // no entry has the current code, nothing is chosen.
        if (scelta >= 0) cboFormaGiuridica->setListIndex(scelta);
    } else {
        commonCombo::CaricaComboFormaGiuridica(*cboFormaGiuridica, *txtCodiceFormaGiuridica);
    }
}

// Runs the checks in order and stops at the first that fails, so the user sees one message at a
// time. It returns true only when all have passed, and then also brings the address normalisation
// up to date.
bool frm_20_imprese::VerificaCampi() {
    const QString titolo = QStringLiteral("Verifica campi");
    // The common refusal. The pointer goes back to normal before the message, because Salva has
    // set the hourglass. The tab is changed before the focus is moved, since the box may lie on a
    // page not shown. A disabled control does not get the focus. It returns false so that a check
    // can return its result directly.
    auto rifiuta = [this](const QString& testo, int icona, const QString& titoloBox, QWidget* fuoco, bool primaScheda) {
        ui::setScreenMousePointer(ui::vbDefault);
        ui::msgBox(testo, icona, titoloBox);
        if (primaScheda) sstElemento->setTab(0);
        if (fuoco && fuoco->isEnabled()) fuoco->setFocus();
        return false;
    };
    const bool ditta = chkDI->value() == ui::vbChecked;
    const bool senzaCF = chkNoCF->value() == ui::vbChecked;
    if (ditta && senzaCF)
        return rifiuta(QStringLiteral("L'opzione ") + CRd + QStringLiteral("'Codice fiscale non esistente...'") + CRd +
                           QStringLiteral("Non è compatibile con la forma giuridica. Ditta Individuale"),
                       ui::vbInformation, titolo, chkNoCF, false);
    // The code box must name the legal form the list shows: a code typed
    // over a chosen form (one letter, or one of no form) is no legal form.
    if (!ditta && (cboFormaGiuridica->text().isEmpty() ||
                   commonCombo::GetCodiceCombo(*cboFormaGiuridica) != vb::trim(txtCodiceFormaGiuridica->text())))
        return rifiuta(QStringLiteral("Nessuna forma giuridica selezionata!"), ui::vbInformation, titolo, cboFormaGiuridica, true);
    // Only the first name line is required; the other three may be empty.
    if (txtDenominazione(1).text().isEmpty())
        return rifiuta(QStringLiteral("Il campo Denominazione è vuoto"), ui::vbInformation, titolo, &txtDenominazione(1), true);
    // The tax code is required, and checked, only for a seat in Italy and when the company is not
    // declared to be without one. For a foreign seat an empty code passes.
    if (!senzaCF && txtStato->text() == QLatin1String("I")) {
        if (txtCodiceFiscale->text().isEmpty())
            return rifiuta(QStringLiteral("Manca codice fiscale"), ui::vbInformation, titolo, txtCodiceFiscale, true);
        if (!commonCodiceFiscale::verificaCodiceFiscale(txtCodiceFiscale->text()))
            return rifiuta(QStringLiteral("Il controllo del codice fiscale ha rilevato un errore"), ui::vbExclamation,
                           QStringLiteral("Controllo Codice Fiscale"), txtCodiceFiscale, true);
    }
    // The field may be empty; when filled it must be a code of the provinces table. With "XX" not
    // in the table, the query returns no row and the save is refused.
    if (!txtCCIAA->text().isEmpty()) {
        auto rs = registro::baseDati().openRecordset(QStringLiteral("SELECT Codice FROM TABELLA_PRV WHERE Codice = ?"),
                                                     dao::Params{txtCCIAA->text()}, dao::dbOpenSnapshot);
        const bool manca = rs->eof();
        rs->close();
        if (manca) {
            ui::msgBox(QStringLiteral("Attenzione!") + CRd +
                           QStringLiteral("La Posizione provincia inserita nel campo 'Posizione (sigla pv)' non è presente "
                                          "nella tabella delle province"),
                       ui::vbCritical, QStringLiteral("Controllo Posizione (sigla pv)"));
            return false;
        }
    }
    // Comes last, when no check can refuse any more, and its outcome is not tested here. It works
    // on the boxes themselves, so Salva must read them after this call and not before.
    if (globali().normalizzatorePresente)
        commonNormalizzazione::NormalizzaIndirizzoControlliAuto(*txtStato, *txtPrv, *txtComuneResidenza, *txtFrazioneResidenza,
                                                             *txtIndirizzo, *txtCivico, *txtCAPResidenza, txt(35));
    return true;
}

// Checks, then writes the company, adding a row or editing the existing one. It returns false when
// something was refused, with nothing written to the company's row; database errors go to the
// caller.
bool frm_20_imprese::Salva() {
    ui::setScreenMousePointer(ui::vbHourglass);
    // The guard restores the pointer on each way out, including errors. Refusals below also
    // restore it by hand, because their message appears before the guard runs.
    auto puntatore = qScopeGuard([] { ui::setScreenMousePointer(ui::vbDefault); });
    if (!VerificaCampi()) return false;
    // The state saved is that of the list's choice, whatever was typed in the box. It is settled
    // before the municipality is verified and before the fields are written.
    txtStato->setText(commonCombo::GetCodiceCombo(*cmbStato));
    if (!commonControlloInput::VerificaComune(cmbStato, *txtPrv, *txtComuneResidenza, sstElemento->tabCaption(1))) return false;
    dao::Database& db = registro::baseDati();
    // The trimmed code is used for the comparison, as the query trims the stored one; codes that
    // differ only in outer blanks count as the same.
    const QString codiceFiscale = vb::trim(txtCodiceFiscale->text());
    // An empty code skips the whole block, so several companies may be stored without one.
    if (!txtCodiceFiscale->text().isEmpty()) {
        // VerificaCampi looks at the code only for an Italian seat; here a code that is present is
        // checked for a foreign one too.
        if (!commonCodiceFiscale::verificaCodiceFiscale(txtCodiceFiscale->text())) {
            ui::setScreenMousePointer(ui::vbDefault);
            ui::msgBox(QStringLiteral("Salvataggio anagrafica Impresa annullato! Codice Fiscale non congruente."), ui::vbExclamation);
            return false;
        }
        // One company per tax code: any other row holding it refuses the save.
        auto doppi = db.openRecordset(
            QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE WHERE Trim(CodiceFiscale) = ? AND IDImpresa <> ?"),
            dao::Params{codiceFiscale, vb::Variant(idCorrente)}, dao::dbOpenSnapshot);
        // The query leaves out the row being saved, so a company can be saved again with its own
        // code. For a new company idCorrente matches no row yet and any holder of the code counts.
        const bool doppio = !doppi->eof();
        doppi->close();
        if (doppio) {
            ui::setScreenMousePointer(ui::vbDefault);
            ui::msgBox(QStringLiteral("Esiste già un'altra impresa con lo stesso codice fiscale ") + txtCodiceFiscale->text(),
                       ui::vbExclamation, QStringLiteral("Salvataggio impresa annullato"));
            return false;
        }
    }
    // The REA number is checked before a key is drawn, so a refusal leaves
    // idCorrente as it was.
    vb::Variant rea;
    // Refuses a text with letters or a number above the 32-bit limit, and empties the box for a
    // new entry. An empty box passes and gives Null.
    if (!numeroREA(txtNumeroREA->text(), rea)) {
        ui::setScreenMousePointer(ui::vbDefault);
        ui::msgBox(QStringLiteral("Attenzione:") + CRd + QStringLiteral("Tipo di caratteri non ammessi per il campo N.REA") + CRd +
                       QStringLiteral("Riscriverlo correttamente!"),
                   ui::vbInformation);
        txtNumeroREA->setText(QString());
        return false;
    }
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                               dao::Params{vb::Variant(idCorrente)}, dao::dbOpenDynaset);
    // Closes the recordset on each way out from here, including an error in the middle of the
    // writing. A vb::Errore from the close is swallowed, because an exception leaving the guard's
    // destructor would end the program. The guard is declared after rs, so it runs while rs still
    // exists.
    auto chiudi = qScopeGuard([&rs] {
        try {
            rs->close();
        } catch (const vb::Errore&) {
        }
    });
    // Whether to add or edit is decided by the row, not by a flag: a new company, whose idCorrente
    // finds nothing, gets a new key.
    if (rs->eof()) {
        const long nuovo = commonChiavi::generaIDTabella(db, QStringLiteral("ANAGRAFICA_IMPRESE"), QStringLiteral("IDImpresa"));
        // Keys start from 1; a lower value means that none was obtained, and the save stops before
        // addNew.
        if (nuovo < 1) return false;
        rs->addNew();
        rs->setValue(QStringLiteral("IDImpresa"), vb::Variant(nuovo));
        // From here the form works on the new row, so a later save finds it and edits it.
        idCorrente = nuovo;
    } else {
        rs->edit();
    }
    const bool ditta = chkDI->value() == ui::vbChecked;
    const QString cap = txtCAPResidenza->text();
    const QString oggetto = txtOggettoSociale->text();
    rs->setValue(QStringLiteral("senzaCodiceFiscale"), vb::Variant(chkNoCF->value() == ui::vbChecked));
    rs->setValue(QStringLiteral("codiceFiscale"), txtCodiceFiscale->text());
    rs->setValue(QStringLiteral("partitaIva"), txtPIVA->text());
    for (int i = 1; i <= 4; ++i)
        rs->setValue(QStringLiteral("Denominazione") + QString::number(i), txtDenominazione(i).text());
    rs->setValue(QStringLiteral("sigla_denominazione"), TxtSigla->text());
    rs->setValue(QStringLiteral("ImpresaIndividuale"), vb::Variant(ditta));
    // An individual firm is stored with an empty legal form, whatever the hidden box holds.
    rs->setValue(QStringLiteral("codiceFormaGiuridica"), ditta ? QString() : txtCodiceFormaGiuridica->text());
    rs->setValue(QStringLiteral("codiceStato"), txtStato->text());
    rs->setValue(QStringLiteral("codiceProvincia"), txtPrv->text());
    // Blank and "0" both mean no postal code and are stored as Null. Another value is stored as
    // text, so the leading zeros of "00100" are kept.
    rs->setValue(QStringLiteral("Cap"), vb::trim(cap).isEmpty() || cap == QLatin1String("0") ? vb::Variant::null() : vb::Variant(cap));
    rs->setValue(QStringLiteral("comune"), txtComuneResidenza->text());
    rs->setValue(QStringLiteral("Frazione"), txtFrazioneResidenza->text());
    rs->setValue(QStringLiteral("via"), txtIndirizzo->text());
    rs->setValue(QStringLiteral("nrCivico"), txtCivico->text());
    rs->setValue(QStringLiteral("presso"), txtPressoResidenza->text());
    rs->setValue(QStringLiteral("prefissoTelefono"), txtPrefissoTelefono->text());
    rs->setValue(QStringLiteral("nrTelefono"), txtTelefono->text());
    rs->setValue(QStringLiteral("prefissoTeleFax"), txtPrefissoFax->text());
    rs->setValue(QStringLiteral("TeleFax"), txtFax->text());
    rs->setValue(QStringLiteral("sito_internet"), txtSitoInternet->text());
    rs->setValue(QStringLiteral("indirizzo_email_nome"), txtEMailNome->text());
    rs->setValue(QStringLiteral("indirizzo_email_sito"), txtEMailSito->text());
    rs->setValue(QStringLiteral("nome_email_certificata"), TxtEmailNomeCert->text());
    rs->setValue(QStringLiteral("dominio_email_certificata"), TxtEmailSitoCert->text());
    // Stored as a number, not as a boolean; CaricaCampi converts it back and reads Null as
    // unticked.
    rs->setValue(QStringLiteral("uffici_direttivi"), vb::Variant::integer(chkUfficiDirettiviAQuestoIndirizzo->value()));
    // A text of blanks only is stored as Null; otherwise it is stored as typed, outer blanks
    // included.
    rs->setValue(QStringLiteral("oggetto_Sociale"), vb::trim(oggetto).isEmpty() ? vb::Variant::null() : vb::Variant(oggetto));
    rs->setValue(QStringLiteral("numeroREA"), rea);
    rs->setValue(QStringLiteral("CCIAAdi"), txtCCIAA->text());
    // An empty normalisation state becomes 0, since val gives 0 for a text with no number.
    rs->setValue(QStringLiteral("IQSedeLegale"), vb::Variant(vb::val(txt(35).text())));
    // The values set above reach the table only with this call; the steps after it count on the
    // row being written.
    rs->update();
    salvataggioEseguito = true;
    // The caller's subject is updated only after the row is written, so a refused save does not
    // hand back data that were never stored.
    if (NewSoggetto) scriviNewPeople();
    sstElemento->setVisible(false);
    tool(QStringLiteral("cmdChiudi")).setEnabled(false);
    return true;
}

// Hands the saved fields back to the caller's subject, the reverse of the first part of
// CaricaCampi. NewPeople must be set. The abbreviation, the hamlet, the certified mail, the seat's
// "presso" and the company's object are not copied and stay in the row only.
void frm_20_imprese::scriviNewPeople() {
    newZelvoDll3::clsDatiAnagrafici& p = *NewPeople;
    p.CognomeDenom = txtDenominazione(1).text();
    p.CodFiscal = txtCodiceFiscale->text();
    p.PIVA = txtPIVA->text();
    p.Denominazione2 = txtDenominazione(2).text();
    p.Denominazione3 = txtDenominazione(3).text();
    p.Denominazione4 = txtDenominazione(4).text();
    // Empty for an individual firm, because chkDI_Click empties the code when the box is ticked.
    p.formaGiuridica = txtCodiceFormaGiuridica->text();
    p.PRVRes = txtPrv->text();
    p.CAPRes = txtCAPResidenza->text();
    p.ComuneRes = txtComuneResidenza->text();
    p.ViaRes = txtIndirizzo->text();
    p.NrCivicoRes = txtCivico->text();
    p.PRTelefono = txtPrefissoTelefono->text();
    p.NTelefono = txtTelefono->text();
    p.PRTelefax = txtPrefissoFax->text();
    p.NTelefax = txtFax->text();
    p.SitoWeb = txtSitoInternet->text();
    p.NomeEmail = txtEMailNome->text();
    p.SitoEmail = txtEMailSito->text();
    p.CCIAA = txtCCIAA->text();
    p.REA = txtNumeroREA->text();
    p.Cittadinanza = txtStato->text();
    // An empty box leaves the subject's earlier value alone, where the row gets 0. Otherwise the
    // text is turned into a number and rounded, so "3" gives 3.
    if (!txt(35).text().isEmpty()) p.IQIndirizzo = static_cast<int>(vb::round(vb::val(txt(35).text())));
}
