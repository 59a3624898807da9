// The summary window's rows coming and going: choosing the file of a row,
// adding a row, deleting rows (a balance sheet with its accounts rows),
// abandoning an edit, and the checks of a file name.
//
// Deleting a document deletes its rows of this summary and nothing else: the
// files the user attached stay where they are.

#include "core/common/IgnoraErrori.h"
#include "core/common/Globali.h"
#include "core/common/IgnoraErrori.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonFile.h"
#include "core/data/Transazione.h"
#include "desktop/forms/rp_xx/RiepilogoComune.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Compared with the active rows of the grid before a new one is added: with 39 the fortieth still
// goes in, with 40 the command stops.
constexpr int kMassimoAllegati = 40;
// Measured on the bare file name, extension included and folder left out; a name of exactly 80
// characters passes.
constexpr int kMassimoNomeFile = 80;

}  // namespace

// Deleting and adding run inside comando, which reports their errors under this procedure's name.
// Browsing goes without it because sfoglia guards its own steps one by one.
void frm_60_Riepilogo::Cmd_Click(int Index) {
    switch (Index) {
    case 0:
        sfoglia();
        break;
    case 1:
        RiepilogoComune::comando("Cmd_Click", [this] { elimina(); });
        break;
    case 2:
        RiepilogoComune::comando("Cmd_Click", [this] { aggiungi(); });
        break;
    default:
        break;
    }
}

// Each step has its own ignoraErrori, so one that fails does not stop those after it. The choice
// only reaches the detail's box here; the table changes when the row is saved. The later checks
// can still empty the box again, so their order after the assignment matters.
void frm_60_Riepilogo::sfoglia() {
    QString percorso;
    ignoraErrori([&] {
        ComDial->setFilter(QStringLiteral("File PDF, TIF, TXT, XBRL (*.pdf;*.tif;*.txt;*.xbrl)|*.pdf;*.tif;*.txt;*.xbrl|"
                                          "File con firma digitale (*.P7M;*.M7M;*.TSD)|*.P7M;*.M7M;*.TSD"));
        // Emptied before opening, so that a file chosen on an earlier call cannot pass for a new
        // choice when the user cancels.
        ComDial->setFileName(QString());
        ComDial->showOpen();
    });
    // A cancelled dialog leaves its file name empty. The box shows the path
    // of this machine; the row stores it the system's way when saved.
    ignoraErrori([&] { percorso = ComDial->fileName(); });
    if (percorso.isEmpty()) {
        // A cancelled choice also empties the box, so the detail then shows no file.
        ignoraErrori([&] { txt(0).setText(QString()); });
        return;
    }
    QString nome = RiepilogoComune::nomeSenzaCartella(percorso);
    ignoraErrori([&] {
        // The extension is looked for in capitals and not only at the end, so a signed
        // "bilancio.xbrl.p7m" gets the notice too.
        if (vb::uCase(percorso).contains(QLatin1String(".XBRL")))
            ui::msgBox(QStringLiteral("Attenzione : e' obbligatorio verificare la validita' del file XBRL validandolo "
                                      "con lo strumento Orbeda od altra applicazione analoga. Orbeda è disponibile sul "
                                      "sito Varnisol, alla voce XBRL/Strumenti"),
                       ui::vbInformation, QStringLiteral("Validare file XBRL"));
    });
    bool nomeAmmesso = true;
    ignoraErrori([&] { nomeAmmesso = ControllaCaratteriNomeFile(nome); });
    if (!nomeAmmesso) {
        // The file can go in all the same as a copy beside it, under a name of
        // the characters the register takes.
        const QString copia = copiaConNomeAmmesso(percorso);
        if (!copia.isEmpty()) {
            percorso = copia;
            nome = RiepilogoComune::nomeSenzaCartella(percorso);
            nomeAmmesso = true;
        }
    }
    if (nomeAmmesso) {
        // The file the row has stored until now: its accounts rows are found by it.
        ignoraErrori([&] { TxtOldNomeFile->setText(fileRegistratoDettaglio()); });
        ignoraErrori([&] {
            // The signed twin is the chosen name plus a second extension: for "nota.pdf" it looks
            // for "nota.pdf.P7M", then "nota.pdf.TSD". When both exist the P7M is the one
            // attached.
            const bool p7m = win::fileExists(percorso + QStringLiteral(".P7M"));
            if (p7m || win::fileExists(percorso + QStringLiteral(".TSD"))) {
                ui::msgBox(QStringLiteral("ATTENZIONE\rNella cartella dove hai selezionato il file da allegare esiste "
                                          "gia lo stesso file firmato.\rSarà allegato quest'ultimo."),
                           ui::vbInformation);
                txt(0).setText(win::resolvePath(percorso + (p7m ? QStringLiteral(".P7M") : QStringLiteral(".TSD"))));
            } else {
                txt(0).setText(percorso);
            }
        });
    }
    ignoraErrori([&] {
        // Tests the name that was chosen, not the box, so a PAGEOUT.PDF replaced above by its
        // signed twin is refused as well.
        if (vb::uCase(nome) == QLatin1String("PAGEOUT.PDF")) {
            ui::msgBox(QStringLiteral("Nome file riservato a Zelvo Zodu, non può essere usato per un allegato."),
                       ui::vbInformation, QStringLiteral("Riepilogo"));
            txt(0).setText(QString());
        }
    });
    ignoraErrori([&] {
        // Applies only when the base filing declares XBRL. It reads the box and not the chosen
        // path, because the steps above may have put in a signed twin or emptied it. An XBRL file
        // forces code "B06"; with "B06" already set, any other file is taken out again.
        if (!bilancioXbrl) return;
        if (vb::uCase(txt(0).text()).contains(QLatin1String(".XBRL"))) {
            txtCodDocumento->setText(QStringLiteral("B06"));
            valoriXbrl(true);
        } else if (txtCodDocumento->text() == QLatin1String("B06")) {
            ui::msgBox(QStringLiteral("Il documento da allegare dev'essere in formato XBRL."), ui::vbInformation,
                       QStringLiteral("ZLV 120-P"));
            txt(0).setText(QString());
        }
    });
}

