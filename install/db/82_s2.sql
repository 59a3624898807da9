-- Form S2: the change of a registered company (form code 4, window
-- Frm_12_ModuloS2). The columns follow the window's panels (A the register's
-- particulars, 1 name, 2 legal form, 3 tax code, 4 VAT number, 5 seat, 6
-- duration, 7 financial years, 8 and 10 capital and contributions, 11
-- merger, 12 demerger, 13 administration, 18 purpose, 31 cooperatives, 22 and
-- 23 partners, 29 transfer of the seat, 30 business networks). Yes/no choices
-- shown by a pair of options are kept as "S"/"N" in one-character texts (the
-- cooperative's model as "P"/"R", a tick as "X"); amounts are texts of
-- digits, decimals apart; dates are dates. Its rule rows, coordinate map,
-- legal-form rows, panel controls and mandatory marks come from its field
-- table (install/campi/S2.campi).
CREATE TABLE MODULO_S2 (
  IDMODULO_S2 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  sedeCompetenzaINPS TEXT(4),
  matricolaINPS TEXT(10),
  sigla_denominazione TEXT(30),
  denominazione1 TEXT(65),
  denominazione2 TEXT(80),
  denominazione3 TEXT(80),
  denominazione4 TEXT(80),
  codiceFormaGiuridica TEXT(2),
  sezSocProfessionisti TEXT(1),
  codiceFiscale TEXT(16),
  partitaIVA TEXT(11),
  data_termine DATETIME,
  durata_illimitata BIT,
  proroga_tacita BIT,
  indeterminata_art_2273 BIT,
  ogni_numero_anni TEXT(2),
  scadenza_esercizi_successivi_gg TEXT(2),
  scadenza_esercizi_successivi_mm TEXT(2),
  numero_giorni_proroga TEXT(3),
  codiceStato TEXT(3),
  codiceProvincia TEXT(2),
  comune TEXT(30),
  frazione TEXT(25),
  cap TEXT(5),
  via TEXT(30),
  nrCivico TEXT(8),
  presso TEXT(30),
  prefissoTelefono TEXT(4),
  nrTelefono TEXT(11),
  prefissoTelefax TEXT(4),
  telefax TEXT(11),
  sito_internet TEXT(80),
  indirizzo_email_nome TEXT(40),
  indirizzo_email_sito TEXT(40),
  nome_email_certificata TEXT(40),
  dominio_email_certificata TEXT(40),
  ScrittureContabili TEXT(1),
  IQRiq25 SHORT,
  StatoEUID TEXT(2),
  CodRegistroEUID TEXT(12),
  NRegistrazioneEUID TEXT(30),
  A_deliberaVariazioneCapitale_aumentato BIT,
  A_deliberaVariazioneCapitale_diminuito BIT,
  B_scelta BIT,
  C_esecuzioneVariazioneCapitale_dataSottoscritto DATETIME,
  C_esecuzioneVariazioneCapitale_dataAumentato DATETIME,
  D_scelta BIT,
  E_scelta BIT,
  F_conferimenti_descr MEMO,
  ConferimentiStatuto TEXT(1),
  variazioneAzioniNrAzioni TEXT(15),
  variazioneAzioniValore_nominale TEXT(15),
  variazioneAzioniValore_nominale_decimali TEXT(2),
  variazioneAzioniValuta_euro BIT,
  variazioneAzioniValuta_estera BIT,
  variazioneAzioniTipoValuta_estera TEXT(50),
  nuovoCapitaleDeliberato TEXT(15),
  nuovoCapitaleDeliberato_decimali TEXT(2),
  nuovoCapitaleVersato TEXT(15),
  nuovoCapitaleVersato_decimali TEXT(2),
  nuovoCapitaleSottoscritto TEXT(15),
  nuovoCapitaleSottoscritto_decimali TEXT(2),
  variazioneAmmontareConferimenti TEXT(15),
  variazioneAmmontareConferimenti_decimali TEXT(2),
  fusioneProgetto BIT,
  fusioneDeliberata BIT,
  fusioneRevocata BIT,
  fusioneDataDeliberaRevoca DATETIME,
  fusioneIncorporazioneIN BIT,
  fusioneIncorporazioneDI BIT,
  fusioneCostituzioneDI BIT,
  fusioneIncorporataLaSocieta BIT,
  fusioneDataDeliberaIncorporazione DATETIME,
  fusioneDataAtto DATETIME,
  scissioneProgetto BIT,
  scissioneDeliberata BIT,
  scissioneRevocata BIT,
  scissioneDataDeliberaRevoca DATETIME,
  scissioneTrasferimentoIN BIT,
  scissioneTrasferimentoDA BIT,
  scissioneCostituzioneNUova BIT,
  scissioneSocietaSoggetta BIT,
  scissioneDataDeliberaSocietaSoggetta DATETIME,
  scissioneDataAttoSocietaSoggetta DATETIME,
  scissioneSocietaBeneficiaria BIT,
  scissioneSocietaBeneficiariaDataDelibera DATETIME,
  scissioneSocietaBeneficiariaDataAtto DATETIME,
  codice_controllo_contabile TEXT(2),
  sistemaAmministrazioneTradizionale BIT,
  sistemaAmministrazioneMonistico BIT,
  sistemaAmministrazioneDualistico BIT,
  sistemaAmministrazioneAmmUnico BIT,
  sistemaAmministrazionePluripersonaleCollegiale BIT,
  sistemaAmministrazionePluripersIndividualeDisgiuntiva BIT,
  sistemaAmministrazionePluripersIndividualeCongiuntiva BIT,
  SindaciNrEffettivi TEXT(3),
  SindaciNrSupplenti TEXT(3),
  SindaciNrInCarica TEXT(3),
  oggetto_sociale MEMO,
  numAlboCoop TEXT(15),
  dataModStatuto DATETIME,
  tipoSezione TEXT(3),
  tipoCategoria TEXT(3),
  modOrganizzativo TEXT(1),
  consCooperative BIT,
  numSoci TEXT(9),
  tipoCatCoopSociali TEXT(3),
  sociVolontari BIT,
  valPartecipazioni BIT,
  limitazioni_in_statuto TEXT(1),
  descrizioneLimitazioniResponsabilita MEMO,
  ripartiz_non_proporzion_su_atto TEXT(1),
  descrizioneRipartizioneUtili MEMO,
  trasferimentoNrREA TEXT(10),
  trasferimentoCCIAAProvenienzaProv TEXT(2),
  trasferimentoCessazioneTotaleAttivita TEXT(1),
  trasferimentoContinuaAttivita TEXT(1),
  tipo_adempimento TEXT(2),
  nr_repertorio_prec TEXT(15),
  nr_registrazione_prec TEXT(15),
  nome_contratto_rete TEXT(255),
  cod_fiscale_rete TEXT(16),
  data_scad_rete DATETIME,
  obiettivi_contr_rete MEMO,
  programma_rete MEMO,
  durata_contr_rete MEMO,
  organo_comune_rete MEMO,
  fondo_patrimoniale_rete MEMO,
  asseverazione_rete MEMO
);

-- Panel 11: the companies taking part in the merger, with their EUID.
CREATE TABLE MODULO_S2_11_FUSIONE_IMPRESE (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S2 LONG,
  codiceFiscale TEXT(16),
  denominazione TEXT(65),
  sede TEXT(30),
  StatoEUID TEXT(2),
  CodRegistroEUID TEXT(12),
  NRegistrazioneEUID TEXT(30)
);
CREATE INDEX MODULO_S2_11_FUSIONE_IMPRESE_MODULO ON MODULO_S2_11_FUSIONE_IMPRESE (IDMODULO_S2);

-- Panel 12: the companies taking part in the demerger.
CREATE TABLE MODULO_S2_12_SCISSIONE_IMPRESE (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S2 LONG,
  codiceFiscale TEXT(16),
  denominazione TEXT(65),
  sede TEXT(30)
);
CREATE INDEX MODULO_S2_12_SCISSIONE_IMPRESE_MODULO ON MODULO_S2_12_SCISSIONE_IMPRESE (IDMODULO_S2);

-- Panel 30: the companies of a business network. The shared table has so far
-- only the key and the link of form I2; the network's rows of form S2 need
-- their own link, the company's tax code and name and the common agent flag.
ALTER TABLE G_IMPRESE_RETE ADD COLUMN IDMODULO_S2 LONG;
ALTER TABLE G_IMPRESE_RETE ADD COLUMN CF_Impresa TEXT(16);
ALTER TABLE G_IMPRESE_RETE ADD COLUMN Denominazione TEXT(65);
ALTER TABLE G_IMPRESE_RETE ADD COLUMN sogg_mandatario_comune TEXT(1);

-- The employers' social-security notice is preselected for a change whose
-- panel A gives the company's INPS employer number (field 60: the company
-- has employees); otherwise it is offered (install/db/42_modello.sql).
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'n', '4', NULL, 65, 60, NULL);

