// The workbench's header: loading, editing and saving the filing's subject
// and declarant data, the company from the registry, the chamber and REA
// number into the forms, the mandatory header fields, the panel-list
// rebuilds, the output-folder kind and the version stamp after work.

#include "automation/model/Modello.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/data/commonDB.h"
#include "desktop/filing/Anagrafiche.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/output/CaricaDistinta.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "desktop/framework/ScritturaUnica.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace {

// CaricaComboQualita puts this entry after those of the table and keeps its place in indiceAltro.
// It is never the capacity itself, which is then typed in txtQualitaAltro.
const QString kAltroBanco = QStringLiteral("ALTRO PREVISTO DALLA VIGENTE NORMATIVA");

dao::Database& dbIntestazione() {
    // A closed database becomes a vb::Errore here, so callers can use the reference without
    // testing for null.
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

// A REA number as the filing stores it: the number, or Null for no text.
vb::Variant numeroRea(const QString& testo) {
    // The text is trimmed before the test, so blanks alone give Null and not zero, while " 12345 "
    // gives the number 12345.
    return testo.trimmed().isEmpty() ? vb::Variant::null() : vb::Variant(vb::Variant(testo.trimmed()).toLong());
}

}  // namespace

void frm_4_GruppoModelliPratiche::collegaEventiIntestazione() {
    using namespace commonControlloInput;
    // The txt boxes hold most of the values that saving reads, and the lists copy their choice
    // into them: cmbImprese into txt(0), CmbAnagrafica into txt(11), cmb(2) into txt(2), cmbRIAA
    // into txt(3) and the capacity into txt(8). The chamber is the exception: saving reads it from
    // cmb(4) directly.
    txt.handle(&ui::TextBox::onChange, [this](int i) { txt_Change(i); });
    txt.handle(&ui::TextBox::onKeyPress, [](int i, int& k) {
        // Year and number of the reference (4 and 5) and the REA number (34) take digits; the
        // other boxes of the array go through the general character filter.
        if (i == 4 || i == 5 || i == 34)
            FiltroPassaCifre(k);
        else
            FiltroPassaCaratteri(k);
    });
    txt.handle(&ui::TextBox::onLostFocus, [this](int i) {
        // Only the annotations are transformed when the box is left, and not while the header is
        // loading, so a stored text is not rewritten by merely being shown.
        if (i != 7 || caricamentoIntestazione) return;
        QString messaggio;
        txt(7).setText(trasformaTesto(txt(7).text(), messaggio, false));
    });
    txtFormaG->onChange = [this] { txtFormaG_Change(); };
    txtFormaG->onKeyPress = [](int& k) { FiltroPassaLettere(k); };
    txtFormaG->onLostFocus = [this] { txtFormaG_LostFocus(); };
    CmbFormaG->onClick = [this] { txtFormaG->setText(commonCombo::GetCodiceCombo(*CmbFormaG)); };
    // txt_Change leaves index 8 out of the change signal, so typing a free capacity has to raise
    // it here.
    txtQualitaAltro->onChange = [this] {
        SegnalaModificaIntestazione();
        txt(8).setText(txtQualitaAltro->text());
    };
    txtQualitaAltro->onKeyPress = [](int& k) { FiltroPassaCaratteri(k); };
    cmbqualita->onClick = [this] { cmbqualita_Click(); };
    cmbImprese->onChange = [this] {
        SegnalaModificaIntestazione();
        txt(0).setText(cmbImprese->text());
    };
    CmbAnagrafica->onKeyPress = [](int& k) { FiltroPassaCaratteri(k); };
    CmbAnagrafica->onChange = [this] { txt(11).setText(CmbAnagrafica->text()); };
    CmbAnagrafica->onClick = [this] {
        // The old name must be read before the next line overwrites it; the comparison below
        // depends on it.
        const QString prima = txt(11).text();
        txt(11).setText(CmbAnagrafica->text());
        // The configuration's signatory, chosen in place of another, signs in
        // the capacity the configuration gives him (the list taking the same
        // name again, as it does when the box is left, changes nothing).
        QString qualita, altro;
        // The configuration is asked last, once it is certain that the user has really picked a
        // different name. Names differing only in case or outer blanks count as the same, so a
        // capacity already corrected by hand survives.
        if (letturaDati() || caricamentoIntestazione || prima.trimmed().compare(txt(11).text().trimmed(), Qt::CaseInsensitive) == 0 ||
            !ServiziPratica::qualitaDelSottoscrittoConfigurato(CmbAnagrafica->text(), qualita, altro))
            return;
        // A free text wins over the listed capacity because txt(8) holds the final wording.
        // mostraQualita then selects the matching entry, or ALTRO when the list has none.
        txt(8).setText(altro.isEmpty() ? qualita : altro);
        mostraQualita();
        SegnalaModificaIntestazione();
    };
    cmb.handle(&ui::DBCombo::onChange, [this](int) {
        // The chamber list has no txt box behind it, so this is where a change of cmb(4) gets
        // signalled.
        if (!letturaDati()) SegnalaModificaIntestazione();
    });
    cmb.handle(&ui::DBCombo::onClick, [this](int i, int) {
        if (i == 2) txt(2).setText(cmb(2).text());
    });
    cmb.handle(&ui::DBCombo::onKeyDown, [this](int i, int& k, int) {
        if (k != ui::vbKeyDelete && k != ui::vbKeySpace) return;
        cmb(i).setBoundText(QString());
        txt(2).setText(QString());
    });
    cmbRIAA->onClick = [this] { txt(3).setText(cmbRIAA->text()); };
    cmbRIAA->onKeyDown = [this](int& k, int) {
        if (k == ui::vbKeyDelete || k == ui::vbKeySpace) cmbRIAA->setListIndex(-1);
    };
    optSIFirma->onClick = [this] { SegnalaModificaIntestazione(); };
    optNOFirma->onClick = [this] { SegnalaModificaIntestazione(); };
    Cmd.handle(&ui::CommandButton::onClick, [this](int i) { Cmd_Click(i); });
    imgAvviso->onClick = [this] { imgAvviso_Click(); };
}

