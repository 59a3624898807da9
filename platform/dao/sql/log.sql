-- The change log of the office's tables, which the sessions that keep what
-- they read look at (see PgChangeLog.cpp).
-- The changes of the office's tables, for the sessions that keep what they
-- read: one row of the schema's log per transaction and table it wrote (the
-- transaction's id and the writing process), written when the statement
-- runs, so that nothing of it waits for anything at the commit, and never
-- written twice, so that no session waits on another's row. Besides them,
-- a transaction whose COMMIT went with its last writes wrote its mark: the
-- negative of its id, 'dao_modifiche' (no table of the office), the mark's
-- name (in sessione), which tells whether it was committed when the answer
-- never came (PgSessionLost.cpp).
CREATE OR REPLACE FUNCTION dao.dao_segna() RETURNS trigger LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  EXECUTE format('INSERT INTO %I.dao_modifiche (xid, tabella, sessione) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING', TG_TABLE_SCHEMA)
    USING pg_current_xact_id()::text::bigint, TG_TABLE_NAME::text, current_setting('dao.sessione', true);
  RETURN NULL;
END $$;
-- What an older layer's triggers call: nothing any more (it sent the
-- server's notifications, whose queue any role can fill).
CREATE OR REPLACE FUNCTION dao.dao_avvisa() RETURNS trigger LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$ BEGIN RETURN NULL; END $$;
-- The log of schema n brought about: made when missing, and every table of
-- the office made to log its changes (with scrive; a table that another
-- session keeps locked for over a second stays as it is); then, with
-- scrive, the rows no session needs any more dropped (over an hour old, of
-- transactions all ended; the marks of commits, whose ids are negative and
-- which settle a commit whose answer never came, after a week), the
-- largest id dropped kept in dao_potatura
-- (a transaction left open anywhere on the server keeps the rows after it:
-- the network window's check tells who holds it). No
-- row without a log; else the server's snapshot now, then the tables that
-- do not log.
CREATE OR REPLACE FUNCTION dao.dao_registro(n text, scrive boolean) RETURNS SETOF text LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$
DECLARE t record; s oid := to_regnamespace(quote_ident(n)); pruner boolean;
        own text[] := ARRAY['dao_schema', 'dao_tabelle', 'dao_codici', 'dao_modifiche', 'dao_potatura'];
BEGIN
  IF s IS NULL THEN RETURN; END IF;
  IF scrive THEN
    BEGIN
      PERFORM set_config('lock_timeout', '1s', true);
      IF to_regclass(format('%I.dao_modifiche', n)) IS NULL THEN
        EXECUTE format('CREATE TABLE %I.dao_modifiche (xid bigint NOT NULL, tabella text NOT NULL, sessione text, '
                       'momento timestamptz NOT NULL DEFAULT now(), PRIMARY KEY (xid, tabella))', n);
        EXECUTE format('CREATE TABLE %I.dao_potatura (fino bigint NOT NULL)', n);
        EXECUTE format('INSERT INTO %I.dao_potatura VALUES (0)', n);
      END IF;
      FOR t IN SELECT c.relname, c.relname = ANY (own) AS mine FROM pg_class c WHERE c.relnamespace = s AND c.relkind = 'r'
                 AND (EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = c.oid AND g.tgname = 'dao_avviso')
                      OR NOT (c.relname = ANY (own) OR EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = c.oid AND g.tgname = 'dao_segna'))) LOOP
        EXECUTE format('DROP TRIGGER IF EXISTS dao_avviso ON %I.%I', n, t.relname);
        IF NOT t.mine THEN
          EXECUTE format('CREATE OR REPLACE TRIGGER dao_segna AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON %I.%I '
                         'FOR EACH STATEMENT EXECUTE FUNCTION dao.dao_segna()', n, t.relname);
        END IF;
      END LOOP;
    EXCEPTION WHEN lock_not_available THEN NULL;
    END;
    -- One pruner at a time: the one that holds the row of dao_potatura,
    -- which only the office's sessions can lock; the others pass.
    IF to_regclass(format('%I.dao_potatura', n)) IS NOT NULL THEN
      EXECUTE format('SELECT true FROM %I.dao_potatura FOR UPDATE SKIP LOCKED LIMIT 1', n) INTO pruner;
      IF pruner THEN
        EXECUTE format('WITH d AS (DELETE FROM %1$I.dao_modifiche WHERE (xid >= 0 AND xid < pg_snapshot_xmin(pg_current_snapshot())::text::bigint '
                       'AND momento < now() - interval ''1 hour'') OR (xid < 0 AND momento < now() - interval ''7 days'') RETURNING xid) '
                       'UPDATE %1$I.dao_potatura SET fino = greatest(fino, (SELECT max(xid) FROM d)) WHERE EXISTS (SELECT 1 FROM d WHERE xid >= 0)', n);
      END IF;
    END IF;
  END IF;
  IF to_regclass(format('%I.dao_modifiche', n)) IS NULL THEN RETURN; END IF;
  RETURN NEXT pg_current_snapshot()::text;
  RETURN QUERY SELECT c.relname::text FROM pg_class c WHERE c.relnamespace = s AND c.relkind = 'r' AND NOT c.relname = ANY (own)
                 AND NOT EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = c.oid AND g.tgname = 'dao_segna');
END $$;
