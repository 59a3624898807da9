#include "desktop/filing/FabbricaFinestre.h"

#include "desktop/forms/rp_xx/FinestreRpXx.h"
#include "desktop/forms/s1/FinestreS1.h"

namespace FabbricaFinestre {

namespace {

struct VoceFinestra {
    const char* nome;
    ApriFinestra apri;
};

// Every form window of the catalogue, with its opener once it is built.
const std::vector<VoceFinestra>& finestre() {
    static const std::vector<VoceFinestra> tabella = {
        {"frm_11_ModuloS1", mostra(&FinestreS1::crea_frm_11_ModuloS1)},
        {"Frm_12_ModuloS2", {}},
        {"frm_30_ModuloS3", {}},
        {"frm_14_ModuloINTS", {}},
        {"frm_36_ModuloI1", {}},
        {"frm_37_ModuloI2", {}},
        {"Frm_34_ModuloAA", {}},
        {"Frm_38_ModuloTA", {}},
        {"frm_10_ModuloB", {}},
        {"frm_40_ModuloCF", {}},
        {"frm_41_ModuloIVA", {}},
        {"frm_50_ModuloXX", mostra(&FinestreRpXx::crea_frm_50_ModuloXX)},
        {"frm_60_Riepilogo", mostra(&FinestreRpXx::crea_frm_60_Riepilogo)},
        {"frm_13_ModuloIntP", {}},
        {"Frm_32_ModuloS5_iniz", {}},
        {"Frm_32_ModuloS5_modi", {}},
        {"Frm_32_ModuloS5_cess", {}},
        {"frm_33_ModuloUL_Iscrizione", {}},
        {"frm_33_ModuloUL_Modifica", {}},
        {"frm_33_ModuloUL_Cessazione", {}},
        {"Frm_35_ModuloR_InizioAtt", {}},
        {"Frm_35_ModuloR_ModAtt", {}},
        {"Frm_35_ModuloR_CessAtt", {}},
        {"frm_13_ModuloIntP_nomina", {}},
        {"frm_13_ModuloIntP_modifica", {}},
    };
    return tabella;
}

// The windows of the forms that have kinds ("frm_150_Richiesta" in the
// catalogue): model name, kind, window.
struct VoceTipo {
    const char* modello;
    int tipo;
    const char* finestra;
};
const VoceTipo kPerTipo[] = {
    {"S5", 1, "Frm_32_ModuloS5_iniz"},
    {"S5", 2, "Frm_32_ModuloS5_modi"},
    {"S5", 3, "Frm_32_ModuloS5_cess"},
    {"UL", 1, "frm_33_ModuloUL_Iscrizione"},
    {"UL", 2, "frm_33_ModuloUL_Modifica"},
    {"UL", 3, "frm_33_ModuloUL_Cessazione"},
    {"R", 1, "Frm_35_ModuloR_InizioAtt"},
    {"R", 2, "Frm_35_ModuloR_ModAtt"},
    {"R", 3, "Frm_35_ModuloR_CessAtt"},
    {"Intercalare P", 0, "frm_13_ModuloIntP"},
    {"Intercalare P", 1, "frm_13_ModuloIntP_nomina"},
    {"Intercalare P", 2, "frm_13_ModuloIntP_modifica"},
    {"Intercalare P", 3, "frm_13_ModuloIntP_modifica"},
    {"INTERCALARE P", 0, "frm_13_ModuloIntP"},
    {"INTERCALARE P", 1, "frm_13_ModuloIntP_nomina"},
    {"INTERCALARE P", 2, "frm_13_ModuloIntP_modifica"},
    {"INTERCALARE P", 3, "frm_13_ModuloIntP_modifica"},
};

}  // namespace

Finestra CreaFinestraModulo(const QString& nomeForm, int tipoModulo, const QString& modello) {
    Finestra f;
    QString nome = nomeForm;
    if (nomeForm.compare(QLatin1String("frm_150_Richiesta"), Qt::CaseInsensitive) == 0) {
        nome.clear();
        for (const VoceTipo& v : kPerTipo)
            if (modello == QLatin1String(v.modello) && tipoModulo == v.tipo) nome = QLatin1String(v.finestra);
        if (nome.isEmpty()) return f;
    }
    for (const VoceFinestra& v : finestre()) {
        if (nome != QLatin1String(v.nome)) continue;
        f.nome = nome;
        f.apri = v.apri;
        f.conosciuta = true;
        return f;
    }
    return f;
}

ApriFinestra mostra(std::function<std::unique_ptr<ui::Form>()> crea) {
    return [crea](const ArgomentiApertura&) {
        ui::Form* f = crea().release();
        if (!f) return;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show(ui::vbModeless);
    };
}

QString messaggioNonDisponibile(const QString& modello) {
    return QStringLiteral("Il modulo ") + modello + QStringLiteral(" non può essere compilato in questa versione del programma.");
}

}  // namespace FabbricaFinestre
