// The I2 window's registry side: the copy-back of the changed holder,
// residence, firm name, seat and certified mail into the registry, the
// registry fetch buttons and pickers, the INPS commerce declaration, the
// place fields, the INPS company code, the registry look-ups, the preposto
// check and the company list. Every value reaches SQL as a parameter.

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/data/Transazione.h"
#include "core/data/commonDB.h"
#include "desktop/forms/i2/frm_37_ModuloI2.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/ImpreseAnagrafica.h"
#include "desktop/framework/RegolaPreposto.h"
#include "desktop/framework/SceltaPersone.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/framework/funzioniGUIAnagrafiche.h"
#include "desktop/registry/frm_20_imprese.h"
#include "platform/vb/Funzioni.h"

#include <QDate>

#include <utility>
#include <vector>

namespace {

// Shared caption of the two boxes about the INPS commerce declaration: the wrong declaration code
// and the company code that is too short.
const QString kTitoloINPS = QStringLiteral("Riq. AC / INPS-ASSICURAZIONE PREVIDENZIALE COMMERCIO");
// Used both while the company code is being typed and when the declaration code changes, so the
// two checks refuse a code in the same words.
const QString kPrimaCifra = QStringLiteral("Il Codice Azienda INPS deve avere come primo numero 1 o 2!");

// Reads a column of the current row as text. The recordset must stand on a row, so callers test
// for the end first or go through one of the choosing functions.
QString campo(dao::Recordset& rs, const char* nome) { return rs.value(QString::fromLatin1(nome)).toText(); }

// Turns stored search values into query parameters. The order is kept, because each value answers
// the question mark at the same position in the prepared statement.
dao::Params parametri(const QStringList& valori) {
    dao::Params p;
    for (const QString& v : valori) p << vb::Variant(v);
    return p;
}

// Which copy-back a kind of place field (state, province, municipality)
// feeds, by its index: the holder's personal data, the residence, the seat;
// or the collaborator's detail of panel AC, whose store buttons it enables.
struct IndiciLuogo {
    // The order of these four lists is the order of the brace initialisers in the place field
    // handlers: personal data, residence, seat, collaborator. A handler that swaps two lists still
    // compiles but marks the wrong part.
    QList<int> anagrafica, residenza, sede, dettaglio;
};

// The four tests are independent, and an index found in no list marks nothing. For instance state
// field 2 raises only the residence flag, while state field 6 marks the collaborator as changed
// and enables buttons 22 and 23.
void segnaLuogo(frm_37_ModuloI2& f, const IndiciLuogo& indici, int Index) {
    if (indici.anagrafica.contains(Index)) f.anagraficaModificata = true;
    if (indici.residenza.contains(Index)) f.residenzaModificata = true;
    if (indici.sede.contains(Index)) f.sedeModificata = true;
    if (indici.dettaglio.contains(Index)) {
        f.collaboratori.modificato = true;
        f.Cmd(22).setEnabled(true);
        f.Cmd(23).setEnabled(true);
    }
}

// The literals are read as UTF-8, so accented letters in headings survive.
QStringList elenco(std::initializer_list<const char*> voci) {
    QStringList l;
    for (const char* v : voci) l << QString::fromUtf8(v);
    return l;
}

// The occurrence picker's headings of the registry's first columns.
QStringList intestazioniPersona() {
    // These eighteen headings pair by position with the first eighteen columns of kColonnePersona.
    // Adding or moving a heading means making the same change in that column list.
    return elenco({"IDPersona", "Cod.fiscale", "Sesso", "Cognome", "Nome", "Data nascita", "Cittadinanza",
                   "Stato nascita", "Provincia nascita", "Comune nascita", "Stato residenza", "Provincia residenza",
                   "CAP", "Comune residenza", "Frazione", "Via", "Nr", "Presso"});
}
// The registry columns in the order of those headings, then every column.
// The registry keeps no residence-or-domicile choice: its place after the
// c/o, which the residence's picker heads, stays empty.
const QString kColonnePersona = QStringLiteral(
    "IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, codiceCittadinanza, codiceStatoNascita, "
    "codiceProvinciaNascita, comuneNascita, codiceStatoResidenza, codiceProvinciaResidenza, capResidenza, "
    "comuneResidenza, frazioneResidenza, viaResidenza, nrCivicoResidenza, pressoResidenza, "
    "NULL AS residenza_domicilio, *");
// Begins with the columns of the enterprise picker, so its headings match by position, and ends
// with every column so that callers can read any field by name. The call runs during static
// initialisation, so colonneScelta() must not rely on globals of another source file being built
// already.
const QString kColonneImpresa = ImpreseAnagrafica::colonneScelta() + QStringLiteral(", *");

// The person row to use among those of rs: its only row, or the one the user
// chooses in the occurrence picker. False when rs has none.
// The residence's picker heads the residence-or-domicile column too.
bool scegliPersona(dao::Recordset& rs, bool conResidenza = false) {
    // The count decides the path: none returns false with no box, one is used without asking, more
    // than one opens the picker. Since a box may appear, this must not be called inside a
    // transaction.
    const long n = ImpreseAnagrafica::conta(rs);
    if (n == 0) return false;
    QStringList intestazioni = intestazioniPersona();
    // Matches the nineteenth column, the empty residence_domicilio placed right after the c/o.
    // Without this heading the picker simply has one heading fewer than the named columns.
    if (conResidenza) intestazioni << QStringLiteral("Residenza Domicilio");
    if (n > 1)
        frm70SelezionaOccorenza().OpenForm(rs, intestazioni, {0},
                                           QStringLiteral("Per la persona selezionata sono state trovate ") +
                                               QString::number(n) + QStringLiteral(" occorrenze.") + QChar(13) +
                                               QStringLiteral("Selezionare quella corretta"),
                                           QStringLiteral("IDPersona"));
    // On true, rs stands on the row to use and callers read their fields straight from it. If the
    // picker leaves rs past its end, this counts as no person found.
    return !rs.eof();
}

// A date typed as "DD/MM/YYYY" for a registry date column: Null when empty.
vb::Variant dataRegistro(const QString& testo) {
    // Blanks around the date are ignored, and a text of blanks alone counts as empty.
    if (testo.trimmed().isEmpty()) return vb::Variant::null();
    // The calendar is checked as well as the shape: "31/02/2024" fits the pattern but is no date,
    // so it gives Null just as an empty text does.
    const QDate d = QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? vb::Variant(d) : vb::Variant::null();
}

// Gives 0 for an empty code and for one that starts with something other than a digit, so "A12"
// gives 0 and "21" gives 2. A leading zero gives 0 too, which does no harm because the callers
// accept only 1 and 2.
int primaCifra(const QString& codice) {
    if (codice.isEmpty() || !codice.at(0).isDigit()) return 0;
    return codice.at(0).digitValue();
}

}  // namespace

// ---- Wiring -------------------------------------------------------------------------------

