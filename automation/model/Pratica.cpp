/*
 * Binds an object to one PRATICHE row, caches its state, code and base form, and publishes the
 * object's members for calls by name. Init and Refresh both go through caricaStato, which reads
 * the row, then the base form, then ties a DIA filing to its component. State changes go through
 * scriviStato, whose single UPDATE carries the transition rule as an SQL condition. The queries
 * run on the database kept in db_, which the DIA component may replace, except for the download
 * path, which uses the shared one.
 */
#include "automation/model/Pratica.h"

#include "automation/Libreria.h"
#include "core/data/RiservaPratica.h"
#include "core/data/Transazione.h"
#include "automation/model/OggettiVariant.h"
#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

#include <QLoggingCategory>

#include <optional>
#include <utility>

namespace newZelvoDll3 {

namespace {
const QString kNonIdentificata = QStringLiteral("Pratica non identificata");
const QString kNonEsistente = QStringLiteral("Pratica non esistente");
const QString kDIAAssente =
    QStringLiteral("Il componente DIA (zelvoDIA.clsPraticaDIAP) non è installato: la pratica DIA non può essere gestita.");

// Null, Empty and zero-length text all count as no value. The callers differ in what they make of
// it: the state becomes 0, while Quote raises.
bool statoVuoto(const vb::Variant& v) { return v.isNull() || v.isEmpty() || (v.isString() && v.toString().isEmpty()); }

// The file name of a profile path: the text after the last separator. A path
// of this machine uses "/", one written the Windows way "\".
QString nomeProfilo(const QString& percorso) {
    // With no separator both searches give -1, so mid(0) returns the whole text. For "C:\X\A.INI"
    // the last separator is at 4 and mid(5) gives "A.INI"; a path ending in a separator gives "",
    // which scriviStato replaces with its default name.
    const int cut = qMax(percorso.lastIndexOf(QLatin1Char('\\')), percorso.lastIndexOf(QLatin1Char('/')));
    return percorso.mid(cut + 1);
}

// A null pointer must reach a caller by name as Nothing, not as a Variant around a null object.
vb::Variant oggettoPratica(const std::shared_ptr<vb::Object>& o) { return o ? vb::Variant(o) : vb::Variant::nothing(); }
}  // namespace

// True exactly where statoDopoTransizione gives a state other than the stored one, so the two
// switches must be changed together. The form differs because a column can be Null, and a Null
// satisfies no comparison: the cases that must also accept an empty state say so with IS NULL.
QString Pratica::condizioneTransizione(int nuovo) {
    // An empty state counts as 0.
    switch (nuovo) {
    case 20: return QStringLiteral("(Stato IS NULL OR Stato NOT IN (10, 15, 20))");
    // 130 is not in the list, so asking it again on a filing already at 130 changes nothing. An
    // empty state does not match either, as 0 is not among the states allowed.
    case 130: return QStringLiteral("Stato IN (60, 70, 100, 110, 120)");
    case 100: return QStringLiteral("(Stato >= 60 AND Stato <> 100)");
    case 60:
    case 70: return QStringLiteral("(Stato IN (60, 70, 100, 110, 120, 140) AND Stato <> %1)").arg(nuovo);
    // An empty state already counts as 0, so it needs no IS NULL here: the Null fails the
    // comparison and the row stays as it is.
    case 0: return QStringLiteral("Stato <> 0");
    default: return QStringLiteral("(Stato IS NULL OR Stato <> %1)").arg(nuovo);
    }
}

Pratica::Pratica() { registraMembri(); }

vb::Variant Pratica::call(const QString& name, com::Args& args) {
    // A named local, so that it lives until the dispatched member has returned or raised.
    const ChiamataDellaLibreria chiamata;
    return com::DispatchObject::call(name, args);
}

// An empty state is passed as 0. Asking 20 on 10 leaves 10, asking 100 on 50 leaves 50, and asking
// 70 on 140 gives 70. A refused request returns stored, so a caller can't tell it from asking for
// the state already there.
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
    // Any other state, 0 included, is accepted from whatever is stored.
    default: return nuovo;
    }
}

// The one check for a filing not yet bound: members that reach the database through here raise
// error 91 before Init instead of using a null pointer.
dao::Database& Pratica::db() const {
    if (!db_) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *db_;
}

