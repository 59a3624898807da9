/*
 * Fills combo boxes with items of the form "description [code]" and later selects them or takes
 * them apart by the bracket. A typical filler clears the list, adds a blank row unless told not
 * to, notes the index of the wanted item while adding, and selects it at the end. The vb string
 * functions count from 1 and give 0 for not found, whereas combo indexes count from 0, with -1
 * here for no match. RicercaComune completes municipality, province and postcode from TABELLA_COM,
 * and otherwise turns to a search window that impostaFinestraRicerca must have registered
 * beforehand.
 */
#include "core/common/commonCombo.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/IgnoraErrori.h"
#include "core/common/Interno.h"
#include "core/common/Stringa.h"
#include "platform/ui/DataBound.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"

#include <QTimer>

using commonInterno::dbZelvo;
using commonInterno::nomeCampo;
using commonInterno::nomeSql;

namespace commonCombo {

namespace {

const QString kParentesi = QStringLiteral("[");

// GetCodiceCombo, GetTestoCombo and the selection functions find the code by this bracket, so a
// change of form must be made there too. The first bracket counts, so a description must not hold
// one of its own.
QString voce(const QString& descrizione, const QString& codice) {
    return descrizione + QStringLiteral(" [") + codice + QLatin1Char(']');
}

// The common ending of the fillers: select the remembered item, or warn.
void selezionaOAvvisa(ui::ComboBox& combo, int indice, bool mostraErrore) {
    if (indice >= 0)
        combo.setListIndex(indice);
    else if (mostraErrore)
        ui::msgBox(QStringLiteral("VALORE NON CORRETTO!"), ui::vbExclamation, QStringLiteral("Controllo VALORE"));
}

void iniziaRiempimento(ui::ComboBox& combo, bool senzaRigaVuota) {
    combo.clear();
    // The blank row takes index 0, which the selection functions choose for an empty value;
    // without it they choose the first real item.
    if (!senzaRigaVuota) combo.addItem(QString());
}

dao::RecordsetPtr apriTabella(dao::Database& db, const QString& tabella, const QString& campoDescrizione,
                              const QString& campoOrdinamento) {
    const QString ordine = campoOrdinamento.isEmpty() ? campoDescrizione : campoOrdinamento;
    return db.openRecordset(QStringLiteral("SELECT * FROM ") + nomeSql(tabella) + QStringLiteral(" ORDER BY ") +
                                       nomeSql(ordine),
                                   dao::dbOpenSnapshot);
}

std::shared_ptr<FinestraRicerca>& finestraRicerca() {
    // Null until impostaFinestraRicerca is called; while it is null, RicercaComune leaves the
    // boxes as they are unless exactly one row matches.
    static std::shared_ptr<FinestraRicerca> finestra;
    return finestra;
}

QString leggiProvincia(const ui::Control& provincia, bool valoreCollegato) {
    // Reading and writing must take the same branch: with valoreCollegato a DBCombo deals in its
    // bound value, not in the text it shows.
    if (auto* d = dynamic_cast<const ui::DBCombo*>(&provincia); d && valoreCollegato) return d->boundText();
    return commonInterno::testoControllo(provincia);
}

void scriviProvincia(ui::Control& provincia, bool valoreCollegato, const QString& valore) {
    if (auto* d = dynamic_cast<ui::DBCombo*>(&provincia); d && valoreCollegato)
        d->setBoundText(valore);
    else
        commonInterno::impostaTestoControllo(provincia, valore);
}

}  // namespace

QString GetCodiceCombo(const ui::ComboBox& combo) {
    const QString testo = combo.text();
    if (testo.isEmpty()) return QString();
    const int p = vb::inStr(testo, kParentesi);
    // An item without a bracket is taken to begin with a code of three characters.
    if (p == 0) return vb::left(testo, 3);
    const int chiusa = vb::inStr(p, testo, QStringLiteral("]"));
    // For "ROMA [RM]" p is 6 and chiusa 9, so two characters from 7 give RM. Without a closing
    // bracket the rest of the text is the code.
    return chiusa == 0 ? vb::mid(testo, p + 1) : vb::mid(testo, p + 1, chiusa - p - 1);
}

QString GetTestoCombo(const ui::ComboBox& combo, const QString& parte) {
    if (parte == QLatin1String("C")) return GetCodiceCombo(combo);
    const QString testo = combo.text();
    if (testo.isEmpty()) return QString();
    const int p = vb::inStr(testo, kParentesi);
    if (p > 0) return vb::trim(vb::left(testo, p - 1));
    return vb::right(testo, vb::len(testo) - 3);
}

void CaricaComboLookup(ui::ComboBox& combo, const QString& tabella, const QString& campoCodice,
                       const QString& campoDescrizione, const QString& valoreDaSelezionare, bool mostraErrore,
                       const QString& campoOrdinamento, bool senzaRigaVuota, dao::Database* db) {
    iniziaRiempimento(combo, senzaRigaVuota);
    int indice = -1;
    dao::RecordsetPtr rs;
    // A table that cannot be opened leaves rs null: the combo stays empty but for its blank row,
    // and control still reaches the closing warning.
    ignoraErrori([&] { rs = apriTabella(db ? *db : dbZelvo(), tabella, campoDescrizione, campoOrdinamento); });
    if (rs) {
        const QString valore = vb::uCase(valoreDaSelezionare);
        while (!rs->eof()) {
            ignoraErrori([&] {
                const QString codice = rs->value(nomeCampo(campoCodice)).toText();
                combo.addItem(voce(vb::uCase(vb::trim(rs->value(nomeCampo(campoDescrizione)).toText())), codice));
                // newIndex belongs to the item just added, so it is read before the next addItem.
                // When codes repeat, the last match is selected.
                if (vb::uCase(codice) == valore) indice = combo.newIndex();
            });
            // A failed row is skipped above, but a failed step must end the loop, or it would read
            // the same row for ever.
            if (!ignoraErrori([&] { rs->moveNext(); })) break;
        }
    }
    selezionaOAvvisa(combo, indice, mostraErrore);
}

void CaricaCombo(ui::Control& controllo, const QString& query, const QString& campoDescrizione,
                 const QString& campoCodice, const QString& valoreDaSelezionare, bool mostraErrore,
                 bool senzaRigaVuota, dao::Database* db) {
    auto* combo = dynamic_cast<ui::ComboBox*>(&controllo);
    // The cast alone would let a DBCombo through, since that class derives from ui::ComboBox; the
    // type name keeps it out.
    if (!combo || controllo.typeName().toLower() != QLatin1String("combobox")) {
        ui::msgBox(QStringLiteral("myControl deve essere un comboBox!"), ui::vbCritical, QStringLiteral("CaricaCombo"));
        return;
    }
    iniziaRiempimento(*combo, senzaRigaVuota);
    int indice = -1;
    // Unlike in CaricaComboLookup, an error in the query or in a row is passed to the caller.
    auto rs = (db ? *db : dbZelvo()).openRecordset(query, dao::dbOpenSnapshot);
    const QString valore = vb::uCase(valoreDaSelezionare);
    for (; !rs->eof(); rs->moveNext()) {
        const QString descrizione = vb::trim(rs->value(nomeCampo(campoDescrizione)).toText());
        if (campoCodice.isEmpty())
            combo->addItem(descrizione);
        else
            combo->addItem(voce(descrizione, rs->value(nomeCampo(campoCodice)).toText()));
        if (!valoreDaSelezionare.isEmpty() && vb::uCase(rs->value(nomeCampo(campoCodice)).toText()) == valore)
            indice = combo->newIndex();
    }
    selezionaOAvvisa(*combo, indice, mostraErrore);
}

void CaricaComboDaLista(ui::ComboBox& combo, const QString& codici, const QString& descrizioni,
                        const QString& valoreDaSelezionare, bool mostraErrore, const QString& /*campoConfronto*/,
                        bool senzaRigaVuota) {
    iniziaRiempimento(combo, senzaRigaVuota);
    if (codici.isEmpty() || descrizioni.isEmpty()) return;
    const QStringList c = vb::split(codici, QStringLiteral(";"));
    const QStringList d = vb::split(descrizioni, QStringLiteral(";"));
    // Codes and descriptions pair by position: "A;B" with "Alfa;Beta" gives "Alfa [A]" and "Beta
    // [B]". Lists of unequal length add nothing, and no warning follows.
    if (c.size() != d.size()) return;
    int indice = -1;
    const QString valore = vb::uCase(valoreDaSelezionare);
    for (qsizetype i = 0; i < c.size(); ++i) {
        ignoraErrori([&] {
            combo.addItem(voce(d.at(i), c.at(i)));
            if (vb::uCase(c.at(i)) == valore) indice = combo.newIndex();
        });
    }
    selezionaOAvvisa(combo, indice, mostraErrore);
}

void CaricaComboValoreInTesta(ui::ComboBox& combo, const QString& tabella, const QString& campoCodice,
                              const QString& campoDescrizione, const QString& codicePreferito,
                              const QString& campoOrdinamento, bool senzaRigaVuota) {
    iniziaRiempimento(combo, senzaRigaVuota);
    dao::RecordsetPtr rs;
    if (!ignoraErrori([&] { rs = apriTabella(dbZelvo(), tabella, campoDescrizione, campoOrdinamento); }) || rs->eof()) return;
    const QString codiceCampo = nomeCampo(campoCodice);
    const QString descrizioneCampo = nomeCampo(campoDescrizione);
    auto aggiungi = [&] {
        combo.addItem(voce(vb::trim(rs->value(descrizioneCampo).toText()), rs->value(codiceCampo).toText()));
    };
    if (!codicePreferito.isEmpty()) {
        const QString cercato = vb::trim(codicePreferito);
        for (; !rs->eof(); rs->moveNext()) {
            if (QString::compare(rs->value(codiceCampo).toText(), cercato, Qt::CaseInsensitive) == 0) {
                ignoraErrori(aggiungi);
                break;
            }
        }
        // The search has moved the recordset on, so the full pass starts again from the first row.
        rs->moveFirst();
    }
    const QString preferito = vb::uCase(codicePreferito);
    while (!rs->eof()) {
        ignoraErrori([&] {
            const vb::Variant codice = rs->value(codiceCampo);
            // Rows with a Null code are left out, and so is the one whose code is codicePreferito,
            // which already heads the list.
            if (!codice.isNull() && vb::uCase(codice.toText()) != preferito) aggiungi();
        });
        if (!ignoraErrori([&] { rs->moveNext(); })) break;
    }
}

void SelezionaElementoCombo(ui::ComboBox& combo, QString& codice) {
    if (combo.listCount() == 0) return;
    if (codice.isEmpty()) {
        combo.setListIndex(0);
        return;
    }
    // The caller's string is cut down as well: "[RM]" becomes "RM". Two characters are taken
    // whatever the code's length, so "[A]" becomes "A]".
    if (codice.size() > 2 && codice.contains(kParentesi)) codice = vb::mid(codice, vb::inStr(codice, kParentesi) + 1, 2);
    for (int i = 0; i < combo.listCount(); ++i) {
        const QString item = combo.list(i);
        const int p = vb::inStr(item, kParentesi);
        QString chiave;
        if (p > 0) {
            // Cut in the same way, so that a one-character code matches as "A]" on both sides. For
            // longer bracketed codes the first two characters decide, and the first such item
            // wins.
            chiave = vb::mid(item, p + 1, 2);
        } else {
            // Without a bracket the text is sought in any case, but the comparison below is exact,
            // so codice must be two characters in the item's own case.
            const int dove = vb::inStr(item, codice, vb::CompareMode::text);
            if (dove == 0) continue;
            chiave = vb::mid(item, dove, 2);
        }
        if (chiave == codice) {
            combo.setListIndex(i);
            return;
        }
    }
}

void SelezionaElementoCombo(ui::ComboBox& combo, const QString& codice) {
    QString copia = codice;
    SelezionaElementoCombo(combo, copia);
}

void SelezionaDescrizioneCombo(ui::ComboBox& combo, const QString& descrizione) {
    if (combo.listCount() == 0) return;
    if (descrizione.isEmpty()) {
        combo.setListIndex(0);
        return;
    }
    for (int i = 0; i < combo.listCount(); ++i) {
        const QString item = combo.list(i);
        // A quick exclusion; the whole description is compared further down, so ROMA does not
        // select "ROMANO [RO]".
        if (vb::inStr(item, descrizione, vb::CompareMode::text) == 0) continue;
        const int p = vb::inStr(item, kParentesi);
        QString parte = item;
        if (p > 0) {
            // In "ROMA [RM]" p is 6: five characters are kept and the blank is then cut.
            parte = item.left(p - 1);
            parte.chop(1);  // the blank before the bracket
        }
        if (QString::compare(parte, descrizione, Qt::CaseInsensitive) == 0) {
            combo.setListIndex(i);
            return;
        }
    }
}

void SelezionaComboPerCodice(ui::ComboBox& controllo, QString& codiceDigitato, int lunghezzaMinima, int lunghezzaMassima) {
    const int n = static_cast<int>(codiceDigitato.size());
    if (n < lunghezzaMinima || n > lunghezzaMassima) return;
    // The cast rests on this test of the type name. The other branch adds brackets so that a
    // one-character code is cut in the same way as the items.
    if (controllo.typeName().toUpper() == QLatin1String("DBCOMBO"))
        static_cast<ui::DBCombo&>(controllo).setBoundText(codiceDigitato);
    else
        SelezionaElementoCombo(controllo, kParentesi + codiceDigitato + QLatin1Char(']'));
    // A full-length entry is emptied in the caller whether or not an item matched, so typing
    // starts a new code; a shorter one is kept for more characters.
    if (n == lunghezzaMassima) codiceDigitato.clear();
}

void impostaFinestraRicerca(std::shared_ptr<FinestraRicerca> finestra) { finestraRicerca() = std::move(finestra); }

namespace {

// The postcode of the place found goes into its box, unless the box holds a
// street postcode of that place: a municipality with several postcodes has
// a general one ending in "00" (00100), and one typed with its first three
// digits (00184) stays. A postcode proposed into the box the user is in ends
// up selected, once the event that moved the focus there is over, so what
// the user types next replaces it.
void proponiCap(ui::Control* cap, const QString& valore) {
    if (!cap) return;
    const QString attuale = commonInterno::testoControllo(*cap).trimmed();
    if (attuale.size() == 5 && valore.size() == 5 && valore.endsWith(QLatin1String("00")) &&
        attuale.left(3) == valore.left(3))
        return;
    commonInterno::impostaTestoControllo(*cap, valore);
    auto* t = dynamic_cast<ui::TextBox*>(cap);
    if (!t || !t->hasFocus()) return;
    // t is also the timer's context object, so the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, t, [t] {
        if (!t->hasFocus()) return;
        t->setSelStart(0);
        t->setSelLength(static_cast<int>(t->text().size()));
    });
}

}  // namespace

