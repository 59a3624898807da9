// The files of a filing (its validation report, its data file) and the
// depositor of a DIA filing.

#include "automation/model/Pratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

namespace newZelvoDll3 {

// Gives the loaded report, or nullopt both when the file is missing and when load answers false,
// so a caller cannot tell the two apart. The name is joined with no separator:
// percorsoEsitiValidazione has to end with one.
std::optional<xml::Document> Pratica::GetXmlValidazione(const QString& percorsoEsitiValidazione) {
    const QString percorso = percorsoEsitiValidazione + codice_ + QStringLiteral(".xml");
    if (!win::fileExists(percorso)) return std::nullopt;
    xml::Document d;
    if (!d.load(win::resolvePath(percorso))) return std::nullopt;
    return d;
}

// Replaces datiU3T_ whatever happens: a load that answers false or throws clears it, so data of a
// file read earlier cannot pass for this one's.
void Pratica::CaricaU3T(const QString& u3t) {
    xml::Document d;
    try {
        if (!schema_.isEmpty() && win::fileExists(schema_)) {
            xml::SchemaCollection schemi;
            schemi.add(QString(), win::resolvePath(schema_));
            d.setSchemas(schemi);
        }
    } catch (const std::exception&) {
        // A schema that cannot be read leaves the file to load unchecked.
    }
    bool caricato = false;
    try {
        caricato = d.load(win::resolvePath(u3t));
    } catch (const std::exception&) {
        caricato = false;
    }
    if (caricato)
        datiU3T_ = d;
    else
        datiU3T_.reset();
}

// Turns each MODELLO of the file into a Modello with its panels. Since CaricaU3T swallows load
// errors, the empty datiU3T_ is the one sign of failure, raised here as an error.
bool Pratica::RiqIniz_da_XML(const QString& PathU3T) {
    CaricaU3T(PathU3T);
    if (!datiU3T_) throw vb::Errore(vb::err::OggettoNonImpostato);
    int16_t moduli = 0;
    for (const xml::Node& m : datiU3T_->selectNodes(QStringLiteral("FILEZELVO_U3T/RECORD_DATI/MODELLO"))) {
        ++moduli;
        auto modello = std::make_shared<Modello>();
        modello->Id = m.getAttribute(QStringLiteral("codx"));
        modello->indice = moduli;
        modello->Base = moduli == 1;
        int16_t riquadri = 0;
        for (const xml::Node& r : m.childNodes()) {
            if (r.nodeType() != xml::NODE_ELEMENT || r.nodeName() != QLatin1String("RIQUADRO")) continue;
            // A cody that does not start with a number reads as 0 and is skipped before riquadri
            // advances, so indice has no gaps: cody 3, "x", 5 give indice 1 and 2 with codRiquadro
            // 3 and 5.
            const double numero = vb::val(r.getAttribute(QStringLiteral("cody")));
            if (numero <= 0) continue;
            auto riquadro = std::make_shared<ClsRiquadro>();
            riquadro->indice = ++riquadri;
            riquadro->codRiquadro = vb::Variant(numero).toInteger();
            riquadro->DaCompilare = riquadro->Esaminato = riquadro->Inizializzato = true;
            modello->AggiungiRiquadro(riquadro);
        }
        // The result is ignored: a MODELLO without codx is refused but has used its number, so the
        // one after it keeps the file's count.
        AggiungiModello(modello);
    }
    return true;
}

// DatiModBase runs before modBase_ and idModBase_ are read. "D0" selects table A, and every other
// base form table B.
std::shared_ptr<clsDatiAnagrafici> Pratica::GetDatiDepositanteDIAP() {
    DatiModBase();
    const bool modelloA = modBase_ == QLatin1String("D0");
    const QString sql = modelloA ? QStringLiteral("SELECT * FROM DIA_Modello_A WHERE IDDIA_Modello_A = ?")
                                 : QStringLiteral("SELECT * FROM DIA_Modello_B WHERE IDDIA_Modello_B = ?");
    auto rs = db().openRecordset(sql, dao::Params{vb::Variant(idModBase_)}, dao::dbOpenSnapshot);
    // One object is reused across calls, so holders of the pointer see the refreshed values. With
    // no row found it keeps what it had.
    if (!depositante_) depositante_ = std::make_shared<clsDatiAnagrafici>();
    if (!rs->eof()) {
        depositante_->CognomeDenom = rs->value(QStringLiteral("cognome")).toText();
        depositante_->Nome = rs->value(QStringLiteral("nome")).toText();
        depositante_->CodFiscal = rs->value(QStringLiteral("codiceFiscaleDepositante")).toText();
    }
    rs->close();
    return depositante_;
}

}  // namespace newZelvoDll3
