-- Counters, keys and claims: a table's counter moved past the values
-- written, the keys of a column drawn from its sequence, a value claimed
-- for a session (Database::newKey, Database::claimValue).
-- A counter: rows written with a value of their own move it past that value.
CREATE OR REPLACE FUNCTION dao.dao_contatore() RETURNS trigger LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$
DECLARE v bigint := (to_jsonb(NEW) ->> TG_ARGV[0])::bigint; s regclass := TG_ARGV[1]::regclass;
BEGIN
  IF v IS NOT NULL AND v > coalesce(pg_sequence_last_value(s), 0) THEN PERFORM setval(s, v); END IF;
  RETURN NEW;
END $$;
-- The key triggers of the role's tables made before they were pinned.
DO $$
DECLARE f record;
BEGIN
  FOR f IN SELECT p.oid::regprocedure AS fn FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
           WHERE p.proowner = (SELECT r.oid FROM pg_roles r WHERE r.rolname = current_user) AND p.proname LIKE 'k\_%'
             AND p.prorettype = 'trigger'::regtype AND p.proconfig IS NULL
             AND to_regclass(quote_ident(n.nspname) || '.dao_schema') IS NOT NULL LOOP
    EXECUTE format('ALTER FUNCTION %s SET search_path = pg_catalog, pg_temp', f.fn);
  END LOOP;