void frm_37_ModuloI2::collegaEventiAnagrafica() {
    // One control stands for the whole set: when this button is missing, none of the pointers
    // below may be used. The method can therefore be called before the controls exist, but it then
    // wires nothing and has to be called again.
    if (!CmdaggAnagrafica) return;  // the controls are not built yet
    // The registry buttons and pickers run through comando under their handler's name, while the
    // field events further down call their handlers directly. The lambdas capture this form, so
    // the controls must not raise events after it is gone.
    CmdaggAnagrafica->onClick = [this] { comando("CmdaggAnagrafica_Click", [this] { CmdaggAnagrafica_Click(); }); };
    CmdaggResidenza->onClick = [this] { comando("CmdaggResidenza_Click", [this] { CmdaggResidenza_Click(); }); };
    cmdDitta->onClick = [this] { comando("cmdDitta_Click", [this] { cmdDitta_Click(); }); };
    cmdSede->onClick = [this] { comando("cmdSede_Click", [this] { cmdSede_Click(); }); };
    // A control array has one handler for all its members. The index is captured by value in the
    // inner lambda, so the handler still knows which button was pressed.
    CmdAnagrafica.handle(&ui::CommandButton::onClick, [this](int i) {
        comando("CmdAnagrafica_Click", [this, i] { CmdAnagrafica_Click(i); });
    });
    cmdImprese.handle(&ui::CommandButton::onClick, [this](int i) {
        comando("cmdImprese_Click", [this, i] { cmdImprese_Click(i); });
    });
    cmbImprese.handle(&ui::ComboBox::onClick, [this](int i) {
        comando("cmbImprese_Click", [this, i] { cmbImprese_Click(i); });
    });
    CmbAnagrafica->onClick = [this] { comando("CmbAnagrafica_Click", [this] { CmbAnagrafica_Click(); }); };
    CmbAnagraficaAB->onClick = [this] { comando("CmbAnagraficaAB_Click", [this] { CmbAnagraficaAB_Click(); }); };
    CmbAnagrafica20->onClick = [this] { comando("CmbAnagrafica20_Click", [this] { CmbAnagrafica20_Click(); }); };
    CmbAnagraficaAC->onClick = [this] { comando("CmbAnagraficaAC_Click", [this] { CmbAnagraficaAC_Click(); }); };
    CmbImpresa->onClick = [this] { comando("CmbImpresa_Click", [this] { CmbImpresa_Click(); }); };
    cmbInfo->onClick = [this] { cmbInfo_Click(); };
    CmbOperazione->onClick = [this] { CmbOperazione_Click(); };

    txtStato.handle(&ui::TextBox::onChange, [this](int i) { txtStato_Change(i); });
    txtStato.handle(&ui::TextBox::onKeyPress, [this](int i, int& k) { txtStato_KeyPress(i, k); });
    txtStato.handle(&ui::TextBox::onLostFocus, [this](int i) { txtStato_LostFocus(i); });
    txtPrv.handle(&ui::TextBox::onChange, [this](int i) { txtPrv_Change(i); });
    txtPrv.handle(&ui::TextBox::onKeyPress, [this](int i, int& k) { txtPrv_KeyPress(i, k); });
    txtPrv.handle(&ui::TextBox::onLostFocus, [this](int i) { txtPrv_LostFocus(i); });
    txtComune.handle(&ui::TextBox::onChange, [this](int i) { txtComune_Change(i); });
    txtComune.handle(&ui::TextBox::onKeyPress, [this](int i, int& k) { txtComune_KeyPress(i, k); });

    txtCodINPS->onChange = [this] { txtCodINPS_Change(); };
    txtCodINPS->onKeyPress = [this](int& k) { txtCodINPS_KeyPress(k); };
    txtCodINPS->onLostFocus = [this] { txtCodINPS_LostFocus(); };
    // The declaration code is a code field of TABELLA_TPC; the INPS test
    // follows its look-up.
    CampoCodice dichiarazione;
    // The description is filled in completely before it is added to campiCodice, which receives a
    // copy. A field set after the push_back would be lost.
    dichiarazione.codice = txtCodSelezionato;
    dichiarazione.combo = CmbCodSelezionato;
    dichiarazione.tabella = QStringLiteral("TABELLA_TPC");
    dichiarazione.filtro = [](int& k) { commonControlloInput::FiltroPassaNumeri(k); };
    dichiarazione.messaggio = QStringLiteral("Codice Selezionato non Corretto!");
    dichiarazione.titolo = kTitoloINPS;
    dichiarazione.icona = ui::vbExclamation;
    campiCodice.push_back(dichiarazione);
    txtCodSelezionato->onChange = [this] { txtCodSelezionato_Change(); };
    txtCodSelezionato->onLostFocus = [this] { txtCodSelezionato_LostFocus(); };

    TxtTipologia->onChange = [this] { TxtTipologia_Change(); };
    TxtTipologia->onKeyPress = [this](int& k) { TxtTipologia_KeyPress(k); };
    TxtTipologia->onLostFocus = [this] { TxtTipologia_LostFocus(); };
    CmbTipologia->onClick = [this] {
        // The choice is written back as a code only when a row is selected. TxtTipologia_Change
        // sets the list to -1 while a code is incomplete, and without this test that could
        // overwrite what the user is typing.
        if (CmbTipologia->listIndex() >= 0) TxtTipologia->setText(commonCombo::GetCodiceCombo(*CmbTipologia));
    };
}

// ---- Load ---------------------------------------------------------------------------------

void frm_37_ModuloI2::CaricaComboTitolare() {
    // The list is rebuilt from scratch, so calling this again does not double the entries.
    CmbAnagrafica->clear();
    auto aggiungi = [this](dao::Recordset& rs) {
        // Entries have the form "surname - name". CmbAnagrafica_Click hands that text to
        // DividiVoce to split it again, so the separator cannot be changed here alone.
        for (; !rs.eof(); rs.moveNext())
            CmbAnagrafica->addItem(campo(rs, "cognome") + QStringLiteral(" - ") + campo(rs, "nome"));
    };
    dao::Database& db = *globali().dbZelvo;
    // Without a tax code there is no holder to put first, so the whole registry is listed by
    // surname and name.
    if (codiceFiscaleImpresa.isEmpty()) {
        auto rs = db.openRecordset(
            QStringLiteral("SELECT cognome, nome FROM ANAGRAFICA_PERSONE_FISICHE ORDER BY cognome, nome"),
            dao::dbOpenSnapshot);
        aggiungi(*rs);
    } else {
        // The holder first: an individual enterprise's tax code is its holder's.
        auto titolare = db.openRecordset(
            QStringLiteral("SELECT cognome, nome FROM ANAGRAFICA_PERSONE_FISICHE WHERE codiceFiscale = ?"),
            dao::Params{codiceFiscaleImpresa}, dao::dbOpenSnapshot);
        // The holder may be missing from the registry, in which case the list starts with the
        // other persons. If several rows share the tax code, only the first is added here and the
        // second query leaves the others out.
        if (!titolare->eof())
            CmbAnagrafica->addItem(campo(*titolare, "cognome") + QStringLiteral(" - ") + campo(*titolare, "nome"));
        auto altri = db.openRecordset(QStringLiteral("SELECT cognome, nome FROM ANAGRAFICA_PERSONE_FISICHE WHERE "
                                                     "codiceFiscale <> ? ORDER BY cognome, nome"),
                                      dao::Params{codiceFiscaleImpresa}, dao::dbOpenSnapshot);
        aggiungi(*altri);
    }
    CaricaComboPersone(*CmbAnagraficaAB, 0);
    CaricaComboPersone(*CmbAnagrafica20, 0);
    // The last argument asks for no empty row at the head of the list.
    CaricaListaImprese(cmbImprese(0), 0, QString(), true);
}

void frm_37_ModuloI2::DopoCaricamentoAnagrafica() {
    // The registry buttons are offered only for a holder and an enterprise
    // the registry knows.
    const bool persona = commonDB::EsisteCodiceFiscale(codiceFiscaleImpresa, nuovoCodiceFiscale, false);
    // Personal data and residence live in the same registry row, so one look-up decides both
    // buttons. The firm name and seat buttons share the enterprise look-up in the same way.
    CmdaggAnagrafica->setVisible(persona);
    CmdaggResidenza->setVisible(persona);
    const bool impresa = commonDB::EsisteImpresa(codiceFiscaleImpresa, denominazioneImpresa, QString());
    cmdDitta->setVisible(impresa);
    cmdSede->setVisible(impresa);
    // The residence and firm name buttons run the prepared statements as they stand, so the
    // statements must exist before the user can press them.
    PreparaRicercheAnagrafica();
}

