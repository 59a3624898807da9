// Whether a filing may be imported: the parents of its forms, their order in
// the form catalogue, the other platform's filings, a secondary-office base,
// and the base forms this edition no longer admits.

#include "automation/model/Modello.h"
#include "automation/services/clsDatabase.h"
#include "core/data/commonDB.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace Ventrapo3 {

namespace {

const QString kSequenzaNonValida = QStringLiteral("La sequenza dei moduli non rispetta le specifiche del formato u3t");

struct RigaCatalogoImport {
    QString identificativo;
    bool moduloBase = false;
};

}  // namespace

QString sqlAmmesso() { return QStringLiteral("SELECT CodiceModulo FROM Ctr_Master WHERE CodiceModuloPadre = ? AND CodiceModulo = ?"); }

QString sqlCatalogo() { return QStringLiteral("SELECT Identificativo, ModuloBase FROM CODIFICA_MODULO ORDER BY ordinamento"); }

QString sqlRiquadriVietati() {
    return QStringLiteral("SELECT Ctr_Detail.Coord_Y, Ctr_Detail.AzioneControllo FROM Ctr_Detail INNER JOIN Ctr_Master"
                          " ON Ctr_Detail.CodiceControllo = Ctr_Master.CodiceControllo"
                          " WHERE Ctr_Detail.Coord_Z = 0 AND Ctr_Master.CodiceModulo = ?"
                          " AND Ctr_Master.TipoModulo = ? AND Ctr_Master.CodiceModuloPadre = ?");
}

QString sqlDescrizioneModulo() { return QStringLiteral("SELECT Descrizione FROM CODIFICA_MODULO WHERE Identificativo = ?"); }

