// The import class: its properties and filters, a full import and its rows,
// the refusals, the codes, the legal form, the attachments and rollbacks.

#include "import/tests/ImportazioneDiProva.h"
#include "tests/support/Scadenza.h"

#include "platform/com/Registro.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace provaimport {
namespace {

const QString kPrefisso = QStringLiteral("Importazione annullata: ");

// ---- properties and filters (no database) ---------------------------------

TEST(PraticaProprieta, ValoriIniziali) {
    Ventrapo3::Pratica p;
    EXPECT_EQ(p.messaggioErrore(), kPrefisso);
    p.setCodiceZelvo(QStringLiteral("a1b2c3d4"));
    EXPECT_EQ(p.codiceZelvo(), QStringLiteral("A1B2C3D4"));
    p.setFormaGiuridica(QStringLiteral("sr"));
    EXPECT_EQ(p.formaGiuridica(), QStringLiteral("SR"));
    // By name, as the program's silent mode reaches it.
    p.set(QStringLiteral("Produttore"), vb::Variant(QStringLiteral("Altro Programma")));
    p.set(QStringLiteral("Schema"), vb::Variant(QStringLiteral("C:\\Lib\\U3t.xsd")));
    EXPECT_EQ(p.get(QStringLiteral("Produttore")).toText(), QStringLiteral("Altro Programma"));
    EXPECT_EQ(p.get(QStringLiteral("Schema")).toText(), QStringLiteral("C:\\Lib\\U3t.xsd"));
    EXPECT_EQ(p.get(QStringLiteral("codiceZelvo")).toText(), QStringLiteral("A1B2C3D4"));
    EXPECT_EQ(p.CheckCharUmlaut(228), 228);
    EXPECT_EQ(p.CheckCharUmlaut(229), 0);
}

TEST(PraticaProprieta, CreataPerIdentificativoDallaCartellaDelProgramma) {
    // As the program creates it: the component file of the built program folder.
    const QString prima = win::programFolder();
    win::setProgramFolder(QStringLiteral(ZELVO_DIST_DIR));
    com::ObjectPtr p = com::createObject(QStringLiteral("ventrapo3.pratica"));
    win::setProgramFolder(prima);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->get(QStringLiteral("messaggioErrore")).toText(), kPrefisso);
    com::Args args{vb::Variant(QStringLiteral(" perché ")), vb::Variant(QStringLiteral("x"))};
    EXPECT_EQ(p->call(QStringLiteral("TrasformaTesto"), args).toText(), QStringLiteral("PERCHE'"));
}

struct CasoFiltro {
    const char* nome;
    QString ingresso;
    QString atteso;
    bool avviso;
};

class FiltroTesto : public ::testing::TestWithParam<CasoFiltro> {};

TEST_P(FiltroTesto, TrasformaTesto) {
    const CasoFiltro& c = GetParam();
    Ventrapo3::Pratica p;
    QString messaggio = QStringLiteral("invariato");
    EXPECT_EQ(p.TrasformaTesto(c.ingresso, &messaggio), c.atteso);
    if (c.avviso)
        EXPECT_EQ(messaggio, QStringLiteral("Il testo importato contiene caratteri non ammissibili.\rQuesti sono stati trasformati "
                                            "con il simbolo '?'\rControllare il testo con attenzione!"));
    else
        EXPECT_EQ(messaggio, QStringLiteral("invariato"));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FiltroTesto,
    ::testing::Values(CasoFiltro{"spazi", QStringLiteral("  società  "), QStringLiteral("SOCIETA'"), false},
                      CasoFiltro{"accenti", QStringLiteral("perché così è"), QStringLiteral("PERCHE' COSI' E'"), false},
                      CasoFiltro{"valute", QStringLiteral("10€ 5£"), QStringLiteral("10E. 5L."), false},
                      CasoFiltro{"virgolette", QStringLiteral("\u2018a\u2019 \u201Cb\u201D\tc"), QStringLiteral("'A' \"B\" C"), false},
                      CasoFiltro{"a_capo", QStringLiteral("uno\r\ndue"), QStringLiteral("UNO??DUE"), true},
                      CasoFiltro{"sottolineato", QStringLiteral("a_b{c"), QStringLiteral("A?B?C"), true},
                      CasoFiltro{"parentesi", QStringLiteral("[x]\\y"), QStringLiteral("[X]\\Y"), false},
                      CasoFiltro{"vuoto", QStringLiteral("    "), QString(), false},
                      CasoFiltro{"gia_maiuscolo", QStringLiteral("  ROSSI & C. "), QStringLiteral("ROSSI & C."), false},
                      CasoFiltro{"fuori_codifica", QStringLiteral("x\u4e2dy"), QStringLiteral("X\u4e2dY"), false}),
    [](const ::testing::TestParamInfo<CasoFiltro>& i) { return std::string(i.param.nome); });

TEST(PraticaProprieta, FiltriCondivisiSenzaFinestre) {
    Ventrapo3::Pratica p;
    QString messaggio = QStringLiteral("x");
    EXPECT_EQ(p.TrasformaTestoIMF(QStringLiteral(" Mario.Rossi@Posta.it "), &messaggio), QStringLiteral("Mario.Rossi@Posta.it"));
    EXPECT_EQ(p.TrasformaTestoEUID(QStringLiteral("Müller[1]"), &messaggio), QStringLiteral("Müller?1?"));
}

// ---- a full import ---------------------------------------------------------

