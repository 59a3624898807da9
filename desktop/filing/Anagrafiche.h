#pragma once
// The registry windows as the wizard and the workbench open them: the
// company registry and the person registry, modal, with selection allowed.

#include "automation/model/clsDatiAnagrafici.h"

#include <QString>

namespace ui {
class Form;
}

namespace AnagraficheFiling {

// frm_20_imprese: the company registry filtered on nome. Answers the key of
// the company chosen (or, with nuovoSoggetto, recorded from dati), or idIniziale
// when none was. origine sets the tax-code rules of a new record.
long scegliImpresa(const QString& nome, const QString& origine, bool nuovoSoggetto,
                   newZelvoDll3::clsDatiAnagrafici* dati, ui::Form* padre, long idIniziale = 0);

// frm_19_PersoneFisiche: the person registry filtered on cognomeNome. Answers
// the key of the person chosen, or 0 (or less) when nobody was.
long scegliPersona(const QString& cognomeNome);

}  // namespace AnagraficheFiling
