// The two walks of a panel's element rules over the form's row and the
// occurrence rows of its child tables: the in-depth validation of a filled
// panel, and the test whether a panel holds any data at all.
//
// The rules of a panel fall into runs of consecutive rules on one table. A
// run on the form's own table is read once against the form's row (level 0);
// a run on a child table once per row of that table for the form (level 1)
// or for the current row of its parent table (level 2): the walk remembers
// the first rule of the run (its bookmark) and rewinds to it for the next row.

#include "desktop/validation/Validazione.h"

#include "automation/model/NomiSchema.h"
#include "automation/model/Pratica.h"
#include "core/common/Stringa.h"
#include "core/data/commonDB.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace Validazione {

namespace {

// The walk's state: a row set, a bookmark and an ordinal per level.
struct Cammino {
    short livello = 0;
    dao::RecordsetPtr righe[3];
    std::optional<size_t> segnalibro[3];
    long ordinale[3] = {1, 1, 1};
    QStringList etichette{QString(), QString(), QString()};
    QString tabella;
    bool apertura = true;

    bool aperto(int l) const { return l >= 0 && l <= 2 && righe[l] != nullptr; }
    bool haSegnalibri() const { return segnalibro[0] || segnalibro[1] || segnalibro[2]; }
    // The run's cursors go back to it for the next walk; others are closed.
    void chiudi(int l) { restituisciRighe(righe[l]); }
    void chiudiTutto() {
        for (int l = 0; l < 3; ++l) {
            chiudi(l);
            segnalibro[l].reset();
        }
    }
    ~Cammino() {
        for (auto& r : righe) restituisciRighe(r);
    }
};

enum class Variante { Validazione, Vuoto };

bool stessaTabella(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A sub-panel's action: "S" without regard to case.
bool azioneSottoriquadro(const QString& azione) { return ugualiSenzaMaiuscole(azione, QStringLiteral("S")); }

// The INT P rows of a table for the form: the first appointments (ordered by
// key), or the other ones.
QString sqlCariche(const QString& tabella, const QString& chiave, bool altre) {
    if (altre)
        return QStringLiteral("SELECT * FROM ") + sqlTabella(tabella) + QStringLiteral(" WHERE ") + sqlColonna(tabella, chiave) +
               QStringLiteral(" = ? AND altraCarica <> 0");
    const QString primaria = chiavePrimaria(tabella);
    return QStringLiteral("SELECT * FROM ") + sqlTabella(tabella) + QStringLiteral(" WHERE ") + sqlColonna(tabella, chiave) +
           QStringLiteral(" = ? AND altraCarica = 0") +
           (primaria.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + sqlColonna(tabella, primaria));
}

// The query of the rows of the form (by its key, chiave the rule's table's
// column for it) that a run of an INT P's appointments or of the RP's
// documents opens; empty for the others, opened by their key alone.
QString sqlRigheModulo(const Regola& r, const QString& chiave) {
    const QString& x = r.Coord_X;
    if (x == QLatin1String("P") && r.Coord_Z > 10 && (r.Coord_Y == 3 || r.Coord_Y == 23)) return sqlCariche(r.Tabella, chiave, false);
    if (x == QLatin1String("P") && r.Coord_Z > 10 && (r.Coord_Y == 7 || (r.Coord_Y == 27 && r.Coord_Z > 110)))
        return sqlCariche(r.Tabella, chiave, true);
    if (x == QLatin1String("O")) return sqlRigheRiepilogo();
    return QString();
}

// Opens the level of the run that begins at regole[i] (its table the walk's
// current table) and sets the bookmark. A table without link column shows
// the box of titolo, opens nothing and gives False. Both walks read the same
// rows (ordered by key), which the run reads once.
bool apriLivello(Cammino& s, const Regole& regole, size_t i, long chiaveModulo, Variante variante, bool mostra,
                 const QString& titolo) {
    const Regola& r = regole[i];
    s.tabella = r.Tabella;
    const QString x = r.Coord_X;
    const QString chiave = nomeID(s.tabella, x, mostra);
    commonDB::LeggiDescrizioneOccorrenza(x, s.tabella, s.livello, s.etichette, s.apertura);
    if (s.tabella.isEmpty() || chiave.isEmpty()) {
        if (mostra)
            ui::msgBox(QStringLiteral("Errore: non è possibile selezionare dalla tabella ") + s.tabella, ui::vbCritical,
                       titolo);
        return false;
    }
    if (!s.aperto(s.livello)) {
        const dao::Params modulo{vb::Variant(chiaveModulo)};
        if (s.livello == 2) {
            QString padre, chiavePadre;
            commonDB::LeggiTabellaPadre(contesto().db, s.tabella, x, padre, chiavePadre, mostra);
            if (!s.aperto(1)) s.righe[1] = righeChiave(padre, chiavePadre, vb::Variant(chiaveModulo));
            s.righe[2] = s.righe[1]->eof()
                             ? righeDati(QStringLiteral("SELECT * FROM ") + sqlTabella(s.tabella) + QStringLiteral(" WHERE 1 = 0"), {})
                             : righeChiave(s.tabella, chiave, s.righe[1]->value(chiave));
        } else if (const QString sql = sqlRigheModulo(r, chiave); !sql.isEmpty()) {
            s.righe[s.livello] = righeDati(sql, modulo);
        } else {
            s.righe[s.livello] = righeChiave(s.tabella, chiave, vb::Variant(chiaveModulo));
        }
    }
    if (s.livello > 0 && s.aperto(s.livello) && !s.righe[s.livello]->eof()) {
        // The S5 panels 47 and 48 keep no position: their first row alone is read.
        const bool senza = variante == Variante::Validazione && x == QLatin1String("C") && (r.Coord_Y == 47 || r.Coord_Y == 48);
        s.segnalibro[s.livello] = senza ? std::nullopt : std::optional<size_t>(i);
        s.ordinale[s.livello] = 1;
    }
    return true;
}

// The occurrence element of a label and ordinal among padre's children.
// The walk makes one per label and ordinal (occorrenzaCreata), mostly the
// last child, which is told first.
xml::Node occorrenza(const xml::Node& padre, const QString& tipo, long ordinale) {
    const QString numero = numeroCondiviso(ordinale);
    const auto questa = [&](const xml::Node& figlio) {
        return figlio.nodeName() == QLatin1String("occorrenza") && figlio.getAttribute(QStringLiteral("tipo")) == tipo &&
               figlio.getAttribute(QStringLiteral("ordinale")) == numero;
    };
    const xml::Node ultimo = padre.lastChild();
    if (ultimo.isNull()) return {};
    if (questa(ultimo)) return ultimo;
    for (const xml::Node& figlio : padre.childNodes())
        if (questa(figlio)) return figlio;
    return {};
}

xml::Node occorrenzaCreata(xml::Node padre, const QString& tipo, long ordinale) {
    xml::Node o = occorrenza(padre, tipo, ordinale);
    if (!o.isNull()) return o;
    o = stato().xmlValidazione.createElement(QStringLiteral("occorrenza"));
    o.setAttribute(QStringLiteral("tipo"), tipo);
    o.setAttribute(QStringLiteral("ordinale"), numeroCondiviso(ordinale));
    padre.appendChild(o);
    return o;
}

long ultimoCampo(const Regola& r) {
    const QStringList parti = partiDi(r.AzioneC);
    return static_cast<long>(vb::val(parti.isEmpty() ? QString() : parti.last()));
}

xml::Node sottoriquadro(xml::Node riquadro, const Regola& r, const char* valido, const char* errore) {
    xml::Node e = stato().xmlValidazione.createElement(QStringLiteral("sottoriquadro"));
    e.setAttribute(QStringLiteral("titolo"), r.Descrizione_Campo);
    e.setAttribute(QStringLiteral("valido"), QString::fromLatin1(valido));
    if (errore) e.setAttribute(QStringLiteral("errore"), QString::fromLatin1(errore));
    if (!r.controlloValore.isEmpty()) e.setAttribute(QStringLiteral("controllo"), r.controlloValore);
    riquadro.appendChild(e);
    return e;
}

// One element rule of the walk (a sub-panel moves i to its last field).
bool ValidazioneElementoRiquadro(const dao::DatabasePtr& db, const Regole& regole, size_t& i, dao::Recordset& riga,
                                 xml::Node& riquadro, short livello, const QStringList& etichette, const long* ordinali,
                                 bool mostra, long chiaveModulo) {
    try {
        const Regola& r = regole[i];
        if (azioneSottoriquadro(r.AzioneControllo)) {
            const QString nomeChiave = chiavePrimaria(r.Tabella);
            const long valoreChiave = riga.value(nomeChiave).toLong();
            bool consentito = true;
            if (r.Descrizione_Sottoriquadro.contains(QLatin1Char('|'))) {
                // A fault of the rule set: told also in a run without
                // messages (a run without a user logs it).
                ui::msgBox(QStringLiteral("E' stato inserito un operatore '|' non ammissibile nel controllo sottoriquadro!"),
                           ui::vbInformation, QStringLiteral("ValidazioneElementoRiquadro"));
            } else if (!r.Descrizione_Sottoriquadro.isEmpty()) {
                consentito = ControlloSottoriquadroDipendenteDaValore(db, regole, i, nomeChiave, valoreChiave, mostra);
            }
            const bool compilato = SottoriquadroCompilato(db, regole, i, nomeChiave, valoreChiave, mostra);
            const long ultimo = ultimoCampo(r);
            auto salta = [&] {
                while (i < regole.size() && regole[i].Coord_Z < ultimo) ++i;
            };
            if (compilato && consentito) {
                xml::Node e = sottoriquadro(riquadro, r, "1", nullptr);
                bool tutti = true;
                while (i < regole.size() && regole[i].Coord_Z < ultimo) {
                    if (++i >= regole.size()) break;
                    if (!ValidazioneCampo(db, regole[i], riga, e, mostra, chiaveModulo)) {
                        e.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
                        tutti = false;
                    }
                }
                return tutti;
            }
            if (compilato) {
                sottoriquadro(riquadro, r, "0", "V");
                salta();
                return false;
            }
            if (consentito) {
                if (!r.controlloValore.isEmpty()) sottoriquadro(riquadro, r, "1", nullptr);
                salta();
                return true;
            }
            sottoriquadro(riquadro, r, "0", "O");
            salta();
            return false;
        }
        if (livello == 0) return ValidazioneCampo(db, r, riga, riquadro, mostra, chiaveModulo);

        xml::Node padre;
        xml::Node elemento;
        if (livello == 1) {
            elemento = occorrenzaCreata(riquadro, etichette.value(1), ordinali[1]);
        } else {
            padre = occorrenza(riquadro, etichette.value(1), ordinali[1]);
            if (padre.isNull()) throw vb::Errore(vb::err::OggettoNonImpostato);
            elemento = occorrenzaCreata(padre, etichette.value(2), ordinali[2]);
        }
        if (ValidazioneCampo(db, r, riga, elemento, mostra, chiaveModulo)) {
            if (elemento.getAttribute(QStringLiteral("valido")) != QLatin1String("0"))
                elemento.setAttribute(QStringLiteral("valido"), QStringLiteral("1"));
            return true;
        }
        if (!padre.isNull()) padre.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
        elemento.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
        return false;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("ValidazioneElementoRiquadro"), e, mostra);
        return false;
    }
}

// The next row of the current level, rewound to its bookmark; False when the
// level has no further row to read (the row set is then closed).
bool righaSeguente(Cammino& s, size_t& i, BarraProgresso* barra) {
    dao::Recordset& rs = *s.righe[s.livello];
    rs.moveNext();
    if (s.livello > 0) AvanzaProgresso(barra);
    if (!rs.eof() && s.segnalibro[s.livello]) {
        i = *s.segnalibro[s.livello];
        ++s.ordinale[s.livello];
        return true;
    }
    s.chiudi(s.livello);
    s.segnalibro[s.livello].reset();
    return false;
}

// The rules are at their end: the current level's next row, else back to the
// level below. A walk that can go nowhere (a bookmark left on a level whose
// rows are no longer reachable) ends.
void finisciLivello(Cammino& s, const Regole& regole, size_t& i, BarraProgresso* barra) {
    const short prima = s.livello;
    if (s.aperto(s.livello)) {
        if (righaSeguente(s, i, barra)) {
            s.tabella = regole[i].Tabella;
            commonDB::LeggiDescrizioneOccorrenza(regole[i].Coord_X, s.tabella, s.livello, s.etichette, s.apertura);
            return;
        }
    } else {
        s.segnalibro[s.livello].reset();
    }
    if (s.livello > 0 && s.aperto(s.livello - 1)) {
        --s.livello;
        s.apertura = true;
    } else if (s.livello == prima && !s.aperto(s.livello) && s.haSegnalibri()) {
        s.chiudiTutto();
    }
}

}  // namespace

