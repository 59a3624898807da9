-- The provinces, the municipalities and their postcodes, copied from the
-- reference data of the freshly built main database (its tables are linked
-- under their own names while the address database is built).

INSERT INTO Province (prvSigla, prvDenominazione)
SELECT CODICE, DESCRIZIONE FROM TABELLA_PRV;

INSERT INTO Comuni (comCodice, prvSigla, comDenomStd, comDenomAbbrevStd, comDenomApiciStd)
SELECT CODICE, CODICEPV, Trim(Replace(DESCRIZIONE, '''', ' ')), Trim(Replace(DESCRIZIONE, '''', ' ')), DESCRIZIONE
FROM TABELLA_COM WHERE CODICEPV IS NOT NULL AND DESCRIZIONE IS NOT NULL;

-- Every postcode of a municipality (TABELLA_COM_CAP), and its generic
-- postcode of TABELLA_COM where that is not among them.
INSERT INTO CapComuni (comCodice, cap)
SELECT c.CODICE, k.CAP FROM TABELLA_COM c INNER JOIN TABELLA_COM_CAP k ON k.CODICE = c.CODICE
WHERE c.CODICEPV IS NOT NULL AND c.DESCRIZIONE IS NOT NULL;

INSERT INTO CapComuni (comCodice, cap)
SELECT CODICE, CAP FROM TABELLA_COM
WHERE CODICEPV IS NOT NULL AND DESCRIZIONE IS NOT NULL AND CAP IS NOT NULL AND CAP <> ''
AND NOT EXISTS (SELECT 1 FROM TABELLA_COM_CAP k WHERE k.CODICE = TABELLA_COM.CODICE AND k.CAP = TABELLA_COM.CAP);
