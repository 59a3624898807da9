-- The upgrade database shipped with each release: the version it brings, the
-- schema changes and statements to apply, and the tables whose content it
-- refreshes in the program's database (none in this release).

-- The schema version this release brings (one row).
CREATE TABLE VERSIONE (
  Versione TEXT(10),
  Note TEXT(255)
);

-- The specification version of the register's data format (one row).
CREATE TABLE VersioneSPECIFICHE (
  ID LONG CONSTRAINT primaryKey PRIMARY KEY,
  Versione TEXT(10),
  Descrizione TEXT(100),
  VersioneU3T TEXT(20)
);

-- Statements run on the program's database, in IndexOrder.
CREATE TABLE QueryDaLanciare (
  IndexOrder LONG CONSTRAINT primaryKey PRIMARY KEY,
  SQLQuery MEMO
);

-- True sends every validated filing back to the state in compilation (one row).
CREATE TABLE AggStatoPratiche (
  Aggiorna BIT
);

-- One schema change per row: AC add, DC drop, MC resize a column; AT create,
-- DT drop a table.
CREATE TABLE Tabella_AddDelColonna (
  Nome_Tab TEXT(64),
  Nome_Campo TEXT(64),
  Tipo TEXT(20),
  dimens SHORT,
  vuoto BIT,
  operaz TEXT(2),
  Ordine_Esecuzione LONG
);

-- Tables dropped and copied again whole, with the database they belong in.
CREATE TABLE Drop_Table (
  TABELLA TEXT(64),
  Database TEXT(64)
);
