#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/MessaggiTrattenuti.h"

#include "automation/model/Pratica.h"
#include "automation/model/clsDatiAnagrafici.h"
#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "core/data/DatiAnagraficiPratica.h"
#include "core/data/Transazione.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <optional>
#include <utility>
#include <vector>

namespace GestioneRiquadri {

namespace {

dao::Database& dbStati() {
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *globali().dbZelvo;
}

bool veroStati(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }

QString sqlImpresaPratica() { return QStringLiteral("SELECT ImpresaSoggetto FROM PRATICHE WHERE IDPratica = ?"); }

// The first value of a query's first row ("" for none).
QString primoTesto(dao::Database& db, const std::pair<QString, dao::Params>& lettura) {
    auto rs = db.openRecordset(lettura.first, lettura.second, dao::dbOpenSnapshot);
    return rs->eof() ? QString() : rs->fields(0).value().toText();
}

// Back at the first row (an empty set has none).
void daCapo(dao::Recordset& rs) {
    if (!rs.bof() || !rs.eof()) rs.moveFirst();
}

// A module of the filing as its list is built: its row's key and code,
// whether it is a sub-module, the filing's base module code met so far, and
// whether its rows are the first of it (they then travel together).
struct ModuloDaCreare {
    long id = 0;
    QString codice;
    bool sottoModulo = false;
    QString codiceBase;
    bool nuovo = true;
};

void leggiControlliInAnticipo(dao::Database& db, long idPratica, const QString& modo, dao::Recordset& moduli,
                              const std::vector<ModuloDaCreare>& daCreare);

// What the lists of the filing's modules read, read together by stage (one
// round trip each on a server): the filing and each module's row and
// parent, with the rule-set master; the company's registry row and each
// module's control code, with the rules of the code the master forecasts;
// the rules of a code it did not foresee; the forms' data and the
// legal-form questions of the rules.
void leggiInAnticipo(dao::Database& db, long idPratica, const QString& modo, dao::Recordset& moduli,
                     const std::vector<ModuloDaCreare>& daCreare) {
    if (!db.onServer()) return;
    const dao::Params pratica{vb::Variant(idPratica)};
    std::vector<std::pair<QString, dao::Params>> letture{
        {RegoleRiquadri::sqlNuoviStati(), {}},
        {sqlImpresaPratica(), pratica},
        {newZelvoDll3::sqlCodiceModuloBase(), pratica},
        {newZelvoDll3::Pratica::sqlRigaPratica(), pratica},
        {newZelvoDll3::Pratica::sqlFormaGiuridicaS2(), pratica},
        {DatiAnagraficiPratica::sqlModuloBasePratica(), pratica},
        {DatiAnagraficiPratica::sqlFormaGiuridicaPratica(), pratica},
        {newZelvoDll3::sqlTabellaControlli(), {}},
    };
    for (const ModuloDaCreare& m : daCreare) {
        letture.emplace_back(RegoleRiquadri::sqlRigaModulo(m.sottoModulo), dao::Params{vb::Variant(idPratica), vb::Variant(m.id), m.codice});
    }
    for (; !moduli.eof(); moduli.moveNext()) letture.push_back(newZelvoDll3::LetturaCodicePadre(moduli));
    daCapo(moduli);
    db.readTogether(letture);
    // Of what was read: served without a round trip. A read that fails here
    // is left to the list's own, which says so.
    try {
        leggiControlliInAnticipo(db, idPratica, modo, moduli, daCreare);
    } catch (const vb::Errore&) {
        daCapo(moduli);
    }
}

void leggiControlliInAnticipo(dao::Database& db, long idPratica, const QString& modo, dao::Recordset& moduli,
                              const std::vector<ModuloDaCreare>& daCreare) {
    const dao::Params pratica{vb::Variant(idPratica)};
    std::vector<std::pair<QString, dao::Params>> letture;
    std::vector<std::pair<QString, dao::Params>> controlli;
    letture.push_back(DatiAnagraficiPratica::LetturaRigaAnagrafica(QStringLiteral("I"), primoTesto(db, {sqlImpresaPratica(), pratica}),
                                                                   QString(), QString()));
    for (; !moduli.eof(); moduli.moveNext()) {
        controlli.push_back(newZelvoDll3::LetturaCodiceControllo(moduli, primoTesto(db, newZelvoDll3::LetturaCodicePadre(moduli))));
        letture.push_back(controlli.back());
        const QString previsto = newZelvoDll3::codiceControlloPrevisto(db, controlli.back().second);
        if (previsto.isEmpty()) continue;
        letture.emplace_back(RegoleRiquadri::sqlRegole(), dao::Params{previsto});
        letture.emplace_back(RegoleRiquadri::sqlRegoleCampi(), dao::Params{previsto});
    }
    daCapo(moduli);
    db.readTogether(letture);
    letture.clear();
    for (const auto& controllo : controlli) {
        const dao::Params codice{primoTesto(db, controllo)};
        letture.emplace_back(RegoleRiquadri::sqlRegole(), codice);
        letture.emplace_back(RegoleRiquadri::sqlRegoleCampi(), codice);
    }
    db.readTogether(letture);
    letture.clear();
    int righe = 0;
    for (const ModuloDaCreare& m : daCreare)
        righe += RegoleRiquadri::lettureListaRiquadri(idPratica, m.id, m.codice, modo, m.sottoModulo, m.codiceBase, letture);
    // Inside a transaction begun on the server, the new rows' keys come
    // with these reads.
    try {
        db.keysAhead(QStringLiteral("RIQUADRI_X_MODULO"), QString(), righe);
    } catch (const vb::Errore&) {
        // the table is missing: the list's own writes say so
    }
    db.readTogether(letture);
}

dao::Params chiaveModulo(long p, long i, const QString& m) { return dao::Params{vb::Variant(p), vb::Variant(i), m}; }

void aggiornaStato(dao::Database& db, long p, long i, const QString& m, long riquadro, const QString& assegnazioni,
                   dao::Params valori) {
    valori << vb::Variant(p) << vb::Variant(i) << m << vb::Variant(riquadro);
    db.execute(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET ") + assegnazioni +
                   QStringLiteral(" WHERE IDPratica = ? AND IDModulo = ? AND CodiceModulo = ? AND IDRiquadro = ?"),
               valori);
}

// The same assignments to several panels of the module, in one statement.
void aggiornaStati(dao::Database& db, long p, long i, const QString& m, const QList<long>& riquadri,
                   const QString& assegnazioni, dao::Params valori) {
    if (riquadri.isEmpty()) return;
    QStringList elenco;
    for (long r : riquadri) elenco << QString::number(r);
    valori << vb::Variant(p) << vb::Variant(i) << m;
    db.execute(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET ") + assegnazioni +
                   QStringLiteral(" WHERE IDPratica = ? AND IDModulo = ? AND CodiceModulo = ? AND IDRiquadro IN (") +
                   elenco.join(QStringLiteral(", ")) + QLatin1Char(')'),
               valori);
}

// The stored states by panel (the first row of each panel).
QHash<long, RegoleRiquadri::Stato> statiPerRiquadro(dao::Database& db, long p, long i, const QString& m) {
    QHash<long, RegoleRiquadri::Stato> mappa;
    for (const auto& s : RegoleRiquadri::leggiStati(db, p, i, m))
        if (!mappa.contains(s.idRiquadro)) mappa.insert(s.idRiquadro, s);
    return mappa;
}

}  // namespace

void CreaListaRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const QString& modo,
                       bool sottoModulo, const QString& codiceModuloBase, const QString& formaGiuridica) {
    RegoleRiquadri::creaListaRiquadri(idPratica, idModulo, codiceModulo, modo, sottoModulo, codiceModuloBase,
                                      formaGiuridica, true);
}

}  // namespace GestioneRiquadri

