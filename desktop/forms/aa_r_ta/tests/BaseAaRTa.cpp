/*
 * Prepares the database and the dialog answers that the window tests of this family rely on. One
 * temporary copy of the database is opened for the whole run and shared by the tests; before each
 * test its filing tables are emptied and filled again, so no test sees rows left by another. SetUp
 * builds the panel lists of the AA and TA modules, while a test of form R calls preparaR to choose
 * the kind and build that module's list. The modal windows are answered by scripts registered
 * through dialogs.
 */
#include "desktop/forms/aa_r_ta/tests/BaseAaRTa.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/registry/frm_20_imprese.h"
#include "platform/win/Profili.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace provaart {

namespace {

// SetUp empties these tables before it inserts the seed rows. A table added to kDatiPratiche must
// be added here too, or its rows would be inserted again on top of those of the previous test.
const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_R", "MODULO_AA", "MODULO_AA_MAESTRANZE", "MODULO_AA_DATI_INTEGRATIVI",
    "MODULO_TA", "MODULO_TA_CEDENTI_CESSIONARI", "G_ATTI", "RIQUADRI_X_MODULO", "ANAGRAFICA_IMPRESE",
    "ANAGRAFICA_PERSONE_FISICHE", "ARCHIVIO_NOTE"};

// Filing 1 holds form R as module 1 and the AA sheet as module 2; filing 2 holds form TA as module
// 3. The ids are written out because SetUp and preparaR refer to them by number. The first
// registry company is deliberately uneven, with outer spaces, lower case and mixed-case mail,
// while the third is a sole trader without postcode or REA number, so tests meet both full and
// sparse rows.
const char* const kDatiPratiche = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, CCIAA, nrREA)
  VALUES (1, 'PROVAR01', 20, 'ROSSI SRL', 'AC', '01234567897', 'RM', 123456);
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, 'R', True, 1, 1, 'Modulo R');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 2, 2, 0, 0, '7', False, 0, 2, 'Intercalare AA');
INSERT INTO MODULO_R (IDMODULO_R, INIZIOATTIVITA, codiceFiscale, denominazione1, codiceFormaGiuridica, codiceStato,
  codiceProvincia, comune, cap, via, nrCivico, CCIAAdi, numeroREA)
  VALUES (1, True, '01234567897', 'ROSSI SRL', 'AC', 'I', 'RM', 'ROMA', '00184', 'VIA NAZIONALE', '10', 'RM', 123456);
INSERT INTO MODULO_AA (IDModuloAA) VALUES (2);
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, CCIAA, nrREA)
  VALUES (2, 'PROVATA1', 20, 'BIANCHI SPA', 'SP', '11111111115', 'MI', 654321);
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (2, 1, 3, 0, 0, 'T', True, 0, 1, 'Modulo TA');
INSERT INTO MODULO_TA (IDModuloTA) VALUES (3);
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, partitaIVA, Denominazione1, Denominazione2,
  codiceFormaGiuridica, codiceStato, codiceProvincia, comune, cap, frazione, via, nrCivico, presso, prefissoTelefono,
  nrTelefono, nome_email_certificata, dominio_email_certificata, oggetto_Sociale, impresaIndividuale,
  senzaCodiceFiscale, CCIAAdi, numeroREA)
  VALUES (1, '01234567897', '01234567897', ' rossi srl ', 'e figli', 'AC', 'I', 'RM', 'ROMA', '00184', 'centro',
  'via nazionale', '10', 'studio', '06', '1234567', 'Rossi', 'Pec.it', 'COMMERCIO DI BENI', False, False, 'RM', 123456);
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, partitaIVA, Denominazione1, codiceFormaGiuridica, codiceStato,
  codiceProvincia, comune, cap, via, nrCivico, impresaIndividuale, senzaCodiceFiscale, CCIAAdi, numeroREA)
  VALUES (2, '11111111115', '11111111115', 'BIANCHI SPA', 'SP', 'I', 'MI', 'MILANO', '20121', 'VIA DANTE', '3', False,
  False, 'MI', 654321);
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceFormaGiuridica, codiceStato,
  codiceProvincia, comune, via, impresaIndividuale, senzaCodiceFiscale)
  VALUES (3, 'VRDMRA70A01H501Q', 'VERDI MARIO', 'DI', 'I', 'RM', 'ROMA', 'VIA APPIA', True, False);
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome, codiceFiscale, dataNascita, sesso, codiceCittadinanza)
  VALUES (1, 'NERI', 'LUCA', 'NRELCU80A01H501W', '1980-01-01', 'M', 'I');
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, cognome, nome, codiceFiscale, dataNascita, sesso, codiceCittadinanza)
  VALUES (2, 'DE-ROSA', 'ANNA', 'DRSNNA85M41F205X', '1985-08-01', 'F', 'I');
