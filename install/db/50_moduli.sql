-- The forms' own tables and their child tables: each form's row is keyed by
-- the catalogue's key column, each child row points at its form row (or at
-- its parent row) through its link column.

-- Form S1: the registration of a company. The columns follow the window's
-- panels (1 tax code, 2 VAT number, 3 name, 4 legal form, 6 duration, 7
-- financial years, 5 seat, 8 and 9 capital and contributions, 10 purpose, 13
-- administration, 17 and 18 partners, 28 cooperatives); the two office flags
-- are written only by the pre-fill of a new filing. Yes/no choices of the
-- window are stored as "S"/"N" (or a one-letter code, or "X" for a tick) in
-- one-character texts; amounts are texts of digits, decimals apart.
CREATE TABLE MODULO_S1 (
  IDMODULO_S1 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  codiceFiscale TEXT(16),
  partitaIVA TEXT(11),
  denominazione1 TEXT(65),
  denominazione2 TEXT(80),
  denominazione3 TEXT(80),
  denominazione4 TEXT(80),
  sigla_denominazione TEXT(30),
  codiceFormaGiuridica TEXT(2),
  sezSocProfessionisti TEXT(1),
  data_termine DATETIME,
  durata_illimitata BIT,
  proroga_tacita BIT,
  indeterminata_art_2273 BIT,
  ogni_numero_anni TEXT(2),
  scadenza_primo_esercizio DATETIME,
  numero_giorni_proroga TEXT(3),
  codiceStato TEXT(3),
  codiceProvincia TEXT(2),
  cap TEXT(5),
  comune TEXT(30),
  frazione TEXT(25),
  via TEXT(30),
  nrCivico TEXT(8),
  presso TEXT(30),
  prefissoTelefono TEXT(4),
  nrTelefono TEXT(11),
  prefissoTelefax TEXT(4),
  telefax TEXT(11),
  sito_internet TEXT(40),
  indirizzo_email_nome TEXT(40),
  indirizzo_email_sito TEXT(40),
  nome_email_certificata TEXT(40),
  dominio_email_certificata TEXT(40),
  sedeCompetenzaINPS TEXT(4),
  IQRiq5 SHORT,
  ScrittureContabili TEXT(1),
  StatoEUID TEXT(2),
  CodRegistroEUID TEXT(12),
  NRegistrazioneEUID TEXT(30),
  uffici_direttivi_a_questo_indirizzo_si BIT,
  uffici_direttivi_a_questo_indirizzo_no BIT,
  capitaleValuta_euro BIT,
  capitaleAltra_valuta BIT,
  capitaleValuta_estera TEXT(50),
  capitaleDeliberato TEXT(15),
  capitaleDeliberato_decimali TEXT(2),
  capitaleSottoscritto TEXT(15),
  capitaleSottoscritto_decimali TEXT(2),
  capitaleVersato TEXT(15),
  capitaleVersato_decimali TEXT(2),
  nrAzioni TEXT(15),
  valore_nominale TEXT(15),
  valore_nominale_decimali TEXT(2),
  conferimenti_in_denaro BIT,
  conferimenti_in_natura BIT,
  conferimenti_in_altra_forma BIT,
  conferimenti_crediti_benefici TEXT(60),
  conferimenti_in_statuto TEXT(1),
  ammontare_conferimenti TEXT(15),
  ammontare_conferimenti_decimali TEXT(2),
  oggetto_sociale MEMO,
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
  codice_controllo_contabile TEXT(2),
  limitazioni_in_statuto TEXT(1),
  descrizioneLimitazioniResponsabilita MEMO,
  descrizioneRipartizioneUtili MEMO,
  ripartiz_non_proporzion_su_atto TEXT(1),
  tipoSezione TEXT(3),
  tipoCategoria TEXT(3),
  modOrganizzativo TEXT(1),
  consCooperative BIT,
  numSoci TEXT(9),
  tipoCatCoopSociali TEXT(3),
  sociVolontari BIT,
  valPartecipazioni BIT
);
-- Panel 16: the companies the new company succeeds.
CREATE TABLE MODULO_S1_16_IMPRESE_CUI_SUCCEDE (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  codiceFiscale TEXT(16),
  denominazione TEXT(80),
  titoloSubentro TEXT(3)
);

-- Form S2: install/db/82_s2.sql

