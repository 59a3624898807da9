/*
 * Checks that the ownership figures of a filing add up, reading its rows through queries on the
 * run's main database. The main entry point runs the squarings in turn: INT S packages against
 * declared capital, TA fractions, INT P fractions, then stores the resulting filing state. The
 * kind of capital must be settled before the packages are squared, because it decides whether
 * share counts are compared. The package squaring also keeps a mark in the main window's status
 * bar, and that bar's text is the only place here where the last outcome can be read back.
 * Database errors pass up to the caller.
 */
#include "desktop/validation/Quadrature.h"

#include "core/data/DatiAnagraficiPratica.h"
#include "desktop/validation/PuntiDiIngressoValidazione.h"
#include "desktop/validation/StatoPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace Quadrature {

namespace {

// Looks the database up in the validation context at each call, so nothing here holds a
// connection. With no database set it raises the object-not-set error instead of dereferencing
// null.
dao::Database& dbQuadrature() {
    const dao::DatabasePtr& db = Validazione::contesto().db;
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *db;
}

// Opens a snapshot, which is enough for reading; a row that has to be changed needs a dynaset, as
// in DeterminaQuoteAzioni.
dao::RecordsetPtr righeQuadratura(const QString& sql, const dao::Params& parametri) {
    return dbQuadrature().openRecordset(sql, parametri, dao::dbOpenSnapshot);
}

// The SQL must be a SELECT COUNT(*), which gives one row even when nothing matches; the first
// field is read without an end-of-rows check.
long contaRighe(const QString& sql, const dao::Params& parametri) {
    auto rs = righeQuadratura(sql, parametri);
    const long n = rs->fields(0).value().toLong();
    rs->close();
    return n;
}

// Null and empty values are ruled out before the conversion, so a flag that was not filled in
// counts as not set.
bool vero(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }

// A capital or nominal value kept as integer-part text and decimal-digits text.
vb::Currency importo(const vb::Variant& intera, const vb::Variant& decimali) {
    // The two texts are joined with a decimal comma and converted once: "1000" and "50" become
    // "1000,50". The decimals are digits by position, so "5" means five tenths and "05" five
    // hundredths. An empty half counts as "0", so two empty halves give zero.
    QString i = intera.toText(), d = decimali.toText();
    if (i.isEmpty()) i = QStringLiteral("0");
    if (d.isEmpty()) d = QStringLiteral("0");
    return vb::Variant(i + QLatin1Char(',') + d).toCurrency();
}

// The same, false for an amount beyond what the squaring can count.
bool importoContabile(const vb::Variant& intera, const vb::Variant& decimali, vb::Currency& c) {
    // Overflow is the one error turned into a result, because the caller reports it to the user as
    // an amount too large; other conversion errors go on up. When it returns false, c keeps the
    // value it had.
    try {
        c = importo(intera, decimali);
        return true;
    } catch (const vb::Errore& e) {
        if (e.number() != vb::err::Overflow) throw;
        return false;
    }
}

// An empty field counts as zero shares, so packages without a count can still be added up.
double numeroAzioni(const vb::Variant& v) {
    const QString t = v.toText();
    return t.isEmpty() ? 0.0 : vb::Variant(t).toDouble();
}

QString testoImporto(vb::Currency c) { return vb::Variant(c).toString(); }
QString testoNumero(double n) { return vb::Variant(n).toString(); }

// The right codes that count, and where.
enum class Diritto { Nessuno, Titolo, NudaProprieta, Usufrutto };
// Codes are compared as text with their leading zero, so "1" would not match "01". A null or
// unlisted code gives Nessuno, and such rows are left out of the sums.
Diritto dirittoDi(const vb::Variant& codice) {
    if (codice.isNull()) return Diritto::Nessuno;
    const QString c = codice.toText();
    if (c == QLatin1String("01") || c == QLatin1String("09") || c == QLatin1String("20") || c == QLatin1String("22") ||
        c == QLatin1String("23"))
        return Diritto::Titolo;
    if (c == QLatin1String("05")) return Diritto::NudaProprieta;
    if (c == QLatin1String("02") || c == QLatin1String("14")) return Diritto::Usufrutto;
    return Diritto::Nessuno;
}

// Running totals for one side of a transfer or for a set of contributions. Bare ownership is added
// both to the titles and to its own total, while usufruct stays out of the titles. Example: full
// title 1/2, bare ownership 1/2 and usufruct 1/2 give titles 1, bare ownership 0.5 and usufruct
// 0.5, which balances.
struct Somme {
    double titoli = 0, nudaProprieta = 0, usufrutto = 0;
    bool visto = false;
    void aggiungi(Diritto d, double peso) {
        visto = true;
        if (d == Diritto::Titolo || d == Diritto::NudaProprieta) titoli += peso;
        if (d == Diritto::NudaProprieta) nudaProprieta += peso;
        if (d == Diritto::Usufrutto) usufrutto += peso;
    }
    // The weights are binary fractions, so sums drift slightly: ten times 1/10 gives
    // 0.9999999999999999. Without the rounding, an exact comparison with 1 would reject correct
    // figures.
    bool quadrate() const {
        return vb::round(titoli, 10) == 1.0 && vb::round(nudaProprieta, 10) == vb::round(usufrutto, 10);
    }
};

// The weight of a row; nullopt when only one half of the fraction is given.
std::optional<double> peso(const vb::Variant& numeratore, const vb::Variant& denominatore) {
    // Both halves null means no fraction was given, and the row weighs 1, the whole. A denominator
    // of zero or less also gives 1, which avoids the division. Example: 1 and 4 give 0.25, while 1
    // and null give nullopt.
    if (numeratore.isNull() != denominatore.isNull()) return std::nullopt;
    if (!numeratore.isNull() && denominatore.toDouble() > 0) return numeratore.toDouble() / denominatore.toDouble();
    return 1.0;
}

// Adds or removes the error mark inside the text of the second panel and keeps whatever else is
// written there. It does nothing without a main window, a status bar or a second panel, so the
// squaring can also run without them.
void marcaBarraStato(bool quadrata) {
    ui::MdiForm* principale = ui::mdiForm();
    if (!principale) return;
    ui::StatusBar* barra = nullptr;
    try {
        // The lookup can raise an error when the control does not exist, and the cast gives null
        // when it is of another type; both cases end quietly.
        barra = dynamic_cast<ui::StatusBar*>(principale->control(QStringLiteral("StatusBar1"), -1));
    } catch (const vb::Errore&) {
        return;
    }
    if (!barra || barra->panelCount() < 2) return;
    // This text must stay the same as the one QuadraturaErrataSegnalata searches for, or the mark
    // would no longer be recognised. It is appended only when absent, so repeated failures do not
    // pile it up.
    const QString segno = QStringLiteral("Quadratura errata!");
    QString testo = barra->panelText(2);
    if (quadrata)
        testo.replace(segno, QStringLiteral(" "));
    else if (!testo.contains(segno))
        testo += segno;
    barra->setPanelText(2, testo);
}

// The text of these three queries is shared by VerificaQuadrature and lettureQuadrature, so a
// caller reading ahead gets exactly the SQL and parameters used later. A change made here reaches
// both.
QString sqlModuloINTS() { return QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE idPratica = ? AND codiceModulo = 'S'"); }
QString sqlModuloTA() { return QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE idPratica = ? AND codiceModulo = 'T'"); }
QString sqlModuliINTP() {
    return QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE idPratica = ? AND codiceModulo = 'P' "
                          "AND (tipoModulo = 1 OR TipoModulo = 2)");
}

void avvisoQuadratura(bool silenzioso, const QString& testo, int icona = ui::vbExclamation, const QString& titolo = QString()) {
    if (!silenzioso) ui::msgBox(testo, icona, titolo);
}

}  // namespace

// Appends to the list without clearing it, so a caller can gather the readings of several checks
// in one vector.
void lettureQuadrature(long idPratica, std::vector<std::pair<QString, dao::Params>>& letture) {
    for (const QString& sql : {sqlModuloINTS(), sqlModuloTA(), sqlModuliINTP()})
        letture.emplace_back(sql, dao::Params{vb::Variant(idPratica)});
}

// INT S and TA are both squared even if the first fails, whereas INT P is reached only when the
// result is still good. At most two messages are therefore written in one run. The result is the
// boolean: entries from 1 on that get no new message keep the text the caller left there.
bool VerificaQuadrature(long idPratica, QStringList& messaggi, bool interattivo, bool chiediScelta) {
    while (messaggi.size() < 21) messaggi << QString();
    messaggi[0].clear();
    bool risultato = true, eseguita = false;
    int conteggio = 0;
    const dao::Params pratica{vb::Variant(idPratica)};

    auto ints = righeQuadratura(sqlModuloINTS(), pratica);
    if (!ints->eof()) {
        const long idINTS = ints->value(QStringLiteral("idModulo")).toLong();
        auto base = righeQuadratura(DatiAnagraficiPratica::sqlModuloBasePratica(), pratica);
        const long idBase = base->value(QStringLiteral("idModulo")).toLong();
        const QString codiceBase = base->value(QStringLiteral("codiceModulo")).toText().toUpper();
        base->close();
        // Translates the code of the base form into the name the package squaring works with. An
        // unlisted code gives an empty name, which that squaring refuses, unless the legal form is
        // one it does not square at all.
        const QString nomeBase = codiceBase == QLatin1String("S")   ? QStringLiteral("S")
                                 : codiceBase == QLatin1String("2") ? QStringLiteral("S1")
                                 : codiceBase == QLatin1String("4") ? QStringLiteral("S2")
                                 : codiceBase == QLatin1String("B") ? QStringLiteral("B")
                                                                    : QString();
        QString valuta;
        {
            // With S1 as base form the currency comes from S1's own columns, otherwise from the
            // INT S row. It is used in the wording of the messages and not in the calculation.
            const bool s1 = nomeBase == QLatin1String("S1");
            auto r = s1 ? righeQuadratura(QStringLiteral("SELECT * FROM MODULO_S1 WHERE IDMODULO_S1 = ?"), {vb::Variant(idBase)})
                        : righeQuadratura(QStringLiteral("SELECT * FROM MODULO_INTS WHERE idINTS = ?"), {vb::Variant(idINTS)});
            if (!r->eof())
                valuta = vero(r->value(s1 ? QStringLiteral("capitaleValuta_euro") : QStringLiteral("valutaEuro")))
                             ? QStringLiteral("EURO")
                             : r->value(s1 ? QStringLiteral("capitaleValuta_estera") : QStringLiteral("CodicevalutaEstera")).toText();
            r->close();
        }
        auto fg = righeQuadratura(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE idPratica = ?"), pratica);
        QString forma = fg->fields(0).value().toText();
        fg->close();
        // A legal form filled in on S2 takes the place of the one stored on the filing; an empty
        // one, or a missing row, leaves the filing's value.
        if (nomeBase == QLatin1String("S2")) {
            auto s2 = righeQuadratura(QStringLiteral("SELECT codiceFormaGiuridica FROM MODULO_S2 WHERE IDMODULO_S2 = ?"),
                                      {vb::Variant(idBase)});
            if (!s2->eof() && !s2->fields(0).value().toText().isEmpty()) forma = s2->fields(0).value().toText();
            s2->close();
        }
        // DeterminaQuoteAzioni takes its mode by reference, so a variable is needed. With any
        // value other than 32 it would go no further than the stored choice.
        int modo = 32;
        const bool quote = DeterminaQuoteAzioni(forma, idINTS, modo, chiediScelta);
        // Set whatever the squaring then finds, so a legal form that is exempt from it still
        // counts as run and can lead to state 15.
        eseguita = true;
        if (!QuadraturaPacchettiAzionari(idBase, idINTS, nomeBase, valuta, quote, forma, !interattivo)) {
            messaggi[++conteggio] = QStringLiteral("Modulo S Quadratura di azioni/quote");
            risultato = false;
        }
    }
    ints->close();

    auto ta = righeQuadratura(sqlModuloTA(), pratica);
    if (!ta->eof()) {
        eseguita = true;
        if (!QuadraturaFrazioni(ta->value(QStringLiteral("idModulo")).toLong(), QStringLiteral("MODULO_TA_CEDENTI_CESSIONARI"))) {
            messaggi[++conteggio] = QStringLiteral("Modulo TA Quadratura di Cedente e/o Cessionario");
            risultato = false;
        }
    }
    ta->close();

    auto intp = righeQuadratura(sqlModuliINTP(), pratica);
    // The loop condition includes the result, so an earlier failure skips INT P altogether and the
    // first INT P form that fails ends the search.
    for (; !intp->eof() && risultato; intp->moveNext()) {
        eseguita = true;
        const vb::Variant sotto = intp->value(QStringLiteral("ID_SottoModulo"));
        // The contributions are looked up by sub-form id when there is a positive one, otherwise
        // by form id: a sub-form id of 57 gives 57, while null or 0 falls back to idModulo.
        const long chiave = !sotto.isNull() && sotto.toLong() > 0 ? sotto.toLong() : intp->value(QStringLiteral("idModulo")).toLong();
        if (!QuadraturaFrazioni(chiave, QStringLiteral("MODULO_INTP_CONFERIMENTI"))) {
            messaggi[++conteggio] = QStringLiteral("Modulo INTP Quadratura Conferimenti");
            risultato = false;
        }
    }
    intp->close();

    // A failure stores 10 and a pass stores 15, but a filing with none of these forms stores
    // nothing and still returns true, so its state stays as it was.
    if (!risultato)
        StatoPratica::aggiornaStatoPratica(10, idPratica, chiediScelta);
    else if (eseguita)
        StatoPratica::aggiornaStatoPratica(15, idPratica, chiediScelta);
    return risultato;
}

// The table name selects one of two fixed queries and is not put into the SQL. A name other than
// these two returns true without reading anything.
bool QuadraturaFrazioni(long idModulo, const QString& tabella) {
    const bool ta = tabella == QLatin1String("MODULO_TA_CEDENTI_CESSIONARI");
    if (!ta && tabella != QLatin1String("MODULO_INTP_CONFERIMENTI")) return true;
    auto rs = ta ? righeQuadratura(QStringLiteral("SELECT * FROM MODULO_TA_CEDENTI_CESSIONARI WHERE idModulo_TA = ?"),
                                   {vb::Variant(idModulo)})
                 : righeQuadratura(QStringLiteral("SELECT * FROM MODULO_INTP_CONFERIMENTI WHERE IDMODULO_INTP = ?"),
                                   {vb::Variant(idModulo)});
    Somme cedenti, cessionari, conferimenti;
    bool trovato = false;
    for (; !rs->eof(); rs->moveNext()) {
        const Diritto d = dirittoDi(rs->value(ta ? QStringLiteral("codiceTipoDiritto") : QStringLiteral("TipoDiritto")));
        if (d == Diritto::Nessuno) continue;
        // Set before the role is looked at, so a TA form whose counted rights all belong to roles
        // other than CD and CS is not taken for an empty one: it fails below because neither side
        // has rows.
        trovato = true;
        Somme* lato = &conferimenti;
        if (ta) {
            const QString ruolo = rs->value(QStringLiteral("codiceTipoRuolo")).toText();
            // CD rows go to the transferors and CS rows to the transferees; a null pointer marks a
            // role that belongs to neither side.
            lato = ruolo == QLatin1String("CD") ? &cedenti : ruolo == QLatin1String("CS") ? &cessionari : nullptr;
            if (!lato) continue;
        }
        const std::optional<double> p =
            ta ? peso(rs->value(QStringLiteral("frazioneNumeratore")), rs->value(QStringLiteral("frazioneDenominatore")))
               : peso(rs->value(QStringLiteral("InRagioneDiNum")), rs->value(QStringLiteral("InRagioneDiDenom")));
        // One row with half a fraction makes the whole form fail, since its weight cannot be
        // known.
        if (!p) {
            rs->close();
            return false;
        }
        lato->aggiungi(d, *p);
    }
    rs->close();
    // A form without any counted right has nothing to square and passes. Once there is one, a TA
    // form needs rows on both sides, each balanced by itself: a CD row without fraction (weight 1)
    // and two CS rows of 1/2 pass, while the CD row alone fails.
    if (!trovato) return true;
    if (ta) return cedenti.visto && cessionari.visto && cedenti.quadrate() && cessionari.quadrate();
    return conferimenti.quadrate();
}

// Tries the sources in order: stored choice, flags of the company type, fixed default, user.
// Whatever is decided gets stored, so later calls stop at the first step and neither the flags nor
// the dialog are consulted again.
bool DeterminaQuoteAzioni(const QString& formaGiuridica, long idINTS, int& modo, bool chiedi) {
    // A dynaset, because the decision may be written back into this same row; a snapshot could not
    // be edited.
    auto ints = dbQuadrature().openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS WHERE idINTS = ?"),
                                             dao::Params{vb::Variant(idINTS)}, dao::dbOpenDynaset);
    const QString scelta = ints->value(QStringLiteral("QuoteAzioni")).toText();
    // Any stored text ends the search, and anything other than "Q" counts as shares.
    if (!scelta.isEmpty()) return scelta == QLatin1String("Q");
    if (formaGiuridica.isEmpty() || modo != 32) return false;
    auto tipo = righeQuadratura(QStringLiteral("SELECT * FROM T_INFO_TipoSocieta WHERE Codice = ?"), {formaGiuridica});
    QString decisione;
    const bool quote = !tipo->eof() && vero(tipo->value(QStringLiteral("quote")));
    const bool azioni = !tipo->eof() && vero(tipo->value(QStringLiteral("azioni")));
    tipo->close();
    // When both flags are set, quotas win.
    if (quote || azioni) {
        decisione = quote ? QStringLiteral("Q") : QStringLiteral("A");
    } else {
        // These legal forms can have either kind of capital here, so there is no default for them.
        // A form outside the list with neither flag set, or missing from the type table, is taken
        // as shares. If asking is not allowed or no dialog is installed, the decision stays empty.
        static const QStringList daChiedere{QStringLiteral("SC"), QStringLiteral("OC"), QStringLiteral("SG"), QStringLiteral("GE"),
                                            QStringLiteral("SD")};
        if (!daChiedere.contains(formaGiuridica))
            decisione = QStringLiteral("A");
        else if (chiedi && puntiDiIngressoValidazione().sceltaQuoteAzioni)
            puntiDiIngressoValidazione().sceltaQuoteAzioni(decisione);
    }
    // Without a choice nothing is stored, so that the next call asks again.
    if (!decisione.isEmpty()) {
        // edit must come before setValue, and update is what writes the row; without it the change
        // would be lost.
        ints->edit();
        ints->setValue(QStringLiteral("QuoteAzioni"), decisione);
        ints->update();
    }
    ints->close();
    return decisione == QLatin1String("Q");
}

// Stops at the first package or transfer that breaks the rule, and writes a message only then. A
// passing check does not clear older text, so callers must go by the result. Panel numbers other
// than 3 and 4 pass without a check.
bool VerificaRappresentanti(long idPratica, QStringList& messaggi, long riquadro) {
    while (messaggi.size() < 2) messaggi << QString();
    auto ints = righeQuadratura(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE idPratica = ? AND codiceModulo = 'S'"),
                                {vb::Variant(idPratica)});
    // A filing without INT S has no representatives to check.
    if (ints->eof()) return true;
    const long idINTS = ints->value(QStringLiteral("idModulo")).toLong();
    const QString codice = ints->value(QStringLiteral("CodiceModulo")).toText();
    ints->close();
    auto stato = righeQuadratura(QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND CodiceModulo = ? AND "
                                                "IDRiquadro = ?"),
                                 {vb::Variant(idPratica), codice, vb::Variant(riquadro)});
    // A panel with no row, or not yet flagged as initialised, passes: its data are not judged
    // before the panel has been started.
    const bool inizializzato = !stato->eof() && vero(stato->value(QStringLiteral("Inizializzata")));
    stato->close();
    if (!inizializzato) return true;
    if (riquadro == 3) {
        auto pacchetti = righeQuadratura(QStringLiteral("SELECT * FROM MODULO_INTS_AZIONIQUOTE WHERE IDModulo_INTS = ?"),
                                         {vb::Variant(idINTS)});
        for (; !pacchetti->eof(); pacchetti->moveNext()) {
            const long n = contaRighe(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTS_SOCI WHERE IDPacchetto = ? AND "
                                                     "Rappresentante = 'X'"),
                                      {pacchetti->value(QStringLiteral("IDPacchetto"))});
            // No representative is as wrong as two: only a count of exactly one passes. A filing
            // without packages passes because the loop does not run.
            if (n != 1) {
                messaggi[0] = QStringLiteral("Modello S / Elenco Soci: Deve esistere un solo Rappresentante per ogni "
                                             "Pacchetto Azionario");
                return false;
            }
        }
    } else if (riquadro == 4) {
        auto trasferimenti = righeQuadratura(QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDModulo_INTS = ?"),
                                             {vb::Variant(idINTS)});
        for (; !trasferimenti->eof(); trasferimenti->moveNext()) {
            const QString tipo = trasferimenti->value(QStringLiteral("codiceTipoTrasferimento")).toText();
            // Transfers of type 08 are exempt on both sides; type 07 is checked below for AV/SA
            // but not for DA/SP.
            if (tipo == QLatin1String("08")) continue;
            const vb::Variant id = trasferimenti->value(QStringLiteral("IDTrasferimento"));
            // The role condition is joined into the SQL as text, so it must remain a literal
            // written in this function. The transfer id travels as a parameter.
            auto rappresentanti = [&](const char* ruoli) {
                return contaRighe(QStringLiteral("SELECT COUNT(*) FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ? AND ") +
                                      QLatin1String(ruoli) + QStringLiteral(" AND Rappresentante = 'X'"),
                                  {id});
            };
            if (rappresentanti("(codiceTipoRuolo = 'AV' OR codiceTipoRuolo = 'SA')") != 1) {
                messaggi[1] = QStringLiteral("Modello S / Trasferimenti o Variazioni: Deve esistere un solo Rappresentante per "
                                             "Trasferimento o Variazione e Causale (AV/SA)");
                return false;
            }
            if (tipo != QLatin1String("07") && rappresentanti("(codiceTipoRuolo = 'DA' OR codiceTipoRuolo = 'SP')") != 1) {
                messaggi[1] = QStringLiteral("Modello S / Trasferimenti o Variazioni: Deve esistere un solo Rappresentante per "
                                             "Trasferimento o Variazione e Causale (DA/SP)");
                return false;
            }
        }
    }
    return true;
}

