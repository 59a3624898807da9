/*
 * Runs a validation inside a modal window that exists only for the length of one OpenForm call.
 * OpenForm loads the filing and copies the caller's flags into the window; showing it fires
 * Form_Activate, which does the work once and closes the window. The result travels back through
 * praticaValida_, while the validation reaches the bar and label through the shared pointer
 * stato().barraFinestra, set only around PraticaValida.
 */
#include "desktop/validation/Frm_200_Controlli.h"

#include "core/common/Globali.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MsgBox.h"

#include <QVBoxLayout>

Frm_200_Controlli::Frm_200_Controlli() : ui::Form(QStringLiteral("Frm_200_Controlli")) {
    setCaption(QStringLiteral("Validazione della pratica"));
    auto* lay = new QVBoxLayout(body());
    progressBar = new ui::ProgressBar(body());
    progressBar->setName(QStringLiteral("progressBar"));
    lblProgresso = new ui::Label(body());
    lblProgresso->setName(QStringLiteral("lblProgresso"));
    lblProgresso->setAlignment(Qt::AlignCenter);
    lay->addWidget(progressBar);
    lay->addWidget(lblProgresso);
    resize(420, 90);
    barra_ = {progressBar, lblProgresso};
    onActivate = [this] { Form_Activate(); };
}

Frm_200_Controlli::~Frm_200_Controlli() {
    // barra_ dies with the window, so the shared pointer must not outlive it; a pointer set by
    // another window is left alone.
    if (Validazione::stato().barraFinestra == &barra_) Validazione::stato().barraFinestra = nullptr;
}

void Frm_200_Controlli::OpenForm(long IDPratica, const QString& CodiceZelvo, bool interattivo, bool procedi,
                                 bool& praticaValida) {
    Frm_200_Controlli finestra;
    finestra.interattivo_ = interattivo;
    finestra.procedi_ = procedi;
    finestra.praticaValida_ = praticaValida;
    finestra.pratica_ = std::make_shared<newZelvoDll3::Pratica>();
    finestra.pratica_->Init(globali().dbZelvo, vb::Variant(IDPratica));
    finestra.setCaption(QStringLiteral("Controllo della pratica ") + CodiceZelvo);
    finestra.show(ui::vbModal);
    // A dialog service that does not show the window still gets the validation.
    if (!finestra.eseguita_) finestra.Form_Activate();
    praticaValida = finestra.praticaValida_;
}

void Frm_200_Controlli::Form_Activate() {
    // eseguita_ is raised before the work starts, so a further activation, for example after a
    // message box closes, does not start a second validation.
    if (eseguita_ || !pratica_) return;
    eseguita_ = true;
    repaint();
    try {
        const QString base = pratica_->ModBase();
        if (base != QLatin1String("D6") && base != QLatin1String("D0") && pratica_->HasOldSpefication()) {
            ui::msgBox(QStringLiteral("La pratica è con specifiche vecchie e quindi non validabile!"), ui::vbInformation);
        } else {
            // Read before praticaValida_ is overwritten below: procedi true with an incoming
            // praticaValida of false gives false.
            bool procedi = procedi_ && praticaValida_;
            Validazione::stato().barraFinestra = &barra_;
            praticaValida_ = Validazione::PraticaValida(pratica_, interattivo_, procedi, true);
            Validazione::stato().barraFinestra = nullptr;
        }
    } catch (const std::exception& e) {
        // A filing whose specification cannot be read is not validated.
        Validazione::stato().barraFinestra = nullptr;
        Validazione::mostraErrore(QStringLiteral("Form_Activate"), e, true);
    }
    pratica_.reset();
    unload();
}
