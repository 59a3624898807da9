/*
 * Lets the user pick a destination folder for the registry archive and hands the move to
 * ComandiArchivi. Both ways of choosing, by drive or by typed path, end in mostraCartella, which
 * fills the one shared list. A click on a list entry copies its full path into txtPercorsoRete,
 * and cmdEsporta_Click reads the destination from there, even in drive mode, where that box is
 * hidden. A failed listing disables the list and the move button; after Form_Load only a click on
 * a folder enables the button.
 */
#include "desktop/shell/frm_82_SpostaAnagrafiche.h"

#include "core/common/Globali.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ComandiArchivi.h"
#include "desktop/shell/Edizione.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace {
const QString kCrLfSposta = QStringLiteral("\r\n");

// Cuts at the last separator of either kind and drops it: "C:\Dati\a.mdb" gives "C:\Dati", and
// "C:\a.mdb" gives "C:". A bare file name, or one whose only separator is its first character,
// gives an empty string.
QString cartellaDi(const QString& file) {
    const int sep = std::max(file.lastIndexOf(QLatin1Char('\\')), file.lastIndexOf(QLatin1Char('/')));
    return sep > 0 ? file.left(sep) : QString();
}
}  // namespace

frm_82_SpostaAnagrafiche::frm_82_SpostaAnagrafiche() : ui::Form(QStringLiteral("frm_82_SpostaAnagrafiche")) {
    setCaption(QStringLiteral("Spostamento archivio Anagrafiche"));
    auto* esterno = new QVBoxLayout(body());
    lblLocazione = new ui::Label(body(), QStringLiteral("Esportazione della pratica"));
    lblLocazione->setName(QStringLiteral("lblLocazione"));
    optLocale = new ui::OptionButton(body(), QStringLiteral("selezione dell'unità"));
    optLocale->setName(QStringLiteral("optLocale"));
    optRete = new ui::OptionButton(body(), QStringLiteral("digitazione del percorso"));
    optRete->setName(QStringLiteral("optRete"));
    cmbDrive = new ui::ComboBox(body(), ui::vbComboDropDownList);
    cmbDrive->setName(QStringLiteral("cmbDrive"));
    cmbDrive->setToolTipText(QStringLiteral("scegliere il volume in cui esportare la pratica"));
    txtPercorsoRete = new ui::TextBox(body());
    txtPercorsoRete->setName(QStringLiteral("txtPercorsoRete"));
    txtPercorsoRete->setToolTipText(QStringLiteral("Inserire qui il percorso di rete della cartella in cui esportare la pratica"));
    lstCartelle = new ui::ListBox(body());
    lstCartelle->setName(QStringLiteral("lstCartelle"));
    lstCartelle->setToolTipText(QStringLiteral("Scegliere la cartella in cui esportare la pratica"));
    lblProgresso = new ui::Label(body(), QStringLiteral("Selezione del percorso di trasferimento"));
    lblProgresso->setName(QStringLiteral("lblProgresso"));
    lblAvviso = new ui::Label(body());
    lblAvviso->setName(QStringLiteral("lblAvviso"));
    cmdEsporta = new ui::CommandButton(body(), QStringLiteral("&Sposta"));
    cmdEsporta->setName(QStringLiteral("cmdEsporta"));
    cmdAnnulla = new ui::CommandButton(body(), QStringLiteral("&Annulla"));
    cmdAnnulla->setName(QStringLiteral("cmdAnnulla"));
    auto* modi = new QHBoxLayout;
    modi->addWidget(optLocale);
    modi->addWidget(optRete);
    esterno->addWidget(lblLocazione);
    esterno->addLayout(modi);
    esterno->addWidget(cmbDrive);
    esterno->addWidget(txtPercorsoRete);
    // The stretch of 1 gives the list the spare height when the window grows.
    esterno->addWidget(lstCartelle, 1);
    esterno->addWidget(lblProgresso);
    esterno->addWidget(lblAvviso);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdEsporta);
    pulsanti->addWidget(cmdAnnulla);
    esterno->addLayout(pulsanti);

    optLocale->onClick = [this] { optLocale_Click(); };
    optRete->onClick = [this] { optRete_Click(); };
    cmbDrive->onClick = [this] { cmbDrive_Click(); };
    lstCartelle->onClick = [this] { lstCartelle_Click(); };
    // The typed path is checked when the box loses focus, not at each keystroke, so half-typed
    // folders are not looked up.
    txtPercorsoRete->onLostFocus = [this] { VerificaPercorsoDigitato(); };
    cmdEsporta->onClick = [this] { cmdEsporta_Click(); };
    // The same handler serves after a successful move, when this button's caption becomes "&Fine".
    cmdAnnulla->onClick = [this] { unload(); };
    // Filling waits for the load because PathOrigine is still empty while the constructor runs.
    onLoad = [this] { Form_Load(); };
    moveTwips(leftTwips(), topTwips(), 6000, 5500);
}

