/*
 * Makes the library's classes available by identifier to other programs and holds the state they
 * share. Static initialisation registers a factory for each entry of one table; several entries
 * are wrappers that check the argument count, convert the Variants, call the C++ object they hold
 * and copy by-reference results back into the arguments. The shared state gives the database to
 * use, with the desktop program's as fallback, and a depth counter lets only the outermost library
 * call start a data-layer action. The library's folder is found by asking the dynamic loader.
 */
#include "automation/Libreria.h"

#include "automation/model/OggettiVariant.h"
#include "automation/model/Pratica.h"
#include "automation/services/clsAnagraficaPersone.h"
#include "automation/services/clsCodiceZelvo.h"
#include "automation/services/clsDatabase.h"
#include "automation/services/clsFilesFunctions.h"
#include "automation/services/clsMsgBoxExt.h"
#include "automation/services/clsParametriCFGZelvo.h"
#include "automation/services/clsPortaDelegata.h"
#include "core/common/Globali.h"
#include "platform/com/Registro.h"
#include "platform/vb/Errore.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace newZelvoDll3 {

// Built on first use, so it is ready even for code that runs during static initialisation. Callers
// get a reference to the one instance, and what they set is seen by the whole library.
ContestoLibreria& contesto() {
    static ContestoLibreria c;
    return c;
}

// The choice is made anew at each call, so a database set later is used from the next call on.
dao::DatabasePtr databaseLibreria() { return contesto().db ? contesto().db : globali().dbZelvo; }

namespace {
// Depth of the library calls now running. The constructor and destructor of ChiamataDellaLibreria
// move it by one each, so the two must stay paired.
int& chiamateInCorso() {
    static int n = 0;
    return n;
}
}  // namespace

ChiamataDellaLibreria::ChiamataDellaLibreria() {
    // The count is raised before the return, because a nested call's destructor lowers it as well.
    // If one member calls another, the outer sees 0 and goes on, the inner sees 1 and returns; the
    // destructors then bring 2 back to 0.
    if (chiamateInCorso()++ > 0) return;
    // Another program's, which gave the library its database; inside the
    // program's windows the event loop's waits part the actions.
    if (contesto().db) dao::beginAction();
}

ChiamataDellaLibreria::~ChiamataDellaLibreria() { --chiamateInCorso(); }

