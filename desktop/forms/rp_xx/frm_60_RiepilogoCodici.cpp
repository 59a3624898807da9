// The summary window's document and deed codes and the other detail text
// boxes: the rules tied to particular codes, the deed code and date that form
// B implies, the key filters and the leave-field handling.
//
// The code fields themselves (lookup in the list as the code is typed, the
// list choice written back to the code box, the check on leaving the box) are
// the skeleton's; the handlers here run after its lookup.

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/common/commonControlloInput.h"
#include "core/data/commonDB.h"
#include "desktop/forms/rp_xx/RiepilogoComune.h"
#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"
#include "platform/vb/Funzioni.h"

#include <QTimer>

namespace {

// The one deed code with a free description: txt(4) is enabled for this code and disabled for the
// others.
const QString kAttoLibero = QStringLiteral("A99");

// Document codes whose description is typed by the user. For these two txt(2) is enabled, its
// proposed text is selected on entry, and it is refilled if left empty.
bool descrizioneLiberaRP(const QString& codice) {
    return codice == QLatin1String("98") || codice == QLatin1String("99");
}

// The description of the chosen item, "" when none is chosen.
QString descrizioneSceltaRP(const ui::ComboBox& combo) {
    return combo.listIndex() < 0 ? QString() : commonCombo::GetTestoCombo(combo, QStringLiteral("D"));
}

// A date of a form-B row as the system's short date, "" for Null.
QString dataBreveRP(const vb::Variant& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    return v.toQDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Null and Empty count as false, so a flag column never filled in reads like one that is off.
bool veroRP(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }

}  // namespace

void frm_60_Riepilogo::focusCodiceDocumento() { funzioniGUI::daiFuoco(*txtCodDocumento); }

// Asks the table, not the grid or the detail: a row counts once it is stored, and the row open in
// the detail counts too if it was stored with this type.
bool frm_60_Riepilogo::esisteRigaTipo(const QString& tipo) const {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDInterno FROM MODULO_RP WHERE IDMODULO_RP = ? AND tipoDocumento = ?"),
        dao::Params{vb::Variant(idModuloRP), vb::Variant(tipo)}, dao::dbOpenSnapshot);
    return !rs->eof();
}

// Works in two stages. The enabled states at the top are set for a loaded row as well as for a
// typed code; the description, the duplicate checks and the values deduced from form B follow only
// when the change does not come from loading.
void frm_60_Riepilogo::txtCodDocumento_Change() {
    RiepilogoComune::comando("txtCodDocumento_Change", [this] {
        QString codice = txtCodDocumento->text();
        const int n = static_cast<int>(codice.length());
        if (descrizioneLiberaRP(codice)) {
            lbl(3).setEnabled(true);
            txt(2).setEnabled(true);
        } else if (codice != QLatin1String("B06")) {
            lbl(3).setEnabled(false);
            txt(2).setEnabled(false);
        } else {
            // Reached for B06 only: the check box is closed, and the description box keeps the
            // state it already had.
            chkProspetto->setEnabled(false);
        }
        txt(2).setBackColor(txtCodDocumento->backColor());
        // During a load the stored description, deed code and date must stay as read; going on
        // would replace them with proposed ones and mark the row as modified.
        if (caricamentoInCorso) return;

        // With no list item chosen this is "", so a half-typed code also empties the description.
        txt(2).setText(descrizioneSceltaRP(*CmbCodDocumento));
        const bool scelto = CmbCodDocumento->listIndex() >= 0;
        // Both strings start empty, and DeduciAttoDaModuloB leaves them alone when it finds
        // nothing. A document type without a match therefore clears the deed code and the date
        // instead of keeping those of the previous type.
        auto deduci = [this] {
            QString atto, data;
            // Reads the box again rather than using the copy taken at the start: when a duplicate
            // PC or NI has just been emptied, the type passed is "" and nothing is deduced.
            DeduciAttoDaModuloB(atto, data, txtCodDocumento->text());
            txtCodAtto->setText(atto);
            Dtp(0).setText(data);
        };
        // The length decides how final the code is. Three characters without a list match are a
        // wrong code and are emptied; two without a match may be unfinished, such as "B0" on the
        // way to "B06", and are left in the box.
        if (n == 0) {
            CmbCodDocumento->setListIndex(-1);
        } else if (n == 3) {
            if (!scelto) {
                txtCodDocumento->setText(QString());
            } else {
                if (codice == QLatin1String("B00")) {
                    if (esisteRigaTipo(codice)) {
                        ui::msgBox(QStringLiteral("Bilancio già allegato!"), ui::vbInformation);
                        CmbCodDocumento->setListIndex(-1);
                        focusCodiceDocumento();
                    }
                } else if (codice == QLatin1String("B06")) {
                    regolaXbrlCodice();
                } else if (codice == QLatin1String("DIS") || codice == QLatin1String("U3T")) {
                    ui::msgBox(QStringLiteral("Documento già allegato!"), ui::vbInformation);
                    CmbCodDocumento->setListIndex(-1);
                    focusCodiceDocumento();
                }
                deduci();
            }
        } else if (n == 2 && scelto) {
            // PC and NI may each appear once in a summary. A second one empties the list choice
            // and the code box and puts the focus back there.
            if ((codice == QLatin1String("PC") || codice == QLatin1String("NI")) && esisteRigaTipo(codice)) {
                ui::msgBox(codice == QLatin1String("PC") ? QStringLiteral("Prospetto contabile già allegato!")
                                                         : QStringLiteral("Nota Integrativa già allegata!"),
                           ui::vbInformation);
                CmbCodDocumento->setListIndex(-1);
                txtCodDocumento->setText(QString());
                focusCodiceDocumento();
            }
            deduci();
        }
        // From the first edit the grid stays closed, so no other row can be picked under unsaved
        // data; ScrittureCollegateConfermate opens it again after the commit.
        Grd(0).setEnabled(false);
        ImpostaModificato();
    });
}

