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

void leggiControlliInAnticipo(dao::Database& db, const dao::Params& pratica, dao::Recordset& moduli);

// What the lists of the filing's modules read, read together by stage (one
// round trip each on a server): the filing and each module's row and
// parent; the company's registry row and each module's control code; each
// module's rules.
void leggiInAnticipo(dao::Database& db, long idPratica, dao::Recordset& moduli) {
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
    };
    for (; !moduli.eof(); moduli.moveNext()) {
        const vb::Variant sotto = moduli.value(QStringLiteral("ID_SottoModulo"));
        const bool sottoModulo = !sotto.isNull() && sotto.toLong() != 0;
        const long id = sottoModulo ? sotto.toLong() : moduli.value(QStringLiteral("IDModulo")).toLong();
        letture.emplace_back(RegoleRiquadri::sqlRigaModulo(sottoModulo),
                             dao::Params{vb::Variant(idPratica), vb::Variant(id), moduli.value(QStringLiteral("CodiceModulo")).toText()});
        letture.push_back(newZelvoDll3::LetturaCodicePadre(moduli));
    }
    daCapo(moduli);
    db.readTogether(letture);
    // Of what was read: served without a round trip. A read that fails here
    // is left to the list's own, which says so.
    try {
        leggiControlliInAnticipo(db, pratica, moduli);
    } catch (const vb::Errore&) {
        daCapo(moduli);
    }
}

