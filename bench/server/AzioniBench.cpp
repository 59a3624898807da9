// Actions of a user on one filing, timed, and on a server database counted
// in the statements (round trips) they send: opening the filing from the
// index into its workbench, saving its base form (the S1 window, the seat's
// street changed and "Salva" pressed), the whole validation the output runs
// before it produces the filing, and the import of the SDK's sample filing
// as the silent mode calls the import library (on the archive as the
// actions left it, and again on an archive of 10,000 filings). On a server
// the time of one round trip of the link is measured too (a statement that
// reads nothing). The program runs in this
// process, with its windows offscreen, on a copy of the built program folder;
// with ZELVO_TEST_SERVER its database is moved to that server first, as the
// road tests run there. Each action is repeated (ZELVO_BENCH_RIPETIZIONI,
// 7 by default) and its median printed; bench/server/rete.sh runs it on the
// local file and on a server behind delayed links.

#include "core/common/Globali.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/shell/Componenti.h"
#include "desktop/shell/MDIFrm.h"
#include "desktop/shell/OggettoPratica.h"
#include "desktop/shell/frm_1_Indice.h"
#include "platform/dao/Dao.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/UiTest.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

struct Misura {
    std::vector<double> tempi;
    std::vector<long long> istruzioni;
};

// The import as the silent mode calls it; the new filing's key.
long importa(const QString& file) {
    Globali& g = globali();
    com::ObjectPtr imp = OggettoPratica::Crea(QStringLiteral("Ventrapo3.Pratica"));
    imp->set(QStringLiteral("Schema"), vb::Variant(g.percorsoProgramma + QStringLiteral("\\lib\\u3t.xsd")));
    imp->set(QStringLiteral("Produttore"), vb::Variant(QStringLiteral("bench_azioni")));
    com::Args args{Componenti::databaseComeArgomento(), vb::Variant(g.percorsoProgramma), vb::Variant(file)};
    const long id = imp->call(QStringLiteral("Importa"), args).toLong();
    Componenti::riprendiDatabase(args[0]);
    EXPECT_GE(id, 1) << imp->get(QStringLiteral("messaggioErrore")).toText().toStdString();
    return id;
}

// The archive brought to n filings: filings of past years (their codes
// those of other days), added in one transaction.
void archivioDi(int n) {
    dao::Database& db = *globali().dbZelvo;
    auto conta = db.openRecordset(QStringLiteral("SELECT COUNT(*), MAX(IDPratica) FROM PRATICHE"), dao::dbOpenSnapshot);
    const int presenti = conta->fields(0).value().toLong();
    long id = conta->fields(1).value().isNull() ? 0 : conta->fields(1).value().toLong();
    conta->close();
    auto ws = dao::dbEngine().workspace(0);
    ws->beginTrans();
    db.holdInserts(true);
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = 0"), dao::dbOpenDynaset);
    static const char* forme[] = {"SR", "SP", "SN", "SA"};
    for (int i = presenti; i < n; ++i) {
        ++id;
        rs->addNew();
        rs->setValue(QStringLiteral("IDPratica"), vb::Variant(static_cast<int32_t>(id)));
        rs->setValue(QStringLiteral("CodiceZelvo"), vb::Variant(QStringLiteral("A%1").arg(id, 7, 10, QLatin1Char('0'))));
        rs->setValue(QStringLiteral("Stato"), vb::Variant::integer(20));
        rs->setValue(QStringLiteral("ImpresaSoggetto"), vb::Variant(QStringLiteral("IMPRESA DI ARCHIVIO %1 S.R.L.").arg(id)));
        rs->setValue(QStringLiteral("FormaGiuridica"), vb::Variant(QString::fromLatin1(forme[id % 4])));
        rs->setValue(QStringLiteral("PartitaIVA_CF"), vb::Variant(QStringLiteral("%1").arg(id, 11, 10, QLatin1Char('0'))));
        rs->setValue(QStringLiteral("DataCreazione"), vb::Variant(QDate(2015 + id % 6, 1 + id % 12, 1 + id % 28)));
        rs->update();
    }
    rs->close();
    db.holdInserts(false);
    ws->commitTrans();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

class Azioni : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        programma = std::make_unique<strada::Programma>();
    }
    void TearDown() override {
        programma.reset();
        UiTest::TearDown();
    }

    // Runs the action once, timed and counted, under its name.
    void misura(const std::string& nome, const std::function<void()>& azione) {
        const long long prima = dao::serverStatements();
        // With the data layer's round trips shown (ZELVO_PG_GIRI), where each action starts.
        if (qEnvironmentVariableIsSet("ZELVO_PG_GIRI")) std::fprintf(stderr, "=== %s\n", nome.c_str());
        QElapsedTimer t;
        t.start();
        azione();
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        misure[nome].tempi.push_back(ms);
        misure[nome].istruzioni.push_back(dao::serverStatements() - prima);
    }

    // The index with the filing's row selected.
    frm_1_Indice* indiceSullaPratica(long id) {
        mdiFrm().abilitDisabilitaIndice();
        frm_1_Indice* indice = strada::finestraAperta<frm_1_Indice>(QStringLiteral("frm_1_Indice"));
        if (!indice) {
            EXPECT_TRUE(mdiFrm().voce(QStringLiteral("mnuIndice")).click());
            indice = strada::finestraAperta<frm_1_Indice>(QStringLiteral("frm_1_Indice"));
        }
        if (!indice) return nullptr;
        indice->Ricerca();
        for (int r = 1; r < indice->Grid->rows(); ++r)
            if (indice->Grid->textMatrix(r, 1) == QString::number(id)) {
                indice->Salta_a_Riga(r);
                return indice;
            }
        ADD_FAILURE() << "filing " << id << " is not in the index";
        return nullptr;
    }

    std::unique_ptr<strada::Programma> programma;
    std::map<std::string, Misura> misure;
};

