// One form of a filing at panel level: which panels belong in the report,
// whether they are empty, and the in-depth walk of the filled ones.

#include "desktop/validation/Validazione.h"

#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/data/commonDB.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <algorithm>

namespace Validazione {

namespace {

// The documents of the summary get the bare name of their file; the
// summary's key. Its rows are read as the walks read them next, with the
// summary's rows of the walk (chiaveModulo), in one round trip on a server.
// The names that change are kept for the run's end, which writes them with
// its other writes; the walks see them meanwhile (valoreInRiga).
long rinnovaNomiFileRiepilogo(dao::Database& d, long idPratica, long chiaveModulo) {
    auto modulo = d.openRecordset(sqlModuloRiepilogo(), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    const long idRiepilogo = modulo->value(QStringLiteral("IDModulo")).toLong();
    modulo->close();
    d.readTogether({{sqlRigheRiepilogo(), dao::Params{vb::Variant(chiaveModulo)}},
                    {sqlDocumentiRiepilogo(), dao::Params{vb::Variant(idRiepilogo)}},
                    {sqlRigheRiepilogo(), dao::Params{vb::Variant(idRiepilogo)}}});
    Contesto& c = contesto();
    c.idRiepilogo = idRiepilogo;
    c.nomiFileRiepilogo.clear();
    auto documenti = d.openRecordset(sqlRigheRiepilogo(), dao::Params{vb::Variant(idRiepilogo)}, dao::dbOpenSnapshot);
    for (; !documenti->eof(); documenti->moveNext()) {
        const vb::Variant nome = documenti->value(QStringLiteral("nomeFile"));
        if (nome.isNull()) continue;
        const QString nuovo = EstraiNomeFile(nome.toText());
        // A row whose name is right is not written.
        if (documenti->value(QStringLiteral("Val_nomefile")).toText() == nuovo) continue;
        c.nomiFileRiepilogo.insert(documenti->value(QStringLiteral("IDInterno")).toLong(), nuovo);
    }
    documenti->close();
    return idRiepilogo;
}

// The new name of the summary row riga holds, when colonna is its file
// name and the run refreshes it; nullptr otherwise.
const QString* nomeFileRinnovato(dao::Recordset& riga, const QString& colonna) {
    const Contesto& c = contesto();
    if (c.nomiFileRiepilogo.isEmpty() || colonna.compare(QLatin1String("Val_nomefile"), Qt::CaseInsensitive) != 0) return nullptr;
    if (riga.value(QStringLiteral("IDMODULO_RP")).toLong() != c.idRiepilogo) return nullptr;
    const auto it = c.nomiFileRiepilogo.constFind(riga.value(QStringLiteral("IDInterno")).toLong());
    return it == c.nomiFileRiepilogo.constEnd() ? nullptr : &it.value();
}

// The form's rule-set code as the catalogue's look-up gives it without its
// notices ("" when there is none, or on an error), from the run's copies of
// the rows it reads: the base form's code is read once for every form.
QString codiceControlloDi(dao::Recordset& modulo) {
    try {
        QString codicePadre;
        const auto [sqlPadre, parametriPadre] = newZelvoDll3::LetturaCodicePadre(modulo);
        if (dao::Recordset* padre = primaRiga(sqlPadre, parametriPadre))
            codicePadre = padre->value(QStringLiteral("CodiceModulo")).toText();
        const auto [sql, parametri] = newZelvoDll3::LetturaCodiceControllo(modulo, codicePadre);
        dao::Recordset* codice = primaRiga(sql, parametri);
        return codice ? codice->value(QStringLiteral("CodiceControllo")).toText() : QString();
    } catch (const std::exception& e) {
        if (collegamentoPerso(e)) throw;
        return QString();
    }
}

}  // namespace

vb::Variant valoreInRiga(dao::Recordset& riga, dao::Field& campo, const QString& colonna) {
    if (const QString* nome = nomeFileRinnovato(riga, colonna)) return vb::Variant(*nome);
    return campo.value();
}

vb::Variant valoreInRiga(dao::Recordset& riga, const QString& colonna) {
    if (const QString* nome = nomeFileRinnovato(riga, colonna)) return vb::Variant(*nome);
    return riga.fields(colonna).value();
}

QString valoreConvertitoInRiga(dao::Recordset& riga, const QString& colonna) {
    if (const QString* nome = nomeFileRinnovato(riga, colonna)) return vb::trim(*nome).toUpper();
    return commonDB::ConvertiValoreCampo(riga.fields(colonna));
}

bool campoCompilatoInRiga(dao::Recordset& riga, const QString& colonna) {
    if (const QString* nome = nomeFileRinnovato(riga, colonna))
        return vb::trim(*nome).toUpper() != QLatin1String("boolFalse") && !Stringa::StringaVuota(vb::Variant(*nome));
    // The column is looked up and read once for both readings. Its value as
    // commonDB::ConvertiValoreCampo gives it is "boolFalse" only for an
    // unticked yes/no column (any other text comes in capitals).
    dao::Field& campo = riga.fields(colonna);
    const vb::Variant v = campo.value();
    if (campo.type() == dao::dbBoolean && !(!v.isNull() && v.toBool())) return false;
    return !Stringa::StringaVuota(v);
}

void scriviNomiFileRiepilogo(dao::Database& d) {
    Contesto& c = contesto();
    for (auto it = c.nomiFileRiepilogo.constBegin(); it != c.nomiFileRiepilogo.constEnd(); ++it)
        d.execute(QStringLiteral("UPDATE MODULO_RP SET Val_nomefile = ? WHERE IDMODULO_RP = ? AND IDInterno = ?"),
                  dao::Params{vb::Variant(it.value()), vb::Variant(c.idRiepilogo), vb::Variant(it.key())}, dao::dbFailOnError);
    c.nomiFileRiepilogo.clear();
}

QString sqlModuloRiepilogo() {
    return QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'O'");
}

long LeggiChiaveModulo(dao::Recordset& modulo) {
    const vb::Variant padre = modulo.value(QStringLiteral("IDPadreModPrat"));
    if (!padre.isNull() && padre.toLong() > 0) return modulo.value(QStringLiteral("ID_SottoModulo")).toLong();
    return modulo.value(QStringLiteral("IDModulo")).toLong();
}

bool RiquadroDaCompilare(int riquadro, const ListaRiquadri& lista) {
    const int i = GestioneRiquadri::TrovaRiquadro(lista, riquadro);
    return i >= 0 && lista[static_cast<size_t>(i)].daCompilare;
}

bool RiquadroVietato(int riquadro, const ListaRiquadri& lista) {
    const int i = GestioneRiquadri::TrovaRiquadro(lista, riquadro);
    return i >= 0 && lista[static_cast<size_t>(i)].vietato;
}

bool ValidazioneModulo(const dao::DatabasePtr& db, long idPratica, dao::Recordset& modulo, xml::Node elementoModulo,
                       QString& riquadri, bool mostraMessaggi, const ListaRiquadri& lista, BarraProgresso* barra) {
    try {
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        dao::Database& d = *db;
        const QString codice = modulo.value(QStringLiteral("codiceModulo")).toText();
        if (codice == QLatin1String("O")) {
            rinnovaNomiFileRiepilogo(d, idPratica, LeggiChiaveModulo(modulo));
        }

        // A module without its rule set: the report tells it ("Il modulo non ha
        // regole di controllo"), and a run with a user hears why from the look-up.
        const QString regole = codiceControlloDi(modulo);
        if (regole.isEmpty()) {
            if (mostraMessaggi) newZelvoDll3::clsDatabase().LeggiCodiceControllo(db, modulo, true);
            return false;
        }

        bool risultato = true;
        const long chiave = LeggiChiaveModulo(modulo);
        const vb::Variant base = modulo.value(QStringLiteral("moduloBase"));
        const bool moduloBase = !base.isNull() && base.toBool();
        caricaRegole(regole, codice);
        Regole pannelli;
        for (const Regola& r : regoleDi(regole))
            if (r.Coord_Z == 0) pannelli.push_back(r);
        pannelli.ordinaStabile([](const Regola& a, const Regola& b) { return a.Orderkey < b.Orderkey; });
        for (const Regola& pannello : pannelli) {
            const QString titolo = pannello.NomeCampo;
            const QString x = pannello.Coord_X;
            const long y = pannello.Coord_Y;
            const QString azione = pannello.AzioneControllo;
            const QString controllo = pannello.controlloValore;
            const bool obbligatorio = azione == QLatin1String("O");
            const bool vietato = azione == QLatin1String("V");

            if (RiquadroVietato(static_cast<int>(y), lista)) continue;
            const bool daCompilare = RiquadroDaCompilare(static_cast<int>(y), lista);
            if (!obbligatorio && !daCompilare && Stringa::StringaVuota(vb::Variant(controllo))) continue;

            xml::Node riquadro = stato().xmlValidazione.createElement(QStringLiteral("riquadro"));
            elementoModulo.appendChild(riquadro);
            QString titoloLetto;
            const bool vuoto = RiquadroVuoto(db, regole, x, y, chiave, titoloLetto, mostraMessaggi);
            riquadro.setAttribute(QStringLiteral("y"), numeroCondiviso(y));
            riquadro.setAttribute(QStringLiteral("titolo"), titolo);
            if (vuoto) {
                if (obbligatorio) {
                    riquadro.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
                    riquadro.setAttribute(QStringLiteral("errore"), QStringLiteral("O"));
                    risultato = false;
                } else if (vietato || !daCompilare) {
                    riquadro.setAttribute(QStringLiteral("valido"), QStringLiteral("1"));
                } else {
                    riquadro.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
                    riquadro.setAttribute(QStringLiteral("errore"), QStringLiteral("S"));
                    risultato = false;
                }
            } else if (vietato) {
                riquadro.setAttribute(QStringLiteral("valido"), QStringLiteral("0"));
                riquadro.setAttribute(QStringLiteral("errore"), QStringLiteral("V"));
                risultato = false;
            } else {
                const bool superato = ValidazioneRiquadro(db, regole, chiave, y, riquadro, mostraMessaggi, barra);
                riquadro.setAttribute(QStringLiteral("valido"), superato ? QStringLiteral("1") : QStringLiteral("0"));
                if (!superato) risultato = false;
                if (riquadroCodificato(x, y)) {
                    riquadri.append(QLatin1Char('@')).append(numeroCondiviso(y));
                    if (moduloBase && codice != QLatin1String("1") && codice != QLatin1String("2"))
                        contesto().riquadriPratica.append({codice, titolo});
                }
            }
            if (!Stringa::StringaVuota(vb::Variant(controllo))) riquadro.setAttribute(QStringLiteral("controllo"), controllo);
        }
        if (codice != QLatin1String("O")) AvanzaProgresso(barra);
        return risultato;
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("ValidazioneModulo"), e, mostraMessaggi);
        return false;
    }
}

QString sqlRiquadriModulo() {
    return QStringLiteral("SELECT IDRiquadro, daCompilare, Vietato FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? AND "
                          "CodiceModulo = ?");
}

ListaRiquadri LeggiRiquadriModulo(long idPratica, long idModulo, const QString& codiceModulo) {
    dao::Database& d = *contesto().db;
    auto leggi = [&] {
        return d.openRecordset(sqlRiquadriModulo(), dao::Params{vb::Variant(idPratica), vb::Variant(idModulo), codiceModulo},
                               dao::dbOpenSnapshot);
    };
    auto righe = leggi();
    if (righe->eof()) {
        righe->close();
        auto trovato = [&](const char* colonna) {
            auto rs = d.openRecordset(QStringLiteral("SELECT IDPratica FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND "
                                                     "CodiceModulo = ? AND ") +
                                          QLatin1String(colonna) + QStringLiteral(" = ?"),
                                      dao::Params{vb::Variant(idPratica), codiceModulo, vb::Variant(idModulo)},
                                      dao::dbOpenSnapshot);
            const bool c = !rs->eof();
            rs->close();
            return c;
        };
        const bool sottoModulo = !trovato("IDModulo") && trovato("ID_SottoModulo");
        // Silently: a form without rule set is reported once, by its validation.
        RegoleRiquadri::creaListaRiquadri(idPratica, idModulo, codiceModulo, QStringLiteral("False"), sottoModulo, QString(),
                                          QString(), false);
        righe = leggi();
    }
    ListaRiquadri lista;
    for (; !righe->eof(); righe->moveNext()) {
        InfoRiquadro r;
        r.idRiquadro = righe->value(QStringLiteral("IDRiquadro")).toInteger();
        const vb::Variant compilare = righe->value(QStringLiteral("daCompilare"));
        const vb::Variant vietato = righe->value(QStringLiteral("Vietato"));
        r.daCompilare = !compilare.isNull() && compilare.toBool();
        r.vietato = !vietato.isNull() && vietato.toBool();
        lista.push_back(r);
    }
    righe->close();
    return lista;
}

}  // namespace Validazione
