// The server engine's session: signing in by a descriptor over TLS, the
// schemas of its search path checked for anything of another role, the
// functions of schema "dao", statements with their parameters (guarded by a
// savepoint inside a transaction, in one round trip), transactions, and the
// server's errors as the engine's numbers.

#include "platform/dao/Pg.h"

#include "platform/dao/Core.h"

#include <QCoreApplication>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUuid>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <QElapsedTimer>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

namespace dao::detail {

QString serverPassword(const ServerDescriptor& d, bool again);
void checkArchiveSchema(const QString& path, const QString& schema);

namespace {
QString& sessionName() {
    static QString n = QStringLiteral("newZelvo");
    return n;
}
// What every session opened from now on begins with besides the layer's own
// settings (dao::setSessionSettings: names and values as SQL), the questions
// its first round trip asks (dao::setSessionQuestions), and a count of the
// changes of those settings (a session's set-up as now).
QList<std::pair<QByteArray, QByteArray>>& sessionSettings() {
    static QList<std::pair<QByteArray, QByteArray>> s;
    return s;
}
QStringList& sessionQuestions() {
    static QStringList q;
    return q;
}
quint64& settingsChanges() {
    static quint64 n = 1;
    return n;
}
// How long a link that was asked to cancel a statement the user gave up
// has to answer before it is closed.
constexpr int kCancelAnswerMs = 800;
// How long a question of askLater may go unanswered before the program is
// told that the link does not answer.
constexpr int kSilentMs = 3000;

// The live server connections of the process.
// Never destroyed: connections may close at exit.
QSet<PgConnection*>& connections() {
    static auto* c = new QSet<PgConnection*>;
    return *c;
}

bool anyTransactionOpen() {
    for (const PgConnection* c : connections())
        if (c->inTransaction()) return true;
    return false;
}

// The link as last found (down: it does not answer), and as last told to
// the program; a telling is queued.
bool linkDown = false;
bool linkToldDown = false;
bool linkTelling = false;

// Commits whose answer never came and that could not be settled at once.
struct Settlements {
    quint64 next = 1;
    quint64 last = 0;
    QHash<quint64, bool> outcome;
    QHash<quint64, std::vector<std::function<void(bool)>>> handlers;
};
Settlements& settlements() {
    static auto* s = new Settlements;
    return *s;
}

}  // namespace

namespace {

// The functions and operators of the engine's SQL as the server runs them,
// made once per database in schema "dao", which the signing role owns
// (kFunctionsVersion, kept as the schema's comment, tells a newer layer to
// make them again). Nothing in them is looked up by name when they run: a
// SQL function has a standard body, bound to what its names meant when it
// was made (with only pg_catalog searched, the text type's operators named
// with their schema); the procedural and polymorphic ones run with their
// search path pinned to pg_catalog. The server inlines the former, so that
// a comparison of a text column can still use its index.
constexpr int kFunctionsVersion = 16;

const char* kFunctions = R"SQL(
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
-- Claims for this session the first of the values v of kind k that no row
-- of table t has in column c and no other live session claims (a claim of
-- a gone session, or older than ten minutes without its row, is free);
-- another transaction claiming the same value now is never waited for (its
-- lock, keyed by the schema's oid, is only tried). The values free are
-- found in one look (the indexes of the table and of the claims), so that
-- the time does not grow with the values already used; the claims whose
-- row is written go (a few each time, none another transaction holds).
-- Gives its position, 0 for none.
CREATE OR REPLACE FUNCTION dao.dao_riserva(n text, k text, v text[], t text, c text) RETURNS integer LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$
DECLARE s text; o integer; i integer; got integer;
BEGIN
  SELECT a.pid::text || '@' || a.backend_start::text INTO s FROM pg_stat_activity a WHERE a.pid = pg_backend_pid();
  SELECT x.oid::integer INTO o FROM pg_namespace x WHERE x.nspname = n;
  EXECUTE format('DELETE FROM %1$I.dao_codici d WHERE d.ctid = ANY (ARRAY(SELECT x.ctid FROM %1$I.dao_codici x WHERE x.tipo = $1 '
    || 'AND EXISTS (SELECT 1 FROM %1$I.%2$I WHERE %3$I OPERATOR(public.=) x.valore) LIMIT 64 FOR UPDATE SKIP LOCKED))', n, t, c)
    USING k;
  FOR i IN EXECUTE format('SELECT u.i FROM unnest($1) WITH ORDINALITY AS u(x, i) '
    || 'WHERE NOT EXISTS (SELECT 1 FROM %1$I.%2$I WHERE %3$I OPERATOR(public.=) u.x::public.citext) '
    || 'AND NOT EXISTS (SELECT 1 FROM %1$I.dao_codici d WHERE d.tipo = $2 AND d.valore OPERATOR(public.=) u.x::public.citext '
    || 'AND d.sessione <> $3 AND d.momento >= now() - interval ''10 minutes'' '
    || 'AND EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid::text || ''@'' || a.backend_start::text = d.sessione)) '
    || 'ORDER BY u.i', n, t, c) USING v, k, s LOOP
    IF pg_try_advisory_xact_lock(o, hashtext(k || '|' || upper(v[i]))) THEN
      got := NULL;
      EXECUTE format('INSERT INTO %1$I.dao_codici AS d (tipo, valore, sessione) SELECT $1, $2::public.citext, $3 '
        || 'WHERE NOT EXISTS (SELECT 1 FROM %1$I.%2$I WHERE %3$I OPERATOR(public.=) $2::public.citext) '
        || 'ON CONFLICT (tipo, valore) DO UPDATE SET sessione = excluded.sessione, momento = now() '
        || 'WHERE (d.sessione = excluded.sessione OR d.momento < now() - interval ''10 minutes'' '
        || 'OR NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid::text || ''@'' || a.backend_start::text = d.sessione)) '
        || 'AND NOT EXISTS (SELECT 1 FROM %1$I.%2$I WHERE %3$I OPERATOR(public.=) $2::public.citext) RETURNING 1', n, t, c)
        INTO got USING k, v[i], s;
      IF got IS NOT NULL THEN RETURN i; END IF;
    END IF;
  END LOOP;
  RETURN 0;
END $$;
-- The changes of the office's tables, for the sessions that keep what they
-- read: one row of the schema's log per transaction and table it wrote (the
-- transaction's id and the writing process), written when the statement
-- runs, so that nothing of it waits for anything at the commit, and never
-- written twice, so that no session waits on another's row.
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
-- transactions all ended), the largest id dropped kept in dao_potatura. No
-- row without a log; else the server's snapshot now, then the tables that
-- do not log.
CREATE OR REPLACE FUNCTION dao.dao_registro(n text, scrive boolean) RETURNS SETOF text LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp AS $$
DECLARE t record; s oid := to_regnamespace(quote_ident(n));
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
    IF to_regclass(format('%I.dao_potatura', n)) IS NOT NULL AND pg_try_advisory_xact_lock(2053474427, s::integer) THEN
      EXECUTE format('WITH d AS (DELETE FROM %1$I.dao_modifiche WHERE xid < pg_snapshot_xmin(pg_current_snapshot())::text::bigint '
                     'AND momento < now() - interval ''1 hour'' RETURNING xid) '
                     'UPDATE %1$I.dao_potatura SET fino = greatest(fino, (SELECT max(xid) FROM d)) WHERE EXISTS (SELECT 1 FROM d)', n);
    END IF;
  END IF;
  IF to_regclass(format('%I.dao_modifiche', n)) IS NULL THEN RETURN; END IF;
  RETURN NEXT pg_current_snapshot()::text;
  RETURN QUERY SELECT c.relname::text FROM pg_class c WHERE c.relnamespace = s AND c.relkind = 'r' AND NOT c.relname = ANY (own)
                 AND NOT EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = c.oid AND g.tgname = 'dao_segna');
END $$;
COMMENT ON SCHEMA dao IS 'newZelvo %VERSION%';
)SQL";

QByteArray utf8Of(const QString& s) { return s.toUtf8(); }

// This process's name for the server's log of changes: what its own
// sessions write is known here already.
const QByteArray& processToken() {
    static const QByteArray t = QUuid::createUuid().toByteArray(QUuid::Id128);
    return t;
}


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

namespace {

// No core dump from the moment a password is held: libpq keeps the one it
// signed in with for as long as the session lasts.
void noCoreDumps() {
    static bool done = false;
    if (std::exchange(done, true)) return;
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

// The permissions of a private key that libpq would refuse (others may
// read it; a key of root's may be read by its group), as octal; "" when
// they are fine or the file cannot be looked at.
QString loosePermissions(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return QString();
    const mode_t allowed = st.st_uid == 0 ? S_IRUSR | S_IWUSR | S_IRGRP : S_IRUSR | S_IWUSR;
    if ((st.st_mode & 0777 & ~allowed) == 0) return QString();
    return QString::asprintf("%04o", static_cast<unsigned>(st.st_mode & 07777));
}

// A name as the administrator would type it in SQL.
QString sqlName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    return plain.match(name).hasMatch() ? name : quoteName(name);
}

// What the schemas of the search path hold that is not the signing role's
// (nor a superuser's, nor the database owner's when that is either): an
// owner, a right to create, an object. The office's schema is every one
// whose name differs from it at most in case. One row: the version of schema
// "dao" (its comment), then the first thing found as kind, schema, role and
// object, separated by tabs (Null for none), then the names of the office's
// schema that the server has (tabs between them).
QByteArray trustQuery(const QByteArray& office) {
    return "WITH ours AS (SELECT r.oid FROM pg_roles r WHERE r.rolname = current_user OR r.rolsuper "
           "UNION ALL SELECT 'pg_database_owner'::regrole::oid FROM pg_database d JOIN pg_roles o ON o.oid = d.datdba "
           "WHERE d.datname = current_database() AND (o.rolname = current_user OR o.rolsuper)), "
           "s AS (SELECT n.oid, n.nspname, n.nspowner, n.nspacl FROM pg_namespace n WHERE n.nspname IN ('dao', 'public') "
           "OR lower(n.nspname COLLATE \"und-x-icu\") = lower(" +
           office +
           " COLLATE \"und-x-icu\")), "
           "p AS ("
           "SELECT 1 AS o, s.nspname AS n, CASE WHEN s.nspowner = 'pg_database_owner'::regrole THEN 'dbowner' ELSE 'owner' END AS k, "
           "CASE WHEN s.nspowner = 'pg_database_owner'::regrole "
           "THEN (SELECT d.datdba::regrole::text FROM pg_database d WHERE d.datname = current_database()) "
           "ELSE s.nspowner::regrole::text END AS r, '' AS w FROM s "
           "WHERE s.nspowner NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 2, s.nspname, 'create', CASE WHEN a.grantee = 0 THEN 'PUBLIC' ELSE a.grantee::regrole::text END, '' "
           "FROM s CROSS JOIN LATERAL aclexplode(s.nspacl) a WHERE a.privilege_type = 'CREATE' AND a.grantee NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 3, s.nspname, 'object', c.relowner::regrole::text, "
           "CASE c.relkind WHEN 'v' THEN 'VIEW ' WHEN 'm' THEN 'MATERIALIZED VIEW ' WHEN 'S' THEN 'SEQUENCE ' "
           "WHEN 'f' THEN 'FOREIGN TABLE ' WHEN 'c' THEN 'TYPE ' WHEN 'i' THEN 'INDEX ' WHEN 'I' THEN 'INDEX ' ELSE 'TABLE ' END "
           "|| format('%I.%I', s.nspname, c.relname) FROM pg_class c JOIN s ON c.relnamespace = s.oid "
           "WHERE c.relowner NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 3, s.nspname, 'object', f.proowner::regrole::text, "
           "CASE f.prokind WHEN 'a' THEN 'AGGREGATE ' WHEN 'p' THEN 'PROCEDURE ' ELSE 'FUNCTION ' END || f.oid::regprocedure::text "
           "FROM pg_proc f JOIN s ON f.pronamespace = s.oid WHERE f.proowner NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 3, s.nspname, 'object', x.oprowner::regrole::text, 'OPERATOR ' || x.oid::regoperator::text "
           "FROM pg_operator x JOIN s ON x.oprnamespace = s.oid WHERE x.oprowner NOT IN (SELECT oid FROM ours) "
           "UNION ALL SELECT 3, s.nspname, 'object', t.typowner::regrole::text, "
           "CASE t.typtype WHEN 'd' THEN 'DOMAIN ' ELSE 'TYPE ' END || t.oid::regtype::text "
           "FROM pg_type t JOIN s ON t.typnamespace = s.oid WHERE t.typowner NOT IN (SELECT oid FROM ours) "
           "AND t.typrelid = 0 AND t.typcategory <> 'A' AND t.typtype <> 'm' "
           "UNION ALL SELECT 3, s.nspname, 'object', l.collowner::regrole::text, 'COLLATION ' || format('%I.%I', s.nspname, l.collname) "
           "FROM pg_collation l JOIN s ON l.collnamespace = s.oid WHERE l.collowner NOT IN (SELECT oid FROM ours)) "
           "SELECT (SELECT obj_description(n.oid, 'pg_namespace') FROM pg_namespace n WHERE n.nspname = 'dao'), "
           "(SELECT p.k || chr(9) || p.n || chr(9) || p.r || chr(9) || p.w FROM p ORDER BY p.o, p.n, p.w LIMIT 1), "
           "(SELECT string_agg(n.nspname, chr(9) ORDER BY n.nspname) FROM pg_namespace n WHERE lower(n.nspname COLLATE \"und-x-icu\") = lower(" +
           office + " COLLATE \"und-x-icu\"))";
}

}  // namespace

std::shared_ptr<PgConnection> PgConnection::open(const QString& path, bool readOnly, bool exclusive) {
    std::shared_ptr<PgConnection> c(new PgConnection);
    c->readOnly_ = readOnly;
    c->exclusive_ = exclusive;
    c->startSession(path);
    return c;
}

