// The profile menu of the configuration window and its support package.

#include "desktop/shell/frm_5_Configurazione.h"
#include "core/common/Errori.h"

#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "core/common/commonUtilita.h"
#include "core/data/commonDB.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/Configurazione.h"
#include "desktop/shell/LogErrori.h"
#include "desktop/shell/MDIFrm.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "platform/win/Profili.h"
#include "platform/win/Sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kACapoProfili = QStringLiteral("\r");
const QString kNessunValore = QStringLiteral("NO_VALUE");

QString profiloBaseConfigurazione() { return globali().percorsoProgramma + QStringLiteral("\\lib\\zelvonew.ini"); }

QString nomeProfiloSenzaIni(const QString& nomeFile) {
    const int p = static_cast<int>(nomeFile.indexOf(QStringLiteral(".INI"), 0, Qt::CaseInsensitive));
    return p < 0 ? nomeFile : nomeFile.left(p);
}

void scriviStatoProfilo(const QString& testo) {
    if (MDIFrm* m = mdiFrmCorrente()) m->StatusBar1->setPanelText(1, testo);
}

// Copies the profiles of LIB for the support archive: the installation's
// settings stay out (they hold the database key) and the proxy password is
// emptied. The copies go into the folder given; returns their pattern.
QString copieProfiliPerAssistenza(const QString& cartella) {
    const QString lib = globali().percorsoProgramma + QStringLiteral("\\LIB\\");
    for (const QString& nome : win::dir(lib + QStringLiteral("*.ini"))) {
        if (nome.compare(QStringLiteral("installazione.ini"), Qt::CaseInsensitive) == 0) continue;
        const QString copia = cartella + QLatin1Char('/') + nome;
        if (!win::copyFile(lib + nome, copia, false)) continue;
        const QString assente = QStringLiteral("\x01");
        if (win::getPrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PW_PROXY"), assente, copia) != assente)
            win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("PW_PROXY"), QString(), copia);
    }
    return cartella + QStringLiteral("/*.ini");
}

}  // namespace

void frm_5_Configurazione::CaricaElencoConfigurazioni() {
    const QString P = globali().percorsoProgramma;
    QStringList nomi;
    for (const QString& file : win::dir(P + QStringLiteral("\\LIB\\*.ini"))) {
        if (file.toUpper() == QStringLiteral("ZELVONEW.INI")) continue;
        const QString denominazione =
            commonFile::LeggiINI(QStringLiteral("Parametri Zelvo"), QStringLiteral("DENOMINAZIONE"), kNessunValore, P + QStringLiteral("\\LIB\\") + file);
        if (denominazione.toUpper() != kNessunValore) nomi << nomeProfiloSenzaIni(file);
    }
    const QString ultima =
        commonFile::LeggiINI(QStringLiteral("Percorsi"), QStringLiteral("LAST_CONFIG"), QString(), P + QStringLiteral("\\LIB\\ZELVONEW.INI")).toUpper();
    mnuConfigurazioneApriElenco(0).setChecked(ultima.isEmpty());
    mnuConfigurazioneElimina->setEnabled(!ultima.isEmpty());
    for (int k : mnuConfigurazioneApriElenco.indices())
        if (k > 0) mnuConfigurazioneApriElenco.unload(k);
    for (int k = 1; k <= nomi.size(); ++k) {
        ui::Menu* voce = mnuConfigurazioneApriElenco.load(k);
        voce->setCaption(nomi.at(k - 1));
        voce->setChecked(nomi.at(k - 1).toUpper() == ultima);
        voce->setVisible(true);
    }
}

void frm_5_Configurazione::mostraProfilo(const QString& nome) { scriviStatoProfilo(QStringLiteral("Configurazione SW scelta: ") + nome); }