// Builds the person and enterprise searches used by the fetch buttons and the copy-back. It reads
// the saved filing and not the boxes on screen, so a new tax code or firm name counts only once it
// has been stored.
void frm_37_ModuloI2::PreparaRicercheAnagrafica() {
    // Both are cleared first, so that a value from an earlier call does not survive when the
    // filing has no row or no longer changes its tax code.
    nuovoCodiceFiscale.clear();
    nuovaDenominazione.clear();
    auto riga = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT modificaCodiceFiscale, nuovoCF_PIVA, nuovaDenominazione1 FROM MODULO_I2 WHERE "
                       "IDMODULO_I2 = ?"),
        dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
    if (!riga->eof()) {
        // The new tax code counts only when the filing declares that it changes. A code left in
        // the column without that mark is ignored.
        if (riga->value(QStringLiteral("modificaCodiceFiscale")).toBool()) nuovoCodiceFiscale = campo(*riga, "nuovoCF_PIVA");
        nuovaDenominazione = campo(*riga, "nuovaDenominazione1");
    }
    riga->close();

    QString codici = QStringLiteral("codiceFiscale = ?");
    QStringList valoriCodici{codiceFiscaleImpresa};
    if (!nuovoCodiceFiscale.isEmpty()) {
        // The registry may still hold the old tax code or already the new one, so either is
        // accepted. The brackets are needed because AND binds tighter than OR once the name
        // condition is appended.
        codici = QStringLiteral("(codiceFiscale = ? OR codiceFiscale = ?)");
        valoriCodici << nuovoCodiceFiscale;
    }
    sqlAnagraficaPersona = QStringLiteral("SELECT ") + kColonnePersona +
                           QStringLiteral(" FROM ANAGRAFICA_PERSONE_FISICHE WHERE ") + codici;
    // The person search uses the tax codes alone, so it takes one value, or two when a new code is
    // declared.
    parametriAnagraficaPersona = valoriCodici;

    QString nomi = QStringLiteral("denominazione1 = ?");
    QStringList valoriNomi{denominazioneImpresa};
    if (!nuovaDenominazione.isEmpty()) {
        // A renamed firm is found under its old or its new name, with the same need for brackets
        // as the tax codes.
        nomi = QStringLiteral("(denominazione1 = ? OR denominazione1 = ?)");
        valoriNomi << nuovaDenominazione;
    }
    sqlAnagraficaImpresa = QStringLiteral("SELECT ") + kColonneImpresa + QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE ") +
                           codici + QStringLiteral(" AND ") + nomi;
    // The values follow the order of the question marks. With both a new code and a new name the
    // condition has four marks, filled by old code, new code, old name and new name.
    parametriAnagraficaImpresa = valoriCodici + valoriNomi;
}

// ---- Copy-back into the registry --------------------------------------------------------------

// After the save has committed: every question first, then the parts the
// user accepted written together in one transaction, with no box open.
void frm_37_ModuloI2::CopiaInAnagrafica() {
    comando("CopiaInAnagrafica", [this] {
        QStringList parti;
        // Shows the part in question before asking, so the user sees the data the box is about:
        // the outer tab first, then the inner one. Only a yes adds the part to the list, and
        // nothing is written yet.
        auto chiedi = [this, &parti](int scheda, const QString& titolo, const QString& testo, const QString& parte) {
            SSTab(0).setTab(1);
            SSTab(1).setTab(scheda);
            if (ui::msgBox(testo, ui::vbYesNo + ui::vbQuestion, titolo) == ui::vbYes) parti << parte;
        };
        // A part is proposed only if at least one of its boxes holds text. When all are empty no
        // question is asked and the part's flag stays raised, since it is lowered only after
        // asking.
        auto unoPieno = [](std::initializer_list<ui::TextBox*> caselle) {
            for (ui::TextBox* c : caselle)
                if (!c->text().isEmpty()) return true;
            return false;
        };
        const QString titoloPersona = QStringLiteral("Variazione dati anagrafici IMPRENDITORE");
        const QString domandaPersona = QStringLiteral("\nSi vuole riflettere la modifica nell'anagrafica della persona?");
        // The holder is looked for in the person registry.
        if (commonDB::EsisteCodiceFiscale(codiceFiscaleImpresa, nuovoCodiceFiscale, false)) {
            // The surname must be filled in, whichever of the personal data was changed.
            if (!txt(8).text().isEmpty() && anagraficaModificata) {
                chiedi(0, titoloPersona,
                       QStringLiteral("È stato modificato almeno un dato anagrafico dell'imprenditore.") + domandaPersona,
                       QStringLiteral("ANAGRAFICA"));
                // Lowered whatever the answer, so a refused copy is not proposed again at the next
                // save unless the data change once more. The other four flags work the same way.
                anagraficaModificata = false;
            }
            if (residenzaModificata && unoPieno({&txtStato(2), &txtPrv(1), &txt(0), &txtComune(1), &txt(1), &txt(2),
                                                 &txt(3), &txt(4)})) {
                chiedi(1, titoloPersona,
                       QStringLiteral("È stato modificato almeno un dato di residenza dell'imprenditore.") +
                           domandaPersona,
                       QStringLiteral("RESIDENZA"));
                residenzaModificata = false;
            }
        }
        const QString titoloSede = QStringLiteral("Variazione dati anagrafici SEDE");
        const QString domandaImpresa = QStringLiteral("\nSi vuole riflettere la modifica nell'anagrafica dell'impresa?");
        if (commonDB::EsisteImpresa(codiceFiscaleImpresa, denominazioneImpresa, QString())) {
            // The first line of the name stands for the whole name: without it the firm name is
            // not proposed, even if the further lines hold text.
            if (!txt(5).text().isEmpty() && denominazioneModificata) {
                chiedi(3, titoloSede, QStringLiteral("È stata modificata la denominazione della ditta.") + domandaImpresa,
                       QStringLiteral("DENOMINAZIONE"));
                denominazioneModificata = false;
            }
            if (sedeModificata &&
                unoPieno({&txtStato(3), &txtPrv(2), &txt(10), &txtComune(2), &txt(12), &txt(13), &txt(11), &txt(19),
                          &txt(16), &txt(15), &txt(21), &txt(14), &txt(17), &txt(18), &txt(20)})) {
                chiedi(4, titoloSede,
                       QStringLiteral("È stato modificato almeno un dato della sede dell'impresa.") + domandaImpresa,
                       QStringLiteral("SEDE"));
                sedeModificata = false;
            }
            // The certified mail is asked about separately from the seat although both are shown
            // on the same tab, so the user can accept one and refuse the other.
            if (pecModificata && unoPieno({&txt(55), &txt(56)})) {
                chiedi(4, titoloSede,
                       QStringLiteral("È stata modificata la Posta Email Certificata (PEC).") + domandaImpresa,
                       QStringLiteral("PEC"));
                pecModificata = false;
            }
        }
        if (!parti.isEmpty()) {
            // The registry rows are chosen before the transaction opens.
            const bool perPersona = parti.contains(QStringLiteral("ANAGRAFICA")) || parti.contains(QStringLiteral("RESIDENZA"));
            // True when the list holds more than its person parts. With ANAGRAFICA and SEDE it is
            // 2 > 1, so an enterprise row is needed; with ANAGRAFICA and RESIDENZA it is 2 > 2, so
            // none is looked for.
            const bool perImpresa = parti.size() > (parti.contains(QStringLiteral("ANAGRAFICA")) ? 1 : 0) +
                                                       (parti.contains(QStringLiteral("RESIDENZA")) ? 1 : 0);
            // Finding a row may open the picker, and a box must not hold the transaction open.
            // Each registry is searched once at most, so the user chooses one person even when
            // both personal data and residence are copied. A key of 0 makes the write do nothing.
            const long persona = perPersona ? RigaAnagrafica(false) : 0;
            const long impresa = perImpresa ? RigaAnagrafica(true) : 0;
            dati::inTransazione(globali().idPraticaCorrente, [&] {
                for (const QString& p : parti) {
                    // Sends each part to the key of its own registry: personal data and residence
                    // to the person, everything else to the enterprise.
                    const bool diPersona = p == QLatin1String("ANAGRAFICA") || p == QLatin1String("RESIDENZA");
                    ScriviAnagrafica(p, diPersona ? persona : impresa);
                }
            });
            // Later look-ups by name must use the name just copied. This has to come before the
            // searches are prepared again below, because they take denominazioneImpresa as their
            // first name.
            if (parti.contains(QStringLiteral("DENOMINAZIONE"))) denominazioneImpresa = txt(5).text();
        }
        // Runs even when nothing was copied, because the save may have stored a new tax code or
        // firm name that the prepared searches do not yet know.
        PreparaRicercheAnagrafica();
    });
}

