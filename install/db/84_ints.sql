-- Form INT S, the list of the partners and of the holders of rights on
-- shares and quotas (form code S). Its packages and holders, transfers and
-- their persons and company groups are the wizards' tables; its deeds are
-- G_ATTI rows under IDMODULO_INTS. Its row (MODULO_INTS) stays with the other
-- form tables. Its rule rows, coordinate map, panel
-- controls and mandatory marks come from its field table
-- (install/campi/S.campi).

-- INT S goes with a registration (S1), a change (S2), a filing of accounts
-- (B), with the rule set "S", and stands as a base form of its own (S), with
-- the rule set "SB" (the same panels and panel A, its chamber and REA
-- number). As a base form it carries, like B, its notes (XX) and its summary
-- of documents (RP), which every data file holds: the import admits what is
-- made here.
INSERT INTO Ctr_Master VALUES ('S', 0, '2', 'S');
INSERT INTO Ctr_Master VALUES ('S', 0, '4', 'S');
INSERT INTO Ctr_Master VALUES ('S', 0, 'B', 'S');
INSERT INTO Ctr_Master VALUES ('0', 0, 'S', 'SB');
INSERT INTO Ctr_Master VALUES ('O', 0, 'S', 'O');
INSERT INTO Ctr_Master VALUES ('Z', 0, 'S', 'Z');

-- Panel 5 of INT S (the partners entered and left) is the consortia's: every
-- other legal form records transfers and variations in panel 4 instead.
INSERT INTO Ctr_Forma_Giuridica_Registro_Imprese (Coord_X, Coord_Y, Coord_Z) VALUES ('S', 5, 0);
UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET [SR] = 'V', [RS] = 'V', [SU] = 'V', [RR] = 'V', [SP] = 'V', [AU] = 'V', [AA] = 'V', [SN] = 'V', [AS] = 'V', [SE] = 'V', [SV] = 'V', [SD] = 'V', [SC] = 'V', [CL] = 'V', [SG] = 'V', [OC] = 'V', [PC] = 'V', [OO] = 'V', [CN] = 'V', [SO] = 'V', [SL] = 'V', [AN] = 'V', [AE] = 'V', [SM] = 'V', [MA] = 'V', [SS] = 'V', [SZ] = 'V', [DI] = 'V', [IF] = 'V', [AC] = 'V', [AI] = 'V', [FO] = 'V', [GE] = 'V', [EP] = 'V', [EC] = 'V', [EN] = 'V', [EE] = 'V', [AL] = 'V', [AM] = 'V', [AP] = 'V', [AR] = 'V', [IC] = 'V', [CE] = 'V', [ST] = 'V', [AF] = 'V'
  WHERE Coord_X = 'S' AND Coord_Y = 5 AND Coord_Z = 0;

-- The consortia record their partners entered and left in the transfers tree
-- of panel 4 ("... SOCI CONSORZI"), so that panel is open to them: its rows
-- are then the partners wizard's declarations ('08') with their partners.
UPDATE Ctr_Forma_Giuridica_Registro_Imprese SET [CO] = NULL, [CC] = NULL, [CS] = NULL, [CF] = NULL, [CM] = NULL, [CR] = NULL, [CZ] = NULL, [RC] = NULL
  WHERE Coord_X = 'S' AND Coord_Y = 4 AND Coord_Z = 0;
