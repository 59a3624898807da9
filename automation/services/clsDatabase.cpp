/*
 * Offers the database services to plug-ins by name and to C++ code as typed methods. The
 * constructor registers handlers that check and convert the variant arguments, run the typed
 * method and write by-reference results back; call() is the entry for those named calls. Many
 * typed methods only forward to commonDB or commonChiavi. The control code lookup is built here
 * from free functions that keep composing a query apart from running it. Failures are treated
 * differently from member to member: some return 0, False or an empty text, others let the error
 * through.
 */
#include "automation/services/clsDatabase.h"

#include "automation/Libreria.h"
#include "automation/model/OggettiVariant.h"
#include "automation/model/Pratica.h"
#include "core/common/Errori.h"

#include "core/common/commonChiavi.h"
#include "core/common/Globali.h"
#include "core/data/Transazione.h"
#include "core/data/commonDB.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

namespace {

// Null and Empty count as False without reaching toBool, so an unfilled yes/no field reads as not
// set.
bool comeBooleanoDatabase(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }

// Turns a missing database into the "object not set" error instead of a null dereference; callers
// that must not raise have to call it inside their try.
dao::Database& aperto(const dao::DatabasePtr& db) {
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    return *db;
}

}  // namespace

// The handlers capture this, so they are valid only while this object exists at the same address.
// The helper lambdas below are locals of the constructor and are therefore captured by copy; a
// reference to them would dangle once it returns.
clsDatabase::clsDatabase() {
    // Every member answers by name, as the plug-ins call it; the arguments
    // passed by reference come back changed.
    auto database = [](const com::Args& a, size_t i) { return com::arg(a, i).as<dao::Database>(); };
    // rs ends with the lambda, so the returned reference relies on the argument list keeping the
    // recordset alive during the call.
    auto recordset = [](const com::Args& a, size_t i) -> dao::Recordset& {
        auto rs = com::arg(a, i).as<dao::Recordset>();
        if (!rs) throw vb::Errore(vb::err::OggettoNonImpostato);
        return *rs;
    };
    addProperty(QStringLiteral("IDVersioneSpec"), [this, database](const com::Args& a) {
        com::checkArgs(a, 1, 1);
        // The cast fixes the result at 32 bits, the size of a VB Long, whatever size long has on
        // the platform.
        return vb::Variant(static_cast<int32_t>(IDVersioneSpec(database(a, 0))));
    });
    addProperty(QStringLiteral("VersioneSpecifica"), [this, database](const com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(VersioneSpecifica(database(a, 0)));
    });
    // The null getter makes the property write-only; assigning Nothing ends in the error raised by
    // setDB.
    addProperty(QStringLiteral("DB"), nullptr, [this](const vb::Variant& v, const com::Args&) { setDB(v.as<dao::Database>()); });
    addMethod(QStringLiteral("GeneraIDTabella"), [this, database](com::Args& a) {
        com::checkArgs(a, 3, 6);
        // The last three arguments may be left out, so they are read through com::arg and not by
        // index; an Empty flag becomes False and an Empty value 0.
        const vb::Variant& cerca = com::arg(a, 3);
        const vb::Variant& valore = com::arg(a, 5);
        return vb::Variant(static_cast<int32_t>(GeneraIDTabella(database(a, 0), a[1].toString(), a[2].toString(),
                                                                !cerca.isEmpty() && cerca.toBool(), com::arg(a, 4).toString(),
                                                                valore.isEmpty() ? 0 : valore.toLong())));
    });
    addMethod(QStringLiteral("creaVersioniSMART"), [this, database](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(creaVersioniSMART(database(a, 0)));
    });
    addMethod(QStringLiteral("LeggiTabellaIntermedia"), [this, database](com::Args& a) {
        com::checkArgs(a, 6, 6);
        // The method needs real strings to write to, so it works on copies that go back into the
        // arguments afterwards. If it raises, the caller's arguments stay as they were.
        QString tabella = a[3].toString();
        QString nomeID = a[4].toString();
        LeggiTabellaIntermedia(database(a, 0), a[1].toString(), a[2].toString(), tabella, nomeID, a[5].toBool());
        a[3] = vb::Variant(tabella);
        a[4] = vb::Variant(nomeID);
        return vb::Variant();
    });
    addMethod(QStringLiteral("LeggiNomeID"), [this, database](com::Args& a) {
        com::checkArgs(a, 4, 4);
        return vb::Variant(LeggiNomeID(database(a, 0), a[1].toString(), a[2].toString(), a[3].toBool()));
    });
    addMethod(QStringLiteral("LeggiCampoChiave"), [this, database](com::Args& a) {
        com::checkArgs(a, 2, 2);
        return vb::Variant(LeggiCampoChiave(database(a, 0), a[1].toString()));
    });
    addMethod(QStringLiteral("LeggiOccorrenza"), [this](com::Args& a) {
        com::checkArgs(a, 5, 5);
        // Level and parent flag may arrive Empty, as variables the caller has not filled yet, and
        // then start from 0 and False. All three by-reference values are written back after the
        // call.
        short livello = static_cast<short>(a[2].isEmpty() ? 0 : a[2].toInteger());
        QStringList tipi = testiDa(a[3]);
        bool padre = !a[4].isEmpty() && a[4].toBool();
        LeggiOccorrenza(a[0].toString(), a[1].toString(), livello, tipi, padre);
        a[2] = vb::Variant::integer(livello);
        a[3] = variantTesti(tipi);
        a[4] = vb::Variant(padre);
        return vb::Variant();
    });
    addMethod(QStringLiteral("OrdinaModuli"), [this, database](com::Args& a) {
        com::checkArgs(a, 3, 3);
        return vb::Variant(OrdinaModuli(database(a, 0), a[1].toLong(), a[2].toBool()));
    });
    addMethod(QStringLiteral("LeggiTabellaModulo"), [this, database](com::Args& a) {
        com::checkArgs(a, 3, 3);
        QString nomeID = a[2].toString();
        // The result is kept in a local because a[2] has to receive the updated nomeID before the
        // handler returns.
        const QString tabella = LeggiTabellaModulo(database(a, 0), a[1].toString(), nomeID);
        a[2] = vb::Variant(nomeID);
        return vb::Variant(tabella);
    });
    addMethod(QStringLiteral("ScriviCampo"), [this, recordset](com::Args& a) {
        com::checkArgs(a, 3, 3);
        ScriviCampo(recordset(a, 0), a[1].toString(), a[2].toString());
        return vb::Variant();
    });
    addMethod(QStringLiteral("EliminaPratica"), [this, database](com::Args& a) {
        com::checkArgs(a, 3, 3);
        return vb::Variant(EliminaPratica(database(a, 0), a[1].toLong(), a[2].toBool()));
    });
    addMethod(QStringLiteral("LeggiVersioneSpecifica"), [this, database](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(LeggiVersioneSpecifica(database(a, 0)));
    });
    addMethod(QStringLiteral("LeggiPathDbAnagrafiche"), [this, database](com::Args& a) {
        com::checkArgs(a, 1, 1);
        return vb::Variant(LeggiPathDbAnagrafiche(database(a, 0)));
    });
    addMethod(QStringLiteral("LeggiModelloBase"), [this](com::Args& a) {
        com::checkArgs(a, 2, 2);
        // The id is handed on as the variant it came in, without conversion to a number, and ends
        // up as the query parameter.
        return vb::Variant(LeggiModelloBase(a[0].as<dao::Database>(), a[1]));
    });
    addMethod(QStringLiteral("LeggiCodiceControllo"), [this](com::Args& a) {
        com::checkArgs(a, 3, 3);
        auto rs = a[1].as<dao::Recordset>();
        if (!rs) throw vb::Errore(vb::err::OggettoNonImpostato);
        return vb::Variant(LeggiCodiceControllo(a[0].as<dao::Database>(), *rs, a[2].toBool()));
    });
}

