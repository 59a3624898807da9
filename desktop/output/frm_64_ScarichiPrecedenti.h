#pragma once
// frm_64_ScarichiPrecedenti, "(64) Scarichi della pratica": the output folders
// that earlier output runs left for one filing under the output root, found
// by the filing id in each folder's output record (<code>.ced), with the date,
// the anomalies, whether it is the current output and whether it was sent.
// "&Esplora" opens the selected folder, "Canc&ella" deletes an earlier one
// (never the current one). Modal.

#include "platform/ui/Ui.h"

#include <QList>

class frm_64_ScarichiPrecedenti : public ui::Form {
public:
    struct Scarico {
        QString cartella;  // the name inside the output root
        QString dataScarico;
        QString anomalie;
        QString attuale;   // "X" or ""
        QString spedita;   // "X" or ""
    };

    frm_64_ScarichiPrecedenti();

    // Scans the filing's outputs; with none shows "Per la pratica in esame non
    // è stato trovato alcuno scarico!" and returns, else shows the window
    // modally and returns when it is closed.
    void OpenForm(long myIdPratica, const QString& pathPraticaAttuale);

    // The outputs of the filing found under the output root.
    static QList<Scarico> CaricaScarichi(long idPratica, const QString& radice, const QString& cartellaAttuale);

    const QList<Scarico>& scarichi() const { return scarichi_; }

    ui::FlexGrid* fxgScarichi;
    ui::CommandButton* cmdEsplora;
    ui::CommandButton* cmdCancellaScarico;
    ui::CommandButton* cmdChiudi;
    ui::ControlArray<ui::Label> lblInfo{QStringLiteral("lblInfo")};

    void fxgScarichi_Click();
    void cmdEsplora_Click();
    void cmdCancellaScarico_Click();

private:
    void CaricaGrigliaScarichi();
    void selezionaRiga(int riga);

    long idPratica_ = 0;
    QString radice_;
    QString attuale_;
    QList<Scarico> scarichi_;
};
