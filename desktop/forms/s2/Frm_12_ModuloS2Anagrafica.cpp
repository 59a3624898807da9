// The S2 window and the company registry: the query of the filing's company,
// the buttons that copy a part of its registry row into the form, the save's
// questions and the registry writes they lead to, and the company pickers of
// the merger, demerger and network rows.
//
// Registry keys are Long throughout; every value reaches SQL as a parameter.

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonContenitori.h"
#include "core/data/commonDB.h"
#include "desktop/forms/s2/Frm_12_ModuloS2.h"
#include "desktop/framework/ImpreseAnagrafica.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/registry/frm_20_imprese.h"

namespace {

// Columns are read by name as text, with their case and spaces as toText() returns them; the
// capitals are the concern of copiaParte.
QString s2Campo(dao::Recordset& rs, const char* nome) { return rs.value(QString::fromLatin1(nome)).toText(); }

// The seat's controls and their registry columns, in the registry's order;
// the first twelve are copied in capitals.
struct ColonnaSede {
    const char* colonna;
    int txt;  // -1: txtStato(0), -2: txtPrv(1)
};
// The table is read both ways: copiaParte fills the boxes from it and AggiornaAnagraficaImpresa
// builds the UPDATE from it, so a new row takes effect in both. The negative entries are not txt
// indices and have to be resolved before txt() is called.
constexpr ColonnaSede kSedeAnagrafica[] = {
    {"codiceStato", -1},        {"codiceProvincia", -2},     {"comune", 34},       {"frazione", 6},
    {"via", 8},                 {"nrCivico", 9},             {"cap", 7},           {"presso", 10},
    {"prefissoTelefono", 11},   {"nrTelefono", 12},          {"prefissoTeleFax", 82}, {"TeleFax", 81},
    {"sito_internet", 13},      {"indirizzo_email_nome", 15}, {"indirizzo_email_sito", 14},
};
// Counts the rows from codiceStato to TeleFax. The web site and the two halves of the e-mail
// address come after it and keep their case; a row inserted above them needs this number raised,
// or TeleFax drops out of the capitals.
constexpr int kSedeInMaiuscolo = 12;

}  // namespace

// ---- The filing's company ----------------------------------------------------------

