// The workbench's menus: the validation, the earlier outputs, help, and the
// two previews built in the temporary folder of the output drive (the panel
// view rendered to PDF, paged here for the renderer, and the VAT model of the
// optional print component).

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/output/MostraDocumento.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Processi.h"
#include "platform/win/Sistema.h"

#include <QFile>

namespace {

const QString kNonDisponibileValidazione = QStringLiteral("La validazione della pratica non è disponibile in questa versione.");
const QString kNonDisponibileAnteprima =
    QStringLiteral("L'anteprima dei documenti della pratica non è disponibile in questa versione.");

// Does nothing, and shows no message, when the help entry point has not been set.
void mostraGuida(const QString& file) {
    if (puntiDiIngressoModuli().mostraAiuto) puntiDiIngressoModuli().mostraAiuto(file);
}

// Ends with a backslash, so callers append a file name directly: with drive C and code X12, the
// data file is C:\SPEDIX\DATI\TMP\X12.U3T. The percorsoDatiScarico paths below are joined with an
// explicit separator instead.
QString cartellaTemporanea() { return globali().cfgDrive + QStringLiteral(":\\SPEDIX\\DATI\\TMP\\"); }

// The reference protocol of the filing as the panel view's heading shows it:
// its parts joined by "/", nothing without a number.
QString protocolloPratica(dao::Recordset& rs) {
    if (rs.value(QStringLiteral("Riferimento_num")).toText().trimmed().isEmpty()) return QString();
    // Blank parts are skipped, so no double slash appears: MI, blank, 2016, 123, blank gives
    // "MI/2016/123". The order of the column names is the order of the printed protocol.
    QStringList parti;
    for (const char* c : {"Riferimento_PV", "Riferimento_AA", "Riferimento_anno", "Riferimento_num", "Riferimento_Par"}) {
        const QString p = rs.value(QLatin1String(c)).toText().trimmed();
        if (!p.isEmpty()) parti << p;
    }
    return parti.join(QLatin1Char('/'));
}

}  // namespace

// Falls back on the globally current filing id when the workbench holds no filing object, so the
// menu can still name a filing to check.
void frm_4_GruppoModelliPratiche::mnuValidazione_Click() {
    Globali& g = globali();
    if (!puntiDiIngressoPratica().controlliPratica) {
        ui::msgBox(kNonDisponibileValidazione, ui::vbInformation);
        return;
    }
    bool superata = false;
    // The workbench's own filing.
    puntiDiIngressoPratica().controlliPratica(praticaInUso ? praticaInUso->Id() : g.idPraticaCorrente, codicePratica, true,
                                              false, superata);
}

void frm_4_GruppoModelliPratiche::mnuScarichi_Click() {
    if (!puntiDiIngressoPratica().apriScarichiPrecedenti) {
        ui::msgBox(QStringLiteral("L'elenco degli scarichi della pratica non è disponibile in questa versione."),
                   ui::vbInformation);
        return;
    }
    puntiDiIngressoPratica().apriScarichiPrecedenti(praticaInUso->Id(), local_pathPratica);
}

void frm_4_GruppoModelliPratiche::mnuInfo_Click() {
    if (puntiDiIngressoPratica().mostraInformazioni) puntiDiIngressoPratica().mostraInformazioni();
}

void frm_4_GruppoModelliPratiche::mnuGuidaCompilazione_Click() {
    mostraGuida(QStringLiteral("appunto_1684_circolare_6 maggio_2016_n_3689_C.PDF"));
}

void frm_4_GruppoModelliPratiche::mnuManuale_Click() { mostraGuida(QStringLiteral("manuale.pdf")); }

