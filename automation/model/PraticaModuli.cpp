// The filing's forms, panels, bodies and sequences.

#include "automation/model/AnaEntiSolvenda.h"
#include "automation/model/MessaggiLibreria.h"
#include "automation/model/Pratica.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

// The code is put in upper case before the query, so "d0" and "D0" ask the same question.
bool Pratica::HasModulo(const QString& CodiceModulo) {
    auto rs = db().openRecordset(
        QStringLiteral("SELECT IDPratica FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = ?"),
        dao::Params{vb::Variant(id_), vb::Variant(CodiceModulo.toUpper())}, dao::dbOpenSnapshot);
    return !rs->eof();
}

// A panel whose row exists but is not marked Inizializzata counts as absent.
bool Pratica::HasRiquadro(const QString& CodiceModulo, int16_t codiceRiquadro) {
    auto rs = db().openRecordset(QStringLiteral("SELECT IDPratica FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND "
                                                "CodiceModulo = ? AND IDRiquadro = ? AND Inizializzata = True"),
                                 dao::Params{vb::Variant(id_), vb::Variant(CodiceModulo.toUpper()),
                                             vb::Variant::integer(codiceRiquadro)},
                                 dao::dbOpenSnapshot);
    return !rs->eof();
}

// Codes are joined in ordineModuli order with no separator: rows "D0" and "AB" give "D0AB". A
// filing with no forms gives an empty string.
QString Pratica::StringaCodiciModuli() {
    auto rs = db().openRecordset(
        QStringLiteral("SELECT codiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? ORDER BY ordineModuli"),
        dao::Params{vb::Variant(id_)}, dao::dbOpenSnapshot);
    QString codici;
    for (; !rs->eof(); rs->moveNext()) codici += rs->fields(0).value().toString();
    return codici;
}

// Creates the collection on first use. The other methods here go through this accessor because
// modelli_ may still be null.
Collezione<Modello>& Pratica::Modelli() {
    if (!modelli_) modelli_ = std::make_shared<Collezione<Modello>>();
    return *modelli_;
}

// The key is the text of indice, so indice must be set before the call. A null model is raised
// inside the try on purpose of control flow: it ends in the same message box and false as a
// vb::Errore from Add, while an empty Id gives false silently.
bool Pratica::AggiungiModello(const std::shared_ptr<Modello>& ModelloNew) {
    try {
        if (!ModelloNew) throw vb::Errore(vb::err::OggettoNonImpostato);
        if (ModelloNew->Id.isEmpty()) return false;
        Modelli().Add(ModelloNew, QString::number(ModelloNew->indice));
        return true;
    } catch (const vb::Errore& e) {
        msgBoxLibreria(e.description(), ui::vbOKOnly | ui::vbInformation);
        return false;
    }
}

std::shared_ptr<Modello> Pratica::ItemModello(const vb::Variant& vntIndexKey) { return Modelli().trova(vntIndexKey); }

long Pratica::CountModelli() { return Modelli().Count(); }

// Renumbers what remains, so that indice runs from 1 in collection order: after the second of
// three goes, the third has indice 2.
void Pratica::RemoveModello(const vb::Variant& vntIndexKey) {
    Modelli().Remove(vntIndexKey);
    int16_t n = 0;
    for (const auto& m : Modelli().elementi()) m->indice = ++n;
}

QList<std::shared_ptr<Modello>> Pratica::NewEnumMod() { return Modelli().elementi(); }

// Tests the bodies held in entiScelti_, which SetSequenzaEnti stores; while there are none the
// answer is false. The code is compared exactly, case included.
bool Pratica::IsEnteDestinatario(const QString& codiceEnte) const {
    if (!entiScelti_) return false;
    for (const auto& e : entiScelti_->elementi())
        if (e && e->ente == codiceEnte && e->selezionato) return true;
    return false;
}

// Five fixed positions: E, the letter for the agr/com/art bodies, D, I, R. An unchosen body holds
// a space, which keeps the later letters in place: "ae" and "ri" alone give "E", three spaces,
// "R".
QString Pratica::SequenzaEnti() const { return lettere_[0] + lettere_[1] + lettere_[2] + lettere_[3] + lettere_[4]; }

// An empty value blanks all five positions, and a single known letter overwrites its own position
// only. Longer texts and unknown letters change nothing.
void Pratica::setSequenzaEnti(const QString& valore) {
    if (valore.isEmpty()) {
        for (QString& l : lettere_) l = QStringLiteral(" ");
        return;
    }
    if (valore.size() != 1) return;
    const QChar c = valore.at(0);
    if (c == QLatin1Char('E'))
        lettere_[0] = valore;
    else if (QStringLiteral("ABCFGHL").contains(c))
        lettere_[1] = valore;
    else if (c == QLatin1Char('D'))
        lettere_[2] = valore;
    else if (c == QLatin1Char('I'))
        lettere_[3] = valore;
    else if (c == QLatin1Char('R'))
        lettere_[4] = valore;
}

