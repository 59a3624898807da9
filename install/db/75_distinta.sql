-- The columns of the forms that the cover sheet and the checks before output
-- read and that no form window has brought yet: the members-list deeds of
-- form B.

ALTER TABLE MODULO_B ADD COLUMN [506_elenco_soci_illimitatamente_responsabili] BIT;
ALTER TABLE MODULO_B ADD COLUMN [508_elenco_soci] BIT;
ALTER TABLE MODULO_B ADD COLUMN [508_conferma_elenco_soci] BIT;

