-- The address database Vavavuzidadevev.ced: the municipalities with their
-- postcodes, their hamlets and the streets known for some of them, the word
-- dictionary of the street names, and the two views the address library reads.

CREATE TABLE Province (
  prvSigla TEXT(2) NOT NULL PRIMARY KEY,
  prvDenominazione TEXT(60)
);

-- comCodice is the cadastral code of the main database's TABELLA_COM. The
-- names: comDenomApiciStd as the register writes it (accents as apostrophes),
-- comDenomStd the same without apostrophes, comDenomAbbrevStd an abbreviated
-- form, comAlias another name. comCAP: the postcode when the municipality has
-- only one, Null when it has several.
CREATE TABLE Comuni (
  comCodice TEXT(4) NOT NULL PRIMARY KEY,
  prvSigla TEXT(2) NOT NULL,
  comDenomStd TEXT(60) NOT NULL,
  comDenomAbbrevStd TEXT(60) NOT NULL,
  comDenomApiciStd TEXT(60) NOT NULL,
  comAlias TEXT(60),
  comCAP TEXT(5)
);
CREATE INDEX Comuni_comDenomStd ON Comuni (comDenomStd);
CREATE INDEX Comuni_comDenomAbbrevStd ON Comuni (comDenomAbbrevStd);
CREATE INDEX Comuni_comDenomApiciStd ON Comuni (comDenomApiciStd);
CREATE INDEX Comuni_comAlias ON Comuni (comAlias);

-- Every postcode of every municipality.
CREATE TABLE CapComuni (
  comCodice TEXT(4) NOT NULL,
  cap TEXT(5) NOT NULL
);
CREATE UNIQUE INDEX CapComuni_chiave ON CapComuni (comCodice, cap);

CREATE TABLE Frazioni (
  fraId COUNTER PRIMARY KEY,
  comCodice TEXT(4) NOT NULL,
  fraDenomStd TEXT(60) NOT NULL,
  fraDenomAbbreviata TEXT(60),
  fraDenomApiciStd TEXT(60),
  fraAlias TEXT(60),
  fraCAP TEXT(5) NOT NULL
);
CREATE INDEX Frazioni_comCodice ON Frazioni (comCodice);

-- strNome: the name without the street type; strNomeAbbreviato: the street as
-- typed in an address panel (type, completion and name, apostrophes as blanks).
CREATE TABLE Strade (
  strId COUNTER PRIMARY KEY,
  comCodice TEXT(4) NOT NULL,
  strToponimo TEXT(30) NOT NULL,
  strCompletamentoToponimo TEXT(30),
  strNome TEXT(80) NOT NULL,
  strNomeAbbreviato TEXT(120) NOT NULL,
  strCAP TEXT(5)
);
CREATE INDEX Strade_comCodice ON Strade (comCodice);
CREATE INDEX Strade_strNomeAbbreviato ON Strade (strNomeAbbreviato);

-- A stretch of street numbers: bounds (Null: every number), parity ("P" even,
-- "D" odd, Null both), exponent bounds, colour ("R" red, "" ordinary, Null
-- either) and its own postcode.
CREATE TABLE Archi (
  arcId COUNTER PRIMARY KEY,
  strId LONG NOT NULL,
  arcNDal LONG,
  arcNAl LONG,
  arcParita TEXT(1),
  arcEsponenteDal TEXT(10),
  arcEsponenteAl TEXT(10),
  arcColore TEXT(1),
  arcCAP TEXT(5)
);
CREATE INDEX Archi_strId ON Archi (strId);

-- Every word of the street names, and the word written backwards.
CREATE TABLE Dizionario (
  parola TEXT(80) NOT NULL PRIMARY KEY,
  parolaInversa TEXT(80) NOT NULL
);
CREATE INDEX Dizionario_parolaInversa ON Dizionario (parolaInversa);

-- One row per stretch of a street; a street without stretches has one row
-- with the stretch Null, a municipality without known streets one row with
-- the street Null.
CREATE VIEW VistaIndirizzario AS
SELECT Comuni.prvSigla AS prvSigla, Comuni.comDenomStd AS comDenomStd, Comuni.comDenomAbbrevStd AS comDenomAbbrevStd,
       Comuni.comDenomApiciStd AS comDenomApiciStd, Comuni.comAlias AS comAlias, Comuni.comCAP AS comCAP,
       Strade.strNome AS strNome, Strade.strNomeAbbreviato AS strNomeAbbreviato, Strade.strToponimo AS strToponimo,
       Strade.strCompletamentoToponimo AS strCompletamentoToponimo, Strade.strCAP AS strCAP,
       Archi.arcNDal AS arcNDal, Archi.arcNAl AS arcNAl, Archi.arcParita AS arcParita,
       Archi.arcEsponenteDal AS arcEsponenteDal, Archi.arcEsponenteAl AS arcEsponenteAl,
       Archi.arcColore AS arcColore, Archi.arcCAP AS arcCAP
FROM (Comuni LEFT JOIN Strade ON Strade.comCodice = Comuni.comCodice) LEFT JOIN Archi ON Archi.strId = Strade.strId;

CREATE VIEW VistaFrazioni AS
SELECT Comuni.prvSigla AS prvSigla, Comuni.comDenomStd AS comDenomStd, Comuni.comDenomAbbrevStd AS comDenomAbbrevStd,
       Comuni.comDenomApiciStd AS comDenomApiciStd, Comuni.comAlias AS comAlias,
       Frazioni.fraDenomStd AS fraDenomStd, Frazioni.fraDenomAbbreviata AS fraDenomAbbreviata,
       Frazioni.fraDenomApiciStd AS fraDenomApiciStd, Frazioni.fraAlias AS fraAlias, Frazioni.fraCAP AS fraCAP
FROM Frazioni INNER JOIN Comuni ON Comuni.comCodice = Frazioni.comCodice;
