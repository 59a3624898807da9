-- Filings, their forms, the form catalogue, panel states, the registry and
-- the other tables the data-access procedures read and write.

-- Filings: one row per filing.
CREATE TABLE PRATICHE (
  IDPratica LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CodiceZelvo TEXT(8),
  Stato SHORT,
  ImpresaSoggetto TEXT(65),
  ImpresaSoggetto1 TEXT(80),
  ImpresaSoggetto2 TEXT(80),
  ImpresaSoggetto3 TEXT(80),
  FormaGiuridica TEXT(2),
  PartitaIVA_CF TEXT(16),
  CCIAA TEXT(2),
  nrREA LONG,
  sottoscritto TEXT(65),
  InQualitaDi TEXT(60),
  Riferimento_PV TEXT(2),
  Riferimento_AA TEXT(2),
  Riferimento_anno TEXT(4),
  Riferimento_num TEXT(9),
  Riferimento_Par TEXT(3),
  Annotazioni TEXT(100),
  firmaDigitaleSI BIT,
  firmaDigitaleNO BIT,
  DataCreazione DATETIME,
  TACedenteNonIscr SHORT,
  VersioneSpecifica LONG,
  log TEXT(50),
  drive TEXT(10),
  produttore TEXT(100),
  IDPostazione TEXT(50),
  configurazione TEXT(255),
  fileOrigine TEXT(255)
);

-- Forms of a filing: one row per form, 1 is the base form.
CREATE TABLE MODULI_X_PRATICHE (
  IDPratica LONG NOT NULL,
  IDModxPratica SHORT NOT NULL,
  IDModulo LONG,
  ID_SottoModulo LONG DEFAULT 0,
  IDPadreModPrat SHORT DEFAULT 0,
  codiceModulo TEXT(2),
  moduloBase BIT DEFAULT 0,
  tipoModulo SHORT DEFAULT 0,
  OrdineModuli SHORT,
  DescrizioneModulo TEXT(255),
  Annotazioni TEXT(100),
  CONSTRAINT PrimaryKey PRIMARY KEY (IDPratica, IDModxPratica)
);

-- The form catalogue: one row per form kind.
CREATE TABLE CODIFICA_MODULO (
  Identificativo TEXT(2) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  Modello TEXT(50),
  Descrizione TEXT(255),
  NomeTabella TEXT(64),
  NomeCampoChiave TEXT(64),
  ordinamento LONG,
  moduloBase BIT DEFAULT 0,
  nomeForm TEXT(64)
);

-- Panel states: one row per panel of each form of a filing.
CREATE TABLE RIQUADRI_X_MODULO (
  IDPratica LONG NOT NULL,
  IDModulo LONG NOT NULL,
  CodiceModulo TEXT(2) NOT NULL,
  tipoModulo LONG,
  IDRiquadro SHORT NOT NULL,
  orderKey LONG,
  DescrizioneRiquadro TEXT(255),
  daCompilare BIT DEFAULT 0,
  vietato BIT DEFAULT 0,
  nascosto BIT DEFAULT 0,
  Obbligatorio BIT DEFAULT 0,
  Inizializzata BIT DEFAULT 0,
  Esaminato BIT DEFAULT 0,
  errato BIT DEFAULT 0,
  CONSTRAINT PrimaryKey PRIMARY KEY (IDPratica, IDModulo, CodiceModulo, IDRiquadro)
);

-- Snapshots of panel states saved by the validation, purged by the compaction.
-- RIQUADRI_X_Pratica: the panels of the base form that a whole validation
-- found coded for the filing data file, by form name and panel title.
CREATE TABLE RIQUADRI_X_Pratica (
  IDRiquadroxPratica LONG,
  IDPratica LONG,
  Modulo TEXT(50),
  descrizioneRiquadro TEXT(255),
  dataSalvataggio TEXT(8)
);

-- RIQUADRI_X_XML: per form of a filing, the validated panels that go into the
-- filing data file, as "@" and the panel number for each ("@1@12"). ID keeps
-- the order in which the validation wrote the rows, the data file's order.
CREATE TABLE RIQUADRI_X_XML (
  ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  IDPratica LONG,
  IDModulo LONG,
  Modulo TEXT(2),
  Riquadri MEMO,
  dataSalvataggio TEXT(8)
);

