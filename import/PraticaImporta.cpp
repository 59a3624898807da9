// The import's driver: loading and validating the file, the admission
// checks, and the writing steps inside one transaction.

#include "automation/model/NomiSchema.h"
#include "automation/services/clsDatabase.h"
#include "core/common/commonChiavi.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace Ventrapo3 {

QString tabellaVerificata(dao::Database& db, const QString& nome) { return newZelvoDll3::schema::tabella(db, nome); }

QString colonnaVerificata(dao::Database& db, const QString& tabella, const QString& nome) {
    return newZelvoDll3::schema::colonna(db, tabella, nome);
}

bool haColonna(dao::Database& db, const QString& tabella, const QString& nome) {
    try {
        return db.tableDefs()[tabella.trimmed()]->fields().indexOf(nome.trimmed()) >= 0;
    } catch (const vb::Errore&) {
        return false;
    }
}

QString testoCampo(dao::Recordset& rs, const QString& nome) { return testoValore(rs.value(nome)); }

QString testoValore(const vb::Variant& v) { return (v.isNull() || v.isEmpty()) ? QString() : v.toText(); }

long Pratica::Importa(const dao::DatabasePtr& dbZelvo, const QString& pathZelvoPlus, const QString& u3t,
                      const QString& SoftwareImp) {
    dbZelvo_ = dbZelvo;
    xmlPratica_ = ApriU3T(u3t);
    u3t_ = u3t;
    pathZelvoPlus_ = pathZelvoPlus;
    SoftwareImp_ = QStringLiteral("Zelvo");
    if (!SoftwareImp.isEmpty()) SoftwareImp_ = SoftwareImp;
    Log_ = QStringLiteral("*** Importazione pratica ") + u3t + QStringLiteral(" ***");
    if (!xmlPratica_) {
        voceLog(QStringLiteral("err:"), QStringLiteral("Il file u3t non può essere letto o non è conforme allo schema."));
        return 0;
    }
    if (!ControllaSequenzaModuli(*xmlPratica_)) {
        voceLog(QStringLiteral("err:"), QStringLiteral("Il file u3t non può essere letto o non è conforme alle specifiche."));
        return 0;
    }
    return CompilaPratica();
}

std::optional<xml::Document> Pratica::ApriU3T(const QString& u3t) {
    const QString voce = QStringLiteral("ApriU3T(") + u3t + QLatin1Char(')');
    convalidato_ = false;
    try {
        xml::Document documento;
        bool conSchema = false;
        if (!Schema_.isEmpty() && win::fileExists(Schema_)) {
            xml::SchemaCollection schemi;
            schemi.add(QString(), win::resolvePath(Schema_));
            documento.setSchemas(schemi);
            conSchema = true;
        }
        // A large file is read first without its tree (checked against the
        // schema, its forms counted): a file that cannot be imported is
        // refused before its tree, many times the file's size, is built. A
        // file of a few megabytes is read once, its tree checked.
        const QString file = win::resolvePath(u3t);
        const bool inDuePassi = QFileInfo(file).size() > kLetturaInUnPasso;
        long moduli = 0;
        const bool letto = !inDuePassi || documento.scan(file, 3, [&moduli](const QString& percorso, const QString&) {
            if (percorso == QLatin1String("FILEZELVO_U3T/RECORD_DATI/MODELLO")) ++moduli;
        });
        auto troppi = [&] {
            const QString motivo = QStringLiteral("Il file contiene %1 moduli: una pratica ne può contenere al massimo %2.")
                                       .arg(moduli)
                                       .arg(kMassimoModuli);
            aggiungiErrore(motivo);
            voceLog(QStringLiteral("err:"), voce, motivo);
        };
        if (letto && moduli > kMassimoModuli) {
            troppi();
            return std::nullopt;
        }
        // Already checked against the schema.
        if (inDuePassi && letto) documento.setSchemas(xml::SchemaCollection());
        if (letto && documento.load(file)) {
            if (!inDuePassi) moduli = documento.selectNodes(QStringLiteral("FILEZELVO_U3T/RECORD_DATI/MODELLO")).size();
            if (moduli > kMassimoModuli) {
                troppi();
                return std::nullopt;
            }
            convalidato_ = conSchema;
            return documento;
        }
        const QString motivo = documento.parseError().reason;
        aggiungiErrore(motivo);
        voceLog(QStringLiteral("err:"), voce, motivo);
    } catch (const std::exception& e) {
        const QString d = descrizioneErrore(e);
        aggiungiErrore(d);
        voceLog(QStringLiteral("err:"), voce, d);
    }
    return std::nullopt;
}

