#pragma once
// Fixture of the cover-sheet tests: one copy of the installed database for the
// whole run (the program folder's database when it is newer than every
// schema script, else one built from the scripts), whose filing rows are
// emptied before each test; a fresh program-wide state on it with a complete
// operator profile (depositor STUDIO ROSSI of Roma, chamber RM, stamp-duty
// mode "C"); a scratch program folder with the shipped cover-sheet templates;
// drive C a scratch folder for the output; scripted boxes and dialogs; a
// fatal error raises Tesko::FineProgramma instead of ending the run.

#include "core/common/Globali.h"
#include "core/data/Tesko.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QTemporaryDir>

#include <memory>

namespace provadistinta {

// A filing's header row.
struct RigaPratica {
    long id = 1;
    QString codice = QStringLiteral("ABCD1234");
    QString cciaa = QStringLiteral("RM");
    vb::Variant nrREA = vb::Variant(123456);
    QString formaGiuridica = QStringLiteral("SR");
    QString partitaIva = QStringLiteral("01234567890");
    QString impresa = QStringLiteral("ALFA SRL");
    QString sottoscritto = QStringLiteral("BIANCHI LUCA");
    QString qualita = QStringLiteral("AMMINISTRATORE");
    vb::Variant firmaDigitale = vb::Variant(true);
    QString riferimentoPV, riferimentoAA, riferimentoAnno, riferimentoNum;
};

class BaseDistinta : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    dao::Database& db();
    void esegui(const QString& sql, const dao::Params& parametri = {});
    vb::Variant valore(const QString& sql, const dao::Params& parametri = {});
    long conta(const QString& sql, const dao::Params& parametri = {});

    // The filing's row; the program-wide current filing becomes it.
    void pratica(const RigaPratica& riga = RigaPratica());
    // A form of the filing: its tree row (position n) and its row in the
    // form's own table (key idModulo; further columns as name/value pairs).
    void modulo(long idPratica, int n, const QString& codice, long idModulo, bool base, int tipo = 0,
                const QList<QPair<QString, vb::Variant>>& colonne = {});
    // The filing's summary of documents (form "O", key idModulo) with its data
    // file and cover-sheet rows.
    void riepilogo(long idPratica, int n, long idModulo);

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
    QTemporaryDir disco;
    QString discoPrima;
    Tesko::ServiziProgramma serviziPrima;
};

}  // namespace provadistinta