namespace {

// What a module's list is built from: its row, its rule set and its
// panel rules, and whether the company has no tax code.
struct Preparato {
    bool senzaCF = false;
    bool base = false;
    long praticaRiga = 0;
    long idRiga = 0;
    QString codiceRiga;
    long tipoRiga = 0;
    QString regolamento;
    std::vector<RegoleRiquadri::Regola> regole;
};

// Nothing when the module has no row (with mostraMessaggi, after saying so).
std::optional<Preparato> prepara(dao::Database& db, long idPratica, long idModulo, const QString& codiceModulo,
                                 bool sottoModulo, bool mostraMessaggi) {
    using namespace GestioneRiquadri;
    Preparato p;
    // A company registered without a tax code has panel 1 of S1 forbidden.
    QString impresa;
    {
        auto rs = db.openRecordset(sqlImpresaPratica(), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
        if (!rs->eof()) impresa = rs->value(QStringLiteral("ImpresaSoggetto")).toText();
    }
    newZelvoDll3::clsDatiAnagrafici dati;
    DatiAnagraficiPratica::CaricaDatiAnagraficiDaArchivio(dati, QStringLiteral("I"), impresa, QString(), QString());
    p.senzaCF = dati.NoCF;

    dao::RecordsetPtr modulo = RegoleRiquadri::rigaModulo(db, idPratica, idModulo, codiceModulo, sottoModulo);
    if (modulo->eof()) {
        if (mostraMessaggi)
            ui::msgBox(QStringLiteral("Errore durante la creazione della lista Riquadri per la pratica con ID: ") +
                           QString::number(idPratica) + QStringLiteral(" e Modulo: ") + codiceModulo,
                       ui::vbOKOnly);
        return std::nullopt;
    }
    p.base = veroStati(modulo->value(QStringLiteral("ModuloBase")));
    p.praticaRiga = modulo->value(QStringLiteral("IDPratica")).toLong();
    p.idRiga = sottoModulo ? modulo->value(QStringLiteral("ID_SottoModulo")).toLong()
                           : modulo->value(QStringLiteral("IDModulo")).toLong();
    p.codiceRiga = modulo->value(QStringLiteral("CodiceModulo")).toText();
    const vb::Variant tipo = modulo->value(QStringLiteral("tipoModulo"));
    p.tipoRiga = tipo.isNull() ? 0 : tipo.toLong();
    p.regolamento = newZelvoDll3::EstraiCodiceControllo(globali().dbZelvo, *modulo, mostraMessaggi);
    p.regole = RegoleRiquadri::leggiRegole(db, p.regolamento);
    return p;
}

QList<long> riquadriDi(const Preparato& p) {
    QList<long> riquadri;
    for (const RegoleRiquadri::Regola& r : p.regole) riquadri.append(r.y);
    return riquadri;
}

// An import's judgement of the panels its file filled (see riquadriConDati).
bool conGiudizio(const QString& modo) { return modo == QLatin1String("I") && puntiDiIngressoModuli().riquadriConDati; }

// The module's new rows by its rules; conDati: the panels an import's file
// filled.
std::vector<RegoleRiquadri::StatoNuovo> statiNuovi(const Preparato& p, long idPratica, const QString& modo,
                                                   const QSet<long>& conDati, const QString& codiceModuloBase,
                                                   const QString& formaGiuridica) {
    using namespace GestioneRiquadri;
    std::vector<RegoleRiquadri::StatoNuovo> nuovi;
    QString modello;  // carries over from rule to rule
    // An import: the panels its file filled are to compile, the others only
    // when mandatory (a filing that was valid where it was made is valid once
    // imported, with no panel to untick).
    const bool importazione = conGiudizio(modo);
    // The filing's legal form, read once for the panels that ask it: for
    // the modello it was read with, the form and the modello it left.
    std::optional<std::pair<QString, QString>> formaLetta;
    QString modelloLetto;
    for (const RegoleRiquadri::Regola& regola : p.regole) {
        QString forma;
        if (regola.x == QLatin1String("S") || regola.x == QLatin1String("B") || regola.x == QLatin1String("2") ||
            regola.x == QLatin1String("4")) {
            const QString c = vb::uCase(codiceModuloBase);
            if (c == QLatin1String("2")) modello = QStringLiteral("S1");
            else if (c == QLatin1String("4")) modello = QStringLiteral("S2");
            else if (c == QLatin1String("B")) modello = QStringLiteral("B");
            else if (c == QLatin1String("S")) modello = QStringLiteral("S");
            if (!formaGiuridica.isEmpty()) {
                forma = formaGiuridica;
            } else {
                if (!formaLetta || modelloLetto != modello) {
                    modelloLetto = modello;
                    const QString letta = DatiAnagraficiPratica::LeggiFormaGiuridicaPratica(idPratica, modello, false);
                    formaLetta = std::make_pair(letta, modello);
                }
                forma = formaLetta->first;
                modello = formaLetta->second;
            }
        }
        EsitoRegole esito;
        if (!ValutaRegoleRiquadro(regola.y, p.codiceRiga, p.tipoRiga, p.base, forma, codiceModuloBase, esito)) continue;

        RegoleRiquadri::StatoNuovo nuovo;
        nuovo.idPratica = p.praticaRiga;
        nuovo.idModulo = p.idRiga;
        nuovo.codiceModulo = p.codiceRiga;
        nuovo.tipoModulo = p.tipoRiga;
        nuovo.idRiquadro = regola.y;
        nuovo.orderKey = regola.orderKey;
        nuovo.descrizione = regola.nome;
        QMap<QString, bool>& c = nuovo.colonne;
        c[QStringLiteral("errato")] = false;
        const bool vietatoDaRegola = regola.azione == QLatin1String("V");
        if (regola.azione == QLatin1String("O")) {
            c[QStringLiteral("Obbligatorio")] = true;
            c[QStringLiteral("daCompilare")] = true;
        } else if (vietatoDaRegola) {
            c[QStringLiteral("Inizializzata")] = false;
            c[QStringLiteral("Obbligatorio")] = false;
            c[QStringLiteral("daCompilare")] = false;
            c[QStringLiteral("nascosto")] = true;
            c[QStringLiteral("vietato")] = true;
        }
        if (modo == QLatin1String("N")) {
            c[QStringLiteral("Esaminato")] = true;
        } else if (modo == QLatin1String("V")) {
            if (!vietatoDaRegola) {
                c[QStringLiteral("daCompilare")] = true;
            } else {
                c[QStringLiteral("daCompilare")] = false;
                c[QStringLiteral("Inizializzata")] = false;
                c[QStringLiteral("nascosto")] = true;
                c[QStringLiteral("vietato")] = true;
            }
        } else if (modo == QLatin1String("I")) {
            // An import: to compile where the file filled the panel or the
            // panel is mandatory.
            c[QStringLiteral("daCompilare")] =
                !importazione || conDati.contains(regola.y) || regola.azione == QLatin1String("O");
            if (importazione) c[QStringLiteral("Inizializzata")] = conDati.contains(regola.y);
            c[QStringLiteral("Esaminato")] = false;
        }
        if (regola.x == QLatin1String("2") && regola.y == 1 && p.senzaCF) esito.vietato = true;
        if (esito.vietato) {
            c[QStringLiteral("Inizializzata")] = false;
            c[QStringLiteral("daCompilare")] = false;
            c[QStringLiteral("nascosto")] = true;
            c[QStringLiteral("vietato")] = true;
            c[QStringLiteral("Obbligatorio")] = false;
        } else if (esito.nascosto) {
            c[QStringLiteral("Inizializzata")] = false;
            c[QStringLiteral("daCompilare")] = true;
            c[QStringLiteral("nascosto")] = true;
            c[QStringLiteral("vietato")] = false;
        } else if (esito.obbligatorio) {
            c[QStringLiteral("Inizializzata")] = false;
            c[QStringLiteral("daCompilare")] = true;
            c[QStringLiteral("nascosto")] = false;
            c[QStringLiteral("vietato")] = false;
            c[QStringLiteral("Obbligatorio")] = true;
            if (importazione) c[QStringLiteral("Inizializzata")] = conDati.contains(regola.y);
        }
        // An import's panels to check are those to compile (the rules may
        // have made one so above).
        if (importazione) c[QStringLiteral("Esaminato")] = !c.value(QStringLiteral("daCompilare"));
        nuovi.push_back(std::move(nuovo));
    }
    return nuovi;
}

}  // namespace

void RegoleRiquadri::creaListaRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const QString& modo,
                                       bool sottoModulo, const QString& codiceModuloBase,
                                       const QString& formaGiuridica, bool mostraMessaggi, bool senzaStati) {
    dao::Database& db = GestioneRiquadri::dbStati();
    const std::optional<Preparato> p = prepara(db, idPratica, idModulo, codiceModulo, sottoModulo, mostraMessaggi);
    if (!p) return;
    // The form's states are written together once the rules are read: one
    // commit for the form, not one per panel, and no half list left behind
    // (a form that has states gets no more) when a write fails.
    QSet<long> conDati;
    if (conGiudizio(modo))
        conDati = puntiDiIngressoModuli().riquadriConDati(p->praticaRiga, p->regolamento, p->codiceRiga, p->idRiga, riquadriDi(*p));
    const std::vector<RegoleRiquadri::StatoNuovo> nuovi =
        statiNuovi(*p, idPratica, modo, conDati, codiceModuloBase, formaGiuridica);
    // Under the filing's lock (network mode), all or nothing.
    dati::inTransazione(idPratica, [&] {
        if (senzaStati) {
            RegoleRiquadri::aggiungiStati(db, nuovi);
        } else {
            for (const RegoleRiquadri::StatoNuovo& n : nuovi) RegoleRiquadri::aggiungiStato(db, n);
        }
    });
}

