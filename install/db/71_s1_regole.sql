-- Form S1 in the form binding and in the rules of a filing: the rule set of
-- its persons in office (INT P), the controls of each of its panels, the
-- marks of its mandatory tabs and fields, and the body it preselects. Its own
-- rule rows, coordinate map and legal-form rows come from its field table
-- (install/campi/S1.campi).

-- An INT P form under a base form S1, single page (kind 0) or appointment
-- (kind 1), is validated with the rule set "P" (install/campi/P.campi).
INSERT INTO Ctr_Master VALUES ('P', 0, '2', 'P');
INSERT INTO Ctr_Master VALUES ('P', 1, '2', 'P');

-- The controls of each panel of the S1 window (form code 2, kind 0), which
-- the framework enables or disables by the panel's state when the window
-- opens and empties when the user clears the panel: its fields with their
-- pickers, the option buttons that show a field held in a hidden box, its
-- note link and clear button, and for a grid panel the grid with its Add and
-- Delete buttons (the grid panel locks its own detail frame).
INSERT INTO Ctr_Riquadri VALUES ('2', 66, 0, 'Grid(0)');
INSERT INTO Ctr_Riquadri VALUES ('2', 66, 0, 'Cmd(2)');
INSERT INTO Ctr_Riquadri VALUES ('2', 66, 0, 'Cmd(11)');

INSERT INTO Ctr_Riquadri VALUES ('2', 1, 0, 'txt(0)');

INSERT INTO Ctr_Riquadri VALUES ('2', 2, 0, 'txt(1)');
INSERT INTO Ctr_Riquadri VALUES ('2', 2, 0, 'cmdCancellaRiquadro(2)');

INSERT INTO Ctr_Riquadri VALUES ('2', 3, 0, 'txt(2)');
INSERT INTO Ctr_Riquadri VALUES ('2', 3, 0, 'txt(51)');
INSERT INTO Ctr_Riquadri VALUES ('2', 3, 0, 'txt(52)');
INSERT INTO Ctr_Riquadri VALUES ('2', 3, 0, 'txt(53)');
INSERT INTO Ctr_Riquadri VALUES ('2', 3, 0, 'txt(5)');

INSERT INTO Ctr_Riquadri VALUES ('2', 4, 0, 'TxtFormaGiur');
INSERT INTO Ctr_Riquadri VALUES ('2', 4, 0, 'CmbFormaGiur');
INSERT INTO Ctr_Riquadri VALUES ('2', 4, 0, 'TxtSocProf');
INSERT INTO Ctr_Riquadri VALUES ('2', 4, 0, 'chkSocProf');

INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txtStato(0)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'cmbStato(0)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txtPrv(0)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'CmbPrv(0)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(42)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'cmdCerca(2)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(6)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(7)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(8)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(9)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(10)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(11)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(12)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(82)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(81)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(13)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(15)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(14)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(22)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(25)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'TxtSedeINPS');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'CmbSedeINPS');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(35)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'TxtScrittureContab');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'ChkScrittureContab');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'TxtStatoEUID');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'CmbStatoEUID');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'TxtCodRegistroEUID');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'CmbCodRegistroEUID');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'txt(49)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'cmdCercaAttEUID');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'cmdNormalizza(0)');
INSERT INTO Ctr_Riquadri VALUES ('2', 5, 0, 'cmdCancellaRiquadro(5)');

INSERT INTO Ctr_Riquadri VALUES ('2', 6, 0, 'Dtp(15)');
INSERT INTO Ctr_Riquadri VALUES ('2', 6, 0, 'Opt(8)');
INSERT INTO Ctr_Riquadri VALUES ('2', 6, 0, 'Opt(9)');
INSERT INTO Ctr_Riquadri VALUES ('2', 6, 0, 'Opt(0)');
INSERT INTO Ctr_Riquadri VALUES ('2', 6, 0, 'Opt(2)');
INSERT INTO Ctr_Riquadri VALUES ('2', 6, 0, 'Chc(2)');
INSERT INTO Ctr_Riquadri VALUES ('2', 6, 0, 'txt(3)');
INSERT INTO Ctr_Riquadri VALUES ('2', 6, 0, 'cmdCancellaRiquadro(6)');

INSERT INTO Ctr_Riquadri VALUES ('2', 7, 0, 'Dtp(1)');
INSERT INTO Ctr_Riquadri VALUES ('2', 7, 0, 'txt(43)');
INSERT INTO Ctr_Riquadri VALUES ('2', 7, 0, 'cmdCancellaRiquadro(7)');

INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'Opt(19)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'Opt(20)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txtValuta');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'CmbValuta');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'TxtDescValuta');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(16)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(17)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(18)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(19)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(20)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(29)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(21)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(23)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(24)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'Chc(0)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'Chc(1)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'Chc(7)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(75)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'txt(34)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'Opt(16)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'Opt(15)');
INSERT INTO Ctr_Riquadri VALUES ('2', 8, 0, 'cmdCancellaRiquadro(8)');

INSERT INTO Ctr_Riquadri VALUES ('2', 9, 0, 'txt(28)');
INSERT INTO Ctr_Riquadri VALUES ('2', 9, 0, 'txt(27)');
INSERT INTO Ctr_Riquadri VALUES ('2', 9, 0, 'cmdCancellaRiquadro(9)');

INSERT INTO Ctr_Riquadri VALUES ('2', 10, 0, 'txt(30)');
INSERT INTO Ctr_Riquadri VALUES ('2', 10, 0, 'lblNote(3)');
INSERT INTO Ctr_Riquadri VALUES ('2', 10, 0, 'cmdCancellaRiquadro(10)');

INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Opt(36)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Opt(35)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Opt(34)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Chc(3)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Chc(4)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Chc(5)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Chc(6)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'txt(36)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'txt(37)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'txt(38)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'TxtCCC');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'CmbCCC');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Grid(1)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Cmd(18)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'Cmd(19)');
INSERT INTO Ctr_Riquadri VALUES ('2', 13, 0, 'cmdCancellaRiquadro(13)');

INSERT INTO Ctr_Riquadri VALUES ('2', 15, 0, 'Grid(7)');
INSERT INTO Ctr_Riquadri VALUES ('2', 15, 0, 'Cmd(28)');
INSERT INTO Ctr_Riquadri VALUES ('2', 15, 0, 'Cmd(29)');

INSERT INTO Ctr_Riquadri VALUES ('2', 16, 0, 'Grid(2)');
INSERT INTO Ctr_Riquadri VALUES ('2', 16, 0, 'Cmd(16)');
INSERT INTO Ctr_Riquadri VALUES ('2', 16, 0, 'Cmd(17)');

INSERT INTO Ctr_Riquadri VALUES ('2', 17, 0, 'txt(31)');
INSERT INTO Ctr_Riquadri VALUES ('2', 17, 0, 'Opt(11)');
INSERT INTO Ctr_Riquadri VALUES ('2', 17, 0, 'Opt(12)');
INSERT INTO Ctr_Riquadri VALUES ('2', 17, 0, 'txt(73)');
INSERT INTO Ctr_Riquadri VALUES ('2', 17, 0, 'lblNote(5)');
INSERT INTO Ctr_Riquadri VALUES ('2', 17, 0, 'cmdCancellaRiquadro(17)');

INSERT INTO Ctr_Riquadri VALUES ('2', 18, 0, 'txt(74)');
INSERT INTO Ctr_Riquadri VALUES ('2', 18, 0, 'txt(32)');
INSERT INTO Ctr_Riquadri VALUES ('2', 18, 0, 'Opt(14)');
INSERT INTO Ctr_Riquadri VALUES ('2', 18, 0, 'Opt(13)');
INSERT INTO Ctr_Riquadri VALUES ('2', 18, 0, 'lblNote(6)');
INSERT INTO Ctr_Riquadri VALUES ('2', 18, 0, 'cmdCancellaRiquadro(18)');

INSERT INTO Ctr_Riquadri VALUES ('2', 19, 0, 'Grid(9)');
INSERT INTO Ctr_Riquadri VALUES ('2', 19, 0, 'Cmd(36)');
INSERT INTO Ctr_Riquadri VALUES ('2', 19, 0, 'Cmd(37)');

INSERT INTO Ctr_Riquadri VALUES ('2', 34, 0, 'Grid(5)');
INSERT INTO Ctr_Riquadri VALUES ('2', 34, 0, 'Cmd(21)');
INSERT INTO Ctr_Riquadri VALUES ('2', 34, 0, 'Cmd(20)');

INSERT INTO Ctr_Riquadri VALUES ('2', 36, 0, 'Grid(6)');
INSERT INTO Ctr_Riquadri VALUES ('2', 36, 0, 'Cmd(24)');
INSERT INTO Ctr_Riquadri VALUES ('2', 36, 0, 'Cmd(25)');

INSERT INTO Ctr_Riquadri VALUES ('2', 37, 0, 'Grid(3)');
INSERT INTO Ctr_Riquadri VALUES ('2', 37, 0, 'Cmd(13)');
INSERT INTO Ctr_Riquadri VALUES ('2', 37, 0, 'Cmd(12)');

INSERT INTO Ctr_Riquadri VALUES ('2', 39, 0, 'Grid(4)');
INSERT INTO Ctr_Riquadri VALUES ('2', 39, 0, 'Cmd(14)');
INSERT INTO Ctr_Riquadri VALUES ('2', 39, 0, 'Cmd(15)');

INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'TxtTipoSezione');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'CmbTipoSezione');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'TxtCategoria');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'CmbCategoria');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'txt(39)');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'Opt(5)');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'Opt(6)');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'Chc(8)');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'txt(40)');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'TxtCatCoopSociali');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'CmbCatCoopSociali');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'Chc(9)');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'Chc(10)');
INSERT INTO Ctr_Riquadri VALUES ('2', 28, 0, 'cmdCancellaRiquadro(28)');

INSERT INTO Ctr_Riquadri VALUES ('2', 20, 0, 'Grid(8)');
INSERT INTO Ctr_Riquadri VALUES ('2', 20, 0, 'Cmd(34)');
INSERT INTO Ctr_Riquadri VALUES ('2', 20, 0, 'Cmd(35)');

-- Mandatory marks of the S1 window as a filing's base form (model "0", kind
-- 0, base model "S1"): the tabs of its mandatory panels (deeds, general data,
-- seat, corporate purpose) and the fields that each of them requires.
INSERT INTO ctr (modello, tipoAllegato, modelloBase, Tabs, Controls) VALUES ('0', 0, 'S1', '|SSTab1-0-1-2-4|',
  '|txt(0)|txt(2)|TxtFormaGiur|txtStato(0)|txtPrv(0)|txt(42)|txt(7)|txt(8)|txt(30)|');

-- The employers' social-security notice is preselected for a registration
-- whose seat names its INPS office (S1 panel 5, field 180); otherwise it is
-- offered (install/db/42_modello.sql).
INSERT INTO Ctr_Solvenda_Enti (ente, azione, [x-base], x, y, z, valore) VALUES ('inps-dm', 'n', '2', NULL, 5, 180, NULL);