QString Pratica::sqlRigaPratica() { return QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"); }

QString Pratica::sqlModuloBase() {
    return QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND ModuloBase = True");
}

// Built from the same query functions that rigaPratica and DatiModBase open, so the texts and
// parameters read ahead are those asked for afterwards. A change to either query must be made in
// its function, not at the place that opens it.
std::vector<std::pair<QString, dao::Params>> Pratica::lettureInit(long id) {
    return {{sqlRigaPratica(), {vb::Variant(id)}}, {sqlModuloBase(), {vb::Variant(id)}}};
}

// Uses the current id_, so after setId it reads the new filing even though the cached values are
// still those of the old one. The caller closes the recordset.
dao::RecordsetPtr Pratica::rigaPratica(dao::RecordsetTypeEnum tipo) const {
    return db().openRecordset(sqlRigaPratica(), dao::Params{vb::Variant(id_)}, tipo);
}

// Gives the DIA component a shared pointer to this filing. In the lent case the deleter does
// nothing, so dropping the last copy leaves the object alone, but holding a copy does not keep it
// alive either: the caller's object must outlast it.
std::shared_ptr<Pratica> Pratica::se() {
    if (auto p = weak_from_this().lock()) return p;
    // An object the caller holds without a shared pointer is lent, not owned.
    return std::shared_ptr<Pratica>(this, [](Pratica*) {});
}

void Pratica::Init(const dao::DatabasePtr& varMyDb, const vb::Variant& vId) {
    // Database and key must both be in place before caricaStato, which queries with them.
    db_ = varMyDb;
    id_ = vId.toLong();
    caricaStato();
}

void Pratica::Refresh() { caricaStato(); }

void Pratica::caricaStato() {
    // The row and the base form read together (one round trip on a server).
    db().readTogether(lettureInit(id_));
    auto rs = rigaPratica(dao::dbOpenSnapshot);
    // A missing row resets state and code, so values of a filing loaded earlier don't remain.
    if (rs->eof()) {
        stato_ = 0;
        codice_.clear();
    } else {
        const vb::Variant stato = rs->value(QStringLiteral("Stato"));
        stato_ = statoVuoto(stato) ? 0 : stato.toInteger();
        codice_ = rs->value(QStringLiteral("codiceZelvo")).toText();
    }
    rs->close();
    // The order matters: InitDIAP decides on the modBase_ that DatiModBase has just read, and it
    // may exchange db_, so it comes after the other reads.
    DatiModBase();
    InitDIAP();
}

void Pratica::DatiModBase() {
    auto rs = db().openRecordset(sqlModuloBase(), dao::Params{vb::Variant(id_)}, dao::dbOpenSnapshot);
    if (!rs->eof()) {
        modBase_ = rs->value(QStringLiteral("codiceModulo")).toText();
        idModBase_ = rs->value(QStringLiteral("IDModulo")).toLong();
        modBaseTipo_ = rs->value(QStringLiteral("TipoModulo")).toText();
    }
    rs->close();
}

bool Pratica::InitDIAP() {
    // A filing of another kind leaves praticaDIAP_ and objectDIAP_ untouched, so a flag set
    // earlier or by the caller stays.
    if (modBase_ != QLatin1String("D6") && modBase_ != QLatin1String("D0")) return true;
    praticaDIAP_ = true;
    com::ObjectPtr componente = com::createObject(QStringLiteral("zelvoDIA.clsPraticaDIAP"));
    // Stored before the test, so a component that can't be created also replaces one left from an
    // earlier load with Nothing.
    objectDIAP_ = componente;
    if (!componente) {
        errore_ = kDIAAssente;
        qWarning().noquote() << kDIAAssente;
        return true;
    }
    // The arguments sit in a named list because the component may put another database in the
    // second one, which is read back after the call.
    com::Args a{vb::Variant(std::static_pointer_cast<vb::Object>(se())), vb::Variant(std::static_pointer_cast<vb::Object>(db_))};
    componente->call(QStringLiteral("Init"), a);
    // If what comes back is not a database the cast gives null and the present one is kept.
    if (auto lasciato = a[1].as<dao::Database>()) db_ = lasciato;
    return true;
}

// Reading also refreshes codice_, so a code set with setCodiceZelvo lasts only until the next read
// that finds the row.
QString Pratica::CodiceZelvo() {
    auto rs = rigaPratica(dao::dbOpenSnapshot);
    if (!rs->eof()) codice_ = rs->value(QStringLiteral("codiceZelvo")).toText();
    rs->close();
    return codice_;
}

// The workstation and the profile are not used in reading; they are there to match the signature
// of setStato.
int Pratica::Stato(const QString&, const QString&) {
    errore_.clear();
    // Tested before the database is touched, so an object whose key is still 0 reports the error
    // in errore_ instead of raising for a missing database.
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
        stato_ = statoVuoto(v) ? 0 : v.toInteger();
    }
    rs->close();
    return stato_;
}

