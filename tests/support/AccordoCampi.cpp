/*
 * Compares what a form window binds with what its field table declares and gathers each
 * disagreement as a line of text. scostamentiCampi cuts a copy of the table down to the panels
 * that apply to the window, wraps it in a Confronto and feeds that the form-row bindings, the grid
 * bindings and the caller's own lists. Then come the opposite checks, from the table's names to
 * the window and from the help anchors to the table's tabs. All of them append to the one list
 * scarti, so the gaps come out in that order, and risultatoAccordo turns the list into a test
 * result.
 */
#include "tests/support/AccordoCampi.h"

#include "platform/ui/Containers.h"

#include <QSet>

#include <algorithm>

#include <exception>
#include <sstream>

namespace testsupport {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Table and column names match whatever their case, while legame compares control names exactly.
bool uguali(const QString& a, const std::string& b) { return a.compare(q(b), Qt::CaseInsensitive) == 0; }

// The tabs of a schede= text, "SSTab1-5|SSTab2-1", as control name and tab.
std::vector<std::pair<QString, int>> schede(const std::string& testo) {
    // One group may carry several tabs after its name: "SSTab1-5-6|SSTab2-1" gives (SSTab1, 5),
    // (SSTab1, 6) and (SSTab2, 1). An empty text gives no pairs, and a tab that does not start
    // with a number makes std::stoi throw.
    std::vector<std::pair<QString, int>> out;
    std::stringstream gruppi(testo);
    for (std::string gruppo; std::getline(gruppi, gruppo, '|');) {
        std::stringstream parti(gruppo);
        std::string nome, n;
        std::getline(parti, nome, '-');
        while (std::getline(parti, n, '-')) out.emplace_back(q(nome), std::stoi(n));
    }
    return out;
}

// Holds the window, the panels and the finder by reference, so the objects passed to the
// constructor must outlive it.
class Confronto {
public:
    // A form with a rule set per kind is compared with the panels of the
    // window's kind.
    Confronto(const FormModulo& finestra, const campi::Modulo& tabella, const TrovaControllo& trova)
        : finestra_(finestra), riquadri_(campi::riquadriDelTipo(tabella, finestra.identita().tipoModulo)), trova_(trova) {}

    // One binding of a list of the window, whose controls belong to that panel.
    void legame(const InfoControl& b, int riquadro, const QStringList& chiavi, const QString& lista) {
        // Key columns are matched by column name alone, whatever their table.
        if (!b.controllo || chiavi.contains(b.nomeCampoRiferimento, Qt::CaseInsensitive)) return;
        const QString nome = b.controllo->displayName();
        const QString dato = b.nomeTabellaRiferimento + QLatin1Char('.') + b.nomeCampoRiferimento;
        const QString chi = lista + QStringLiteral(": ") + nome + QStringLiteral(" binds ") + dato;
        // The last field found under this control's name but with another table or column, and its
        // panel number. They serve for the message only when no field fits.
        const campi::Campo* altro = nullptr;
        int yAltro = 0;
        for (const campi::Riquadro& r : riquadri_)
            for (const campi::Campo& c : r.campi) {
                if (q(c.ctl) != nome) continue;
                // A mismatch does not end the search, because the same control name may stand
                // again further on with the right field.
                if (!uguali(b.nomeTabellaRiferimento, c.tabella) || !uguali(b.nomeCampoRiferimento, c.colonna)) {
                    altro = &c;
                    yAltro = r.y;
                    continue;
                }
                // The first entry with the right control, table and column settles the binding: at
                // most the panel is reported, and later entries are not looked at.
                if (r.y != riquadro)
                    scarti << chi + QStringLiteral(" in panel %1, but the table has it in panel %2 (field %2-%3)")
                                        .arg(riquadro)
                                        .arg(r.y)
                                        .arg(c.z);
                return;
            }
        // A second box that shows a field of its panel, kept in step with the
        // field's own box, is one of the panel's further controls.
        if (!altro)
            for (const campi::Riquadro& r : riquadri_) {
                if (r.y != riquadro ||
                    std::none_of(r.controlli.begin(), r.controlli.end(), [&](const std::string& n) { return q(n) == nome; }))
                    continue;
                // Being named among the further controls is not enough: the panel must also have a
                // field with its own control on the same table and column. Otherwise the binding
                // is still reported below.
                for (const campi::Campo& c : r.campi)
                    if (!c.ctl.empty() && uguali(b.nomeTabellaRiferimento, c.tabella) && uguali(b.nomeCampoRiferimento, c.colonna))
                        return;
            }
        // The two messages tell the cases apart: the table knows the control but for other data,
        // or it gives no field that control at all.
        if (altro)
            scarti << chi + QStringLiteral(", but the table gives %1 to %2.%3 (field %4-%5)")
                                .arg(nome, q(altro->tabella), q(altro->colonna))
                                .arg(yAltro)
                                .arg(altro->z);
        else
            scarti << chi + QStringLiteral(" in panel %1, but the table gives no field the control %2").arg(riquadro).arg(nome);
    }

