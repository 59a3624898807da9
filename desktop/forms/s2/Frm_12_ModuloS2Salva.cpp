// The S2 window's load steps of its own, its choices brought in line with
// the stored row, and the save: its checks before anything is written, the
// registry questions asked before its transaction, and what goes into that
// transaction besides the form row and the grid rows (the registry updates
// answered Yes, the INT S conversion of a changed legal form, once).

#include "core/common/Globali.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonContenitori.h"
#include "core/data/commonDB.h"
#include "desktop/forms/s2/Frm_12_ModuloS2.h"
#include "desktop/framework/CapitaleIntS.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIFormaGiuridica.h"
#include "platform/ui/MsgBox.h"

#include <memory>

namespace {

// While it lives, counts the message boxes shown, each passed on to the
// service that was in use.
class ContaMessaggi {
public:
    ContaMessaggi() : conteggio_(std::make_shared<Conteggio>(ui::currentMessageBoxService())) {
        ui::setMessageBoxService(conteggio_);
    }
    ~ContaMessaggi() { ui::setMessageBoxService(conteggio_->precedente); }
    ContaMessaggi(const ContaMessaggi&) = delete;
    ContaMessaggi& operator=(const ContaMessaggi&) = delete;
    int mostrati() const { return conteggio_->mostrati; }

private:
    struct Conteggio : ui::MessageBoxService {
        explicit Conteggio(std::shared_ptr<ui::MessageBoxService> p) : precedente(std::move(p)) {}
        int show(const ui::MessageBoxRequest& r) override {
            ++mostrati;
            return precedente->show(r);
        }
        std::shared_ptr<ui::MessageBoxService> precedente;
        int mostrati = 0;
    };
    std::shared_ptr<Conteggio> conteggio_;
};

}  // namespace

// ---- Load -------------------------------------------------------------------------

void Frm_12_ModuloS2::OpenForm(const ArgomentiApertura& argomenti) {
    codiceFiscaleImpresa = argomenti.codiceFiscale.trimmed();
    denominazioneImpresa = argomenti.denominazione;
    FormModulo::OpenForm(argomenti);
}

void Frm_12_ModuloS2::RiempiCombo() {
    commonCombo::CaricaCombo(*CmbFormaGiur, CapitaleIntS::sqlFormeGiuridiche(), QStringLiteral("DESCRIZIONE"),
                             QStringLiteral("CODICE"), QString(), false, true);
    for (int i : TxtCodRegistroEUID.indices()) campoEUID(i).riempiRegistri(QString(), QString(), true);
    CaricaElencoImprese(0);
}

// After every read of the row: the duration's choices follow the stored
// fields, the dependants of every choice follow the choice, nothing is
// changed yet.
void Frm_12_ModuloS2::DopoLettura() {
    if (!txt(0).text().isEmpty() || !Dtp(15).text().isEmpty() || Chc(6).value() == ui::vbChecked || Opt(2).value() ||
        Opt(9).value())
        Opt(8).setValue(true);
    if (!txt(0).text().isEmpty()) Opt(9).setValue(true);
    Frm(1).setVisible(Opt(8).value());
    Dtp(15).setVisible(!Opt(0).value());
    funzioniGUI::AbilitaDisabilitaControlloGUI(txt(0), Opt(9).value());

    const bool fusione = Opt(12).value() || Opt(13).value() || Opt(14).value();
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, Fra(12), fusione);
    Fra(12).setEnabled(fusione);
    const bool scissione = Opt(23).value() || Opt(24).value() || Opt(25).value();
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, Fra(13), scissione);
    Fra(13).setEnabled(scissione);
    const int date[][2] = {{4, 14}, {5, 15}, {6, 15}, {8, 23}, {10, 26}, {16, 26}, {17, 27}, {18, 27}};
    for (const auto& d : date) funzioniGUI::AbilitaDisabilitaControlloGUI(Dtp(d[0]), Opt(d[1]).value());
    funzioniGUI::AbilitaDisabilitaControlloGUI(*txtValuta, Opt(28).value());
    funzioniGUI::AbilitaDisabilitaControlloGUI(*CmbValuta, Opt(28).value());

    const QString categoria = TxtCategoria->text();
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Frame5, categoria == QLatin1String("CSO"));
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Frame10, categoria == QLatin1String("CED"));
    if (TxtStatoEUID(0).text().isEmpty())
        for (ui::Control* c : std::initializer_list<ui::Control*>{&TxtCodRegistroEUID(0), &CmbCodRegistroEUID(0),
                                                                  &cmdCercaAttEUID(0)})
            funzioniGUI::AbilitaDisabilitaControlloGUI(*c, false);

    modificataDenominazione = false;
    modificataFormaGiuridica = false;
    modificatoCodiceFiscale = false;
    modificataSede = false;
    modificataPEC = false;
}

