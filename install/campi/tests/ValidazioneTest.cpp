// A filing of S1, INT P and RP, every panel of S1 its legal form allows filled
// in the database, validated by the validation engine against the shipped
// rule sets: it passes, and every filled panel is listed for the filing data
// file (optional panels included); the cross-form check of the legal
// representative holds through the INT P rule set; the S1 filing's bodies
// follow the shipped body rules.
#include "BaseCampi.h"

#include "automation/model/Pratica.h"
#include "automation/model/Vincoli.h"
#include "desktop/common/Globali.h"
#include "desktop/common/commonCodiceFiscale.h"
#include "desktop/output/XmlPratica.h"
#include "desktop/validation/Validazione.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace provacampi;

// A tax code of eleven digits starting with the ten given, with the check
// digit the program accepts.
QString codiceNumerico(const QString& dieci) {
    for (int c = 0; c <= 9; ++c) {
        const QString codice = dieci + QString::number(c);
        if (commonCodiceFiscale::verificaCodiceFiscale(codice)) return codice;
    }
    return QString();
}

struct Caso {
    const char* forma;
    const char* denominazione;
    bool cooperativa;
};

class ValidazioneS1 : public uitest::UiTest, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g = std::make_unique<GlobaliDiProva>();
        programma = std::make_unique<testsupport::ScratchProgramFolder>();
        programma->copyFromInstall(QStringLiteral("LIB/dateFuture.ini"));
        Globali& v = globali();
        v.dbZelvo = maniglia();
        v.percorsoProgramma = programma->path();
        v.idPostazione = QStringLiteral("PROVA");
        v.idPraticaCorrente = 1;
        dao::dbEngine().workspace(0)->beginTrans();
        compila(GetParam());
    }
    void TearDown() override {
        dao::dbEngine().workspace(0)->rollback();
        Validazione::stato() = Validazione::StatoValidazione();
        globali().dbZelvo.reset();
        g.reset();
        programma.reset();
        UiTest::TearDown();
    }

    void esegui(const QString& sql, const dao::Params& p = {}) { base().execute(sql, p, dao::dbFailOnError); }

    // The filing: S1 (base form, row 1), RP (row 2) and an INT P of
    // appointment (row 3) for the company's legal representative.
    void compila(const Caso& c) {
        cf = codiceNumerico(QStringLiteral("0123456789"));
        const QString cfPredecessore = codiceNumerico(QStringLiteral("0987654321"));
        ASSERT_FALSE(cf.isEmpty());
        ASSERT_FALSE(cfPredecessore.isEmpty());
        const QString forma = QString::fromLatin1(c.forma), nome = QString::fromUtf8(c.denominazione);
        esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                              "PartitaIVA_CF, CCIAA) VALUES (1, 'PROVAS1', 20, ?, ?, ?, 'RM')"),
               {nome, forma, cf});
        const char* const moduli[] = {
            "(1, 1, 1, 0, 0, '2', True, 0, 1)", "(1, 2, 1, 0, 0, 'O', False, 0, 3)", "(1, 3, 1, 0, 0, 'P', False, 1, 2)"};
        for (const char* m : moduli)
            esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                                  "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli) VALUES ") +
                   QString::fromLatin1(m));
        esegui(QStringLiteral(
                   "INSERT INTO MODULO_S1 (IDMODULO_S1, codiceFiscale, partitaIVA, denominazione1, denominazione2, "
                   "sigla_denominazione, codiceFormaGiuridica, data_termine, durata_illimitata, proroga_tacita, "
                   "indeterminata_art_2273, ogni_numero_anni, scadenza_primo_esercizio, numero_giorni_proroga, codiceStato, "
                   "codiceProvincia, cap, comune, via, nrCivico, presso, prefissoTelefono, nrTelefono, prefissoTelefax, "
                   "telefax, sito_internet, indirizzo_email_nome, indirizzo_email_sito, nome_email_certificata, "
                   "dominio_email_certificata, sedeCompetenzaINPS, IQRiq5, ScrittureContabili, StatoEUID, CodRegistroEUID, "
                   "NRegistrazioneEUID, uffici_direttivi_a_questo_indirizzo_si, uffici_direttivi_a_questo_indirizzo_no, "
                   "capitaleValuta_euro, capitaleAltra_valuta, capitaleDeliberato, capitaleDeliberato_decimali, "
                   "capitaleSottoscritto, capitaleSottoscritto_decimali, capitaleVersato, capitaleVersato_decimali, "
                   "conferimenti_in_denaro, conferimenti_in_natura, conferimenti_in_altra_forma, conferimenti_in_statuto, "
                   "oggetto_sociale, sistemaAmministrazioneTradizionale, sistemaAmministrazioneMonistico, "
                   "sistemaAmministrazioneDualistico, sistemaAmministrazioneAmmUnico, "
                   "sistemaAmministrazionePluripersonaleCollegiale, sistemaAmministrazionePluripersIndividualeDisgiuntiva, "
                   "sistemaAmministrazionePluripersIndividualeCongiuntiva, SindaciNrEffettivi, SindaciNrSupplenti, "
                   "SindaciNrInCarica, codice_controllo_contabile, limitazioni_in_statuto, "
                   "descrizioneLimitazioniResponsabilita, descrizioneRipartizioneUtili, ripartiz_non_proporzion_su_atto) "
                   "VALUES (1, ?, ?, ?, 'E ASSOCIATI', 'ROSSI', ?, '2050-12-31', False, True, False, '5', '2025-12-31', '60', "
                   "'I', 'RM', '00184', 'ROMA', 'VIA NAZIONALE', '10', 'STUDIO BIANCHI', '06', '1234567', '06', '7654321', "
                   "'www.Rossi-Srl.it', 'info', 'rossi.it', 'rossi.srl', 'pec.it', '7001', 3, 'X', 'IT', 'ITRM', "
                   "'RM-1234567', True, False, True, False, '10000', '00', '10000', '00', '10000', '00', True, False, False, "
                   "'S', 'COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI' || char(13) || char(10) || 'E ATTIVITA'' CONNESSE', "
                   "True, False, False, False, True, False, False, '3', '2', '3', 'C', 'S', 'NESSUNA OLTRE A QUELLE DI LEGGE', "
                   "'IN PROPORZIONE ALLE QUOTE', 'N')"),
               {cf, cf, nome, forma});
        if (c.cooperativa)
            esegui(QStringLiteral("UPDATE MODULO_S1 SET tipoSezione = 'MPR', tipoCategoria = 'CSO', modOrganizzativo = 'P', "
                                  "consCooperative = False, numSoci = '9', tipoCatCoopSociali = 'COA', sociVolontari = True, "
                                  "valPartecipazioni = True WHERE IDMODULO_S1 = 1"));
        const char* const figli[] = {
            "INSERT INTO G_ATTI (IDAtto, IDMODULO_S1, codiceFormaAtto, codiceAtto, dataAtto, nrRepertorio, "
            "codice_ufficio_registrazione, allegato_statuto_patto_integrale, dataRegistrazioneAtto, nrRegistrazione) VALUES "
            "(901, 1, 'A', 'A01', '2024-03-15', '12345', 'RM1', 'S', '2024-03-20', '6789')",
            "INSERT INTO G_ORGANI_SOCIALI (IDOrgano, IDMODULO_S1, codiceOrgano, componentiNrInCarica) VALUES (901, 1, 'CA', '3')",
            "INSERT INTO G_ORGANI_SOCIALI (IDOrgano, IDMODULO_S1, codiceOrgano, componentiNrInCarica) VALUES (902, 1, 'CS', '3')",
            "INSERT INTO G_ORGANI_POTERI (IDOrgano_Poteri, IDMODULO_S1, codiceOrgano, descrizionePoteri) VALUES (901, 1, 'CDA', "
            "'TUTTI I POTERI DI ORDINARIA E STRAORDINARIA AMMINISTRAZIONE')",
            "INSERT INTO G_ORGANI_POTERI (IDOrgano_Poteri, IDMODULO_S1, codiceOrgano, descrizionePoteri) VALUES (902, 1, 'PCA', "
            "'RAPPRESENTANZA LEGALE DELLA SOCIETA''')",
            "INSERT INTO G_ALTRI_ATTI_FATTI (IDAtto, IDMODULO_S1, codiceAtto, descrizioneAtto) VALUES (901, 1, '002', "
            "'PROCURA SPECIALE AL DIRETTORE COMMERCIALE')",
            "INSERT INTO G_STRUMENTI_FINANZIARI (IDStrumento, IDMODULO_S1, codiceStrumento, descrizione) VALUES (901, 1, '01', "
            "'PRESTITO OBBLIGAZIONARIO')",
            "INSERT INTO G_PATRIMONIO (IDPatrimonio, IDMODULO_S1, codicePatrimonio, data_costit_modif_chiusura, descrizione) "
            "VALUES (901, 1, '001', '2024-01-10', 'PATRIMONIO DESTINATO AL PROGETTO')",
            "INSERT INTO G_PATTI_PARASOCIALI (IDPatto, IDMODULO_S1, codicePatto, descrizione) VALUES (901, 1, '001', "
            "'SINDACATO DI VOTO TRA I SOCI FONDATORI')",
            "INSERT INTO G_CAUSE_RECESSO (IDCausa, IDMODULO_S1, codiceCausa, clausola_in_statuto) VALUES (901, 1, '001', 'S')",
            "INSERT INTO G_CAUSE_RECESSO (IDCausa, IDMODULO_S1, codiceCausa, clausola_in_statuto) VALUES (902, 1, '003', 'S')",
            "INSERT INTO G_STARTUP (IDStartup, IDMODULO_S1, codiceStartup, descrInfo) VALUES (901, 1, '001', "
            "'IMPRESA INNOVATIVA NEL SETTORE DEL SOFTWARE')",
        };
        for (const char* f : figli) esegui(QString::fromLatin1(f));
        esegui(QStringLiteral("INSERT INTO MODULO_S1_16_IMPRESE_CUI_SUCCEDE (IDImpresa, IDMODULO_S1, codiceFiscale, "
                              "denominazione, titoloSubentro) VALUES (901, 1, ?, 'BIANCHI SNC', 'CA')"),
               {cfPredecessore});
        // The summary of documents as a new filing has it, and the deed the
        // deeds panel declares.
        esegui(QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, "
            "paginaFinale, dataDocumento, modoBollo, firmaDigitale) VALUES (1, 1, 'U3T', 'FILE DATI ZELVO', 'PROVAS1.U3T', 1, "
            "1, '2024-03-21', '', False)"));
        esegui(QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, paginaIniziale, "
            "paginaFinale, dataDocumento, modoBollo, firmaDigitale) VALUES (1, 2, 'DIS', 'DISTINTA ZELVO', 'PROVAS1.PDF', 1, "
            "3, '2024-03-21', 'O', False)"));
        esegui(QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, codiceAtto, "
            "descrizioneAtto, paginaIniziale, paginaFinale, dataDocumento, firmaDigitale) VALUES (1, 3, 'A03', "
            "'ATTO COSTITUTIVO CON STATUTO', 'C:\\ATTI\\Atto costitutivo.pdf.p7m', 'A01', 'COSTITUZIONE DI SOCIETA''', 1, 12, "
            "'2024-03-15', True)"));
        esegui(QStringLiteral(
            "INSERT INTO MODULO_INTP (IDMODULO_INTP, NUOVAPERSONA, personaFisica, societa, codiceFiscale, cognome, Nome, sesso, "
            "dataNascita, codiceCittadinanza, codiceStatoNascita, codiceProvinciaNascita, comuneNascita, "
            "rappresentanteDiSocieta, codiceStato, codiceProvincia, cap, comune, via, nrCivico, nome_email_certificata, "
            "dominio_email_certificata) VALUES (1, True, True, False, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO', 'M', "
            "'1980-01-01', 'I', 'I', 'RM', 'ROMA', 'S', 'I', 'RM', '00185', 'ROMA', 'VIA CAVOUR', '5', 'mario.rossi', 'pec.it')"));
    }

    std::shared_ptr<newZelvoDll3::Pratica> pratica() {
        auto p = std::make_shared<newZelvoDll3::Pratica>();
        p->Init(maniglia(), vb::Variant(1L));
        return p;
    }
    newZelvoDll3::EsitoPtr valida() {
        return Validazione::ValidazionePratica(maniglia(), pratica(), programma->path(QStringLiteral("EsitiValidazione")), false,
                                               nullptr);
    }
    QString rapporto() {
        return QString::fromLatin1(programma->readFile(QStringLiteral("EsitiValidazione/PROVAS1.xml")));
    }
    // The panels of a form that the validation listed for the filing data file.
    QString elencati(const char* modulo) {
        return valore(QStringLiteral("SELECT Riquadri FROM RIQUADRI_X_XML WHERE IDPratica = 1 AND Modulo = ?"),
                      {QString::fromLatin1(modulo)});
    }
    // The panels of a field table in its order, "@" before each, leaving out those given.
    static QString pannelli(const campi::Modulo& m, std::initializer_list<int> tranne = {}) {
        QString s;
        for (const campi::Riquadro& r : m.riquadri)
            if (std::find(tranne.begin(), tranne.end(), r.y) == tranne.end()) s += QLatin1Char('@') + QString::number(r.y);
        return s;
    }

    QString cf;
    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<testsupport::ScratchProgramFolder> programma;
};

