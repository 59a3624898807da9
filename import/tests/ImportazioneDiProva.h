#pragma once
// Fixture of the import tests: a scratch program folder with the filing
// schema, a database like the shipped one whose coordinate map, rule tables
// and test columns are the small set below, scripted message boxes, and a
// writer of filing XML data files.

#include "import/Pratica.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ScratchProgramFolder.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace provaimport {

struct Campo {
    int codz;
    QString valore;
};
struct Riquadro {
    QString cody;
    QList<Campo> campi;
};
struct Modello {
    QString codx;
    QList<Riquadro> riquadri;
};

// The tail record and the legal form of a data file.
struct Coda {
    QString cf = QStringLiteral("01234567890");
    QString tipoSoftware = QStringLiteral("ZELVO+069509");
    QString versione = QStringLiteral("650");
    QString nrea;
    QString modelloBase;  // the first form's code when empty
    QString denominazione = QStringLiteral("ALFA SRL");
    QString sequenzaModelli;  // the forms' codes when left null
    bool sequenzaDichiarata = false;
    std::optional<QString> natgiu;
};

// The test columns, the coordinate map and the rule rows of the cases, in
// place of the shipped rows of those tables.
void preparaContenutoDiProva(dao::Database& d);

// A base S1 form with its registration panel (chamber "RM").
Modello modelloS1(QList<Riquadro> riquadri = {});

// The text of a data file, as the output writes it (no whitespace between
// elements, ISO-8859-1 declared).
QString xmlPratica(const QList<Modello>& modelli, const Coda& coda = Coda());

// Hostile versions of a sound data file (its XML declaration first, a field
// CODZ_CAMPO within), made to ask a reading for far more time or memory than
// their size: the words their refusal holds when the import checks them
// against its schema, and when no schema is set.
struct FileOstile {
    std::string nome;
    std::function<QByteArray(const QByteArray& sano)> testo;
    QString motivo;
    QString motivoSenzaSchema;
};
std::vector<FileOstile> fileOstili();

class ImportazioneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a data file into the folder "dati" of the fixture and gives its path.
    QString scriviFile(const QString& nome, const QString& testo) const;
    QString cartellaDati() const;
    // A new import object with the schema set; prepara sets what a caller sets.
    std::unique_ptr<Ventrapo3::Pratica> nuovaPratica() const;
    // Imports the file with a new object kept in `pratica`.
    long importa(const QString& percorso, const std::function<void(Ventrapo3::Pratica&)>& prepara = {},
                 const QString& software = QString());
    long conta(const QString& sql, const dao::Params& params = {});
    QString valore(const QString& sql, const dao::Params& params = {});
    // Rows of the tables an import writes.
    long righeScritte();

    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    std::unique_ptr<support::FreshDatabase> base;
    std::shared_ptr<ui::ScriptedMessageBoxService> boxes;
    std::unique_ptr<Ventrapo3::Pratica> pratica;
};

}  // namespace provaimport