// ---- loading ---------------------------------------------------------------

void frm_4_GruppoModelliPratiche::CaricaIntestazione() {
    // Copies the row of the current filing into the controls; without a row they keep what they
    // show. It sets neither letturaDati nor caricamentoIntestazione, so filling the boxes may
    // enable the save and undo buttons, and Cmd_Click disables them again after calling it.
    Globali& g = globali();
    auto rs = dbIntestazione().openRecordset(newZelvoDll3::Pratica::sqlRigaPratica(),
                                             dao::Params{vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
    if (rs->eof()) return;
    auto testo = [&rs](const char* colonna) { return rs->value(QLatin1String(colonna)).toText(); };
    cmbImprese->setText(testo("ImpresaSoggetto"));
    txt(0).setText(testo("ImpresaSoggetto"));
    // The check box must be set before the legal form is handled, because the first case below
    // reads it.
    ChkTANessunIscr->setValue(ServiziPratica::vero(rs->value(QStringLiteral("TACedenteNonIscr"))) ? ui::vbChecked
                                                                                                  : ui::vbUnchecked);
    // An empty legal form has two readings. With the check box set the code fields stay available
    // for a choice; otherwise the subject is a sole trader, shown as fixed text in txt(9) with the
    // code fields hidden. Saving relies on this: a filled txt(9) makes it store an empty form
    // again.
    const QString forma = testo("FormaGiuridica");
    if (forma.isEmpty() && ChkTANessunIscr->value() == ui::vbChecked) {
        txt(9).setText(QString());
        txt(9).setVisible(false);
        txtFormaG->setVisible(true);
        CmbFormaG->setVisible(true);
    } else if (forma.isEmpty()) {
        txtFormaG->setText(QString());
        txtFormaG->setVisible(false);
        CmbFormaG->setVisible(false);
        txt(9).setText(QStringLiteral("DITTA INDIVIDUALE"));
        txt(9).setVisible(true);
    } else {
        txt(9).setText(QString());
        txt(9).setVisible(false);
        txtFormaG->setText(forma);
        txtFormaG->setVisible(true);
        CmbFormaG->setVisible(true);
    }
    txt(1).setText(testo("PartitaIVA_CF"));
    txt(34).setText(testo("NrRea"));
    cmb(4).setBoundText(testo("CCIAA"));
    CmbAnagrafica->setText(testo("sottoscritto"));
    txt(11).setText(testo("sottoscritto"));
    txt(8).setText(testo("InQualitaDi"));
    // The capacity list follows txt(8), so this call has to come after the stored text has been
    // put there.
    mostraQualita();
    txt(2).setText(testo("Riferimento_PV"));
    const QString registro = testo("Riferimento_AA");
    // Anything other than RI or AA is shown as empty. The stored spelling is kept, so "ri" stays
    // "ri", and Cmd_Click finds its list entry without regard to case.
    txt(3).setText(registro.toUpper() == QLatin1String("RI") || registro.toUpper() == QLatin1String("AA") ? registro
                                                                                                         : QString());
    txt(4).setText(testo("Riferimento_anno"));
    txt(5).setText(testo("Riferimento_num"));
    txt(6).setText(testo("Riferimento_Par"));
    txt(7).setText(testo("Annotazioni"));
    optSIFirma->setValue(ServiziPratica::vero(rs->value(QStringLiteral("firmaDigitaleSI"))));
    optNOFirma->setValue(ServiziPratica::vero(rs->value(QStringLiteral("firmaDigitaleNO"))));
}

void frm_4_GruppoModelliPratiche::CaricaComboSottoscrittore(long IDPersona) {
    ServiziPratica::caricaComboPersone(*CmbAnagrafica, dbIntestazione(), IDPersona);
    // The signatory of the configuration, who signs a new filing, is offered
    // too when the person registry does not hold him (an imported filing
    // comes without one).
    const QString configurato = globali().cfgDenominazione.trimmed();
    // With no signatory configured the list stays as the person registry gave it.
    if (configurato.isEmpty()) return;
    for (int i = 1; i < CmbAnagrafica->listCount(); ++i)
        if (CmbAnagrafica->list(i) == configurato) return;
    // Inserted at position 1, so that entry 0 keeps its place. Its item data is 0 because no
    // registry id belongs to this name.
    CmbAnagrafica->addItem(configurato, 1);
    CmbAnagrafica->setItemData(1, 0);
}

QString frm_4_GruppoModelliPratiche::sqlQualita() { return QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_FIR"); }

void frm_4_GruppoModelliPratiche::CaricaComboQualita() {
    cmbqualita->clear();
    // The blank entry takes place 0, which is why mostraQualita starts its search at 1.
    cmbqualita->addItem(QString());
    // A failure to read the table is swallowed on purpose of the list: the blank entry and ALTRO
    // are still there, and a capacity can be typed freely.
    try {
        auto rs = dbIntestazione().openRecordset(sqlQualita(), dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) cmbqualita->addItem(rs->value(QStringLiteral("DESCRIZIONE")).toText());
    } catch (const vb::Errore&) {
    }
    cmbqualita->addItem(kAltroBanco);
    // With five rows in an unsorted list the blank is 0, the rows are 1 to 5 and ALTRO is 6. The
    // index is taken from the list rather than computed, and it must be known before mostraQualita
    // runs.
    indiceAltro = cmbqualita->newIndex();
    mostraQualita();
}

void frm_4_GruppoModelliPratiche::mostraQualita() {
    // The list shows the stored capacity: its own entry, or ALTRO with the
    // text in the free box; nothing when the filing has none.
    const QString attuale = txt(8).text();
    // The first equal entry after the blank is taken. ALTRO is skipped, so a stored text that
    // happens to read the same is treated as free text. If "LIQUIDATORE" is entry 3 the result is
    // 3; a text the list lacks leaves -1.
    int daScegliere = -1;
    if (!attuale.isEmpty())
        for (int i = 1; i < cmbqualita->listCount() && daScegliere < 0; ++i)
            if (i != indiceAltro && cmbqualita->list(i) == attuale) daScegliere = i;
    // Both flags are saved and put back, not simply cleared, since a caller may already have set
    // them. letturaDati keeps cmbqualita_Click from emptying txt(8), and caricamentoIntestazione
    // keeps the selection from counting as a user's change.
    const bool lettura = letturaDati();
    const bool caricamento = caricamentoIntestazione;
    setLetturaDati(true);
    caricamentoIntestazione = true;
    if (daScegliere < 0 && !attuale.trimmed().isEmpty() && indiceAltro >= 0) {
        cmbqualita->setListIndex(indiceAltro);
        txtQualitaAltro->setText(attuale);
        // Written back last, so that whatever the handlers of the list and the free box did, the
        // stored capacity stands.
        txt(8).setText(attuale);
    } else {
        cmbqualita->setListIndex(daScegliere);
        // With an entry selected, cmbqualita_Click takes care of the free box. With none, the box
        // is emptied and disabled here.
        if (daScegliere < 0) {
            txtQualitaAltro->setText(QString());
            txtQualitaAltro->setEnabled(false);
            txtQualitaAltro->setBackColor(ui::vbButtonFace);
        }
    }
    setLetturaDati(lettura);
    caricamentoIntestazione = caricamento;
}

void frm_4_GruppoModelliPratiche::cmbqualita_Click() {
    if (cmbqualita->listIndex() == indiceAltro) {
        // When the user picks ALTRO the old capacity is dropped, so the mandatory check reports it
        // until a text is typed. While mostraQualita selects the entry the text must stay.
        if (!letturaDati()) txt(8).setText(QString());
        txtQualitaAltro->setEnabled(true);
        txtQualitaAltro->setBackColor(ui::vbWindowBackground);
    } else {
        // The free box is emptied before txt(8) gets the chosen entry: its change handler copies
        // the box into txt(8), and in the opposite order it would wipe the choice.
        txtQualitaAltro->setText(QString());
        txtQualitaAltro->setEnabled(false);
        txtQualitaAltro->setBackColor(ui::vbButtonFace);
        txt(8).setText(cmbqualita->text());
    }
    SegnalaModificaIntestazione();
}

// ---- changes ---------------------------------------------------------------

void frm_4_GruppoModelliPratiche::SegnalaModificaIntestazione() {
    // An unsaved header offers saving (9) and undoing (10) and blocks the download, which would
    // otherwise work on stored data that differ from the screen. While caricamentoIntestazione is
    // set nothing counts as a change.
    if (caricamentoIntestazione) return;
    Cmd(10).setEnabled(true);
    Cmd(9).setEnabled(true);
    cmdScaricoPratica->setEnabled(false);
}

std::pair<QString, dao::Params> frm_4_GruppoModelliPratiche::letturaImpresa(const QString& codiceFiscale,
                                                                            const QString& denominazione) {
    // The two criteria are never combined. A code that passes the check decides alone, even if the
    // name differs; an empty or invalid code falls back to an exact match on the name.
    if (!codiceFiscale.isEmpty() && commonCodiceFiscale::verificaCodiceFiscale(codiceFiscale))
        return {QStringLiteral("select * from ANAGRAFICA_IMPRESE WHERE [CodiceFiscale] = ?"), dao::Params{codiceFiscale}};
    return {QStringLiteral("select * from ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?"), dao::Params{denominazione}};
}

void frm_4_GruppoModelliPratiche::txt_Change(int Index) {
    // Name and tax code together identify the company, so a change of either repeats the search.
    // The outcome is kept in impresaNonInAnagrafica, the caption of Cmd(0) and the italic name;
    // SelezionaImpresaIntestazione reads the flag and the italics to decide between saving a new
    // company and choosing one.
    if (Index == 0 || Index == 1) {
        // Is the header's company in the registry? By a valid tax code, else by the whole name.
        const auto [sql, parametri] = letturaImpresa(txt(1).text(), txt(0).text());
        dao::RecordsetPtr rs = dbIntestazione().openRecordset(sql, parametri, dao::dbOpenSnapshot);
        if (rs->eof()) {
            impresaNonInAnagrafica = true;
            Cmd(0).setCaption(QStringLiteral("Salva in Anagrafica"));
            txt(0).setFontItalic(true);
        } else {
            // The id is set on a match only; after a failed search it still belongs to the last
            // company found, so impresaNonInAnagrafica has to be read with it.
            idImpresaAnagrafica = rs->value(QStringLiteral("IDImpresa")).toLong();
            impresaNonInAnagrafica = false;
            Cmd(0).setCaption(QStringLiteral("Anagrafica &Imprese"));
            txt(0).setFontItalic(false);
        }
    }
    // The capacity is left out because the handlers that write it raise the signal themselves.
    // Values put in while letturaDati is set are not the user's changes.
    if (Index != 8 && !letturaDati()) SegnalaModificaIntestazione();
}

void frm_4_GruppoModelliPratiche::txtFormaG_Change() {
    const QString codice = txtFormaG->text();
    // Codes are looked up from two characters on. With "S" the list is left as it is, with "SR" it
    // is reloaded for that code, and an empty box clears the selection.
    if (codice.size() < 2) {
        if (codice.isEmpty()) CmbFormaG->setListIndex(-1);
        return;
    }
    commonCombo::CaricaCombo(*CmbFormaG, kQueryFormeGiuridiche, QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"),
                             codice, true);
    // Entry 0 or no selection means that the code was not found, and the box is emptied at once.
    if (CmbFormaG->listIndex() < 1) txtFormaG->setText(QString());
}

void frm_4_GruppoModelliPratiche::txtFormaG_LostFocus() {
    const QString codice = txtFormaG->text();
    // The row is read before the box is emptied below, which can change the selection.
    const bool riga = CmbFormaG->listIndex() >= 0;
    // Three states are refused: a single character, a longer code without a real entry, and a code
    // too short for the row still selected. An empty box with no row passes without a message.
    if (codice.size() == 1 || (codice.size() >= 2 && CmbFormaG->listIndex() < 1) || (codice.size() < 2 && riga)) {
        ui::msgBox(QStringLiteral("Codice Forma Giuridica inserito non Corretto!"), ui::vbInformation, QStringLiteral("Pratica"));
        txtFormaG->setText(QString());
        ui::Control* fuoco = activeControl();
        // The focus returns only if the box can take it, and only when the control now active has
        // a value of its own that is not empty.
        if (fuoco && !fuoco->defaultValue().toText().isEmpty() && txtFormaG->isVisible() && txtFormaG->isEnabled())
            txtFormaG->takeFocus();
    }
    QString messaggio;
    // This also runs after a refusal, and then works on the emptied box.
    txtFormaG->setText(commonControlloInput::trasformaTesto(txtFormaG->text(), messaggio, false));
}

// ---- the buttons -------------------------------------------------------------

void frm_4_GruppoModelliPratiche::Cmd_Click(int Index) {
    Globali& g = globali();
    // Errors from any of the buttons end in the handlers below, so none leaves the event, and the
    // lists at the end are realigned after a failure too.
    try {
        if (Index == 0) {
            SelezionaImpresaIntestazione();
        } else if (Index == 1) {
            const long id = AnagraficheFiling::scegliPersona(txt(11).text());
            // The list is reloaded even when no person was chosen; 0 stands for no particular
            // person.
            CaricaComboSottoscrittore(id < 1 ? 0 : id);
        } else if (Index == 9) {
            // The header, the summary of documents and the base form's row are
            // written together; the banner and the messages follow.
            const QString forma = txt(9).text().isEmpty() ? txtFormaG->text() : QString();
            // The bound value is the chamber as stored, the counterpart of setBoundText in
            // CaricaIntestazione; the displayed text may differ from it.
            const QString camera = cmb(4).boundText();
            QString messaggio;
            // The message is only collected inside the transaction and shown afterwards, so no
            // open box holds the transaction. If a statement throws, the lines after the block are
            // skipped and the save button stays enabled with the edits on screen.
            dati::inTransazione(globali().idPraticaCorrente, [&] {
                dao::Database& db = dbIntestazione();
                db.execute(QStringLiteral("UPDATE PRATICHE SET ImpresaSoggetto = ?, FormaGiuridica = ?, PartitaIVA_CF = ?, "
                                          "CCIAA = ?, NrRea = ?, sottoscritto = ?, InQualitaDi = ?, Riferimento_PV = ?, "
                                          "Riferimento_AA = ?, Riferimento_anno = ?, Riferimento_num = ?, "
                                          "Riferimento_Par = ?, Annotazioni = ?, firmaDigitaleSI = ?, firmaDigitaleNO = ? "
                                          "WHERE IDPratica = ?"),
                           dao::Params{txt(0).text(), forma, txt(1).text(), camera, numeroRea(txt(34).text()),
                                       txt(11).text(), txt(8).text(), txt(2).text(), txt(3).text(), txt(4).text(),
                                       txt(5).text(), txt(6).text(), txt(7).text(), vb::Variant(optSIFirma->value()),
                                       vb::Variant(optNOFirma->value()), vb::Variant(g.idPraticaCorrente)},
                           dao::dbFailOnError);
                // Choosing presentation without digital signature also clears the signature flag
                // of the filing's 'O' form. If there are several, the one with the lowest
                // IDModxPratica is changed; without one nothing happens.
                if (optNOFirma->value()) {
                    auto rp = db.openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND "
                                                              "codiceModulo = 'O' ORDER BY IDModxPratica"),
                                               dao::Params{vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
                    if (!rp->eof())
                        db.execute(QStringLiteral("UPDATE MODULO_RP SET firmaDigitale = False WHERE IDMODULO_RP = ?"),
                                   dao::Params{rp->value(QStringLiteral("IDModulo"))});
                }
                messaggio = commonDB::AggiornaCCIAAeREAModuloBase(g.idPraticaCorrente, camera, txt(34).text(), forma);
            });
            Cmd(9).setEnabled(false);
            Cmd(10).setEnabled(false);
            GestioneTastiScarico();
            // This reads the signature flags back from the filing's row, so it must follow the
            // save.
            ImpostaTipoFileDati();
            if (!messaggio.isEmpty()) ui::msgBox(messaggio, ui::vbExclamation, QStringLiteral("Preparazione modulo base"));
            // Saving only asks for the version stamp; scriviDopoUnModulo writes it later and
            // clears the request.
            registraVersione = true;
        } else if (Index == 10) {
            // Undo is a reload of the stored row. The buttons are disabled after it, because
            // filling the boxes may have enabled them.
            CaricaIntestazione();
            Cmd(9).setEnabled(false);
            Cmd(10).setEnabled(false);
        }
    } catch (const vb::Errore& e) {
        // Another workstation or the network: its words, as the form windows say them.
        if (dati::erroreDiRete(e)) dati::avvisoDiRete(e);
        else segnalaErrore(QStringLiteral("Cmd_Click"), e);
    } catch (const std::exception& e) {
        segnalaErrore(QStringLiteral("Cmd_Click"), e);
    }
    // These buttons may have changed txt(2) and txt(3) without their lists following. The lists
    // are brought back in line under letturaDati, so that this does not count as an edit; a
    // registry the list lacks gives -1, no selection.
    if (Index == 0 || Index == 1 || Index == 9 || Index == 10) {
        setLetturaDati(true);
        cmb(2).setBoundText(txt(2).text());
        int voce = -1;
        if (!txt(3).text().isEmpty())
            for (int i = 0; i < cmbRIAA->listCount(); ++i)
                if (cmbRIAA->list(i).compare(txt(3).text(), Qt::CaseInsensitive) == 0) voce = i;
        cmbRIAA->setListIndex(voce);
        setLetturaDati(false);
    }
}

void frm_4_GruppoModelliPratiche::SelezionaImpresaIntestazione() {
    Globali& g = globali();
    // Read before CaricaIntestazione replaces the box, so that the old and the new legal form can
    // be compared further down.
    const QString formaPrecedente = txtFormaG->text();
    long scelta = 0;
    if (!txt(0).fontItalic()) impresaNonInAnagrafica = false;
    if (impresaNonInAnagrafica) {
        // A company not yet in the registry is handed over with what the header already holds. A
        // filled txt(9) means a sole trader, so the legal form goes as empty and testoImprenditore
        // is set.
        newZelvoDll3::clsDatiAnagrafici dati;
        dati.CognomeDenom = txt(0).text();
        dati.CodFiscal = txt(1).text();
        dati.REA = txt(34).text();
        dati.CCIAA = cmb(4).boundText();
        dati.formaGiuridica = txt(9).text().isEmpty() ? txtFormaG->text() : QString();
        g.testoImprenditore = dati.formaGiuridica.isEmpty() ? QStringLiteral("Imprenditore") : QString();
        scelta = AnagraficheFiling::scegliImpresa(txt(0).text(), QStringLiteral("Frm4"), true, &dati, this);
        // The state is reset whether or not the company was saved, so after a cancelled dialog the
        // next click opens the choice, until a change of name or code repeats the search.
        impresaNonInAnagrafica = false;
        txt(0).setFontItalic(false);
    } else {
        const ServiziPratica::VoceCatalogo voce = ServiziPratica::catalogoPerCodice(dbIntestazione(), praticaInUso->ModBase());
        scelta = AnagraficheFiling::scegliImpresa(txt(0).text(), voce.modello, false, nullptr, nullptr);
    }
    // A cancelled choice leaves the filing as it was.
    if (scelta <= 0) return;
    // The filing's row is written first and the screen is then filled from it, so the header shows
    // what was really stored.
    AggiornaIntestazioneDaImpresa(scelta);
    CaricaIntestazione();
    // Only a base form with code 2 has its panels rebuilt here. Going from "SR" to "SP" rebuilds
    // them; the same code, or a company without one, does not.
    if (praticaInUso->ModBase() == QLatin1String("2")) {
        auto rs = dbIntestazione().openRecordset(QStringLiteral("SELECT codiceFormaGiuridica FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                                                 dao::Params{vb::Variant(scelta)}, dao::dbOpenSnapshot);
        const QString forma = rs->eof() ? QString() : rs->value(QStringLiteral("codiceFormaGiuridica")).toText();
        if (!forma.isEmpty() && forma != formaPrecedente) {
            // The company data are stored already: the panel lists follow the
            // new legal form, after the notice.
            ui::msgBox(QStringLiteral("Hai cambiato la forma giuridica dell'impresa: questa variazione potrebbe richiedere "
                                      "una variazione della Lista Riquadri\red una eventuale perdita di dati. Vuoi "
                                      "procedere?"),
                       ui::vbCritical | ui::vbOKOnly);
            RicreaListeRiquadri(true);
            // The tree is hidden while it is refilled and shown again once complete.
            TvRiquadri->setVisible(false);
            CaricaAlberoRiquadri(praticaInUso->IDModBase(), praticaInUso->ModBase());
            TvRiquadri->setVisible(true);
        }
    }
}

void frm_4_GruppoModelliPratiche::AggiornaIntestazioneDaImpresa(long IDImpresa) {
    Globali& g = globali();
    dao::Database& db = dbIntestazione();
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE idImpresa = ?"),
                               dao::Params{vb::Variant(IDImpresa)}, dao::dbOpenSnapshot);
    // A company that can no longer be read is reported before anything is written.
    if (rs->eof()) {
        ui::msgBox(QStringLiteral("Selezione dell'impresa ") + QString::number(IDImpresa) + QStringLiteral(" fallita.") +
                       QStringLiteral("\r\n") + QStringLiteral("I dati di intestazione non sono stati modificati."),
                   ui::vbExclamation);
        return;
    }
    auto testo = [&rs](const char* colonna) { return vb::Variant(rs->value(QLatin1String(colonna)).toText()); };
    const QString camera = rs->value(QStringLiteral("CCIAAdi")).toText();
    const QString rea = rs->value(QStringLiteral("numeroREA")).toText();
    // Header and forms are updated in one transaction, so they cannot end up with different
    // chambers or REA numbers. The registry counts its names from 1 while the filing starts
    // without a number: denominazione1 goes to ImpresaSoggetto, denominazione2 to
    // ImpresaSoggetto1, and so on.
    dati::inTransazione(globali().idPraticaCorrente, [&] {
        db.execute(QStringLiteral("UPDATE PRATICHE SET ImpresaSoggetto = ?, ImpresaSoggetto1 = ?, ImpresaSoggetto2 = ?, "
                                  "ImpresaSoggetto3 = ?, FormaGiuridica = ?, PartitaIVA_CF = ?, CCIAA = ?, NrRea = ? "
                                  "WHERE IDPratica = ?"),
                   dao::Params{testo("denominazione1"), testo("denominazione2"), testo("denominazione3"),
                               testo("denominazione4"), testo("codiceFormaGiuridica"), testo("codiceFiscale"),
                               vb::Variant(camera), numeroRea(rea), vb::Variant(g.idPraticaCorrente)},
                   dao::dbFailOnError);
        AggiornaCCIAAeREAModuli(g.idPraticaCorrente, camera, rea);
    });
}

void frm_4_GruppoModelliPratiche::AggiornaCCIAAeREAModuli(long IDPratica, const QString& camera, const QString& rea) {
    dao::Database& db = dbIntestazione();
    // The table and key column of each form come from the catalogue, so one update routine serves
    // forms stored in different tables. The join leaves out a form whose code the catalogue lacks.
    auto rs = db.openRecordset(
        QStringLiteral("SELECT MODULI_X_PRATICHE.*, CODIFICA_MODULO.NomeTabella, CODIFICA_MODULO.NomeCampoChiave FROM "
                       "MODULI_X_PRATICHE INNER JOIN CODIFICA_MODULO ON MODULI_X_PRATICHE.codiceModulo = "
                       "CODIFICA_MODULO.Identificativo WHERE MODULI_X_PRATICHE.IDPratica = ?"),
        dao::Params{vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
    struct Riga {
        QString codice, tabella, chiave;
        long idModulo;
        long tipo;
        bool base;
    };
    // The rows are collected before any is written: an attached form is judged by the code of the
    // base form, and the query has no order that would bring the base first.
    QList<Riga> righe;
    QString codiceBase;
    for (; !rs->eof(); rs->moveNext()) {
        Riga r{rs->value(QStringLiteral("codiceModulo")).toText(), rs->value(QStringLiteral("NomeTabella")).toText(),
               rs->value(QStringLiteral("NomeCampoChiave")).toText(), rs->value(QStringLiteral("idModulo")).toLong(),
               rs->value(QStringLiteral("tipoModulo")).isNull() ? 0 : rs->value(QStringLiteral("tipoModulo")).toLong(),
               ServiziPratica::vero(rs->value(QStringLiteral("moduloBase")))};
        if (r.base) codiceBase = r.codice;
        righe << r;
    }
    auto scrivi = [&](const Riga& r, const char* colonnaCamera, const char* colonnaRea) {
        // Table and column names cannot be query parameters, so those from the catalogue go
        // through the verifying functions before they are joined into the statement. The values
        // are passed as parameters.
        const QString t = ServiziPratica::tabellaVerificata(db, r.tabella);
        db.execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + QLatin1String(colonnaCamera) +
                       QStringLiteral(" = ?, ") + QLatin1String(colonnaRea) + QStringLiteral(" = ? WHERE ") +
                       ServiziPratica::campoVerificato(db, r.tabella, r.chiave) + QStringLiteral(" = ?"),
                   dao::Params{vb::Variant(camera), numeroRea(rea), vb::Variant(r.idModulo)}, dao::dbFailOnError);
    };
    static const QStringList kBaseConCamera = {QStringLiteral("B"), QStringLiteral("3"), QStringLiteral("P"),
                                               QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("C"),
                                               QStringLiteral("Q"), QStringLiteral("5")};
    for (const Riga& r : righe) {
        // The base form's code decides which columns receive the seat's data; F and T have their
        // own. R is skipped when its kind is 1, while a Null kind was read as 0 and is therefore
        // updated. Other codes are left alone.
        if (r.base) {
            if (kBaseConCamera.contains(r.codice) || (r.codice == QLatin1String("R") && r.tipo != 1))
                scrivi(r, "CCIAAdi", "numeroREA");
            else if (r.codice == QLatin1String("F"))
                scrivi(r, "CCIAAdiSE", "numeroREA_SE");
            else if (r.codice == QLatin1String("T"))
                scrivi(r, "CCIAAdi_cedente", "nrREA_cedente");
        } else if (r.codice == QLatin1String("5") && r.tipo != 1 &&
                   (codiceBase == QLatin1String("2") || codiceBase == QLatin1String("R") || codiceBase == QLatin1String("1"))) {
            // Of the attached forms only code 5 is written, and only under base 2, R or 1. Under
            // base 2, for example, kind 2 is updated and kind 1 is not.
            scrivi(r, "CCIAAdi", "numeroREA");
        }
    }
}

// ---- checks and rebuilds -----------------------------------------------------

QString frm_4_GruppoModelliPratiche::sqlTipoModuloBase() {
    return QStringLiteral("SELECT tipoModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND moduloBase = True");
}

void frm_4_GruppoModelliPratiche::ControllaCampiObbligatoriIntestazione(const QString& modello, bool& completo) {
    Globali& g = globali();
    // The kind stays 0 when there is no filing, no base form or a Null kind; only kind 1 of R
    // matters below.
    long tipo = 0;
    if (g.idPraticaCorrente) {
        auto rs = dbIntestazione().openRecordset(sqlTipoModuloBase(), dao::Params{vb::Variant(g.idPraticaCorrente)},
                                                 dao::dbOpenSnapshot);
        if (!rs->eof() && !rs->value(QStringLiteral("tipoModulo")).isNull()) tipo = rs->value(QStringLiteral("tipoModulo")).toLong();
    }
    QStringList mancanti;
    auto manca = [&mancanti](const QString& campo) { mancanti << campo; };
    // These models need both the chamber and the REA number; those of the next list need the
    // chamber alone. No model is in both groups, so the chamber is not reported twice.
    if (modello == QLatin1String("P") || modello == QLatin1String("B") || modello == QLatin1String("Intercalare P") ||
        modello.trimmed() == QLatin1String("I.P")) {
        if (cmb(4).text().isEmpty()) manca(QStringLiteral("Posizione (sigla pv SEDE)"));
        if (txt(34).text().isEmpty()) manca(QStringLiteral("R.E.A. di (SEDE)"));
    }
    static const QStringList kConCamera = {QStringLiteral("S3"), QStringLiteral("S2"), QStringLiteral("S6"),
                                           QStringLiteral("I2"), QStringLiteral("S5"), QStringLiteral("UL"),
                                           QStringLiteral("SE")};
    if (kConCamera.contains(modello) && cmb(4).text().isEmpty()) manca(QStringLiteral("Posizione (sigla pv SEDE)"));
    if (txt(0).text().isEmpty()) manca(QStringLiteral("Denominazione"));
    if (txt(1).text().isEmpty()) {
        // S1, and R of kind 1, may go without a tax code: the notice beside the field is shown,
        // but the header still counts as complete. For other models the missing code is an error.
        if (modello == QLatin1String("S1") || (modello == QLatin1String("R") && tipo == 1)) {
            lblNOCF->setVisible(true);
            imgNOCF->setVisible(true);
        } else {
            manca(QStringLiteral("codice fiscale"));
            lblNOCF->setVisible(false);
            imgNOCF->setVisible(false);
        }
    }
    if (txt(11).text().isEmpty()) manca(QStringLiteral("Sottoscritto"));
    if (txt(8).text().isEmpty())
        manca(cmbqualita->listIndex() == indiceAltro && indiceAltro >= 0
                  ? QStringLiteral("Qualità di... completare il campo descrittivo di ALTRO...")
                  : QStringLiteral("Qualità di"));
    if (!optSIFirma->value() && !optNOFirma->value()) manca(QStringLiteral("Modalità di presentazione"));
    completo = mancanti.isEmpty();
    // Stored before the return, so that a complete header empties the list and aggiornaMotivoAvvia
    // does not name fields already filled.
    mancantiIntestazione_ = mancanti;
    if (completo) return;
    const QString avviso = QStringLiteral("Mancano i seguenti campi obbligatori:\r") + mancanti.join(QStringLiteral("\r"));
    // During opening the text is kept in avvisoApertura_ instead of stopping the user with a box.
    if (inApertura_)
        avvisoApertura_ = avviso;
    else
        ui::msgBox(avviso, ui::vbInformation);
}

void frm_4_GruppoModelliPratiche::scriviDopoUnModulo() {
    Globali& g = globali();
    // A firm the registry knew without its number: the one typed in the
    // base form's panel A is the seat's, here as on the cover sheet.
    QString rea;
    // The number is looked up only if the filing may be changed and the header has none, so a
    // number already typed is never replaced.
    if (!g.praticaNonModificabile && txt(34).text().trimmed().isEmpty()) rea = CaricaDistinta::reaSede(g.idPraticaCorrente);
    // The request is read and cleared in one step, so one save of the header leads to at most one
    // stamp, however many forms are closed afterwards.
    const bool versione = std::exchange(registraVersione, false);
    // With neither a number nor a stamp to write, the lock is not taken at all.
    if (rea.isEmpty() && !versione) return;
    // Under the filing's lock: one another workstation took meanwhile gets
    // nothing, and the user reads why.
    ScritturaUnica::esegui(QStringLiteral("TxtCaricaRiquadri_Change"), [&](ScritturaUnica::Scrittura& s) {
        if (!rea.isEmpty())
            s.db().execute(QStringLiteral("UPDATE PRATICHE SET NrRea = ? WHERE IDPratica = ?"),
                           dao::Params{numeroRea(rea), vb::Variant(g.idPraticaCorrente)}, dao::dbFailOnError);
        if (versione) AggiornaLogPratica(ServiziPratica::versioneProgramma());
        if (rea.isEmpty()) return;
        // The box is updated only after the write is confirmed, so the screen never shows a number
        // that was not stored. letturaDati is set meanwhile, otherwise the new text would count as
        // an edit and block the download. The number is captured by value because this runs later.
        s.dopoConferma([this, rea] {
            const bool lettura = letturaDati();
            setLetturaDati(true);
            txt(34).setText(rea);
            setLetturaDati(lettura);
        });
    });
}

void frm_4_GruppoModelliPratiche::aggiornaMotivoAvvia() {
    QString motivo;
    // A disabled button is explained by the missing header fields, an enabled one by imported
    // forms not yet opened; in other cases the text is empty and the label hides. isVisibleTo
    // gives the button's own state even while the window itself is not on screen.
    if (cmdScaricoPratica->isVisibleTo(this) && !cmdScaricoPratica->isEnabled() && !mancantiIntestazione_.isEmpty()) {
        motivo = QStringLiteral("Per avviare lo scarico completare nei dati di intestazione: ") +
                 mancantiIntestazione_.join(QStringLiteral(", ")) +
                 QStringLiteral(" e premere \"Salva modifiche\".");
    } else if (cmdScaricoPratica->isVisibleTo(this) && cmdScaricoPratica->isEnabled()) {
        const QStringList daAprire = GestioneRiquadri::ModuliNonEsaminati(globali().idPraticaCorrente);
        if (!daAprire.isEmpty())
            motivo = QStringLiteral("Pratica con dati importati: prima dello scarico aprire e chiudere una volta ") +
                     (daAprire.size() == 1 ? QStringLiteral("il modello ") : QStringLiteral("i modelli ")) +
                     daAprire.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    lblMotivoAvvia->setCaption(motivo);
    lblMotivoAvvia->setVisible(!motivo.isEmpty());
}

void frm_4_GruppoModelliPratiche::RicreaListeRiquadri(bool tutti) {
    Globali& g = globali();
    dao::Database& db = dbIntestazione();
    const long id = g.idPraticaCorrente;
    // Without a filing object the rules get an empty base code.
    const QString base = praticaInUso ? praticaInUso->ModBase() : QString();
    // A form without its panel rules is told once (ServiziPratica), not by a
    // technical box at every rebuild.
    auto ricrea = [&](long idModulo, const QString& codice, bool sottoModulo) {
        // The old panels go first, then the list is created anew from the rules. A form whose row
        // is not found counts as having rules, so only a row that was read can switch conRegole
        // off.
        GestioneRiquadri::EliminaRiquadriModulo(id, idModulo, codice);
        auto modulo = RegoleRiquadri::rigaModulo(db, id, idModulo, codice, sottoModulo);
        const bool conRegole = modulo->eof() || ServiziPratica::regoleModuloPresenti(*modulo);
        RegoleRiquadri::creaListaRiquadri(id, idModulo, codice, QStringLiteral("V"), sottoModulo, base, QString(), conRegole);
    };
    if (!tutti) {
        // For the selected form alone, the key of the tree node tells its rank: a key starting
        // with M, or exactly B, is a main form. Any other key, or no selected node, is treated as
        // a subform.
        ui::Node* nodo = tvModuli->selectedItem();
        const QString chiave = nodo ? nodo->key() : QString();
        const bool principale = chiave.startsWith(QLatin1Char('M')) || chiave == QLatin1String("B");
        ricrea(idModuloSelezionato, codiceModuloSelezionato, !principale);
        return;
    }
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? ORDER BY ordineModuli"),
                               dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        // A row with a subform id stands for that subform. With ID_SottoModulo 0 and idModulo 12
        // the list is rebuilt for 12 as a main form; with ID_SottoModulo 7 it is rebuilt for 7 as
        // a subform.
        const long sotto = rs->value(QStringLiteral("ID_SottoModulo")).toLong();
        const long chiave = sotto == 0 ? rs->value(QStringLiteral("idModulo")).toLong() : sotto;
        ricrea(chiave, rs->value(QStringLiteral("codiceModulo")).toText(), sotto != 0);
    }
}

// ---- the output-folder kind and the version stamp ----------------------------

void frm_4_GruppoModelliPratiche::ImpostaTipoFileDati() {
    Globali& g = globali();
    auto rs = dbIntestazione().openRecordset(newZelvoDll3::Pratica::sqlRigaPratica(),
                                             dao::Params{vb::Variant(praticaInUso ? praticaInUso->Id() : 0)},
                                             dao::dbOpenSnapshot);
    // The kind follows the stored flags, not the buttons on screen, and the yes flag is tested
    // first. With no row or neither flag set, tipoFileDati keeps its former value.
    if (rs->eof()) return;
    if (ServiziPratica::vero(rs->value(QStringLiteral("firmaDigitaleSI"))))
        g.tipoFileDati = QStringLiteral("U3A");
    else if (ServiziPratica::vero(rs->value(QStringLiteral("firmaDigitaleNO"))))
        g.tipoFileDati = QStringLiteral("Floppy");
}

void frm_4_GruppoModelliPratiche::AggiornaLogPratica(const QString& versione) {
    // praticaInUso must be set before the call. The row is opened as a dynaset because it is
    // edited below.
    auto rs = dbIntestazione().openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"),
                                             dao::Params{vb::Variant(praticaInUso->Id())}, dao::dbOpenDynaset);
    if (rs->eof()) return;
    QString precedente = rs->value(QStringLiteral("log")).toText().trimmed();
    if (precedente.isEmpty()) {
        precedente = versione;
    } else {
        // The log keeps the first version and the latest one. An empty log stamped with A becomes
        // "A / A"; stamping it with B cuts at the slash and the blank before it, leaving "A", and
        // stores "A / B". A later C gives "A / C".
        const int barra = precedente.indexOf(QLatin1Char('/'));
        if (barra >= 0) precedente = precedente.left(qMax(0, barra - 1));
    }
    rs->edit();
    rs->setValue(QStringLiteral("log"), precedente + QStringLiteral(" / ") + versione);
    rs->update();
}

void frm_4_GruppoModelliPratiche::TxtCaricaRiquadri_Change() {
    // The text serves as a signal: "Y" asks for a refresh after work on a form. Setting it back to
    // "N" changes the box again, and this test ends that second call.
    if (TxtCaricaRiquadri->text() != QLatin1String("Y")) return;
    try {
        CaricaAlberoRiquadri(idModuloSelezionato, codiceModuloSelezionato);
        TxtCaricaRiquadri->setText(QStringLiteral("N"));
        CreaAlbero();
        // The stored data are completed before the reason beside the download button is worked
        // out, so the label is set last.
        scriviDopoUnModulo();
        aggiornaMotivoAvvia();
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("TxtCaricaRiquadri_Change"), e);
    }
}
