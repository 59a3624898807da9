#include "desktop/forms/s5/PagineS5.h"

#include "core/common/Stringa.h"
#include "core/common/commonControlloInput.h"
#include "platform/vb/Variant.h"

#include <QHBoxLayout>
#include <QScrollArea>

namespace pagineS5 {

QVBoxLayout* pagina(ui::SSTab& schede, int scheda) {
    QWidget* p = schede.page(scheda);
    auto* fuori = new QVBoxLayout(p);
    fuori->setContentsMargins(0, 0, 0, 0);
    auto* scorre = new QScrollArea(p);
    scorre->setWidgetResizable(true);
    scorre->setFrameShape(QFrame::NoFrame);
    auto* contenuto = new QWidget(scorre);
    scorre->setWidget(contenuto);
    fuori->addWidget(scorre);
    // The panels keep their own height; the room left over stays under them.
    auto* esterna = new QVBoxLayout(contenuto);
    auto* colonna = new QVBoxLayout;
    esterna->addLayout(colonna);
    esterna->addStretch(1);
    return colonna;
}

Righe::Righe(QWidget* contenitore) : griglia_(new QGridLayout(contenitore)) {
    griglia_->setColumnStretch(1, 1);
    griglia_->setColumnStretch(2, 1);
    griglia_->setColumnStretch(3, 1);
}

Righe& Righe::riga(const QString& didascalia, std::initializer_list<QWidget*> controlli) {
    QWidget* dentro = griglia_->parentWidget();
    if (!didascalia.isEmpty()) {
        auto* l = new ui::Label(dentro, didascalia);
        l->setWordWrap(true);
        griglia_->addWidget(l, riga_, 0);
    }
    int colonna = 1;
    const int n = static_cast<int>(controlli.size());
    for (QWidget* w : controlli) {
        const bool ultimo = colonna == n;
        griglia_->addWidget(w, riga_, colonna, 1, ultimo ? -1 : 1);
        ++colonna;
    }
    ++riga_;
    return *this;
}

Righe& Righe::intera(QWidget* w) {
    griglia_->addWidget(w, riga_++, 0, 1, 4);
    return *this;
}

ui::TextBox* casellaCodice(QWidget* genitore, int caratteri) {
    auto* t = new ui::TextBox(genitore);
    t->setFixedWidth(30 + 10 * caratteri);
    return t;
}

ui::ComboBox* comboCodice(QWidget* genitore) {
    auto* c = new ui::ComboBox(genitore, ui::vbComboDropDownList);
    c->setMinimumWidth(240);
    return c;
}

ui::TextBox* casellaData(QWidget* genitore) {
    auto* t = new ui::TextBox(genitore);
    t->setMaxLength(10);
    t->setFixedWidth(100);
    return t;
}

QWidget* striscia(QWidget* genitore, std::initializer_list<QWidget*> controlli, bool gruppo) {
    QWidget* s = gruppo ? static_cast<QWidget*>(new ui::PictureBox(genitore)) : new QWidget(genitore);
    auto* h = new QHBoxLayout(s);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : controlli) {
        w->setParent(s);
        h->addWidget(w);
    }
    h->addStretch(1);
    return s;
}

Righe righeEstremi(QWidget* riquadro, ui::TextBox* sigla, ui::TextBox* rea, ui::TextBox* sede, ui::ComboBox* sedi,
                   ui::TextBox* matricola) {
    sigla->setFixedWidth(50);
    rea->setFixedWidth(90);
    matricola->setFixedWidth(120);
    Righe r(riquadro);
    r.riga(QStringLiteral("Posizione Sigla Prv"), {sigla, new ui::Label(riquadro, QStringLiteral("REA nr.")), rea})
        .riga(QStringLiteral("Sede competenza INPS"), {sede, sedi})
        .riga(QStringLiteral("Matricola INPS Dipendenti"), {matricola});
    return r;
}

Righe righeCancellazioneAgricola(QWidget* riquadro, ui::TextBox* data, std::initializer_list<QWidget*> motivi,
                                 ui::TextBox* causale, ui::ComboBox* causali) {
    Righe r(riquadro);
    r.riga(QStringLiteral("Data di cessazione"), {data})
        .riga(QStringLiteral("Motivo della richiesta:"), {striscia(riquadro, motivi)})
        .riga(QStringLiteral("Causale cessazione:"), {causale, causali});
    return r;
}

bool matricolaINPSRifiutata(const ui::TextBox& matricola) {
    if (Stringa::StringaVuota(vb::Variant(matricola.text()))) return false;
    if (commonControlloInput::VerificaMatricolaINPS(matricola.text())) return false;
    ui::msgBox(QStringLiteral("Codice Matricola INPS non corretto."), ui::vbExclamation,
               QStringLiteral("Controllo matricola INPS"));
    return true;
}

void pulisciDescrizioni(ui::ControlArray<ui::TextBox>& caselle, std::initializer_list<int> indici) {
    for (int i : indici) {
        ui::TextBox& t = caselle(i);
        if (t.text().isEmpty()) continue;
        QString messaggio;
        t.setText(commonControlloInput::trasformaTesto(t.text(), messaggio, false));
    }
}

}  // namespace pagineS5