TEST_P(ValidazioneS1, TheFilingValidatesAndEveryFilledPanelIsListed) {
    const auto esito = valida();
    ASSERT_TRUE(esito);
    const QString r = rapporto();
    EXPECT_EQ(esito->Esito(), newZelvoDll3::OK) << r.toStdString();
    EXPECT_FALSE(r.contains(QLatin1String("valido=\"0\""))) << r.toStdString();
    EXPECT_FALSE(r.contains(QLatin1String("codice_errore"))) << r.toStdString();
    // Every panel of S1 that holds data, in the form's order: all but the
    // partnerships' contributions (9) and, outside the cooperatives, their
    // panel (28), which the legal form forbids.
    if (GetParam().cooperativa)
        EXPECT_EQ(elencati("2"), pannelli(tabella("S1"), {9}));
    else
        EXPECT_EQ(elencati("2"), pannelli(tabella("S1"), {9, 28}));
    EXPECT_EQ(elencati("P"), QStringLiteral("@1@2"));
    EXPECT_EQ(elencati("O"), QStringLiteral("@1"));
}

// The filing data file written from that validation holds every listed panel
// of S1, and in it every field of the field table whose column holds data in
// the filing (a false yes/no column and a column without a value excepted).
TEST_P(ValidazioneS1, EveryFilledPanelAndFieldReachesTheFilingDataFile) {
    const auto esito = valida();
    ASSERT_TRUE(esito);
    ASSERT_EQ(esito->Esito(), newZelvoDll3::OK) << rapporto().toStdString();
    QTemporaryDir disco;
    ASSERT_TRUE(disco.isValid());
    const QString discoPrima = win::driveRoot(QLatin1Char('C'));
    win::setDrive(QLatin1Char('C'), disco.path());
    QDir().mkpath(disco.path() + QStringLiteral("/DATI"));
    Globali& v = globali();
    v.codicePraticaCorrente = QStringLiteral("PROVAS1");
    v.cfgDrive = QStringLiteral("C");
    QString rea;
    const bool scritto = XmlPratica::CreaXml(pratica(), QStringLiteral("C:\\DATI\\"), QStringLiteral("RM"), rea, DatiDistinta(),
                                             true, true, false, false);
    xml::Document d;
    const bool letto = d.load(disco.path() + QStringLiteral("/DATI/PROVAS1.U3T.XML"));
    win::setDrive(QLatin1Char('C'), discoPrima);
    ASSERT_TRUE(scritto);
    ASSERT_TRUE(letto);

    // Panels written, against those the validation listed.
    QString scritti;
    for (const xml::Node& r : d.selectNodes(QStringLiteral("//MODELLO[@codx='2']/RIQUADRO")))
        if (r.getAttribute(QStringLiteral("cody")) != QLatin1String("0")) scritti += QLatin1Char('@') + r.getAttribute(QStringLiteral("cody"));
    EXPECT_EQ(scritti, elencati("2"));

    // Fields written, by "panel-field".
    QSet<QString> campiScritti;
    for (const xml::Node& r : d.selectNodes(QStringLiteral("//MODELLO[@codx='2']/RIQUADRO")))
        for (const xml::Node& c : r.selectNodes(QStringLiteral("CODZ_CAMPO")))
            campiScritti.insert(r.getAttribute(QStringLiteral("cody")) + QLatin1Char('-') +
                                QString::number(c.getAttribute(QStringLiteral("codz")).toInt()));
    QStringList mancanti;
    const campi::Modulo& s1 = tabella("S1");
    for (const campi::Riquadro& r : s1.riquadri) {
        for (const campi::Campo& c : r.campi) {
            if (!c.esportato) continue;
            const QString t = q(c.tabella), col = q(c.colonna);
            bool pieno = false;
            auto rs = base().openRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE IDMODULO_S1 = 1").arg(col, t),
                                           dao::dbOpenSnapshot);
            for (; !rs->eof(); rs->moveNext()) {
                const vb::Variant x = rs->fields(0).value();
                if (x.isNull()) continue;
                if (x.isBoolean() ? x.toBool() : !x.toText().trimmed().isEmpty()) pieno = true;
            }
            if (pieno && !campiScritti.contains(QString::number(r.y) + QLatin1Char('-') + QString::number(c.z)))
                mancanti << QStringLiteral("%1-%2 %3.%4").arg(r.y).arg(c.z).arg(t, col);
        }
    }
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(QLatin1String(", ")).toStdString();
}

