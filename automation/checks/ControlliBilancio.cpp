// The checks of a financial-statement deposit: form B against the summary
// of documents (RP) and the coherence table of documents and deeds.

#include "automation/checks/ClasseControllo.h"
#include "automation/rules/Rapporto.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {

const QString kB = QStringLiteral("B");
// The summary of documents stands in the report under the letter O, not under "RP".
const QString kRP = QStringLiteral("O");

// Pairs a field of form B panel 1 with the deed code its tick stands for: {"30", "711"} means that
// field 30 ticked gives 711.
struct Deposito {
    const char* campo;
    const char* atto;
};

// A field of the report that holds a value: the report writes an unticked
// yes/no field (tipocampo 1) too, as "NO", and that is no value.
bool compilato(const xml::Node& campo) {
    if (campo.isNull() || campo.text().isEmpty()) return false;
    // Both conditions are needed: a field of another tipocampo whose text is "NO" counts as
    // filled.
    return !(rapporto::numeroUguale(campo, "tipocampo", QStringLiteral("1")) && campo.text() == QLatin1String("NO"));
}

// A coordinate can occur more than once in the report; one filled occurrence is enough, and none
// at all gives false.
bool compilato(const xml::Node& rapporto, const QString& x, const QString& y, const QString& z) {
    for (const xml::Node& c : rapporto::campiCoordinata(rapporto, x, y, z))
        if (compilato(c)) return true;
    return false;
}

// The deposit kind: the first kind of form B panel 1, in the check's order,
// that the report holds ticked; its deed code, "" when none is. The report
// lists every kind, the unticked ones as "NO": only the ticked one tells
// the deposit.
QString attoDeposito(const xml::Node& rapporto, std::initializer_list<Deposito> ordine) {
    // The first ticked entry wins, so the order of the list matters when several are ticked. With
    // fields 60 and 70 both ticked, the list of ClsContrVE31 gives 716 and that of ClsContrVE32
    // gives 713.
    for (const Deposito& d : ordine)
        if (compilato(rapporto, kB, QStringLiteral("1"), QString::fromLatin1(d.campo))) return QString::fromLatin1(d.atto);
    return QString();
}

// A missing field reads as "", so the comparisons below treat it like an empty one.
QString testoCampo(const xml::Node& c) { return c.isNull() ? QString() : c.text(); }

const QStringList kTipiBilancio{QStringLiteral("B03"), QStringLiteral("B00"), QStringLiteral("B05"), QStringLiteral("B06"),
                                QStringLiteral("B08"), QStringLiteral("PC"),  QStringLiteral("NI")};

// Tells only whether a matching row exists. The values fill the ? marks of condizione in order.
bool righeCoerenza(dao::Database& db, const QString& condizione, const dao::Params& valori) {
    auto rs = db.openRecordset(QStringLiteral("SELECT CodDoc FROM T_CoerenzaDocAtti WHERE ") + condizione, valori,
                               dao::dbOpenSnapshot);
    return !rs->eof();
}

}  // namespace

// campo_ is the document type of a summary row, and its parent gives the row's other fields.
// Statement types are compared with field 140 of form B and with the ticked deposit, V01 with
// field 170 alone; any other type passes.
bool ClsContrVE31::Controlla() {
    if (pratica().ModBase() != kB) return true;
    const QString tipo = campo_.text();
    const xml::Node riga = campo_.parentNode();
    const QString riferimento = testoCampo(rapporto::primoCampo(riga, QStringLiteral("80")));
    QString fallito;
    if (kTipiBilancio.contains(tipo)) {
        const xml::Node b140 = rapporto::campoCoordinata(rapporto_, kB, QStringLiteral("1"), QStringLiteral("140"));
        if (b140.isNull()) return true;
        // The reference is tested first, so a row wrong in both reference and deed code gets VE31b
        // and not VE31c.
        if (b140.text() != riferimento) {
            fallito = QStringLiteral("VE31b");
        } else {
            const QString atto = attoDeposito(rapporto_, {{"30", "711"}, {"50", "712"}, {"60", "716"}, {"70", "713"},
                                                          {"90", "714"}, {"100", "721"}, {"110", "715"}, {"120", "717"},
                                                          {"130", "720"}, {"135", "722"}, {"40", "718"}});
            // With no deposit ticked atto is "", which matches a row whose field 60 is empty or
            // missing, but not one that holds "711".
            if (atto != testoCampo(rapporto::primoCampo(riga, QStringLiteral("60")))) fallito = QStringLiteral("VE31c");
        }
    } else if (tipo == QLatin1String("V01")) {
        const xml::Node b170 = rapporto::campoCoordinata(rapporto_, kB, QStringLiteral("1"), QStringLiteral("170"));
        if (b170.isNull()) return true;
        if (b170.text() != riferimento) fallito = QStringLiteral("VE31a");
    }
    if (fallito.isEmpty()) return true;
    const xml::Node codice = rapporto::primoCampo(riga, QStringLiteral("60"));
    // Falls back to the type field when the row has no field 60, because marcaMessaggio raises on
    // a null element.
    marcaMessaggio(codice.isNull() ? campo_ : codice, fallito);
    return false;
}

