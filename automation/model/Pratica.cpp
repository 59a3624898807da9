#include "automation/model/Pratica.h"

#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {
const QString kNonIdentificata = QStringLiteral("Pratica non identificata");
const QString kNonEsistente = QStringLiteral("Pratica non esistente");

bool vuoto(const vb::Variant& v) { return v.isNull() || v.isEmpty() || (v.isString() && v.toString().isEmpty()); }

// The file name of a profile path: the text after the last separator. A path
// of this machine uses "/", one written the Windows way "\".
QString nomeProfilo(const QString& percorso) {
    const int cut = qMax(percorso.lastIndexOf(QLatin1Char('\\')), percorso.lastIndexOf(QLatin1Char('/')));
    return percorso.mid(cut + 1);
}
}  // namespace

Pratica::Pratica() {
    addMethod(QStringLiteral("Init"), [this](com::Args& a) {
        com::checkArgs(a, 2, 2);
        Init(a[0].as<dao::Database>(), a[1]);
        return vb::Variant();
    });
    addMethod(QStringLiteral("DatiModBase"), [this](com::Args&) {
        DatiModBase();
        return vb::Variant();
    });
    addProperty(
        QStringLiteral("Id"), [this](const com::Args&) { return vb::Variant(id_); },
        [this](const vb::Variant& v, const com::Args&) { id_ = v.toLong(); });
    addProperty(
        QStringLiteral("CodiceZelvo"), [this](const com::Args&) { return vb::Variant(CodiceZelvo()); },
        [this](const vb::Variant& v, const com::Args&) { codice_ = v.toText(); });
    addProperty(
        QStringLiteral("ModBase"), [this](const com::Args&) { return vb::Variant(modBase_); },
        [this](const vb::Variant& v, const com::Args&) { modBase_ = v.toText(); });
    addProperty(
        QStringLiteral("ModBaseTipo"), [this](const com::Args&) { return vb::Variant(modBaseTipo_); },
        [this](const vb::Variant& v, const com::Args&) { modBaseTipo_ = v.toText(); });
    addProperty(
        QStringLiteral("IDModBase"), [this](const com::Args&) { return vb::Variant(idModBase_); },
        [this](const vb::Variant& v, const com::Args&) { idModBase_ = v.toLong(); });
    addProperty(QStringLiteral("errore"), [this](const com::Args&) { return vb::Variant(errore_); });
    addProperty(
        QStringLiteral("Stato"),
        [this](const com::Args& i) {
            com::checkArgs(i, 2, 2);
            return vb::Variant::integer(Stato(i[0].toText(), i[1].toText()));
        },
        [this](const vb::Variant& v, const com::Args& i) {
            com::checkArgs(i, 2, 2);
            setStato(i[0].toText(), i[1].toText(), v.toInteger());
        });
}

int Pratica::statoDopoTransizione(int stored, int nuovo) {
    auto tra = [stored](std::initializer_list<int> ammessi) {
        for (int s : ammessi)
            if (s == stored) return true;
        return false;
    };
    switch (nuovo) {
    case 20: return (stored == 10 || stored == 15) ? stored : nuovo;
    case 130: return tra({60, 70, 100, 110, 120}) ? nuovo : stored;
    case 100: return stored >= 60 ? nuovo : stored;
    case 60:
    case 70: return tra({60, 70, 100, 110, 120, 140}) ? nuovo : stored;
    default: return nuovo;
    }
}

dao::Database& Pratica::db() const {
    if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *db_;
}

dao::RecordsetPtr Pratica::rigaPratica(dao::RecordsetTypeEnum tipo) const {
    return db().openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"), dao::Params{vb::Variant(id_)},
                              tipo);
}

void Pratica::Init(const dao::DatabasePtr& varMyDb, const vb::Variant& vId) {
    db_ = varMyDb;
    id_ = vId.toLong();
    auto rs = rigaPratica(dao::dbOpenSnapshot);
    if (rs->eof()) {
        stato_ = 0;
        codice_.clear();
    } else {
        const vb::Variant stato = rs->value(QStringLiteral("Stato"));
        stato_ = vuoto(stato) ? 0 : stato.toInteger();
        codice_ = rs->value(QStringLiteral("codiceZelvo")).toText();
    }
    rs->close();
    DatiModBase();
}

void Pratica::DatiModBase() {
    auto rs = db().openRecordset(
        QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND ModuloBase = True"),
        dao::Params{vb::Variant(id_)}, dao::dbOpenSnapshot);
    if (!rs->eof()) {
        modBase_ = rs->value(QStringLiteral("codiceModulo")).toText();
        idModBase_ = rs->value(QStringLiteral("IDModulo")).toLong();
        modBaseTipo_ = rs->value(QStringLiteral("TipoModulo")).toText();
    }
    rs->close();
}

QString Pratica::CodiceZelvo() {
    auto rs = rigaPratica(dao::dbOpenSnapshot);
    if (!rs->eof()) codice_ = rs->value(QStringLiteral("codiceZelvo")).toText();
    rs->close();
    return codice_;
}

int Pratica::Stato(const QString&, const QString&) {
    errore_.clear();
    if (id_ < 1) {
        stato_ = 0;
        errore_ = kNonIdentificata;
        return stato_;
    }
    auto rs = rigaPratica(dao::dbOpenSnapshot);
    if (rs->eof()) {
        stato_ = 0;
        errore_ = kNonEsistente;
    } else {
        const vb::Variant v = rs->value(QStringLiteral("Stato"));
        stato_ = vuoto(v) ? 0 : v.toInteger();
    }
    rs->close();
    return stato_;
}

void Pratica::setStato(const QString& IDPostazione, const QString& File_Ini, int nuovoStato) {
    errore_.clear();
    if (id_ < 1) {
        errore_ = kNonIdentificata;
        return;
    }
    auto rs = rigaPratica(dao::dbOpenDynaset);
    if (rs->eof()) {
        errore_ = kNonEsistente;
        rs->close();
        return;
    }
    const vb::Variant v = rs->value(QStringLiteral("Stato"));
    const int stored = vuoto(v) ? 0 : v.toInteger();
    const int stato = statoDopoTransizione(stored, nuovoStato);
    if (stato != stored) {
        const QString profilo = nomeProfilo(File_Ini);
        rs->edit();
        rs->setValue(QStringLiteral("Stato"), vb::Variant::integer(stato));
        rs->setValue(QStringLiteral("IDPostazione"), IDPostazione.isEmpty() ? QStringLiteral("DEFAULT") : IDPostazione);
        rs->setValue(QStringLiteral("configurazione"), profilo.isEmpty() ? QStringLiteral("ZELVONEW.INI") : profilo);
        rs->update();
    }
    rs->close();
}

}  // namespace newZelvoDll3
