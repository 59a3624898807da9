/*
 * Builds the identity record and the layout pieces that the three S5 windows have in common, as
 * free functions that keep no state. A window takes the identity of its kind, gets a column for
 * each tab and arranges boxes it has already created through the row builders. Those return the
 * page by value, so the caller can go on adding rows to it, the clearing button's among them.
 */
#include "desktop/forms/s5/PagineS5.h"

#include "core/common/Stringa.h"
#include "core/common/commonControlloInput.h"
#include "platform/vb/Variant.h"

namespace pagineS5 {

using impaginazione::Pagina;

// Anything but 1 and 2 gets the cessation caption, while the clearing flag below asks for exactly
// 3, so callers pass 1, 2 or 3.
FormModulo::Identita identita(int tipo) {
    FormModulo::Identita i;
    switch (tipo) {
    case 1: i.didascalia = QStringLiteral("(32 I) Registro della Imprese - Modulo S5 - INIZIO ATTIVITÀ"); break;
    case 2: i.didascalia = QStringLiteral("(32 M) Registro delle Imprese - Modulo S5 - MODIFICA ATTIVITÀ"); break;
    default: i.didascalia = QStringLiteral("(32 C) Registro della Imprese - Modulo S5 - CESSAZIONE ATTIVITÀ"); break;
    }
    i.codiceModulo = QStringLiteral("C");
    i.tipoModulo = tipo;
    i.tabella = QStringLiteral("MODULO_S5");
    i.campoChiave = QStringLiteral("IDMODULO_S5");
    i.paginaAiuto = QStringLiteral("MODULO-S5.htm");
    i.origineNote = QStringLiteral("S5");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    i.svuotaAzzeraSempre = tipo == 3;
    i.iconaDataErrata = ui::vbOKOnly;
    // The cessation has no grids, so its deletion settings stay as Identita initialises them.
    if (tipo == 1 || tipo == 2) {
        i.ricaricaAzzeraCancellazioni = tipo == 1;
        i.cancellazioni = tipo == 1 ? FormModulo::OrdineCancellazioni::dopoLaRiga
                                    : FormModulo::OrdineCancellazioni::primaDellaRiga;
    }
    return i;
}

// The caller gets the inner column: the stretch is already the last item of the outer one, so
// panels added later still land above it.
QVBoxLayout* pagina(ui::SSTab& schede, int scheda) {
    QVBoxLayout* esterna = impaginazione::colonna(impaginazione::paginaScorrevole(schede, scheda));
    auto* colonna = new QVBoxLayout;
    esterna->addLayout(colonna);
    esterna->addStretch(1);
    return colonna;
}

ui::TextBox* casellaData(QWidget* genitore) {
    auto* t = impaginazione::nuovaCasella(genitore, QString(), 10);
    t->setFixedWidth(100);
    return t;
}

void svuota(Pagina& righe, ui::CommandButton* pulsante) { righe.intera(impaginazione::fila({}, {pulsante})); }

Pagina righeEstremi(QWidget* riquadro, ui::TextBox* sigla, ui::TextBox* rea, ui::TextBox* sede, ui::ComboBox* sedi,
                    ui::TextBox* matricola) {
    sigla->setFixedWidth(50);
    rea->setFixedWidth(90);
    matricola->setFixedWidth(120);
    Pagina r(riquadro);
    r.riga(QStringLiteral("Posizione Sigla Prv"), {sigla, new ui::Label(riquadro, QStringLiteral("REA nr.")), rea})
        .riga(QStringLiteral("Sede competenza INPS"), {sede, sedi})
        .riga(QStringLiteral("Matricola INPS Dipendenti"), {matricola});
    return r;
}

Pagina righeCancellazioneAgricola(QWidget* riquadro, ui::TextBox* data, std::initializer_list<ui::OptionButton*> motivi,
                                  ui::TextBox* causale, ui::ComboBox* causali) {
    Pagina r(riquadro);
    r.riga(QStringLiteral("Data di cessazione"), {data})
        .riga(QStringLiteral("Motivo della richiesta:"), {impaginazione::rigaOpzioni(riquadro, motivi)})
        .riga(QStringLiteral("Causale cessazione:"), {causale, causali});
    return r;
}

// The empty test comes first, so the verifier is asked only about a number actually typed. True
// means refused, after the message has been shown.
bool matricolaINPSRifiutata(const ui::TextBox& matricola) {
    if (Stringa::StringaVuota(vb::Variant(matricola.text()))) return false;
    if (commonControlloInput::VerificaMatricolaINPS(matricola.text())) return false;
    ui::msgBox(QStringLiteral("Codice Matricola INPS non corretto."), ui::vbExclamation,
               QStringLiteral("Controllo matricola INPS"));
    return true;
}

}  // namespace pagineS5