// Gate shared by both previews. The checks run in order: configuration, base model, VAT form (only
// with iva), validation. The first one that fails shows its own message and returns false, so the
// caller only has to return. titoloRifiuto and testoRifiuto are used for the validation refusal
// alone; the other refusals have fixed texts.
bool frm_4_GruppoModelliPratiche::anteprimaConsentita(bool iva, const QString& titoloRifiuto, const QString& testoRifiuto) {
    Globali& g = globali();
    if (!g.configurazioneCompleta) {
        ui::msgBox(QStringLiteral("Configurazione non completa!\rProcedere alla compilazione dei campi obbligatori nel form "
                                  "(5) di configurazione."),
                   ui::vbExclamation);
        return false;
    }
    if (praticaInUso->ModBase() == QLatin1String("Q")) {
        ui::msgBox(QStringLiteral("Questa operazione non è più ammessa per questo modello Base!"), ui::vbExclamation);
        return false;
    }
    if (iva) {
        // Only the existence of the row matters here; none of its fields is read.
        auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND CodiceModulo = 'A'"),
                                           dao::Params{vb::Variant(praticaInUso->Id())}, dao::dbOpenSnapshot);
        if (rs->eof()) {
            ui::msgBox(QStringLiteral("Mancano dati per modulo Agenzia delle Entrate. Aggiungere al modulo base e compilare "
                                      "il modulo IVA"),
                       ui::vbExclamation);
            return false;
        }
    }
    // A filing whose state is 30 or lower is validated again before each preview, while one at 31
    // or above goes straight through.
    if (praticaInUso->Stato(g.idPostazione, g.fileINI) <= 30) {
        if (!puntiDiIngressoPratica().praticaValida) {
            ui::msgBox(kNonDisponibileValidazione, ui::vbInformation);
            return false;
        }
        // The check reports twice: its return value and esito, which it receives by reference.
        // Both must be true to pass. Since esito starts as true, a check that leaves it untouched
        // is judged by its return value alone.
        bool esito = true;
        const bool eseguita = puntiDiIngressoPratica().praticaValida(praticaInUso, false, esito, false);
        if (!eseguita || !esito) {
            ui::msgBox(testoRifiuto, ui::vbInformation, titoloRifiuto);
            return false;
        }
    }
    return true;
}

// The folder is prepared first, because the data file is then written for it; a failure there
// skips the second step. preparaFileDati is called without a test, so callers must have checked
// that it is set, as both preview menus do.
bool frm_4_GruppoModelliPratiche::preparaDatiAnteprima() {
    if (!commonFile::PreparaCartellaDati(QString())) return false;
    return puntiDiIngressoPratica().preparaFileDati(praticaInUso, cartellaTemporanea());
}

void frm_4_GruppoModelliPratiche::mnuVisura_Click() {
    Globali& g = globali();
    try {
        if (!anteprimaConsentita(false, QStringLiteral("Visura a quadri"),
                                 QStringLiteral("Non è possibile visualizzare la visura a quadri\r\ndi una pratica che non ha "
                                                "superato la validazione.")))
            return;
        const PuntiDiIngressoPratica& p = puntiDiIngressoPratica();
        // All three entry points are tested before any work starts, so a preview is not abandoned
        // halfway because a later step is unavailable.
        if (!p.preparaFileDati || !p.produciVisuraQuadri || !p.convertiPDF) {
            ui::msgBox(kNonDisponibileAnteprima, ui::vbInformation);
            return;
        }
        // Every early return lies above this line. From here on, both the normal end and the catch
        // block restore the pointer, and a new exit added in between would have to do the same.
        ui::setScreenMousePointer(ui::vbHourglass);
        const QString codice = praticaInUso->CodiceZelvo();
        // The steps form a chain in which each needs the one before: data file, panel view text,
        // paging into PAGEOUT.txt, conversion to PDF, display. The && operators stop at the first
        // step that returns false, so an earlier PAGEOUT.pdf is not opened as if it were the new
        // result.
        if (preparaDatiAnteprima() &&
            p.produciVisuraQuadri(g.percorsoDatiScarico + QStringLiteral("\\") + codice + QStringLiteral(".U3T"), 1,
                                  praticaInUso->Id()) &&
            ScriviVisuraQuadri(g.percorsoDatiScarico + QStringLiteral("\\")) &&
            p.convertiPDF(g.percorsoDatiScarico, QStringLiteral("PAGEOUT.txt")))
            MostraDocumento::apri(g.percorsoDatiScarico + QStringLiteral("\\PAGEOUT.pdf"), QStringLiteral("La visura a quadri"));
        ui::setScreenMousePointer(ui::vbDefault);
    } catch (const vb::Errore& e) {
        ui::setScreenMousePointer(ui::vbDefault);
        segnalaErrore(QStringLiteral("mnuVisura_Click"), e);
    }
}

