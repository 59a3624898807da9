// The S1 window and the company registry: the company's look-up by name,
// the first-opening pre-fill, the registry button of panel 3 (copy back,
// header and INT S alignment, save), panel 16's predecessor, the seat's
// municipality search; and the EUID search.
//
// A company chosen among several rows is found again by its key. Registry
// keys are Long throughout. Every value reaches SQL as a parameter.

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCombo.h"
#include "core/common/commonNormalizzazione.h"
#include "core/data/Tesko.h"
#include "desktop/forms/s1/frm_11_ModuloS1.h"
#include "desktop/framework/ImpreseAnagrafica.h"
#include "desktop/framework/RicercheCodici.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/framework/funzioniGUIAnagrafiche.h"
#include "desktop/framework/funzioniGUIFormaGiuridica.h"
#include "desktop/registry/ConsegnaChiamante.h"
#include "desktop/registry/frm_20_imprese.h"

namespace {

// Callers spell column names in mixed case ("via" here, "Via" in a SELECT list), so they depend on
// the recordset finding a column whatever its case.
QString s1Campo(dao::Recordset& rs, const char* nome) { return rs.value(QString::fromLatin1(nome)).toText(); }

// The registry's rows of a name, and of a tax code when one is given.
dao::RecordsetPtr s1ImpresePerNome(const QString& denominazione, const QString& codiceFiscale) {
    dao::Database& db = *globali().dbZelvo;
    // An empty tax code drops out of the condition instead of being compared, so a name typed
    // before its tax code still finds the company. With both given, a row must match on both: the
    // right name beside another company's tax code returns no row.
    if (codiceFiscale.isEmpty())
        return db.openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?"),
                                dao::Params{denominazione}, dao::dbOpenSnapshot);
    return db.openRecordset(
        QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = ? AND codiceFiscale = ?"),
        dao::Params{denominazione, codiceFiscale}, dao::dbOpenSnapshot);
}

QStringList s1Titoli(std::initializer_list<const char*> titoli) {
    QStringList out;
    for (const char* t : titoli) out << QString::fromUtf8(t);
    return out;
}

}  // namespace

// ---- The company's name --------------------------------------------------------------

// The name (with the tax code when typed) is looked for in the registry: a
// company missing there is shown in red italics and the registry button
// offers to save it.
void frm_11_ModuloS1::cercaNomeInAnagrafica() {
    // Runs at every change of txt(2), also while the form loads, but not when txt(0) changes. The
    // tax code must therefore already be in its box when the name is set, or nuovaImpresa reflects
    // the old pair.
    comandoModulo("txt_Change", [this] {
        const QString nome = txt(2).text();
        auto rs = s1ImpresePerNome(nome, txt(0).text());
        if (rs->eof()) {
            nuovaImpresa = true;
            // The object is made once and then reused, so members filled by an earlier call stay
            // until something overwrites them. Only the name is refreshed here; the other boxes
            // are read when a registry button is pressed.
            if (!datiImpresa) datiImpresa = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
            datiImpresa->CognomeDenom = nome;
            cmdModificaimpresa->setCaption(QStringLiteral("Salva in Anagrafica"));
            txt(2).setFontItalic(true);
            txt(2).setForeColor(ui::vbRed);
        } else {
            nuovaImpresa = false;
            txt(2).setFontItalic(false);
            txt(2).setForeColor(ui::vbWindowText);
        }
    });
}

void frm_11_ModuloS1::CaricaComboImprese(ui::ComboBox& combo, long idImpresa, const QString& denominazione) {
    ImpreseAnagrafica::riempiCombo(combo, QString(), idImpresa, denominazione, true);
}

