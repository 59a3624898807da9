-- The panel rules that follow the company's legal form, and the kind of
-- capital of each legal form.

-- Per coordinate of a form (form code, panel, field; field 0 is the panel
-- itself), one column per legal-form code of TABELLA_FGS and TABELLA_FGO:
-- 'V' forbids the coordinate for that legal form, 'O' makes it mandatory, an
-- empty cell says nothing. The columns are the legal-form codes as they
-- stand; a test checks that they match the two code tables.
CREATE TABLE Ctr_Forma_Giuridica_Registro_Imprese (
  Coord_X TEXT(2) NOT NULL,
  Coord_Y LONG NOT NULL,
  Coord_Z LONG NOT NULL,
  [SR] TEXT(1),
  [RS] TEXT(1),
  [SU] TEXT(1),
  [RR] TEXT(1),
  [SP] TEXT(1),
  [AU] TEXT(1),
  [AA] TEXT(1),
  [SN] TEXT(1),
  [AS] TEXT(1),
  [SE] TEXT(1),
  [SV] TEXT(1),
  [SD] TEXT(1),
  [SC] TEXT(1),
  [CL] TEXT(1),
  [SG] TEXT(1),
  [OC] TEXT(1),
  [PC] TEXT(1),
  [OO] TEXT(1),
  [CN] TEXT(1),
  [SO] TEXT(1),
  [SL] TEXT(1),
  [AN] TEXT(1),
  [AE] TEXT(1),
  [SM] TEXT(1),
  [MA] TEXT(1),
  [SS] TEXT(1),
  [SZ] TEXT(1),
  [DI] TEXT(1),
  [IF] TEXT(1),
  [AC] TEXT(1),
  [AI] TEXT(1),
  [FO] TEXT(1),
  [CO] TEXT(1),
  [CC] TEXT(1),
  [CS] TEXT(1),
  [CF] TEXT(1),
  [CM] TEXT(1),
  [CR] TEXT(1),
  [CZ] TEXT(1),
  [RC] TEXT(1),
  [GE] TEXT(1),
  [EP] TEXT(1),
  [EC] TEXT(1),
  [EN] TEXT(1),
  [EE] TEXT(1),
  [AL] TEXT(1),
  [AM] TEXT(1),
  [AP] TEXT(1),
  [AR] TEXT(1),
  [IC] TEXT(1),
  [CE] TEXT(1),
  [ST] TEXT(1),
  [AF] TEXT(1),
  CONSTRAINT PrimaryKey PRIMARY KEY (Coord_X, Coord_Y, Coord_Z)
);

-- Form S1, panel 28 (registration of cooperatives): cooperatives only, and for them mandatory.
INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z) VALUES ('2', 28, 0);
UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET [SC] = 'O', [CL] = 'O', [SG] = 'O', [OC] = 'O', [PC] = 'O', [OO] = 'O', [SR] = 'V', [RS] = 'V', [SU] = 'V', [RR] = 'V', [SP] = 'V', [AU] = 'V', [AA] = 'V', [SN] = 'V', [AS] = 'V', [SE] = 'V', [SV] = 'V', [SD] = 'V', [CN] = 'V', [SO] = 'V', [SL] = 'V', [AN] = 'V', [AE] = 'V', [SM] = 'V', [MA] = 'V', [SS] = 'V', [SZ] = 'V', [DI] = 'V', [IF] = 'V', [AC] = 'V', [AI] = 'V', [FO] = 'V', [CO] = 'V', [CC] = 'V', [CS] = 'V', [CF] = 'V', [CM] = 'V', [CR] = 'V', [CZ] = 'V', [RC] = 'V', [GE] = 'V', [EP] = 'V', [EC] = 'V', [EN] = 'V', [EE] = 'V', [AL] = 'V', [AM] = 'V', [AP] = 'V', [AR] = 'V', [IC] = 'V', [CE] = 'V', [ST] = 'V', [AF] = 'V'
  WHERE Coord_X = '2' AND Coord_Y = 28 AND Coord_Z = 0;

