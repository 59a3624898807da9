#pragma once
// The bridge to the address library: its address object, its version and
// the normalisation of a window's address boxes. Without the library the
// bridge does nothing and says nothing.
//
// The status box holds the outcome as its number: 0 (or empty) not
// normalised yet, 1 not normalisable, 2 normalisation not carried out, 3
// normalised.

#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "platform/ui/TextBox.h"

#include <QString>

#include <utility>
#include <vector>

namespace commonNormalizzazione {

// A new "Vavavuzidadevev.clsIndirizzo", or nullptr when it cannot be created.
com::ObjectPtr CreaNormalizzatore();

// The library's version text; "" when it cannot be created or asked.
QString VersioneNormalizzatore();

// Normalises the address of the seven boxes. Province and municipality are
// first recoded through Trascod_Lookup (the boxes keep what was typed). On
// outcome 3 the hamlet, street and house number receive the library's parts
// through trasformaTesto (line breaks kept; its notice box shows even when
// mostraMessaggi is off), the postcode its part unchanged. With
// mostraMessaggi the outcome is told: "L'indirizzo non è normalizzabile." +
// the library's reason, "Vavavuzidadevev non eseguita.", "L'indirizzo è
// normale.". The outcome's number goes into the status box. Failures of
// the recoding or of the library reach the caller.
void NormalizzaIndirizzoControlli(ui::TextBox& stato, ui::TextBox& provincia, ui::TextBox& comune, ui::TextBox& frazione,
                                  ui::TextBox& strada, ui::TextBox& civico, ui::TextBox& cap, ui::TextBox& statoNormalizzazione,
                                  bool mostraMessaggi);

// Before a save: when some of the seven boxes holds more than blanks and the
// status is "0" or blank, the normalisation without messages. It is silent
// in every window, so it takes no show-messages switch.
void NormalizzaIndirizzoControlliAuto(ui::TextBox& stato, ui::TextBox& provincia, ui::TextBox& comune, ui::TextBox& frazione,
                                      ui::TextBox& strada, ui::TextBox& civico, ui::TextBox& cap,
                                      ui::TextBox& statoNormalizzazione);
// The query NormalizzaIndirizzoControlliAuto would read for the boxes as
// they are (the recoding; none when it would not normalise them, whether or
// not the library is there), for dao::Database::readTogether ahead of it.
std::vector<std::pair<QString, dao::Params>> LettureNormalizzazioneAuto(const ui::TextBox& stato, const ui::TextBox& provincia,
                                                                       const ui::TextBox& comune, const ui::TextBox& frazione,
                                                                       const ui::TextBox& strada, const ui::TextBox& civico,
                                                                       const ui::TextBox& cap, const ui::TextBox& statoNormalizzazione);

}  // namespace commonNormalizzazione
