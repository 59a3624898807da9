// "&Applica" of the summary window on the skeleton's save: the checks of the
// detail and the questions about a balance sheet's accounts parts
// (ControlliSalvataggio), the write of the row (ScriviRigaModulo) and of its
// accounts rows PC and NI (ScrittureCollegate) in the save's one transaction,
// then the page dialog after the commit; and the date box.

#include "core/common/Globali.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonFile.h"
#include "desktop/forms/rp_xx/RiepilogoComune.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "desktop/forms/rp_xx/frm_61_AggRiepilogo.h"
#include "desktop/framework/InterfaceAdapters.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Funzioni.h"

namespace {

// A page number of a box: true with the number, false for a box that holds
// no whole number.
bool paginaRP(const QString& testo, int& pagina) {
    bool ok = false;
    // toInt gives 0 when it fails, so the page is 0 whenever the result is false. " 12 " is read
    // as 12; "", "3,5" and "4a" are refused.
    pagina = vb::trim(testo).toInt(&ok);
    return ok;
}

// An empty box is stored as Null, not as an empty string.
vb::Variant testoONullRP(const QString& testo) { return testo.isEmpty() ? vb::Variant::null() : vb::Variant(testo); }

// Anything that is not a whole number is stored as Null, which paginaRigaRP later reads as a page
// not yet given.
vb::Variant paginaONullRP(const QString& testo) {
    int p = 0;
    return paginaRP(testo, p) ? vb::Variant(p) : vb::Variant::null();
}

// A page column of a stored row; false when it is empty.
bool paginaRigaRP(const vb::Variant& v, int& pagina) {
    // Blanks count as empty too. With false the callers skip the comparison instead of comparing
    // with page 0.
    if (v.isNull() || v.isEmpty() || vb::trim(v.toText()).isEmpty()) return false;
    return paginaRP(v.toText(), pagina);
}

const QString kAttenzioneRP = QStringLiteral("ATTENZIONE!\r");

}  // namespace

void frm_60_Riepilogo::CmdSalva_Click() { cmd_Salva_Click(); }

void frm_60_Riepilogo::annullaModifica() { cmdAnnulla_Click(); }

void frm_60_Riepilogo::AnnullaModifiche() { cmdAnnulla_Click(); }

// Two kinds of refusal. Missing fields are collected and shown in one message, and the detail
// stays open to be completed; a wrong page range goes through rifiuta, which also cancels the
// edit. Only the rules for PC and NI read the database, and nothing is written here.
bool frm_60_Riepilogo::ControllaCampiDocumento() {
    QString mancanti;
    if (txt(0).text().isEmpty()) mancanti += QStringLiteral("\rNome file Allegato");
    if (txtCodDocumento->text().isEmpty()) mancanti += QStringLiteral("\rCodice tipo documento");
    if (txt(6).text().isEmpty()) mancanti += QStringLiteral("\rPagina Iniziale");
    if (txt(7).text().isEmpty()) mancanti += QStringLiteral("\rPagina Finale");
    if (Dtp(0).text().isEmpty()) mancanti += QStringLiteral("\rData documento");
    if (!mancanti.isEmpty()) {
        ui::msgBox(QStringLiteral("Mancano i seguenti campi obbligatori:") + mancanti, ui::vbInformation);
        return false;
    }

    // Returns false so that a check can show its message, cancel the edit and leave the method in
    // one statement.
    auto rifiuta = [this](const QString& testo) {
        ui::msgBox(kAttenzioneRP + testo, ui::vbExclamation);
        annullaModifica();
        return false;
    };
    const QString messaggioA = QStringLiteral("La pagina iniziale e la pagina finale devono essere indicate obbligatoriamente");
    const QString messaggioB = QStringLiteral("La pagina iniziale non può essere maggiore della pagina finale.");
    int prima = 0, ultima = 0;
    // Blanks, or a text that is no whole number, are no page.
    if (!paginaRP(txt(6).text(), prima) || !paginaRP(txt(7).text(), ultima)) return rifiuta(messaggioA);

    const QString codice = txtCodDocumento->text();
    dao::Database& db = *globali().dbZelvo;
    // Rows of the given type in this summary, lowest IDInterno first; the checks below look at the
    // first one only.
    auto rigaDi = [&](const char* tipo) {
        return db.openRecordset(
            QStringLiteral("SELECT * FROM MODULO_RP WHERE IDMODULO_RP = ? AND tipoDocumento = ? ORDER BY IDInterno"),
            dao::Params{vb::Variant(idModuloRP), vb::Variant(QString::fromLatin1(tipo))}, dao::dbOpenSnapshot);
    };
    if (codice == QLatin1String("NI")) {
        if (ultima < prima) return rifiuta(messaggioB);
        // The page ranges are compared only when the stored PC row has the same file as the
        // detail, upper and lower case aside, since pages of different files are unrelated. If the
        // PC ends at page 4, an NI starting at 3 is refused and one starting at 4 passes: the two
        // parts may share a page.
        auto pc = rigaDi("PC");
        int finePC = 0;
        // A PC row without its last page yet is not compared.
        if (!pc->eof() && vb::uCase(pc->value(QStringLiteral("nomeFile")).toText()) == vb::uCase(fileRegistratoDettaglio()) &&
            paginaRigaRP(pc->value(QStringLiteral("paginaFinale")), finePC) && prima < finePC)
            return rifiuta(QStringLiteral("La pagina iniziale della Nota Integrativa non può essere minore della "
                                          "pagina finale del Prospetto Contabile \rSi deve prima variare la pagina "
                                          "finale del Prospetto Contabile"));
    } else if (codice == QLatin1String("PC")) {
        if (ultima < prima) return rifiuta(QStringLiteral("La pagina finale non può essere minore della pagina iniziale."));
        // The same rule seen from the other side: with an NI starting at page 4, a PC ending at 5
        // is refused and one ending at 4 passes.
        auto ni = rigaDi("NI");
        int inizioNI = 0;
        // An NI row without its first page yet is not compared.
        if (!ni->eof() && paginaRigaRP(ni->value(QStringLiteral("paginaIniziale")), inizioNI) && inizioNI < ultima)
            return rifiuta(QStringLiteral("La pagina finale del Prospetto Contabile non può essere maggiore della pagina "
                                          "iniziale della Nota Integrativa.\rSi deve prima variare la pagina iniziale "
                                          "della Nota Integrativa"));
    } else {
        if (ultima < prima) return rifiuta(messaggioB);
        // Zero is a whole number and passes paginaRP, so it needs its own test.
        if (prima == 0 || ultima == 0)
            return rifiuta(QStringLiteral("La pagina iniziale e la pagina finale non possono essere uguali a zero."));
    }
    return true;
}

