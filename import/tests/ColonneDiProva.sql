-- Columns the import tests write, added to the shipped tables when they lack
-- them (a statement for a column that exists fails and is passed over).
ALTER TABLE MODULO_S1 ADD COLUMN provaTesto TEXT(50);
ALTER TABLE MODULO_S1 ADD COLUMN provaData DATETIME;
ALTER TABLE MODULO_S1 ADD COLUMN provaFlag BIT;
ALTER TABLE MODULO_S1 ADD COLUMN provaEmail TEXT(60);
ALTER TABLE MODULO_S1 ADD COLUMN provaNote MEMO;
ALTER TABLE MODULO_S1 ADD COLUMN provaCCIAA TEXT(2);
ALTER TABLE MODULO_S1_16_IMPRESE_CUI_SUCCEDE ADD COLUMN provaDenominazione TEXT(80);
ALTER TABLE MODULO_S1_16_IMPRESE_CUI_SUCCEDE ADD COLUMN provaCodice TEXT(16);
ALTER TABLE Ctr_Detail ADD COLUMN controlloValore MEMO;