// Reads the mark left by the last package squaring that reached a decision, without squaring
// again. With no main window, bar or second panel the answer is false, which then says nothing
// about the figures.
bool QuadraturaErrataSegnalata() {
    ui::MdiForm* principale = ui::mdiForm();
    if (!principale) return false;
    try {
        auto* barra = dynamic_cast<ui::StatusBar*>(principale->control(QStringLiteral("StatusBar1"), -1));
        return barra && barra->panelCount() >= 2 && barra->panelText(2).contains(QStringLiteral("Quadratura errata!"));
    } catch (const vb::Errore&) {
        return false;
    }
}

namespace {
// The squaring; decisa tells whether it reached its decision, which alone
// moves the status bar's mark (the early returns leave it as it is).
bool quadraturaPacchetti(long idBase, long idINTS, const QString& moduloBase, const QString& valuta, bool quote,
                         const QString& formaGiuridica, bool silenzioso, bool& decisa);
}  // namespace

// Runs the squaring and then moves the mark. An error raised inside skips the marking, so the bar
// keeps its earlier text.
bool QuadraturaPacchettiAzionari(long idBase, long idINTS, const QString& moduloBase, const QString& valuta, bool quote,
                                 const QString& formaGiuridica, bool silenzioso) {
    bool decisa = false;
    const bool risultato = quadraturaPacchetti(idBase, idINTS, moduloBase, valuta, quote, formaGiuridica, silenzioso, decisa);
    if (decisa) marcaBarraStato(risultato);
    return risultato;
}

