/*
 * Builds the cover sheet as text by filling "@code_fill#" markers in template lines, then has it
 * converted to PDF. The text is gathered in memory in page order: the base template, one
 * signatures page for each eight signatories, and the optional panel-view appendix. Each template
 * line is handled by the code of its first marker, and the helpers return whole output lines. A
 * small run state is carried from line to line, so the order of the template lines matters.
 */
#include "desktop/output/TestoDistinta.h"

#include "automation/model/Pratica.h"
#include "core/common/Globali.h"
#include "desktop/output/ConvertitoriScarico.h"
#include "desktop/output/RiepilogoScarico.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace TestoDistinta {

namespace {

const QString kAsterischiVisura(49, QLatin1Char('*'));
const QString kRigaTrattini(80, QLatin1Char('_'));
// Counts the appendix lines written since the last heading block; the five lines of that block are
// not included.
constexpr int kRigheVisuraPerPagina = 65;
constexpr int kFirmatariPerPagina = 8;

// One field marker "@code_fill#" of a text: where its "@", its first "_" and
// its "#" lie. A marker without "_" before its "#" has no fill; one without
// "#" runs to the end of the text.
struct MarcatoreTesto {
    // Worked example, "Il @4____# x": the "@" is at 3, the first "_" at 5, the "#" at 9. The code
    // is "4", the fill "____", and blank(3) is "___", because it starts at position 6. The k
    // passed to blank() therefore depends on the length of the code: 2 gives the whole fill for a
    // one-character code, 3 for two characters, 4 for three.
    int chiocciola = -1;
    int sottolineato = -1;
    int cancelletto = -1;
    QString codice;
    QString riempimento;

