// The filing data file: the whole file of the sample filing against expected
// files (output and export), the walk of the validated panels, and the
// pieces of a value.

#include "desktop/output/XmlPratica.h"
#include "desktop/output/tests/Prove.h"

#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"

#include <QDir>

namespace {

using provauscita::BaseUscita;

const QString kCartella = QStringLiteral("C:\\SPEDIX\\DATI\\PROVAXML.U3A\\");

DatiDistinta depositante() {
    DatiDistinta d;
    d.codiceFiscaleDepositante = QStringLiteral("DPSCRL80A01H501X");
    d.ragioneSocialeDepositante = QStringLiteral("STUDIO DEPOSITI");
    d.indirizzoDepositante = QStringLiteral("VIA ROMA 1 ROMA - (RM)");
    d.altriDatiDepositante = QStringLiteral(" TEL.061234");
    return d;
}

class FileDati : public BaseUscita {
protected:
    void SetUp() override {
        BaseUscita::SetUp();
        QDir().mkpath(locale(kCartella));
        pratica = std::make_shared<newZelvoDll3::Pratica>();
        pratica->Init(db().shared_from_this(), vb::Variant(7));
        pratica->setSequenzaEnti(QStringLiteral("R"));
    }
    // The writer run on the sample filing into cartella.
    bool creaXml(bool modoScarico, bool soloDocumenti = false, bool nuovoCodice = false, const QString& cartella = kCartella) {
        return XmlPratica::CreaXml(pratica, cartella, QStringLiteral("RM"), rea, depositante(), true, modoScarico,
                                   soloDocumenti, nuovoCodice);
    }
    // The fields of one panel of the written file, as "codz:text".
    QStringList campi(const QString& codx, const QString& cody, const QString& file = QStringLiteral("PROVAXML.U3T.XML")) {
        xml::Document d;
        if (!d.load(locale(kCartella + file))) return {QStringLiteral("(file non letto)")};
        QStringList esito;
        for (const xml::Node& c : d.selectNodes(QStringLiteral("//MODELLO[@codx='%1']/RIQUADRO[@cody='%2']/CODZ_CAMPO").arg(codx, cody)))
            esito << c.getAttribute(QStringLiteral("codz")) + QLatin1Char(':') + c.text();
        return esito;
    }
    QStringList riquadri(const QString& codx) {
        xml::Document d;
        d.load(locale(kCartella + QStringLiteral("PROVAXML.U3T.XML")));
        QStringList esito;
        for (const xml::Node& r : d.selectNodes(QStringLiteral("//MODELLO[@codx='%1']/RIQUADRO").arg(codx)))
            esito << r.getAttribute(QStringLiteral("cody"));
        return esito;
    }
    QString coda(const QString& elemento, const QString& file = QStringLiteral("PROVAXML.U3T.XML")) {
        xml::Document d;
        d.load(locale(kCartella + file));
        return d.selectSingleNode(QStringLiteral("//RECORD_CODA/") + elemento).text();
    }
    bool esiste(const QString& file = QStringLiteral("PROVAXML.U3T.XML")) { return win::fileExists(kCartella + file); }