std::optional<bool> Pratica::domandaVersione(const dao::DatabasePtr& dbZelvo, const QString& versioneFile,
                                             const QString& software) const {
    const QString versioneDb = newZelvoDll3::clsDatabase().VersioneSpecifica(dbZelvo);
    if (versioneDb.isEmpty() || versioneFile == versioneDb) return std::nullopt;
    return ui::msgBox(QStringLiteral("ATTENZIONE! Si sta cercando di importare una pratica con specifiche diverse da quelle in uso da ") +
                          software + QStringLiteral(" Zodu: si potrebbero incontrare errori nei dati; continuare l'importazione?"),
                      ui::vbYesNo) != ui::vbNo;
}

void Pratica::ChiediVersione(const dao::DatabasePtr& dbZelvo, const QString& u3t, const QString& SoftwareImp) {
    // The version alone: read without the file's tree.
    xml::Document documento;
    std::optional<QString> versione;
    if (!documento.scan(win::resolvePath(u3t), 3, [&versione](const QString& percorso, const QString& testo) {
            if (!versione && percorso == QLatin1String("FILEZELVO_U3T/RECORD_CODA/VERSIONE_SOFTWARE")) versione = testo;
        }))
        return;
    if (!versione) return;
    proseguiVersione_ = domandaVersione(dbZelvo, *versione, SoftwareImp.isEmpty() ? QStringLiteral("Zelvo") : SoftwareImp);
    versioneChiesta_ = true;
}

void Pratica::annunciaChiavi() {
    dao::Database& d = db();
    if (!d.onServer()) return;
    try {
        const xml::NodeList moduli = xmlPratica_->selectNodes(QStringLiteral("FILEZELVO_U3T/RECORD_DATI/MODELLO"));
        QMap<std::pair<QString, QString>, int> perTabella;
        // Per form code and panel, the other tables of its map (read ahead)
        // of a whole-number key column, each with the fields it takes there.
        struct Altra {
            std::pair<QString, QString> tabella;
            QSet<int> campi;
        };
        QHash<QString, QHash<QString, std::vector<Altra>>> altreTabelle;
        for (const xml::Node& modello : moduli) {
            const QString codx = modello.getAttribute(QStringLiteral("codx"));
            QString chiave;
            const QString tabella = tabellaModuloNota(codx, chiave);
            if (!tabella.isEmpty() && !chiave.isEmpty()) ++perTabella[{tabella, chiave}];
            if (codx.isEmpty()) continue;
            if (!altreTabelle.contains(codx)) {
                QHash<QString, std::vector<Altra>>& perRiquadro = altreTabelle[codx];
                auto mappa = d.openRecordset(sqlMappaCoordinate(), dao::Params{vb::Variant(codx)}, dao::dbOpenSnapshot);
                for (; !mappa->eof(); mappa->moveNext()) {
                    const QString t = testoValore(mappa->fields(2).value()).trimmed();
                    if (t.isEmpty() || t.compare(tabella, Qt::CaseInsensitive) == 0) continue;
                    const QString k = campoChiaveNoto(t);
                    if (k.isEmpty()) continue;
                    const int tipo = d.tableDefs()[t]->fields()[k].type();
                    if (tipo != dao::dbLong && tipo != dao::dbInteger) continue;
                    if (!perTabella.contains({t, k})) perTabella.insert({t, k}, 1);
                    std::vector<Altra>& altre = perRiquadro[QString::number(testoValore(mappa->fields(0).value()).trimmed().toInt())];
                    auto a = std::find_if(altre.begin(), altre.end(), [&](const Altra& x) { return x.tabella == std::pair{t, k}; });
                    if (a == altre.end()) a = altre.insert(altre.end(), Altra{{t, k}, {}});
                    a->campi.insert(testoValore(mappa->fields(1).value()).trimmed().toInt());
                }
            }
            // A key for each row the form's panels give a table of its map
            // (a field of it repeated in a panel is a row more: a deed, a
            // person), past the one each table has.
            const QHash<QString, std::vector<Altra>>& perRiquadro = altreTabelle.value(codx);
            if (perRiquadro.isEmpty()) continue;
            for (xml::Node r = modello.firstChild(); !r.isNull(); r = r.nextSibling()) {
                if (r.nodeType() != xml::NODE_ELEMENT || r.nodeName() != QLatin1String("RIQUADRO")) continue;
                const auto altre = perRiquadro.constFind(QString::number(r.getAttribute(QStringLiteral("cody")).trimmed().toInt()));
                if (altre == perRiquadro.constEnd()) continue;
                QHash<int, int> volte;
                for (xml::Node c = r.firstChild(); !c.isNull(); c = c.nextSibling())
                    if (c.nodeType() == xml::NODE_ELEMENT) ++volte[c.getAttribute(QStringLiteral("codz")).trimmed().toInt()];
                for (const Altra& a : *altre) {
                    int righe = 0;
                    for (int z : a.campi) righe = std::max(righe, volte.value(z));
                    perTabella[a.tabella] += righe;
                }
            }
        }
        d.keysAhead(QStringLiteral("PRATICHE"), QStringLiteral("IDPratica"));
        for (auto it = perTabella.constBegin(); it != perTabella.constEnd(); ++it) d.keysAhead(it.key().first, it.key().second, it.value());
        d.keysAhead(QStringLiteral("MODULI_X_PRATICHE"), QString(), static_cast<int>(moduli.size()) + 1);
        d.keysAhead(QStringLiteral("MODULO_RP"), QStringLiteral("IDMODULO_RP"));
        d.keysAhead(QStringLiteral("MODULO_RP"), QString());
    } catch (const vb::Errore& e) {
        // Announced or not, every key is drawn all the same; a lost link
        // ends the import here.
        if (dao::linkLost(e)) throw;
    }
}