vb::Variant clsDatabase::call(const QString& name, com::Args& args) {
    // A named local, so that it lasts until the dispatched call has returned or raised; an unnamed
    // temporary would be gone before the dispatch. Typed methods called directly from C++ do not
    // pass through here.
    const ChiamataDellaLibreria chiamata;
    return com::DispatchObject::call(name, args);
}

// The descending order matters: IDVersioneSpec reads just the first row, so with the ids 3, 7 and
// 5 it gets 7.
QString clsDatabase::sqlVersioni() { return QStringLiteral("SELECT * FROM versioneSPECIFICHE ORDER BY ID DESC"); }

// A Null id gives 0, and so does any standard exception, including the one for a null database;
// the caller cannot tell these cases apart.
long clsDatabase::IDVersioneSpec(const dao::DatabasePtr& MyDb) {
    try {
        auto rs = aperto(MyDb).openRecordset(sqlVersioni(), dao::dbOpenSnapshot);
        const vb::Variant id = rs->value(QStringLiteral("Id"));
        return id.isNull() ? 0 : id.toLong();
    } catch (const std::exception&) {
        return 0;
    }
}

void clsDatabase::setDB(const dao::DatabasePtr& db) {
    if (!db) throw vb::Errore(vb::err::ChiamataNonValida);
    contesto().db = db;
}

