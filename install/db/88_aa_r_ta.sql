-- Forms R (activity of the company: start, change, cessation), INT AA (the
-- artisan data of a company) and TA (transfer of a business): their tables
-- and the rows that place them in a filing. Their rule rows, coordinate map,
-- panel controls and mandatory marks come from their field tables
-- (install/campi/R.campi, AA.campi, TA.campi); their code tables from
-- 88_aa_r_ta_codici.sql.

-- ---- Form R -------------------------------------------------------------------
-- One row per form R, whatever its kind; the filing's creation sets the flag
-- of the kind (INIZIOATTIVITA, MODIFICA, CESSAZIONEATTIVITA). The start
-- window edits the identification, the seat, the purpose and the powers; the
-- change window the notice data, the dated changes and the transfer of the
-- seat from another province; the cessation window the notice data, the
-- request of cancellation and the successor.
CREATE TABLE MODULO_R (
  IDMODULO_R LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  INIZIOATTIVITA BIT,
  MODIFICA BIT,
  CESSAZIONEATTIVITA BIT,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  sedeCompetenzaINPS TEXT(4),
  matricolaINPS TEXT(10),
  codiceFiscale TEXT(16),
  dataVariazionePIVA DATETIME,
  partitaIVA TEXT(11),
  dataVariazioneDenominazione DATETIME,
  denominazione1 TEXT(65),
  denominazione2 TEXT(80),
  denominazione3 TEXT(80),
  denominazione4 TEXT(80),
  sigladenominazione TEXT(30),
  codiceFormaGiuridica TEXT(2),
  dataVariazioneIndirizzo DATETIME,
  codiceStato TEXT(3),
  codiceProvincia TEXT(2),
  comune TEXT(30),
  cap TEXT(5),
  frazione TEXT(25),
  via TEXT(30),
  nrCivico TEXT(8),
  IQRiq5 SHORT,
  presso TEXT(30),
  prefissoTelefono TEXT(4),
  nrTelefono TEXT(11),
  prefissoTelefax TEXT(4),
  telefax TEXT(11),
  NomeE_MailCertificata TEXT(40),
  DominioE_MailCertificata TEXT(40),
  ScrittureContabili TEXT(1),
  dataVariazioneOggettoSociale DATETIME,
  oggettoSociale MEMO,
  dataVariazionePoteri DATETIME,
  descrizionePoteri MEMO,
  trasferimentoNrREA TEXT(7),
  trasferimentoCCIAAProvenienzaProv TEXT(2),
  trasferimentoCessazioneTotaleAttivita TEXT(1),
  trasferimentoContinuaAttivita TEXT(1),
  cessazione BIT,
  altro BIT,
  dataCessazione DATETIME,
  codiceCausaleCessazione TEXT(2),
  denominazioneSoggettoSubentrante1 TEXT(65),
  codiceFiscaleSubentrante TEXT(16),
  codiceSubentro TEXT(2)
);

-- ---- Form INT AA ----------------------------------------------------------------
-- The artisan data; the prevalent character of the activity is kept as its
-- description (attivitaPrevalente), the cessation cause as its code and its
-- description.
CREATE TABLE MODULO_AA (
  IDModuloAA LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  iscrizioneArtigiana BIT,
  numAlboArtigiano TEXT(7),
  dichiarazioni BIT,
  dichiarazioniResponsabilita BIT,
  dichiarazioniPrevidenza BIT,
  dataSedeAttivita DATETIME,
  pressoSede BIT,
  codiceProvincia TEXT(2),
  comune TEXT(30),
  cap TEXT(5),
  frazione TEXT(25),
  via TEXT(30),
  nrCivico TEXT(8),
  IQRiq2 SHORT,
  presso TEXT(30),
  informazioniSupplementari MEMO,
  pressoLocali BIT,
  pressoRichiedente BIT,
  pressoAltraSede BIT,
  formaAmbulante BIT,
  dataAttivita DATETIME,
  attivitaPrevalente TEXT(100),
  descrizioneAttivita MEMO,
  codiceAcquisizioneRequisiti TEXT(2),
  descrizioneAltroAcquisizioneRequisiti TEXT(80),
  dataMaestranze DATETIME,
  totaleMaschi LONG,
  totaleFemmine LONG,
  totale LONG,
  elencoMacchinariPropri MEMO,
  elencoMacchinariAltro MEMO,
  dataCessazione DATETIME,
  cessaArtigianoMantieneRI BIT,
  codiceCessazione TEXT(2),
  cancellazioneAltroMotivoDescrizione TEXT(80),
  descrizioneCessazione TEXT(100),
  dataDatiIntegrativi DATETIME,
  estremiIscrizioneINAIL TEXT(50)
);
-- The workers employed, by kind (codes of TABELLA_AMA, with their description).
CREATE TABLE MODULO_AA_MAESTRANZE (
  IDMaestranza LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  ID_MODULO_AA LONG,
  codiceMaestranza TEXT(2),
  MaestranzaDesc TEXT(100),
  nrMaschi LONG,
  nrFemmine LONG,
  Totale LONG
);
CREATE INDEX idxAAMaestranze ON MODULO_AA_MAESTRANZE (ID_MODULO_AA);
-- The integrative data, by kind (codes of TABELLA_INT).
CREATE TABLE MODULO_AA_DATI_INTEGRATIVI (
  IDDatiIntegrativi LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  ID_MODULO_AA LONG,
  codiceDescrizione TEXT(2),
  descrizione MEMO
);
CREATE INDEX idxAADatiIntegrativi ON MODULO_AA_DATI_INTEGRATIVI (ID_MODULO_AA);

