#include "desktop/output/frm_64_ScarichiPrecedenti.h"

#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "core/common/commonFlexGrid.h"
#include "core/common/shellSincrona.h"
#include "desktop/output/StatiPratica.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace {

const QString kNessunoScarico = QStringLiteral("Per la pratica in esame non è stato trovato alcuno scarico!");

const char* const kInfoScarichi[] = {
    "Informazioni per un'interpretazione corretta di questa finestra:",
    "Le informazioni riportate nelle ultime 2 colonne \"spedita\" e \"eliminata\" sono strettamente dipendenti dalle "
    "impostazioni fatte in VARNISOL all'interno di \"Spedizione Pratiche\" tramite il tasto CONFIGURA.",
    "Se è stata selezionata la voce \"RINOMINA DOPO LA SPEDIZIONE\": sia le cartelle le cartelle contenenti pratiche "
    "SPEDITE con Varnisol, sia le cartelle di cui si è chiesta (a Varnisol) la CANCELLAZIONE, sono mantenute con "
    "l'estensione modificata da \".u3a\" a \".bak\".",
    "Altrimenti sia le cartelle con pratiche depositate che quelle per cui si è richiesta la cancellazione tramite "
    "Varnisol sono fisicamente eliminate.",
    "Si consiglia pertanto di selezionare in VARNISOL la voce \"RINOMINA DOPO LA SPEDIZIONE\", solo in tal modo sarà "
    "possibile vedere in questa finestra le pratiche spedite o cancellate con Varnisol.",
};

struct ColonnaScarichi {
    const char* titolo;
    long larghezza;
};
const ColonnaScarichi kColonneScarichi[] = {{"CARTELLA", 1400},      {"DATA DI SCARICO", 2000}, {"ANOMALIE", 5000},
                                            {"ATTUALE", 1000},       {"SPEDITA", 1000},         {"ELIMINATA", 1200}};

}  // namespace

frm_64_ScarichiPrecedenti::frm_64_ScarichiPrecedenti() : ui::Form(QStringLiteral("frm_64_ScarichiPrecedenti")) {
    setCaption(QStringLiteral("(64) Scarichi della pratica"));
    auto* colonna = new QVBoxLayout(body());
    fxgScarichi = new ui::FlexGrid(body());
    fxgScarichi->setName(QStringLiteral("fxgScarichi"));
    colonna->addWidget(fxgScarichi, 1);
    for (int i = 0; i < int(std::size(kInfoScarichi)); ++i) {
        auto* l = lblInfo.add(i, new ui::Label(body(), QString::fromUtf8(kInfoScarichi[i])));
        l->setWordWrap(true);
        colonna->addWidget(l);
    }
    auto* pulsanti = new QHBoxLayout;
    cmdEsplora = new ui::CommandButton(body(), QStringLiteral("&Esplora"));
    cmdEsplora->setName(QStringLiteral("cmdEsplora"));
    cmdCancellaScarico = new ui::CommandButton(body(), QStringLiteral("Canc&ella"));
    cmdCancellaScarico->setName(QStringLiteral("cmdCancellaScarico"));
    cmdChiudi = new ui::CommandButton(body(), QStringLiteral("&Chiudi"));
    cmdChiudi->setName(QStringLiteral("cmdChiudi"));
    pulsanti->addWidget(cmdEsplora);
    pulsanti->addWidget(cmdCancellaScarico);
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdChiudi);
    colonna->addLayout(pulsanti);

    fxgScarichi->onClick = [this] { fxgScarichi_Click(); };
    cmdEsplora->onClick = [this] { cmdEsplora_Click(); };
    cmdCancellaScarico->onClick = [this] { cmdCancellaScarico_Click(); };
    cmdChiudi->onClick = [this] { unload(); };
    moveTwips(leftTwips(), topTwips(), 12400, 6600);
}