QString clsDatabase::VersioneSpecifica(const dao::DatabasePtr& MyDb) { return commonDB::LeggiVersioneU3T(MyDb); }

long clsDatabase::GeneraIDTabella(const dao::DatabasePtr& MyDb, const QString& nomeTabella, const QString& campoChiave,
                                  bool cercaIDSecondario, const QString& nomeCampoIDSecondario,
                                  long valoreIDsecondario) {
    // Here a null database raises, unlike in IDVersioneSpec, because nothing catches the error
    // from aperto.
    return commonChiavi::generaIDTabella(aperto(MyDb), nomeTabella, campoChiave, cercaIDSecondario, nomeCampoIDSecondario,
                           valoreIDsecondario);
}

void clsDatabase::LeggiTabellaIntermedia(const dao::DatabasePtr& dbZelvo, const QString& tabella,
                                         const QString& codice_modulo, QString& tabella_1, QString& nomeID_1,
                                         bool display) {
    // tabella_1 and nomeID_1 are filled by the called procedure, and the by-name handler relies on
    // this to return them.
    commonDB::LeggiTabellaPadre(dbZelvo, tabella, codice_modulo, tabella_1, nomeID_1, display);
}

QString clsDatabase::LeggiNomeID(const dao::DatabasePtr& dbZelvo, const QString& tabella, const QString& codice_modulo,
                                 bool display) {
    return commonDB::LeggiNomeID(dbZelvo, tabella, codice_modulo, display);
}

QString clsDatabase::LeggiCampoChiave(const dao::DatabasePtr& dbZelvo, const QString& nomeTabella) {
    return commonDB::LeggiChiavePrimaria(dbZelvo, nomeTabella);
}

void clsDatabase::LeggiOccorrenza(const QString& CodX_Riquadro, const QString& tabella, short& livello_occorrenza,
                                  QStringList& tipo_occorrenza, bool& occorrenza_padre) {
    commonDB::LeggiDescrizioneOccorrenza(CodX_Riquadro, tabella, livello_occorrenza, tipo_occorrenza, occorrenza_padre);
}

bool clsDatabase::OrdinaModuli(const dao::DatabasePtr& dbZelvo, long IDPratica, bool display) {
    return commonDB::OrdinaModuli(dbZelvo, IDPratica, display);
}

QString clsDatabase::LeggiTabellaModulo(const dao::DatabasePtr& dbZelvo, const QString& CodiceModulo, QString& nomeID) {
    return commonDB::LeggiNomeTabella(dbZelvo, CodiceModulo, nomeID);
}

QString clsDatabase::LeggiPathDbAnagrafiche(const dao::DatabasePtr& dbZelvo) {
    return commonDB::LeggiPercorsoArchivioAnagrafiche(dbZelvo);
}

bool clsDatabase::EliminaPratica(const dao::DatabasePtr& dbZelvo, long IDPratica, bool display) {
    dati::Transazione transazione;
    // The display flag is passed negated: True here arrives as False there.
    const bool eliminata = commonDB::EliminaPratica(dbZelvo, IDPratica, !display);
    // Only a successful deletion is confirmed; after False or an exception the transaction goes
    // out of scope unconfirmed.
    if (eliminata) transazione.conferma();
    return eliminata;
}