-- ---- Form TA --------------------------------------------------------------------
-- The transfer of a business: its object, the chamber and REA number of the
-- registered parties and which of them are registered (one option at most).
-- The deeds are rows of G_ATTI (IDMODULO_TA).
CREATE TABLE MODULO_TA (
  IDModuloTA LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  codiceOggettoAtto TEXT(2),
  altroOggettoDescrizione TEXT(100),
  CCIAAdi_cedente TEXT(2),
  nrREA_cedente LONG,
  CCIAAdi_cessionario TEXT(2),
  nrREA_cessionario LONG,
  cedenteSICessionarioSI BIT,
  cedenteNOCessionarioNO BIT,
  cedenteSICessionarioNO BIT,
  cedenteNOCessionarioSI BIT
);
-- The transferors (role CD) and transferees (role CS), persons or companies,
-- each with its right (TABELLA_TQP) and the fraction of the business it
-- transfers or takes.
CREATE TABLE MODULO_TA_CEDENTI_CESSIONARI (
  IDPersona LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_TA LONG,
  cognomeDenominazione TEXT(65),
  codiceFiscale TEXT(16),
  nome TEXT(50),
  dataNascita DATETIME,
  sesso TEXT(1),
  codiceCittadinanza TEXT(3),
  frazioneNumeratore LONG,
  frazioneDenominatore LONG,
  codiceTipoDiritto TEXT(2),
  altroDiritto TEXT(50),
  codiceTipoRuolo TEXT(2),
  PersonaGiuridica BIT,
  PersonaFisica BIT
);
CREATE INDEX idxTACedentiCessionari ON MODULO_TA_CEDENTI_CESSIONARI (IDMODULO_TA);

-- ---- Place in a filing ----------------------------------------------------------
-- Form R is a base form of three kinds (1 start, 2 change, 3 cessation), each
-- validated with its own rule set ("R1", "R2", "R3"); a filing of R holds its summary of
-- documents and may hold an annotation.
INSERT INTO Ctr_Master VALUES ('0', 1, 'R', 'R1');
INSERT INTO Ctr_Master VALUES ('0', 2, 'R', 'R2');
INSERT INTO Ctr_Master VALUES ('0', 3, 'R', 'R3');
INSERT INTO Ctr_Master VALUES ('O', 0, 'R', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, 'R', 'Z');

-- Form TA is a base form of one kind; with its summary and an annotation.
INSERT INTO Ctr_Master VALUES ('0', 0, 'T', 'T');
INSERT INTO Ctr_Master VALUES ('O', 0, 'T', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, 'T', 'Z');

-- INT AA goes with the base forms of a company's or an individual
-- enterprise's registration, change and activity: S1, S2, S3, S5, I1, I2,
-- UL, SE and R; and with a filing of INT P alone, whose workbench offers it.
INSERT INTO Ctr_Master VALUES ('7', 0, '2', '7');
INSERT INTO Ctr_Master VALUES ('7', 0, '4', '7');
INSERT INTO Ctr_Master VALUES ('7', 0, '6', '7');
INSERT INTO Ctr_Master VALUES ('7', 0, 'C', '7');
INSERT INTO Ctr_Master VALUES ('7', 0, '1', '7');
INSERT INTO Ctr_Master VALUES ('7', 0, '3', '7');
INSERT INTO Ctr_Master VALUES ('7', 0, '5', '7');
INSERT INTO Ctr_Master VALUES ('7', 0, 'F', '7');
INSERT INTO Ctr_Master VALUES ('7', 0, 'R', '7');
INSERT INTO Ctr_Master VALUES ('7', 0, 'P', '7');

-- Bodies: an activity filed with form R is offered to the employers' scheme
-- and to the self-employed schemes of artisans and traders; the employers'
-- scheme is preselected when the start names its INPS office (panel 5, field
-- 150) or the change or cessation the employer's INPS number (panel A, field
-- 60).
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'f', 'R', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'n', 'R', NULL, 5, 150, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'n', 'R', NULL, 65, 60, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-art', 'f', 'R', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-com', 'f', 'R', NULL, NULL, NULL, NULL);