    // Every control and tab the table names is on the window.
    void nomiDellaTabella() {
        for (const campi::Riquadro& r : riquadri_) {
            // Works on a copy, since the fields' own controls are added to it. A name in both
            // places is looked up twice and, if not found, listed twice.
            std::vector<std::string> nomi = r.controlli;
            for (const campi::Campo& c : r.campi)
                if (!c.ctl.empty()) nomi.push_back(c.ctl);
            for (const std::string& nome : nomi)
                if (!trova(q(nome)))
                    scarti << QStringLiteral("panel %1: the table names %2, which the window does not have")
                                  .arg(r.y)
                                  .arg(q(nome));
            for (const auto& [nome, n] : schede(r.schede)) {
                auto* s = dynamic_cast<ui::SSTab*>(trova(nome));
                // Tabs count from 0, so with six tabs 5 is the last one accepted. The cast also
                // gives null when the name finds nothing or finds a control of another type.
                if (!s || n >= s->tabs())
                    scarti << QStringLiteral("panel %1: tab %2-%3 of its schede= is not a tab of the window")
                                  .arg(r.y)
                                  .arg(nome)
                                  .arg(n);
            }
        }
    }

    // Every help anchor of the window is on a tab some panel is on.
    void ancore() {
        // Tabs are keyed as name and number, "SSTab1-5", the same form that is built for each
        // anchor below.
        QSet<QString> usate;
        for (const campi::Riquadro& r : riquadri_)
            for (const auto& [nome, n] : schede(r.schede)) usate.insert(nome + QLatin1Char('-') + QString::number(n));
        for (const AncoraAiuto& a : finestra_.ancoreAiuto()) {
            // An anchor without a tab control has no tab to check.
            if (!a.schede) continue;
            const QString scheda = a.schede->displayName() + QLatin1Char('-') + QString::number(a.scheda);
            if (!usate.contains(scheda))
                scarti << QStringLiteral("help anchor \"%1\" is on tab %2, which no panel's schede= uses").arg(a.ancora, scheda);
        }
    }

    QStringList scarti;

private:
    ui::Control* trova(const QString& nome) const { return trova_(nome); }

    const FormModulo& finestra_;
    const std::vector<campi::Riquadro>& riquadri_;
    const TrovaControllo& trova_;
};

}  // namespace

QStringList scostamentiCampi(const FormModulo& finestra, const campi::Modulo& tabella,
                             const std::vector<LegamiPropri>& propri, const TrovaControllo& trova) {
    // A table shared by windows of several kinds: the panels of other kinds
    // are not this window's. A caller's view of one kind (every panel of that
    // kind alone, as for a window serving several kinds) is taken whole.
    campi::Modulo delTipo = tabella;
    const int tipo = finestra.identita().tipoModulo;
    // With panels of kinds {3}, {3} the table is such a view and stays whole, even for a window of
    // kind 2. With {3}, {2} or {3}, {} it is not, and the filter below applies.
    const bool vistaDiUnTipo =
        !delTipo.riquadri.empty() && std::all_of(delTipo.riquadri.begin(), delTipo.riquadri.end(), [&](const campi::Riquadro& r) {
            return r.tipi.size() == 1 && r.tipi[0] == delTipo.riquadri.front().tipi[0];
        });
    if (!vistaDiUnTipo)
        std::erase_if(delTipo.riquadri, [tipo](const campi::Riquadro& r) {
            // For a window of kind 2 a panel with {1} goes, while {1, 2} and {} stay: an empty
            // list means every kind.
            return !r.tipi.empty() && std::find(r.tipi.begin(), r.tipi.end(), tipo) == r.tipi.end();
        });
    // Built only after the filtering, as it keeps a reference into what it is given and delTipo
    // must not change under it.
    Confronto c(finestra, delTipo, trova);
    const QString chiaveModulo = finestra.identita().campoChiave;
    // A form-row binding carries its panel number in coordY, whereas a grid's bindings take the
    // panel of the grid.
    for (const InfoControl& b : finestra.legamiModulo())
        c.legame(b, b.coordY, {chiaveModulo}, QStringLiteral("form row"));
    for (const PannelloGriglia& p : finestra.pannelliGriglia())
        for (const InfoControl& b : p.infoControl)
            c.legame(b, p.riquadro, {chiaveModulo, p.campoPadre, p.campoChiave},
                     QStringLiteral("grid of panel %1").arg(p.riquadro));
    for (const LegamiPropri& l : propri) {
        if (!l.legami) continue;
        for (const InfoControl& b : *l.legami)
            c.legame(b, l.riquadro, l.chiavi + QStringList{chiaveModulo}, QStringLiteral("list of panel %1").arg(l.riquadro));
    }
    c.nomiDellaTabella();
    c.ancore();
    return c.scarti;
}

::testing::AssertionResult risultatoAccordo(const FormModulo& finestra, const QString& guida, const QStringList& scarti) {
    if (scarti.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << finestra.name().toStdString() << " and " << guida.toStdString()
                                         << ".campi disagree:\n  " << scarti.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace testsupport
