#pragma once
// A program folder for the frame's tests: the shipped profiles and request
// schema, the main database (keyed with the installation's password) built
// from the shipped schema plus the tables the test needs, the upgrade
// database, the tools of LIB, fresh program-wide values, the executable's
// name of this edition and an end-of-program hook that only records.

#include "core/common/Globali.h"
#include "platform/com/Oggetto.h"
#include "platform/dao/Dao.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace prova {

// Rows the tests add to the shipped content: a catalogue entry of the
// pre-validation component's models and two legal forms.
QString schemaCollegato();

// Builds a keyed database file from SQL statements (";" separated).
void costruisciDatabase(const QString& percorso, const QString& sql, const QString& password);

// A component class made of lambdas, registered under an identifier for the
// fixture's lifetime.
class Componente : public com::DispatchObject {
public:
    using com::DispatchObject::addMethod;
    using com::DispatchObject::addProperty;
};

class ProgrammaDiProva {
public:
    // conStrumenti: LIB holds the renderer and the two converters.
    explicit ProgrammaDiProva(bool conStrumenti = true);
    ~ProgrammaDiProva();

    QString cartella() const { return folder.path(); }
    QString percorso(const QString& relativo) const { return folder.path(relativo); }
    QString password() const;

    // db\zelvo.mdb from the shipped schema, schemaCollegato() and extra; on
    // a server run on the test server, or on the one whose server.ini is
    // server (a server of the test's own).
    void creaDatabase(const QString& extra = QString(), const QString& server = QString());
    // What the start-up has done by the time the main window loads: the
    // database made with extra, the base profile loaded, the address library
    // present and the main database open. False when it could not be opened.
    bool preparaFinestraPrincipale(const QString& extra = QString());
    // dbAggiorna61.mdb from the shipped upgrade scripts and extra.
    void creaAggiornamento(const QString& extra = QString());
    // Opens a database of the folder with the installation's password.
    dao::DatabasePtr apri(const QString& relativo = QStringLiteral("db/zelvo.mdb"));
    // db\zelvo.mdb open (the fixture's own handle, opened again when closed).
    dao::DatabasePtr aperto();
    // Closes that handle (before the file is replaced).
    void chiudi();
    // Runs statements on db\zelvo.mdb.
    void esegui(const QString& sql, const dao::Params& valori = {});
    // One value read from db\zelvo.mdb ("" for Null or no row).
    QString valore(const QString& sql, const dao::Params& valori = {});

    // A key of a profile of LIB ("zelvonew.ini" by default).
    QString chiave(const QString& sezione, const QString& nome, const QString& profilo = QStringLiteral("zelvonew.ini")) const;
    void scriviChiave(const QString& sezione, const QString& nome, const QString& valore,
                      const QString& profilo = QStringLiteral("zelvonew.ini")) const;
    // Fills the operator data of the base profile so that it is complete.
    void completaProfilo() const;

    // Registers a component class for the fixture's lifetime.
    void registra(const QString& progId, std::function<std::shared_ptr<Componente>()> crea);

    // Adds a filing with its base form; campi are extra PRATICHE columns.
    void aggiungiPratica(long id, const QString& codiceModulo, const QMap<QString, vb::Variant>& campi = {});

private:
    // The folder's databases are throw-away ones (first member: it outlives them).
    support::ScratchDatabases scratch_;

public:
    // Stand-ins for the automation library's filing class and database
    // wrapper ("NewZelvoDll3.Pratica", "NewZelvoDll3.clsDatabase"), reading the
    // filing's base form, legal form and state from dbZelvo. Each Init is
    // recorded in praticheInizializzate.
    void registraClassiAutomazione();
    QList<long> praticheInizializzate;

    int fineProgramma = 0;  // how many times the program asked to end

    testsupport::ScratchProgramFolder folder;

private:
    GlobaliDiProva globali_;
    dao::DatabasePtr db_;
    QStringList registrati_;
};

// Error number of a call (0 when it raises nothing).
long errore(const std::function<void()>& f);

}  // namespace prova
