// Filings of S5, one per kind (start, change, cessation) as base form and a
// start under an S1 registration, every panel of the kind filled in the
// database, with the panel states the workbench gives a new form: they pass
// the validation engine against the shipped rule sets, every filled panel is
// listed for the filing data file, the data file holds every filled field
// and goes through the converters and the panel view. Wrong data fail their
// rules, and the cross-form checks of the INPS employers' scheme ask what
// they ask of an S5.
#include "tests/support/PraticaS1Completa.h"
#include "PraticaDiProva.h"

#include "automation/model/Vincoli.h"
#include "desktop/framework/RegoleRiquadri.h"

#include <gtest/gtest.h>

#include <QMultiMap>
#include <QRegularExpression>
#include <QSet>

namespace provas5 {

using namespace provacampi;

// The S5 row of each kind and its child rows.
const char* const kInizio =
    "INSERT INTO MODULO_S5 (IDMODULO_S5, INIZIO, CCIAAdi, numeroREA, sedeCompetenzaINPS, matricolaINPS, "
    "dataInizioAttivita, insegnaSede, dtInizioattSede, attivitaEsercitateSede, descattsec, numeroAddettiDipendenti, "
    "numeroAddettIndipendenti, dataInizioConDipendenti, nfamiliaricoadiutori, nsociInps, lavorazioneInSerie, "
    "cuafduesociart, cuafdatadelibera, cuafdatadomanda, codiceFasciaClassificazione, dataDenunciaFasciaClassificazione, "
    "codice_fascia_classificazioneFacchinaggio, data_denunciaFacchinaggio, dataDenunciaAutorita, codiceEnteAutoritaD, "
    "dataComunicazioneAutorita, codiceEnteAutoritaC, attivitaAgricola, dataDichiarazioneImprenditoreAgricolo, "
    "iscrizioneSezImprAgricoli, data_AC, superficieVendita, codiceSettoreMerceologico, numLavoratoriTempoIndeterminato, "
    "numGiornateLavorative, datadichiarazioneImpSoc, IscrImpresaSociale, nlavoratsvantaggiati, nlavoratdisabili, "
    "attcoincidesede, attivitaPrevalente) VALUES (1, True, 'RM', 123456, '7001', '1234567890', '2024-04-01', "
    "'SPORT E BICI', '2024-04-01', 'COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI', 'RIPARAZIONE DI BICICLETTE', '12', "
    "'2', '2024-04-01', '1', '2', 'X', True, '2024-03-01', '2024-03-05', 'B', '2024-03-10', 'A', '2024-03-11', "
    "'2024-03-20', 'CO', '2024-03-21', 'AS', 'COLTIVAZIONE DI ORTAGGI', '2024-03-22', True, '2024-04-01', '150', 'N', "
    "'3', '120', '2024-03-25', 'X', '2', '1', 'S', 'COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI')";
// Columns and values pair up by position, so a new column needs its value at the same place in the
// list. insegnaEliminata is False, which the field test counts as no data. insegnaAssunta is True
// and goes with the text in insegnaSede, the pair ErroriS5 breaks by clearing the text.
const char* const kModifica =
    "INSERT INTO MODULO_S5 (IDMODULO_S5, MODIFICA, CCIAAdi, numeroREA, sedeCompetenzaINPS, matricolaINPS, "
    "dataVariazioneInsegna, insegnaEliminata, insegnaAssunta, insegnaSede, dataVariazioneInizioAttivita, "
    "iniziataAttivita, attivitaEsercitateSede, dataSospensioneAttivita, sospesaParteAttivita, "
    "descrizioneAttivitaSospesa, dataRipresaAttivita, ripresaParteAttivita, descrizioneAttivitaRipresa, "
    "dataCessazioneParziale, cessataParteAttivita, descrizioneAttivitaCessata, descrizioneAttivitaRisultante, "
    "descAttRisulSecondaria, dataVariazioneIscrizioneAlbi, dataVariazioneFasciaClassificazione, "
    "codiceFasciaClassificazione, dataDenunciaFasciaClassificazione, DAL_denunciaFacchinaggioMODIFICA, "
    "codice_fascia_classificazioneFacchinaggioMODIFICA, data_denunciaFacchinaggioMODIFICA, dataVariazioneLicenze, "
    "dataDenunciaAutorita, codiceEnteAutoritaD, dataComunicazioneAutorita, codiceEnteAutoritaC, data_AC, "
    "superficieVendita, codiceSettoreMerceologico, dtDataAddetti, nAddettiDipendenti, nAddettiIndipendenti, "
    "nsociInps, lavorazioneInSerie, cuafoltreduesoci, cuafdatadelibera, cuafdatadomanda, dataInizioConDipendenti, "
    "dataSospConDipendenti, dataRiattConDipendenti, dataCessConDipendenti, dataVariazioneAttivitaAgricola, "
    "attivitaAgricola, iscrizioneSezImprAgricoli, dataDichiarazioneImprenditoreAgricolo, "
    "dataVariazioneAttivitaPrevalenteImpresa, attivitaPrevalente, dataVariazioneLavoratoriTempoIndeterminato, "
    "numLavoratoriTempoIndeterminato, dataVariazioneGiorniLavorativi, numGiornateLavorative, "
    "dataVariazioneFamiliariPartecipi, datadichiarazioneImpSoc, CancImpresaSociale, MotivoCancImpSoc, "
    "nlavoratsvantaggiati, nlavoratdisabili, dataCessazione, altroMotivo, codiceCessazione) VALUES (1, True, 'RM', "
    "123456, '7001', '1234567890', '2024-05-02', False, True, 'NUOVO SPORT', '2024-05-02', True, "
    "'NOLEGGIO DI BICICLETTE', '2024-05-03', True, 'RIPARAZIONE DI BICICLETTE', '2024-05-04', True, "
    "'RIPARAZIONE DI BICICLETTE', '2024-05-05', True, 'VENDITA DI ABBIGLIAMENTO', "
    "'COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI', 'NOLEGGIO DI BICICLETTE', '2024-05-06', '2024-05-07', 'C', "
    "'2024-05-08', '2024-05-09', 'B', '2024-05-10', '2024-05-11', '2024-05-12', 'CO', '2024-05-13', 'AS', '2024-05-14', "
    "'200', 'AN', '2024-05-15', '15', '3', '4', 'X', True, '2024-05-16', '2024-05-17', '2024-05-18', '2024-05-19', "
    "'2024-05-20', '2024-05-21', '2024-05-22', 'COLTIVAZIONE DI FRUTTA', True, '2024-05-23', '2024-05-24', "
    "'COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI', '2024-05-25', '5', '2024-05-26', '90', '2024-05-27', "
    "'2024-05-28', 'X', 'PERDITA DEI REQUISITI', '1', '1', '2024-05-29', True, 'PR')";
// The doubled apostrophe in ATTIVITA'' is SQL escaping and stores a single one.
// descAttRisulSecondaria holds the text the panel view of this kind is searched for.
const char* const kCessazione =
    "INSERT INTO MODULO_S5 (IDMODULO_S5, CESSAZIONE, CCIAAdi, numeroREA, sedeCompetenzaINPS, matricolaINPS, "
    "dataCessazioneTotale, cessataTuttaAttivita, descrizioneAttivitaRisultante, descAttRisulSecondaria, "
    "dataCessazione, cessazioneOgniAttivita, codiceCessazione) VALUES (1, True, 'RM', 123456, '7001', '1234567890', "
    "'2024-06-30', True, 'NESSUNA ATTIVITA'' NELLA SEDE', 'DEPOSITO DI MERCI', '2024-06-30', True, 'CA')";
// Rows hang on the S5 row through IDMODULO_S5 = 1. Tables with two rows test repeated fields: the
// second roll has no lettera or altreinfo, so codiceEnte is expected twice in the data file and
// lettera once. ErroriS5 updates roll 901 by its number.
const char* const kFigliInizio[] = {
    "INSERT INTO G_ALBI_RUOLI (IDAlboRuolo, IDMODULO_S5, codiceEnte, codiceDenominazioneAlbo, data, numero, "
    "codiceProvincia, lettera, altreinfo) VALUES (901, 1, 'AC', 'AM', '2020-01-15', '1234', 'RM', 'IMM', "
    "'AGENTE IMMOBILIARE')",
    "INSERT INTO G_ALBI_RUOLI (IDAlboRuolo, IDMODULO_S5, codiceEnte, codiceDenominazioneAlbo, data, numero, "
    "codiceProvincia) VALUES (902, 1, 'PR', 'AU', '2021-02-16', '5678', 'MI')",
    "INSERT INTO G_LICENZE_AUTORIZZAZIONI (IDLicenza, IDMODULO_S5, codiceEnte, codiceDenominazioneLicenza, data, "
    "numero) VALUES (901, 1, 'CO', '001', '2024-03-15', '55')",
    "INSERT INTO G_FAMILIARI_PARTECIPI_ATTIVITA (idFamiliariPartecipi, IDMODULO_S5, cognome, nome, codiceFiscale, "
    "coltivatoreDiretto) VALUES (901, 1, 'ROSSI', 'MARIO', 'RSSMRA80A01H501U', 'N')",
    "INSERT INTO G_BENI_SERVIZI (IDBeneServizio, IDMODULO_S5, CodiceBene) VALUES (901, 1, 'A')",
    "INSERT INTO G_BENI_SERVIZI (IDBeneServizio, IDMODULO_S5, CodiceBene) VALUES (902, 1, 'D')",
    "INSERT INTO G_ATTIVITA_ICNPO (IDAttivita, IDMODULO_S5, CodiceICNPO) VALUES (901, 1, '04100')",
    "INSERT INTO G_OPERE (IDOpera, IDMODULO_S5, CodOpera) VALUES (901, 1, 'OG1')",
    "INSERT INTO G_OPERE (IDOpera, IDMODULO_S5, CodOpera) VALUES (902, 1, 'OS12-A')",
};

// One filing to build. nome becomes the suffix of the test name, so it must be unique within its
// suite and hold only letters, digits and underscores.
struct Caso {
    const char* nome;
    // 1 start, 2 change, 3 cessation. It picks the S5 row to insert and, less one, the rule set.
    int tipo;
    bool allegato;  // under an S1 registration, not the base form
    // An empty text is found in any non-empty view, so a case of the ValidazioneS5 suite needs a
    // real one. The derived suites leave it empty because their tests do not read it.
    const char* panelView;  // a text the panel view shows
};

// Builds the filing in SetUp, so a test body starts from complete data and only has to alter what
// it is about. ErroriS5 and EntiS5 derive from it to get the same filing with their own list of
// cases.
class ValidazioneS5 : public ValidazioneDiProva, public ::testing::WithParamInterface<Caso> {
protected:
    // The same word is written out in the document rows of compila and in the file name the panel
    // view test opens, so they change together.
    ValidazioneS5() : ValidazioneDiProva(QStringLiteral("PROVAS5")) {}
    void SetUp() override {
        ValidazioneDiProva::SetUp();
        compila(GetParam());
    }