TEST_F(ImportazioneTest, PraticaCompletaScriveTutteLeRighe) {
    Coda coda;
    coda.denominazione = QString(65, QLatin1Char('A')) + QStringLiteral("BBBBB");
    coda.natgiu = QStringLiteral("SR");
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"),
                                    xmlPratica({modelloS1({{QStringLiteral("10"),
                                                            {{10, QStringLiteral("società prima")},
                                                             {20, QStringLiteral("31122023")},
                                                             {30, QStringLiteral("qualsiasi")},
                                                             {40, QStringLiteral("Info@Esempio.it")}}},
                                                           {QStringLiteral("11"),
                                                            {{10, QStringLiteral("prima riga")}, {10, QStringLiteral("seconda")}, {10, QStringLiteral("terza")}}},
                                                           {QStringLiteral("12"),
                                                            {{10, QStringLiteral("uno")}, {20, QStringLiteral("C1")}, {10, QStringLiteral("due")}, {20, QStringLiteral("C2")}}},
                                                           {QStringLiteral("77"), {{10, QStringLiteral("senza coordinata")}}}})},
                                               coda));
    const long id = importa(file, [](Ventrapo3::Pratica& p) { p.setCodiceZelvo(QStringLiteral("c17f2530")); });
    ASSERT_GE(id, 1) << pratica->messaggioErrore().toStdString() << "\n" << pratica->Log().toStdString();
    EXPECT_EQ(pratica->messaggioErrore(), kPrefisso);
    EXPECT_EQ(pratica->codiceZelvo(), QStringLiteral("C17F2530"));
    const dao::Params chiave{vb::Variant(static_cast<int32_t>(id))};

    // Header.
    EXPECT_EQ(valore(QStringLiteral("SELECT codiceZelvo FROM PRATICHE WHERE idPratica = ?"), chiave), QStringLiteral("C17F2530"));
    EXPECT_EQ(valore(QStringLiteral("SELECT ImpresaSoggetto FROM PRATICHE WHERE idPratica = ?"), chiave), QString(65, QLatin1Char('A')));
    EXPECT_EQ(valore(QStringLiteral("SELECT ImpresaSoggetto1 FROM PRATICHE WHERE idPratica = ?"), chiave), QStringLiteral("BBBBB"));
    EXPECT_EQ(valore(QStringLiteral("SELECT PartitaIVA_CF FROM PRATICHE WHERE idPratica = ?"), chiave), QStringLiteral("01234567890"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CCIAA FROM PRATICHE WHERE idPratica = ?"), chiave), QStringLiteral("RM"));
    EXPECT_EQ(valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE idPratica = ?"), chiave), QStringLiteral("20"));
    EXPECT_EQ(valore(QStringLiteral("SELECT produttore FROM PRATICHE WHERE idPratica = ?"), chiave), QStringLiteral("ZELVO+069509"));
    EXPECT_EQ(valore(QStringLiteral("SELECT VersioneSpecifica FROM PRATICHE WHERE idPratica = ?"), chiave), QStringLiteral("3"));
    EXPECT_EQ(valore(QStringLiteral("SELECT Riferimento_Par FROM PRATICHE WHERE idPratica = ?"), chiave), QStringLiteral("PRA"));
    // The file's legal form does not reach the header: only the caller's does.
    EXPECT_EQ(valore(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE idPratica = ?"), chiave), QStringLiteral("<Null>"));
    EXPECT_TRUE(pratica->Log().contains(QStringLiteral("Non è stata specificata la forma giuridica.")));

    // The form's own row: filtered text, date, flag, the IMF field's case, the memo pieces.
    EXPECT_EQ(valore(QStringLiteral("SELECT provaTesto FROM MODULO_S1")), QStringLiteral("SOCIETA' PRIMA"));
    EXPECT_EQ(valore(QStringLiteral("SELECT Format(provaData, 'dd/mm/yyyy') FROM MODULO_S1")), QStringLiteral("31/12/2023"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1 WHERE provaFlag = True")), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT provaEmail FROM MODULO_S1")), QStringLiteral("Info@Esempio.it"));
    EXPECT_EQ(valore(QStringLiteral("SELECT provaNote FROM MODULO_S1")), QStringLiteral("PRIMA RIGA\r\nSECONDA\r\nTERZA"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1")), 1);

    // A grid panel: two rows with consecutive keys, both linked to the form's row.
    const QString idS1 = valore(QStringLiteral("SELECT IDMODULO_S1 FROM MODULO_S1"));
    auto righe = base->db().openRecordset(
        QStringLiteral("SELECT IDImpresa, IDMODULO_S1, provaDenominazione, provaCodice FROM MODULO_S1_16_IMPRESE_CUI_SUCCEDE ORDER BY IDImpresa"),
        dao::dbOpenSnapshot);
    ASSERT_FALSE(righe->eof());
    const long primaChiave = righe->value(QStringLiteral("IDImpresa")).toLong();
    EXPECT_EQ(righe->value(QStringLiteral("provaDenominazione")).toText(), QStringLiteral("UNO"));
    EXPECT_EQ(righe->value(QStringLiteral("IDMODULO_S1")).toText(), idS1);
    righe->moveNext();
    ASSERT_FALSE(righe->eof());
    EXPECT_EQ(righe->value(QStringLiteral("IDImpresa")).toLong(), primaChiave + 1);
    EXPECT_EQ(righe->value(QStringLiteral("provaCodice")).toText(), QStringLiteral("C2"));
    EXPECT_EQ(righe->value(QStringLiteral("IDMODULO_S1")).toText(), idS1);

    // A coordinate without a mapping is a warning only.
    EXPECT_TRUE(pratica->Log().contains(QStringLiteral("avv:\tDoveSalvare(2,77,10,,)\tCoordinate 2,77,10 non esistenti.")))
        << pratica->Log().toStdString();

    // Form tree: the base form, then the summary with its two documents.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModxPratica = 1 AND moduloBase = True "
                                   "AND codiceModulo = '2' AND tipoModulo = -1 AND ordineModuli = 1"),
                    chiave),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModxPratica = 2 AND codiceModulo = 'O' "
                                   "AND descrizioneModulo = 'RIEPILOGO'"),
                    chiave),
              1);
    EXPECT_EQ(valore(QStringLiteral("SELECT nomeFile FROM MODULO_RP WHERE tipoDocumento = 'U3T'")), QStringLiteral("C17F2530.U3T"));
    EXPECT_EQ(valore(QStringLiteral("SELECT nomeFile FROM MODULO_RP WHERE tipoDocumento = 'DIS'")), QStringLiteral("C17F2530.PDF"));
    EXPECT_EQ(valore(QStringLiteral("SELECT paginaFinale FROM MODULO_RP WHERE tipoDocumento = 'DIS'")), QStringLiteral("3"));
    // No attachments: no archive folder.
    EXPECT_FALSE(win::folderExists(programma->path(QStringLiteral("AllegatiImportati/C17F2530"))));
}

// The keys of the rows of a filing over several tables are new keys of each
// table, above every key it holds, and every child row points at its form's
// row: also after an import that failed halfway and was rolled back. On a
// local file they are the largest key of each table plus one, row after row,
// as the tables stand when the import begins; a server's sequences leave the
// numbers of the rolled-back import unused.
TEST_F(ImportazioneTest, ChiaviDelleRigheDopoUnImportazioneAnnullata) {
    base->run(QStringLiteral("INSERT INTO MODULO_S1 (IDMODULO_S1) VALUES (40);"
                             "INSERT INTO MODULO_S1_16_IMPRESE_CUI_SUCCEDE (IDImpresa, IDMODULO_S1) VALUES (70, 40)"));
    const bool locale = !base->db().onServer();
    const long prima = conta(QStringLiteral("SELECT Nz(MAX(idPratica), 0) FROM PRATICHE"));
    const QList<Riquadro> imprese{{QStringLiteral("12"),
                                   {{10, QStringLiteral("uno")}, {20, QStringLiteral("C1")}, {10, QStringLiteral("due")}, {20, QStringLiteral("C2")},
                                    {10, QStringLiteral("tre")}}}};
    // The rows of the grid panel are written, then the next panel fails.
    QList<Riquadro> fallita = imprese;
    fallita << Riquadro{QStringLiteral("10"), {{10, QString(60, QLatin1Char('X'))}}};
    EXPECT_EQ(importa(scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1(fallita)}))), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1_16_IMPRESE_CUI_SUCCEDE")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1")), 1);

    // The form row of the filing (through its tree row) and its grid rows.
    auto rigaModulo = [&](long idPratica) {
        return conta(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND moduloBase = True"),
                     dao::Params{vb::Variant(static_cast<int32_t>(idPratica))});
    };
    auto righeDi = [&](long modulo) {
        QList<long> chiavi;
        auto righe = base->db().openRecordset(
            QStringLiteral("SELECT IDImpresa FROM MODULO_S1_16_IMPRESE_CUI_SUCCEDE WHERE IDMODULO_S1 = ? ORDER BY IDImpresa"),
            dao::Params{vb::Variant(static_cast<int32_t>(modulo))}, dao::dbOpenSnapshot);
        for (; !righe->eof(); righe->moveNext()) chiavi << righe->value(QStringLiteral("IDImpresa")).toLong();
        return chiavi;
    };

    const long id = importa(scriviFile(QStringLiteral("C17F2531.U3T.XML"), xmlPratica({modelloS1(imprese)})));
    ASSERT_GE(id, 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    EXPECT_GT(id, prima);
    const long modulo = rigaModulo(id);
    EXPECT_GT(modulo, 40);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1 WHERE IDMODULO_S1 = ?"), dao::Params{vb::Variant(static_cast<int32_t>(modulo))}),
              1);
    const QList<long> chiavi = righeDi(modulo);
    ASSERT_EQ(chiavi.size(), 3);
    EXPECT_GT(chiavi.first(), 70);
    // Every grid row of the table is the old one or one of this filing's.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1_16_IMPRESE_CUI_SUCCEDE")), 4);
    if (locale) {
        EXPECT_EQ(id, prima + 1);
        EXPECT_EQ(modulo, 41);
        EXPECT_EQ(chiavi, (QList<long>{71, 72, 73}));
    }
    // A second filing goes on from there, above the first one's keys.
    const long seconda = importa(scriviFile(QStringLiteral("C17F2532.U3T.XML"), xmlPratica({modelloS1(imprese)})));
    ASSERT_GE(seconda, 1);
    EXPECT_GT(seconda, id);
    const long moduloSeconda = rigaModulo(seconda);
    EXPECT_GT(moduloSeconda, modulo);
    const QList<long> chiaviSeconda = righeDi(moduloSeconda);
    ASSERT_EQ(chiaviSeconda.size(), 3);
    EXPECT_GT(chiaviSeconda.first(), chiavi.last());
    if (locale) {
        EXPECT_EQ(moduloSeconda, 42);
        EXPECT_EQ(chiaviSeconda.last(), 76);
    }
}

