// Which action applies to a field, and what a field holds: the rule and value
// look-ups of the field validation and of the dependency checks.

#include "desktop/validation/Validazione.h"

#include "core/common/Stringa.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace Validazione {

// All columns are selected because the one that matters is named by the filing's legal form and is
// looked up in the result. The single parameter is the form code.
QString sqlAzioniFormaGiuridica() {
    return QStringLiteral("SELECT * FROM Ctr_Forma_Giuridica_Registro_Imprese WHERE Coord_X = ?");
}

namespace {

// The action letter of the legal-form override table, for the rows of one
// form code, read once per run.
const QHash<std::pair<long, long>, QString>& azioniPerFormaGiuridica(const QString& x) {
    Contesto& c = contesto();
    // The cache key is the form code alone, while the column read depends on formaGiuridica, so
    // the entries hold for one legal form only. A code without rows is stored as an empty table
    // and is not queried again.
    auto trovata = c.azioniFormaGiuridica.find(x);
    if (trovata != c.azioniFormaGiuridica.end()) return *trovata;
    QHash<std::pair<long, long>, QString> azioni;
    if (c.db) {
        auto rs = c.db->openRecordset(sqlAzioniFormaGiuridica(), dao::Params{x}, dao::dbOpenSnapshot);
        // The legal-form code names a column; a code without one overrides nothing.
        const QString colonna = c.formaGiuridica.trimmed().isEmpty() ? QStringLiteral("DI") : c.formaGiuridica.trimmed();
        // Found once before the loop; a negative index makes every action empty, which callers
        // take as no override.
        const int indice = rs->fields().indexOf(colonna);
        for (; !rs->eof(); rs->moveNext()) {
            const std::pair<long, long> chiave{rs->value(QStringLiteral("Coord_Y")).toLong(), rs->value(QStringLiteral("Coord_Z")).toLong()};
            // If two rows share the same panel and field, the later one replaces the earlier.
            azioni.insert(chiave, indice < 0 ? QString() : Stringa::TrimMaiuscolo(rs->fields(indice).value()));
        }
        rs->close();
    }
    // The reference points into the hash, where a later insertion may move the entries; the caller
    // therefore copies the table at once, which is cheap because QHash shares its data.
    return *c.azioniFormaGiuridica.insert(x, azioni);
}

// Both ends are included.
bool intervallo(long z, long da, long a) { return z >= da && z <= a; }

// The fixed overrides of the action by a column of the data row (azione
// left as it is when none applies).
void azioneFissa(const Regola& r, dao::Recordset& riga, QString& azione) {
    const QString& x = r.Coord_X;
    const long y = r.Coord_Y, z = r.Coord_Z;
    // Fields 211 to 229 lie between the two ranges and are not touched. The row's own legal form
    // decides: "SP" gives "A" at field 200 and "V" at field 240, while "SR" gives "V" at 200 and
    // "M" at 240. An empty legal form keeps the action already chosen.
    if (x == QLatin1String("4") && y == 13 && (intervallo(z, 190, 210) || intervallo(z, 230, 260))) {
        const QString forma = Stringa::TrimMaiuscolo(riga.value(QStringLiteral("codiceFormaGiuridica")));
        if (forma.isEmpty()) return;
        if (intervallo(z, 190, 210)) {
            const bool azioni = forma == QLatin1String("SO") || forma == QLatin1String("AA") ||
                                forma == QLatin1String("SP") || forma == QLatin1String("AU");
            azione = azioni ? QStringLiteral("A") : QStringLiteral("V");
            return;
        }
        const bool quote = forma == QLatin1String("SR") || forma == QLatin1String("SU") || forma == QLatin1String("SL") ||
                           forma == QLatin1String("RR") || forma == QLatin1String("RS");
        azione = quote ? QStringLiteral("M") : QStringLiteral("V");
        return;
    }
    // Panel 3 takes a whole range, panels 4 and 6 only the listed fields. A Null personaGiuridica
    // counts as false, so the action stays as it was.
    if (x == QLatin1String("S") && ((y == 3 && intervallo(z, 121, 159)) || (y == 4 && (z == 130 || z == 140 || z == 150)) ||
                                    (y == 6 && (z == 130 || z == 150)))) {
        const vb::Variant giuridica = riga.value(QStringLiteral("personaGiuridica"));
        if (!giuridica.isNull() && giuridica.toBool()) azione = QStringLiteral("V");
        return;
    }
    // The two field groups mirror each other: a natural person gets "V" at 250 and keeps the
    // action below 111, and anyone else the reverse. Null counts as not a natural person, so field
    // 100 then gets "V". Fields 111 to 249 are left alone.
    if (x == QLatin1String("P") && (y == 21 || y == 32) && (z == 250 || z < 111)) {
        const vb::Variant fisica = riga.value(QStringLiteral("personafisica"));
        const bool persona = !fisica.isNull() && fisica.toBool();
        if ((z == 250 && persona) || (z < 111 && !persona)) azione = QStringLiteral("V");
    }
}

}  // namespace