    // Base form S5 (row 1) with the summary of documents (row 2), or an S1
    // registration with its RP and INT P and the S5 beside them (row 4).
    void compila(const Caso& c) {
        const QString cf = codiceNumerico(QStringLiteral("0123456789"));
        // A fatal assertion here leaves only compila, but GoogleTest does not run the test body
        // after a fatal failure in SetUp, so no test goes on with a half-written filing.
        ASSERT_FALSE(cf.isEmpty());
        // The S1 filing already takes rows 1 to 3 of MODULI_X_PRATICHE, hence row and order 4 for
        // the S5. The base form filing writes its own PRATICHE row and starts from row 1.
        if (c.allegato) {
            support::scriviPraticaS1Completa([this](const QString& sql, const dao::Params& p) { esegui(sql, p); },
                                             codice, QStringLiteral("SR"), QStringLiteral("ROSSI SRL"), cf,
                                             codiceNumerico(QStringLiteral("0987654321")));
            // tipoModulo is fixed at 1 here, while the rule set and the S5 row still follow
            // c.tipo, so a case with allegato set must be of kind 1.
            esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                                  "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                                  "(1, 4, 1, 0, 0, 'C', False, 1, 4)"));
        } else {
            esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                                  "PartitaIVA_CF, CCIAA) VALUES (1, ?, 20, 'ROSSI SRL', 'SR', ?, 'RM')"),
                   {codice, cf});
            // The letter C marks the S5 and moduloBase True makes it the base form. The kind goes
            // in as a bound parameter, so this one statement serves the three kinds.
            esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                                  "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                                  "(1, 1, 1, 0, 0, 'C', True, ?, 1)"),
                   {vb::Variant(long(c.tipo))});
            esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                                  "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES "
                                  "(1, 2, 1, 0, 0, 'O', False, 0, 2)"));
            // Both rows belong to the same summary (IDMODULO_RP 1) and differ by IDInterno. The
            // values are joined to the SQL as text, which suits fixed literals only.
            for (const char* d : {"(1, 1, 'U3T', 'FILE DATI ZELVO', 'PROVAS5.U3T', 1, 1, '2024-03-21', '', False)",
                                  "(1, 2, 'DIS', 'DISTINTA ZELVO', 'PROVAS5.PDF', 1, 3, '2024-03-21', 'O', False)"})
                esegui(QStringLiteral("INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, "
                                      "nomeFile, paginaIniziale, paginaFinale, dataDocumento, modoBollo, firmaDigitale) "
                                      "VALUES ") +
                       QString::fromLatin1(d));
        }
        // Any kind other than 1 and 2 falls through to the cessation row.
        esegui(QString::fromLatin1(c.tipo == 1 ? kInizio : c.tipo == 2 ? kModifica : kCessazione));
        // The change takes the same child rows as the start, whatever the array's name says; the
        // cessation has none. The panel states are created last, after the form and its rows are
        // in the database, with "2", the letter of S1, in place of "C" when the S5 stands under a
        // registration.
        if (c.tipo != 3)
            for (const char* f : kFigliInizio) esegui(QString::fromLatin1(f));
        // The panel states the workbench gives the new form.
        RegoleRiquadri::creaListaRiquadri(1, 1, QStringLiteral("C"), QStringLiteral("N"), false,
                                          c.allegato ? QStringLiteral("2") : QStringLiteral("C"), QString(), false);
    }

    // The list has the form "@1@2", a panel number after each "@". The validation writes it, so
    // call this only after valida().
    QString elencati() {
        return valore(QStringLiteral("SELECT Riquadri FROM RIQUADRI_X_XML WHERE IDPratica = 1 AND Modulo = 'C'"));
    }
    // The rule sets are stored from index 0 in the order of the kinds: the cessation, 3, reads
    // index 2. A kind outside the table makes at() throw instead of reading a wrong set.
    const campi::Regole& tipo() { return tabella("S5").regole.at(size_t(GetParam().tipo - 1)); }

};