// First restores the ordinary state (description closed, check box open), then applies the
// exceptions of the chosen code. Without that reset the state left by an earlier choice of 98, 99
// or B00 would remain.
void frm_60_Riepilogo::CmbCodDocumento_Click() {
    RiepilogoComune::comando("CmbCodDocumento_Click", [this] {
        // The skeleton has written the chosen code into the code box.
        lbl(3).setEnabled(false);
        txt(2).setEnabled(false);
        chkProspetto->setEnabled(true);
        const QString codice = txtCodDocumento->text();
        if (descrizioneLiberaRP(codice)) {
            lbl(3).setEnabled(true);
            txt(2).setEnabled(true);
            txt(2).setBackColor(txtCodDocumento->backColor());
        } else if (codice == QLatin1String("B00")) {
            // A balance sheet is never flagged as a statement itself, so the check box is cleared
            // as well as closed; its date and signature flag then come from form B.
            chkProspetto->setValue(ui::vbUnchecked);
            chkProspetto->setEnabled(false);
            LeggiDatiBilancioBase();
        }
    });
}

// The enabled state is set before the loading test, so a loaded row with the free code has its
// description box open. The text is replaced only outside a load, which keeps the stored
// description.
void frm_60_Riepilogo::txtCodAtto_Change() {
    RiepilogoComune::comando("txtCodAtto_Change", [this] {
        const bool libero = txtCodAtto->text() == kAttoLibero;
        lbl(6).setEnabled(libero);
        txt(4).setEnabled(libero);
        txt(4).setBackColor(txtCodAtto->backColor());
        if (caricamentoInCorso) return;
        txt(4).setText(descrizioneSceltaRP(*CmbCodAtto));
        ImpostaModificato();
    });
}

// Sets only the enabled state and colour; the description text is left to txtCodAtto_Change.
void frm_60_Riepilogo::CmbCodAtto_Click() {
    lbl(6).setEnabled(false);
    txt(4).setEnabled(false);
    if (txtCodAtto->text() == kAttoLibero) {
        lbl(6).setEnabled(true);
        txt(4).setEnabled(true);
        txt(4).setBackColor(txtCodAtto->backColor());
    }
}