// Opens the detail on an empty row and reserves its key in the table at once. From here the grid
// and the add and delete buttons stay locked until the edit ends, so the placeholder remains the
// last grid row, which is where cmdAnnulla_Click removes it.
void frm_60_Riepilogo::aggiungi() {
    ui::FlexGrid& g = Grd(0);
    if (commonFlexGrid::FG_ContaRigheAttive(g) >= kMassimoAllegati) {
        ui::msgBox(QStringLiteral("Raggiunto numero massimo di allegati!"), ui::vbInformation);
        return;
    }
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Fra, true);
    funzioniGUI::SvuotaControlliFigliGUI(*this, *Fra);
    chk->setEnabled(true);
    chk->setCaption(QStringLiteral("Allegato per cui si prevede l'apposizione di una firma digitale"));
    AbilitaDettaglio(true);

    dao::Database& db = *globali().dbZelvo;
    auto massimo = db.openRecordset(QStringLiteral("SELECT Max(IDInterno) AS Massimo FROM MODULO_RP WHERE IDMODULO_RP = ?"),
                                    dao::Params{vb::Variant(idModuloRP)}, dao::dbOpenSnapshot);
    const vb::Variant m = massimo->eof() ? vb::Variant() : massimo->value(QStringLiteral("Massimo"));
    // Max gives Null when the summary has no rows, and the first number is then 1. Gaps are not
    // filled: with rows 1, 2 and 5 the new one is 6.
    const long nuovo = (m.isNull() || m.isEmpty() ? 0 : m.toLong()) + 1;
    txt(9).setText(QString::number(nuovo));
    // Set before the insert, so if that fails cmdAnnulla_Click still unlocks the window as for a
    // new row, while segnapostoInSospeso_, still false, keeps it from deleting anything.
    modoModifica = 1;
    db.execute(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno) VALUES (?, ?)"),
               dao::Params{vb::Variant(idModuloRP), vb::Variant(nuovo)}, dao::dbFailOnError);
    segnapostoInSospeso_ = true;

    g.addItem(QString());
    // While the flag is up, handlers such as chk_Click do not take the filling of the controls for
    // an edit by the user.
    caricamentoInCorso = true;
    commonFlexGrid::FG_LeggiRiga(g, 0, colonneDettaglio);
    caricamentoInCorso = false;
    commonFlexGrid::FG_EvidenziaRiga(g, g.rows() - 1);
    g.setEnabled(false);
    Cmd(1).setEnabled(false);
    Cmd(2).setEnabled(false);
    Fra->setEnabled(true);
}

// Runs all the deletions in one transaction, so a balance sheet and its accounts rows go together
// or not at all. A failing statement leaves by exception: true is returned only once all have run,
// and elimina does not reach its reload otherwise.
bool frm_60_Riepilogo::eliminaRighe(const QList<std::pair<QString, dao::Params>>& istruzioni) {
    dati::inTransazione(globali().idPraticaCorrente, [&] {
        for (const auto& [sql, parametri] : istruzioni) globali().dbZelvo->execute(sql, parametri, dao::dbFailOnError);
    });
    return true;
}