bool ValidazioneRiquadro(const dao::DatabasePtr& db, const QString& codiceControllo, long chiaveModulo, long riquadro,
                         xml::Node elementoRiquadro, bool mostraMessaggi, BarraProgresso* barra) {
    bool risultato = true;
    try {
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        Regole regole;
        const Regole& delRiquadro = regoleDelRiquadro(codiceControllo, riquadro);
        regole.reserve(delRiquadro.size());
        for (const Regola& r : delRiquadro)
            if (r.Coord_Z != 0) regole.push_back(r);
        regole.ordinaStabile([](const Regola& a, const Regola& b) { return a.Coord_Z < b.Coord_Z; });
        if (regole.empty()) {
            if (mostraMessaggi)
                ui::msgBox(QStringLiteral("Errore: non si può eseguire il controllo ") + codiceControllo +
                               QStringLiteral(" sul riquadro ") + QString::number(riquadro),
                           ui::vbCritical, QStringLiteral("ValidazioneRiquadro"));
            return false;
        }
        Cammino s;
        size_t i = 0;
        for (;;) {
            if (i >= regole.size()) {
                if (!s.haSegnalibri()) break;
                finisciLivello(s, regole, i, barra);
                continue;
            }
            bool ancora = false;
            if (!stessaTabella(regole[i].Tabella, s.tabella)) {
                if (s.apertura) {
                    apriLivello(s, regole, i, chiaveModulo, Variante::Validazione, mostraMessaggi,
                                QStringLiteral("ValidazioneRiquadro"));
                } else {
                    const bool seguente = s.aperto(s.livello) && righaSeguente(s, i, barra);
                    if (!seguente) {
                        s.ordinale[s.livello] = 1;
                        s.tabella.clear();
                        s.apertura = true;
                        ancora = true;
                    }
                }
            }
            if (s.aperto(s.livello)) {
                if (s.righe[s.livello]->eof()) {
                    s.chiudi(s.livello);
                } else if (!ValidazioneElementoRiquadro(db, regole, i, *s.righe[s.livello], elementoRiquadro, s.livello,
                                                        s.etichette, s.ordinale, mostraMessaggi, chiaveModulo)) {
                    risultato = false;
                }
            }
            if (!ancora) ++i;
        }
        return risultato;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("ValidazioneRiquadro"), e, mostraMessaggi);
        return false;
    }
}