// Looks up the base form B and proposes the deed code and date for a document type. The two
// outputs are written only on a match: they stay as passed when the base form is not B, its row is
// missing, the type has no list below or none of its flags is set. Callers should therefore pass
// empty strings.
void frm_60_Riepilogo::DeduciAttoDaModuloB(QString& codiceAtto, QString& data, const QString& tipoDocumento) {
    if (codiceModuloBase() != QLatin1String("B")) return;
    const dao::DatabasePtr& db = globali().dbZelvo;
    // The key column's name is read from the database and so has to be joined into the statement;
    // the key's value goes in as a parameter.
    const QString chiave = commonDB::LeggiChiavePrimaria(db, QStringLiteral("MODULO_B"));
    if (chiave.isEmpty()) return;
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM MODULO_B WHERE [") + chiave + QStringLiteral("] = ?"),
                                dao::Params{vb::Variant(idModuloBase())}, dao::dbOpenSnapshot);
    if (rs->eof()) return;

    // The kinds of financial statements of form B, by deed code.
    struct Tipo {
        const char* codice;
        // Flag column of MODULO_B. It can't be built from the code, since the spelling varies: 716
        // and 717 have an underscore after the number, the others do not.
        const char* colonna;
    };
    static const Tipo tipi[] = {{"711", "711bilancio_ordinario"},
                                {"712", "712bilancio_abbreviato"},
                                {"713", "713bilancio_consolidato"},
                                {"714", "714bilancio_consolidato_societa_controllante"},
                                {"715", "715bilancio_soc_estera_SS_in_Italia"},
                                {"716", "716_bilancio_sociale"},
                                {"717", "717_sitpatrim_impresesociali"},
                                {"720", "720situazione_patrimoniale_consorzi"},
                                {"721", "721bilancio_consolidato_societa_persone"}};
    // Gives "" for a code missing from the table. Each code in the lists below has its entry
    // there, so a new code must be added in both places.
    auto colonnaDi = [](const char* codice) -> QString {
        for (const Tipo& t : tipi)
            if (qstrcmp(t.codice, codice) == 0) return QString::fromLatin1(t.colonna);
        return QString();
    };
    // This type takes the approval date instead of the filing date and gets no deed code.
    if (tipoDocumento == QLatin1String("V01")) {
        data = dataBreveRP(rs->value(QStringLiteral("data_approvazione_bilancio")));
        return;
    }
    // Deed codes allowed for the document type, in order of precedence. If form B has the flags of
    // both 712 and 717 set, B00 gives 712, because it comes first, while B03 gives 717, the only
    // one it accepts.
    QList<const char*> ordine;
    if (tipoDocumento == QLatin1String("B00") || tipoDocumento == QLatin1String("PC") ||
        tipoDocumento == QLatin1String("NI"))
        ordine = {"711", "712", "713", "714", "715", "717", "720", "721"};
    else if (tipoDocumento == QLatin1String("B03"))
        ordine = {"717"};
    else if (tipoDocumento == QLatin1String("B05"))
        ordine = {"711", "712", "713", "714", "715", "716", "717", "720", "721"};
    else if (tipoDocumento == QLatin1String("B06"))
        ordine = {"711", "712", "713", "714", "715", "720"};
    else if (tipoDocumento == QLatin1String("B08"))
        ordine = {"716"};
    for (const char* codice : ordine) {
        // The first flag that is set decides; later ones are not looked at.
        if (!veroRP(rs->value(colonnaDi(codice)))) continue;
        codiceAtto = QString::fromLatin1(codice);
        data = dataBreveRP(rs->value(QStringLiteral("data_deposito_bilancio")));
        return;
    }
}

// Finds the form B that is the base form of the current file through MODULI_X_PRATICHE. The date
// box is written in either case, so it is emptied when no such form exists, while the signature
// check box then keeps its value.
void frm_60_Riepilogo::LeggiDatiBilancioBase() {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT PRATICHE.firmaDigitaleSI, MODULO_B.data_deposito_bilancio FROM (MODULI_X_PRATICHE "
                       "INNER JOIN PRATICHE ON MODULI_X_PRATICHE.IDPratica = PRATICHE.IDPratica) INNER JOIN MODULO_B ON "
                       "MODULI_X_PRATICHE.IDModulo = MODULO_B.IDMODULO_B WHERE PRATICHE.IDPratica = ? AND "
                       "MODULI_X_PRATICHE.moduloBase = True AND MODULI_X_PRATICHE.codiceModulo = 'B'"),
        dao::Params{vb::Variant(globali().idPraticaCorrente)}, dao::dbOpenSnapshot);
    QString data;
    if (!rs->eof()) {
        data = dataBreveRP(rs->value(QStringLiteral("data_deposito_bilancio")));
        chk->setValue(veroRP(rs->value(QStringLiteral("firmaDigitaleSI"))) ? ui::vbChecked : ui::vbUnchecked);
    }
    Dtp(0).setText(data);
}

// Defaults for an XBRL balance sheet. Pages 1 and 3 are put only into empty boxes, so typed pages
// survive. The flag says whether the check box is closed too; regolaXbrlCodice passes false
// because txtCodDocumento_Change has just closed it for B06.
void frm_60_Riepilogo::valoriXbrl(bool disabilitaProspetto) {
    chkProspetto->setValue(ui::vbUnchecked);
    if (disabilitaProspetto) chkProspetto->setEnabled(false);
    if (txt(6).text().isEmpty()) txt(6).setText(QStringLiteral("1"));
    if (txt(7).text().isEmpty()) txt(7).setText(QStringLiteral("3"));
}

