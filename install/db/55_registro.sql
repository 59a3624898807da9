-- Tables of the registry windows, the notes archive and the code-table
-- searches. The person and company registries are in 10_base.sql.

-- Reusable notes: a name (typed in at most 30 characters, stored in the
-- register's character set) and a text that the form windows insert.
CREATE TABLE ARCHIVIO_NOTE (
  ID LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DescNota TEXT(50),
  descrizione MEMO
);
CREATE INDEX ARCHIVIO_NOTE_DescNota ON ARCHIVIO_NOTE (DescNota);

-- Activity groups (the sections of the classification of economic activities).
CREATE TABLE TABELLA_AE7 (
  [CODICE GRUPPO] TEXT(2) NOT NULL PRIMARY KEY,
  DESCRIZIONE TEXT(150)
);

-- Activity codes, each in its group.
CREATE TABLE TABELLA_AE2 (
  [CODICE ATTIVITA'] TEXT(8) NOT NULL PRIMARY KEY,
  [CODICE GRUPPO] TEXT(2),
  DESCRIZIONE TEXT(255)
);

-- States of the European unique identifier (EUID) of a company.
CREATE TABLE TABELLA_TEC (
  CODICE TEXT(2) NOT NULL PRIMARY KEY,
  DESCRIZIONE TEXT(60)
);

-- Business registers of the EUID, each in its state (a CODICE of TABELLA_TEC).
CREATE TABLE TABELLA_TER (
  CODICE TEXT(12) NOT NULL PRIMARY KEY,
  STATO TEXT(2) NOT NULL,
  DESCRIZIONE TEXT(120)
);
CREATE INDEX TABELLA_TER_STATO ON TABELLA_TER (STATO);