void frm_4_GruppoModelliPratiche::mnuModIVA_Click() {
    Globali& g = globali();
    try {
        // The component is looked for before the filing is examined, so a workstation without it
        // gets that message rather than one about the filing or its validation.
        com::ObjectPtr stampa = com::createObject(QStringLiteral("ProgStampaIVA.ClsStampa"));
        if (!stampa) {
            if (puntiDiIngressoPratica().mostraMessaggio)
                puntiDiIngressoPratica().mostraMessaggio(QStringLiteral("2"));
            else
                ui::msgBox(QStringLiteral("Il componente di stampa del modello IVA non è installato."), ui::vbInformation);
            return;
        }
        // The component is asked for its own error text right after creation; an empty text means
        // it can be used, and anything else is shown to the user and ends the command.
        const QString errore = stampa->call(QStringLiteral("GetErroreDesc")).toText();
        if (!errore.isEmpty()) {
            ui::msgBox(QStringLiteral("Errore nell'installazione del Plugin di Stampa Modello IVA: \r") + errore +
                           QStringLiteral(" Si consiglia la reinstallazione del Plugin"),
                       ui::vbInformation, QStringLiteral("Plugin di Stampa Modello IVA"));
            return;
        }
        // Passing true adds the check that the filing contains the VAT form.
        if (!anteprimaConsentita(true, QStringLiteral("Modulo IVA"),
                                 QStringLiteral("Non è possibile visualizzare il Modello IVA\r\ndi una pratica che non ha "
                                                "superato la validazione.")))
            return;
        if (!puntiDiIngressoPratica().preparaFileDati) {
            ui::msgBox(kNonDisponibileAnteprima, ui::vbInformation);
            return;
        }
        ui::setScreenMousePointer(ui::vbHourglass);
        const QString codice = praticaInUso->CodiceZelvo();
        if (preparaDatiAnteprima()) {
            // The component takes its arguments by position: the drive letter, the full path of
            // the data file just prepared, and the filing's code.
            com::Args argomenti{vb::Variant(g.cfgDrive), vb::Variant(cartellaTemporanea() + codice + QStringLiteral(".U3T")),
                                vb::Variant(codice)};
            stampa->call(QStringLiteral("GeneraModello"), argomenti);
        } else {
            ui::msgBox(QStringLiteral("Fallita la creazione del File U3T! Impossibile generare il modello IVA."),
                       ui::vbCritical, QStringLiteral("function mnuModIVA"));
        }
        ui::setScreenMousePointer(ui::vbDefault);
    } catch (const vb::Errore& e) {
        ui::setScreenMousePointer(ui::vbDefault);
        segnalaErrore(QStringLiteral("mnuModIVA_Click"), e);
    }
}

// Builds one heading line at a time, numbered from 1 to 3; any other number gives an empty text.
// The filing's data come in as arguments, so the caller reads them once and can repeat the heading
// on each page.
QString frm_4_GruppoModelliPratiche::IntestazioneVisura(int riga, const QString& codice, const QString& denominazione,
                                                        const QString& nrREA, const QString& protocollo,
                                                        const QString& codiceFiscale) const {
    switch (riga) {
    case 1: {
        const win::ProgramVersion v = win::programVersion();
        // Pads each version part to two digits, so 3, 7 and 12 print as "03.07.12"; longer numbers
        // are not cut.
        auto due = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        // The parenthesis opened here is closed after the specification version at the end of the
        // line, so the two pieces must be changed together.
        const QString edizione = globali().nomeApplicazione == QLatin1String("Pirel Zodu") ? QStringLiteral(" (Pirel Zodu ")
                                                                                          : QStringLiteral(" (Zelvo Zodu ");
        return QStringLiteral("Visura a quadri della pratica con codice: ") + codice + edizione + due(v.major) +
               QLatin1Char('.') + due(v.minor) + QLatin1Char('.') + due(v.revision) + QStringLiteral(" spec. ") +
               (praticaInUso ? praticaInUso->VersioneSpecifichePratica() : QString()) + QLatin1Char(')');
    }
    case 2: return QStringLiteral("Denominazione: ") + denominazione;
    case 3:
        return QStringLiteral("N.REA ") + nrREA + QStringLiteral("       N.PROT ") + protocollo +
               QStringLiteral("      Cod. Fiscale: ") + codiceFiscale;
    default: return QString();
    }
}

