/*
 * Passes the address in a window's boxes to an outside address object and writes the corrected
 * parts back. The status box carries the outcome from one call to the next: the automatic variant
 * runs only while it is blank or "0", and a finished run stores its outcome there. The recoding
 * query and the test for running are shared with LettureNormalizzazioneAuto, so what is read ahead
 * matches what the normalisation will ask for.
 */
#include "core/common/commonNormalizzazione.h"

#include "core/common/Interno.h"
#include "core/common/Stringa.h"
#include "core/common/commonControlloInput.h"
#include "platform/com/Registro.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"

using commonInterno::CR;

namespace commonNormalizzazione {

namespace {

// Outcomes as the address object reports them; the same numbers end up in the status box.
constexpr long NON_NORMALIZZABILE = 1;
constexpr long NON_NORMALIZZATO = 2;
constexpr long NORMALIZZATO = 3;

QString parte(com::Object& indirizzo, const char* nome) { return indirizzo.get(QLatin1String(nome)).toText(); }

}  // namespace

com::ObjectPtr CreaNormalizzatore() {
    try {
        // Creation can fail simply because the library is not installed, so the failure becomes
        // nullptr and callers test for that.
        return com::createObject(QStringLiteral("Vavavuzidadevev.clsIndirizzo"));
    } catch (const std::exception&) {
        return nullptr;
    }
}

QString VersioneNormalizzatore() {
    try {
        // A missing library and a failing version call both end at the empty text below.
        if (auto indirizzo = CreaNormalizzatore()) return indirizzo->call(QStringLiteral("getVersion")).toText();
    } catch (const std::exception&) {
    }
    return QString();
}

namespace {

// The parameters go in the order province, municipality. Reading ahead relies on this same text
// being used for both reads.
const QString kTranscodifica = QStringLiteral("SELECT PRV_A, COM_A FROM Trascod_Lookup WHERE PRV_DA = ? AND COM_DA = ?");

// Whether NormalizzaIndirizzoControlliAuto normalises the boxes as they are.
bool daNormalizzare(const ui::TextBox& stato, const ui::TextBox& provincia, const ui::TextBox& comune, const ui::TextBox& frazione,
                    const ui::TextBox& strada, const ui::TextBox& civico, const ui::TextBox& cap,
                    const ui::TextBox& statoNormalizzazione) {
    bool compilato = false;
    for (const ui::TextBox* box : {&stato, &provincia, &comune, &frazione, &strada, &civico, &cap})
        if (!Stringa::StringaVuota(box->text())) compilato = true;
    const QString attuale = vb::trim(statoNormalizzazione.text());
    // A status of "3" stops the automatic run even if the address was edited afterwards; " 0 "
    // still allows it, as blanks are trimmed.
    return compilato && (attuale.isEmpty() || attuale == QLatin1String("0"));
}

}  // namespace

void NormalizzaIndirizzoControlli(ui::TextBox& stato, ui::TextBox& provincia, ui::TextBox& comune, ui::TextBox& frazione,
                                  ui::TextBox& strada, ui::TextBox& civico, ui::TextBox& cap, ui::TextBox& statoNormalizzazione,
                                  bool mostraMessaggi) {
    com::ObjectPtr indirizzo = CreaNormalizzatore();
    // Leaves before any query and without touching the status box, so a later save can try again
    // once the library is there.
    if (!indirizzo) return;

    QString nomeProvincia = provincia.text();
    QString nomeComune = comune.text();
    auto rs = commonInterno::dbZelvo().openRecordset(kTranscodifica, {nomeProvincia, nomeComune}, dao::dbOpenSnapshot);
    // Only the first matching row counts. Without a match, the province and municipality go to the
    // library as typed.
    if (!rs->eof()) {
        nomeProvincia = rs->value(QStringLiteral("PRV_A")).toText();
        nomeComune = rs->value(QStringLiteral("COM_A")).toText();
    }
    rs->close();

    // The object works on what Init gave it: Init, then Normalizza, and only then are the outcome
    // and the parts read.
    indirizzo->call(QStringLiteral("Init"), {stato.text(), nomeProvincia, nomeComune, frazione.text(), strada.text(),
                                             civico.text(), cap.text()});
    indirizzo->call(QStringLiteral("Normalizza"));
    const long esito = indirizzo->get(QStringLiteral("StatoVavavuzidadevev")).toLong();
    switch (esito) {
    case NON_NORMALIZZABILE:
        if (mostraMessaggi)
            ui::msgBox(QStringLiteral("L'indirizzo non è normalizzabile.") + CR + parte(*indirizzo, "MessaggioErrore"),
                       ui::vbExclamation);
        break;
    case NON_NORMALIZZATO:
        if (mostraMessaggi) ui::msgBox(QStringLiteral("Vavavuzidadevev non eseguita."), ui::vbInformation);
        break;
    case NORMALIZZATO: {
        // trasformaTesto needs somewhere to put its notice; the text is not used here. Province
        // and municipality are not written back, so a recoded pair never shows in the boxes.
        QString avviso;
        frazione.setText(commonControlloInput::trasformaTesto(parte(*indirizzo, "frazione"), avviso, false));
        strada.setText(commonControlloInput::trasformaTesto(parte(*indirizzo, "strada"), avviso, false));
        civico.setText(commonControlloInput::trasformaTesto(parte(*indirizzo, "civico"), avviso, false));
        cap.setText(parte(*indirizzo, "cap"));
        if (mostraMessaggi) ui::msgBox(QStringLiteral("L'indirizzo è normale."), ui::vbOKOnly);
        break;
    }
    default: break;
    }
    // Written for every outcome, unknown ones included, so any number but 0 keeps the automatic
    // variant from repeating the work. An exception earlier on skips this line and leaves the old
    // status, and the next save tries again.
    statoNormalizzazione.setText(QString::number(esito));
}

void NormalizzaIndirizzoControlliAuto(ui::TextBox& stato, ui::TextBox& provincia, ui::TextBox& comune, ui::TextBox& frazione,
                                      ui::TextBox& strada, ui::TextBox& civico, ui::TextBox& cap,
                                      ui::TextBox& statoNormalizzazione) {
    // With messages off, the outcome can be seen only in the status box.
    if (daNormalizzare(stato, provincia, comune, frazione, strada, civico, cap, statoNormalizzazione))
        NormalizzaIndirizzoControlli(stato, provincia, comune, frazione, strada, civico, cap, statoNormalizzazione, false);
}

std::vector<std::pair<QString, dao::Params>> LettureNormalizzazioneAuto(const ui::TextBox& stato, const ui::TextBox& provincia,
                                                                       const ui::TextBox& comune, const ui::TextBox& frazione,
                                                                       const ui::TextBox& strada, const ui::TextBox& civico,
                                                                       const ui::TextBox& cap, const ui::TextBox& statoNormalizzazione) {
    if (!daNormalizzare(stato, provincia, comune, frazione, strada, civico, cap, statoNormalizzazione)) return {};
    // The raw box texts are the very parameters the normalisation will use, so the boxes must not
    // change between the two calls.
    return {{kTranscodifica, {provincia.text(), comune.text()}}};
}

}  // namespace commonNormalizzazione
