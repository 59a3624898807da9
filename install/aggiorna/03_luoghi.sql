-- The municipalities, provinces and states of this release: the upgrade
-- database carries the tables of install/db/32_common_luoghi.sql with their
-- rows (the build adds that file to it), and each is dropped in the program's
-- database and copied again whole, so that a database of an earlier release
-- gets their new columns, the new tables and every row.

INSERT INTO Drop_Table (TABELLA, Database) VALUES ('TABELLA_PRV', 'zelvo.mdb');
INSERT INTO Drop_Table (TABELLA, Database) VALUES ('TABELLA_COM', 'zelvo.mdb');
INSERT INTO Drop_Table (TABELLA, Database) VALUES ('TABELLA_COM_CAP', 'zelvo.mdb');
INSERT INTO Drop_Table (TABELLA, Database) VALUES ('TABELLA_COM_CESSATI', 'zelvo.mdb');
INSERT INTO Drop_Table (TABELLA, Database) VALUES ('TABELLA_COM_ESTERI', 'zelvo.mdb');
INSERT INTO Drop_Table (TABELLA, Database) VALUES ('TABELLA_STA', 'zelvo.mdb');
