#include "desktop/output/frm_81_Esportazione.h"

#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "core/common/shellSincrona.h"
#include "desktop/output/EsportazionePratica.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Errore.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace {

const QString kSceltaCartella = QStringLiteral("Selezionare la cartella in cui si vuole esportare la pratica.");

}  // namespace

std::function<bool()>& frm_81_Esportazione::componenteRetePresente() {
    static std::function<bool()> presente;
    return presente;
}

frm_81_Esportazione::frm_81_Esportazione() : ui::Form(QStringLiteral("frm_81_Esportazione")) {
    setCaption(QStringLiteral("Esportazione pratica"));
    auto* colonna = new QVBoxLayout(body());
    auto nome = [](auto* c, const char* n) {
        c->setName(QString::fromLatin1(n));
        return c;
    };
    lblLocazione = nome(new ui::Label(body(), QStringLiteral("Esportazione della pratica")), "lblLocazione");
    lblCodiceZelvo = nome(new ui::Label(body()), "lblCodiceZelvo");
    optLocale = nome(new ui::OptionButton(body(), QStringLiteral("selezione dell'unità")), "optLocale");
    optRete = nome(new ui::OptionButton(body(), QStringLiteral("digitazione del percorso")), "optRete");
    cmbDrive = nome(new ui::ComboBox(body(), ui::vbComboDropDownList), "cmbDrive");
    cmbDrive->setToolTipText(QStringLiteral("scegliere il volume in cui esportare la pratica"));
    txtPercorsoRete = nome(new ui::TextBox(body()), "txtPercorsoRete");
    // A folder of this machine to start from: the user's documents.
    txtPercorsoRete->setText(ui::documentsFolder());
    txtPercorsoRete->setToolTipText(
        QStringLiteral("Inserire qui il percorso di rete della cartella in cui esportare la pratica"));
    lstCartelle = nome(new ui::ListBox(body()), "lstCartelle");
    lstCartelle->setToolTipText(QStringLiteral("Scegliere la cartella in cui esportare la pratica"));
    chkSovrascrittura = nome(new ui::CheckBox(body(), QStringLiteral("Sovrascrivere una eventuale esportazione precedente "
                                                                     "di questa pratica nello stesso percorso")),
                             "chkSovrascrittura");
    pbEsportazione = nome(new ui::ProgressBar(body()), "pbEsportazione");
    pbEsportazione->setVisible(false);
    lblProgresso = nome(new ui::Label(body(), QStringLiteral("Selezione del percorso di esportazione")), "lblProgresso");
    lblProgresso->setWordWrap(true);
    lblAvviso = nome(new ui::Label(body()), "lblAvviso");
    lblAvviso->setWordWrap(true);
    cmdEsporta = nome(new ui::CommandButton(body(), QStringLiteral("&Esporta")), "cmdEsporta");
    cmdAnnulla = nome(new ui::CommandButton(body(), QStringLiteral("&Annulla")), "cmdAnnulla");

    colonna->addWidget(lblLocazione);
    colonna->addWidget(lblCodiceZelvo);
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(optLocale);
    opzioni->addWidget(optRete);
    colonna->addLayout(opzioni);
    colonna->addWidget(cmbDrive);
    colonna->addWidget(txtPercorsoRete);
    colonna->addWidget(lstCartelle, 1);
    colonna->addWidget(chkSovrascrittura);
    colonna->addWidget(pbEsportazione);
    colonna->addWidget(lblProgresso);
    colonna->addWidget(lblAvviso);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdEsporta);
    pulsanti->addWidget(cmdAnnulla);
    colonna->addLayout(pulsanti);

    optLocale->onClick = [this] { optLocale_Click(); };
    optRete->onClick = [this] { optRete_Click(); };
    cmbDrive->onClick = [this] { cmbDrive_Change(); };
    txtPercorsoRete->onLostFocus = [this] { ApplicaPercorsoDigitato(); };
    // The typed folder counts as it is typed: an existing one can be exported to at once.
    txtPercorsoRete->onChange = [this] {
        if (!riempiendo_ && txtPercorsoRete->visible()) ApplicaPercorsoDigitato();
    };
    lstCartelle->onClick = [this] {
        if (riempiendo_ || lstCartelle->listIndex() < 0) return;
        const QString voce = lstCartelle->list(lstCartelle->listIndex());
        const QString nuovo = voce == QLatin1String("..") ? QFileInfo(percorsoLista_).path() : QDir(percorsoLista_).filePath(voce);
        try {
            impostaPercorsoLista(nuovo);
        } catch (const vb::Errore&) {
            return;
        }
        lstCartelle_Change();
    };
    cmdEsporta->onClick = [this] { cmdEsporta_Click(); };
    cmdAnnulla->onClick = [this] { unload(); };
    onLoad = [this] { Form_Load(); };
    moveTwips(leftTwips(), topTwips(), 6600, 6400);
}