void Pratica::setStato(const QString& IDPostazione, const QString& File_Ini, int nuovoStato) {
    scriviStato(IDPostazione, File_Ini, nuovoStato, false);
}

void Pratica::setStatoInsieme(const QString& IDPostazione, const QString& File_Ini, int nuovoStato) {
    scriviStato(IDPostazione, File_Ini, nuovoStato, true);
}

// The exchange clears the flag as it reads it, so a second call, or a call after a refused write,
// does nothing. The count belongs to the last statement executed, hence the need to call this
// before any other.
void Pratica::statoInsiemeScritto() {
    if (!std::exchange(statoInAttesa_, false)) return;
    if (db().recordsAffected() == 0) errore_ = kNonEsistente;
}

// Shared by setStato and setStatoInsieme; insieme only changes how the statement is sent and when
// its count is read. stato_ is not updated here: the new state is seen with the next Stato or
// Refresh.
void Pratica::scriviStato(const QString& IDPostazione, const QString& File_Ini, int nuovoStato, bool insieme) {
    errore_.clear();
    // Cleared before the checks that return early, so that a write refused here is not counted
    // later by statoInsiemeScritto.
    statoInAttesa_ = false;
    if (id_ < 1) {
        errore_ = kNonIdentificata;
        return;
    }
    dao::Database& d = db();
    {
        // Under the filing's lock (network mode): a filing held by another
        // workstation, or lost to one, keeps its state, and errore() says why.
        std::optional<dati::Transazione> transazione;
        try {
            // A filing held here is asked about with the write itself.
            transazione.emplace(id_, dati::conLaPrimaScrittura);
        } catch (const dati::PraticaNonRiservata& e) {
            errore_ = e.description();
            return;
        }
        // One statement: the rule is applied to the stored state by the
        // engine, under the row's write lock, so another workstation's write
        // waits for this one and then sees what this one left; a state kept
        // by the rule leaves the row as it was. The row is always matched,
        // so that a count of none says the filing is not there.
        const QString cambia = condizioneTransizione(nuovoStato);
        const QString profilo = nomeProfilo(File_Ini);
        try {
            // The condition replaces each %1, so the three columns change together or not at all.
            // The parameters follow the order of the question marks: state, workstation, profile,
            // key. Asking 130 on a stored 100 writes all three; asking 20 on a stored 10 gives
            // each column its own value back, and the row still counts as matched.
            d.execute(QStringLiteral("UPDATE PRATICHE SET Stato = IIf(%1, ?, Stato), IDPostazione = IIf(%1, ?, IDPostazione), "
                                     "configurazione = IIf(%1, ?, configurazione) WHERE IDPratica = ?")
                          .arg(cambia),
                      dao::Params{vb::Variant::integer(nuovoStato),
                                  vb::Variant(IDPostazione.isEmpty() ? QStringLiteral("DEFAULT") : IDPostazione),
                                  vb::Variant(profilo.isEmpty() ? QStringLiteral("ZELVONEW.INI") : profilo), vb::Variant(id_)},
                      // Held with the caller's writes, which stop at a refusal.
                      insieme ? dao::dbFailOnError : dao::RecordsetOptionEnum(0));
        } catch (const vb::Errore& e) {
            // Refused with the write: nothing of it is kept.
            if (e.number() != dati::PraticaNonRiservata::kNumero) throw;
            // Only the refusal of the lock becomes a text in errore_; other database errors have
            // been rethrown to the caller. Returning here skips conferma.
            errore_ = e.description();
            return;
        }
        // A held statement has no count yet, so the check for a missing row is left to
        // statoInsiemeScritto. Otherwise the count is read at once, before conferma.
        if (insieme)
            statoInAttesa_ = true;
        else if (d.recordsAffected() == 0)
            errore_ = kNonEsistente;
        transazione->conferma();
    }
}

