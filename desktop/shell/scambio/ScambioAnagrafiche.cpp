#include "desktop/shell/scambio/ScambioAnagrafiche.h"

#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/common/commonControlloInput.h"
#include "core/data/Transazione.h"
#include "desktop/shell/scambio/frm_401_ImportAnagrafiche.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <optional>

namespace ScambioAnagrafiche {

namespace {

const QString kTabellaImprese = QStringLiteral("ANAGRAFICA_IMPRESE");
const QString kTabellaPersone = QStringLiteral("ANAGRAFICA_PERSONE_FISICHE");

// The four columns the exchange leaves out, by their exact spelling: the
// company's object, reported as "oggetto_Sociale", travels with the company.
bool colonnaEsclusa(const QString& nome) {
    for (const char* c : {"sistemaAmministrazione", "tipologiaSocieta", "dataVisura", "oggetto_sociale"})
        if (nome == QLatin1String(c)) return true;
    return false;
}

bool colonnaChiave(const QString& nome) {
    return nome.compare(QLatin1String("IDPERSONA"), Qt::CaseInsensitive) == 0 ||
           nome.compare(QLatin1String("IDIMPRESA"), Qt::CaseInsensitive) == 0;
}

bool colonnaEmail(const QString& nome) {
    for (const char* c : {"indirizzo_email_sito", "indirizzo_email_nome", "nome_email_certificata", "dominio_email_certificata"})
        if (nome.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString formatoDataScambio(const QDateTime& quando) { return quando.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

// One column of the registry table, as the database reports it.
struct ColonnaAnagrafica {
    QString nome;
    int tipo;
};

QList<ColonnaAnagrafica> colonneDi(dao::Recordset& rs) {
    QList<ColonnaAnagrafica> colonne;
    for (int i = 0; i < rs.fields().count(); ++i) colonne.push_back({rs.fields(i).name(), rs.fields(i).type()});
    return colonne;
}

// The first child element of the row with exactly that name; null when none.
xml::Node primoFiglio(const xml::Node& riga, const QString& nome) {
    for (const xml::Node& figlio : riga.childNodes())
        if (figlio.nodeType() == xml::NODE_ELEMENT && figlio.nodeName() == nome) return figlio;
    return xml::Node();
}

// The column's name in the table (found without regard to case).
QString nomeColonna(const QList<ColonnaAnagrafica>& colonne, const QString& nome) {
    for (const ColonnaAnagrafica& c : colonne)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0) return c.nome;
    return nome;
}

QDate dataDaTesto(const QString& v) {
    const QDate d = QDate::fromString(v.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) throw vb::Errore(13);
    return d;
}

// The value the file gives for a column; Empty means "leave the column as it is".
vb::Variant valoreDaFile(const ColonnaAnagrafica& c, const QString& v, bool nuovaRiga, QString& messaggio) {
    switch (c.tipo) {
    case dao::dbInteger:
        return vb::isNumeric(vb::Variant(v)) ? vb::Variant(vb::Variant(v).toInteger()) : vb::Variant();
    case dao::dbLong:
        return vb::isNumeric(vb::Variant(v)) ? vb::Variant(vb::Variant(v).toLong()) : vb::Variant();
    case dao::dbText:
    case dao::dbChar:
        if (nuovaRiga && colonnaEmail(c.nome)) return vb::Variant(commonControlloInput::trasformaTestoIMF(v, messaggio));
        return vb::Variant(commonControlloInput::trasformaTesto(v, messaggio, false));
    case dao::dbMemo:
        return vb::Variant(commonControlloInput::trasformaTesto(v, messaggio, false));
    case dao::dbBoolean:
        return vb::Variant(vb::Variant(v).toBool());
    case dao::dbDate:
        // An empty date element stores an empty date.
        return v.isEmpty() ? vb::Variant::null() : vb::Variant(dataDaTesto(v));
    default:
        ui::msgBox(QStringLiteral("Tipo di campo non riconosciuto!") + QStringLiteral("\r") + QString::number(c.tipo), ui::vbCritical,
                   nuovaRiga ? QStringLiteral("Importazione anagrafiche") : globali().nomeApplicazione);
        return vb::Variant();
    }
}

using ValoriRiga = QList<std::pair<QString, vb::Variant>>;

// The values the row element gives (the key apart), converted by column type;
// columns without an element, or whose text leaves them unset, are not listed.
ValoriRiga valoriDaFile(const QList<ColonnaAnagrafica>& colonne, const xml::Node& riga, bool nuovaRiga, QString& messaggio) {
    ValoriRiga valori;
    for (const ColonnaAnagrafica& c : colonne) {
        if (colonnaChiave(c.nome)) continue;
        const xml::Node elemento = primoFiglio(riga, c.nome);
        if (elemento.isNull()) continue;
        const vb::Variant valore = valoreDaFile(c, vb::trim(elemento.text()), nuovaRiga, messaggio);
        if (!valore.isEmpty()) valori.push_back({c.nome, valore});
    }
    return valori;
}

void sovrapponi(ValoriRiga& base, const ValoriRiga& nuovi) {
    for (const auto& [nome, valore] : nuovi) {
        bool trovato = false;
        for (auto& coppia : base)
            if (coppia.first == nome) {
                coppia.second = valore;
                trovato = true;
            }
        if (!trovato) base.push_back({nome, valore});
    }
}

// The text the merge window shows for an incoming value.
QString testoNuovo(const ColonnaAnagrafica& c, const xml::Node& riga) {
    const xml::Node elemento = primoFiglio(riga, c.nome);
    if (elemento.isNull()) return QString();
    const QString v = vb::trim(elemento.text());
    try {
        if (c.tipo == dao::dbBoolean) return vb::Variant(vb::Variant(v).toBool()).toString();
        if (c.tipo == dao::dbDate) return vb::Variant(dataDaTesto(v)).toString();
    } catch (const vb::Errore&) {
        // Shown as it stands; the overwrite reports it.
    }
    return v;
}

// The look-up of a row's match: every incoming value bound as a parameter.
dao::RecordsetPtr cercaCorrispondenza(dao::Database& db, const QString& tabella, const QList<ColonnaAnagrafica>& colonne, int tipo,
                                      const xml::Node& riga) {
    QStringList condizioni;
    dao::Params valori;
    const auto condizione = [&](const QString& colonna, const QString& valore, bool vuotoONull) {
        if (valore.isEmpty() && vuotoONull) {
            condizioni << QStringLiteral("(%1 = '' OR %1 IS NULL)").arg(colonna);
        } else {
            condizioni << colonna + QStringLiteral(" = ?");
            valori.push_back(vb::Variant(valore));
        }
    };
    const auto testoDi = [&](const QString& nome) {
        const xml::Node e = primoFiglio(riga, nomeColonna(colonne, nome));
        return e.isNull() ? QString() : e.text();
    };
    const QString cf = nomeColonna(colonne, QStringLiteral("codiceFiscale"));
    condizione(cf, testoDi(cf), true);
    if (tipo == kImprese) {
        const QString den = nomeColonna(colonne, QStringLiteral("denominazione1"));
        if (primoFiglio(riga, den).isNull()) throw vb::Errore(3265, QStringLiteral("Elemento ") + den + QStringLiteral(" mancante"));
        condizione(den, testoDi(den), false);
    } else {
        for (const char* nome : {"cognome", "nome"}) {
            const QString colonna = nomeColonna(colonne, QString::fromLatin1(nome));
            condizione(colonna, testoDi(colonna), true);
        }
    }
    return db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + condizioni.join(QStringLiteral(" AND ")),
                            valori, dao::dbOpenDynaset);
}

struct Conteggi {
    long aggiunte = 0, aggiornate = 0, mantenute = 0, scartate = 0;
};

// One row the run writes: a new one (with its new key) or an existing one
// (by its key) overwritten with the values.
// A new row's chiave is the run's own number for it (below zero) until its
// write draws its key.
struct ScritturaAnagrafica {
    bool nuova;
    long chiave;
    ValoriRiga valori;
};

// A registry row as the run sees it: stored, or added earlier in the run.
struct RigaVista {
    long chiave;
    ValoriRiga valori;  // every column for a stored row; what was set for a new one
};

QString valoreVisto(const ValoriRiga& valori, const QString& nome) {
    for (const auto& coppia : valori)
        if (coppia.first == nome) return coppia.second.toText();
    return QString();
}

// The identity test of the look-up, on a row added earlier in the run.
bool stessaIdentita(const ValoriRiga& valori, const QList<ColonnaAnagrafica>& colonne, int tipo, const xml::Node& riga) {
    const auto uguale = [&](const char* nome, bool vuotoONull) {
        const QString colonna = nomeColonna(colonne, QString::fromLatin1(nome));
        const xml::Node e = primoFiglio(riga, colonna);
        const QString entrante = e.isNull() ? QString() : e.text();
        const QString presente = valoreVisto(valori, colonna);
        if (entrante.isEmpty() && vuotoONull) return presente.isEmpty();
        return presente.compare(entrante, Qt::CaseInsensitive) == 0;
    };
    if (!uguale("codiceFiscale", true)) return false;
    if (tipo == kImprese) return uguale("denominazione1", false);
    return uguale("cognome", true) && uguale("nome", true);
}

// The first pass: reads the registry, asks the merge window, converts every
// value (the text transforms show their notices here) and gives the writes,
// in file order. Nothing is written; raises on any failure.
QList<ScritturaAnagrafica> pianificaRighe(dao::Database& db, const xml::NodeList& righe, int tipo, Conteggi& n) {
    const QString tabella = TabellaAnagrafica(tipo);
    dao::RecordsetPtr struttura = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"), dao::dbOpenSnapshot);
    const QList<ColonnaAnagrafica> colonne = colonneDi(*struttura);
    struttura->close();
    const QString chiave = tipo == kImprese ? nomeColonna(colonne, QStringLiteral("idImpresa")) : nomeColonna(colonne, QStringLiteral("idPersona"));
    long prossimaNuova = 0;
    QList<ScritturaAnagrafica> scritture;
    QList<RigaVista> nuove;           // rows added earlier in the run
    QHash<long, ValoriRiga> toccate;  // stored rows as overwritten earlier in the run
    int scelta = -1;                  // ask
    QString messaggio;
    for (const xml::Node& riga : righe) {
        // The stored rows first, then those added earlier in the run.
        dao::RecordsetPtr rs = cercaCorrispondenza(db, tabella, colonne, tipo, riga);
        std::optional<RigaVista> trovata;
        int indiceNuova = -1;
        if (!rs->eof()) {
            RigaVista vista{rs->value(chiave).toLong(), {}};
            for (const ColonnaAnagrafica& c : colonne) vista.valori.push_back({c.nome, rs->value(c.nome)});
            if (toccate.contains(vista.chiave)) sovrapponi(vista.valori, toccate.value(vista.chiave));
            trovata = vista;
        } else {
            for (int i = 0; i < nuove.size() && !trovata; ++i)
                if (stessaIdentita(nuove[i].valori, colonne, tipo, riga)) {
                    trovata = nuove[i];
                    indiceNuova = i;
                }
        }
        rs->close();
        if (!trovata) {
            // Its key is drawn when it is written: on a server another
            // workstation may draw keys meanwhile (the merge window may stay
            // open for long), and the numbers after one drawn are not ours.
            ScritturaAnagrafica s{true, --prossimaNuova, valoriDaFile(colonne, riga, true, messaggio)};
            nuove.push_back({s.chiave, s.valori});
            scritture.push_back(s);
            ++n.aggiunte;
            continue;
        }
        bool sovrascrivi = scelta == 3;
        if (scelta != 0 && scelta != 3) {
            QStringList vecchio, nuovo;
            for (const ColonnaAnagrafica& c : colonne) {
                const bool k = colonnaChiave(c.nome);
                vecchio << (k ? QString() : valoreVisto(trovata->valori, c.nome));
                nuovo << (k ? QString() : testoNuovo(c, riga));
            }
            scelta = frm_401_ImportAnagrafiche::OpenForm(tipo, vecchio, nuovo);
            sovrascrivi = scelta == 2 || scelta == 3;
        }
        if (!sovrascrivi) {
            ++n.mantenute;
            continue;
        }
        const ValoriRiga valori = valoriDaFile(colonne, riga, false, messaggio);
        if (indiceNuova >= 0) {
            // A row of this run: its one write takes the new values too.
            sovrapponi(nuove[indiceNuova].valori, valori);
            for (ScritturaAnagrafica& s : scritture)
                if (s.nuova && s.chiave == trovata->chiave) sovrapponi(s.valori, valori);
        } else {
            ValoriRiga& sopra = toccate[trovata->chiave];
            sovrapponi(sopra, valori);
            scritture.push_back({false, trovata->chiave, valori});
        }
        ++n.aggiornate;
    }
    return scritture;
}

// The second pass, inside the run's transaction: no box is shown here. The
// stored rows are written in the order of their keys, then the new ones in
// file order: two runs (or workstations) that update the same rows take
// their locks in one order and never wait on each other in a circle.
void scriviRighe(dao::Database& db, int tipo, QList<ScritturaAnagrafica> scritture) {
    std::stable_sort(scritture.begin(), scritture.end(), [](const ScritturaAnagrafica& a, const ScritturaAnagrafica& b) {
        if (a.nuova != b.nuova) return !a.nuova;
        return !a.nuova && a.chiave < b.chiave;
    });
    const QString tabella = TabellaAnagrafica(tipo);
    dao::RecordsetPtr struttura = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"), dao::dbOpenSnapshot);
    const QList<ColonnaAnagrafica> colonne = colonneDi(*struttura);
    struttura->close();
    const QString chiave = tipo == kImprese ? nomeColonna(colonne, QStringLiteral("idImpresa")) : nomeColonna(colonne, QStringLiteral("idPersona"));
    commonChiavi::ChiaviInTransazione chiavi(db);
    for (const ScritturaAnagrafica& s : scritture) {
        // A new row's key: the largest plus one of a local file, row after
        // row; a server's next number.
        const long k = s.nuova ? commonChiavi::nuovoIDTabella(db, tabella, chiave) : s.chiave;
        dao::RecordsetPtr rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + chiave + QStringLiteral(" = ?"),
                                                dao::Params{vb::Variant(static_cast<int32_t>(k))}, dao::dbOpenDynaset);
        if (s.nuova) {
            rs->addNew();
            rs->setValue(chiave, vb::Variant(static_cast<int32_t>(k)));
        } else {
            if (rs->eof()) throw vb::Errore(3021);
            rs->edit();
        }
        for (const auto& coppia : s.valori) rs->setValue(coppia.first, coppia.second);
        rs->update();
        rs->close();
    }
}

}  // namespace

QString TabellaAnagrafica(int tipo) { return tipo == kImprese ? kTabellaImprese : kTabellaPersone; }

void EsportaAnagrafiche(const QString& file, int tipo) {
    const QString tabella = TabellaAnagrafica(tipo);
    dao::RecordsetPtr rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ") + tabella, dao::dbOpenSnapshot);
    if (rs->eof()) {
        ui::msgBox(QStringLiteral("Non ci sono anagrafiche di ") + (tipo == kImprese ? QStringLiteral("imprese") : QStringLiteral("persone")) +
                       QStringLiteral(" da esportare"),
                   ui::vbInformation, globali().nomeApplicazione);
        rs->close();
        return;
    }
    const QList<ColonnaAnagrafica> colonne = colonneDi(*rs);
    xml::Document doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    xml::Node radice = doc.appendChild(doc.createElement(QStringLiteral("dataroot")));
    radice.setAttribute(QStringLiteral("xmlns:od"), QStringLiteral("urn:schemas-microsoft-com:officedata"));
    radice.setAttribute(QStringLiteral("generated"), formatoDataScambio(vb::now()));
    for (; !rs->eof(); rs->moveNext()) {
        xml::Node riga = radice.appendChild(doc.createElement(tabella));
        for (const ColonnaAnagrafica& c : colonne) {
            if (colonnaEsclusa(c.nome)) continue;
            const vb::Variant valore = rs->value(c.nome);
            if (valore.isNull() || vb::trim(valore.toText()).isEmpty()) continue;
            QString testo;
            if (c.tipo == dao::dbBoolean)
                testo = valore.toBool() ? QStringLiteral("1") : QStringLiteral("0");
            else if (c.tipo == dao::dbDate)
                testo = formatoDataScambio(valore.toQDateTime());
            else
                testo = valore.toText();
            xml::Node elemento = riga.appendChild(doc.createElement(c.nome));
            elemento.setText(testo);
        }
    }
    rs->close();
    doc.save(file);
}

void ImportaAnagrafiche(const QString& file, int tipo) {
    const QString titoloFallita = QStringLiteral("Importazione dati esterni");
    xml::SchemaCollection schemi;
    if (tipo == kImprese || tipo == kPersone) {
        const QString schema = win::resolvePath(tipo == kImprese ? QStringLiteral("lib\\anagrafica_imprese.xsd")
                                                                 : QStringLiteral("lib\\anagrafica_persone_fisiche.xsd"));
        try {
            schemi.add(QString(), schema);
        } catch (const vb::Errore& e) {
            if (e.number() == xml::err::OggettoNonTrovato) {
                ui::msgBox(QStringLiteral("Schema di importazione non trovato. Verificare l'installazione di ") + globali().nomeApplicazione +
                               QStringLiteral(".") + QStringLiteral("\r") + QStringLiteral("Importazione fallita"),
                           ui::vbExclamation, titoloFallita);
            } else {
                ui::msgBox(QStringLiteral("Importazione fallita"), ui::vbExclamation, titoloFallita);
            }
            return;
        }
    }
    Conteggi n;
    try {
        // The second, forced reading has no schema: the XML layer's limits
        // (size, depth, entity expansion) hold for it all the same.
        xml::Document doc;
        if (!schemi.isEmpty()) doc.setSchemas(schemi);
        if (!doc.load(file)) {
            if (ui::msgBox(QStringLiteral("Il file XML non rispetta lo schema! Forzare l'importazione?"), ui::vbYesNo,
                           QStringLiteral("Errore di Schema/File XML - ImportaAnagrafiche - Cod. 01")) != ui::vbYes)
                return;
            doc = xml::Document();
            doc.load(file);
        }
        if (tipo != kImprese && tipo != kPersone) {
            ui::msgBox(QStringLiteral("Il file XML non è compatibile alle specifiche di Importazione ") + globali().nomeApplicazione +
                           QStringLiteral("!"),
                       ui::vbCritical, QStringLiteral("Errore file XML - ImportaAnagrafiche - Cod. 02"));
            return;
        }
        const xml::NodeList righe = doc.documentElement().isNull() ? xml::NodeList() : doc.getElementsByTagName(TabellaAnagrafica(tipo));
        // The merge window and the notices come first; the writes then run in
        // one transaction that no box holds open.
        const QList<ScritturaAnagrafica> scritture = pianificaRighe(*globali().dbZelvo, righe, tipo, n);
        dati::inTransazione([&] { scriviRighe(*globali().dbZelvo, tipo, scritture); });
    } catch (const std::exception&) {
        // Any failure, a lack of memory included, ends the run and nothing else.
        ui::msgBox(QStringLiteral("Importazione fallita"), ui::vbExclamation, titoloFallita);
        return;
    }
    const bool imprese = tipo == kImprese;
    ui::msgBox(QStringLiteral("Sono state aggiunte ") + QString::number(n.aggiunte) +
                   (imprese ? QStringLiteral(" imprese, ne sono state aggiornate ") : QStringLiteral(" persone, ne sono state aggiornate ")) +
                   QString::number(n.aggiornate) + QStringLiteral(", ne sono state mantenute ") + QString::number(n.mantenute) +
                   QStringLiteral(" e ne sono state scartate ") + QString::number(n.scartate) + QStringLiteral("."),
               ui::vbInformation, imprese ? QStringLiteral("Importazione anagrafica imprese") : QStringLiteral("Importazione anagrafica persone"));
}

}  // namespace ScambioAnagrafiche