// Returns the override for one coordinate, or an empty text when there is none. The table of the
// last form code is kept in the context, since consecutive calls for the same code then need no
// hash look-up by code.
QString ControlloPerFormaGiuridica(const QString& x, long y, long z, bool mostraMessaggi) {
    try {
        Contesto& c = contesto();
        // The same text (most codes are one shared copy) or an equal one.
        const bool stesso = c.ultimeAzioniLette && ((x.constData() == c.ultimoCodiceAzioni.constData() &&
                                                     x.size() == c.ultimoCodiceAzioni.size()) ||
                                                    x == c.ultimoCodiceAzioni);
        if (!stesso) {
            // Code and flag are updated only after the table has been read, so if the read throws,
            // the previous code and its table still belong together.
            c.ultimeAzioni = azioniPerFormaGiuridica(x);
            c.ultimoCodiceAzioni = x;
            c.ultimeAzioniLette = true;
        }
        return c.ultimeAzioni.isEmpty() ? QString() : c.ultimeAzioni.value({y, z});
    } catch (const vb::Errore& e) {
        // 3265 means that a named item is not in the collection; it counts as no override and is
        // not reported.
        if (e.number() != 3265) mostraErrore(QStringLiteral("ControlloPerFormaGiuridica"), e, mostraMessaggi);
        return QString();
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("ControlloPerFormaGiuridica"), e, mostraMessaggi);
        return QString();
    }
}

// Precedence runs from weakest to strongest: the rule's own action, the legal-form table, then the
// fixed overrides. With no table entry and a rule action of "A", S/3/130 on a row whose
// personaGiuridica is true ends as "V".
QString LeggiAzioneControllo(const Regola& regola, dao::Recordset& riga, bool mostraMessaggi) {
    try {
        QString azione = ControlloPerFormaGiuridica(regola.Coord_X, regola.Coord_Y, regola.Coord_Z, mostraMessaggi);
        if (azione.isEmpty()) azione = regola.AzioneControllo;
        azioneFissa(regola, riga, azione);
        return azione;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("LeggiAzioneControllo"), e, mostraMessaggi);
        // Sets a failure apart from an empty action, which is a valid result.
        return QStringLiteral("?");
    }
}

// Returns the field as the text the checks compare, and its type through tipo. If the column is
// not found, tipo keeps the caller's value.
QString LeggiValoreCampo(const Regola& regola, dao::Recordset& riga, bool mostraMessaggi, int& tipo) {
    QString valore;
    try {
        dao::Field& campo = campoInRiga(riga, regola.NomeCampo);
        tipo = campo.type();
        const vb::Variant v = valoreInRiga(riga, campo, regola.NomeCampo);
        // A Null boolean reads as "boolFalse", so a boolean field does not come back empty.
        if (tipo == dao::dbBoolean)
            valore = !v.isNull() && v.toBool() ? QStringLiteral("boolTrue") : QStringLiteral("boolFalse");
        else
            valore = v.toText();
        // Values that count as not filled in on form S: "QU" at 3/40, and a numeric zero at the
        // three fields of panel 86, where "0" becomes empty and "12" stays.
        if (regola.Coord_X == QLatin1String("S")) {
            if (regola.Coord_Y == 3 && regola.Coord_Z == 40 && valore == QLatin1String("QU")) valore.clear();
            if (regola.Coord_Y == 86 && (regola.Coord_Z == 80 || regola.Coord_Z == 90 || regola.Coord_Z == 130) &&
                vb::isNumeric(vb::Variant(valore)) && !valore.trimmed().isEmpty() && vb::val(valore) == 0)
                valore.clear();
        }
        // Formatted from the variant rather than from its text; a value isDate rejects, such as
        // Null, keeps the text read above.
        if (tipo == dao::dbDate && vb::isDate(v)) valore = vb::format(v, QStringLiteral("dd/mm/yyyy"));
        return valore;
    } catch (const std::exception& e) {
        // Logged whatever mostraMessaggi says. valore holds what had been read before the failure,
        // possibly nothing.
        ScriviLogErrori(QStringLiteral("#") + vb::format(vb::Variant(vb::now()), QStringLiteral("dd/mm/yyyy hh:nn:ss")) +
                        QStringLiteral("\r Errore nella Funzione LeggiValoreCampo per il campo con coordinate: ") +
                        regola.Coord_X + QLatin1Char(',') + QString::number(regola.Coord_Y) + QLatin1Char(',') +
                        QString::number(regola.Coord_Z) + QStringLiteral("\r Nome Campo: ") + regola.NomeCampo +
                        QStringLiteral(" Valore: ") + valore + QStringLiteral("\r Tabella: ") + regola.Tabella +
                        QLatin1Char('#'));
        mostraErrore(QStringLiteral("LeggiValoreCampo"), e, mostraMessaggi);
        return QString();
    }
}