std::vector<std::pair<QString, dao::Params>> LettureRiquadriInAnticipo(const dao::DatabasePtr& db, const QString& codiceControllo,
                                                                    const QString& x, const QList<long>& riquadri,
                                                                    long chiaveModulo) {
    std::vector<std::pair<QString, dao::Params>> letture;
    if (!db || !db->onServer()) return letture;
    // What fails here (a table or column the schema lacks, rules that cannot
    // be read) is left to the walk, which says so where it meets it.
    try {
        QSet<QString> chieste;
        for (long y : riquadri) {
            for (const Regola& r : regoleDelRiquadro(codiceControllo, x, y)) {
                if (r.Coord_Z == 0 || r.Tabella.isEmpty()) continue;
                try {
                    const QString chiave = nomeID(r.Tabella, r.Coord_X, false);
                    if (chiave.isEmpty()) continue;
                    QString sql = sqlRigheModulo(r, chiave);
                    if (sql.isEmpty()) sql = sqlChiave(r.Tabella, chiave);
                    if (!chieste.contains(sql)) {
                        chieste.insert(sql);
                        letture.emplace_back(sql, dao::Params{vb::Variant(chiaveModulo)});
                    }
                } catch (const vb::Errore&) {
                }
            }
        }
    } catch (const vb::Errore&) {
    }
    return letture;
}

