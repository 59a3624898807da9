#include "desktop/forms/s5/tests/BaseS5.h"

#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "tests/support/FreshDatabase.h"

namespace provas5 {

namespace {

class AmbienteS5 : public ::testing::Environment {
public:
    void TearDown() override { base.reset(); }
    std::unique_ptr<support::FreshDatabase> base;
};
AmbienteS5* const ambienteS5 = static_cast<AmbienteS5*>(::testing::AddGlobalTestEnvironment(new AmbienteS5));

dao::DatabasePtr baseDellaProva() {
    if (!ambienteS5->base)
        ambienteS5->base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    return ambienteS5->base->handle();
}

const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_S5", "G_ALBI_RUOLI", "G_LICENZE_AUTORIZZAZIONI",
    "G_FAMILIARI_PARTECIPI_ATTIVITA", "G_OPERE", "G_BENI_SERVIZI", "G_ATTIVITA_ICNPO", "RIQUADRI_X_MODULO",
    "ANAGRAFICA_PERSONE_FISICHE", "ARCHIVIO_NOTE"};

const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF, CCIAA)
  VALUES (1, 'PROVAS5', 20, 'ROSSI SRL', 'SR', '01234567897', 'RM');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, 'C', True, 1, 1, 'Modulo S5');
INSERT INTO MODULO_S5 (IDMODULO_S5, CCIAAdi, numeroREA) VALUES (1, 'RM', 123456);
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome) VALUES (1, 'RSSMRA80A01H501U', 'ROSSI', 'MARIO');
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, cognome, nome) VALUES (2, 'BNCNNA85C41F205D', 'BIANCHI', 'ANNA')
)";

}  // namespace

dao::Database& BaseS5::db() { return *globali().dbZelvo; }

void BaseS5::SetUp() {
    UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    programma = std::make_unique<testsupport::ScratchProgramFolder>();
    Globali& v = globali();
    v.dbZelvo = baseDellaProva();
    v.percorsoProgramma = programma->path();
    dao::dbEngine().workspace(0)->beginTrans();
    for (const char* t : kTabelleDellaPratica) db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratica));
    v.idPraticaCorrente = 1;
    v.codicePraticaCorrente = QStringLiteral("PROVAS5");
    v.idModuloCorrente = 1;
    v.codiceModuloCorrente = QStringLiteral("B");
    v.cfgValidazioneImmediata = QStringLiteral("N");
    tipo(1);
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

void BaseS5::TearDown() {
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

void BaseS5::tipo(int tipoModulo) {
    tipo_ = tipoModulo;
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET tipoModulo = ? WHERE IDPratica = 1 AND IDModxPratica = 1"),
           {vb::Variant(static_cast<long>(tipoModulo))});
    esegui(QStringLiteral("UPDATE MODULO_S5 SET INIZIO = ?, MODIFICA = ?, CESSAZIONE = ? WHERE IDMODULO_S5 = 1"),
           {tipoModulo == 1, tipoModulo == 2, tipoModulo == 3});
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO"));
    // The panel states of the new form; the user ticks every panel to compile.
    RegoleRiquadri::creaListaRiquadri(1, 1, QStringLiteral("C"), QStringLiteral("N"), false, QStringLiteral("C"),
                                      QString(), false);
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = 1 AND "
                          "(Vietato = False OR Vietato IS NULL)"));
}

FormModulo& BaseS5::apri() {
    // As the workbench does before it shows a form window.
    globali().idModuloCorrente = 1;
    if (tipo_ == 3)
        w = std::make_unique<Frm_32_ModuloS5_cess>();
    else
        w = std::make_unique<Frm_32_ModuloS5>(tipo_);
    w->OpenForm();
    return *w;
}

Frm_32_ModuloS5& BaseS5::apriS5(int tipoModulo) {
    if (tipoModulo != tipo_) tipo(tipoModulo);
    apri();
    return s5();
}

Frm_32_ModuloS5_cess& BaseS5::apriCessazione() {
    if (tipo_ != 3) tipo(3);
    apri();
    return cess();
}

void BaseS5::esegui(const QString& sql, const dao::Params& parametri) {
    if (!parametri.empty()) {
        db().execute(sql, parametri, dao::dbFailOnError);
        return;
    }
    for (const QString& s : dao::splitStatements(sql)) db().execute(s, dao::dbFailOnError);
}

vb::Variant BaseS5::valore(const QString& sql, const dao::Params& parametri) {
    auto rs = db().openRecordset(sql, parametri, dao::dbOpenSnapshot);
    return rs->eof() ? vb::Variant() : rs->fields(0).value();
}

QString BaseS5::colonna(const QString& nome) {
    return testo(QStringLiteral("SELECT [") + nome + QStringLiteral("] FROM MODULO_S5 WHERE IDMODULO_S5 = 1"));
}

long BaseS5::conta(const QString& tabella, const QString& condizione) {
    return valore(QStringLiteral("SELECT Count(*) FROM ") + tabella +
                  (condizione.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condizione))
        .toLong();
}

void BaseS5::rapporto(const QString& xml) {
    programma->writeFile(QStringLiteral("EsitiValidazione/PROVAS5.xml"), xml.toUtf8());
}

void BaseS5::digita(ui::TextBox& casella, const QString& testo, QWidget* poi) {
    uitest::focus(casella.editor());
    uitest::type(casella.editor(), testo);
    lascia(poi);
}

void BaseS5::mostra(QWidget* controllo) {
    auto* esterne = dynamic_cast<ui::SSTab*>(w->control(QStringLiteral("SSTab1")));
    ui::SSTab* interne = nullptr;
    for (ui::Control* c : w->controls())
        if (c->name() == QLatin1String("SSTab2")) interne = dynamic_cast<ui::SSTab*>(c);
    for (int i = 0; i < esterne->tabs(); ++i) {
        esterne->setTab(i);
        if (controllo->isVisibleTo(w.get())) return;
        if (!interne || !interne->isVisibleTo(w.get())) continue;
        for (int j = 0; j < interne->tabs(); ++j) {
            interne->setTab(j);
            if (controllo->isVisibleTo(w.get())) return;
        }
    }
}

void BaseS5::lascia(QWidget* poi) {
    if (!poi) poi = w->cmd_Chiudi;
    uitest::focus(poi);
}

}  // namespace provas5