void PgConnection::startSession(const QString& path) {
    if (connectSession(path, true)) return;
    setUpDatabase(path);
}

void PgConnection::setUpDatabase(const QString& path) {
    // Every session of the database holds its lock (the schema's identity)
    // shared; an exclusive open holds it alone.
    PgResult lock = command(sessionLockSql("$1"), {utf8Of(schema_)});
    if (lock.rows() != 1)
        throw vb::Errore(jet::FileNonTrovato,
                         QStringLiteral("Nella base dati «%1» del server %2 non c'è l'archivio «%3» ('%4').")
                             .arg(QString::fromUtf8(PQdb(pg_)), QString::fromUtf8(PQhost(pg_)) + QLatin1Char(':') + QString::fromUtf8(PQport(pg_)),
                                  schema_, path),
                         QStringLiteral("dao"));
    if (qstrcmp(lock.value(0, 0), "t") != 0) refuseLock(path, exclusive_ ? jet::FileInUso : jet::AperturaEsclusiva);
    if (readOnly_) {
        command("SET default_transaction_read_only = on");
    } else {
        // A database made before the server gave keys and claims, or before
        // keys of several columns had their sequence: made once.
        if (!keysPrepared()) prepareKeys();
    }
    logTables();
}

void PgConnection::refuseLock(const QString& path, long number) {
    // Held by sessions of another role: not a workstation of the office.
    const QString roles = otherRolesHolding("l.locktype = 'advisory' AND l.objsubid = 2 AND l.classid = " +
                                                QByteArray::number(kServerSessionLock) +
                                                " AND l.objid = (SELECT n.oid FROM pg_namespace n WHERE n.nspname = $1)",
                                            {utf8Of(schema_)});
    if (!roles.isEmpty()) refuseOtherRoles(number, QStringLiteral("La base dati '%1' è bloccata da").arg(path), roles);
    raise(number, path);
}

QString PgConnection::otherRolesHolding(const QByteArray& condition, const QList<QByteArray>& params) {
    PgResult r = command("SELECT string_agg(DISTINCT a.usename::text, ', ') FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                         "WHERE l.granted AND a.usename <> current_user "
                         "AND l.database = (SELECT d.oid FROM pg_database d WHERE d.datname = current_database()) AND (" +
                             condition + ")",
                         params);
    return r.rows() == 1 && !r.isNull(0, 0) ? r.text(0, 0) : QString();
}

void PgConnection::refuseOtherRoles(long number, const QString& what, const QString& roles) {
    // Who may connect besides the office's role and the roles it belongs to:
    // every role (PUBLIC), or the roles granted it by name.
    PgResult allowed = command(
        "SELECT CASE WHEN bool_or(x.grantee = 0) THEN 'PUBLIC' "
        "ELSE string_agg(quote_ident(x.grantee::regrole::text), ', ' ORDER BY x.grantee::regrole::text) END "
        "FROM pg_database d CROSS JOIN LATERAL aclexplode(coalesce(d.datacl, acldefault('d', d.datdba))) x "
        "WHERE d.datname = current_database() AND x.privilege_type = 'CONNECT' "
        "AND (x.grantee = 0 OR NOT pg_has_role(current_user, x.grantee, 'MEMBER'))");
    const QString granted = allowed.rows() == 1 && !allowed.isNull(0, 0) ? allowed.text(0, 0) : QString();
    const QString database = sqlName(QString::fromUtf8(PQdb(pg_))), me = sqlName(QString::fromUtf8(PQuser(pg_)));
    QString advice = QStringLiteral(" L'amministratore del server chiuda quella sessione");
    if (granted == QLatin1String("PUBLIC"))
        advice += QStringLiteral(" e lasci collegare alla base dati solo il ruolo dell'ufficio: REVOKE CONNECT ON DATABASE %1 FROM PUBLIC; "
                                 "GRANT CONNECT ON DATABASE %1 TO %2;")
                      .arg(database, me);
    else if (!granted.isEmpty())
        advice += QStringLiteral(" e lasci collegare alla base dati solo il ruolo dell'ufficio: REVOKE CONNECT ON DATABASE %1 FROM %2;")
                      .arg(database, granted);
    else
        advice += QLatin1Char('.');
    throw vb::Errore(number,
                     QStringLiteral("%1 una sessione del ruolo «%2», che non è quello con cui accede la postazione («%3»).")
                             .arg(what, roles, QString::fromUtf8(PQuser(pg_))) +
                         advice,
                     QStringLiteral("dao"));
}

void PgConnection::nameLockHolders() {
    if (!lockTimedOut_ || !pg_ || PQtransactionStatus(pg_) == PQTRANS_INERROR) return;
    lockTimedOut_ = false;
    // A lock on the schema's tables held by another role's session (with
    // SELECT alone it may lock a table against any change of its structure).
    const QString roles = otherRolesHolding("l.relation IN (SELECT c.oid FROM pg_class c WHERE c.relnamespace = "
                                            "(SELECT n.oid FROM pg_namespace n WHERE n.nspname = $1))",
                                            {utf8Of(schema_)});
    if (!roles.isEmpty())
        refuseOtherRoles(jet::Bloccato, QStringLiteral("Le tabelle dell'archivio non possono essere modificate: le tiene bloccate"),
                         roles);
}

std::shared_ptr<PgConnection> PgConnection::create(const QString& path, int level) {
    std::shared_ptr<PgConnection> c(new PgConnection);
    c->connectSession(path);
    c->command("BEGIN");
    try {
        // One maker at a time per schema, keyed by its oid: the schema is
        // made first (a maker that made it meanwhile and committed leaves a
        // database there, refused as such).
        {
            PgResult made(c->simple(("CREATE SCHEMA IF NOT EXISTS " + c->quotedSchema_).toUtf8().constData()));
            if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
                if (diag(made.get(), PG_DIAG_SQLSTATE) == QLatin1String("23505")) raise(jet::DatabaseEsistente);
                c->fail(made.get(), {});
            }
        }
        c->command("SELECT pg_advisory_xact_lock(2053474423, n.oid::integer) FROM pg_namespace n WHERE n.nspname = $1",
                   {utf8Of(c->schema_)});
        PgResult found = c->command("SELECT to_regclass(quote_ident($1) || '.dao_schema') IS NOT NULL", {utf8Of(c->schema_)});
        if (found.rows() == 1 && qstrcmp(found.value(0, 0), "t") == 0) raise(jet::DatabaseEsistente);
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
        c->command(("COMMENT ON TABLE " + c->quotedSchema_ + ".dao_codici IS '" + QLatin1String(kKeysMark) + "'").toUtf8());
        c->logTables();
        if (level == 0) c->command("COMMIT");
    } catch (...) {
        PQclear(c->undo("ROLLBACK"));
        throw;
    }
    c->command("SELECT pg_try_advisory_lock_shared(" + QByteArray::number(kServerSessionLock) +
                   ", n.oid::integer) FROM pg_namespace n WHERE n.nspname = $1",
               {utf8Of(c->schema_)});
    if (level > 0) {
        c->transactionLevel = 1;
        c->beginLevels(level);
    }
    return c;
}

void PgConnection::raiseSignInFailure(const ServerDescriptor& d, Reached reached, const QString& failure) {
    const QString server = d.host + QLatin1Char(':') + QString::number(d.port);
    const bool password = d.authentication == QLatin1String("password");
    // Told by how far it went, not by the words of its message (libpq's
    // are in the desktop's language, the server's in its own).
    const QString why = failure.simplified();
    const QString detail = why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')');
    if (reached == Reached::Answer) {
        static const QRegularExpression missing(QStringLiteral("database \"([^\"]*)\" (does not exist|non esiste)"));
        if (auto m = missing.match(why); m.hasMatch() && m.captured(1) == d.database)
            throw vb::Errore(jet::FileNonTrovato, QStringLiteral("Sul server %1 non c'è la base dati «%2».").arg(server, d.database),
                             QStringLiteral("dao"));
        throw vb::Errore(jet::PasswordNonValida,
                         QStringLiteral("Il server %1 ha rifiutato l'accesso dell'utente «%2»: ").arg(server, d.user) +
                             (password ? QStringLiteral("la password non è quella giusta, oppure in pg_hba.conf non c'è una riga che lo "
                                                        "lasci entrare con la password da questa postazione.")
                                       : QStringLiteral("il certificato della postazione non è accettato per quell'utente, oppure in "
                                                        "pg_hba.conf non c'è una riga che lo lasci entrare con il certificato da questa "
                                                        "postazione.")) +
                             detail,
                         QStringLiteral("dao"));
    }
    if (reached == Reached::Tls)
        throw vb::Errore(jet::ConnessioneNonRiuscita,
                         QStringLiteral("Il server %1 non ha presentato un certificato valido dell'ufficio, e il collegamento "
                                        "non è stato usato: il certificato del server deve essere firmato dall'autorità indicata "
                                        "('%2'), fatto per un server e intestato al nome con cui il server è indicato (%3).")
                                 .arg(server, d.authority, d.host) +
                             detail,
                         QStringLiteral("dao"));
    throw vb::Errore(jet::ConnessioneNonRiuscita,
                     QStringLiteral("Il server della base dati %1 non risponde: verificare l'indirizzo, la porta e la rete, e che "
                                    "il server sia acceso e accetti collegamenti da questa postazione.")
                             .arg(server) +
                         detail,
                     QStringLiteral("dao"));
}

void PgConnection::connectParams(const ServerDescriptor& d, const QString& secret, std::vector<QByteArray>& keys,
                                 std::vector<QByteArray>& values) {
    keys.clear();
    values.clear();
    auto add = [&](const char* k, const QString& v) {
        if (v.isEmpty()) return;
        keys.emplace_back(k);
        values.push_back(v.toUtf8());
    };
    const bool password = d.authentication == QLatin1String("password");
    add("host", d.host);
    add("port", QString::number(d.port));
    add("dbname", d.database);
    add("user", d.user);
    // The server's certificate checked against the authority and its
    // name against the host; encryption by TLS alone.
    add("sslmode", QStringLiteral("verify-full"));
    add("sslrootcert", d.authority);
    add("gssencmode", QStringLiteral("disable"));
    add("application_name", sessionName());
    // A link that dies is found within seconds: an idle session by its
    // keepalives (5 s, then 3 probes 2 s apart), one that sends by the
    // time its data may stay unacknowledged. How long the connection may
    // take is Connecting's.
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
        // The password goes only to the server whose TLS session it is
        // bound to: a server that asks for it in another way gets nothing.
        add("channel_binding", QStringLiteral("require"));
    } else {
        add("sslcert", d.certificate);
        add("sslkey", d.key);
    }
}

PGconn* PgConnection::connectNow(Connecting& c) {
    WaitScope wait;
    while (c.busy()) {
        switch (wait.on(c.socket(), c.events(), static_cast<int>(c.remaining()))) {
        case Waited::Abandoned: raise(jet::Annullata);
        case Waited::Ready:
        case Waited::Timeout: c.step(); break;
        }
    }
    return c.take();
}

void PgConnection::adopt(PGconn* conn) {
    if (pg_) PQfinish(pg_);
    pg_ = conn;
}

bool PgConnection::connectSession(const QString& path, bool whole) {
    const ServerDescriptor d = readServerDescriptor(path);
    // Before anything is asked of the server (the descriptor's default schema too).
    checkArchiveSchema(path, d.schema);
    path_ = QFileInfo(path).absoluteFilePath();
    schema_ = d.schema;
    quotedSchema_ = quoteName(schema_);
    const bool password = d.authentication == QLatin1String("password");
    const QString server = d.host + QLatin1Char(':') + QString::number(d.port);
    // The descriptor's files are there (libpq would say otherwise only in its words).
    for (const QString& f : password ? QStringList{d.authority} : QStringList{d.authority, d.certificate, d.key})
        if (!QFileInfo(f).isReadable()) raise(QFileInfo::exists(f) ? jet::FileNonApribile : jet::FileNonTrovato, f);
    if (!password) {
        // libpq refuses a key that others may read, and says so only in English.
        const QString loose = loosePermissions(d.key);
        if (!loose.isEmpty())
            throw vb::Errore(jet::FileNonApribile,
                             QStringLiteral("Impossibile usare la chiave privata '%1': altri utenti del computer possono leggerla "
                                            "(permessi %2). Il collegamento con il server %3 la usa solo con i permessi 0600: "
                                            "chmod 600 '%1'.")
                                 .arg(d.key, loose, server),
                             QStringLiteral("dao"));
    }
    QString secret, refusal;
    for (int attempt = 0;; ++attempt) {
        PGconn* conn = nullptr;
        Reached reached = Reached::Nothing;
        QString why;
        if (attempt == 0 && reconnecting_) {
            // A connection the event loop was making already: waited for.
            std::unique_ptr<Connecting> c = std::move(reconnecting_);
            stopReconnecting();
            conn = connectNow(*c);
            reached = c->reached();
            why = c->failure();
        } else {
            if (password) {
                secret = serverPassword(d, attempt > 0);
                // None given again after a refusal: that refusal is the answer.
                if (secret.isEmpty())
                    throw vb::Errore(jet::PasswordNonValida,
                                     !refusal.isEmpty() ? refusal
                                                        : QStringLiteral("Nessuna password per l'utente «%1» del server %2: l'accesso "
                                                                         "non è stato tentato.")
                                                              .arg(d.user, server),
                                     QStringLiteral("dao"));
                noCoreDumps();
            }
            std::vector<QByteArray> keys, values;
            connectParams(d, secret, keys, values);
            nameGiven_ = sessionName();
            // The copies made here are wiped; libpq keeps its own for as long
            // as the session lasts, and the program's password source may keep
            // it for the run (no core dump is written meanwhile).
            secret.fill(QLatin1Char('\0'));
            Connecting c(std::move(keys), std::move(values));
            conn = connectNow(c);
            reached = c.reached();
            why = c.failure();
        }
        if (conn && PQstatus(conn) == CONNECTION_OK) {
            adopt(conn);
            break;
        }
        if (conn) why = QString::fromUtf8(PQerrorMessage(conn));
        const bool usedPassword = conn && PQconnectionUsedPassword(conn);
        if (conn) PQfinish(conn);
        try {
            raiseSignInFailure(d, reached, why);
        } catch (const vb::Errore& e) {
            // The server asked for the password and refused it: asked again.
            if (e.number() != jet::PasswordNonValida || !password || !usedPassword || attempt >= 2) throw;
            refusal = e.description();
        }
    }
    return setUpLink(server, whole);
}

