-- Reference content of the program's frame.

INSERT INTO versione (id, versione, nomeApplicazione, note) VALUES (1, '610', 'Zelvo PLUS', 'Base dati di partenza');
INSERT INTO versione (id, versione, nomeApplicazione, note) VALUES (2, '696', 'Zelvo PLUS', 'Versione 6.96');

INSERT INTO versioneSPECIFICHE (ID, Versione, Descrizione, VersioneU3T) VALUES (1, '650', 'Adeguamento alle specifiche 650', '650');

INSERT INTO Tab_Software (ID, Zelvoplus) VALUES (1, True);

INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo, NomeCollegamento, IndirizzoHTTP) VALUES ('1', 'MSG', 'Normalizzatore indirizzi',
  'Il componente di normalizzazione degli indirizzi non è installato.
Gli indirizzi non saranno verificati e non sarà possibile produrre il file della pratica.
Reinstallare il prodotto per ripristinare il componente.', '', '');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo, NomeCollegamento, IndirizzoHTTP) VALUES ('2', 'MSG', 'Stampa modello IVA',
  'Il componente di stampa del modello IVA non è installato.
Non è possibile stampare il modello.', '', '');
