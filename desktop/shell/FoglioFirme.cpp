/*
 * Prints one job for each sheet of eight signature places, filling the places in from a text
 * template. StampaModelloFirme asks for the number of signatories in a modal form, reads the
 * answer from the global sceltaModelloFirme, then for each sheet loads the template, passes every
 * line through RigaDelFoglio and sends it to the shared printer. The observer, when set, gets the
 * very lines that were printed.
 */
#include "desktop/shell/FoglioFirme.h"

#include "core/common/Globali.h"
#include "desktop/output/MostraDocumento.h"
#include "desktop/output/frm_7_ModelloFirme.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace FoglioFirme {

namespace {

constexpr int kFirmePerFoglio = 8;
std::function<void(int, const QStringList&)> osservatoreFogli;

// Replaces every "@" + the digit after the "@" at position pos (0-based).
QString sostituisciSegnaposto(const QString& riga, int pos, int foglio) {
    // An "@" at the end of the line, or one followed by something other than a digit, marks no
    // place: the line comes back unchanged.
    if (pos + 1 >= riga.size() || !riga.at(pos + 1).isDigit()) return riga;
    const int d = riga.at(pos + 1).digitValue();
    QString r = riga;
    // On sheet 2 the place "@3" becomes (2 - 1) * 8 + 3 = 11. The replacement covers the whole
    // line, so a place written twice gets the same number in both spots.
    r.replace(QStringLiteral("@") + riga.at(pos + 1), QString::number((foglio - 1) * kFirmePerFoglio + d));
    return r;
}

// The path must already be one of this machine, since QFile opens it directly; a file that cannot
// be opened raises error 53.
QStringList leggiModello(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) throw vb::Errore(53);
    QStringList righe = vb::fromWindows1252(f.readAll()).split(QLatin1Char('\n'));
    // A file that ends with a line feed splits into one extra empty text, which would print as a
    // blank line.
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    for (QString& r : righe)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    return righe;
}

}  // namespace

// 8 signatories give 1 sheet, 9 give 9 / 8 = 1 plus 1 for the remainder, and 0 gives none.
int NumeroFogli(long firmatari) { return static_cast<int>(firmatari / kFirmePerFoglio + (firmatari % kFirmePerFoglio > 0 ? 1 : 0)); }

bool RigaDiTitolo(const QString& riga) { return riga.left(13) == QStringLiteral("MODELLO FIRME"); }

QString RigaDelFoglio(const QString& riga, int foglio) {
    const int primo = riga.indexOf(QLatin1Char('@'));
    if (primo < 0) return riga;
    QString r = sostituisciSegnaposto(riga, primo, foglio);
    // The second place is searched from where the first one stood.
    const int secondo = r.indexOf(QLatin1Char('@'), primo);
    if (secondo >= 0) r = sostituisciSegnaposto(r, secondo, foglio);
    return r;
}

void StampaModelloFirme() {
    {
        // The inner block destroys the form before printing begins; the choice outlives it in the
        // global read just below.
        frm_7_ModelloFirme scelta;
        scelta.show(ui::vbModal);
    }
    const long n = sceltaModelloFirme;
    if (n <= 0) return;
    const QString modello = globali().percorsoProgramma + QStringLiteral("\\lib\\MFI.Txt");
    if (!win::fileExists(modello)) {
        ui::msgBox(QStringLiteral("Attenzione nel percorso ") + win::userPath(modello) + QStringLiteral("non è stato trovato il file  MFI.txt"), ui::vbCritical,
                   QStringLiteral("Attenzione"));
        return;
    }
    ui::Printer& stampante = ui::printer();
    // Without a printer each sheet's job goes to a PDF file, which the next
    // sheet would overwrite: a copy of each is kept, and shown at the end.
    QStringList fileFogli;
    for (int foglio = 1; foglio <= NumeroFogli(n); ++foglio) {
        const QStringList righe = leggiModello(win::resolvePath(modello));
        QStringList stampate;
        for (const QString& riga : righe) {
            const bool titolo = RigaDiTitolo(riga);
            // The font belongs to the printer and lasts from line to line, so it is set for each
            // one; otherwise the lines after a title would stay large and bold.
            stampante.setFontSize(titolo ? 10 : 8);
            stampante.setFontBold(titolo);
            stampate << RigaDelFoglio(riga, foglio) + QStringLiteral("     ");
            stampante.print(stampate.last());
        }
        // Ending the document inside the loop is what makes each sheet a job of its own, and it
        // comes before lastFile is read for that sheet.
        stampante.endDoc();
        if (!stampante.lastFile().isEmpty()) {
            const QFileInfo pdf(stampante.lastFile());
            const QString copia = pdf.dir().filePath(QStringLiteral("FoglioFirmeAutografe-%1.pdf").arg(foglio));
            // Replaced whole, or left as it was.
            if (win::copyFile(pdf.filePath(), copia, false)) fileFogli << copia;
        }
        if (osservatoreFogli) osservatoreFogli(foglio, stampate);
    }
    // The printer object is shared, and a template that ends with a title would leave bold on for
    // the next user.
    stampante.setFontBold(false);
    MostraDocumento::apri(fileFogli, QStringLiteral("Il foglio firme autografe"));
}

void impostaOsservatoreFogli(std::function<void(int foglio, const QStringList& righe)> osservatore) {
    osservatoreFogli = std::move(osservatore);
}

}  // namespace FoglioFirme
