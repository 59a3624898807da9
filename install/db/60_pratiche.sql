-- The new-filing wizard: the base forms a filing can start from, which kind
-- of subject and fulfilment each one serves, and the capacities in which the
-- signatory of a filing signs.

-- The base forms offered by the wizard. sigla is the form's model name in the
-- form catalogue (CODIFICA_MODULO.Modello), through which the filing's base
-- form is found; nome is shown beside it. Row 14 is the only base form of the
-- sibling edition.
CREATE TABLE X_TipiModulo (
  id_modulo SHORT NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  sigla TEXT(50),
  nome TEXT(255)
);

-- Which base form serves which subject and fulfilment. Subjects: 1 companies,
-- cooperatives, consortia, GEIE and public economic bodies; 2 individual
-- entrepreneurs; 3 notices to the REA of associations, bodies and local units
-- of foreign companies. Fulfilments: 1 registration of a new subject,
-- 2 change, 3 other fulfilments.
CREATE TABLE X_ModuliXSoggettiXAdempimenti (
  id_modulo SHORT NOT NULL,
  id_soggetto SHORT NOT NULL,
  id_adempimento SHORT NOT NULL,
  CONSTRAINT PrimaryKey PRIMARY KEY (id_modulo, id_soggetto, id_adempimento)
);

INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (1, 'S1', 'Iscrizione di società, consorzio, GEIE, ente pubblico economico');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (2, 'S2', 'Modifica di società, consorzio, GEIE, ente pubblico economico');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (3, 'S3', 'Scioglimento, liquidazione e cancellazione di società');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (4, 'S5', 'Inizio, modifica e cessazione di attività nella sede');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (5, 'I1', 'Iscrizione di impresa individuale');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (6, 'I2', 'Modifica e cancellazione di impresa individuale');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (7, 'R', 'Attività dell''impresa e dell''unità locale');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (8, 'UL', 'Apertura, modifica e cessazione di unità locale');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (9, 'Intercalare P', 'Persone con cariche e qualifiche');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (12, 'CF', 'Procedure concorsuali');
INSERT INTO X_TipiModulo (id_modulo, sigla, nome) VALUES (14, 'B', 'Deposito di bilancio e di altri atti');

INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (1, 1, 1);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (2, 1, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (3, 1, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (3, 1, 3);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (4, 1, 1);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (4, 1, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (5, 2, 1);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (6, 2, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (6, 2, 3);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (7, 1, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (7, 3, 1);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (7, 3, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (8, 1, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (8, 2, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (8, 3, 1);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (8, 3, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (9, 1, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (9, 3, 2);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (12, 1, 3);
INSERT INTO X_ModuliXSoggettiXAdempimenti (id_modulo, id_soggetto, id_adempimento) VALUES (14, 1, 3);