// Copies a registry row into the form: the name lines (the first only with
// conNome), the legal form, the tax code, the seat and its contacts, and,
// as asked, the abbreviation, the certified e-mail and the corporate purpose.
void frm_11_ModuloS1::copiaImpresa(dao::Recordset& rs, bool conNome, bool perPulsante, bool conOggetto) {
    // The tax code goes in before the name because setting txt(2) starts cercaNomeInAnagrafica,
    // which searches by name and by whatever txt(0) holds. In the other order, copying "Beta" over
    // a form that still shows Alfa's tax code would search for Beta with Alfa's code, find no row
    // and mark a registered company as missing.
    txt(0).setText(s1Campo(rs, "codiceFiscale"));
    if (conNome) txt(2).setText(s1Campo(rs, "Denominazione1"));
    txt(51).setText(s1Campo(rs, "Denominazione2"));
    txt(52).setText(s1Campo(rs, "Denominazione3"));
    txt(53).setText(s1Campo(rs, "Denominazione4"));
    // sigla_denominazione, like the certified e-mail columns further down, is read only with
    // perPulsante. A caller that passes true needs a row containing them; the SELECT in
    // CaricaImpresaDaDenominazione does not.
    if (perPulsante) txt(5).setText(s1Campo(rs, "sigla_denominazione"));
    // The legal form goes where it is shown and saved.
    TxtFormaGiur->setText(s1Campo(rs, "codiceFormaGiuridica"));
    txtStato(0).setText(s1Campo(rs, "codiceStato"));
    txtPrv(0).setText(s1Campo(rs, "codiceProvincia"));
    txt(42).setText(s1Campo(rs, "comune"));
    txt(7).setText(s1Campo(rs, "cap"));
    txt(6).setText(s1Campo(rs, "frazione"));
    txt(8).setText(s1Campo(rs, "via"));
    txt(9).setText(s1Campo(rs, "nrCivico"));
    txt(10).setText(s1Campo(rs, "presso"));
    txt(11).setText(s1Campo(rs, "prefissoTelefono"));
    txt(12).setText(s1Campo(rs, "nrTelefono"));
    txt(82).setText(s1Campo(rs, "prefissoTelefax"));
    txt(81).setText(s1Campo(rs, "telefax"));
    txt(13).setText(s1Campo(rs, "sito_internet"));
    txt(15).setText(s1Campo(rs, "indirizzo_email_nome"));
    txt(14).setText(s1Campo(rs, "indirizzo_email_sito"));
    if (perPulsante) {
        txt(22).setText(s1Campo(rs, "nome_email_certificata"));
        txt(25).setText(s1Campo(rs, "dominio_email_certificata"));
    }
    if (conOggetto) txt(30).setText(s1Campo(rs, "oggetto_Sociale"));
    // Without the normaliser the box is emptied rather than skipped, so a value belonging to the
    // previous seat does not remain beside the address just copied.
    txt(35).setText(globali().normalizzatorePresente ? s1Campo(rs, "IQSedeLegale") : QString());
}

// ---- First opening ------------------------------------------------------------------