void frm_60_Riepilogo::elimina() {
    ui::FlexGrid& g = Grd(0);
    const int riga = g.row();
    // Goes by position in the grid, where row 0 is the heading and the first two data rows are the
    // program's own. The later test on key "1" goes by the row's number instead.
    if (riga == 1 || riga == 2) {
        ui::msgBox(QStringLiteral(" Attenzione il record selezionato non puo ne essere eliminato ne modificato"),
                   ui::vbCritical, QStringLiteral("ATTENZIONE"));
        return;
    }
    // Without a data row selected the three strings stay empty; the empty key then leads to the
    // "nothing selected" message and no statement runs.
    const bool datiRiga = riga > 0 && riga < g.rows();
    const QString idInterno = datiRiga ? g.textMatrix(riga, 1) : QString();
    const QString codice = datiRiga ? g.textMatrix(riga, 3) : QString();
    // The rows of a balance sheet go by the file of the row chosen in the list.
    const QString file = datiRiga ? fileRegistratoRiga(riga) : QString();
    if (idInterno == QLatin1String("1")) {
        ui::msgBox(QStringLiteral("Non puoi eliminare il dato ma solo modificarlo"), ui::vbInformation,
                   QStringLiteral("ATTENZIONE"));
        return;
    }
    const vb::Variant modulo(idModuloRP);
    const QString perRiga = QStringLiteral("DELETE FROM MODULO_RP WHERE IDMODULO_RP = ? AND IDInterno = ?");
    // Accounts rows hold no key of their balance sheet, so they are found by type and stored file.
    // The file must be in its stored form, not the path shown in the list, or nothing would match.
    const QString perTipoEFile =
        QStringLiteral("DELETE FROM MODULO_RP WHERE IDMODULO_RP = ? AND tipoDocumento = ? AND nomeFile = ?");
    auto diTipo = [&](const char* tipo) {
        return std::make_pair(perTipoEFile, dao::Params{modulo, vb::Variant(QString::fromLatin1(tipo)), vb::Variant(file)});
    };
    auto laRiga = [&] { return std::make_pair(perRiga, dao::Params{modulo, vb::Variant(idInterno.toLong())}); };
    const QString domandaSemplice =
        QStringLiteral("Attenzione stai per eliminare il riferimento ad un documento allegato. Vuoi procedere?");

    bool eliminato = false;
    if (codice == QLatin1String("B00")) {
        if (ui::msgBox(QStringLiteral("Eliminando questo documento saranno cancellati anche PC ed NI da cui è composto. "
                                      "Vuoi procedere?"),
                       ui::vbYesNo | ui::vbQuestion) == ui::vbYes)
            eliminato = eliminaRighe({laRiga(), diTipo("NI"), diTipo("PC")});
    } else if (idInterno.isEmpty()) {
        ui::msgBox(QStringLiteral(" Non hai selezionato nessun dato!"), ui::vbInformation, QStringLiteral("ATTENZIONE"));
        return;
    } else if (codice != QLatin1String("PC") && codice != QLatin1String("NI")) {
        if (ui::msgBox(domandaSemplice, ui::vbYesNo | ui::vbQuestion) == ui::vbYes) eliminato = eliminaRighe({laRiga()});
    } else {
        // An accounts row takes the balance sheet with it only when both are on the same file,
        // compared without regard to case. Deleting a "PC" on the balance sheet's file removes
        // that row, the "B00" and the "NI" on it; a "PC" on another file goes alone.
        auto bilancio = primoBilancio();
        const bool delBilancio =
            !bilancio->eof() && vb::uCase(bilancio->value(QStringLiteral("nomeFile")).toText()) == vb::uCase(file);
        if (!delBilancio) {
            if (ui::msgBox(domandaSemplice, ui::vbYesNo | ui::vbQuestion) == ui::vbYes) eliminato = eliminaRighe({laRiga()});
        } else if (ui::msgBox(QStringLiteral("Eliminando questo documento saranno cancellati tutti gli allegati "
                                             "collegati al B00. Vuoi procedere?"),
                              ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
            eliminato = eliminaRighe({laRiga(), diTipo("B00"), diTipo(codice == QLatin1String("NI") ? "PC" : "NI")});
        }
    }
    // A declined question leaves the list and the detail as they were; only a real deletion
    // reloads the grid and then the detail from it.
    if (!eliminato) return;
    CaricaGriglia();
    Grd_SelChange(0);
}

// For an existing row the detail is refilled from the grid, with no reading of the table. For a
// new one the placeholder is removed from both table and grid.
void frm_60_Riepilogo::cmdAnnulla_Click() {
    ui::FlexGrid& g = Grd(0);
    if (modoModifica == 2) {
        caricamentoInCorso = true;
        commonFlexGrid::FG_LeggiRiga(g, g.row(), colonneDettaglio);
        caricamentoInCorso = false;
    } else if (modoModifica == 1) {
        // Once the row has been saved it is no longer a placeholder and must not be deleted here.
        // The key is read from txt(9), so this has to come before the detail is emptied below.
        if (segnapostoInSospeso_) {
            globali().dbZelvo->execute(QStringLiteral("DELETE FROM MODULO_RP WHERE IDMODULO_RP = ? AND IDInterno = ?"),
                                       dao::Params{vb::Variant(idModuloRP), vb::Variant(txt(9).text().toLong())});
            segnapostoInSospeso_ = false;
            // The row count includes the heading, which this test keeps from being removed.
            if (g.rows() > 1) commonFlexGrid::FG_EliminaRiga(g, g.rows() - 1);
        }
        caricamentoInCorso = true;
        commonFlexGrid::FG_LeggiRiga(g, g.row(), colonneDettaglio);
        funzioniGUI::SvuotaControlliFigliGUI(*this, *Fra);
        caricamentoInCorso = false;
    }
    if (modoModifica == 1 || modoModifica == 2) {
        g.setEnabled(true);
        Cmd(1).setEnabled(true);
        Cmd(2).setEnabled(true);
        commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Fra, false);
        CmdSalva->setEnabled(false);
        cmdAnnulla->setEnabled(false);
    }
    datiModificati = false;
}

