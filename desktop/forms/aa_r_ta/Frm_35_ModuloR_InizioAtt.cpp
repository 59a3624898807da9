/*
 * Builds the four-tab window of form R for a start, binds its boxes to the MODULO_R row and copies
 * a registry company into them. The copy has two paths: the registry window hands back a key and
 * that row is copied directly, while a name picked in the list goes through a look-up by name.
 * Both paths write the state before the province and the municipality, because changing an address
 * box can empty others. Before a save, the checks stop at the first failure and return false, so
 * the user sees one message at a time.
 */
#include "desktop/forms/aa_r_ta/Frm_35_ModuloR_InizioAtt.h"

#include "core/common/Globali.h"
#include "core/common/IgnoraErrori.h"
#include "core/common/Stringa.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/data/Tesko.h"
#include "desktop/forms/aa_r_ta/Occorrenze.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/RegolaSedeINPSRoma.h"
#include "desktop/framework/funzioniGUIAnagrafiche.h"
#include "desktop/registry/frm_20_imprese.h"

#include <QVBoxLayout>

namespace {

using aaRta::campo;
// Reads a column as trimmed text in capitals, so " Roma " comes out as "ROMA". Where the text must
// keep its letter case, as in the certified mail, the code calls campo instead.
QString campoMaiuscolo(dao::Recordset& rs, const char* nome) {
    return Stringa::TrimMaiuscolo(rs.value(QString::fromLatin1(nome)));
}

}  // namespace

Frm_35_ModuloR_InizioAtt::Frm_35_ModuloR_InizioAtt()
    : ModuloR(QStringLiteral("Frm_35_ModuloR_InizioAtt"),
              identitaR(QStringLiteral("(35 I) Registro delle imprese - Modulo R Inizio Attività"), 1),
              {"Dati Generali (1-2-3-3B)", "Sede (4)", "&Scopo e oggetto (6)", "Poteri (9)"}) {
    costruisciSchede();
    costruisciComportamenti();
}

Frm_35_ModuloR_InizioAtt::~Frm_35_ModuloR_InizioAtt() = default;

void Frm_35_ModuloR_InizioAtt::costruisciSchede() {
    // Shared by all four tabs, so that the label indexes run on from one panel to the next.
    int nLbl = 0;
    // The form row's key, not bound.
    txt.add(3, impaginazione::casellaNascosta(body()));

    // ---- Tab 0: panels 1, 2, 3, 4 --------------------------------------------------
    {
        QWidget* p = pagina(0);
        auto* v = impaginazione::colonna(p);
        auto* r1 = riquadro(1, p, QStringLiteral("1 / CODICE FISCALE"));
        impaginazione::Pagina(r1).etichette(lbl, nLbl).riga(QStringLiteral("Codice fiscale"), {testo(0, r1)});
        auto* r2 = riquadro(2, p, QStringLiteral("2 / PARTITA IVA"));
        impaginazione::Pagina(r2).etichette(lbl, nLbl).riga(QStringLiteral("Partita IVA"), {testo(1, r2)});
        v->addLayout(impaginazione::affiancati({r1, r2}));

        auto* r3 = riquadro(3, p, QStringLiteral("3 / DENOMINAZIONE O RAGIONE SOCIALE"));
        cmbImprese = impaginazione::comboCodice(r3, QStringLiteral("cmbImprese"));
        CmdaggDitta = impaginazione::nominato(new ui::CommandButton(r3, QStringLiteral("Anagrafica &Imprese")),
                                              QStringLiteral("CmdaggDitta"));
        impaginazione::Pagina(r3).etichette(lbl, nLbl)
            .riga(QStringLiteral("Denominazione"), {testo(2, r3)})
            .riga(QString(), {testo(15, r3)})
            .riga(QString(), {testo(16, r3)})
            .riga(QString(), {testo(17, r3)})
            .riga(QStringLiteral("Sigla Denominazione"), {testo(19, r3)})
            .riga(QStringLiteral("Imprese in anagrafica"), {cmbImprese, CmdaggDitta});
        v->addWidget(r3);

        auto* r4 = riquadro(4, p, QStringLiteral("3B / FORMA GIURIDICA"));
        auto* forma = cmb.add(0, new ui::DBCombo(r4, ui::vbComboDropDownList));
        // The user sees DESCRIZIONE1 while the control's value is CODICE, so the form row and
        // setBoundText deal in the code alone. Both names must match the field names that
        // RiempiCombo gives to its rows.
        forma->setListField(QStringLiteral("DESCRIZIONE1"));
        forma->setBoundColumn(QStringLiteral("CODICE"));
        impaginazione::Pagina(r4).etichette(lbl, nLbl).riga(QStringLiteral("Forma giuridica"), {forma});
        v->addWidget(r4);
        v->addStretch(1);
    }

    // ---- Tab 1: panel 5 ------------------------------------------------------------
    {
        QWidget* p = pagina(1);
        auto* r5 = riquadro(5, p, QStringLiteral("4 / SEDE"));
        costruisciSede(r5, true, nLbl);
        auto* v = impaginazione::colonna(p);
        v->addWidget(r5);
        v->addStretch(1);
    }

    // ---- Tabs 2 and 3: panels 10 and 9 -----------------------------------------------
    auto testoLibero = [&](int scheda, int numero, const char* titolo, int casella, int nota) {
        // Builds a tab taken up by one long text: scheda is the tab, numero the panel, casella the
        // text box and nota the note link. The box is created first because the link takes its
        // address, and its stretch of 1 gives it the spare height. The first call below, for
        // instance, puts box 13 in panel 10 on tab 2.
        QWidget* p = pagina(scheda);
        auto* r = riquadro(numero, p, QString::fromUtf8(titolo));
        auto* g = new QVBoxLayout(r);
        g->addWidget(testo(casella, r, true), 1);
        g->addLayout(impaginazione::fila({collegamentoNote(nota, r, &txt(casella))}, {pulsanteSvuota(numero, r)}));
        impaginazione::colonna(p)->addWidget(r, 1);
    };
    testoLibero(2, 10, "6 / SCOPO E OGGETTO", 13, 0);
    testoLibero(3, 9, "9 / POTERI DI AMM.NE E RAPPRESENTANZA", 14, 1);

    // One entry for each tab, numbered as in the list of captions given to the constructor; moving
    // a tab means moving its anchor too.
    ancore = {{SSTab, 0, QStringLiteral("#CodiceFiscale")},
              {SSTab, 1, QStringLiteral("#Sede")},
              {SSTab, 2, QStringLiteral("#ScopoOggetto")},
              {SSTab, 3, QStringLiteral("#PoteriAmministrazione")}};
}