END $$;
-- The sequence s of schema n, found in the catalogue as it is now: another
-- session may have made it since this statement began (a name looked up
-- through the session's caches could still be missing then).
CREATE OR REPLACE FUNCTION dao.dao_sequenza(n text, s text) RETURNS oid LANGUAGE sql VOLATILE
SET search_path = pg_catalog, pg_temp
RETURN (SELECT r.oid FROM pg_class r JOIN pg_namespace x ON x.oid = r.relnamespace
        WHERE x.nspname = n AND r.relname = s AND r.relkind = 'S');
-- The next key of column c of table t of schema n, from its sequence s
-- (made at the first call when it is not there), past every key the table
-- holds: rows written with keys of their own move it on. A sequence that
-- another session is making waits for it; one it made and committed
-- meanwhile is used.
CREATE OR REPLACE FUNCTION dao.dao_chiave(n text, s text, t text, c text) RETURNS bigint LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$
DECLARE o oid := dao.dao_sequenza(n, s); v bigint; m bigint;
BEGIN
  IF o IS NULL THEN
    EXECUTE format('SELECT coalesce(max(%I), 0)::bigint FROM %I.%I', c, n, t) INTO m;
    BEGIN
      EXECUTE format('CREATE SEQUENCE %I.%I START %s', n, s, m + 1);
    EXCEPTION WHEN duplicate_table OR unique_violation THEN NULL;
    END;
    o := dao.dao_sequenza(n, s);
    IF o IS NULL THEN
      RAISE EXCEPTION 'key sequence %.% not made', n, s USING ERRCODE = 'lock_not_available';
    END IF;
  END IF;
  v := nextval(o);
  EXECUTE format('SELECT max(%I)::bigint FROM %I.%I', c, n, t) INTO m;
  IF m IS NOT NULL AND m >= v THEN
    IF m - v > 1000 THEN PERFORM setval(o, m); END IF;
    WHILE m >= v LOOP v := nextval(o); END LOOP;
  END IF;
  RETURN v;
END $$;
-- k keys of a column at once (dao_chiave's first, then the sequence's next),
-- in ascending order.
CREATE OR REPLACE FUNCTION dao.dao_chiavi(n text, s text, t text, c text, k integer) RETURNS bigint[] LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$
DECLARE v bigint := dao.dao_chiave(n, s, t, c); o oid := dao.dao_sequenza(n, s); r bigint[];
BEGIN
  SELECT array_agg(x ORDER BY x) INTO r
    FROM (SELECT v AS x UNION ALL SELECT nextval(o) FROM generate_series(2, k)) q;
  RETURN r;
END $$;
-- Keeps column c of table t of schema n unique: a unique index on it, made
-- when there is none, without the values that several rows share already
-- (an archive made before the index is left as it is, every other value
-- kept to one row). A lock on the table that is not had at once, or a role
-- that may not make it, leaves it for a later claim.
CREATE OR REPLACE FUNCTION dao.dao_unico(n text, t text, c text) RETURNS void LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$
DECLARE r oid := pg_catalog.to_regclass(pg_catalog.quote_ident(n) OPERATOR(pg_catalog.||) '.' OPERATOR(pg_catalog.||) pg_catalog.quote_ident(t));
  a smallint; y oid; o text; d text; w text := pg_catalog.current_setting('lock_timeout');
BEGIN
  IF r IS NULL THEN RETURN; END IF;
  SELECT x.attnum, x.atttypid INTO a, y FROM pg_catalog.pg_attribute x
    WHERE x.attrelid OPERATOR(pg_catalog.=) r AND x.attname OPERATOR(pg_catalog.=) c AND NOT x.attisdropped;
  IF a IS NULL OR EXISTS (SELECT 1 FROM pg_catalog.pg_index i WHERE i.indrelid OPERATOR(pg_catalog.=) r AND i.indisunique
                          AND i.indnatts OPERATOR(pg_catalog.=) 1 AND i.indkey[0] OPERATOR(pg_catalog.=) a) THEN
    RETURN;
  END IF;
  -- The column's own equality (a text without case compares as such).
  SELECT pg_catalog.quote_ident(s.nspname) INTO o FROM pg_catalog.pg_operator p JOIN pg_catalog.pg_namespace s ON s.oid OPERATOR(pg_catalog.=) p.oprnamespace
    WHERE p.oprname OPERATOR(pg_catalog.=) '=' AND p.oprleft OPERATOR(pg_catalog.=) y AND p.oprright OPERATOR(pg_catalog.=) y LIMIT 1;
  IF o IS NULL THEN RETURN; END IF;
  BEGIN
    PERFORM pg_catalog.set_config('lock_timeout', '100ms', true);
    EXECUTE pg_catalog.format('SELECT pg_catalog.array_agg(q.x::text) FROM (SELECT %1$I AS x FROM %2$I.%3$I WHERE %1$I IS NOT NULL '
      || 'GROUP BY 1 HAVING pg_catalog.count(*) OPERATOR(pg_catalog.>) 1) q', c, n, t) INTO d;
    EXECUTE pg_catalog.format('CREATE UNIQUE INDEX %1$I ON %2$I.%3$I (%4$I)', pg_catalog.left('dao_unico_' OPERATOR(pg_catalog.||) t
      OPERATOR(pg_catalog.||) '_' OPERATOR(pg_catalog.||) c, 63), n, t, c)
      || CASE WHEN d IS NULL THEN '' ELSE pg_catalog.format(' WHERE NOT (%1$I OPERATOR(%2$s.=) ANY (%3$L::%4$s))', c, o, d,
                                                            pg_catalog.format_type(y, NULL) OPERATOR(pg_catalog.||) '[]') END;
    PERFORM pg_catalog.set_config('lock_timeout', w, true);
  EXCEPTION WHEN lock_not_available OR insufficient_privilege OR duplicate_table OR unique_violation THEN
    NULL;
  END;
END $$;
-- Claims for this session the first of the values v of kind k that no row
-- of table t has in column c and no other live session claims (a claim of
-- a gone session, or older than ten minutes without its row, is free). A
-- claim is a row of the schema's dao_codici, whose unique index only the
-- office's sessions can write: nothing another role holds (its advisory
-- locks included) stands in the way. Another transaction claiming the same
-- value now is waited for a moment only (its row not yet committed): the
-- value is then passed over. The values free are found in one look (the
-- indexes of the table and of the claims), so that the time does not grow
-- with the values already used; the claims whose row is written go (a few
-- each time, none another transaction holds). A value of p is one whose row
-- this transaction deleted to write it again: no other session can have it
-- before this transaction ends (the row is there for them until then), so
-- no claim of it, another's or this one's, is looked at or written. Column
-- c is kept unique (dao_unico). Gives its position, 0 for none.
CREATE OR REPLACE FUNCTION dao.dao_riserva(n text, k text, v text[], t text, c text, p text[]) RETURNS integer LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$
DECLARE s text; i integer; got integer; w text := pg_catalog.current_setting('lock_timeout');
BEGIN
  SELECT a.pid::text || '@' || a.backend_start::text INTO s FROM pg_catalog.pg_stat_activity a WHERE a.pid = pg_catalog.pg_backend_pid();
  PERFORM dao.dao_unico(n, t, c);
  -- The tables' locks are taken here, waited for as any statement's.
  EXECUTE pg_catalog.format('DELETE FROM %1$I.dao_codici d WHERE d.ctid = ANY (ARRAY(SELECT x.ctid FROM %1$I.dao_codici x WHERE x.tipo = $1 '
    || 'AND EXISTS (SELECT 1 FROM %1$I.%2$I WHERE %3$I OPERATOR(public.=) x.valore) LIMIT 64 FOR UPDATE SKIP LOCKED))', n, t, c)
    USING k;
  FOR i IN EXECUTE pg_catalog.format('SELECT u.i FROM pg_catalog.unnest($1) WITH ORDINALITY AS u(x, i) '
    || 'WHERE NOT EXISTS (SELECT 1 FROM %1$I.%2$I WHERE %3$I OPERATOR(public.=) u.x::public.citext) '
    || 'AND (u.x::public.citext OPERATOR(public.=) ANY ($4::public.citext[]) '
    || 'OR NOT EXISTS (SELECT 1 FROM %1$I.dao_codici d WHERE d.tipo = $2 AND d.valore OPERATOR(public.=) u.x::public.citext '
    || 'AND d.sessione <> $3 AND d.momento >= pg_catalog.now() - interval ''10 minutes'' '
    || 'AND EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity a WHERE a.pid::text || ''@'' || a.backend_start::text = d.sessione))) '
    || 'ORDER BY u.i', n, t, c) USING v, k, s, coalesce(p, '{}') LOOP
    IF v[i]::public.citext OPERATOR(public.=) ANY (coalesce(p, '{}')::public.citext[]) THEN RETURN i; END IF;
    got := NULL;
    BEGIN
      PERFORM pg_catalog.set_config('lock_timeout', '20ms', true);
      EXECUTE pg_catalog.format('INSERT INTO %1$I.dao_codici AS d (tipo, valore, sessione) SELECT $1, $2::public.citext, $3 '
        || 'WHERE NOT EXISTS (SELECT 1 FROM %1$I.%2$I WHERE %3$I OPERATOR(public.=) $2::public.citext) '
        || 'ON CONFLICT (tipo, valore) DO UPDATE SET sessione = excluded.sessione, momento = pg_catalog.now() '
        || 'WHERE (d.sessione = excluded.sessione OR d.momento < pg_catalog.now() - interval ''10 minutes'' '
        || 'OR NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity a WHERE a.pid::text || ''@'' || a.backend_start::text = d.sessione)) '
        || 'AND NOT EXISTS (SELECT 1 FROM %1$I.%2$I WHERE %3$I OPERATOR(public.=) $2::public.citext) RETURNING 1', n, t, c)
        INTO got USING k, v[i], s;
      PERFORM pg_catalog.set_config('lock_timeout', w, true);
    EXCEPTION WHEN lock_not_available THEN
      -- Undone with the block: the setting too.
      got := NULL;
    END;
    IF got IS NOT NULL THEN
      -- A row of the value that a transaction committed after this look
      -- began (its claim gone with the commit, so nothing stopped the
      -- insert) is seen by a look of its own: the claim is dropped and the
      -- next value tried.
      EXECUTE pg_catalog.format('SELECT 1 FROM %1$I.%2$I WHERE %3$I OPERATOR(public.=) $1::public.citext LIMIT 1', n, t, c)
        INTO got USING v[i];
      IF got IS NULL THEN RETURN i; END IF;
      EXECUTE pg_catalog.format('DELETE FROM %1$I.dao_codici d WHERE d.tipo = $1 AND d.valore OPERATOR(public.=) $2::public.citext '
        || 'AND d.sessione = $3', n) USING k, v[i], s;
    END IF;
  END LOOP;
  RETURN 0;
END $$;
-- As above, with no value deleted to be written again (the layer before).
CREATE OR REPLACE FUNCTION dao.dao_riserva(n text, k text, v text[], t text, c text) RETURNS integer LANGUAGE sql
SET search_path = pg_catalog, pg_temp
RETURN dao.dao_riserva(n, k, v, t, c, '{}'::text[]);
