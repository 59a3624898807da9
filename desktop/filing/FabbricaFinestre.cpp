/*
 * Turns a catalogue window name into a Finestra that tells whether the window is known and how to
 * open it; for frm_150_Richiesta the model name and the kind choose the name first.
 * CreaFinestraModulo looks the settled name up both in the fixed list and in the registry, which
 * is filled once, on first use. A name found in the registry gets an opener wrapped by mostra,
 * while one found only in the list is known but has no opener. No window is created until the
 * opener is called.
 */
#include "desktop/filing/FabbricaFinestre.h"
#include "desktop/framework/FormModulo.h"

#include "desktop/forms/FinestreModuli.h"

namespace FabbricaFinestre {

namespace {

// The windows the form families register.
const RegistroFinestre& registro() {
    static const RegistroFinestre r = [] {
        RegistroFinestre tutte;
        registraFinestreModuli(tutte);
        return tutte;
    }();
    return r;
}

// Every form window of the catalogue; a window is built once its family
// registers it.
const std::vector<const char*>& finestre() {
    static const std::vector<const char*> tabella = {
        "frm_11_ModuloS1",
        "Frm_12_ModuloS2",
        "frm_30_ModuloS3",
        "frm_14_ModuloINTS",
        "frm_36_ModuloI1",
        "frm_37_ModuloI2",
        "Frm_34_ModuloAA",
        "Frm_38_ModuloTA",
        "frm_10_ModuloB",
        "frm_40_ModuloCF",
        "frm_41_ModuloIVA",
        "frm_50_ModuloXX",
        "frm_60_Riepilogo",
        "frm_13_ModuloIntP",
        "Frm_32_ModuloS5_iniz",
        "Frm_32_ModuloS5_modi",
        "Frm_32_ModuloS5_cess",
        "frm_33_ModuloUL_Iscrizione",
        "frm_33_ModuloUL_Modifica",
        "frm_33_ModuloUL_Cessazione",
        "Frm_35_ModuloR_InizioAtt",
        "Frm_35_ModuloR_ModAtt",
        "Frm_35_ModuloR_CessAtt",
        "frm_13_ModuloIntP_nomina",
        "frm_13_ModuloIntP_modifica",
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
// The model name is compared exactly, case included, so both spellings of the intercalare have
// their own rows. Its kinds 2 and 3 share one window.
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
    {"SE", 1, "frm_39_ModuloSE_istituzione"},
    {"SE", 2, "frm_39_ModuloSE_modifica"},
    {"SE", 3, "frm_39_ModuloSE_cancellazione"},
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
        // With no row for the pair, such as S5 with kind 4, the result stays unknown.
        if (nome.isEmpty()) return f;
    }
    bool conosciuta = false;
    for (const char* v : finestre())
        if (nome == QLatin1String(v)) conosciuta = true;
    const RegistroFinestre::Crea crea = registro().trova(nome);
    // Either source is enough: the SE windows are missing from the fixed list, so they are known
    // only once registered.
    if (!conosciuta && !crea) return f;
    f.nome = nome;
    f.conosciuta = true;
    if (crea) f.apri = mostra(crea);
    return f;
}

ApriFinestra mostra(std::function<std::unique_ptr<ui::Form>()> crea) {
    return [crea](const ArgomentiApertura& argomenti) {
        // Ownership leaves the unique_ptr here, and WA_DeleteOnClose makes the window delete
        // itself when it closes. Each call of the opener creates another instance, and a null
        // result opens nothing.
        ui::Form* f = crea().release();
        if (!f) return;
        f->setAttribute(Qt::WA_DeleteOnClose);
        if (auto* modulo = dynamic_cast<FormModulo*>(f))
            modulo->OpenForm(argomenti);
        else
            f->show(ui::vbModeless);
    };
}

QString messaggioNonDisponibile(const QString& modello) {
    return QStringLiteral("Il modulo ") + modello + QStringLiteral(" non può essere compilato in questa versione del programma.");
}

}  // namespace FabbricaFinestre