// Copies a single part without asking for confirmation. The row is chosen first and only the write
// goes into the transaction, the same order as in CopiaInAnagrafica.
void frm_37_ModuloI2::AggiornaAnagrafica(const QString& parte) {
    // ScriviAnagrafica compares part names exactly, so the name is brought to upper case before it
    // is passed on.
    const QString p = parte.toUpper();
    const bool diPersona = p == QLatin1String("ANAGRAFICA") || p == QLatin1String("RESIDENZA");
    const bool diImpresa = p == QLatin1String("SEDE") || p == QLatin1String("DENOMINAZIONE") || p == QLatin1String("PEC");
    // An unknown part name ends here, before any search or picker is shown.
    if (!diPersona && !diImpresa) return;
    const long id = RigaAnagrafica(diImpresa);
    dati::inTransazione(globali().idPraticaCorrente, [&] { ScriviAnagrafica(p, id); });
}

// The registry row of the holder (by the filing's or the new tax code) or of
// the enterprise (by the filing's tax code): its key, 0 when there is none.
long frm_37_ModuloI2::RigaAnagrafica(bool impresa) {
    // The firm name takes no part in this search, so a name just changed in the form does not hide
    // the row. Several enterprises with the same tax code are settled by the user's choice.
    if (impresa) {
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT ") + kColonneImpresa + QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE codiceFiscale = ?"),
            dao::Params{codiceFiscaleImpresa}, dao::dbOpenSnapshot);
        return ImpreseAnagrafica::scegli(*rs, ImpreseAnagrafica::intestazioniScelta(), ImpreseAnagrafica::Scelta::impresa);
    }
    // Uses the prepared search, so PreparaRicercheAnagrafica must have run before this.
    auto rs = globali().dbZelvo->openRecordset(sqlAnagraficaPersona, parametri(parametriAnagraficaPersona),
                                               dao::dbOpenSnapshot);
    // No match gives 0, which ScriviAnagrafica takes as nothing to write.
    if (!scegliPersona(*rs)) return 0;
    return rs->value(QStringLiteral("IDPersona")).toLong();
}

// Writes one part of the form into the registry row of that key (nothing
// for key 0); no box is shown, so it may run inside a transaction.
void frm_37_ModuloI2::ScriviAnagrafica(const QString& parte, long id) {
    if (id <= 0) return;
    const bool diPersona = parte == QLatin1String("ANAGRAFICA") || parte == QLatin1String("RESIDENZA");
    // The row is read again by key in an updatable recordset, because the searches that found the
    // key use read-only snapshots.
    auto rs = globali().dbZelvo->openRecordset(
        diPersona ? QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = ?")
                  : QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
        dao::Params{vb::Variant(id)}, dao::dbOpenDynaset);
    // The row may have disappeared between the choice and the write. The test comes before edit(),
    // so no edit is left pending.
    if (rs->eof()) return;
    rs->edit();
    // Writes the text as it is: an emptied box replaces the registry value with an empty text and
    // does not leave the old one in place.
    auto scrivi = [&rs](const char* colonna, const QString& valore) {
        rs->setValue(QString::fromLatin1(colonna), vb::Variant(valore));
    };
    if (parte == QLatin1String("ANAGRAFICA")) {
        // The registry's tax code is replaced only when this option is chosen. Otherwise the
        // person keeps the code by which the row was found.
        if (Opt(4).value()) scrivi("codiceFiscale", txt(7).text());
        scrivi("cognome", txt(8).text());
        scrivi("nome", txt(9).text());
        scrivi("sesso", cmbCol(1).text());
        // An empty or malformed date leaves no date rather than a text.
        rs->setValue(QStringLiteral("dataNascita"), dataRegistro(Dtp(5).text()));
        scrivi("codiceStatoNascita", txtStato(0).text());
        scrivi("codiceCittadinanza", txtStato(1).text());
        scrivi("comuneNascita", txtComune(0).text());
        scrivi("codiceProvinciaNascita", txtPrv(0).text());
    } else if (parte == QLatin1String("RESIDENZA")) {
        scrivi("codiceStatoResidenza", txtStato(2).text());
        scrivi("codiceProvinciaResidenza", txtPrv(1).text());
        scrivi("capResidenza", txt(0).text());
        scrivi("comuneResidenza", txtComune(1).text());
        scrivi("frazioneResidenza", txt(1).text());
        scrivi("viaResidenza", txt(2).text());
        scrivi("nrCivicoResidenza", txt(4).text());
        scrivi("pressoResidenza", txt(3).text());
    } else if (parte == QLatin1String("DENOMINAZIONE")) {
        scrivi("Denominazione1", txt(5).text());
        scrivi("Denominazione2", txt(48).text());
        scrivi("Denominazione3", txt(49).text());
        scrivi("Denominazione4", txt(50).text());
        scrivi("sigla_denominazione", txt(54).text());
    } else if (parte == QLatin1String("SEDE")) {
        scrivi("codiceStato", txtStato(3).text());
        scrivi("codiceProvincia", txtPrv(2).text());
        scrivi("comune", txtComune(2).text());
        scrivi("Frazione", txt(12).text());
        scrivi("via", txt(13).text());
        scrivi("nrCivico", txt(11).text());
        // The seat's postal code becomes Null when its box is empty, whereas the columns written
        // through scrivi receive an empty text.
        rs->setValue(QStringLiteral("Cap"), txt(10).text().isEmpty() ? vb::Variant::null() : vb::Variant(txt(10).text()));
        scrivi("presso", txt(19).text());
        scrivi("prefissoTelefono", txt(16).text());
        scrivi("nrTelefono", txt(15).text());
        scrivi("prefissoTeleFax", txt(21).text());
        scrivi("TeleFax", txt(14).text());
        scrivi("sito_internet", txt(17).text());
        scrivi("indirizzo_email_nome", txt(18).text());
        scrivi("indirizzo_email_sito", txt(20).text());
    } else if (parte == QLatin1String("PEC")) {
        scrivi("nome_email_certificata", txt(55).text());
        scrivi("dominio_email_certificata", txt(56).text());
    }
    // Until this call the new values exist only in the edit buffer; without it they would be
    // dropped when the recordset closes.
    rs->update();
    rs->close();
}

// ---- Registry fetch buttons -------------------------------------------------------------------

void frm_37_ModuloI2::CmdaggAnagrafica_Click() {
    // With no tax code on the filing there is nothing to search for, so the button does nothing
    // and shows no message.
    if (codiceFiscaleImpresa.isEmpty()) return;
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT ") + kColonnePersona + QStringLiteral(" FROM ANAGRAFICA_PERSONE_FISICHE WHERE codiceFiscale = ?"),
        dao::Params{codiceFiscaleImpresa}, dao::dbOpenSnapshot);
    if (!scegliPersona(*rs)) {
        ui::msgBox(QStringLiteral("Nessuna persona in anagrafica corrispondente al codice fiscale della pratica!"),
                   ui::vbInformation);
        return;
    }
    // From here to the end of the method the fields are filled as part of a load. The place field
    // handlers test caricamentoInCorso, so values that have just come from the registry are not
    // marked for copying back into it.
    CaricamentoModulo caricamento(caricamentoInCorso);
    txt(7).setText(campo(*rs, "codiceFiscale"));
    txt(8).setText(campo(*rs, "cognome"));
    cmbCol(1).setText(campo(*rs, "sesso"));
    txt(9).setText(campo(*rs, "nome"));
    Dtp(5).setText(campo(*rs, "dataNascita"));
    txtStato(0).setText(campo(*rs, "codiceStatoNascita"));
    txtStato(1).setText(campo(*rs, "codiceCittadinanza"));
    txtComune(0).setText(campo(*rs, "comuneNascita"));
    txtPrv(0).setText(campo(*rs, "codiceProvinciaNascita"));
}