void frm_11_ModuloS1::CaricaImpresaDellaPratica() {
    // Finds the company by the name and tax code held for the current filing, lets scegli settle
    // which row is meant, copies that row and saves. Each early return comes before copiaImpresa,
    // so a failed search or a choice not made leaves the form's boxes untouched and nothing is
    // saved.
    comandoModulo("CaricaImpresaDellaPratica", [this] {
        const long pratica = globali().idPraticaCorrente;
        const QString nome = Tesko::getDenominazioneImpresa(pratica);
        const QString codiceFiscale = Tesko::getCodFiscaleImpresa(pratica);
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT IDImpresa, CodiceFiscale, Denominazione1, Denominazione2, Denominazione3, "
                           "Denominazione4, CodiceFormaGiuridica, CodiceStato, codiceProvincia, Comune, Cap, Frazione, "
                           "Via, nrCivico, Presso, oggetto_Sociale, uffici_direttivi FROM ANAGRAFICA_IMPRESE WHERE "
                           "Denominazione1 = ? AND codiceFiscale = ?"),
            dao::Params{nome, codiceFiscale}, dao::dbOpenSnapshot);
        if (rs->eof()) {
            ui::msgBox(QStringLiteral("Nessuna impresa trovata in anagrafica con i dati forniti nella finestra (4) "
                                      "Indice della pratica!\rPotrebbe essere necessario cancellare questa pratica e "
                                      "rifarla"),
                       ui::vbCritical);
            return;
        }
        // The titles pair with the selected columns by position, 17 of each; a column added to or
        // removed from the SELECT needs the same change here.
        const long chiave = ImpreseAnagrafica::scegli(
            *rs,
            s1Titoli({"IDImpresa", "Cod.fiscale", "Denominazione", "D2", "D3", "D4", "F.G.", "Stato", "Provincia",
                      "comune", "cap", "frazione", "Via", "nr", "Presso", "Oggetto S.", "uff.direttivi"}),
            ImpreseAnagrafica::Scelta::impresa);
        if (chiave <= 0) return;
        // The row is read again by key because the SELECT above leaves out columns that
        // copiaImpresa needs, among them telephone, fax, web site, e-mail and IQSedeLegale.
        auto riga = ImpreseAnagrafica::perChiave(chiave);
        if (riga->eof()) return;
        copiaImpresa(*riga, true, false, true);
        SalvaModulo();
    });
}

// ---- Panel 3's list and look-up by name -------------------------------------------------

void frm_11_ModuloS1::CaricaImpresaDaDenominazione(const QString& denominazione) {
    // This recordset is also the source of the copy, so its column list must cover all that
    // copiaImpresa reads when perPulsante is false. A column added to that part of copiaImpresa
    // has to be added here too, with a title at the same position; IQSedeLegale, the last column,
    // has an empty title.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDImpresa, Denominazione1, Denominazione2, Denominazione3, Denominazione4, "
                       "CodiceFiscale, CodiceFormaGiuridica, CodiceStato, codiceProvincia, Comune, Cap, Frazione, Via, "
                       "nrCivico, Presso, prefissoTelefono, nrTelefono, prefissoTelefax, Telefax, Sito_internet, "
                       "indirizzo_email_nome, indirizzo_email_sito, oggetto_Sociale, uffici_direttivi, IQSedeLegale "
                       "FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?"),
        dao::Params{denominazione}, dao::dbOpenSnapshot);
    // The row chosen comes back by its key, whatever tax codes the rows share.
    const QStringList titoli =
        s1Titoli({"IDImpresa", "Denominazione 1", "Denominazione 2", "Denominazione 3", "Denominazione 4",
                  "Codice Fiscale", "Forma Giuridica", "Stato", "Provincia", "Comune", "Cap", "Frazione", "Via",
                  "Nr. Civico", "Presso", "Prefisso Telefono", "Telefono", "Prefisso Telefax", "Telefax",
                  "Sito Internet", "Indirizzo Email nome", "indirizzo Email sito", "oggeto sociale",
                  "uffici_direttivi", ""});
    // The returned key serves only to tell a choice from none. The copy then reads rs itself, so
    // it relies on scegli leaving the recordset on the chosen row.
    if (ImpreseAnagrafica::scegli(*rs, titoli, ImpreseAnagrafica::Scelta::denominazione) <= 0) return;
    // The name is left out: it is what the rows were searched by, and setting txt(2) would start
    // the registry search again.
    copiaImpresa(*rs, false, false, true);
}

void frm_11_ModuloS1::cmbImprese_Click(int Index) {
    comandoModulo("cmbImprese_Click", [this, Index] {
        ui::ComboBox& c = cmbImprese(Index);
        // The list begins with an empty item, and text can stand in the box with no item selected
        // (listIndex -1). Both cases stop here, before itemData is asked for a key.
        if (c.text().isEmpty() || c.listIndex() < 0) return;
        const long chiave = c.itemData(c.listIndex());
        if (chiave <= 0) return;
        auto rs = ImpreseAnagrafica::perChiave(chiave);
        if (rs->eof()) return;
        // Combo 0 serves the predecessor, whose name and tax code are taken straight from the row
        // found by key. The other combo serves the form's own company.
        if (Index == 0) {
            txt(45).setText(s1Campo(*rs, "Denominazione1"));
            txt(44).setText(s1Campo(*rs, "codiceFiscale"));
        } else {
            txt(2).setText(c.text());
            CaricaImpresaDaDenominazione(txt(2).text());
        }
    });
}