bool PgConnection::setUpLink(const QString& server, bool whole) {
    if (!PQsslInUse(pg_)) {
        // Whatever led there, a session without TLS is not used.
        PQfinish(pg_);
        pg_ = nullptr;
        throw vb::Errore(jet::ConnessioneNonRiuscita,
                         QStringLiteral("Il collegamento con il server della base dati '%1' non è cifrato (TLS): è stato chiuso "
                                        "senza usarlo.")
                             .arg(server),
                         QStringLiteral("dao"));
    }
    // The server's notices are not the user's.
    PQsetNoticeProcessor(pg_, [](void*, const char*) {}, nullptr);
    // Its name as the connection gave it, its settings as set now.
    setUpName_ = nameGiven_;
    setUpSettings_ = settingsChanges();
    startAnswers_.clear();
    if (whole && beginWhole()) return true;
    // The session's settings, with only pg_catalog searched while the
    // schemas are looked at: what they hold of other roles, and the version
    // of the functions; in one round trip. The process's name goes with the
    // changes its statements log.
    {
        PgResult set(simple((settingsSql() + trustQuery(officeLiteral())).constData()));
        if (PQresultStatus(set.get()) != PGRES_TUPLES_OK) {
            if (PQstatus(pg_) != CONNECTION_OK) raiseLinkLost();
            raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(set.get())).trimmed());
        }
        if (!set.isNull(0, 1)) refuseSchemas(set.text(0, 1));
        // The archive whose name differs from the descriptor's in case alone
        // is the same archive; two such are a mistake that is not guessed at.
        const QStringList named = set.isNull(0, 2) ? QStringList() : set.text(0, 2).split(QLatin1Char('\t'));
        if (named.size() > 1)
            throw vb::Errore(jet::FormatoNonRiconosciuto,
                             QStringLiteral("Nella base dati «%1» del server ci sono più schemi che differiscono dal nome indicato (%2) "
                                            "solo per maiuscole e minuscole: «%3». Non si sa quale sia l'archivio dell'ufficio: "
                                            "l'amministratore del server rinomini o rimuova quelli che non lo sono.")
                                 .arg(QString::fromUtf8(PQdb(pg_)), schema_, named.join(QStringLiteral("», «"))),
                             QStringLiteral("dao"));
        if (named.size() == 1 && named.front() != schema_) {
            schema_ = named.front();
            quotedSchema_ = quoteName(schema_);
        }
        const QString version = set.isNull(0, 0) ? QString() : set.text(0, 0);
        installFunctions(version.startsWith(QLatin1String("newZelvo ")) ? version.mid(9).toInt() : 0);
    }
    // The office's schema, then the functions' (with what the statements
    // need of the text type's): the office makes both, and none holds
    // anything of another role. "public", where anyone may be let create
    // at any time, is not searched: what the statements name there is named
    // with its schema.
    PgResult t(simple(("SET search_path = " + quotedSchema_ + ", dao; SELECT 'public.citext'::regtype::oid").toUtf8().constData()));
    if (PQresultStatus(t.get()) != PGRES_TUPLES_OK) {
        if (PQstatus(pg_) != CONNECTION_OK) raiseLinkLost();
        raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(t.get())).trimmed());
    }
    citext_ = static_cast<Oid>(QByteArray(t.value(0, 0)).toUInt());
    return false;
}

bool PgConnection::beganAs(const QString& name) const {
    return session_ == Session::Live && !setUpName_.isNull() && setUpName_ == name && setUpSettings_ == settingsChanges();
}

QByteArray PgConnection::settingsSql() const {
    QByteArray sql = "SET search_path = pg_catalog; SET lock_timeout = '2s'; SET standard_conforming_strings = on; "
                     "SET DateStyle = 'ISO, DMY'; SET extra_float_digits = 3; SET dao.sessione = '" +
                     processToken() + "'; ";
    for (const auto& [name, value] : sessionSettings()) sql += "SET " + name + " = " + value + "; ";
    return sql;
}

QByteArray PgConnection::sessionLockSql(const QByteArray& schema) const {
    return QByteArray(exclusive_ ? "SELECT pg_try_advisory_lock(" : "SELECT pg_try_advisory_lock_shared(") +
           QByteArray::number(kServerSessionLock) + ", n.oid::integer) FROM pg_namespace n WHERE n.nspname = " + schema +
           " AND to_regclass(quote_ident(" + schema + ") || '.dao_schema') IS NOT NULL";
}

bool PgConnection::beginWhole() {
    const QByteArray office = officeLiteral();
    // What the steps would stop at or mend fails its statement (a division
    // by zero), and with it all that follows: anything of another role, an
    // archive the server names otherwise or not at all, functions older than
    // the layer's, the database's lock not had, keys not prepared. The log
    // is brought about only after all of them.
    QByteArray sql = settingsSql() +
                     "SELECT t.v, 1 / (CASE WHEN t.f IS NULL AND t.n = " + office +
                     " AND (CASE WHEN t.v ~ '^newZelvo [0-9]{1,9}$' THEN substr(t.v, 10)::integer ELSE 0 END) >= " +
                     QByteArray::number(kFunctionsVersion) + " THEN 1 ELSE 0 END) FROM (" + trustQuery(office) +
                     ") AS t(v, f, n); SET search_path = " + quotedSchema_.toUtf8() + ", dao; SELECT 'public.citext'::regtype::oid; " +
                     "SELECT 1 / (CASE WHEN count(*) = 1 AND bool_and(x.l) THEN 1 ELSE 0 END) FROM (" + sessionLockSql(office) + ") AS x(l); ";
    sql += readOnly_ ? QByteArray("SET default_transaction_read_only = on; ")
                     : "SELECT 1 / (CASE WHEN (" + keysPreparedSql(office) + ") THEN 1 ELSE 0 END); ";
    sql += registrySql(office) + "; " + modelsSql() + "; " + attributesSql() + "; " + relationsSql(office);
    // The program's questions last (one that fails leaves the steps to begin
    // the session, which do not ask them).
    const QStringList questions = sessionQuestions();
    for (const QString& q : questions) sql += "; " + q.toUtf8();
    std::vector<PgResult> r = exchangeAll(sql);
    // The settings (the layer's, then the program's), the trust, the search
    // path, then the rest.
    const size_t settings = static_cast<size_t>(sessionSettings().size());
    const size_t kCitext = 8 + settings, kRegistry = 11 + settings, kModels = 12 + settings;
    if (r.size() != kModels + 3 + static_cast<size_t>(questions.size()) || PQstatus(pg_) != CONNECTION_OK) return false;
    for (const PgResult& x : r) {
        const ExecStatusType st = PQresultStatus(x.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) return false;
    }
    citext_ = static_cast<Oid>(QByteArray(r[kCitext].value(0, 0)).toUInt());
    takeRegistry(r[kRegistry]);
    takeModels(r[kModels]);
    takeAttributes(r[kModels + 1]);
    takeRelations(r[kModels + 2], true);
    for (qsizetype i = 0; i < questions.size(); ++i)
        startAnswers_.insert(questions[i], firstValue(r[kModels + 3 + static_cast<size_t>(i)]));
    return true;
}

QByteArray PgConnection::officeLiteral() const {
    const QByteArray name = schema_.toUtf8();
    char* quoted = PQescapeLiteral(pg_, name.constData(), static_cast<size_t>(name.size()));
    const QByteArray out = quoted ? QByteArray(quoted) : QByteArray("''");
    if (quoted) PQfreemem(quoted);
    return out;
}

void PgConnection::refuseSchemas(const QString& found) {
    const QStringList f = found.split(QLatin1Char('\t'));
    const QString kind = f.value(0), schema = sqlName(f.value(1)), role = f.value(2), object = f.value(3);
    const QString me = sqlName(QString::fromUtf8(PQuser(pg_)));
    const QString where = QStringLiteral("lo schema «%1» della base dati «%2»").arg(f.value(1), QString::fromUtf8(PQdb(pg_)));
    QString text;
    if (kind == QLatin1String("dbowner")) {
        // The schema is the database owner's, and the database another role's.
        text = QStringLiteral("Il server non è pronto per newZelvo: %1 appartiene al proprietario della base dati, il ruolo «%2», non a "
                              "«%3» con cui accede la postazione. L'amministratore del server dia la base dati al ruolo dell'ufficio: "
                              "ALTER DATABASE %4 OWNER TO %3;")
                   .arg(where, role, me, sqlName(QString::fromUtf8(PQdb(pg_))));
    } else if (kind == QLatin1String("owner")) {
        text = QStringLiteral("Il server non è pronto per newZelvo: %1 appartiene al ruolo «%2», non a «%3» con cui accede la postazione. ")
                   .arg(where, role, me);
        text += f.value(1) == QLatin1String("dao")
                    ? QStringLiteral("L'amministratore del server lo rimuova (DROP SCHEMA dao CASCADE): newZelvo lo crea da sé quando manca.")
                    : QStringLiteral("L'amministratore del server lo assegni al ruolo dell'ufficio: ALTER SCHEMA %1 OWNER TO %2;").arg(schema, me);
    } else if (kind == QLatin1String("create")) {
        text = QStringLiteral("Il server non è pronto per newZelvo: nel%1 può creare oggetti anche %2. L'amministratore del server tolga "
                              "quel permesso: REVOKE CREATE ON SCHEMA %3 FROM %4;")
                   .arg(where, role == QLatin1String("PUBLIC") ? QStringLiteral("qualsiasi ruolo (PUBLIC)") : QStringLiteral("il ruolo «") + role + QStringLiteral("»"), schema, role);
    } else {
        text = QStringLiteral("Il server non è pronto per newZelvo: nel%1 l'oggetto %2 appartiene al ruolo «%3». L'amministratore del "
                              "server lo rimuova: DROP %2;")
                   .arg(where, object, role);
    }
    throw vb::Errore(jet::Autorizzazioni, text, QStringLiteral("dao"));
}

void PgConnection::installFunctions(int version) {
    if (version >= kFunctionsVersion) return;
    command("BEGIN");
    try {
        // One maker at a time per database, keyed by the functions' schema
        // (0 before it is made): a workstation of the office that makes them
        // is waited for, a session of another role that holds the key is named.
        const QByteArray key = "2053474424, coalesce((SELECT n.oid FROM pg_namespace n WHERE n.nspname = 'dao'), 0)::integer";
        PgResult got = command("SELECT pg_try_advisory_xact_lock(" + key + ")");
        if (got.rows() != 1 || qstrcmp(got.value(0, 0), "t") != 0) {
            const QString roles = otherRolesHolding("l.locktype = 'advisory' AND l.objsubid = 2 AND l.classid = 2053474424");
            if (!roles.isEmpty())
                refuseOtherRoles(jet::FileInUso,
                                 QStringLiteral("Le funzioni di newZelvo nella base dati «%1» non possono essere preparate: le tiene bloccate")
                                     .arg(QString::fromUtf8(PQdb(pg_))),
                                 roles);
            command("SET LOCAL lock_timeout = '30s'");
            command("SELECT pg_advisory_xact_lock(" + key + ")");
        }
        // Again, now that no other session of the role is making them.
        PgResult there = command("SELECT obj_description(n.oid, 'pg_namespace') FROM pg_namespace n WHERE n.nspname = 'dao'");
        const QString now = there.rows() == 1 && !there.isNull(0, 0) ? there.text(0, 0) : QString();
        if (!(now.startsWith(QLatin1String("newZelvo ")) && now.mid(9).toInt() >= kFunctionsVersion)) {
            // Made only when absent: one that is there was looked at already.
            if (there.rows() == 0) command("CREATE SCHEMA dao");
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
        // A schema "dao" that another role made meanwhile is said as such.
        if (PQstatus(pg_) == CONNECTION_OK) {
            PgResult again(exchange(trustQuery(officeLiteral()).constData()));
            if (PQresultStatus(again.get()) == PGRES_TUPLES_OK && !again.isNull(0, 1)) refuseSchemas(again.text(0, 1));
        }
        throw;
    }
}

PgConnection::PgConnection() : Connection(EngineKind::Server) { connections().insert(this); }

PgConnection::~PgConnection() {
    connections().remove(this);
    stopWatchingAsked();
    stopReconnecting();
    reconnecting_.reset();
    if (pg_) PQfinish(pg_);
}

SqliteConnection& PgConnection::evaluator() {
    if (!evaluator_) evaluator_ = SqliteConnection::memory();
    return *evaluator_;
}

// ---- statements -----------------------------------------------------------

namespace {
long long roundTrips = 0;

// One exchange with the server; with ZELVO_PG_GIRI set, what it carries is
// written to the error output (to see where an action's round trips go).
void trip(const QByteArray& what) {
    ++roundTrips;
    static const bool shown = qEnvironmentVariableIsSet("ZELVO_PG_GIRI");
    if (shown) std::fprintf(stderr, "dao trip %lld: %s\n", roundTrips, what.left(300).simplified().constData());
}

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

// What this process knows of the changes to the tables of each server
// database (by the descriptor's path): a version per table (physical
// name), raised by every write this process makes to it and by every commit
// to it of another process that the server's log shows; "all" raised when
// anything may have changed (a statement whose target is not known, the
// first look at the log, a log whose part not yet seen was dropped).
// Versions come from one counter, so that a row's stamp (the larger of its
// table's and "all") can never come back. The log is looked at with the
// first statement of each action of the user (the program's events between
// two waits for the next one) that sends anything, and at least once a
// second: the snapshot of the last look tells what it saw.
struct Versions {
    QHash<QString, quint64> tables;
    quint64 all = 1;
    QByteArray snapshot;  // "" before the first look
    quint64 action = 0;
    QElapsedTimer looked;
};
quint64 lastVersion = 1;
QHash<QString, Versions>& versionsByPath() {
    static auto* v = new QHash<QString, Versions>;
    return *v;
}
constexpr qint64 kLookMs = 1000;

// The user's actions: one more whenever the program's event loop goes to
// wait for the next event, unless a statement is what it waits for.
quint64 actions = 1;
quint64 currentAction() {
    static bool watching = false;
    if (!watching && QCoreApplication::instance()) {
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())) {
            watching = true;
            QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] {
                if (!serverWaiting()) ++actions;
            });
        }
    }
    return actions;
}