-- Form S5: install/db/81_s5.sql
-- Forms S3 and S6: install/db/83_s3_s6.sql

-- Form I2 (its form row is in its own file)
CREATE TABLE G_IMPRESE_RETE (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_I2 LONG
);
-- The categories of public works of an I2 (TABELLA_AQL) with the class of
-- the builder's qualification (TABELLA_CQL).
CREATE TABLE G_OPERE_LAVPUBBL (
  IDOpera LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_I2 LONG,
  codOpera TEXT(6),
  codClassifica TEXT(7)
);

-- Form UL: install/db/89_ul.sql

-- Form INT S
CREATE TABLE MODULO_INTS (
  idINTS LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  codiceFormaGiuridica TEXT(2),
  QuoteAzioni TEXT(1),
  nrAzioni TEXT(15),
  [508_confermaES] TEXT(1),
  capitaleSociale TEXT(15),
  capitaleDecimali TEXT(2),
  valutaEuro BIT DEFAULT 0,
  CodicevalutaEstera TEXT(3),
  dataSottoscrizione DATETIME,
  altraValuta BIT,
  numeroOccorrenzeSoci LONG,
  numeroOccorrenzeTrasferimenti LONG,
  numeroOccorrenzeSociEntratiUsciti LONG
);
CREATE TABLE MODULO_INTS_SOCIENTRATIUSCITI (
  IDSOCIOEntratoUscito LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTS LONG
);

-- Form INT P: install/db/80_intp.sql

-- Form XX
CREATE TABLE MODULO_XX (
  IDModuloXX LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  annotazione MEMO
);

-- Form RP: one row per document of the filing, all under the form's key,
-- numbered from 1 by IDInterno (1 the data file, 2 the cover sheet).
CREATE TABLE MODULO_RP (
  IDMODULO_RP LONG NOT NULL,
  IDInterno LONG NOT NULL,
  tipoDocumento TEXT(3),
  descrizioneDocumento TEXT(77),
  nomeFile TEXT(255),
  codiceAtto TEXT(3),
  descrizioneAtto TEXT(77),
  paginaIniziale SHORT,
  paginaFinale SHORT,
  dataDocumento DATETIME,
  flagProspetto TEXT(1),
  modoBollo TEXT(10),
  firmaDigitale BIT,
  Val_nomefile TEXT(255),
  CONSTRAINT PrimaryKey PRIMARY KEY (IDMODULO_RP, IDInterno)
);