// Two elements of one field in a row: a line this program's writer cut into
// pieces comes back whole, into a long Text column of a repeated table or a
// memo; anything its writer would have written whole is a value of its own
// (a further row, a further line of the memo).
struct CasoPezzi {
    const char* nome;
    const char* cody;    // "14": a Text(100) of a repeated table; "11": a memo of the form row
    QStringList pezzi;
    QStringList attesi;  // the rows of the Text column, or the memo's value
};

void PrintTo(const CasoPezzi& c, std::ostream* os) { *os << c.nome; }

class PezziDiUnaRiga : public ImportazioneTest, public ::testing::WithParamInterface<CasoPezzi> {};

TEST_P(PezziDiUnaRiga, SoloIlTaglioDelloScrittoreSiRicongiunge) {
    const CasoPezzi& c = GetParam();
    QList<provaimport::Campo> campi;
    for (const QString& p : c.pezzi) campi << provaimport::Campo{10, p};
    const long id = importa(scriviFile(QStringLiteral("C17F2530.U3T.XML"),
                                       xmlPratica({modelloS1({{QString::fromLatin1(c.cody), campi}})})));
    ASSERT_GE(id, 1) << pratica->messaggioErrore().toStdString();
    QStringList scritti;
    auto righe = base->db().openRecordset(
        QString::fromLatin1(c.cody) == QLatin1String("14")
            ? QStringLiteral("SELECT provaLunga FROM MODULO_S1_16_IMPRESE_CUI_SUCCEDE ORDER BY IDImpresa")
            : QStringLiteral("SELECT provaNote FROM MODULO_S1"),
        dao::dbOpenSnapshot);
    for (; !righe->eof(); righe->moveNext()) scritti << righe->fields(0).value().toText();
    EXPECT_EQ(scritti, c.attesi);
}

const QString k70 = QString(70, QLatin1Char('A'));
const QString k75 = k70 + QStringLiteral(" BBBB");                                      // 75, cut at its blank
const QString k80 = QString(40, QLatin1Char('A')) + QLatin1Char(' ') + QString(39, QLatin1Char('B'));  // 80 with a blank

INSTANTIATE_TEST_SUITE_P(
    Casi, PezziDiUnaRiga,
    ::testing::Values(
        CasoPezzi{"cut_at_a_blank", "14", {k75, QStringLiteral("CCCCCCCCCC DDD")}, {k75 + QStringLiteral(" CCCCCCCCCC DDD")}},
        CasoPezzi{"cut_inside_a_word", "14", {QString(80, QLatin1Char('A')), QStringLiteral("BBBBB")},
                  {QString(80, QLatin1Char('A')) + QStringLiteral("BBBBB")}},
        CasoPezzi{"eighty_with_a_blank_is_whole", "14", {k80, QStringLiteral("SECONDA")}, {k80, QStringLiteral("SECONDA")}},
        CasoPezzi{"a_line_of_eighty_is_never_cut", "14", {QString(75, QLatin1Char('A')), QStringLiteral("ABCD")},
                  {QString(75, QLatin1Char('A')), QStringLiteral("ABCD")}},
        CasoPezzi{"a_blank_at_the_end_was_written_whole", "14", {QString(78, QLatin1Char('A')) + QLatin1Char(' '),
                                                                 QStringLiteral("SECONDAPAROLA")},
                  {QString(78, QLatin1Char('A')), QStringLiteral("SECONDAPAROLA")}},
        CasoPezzi{"more_than_the_column_holds_is_two_values", "14",
                  {k70 + QStringLiteral(" BBBBBBBB"), QString(25, QLatin1Char('C')) + QStringLiteral(" DDDD")},
                  {k70 + QStringLiteral(" BBBBBBBB"), QString(25, QLatin1Char('C')) + QStringLiteral(" DDDD")}},
        CasoPezzi{"a_memo_line_cut_at_a_blank", "11", {k75, QStringLiteral("CCCCCCCCCC DDD")},
                  {k75 + QStringLiteral(" CCCCCCCCCC DDD")}},
        CasoPezzi{"memo_lines_written_whole", "11", {k80, QStringLiteral("SECONDA")}, {k80 + QStringLiteral("\r\nSECONDA")}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A value of a date field that is no date fails the import, naming the field,
// and writes nothing; a real date before 1601 leaves the column empty.
struct CasoData {
    const char* nome;
    const char* valore;
    bool importata;
    const char* colonna;  // provaData as dd/mm/yyyy after a successful import, "<Null>" when empty
};

class DataImportata : public ImportazioneTest, public ::testing::WithParamInterface<CasoData> {};

TEST_P(DataImportata, SoloUnaDataVeraEScritta) {
    const CasoData& c = GetParam();
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"),
                                    xmlPratica({modelloS1({{QStringLiteral("10"), {{20, QString::fromLatin1(c.valore)}}}})}));
    const long prima = righeScritte();
    const long id = importa(file);
    if (!c.importata) {
        EXPECT_EQ(id, 0);
        EXPECT_TRUE(pratica->messaggioErrore().contains(QStringLiteral("Modulo 2, riquadro 10, campo 20: '") +
                                                        QString::fromLatin1(c.valore) + QStringLiteral("' non è una data.")))
            << pratica->messaggioErrore().toStdString();
        EXPECT_FALSE(pratica->messaggioErrore().contains(QStringLiteral("Overflow")));
        EXPECT_EQ(righeScritte(), prima);
        return;
    }
    ASSERT_GE(id, 1) << pratica->messaggioErrore().toStdString();
    EXPECT_EQ(valore(QStringLiteral("SELECT Format(provaData, 'dd/mm/yyyy') FROM MODULO_S1")), QString::fromLatin1(c.colonna));
}

INSTANTIATE_TEST_SUITE_P(Casi, DataImportata,
                         ::testing::Values(CasoData{"corta", "0101", false, ""}, CasoData{"anno_zero", "01010000", false, ""},
                                           CasoData{"trenta_febbraio", "31022020", false, ""},
                                           CasoData{"nove", "99999999", false, ""}, CasoData{"zeri", "00000000", false, ""},
                                           CasoData{"prima_del_1601", "01011500", true, "<Null>"},
                                           CasoData{"bisestile", "29022024", true, "29/02/2024"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImportazioneTest, CodiceDalNomeDelFileOCodiceNuovo) {
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1()}));
    // The code the file's name gives.
    ASSERT_GE(importa(file), 1) << pratica->messaggioErrore().toStdString();
    EXPECT_EQ(pratica->codiceZelvo(), QStringLiteral("C17F2530"));
    // The same code again: a fresh one, and the old code in the annotations.
    const long seconda = importa(file);
    ASSERT_GE(seconda, 1);
    EXPECT_NE(pratica->codiceZelvo(), QStringLiteral("C17F2530"));
    EXPECT_EQ(pratica->codiceZelvo().size(), 8);
    EXPECT_EQ(valore(QStringLiteral("SELECT Annotazioni FROM PRATICHE WHERE idPratica = ?"), {vb::Variant(static_cast<int32_t>(seconda))}),
              QStringLiteral("C17F2530 IMPORTATA"));
    // A code asked for that is not valid: a fresh one too.
    const long terza = importa(file, [](Ventrapo3::Pratica& p) { p.setCodiceZelvo(QStringLiteral("corto")); });
    ASSERT_GE(terza, 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT Annotazioni FROM PRATICHE WHERE idPratica = ?"), {vb::Variant(static_cast<int32_t>(terza))}),
              QStringLiteral("CORTO IMPORTATA"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT codiceZelvo FROM PRATICHE)")), 3);
}

TEST_F(ImportazioneTest, FormaGiuridicaImpostaDalChiamante) {
    Coda coda;
    coda.natgiu = QStringLiteral("SR");
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1()}, coda));
    const long id = importa(file, [](Ventrapo3::Pratica& p) { p.setFormaGiuridica(QStringLiteral("sp")); });
    ASSERT_GE(id, 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE")), QStringLiteral("SP"));
    // Neither the caller nor the file: the warning, and no legal form.
    const QString senza = scriviFile(QStringLiteral("C17F2531.U3T.XML"), xmlPratica({modelloS1()}));
    const long id2 = importa(senza);
    ASSERT_GE(id2, 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE idPratica = ?"), {vb::Variant(static_cast<int32_t>(id2))}),
              QStringLiteral("<Null>"));
    EXPECT_TRUE(pratica->Log().contains(QStringLiteral("avv:\tScriviDatiObbligatori()\tNon è stata specificata la forma giuridica.")));
}

