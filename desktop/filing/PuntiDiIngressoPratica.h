#pragma once
// Where the new-filing wizard and the filing workbench hand over to windows
// and procedures that other parts of the program provide: the program's
// frame, the validation engine and the output. Each part fills its entry
// points when it joins the program (at start-up); an entry point left empty
// means that the feature is not there yet, and the caller says so or does
// nothing more (stated for each).

#include "automation/model/Pratica.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {
class Form;
}

using PraticaPtr = std::shared_ptr<newZelvoDll3::Pratica>;

struct PuntiDiIngressoPratica {
    // ---- the program's frame

    // The option dialog frm_150_Richiesta.OpenForm: one option button per
    // (caption, code) pair, the first chosen; answers the code of the option
    // confirmed, 5 when the request was cancelled. Empty: the request counts
    // as cancelled, after a notice.
    std::function<long(const QList<QPair<QString, QString>>& opzioni)> richiesta;

    // The support log ScriviLogErrori(lines, name): "" is
    // EsitiValidazione\Errori.log, rewritten with the lines given. Empty:
    // nothing is written.
    std::function<void(const QStringList& righe, const QString& nome)> scriviLogErrori;

    // The index of filings searches again and selects its first row
    // (frm_1_Indice.Ricerca and Salta_a_Riga(1)). Empty: nothing to refresh.
    std::function<void()> aggiornaIndice;

    // The information window frm_101_InfoWEB, modal. Empty: nothing shown.
    std::function<void()> mostraInformazioni;

    // The stored-message window Frm_208_Messaggi.OpenForm(IDMessaggio),
    // modal. Empty: the message's text is shown in a plain box.
    std::function<void(const QString& idMessaggio)> mostraMessaggio;

    // ---- the validation engine

    // PraticaValida(filing, show outcome, result, interactive): validates the
    // whole filing, writes its report and sets its state (40 or 30); true when
    // the run completed, result (preset true) false when errors were found.
    // Empty: the validation is not there; callers refuse to go on with the
    // notice that it is not available.
    std::function<bool(const PraticaPtr& pratica, bool mostraEsito, bool& esito, bool interattivo)> praticaValida;

    // Frm_200_Controlli.OpenForm(IDPratica, code, interactive, proceed,
    // passed): the validation of a whole filing in its progress window;
    // passed comes back true when the filing passed. Empty: as above.
    std::function<void(long idPratica, const QString& codice, bool interattivo, bool procedi, bool& superata)>
        controlliPratica;

    // ---- the output

    // frm_8_Distinta.OpenForm(filing, parent): the modal cover-sheet window,
    // whose save produces the output folder. Empty: the output cannot be
    // produced in this version, and the run says so.
    std::function<void(const PraticaPtr& pratica, ui::Form& padre)> apriDistinta;

    // Frm_63_GestioneFilePratica.OpenForm(IDPratica): the produced-folder
    // window; when it closes it refreshes the filing's state and calls the
    // workbench's GestioneTastiScarico. Empty: a notice.
    std::function<void(long idPratica)> apriGestioneFilePratica;

    // frm_64_ScarichiPrecedenti.OpenForm(IDPratica, folder): the earlier
    // outputs of the filing. Empty: a notice.
    std::function<void(long idPratica, const QString& cartella)> apriScarichiPrecedenti;

    // The filing's data for a preview in the folder (ending in "\"): its
    // cover-sheet data gathered without preparing a folder (caricadatiDistinta)
    // and its data file code + ".U3T.XML" written and converted into
    // code + ".U3T" (generaFileDati). False when a step failed (after its own
    // message). Empty: previews are not available in this version.
    std::function<bool(const PraticaPtr& pratica, const QString& cartella)> preparaFileDati;

    // produciVisuraQuadri(U3T file, mode, IDPratica): checks the U3T file and
    // writes the panel view "VISQUAD.txt" beside it; false on failure.
    std::function<bool(const QString& fileU3T, int modo, long idPratica)> produciVisuraQuadri;

    // convertiPDF(folder, text file): the renderer turns the text file of the
    // folder into a PDF named after its base name; false on failure (after its
    // message).
    std::function<bool(const QString& cartella, const QString& fileTesto)> convertiPDF;
};

// The entry points of the run.
PuntiDiIngressoPratica& puntiDiIngressoPratica();
