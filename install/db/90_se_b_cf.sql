-- Forms SE, B and CF.

-- Form SE, a secondary office of a company (form code F), one row per form
-- whatever its kind: 1 the opening, 2 a change, 3 the closing. Its rule
-- rows, coordinate map and panel controls come from its field table
-- (install/campi/SE.campi). The kind's column is ticked when the form is
-- created. The office's registration (REA number, chamber); the present
-- location (the _daModificare group: the office that changes or closes);
-- the new sign, address, activity, staff and licences' dates of an opening
-- or a change; the notice of start of activity and the retail trade; the
-- closing and the company that takes the office over. Yes/no columns are
-- Booleans; codes are the CODICE of their code tables. The acts, rolls and
-- licences are rows of G_ATTI, G_ALBI_RUOLI and G_LICENZE_AUTORIZZAZIONI
-- linked through IDMODULO_SE.
CREATE TABLE MODULO_SE (
  IDModuloSE LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  ISTITUZIONESE BIT,
  MODIFICAZIONESE BIT,
  CANCELLAZIONESE BIT,
  numeroREA_SE LONG,
  CCIAAdiSE TEXT(2),
  codiceStatoSE_daModificare TEXT(3),
  codiceProvinciaSE_daModificare TEXT(2),
  comuneSE_daModificare TEXT(30),
  frazioneSE_daModificare TEXT(30),
  viaSE_daModificare TEXT(30),
  nrCivicoSE_daModificare TEXT(8),
  pressoSE_daModificare TEXT(50),
  dataVariazioneInsegna DATETIME,
  insegnaEliminata BIT,
  nuovaInsegna BIT,
  insegna TEXT(100),
  dataVariazioneIndirizzo DATETIME,
  codiceStatoSE TEXT(3),
  codiceProvinciaSE TEXT(2),
  comuneSE TEXT(30),
  frazioneSE TEXT(30),
  capSE TEXT(5),
  viaSE TEXT(30),
  nrCivicoSE TEXT(8),
  pressoSE TEXT(50),
  prefissoTelefonoSE TEXT(5),
  nrTelefonoSE TEXT(10),
  prefissoTelefaxSE TEXT(5),
  nrTelefaxSE TEXT(10),
  ubicataUL BIT,
  dataVariazioneAttivitaSedeSecondaria DATETIME,
  attivitaPrevalente MEMO,
  altreAttivita MEMO,
  numAddettiDipendenti TEXT(5),
  numAddettiIndipendenti TEXT(5),
  dataEffettoCessazioneAttivita DATETIME,
  dataVariazioneAlbi DATETIME,
  dataVariazioneLicenze DATETIME,
  dataDenunciaInizioAttivita DATETIME,
  [codiceEnteAutorità] TEXT(2),
  dataA10_B9 DATETIME,
  superficieVendita TEXT(7),
  settoreMerceologico TEXT(2),
  dataCancellazioneSedeSecondaria DATETIME,
  codiceMotivoCancellazione TEXT(2),
  denominazioneSubentrante1 TEXT(50),
  denominazioneSubentrante2 TEXT(50),
  codiceFiscaleSubentrante TEXT(16),
  numeroREASubentrante LONG,
  CCIAAdiSubentrante TEXT(2),
  titoloSubentro TEXT(2)
);

-- SE of each kind is the base form of its filing (rule sets F1, F2, F3),
-- with the summary of documents and the free annotation under it, and goes
-- with a change of a company (S2): its opening also with a company's
-- registration (S1).
INSERT INTO Ctr_Master VALUES ('0', 1, 'F', 'F1');
INSERT INTO Ctr_Master VALUES ('0', 2, 'F', 'F2');
INSERT INTO Ctr_Master VALUES ('0', 3, 'F', 'F3');
INSERT INTO Ctr_Master VALUES ('O', 0, 'F', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, 'F', 'Z');
INSERT INTO Ctr_Master VALUES ('F', 1, '2', 'F1');
INSERT INTO Ctr_Master VALUES ('F', 1, '4', 'F1');
INSERT INTO Ctr_Master VALUES ('F', 2, '4', 'F2');
INSERT INTO Ctr_Master VALUES ('F', 3, '4', 'F3');