void Frm_35_ModuloR_InizioAtt::costruisciComportamenti() {
    // The box numbers are those of CostruisciInfoControl. Digits alone go into 4 (postal code), 9
    // (fax) and 10 (telephone); the dialling prefixes 11 and 12 are handled as ordinary text in
    // the third group.
    comportamenti(txt, {4, 9, 10}, FiltroTasti::cifre, PuliziaUscita::numerico);
    comportamenti(txt, {20, 21}, FiltroTasti::caratteriIMF, PuliziaUscita::testoIMF);
    comportamenti(txt, {0, 1, 2, 5, 6, 7, 8, 11, 12, 15, 16, 17, 19}, FiltroTasti::caratteri, PuliziaUscita::testo);
    for (int i : {13, 14}) comportamento(&txt(i), FiltroTasti::caratteri, PuliziaUscita::testo).alSalvataggio = true;
    cancellabile(&cmb(0), ui::vbKeySpace);
    dichiaraSede(5, 1, QStringLiteral("Riq. 4 / SEDE LEGALE"),
                 QStringLiteral("Riq. 4 / SEDE LEGALE (Impostazioni nella Cartella Dati Generali)"));
    dichiaraSedeINPS(QStringLiteral("Riq. 4 / SEDE"), QStringLiteral("PRATICHE"), QStringLiteral("CCIAA"));
    // After the skeleton's lookup: the office of a seat in Rome.
    TxtSedeINPS->onChange = [this] {
        // The check waits for a complete code that the list knows. With three characters typed, or
        // with four that choose no office, nothing happens; otherwise the office is judged against
        // the municipality and the postal code on screen at that moment.
        if (TxtSedeINPS->text().length() >= 4 && CmbSedeINPS->listIndex() >= 0)
            funzioniGUI::RifiutaSedeINPSRoma(sediINPS, *TxtSedeINPS, txtComune->text(), txt(4).text());
    };
    CmdaggDitta->onClick = [this] { CmdaggDitta_Click(); };
    cmbImprese->onClick = [this] { cmbImprese_Click(); };
}

