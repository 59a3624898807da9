-- Forms S3 (dissolution, liquidation and cancellation of a company, form code
-- 6) and S6 (transfer of quotas, form code Q). Their rule rows, coordinate
-- map, panel controls and mandatory marks come from their field tables
-- (install/campi/S3.campi, S6.campi); the code tables they read are in
-- 83_s3_s6_codici.sql.

-- The S3 row: panel A (chamber, REA number, INPS office and employer number),
-- panel 1 (the kind and cause of the dissolution, the kind of liquidation),
-- panel 2 (final balance), panel 19 (revocation of the liquidation), panel 6A
-- (the request for cancellation) and panel 10 (the receiver's notice). The
-- choices are Boolean columns, one per option; dates are dates.
CREATE TABLE MODULO_S3 (
  IDMODULO_S3 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  sedeCompetenzaINPS TEXT(4),
  matricolaINPS TEXT(10),
  A_causaScioglimento BIT,
  B1_scioltaLiquidata BIT,
  B2_senzaLiquidazione BIT,
  conseguimentooggettosociale BIT,
  mancatasostituzioneAmministratori BIT,
  perdita_riduzioneCapitale BIT,
  mancataricostituzione BIT,
  rimasti_solo_soci_accom BIT,
  dataScadenza DATETIME,
  volontaTuttiSoci BIT,
  decorsoTermine BIT,
  ipotesiArt2484N5 BIT,
  altreCause BIT,
  C_deliberazioneAssemblea BIT,
  D_deliberatoScioglimento BIT,
  E_scioltaXProvvedimento BIT,
  F_scioltiOrganiConsorzio BIT,
  codiceLiquidazione TEXT(2),
  bilancioFinale DATETIME,
  codiceLiquidazioneBilancio TEXT(2),
  revocaLiquidazioneDispostaInData DATETIME,
  revocaEffettoEsecutivo BIT,
  revocaCodiceLiquidazione TEXT(2),
  comunicazioneAiSoci BIT,
  dataComunicazione DATETIME,
  emanatoBilancio BIT,
  dataEmanazione DATETIME,
  verificarsiCausaScioglimento BIT,
  estinzioneFusione BIT,
  estinzioneScissione BIT,
  dispositivoSentenzaNullita BIT,
  altriMotivi BIT,
  descr_altro_motivo TEXT(200),
  stato_estero TEXT(3),
  nuovo_indir_estero TEXT(100),
  altre_info_trasf_estero TEXT(255),
  codiceCancellazione TEXT(2),
  tribunale TEXT(100),
  nr_provvedimento TEXT(20),
  data_provvedimento DATETIME,
  data_udienza_esame DATETIME,
  data_termine_domanda DATETIME,
  luogo_udienza TEXT(100),
  giudice_delegato_nome TEXT(30),
  giudice_delegato_cognome TEXT(30),
  ulteriori_info MEMO
);

-- Panel 8 of S3: the companies that succeed the dissolved one (two at most).
-- IDImpresa is the row's own key, not the registry's company key.
CREATE TABLE MODULO_S3_IMPRESE_SUBENTRANTI (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S3 LONG,
  codiceFiscale TEXT(16),
  denominazione TEXT(65),
  titoloSubentro TEXT(2)
);

-- The S6 row has no data of its own: its deeds are G_ATTI rows and its
-- transfers G_TRASFERIMENTI rows under IDMODULO_S6.
CREATE TABLE MODULO_S6 (
  IDMODULO_S6 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG
);

-- S3 is a base form (its rule set "6" is in 40_automation.sql). S6 stood
-- under a change of a company (S2); a filing that holds it is refused at the
-- output, but its rule set still validates what it holds.
INSERT INTO Ctr_Master VALUES ('Q', 0, '4', 'Q');
-- The workbench offers S3 under a change of a company (S2) too: there it
-- takes the panels of its own rule set.
INSERT INTO Ctr_Master VALUES ('6', 0, '4', '6');