// The largest result kept, and all of a connection's together.
constexpr size_t kLargestKept = 8u << 20;
constexpr size_t kAllKept = 64u << 20;
}  // namespace

quint64 PgConnection::schemas() { return serverSchemas; }

bool PgConnection::reference(const QString& name) { return references().names.contains(physical(name)); }

quint64 PgConnection::stampOf(const QString& physicalTable) const {
    const Versions& v = versionsByPath()[path_];
    return std::max(v.all, v.tables.value(physicalTable, 0));
}

void PgConnection::changedTable(const QString* physicalTable) {
    Versions& v = versionsByPath()[path_];
    if (physicalTable) v.tables[*physicalTable] = ++lastVersion;
    else v.all = ++lastVersion;
}

void PgConnection::wrote(const QString* table) {
    // Every write, to any table: what this process kept of it goes, now and
    // again at the end of the transaction (other connections may have read
    // meanwhile what it had not committed yet).
    const QString p = table ? physical(*table) : QString();
    changedTable(table ? &p : nullptr);
    if (inTransaction()) {
        if (table) writtenInTransaction_.insert(p);
        else wroteAnyInTransaction_ = true;
    }
    References& r = references();
    if (table && !r.names.contains(p)) return;
    ++r.writes;
    if (inTransaction()) referenceWritten_ = true;
}

void PgConnection::transactionEnded() {
    readAhead_ = false;
    for (const QString& t : std::exchange(writtenInTransaction_, {})) changedTable(&t);
    if (std::exchange(wroteAnyInTransaction_, false)) changedTable(nullptr);
}

bool PgConnection::lookDue() const {
    if (!logging_) return false;
    const Versions& v = versionsByPath()[path_];
    return v.snapshot.isEmpty() || v.action != currentAction() || !v.looked.isValid() || v.looked.elapsed() >= kLookMs;
}

PgConnection::Call PgConnection::lookCall() const {
    const QByteArray& snapshot = versionsByPath()[path_].snapshot;
    const QByteArray s = quotedSchema_.toUtf8();
    // The tables written by the transactions that the last look's snapshot
    // did not see and this one does, other processes' (by the log's index
    // of ids); whether rows it did not see were dropped since.
    Call c;
    c.read = true;
    c.sql = "SELECT pg_current_snapshot()::text, coalesce(coalesce((SELECT max(p.fino) FROM " + s +
            ".dao_potatura p), 0) >= pg_snapshot_xmin($1::text::pg_snapshot)::text::bigint, true), "
            "(SELECT string_agg(DISTINCT m.tabella, chr(9)) FROM " + s +
            ".dao_modifiche m WHERE m.xid >= pg_snapshot_xmin($1::text::pg_snapshot)::text::bigint "
            "AND NOT pg_visible_in_snapshot(m.xid::text::xid8, $1::text::pg_snapshot) AND m.sessione IS DISTINCT FROM $2)";
    c.params = {snapshot.isEmpty() ? vb::Variant::null() : vb::Variant(QString::fromLatin1(snapshot)),
                vb::Variant(QString::fromLatin1(processToken()))};
    return c;
}

void PgConnection::lookedAtOpen(const QByteArray& snapshot) {
    Versions& v = versionsByPath()[path_];
    if (!v.snapshot.isEmpty()) return;  // what another session of the process saw goes on
    v.snapshot = snapshot;
    v.action = currentAction();
    v.looked.start();
}

void PgConnection::askAgain() {
    // The next statement looks at the log.
    versionsByPath()[path_].looked.invalidate();
}

void PgConnection::takeLook(const PgResult& r) {
    Versions& v = versionsByPath()[path_];
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || r.rows() != 1 || r.isNull(0, 0)) {
        // Not seen: looked at again with the next statement, from the last
        // snapshot seen.
        v.looked.invalidate();
        return;
    }
    // The first look of the process at the database: nothing kept here
    // depends on what it saw before (everything kept was read after a look).
    bool changed = false;
    if (v.snapshot.isEmpty()) {
    } else if (qstrcmp(r.value(0, 1), "t") == 0) {
        changedTable(nullptr);
        changed = true;
    } else if (!r.isNull(0, 2)) {
        // Names of the schema's tables: only the office's sessions write its log.
        for (const QString& t : r.text(0, 2).split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
            changedTable(&t);
            changed = true;
        }
    }
    // Recordsets' rows of those tables are read again when visited.
    if (changed) Connection::changed();
    v.snapshot = QByteArray(r.value(0, 0));
    v.action = currentAction();
    v.looked.start();
}

const PgConnection::Reading& PgConnection::reading(const QString& source, const QByteArray& sql) {
    if (readingsGeneration_ != schemas()) {
        readings_.clear();
        readingsGeneration_ = schemas();
    }
    auto it = readings_.constFind(sql);
    if (it != readings_.constEnd()) return it.value();
    // The tables a statement names (every name that is one of the schema's
    // tables): its result holds while none of them changes, when each
    // logs its changes (or is a reference table); never one that gives
    // another result by itself or reads the server's own catalogue.
    Reading rd;
    const References& r = references();
    bool logs = true;
    for (const Token& t : tokenize(source)) {
        if (t.type != Token::Word && t.type != Token::Name) continue;
        const QString p = physical(t.text);
        const bool ref = r.names.contains(p);
        if (!ref && !tableByPhysical(p)) continue;
        if (std::find(rd.tables.begin(), rd.tables.end(), p) != rd.tables.end()) continue;
        rd.tables.push_back(p);
        if (!ref) {
            rd.reference = false;
            if (!logged(p)) logs = false;
        }
    }
    const QByteArray lower = sql.toLower();
    rd.keep = !rd.tables.empty() && logs && !variesBySelf(sql) && !lower.contains("information_schema") &&
              !lower.contains(("\"" + schema_.toLower() + "\".").toUtf8());
    // A query of one table whose whole condition is false ("WHERE 1 = 0",
    // the way to open a table to add rows to) reads no row, whatever the
    // table holds: only its columns, which change with the schema alone.
    static const QRegularExpression reNone(QStringLiteral("^select [^()]* from \"[^\"]+\" where (1 = 0|0 = 1|false)( order by [^()]*)?$"));
    rd.none = rd.tables.size() == 1 && rd.keep && reNone.match(QString::fromUtf8(lower.simplified())).hasMatch();
    if (readings_.size() > 4000) readings_.clear();
    return readings_.insert(sql, rd).value();
}

bool PgConnection::keepable(const QString& source, const QByteArray& sql) {
    const Reading& rd = reading(source, sql);
    return rd.keep && rd.reference;
}

bool PgConnection::variesBySelf(const QByteArray& sql) {
    const QByteArray lower = sql.toLower();
    for (const char* w : {"now", "random", "current_", "clock_", "timeofday", "nextval", "currval", "setval", "pg_", "txid"})
        if (lower.contains(w)) return true;
    return false;
}

std::shared_ptr<PgResult> PgConnection::query(const QByteArray& sql, const Params& params, const ErrorContext& ctx, const QString& source) {
    const References& refs = references();
    if (readsWrites_ != refs.writes) {
        reads_.clear();
        readsBytes_ = 0;
        readsWrites_ = refs.writes;
        dropReadInTransaction();
    }
    // A result is given again while nothing it was read from has changed:
    // a reference table's at any time (nobody writes them while the program
    // works), others' outside a transaction begun on the server (inside
    // one, what it reads of them is read every time).
    const Reading* rd = source.isEmpty() ? nullptr : &reading(source, sql);
    const bool keep = rd && rd->keep && (rd->none || (rd->reference ? !referenceWritten_ : !begunOnServer()));
    auto stampsOf = [&] {
        std::vector<quint64> stamps;
        if (!rd->none)
            for (const QString& t : rd->tables) stamps.push_back(stampOf(t));
        return stamps;
    };
    QByteArray key;
    if (keep) {
        key = keptKey(sql, params);
        // Known without asking: what reads no row, what reads reference
        // tables alone, the rest while the last look at the server's log of
        // changes holds.
        if (rd->none || rd->reference || !lookDue()) {
            auto it = reads_.constFind(key);
            if (it != reads_.constEnd()) {
                if (it->stamps == stampsOf()) return it->result;
                readsBytes_ -= it->bytes;
                reads_.erase(it);
            }
        }
    }
    // Read together ahead of it inside the transaction.
    if (!keep && rd && !readInTransaction_.isEmpty() && begunOnServer()) {
        if (readInTransactionAction_ != currentAction()) dropReadInTransaction();
        auto it = readInTransaction_.constFind(keptKey(sql, params));
        if (it != readInTransaction_.constEnd() && it->stamps == stampsOf()) return it->result;
    }
    // A plain read may go ahead of the transaction's BEGIN; one that may
    // act by itself (a lock, a sequence) goes inside it. A look at the log
    // goes ahead of it when due.
    auto r = std::make_shared<PgResult>(exec(sql, params, nullptr, inTransaction(), ctx, !variesBySelf(sql)));
    // Kept with the stamps as the look before it left them.
    if (keep && readsWrites_ == refs.writes && (rd->none || rd->reference || !begunOnServer())) keepResult(key, r, stampsOf());
    return r;
}

void PgConnection::readTogether(DatabaseCore& db, const std::vector<std::pair<QString, Params>>& queries) {
    // What query() would keep, read where it would read it: ahead of a
    // transaction that has sent nothing yet; inside one begun, for the
    // opens that follow (rows held back go first, as with any statement).
    const bool inside = begunOnServer();
    if (!inside && !deferred_.empty()) return;
    const References& refs = references();
    if (readsWrites_ != refs.writes) {
        reads_.clear();
        readsBytes_ = 0;
        readsWrites_ = refs.writes;
        dropReadInTransaction();
    }
    if (inside && readInTransactionAction_ != currentAction()) dropReadInTransaction();
    // With a look at the log due, it goes first and everything is read
    // (inside a transaction begun there is no look).
    const bool due = !inside && lookDue();
    std::vector<Call> calls;
    std::vector<std::pair<QByteArray, std::vector<QString>>> keys;
    std::vector<bool> referenceAt;
    QSet<QByteArray> asked;
    for (const auto& [source, params] : queries) {
        std::shared_ptr<QueryPlan> plan;
        try {
            plan = planFor(db, source);
        } catch (const vb::Errore&) {
            continue;  // its open raises it
        }
        if (plan->paramCount != params.size()) continue;
        const Reading& rd = reading(plan->source, plan->plainSql);
        if (rd.none) {
            // A query that reads no row, the way to open a table to add rows
            // to: its columns, for a snapshot and for a row set that adds.
            for (const QByteArray& sql : {plan->plainSql, plan->rowidSql}) {
                if (sql.isEmpty() || !reading(plan->source, sql).none) continue;
                QByteArray key = keptKey(sql, params);
                if (asked.contains(key) || reads_.contains(key)) continue;
                asked.insert(key);
                calls.push_back(Call{sql, params, {}, true});
                keys.emplace_back(std::move(key), std::vector<QString>{});
                referenceAt.push_back(true);
            }
            continue;
        }
        if (!rd.keep || (rd.reference && referenceWritten_) || variesBySelf(plan->plainSql)) continue;
        QByteArray key = keptKey(plan->plainSql, params);
        if (asked.contains(key)) continue;
        auto stampsOf = [&] {
            std::vector<quint64> stamps;
            for (const QString& t : rd.tables) stamps.push_back(stampOf(t));
            return stamps;
        };
        const QHash<QByteArray, Kept>& held = inside && !rd.reference ? readInTransaction_ : reads_;
        if (auto it = held.constFind(key); !due && it != held.constEnd() && it->stamps == stampsOf()) continue;
        asked.insert(key);
        calls.push_back(Call{plan->plainSql, params, {}, true});
        keys.emplace_back(std::move(key), rd.tables);
        referenceAt.push_back(rd.reference);
    }
    if (calls.empty()) return;
    std::vector<PgResult> results;
    // Inside the transaction each read under its savepoint: one that fails
    // undoes nothing, and those after it are left to their opens.
    execBatch(calls, inside, inside, results);
    for (size_t i = 0; i < calls.size() && i < results.size(); ++i) {
        if (PQresultStatus(results[i].get()) != PGRES_TUPLES_OK || readsWrites_ != refs.writes) continue;
        std::vector<quint64> stamps;
        for (const QString& t : keys[i].second) stamps.push_back(stampOf(t));
        auto r = std::make_shared<PgResult>(std::move(results[i]));
        if (inside && !referenceAt[i]) {
            readInTransactionAction_ = currentAction();
            readInTransaction_.insert(keys[i].first, Kept{std::move(r), std::move(stamps), 0});
        } else {
            keepResult(keys[i].first, r, std::move(stamps));
        }
    }
}