INSERT INTO ARCHIVIO_NOTE (ID, descrizione) VALUES (1, 'TESTO DELLA NOTA')
)";

class AmbienteAaRTa : public ::testing::Environment {
public:
    // Releases the database while the temporary folder still exists; the folder is removed later,
    // when this object is destroyed.
    void TearDown() override { db.reset(); }
    // Opens on the first call and returns the same database afterwards. It works on a copy, so the
    // distributed file is never changed by the tests, and takes the key from the distributed
    // installation settings.
    dao::DatabasePtr apri() {
        if (db) return db;
        copia = cartella.filePath(QStringLiteral("zelvo.mdb"));
        QFile::copy(QStringLiteral(ZELVO_DIST_DIR "/db/zelvo.mdb"), copia);
        const QString chiave = win::getPrivateProfileString(QStringLiteral("Base dati"), QStringLiteral("Password"),
                                                            QString(), QStringLiteral(ZELVO_DIST_DIR "/LIB/installazione.ini"));
        db = dao::openDatabase(copia, QStringLiteral(";pwd=") + chiave);
        return db;
    }
    QTemporaryDir cartella;
    QString copia;
    dao::DatabasePtr db;
};
// Registered during static initialisation, before the tests start. GoogleTest takes ownership of
// the object, so it must not be deleted here; the pointer is kept only so that SetUp can reach the
// database.
AmbienteAaRTa* const ambiente = static_cast<AmbienteAaRTa*>(::testing::AddGlobalTestEnvironment(new AmbienteAaRTa));

}  // namespace

// The order matters: the shared database must be in place before the tables are emptied, the seed
// rows must exist before the panel lists are created for them, and the final update needs those
// lists. Module 1 gets no list here because its kind depends on the test.
void BaseAaRTa::SetUp() {
    FinestraModuloTest::SetUp();
    condividiDatabase(ambiente->apri());
    for (const char* t : kTabelleDellaPratica) baseDati().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratiche));
    GestioneRiquadri::CreaListaRiquadri(1, 2, QStringLiteral("7"), QStringLiteral("N"), false, QStringLiteral("R"),
                                        QStringLiteral("SR"));
    GestioneRiquadri::CreaListaRiquadri(2, 3, QStringLiteral("T"), QStringLiteral("N"), false, QStringLiteral("T"),
                                        QStringLiteral("SP"));
    // Marks as to be compiled each panel that is not forbidden. The NULL case is named because in
    // SQL a NULL does not satisfy a comparison with False.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE (Vietato = False OR Vietato IS NULL)"));
}

// The windows are unloaded before w releases its form, and the base fixture is taken down last.
void BaseAaRTa::TearDown() {
    scaricaFinestre();
    w.reset();
    FinestraModuloTest::TearDown();
}