TEST_P(ValidazioneS5, TheFilingValidatesAndEveryPanelOfTheKindIsListed) {
    const auto esito = valida();
    ASSERT_TRUE(esito);
    const QString r = rapporto();
    // The outcome alone would not say what went wrong, so the report is searched as well:
    // valido="0" marks a refused panel or field, codice_errore a failed cross-form check. The
    // whole report is printed on failure.
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << r.toStdString();
    EXPECT_FALSE(r.contains(QLatin1String("valido=\"0\""))) << r.toStdString();
    EXPECT_FALSE(r.contains(QLatin1String("codice_errore"))) << r.toStdString();
    QString attesi;
    // Panels 5 and 9, for instance, would give "@5@9". The strings are compared whole, so a
    // missing panel, an extra one or a different order fails. No panel is left out, so a panel
    // added to the rule set needs data in the rows above.
    for (const campi::Riquadro& p : tipo().riquadri) attesi += QLatin1Char('@') + QString::number(p.y);
    EXPECT_EQ(elencati(), attesi);
}

// Every field of the kind whose column holds data reaches the filing data
// file (a false yes/no column excepted), which the converters and the panel
// view of the checker take.
TEST_P(ValidazioneS5, EveryFilledFieldReachesTheFilingDataFileAndThePanelView) {
    const auto esito = valida();
    ASSERT_TRUE(esito);
    // Fatal, unlike in the test before: the data file is written from the outcome of the
    // validation, and comparing it after a failed one would only bury the cause.
    ASSERT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto().toStdString();
    xml::Document d;
    ASSERT_TRUE(scriviDati(d));

    // A multimap, because the rows of a child table repeat the same panel and field, and the test
    // compares how many times each was written.
    QMultiMap<QString, QString> scritti;  // "panel-field" -> value
    // Fields are taken at any depth below the panel. toInt drops leading zeros, so a codz of "040"
    // matches field 40 of the table.
    for (const xml::Node& r : d.selectNodes(QStringLiteral("//MODELLO[@codx='C']/RIQUADRO")))
        for (const xml::Node& c : r.selectNodes(QStringLiteral(".//CODZ_CAMPO")))
            scritti.insert(r.getAttribute(QStringLiteral("cody")) + QLatin1Char('-') +
                               QString::number(c.getAttribute(QStringLiteral("codz")).toInt()),
                           c.text());
    QStringList mancanti;
    for (const campi::Riquadro& r : tipo().riquadri) {
        for (const campi::Campo& c : r.campi) {
            if (!c.esportato) continue;
            long pieni = 0;
            // One query per field works for the form's own table and its child tables alike, since
            // they share the key column IDMODULO_S5. The brackets protect the names.
            auto rs = base().openRecordset(
                QStringLiteral("SELECT [%1] FROM [%2] WHERE IDMODULO_S5 = 1").arg(q(c.colonna), q(c.tabella)),
                dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) {
                const vb::Variant x = rs->fields(0).value();
                // Null, blank text and False do not count as data; a True does.
                if (!x.isNull() && (x.isBoolean() ? x.toBool() : !x.toText().trimmed().isEmpty())) ++pieni;
            }
            const QString dove = QString::number(r.y) + QLatin1Char('-') + QString::number(c.z);
            // The counts must be equal, so a field written too often fails just like a lost one:
            // codiceEnte of the two rolls must appear twice. A text split over several elements
            // would count more than once, so the sample texts must be short enough to stay in one.
            if (scritti.count(dove) != pieni)
                mancanti << QStringLiteral("%1 %2.%3: %4 of %5").arg(dove, q(c.tabella), q(c.colonna)).arg(scritti.count(dove)).arg(pieni);
        }
    }
    // The differences are gathered first and reported together, so one run shows every field
    // concerned.
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(QLatin1String(", ")).toStdString();

    const std::string dati = cartellaDati();
    // Reads the file scriviDati has just written to the data folder, so it must come after that
    // call.
    const std::string vista = vistaRiquadri(dati + "/PROVAS5.U3T.XML", dati, "PROVAS5", "2PO");
    ASSERT_FALSE(vista.empty());
    EXPECT_NE(vista.find(GetParam().panelView), std::string::npos) << vista;
}

