/*
 * Surrounds each form-window case with a main window, program-wide values and a database, and
 * drives the windows through their controls. SetUp leaves the database unset: the derived fixture
 * calls copiaDatabase or condividiDatabase, then pratica, before a window or query needs them.
 * Both ways store the database in globali().dbZelvo, which the SQL helpers read through baseDati.
 * The choice also decides the cleanup, since TearDown rolls back when inTransazione_ is set and
 * closes copia_ when there is one.
 */
#include "tests/support/FinestraModuloTest.h"

#include "desktop/framework/FormModulo.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "tests/support/SqlDiProva.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace testsupport {

void FinestraModuloTest::SetUp() {
    UiTest::SetUp();
    g = std::make_unique<GlobaliDiProva>();
    programma = std::make_unique<ScratchProgramFolder>();
    Globali& v = globali();
    v.percorsoProgramma = programma->path();
    v.cfgValidazioneImmediata = QStringLiteral("N");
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

void FinestraModuloTest::scaricaFinestre() {
    // Loops over a copy of the list, so that windows leaving it as they unload don't disturb the
    // iteration.
    for (ui::Form* f : QList<ui::Form*>(ui::forms()))
        if (f != principale.get()) {
            f->onQueryUnload = nullptr;
            f->onUnload = nullptr;
            f->unload();
        }
}

void FinestraModuloTest::imposta(ui::Control& c, const QString& valore) {
    // The casts are tried in this order and the first that fits decides how the value is set; a
    // control that fits none fails the case.
    if (auto* t = dynamic_cast<ui::TextBox*>(&c)) t->setText(valore);
    else if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) k->setValue(valore.toInt());
    else if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) o->setValue(valore == QLatin1String("1"));
    else if (auto* d = dynamic_cast<ui::DBCombo*>(&c)) d->setBoundText(valore);
    else if (auto* l = dynamic_cast<ui::ComboBox*>(&c)) {
        // A text that is not in the list leaves the selection as it was; with equal items the last
        // one stays selected.
        for (int i = 0; i < l->listCount(); ++i)
            if (l->list(i) == valore) l->setListIndex(i);
    } else ADD_FAILURE() << "no way to set " << c.displayName().toStdString();
}

// The counterpart of imposta, giving text that can be compared with the value set: a chosen option
// button reads "1", any other "0". A control of another type gives an empty string.
QString FinestraModuloTest::mostrato(ui::Control& c) {
    if (auto* t = dynamic_cast<ui::TextBox*>(&c)) return t->text();
    if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) return QString::number(k->value());
    if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) return o->value() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* d = dynamic_cast<ui::DBCombo*>(&c)) return d->boundText();
    if (auto* l = dynamic_cast<ui::ComboBox*>(&c)) return l->text();
    return QString();
}

// Works in two passes over the same voci: set and save, then reopen and compare. The caller's apri
// must open the same row both times, and salvato reads the stored column, so a value lost on the
// way to the database is told apart from one lost on loading.
FormModulo* FinestraModuloTest::salvaERileggi(const std::vector<VoceCampo>& voci,
                                              const std::function<FormModulo&()>& apri,
                                              const std::function<QString(const char* colonna)>& salvato,
                                              const std::function<void(FormModulo&)>& chiudi) {
    FormModulo* di_nuovo = nullptr;
    // A lambda of its own, so that its ASSERTs stop the loop and leave nullptr.
    [&] {
        FormModulo& f = apri();
        for (const VoceCampo& v : voci) {
            ui::Control* c = f.control(QString::fromLatin1(v.controllo));
            ASSERT_NE(c, nullptr) << v.controllo;
            imposta(*c, QString::fromUtf8(v.valore));
        }
        // Checked before the click, because a disabled button ignores the mouse and the failure
        // would surface only later as wrong columns.
        ASSERT_TRUE(f.cmd_Salva->enabled()) << "the changes mark the window modified";
        QTest::mouseClick(f.cmd_Salva, Qt::LeftButton);
        EXPECT_FALSE(f.datiModificati) << "saved";
        // The columns are read while the window is still open, so the values come from the click
        // and not from anything done on closing.
        for (const VoceCampo& v : voci)
            EXPECT_EQ(salvato(v.colonna).toStdString(), v.salvato) << v.controllo << " -> " << v.colonna;

        // From here on f may be gone; only the window from the second apri is used.
        chiudi(f);
        // This g is the reopened window and hides the fixture's member g inside the lambda.
        FormModulo& g = apri();
        for (const VoceCampo& v : voci) {
            ui::Control* c = g.control(QString::fromLatin1(v.controllo));
            ASSERT_NE(c, nullptr) << v.controllo;
            // With valore "5" and no mostrato the control must show "5"; with mostrato "5,00" it
            // must show "5,00".
            EXPECT_EQ(mostrato(*c).toStdString(), v.mostrato ? v.mostrato : v.valore) << v.controllo;
        }
        // Reached only when no ASSERT stopped the lambda. Failed EXPECTs are recorded but still
        // hand the window back.
        di_nuovo = &g;
    }();
    return di_nuovo;
}