bool clsDatabase::creaVersioniSMART(const dao::DatabasePtr& dbZelvo) {
    try {
        dati::inTransazione([&] {
            // aperto is called inside the try, so a null database gives False, as does a table
            // that already exists. False therefore does not prove that the table is absent.
            aperto(dbZelvo).execute(QStringLiteral("CREATE TABLE versioniSMART (IDversioniSMART LONG CONSTRAINT primaryKey PRIMARY KEY, "
                                                   "tipoSMART LONG, versione LONG)"));
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Converts the text to the type of the field before assigning it. It neither starts nor saves an
// edit, so the caller must have the recordset in edit or add mode and call its update afterwards.
void clsDatabase::ScriviCampo(dao::Recordset& rsTabella, const QString& nomeCampo, const QString& valore) {
    dao::Field& campo = rsTabella.fields(nomeCampo);
    const vb::Variant testo(valore);
    switch (campo.type()) {
    case dao::dbInteger:
        // Text that is not a number leaves the field as it was, with no error: "12" is stored as
        // 12, "abc" is ignored. Long fields follow the same rule.
        if (vb::isNumeric(testo)) campo = vb::Variant::integer(testo.toInteger());
        break;
    case dao::dbLong:
        if (vb::isNumeric(testo)) campo = vb::Variant(static_cast<long>(testo.toLong()));
        break;
    case dao::dbText:
    case dao::dbMemo:
        campo = vb::trim(valore);
        break;
    case dao::dbBoolean: {
        // The two English words are matched directly in any letter case; other text, such as "-1"
        // or "0", goes through the variant's own conversion.
        const QString parola = vb::lCase(valore.trimmed());
        if (parola == QLatin1String("true"))
            campo = true;
        else if (parola == QLatin1String("false"))
            campo = false;
        else
            campo = testo.toBool();
        break;
    }
    case dao::dbDate:
        // Only the first ten characters are converted, enough for a date with a four-digit year,
        // so a time that follows is dropped.
        campo = vb::Variant(vb::Variant(valore.left(10)).toQDate());
        break;
    // Fields of other types, such as doubles or currency, are left unchanged without an error.
    default:
        break;
    }
}

// Compares with <> 0 rather than with a given True value, so a base flag stored as -1 or as 1 is
// found either way.
QString sqlCodiceModuloBase() { return QStringLiteral("SELECT CodiceModulo FROM Moduli_X_Pratiche WHERE IdPratica = ? and ModuloBase <> 0"); }

// Chooses how to find the code of the parent module and returns the query with its parameters,
// unrun. A parent id of 0 means that the base module of the same file acts as parent: for file 12,
// parent 0 gives the parameters {12}, while parent 40 gives {12, 40}.
std::pair<QString, dao::Params> LetturaCodicePadre(dao::Recordset& modulo) {
    const vb::Variant pratica = modulo.value(QStringLiteral("IDPratica"));
    const long padre = modulo.value(QStringLiteral("IDPadreModPrat")).toLong();
    if (padre == 0) return {sqlCodiceModuloBase(), dao::Params{pratica}};
    return {QStringLiteral("SELECT CodiceModulo FROM Moduli_X_Pratiche WHERE IdPratica = ? AND IdModxPratica = ?"),
            dao::Params{pratica, vb::Variant(padre)}};
}

// Composes the lookup in Ctr_Master without running it. The parameter order code, type, parent is
// a contract: codiceControlloPrevisto and EstraiCodiceControllo read the values back by position.
std::pair<QString, dao::Params> LetturaCodiceControllo(dao::Recordset& modulo, const QString& codicePadre) {
    // A base module is looked up under the code "0", not under its own.
    const QString codice = comeBooleanoDatabase(modulo.value(QStringLiteral("ModuloBase")))
                               ? QStringLiteral("0")
                               : modulo.value(QStringLiteral("CodiceModulo")).toText();
    long tipo = modulo.value(QStringLiteral("TipoModulo")).toLong();
    // Type -1 is looked up as 0, so a module "M2" of type -1 under parent "M1" gives the
    // parameters {"M2", 0, "M1"}.
    if (tipo == -1) tipo = 0;
    return {QStringLiteral("SELECT CodiceControllo FROM Ctr_Master WHERE CodiceModulo = ? AND TipoModulo = ? AND CodiceModuloPadre = ?"),
            dao::Params{codice, vb::Variant(tipo), codicePadre}};
}

// Runs only the parent query and returns the control code query for the caller to run. It differs
// from the function it calls at the end just by the case of its first letter. When no parent row
// exists, the parent code stays empty and the query is composed all the same.
std::pair<QString, dao::Params> letturaCodiceControllo(const dao::DatabasePtr& db, dao::Recordset& modulo) {
    const auto [sqlPadre, parametriPadre] = LetturaCodicePadre(modulo);
    QString codicePadre;
    dao::RecordsetPtr rs = aperto(db).openRecordset(sqlPadre, parametriPadre, dao::dbOpenSnapshot);
    if (!rs->eof()) codicePadre = rs->value(QStringLiteral("CodiceModulo")).toText();
    rs->close();
    return LetturaCodiceControllo(modulo, codicePadre);
}

QString sqlTabellaControlli() {
    // codiceControlloPrevisto reads these columns by index 0 to 3, so their order must not change
    // without changing it too.
    return QStringLiteral("SELECT CodiceModulo, TipoModulo, CodiceModuloPadre, CodiceControllo FROM Ctr_Master");
}

// Finds the control code by scanning the table instead of running the parameter query. It expects
// the three parameters composed by LetturaCodiceControllo; another count, or no matching row,
// gives an empty text.
QString codiceControlloPrevisto(dao::Database& db, const dao::Params& lettura) {
    if (lettura.size() != 3) return QString();
    const QString codice = lettura[0].toText(), padre = lettura[2].toText();
    const long tipo = lettura[1].toLong();
    dao::RecordsetPtr rs = db.openRecordset(sqlTabellaControlli(), dao::dbOpenSnapshot);
    // The first row that matches all three values wins. The texts are compared as QString, so
    // letter case counts.
    for (; !rs->eof(); rs->moveNext())
        if (rs->fields(0).value().toText() == codice && rs->fields(1).value().toLong() == tipo &&
            rs->fields(2).value().toText() == padre)
            return rs->fields(3).value().toText();
    return QString();
}

// Does the whole lookup: parent code first, then control code. The display flag affects only the
// messages; without it, a failed lookup shows up just as an empty result.
QString EstraiCodiceControllo(const dao::DatabasePtr& dbZelvo, dao::Recordset& modulo, bool display) {
    const QString titolo = QStringLiteral("EstraiCodiceControllo");
    auto avviso = [&](const QString& testo) {
        if (display) ui::msgBox(testo, ui::vbCritical, titolo);
    };
    // Declared outside the try, so a code already read is still returned if closing the recordset
    // raises.
    QString risultato;
    try {
        dao::Database& db = aperto(dbZelvo);
        // Used here only to choose the message; LetturaCodicePadre reads the same field itself to
        // choose the query.
        const long padre = modulo.value(QStringLiteral("IDPadreModPrat")).toLong();
        QString codicePadre;
        const auto [sqlPadre, parametriPadre] = LetturaCodicePadre(modulo);
        dao::RecordsetPtr rs = db.openRecordset(sqlPadre, parametriPadre, dao::dbOpenSnapshot);
        // A missing parent does not end the lookup: it goes on with an empty parent code, so two
        // messages can follow one another when display is set.
        if (!rs->eof())
            codicePadre = rs->value(QStringLiteral("CodiceModulo")).toText();
        else
            avviso(padre == 0 ? QStringLiteral("Errore: la pratica non ha un modulo base")
                              : QStringLiteral("Errore: l'albero dei moduli della pratica non è corretto"));
        // Closed before rs is assigned again, since the second query reuses the same variable.
        rs->close();

        const auto [sql, parametri] = LetturaCodiceControllo(modulo, codicePadre);
        // Taken from the parameters and not from the module, so the message shows the values
        // actually searched for, such as "0" for a base module.
        const QString codice = parametri[0].toText();
        const long tipo = parametri[1].toLong();
        rs = db.openRecordset(sql, parametri, dao::dbOpenSnapshot);
        if (!rs->eof())
            risultato = rs->value(QStringLiteral("CodiceControllo")).toText();
        else
            avviso(QStringLiteral("Errore: Il codice di controllo per il modulo ") + codice + QStringLiteral(" di tipo ") +
                   QString::number(tipo) + QStringLiteral(" figlio del modulo ") + codicePadre +
                   QStringLiteral(" non esiste!"));
        rs->close();
    } catch (const std::exception& e) {
        avviso(testoErroreComando(e));
    }
    return risultato;
}

QString clsDatabase::LeggiCodiceControllo(const dao::DatabasePtr& dbZelvo, dao::Recordset& rs_carica_moduli,
                                          bool display) {
    return EstraiCodiceControllo(dbZelvo, rs_carica_moduli, display);
}

// Works in two steps: the code of the file's base module, then the Modello of that code in the
// catalogue. Nothing is caught here, so a null database or a failed query raises to the caller,
// unlike in LeggiCodiceControllo.
QString clsDatabase::LeggiModelloBase(const dao::DatabasePtr& dbZelvo, const vb::Variant& IDPratica) {
    dao::Database& db = aperto(dbZelvo);
    auto base = db.openRecordset(Pratica::sqlModuloBase(), dao::Params{IDPratica}, dao::dbOpenSnapshot);
    // Copied into a string before the recordset closes, because the catalogue query below needs it
    // as its parameter.
    const QString codice = base->value(QStringLiteral("CodiceModulo")).toText();
    base->close();
    auto catalogo = db.openRecordset(QStringLiteral("SELECT * FROM CODIFICA_MODULO WHERE identificativo = ?"),
                                          dao::Params{codice}, dao::dbOpenSnapshot);
    return catalogo->value(QStringLiteral("Modello")).toText();
}

}  // namespace newZelvoDll3
