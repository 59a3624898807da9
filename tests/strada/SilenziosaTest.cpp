// The road without a screen: the program of a fresh program folder answers
// the sample request file (newZelvo /s): the sample filing data file is
// imported as a new filing, which is then exported; the exported data file
// holds the same forms, panels and fields as the imported one.

#include "platform/xml/Document.h"
#include "tests/strada/Programma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using strada::leggiFile;

// The data of a filing data file: every field as form/panel/field=value, in
// document order (the head and the tail record, which carry the dates and the
// program's version, are left out).
QStringList datiPratica(const QString& file) {
    xml::Document d;
    if (!d.load(file)) return {QStringLiteral("not readable: ") + d.parseError().reason};
    QStringList out;
    for (const xml::Node& m : d.selectNodes(QStringLiteral("/FILEZELVO_U3T/RECORD_DATI/MODELLO")))
        for (const xml::Node& r : m.selectNodes(QStringLiteral("RIQUADRO")))
            for (const xml::Node& c : r.selectNodes(QStringLiteral("CODZ_CAMPO")))
                out << m.getAttribute(QStringLiteral("codx")) + QLatin1Char('/') + r.getAttribute(QStringLiteral("cody")) +
                           QLatin1Char('/') + c.getAttribute(QStringLiteral("codz")) + QLatin1Char('=') + c.text();
    return out;
}

// The outcome of the action of that id in a response file: its "stato" or,
// when it failed, "errore: " and the error.
QString esitoAzione(const xml::Document& risposta, const QString& id) {
    for (const xml::Node& n : risposta.selectNodes(QStringLiteral("//*[@id='") + id + QStringLiteral("']"))) {
        const QString errore = n.getAttribute(QStringLiteral("errore"));
        if (!errore.isEmpty()) return QStringLiteral("errore: ") + errore;
        return n.getAttribute(QStringLiteral("stato"));
    }
    return QStringLiteral("<no answer>");
}

// The filings of the folder's database, as code/state.
QString codiciPratiche(const strada::Programma& programma) {
    dao::DatabasePtr db = programma.apriDatabase();
    QStringList out;
    auto rs = db->openRecordset(QStringLiteral("SELECT CodiceZelvo, Stato FROM PRATICHE"), dao::Params{}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) out << rs->fields(0).value().toText() + QLatin1Char('/') + rs->fields(1).value().toText();
    db->close();
    return QStringLiteral("filings: ") + out.join(QLatin1Char(' '));
}

TEST(SilenziosaTest, LaRichiestaDiEsempioImportaEdEsportaLaPraticaDiEsempio) {
    strada::Programma programma;
    const QString esempio = programma.percorso(QStringLiteral("sdk/esempio-S1.U3T.XML"));
    ASSERT_TRUE(QFileInfo::exists(esempio)) << "the program folder ships the sample filing";
    // The sample's paths point into this program folder and drive C.
    const QString fileRichiesta = programma.richiestaDiEsempio();
    ASSERT_FALSE(fileRichiesta.isEmpty()) << "the program folder ships the sample request";
    const QString esportazione = programma.discoC() + QStringLiteral("/esportate");
    const QString fileRisposta = programma.percorso(QStringLiteral("risposta.xml"));

    QByteArray uscita;
    EXPECT_EQ(programma.esegui({QStringLiteral("/s"), fileRichiesta, fileRisposta}, &uscita), 0) << uscita.toStdString();
    xml::Document risposta;
    ASSERT_TRUE(risposta.load(fileRisposta)) << uscita.toStdString();
    const QString importata = esitoAzione(risposta, QStringLiteral("importa"));
    const QString esportata = esitoAzione(risposta, QStringLiteral("esporta"));
    if (importata.contains(QStringLiteral("non supportata")) || importata.contains(QStringLiteral("non può creare l'oggetto")))
        GTEST_SKIP() << "the filing import is not in this program: " << importata.toStdString();
    ASSERT_EQ(importata, QStringLiteral("1"));
    if (esportata.contains(QStringLiteral("L'esportazione delle pratiche non è disponibile")))
        GTEST_SKIP() << "the filing export is not in this program: " << esportata.toStdString();
    ASSERT_EQ(esportata, QStringLiteral("1")) << codiciPratiche(programma).toStdString();

    const QString esportato = esportazione + QStringLiteral("/C15A1200/C15A1200.U3T.XML");
    ASSERT_TRUE(QFileInfo::exists(esportato)) << esportato.toStdString();
    const QStringList attesi = datiPratica(esempio);
    ASSERT_GT(attesi.size(), 20) << "the sample holds a whole filing";
    const QStringList avuti = datiPratica(esportato);
    QStringList diversi;
    for (int i = 0; i < std::max(avuti.size(), attesi.size()); ++i)
        if (avuti.value(i) != attesi.value(i)) diversi << attesi.value(i) + QStringLiteral(" -> ") + avuti.value(i);
    EXPECT_TRUE(diversi.isEmpty()) << "field by field (sample -> exported):\n" << diversi.join(QLatin1Char('\n')).toStdString();
}

