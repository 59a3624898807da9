-- Form INT P (form code P): one person or company in office of the filing's
-- company, with the child rows of its repeated sections. One table serves the
-- three windows of the form: the appointment (kind 1), the change and the
-- termination (kinds 2 and 3) and the single page (kind 0). Its rule sets,
-- coordinate map and guide files come from install/campi/P.campi; its code
-- tables from 80_intp_codici.sql.
--
-- The row of the form. The person's columns (personaFisica, codiceFiscale,
-- cognome ... rappresentanteDiSocieta) and the company's (societa,
-- denominazioneSocieta1/2, StatoCostituzione and the company's tax code
-- codiceFiscaleSocietaRappresentante) are filled for one kind of subject at a
-- time; the filing workbench names the form in its tree by cognome, Nome or
-- denominazioneSocieta1. The flags NUOVAPERSONA, MODIFICAPERSONA and
-- CESSAZIONEPERSONA say the kind (appointment, change, termination) in the
-- filing data file; CCIAAdi and numeroREA are the chamber and REA number of
-- an INT P that is the filing's base form.
CREATE TABLE MODULO_INTP (
  IDMODULO_INTP LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  NUOVAPERSONA BIT,
  MODIFICAPERSONA BIT,
  CESSAZIONEPERSONA BIT,
  personaFisica BIT,
  societa BIT,
  codiceFiscale TEXT(16),
  cognome TEXT(25),
  Nome TEXT(25),
  sesso TEXT(1),
  dataNascita DATETIME,
  codiceCittadinanza TEXT(3),
  codiceStatoNascita TEXT(3),
  codiceProvinciaNascita TEXT(2),
  comuneNascita TEXT(30),
  rappresentanteDiSocieta TEXT(1),
  dataVariazioneDatiAnagrafici DATETIME,
  dataEffettoCessazione DATETIME,
  denominazioneSocieta1 TEXT(65),
  denominazioneSocieta2 TEXT(80),
  StatoCostituzione TEXT(3),
  codiceFiscaleSocietaRappresentante TEXT(16),
  -- 2, domicile of the person or seat of the company
  codiceStato TEXT(3),
  codiceProvincia TEXT(2),
  cap TEXT(5),
  comune TEXT(30),
  frazione TEXT(25),
  via TEXT(30),
  nrCivico TEXT(8),
  presso TEXT(30),
  IQRiq2 SHORT,
  nome_email_certificata TEXT(40),
  dominio_email_certificata TEXT(40),
  prefissoTelefono TEXT(4),
  nrTelefono TEXT(11),
  prefissoTelefax TEXT(4),
  nrTelefax TEXT(11),
  dataVariazioneResidenza DATETIME,
  -- 3, 5, 6, 7: change dates and the texts of the contributions
  dataVariazioneCariche DATETIME,
  dataVariazionePoteri DATETIME,
  dataVariazionePrestazioniOpera DATETIME,
  prestazioniOperaServizi TEXT(255),
  partecipazioneUtili TEXT(255),
  dataVariazioneConferimenti DATETIME,
  DataNomina DATETIME,
  -- 8, limitation of the capacity to act
  dataVariazioneLimitazioni DATETIME,
  limitazioneAttribuita BIT,
  limitazioneCessata BIT,
  codiceLimitazione TEXT(2),
  -- 9, registers and rolls (their rows are in G_ALBI_RUOLI)
  dataVariazioneIscrizioniAlbi DATETIME,
  -- AA / AB, artisan data: participation in the work as S or N (appointment)
  -- or as the description of its code (change), the management taken on
  -- with a degree of kinship as the description of its code
  datiArtigianiData DATETIME,
  datiArtigianiPartecipazioneAlLavoro TEXT(1),
  datiArtigianiPartecipazioneAlLavoroVariazione TEXT(100),
  descrizioneAssunzione TEXT(100),
  informazioniSupplementari MEMO,
  -- 10, professional qualifications
  dataVariazioneAbilitazioni DATETIME,
  descrizioneAbilitazioni MEMO,
  -- AC, trade social-security declaration (its collaborators are in
  -- G_COLLAB_TITOLARE_SOCIO); ac_DichiarazioneProsecuzione holds X when the
  -- continuation is declared
  ac_codAziendaINPS TEXT(10),
  ac_dal DATETIME,
  ac_data_inizio_attivita DATETIME,
  acDataFineAttivita DATETIME,
  ac_DichiarazioneIscrizione BIT,
  ac_DichiarazioneNonIscrizione BIT,
  ac_DichiarazioneCancellazione BIT,
  ac_DichiarazioneProsecuzione TEXT(1),
  ac_codicefiscale TEXT(16),
  ac_codDichiarazione TEXT(1),
  ac_informazioni_supplementari MEMO
);

-- Offices (section 3) and other offices of the REA (section 7), told apart
-- by altraCarica; a row added through section 3 takes its default, false.
-- nomina, conferma and cessazione say which of the three the row declares;
-- posizionePresentazione numbers the offices of an imported filing.
CREATE TABLE MODULO_INTP_3_7_CARICHE (
  IDCarica LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG,
  nomina BIT,
  conferma BIT,
  cessazione BIT,
  codiceCarica TEXT(3),
  descrizioneCarica TEXT(100),
  dataNomina DATETIME,
  dataNotificaConferimento DATETIME,
  dataTermine DATETIME,
  codiceDurata TEXT(2),
  descrizioneDurata TEXT(100),
  durataAnniEsercizi TEXT(2),
  durataDataBilancio DATETIME,
  potereAgireSola BIT,
  potereAgireCongiuntamente BIT,
  altraCarica BIT DEFAULT 0,
  posizionePresentazione SHORT DEFAULT 0
);
CREATE INDEX idxIntPCariche ON MODULO_INTP_3_7_CARICHE (IDMODULO_INTP);