void frm_5_Configurazione::mnuConfigurazioneApriElenco_Click(int indice) {
    Globali& g = globali();
    const QString P = g.percorsoProgramma;
    if (!mnuConfigurazioneApriElenco.exists(indice) || mnuConfigurazioneApriElenco(indice).checked()) return;
    const QString percorso = indice == 0 ? P + QStringLiteral("\\lib\\zelvonew.ini")
                                         : P + QStringLiteral("\\lib\\") + mnuConfigurazioneApriElenco(indice).caption() + QStringLiteral(".ini");
    if (!win::fileExists(percorso)) return;
    g.fileINI = percorso;
    Configurazione::CaricaConfigurazione(P);
    QString nome;
    if (indice > 0) {
        nome = nomeProfiloSenzaIni(commonFile::fileInfoName(g.fileINI));
        commonDB::ScriviValoreINI(QStringLiteral("Percorsi"), QStringLiteral("LAST_CONFIG"), nome.toUpper(), profiloBaseConfigurazione());
    } else {
        nome = QStringLiteral("BASE");
        commonDB::ScriviValoreINI(QStringLiteral("Percorsi"), QStringLiteral("LAST_CONFIG"), QString(), profiloBaseConfigurazione());
    }
    mostraProfilo(nome);
    // The window shows the new profile; changes not saved are dropped.
    Form_Load();
}

void frm_5_Configurazione::mnuConfigurazioneSalvaConNome_Click() {
    Globali& g = globali();
    const QString P = g.percorsoProgramma;
    if (!codiceFiscaleAccettato(QStringLiteral("Operazione annullata"))) return;
    if (txtDrive->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Drive per la cartella 'SPEDIX/DATI' della pratica telematica non valido") + kACapoProfili +
                       QStringLiteral("Deve essere un carattere (C...Z)") + kACapoProfili + kACapoProfili + QStringLiteral("OPERAZIONE ANNULLATA"),
                   ui::vbExclamation);
        return;
    }
    QString scelto;
    try {
        cdlConfigurazione->setFlags(ui::cdlOFNOverwritePrompt);
        cdlConfigurazione->setCancelError(true);
        cdlConfigurazione->setInitDir(win::resolvePath(P + QStringLiteral("\\LIB")));
        cdlConfigurazione->setFileName(QString());
        cdlConfigurazione->setFilter(QStringLiteral("File di configurazione (*.ini)|*.ini"));
        cdlConfigurazione->showSave();
        scelto = cdlConfigurazione->fileName();
    } catch (const vb::Errore& e) {
        if (e.number() != vb::err::DialogoAnnullato) throw;
        ui::msgBox(QStringLiteral("Operazione annullata"), ui::vbInformation);
        return;
    }
    if (vb::trim(scelto).isEmpty()) {
        ui::msgBox(QStringLiteral("Nome file vuoto!") + kACapoProfili + QStringLiteral("Operazione annullata"), ui::vbInformation);
        return;
    }
    // Paths are compared as the files they name.
    const QString base = P + QStringLiteral("\\LIB\\zelvonew.ini");
    const QString sceltoLocale = win::resolvePath(vb::trim(scelto));
    if (sceltoLocale.compare(win::resolvePath(base), Qt::CaseInsensitive) == 0) {
        ui::msgBox(QStringLiteral("File di configurazione base non sovrascrivibile!") + kACapoProfili + QStringLiteral("Operazione annullata"),
                   ui::vbInformation);
        return;
    }
    const QString T = QFileInfo(sceltoLocale).fileName().toUpper();
    const QString cartella = QFileInfo(sceltoLocale).absolutePath();
    const QString corto = commonFile::LeggiPercorsoCorto(cartella + QStringLiteral("/zelvonew.ini"));
    if (corto.isEmpty() || corto != commonFile::LeggiPercorsoCorto(base)) {
        ui::msgBox(QStringLiteral("Il percorso di salvataggio del file di configurazione deve essere necessariamente:") + kACapoProfili + kACapoProfili +
                       win::resolvePath(P + QStringLiteral("\\LIB")) + kACapoProfili + kACapoProfili + QStringLiteral("OPERAZIONE ANNULLATA"),
                   ui::vbExclamation);
        return;
    }
    g.fileINI = P + QStringLiteral("\\LIB\\") + T + (T.contains(QStringLiteral(".INI")) ? QString() : QStringLiteral(".INI"));
    if (!win::fileExists(g.fileINI)) {
        QFile nuovo(win::resolvePath(g.fileINI));
        if (nuovo.open(QIODevice::WriteOnly)) nuovo.close();
    }
    SalvaConfigurazione();
    const QString nome = nomeProfiloSenzaIni(T);
    commonDB::ScriviValoreINI(QStringLiteral("Percorsi"), QStringLiteral("LAST_CONFIG"), nome, profiloBaseConfigurazione());
    mostraProfilo(nome);
}

