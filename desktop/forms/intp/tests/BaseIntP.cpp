/*
 * Sets up the filing an INT P window test works on and drives that window as a user would. SetUp
 * puts every case on one shared database and rewrites the same rows; prepara then adds the INT P's
 * own filing row and panel states, which have to be there before a window opens. The helpers that
 * look up controls work on the window in finestra, so a case opens one with mostra or riapri
 * first. TearDown unloads and destroys that window before the base fixture is taken down.
 */
#include "desktop/forms/intp/tests/BaseIntP.h"

#include "automation/binding/GUI.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "tests/support/FreshDatabase.h"

#include <QTest>

namespace provaintp {

namespace {

// Keeps the one database alive across all the cases. It is released in TearDown, which googletest
// runs after the last test, rather than during static destruction at exit.
class AmbienteIntP : public ::testing::Environment {
public:
    void TearDown() override { base.reset(); }
    std::unique_ptr<support::FreshDatabase> base;
};
// AddGlobalTestEnvironment takes ownership and hands back the same pointer, so the cast is valid
// and nothing here may delete it. The static initialiser registers it before the tests are run.
AmbienteIntP* const ambiente = static_cast<AmbienteIntP*>(::testing::AddGlobalTestEnvironment(new AmbienteIntP));

// Built at the first request, so a run that selects none of these tests never pays for it; later
// calls return the handle of the same database.
dao::DatabasePtr baseDellaProva() {
    if (!ambiente->base) ambiente->base = std::make_unique<support::FreshDatabase>(support::FreshDatabase::installedSchema());
    return ambiente->base->handle();
}

// The tables a case may find filled or may write to. A table that a new test writes to belongs
// here too, so that the counts of righe start from zero.
const char* const kTabelleDellaPratica[] = {
    "PRATICHE", "MODULI_X_PRATICHE", "MODULO_S1", "MODULO_INTP", "MODULO_INTP_3_7_CARICHE", "MODULO_INTP_5_POTERI",
    "MODULO_INTP_CONFERIMENTI", "MODULO_INTP_INFO_PERSONA", "MODULO_INTP_DATI_ARTIGIANI", "G_ALBI_RUOLI",
    "G_COLLAB_TITOLARE_SOCIO", "RIQUADRI_X_MODULO", "ANAGRAFICA_PERSONE_FISICHE", "ANAGRAFICA_IMPRESE", "ARCHIVIO_NOTE"};

// Person 1 has a certified mail address and person 2 has none, which covers both the filled and
// the null columns. Person 2 was born in RM but lives in MI, so a birth field mixed up with a
// residence field shows. MODULI_X_PRATICHE gets only the S1 row here; the INT P's row depends on
// the case and comes from prepara.
const char* const kDatiPratica = R"(
INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, PartitaIVA_CF)
  VALUES (1, 'PROVAP', 20, 'ROSSI SRL', 'SR', '01234567897');
INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, codiceModulo, moduloBase,
  tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (1, 1, 1, 0, 0, '2', True, 0, 1, 'Modulo S1');
INSERT INTO MODULO_S1 (IDMODULO_S1, codiceFiscale, denominazione1, codiceFormaGiuridica, codiceStato, codiceProvincia,
  comune, cap, via, nrCivico) VALUES (1, '01234567897', 'ROSSI SRL', 'SR', 'I', 'RM', 'ROMA', '00184', 'VIA NAZIONALE', '10');
INSERT INTO MODULO_INTP (IDMODULO_INTP) VALUES (10);
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, codiceCittadinanza,
  codiceStatoNascita, codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza,
  comuneResidenza, viaResidenza, nrCivicoResidenza, nome_email_certificata, dominio_email_certificata)
  VALUES (1, 'RSSMRA80A01H501U', 'M', 'ROSSI', 'MARIO', '1980-01-01', 'I', 'I', 'RM', 'ROMA', 'I', 'RM', '00184', 'ROMA',
  'VIA CAVOUR', '5', 'mario.rossi', 'pec.it');
INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, codiceCittadinanza,
  codiceStatoNascita, codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza,
  comuneResidenza, viaResidenza, nrCivicoResidenza)
  VALUES (2, 'VRDGPP75C15H501P', 'M', 'VERDI', 'GIUSEPPE', '1975-03-15', 'I', 'I', 'RM', 'ROMA', 'I', 'MI', '20121',
  'MILANO', 'VIA DANTE', '3');
INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, codiceFormaGiuridica, codiceStato,
  codiceProvincia, comune, cap, via, nrCivico, senzaCodiceFiscale)
  VALUES (2, '11111111115', 'BIANCHI SPA', 'SP', 'I', 'MI', 'MILANO', '20121', 'VIA DANTE', '3', False)
)";

}  // namespace

// The shared database has to be in place before the first esegui, and the old rows go before the
// fixed keys are inserted again.
void BaseIntP::SetUp() {
    FinestraModuloTest::SetUp();
    condividiDatabase(baseDellaProva());
    for (const char* t : kTabelleDellaPratica) esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    esegui(QString::fromUtf8(kDatiPratica));
    pratica(1, QStringLiteral("PROVAP"), kIdIntP);
}

