#pragma once
// The filing state setter of the whole desktop program: a new automation
// library Pratica on the main database applies its transition rule and its
// workstation and profile stamps. Its refusals ("Pratica non identificata",
// "Pratica non esistente") are shown in a critical box titled "Aggiornamento
// stato pratica" when mostraMessaggi; other errors reach the caller.

namespace StatoPratica {

void aggiornaStatoPratica(int stato, long idPratica, bool mostraMessaggi = true);

}  // namespace StatoPratica