// ---- files the schema or the XML layer refuses ------------------------------

TEST_F(ImportazioneTest, FileNonConformeAlloSchema) {
    Modello m = modelloS1();
    m.codx = QStringLiteral("22");
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({m}));
    EXPECT_EQ(importa(file), 0);
    EXPECT_TRUE(pratica->messaggioErrore().startsWith(kPrefisso) && !pratica->messaggioErrore().startsWith(kPrefisso + QStringLiteral(" |")))
        << pratica->messaggioErrore().toStdString();
    EXPECT_TRUE(pratica->messaggioErrore().contains(QStringLiteral("codx")));
    EXPECT_EQ(pratica->Log(), QStringLiteral("*** Importazione pratica ") + file +
                                  QStringLiteral(" ***\r\nerr:\tIl file u3t non può essere letto o non è conforme allo schema."));
    EXPECT_EQ(righeScritte(), 0);

    // ApriU3T alone keeps its own line.
    auto p = nuovaPratica();
    EXPECT_FALSE(p->ApriU3T(file).has_value());
    EXPECT_TRUE(p->Log().startsWith(QStringLiteral("\r\nerr:\tApriU3T(") + file + QStringLiteral(")\t")));
}

// Documents the import could not handle, refused by the schema with a reason
// that names what is wrong.
struct CasoSchema {
    const char* nome;
    std::function<QString()> documento;
    const char* nelMotivo;
};

class Schema : public ::testing::TestWithParam<CasoSchema> {};

TEST_P(Schema, RifiutoConMotivo) {
    const CasoSchema& c = GetParam();
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("C17F2530.U3T.XML"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.documento().toLatin1());
    f.close();
    Ventrapo3::Pratica p;
    p.setSchema(QStringLiteral(ZELVO_SOURCE_DIR "/install/LIB/u3t.xsd"));
    EXPECT_FALSE(p.ApriU3T(file).has_value());
    EXPECT_TRUE(p.messaggioErrore().contains(QString::fromLatin1(c.nelMotivo))) << p.messaggioErrore().toStdString();
}

QString conSostituzione(const char* da, const char* a) { return xmlPratica({modelloS1()}).replace(QString::fromLatin1(da), QString::fromLatin1(a)); }

INSTANTIATE_TEST_SUITE_P(
    Casi, Schema,
    ::testing::Values(
        CasoSchema{"valore_oltre_80", [] { return xmlPratica({modelloS1({{QStringLiteral("10"), {{10, QString(81, QLatin1Char('A'))}}}})}); },
                   "CODZ_CAMPO"},
        CasoSchema{"campo_non_numerico", [] { return conSostituzione("codz=\"30\"", "codz=\"3x\""); }, "codz"},
        CasoSchema{"riquadro_senza_numero", [] { return conSostituzione("<RIQUADRO cody=\"65\">", "<RIQUADRO>"); }, "cody"},
        CasoSchema{"coda_senza_modello_base", [] { return conSostituzione("<MODELLO_BASE>2</MODELLO_BASE>", ""); }, "MODELLO_BASE"},
        CasoSchema{"senza_moduli", [] { return xmlPratica({}); }, "RECORD_DATI"},
        CasoSchema{"radice_diversa", [] { return QStringLiteral("<?xml version=\"1.0\"?><ALTRO/>"); }, "ALTRO"}),
    [](const ::testing::TestParamInfo<CasoSchema>& i) { return std::string(i.param.nome); });

// Hostile files, with the program's schema and without one: each refused at
// once (a hang would stop the run) with its reason in Italian, and nothing
// written.
class FileOstili : public ImportazioneTest, public ::testing::WithParamInterface<FileOstile> {};

TEST_P(FileOstili, RifiutatiSubitoConIlMotivo) {
    const FileOstile& c = GetParam();
    const QString file = cartellaDati() + QStringLiteral("/C17F2530.U3T.XML");
    {
        const QByteArray testo = c.testo(xmlPratica({modelloS1()}).toLatin1());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(testo) == testo.size());
    }
    for (const bool conSchema : {true, false}) {
        SCOPED_TRACE(conSchema ? "with the schema" : "without a schema");
        {
            testsupport::Scadenza guardia(std::chrono::seconds(120), "the import of " + c.nome);
            EXPECT_EQ(importa(file, [&](Ventrapo3::Pratica& p) {
                          if (!conSchema) p.setSchema(QString());
                      }),
                      0);
        }
        const QString motivo = conSchema ? c.motivo : c.motivoSenzaSchema;
        EXPECT_TRUE(pratica->messaggioErrore().startsWith(kPrefisso) && !pratica->messaggioErrore().startsWith(kPrefisso + QStringLiteral(" |")))
        << pratica->messaggioErrore().toStdString();
        EXPECT_TRUE(pratica->messaggioErrore().contains(motivo)) << pratica->messaggioErrore().toStdString();
        EXPECT_EQ(righeScritte(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, FileOstili, ::testing::ValuesIn(fileOstili()),
                         [](const ::testing::TestParamInfo<FileOstile>& i) { return i.param.nome; });

TEST_F(ImportazioneTest, DocumentoTroppoAnnidatoRifiutato) {
    QString profondo = QStringLiteral("<?xml version=\"1.0\"?><FILEZELVO_U3T>");
    for (int i = 0; i < 5000; ++i) profondo += QStringLiteral("<a>");
    for (int i = 0; i < 5000; ++i) profondo += QStringLiteral("</a>");
    profondo += QStringLiteral("</FILEZELVO_U3T>");
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), profondo);
    // Also without a schema the parser's limits refuse it.
    EXPECT_EQ(importa(file, [](Ventrapo3::Pratica& p) { p.setSchema(QString()); }), 0);
    EXPECT_GT(pratica->messaggioErrore().size(), kPrefisso.size() + 3);
    EXPECT_EQ(righeScritte(), 0);
}

