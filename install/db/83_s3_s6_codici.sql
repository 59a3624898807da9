-- Code tables of forms S3 and S6 that no other script ships: one row per code
-- (CODICE) with its description (DESCRIZIONE). The register does not publish
-- these lists with the program's data, so they are short and authored here,
-- each code with the length and the characters its field's key filter lets
-- through: the window looks a kind of liquidation or a cancellation cause up
-- at 2 letters and a court at 4 characters without blanks. The deeds, forms
-- of deed, registration offices, succession titles, states and INPS offices
-- come with S1's codes and the reference data.

-- Kinds of liquidation (2 letters).
CREATE TABLE TABELLA_LIQ (
  CODICE TEXT(2) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);
INSERT INTO TABELLA_LIQ (CODICE, DESCRIZIONE) VALUES ('VO', 'LIQUIDAZIONE VOLONTARIA');
INSERT INTO TABELLA_LIQ (CODICE, DESCRIZIONE) VALUES ('GI', 'LIQUIDAZIONE GIUDIZIALE');
INSERT INTO TABELLA_LIQ (CODICE, DESCRIZIONE) VALUES ('CA', 'LIQUIDAZIONE COATTA AMMINISTRATIVA');

-- Courts of the receiver's notice (4 characters, no blanks). The form stores
-- the court's description, not its code.
CREATE TABLE TABELLA_TRI (
  CODICE TEXT(4) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);
INSERT INTO TABELLA_TRI (CODICE, DESCRIZIONE) VALUES ('TRRM', 'TRIBUNALE DI ROMA');
INSERT INTO TABELLA_TRI (CODICE, DESCRIZIONE) VALUES ('TRMI', 'TRIBUNALE DI MILANO');
INSERT INTO TABELLA_TRI (CODICE, DESCRIZIONE) VALUES ('TRNA', 'TRIBUNALE DI NAPOLI');
INSERT INTO TABELLA_TRI (CODICE, DESCRIZIONE) VALUES ('TRTO', 'TRIBUNALE DI TORINO');
INSERT INTO TABELLA_TRI (CODICE, DESCRIZIONE) VALUES ('TRBO', 'TRIBUNALE DI BOLOGNA');
INSERT INTO TABELLA_TRI (CODICE, DESCRIZIONE) VALUES ('TRFI', 'TRIBUNALE DI FIRENZE');
