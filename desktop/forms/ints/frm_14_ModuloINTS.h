#pragma once
// frm_14_ModuloINTS, "(14) Registro delle imprese - Modulo S": form INT S,
// the list of the partners and of the holders of rights on shares and quotas
// (form code "S"), on the form-window skeleton. One MODULO_INTS row (key
// idINTS), its deeds (G_ATTI, panel B) and, written by the share wizards, its
// packages and holders, transfers and partners entered or left, and company
// groups, shown as three trees.
//
// Tabs of SSTab1 and their panels: 0 the general data (86) with the deeds
// (66), 1 the partners list (3), 2 the transfers and variations, or for the
// consortia the partners entered and left (4), 3 the company groups (6).
//
// Opening (OpenForm with the filing, the INT S row, the base form's row and
// its code): the base form must be S1 ("2"), S2 ("4"), B or S; with S1 its
// row must exist and, for the companies with a capital, hold a subscribed
// capital. A refused opening shows its message and never loads the window;
// a window the factory made to delete itself on closing is then deleted.
//
// Saving ("&Applica"): the mandatory general data (outside an S1 base, for
// the companies with a capital), the capital boxes tidied, the open deed row
// confirmed, then in one transaction the queued deed deletions, the form row
// and the tidying of the packages' nominal decimals to the currency. Yes on
// the closing question runs that same save. After a save and after each tree
// command the form is validated when "Validazione Immediata" is ticked,
// leaving out the panels of 50 rows or more (told once per window).
//
// Closing (not read-only) with the capital in shares squares the packages
// against the capital: a failure asks "Chiudere comunque la finestra?". When
// the closing goes ahead the filing's state becomes 10 (not squared) or 15
// (squared), unless the filing is already past compilation (state above 20).
//
// The tree commands open the share wizards and editors through their entry
// points (PuntiDiIngressoSoci.h) and delete rows in one transaction each,
// failing on any row they cannot delete.

#include "desktop/framework/ComponentiSocietari.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/framework/PannelloAlbero.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <memory>
#include <vector>

namespace ScritturaUnica {
class Scrittura;
}

class frm_14_ModuloINTS : public FormModulo {
public:
    frm_14_ModuloINTS();
    ~frm_14_ModuloINTS() override;

    using FormModulo::OpenForm;
    // The workbench's opening: the filing (unused: always the current one),
    // the INT S row, the base form's row and its code.
    void OpenForm(const ArgomentiApertura& argomenti) override;
    void OpenForm(long myIdPratica, long myIDINTS, long myIDModuloBase, const QString& codiceModuloBase);

    ui::SSTab* SSTab1;
    ui::ControlArray<ui::Frame> Frm{QStringLiteral("Frm")};
    ui::ControlArray<ui::Frame> Fra{QStringLiteral("Fra")};
    ui::ControlArray<ui::Label> lbl{QStringLiteral("lbl")};
    ui::ControlArray<ui::TextBox> txt{QStringLiteral("txt")};
    ui::ControlArray<ui::TextBox> Dtp{QStringLiteral("Dtp")};
    ui::ControlArray<ui::OptionButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<ui::OptionButton> OptElencoSoci{QStringLiteral("OptElencoSoci")};
    ui::ControlArray<ui::CommandButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<ui::FlexGrid> Grid{QStringLiteral("Grid")};
    ui::TextBox *txtValuta, *Txt508;
    ui::ComboBox* CmbValuta;
    ui::CheckBox* chk508;
    ui::Label* lblArt2435;
    ui::ImageList* ImageList1;
    ui::TreeView *tvSoci, *tvTrasferimenti, *tvGruppi;
    ui::CommandButton *cmdNuovoPacchetto, *cmdModificaSoci, *cmdEliminaPacchetto, *cmdEliminaTuttoPacchetto,
        *cmdQuadratura;
    ui::CommandButton *cmdNuovoTrasferimento, *cmdModificaTrasferimento, *cmdEliminaTrasferimento,
        *cmdEliminaTuttoTrasferimento;
    ui::CommandButton *cmdNuovoGruppo, *cmdEliminaGruppo;
    std::unique_ptr<societari::PannelloAtti> atti;
    std::unique_ptr<PannelloAlbero> soci, trasferimenti, gruppi;