// More forms than a filing can hold (their order is a short whole number):
// refused at once with the reason, before anything is written or the file's
// tree built, where every form past the bound would have failed one by one.
TEST_F(ImportazioneTest, PiuModuliDiQuantiUnaPraticaNeContieneRifiutato) {
    QList<provaimport::Modello> moduli{provaimport::modelloS1()};
    for (int i = 0; i < 32767; ++i) moduli << provaimport::Modello{QStringLiteral("P"), {{QStringLiteral("1"), {}}}};
    provaimport::Coda coda;
    coda.sequenzaModelli = QStringLiteral("2P");
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), provaimport::xmlPratica(moduli, coda));
    EXPECT_EQ(importa(file), 0);
    EXPECT_EQ(pratica->messaggioErrore().toStdString(),
              (kPrefisso + QStringLiteral("Il file contiene 32768 moduli: una pratica ne può contenere al massimo 32767.")).toStdString());
    EXPECT_EQ(righeScritte(), 0);
}

// ---- admission refusals -------------------------------------------------------

struct CasoRifiuto {
    const char* nome;
    std::function<QString()> documento;
    QString software;
    QString testo;    // in messaggioErrore
    QString voceLog;  // in Log (empty: none asked)
    QString modBase;
};

class Rifiuto : public ImportazioneTest, public ::testing::WithParamInterface<CasoRifiuto> {};

Modello modelloSemplice(const char* codx, QList<Riquadro> riquadri = {}) {
    Modello m{QString::fromLatin1(codx), {{QStringLiteral("0"), {{1, QStringLiteral("000000")}}}}};
    m.riquadri << riquadri;
    return m;
}
Riquadro registrazione(bool rea = true) {
    Riquadro r{QStringLiteral("65"), {{30, QStringLiteral("RM")}}};
    if (rea) r.campi << Campo{40, QStringLiteral("123456")};
    return r;
}