long Pratica::CompilaPratica() {
    long risultato = 0;
    // The import's new rows travel to a server together with its next
    // statement instead of one round trip each (the import stops at the
    // first refusal all the same).
    dao::HeldInserts insieme(db());
    std::optional<dati::Transazione> transazione;
    // The new keys of the rows written inside the transaction.
    std::optional<commonChiavi::ChiaviInTransazione> chiavi;
    long IDPratica = 0;
    try {
        // The question about a different specification version comes before
        // the transaction, so that no box waits while it is open.
        if (!versioneChiesta_) proseguiVersione_ = domandaVersione(dbZelvo_, testoCoda("VERSIONE_SOFTWARE"), SoftwareImp_);
        versioneChiesta_ = false;
        {
            newZelvoDll3::clsDatabase database;
            versioneDb_ = database.VersioneSpecifica(dbZelvo_);
            idVersioneDb_ = database.IDVersioneSpec(dbZelvo_);
        }
        riepilogoScritto_.clear();
        transazione.emplace();
        chiavi.emplace(db());
        annunciaChiavi();
        Warning_.clear();
        IDPratica = CompilaIntestazionePratica();
        if (IDPratica >= 1) {
            // Made by this transaction: nobody else sees it before the commit.
            dati::praticaDellaTransazione(IDPratica);
            // A new key, above every filing's: no form of it is written yet.
            leggiAlbero(IDPratica, true);
            modelloBaseFile_ = testoCoda("MODELLO_BASE");
            if (!RegoleModelloBase()) {
                chiavi.reset();
                transazione->annulla();
                return 0;
            }
            const xml::NodeList moduli = xmlPratica_->selectNodes(QStringLiteral("FILEZELVO_U3T/RECORD_DATI/MODELLO"));
            // The look-ups by form code read those of every form at once.
            codiciFile_.clear();
            for (const xml::Node& modello : moduli) codiciFile_ << modello.getAttribute(QStringLiteral("codx"));
            int posizione = 0;
            for (const xml::Node& modello : moduli) {
                const QString codx = codiciFile_.at(posizione);
                ++posizione;
                bool vecchioTracciato = false;
                if (codx == QStringLiteral("S")) {
                    const QString versione = testoCoda("VERSIONE_SOFTWARE");
                    vecchioTracciato = vb::val(versione) < 650;
                    static const QStringList kFormeAmmesseB{QStringLiteral("SP"), QStringLiteral("AA"), QStringLiteral("AU"),
                                                            QStringLiteral("SO"), QStringLiteral("CF"), QStringLiteral("CM"),
                                                            QStringLiteral("CO"), QStringLiteral("CZ")};
                    if (modelloBaseFile_ == QStringLiteral("B") && !kFormeAmmesseB.contains(formaGiuridica_)) {
                        messaggioErrore_ += QStringLiteral("\r\nQuesta pratica non può più essere gestita, perché non "
                                                           "conforme alle nuove specifiche ministeriali.");
                        continue;
                    }
                }
                CompilaModulo(IDPratica, modello, posizione, vecchioTracciato);
            }
        }
        chiavi.reset();
        // The summary is written in the same transaction, so that one commit
        // (one sync of the file) ends the import; its failure rolls it all back.
        if (erroreVuoto()) CompilaRiepilogo(IDPratica);
        chiudiPerAggiunta();
        if (erroreVuoto()) {
            transazione->conferma();
            risultato = IDPratica;
        } else {
            transazione->annulla();
            risultato = 0;
        }
        return risultato;
    } catch (const std::exception& e) {
        // Rows still open belong to the transaction being undone. A lost
        // link ends the import from wherever it was met, told once, as the
        // link tells it.
        colRecordAperti_.clear();
        chiudiPerAggiunta();
        chiavi.reset();
        if (transazione) transazione->annulla();
        const QString d = descrizioneErrore(e);
        aggiungiErrore(d);
        voceLog(QStringLiteral("err:"), QStringLiteral("CompilaPratica()"), d);
        return 0;
    }
}

}  // namespace Ventrapo3