void Frm_35_ModuloR_InizioAtt::RiempiCombo() {
    // The base class fills the lists shared by the R forms; only the legal forms are added here.
    ModuloR::RiempiCombo();
    // An error while reading the legal forms is swallowed and the window still opens. Since
    // setRows comes last, a read that breaks off halfway hands over no partial list.
    ignoraErrori([this] {
        ui::DataRows righe;
        righe.fields = {QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE1")};
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_FGS ORDER BY DESCRIZIONE"), dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext()) {
            // The values of a row must follow the order of righe.fields: code first, then the text
            // shown. A record with code AA and description ALFA is listed as "ALFA [AA]", so that
            // the code can be read in the list as well.
            const QString codice = campo(*rs, "CODICE");
            righe.rows.append({vb::Variant(codice), vb::Variant(campo(*rs, "DESCRIZIONE") + QStringLiteral(" [") +
                                                                 codice + QStringLiteral("]"))});
        }
        cmb(0).setRows(righe);
    });
}

// The MODULO_R row of a start, in the order the row is read.
void Frm_35_ModuloR_InizioAtt::CostruisciInfoControl() {
    txt(3).setText(QString::number(idModulo));
    // The bindings start from an empty list at each call, so none is doubled when the window turns
    // to another row.
    infoControl.clear();
    lega(&txt(0), 1, "codiceFiscale");
    lega(&txt(1), 2, "partitaIVA");
    lega(&txt(2), 3, "denominazione1");
    lega(&txt(15), 3, "denominazione2");
    lega(&txt(16), 3, "denominazione3");
    lega(&txt(17), 3, "denominazione4");
    lega(&txt(19), 3, "SiglaDenominazione");
    lega(&cmb(0), 4, "codiceFormaGiuridica");
    // The state is bound ahead of the province because a foreign state empties the province; in
    // the opposite order a province just read could be wiped.
    lega(&txtStato(0), 5, "codiceStato");
    lega(&txtPrv(0), 5, "codiceProvincia");
    lega(txtComune, 5, "comune");
    lega(&txt(4), 5, "cap");
    lega(&txt(5), 5, "frazione");
    lega(&txt(7), 5, "via");
    lega(&txt(6), 5, "nrCivico");
    lega(&txt(8), 5, "presso");
    lega(&txt(11), 5, "prefissoTelefono");
    lega(&txt(10), 5, "nrTelefono");
    lega(&txt(12), 5, "prefissoTelefax");
    lega(&txt(9), 5, "telefax");
    lega(&txt(20), 5, "NomeE_Mailcertificata", true);
    lega(&txt(21), 5, "DominioE_MailCertificata", true);
    // Bound after the street address, whose changes empty box 35, and only where the normaliser is
    // present; without it the column is left unbound.
    if (globali().normalizzatorePresente) lega(&txt(35), 5, "IQRiq5");
    lega(TxtSedeINPS, 5, "sedeCompetenzaINPS");
    lega(TxtScrittureContab, 5, "ScrittureContabili");
    lega(&txt(13), 10, "oggettoSociale");
    // Must stay the last binding: the statement after it reaches this one through
    // infoControl.back().
    lega(&txt(14), 9, "descrizionePoteri");
    // The powers are saved only while their box can be edited.
    infoControl.back().Obbligatorio = false;
}

bool Frm_35_ModuloR_InizioAtt::ControlliSalvataggio() {
    // The seat comes first, then the tax code, then the VAT number, and the first failure ends the
    // checks. Boxes 0 and 1 both sit on tab 0, so their messages are followed by showing that tab.
    if (!controllaStatoEProvincia(QStringLiteral("Riq. 4 - SEDE Legale"), QStringLiteral("Riq. 4 / SEDE LEGALE"), 1))
        return false;
    if (!commonCodiceFiscale::verificaCodiceFiscale(txt(0).text())) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. 1 / CODICE FISCALE"));
        funzioniGUI::mostraScheda(*SSTab, 0);
        return false;
    }
    if (!commonCodiceFiscale::verificaCodiceFiscale(txt(1).text())) {
        funzioniGUI::avvisoControllo(QStringLiteral("Partita IVA errata"), QStringLiteral("Riq. 2 / Partita IVA"));
        funzioniGUI::mostraScheda(*SSTab, 0);
        return false;
    }
    return true;
}

// Yes on the closing question: the seat's municipality (its own message),
// the tax code, then the form row alone.
bool Frm_35_ModuloR_InizioAtt::SalvaPerChiusura() {
    // The caption of tab 1 is passed on to name the place of the error, so renaming the tab
    // changes the message with it.
    if (!commonControlloInput::VerificaComune(&txtStato(0), txtPrv(0), *txtComune, SSTab->tabCaption(1))) return false;
    if (!commonCodiceFiscale::verificaCodiceFiscale(txt(0).text())) {
        funzioniGUI::avvisoControllo(QStringLiteral("Codice fiscale errato."), QStringLiteral("Riq. 1 / CODICE FISCALE"));
        return false;
    }
    return SalvaSoloRiga();
}