QString Pratica::FormaGiuridicaImpresa() { return FormaGiuridicaImpresa(db(), id_); }

QString Pratica::sqlFormaGiuridicaS2() {
    return QStringLiteral("SELECT S.codiceFormaGiuridica FROM MODULO_S2 AS S INNER JOIN MODULI_X_PRATICHE AS M "
                          "ON S.IDMODULO_S2 = M.IDModulo WHERE M.IDPratica = ? AND M.codiceModulo = '4'");
}

// The row's value is only the fallback. With "sr " in PRATICHE and "SP" in the S2 form the result
// is "SP"; with a blank S2 code it is "SR"; with neither row it is an empty text.
QString Pratica::FormaGiuridicaImpresa(dao::Database& d, long id) {
    QString forma;
    auto rs = d.openRecordset(sqlRigaPratica(), dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
    if (!rs->eof()) forma = Stringa::TrimMaiuscolo(rs->value(QStringLiteral("FormaGiuridica")));
    rs->close();
    auto s2 = d.openRecordset(sqlFormaGiuridicaS2(), dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
    if (!s2->eof()) {
        const vb::Variant codice = s2->fields(0).value();
        if (!Stringa::StringaVuota(codice)) forma = Stringa::TrimMaiuscolo(codice);
    }
    s2->close();
    return forma;
}

long Pratica::IDRiepilogo() {
    auto rs = db().openRecordset(
        QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND CodiceModulo = 'O'"),
        dao::Params{vb::Variant(id_)}, dao::dbOpenSnapshot);
    // There is no eof() test, unlike in Quote, so it is this read that raises when the filing has
    // no such form.
    const long r = rs->value(QStringLiteral("IDModulo")).toLong();
    rs->close();
    return r;
}

// Works in two steps: the key of the filing's 'S' form, then the row of MODULO_INTS with that key.
// A missing row at either step means False.
bool Pratica::Quote() {
    auto m = db().openRecordset(
        QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'S'"),
        dao::Params{vb::Variant(id_)}, dao::dbOpenSnapshot);
    if (m->eof()) return false;
    const vb::Variant idModulo = m->value(QStringLiteral("IDModulo"));
    m->close();
    auto rs = db().openRecordset(QStringLiteral("SELECT quoteazioni FROM MODULO_INTS WHERE idINTS = ?"),
                                 dao::Params{idModulo}, dao::dbOpenSnapshot);
    if (rs->eof()) return false;
    const vb::Variant scelta = rs->value(QStringLiteral("quoteazioni"));
    // A row without a choice is an error, not a False: the caller must be able to tell an
    // unanswered question from capital not in quotas.
    if (statoVuoto(scelta)) throw vb::Errore(vb::err::UsoNonValidoDiNull);
    return scelta.toText() == QLatin1String("Q");
}

// The drive and the signature flags come from the row in the shared database, but the code is the
// cached codice_, so the filing must be loaded, or its code set, beforehand. With drive "C", code
// "X12" and firmaDigitaleSI true the result is "C:\SPEDIX\DATI\X12.U3A"; with neither flag it has
// no extension.
QString Pratica::PercorsoDiScarico() {
    const dao::DatabasePtr& condiviso = globali().dbZelvo;
    if (!condiviso) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = condiviso->openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"),
                                       dao::Params{vb::Variant(id_)}, dao::dbOpenSnapshot);
    if (rs->eof()) return QString();
    const QString drive = rs->value(QStringLiteral("drive")).toText();
    if (codice_.isEmpty() || drive.isEmpty()) return QString();
    QString percorso = drive + QStringLiteral(":\\SPEDIX\\DATI\\") + codice_;
    // An empty flag counts as False and is tested before the conversion to Boolean.
    auto vero = [&rs](const char* colonna) {
        const vb::Variant v = rs->value(QString::fromLatin1(colonna));
        return !v.isNull() && !v.isEmpty() && v.toBool();
    };
    // firmaDigitaleSI is tested first and wins if both flags are set.
    if (vero("firmaDigitaleSI"))
        percorso += QStringLiteral(".U3A");
    else if (vero("firmaDigitaleNO"))
        percorso += QStringLiteral(".Floppy");
    return percorso;
}

// Called once by the constructor. The handlers capture this, which holds because the class can't
// be copied. Numbers held in 16 bits go out through Variant::integer, the long ones through the
// plain constructor.
void Pratica::registraMembri() {
    addMethod(QStringLiteral("Init"), [this](com::Args& a) {
        com::checkArgs(a, 2, 2);
        Init(a[0].as<dao::Database>(), a[1]);
        // InitDIAP may have adopted another database, so the one now in use is handed back through
        // the caller's argument.
        a[0] = vb::Variant(std::static_pointer_cast<vb::Object>(db_));
        return vb::Variant();
    });
    addMethod(QStringLiteral("Refresh"), [this](com::Args&) {
        Refresh();
        return vb::Variant();
    });
    addMethod(QStringLiteral("DatiModBase"), [this](com::Args&) {
        DatiModBase();
        return vb::Variant();
    });
    addMethod(QStringLiteral("InitDIAP"), [this](com::Args&) { return vb::Variant(InitDIAP()); });
    // Setting the key loads nothing: the cached state, code and base form stay those of the
    // previous filing until Refresh.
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
    addProperty(QStringLiteral("DescModulo"), [this](const com::Args&) { return vb::Variant(descModulo_); });
    // The workstation and the profile are the index of the property, so both must be given for
    // reading as well as for writing.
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
    addProperty(
        QStringLiteral("indice"), [this](const com::Args&) { return vb::Variant::integer(indice_); },
        [this](const vb::Variant& v, const com::Args&) { indice_ = v.toInteger(); });
    // The empty getter makes Schema write-only by name.
    addProperty(QStringLiteral("Schema"), {}, [this](const vb::Variant& v, const com::Args&) { schema_ = v.toText(); });
    // Nothing detaches the component. Setting one here doesn't call its Init, which only InitDIAP
    // does.
    addProperty(
        QStringLiteral("ObjectDIAP"), [this](const com::Args&) { return oggettoPratica(objectDIAP_); },
        [this](const vb::Variant& v, const com::Args&) { objectDIAP_ = v.isNothing() ? nullptr : v.as<com::Object>(); });
    addProperty(
        QStringLiteral("PraticaDIAP"), [this](const com::Args&) { return vb::Variant(praticaDIAP_); },
        [this](const vb::Variant& v, const com::Args&) { praticaDIAP_ = v.toBool(); });
    addProperty(QStringLiteral("FormaGiuridicaImpresa"),
                [this](const com::Args&) { return vb::Variant(FormaGiuridicaImpresa()); });
    addProperty(QStringLiteral("IDRiepilogo"), [this](const com::Args&) { return vb::Variant(IDRiepilogo()); });
    addProperty(QStringLiteral("Quote"), [this](const com::Args&) { return vb::Variant(Quote()); });
    addProperty(QStringLiteral("PercorsoDiScarico"), [this](const com::Args&) { return vb::Variant(PercorsoDiScarico()); });

    addMethod(QStringLiteral("HasModulo"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(HasModulo(a[0].toText()));
    });
    addMethod(QStringLiteral("HasRiquadro"), [this](com::Args& a) {
        com::checkArgs(a, 2, 2);
        return vb::Variant(HasRiquadro(a[0].toText(), a[1].toInteger()));
    });
    addMethod(QStringLiteral("StringaCodiciModuli"), [this](com::Args&) { return vb::Variant(StringaCodiciModuli()); });
    // Modelli() returns a reference, while a Variant needs the shared pointer, so modelli_ is
    // taken after the call.
    addProperty(QStringLiteral("Modelli"), [this](const com::Args&) {
        Modelli();
        return vb::Variant(std::static_pointer_cast<vb::Object>(modelli_));
    });
    addProperty(QStringLiteral("NewEnumMod"), [this](const com::Args&) {
        Modelli();
        return vb::Variant(std::static_pointer_cast<vb::Object>(modelli_));
    });
    addMethod(QStringLiteral("AggiungiModello"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(AggiungiModello(a[0].as<Modello>()));
    });
    addProperty(QStringLiteral("ItemModello"), [this](const com::Args& a) {
        com::checkArgs(a, 1, 1);
        return oggettoPratica(ItemModello(a[0]));
    });
    addProperty(QStringLiteral("CountModelli"), [this](const com::Args&) { return vb::Variant(CountModelli()); });
    addMethod(QStringLiteral("RemoveModello"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        RemoveModello(a[0]);
        return vb::Variant();
    });
    addMethod(QStringLiteral("IsEnteDestinatario"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(IsEnteDestinatario(a[0].toText()));
    });
    // The property takes the sequence as text; the method SetSequenzaEnti below takes the
    // collection of bodies instead, and raises a type mismatch for anything else.
    addProperty(
        QStringLiteral("SequenzaEnti"), [this](const com::Args&) { return vb::Variant(SequenzaEnti()); },
        [this](const vb::Variant& v, const com::Args&) { setSequenzaEnti(v.toText()); });
    addMethod(QStringLiteral("SetSequenzaEnti"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        auto enti = a[0].as<EntiDestinatari>();
        if (!enti) throw vb::Errore(vb::err::TipoNonCorrispondente);
        return SetSequenzaEnti(enti);
    });
    addProperty(
        QStringLiteral("Vincoli"), [this](const com::Args&) { return vb::Variant(std::static_pointer_cast<vb::Object>(Vincoli())); },
        [this](const vb::Variant& v, const com::Args&) {
            // The class name is written in full because inside Pratica the plain name Vincoli
            // means the member function. Nothing passes the test and clears vincoli_; a value of
            // another kind raises before vincoli_ is touched.
            auto nuovi = v.as<newZelvoDll3::Vincoli>();
            if (!nuovi && !v.isNothing()) throw vb::Errore(vb::err::TipoNonCorrispondente);
            vincoli_ = nuovi;
        });
    // The wrapper is made anew on each call around the record that GetDatiImpresa returns, so
    // callers by name must not compare wrappers to know whether the record is the same.
    addMethod(QStringLiteral("GetDatiImpresa"), [this](com::Args&) {
        return vb::Variant(std::static_pointer_cast<vb::Object>(std::make_shared<DatiAnagraficiPerNome>(GetDatiImpresa())));
    });

    addMethod(QStringLiteral("GetXmlValidazione"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        const std::optional<xml::Document> d = GetXmlValidazione(a[0].toText());
        return d ? variantDocumento(*d) : vb::Variant::nothing();
    });
    addMethod(QStringLiteral("CaricaU3T"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        CaricaU3T(a[0].toText());
        return vb::Variant();
    });
    addMethod(QStringLiteral("RiqIniz_da_XML"), [this](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(RiqIniz_da_XML(a[0].toText()));
    });
    addMethod(QStringLiteral("GetDatiDepositanteDIAP"), [this](com::Args&) {
        return vb::Variant(
            std::static_pointer_cast<vb::Object>(std::make_shared<DatiAnagraficiPerNome>(GetDatiDepositanteDIAP())));
    });

    addProperty(QStringLiteral("Specifiche"), [this](const com::Args&) { return vb::Variant::integer(Specifiche()); });
    // Writing goes through setHasOldSpefication rather than to the flag itself, because the setter
    // also restamps the filing.
    addProperty(
        QStringLiteral("HasOldSpefication"), [this](const com::Args&) { return vb::Variant(HasOldSpefication()); },
        [this](const vb::Variant& v, const com::Args&) { setHasOldSpefication(v.toBool()); });
    addProperty(QStringLiteral("VersioneSpecifichePratica"),
                [this](const com::Args&) { return vb::Variant(VersioneSpecifichePratica()); });
    addProperty(QStringLiteral("VersionePratica"), [this](const com::Args&) { return vb::Variant(VersionePratica()); });
    addProperty(QStringLiteral("peso"), [this](const com::Args&) { return vb::Variant(peso()); });
    addMethod(QStringLiteral("GetEntiDestinatari"), [this](com::Args&) {
        return vb::Variant(std::static_pointer_cast<vb::Object>(GetEntiDestinatari()));
    });
}

}  // namespace newZelvoDll3
