-- The provinces, the municipalities and their postcodes, copied from the
-- reference data of the freshly built main database (its tables are linked
-- under their own names while the address database is built).

INSERT INTO Province (prvSigla, prvDenominazione)
SELECT CODICE, DESCRIZIONE FROM TABELLA_PRV;

INSERT INTO Comuni (comCodice, prvSigla, comDenomStd, comDenomAbbrevStd, comDenomApiciStd)
SELECT CODICE, CODICEPV, Trim(Replace(DESCRIZIONE, '''', ' ')), Trim(Replace(DESCRIZIONE, '''', ' ')), DESCRIZIONE
FROM TABELLA_COM WHERE CODICEPV IS NOT NULL AND DESCRIZIONE IS NOT NULL;

-- The municipality's postcode of TABELLA_COM; a table of every postcode of a
-- municipality, when the reference data hold one, joins here the same way.
INSERT INTO CapComuni (comCodice, cap)
SELECT CODICE, CAP FROM TABELLA_COM WHERE CODICEPV IS NOT NULL AND DESCRIZIONE IS NOT NULL AND CAP IS NOT NULL AND CAP <> '';