QByteArray PgConnection::keptKey(const QByteArray& sql, const Params& params) {
    QByteArray key = sql;
    for (const vb::Variant& v : params) {
        const Bound b = boundOf(v, Kind::Unknown);
        key += '\0';
        key += b.null ? 'n' : b.type == 20 ? 'i' : b.type == 701 ? 'r' : 't';
        key += b.text;
    }
    return key;
}

void PgConnection::keepResult(const QByteArray& key, const std::shared_ptr<PgResult>& r, std::vector<quint64> stamps) {
    const size_t bytes = PQresultMemorySize(r->get());
    if (bytes > kLargestKept) return;
    auto old = reads_.find(key);
    if (old != reads_.end()) {
        readsBytes_ -= old->bytes;
        reads_.erase(old);
    }
    if (readsBytes_ + bytes > kAllKept) {
        reads_.clear();
        readsBytes_ = 0;
    }
    reads_.insert(key, Kept{r, std::move(stamps), bytes});
    readsBytes_ += bytes;
}

void PgConnection::noteWrittenRead(RecordsetCore& c, const std::vector<int>& idx, const std::shared_ptr<PgResult>& row) {
    const RowSet& r = *c.rows;
    const QueryPlan& plan = *c.plan;
    if (r.size() != 1 || r.deletedCount != 0 || c.editRow != 0 || plan.source.isEmpty() || plan.plainSql.isEmpty() ||
        c.sql != plan.rowidSql || row->rows() != 1 || row->columns() != r.ncols + 1)
        return;
    const QString table = physical(r.baseTable);
    const Reading& rd = reading(plan.source, c.sql);
    if (!rd.keep || rd.none || rd.tables.size() != 1 || rd.tables.front() != table || !logged(table)) return;
    // The row stays the one row the statement reads when nothing of the
    // statement names a column written, and it picks no row by order.
    QSet<QString> written;
    for (int i : idx) written.insert(physical(r.baseColumns[static_cast<size_t>(i)]));
    for (const Token& t : tokenize(plan.source)) {
        if (t.type != Token::Word && t.type != Token::Name) continue;
        const QString w = physical(t.text);
        if (written.contains(w) || w == QLatin1String("top") || w == QLatin1String("distinct") || w == QLatin1String("group") ||
            w == QLatin1String("union"))
            return;
    }
    // The plain statement's result: the same row without its key.
    PGresult* plain = PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK);
    std::vector<PGresAttDesc> atts(static_cast<size_t>(r.ncols));
    std::vector<QByteArray> names(static_cast<size_t>(r.ncols));
    for (int i = 0; i < r.ncols; ++i) {
        names[static_cast<size_t>(i)] = PQfname(row->get(), i + 1);
        PGresAttDesc& a = atts[static_cast<size_t>(i)];
        a.name = names[static_cast<size_t>(i)].data();
        a.tableid = PQftable(row->get(), i + 1);
        a.columnid = PQftablecol(row->get(), i + 1);
        a.format = PQfformat(row->get(), i + 1);
        a.typid = PQftype(row->get(), i + 1);
        a.typlen = PQfsize(row->get(), i + 1);
        a.atttypmod = PQfmod(row->get(), i + 1);
    }
    bool made = plain && PQsetResultAttrs(plain, r.ncols, atts.data());
    for (int i = 0; made && i < r.ncols; ++i)
        made = row->isNull(0, i + 1) ? PQsetvalue(plain, 0, i, nullptr, -1)
                                     : PQsetvalue(plain, 0, i, const_cast<char*>(row->value(0, i + 1)), row->length(0, i + 1));
    if (!made) {
        if (plain) PQclear(plain);
        return;
    }
    WrittenRead w{table, keptKey(c.sql, c.params), keptKey(plan.plainSql, c.params), row, std::make_shared<PgResult>(plain),
                  stampOf(table), 0};
    if (inTransaction()) writtenReads_.push_back(std::move(w));
    else if (readsWrites_ == references().writes) keepWrittenRead(w);
}

void PgConnection::keepWrittenRead(const WrittenRead& w) {
    if (readsWrites_ != references().writes) return;
    keepResult(w.withRowid, w.row, {stampOf(w.table)});
    keepResult(w.plainKey, w.plain, {stampOf(w.table)});
}

void PgConnection::sendDeferred() {
    if (deferred_.empty() || !inTransaction()) return;
    std::vector<PgResult> results;
    execBatch({}, true, true, results);
}

PGresult* PgConnection::simple(const char* sql) {
    ready();
    // The conditions of the transaction's writes before what begins it.
    askRequirements();
    sendDeferred();
    if (inTransaction()) {
        xidMayBeAssigned_ = true;
        closeReads();
    }
    if (!pending_.isEmpty()) {
        // The transaction's commands not sent yet, first.
        QByteArray first;
        for (const Pending& p : std::exchange(pending_, {})) first += p.sql + "; ";
        trip(first);
        PgResult r(exchange(first.constData()));
        afterExchange();
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) return r.release();
    }
    trip(sql);
    PGresult* r = exchange(sql);
    afterExchange();
    return r;
}

PGresult* PgConnection::exchange(const char* sql) { return collect(PQsendQuery(pg_, sql) != 0); }

std::vector<PgResult> PgConnection::exchangeAll(const QByteArray& sql) {
    trip(sql);
    std::vector<PgResult> out;
    if (PQsendQuery(pg_, sql.constData())) {
        for (;;) {
            await();
            PGresult* r = PQgetResult(pg_);
            if (!r) break;
            out.emplace_back(r);
            if (PQstatus(pg_) != CONNECTION_OK) break;
        }
    }
    afterExchange();
    return out;
}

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
    WaitScope wait;
    qint64 cancelled = -1;
    while (PQisBusy(pg_)) {
        const int fd = PQsocket(pg_);
        if (fd < 0) return;
        int ms = -1;
        if (cancelled >= 0) {
            ms = static_cast<int>(kCancelAnswerMs - (wait.elapsed() - cancelled));
            if (ms <= 0) {
                // The server did not answer the cancel: the link is given up,
                // and with it whatever the session held.
                ::shutdown(fd, SHUT_RDWR);
                PQconsumeInput(pg_);
                return;
            }
        }
        switch (wait.on(fd, POLLIN, ms)) {
        case Waited::Ready:
            if (!PQconsumeInput(pg_)) return;
            break;
        case Waited::Timeout: break;
        case Waited::Abandoned:
            abandoned_ = true;
            cancelled = wait.elapsed();
            // Sent on a connection of its own, which a dead link may keep
            // waiting: not on this thread.
            if (PGcancel* c = PQgetCancel(pg_))
                std::thread([c] {
                    char why[256];
                    PQcancel(c, why, sizeof why);
                    PQfreeCancel(c);
                }).detach();
            break;
        }
    }
}

void PgConnection::raiseLinkLost() {
    if (abandoned_) raise(jet::Annullata);
    throw vb::Errore(jet::ErroreDisco, QStringLiteral("Il collegamento con il server della base dati si è interrotto."),
                     QStringLiteral("dao"));
}

PGresult* PgConnection::undo(const char* sql) {
    probe();
    // The server undid everything when the session ended.
    if (session_ != Session::Live) return PQmakeEmptyPGresult(pg_, PGRES_COMMAND_OK);
    // Going back is no command that may write: the reads' savepoint stays
    // (it may be the one gone back to).
    const bool reads = std::exchange(readSavepoint_, false);
    PGresult* r = simple(sql);
    readSavepoint_ = reads;
    return r;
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
        // Nothing is listened to: whatever came is dropped.
        while (PGnotify* n = PQnotifies(pg_)) PQfreemem(n);
    }
    return PQstatus(pg_) == CONNECTION_OK;
}

void PgConnection::closeReads() {
    if (!std::exchange(readSavepoint_, false)) return;
    pending_.append(Pending{transactionLevel, false, "RELEASE SAVEPOINT dao_r"});
}

void PgConnection::markLost() {
    readSavepoint_ = false;
    dropReadInTransaction();
    // A transaction whose reads went ahead of its start read them on this
    // session: it does not go on on another.
    session_ = begunOnServer() || readAhead_ ? Session::TransactionGone : Session::Gone;
    // What the session held: its prepared statements, the tables locked for
    // the transaction's kept values.
    preparedNames_.clear();
}

void PgConnection::probe() {
    if (session_ == Session::Live && !alive()) markLost();
}

void PgConnection::ready() {
    // A statement asked from an event handled while another waits (a timer
    // or a queued call of the wait's loop): not now.
    if (serverWaiting())
        throw vb::Errore(jet::Bloccato, QStringLiteral("La base dati in rete sta ancora rispondendo a un'altra operazione."),
                         QStringLiteral("dao"));
    abandoned_ = false;
    // The user gave up a wait of the operation under way: its statements
    // after that are given up too, until the event loop has taken it back.
    if (operationGivenUp()) raise(jet::Annullata);
    // A question of askLater on its way: its answer first.
    finishAsked();
    if (abandoned_) raise(jet::Annullata);
    if (session_ == Session::Live) {
        const PGTransactionStatusType was = PQtransactionStatus(pg_);
        if (alive()) return;
        markLost();
        // A sequence of the layer's own had begun a transaction there: what
        // it did went with the session.
        if (session_ == Session::Gone && was != PQTRANS_IDLE) raiseLinkLost();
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
    // A link the user was told is down is tried once: the event loop keeps
    // trying (askLater), and says when it is back.
    const int tries = linkDown ? 1 : 3;
    for (int attempt = 1;; ++attempt) {
        session_ = Session::Live;
        try {
            startSession(path);
            break;
        } catch (const vb::Errore& e) {
            session_ = Session::Gone;
            const bool again = e.number() == jet::ConnessioneNonRiuscita || e.number() == jet::ErroreDisco;
            if (again) tellLink(false);
            if (!again || attempt >= tries) {
                pending_ = waiting;
                throw;
            }
            WaitScope pause;
            if (pause.on(-1, 0, attempt * 500) == Waited::Abandoned) {
                pending_ = waiting;
                raise(jet::Annullata);
            }
        }
    }
    pending_ = waiting;
    sessionOpenedAgain();
}

void PgConnection::sessionOpenedAgain() {
    preparedNames_.clear();
    // What the statements lost with the old session did is not known.
    changedTable(nullptr);
    const auto handlers = reopenedHandlers();
    for (const auto& h : handlers) {
        try {
            h(path_);
        } catch (...) {
        }
    }
    tellLink(true);
    settleUnsettled();
}

// ---- questions the window thread does not wait for ------------------------

QObject* PgConnection::context() {
    if (!context_) context_ = std::make_unique<QObject>();
    return context_.get();
}

namespace {

// The "?" marks of a statement in the engine's own SQL numbered as the
// server wants them, as sessionValue does; nothing else changes.
QByteArray numberedMarks(const QString& sql) {
    QString text;
    int n = 0;
    for (const Token& t : tokenize(sql)) {
        if (t.type == Token::Param) text += QStringLiteral("$%1").arg(++n);
        else text += sql.mid(t.start, t.length);
    }
    return text.toUtf8();
}

// Whether a condition's query gave true.
bool holds(const PgResult& r) {
    return PQresultStatus(r.get()) == PGRES_TUPLES_OK && r.rows() > 0 && r.columns() > 0 && !r.isNull(0, 0) &&
           std::strcmp(r.value(0, 0), "t") == 0;
}

}  // namespace

// ---- conditions of a transaction's writes ---------------------------------

void PgConnection::requireWithBegin(const QString& sql, const Params& params, std::function<void()> refused) {
    Requirement r{numberedMarks(sql), params, std::move(refused)};
    if (inTransaction() && !begunOnServer()) {
        requirements_.push_back(std::move(r));
        return;
    }
    // Outside a transaction, or in one begun on the server already: now.
    raiseIfRefused();
    if (!holds(exec(r.sql, r.params, nullptr, inTransaction(), {}, true))) refuse(std::move(r));
}

void PgConnection::askRequirements() {
    while (requirementsWaiting()) {
        // Kept until it has been asked: a statement that fails leaves it for the next.
        const bool held = holds(exec(requirements_.front().sql, requirements_.front().params, nullptr, true, {}, true));
        Requirement r = std::move(requirements_.front());
        requirements_.erase(requirements_.begin());
        if (!held) refuse(std::move(r));
    }
}

void PgConnection::refuse(Requirement r) {
    try {
        if (!r.refused)
            throw vb::Errore(jet::ErroreMotore, QStringLiteral("La transazione non può scrivere: una sua condizione non è soddisfatta."),
                             QStringLiteral("dao"));
        r.refused();
    } catch (const vb::Errore& e) {
        if (inTransaction()) refusal_ = e;
        throw;
    } catch (...) {
        if (inTransaction())
            refusal_ = vb::Errore(jet::ErroreMotore, QStringLiteral("La transazione non può scrivere: una sua condizione non è soddisfatta."),
                                  QStringLiteral("dao"));
        throw;
    }
}

void PgConnection::askLater(const QString& sql, const Params& params, std::function<void(const vb::Variant&, const vb::Errore*)> answered) {
    Asked a;
    // The "?" marks numbered as the server wants them, as sessionValue does.
    a.sql = numberedMarks(sql);
    for (const vb::Variant& v : params) {
        const Bound b = boundOf(v, Kind::Unknown);
        a.values.push_back(b.text);
        a.nulls.push_back(b.null);
        a.types.push_back(b.binary ? 17 : b.type);
        a.formats.push_back(b.binary ? 1 : 0);
    }
    a.answered = std::move(answered);
    asked_.push_back(std::move(a));
    QTimer::singleShot(0, context(), [this] { pumpAsked(); });
}

void PgConnection::pumpAsked() {
    if (inFlight_ || asked_.empty() || reconnecting_) return;
    // Not inside a wait or a transaction: the session is the caller's then.
    if (serverWaiting() || transactionLevel > 0 || !pending_.isEmpty()) {
        QTimer::singleShot(100, context(), [this] { pumpAsked(); });
        return;
    }
    if (session_ == Session::Live && !alive()) markLost();
    if (session_ != Session::Live) {
        reconnectLater();
        return;
    }
    Asked a = std::move(asked_.front());
    asked_.pop_front();
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (size_t i = 0; i < a.values.size(); ++i) {
        values.push_back(a.nulls[i] ? nullptr : a.values[i].constData());
        lengths.push_back(static_cast<int>(a.values[i].size()));
    }
    trip(a.sql);
    if (!PQsendQueryParams(pg_, a.sql.constData(), static_cast<int>(values.size()), a.types.data(), values.data(), lengths.data(),
                           a.formats.data(), 0)) {
        markLost();
        answerAsked(a, vb::Variant::null(), linkLostError());
        QTimer::singleShot(0, context(), [this] { pumpAsked(); });
        return;
    }
    inFlight_ = std::move(a);
    inFlightSince_.start();
    askNotifier_ = new QSocketNotifier(PQsocket(pg_), QSocketNotifier::Read, context());
    QObject::connect(askNotifier_, &QSocketNotifier::activated, askNotifier_, [this] { readAsked(); });
    askTimer_ = new QTimer(context());
    askTimer_->setInterval(500);
    QObject::connect(askTimer_, &QTimer::timeout, askTimer_, [this] {
        // Unanswered for a while: the user is told the link does not answer.
        if (inFlight_ && inFlightSince_.elapsed() >= kSilentMs) tellLink(false);
    });
    askTimer_->start();
}

void PgConnection::stopWatchingAsked() {
    for (QObject* o : {static_cast<QObject*>(std::exchange(askNotifier_, nullptr)), static_cast<QObject*>(std::exchange(askTimer_, nullptr))}) {
        if (!o) continue;
        if (auto* n = qobject_cast<QSocketNotifier*>(o)) n->setEnabled(false);
        if (auto* t = qobject_cast<QTimer*>(o)) t->stop();
        o->deleteLater();
    }
}

void PgConnection::readAsked() {
    if (!inFlight_) return;
    const bool read = PQconsumeInput(pg_) != 0;
    if (read && PQstatus(pg_) == CONNECTION_OK && PQisBusy(pg_)) return;
    stopWatchingAsked();
    Asked a = std::move(*inFlight_);
    inFlight_.reset();
    PgResult first;
    if (read)
        while (PGresult* r = PQgetResult(pg_)) {
            if (!first.get()) first = PgResult(r);
            else PQclear(r);
        }
    if (PQstatus(pg_) != CONNECTION_OK) {
        markLost();
        tellLink(false);
        answerAsked(a, vb::Variant::null(), linkLostError());
    } else {
        // Nothing is listened to: whatever came besides is dropped.
        while (PGnotify* n = PQnotifies(pg_)) PQfreemem(n);
        tellLink(true);
        const ExecStatusType st = PQresultStatus(first.get());
        if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK) {
            vb::Variant value = vb::Variant::null();
            if (first.rows() > 0 && first.columns() > 0) {
                Arena arena;
                Cell c;
                loadCell(first, 0, 0, PQftype(first.get(), 0), Kind::Unknown, arena, c);
                value = variantOf(c, Kind::Unknown);
            }
            answerAsked(a, value, std::nullopt);
        } else {
            answerAsked(a, vb::Variant::null(),
                        vb::Errore(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(first.get())).trimmed(), QStringLiteral("dao")));
        }
    }
    QTimer::singleShot(0, context(), [this] { pumpAsked(); });
}

