#pragma once
// The registry person pickers of the form windows of individual enterprises
// and persons in office (I1, I2, INT P): a list of the registry's natural
// persons beside a surname box, the split of a chosen entry into surname and
// name, the look-up of the person by key or by name (the occurrence picker
// choosing among namesakes), and the registry window opened to choose one.
// Values are bound as parameters.

#include "platform/dao/Dao.h"
#include "platform/ui/Lists.h"

#include <QString>
#include <QStringList>

namespace SceltaPersone {

// The columns a picker reads from ANAGRAFICA_PERSONE_FISICHE, in order:
// idPersona, codicefiscale, cognome, nome, datanascita, codicestatonascita,
// codiceCittadinanza, codiceprovincianascita, comunenascita, sesso, the
// residence (state, province, municipality, postcode, hamlet, street,
// number, c/o, residenza_domicilio), the certified e-mail and IQResidenza.
const QStringList& colonnePersona();
// The occurrence picker's headings of those columns (the last three empty).
const QStringList& intestazioniPersona();

// Fills lista with every registry person as surname, " - ", name, ordered by
// surname and name, each entry's item data its IDPersona. When idPersona is
// above 0 the last entry of that key becomes current, which runs the list's
// Click as a user's choice does; otherwise none is.
void CaricaListaPersone(ui::ComboBox& lista, long idPersona);

// An entry split at its first " - ": the surname before it and the name
// after it, both trimmed (an entry without it is all surname). A surname
// holding a hyphen without blanks around it stays whole.
void DividiVoce(const QString& voce, QString& cognome, QString& nome);

// The person by key (idPersona not 0) or by surname and name, with the
// columns of colonnePersona; several rows: the occurrence picker, the caller
// goes on with the chosen one. Null when no person matches.
dao::RecordsetPtr TrovaPersona(long idPersona, const QString& cognome, const QString& nome);

// Opens the person registry (frm_19_PersoneFisiche, the window the registry
// installs at start-up as the shared person window of FinestreCondivise.h)
// for choosing, on the given surname and name: the key of the person chosen,
// -1 when none was. With no window installed it raises 429.
long ScegliInAnagrafica(const QString& cognome, const QString& nome);

}  // namespace SceltaPersone