    // blank(k): from the k-th character after the "@" up to the "#".
    QString blank(const QString& testo, int k) const {
        const int da = chiocciola + k;
        return da >= cancelletto ? QString() : testo.mid(da, cancelletto - da);
    }
    // padded(value, w): the value followed by the fill, cut to w characters.
    QString riempito(const QString& valore, int w) const { return (valore + riempimento).left(std::max(w, 0)); }
};

// Searches from position "da" on, and the positions it returns count from the start of the text.
// No "@" gives no marker, which callers use to end their loops.
std::optional<MarcatoreTesto> marcatoreIn(const QString& testo, int da = 0) {
    MarcatoreTesto m;
    m.chiocciola = testo.indexOf(QLatin1Char('@'), da);
    if (m.chiocciola < 0) return std::nullopt;
    m.cancelletto = testo.indexOf(QLatin1Char('#'), m.chiocciola + 1);
    if (m.cancelletto < 0) m.cancelletto = static_cast<int>(testo.size());
    m.sottolineato = testo.indexOf(QLatin1Char('_'), m.chiocciola + 1);
    // An "_" beyond the "#" belongs to later text or to another marker, so this one gets an empty
    // fill and its code runs up to the "#".
    if (m.sottolineato < 0 || m.sottolineato > m.cancelletto) m.sottolineato = m.cancelletto;
    m.codice = testo.mid(m.chiocciola + 1, m.sottolineato - m.chiocciola - 1);
    // The fill: everything between the field code and the "#".
    m.riempimento = testo.mid(m.sottolineato, m.cancelletto - m.sottolineato);
    return m;
}

// The datum, or blank(k) when it is empty.
QString oBlank(const QString& dato, const MarcatoreTesto& m, const QString& testo, int k) {
    return dato.isEmpty() ? m.blank(testo, k) : dato;
}

// The lines of a text file: CR LF, LF or CR end a line; the line end after
// the last line ends no further line.
QStringList righeDiTesto(const QByteArray& bytes) {
    QString testo = win::decodeText(bytes);
    // The pairs must go first: replacing the single CR before them would turn each CR LF into two
    // line ends and double the lines. Afterwards one empty last element is dropped, so an empty
    // file gives no lines, while a text ending in two line ends keeps one empty line.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList righe = testo.split(QLatin1Char('\n'));
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    return righe;
}

// On failure the list passed in is left as it was.
bool leggiRighe(const QString& percorso, QStringList& righe) {
    QFile f(win::resolvePath(percorso));
    if (!f.open(QIODevice::ReadOnly)) return false;
    righe = righeDiTesto(f.readAll());
    return true;
}

// Blanks are the one character that counts as empty here; a line with a tab or a form feed is not
// empty. A line of no characters is.
bool rigaVuota(const QString& riga) {
    for (const QChar c : riga)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

// The text being written, with the page counting of the whole text.
struct ScritturaDistinta {
    QByteArray testo;
    int pagina = 1;

    void riga(const QString& r) {
        // Converted here, line by line, so that the buffer already holds the bytes of the file.
        testo += vb::toWindows1252(r);
        testo += "\r\n";
    }
    void intestazionePagina() {
        riga(QString(77, QLatin1Char(' ')) + QStringLiteral("- Pag.") + QString::number(pagina) + QStringLiteral(" -"));
    }
    // The form feed stands on a line of its own, and the number goes up before the heading is
    // written, so the heading shows the new page. Whatever comes next starts on a page that
    // already has its number.
    void saltoPagina() {
        riga(QString(QChar(12)));
        ++pagina;
        intestazionePagina();
    }
};

// State of one run kept between template lines.
struct StatoRiga {
    // Set by field 1 and read by field 23, so the template must hold field 1 first.
    bool autorizzazioneMancante = false;
    int contatoreNomi = 0;  // the models line's name counter (not reset for a second models line)
};

// Fills a line of several markers. The first one picks the main datum (3, 7 or 9), and the
// sub-markers after it count only when they belong to that code: a "7A" on a line that starts with
// "3" is passed over.
QString rigaMultipla(const QString& riga, const MarcatoreTesto& m, const QString& prefisso, const DatiDistinta& d) {
    const QString& codice = m.codice;
    const QString principale = codice == QLatin1String("3")   ? d.codicePratica
                               : codice == QLatin1String("7") ? d.cciaaSede
                                                              : d.cciaaUfficio;
    QString out = prefisso + QLatin1Char(' ') + oBlank(principale, m, riga, 2);
    QString resto = riga.mid(m.cancelletto + 1);
    while (!resto.isEmpty()) {
        const auto s = marcatoreIn(resto);
        if (!s) break;  // text after the last marker is not shown
        const QString sottoPrefisso = resto.left(s->chiocciola);
        const QString b = s->blank(resto, 3);
        const QString& c = s->codice;
        // Shows the text found before the sub-marker, then the datum or its fill. The other lambda
        // drops that text, as does field 3C.
        auto conPrefisso = [&](const QString& dato) {
            return QLatin1Char(' ') + sottoPrefisso + QLatin1Char(' ') + (dato.isEmpty() ? b : dato);
        };
        auto senzaPrefisso = [&](const QString& dato) { return QLatin1Char(' ') + (dato.isEmpty() ? b : dato); };
        if (codice == QLatin1String("3")) {
            if (c == QLatin1String("3A"))
                out += conPrefisso(d.codiceFiscaleDepositante);
            else if (c == QLatin1String("3B"))
                out += senzaPrefisso(d.userID);
            else if (c == QLatin1String("3C"))
                out += QLatin1Char(' ') + (d.cciaaDestinataria.isEmpty() ? b : d.descrizioneCCIAADestinataria);
            else if (c == QLatin1String("3D"))
                out += senzaPrefisso(d.dataPresentazione);
        } else if (codice == QLatin1String("7")) {
            if (c == QLatin1String("7A"))
                out += conPrefisso(d.nrREASede);
            else if (c == QLatin1String("7B"))
                out += conPrefisso(d.partitaIvaCF);
        } else if (c == QLatin1String("9A")) {
            out += conPrefisso(d.nrREAUfficio);
        }
        // Moves past the "#", so each turn shortens the rest and the loop ends; a marker without
        // "#" leaves nothing. The leading blanks go because the separators are added above.
        resto = vb::lTrim(resto.mid(s->cancelletto + 1));
    }
    return out;
}

// The line alternates numbers (17, 17B, 17D, 17F, 17H) and names (17A, 17C, 17E, 17G, 17I) of the
// attached models, numbered from 1. The template's text between markers is replaced by " n." and "
// mod.". Without models the first fill is shown and the later markers add nothing.
QString rigaModelli(const QString& riga, const MarcatoreTesto& m, const QString& prefisso, const DatiDistinta& d,
                    StatoRiga& stato) {
    const int n = d.modelliAllegati.ubound();
    const QString b3 = m.blank(riga, 3);
    QString out = vb::lTrim(prefisso);
    if (n == 0)
        out += QLatin1Char(' ') + b3;
    else
        out += m.riempito(d.modelliAllegati[1].numero, static_cast<int>(b3.size()));
    int f = 1;
    int contatoreNumeri = 1;
    QString resto = riga.mid(m.cancelletto + 1);
    while (!resto.isEmpty()) {
        const auto s = marcatoreIn(resto);
        if (!s) break;
        const QString b4 = s->blank(resto, 4);
        const int w = static_cast<int>(b4.size());
        const QString& c = s->codice;
        if (c == QLatin1String("17B") || c == QLatin1String("17D") || c == QLatin1String("17F") || c == QLatin1String("17H")) {
            if (n > 0) out += QStringLiteral(" n.") + (f <= n ? s->riempito(d.modelliAllegati[f].numero, w) : b4);
            ++contatoreNumeri;
        } else if (c == QLatin1String("17A") || c == QLatin1String("17C") || c == QLatin1String("17E") ||
                   c == QLatin1String("17G") || c == QLatin1String("17I")) {
            if (n > 0) out += QStringLiteral(" mod.") + (f <= n ? s->riempito(d.modelliAllegati[f].nomeModello, w) : b4);
            ++stato.contatoreNomi;
        }
        // The model index moves on when a name has caught up with its number. Field 17 shows the
        // number of model 1 and 17A its name (counters 1 and 1, f becomes 2); 17B then shows the
        // number of model 2 (counters 2 and 1, f stays), and 17C its name (2 and 2, f becomes 3).
        if (contatoreNumeri == stato.contatoreNomi) ++f;
        resto = resto.mid(s->cancelletto + 1);
    }
    return out;
}

// Gives a clause line its text. An empty result still writes an empty line, so the sheet keeps its
// height when there is no digital signature. Without a special domicile, fields 24 and 26 are
// replaced by fixed wording; otherwise the template's own words after the first "_" are used.
QString rigaClausola(const QString& riga, const QString& codice, const DatiDistinta& d, const Contesto& contesto) {
    if (!contesto.firmaDigitale) return QString();
    if (!d.domicilioSpeciale) {
        if (codice == QLatin1String("24"))
            return QStringLiteral("IL DICHIARANTE NON ELEGGE DOMICILIO SPECIALE, PER TUTTI GLI ATTI E LE COMUNICAZIONI");
        if (codice == QLatin1String("26"))
            return QStringLiteral("CHE PROVVEDE ALLA TRASMISSIONE TELEMATICA, A CUI NON VIENE CONFERITA LA FACOLTA'");
    }
    const int u = riga.indexOf(QLatin1Char('_'));
    return u < 0 ? QString() : riga.mid(u + 1);
}

// A line of the cover-sheet template: the output line, or none.
std::optional<QString> rigaBase(const QString& riga, const DatiDistinta& d, const Contesto& contesto, StatoRiga& stato) {
    const auto m = marcatoreIn(riga);
    if (!m) return riga;
    const QString prefisso = riga.left(m->chiocciola);
    const QString& c = m->codice;
    bool numero = false;
    const int n = c.toInt(&numero);
    // toInt also accepts forms such as "+11" or "011", which must not pass for fields 11 to 28.
    const bool soloCifre = numero && !c.isEmpty() && c.at(0).isDigit() && !c.startsWith(QLatin1Char('0'));
    if (c == QLatin1String("1")) {
        if (d.estremiAutorizzazione.isEmpty()) {
            stato.autorizzazioneMancante = true;
            return QString();
        }
        return prefisso + QLatin1Char(' ') + d.estremiAutorizzazione.left(73);
    }
    // This field is the whole line: the text before the marker is not shown.
    if (c == QLatin1String("2"))
        return d.codiceFiscaleDepositante + QLatin1Char('-') + d.ragioneSocialeDepositante + QLatin1Char('-') +
               d.indirizzoDepositante + QLatin1Char('-') + d.altriDatiDepositante;
    if (c == QLatin1String("3") || c == QLatin1String("7") || c == QLatin1String("9")) return rigaMultipla(riga, *m, prefisso, d);
    if (c == QLatin1String("4")) return prefisso + QLatin1Char(' ') + oBlank(d.sottoscritto, *m, riga, 3);
    if (c == QLatin1String("5")) return prefisso + QLatin1Char(' ') + oBlank(d.inQualitaDi.left(60), *m, riga, 3);
    if (c == QLatin1String("6")) return prefisso + QLatin1Char(' ') + oBlank(d.impresaSoggetto, *m, riga, 3);
    if (c == QLatin1String("8")) return prefisso + QLatin1Char(' ') + oBlank(d.sezioniRichieste, *m, riga, 3);
    if (c == QLatin1String("10")) {
        const QString b = m->blank(riga, 3);
        return prefisso + QLatin1Char(' ') + oBlank(d.descrizioneModuloBase.left(static_cast<int>(b.size())), *m, riga, 3);
    }
    // Each line shows two panels side by side: field 11 starts at panel 1, field 12 at 3, and
    // field 16 at 11, so twelve panels fit.
    if (soloCifre && n >= 11 && n <= 16) return RigaRiquadri(riga, (n - 11) * 2 + 1, d);
    if (c == QLatin1String("17")) return rigaModelli(riga, *m, prefisso, d, stato);
    // Deeds go in pairs too: field 18 starts at deed 1, and field 22 at deed 9, so ten fit.
    if (soloCifre && n >= 18 && n <= 22) return RigaAtti(riga, (n - 18) * 2 + 1, n, d);
    // A first marker such as "18D" leads to the same pair of deeds as "18": 18 gives k = 1, 20
    // gives k = 5.
    if (c.size() == 3 && c.endsWith(QLatin1Char('D'))) {
        bool ok = false;
        const int nd = c.left(2).toInt(&ok);
        if (ok && nd >= 18 && nd <= 22) return RigaAtti(riga, (nd - 18) * 2 + 1, nd, d);
    }
    if (c == QLatin1String("23")) return stato.autorizzazioneMancante ? QString() : m->blank(riga, 4);
    if (soloCifre && n >= 24 && n <= 28) return rigaClausola(riga, c, d, contesto);
    return std::nullopt;
}

// A line of the signatures template on page p.
QString rigaFirme(const QString& riga, int p, const DatiDistinta& d) {
    const auto m = marcatoreIn(riga);
    if (!m) return riga;
    const int punto = riga.indexOf(QLatin1Char('.'), m->chiocciola + 1);
    // Signatories before this page: on page 2 it is 8, so the row with digit 3 shows signatory 11.
    const int primo = (p - 1) * kFirmatariPerPagina;
    const int n = d.firmatari.ubound();
    if (punto < 0) {
        // The code line.
        QString out = riga.left(m->chiocciola) + QLatin1Char(' ') + oBlank(d.codicePratica, *m, riga, 2);
        QString resto = riga.mid(m->cancelletto + 1);
        while (!resto.isEmpty()) {
            if (const auto s = marcatoreIn(resto)) {
                const QString sottoPrefisso = resto.left(s->chiocciola);
                const QString b = s->blank(resto, 3);
                const QString& c = s->codice;
                if (c == QLatin1String("A1"))
                    out += QLatin1Char(' ') + sottoPrefisso + QLatin1Char(' ') +
                           (d.codiceFiscaleDepositante.isEmpty() ? b : d.codiceFiscaleDepositante);
                else if (c == QLatin1String("A2"))
                    out += QLatin1Char(' ') + (d.userID.isEmpty() ? b : d.userID);
                else if (c == QLatin1String("A3"))
                    out += QLatin1Char(' ') + (d.cciaaDestinataria.isEmpty() ? b : d.descrizioneCCIAADestinataria);
                else if (c == QLatin1String("A4"))
                    out += QLatin1Char(' ') + (d.dataPresentazione.isEmpty() ? b : d.dataPresentazione);
            }
            // The search for "#" moves the loop on even when no marker was found, and its absence
            // ends the loop, so text after the last "#" is not shown.
            const int h = resto.indexOf(QLatin1Char('#'));
            if (h < 0) break;
            resto = resto.mid(h + 1);
        }
        return out;
    }
    // A signatory row: "@d.fill#".
    const int h = riga.indexOf(QLatin1Char('#'), m->chiocciola + 1) < 0 ? static_cast<int>(riga.size())
                                                                        : riga.indexOf(QLatin1Char('#'), m->chiocciola + 1);
    const QString dd = riga.mid(m->chiocciola + 1, punto - m->chiocciola - 1);
    // The fill sets the column width for surname, name and check alike: longer values are cut to
    // it and shorter ones completed with it. With an empty fill the values vanish.
    const QString F = punto < h ? vb::lTrim(riga.mid(punto + 1, h - punto - 1)) : QString();
    const int w = static_cast<int>(F.size());
    auto riempi = [&](const QString& v) { return (v + F).left(w); };
    auto num = [](int i) { return QLatin1Char(' ') + QString::number(i); };
    if (dd.isEmpty() || !dd.at(0).isDigit()) return riga;
    const int i = primo + dd.at(0).digitValue();
    if (dd.size() == 1) {
        if (i >= 1 && i <= n)
            return num(i) + QStringLiteral(". ") + riempi(d.firmatari[i].cognome) + QLatin1Char(' ') +
                   riempi(d.firmatari[i].nome) + QLatin1Char(' ') + F;
        // Places beyond the last signatory keep their number and show the fill, so a page with few
        // signatories still has all its rows.
        return num(i) + QStringLiteral(". ") + F + QLatin1Char(' ') + F + QLatin1Char(' ') + F;
    }
    // The identity-check row of two signatories.
    auto voce = [&](int k) {
        return num(k) + QStringLiteral(". ") + (k >= 1 && k <= n ? riempi(d.firmatari[k].accertamento) : F);
    };
    const int secondo = riga.indexOf(QLatin1Char('@'), m->chiocciola + 1);
    if (secondo < 0 || secondo + 1 >= riga.size() || !riga.at(secondo + 1).isDigit()) return voce(i);
    return voce(i) + voce(primo + riga.at(secondo + 1).digitValue());
}

// Writes five lines: three of heading, the rule and an empty one. The caller must have begun the
// page already.
void bloccoIntestazione(ScritturaDistinta& s, const DatiDistinta& d, const Contesto& contesto) {
    for (int r = 1; r <= 3; ++r) s.riga(IntestazioneVisura(r, d, contesto));
    s.riga(kRigaTrattini);
    s.riga(QString());
}

// A write that fails raises an error, so the result is true whenever the function returns.
bool scriviFile(const QString& percorso, const QByteArray& testo) {
    win::writeWholeFileOrRaise(win::resolvePath(percorso), testo);
    return true;
}

}  // namespace

namespace {

// A text in pieces of at most w characters, each cut after a word where a
// blank allows it (leading blanks of a piece left out).
QStringList aCapo(QString testo, int w) {
    QStringList pezzi;
    while (testo.size() > w) {
        int taglio = testo.lastIndexOf(QLatin1Char(' '), w);
        if (taglio <= 0) taglio = w;
        pezzi << testo.left(taglio).trimmed();
        testo = testo.mid(taglio);
        while (testo.startsWith(QLatin1Char(' '))) testo.remove(0, 1);
    }
    if (!testo.isEmpty()) pezzi << testo;
    return pezzi;
}

}  // namespace

// Prints panels k and k + 1 in two columns. The first column is one character narrower than its
// fill (W - 1), and two blanks separate it from the second. The result may hold several lines
// joined by CR LF, which the caller writes as one.
QString RigaRiquadri(const QString& riga, int k, const DatiDistinta& d) {
    const auto primo = marcatoreIn(riga);
    if (!primo) return riga;
    const auto secondo = marcatoreIn(riga, primo->cancelletto + 1);
    const QString F1 = primo->riempimento;
    const QString F2 = secondo ? secondo->riempimento : QString();
    const int W = static_cast<int>(F1.size());
    const int n = d.riquadri.ubound();
    if (n == 0) return QStringLiteral("  ") + F1 + QStringLiteral("  ") + F2;
    // Dropping one character of the fill gives the first column the same W - 1 width as on lines
    // that show a panel, so the second column stays aligned.
    if (n < k) return F1.mid(1) + QStringLiteral("  ") + F2;
    // Each description wider than its column goes on under it, cut after a
    // word, so that every caption is read whole.
    const int w1 = std::max(W - 1, 0);
    const QString& descrizione1 = d.riquadri[k];
    QStringList sotto1;
    QString colonna1;
    if (w1 > 0 && descrizione1.size() > w1) {
        sotto1 = aCapo(descrizione1, w1);
        // Padded with blanks so that the second column starts at the same place. With W = 11 and
        // "Atto di nomina", the first line holds "Atto di" and three blanks, and "nomina" goes on
        // the line below.
        colonna1 = (sotto1.takeFirst() + QString(w1, QLatin1Char(' '))).left(w1);
    } else {
        colonna1 = (descrizione1 + F2).left(w1);
    }
    QString colonna2 = F2;
    QStringList sotto2;
    if (k + 1 <= n) {
        const QString& descrizione = d.riquadri[k + 1];
        // The limit for the second column is also the width of the first marker's fill, not of its
        // own.
        if (W > 0 && descrizione.size() > W) {
            sotto2 = aCapo(descrizione, W);
            colonna2 = sotto2.takeFirst();
        } else {
            // The fill resumes one character early: a description of 4 over a fill of 10 keeps 7
            // fill characters, 11 in all.
            colonna2 = descrizione + F2.mid(std::max(static_cast<int>(descrizione.size()) - 1, 0));
        }
        if (descrizione.isEmpty()) colonna2 = F2;
    }
    QString out = colonna1 + QStringLiteral("  ") + colonna2;
    for (int i = 0; i < std::max(sotto1.size(), sotto2.size()); ++i) {
        // value(i) gives an empty string past the end of the shorter list, so the two columns may
        // continue over a different number of lines.
        QString riga1 = (sotto1.value(i) + QString(w1, QLatin1Char(' '))).left(w1);
        const QString riga2 = sotto2.value(i);
        out += QStringLiteral("\r\n") + (riga2.isEmpty() ? vb::rTrim(riga1) : riga1 + QStringLiteral("  ") + riga2);
    }
    return out;
}

// Walks the markers of a line for deeds k and k + 1. Codes N and "D" begin the output anew while
// the others append, so they must come first in the template line, and its plain text is not
// shown. A missing deed leaves its fill in place, so the form looks unfilled.
QString RigaAtti(const QString& riga, int k, int N, const DatiDistinta& d) {
    const QString codiceN = QString::number(N);
    const int n = d.atti.ubound();
    const bool esiste1 = k <= n;
    const bool esiste2 = k + 1 <= n;
    QString out;
    int da = 0;
    while (const auto m = marcatoreIn(riga, da)) {
        const int w = static_cast<int>(m->riempimento.size());
        const QString& c = m->codice;
        const QString& F = m->riempimento;
        if (c == codiceN) {
            out = esiste1 ? m->riempito(d.atti[k].codiceAtto, w) : F;
        } else if (c == codiceN + QLatin1Char('A')) {
            out += QStringLiteral("  ") + (esiste1 ? m->riempito(d.atti[k].descrizioneAtto, w) : F);
        } else if (c == codiceN + QLatin1Char('B')) {
            out += QStringLiteral("  ") + (esiste2 ? m->riempito(d.atti[k + 1].codiceAtto, w) : F);
        } else if (c == codiceN + QLatin1Char('C')) {
            out += QStringLiteral("  ") + (esiste2 ? m->riempito(d.atti[k + 1].descrizioneAtto, w) : F);
        } else if (c == QLatin1String("D")) {
            // Continues the description from character w, where w is this marker's own width. With
            // fills of 30, field A shows characters 1 to 30 and this one 31 to 60; different
            // widths would lose or repeat characters in between.
            out = QString(5, QLatin1Char(' ')) +
                  (esiste1 ? m->riempito(d.atti[k].descrizioneAtto.mid(w), w) : F.mid(1) + QLatin1Char('_'));
        } else if (c == QLatin1String("E")) {
            out += QString(7, QLatin1Char(' ')) +
                   (esiste2 ? m->riempito(d.atti[k + 1].descrizioneAtto.mid(w), w) : F.mid(1) + QLatin1Char('_'));
        }
        if (m->cancelletto >= riga.size()) break;
        da = m->cancelletto + 1;
    }
    return out;
}

QString IntestazioneVisura(int riga, const DatiDistinta& d, const Contesto& contesto) {
    switch (riga) {
    case 1: {
        // At least two digits for each part: 7, 2 and 15 give "07.02.15".
        auto due = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        // The name of the running program, without its extension and in any case, chooses the
        // label of the edition.
        const QString edizione = QFileInfo(contesto.nomeEseguibile).completeBaseName().toUpper() == QLatin1String("NEWZELVO")
                                     ? QStringLiteral(" (Zelvo Zodu ")
                                     : QStringLiteral(" (Pirel Zodu ");
        return QStringLiteral("Visura a quadri della pratica con codice: ") + d.codicePratica + edizione +
               due(contesto.versione.major) + QLatin1Char('.') + due(contesto.versione.minor) + QLatin1Char('.') +
               due(contesto.versione.revision) + QStringLiteral(" spec. ") + contesto.versioneSpecifiche + QLatin1Char(')');
    }
    case 2: return QStringLiteral("Denominazione: ") + d.impresaSoggetto;
    case 3:
        return QStringLiteral("N.REA ") + d.nrREASede + QStringLiteral("       N.PROT ") + d.protocolloRiferimento +
               QStringLiteral("      Cod. Fiscale: ") + d.partitaIvaCF;
    default: return QString();
    }
}

Contesto contestoCorrente(newZelvoDll3::Pratica* objPratica) {
    Globali& g = globali();
    Contesto c;
    c.cartellaProgramma = g.percorsoProgramma.isEmpty() ? win::programFolder() : g.percorsoProgramma;
    c.nomeEseguibile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    c.versione = win::programVersion();
    // A filing that names no specification (an old or imported one) gets an
    // empty version in the heading rather than no cover sheet at all.
    if (objPratica) {
        try {
            c.versioneSpecifiche = objPratica->VersioneSpecifichePratica();
        } catch (const vb::Errore& e) {
            // The one error taken as "no specification" is the invalid use of Null; all others go
            // on to the caller.
            if (e.number() != vb::err::UsoNonValidoDiNull) throw;
        }
    }
    // The flag is read for the filing that is current in the globals, not for objPratica, so the
    // current filing must be the one whose sheet is written.
    auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT firmaDigitaleSI FROM PRATICHE WHERE IDPratica = ?"),
                                       {vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
    if (!rs->eof()) {
        const vb::Variant v = rs->value(QStringLiteral("firmaDigitaleSI"));
        // Null and empty are tested before the conversion and count as no digital signature.
        c.firmaDigitale = !v.isNull() && !v.isEmpty() && v.toBool();
    }
    return c;
}

// Reads the base template before it removes an earlier text, so a missing template leaves the
// earlier file alone. From then on the text lives in memory and is written once, at the end or
// just before a later failure returns false.
bool ScriviTestoDistinta(const DatiDistinta& d, bool visuraPresente, const QString& cartella, const Contesto& contesto) {
    const QString lib = contesto.cartellaProgramma + QStringLiteral("\\LIB");
    QStringList base;
    if (!win::fileExists(lib + QStringLiteral("\\DISTBASE.TXT")) || !leggiRighe(lib + QStringLiteral("\\DISTBASE.TXT"), base)) {
        ui::msgBox(QStringLiteral("Attenzione! Nel percorso ") + win::userPath(lib) + QStringLiteral(" ") +
                       QLatin1Char('\r') + QStringLiteral("non è stato trovato il file  DISTBASE.TXT"),
                   ui::vbCritical, QStringLiteral("Attenzione"));
        return false;
    }

    const QString cartellaTesto = globali().percorsoDatiScarico;
    if (!win::folderExists(cartellaTesto)) QDir().mkpath(win::resolvePath(cartellaTesto));
    const QString fileTesto = cartellaTesto + QStringLiteral("\\") + d.codicePratica + QStringLiteral(".txt");
    if (win::fileExists(fileTesto)) win::kill(fileTesto);

    ScritturaDistinta s;
    s.intestazionePagina();
    StatoRiga stato;
    for (const QString& riga : base)
        if (const auto out = rigaBase(riga, d, contesto, stato)) s.riga(*out);
    // Written even when neither signatures nor an appendix follow: each section relies on finding
    // a page already begun.
    s.saltoPagina();

    // The signatures pages, eight signatories a page.
    const int n = d.firmatari.ubound();
    if (n > 0) {
        QStringList firme;
        const QString fileFirme = lib + QStringLiteral("\\DISTMFI.txt");
        if (!win::fileExists(fileFirme) || !leggiRighe(fileFirme, firme)) {
            // The pages built so far are saved before the message, so the text file exists
            // although the result is false.
            scriviFile(fileTesto, s.testo);
            ui::msgBox(QStringLiteral("Attenzione! Nel percorso ") + win::userPath(contesto.cartellaProgramma) +
                           QStringLiteral(" non è stato trovato il file relativo alla seconda parte delle distinte"),
                       ui::vbCritical, QStringLiteral("Attenzione"));
            return false;
        }
        // Rounds up: 8 signatories take one page, 9 take two. The whole template is repeated on
        // each page, and the page number selects the signatories.
        const int pagine = (n + kFirmatariPerPagina - 1) / kFirmatariPerPagina;
        for (int p = 1; p <= pagine; ++p) {
            for (const QString& riga : firme) s.riga(rigaFirme(riga, p, d));
            s.saltoPagina();
        }
    }

    // The panel-view appendix.
    if (visuraPresente) {
        QString cartellaVisura = cartella;
        while (cartellaVisura.endsWith(QLatin1Char('\\')) || cartellaVisura.endsWith(QLatin1Char('/'))) cartellaVisura.chop(1);
        const QString fileVisura = cartellaVisura + QStringLiteral("\\VISQUAD.txt");
        QStringList visura;
        if (!win::fileExists(fileVisura) || !leggiRighe(fileVisura, visura)) {
            scriviFile(fileTesto, s.testo);
            ui::msgBox(QStringLiteral("Attenzione! Il file relativo alla visura non è stato trovato."), ui::vbCritical,
                       QStringLiteral("Attenzione"));
            return false;
        }
        bloccoIntestazione(s, d, contesto);
        // k counts the lines written since the heading block, and separatori the asterisk lines
        // met so far. The count goes up after the test below, so the test sees the separators
        // before the current one.
        int k = 0;
        int separatori = 0;
        QString ultima;  // the heading block's empty line
        for (const QString& riga : visura) {
            const bool separatore = riga.contains(kAsterischiVisura);
            if (separatore || k >= kRigheVisuraPerPagina) {
                // Separators work in pairs around a title. The first finds k = 0 and needs no
                // break, the second (count 1, odd) stays with its title, and the third (count 2,
                // even) opens a new page. A full page breaks whatever the count.
                if (k > 0 && (separatori % 2 == 0 || k >= kRigheVisuraPerPagina)) {
                    s.saltoPagina();
                    bloccoIntestazione(s, d, contesto);
                    k = 0;
                    ultima = QString();
                }
                if (separatore) ++separatori;
            }
            // Runs of empty lines shrink to one, and none is written at the top of a page.
            // Resetting "ultima" at the break keeps the last line of the page before from having a
            // say.
            if (!rigaVuota(riga) || (!rigaVuota(ultima) && k > 0)) {
                s.riga(riga);
                ultima = riga;
                ++k;
            }
        }
    }
    return scriviFile(fileTesto, s.testo);
}

bool CreaTestoDistinta(const DatiDistinta& dati, bool visuraPresente, const QString& cartella,
                       newZelvoDll3::Pratica* objPratica) {
    // The text must exist before the conversion, which finds it by folder and name. When it fails,
    // the function ends here and the summary listing stays on disk.
    if (!ScriviTestoDistinta(dati, visuraPresente, cartella, contestoCorrente(objPratica))) return false;
    // The readable summary listing has served its purpose.
    const QString listato = RiepilogoScarico::percorsoModRP();
    // The path is empty when no listing has been written, and the file may already be gone; both
    // cases skip the deletion.
    if (!listato.isEmpty() && win::fileExists(listato)) win::kill(listato);
    QString fileTesto = dati.codicePratica + QStringLiteral(".txt");
    return ConvertitoriScarico::convertiPDF(globali().percorsoDatiScarico, fileTesto);
}

}  // namespace TestoDistinta