// A filing whose archived attachment has gone: the silent export goes on
// without its attachments, and its answer says so.
TEST(SilenziosaTest, LEsportazioneSenzaLAllegatoArchiviatoLoDice) {
    strada::Programma programma;
    // The sample with a deed beside it, which the import archives.
    QByteArray campione = leggiFile(programma.percorso(QStringLiteral("sdk/esempio-S1.U3T.XML")));
    const QByteArray riepilogo = "<RIQUADRO cody=\"1\">";
    const int dove = campione.indexOf(riepilogo, campione.indexOf("codx=\"O\""));
    ASSERT_GT(dove, 0);
    campione.insert(dove + riepilogo.size(),
                    "<CODZ_CAMPO codz=\"10\" maxsize=\"80\">ATTO.PDF</CODZ_CAMPO><CODZ_CAMPO codz=\"20\" maxsize=\"80\">A01"
                    "</CODZ_CAMPO><CODZ_CAMPO codz=\"30\" maxsize=\"80\">ATTO COSTITUTIVO</CODZ_CAMPO>");
    const QString cartella = programma.discoC() + QStringLiteral("/arrivi");
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString dati = cartella + QStringLiteral("/C15A1200.U3T.XML");
    for (const auto& [nome, testo] : {std::pair{dati, campione}, std::pair{cartella + QStringLiteral("/ATTO.PDF"), QByteArray("%PDF-1.4\n")}}) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    const QString esportazione = programma.discoC() + QStringLiteral("/esportate");
    ASSERT_TRUE(QDir().mkpath(esportazione));
    const QString fileRisposta = programma.percorso(QStringLiteral("risposta.xml"));
    auto esegui = [&](const QString& azione) {
        const QString fileRichiesta = programma.percorso(QStringLiteral("richiesta.xml"));
        QFile f(fileRichiesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><richiesta software=\"Gestionale di esempio\">%1"
                               "</richiesta>").arg(azione).toLatin1());
        f.close();
        QByteArray uscita;
        EXPECT_EQ(programma.esegui({QStringLiteral("/s"), fileRichiesta, fileRisposta}, &uscita), 0) << uscita.toStdString();
        xml::Document risposta;
        EXPECT_TRUE(risposta.load(fileRisposta)) << uscita.toStdString();
        return risposta;
    };
    const xml::Document importata =
        esegui(QStringLiteral("<importazione id=\"i\"><codiceZelvo>C15A1200</codiceZelvo><sovrascrittura>true</sovrascrittura>"
                              "<pathU3t>%1</pathU3t></importazione>").arg(dati));
    ASSERT_EQ(esitoAzione(importata, QStringLiteral("i")), QStringLiteral("1"));
    const QString archiviato = programma.percorso(QStringLiteral("AllegatiImportati/C15A1200/ATTO.PDF"));
    ASSERT_TRUE(QFileInfo::exists(archiviato)) << "the import archives the deed";
    ASSERT_TRUE(QFile::remove(archiviato));

    const xml::Document r =
        esegui(QStringLiteral("<esportazione id=\"e\"><codiceZelvo>C15A1200</codiceZelvo><sovrascrittura>true</sovrascrittura>"
                              "<pathU3t>%1</pathU3t></esportazione>").arg(esportazione));
    ASSERT_EQ(esitoAzione(r, QStringLiteral("e")), QStringLiteral("1")) << "the filing is exported without the deed";
    EXPECT_TRUE(QFileInfo::exists(esportazione + QStringLiteral("/C15A1200/C15A1200.U3T.XML")));
    EXPECT_FALSE(QFileInfo::exists(esportazione + QStringLiteral("/C15A1200/ATTO.PDF")));
    const QString avvisi = r.selectSingleNode(QStringLiteral("//azione[@id='e']")).getAttribute(QStringLiteral("avvisi"));
    EXPECT_TRUE(avvisi.contains(QStringLiteral("Uno o più file allegati da trasferire non sono presente su questa postazione")))
        << avvisi.toStdString();
    EXPECT_TRUE(avvisi.contains(QStringLiteral("Proseguo comunque l'esportazione senza Allegati? (risposta: Sì)"))) << avvisi.toStdString();
}

}  // namespace