// Matches the file to code B06. When bilancioXbrl is set, a file without ".XBRL" in its name is
// refused and the box emptied; otherwise a file that has it just gets the defaults. An empty file
// box changes nothing.
void frm_60_Riepilogo::regolaXbrlCodice() {
    // Searched anywhere in the name and not only at the end, so a signed "conti.xbrl.p7m" is
    // accepted as well.
    const bool xbrl = vb::uCase(txt(0).text()).contains(QLatin1String(".XBRL"));
    if (!txt(0).text().isEmpty() && bilancioXbrl) {
        if (!xbrl) {
            ui::msgBox(QStringLiteral("Il file scelto deve avere estensione XBRL"), ui::vbInformation,
                       QStringLiteral("ZLV 120-P"));
            txt(0).setText(QString());
        } else {
            valoriXbrl(false);
        }
    } else if (xbrl) {
        valoriXbrl(false);
    }
}

void frm_60_Riepilogo::txt_Change(int Index) {
    RiepilogoComune::comando("txt_Change", [this, Index] {
        // Done before the loading test, so the check box follows the stored "P" of a loaded row
        // too.
        if (Index == 5) chkProspetto->setValue(txt(5).text() == QLatin1String("P") ? ui::vbChecked : ui::vbUnchecked);
        if (caricamentoInCorso) return;
        if (Index == 0) {
            // Only the last three characters count, in either case: "bilancio.pdf.p7m" gives
            // "P7M", and the signature box is ticked and closed. Changing to an unsigned file
            // opens the box again but leaves its tick as it was.
            const QString fine = vb::right(vb::uCase(txt(0).text()), 3);
            if (fine == QLatin1String("P7M") || fine == QLatin1String("M7M")) {
                chk->setEnabled(false);
                chk->setValue(ui::vbChecked);
                chk->setCaption(QStringLiteral("Allegato già firmato"));
            } else {
                chk->setEnabled(true);
                chk->setCaption(QStringLiteral("Allegato per cui si prevede l'apposizione di una firma digitale"));
            }
        }
        Grd(0).setEnabled(false);
        ImpostaModificato();
    });
}

// Selects a description that is still the one proposed by the list, so that the first key typed
// replaces it. A text the user has already changed is left alone and keeps its cursor.
void frm_60_Riepilogo::txt_GotFocus(int Index) {
    QString proposta;
    if (Index == 2 && descrizioneLiberaRP(txtCodDocumento->text()))
        proposta = descrizioneSceltaRP(*CmbCodDocumento);
    else if (Index == 4 && txtCodAtto->text() == kAttoLibero)
        proposta = descrizioneSceltaRP(*CmbCodAtto);
    ui::TextBox* casella = &txt(Index);
    if (proposta.isEmpty() || casella->text() != proposta) return;
    // Once the event that brought the focus here is over (a click places the cursor).
    QTimer::singleShot(0, casella, [casella] {
        // The focus may have moved on before the timer fires; selecting then would touch a box the
        // user has left.
        if (!casella->hasFocus()) return;
        casella->setSelStart(0);
        casella->setSelLength(static_cast<int>(casella->text().size()));
    });
}

void frm_60_Riepilogo::txt_LostFocus(int Index) {
    RiepilogoComune::comando("txt_LostFocus", [this, Index] {
        // A free description may not stay empty: after the message the list's own text is put
        // back, so the row still has one.
        if (Index == 2 && descrizioneLiberaRP(txtCodDocumento->text()) && txt(2).text().isEmpty()) {
            const QString descrizione = descrizioneSceltaRP(*CmbCodDocumento);
            ui::msgBox(QStringLiteral("E' obbligatoria una descrizione di ") + descrizione + QStringLiteral("!"),
                       ui::vbOKOnly);
            txt(2).setText(descrizione);
        }
        if (Index == 4 && txtCodAtto->text() == kAttoLibero && txt(4).text().isEmpty()) {
            ui::msgBox(QStringLiteral("E' obbligatoria una descrizione degli Altri Atti!"), ui::vbOKOnly);
            txt(4).setText(QStringLiteral("ALTRI ATTI"));
        }
        if (caricamentoInCorso) return;
        if (Index == 0) {
            // An XBRL file chosen before any code proposes B06; a code already entered is not
            // replaced.
            if (bilancioXbrl && vb::uCase(txt(0).text()).contains(QLatin1String(".XBRL")) &&
                txtCodDocumento->text().isEmpty()) {
                txtCodDocumento->setText(QStringLiteral("B06"));
                valoriXbrl(true);
            }
        } else if (Index == 2 || Index == 4) {
            QString messaggio;
            txt(Index).setText(commonControlloInput::trasformaTesto(txt(Index).text(), messaggio, true));
        } else if (Index == 6 || Index == 7) {
            // A named copy is handed to ControllaNumerico, and what it returns replaces the page
            // text.
            QString testo = txt(Index).text();
            txt(Index).setText(commonControlloInput::ControllaNumerico(testo));
        }
    });
}
