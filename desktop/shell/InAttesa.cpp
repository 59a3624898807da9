#include "desktop/shell/InAttesa.h"

#include "platform/win/Percorsi.h"
#include "platform/win/Profili.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace inattesa {

QString LeggiINI(const QString& sezione, const QString& chiave, const QString& predefinito, const QString& fileINI) {
    return win::getPrivateProfileString(sezione, chiave, predefinito, fileINI);
}

void ScriviValoreINI(const QString& sezione, const QString& chiave, const QString& valore, const QString& fileINI) {
    win::writePrivateProfileString(sezione, chiave, valore, fileINI);
}

QString LeggiCartellaProgrammi() { return QDir(win::programFolder() + QStringLiteral("/..")).absolutePath(); }

QString fileInfoDriveName(const QString& percorso) { return win::driveName(percorso); }

}  // namespace inattesa

#include "desktop/common/Globali.h"
#include "desktop/shell/Avvio.h"
#include "desktop/shell/ConnessioneBaseDati.h"
#include "platform/com/Registro.h"
#include "platform/ui/MsgBox.h"
#include "platform/win/File.h"

namespace inattesa {

bool CambiaDirectory(const QString& cartella, bool) { return QDir::setCurrent(win::resolvePath(cartella)); }

void MostraErroreFatale(const vb::Errore& e, const QString& titolo) {
    ui::msgBox(QStringLiteral("Errore n. %1\rDescrizione: %2\rL'applicazione sarà terminata!").arg(e.number()).arg(e.description()),
               ui::vbCritical, titolo.isEmpty() ? QStringLiteral("ERRORE") : titolo);
    ConnessioneBaseDati::ChiudiBaseDati(true);
    Avvio::terminaProgramma();
}

bool CompattaBaseDati(bool, const QString& nomeCopia) {
    Globali& g = globali();
    const QString file = win::resolvePath(g.percorsoDB.isEmpty() ? ConnessioneBaseDati::percorsoStandard() : g.percorsoDB);
    ConnessioneBaseDati::ChiudiBaseDati(false);
    try {
        if (nomeCopia.isEmpty()) {
            QFile::remove(file + QStringLiteral(".bak"));
            QFile::rename(file, file + QStringLiteral(".bak"));
            dao::compactDatabase(file + QStringLiteral(".bak"), file, ConnessioneBaseDati::connessione());
        } else {
            dao::compactDatabase(file, QFileInfo(file).absolutePath() + QLatin1Char('/') + nomeCopia,
                                 ConnessioneBaseDati::connessione());
        }
    } catch (const vb::Errore&) {
    }
    ConnessioneBaseDati::ApriBaseDati(false);
    return g.dbZelvo != nullptr;
}

QString LeggiVersioneU3T(dao::Database* db) {
    try {
        auto rs = db->openRecordset(QStringLiteral("SELECT VersioneU3T FROM versioneSPECIFICHE ORDER BY ID DESC"), dao::dbOpenSnapshot);
        return rs->eof() ? QString() : rs->value(QStringLiteral("VersioneU3T")).toText();
    } catch (const vb::Errore&) {
        return QString();
    }
}

bool CreaNormalizzatorePresente() { return com::createObject(QStringLiteral("Vavavuzidadevev.clsIndirizzo")) != nullptr; }

}  // namespace inattesa

namespace inattesa {

long generaIDTabella(dao::Database& db, const QString& tabella, const QString& chiave) {
    auto rs = db.openRecordset(QStringLiteral("SELECT MAX([%1]) AS m FROM [%2]").arg(chiave, tabella), dao::dbOpenSnapshot);
    const vb::Variant m = rs->value(QStringLiteral("m"));
    return m.isNull() ? 1 : m.toLong() + 1;
}

QString LeggiPercorsoTabellaCollegata(dao::Database* db, const QString& tabella) {
    if (!db) return QString();
    dao::TableDefs& t = db->tableDefs();
    for (int i = 0; i < t.count(); ++i) {
        if (t[i]->name() != tabella) continue;
        const QString c = t[i]->connect();
        const int p = c.indexOf(QStringLiteral("DATABASE="), 0, Qt::CaseInsensitive);
        return p < 0 ? QString() : c.mid(p + 9);
    }
    return QString();
}

bool CollegaTabelle(dao::Database& destinazione, dao::Database& origine, const QString& nomeTabella) {
    dao::TableDefs& sorgenti = origine.tableDefs();
    QStringList nomi;
    for (int i = 0; i < sorgenti.count(); ++i) {
        const int a = sorgenti[i]->attributes();
        if ((a & dao::dbSystemObject) == dao::dbSystemObject || (a & dao::dbHiddenObject)) continue;
        if (nomeTabella.isEmpty() || sorgenti[i]->name() == nomeTabella) nomi << sorgenti[i]->name();
    }
    for (const QString& n : nomi) {
        dao::TableDefs& dest = destinazione.tableDefs();
        int trovata = -1;
        for (int i = 0; i < dest.count(); ++i)
            if (dest[i]->name().compare(n, Qt::CaseInsensitive) == 0) trovata = i;
        if (trovata >= 0) {
            dao::TableDefPtr t = dest[trovata];
            if (t->attributes() & dao::dbAttachedTable) {
                if (t->connect().contains(origine.name())) continue;
                dest.del(t->name());
            } else {
                t->setName(n.toUpper() + QStringLiteral("_BCK"));
            }
        }
        auto td = destinazione.createTableDef(n, 0, n, QStringLiteral(";DATABASE=") + origine.name());
        destinazione.tableDefs().append(td);
    }
    return true;
}

void ConsentiStringaVuota(dao::Database& db, const QString& tabella, const QString& campo) {
    try {
        dao::TableDefPtr t = db.tableDefs()[tabella];
        dao::Field& f = t->fields()[campo];
        if (!f.allowZeroLength()) f.setAllowZeroLength(true);
    } catch (const vb::Errore&) {
    }
}

void CambiaDimensioneCampo(dao::Database& db, const QString& tabella, const QString& campo, const QString& tipo, int dimensione) {
    try {
        dao::TableDefPtr t = db.tableDefs()[tabella];
        if (t->fields()[campo].size() == dimensione) return;
        t->fields()[campo].setName(campo + QStringLiteral("old"));
        auto nuovo = t->createField(campo, tipo.toUpper() == QStringLiteral("TESTO") ? dao::dbText : dao::dbChar, dimensione);
        t->fields().append(nuovo);
        ConsentiStringaVuota(db, tabella, campo);
        db.execute(QStringLiteral("UPDATE %1 SET %2 = %2old;").arg(tabella, campo));
        t->fields().del(campo + QStringLiteral("old"));
    } catch (const vb::Errore&) {
    }
}

QString fileInfoPath(const QString& percorso) { return win::parentFolderName(percorso); }

bool CopiaFile(const QString& da, const QString& a, bool seEsiste) { return win::copyFile(da, a, seEsiste); }

}  // namespace inattesa