// Unlike the personal data button, this one uses the prepared search and so also finds a holder
// already registered under the new tax code.
void frm_37_ModuloI2::CmdaggResidenza_Click() {
    if (codiceFiscaleImpresa.trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Non è possibile effettuare la ricerca senza il codice fiscale dell'impresa"),
                   ui::vbInformation, QStringLiteral("Ricerca residenza"));
        return;
    }
    auto rs = globali().dbZelvo->openRecordset(sqlAnagraficaPersona, parametri(parametriAnagraficaPersona),
                                               dao::dbOpenSnapshot);
    // The extra argument adds the residence-or-domicile heading to the picker, should several
    // persons match.
    if (!scegliPersona(*rs, true)) {
        ui::msgBox(QStringLiteral("Non esiste alcuna persona fisica col codice fiscale ") + codiceFiscaleImpresa +
                       QStringLiteral(" indicato"),
                   ui::vbInformation, QStringLiteral("Ricerca residenza in ANAGRAFICA PERSONE"));
        return;
    }
    {
        // The guard covers only this block. The change handlers stay quiet while the residence is
        // filled, so the form is marked as changed by hand once the block has ended.
        CaricamentoModulo caricamento(caricamentoInCorso);
        txtStato(2).setText(campo(*rs, "codiceStatoResidenza"));
        txtPrv(1).setText(campo(*rs, "codiceProvinciaResidenza"));
        txtComune(1).setText(campo(*rs, "comuneResidenza"));
        txt(0).setText(campo(*rs, "capResidenza"));
        txt(1).setText(campo(*rs, "frazioneResidenza"));
        txt(2).setText(campo(*rs, "viaResidenza"));
        txt(4).setText(campo(*rs, "nrCivicoResidenza"));
        txt(58).setText(campo(*rs, "IQResidenza"));
        txt(3).setText(campo(*rs, "pressoResidenza"));
    }
    datiModificati = true;
    AggiornaPulsantiSalvataggio();
}

// With key 0 the list is loaded for no particular person.
void frm_37_ModuloI2::CaricaComboPersone(ui::ComboBox& combo, long IDPersona) {
    SceltaPersone::CaricaListaPersone(combo, IDPersona);
}

// Searches the registry for the surname and name typed in one of three panels. A person chosen
// there fills the panel by key; without a choice only the panel's drop-down list is reloaded and
// the typed data stay.
void frm_37_ModuloI2::CmdAnagrafica_Click(int Index) {
    struct Pannello {
        int riquadro, cognome, nome;
        ui::ComboBox* lista;
    };
    // Each entry holds the panel number, the boxes of surname and name, and the list to reload.
    // Index 0 is panel 18, index 1 is panel 33, and any other index falls to panel 24.
    const Pannello p = Index == 0   ? Pannello{18, 43, 44, CmbAnagraficaAB}
                       : Index == 1 ? Pannello{33, 82, 83, CmbAnagraficaAC}
                                    : Pannello{24, 39, 40, CmbAnagrafica20};
    const long id = SceltaPersone::ScegliInAnagrafica(txt(p.cognome).text(), txt(p.nome).text());
    // The names are passed empty because the key alone identifies the person, even among several
    // with the same name.
    if (id >= 1)
        CompilaPersonaDaAnagrafica(p.riquadro, QString(), QString(), id);
    else
        CaricaComboPersone(*p.lista, 0);
}

// Fetches the firm name from the registry with the search as last prepared, by tax code and name
// together.
void frm_37_ModuloI2::cmdDitta_Click() {
    auto rs = globali().dbZelvo->openRecordset(sqlAnagraficaImpresa, parametri(parametriAnagraficaImpresa),
                                               dao::dbOpenSnapshot);
    // A result of 0 means there is no enterprise to use, and the form is left exactly as it was.
    // Otherwise the recordset stands on the chosen row.
    if (ImpreseAnagrafica::scegli(*rs, ImpreseAnagrafica::intestazioniScelta(), ImpreseAnagrafica::Scelta::impresa) == 0)
        return;
    {
        CaricamentoModulo caricamento(caricamentoInCorso);
        txt(5).setText(campo(*rs, "Denominazione1"));
        txt(48).setText(campo(*rs, "Denominazione2"));
        txt(49).setText(campo(*rs, "Denominazione3"));
        txt(50).setText(campo(*rs, "Denominazione4"));
        txt(54).setText(campo(*rs, "sigla_denominazione"));
    }
    datiModificati = true;
    AggiornaPulsantiSalvataggio();
}

void frm_37_ModuloI2::cmdSede_Click() {
    // Prepares the searches again, so a tax code or firm name stored since the last preparation is
    // taken into account.
    PreparaRicercheAnagrafica();
    auto rs = globali().dbZelvo->openRecordset(sqlAnagraficaImpresa, parametri(parametriAnagraficaImpresa),
                                               dao::dbOpenSnapshot);
    if (ImpreseAnagrafica::scegli(*rs, ImpreseAnagrafica::intestazioniScelta(), ImpreseAnagrafica::Scelta::impresa) == 0)
        return;
    {
        // Seat, telephone and mail fields are all filled under the loading guard. The form is then
        // marked as changed below, since the handlers do not do it during a load.
        CaricamentoModulo caricamento(caricamentoInCorso);
        txtStato(3).setText(campo(*rs, "codiceStato"));
        txtPrv(2).setText(campo(*rs, "codiceProvincia"));
        txtComune(2).setText(campo(*rs, "comune"));
        txt(10).setText(campo(*rs, "Cap"));
        txt(12).setText(campo(*rs, "Frazione"));
        txt(13).setText(campo(*rs, "via"));
        txt(11).setText(campo(*rs, "nrCivico"));
        txt(19).setText(campo(*rs, "presso"));
        txt(16).setText(campo(*rs, "prefissoTelefono"));
        txt(15).setText(campo(*rs, "nrTelefono"));
        txt(21).setText(campo(*rs, "prefissoTeleFax"));
        txt(14).setText(campo(*rs, "TeleFax"));
        txt(17).setText(campo(*rs, "sito_internet"));
        txt(18).setText(campo(*rs, "indirizzo_email_nome"));
        txt(20).setText(campo(*rs, "indirizzo_email_sito"));
        txt(55).setText(campo(*rs, "nome_email_certificata"));
        txt(56).setText(campo(*rs, "dominio_email_certificata"));
        // This value is kept only when the normaliser is present. Without it the box is emptied,
        // so a value belonging to the previous address does not stay beside the new seat.
        txt(61).setText(globali().normalizzatorePresente ? campo(*rs, "IQSedeLegale") : QString());
    }
    datiModificati = true;
    AggiornaPulsantiSalvataggio();
}

void frm_37_ModuloI2::cmdImprese_Click(int Index) {
    ui::ComboBox& combo = cmbImprese(Index);
    // Empty text or text typed without choosing a row gives 0, meaning no known enterprise. The
    // index is tested before itemData is called, so the list is not asked for row -1.
    long id = Stringa::StringaVuota(vb::Variant(combo.text())) || combo.listIndex() < 0 ? 0
                                                                                         : combo.itemData(combo.listIndex());
    frm_20_imprese registro;
    registro.OpenForm(combo.text(), id, false, true, QString(), QString(), false, nullptr, nullptr);
    // Reloads the list around the same enterprise after the registry window, so that changes made
    // there can show. With no enterprise selected beforehand the list stays as it is.
    if (id > 0) CaricaListaImprese(combo, id, QString(), true);
}

// ---- Registry pickers ---------------------------------------------------------------------------

