// Emptying, enabling and finding controls, and the panel operations.

#include "automation/binding/Adattatori.h"
#include "automation/binding/GUI.h"
#include "platform/ui/Look.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {

// Empties, enables and finds the controls of a window, singly or for a whole panel.
// GestisciRiquadro reads a panel's control names from Ctr_Riquadri, resolves each through
// AssegnaControllo and hands it to SvuotaControllo or AbilitaDisabilitaControllo. Frames are
// emptied recursively by svuotaFigli, while other controls are left to their adapter. Arguments of
// the wrong kind are refused with a box before anything is changed.
const QString kFormPadre = QStringLiteral("'formPadre' deve essere un Form");
const QString kContenitore = QStringLiteral("'contenitore' deve essere un Control");

void rifiuta(const QString& testo, const QString& membro) { ui::msgBox(testo, ui::vbCritical, membro); }

// The window and control of the two clearing members, or false after the box.
bool argomenti(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore, const QString& membro, ui::Form*& form,
               ui::Control*& c) {
    // The form is checked first, so when both arguments are wrong only one box appears.
    form = FormPadre.form();
    if (!form) {
        rifiuta(kFormPadre, membro);
        return false;
    }
    c = contenitore.controllo();
    if (!c) {
        rifiuta(kContenitore, membro);
        return false;
    }
    return true;
}

}  // namespace

void GUI::svuotaFigli(ui::Form& form, ui::Control& contenitore) {
    for (ui::Control* c : form.controls()) {
        // The window's list is searched for direct children by comparing container addresses.
        // Controls inside an inner frame fail this test and are reached when that frame is emptied
        // in its turn.
        if (c->container() != &contenitore) continue;
        if (tipoControllo(*c) == QLatin1String("FRAME")) {
            // This goes back through the public member, which checks both arguments again and then
            // calls svuotaFigli for the inner frame.
            SvuotaControlliFigli(&form, c);
        } else if (const AdattatoreControllo* a = adattatore(*c)) {
            a->svuota(*c);
        }
    }
}

void GUI::SvuotaControlliFigli(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore) {
    ui::Form* form = nullptr;
    ui::Control* c = nullptr;
    if (!argomenti(FormPadre, contenitore, QStringLiteral("SvuotaControlliFigli"), form, c)) return;
    svuotaFigli(*form, *c);
}

void GUI::SvuotaControllo(RiferimentoOggetto FormPadre, RiferimentoOggetto contenitore) {
    ui::Form* form = nullptr;
    ui::Control* c = nullptr;
    if (!argomenti(FormPadre, contenitore, QStringLiteral("SvuotaControllo"), form, c)) return;
    if (tipoControllo(*c) == QLatin1String("FRAME")) {
        svuotaFigli(*form, *c);
    } else if (const AdattatoreControllo* a = adattatore(*c)) {
        a->svuota(*c);
        // With the value gone, a validation mark would no longer apply, so colour and tool tip are
        // reset too. The frame branch above does not do this for the children.
        c->setBackColor(a->coloreNormale(*c));
        c->setToolTipText(QString());
    }
}

void GUI::AbilitaDisabilitaControllo(RiferimentoOggetto controllo, bool abilita) {
    ui::Control* c = controllo.controllo();
    if (!c) {
        rifiuta(QStringLiteral("'controllo' deve essere un Control"), QStringLiteral("AbilitaDisabilitaControllo"));
        return;
    }
    impostaAbilitato(*c, abilita);
    const AdattatoreControllo* a = adattatore(*c);
    if (a && a->coloreSegueAbilitazione()) {
        const long colore = c->backColor();
        // Only the two standard colours are swapped. The yellow set by evidenziaEsitoControllo
        // equals neither, so a marked control keeps it.
        if (colore == ui::vbWindowBackground || colore == ui::vbButtonFace)
            c->setBackColor(abilita ? ui::vbWindowBackground : ui::vbButtonFace);
    }
}

ui::Control* GUI::AssegnaControllo(const QString& nomeControllo, RiferimentoOggetto FormPadre) {
    ui::Form* form = FormPadre.form();
    if (!form) {
        rifiuta(kFormPadre, QStringLiteral("AssegnaControllo"));
        return nullptr;
    }
    if (nomeControllo.trimmed().isEmpty()) return nullptr;
    const int aperta = nomeControllo.indexOf(QLatin1Char('('));
    // Index -1 asks for a control that is not an element of an array.
    if (aperta < 0) return form->control(nomeControllo, -1);
    const int chiusa = nomeControllo.indexOf(QLatin1Char(')'));
    // For "txt(3)" the bracket positions are 3 and 5, which gives the index text "3" and the name
    // "txt". Empty or unclosed brackets give index 0.
    const QString testoIndice = chiusa > aperta ? nomeControllo.mid(aperta + 1, chiusa - aperta - 1) : QString();
    const int indice = testoIndice.isEmpty() ? 0 : vb::Variant(testoIndice).toInteger();
    return form->control(nomeControllo.left(aperta), indice);
}

void GUI::GestisciRiquadro(RiferimentoOggetto FormPadre, const dao::DatabasePtr& dbZelvo, const QString& coordX,
                           int coordY, int TipoMod, const QString& operazione) {
    ui::Form* form = FormPadre.form();
    if (!form) {
        rifiuta(kFormPadre, QStringLiteral("GestisciRiquadro"));
        return;
    }
    // Each step that fails is passed over and the operation goes on.
    dao::RecordsetPtr righe;
    try {
        if (dbZelvo)
            righe = dbZelvo->openRecordset(
                QStringLiteral("SELECT * FROM Ctr_Riquadri WHERE CoordX = ? AND CoordY = ? AND TipoModulo = ?"),
                dao::Params{coordX, vb::Variant(coordY), vb::Variant(TipoMod)}, dao::dbOpenSnapshot);
    } catch (const std::exception&) {
        // A null righe means there is nothing to do. A failed query, a refused confirmation and an
        // unknown operation all end this way, and the loop below is then skipped.
        righe.reset();
    }
    const bool svuota = operazione == QLatin1String("S");
    const bool abilita = operazione == QLatin1String("A");
    if (svuota) {
        if (ui::msgBox(QStringLiteral("Vuoi cancellare tutti i dati del riquadro?"), ui::vbYesNo | ui::vbQuestion,
                       QStringLiteral("Cancellazione riquadro")) != ui::vbYes)
            righe.reset();
    } else if (!abilita && operazione != QLatin1String("D")) {
        righe.reset();
    }
    while (righe && !righe->eof()) {
        try {
            ui::Control* c = AssegnaControllo(righe->value(QStringLiteral("control")).toText(), form);
            if (svuota)
                SvuotaControllo(form, c);
            else
                AbilitaDisabilitaControllo(c, abilita);
        } catch (const std::exception&) {
        }
        try {
            // The advance has its own try, so a control that failed above does not stop the rest.
            // If the advance itself fails the loop must end, or it would handle the same row
            // forever.
            righe->moveNext();
        } catch (const std::exception&) {
            break;
        }
    }
    if (righe) righe->close();
}

}  // namespace newZelvoDll3