// The second question is put only after a "no" to the first. None of the answers gives
// PartiBilancio::nessuna, so asking always leads to at least a PC row.
frm_60_Riepilogo::PartiBilancio frm_60_Riepilogo::chiediPartiBilancio() {
    if (ui::msgBox(QStringLiteral("Il file di Bilancio: \r\r") + txt(0).text() +
                       QStringLiteral("\r\rinclude anche la Nota Integrativa?"),
                   ui::vbYesNo | ui::vbQuestion,
                   QStringLiteral("Prospetto contabile e Nota integrativa nello stesso file ...")) == ui::vbYes)
        return PartiBilancio::stessoFile;
    return ui::msgBox(QStringLiteral("Si vuole allegare la Nota Integrativa in un file separato?"),
                      ui::vbYesNo | ui::vbQuestion, QStringLiteral("Nota integrativa in file separato")) == ui::vbYes
               ? PartiBilancio::notaSeparata
               : PartiBilancio::soloProspetto;
}

// Returns the first of two consecutive numbers, because inserisciProspettoNota uses the result for
// PC and the next one for NI. With dopo = 5, free numbers 6 and 7 give 6; if 7 is taken and the
// largest is 9, the result is 10. Both are tested even when only a PC row will follow.
long frm_60_Riepilogo::primoIDInternoLibero(long dopo) const {
    // The two numbers after the balance sheet's own when both are free, else
    // the two after the largest of the summary.
    dao::Database& db = *globali().dbZelvo;
    auto occupati = db.openRecordset(
        QStringLiteral("SELECT Count(*) AS Quanti FROM MODULO_RP WHERE IDMODULO_RP = ? AND IDInterno IN (?, ?)"),
        dao::Params{vb::Variant(idModuloRP), vb::Variant(dopo + 1), vb::Variant(dopo + 2)}, dao::dbOpenSnapshot);
    if (occupati->value(QStringLiteral("Quanti")).toLong() == 0) return dopo + 1;
    auto massimo = db.openRecordset(QStringLiteral("SELECT Max(IDInterno) AS Massimo FROM MODULO_RP WHERE IDMODULO_RP = ?"),
                                    dao::Params{vb::Variant(idModuloRP)}, dao::dbOpenSnapshot);
    // Max can't be Null here: the count above has just found at least one row.
    return massimo->value(QStringLiteral("Massimo")).toLong() + 1;
}