-- Form S2, panel 28: the same.
INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z) VALUES ('4', 28, 0);
UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET [SC] = 'O', [CL] = 'O', [SG] = 'O', [OC] = 'O', [PC] = 'O', [OO] = 'O', [SR] = 'V', [RS] = 'V', [SU] = 'V', [RR] = 'V', [SP] = 'V', [AU] = 'V', [AA] = 'V', [SN] = 'V', [AS] = 'V', [SE] = 'V', [SV] = 'V', [SD] = 'V', [CN] = 'V', [SO] = 'V', [SL] = 'V', [AN] = 'V', [AE] = 'V', [SM] = 'V', [MA] = 'V', [SS] = 'V', [SZ] = 'V', [DI] = 'V', [IF] = 'V', [AC] = 'V', [AI] = 'V', [FO] = 'V', [CO] = 'V', [CC] = 'V', [CS] = 'V', [CF] = 'V', [CM] = 'V', [CR] = 'V', [CZ] = 'V', [RC] = 'V', [GE] = 'V', [EP] = 'V', [EC] = 'V', [EN] = 'V', [EE] = 'V', [AL] = 'V', [AM] = 'V', [AP] = 'V', [AR] = 'V', [IC] = 'V', [CE] = 'V', [ST] = 'V', [AF] = 'V'
  WHERE Coord_X = '4' AND Coord_Y = 28 AND Coord_Z = 0;

-- Form INT S, panels 3 and 4 (shareholders and transfers): companies with a share capital.
INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z) VALUES ('S', 3, 0);
UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET [SR] = 'O', [RS] = 'O', [SU] = 'O', [RR] = 'O', [SP] = 'O', [AU] = 'O', [AA] = 'O', [SD] = 'O', [SO] = 'O', [SL] = 'O', [SN] = 'V', [AS] = 'V', [SE] = 'V', [SV] = 'V', [CN] = 'V', [AN] = 'V', [AE] = 'V', [SM] = 'V', [MA] = 'V', [SS] = 'V', [SZ] = 'V', [DI] = 'V', [IF] = 'V', [AC] = 'V', [AI] = 'V', [FO] = 'V', [CO] = 'V', [CC] = 'V', [CS] = 'V', [CF] = 'V', [CM] = 'V', [CR] = 'V', [CZ] = 'V', [RC] = 'V', [GE] = 'V', [EP] = 'V', [EC] = 'V', [EN] = 'V', [EE] = 'V', [AL] = 'V', [AM] = 'V', [AP] = 'V', [AR] = 'V', [IC] = 'V', [CE] = 'V', [ST] = 'V', [AF] = 'V'
  WHERE Coord_X = 'S' AND Coord_Y = 3 AND Coord_Z = 0;

INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z) VALUES ('S', 4, 0);
UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET [SR] = 'O', [RS] = 'O', [SU] = 'O', [RR] = 'O', [SP] = 'O', [AU] = 'O', [AA] = 'O', [SD] = 'O', [SO] = 'O', [SL] = 'O', [SN] = 'V', [AS] = 'V', [SE] = 'V', [SV] = 'V', [CN] = 'V', [AN] = 'V', [AE] = 'V', [SM] = 'V', [MA] = 'V', [SS] = 'V', [SZ] = 'V', [DI] = 'V', [IF] = 'V', [AC] = 'V', [AI] = 'V', [FO] = 'V', [CO] = 'V', [CC] = 'V', [CS] = 'V', [CF] = 'V', [CM] = 'V', [CR] = 'V', [CZ] = 'V', [RC] = 'V', [GE] = 'V', [EP] = 'V', [EC] = 'V', [EN] = 'V', [EE] = 'V', [AL] = 'V', [AM] = 'V', [AP] = 'V', [AR] = 'V', [IC] = 'V', [CE] = 'V', [ST] = 'V', [AF] = 'V'
  WHERE Coord_X = 'S' AND Coord_Y = 4 AND Coord_Z = 0;