QString sqlPerAggiunta(const QString& tabella) { return QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"); }

QString sqlMappaCoordinate() { return QStringLiteral("SELECT CodY, CodZ, Tabella, Campo FROM XMLCodifica WHERE CodX = ? ORDER BY rowid"); }

void Pratica::leggiInAnticipo(const xml::NodeList& moduli, const std::vector<InfoModulo>& info) {
    dao::Database& d = db();
    if (!d.onServer() || info.size() != static_cast<size_t>(moduli.size())) return;
    std::vector<std::pair<QString, dao::Params>> letture{
        {sqlCatalogo(), {}}, {newZelvoDll3::clsDatabase::sqlVersioni(), {}}, {commonDB::sqlVersioneU3T(), {}}};
    QStringList codici;
    for (size_t i = 0; i < info.size(); ++i) {
        const InfoModulo& m = info[i];
        const QString codModello = m.base ? QString() : m.codModello;
        letture.emplace_back(sqlAmmesso(), dao::Params{vb::Variant(m.codModPadre), vb::Variant(m.base ? QStringLiteral("0") : codModello)});
        try {
            QString mancante;
            const int16_t tipo = TipoDenuncia(moduli[static_cast<int>(i)], m.base, mancante);
            letture.emplace_back(sqlRiquadriVietati(), dao::Params{vb::Variant(codModello), vb::Variant(tipo), vb::Variant(m.codModPadre)});
        } catch (const std::exception&) {
            // The refused-panel check meets it and says so.
        }
        const QString codx = moduli[static_cast<int>(i)].getAttribute(QStringLiteral("codx"));
        codici << codx;
        if (codx.isNull() || codici.indexOf(codx) != codici.size() - 1) continue;
        for (const QString& sql : {sqlMappaCoordinate(), sqlDescrizioneModulo(), commonDB::sqlNomeTabella(), commonDB::sqlNomeCampoChiave()})
            letture.emplace_back(sql, dao::Params{vb::Variant(codx)});
    }
    if (!codici.isEmpty() && !codici.first().isNull()) letture.push_back(letturaControlliValore(codici.first(), codici));
    d.readTogether(letture);
    // Then the tables it adds rows to: the filing's, each form's (by the
    // catalogue) and the others of each form's map, as read above.
    letture = {{sqlPerAggiunta(QStringLiteral("PRATICHE")), {}}};
    QSet<QString> tabelle;
    const auto aggiungi = [&](const QString& nome) {
        const QString t = nome.trimmed();
        if (t.isEmpty() || tabelle.contains(t.toUpper())) return;
        tabelle.insert(t.toUpper());
        try {
            letture.emplace_back(sqlPerAggiunta(tabellaVerificata(d, t)), dao::Params{});
        } catch (const vb::Errore&) {
            // Not in the schema: the import says so where it meets it.
        }
    };
    // The filing's form tree and its summary, which every import adds to.
    aggiungi(QStringLiteral("MODULI_X_PRATICHE"));
    aggiungi(QStringLiteral("MODULO_RP"));
    try {
        for (const QString& codx : codici) {
            if (codx.isNull()) continue;
            auto modulo = d.openRecordset(commonDB::sqlNomeTabella(), dao::Params{vb::Variant(codx)}, dao::dbOpenSnapshot);
            if (!modulo->eof()) aggiungi(testoCampo(*modulo, QStringLiteral("NomeTabella")));
            auto mappa = d.openRecordset(sqlMappaCoordinate(), dao::Params{vb::Variant(codx)}, dao::dbOpenSnapshot);
            for (; !mappa->eof(); mappa->moveNext()) aggiungi(testoValore(mappa->fields(2).value()));
        }
    } catch (const vb::Errore&) {
        return;  // its look-ups raise it again where they are made
    }
    d.readTogether(letture);
}

std::vector<Pratica::InfoModulo> Pratica::infoModuliInUnPasso(const xml::NodeList& moduli) {
    // What Modulo::InfoModelloDaXML gives each form, which walks back over
    // the forms before it: when the forms are all the children of their
    // parent, each with its codx, in one pass. The base form is the first;
    // another form's parent is the first form, or for an INT P the nearest
    // local unit (F, 5) before it.
    std::vector<InfoModulo> info;
    if (moduli.isEmpty()) return info;
    const xml::NodeList figli = moduli[0].parentNode().childNodes();
    if (figli.size() != moduli.size()) return info;
    QStringList codici;
    for (int i = 0; i < moduli.size(); ++i) {
        if (!(figli[i] == moduli[i])) return info;
        const QString c = moduli[i].getAttribute(QStringLiteral("codx"));
        if (c.isNull()) return info;
        codici << c;
    }
    int locale = -1;  // the last F or 5 so far
    for (int i = 0; i < codici.size(); ++i) {
        const QString& c = codici[i];
        if (i == 0)
            info.push_back(InfoModulo{true, QString(), c});
        else if (c == QLatin1String("P"))
            info.push_back(InfoModulo{false, c, codici[locale >= 0 ? locale : 0]});
        else
            info.push_back(InfoModulo{false, c, codici[0]});
        if (c == QLatin1String("F") || c == QLatin1String("5")) locale = i;
    }
    return info;
}

bool Pratica::ControllaSequenzaModuli(const xml::Document& documento) {
    bool risultato = true;
    dao::Database& d = db();
    const xml::Node dichiarata = documento.selectSingleNode(QStringLiteral("FILEZELVO_U3T/RECORD_CODA/SEQUENZA_MODELLI"));
    if (dichiarata.isNull())
        throw vb::Errore(vb::err::OggettoNonImpostato, QStringLiteral("Elemento RECORD_CODA/SEQUENZA_MODELLI mancante."));
    const QString sequenzaDichiarata = dichiarata.text();

    QString sequenzaEffettiva;
    std::unique_ptr<newZelvoDll3::Modulo> modulo;
    const xml::NodeList moduli = documento.selectNodes(QStringLiteral("FILEZELVO_U3T/RECORD_DATI/MODELLO"));
    const std::vector<InfoModulo> inUnPasso = infoModuliInUnPasso(moduli);
    leggiInAnticipo(moduli, inUnPasso);
    infoModuli_.clear();
    QHash<QString, bool> ammessi;  // by parent and form: the catalogue of rules is not written meanwhile
    for (int i = 0; i < moduli.size(); ++i) {
        const xml::Node& modello = moduli[i];
        const xml::NodeList attributi = modello.attributes();
        if (attributi.isEmpty()) throw vb::Errore(vb::err::OggettoNonImpostato, QStringLiteral("MODELLO senza codx."));
        sequenzaEffettiva += attributi.first().text().toUpper();
        InfoModulo info;
        if (!inUnPasso.empty()) {
            info = inUnPasso[static_cast<size_t>(i)];
        } else {
            if (!modulo) modulo = std::make_unique<newZelvoDll3::Modulo>();
            modulo->InfoModelloDaXML(modello);
            info = InfoModulo{modulo->ModBase(), modulo->CodModello(), modulo->CodModPadre()};
        }
        // A new Modulo has no code for a base form (this one may keep the
        // code of the form before).
        infoModuli_.push_back(InfoModulo{info.base, info.base ? QString() : info.codModello, info.codModPadre});
        const QString& padre = info.codModPadre;
        const QString figlio = info.base ? QStringLiteral("0") : info.codModello;
        const QString chiave = padre + QLatin1Char('\n') + figlio;
        auto ammesso = ammessi.constFind(chiave);
        if (ammesso == ammessi.constEnd()) {
            auto righe = d.openRecordset(sqlAmmesso(), {vb::Variant(padre), vb::Variant(figlio)}, dao::dbOpenSnapshot);
            ammesso = ammessi.insert(chiave, !righe->eof());
        }
        if (!*ammesso) {
            voceLog(QStringLiteral("avv:"), QStringLiteral("Il Modello ( ") + info.codModello +
                                                QStringLiteral(" ) non può essere allegato a un Modello ( ") + padre +
                                                QStringLiteral(" )."));
            aggiungiErrore(kSequenzaNonValida);
            return false;
        }
        if (padre == QStringLiteral("T") || padre == QStringLiteral("3") || padre == QStringLiteral("1")) {
            ModBase_ = padre;
            const QString testo = QStringLiteral("Puoi importare pratiche con modello TA utilizzando la piattaforma Tolmar");
            voceLog(QStringLiteral("avv:"), testo);
            aggiungiErrore(testo);
            return false;
        }
    }

    if (sequenzaEffettiva != sequenzaDichiarata)
        voceLog(QStringLiteral("avv:"),
                QStringLiteral("La sequenza dei moduli dichiarata nel file u3t è diversa da quella effettiva. Il problema "
                               "potrebbe essere dovuto all'esportazione di una pratica con moduli non compilati."));

    // Catalogue order: one cursor walks the catalogue while the forms are read.
    std::vector<RigaCatalogoImport> catalogo;
    {
        auto rs = d.openRecordset(sqlCatalogo(), dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const vb::Variant base = rs->value(QStringLiteral("ModuloBase"));
            catalogo.push_back({testoCampo(*rs, QStringLiteral("Identificativo")), !base.isNull() && base.toBool()});
        }
    }
    const int righe = static_cast<int>(catalogo.size());
    int cursore = 0;
    int piuLontana = 0;  // the furthest row the cursor has reached
    for (const QChar c : sequenzaEffettiva) {
        bool trovato = false;
        for (;;) {
            if (cursore >= righe) {
                if (!trovato) {
                    aggiungiErrore(kSequenzaNonValida);
                    risultato = false;
                }
                break;
            }
            if (trovato) break;
            const QString& codice = catalogo[static_cast<size_t>(cursore)].identificativo;
            if (codice == QString(c)) {
                trovato = true;
                if (codice == QStringLiteral("P")) {
                    // After an INT P the walk returns to the local-unit row, so
                    // that a further UL, SE or INT P may follow. The catalogue
                    // marks that row as a base row; a catalogue that holds one
                    // row per code has the plain UL row for it.
                    int ritorno = -1;
                    for (int k = 0; k <= piuLontana && k < righe; ++k)
                        if (catalogo[static_cast<size_t>(k)].identificativo == QStringLiteral("5") &&
                            catalogo[static_cast<size_t>(k)].moduloBase) {
                            ritorno = k;
                            break;
                        }
                    if (ritorno < 0)
                        for (int k = 0; k <= piuLontana && k < righe; ++k)
                            if (catalogo[static_cast<size_t>(k)].identificativo == QStringLiteral("5")) {
                                ritorno = k;
                                break;
                            }
                    cursore = ritorno >= 0 ? ritorno : piuLontana + 1;
                } else if (codice != QStringLiteral("5") && codice != QStringLiteral("F")) {
                    ++cursore;
                }
            } else {
                ++cursore;
            }
            piuLontana = std::max(piuLontana, std::min(cursore, righe - 1));
        }
        if (!risultato) break;
    }

    if (sequenzaEffettiva.startsWith(QLatin1Char('F'))) {
        voceLog(QStringLiteral("err:"), QStringLiteral("Questa versione di ") + SoftwareImp_ +
                                            QStringLiteral(" Zodu non può gestire pratiche con modulo base SE."));
        aggiungiErrore(QStringLiteral("Questa versione di ") + SoftwareImp_ +
                       QStringLiteral(" Zodu non può gestire pratiche con modulo base SE"));
        risultato = false;
    }
    return risultato;
}

bool Pratica::RegoleModelloBase() {
    const bool pirel = SoftwareImp_ == QStringLiteral("Pirel");
    if ((modelloBaseFile_ == QStringLiteral("E")) != pirel) {
        messaggioErrore_ += QStringLiteral("\rPratica non importabile perché non compatibile a ") + SoftwareImp_ +
                            QStringLiteral(" Zodu!");
        return false;
    }
    if (modelloBaseFile_ == QStringLiteral("Q") || modelloBaseFile_ == QStringLiteral("F")) {
        auto rs = db().openRecordset(QStringLiteral("SELECT Modello FROM CODIFICA_MODULO WHERE Identificativo = ?"),
                                     {vb::Variant(modelloBaseFile_)}, dao::dbOpenSnapshot);
        const QString nome = testoCampo(*rs, QStringLiteral("Modello")).toUpper();
        messaggioErrore_ += QStringLiteral("\rPratica non importabile perché contiene il modello '") + nome +
                            QStringLiteral("' Non più ammesso \rdalle nuove specifiche ministeriali.");
        return false;
    }
    return true;
}

}  // namespace Ventrapo3