QList<frm_64_ScarichiPrecedenti::Scarico> frm_64_ScarichiPrecedenti::CaricaScarichi(long idPratica, const QString& radice,
                                                                                  const QString& cartellaAttuale) {
    QList<Scarico> elenco;
    const QStringList nomi =
        QDir(win::resolvePath(radice)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    const QString id = QString::number(idPratica);
    for (const QString& nome : nomi) {
        const int punto = nome.indexOf(QLatin1Char('.'));
        if (punto <= 0) continue;
        // ABCD1234.U3A holds ABCD1234.ced.
        const QString record = radice + nome + QLatin1Char('\\') + nome.left(punto + 1) + QStringLiteral("ced");
        if (!win::fileExists(record)) continue;
        if (commonFile::LeggiINI(QStringLiteral("generale"), QStringLiteral("idpratica"), QString(), record) != id) continue;
        Scarico s;
        s.cartella = nome;
        s.dataScarico = commonFile::LeggiINI(QStringLiteral("generale"), QStringLiteral("datascarico"), QString(), record);
        s.anomalie = commonFile::LeggiINI(QStringLiteral("generale"), QStringLiteral("anomalie"), QString(), record);
        s.attuale = radice + nome == cartellaAttuale ? QStringLiteral("X") : QString();
        s.spedita = StatiPratica::EsisteFileFirma(radice + nome, nome.left(punto)) == 2 ? QStringLiteral("X") : QString();
        elenco << s;
    }
    return elenco;
}

void frm_64_ScarichiPrecedenti::OpenForm(long myIdPratica, const QString& pathPraticaAttuale) {
    Globali& g = globali();
    idPratica_ = myIdPratica;
    radice_ = g.cfgDrive + QStringLiteral(":\\SPEDIX\\DATI\\");
    attuale_ = pathPraticaAttuale;
    if (attuale_.endsWith(QLatin1Char('\\'))) attuale_.chop(1);
    scarichi_ = CaricaScarichi(idPratica_, radice_, attuale_);
    if (scarichi_.isEmpty()) {
        ui::msgBox(kNessunoScarico, ui::vbInformation);
        return;
    }
    CaricaGrigliaScarichi();
    selezionaRiga(1);
    if (g.nomeApplicazione == QLatin1String("Pirel Zodu")) {
        const QString icona = win::resolvePath(QStringLiteral("lib\\images\\PirelZodu.ico"));
        if (win::fileExists(icona)) setWindowIcon(QIcon(icona));
    }
    setCaption(QStringLiteral("(64) Scarichi della pratica ") + QString::number(g.idPraticaCorrente));
    show(ui::vbModal);
}

void frm_64_ScarichiPrecedenti::CaricaGrigliaScarichi() {
    ui::FlexGrid& f = *fxgScarichi;
    f.setRows(1);
    f.setCols(7);
    f.setFixedRows(1);
    f.setFixedCols(1);
    f.setColWidth(0, 250);
    for (int c = 0; c < 6; ++c) {
        f.setColWidth(c + 1, kColonneScarichi[c].larghezza);
        f.setTextMatrix(0, c + 1, QString::fromLatin1(kColonneScarichi[c].titolo));
        f.setRow(0);
        f.setCol(c + 1);
        f.setCellFontBold(true);
        f.setCellAlignment(ui::flexAlignCenterCenter);
    }
    for (const Scarico& s : scarichi_) {
        const int r = f.rows();
        f.setRows(r + 1);
        f.setTextMatrix(r, 1, s.cartella);
        f.setTextMatrix(r, 2, s.dataScarico);
        f.setTextMatrix(r, 3, s.anomalie);
        f.setTextMatrix(r, 4, s.attuale);
        f.setTextMatrix(r, 5, s.spedita);
        for (int c = 4; c <= 5; ++c) {
            f.setRow(r);
            f.setCol(c);
            f.setCellAlignment(ui::flexAlignCenterCenter);
            f.setCellFontBold(true);
            f.setCellForeColor(255);
            f.setCellFontName(QStringLiteral("Arial"));
            f.setCellFontSize(12);
        }
    }
}

void frm_64_ScarichiPrecedenti::selezionaRiga(int riga) {
    ui::FlexGrid& f = *fxgScarichi;
    if (riga < 1 || riga >= f.rows()) return;
    f.setRow(riga);
    f.setCol(1);
    f.setRowSel(riga);
    f.setColSel(6);
    cmdCancellaScarico->setEnabled(f.textMatrix(riga, 4) != QLatin1String("X"));
}

void frm_64_ScarichiPrecedenti::fxgScarichi_Click() { selezionaRiga(fxgScarichi->row()); }

void frm_64_ScarichiPrecedenti::cmdEsplora_Click() {
    const int r = fxgScarichi->row();
    if (r < 1 || r >= fxgScarichi->rows()) return;
    shellSincrona::ApriDocumento(radice_ + fxgScarichi->textMatrix(r, 1));
}

void frm_64_ScarichiPrecedenti::cmdCancellaScarico_Click() {
    const int r = fxgScarichi->row();
    if (r < 1 || r >= fxgScarichi->rows()) return;
    if (fxgScarichi->textMatrix(r, 4) == QLatin1String("X")) {
        ui::msgBox(QStringLiteral("La cartella dell'ultimo scarico eseguito non può essere cancellata da qui, ma nel form 4 "
                                  "Gestione della pratica"),
                   ui::vbInformation);
        cmdCancellaScarico->setEnabled(false);
        return;
    }
    if (ui::msgBox(QStringLiteral("ATTENZIONE\r\rProcedere alla cancellazione della cartella selezionata?\rSe in questa "
                                  "cartella esistono files di documenti allegati FIRMATI presenti solo qui, prima di "
                                  "procedere si consiglia di farsene una copia.\r\rCONTINUARE?"),
                   ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, QStringLiteral("Richiesta di cancellazione")) !=
        ui::vbYes)
        return;
    QString cartella = radice_ + fxgScarichi->textMatrix(r, 1);
    commonFile::EliminaCartella(cartella, true, false);
    scarichi_ = CaricaScarichi(idPratica_, radice_, attuale_);
    if (scarichi_.isEmpty()) {
        ui::msgBox(kNessunoScarico, ui::vbInformation);
        unload();
        return;
    }
    CaricaGrigliaScarichi();
    selezionaRiga(1);
}
