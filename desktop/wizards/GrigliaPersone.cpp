/*
 * Keeps the pending work of a grid of persons in its state column and replays it on the database
 * at save time. N marks a new row, M a changed one and C a deleted one, and letters combine, as in
 * "NM" or "NC". The marking functions touch only the grid; riproduci later reads the states and
 * calls the window's own steps in Passi. Row 0 is the heading, so the loops over rows start at 1.
 */
#include "desktop/wizards/GrigliaPersone.h"

#include "core/common/Globali.h"
#include "desktop/wizards/SoggettoRegistro.h"

namespace GrigliaPersone {

// Written into the grid by copiaDaRegistro and compared by leggiRiga with an upper-cased cell, so
// it must stay in capitals to be recognised.
const QString kSede = QStringLiteral("SEDE DELLA SOCIETA'");

bool attiva(const ui::FlexGrid& g, int riga) { return !g.textMatrix(riga, cStato).contains(QLatin1Char('C')); }

void marcaCancellata(ui::FlexGrid& g, int riga) {
    const QString stato = g.textMatrix(riga, cStato);
    if (stato.contains(QLatin1Char('C'))) return;
    // The earlier letter is kept so that recupera can restore it: "N" becomes "NC", "M" becomes
    // "MC", and a blank state "C".
    g.setTextMatrix(riga, cStato, stato.trimmed() + QLatin1Char('C'));
    // Colours apply to the current cell and no row is set here, so riga must already be the grid's
    // current row; the same holds for recupera.
    g.setCol(cStato);
    g.setCellForeColor(ui::vbRed);
    for (int c = 1; c < g.cols(); ++c) {
        g.setCol(c);
        g.setCellForeColor(ui::vbGrayText);
    }
}

void recupera(ui::FlexGrid& g, int riga) {
    QString stato = g.textMatrix(riga, cStato);
    if (!stato.contains(QLatin1Char('C'))) {
        ui::msgBox(QStringLiteral("L'azione RECUPERA ha effetto solo su persone il cui stato è C (cancellato)"),
                   ui::vbInformation + ui::vbOKOnly);
        return;
    }
    // Only the C is taken away, so "NC" is again a pending insert, "MC" a pending change, and "C"
    // an untouched stored row.
    stato.remove(QLatin1Char('C'));
    g.setTextMatrix(riga, cStato, stato);
    for (int c = 1; c < g.cols(); ++c) {
        g.setCol(c);
        g.setCellForeColor(ui::vbBlack);
    }
}

bool modificabile(const ui::FlexGrid& g, int riga) {
    if (attiva(g, riga)) return true;
    ui::msgBox(QStringLiteral("Questo è un socio da cancellare.\rNon sono accettate modifiche"),
               ui::vbExclamation + ui::vbOKOnly);
    return false;
}

void leggiRiga(const ui::FlexGrid& g, int riga, frm_17_InserisciTitolare::DatiTitolare& d) {
    auto cella = [&](int c) { return g.textMatrix(riga, c); };
    d.nomePersona = cella(cNome).isEmpty() ? cella(cCognome) : cella(cCognome) + QLatin1Char(' ') + cella(cNome);
    // Undoes the text built by scriviScelta, code + " - " + description: "AB - testo" gives "AB"
    // and, after 2 + 3 characters, "testo". It works only while the code has exactly two
    // characters.
    d.Titolarita = cella(cDiritto).left(2);
    d.TitolaritaDesc = cella(cDiritto).mid(5);
    d.titoloAltroDesc = cella(cAltroDiritto);
    d.Frazione = cella(cFrazione);
    d.Rappresentante = cella(cRappresentante);
    d.PressoSede = cella(cPressoSede);
    // A row without the mark still counts as domiciled at the seat when its address cell holds the
    // seat text.
    if (d.PressoSede.isEmpty() && cella(cDomPresso).toUpper() == kSede) d.PressoSede = QStringLiteral("X");
    d.modificaTitolare = true;
    d.CodFiscale = cella(cCodiceFiscale);
}

void segnaModificata(ui::FlexGrid& g, int riga) {
    g.setRow(riga);
    g.setCol(cStato);
    g.setCellForeColor(ui::vbRed);
    const QString stato = g.textMatrix(riga, cStato);
    // A new row must keep its N to be inserted: "N" becomes "NM", anything else "M". That would
    // also drop a C, so modificabile belongs before this call.
    g.setTextMatrix(riga, cStato, stato.contains(QLatin1Char('N')) ? stato + QLatin1Char('M') : QStringLiteral("M"));
}

void scriviScelta(ui::FlexGrid& g, int riga, const frm_17_InserisciTitolare::DatiTitolare& d) {
    g.setTextMatrix(riga, cTipo, d.TipoPersona);
    g.setTextMatrix(riga, cFrazione, d.Frazione);
    g.setTextMatrix(riga, cDiritto, d.Titolarita + QStringLiteral(" - ") + d.TitolaritaDesc);
    g.setTextMatrix(riga, cAltroDiritto, d.titoloAltroDesc);
    g.setTextMatrix(riga, cRappresentante, d.Rappresentante);
    g.setTextMatrix(riga, cPressoSede, d.PressoSede);
}

void copiaDaRegistro(ui::FlexGrid& g, int riga, const QString& tipo, long id, const QString& rappresentante,
                     const QString& pressoSede, const QString& normalizzazioneAssente, bool pecAzzeraNormalizzazione) {
    // Every type other than "F" is read as a company, whose name, sex and birth date cells are
    // blanked.
    const bool impresa = tipo != QLatin1String("F");
    const SoggettoRegistro s = SoggettoRegistro::leggi(*globali().dbZelvo, impresa, id);
    if (!s.trovato) return;
    auto metti = [&](int c, const QString& t) { g.setTextMatrix(riga, c, t); };
    metti(cCognome, s.cognomeDenominazione);
    metti(cNome, impresa ? QString() : s.nome);
    metti(cCodiceFiscale, s.codiceFiscale);
    metti(cSesso, impresa ? QString() : s.sesso);
    metti(cDataNascita, impresa ? QString() : s.dataNascitaTesto());
    metti(cCittadinanza, s.cittadinanza);
    // Only a representative gets an address; for anyone else the address cells stay as they were.
    if (rappresentante.isEmpty()) return;
    if (!pressoSede.isEmpty()) {
        metti(cDomPresso, kSede);
        return;
    }
    // An incomplete address with a complete PEC leaves the PEC as the only domicile, so old
    // address parts are blanked to avoid mixing the two.
    if (!s.indirizzoCompleto() && s.pecCompleta()) {
        for (int c = cDomStato; c <= cDomPresso; ++c) metti(c, QString());
        metti(cPecNome, s.pecNome);
        metti(cPecDominio, s.pecDominio);
        if (pecAzzeraNormalizzazione) metti(cNormalizzazione, QString());
        return;
    }
    const QString valori[] = {s.stato, s.provincia, s.cap, s.comune, s.frazione, s.via, s.civico, s.presso, s.pecNome,
                              s.pecDominio};
    // Relies on ten consecutive columns from cDomStato in the order of valori, eight for the
    // address and two for the PEC. Reordering the column constants would put values in the wrong
    // cells.
    for (int k = 0; k < 10; ++k) metti(cDomStato + k, valori[k]);
    // Null and empty differ here: Null takes the caller's normalizzazioneAssente, while a stored
    // empty text is kept.
    metti(cNormalizzazione, s.normalizzazione.isNull() ? normalizzazioneAssente : s.normalizzazione.toText());
}

bool senzaDoppioni(const ui::FlexGrid& g) {
    for (int r = 1; r < g.rows(); ++r) {
        const QString stato = g.textMatrix(r, cStato);
        // Only new, undeleted rows start a comparison, but each is compared with all active rows,
        // old ones included. Two stored rows that already coincide do not block the save.
        if (!stato.contains(QLatin1Char('N')) || stato.contains(QLatin1Char('C'))) continue;
        const QString cf = g.textMatrix(r, cCodiceFiscale);
        if (cf.isEmpty()) continue;
        for (int a = 1; a < g.rows(); ++a) {
            if (a == r || !attiva(g, a)) continue;
            // The same person may appear with different rights; a duplicate needs the same code,
            // type and right.
            if (g.textMatrix(a, cCodiceFiscale) == cf && g.textMatrix(a, cTipo) == g.textMatrix(r, cTipo) &&
                g.textMatrix(a, cDiritto) == g.textMatrix(r, cDiritto)) {
                ui::msgBox(g.textMatrix(a, cCognome) +
                               QStringLiteral(" è indicata più volte con lo stesso tipo di diritto.\rOperazione di "
                                              "salvataggio annullata!"),
                           ui::vbExclamation);
                return false;
            }
        }
    }
    return true;
}

QList<int> riproduci(const ui::FlexGrid& g, const Passi& passi) {
    // The rows this write has stored, so that later passes skip them.
    QList<int> salvate;
    // Handled rows read as "S", which contains none of the three letters. The grid itself stays
    // unchanged, so its states survive a write that is rolled back.
    auto stato = [&](int r) { return salvate.contains(r) ? QStringLiteral("S") : g.textMatrix(r, cStato); };
    auto trovata = [&](int r, long& id, const char* cosa) {
        // A row without a key is skipped silently; a key no longer in the database is reported,
        // and the remaining rows still go on.
        if (!passi.chiave(r, id)) return false;
        if (passi.esiste(id)) return true;
        ui::msgBox(QString::fromUtf8(passi.nonTrovata) + QString::number(id) + QLatin1Char('\r') +
                       QString::fromLatin1(cosa),
                   ui::vbExclamation);
        return false;
    };
    // Deletions come before insertions, so a person removed and entered again is deleted before
    // the new row is stored.
    for (int r = 1; r < g.rows(); ++r) {
        const QString st = stato(r);
        if (!st.contains(QLatin1Char('C'))) continue;
        // Added and deleted before any save, an "NC" row has nothing in the database; listing it
        // as handled keeps the next pass from inserting it.
        if (st.contains(QLatin1Char('N'))) {
            salvate.append(r);
            continue;
        }
        long id = 0;
        if (!trovata(r, id, "Cancellazione fallita")) continue;
        passi.cancella(r, id);
        salvate.append(r);
    }
    for (int r = 1; r < g.rows(); ++r) {
        if (!stato(r).contains(QLatin1Char('N'))) continue;
        passi.inserisci(r);
        // An "NM" row is stored here with its current cells and then reads "S", so the last pass
        // does not also update it.
        salvate.append(r);
    }
    for (int r = 1; r < g.rows(); ++r) {
        if (!stato(r).contains(QLatin1Char('M'))) continue;
        long id = 0;
        if (trovata(r, id, "Modifica fallita")) passi.modifica(r, id);
    }
    return salvate;
}

ui::FlexGrid* griglia(QWidget* pagina, QVBoxLayout* v, const char* nome, int colonne) {
    // Two rows, the heading and one blank data row, are the shape CampiAutocomposizione::rigaNuova
    // recognises as a grid without entries.
    auto* g = new ui::FlexGrid(pagina, 2, colonne);
    g->setName(QString::fromLatin1(nome));
    g->setFixedRows(1);
    g->setFixedCols(0);
    v->addWidget(g, 1);
    return g;
}

}  // namespace GrigliaPersone