void PgConnection::finishAsked() {
    if (!inFlight_) return;
    if (askNotifier_) askNotifier_->setEnabled(false);
    await();
    readAsked();
}

void PgConnection::answerAsked(const Asked& a, const vb::Variant& value, std::optional<vb::Errore> error) {
    whenIdle(context(), false, [answered = a.answered, value, error] { answered(value, error ? &*error : nullptr); });
}

vb::Errore PgConnection::linkLostError() const {
    return vb::Errore(jet::ErroreDisco, QStringLiteral("Il collegamento con il server della base dati si è interrotto."), QStringLiteral("dao"));
}

void PgConnection::reconnectLater() {
    if (reconnecting_) return;
    try {
        const ServerDescriptor d = readServerDescriptor(path_);
        QString secret;
        if (d.authentication == QLatin1String("password")) {
            secret = serverPassword(d, false);
            if (secret.isEmpty()) raise(jet::PasswordNonValida);
            noCoreDumps();
        }
        std::vector<QByteArray> keys, values;
        connectParams(d, secret, keys, values);
        nameGiven_ = sessionName();
        secret.fill(QLatin1Char('\0'));
        reconnecting_ = std::make_unique<Connecting>(std::move(keys), std::move(values));
    } catch (const vb::Errore& e) {
        failAsked(e);
        return;
    }
    watchReconnecting();
}

void PgConnection::stopReconnecting() {
    if (connectNotifier_) {
        connectNotifier_->setEnabled(false);
        connectNotifier_->deleteLater();
        connectNotifier_ = nullptr;
    }
    if (connectTimer_) {
        connectTimer_->stop();
        connectTimer_->deleteLater();
        connectTimer_ = nullptr;
    }
}

void PgConnection::watchReconnecting() {
    stopReconnecting();
    if (!reconnecting_) return;
    if (!reconnecting_->busy()) {
        reconnected();
        return;
    }
    auto step = [this] {
        if (!reconnecting_) return;
        reconnecting_->step();
        watchReconnecting();
    };
    connectNotifier_ = new QSocketNotifier(reconnecting_->socket(),
                                           reconnecting_->events() == POLLOUT ? QSocketNotifier::Write : QSocketNotifier::Read, context());
    QObject::connect(connectNotifier_, &QSocketNotifier::activated, connectNotifier_, step);
    connectTimer_ = new QTimer(context());
    connectTimer_->setSingleShot(true);
    QObject::connect(connectTimer_, &QTimer::timeout, connectTimer_, step);
    connectTimer_->start(static_cast<int>(reconnecting_->remaining()) + 10);
}

void PgConnection::reconnected() {
    // The session is the caller's while a wait or a transaction is under way.
    if (serverWaiting() || transactionLevel > 0) {
        QTimer::singleShot(50, context(), [this] {
            if (reconnecting_ && !reconnecting_->busy()) reconnected();
        });
        return;
    }
    const std::unique_ptr<Connecting> c = std::move(reconnecting_);
    if (!c) return;
    PGconn* conn = c->take();
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        QString why = c->failure();
        if (conn) {
            why = QString::fromUtf8(PQerrorMessage(conn));
            PQfinish(conn);
        }
        if (qEnvironmentVariableIsSet("ZELVO_PG_TRACE")) qWarning("dao: reconnection failed: %s", qPrintable(why));
        try {
            raiseSignInFailure(readServerDescriptor(path_), c->reached(), why);
        } catch (const vb::Errore& e) {
            if (e.number() == jet::ConnessioneNonRiuscita) tellLink(false);
            failAsked(e);
        }
        return;
    }
    adopt(conn);
    session_ = Session::Live;
    try {
        const ServerDescriptor d = readServerDescriptor(path_);
        setUpLink(d.host + QLatin1Char(':') + QString::number(d.port));
        setUpDatabase(path_);
    } catch (const vb::Errore& e) {
        if (session_ == Session::Live) session_ = Session::Gone;
        failAsked(e);
        return;
    }
    sessionOpenedAgain();
    pumpAsked();
}

void PgConnection::failAsked(const vb::Errore& e) {
    for (Asked& a : std::exchange(asked_, {})) answerAsked(a, vb::Variant::null(), e);
}

// ---- what the program is told --------------------------------------------

void whenIdle(QObject* context, bool noTransaction, std::function<void()> f) {
    if (!QCoreApplication::instance()) return;
    QTimer::singleShot(0, context ? context : QCoreApplication::instance(), [context, noTransaction, f = std::move(f)]() mutable {
        if (serverWaiting() || (noTransaction && anyTransactionOpen())) {
            QObject* at = context ? context : QCoreApplication::instance();
            QTimer::singleShot(100, at, [context, noTransaction, f = std::move(f)]() mutable { whenIdle(context, noTransaction, std::move(f)); });
            return;
        }
        f();
    });
}

void PgConnection::tellLink(bool answering) {
    linkDown = !answering;
    if (!QCoreApplication::instance()) {
        linkToldDown = linkDown;
        return;
    }
    if (std::exchange(linkTelling, true)) return;
    // Told once the loop is free, as it is then: a link that went and came
    // back meanwhile is not told twice.
    whenIdle(nullptr, false, [] {
        linkTelling = false;
        if (linkToldDown == linkDown) return;
        linkToldDown = linkDown;
        if (auto w = serverWait()) w->link(!linkDown);
    });
}

std::vector<PgResult> PgConnection::pipeline(const std::vector<Step>& steps, bool withPending) {
    {
        QByteArray what;
        if (withPending)
            for (const Pending& p : pending_) what += p.sql + "; ";
        for (const Step& st : steps)
            if (st.kind != Step::Prepare && st.kind != Step::Sync) what += st.sql.left(160) + " | ";
        trip(what);
    }
    if (!PQenterPipelineMode(pg_)) {
        markLost();
        raiseLinkLost();
    }
    // Sent without waiting on the socket: a long pipeline whose answers fill
    // the server's side while it is still being sent would block both ends.
    PQsetnonblocking(pg_, 1);
    struct Leave {
        PGconn* c;
        ~Leave() {
            PQsetnonblocking(c, 0);
            PQexitPipelineMode(c);
        }
    } leave{pg_};
    const QList<Pending> first = withPending ? std::exchange(pending_, {}) : QList<Pending>();
    bool sent = true;
    auto flush = [&] {
        // What is queued goes out; answers that come meanwhile are taken in.
        std::optional<WaitScope> wait;
        for (;;) {
            const int f = PQflush(pg_);
            if (f == 0) return;
            if (f < 0) {
                sent = false;
                return;
            }
            if (!wait) wait.emplace();
            if (wait->on(PQsocket(pg_), POLLOUT | POLLIN) == Waited::Abandoned) {
                // Given up halfway through: the session is not used again.
                abandoned_ = true;
                ::shutdown(PQsocket(pg_), SHUT_RDWR);
                sent = false;
                return;
            }
            if (!PQconsumeInput(pg_)) {
                sent = false;
                return;
            }
        }
    };
    for (const Pending& p : first) sent = PQsendQueryParams(pg_, p.sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) && sent;
    int queued = 0;
    for (const Step& st : steps) {
        switch (st.kind) {
        case Step::Text:
            sent = PQsendQueryParams(pg_, st.sql.constData(), st.n, st.types, st.values, st.lengths, st.formats, 0) && sent;
            break;
        case Step::Prepare: sent = PQsendPrepare(pg_, st.name.constData(), st.sql.constData(), st.n, st.types) && sent; break;
        case Step::Prepared:
            sent = PQsendQueryPrepared(pg_, st.name.constData(), st.n, st.values, st.lengths, st.formats, 0) && sent;
            break;
        case Step::Sync: sent = PQpipelineSync(pg_) && sent; break;
        }
        if (++queued % 64 == 0) flush();
    }
    sent = PQpipelineSync(pg_) && sent;
    flush();
    if (!sent) {
        // Whether any of it reached the server is not known.
        markLost();
        raiseLinkLost();
    }
    PQsetnonblocking(pg_, 0);
    // Each command's results end with a null; after an error the rest up to
    // the next sync point come back aborted. The first result of each is
    // kept. A sync point ends with its own result, after the error of the
    // implicit transaction's commit when the server refused it (then a
    // null): that error is its result.
    const size_t n = static_cast<size_t>(first.size()) + steps.size();
    std::vector<PgResult> out(n + 1);
    for (size_t i = 0; i <= n; ++i) {
        PgResult& r = out[i];
        const bool sync = i == n || (i >= static_cast<size_t>(first.size()) && steps[i - static_cast<size_t>(first.size())].kind == Step::Sync);
        for (int nulls = 0; nulls < (sync ? 2 : 1);) {
            await();
            PGresult* got = PQgetResult(pg_);
            if (!got) {
                ++nulls;
                if (PQstatus(pg_) != CONNECTION_OK) break;
                continue;
            }
            const ExecStatusType st = PQresultStatus(got);
            if (!r.get() || (st == PGRES_FATAL_ERROR && PQresultStatus(r.get()) != PGRES_FATAL_ERROR)) r = PgResult(got);
            else PQclear(got);
            if (PQstatus(pg_) != CONNECTION_OK || (sync && st == PGRES_PIPELINE_SYNC)) break;
        }
    }
    afterExchange();
    if (PQstatus(pg_) != CONNECTION_OK) raiseLinkLost();
    return out;
}

PgResult PgConnection::command(const QByteArray& sql, const QList<QByteArray>& params) {
    raiseIfRefused();
    std::vector<const char*> values;
    for (const QByteArray& p : params) values.push_back(p.constData());
    ready();
    // The conditions of the transaction's writes before what begins it.
    askRequirements();
    sendDeferred();
    if (inTransaction()) {
        xidMayBeAssigned_ = true;
        closeReads();
    }
    abandoned_ = false;
    lockTimedOut_ = false;
    PgResult r;
    if (pending_.isEmpty()) {
        trip(sql);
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
        for (size_t i = 0; i + 2 < all.size(); ++i)
            if (PQresultStatus(all[i].get()) != PGRES_COMMAND_OK) {
                r = std::move(all[i]);
                break;
            }
        if (!r.get()) r = std::move(all[all.size() - 2]);
        if (PQresultStatus(all.back().get()) == PGRES_FATAL_ERROR && PQresultStatus(r.get()) != PGRES_FATAL_ERROR) r = std::move(all.back());
    }
    const ExecStatusType s = PQresultStatus(r.get());
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) {
        if (PQstatus(pg_) != CONNECTION_OK) raiseLinkLost();
        if (diag(r.get(), PG_DIAG_SQLSTATE) == QLatin1String("55P03")) fail(r.get(), {});
        raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
    }
    return r;
}