    // The window's state (what the trees and the wizards read).
    long idINTS = 0;
    long idModuloBase = 0;
    QString nomeModuloBase;  // "S1", "S2", "B" or "S"
    QString codiceFormaGiuridicaImpresa;
    bool quote = false;
    int modoQuoteAzioni = 32;
    QString codiceValuta = QStringLiteral("E");
    QString descrizioneValuta = QStringLiteral("Euro");
    QString formatoImporti = QStringLiteral("#,0.00");
    QString decimaliCapitale;
    bool avvisoFormaGiuridicaDato = false;
    bool avvisoEsclusioneDato = false;
    int numeroTrasferimenti = 0;
    int sociEUPresenti = 0;

    // The loaders of the trees.
    void CaricaElencoSoci();
    void caricaAlberoTrasferimenti();
    void CaricaTrasferimenti();
    void CaricaSociEU();
    void CaricaGruppiSocietari();

    // The occurrence counters of the form row: "SOCI" or "TRASFERIMENTI".
    void aggiornaOccorrenze(const QString& tipoOccorrenza);
    // The status bar's "Quadratura errata!" taken away once the packages square.
    void quadraturaSegnalata();
    // The form validated without the panels of 50 rows or more.
    void validazioneImmediata();
    long contaOccorrenzeRiquadro(int riquadro);
    QString messaggioRiquadriEsclusi(const QList<int>& esclusi);
    void correggiPressoSede();
    // Rows of the form that its loading brings up to date: in tabella, SET
    // imposta WHERE dove (with the parameters given). Written under the
    // filing's lock and only when a row is to change: a filing another
    // workstation took meanwhile keeps them as they are, with the box that
    // says so.
    struct Correzione {
        QString tabella, imposta, dove;
    };
    void correggiRighe(const QString& procedura, const std::vector<Correzione>& correzioni, const dao::Params& p);
    // Such a write (ScritturaUnica): true when done. Once one is refused as
    // the filing is held elsewhere, the window writes no more of them, and
    // the user has read why once.
    bool scriviAggiornamento(const QString& procedura, const std::function<void(ScritturaUnica::Scrittura&)>& scrivi);
    bool aggiornamentiNegati = false;
    // Holders, and persons of the transfers shown, with neither part of
    // their fraction get 1/1.
    void correggiFrazioniSoci();
    void correggiFrazioniTrasferimenti();

    // Handlers with the names the window's design gives them.
    void Opt_Click(int Index);
    void Opt_KeyDown(int Index, int& KeyCode);
    void SSTab1_Click(int PreviousTab);
    void OptElencoSoci_Click(int Index);
    void cmdQuadratura_Click();

protected:
    void RiempiCombo() override;
    void CostruisciInfoControl() override;
    void DopoLettura() override;
    void DopoCaricamento() override;
    void SolaLettura() override;
    bool ControlliSalvataggio() override;
    void ScrittureCollegate() override;
    void ValidaDopoSalvataggio() override;
    void CopiaSegni() override;

private:
    void costruisciSchede();
    void costruisciTabelle();
    void costruisciAlberi();
    void collegaEventiINTS();
    bool apertura(long myIDINTS, long myIDModuloBase, const QString& codiceModuloBase);
    void rifiutaApertura();
    void applicaValuta(bool svuotaCodice);
    void quadraturaChiusura(bool& cancel);
    void evidenziaEsito();
    void riquadroSenzaDati(int riquadro);

    PannelloAlbero::Dopo nuovoPacchetto();
    PannelloAlbero::Dopo modificaPacchetto(const PannelloAlbero::Nodo& n);
    PannelloAlbero::Dopo eliminaPacchetto(const PannelloAlbero::Nodo& n);
    PannelloAlbero::Dopo eliminaOgniPacchetto();
    PannelloAlbero::Dopo nuovoTrasferimento();
    PannelloAlbero::Dopo modificaTrasferimento(const PannelloAlbero::Nodo& n);
    PannelloAlbero::Dopo eliminaTrasferimento(const PannelloAlbero::Nodo& n);
    PannelloAlbero::Dopo eliminaOgniTrasferimento();
    PannelloAlbero::Dopo nuovoGruppo();
    PannelloAlbero::Dopo eliminaGruppo(const PannelloAlbero::Nodo& n);
};