namespace inattesa {
QString LeggiPercorsoArchivioAnagrafiche(dao::Database* db) {
    return LeggiPercorsoTabellaCollegata(db, QStringLiteral("ANAGRAFICA_IMPRESE"));
}
std::shared_ptr<vb::Object> ImportaRelazioniSemestrali() {
    return com::createObject(QStringLiteral("RelazioniSemestrali.ClsImporta"));
}
}  // namespace inattesa

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Funzioni.h"

namespace inattesa {

void FG_CreaIntestazione(ui::FlexGrid& g, const QStringList& titoli, const QList<int>& nascoste) {
    g.clear();
    g.setRows(1);
    g.setCols(titoli.size() + 1);
    g.setSelectionMode(ui::flexSelectionByRow);
    for (int i = 0; i < titoli.size(); ++i) g.setTextMatrix(0, i + 1, titoli[i]);
    for (int c : nascoste) g.setColWidth(c, 0);
}

QString trasformaTesto(const QString& testo, QString&, bool) { return vb::uCase(vb::trim(testo)); }

void FiltroPassaCaratteri(int& k) {
    k = vb::asc(vb::uCase(vb::chr(k)));
    if (!((k >= 32 && k <= 90) || k == 13 || k == 10 || k == 8)) k = 0;
}

void FiltroPassaCifre(int& k) {
    if (!((k >= '0' && k <= '9') || k == 8)) k = 0;
}

QString ControllaNumerico(QString& testo) {
    testo.remove(QLatin1Char('.'));
    for (QChar c : testo)
        if (!c.isDigit()) {
            ui::msgBox(QStringLiteral("VALORE INSERITO NON NUMERICO"), ui::vbExclamation);
            testo.clear();
            break;
        }
    return testo;
}

long LeggiPraticaDaCodice(const QString& codice, QString& modello) {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT PRATICHE.IDPratica, MODULI_X_PRATICHE.codiceModulo FROM PRATICHE LEFT JOIN MODULI_X_PRATICHE ON "
                       "PRATICHE.IDPratica = MODULI_X_PRATICHE.IDPratica AND MODULI_X_PRATICHE.moduloBase = True WHERE "
                       "UCase(PRATICHE.CodiceZelvo) = ?"),
        dao::Params{vb::Variant(codice.toUpper())}, dao::dbOpenSnapshot);
    if (rs->eof()) return 0;
    modello = rs->value(QStringLiteral("codiceModulo")).toText();
    return rs->value(QStringLiteral("IDPratica")).toLong();
}

long LeggiPraticaDaFileOrigine(const QString& file, QString& modello) {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT PRATICHE.IDPratica, MODULI_X_PRATICHE.codiceModulo FROM PRATICHE LEFT JOIN MODULI_X_PRATICHE ON "
                       "PRATICHE.IDPratica = MODULI_X_PRATICHE.IDPratica AND MODULI_X_PRATICHE.moduloBase = True WHERE "
                       "PRATICHE.fileOrigine = ? ORDER BY PRATICHE.IDPratica DESC"),
        dao::Params{vb::Variant(file)}, dao::dbOpenSnapshot);
    if (rs->eof()) return 0;
    modello = rs->value(QStringLiteral("codiceModulo")).toText();
    return rs->value(QStringLiteral("IDPratica")).toLong();
}

}  // namespace inattesa

namespace inattesa {
bool EliminaPratica(dao::Database& db, long id, bool) {
    db.execute(QStringLiteral("DELETE FROM MODULI_X_PRATICHE WHERE IDPratica = ?"), dao::Params{vb::Variant(id)});
    db.execute(QStringLiteral("DELETE FROM PRATICHE WHERE IDPratica = ?"), dao::Params{vb::Variant(id)});
    return true;
}
}  // namespace inattesa