int RegoleRiquadri::lettureListaRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const QString& modo,
                                         bool sottoModulo, const QString& codiceModuloBase,
                                         std::vector<std::pair<QString, dao::Params>>& letture) {
    // The list's own reads before these are known without asking; what
    // fails here is left to the list, which says so.
    try {
        dao::Database& db = GestioneRiquadri::dbStati();
        const std::optional<Preparato> p = prepara(db, idPratica, idModulo, codiceModulo, sottoModulo, false);
        if (!p) return 0;
        const auto& lettureDa = puntiDiIngressoModuli().lettureRiquadriConDati;
        if (conGiudizio(modo) && lettureDa)
            for (auto& l : lettureDa(p->praticaRiga, p->regolamento, p->codiceRiga, p->idRiga, riquadriDi(*p)))
                letture.push_back(std::move(l));
        // The rules evaluated as the list evaluates them, their questions
        // collected.
        DomandeFormaGiuridica domande;
        const size_t righe = statiNuovi(*p, idPratica, modo, {}, codiceModuloBase, QString()).size();
        for (auto& l : domande.letture) letture.push_back(std::move(l));
        return static_cast<int>(righe);
    } catch (const std::exception&) {
        return 0;
    }
}

namespace GestioneRiquadri {

QStringList sqlListaRiquadriPratica() {
    return {QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? ORDER BY OrdineModuli"),
            QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDPratica = ?")};
}

void CreaListaRiquadriPratica(long idPratica, const QString& modo) {
    dao::Database& db = dbStati();
    const QStringList sql = sqlListaRiquadriPratica();
    auto moduli = db.openRecordset(sql.at(0), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    QString codiceBase;
    if (!moduli->eof() && veroStati(moduli->value(QStringLiteral("ModuloBase"))))
        codiceBase = moduli->value(QStringLiteral("CodiceModulo")).toText();
    {
        auto stati = db.openRecordset(sql.at(1), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
        if (!stati->eof()) return;
    }
    std::vector<ModuloDaCreare> daCreare;
    QSet<QString> fatti;
    for (; !moduli->eof(); moduli->moveNext()) {
        ModuloDaCreare m;
        m.codice = moduli->value(QStringLiteral("CodiceModulo")).toText();
        if (veroStati(moduli->value(QStringLiteral("ModuloBase")))) codiceBase = m.codice;
        m.codiceBase = codiceBase;
        const vb::Variant sotto = moduli->value(QStringLiteral("ID_SottoModulo"));
        m.sottoModulo = !sotto.isNull() && sotto.toLong() != 0;
        m.id = m.sottoModulo ? sotto.toLong() : moduli->value(QStringLiteral("IDModulo")).toLong();
        // The filing had no state (above): a module's rows travel together,
        // but for a module listed again.
        const QString chiave = QString::number(m.id) + QLatin1Char('|') + m.codice.toUpper();
        m.nuovo = !fatti.contains(chiave);
        fatti.insert(chiave);
        daCreare.push_back(std::move(m));
    }
    daCapo(*moduli);
    leggiInAnticipo(db, idPratica, modo, *moduli, daCreare);
    // The whole filing's list or none: a list cut short (a full disk) would
    // never be completed, since a filing with any panel state has its list.
    // Its notices are shown once the transaction is over.
    MessaggiTrattenuti trattenuti;
    dati::Transazione t(idPratica);
    for (const ModuloDaCreare& m : daCreare)
        RegoleRiquadri::creaListaRiquadri(idPratica, m.id, m.codice, modo, m.sottoModulo, m.codiceBase, QString(), true, m.nuovo);
    t.conferma();
}

void EliminaRiquadriModulo(long idPratica, long idModulo, const QString& codiceModulo) {
    dbStati().execute(
        QStringLiteral("DELETE FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? AND CodiceModulo = ?"),
        chiaveModulo(idPratica, idModulo, codiceModulo));
}

void ImpostaStatoRiquadro(long idPratica, long idModulo, long idRiquadro, const QString& codiceModulo,
                          const QString& colonna, const bool& valore) {
    QString assegnazione;
    if (colonna == QLatin1String("DaCompilare"))
        assegnazione = QStringLiteral("daCompilare = ?");
    else if (colonna == QLatin1String("Inizializzata"))
        assegnazione = QStringLiteral("Inizializzata = ?");
    else
        return;
    aggiornaStato(dbStati(), idPratica, idModulo, codiceModulo, idRiquadro, assegnazione, dao::Params{vb::Variant(valore)});
}

void SalvaStatiRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const ListaRiquadri& lista) {
    dao::Database& db = dbStati();
    const QHash<long, RegoleRiquadri::Stato> stati = statiPerRiquadro(db, idPratica, idModulo, codiceModulo);
    // The panels that get the same values are written by one statement (a
    // few in all, whatever the number of panels: a round trip each on a
    // server); under the filing's lock, all or nothing. A panel listed
    // twice takes its last values, as when each was written in turn.
    QHash<long, int> valori;  // (data, to compile) of each panel, a bit each
    QList<long> ordine;
    for (const InfoRiquadro& r : lista) {
        auto it = stati.constFind(r.idRiquadro);
        if (it == stati.constEnd()) continue;
        const bool dati = r.datiGriglia || r.datiCampi;
        const bool daCompilare = it->daCompilare || dati;
        if (!valori.contains(r.idRiquadro)) ordine << r.idRiquadro;
        valori.insert(r.idRiquadro, (dati ? 1 : 0) | (daCompilare ? 2 : 0));
    }
    QMap<int, QList<long>> gruppi;
    for (long r : ordine) gruppi[valori.value(r)] << r;
    dati::Transazione t(idPratica);
    for (auto g = gruppi.cbegin(); g != gruppi.cend(); ++g)
        aggiornaStati(db, idPratica, idModulo, codiceModulo, g.value(),
                      QStringLiteral("Inizializzata = ?, Esaminato = True, daCompilare = ?"),
                      dao::Params{vb::Variant((g.key() & 1) != 0), vb::Variant((g.key() & 2) != 0)});
    t.conferma();
}

void LeggiStatiRiquadri(long idPratica, long idModulo, const QString& codiceModulo, ListaRiquadri& lista) {
    SvuotaListaRiquadri(lista);
    for (const auto& s : RegoleRiquadri::leggiStati(dbStati(), idPratica, idModulo, codiceModulo)) {
        InfoRiquadro r;
        r.idRiquadro = static_cast<int>(s.idRiquadro);
        r.daCompilare = s.daCompilare;
        r.vietato = s.vietato;
        r.nascosto = s.nascosto;
        r.inizializzata = s.inizializzata;
        lista.push_back(r);
    }
}

void ScriviStatiRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const ListaRiquadri& lista) {
    dao::Database& db = dbStati();
    const QHash<long, RegoleRiquadri::Stato> stati = statiPerRiquadro(db, idPratica, idModulo, codiceModulo);
    // One statement for the panels that get the same values; under the
    // filing's lock, all or nothing. A panel listed twice takes its last
    // values, as when each was written in turn.
    QHash<long, int> valori;  // the flags of each panel, one bit each
    QList<long> ordine;
    for (const InfoRiquadro& r : lista) {
        if (!stati.contains(r.idRiquadro)) continue;
        bool daCompilare = r.daCompilare;
        const bool inizializzata = r.vietato ? false : r.inizializzata;
        if (!r.vietato && r.inizializzata && !daCompilare) daCompilare = true;
        if (!valori.contains(r.idRiquadro)) ordine << r.idRiquadro;
        valori.insert(r.idRiquadro, (daCompilare ? 1 : 0) | (inizializzata ? 2 : 0) | (r.nascosto ? 4 : 0) |
                                        (r.vietato ? 8 : 0));
    }
    QMap<int, QList<long>> gruppi;
    for (long r : ordine) gruppi[valori.value(r)] << r;
    dati::Transazione t(idPratica);
    for (auto g = gruppi.cbegin(); g != gruppi.cend(); ++g)
        aggiornaStati(db, idPratica, idModulo, codiceModulo, g.value(),
                      QStringLiteral("daCompilare = ?, Inizializzata = ?, nascosto = ?, vietato = ?, Esaminato = True"),
                      dao::Params{vb::Variant((g.key() & 1) != 0), vb::Variant((g.key() & 2) != 0),
                                  vb::Variant((g.key() & 4) != 0), vb::Variant((g.key() & 8) != 0)});
    t.conferma();
}

QString sqlModuliConModello() {
    return QStringLiteral("SELECT MODULI_X_PRATICHE.*, CODIFICA_MODULO.Modello AS nomeModello FROM MODULI_X_PRATICHE "
                          "INNER JOIN CODIFICA_MODULO ON MODULI_X_PRATICHE.codiceModulo = CODIFICA_MODULO.Identificativo "
                          "WHERE IDPratica = ? ORDER BY ordineModuli");
}

namespace {

// EsisteRiquadroInStato's query.
QString sqlRiquadroInStato(long criterio, bool negato) {
    const QString valore = negato ? QStringLiteral("FALSE") : QStringLiteral("TRUE");
    QString sql = QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? AND CodiceModulo = ?");
    if (criterio % 5 == 0) sql += QStringLiteral(" AND DACompilare = ") + valore;
    if (criterio % 3 == 0) sql += QStringLiteral(" AND Esaminato = ") + valore;
    if (criterio % 7 == 0) sql += QStringLiteral(" AND Inizializzata = ") + valore;
    if (criterio % 2 == 0) sql += QStringLiteral(" AND Obbligatorio = ") + valore;
    return sql;
}

// The module's key as the filing's tree gives it (its own row's, for a sub-form).
long chiaveDelModulo(dao::Recordset& moduli) {
    const vb::Variant sotto = moduli.value(QStringLiteral("ID_SottoModulo"));
    return !sotto.isNull() && sotto.toLong() > 0 ? sotto.toLong() : moduli.value(QStringLiteral("IDModulo")).toLong();
}

}  // namespace

std::vector<std::pair<QString, dao::Params>> lettureModuliNonEsaminati(long idPratica) {
    std::vector<std::pair<QString, dao::Params>> letture{{sqlModuliConModello(), dao::Params{vb::Variant(idPratica)}}};
    auto moduli = dbStati().openRecordset(sqlModuliConModello(), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    for (; !moduli->eof(); moduli->moveNext())
        letture.push_back({sqlRiquadroInStato(3, true),
                           chiaveModulo(idPratica, chiaveDelModulo(*moduli), moduli->value(QStringLiteral("codiceModulo")).toText())});
    return letture;
}

QStringList ModuliNonEsaminati(long idPratica) {
    // Every form's question read together (one round trip on a server).
    if (dbStati().onServer()) dbStati().readTogether(lettureModuliNonEsaminati(idPratica));
    auto moduli = dbStati().openRecordset(sqlModuliConModello(), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    QStringList nomi;
    for (; !moduli->eof(); moduli->moveNext()) {
        const long id = chiaveDelModulo(*moduli);
        if (!EsisteRiquadroInStato(idPratica, id, moduli->value(QStringLiteral("codiceModulo")).toText(), 3, true)) continue;
        const QString nome = moduli->value(QStringLiteral("nomeModello")).toText().toUpper();
        if (!nomi.contains(nome)) nomi << nome;
    }
    return nomi;
}

bool EsistonoRiquadriNonEsaminati(long idPratica) { return !ModuliNonEsaminati(idPratica).isEmpty(); }

bool EsisteRiquadroInStato(long idPratica, long idModulo, const QString& codiceModulo, long criterio, bool negato) {
    auto rs = dbStati().openRecordset(sqlRiquadroInStato(criterio, negato), chiaveModulo(idPratica, idModulo, codiceModulo),
                                      dao::dbOpenSnapshot);
    return !rs->eof();
}

}  // namespace GestioneRiquadri