    XmlPratica::PraticaPtr pratica;
    QString rea = QStringLiteral("123");
};

TEST_F(FileDati, UscitaComeAttesa) {
    ASSERT_TRUE(creaXml(true));
    EXPECT_EQ(leggi(kCartella + QStringLiteral("PROVAXML.U3T.XML")), atteso(QStringLiteral("PROVAXML.U3T.XML")));
    EXPECT_EQ(rea, QStringLiteral("0000123"));
    EXPECT_EQ((*g)->percorsoDatiScarico, kCartella);
}

// An export under a new code of a produced filing, with its documents only:
// NATGIU, the origin "E", the documents renamed after the new code.
TEST_F(FileDati, EsportazioneConNuovoCodiceComeAttesa) {
    (*g)->codicePraticaCorrente = QStringLiteral("NUOVOCOD");
    rea.clear();
    ASSERT_TRUE(creaXml(false, true, true));
    EXPECT_EQ(leggi(kCartella + QStringLiteral("NUOVOCOD.U3T.XML")), atteso(QStringLiteral("NUOVOCOD.U3T.XML")));
    EXPECT_FALSE(esiste());
    EXPECT_TRUE(rea.isEmpty());
}

TEST_F(FileDati, OrigineDaAltroProgramma) {
    esegui(QStringLiteral("UPDATE PRATICHE SET produttore = 'ALTRO SOFTWARE 2.0' WHERE IDPratica = 7"));
    ASSERT_TRUE(creaXml(true));
    EXPECT_EQ(coda(QStringLiteral("TIPO_SOFTWARE")), QStringLiteral("ZELVOI069509"));
    ASSERT_TRUE(creaXml(false));
    EXPECT_EQ(coda(QStringLiteral("TIPO_SOFTWARE")), QStringLiteral("ZELVOE069509"));
    esegui(QStringLiteral("UPDATE PRATICHE SET produttore = 'ZELVO+065004' WHERE IDPratica = 7"));
    ASSERT_TRUE(creaXml(true));
    EXPECT_EQ(coda(QStringLiteral("TIPO_SOFTWARE")), QStringLiteral("ZELVO+069509"));
}

TEST_F(FileDati, CodaConDatiMancanti) {
    esegui(QStringLiteral("UPDATE PRATICHE SET PartitaIVA_CF = NULL, Riferimento_num = NULL WHERE IDPratica = 7"));
    rea.clear();
    ASSERT_TRUE(creaXml(true));
    EXPECT_EQ(coda(QStringLiteral("CF_IMPRESA")), QStringLiteral("-----------"));
    EXPECT_EQ(coda(QStringLiteral("NREA_IMPRESA")), QString());
    EXPECT_EQ(coda(QStringLiteral("NPROT_RIFERIMENTO")), QString());
}

TEST_F(FileDati, NienteValidatoNessunFile) {
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_XML WHERE IDPratica = 7"));
    boxes->answer(ui::vbOK, QStringLiteral("La validazione non ha fornito alcun riquadro compilato."));
    EXPECT_FALSE(creaXml(true));
    EXPECT_FALSE(esiste());
    EXPECT_FALSE(XmlPratica::CreaXml(pratica, kCartella, QString(), rea, depositante(), false, true, false, false));
    EXPECT_FALSE(esiste());
}

TEST_F(FileDati, SenzaCodiceNessunFileMaRiuscito) {
    esegui(QStringLiteral("UPDATE PRATICHE SET CodiceZelvo = NULL WHERE IDPratica = 7"));
    boxes->answer(ui::vbOK, QStringLiteral("Manca il codice Zelvo della Pratica"));
    EXPECT_TRUE(creaXml(true));
    EXPECT_TRUE(QDir(locale(kCartella)).entryList(QDir::Files).isEmpty());
}

TEST_F(FileDati, ElencoDeiRiquadri) {
    esegui(QStringLiteral("UPDATE RIQUADRI_X_XML SET Riquadri = '@3@3@5@3' WHERE Modulo = '2'"));
    esegui(QStringLiteral("UPDATE RIQUADRI_X_XML SET Riquadri = '3@4' WHERE Modulo = 'S'"));
    esegui(QStringLiteral("UPDATE RIQUADRI_X_XML SET Riquadri = '' WHERE Modulo = 'O'"));
    ASSERT_TRUE(creaXml(true));
    EXPECT_EQ(riquadri(QStringLiteral("2")), (QStringList{"0", "3", "5", "3"}));
    EXPECT_EQ(riquadri(QStringLiteral("S")), (QStringList{"0", "4"}));
    EXPECT_EQ(riquadri(QStringLiteral("O")), (QStringList{"0"}));
    EXPECT_EQ(campi(QStringLiteral("O"), QStringLiteral("0")), (QStringList{"1:000000"}));
}

// A child table without rows writes nothing for its block; the form's field
// after the block is still written.
TEST_F(FileDati, BloccoFiglioSenzaRighe) {
    esegui(QStringLiteral("DELETE FROM G_ATTI WHERE IDMODULO_S1 = 3"));
    ASSERT_TRUE(creaXml(true));
    EXPECT_EQ(campi(QStringLiteral("2"), QStringLiteral("5")), (QStringList{"10:VIA ROMA 1", "40:FINE"}));
}

// Two child blocks in a row ending the panel: the continuation of the first
// walks the second (for forms other than INT S).
TEST_F(FileDati, DueBlocchiFigliConsecutivi) {
    esegui(QStringLiteral("DELETE FROM XMLCodifica WHERE CodX = '2' AND CodY = '05' AND CodZ = '040'"));
    esegui(QStringLiteral("INSERT INTO XMLCodifica VALUES ('2', '05', '035', 'MODULO_S1_16_IMPRESE_CUI_SUCCEDE', "
                          "'denominazione', 0, 0, 0, 40)"));
    esegui(QStringLiteral("INSERT INTO MODULO_S1_16_IMPRESE_CUI_SUCCEDE VALUES (1, 3, 'Vecchia Srl')"));
    esegui(QStringLiteral("INSERT INTO MODULO_S1_16_IMPRESE_CUI_SUCCEDE VALUES (2, 3, 'Antica Snc')"));
    ASSERT_TRUE(creaXml(true));
    EXPECT_EQ(campi(QStringLiteral("2"), QStringLiteral("5")),
              (QStringList{"10:VIA ROMA 1", "20:A01", "30:10012024", "20:A05", "35:VECCHIA SRL", "35:ANTICA SNC"}));
}

struct Caso160 {
    const char* valore;
    const char* seguente;
    bool ultimo;  // field 160 ends the panel
    std::vector<const char*> attesi;
};

class Campo160 : public FileDati, public testing::WithParamInterface<Caso160> {};

TEST_P(Campo160, RegolaDelCampoRipetuto) {
    const Caso160& c = GetParam();
    esegui(QStringLiteral("UPDATE MODULO_INTS SET valore160 = ?, valoreSeguente = ? WHERE idINTS = 4"),
           dao::Params{vb::Variant(c.valore), vb::Variant(c.seguente)});
    esegui(QStringLiteral("DELETE FROM XMLCodifica WHERE CodX = 'S' AND CodY = '03' AND CodZ <> '010'"));
    esegui(QStringLiteral("INSERT INTO XMLCodifica VALUES ('S', '03', '160', 'MODULO_INTS', 'valore160', 0, 0, 0, 40)"));
    if (!c.ultimo)
        esegui(QStringLiteral("INSERT INTO XMLCodifica VALUES ('S', '03', '170', 'MODULO_INTS', 'valoreSeguente', 0, 0, 0, 50)"));
    ASSERT_TRUE(creaXml(true));
    QStringList attesi{QStringLiteral("10:1250000")};
    for (const char* a : c.attesi) attesi << QString::fromUtf8(a);
    EXPECT_EQ(campi(QStringLiteral("S"), QStringLiteral("3")), attesi);
}

INSTANTIATE_TEST_SUITE_P(Casi, Campo160,
                         testing::Values(Caso160{"ABC", "ABC", false, {}}, Caso160{"ABC", "XYZ", false, {"160:ABC", "170:XYZ"}},
                                         Caso160{"ABC", "ABC", true, {"160:ABC"}}));

// The declarations of start of activity of form I1 panel 47: one row writes
// its field 100 only; three rows write 100 of the first, 110 of the second.
class Denunce : public FileDati, public testing::WithParamInterface<int> {};

TEST_P(Denunce, AvanzamentoDelleRighe) {
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (8, 'PROVAXML', 40)"));
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_XML"));
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                          "OrdineModuli) VALUES (8, 1, 6, '1', True, 1)"));
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_XML (IDPratica, IDModulo, Modulo, Riquadri) VALUES (8, 6, '1', '@47')"));
    esegui(QStringLiteral("INSERT INTO MODULO_I1 VALUES (6, 'Bianchi Luca')"));
    esegui(QStringLiteral("INSERT INTO XMLCodifica VALUES ('1', '47', '100', 'G_DENUNCIA_INIZIO_ATTIVITA', 'ente', 0, 0, 0, 10)"));
    esegui(QStringLiteral(
        "INSERT INTO XMLCodifica VALUES ('1', '47', '110', 'G_DENUNCIA_INIZIO_ATTIVITA', 'protocollo', 0, 0, 0, 20)"));
    for (int i = 1; i <= GetParam(); ++i)
        esegui(QStringLiteral("INSERT INTO G_DENUNCIA_INIZIO_ATTIVITA VALUES (?, 6, NULL, ?, ?)"),
               dao::Params{vb::Variant(i), vb::Variant(QStringLiteral("ENTE%1").arg(i)), vb::Variant(QStringLiteral("P%1").arg(i))});
    pratica->Init(db().shared_from_this(), vb::Variant(8));
    ASSERT_TRUE(creaXml(true));
    EXPECT_EQ(campi(QStringLiteral("1"), QStringLiteral("47")),
              (GetParam() == 1 ? QStringList{"100:ENTE1"} : QStringList{"100:ENTE1", "110:P2"}));
}