-- Form INT S, panel 86 (general data of the shareholder list): the same.
INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z) VALUES ('S', 86, 0);
UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET [SR] = 'O', [RS] = 'O', [SU] = 'O', [RR] = 'O', [SP] = 'O', [AU] = 'O', [AA] = 'O', [SD] = 'O', [SO] = 'O', [SL] = 'O', [SN] = 'V', [AS] = 'V', [SE] = 'V', [SV] = 'V', [CN] = 'V', [AN] = 'V', [AE] = 'V', [SM] = 'V', [MA] = 'V', [SS] = 'V', [SZ] = 'V', [DI] = 'V', [IF] = 'V', [AC] = 'V', [AI] = 'V', [FO] = 'V', [CO] = 'V', [CC] = 'V', [CS] = 'V', [CF] = 'V', [CM] = 'V', [CR] = 'V', [CZ] = 'V', [RC] = 'V', [GE] = 'V', [EP] = 'V', [EC] = 'V', [EN] = 'V', [EE] = 'V', [AL] = 'V', [AM] = 'V', [AP] = 'V', [AR] = 'V', [IC] = 'V', [CE] = 'V', [ST] = 'V', [AF] = 'V'
  WHERE Coord_X = 'S' AND Coord_Y = 86 AND Coord_Z = 0;

-- Form INT S, panel 66: mandatory for the limited companies.
INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z) VALUES ('S', 66, 0);
UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET [SR] = 'O', [RS] = 'O', [SU] = 'O', [RR] = 'O', [SP] = 'O', [AU] = 'O', [AA] = 'O', [SD] = 'O', [SO] = 'O', [SL] = 'O'
  WHERE Coord_X = 'S' AND Coord_Y = 66 AND Coord_Z = 0;

-- Form INT S, panel 86, field 140 (confirmation of the previous list of a joint-stock company): joint-stock companies only.
INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z) VALUES ('S', 86, 140);
UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET [SR] = 'V', [RS] = 'V', [SU] = 'V', [RR] = 'V', [SN] = 'V', [AS] = 'V', [SE] = 'V', [SV] = 'V', [SC] = 'V', [CL] = 'V', [SG] = 'V', [OC] = 'V', [PC] = 'V', [OO] = 'V', [CN] = 'V', [SL] = 'V', [AN] = 'V', [AE] = 'V', [SM] = 'V', [MA] = 'V', [SS] = 'V', [SZ] = 'V', [DI] = 'V', [IF] = 'V', [AC] = 'V', [AI] = 'V', [FO] = 'V', [CO] = 'V', [CC] = 'V', [CS] = 'V', [CF] = 'V', [CM] = 'V', [CR] = 'V', [CZ] = 'V', [RC] = 'V', [GE] = 'V', [EP] = 'V', [EC] = 'V', [EN] = 'V', [EE] = 'V', [AL] = 'V', [AM] = 'V', [AP] = 'V', [AR] = 'V', [IC] = 'V', [CE] = 'V', [ST] = 'V', [AF] = 'V'
  WHERE Coord_X = 'S' AND Coord_Y = 86 AND Coord_Z = 140;

-- Kind of capital of each legal form: quote (shares of a limited company) or
-- azioni (shares of a joint-stock company); a legal form without a row has
-- neither.
CREATE TABLE T_INFO_TipoSocieta (
  Codice TEXT(2) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  quote BIT DEFAULT 0,
  azioni BIT DEFAULT 0
);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('SR', True, False);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('RS', True, False);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('SU', True, False);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('RR', True, False);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('SL', True, False);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('CL', True, False);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('SP', False, True);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('AU', False, True);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('AA', False, True);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('SD', False, True);
INSERT INTO T_INFO_TipoSocieta (Codice, quote, azioni) VALUES ('SO', False, True);