void RicercaComune(ui::Control& comune, ui::Control& provincia, ui::Control* cap, bool valoreCollegato) {
    try {
        const QString codiceProvincia = vb::trim(leggiProvincia(provincia, valoreCollegato));
        const QString testo = commonInterno::testoControllo(comune);
        QString sql = QStringLiteral("SELECT * FROM TABELLA_COM WHERE DESCRIZIONE LIKE ?");
        // The asterisk is added outside LetteraleLike so that it works as the wildcard: names that
        // begin with what was typed.
        dao::Params parametri{Stringa::LetteraleLike(testo) + QLatin1Char('*')};
        if (!codiceProvincia.isEmpty()) {
            sql += QStringLiteral(" AND CODICEPV = ?");
            parametri << codiceProvincia;
        }
        auto rs = dbZelvo().openRecordset(sql, parametri, dao::dbOpenSnapshot);
        long righe = 0;
        if (!rs->eof()) {
            // A DAO recordset counts the rows visited so far, so it goes to the end for a full
            // count and back for the read below.
            rs->moveLast();
            righe = rs->recordCount();
            rs->moveFirst();
        }
        if (righe == 1) {
            commonInterno::impostaTestoControllo(comune, rs->value(QStringLiteral("DESCRIZIONE")).toText());
            scriviProvincia(provincia, valoreCollegato, rs->value(QStringLiteral("CODICEPV")).toText());
            proponiCap(cap, rs->value(QStringLiteral("Cap")).toText());
        } else if (auto finestra = finestraRicerca()) {
            finestra->Ricerca(globali().dbZelvo, QStringLiteral("TABELLA_COM"), QStringLiteral("DESCRIZIONE"),
                              QStringLiteral("CODICEPV"), testo, codiceProvincia);
            if (auto scelto = finestra->rsResult()) {
                if (!scelto->eof() && !scelto->bof()) {
                    proponiCap(cap, scelto->value(QStringLiteral("Cap")).toText());
                    commonInterno::impostaTestoControllo(comune, scelto->value(QStringLiteral("DESCRIZIONE")).toText());
                    scriviProvincia(provincia, valoreCollegato, scelto->value(QStringLiteral("CODICEPV")).toText());
                }
                // Called once the chosen row has been read, and also when the result has no
                // current row.
                finestra->EndRicerca();
            }
        }
        rs->close();
    } catch (const vb::Errore& e) {
        ui::setScreenMousePointer(ui::vbDefault);
        if (!segnalaAvviso(e))
            ui::msgBox(QStringLiteral("Errore n.") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                       ui::vbCritical, QStringLiteral("Ricerca Comune/Cap/Provincia"));
    }
}

int CarattereEUIDAmmesso(int codice) {
    // The code itself comes back when it is on the list, 0 otherwise.
    static const int ammessi[] = {196, 201, 214, 220, 223, 228, 233, 246, 252};
    for (int a : ammessi)
        if (a == codice) return codice;
    return 0;
}

void CaricaComboFormaGiuridica(ui::ComboBox& combo, const ui::TextBox& codice) {
    // This list has no blank row, and a code without a match leaves it unselected without a
    // warning.
    combo.clear();
    // The two tables as one list by description (a form held by both is listed once).
    auto rs = dbZelvo().openRecordset(
        QStringLiteral("SELECT * FROM TABELLA_FGO UNION SELECT * FROM TABELLA_FGS ORDER BY descrizione"),
        dao::dbOpenSnapshot);
    int indice = -1;
    for (; !rs->eof(); rs->moveNext()) {
        const QString c = rs->value(QStringLiteral("codice")).toText();
        combo.addItem(rs->value(QStringLiteral("descrizione")).toText() + QStringLiteral(" - [") + c + QLatin1Char(']'));
        if (c == codice.text()) indice = combo.newIndex();
    }
    rs->close();
    if (indice >= 0) combo.setListIndex(indice);
}

}  // namespace commonCombo