void Frm_12_ModuloS2::PreparaRicercaImpresa() {
    // Emptied first, so that a filing without a row, or with a blank field, adds no second
    // alternative to the query below.
    denominazioneModulo.clear();
    codiceFiscaleModulo.clear();
    {
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT Denominazione1, codiceFiscale FROM MODULO_S2 WHERE IDMODULO_S2 = ?"),
            dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
        if (!rs->eof()) {
            denominazioneModulo = s2Campo(*rs, "Denominazione1");
            codiceFiscaleModulo = s2Campo(*rs, "codiceFiscale");
        }
    }
    QString sql = QStringLiteral("SELECT ") + ImpreseAnagrafica::colonneScelta() +
                  QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE (codiceFiscale = ?");
    // The list must grow in step with the question marks. With a tax code and a name on the filing
    // the order is company code, filing code, company name, filing name; with only a name there it
    // is company code, company name, filing name, for "(codiceFiscale = ?) AND (Denominazione1 = ?
    // OR Denominazione1 = ?)".
    parametriImpresaAnagrafica = {codiceFiscaleImpresa};
    if (!codiceFiscaleModulo.isEmpty()) {
        sql += QStringLiteral(" OR codiceFiscale = ?");
        parametriImpresaAnagrafica << codiceFiscaleModulo;
    }
    sql += QStringLiteral(") AND (Denominazione1 = ?");
    parametriImpresaAnagrafica << denominazioneImpresa;
    if (!denominazioneModulo.isEmpty()) {
        sql += QStringLiteral(" OR Denominazione1 = ?");
        parametriImpresaAnagrafica << denominazioneModulo;
    }
    // Statement and parameters are kept as a pair for CmdAnagrafica_Click. The values are those of
    // this moment: if the company's code or name changes, this method has to run again before the
    // buttons see it.
    sqlImpresaAnagrafica = sql + QStringLiteral(")");
}

// Gives the key of the row chosen among those found; the callers take zero or less as no choice
// and leave everything as it is.
long Frm_12_ModuloS2::impresaDaUsare(dao::Recordset& rs) {
    return ImpreseAnagrafica::scegli(rs, ImpreseAnagrafica::intestazioniScelta(), ImpreseAnagrafica::Scelta::impresa);
}

// ---- "... in anagrafica" buttons -------------------------------------------------------

void Frm_12_ModuloS2::copiaParte(dao::Recordset& rs, int parte) {
    auto maiuscolo = [&rs](const char* colonna) { return Stringa::TrimMaiuscolo(rs.value(QString::fromLatin1(colonna))); };
    // The part is the index of the CmdAnagrafica button pressed; an unknown one copies nothing.
    switch (parte) {
    case 0: {
        int n = 0;
        for (const ColonnaSede& c : kSedeAnagrafica) {
            const QString valore = n++ < kSedeInMaiuscolo ? maiuscolo(c.colonna) : s2Campo(rs, c.colonna);
            ui::TextBox& t = c.txt == -1 ? txtStato(0) : c.txt == -2 ? txtPrv(1) : txt(c.txt);
            t.setText(valore);
        }
        txt(60).setText(s2Campo(rs, "nome_email_certificata"));
        txt(61).setText(s2Campo(rs, "dominio_email_certificata"));
        // Without the address library the box is emptied, so that no earlier value stays beside
        // the address just copied.
        txt(41).setText(globali().normalizzatorePresente ? s2Campo(rs, "IQSedeLegale") : QString());
        break;
    }
    case 1:
        txt(30).setText(maiuscolo("oggetto_Sociale"));
        break;
    case 2:
        txt(51).setText(maiuscolo("Denominazione1"));
        txt(52).setText(maiuscolo("Denominazione2"));
        txt(53).setText(maiuscolo("Denominazione3"));
        txt(54).setText(maiuscolo("Denominazione4"));
        txt(59).setText(maiuscolo("sigla_denominazione"));
        break;
    case 3:
        TxtFormaGiur->setText(maiuscolo("codiceFormaGiuridica"));
        break;
    case 4:
        txt(49).setText(maiuscolo("codiceFiscale"));
        break;
    case 5:
        txt(50).setText(maiuscolo("partitaIva"));
        break;
    default:
        break;
    }
}

void Frm_12_ModuloS2::CmdAnagrafica_Click(int Index) {
    comando("CmdAnagrafica_Click", [this, Index] {
        if (codiceFiscaleImpresa.trimmed().isEmpty() && denominazioneImpresa.trimmed().isEmpty()) return;
        dao::Params parametri;
        for (const QString& p : parametriImpresaAnagrafica) parametri.push_back(vb::Variant(p));
        auto rs = globali().dbZelvo->openRecordset(sqlImpresaAnagrafica, parametri, dao::dbOpenSnapshot);
        const long chiave = impresaDaUsare(*rs);
        rs->close();
        if (chiave <= 0) return;
        // The search only serves to choose a key; the fields to copy come from the row read again
        // by that key, which may be gone by then.
        auto riga = ImpreseAnagrafica::perChiave(chiave);
        if (riga->eof()) return;
        // Holds txt_Change back from raising the "modificata..." flags: values that have just come
        // from the registry would otherwise be offered back to it at the next save.
        // ImpostaModificato is therefore called by hand at the end.
        caricamentoInCorso = true;
        // The flag has to come down on an error too, or the window would go on treating the user's
        // typing as loading.
        try {
            copiaParte(*riga, Index);
        } catch (...) {
            caricamentoInCorso = false;
            throw;
        }
        caricamentoInCorso = false;
        ImpostaModificato();
    });
}

// ---- The save's questions and writes ------------------------------------------------

// Asked before the save's transaction opens. Each changed part is offered in
// turn; its flag is cleared whatever the answer. The parts answered Yes are
// written by the save (ScrittureCollegate) into one registry row, chosen
// here. A save that did not go through gives the parts it held back their
// flags, so that its next attempt asks again.
bool Frm_12_ModuloS2::domandeAnagrafica() {
    // Names still in the list belong to a save that was not completed. If "sede" was answered Yes
    // there, modificataSede is raised again and the question returns; a part answered No is not in
    // the list and stays settled. This must come before the list is cleared.
    for (const QString& parte : partiDaAggiornare_) {
        if (parte == QLatin1String("denominazione")) modificataDenominazione = true;
        else if (parte == QLatin1String("forma_giuridica")) modificataFormaGiuridica = true;
        else if (parte == QLatin1String("codice_fiscale")) modificatoCodiceFiscale = true;
        else if (parte == QLatin1String("sede")) modificataSede = true;
        else if (parte == QLatin1String("PEC")) modificataPEC = true;
    }
    partiDaAggiornare_.clear();
    impresaDaAggiornare_ = 0;
    // No registry row to update: nothing is asked and the flags stay raised. Every path of this
    // method returns true, so the answers never stop the save.
    if (!commonDB::EsisteImpresa(codiceFiscaleImpresa, denominazioneImpresa, denominazioneModulo)) return true;

    ui::SSTab& schede = SSTab1(0);
    QStringList parti;
    // A part is asked about only if it is flagged and its boxes hold something. A tax code changed
    // to empty is passed over and keeps its flag, since the flag comes down only after a question.
    // The names given here must match those tested above and, apart from case, those in
    // AggiornaAnagraficaImpresa, which ignores a name it does not know.
    auto chiedi = [&](bool& modificato, bool condizione, int scheda, const QString& riga, const char* parte) {
        if (!condizione || !modificato) return;
        funzioniGUI::mostraScheda(schede, scheda);
        if (qstrcmp(parte, "forma_giuridica") == 0) bannerNelBanco();
        const int risposta = ui::msgBox(
            riga + QStringLiteral("\rSi vuole riflettere la modifica nell'anagrafica dell'impresa?"),
            ui::vbYesNo | ui::vbQuestion, QStringLiteral("Variazione dati dell'impresa"));
        if (risposta == ui::vbYes) parti << QString::fromLatin1(parte);
        modificato = false;
    };
    chiedi(modificataDenominazione, !txt(51).text().isEmpty(), 1, QStringLiteral("È stata modificata la denominazione."),
           "denominazione");
    chiedi(modificataFormaGiuridica, !TxtFormaGiur->text().isEmpty(), 1,
           QStringLiteral("È stata modificata la forma giuridica!"), "forma_giuridica");
    chiedi(modificatoCodiceFiscale, !txt(49).text().isEmpty(), 1, QStringLiteral("È stato modificato il codice fiscale."),
           "codice_fiscale");
    chiedi(modificataSede, commonContenitori::FrameValorizzato(*this, Frm(0), true), 2,
           QStringLiteral("È stata modificata la sede legale."), "sede");
    chiedi(modificataPEC, !(txt(60).text() + txt(61).text()).isEmpty(), 2,
           QStringLiteral("È stata modificata la Posta Email Certificata (PEC)."), "PEC");
    if (parti.isEmpty() || (codiceFiscaleImpresa.trimmed().isEmpty() && denominazioneImpresa.trimmed().isEmpty()))
        return true;

    // The registry row the answers go to.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT ") + ImpreseAnagrafica::colonneScelta() +
            QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE codiceFiscale = ? AND (Denominazione1 = ? OR "
                           "Denominazione1 = ?)"),
        dao::Params{codiceFiscaleImpresa, denominazioneImpresa, denominazioneModulo}, dao::dbOpenSnapshot);
    impresaDaAggiornare_ = impresaDaUsare(*rs);
    rs->close();
    // Without a chosen row the list stays empty, so the save finds no part to write.
    if (impresaDaAggiornare_ > 0) partiDaAggiornare_ = parti;
    return true;
}