// Rebuilds the sequence from the chosen bodies and keeps the collection for IsEnteDestinatario.
// The returned Variant is always empty; the result is read through SequenzaEnti.
vb::Variant Pratica::SetSequenzaEnti(const std::shared_ptr<EntiDestinatari>& entiDestinatari) {
    entiScelti_ = entiDestinatari;
    // Blanking comes before the null test, so a null collection leaves five spaces, and combina
    // depends on the space to recognise the first body.
    setSequenzaEnti(QString());
    if (!entiDestinatari) return {};
    // The letter of position 2 for the social-security bodies chosen so far.
    auto combina = [this](const char* solo, const char* conAgr, const char* conArt, const char* conCom) {
        // One letter stands for the whole set of bodies. "inps-agr" gives G, then "inps-com" turns
        // G into F, and "inps-art" finds F, matches no case and leaves the default L, which means
        // all three. The tables are symmetric, so com before agr also gives F; a new body needs
        // its pair in each call.
        const QString& p = lettere_[1];
        const char* r = "L";
        if (p == QLatin1String(" "))
            r = solo;
        else if (p == QLatin1String("G"))
            r = conAgr;
        else if (p == QLatin1String("A"))
            r = conArt;
        else if (p == QLatin1String("C"))
            r = conCom;
        lettere_[1] = QString::fromLatin1(r);
    };
    for (const auto& e : entiDestinatari->elementi()) {
        if (!e || !e->selezionato) continue;
        const QString& ente = e->ente;
        if (ente == QLatin1String("ri"))
            setSequenzaEnti(QStringLiteral("R"));
        else if (ente == QLatin1String("inps-dm"))
            setSequenzaEnti(QStringLiteral("D"));
        else if (ente == QLatin1String("ae"))
            setSequenzaEnti(QStringLiteral("E"));
        else if (ente == QLatin1String("inail"))
            setSequenzaEnti(QStringLiteral("I"));
        else if (ente == QLatin1String("inps-agr"))
            combina("G", "L", "H", "F");
        else if (ente == QLatin1String("inps-com"))
            combina("C", "F", "B", "L");
        else if (ente == QLatin1String("inps-art"))
            combina("A", "H", "L", "B");
    }
    return {};
}

// Returns the same object at each call, so constraints added by one caller are seen by the next.
// The class name is qualified because inside Pratica the plain name means this method.
std::shared_ptr<newZelvoDll3::Vincoli> Pratica::Vincoli() {
    if (!vincoli_) vincoli_ = std::make_shared<newZelvoDll3::Vincoli>();
    return vincoli_;
}

// The object is kept but the row is read again at each call, so earlier holders of the pointer see
// new values too. If the filing has no row, the fields stay as they were.
std::shared_ptr<clsDatiAnagrafici> Pratica::GetDatiImpresa() {
    if (!datiImpresa_) datiImpresa_ = std::make_shared<clsDatiAnagrafici>();
    auto rs = rigaPratica(dao::dbOpenSnapshot);
    if (!rs->eof()) {
        clsDatiAnagrafici& d = *datiImpresa_;
        d.CCIAA = rs->value(QStringLiteral("CCIAA")).toText();
        d.REA = rs->value(QStringLiteral("NrRea")).toText();
        d.CodFiscal = rs->value(QStringLiteral("PartitaIVA_CF")).toText();
        d.CognomeDenom = rs->value(QStringLiteral("ImpresaSoggetto")).toText();
        d.Denominazione2 = rs->value(QStringLiteral("ImpresaSoggetto1")).toText();
        d.Denominazione3 = rs->value(QStringLiteral("ImpresaSoggetto2")).toText();
        d.Denominazione4 = rs->value(QStringLiteral("ImpresaSoggetto3")).toText();
    }
    rs->close();
    return datiImpresa_;
}

// Runs a new analysis at each call: Ctor hands it this filing before Analizza works on the
// database, and the bodies are read last.
std::shared_ptr<EntiDestinatari> Pratica::GetEntiDestinatari() {
    AnaEntiSolvenda analisi;
    analisi.Ctor(se());
    analisi.Analizza(db_);
    return analisi.entiDestinatari();
}

}  // namespace newZelvoDll3