// Reads the value another field's condition depends on. parti holds the form code, panel and field
// at positions 1 to 3, so "S", "3", "40" leads to rule S/3/40; position 0 is not used here. An
// empty result can mean an empty field or a reported error.
QString ValoreCheCreaDipendenza(const dao::DatabasePtr& db, const QString& nomeChiave, long valoreChiave,
                                const QStringList& parti, QString& descrizione, bool mostraMessaggi, long numeroRiga) {
    try {
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        if (parti.size() < 4) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
        const Regola* trovata =
            regolaCoordinata(parti.at(1), numeroParte(parti.at(2)), numeroParte(parti.at(3)));
        if (!trovata) throw vb::Errore(3021);
        const Regola& r = *trovata;

        QString chiave = nomeChiave;
        const QString tabella = r.Tabella.trimmed().toUpper();
        if (tabella == QLatin1String("G_ATTI") || tabella == QLatin1String("G_ALBI_RUOLI") ||
            tabella == QLatin1String("G_LICENZE_AUTORIZZAZIONI")) {
            // These tables spell the key column with an underscore, so the caller's name is
            // translated before it enters the query; other names pass unchanged.
            if (chiave.compare(QLatin1String("IDModuloUL"), Qt::CaseInsensitive) == 0) chiave = QStringLiteral("IDModulo_UL");
            if (chiave.compare(QLatin1String("IDModuloSE"), Qt::CaseInsensitive) == 0) chiave = QStringLiteral("IDModulo_SE");
        } else if (tabella == QLatin1String("MODULO_AA_MAESTRANZE") || tabella == QLatin1String("MODULO_AA_DATI_INTEGRATIVI")) {
            if (chiave.compare(QLatin1String("IDModuloAA"), Qt::CaseInsensitive) == 0) chiave = QStringLiteral("ID_Modulo_AA");
        } else if (tabella == QLatin1String("G_TRASFERIMENTI")) {
            if (chiave.compare(QLatin1String("idINTS"), Qt::CaseInsensitive) == 0) chiave = QStringLiteral("IDModulo_INTS");
        }

        // Set before the data is read, so the caller has the description even when no row is
        // found.
        descrizione = r.Descrizione_Campo;
        dao::Recordset* valori = nullptr;
        // Panels 23 and 27 read the same key and differ by altraCarica: False for 23, True for 27.
        const bool altraCarica = r.Coord_X == QLatin1String("P") && (r.Coord_Y == 23 || r.Coord_Y == 27);
        if (altraCarica || tabella == QLatin1String("MODULO_RP")) {
            QString sql = QStringLiteral("SELECT * FROM ") + sqlTabella(r.Tabella) + QStringLiteral(" WHERE ") +
                          sqlColonna(r.Tabella, chiave) + QStringLiteral(" = ?");
            dao::Params parametri{vb::Variant(valoreChiave)};
            if (altraCarica) sql += r.Coord_Y == 23 ? QStringLiteral(" AND altraCarica = False") : QStringLiteral(" AND altraCarica = True");
            if (tabella == QLatin1String("MODULO_RP")) {
                // The parameters must follow the order of the question marks: key first, then row
                // number. The altraCarica condition is a literal and adds none.
                sql += QStringLiteral(" AND IDInterno = ?");
                parametri << vb::Variant(numeroRiga);
            }
            // Both branches give a pointer to the run's shared copy of the rows, which must be
            // neither moved nor closed here.
            valori = primaRiga(sql, parametri);
        } else {
            valori = primaRigaChiave(r.Tabella, chiave, vb::Variant(valoreChiave));
        }
        // The text "NULL" tells a missing row from an existing row with an empty field.
        if (!valori) return QStringLiteral("NULL");
        // Looked up by name, which leaves the column position remembered by campoInRiga
        // undisturbed.
        dao::Field& campo = valori->fields(r.NomeCampo);
        const vb::Variant v = valoreInRiga(*valori, campo, r.NomeCampo);
        if (campo.type() == dao::dbBoolean)
            return !v.isNull() && v.toBool() ? QStringLiteral("boolTrue") : QStringLiteral("boolFalse");
        QString valore = v.toText();
        // Here "QU" is recognised after trimming and in either case.
        if (r.Coord_X == QLatin1String("S") && r.Coord_Y == 3 && r.Coord_Z == 40 &&
            Stringa::TrimMaiuscolo(vb::Variant(valore)) == QLatin1String("QU"))
            valore.clear();
        return valore;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("ValoreCheCreaDipendenza"), e, mostraMessaggi);
        return QString();
    }
}

}  // namespace Validazione