// The window is a local object, so it has to be shown modally: it is destroyed as soon as this
// function returns. PathOrigine is set before show because Form_Load reads it.
void frm_82_SpostaAnagrafiche::OpenForm(const QString& percorso) {
    frm_82_SpostaAnagrafiche finestra;
    finestra.PathOrigine = percorso;
    finestra.show(ui::vbModal);
}

void frm_82_SpostaAnagrafiche::Form_Load() {
    if (globali().nomeApplicazione == Edizione::kPirel) {
        const QString icona = win::resolvePath(QStringLiteral("lib\\images\\pirel3.ico"));
        if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
    }
    // Set before a mode is chosen below, since VerificaPercorsoDigitato lists whatever folder this
    // box names. The start is the archive's own folder, or the root of C: when the archive file is
    // not found.
    txtPercorsoRete->setText(win::fileExists(PathOrigine) ? cartellaDi(PathOrigine) : QStringLiteral("C:\\"));
    // While this flag is set cmbDrive_Click returns at once, so selecting the first drive here
    // does not list its folders; the choice of mode below decides what is listed.
    caricandoUnita_ = true;
    for (const win::Drive& d : win::drives()) cmbDrive->addItem(win::driveCaption(d));
    if (cmbDrive->listCount() > 0) cmbDrive->setListIndex(0);
    caricandoUnita_ = false;
    if (Avvio::CreaComponenteRete())
        optRete->setValue(true);
    else
        optLocale->setValue(true);
    cmdEsporta->setEnabled(false);
    lstCartelle->setVisible(true);
}

// Lists the sub-folders of cartella as full paths, so that a clicked item can serve as the
// destination unchanged: "C:\Dati" with a sub-folder "Archivio" gives "C:\Dati\Archivio". The list
// is emptied first, so a false result, for an empty or missing folder, leaves it empty.
bool frm_82_SpostaAnagrafiche::mostraCartella(const QString& cartella) {
    lstCartelle->clear();
    cartellaLista_ = cartella;
    if (cartella.isEmpty() || !win::folderExists(cartella)) return false;
    // A drive root such as "D:\" already ends with the separator; adding another would double it
    // in every item.
    const QString base = cartella.endsWith(QLatin1Char('\\')) ? cartella : cartella + QLatin1Char('\\');
    for (const QString& nome : win::dir(base + QStringLiteral("*"), win::DirEntries::folders)) lstCartelle->addItem(base + nome);
    return true;
}

