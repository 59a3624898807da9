/*
 * Rewrites a few controls of the calling form, picked by comparing the form's name with fixed
 * strings, letter case included. The two public functions, one for a person and one for a company,
 * hold the choice by form; the helpers above them look up one control by its string name and
 * change its caption or its italics. A lookup that fails ends that single write, and the writes
 * after it still run. No state is kept between calls.
 */
#include "desktop/registry/ConsegnaChiamante.h"

#include "platform/ui/Buttons.h"
#include "platform/vb/Errore.h"

namespace registro {

namespace {

// Turns the vb::Errore of a failed lookup into nullptr, so the callers need one null test; other
// exception types pass through.
ui::Control* controlloChiamante(ui::Form& f, const QString& nome) {
    try {
        return f.control(nome);
    } catch (const vb::Errore&) {
        return nullptr;
    }
}

void senzaCorsivo(ui::Form& f, const QString& nome) {
    if (ui::Control* c = controlloChiamante(f, nome)) c->setFontItalic(false);
}

// The dynamic_cast gives nullptr both for a missing control and for one that is not a
// CommandButton, so either case leaves the form untouched.
void didascalia(ui::Form& f, const QString& nome, const QString& testo) {
    if (auto* b = dynamic_cast<ui::CommandButton*>(controlloChiamante(f, nome))) b->setCaption(testo);
}

// The caption of the holder dialog's registry button follows its choice
// between person and company.
void pulsanteTitolare(ui::Form& f) {
    // A missing OptPersona(0) counts as not chosen, and the button then gets the company caption.
    auto* persona = dynamic_cast<ui::OptionButton*>(controlloChiamante(f, QStringLiteral("OptPersona(0)")));
    didascalia(f, QStringLiteral("cmdNuova"),
               persona && persona->value() ? QStringLiteral("&Anagrafica persone") : QStringLiteral("&Anagrafica imprese"));
}

}  // namespace

void consegnaPersona(ui::Form& f) {
    const QString nome = f.name();
    if (nome == QLatin1String("frm_17_InserisciTitolare")) {
        pulsanteTitolare(f);
    } else if (nome == QLatin1String("frm_36_ModuloI1")) {
        didascalia(f, QStringLiteral("cmdAggPersona"), QStringLiteral("Anagrafica &Persone"));
    } else if (nome == QLatin1String("frm_13_ModuloIntP_nomina") || nome == QLatin1String("frm_13_ModuloIntP")) {
        // The txt indices belong to the window: a person's two boxes are 8 and 9 here but 1 and 2
        // in the "modifica" window.
        senzaCorsivo(f, QStringLiteral("txt(8)"));
        senzaCorsivo(f, QStringLiteral("txt(9)"));
    } else if (nome == QLatin1String("frm_13_ModuloIntP_modifica")) {
        senzaCorsivo(f, QStringLiteral("txt(1)"));
        senzaCorsivo(f, QStringLiteral("txt(2)"));
    }
}

void consegnaImpresa(ui::Form& f) {
    const QString nome = f.name();
    if (nome == QLatin1String("frm_17_InserisciTitolare")) {
        senzaCorsivo(f, QStringLiteral("TxtDenom"));
        pulsanteTitolare(f);
    } else if (nome == QLatin1String("frm_11_ModuloS1")) {
        didascalia(f, QStringLiteral("cmdModificaimpresa"), QStringLiteral("&Anagrafica Imprese"));
    } else if (nome == QLatin1String("frm_36_ModuloI1")) {
        didascalia(f, QStringLiteral("CmdaggDitta"), QStringLiteral("Anagrafica &Imprese"));
    } else if (nome == QLatin1String("frm_13_ModuloIntP_nomina") || nome == QLatin1String("frm_13_ModuloIntP_modifica")) {
        senzaCorsivo(f, QStringLiteral("txt(3)"));
        senzaCorsivo(f, QStringLiteral("txt(4)"));
    } else if (nome == QLatin1String("frm_13_ModuloIntP")) {
        senzaCorsivo(f, QStringLiteral("txt(5)"));
        senzaCorsivo(f, QStringLiteral("txt(6)"));
    } else if (nome == QLatin1String("frm_4_GruppoModelliPratiche")) {
        didascalia(f, QStringLiteral("Cmd(0)"), QStringLiteral("Anagrafica &Imprese"));
    }
}

}  // namespace registro