// Turns VISQUAD.txt from cartellaVisura into the paged PAGEOUT.txt in the download folder. Returns
// false, after a message, when the source is absent; failures to open or write are raised to the
// caller, which restores the pointer and reports them.
bool frm_4_GruppoModelliPratiche::ScriviVisuraQuadri(const QString& cartellaVisura) {
    Globali& g = globali();
    const QString cartella = g.percorsoDatiScarico;
    if (win::folderExists(cartella)) {
        // The previous output is removed before the source is looked for, so a run that stops
        // early leaves no old pages that could be taken for this filing's.
        if (win::fileExists(cartella + QStringLiteral("\\PAGEOUT.txt"))) win::kill(cartella + QStringLiteral("\\PAGEOUT.txt"));
    } else {
        win::mkDir(cartella);
    }
    // The heading data of the filing's own row; the protocol is the filing's reference protocol.
    QString codice, denominazione, rea, protocollo, codiceFiscale;
    {
        auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"),
                                           dao::Params{vb::Variant(praticaInUso->Id())}, dao::dbOpenSnapshot);
        // Without a row the five texts stay empty and the heading is still printed, with its
        // labels alone.
        if (!rs->eof()) {
            codice = rs->value(QStringLiteral("CodiceZelvo")).toText();
            denominazione = rs->value(QStringLiteral("ImpresaSoggetto")).toText();
            rea = rs->value(QStringLiteral("nrREA")).toText();
            codiceFiscale = rs->value(QStringLiteral("PartitaIVA_CF")).toText();
            protocollo = protocolloPratica(*rs);
        }
    }
    const QString sorgente = cartellaVisura + QStringLiteral("VISQUAD.txt");
    if (!win::fileExists(sorgente)) {
        ui::msgBox(QStringLiteral("Attenzione! Il file relativo alla visura non è stato trovato."), ui::vbCritical,
                   QStringLiteral("Attenzione"));
        return false;
    }
    QFile ingresso(win::resolvePath(sorgente));
    if (!ingresso.open(QIODevice::ReadOnly)) throw vb::Errore(vb::err::AutorizzazioneNegata);
    const QStringList righe = win::decodeText(ingresso.readAll()).split(QStringLiteral("\n"));

    QByteArray testo;
    // Collects the pages in memory as Windows-1252 bytes with CR LF endings; nothing reaches the
    // disk until the whole text is ready.
    auto scrivi = [&testo](const QString& riga) { testo += vb::toWindows1252(riga) + "\r\n"; };
    // Writes five lines: three of heading, a rule of 80 underscores and a blank. They are not
    // counted in righePagina, so the limit of 65 concerns body lines only.
    auto intestazione = [&] {
        for (int i = 1; i <= 3; ++i) scrivi(IntestazioneVisura(i, codice, denominazione, rea, protocollo, codiceFiscale));
        scrivi(QString(80, QLatin1Char('_')));
        scrivi(QString());
    };
    int pagina = 1;
    intestazione();
    int righePagina = 0;
    // Counts the asterisk lines met so far across the whole text, not per page. An even count
    // means the next one opens a pair, an odd count that it closes one.
    int separatori = 0;
    QString precedente;
    const QString asterischi(49, QLatin1Char('*'));
    for (int n = 0; n < righe.size(); ++n) {
        QString riga = righe[n];
        // The text is split at LF, so a CR may remain at the end; it is removed because scrivi
        // adds its own CR LF.
        if (riga.endsWith(QLatin1Char('\r'))) riga.chop(1);
        // The text's last line break ends no further line.
        if (n == righe.size() - 1 && riga.isEmpty()) break;
        const bool separatore = riga.contains(asterischi);
        if (separatore || righePagina >= 65) {
            // A page breaks before an asterisk line that opens a pair, provided the page already
            // has body lines, or before any line once 65 are written. With asterisks, title,
            // asterisks, the first line (count 0, 2, 4) may start a page, while the second (count
            // 1, 3, 5) stays with its title unless the page is full.
            if (righePagina >= 1 && (separatori % 2 == 0 || righePagina >= 65)) {
                // The form feed goes on a line of its own, followed by the number of the page that
                // starts. The first page therefore carries no number, and the first one printed is
                // 2.
                scrivi(QString(QChar(12)));
                ++pagina;
                scrivi(QString(77, QLatin1Char(' ')) + QStringLiteral("- Pag.") + QString::number(pagina) + QStringLiteral(" -"));
                intestazione();
                righePagina = 0;
            }
            if (separatore) ++separatori;
        }
        // A run of blank lines shrinks to one. precedente starts empty, so blanks at the top of
        // the text are dropped too.
        if (riga.trimmed().isEmpty() && precedente.trimmed().isEmpty()) continue;
        // A blank line that would come first under a heading is dropped, for example one that
        // arrives just after the 65-line break.
        if (riga.trimmed().isEmpty() && righePagina == 0) continue;
        scrivi(riga);
        precedente = riga;
        ++righePagina;
    }
    // Written whole: a disk that fills leaves no page cut short.
    win::writeWholeFileOrRaise(win::resolvePath(cartella + QStringLiteral("\\PAGEOUT.txt")), testo);
    return true;
}