// ---- Registry buttons --------------------------------------------------------------------

void frm_11_ModuloS1::cmdImprese_Click(int Index) {
    comandoModulo("cmdImprese_Click", [this, Index] {
        ui::ComboBox& c = cmbImprese(Index);
        // The key is 0 when the box is blank or its text is not a selected item; testing listIndex
        // first keeps itemData from being called with -1.
        long chiave = Stringa::StringaVuota(vb::Variant(c.text())) || c.listIndex() < 0 ? 0 : c.itemData(c.listIndex());
        frm_20_imprese registro;
        registro.OpenForm(c.text(), chiave, false, true, QStringLiteral("4"), QString(), false, nullptr, nullptr);
        // OpenForm can change the key, so a company created from key 0 may come back with its own.
        // The list is then refilled and the company selected by key, which still works if it was
        // renamed in the window.
        if (chiave > 0) CaricaComboImprese(c, chiave, QString());
    });
}

void frm_11_ModuloS1::ApriAnagraficaImpresa(long& idImpresa) {
    frm_20_imprese registro;
    // cmdModificaimpresa_Click calls this after finding a row, yet nuovaImpresa may still be true:
    // it dates from the last change of the name. Example: a name typed beside a wrong tax code is
    // marked missing; correcting the tax code does not repeat the search, so the button finds the
    // row while the flag is still set.
    if (nuovaImpresa) {
        if (!datiImpresa) datiImpresa = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
        newZelvoDll3::clsDatiAnagrafici& d = *datiImpresa;
        // Copies a box only when it holds text, so an empty box keeps the value datiImpresa
        // already had.
        auto se = [](QString& proprieta, const ui::TextBox& t) {
            if (!t.text().isEmpty()) proprieta = t.text();
        };
        se(d.CodFiscal, txt(0));
        se(d.PIVA, txt(1));
        se(d.formaGiuridica, *TxtFormaGiur);
        se(d.Cittadinanza, txtStato(0));
        se(d.PRVRes, txtPrv(0));
        se(d.ComuneRes, txt(42));
        se(d.ViaRes, txt(8));
        se(d.NrCivicoRes, txt(9));
        se(d.PRTelefono, txt(11));
        se(d.NTelefono, txt(12));
        se(d.PRTelefax, txt(82));
        se(d.NTelefax, txt(81));
        se(d.SitoWeb, txt(13));
        se(d.NomeEmail, txt(15));
        se(d.SitoEmail, txt(14));
        registro.OpenForm(txt(2).text(), idImpresa, false, true, QStringLiteral("S1"), QString(), true, &d, this);
        if (idImpresa > 0) {
            nuovaImpresa = false;
            txt(2).setFontItalic(false);
        }
    } else {
        registro.OpenForm(txt(2).text(), idImpresa, false, true, QStringLiteral("S1"), QString(), false, nullptr,
                          nullptr);
    }
}

