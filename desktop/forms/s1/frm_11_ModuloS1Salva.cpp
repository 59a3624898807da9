// The S1 window's load steps of its own, the save's checks, and the
// alignment of the filing's INT S form with the kind of capital.

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/framework/CapitaleIntS.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Funzioni.h"

namespace {

// Runs one step of the load, its errors ignored.
template <class F>
void s1Ignora(F passo) {
    try {
        passo();
    } catch (const vb::Errore&) {
    } catch (const std::exception&) {
    }
}

}  // namespace

// ---- Load ---------------------------------------------------------------------------

void frm_11_ModuloS1::RiempiCombo() {
    dao::Database& db = *globali().dbZelvo;
    const QString formeGiuridiche = CapitaleIntS::sqlFormeGiuridiche();
    s1Ignora([&] {
        ui::DataRows righe;
        righe.fields = {QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE")};
        for (auto rs = db.openRecordset(formeGiuridiche, dao::dbOpenSnapshot); !rs->eof(); rs->moveNext())
            righe.rows.append({rs->value(QStringLiteral("CODICE")), rs->value(QStringLiteral("DESCRIZIONE"))});
        cmb(1).setRows(righe);
    });
    s1Ignora([&] {
        commonCombo::CaricaCombo(*CmbFormaGiur, formeGiuridiche, QStringLiteral("DESCRIZIONE"), QStringLiteral("CODICE"),
                                 QString(), false, true);
    });
    s1Ignora([&] { riempiRegistriEUID(QString(), QString(), true); });
    s1Ignora([&] { INPSDM::CaricaSediINPS(sediINPS, db); });
}

void frm_11_ModuloS1::DopoLettura() {
    // The choices of the duration follow the stored fields.
    if (!txt(3).text().isEmpty() || !Dtp(15).text().isEmpty() || Chc(2).value() == ui::vbChecked || Opt(9).value() ||
        Opt(2).value())
        Opt(8).setValue(true);
    else if (Dtp(15).text().isEmpty())
        Opt(8).setValue(false);
    if (!txt(3).text().isEmpty()) Opt(9).setValue(true);
}

void frm_11_ModuloS1::DopoCaricamento() {
    Globali& g = globali();
    chkTipoSelezione_Click();
    // The currency can be chosen while "Altra" is.
    funzioniGUI::AbilitaDisabilitaControlloGUI(*txtValuta, Opt(20).value());
    funzioniGUI::AbilitaDisabilitaControlloGUI(*CmbValuta, Opt(20).value());
    formaGiuridicaIniziale = TxtFormaGiur->text();
    if (!pulsantiImpreseCollegati_) {
        pulsantiImpreseCollegati_ = true;
        // Panel 16 offers the registry's companies for a new or chosen row.
        auto elencoImprese = [this] { CaricaComboImprese(cmbImprese(0), 0, QString()); };
        auto dopo = [](std::function<void()>& slot, std::function<void()> f) {
            std::function<void()> prima = slot;
            slot = [prima, f] {
                if (prima) prima();
                f();
            };
        };
        dopo(Cmd(16).onClick, elencoImprese);
        dopo(Grid(2).onSelChange, elencoImprese);
    }
    if (!g.praticaNonModificabile && txt(2).text().isEmpty()) CaricaImpresaDellaPratica();
    funzioniGUI::AbilitaDisabilitaControlloGUI(*TxtScrittureContab, true);
}

void frm_11_ModuloS1::SolaLettura() { cmdModificaimpresa->setVisible(false); }

// ---- Save ---------------------------------------------------------------------------

void frm_11_ModuloS1::confermaGriglia(int griglia) {
    PannelloGriglia& p = griglie.at(static_cast<size_t>(griglia));
    if (p.pulsanti.Salva && p.pulsanti.Salva->enabled()) SalvaRiga(griglia);
}

// The checks before anything of the row is written, in order: the tax code,
// the seat's municipality, the grid rows still open confirmed on the way (B,
// then 16 after its tax code, then the others), the VAT number. Each refusal
// brings its tab to the front.
bool frm_11_ModuloS1::codiceFiscaleValido() {
    return txt(0).text().isEmpty() || commonCodiceFiscale::verificaCodiceFiscale(txt(0).text());
}

void frm_11_ModuloS1::LettureControlliSalvataggio(std::vector<std::pair<QString, dao::Params>>& letture) {
    if (!codiceFiscaleValido()) return;
    for (const BloccoIndirizzo& b : indirizzi) lettureIndirizzo(b, letture);
}

bool frm_11_ModuloS1::ControlliSalvataggio() {
    if (!codiceFiscaleValido()) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. 1 / CODICE FISCALE"));
        funzioniGUI::mostraScheda(*SSTab1, 1);
        return false;
    }
    for (const BloccoIndirizzo& b : indirizzi)
        if (!controllaIndirizzo(b)) return false;
    confermaGriglia(0);
    if (Cmd(6).enabled()) {
        if (!txt(44).text().isEmpty() && !commonCodiceFiscale::verificaCodiceFiscale(txt(44).text())) {
            funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."),
                     QStringLiteral("Riq. 16 / IMPRESA A CUI LA SOCIETÀ SUCCEDE"));
            funzioniGUI::mostraScheda(*SSTab1, 6);
            funzioniGUI::daiFuoco(txt(44));
            return false;
        }
        confermaGriglia(2);
    }
    for (int g : {1, 3, 4, 5, 6, 7, 8, 9}) confermaGriglia(g);
    if (!txt(1).text().isEmpty() && !commonCodiceFiscale::verificaPartitaIva(txt(1).text())) {
        funzioniGUI::mostraScheda(*SSTab1, 1);
        funzioniGUI::avvisoControllo(QStringLiteral("Partita IVA non corretta!"), QStringLiteral("Riq. 2 / Partita IVA"));
        return false;
    }
    return true;
}

// The INT S clean-up for a changed kind of capital goes with the save that
// follows the change, and only with that one.
void frm_11_ModuloS1::ScrittureCollegate() {
    allineamentoInCorso_ = tipoAllineamentoINTS;
    if (!allineamentoInCorso_.isEmpty()) RipulisciIntercalareS(allineamentoInCorso_);
}

void frm_11_ModuloS1::ScrittureCollegateConfermate() {
    if (!allineamentoInCorso_.isEmpty() && allineamentoInCorso_ == tipoAllineamentoINTS) tipoAllineamentoINTS.clear();
    allineamentoInCorso_.clear();
}

// ---- INT S alignment ------------------------------------------------------------------

void frm_11_ModuloS1::ConvertiQuoteAzioniIntercalareS(const QString& tipo) {
    CapitaleIntS::ConvertiQuoteAzioniIntS(globali().idPraticaCorrente, tipo);
}

// Runs inside the save's transaction.
void frm_11_ModuloS1::RipulisciIntercalareS(const QString& tipo) {
    CapitaleIntS::RipulisciDatiIntS(globali().idPraticaCorrente, tipo);
}