// Turns module 1 into the start (1), change (2) or cessation (3) window and makes it the current
// module. A test may call it again with another kind, since the old panel list is deleted first.
void BaseAaRTa::preparaR(int tipo) {
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET tipoModulo = ? WHERE IDPratica = 1 AND IDModulo = 1"),
           {vb::Variant(static_cast<long>(tipo))});
    // Exactly one flag becomes true for a kind from 1 to 3: tipo 2 writes False, True, False.
    esegui(QStringLiteral("UPDATE MODULO_R SET INIZIOATTIVITA = ?, MODIFICA = ?, CESSAZIONEATTIVITA = ? WHERE IDMODULO_R = 1"),
           {vb::Variant(tipo == 1), vb::Variant(tipo == 2), vb::Variant(tipo == 3)});
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO WHERE IDPratica = 1 AND IDModulo = 1"));
    // The kind is not among the arguments, so both updates above are made before the list is
    // created.
    GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("R"), QStringLiteral("N"), false, QStringLiteral("R"),
                                        QStringLiteral("SR"));
    // The update in SetUp ran before these panels existed, so it has to be repeated for them.
    // Filtering on IDModulo alone is enough because the seed uses module 1 in filing 1 only.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDModulo = 1 AND "
                          "(Vietato = False OR Vietato IS NULL)"));
    pratica(1, QStringLiteral("PROVAR01"), 1, QStringLiteral("B"));
}

// Lets a test close its window halfway through and then read what was stored or open another one,
// with the database left as it is.
void BaseAaRTa::chiudi() {
    scaricaFinestre();
    w.reset();
}

// To be called before the action that opens the picker, because a modal window would otherwise
// wait for an answer. The row is captured by value, so the script does not depend on this call's
// arguments.
void BaseAaRTa::scegli(int riga) {
    dialogs->driveModal(QStringLiteral("frm_70_SelezionaOccorenza"), [riga](ui::Form& f) {
        auto& p = static_cast<frm_70_SelezionaOccorenza&>(f);
        p.Grid1->setRow(riga);
        p.Grid1->onClick();
        p.CmdConferma->click();
    });
}

void BaseAaRTa::sceltaInAnagrafica(const QString& nome) {
    dialogs->driveModal(QStringLiteral("frm_20_imprese"), [nome](ui::Form& r) {
        auto& anagrafica = static_cast<frm_20_imprese&>(r);
        // An empty name stands for a user who closes the registry without choosing.
        if (nome.isEmpty()) {
            anagrafica.unload();
            return;
        }
        QTreeWidgetItem* scelta = nullptr;
        for (int i = 0; i < anagrafica.lsvElementi->topLevelItemCount(); ++i)
            if (anagrafica.lsvElementi->topLevelItem(i)->text(0).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
                scelta = anagrafica.lsvElementi->topLevelItem(i);
        // Fails the test with the name that was sought, and leaves the script before the null item
        // is used.
        ASSERT_TRUE(scelta) << nome.toStdString();
        // The item's rectangle is in viewport coordinates, so the click must be sent to the
        // viewport and not to the tree itself.
        QTest::mouseClick(anagrafica.lsvElementi->viewport(), Qt::LeftButton, {},
                          anagrafica.lsvElementi->visualItemRect(scelta).center());
        anagrafica.cmdSeleziona->click();
    });
}

// Clicks 6 pixels from the left edge, on the indicator. The centre of a wide tick box can lie
// beyond its caption, where Qt ignores the click.
void spunta(QAbstractButton& c) { QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(6, c.height() / 2)); }

// Flattens the first row for a single comparison: codiceProvincia and comune of the seeded
// MODULO_R row give "RM/ROMA". No row gives an empty string, which compares equal to a row whose
// only column is empty; further rows are ignored.
QString riga(dao::Database& db, const QString& sql) {
    auto rs = db.openRecordset(sql, dao::dbOpenSnapshot);
    if (rs->eof()) return QString();
    QStringList campi;
    for (int i = 0; i < rs->fields().count(); ++i) campi << rs->fields(i).value().toText();
    return campi.join(QLatin1Char('/'));
}

}  // namespace provaart