// Searches by the name and tax code on the form and opens the registry window on the match, or on
// a new company when there is none. For a match it then reads the row again, copies it to the
// form, aligns the filing and the INT S form, and saves. The window receives the key by reference,
// so the key is tested again after it closes.
void frm_11_ModuloS1::cmdModificaimpresa_Click() {
    comandoModulo("cmdModificaimpresa_Click", [this] {
        long chiave = 0;
        {
            auto rs = s1ImpresePerNome(txt(2).text(), txt(0).text());
            if (!rs->eof()) {
                chiave = rs->value(QStringLiteral("IDImpresa")).toLong();
                rs->close();
                ApriAnagraficaImpresa(chiave);
            }
        }
        // Reached without a match, and also when the registry window hands back a key below 1.
        if (chiave < 1) {
            // Not in the registry: the registry window starts a new company
            // from the form's data.
            if (!datiImpresa) datiImpresa = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
            newZelvoDll3::clsDatiAnagrafici& d = *datiImpresa;
            // These are plain assignments, so here an empty box does overwrite what datiImpresa
            // kept from an earlier call.
            d.CodFiscal = txt(0).text();
            d.CognomeDenom = txt(2).text();
            d.Denominazione2 = txt(51).text();
            d.formaGiuridica = TxtFormaGiur->text();
            d.Cittadinanza = txtStato(0).text();
            d.PRVRes = txtPrv(0).text();
            d.CCIAA = txtPrv(0).text();
            d.ComuneRes = txt(42).text();
            d.CAPRes = txt(7).text();
            d.ViaRes = txt(8).text();
            d.NrCivicoRes = txt(9).text();
            d.NomeEmail = txt(15).text();
            d.SitoEmail = txt(14).text();
            chiave = 0;
            frm_20_imprese registro;
            registro.OpenForm(txt(2).text(), chiave, false, true, QString(), QString(), true, &d, this);
            // A positive key means the company now exists in the registry, so the marks set by
            // cercaNomeInAnagrafica are undone and open filing windows receive the company.
            if (chiave > 0) {
                nuovaImpresa = false;
                txt(2).setFontItalic(false);
                txt(2).setForeColor(ui::vbWindowText);
                for (ui::Form* f : ui::forms()) {
                    if (f->name() != QLatin1String("frm_4_GruppoModelliPratiche")) continue;
                    registro::consegnaImpresa(*f);
                    // A window without that control raises an error, which is swallowed so that
                    // the loop goes on to the remaining windows.
                    try {
                        f->control(QStringLiteral("txt(0)"))->setFontItalic(false);
                    } catch (const vb::Errore&) {
                    }
                }
            }
            // The new-company path ends here: the copy, the alignment of the filing and the save
            // below belong to a company that was already registered.
            return;
        }
        // Read after the window has closed, so that changes made there reach the form; no row is
        // left if the company was deleted meanwhile.
        auto rs = ImpreseAnagrafica::perChiave(chiave);
        if (rs->eof()) return;
        funzioniGUI::AvvisaCampiMancantiImpresa(*rs, true);
        // The corporate purpose is not copied, so the text in txt(30) stays as it is on the form.
        copiaImpresa(*rs, true, true, false);
        rs->close();
        Tesko::allineaCambiamentiAnagraficiNellaPratica(chiave, globali().idPraticaCorrente, true);
        // Taken from the box rather than from the row, because TxtFormaGiur_Change empties a code
        // missing from the list of legal forms. Such a code arrives here with length 0 and the INT
        // S form is left alone.
        formaGiuridicaIniziale = TxtFormaGiur->text();
        if (formaGiuridicaIniziale.length() >= 2) {
            // Cleared first, so that a kind left from an earlier change is not mistaken for the
            // result of this one.
            tipoAllineamentoINTS.clear();
            funzioniGUI::SegnalaCambioFormaGiuridica(formaGiuridicaIniziale, *lblAvviso, tipoAllineamentoINTS);
            if (!tipoAllineamentoINTS.isEmpty()) ConvertiQuoteAzioniIntercalareS(tipoAllineamentoINTS);
        }
        // The save comes last because the INT S clean-up requested above runs inside its
        // transaction.
        SalvaModulo();
    });
}

// ---- EUID ---------------------------------------------------------------

void frm_11_ModuloS1::cmdCercaAttEUID_Click() {
    // campoEUID() wraps the window's controls in a temporary object at each call, so nothing held
    // in that object carries over to the next click.
    comandoModulo("cmdCercaAttEUID_Click", [this] {
        // Each search starts without a code: only a register chosen now is taken.
        campoEUID().cercaRegistro();
    });
}
