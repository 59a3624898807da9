// The rows kept open while one form is imported: at most one per table, each
// pending in its table's row set until the next row of that table starts or
// the form ends.

#include "automation/services/clsDatabase.h"
#include "core/common/DiscoPieno.h"
#include "core/common/commonChiavi.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <algorithm>
#include <utility>

namespace Ventrapo3 {

namespace {

// A further occurrence begins at these fields although their number is
// greater than the last one written (or their panel differs).
struct NuovaOccorrenzaImport {
    const char* codx;
    int cody1;
    int cody2;
    int codzDa;
    int codzA;
    // The last field written into the open row: either of two numbers, a
    // range, or anything (-1).
    int ultimoDa;
    int ultimoA;
    bool dueValori;
};
constexpr NuovaOccorrenzaImport kNuoveOccorrenze[] = {
    {"1", 47, 47, 110, 120, 10, 20, true},    {"3", 48, 48, 210, 220, 110, 120, true},
    {"4", 11, 12, 410, 460, 310, 360, false}, {"4", 11, 12, 510, 560, 410, 460, false},
    {"C", 47, 48, 210, 220, 110, 120, true},  {"P", 3, 7, 110, 110, -1, -1, false},
    {"P", 23, 23, 20, 40, -1, -1, false},     {"P", 27, 27, 120, 140, -1, -1, false},
};

// Whether the writer of this program cut the line that goes on in the
// element seguente right after the element precedente (both as the file has
// them), and with what the two join. The writer cuts only a line longer than
// 80 characters: each window of 80 ends at its last blank, or inside the word
// when it holds none, and each piece is trimmed. So a piece ended inside a
// word has 80 characters and no blank, and joins with nothing; a piece ended
// at a blank has at most 79, no blank at either end, the next word would not
// have fitted after it, and the line ran on beyond 80; it joins with a blank.
// Anything else (a value of 80 with blanks, one with a blank at an end, two
// that make a line of 80 at most) was written whole.
bool pezzoTagliato(const QString& precedente, const QString& seguente, QString& separatore) {
    if (precedente.size() == 80 && !precedente.contains(QLatin1Char(' '))) {
        separatore = QString();
        return true;
    }
    const QString resto = seguente.trimmed();
    if (precedente.isEmpty() || precedente.size() > 79 || precedente != precedente.trimmed() || resto.isEmpty()) return false;
    const int blank = resto.indexOf(QLatin1Char(' '));
    const int parola = blank < 0 ? static_cast<int>(resto.size()) : blank;
    if (precedente.size() + 1 + parola < 80 || precedente.size() + 1 + resto.size() <= 80) return false;
    separatore = QStringLiteral(" ");
    return true;
}

bool iniziaOccorrenza(const QString& codx, long cody, long codz, int ultimoZ) {
    for (const auto& r : kNuoveOccorrenze) {
        // The numbers first: they rule out most rows without a text compare.
        if (cody != r.cody1 && cody != r.cody2) continue;
        if (codz < r.codzDa || codz > r.codzA) continue;
        if (codx != QLatin1String(r.codx)) continue;
        if (r.ultimoDa < 0) return true;
        if (r.dueValori ? (ultimoZ == r.ultimoDa || ultimoZ == r.ultimoA) : (ultimoZ >= r.ultimoDa && ultimoZ <= r.ultimoA))
            return true;
    }
    return false;
}

short livelloOccorrenza(newZelvoDll3::clsDatabase& servizi, const QString& codx, const QString& tabella) {
    short livello = 0;
    QStringList descrizioni{QString(), QString(), QString()};
    bool padre = false;
    servizi.LeggiOccorrenza(codx, tabella, livello, descrizioni, padre);
    return livello;
}

int posizioneInsieme(const std::vector<Insieme>& insiemi, const QString& tabella) {
    // Without regard to case; the name usually comes as it was kept, which
    // the exact comparison settles at once.
    for (size_t i = 0; i < insiemi.size(); ++i) {
        const QString& n = insiemi[i].nomeTabella;
        if (n.size() == tabella.size() && (n == tabella || n.compare(tabella, Qt::CaseInsensitive) == 0))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

dao::RecordsetPtr Pratica::apriPerAggiunta(const QString& tabella, const QString& chiave) {
    const QString k = tabella.toUpper() + QChar(0x1F) + chiave.toUpper();
    if (const auto aperto = perAggiunta_.constFind(k); aperto != perAggiunta_.constEnd()) return *aperto;
    // Only its new rows: a condition that reads none (kept by a server's
    // connection without a round trip once the table's columns are known).
    colonnaNota(tabella, chiave);
    dao::RecordsetPtr rs =
        db().openRecordset(sqlPerAggiunta(tabellaNota(tabella)), dao::dbOpenDynaset);
    perAggiunta_.insert(k, rs);
    return rs;
}

bool Pratica::perAggiunta(const dao::RecordsetPtr& rs) const {
    for (const dao::RecordsetPtr& r : perAggiunta_)
        if (r == rs) return true;
    return false;
}

void Pratica::chiudiPerAggiunta() {
    for (const dao::RecordsetPtr& r : std::exchange(perAggiunta_, {})) {
        try {
            if (r->editMode() != dao::dbEditNone) r->cancelUpdate();
            r->close();
        } catch (const vb::Errore&) {
        }
    }
}

QString Pratica::tabellaNota(const QString& tabella) {
    if (const auto nota = tabelleVerificate_.constFind(tabella); nota != tabelleVerificate_.constEnd()) return *nota;
    const QString nome = tabellaVerificata(db(), tabella);
    tabelleVerificate_.insert(tabella, nome);
    return nome;
}

QString Pratica::colonnaNota(const QString& tabella, const QString& colonna) {
    const QString k = tabella + QChar(0x1F) + colonna;
    if (const auto nota = colonneVerificate_.constFind(k); nota != colonneVerificate_.constEnd()) return *nota;
    const QString nome = colonnaVerificata(db(), tabella, colonna);
    colonneVerificate_.insert(k, nome);
    return nome;
}

QString Pratica::tabellaModuloNota(const QString& codx, QString& chiave) {
    if (const auto nota = tabelleModuli_.constFind(codx); nota != tabelleModuli_.constEnd()) {
        chiave = nota->second;
        return nota->first;
    }
    const QString tabella = servizi().LeggiTabellaModulo(dbZelvo_, codx, chiave);
    if (!tabella.isEmpty()) tabelleModuli_.insert(codx, {tabella, chiave});
    return tabella;
}

QString Pratica::campoChiaveNoto(const QString& tabella) {
    if (const auto nota = campiChiave_.constFind(tabella); nota != campiChiave_.constEnd()) return *nota;
    const QString campo = servizi().LeggiCampoChiave(dbZelvo_, tabella);
    if (!campo.isEmpty()) campiChiave_.insert(tabella, campo);
    return campo;
}

QString Pratica::nomeIDNoto(const QString& tabella, const QString& codx) {
    const QString k = tabella + QChar(0x1F) + codx;
    if (const auto nota = nomiID_.constFind(k); nota != nomiID_.constEnd()) return *nota;
    const QString nome = servizi().LeggiNomeID(dbZelvo_, tabella, codx, true);
    if (!nome.isEmpty()) nomiID_.insert(k, nome);
    return nome;
}

bool Pratica::RecordAperto(const QString& tabella) {
    const int i = posizioneInsieme(colRecordAperti_, tabella);
    return i >= 0 && colRecordAperti_[static_cast<size_t>(i)].recordsetAperto != nullptr;
}

const Insieme& Pratica::LeggiInsieme(const QString& tabella) const {
    const int i = posizioneInsieme(colRecordAperti_, tabella);
    if (i < 0) throw vb::Errore(vb::err::ChiamataNonValida, QStringLiteral("Nessuna riga aperta della tabella ") + tabella + QLatin1Char('.'));
    return colRecordAperti_[static_cast<size_t>(i)];
}

void Pratica::ApriRecord(long idModulo, const QString& codx, const QString& tabella, Insieme& insieme) {
    try {
        newZelvoDll3::clsDatabase& database = servizi();
        const QString K = campoChiaveNoto(tabella);
        if (K.isEmpty()) throw vb::Errore(3265, QStringLiteral("La tabella ") + tabella + QStringLiteral(" non ha una chiave."));
        // The form's own row has the key its import drew for it: a server
        // gives a new number at every draw, so it is not drawn again.
        QString chiaveModulo;
        const bool rigaDelModulo = tabellaModuloNota(codx, chiaveModulo).compare(tabella, Qt::CaseInsensitive) == 0;
        const long N = rigaDelModulo ? idModulo : commonChiavi::nuovoIDTabella(db(), tabella, K);
        auto rs = apriPerAggiunta(tabella, K);
        if (posizioneInsieme(colRecordAperti_, tabella) >= 0)
            throw vb::Errore(457, QStringLiteral("Chiave già associata a un elemento dell'insieme."));
        colRecordAperti_.push_back(Insieme{rs, tabella, K, static_cast<int32_t>(N), 0, 0});
        const short livello = livelloOccorrenza(database, codx, tabella);
        colRecordAperti_.back().rigaUnica = rigaDelModulo && livello == 0 && tabella != QStringLiteral("MODULO_RP");
        rs->addNew();
        rs->setValue(K, vb::Variant(static_cast<int32_t>(N)));
        if (livello == 1) {
            const QString L = nomeIDNoto(tabella, codx);
            colonnaNota(tabella, L);
            rs->setValue(L, vb::Variant(static_cast<int32_t>(idModulo)));
        } else if (livello == 2) {
            QString T1;
            QString L1;
            database.LeggiTabellaIntermedia(dbZelvo_, tabella, codx, T1, L1, true);
            const QString L = nomeIDNoto(tabella, codx);
            colonnaNota(tabella, L);
            if (RecordAperto(T1)) {
                rs->setValue(L, vb::Variant(LeggiInsieme(T1).valoreChiave));
            } else {
                const QString K1 = campoChiaveNoto(T1);
                const long N1 = commonChiavi::nuovoIDTabella(db(), T1, K1);
                auto rs1 = apriPerAggiunta(T1, K1);
                rs1->addNew();
                rs1->setValue(K1, vb::Variant(static_cast<int32_t>(N1)));
                colonnaNota(T1, L1);
                rs1->setValue(L1, vb::Variant(static_cast<int32_t>(idModulo)));
                colRecordAperti_.push_back(Insieme{rs1, T1, K1, static_cast<int32_t>(N1), 0, 0});
                rs->setValue(L, vb::Variant(static_cast<int32_t>(N1)));
            }
        }
        if (tabella == QStringLiteral("MODULO_RP")) rs->setValue(QStringLiteral("IDInterno"), vb::Variant(int32_t(1)));
        insieme = LeggiInsieme(tabella);
    } catch (const std::exception& e) {
        const QString descrizione = descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"),
                QStringLiteral("ApriRecord(") + QString::number(idModulo) + QLatin1Char(',') + codx + QLatin1Char(',') + tabella +
                    QLatin1Char(')'),
                descrizione);
        throw;
    }
}

void Pratica::CreaNuovoRecord(const QString& tabella, const QString& codx) {
    // The form's own row is one: a panel of it that comes again would start
    // a row that no filing names (the refusal names the panel).
    const bool riepilogo = tabella == QStringLiteral("MODULO_RP");
    QString chiaveModulo;
    if (!riepilogo && tabellaModuloNota(codx, chiaveModulo).compare(tabella, Qt::CaseInsensitive) == 0 &&
        livelloOccorrenza(servizi(), codx, tabella) == 0)
        throw vb::Errore(vb::err::ChiamataNonValida, QStringLiteral("il riquadro è ripetuto, ma il modulo ne ammette uno solo."));
    try {
        newZelvoDll3::clsDatabase& database = servizi();
        const short livello = livelloOccorrenza(database, codx, tabella);
        const QString L = livello > 0 ? nomeIDNoto(tabella, codx) : QString();
        Insieme E = LeggiInsieme(tabella);
        vb::Variant interno;
        vb::Variant chiaveRiepilogo;
        if (riepilogo) {
            interno = E.recordsetAperto->value(QStringLiteral("IDInterno"));
            chiaveRiepilogo = E.recordsetAperto->value(QStringLiteral("IDMODULO_RP"));
        }
        dao::Recordset& rs = *E.recordsetAperto;
        scriviRiga(rs, tabella);
        rs.addNew();
        long N = 0;
        if (riepilogo) {
            N = chiaveRiepilogo.toLong();
        } else {
            N = commonChiavi::nuovoIDTabella(db(), tabella, E.nomeCampoChiave);
            AggiornaValoreChiave(tabella, N);
        }
        rs.setValue(E.nomeCampoChiave, vb::Variant(static_cast<int32_t>(N)));
        if (livello == 1) {
            QString chiaveModulo;
            const QString tabellaModulo = tabellaModuloNota(codx, chiaveModulo);
            colonnaNota(tabella, L);
            rs.setValue(L, vb::Variant(LeggiInsieme(tabellaModulo).valoreChiave));
        } else if (livello == 2) {
            QString T1;
            QString L1;
            database.LeggiTabellaIntermedia(dbZelvo_, tabella, codx, T1, L1, true);
            colonnaNota(tabella, L);
            rs.setValue(L, vb::Variant(LeggiInsieme(T1).valoreChiave));
        }
        if (riepilogo) rs.setValue(QStringLiteral("IDInterno"), vb::Variant(static_cast<int32_t>(interno.toLong() + 1)));
    } catch (const std::exception& e) {
        const QString descrizione = descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"), QStringLiteral("CreaNuovoRecord(") + tabella + QLatin1Char(',') + codx + QLatin1Char(')'),
                descrizione);
        throw;
    }
}

bool Pratica::ControllaNuovaOccorrenza(const QString& codx, long cody, long codz, const QString& tabella,
                                       const QString& campo, const QString& pezzo, QString& separatore) {
    // Read before a new row moves the open rows about.
    const Insieme& E = LeggiInsieme(tabella);
    const int16_t ultimoY = E.coordY, ultimoZ = E.coordZ;
    dao::Recordset& rs = *E.recordsetAperto;
    if (codz > ultimoZ || cody != ultimoY) {
        if (iniziaOccorrenza(codx, cody, codz, ultimoZ)) {
            CreaNuovoRecord(tabella, codx);
        } else if (E.rigaUnica && E.scritti.contains((static_cast<int32_t>(cody) << 16) | (static_cast<int32_t>(codz) & 0xFFFF))) {
            // A panel of the form's one row that comes back after another one
            // would write over what it wrote the first time.
            CreaNuovoRecord(tabella, codx);
        }
        return false;
    }
    if (codz == ultimoZ) {
        const int tipo = tipoCampo(rs, campo);
        const bool memo = tipo == dao::dbMemo;
        // Only a column that holds more than 80 characters can have been cut.
        const int dimensione = tipo == dao::dbText || tipo == dao::dbChar ? rs.fields(campo).size() : 0;
        QString taglio;
        if ((memo || dimensione > 80) && pezzoTagliato(E.ultimoPezzo, pezzo, taglio)) {
            // A Text column holds one value: pieces it could not hold are two.
            QString seguito = pezzo;
            FiltraTesto(seguito, false, false, tipo);
            if (memo || testoCampo(rs, campo).size() + taglio.size() + vb::trim(seguito).size() <= dimensione) {
                separatore = taglio;
                return true;
            }
        }
        if (memo) {
            separatore = QStringLiteral("\r\n");
            return true;
        }
    }
    CreaNuovoRecord(tabella, codx);
    return false;
}

Insieme& Pratica::insiemeInFondo(const QString& tabella) {
    const int i = posizioneInsieme(colRecordAperti_, tabella);
    if (i < 0) throw vb::Errore(vb::err::ChiamataNonValida);
    std::rotate(colRecordAperti_.begin() + i, colRecordAperti_.begin() + i + 1, colRecordAperti_.end());
    return colRecordAperti_.back();
}

void Pratica::AggiornaCoordinate(const QString& tabella, long cody, long codz, const QString& pezzo) {
    Insieme& e = insiemeInFondo(tabella);
    e.coordY = static_cast<int16_t>(cody);
    e.coordZ = static_cast<int16_t>(codz);
    e.ultimoPezzo = pezzo;
    if (e.rigaUnica) e.scritti.insert((static_cast<int32_t>(cody) << 16) | (static_cast<int32_t>(codz) & 0xFFFF));
}

void Pratica::AggiornaValoreChiave(const QString& tabella, long chiave) {
    insiemeInFondo(tabella).valoreChiave = static_cast<int32_t>(chiave);
}

void Pratica::SalvaRecordAperti() {
    while (!colRecordAperti_.empty()) {
        Insieme& e = colRecordAperti_.front();
        if (e.recordsetAperto) {
            try {
                if (e.recordsetAperto->editMode() != dao::dbEditNone) scriviRiga(*e.recordsetAperto, e.nomeTabella);
            } catch (const vb::Errore& errore) {
                // A row refused when it is saved: the refusal names the last
                // field written into it (a database whose disk filled is no
                // fault of the field).
                if (DiscoPieno::erroreBaseDati(errore)) throw;
                throw vb::Errore(errore.number(), QStringLiteral("riquadro ") + QString::number(e.coordY) + QStringLiteral(", campo ") +
                                                      QString::number(e.coordZ) + QStringLiteral(": ") + errore.description());
            }
            // A row set kept for the filing's next rows stays open.
            if (!perAggiunta(e.recordsetAperto)) e.recordsetAperto->close();
        }
        colRecordAperti_.erase(colRecordAperti_.begin());
    }
}

void Pratica::scriviRiga(dao::Recordset& rs, const QString& tabella) {
    if (tabella.compare(QLatin1String("MODULO_RP"), Qt::CaseInsensitive) != 0) {
        rs.update();
        return;
    }
    // A value never set is stored as Null.
    const auto scritto = [&rs](const char* campo) {
        const vb::Variant v = rs.value(QLatin1String(campo));
        return v.isEmpty() ? vb::Variant::null() : v;
    };
    RigaRiepilogo riga{rs.value(QStringLiteral("IDMODULO_RP")).toLong(), rs.value(QStringLiteral("IDInterno")).toLong(),
                       scritto("tipoDocumento"), scritto("nomeFile")};
    rs.update();
    riepilogoScritto_.push_back(std::move(riga));
}

int Pratica::tipoCampo(dao::Recordset& rs, const QString& campo) { return rs.fields(campo).type(); }

}  // namespace Ventrapo3
