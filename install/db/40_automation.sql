-- Tables of the form binding and of the automation library's database class.

-- Controls of each panel of a form: the panel operations of the binding class
-- clear, enable and disable them. Rows come with the forms that own them.
CREATE TABLE Ctr_Riquadri (
  CoordX TEXT(1) NOT NULL,
  CoordY LONG NOT NULL,
  TipoModulo LONG NOT NULL,
  control TEXT(64) NOT NULL
);
CREATE INDEX idxCtrRiquadri ON Ctr_Riquadri (CoordX, CoordY, TipoModulo);

-- Mandatory tabs and controls of a form window, by the form's model, its
-- attachment kind and the model of the base (or parent) form. Lists are
-- written "|entry|entry|"; a tab entry is the tab control's name followed by
-- "-" and each tab number. Rows come with the forms that own them.
CREATE TABLE ctr (
  modello TEXT(10) NOT NULL,
  tipoAllegato LONG NOT NULL,
  modelloBase TEXT(10) NOT NULL,
  Tabs MEMO,
  Controls MEMO
);
CREATE INDEX idxCtr ON ctr (modello, tipoAllegato, modelloBase);

-- Rule-set code of a module of a filing, by its code ("0" for the base form),
-- its kind and its parent's code (the base form's own code for the base form
-- and the forms at the top of the tree). The code is the Coord_X of the
-- module's rows in Ctr_Detail.
CREATE TABLE Ctr_Master (
  CodiceModulo TEXT(2) NOT NULL,
  TipoModulo LONG NOT NULL,
  CodiceModuloPadre TEXT(2) NOT NULL,
  CodiceControllo TEXT(10) NOT NULL,
  CONSTRAINT primaryKey PRIMARY KEY (CodiceModulo, TipoModulo, CodiceModuloPadre)
);

-- Versions of outside components, kept for the database class.
CREATE TABLE versioniSMART (
  IDversioniSMART LONG CONSTRAINT primaryKey PRIMARY KEY,
  tipoSMART LONG,
  versione LONG
);

-- The base forms, each looked up as module "0" under its own code, and the
-- summary of documents (O) and free annotation (Z) under each of them.
INSERT INTO Ctr_Master VALUES ('0', 0, '1', '1');
INSERT INTO Ctr_Master VALUES ('0', 0, '2', '2');
INSERT INTO Ctr_Master VALUES ('0', 0, '3', '3');
INSERT INTO Ctr_Master VALUES ('0', 0, '4', '4');
INSERT INTO Ctr_Master VALUES ('0', 0, '6', '6');
INSERT INTO Ctr_Master VALUES ('O', 0, '1', 'O');
INSERT INTO Ctr_Master VALUES ('O', 0, '2', 'O');
INSERT INTO Ctr_Master VALUES ('O', 0, '3', 'O');
INSERT INTO Ctr_Master VALUES ('O', 0, '4', 'O');
INSERT INTO Ctr_Master VALUES ('O', 0, '6', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, '1', 'Z');
INSERT INTO Ctr_Master VALUES ('Z', 0, '2', 'Z');
INSERT INTO Ctr_Master VALUES ('Z', 0, '3', 'Z');
INSERT INTO Ctr_Master VALUES ('Z', 0, '4', 'Z');
INSERT INTO Ctr_Master VALUES ('Z', 0, '6', 'Z');