-- Form B, the deposit of financial statements and of the data of the register
-- of co-operatives (form code B), the base form of its filing. Its rule rows,
-- coordinate map, panel controls and mandatory marks come from its field
-- table (install/campi/B.campi); its code table is in 90_se_b_cf_codici.sql.

-- The B row: the chamber, REA number and legal form that the filing's
-- creation writes (not typed in the window); panel 1, the kind of statement
-- (one Boolean column per kind), its date, the approval date and the XBRL
-- format; panel 3, the co-operatives' declarations. Ticks are "X" or empty,
-- yes/no pairs "S", "N" or empty, the refunds' sign "P", "N" or empty;
-- figures are texts of digits; the percentage of prevailing mutuality is an
-- integer part and a two-digit decimal part. The members-list deeds (506,
-- 508) are read by the cover sheet.
CREATE TABLE MODULO_B (
  IDMODULO_B LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  codice_forma_giuridica TEXT(2),
  [711bilancio_ordinario] BIT,
  [712bilancio_abbreviato] BIT,
  [713bilancio_consolidato] BIT,
  [714bilancio_consolidato_societa_controllante] BIT,
  [715bilancio_soc_estera_SS_in_Italia] BIT,
  [716_bilancio_sociale] BIT,
  [717_sitpatrim_impresesociali] BIT,
  [718bilancio_microimprese] BIT,
  [720situazione_patrimoniale_consorzi] BIT,
  [721bilancio_consolidato_societa_persone] BIT,
  [722_sitpatrim_soggdiversi] BIT,
  data_deposito_bilancio DATETIME,
  data_approvazione_bilancio DATETIME,
  distrib_utili_soci TEXT(1),
  mancato_rispetto_impsoc TEXT(1),
  formato_xbrl TEXT(1),
  mutualita_prevalente TEXT(1),
  chk_RegimeDerogatorio TEXT(1),
  chk_Art2514 TEXT(1),
  chk_EliminClausole TEXT(1),
  chk_RedazBil TEXT(1),
  chk_AzioniSPA TEXT(1),
  chk_QuoteSRL TEXT(1),
  chk_RisPrest TEXT(1),
  chk_EdilValore TEXT(1),
  chk_NoPrgEdil TEXT(1),
  num_tot_soci TEXT(9),
  num_Svantag TEXT(9),
  num_LavSocENonSoc TEXT(9),
  ades_assoc_rappr TEXT(1),
  ristorni_non_input TEXT(15),
  ristorni_segno TEXT(1),
  impon_quota_utili TEXT(15),
  ric_beni_servizi TEXT(15),
  costo_lav_soci TEXT(15),
  costo_beni_soci TEXT(15),
  costo_servizi_soci TEXT(15),
  tot_CostoServizi TEXT(15),
  um_coop_agricole TEXT(20),
  prod_coop_agricole TEXT(15),
  TotConf_coop_agricole TEXT(15),
  perc_int_prevmut TEXT(3),
  perc_dec_prevmut TEXT(2),
  Capitale_Versato TEXT(15),
  [506_elenco_soci_illimitatamente_responsabili] BIT,
  [508_elenco_soci] BIT,
  [508_conferma_elenco_soci] BIT
);

-- B is a base form (rule set "B"), with the summary of documents and the
-- free annotation under it.
INSERT INTO Ctr_Master VALUES ('0', 0, 'B', 'B');
INSERT INTO Ctr_Master VALUES ('O', 0, 'B', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, 'B', 'Z');

-- Form CF, the insolvency procedures of a company (form code E), the base
-- form of its filing. Its rule rows, coordinate map, panel controls and
-- mandatory marks come from its field table (install/campi/CF.campi).