// Without the button the list stays empty too, because within this class only CmdaggDitta_Click
// fills it; neither way of copying a company over the boxes is then left.
void Frm_35_ModuloR_InizioAtt::SolaLettura() { CmdaggDitta->setVisible(false); }

// ---- The company from the registry ---------------------------------------------------

void Frm_35_ModuloR_InizioAtt::CmdaggDitta_Click() {
    comando("CmdaggDitta_Click", [this] {
        // Stays 0 unless the registry window reports a choice through it; the block around the
        // window destroys it before the row is read.
        long chiave = 0;
        {
            frm_20_imprese registro;
            registro.OpenForm(txt(2).text(), chiave, false, true, QStringLiteral("R"), QString(), false, nullptr,
                              nullptr);
        }
        // No company was chosen: the list is offered instead, and what is already in the boxes
        // stays as it is.
        if (chiave < 1) {
            CaricaElencoImprese();
            return;
        }
        auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
                                                   dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
        // The key may no longer have a row, in which case nothing is copied.
        if (rs->eof()) return;
        // The warning yields no result that is looked at here, so the copy goes on whatever fields
        // are missing.
        funzioniGUI::AvvisaCampiMancantiImpresa(*rs, false, true);
        txt(0).setText(campoMaiuscolo(*rs, "codiceFiscale"));
        txt(1).setText(campoMaiuscolo(*rs, "partitaIVA"));
        // The company list shows the name when it lists it (its Click looks
        // the company up by that name).
        commonCombo::SelezionaElementoCombo(*cmbImprese, campoMaiuscolo(*rs, "denominazione1"));
        txt(2).setText(campoMaiuscolo(*rs, "denominazione1"));
        txt(15).setText(campoMaiuscolo(*rs, "denominazione2"));
        txt(16).setText(campoMaiuscolo(*rs, "denominazione3"));
        txt(17).setText(campoMaiuscolo(*rs, "denominazione4"));
        txt(19).setText(campoMaiuscolo(*rs, "Sigla_Denominazione"));
        cmb(0).setBoundText(campoMaiuscolo(*rs, "codiceFormaGiuridica"));
        // The state before the province: a foreign state empties it.
        txtStato(0).setText(campoMaiuscolo(*rs, "codiceStato"));
        txtPrv(0).setText(campoMaiuscolo(*rs, "codiceProvincia"));
        txtComune->setText(campoMaiuscolo(*rs, "comune"));
        txt(5).setText(campoMaiuscolo(*rs, "frazione"));
        txt(4).setText(campoMaiuscolo(*rs, "cap"));
        txt(7).setText(campoMaiuscolo(*rs, "via"));
        txt(6).setText(campoMaiuscolo(*rs, "nrCivico"));
        txt(8).setText(campoMaiuscolo(*rs, "presso"));
        txt(11).setText(campoMaiuscolo(*rs, "prefissoTelefono"));
        txt(10).setText(campoMaiuscolo(*rs, "nrTelefono"));
        txt(12).setText(campoMaiuscolo(*rs, "prefissoTelefax"));
        txt(9).setText(campoMaiuscolo(*rs, "telefax"));
        txt(20).setText(campo(*rs, "nome_email_certificata"));
        txt(21).setText(campo(*rs, "dominio_email_certificata"));
        // After the address, whose changes empty it.
        txt(35).setText(globali().normalizzatorePresente ? campo(*rs, "IQSedeLegale") : QString());
        rs->close();
        // The header of the filing follows the registry on this path alone; picking a name in the
        // list has no such step.
        Tesko::allineaCambiamentiAnagraficiNellaPratica(chiave, globali().idPraticaCorrente, true);
    });
}