// A missing control ends this function only, so a caller that must stop there has to check for a
// fatal failure itself. Controls that are neither text boxes nor option buttons are left alone.
void compila(ui::Form& f, const PannelloProva& p) {
    for (const Dettaglio& d : p.dettaglio) {
        ui::Control* c = f.control(QString::fromLatin1(d.controllo));
        ASSERT_NE(c, nullptr) << d.controllo;
        if (auto* t = dynamic_cast<ui::TextBox*>(c)) t->setText(QString::fromLatin1(d.valore));
        else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) o->setValue(true);
    }
}

// The order matters: windows go first, while the database and globals they may use still exist,
// then the transaction, then the references to the database, and the base fixture last.
void FinestraModuloTest::TearDown() {
    scaricaFinestre();
    principale.reset();
    if (inTransazione_) dao::dbEngine().workspace(0)->rollback();
    inTransazione_ = false;
    puntiDiIngressoModuli() = PuntiDiIngressoModuli();
    globali().praticaCorrente.reset();
    globali().dbZelvo.reset();
    // Null when the case used condividiDatabase, whose database therefore stays open for the next
    // case.
    if (copia_ && copia_->isOpen()) copia_->close();
    copia_.reset();
    g.reset();
    programma.reset();
    UiTest::TearDown();
}

void FinestraModuloTest::copiaDatabase(const QString& modello, const QString& connessione) {
    ASSERT_TRUE(cartellaDb_.isValid());
    const QString percorso = cartellaDb_.filePath(QStringLiteral("zelvo.mdb"));
    // QFile::copy does not overwrite, so a file left by an earlier call in the same case must go
    // first.
    QFile::remove(percorso);
    ASSERT_TRUE(QFile::copy(modello, percorso));
    copia_ = dao::openDatabase(percorso, connessione);
    globali().dbZelvo = copia_;
}

void FinestraModuloTest::condividiDatabase(const dao::DatabasePtr& db) {
    globali().dbZelvo = db;
    // The transaction belongs to workspace 0, so db has to be opened there for the rollback to
    // undo the case's writes.
    dao::dbEngine().workspace(0)->beginTrans();
    inTransazione_ = true;
}

void FinestraModuloTest::pratica(long idPratica, const QString& codicePratica, long idModulo,
                                 const QString& codiceModulo) {
    Globali& v = globali();
    v.idPraticaCorrente = idPratica;
    v.codicePraticaCorrente = codicePratica;
    v.idModuloCorrente = idModulo;
    v.codiceModuloCorrente = codiceModulo;
}

// Needs copiaDatabase or condividiDatabase to have run, as the pointer is dereferenced unchecked.
dao::Database& FinestraModuloTest::baseDati() { return *globali().dbZelvo; }

void FinestraModuloTest::esegui(const QString& sql, const dao::Params& parametri) {
    support::esegui(baseDati(), sql, parametri);
}

vb::Variant FinestraModuloTest::valore(const QString& sql, const dao::Params& parametri) {
    return support::valore(baseDati(), sql, parametri);
}

long FinestraModuloTest::conta(const QString& tabella, const QString& condizione) {
    return support::conta(baseDati(), tabella, condizione);
}

void FinestraModuloTest::rapporto(const QString& xml) {
    // The file is named after the current filing, so pratica comes first: code "ABC" gives
    // EsitiValidazione/ABC.xml.
    programma->writeFile(QStringLiteral("EsitiValidazione/") + globali().codicePraticaCorrente + QStringLiteral(".xml"),
                         xml.toUtf8());
}

void FinestraModuloTest::digita(ui::TextBox& casella, const QString& testo, QWidget* poi) {
    uitest::focus(casella.editor());
    uitest::type(casella.editor(), testo);
    lascia(poi);
}

void FinestraModuloTest::lascia(QWidget* poi) {
    // Without poi, climbs from the focused widget through its parents to the nearest FormModulo
    // and takes its cmd_Chiudi. When nothing has the focus, or no such window encloses it, the
    // focus stays where it is.
    for (QWidget* w = QApplication::focusWidget(); w && !poi; w = w->parentWidget())
        if (auto* finestra = dynamic_cast<FormModulo*>(w)) poi = finestra->cmd_Chiudi;
    if (poi) uitest::focus(poi);
}

}  // namespace testsupport
