/*
 * Turns the process's arguments into one line of text, splits that line back into words and acts
 * on the first of them. The text sits in one static string, so impostaTestoRigaComando has to run
 * before LeggiRigaComando, whose result goes to EseguiRigaComando. The windowed requests then work
 * through globali().idPraticaCorrente: it says which filing the workbench opens, and a change in
 * it is how an import is seen to have made one.
 */
#include "desktop/shell/commandLine.h"

#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ModalitaSilenziosa.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/shell/PuntiDiIngresso.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"

namespace commandLine {

namespace {
QString& testo() {
    static QString t;
    return t;
}
const QString kVirgolette = QStringLiteral("\"");
const QString CRLF = QStringLiteral("\r\n");

// Opens the filing idPraticaCorrente in the workbench.
void apriPraticaCorrente() {
    com::ObjectPtr pratica = OggettoPratica::ApriPratica(globali().idPraticaCorrente);
    if (puntiDiIngresso().apriGruppoModelliPratiche) puntiDiIngresso().apriGruppoModelliPratiche(pratica);
}

// Imports the data file as a new filing through the import window and
// records where the filing came from.
void importaFileDati(const QString& percorso) {
    Globali& g = globali();
    const long prima = g.idPraticaCorrente;
    if (puntiDiIngresso().apriImportazione) puntiDiIngresso().apriImportazione(percorso, QStringLiteral("OPEN"));
    // Only the filing the import made remembers the file: one that did not
    // import leaves the open filing current and its own file.
    if (g.idPraticaCorrente < 1 || g.idPraticaCorrente == prima) return;
    // Path and id travel as parameters, so an apostrophe in a file name cannot break the SQL text.
    g.dbZelvo->execute(QStringLiteral("UPDATE PRATICHE SET fileOrigine = ? WHERE IDPratica = ?"),
                       dao::Params{vb::Variant(percorso), vb::Variant(g.idPraticaCorrente)});
}
}  // namespace

QString testoRigaComando() { return testo(); }

void impostaTestoRigaComando(const QString& t) { testo() = t; }

QString componiTestoRigaComando(const QStringList& argomenti) {
    QStringList parole;
    for (const QString& a : argomenti)
        parole << ((a.isEmpty() || a.contains(QLatin1Char(' '))) ? kVirgolette + a + kVirgolette : a);
    return parole.join(QLatin1Char(' '));
}

long ContaOccorrenze(const QString& testo, const QString& cercato) {
    // An empty cercato would be found at once and never move p forward, so the loop below would
    // not end. Each step skips a whole match: "aa" in "aaa" counts 1.
    if (cercato.isEmpty()) return 0;
    long n = 0;
    for (int p = testo.indexOf(cercato); p >= 0; p = testo.indexOf(cercato, p + cercato.size())) ++n;
    return n;
}

void AggiungiArgomento(QStringList& args, const QString& pezzo) {
    if (pezzo.isEmpty()) return;
    // The one empty element LeggiRigaComando starts with is a slot for the switch: the first piece
    // fills it, later pieces are appended after it.
    if (args.isEmpty()) args << QString();
    if (!args.first().isEmpty()) args << QString();
    QString& ultimo = args.last();
    ultimo = pezzo;
    // The length test keeps a lone quote, which both starts and ends the piece, from being cut.
    if (ultimo.size() >= 2 && ultimo.startsWith(kVirgolette) && ultimo.endsWith(kVirgolette))
        ultimo = vb::trim(ultimo.mid(1, ultimo.size() - 2));
}

void LeggiRigaComando(QStringList& args) {
    args = QStringList{QString()};
    const QString L = testoRigaComando();
    if (ContaOccorrenze(L, kVirgolette) % 2 != 0) return;
    // Positions count from 1, as the splitting rule is written.
    int s = 1;
    // In /a "b c" the blank at 3 ends /a and s becomes 4. The next blank, at 6, cuts the piece "b
    // with one quote, so p moves to 9, just past the closing quote at 8, and the piece becomes "b
    // c". Then s is 10, beyond the 8 characters, and the loop ends. Two blanks in a row give an
    // empty piece, which AggiungiArgomento drops.
    while (vb::inStr(s, L, QStringLiteral(" ")) > 0) {
        int p = vb::inStr(s, L, QStringLiteral(" "));
        QString pezzo = vb::mid(L, s, p - s);
        if (ContaOccorrenze(pezzo, kVirgolette) % 2 != 0) {
            // A quoted word with blanks: it runs to its closing quote.
            p = vb::inStr(p, L, kVirgolette) + 1;
            pezzo = vb::mid(L, s, p - s);
        }
        AggiungiArgomento(args, pezzo);
        s = p + 1;
        if (s > L.size()) break;
    }
    if (s <= L.size()) AggiungiArgomento(args, vb::mid(L, s));
}

void EseguiRigaComando(const QStringList& args) {
    Globali& g = globali();
    const QString richiesta = args.value(0);
    if (richiesta == QStringLiteral("/s")) {
        ModalitaSilenziosa::EseguiRichiestaSilenziosa(args);
    } else if (richiesta == QStringLiteral("/p")) {
        if (!Avvio::AvvioInterattivo()) return;
        QString modello;
        g.idPraticaCorrente = commonDB::LeggiPraticaDaCodice(args.value(1).toUpper(), modello);
        if (g.idPraticaCorrente < 1)
            ui::msgBox(QStringLiteral("La pratica ") + args.value(1).toUpper() + QStringLiteral(" non esiste nella base di dati."),
                       ui::vbExclamation);
        else
            apriPraticaCorrente();
    } else if (richiesta == QStringLiteral("/a")) {
        if (!Avvio::AvvioInterattivo()) return;
        if (!win::fileExists(args.value(1)))
            ui::msgBox(QStringLiteral("Il file ") + args.value(1) + QStringLiteral(" non esiste."), ui::vbInformation,
                       QStringLiteral("Apertura file U3X"));
        else
            ApriFileDatiPratica(args.value(1));
    }
}

void ApriFileDatiPratica(const QString& percorso) {
    Globali& g = globali();
    QString modello;
    // The open filing stays the current one until a filing of that file is
    // found or made.
    const long trovata = commonDB::LeggiPraticaDaFileOrigine(percorso, modello);
    if (trovata < 1) {
        importaFileDati(percorso);
        return;
    }
    // The filing found becomes current before the question, so both answers start from it. After a
    // No, importaFileDati compares against it: with 7 found, an import that makes 12 records the
    // file on 12, and one that leaves 7 current skips the UPDATE.
    g.idPraticaCorrente = trovata;
    const QString id = QString::number(g.idPraticaCorrente);
    const int risposta = ui::msgBox(QStringLiteral("Il file ") + percorso + QStringLiteral(" è già stato precedentemente inserito come pratica ") +
                                        id + QStringLiteral(" nella base di dati di ") + g.nomeApplicazione + QStringLiteral(".") + CRLF +
                                        QStringLiteral("È possibile aprire la pratica ") + id +
                                        QStringLiteral(" oppure crearne una nuova basata sullo stesso file.") + CRLF +
                                        QStringLiteral("Aprire la pratica ") + id + QStringLiteral("?"),
                                    ui::vbQuestion | ui::vbYesNo, QStringLiteral("Apertura pratica"));
    if (risposta == ui::vbYes)
        apriPraticaCorrente();
    else
        importaFileDati(percorso);
}

}  // namespace commandLine