namespace {

// The classes whose members take plain values, reached by name: each object
// holds the class itself and answers its members with Variant arguments
// (by reference where the class takes them so).
class CodiceZelvoPerNome : public com::DispatchObject {
public:
    // The handlers capture this, so the object must stay where it was built; the factory creates
    // it in place with make_shared. The same holds for the other wrappers here.
    CodiceZelvoPerNome() {
        addMethod(QStringLiteral("CreaCodice"), [this](com::Args& a) {
            // The two numbers are the least and the greatest count of arguments accepted.
            com::checkArgs(a, 0, 0);
            return vb::Variant(c_.CreaCodice());
        });
        addMethod(QStringLiteral("LeggiDaNomeFile"), [this](com::Args& a) {
            com::checkArgs(a, 1, 1);
            return vb::Variant(c_.LeggiDaNomeFile(a[0].toString()));
        });
        addMethod(QStringLiteral("CodiceZelvoValido"), [this](com::Args& a) {
            com::checkArgs(a, 1, 1);
            return vb::Variant(c_.CodiceZelvoValido(a[0].toString()));
        });
    }

private:
    clsCodiceZelvo c_;
};

class FilesFunctionsPerNome : public com::DispatchObject {
public:
    FilesFunctionsPerNome() {
        addMethod(QStringLiteral("FileInfoName"), [this](com::Args& a) {
            com::checkArgs(a, 1, 1);
            return vb::Variant(f_.FileInfoName(a[0].toString()));
        });
        addMethod(QStringLiteral("ControllaNome"), [this](com::Args& a) {
            com::checkArgs(a, 1, 1);
            return vb::Variant(f_.ControllaNome(a[0].toString()));
        });
        addMethod(QStringLiteral("TogliU3TDaNomeFile"), [this](com::Args& a) {
            com::checkArgs(a, 1, 1);
            // The function changes its argument, so it works on a local text that is then put back
            // into a[0], where the caller finds the new name. The empty Variant stands for no
            // result.
            QString nome = a[0].toString();
            f_.TogliU3TDaNomeFile(nome);
            a[0] = vb::Variant(nome);
            return vb::Variant();
        });
        addMethod(QStringLiteral("LeggiINI"), [this](com::Args& a) {
            com::checkArgs(a, 4, 4);
            // The four texts are local copies that LeggiINI may change. They are written back
            // after the call, so the caller's arguments all end up as text, whatever type they
            // came in as.
            QString testi[4];
            for (size_t i = 0; i < 4; ++i) testi[i] = a[i].toString();
            const QString valore = f_.LeggiINI(testi[0], testi[1], testi[2], testi[3]);
            for (size_t i = 0; i < 4; ++i) a[i] = vb::Variant(testi[i]);
            return vb::Variant(valore);
        });
    }

private:
    clsFilesFunctions f_;
};

// Its one member takes exactly a text, an Integer and a text, and answers with an Integer Variant.
class MsgBoxExtPerNome : public com::DispatchObject {
public:
    MsgBoxExtPerNome() {
        addMethod(QStringLiteral("MsgBoxExt"), [this](com::Args& a) {
            com::checkArgs(a, 3, 3);
            return vb::Variant::integer(m_.MsgBoxExt(a[0].toString(), a[1].toInteger(), a[2].toString()));
        });
    }

private:
    clsMsgBoxExt m_;
};

class PortaDelegataPerNome : public com::DispatchObject {
public:
    PortaDelegataPerNome() {
        addMethod(QStringLiteral("RichiediServizio"), [this](com::Args& a) {
            com::checkArgs(a, 2, 2);
            return vb::Variant(p_.RichiediServizio(a[0].toString(), a[1].toString()));
        });
        // Has a getter only, unlike the text properties below, which can also be set.
        addProperty(QStringLiteral("ListaServizi"), [this](const com::Args&) { return vb::Variant(p_.ListaServizi()); });
        // Ties each property name to the member of clsPortaDelegata it reads and writes. A further
        // text property needs just one more row.
        const struct {
            const char* nome;
            QString clsPortaDelegata::*valore;
        } testi[] = {
            {"Indirizzo", &clsPortaDelegata::Indirizzo},         {"ProxyPassword", &clsPortaDelegata::ProxyPassword},
            {"ProxyUser", &clsPortaDelegata::ProxyUser},         {"ProxyPort", &clsPortaDelegata::ProxyPort},
            {"ProxyName", &clsPortaDelegata::ProxyName},         {"Password", &clsPortaDelegata::Password},
            {"User", &clsPortaDelegata::User},
        };
        for (const auto& t : testi) {
            // Copied out of the table because the handlers outlive it: the array is gone when the
            // constructor ends, while m is captured by value.
            auto m = t.valore;
            addProperty(
                QString::fromLatin1(t.nome), [this, m](const com::Args&) { return vb::Variant(p_.*m); },
                [this, m](const vb::Variant& v, const com::Args&) { p_.*m = v.toString(); });
        }
    }

private:
    clsPortaDelegata p_;
};

// The registry window for other programs: DB and pathExeChiamante set the
// library's values, idPersona is the last Show's person; Show takes its
// optional name and person (by reference) as a plug-in passes them.
class AnagraficaPersonePerNome : public com::DispatchObject {
public:
    AnagraficaPersonePerNome() {
        // A null getter makes the property write-only; pathExeChiamante below is the same.
        addProperty(QStringLiteral("DB"), nullptr,
                    [this](const vb::Variant& v, const com::Args&) { p_.setDB(v.as<dao::Database>()); });
        addProperty(QStringLiteral("pathExeChiamante"), nullptr,
                    [this](const vb::Variant& v, const com::Args&) { p_.setPathExeChiamante(v.toString()); });
        // Narrowed to 32 bits, the size of a Visual Basic Long, since a C++ long may be wider.
        addProperty(QStringLiteral("idPersona"), [this](const com::Args&) { return vb::Variant(static_cast<int32_t>(p_.idPersona())); });
        addMethod(QStringLiteral("Show"), [this](com::Args& a) {
            com::checkArgs(a, 3, 5);
            const vb::Variant& nome = com::arg(a, 3);
            const vb::Variant& persona = com::arg(a, 4);
            // Show receives the address of id and may replace it. With no person passed it starts
            // from 0.
            long id = persona.isEmpty() ? 0 : persona.toLong();
            p_.Show(a[0].toString(), a[1].as<dao::Database>(), a[2].toLong(),
                    nome.isEmpty() ? QString() : nome.toString(), &id);
            // Written back only if the caller passed a fifth argument; with three or four there is
            // no a[4] to assign.
            if (a.size() > 4) a[4] = vb::Variant(static_cast<int32_t>(id));
            return vb::Variant();
        });
    }

private:
    clsAnagraficaPersone p_;
};

// The occurrence picker for other programs: the column titles and the hidden
// columns come as arrays (by reference), the recordset stands on the choice.
class SelezioneOccorrenzePerNome : public com::DispatchObject {
public:
    SelezioneOccorrenzePerNome() {
        addMethod(QStringLiteral("Show"), [this](com::Args& a) {
            com::checkArgs(a, 5, 5);
            const std::shared_ptr<dao::Recordset> rs = a[0].as<dao::Recordset>();
            // Show takes the recordset by reference, so an argument that is not one must be
            // refused before it is dereferenced.
            if (!rs) throw vb::Errore(vb::err::TipoNonCorrispondente);
            QStringList intestazione = testiDa(a[1]);
            QList<long> nascoste;
            // Column numbers arrive as texts and are converted for Show. Afterwards both lists are
            // rebuilt as arrays of texts, so changes made by Show reach the caller.
            for (const QString& c : testiDa(a[2])) nascoste << vb::Variant(c).toLong();
            s_.Show(*rs, intestazione, nascoste, a[3].toString(), a[4].toString());
            a[1] = variantTesti(intestazione);
            QStringList colonne;
            for (long c : nascoste) colonne << QString::number(c);
            a[2] = variantTesti(colonne);
            return vb::Variant();
        });
    }

private:
    clsSelezioneOccorrenze s_;
};

// The classes reachable by identifier, registered when the library loads.
struct Registrazione {
    // The first three classes are registered directly, the rest through their wrappers above. A
    // factory makes a new object at each call, so two creations never share a wrapper's state.
    Registrazione() {
        const struct {
            const char* classe;
            com::Factory crea;
        } classi[] = {
            {"clsParametriCFGZelvo", [] { return std::make_shared<clsParametriCFGZelvo>(); }},
            {"Pratica", [] { return std::make_shared<Pratica>(); }},
            {"clsDatabase", [] { return std::make_shared<clsDatabase>(); }},
            {"clsCodiceZelvo", [] { return std::make_shared<CodiceZelvoPerNome>(); }},
            {"clsFilesFunctions", [] { return std::make_shared<FilesFunctionsPerNome>(); }},
            {"clsMsgBoxExt", [] { return std::make_shared<MsgBoxExtPerNome>(); }},
            {"clsPortaDelegata", [] { return std::make_shared<PortaDelegataPerNome>(); }},
            {"clsAnagraficaPersone", [] { return std::make_shared<AnagraficaPersonePerNome>(); }},
            {"clsSelezioneOccorrenze", [] { return std::make_shared<SelezioneOccorrenzePerNome>(); }},
        };
        for (const auto& c : classi)
            com::registerClass(QStringLiteral("NewZelvoDll3.") + QString::fromLatin1(c.classe), c.crea);
    }
};
// Exists for its constructor alone: without this object nothing in the table would be registered.
const Registrazione registrazione;

}  // namespace

QString cartellaLibreria() {
    Dl_info info{};
    // The function passes its own address, which lies inside the file that holds this code; for
    // /opt/a/lib/b.so the result is /opt/a/lib. If the loader does not know the address or gives
    // no name, the result is empty, and callers have to allow for that.
    if (dladdr(reinterpret_cast<void*>(&cartellaLibreria), &info) == 0 || !info.dli_fname) return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

}  // namespace newZelvoDll3
