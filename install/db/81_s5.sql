-- Form S5: start, change and cessation of an activity at the seat (form code
-- C, kinds 1, 2 and 3, one row of MODULO_S5 edited by the window of its kind),
-- its own child tables, and where it stands in a filing. Its rule rows,
-- coordinate map and guide files come from its field table
-- (install/campi/S5.campi); its code tables are in 81_s5_codici.sql. The
-- rolls and registers, licences, family members and categories of works are
-- rows of the shared child tables of 50_moduli.sql.

-- The form row. The kind flags (INIZIO, MODIFICA, CESSAZIONE) are set when
-- the form is created; CCIAAdi and numeroREA give the company's position.
-- The same datum may lie in a different column by kind: the start window
-- keeps the staff counts in numeroAddetti..., the change window in
-- nAddetti...; the start window's porterage band and notice date are
-- codice_fascia_classificazioneFacchinaggio and data_denunciaFacchinaggio,
-- the change window's the columns ending in MODIFICA. Counts are kept as
-- text without thousands separators; hidden value boxes keep "X" (ticked),
-- "S"/"N" (yes/no) or nothing.
CREATE TABLE MODULO_S5 (
  IDMODULO_S5 LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  CCIAAdi TEXT(2),
  numeroREA LONG,
  INIZIO BIT,
  MODIFICA BIT,
  CESSAZIONE BIT,
  sedeCompetenzaINPS TEXT(4),
  matricolaINPS TEXT(10),
  -- start of the activity
  dataInizioAttivita DATETIME,
  insegnaSede TEXT(100),
  attivitaEsercitateSede MEMO,
  descattsec MEMO,
  dtInizioattSede DATETIME,
  attivitaAgricola MEMO,
  numeroAddettiDipendenti TEXT(6),
  numeroAddettIndipendenti TEXT(2),
  dataInizioConDipendenti DATETIME,
  nfamiliaricoadiutori TEXT(4),
  nsociInps TEXT(4),
  lavorazioneInSerie TEXT(1),
  cuafduesociart BIT,
  cuafduesocicomm BIT,
  cuafoltreduesoci BIT,
  cuafsociouninominale BIT,
  cuafcooperative BIT,
  cuafdatadelibera DATETIME,
  cuafdatadomanda DATETIME,
  dataDichiarazioneImprenditoreAgricolo DATETIME,
  iscrizioneSezImprAgricoli BIT,
  numLavoratoriTempoIndeterminato TEXT(4),
  numGiornateLavorative TEXT(4),
  data_AC DATETIME,
  superficieVendita TEXT(6),
  codiceSettoreMerceologico TEXT(2),
  codiceFasciaClassificazione TEXT(1),
  dataDenunciaFasciaClassificazione DATETIME,
  codice_fascia_classificazioneFacchinaggio TEXT(1),
  data_denunciaFacchinaggio DATETIME,
  attcoincidesede TEXT(1),
  attivitaPrevalente MEMO,
  dataDenunciaAutorita DATETIME,
  codiceEnteAutoritaD TEXT(2),
  dataComunicazioneAutorita DATETIME,
  codiceEnteAutoritaC TEXT(2),
  datadichiarazioneImpSoc DATETIME,
  IscrImpresaSociale TEXT(1),
  nlavoratsvantaggiati TEXT(4),
  nlavoratdisabili TEXT(4),
  -- change of the activity
  dataVariazioneInsegna DATETIME,
  insegnaEliminata BIT,
  insegnaAssunta BIT,
  dataVariazioneInizioAttivita DATETIME,
  iniziataAttivita BIT,
  dataSospensioneAttivita DATETIME,
  sospesaTuttaAttivita BIT,
  sospesaParteAttivita BIT,
  descrizioneAttivitaSospesa MEMO,
  dataRipresaAttivita DATETIME,
  ripresaTuttaAttivita BIT,
  ripresaParteAttivita BIT,
  descrizioneAttivitaRipresa MEMO,
  dataCessazioneParziale DATETIME,
  dataCessazioneTotale DATETIME,
  cessataTuttaAttivita BIT,
  cessataParteAttivita BIT,
  descrizioneAttivitaCessata MEMO,
  descrizioneAttivitaRisultante MEMO,
  descAttRisulSecondaria MEMO,
  dataVariazioneAttivitaPrevalenteImpresa DATETIME,
  dataVariazioneAttivitaAgricola DATETIME,
  dataVariazioneLavoratoriTempoIndeterminato DATETIME,
  dataVariazioneGiorniLavorativi DATETIME,
  dataVariazioneFamiliariPartecipi DATETIME,
  dataVariazioneIscrizioneAlbi DATETIME,
  dataVariazioneFasciaClassificazione DATETIME,
  DAL_denunciaFacchinaggioMODIFICA DATETIME,
  codice_fascia_classificazioneFacchinaggioMODIFICA TEXT(1),
  data_denunciaFacchinaggioMODIFICA DATETIME,
  dataVariazioneLicenze DATETIME,
  dtDataAddetti DATETIME,
  nAddettiDipendenti TEXT(6),
  nAddettiIndipendenti TEXT(4),
  dataSospConDipendenti DATETIME,
  dataRiattConDipendenti DATETIME,
  dataCessConDipendenti DATETIME,
  CancImpresaSociale TEXT(1),
  MotivoCancImpSoc TEXT(255),
  -- cancellation from the special section of agricultural entrepreneurs
  dataCessazione DATETIME,
  cessazioneOgniAttivita BIT,
  cessioneUnaAttivita BIT,
  altroMotivo BIT,
  codiceCessazione TEXT(2)
);