namespace {
bool quadraturaPacchetti(long idBase, long idINTS, const QString& moduloBase, const QString& valuta, bool quote,
                         const QString& formaGiuridica, bool silenzioso, bool& decisa) {
    const dao::Params pacchetto{vb::Variant(idINTS)};
    const QString conta = QStringLiteral("SELECT COUNT(*) FROM MODULO_INTS_AZIONIQUOTE WHERE IDModulo_INTS = ?");
    bool conAzioni = false, conNominali = false;
    long numeroConAzioni = 0, numeroConNominali = 0;
    // For quotas the share counts are not even looked up; conAzioni stays false, which switches
    // off the checks on share numbers further down.
    if (!quote) {
        numeroConAzioni = contaRighe(conta + QStringLiteral(" AND numeroAzioni <> '' AND numeroAzioni <> '0'"), pacchetto);
        conAzioni = numeroConAzioni > 0;
    }
    // A package counts as having a nominal value when either half is filled in and not "0", so "0"
    // with decimals "50" counts. Null columns do not satisfy these comparisons and are left out.
    numeroConNominali = contaRighe(conta + QStringLiteral(" AND ((nominali <> '' AND nominali <> '0') OR  (nominaliDecimali "
                                                          "<> '' AND nominaliDecimali <> '0'))"),
                                   pacchetto);
    conNominali = numeroConNominali > 0;
    static const QStringList nonQuadrate{QStringLiteral("CO"), QStringLiteral("RC"), QStringLiteral("CC"), QStringLiteral("CZ"),
                                         QStringLiteral("CR"), QStringLiteral("CM"), QStringLiteral("CS")};
    // These legal forms are not squared: the result is true, with decisa still false.
    if (nonQuadrate.contains(formaGiuridica)) return true;

    auto pacchetti = righeQuadratura(QStringLiteral("SELECT * FROM MODULO_INTS_AZIONIQUOTE WHERE IDModulo_INTS = ?"), pacchetto);
    dao::RecordsetPtr dichiarati;
    QString colonnaCapitale, colonnaDecimali;
    // Picks the row and columns that hold the declared capital. S1 has its own row, found by the
    // base form's id; the other base forms use the INT S row, found by the INT S id.
    if (moduloBase == QLatin1String("B") || moduloBase == QLatin1String("S2") || moduloBase == QLatin1String("S")) {
        dichiarati = righeQuadratura(QStringLiteral("SELECT * FROM MODULO_INTS WHERE idINTS = ?"), pacchetto);
        colonnaCapitale = QStringLiteral("capitaleSociale");
        colonnaDecimali = QStringLiteral("capitaleDecimali");
    } else if (moduloBase == QLatin1String("S1")) {
        dichiarati = righeQuadratura(QStringLiteral("SELECT * FROM MODULO_S1 WHERE IDMODULO_S1 = ?"), {vb::Variant(idBase)});
        colonnaCapitale = QStringLiteral("capitaleSottoscritto");
        colonnaDecimali = QStringLiteral("capitaleSottoscritto_decimali");
    } else {
        ui::msgBox(QStringLiteral("Modulo base non riconosciuto!"), ui::vbCritical,
                         QStringLiteral("function QuadraturaPacchettiAzionari"));
        return false;
    }

    bool risultato = true;
    // No packages means nothing to compare. The code still reaches the end and sets decisa, so an
    // old error mark is removed.
    if (pacchetti->eof()) {
        risultato = true;
    } else if (dichiarati->eof()) {
        avvisoQuadratura(silenzioso, QStringLiteral("Capitale della società non indicato!\rTornare nell'anagrafica azienda e "
                                                    "compilare la sezione capitale"));
        risultato = false;
    } else {
        // An amount beyond what can be counted: the squaring cannot hold.
        const QString troppo = QStringLiteral("Quadratura pacchetti quote/azioni non corretta!\r%1 supera l'importo massimo "
                                              "ammesso (") + valuta + QStringLiteral(" 922.337.203.685.477).");
        vb::Currency capitale;
        if (!importoContabile(dichiarati->value(colonnaCapitale), dichiarati->value(colonnaDecimali), capitale)) {
            avvisoQuadratura(silenzioso, troppo.arg(QStringLiteral("Il capitale sociale dichiarato nel modello (") + moduloBase +
                                                    QLatin1Char(')')));
            // An amount too large counts as a decision, so the bar gets the mark although the
            // function leaves here.
            decisa = true;
            return false;
        }
        const double azioniDichiarate = numeroAzioni(dichiarati->value(QStringLiteral("nrAzioni")));
        // Packages carry nominal values but no positive capital is declared. Apart from CN, the
        // user is told and the squaring goes on, so the comparison of the sums below still
        // decides.
        if (capitale.scaled <= 0 && conNominali) {
            if (formaGiuridica == QLatin1String("CN")) {
                if (!conAzioni) return true;
                // For CN with share counts the nominal values are dropped from both the
                // completeness check and the sum, leaving the share numbers to be compared.
                conNominali = false;
            } else if (moduloBase == QLatin1String("S1")) {
                ui::msgBox(QStringLiteral("CAPITALE SOTTOSCRITTO non dichiarato!\rTornare alla compilazione del MODULO S1 "
                                                "di questa pratica scheda CAPITALE SOCIALE (8-9) e completarla"),
                                 ui::vbExclamation, QStringLiteral("manca CAPITALE SOTTOSCRITTO"));
            } else {
                ui::msgBox(QStringLiteral("CAPITALE SOCIALE non dichiarato!\rTornare sulla scheda GENERALITA' e compilarlo"),
                           ui::vbExclamation);
            }
        }
        // Completeness is all or nothing: if one package has the figure, all must have it. With
        // three packages and two share counts the squaring stops here; with no counts at all it
        // goes on. Adding up incomplete rows would report a misleading mismatch.
        const long tutti = contaRighe(conta, pacchetto);
        if (conAzioni && tutti > numeroConAzioni) {
            ui::msgBox(QStringLiteral("In una o più occorrenze dell'elenco soci manca la compilazione del numero azioni!"),
                             ui::vbExclamation, QStringLiteral("COMPILAZIONE MODULO ES NON CORRETTA"));
            return false;
        }
        if (conNominali && tutti > numeroConNominali) {
            ui::msgBox(QStringLiteral("In una o più occorrenze dell'elenco soci manca la compilazione del valore "
                                            "nominale azioni/quote!"),
                             ui::vbExclamation, QStringLiteral("COMPILAZIONE MODULO ES NON CORRETTA"));
            return false;
        }
        vb::Currency somma;
        double azioni = 0;
        for (; !pacchetti->eof(); pacchetti->moveNext()) {
            vb::Currency nominale;
            // The conversion is tested first, so an amount that did not convert is not added. The
            // built-in returns true when the 64-bit sum overflows: two packages of
            // 500.000.000.000.000 each convert, but their total exceeds the limit and is reported
            // instead of wrapping round to a wrong figure.
            if (!importoContabile(pacchetti->value(QStringLiteral("nominali")), pacchetti->value(QStringLiteral("nominaliDecimali")),
                                  nominale) ||
                __builtin_add_overflow(somma.scaled, nominale.scaled, &somma.scaled)) {
                avvisoQuadratura(silenzioso, troppo.arg(quote ? QStringLiteral("Il valore nominale delle quote")
                                                              : QStringLiteral("Il valore nominale dei pacchetti azionari")));
                decisa = true;
                return false;
            }
            azioni += numeroAzioni(pacchetti->value(QStringLiteral("numeroAzioni")));
        }
        // Currency is fixed-point, so the comparison is exact and needs no rounding: a capital of
        // 10000 matches 6000 plus 4000, but not 6000 plus 3999,50.
        if (conNominali && !(somma == capitale)) {
            risultato = false;
            const QString tipo = quote ? QStringLiteral("delle quote") : QStringLiteral("dei pacchetti azionari");
            // Changes the wording only: for S1 and S the message names the base form as the source
            // of the capital, for the others it names 'Modello S', where the figure was read.
            const bool modelloBase = moduloBase == QLatin1String("S1") || moduloBase == QLatin1String("S");
            avvisoQuadratura(silenzioso,
                             modelloBase ? QStringLiteral("Quadratura pacchetti quote/azioni non corretta!\rIl capitale sociale "
                                                          "dichiarato nel modello (") +
                                               moduloBase + QStringLiteral(") risulta pari a ") + valuta + QLatin1Char(' ') +
                                               testoImporto(capitale) + QStringLiteral("\rLa somma ") + tipo +
                                               QStringLiteral(" nel 'Modello S' è pari a ") + valuta + QLatin1Char(' ') +
                                               testoImporto(somma)
                                         : QStringLiteral("Quadratura pacchetti quote/azioni non corretta!\rIl capitale sociale "
                                                          "dichiarato nel 'Modello S' risulta pari a ") +
                                               valuta + QLatin1Char(' ') + testoImporto(capitale) + QStringLiteral("\rLa somma ") +
                                               tipo + QStringLiteral(" è pari a ") + valuta + QLatin1Char(' ') + testoImporto(somma));
        }
        // Checked even after a capital mismatch, so both messages can appear in one run. A
        // declared total is enough to start the comparison: 100 declared shares against packages
        // without counts gives 100 against 0 and fails. If neither side has a number, it is
        // skipped.
        if (!quote && (azioniDichiarate > 0 || conAzioni) && azioniDichiarate != azioni) {
            risultato = false;
            avvisoQuadratura(silenzioso, QStringLiteral("Quadratura del numero di azioni non corretta!\rIl numero totale indicato "
                                                        "è: ") +
                                             testoNumero(azioniDichiarate) +
                                             QStringLiteral("\rLa somma dei singoli pacchetti azionari è di ") + testoNumero(azioni));
        }
    }
    // Paths that get this far, including a missing capital row, let the caller update the status
    // bar with the result.
    decisa = true;
    return risultato;
}
}  // namespace

}  // namespace Quadrature