// Adds the PC row and, depending on the answers, the NI row. Deed, date and signature are copied
// from the balance sheet in the detail. The new numbers are kept in idInternoPC_ and idInternoNI_
// for the page dialog after the commit; 0 there means that no such row was added.
void frm_60_Riepilogo::inserisciProspettoNota(PartiBilancio parti, long primo) {
    dao::Database& db = *globali().dbZelvo;
    const QString istruzione =
        QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, "
                       "flagProspetto, nomeFile, codiceAtto, descrizioneAtto, paginaIniziale, paginaFinale, "
                       "dataDocumento, firmaDigitale) VALUES (?, ?, ?, ?, 'P', ?, ?, ?, ?, ?, ?, ?)");
    // Taken from the plan, not from txt(0), which shows this machine's path and not the name as
    // stored.
    const vb::Variant file(piano_.nomeFile);
    const vb::Variant atto = testoONullRP(txtCodAtto->text());
    const vb::Variant descrizioneAtto = testoONullRP(txt(4).text());
    const vb::Variant data = testoONullRP(Dtp(0).text());
    const vb::Variant firma(chk->value() == ui::vbChecked);
    const vb::Variant prima = paginaONullRP(txt(6).text());
    const vb::Variant ultima = paginaONullRP(txt(7).text());
    const vb::Variant nessuna = vb::Variant::null();
    auto inserisci = [&](long id, const char* tipo, const char* descrizione, const vb::Variant& nome,
                         const vb::Variant& inizio, const vb::Variant& fine) {
        db.execute(istruzione,
                   dao::Params{vb::Variant(idModuloRP), vb::Variant(id), vb::Variant(QString::fromLatin1(tipo)),
                               vb::Variant(QString::fromLatin1(descrizione)), nome, atto, descrizioneAtto, inizio, fine,
                               data, firma},
                   dao::dbFailOnError);
    };
    const bool stessoFile = parti == PartiBilancio::stessoFile;
    // In a shared file the page where PC ends and NI begins is not known yet. For a balance sheet
    // on pages 1 to 10, PC gets 1 and Null, NI gets Null and 10. Without a shared file PC takes
    // the whole range, 1 to 10.
    inserisci(primo, "PC", "PROSPETTO CONTABILE", file, prima, stessoFile ? nessuna : ultima);
    idInternoPC_ = primo;
    idInternoNI_ = 0;
    if (stessoFile) {
        inserisci(primo + 1, "NI", "NOTA INTEGRATIVA", file, nessuna, ultima);
        idInternoNI_ = primo + 1;
    } else if (parti == PartiBilancio::notaSeparata) {
        // The separate file has not been attached yet, so the row is added without a name or
        // pages.
        inserisci(primo + 1, "NI", "NOTA INTEGRATIVA", nessuna, nessuna, nessuna);
        idInternoNI_ = primo + 1;
    }
}

// Carries a changed balance sheet over to its accounts rows. The match on the old file name limits
// this to rows in the balance sheet's own file: an NI in a separate file, or one whose file is
// still Null, is not touched. Page numbers are left as they are.
void frm_60_Riepilogo::aggiornaProspettoNota(const QString& vecchioNomeFile) {
    dao::Database& db = *globali().dbZelvo;
    for (const char* tipo : {"PC", "NI"})
        db.execute(QStringLiteral("UPDATE MODULO_RP SET nomeFile = ?, codiceAtto = ?, descrizioneAtto = ?, "
                                  "dataDocumento = ?, firmaDigitale = ? WHERE IDMODULO_RP = ? AND tipoDocumento = ? "
                                  "AND nomeFile = ?"),
                   dao::Params{vb::Variant(piano_.nomeFile), testoONullRP(txtCodAtto->text()),
                               testoONullRP(txt(4).text()), testoONullRP(Dtp(0).text()),
                               vb::Variant(chk->value() == ui::vbChecked), vb::Variant(idModuloRP),
                               vb::Variant(QString::fromLatin1(tipo)), vb::Variant(vecchioNomeFile)},
                   dao::dbFailOnError);
}

