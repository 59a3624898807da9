#include "desktop/shell/ComandiFinestre.h"

#include "core/common/Globali.h"
#include "desktop/shell/ControlloVersione.h"
#include "desktop/shell/Edizione.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/Visualizzatori.h"
#include "desktop/shell/frm_101_InfoWEB.h"
#include "desktop/shell/frm_5_Configurazione.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

namespace ComandiFinestre {

namespace {
bool edizionePirelComandi() { return globali().nomeApplicazione == Edizione::kPirel; }
}  // namespace

void collega(MDIFrm& principale) {
    principale.voce(QStringLiteral("mnuConfigurazione")).onClick = [] { mnuConfigurazione_Click(); };
    principale.voce(QStringLiteral("mnuControlloVersione")).onClick = [] { mnuControlloVersione_Click(); };
    principale.voce(QStringLiteral("mnuInfo")).onClick = [] { mnuInfo_Click(); };
    principale.voce(QStringLiteral("mnuNovita")).onClick = [] { mnuNovita_Click(); };
    principale.voce(QStringLiteral("mnuGuidaCompilazione")).onClick = [&principale] { mnuGuidaCompilazione_Click(principale); };
    principale.voce(QStringLiteral("mnuManualeUtente")).onClick = [] { mnuManualeUtente_Click(); };
    principale.voce(QStringLiteral("mnuValidazioneContestuale")).onClick = [] { mnuValidazioneContestuale_Click(); };
}

void mnuConfigurazione_Click() { frm_5_Configurazione::istanza().show(ui::vbModeless); }

void mnuControlloVersione_Click() { ControlloVersione::ControllaVersioneWeb(true); }

void mnuInfo_Click() {
    frm_101_InfoWEB informazioni;
    informazioni.show(ui::vbModal);
}

void mnuNovita_Click() { frm_202_Aiuto::istanza().OpenForm(QStringLiteral("novita.pdf"), true, false); }

void mnuGuidaCompilazione_Click(MDIFrm& principale) {
    QString documento;
    if (principale.activeForm())
        documento = QStringLiteral("CODICI_TABELLE_VARIATI-27042021.pdf");
    else if (edizionePirelComandi())
        documento = QStringLiteral("GuidaPirelZodu.pdf");
    else
        documento = QStringLiteral("appunto_1684_circolare_6 maggio_2016_n_3689_C.pdf");
    apriDocumentoAiuto(documento);
}

void mnuManualeUtente_Click() {
    // The user's guide of the program, shipped in the help folder (the build
    // makes it from its page).
    apriDocumentoAiuto(QStringLiteral("manuale.pdf"));
}

void apriDocumentoAiuto(const QString& documento) {
    const QString P = globali().percorsoProgramma;
    const QString file = documento.section(QLatin1Char('#'), 0, 0);
    static const QStringList guide = {QStringLiteral("appunto_1684_circolare_6 maggio_2016_n_3689_C.pdf"),
                                      QStringLiteral("CODICI_TABELLE_VARIATI-27042021.pdf"),
                                      QStringLiteral("GuidaPirelZodu.pdf")};
    if (guide.contains(file, Qt::CaseInsensitive) && !win::fileExists(P + QStringLiteral("\\help\\") + file)) {
        // The program's own guide is always there: it is offered instead.
        if (ui::msgBox(QStringLiteral("La guida alla compilazione non è installata.") + QStringLiteral("\r\r") +
                           QStringLiteral("Per consultarla da qui, copiare il file \"") + file + QStringLiteral("\" nella cartella") +
                           QStringLiteral("\r") + win::resolvePath(P + QStringLiteral("\\help")) + QStringLiteral("\r") +
                           QStringLiteral("e ripetere il comando.") + QStringLiteral("\r\r") +
                           QStringLiteral("Aprire intanto la guida all'uso del programma?"),
                       ui::vbYesNo | ui::vbQuestion, QStringLiteral("Guida alla compilazione")) == ui::vbYes)
            frm_202_Aiuto::istanza().OpenForm(QStringLiteral("manuale.htm"), false, false);
        return;
    }
    frm_202_Aiuto::istanza().OpenForm(documento, false, false);
}

void mnuValidazioneContestuale_Click() {
    const Globali& g = globali();
    if (g.idPraticaCorrente >= 1 && g.idModuloCorrente >= 1) frm_202_Aiuto::istanza().OpenForm(QString(), false, false);
}

}  // namespace ComandiFinestre
