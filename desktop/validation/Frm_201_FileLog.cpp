/*
 * Shows the validation report and returns whether the user may and wants to go on. OpenForm turns
 * the outcome into tipoEsito_ and procedi_, then shows the window; loading it picks the first view
 * and builds it through the same handler as the switch button. That handler renders the view named
 * by visualizza_log_tutto and then flips the flag, so the flag must be set before each call. The
 * closing buttons write procedi_, which OpenForm reads once the modal window has gone.
 */
#include "desktop/validation/Frm_201_FileLog.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "desktop/validation/Validazione.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WebBrowser.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Transform.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

Frm_201_FileLog::Frm_201_FileLog() : ui::Form(QStringLiteral("Frm_201_FileLog")) {
    auto* lay = new QVBoxLayout(body());
    lbl = new ui::Label(body());
    lbl->setName(QStringLiteral("lbl"));
    lbl->setFontName(QStringLiteral("Tahoma"));
    lbl->setFontBold(true);
    WebBrowser1 = new ui::WebBrowser(body());
    WebBrowser1->setName(QStringLiteral("WebBrowser1"));
    auto* comandi = new QHBoxLayout;
    cmdAltroFile = new ui::CommandButton(body(), QStringLiteral("Visualizza solo gli &avvisi"));
    cmdAltroFile->setName(QStringLiteral("cmdAltroFile"));
    cmdStampa = new ui::CommandButton(body(), QStringLiteral("&Stampa"));
    cmdStampa->setName(QStringLiteral("cmdStampa"));
    cmdAvanti = new ui::CommandButton(body(), QStringLiteral("&Avanti >"));
    cmdAvanti->setName(QStringLiteral("cmdAvanti"));
    cmdChiudi = new ui::CommandButton(body(), QStringLiteral("&Chiudi"));
    cmdChiudi->setName(QStringLiteral("cmdChiudi"));
    for (ui::CommandButton* b : {cmdAltroFile, cmdStampa, cmdAvanti, cmdChiudi}) b->setFontName(QStringLiteral("Tahoma"));
    // Wide enough for either caption of the switch.
    cmdAltroFile->setMinimumWidth(cmdAltroFile->fontMetrics().horizontalAdvance(QStringLiteral("Visualizza solo gli avvisi")) + 24);
    comandi->addWidget(cmdAltroFile);
    comandi->addWidget(cmdStampa);
    comandi->addStretch(1);
    comandi->addWidget(cmdAvanti);
    comandi->addWidget(cmdChiudi);
    lay->addWidget(lbl);
    lay->addWidget(WebBrowser1, 1);
    lay->addLayout(comandi);
    resize(820, 640);

    onLoad = [this] { Form_Load(); };
    cmdAltroFile->onClick = [this] { cmdAltroFile_Click(); };
    cmdStampa->onClick = [this] { cmdStampa_Click(); };
    // The flag is set before unload because OpenForm reads it as soon as show returns.
    cmdAvanti->onClick = [this] {
        procedi_ = true;
        unload();
    };
    cmdChiudi->onClick = [this] {
        procedi_ = false;
        unload();
    };
}

bool Frm_201_FileLog::OpenForm(const newZelvoDll3::EsitoValidazione& esito, bool procedi) {
    Frm_201_FileLog finestra;
    switch (esito.Esito()) {
    case newZelvoDll3::OK:
        finestra.tipoEsito_ = 0;
        finestra.procedi_ = procedi;
        break;
    case newZelvoDll3::AVVISI:
        finestra.tipoEsito_ = 1;
        finestra.procedi_ = procedi;
        break;
    // Every outcome other than OK and AVVISI lands here and drops the caller's procedi, so the
    // window also opens without the go-on button.
    default:
        finestra.tipoEsito_ = 2;
        finestra.procedi_ = false;
        break;
    }
    ui::setScreenMousePointer(ui::vbDefault);
    finestra.show(ui::vbModal);
    return finestra.procedi_;
}