void frm_5_Configurazione::mnuConfigurazioneElimina_Click() {
    const QString P = globali().percorsoProgramma;
    if (mnuConfigurazioneApriElenco(0).checked()) {
        ui::msgBox(QStringLiteral("Configurazione di base non cancellabile!"), ui::vbExclamation);
        return;
    }
    int scelta = -1;
    for (int k : mnuConfigurazioneApriElenco.indices())
        if (k > 0 && mnuConfigurazioneApriElenco(k).checked()) scelta = k;
    if (scelta < 0) return;
    const QString nome = mnuConfigurazioneApriElenco(scelta).caption();
    if (ui::msgBox(QStringLiteral("Eliminare la configurazione di programma:") + kACapoProfili + nome + QStringLiteral("?"),
                   ui::vbQuestion | ui::vbYesNo, QStringLiteral("Richiesta di conferma")) == ui::vbNo)
        return;
    try {
        win::kill(P + QStringLiteral("\\lib\\") + nome + QStringLiteral(".ini"));
    } catch (const vb::Errore& e) {
        // A profile that cannot be deleted stays active and listed.
        ui::msgBox(QStringLiteral("Impossibile eliminare la configurazione ") + nome + QStringLiteral(": ") + e.description(),
                   ui::vbExclamation);
        return;
    }
    mnuConfigurazioneApriElenco.unload(scelta);
    mnuConfigurazioneApriElenco_Click(0);
}

void frm_5_Configurazione::CreaPacchettoAssistenza() {
    Globali& g = globali();
    com::ObjectPtr zip = Avvio::CreaComponenteZip();
    if (!zip) return;
    g.componenteZipPresente = true;
    const QString P = g.percorsoProgramma;
    const win::ProgramVersion v = win::programVersion();
    const QString fileBaseDati = g.dbZelvo ? g.dbZelvo->name() : QString();
    try {
        LogErrori::ScriviLogErrori({QStringLiteral("Percorso DBZelvo: ") + win::resolvePath(fileBaseDati),
                                    QStringLiteral("Versione Software: ") + QString::number(v.major) + QLatin1Char('.') +
                                        QString::number(v.minor) + QLatin1Char('.') + QString::number(v.revision) +
                                        QLatin1Char('.') + v.comments},
                                   QStringLiteral("InfoConf"));
    } catch (const vb::Errore& e) {
        segnalaErroreComando(QStringLiteral("InfoConf"), e, ui::vbExclamation);
        return;
    }
    QTemporaryDir profili;
    QStringList percorsi{QString()};
    if (!fileBaseDati.isEmpty()) percorsi << fileBaseDati;
    percorsi << copieProfiliPerAssistenza(profili.path()) << P + QStringLiteral("\\InfoConf.*");
    if (!commonUtilita::CreaArchivioZip(percorsi, P, zip)) return;
    try {
        win::kill(P + QStringLiteral("\\InfoConf.*"));
    } catch (const vb::Errore&) {
    }
    win::openDocument(P);
}