void frm_37_ModuloI2::CompilaPersonaDaAnagrafica(int riquadro, const QString& cognome, const QString& nome,
                                                 long idPersona) {
    // Callers pass either a key with empty names, or names with key 0. A negative key is treated
    // as 0, which means a search by name.
    dao::RecordsetPtr rs = SceltaPersone::TrovaPersona(idPersona > 0 ? idPersona : 0, cognome, nome);
    // With nobody found the method leaves the panel untouched, so callers that want old data gone
    // must clear it before calling.
    if (!rs) return;
    bool conResidenza = false;
    // Panel 33 also fills a residence, so its row is opened again by key with every column. The
    // person may have been removed meanwhile, hence the second test for an empty result.
    if (riquadro == 33) {
        const long chiave = rs->value(QStringLiteral("idPersona")).toLong();
        rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = ?"),
                                              dao::Params{vb::Variant(chiave)}, dao::dbOpenSnapshot);
        if (rs->eof()) return;
        // The residence is included in the registry check only when the event type is "I".
        conResidenza = TxtTipoEvento(1).text() == QLatin1String("I");
    }
    funzioniGUI::VerificaAnagraficaPersona(*rs, riquadro, QStringLiteral("3"), conResidenza, caricamentoInCorso);
    // Captures the recordset pointer by reference, so for panel 33 it reads the row that was just
    // opened again.
    auto v = [&rs](const char* colonna) { return campo(*rs, colonna); };
    // The fields are filled without the loading guard, so their change handlers treat the values
    // as the user's own edits. In panel 33 this is what marks the collaborator as changed. Panel 1
    // leaves out the surname, which CmbAnagrafica_Click writes before calling.
    switch (riquadro) {
    case 1:
        txt(7).setText(v("codiceFiscale"));
        txt(9).setText(v("nome"));
        txtStato(1).setText(v("codiceCittadinanza"));
        cmbCol(1).setText(v("sesso"));
        Dtp(5).setText(v("dataNascita"));
        txtStato(0).setText(v("codiceStatoNascita"));
        txtPrv(0).setText(v("codiceProvinciaNascita"));
        txtComune(0).setText(v("comuneNascita"));
        break;
    case 18:
        txt(45).setText(v("codiceFiscale"));
        txt(43).setText(v("cognome"));
        txt(44).setText(v("nome"));
        txtStato(4).setText(v("codiceCittadinanza"));
        cmbSesso(0).setText(v("sesso"));
        Dtp(29).setText(v("dataNascita"));
        txtStato(5).setText(v("codiceStatoNascita"));
        txtPrv(5).setText(v("codiceProvinciaNascita"));
        txtComune(4).setText(v("comuneNascita"));
        break;
    case 24:
        txt(41).setText(v("codiceFiscale"));
        txt(39).setText(v("cognome"));
        txt(40).setText(v("nome"));
        break;
    case 33:
        txt(84).setText(v("codiceFiscale"));
        txt(82).setText(v("cognome"));
        txt(83).setText(v("nome"));
        txtStato(6).setText(v("codiceCittadinanza"));
        cmbSesso(1).setText(v("sesso"));
        Dtp(36).setText(v("dataNascita"));
        txtStato(7).setText(v("codiceStatoNascita"));
        txtPrv(6).setText(v("codiceProvinciaNascita"));
        txtComune(5).setText(v("comuneNascita"));
        txtPrv(7).setText(v("codiceProvinciaResidenza"));
        txtComune(6).setText(v("comuneResidenza"));
        txt(77).setText(v("capResidenza"));
        txt(79).setText(v("frazioneResidenza"));
        txt(80).setText(v("viaResidenza"));
        txt(68).setText(v("nrCivicoResidenza"));
        txt(62).setText(v("IQResidenza"));
        break;
    default:
        break;
    }
}

// Looks up a network enterprise by its exact first name line. Firms may share a name, so the
// choice is left to the picker, and both boxes are filled from the chosen row or not at all.
void frm_37_ModuloI2::CompilaImpresaReteDaAnagrafica(const QString& denominazione) {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDImpresa, Denominazione1, Denominazione2, codiceFiscale, codiceStato FROM "
                       "ANAGRAFICA_IMPRESE WHERE denominazione1 = ?"),
        dao::Params{denominazione}, dao::dbOpenSnapshot);
    if (ImpreseAnagrafica::scegli(*rs, elenco({"IDImpresa", "Denominazione 1", "Denominazione 2", "Codice Fiscale", "Stato"}),
                                  ImpreseAnagrafica::Scelta::denominazione) == 0)
        return;
    txt(93).setText(campo(*rs, "Denominazione1"));
    txt(94).setText(campo(*rs, "codiceFiscale"));
}

void frm_37_ModuloI2::CmbAnagrafica_Click() {
    // Text typed without choosing an entry leaves the index at -1 and starts no search.
    if (CmbAnagrafica->listIndex() < 0) return;
    QString cognome, nome;
    SceltaPersone::DividiVoce(CmbAnagrafica->text(), cognome, nome);
    txt(8).setText(cognome);
    CompilaPersonaDaAnagrafica(1, txt(8).text(), nome, 0);
    // The residence on screen belonged to the previous holder, so it is emptied after the new
    // person is filled in. CmdaggResidenza_Click can fetch the new one.
    SvuotaResidenza();
}

void frm_37_ModuloI2::CmbAnagraficaAB_Click() {
    if (CmbAnagraficaAB->listIndex() < 0) return;
    QString cognome, nome;
    SceltaPersone::DividiVoce(CmbAnagraficaAB->text(), cognome, nome);
    // The first name is emptied before the search. If the person is not found,
    // CompilaPersonaDaAnagrafica writes nothing, and the old first name would otherwise stay
    // beside the new surname.
    txt(44).setText(QString());
    txt(43).setText(cognome);
    CompilaPersonaDaAnagrafica(18, txt(43).text(), nome, 0);
}

void frm_37_ModuloI2::CmbAnagrafica20_Click() {
    if (CmbAnagrafica20->listIndex() < 0) return;
    QString cognome, nome;
    SceltaPersone::DividiVoce(CmbAnagrafica20->text(), cognome, nome);
    // Cleared for the same reason as in panel 18: a failed search must not leave another person's
    // first name.
    txt(40).setText(QString());
    txt(39).setText(cognome);
    CompilaPersonaDaAnagrafica(24, txt(39).text(), nome, 0);
}

void frm_37_ModuloI2::CmbAnagraficaAC_Click() {
    if (CmbAnagraficaAC->listIndex() < 0) return;
    QString cognome, nome;
    SceltaPersone::DividiVoce(CmbAnagraficaAC->text(), cognome, nome);
    txt(83).setText(QString());
    // The two state lists of this panel are loaded with "I" as their head value before the person
    // is filled in, so the states read from the registry are written last.
    for (int i : {6, 7})
        commonCombo::CaricaComboValoreInTesta(cmbStato(i), QStringLiteral("TABELLA_STA"), QStringLiteral("CODICE"),
                                              QStringLiteral("DESCRIZIONE"), QStringLiteral("I"));
    txt(82).setText(cognome);
    CompilaPersonaDaAnagrafica(33, txt(82).text(), nome, 0);
}

void frm_37_ModuloI2::cmbImprese_Click(int Index) {
    ui::ComboBox& combo = cmbImprese(Index);
    if (combo.text().isEmpty() || combo.listIndex() < 0) return;
    const long id = combo.itemData(combo.listIndex());
    // Rows without an enterprise key, such as an empty one, select nothing.
    if (id <= 0) return;
    auto rs = ImpreseAnagrafica::perChiave(id);
    // Only the list with index 0 has fields to fill. The row may also have left the registry since
    // the list was loaded, and then the boxes keep their content.
    if (Index != 0 || rs->eof()) return;
    txt(34).setText(campo(*rs, "Denominazione1"));
    txt(35).setText(campo(*rs, "codiceFiscale"));
}

void frm_37_ModuloI2::CmbImpresa_Click() {
    // Nothing selected starts no search, so typed text does not touch the network enterprise's
    // boxes.
    if (CmbImpresa->listIndex() < 0) return;
    CompilaImpresaReteDaAnagrafica(CmbImpresa->text());
}

void frm_37_ModuloI2::cmbInfo_Click() {
    const QChar cr(13);
    QString testo = QStringLiteral("ATTENZIONE!") + cr + cr;
    const char* const righe[] = {
        "In caso di trasferimento della sede legale in altra provincia,",
        "NON va presentata la richiesta di cancellazione alla Camera di",
        "Commercio dalla quale si trasferisce la sede. ",
        "Sarà la Camera  presso la quale  si effettua l'iscrizione  per",
        "trasferimento a darne comunicazione d'ufficio  alla Camera ove",
        "era precedentemente iscritta la sede.",
        "Nel caso si mantenesse  o si aprisse un'attività  nella Camera",
        "ove  era  precedentemente iscritta  la sede,  in  questa  deve",
        "essere presentato il relativo modello UL per la movimentazione",
        "dei dati dell'impresa."};
    // A line break goes before each line except the first, since the heading already ends with
    // two. The bound must equal the number of lines in the array above.
    for (int i = 0; i < 10; ++i) testo += (i ? QString(cr) : QString()) + QString::fromUtf8(righe[i]);
    ui::msgBox(testo, ui::vbInformation);
}