TEST_P(Rifiuto, NienteScritto) {
    const CasoRifiuto& c = GetParam();
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), c.documento());
    EXPECT_EQ(importa(file, {}, c.software), 0);
    EXPECT_TRUE(pratica->messaggioErrore().contains(c.testo)) << pratica->messaggioErrore().toStdString();
    if (!c.voceLog.isEmpty()) {
        EXPECT_TRUE(pratica->Log().contains(c.voceLog)) << pratica->Log().toStdString();
    }
    EXPECT_EQ(pratica->ModBase(), c.modBase);
    EXPECT_EQ(righeScritte(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Rifiuto,
    ::testing::Values(
        CasoRifiuto{"base_non_ammessa", [] { return xmlPratica({modelloSemplice("C", {registrazione()})}); }, QString(),
                    QStringLiteral("La sequenza dei moduli non rispetta le specifiche del formato u3t"),
                    QStringLiteral("avv:\tIl Modello (  ) non può essere allegato a un Modello ( C )."), QString()},
        CasoRifiuto{"figlio_non_ammesso", [] { return xmlPratica({modelloS1(), modelloSemplice("Z")}); }, QString(),
                    QStringLiteral("La sequenza dei moduli non rispetta"),
                    QStringLiteral("avv:\tIl Modello ( Z ) non può essere allegato a un Modello ( 2 )."), QString()},
        CasoRifiuto{"altra_piattaforma", [] { return xmlPratica({modelloSemplice("1")}); }, QString(),
                    QStringLiteral("Puoi importare pratiche con modello TA utilizzando la piattaforma Tolmar"),
                    QStringLiteral("avv:\tPuoi importare pratiche con modello TA"), QStringLiteral("1")},
        CasoRifiuto{"ordine_del_catalogo", [] { return xmlPratica({modelloS1(), modelloSemplice("O"), modelloSemplice("4")}); },
                    QString(), QStringLiteral("La sequenza dei moduli non rispetta le specifiche del formato u3t"),
                    QStringLiteral("err:\tIl file u3t non può essere letto o non è conforme alle specifiche."), QString()},
        CasoRifiuto{"base_sede_secondaria", [] { return xmlPratica({modelloSemplice("F", {registrazione()})}); }, QString(),
                    QStringLiteral("Questa versione di Zelvo Zodu non può gestire pratiche con modulo base SE"),
                    QStringLiteral("err:\tQuesta versione di Zelvo Zodu non può gestire pratiche con modulo base SE."), QString()},
        CasoRifiuto{"edizione_E_con_Zelvo", [] { return xmlPratica({modelloSemplice("E", {registrazione()})}); }, QStringLiteral("Zelvo"),
                    QStringLiteral("\rPratica non importabile perché non compatibile a Zelvo Zodu!"), QString(), QString()},
        CasoRifiuto{"edizione_Pirel", [] { return xmlPratica({modelloS1()}); }, QStringLiteral("Pirel"),
                    QStringLiteral("\rPratica non importabile perché non compatibile a Pirel Zodu!"), QString(), QString()},
        CasoRifiuto{"base_non_piu_ammessa", [] { return xmlPratica({modelloSemplice("Q", {registrazione()})}); }, QString(),
                    QStringLiteral("\rPratica non importabile perché contiene il modello 'S6' Non più ammesso \rdalle nuove specifiche ministeriali."),
                    QString(), QString()},
        CasoRifiuto{"ints_sotto_B",
                    [] {
                        Coda c;
                        c.natgiu = QStringLiteral("SR");
                        return xmlPratica({modelloSemplice("B", {registrazione()}), modelloSemplice("S", {{QStringLiteral("10"), {{10, QStringLiteral("Q")}}}})}, c);
                    },
                    QString(), QStringLiteral("\r\nQuesta pratica non può più essere gestita, perché non conforme alle nuove specifiche ministeriali."),
                    QString(), QString()},
        CasoRifiuto{"manca_riquadro_65", [] { return xmlPratica({modelloSemplice("4")}); }, QString(),
                    QStringLiteral("Manca il Riq. (65) A / ESTREMI ISCRIZIONE DELLA DOMANDA"), QString(), QString()},
        CasoRifiuto{"camera_troppo_lunga",
                    [] { return xmlPratica({modelloSemplice("B", {{QStringLiteral("65"), {{30, QStringLiteral("ROMA")}, {40, QStringLiteral("123456")}}}})}); },
                    QString(), QStringLiteral("Modulo B, riquadro 65, campo 30: Il campo è troppo piccolo"),
                    QStringLiteral("err:\tScriviDatiObbligatori("), QString()},
        CasoRifiuto{"manca_rea_B", [] { return xmlPratica({modelloSemplice("B", {registrazione(false)})}); }, QString(),
                    QStringLiteral("Manca Num. REA nel Riq. (65) A / ESTREMI ISCRIZIONE DELLA DOMANDA"), QString(), QString()},
        CasoRifiuto{"riquadro_che_fallisce",
                    [] { return xmlPratica({modelloS1({{QStringLiteral("10"), {{10, QString(60, QLatin1Char('X'))}}}})}); }, QString(),
                    QStringLiteral("Modulo 2, riquadro 10, campo 10: "), QStringLiteral("err:\t"), QString()},
        CasoRifiuto{"tabella_non_nello_schema",
                    [] { return xmlPratica({modelloS1({{QStringLiteral("13"), {{10, QStringLiteral("x")}}}})}); }, QString(),
                    QStringLiteral("Importazione annullata: "), QStringLiteral("err:\tApriRecord("), QString()},
        CasoRifiuto{"nome_allegato_non_ammissibile",
                    [] {
                        return xmlPratica({modelloS1(), modelloSemplice("O", {{QStringLiteral("1"),
                                                                               {{10, QStringLiteral("FILE_1.PDF")}, {20, QStringLiteral("A01")}}}})});
                    },
                    QString(), QStringLiteral("Attenzione il file FILE_1.PDF non può essere allegato"), QString(), QString()}),
    [](const ::testing::TestParamInfo<CasoRifiuto>& i) { return std::string(i.param.nome); });

TEST_F(ImportazioneTest, IntSSottoBConFormaAmmessaScritto) {
    Coda c;
    c.natgiu = QStringLiteral("SP");
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"),
                                    xmlPratica({modelloSemplice("B", {registrazione()}),
                                                modelloSemplice("S", {{QStringLiteral("10"), {{10, QStringLiteral("Q")}}}})},
                                               c));
    ASSERT_GE(importa(file), 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    EXPECT_EQ(valore(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS")), QStringLiteral("Q"));
    EXPECT_EQ(valore(QStringLiteral("SELECT NrRea FROM PRATICHE")), QStringLiteral("123456"));
}

// INT S stands as a base form of its own (the chamber and REA number in its
// panel 65): with the shipped admission rows, a filing of it, its notes and
// its summary is imported.
TEST_F(ImportazioneTest, IntSComeModuloBaseConAnnotazioniERiepilogo) {
    base->db().execute(QStringLiteral("DELETE FROM Ctr_Master"), dao::dbFailOnError);
    for (const QString& istruzione : dao::splitStatements(support::FreshDatabase::installedSchema()))
        if (istruzione.trimmed().startsWith(QLatin1String("INSERT INTO Ctr_Master "), Qt::CaseInsensitive))
            base->db().execute(istruzione, dao::dbFailOnError);
    Coda c;
    c.natgiu = QStringLiteral("SP");
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"),
                                    xmlPratica({modelloSemplice("S", {{QStringLiteral("10"), {{10, QStringLiteral("Q")}}}, registrazione()}),
                                                modelloSemplice("Z"), modelloSemplice("O")},
                                               c));
    ASSERT_GE(importa(file), 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    EXPECT_EQ(valore(QStringLiteral("SELECT codiceModulo FROM MODULI_X_PRATICHE WHERE moduloBase = True")), QStringLiteral("S"));
    EXPECT_EQ(valore(QStringLiteral("SELECT QuoteAzioni FROM MODULO_INTS")), QStringLiteral("Q"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE codiceModulo = 'Z' OR codiceModulo = 'O'")), 2);
}

TEST_F(ImportazioneTest, RigheDiSecondoLivelloSottoUnaRigaIntermedia) {
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"),
                                    xmlPratica({modelloS1(), modelloSemplice("S", {{QStringLiteral("20"),
                                                                                    {{10, QStringLiteral("ROSSI")}, {10, QStringLiteral("BIANCHI")}}}})}));
    ASSERT_GE(importa(file), 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    // One share row, made first and linked to the form's row; both holders under it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTS_AZIONIQUOTE")), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT IDMODULO_INTS FROM MODULO_INTS_AZIONIQUOTE")), valore(QStringLiteral("SELECT idINTS FROM MODULO_INTS")));
    const QString pacchetto = valore(QStringLiteral("SELECT idPacchetto FROM MODULO_INTS_AZIONIQUOTE"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTS_SOCI WHERE Idpacchetto = ?"), {vb::Variant(pacchetto.toLong())}), 2);
    EXPECT_EQ(valore(QStringLiteral("SELECT provaNome FROM MODULO_INTS_SOCI ORDER BY IDSocio DESC")), QStringLiteral("BIANCHI"));
}

TEST_F(ImportazioneTest, SequenzaDichiarataDiversaSoloAvviso) {
    Coda c;
    c.sequenzaDichiarata = true;
    c.sequenzaModelli = QStringLiteral("2P");
    // INT P forms under an S1 declare no kind: their panels are imported all the same.
    Modello p = modelloSemplice("P", {{QStringLiteral("65"), {{30, QStringLiteral("RM")}}}});
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1(), p, p}, c));
    ASSERT_GE(importa(file), 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    EXPECT_TRUE(pratica->Log().contains(QStringLiteral("avv:\tLa sequenza dei moduli dichiarata nel file u3t è diversa da quella effettiva.")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE codiceModulo = 'P' AND tipoModulo = 0")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTP WHERE CCIAAdi = 'RM'")), 2);
}

// The kind an INT P under another base form brings: the one its panel 85
// declares; under a registration a file that declares none makes it an
// appointment, elsewhere it stays without one. The form-tree row has
// kind 0 in every case.
struct CasoTipoIntP {
    const char* nome;
    const char* base;  // "5" for a local unit opened under an S1
    int campo85;          // the field of panel 85 the file carries, 0 for no panel 85
    const char* colonna;  // the kind column set, "" for none
};

class TipoIntP : public ImportazioneTest, public ::testing::WithParamInterface<CasoTipoIntP> {};

TEST_P(TipoIntP, DichiaratoOppureNomina) {
    const CasoTipoIntP& c = GetParam();
    QList<Modello> moduli;
    if (qstrcmp(c.base, "4") == 0)
        moduli << modelloSemplice("4", {{QStringLiteral("65"), {{30, QStringLiteral("RM")}}}});
    else
        moduli << modelloS1();
    if (qstrcmp(c.base, "5") == 0) moduli << modelloSemplice("5", {{QStringLiteral("85"), {{10, QStringLiteral("X")}}}});
    QList<Riquadro> riquadri{{QStringLiteral("65"), {{30, QStringLiteral("RM")}}}};
    if (c.campo85) riquadri.append({QStringLiteral("85"), {{c.campo85, QStringLiteral("X")}}});
    moduli << modelloSemplice("P", riquadri);
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica(moduli));
    ASSERT_GE(importa(file), 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    EXPECT_FALSE(pratica->Log().contains(QStringLiteral("Coordinate"))) << pratica->Log().toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE codiceModulo = 'P' AND tipoModulo = 0")), 1);
    for (const char* k : {"NUOVAPERSONA", "MODIFICAPERSONA", "CESSAZIONEPERSONA"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_INTP WHERE ") + QLatin1String(k) + QStringLiteral(" = True")),
                  qstrcmp(k, c.colonna) == 0 ? 1 : 0)
            << k;
}

INSTANTIATE_TEST_SUITE_P(Casi, TipoIntP,
                         ::testing::Values(CasoTipoIntP{"S1_senza", "2", 0, "NUOVAPERSONA"},
                                           CasoTipoIntP{"S1_modifica", "2", 120, "MODIFICAPERSONA"},
                                           CasoTipoIntP{"UL_di_S1_senza", "5", 0, ""},
                                           CasoTipoIntP{"S2_senza", "4", 0, ""},
                                           CasoTipoIntP{"S2_cessazione", "4", 130, "CESSAZIONEPERSONA"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// An INT P that starts its filing is the single page, the form the program
// makes when a filing starts with INT P: kind 0 in the form tree and for its
// panel rules, whatever its panel 85 declares (the declared field still
// comes in as data).
class TipoIntPDiBase : public ImportazioneTest, public ::testing::WithParamInterface<int> {};

TEST_P(TipoIntPDiBase, SemprePaginaSingola) {
    QList<Riquadro> riquadri{registrazione()};
    if (GetParam()) riquadri.append({QStringLiteral("85"), {{GetParam(), QStringLiteral("X")}}});
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloSemplice("P", riquadri)}));
    ASSERT_GE(importa(file), 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE codiceModulo = 'P' AND moduloBase = True "
                                   "AND tipoModulo = 0")),
              1);
    EXPECT_FALSE(pratica->Log().contains(QStringLiteral("vietato"))) << pratica->Log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Campo85, TipoIntPDiBase, ::testing::Values(0, 110, 120, 130));

TEST_F(ImportazioneTest, RiquadroVietatoNonImportato) {
    Modello p = modelloSemplice("P", {{QStringLiteral("20"), {{10, QStringLiteral("x")}}},
                                      {QStringLiteral("85"), {{110, QStringLiteral("X")}}}});
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1(), p}));
    ASSERT_GE(importa(file), 1) << pratica->messaggioErrore().toStdString();
    EXPECT_TRUE(pratica->Log().contains(QStringLiteral("avv:\tIl riquadro 20 del modulo P è vietato, quindi non è stato importato.")));
}