// The workbench's warning takes the window's banner.
void Frm_12_ModuloS2::bannerNelBanco() {
    for (ui::Form* f : ui::forms()) {
        if (f->name() != QLatin1String("frm_4_GruppoModelliPratiche")) continue;
        // An error in reaching the workbench's controls is dropped: the banner is a courtesy and
        // must not interrupt the save's questions.
        try {
            if (auto* l = dynamic_cast<ui::Label*>(f->control(QStringLiteral("LblAvviso"))))
                l->setCaption(lblAvviso->caption());
            if (auto* img = dynamic_cast<ui::Image*>(f->control(QStringLiteral("imgAvviso"))))
                img->setVisible(!lblAvviso->caption().isEmpty());
        } catch (const vb::Errore&) {
        }
    }
}

void Frm_12_ModuloS2::AggiornaAnagraficaImpresa(const QString& parte, long idImpresa) {
    // Zero is what domandeAnagrafica sets until a row is chosen, and it must not reach the UPDATE.
    if (idImpresa <= 0) return;
    QStringList colonne;
    dao::Params valori;
    auto testo = [](const ui::TextBox& t) { return vb::Variant(t.text()); };
    const QString p = parte.toUpper();
    if (p == QLatin1String("DENOMINAZIONE")) {
        colonne << QStringLiteral("Denominazione1") << QStringLiteral("Denominazione2")
                << QStringLiteral("Denominazione3") << QStringLiteral("Denominazione4")
                << QStringLiteral("sigla_denominazione");
        // The boxes follow the order of the columns above: 51 to 54 for the four name lines, 59
        // for the abbreviation.
        for (int i : {51, 52, 53, 54, 59}) valori.push_back(testo(txt(i)));
    } else if (p == QLatin1String("FORMA_GIURIDICA")) {
        colonne << QStringLiteral("codiceFormaGiuridica");
        valori.push_back(testo(*TxtFormaGiur));
    } else if (p == QLatin1String("CODICE_FISCALE")) {
        colonne << QStringLiteral("codiceFiscale");
        valori.push_back(testo(txt(49)));
    } else if (p == QLatin1String("SEDE")) {
        for (const ColonnaSede& c : kSedeAnagrafica) {
            colonne << QString::fromLatin1(c.colonna);
            const ui::TextBox& t = c.txt == -1 ? txtStato(0) : c.txt == -2 ? txtPrv(1) : txt(c.txt);
            // Box 7 is the postcode: left empty it is written as Null, while the other empty boxes
            // are written as empty text.
            valori.push_back(c.txt == 7 && t.text().isEmpty() ? vb::Variant() : testo(t));
        }
    } else if (p == QLatin1String("PEC")) {
        colonne << QStringLiteral("nome_email_certificata") << QStringLiteral("dominio_email_certificata");
        valori.push_back(testo(txt(60)));
        valori.push_back(testo(txt(61)));
    } else {
        // Leaves before the statement is built, as it would have no column to set.
        return;
    }
    QStringList assegnazioni;
    for (const QString& c : colonne) assegnazioni << c + QStringLiteral(" = ?");
    // The key goes last because its question mark is in the WHERE. For the PEC the values are
    // txt(60), txt(61) and the key, against two assignments and the condition.
    valori.push_back(vb::Variant(idImpresa));
    globali().dbZelvo->execute(QStringLiteral("UPDATE ANAGRAFICA_IMPRESE SET ") + assegnazioni.join(QStringLiteral(", ")) +
                                   QStringLiteral(" WHERE IDImpresa = ?"),
                               valori, dao::dbFailOnError);
}

