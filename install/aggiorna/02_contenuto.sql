-- Content of this release's upgrade database.

INSERT INTO VERSIONE (Versione, Note) VALUES ('696', 'Versione 6.96');
INSERT INTO VersioneSPECIFICHE (ID, Versione, Descrizione, VersioneU3T) VALUES (1, '650', 'Adeguamento alle specifiche 650', '650');
INSERT INTO AggStatoPratiche (Aggiorna) VALUES (False);

-- Columns of the filing table added since the 6.1 databases.
INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES ('PRATICHE', 'produttore', 'testo', 50, True, 'AC', 1);
INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES ('PRATICHE', 'IDPostazione', 'testo', 50, True, 'AC', 2);
INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES ('PRATICHE', 'configurazione', 'testo', 50, True, 'AC', 3);
INSERT INTO Tabella_AddDelColonna (Nome_Tab, Nome_Campo, Tipo, dimens, vuoto, operaz, Ordine_Esecuzione) VALUES ('PRATICHE', 'fileOrigine', 'testo', 255, True, 'AC', 4);
