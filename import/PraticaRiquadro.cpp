// One panel of a form: each field's coordinate is looked up in the coordinate
// map, its value converted and filtered, and written into the open row of
// the table the map names.

#include "automation/services/clsDatabase.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QDate>

namespace Ventrapo3 {

namespace {

// A panel or field number as the file writes it, read as a 16-bit integer.
int16_t coordinataBreve(const QString& testo) {
    if (testo.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato, QStringLiteral("Attributo di coordinata mancante."));
    bool ok = false;
    const long n = testo.trimmed().toLong(&ok);
    if (!ok) throw vb::Errore(vb::err::TipoNonCorrispondente);
    if (n < -32768 || n > 32767) throw vb::Errore(vb::err::Overflow);
    return static_cast<int16_t>(n);
}

// A date as the import hands it to a Date column ("dd/mm/yyyy"), read strictly:
// invalid when any part is out of range.
QDate dataImportata(const QString& testo) {
    QDate d = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(testo, QStringLiteral("d/M/yyyy"));
    return d;
}

// A notice text that keeps the shared filters from showing a box: the import
// drops their notices.
const QString kSegnapostoAvviso = QStringLiteral("-");

}  // namespace

bool Pratica::CompilaRiquadro(long idModulo, const QString& codx, const xml::Node& riquadro) {
    QString tabella;
    QString campo;
    int16_t contatore = 0;
    const QString codyScritto = riquadro.getAttribute(QStringLiteral("cody"));
    try {
        int16_t cody = coordinataBreve(codyScritto);
        const bool riquadro32 = codx == QStringLiteral("P") && cody == 32;
        if (riquadro32) cody = 21;
        bool conControlli = false;
        conControlli = haColonna(db(), QStringLiteral("Ctr_Detail"), QStringLiteral("controlloValore"));
        for (const xml::Node& elemento : riquadro.childNodes()) {
            const int16_t codz = coordinataBreve(elemento.getAttribute(QStringLiteral("codz")));
            if (riquadro32 && (codz == 230 || codz == 245 || codz == 270 || codz == 280)) continue;
            DoveSalvare(codx, cody, codz, tabella, campo);
            if (campo.trimmed().isEmpty()) continue;

            bool continuazione = false;
            if (RecordAperto(tabella)) {
                continuazione = ControllaNuovaOccorrenza(codx, cody, codz, tabella, campo);
            } else {
                Insieme insieme;
                ApriRecord(idModulo, codx, tabella, insieme);
            }
            ControlliCaricheIntP(codx, cody, codz, contatore);
            QString dato = elemento.text();
            dao::Recordset& rs = *LeggiInsieme(tabella).recordsetAperto;
            if (continuazione) {
                AccodaTesto(rs, campo, dato);
            } else {
                TrasformaDato(rs, campo, dato);
                // A value that is no date stops the panel, and so the import,
                // naming the field; it is never stored as some other date.
                if (!dato.isEmpty() && tipoCampo(rs, campo) == dao::dbDate && !dataImportata(dato).isValid())
                    throw vb::Errore(vb::err::TipoNonCorrispondente,
                                     QStringLiteral("Modulo ") + codx + QStringLiteral(", riquadro ") + codyScritto.trimmed() +
                                         QStringLiteral(", campo ") + QString::number(codz) + QStringLiteral(": '") + dato +
                                         QStringLiteral("' non è una data."));
                if (codx == QStringLiteral("O") && cody == 1 && codz == 10) {
                    if (!NomeFileAmmissibile(dato))
                        aggiungiErrore(QStringLiteral("Attenzione il file ") + dato +
                                       QStringLiteral(" non può essere allegato perchè il suo nome presenta dei caratteri non ammissibili!"));
                } else {
                    bool imf = false;
                    bool euid = false;
                    if (conControlli) {
                        auto regola = db().openRecordset(
                            QStringLiteral("SELECT controlloValore FROM Ctr_Detail WHERE Coord_X = ? AND Coord_Y = ? AND Coord_Z = ?"),
                            {vb::Variant(codx), vb::Variant(cody), vb::Variant(codz)}, dao::dbOpenSnapshot);
                        if (!regola->eof()) {
                            const QString controllo = testoCampo(*regola, QStringLiteral("controlloValore"));
                            imf = controllo.contains(QStringLiteral("CampoIMF()"), Qt::CaseInsensitive);
                            euid = controllo.contains(QStringLiteral("CampoEUID()"), Qt::CaseInsensitive);
                        }
                    }
                    FiltraTesto(rs, campo, dato, imf, euid);
                }
                if (!dato.isEmpty()) newZelvoDll3::clsDatabase().ScriviCampo(rs, campo, dato);
            }
            AggiornaCoordinate(tabella, cody, codz);
        }
        return true;
    } catch (const std::exception& e) {
        const QString descrizione = descrizioneErroreImport(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"),
                QStringLiteral("CompilaRiquadro(") + QString::number(idModulo) + QLatin1Char(',') + codx + QLatin1Char(',') +
                    codyScritto + QLatin1Char(')'),
                descrizione);
        return false;
    }
}

void Pratica::DoveSalvare(const QString& codx, long cody, long codz, QString& tabella, QString& campo) {
    auto rs = db().openRecordset(QStringLiteral("SELECT Tabella, Campo FROM XMLCodifica WHERE CodX = ? AND CodY = ? AND CodZ = ?"),
                                 {vb::Variant(codx), vb::Variant(vb::format(vb::Variant(static_cast<int32_t>(cody)), QStringLiteral("00"))),
                                  vb::Variant(vb::format(vb::Variant(static_cast<int32_t>(codz)), QStringLiteral("000")))},
                                 dao::dbOpenSnapshot);
    if (!rs->eof()) {
        tabella = testoCampo(*rs, QStringLiteral("Tabella")).trimmed();
        campo = testoCampo(*rs, QStringLiteral("Campo")).trimmed();
    } else {
        voceLog(QStringLiteral("avv:"),
                QStringLiteral("DoveSalvare(") + codx + QLatin1Char(',') + QString::number(cody) + QLatin1Char(',') +
                    QString::number(codz) + QLatin1Char(',') + tabella + QStringLiteral(",)"),
                QStringLiteral("Coordinate ") + codx + QLatin1Char(',') + QString::number(cody) + QLatin1Char(',') +
                    QString::number(codz) + QStringLiteral(" non esistenti."));
        campo.clear();
    }
    rs->close();
}

void Pratica::TrasformaDato(dao::Recordset& rs, const QString& campo, QString& dato) {
    const int tipo = tipoCampo(rs, campo);
    if (tipo == dao::dbDate) {
        const QString data = vb::format(vb::Variant(dato), QStringLiteral("00/00/0000"));
        const QString voce = QStringLiteral("TrasformaDato(") + rs.name() + QLatin1Char(',') + campo + QLatin1Char(',') + dato +
                             QLatin1Char(')');
        const QDate d = dataImportata(data);
        if (d.isValid()) {
            if (d > QDate(1601, 1, 1) && d < QDate(9999, 12, 31)) {
                dato = d.toString(QStringLiteral("dd/MM/yyyy"));
            } else {
                voceLog(QStringLiteral("avv:"), voce,
                        QStringLiteral("la data '") + data + QStringLiteral("' non può essere inserita nel campo ") + campo +
                            QStringLiteral(" perché non è gestibile dal programma."));
                dato.clear();
            }
        } else {
            voceLog(QStringLiteral("avv:"), voce,
                    QStringLiteral("'") + data + QStringLiteral("' non può essere inserito nel campo ") + campo +
                        QStringLiteral(" perché non è una data."));
        }
    } else if (tipo == dao::dbBoolean) {
        dato = QStringLiteral("TRUE");
    }
}

void Pratica::FiltraTesto(dao::Recordset& rs, const QString& campo, QString& dato, bool imf, bool euid) {
    const int tipo = tipoCampo(rs, campo);
    if (tipo != dao::dbText && tipo != dao::dbChar && tipo != dao::dbMemo) return;
    QString avviso = kSegnapostoAvviso;
    if (imf)
        dato = TrasformaTestoIMF(dato, &avviso);
    else if (euid)
        dato = TrasformaTestoEUID(dato, &avviso);
    else
        dato = TrasformaTesto(dato, &avviso);
}

void Pratica::AccodaTesto(dao::Recordset& rs, const QString& campo, const QString& testo) {
    QString pezzo = testo;
    FiltraTesto(rs, campo, pezzo, false, false);
    const QString attuale = testoCampo(rs, campo);
    rs.setValue(campo, vb::Variant(attuale + QStringLiteral("\r\n") + vb::trim(pezzo)));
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
        const QString descrizione = descrizioneErroreImport(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"), QStringLiteral("ControlliCaricheIntP(") + codx + QLatin1Char(',') + QString::number(cody) + QLatin1Char(')'),
                descrizione);
    }
}

}  // namespace Ventrapo3