// The registration is valid only with an INT P whose person is the legal
// representative (panel 1, field 110 "S").
TEST_P(ValidazioneS1, WithoutTheLegalRepresentativeTheFilingFails) {
    esegui(QStringLiteral("UPDATE MODULO_INTP SET rappresentanteDiSocieta = 'N' WHERE IDMODULO_INTP = 1"));
    const auto esito = valida();
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI);
    const QString r = rapporto();
    EXPECT_TRUE(r.contains(QStringLiteral("codice_errore=\"ERR-05\""))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Rappresentante"))) << r.toStdString();
}

// A bad value fails its field: a currency code given with the capital in
// euro, a seat outside Italy with a province, a register code without its state.
TEST_P(ValidazioneS1, FieldRulesRefuseWhatTheFormForbids) {
    esegui(QStringLiteral("UPDATE MODULO_S1 SET capitaleValuta_estera = 'DOLLARO USA', StatoEUID = Null WHERE IDMODULO_S1 = 1"));
    const auto esito = valida();
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->Esito(), newZelvoDll3::ERRORI);
    const QString r = rapporto();
    EXPECT_TRUE(r.contains(QRegularExpression(QStringLiteral("<campo z=\"39\"[^>]*valido=\"0\" errore=\"C\""))))
        << r.toStdString();
    EXPECT_TRUE(r.contains(QRegularExpression(QStringLiteral("<campo z=\"220\"[^>]*valido=\"0\" errore=\"C\""))))
        << r.toStdString();
}

// The bodies of the registration: the register always, the employers'
// scheme preselected since the seat names its INPS office, the revenue agency
// and the insurance institute offered.
TEST_P(ValidazioneS1, TheBodiesOfTheRegistrationFollowTheShippedRules) {
    auto enti = pratica()->GetEntiDestinatari();
    ASSERT_TRUE(enti);
    QStringList visti;
    for (const auto& e : enti->elementi()) {
        ASSERT_TRUE(e);
        visti << e->ente + QLatin1Char(':') + (e->selezionato ? QLatin1Char('s') : QLatin1Char('-')) +
                     (e->abilitato ? QLatin1Char('c') : QLatin1Char('-'));
    }
    visti.sort();
    EXPECT_EQ(visti.join(QLatin1Char(' ')), QStringLiteral("ae:-c inail:-c inps-dm:sc ri:s-"));
}

INSTANTIATE_TEST_SUITE_P(FormeGiuridiche, ValidazioneS1,
                         ::testing::Values(Caso{"SR", "ROSSI SRL", false},
                                           Caso{"SC", "ROSSI SOCIETA' COOPERATIVA", true}));

}  // namespace
