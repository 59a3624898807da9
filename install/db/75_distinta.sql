-- The columns of the forms that the cover sheet and the checks before output
-- read and that no form window has brought yet: the register sections asked
-- for (I1, I2), the members-list deeds of form B, the seat and the
-- chamber the seat comes from (I2), and the REA position of a local unit.

ALTER TABLE MODULO_I1 ADD COLUMN coltivatore_diretto BIT;
ALTER TABLE MODULO_I1 ADD COLUMN imprenditore_agricolo BIT;
ALTER TABLE MODULO_I1 ADD COLUMN imprenditore_commerciale BIT;
ALTER TABLE MODULO_I1 ADD COLUMN piccolo_imprenditore BIT;

ALTER TABLE MODULO_I2 ADD COLUMN codiceStatoSede TEXT(50);
ALTER TABLE MODULO_I2 ADD COLUMN codiceProvinciaSede TEXT(2);
ALTER TABLE MODULO_I2 ADD COLUMN CCIAAdiProvenienza TEXT(2);
ALTER TABLE MODULO_I2 ADD COLUMN iscr_piccoli_imprenditori BIT;
ALTER TABLE MODULO_I2 ADD COLUMN iscr_imprenditori_commerciali BIT;
ALTER TABLE MODULO_I2 ADD COLUMN iscr_piccoli_impr_coltivatore_diretto BIT;
ALTER TABLE MODULO_I2 ADD COLUMN iscr_imprenditori_agricoli BIT;


ALTER TABLE MODULO_B ADD COLUMN [506_elenco_soci_illimitatamente_responsabili] BIT;
ALTER TABLE MODULO_B ADD COLUMN [508_elenco_soci] BIT;
ALTER TABLE MODULO_B ADD COLUMN [508_conferma_elenco_soci] BIT;

ALTER TABLE MODULO_UL ADD COLUMN nrREA_UL LONG;
ALTER TABLE MODULO_UL ADD COLUMN CCIAAdi_UL TEXT(2);
