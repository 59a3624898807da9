-- The forms' own tables and their child tables: each form's row is keyed by
-- the catalogue's key column, each child row points at its form row (or at
-- its parent row) through its link column.

-- Form S1
CREATE TABLE MODULO_S1 (
  IDMODULO_S1 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  capitaleValuta_euro BIT DEFAULT 0,
  capitaleValuta_estera TEXT(3),
  capitaleSottoscritto TEXT(15),
  capitaleSottoscritto_decimali TEXT(2),
  nrAzioni TEXT(15),
  codiceFiscale TEXT(16),
  partitaIVA TEXT(11),
  denominazione1 TEXT(65),
  denominazione2 TEXT(80),
  denominazione3 TEXT(80),
  denominazione4 TEXT(80),
  sigla_denominazione TEXT(30),
  codiceFormaGiuridica TEXT(50),
  codiceStato TEXT(50),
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
  IQRiq5 SHORT,
  uffici_direttivi_a_questo_indirizzo_si BIT,
  uffici_direttivi_a_questo_indirizzo_no BIT
);
CREATE TABLE MODULO_S1_16_IMPRESE_CUI_SUCCEDE (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG
);

-- Form S2
CREATE TABLE MODULO_S2 (
  IDMODULO_S2 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  codiceFormaGiuridica TEXT(2)
);
CREATE TABLE MODULO_S2_11_FUSIONE_IMPRESE (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S2 LONG
);
CREATE TABLE MODULO_S2_12_SCISSIONE_IMPRESE (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S2 LONG
);

-- Form S3
CREATE TABLE MODULO_S3 (
  IDMODULO_S3 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG
);
CREATE TABLE MODULO_S3_IMPRESE_SUBENTRANTI (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S3 LONG
);

-- Form S5
CREATE TABLE MODULO_S5 (
  IDMODULO_S5 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  INIZIO BIT,
  MODIFICA BIT,
  CESSAZIONE BIT
);
CREATE TABLE G_BENI_SERVIZI (
  IDBeneServizio LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG
);
CREATE TABLE G_ATTIVITA_ICNPO (
  IDAttivita LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG
);

-- Form S6
CREATE TABLE MODULO_S6 (
  IDMODULO_S6 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG
);

-- Form I1
CREATE TABLE MODULO_I1 (
  IDMODULO_I1 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  denominazione1 TEXT(65),
  denominazione2 TEXT(80),
  denominazione3 TEXT(80),
  denominazione4 TEXT(80),
  sigla_denominazione TEXT(30),
  codiceStatoSede TEXT(50),
  codiceProvinciaSede TEXT(2),
  capSede TEXT(5),
  comuneSede TEXT(30),
  frazioneSede TEXT(25),
  viaSede TEXT(30),
  nrCivicoSede TEXT(8),
  pressoSede TEXT(30),
  prefissoTelefono TEXT(4),
  nrTelefono TEXT(11),
  prefissoTelefax TEXT(4),
  telefax TEXT(11),
  sito_internet TEXT(40),
  indirizzo_email_nome TEXT(40),
  indirizzo_email_sito TEXT(40),
  nome_email_certificata TEXT(40),
  dominio_email_certificata TEXT(40),
  IQRiq5 SHORT,
  codiceFiscale TEXT(16),
  sesso TEXT(1),
  cognome TEXT(25),
  nome TEXT(25),
  dataNascita DATETIME,
  codiceCittadinanza TEXT(50),
  codiceStatoNascita TEXT(50),
  codiceProvinciaNascita TEXT(2),
  comuneNascita TEXT(30),
  codiceStatoResidenza TEXT(50),
  codiceProvinciaResidenza TEXT(2),
  cap TEXT(5),
  comuneResidenza TEXT(30),
  frazione TEXT(25),
  via TEXT(30),
  nrCivico TEXT(8),
  pressoResidenza TEXT(30),
  IQRiq2 SHORT
);

-- Form I2
CREATE TABLE MODULO_I2 (
  IDMODULO_I2 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG
);
CREATE TABLE G_IMPRESE_RETE (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_I2 LONG
);
CREATE TABLE G_OPERE_LAVPUBBL (
  IDOpera LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_I2 LONG
);