// The checks and questions of a save, before its transaction: what the
// writes will do is kept in piano_.
bool frm_60_Riepilogo::ControlliSalvataggio() {
    Globali& g = globali();
    // Emptied before the first check, so a refused save leaves no plan of an earlier one behind.
    // The new plan is built in p and stored only when everything has passed.
    piano_ = PianoSalvataggio();
    if (!commonContenitori::FrameValorizzato(*this, *Fra, true)) return false;
    if (!ControllaCampiDocumento()) return false;

    ui::FlexGrid& griglia = Grd(0);
    const bool bilancio = txtCodDocumento->text() == QLatin1String("B00");
    PianoSalvataggio p;
    // In mode 1 the row number is the one already in txt(9); in mode 2 it is taken from the
    // selected grid row. Any other mode stops the save.
    if (modoModifica == 1) {
        const QString e = txt(0).text().isEmpty() ? QString() : commonFile::fileInfoExtension(txt(0).text());
        // TSD counts as signed here, beside the P7M and M7M that txt_Change also recognises.
        if (e == QLatin1String("TSD") || e == QLatin1String("M7M") || e == QLatin1String("P7M")) {
            chk->setValue(ui::vbChecked);
            chk->setCaption(QStringLiteral("Allegato già firmato"));
        } else {
            chk->setCaption(QStringLiteral("Allegato per cui si prevede l'apposizione di una firma digitale"));
        }
        if (!ControllaNomeAllegato(txt(0).text(), txt(5).text())) return false;
        if (bilancio) p.parti = chiediPartiBilancio();
    } else if (modoModifica == 2) {
        const int riga = griglia.row();
        // Without a selected data row there is nothing to update; row 0 does not count as one.
        if (riga < 1 || riga >= griglia.rows()) return false;
        griglia.setCol(1);
        // Column 1 holds the row's IDInterno. The box is read again below, and that number selects
        // the row to be written.
        txt(9).setText(griglia.textMatrix(riga, 1));
        // A file name that differs only in case is treated as unchanged and is not checked again.
        const bool stessoFile = vb::uCase(txt(0).text()) == vb::uCase(griglia.textMatrix(riga, 2));
        if (!stessoFile && !ControllaNomeAllegato(txt(0).text(), txt(5).text())) return false;
        if (bilancio) {
            auto conti = g.dbZelvo->openRecordset(
                QStringLiteral("SELECT IDInterno FROM MODULO_RP WHERE IDMODULO_RP = ? AND (tipoDocumento = 'PC' OR "
                               "tipoDocumento = 'NI')"),
                dao::Params{vb::Variant(idModuloRP)}, dao::dbOpenSnapshot);
            // The questions are asked only while no PC or NI row exists. Once there is one, the
            // existing rows follow the balance sheet instead, so saving again does not add a
            // second set.
            if (conti->eof())
                p.parti = chiediPartiBilancio();
            else
                p.spostaParti = true;
        }
    } else {
        return false;
    }

    bool numero = false;
    p.idInterno = txt(9).text().toLong(&numero);
    // Raised before anything is stored in piano_, so a text that is no number never reaches the
    // writes.
    if (!numero) throw vb::Errore(vb::err::TipoNonCorrispondente);
    // The numbers are looked for only when rows will be added; 0 means none.
    p.primo = p.parti == PartiBilancio::nessuna ? 0 : primoIDInternoLibero(p.idInterno);
    // The deed of a balance sheet goes to its accounts rows with its description.
    p.attoAlleParti = bilancio && !txtCodAtto->text().isEmpty();
    if (p.attoAlleParti) {
        auto atto = g.dbZelvo->openRecordset(QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_ATT WHERE CODICE = ?"),
                                             dao::Params{vb::Variant(txtCodAtto->text())}, dao::dbOpenSnapshot);
        // The description comes from the deed table by code and not from txt(4), so the accounts
        // rows get the official text.
        p.descrizioneAtto = atto->value(QStringLiteral("DESCRIZIONE")).toText();
    }
    // After "S&foglia", the file the row had: its accounts rows move with it.
    p.vecchioNomeFile = TxtOldNomeFile->text();
    p.nomeFile = fileRegistratoDettaglio();
    p.pronto = true;
    piano_ = p;
    // They are filled again only if inserisciProspettoNota runs, so the numbers of an earlier save
    // can't reach the page dialog.
    idInternoPC_ = idInternoNI_ = 0;
    return true;
}

// The row in the detail, in the save's transaction.
// The binding writes the file box: for the write it holds the file as the
// row stores it, then shows this machine's path again.
bool frm_60_Riepilogo::ScriviRigaModulo() {
    // Without a plan completed by ControlliSalvataggio nothing is written.
    if (!piano_.pronto) return false;
    const QString mostrato = txt(0).text();
    const bool caricamento = caricamentoInCorso;
    // Changes the file box with caricamentoInCorso raised, so that txt_Change does not take it for
    // an edit by the user and mark the row as modified again. The flag then returns to the value
    // it had, which need not be false.
    const auto mostra = [&](const QString& testo) {
        caricamentoInCorso = true;
        txt(0).setText(testo);
        caricamentoInCorso = caricamento;
    };
    mostra(piano_.nomeFile);
    bool scritta = false;
    try {
        // The row is identified by the summary's key together with the IDInterno fixed in the
        // plan.
        scritta = InterfaceAdapters::SalvaGUI(controlliRP, QStringLiteral("IDMODULO_RP"), idModuloRP,
                                              QStringLiteral("IDInterno = ") + QString::number(piano_.idInterno));
    } catch (...) {
        // The path shown has to return on a failure as well, or the user would be left with the
        // stored form of the name in the box; the error then goes on to the caller.
        mostra(mostrato);
        throw;
    }
    mostra(mostrato);
    return scritta;
}

