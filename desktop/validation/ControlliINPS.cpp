// The field checks of the INPS sections of INT P, I1 and I2 and of the
// contributions of INT P, which re-judge fields of the finished report.

#include "desktop/validation/ControlliIncrociati.h"

#include "automation/rules/Rapporto.h"
#include "core/common/Stringa.h"
#include "desktop/validation/EspressioniControllo.h"
#include "platform/vb/Funzioni.h"

namespace ControlliIncrociati {

namespace {

const QString kVietato = QStringLiteral("Campo Vietato");
const QString kObbligatorio = QStringLiteral("Campo Obbligatorio");
const QString kOttoCifre = QStringLiteral("Campo Errato! Dev'essere di 8 cifre");

QString testoDi(const xml::Node& contesto, const QString& xpath) {
    const xml::Node n = contesto.selectSingleNode(xpath);
    return n.isNull() ? QString() : n.text();
}
bool ha(const xml::Node& contesto, const QString& xpath) { return !contesto.selectSingleNode(xpath).isNull(); }

// A mandatory code of at least 8 characters: "" when right, else the text.
QString obbligatorioOtto(const QString& codice) {
    if (Stringa::StringaVuota(vb::Variant(codice))) return kObbligatorio;
    if (codice.size() < 8) return kOttoCifre;
    return QString();
}

// The code by the declaration kind of field 90 (or 60).
QString perTipo(const QString& tipo, const QString& codice) {
    const bool vuoto = Stringa::StringaVuota(vb::Variant(codice));
    if (tipo == QLatin1String("1")) return vuoto || codice.size() >= 8 ? QString() : kOttoCifre;
    if (tipo == QLatin1String("2") || tipo == QLatin1String("3")) return vuoto ? QString() : kVietato;
    if (tipo == QLatin1String("4")) return obbligatorioOtto(codice);
    return QString();
}

void marcaINPS(xml::Node elemento, const QString& codice) {
    elemento.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
    elemento.setAttribute(QStringLiteral("errore"), codice);
    EspressioniControllo::PropagaEsito(elemento, newZelvoDll3::ERRORI);
}

bool senzaErrati(const xml::Node& n) { return n.selectSingleNode(QStringLiteral("*[@valido='0']")).isNull(); }

// The verdict on one code element: a wrong one is marked, a right one (and
// its panel and form, when nothing else in them is wrong) made valid.
bool esitoCodice(xml::Node elemento, const QString& errato) {
    bool giusto = errato.isEmpty();
    if (!giusto) {
        const QString codice = errato == kVietato ? QStringLiteral("V")
                               : errato == kObbligatorio ? QStringLiteral("O")
                                                         : QStringLiteral("P5");
        elemento.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
        elemento.setAttribute(QStringLiteral("errore"), codice);
        elemento.setAttribute(QStringLiteral("dipendenza"), errato);
        EspressioniControllo::PropagaEsito(elemento, newZelvoDll3::ERRORI);
    } else if (senzaErrati(elemento)) {
        elemento.setAttribute(QStringLiteral("valido"), QStringLiteral("1"));
    }
    xml::Node n = elemento.parentNode();
    for (int i = 0; i < 2 && !n.isNull() && n.nodeType() == xml::NODE_ELEMENT; ++i, n = n.parentNode())
        if (senzaErrati(n) && !n.getAttribute(QStringLiteral("valido")).isNull())
            n.setAttribute(QStringLiteral("valido"), QStringLiteral("1"));
    return giusto;
}

// Removes the field from its panel; the panel then stands for it.
xml::Node togliCampo(xml::Node riquadro, const QString& z) {
    xml::Node campo = riquadro.selectSingleNode(QStringLiteral("campo[@z='") + z + QStringLiteral("']"));
    if (!campo.isNull()) riquadro.removeChild(campo);
    return riquadro;
}

const QString kPreposto = QStringLiteral("occorrenza/campo[@nome='qualifica_preposto' and text()='S']");
const QString kOccorrenzaPreposto = QStringLiteral("occorrenza[descendant::campo[@nome='qualifica_preposto' and text()='S']]");
const QString kEvento = QStringLiteral(
    "occorrenza[descendant::campo[@nome='qualifica_preposto' and text()='S']]/campo[@nome='tipo_evento' and (text()='I' or "
    "text()='M')]");

int quanti(const xml::Node& riquadro, const QString& xpath) { return static_cast<int>(riquadro.selectNodes(xpath).size()); }

// The qualifier of the occurrence that holds n (n itself being an occurrence or one of its fields).
xml::Node qualificatore(const xml::Node& occorrenza) {
    return occorrenza.selectSingleNode(QStringLiteral("campo[@nome='qualifica_preposto']"));
}
void marcaQualificatore(const xml::Node& occorrenza, const QString& codice) {
    const xml::Node q = qualificatore(occorrenza);
    if (!q.isNull()) marcaINPS(q, codice);
}

}  // namespace

bool ControlloCodiceAziendaINPS(xml::Document& documento) {
    bool risultato = true;
    // The codes of panel 33 of P and I2, then those of panel 31 of I1 and P,
    // each in document order, taken by one query of the report (the first
    // loop removes no field of a panel 31).
    xml::NodeList codici33, codici31;
    for (const xml::Node& elemento : documento.selectNodes(QStringLiteral(
             "pratica/modulo[@codice='P' or @codice='3' or @codice='1']/riquadro[@y='33' or @y='31']/campo[@nome='ac_codaziendainps']"))) {
        const xml::Node riquadro = elemento.parentNode();
        const QString modulo = riquadro.parentNode().getAttribute(QStringLiteral("codice"));
        if (riquadro.getAttribute(QStringLiteral("y")) == QLatin1String("33")) {
            if (modulo != QLatin1String("1")) codici33.append(elemento);
        } else if (modulo != QLatin1String("3")) {
            codici31.append(elemento);
        }
    }
    for (xml::Node elemento : codici33) {
        xml::Node riquadro = elemento.parentNode();
        const bool ha30 = ha(riquadro, QStringLiteral("campo[@z='30']"));
        const bool ha70 = ha(riquadro, QStringLiteral("campo[@z='70']"));
        const bool ha80 = ha(riquadro, QStringLiteral("campo[@z='80']"));
        const QString tipo = testoDi(riquadro, QStringLiteral("campo[@z='90']"));
        const QString codice = testoDi(riquadro, QStringLiteral("campo[@z='10']"));
        QString errato;
        if (ha70) {
            if (Stringa::StringaVuota(vb::Variant(codice)))
                elemento = togliCampo(riquadro, QStringLiteral("10"));
            else
                errato = QStringLiteral("Operazione Iscrizione");
        } else if (ha30) {
            errato = obbligatorioOtto(codice);
        } else if (ha80) {
            errato = perTipo(tipo, codice);
        } else {
            errato = obbligatorioOtto(codice);
        }
        if (!esitoCodice(elemento, errato)) risultato = false;
    }
    for (xml::Node elemento : codici31) {
        xml::Node riquadro = elemento.parentNode();
        const bool ha30 = ha(riquadro, QStringLiteral("campo[@z='30']"));
        const bool ha50 = ha(riquadro, QStringLiteral("campo[@z='50']"));
        const QString tipo = testoDi(riquadro, QStringLiteral("campo[@z='60']"));
        const QString codice = testoDi(riquadro, QStringLiteral("campo[@z='80']"));
        QString errato;
        if (ha30) {
            if (Stringa::StringaVuota(vb::Variant(codice)))
                elemento = togliCampo(riquadro, QStringLiteral("80"));
            else
                errato = kVietato;
        } else if (ha50) {
            errato = perTipo(tipo, codice);
        }
        if (!esitoCodice(elemento, errato)) risultato = false;
    }
    return risultato;
}

bool ControlloDichiarazioniPreposto(xml::Document& documento) {
    bool marcato = false;
    // The panels 31 of forms 1 and P, 33 of P and 33 of I2, taken by one
    // query of the report (nothing below adds or removes a panel or a field,
    // nor changes a name): the selections below are their children, in
    // document order as the panels do not nest.
    xml::NodeList p31, p33;
    xml::Node i2;
    for (const xml::Node& riquadro : documento.selectNodes(
             QStringLiteral("pratica/modulo[@codice='1' or @codice='P' or @codice='3']/riquadro[@y='31' or @y='33']"))) {
        const QString modulo = riquadro.parentNode().getAttribute(QStringLiteral("codice"));
        if (riquadro.getAttribute(QStringLiteral("y")) == QLatin1String("31")) {
            if (modulo != QLatin1String("3")) p31.append(riquadro);
        } else if (modulo == QLatin1String("P")) {
            p33.append(riquadro);
        } else if (modulo == QLatin1String("3") && i2.isNull()) {
            i2 = riquadro;
        }
    }
    auto campi = [](const xml::NodeList& riquadri, const QString& nome) {
        xml::NodeList scelti;
        const QString xpath = QStringLiteral("campo[@nome='") + nome + QStringLiteral("']");
        for (const xml::Node& r : riquadri) scelti.append(r.selectNodes(xpath));
        return scelti;
    };

    // Registration declared in panel 31 while a person in charge is listed.
    const xml::NodeList iscrizioni31 = campi(p31, QStringLiteral("ac_dichiarazioneiscrizione"));
    for (const xml::Node& e : iscrizioni31)
        if (quanti(e.parentNode(), kPreposto) > 0) {
            marcaINPS(e, QStringLiteral("P1"));
            marcato = true;
        }
    for (const xml::Node& e : iscrizioni31)
        for (const xml::Node& campo : e.parentNode().selectNodes(kPreposto)) marcaQualificatore(campo.parentNode(), QStringLiteral("P1"));

    // Registration declared in panel 33 with events of persons in charge.
    const xml::NodeList iscrizioni33 = campi(p33, QStringLiteral("ac_dichiarazioneiscrizione"));
    for (const xml::Node& e : iscrizioni33)
        if (quanti(e.parentNode(), kEvento) > 0) {
            marcaINPS(e, QStringLiteral("P1"));
            marcato = true;
        }
    for (const xml::Node& e : iscrizioni33)
        for (const xml::Node& campo : e.parentNode().selectNodes(kEvento)) marcaQualificatore(campo.parentNode(), QStringLiteral("P1"));

    // No registration declared in panel 31 with more than one person in charge.
    for (const xml::Node& e : campi(p31, QStringLiteral("ac_dichiarazionenoniscrizione")))
        if (quanti(e.parentNode(), kPreposto) > 1) {
            marcaINPS(e, QStringLiteral("P4"));
            marcato = true;
        }

    // More than one person in charge in panel 31.
    for (const xml::Node& riquadro : p31) {
        const xml::NodeList occorrenze = riquadro.selectNodes(kOccorrenzaPreposto);
        if (occorrenze.size() <= 1) continue;
        for (const xml::Node& o : occorrenze) marcaQualificatore(o, QStringLiteral("P2"));
        marcato = true;
    }

    // Panel 33 of INT P: the declarations and the panel itself against more than one event.
    for (const xml::NodeList& elementi : {campi(p33, QStringLiteral("ac_dichiarazionenoniscrizione")),
                                          campi(p33, QStringLiteral("ac_dichiarazionecancellazione")), p33}) {
        auto suoRiquadro = [](const xml::Node& e) {
            return e.nodeName() == QLatin1String("riquadro") ? e : e.parentNode();
        };
        for (const xml::Node& e : elementi)
            if (quanti(suoRiquadro(e), kEvento) > 1) {
                marcaINPS(e, QStringLiteral("P4"));
                marcato = true;
            }
        for (const xml::Node& e : elementi) {
            const xml::Node riquadro = suoRiquadro(e);
            if (quanti(riquadro, kEvento) <= 1) continue;
            for (const xml::Node& o : riquadro.selectNodes(kOccorrenzaPreposto)) {
                const QString evento = testoDi(o, QStringLiteral("campo[@nome='tipo_evento']"));
                if (evento == QLatin1String("M") || evento == QLatin1String("I")) marcaQualificatore(o, QStringLiteral("P4"));
            }
        }
    }

    // Panel 33 of I2.
    if (!i2.isNull() && quanti(i2, kEvento) > 1) {
        for (const xml::Node& campo : i2.selectNodes(kEvento)) marcaQualificatore(campo.parentNode(), QStringLiteral("P4"));
        marcato = true;
    }
    return !marcato;
}

bool ControlloConferimenti(xml::Document& documento) {
    const xml::NodeList conferimenti = documento.selectNodes(QStringLiteral(
        "pratica/modulo[@codice='P']/riquadro[@y='6' or @y='26']/occorrenza[@tipo='conferimento' and "
        "campo[@nome='tipodiritto']='01' or (count(campo[@nome='inragionedinum']) = 0 and "
        "count(campo[@nome='inragionedidenom']) = 0) or (campo[@nome='inragionedinum']=campo[@nome='inragionedidenom'])]"));
    for (xml::Node occorrenza : conferimenti) {
        const QString diritto = testoDi(occorrenza, QStringLiteral("campo[@z='150']"));
        double differenza = vb::val(testoDi(occorrenza, QStringLiteral("campo[@z='130']")));
        if (differenza > 0 && ha(occorrenza, QStringLiteral("campo[@z='140']")))
            differenza -= vb::val(testoDi(occorrenza, QStringLiteral("campo[@z='140']")));
        const bool esente = diritto == QLatin1String("01") && differenza == 0;
        for (const char* z : {"170", "190", "200", "210"}) {
            xml::Node campo = occorrenza.selectSingleNode(QStringLiteral("campo[@z='") + QLatin1String(z) + QStringLiteral("']"));
            if (campo.isNull()) continue;
            if (!campo.text().isEmpty()) {
                campo.setAttribute(QStringLiteral("valido"), QStringLiteral("1"));
                campo.removeAttribute(QStringLiteral("errore"));
                campo.removeAttribute(QStringLiteral("dipendenza"));
            } else if (esente) {
                occorrenza.removeChild(campo);
            } else {
                newZelvoDll3::rapporto::marca(campo, QStringLiteral("C"), QStringLiteral("Tipo Diritto o In Ragione di"));
            }
        }
        occorrenza.setAttribute(QStringLiteral("valido"),
                                occorrenza.selectSingleNode(QStringLiteral("campo[@valido='0']")).isNull() ? QStringLiteral("1")
                                                                                                           : QStringLiteral("0"));
        xml::Node riquadro = occorrenza.parentNode();
        const bool riquadroValido = senzaErrati(riquadro);
        riquadro.setAttribute(QStringLiteral("valido"), riquadroValido ? QStringLiteral("1") : QStringLiteral("0"));
        xml::Node modulo = riquadro.parentNode();
        // A contribution left wrong makes its form wrong too, so that the
        // filing is not judged valid with a wrong field in its report.
        if (!modulo.getAttribute(QStringLiteral("valido")).isNull())
            modulo.setAttribute(QStringLiteral("valido"), senzaErrati(modulo) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return true;
}

}  // namespace ControlliIncrociati