INSTANTIATE_TEST_SUITE_P(Righe, Denunce, testing::Values(1, 3));

// Panel 54 of I2 goes through the simple walker: each child block whole at
// its first field; the same panel of another form through the general one.
TEST_F(FileDati, Riquadro54DelModuloI2) {
    esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (8, 'PROVAXML', 40)"));
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_XML"));
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, codiceModulo, moduloBase, "
                          "OrdineModuli) VALUES (8, 1, 6, '3', True, 1)"));
    esegui(QStringLiteral("INSERT INTO RIQUADRI_X_XML (IDPratica, IDModulo, Modulo, Riquadri) VALUES (8, 6, '3', '@54')"));
    esegui(QStringLiteral("INSERT INTO MODULO_I2 VALUES (6, 'Bianchi Luca', 'Nota')"));
    esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI VALUES (1, 6, 'L1')"));
    esegui(QStringLiteral("INSERT INTO G_LICENZE_AUTORIZZAZIONI VALUES (2, 6, 'L2')"));
    esegui(QStringLiteral("INSERT INTO XMLCodifica VALUES ('3', '54', '010', 'MODULO_I2', 'denominazione', 0, 0, 0, 10)"));
    esegui(QStringLiteral("INSERT INTO XMLCodifica VALUES ('3', '54', '020', 'G_LICENZE_AUTORIZZAZIONI', 'numero', 0, 0, 0, 20)"));
    esegui(QStringLiteral("INSERT INTO XMLCodifica VALUES ('3', '54', '030', 'MODULO_I2', 'nota', 0, 0, 0, 30)"));
    pratica->Init(db().shared_from_this(), vb::Variant(8));
    ASSERT_TRUE(creaXml(true));
    EXPECT_EQ(campi(QStringLiteral("3"), QStringLiteral("54")), (QStringList{"10:BIANCHI LUCA", "20:L1", "20:L2", "30:NOTA"}));
}