void LeggiRiquadriInAnticipo(const dao::DatabasePtr& db, const QString& codiceControllo, const QString& x,
                             const QList<long>& riquadri, long chiaveModulo) {
    if (!db || !db->onServer()) return;
    try {
        db->readTogether(LettureRiquadriInAnticipo(db, codiceControllo, x, riquadri, chiaveModulo));
    } catch (const vb::Errore&) {
    }
}

bool RiquadroVuoto(const dao::DatabasePtr& db, const QString& codiceControllo, const QString& coordinata,
                   long chiaveModulo, QString& titolo, bool mostraMessaggi) {
    try {
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        const QStringList parti = partiDi(coordinata);
        if (parti.size() < 3) throw vb::Errore(vb::err::IndiceFuoriIntervallo);
        return RiquadroVuoto(db, codiceControllo, parti.at(1), static_cast<long>(vb::val(parti.at(2))), chiaveModulo, titolo,
                             mostraMessaggi);
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("RiquadroVuoto"), e, mostraMessaggi);
        return false;
    }
}

bool RiquadroVuoto(const dao::DatabasePtr& db, const QString& codiceControllo, const QString& x, long y, long chiaveModulo,
                   QString& titolo, bool mostraMessaggi) {
    try {
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        const Regole& regole = regoleDelRiquadro(codiceControllo, x, y);
        Cammino s;
        size_t i = 0;
        for (;;) {
            if (i >= regole.size()) {
                if (!s.haSegnalibri()) return true;
                if (!s.aperto(s.livello) || s.livello == 0) return false;  // no way to go on
                if (righaSeguente(s, i, nullptr)) {
                    s.tabella = regole[i].Tabella;
                    commonDB::LeggiDescrizioneOccorrenza(regole[i].Coord_X, s.tabella, s.livello, s.etichette, s.apertura);
                } else if (s.aperto(s.livello - 1)) {
                    --s.livello;
                    s.apertura = true;
                }
                continue;
            }
            const Regola& r = regole[i];
            if (r.Coord_Z == 0) {
                titolo = r.NomeCampo;
                ++i;
                continue;
            }
            bool ancora = false;
            if (!stessaTabella(r.Tabella, s.tabella)) {
                if (s.apertura) {
                    if (!apriLivello(s, regole, i, chiaveModulo, Variante::Vuoto, mostraMessaggi,
                                     QStringLiteral("RiquadroVuoto")))
                        return false;
                } else if (s.aperto(s.livello) && righaSeguente(s, i, nullptr)) {
                    // the run is read again against the next row
                } else {
                    s.tabella.clear();
                    s.apertura = true;
                    ancora = true;
                }
            }
            if (s.aperto(s.livello)) {
                dao::Recordset& righe = *s.righe[s.livello];
                if (righe.eof()) {
                    s.chiudi(s.livello);
                } else if (!azioneSottoriquadro(regole[i].AzioneControllo)) {
                    if (campoCompilatoInRiga(righe, regole[i].NomeCampo)) return false;
                }
            }
            if (!ancora) ++i;
        }
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("RiquadroVuoto"), e, mostraMessaggi);
        return false;
    }
}