PgResult PgConnection::run(const QByteArray& sql, const Params& params, const ErrorContext& ctx, const std::vector<Kind>* kinds) {
    return exec(sql, params, kinds, inTransaction(), ctx);
}

PgResult PgConnection::exec(const QByteArray& sql, const Params& params, const std::vector<Kind>* kinds, bool guard,
                            const ErrorContext& ctx, bool read) {
    Call call;
    call.sql = sql;
    call.params = params;
    call.read = read;
    if (kinds) call.kinds = *kinds;
    std::vector<PgResult> results;
    // A read ahead of the transaction's first write goes without it.
    const bool withPending = !read || begunOnServer();
    if (execBatch({call}, guard, withPending, results) >= 0) fail(results[0].get(), ctx);
    return std::move(results[0]);
}

int PgConnection::execBatch(const std::vector<Call>& asked, bool guard, bool withPending, std::vector<PgResult>& results) {
    raiseIfRefused();
    // Before anything depends on the session (its prepared statements).
    ready();
    abandoned_ = false;
    commitRefused_ = false;
    lockTimedOut_ = false;
    results.clear();
    results.resize(asked.size());
    // As asked, for this statement asked again after a condition of the
    // transaction's writes that did not hold (see below).
    const bool guardAsked = guard, withPendingAsked = withPending, readSavepointBefore = readSavepoint_;
    // The rows held back go first, in one savepoint of their own, and the
    // statements asked only after them (with the transaction's commands
    // not sent yet, which come before them).
    std::vector<Deferred> held;
    if (inTransaction()) held = std::exchange(deferred_, {});
    const size_t nd = held.size();
    // What goes back to wait should a condition not hold.
    const std::vector<Deferred> heldBefore = nd && requirementsWaiting() ? held : std::vector<Deferred>();
    if (asked.empty() && nd == 0) return -1;
    // A look at the server's log of changes, when due, goes first outside
    // a transaction (inside one begun, nothing but the reference tables'
    // reads is kept).
    const bool look = nd == 0 && lookDue() && !(inTransaction() && (begunOnServer() || (withPending && !pending_.isEmpty())));
    std::vector<Call> joined;
    if (nd) {
        withPending = true;
        joined.reserve(nd + asked.size());
        for (Deferred& d : held) joined.push_back(std::move(d.call));
        joined.insert(joined.end(), asked.begin(), asked.end());
        results.clear();
        results.resize(joined.size());
    } else if (look) {
        joined.reserve(asked.size() + 1);
        joined.push_back(lookCall());
        joined.insert(joined.end(), asked.begin(), asked.end());
        results.clear();
        results.resize(joined.size());
    }
    const std::vector<Call>& calls = nd || look ? joined : asked;
    // Inside a transaction (begun on the server by now) each statement has a
    // savepoint before it and its release after, so that a failure goes back
    // to the savepoint and the transaction stays; outside one, each is a
    // sync point of its own, so that statements stay apart as they would one
    // by one.
    if (!(inTransaction() && (begunOnServer() || (withPending && !pending_.isEmpty())))) guard = false;
    struct Values {
        std::vector<Bound> bound;
        std::vector<const char*> values;
        std::vector<int> lengths, formats;
        std::vector<Oid> types;
        QByteArray key, name;
        bool known = false;
    };
    std::vector<Values> vs(calls.size());
    QHash<QByteArray, QByteArray> preparing;
    for (size_t c = 0; c < calls.size(); ++c) {
        const Call& call = calls[c];
        Values& v = vs[c];
        v.bound.reserve(static_cast<size_t>(call.params.size()));
        for (int i = 0; i < call.params.size(); ++i)
            v.bound.push_back(boundOf(call.params[i], static_cast<size_t>(i) < call.kinds.size() ? call.kinds[static_cast<size_t>(i)] : Kind::Unknown));
        QByteArray signature;
        for (const Bound& b : v.bound) {
            v.values.push_back(b.null ? nullptr : b.text.constData());
            v.lengths.push_back(static_cast<int>(b.text.size()));
            v.formats.push_back(b.binary ? 1 : 0);
            v.types.push_back(b.binary ? 17 : b.type);
            signature += b.binary ? 'b' : b.type == 20 ? 'i' : b.type == 701 ? 'r' : 't';
        }
        // Kept prepared per text (and per binary parameters): parsed and planned
        // once; a new statement twice in one batch is prepared once.
        v.key = signature + '|' + call.sql;
        if (auto it = preparedNames_.constFind(v.key); it != preparedNames_.constEnd()) {
            v.name = it.value();
            v.known = true;
        } else if (auto in = preparing.constFind(v.key); in != preparing.constEnd()) {
            v.name = in.value();
            v.known = true;
        } else {
            v.name = "dao_p" + QByteArray::number(nextPrepared_++);
            preparing.insert(v.key, v.name);
        }
    }
    const bool pendingGoes = withPending && !pending_.isEmpty();
    if (inTransaction() && !begunOnServer() && !pendingGoes) readAhead_ = true;
    // The conditions of the transaction's writes go with its BEGIN, right
    // after it (requireWithBegin).
    const size_t carried = pendingGoes && requirementsWaiting() ? requirements_.size() : 0;
    if (calls.size() == 1 && !guard && vs[0].known && !pendingGoes && nd == 0) {
        Values& v = vs[0];
        trip(calls[0].sql);
        results[0] = PgResult(collect(PQsendQueryPrepared(pg_, v.name.constData(), static_cast<int>(v.values.size()), v.values.data(),
                                                          v.lengths.data(), v.formats.data(), 0) != 0));
        afterExchange();
        const ExecStatusType s = PQresultStatus(results[0].get());
        return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK ? -1 : 0;
    }
    // One round trip: the transaction's commands not sent yet, then per
    // statement its savepoint or sync point, its preparation when new, the
    // statement.
    std::vector<Step> steps;
    std::vector<size_t> statementAt(calls.size()), prepareAt(calls.size(), SIZE_MAX), savepointAt(calls.size(), SIZE_MAX);
    std::vector<bool> readAt(calls.size(), false);  // under the reads' savepoint
    const size_t before = pendingGoes ? static_cast<size_t>(pending_.size()) + carried : 0;
    auto text = [&](const char* sql) {
        Step st;
        st.kind = Step::Text;
        st.sql = sql;
        steps.push_back(st);
    };
    // Held rows go in a savepoint of their own, after the reads' one ends.
    if (nd && readSavepoint_) {
        text("RELEASE SAVEPOINT dao_r");
        readSavepoint_ = false;
    }
    for (size_t c = 0; c < calls.size(); ++c) {
        Values& v = vs[c];
        const int n = static_cast<int>(v.values.size());
        const bool ofGroup = c < nd;
        const bool read = !ofGroup && guard && calls[c].read;
        if (guard && !read && readSavepoint_) {
            // What follows may write: the reads' savepoint ends here.
            text("RELEASE SAVEPOINT dao_r");
            readSavepoint_ = false;
        }
        if (ofGroup && c == 0) {
            savepointAt[c] = before + steps.size();
            text("SAVEPOINT dao_d");
        } else if (ofGroup) {
            savepointAt[c] = savepointAt[0];
        } else if (read) {
            // Reads share one savepoint, from the first of them on: going
            // back to it after a read that failed undoes nothing else.
            if (!readSavepoint_) {
                savepointAt[c] = before + steps.size();
                text("SAVEPOINT dao_r");
                readSavepoint_ = true;
            }
        } else if (guard) {
            savepointAt[c] = before + steps.size();
            text("SAVEPOINT dao_s");
        }
        if (!v.known) {
            Step st;
            st.kind = Step::Prepare;
            st.name = v.name;
            st.sql = calls[c].sql;
            st.n = n;
            st.types = v.types.data();
            prepareAt[c] = before + steps.size();
            steps.push_back(st);
        }
        Step st;
        st.kind = Step::Prepared;
        st.name = v.name;
        st.sql = calls[c].sql;
        st.n = n;
        st.values = v.values.data();
        st.lengths = v.lengths.data();
        st.formats = v.formats.data();
        statementAt[c] = before + steps.size();
        steps.push_back(st);
        if (ofGroup) {
            if (c + 1 == nd) text("RELEASE SAVEPOINT dao_d");
        } else if (read) {
            readAt[c] = true;
        } else if (guard) text("RELEASE SAVEPOINT dao_s");
        else if (c + 1 < calls.size()) {
            Step sync;
            sync.kind = Step::Sync;
            steps.push_back(sync);
        }
    }
    // The transaction's id, once a statement has given it one: what a
    // commit whose answer never came is settled by.
    // Plain reads give it none: asked once anything may have.
    bool writes = nd > 0 || xidMayBeAssigned_;
    for (size_t c = nd; c < calls.size() && !writes; ++c) writes = !calls[c].read;
    const bool askXid = (guard || nd > 0) && xid_.isEmpty() && writes;
    const size_t xidAt = before + steps.size();
    if (askXid) text("SELECT pg_current_xact_id_if_assigned()::text");
    // The conditions: each made to fail its statement when it does not give
    // true (by a function the planner cannot compute ahead), so that nothing
    // after it runs. The transaction's commands go as steps of their own
    // then, the conditions after its BEGIN.
    QList<Pending> sentPending;
    std::vector<QByteArray> conditions;
    std::vector<std::vector<Bound>> conditionBound(carried);
    std::vector<std::vector<const char*>> conditionValues(carried);
    std::vector<std::vector<int>> conditionLengths(carried), conditionFormats(carried);
    std::vector<std::vector<Oid>> conditionTypes(carried);
    if (carried) {
        sentPending = std::exchange(pending_, {});
        std::vector<Step> first;
        for (qsizetype p = 0; p < sentPending.size(); ++p) {
            Step st;
            st.kind = Step::Text;
            st.sql = sentPending[p].sql;
            first.push_back(st);
            if (p > 0) continue;
            for (size_t k = 0; k < carried; ++k) {
                const Requirement& r = requirements_[k];
                conditions.push_back("SELECT CASE WHEN (" + r.sql + ") IS TRUE THEN NULL ELSE dao.dao_fail(0) END");
                for (const vb::Variant& v : r.params) {
                    const Bound b = boundOf(v, Kind::Unknown);
                    conditionBound[k].push_back(b);
                }
                for (const Bound& b : conditionBound[k]) {
                    conditionValues[k].push_back(b.null ? nullptr : b.text.constData());
                    conditionLengths[k].push_back(static_cast<int>(b.text.size()));
                    conditionFormats[k].push_back(b.binary ? 1 : 0);
                    conditionTypes[k].push_back(b.binary ? 17 : b.type);
                }
                Step c;
                c.kind = Step::Text;
                c.sql = conditions.back();
                c.n = static_cast<int>(conditionValues[k].size());
                c.values = conditionValues[k].data();
                c.lengths = conditionLengths[k].data();
                c.formats = conditionFormats[k].data();
                c.types = conditionTypes[k].data();
                first.push_back(c);
            }
        }
        steps.insert(steps.begin(), first.begin(), first.end());
    }
    std::vector<PgResult> all = pipeline(steps, withPending && !carried);
    if (carried) {
        for (size_t k = 0; k < carried; ++k) {
            if (PQresultStatus(all[1 + k].get()) != PGRES_FATAL_ERROR) continue;
            // A wait given up stays given up: the statement fails below.
            if (abandoned_) break;
            // Nothing of the transaction ran: the server forgets its start,
            // and the transaction is here as it was before this statement
            // (its commands and rows waiting), without that condition.
            trip("ROLLBACK");
            PgResult back(exchange("ROLLBACK"));
            pending_ = sentPending;
            deferred_ = heldBefore;
            readSavepoint_ = readSavepointBefore;
            afterExchange();
            if (PQstatus(pg_) != CONNECTION_OK) raiseLinkLost();
            Requirement r = std::move(requirements_[k]);
            requirements_.erase(requirements_.begin() + static_cast<std::ptrdiff_t>(k));
            // Its handler raises the statement's error, or lets it go on.
            refuse(std::move(r));
            return execBatch(asked, guardAsked, withPendingAsked, results);
        }
        // Asked with the BEGIN: they hold for the whole transaction.
        if (!abandoned_) requirements_.clear();
    }
    if (askXid && xidAt < all.size()) {
        const PgResult& x = all[xidAt];
        if (PQresultStatus(x.get()) == PGRES_TUPLES_OK && x.rows() == 1 && !x.isNull(0, 0)) {
            xid_ = QByteArray(x.value(0, 0));
            xidMayBeAssigned_ = false;
        }
    }
    for (size_t c = 0; c < calls.size(); ++c)
        if (prepareAt[c] != SIZE_MAX && PQresultStatus(all[prepareAt[c]].get()) == PGRES_COMMAND_OK) preparedNames_.insert(vs[c].key, vs[c].name);
    // A command of the transaction not sent before that failed fails the first statement.
    for (size_t i = 0; i < before; ++i)
        if (PQresultStatus(all[i].get()) == PGRES_FATAL_ERROR) {
            readSavepoint_ = false;
            if (nd) {
                deferredLost_ = true;
                fail(all[i].get(), held[0].ctx);
            }
            results[0] = std::move(all[i]);
            return 0;
        }
    if (nd) {
        // A row refused: the rows held back are undone together (the
        // statements asked did not run), and the transaction can only be
        // rolled back now; the refusal is the row's.
        const size_t last = statementAt[nd - 1] + 1;
        for (size_t i = savepointAt[0]; i <= last && i < all.size(); ++i) {
            if (PQresultStatus(all[i].get()) != PGRES_FATAL_ERROR) continue;
            size_t row = 0;
            while (row + 1 < nd && statementAt[row] < i) ++row;
            deferredLost_ = true;
            readSavepoint_ = false;
            const bool gaveUp = abandoned_;
            if (i > savepointAt[0]) PQclear(undo("ROLLBACK TO SAVEPOINT dao_d; RELEASE SAVEPOINT dao_d"));
            abandoned_ = gaveUp;
            fail(all[i].get(), held[row].ctx);
        }
    }
    int failed = -1;
    for (size_t c = nd; c < calls.size(); ++c) {
        size_t bad = SIZE_MAX;
        const size_t from = guard && savepointAt[c] != SIZE_MAX ? savepointAt[c]
                                                                 : (prepareAt[c] != SIZE_MAX ? prepareAt[c] : statementAt[c]);
        for (size_t i = from; i <= statementAt[c]; ++i)
            if (PQresultStatus(all[i].get()) == PGRES_FATAL_ERROR) {
                bad = i;
                break;
            }
        if (bad == SIZE_MAX && guard && !readAt[c] && PQresultStatus(all[statementAt[c] + 1].get()) == PGRES_FATAL_ERROR)
            bad = statementAt[c] + 1;
        // Outside a transaction its sync point is its commit: refused there,
        // nothing of it was kept.
        if (bad == SIZE_MAX && !guard) {
            const size_t sync = c + 1 < calls.size() ? statementAt[c] + 1 : all.size() - 1;
            if (PQresultStatus(all[sync].get()) == PGRES_FATAL_ERROR) {
                bad = sync;
                commitRefused_ = true;
            }
        }
        if (bad != SIZE_MAX) {
            results[c] = std::move(all[bad]);
            if (failed < 0) failed = static_cast<int>(c);
            if (readAt[c]) {
                // Back to the reads' savepoint (a failed one was never made):
                // only reads ran since, and the rest did not run.
                if (bad == savepointAt[c]) {
                    readSavepoint_ = false;
                } else {
                    const bool gaveUp = abandoned_;
                    PQclear(undo("ROLLBACK TO SAVEPOINT dao_r"));
                    abandoned_ = gaveUp;
                    readSavepoint_ = true;
                }
                break;
            }
            // Inside a transaction the rest did not run: back to the failed one's savepoint.
            if (guard) {
                // The reads' savepoint, if any, ended before it.
                readSavepoint_ = false;
                if (bad > savepointAt[c]) {
                    // A statement the user gave up stays given up.
                    const bool gaveUp = abandoned_;
                    PQclear(undo("ROLLBACK TO SAVEPOINT dao_s; RELEASE SAVEPOINT dao_s"));
                    abandoned_ = gaveUp;
                }
                break;
            }
            continue;
        }
        results[c] = std::move(all[statementAt[c]]);
    }
    // A refusal at the final sync point otherwise is the last statement's.
    if (failed < 0 && calls.size() > nd && PQresultStatus(all.back().get()) == PGRES_FATAL_ERROR) {
        failed = static_cast<int>(calls.size() - 1);
        results[calls.size() - 1] = std::move(all.back());
    }
    if (look) {
        // Each statement outside a transaction on its own: the look's
        // failure is no other's.
        takeLook(results[0]);
        results.erase(results.begin());
        failed = -1;
        for (size_t c = 0; c < results.size(); ++c) {
            const ExecStatusType st = PQresultStatus(results[c].get());
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
                failed = static_cast<int>(c);
                break;
            }
        }
    }
    if (nd) {
        results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(nd));
        if (failed >= 0) failed -= static_cast<int>(nd);
    }
    return failed;
}