// ---- Company pickers -------------------------------------------------------------------

void Frm_12_ModuloS2::CaricaElencoImprese(long idImpresa) {
    ImpreseAnagrafica::riempiCombo(*CmbImpresa, QString(), idImpresa, QString(), false, [](dao::Recordset& rs) {
        const vb::Variant cf = rs.value(QStringLiteral("codiceFiscale"));
        // Keeps companies with no tax code or one of up to 11 characters, the length of a
        // company's; a person's code of 16 is left out.
        return cf.isNull() || cf.toText().length() <= 11;
    });
}

void Frm_12_ModuloS2::CaricaComboImprese(ui::ComboBox& combo, long idImpresa, const QString& denominazione,
                                         bool senzaRigaVuota) {
    ImpreseAnagrafica::riempiCombo(combo, QStringLiteral("impresaIndividuale = False"), idImpresa, denominazione,
                                   !senzaRigaVuota);
}

void Frm_12_ModuloS2::CercaImpresaPerDenominazione(const QString& denominazione) {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDImpresa, Denominazione1, Denominazione2, CodiceFiscale, CodiceStato FROM "
                       "ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?"),
        dao::Params{denominazione}, dao::dbOpenSnapshot);
    const QStringList titoli{QStringLiteral("IDImpresa"), QStringLiteral("Denominazione 1"),
                             QStringLiteral("Denominazione 2"), QStringLiteral("Codice Fiscale"),
                             QStringLiteral("Stato")};
    // The boxes below are filled from the same recordset, so they rely on the choice leaving it on
    // the chosen row.
    if (ImpreseAnagrafica::scegli(*rs, titoli, ImpreseAnagrafica::Scelta::denominazione) <= 0) return;
    txt(93).setText(s2Campo(*rs, "Denominazione1"));
    txt(94).setText(s2Campo(*rs, "CodiceFiscale"));
}

