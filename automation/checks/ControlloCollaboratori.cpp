// Check VE33: the holder and the list of collaborators of the INT P, I1 and
// I2 forms.

#include "automation/checks/ClasseControllo.h"
#include "automation/rules/Rapporto.h"

namespace newZelvoDll3 {

namespace {

const QString kTitolareInLista = QStringLiteral("Il Titolare non dev'essere inserito nella lista dei collaboratori.");
const QString kCodiciDuplicati = QStringLiteral("La lista dei collaboratori contiene dei Codici Fiscali duplicati.");

// Returns an empty text when the list is in order. Both sentences can appear together, separated
// by a space.
QString messaggioCollaboratori(const QString& titolare, const QStringList& lista) {
    QString messaggio;
    if (lista.contains(titolare)) messaggio = kTitolareInLista;
    for (int i = 0; i + 1 < lista.size(); ++i) {
        // Entries left blank are not duplicates of one another.
        if (lista.at(i).isEmpty()) continue;
        for (int j = i + 1; j < lista.size(); ++j) {
            if (lista.at(j) != lista.at(i)) continue;
            if (!messaggio.isEmpty()) messaggio += QLatin1Char(' ');
            messaggio += kCodiciDuplicati;
            // Each entry reports at most one later match. Three equal entries still give the
            // sentence twice, because the first matches the second and the second matches the
            // third.
            break;
        }
    }
    return messaggio;
}

}  // namespace

bool ClsContrVE33::Controlla() {
    bool esito = true;
    // Walks all the forms of the report and does not depend on the field the check was started
    // for.
    for (const xml::Node& modulo : rapporto::figli(rapporto::radice(rapporto_), "modulo")) {
        const QString codice = modulo.getAttribute(QStringLiteral("codice"));
        xml::Node titolareCampo;
        QString titolare;
        bool conTitolare = false;
        QString riquadro;
        if (codice == QLatin1String("P")) {
            titolareCampo = rapporto::campoNelModulo(modulo, QStringLiteral("1"), QStringLiteral("20"));
            riquadro = QStringLiteral("31");
            // The holder stands in panel 1 or, failing that, in panel 21. The panel with the
            // collaborators changes with it, from 31 to 33, so the two assignments must stay
            // together.
            if (titolareCampo.isNull()) {
                titolareCampo = rapporto::campoNelModulo(modulo, QStringLiteral("21"), QStringLiteral("20"));
                riquadro = QStringLiteral("33");
            }
        } else if (codice == QLatin1String("1")) {
            titolareCampo = rapporto::campoNelModulo(modulo, QStringLiteral("1"), QStringLiteral("10"));
            riquadro = QStringLiteral("31");
        } else if (codice == QLatin1String("3")) {
            titolareCampo = rapporto::campoNelModulo(modulo, QStringLiteral("1"), QStringLiteral("40"));
            riquadro = QStringLiteral("33");
            // Without a holder field, form 3 falls back on the tax code of the company data. If
            // that is empty too, the form is skipped.
            if (titolareCampo.isNull()) {
                titolare = pratica().GetDatiImpresa()->CodFiscal;
                conTitolare = !titolare.isEmpty();
            }
        } else {
            continue;
        }
        if (!titolareCampo.isNull()) {
            titolare = titolareCampo.text();
            conTitolare = true;
        }
        if (!conTitolare) continue;
        QStringList lista;
        for (const xml::Node& c : rapporto::campiNelModulo(modulo, riquadro, QStringLiteral("130"))) lista.append(c.text());
        if (lista.isEmpty()) continue;
        const QString messaggio = messaggioCollaboratori(titolare, lista);
        if (messaggio.isEmpty()) continue;
        // The message goes on every panel with that number, not on the single repeated field.
        for (xml::Node r : rapporto::riquadri(modulo, riquadro)) rapporto::marca(r, QStringLiteral("VE"), messaggio);
        // The loop variable is const, so the attribute is set through a copy of the node handle.
        xml::Node m = modulo;
        m.setAttribute(QStringLiteral("valido"), vb::Variant(false));
        // The loop goes on after a failure so that later forms are marked as well.
        esito = false;
    }
    return esito;
}

}  // namespace newZelvoDll3
