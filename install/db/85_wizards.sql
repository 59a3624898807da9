-- The tables and code tables of the share wizards and editors of form INT S
-- (and of form S6 for the transfers): the share packages and their holders,
-- the transfers and variations with their parties, the declarations of
-- partners entered and left (transfers of type '08' with parties 'EN'/'US'),
-- and the company-group declarations with their subjects.
--
-- Amounts, numbers of shares and fraction parts are texts of digits without
-- thousands separators; the decimals of an amount lie in a column of their
-- own. Flags of a holder or party ("Rappresentante", "PressoSede") are "X" or
-- empty. Holder and party rows carry a copy of the subject's registry data
-- taken when the row is written, never a registry key.

-- Share packages of an INT S form.
CREATE TABLE MODULO_INTS_AZIONIQUOTE (
  idPacchetto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTS LONG,
  numeroAzioni TEXT(15),
  nominali TEXT(15),
  nominaliDecimali TEXT(2),
  CodiceTipoAzioni TEXT(2),
  altroTipoAzione TEXT(50),
  versato TEXT(15),
  versatoDecimali TEXT(2),
  vincoli MEMO,
  Annotazioni MEMO
);
CREATE INDEX idxAzioniQuoteInts ON MODULO_INTS_AZIONIQUOTE (IDMODULO_INTS);

-- Holders of a package: sole holders, co-holders, bare owners, usufructuaries,
-- fiduciaries. The domicile columns are filled for the representative only;
-- IQRiq3 is the normalisation state of that address (0 to normalise, 1 not
-- normalisable, 2 not normalised, 3 normalised).
CREATE TABLE MODULO_INTS_SOCI (
  IDSocio LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  Idpacchetto LONG,
  personaGiuridica BIT,
  cognomeDenominazione TEXT(65),
  Nome TEXT(25),
  codiceFiscale TEXT(16),
  sesso TEXT(1),
  dataNascita DATETIME,
  CodiceCittadinanza TEXT(3),
  stato TEXT(3),
  provincia TEXT(2),
  cap TEXT(5),
  comune TEXT(30),
  frazione TEXT(25),
  via TEXT(30),
  nr_civico TEXT(8),
  presso_altre_indic TEXT(30),
  nome_email_certificata TEXT(40),
  dominio_email_certificata TEXT(40),
  IQRiq3 SHORT,
  frazioneNumeratore TEXT(22),
  frazioneDenominatore TEXT(22),
  codiceTipoDiritto TEXT(2),
  altroDiritto TEXT(40),
  rappresentante TEXT(1),
  pressoSede TEXT(1),
  valenza_domicilio TEXT(1)
);
CREATE INDEX idxSociPacchetto ON MODULO_INTS_SOCI (Idpacchetto);

-- Transfers, variations ('07') and declarations of partners entered and left
-- ('08') of an INT S form or of an S6 form (one of the two parent keys).
CREATE TABLE G_TRASFERIMENTI (
  IDTrasferimento LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S6 LONG,
  IDMODULO_INTS LONG,
  data DATETIME,
  codiceTipoTrasferimento TEXT(2),
  nrAzioni TEXT(15),
  nominali TEXT(15),
  nominaliDecimali TEXT(2),
  versato TEXT(15),
  versatoDecimali TEXT(2),
  vincoli MEMO,
  Annotazioni MEMO,
  valutaEuro BIT,
  altraValuta BIT,
  CodiceAltraValuta TEXT(3)
);
CREATE INDEX idxTrasferimentiInts ON G_TRASFERIMENTI (IDMODULO_INTS);
CREATE INDEX idxTrasferimentiS6 ON G_TRASFERIMENTI (IDMODULO_S6);

-- Parties of a transfer: roles DA/SP (previous side), AV/SA (updated side),
-- EN/US (partners entering and leaving). IQRiq4 is the normalisation value of
-- the copied domicile.
CREATE TABLE G_PERSONExTRASFERIMENTO (
  IDTrasferimentoPersona LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDTrasferimento LONG,
  codiceTipoRuolo TEXT(2),
  codiceTipoDiritto TEXT(2),
  altroDirittoDescrizione TEXT(40),
  frazioneNumeratore TEXT(22),
  frazioneDenominatore TEXT(22),
  rappresentante TEXT(1),
  pressoSede TEXT(1),
  codiceFiscale TEXT(16),
  cognomeDenominazione TEXT(65),
  Nome TEXT(25),
  dataNascita DATETIME,
  sesso TEXT(1),
  CodiceCittadinanza TEXT(3),
  personaGiuridica BIT,
  stato TEXT(3),
  provincia TEXT(2),
  cap TEXT(5),
  comune TEXT(30),
  via TEXT(30),
  frazione TEXT(25),
  nr_civico TEXT(8),
  presso_altre_indic TEXT(30),
  nome_email_certificata TEXT(40),
  dominio_email_certificata TEXT(40),
  IQRiq4 SHORT,
  valenza_domicilio TEXT(1)
);
CREATE INDEX idxPersoneTrasferimento ON G_PERSONExTRASFERIMENTO (IDTrasferimento);

-- Company-group declaration of an INT S form: the list type (TABELLA_GRP),
-- the kind of declaring subject ('E' controlling, 'F' under control), and
-- whether it registers (iscrizione) or cancels (cancellazione) the list;
-- neither flag is a change of the list.
CREATE TABLE MODULO_INTS_GRUPPI_SOCIETARI (
  IDGruppoSocietario LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTS LONG,
  dataDichiarazione DATETIME,
  codiceSoggettoDichiarante TEXT(1),
  codiceElenco TEXT(1),
  iscrizione BIT,
  cancellazione BIT,
  Annotazioni MEMO
);
CREATE INDEX idxGruppiInts ON MODULO_INTS_GRUPPI_SOCIETARI (IDMODULO_INTS);