// The accounts rows of a balance sheet, in the same transaction.
void frm_60_Riepilogo::ScrittureCollegate() {
    try {
        // The order matters. New rows are inserted with the description in txt(4), and the last
        // update then replaces it with the one from the deed table. That update covers all PC and
        // NI rows of the summary, including an NI in a separate file that aggiornaProspettoNota
        // passes over.
        if (piano_.parti != PartiBilancio::nessuna) inserisciProspettoNota(piano_.parti, piano_.primo);
        if (piano_.spostaParti) aggiornaProspettoNota(piano_.vecchioNomeFile);
        if (piano_.attoAlleParti)
            globali().dbZelvo->execute(
                QStringLiteral("UPDATE MODULO_RP SET codiceAtto = ?, descrizioneAtto = ? WHERE IDMODULO_RP = ? AND "
                               "(tipoDocumento = 'NI' OR tipoDocumento = 'PC')"),
                dao::Params{vb::Variant(txtCodAtto->text()), vb::Variant(piano_.descrizioneAtto), vb::Variant(idModuloRP)},
                dao::dbFailOnError);
    } catch (...) {
        // The inserts are undone with the transaction, so the numbers noted for them no longer
        // stand for any row.
        idInternoPC_ = idInternoNI_ = 0;
        throw;
    }
}

// After the commit: the list is browsed again, and the pages of accounts
// parts in the balance sheet's file are asked for.
void frm_60_Riepilogo::ScrittureCollegateConfermate() {
    // A copy is kept for the steps below and the member is cleared at once, so the plan can't
    // serve a second save.
    const PianoSalvataggio p = piano_;
    piano_ = PianoSalvataggio();
    if (modoModifica == 1) segnapostoInSospeso_ = false;
    // Undoes the closing of the grid made by the first edit.
    Grd(0).setEnabled(true);
    Cmd(1).setEnabled(true);
    Cmd(2).setEnabled(true);
    Fra->setEnabled(false);
    // Only a shared file leaves the page between PC and NI open; in the other cases no dialog is
    // needed.
    if (p.parti == PartiBilancio::stessoFile) {
        int prima = 0, ultima = 0;
        // The results need no test, since ControllaCampiDocumento has already accepted both boxes.
        // They must be read here, before the detail is emptied below.
        paginaRP(txt(6).text(), prima);
        paginaRP(txt(7).text(), ultima);
        frm_61_AggRiepilogo pagine;
        pagine.OpenForm(idModuloRP, prima, ultima, idInternoPC_, idInternoNI_);
    }
    cmdChiudi->setEnabled(true);
    // Emptying the boxes would otherwise run the change handlers as for typed text, closing the
    // grid just opened and marking the summary as modified.
    caricamentoInCorso = true;
    funzioniGUI::SvuotaControlliFigliGUI(*this, *Fra);
    caricamentoInCorso = false;
}

// ---- The date box -----------------------------------------------------------------

void frm_60_Riepilogo::Dtp_Change(int) {
    // A date set while a row is loading is not an edit.
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_60_Riepilogo::Dtp_LostFocus(int Index) {
    RiepilogoComune::comando("Dtp_LostFocus", [this, Index] {
        // The skeleton has checked and completed the date (a wrong one is
        // emptied).
        ui::TextBox& box = Dtp(Index);
        if (box.text().isEmpty()) return;
        // A text not in this form gives an invalid date, which the test below lets through without
        // a message.
        const QDate data = QDate::fromString(box.text(), QStringLiteral("dd/MM/yyyy"));
        // Today's date passes, tomorrow's is emptied. The box is then a missing mandatory field
        // for ControllaCampiDocumento, so the save can't go on until another date is entered.
        if (data.isValid() && data > vb::date()) {
            ui::msgBox(QStringLiteral("La data documento non può essere posteriore alla data odierna"), ui::vbInformation,
                       QStringLiteral("Data documento non conforme"));
            box.setText(QString());
        }
    });
}
