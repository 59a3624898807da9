-- Form S1 in the rules of a filing: the rule set of its persons in office
-- (INT P) and the body it preselects. Its own rule rows, coordinate map,
-- legal-form rows, panel controls and mandatory marks come from its field
-- table (install/campi/S1.campi).

-- An INT P form under a base form S1, single page (kind 0) or appointment
-- (kind 1), is validated with the rule set "P" (install/campi/P.campi).
INSERT INTO Ctr_Master VALUES ('P', 0, '2', 'P');
INSERT INTO Ctr_Master VALUES ('P', 1, '2', 'P');

-- The employers' social-security notice is preselected for a registration
-- whose seat names its INPS office (S1 panel 5, field 180); otherwise it is
-- offered (install/db/42_modello.sql).
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'n', '2', NULL, 5, 180, NULL);
