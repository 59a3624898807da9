-- Tables and reference content of the automation library's object model, rule
-- functions and check classes: the destination-body rules, the coordinate map
-- the body analysis reads, the lookup tables of the checks, the tables of the
-- outside DIA component that the filing object reads, and the messages of the
-- rule functions and check classes.

-- Rules of the destination-body analysis: for each body (ente) its rules,
-- visited by azione descending ("o" compulsory, "n" preselected, "f" offered);
-- a rule holds by the columns it fills: x-base (the base form), x (a form of
-- the filing), y (a panel of that form initialised), y and z (a field filled),
-- y, z and valore (a field's value, conditions joined by "&").
CREATE TABLE Ctr_Solvenda_Enti (
  ente TEXT(10) NOT NULL,
  azione TEXT(1) NOT NULL,
  [x-base] TEXT(2),
  x TEXT(2),
  y SHORT,
  z SHORT,
  valore TEXT(255)
);

-- The coordinate map: form code, panel (two digits), field (three digits) ->
-- the table and column that hold the datum. Each form's rows come with the
-- form's field table.
CREATE TABLE XMLCodifica (
  CodX TEXT(2) NOT NULL,
  CodY TEXT(2) NOT NULL,
  CodZ TEXT(3) NOT NULL,
  Tabella TEXT(64),
  Campo TEXT(64),
  flgMemo BIT DEFAULT 0,
  FlgScelta BIT DEFAULT 0,
  FlgSiNo BIT DEFAULT 0,
  Orderkey LONG
);
CREATE INDEX idxXMLCodifica ON XMLCodifica (CodX, CodY, CodZ);

-- Documents admitted for each kind of financial-statement deposit: document
-- type, deed code of the deposit kind, file extension, and '1' for the rows
-- that apply to a deposit in XBRL format.
CREATE TABLE T_CoerenzaDocAtti (
  CodDoc TEXT(3) NOT NULL,
  CodAtto TEXT(3) NOT NULL,
  TipoFile TEXT(5) NOT NULL,
  CodXBRL TEXT(1)
);

-- Registers and rolls: the sections each admits ("--" any section) and, per
-- register and section, the letters admitted (separated by commas).
CREATE TABLE TABELLA_ALB_RAL_LET (
  COD_ALB TEXT(3) NOT NULL,
  COD_RAL TEXT(2) NOT NULL,
  COD_LET TEXT(50)
);

-- Citizenships of the states of the European Union (codes of TABELLA_STA).
CREATE TABLE DIA_TABELLA_SUE (
  CODICE TEXT(3) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  DESCRIZIONE TEXT(60)
);

-- The depositor of a DIA filing, in the tables of the outside DIA component.
CREATE TABLE DIA_Modello_A (
  IDDIA_Modello_A LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  cognome TEXT(65),
  nome TEXT(25),
  codiceFiscaleDepositante TEXT(16)
);
CREATE TABLE DIA_Modello_B (
  IDDIA_Modello_B LONG NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  cognome TEXT(65),
  nome TEXT(25),
  codiceFiscaleDepositante TEXT(16)
);

-- The bodies. The register is compulsory for every filing (every filing holds
-- its summary of documents, form O).
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('ri', 'o', NULL, 'O', NULL, NULL, NULL);
-- The revenue agency: compulsory with a VAT form, offered to the registration
-- and change of a company or of an individual enterprise.
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('ae', 'o', NULL, 'A', NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('ae', 'f', '2', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('ae', 'f', '4', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('ae', 'f', '1', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('ae', 'f', '3', NULL, NULL, NULL, NULL);
-- The insurance institute and the employers' scheme: offered to the same filings.
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inail', 'f', '2', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inail', 'f', '4', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inail', 'f', '1', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inail', 'f', '3', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'f', '2', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'f', '4', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'f', '1', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'f', '3', NULL, NULL, NULL, NULL);
-- The self-employed schemes: artisans compulsory with the artisan form (AA),
-- each scheme offered to individual enterprises and with an activity form (S5).
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-art', 'o', NULL, '7', NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-art', 'f', '1', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-art', 'f', '3', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-art', 'f', NULL, 'C', NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-com', 'f', '1', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-com', 'f', '3', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-com', 'f', NULL, 'C', NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-agr', 'f', '1', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-agr', 'f', '3', NULL, NULL, NULL, NULL);
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-agr', 'f', NULL, 'C', NULL, NULL, NULL);

-- Financial-statement deposits (deed codes 711 to 722): the statements (B00,
-- B03), the accounts (PC) and the notes (NI) as PDF, or in XBRL format the
-- accounts and notes as XBRL files. The statements that carry notes (711,
-- 712, 713, 721) admit them in the statement's PDF, as the summary of
-- documents attaches them by default. A deposit in XBRL format takes the
-- statements' XBRL file as the summary of documents codes it (B06), and
-- beside it the statement's PDF with the accounts and notes the summary of
-- documents lists in that PDF.
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '711', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B03', '711', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '711', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '711', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '711', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '711', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '711', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B06', '711', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '711', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '711', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '712', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '712', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '712', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '712', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '712', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '712', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B06', '712', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '712', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '712', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '713', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '713', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '713', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B05', '714', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '715', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '715', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B08', '716', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B03', '717', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '718', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '718', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '720', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '720', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B06', '720', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '721', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '721', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '721', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '722', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '722', 'pdf', NULL);
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '722', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B00', '722', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('B06', '722', 'xbrl', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('PC', '722', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '722', 'pdf', '1');
INSERT INTO T_CoerenzaDocAtti (CodDoc, CodAtto, TipoFile, CodXBRL) VALUES ('NI', '722', 'xbrl', '1');

-- Registers and rolls: agents and representatives of commerce (sections A and
-- B, letters by section), business agents (any section), mediators.
INSERT INTO TABELLA_ALB_RAL_LET (COD_ALB, COD_RAL, COD_LET) VALUES ('AC', 'A', 'A,B,C');
INSERT INTO TABELLA_ALB_RAL_LET (COD_ALB, COD_RAL, COD_LET) VALUES ('AC', 'B', 'D,E');
INSERT INTO TABELLA_ALB_RAL_LET (COD_ALB, COD_RAL, COD_LET) VALUES ('AA', '--', NULL);
INSERT INTO TABELLA_ALB_RAL_LET (COD_ALB, COD_RAL, COD_LET) VALUES ('MD', 'A', '');
INSERT INTO TABELLA_ALB_RAL_LET (COD_ALB, COD_RAL, COD_LET) VALUES ('MD', 'B', 'A,B');

INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('A', 'AUSTRIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('B', 'BELGIO');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('BG', 'BULGARIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('CY', 'CIPRO');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('CZ', 'REPUBBLICA CECA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('D', 'GERMANIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('DK', 'DANIMARCA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('E', 'SPAGNA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('EST', 'ESTONIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('F', 'FRANCIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('FIN', 'FINLANDIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('GR', 'GRECIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('H', 'UNGHERIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('HR', 'CROAZIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('I', 'ITALIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('IRL', 'IRLANDA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('L', 'LUSSEMBURGO');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('LT', 'LITUANIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('LV', 'LETTONIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('M', 'MALTA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('NL', 'PAESI BASSI');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('P', 'PORTOGALLO');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('PL', 'POLONIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('RO', 'ROMANIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('S', 'SVEZIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('SK', 'SLOVACCHIA');
INSERT INTO DIA_TABELLA_SUE (CODICE, DESCRIZIONE) VALUES ('SLO', 'SLOVENIA');

-- Messages of the rule functions and check classes (Type 'VE'). The
-- placeholders between angle brackets are replaced by the checks.
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE100A', 'VE', 'Occorrenze', 'Il dato deve essere presente almeno <min> volte e al massimo <max> volte.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE100B', 'VE', 'Occorrenze', 'Il dato deve essere presente almeno <min> volte.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('DM1', 'VE', 'Controllo DM1', 'Nei moduli UL della pratica è indicata più di una sede operativa (codice SO): ne è ammessa una sola.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('DM2', 'VE', 'Controllo DM2', 'Per la denuncia aziendale all''INPS va indicato il luogo di esercizio dell''attività (indirizzo dell''attività o sede operativa in un modulo UL).');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE30', 'VE', 'Controllo VE30', 'La sede operativa va indicata in un modulo UL allegato, con il codice SO in uno e un solo modulo UL.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE31a', 'VE', 'Controllo VE31', 'Il riferimento del documento V01 non corrisponde a quello indicato nel riquadro 1 del modulo B.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE31b', 'VE', 'Controllo VE31', 'Il riferimento del documento di bilancio non corrisponde a quello indicato nel riquadro 1 del modulo B.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE31c', 'VE', 'Controllo VE31', 'Il codice atto del documento di bilancio non corrisponde al tipo di deposito indicato nel modulo B.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE32_1', 'VE', 'Controllo VE32', 'Il deposito in formato XBRL richiede un documento allegato con estensione XBRL: il file XBRL del bilancio, che il riepilogo codifica B06. I documenti si allegano nel modulo RP (riepilogo dei documenti) della pratica.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE32_2', 'VE', 'Controllo VE32', 'Per l''atto <codAtto> non è previsto il deposito in formato XBRL (indicazione XBRL: <xbrl>).');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE32_4', 'VE', 'Controllo VE32', 'Per l''atto <codAtto> in formato XBRL vanno allegati la sola nota integrativa, oppure il prospetto contabile con il bilancio. I documenti si allegano nel modulo RP (riepilogo dei documenti) della pratica.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE32_5', 'VE', 'Controllo VE32', 'Documenti non ammessi per l''atto <codAtto> (indicazione XBRL: <xbrl>):
<NonAmm>I documenti si allegano nel modulo RP (riepilogo dei documenti) della pratica.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE32_6', 'VE', 'Controllo VE32', 'Nessun documento allegato è ammesso per l''atto <codAtto> (indicazione XBRL: <xbrl>). I documenti si allegano nel modulo RP (riepilogo dei documenti) della pratica.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE32_7', 'VE', 'Controllo VE32', 'Per l''atto <codAtto> in formato XBRL vanno allegati la sola nota integrativa, oppure il bilancio senza prospetto contabile. I documenti si allegano nel modulo RP (riepilogo dei documenti) della pratica.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE32_8', 'VE', 'Controllo VE32', 'Per l''atto <codAtto> vanno allegati il prospetto contabile e il bilancio. I documenti si allegano nel modulo RP (riepilogo dei documenti) della pratica.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE34', 'VE', 'Controllo VE34', 'Il documento di tipo C17 non è ammesso quando nel modulo S1 o S2 è compilato il riquadro 28.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE35', 'VE', 'Controllo VE35', 'La denominazione di una società cooperativa deve contenere la parola COOPERATIVA.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE36_1', 'VE', 'Controllo VE36', 'L''elenco dei codici aperto dal codice 70 deve comprendere 11 codici del terzo gruppo.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE36_2', 'VE', 'Controllo VE36', 'L''elenco dei codici deve comprendere 10 codici del terzo gruppo.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE36_3', 'VE', 'Controllo VE36', 'L''elenco dei codici deve comprendere 8 codici del primo gruppo (da 27 a 33 e da 66 a 68).');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE36_4', 'VE', 'Controllo VE36', 'L''elenco dei codici deve comprendere 6 codici del secondo gruppo (da 38 a 43).');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE36_5', 'VE', 'Controllo VE36', 'L''elenco non può comprendere più di 25 codici.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE36_6', 'VE', 'Controllo VE36', 'L''elenco comprende un codice non ammesso: sono ammessi i codici da 27 a 36, da 38 a 45 e da 66 a 68.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE36_8', 'VE', 'Controllo VE36', 'Le modifiche del primo gruppo richiedono almeno 2 codici, e non più di un codice da 66 a 68 in chiusura.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE36_9', 'VE', 'Controllo VE36', 'Le modifiche del terzo gruppo richiedono almeno 3 codici, di cui almeno 2 da 62 a 64.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE37_1', 'VE', 'Controllo VE37', 'La sezione indicata non è ammessa per l''albo o ruolo.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE37_2', 'VE', 'Controllo VE37', 'La lettera indicata non è ammessa per la sezione; lettere ammesse:');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE37_3', 'VE', 'Controllo VE37', 'La lettera manca o non è ammessa per l''albo e la sezione indicati.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE38', 'VE', 'Controllo VE38', 'Il riquadro 3 del modulo B va compilato se, e solo se, è indicato un tipo di deposito nel riquadro 1.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE39', 'VE', 'Controllo VE39', 'Per la forma giuridica dell''impresa il valore dev''essere maggiore di 0 e non superiore a 1.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE40', 'VE', 'Controllo VE40', 'Un documento in formato XBRL richiede l''indicazione XBRL nel riquadro 1 del modulo B.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE41', 'VE', 'Controllo VE41', 'Nel riepilogo dei documenti manca il documento richiesto dal tipo di deposito indicato nel modulo B.');
INSERT INTO MsgErrore (IDMSG, Type, Title, Corpo) VALUES ('VE42', 'VE', 'Controllo VE42', 'La data indicata è troppo avanti nel tempo rispetto alla data odierna.');
