-- Code tables that the shared helpers read: provinces, municipalities,
-- states, legal forms, INPS offices, and the recoding of place names used by
-- the address normalisation.

CREATE TABLE TABELLA_PRV (
  CODICE TEXT(2) NOT NULL PRIMARY KEY,
  DESCRIZIONE TEXT(60)
);

-- Municipalities: CODICE is the cadastral code that personal tax codes carry.
CREATE TABLE TABELLA_COM (
  CODICE TEXT(4) NOT NULL PRIMARY KEY,
  DESCRIZIONE TEXT(60),
  CODICEPV TEXT(2),
  CAP TEXT(5)
);
CREATE INDEX TABELLA_COM_DESCRIZIONE ON TABELLA_COM (DESCRIZIONE);

CREATE TABLE TABELLA_STA (
  CODICE TEXT(3) NOT NULL PRIMARY KEY,
  DESCRIZIONE TEXT(60)
);

-- Legal forms: TABELLA_FGS those of the companies of the register, TABELLA_FGO the others.
CREATE TABLE TABELLA_FGO (
  CODICE TEXT(2) NOT NULL PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);

CREATE TABLE TABELLA_FGS (
  CODICE TEXT(2) NOT NULL PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);

-- INPS offices: DESCRIZIONE is the office's name, " CAP " and the postcodes it serves.
CREATE TABLE TABELLA_CSI (
  CODICE TEXT(4) NOT NULL PRIMARY KEY,
  DESCRIZIONE TEXT(255)
);

CREATE TABLE Trascod_Lookup (
  PRV_DA TEXT(2),
  COM_DA TEXT(60),
  PRV_A TEXT(2),
  COM_A TEXT(60)
);