QString sqlRigheRiepilogo() { return QStringLiteral("SELECT * FROM MODULO_RP WHERE IDMODULO_RP = ? ORDER BY IDInterno"); }

void lettureTabelleModulo(const QString& x, long chiaveModulo, std::vector<std::pair<QString, dao::Params>>& letture) {
    // The tables the form code's rules name (the catalogue's query, which the
    // filing's weight has read), those whose rows hang off the form's key.
    dao::Database& d = *contesto().db;
    auto tabelle = d.openRecordset(newZelvoDll3::Pratica::sqlTabelleModulo(), dao::Params{vb::Variant(x)}, dao::dbOpenSnapshot);
    const dao::Params modulo{vb::Variant(chiaveModulo)};
    for (; !tabelle->eof(); tabelle->moveNext()) {
        const QString tabella = tabelle->fields(0).value().toText();
        try {
            short livello = 0;
            QStringList etichette{QString(), QString(), QString()};
            bool apertura = true;
            commonDB::LeggiDescrizioneOccorrenza(x, tabella, livello, etichette, apertura);
            if (livello != 1) continue;
            const QString chiave = nomeID(tabella, x, false);
            if (chiave.isEmpty()) continue;
            letture.emplace_back(sqlChiave(tabella, chiave), modulo);
            if (x == QLatin1String("P")) {
                sqlColonna(tabella, QStringLiteral("altraCarica"));
                letture.emplace_back(sqlCariche(tabella, chiave, false), modulo);
                letture.emplace_back(sqlCariche(tabella, chiave, true), modulo);
            }
        } catch (const vb::Errore&) {
            // A table or column the schema lacks: the walk reports it where it reads it.
        }
    }
    tabelle->close();
}

}  // namespace Validazione