void Frm_12_ModuloS2::DopoCaricamento() {
    // The registry buttons need the workbench's company, and the company in
    // the registry.
    for (ui::CommandButton* b : CmdAnagrafica.items()) b->setEnabled(!codiceFiscaleImpresa.isEmpty());
    PreparaRicercaImpresa();
    if (!commonDB::EsisteImpresa(codiceFiscaleImpresa, denominazioneImpresa, denominazioneModulo))
        for (ui::CommandButton* b : CmdAnagrafica.items()) b->setVisible(false);

    // The banner of a legal form stored on the form.
    lblAvviso->setCaption(QString());
    fraAvviso->setVisible(false);
    formaGiuridicaCorrente = TxtFormaGiur->text();
    if (!formaGiuridicaCorrente.isEmpty()) {
        QString tipo;
        funzioniGUI::SegnalaCambioFormaGiuridica(formaGiuridicaCorrente, *lblAvviso, tipo);
        if (!lblAvviso->caption().isEmpty()) fraAvviso->setVisible(true);
    }

    if (pulsantiGriglieCollegati_) return;
    pulsantiGriglieCollegati_ = true;
    // A body's row that could not be stored is told (the other grids say
    // nothing), once: a write that failed has told it already.
    auto ok = Cmd(4).onClick;
    Cmd(4).onClick = [this, ok] {
        ContaMessaggi contati;
        if (ok) ok();
        if (Cmd(4).enabled() && contati.mostrati() == 0)
            ui::msgBox(QStringLiteral("Si è verificato un problema nel salvataggio dei dati.\rPotrebbero essere "
                                      "presenti caratteri non accettabili: si prega di verificare il contenuto di ogni "
                                      "campo."),
                       ui::vbExclamation, QStringLiteral("Errore di salvataggio"));
    };
}

void Frm_12_ModuloS2::AnnullaModifiche() {
    fraAvviso->setVisible(false);
    FormModulo::AnnullaModifiche();
    // A change of legal form given up takes its INT S plan and conversion
    // with it.
    formaGiuridicaCorrente = TxtFormaGiur->text();
    tipoConversioneIntS.clear();
    pianoIntSDaRegistrare.clear();
}

// ---- Save ---------------------------------------------------------------------------

// The tax codes of the open network, merger and demerger rows, in that order;
// each refusal shows its row's tab.
bool Frm_12_ModuloS2::controllaRigheAperte() {
    auto errato = [](const ui::TextBox& t) {
        return !t.text().isEmpty() && !commonCodiceFiscale::verificaCodiceFiscale(t.text());
    };
    bool fallito = false;
    if (Cmd(43).enabled() && errato(txt(94))) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. 30/RETI DI IMPRESE"));
        funzioniGUI::mostraScheda(SSTab1(0), 14);
        funzioniGUI::daiFuoco(txt(94));
        fallito = true;
    }
    if (Cmd(2).enabled() && errato(txt(75))) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. 11 / FUSIONE"));
        if (!fallito) {
            funzioniGUI::mostraScheda(SSTab1(0), 4);
            funzioniGUI::mostraScheda(*SSTab2, 0);
            funzioniGUI::daiFuoco(txt(75));
        }
        fallito = true;
    }
    if (fallito) return false;
    if (Cmd(3).enabled() && errato(txt(89))) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato"), QStringLiteral("Riq. 12 / SCISSIONE"));
        funzioniGUI::mostraScheda(SSTab1(0), 4);
        funzioniGUI::mostraScheda(*SSTab2, 1);
        funzioniGUI::daiFuoco(txt(89));
        return false;
    }
    return true;
}