-- Form R
CREATE TABLE MODULO_R (
  IDMODULO_R LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  INIZIOATTIVITA BIT,
  MODIFICA BIT,
  CESSAZIONEATTIVITA BIT,
  codiceFiscale TEXT(16),
  partitaIVA TEXT(11),
  denominazione1 TEXT(65),
  denominazione2 TEXT(80),
  denominazione3 TEXT(80),
  denominazione4 TEXT(80),
  sigladenominazione TEXT(30),
  codiceFormaGiuridica TEXT(50),
  codiceStato TEXT(50),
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
  NomeE_MailCertificata TEXT(40),
  DominioE_MailCertificata TEXT(40),
  IQRiq5 SHORT
);

-- Form TA
CREATE TABLE MODULO_TA (
  IDModuloTA LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi_cedente TEXT(2),
  nrREA_cedente LONG
);
CREATE TABLE MODULO_TA_CEDENTI_CESSIONARI (
  IDPersona LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_TA LONG,
  codiceTipoRuolo TEXT(2),
  codiceTipoDiritto TEXT(2),
  frazioneNumeratore LONG,
  frazioneDenominatore LONG
);

-- Form UL
CREATE TABLE MODULO_UL (
  IDModuloUL LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  APERTURA_UL BIT,
  MODIFICA_UL BIT,
  CESSAZIONE_UL BIT,
  codiceProvincia_UL TEXT(2),
  comune_UL TEXT(30),
  indirizzo_UL TEXT(30),
  NRcIVICO_UL TEXT(8),
  codiceProvincia_UL_daModificare TEXT(2),
  comune_UL_daModificare TEXT(30),
  via_UL_daModificare TEXT(30),
  nrCivico_UL_daModificare TEXT(8)
);

-- Form SE
CREATE TABLE MODULO_SE (
  IDModuloSE LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  ISTITUZIONESE BIT,
  MODIFICAZIONESE BIT,
  CANCELLAZIONESE BIT,
  CCIAAdiSE TEXT(2),
  numeroREA_SE LONG,
  codiceProvinciaSE TEXT(2),
  comuneSE TEXT(30),
  viaSE TEXT(30),
  nrCivicoSE TEXT(8),
  codiceProvinciaSE_daModificare TEXT(2),
  comuneSE_daModificare TEXT(30),
  viaSE_daModificare TEXT(30),
  nrCivicoSE_daModificare TEXT(8)
);

-- Form B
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
  formato_xbrl TEXT(1)
);

-- Form CF
CREATE TABLE MODULO_CF (
  IDMODULO_CF LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  nrREA LONG,
  CCIAAdi TEXT(2),
  codiceFiscale TEXT(16),
  denominazione TEXT(65),
  codiceStato TEXT(50),
  codiceProvincia TEXT(2),
  cap TEXT(5),
  comune TEXT(30),
  frazione TEXT(25),
  via TEXT(30),
  nrCivico TEXT(8),
  presso TEXT(30),
  prefissoTelefono TEXT(4),
  numeroTelefono TEXT(11),
  prefissoTelefax TEXT(4),
  numerotelefax TEXT(11)
);

-- Form INT S
CREATE TABLE MODULO_INTS (
  idINTS LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  codiceFormaGiuridica TEXT(2),
  QuoteAzioni TEXT(1),
  [508_confermaES] TEXT(1),
  capitaleSociale TEXT(15),
  capitaleDecimali TEXT(2),
  nrAzioni TEXT(15),
  valutaEuro BIT DEFAULT 0,
  CodicevalutaEstera TEXT(3),
  dataSottoscrizione DATETIME,
  altraValuta BIT,
  numeroOccorrenzeSoci LONG,
  numeroOccorrenzeTrasferimenti LONG,
  numeroOccorrenzeSociEntratiUsciti LONG
);
CREATE TABLE MODULO_INTS_AZIONIQUOTE (
  idPacchetto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTS LONG,
  numeroAzioni TEXT(15),
  nominali TEXT(15),
  nominaliDecimali TEXT(2)
);
CREATE TABLE MODULO_INTS_SOCI (
  IDSocio LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  Idpacchetto LONG,
  Rappresentante TEXT(1)
);
CREATE TABLE MODULO_INTS_SOCIENTRATIUSCITI (
  IDSOCIOEntratoUscito LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTS LONG
);
CREATE TABLE MODULO_INTS_GRUPPI_SOCIETARI (
  IDGruppoSocietario LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTS LONG
);
CREATE TABLE MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (
  IDPersonaXGruppo LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDGruppoSocietario LONG
);

