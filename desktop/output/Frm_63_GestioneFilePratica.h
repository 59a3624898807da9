#pragma once
// Frm_63_GestioneFilePratica, "(63) Gestione file costituenti la pratica":
// the produced filing's output folder as a list of what it must hold (the
// documents of the summary of documents and the summary file), each marked
// present or missing and, for a filing signed digitally, to sign or signed;
// "&Firma" starts the signing application on the chosen file; the filing's
// produced state is worked out from the folder, stored and shown in a banner
// with three lights. The menu copies the folder to the removable medium in
// drive A ("WZELVO\DATIRI"), explains how to do it by hand and prints the
// cover sheet's text. Modal; one window object serves the run.
//
// A one-second timer makes the banner blink while the state is below 110 and,
// once a signing has been started here, rebuilds the list (the signing
// application runs on its own and leaves the signed file later). Closing the
// window derives the filing's state again from its folder and calls alChiudere.

#include "platform/ui/Ui.h"

#include <QTimer>

#include <functional>

class Frm_63_GestioneFilePratica : public ui::Form {
public:
    // Grid columns.
    enum Colonna {
        colIDInterno = 1,
        colEsiste = 2,
        colFile = 3,
        colTipoDocumento = 4,
        colDescrizioneDocumento = 5,
        colCodiceAtto = 6,
        colDescrizioneAtto = 7,
        colPaginaIniziale = 8,
        colPaginaFinale = 9,
        colDataDocumento = 10,
        colFlagProspetto = 11,
        colFirma = 12,
        colDaFirmare = 13,
        colEsisteVero = 14,
        colFileFirmato = 15,
        colFirmato = 16,
    };

    Frm_63_GestioneFilePratica();

    // Shows the window modally for the filing; returns when it is closed, or at
    // once when it does not open (after its message).
    void OpenForm(long myIdPratica);

    // Filled by the program: after the window has closed (the workbench
    // refreshes its panel tree and output buttons); the filing service's page.
    static std::function<void()>& alChiudere();
    static std::function<void()>& apriServizioDeposito();

    // The removable medium's capacity and the room that must stay free.
    static constexpr qint64 kCapacitaSupporto = 1450000;
    static constexpr qint64 kMinimoLibero = 1024;

    QString cartellaPratica;  // the output folder, without a final backslash
    QString codicePratica;
    bool firmaDigitaleSI = false;
    bool fileMancanti = false;
    int statoCorrente = 0;
    bool firmaAvviata = false;

    ui::FlexGrid* Grid;
    ui::Label* lblStatoPratica;
    ui::Label* lblStatoPratica1;
    ui::PictureBox* SemaforoVerde;
    ui::PictureBox* SemaforoArancio;
    ui::PictureBox* SemaforoRosso;
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::Menu* mnuVarnisol;
    ui::Menu* mnuScaricoFloppy;
    ui::Menu* mnuStampaDistinta;
    ui::Menu* mnuInfoScaricoFloppy;
    ui::Label* lblscarico;
    ui::ProgressBar* ProgressBar1;
    ui::CommonDialog* cmGestionFiles;
    QTimer timer;

    // Commands and steps, callable as the user's actions.
    void Cmd_Click(int indice);
    void Grid_SelChange();
    void timer_Timer();
    void mnuScaricoFloppy_Click();
    void mnuInfoScaricoFloppy_Click();
    void mnuStampaDistinta_Click();

    void CaricaGrigliaFile(long idPratica, const QString& cartella, bool firmata);
    void AggiornaStatoFinestra(bool mancanti, bool firmata, bool daFirmare);
    void VerificaFirmaRiga(int riga);
    void AbilitaFirma(int riga);

private:
    void SegnaDaFirmare();
    void SegnaEsistenza();
    bool SegnaFirmati();
    int statoMemorizzato() const;
    void accendi(bool verde, bool arancio, bool rosso);
    void Form_Unload(bool& cancel);

    // The removable-medium copy.
    bool PreparaFloppy();
    void CopiaSuFloppy();
    void BloccaDopoFloppy();
    void VaiAlFloppy();

    long idPratica_ = 0;
    double topStato_ = 0;
};

Frm_63_GestioneFilePratica& frm63GestioneFilePratica();
