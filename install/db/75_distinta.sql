-- The columns of the forms that the cover sheet and the checks before output
-- read and that no form window has brought yet: the register sections asked
-- for (AA), the members-list deeds of form B, the seat and the chamber the
-- seat comes from (S2), and the REA position of a local unit.

ALTER TABLE MODULO_S2 ADD COLUMN codiceStato TEXT(50);
ALTER TABLE MODULO_S2 ADD COLUMN codiceProvincia TEXT(2);
ALTER TABLE MODULO_S2 ADD COLUMN trasferimentoCCIAAProvenienzaProv TEXT(2);

ALTER TABLE MODULO_AA ADD COLUMN iscrizioneArtigiana BIT;

ALTER TABLE MODULO_B ADD COLUMN [506_elenco_soci_illimitatamente_responsabili] BIT;
ALTER TABLE MODULO_B ADD COLUMN [508_elenco_soci] BIT;
ALTER TABLE MODULO_B ADD COLUMN [508_conferma_elenco_soci] BIT;

ALTER TABLE MODULO_UL ADD COLUMN nrREA_UL LONG;
ALTER TABLE MODULO_UL ADD COLUMN CCIAAdi_UL TEXT(2);