// Takes off the envelope and then measures again: "CONTO.XBRL.P7M" gives P7M, becomes "CONTO.XBRL"
// and yields XBRL. The removal takes out every occurrence, so a doubly wrapped "A.PDF.P7M.P7M"
// yields PDF.
QString ClsContrVE32::estensione(const QString& nome) {
    auto ultima = [](const QString& n) {
        // Shorter names must leave here, as n.at(n.size() - 4) would be out of range.
        if (n.size() < 4) {
            const int punto = n.lastIndexOf(QLatin1Char('.'));
            return punto < 0 ? QString() : n.mid(punto + 1);
        }
        return n.at(n.size() - 4) == QLatin1Char('.') ? n.right(3) : n.right(4);
    };
    const QString e = ultima(nome);
    if (e != QLatin1String("P7M") && e != QLatin1String("M7M") && e != QLatin1String("TSD")) return e;
    QString senzaBusta = nome;
    senzaBusta.remove(QLatin1Char('.') + e, Qt::CaseInsensitive);
    return ultima(senzaBusta);
}

// Works in stages and reports one finding: first the XBRL flag against the files and the table,
// then each document against the table, then the mix of types. fallimento is the number that
// completes the VE32_n message, with 0 for no finding.
bool ClsContrVE32::Controlla() {
    if (pratica().ModBase() != kB) return true;
    const QString atto = attoDeposito(rapporto_, {{"30", "711"}, {"50", "712"}, {"70", "713"}, {"90", "714"},
                                                  {"110", "715"}, {"60", "716"}, {"120", "717"}, {"40", "718"},
                                                  {"130", "720"}, {"100", "721"}, {"135", "722"}});
    if (atto.isEmpty()) return true;
    if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
    dao::Database& db = *db_;
    const QString xbrlScritto = testoCampo(rapporto::campoCoordinata(rapporto_, kB, QStringLiteral("1"), QStringLiteral("300")));
    int fallimento = 0;
    if (xbrlScritto == QLatin1String("1")) {
        const QList<xml::Node> nomi = rapporto::campiCoordinata(rapporto_, kRP, QStringLiteral("1"), QStringLiteral("10"));
        bool conXbrl = false;
        for (const xml::Node& n : nomi)
            if (estensione(n.text()) == QLatin1String("XBRL")) conXbrl = true;
        if (!nomi.isEmpty() && !conXbrl) fallimento = 1;
        // Runs even after finding 1 and replaces it: a deed without an XBRL row in the table is
        // reported as 2 whether or not a file is present.
        if (!righeCoerenza(db, QStringLiteral("CodXBRL = '1' AND CodAtto = ?"), {vb::Variant(atto)})) fallimento = 2;
    }
    // Any flag other than "1" counts as no XBRL from here on, while the message still shows the
    // text as written.
    const QString xbrl = xbrlScritto == QLatin1String("1") ? xbrlScritto : QString();

    QString nonAmmessi;
    if (fallimento == 0) {
        const QList<xml::Node> tipi = rapporto::campiCoordinata(rapporto_, kRP, QStringLiteral("1"), QStringLiteral("20"));
        if (tipi.isEmpty()) return true;
        bool pc = false, ni = false, b = false;
        int ammessi = 0, rifiutati = 0;
        for (const xml::Node& t : tipi) {
            const QString tipo = t.text();
            pc = pc || tipo == QLatin1String("PC");
            ni = ni || tipo == QLatin1String("NI");
            b = b || tipo == QLatin1String("B00") || tipo == QLatin1String("B03");
            // A type unknown to the table is neither admitted nor refused, yet the flags above
            // have already counted it for the mix.
            if (!righeCoerenza(db, QStringLiteral("CodDoc = ?"), {vb::Variant(tipo)})) continue;
            // A row without its file-name field has no file to admit.
            const QString nome = testoCampo(rapporto::primoCampo(t.parentNode(), QStringLiteral("10")));
            const QString conXbrl = xbrl.isEmpty() ? QStringLiteral("(CodXBRL IS NULL OR CodXBRL = '')")
                                                   : QStringLiteral("CodXBRL = '1'");
            if (righeCoerenza(db, QStringLiteral("CodAtto = ? AND ") + conXbrl + QStringLiteral(" AND TipoFile = ? AND CodDoc = ?"),
                              {vb::Variant(atto), vb::Variant(estensione(nome)), vb::Variant(tipo)})) {
                ++ammessi;
            } else {
                ++rifiutati;
                nonAmmessi += QStringLiteral("Cod. Doc='") + tipo + QStringLiteral("'\r\n");
            }
        }
        const auto in = [&atto](std::initializer_list<const char*> codici) {
            for (const char* c : codici)
                if (atto == QLatin1String(c)) return true;
            return false;
        };
        // Tested before the refusals, so 6 wins when nothing is admitted: two refused rows give 6,
        // one refused and one admitted give 5.
        if (ammessi == 0) {
            fallimento = 6;
        } else if (rifiutati > 0) {
            fallimento = 5;
        } else if (pc || ni || b) {
            // From here all documents known to the table are admitted and at least one of PC, NI,
            // B00 or B03 is present. The branches depend on the XBRL flag and the deed; pairs they
            // don't name, such as 714 or 720 without XBRL, have no mix rule.
            const bool soloNi = ni && !pc && !b;
            if (xbrl == QLatin1String("1") && in({"711", "712", "713", "718", "722"})) {
                // NI alone will do, otherwise PC and a B00 or B03 are both needed: deed 711 with
                // XBRL and just a B00 gives 4.
                if (!(soloNi || (pc && b))) fallimento = 4;
            } else if (xbrl == QLatin1String("1") && in({"720"})) {
                // For 720 the B00 or B03 must come without PC.
                if (!(soloNi || (b && !pc))) fallimento = 7;
            } else if (xbrl.isEmpty() && in({"711", "712", "713", "715", "718", "721", "722"})) {
                // Without XBRL, NI alone is not enough: deed 711 with just an NI gives 8.
                if (!(pc && b)) fallimento = 8;
            }
        }
    }
    if (fallimento == 0) return true;
    QString testo = messaggio(QStringLiteral("VE32_") + QString::number(fallimento));
    if (fallimento != 1) {
        testo.replace(QLatin1String("<codAtto>"), atto);
        testo.replace(QLatin1String("<xbrl>"), xbrlScritto);
        // The list of refused types goes into message 5 only; the loop has ended each entry with
        // its own line break.
        if (fallimento == 5) testo.replace(QLatin1String("<NonAmm>"), nonAmmessi);
    }
    avvisoTesto(testo);
    return false;
}