-- Subjects exercising management and coordination over the company.
CREATE TABLE MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (
  IDPersonaXGruppo LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDGruppoSocietario LONG,
  personaGiuridica BIT,
  cognomeDenominazione TEXT(65),
  Nome TEXT(25),
  codiceFiscale TEXT(16),
  sesso TEXT(1),
  dataNascitaCostituzione DATETIME,
  codiceStato TEXT(3),
  codiceProvincia TEXT(2),
  numeroREA TEXT(15),
  codiceTipoSoggetto TEXT(1),
  codiceStatoControllo TEXT(1),
  dataRiferimentoControllo DATETIME,
  codiceTipoControllo TEXT(2),
  descrizioneControllo TEXT(255)
);
CREATE INDEX idxPersoneGruppo ON MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (IDGruppoSocietario);

-- Code tables. The windows look a code up once two characters are typed
-- (the list types: one letter), and the key filters of the code boxes let
-- digits through for kinds of shares, rights, transfers and controls and
-- letters for the list types: every code below has that form. The lists are
-- short ones authored here (not the register's published codes); the codes
-- that the programs' rules name keep their meaning: rights '01' full
-- ownership, '05' bare ownership, '09' fiduciary registration, '20', '22',
-- '23' further titles that make up the package, '02' and '14' usufruct
-- (aiuto 'US'), '99' another right; transfer types '07' variation and '08'
-- partners entered and left; partner roles 'EN' and 'US'. A description that
-- holds "ALTRO" asks for a description of its own, so only the '99' rows do.

-- Kinds of shares.
CREATE TABLE TABELLA_TAZ (
  CODICE TEXT(2) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);
INSERT INTO TABELLA_TAZ (CODICE, DESCRIZIONE) VALUES ('01', 'ORDINARIE');
INSERT INTO TABELLA_TAZ (CODICE, DESCRIZIONE) VALUES ('02', 'PRIVILEGIATE');
INSERT INTO TABELLA_TAZ (CODICE, DESCRIZIONE) VALUES ('03', 'DI RISPARMIO');
INSERT INTO TABELLA_TAZ (CODICE, DESCRIZIONE) VALUES ('04', 'A VOTO LIMITATO');
INSERT INTO TABELLA_TAZ (CODICE, DESCRIZIONE) VALUES ('05', 'DI GODIMENTO');
INSERT INTO TABELLA_TAZ (CODICE, DESCRIZIONE) VALUES ('06', 'A FAVORE DEI PRESTATORI DI LAVORO');
INSERT INTO TABELLA_TAZ (CODICE, DESCRIZIONE) VALUES ('07', 'CORRELATE');
INSERT INTO TABELLA_TAZ (CODICE, DESCRIZIONE) VALUES ('99', 'ALTRO TIPO DI AZIONI');


-- Kinds of transfer.
CREATE TABLE TABELLA_TQS (
  CODICE TEXT(2) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);
INSERT INTO TABELLA_TQS (CODICE, DESCRIZIONE) VALUES ('01', 'COMPRAVENDITA');
INSERT INTO TABELLA_TQS (CODICE, DESCRIZIONE) VALUES ('02', 'DONAZIONE');
INSERT INTO TABELLA_TQS (CODICE, DESCRIZIONE) VALUES ('03', 'SUCCESSIONE');
INSERT INTO TABELLA_TQS (CODICE, DESCRIZIONE) VALUES ('04', 'PERMUTA');
INSERT INTO TABELLA_TQS (CODICE, DESCRIZIONE) VALUES ('05', 'CONFERIMENTO');
INSERT INTO TABELLA_TQS (CODICE, DESCRIZIONE) VALUES ('06', 'COSTITUZIONE DI DIRITTI REALI');
INSERT INTO TABELLA_TQS (CODICE, DESCRIZIONE) VALUES ('07', 'VARIAZIONE DOMICILIO ED ALTRE INFORMAZIONI QUOTA');
INSERT INTO TABELLA_TQS (CODICE, DESCRIZIONE) VALUES ('08', 'SOCI ENTRATI/USCITI');
INSERT INTO TABELLA_TQS (CODICE, DESCRIZIONE) VALUES ('99', 'ALTRO TIPO DI TRASFERIMENTO');


-- Company-group list types and kinds of declaration of a subject.
CREATE TABLE TABELLA_GRP (
  CODICE TEXT(1) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);
INSERT INTO TABELLA_GRP (CODICE, DESCRIZIONE) VALUES ('I', 'ISCRIZIONE NELL''ELENCO');
INSERT INTO TABELLA_GRP (CODICE, DESCRIZIONE) VALUES ('C', 'CANCELLAZIONE DALL''ELENCO');
INSERT INTO TABELLA_GRP (CODICE, DESCRIZIONE) VALUES ('M', 'MODIFICA DELL''ELENCO');

-- Kinds of control over the company.
CREATE TABLE TABELLA_TCT (
  CODICE TEXT(2) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(100)
);
INSERT INTO TABELLA_TCT (CODICE, DESCRIZIONE) VALUES ('01', 'CONTROLLO DI DIRITTO');
INSERT INTO TABELLA_TCT (CODICE, DESCRIZIONE) VALUES ('02', 'CONTROLLO DI FATTO');
INSERT INTO TABELLA_TCT (CODICE, DESCRIZIONE) VALUES ('03', 'CONTROLLO CONTRATTUALE');
INSERT INTO TABELLA_TCT (CODICE, DESCRIZIONE) VALUES ('04', 'DIREZIONE E COORDINAMENTO PER CLAUSOLA STATUTARIA');