// With the key 10, a form is written as IDModulo 10, ID_SottoModulo 0, IDPadreModPrat 0, and a
// sub-form as IDModulo 1, ID_SottoModulo 10, IDPadreModPrat 1. The row always takes IDModxPratica
// 2, so a second call within a case needs dimentica first.
void BaseIntP::prepara(int tipo, bool sottoModulo) {
    // As a sub-form the row's own key is in ID_SottoModulo and IDModulo is
    // the parent's.
    esegui(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, "
                          "IDPadreModPrat, codiceModulo, moduloBase, tipoModulo, OrdineModuli, DescrizioneModulo) "
                          "VALUES (1, 2, ?, ?, ?, 'P', False, ?, 2, 'Intercalare P')"),
           {vb::Variant(sottoModulo ? 1L : kIdIntP), vb::Variant(sottoModulo ? kIdIntP : 0L),
            vb::Variant(sottoModulo ? 1L : 0L), vb::Variant(static_cast<long>(tipo))});
    // The workbench's kind of the form in the filing: a form, or a sub-form.
    globali().codiceModuloCorrente = sottoModulo ? QStringLiteral("S") : QStringLiteral("M");
    GestioneRiquadri::CreaListaRiquadri(1, kIdIntP, QStringLiteral("P"), QStringLiteral("N"), sottoModulo,
                                        QStringLiteral("2"), QStringLiteral("SR"));
    // Runs after the panel rows are created, as it only updates them. The NULL test is needed
    // because "Vietato = False" does not hold for a null, and such a panel would stay unticked.
    esegui(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DaCompilare = True WHERE IDPratica = 1 AND IDModulo = ? AND "
                          "(Vietato = False OR Vietato IS NULL)"),
           {vb::Variant(kIdIntP)});
}

// The handler is removed before unload so that no closing question comes up. The object itself
// lives on in posseduta_ until the next riapri or TearDown.
void BaseIntP::chiudi() {
    if (!finestra) return;
    finestra->onQueryUnload = nullptr;
    finestra->unload();
    finestra = nullptr;
}

// Leaves the MODULO_INTP row and the sections' rows alone: a loop that stores some must clear them
// itself.
void BaseIntP::dimentica() {
    esegui(QStringLiteral("DELETE FROM MODULI_X_PRATICHE WHERE IDModxPratica = 2"));
    esegui(QStringLiteral("DELETE FROM RIQUADRI_X_MODULO WHERE IDModulo = ?"), {vb::Variant(kIdIntP)});
}

void BaseIntP::TearDown() {
    scaricaFinestre();
    finestra = nullptr;
    posseduta_.reset();
    FinestraModuloTest::TearDown();
}

void BaseIntP::clicca(QWidget* w) { uitest::clickBox(w); }

// Expects exactly one box shown so far, so no other message may have come up earlier in the case.
void BaseIntP::codiceErrato(const CodiceErrato& c, ui::SSTab& schede,
                            const std::function<ui::CommandButton*(const char*)>& aggiungi) {
    schede.setTab(c.scheda);
    if (c.sezione) premi(aggiungi(c.sezione));
    auto& casella = dynamic_cast<ui::TextBox&>(controllo(QString::fromLatin1(c.casella)));
    ASSERT_TRUE(casella.enabled());
    // Queued before typing, because the message comes up while digita is still running.
    boxes->answer(ui::vbOK, QString::fromUtf8(c.messaggio));
    digita(casella, QString::fromLatin1(c.digitato));
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().back().request.title.toStdString(), c.titolo);
    EXPECT_EQ(boxes->shown().back().request.buttons, c.icona);
    EXPECT_TRUE(casella.text().isEmpty());
    EXPECT_EQ(boxes->pending(), 0);
}

// A failed ASSERT leaves only this helper; the calling test goes on. isVisible also needs the
// button's tab to be in front.
void BaseIntP::premi(ui::CommandButton* b) {
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->displayName().toStdString() << " cannot be pressed";
    QTest::mouseClick(b, Qt::LeftButton);
}

void BaseIntP::scegli(ui::ComboBox& c, const QString& voce) {
    for (int i = 0; i < c.listCount(); ++i)
        if (c.list(i) == voce) {
            c.setListIndex(i);
            return;
        }
    FAIL() << "no item " << voce.toStdString() << " in " << c.displayName().toStdString();
}

// Throws instead of returning null, as the callers need a reference.
ui::Control& BaseIntP::controllo(const QString& nome) {
    ui::Control* c = newZelvoDll3::GUI().AssegnaControllo(nome, finestra);
    if (!c) throw std::runtime_error("no control " + nome.toStdString());
    return *c;
}

// The condition is appended as it stands after AND, so one containing OR must bring its own
// parentheses.
long BaseIntP::righe(const QString& tabella, const QString& condizione) {
    return conta(tabella, QStringLiteral("IDMODULO_INTP = ") + QString::number(kIdIntP) +
                              (condizione.isEmpty() ? QString() : QStringLiteral(" AND ") + condizione));
}

// Compares addresses: pannello must be the element of f.griglie itself, since a copy gives -1.
int BaseIntP::indice(const FinestraIntP& f, const PannelloGriglia& pannello) {
    for (size_t i = 0; i < f.griglie.size(); ++i)
        if (&f.griglie[i] == &pannello) return static_cast<int>(i);
    return -1;
}

// Row 0 holds the titles, so row 1 is the first record and the grid must have one. The answer is
// queued before the click that asks for it. The record leaves the table only with the window's
// cmd_Salva.
void BaseIntP::cancellaPrima(FinestraIntP& f, PannelloGriglia& pannello) {
    pannello.griglia->setRow(1);
    f.SelezionaRiga(indice(f, pannello));
    boxes->answer(ui::vbYes, QStringLiteral("Si vuole eliminare la riga evidenziata?"));
    premi(pannello.pulsanti.Cancella);
}

}  // namespace provaintp