bool ClsContrVE38::Controlla() {
    // Deposit field 110 takes the filing out of this rule before the legal form is looked at.
    if (compilato(rapporto_, kB, QStringLiteral("1"), QStringLiteral("110"))) return true;
    const QString forma = pratica().FormaGiuridicaImpresa();
    if (forma != QLatin1String("SG") && forma != QLatin1String("OC") && forma != QLatin1String("SM") &&
        forma != QLatin1String("SC"))
        return true;
    QString atto = attoDeposito(rapporto_, {{"30", "711"}, {"50", "712"}, {"40", "718"}});
    // SM has two further deposit kinds, tried only when none of the common three is ticked.
    if (atto.isEmpty() && forma == QLatin1String("SM")) atto = attoDeposito(rapporto_, {{"60", "716"}, {"120", "717"}});
    const bool riquadro3 = compilato(rapporto_, kB, QStringLiteral("3"), QStringLiteral("10"));
    // Passes when deposit and panel 3 are both there or both absent. A deposit without the panel
    // compares false with false, a panel without a deposit true with true, and both go on to the
    // mark.
    if (atto.isEmpty() != riquadro3) return true;
    marcaMessaggio(campo_, QStringLiteral("VE38"));
    return false;
}

// Finds the ticked deposit, derives the document type it needs and looks for a summary row with
// that deed code and type. One such row is enough: for 714, a B05 row passes even beside a B00
// row.
bool ClsContrVE41::Controlla() {
    const QString atto = attoDeposito(rapporto_, {{"60", "716"}, {"90", "714"}, {"100", "721"}, {"110", "715"}, {"120", "717"}});
    if (atto.isEmpty()) return true;
    QString richiesto;
    // The branches cover the five deed codes of the list above; a code added there needs a branch
    // here, or richiesto stays empty.
    if (atto == QLatin1String("714"))
        richiesto = QStringLiteral("B05");
    else if (atto == QLatin1String("715") || atto == QLatin1String("721"))
        richiesto = QStringLiteral("B00");
    else if (atto == QLatin1String("716"))
        richiesto = QStringLiteral("B08");
    else if (atto == QLatin1String("717"))
        richiesto = QStringLiteral("B03");
    bool scelti = false;
    for (const xml::Node& c : rapporto::campiCoordinata(rapporto_, kRP, QStringLiteral("1"), QStringLiteral("60"))) {
        if (c.text() != atto) continue;
        scelti = true;
        const xml::Node tipo = rapporto::primoCampo(c.parentNode(), QStringLiteral("20"));
        if (!tipo.isNull() && tipo.text() == richiesto) return true;
    }
    // No row carries the deed code, so there is nothing to compare and no mark is made.
    if (!scelti) return true;
    marcaMessaggio(campo_, QStringLiteral("VE41"));
    return false;
}

bool ClsContrVE40::Controlla() {
    // Finds the extension anywhere in the name and in any case, so "conto.xbrl.p7m" counts as an
    // XBRL file too.
    if (vb::inStr(campo_.text(), QStringLiteral(".XBRL"), vb::CompareMode::text) == 0) return true;
    const xml::Node flag = rapporto::campoCoordinata(rapporto_, kB, QStringLiteral("1"), QStringLiteral("300"));
    // A flag field missing from the report passes; one that is present must hold exactly "1", so
    // "NO" or an empty text leads to the mark.
    if (flag.isNull() || flag.text() == QLatin1String("1")) return true;
    marcaMessaggio(campo_, QStringLiteral("VE40"));
    return false;
}

}  // namespace newZelvoDll3