// Before anything is written: the legal-form code, when the focus never
// left its box; the tax codes of the company and of the
// network (both told), those of the open rows, the VAT number, a changed
// legal form checked again against the INT S panels (one filled in since it
// was typed refuses it with the panels it would lose), then the questions
// whether each changed part goes into the registry.
bool Frm_12_ModuloS2::ControlliSalvataggio() {
    ui::SSTab& schede = SSTab1(0);
    if (rifiutaFormaGiuridica()) {
        funzioniGUI::mostraScheda(schede, 1);
        return false;
    }
    bool corretto = true;
    if (!txt(49).text().isEmpty() && !commonCodiceFiscale::verificaCodiceFiscale(txt(49).text())) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. 3 / CODICE FISCALE"));
        funzioniGUI::mostraScheda(schede, 1);
        funzioniGUI::daiFuoco(txt(49));
        corretto = false;
    }
    if (!txt(86).text().isEmpty() && !commonCodiceFiscale::verificaCodiceFiscale(txt(86).text())) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato"), QStringLiteral("Riq. 30 / Reti di Imprese"));
        funzioniGUI::mostraScheda(schede, 14);
        funzioniGUI::daiFuoco(txt(86));
        corretto = false;
    }
    if (!corretto || !controllaRigheAperte()) return false;
    if (!txt(50).text().isEmpty() && !commonCodiceFiscale::verificaPartitaIva(txt(50).text())) {
        funzioniGUI::mostraScheda(schede, 1);
        funzioniGUI::avvisoControllo(QStringLiteral("Partita IVA non corretta!"), QStringLiteral("Riq. 4 / Partita IVA"));
        return false;
    }
    if (!pianoIntSDaRegistrare.isEmpty() &&
        !GestioneRiquadri::VerificaCambioFormaGiuridica(QStringLiteral("4"), globali().idPraticaCorrente,
                                                        QStringLiteral("S"), pianoIntSDaRegistrare, false)) {
        funzioniGUI::mostraScheda(schede, 1);
        return false;
    }
    if (!domandeAnagrafica()) return false;
    for (const BloccoIndirizzo& b : indirizzi)
        if (!controllaIndirizzo(b)) return false;
    return true;
}

// In the save's transaction, after the form row: the registry's parts
// answered Yes, and the INT S of a changed legal form re-planned, converted
// and cleaned.
void Frm_12_ModuloS2::ScrittureCollegate() {
    for (const QString& parte : partiDaAggiornare_) AggiornaAnagraficaImpresa(parte, impresaDaAggiornare_);
    const long pratica = globali().idPraticaCorrente;
    if (!pianoIntSDaRegistrare.isEmpty())
        GestioneRiquadri::RegistraCambioFormaGiuridica(QStringLiteral("4"), pratica, QStringLiteral("S"),
                                                       pianoIntSDaRegistrare);
    conversioneInCorso_ = tipoConversioneIntS;
    if (conversioneInCorso_.isEmpty()) return;
    CapitaleIntS::ConvertiQuoteAzioniIntS(pratica, conversioneInCorso_);
    CapitaleIntS::RipulisciDatiIntS(pratica, conversioneInCorso_);
}

// Once committed: the company's name as the registry now has it, the
// conversion done (the next save does not repeat it).
void Frm_12_ModuloS2::ScrittureCollegateConfermate() {
    if (partiDaAggiornare_.contains(QStringLiteral("denominazione"))) denominazioneImpresa = txt(51).text();
    partiDaAggiornare_.clear();
    impresaDaAggiornare_ = 0;
    if (!conversioneInCorso_.isEmpty() && conversioneInCorso_ == tipoConversioneIntS) tipoConversioneIntS.clear();
    conversioneInCorso_.clear();
    pianoIntSDaRegistrare.clear();
    PreparaRicercaImpresa();
}