void Frm_12_ModuloS2::CmbImpresa_Click() {
    comando("CmbImpresa_Click", [this] { CercaImpresaPerDenominazione(CmbImpresa->text()); });
}

void Frm_12_ModuloS2::cmbImprese_Click(int Index) {
    comando("cmbImprese_Click", [this, Index] {
        if (Index != 0 && Index != 1) return;
        ui::ComboBox& c = cmbImprese(Index);
        // The list's data is read only when a row is selected; typed text without a selection
        // gives 0 and changes nothing.
        const long chiave = c.text().isEmpty() || c.listIndex() < 0 ? 0 : c.itemData(c.listIndex());
        if (chiave <= 0) return;
        auto rs = ImpreseAnagrafica::perChiave(chiave);
        if (rs->eof()) return;
        // Index 0 is the merger's company, with boxes 4, 5 and 75; index 1 the demerger's, with
        // 91, 90 and 89.
        const int nome = Index == 0 ? 4 : 91, comune = Index == 0 ? 5 : 90, cf = Index == 0 ? 75 : 89;
        // Writing the name sets off txt_Change, which refills this same combo. The key and the row
        // have been read by now; nothing should be taken from the combo after this.
        txt(nome).setText(s2Campo(*rs, "Denominazione1"));
        txt(comune).setText(s2Campo(*rs, "comune"));
        txt(cf).setText(s2Campo(*rs, "codiceFiscale"));
    });
}

void Frm_12_ModuloS2::cmdImprese_Click(int Index) {
    comando("cmdImprese_Click", [this, Index] {
        ui::ComboBox& c = cmbImprese(Index);
        long chiave = Stringa::StringaVuota(vb::Variant(c.text())) || c.listIndex() < 0 ? 0 : c.itemData(c.listIndex());
        frm_20_imprese registro;
        registro.OpenForm(c.text(), chiave, false, true, QStringLiteral("4"), QString(), false, nullptr, nullptr);
        // The combo is refilled around the key held once the registry window returns; with no key
        // it keeps its list.
        if (chiave > 0) CaricaComboImprese(c, chiave, QString(), false);
    });
}