// ---- The INPS commerce declaration of panel AC ---------------------------------------------------

void frm_37_ModuloI2::CmbOperazione_Click() {
    // The heading label may be absent, so its text is written through a small function that tests
    // the pointer first.
    ui::Label* intestazione = LblIntestazione;
    auto scriviIntestazione = [intestazione](const QString& t) {
        if (intestazione) intestazione->setCaption(t);
    };
    auto svuota = [](ui::TextBox& c) { c.setText(QString()); };
    const QString operazione = CmbOperazione->text();
    // No operation is the starting state: the company code is shown and the declaration frame
    // hidden. The other three branches each set their option and show only the fields their
    // declaration needs.
    if (operazione.isEmpty()) {
        lbl(153).setVisible(true);
        txtCodINPS->setVisible(true);
        Frm(3).setVisible(false);
        // During a load the stored values must survive, so only the visibility is set and nothing
        // is emptied.
        if (caricamentoInCorso) return;
        // Raised so that the closing block also runs for an empty operation. That block empties
        // the frames, marks the form as changed and lowers the flag again in the same call.
        operazioneACModificata = true;
        OptCanc->setValue(false);
        OptIscr->setValue(false);
        OptNonIscr->setValue(false);
        for (ui::TextBox* c : {txtCodINPS, &txt(59), &txt(63), &Dtp(38), TxtProsecuzione, txtCodSelezionato}) svuota(*c);
    } else if (operazione == QLatin1String("ISCRIZIONE")) {
        // This option and its two companions also choose the rule that txtCodINPS_Change applies
        // to the first digit. For a registration there is no digit rule there, because the company
        // code is hidden and emptied.
        OptIscr->setValue(true);
        lbl(153).setVisible(false);
        txtCodINPS->setVisible(false);
        svuota(*txtCodINPS);
        Frm(3).setVisible(true);
        Frm(3).setCaption(operazione);
        scriviIntestazione(QStringLiteral(
            "di essere tenuto all'iscrizione alla Gestione speciale INPS degli esercenti attività commerciali in quanto "
            "partecipa direttamente al lavoro aziendale con carattere di abitualità e prevalenza con Data Inizio "
            "Attività "));
        // The same label and date box serve as the start date here and as the end date for a
        // cancellation, so the caption must be set along with the operation.
        lbl(200).setCaption(QStringLiteral("Data Inizio attività"));
        lbl(200).setVisible(true);
        Dtp(38).setVisible(true);
        Frm(1).setVisible(false);
        txt(59).setVisible(false);
        svuota(txt(59));
        lbl(197).setVisible(false);
        lblNote(6).setVisible(false);
        Frm(0).setVisible(false);
        txt(63).setVisible(false);
        svuota(txt(63));
        svuota(*txtCodSelezionato);
        lbl(199).setVisible(false);
        svuota(*TxtProsecuzione);
    } else if (operazione == QLatin1String("NON ISCRIZIONE")) {
        // A refusal to register is explained by a reason and not by a date, so the date is hidden
        // and emptied while the frame of reasons appears.
        OptNonIscr->setValue(true);
        lbl(153).setVisible(true);
        txtCodINPS->setVisible(true);
        Frm(3).setVisible(true);
        Frm(3).setCaption(operazione);
        scriviIntestazione(QStringLiteral("di non essere tenuto all'iscrizione alla Gestione speciale INPS degli "
                                          "esercenti attività commerciali per il seguente motivo:"));
        lbl(200).setVisible(false);
        Dtp(38).setVisible(false);
        svuota(Dtp(38));
        Frm(1).setVisible(true);
        txt(59).setVisible(true);
        lbl(197).setVisible(true);
        lblNote(6).setVisible(true);
        lbl(199).setVisible(true);
        svuota(*TxtProsecuzione);
        txt(63).setVisible(true);
        Frm(0).setVisible(false);
    } else if (operazione == QLatin1String("CANCELLAZIONE")) {
        OptCanc->setValue(true);
        lbl(153).setVisible(true);
        txtCodINPS->setVisible(true);
        Frm(3).setVisible(true);
        Frm(3).setCaption(QStringLiteral("Cancellazione Titolare/Socio"));
        scriviIntestazione(QStringLiteral(
            "di non essere più tenuto all'iscrizione alla Gestione speciale degli esercenti attività commerciali in "
            "quanto, a seguito della cancellazione dal Registro Imprese e della variazione della attività, non svolge "
            "più alcuna attività in qualità di titolare, o di socio di imprese esercenti attività del settore "
            "terziario, commercio e turismo"));
        Frm(0).setVisible(true);
        txt(63).setVisible(true);
        lbl(199).setVisible(true);
        lbl(200).setCaption(QStringLiteral("Data fine attività"));
        lbl(200).setVisible(true);
        Dtp(38).setVisible(true);
        // The reasons are emptied before their frame is hidden, so that no answer the user can no
        // longer see remains in it.
        funzioniGUI::SvuotaControlliFigliGUI(*this, Frm(1));
        Frm(1).setVisible(false);
        txt(59).setVisible(false);
        svuota(txt(59));
        svuota(*txtCodSelezionato);
        lbl(197).setVisible(false);
        lblNote(6).setVisible(false);
    }
    // A change of operation by the user empties what the previous one held.
    if (caricamentoInCorso || !operazioneACModificata) return;
    // Reached only outside a load and with operazioneACModificata raised. Lowering the flag at the
    // end makes this clearing happen once, so a later call does not wipe newly typed data until
    // the flag is raised again.
    svuota(*txtCodINPS);
    funzioniGUI::SvuotaControlliFigliGUI(*this, Frm(3));
    funzioniGUI::SvuotaControlliFigliGUI(*this, Frm(1));
    funzioniGUI::SvuotaControlliFigliGUI(*this, Frm(0));
    datiModificati = true;
    AggiornaPulsantiSalvataggio();
    operazioneACModificata = false;
}

// ---- Place fields: the registry copy-back flags and the collaborator's detail ---------------------

void frm_37_ModuloI2::txtStato_Change(int Index) {
    // State fields 0 and 1 are birth and citizenship, 2 is the residence, and 6 and 7 belong to
    // the collaborator. Values set during a load mark nothing.
    if (!caricamentoInCorso) segnaLuogo(*this, {{0, 1}, {2}, {}, {6, 7}}, Index);
}

void frm_37_ModuloI2::txtStato_KeyPress(int, int& KeyAscii) { commonControlloInput::FiltroPassaLettere(KeyAscii); }
void frm_37_ModuloI2::txtStato_LostFocus(int) {}

void frm_37_ModuloI2::txtPrv_Change(int Index) {
    // Province numbers differ from state numbers: here the residence is 1 and not 2, so the lists
    // cannot be shared between the two handlers.
    if (!caricamentoInCorso) segnaLuogo(*this, {{0}, {1}, {}, {6, 7}}, Index);
}

void frm_37_ModuloI2::txtPrv_KeyPress(int, int& KeyAscii) { commonControlloInput::FiltroPassaLettere(KeyAscii); }
void frm_37_ModuloI2::txtPrv_LostFocus(int) {}

// An emptied municipality asks no copy-back.
void frm_37_ModuloI2::txtComune_Change(int Index) {
    if (caricamentoInCorso) return;
    // Emptying fields 5 and 6 still marks the collaborator as changed, because that detail has its
    // own store buttons and does not depend on the copy-back questions.
    if (txtComune(Index).text().isEmpty())
        segnaLuogo(*this, {{}, {}, {}, {5, 6}}, Index);
    else
        segnaLuogo(*this, {{0}, {1}, {2}, {5, 6}}, Index);
}

void frm_37_ModuloI2::txtComune_KeyPress(int, int& KeyAscii) { commonControlloInput::FiltroPassaCaratteri(KeyAscii); }

// ---- INPS company code and the selected declaration code ----------------------------------------

