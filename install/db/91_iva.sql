-- Form IVA (form code A), the declaration of start, change or cessation of a
-- VAT activity, added under the base forms that admit it. Its rule rows,
-- coordinate map, panel controls and mandatory marks come from its field
-- table (install/campi/IVA.campi); its code tables are in 91_iva_codici.sql.

-- The IVA row: the declaration type (85), the fiscal domicile, the place of
-- business and the main activity (EB, 32), the request of a VAT number (EI,
-- 33), the kind of relation of EE (34) and the commitment to file
-- electronically (ET, 37). Ticks are "X" or empty; amounts are texts of
-- digits; IQRiqEB1 and IQRiqEB2 the normalisation state of the two addresses.
-- casella_art5 keeps the box "art. 5 cessazione attività" of the declaration
-- type, which has no place in the filing data file.
CREATE TABLE MODULO_AE (
  IDMODULO_AE LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  tipo_dichiarazione TEXT(1),
  data_dichiarazione DATETIME,
  piva_dichiarazione TEXT(11),
  casella_L TEXT(1),
  casella_art5 TEXT(1),
  casella_P TEXT(1),
  casella_C TEXT(1),
  EB_tipo_domicilio TEXT(1),
  EB_Prv_DomFiscale TEXT(2),
  EB_Cap_DomFiscale TEXT(5),
  EB_comune_DomFiscale TEXT(40),
  EB_frazione_DomFiscale TEXT(30),
  EB_via_DomFiscale TEXT(35),
  EB_civico_DomFiscale TEXT(10),
  EB_scrContabili_DomFiscale TEXT(1),
  EB_codAttivita_AE TEXT(8),
  EB_Prv_LuogoEsercizio TEXT(2),
  EB_Cap_LuogoEsercizio TEXT(5),
  EB_comune_LuogoEsercizio TEXT(40),
  EB_frazione_LuogoEsercizio TEXT(30),
  EB_via_LuogoEsercizio TEXT(35),
  EB_civico_LuogoEsercizio TEXT(10),
  EB_scrContabili_LuogoEsercizio TEXT(1),
  IQRiqEB1 TEXT(2),
  IQRiqEB2 TEXT(2),
  EI_IVA_StatoEstero TEXT(20),
  EI_volume_affari TEXT(15),
  EI_acquisti_intracomunitari TEXT(1),
  EI_regime_contribuenti_min TEXT(1),
  EI_regime_fiscale_agevolato TEXT(1),
  EI_indirizzo_sito_web TEXT(100),
  EI_sito_proprio_osp TEXT(1),
  EI_internet_service_prov TEXT(100),
  EI_cess_commercio_elettronico TEXT(1),
  EI_titolarita TEXT(1),
  EI_tipo_catasto TEXT(1),
  EI_sezione TEXT(3),
  EI_foglio TEXT(5),
  EI_particella TEXT(5),
  EI_subalterno TEXT(4),
  EI_data_registrazione DATETIME,
  EI_ufficio TEXT(3),
  EI_numero TEXT(6),
  EI_sottonumero TEXT(3),
  EI_serie TEXT(2),
  EI_volume_acquisti TEXT(15),
  EI_volume_cessioni TEXT(15),
  EI_tipologia_clientela TEXT(1),
  EI_luogoEs_aperto TEXT(1),
  EI_investimenti_iniz TEXT(1),
  EI_invIniziali_costruttori TEXT(15),
  EE_CodTipo_rapporto TEXT(2),
  EE_casella_PL TEXT(1),
  ET_codFiscale_intermediario TEXT(16),
  ET_iscrizione_CAF TEXT(5),
  ET_impegno_presentazione TEXT(1),
  ET_data_impegno DATETIME
);

-- EE: the other parties of an extraordinary operation (seven at most).
CREATE TABLE MODULO_AE_EE (
  IDSoggetto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG,
  CodFiscale TEXT(11)
);
-- EF: the places abroad where the invoices are kept; the state by its
-- description (TABELLA_STA).
CREATE TABLE MODULO_AE_EF (
  IDLuogo LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG,
  tipo_comunicazione TEXT(1),
  via TEXT(35),
  civico TEXT(10),
  citta TEXT(40),
  stato_estero TEXT(50)
);
-- EG: the further activities carried on.
CREATE TABLE MODULO_AE_EG (
  IDAttivita LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG,
  tipo_comunicazione TEXT(1),
  cod_attivita_AE TEXT(8),
  volume_affari TEXT(15),
  contabilita_separata TEXT(1)
);
-- ES: the further representatives or partners.
CREATE TABLE MODULO_AE_ES (
  IDSoggetto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG,
  tipo_comunicazione TEXT(1),
  codFiscale TEXT(16),
  perc_partecipazione TEXT(3),
  casella_R TEXT(1)
);
-- EH: the representatives of a presumed sale.
CREATE TABLE MODULO_AE_EH (
  IDSoggetto LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_AE LONG,
  CodFiscale TEXT(16)
);

-- The base forms that admit an IVA (the workbench offers it under them):
-- I1 (1), S1 (2), I2 (3), S2 (4), UL (5), S3 (6), S5 (C) and R.
INSERT INTO Ctr_Master VALUES ('A', 0, '1', 'A');
INSERT INTO Ctr_Master VALUES ('A', 0, '2', 'A');
INSERT INTO Ctr_Master VALUES ('A', 0, '3', 'A');
INSERT INTO Ctr_Master VALUES ('A', 0, '4', 'A');
INSERT INTO Ctr_Master VALUES ('A', 0, '5', 'A');
INSERT INTO Ctr_Master VALUES ('A', 0, '6', 'A');
INSERT INTO Ctr_Master VALUES ('A', 0, 'C', 'A');
INSERT INTO Ctr_Master VALUES ('A', 0, 'R', 'A');
