-- Code tables of form UL that no earlier script ships: one row per code
-- (CODICE) with its description (DESCRIZIONE). The register does not publish
-- these lists with the program's data, so they are short and authored here,
-- each code with the length and the characters its field's key filter lets
-- through. The deeds, forms of deed, registration offices, succession
-- titles, states, provinces and INPS offices come with S1's codes and the
-- reference data; the closing reasons, the authorities, rolls and letters,
-- the licences and the sectors of goods are shared with other forms
-- (79_codici_comuni.sql).

-- Kinds of local unit (3 letters).
CREATE TABLE TABELLA_TUL (
  CODICE TEXT(3) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);
INSERT INTO TABELLA_TUL (CODICE, DESCRIZIONE) VALUES ('NEG', 'NEGOZIO');
INSERT INTO TABELLA_TUL (CODICE, DESCRIZIONE) VALUES ('MAG', 'MAGAZZINO');
INSERT INTO TABELLA_TUL (CODICE, DESCRIZIONE) VALUES ('UFF', 'UFFICIO');
INSERT INTO TABELLA_TUL (CODICE, DESCRIZIONE) VALUES ('LAB', 'LABORATORIO');
INSERT INTO TABELLA_TUL (CODICE, DESCRIZIONE) VALUES ('STA', 'STABILIMENTO');
INSERT INTO TABELLA_TUL (CODICE, DESCRIZIONE) VALUES ('DEP', 'DEPOSITO');