// ---- the pieces of a value -------------------------------------------------

struct CasoPezzi {
    QString valore;
    QStringList pezzi;
};

class Pezzi : public FileDati, public testing::WithParamInterface<CasoPezzi> {};

TEST_P(Pezzi, TaglioDelValore) {
    XmlPratica::Definisci_Documento_XML(false);
    XmlPratica::StatoScrittura& s = XmlPratica::stato();
    ASSERT_TRUE(XmlPratica::CreaTag(s.radice, s.modello, QStringLiteral("2"), QStringLiteral("MODELLO"), false));
    ASSERT_TRUE(XmlPratica::CreaTag(s.modello, s.riquadro, QStringLiteral("1"), QStringLiteral("RIQUADRO"), false));
    XmlPratica::CreaTagCodZ(s.riquadro, s.campo, 90, GetParam().valore);
    QStringList pezzi;
    for (const xml::Node& c : s.riquadro.childNodes()) {
        EXPECT_EQ(c.attributes().size(), 2);
        EXPECT_EQ(c.attributes().first().nodeName(), QStringLiteral("codz"));
        EXPECT_EQ(c.getAttribute(QStringLiteral("maxsize")), QStringLiteral("80"));
        pezzi << c.text();
    }
    EXPECT_EQ(pezzi, GetParam().pezzi);
}