// The value checks of every form code of the file are read at once, by their
// codes as the engine compares them (without regard to case); the header's
// chamber comes from the first form that holds panel 65, here a later one.
TEST_F(ImportazioneTest, ControlliDiPiuCodiciECameraDaUnModuloSuccessivo) {
    base->db().execute(QStringLiteral("INSERT INTO Ctr_Detail (CodiceControllo, Coord_X, Coord_Y, Coord_z, AzioneControllo, controlloValore) "
                                      "VALUES ('P2', 'p', 65, 30, 'O', 'CampoIMF()')"),
                       dao::dbFailOnError);
    const Modello s1{QStringLiteral("2"), {{QStringLiteral("0"), {{1, QStringLiteral("000000")}}},
                                           {QStringLiteral("10"), {{40, QStringLiteral("Info@Esempio.it")}}}}};
    const Modello p = modelloSemplice("P", {{QStringLiteral("65"), {{30, QStringLiteral("Mi")}}}});
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({s1, p}));
    ASSERT_GE(importa(file), 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    EXPECT_EQ(valore(QStringLiteral("SELECT provaEmail FROM MODULO_S1")), QStringLiteral("Info@Esempio.it"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CCIAAdi FROM MODULO_INTP")), QStringLiteral("Mi"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CCIAA FROM PRATICHE")), QStringLiteral("Mi"));
}

// Forms of a local unit under the base form: the persons after it hang from
// it in the form tree (the first from the row before it, the next ones found
// by looking the unit up); a unit without its kind is refused once for each
// panel checked and once for its tree row.
class ModuliLocali : public ImportazioneTest {
protected:
    void SetUp() override {
        ImportazioneTest::SetUp();
        for (const char* m : {"F", "C", "P"})
            for (const char* padre : {"2", "F", "C"})
                base->db().execute(QStringLiteral("INSERT INTO Ctr_Master VALUES (?, 0, ?, ?)"),
                                   {vb::Variant(QString::fromLatin1(m)), vb::Variant(QString::fromLatin1(padre)),
                                    vb::Variant(QString::fromLatin1(m) + QString::fromLatin1(padre))},
                                   dao::dbFailOnError);
    }
    Modello persona() const { return modelloSemplice("P", {{QStringLiteral("65"), {{30, QStringLiteral("RM")}}}}); }
};

TEST_F(ModuliLocali, LePersoneDopoUnaSedeStannoSottoLaSede) {
    const Modello sede = modelloSemplice("F", {registrazione(), {QStringLiteral("85"), {{110, QStringLiteral("X")}}}});
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1(), sede, persona(), persona(), persona()}));
    const long id = importa(file);
    ASSERT_GE(id, 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    const dao::Params chiave{vb::Variant(static_cast<int32_t>(id))};
    const QString idSede = valore(QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'F'"), chiave);
    EXPECT_EQ(valore(QStringLiteral("SELECT IDModxPratica FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'F'"), chiave),
              QStringLiteral("2"));
    auto persone = base->db().openRecordset(
        QStringLiteral("SELECT IDModxPratica, IDModulo, IDPadreModPrat, ID_SottoModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND "
                       "codiceModulo = 'P' ORDER BY IDModxPratica"),
        chiave, dao::dbOpenSnapshot);
    QStringList sottoModuli;
    for (int riga = 3; riga <= 5; ++riga, persone->moveNext()) {
        ASSERT_FALSE(persone->eof());
        EXPECT_EQ(persone->value(QStringLiteral("IDModxPratica")).toLong(), riga);
        EXPECT_EQ(persone->value(QStringLiteral("IDPadreModPrat")).toLong(), 2) << "row " << riga;
        EXPECT_EQ(persone->value(QStringLiteral("IDModulo")).toText(), idSede) << "row " << riga;
        sottoModuli << persone->value(QStringLiteral("ID_SottoModulo")).toText();
    }
    EXPECT_EQ(sottoModuli, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})) << "each person its own row";
}

TEST_F(ModuliLocali, UnaSedeSenzaTipoERifiutataAOgniRiquadro) {
    const Modello sede = modelloSemplice("C", {registrazione(), {QStringLiteral("20"), {{10, QStringLiteral("x")}}}});
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1(), sede, persona()}));
    EXPECT_EQ(importa(file), 0);
    EXPECT_EQ(pratica->messaggioErrore().count(QStringLiteral("Non è specificato il 'tipo di denuncia' in un modulo S5")), 3)
        << pratica->messaggioErrore().toStdString();
    EXPECT_EQ(righeScritte(), 0);
}

TEST_F(ImportazioneTest, VersioneDiversaRifiutataDallUtente) {
    Coda c;
    c.versione = QStringLiteral("640");
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1()}, c));
    boxes->answer(ui::vbNo, QStringLiteral("specifiche diverse"));
    EXPECT_EQ(importa(file), 0);
    EXPECT_TRUE(pratica->messaggioErrore().endsWith(pratica->Log()));
    EXPECT_EQ(righeScritte(), 0);
    // Yes: the import goes on and the annotations name the file's version.
    boxes->answer(ui::vbYes, QStringLiteral("specifiche diverse"));
    const long id = importa(file);
    ASSERT_GE(id, 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT Annotazioni FROM PRATICHE")), QStringLiteral(" (640)"));
}

TEST_F(ImportazioneTest, OggettoRiusatoDopoUnErrore) {
    const QString buono = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1()}));
    const QString rotto = scriviFile(QStringLiteral("C17F2531.U3T.XML"), QStringLiteral("<FILEZELVO_U3T>"));
    pratica = nuovaPratica();
    EXPECT_FALSE(pratica->ApriU3T(rotto).has_value());
    EXPECT_EQ(pratica->Importa(base->handle(), programma->path(), buono), 0);
    EXPECT_EQ(righeScritte(), 0);
}