void frm_81_Esportazione::OpenForm(long idPraticaDaEsportare) {
    idPratica_ = idPraticaDaEsportare;
    if (!pratica_) pratica_ = std::make_shared<newZelvoDll3::Pratica>();
    pratica_->Init(globali().dbZelvo, vb::Variant(idPratica_));
    show(ui::vbModal);
}

void frm_81_Esportazione::Form_Load() {
    Globali& g = globali();
    if (g.nomeApplicazione == QLatin1String("Pirel Zodu")) {
        const QString icona = win::resolvePath(QStringLiteral("lib\\images\\PirelZodu.ico"));
        if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
    }
    QString codice;
    bool trovata = false;
    if (g.dbZelvo) {
        auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT codiceZelvo FROM PRATICHE WHERE IDPratica = ?"),
                                           dao::Params{vb::Variant(idPratica_)}, dao::dbOpenSnapshot);
        trovata = !rs->eof();
        if (trovata) codice = rs->value(QStringLiteral("codiceZelvo")).toText();
        rs->close();
    }
    if (!trovata) {
        ui::msgBox(QStringLiteral("Nessuna pratica è stata designata per l'esportazione."), ui::vbExclamation,
                   QStringLiteral("Esportazione pratica"));
        unload();
        return;
    }
    lblCodiceZelvo->setCaption(codice + QStringLiteral(" (") + QString::number(idPratica_) + QLatin1Char(')'));
    cmdEsporta->setEnabled(false);
    lstCartelle->setVisible(true);
    cmbDrive->clear();
    for (const win::Drive& d : win::drives()) cmbDrive->addItem(win::driveCaption(d));
    if (cmbDrive->listCount() > 0) cmbDrive->setListIndex(0);
    if (componenteRetePresente() && componenteRetePresente()()) {
        const QString db = commonFile::LeggiINI(QStringLiteral("Percorsi"), QStringLiteral("PATH_DB_ZELVO"), QString(), g.fileINI);
        txtPercorsoRete->setText(win::parentFolderName(db));
        optRete->setValue(true);
    } else {
        optLocale->setValue(true);
    }
}

QString frm_81_Esportazione::unitaScelta() const {
    const QString voce = cmbDrive->listIndex() >= 0 ? cmbDrive->list(cmbDrive->listIndex()) : QString();
    const QChar lettera = win::driveOfCaption(voce);
    return lettera.isNull() ? QString() : QString(lettera) + QStringLiteral(":\\");
}

void frm_81_Esportazione::riempiLista() {
    riempiendo_ = true;
    lstCartelle->clear();
    const bool radice = QDir(percorsoLista_).isRoot();
    if (!radice) lstCartelle->addItem(QStringLiteral(".."));
    QStringList nomi = QDir(percorsoLista_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& n : nomi) lstCartelle->addItem(n);
    riempiendo_ = false;
}

void frm_81_Esportazione::impostaPercorsoLista(const QString& percorso) {
    // Kept as a path of this machine, with "/": it is shown to the user.
    const QString locale = percorso.trimmed().isEmpty() ? QString() : QDir::cleanPath(win::resolvePath(percorso.trimmed()));
    if (locale.isEmpty() || !QFileInfo(locale).isDir()) throw vb::Errore(vb::err::PercorsoNonTrovato);
    percorsoLista_ = locale;
    riempiLista();
}

void frm_81_Esportazione::listaNonCoerente(const QString& primaRiga, const QString& secondaRiga) {
    lblProgresso->setCaption(primaRiga + QStringLiteral("\r\n") + secondaRiga);
    lstCartelle->setEnabled(false);
    cmdEsporta->setEnabled(false);
}

