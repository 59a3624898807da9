-- Tables of the program's frame: the schema versions the upgrade keeps, the
-- edition marker and the stored messages.

-- The schema version reached; the row with the largest id is the current one.
CREATE TABLE versione (
  id LONG CONSTRAINT primaryKey PRIMARY KEY,
  versione TEXT(10),
  nomeApplicazione TEXT(50),
  note TEXT(255)
);

-- One row per change of the register's specifications; the newest (largest
-- ID) is the one in force.
CREATE TABLE versioneSPECIFICHE (
  ID LONG CONSTRAINT primaryKey PRIMARY KEY,
  Versione TEXT(10),
  Descrizione TEXT(100),
  VersioneU3T TEXT(20)
);

-- Edition marker: the last row decides (False: a database of the sibling edition).
CREATE TABLE Tab_Software (
  ID LONG CONSTRAINT primaryKey PRIMARY KEY,
  Zelvoplus BIT
);

-- Messages kept with the database, read by identifier.
CREATE TABLE MsgErrore (
  IDMSG TEXT(10) CONSTRAINT primaryKey PRIMARY KEY,
  Type TEXT(10),
  Title TEXT(100),
  Corpo MEMO,
  NomeCollegamento TEXT(100),
  IndirizzoHTTP TEXT(255)
);
