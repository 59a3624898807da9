// The server engine's session: signing in by a descriptor over TLS, the
// functions of schema "dao", statements with their parameters (guarded by a
// savepoint inside a transaction, in one round trip), transactions, and the
// server's errors as the engine's numbers.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <QElapsedTimer>

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace dao::detail {

QString serverPassword(const ServerDescriptor& d, bool again);

namespace {
QString& sessionName() {
    static QString n = QStringLiteral("newZelvo");
    return n;
}
std::shared_ptr<ServerWait>& serverWait() {
    static std::shared_ptr<ServerWait> w;
    return w;
}
// A statement of this process waits on a server (its window's events run).
bool statementWaiting = false;
// How long a statement waits before the wait window, and how long a link
// that was asked to cancel has to answer.
constexpr int kWaitWindowMs = 2000;
constexpr int kCancelAnswerMs = 3000;
}  // namespace

namespace {

// The functions and operators of the engine's SQL as the server runs them,
// made once per database in schema "dao" (kVersion tells a newer layer to
// make them again).
constexpr int kFunctionsVersion = 10;

const char* kFunctions = R"SQL(
CREATE SCHEMA IF NOT EXISTS dao;
CREATE OR REPLACE FUNCTION dao.dao_fail(n integer) RETURNS text LANGUAGE plpgsql VOLATILE AS
$$ BEGIN RAISE EXCEPTION 'dao:%:', n; END $$;
CREATE OR REPLACE FUNCTION dao.ucase(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT upper($1 COLLATE "und-x-icu") $$;
CREATE OR REPLACE FUNCTION dao.lcase(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT lower($1 COLLATE "und-x-icu") $$;
CREATE OR REPLACE FUNCTION dao.len(text) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT char_length($1)::bigint $$;
CREATE OR REPLACE FUNCTION dao.len(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT char_length(dao.dao_text($1))::bigint $$;
CREATE OR REPLACE FUNCTION dao.dao_length(text) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT char_length($1)::bigint $$;
CREATE OR REPLACE FUNCTION dao.dao_length(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT char_length(dao.dao_text($1))::bigint $$;
-- A number as the local engine writes it as text.
CREATE OR REPLACE FUNCTION dao.dao_text(double precision) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN $1 = trunc($1) AND abs($1) < 1e15 THEN trunc($1)::bigint::text ELSE $1::text END $$;
CREATE OR REPLACE FUNCTION dao.mid(text, bigint, bigint DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN NULL WHEN $2 < 1 OR $3 < 0 THEN dao.dao_fail(5)
               WHEN $3 IS NULL THEN substr($1, $2::integer) ELSE substr($1, $2::integer, $3::integer) END $$;
CREATE OR REPLACE FUNCTION dao.dao_left(text, bigint) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN NULL WHEN $2 < 0 THEN dao.dao_fail(5) ELSE left($1, $2::integer) END $$;
CREATE OR REPLACE FUNCTION dao.dao_right(text, bigint) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN NULL WHEN $2 < 0 THEN dao.dao_fail(5)
               WHEN $2 = 0 THEN '' ELSE right($1, $2::integer) END $$;
CREATE OR REPLACE FUNCTION dao.dao_substr(text, bigint, bigint DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $2 >= 1 THEN (CASE WHEN $3 IS NULL THEN substr($1, $2::integer) ELSE substr($1, $2::integer, greatest($3, 0)::integer) END)
               WHEN $2 = 0 THEN (CASE WHEN $3 IS NULL THEN $1 ELSE substr($1, 1, greatest($3 - 1, 0)::integer) END)
               ELSE (CASE WHEN $3 IS NULL THEN right($1, (-$2)::integer)
                          ELSE substr($1, greatest(char_length($1) + $2 + 1, 1)::integer,
                                      greatest(least($3, char_length($1) + $2 + 1 + $3 - greatest(char_length($1) + $2 + 1, 1)), 0)::integer) END) END $$;
CREATE OR REPLACE FUNCTION dao.dao_char(VARIADIC c bigint[]) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT string_agg(chr(x::integer), '' ORDER BY n) FROM unnest(c) WITH ORDINALITY AS u(x, n) $$;
CREATE OR REPLACE FUNCTION dao.dao_round(double precision, bigint DEFAULT 0) RETURNS double precision LANGUAGE sql IMMUTABLE AS
$$ SELECT round($1::numeric, $2::integer)::double precision $$;
CREATE OR REPLACE FUNCTION dao.dao_total(double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS
$$ SELECT $1 $$;
-- Dates: the stored text "yyyy-mm-dd[ hh:mm:ss]", or a text as the
-- regional settings write it ("15/06/2024"), or a serial number.
CREATE OR REPLACE FUNCTION dao.dao_isodate(v text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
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
CREATE OR REPLACE FUNCTION dao.dao_serialdate(s double precision) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT to_char(date '1899-12-30' + trunc($1)::integer, 'YYYY-MM-DD') ||
          CASE WHEN abs($1 - trunc($1)) * 86400 < 0.5 THEN ''
               ELSE ' ' || to_char(time '00:00' + make_interval(secs => least(round(abs($1 - trunc($1)) * 86400), 86399)), 'HH24:MI:SS') END $$;
CREATE OR REPLACE FUNCTION dao.dao_todate(text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN NULL
               WHEN $1 ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$' THEN dao.dao_serialdate(btrim($1)::double precision)
               ELSE coalesce(dao.dao_isodate($1), dao.dao_fail(3421)) END $$;
CREATE OR REPLACE FUNCTION dao.dao_todate(double precision) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT dao.dao_serialdate($1) $$;
CREATE OR REPLACE FUNCTION dao.dao_tobool(double precision) RETURNS smallint LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN NULL WHEN $1 <> 0 THEN -1 ELSE 0 END::smallint $$;
CREATE OR REPLACE FUNCTION dao.dao_tobool(text) RETURNS smallint LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN NULL
               WHEN lower($1) IN ('true', 'vero', 'yes', 'si', 'on') THEN -1
               WHEN lower($1) IN ('false', 'falso', 'no', 'off') THEN 0
               WHEN $1 ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$' THEN (CASE WHEN btrim($1)::double precision <> 0 THEN -1 ELSE 0 END)
               ELSE dao.dao_fail(3421)::smallint END::smallint $$;
CREATE OR REPLACE FUNCTION dao.dao_datepart(v text, part integer) RETURNS integer LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN v IS NULL THEN NULL
               WHEN dao.dao_isodate(v) IS NULL THEN dao.dao_fail(13)::integer
               ELSE split_part(split_part(dao.dao_isodate(v), ' ', 1), '-', part)::integer END $$;
CREATE OR REPLACE FUNCTION dao.year(text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT dao.dao_datepart($1, 1) $$;
CREATE OR REPLACE FUNCTION dao.month(text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT dao.dao_datepart($1, 2) $$;
CREATE OR REPLACE FUNCTION dao.day(text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT dao.dao_datepart($1, 3) $$;
CREATE OR REPLACE FUNCTION dao.year(double precision) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT dao.dao_datepart(dao.dao_serialdate($1), 1) $$;
CREATE OR REPLACE FUNCTION dao.month(double precision) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT dao.dao_datepart(dao.dao_serialdate($1), 2) $$;
CREATE OR REPLACE FUNCTION dao.day(double precision) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT dao.dao_datepart(dao.dao_serialdate($1), 3) $$;
-- Whole numbers as the language converts: half to even, overflow 6, Null 94.
CREATE OR REPLACE FUNCTION dao.dao_whole(v double precision, lo double precision, hi double precision) RETURNS bigint LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE r double precision;
BEGIN
  IF v IS NULL THEN PERFORM dao.dao_fail(94); END IF;
  r := round(v);
  IF abs(v - trunc(v)) = 0.5 THEN r := 2 * round(v / 2); END IF;
  IF r < lo OR r > hi THEN PERFORM dao.dao_fail(6); END IF;
  RETURN r::bigint;
END $$;
CREATE OR REPLACE FUNCTION dao.dao_number(v text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE AS $$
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
CREATE OR REPLACE FUNCTION dao.clng(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS
$$ SELECT dao.dao_whole($1, -2147483648, 2147483647) $$;
CREATE OR REPLACE FUNCTION dao.clng(text) RETURNS bigint LANGUAGE sql IMMUTABLE AS
$$ SELECT dao.dao_whole(dao.dao_number($1), -2147483648, 2147483647) $$;
CREATE OR REPLACE FUNCTION dao.cint(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS
$$ SELECT dao.dao_whole($1, -32768, 32767) $$;
CREATE OR REPLACE FUNCTION dao.cint(text) RETURNS bigint LANGUAGE sql IMMUTABLE AS
$$ SELECT dao.dao_whole(dao.dao_number($1), -32768, 32767) $$;
CREATE OR REPLACE FUNCTION dao.cstr(double precision) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN dao.dao_fail(94) ELSE replace(dao.dao_text($1), '.', ',') END $$;
CREATE OR REPLACE FUNCTION dao.cstr(text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN dao.dao_fail(94)
               WHEN $1 ~ '^\d{4}-\d\d-\d\d$' THEN to_char($1::date, 'DD/MM/YYYY')
               WHEN $1 ~ '^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$' THEN to_char($1::timestamp, 'DD/MM/YYYY HH24:MI:SS')
               ELSE $1 END $$;
CREATE OR REPLACE FUNCTION dao.val(text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE AS $$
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
CREATE OR REPLACE FUNCTION dao.dao_truth(double precision) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce($1 <> 0, false) $$;
CREATE OR REPLACE FUNCTION dao.dao_truth(boolean) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce($1, false) $$;
CREATE OR REPLACE FUNCTION dao.dao_truth(text) RETURNS boolean LANGUAGE sql IMMUTABLE AS
$$ SELECT coalesce(dao.dao_tobool($1) <> 0, false) $$;
CREATE OR REPLACE FUNCTION dao.iif(boolean, anycompatible, anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN coalesce($1, false) THEN $2 ELSE $3 END $$;
CREATE OR REPLACE FUNCTION dao.iif(double precision, anycompatible, anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN dao.dao_truth($1) THEN $2 ELSE $3 END $$;
CREATE OR REPLACE FUNCTION dao.iif(text, anycompatible, anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN dao.dao_truth($1) THEN $2 ELSE $3 END $$;
CREATE OR REPLACE FUNCTION dao.nz(anycompatible, anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS
$$ SELECT coalesce($1, $2) $$;
CREATE OR REPLACE FUNCTION dao.nz(text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce($1, '') $$;
CREATE OR REPLACE FUNCTION dao.dao_format(double precision, text DEFAULT '') RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN NULL WHEN coalesce($2, '') = '' THEN replace(dao.dao_text($1), '.', ',')
               WHEN $2 ~ '^0+$' THEN lpad(dao.dao_whole(round($1), -9.2e18, 9.2e18)::text, length($2), '0')
               ELSE translate(btrim(to_char($1, 'FM' || translate($2, '#,.', '9GD'))), ',.', '.,') END $$;
CREATE OR REPLACE FUNCTION dao.dao_format(text, text DEFAULT '') RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $1 IS NULL THEN NULL
               WHEN dao.dao_isodate($1) IS NOT NULL AND $2 ~* '[dmy]' THEN
                 to_char(split_part(dao.dao_isodate($1), ' ', 1)::date,
                         replace(replace(replace(replace(replace(replace(lower($2), 'yyyy', 'YYYY'), 'yy', 'YY'), 'mm', 'MM'), 'dd', 'DD'), 'm', 'FMMM'), 'd', 'FMDD'))
               WHEN $1 ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$' THEN dao.dao_format(btrim($1)::double precision, $2)
               ELSE $1 END $$;
-- LIKE with the engine's patterns, without regard to case: * ? # [..] [!..].
CREATE OR REPLACE FUNCTION dao.dao_like_re(p text) RETURNS text LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE r text := '^'; i integer := 1; n integer := char_length(p); c text; j integer;
BEGIN
  WHILE i <= n LOOP
    c := substr(p, i, 1);
    IF c = '*' THEN r := r || '.*';
    ELSIF c = '?' THEN r := r || '.';
    ELSIF c = '#' THEN r := r || '[0-9]';
    ELSIF c = '[' THEN
      j := strpos(substr(p, i + 1), ']');
      IF j = 0 THEN r := r || '\['; ELSE
        c := substr(p, i + 1, j - 1);
        IF left(c, 1) = '!' THEN c := '^' || substr(c, 2); END IF;
        r := r || '[' || replace(replace(c, '\', '\\'), '[', '\[') || ']';
        i := i + j;
      END IF;
    ELSIF c ~ '[\^$.|+(){}\\]' OR c = ']' THEN r := r || '\' || c;
    ELSE r := r || c;
    END IF;
    i := i + 1;
  END LOOP;
  RETURN r || '$';
END $$;
CREATE OR REPLACE FUNCTION dao.dao_like(v text, p text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT (v COLLATE "und-x-icu") ~* dao.dao_like_re(p) $$;
CREATE OR REPLACE FUNCTION dao.dao_like(v double precision, p text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT (dao.dao_text(v) COLLATE "und-x-icu") ~* dao.dao_like_re(p) $$;
-- A comparison used as a number gives -1 and 0 when negated, as the engine's.
CREATE OR REPLACE FUNCTION dao.dao_neg(boolean) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT -($1::integer) $$;
DO $$ BEGIN
  CREATE OPERATOR dao.- (RIGHTARG = boolean, FUNCTION = dao.dao_neg);
EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END $$;
-- A text column's comparison with a text wins over the text's: without
-- regard to case, as the local engine compares with a column's collation.
CREATE OR REPLACE FUNCTION dao.dao_ci_eq(public.citext, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 = $2::public.citext $$;
CREATE OR REPLACE FUNCTION dao.dao_ci_ne(public.citext, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 <> $2::public.citext $$;
CREATE OR REPLACE FUNCTION dao.dao_ci_lt(public.citext, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 < $2::public.citext $$;
CREATE OR REPLACE FUNCTION dao.dao_ci_le(public.citext, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 <= $2::public.citext $$;
CREATE OR REPLACE FUNCTION dao.dao_ci_gt(public.citext, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 > $2::public.citext $$;
CREATE OR REPLACE FUNCTION dao.dao_ci_ge(public.citext, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 >= $2::public.citext $$;
CREATE OR REPLACE FUNCTION dao.dao_ic_eq(text, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::public.citext = $2 $$;
CREATE OR REPLACE FUNCTION dao.dao_ic_ne(text, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::public.citext <> $2 $$;
CREATE OR REPLACE FUNCTION dao.dao_ic_lt(text, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::public.citext < $2 $$;
CREATE OR REPLACE FUNCTION dao.dao_ic_le(text, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::public.citext <= $2 $$;
CREATE OR REPLACE FUNCTION dao.dao_ic_gt(text, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::public.citext > $2 $$;
CREATE OR REPLACE FUNCTION dao.dao_ic_ge(text, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::public.citext >= $2 $$;
-- A number compared with a text column is compared as its text, as the
-- local engine converts it for the column.
DO $$
DECLARE o record; t record;
BEGIN
  FOR t IN SELECT * FROM (VALUES ('bigint', 'i'), ('double precision', 'r')) AS v(ty, k) LOOP
    FOR o IN SELECT * FROM (VALUES ('=', 'eq', '='), ('<>', 'ne', '<>'), ('<', 'lt', '<'), ('<=', 'le', '<='), ('>', 'gt', '>'), ('>=', 'ge', '>=')) AS v(op, n, sym) LOOP
      EXECUTE format('CREATE OR REPLACE FUNCTION dao.dao_c%s_%s(public.citext, %s) RETURNS boolean LANGUAGE sql IMMUTABLE AS $f$ SELECT $1 %s dao.dao_text($2)::public.citext $f$', t.k, o.n, t.ty, o.sym);
      EXECUTE format('CREATE OR REPLACE FUNCTION dao.dao_%sc_%s(%s, public.citext) RETURNS boolean LANGUAGE sql IMMUTABLE AS $f$ SELECT dao.dao_text($1)::public.citext %s $2 $f$', t.k, o.n, t.ty, o.sym);
      BEGIN
        EXECUTE format('CREATE OPERATOR dao.%s (LEFTARG = public.citext, RIGHTARG = %s, FUNCTION = dao.dao_c%s_%s)', o.op, t.ty, t.k, o.n);
      EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END;
      BEGIN
        EXECUTE format('CREATE OPERATOR dao.%s (LEFTARG = %s, RIGHTARG = public.citext, FUNCTION = dao.dao_%sc_%s)', o.op, t.ty, t.k, o.n);
      EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END;
    END LOOP;
  END LOOP;
END $$;
DO $$
DECLARE o record;
BEGIN
  FOR o IN SELECT * FROM (VALUES ('=', 'eq'), ('<>', 'ne'), ('<', 'lt'), ('<=', 'le'), ('>', 'gt'), ('>=', 'ge')) AS v(op, n) LOOP
    BEGIN
      EXECUTE format('CREATE OPERATOR dao.%s (LEFTARG = public.citext, RIGHTARG = text, FUNCTION = dao.dao_ci_%s)', o.op, o.n);
    EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END;
    BEGIN
      EXECUTE format('CREATE OPERATOR dao.%s (LEFTARG = text, RIGHTARG = public.citext, FUNCTION = dao.dao_ic_%s)', o.op, o.n);
    EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END;
  END LOOP;
END $$;
-- A counter: rows written with a value of their own move it past that value.
CREATE OR REPLACE FUNCTION dao.dao_contatore() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE v bigint := (to_jsonb(NEW) ->> TG_ARGV[0])::bigint; s regclass := TG_ARGV[1]::regclass;
BEGIN
  IF v IS NOT NULL AND v > coalesce(pg_sequence_last_value(s), 0) THEN PERFORM setval(s, v); END IF;
  RETURN NEW;
END $$;
-- The next key of a column of a table of the current schema, from its
-- sequence s (made at the first call when it is not there), past every key
-- the table holds: rows written with keys of their own move it on.
CREATE OR REPLACE FUNCTION dao.dao_chiave(s text, t text, c text) RETURNS bigint LANGUAGE plpgsql AS $$
DECLARE q text := quote_ident(current_schema()) || '.' || quote_ident(s); v bigint; m bigint;
BEGIN
  IF to_regclass(q) IS NULL THEN
    EXECUTE format('SELECT coalesce(max(%I), 0)::bigint FROM %I.%I', c, current_schema(), t) INTO m;
    BEGIN
      EXECUTE format('CREATE SEQUENCE %s START %s', q, m + 1);
    EXCEPTION WHEN duplicate_table OR unique_violation THEN NULL;
    END;
  END IF;
  v := nextval(q);
  EXECUTE format('SELECT max(%I)::bigint FROM %I.%I', c, current_schema(), t) INTO m;
  IF m IS NOT NULL AND m >= v THEN
    IF m - v > 1000 THEN PERFORM setval(q, m); END IF;
    WHILE m >= v LOOP v := nextval(q); END LOOP;
  END IF;
  RETURN v;
END $$;
GRANT USAGE ON SCHEMA dao TO PUBLIC;
CREATE OR REPLACE FUNCTION dao.dao_versione() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT %VERSION% $$;
)SQL";

QByteArray utf8Of(const QString& s) { return s.toUtf8(); }

// A value as the server reads it in text form (nullptr: Null).
struct Bound {
    QByteArray text;
    bool null = true;
    bool binary = false;
    Oid type = 0;  // whole numbers and numbers as such, the rest as the statement takes them
};

Bound boundOf(const vb::Variant& v, Kind kind) {
    Bound b;
    switch (v.varType()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: return b;
    case vb::VarType::Boolean:
        b.text = v.toBool() ? "-1" : "0";
        b.type = 20;
        break;
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Byte:
        b.text = QByteArray::number(static_cast<qlonglong>(v.toLong()));
        b.type = 20;
        break;
    case vb::VarType::Single:
    case vb::VarType::Double:
    case vb::VarType::Currency:
        b.text = QByteArray::number(v.toDouble(), 'g', 17);
        b.type = 701;
        break;
    case vb::VarType::Date: b.text = isoFromSerial(v.toDateSerial()); break;
    case vb::VarType::String:
        if (kind == Kind::Binary) {
            b.text = v.toString().toLatin1();
            b.binary = true;
        } else {
            b.text = v.toString().toUtf8();
        }
        break;
    case vb::VarType::Object: throw vb::Errore(vb::err::TipoNonCorrispondente);
    }
    b.null = false;
    return b;
}

QString diag(PGresult* r, int field) {
    const char* p = r ? PQresultErrorField(r, field) : nullptr;
    return p ? QString::fromUtf8(p) : QString();
}

// The name as the caller wrote it in sql, found without regard to case.
QString asWritten(const QString& sql, const QString& physical) {
    const int at = sql.indexOf(physical, 0, Qt::CaseInsensitive);
    return at >= 0 ? sql.mid(at, physical.size()) : physical;
}

}  // namespace

// ---- opening --------------------------------------------------------------

std::shared_ptr<PgConnection> PgConnection::open(const QString& path, bool readOnly, bool exclusive) {
    std::shared_ptr<PgConnection> c(new PgConnection);
    c->readOnly_ = readOnly;
    c->exclusive_ = exclusive;
    c->startSession(path);
    return c;
}

void PgConnection::startSession(const QString& path) {
    connectSession(path);
    PgResult found = command("SELECT to_regclass(quote_ident($1) || '.dao_schema') IS NOT NULL, "
                             "to_regclass(quote_ident($1) || '.dao_codici') IS NOT NULL",
                             {utf8Of(schema_)});
    if (found.rows() != 1 || qstrcmp(found.value(0, 0), "t") != 0) raise(jet::FileNonTrovato, path);
    if (!readOnly_ && qstrcmp(found.value(0, 1), "t") != 0) prepareKeys();
    // Every session of the database holds its lock shared; an exclusive
    // open holds it alone.
    PgResult lock = command(exclusive_ ? "SELECT pg_try_advisory_lock(2053474422, hashtext($1))"
                                       : "SELECT pg_try_advisory_lock_shared(2053474422, hashtext($1))",
                            {utf8Of(schema_)});
    if (lock.rows() != 1 || qstrcmp(lock.value(0, 0), "t") != 0) raise(exclusive_ ? jet::FileInUso : jet::AperturaEsclusiva, path);
    if (readOnly_) command("SET default_transaction_read_only = on");
}

std::shared_ptr<PgConnection> PgConnection::create(const QString& path, int level) {
    std::shared_ptr<PgConnection> c(new PgConnection);
    c->connectSession(path);
    c->command("BEGIN");
    try {
        c->command("SELECT pg_advisory_xact_lock(2053474423, hashtext($1))", {utf8Of(c->schema_)});
        PgResult found = c->command("SELECT to_regclass(quote_ident($1) || '.dao_schema') IS NOT NULL", {utf8Of(c->schema_)});
        if (found.rows() == 1 && qstrcmp(found.value(0, 0), "t") == 0) raise(jet::DatabaseEsistente);
        c->command(("CREATE SCHEMA IF NOT EXISTS " + c->quotedSchema_).toUtf8());
        c->command(("CREATE TABLE " + c->quotedSchema_ +
                    ".dao_schema (\"dao_rowid\" bigint GENERATED BY DEFAULT AS IDENTITY, tipo text NOT NULL, nome public.citext NOT NULL, "
                    "tabella public.citext NOT NULL, sql text NOT NULL, "
                    "PRIMARY KEY (tipo, nome, tabella))")
                       .toUtf8());
        c->command(("CREATE TABLE " + c->quotedSchema_ +
                    ".dao_tabelle (\"dao_rowid\" bigint GENERATED BY DEFAULT AS IDENTITY, nome public.citext PRIMARY KEY, "
                    "attributi integer NOT NULL DEFAULT 0, connessione text, "
                    "origine text)")
                       .toUtf8());
        c->command(("CREATE TABLE " + c->quotedSchema_ +
                    ".dao_codici (tipo text NOT NULL, valore public.citext NOT NULL, sessione text NOT NULL, "
                    "momento timestamptz NOT NULL DEFAULT now(), PRIMARY KEY (tipo, valore))")
                       .toUtf8());
        if (level == 0) c->command("COMMIT");
    } catch (...) {
        PQclear(c->undo("ROLLBACK"));
        throw;
    }
    c->command("SELECT pg_try_advisory_lock_shared(2053474422, hashtext($1))", {utf8Of(c->schema_)});
    if (level > 0) {
        c->transactionLevel = 1;
        c->beginLevels(level);
    }
    return c;
}

void PgConnection::connectSession(const QString& path) {
    const ServerDescriptor d = readServerDescriptor(path);
    path_ = QFileInfo(path).absoluteFilePath();
    schema_ = d.schema;
    quotedSchema_ = quoteName(schema_);
    const bool password = d.authentication == QLatin1String("password");
    QString secret;
    for (int attempt = 0;; ++attempt) {
        if (password) {
            secret = serverPassword(d, attempt > 0);
            if (secret.isEmpty()) raise(jet::PasswordNonValida);
        }
        std::vector<QByteArray> keys, values;
        auto add = [&](const char* k, const QString& v) {
            if (v.isEmpty()) return;
            keys.emplace_back(k);
            values.push_back(v.toUtf8());
        };
        add("host", d.host);
        add("port", QString::number(d.port));
        add("dbname", d.database);
        add("user", d.user);
        add("sslmode", d.tls);
        add("sslrootcert", d.authority);
        add("application_name", sessionName());
        add("connect_timeout", QStringLiteral("10"));
        // A link that dies is found within seconds: an idle session by its
        // keepalives (5 s, then 3 probes 2 s apart), one that sends by the
        // time its data may stay unacknowledged.
        add("keepalives", QStringLiteral("1"));
        add("keepalives_idle", QStringLiteral("5"));
        add("keepalives_interval", QStringLiteral("2"));
        add("keepalives_count", QStringLiteral("3"));
        add("tcp_user_timeout", QStringLiteral("10000"));
        add("client_encoding", QStringLiteral("UTF8"));
        // No password file and no password from the environment: only the
        // certificate or the password asked for.
        add("passfile", QStringLiteral("/dev/null/nessuno"));
        if (password) {
            add("password", secret);
        } else {
            add("sslcert", d.certificate);
            add("sslkey", d.key);
        }
        std::vector<const char*> k, v;
        for (size_t i = 0; i < keys.size(); ++i) {
            k.push_back(keys[i].constData());
            v.push_back(values[i].constData());
        }
        k.push_back(nullptr);
        v.push_back(nullptr);
        if (pg_) PQfinish(pg_);
        pg_ = PQconnectdbParams(k.data(), v.data(), 0);
        // The password does not stay in this process longer than the sign-in.
        for (QByteArray& x : values) x.fill('\0');
        secret.fill(QLatin1Char('\0'));
        if (PQstatus(pg_) == CONNECTION_OK) break;
        const QString why = QString::fromUtf8(PQerrorMessage(pg_));
        // Signing in refused (password, client certificate, no entry for the
        // role) against a server that cannot be reached or not trusted.
        const bool refused = why.contains(QLatin1String("authentication failed")) ||
                             why.contains(QLatin1String("no pg_hba.conf entry")) ||
                             why.contains(QLatin1String("password is missing"));
        if (password && refused && attempt < 2) continue;
        if (why.contains(QLatin1String("does not exist")) && why.contains(QLatin1String("database"))) raise(jet::FileNonTrovato, d.database);
        if (refused) raise(jet::PasswordNonValida);
        raise(jet::ConnessioneNonRiuscita, d.host + QLatin1Char(':') + QString::number(d.port));
    }
    // The server's notices are not the user's.
    PQsetNoticeProcessor(pg_, [](void*, const char*) {}, nullptr);
    {
        // The session's settings, in one round trip.
        PgResult set(simple(("SET search_path = " + quotedSchema_ +
                             ", dao, public; SET lock_timeout = '2s'; SET standard_conforming_strings = on; "
                             "SET DateStyle = 'ISO, DMY'; SET extra_float_digits = 3")
                                .toUtf8()
                                .constData()));
        if (PQresultStatus(set.get()) != PGRES_COMMAND_OK) {
            if (PQstatus(pg_) != CONNECTION_OK) raise(jet::ErroreDisco);
            raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(set.get())).trimmed());
        }
    }
    installFunctions();
    PgResult t = command("SELECT 'public.citext'::regtype::oid");
    citext_ = static_cast<Oid>(QByteArray(t.value(0, 0)).toUInt());
}

void PgConnection::installFunctions() {
    auto version = [this] {
        PgResult there = command("SELECT to_regprocedure('dao.dao_versione()') IS NOT NULL");
        if (qstrcmp(there.value(0, 0), "t") != 0) return 0;
        return QByteArray(command("SELECT dao.dao_versione()").value(0, 0)).toInt();
    };
    if (version() >= kFunctionsVersion) return;
    command("BEGIN");
    try {
        command("SELECT pg_advisory_xact_lock(2053474424)");
        if (version() < kFunctionsVersion) {
            command("SET LOCAL check_function_bodies = off");
            command("CREATE EXTENSION IF NOT EXISTS citext SCHEMA public");
            QByteArray sql(kFunctions);
            sql.replace("%VERSION%", QByteArray::number(kFunctionsVersion));
            PgResult r(simple(sql.constData()));
            if (PQresultStatus(r.get()) != PGRES_COMMAND_OK && PQresultStatus(r.get()) != PGRES_TUPLES_OK)
                raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
        }
        command("COMMIT");
    } catch (...) {
        PQclear(undo("ROLLBACK"));
        throw;
    }
}

PgConnection::~PgConnection() {
    if (pg_) PQfinish(pg_);
}

SqliteConnection& PgConnection::evaluator() {
    if (!evaluator_) evaluator_ = SqliteConnection::memory();
    return *evaluator_;
}

// ---- statements -----------------------------------------------------------

namespace {
long long roundTrips = 0;

// The reference tables (their physical names) and the count of writes this
// process made to any of them.
struct References {
    QSet<QString> names;
    quint64 writes = 1;
};
References& references() {
    static References r;
    return r;
}

quint64 serverSchemas = 1;

// The largest result kept, and all of a connection's together.
constexpr size_t kLargestKept = 8u << 20;
constexpr size_t kAllKept = 64u << 20;
}  // namespace

quint64 PgConnection::schemas() { return serverSchemas; }

bool PgConnection::reference(const QString& name) { return references().names.contains(physical(name)); }

void PgConnection::wrote(const QString* table) {
    References& r = references();
    if (table && !r.names.contains(physical(*table))) return;
    ++r.writes;
    if (inTransaction()) referenceWritten_ = true;
}

bool PgConnection::keepable(const QString& source, const QByteArray& sql) {
    const References& r = references();
    if (r.names.isEmpty()) return false;
    if (keepableGeneration_ != schemas()) {
        keepable_.clear();
        keepableGeneration_ = schemas();
    }
    auto it = keepable_.constFind(sql);
    if (it != keepable_.constEnd()) return it.value();
    // Every name of the statement that is a table of the schema is a
    // reference table, and there is one.
    bool reference = false, other = false;
    for (const Token& t : tokenize(source)) {
        if (t.type != Token::Word && t.type != Token::Name) continue;
        const QString p = physical(t.text);
        if (r.names.contains(p)) reference = true;
        else if (tableByPhysical(p)) other = true;
    }
    // Nothing that gives another result by itself.
    const QByteArray lower = sql.toLower();
    bool varies = false;
    for (const char* w : {"now", "random", "current_", "clock_", "timeofday", "nextval", "currval", "setval", "pg_", "txid"})
        if (lower.contains(w)) varies = true;
    const bool keep = reference && !other && !varies;
    if (keepable_.size() > 4000) keepable_.clear();
    keepable_.insert(sql, keep);
    return keep;
}

std::shared_ptr<PgResult> PgConnection::query(const QByteArray& sql, const Params& params, const ErrorContext& ctx, const QString& source) {
    const References& refs = references();
    if (readsWrites_ != refs.writes) {
        reads_.clear();
        readsBytes_ = 0;
        readsWrites_ = refs.writes;
    }
    const bool keep = !referenceWritten_ && !source.isEmpty() && keepable(source, sql);
    QByteArray key;
    if (keep) {
        key = sql;
        for (const vb::Variant& v : params) {
            const Bound b = boundOf(v, Kind::Unknown);
            key += '\0';
            key += b.null ? 'n' : b.type == 20 ? 'i' : b.type == 701 ? 'r' : 't';
            key += b.text;
        }
        auto it = reads_.constFind(key);
        if (it != reads_.constEnd()) return it.value();
    }
    auto r = std::make_shared<PgResult>(run(sql, params, ctx));
    if (keep && readsWrites_ == refs.writes) {
        const size_t bytes = PQresultMemorySize(r->get());
        if (bytes <= kLargestKept) {
            if (readsBytes_ + bytes > kAllKept) {
                reads_.clear();
                readsBytes_ = 0;
            }
            reads_.insert(key, r);
            readsBytes_ += bytes;
        }
    }
    return r;
}

PGresult* PgConnection::simple(const char* sql) {
    ready();
    if (!pending_.isEmpty()) {
        // The transaction's commands not sent yet, first.
        QByteArray first;
        for (const Pending& p : std::exchange(pending_, {})) first += p.sql + "; ";
        ++roundTrips;
        PgResult r(exchange(first.constData()));
        afterExchange();
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) return r.release();
    }
    ++roundTrips;
    PGresult* r = exchange(sql);
    afterExchange();
    return r;
}

PGresult* PgConnection::exchange(const char* sql) { return collect(PQsendQuery(pg_, sql) != 0); }

PGresult* PgConnection::collect(bool sent) {
    PGresult* last = nullptr;
    if (sent) {
        for (;;) {
            await();
            PGresult* r = PQgetResult(pg_);
            if (!r) break;
            // After an error the rest is not run: the error is the answer.
            if (last && PQresultStatus(last) == PGRES_FATAL_ERROR) {
                PQclear(r);
                continue;
            }
            if (last) PQclear(last);
            last = r;
            // A COPY goes on with its data: the caller's.
            const ExecStatusType st = PQresultStatus(r);
            if (st == PGRES_COPY_IN || st == PGRES_COPY_OUT || st == PGRES_COPY_BOTH) break;
        }
    }
    return last ? last : PQmakeEmptyPGresult(pg_, PGRES_FATAL_ERROR);
}

void PgConnection::await() {
    if (!PQisBusy(pg_)) return;
    statementWaiting = true;
    std::shared_ptr<ServerWait> window;
    struct Fine {
        std::shared_ptr<ServerWait>& w;
        ~Fine() {
            statementWaiting = false;
            if (w) w->end();
        }
    } fine{window};
    QElapsedTimer t;
    t.start();
    qint64 cancelled = -1;
    while (PQisBusy(pg_)) {
        pollfd p{PQsocket(pg_), POLLIN, 0};
        if (p.fd < 0) return;
        const int rc = ::poll(&p, 1, 50);
        if (rc < 0 && errno == EINTR) continue;
        if (rc != 0) {
            if (!PQconsumeInput(pg_)) return;
            continue;
        }
        if (cancelled >= 0) {
            // A link that does not answer the cancel either is given up.
            if (t.elapsed() - cancelled > kCancelAnswerMs) ::shutdown(p.fd, SHUT_RDWR);
            continue;
        }
        if (!window && t.elapsed() >= kWaitWindowMs && serverWait()) {
            window = serverWait();
            window->begin();
        }
        if (window && window->abandoned()) {
            window->end();
            window.reset();
            abandoned_ = true;
            cancelled = t.elapsed();
            // Sent on a connection of its own, which a dead link may keep
            // waiting: not on this thread.
            if (PGcancel* c = PQgetCancel(pg_))
                std::thread([c] {
                    char why[256];
                    PQcancel(c, why, sizeof why);
                    PQfreeCancel(c);
                }).detach();
        }
    }
}

PGresult* PgConnection::undo(const char* sql) {
    probe();
    // The server undid everything when the session ended.
    if (session_ != Session::Live) return PQmakeEmptyPGresult(pg_, PGRES_COMMAND_OK);
    return simple(sql);
}

// ---- the session lost -----------------------------------------------------

namespace {
QMap<int, std::function<void(const QString&)>>& reopenedHandlers() {
    static QMap<int, std::function<void(const QString&)>> h;
    return h;
}
int nextReopenedHandler = 1;
}  // namespace

bool PgConnection::begunOnServer() const {
    if (transactionLevel == 0) return false;
    // Levels not sent are at the end of pending_: the outermost BEGIN is
    // first when it is one of them.
    return pending_.isEmpty() || !(pending_.first().begins && pending_.first().level == 1);
}

bool PgConnection::alive() {
    if (!pg_ || PQstatus(pg_) != CONNECTION_OK) return false;
    // An idle session has nothing to read but what the server sends by
    // itself: a notice, or the end of the session (a last notice, then the
    // end of the connection). Read without waiting.
    for (int i = 0; i < 4; ++i) {
        pollfd p{PQsocket(pg_), POLLIN, 0};
        if (p.fd < 0) return false;
        if (::poll(&p, 1, 0) <= 0) return true;
        if (!PQconsumeInput(pg_) || PQstatus(pg_) != CONNECTION_OK) return false;
        while (PGnotify* n = PQnotifies(pg_)) PQfreemem(n);
    }
    return PQstatus(pg_) == CONNECTION_OK;
}

void PgConnection::markLost() {
    session_ = begunOnServer() ? Session::TransactionGone : Session::Gone;
    // What the session held: its prepared statements, the tables locked for
    // the transaction's kept values.
    preparedNames_.clear();
}

void PgConnection::probe() {
    if (session_ == Session::Live && !alive()) markLost();
}

void PgConnection::ready() {
    // A statement asked from an event handled while another waits (a timer
    // of the wait window's loop): not now.
    if (statementWaiting)
        throw vb::Errore(jet::Bloccato, QStringLiteral("La base dati in rete sta ancora rispondendo a un'altra operazione."),
                         QStringLiteral("dao"));
    if (session_ == Session::Live) {
        const PGTransactionStatusType was = PQtransactionStatus(pg_);
        if (alive()) return;
        markLost();
        // A sequence of the layer's own had begun a transaction there: what
        // it did went with the session.
        if (session_ == Session::Gone && was != PQTRANS_IDLE) raise(jet::ErroreDisco);
    }
    if (session_ == Session::TransactionGone) raiseTransactionLost();
    reopen();
}

void PgConnection::raiseTransactionLost() {
    throw vb::Errore(jet::ErroreDisco,
                     QStringLiteral("Il collegamento con il server della base dati si è interrotto: la transazione in corso "
                                    "è andata perduta e va annullata."),
                     QStringLiteral("dao"));
}

void PgConnection::reopen() {
    const QString path = path_;
    // The caller's levels not sent yet wait for the new session.
    const QList<Pending> waiting = std::exchange(pending_, {});
    for (int attempt = 1;; ++attempt) {
        session_ = Session::Live;
        try {
            startSession(path);
            break;
        } catch (const vb::Errore& e) {
            session_ = Session::Gone;
            const bool again = e.number() == jet::ConnessioneNonRiuscita || e.number() == jet::ErroreDisco;
            if (!again || attempt == 3) {
                pending_ = waiting;
                throw;
            }
            QThread::msleep(static_cast<unsigned long>(attempt) * 500);
        }
    }
    pending_ = waiting;
    preparedNames_.clear();
    const auto handlers = reopenedHandlers();
    for (const auto& h : handlers) {
        try {
            h(path);
        } catch (...) {
        }
    }
}

std::vector<PgResult> PgConnection::pipeline(const std::vector<Step>& steps) {
    ++roundTrips;
    if (!PQenterPipelineMode(pg_)) {
        markLost();
        raise(jet::ErroreDisco);
    }
    struct Leave {
        PGconn* c;
        ~Leave() { PQexitPipelineMode(c); }
    } leave{pg_};
    const QList<Pending> first = std::exchange(pending_, {});
    bool sent = true;
    for (const Pending& p : first) sent = PQsendQueryParams(pg_, p.sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) && sent;
    for (const Step& st : steps) {
        switch (st.kind) {
        case Step::Text:
            sent = PQsendQueryParams(pg_, st.sql.constData(), st.n, nullptr, st.values, nullptr, nullptr, 0) && sent;
            break;
        case Step::Prepare: sent = PQsendPrepare(pg_, st.name.constData(), st.sql.constData(), st.n, st.types) && sent; break;
        case Step::Prepared:
            sent = PQsendQueryPrepared(pg_, st.name.constData(), st.n, st.values, st.lengths, st.formats, 0) && sent;
            break;
        }
    }
    sent = PQpipelineSync(pg_) && sent;
    if (!sent) {
        // Whether any of it reached the server is not known.
        markLost();
        raise(jet::ErroreDisco);
    }
    // Each command's results end with a null; after an error the rest come
    // back aborted. The first result of each is kept.
    std::vector<PgResult> out(static_cast<size_t>(first.size()) + steps.size());
    for (PgResult& r : out)
        for (;;) {
            await();
            PGresult* got = PQgetResult(pg_);
            if (!got) break;
            if (!r.get()) r = PgResult(got);
            else PQclear(got);
            if (PQstatus(pg_) != CONNECTION_OK) break;
        }
    await();
    if (PGresult* sync = PQgetResult(pg_)) PQclear(sync);
    afterExchange();
    if (PQstatus(pg_) != CONNECTION_OK) raise(jet::ErroreDisco);
    return out;
}

PgResult PgConnection::command(const QByteArray& sql, const QList<QByteArray>& params) {
    std::vector<const char*> values;
    for (const QByteArray& p : params) values.push_back(p.constData());
    ready();
    abandoned_ = false;
    PgResult r;
    if (pending_.isEmpty()) {
        ++roundTrips;
        r = PgResult(collect(PQsendQueryParams(pg_, sql.constData(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                               nullptr, 0) != 0));
        afterExchange();
    } else {
        // The transaction's commands not sent yet go first, in the same round trip.
        Step st;
        st.kind = Step::Text;
        st.sql = sql;
        st.n = static_cast<int>(values.size());
        st.values = values.data();
        std::vector<PgResult> all = pipeline({st});
        for (size_t i = 0; i + 1 < all.size(); ++i)
            if (PQresultStatus(all[i].get()) != PGRES_COMMAND_OK) {
                r = std::move(all[i]);
                break;
            }
        if (!r.get()) r = std::move(all.back());
    }
    const ExecStatusType s = PQresultStatus(r.get());
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) {
        if (PQstatus(pg_) != CONNECTION_OK) raise(jet::ErroreDisco);
        raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
    }
    return r;
}

PgResult PgConnection::run(const QByteArray& sql, const Params& params, const ErrorContext& ctx, const std::vector<Kind>* kinds) {
    return exec(sql, params, kinds, inTransaction(), ctx);
}

PgResult PgConnection::exec(const QByteArray& sql, const Params& params, const std::vector<Kind>* kinds, bool guard,
                            const ErrorContext& ctx) {
    // Before anything depends on the session (its prepared statements).
    ready();
    abandoned_ = false;
    std::vector<Bound> bound;
    bound.reserve(static_cast<size_t>(params.size()));
    for (int i = 0; i < params.size(); ++i)
        bound.push_back(boundOf(params[i], kinds && static_cast<size_t>(i) < kinds->size() ? (*kinds)[static_cast<size_t>(i)] : Kind::Unknown));
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    std::vector<Oid> types;
    QByteArray signature;
    for (const Bound& b : bound) {
        values.push_back(b.null ? nullptr : b.text.constData());
        lengths.push_back(static_cast<int>(b.text.size()));
        formats.push_back(b.binary ? 1 : 0);
        types.push_back(b.binary ? 17 : b.type);
        signature += b.binary ? 'b' : b.type == 20 ? 'i' : b.type == 701 ? 'r' : 't';
    }
    // Kept prepared per text (and per binary parameters): parsed and planned once.
    const QByteArray key = signature + '|' + sql;
    auto it = preparedNames_.constFind(key);
    const bool known = it != preparedNames_.constEnd();
    const QByteArray name = known ? it.value() : "dao_p" + QByteArray::number(nextPrepared_++);
    const int n = static_cast<int>(values.size());
    if (!guard && known && pending_.isEmpty()) {
        ++roundTrips;
        PgResult r(collect(PQsendQueryPrepared(pg_, name.constData(), n, values.data(), lengths.data(), formats.data(), 0) != 0));
        afterExchange();
        const ExecStatusType s = PQresultStatus(r.get());
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) fail(r.get(), ctx);
        return r;
    }
    // One round trip: the transaction's commands not sent yet; inside a
    // transaction a savepoint before the statement and its release after,
    // so that a failure goes back to the savepoint and the transaction
    // stays; the preparation of a new statement; the statement.
    std::vector<Step> steps;
    auto text = [&](const char* sql) {
        Step st;
        st.kind = Step::Text;
        st.sql = sql;
        steps.push_back(st);
    };
    if (guard) text("SAVEPOINT dao_s");
    if (!known) {
        Step st;
        st.kind = Step::Prepare;
        st.name = name;
        st.sql = sql;
        st.n = n;
        st.types = types.data();
        steps.push_back(st);
    }
    {
        Step st;
        st.kind = Step::Prepared;
        st.name = name;
        st.n = n;
        st.values = values.data();
        st.lengths = lengths.data();
        st.formats = formats.data();
        steps.push_back(st);
    }
    if (guard) text("RELEASE SAVEPOINT dao_s");
    // The transaction's id, once a statement has given it one: what a
    // commit whose answer never came is settled by.
    const bool askXid = guard && xid_.isEmpty();
    if (askXid) text("SELECT pg_current_xact_id_if_assigned()::text");
    const size_t before = static_cast<size_t>(pending_.size());
    std::vector<PgResult> results = pipeline(steps);
    if (askXid) {
        const PgResult& x = results.back();
        if (PQresultStatus(x.get()) == PGRES_TUPLES_OK && x.rows() == 1 && !x.isNull(0, 0)) xid_ = QByteArray(x.value(0, 0));
    }
    const size_t savepointAt = before, prepareAt = before + (guard ? 1 : 0), statementAt = prepareAt + (known ? 0 : 1);
    if (!known && PQresultStatus(results[prepareAt].get()) == PGRES_COMMAND_OK) preparedNames_.insert(key, name);
    for (size_t i = 0; i < results.size(); ++i)
        if (PQresultStatus(results[i].get()) == PGRES_FATAL_ERROR) {
            const bool gaveUp = abandoned_;
            if (guard && i > savepointAt) PQclear(undo("ROLLBACK TO SAVEPOINT dao_s; RELEASE SAVEPOINT dao_s"));
            abandoned_ = gaveUp;
            fail(results[i].get(), ctx);
        }
    return std::move(results[statementAt]);
}

void PgConnection::fail(PGresult* r, const ErrorContext& ctx) {
    if (qEnvironmentVariableIsSet("ZELVO_PG_TRACE"))
        qWarning("dao server error: %s [%s]", PQresultErrorMessage(r), qPrintable(ctx.translated.isEmpty() ? ctx.sql : ctx.translated));
    const QString state = diag(r, PG_DIAG_SQLSTATE);
    const QString message = diag(r, PG_DIAG_MESSAGE_PRIMARY);
    const QString constraint = diag(r, PG_DIAG_CONSTRAINT_NAME);
    static const QRegularExpression reFn(QStringLiteral("^dao:(\\d+):(.*)$"));
    if (auto m = reFn.match(message); m.hasMatch()) {
        const long n = m.captured(1).toLong();
        throw vb::Errore(n, m.captured(2).isEmpty() ? descrizione(n) : m.captured(2), QStringLiteral("dao"));
    }
    // The session gone (the server ends it with 57P01 and the like).
    if (PQstatus(pg_) != CONNECTION_OK || state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P0"))) {
        if (session_ == Session::Live) markLost();
        raise(jet::ErroreDisco);
    }
    auto column = [&](const QString& prefix) {
        QString col = constraint.mid(prefix.size());
        // The model's spelling of the column whose rule it is.
        const QString table = diag(r, PG_DIAG_TABLE_NAME);
        if (auto info = tableByPhysical(table)) {
            for (const ColumnDef& c : info->model.columns)
                if (PgConnection::physical(c.name) == col || prefix + physical(c.name) == constraint) col = c.name;
        }
        return ctx.table.isEmpty() ? col : ctx.table + QLatin1Char('.') + col;
    };
    if (state == QLatin1String("23505")) raise(jet::ValoriDuplicati);
    if (state == QLatin1String("23514")) {
        if (constraint.startsWith(QLatin1String("dao_len:"))) raise(jet::CampoTroppoPiccolo);
        if (constraint.startsWith(QLatin1String("dao_req:"))) raise(jet::RequiredNull, column(QStringLiteral("dao_req:")));
        if (constraint.startsWith(QLatin1String("dao_zls:"))) raise(jet::LunghezzaZero, column(QStringLiteral("dao_zls:")));
        raise(jet::ErroreMotore, message);
    }
    if (state == QLatin1String("23502")) {
        const QString col = diag(r, PG_DIAG_COLUMN_NAME);
        raise(jet::RequiredNull, ctx.table.isEmpty() ? col : ctx.table + QLatin1Char('.') + col);
    }
    if (state == QLatin1String("22001")) raise(jet::CampoTroppoPiccolo);
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001"))
        throw vb::Errore(jet::Bloccato,
                         QStringLiteral("Un'altra postazione sta scrivendo gli stessi dati: riprovare fra qualche istante."),
                         QStringLiteral("dao"));
    if (state == QLatin1String("57014") && abandoned_) raise(jet::Annullata);
    if (state == QLatin1String("25006")) raise(jet::SolaLettura);
    if (state == QLatin1String("42P01")) {
        static const QRegularExpression reRel(QStringLiteral("relation \"(?:[^\"]*\\.)?([^\"]*)\" does not exist"));
        QString t = reRel.match(message).captured(1);
        t = asWritten(ctx.sql, t);
        if (ctx.brokenLink) {
            const QString p = ctx.brokenLink(t);
            if (!p.isEmpty()) raise(jet::FileNonTrovato, p);
        }
        raise(jet::TabellaNonTrovata, t);
    }
    if (state == QLatin1String("42703")) {
        static const QRegularExpression reCol(QStringLiteral("^column \"([^\"]*)\" of relation \"[^\"]*\" does not exist"));
        if (auto m = reCol.match(message); m.hasMatch()) raise(jet::CampoInsertSconosciuto, asWritten(ctx.sql, m.captured(1)));
        raise(jet::ParametriInsufficienti, QStringLiteral("1"));
    }
    if (state == QLatin1String("42P07")) {
        static const QRegularExpression reRel(QStringLiteral("relation \"([^\"]*)\" already exists"));
        raise(jet::TabellaEsistente, asWritten(ctx.sql, reRel.match(message).captured(1)));
    }
    if (state == QLatin1String("42701")) raise(jet::CampoDuplicato);
    if (state == QLatin1String("42883") && message.startsWith(QLatin1String("function "))) {
        static const QRegularExpression reFnName(QStringLiteral("^function (?:dao\\.)?([^(]*)\\("));
        raise(jet::FunzioneNonDefinita, asWritten(ctx.sql, reFnName.match(message).captured(1)));
    }
    if (state == QLatin1String("42601")) {
        static const QRegularExpression reNear(QStringLiteral("at or near \"(.*)\"$"));
        QString near = reNear.match(message).captured(1);
        if (near.startsWith(QLatin1Char('"')) && near.endsWith(QLatin1Char('"'))) near = near.mid(1, near.size() - 2);
        if (!near.isEmpty() && nearTokenInFrom(ctx.sql, asWritten(ctx.sql, near))) raise(jet::SintassiFrom);
        raise(jet::SintassiQuery, ctx.sql.simplified());
    }
    if (state == QLatin1String("42803") || state == QLatin1String("42702") || state == QLatin1String("42725"))
        raise(jet::SintassiQuery, ctx.sql.simplified());
    if (state == QLatin1String("22P02") || state == QLatin1String("22003") || state == QLatin1String("22007") ||
        state == QLatin1String("22008"))
        raise(jet::ConversioneTipo);
    if (state == QLatin1String("42804") || state == QLatin1String("42883")) raise(jet::TipoCriterio);
    raise(jet::ErroreMotore, message);
}

// ---- transactions ---------------------------------------------------------

void PgConnection::beginLevels(int level) {
    boundary();
    // Sent with the next statement, in its round trip: a transaction that
    // sends none costs none.
    if (transactionLevel == 0) xid_.clear();
    for (int l = transactionLevel + 1; l <= level; ++l)
        pending_.append(Pending{l, true, l == 1 ? QByteArray("BEGIN") : "SAVEPOINT dao_t" + QByteArray::number(l)});
    if (level > transactionLevel) transactionLevel = level;
}

bool PgConnection::unsentLevel(int level) {
    if (pending_.isEmpty() || !pending_.last().begins || pending_.last().level != level) return false;
    // Nothing was sent since it began: nothing to end.
    pending_.removeLast();
    transactionLevel = level - 1;
    return true;
}

void PgConnection::commitLevel(int level) {
    boundary();
    if (session_ == Session::TransactionGone) raiseTransactionLost();
    if (level == 1) {
        ddlInTransaction_ = false;
        // What it wrote is there for every connection now.
        if (std::exchange(referenceWritten_, false)) ++references().writes;
    }
    if (unsentLevel(level)) return;
    if (level > 1) {
        // A savepoint's release goes with what follows.
        pending_.append(Pending{level, false, "RELEASE SAVEPOINT dao_t" + QByteArray::number(level)});
        transactionLevel = level - 1;
        return;
    }
    // Before the levels not sent are taken: a session that cannot be
    // opened again leaves them waiting.
    ready();
    QByteArray sql;
    for (const Pending& p : std::exchange(pending_, {})) sql += p.sql + "; ";
    sql += "COMMIT";
    ++roundTrips;
    const QByteArray xid = std::exchange(xid_, {});
    const int pid = PQbackendPID(pg_);
    PgResult r(exchange(sql.constData()));
    transactionLevel = 0;
    afterExchange();
    if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) return;
    // An answer that refuses the commit, or none: the server is asked.
    if (session_ == Session::Live) fail(r.get(), {});
    settleCommit(xid, pid);
}

void PgConnection::settleCommit(const QByteArray& xid, int pid) {
    // The transaction is over here either way: the next statement opens a
    // new session.
    session_ = Session::Gone;
    pending_.clear();
    transactionLevel = 0;
    // Nothing was written: nothing to keep or to lose.
    if (xid.isEmpty()) return;
    auto unknown = [] {
        throw vb::Errore(jet::ErroreDisco,
                         QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio e non è stato "
                                        "possibile chiedere al server se sia stato eseguito: riaprire la pratica per verificarlo."),
                         QStringLiteral("dao"));
    };
    QElapsedTimer t;
    t.start();
    bool ended = false;
    for (;;) {
        QByteArray status;
        try {
            // Opens the session again (ready), then asks.
            PgResult s = command("SELECT pg_xact_status($1::xid8)", {xid});
            if (s.rows() == 1 && !s.isNull(0, 0)) status = QByteArray(s.value(0, 0));
            if (status == "in progress" && !ended && t.elapsed() > 6000 && pid > 0) {
                // The COMMIT has not reached the old session: it never will.
                command("SELECT pg_terminate_backend($1::integer, 3000)", {QByteArray::number(pid)});
                ended = true;
                continue;
            }
        } catch (const vb::Errore& e) {
            qWarning("dao: the server could not be asked about a commit: %s", qPrintable(e.description()));
            unknown();
        }
        if (status == "committed") {
            if (auto w = serverWait()) w->settled(true);
            return;
        }
        if (status == "aborted") {
            if (auto w = serverWait()) w->settled(false);
            throw vb::Errore(jet::ErroreDisco,
                             QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio: salvataggio "
                                            "non eseguito. I dati sono come prima del salvataggio."),
                             QStringLiteral("dao"));
        }
        if (status != "in progress" || t.elapsed() > 15000) unknown();
        QThread::msleep(100);
    }
}

void PgConnection::rollbackLevel(int level) {
    boundary();
    // What a connection read meanwhile may be gone with it.
    if (level == 1 && std::exchange(referenceWritten_, false)) ++references().writes;
    if (unsentLevel(level)) {
        if (level == 1) ddlInTransaction_ = false;
        return;
    }
    probe();
    if (session_ != Session::Live) {
        // The server undid the transaction when the session ended (or never
        // saw it): nothing to send.
        lostRollback(level);
        return;
    }
    // Releases not sent are of deeper levels, which the rollback ends too.
    pending_.clear();
    const QByteArray sql = level == 1 ? QByteArray("ROLLBACK")
                                      : "ROLLBACK TO SAVEPOINT dao_t" + QByteArray::number(level) + "; RELEASE SAVEPOINT dao_t" +
                                            QByteArray::number(level);
    PgResult r(simple(sql.constData()));
    if (session_ != Session::Live) {
        lostRollback(level);
        return;
    }
    transactionLevel = level - 1;
    // Rows read since may have to be read again; what is known of the
    // tables only when the transaction changed them.
    if (ddlInTransaction_) schemaChanged();
    else Connection::changed();
    if (level == 1) ddlInTransaction_ = false;
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) {
        if (PQstatus(pg_) != CONNECTION_OK) raise(jet::ErroreDisco);
        raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
    }
}

void PgConnection::lostRollback(int level) {
    pending_.removeIf([level](const Pending& p) { return p.level >= level; });
    transactionLevel = level - 1;
    if (level > 1) return;
    xid_.clear();
    session_ = Session::Gone;
    const bool ddl = std::exchange(ddlInTransaction_, false);
    if (ddl) schemaChanged();
    else Connection::changed();
}

void PgConnection::schemaChanged() {
    Connection::schemaChanged();
    ++serverSchemas;
    wrote(nullptr);
    if (transactionLevel > 0) ddlInTransaction_ = true;
    modelsGeneration_ = 0;
    relations_.clear();
}

}  // namespace dao::detail

long long dao::serverStatements() { return detail::roundTrips; }

int dao::addSessionReopenedHandler(std::function<void(const QString& path)> handler) {
    const int id = detail::nextReopenedHandler++;
    detail::reopenedHandlers().insert(id, std::move(handler));
    return id;
}

void dao::removeSessionReopenedHandler(int id) { detail::reopenedHandlers().remove(id); }

void dao::setSessionName(const QString& name) { detail::sessionName() = name.isEmpty() ? QStringLiteral("newZelvo") : name; }

void dao::setServerWait(std::shared_ptr<ServerWait> wait) { detail::serverWait() = std::move(wait); }

void dao::setReferenceTables(const QStringList& tables) {
    detail::References& r = detail::references();
    r.names.clear();
    for (const QString& t : tables) r.names.insert(detail::PgConnection::physical(t));
    ++r.writes;
}