// ---- attachments --------------------------------------------------------------

TEST_F(ImportazioneTest, AllegatiArchiviatiNomiPericolosiRifiutati) {
    Modello o = modelloSemplice("O", {{QStringLiteral("1"),
                                       {{10, QStringLiteral("ATTO.PDF")},
                                        {20, QStringLiteral("A01")},
                                        {10, QStringLiteral("Statuto.pdf")},
                                        {20, QStringLiteral("A02")},
                                        {10, QStringLiteral("MANCANTE.PDF")},
                                        {20, QStringLiteral("A03")},
                                        {10, QStringLiteral("..\\..\\SEGRETO.TXT")},
                                        {20, QStringLiteral("A04")},
                                        {10, QStringLiteral("C:\\SEGRETO.TXT")},
                                        {20, QStringLiteral("A05")}}}});
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1(), o}));
    scriviFile(QStringLiteral("ATTO.PDF"), QStringLiteral("semplice"));
    scriviFile(QStringLiteral("ATTO.PDF.P7M"), QStringLiteral("firmato"));
    scriviFile(QStringLiteral("Statuto.pdf"), QStringLiteral("statuto"));
    // A file beside the data folder that a traversal name would reach.
    QFile segreto(base->file(QStringLiteral("SEGRETO.TXT")));
    ASSERT_TRUE(segreto.open(QIODevice::WriteOnly));
    segreto.write("segreto");
    segreto.close();

    const long id = importa(file);
    ASSERT_GE(id, 1) << pratica->messaggioErrore().toStdString() << pratica->Log().toStdString();
    const QString archivio = programma->path(QStringLiteral("AllegatiImportati/C17F2530"));
    // The signed copy wins over the plain file.
    EXPECT_TRUE(QFile::exists(archivio + QStringLiteral("/ATTO.PDF.P7M")));
    EXPECT_FALSE(QFile::exists(archivio + QStringLiteral("/ATTO.PDF")));
    EXPECT_TRUE(QFile::exists(archivio + QStringLiteral("/Statuto.pdf")));
    EXPECT_EQ(QDir(archivio).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(QFile::exists(programma->path(QStringLiteral("SEGRETO.TXT"))));

    auto nome = [this](const char* tipo) {
        return valore(QStringLiteral("SELECT nomeFile FROM MODULO_RP WHERE tipoDocumento = ?"), {vb::Variant(QString::fromLatin1(tipo))});
    };
    // Stored as the program writes a document's path, with "\": the data
    // file and the windows take the name after the last one.
    EXPECT_FALSE(nome("A01").contains(QLatin1Char('/'))) << nome("A01").toStdString();
    EXPECT_TRUE(nome("A01").endsWith(QStringLiteral("\\ATTO.PDF.P7M"))) << nome("A01").toStdString();
    EXPECT_EQ(QFileInfo(win::resolvePath(nome("A01"))).canonicalFilePath(),
              QFileInfo(archivio + QStringLiteral("/ATTO.PDF.P7M")).canonicalFilePath());
    EXPECT_EQ(QFileInfo(win::resolvePath(nome("A02"))).canonicalFilePath(),
              QFileInfo(archivio + QStringLiteral("/Statuto.pdf")).canonicalFilePath());
    EXPECT_EQ(nome("A03"), QStringLiteral("MANCANTE.PDF (non esistente)"));
    EXPECT_EQ(nome("A04"), QStringLiteral("..\\..\\SEGRETO.TXT (non esistente)"));
    EXPECT_EQ(nome("A05"), QStringLiteral("C:\\SEGRETO.TXT (non esistente)"));
    EXPECT_TRUE(pratica->Warning().contains(QStringLiteral(" | Impossibile trovare l'allegato MANCANTE.PDF")));
    EXPECT_TRUE(pratica->Log().contains(QStringLiteral("err:\tArchiviaAllegatiPratica()\tIl nome dell'allegato ..\\..\\SEGRETO.TXT non è ammesso")));
    EXPECT_TRUE(pratica->Log().contains(QStringLiteral("err:\tArchiviaAllegatiPratica()\tIl nome dell'allegato C:\\SEGRETO.TXT non è ammesso")));
    // The summary keeps its data-file and cover-sheet rows under the new code.
    EXPECT_EQ(nome("U3T"), QStringLiteral("C17F2530.U3T"));
    // One summary key; the form's rows numbered 1 to 5, the data file and the cover sheet after them.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT IDMODULO_RP FROM MODULO_RP)")), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT IDInterno FROM MODULO_RP WHERE tipoDocumento = 'A05'")), QStringLiteral("5"));
    EXPECT_EQ(valore(QStringLiteral("SELECT IDInterno FROM MODULO_RP WHERE tipoDocumento = 'DIS'")), QStringLiteral("7"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULI_X_PRATICHE WHERE codiceModulo = 'O'")), 1);
}

TEST_F(ImportazioneTest, RiepilogoDoppioElimnaLaPratica) {
    Modello o = modelloSemplice("O", {{QStringLiteral("1"),
                                       {{10, QStringLiteral("A.U3T")},
                                        {20, QStringLiteral("U3T")},
                                        {10, QStringLiteral("B.U3T")},
                                        {20, QStringLiteral("U3T")}}}});
    const QString file = scriviFile(QStringLiteral("C17F2530.U3T.XML"), xmlPratica({modelloS1(), o}));
    EXPECT_EQ(importa(file), 0);
    EXPECT_EQ(pratica->messaggioErrore(), kPrefisso + QStringLiteral("Errore nella struttura del Riepilogo: il file U3T è duplicato."));
    EXPECT_EQ(righeScritte(), 0);
}

// On a server the keys of a child table's rows are drawn at once, as many
// as the file's panels give (a field repeated in a panel is a row more): a
// file of many such rows costs the round trips of a file of one.
TEST_F(ImportazioneTest, ManyRowsOfAChildTableCostTheRoundTripsOfOne) {
    if (!support::serverMode()) GTEST_SKIP() << "round trips are a server's";
    auto file = [&](int righe, const QString& nome) {
        QList<Campo> campi;
        for (int i = 1; i <= righe; ++i) campi << Campo{10, QStringLiteral("IMPRESA %1").arg(i)} << Campo{20, QStringLiteral("C%1").arg(i)};
        return scriviFile(nome, xmlPratica({modelloS1({{QStringLiteral("12"), campi}})}));
    };
    const QString una = file(1, QStringLiteral("una.xml")), molte = file(60, QStringLiteral("molte.xml"));
    // What the first import reads once is kept for the next.
    ASSERT_GE(importa(una), 1) << pratica->messaggioErrore().toStdString();
    auto giri = [&](const QString& f, long* id) {
        const long long prima = dao::serverStatements() - dao::serverStatementsByClock();
        *id = importa(f);
        return dao::serverStatements() - dao::serverStatementsByClock() - prima;
    };
    long idUna = 0, idMolte = 0;
    const long long giriUna = giri(una, &idUna), giriMolte = giri(molte, &idMolte);
    ASSERT_GE(idMolte, 1) << pratica->messaggioErrore().toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODULO_S1_16_IMPRESE_CUI_SUCCEDE WHERE IDMODULO_S1 = (SELECT IDModulo FROM "
                                   "MODULI_X_PRATICHE WHERE IDPratica = ? AND moduloBase = True)"),
                    {vb::Variant(static_cast<int32_t>(idMolte))}),
              60);
    EXPECT_EQ(giriMolte, giriUna);
}

}  // namespace
}  // namespace provaimport
