// The address normalisation rule: brings the state field of an address up to
// date through the address library and turns the state into an outcome.

#include "automation/rules/Rapporto.h"
#include "automation/rules/Scripting.h"
#include "core/common/commonNormalizzazione.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {

// One part of the address: "=" and a literal, or the number of a field among
// the children of the element that holds the state field.
QString parteIndirizzo(const xml::Node& contenitore, const QString& parametro) {
    // "=12" gives "12" without looking at any field, and "=" alone gives an empty part.
    if (parametro.startsWith(QLatin1Char('='))) return parametro.mid(1);
    for (const xml::Node& c : rapporto::figli(contenitore, "campo"))
        if (c.getAttribute(QStringLiteral("z")) == parametro) return c.text();
    // A number that matches no field gives an empty part, not an error.
    return QString();
}

}  // namespace

// The work has two steps. While the state is empty or "0", the address is passed to the library
// and the new state is written into the field; then the field's text is turned into an outcome. A
// state such as "1" or "2" skips the first step, so the address is not checked again.
EsitoPtr Scripting::Vavavuzidadevev(const QString& zStato, const QString& zProvincia, const QString& zComune,
                                    const QString& zFrazione, const QString& zIndirizzo, const QString& zCivico,
                                    const QString& zCap, xml::Node xmlCampo) {
    const QString stato = xmlCampo.text();
    if (stato == QLatin1String("0") || stato.isEmpty()) {
        com::ObjectPtr indirizzo = commonNormalizzazione::CreaNormalizzatore();
        if (!indirizzo) {
            // Without the library the state becomes "0", so the second step reports the address as
            // still to be normalised.
            xmlCampo.setText(QStringLiteral("0"));
        } else {
            const xml::Node contenitore = xmlCampo.parentNode();
            if (!contenitore.isNull()) {
                QString parti[7];
                // The order matters twice: it is the argument order of Init, and positions 1 and 2
                // must stay province and municipality for the lookup below.
                const QString* parametri[7] = {&zStato, &zProvincia, &zComune, &zFrazione, &zIndirizzo, &zCivico, &zCap};
                for (int i = 0; i < 7; ++i) parti[i] = parteIndirizzo(contenitore, *parametri[i]);
                // The database comes from the DatabaseValidazione property, which must be set
                // before an address is normalised. A stored state such as "1" never gets here.
                if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
                auto rs = db_->openRecordset(
                    QStringLiteral("SELECT PRV_A, COM_A FROM Trascod_Lookup WHERE PRV_DA = ? AND COM_DA = ?"),
                    dao::Params{vb::Variant(parti[1]), vb::Variant(parti[2])}, dao::dbOpenSnapshot);
                // A matching row replaces province and municipality together; without one, the
                // values read from the address stay as they are.
                if (!rs->eof()) {
                    parti[1] = rs->value(QStringLiteral("PRV_A")).toText();
                    parti[2] = rs->value(QStringLiteral("COM_A")).toText();
                }
                rs->close();
                indirizzo->call(QStringLiteral("Init"),
                                {vb::Variant(parti[0]), vb::Variant(parti[1]), vb::Variant(parti[2]), vb::Variant(parti[3]),
                                 vb::Variant(parti[4]), vb::Variant(parti[5]), vb::Variant(parti[6])});
                // The steps depend on each other: Init supplies the seven parts, Verifica works on
                // them, and only then is the state read.
                indirizzo->call(QStringLiteral("Verifica"));
                xmlCampo.setText(QString::number(indirizzo->get(QStringLiteral("StatoVavavuzidadevev")).toLong()));
            }
        }
    }

    auto esito = std::make_shared<EsitoValidazione>();
    QString messaggio;
    // The state is read back from the field, so a stored state and one just computed follow the
    // same path.
    const QString finale = xmlCampo.text();
    if (finale == QLatin1String("0")) {
        esito->setEsito(ERRORI);
        messaggio = QStringLiteral("L'indirizzo deve essere normalizzato");
    } else if (finale == QLatin1String("1") || finale == QLatin1String("3")) {
        esito->setEsito(OK);
    } else if (finale == QLatin1String("2")) {
        esito->setEsito(AVVISI);
        messaggio = QStringLiteral("L'indirizzo potrebbe non essere normale");
    }
    if (!messaggio.isEmpty()) {
        // The outcome's own number goes into "valido", which keeps the warning for state "2"
        // distinct from the error for state "0".
        xmlCampo.setAttribute(QStringLiteral("valido"), QString::number(esito->Esito()));
        xmlCampo.setAttribute(QStringLiteral("errore"), QStringLiteral("VE"));
        xmlCampo.setAttribute(QStringLiteral("dipendenza"), messaggio);
    }
    return esito;
}

}  // namespace newZelvoDll3
