#pragma once
// The fixture of every form-window test (the framework's, each form
// family's): what a window needs around it, written once.
//
// SetUp: the scripted message boxes and dialogs (UiTest), fresh
// program-wide values (GlobaliDiProva, "Validazione Immediata" off), a
// scratch program folder, the modules' entry points cleared, and a main
// window with the tab pictures and the form windows' menu items, shown and
// active. The database comes from the derived fixture, in one of two ways:
// - copiaDatabase: a copy of a model database file for each case (slower,
//   every case starts from the file);
// - condividiDatabase: one database for the whole run, each case inside a
//   transaction rolled back at its end (the writes of a case cost no flush).
// TearDown unloads every window left open without its questions, closes the
// main window, rolls the case back or closes its copy, and restores what it
// changed.
//
// Helpers drive the window as a user does (digita, lascia) and read the
// rows behind it (esegui, valore, testo, conta).

#include "core/common/Globali.h"
#include "tests/support/CampiFinestra.h"
#include "tests/support/ScratchProgramFolder.h"
#include "tests/support/UiTest.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class FormModulo;

namespace testsupport {

class FinestraModuloTest : public uitest::UiTest {
public:
    // Types into a box as a user does: the focus, the keys, then the focus
    // moves on to `poi` (by default the "&Chiudi" of the box's form window).
    static void digita(ui::TextBox& casella, const QString& testo, QWidget* poi = nullptr);
    // The focus moves to poi (by default the "&Chiudi" of the window that
    // holds the focus): the box that had it gets its LostFocus.
    static void lascia(QWidget* poi = nullptr);

protected:
    void SetUp() override;
    void TearDown() override;

    // The case works on a copy of the database file modello, opened with
    // connessione (";pwd=...").
    void copiaDatabase(const QString& modello, const QString& connessione);
    // The case works on db inside a transaction rolled back at its end.
    void condividiDatabase(const dao::DatabasePtr& db);

    // Points the program-wide values at a filing and its form row, as the
    // workbench does before it opens a form window.
    void pratica(long idPratica, const QString& codicePratica, long idModulo,
                 const QString& codiceModulo = QStringLiteral("B"));

    dao::Database& baseDati();
    void esegui(const QString& sql, const dao::Params& parametri = {});
    vb::Variant valore(const QString& sql, const dao::Params& parametri = {});
    QString testo(const QString& sql, const dao::Params& parametri = {}) { return valore(sql, parametri).toText(); }
    long conta(const QString& tabella, const QString& condizione = QString());
    // The validation report of the current filing.
    void rapporto(const QString& xml);

    // Unloads every window but the main one, without their questions (a
    // fixture that owns a window calls it before destroying it).
    void scaricaFinestre();

    // A bound control set from a text as the user sets it (a text box gets
    // the text; a check box is ticked with "1"; an option button is chosen
    // with "1"; a data-bound list takes the code; another list shows its item
    // of that text), and what it shows in the same terms.
    static void imposta(ui::Control& controllo, const QString& valore);
    static QString mostrato(ui::Control& controllo);

    // The loop of the field tests: every voce set on the window apri opens,
    // "&Applica" clicked (it must be enabled, and the window is saved after
    // it), each column read with salvato and matched, the window closed with
    // chiudi and opened anew with apri, each control's text matched. Returns
    // the window opened anew, or nullptr when a fatal failure stopped it.
    FormModulo* salvaERileggi(const std::vector<VoceCampo>& voci, const std::function<FormModulo&()>& apri,
                              const std::function<QString(const char* colonna)>& salvato,
                              const std::function<void(FormModulo&)>& chiudi);

    std::unique_ptr<GlobaliDiProva> g;
    std::unique_ptr<ScratchProgramFolder> programma;
    std::unique_ptr<ui::MdiForm> principale;

private:
    QTemporaryDir cartellaDb_;
    dao::DatabasePtr copia_;
    bool inTransazione_ = false;
};

}  // namespace testsupport