TEST_F(Azioni, OpenAFilingSaveAFormValidate) {
    ASSERT_TRUE(programma->avviaInProcesso());
    const strada::Impresa impresa{QStringLiteral("IMPRESA MISURATA"), QStringLiteral("01234567897"), QStringLiteral("SR"),
                                  QStringLiteral("RM"), QString()};
    strada::nuovaPratica(*dialogs, 1, 1, QStringLiteral("S1"), QString(),
                         [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
    frm_4_GruppoModelliPratiche* banco = bancoDiLavoroAperto();
    ASSERT_NE(banco, nullptr) << "the new filing opens in its workbench";
    const long id = globali().idPraticaCorrente;
    // The panels of the seat ticked and the seat saved once.
    strada::seleziona(*banco, QStringLiteral("B"));
    for (int r : {5, 8, 10, 66}) strada::spunta(*banco, r);
    {
        auto* s1 = strada::apriModulo<frm_11_ModuloS1>(*banco, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
        ASSERT_NE(s1, nullptr);
        s1->SSTab1->setTab(2);
        s1->txtPrv(0).setText(QStringLiteral("RM"));
        s1->txt(42).setText(QStringLiteral("ROMA"));
        s1->txt(7).setText(QStringLiteral("00184"));
        s1->txt(8).setText(QStringLiteral("VIA NAZIONALE"));
        s1->txt(9).setText(QStringLiteral("10"));
        s1->cmd_Salva->setValue(true);
        ASSERT_FALSE(s1->datiModificati) << "the first save";
        s1->cmd_Chiudi->setValue(true);
    }
    banco->cmdChiudi->setValue(true);
    ASSERT_EQ(bancoDiLavoroAperto(), nullptr);

    const int ripetizioni = std::max(1, qEnvironmentVariableIntValue("ZELVO_BENCH_RIPETIZIONI") > 0
                                            ? qEnvironmentVariableIntValue("ZELVO_BENCH_RIPETIZIONI")
                                            : 7);
    for (int n = 0; n < ripetizioni && !HasFailure(); ++n) {
        frm_1_Indice* indice = indiceSullaPratica(id);
        ASSERT_NE(indice, nullptr);
        misura("open a filing", [&] { indice->ApriPratica(); });
        banco = bancoDiLavoroAperto();
        ASSERT_NE(banco, nullptr) << "the filing opens from the index";
        auto* s1 = strada::apriModulo<frm_11_ModuloS1>(*banco, QStringLiteral("S1"), QStringLiteral("frm_11_ModuloS1"));
        ASSERT_NE(s1, nullptr);
        s1->SSTab1->setTab(2);
        s1->txt(8).setText(QStringLiteral("VIA NUMERO %1").arg(n + 1));
        misura("save a form", [&] { s1->cmd_Salva->setValue(true); });
        ASSERT_FALSE(s1->datiModificati) << "the form was saved";
        s1->cmd_Chiudi->setValue(true);
        misura("validate", [&] {
            bool procedi = true;
            puntiDiIngressoPratica().praticaValida(banco->praticaInUso, false, procedi, false);
        });
        banco->cmdChiudi->setValue(true);
        ASSERT_EQ(bancoDiLavoroAperto(), nullptr);
    }
    const QString esempio = programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML"));
    for (int n = 0; n < ripetizioni && !HasFailure(); ++n) misura("import the sample", [&] { importa(esempio); });
    // The same import once the archive holds 10,000 filings.
    archivioDi(10000);
    for (int n = 0; n < ripetizioni && !HasFailure(); ++n) misura("import the sample, 10,000 filings", [&] { importa(esempio); });
    if (support::serverMode()) {
        // The link itself: a statement that reads nothing, with nothing else sent.
        for (int n = 0; n < 21; ++n)
            misura("round trip", [&] { globali().dbZelvo->sessionValue(QStringLiteral("SELECT 1")); });
    }
    dao::DatabasePtr db = programma->apriDatabase();
    auto via = db->openRecordset(QStringLiteral("SELECT via FROM MODULO_S1 WHERE IDMODULO_S1 = (SELECT IDModulo FROM MODULI_X_PRATICHE "
                                                "WHERE IDPratica = ? AND moduloBase = True)"),
                                 {vb::Variant(id)}, dao::dbOpenSnapshot);
    EXPECT_EQ(via->fields(0).value().toText(), QStringLiteral("VIA NUMERO %1").arg(ripetizioni)) << "every save was kept";
    via->close();
    db->close();

    for (const auto& [nome, m] : misure) {
        std::printf("time of %s: median %.2f ms of %zu\n", nome.c_str(), mediana(m.tempi), m.tempi.size());
        if (support::serverMode()) {
            // The first time reads what the later ones find kept.
            std::printf("server statements of %s, first time: %lld\n", nome.c_str(), m.istruzioni.front());
            std::printf("server statements of %s, again: %lld\n", nome.c_str(), m.istruzioni.back());
        }
    }
}

}  // namespace