// The registry's companies that may file a start: not individual, with a
// legal form of companies.
void Frm_35_ModuloR_InizioAtt::CaricaElencoImprese() {
    // Cleared first, because each visit to the registry window that ends without a choice fills
    // the list again.
    cmbImprese->clear();
    // The inner join leaves out companies whose legal form code is empty or not in TABELLA_FGS.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT ANAGRAFICA_IMPRESE.Denominazione1 FROM ANAGRAFICA_IMPRESE INNER JOIN TABELLA_FGS ON "
                       "ANAGRAFICA_IMPRESE.codiceFormaGiuridica = TABELLA_FGS.CODICE WHERE "
                       "ANAGRAFICA_IMPRESE.impresaIndividuale = False ORDER BY ANAGRAFICA_IMPRESE.denominazione1"),
        dao::dbOpenSnapshot);
    // Only names are added, without keys. Two companies called ALFA give two equal rows, so the
    // choice between them is left to the look-up by name.
    for (; !rs->eof(); rs->moveNext()) cmbImprese->addItem(campo(*rs, "Denominazione1"));
}

void Frm_35_ModuloR_InizioAtt::cmbImprese_Click() {
    comando("cmbImprese_Click", [this] {
        // Nothing is chosen, so the name in box 2 must not be replaced.
        if (cmbImprese->listIndex() < 0) return;
        // The first name line is written here, which is why CompilaDatiImpresa does not touch it.
        txt(2).setText(cmbImprese->text());
        CompilaDatiImpresa(txt(2).text());
    });
}

// The company of that name, copied as stored; the VAT number, the first name
// line and the address status stay as they are.
void Frm_35_ModuloR_InizioAtt::CompilaDatiImpresa(const QString& denominazione) {
    // The query keeps to the columns needed for the copy and for the picker. The tax code appears
    // twice, the second time under an alias.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT CodiceFiscale, Denominazione1, Denominazione2, Denominazione3, Denominazione4, "
                       "sigla_denominazione, codiceFormaGiuridica, CodiceFiscale AS CodiceFiscale2, CodiceStato, "
                       "codiceProvincia, Comune, Cap, Frazione, Via, nrCivico, Presso, prefissoTelefono, nrTelefono, "
                       "prefissoTelefax, telefax, nome_email_certificata, dominio_email_certificata FROM "
                       "ANAGRAFICA_IMPRESE WHERE denominazione1 = ?"),
        dao::Params{denominazione}, dao::dbOpenSnapshot);
    // The 22 headings match the 22 selected columns by position, so the two lists must grow or
    // shrink together. If no row is settled on, the function returns and the only box changed is
    // the name the caller wrote.
    if (!aaRta::posizionaOccorrenza(
            *rs,
            {"CodiceFiscale", "Denominazione 1", "Denominazione 2", "Denominazione 3", "Denominazione 4",
             "Sigla Denominazione", "Forma Giuridica", "Codice Fiscale", "Stato", "Provincia", "Comune", "Cap",
             "Frazione", "Via", "Nr. Civico", "Presso", "Pref. Telefono", "Nr. Telefono", "Pref. Telefax",
             "Nr. Telefax", "Nome Email Certificata", "Dominio Email Certificata"},
            {0}, QStringLiteral("Sono state riscontrate "),
            QStringLiteral(" occorrenze per la denominazione selezionata. Selezionare quella corretta"),
            QStringLiteral("CodiceFiscale")))
        return;
    // From here each box is written even when its column is empty, so nothing of a company chosen
    // earlier remains. If ALFA had a second name line and BETA has none, choosing BETA empties box
    // 15.
    txt(0).setText(campo(*rs, "CodiceFiscale"));
    txt(15).setText(campo(*rs, "Denominazione2"));
    txt(16).setText(campo(*rs, "Denominazione3"));
    txt(17).setText(campo(*rs, "Denominazione4"));
    txt(19).setText(campo(*rs, "sigla_denominazione"));
    cmb(0).setBoundText(campo(*rs, "codiceFormaGiuridica"));
    // State, then province, then municipality, as in the copy by key: a foreign state empties the
    // province.
    txtStato(0).setText(campo(*rs, "CodiceStato"));
    txtPrv(0).setText(campo(*rs, "codiceProvincia"));
    txtComune->setText(campo(*rs, "Comune"));
    txt(4).setText(campo(*rs, "Cap"));
    txt(5).setText(campo(*rs, "Frazione"));
    txt(7).setText(campo(*rs, "Via"));
    txt(6).setText(campo(*rs, "nrCivico"));
    txt(8).setText(campo(*rs, "Presso"));
    txt(11).setText(campo(*rs, "prefissoTelefono"));
    txt(10).setText(campo(*rs, "nrTelefono"));
    txt(12).setText(campo(*rs, "prefissoTelefax"));
    txt(9).setText(campo(*rs, "telefax"));
    txt(20).setText(campo(*rs, "nome_email_certificata"));
    txt(21).setText(campo(*rs, "dominio_email_certificata"));
}
