-- Code tables that the shared helpers read: legal forms, INPS offices, and
-- the recoding of place names used by the address normalisation. The
-- provinces, municipalities and states are in 32_common_luoghi.sql.

-- Legal forms: TABELLA_FGO those of the register's companies and of the other
-- subjects that register with the company forms, TABELLA_FGS those of the
-- subjects that are no company (individual firms, the subjects of form R).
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