void frm_60_Riepilogo::chk_Click() {
    if (!caricamentoInCorso) ImpostaModificato();
}

void frm_60_Riepilogo::chkProspetto_Click() {
    // The "P" follows the check box even while a row is being loaded; only the mark of an unsaved
    // change is held back then.
    txt(5).setText(chkProspetto->value() == ui::vbChecked ? QStringLiteral("P") : QString());
    if (!caricamentoInCorso) ImpostaModificato();
}

namespace {

// A name of the characters an attachment's name may hold: an accented letter
// becomes its plain letter, any other character not admitted "-".
QString nomeAmmesso(const QString& nome) {
    QString out;
    for (QChar c : nome) {
        // The letter is put in capitals first, so "a" to "z" fall within 65 to 90 and pass. The
        // range 32 to 93 runs from the space to "]"; the two slashes lie inside it but separate
        // folders, so they are excluded by hand.
        const int codice = vb::asc(vb::uCase(QString(c)));
        if (codice >= 32 && codice <= 93 && c != QLatin1Char('/') && c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // Decomposition splits an accented letter into its plain letter and the accent, and the
        // first character is kept with its case. "perché_1.pdf" becomes "perche-1.pdf": "é" gives
        // "e", while "_" (95) has no plain letter and gives "-".
        const QString base = QString(c).normalized(QString::NormalizationForm_D).left(1);
        const int codiceBase = vb::asc(vb::uCase(base));
        out += base.at(0).isLetter() && codiceBase >= 65 && codiceBase <= 90 ? base : QStringLiteral("-");
    }
    return out;
}

}  // namespace

QString frm_60_Riepilogo::copiaConNomeAmmesso(const QString& percorso) {
    const QString locale = win::resolvePath(percorso);
    const QFileInfo origine(locale);
    const QString cartella = origine.absolutePath();
    QString nuovo = nomeAmmesso(origine.fileName());
    // Taken once from the cleaned name, so the numbers do not pile up: "nota.pdf" is followed by
    // "nota (2).pdf", then "nota (3).pdf". Only the last extension is split off: "nota.pdf.p7m"
    // becomes "nota.pdf (2).p7m".
    const QString base = QFileInfo(nuovo).completeBaseName();
    const QString estensione = QFileInfo(nuovo).suffix();
    for (int n = 2; QFileInfo::exists(QDir(cartella).filePath(nuovo)) && n < 100; ++n)
        nuovo = base + QStringLiteral(" (%1)").arg(n) + (estensione.isEmpty() ? QString() : QLatin1Char('.') + estensione);
    const QString destinazione = QDir(cartella).filePath(nuovo);
    // The loop gives up after "(99)"; if that name is taken too, no copy is offered and the
    // existing file is left alone.
    if (QFileInfo::exists(destinazione)) return QString();
    if (ui::msgBox(QStringLiteral("Il nome di un file allegato può contenere solo lettere senza accento, cifre, spazi e "
                                  "i segni ! \" # $ % & ' ( ) * + , - . : ; < = > ? @ [ ]") +
                       QStringLiteral("\r\rCopiare il file nella sua cartella con il nome \"") + nuovo +
                       QStringLiteral("\" e allegare la copia?\r\r") + cartella,
                   ui::vbQuestion | ui::vbYesNo, QStringLiteral("Nome file allegato")) != ui::vbYes)
        return QString();
    // Copied whole (a full disk leaves no copy cut short).
    if (!win::copyFile(locale, destinazione, true)) {
        ui::msgBox(QStringLiteral("Non è stato possibile copiare il file nella cartella ") + cartella +
                       QStringLiteral(": scegliere un file dal nome ammesso."),
                   ui::vbExclamation, QStringLiteral("Nome file allegato"));
        return QString();
    }
    return destinazione;
}

// Stops at the first character outside 32 to 93 and names it, in capitals, in the message.
// "nota_1.pdf" is refused for its "_" (95), as are accented letters.
bool frm_60_Riepilogo::ControllaCaratteriNomeFile(const QString& nome) {
    for (QChar c : nome) {
        const QString maiuscolo = vb::uCase(QString(c));
        const int codice = vb::asc(maiuscolo);
        if (codice < 32 || codice > 93) {
            ui::msgBox(QStringLiteral("Attenzione il file non può essere allegato perchè il suo nome presenta dei "
                                      "caratteri non ammissibili:") +
                           maiuscolo,
                       ui::vbOKOnly);
            return false;
        }
    }
    return true;
}

// Checks length, then reserved names, then duplicates, each refusal with its own message. The name
// is put in lower case once here, and everything it is compared with must be in lower case too.
bool frm_60_Riepilogo::ControllaNomeAllegato(const QString& percorso, const QString& flagProspetto) {
    const QString nome = vb::lCase(RiepilogoComune::nomeSenzaCartella(percorso));
    if (nome.length() > kMassimoNomeFile) {
        ui::msgBox(QStringLiteral("Il nome del File Allegato è troppo esteso! Puoi allegare solo file che non superino "
                                  "gli 80 Caratteri."),
                   ui::vbInformation, globali().nomeApplicazione);
        return false;
    }
    // The names of what the output writes beside the attachments.
    const QString codice = vb::lCase(globali().codicePraticaCorrente);
    // Built from the current filing's code and compared as whole names: for code "AB12" the name
    // "ab12.pdf" is refused and "ab12-nota.pdf" is not.
    QStringList riservati;
    for (const char* fine : {".ced", ".pdf", ".txt", ".u3r", ".u3t", ".u3t.xml"})
        riservati << codice + QString::fromLatin1(fine);
    riservati << QStringLiteral("visquad.txt") << QStringLiteral("kzalter.txt");
    bool riservato = false;
    for (const QString& r : riservati) {
        if (nome != r) continue;
        ui::msgBox(QStringLiteral("Il nome '") + nome +
                       QStringLiteral("' non è utilizzabile per un documento allegato.\rCambiare il nome e ripetere "
                                      "l'operazione."),
                   ui::vbExclamation, QStringLiteral("Nome file riservato"));
        riservato = true;
    }
    if (riservato) return false;
    // Rows flagged "P" are the accounts parts, which normally share the balance sheet's file, so a
    // repeated name is expected for them.
    if (flagProspetto == QLatin1String("P")) return true;
    bool libero = true;
    ui::FlexGrid& g = Grd(0);
    // Folders do not count: "nota.pdf" from two different folders is a duplicate. No row is left
    // out, not even the one being edited, so a file already shown in its own row is reported as
    // taken.
    for (int r = 1; r < g.rows(); ++r) {
        if (vb::lCase(RiepilogoComune::nomeSenzaCartella(g.textMatrix(r, 2))) != nome) continue;
        ui::msgBox(QStringLiteral("Un file di nome '") + nome +
                       QStringLiteral("' è già stato allegato.\rCambiare il nome e ripetere l'operazione."),
                   ui::vbExclamation, QStringLiteral("Nome file già utilizzato"));
        libero = false;
    }
    return libero;
}
