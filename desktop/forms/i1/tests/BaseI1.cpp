#include "desktop/forms/i1/tests/BaseI1.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "tests/support/FreshDatabase.h"

#include <QTest>

namespace provai1 {

void clic(ui::CommandButton& pulsante) { QTest::mouseClick(&pulsante, Qt::LeftButton); }

const QString kCodiceFiscale = QStringLiteral("RSSMRA80A01H501U");

namespace {

class AmbienteI1 : public ::testing::Environment {
public:
    void TearDown() override { base.reset(); }
    std::unique_ptr<support::FreshDatabase> base;
};
AmbienteI1* const ambienteI1 = static_cast<AmbienteI1*>(::testing::AddGlobalTestEnvironment(new AmbienteI1));

dao::DatabasePtr baseDellaProva() {
    if (!ambienteI1->base)
        ambienteI1->base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    return ambienteI1->base->handle();
}

const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_I1", "G_LICENZE_AUTORIZZAZIONI", "G_FAMILIARI_PARTECIPI_ATTIVITA",
    "G_FAMILIARI_COLLABORATORI", "G_ALBI_RUOLI", "G_COLLAB_TITOLARE_SOCIO", "RIQUADRI_X_MODULO",
    "ANAGRAFICA_PERSONE_FISICHE", "ANAGRAFICA_IMPRESE", "ARCHIVIO_NOTE"};

const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, PartitaIVA_CF, CCIAA)
  VALUES (1, 'PROVAI1', 20, 'ROSSI MARIO', 'RSSMRA80A01H501U', 'RM');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, '1', True, 0, 1, 'Modulo I1');
INSERT INTO MODULO_I1 (IDMODULO_I1, codiceFiscale, cognome, nome, sesso, dataNascita, codiceCittadinanza, codiceStatoNascita,
  codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, comuneResidenza, cap, via,
  nrCivico, denominazione1, codiceStatoSede, codiceProvinciaSede, comuneSede, capSede, viaSede, nrCivicoSede)
  VALUES (1, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO', 'M', '1980-01-01', 'I', 'I', 'RM', 'ROMA', 'I', 'RM', 'ROMA', '00184',
  'VIA NAZIONALE', '10', 'ROSSI MARIO', 'I', 'RM', 'ROMA', '00184', 'VIA APPIA', '1');
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, codiceCittadinanza,
  codiceStatoNascita, codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza,
  comuneResidenza, viaResidenza, nrCivicoResidenza)
  VALUES (1, 'RSSMRA80A01H501U', 'M', 'ROSSI', 'MARIO', '1980-01-01', 'I', 'I', 'RM', 'ROMA', 'I', 'RM', '00184', 'ROMA',
  'VIA NAZIONALE', '10');
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, codiceCittadinanza,
  codiceStatoNascita, codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza,
  comuneResidenza, viaResidenza, nrCivicoResidenza)
  VALUES (2, 'BNCLCU80A01F205T', 'M', 'BIANCHI', 'LUCA', '1980-01-01', 'I', 'I', 'MI', 'MILANO', 'I', 'MI', '20121',
  'MILANO', 'VIA DANTE', '3');
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale, codiceStato, codiceProvincia,
  comune, cap, via, nrCivico) VALUES (1, 'RSSMRA80A01H501U', 'ROSSI MARIO', True, 'I', 'RM', 'ROMA', '00184',
  'VIA APPIA', '1')
)";

}  // namespace

dao::Database& BaseI1::db() { return *globali().dbZelvo; }

void BaseI1::SetUp() {
    UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    programma = std::make_unique<testsupport::ScratchProgramFolder>();
    Globali& v = globali();
    v.dbZelvo = baseDellaProva();
    v.percorsoProgramma = programma->path();
    v.nomeApplicazione = QStringLiteral("Zelvo Zodu");
    dao::dbEngine().workspace(0)->beginTrans();
    for (const char* t : kTabelleDellaPratica) db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratica));
    v.idPraticaCorrente = 1;
    v.codicePraticaCorrente = QStringLiteral("PROVAI1");
    v.idModuloCorrente = 1;
    v.codiceModuloCorrente = QStringLiteral("B");
    v.cfgValidazioneImmediata = QStringLiteral("N");
    GestioneRiquadri::CreaListaRiquadri(1, 1, QStringLiteral("1"), QStringLiteral("N"), false, QStringLiteral("1"),
                                        QString());
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "(Vietato = False OR Vietato IS NULL)"));
    puntiDiIngressoModuli() = PuntiDiIngressoModuli();
    principale = std::make_unique<ui::MdiForm>(QStringLiteral("MDIFrm"));
    auto* immagini = new ui::ImageList(principale.get(), QStringLiteral("ImageList1"));
    ImmaginiSegni::CaricaImmaginiSchede(*immagini);
    ui::Menu* aiuto = principale->addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&?"));
    aiuto->add(QStringLiteral("mnuValidazioneContestuale"), QStringLiteral("Controllo contestuale"))->setVisible(false);
    aiuto->add(QStringLiteral("mnuValidazionePratica"), QStringLiteral("&Validazione Pratica"))->setVisible(false);
    aiuto->add(QStringLiteral("mnuColonne"), QStringLiteral("&Colonne"));
    principale->moveTwips(0, 0, 15000, 11000);
    uitest::showActive(principale.get());
}

void BaseI1::TearDown() {
    for (ui::Form* f : QList<ui::Form*>(ui::forms()))
        if (f != principale.get()) {
            f->onQueryUnload = nullptr;
            f->onUnload = nullptr;
            f->unload();
        }
    w.reset();
    principale.reset();
    dao::dbEngine().workspace(0)->rollback();
    puntiDiIngressoModuli() = PuntiDiIngressoModuli();
    g.reset();
    programma.reset();
    UiTest::TearDown();
}

void BaseI1::esegui(const QString& sql, const dao::Params& parametri) {
    if (!parametri.empty()) {
        db().execute(sql, parametri, dao::dbFailOnError);
        return;
    }
    for (const QString& s : dao::splitStatements(sql)) db().execute(s, dao::dbFailOnError);
}

vb::Variant BaseI1::valore(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

long BaseI1::conta(const QString& tabella, const QString& condizione) {
    return valore(QStringLiteral("SELECT Count(*) FROM ") + tabella +
                  (condizione.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condizione))
        .toLong();
}

QString BaseI1::i1(const char* colonna) {
    return testo(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                 QStringLiteral(" FROM MODULO_I1 WHERE IDMODULO_I1 = 1"));
}

frm_36_ModuloI1& BaseI1::apri() {
    globali().idModuloCorrente = 1;
    w = std::make_unique<frm_36_ModuloI1>();
    w->OpenForm();
    return *w;
}

void BaseI1::digita(ui::TextBox& casella, const QString& testo, QWidget* poi) {
    uitest::focus(casella.editor());
    uitest::type(casella.editor(), testo);
    lascia(poi);
}

void BaseI1::lascia(QWidget* poi) {
    if (!poi) poi = w->cmd_Chiudi;
    uitest::focus(poi);
}

QString BaseI1::ultimoTitolo() const { return boxes->shown().isEmpty() ? QString() : boxes->shown().last().request.title; }
QString BaseI1::ultimoTesto() const { return boxes->shown().isEmpty() ? QString() : boxes->shown().last().request.prompt; }

}  // namespace provai1
