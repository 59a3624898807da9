/*
 * Turns a filing's files into other formats by running outside programs and a native library, then
 * judges each result by the exit code and by the file left on disk. The XML goes through an
 * intermediate text to the U3T file; the U3T file is checked and rendered as panel views, which
 * are then cleaned of two characters; a text cover sheet becomes a PDF. The steps change the
 * process's current directory, and the panel view puts it back. Failures are shown to the user
 * here and come back as false, or as 0 for the page count.
 */
#include "desktop/output/ConvertitoriScarico.h"
#include "core/common/DiscoPieno.h"
#include "core/common/Errori.h"

#include "automation/model/Pratica.h"
#include "checker/KZ.h"
#include "core/common/Globali.h"
#include "core/common/commonFile.h"
#include "core/common/shellSincrona.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace ConvertitoriScarico {

namespace {

// Works on the caller's own string. The paths here are joined with an added backslash, so one left
// at the end would be doubled.
void senzaBarraFinale(QString& cartella) {
    if (cartella.endsWith(QLatin1Char('\\'))) cartella.chop(1);
}

// Cuts at the first dot, not the last: "pratica.v2.xml" gives "pratica". A name without a dot
// comes back whole.
QString baseNome(const QString& nome) {
    const int punto = nome.indexOf(QLatin1Char('.'));
    return punto < 0 ? nome : nome.left(punto);
}

// A path for the programs and the library of this machine.
QByteArray percorsoLocale(const QString& percorso) { return QFile::encodeName(win::resolvePath(percorso)); }

// The hourglass for the length of a step.
struct Clessidra {
    // The destructor runs on every way out of the block, so early returns and exceptions also give
    // the pointer back. It sets the default pointer, not the one found before, so an inner object
    // ends the hourglass of an outer one.
    Clessidra() { ui::setScreenMousePointer(ui::vbHourglass); }
    ~Clessidra() { ui::setScreenMousePointer(ui::vbDefault); }
};

// Runs one converter and accepts its output file only when it ended well: an
// output left by an earlier run is removed first, a run still going at the
// end of the wait is tried once more (as its message says), and an exit code
// other than 0 refuses whatever partial file it left.
bool converti(const QString& programma, const QString& da, const QString& a, const QString& cosa) {
    const QString fallita = QStringLiteral("Conversione in ") + cosa + QStringLiteral(" del file ") + a +
                            QStringLiteral(" fallita!");
    const QString uscita = win::resolvePath(a);
    long esito = 0;
    for (int tentativo = 1; tentativo <= 2; ++tentativo) {
        // Inside the loop so that the second run starts without the first one's partial file, and
        // so that the existence test at the end can only find what the last run wrote.
        QFile::remove(uscita);
        esito = shellSincrona::EseguiSincrono(programma, {win::resolvePath(da), uscita});
        // Only -10 earns a second run; 0 and every other code leave the loop at once. After two
        // runs that both give -10 the value is still -10 and is handled as a failure below.
        if (esito != -10) break;
        if (tentativo == 1)
            ui::msgBox(fallita + QStringLiteral("\rProcedo ad un ulteriore tentativo"), ui::vbCritical,
                       QStringLiteral("1° tentativo - Function convertiU3T"));
    }
    if (esito != 0) {
        QFile::remove(uscita);
        // A disk that filled under the converter: where, in the program's words.
        if (DiscoPieno::pieno(QFileInfo(uscita).absolutePath())) {
            ui::msgBox(DiscoPieno::testo(QFileInfo(uscita).absolutePath()) + QStringLiteral("\rLa conversione in ") + cosa +
                           QStringLiteral(" del file ") + QFileInfo(uscita).fileName() + QStringLiteral(" non è stata eseguita."),
                       ui::vbCritical);
            return false;
        }
        ui::msgBox(fallita + QStringLiteral("\r") +
                       (esito == -10 ? QStringLiteral("Il programma di conversione non ha terminato nel tempo previsto.")
                                     : QStringLiteral("Il programma di conversione è terminato con il codice ") + QString::number(esito) +
                                           QLatin1Char('.')),
                   ui::vbCritical, QStringLiteral("2° tentativo - Function convertiU3T"));
        return false;
    }
    // An exit code of 0 is not enough: a program that ended well but wrote no file is still
    // reported as a failure.
    if (win::fileExists(a)) return true;
    ui::msgBox(fallita, ui::vbCritical, QStringLiteral("2° tentativo - Function convertiU3T"));
    return false;
}

// The text begins with ": " because it follows the number: -2 gives "Errore -2: Fallita apertura
// del file U3T". An unknown code gives an empty text and the message shows the bare number.
QString messaggioVisura(long esito) {
    switch (esito) {
    case -1: return QStringLiteral(": Fallita allocazione dei parametri della visura");
    case -2: return QStringLiteral(": Fallita apertura del file U3T");
    case -3: return QStringLiteral(": Fallita apertura del file di destinazione");
    case -4: return QStringLiteral(": Fallita apertura del file temporaneo");
    case -5: return QStringLiteral(": Fallita allocazione delle strutture della visura");
    case -6: return QStringLiteral(": Fallita apertura del file di destinazione dei modelli estratti");
    case -10: return QStringLiteral(": Fallita ricerca dei dati nel file U3T");
    case -15: return QStringLiteral(": Fallita apertura dei file guida");
    case -20: return QStringLiteral(": Fallita lettura dei riquadri nel file guida");
    case -30: return QStringLiteral(": Fallita ricerca nel file delle chiavi");
    default: return QString();
    }
}

// A view file's name as the library gives it, with the system's separators.
QString nomeVista(int32_t (*nome)(char*, const char*), const QByteArray& cartella) {
    // The library is not told the buffer's size. What it writes beyond the folder's length must
    // fit in these 64 bytes, closing zero included.
    std::vector<char> buffer(static_cast<size_t>(cartella.size()) + 64, '\0');
    nome(buffer.data(), cartella.constData());
    return QFile::decodeName(buffer.data()).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

}  // namespace

// For "pratica.xml" the chain is "pratica.txt", then "pratica.U3T", all in the same folder. The
// folder comes by reference and the caller's string loses its final backslash.
bool convertiU3T(QString& cartella, QString& fileXml) {
    const Globali& g = globali();
    if (!g.convertitoriPresenti) {
        ui::msgBox(QStringLiteral("Non è possibile procedere alla conversione del file pratica XML in U3T a causa di files "
                                  "mancanti nella cartella LIB!"),
                   ui::vbCritical);
        return false;
    }
    senzaBarraFinale(cartella);
    const QString base = baseNome(fileXml);
    const QString xml = cartella + QLatin1Char('\\') + fileXml;
    const QString testo = cartella + QLatin1Char('\\') + base + QStringLiteral(".txt");
    if (!win::fileExists(xml)) {
        ui::msgBox(QStringLiteral("Il file:\r") + xml + QStringLiteral("\rNon esiste!"), ui::vbCritical,
                   QStringLiteral("function convertiU3T"));
        return false;
    }
    commonFile::CambiaDirectory(cartella, false);
    // Created after the checks, so their messages appear under the normal pointer; it lasts
    // through both conversions.
    Clessidra clessidra;
    if (!converti(g.percorsoTagflat, xml, testo, QStringLiteral("TXT"))) return false;
    const QString u3t = cartella + QLatin1Char('\\') + base + QStringLiteral(".U3T");
    if (!converti(g.percorsoRecmaker, testo, u3t, QStringLiteral("U3T"))) return false;
    // The text is only a step between the two programs and goes once the U3T file exists. When the
    // second program fails, the return above leaves it in the folder.
    QFile::remove(win::resolvePath(testo));
    return true;
}

bool produciVisuraQuadri(const QString& fileU3T, int forma, long idPratica) {
    const Globali& g = globali();
    // Read before anything changes the directory, as the last step returns to it.
    const QString corrente = QDir::currentPath();
    bool esito = false;
    try {
        const QString nome = commonFile::EstraiNomeFile(fileU3T);
        // For "C:\out\pratica.U3T" the match is at 6 and the folder is "C:\out", without the
        // backslash. A bare file name has no match and gives an empty folder.
        const int dove = fileU3T.indexOf(QLatin1Char('\\') + nome);
        const QString cartella = dove < 0 ? QString() : fileU3T.left(dove);
        commonFile::CambiaDirectory(g.percorsoProgramma, true);

        // One byte more than the length passed to the library, so the zero at the end stays even
        // if all 256 are written.
        std::vector<char> messaggio(257, '\0');
        const int32_t controllo = DoCheckU3TFile(percorsoLocale(fileU3T).constData(), messaggio.data(), 256);
        // The check informs but does not decide: after its message the view is still produced, and
        // the result depends on the view's own code. The value -7 passes without a message.
        if (controllo != 0 && controllo != -7)
            ui::msgBox(QStringLiteral("Errore ") + QString::number(controllo) + QStringLiteral(": ") +
                           QString::fromLocal8Bit(messaggio.data()),
                       ui::vbInformation, QStringLiteral("CheckU3T"));

        QString codici;
        {
            // The inner block ends the filing object's life before the library is called; only the
            // string of codes goes on.
            newZelvoDll3::Pratica pratica;
            pratica.Init(g.dbZelvo, vb::Variant(idPratica));
            codici = pratica.StringaCodiciModuli();
        }
        const QByteArray cartellaLocale = percorsoLocale(cartella);
        // The byte arrays made inside the call live until it returns, so their pointers hold for
        // that long. cartellaLocale has a name because the view names below need it again.
        const int32_t vista =
            DoCalcVisQuad(nome.toLocal8Bit().constData(), cartellaLocale.constData(),
                          percorsoLocale(g.percorsoProgramma + QStringLiteral("\\LIB")).constData(), 25, forma, 1,
                          codici.toLatin1().constData());
        if (vista == 0)
            esito = true;
        else
            ui::msgBox(QStringLiteral("Errore ") + QString::number(vista) + messaggioVisura(vista), ui::vbExclamation,
                       QStringLiteral("produciVisuraQuadri"));

        const bool stampabile = forma == 2;
        const QString visura = nomeVista(stampabile ? VisQuadNamePrn : VisQuadName, cartellaLocale);
        const QString estratto = nomeVista(stampabile ? KZAlterNamePrn : KZAlterName, cartellaLocale);
        // The characters U+00DA and U+00BF are bytes 0xDA and 0xBF in Windows-1252, the encoding
        // RimuoviCaratteriFile reads with. The cleaning also runs after a failed view; files that
        // were not written are passed over there.
        const QString cornice = QString(QChar(0x00DA)) + QChar(0x00BF);
        RimuoviCaratteriFile(visura, cornice);
        RimuoviCaratteriFile(estratto, cornice);
    } catch (const vb::Errore& e) {
        segnalaErroreComando(QStringLiteral("StampaVisuraQuadri"), e, ui::vbCritical);
        esito = false;
    }
    // A try of its own, so the directory is put back after a vb::Errore above too. If this step
    // fails, a view that succeeded is also reported as false.
    try {
        commonFile::CambiaDirectory(corrente, true);
    } catch (const vb::Errore& e) {
        segnalaErroreComando(QStringLiteral("StampaVisuraQuadri"), e, ui::vbCritical);
        esito = false;
    }
    return esito;
}

bool convertiPDF(QString& cartella, QString& fileTesto) {
    if (!win::folderExists(cartella)) {
        ui::msgBox(QStringLiteral("Il percorso:\r") + win::userPath(cartella) + QStringLiteral("\rNon esiste!"), ui::vbCritical,
                   QStringLiteral("function convertiPDF"));
        return false;
    }
    const QString base = baseNome(fileTesto);
    // Takes the folder before the final backslash is cut: "D:\" is the root of the drive, while
    // "D:" would mean the drive's current directory.
    commonFile::CambiaDirectory(cartella, false);
    senzaBarraFinale(cartella);
    const QString sorgente = cartella + QLatin1Char('\\') + fileTesto;
    if (!win::fileExists(sorgente)) {
        ui::msgBox(QStringLiteral("Il file:\r") + win::userPath(sorgente) + QStringLiteral("\rNon esiste!"), ui::vbCritical,
                   QStringLiteral("function convertiPDF"));
        return false;
    }
    const long uscita = shellSincrona::EseguiSincrono(globali().percorsoPAGEOUT, {win::resolvePath(sorgente)});
    // The renderer is given only the source, and its output is looked for under this fixed name.
    // On success it is renamed after the source: "distinta.txt" ends as "distinta.PDF".
    const QString pdf = cartella + QStringLiteral("\\pageOUT.pdf");
    // A renderer that failed (a disk that filled as it wrote) leaves no cover sheet.
    if (uscita != 0) QFile::remove(win::resolvePath(pdf));
    if (win::fileExists(pdf)) {
        win::name(pdf, cartella + QLatin1Char('\\') + base + QStringLiteral(".PDF"));
        return true;
    }
    if (DiscoPieno::pieno(cartella)) {
        ui::msgBox(DiscoPieno::testo(cartella) + QStringLiteral("\rLa conversione in PDF del file ") + fileTesto +
                       QStringLiteral(" non è stata eseguita."),
                   ui::vbCritical);
        return false;
    }
    ui::msgBox(QStringLiteral("Conversione in PDF del file ") + fileTesto + QStringLiteral(" fallita!"), ui::vbCritical,
               QStringLiteral("function convertiPDF"));
    return false;
}

int paginePdf(const QString& percorso) {
    QFile f(win::resolvePath(percorso));
    // A file that cannot be opened counts as 0 pages, without a message.
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray pdf = f.readAll();
    // Every page object carries "/Type /Page"; the page tree "/Type /Pages".
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    // Latin-1 turns each byte into one character, so binary parts of the file cannot upset the
    // search. "/Type/Page" and "/Type /Page" count; "/Type /Pages" does not, because a letter
    // follows.
    return static_cast<int>(QString::fromLatin1(pdf).count(pagina));
}

void RimuoviCaratteriFile(const QString& percorsoFile, const QString& caratteri) {
    const QString locale = win::resolvePath(percorsoFile);
    QFile f(locale);
    // Leaves quietly when the file is missing, which lets a caller pass names that may not have
    // been written.
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) {
        ui::msgBox(QStringLiteral("Impossibile leggere il file ") + win::userPath(percorsoFile));
        return;
    }
    QString testo = vb::fromWindows1252(f.readAll());
    // Closed before the same path is written again below.
    f.close();
    for (QChar c : caratteri) testo.remove(c);
    // A line end is added on each call, even when no character was removed, so two calls leave
    // two. A failed write shows a message, but the caller gets no sign of it.
    if (!win::writeWholeFile(locale, vb::toWindows1252(testo + QStringLiteral("\r\n"))))
        ui::msgBox(QStringLiteral("Impossibile scrivere il file ") + win::userPath(percorsoFile));
}

}  // namespace ConvertitoriScarico