// Lists the root of the selected drive, for example "D:\" for the letter D. On failure it writes
// the message itself and returns false, so callers set their own caption only on true.
bool frm_82_SpostaAnagrafiche::mostraUnita() {
    const QString voce = cmbDrive->listIndex() >= 0 ? cmbDrive->list(cmbDrive->listIndex()) : QString();
    const QChar lettera = win::driveOfCaption(voce);
    lstCartelle->setEnabled(true);
    // The tests run in this order so that a drive that is not ready is never listed. In that case
    // mostraCartella is not called and the list keeps its former items, hence the message and the
    // disabling below.
    if (lettera.isNull() || !win::driveReady(lettera) || !mostraCartella(QString(lettera) + QStringLiteral(":\\"))) {
        lblProgresso->setCaption(QStringLiteral("L'unità selezionata non è disponibile.") + kCrLfSposta +
                                 QStringLiteral("La lista delle cartelle non è coerente con l'unità selezionata."));
        lstCartelle->setEnabled(false);
        cmdEsporta->setEnabled(false);
        return false;
    }
    return true;
}

void frm_82_SpostaAnagrafiche::optLocale_Click() {
    cmbDrive->setVisible(true);
    txtPercorsoRete->setVisible(false);
    if (mostraUnita()) lblProgresso->setCaption(QStringLiteral("Selezionare l'unità in cui si vuole esportare la pratica."));
}

void frm_82_SpostaAnagrafiche::cmbDrive_Click() {
    if (caricandoUnita_) return;
    if (mostraUnita()) lblProgresso->setCaption(QStringLiteral("Selezionare la cartella in cui si vuole spostare l'Anagrafica."));
}

void frm_82_SpostaAnagrafiche::optRete_Click() {
    cmbDrive->setVisible(false);
    txtPercorsoRete->setVisible(true);
    // The list may still show a drive's folders, so it is rebuilt from the typed path.
    VerificaPercorsoDigitato();
}

void frm_82_SpostaAnagrafiche::VerificaPercorsoDigitato() {
    const QString testo = txtPercorsoRete->text();
    // An earlier failure may have left the list disabled.
    lstCartelle->setEnabled(true);
    if (mostraCartella(testo)) {
        lblProgresso->setCaption(QStringLiteral("Selezionare la cartella in cui si vuole esportare la pratica."));
        return;
    }
    // An empty box is a path not yet given and gets a prompt; the warning is for a path that was
    // typed but cannot be listed.
    lblProgresso->setCaption(testo.isEmpty() ? QStringLiteral("Digitare esplicitamente il percorso in cui si vuole esportare la pratica.")
                                             : QStringLiteral("Attenzione! Il percorso digitato non è accessibile.") + kCrLfSposta +
                                                   QStringLiteral("La lista delle cartelle non è coerente col percorso digitato."));
    lstCartelle->setEnabled(false);
    cmdEsporta->setEnabled(false);
}

void frm_82_SpostaAnagrafiche::lstCartelle_Click() {
    if (lstCartelle->listIndex() < 0) return;
    txtPercorsoRete->setText(lstCartelle->list(lstCartelle->listIndex()));
    lblProgresso->setCaption(QStringLiteral("Premere il pulsante 'Sposta' quando si è pronti."));
    cmdEsporta->setEnabled(true);
}

void frm_82_SpostaAnagrafiche::cmdEsporta_Click() {
    // The caption holds the dialog's state: "&Verifica" is set only after a successful move, and
    // from then on the button opens the destination and closes the window. Changing that text
    // means changing it both here and where it is set.
    if (cmdEsporta->caption() == QStringLiteral("&Verifica")) {
        win::openDocument(txtPercorsoRete->text());
        unload();
        return;
    }
    // Starts as false, so the move counts as done only if SpostaAnagrafica sets it.
    bool esito = false;
    ComandiArchivi::SpostaAnagrafica(PathOrigine, txtPercorsoRete->text(), esito);
    if (esito) {
        optLocale->setEnabled(false);
        optRete->setEnabled(false);
        lstCartelle->setEnabled(false);
        lblAvviso->setForeColor(0xFF0000);
        lblAvviso->setCaption(QStringLiteral("Anagrafica spostata in ") + txtPercorsoRete->text());
        cmdEsporta->setCaption(QStringLiteral("&Verifica"));
        cmdAnnulla->setCaption(QStringLiteral("&Fine"));
    } else {
        lblAvviso->setCaption(QString());
    }
    lblProgresso->setVisible(false);
}