// The texts searched for come from the rows above: altreinfo of roll 901, insegnaSede of the
// change, descAttRisulSecondaria of the cessation and descattsec of the start.
INSTANTIATE_TEST_SUITE_P(
    Tipi, ValidazioneS5,
    ::testing::Values(Caso{"Inizio", 1, false, "AGENTE IMMOBILIARE"}, Caso{"Modifica", 2, false, "NUOVO SPORT"},
                      Caso{"Cessazione", 3, false, "DEPOSITO DI MERCI"},
                      Caso{"InizioConIscrizione", 1, true, "RIPARAZIONE DI BICICLETTE"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// Wrong data of each kind fail their rules: the start without its date, a
// roll letter the roll does not admit, the new sign left out although a new
// sign is declared, the cessation without its date.
class ErroriS5 : public ValidazioneS5 {};

// The unaltered filing passes in the ValidazioneS5 suite, so a failure here comes from the column
// changed below. The changes must precede valida().
TEST_P(ErroriS5, WrongDataFailTheirRules) {
    const Caso& c = GetParam();
    QString riga;
    if (c.tipo == 1) {
        esegui(QStringLiteral("UPDATE MODULO_S5 SET dataInizioAttivita = Null WHERE IDMODULO_S5 = 1"));
        // Replaces the valid letter IMM. Together with the missing date it gives two separate
        // errors in one report, both checked below.
        esegui(QStringLiteral("UPDATE G_ALBI_RUOLI SET lettera = 'AGE' WHERE IDAlboRuolo = 901"));
    } else if (c.tipo == 2) {
        esegui(QStringLiteral("UPDATE MODULO_S5 SET insegnaSede = Null WHERE IDMODULO_S5 = 1"));
    } else {
        esegui(QStringLiteral("UPDATE MODULO_S5 SET dataCessazioneTotale = Null WHERE IDMODULO_S5 = 1"));
    }
    const auto esito = valida();
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI);
    const QString r = rapporto();
    // True if the report has panel y refused with the given error code. [^>]* keeps the match
    // inside one tag, and the attributes must come in the order y, valido, errore.
    auto segnato = [&](const char* y, const char* errore) {
        return r.contains(QRegularExpression(QStringLiteral("<riquadro y=\"%1\"[^>]*valido=\"0\"[^>]*errore=\"%2\"")
                                                 .arg(QLatin1String(y), QLatin1String(errore))));
    };
    if (c.tipo == 1) {
        EXPECT_TRUE(segnato("49", "O")) << r.toStdString();
        // The pattern names the field but not its panel, so a field 60 refused with VE in any
        // panel would satisfy it.
        EXPECT_TRUE(r.contains(QRegularExpression(QStringLiteral("<campo z=\"60\"[^>]*valido=\"0\" errore=\"VE\""))))
            << r.toStdString();
    } else if (c.tipo == 2) {
        EXPECT_TRUE(r.contains(QRegularExpression(QStringLiteral("<campo z=\"40\"[^>]*valido=\"0\" errore=\"C\""))))
            << r.toStdString();
    } else {
        // The missing date may be reported on panel 9 as a whole or on its field 130; either is
        // accepted.
        EXPECT_TRUE(segnato("9", "O") ||
                    r.contains(QRegularExpression(QStringLiteral("<campo z=\"130\"[^>]*valido=\"0\" errore=\"O\""))))
            << r.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tipi, ErroriS5,
                         ::testing::Values(Caso{"Inizio", 1, false, ""}, Caso{"Modifica", 2, false, ""},
                                           Caso{"Cessazione", 3, false, ""}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// A base S5 that notifies the INPS employers' scheme and declares family
// helpers needs an INT P: without one the filing fails on it.
class EntiS5 : public ValidazioneS5 {};

TEST_P(EntiS5, FamilyHelpersUnderTheEmployersSchemeAskForAnIntP) {
    // The row of the change leaves this column empty, so the helpers the check reacts to are
    // declared only here.
    esegui(QStringLiteral("UPDATE MODULO_S5 SET nfamiliaricoadiutori = '2' WHERE IDMODULO_S5 = 1"));
    // The same object is used to the end: the bodies are read from it, the choice is stored back
    // in it, and it is then validated.
    auto p = pratica();
    auto enti = p->GetEntiDestinatari();
    ASSERT_TRUE(enti);
    bool offerto = false;
    for (const auto& e : enti->elementi())
        if (e && e->ente == QLatin1String("inps-dm")) {
            // Whether the scheme is offered is noted before it is selected. If it is not in the
            // list at all, offerto stays false and the expectation below fails.
            offerto = e->abilitato;
            e->selezionato = true;
        }
    EXPECT_TRUE(offerto) << "the employers' scheme is offered to a base S5";
    // Must come before valida(p), which validates this filing with the chosen bodies.
    p->SetSequenzaEnti(enti);
    const auto esito = valida(p);
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI);
    const QString r = rapporto();
    // The base form filing holds only the S5 and its summary of documents, so the INT P the check
    // asks for is absent. The second expectation makes sure the message names that form.
    EXPECT_TRUE(r.contains(QStringLiteral("codice_errore=\"ERR-04\""))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Intercalare P"))) << r.toStdString();
}

// Only a base form case fits here: the filing under a registration already contains an INT P.
INSTANTIATE_TEST_SUITE_P(Tipi, EntiS5, ::testing::Values(Caso{"Modifica", 2, false, ""}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace provas5