-- Goods and services (TABELLA_AS1) and ICNPO activities (TABELLA_ICN) of a
-- social enterprise, one code per row.
CREATE TABLE G_BENI_SERVIZI (
  IDBeneServizio LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  CodiceBene TEXT(2)
);
CREATE TABLE G_ATTIVITA_ICNPO (
  IDAttivita LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  IDMODULO_S5 LONG,
  CodiceICNPO TEXT(5)
);

-- The rule set of each kind (C1 start, C2 change, C3 cessation): as the base
-- form of a filing, and under the base forms that admit it: S1 (code 2) the
-- start only, S2 (4), S3 (6) and R every kind.
INSERT INTO Ctr_Master VALUES ('0', 1, 'C', 'C1');
INSERT INTO Ctr_Master VALUES ('0', 2, 'C', 'C2');
INSERT INTO Ctr_Master VALUES ('0', 3, 'C', 'C3');
INSERT INTO Ctr_Master VALUES ('C', 1, '2', 'C1');
INSERT INTO Ctr_Master VALUES ('C', 1, '4', 'C1');
INSERT INTO Ctr_Master VALUES ('C', 2, '4', 'C2');
INSERT INTO Ctr_Master VALUES ('C', 3, '4', 'C3');
INSERT INTO Ctr_Master VALUES ('C', 1, '6', 'C1');
INSERT INTO Ctr_Master VALUES ('C', 2, '6', 'C2');
INSERT INTO Ctr_Master VALUES ('C', 3, '6', 'C3');
INSERT INTO Ctr_Master VALUES ('C', 1, 'R', 'C1');
INSERT INTO Ctr_Master VALUES ('C', 2, 'R', 'C2');
INSERT INTO Ctr_Master VALUES ('C', 3, 'R', 'C3');

-- The summary of documents and the free annotation of a filing whose base
-- form is S5.
INSERT INTO Ctr_Master VALUES ('O', 0, 'C', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, 'C', 'Z');

-- The bodies a filing with base form S5 may notify besides those of every
-- filing holding an S5 (42_modello.sql): the revenue agency, INAIL and the
-- INPS employers' scheme.
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('ae', 'f', 'C', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inail', 'f', 'C', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'f', 'C', NULL, NULL, NULL, NULL);