-- The CF row: panel 65, the communication (the company as the registry
-- gives it, the court, the decree and proceeding numbers, the dates, the
-- judge); panel 5, the registered office (from the registry); panel 53, the
-- ascertained activity; panels 7 (A), 8 (B), 9 (L) and 4 (E), one Boolean
-- column per decree, outcome or ground, with the description of another
-- measure and the procedure type in panel 7 and the dates of panel 4; panel 6
-- (G), the annotations. nonIscrizione is 1 when the company has no REA
-- number, 0 otherwise.
CREATE TABLE MODULO_CF (
  IDMODULO_CF LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(3),
  nrREA LONG,
  denominazione TEXT(65),
  codiceFiscale TEXT(16),
  tribunale TEXT(30),
  nrProvvedimento TEXT(15),
  nonIscrizione SHORT,
  dataDepositoCancelleria DATETIME,
  dataProvvedimento DATETIME,
  nrProcedimentoStorico TEXT(15),
  nrProcedimentoAnno TEXT(15),
  giudiceDelegato TEXT(80),
  codiceStato TEXT(50),
  codiceProvincia TEXT(3),
  comune TEXT(30),
  cap TEXT(5),
  frazione TEXT(25),
  via TEXT(30),
  nrcivico TEXT(8),
  presso TEXT(30),
  prefissoTelefono TEXT(4),
  numeroTelefono TEXT(11),
  prefissoTelefax TEXT(4),
  numeroTelefax TEXT(11),
  descrizioneAttivita MEMO,
  sentenzaDichiarativaFallimento BIT,
  sentenzaRiaperturaFallimento BIT,
  decretoDichiarativoFallimento BIT,
  respintoConcordato BIT,
  decretoRigettoReclamo BIT,
  sentenzaAccoglimentoAppello BIT,
  sentenzaRigettoAppello BIT,
  sentenzaRevocaFallimento BIT,
  decretoChiusuraFallimento BIT,
  mancanzaDomandeAmmissione BIT,
  pagamentoCrediti BIT,
  ripartoFinaleAttivo BIT,
  impossibileSoddisfareCreditori BIT,
  decretoOmologazioneConcordato BIT,
  provvedimentoEsecuzioneConcordato BIT,
  decretoRisoluzioneConcordato BIT,
  decretoAnnullamentoConcordato BIT,
  decretoAccoglimentoReclamo BIT,
  decretoRigettoAppello BIT,
  sentenzaAccoglimentoAppelloRiaperturaFallimento BIT,
  altroProvvedimento BIT,
  descrizioneProvvedimento TEXT(80),
  tipoProcedura TEXT(3),
  decretoAmmissioneProcedura BIT,
  decretoOmologazione BIT,
  risolveConcordato BIT,
  annullaConcordato BIT,
  provvedimentoEsecuzConcordato BIT,
  chiusuraDichiarazioneFallimento BIT,
  respintoAppello BIT,
  accoltoAppello BIT,
  sentenzaDichiarativaInsolvenza BIT,
  emanatoProvvedimentoLiquidazione BIT,
  chiusoCP BIT,
  sentenzaAccoglimentoAppelloRisoluzioneInsolvenza BIT,
  sentenzaApprovazioneConcordato BIT,
  sentenzaAppelloApprovazioneConcordato BIT,
  sentenzaAppelloRisoluzioneConcordato BIT,
  sentenzaAppelloRiaperturaLiquidazione BIT,
  sentenzaAppelloAnnullamentoConcordato BIT,
  emanatoProvvedimento BIT,
  accertamentoInsolvenza BIT,
  conversioneFallimento BIT,
  dataDecorrenza DATETIME,
  dataTermine DATETIME,
  dataRevoca DATETIME,
  dataChiusura DATETIME,
  altreAnnotazioni MEMO
);

-- CF is a base form (rule set "CTR149", which the general checks read), with the summary of documents and the
-- free annotation under it.
INSERT INTO Ctr_Master VALUES ('0', 0, 'E', 'CTR149');
INSERT INTO Ctr_Master VALUES ('O', 0, 'E', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, 'E', 'Z');
-- The INT P that the workbench offers under CF, of each kind as under S2.
INSERT INTO Ctr_Master VALUES ('P', 0, 'E', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 1, 'E', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, 'E', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, 'E', 'PM');