-- Qualifications of the person: kept for the filings of earlier versions.
CREATE TABLE MODULO_INTP_4_QUALIFICHE (
  IDQualifica LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG,
  codiceQualifica TEXT(3),
  descrizioneQualifica TEXT(100)
);

-- Section 5, powers of representation: Poteri I (individual) or S (with
-- others), the body whose powers they are, and their description.
CREATE TABLE MODULO_INTP_5_POTERI (
  IDPotere LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG,
  Poteri TEXT(1),
  codicePotere TEXT(3),
  descrizione MEMO
);
CREATE INDEX idxIntPPoteri ON MODULO_INTP_5_POTERI (IDMODULO_INTP);

-- Section 6, contributions: the share, the right held on it and its holder
-- (a person or a company). The three amounts are stored without thousands
-- separators.
CREATE TABLE MODULO_INTP_CONFERIMENTI (
  IDConferimento LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG,
  quotaDiPartecipazione TEXT(17),
  quotapartecipazioneDecimali TEXT(3),
  InRagioneDiNum TEXT(19),
  InRagioneDiDenom TEXT(19),
  TipoDiritto TEXT(2),
  AltroDiritto TEXT(100),
  PersonaFisica BIT,
  PersonaGiuridica BIT,
  CognomeDenominazione TEXT(65),
  Nome TEXT(25),
  CodiceFiscale TEXT(16),
  DataNascita DATETIME,
  Sesso TEXT(1),
  Cittadinanza TEXT(3)
);
CREATE INDEX idxIntPConferimenti ON MODULO_INTP_CONFERIMENTI (IDMODULO_INTP);

-- Section 6b, coded information on the person.
CREATE TABLE MODULO_INTP_INFO_PERSONA (
  idpersona LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG,
  codice TEXT(3),
  descrizione TEXT(255)
);
CREATE INDEX idxIntPInfoPersona ON MODULO_INTP_INFO_PERSONA (IDMODULO_INTP);

-- Section AA / AB, family collaborators of an artisan partner; iscrizione is
-- the code of the event (TABELLA_TEV).
CREATE TABLE MODULO_INTP_DATI_ARTIGIANI (
  IDArtigiano LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_INTP LONG,
  cognome TEXT(25),
  nome TEXT(25),
  codiceFiscale TEXT(16),
  dataNascita DATETIME,
  sesso TEXT(1),
  codiceCittadinanza TEXT(3),
  codiceStatoNascita TEXT(3),
  codiceProvinciaNascita TEXT(2),
  comuneNascita TEXT(30),
  codiceGradoParentela TEXT(2),
  dataInizioCollaborazione DATETIME,
  iscrizione TEXT(1)
);
CREATE INDEX idxIntPArtigiani ON MODULO_INTP_DATI_ARTIGIANI (IDMODULO_INTP);

-- Where an INT P sits in a filing: the rule set of each kind under each form
-- that admits it ("0" with the form's own code is an INT P that is the base
-- form). Rule set P holds the panels of the appointment (1, 2, 3, 5, 6, 7,
-- 14, 41, 10, 9, 31), rule set PM those of the change and termination and
-- of the single page (21, 22, 23, 25, 26, 27, 28, 42, 30, 29, 33; the single
-- page shows 21, 22, 23, 29 and 33). Under a registration (S1, I1) an
-- imported INT P (kind 0) carries the appointment panels; a change or a
-- termination filed with it takes the change panels. Under S1 the rows of
-- kinds 0 and 1 come with S1 (71_s1_regole.sql).
INSERT INTO Ctr_Master VALUES ('P', 0, '1', 'P');
INSERT INTO Ctr_Master VALUES ('P', 1, '1', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, '1', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, '1', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 2, '2', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, '2', 'PM');
INSERT INTO Ctr_Master VALUES ('0', 0, 'P', 'PM');
INSERT INTO Ctr_Master VALUES ('0', 1, 'P', 'P');
INSERT INTO Ctr_Master VALUES ('0', 2, 'P', 'PM');
INSERT INTO Ctr_Master VALUES ('0', 3, 'P', 'PM');
INSERT INTO Ctr_Master VALUES ('O', 0, 'P', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, 'P', 'Z');
INSERT INTO Ctr_Master VALUES ('P', 0, 'P', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 1, 'P', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, 'P', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, 'P', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 0, '3', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 1, '3', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, '3', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, '3', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 0, '4', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 1, '4', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, '4', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, '4', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 0, '6', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 1, '6', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, '6', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, '6', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 0, 'C', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 1, 'C', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, 'C', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, 'C', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 0, 'R', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 1, 'R', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, 'R', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, 'R', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 0, '5', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 1, '5', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, '5', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, '5', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 0, 'F', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 1, 'F', 'P');
INSERT INTO Ctr_Master VALUES ('P', 2, 'F', 'PM');
INSERT INTO Ctr_Master VALUES ('P', 3, 'F', 'PM');

-- The registers, sections and letters of section 9 (TABELLA_ALB, TABELLA_RAL
-- and TABELLA_LET of 79_codici_comuni.sql) that the section and letter check
-- admits, besides those of 42_modello.sql and 81_s5_codici.sql (an authority
-- with the register "--" admits any).
INSERT INTO TABELLA_ALB_RAL_LET (COD_ALB, COD_RAL, COD_LET) VALUES ('OP', 'AV', 'LTA,LTB');
INSERT INTO TABELLA_ALB_RAL_LET (COD_ALB, COD_RAL, COD_LET) VALUES ('OP', 'CO', NULL);
INSERT INTO TABELLA_ALB_RAL_LET (COD_ALB, COD_RAL, COD_LET) VALUES ('OP', 'IN', 'LTA,LTB,LTC');