-- Grid tables shared by several forms: one link column per form that uses them.
CREATE TABLE G_ATTI (
  IDAtto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  IDMODULO_S3 LONG,
  IDMODULO_S6 LONG,
  IDMODULO_I2 LONG,
  IDMODULO_INTS LONG,
  IDMODULO_SE LONG,
  IDMODULO_TA LONG,
  IDMODULO_UL LONG,
  codiceFormaAtto TEXT(2),
  codiceAtto TEXT(3),
  dataAtto DATETIME,
  nrRepertorio TEXT(15),
  codice_ufficio_registrazione TEXT(3),
  allegato_statuto_patto_integrale TEXT(1),
  dataRegistrazioneAtto DATETIME,
  nrRegistrazione TEXT(15),
  notaioRoganteAutenticante TEXT(50),
  codiceFiscaleNotaio TEXT(16),
  sedeNotarileComune TEXT(30),
  sedeNotarileCodiceProvincia TEXT(2),
  ufficioRegistroComune TEXT(30),
  ufficioRegistroCodiceProvincia TEXT(2)
);
CREATE TABLE G_CAUSE_RECESSO (
  IDCausa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  codiceCausa TEXT(3),
  clausola_in_statuto TEXT(1)
);
CREATE TABLE G_ORGANI_SOCIALI (
  IDOrgano LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  codiceOrgano TEXT(2),
  componentiNrInCarica TEXT(3)
);
CREATE TABLE G_PATRIMONIO (
  IDPatrimonio LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  codicePatrimonio TEXT(3),
  data_costit_modif_chiusura DATETIME,
  descrizione MEMO
);
CREATE TABLE G_PATTI_PARASOCIALI (
  IDPatto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  codicePatto TEXT(3),
  descrizione MEMO
);
CREATE TABLE G_STRUMENTI_FINANZIARI (
  IDStrumento LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  codiceStrumento TEXT(3),
  descrizione MEMO
);
CREATE TABLE G_ORGANI_POTERI (
  IDOrgano_Poteri LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  codiceOrgano TEXT(3),
  descrizionePoteri MEMO
);
CREATE TABLE G_STARTUP (
  IDStartup LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  codiceStartup TEXT(3),
  descrInfo MEMO
);
CREATE TABLE G_ALTRI_ATTI_FATTI (
  IDAtto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  IDMODULO_I2 LONG,
  codiceAtto TEXT(3),
  descrizioneAtto MEMO
);
CREATE TABLE G_ALBI_RUOLI (
  IDAlboRuolo LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  IDMODULO_I1 LONG,
  IDMODULO_I2 LONG,
  IDMODULO_INTP LONG,
  IDMODULO_SE LONG,
  IDMODULO_UL LONG,
  codiceEnte TEXT(2),
  codiceDenominazioneAlbo TEXT(2),
  data DATETIME,
  numero TEXT(15),
  codiceProvincia TEXT(2),
  lettera TEXT(3),
  altreinfo MEMO
);
CREATE TABLE G_DENUNCIA_INIZIO_ATTIVITA (
  IDDenuncia LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  IDMODULO_I1 LONG,
  IDMODULO_I2 LONG
);
CREATE TABLE G_FAMILIARI_PARTECIPI_ATTIVITA (
  idFamiliariPartecipi LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  IDMODULO_I1 LONG,
  IDMODULO_I2 LONG,
  cognome TEXT(25),
  nome TEXT(25),
  codiceFiscale TEXT(16),
  coltivatoreDiretto TEXT(1)
);
CREATE TABLE G_LICENZE_AUTORIZZAZIONI (
  IDLicenza LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  IDMODULO_I1 LONG,
  IDMODULO_I2 LONG,
  IDMODULO_SE LONG,
  IDMODULO_UL LONG,
  codiceEnte TEXT(2),
  codiceDenominazioneLicenza TEXT(3),
  data DATETIME,
  numero TEXT(15)
);
CREATE TABLE G_OPERE (
  IDOpera LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  IDMODULO_I2 LONG,
  CodOpera TEXT(6)
);
-- Collaborators of the holder or partner of an INT P, I1 or I2 form: the
-- person, the residence, whether the collaborator is the preposto ("S"/"N"),
-- the activity's dates, the event (TABELLA_TEV) and the normalisation state
-- of the residence address.
CREATE TABLE G_COLLAB_TITOLARE_SOCIO (
  IDCollaboratore LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG,
  IDMODULO_I1 LONG,
  IDMODULO_I2 LONG,
  cognome TEXT(25),
  nome TEXT(25),
  codiceFiscale TEXT(16),
  dataNascita DATETIME,
  sesso TEXT(1),
  codiceCittadinanza TEXT(3),
  codiceStatoNascita TEXT(3),
  codiceProvinciaNascita TEXT(2),
  comune_nascita TEXT(30),
  codiceGradoParentela TEXT(2),
  codiceProvincia TEXT(2),
  CAP TEXT(5),
  comune TEXT(30),
  frazione TEXT(25),
  via TEXT(30),
  nrCivico TEXT(8),
  Qualifica_Preposto TEXT(1),
  data_inizio_att DATETIME,
  data_fine_att DATETIME,
  data_effetto DATETIME,
  tipo_evento TEXT(1),
  IQRiqAC SHORT
);

-- Forms of the optional DIA component: the child tables the deletions reach.
CREATE TABLE DIA_TipoAttivita (
  IDTipoAttivita LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDDIA_Modello_A LONG,
  IDDIA_Modello_B LONG
);
CREATE TABLE DIA_AttivitaXImpresa (
  IDAttivitaXImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDDIA_Modello_A LONG,
  IDDIA_Scheda1 LONG,
  IDDIA_Scheda4 LONG
);
CREATE TABLE DIA_EstremiAutorizzativi (
  IDEstremiAutorizzativi LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDDIA_Modello_A LONG
);
CREATE TABLE DIA_VociInail (
  IDVoceInail LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDDIA_Scheda4 LONG
);
CREATE TABLE DIA_ModificaTitolari (
  IDModificaTitolare LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDDIA_Modello_B LONG
);