void PgConnection::fail(PGresult* r, const ErrorContext& ctx) {
    if (qEnvironmentVariableIsSet("ZELVO_PG_TRACE"))
        qWarning("dao server error: %s [%s]", PQresultErrorMessage(r), qPrintable(ctx.translated.isEmpty() ? ctx.sql : ctx.translated));
    const bool atCommit = std::exchange(commitRefused_, false);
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
        raiseLinkLost();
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
    if (state == QLatin1String("55P03")) {
        lockTimedOut_ = true;
        nameLockHolders();
    }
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
    if (atCommit)
        throw vb::Errore(jet::ErroreMotore,
                         QStringLiteral("Il server della base dati ha rifiutato di confermare le modifiche, che non sono state "
                                        "salvate: %1").arg(message),
                         QStringLiteral("dao"));
    raise(jet::ErroreMotore, message);
}

// ---- transactions ---------------------------------------------------------

void PgConnection::beginLevels(int level) {
    boundary();
    // Rows held back belong to the levels open now.
    if (level > transactionLevel) sendDeferred();
    // Sent with the next statement, in its round trip: a transaction that
    // sends none costs none.
    if (transactionLevel == 0) {
        xid_.clear();
        xidMayBeAssigned_ = false;
        readSavepoint_ = false;
    } else if (level > transactionLevel) {
        closeReads();
    }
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
    raiseIfRefused();
    // Ending a level ends the reads' savepoint made inside it.
    readSavepoint_ = false;
    if (session_ == Session::TransactionGone) raiseTransactionLost();
    if (level == 1) sendDeferred();
    // A transaction that began nothing on the server by now wrote nothing:
    // its conditions are not asked.
    if (level == 1) requirements_.clear();
    if (deferredLost_)
        throw vb::Errore(jet::ErroreMotore,
                         QStringLiteral("Righe rifiutate dal server: la transazione può essere solo annullata."), QStringLiteral("dao"));
    // Rows written whose table nothing else changed since.
    std::vector<WrittenRead> kept;
    if (level == 1)
        for (WrittenRead& w : std::exchange(writtenReads_, {}))
            if (stampOf(w.table) == w.stamp) kept.push_back(std::move(w));
    if (level == 1) {
        ddlInTransaction_ = false;
        dropReadInTransaction();
        // What it wrote is there for every connection now.
        if (std::exchange(referenceWritten_, false)) ++references().writes;
        transactionEnded();
        keysEnded();
        for (WrittenRead& w : kept) w.committed = stampOf(w.table);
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
    trip(sql);
    const QByteArray xid = std::exchange(xid_, {});
    const int pid = PQbackendPID(pg_);
    PgResult r(exchange(sql.constData()));
    transactionLevel = 0;
    afterExchange();
    if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) {
        // Kept unless the table changed meanwhile.
        for (const WrittenRead& w : kept)
            if (stampOf(w.table) == w.committed) keepWrittenRead(w);
        return;
    }
    // An answer that refuses the commit, or none: the server is asked.
    if (session_ == Session::Live) {
        commitRefused_ = true;
        fail(r.get(), {});
    }
    settleCommit(xid, pid);
}

void PgConnection::settleCommit(const QByteArray& xid, int pid) {
    // The transaction is over here either way: the next statement opens a
    // new session.
    session_ = Session::Gone;
    pending_.clear();
    requirements_.clear();
    transactionLevel = 0;
    // Nothing was written: nothing to keep or to lose.
    if (xid.isEmpty()) return;
    const std::optional<bool> outcome = askOutcome(xid, pid, true);
    if (!outcome) {
        Settlements& all = settlements();
        const quint64 ticket = all.next++;
        all.last = ticket;
        unsettled_.push_back(Unsettled{ticket, xid, pid});
        throw vb::Errore(jet::ErroreDisco,
                         QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio e non è ancora noto "
                                        "se sia stato eseguito: il programma lo chiederà al server appena il collegamento tornerà, "
                                        "e lo dirà."),
                         QStringLiteral("dao"));
    }
    if (*outcome) {
        // The commit returns: the user is told that it went through.
        if (auto w = serverWait()) w->settled(true);
        return;
    }
    throw vb::Errore(jet::ErroreDisco,
                     QStringLiteral("Il collegamento con la base dati si è interrotto durante il salvataggio: salvataggio "
                                    "non eseguito. I dati sono come prima del salvataggio."),
                     QStringLiteral("dao"));
}

std::optional<bool> PgConnection::askOutcome(const QByteArray& xid, int pid, bool patient) {
    QElapsedTimer t;
    t.start();
    bool ended = false;
    try {
        for (;;) {
            // Opens the session again when need be (ready), then asks.
            PgResult s = command("SELECT pg_xact_status($1::xid8)", {xid});
            const QByteArray status = s.rows() == 1 && !s.isNull(0, 0) ? QByteArray(s.value(0, 0)) : QByteArray();
            if (status == "committed") return true;
            if (status == "aborted") return false;
            if (status != "in progress") return std::nullopt;
            if (!ended && pid > 0 && (!patient || t.elapsed() > 6000)) {
                // The COMMIT has not reached the old session, which the server
                // keeps while it has not seen its link die: it never will. Ended
                // only while it still holds that very transaction.
                command("SELECT pg_terminate_backend(a.pid, 3000) FROM pg_stat_activity a WHERE a.pid = $1::integer "
                        "AND a.backend_xid::text = ($2::numeric % 4294967296)::text",
                        {QByteArray::number(pid), xid});
                ended = true;
                continue;
            }
            if (t.elapsed() > 15000) return std::nullopt;
            WaitScope pause;
            if (pause.on(-1, 0, 100) == Waited::Abandoned) return std::nullopt;
        }
    } catch (const vb::Errore& e) {
        qWarning("dao: the server could not be asked about a commit: %s", qPrintable(e.description()));
        return std::nullopt;
    }
}

void PgConnection::settleUnsettled() {
    if (settling_ || unsettled_.empty() || transactionLevel > 0) return;
    settling_ = true;
    struct Fine {
        bool& f;
        ~Fine() { f = false; }
    } fine{settling_};
    for (size_t i = 0; i < unsettled_.size();) {
        const Unsettled u = unsettled_[i];
        const std::optional<bool> outcome = askOutcome(u.xid, u.pid, false);
        if (!outcome) {
            ++i;
            continue;
        }
        unsettled_.erase(unsettled_.begin() + static_cast<std::ptrdiff_t>(i));
        settlements().outcome.insert(u.ticket, *outcome);
        whenIdle(nullptr, true, [ticket = u.ticket, committed = *outcome] {
            for (const auto& h : settlements().handlers.take(ticket)) h(committed);
            if (auto w = serverWait()) w->settled(committed);
        });
    }
}

bool PgConnection::holdsUnsettled(quint64 ticket) const {
    for (const Unsettled& u : unsettled_)
        if (u.ticket == ticket) return true;
    return false;
}

void PgConnection::rollbackLevel(int level) {
    boundary();
    readSavepoint_ = false;
    writtenReads_.clear();
    dropReadInTransaction();
    // Rows held back go with the transaction, or are sent before a
    // savepoint's rollback (the deeper level's rows undone by the server).
    if (level == 1) {
        deferred_.clear();
        deferredLost_ = false;
    } else {
        try {
            sendDeferred();
        } catch (const vb::Errore&) {
            // Refused rows were undone; the level's rollback goes on.
        }
    }
    // What a connection read meanwhile may be gone with it.
    if (level == 1) {
        if (std::exchange(referenceWritten_, false)) ++references().writes;
        transactionEnded();
        keysEnded();
        requirements_.clear();
        refusal_.reset();
    }
    if (unsentLevel(level)) {
        if (level == 1) {
            ddlInTransaction_ = false;
            // Its reads went ahead on a session now lost: the next statement opens another.
            if (session_ == Session::TransactionGone) session_ = Session::Gone;
        }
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
        if (PQstatus(pg_) != CONNECTION_OK) raiseLinkLost();
        raise(jet::ErroreMotore, QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
    }
}

void PgConnection::lostRollback(int level) {
    pending_.removeIf([level](const Pending& p) { return p.level >= level; });
    transactionLevel = level - 1;
    if (level > 1) return;
    requirements_.clear();
    refusal_.reset();
    xid_.clear();
    deferred_.clear();
    deferredLost_ = false;
    transactionEnded();
    keysEnded();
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
    relationsComplete_ = false;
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

void dao::setSessionSettings(const QList<std::pair<QString, QString>>& settings) {
    static const QRegularExpression kName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    QList<std::pair<QByteArray, QByteArray>> sql;
    for (const auto& [name, value] : settings) {
        if (!kName.match(name).hasMatch() || value.contains(QChar(0))) throw vb::Errore(vb::err::ChiamataNonValida);
        QString literal = value;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        sql.append({name.toUtf8(), "'" + literal.toUtf8() + "'"});
    }
    if (sql == detail::sessionSettings()) return;
    detail::sessionSettings() = sql;
    ++detail::settingsChanges();
}

void dao::setSessionQuestions(const QStringList& questions) { detail::sessionQuestions() = questions; }

void dao::setServerWait(std::shared_ptr<ServerWait> wait) { detail::serverWait() = std::move(wait); }

quint64 dao::unsettledCommit() { return detail::settlements().last; }

void dao::whenSettled(quint64 ticket, std::function<void(bool committed)> handler) {
    detail::Settlements& all = detail::settlements();
    if (auto it = all.outcome.constFind(ticket); it != all.outcome.constEnd()) {
        const bool committed = it.value();
        detail::whenIdle(nullptr, true, [handler = std::move(handler), committed] { handler(committed); });
        return;
    }
    all.handlers[ticket].push_back(std::move(handler));
}

std::optional<bool> dao::settleNow(quint64 ticket) {
    detail::Settlements& all = detail::settlements();
    if (auto it = all.outcome.constFind(ticket); it != all.outcome.constEnd()) return it.value();
    for (detail::PgConnection* c : detail::connections())
        if (c->holdsUnsettled(ticket)) {
            c->settleUnsettled();
            break;
        }
    if (auto it = all.outcome.constFind(ticket); it != all.outcome.constEnd()) return it.value();
    return std::nullopt;
}

void dao::setReferenceTables(const QStringList& tables) {
    detail::References& r = detail::references();
    r.names.clear();
    for (const QString& t : tables) r.names.insert(detail::PgConnection::physical(t));
    ++r.writes;
}