QString ripeti(const QString& t, int n) { return t.repeated(n); }

INSTANTIATE_TEST_SUITE_P(
    Casi, Pezzi,
    testing::Values(
        // 80 characters with blanks at both ends: one piece, kept whole.
        CasoPezzi{QStringLiteral(" ") + ripeti(QStringLiteral("ab"), 39) + QStringLiteral(" "),
                  {QStringLiteral(" ") + ripeti(QStringLiteral("AB"), 39) + QStringLiteral(" ")}},
        // 81 characters: cut at the last blank of the first 80, both trimmed.
        CasoPezzi{ripeti(QStringLiteral("x"), 70) + QStringLiteral(" ") + ripeti(QStringLiteral("y"), 10),
                  {ripeti(QStringLiteral("X"), 70), ripeti(QStringLiteral("Y"), 10)}},
        // 100 characters without a blank: 80 and 20.
        CasoPezzi{ripeti(QStringLiteral("z"), 100), {ripeti(QStringLiteral("Z"), 80), ripeti(QStringLiteral("Z"), 20)}},
        // Lines: CR LF separates, a bare LF joins, blank lines give nothing.
        CasoPezzi{QStringLiteral("prima\r\n\r\nseconda\r\n"), {QStringLiteral("PRIMA"), QStringLiteral("SECONDA")}},
        CasoPezzi{QStringLiteral("tut\nto"), {QStringLiteral("TUTTO")}},
        // A window whose only blank is its first character: an empty piece.
        CasoPezzi{ripeti(QStringLiteral("a"), 80) + QStringLiteral(" ") + ripeti(QStringLiteral("b"), 85),
                  {ripeti(QStringLiteral("A"), 80), QString(), ripeti(QStringLiteral("B"), 80), ripeti(QStringLiteral("B"), 5)}},
        CasoPezzi{QString(), {}}));

TEST_F(FileDati, CampoIMFMantieneLeMinuscole) {
    XmlPratica::Definisci_Documento_XML(false);
    XmlPratica::StatoScrittura& s = XmlPratica::stato();
    XmlPratica::CreaTag(s.radice, s.modello, QStringLiteral("2"), QStringLiteral("MODELLO"), false);
    XmlPratica::CreaTag(s.modello, s.riquadro, QStringLiteral("1"), QStringLiteral("RIQUADRO"), false);
    esegui(QStringLiteral("UPDATE Ctr_Detail SET controlloValore = 'lunghezza(3);CAMPOeuid()' WHERE Coord_z = 10"));
    XmlPratica::CreaTagCodZ(s.riquadro, s.campo, 30, QStringLiteral("Www.Sito.it"));
    XmlPratica::CreaTagCodZ(s.riquadro, s.campo, 10, QStringLiteral("Mario.Rossi"));
    XmlPratica::CreaTagCodZ(s.riquadro, s.campo, 20, QStringLiteral("Maiuscole"));
    QStringList testi;
    for (const xml::Node& c : s.riquadro.childNodes()) testi << c.text();
    EXPECT_EQ(testi, (QStringList{"Www.Sito.it", "Mario.Rossi", "MAIUSCOLE"}));
}

}  // namespace
