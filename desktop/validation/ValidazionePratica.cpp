// The whole-filing validation and its entry, the deed check of the summary
// of documents, the snapshot rows of the validated panels, and the
// validation of one form right after its save.

#include "desktop/validation/Validazione.h"

#include "automation/model/NomiSchema.h"
#include "automation/rules/Scripting.h"
#include "automation/services/clsDatabase.h"
#include "automation/services/clsMsgBoxExt.h"
#include "core/common/DiscoPieno.h"
#include "core/common/Globali.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "core/data/commonDB.h"
#include "desktop/framework/MessaggiTrattenuti.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/validation/ControlliGeneraliPratica.h"
#include "desktop/validation/ControlliIncrociati.h"
#include "desktop/validation/Frm_201_FileLog.h"
#include "desktop/validation/Quadrature.h"
#include "desktop/validation/PuntiDiIngressoValidazione.h"
#include "desktop/validation/StatoPratica.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"

#include <optional>

namespace Validazione {

namespace {

using newZelvoDll3::EsitoValidazione;

// One riquadri_X_Xml row of the run.
struct RigaRiquadriXml {
    long idModulo = 0;
    QString modulo;
    QString riquadri;
};

QString dataOdierna() { return vb::format(vb::Variant(vb::date()), QStringLiteral("yyyymmdd")); }

xml::Node nuovoRapporto(xml::Document& documento, long idPratica, const QString& codiceZelvo) {
    // The checks over the report look for the elements with a control
    // expression: they are noted as they get it.
    documento.followAttribute(QStringLiteral("controllo"));
    documento.appendChild(
        documento.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    xml::Node pratica = documento.createElement(QStringLiteral("pratica"));
    pratica.setAttribute(QStringLiteral("id"), QString::number(idPratica));
    pratica.setAttribute(QStringLiteral("codice_zelvo"), codiceZelvo);
    documento.appendChild(pratica);
    return pratica;
}

// The modulo element of a form row, appended to pratica.
xml::Node elementoModulo(dao::Recordset& modulo, xml::Node pratica) {
    const QString codice = modulo.value(QStringLiteral("codiceModulo")).toText();
    QString nome, descrizione;
    if (dao::Recordset* catalogo = catalogoModulo(codice)) {
        nome = catalogo->value(QStringLiteral("Modello")).toText();
        descrizione = catalogo->value(QStringLiteral("Descrizione")).toText();
    }
    xml::Node e = stato().xmlValidazione.createElement(QStringLiteral("modulo"));
    e.setAttribute(QStringLiteral("id"), QString::number(LeggiChiaveModulo(modulo)));
    e.setAttribute(QStringLiteral("codice"), codice);
    e.setAttribute(QStringLiteral("nome"), nome);
    e.setAttribute(QStringLiteral("descrizione"), descrizione);
    e.setAttribute(QStringLiteral("ordinale"), modulo.value(QStringLiteral("ordineModuli")).toText());
    pratica.appendChild(e);
    return e;
}

void eliminaInstantanee(dao::Database& d, long idPratica) {
    d.execute(QStringLiteral("DELETE * FROM Riquadri_x_XML WHERE IDPratica = ?"), dao::Params{vb::Variant(idPratica)},
              dao::dbFailOnError);
    d.execute(QStringLiteral("DELETE * FROM Riquadri_x_Pratica WHERE IDPratica = ?"), dao::Params{vb::Variant(idPratica)},
              dao::dbFailOnError);
}

// The filing's snapshot rows as they are stored (its id the parameter), in
// the order they were written: the data file lists the forms, the summary
// the panels, in that order.
constexpr const char* kInstantaneeXml =
    "SELECT IDModulo, Modulo, Riquadri, DataSalvataggio FROM riquadri_X_Xml WHERE IDPratica = ? ORDER BY ID";
constexpr const char* kInstantaneePratica =
    "SELECT Modulo, descrizioneRiquadro, DataSalvataggio FROM RIQUADRI_X_PRATICA WHERE IDPratica = ? "
    "ORDER BY IDRiquadroxPratica";

// The largest key of RIQUADRI_X_PRATICA but for the filing's own rows (its
// id the parameter): the largest the table holds once those are deleted.
constexpr const char* kMassimoRiquadriPratica =
    "SELECT MAX(IDRiquadroxPratica) FROM RIQUADRI_X_PRATICA WHERE IDPratica <> ? OR IDPratica IS NULL";

// What a table of snapshot rows needs: nothing (the rows are as the run
// would write them), the day alone (so but for their day), or its rows
// written again.
enum class Scrittura { nulla, giorno, righe };

// Scrittura for the stored rows of sql against the run's (their values but
// the day, in order).
Scrittura scritturaInstantanee(dao::Database& d, long idPratica, const char* sql, const QList<QStringList>& nuove,
                               const QString& data) {
    auto rs = d.openRecordset(QLatin1String(sql), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    Scrittura s = Scrittura::nulla;
    qsizetype i = 0;
    for (; !rs->eof(); rs->moveNext(), ++i) {
        if (i >= nuove.size()) return Scrittura::righe;
        const QStringList& nuova = nuove[i];
        for (int c = 0; c < nuova.size(); ++c)
            if (rs->fields(c).value().toText() != nuova[c]) return Scrittura::righe;
        if (rs->fields(static_cast<int>(nuova.size())).value().toText() != data) s = Scrittura::giorno;
    }
    rs->close();
    return i == nuove.size() ? s : Scrittura::righe;
}

// The run's snapshot rows, with what the writes need read first: nothing to
// write when the filing already has them as they are.
struct Instantanee {
    QString data;
    Scrittura xml = Scrittura::nulla, pratica = Scrittura::nulla;
    QList<RigaRiquadriXml> righe;
    // Per row of RIQUADRI_X_PRATICA its key, form name and panel title.
    struct RigaPratica {
        long chiave = 0;
        QString modulo, titolo;
    };
    QList<RigaPratica> righePratica;
};

Instantanee instantaneeDaScrivere(dao::Database& d, long idPratica, const QList<RigaRiquadriXml>& righe,
                                  const QList<QPair<QString, QString>>& riquadriPratica) {
    Instantanee n;
    n.data = dataOdierna();
    n.righe = righe;
    QList<QStringList> nuoveXml, nuovePratica;
    for (const RigaRiquadriXml& r : righe) nuoveXml.append({QString::number(r.idModulo), r.modulo, r.riquadri});
    QHash<QString, QString> nomi;
    for (const auto& [codice, titolo] : riquadriPratica) {
        if (!nomi.contains(codice)) {
            // The catalogue's row the run has read for the form.
            dao::Recordset* catalogo = catalogoModulo(codice);
            nomi.insert(codice, catalogo ? catalogo->value(QStringLiteral("Modello")).toText() : codice);
        }
        nuovePratica.append({nomi.value(codice), titolo});
        n.righePratica.append({0, nomi.value(codice), titolo});
    }
    n.xml = scritturaInstantanee(d, idPratica, kInstantaneeXml, nuoveXml, n.data);
    n.pratica = scritturaInstantanee(d, idPratica, kInstantaneePratica, nuovePratica, n.data);
    if (n.pratica != Scrittura::righe || n.righePratica.isEmpty()) return n;
    // The keys follow the largest one left once the filing's rows are gone.
    auto massimo = d.openRecordset(QLatin1String(kMassimoRiquadriPratica), dao::Params{vb::Variant(idPratica)},
                                   dao::dbOpenSnapshot);
    const vb::Variant m = massimo->eof() ? vb::Variant() : massimo->fields(0).value();
    massimo->close();
    long prossima = m.isNull() || m.isEmpty() ? 0 : m.toLong() + 1;
    for (Instantanee::RigaPratica& r : n.righePratica) r.chiave = prossima++;
    return n;
}

// The run's snapshot rows replace the filing's earlier ones where they
// differ, inside the caller's transaction (its writes held together): rows
// that differ but for their day get the day alone.
void scriviInstantanee(dao::Database& d, long idPratica, const Instantanee& n) {
    const dao::Params giorno{n.data, vb::Variant(idPratica)};
    if (n.xml == Scrittura::giorno)
        d.execute(QStringLiteral("UPDATE riquadri_X_Xml SET DataSalvataggio = ? WHERE IDPratica = ?"), giorno, dao::dbFailOnError);
    if (n.pratica == Scrittura::giorno)
        d.execute(QStringLiteral("UPDATE RIQUADRI_X_PRATICA SET DataSalvataggio = ? WHERE IDPratica = ?"), giorno,
                  dao::dbFailOnError);
    if (n.xml == Scrittura::righe) {
        d.execute(QStringLiteral("DELETE * FROM Riquadri_x_XML WHERE IDPratica = ?"), dao::Params{vb::Variant(idPratica)},
                  dao::dbFailOnError);
        for (const RigaRiquadriXml& r : n.righe)
            d.execute(QStringLiteral("INSERT INTO riquadri_X_Xml (IDPratica, IDModulo, Modulo, Riquadri, DataSalvataggio) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      dao::Params{vb::Variant(idPratica), vb::Variant(r.idModulo), r.modulo, r.riquadri, n.data},
                      dao::dbFailOnError);
    }
    if (n.pratica == Scrittura::righe) {
        d.execute(QStringLiteral("DELETE * FROM Riquadri_x_Pratica WHERE IDPratica = ?"), dao::Params{vb::Variant(idPratica)},
                  dao::dbFailOnError);
        for (const Instantanee::RigaPratica& r : n.righePratica)
            d.execute(QStringLiteral("INSERT INTO RIQUADRI_X_PRATICA (IDRiquadroxPratica, IDPratica, Modulo, "
                                     "descrizioneRiquadro, DataSalvataggio) VALUES (?, ?, ?, ?, ?)"),
                      dao::Params{vb::Variant(r.chiave), vb::Variant(idPratica), r.modulo, r.titolo, n.data},
                      dao::dbFailOnError);
    }
}

// The outcome the finished report gives, after the folds of the run. Whether
// any element of the report has an error or a warning code is told by one
// walk of the tree for both, which stops once both are found.
EsitoPtr giudizioRapporto(const xml::Document& documento, const xml::Node& pratica, EsitoPtr esito) {
    const xml::Node radice = pratica;
    if (radice.selectSingleNode(QStringLiteral("/pratica/modulo[@valido='0']")).isNull())
        esito->setEsito(newZelvoDll3::OK);
    else
        esito = esito->AndBool(false);
    const QList<bool> codici =
        documento.hasElementsWithAttributes({QStringLiteral("codice_errore"), QStringLiteral("codice_warning")});
    if (codici[0]) esito = esito->AndBool(false);
    auto avvisi = std::make_shared<EsitoValidazione>(newZelvoDll3::AVVISI);
    if (codici[1]) esito = esito->AndEsito(avvisi);
    if (!radice.selectSingleNode(QStringLiteral("/pratica/modulo[@valido='2']")).isNull()) esito = esito->AndEsito(avvisi);
    if (!radice.selectSingleNode(QStringLiteral("ancestor-or-self::pratica/atto")).isNull()) esito = esito->AndBool(false);
    return esito;
}

}  // namespace

QString sqlDocumentiRiepilogo() {
    return QStringLiteral("SELECT * FROM MODULO_RP WHERE IDMODULO_RP = ? AND MODULO_RP.codiceAtto <> ''");
}

void EliminaRiquadriXML(const dao::DatabasePtr& db, long idPratica, bool mostraMessaggi) {
    try {
        if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
        dati::inTransazione(idPratica, [&] { eliminaInstantanee(*db, idPratica); });
    } catch (const std::exception& e) {
        mostraErrore(QStringLiteral("EliminaRiquadriXML"), e, mostraMessaggi);
    }
}

bool ControlloAttiRiepilogo(const dao::DatabasePtr& db, long idPratica, xml::Document& documento,
                            xml::Node elementoPratica, bool mostraMessaggi) {
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    dao::Database& d = *db;
    // The filing's base form, read when a deed of form S asks for it.
    std::optional<QString> modBase;
    auto moduloBase = [&]() -> const QString& {
        if (!modBase) {
            newZelvoDll3::Pratica pratica;
            pratica.Init(db, vb::Variant(idPratica));
            modBase = pratica.ModBase();
        }
        return *modBase;
    };
    bool risultato = true;

    auto riepilogo = d.openRecordset(sqlModuloRiepilogo(), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    if (riepilogo->eof()) return false;
    const long idRiepilogo = riepilogo->value(QStringLiteral("IDModulo")).toLong();
    riepilogo->close();

    auto documenti = d.openRecordset(sqlDocumentiRiepilogo(), dao::Params{vb::Variant(idRiepilogo)}, dao::dbOpenSnapshot);
    for (; !documenti->eof(); documenti->moveNext()) {
        const QString atto = documenti->value(QStringLiteral("codiceAtto")).toText();
        const QString tipoDocumento = documenti->value(QStringLiteral("tipoDocumento")).toText();
        bool trovato = false;
        auto moduli = d.openRecordset(
            QStringLiteral("SELECT MODULI_X_PRATICHE.IDModulo, MODULI_X_PRATICHE.codiceModulo, MODULI_X_PRATICHE.ModuloBase, "
                           "CODIFICA_MODULO.NomeCampoChiave, CODIFICA_MODULO.NomeTabella FROM MODULI_X_PRATICHE INNER JOIN "
                           "CODIFICA_MODULO ON MODULI_X_PRATICHE.codiceModulo = CODIFICA_MODULO.Identificativo WHERE "
                           "IDPratica = ? AND (codiceModulo = '2' OR codiceModulo = '4' OR codiceModulo = '5' OR "
                           "codiceModulo = 'T' OR codiceModulo = '6' OR codiceModulo = 'Q' OR codiceModulo = 'S' OR "
                           "codiceModulo = '3') ORDER BY ordineModuli"),
            dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
        if (moduli->eof()) trovato = true;
        for (; !moduli->eof(); moduli->moveNext()) {
            const QString codice = moduli->value(QStringLiteral("codiceModulo")).toText();
            const long idModulo = moduli->value(QStringLiteral("IDModulo")).toLong();
            bool cerca = true;
            if (codice == QLatin1String("S") && atto != QLatin1String("520") && atto != QLatin1String("508") &&
                atto != QLatin1String("A18") && atto != QLatin1String("A19") && atto != QLatin1String("A25")) {
                cerca = false;
                if (moduloBase() == QLatin1String("S") || moduloBase() == QLatin1String("B")) trovato = true;
            }
            if (!cerca) continue;
            const QString colonna = commonDB::LeggiNomeID(db, QStringLiteral("G_ATTI"), codice, mostraMessaggi);
            auto atti = d.openRecordset(QStringLiteral("SELECT * FROM G_ATTI WHERE ") +
                                            newZelvoDll3::schema::colonna(d, QStringLiteral("G_ATTI"), colonna) +
                                            QStringLiteral(" = ? AND codiceAtto = ?"),
                                        dao::Params{vb::Variant(idModulo), atto}, dao::dbOpenSnapshot);
            if (!atti->eof()) {
                trovato = true;
            } else if (codice == QLatin1String("S") && atto == QLatin1String("508")) {
                auto ints = d.openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS WHERE idINTS = ?"),
                                            dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
                trovato = !ints->eof() && ints->value(QStringLiteral("508_confermaES")).toText() == QLatin1String("X");
                ints->close();
            }
            atti->close();
        }
        moduli->close();
        if (trovato) continue;

        xml::Node e = documento.createElement(QStringLiteral("atto"));
        e.setAttribute(QStringLiteral("codice"), atto);
        const vb::Variant descrizioneAtto = documenti->value(QStringLiteral("descrizioneAtto"));
        e.setAttribute(QStringLiteral("descrizione_atto"), atto == QLatin1String("A99") && descrizioneAtto.isNull()
                                                               ? QStringLiteral("ALTRI ATTI")
                                                               : descrizioneAtto.toText());
        const vb::Variant descrizioneDocumento = documenti->value(QStringLiteral("descrizioneDocumento"));
        QString testoDocumento = descrizioneDocumento.toText();
        if ((tipoDocumento == QLatin1String("98") || tipoDocumento == QLatin1String("99")) && descrizioneDocumento.isNull()) {
            auto tipo = d.openRecordset(QStringLiteral("SELECT * FROM TABELLA_DOC WHERE CODICE = ?"), dao::Params{tipoDocumento},
                                        dao::dbOpenSnapshot);
            testoDocumento = tipo->value(QStringLiteral("DESCRIZIONE")).toText();
            tipo->close();
        }
        e.setAttribute(QStringLiteral("descrizione_documento"), testoDocumento);
        elementoPratica.appendChild(e);
        risultato = false;
    }
    documenti->close();
    return risultato;
}

namespace {

// The filing's forms as the run reads them.
QString sqlModuliPratica() {
    return QStringLiteral("SELECT * FROM Moduli_X_Pratiche WHERE IDPratica = ? ORDER BY OrdineModuli");
}

// What the run reads first and the last writes to the filing may have
// changed: per form its panel states, its catalogue entry, its code's panel
// codings and legal-form overrides, its rule-set code, its row and the rows
// of its child tables, and the filing's INT S form with its legal form. The
// forms' rows are left at the first.
void lettureIniziali(const dao::DatabasePtr& db, long id, dao::Recordset& moduli,
                     std::vector<std::pair<QString, dao::Params>>& letture) {
    for (; !moduli.eof(); moduli.moveNext()) {
        const long chiave = LeggiChiaveModulo(moduli);
        const QString codice = moduli.value(QStringLiteral("codiceModulo")).toText();
        letture.emplace_back(sqlRiquadriModulo(), dao::Params{vb::Variant(id), vb::Variant(chiave), codice});
        for (const QString& sql : {sqlCatalogoModulo(), sqlRiquadriCodificati(), sqlAzioniFormaGiuridica()})
            letture.emplace_back(sql, dao::Params{codice});
        // The summary's rows are written before they are read.
        if (codice != QLatin1String("O")) lettureTabelleModulo(codice, chiave, letture);
        try {
            letture.push_back(newZelvoDll3::letturaCodiceControllo(db, moduli));
        } catch (const std::exception&) {
            // Its validation reports it.
        }
        QString colonna;
        const QString tabella = commonDB::LeggiNomeTabella(db, codice, colonna);
        if (tabella.isEmpty() || colonna.isEmpty()) continue;
        try {
            letture.emplace_back(sqlChiave(tabella, colonna), dao::Params{vb::Variant(chiave)});
        } catch (const vb::Errore&) {
            // A table or column the schema lacks: the run reports it where it reads it.
        }
    }
    for (const QString& sql : {ControlliGeneraliPratica::sqlAttiElencoSoci(), sqlCodiciPratica(), sqlModuloRiepilogo()})
        letture.emplace_back(sql, dao::Params{vb::Variant(id)});
    if (!moduli.bof() || !moduli.eof()) moduli.moveFirst();
}

// What the run reads by the forms' rule-set codes, and with them what the
// checks over the report look up first that the run does not write: the
// forms the squarings and the general checks look for, and the stored
// snapshot rows; and the fields' descriptions the report's messages name.
void lettureDegliInsiemi(long id, const QStringList& insiemi, std::vector<std::pair<QString, dao::Params>>& letture) {
    lettureRegole(insiemi, letture);
    letture.emplace_back(newZelvoDll3::Scripting::sqlDescrizioni(), dao::Params{});
    Quadrature::lettureQuadrature(id, letture);
    for (const QString& sql : {ControlliGeneraliPratica::sqlModuloCF(), QString::fromLatin1(kInstantaneeXml),
                               QString::fromLatin1(kInstantaneePratica), QString::fromLatin1(kMassimoRiquadriPratica)})
        letture.emplace_back(sql, dao::Params{vb::Variant(id)});
}

// The forms' rule-set codes as the rule-set master read ahead foresees them
// (newZelvoDll3::codiceControlloPrevisto), in the forms' order, each once.
QStringList insiemiPrevisti(const dao::DatabasePtr& db, dao::Recordset& moduli) {
    QStringList insiemi;
    for (; !moduli.eof(); moduli.moveNext()) {
        try {
            const QString insieme = newZelvoDll3::codiceControlloPrevisto(*db, newZelvoDll3::letturaCodiceControllo(db, moduli).second);
            if (!insieme.isEmpty() && !insiemi.contains(insieme)) insiemi << insieme;
        } catch (const std::exception&) {
            // Read by its code as the run reads it.
        }
    }
    if (!moduli.bof() || !moduli.eof()) moduli.moveFirst();
    return insiemi;
}

// Those reads together (one round trip on a server, none where they were
// read ahead and nothing wrote them since); then, by the rule-set codes,
// the rule sets.
void leggiInAnticipo(const dao::DatabasePtr& db, long id, dao::Recordset& moduli) {
    if (!db->onServer()) return;
    std::vector<std::pair<QString, dao::Params>> letture;
    lettureIniziali(db, id, moduli, letture);
    db->readTogether(letture);
    // Then the forms' rule sets, by the codes just read (nothing more to
    // read where the first reads foresaw them).
    QStringList insiemi;
    newZelvoDll3::clsDatabase database;
    for (moduli.moveFirst(); !moduli.eof(); moduli.moveNext()) {
        const QString insieme = database.LeggiCodiceControllo(db, moduli, false);
        if (!insieme.isEmpty() && !insiemi.contains(insieme)) insiemi << insieme;
    }
    moduli.moveFirst();
    std::vector<std::pair<QString, dao::Params>> seconde;
    lettureDegliInsiemi(id, insiemi, seconde);
    db->readTogether(seconde);
}

// The state that PraticaValida writes with the run's end, in its
// transaction: scrivi makes the write of the outcome; dopo, when given, tells
// what the write has to say once the end is committed (inside an enclosing
// transaction, whose writes are sent when it is read, a refusal of them comes
// here). tentata says the run got to its end (the state went with it, or
// failed with it).
struct StatoConLaFine {
    std::function<void(const EsitoPtr&)> scrivi;
    std::function<void()> dopo;
    bool tentata = false;
};

EsitoPtr validazione(const dao::DatabasePtr& db, const PraticaPtr& pratica, const QString& cartellaRapporto,
                     bool mostraMessaggi, BarraProgresso* barra, StatoConLaFine* statoFine) {
    EsitoPtr esito = std::make_shared<EsitoValidazione>(newZelvoDll3::OK);
    try {
        if (!db || !pratica) throw vb::Errore(vb::err::OggettoNonImpostato);
        dao::Database& d = *db;
        const bool progresso = barra && barra->progressBar;
        // Read ahead on a server, by stage (a round trip each): the filing's
        // legal form, and its forms for the weight with what the weight reads
        // of the catalogue and the rules by their codes, and each form's
        // parent code for its rule-set code, with the rule-set master; then
        // the weight's counts with the run's first reads (by the forms as
        // the run reads them, which the workbench has read, as a rule) and
        // the rule sets the master foresees.
        // What fails here is left to the run to meet where it reads it.
        dao::RecordsetPtr inAnticipo;
        if (db->onServer()) {
            try {
                const dao::Params pratica1{vb::Variant(pratica->Id())};
                std::vector<std::pair<QString, dao::Params>> letture{{newZelvoDll3::Pratica::sqlFormaGiuridicaS2(), pratica1},
                                                                     {newZelvoDll3::Pratica::sqlModuliPeso(), pratica1},
                                                                     {newZelvoDll3::sqlTabellaControlli(), {}}};
                inAnticipo = d.openRecordset(sqlModuliPratica(), pratica1, dao::dbOpenSnapshot);
                for (; !inAnticipo->eof(); inAnticipo->moveNext()) {
                    const dao::Params codice{vb::Variant(inAnticipo->value(QStringLiteral("codiceModulo")).toText())};
                    for (const QString& sql : {commonDB::sqlNomeTabella(), newZelvoDll3::Pratica::sqlTabelleModulo(),
                                               commonDB::sqlNomeCampoChiave()})
                        letture.emplace_back(sql, codice);
                    letture.push_back(newZelvoDll3::LetturaCodicePadre(*inAnticipo));
                }
                d.readTogether(letture);
            } catch (const std::exception&) {
                inAnticipo.reset();
            }
        }
        Contesto contesto(db, pratica->Id(), true, mostraMessaggi);
        const long id = pratica->Id();
        const QString codiceZelvo = pratica->CodiceZelvo();
        if (inAnticipo) {
            try {
                std::vector<std::pair<QString, dao::Params>> letture;
                if (progresso) letture = pratica->conteggiPeso();
                if (!inAnticipo->bof() || !inAnticipo->eof()) inAnticipo->moveFirst();
                lettureIniziali(db, id, *inAnticipo, letture);
                lettureDegliInsiemi(id, insiemiPrevisti(db, *inAnticipo), letture);
                d.readTogether(letture);
            } catch (const std::exception&) {
                // The weight and the run meet it.
            }
            inAnticipo->close();
        }
        if (progresso) {
            // The filing's weight is the scale: a step per form and per occurrence row.
            barra->progressBar->setMin(0);
            barra->progressBar->setMax(static_cast<float>(std::max(1L, pratica->peso())));
            barra->progressBar->setValue(0);
            if (barra->lblProgresso) barra->lblProgresso->setCaption(QString());
        }
        // The forms renumbered in one transaction (one write to disk), with no
        // box while it is open: the run's warning follows it.
        // The filing's lock is asked with the first write, if any.
        bool ordinati = false;
        {
            dati::Transazione ordine(id, dati::conLaPrimaScrittura);
            ordinati = commonDB::OrdinaModuli(db, id, false);
            ordine.conferma();
        }
        if (!ordinati && mostraMessaggi)
            ui::msgBox(QStringLiteral("Il rapporto di validazione non sarà visualizzato secondo l'ordine corretto Zelvo"),
                       ui::vbExclamation,
                       QStringLiteral("Validazione pratica ") + QString::number(id) + QLatin1Char(' ') + codiceZelvo);

        auto moduli = d.openRecordset(sqlModuliPratica(), dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
        if (moduli->eof()) {
            if (mostraMessaggi)
                ui::msgBox(QStringLiteral("Pratica non memorizzata nel DataBase Zelvo"), ui::vbInformation,
                           QStringLiteral("Validazione pratica ") + QString::number(id) + QLatin1Char(' '));
            return esito;
        }
        QString percorso = cartellaRapporto;
        if (!percorso.endsWith(QLatin1Char('\\')) && !percorso.endsWith(QLatin1Char('/'))) percorso += QLatin1Char('\\');
        percorso += codiceZelvo + QStringLiteral(".xml");

        stato().xmlValidazione = xml::Document();
        xml::Document& documento = stato().xmlValidazione;
        xml::Node elementoPratica = nuovoRapporto(documento, id, codiceZelvo);
        QList<RigaRiquadriXml> righe;
        // A silent run shows no box: its rule-table pass runs in one
        // transaction, which reads the database under one lock and writes
        // what the pass writes (new panel states, the documents' file names)
        // at once. The few notices given also in a silent run (faults of the
        // rule set, the squaring's) are kept until the transaction is over.
        std::optional<MessaggiTrattenuti> trattenuti;
        std::optional<dati::Transazione> passata;
        if (!mostraMessaggi) {
            trattenuti.emplace();
            passata.emplace(id);
        }
        leggiInAnticipo(db, id, *moduli);
        for (; !moduli->eof(); moduli->moveNext()) {
            xml::Node modulo = elementoModulo(*moduli, elementoPratica);
            const long chiave = LeggiChiaveModulo(*moduli);
            const QString codice = moduli->value(QStringLiteral("codiceModulo")).toText();
            QString riquadri;
            const ListaRiquadri lista = LeggiRiquadriModulo(id, chiave, codice);
            const bool superato = ValidazioneModulo(db, id, *moduli, modulo, riquadri, mostraMessaggi, lista, barra);
            modulo.setAttribute(QStringLiteral("valido"), superato ? QStringLiteral("1") : QStringLiteral("0"));
            if (!superato) esito = esito->AndBool(false);
            righe.append({chiave, codice, riquadri});
        }
        moduli->close();

        // The checks over the report read under the same lock; what the run
        // wrote so far, and what they write, is kept whether or not they fail.
        try {
            esito = esito->AndBool(ControlloAttiRiepilogo(db, id, documento, elementoPratica, mostraMessaggi));
            esito = esito->AndBool(ControlliGeneraliPratica::ControlliGeneraliPratica(id, documento, elementoPratica, mostraMessaggi));
            esito = esito->AndEsito(ControlliIncrociati::ControlliIncrociati(pratica, documento));
        } catch (...) {
            if (passata) passata->conferma();
            throw;
        }
        if (passata) passata->conferma();
        esito = giudizioRapporto(documento, elementoPratica, esito);

        // The report, written whole and synced: the output and the user read it.
        documento.save(win::resolvePath(percorso));
        stato().xmlValidazione = xml::Document();
        // The run's writes in one transaction under the filing's lock (asked
        // with the first write): the summary's file names, the snapshot rows
        // and, for PraticaValida, the state; on a server sent together with
        // the commit, what they need read before. A failure keeps none of
        // them. Nothing in it shows a box.
        const Instantanee instantanee = instantaneeDaScrivere(d, id, righe, contesto.riquadriPratica);
        if (statoFine) statoFine->tentata = true;
        {
            dati::Transazione fine(id, dati::conLaPrimaScrittura);
            dao::HeldInserts insieme(d);
            scriviNomiFileRiepilogo(d);
            scriviInstantanee(d, id, instantanee);
            if (statoFine) statoFine->scrivi(esito);
            fine.conferma();
        }
        if (statoFine && statoFine->dopo) statoFine->dopo();
    } catch (const std::exception& e) {
        stato().xmlValidazione = xml::Document();
        // A disk that filled, a link with the server that died are no outcome
        // of the checks: the caller says so and records no state.
        if (DiscoPieno::errore(e) || collegamentoPerso(e)) throw;
        mostraErrore(QStringLiteral("ValidazionePratica"), e, mostraMessaggi);
        esito = esito->AndBool(false);
    }
    return esito;
}

}  // namespace

EsitoPtr ValidazionePratica(const dao::DatabasePtr& db, const PraticaPtr& pratica, const QString& cartellaRapporto,
                            bool mostraMessaggi, BarraProgresso* barra) {
    return validazione(db, pratica, cartellaRapporto, mostraMessaggi, barra, nullptr);
}

bool PraticaValida(const PraticaPtr& pratica, bool interattivo, bool& procedi, bool mostraMessaggi) {
    bool risultato = true;
    try {
        if (!pratica) throw vb::Errore(vb::err::OggettoNonImpostato);
        Globali& g = globali();
        const dao::DatabasePtr db = pratica->database() ? pratica->database() : g.dbZelvo;
        const QString cartella =
            (g.percorsoProgramma.isEmpty() ? QString() : g.percorsoProgramma + QLatin1Char('\\')) + QStringLiteral("EsitiValidazione\\");
        // The filing as the state's write needs it, read before anything is
        // written (the run changes none of what it reads).
        std::optional<newZelvoDll3::Pratica> perStato;
        if (g.dbZelvo) {
            perStato.emplace();
            perStato->Init(g.dbZelvo, vb::Variant(pratica->Id()));
        }
        // Its code, which the run does not change, for the report's path.
        const QString codice = pratica->CodiceZelvo();
        auto scriviStato = [&](int nuovo) {
            if (perStato)
                StatoPratica::aggiornaStatoPratica(nuovo, *perStato, mostraMessaggi);
            else
                StatoPratica::aggiornaStatoPratica(nuovo, pratica->Id(), mostraMessaggi);
        };
        // A run without a user shows no box: the whole run, the state's
        // write included, is one transaction under the filing's lock (one
        // check of the lock, one commit), and what it wrote is kept whatever
        // its outcome. A filing that cannot be taken is left to each write
        // to refuse, as in a run with a user. The notices it gives are kept
        // until the transaction is over.
        std::optional<MessaggiTrattenuti> trattenuti;
        std::optional<dati::Transazione> corsa;
        if (!mostraMessaggi) {
            trattenuti.emplace();
            try {
                corsa.emplace(pratica->Id());
            } catch (const vb::Errore& e) {
                if (!dati::erroreDiRete(e)) throw;
            }
        }
        struct Conferma {
            std::optional<dati::Transazione>& t;
            ~Conferma() {
                if (!t) return;
                try {
                    t->conferma();
                } catch (const std::exception&) {
                    // A transaction the engine lost: its writes are gone either way.
                }
            }
        } conferma{corsa};
        // The state of the outcome goes with the run's other writes, in the
        // transaction of its end; a run that did not get there (a failure
        // before it, a filing without forms) has it written here.
        // A silent run's state has nothing to tell: its write goes with the
        // whole run's.
        StatoConLaFine statoFine;
        if (perStato) {
            statoFine.scrivi = [&](const EsitoPtr& e) {
                const bool validata = e->Esito() == newZelvoDll3::OK || e->Esito() == newZelvoDll3::AVVISI;
                StatoPratica::scriviStatoPratica(validata ? 40 : 30, *perStato);
            };
            if (!corsa) statoFine.dopo = [&] { StatoPratica::statoPraticaScritto(*perStato, mostraMessaggi); };
        }
        const EsitoPtr esito = validazione(db, pratica, cartella, mostraMessaggi, stato().barraFinestra,
                                           statoFine.scrivi ? &statoFine : nullptr);
        auto scriviStatoSeManca = [&](int nuovo) {
            if (!statoFine.tentata) scriviStato(nuovo);
        };
        // The run is over: its progress window goes before the question and the report.
        if (BarraProgresso* barra = stato().barraFinestra; barra && barra->progressBar)
            if (ui::Form* finestra = barra->progressBar->form()) finestra->setVisible(false);
        if (QWidget* avviso = stato().avvisoInCorso) avviso->setVisible(false);

        QString messaggio;
        int tipo = 2;
        const QString domanda = QStringLiteral("\r\nVisualizzare il rapporto di validazione?");
        switch (esito->Esito()) {
        case newZelvoDll3::OK:
            scriviStatoSeManca(40);
            messaggio = QStringLiteral("Non sono stati riscontrati errori.") + domanda;
            tipo = 3;
            break;
        case newZelvoDll3::AVVISI:
            scriviStatoSeManca(40);
            messaggio = QStringLiteral("Alcuni dati richiedono di essere controllati.") + domanda;
            tipo = 4;
            break;
        default:
            scriviStatoSeManca(30);
            messaggio = QStringLiteral("Sono stati riscontrati errori.") + domanda;
            procedi = false;
            break;
        }
        // Committed before the report is offered.
        if (corsa) {
            corsa->conferma();
            corsa.reset();
        }
        if (mostraMessaggi) {
            int risposta = ui::vbYes;
            if (interattivo) {
                const bool clessidra = ui::screenMousePointer() == ui::vbHourglass;
                ui::setScreenMousePointer(ui::vbDefault);
                risposta = newZelvoDll3::clsMsgBoxExt().MsgBoxExt(messaggio, tipo, QStringLiteral("Validazione"));
                ui::setScreenMousePointer(clessidra ? ui::vbHourglass : ui::vbDefault);
            }
            if (risposta == ui::vbYes) {
                g.codicePraticaCorrente = codice;
                stato().percorsoRapporto = cartella + g.codicePraticaCorrente + QStringLiteral(".xml");
                procedi = Frm_201_FileLog::OpenForm(*esito, procedi);
            }
        }
        risultato = esito->Esito() == newZelvoDll3::OK || esito->Esito() == newZelvoDll3::AVVISI;
    } catch (const std::exception& e) {
        risultato = false;
        if (collegamentoPerso(e)) {
            // No outcome: no report offered, no state written by it; the run can
            // be made again.
            procedi = false;
            if (mostraMessaggi) {
                if (BarraProgresso* barra = stato().barraFinestra; barra && barra->progressBar)
                    if (ui::Form* finestra = barra->progressBar->form()) finestra->setVisible(false);
                ui::setScreenMousePointer(ui::vbDefault);
                ui::msgBox(static_cast<const vb::Errore&>(e).description() +
                               QStringLiteral("\rLa validazione non è stata completata: ripeterla appena il collegamento sarà "
                                              "tornato."),
                           ui::vbExclamation, QStringLiteral("Base dati in rete"));
            }
            return risultato;
        }
        mostraErrore(QStringLiteral("PraticaValida"), e, mostraMessaggi);
    }
    return risultato;
}

void ValidazioneImmediataModulo(const dao::DatabasePtr& db, long idPratica, long idModulo, const QString& codiceModulo,
                                const ListaRiquadri& riquadri) {
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    dao::Database& d = *db;
    // A user is at the window: the control expressions may show their boxes.
    Contesto contesto(db, idPratica, false, true);
    auto modulo = d.openRecordset(
        QStringLiteral("SELECT MODULI_X_PRATICHE.*, PRATICHE.codiceZelvo FROM MODULI_X_PRATICHE INNER JOIN PRATICHE ON "
                       "MODULI_X_PRATICHE.IDPratica = PRATICHE.IDPratica WHERE MODULI_X_PRATICHE.IDPratica = ? AND "
                       "codiceModulo = ? AND ((IDModulo = ? AND ID_Sottomodulo = 0) OR ID_Sottomodulo = ?)"),
        dao::Params{vb::Variant(idPratica), codiceModulo, vb::Variant(idModulo), vb::Variant(idModulo)}, dao::dbOpenSnapshot);
    if (modulo->eof()) {
        ui::msgBox(QStringLiteral("Questo modulo non risulta validabile."), ui::vbExclamation, QStringLiteral("Validazione"));
        return;
    }
    const QString codiceZelvo = modulo->value(QStringLiteral("codiceZelvo")).toText();
    struct Rilascio {
        ~Rilascio() { stato().xmlValidazione = xml::Document(); }
    } rilascio;
    stato().xmlValidazione = xml::Document();
    xml::Document& documento = stato().xmlValidazione;
    xml::Node elementoPratica = nuovoRapporto(documento, idPratica, codiceZelvo);
    xml::Node elemento = elementoModulo(*modulo, elementoPratica);
    QString riquadriValidati;
    ValidazioneModulo(db, idPratica, *modulo, elemento, riquadriValidati, false, riquadri, nullptr);
    modulo->close();

    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(db, vb::Variant(idPratica));
    ControlliIncrociati::ControlliIncrociati(pratica, documento);
    documento.save(win::resolvePath(percorsoRapportoDi(codiceZelvo)));
    // The summary's file names the walk refreshed, under the filing's lock.
    if (!contesto.nomiFileRiepilogo.isEmpty()) {
        dati::Transazione nomi(idPratica, dati::conLaPrimaScrittura);
        dao::HeldInserts insieme(d);
        scriviNomiFileRiepilogo(d);
        nomi.conferma();
    }
}

void installaPuntiDiIngresso() {
    puntiDiIngressoModuli().validazioneImmediataModulo = [](const dao::DatabasePtr& db, long idPratica, long idModulo,
                                                            const QString& codiceModulo, const ListaRiquadri& riquadri) {
        ValidazioneImmediataModulo(db, idPratica, idModulo, codiceModulo, riquadri);
    };
    // The panels of an imported form that hold data, one run for the form.
    puntiDiIngressoModuli().riquadriConDati = [](long idPratica, const QString& codiceControllo, const QString& codiceModulo,
                                                 long chiaveModulo, const QList<long>& riquadri) {
        Contesto corsa(globali().dbZelvo, idPratica, false, false);
        LeggiRiquadriInAnticipo(corsa.db, codiceControllo, codiceModulo, riquadri, chiaveModulo);
        QSet<long> conDati;
        QString titolo;
        for (long y : riquadri)
            if (!conDati.contains(y) && !RiquadroVuoto(corsa.db, codiceControllo, codiceModulo, y, chiaveModulo, titolo, false))
                conDati.insert(y);
        return conDati;
    };
    puntiDiIngressoModuli().lettureRiquadriConDati = [](long idPratica, const QString& codiceControllo,
                                                        const QString& codiceModulo, long chiaveModulo,
                                                        const QList<long>& riquadri) {
        Contesto corsa(globali().dbZelvo, idPratica, false, false);
        return LettureRiquadriInAnticipo(corsa.db, codiceControllo, codiceModulo, riquadri, chiaveModulo);
    };
}

com::ObjectPtr ValidazioneOggettoPratica(const dao::DatabasePtr& db, const com::ObjectPtr& oggetto,
                                         const QString& cartellaRapporto, bool mostraMessaggi) {
    PraticaPtr pratica = std::dynamic_pointer_cast<newZelvoDll3::Pratica>(oggetto);
    if (!pratica) {
        const vb::Variant id = oggetto ? oggetto->get(QStringLiteral("Id")) : vb::Variant();
        if (!oggetto || id.isNull() || id.toLong() <= 0)
            throw vb::Errore(vb::err::TipoNonCorrispondente, QStringLiteral("Oggetto pratica non valido"));
        pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(db, vb::Variant(id.toLong()));
    }
    return ValidazionePratica(db, pratica, cartellaRapporto, mostraMessaggi, nullptr);
}

}  // namespace Validazione

PuntiDiIngressoValidazione& puntiDiIngressoValidazione() {
    static PuntiDiIngressoValidazione punti;
    return punti;
}