void frm_37_ModuloI2::txtCodINPS_Change() {
    if (caricamentoInCorso) return;
    const QString codice = txtCodINPS->text();
    // The first digit is judged as soon as it is typed, before the user enters the rest. An
    // emptied box has length 0 and passes through without a message.
    if (codice.length() == 1) {
        const int cifra = primaCifra(codice);
        const bool rifiutata = cifra != 1 && cifra != 2;
        QString messaggio;
        if (CmbOperazione->text().isEmpty()) {
            if (rifiutata) messaggio = kPrimaCifra;
        } else if (OptNonIscr->value()) {
            const QString dichiarazione = txtCodSelezionato->text();
            // With no declaration code yet, nothing is refused here; controllaCodiceINPS judges
            // the digit once that code is entered. For example "3" is refused with declaration 2
            // but accepted with declaration 4.
            if (!dichiarazione.isEmpty() && vb::val(dichiarazione) != 4 && rifiutata) messaggio = kPrimaCifra;
        } else if (OptCanc->value()) {
            // A cancellation is stricter than the other cases: "1" is accepted with no operation
            // chosen but refused here.
            if (codice != QLatin1String("2"))
                messaggio = QStringLiteral("Il Codice Azienda INPS deve avere come primo numero il 2!");
        }
        if (!messaggio.isEmpty()) {
            ui::msgBox(messaggio, ui::vbInformation);
            txtCodINPS->setText(QString());
            txtCodINPS->setFocus();
        }
    }
    datiModificati = true;
    AggiornaPulsantiSalvataggio();
}

void frm_37_ModuloI2::txtCodINPS_KeyPress(int& KeyAscii) { commonControlloInput::FiltroPassaCifre(KeyAscii); }

void frm_37_ModuloI2::txtCodINPS_LostFocus() {
    QString testo = txtCodINPS->text();
    // The check may alter its argument, so it works on a copy that is then written back to the
    // box.
    commonControlloInput::ControllaNumerico(testo);
    txtCodINPS->setText(testo);
    const int n = txtCodINPS->text().length();
    // An empty code may be left, since the field is not compulsory here. One to seven characters
    // are refused but kept in the box, so the user can complete them.
    if (n >= 1 && n <= 7) {
        ui::msgBox(QStringLiteral("Il Codice Azienda Inps che stai inserendo deve essere di 8 caratteri!"),
                   ui::vbInformation, kTitoloINPS);
        // The box is hidden when the operation is ISCRIZIONE, and focus is returned only if it can
        // receive it.
        if (txtCodINPS->isVisible() && txtCodINPS->isEnabled()) txtCodINPS->setFocus();
    }
}

// The INPS company code against the declaration code: refused when its first
// digit is neither 1 nor 2, unless an operation is chosen and the
// declaration is code 4.
void frm_37_ModuloI2::controllaCodiceINPS(bool sempreFuoco) {
    // The declaration is compared as a number, so "04" counts as 4 as well. With no operation
    // chosen there is no exemption, even for code 4.
    const bool esente = !CmbOperazione->text().isEmpty() && vb::val(txtCodSelezionato->text()) == 4;
    const QString codice = txtCodINPS->text();
    if (esente || codice.isEmpty()) return;
    const int cifra = primaCifra(codice);
    if (cifra == 1 || cifra == 2) return;
    ui::msgBox(kPrimaCifra, ui::vbInformation);
    txtCodINPS->setText(QString());
    // The two callers return the focus differently: directly when the declaration field has just
    // been left, through riportaFuoco while its text is still changing.
    if (sempreFuoco)
        txtCodINPS->setFocus();
    else
        riportaFuoco(*txtCodINPS);
}

void frm_37_ModuloI2::txtCodSelezionato_Change() {
    if (caricamentoInCorso) return;
    // The company code may have been typed first, so it is judged again whenever the declaration
    // changes. Going from 4 to another code can make a first digit of 3 unacceptable.
    controllaCodiceINPS(false);
    datiModificati = true;
    AggiornaPulsantiSalvataggio();
}

void frm_37_ModuloI2::txtCodSelezionato_KeyPress(int& KeyAscii) { commonControlloInput::FiltroPassaNumeri(KeyAscii); }

void frm_37_ModuloI2::txtCodSelezionato_LostFocus() {
    // A wrong code is refused by its code field on leaving; a good one tests
    // the INPS company code again.
    if (!txtCodSelezionato->text().isEmpty() && CmbCodSelezionato->listIndex() < 0) return;
    // An empty declaration gets here too. Its value is 0 and not 4, so the first digit rule
    // applies.
    controllaCodiceINPS(true);
}

// ---- Preposto, company list, typology --------------------------------------------------------

void frm_37_ModuloI2::ControllaQualificaPreposto(int indice, long IDCollaboratore) {
    // Aligns the Yes and No options with the text of the box. Only "S" can select Yes, and for
    // some events only after the rule has accepted it.
    ui::TextBox& casella = txt(indice);
    const QString valore = casella.text();
    // No answer is a state of its own: both options are switched off and No is not assumed.
    if (valore.isEmpty()) {
        Opt(35).setValue(false);
        Opt(36).setValue(false);
        return;
    }
    // Any text other than "S" counts as No and needs no check.
    if (valore != QLatin1String("S")) {
        Opt(36).setValue(true);
        return;
    }
    const QString evento = TxtTipoEvento(1).text();
    // The rule is applied only to events "I" and "M". With any other event type "S" is accepted as
    // it is.
    if (evento == QLatin1String("I") || evento == QLatin1String("M")) {
        RegolaPreposto::Contesto c;
        c.conteggio = true;
        c.idModulo = idModulo;
        // Passes the key of the collaborator being edited along with the filing, so the rule knows
        // which entry the answer belongs to.
        c.idCollaboratore = IDCollaboratore;
        c.modello = QStringLiteral("3");
        c.soloEventiIM = true;
        c.caricamento = caricamentoInCorso;
        if (!RegolaPreposto::Controlla(casella, c)) return;  // the box is now "N", which set "No"
    }
    // Yes is selected last, so a refused "S" returns before this line and cannot switch back on
    // what the refusal has just changed.
    Opt(35).setValue(true);
}

// The flag is reversed on the way: this method takes "without an empty row", while riempiCombo
// takes "with an empty row".
void frm_37_ModuloI2::CaricaListaImprese(ui::ComboBox& combo, long IDImpresa, const QString& nome, bool senzaRigaVuota) {
    ImpreseAnagrafica::riempiCombo(combo, QString(), IDImpresa, nome, !senzaRigaVuota);
}

void frm_37_ModuloI2::TxtTipologia_Change() {
    const QString codice = TxtTipologia->text();
    // Typology codes have two letters, so a shorter text cannot match yet and the list is left
    // with nothing selected.
    if (codice.length() < 2) {
        CmbTipologia->setListIndex(-1);
    } else {
        commonCombo::CaricaComboDaLista(*CmbTipologia, QStringLiteral("DI;PF"),
                                        QStringLiteral("DITTA INDIVIDUALE;PERSONA FISICA"), codice, true, QString(), false);
        // If loading the list with this code selects nothing, the code is unknown and the box is
        // emptied. "DI" finds the sole trader entry, for instance, while "XX" finds none.
        if (CmbTipologia->text().isEmpty()) TxtTipologia->setText(QString());
    }
    if (caricamentoInCorso) return;
    datiModificati = true;
    AggiornaPulsantiSalvataggio();
}

void frm_37_ModuloI2::TxtTipologia_KeyPress(int& KeyAscii) {
    commonControlloInput::FiltroPassaCaratteriSenzaSpazi(KeyAscii);
}

void frm_37_ModuloI2::TxtTipologia_LostFocus() {
    // Empty and one-letter texts are let through without a message. The box opens only for a
    // longer code that has no matching entry in the list.
    if (TxtTipologia->text().length() <= 1 || CmbTipologia->listIndex() != -1) return;
    ui::msgBox(QStringLiteral("Codice Tipologia inserito non Corretto!"), ui::vbInformation,
               QStringLiteral("VARIAZIONE SEZIONI/QUALIFICHE REGISTRO IMPRESE (16)"));
    TxtTipologia->setText(QString());
    // The focus returns after the code has been emptied, so the user starts again from an empty
    // box.
    riportaFuoco(*TxtTipologia);
}
