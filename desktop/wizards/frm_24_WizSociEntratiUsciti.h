#pragma once
// frm_24_WizSociEntratiUsciti, the partners entered and left of form INT S:
// one declaration, a G_TRASFERIMENTI row of type "08" with its date and
// notes, and one G_PERSONExTRASFERIMENTO row per partner with the role "EN"
// (entering) or "US" (leaving) and the partner's identity copied from the
// registry when saving. These are the rows the INT S window reads for its
// partners entered and left.
//
//   frm_24_WizSociEntratiUsciti::OpenfrmWizSociEntratiUsciti(idModulo, quote, modifica, rsSociEU, IDSocio, IDINTS);
//
// - A new declaration: idModulo 0 and IDINTS the INT S form row; an
//   existing one: idModulo the transfer key, modifica true and rsSociEU the
//   caller's row set of its person rows. quote and IDSocio are not used.
//   Modal; returns once the window has closed and hands nothing back.
// - "&Inserisci" adds a partner through the holder dialog's partner mode;
//   a subject already listed (added, or loaded and still in the registry)
//   is refused. "&Elimina" removes the selected one.
// - "&Ok" checks that there is a partner and a date, then writes in one
//   transaction: the declaration row (new, or its date and notes), the
//   removal of its person rows and one new row per listed partner, each
//   found again in the registry by its tax code or, without one, by its
//   name. A partner the registry no longer holds refuses the whole save, so
//   that no stored partner is lost; the window then stays open with
//   everything entered, and a new declaration is inserted anew on the next
//   attempt.

#include "desktop/wizards/FinestraScrittura.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"

#include <QString>

class frm_24_WizSociEntratiUsciti : public FinestraScrittura {
public:
    frm_24_WizSociEntratiUsciti();

    static void OpenfrmWizSociEntratiUsciti(long idModulo, bool quote, bool modifica, dao::RecordsetPtr rsSociEU,
                                            long IDSocio, long IDINTS);

    ui::TextBox* dtpData;
    ui::TextBox* txtNote;
    ui::Label* lblNote;
    ui::ListView* lsvSocioEntratoUscito;
    ui::ImageList* imlSoggetti;
    ui::CommandButton* cmdNuovoSocioEntratoUscito;
    ui::CommandButton* cmdEliminaSocio;
    ui::CommandButton* cmdFine;
    ui::CommandButton* cmdAnnulla;

    void cmdNuovoSocioEntratoUscito_Click();
    void cmdEliminaSocio_Click();

protected:
    bool primaDellaScrittura() override;
    void scrivi(ScritturaUnica::Scrittura& s) override;

private:
    void apri(long idModulo, bool modifica, dao::RecordsetPtr rsSociEU, long IDINTS);
    void impostaColonneElenco();
    bool controllaDati();
    void aggiungiVoce(const QString& chiave, const QString& nome, bool impresa, const QString& codiceFiscale,
                      const QString& ruolo, const QString& descrizione);

    long idTrasferimento_ = 0;
    long idINTS_ = 0;
    dao::RecordsetPtr rsSociEU_;
};
