// One panel of a form: each field's coordinate is looked up in the coordinate
// map, its value converted and filtered, and written into the open row of
// the table the map names.

#include "automation/services/clsDatabase.h"
#include "core/common/DiscoPieno.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace Ventrapo3 {

namespace {

// A panel or field number as the file writes it, read as a 16-bit integer.
int16_t coordinataBreve(const QString& testo) {
    if (testo.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato, QStringLiteral("Attributo di coordinata mancante."));
    // Up to four plain digits, as the file writes them, read directly.
    if (!testo.isEmpty() && testo.size() <= 4) {
        int n = 0;
        bool cifre = true;
        for (const QChar c : testo) {
            cifre = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (!cifre) break;
            n = n * 10 + (c.unicode() - u'0');
        }
        if (cifre) return static_cast<int16_t>(n);
    }
    bool ok = false;
    const long n = testo.trimmed().toLong(&ok);
    if (!ok) throw vb::Errore(vb::err::TipoNonCorrispondente);
    if (n < -32768 || n > 32767) throw vb::Errore(vb::err::Overflow);
    return static_cast<int16_t>(n);
}

// A date as the import hands it to a Date column ("dd/mm/yyyy"), read strictly:
// invalid when any part is out of range.
QDate dataImportata(const QString& testo) {
    // The usual spelling, two digits, two and four, read directly (the
    // general parser costs more than the rest of the field's import).
    if (testo.size() == 10 && testo.at(2) == QLatin1Char('/') && testo.at(5) == QLatin1Char('/')) {
        int parti[3] = {0, 0, 0};
        bool cifre = true;
        for (int i = 0, p = 0; i < 10 && cifre; ++i) {
            if (i == 2 || i == 5) {
                ++p;
                continue;
            }
            const char16_t c = testo.at(i).unicode();
            cifre = c >= u'0' && c <= u'9';
            parti[p] = parti[p] * 10 + (c - u'0');
        }
        if (cifre) return QDate(parti[2], parti[1], parti[0]);
    }
    QDate d = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(testo, QStringLiteral("d/M/yyyy"));
    return d;
}

// The value as format(value, "00/00/0000") writes it; eight digits, the
// spelling of the data file, are split directly.
QString dataConBarre(const QString& dato) {
    if (dato.size() == 8 && std::all_of(dato.cbegin(), dato.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return dato.left(2) + QLatin1Char('/') + dato.mid(2, 2) + QLatin1Char('/') + dato.mid(4);
    return vb::format(vb::Variant(dato), QStringLiteral("00/00/0000"));
}

// A date as dd/MM/yyyy writes it (years of four digits, as the import's
// range has them), its digits written directly.
QString testoData(const QDate& d) {
    const int anno = d.year();
    if (anno < 1000 || anno > 9999)
        return QString::number(d.day()).rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') +
               QString::number(d.month()).rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') +
               QString::number(anno).rightJustified(4, QLatin1Char('0'));
    const char16_t testo[10] = {static_cast<char16_t>(u'0' + d.day() / 10),   static_cast<char16_t>(u'0' + d.day() % 10),   u'/',
                                static_cast<char16_t>(u'0' + d.month() / 10), static_cast<char16_t>(u'0' + d.month() % 10), u'/',
                                static_cast<char16_t>(u'0' + anno / 1000),    static_cast<char16_t>(u'0' + anno / 100 % 10),
                                static_cast<char16_t>(u'0' + anno / 10 % 10), static_cast<char16_t>(u'0' + anno % 10)};
    return QString(reinterpret_cast<const QChar*>(testo), 10);
}

// A notice text that keeps the shared filters from showing a box: the import
// drops their notices.
const QString kSegnapostoAvviso = QStringLiteral("-");

// Text compared as the engine compares text columns: ASCII letters without
// regard to case.
QString piegaAscii(const QString& testo) {
    QString t = testo;
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return t;
}

// A panel and field pair of the coordinate map, as its texts compare.
QString chiaveCoordinata(const QString& y, const QString& z) { return piegaAscii(y) + QLatin1Char('\n') + piegaAscii(z); }

// n written with at least cifre digits, as format(n, "00...") writes it.
QString numeroCifre(long n, int cifre) {
    if (n < 0) return vb::format(vb::Variant(static_cast<int32_t>(n)), QString(cifre, QLatin1Char('0')));
    char16_t testo[24];
    int i = 24;
    do {
        testo[--i] = static_cast<char16_t>(u'0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (24 - i < cifre && i > 0) testo[--i] = u'0';
    return QString(reinterpret_cast<const QChar*>(testo + i), 24 - i);
}

qint64 chiaveCampo(long y, long z) { return (static_cast<qint64>(y) << 32) ^ static_cast<quint32>(z); }

// Whether testo is n, not below zero, as numeroCifre(n, cifre) writes it.
bool numeroScritto(const QString& testo, int cifre, long& n) {
    if (testo.size() < cifre || testo.size() > 9) return false;
    n = 0;
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        n = n * 10 + (c.unicode() - u'0');
    }
    return testo.size() == cifre || testo.at(0) != QLatin1Char('0');
}

// A numeric value that equals a whole number, as the engine compares a
// number column with an integer.
bool numeroIntero(const vb::Variant& v, long& n) {
    switch (v.varType()) {
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Byte:
    case vb::VarType::Boolean:
        n = static_cast<long>(v.toLong());
        return true;
    case vb::VarType::Single:
    case vb::VarType::Double:
    case vb::VarType::Currency: {
        const double d = v.toDouble();
        if (d != std::trunc(d) || d < -2147483648.0 || d > 2147483647.0) return false;
        n = static_cast<long>(d);
        return true;
    }
    default: return false;
    }
}

}  // namespace

bool Pratica::CompilaRiquadro(long idModulo, const QString& codx, const xml::Node& riquadro) {
    QString tabella;
    QString campo;
    int16_t contatore = 0;
    const QString codyScritto = riquadro.getAttribute(QStringLiteral("cody"));
    // The field being read, for the refusal's text.
    QString codzLetto;
    try {
        int16_t cody = coordinataBreve(codyScritto);
        const bool riquadro32 = codx == QStringLiteral("P") && cody == 32;
        if (riquadro32) cody = 21;
        const bool conControlli = conControlliValore();
        for (const xml::Node& elemento : riquadro.childNodes()) {
            codzLetto = elemento.getAttribute(QStringLiteral("codz"));
            const int16_t codz = coordinataBreve(codzLetto);
            if (riquadro32 && (codz == 230 || codz == 245 || codz == 270 || codz == 280)) continue;
            DoveSalvare(codx, cody, codz, tabella, campo);
            if (campo.trimmed().isEmpty()) continue;

            // The field's text as read, once: the value is worked on a copy.
            const QString testo = elemento.text();
            QString dato = testo;
            bool continuazione = false;
            QString separatore;
            if (RecordAperto(tabella)) {
                continuazione = ControllaNuovaOccorrenza(codx, cody, codz, tabella, campo, dato, separatore);
            } else {
                Insieme insieme;
                ApriRecord(idModulo, codx, tabella, insieme);
            }
            ControlliCaricheIntP(codx, cody, codz, contatore);
            dao::Recordset& rs = *LeggiInsieme(tabella).recordsetAperto;
            if (continuazione) {
                AccodaTesto(rs, campo, dato, separatore);
            } else {
                const int tipo = tipoCampo(rs, campo);
                TrasformaDato(rs, campo, dato, tipo);
                // A value that is no date stops the panel, and so the import,
                // naming the field; it is never stored as some other date.
                const QDate data = !dato.isEmpty() && tipo == dao::dbDate ? dataImportata(dato) : QDate();
                if (!dato.isEmpty() && tipo == dao::dbDate && !data.isValid())
                    throw vb::Errore(vb::err::TipoNonCorrispondente, QStringLiteral("'") + dato + QStringLiteral("' non è una data."));
                if (codx == QStringLiteral("O") && cody == 1 && codz == 10) {
                    if (!NomeFileAmmissibile(dato))
                        aggiungiErrore(QStringLiteral("Attenzione il file ") + dato +
                                       QStringLiteral(" non può essere allegato perchè il suo nome presenta dei caratteri non ammissibili!"));
                } else {
                    bool imf = false;
                    bool euid = false;
                    if (conControlli) {
                        const QHash<qint64, ControlloValore>& controlli = controlliValore(codx);
                        const auto regola = controlli.constFind(chiaveCampo(cody, codz));
                        if (regola != controlli.constEnd()) {
                            imf = regola->imf;
                            euid = regola->euid;
                        }
                    }
                    FiltraTesto(dato, imf, euid, tipo);
                }
                // A date is written as the date read from its text, as the
                // shared writer would read that text again.
                if (!dato.isEmpty() && tipo == dao::dbDate)
                    rs.fields(campo) = vb::Variant(data);
                else if (!dato.isEmpty())
                    servizi().ScriviCampo(rs, campo, dato);
            }
            AggiornaCoordinate(tabella, cody, codz, testo);
        }
        return true;
    } catch (const std::exception& e) {
        if (collegamentoPerso(e)) throw;
        // The refusal names the form, panel and field it was reading; a
        // database whose disk filled is no fault of the field.
        QString dove = QStringLiteral("Modulo ") + codx + QStringLiteral(", riquadro ") + codyScritto.trimmed();
        if (!codzLetto.isNull()) dove += QStringLiteral(", campo ") + codzLetto.trimmed();
        const QString descrizione =
            DiscoPieno::erroreBaseDati(e) ? descrizioneErrore(e) : dove + QStringLiteral(": ") + descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"),
                QStringLiteral("CompilaRiquadro(") + QString::number(idModulo) + QLatin1Char(',') + codx + QLatin1Char(',') +
                    codyScritto + QLatin1Char(')'),
                descrizione);
        return false;
    }
}

void Pratica::DoveSalvare(const QString& codx, long cody, long codz, QString& tabella, QString& campo) {
    const MappaCoordinate& mappa = mappaCoordinate(codx);
    // Two numbers not below zero are looked up by their numbers.
    const Coordinata* trovata = nullptr;
    if (cody >= 0 && codz >= 0) {
        const auto n = mappa.numeri.constFind(chiaveCampo(cody, codz));
        if (n != mappa.numeri.constEnd()) trovata = &*n;
    } else {
        const auto t = mappa.testi.constFind(chiaveCoordinata(numeroCifre(cody, 2), numeroCifre(codz, 3)));
        if (t != mappa.testi.constEnd()) trovata = &*t;
    }
    if (trovata) {
        tabella = trovata->tabella;
        campo = trovata->campo;
    } else {
        voceLog(QStringLiteral("avv:"),
                QStringLiteral("DoveSalvare(") + codx + QLatin1Char(',') + QString::number(cody) + QLatin1Char(',') +
                    QString::number(codz) + QLatin1Char(',') + tabella + QStringLiteral(",)"),
                QStringLiteral("Coordinate ") + codx + QLatin1Char(',') + QString::number(cody) + QLatin1Char(',') +
                    QString::number(codz) + QStringLiteral(" non esistenti."));
        campo.clear();
    }
}

const Pratica::MappaCoordinate& Pratica::mappaCoordinate(const QString& codx) {
    // A form's fields ask for its own map one after the other.
    if (ultimaMappa_ && codx == ultimoCodiceMappa_) return *ultimaMappa_;
    const QString codice = piegaAscii(codx);
    ultimoCodiceMappa_ = codx;
    if (const auto nota = mappe_.constFind(codice); nota != mappe_.constEnd()) return *(ultimaMappa_ = &*nota);
    // The rows of the form code in the order of the map's index, where each
    // look-up found its first one.
    MappaCoordinate mappa;
    auto rs = db().openRecordset(sqlMappaCoordinate(), {vb::Variant(codx)}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString y = rs->fields(0).value().toText(), z = rs->fields(1).value().toText();
        const QString chiave = chiaveCoordinata(y, z);
        if (mappa.testi.contains(chiave)) continue;
        // Kept trimmed, as each look-up takes them.
        const Coordinata c{testoValore(rs->fields(2).value()).trimmed(), testoValore(rs->fields(3).value()).trimmed()};
        mappa.testi.insert(chiave, c);
        // A pair spelt as the numbers' look-up spells them: its numbers.
        long ny = 0, nz = 0;
        if (numeroScritto(y, 2, ny) && numeroScritto(z, 3, nz)) mappa.numeri.insert(chiaveCampo(ny, nz), c);
    }
    return *(ultimaMappa_ = &*mappe_.insert(codice, std::move(mappa)));
}

std::pair<QString, dao::Params> Pratica::letturaControlliValore(const QString& codx, const QStringList& codici) const {
    QSet<QString> piegati;
    QString condizione;
    dao::Params valori;
    const auto aggiungi = [&](const QString& c) {
        const QString piegato = piegaAscii(c);
        if (controlli_.contains(piegato) || piegati.contains(piegato)) return;
        piegati.insert(piegato);
        condizione += (valori.isEmpty() ? QStringLiteral("Coord_X = ?") : QStringLiteral(" OR Coord_X = ?"));
        valori << vb::Variant(c);
    };
    aggiungi(codx);
    for (const QString& c : codici)
        if (!c.isNull()) aggiungi(c);
    return {QStringLiteral("SELECT Coord_Y, Coord_Z, controlloValore, Coord_X FROM Ctr_Detail WHERE ") + condizione +
                QStringLiteral(" ORDER BY rowid"),
            valori};
}

bool Pratica::conControlliValore() {
    if (!conControlli_) conControlli_ = haColonna(db(), QStringLiteral("Ctr_Detail"), QStringLiteral("controlloValore"));
    return *conControlli_;
}

const QHash<qint64, Pratica::ControlloValore>& Pratica::controlliValore(const QString& codx) {
    if (ultimiControlli_ && codx == ultimoCodiceControlli_) return *ultimiControlli_;
    const QString codice = piegaAscii(codx);
    ultimoCodiceControlli_ = codx;
    if (const auto noti = controlli_.constFind(codice); noti != controlli_.constEnd()) return *(ultimiControlli_ = &*noti);
    // Ctr_Detail has no index on Coord_X: each look-up read the table in
    // its order and took its first row of the field. One read of the table
    // serves codx and every other code of the file not read yet, told apart
    // as the column compares them (case folded); a chain of equalities, where
    // an IN list cost the engine more per row than the scans it saved.
    QHash<QString, QHash<qint64, ControlloValore>> letti;
    const auto [sql, valori] = letturaControlliValore(codx, codiciFile_);
    for (const vb::Variant& c : valori) letti.insert(piegaAscii(c.toText()), QHash<qint64, ControlloValore>());
    auto rs = db().openRecordset(sql, valori, dao::dbOpenSnapshot);
    QHash<qint64, ControlloValore>* controlli = nullptr;
    QString codiceRiga;
    for (; !rs->eof(); rs->moveNext()) {
        const QString x = rs->fields(3).value().toText();
        if (!controlli || x != codiceRiga) {
            codiceRiga = x;
            const auto c = letti.find(piegaAscii(x));
            controlli = c == letti.end() ? nullptr : &*c;
        }
        if (!controlli) continue;
        long y = 0, z = 0;
        if (!numeroIntero(rs->fields(0).value(), y) || !numeroIntero(rs->fields(1).value(), z)) continue;
        const qint64 chiave = chiaveCampo(y, z);
        if (controlli->contains(chiave)) continue;
        const QString controllo = testoValore(rs->fields(2).value());
        controlli->insert(chiave, ControlloValore{controllo.contains(QStringLiteral("CampoIMF()"), Qt::CaseInsensitive),
                                                  controllo.contains(QStringLiteral("CampoEUID()"), Qt::CaseInsensitive)});
    }
    for (auto c = letti.begin(); c != letti.end(); ++c) controlli_.insert(c.key(), std::move(*c));
    return *(ultimiControlli_ = &*controlli_.find(codice));
}

newZelvoDll3::clsDatabase& Pratica::servizi() {
    if (!servizi_) servizi_ = std::make_shared<newZelvoDll3::clsDatabase>();
    return *servizi_;
}

void Pratica::TrasformaDato(dao::Recordset& rs, const QString& campo, QString& dato, int tipo) {
    if (tipo == dao::dbDate) {
        const QString data = dataConBarre(dato);
        // The log's entry, written only for a notice.
        const auto voce = [&rs, &campo, scritto = dato] {
            return QStringLiteral("TrasformaDato(") + rs.name() + QLatin1Char(',') + campo + QLatin1Char(',') + scritto +
                   QLatin1Char(')');
        };
        const QDate d = dataImportata(data);
        if (d.isValid()) {
            if (d > QDate(1601, 1, 1) && d < QDate(9999, 12, 31)) {
                dato = testoData(d);
            } else {
                voceLog(QStringLiteral("avv:"), voce(),
                        QStringLiteral("la data '") + data + QStringLiteral("' non può essere inserita nel campo ") + campo +
                            QStringLiteral(" perché non è gestibile dal programma."));
                dato.clear();
            }
        } else {
            voceLog(QStringLiteral("avv:"), voce(),
                    QStringLiteral("'") + data + QStringLiteral("' non può essere inserito nel campo ") + campo +
                        QStringLiteral(" perché non è una data."));
        }
    } else if (tipo == dao::dbBoolean) {
        dato = QStringLiteral("TRUE");
    }
}

void Pratica::FiltraTesto(QString& dato, bool imf, bool euid, int tipo) {
    if (tipo != dao::dbText && tipo != dao::dbChar && tipo != dao::dbMemo) return;
    QString avviso = kSegnapostoAvviso;
    if (imf)
        dato = TrasformaTestoIMF(dato, &avviso);
    else if (euid)
        dato = TrasformaTestoEUID(dato, &avviso);
    else
        dato = TrasformaTesto(dato, &avviso);
}

void Pratica::AccodaTesto(dao::Recordset& rs, const QString& campo, const QString& testo, const QString& separatore) {
    QString pezzo = testo;
    FiltraTesto(pezzo, false, false, tipoCampo(rs, campo));
    const QString attuale = testoCampo(rs, campo);
    rs.setValue(campo, vb::Variant(attuale + separatore + vb::trim(pezzo)));
}

bool Pratica::NomeFileAmmissibile(const QString& nome) const {
    for (const QChar c : nome) {
        const int codice = vb::asc(QString(c).toUpper());
        if (!((codice >= 32 && codice <= 93) || codice == 8)) return false;
    }
    return true;
}

void Pratica::ControlliCaricheIntP(const QString& codx, long cody, long codz, int16_t& contatore) {
    if (codx != QStringLiteral("P")) return;
    const bool numerazione = (cody == 3 || cody == 23) && codz >= 11;
    const bool altra = (cody == 7 || cody == 27) && codz >= 111;
    if (!numerazione && !altra) return;
    try {
        dao::Recordset& rs = *LeggiInsieme(QStringLiteral("MODULO_INTP_3_7_CARICHE")).recordsetAperto;
        if (numerazione) {
            const vb::Variant posizione = rs.value(QStringLiteral("posizionePresentazione"));
            if (posizione.isNull() || posizione.isEmpty() || posizione.toLong() == 0) {
                ++contatore;
                rs.setValue(QStringLiteral("posizionePresentazione"), vb::Variant(contatore));
            }
        } else {
            rs.setValue(QStringLiteral("posizionePresentazione"), vb::Variant(int16_t(0)));
            rs.setValue(QStringLiteral("altraCarica"), vb::Variant(true));
        }
    } catch (const std::exception& e) {
        const QString descrizione = descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"), QStringLiteral("ControlliCaricheIntP(") + codx + QLatin1Char(',') + QString::number(cody) + QLatin1Char(')'),
                descrizione);
    }
}

}  // namespace Ventrapo3
