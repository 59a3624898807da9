// The fixture of the framework's tests (BaseModulo), apart from the sample
// window so that a test of another part can use the window alone.
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/tests/ModuloDiProva.h"
#include "tests/support/FreshDatabase.h"

namespace prova {

namespace {

// Form '9' has four panels, the Ctr_Detail rows with Coord_X 1 to 4, on the tabs SSTab1-0 to
// SSTab1-3. Ctr_Riquadri ties controls to panels 1, 2 and 4; panel 3 has none. The filing, its
// form entry and the row of MODULO_PROVA all have the number 1, and both rows of FIGLIO_PROVA
// point to that row, so a changed number must be changed in all of these and in the calls of SetUp
// and creaStati.
const char* const kDatiProva = R"(
CREATE TABLE MODULO_PROVA (IDMODULO_PROVA LONG NOT NULL PRIMARY KEY, Denominazione TEXT(50), Note MEMO,
  codiceProvincia TEXT(2), Comune TEXT(40), DataAtto DATETIME, Attivo BIT, codiceStato TEXT(3));
CREATE TABLE FIGLIO_PROVA (IDFiglio LONG NOT NULL PRIMARY KEY, IDMODULO_PROVA LONG, Descrizione TEXT(40), Numero LONG);
INSERT INTO CODIFICA_MODULO (Identificativo, Modello, Descrizione, NomeTabella, NomeCampoChiave, ordinamento, moduloBase, nomeForm)
  VALUES ('9', 'PROVA', 'Modulo di prova', 'MODULO_PROVA', 'IDMODULO_PROVA', 99, True, 'frm_99_ModuloProva');
INSERT INTO Ctr_Master VALUES ('0', 0, '9', '9');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo, Descrizione_Campo)
  VALUES ('9', '9', 1, 0, 'O', 10, '1 / DATI DELL''IMPRESA', 'SSTab1-0');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo, Descrizione_Campo)
  VALUES ('9', '9', 2, 0, NULL, 20, '2 / SEDE', 'SSTab1-1');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo, Descrizione_Campo)
  VALUES ('9', '9', 3, 0, NULL, 30, '3 / ATTI', 'SSTab1-2');
INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, orderKey, nomeCampo, Descrizione_Campo)
  VALUES ('9', '9', 4, 0, 'V', 40, '4 / ALTRO', 'SSTab1-3');
INSERT INTO Ctr_Riquadri VALUES ('9', 1, 0, 'txt(0)');
INSERT INTO Ctr_Riquadri VALUES ('9', 1, 0, 'txt(1)');
INSERT INTO Ctr_Riquadri VALUES ('9', 2, 0, 'txtPrv(0)');
INSERT INTO Ctr_Riquadri VALUES ('9', 2, 0, 'CmbPrv(0)');
INSERT INTO Ctr_Riquadri VALUES ('9', 2, 0, 'txt(2)');
INSERT INTO Ctr_Riquadri VALUES ('9', 2, 0, 'Dtp(0)');
INSERT INTO Ctr_Riquadri VALUES ('9', 2, 0, 'chk(0)');
INSERT INTO Ctr_Riquadri VALUES ('9', 4, 0, 'txt(5)');
INSERT INTO ctr (modello, tipoAllegato, modelloBase, Tabs, Controls) VALUES ('0', 0, '9', '|SSTab1-0|', '|lbl(0)|');
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica) VALUES (1, 'PROVA001', 20, 'ROSSI SRL', 'SR');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, '9', True, 0, 1, 'Modulo di prova');
INSERT INTO MODULO_PROVA (IDMODULO_PROVA, Denominazione, codiceProvincia, Comune, DataAtto, Attivo, codiceStato)
  VALUES (1, 'ROSSI SRL', 'RM', 'ROMA', '2024-03-15', True, 'I');
INSERT INTO FIGLIO_PROVA VALUES (1, 1, 'PRIMA', 1);
INSERT INTO FIGLIO_PROVA VALUES (2, 1, 'SECONDA', 2)
)";

const QString kChiave = QStringLiteral(";pwd=chiave-di-prova");

// The installed schema with the sample form, built once per run.
const QString& modello() {
    // The order of the two statics matters: the lambda works on base, which must exist first. Both
    // are built at the first call and reused by later ones. base is closed before its path is
    // handed out, so the copies are taken from a database with no work in progress.
    static support::FreshDatabase base(support::FreshDatabase::installedSchema());
    static const QString percorso = [] {
        // The notes archive is another part's table: made here when the schema lacks it.
        if (base.db().tableDefs().count() > 0) {
            // The name is looked up without regard to case, since a second CREATE TABLE for the
            // same table would fail. A schema without any table skips this step altogether.
            bool note = false;
            for (int i = 0; i < base.db().tableDefs().count(); ++i)
                if (base.db().tableDefs()[i]->name().compare(QStringLiteral("ARCHIVIO_NOTE"), Qt::CaseInsensitive) == 0)
                    note = true;
            if (!note)
                base.run(QStringLiteral("CREATE TABLE ARCHIVIO_NOTE (ID LONG NOT NULL PRIMARY KEY, DescNota TEXT(30), "
                                        "descrizione MEMO)"));
        }
        base.run(QString::fromUtf8(kDatiProva));
        base.close();
        return base.path();
    }();
    return percorso;
}

}  // namespace

void BaseModulo::SetUp() {
    FinestraModuloTest::SetUp();
    // Each test gets its own copy of the sample database, so what one test writes does not reach
    // the next. db is taken from globali() after this step, so that it refers to the copy and not
    // to what was open before.
    copiaDatabase(modello(), kChiave);
    db = globali().dbZelvo;
    pratica(1, QStringLiteral("PROVA001"), 1);
}

void BaseModulo::TearDown() {
    // The fixture gives up its own hold on the database before the parent class cleans up;
    // otherwise db would still refer to it during that step.
    db.reset();
    FinestraModuloTest::TearDown();
}

void BaseModulo::creaStati() {
    // The list must exist before single panels can be ticked. SetUp does not call this function,
    // so a test that needs panel states calls it itself. The two panels ticked below are those
    // whose AzioneControllo is NULL in the sample data; panel 1 has 'O' and panel 4 has 'V', and
    // both keep the state the list gave them.
    GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("9"), QStringLiteral("N"), false, QStringLiteral("9"), QString());
    // The user ticks panels 2 and 3 in the workbench's panel list.
    for (long riquadro : {2L, 3L})
        GestioneRiquadri::ImpostaStatoRiquadro(1, 1, riquadro, QStringLiteral("9"), QStringLiteral("DaCompilare"), true);
}

}  // namespace prova
