-- Code tables of form S2 that no other script ships (the others come with
-- form S1, the registry, the summary of documents and the reference data).

-- The filing kinds of a business network contract (panel 30): one letter,
-- looked up at every letter typed. The register publishes no list for it;
-- this short list is authored here.
CREATE TABLE TABELLA_CRI (
  CODICE TEXT(2) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);
INSERT INTO TABELLA_CRI (CODICE, DESCRIZIONE) VALUES ('I', 'ISCRIZIONE DEL CONTRATTO DI RETE');
INSERT INTO TABELLA_CRI (CODICE, DESCRIZIONE) VALUES ('A', 'ADESIONE AL CONTRATTO DI RETE');
INSERT INTO TABELLA_CRI (CODICE, DESCRIZIONE) VALUES ('M', 'MODIFICA DEL CONTRATTO DI RETE');
INSERT INTO TABELLA_CRI (CODICE, DESCRIZIONE) VALUES ('R', 'RECESSO DAL CONTRATTO DI RETE');
INSERT INTO TABELLA_CRI (CODICE, DESCRIZIONE) VALUES ('S', 'SCIOGLIMENTO DEL CONTRATTO DI RETE');
