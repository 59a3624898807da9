#pragma once
// The filing state setter of the whole desktop program: a new automation
// library Pratica on the main database applies its transition rule and its
// workstation and profile stamps. Its refusals ("Pratica non identificata",
// "Pratica non esistente") are shown in a critical box titled "Aggiornamento
// stato pratica" when mostraMessaggi; other errors reach the caller.

namespace newZelvoDll3 {
class Pratica;
}

namespace StatoPratica {

void aggiornaStatoPratica(int stato, long idPratica, bool mostraMessaggi = true);
// The same through a Pratica already read (Init) on the main database, for
// a caller that reads it ahead of its writes.
void aggiornaStatoPratica(int stato, newZelvoDll3::Pratica& pratica, bool mostraMessaggi);
// The same in two steps, for a caller whose transaction holds the filing and
// sends its writes together (Pratica::setStatoInsieme): the write, held with
// the transaction's others; then, once it is committed, what the write has
// to say (its box, when mostraMessaggi).
void scriviStatoPratica(int stato, newZelvoDll3::Pratica& pratica);
void statoPraticaScritto(newZelvoDll3::Pratica& pratica, bool mostraMessaggi);

}  // namespace StatoPratica
