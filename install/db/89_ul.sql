-- Form UL (form code 5): the opening (kind 1), change (kind 2) and closing
-- (kind 3) of a local unit of a company. One MODULO_UL row per form of a
-- filing; its deeds, register entries and licences are rows of the shared
-- G_ATTI, G_ALBI_RUOLI and G_LICENZE_AUTORIZZAZIONI. The rule rows, the
-- coordinate map, the panel controls and the mandatory marks come from the
-- field table install/campi/UL.campi; the code tables it reads are in
-- 89_ul_codici.sql.
--
-- The choices of option buttons and check boxes are Boolean columns, one per
-- option; the two check boxes held in a hidden box ("Scritture contabili
-- IVA", "Lavorazione in Serie") keep its text ("X" or empty). Dates are dates.
CREATE TABLE MODULO_UL (
  IDModuloUL LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  -- The chamber and REA number of the filing's company, and the kind flags
  -- the workbench writes when it adds the form.
  CCIAAdi TEXT(2),
  numeroREA LONG,
  APERTURA_UL BIT,
  MODIFICA_UL BIT,
  CESSAZIONE_UL BIT,
  -- Panel A: the unit's position and INPS data.
  nrREA_UL LONG,
  CCIAAdi_UL TEXT(2),
  sedeCompetenzaINPS TEXT(4),
  matricolaINPS TEXT(10),
  -- The address of the unit the form concerns (change, closing).
  comune_UL_daModificare TEXT(30),
  CAP_UL_daModificare TEXT(5),
  via_UL_daModificare TEXT(30),
  nrCivico_UL_daModificare TEXT(8),
  IQRiq85 TEXT(1),
  codiceStato_UL_daModificare TEXT(3),
  codiceProvincia_UL_daModificare TEXT(2),
  frazione_UL_daModificare TEXT(30),
  presso_UL_daModificare TEXT(30),
  -- B1, B2: the closing and the successor.
  cessazioneData DATETIME,
  cessazioneCodiceMotivo TEXT(2),
  cessazioneDenominazione1 TEXT(100),
  cessazioneCodiceFiscale TEXT(16),
  cessazioneCodiceTitoloSubentro TEXT(2),
  -- A1 / C1: the kind of unit.
  dataVariazioneTipoUL DATETIME,
  tipoUL_1 TEXT(3),
  tipoUL_2 TEXT(3),
  tipoUL_3 TEXT(3),
  -- A3 / C3: the sign.
  dataVariazioneInsegnaUL DATETIME,
  insegnaEliminata BIT,
  insegnaAssunta BIT,
  insegna TEXT(100),
  -- A2 / C2: the unit's address.
  data_UL_Apertura DATETIME,
  dataVariazioneIndirizzo DATETIME,
  codiceStato_UL TEXT(3),
  comune_UL TEXT(30),
  codiceProvincia_UL TEXT(2),
  frazione_UL TEXT(30),
  cap_UL TEXT(5),
  indirizzo_UL TEXT(30),
  nrCivico_UL TEXT(8),
  IQRiq5 TEXT(1),
  IQRiq25 TEXT(1),
  presso_UL TEXT(30),
  prefissoTelefono_UL TEXT(5),
  nrTelefono_UL TEXT(10),
  prefissoTelefax_UL TEXT(5),
  nrTelefax_UL TEXT(10),
  ScrittureContabili TEXT(1),
  -- A4: the activities.
  dataVariazioneAttivita DATETIME,
  attivitaPrevalente MEMO,
  attivitaAltre MEMO,
  -- C4: the changes of activity.
  dataInizioAttivita DATETIME,
  iniziataAttivita BIT,
  descrizioneAttivitaIniziata MEMO,
  dataSospensioneAttivita DATETIME,
  sospesaTuttaAttivita BIT,
  sospesaParteAttivita BIT,
  descrizioneAttivitaSospesa MEMO,
  dataRipresaAttivita DATETIME,
  ripresaTuttaAttivita BIT,
  ripresaParteAttivita BIT,
  descrizioneAttivitaRipresa MEMO,
  dataCessazioneTotaleAttivita DATETIME,
  dataCessazioneParzialeAttivita DATETIME,
  cessataTuttaAttivita BIT,
  cessataParteAttivita BIT,
  descrizioneAttivitaCessata MEMO,
  attivitaRisultantePrimaria MEMO,
  attivitaRisultanteSecondaria MEMO,
  -- A9 / C8: the start-of-activity notice and the communication.
  dataDenunciaAutorita DATETIME,
  codiceEnteAutoritaD TEXT(2),
  dataComunicazioneAutorita DATETIME,
  codiceEnteAutoritaC TEXT(2),
  -- A10 / C10: retail trade.
  dataA10_C10 DATETIME,
  superficieVendita TEXT(8),
  settoreMerceologico TEXT(1),
  -- C6, C7: the dates of the changes of registers and licences.
  dataVariazioneIscrizioneAlbiRuoli DATETIME,
  dataVariazioneLicenze DATETIME,
  -- A11: the INPS workers.
  numeroAddettiDipendenti TEXT(6),
  numeroAddettiIndipendenti TEXT(6),
  dataInizioConDipendenti DATETIME,
  nfamiliaricoadiutori TEXT(6),
  nsociInps TEXT(6),
  lavorazioneInSerie TEXT(1),
  cuafduesociart BIT,
  cuafduesocicomm BIT,
  cuafoltreduesoci BIT,
  cuafsociouninominale BIT,
  cuafcooperative BIT,
  cuafdatadelibera DATETIME,
  cuafdatadomanda DATETIME
);

-- Where the form stands in a filing: the opening under the registration and
-- change of a company or of a sole trader, the change under the changes, the
-- closing under the changes and under the dissolution of a company; under the
-- filings of an activity (R, S5) and the dissolution (S3), every kind their
-- "Aggiungi modulo" offers. Each kind has its own rule set (UL1 opening, UL2
-- change, UL3 closing), made of the panels of its window.
INSERT INTO Ctr_Master VALUES ('5', 1, '1', 'UL1');
INSERT INTO Ctr_Master VALUES ('5', 1, '2', 'UL1');
INSERT INTO Ctr_Master VALUES ('5', 1, '3', 'UL1');
INSERT INTO Ctr_Master VALUES ('5', 1, '4', 'UL1');
INSERT INTO Ctr_Master VALUES ('5', 2, '3', 'UL2');
INSERT INTO Ctr_Master VALUES ('5', 2, '4', 'UL2');
INSERT INTO Ctr_Master VALUES ('5', 3, '3', 'UL3');
INSERT INTO Ctr_Master VALUES ('5', 3, '4', 'UL3');
INSERT INTO Ctr_Master VALUES ('5', 3, '6', 'UL3');
INSERT INTO Ctr_Master VALUES ('5', 1, '6', 'UL1');
INSERT INTO Ctr_Master VALUES ('5', 2, '6', 'UL2');
INSERT INTO Ctr_Master VALUES ('5', 1, 'C', 'UL1');
INSERT INTO Ctr_Master VALUES ('5', 2, 'C', 'UL2');
INSERT INTO Ctr_Master VALUES ('5', 3, 'C', 'UL3');
INSERT INTO Ctr_Master VALUES ('5', 1, 'R', 'UL1');
INSERT INTO Ctr_Master VALUES ('5', 2, 'R', 'UL2');
INSERT INTO Ctr_Master VALUES ('5', 3, 'R', 'UL3');
-- Under a local unit and under a secondary office, every kind ("Aggiungi
-- modulo" offers UL there whatever the base form's kind).
INSERT INTO Ctr_Master VALUES ('5', 1, '5', 'UL1');
INSERT INTO Ctr_Master VALUES ('5', 2, '5', 'UL2');
INSERT INTO Ctr_Master VALUES ('5', 3, '5', 'UL3');
INSERT INTO Ctr_Master VALUES ('5', 1, 'F', 'UL1');
INSERT INTO Ctr_Master VALUES ('5', 2, 'F', 'UL2');
INSERT INTO Ctr_Master VALUES ('5', 3, 'F', 'UL3');

-- UL as the base form of a filing (the new-filing wizard's "UL"), each kind
-- with its rule set, and the summary of documents and the annotation form
-- under it.
INSERT INTO Ctr_Master VALUES ('0', 1, '5', 'UL1');
INSERT INTO Ctr_Master VALUES ('0', 2, '5', 'UL2');
INSERT INTO Ctr_Master VALUES ('0', 3, '5', 'UL3');
INSERT INTO Ctr_Master VALUES ('O', 0, '5', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, '5', 'Z');