-- Form INT P
CREATE TABLE MODULO_INTP (
  IDMODULO_INTP LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  NUOVAPERSONA BIT,
  MODIFICAPERSONA BIT,
  CESSAZIONEPERSONA BIT,
  personaFisica BIT,
  cognome TEXT(25),
  Nome TEXT(25),
  denominazioneSocieta1 TEXT(65)
);
CREATE TABLE MODULO_INTP_DATI_ARTIGIANI (
  IDArtigiano LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG
);
CREATE TABLE MODULO_INTP_3_7_CARICHE (
  IDCarica LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG
);
CREATE TABLE MODULO_INTP_4_QUALIFICHE (
  IDQualifica LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG
);
CREATE TABLE MODULO_INTP_5_POTERI (
  IDPotere LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG
);
CREATE TABLE MODULO_INTP_CONFERIMENTI (
  IDConferimento LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG,
  TipoDiritto TEXT(2),
  InRagioneDiNum LONG,
  InRagioneDiDenom LONG
);
CREATE TABLE MODULO_INTP_INFO_PERSONA (
  idpersona LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG
);

-- Form AA
CREATE TABLE MODULO_AA (
  IDModuloAA LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY
);
CREATE TABLE MODULO_AA_MAESTRANZE (
  IDMaestranza LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  ID_MODULO_AA LONG
);
CREATE TABLE MODULO_AA_DATI_INTEGRATIVI (
  IDDatiIntegrativi LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  ID_MODULO_AA LONG
);

-- Form IVA
CREATE TABLE MODULO_AE (
  IDMODULO_AE LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY
);
CREATE TABLE MODULO_AE_EE (
  IDSoggetto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG
);
CREATE TABLE MODULO_AE_ES (
  IDSoggetto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG
);
CREATE TABLE MODULO_AE_EH (
  IDSoggetto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG
);
CREATE TABLE MODULO_AE_EF (
  IDLuogo LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG
);
CREATE TABLE MODULO_AE_EG (
  IDAttivita LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG
);

-- Form XX
CREATE TABLE MODULO_XX (
  IDModuloXX LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  annotazione TEXT(255)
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
  codiceAtto TEXT(3)
);
CREATE TABLE G_CAUSE_RECESSO (
  IDCausa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG
);
CREATE TABLE G_ORGANI_SOCIALI (
  IDOrgano LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG
);
CREATE TABLE G_PATRIMONIO (
  IDPatrimonio LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG
);
CREATE TABLE G_PATTI_PARASOCIALI (
  IDPatto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG
);
CREATE TABLE G_STRUMENTI_FINANZIARI (
  IDStrumento LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG
);
CREATE TABLE G_ORGANI_POTERI (
  IDOrgano_Poteri LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG
);
CREATE TABLE G_STARTUP (
  IDStartup LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG
);
CREATE TABLE G_ALTRI_ATTI_FATTI (
  IDAtto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S1 LONG,
  IDMODULO_S2 LONG,
  IDMODULO_I2 LONG
);
CREATE TABLE G_ALBI_RUOLI (
  IDAlboRuolo LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  IDMODULO_I1 LONG,
  IDMODULO_I2 LONG,
  IDMODULO_INTP LONG,
  IDMODULO_SE LONG,
  IDMODULO_UL LONG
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
  IDMODULO_I2 LONG
);
CREATE TABLE G_LICENZE_AUTORIZZAZIONI (
  IDLicenza LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  IDMODULO_I1 LONG,
  IDMODULO_I2 LONG,
  IDMODULO_SE LONG,
  IDMODULO_UL LONG
);
CREATE TABLE G_FAMILIARI_COLLABORATORI (
  idFamiliare LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_I1 LONG,
  IDMODULO_I2 LONG
);
CREATE TABLE G_OPERE (
  IDOpera LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  IDMODULO_I2 LONG
);
CREATE TABLE G_TRASFERIMENTI (
  IDTrasferimento LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S6 LONG,
  IDMODULO_INTS LONG,
  codiceTipoTrasferimento TEXT(2)
);
CREATE TABLE G_PERSONExTRASFERIMENTO (
  IDTrasferimentoPersona LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDTrasferimento LONG,
  codiceTipoRuolo TEXT(2),
  Rappresentante TEXT(1)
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
