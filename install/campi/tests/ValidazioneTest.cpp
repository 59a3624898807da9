// A filing of S1, INT P and RP, every panel of S1 its legal form allows filled
// in the database, validated by the validation engine against the shipped
// rule sets: it passes, and every filled panel is listed for the filing data
// file (optional panels included), and the data file written from it holds
// every filled panel and field and goes through the converters and the panel
// view; the cross-form check of the legal
// representative holds through the INT P rule set; the S1 filing's bodies
// follow the shipped body rules.
#include "tests/support/PraticaS1Completa.h"
#include "PraticaDiProva.h"

#include "automation/model/Vincoli.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

using namespace provacampi;

struct Caso {
    const char* forma;
    const char* denominazione;
    bool cooperativa;
};

class ValidazioneS1 : public ValidazioneDiProva, public ::testing::WithParamInterface<Caso> {
protected:
    ValidazioneS1() : ValidazioneDiProva(QStringLiteral("PROVAS1")) {}
    void SetUp() override {
        ValidazioneDiProva::SetUp();
        compila(GetParam());
    }

    // The filing: S1 (base form, row 1), RP (row 2) and an INT P of
    // appointment (row 3) for the company's legal representative.
    void compila(const Caso& c) {
        cf = codiceNumerico(QStringLiteral("0123456789"));
        const QString cfPredecessore = codiceNumerico(QStringLiteral("0987654321"));
        ASSERT_FALSE(cf.isEmpty());
        ASSERT_FALSE(cfPredecessore.isEmpty());
        support::scriviPraticaS1Completa([this](const QString& sql, const dao::Params& p) { esegui(sql, p); },
                                         QStringLiteral("PROVAS1"), QString::fromLatin1(c.forma),
                                         QString::fromUtf8(c.denominazione), cf, cfPredecessore);
        if (c.cooperativa)
            esegui(QStringLiteral("UPDATE MODULO_S1 SET tipoSezione = 'MPR', tipoCategoria = 'CSO', modOrganizzativo = 'P', "
                                  "consCooperative = False, numSoci = '9', tipoCatCoopSociali = 'COA', sociVolontari = True, "
                                  "valPartecipazioni = True WHERE IDMODULO_S1 = 1"));
        // The deed the deeds panel declares, in the summary of documents.
        esegui(QStringLiteral(
            "INSERT INTO MODULO_RP (IDMODULO_RP, IDInterno, tipoDocumento, descrizioneDocumento, nomeFile, codiceAtto, "
            "descrizioneAtto, paginaIniziale, paginaFinale, dataDocumento, firmaDigitale) VALUES (1, 3, 'A03', "
            "'ATTO COSTITUTIVO CON STATUTO', 'C:\\ATTI\\Atto costitutivo.pdf.p7m', 'A01', 'COSTITUZIONE DI SOCIETA''', 1, 12, "
            "'2024-03-15', True)"));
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
    xml::Document d;
    ASSERT_TRUE(scriviDati(d));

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
    // The web address keeps its letter case, the other texts are in capitals.
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//MODELLO[@codx='2']/RIQUADRO[@cody='5']/CODZ_CAMPO[@codz='130']")).text(),
              QStringLiteral("www.Rossi-Srl.it"));
    EXPECT_EQ(d.selectSingleNode(QStringLiteral("//MODELLO[@codx='2']/RIQUADRO[@cody='5']/CODZ_CAMPO[@codz='160']")).text(),
              QStringLiteral("rossi.srl"));

    // The program folder's converters make the U3T of it, whose panel view the
    // checker renders from the guide files with the filing's name and seat.
    const std::string dati = cartellaDati();
    const std::string vista = vistaRiquadri(dati + "/PROVAS1.U3T.XML", dati, "PROVAS1", "2PO");
    ASSERT_FALSE(vista.empty());
    for (const char* atteso : {"VIA NAZIONALE", "COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI", "ROSSI", "RSSMRA80A01H501U"})
        EXPECT_NE(vista.find(atteso), std::string::npos) << atteso;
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