-- Validation rules, one row per coordinate (form code, panel, field) of each
-- rule set (CodiceControllo, from Ctr_Master). A panel is the row with
-- Coord_z 0: its action ("O" mandatory, "V" forbidden), its order in the
-- panel list, its title (nomeCampo), the tabs that show it (entries such as
-- "SSTab1-2" or "SSTab2(1)-0" in Descrizione_Campo, separated by "|",
-- outermost first) and its control expression. An element row names the
-- table and column of its datum and its control action: "O" mandatory, "F"
-- optional, "V" forbidden, "D" always reported, "C" by the conditions of
-- AzioneC, "R" filled exactly when the panel AzioneC names holds data, "A",
-- "AF", "M" an alternative group (AzioneAlternativa, conditions in AzioneC),
-- "S" a sub-panel (its last field the last "*"-part of AzioneC, its presence
-- condition in Descrizione_Sottoriquadro). controlloValore holds the control
-- expressions ("Name(a,b);Name2()") run on the element's report entry.
CREATE TABLE Ctr_Detail (
  CodiceControllo TEXT(10),
  Coord_X TEXT(2),
  Coord_Y LONG,
  Coord_z LONG,
  Tabella TEXT(64),
  AzioneControllo TEXT(50),
  orderKey LONG,
  nomeCampo TEXT(255),
  Descrizione_Campo TEXT(255),
  AzioneAlternativa LONG,
  AzioneC TEXT(255),
  controlloValore MEMO,
  Descrizione_Sottoriquadro TEXT(255)
);
CREATE INDEX idxCtrDetail ON Ctr_Detail (CodiceControllo, Coord_z, Coord_Y);

-- Registry of natural persons.
CREATE TABLE ANAGRAFICA_PERSONE_FISICHE (
  IDPersona LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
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
  CAPResidenza TEXT(5),
  comuneResidenza TEXT(30),
  frazioneResidenza TEXT(25),
  viaResidenza TEXT(30),
  nrCivicoResidenza TEXT(8),
  pressoResidenza TEXT(30),
  prefissoTelefono TEXT(4),
  nrTelefono TEXT(11),
  prefissoTeleFax TEXT(4),
  nrTelefax TEXT(11),
  nome_email_certificata TEXT(40),
  dominio_email_certificata TEXT(40),
  indirizzo_email_sito TEXT(40),
  indirizzo_email_nome TEXT(40),
  IQResidenza SHORT
);

-- Registry of companies.
CREATE TABLE ANAGRAFICA_IMPRESE (
  IDImpresa LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  codiceFiscale TEXT(16),
  partitaIva TEXT(11),
  numeroREA LONG,
  CCIAAdi TEXT(2),
  Denominazione1 TEXT(65),
  Denominazione2 TEXT(80),
  Denominazione3 TEXT(80),
  Denominazione4 TEXT(80),
  ImpresaIndividuale BIT DEFAULT 0,
  codiceFormaGiuridica TEXT(50),
  dataCostituzione DATETIME,
  codiceStato TEXT(50),
  codiceProvincia TEXT(2),
  Cap TEXT(5),
  comune TEXT(30),
  Frazione TEXT(25),
  via TEXT(30),
  nrCivico TEXT(8),
  presso TEXT(30),
  prefissoTelefono TEXT(4),
  nrTelefono TEXT(11),
  prefissoTeleFax TEXT(4),
  TeleFax TEXT(11),
  sito_internet TEXT(40),
  indirizzo_email_nome TEXT(40),
  indirizzo_email_sito TEXT(40),
  uffici_direttivi SHORT,
  oggetto_Sociale MEMO,
  sigla_denominazione TEXT(30),
  senzaCodiceFiscale BIT DEFAULT 0,
  nome_email_certificata TEXT(40),
  dominio_email_certificata TEXT(40),
  IQSedeLegale DOUBLE,
  sistemaAmministrazione TEXT(50),
  tipologiaSocieta TEXT(50),
  dataVisura DATETIME
);

-- Currencies of the currency combos (euro is the combos' fixed first entry).
CREATE TABLE TABELLA_VAL (
  CODICE TEXT(3) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(50)
);

-- Filings of the optional DIA component.
CREATE TABLE DIA_Pratiche (
  IDPratica LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY
);