void leggiControlliInAnticipo(dao::Database& db, const dao::Params& pratica, dao::Recordset& moduli) {
    std::vector<std::pair<QString, dao::Params>> letture;
    std::vector<std::pair<QString, dao::Params>> controlli;
    letture.push_back(DatiAnagraficiPratica::LetturaRigaAnagrafica(QStringLiteral("I"), primoTesto(db, {sqlImpresaPratica(), pratica}),
                                                                   QString(), QString()));
    for (; !moduli.eof(); moduli.moveNext()) {
        controlli.push_back(newZelvoDll3::LetturaCodiceControllo(moduli, primoTesto(db, newZelvoDll3::LetturaCodicePadre(moduli))));
        letture.push_back(controlli.back());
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

void RegoleRiquadri::creaListaRiquadri(long idPratica, long idModulo, const QString& codiceModulo, const QString& modo,
                                       bool sottoModulo, const QString& codiceModuloBase,
                                       const QString& formaGiuridica, bool mostraMessaggi, bool senzaStati) {
    using namespace GestioneRiquadri;
    dao::Database& db = dbStati();

    // A company registered without a tax code has panel 1 of S1 forbidden.
    QString impresa;
    {
        auto rs = db.openRecordset(sqlImpresaPratica(), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
        if (!rs->eof()) impresa = rs->value(QStringLiteral("ImpresaSoggetto")).toText();
    }
    newZelvoDll3::clsDatiAnagrafici dati;
    DatiAnagraficiPratica::CaricaDatiAnagraficiDaArchivio(dati, QStringLiteral("I"), impresa, QString(), QString());
    const bool senzaCF = dati.NoCF;

    dao::RecordsetPtr modulo = RegoleRiquadri::rigaModulo(db, idPratica, idModulo, codiceModulo, sottoModulo);
    if (modulo->eof()) {
        if (mostraMessaggi)
            ui::msgBox(QStringLiteral("Errore durante la creazione della lista Riquadri per la pratica con ID: ") +
                           QString::number(idPratica) + QStringLiteral(" e Modulo: ") + codiceModulo,
                       ui::vbOKOnly);
        return;
    }
    const bool base = veroStati(modulo->value(QStringLiteral("ModuloBase")));
    const long praticaRiga = modulo->value(QStringLiteral("IDPratica")).toLong();
    const long idRiga = sottoModulo ? modulo->value(QStringLiteral("ID_SottoModulo")).toLong()
                                    : modulo->value(QStringLiteral("IDModulo")).toLong();
    const QString codiceRiga = modulo->value(QStringLiteral("CodiceModulo")).toText();
    const vb::Variant tipo = modulo->value(QStringLiteral("tipoModulo"));
    const long tipoRiga = tipo.isNull() ? 0 : tipo.toLong();
    const QString regolamento = newZelvoDll3::EstraiCodiceControllo(globali().dbZelvo, *modulo, mostraMessaggi);

    // The form's states are written together once the rules are read: one
    // commit for the form, not one per panel, and no half list left behind
    // (a form that has states gets no more) when a write fails.
    std::vector<RegoleRiquadri::StatoNuovo> nuovi;
    QString modello;  // carries over from rule to rule
    const std::vector<RegoleRiquadri::Regola> regole = RegoleRiquadri::leggiRegole(db, regolamento);
    // An import: the panels its file filled are to compile, the others only
    // when mandatory (a filing that was valid where it was made is valid once
    // imported, with no panel to untick).
    const auto& conDatiDa = puntiDiIngressoModuli().riquadriConDati;
    const bool importazione = modo == QLatin1String("I") && conDatiDa;
    QSet<long> conDati;
    if (importazione) {
        QList<long> riquadri;
        for (const RegoleRiquadri::Regola& r : regole) riquadri.append(r.y);
        conDati = conDatiDa(praticaRiga, regolamento, codiceRiga, idRiga, riquadri);
    }
    // The filing's legal form, read once for the panels that ask it: for
    // the modello it was read with, the form and the modello it left.
    std::optional<std::pair<QString, QString>> formaLetta;
    QString modelloLetto;
    for (const RegoleRiquadri::Regola& regola : regole) {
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
        if (!ValutaRegoleRiquadro(regola.y, codiceRiga, tipoRiga, base, forma, codiceModuloBase, esito)) continue;

        RegoleRiquadri::StatoNuovo nuovo;
        nuovo.idPratica = praticaRiga;
        nuovo.idModulo = idRiga;
        nuovo.codiceModulo = codiceRiga;
        nuovo.tipoModulo = tipoRiga;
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
        if (regola.x == QLatin1String("2") && regola.y == 1 && senzaCF) esito.vietato = true;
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
    // Under the filing's lock (network mode), all or nothing.
    dati::inTransazione(idPratica, [&] {
        if (senzaStati) {
            RegoleRiquadri::aggiungiStati(db, nuovi);
        } else {
            for (const RegoleRiquadri::StatoNuovo& n : nuovi) RegoleRiquadri::aggiungiStato(db, n);
        }
    });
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
    leggiInAnticipo(db, idPratica, *moduli);
    // The whole filing's list or none: a list cut short (a full disk) would
    // never be completed, since a filing with any panel state has its list.
    // Its notices are shown once the transaction is over.
    MessaggiTrattenuti trattenuti;
    dati::Transazione t(idPratica);
    QSet<QString> fatti;
    for (; !moduli->eof(); moduli->moveNext()) {
        const QString codice = moduli->value(QStringLiteral("CodiceModulo")).toText();
        if (veroStati(moduli->value(QStringLiteral("ModuloBase")))) codiceBase = codice;
        const vb::Variant sotto = moduli->value(QStringLiteral("ID_SottoModulo"));
        const bool sottoModulo = !sotto.isNull() && sotto.toLong() != 0;
        const long id = sottoModulo ? sotto.toLong() : moduli->value(QStringLiteral("IDModulo")).toLong();
        // The filing had no state (above): a module's rows travel together,
        // but for a module listed again.
        const bool nuovo = !fatti.contains(QString::number(id) + QLatin1Char('|') + codice.toUpper());
        fatti.insert(QString::number(id) + QLatin1Char('|') + codice.toUpper());
        RegoleRiquadri::creaListaRiquadri(idPratica, id, codice, modo, sottoModulo, codiceBase, QString(), true, nuovo);
    }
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