// With program folder "C:\App" and name "errori" the path is "C:\App\lib\errori.xsl"; with an
// empty folder it starts at "lib\", without a leading backslash.
QString Frm_201_FileLog::foglioStile(const QString& nome) {
    const Globali& g = globali();
    const QString edizione = g.nomeApplicazione == QLatin1String("Pirel Zodu") ? QStringLiteral("pirel") : QString();
    return win::resolvePath((g.percorsoProgramma.isEmpty() ? QString() : g.percorsoProgramma + QLatin1Char('\\')) +
                            QStringLiteral("lib\\") + nome + edizione + QStringLiteral(".xsl"));
}

void Frm_201_FileLog::Form_Load() {
    setMousePointer(ui::vbHourglass);
    const QString codice = globali().codicePraticaCorrente;
    setCaption(QStringLiteral("Rapporto di validazione della pratica ") + codice);
    lbl->setCaption(QStringLiteral("Validazione della Pratica ") + codice);
    if (tipoEsito_ == 0) {
        visualizza_log_tutto = true;
        cmdAltroFile->setVisible(false);
    } else {
        visualizza_log_tutto = false;
    }
    // procedi_ still holds the initial value from OpenForm here, since no button has been pressed
    // yet.
    cmdAvanti->setVisible(procedi_);
    // Builds the first view. With warnings the flag is false, so the errors view is shown, the
    // button then reads "Visualizza &tutto" and the flag becomes true for the next click.
    cmdAltroFile_Click();
    setMousePointer(ui::vbDefault);
}

void Frm_201_FileLog::cmdAltroFile_Click() {
    const QString rapporto = win::resolvePath(Validazione::stato().percorsoRapporto);
    const QString tutto = foglioStile(QStringLiteral("tutto")), errori = foglioStile(QStringLiteral("errori"));
    try {
        // Opened before the style sheets are looked at, so a report that cannot be opened raises
        // the same error, with its path, whichever way it would be shown.
        QFile file(rapporto);
        if (!file.open(QIODevice::ReadOnly)) throw vb::Errore(vb::err::FileNonTrovato, rapporto);
        // Both sheets are required even though one is used per view; with just one present, either
        // view shows the plain text.
        if (win::fileExists(tutto) && win::fileExists(errori)) {
            html_ = xml::transformToHtml(rapporto, visualizza_log_tutto ? tutto : errori);
        } else {
            // Without the style sheets the report is shown as it stands.
            html_ = QStringLiteral("<pre>") + QString::fromLatin1(file.readAll()).toHtmlEscaped() + QStringLiteral("</pre>");
        }
        WebBrowser1->showHtml(html_, QFileInfo(tutto).absolutePath());
    } catch (const std::exception& e) {
        segnalaErroreComando(QStringLiteral("cmdAltroFile_Click"), e, ui::vbCritical);
        // Leaves before the flip below, so the caption and the flag stay as they were and the next
        // click tries the same view again.
        return;
    }
    // From here on the flag and the caption describe the view the next click will build, not the
    // one on screen.
    if (visualizza_log_tutto) {
        cmdAltroFile->setCaption(QStringLiteral("Visualizza solo gli &avvisi"));
        visualizza_log_tutto = false;
    } else {
        cmdAltroFile->setCaption(QStringLiteral("Visualizza &tutto"));
        visualizza_log_tutto = true;
    }
}

void Frm_201_FileLog::cmdStampa_Click() {
    try {
        // Asked at each click, so the button stays enabled and the user gets a message when the
        // browser cannot print.
        if (!WebBrowser1->canPrint()) {
            ui::msgBox(QStringLiteral("La stampa non è abilitata."), ui::vbOKOnly);
            return;
        }
        WebBrowser1->print(true);
    } catch (const std::exception& e) {
        segnalaErroreComando(QString(), e, ui::vbOKOnly);
    }
}
