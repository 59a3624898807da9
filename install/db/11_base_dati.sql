-- The form catalogue: code, model name, description, the form's table and
-- key column, its rank in a filing's form list and the window that edits it.
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('2', 'S1', 'Iscrizione di società, consorzio, GEIE, ente pubblico economico', 'MODULO_S1', 'IDMODULO_S1', 10, 0, 'frm_11_ModuloS1');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('4', 'S2', 'Modifica di società, consorzio, GEIE, ente pubblico economico', 'MODULO_S2', 'IDMODULO_S2', 20, 0, 'Frm_12_ModuloS2');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('6', 'S3', 'Scioglimento, liquidazione e cancellazione di società', 'MODULO_S3', 'IDMODULO_S3', 30, 0, 'frm_30_ModuloS3');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('C', 'S5', 'Inizio, modifica e cessazione di attività nella sede', 'MODULO_S5', 'IDMODULO_S5', 40, 0, 'frm_150_Richiesta');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('Q', 'S6', 'Trasferimento di quote di società a responsabilità limitata', 'MODULO_S6', 'IDMODULO_S6', 50, 0, 'frm_31_ModuloS6');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('1', 'I1', 'Iscrizione di impresa individuale', 'MODULO_I1', 'IDMODULO_I1', 60, 0, 'frm_36_ModuloI1');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('3', 'I2', 'Modifica e cancellazione di impresa individuale', 'MODULO_I2', 'IDMODULO_I2', 70, 0, 'frm_37_ModuloI2');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('R', 'R', 'Attività dell''impresa e dell''unità locale', 'MODULO_R', 'IDMODULO_R', 80, 0, 'frm_150_Richiesta');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('T', 'TA', 'Trasferimento d''azienda', 'MODULO_TA', 'IDModuloTA', 90, 0, 'Frm_38_ModuloTA');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('5', 'UL', 'Apertura, modifica e cessazione di unità locale', 'MODULO_UL', 'IDModuloUL', 100, 0, 'frm_150_Richiesta');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('F', 'SE', 'Sede secondaria di impresa con sede all''estero', 'MODULO_SE', 'IDModuloSE', 110, 0, 'frm_150_Richiesta');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('B', 'B', 'Deposito di bilancio e di altri atti', 'MODULO_B', 'IDMODULO_B', 120, 0, 'frm_10_ModuloB');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('E', 'CF', 'Procedure concorsuali', 'MODULO_CF', 'IDMODULO_CF', 130, 0, 'frm_40_ModuloCF');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('S', 'Intercalare S', 'Elenco dei soci e degli altri titolari di diritti su azioni o quote', 'MODULO_INTS', 'idINTS', 140, 0, 'frm_14_ModuloINTS');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('P', 'Intercalare P', 'Persone con cariche e qualifiche', 'MODULO_INTP', 'IDMODULO_INTP', 150, 0, 'frm_150_Richiesta');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('7', 'Intercalare AA', 'Dati dell''impresa artigiana', 'MODULO_AA', 'IDModuloAA', 160, 0, 'Frm_34_ModuloAA');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('A', 'Intercalare IVA', 'Dichiarazione di inizio, variazione e cessazione attività ai fini IVA', 'MODULO_AE', 'IDMODULO_AE', 170, 0, 'frm_41_ModuloIVA');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('Z', 'XX', 'Annotazioni', 'MODULO_XX', 'IDModuloXX', 180, 0, 'frm_50_ModuloXX');
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm) VALUES ('O', 'RP', 'Riepilogo dei documenti della pratica', 'MODULO_RP', 'IDMODULO_RP', 190, 0, 'frm_60_Riepilogo');

-- Currencies other than the euro.
INSERT INTO TABELLA_VAL (CODICE, DESCRIZIONE) VALUES ('USD', 'DOLLARO USA');
INSERT INTO TABELLA_VAL (CODICE, DESCRIZIONE) VALUES ('GBP', 'STERLINA INGLESE');
INSERT INTO TABELLA_VAL (CODICE, DESCRIZIONE) VALUES ('CHF', 'FRANCO SVIZZERO');
INSERT INTO TABELLA_VAL (CODICE, DESCRIZIONE) VALUES ('JPY', 'YEN GIAPPONESE');
INSERT INTO TABELLA_VAL (CODICE, DESCRIZIONE) VALUES ('SEK', 'CORONA SVEDESE');
INSERT INTO TABELLA_VAL (CODICE, DESCRIZIONE) VALUES ('DKK', 'CORONA DANESE');
INSERT INTO TABELLA_VAL (CODICE, DESCRIZIONE) VALUES ('NOK', 'CORONA NORVEGESE');
INSERT INTO TABELLA_VAL (CODICE, DESCRIZIONE) VALUES ('CAD', 'DOLLARO CANADESE');
