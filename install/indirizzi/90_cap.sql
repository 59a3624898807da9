-- The postcodes of the streets, stretches and hamlets join those of their
-- municipality; a municipality with exactly one postcode keeps it in comCAP,
-- one with several (or none known) has comCAP Null.

INSERT INTO CapComuni (comCodice, cap)
SELECT DISTINCT Strade.comCodice, Strade.strCAP FROM Strade
WHERE Strade.strCAP IS NOT NULL AND Strade.strCAP <> ''
  AND NOT EXISTS (SELECT * FROM CapComuni c WHERE c.comCodice = Strade.comCodice AND c.cap = Strade.strCAP);

INSERT INTO CapComuni (comCodice, cap)
SELECT DISTINCT Strade.comCodice, Archi.arcCAP FROM Archi INNER JOIN Strade ON Strade.strId = Archi.strId
WHERE Archi.arcCAP IS NOT NULL AND Archi.arcCAP <> ''
  AND NOT EXISTS (SELECT * FROM CapComuni c WHERE c.comCodice = Strade.comCodice AND c.cap = Archi.arcCAP);

INSERT INTO CapComuni (comCodice, cap)
SELECT DISTINCT Frazioni.comCodice, Frazioni.fraCAP FROM Frazioni
WHERE NOT EXISTS (SELECT * FROM CapComuni c WHERE c.comCodice = Frazioni.comCodice AND c.cap = Frazioni.fraCAP);

UPDATE Comuni SET comCAP = (SELECT Min(cap) FROM CapComuni WHERE CapComuni.comCodice = Comuni.comCodice)
WHERE (SELECT Count(*) FROM CapComuni WHERE CapComuni.comCodice = Comuni.comCodice) = 1;
