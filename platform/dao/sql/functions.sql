-- The functions and operators of the engine's SQL as the server runs them,
-- made in schema "dao" (see PgOpen.cpp). Nothing in them is looked up by
-- name when they run: a SQL function has a standard body, bound to what its
-- names meant when it was made (with only pg_catalog searched, the text
-- type's operators named with their schema); the procedural and polymorphic
-- ones run with their search path pinned to pg_catalog. The server inlines
-- the former, so that a comparison of a text column can still use its index.
-- A change to any of these files goes with a higher kFunctionsVersion
-- (PgOpen.cpp): a database whose functions are older gets them made again.
CREATE OR REPLACE FUNCTION dao.dao_fail(n integer) RETURNS text LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp AS $$ BEGIN RAISE EXCEPTION 'dao:%:', n; END $$;
CREATE OR REPLACE FUNCTION dao.ucase(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN upper($1 COLLATE "und-x-icu");
CREATE OR REPLACE FUNCTION dao.lcase(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN lower($1 COLLATE "und-x-icu");
-- A number as the local engine writes it as text.
CREATE OR REPLACE FUNCTION dao.dao_text(double precision) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN $1 = trunc($1) AND abs($1) < 1e15 THEN trunc($1)::bigint::text ELSE $1::text END;
CREATE OR REPLACE FUNCTION dao.len(text) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN char_length($1)::bigint;
CREATE OR REPLACE FUNCTION dao.len(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN char_length(dao.dao_text($1))::bigint;
CREATE OR REPLACE FUNCTION dao.dao_length(text) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN char_length($1)::bigint;
CREATE OR REPLACE FUNCTION dao.dao_length(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN char_length(dao.dao_text($1))::bigint;
CREATE OR REPLACE FUNCTION dao.mid(text, bigint, bigint DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN NULL WHEN $2 < 1 OR $3 < 0 THEN dao.dao_fail(5)
            WHEN $3 IS NULL THEN substr($1, $2::integer) ELSE substr($1, $2::integer, $3::integer) END;
CREATE OR REPLACE FUNCTION dao.dao_left(text, bigint) RETURNS text LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN NULL WHEN $2 < 0 THEN dao.dao_fail(5) ELSE left($1, $2::integer) END;
CREATE OR REPLACE FUNCTION dao.dao_right(text, bigint) RETURNS text LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN NULL WHEN $2 < 0 THEN dao.dao_fail(5)
            WHEN $2 = 0 THEN '' ELSE right($1, $2::integer) END;
CREATE OR REPLACE FUNCTION dao.dao_substr(text, bigint, bigint DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $2 >= 1 THEN (CASE WHEN $3 IS NULL THEN substr($1, $2::integer) ELSE substr($1, $2::integer, greatest($3, 0)::integer) END)
            WHEN $2 = 0 THEN (CASE WHEN $3 IS NULL THEN $1 ELSE substr($1, 1, greatest($3 - 1, 0)::integer) END)
            ELSE (CASE WHEN $3 IS NULL THEN right($1, (-$2)::integer)
                       ELSE substr($1, greatest(char_length($1) + $2 + 1, 1)::integer,
                                   greatest(least($3, char_length($1) + $2 + 1 + $3 - greatest(char_length($1) + $2 + 1, 1)), 0)::integer) END) END;
CREATE OR REPLACE FUNCTION dao.dao_char(VARIADIC c bigint[]) RETURNS text LANGUAGE sql IMMUTABLE
RETURN (SELECT string_agg(chr(x::integer), '' ORDER BY n) FROM unnest(c) WITH ORDINALITY AS u(x, n));
CREATE OR REPLACE FUNCTION dao.dao_round(double precision, bigint DEFAULT 0) RETURNS double precision LANGUAGE sql IMMUTABLE
RETURN round($1::numeric, $2::integer)::double precision;
CREATE OR REPLACE FUNCTION dao.dao_total(double precision) RETURNS double precision LANGUAGE sql IMMUTABLE
RETURN $1;
-- Dates: the stored text "yyyy-mm-dd[ hh:mm:ss]", or a text as the
-- regional settings write it ("15/06/2024"), or a serial number.
CREATE OR REPLACE FUNCTION dao.dao_isodate(v text) RETURNS text LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp AS $$
DECLARE m text[];
BEGIN
  IF v IS NULL THEN RETURN NULL; END IF;
  IF v ~ '^\d{4}-\d\d-\d\d( \d\d:\d\d(:\d\d)?)?$' THEN RETURN v; END IF;
  m := regexp_match(btrim(v), '^(\d{1,2})[/.-](\d{1,2})[/.-](\d{2,4})(?: +(\d{1,2}):(\d\d)(?::(\d\d))?)?$');
  IF m IS NULL THEN RETURN NULL; END IF;
  IF length(m[3]) = 2 THEN m[3] := (CASE WHEN m[3]::int < 30 THEN 2000 ELSE 1900 END + m[3]::int)::text; END IF;
  BEGIN
    RETURN to_char(make_date(m[3]::int, m[2]::int, m[1]::int), 'YYYY-MM-DD') ||
           CASE WHEN m[4] IS NULL OR (m[4]::int = 0 AND m[5]::int = 0 AND coalesce(m[6], '0')::int = 0) THEN ''
                ELSE ' ' || lpad(m[4], 2, '0') || ':' || m[5] || ':' || lpad(coalesce(m[6], '0'), 2, '0') END;
  EXCEPTION WHEN others THEN RETURN NULL;
  END;
END $$;
CREATE OR REPLACE FUNCTION dao.dao_serialdate(s double precision) RETURNS text LANGUAGE sql IMMUTABLE
RETURN to_char(date '1899-12-30' + trunc($1)::integer, 'YYYY-MM-DD') ||
       CASE WHEN abs($1 - trunc($1)) * 86400 < 0.5 THEN ''
            ELSE ' ' || to_char(time '00:00' + make_interval(secs => least(round(abs($1 - trunc($1)) * 86400), 86399)), 'HH24:MI:SS') END;
CREATE OR REPLACE FUNCTION dao.dao_todate(text) RETURNS text LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN NULL
            WHEN $1 ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$' THEN dao.dao_serialdate(btrim($1)::double precision)
            ELSE coalesce(dao.dao_isodate($1), dao.dao_fail(3421)) END;
CREATE OR REPLACE FUNCTION dao.dao_todate(double precision) RETURNS text LANGUAGE sql IMMUTABLE
RETURN dao.dao_serialdate($1);
CREATE OR REPLACE FUNCTION dao.dao_tobool(double precision) RETURNS smallint LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN NULL WHEN $1 <> 0 THEN -1 ELSE 0 END::smallint;
CREATE OR REPLACE FUNCTION dao.dao_tobool(text) RETURNS smallint LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN NULL
            WHEN lower($1) IN ('true', 'vero', 'yes', 'si', 'on') THEN -1
            WHEN lower($1) IN ('false', 'falso', 'no', 'off') THEN 0
            WHEN $1 ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$' THEN (CASE WHEN btrim($1)::double precision <> 0 THEN -1 ELSE 0 END)
            ELSE dao.dao_fail(3421)::smallint END::smallint;
CREATE OR REPLACE FUNCTION dao.dao_datepart(v text, part integer) RETURNS integer LANGUAGE sql IMMUTABLE
RETURN CASE WHEN v IS NULL THEN NULL
            WHEN dao.dao_isodate(v) IS NULL THEN dao.dao_fail(13)::integer
            ELSE split_part(split_part(dao.dao_isodate(v), ' ', 1), '-', part)::integer END;
CREATE OR REPLACE FUNCTION dao.year(text) RETURNS integer LANGUAGE sql IMMUTABLE RETURN dao.dao_datepart($1, 1);
CREATE OR REPLACE FUNCTION dao.month(text) RETURNS integer LANGUAGE sql IMMUTABLE RETURN dao.dao_datepart($1, 2);
CREATE OR REPLACE FUNCTION dao.day(text) RETURNS integer LANGUAGE sql IMMUTABLE RETURN dao.dao_datepart($1, 3);
CREATE OR REPLACE FUNCTION dao.year(double precision) RETURNS integer LANGUAGE sql IMMUTABLE RETURN dao.dao_datepart(dao.dao_serialdate($1), 1);
CREATE OR REPLACE FUNCTION dao.month(double precision) RETURNS integer LANGUAGE sql IMMUTABLE RETURN dao.dao_datepart(dao.dao_serialdate($1), 2);
CREATE OR REPLACE FUNCTION dao.day(double precision) RETURNS integer LANGUAGE sql IMMUTABLE RETURN dao.dao_datepart(dao.dao_serialdate($1), 3);
-- Whole numbers as the language converts: half to even, overflow 6, Null 94.
CREATE OR REPLACE FUNCTION dao.dao_whole(v double precision, lo double precision, hi double precision) RETURNS bigint LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp AS $$
DECLARE r double precision;
BEGIN
  IF v IS NULL THEN PERFORM dao.dao_fail(94); END IF;
  r := round(v);
  IF abs(v - trunc(v)) = 0.5 THEN r := 2 * round(v / 2); END IF;
  IF r < lo OR r > hi THEN PERFORM dao.dao_fail(6); END IF;
  RETURN r::bigint;
END $$;
CREATE OR REPLACE FUNCTION dao.dao_number(v text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp AS $$
DECLARE t text := btrim(v);
BEGIN
  IF v IS NULL THEN PERFORM dao.dao_fail(94); END IF;
  IF t ~ '^[-+]?(\d{1,3}(\.\d{3})+|\d+)(,\d*)?$' THEN RETURN replace(replace(t, '.', ''), ',', '.')::double precision; END IF;
  IF t ~ '^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$' THEN RETURN t::double precision; END IF;
  IF lower(t) IN ('vero', 'true') THEN RETURN -1; END IF;
  IF lower(t) IN ('falso', 'false') THEN RETURN 0; END IF;
  PERFORM dao.dao_fail(13);
  RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION dao.clng(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE
RETURN dao.dao_whole($1, -2147483648, 2147483647);
CREATE OR REPLACE FUNCTION dao.clng(text) RETURNS bigint LANGUAGE sql IMMUTABLE
RETURN dao.dao_whole(dao.dao_number($1), -2147483648, 2147483647);
CREATE OR REPLACE FUNCTION dao.cint(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE
RETURN dao.dao_whole($1, -32768, 32767);
CREATE OR REPLACE FUNCTION dao.cint(text) RETURNS bigint LANGUAGE sql IMMUTABLE
RETURN dao.dao_whole(dao.dao_number($1), -32768, 32767);
CREATE OR REPLACE FUNCTION dao.cstr(double precision) RETURNS text LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN dao.dao_fail(94) ELSE replace(dao.dao_text($1), '.', ',') END;
CREATE OR REPLACE FUNCTION dao.cstr(text) RETURNS text LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN dao.dao_fail(94)
            WHEN $1 ~ '^\d{4}-\d\d-\d\d$' THEN to_char($1::date, 'DD/MM/YYYY')
            WHEN $1 ~ '^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$' THEN to_char($1::timestamp, 'DD/MM/YYYY HH24:MI:SS')
            ELSE $1 END;
CREATE OR REPLACE FUNCTION dao.val(text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp AS $$
DECLARE t text; m text;
BEGIN
  IF $1 IS NULL THEN PERFORM dao.dao_fail(94); END IF;
  t := regexp_replace($1, '[ \t\n\r]', '', 'g');
  IF t ~* '^&h[0-9a-f]' THEN
    m := substring(t from '(?i)^&h([0-9a-f]+)');
    RETURN ('x' || lpad(m, 16, '0'))::bit(64)::bigint::double precision;
  END IF;
  IF t ~* '^&o[0-7]' THEN
    RETURN (SELECT sum((substr(d, i, 1)::int) * 8 ^ (length(d) - i)) FROM (SELECT substring(t from '(?i)^&o([0-7]+)') AS d) x, generate_series(1, length(d)) i);
  END IF;
  m := substring(t from '^[-+]?(?:\d+\.?\d*|\.\d+)(?:[eEdD][-+]?\d+)?');
  IF m IS NULL THEN
    m := substring(t from '^[-+]?(?:\d+\.?\d*|\.\d+)');
  END IF;
  IF m IS NULL THEN RETURN 0; END IF;
  RETURN translate(m, 'dD', 'ee')::double precision;
END $$;
CREATE OR REPLACE FUNCTION dao.dao_truth(double precision) RETURNS boolean LANGUAGE sql IMMUTABLE RETURN coalesce($1 <> 0, false);
CREATE OR REPLACE FUNCTION dao.dao_truth(boolean) RETURNS boolean LANGUAGE sql IMMUTABLE RETURN coalesce($1, false);
CREATE OR REPLACE FUNCTION dao.dao_truth(text) RETURNS boolean LANGUAGE sql IMMUTABLE
RETURN coalesce(dao.dao_tobool($1) <> 0, false);
-- Polymorphic: a quoted body, run with the search path pinned.
CREATE OR REPLACE FUNCTION dao.iif(boolean, anycompatible, anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp AS $$ SELECT CASE WHEN coalesce($1, false) THEN $2 ELSE $3 END $$;
CREATE OR REPLACE FUNCTION dao.iif(double precision, anycompatible, anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp AS $$ SELECT CASE WHEN dao.dao_truth($1) THEN $2 ELSE $3 END $$;
CREATE OR REPLACE FUNCTION dao.iif(text, anycompatible, anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp AS $$ SELECT CASE WHEN dao.dao_truth($1) THEN $2 ELSE $3 END $$;
CREATE OR REPLACE FUNCTION dao.nz(anycompatible, anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp AS $$ SELECT coalesce($1, $2) $$;
CREATE OR REPLACE FUNCTION dao.nz(text) RETURNS text LANGUAGE sql IMMUTABLE RETURN coalesce($1, '');
CREATE OR REPLACE FUNCTION dao.dao_format(double precision, text DEFAULT '') RETURNS text LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN NULL WHEN coalesce($2, '') = '' THEN replace(dao.dao_text($1), '.', ',')
            WHEN $2 ~ '^0+$' THEN lpad(dao.dao_whole(round($1), -9.2e18, 9.2e18)::text, length($2), '0')
            ELSE translate(btrim(to_char($1, 'FM' || translate($2, '#,.', '9GD'))), ',.', '.,') END;
CREATE OR REPLACE FUNCTION dao.dao_format(text, text DEFAULT '') RETURNS text LANGUAGE sql IMMUTABLE
RETURN CASE WHEN $1 IS NULL THEN NULL
            WHEN dao.dao_isodate($1) IS NOT NULL AND $2 ~* '[dmy]' THEN
              to_char(split_part(dao.dao_isodate($1), ' ', 1)::date,
                      replace(replace(replace(replace(replace(replace(lower($2), 'yyyy', 'YYYY'), 'yy', 'YY'), 'mm', 'MM'), 'dd', 'DD'), 'm', 'FMMM'), 'd', 'FMDD'))
            WHEN $1 ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$' THEN dao.dao_format(btrim($1)::double precision, $2)
            ELSE $1 END;
-- LIKE with the engine's patterns, without regard to case: * ? # [..] [!..].
-- A set is read as the local engine reads it: its first "]" closes it, "!"
-- first negates it, "a-b" is a range when both ends are inside; letters
-- compare in small letters, a range whose ends are reversed holds nothing,
-- and a set that holds nothing matches no character (negated: any).
CREATE OR REPLACE FUNCTION dao.dao_like_re(p text) RETURNS text LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
SET search_path = pg_catalog, pg_temp AS $$
DECLARE r text := '^'; i integer := 1; n integer := char_length(p); c text; j integer;
        s text; k integer; a integer; b integer; neg boolean; items text;
BEGIN
  WHILE i <= n LOOP
    c := substr(p, i, 1);
    IF c = '*' THEN r := r || '.*';
    ELSIF c = '?' THEN r := r || '.';
    ELSIF c = '#' THEN r := r || '[0-9]';
    ELSIF c = '[' THEN
      j := strpos(substr(p, i + 1), ']');
      IF j = 0 THEN r := r || '\['; ELSE
        s := substr(p, i + 1, j - 1);
        neg := left(s, 1) = '!';
        IF neg THEN s := substr(s, 2); END IF;
        items := '';
        k := 1;
        WHILE k <= char_length(s) LOOP
          a := ascii(lower(substr(s, k, 1) COLLATE "und-x-icu"));
          IF k + 2 <= char_length(s) AND substr(s, k + 1, 1) = '-' THEN
            b := ascii(lower(substr(s, k + 2, 1) COLLATE "und-x-icu"));
            k := k + 3;
          ELSE
            b := a;
            k := k + 1;
          END IF;
          IF a <= b THEN items := items || '\U' || lpad(to_hex(a), 8, '0') || '-\U' || lpad(to_hex(b), 8, '0'); END IF;
        END LOOP;
        IF items <> '' THEN r := r || '[' || CASE WHEN neg THEN '^' ELSE '' END || items || ']';
        ELSIF neg THEN r := r || '.';
        ELSE r := r || '(?!)';
        END IF;
        i := i + j;
      END IF;
    ELSIF c ~ '[\^$.|+(){}\\]' OR c = ']' THEN r := r || '\' || c;
    ELSE r := r || c;
    END IF;
    i := i + 1;
  END LOOP;
  RETURN r || '$';
END $$;
CREATE OR REPLACE FUNCTION dao.dao_like(v text, p text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN (v COLLATE "und-x-icu") ~* dao.dao_like_re(p);
CREATE OR REPLACE FUNCTION dao.dao_like(v double precision, p text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN (dao.dao_text(v) COLLATE "und-x-icu") ~* dao.dao_like_re(p);
-- A value bound as text where a number is compared: its number, Null for a
-- text that is none (no row's number equals it, as on the local engine).
CREATE OR REPLACE FUNCTION dao.dao_aswhole(text) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN $1 ~ '^\s*[-+]?\d{1,18}\s*$' THEN btrim($1)::bigint END;
CREATE OR REPLACE FUNCTION dao.dao_asnumber(text) RETURNS double precision LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN $1 ~ '^\s*[-+]?(\d{1,15}(\.\d{0,15})?|\.\d{1,15})([eE][-+]?\d{1,2})?\s*$' THEN btrim($1)::double precision END;
-- A comparison used as a number gives -1 and 0 when negated, as the engine's.
CREATE OR REPLACE FUNCTION dao.dao_neg(boolean) RETURNS integer LANGUAGE sql IMMUTABLE RETURN -($1::integer);
DO $$ BEGIN
  CREATE OPERATOR dao.- (RIGHTARG = boolean, FUNCTION = dao.dao_neg);
EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END $$;
-- A text column's comparison with a text wins over the text's: without
-- regard to case, as the local engine compares with a column's collation.
-- A number compared with a text column is compared as its text, as the
-- local engine converts it for the column.
DO $$
DECLARE o record; t record;
BEGIN
  FOR o IN SELECT * FROM (VALUES ('=', 'eq'), ('<>', 'ne'), ('<', 'lt'), ('<=', 'le'), ('>', 'gt'), ('>=', 'ge')) AS v(op, n) LOOP
    EXECUTE format('CREATE OR REPLACE FUNCTION dao.dao_ci_%s(public.citext, text) RETURNS boolean LANGUAGE sql IMMUTABLE '
                   'RETURN $1 OPERATOR(public.%s) $2::public.citext', o.n, o.op);
    EXECUTE format('CREATE OR REPLACE FUNCTION dao.dao_ic_%s(text, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE '
                   'RETURN $1::public.citext OPERATOR(public.%s) $2', o.n, o.op);
    BEGIN
      EXECUTE format('CREATE OPERATOR dao.%s (LEFTARG = public.citext, RIGHTARG = text, FUNCTION = dao.dao_ci_%s)', o.op, o.n);
    EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END;
    BEGIN
      EXECUTE format('CREATE OPERATOR dao.%s (LEFTARG = text, RIGHTARG = public.citext, FUNCTION = dao.dao_ic_%s)', o.op, o.n);
    EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END;
    FOR t IN SELECT * FROM (VALUES ('bigint', 'i'), ('double precision', 'r')) AS v(ty, k) LOOP
      EXECUTE format('CREATE OR REPLACE FUNCTION dao.dao_c%s_%s(public.citext, %s) RETURNS boolean LANGUAGE sql IMMUTABLE '
                     'RETURN $1 OPERATOR(public.%s) dao.dao_text($2)::public.citext', t.k, o.n, t.ty, o.op);
      EXECUTE format('CREATE OR REPLACE FUNCTION dao.dao_%sc_%s(%s, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE '
                     'RETURN dao.dao_text($1)::public.citext OPERATOR(public.%s) $2', t.k, o.n, t.ty, o.op);
      BEGIN
        EXECUTE format('CREATE OPERATOR dao.%s (LEFTARG = public.citext, RIGHTARG = %s, FUNCTION = dao.dao_c%s_%s)', o.op, t.ty, t.k, o.n);
      EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END;
      BEGIN
        EXECUTE format('CREATE OPERATOR dao.%s (LEFTARG = %s, RIGHTARG = public.citext, FUNCTION = dao.dao_%sc_%s)', o.op, t.ty, t.k, o.n);
      EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END;
    END LOOP;
  END LOOP;
END $$;
-- The text type's comparisons, minimum and maximum, as the extension gives
-- them: the sessions search no schema another role could ever create in.
DO $$
DECLARE o record;
BEGIN
  FOR o IN SELECT * FROM (VALUES ('=', 'eq'), ('<>', 'ne'), ('<', 'lt'), ('<=', 'le'), ('>', 'gt'), ('>=', 'ge')) AS v(op, n) LOOP
    EXECUTE format('CREATE OR REPLACE FUNCTION dao.dao_cc_%s(public.citext, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE '
                   'RETURN $1 OPERATOR(public.%s) $2', o.n, o.op);
    BEGIN
      EXECUTE format('CREATE OPERATOR dao.%s (LEFTARG = public.citext, RIGHTARG = public.citext, FUNCTION = dao.dao_cc_%s)', o.op, o.n);
    EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END;
  END LOOP;
END $$;
CREATE OR REPLACE AGGREGATE dao.min(public.citext) (SFUNC = public.citext_smaller, STYPE = public.citext,
  COMBINEFUNC = public.citext_smaller, SORTOP = OPERATOR(public.<), PARALLEL = SAFE);
CREATE OR REPLACE AGGREGATE dao.max(public.citext) (SFUNC = public.citext_larger, STYPE = public.citext,
  COMBINEFUNC = public.citext_larger, SORTOP = OPERATOR(public.>), PARALLEL = SAFE);
-- The same for the other types the statements compare, on the server's own
-- functions: an aggregate called by its schema's name is never another's.
DO $$
DECLARE t record;
BEGIN
  FOR t IN SELECT * FROM (VALUES ('smallint', 'int2'), ('integer', 'int4'), ('bigint', 'int8'), ('real', 'float4'),
                                 ('double precision', 'float8'), ('numeric', 'numeric_'), ('text', 'text_'),
                                 ('date', 'date_'), ('timestamp', 'timestamp_'), ('timestamptz', 'timestamptz_')) AS v(ty, f) LOOP
    EXECUTE pg_catalog.format('CREATE OR REPLACE AGGREGATE dao.min(%1$s) (SFUNC = pg_catalog.%2$ssmaller, STYPE = %1$s, '
                              'COMBINEFUNC = pg_catalog.%2$ssmaller, SORTOP = OPERATOR(pg_catalog.<), PARALLEL = SAFE)', t.ty, t.f);
    EXECUTE pg_catalog.format('CREATE OR REPLACE AGGREGATE dao.max(%1$s) (SFUNC = pg_catalog.%2$slarger, STYPE = %1$s, '
                              'COMBINEFUNC = pg_catalog.%2$slarger, SORTOP = OPERATOR(pg_catalog.>), PARALLEL = SAFE)', t.ty, t.f);
  END LOOP;
END $$;
-- The database's lock that a session holds for as long as it lasts: a key
-- of its own, the schema's oid and a number drawn at random (odd for an
-- exclusive open), so that no key another role can compute or see keeps a
-- session from starting. True when had; false, holding nothing, when
-- another session of the role keeps it out: one open alone, or any at all
-- for an exclusive open. Sessions of other roles are no workstations.
CREATE OR REPLACE FUNCTION dao.dao_session_lock(s oid, alone boolean) RETURNS boolean LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  k integer;
BEGIN
  FOR i IN 1..16 LOOP
    k := (floor(random() * 1073741823)::integer * 2) + CASE WHEN alone THEN 1 ELSE 0 END;
    IF pg_try_advisory_lock(s::integer, k) THEN
      IF EXISTS (SELECT 1 FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid
                 WHERE l.locktype = 'advisory' AND l.objsubid = 2 AND l.classid = s AND l.granted
                 AND l.database = (SELECT d.oid FROM pg_database d WHERE d.datname = current_database())
                 AND l.pid <> pg_backend_pid() AND a.usename = current_user AND (alone OR l.objid::bigint % 2 = 1)) THEN
        PERFORM pg_advisory_unlock(s::integer, k);
        RETURN false;
      END IF;
      RETURN true;
    END IF;
  END LOOP;
  RETURN false;
END $$;