void frm_81_Esportazione::optLocale_Click() {
    cmbDrive->setVisible(true);
    txtPercorsoRete->setVisible(false);
    lstCartelle->setEnabled(true);
    const QString unita = unitaScelta();
    if (unita.isEmpty() || !win::driveReady(unita.at(0))) {
        listaNonCoerente(QStringLiteral("L'unità selezionata non è disponibile."),
                         QStringLiteral("La lista delle cartelle non è coerente con l'unità selezionata."));
        return;
    }
    impostaPercorsoLista(unita);
    lblProgresso->setCaption(QStringLiteral("Selezionare l'unità in cui si vuole esportare la pratica."));
}

void frm_81_Esportazione::cmbDrive_Change() {
    if (!optLocale->value()) return;
    lstCartelle->setEnabled(true);
    const QString unita = unitaScelta();
    if (unita.isEmpty() || !win::driveReady(unita.at(0))) {
        listaNonCoerente(QStringLiteral("L'unità selezionata non è disponibile."),
                         QStringLiteral("La lista delle cartelle non è coerente con l'unità selezionata."));
        return;
    }
    impostaPercorsoLista(unita);
    lblProgresso->setCaption(kSceltaCartella);
}

void frm_81_Esportazione::optRete_Click() {
    cmbDrive->setVisible(false);
    txtPercorsoRete->setVisible(true);
    ApplicaPercorsoDigitato();
}

void frm_81_Esportazione::ApplicaPercorsoDigitato() {
    if (!optRete->value()) return;
    const QString digitato = txtPercorsoRete->text();
    lstCartelle->setEnabled(true);
    try {
        impostaPercorsoLista(digitato);
        lblProgresso->setCaption(QStringLiteral("Premere il pulsante 'Esporta' quando si è pronti."));
        cmdEsporta->setEnabled(true);
    } catch (const vb::Errore& e) {
        if (e.number() != vb::err::PercorsoNonTrovato) {
            percorsoLista_.clear();
            lstCartelle->clear();
            lstCartelle->setEnabled(false);
            cmdEsporta->setEnabled(false);
            return;
        }
        listaNonCoerente(QStringLiteral("Attenzione! Il percorso digitato non è accessibile."),
                         digitato.isEmpty()
                             ? QStringLiteral("Digitare esplicitamente il percorso in cui si vuole esportare la pratica.")
                             : QStringLiteral("La lista delle cartelle non è coerente col percorso digitato."));
    }
}

void frm_81_Esportazione::lstCartelle_Change() {
    riempiendo_ = true;
    txtPercorsoRete->setText(percorsoLista_);
    riempiendo_ = false;
    lblProgresso->setCaption(QStringLiteral("Premere il pulsante 'Esporta' quando si è pronti."));
    cmdEsporta->setEnabled(true);
}

void frm_81_Esportazione::cmdEsporta_Click() {
    if (cmdEsporta->caption() == QLatin1String("&Verifica")) {
        shellSincrona::ApriDocumento(QDir(percorsoLista_).filePath(pratica_->CodiceZelvo()));
        unload();
        return;
    }
    pbEsportazione->setVisible(true);
    lblProgresso->setVisible(true);
    QString messaggio;
    const bool esportata =
        Brenlor::EsportaPratica(pratica_, percorsoLista_, chkSovrascrittura->value() == ui::vbChecked, messaggio, true,
                                pbEsportazione, lblProgresso);
    if (esportata) {
        optLocale->setEnabled(false);
        optRete->setEnabled(false);
        cmbDrive->setEnabled(false);
        lstCartelle->setEnabled(false);
        lblAvviso->setForeColor(0xFF0000);
        lblAvviso->setCaption(QStringLiteral("Pratica esportata in ") + QDir(percorsoLista_).filePath(pratica_->CodiceZelvo()));
        cmdEsporta->setCaption(QStringLiteral("&Verifica"));
        cmdAnnulla->setCaption(QStringLiteral("&Fine"));
    } else {
        lblAvviso->setCaption(messaggio);
    }
    pbEsportazione->setVisible(false);
    lblProgresso->setVisible(false);
}
