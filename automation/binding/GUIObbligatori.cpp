// Mandatory-field marks and maximum lengths.

#include "automation/binding/Adattatori.h"
#include "automation/binding/GUI.h"
#include "platform/ui/Containers.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

namespace newZelvoDll3 {

namespace {

// Marks the fields a form must have filled in and limits how much text its controls accept. The
// marking first reduces the form's row in MODULI_X_PRATICHE to three keys (modello, tipoAllegato,
// modelloBase), then reads the matching rows of ctr and finds the tabs and controls they name
// through AssegnaControllo. The limits are independent of this: they come from the descriptors or
// from the column definitions. Both change the controls directly and return nothing, so problems
// show only as a message box or an error.
const QString kTitoloSub = QStringLiteral("sub evidenziaCampiObbligatori");

// The entries of a "|a|b|" list: the pieces between the first and the last
// bar (the text before the first and after the last is not an entry).
QStringList vociLista(const QString& lista) {
    // For "|a|b|" the split gives four pieces, the outer two empty, and the middle two are
    // returned. A list with fewer than two bars gives no entries, while "||" gives one empty
    // entry, for which AssegnaControllo returns nullptr and the marking raises an error.
    QStringList pezzi = lista.split(QLatin1Char('|'));
    if (pezzi.size() < 3) return {};
    return pezzi.mid(1, pezzi.size() - 2);
}

// Null and Empty count as false and are tested first, so toBool never sees them.
bool comeBooleano(const vb::Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }

}  // namespace

QString GUI::modelloDaCodiceModulo(const QString& codice) {
    static const struct {
        const char* codice;
        const char* modello;
    } tabella[] = {
        {"1", "I1"}, {"2", "S1"}, {"3", "I2"}, {"4", "S2"}, {"5", "UL"},   {"6", "S3"},   {"7", "AA"}, {"A", "AE"},
        {"C", "S5"}, {"E", "CF"}, {"F", "SE"}, {"O", "RP"}, {"Q", "S6"},   {"R", "ERRE"}, {"S", "ESSE"},
        {"T", "TA"}, {"Z", "XX"},
    };
    // The comparison is exact and case-sensitive: "A" becomes "AE", but "a" comes back unchanged.
    for (const auto& riga : tabella)
        if (codice == QLatin1String(riga.codice)) return QString::fromLatin1(riga.modello);
    return codice;
}

void GUI::EvidenziaCampiObbligatori(long myIdPratica, const dao::DatabasePtr& dbZelvo, long myIDModulo,
                                    const QString& myCodiceModulo, const QString& TipoMod,
                                    RiferimentoOggetto FormPadre, RiferimentoOggetto myMDIForm) {
    const QString titolo = QStringLiteral("EvidenziaCampiObbligatori");
    // The main window is checked before the form, so when both are wrong only its box appears; a
    // null database raises an error after both checks.
    ui::Form* mdi = myMDIForm.form();
    if (!mdi) {
        ui::msgBox(QStringLiteral("'myMDIForm' deve essere un Form"), ui::vbCritical, titolo);
        return;
    }
    ui::Form* form = FormPadre.form();
    if (!form) {
        ui::msgBox(QStringLiteral("'formPadre' deve essere un Form"), ui::vbCritical, titolo);
        return;
    }
    if (!dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    evidenziaCampiObbligatori(myIdPratica, *dbZelvo, myIDModulo, myCodiceModulo, TipoMod, *form, *mdi);
}

void GUI::evidenziaCampiObbligatori(long myIdPratica, dao::Database& db, long myIDModulo,
                                    const QString& myCodiceModulo, const QString& TipoMod, ui::Form& form,
                                    ui::Form& mdi) {
    const vb::Variant pratica(myIdPratica);
    dao::RecordsetPtr modulo;
    // The meaning of myIDModulo depends on TipoMod: for B and M it is matched with IDModulo on a
    // row whose ID_SottoModulo is 0, for S with ID_SottoModulo itself. Another value raises an
    // error.
    if (TipoMod == QLatin1String("B") || TipoMod == QLatin1String("M"))
        modulo = db.openRecordset(QStringLiteral("SELECT * From MODULI_X_PRATICHE WHERE IDPratica = ? AND IDModulo = ? "
                                                 "AND codiceModulo = ? And ID_SottoModulo = 0"),
                                  dao::Params{pratica, vb::Variant(myIDModulo), myCodiceModulo}, dao::dbOpenSnapshot);
    else if (TipoMod == QLatin1String("S"))
        modulo = db.openRecordset(QStringLiteral("SELECT * From MODULI_X_PRATICHE WHERE IDPratica = ? AND "
                                                 "ID_SottoModulo = ? AND codiceModulo = ?"),
                                  dao::Params{pratica, vb::Variant(myIDModulo), myCodiceModulo}, dao::dbOpenSnapshot);
    else
        throw vb::Errore(vb::err::OggettoNonImpostato);

    // Moving to the end makes recordCount complete. When the count is one, the cursor already
    // stands on the row read below, so no step back is needed.
    modulo->moveLast();
    if (modulo->recordCount() > 1) {
        ui::msgBox(QStringLiteral("Trovato più di un record"), ui::vbCritical, kTitoloSub);
        return;
    }
    // Stays 0 for B and M. Below, 0 means that the base module is looked for by its ModuloBase
    // flag, another value that it is the row with that IDModxPratica.
    const int padre = TipoMod == QLatin1String("S") ? modulo->value(QStringLiteral("IDPadreModPrat")).toInteger() : 0;

    QString modello = modelloDaCodiceModulo(modulo->value(QStringLiteral("CodiceModulo")).toText());
    QString modelloBase;
    // A base module is its own base, and its modello becomes "0". A form with code 2 thus searches
    // ctr for modello 0 and modelloBase S1 if it is the base, but for modello S1 with the base's
    // model if it is not.
    if (comeBooleano(modulo->value(QStringLiteral("ModuloBase")))) {
        modelloBase = modello;
        modello = QStringLiteral("0");
    } else {
        auto base = padre == 0
                        ? db.openRecordset(QStringLiteral("SELECT * From MODULI_X_PRATICHE WHERE IDPratica = ? AND "
                                                          "ModuloBase = True"),
                                           dao::Params{pratica}, dao::dbOpenSnapshot)
                        : db.openRecordset(QStringLiteral("SELECT * From MODULI_X_PRATICHE WHERE IDPratica = ? AND "
                                                          "IDModxPratica = ?"),
                                           dao::Params{pratica, vb::Variant(padre)}, dao::dbOpenSnapshot);
        if (base->eof()) {
            ui::msgBox(QStringLiteral("Non trovato il modulo base!"), ui::vbCritical, kTitoloSub);
            return;
        }
        modelloBase = modelloDaCodiceModulo(base->value(QStringLiteral("CodiceModulo")).toText());
    }

    QString tipoAllegato = modulo->value(QStringLiteral("tipoModulo")).toText();
    if (tipoAllegato == QLatin1String("-1")) tipoAllegato = QStringLiteral("0");
    // Comes after the -1 rule because it overrides whatever was stored: a base module of model S2
    // is searched with tipoAllegato 1.
    if (modello == QLatin1String("0") && modelloBase == QLatin1String("S2")) tipoAllegato = QStringLiteral("1");

    try {
        auto righe = db.openRecordset(
            QStringLiteral("select * from ctr where modello = ? and tipoAllegato = ? and modelloBase = ?"),
            dao::Params{modello, vb::Variant(tipoAllegato).toLong(), modelloBase}, dao::dbOpenSnapshot);
        ui::Picture segno;
        bool segnoLetto = false;
        for (; !righe->eof(); righe->moveNext()) {
            const QString tabs = righe->value(QStringLiteral("Tabs")).toText();
            if (!tabs.trimmed().isEmpty()) {
                // Each entry is a tab control's name followed by tab numbers, joined by hyphens:
                // "SSTab1-0-2" marks tabs 0 and 2 of SSTab1.
                for (const QString& gruppo : vociLista(tabs)) {
                    const QStringList pezzi = gruppo.split(QLatin1Char('-'));
                    ui::Control* c = AssegnaControllo(pezzi.first(), &form);
                    if (!c) throw vb::Errore(vb::err::OggettoNonImpostato);
                    auto* schede = dynamic_cast<ui::SSTab*>(c);
                    if (!schede) throw vb::Errore(vb::err::MetodoNonSupportato);
                    // The picture is fetched once, at the first tab entry, so a form without such
                    // entries does not need ImageList1 in the main window.
                    if (!segnoLetto) {
                        auto* immagini = dynamic_cast<ui::ImageList*>(mdi.control(QStringLiteral("ImageList1"), -1));
                        if (!immagini) throw vb::Errore(vb::err::MetodoNonSupportato);
                        segno = immagini->picture(vb::Variant(2));
                        segnoLetto = true;
                    }
                    // The loop selects each tab it marks, so the current one is remembered to be
                    // selected again afterwards.
                    const int ricordata = schede->tab();
                    for (int i = 1; i < pezzi.size(); ++i) {
                        const int scheda = vb::Variant(pezzi[i]).toInteger();
                        if (schede->tabVisible(scheda)) {
                            schede->setTab(scheda);
                            schede->setTabPicture(scheda, segno);
                        }
                    }
                    // A window whose tabs are all hidden has no tab to go back to.
                    if (schede->tabVisible(ricordata)) schede->setTab(ricordata);
                }
            }
            const QString controlli = righe->value(QStringLiteral("Controls")).toText();
            if (!controlli.trimmed().isEmpty()) {
                for (const QString& nome : vociLista(controlli)) {
                    ui::Control* c = AssegnaControllo(nome, &form);
                    if (!c) throw vb::Errore(vb::err::OggettoNonImpostato);
                    // 255 is pure red, since the red component sits in the lowest byte of the
                    // colour value.
                    c->setForeColor(255);
                    c->setFontBold(true);
                }
            }
        }
        righe->close();
    } catch (const vb::Errore& e) {
        // 3078 is the engine's error for a table it cannot find: a database without ctr leaves the
        // form unmarked. Other errors reach the caller, and marks already made stay.
        if (e.number() != 3078) throw;
    }
}

void GUI::ImpostaMaxLength(const ListaInfoControl& controlli, const dao::DatabasePtr& dbZelvo) {
    for (const auto& info : controlli) {
        if (!info) continue;
        ui::Control* c = info->controllo();
        // A length given by the descriptor wins over the column and applies to other control kinds
        // too, as long as they have an adapter. The database is not needed on this path.
        if (info->maxlenght() != 0) {
            if (!c) continue;
            const AdattatoreControllo* a = adattatore(*c);
            if (!a) throw vb::Errore(vb::err::MetodoNonSupportato);
            a->impostaMaxLength(*c, info->maxlenght());
            continue;
        }
        if (!dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
        // The column is looked up before the control is tested, so this also runs for descriptors
        // whose control is absent or is not a text box.
        dao::TableDefPtr tabella = dbZelvo->tableDefs()[info->nomeTabellaRiferimento()];
        dao::Field& campo = tabella->fields(info->nomeCampoRiferimento());
        if (!c || tipoControllo(*c) != QLatin1String("TEXTBOX")) continue;
        int lunghezza = 0;
        if (campo.type() == dao::dbText) {
            const long dimensione = campo.size();
            // The extra third leaves room for the separators, in integer division: a size of 50
            // gives 66.
            lunghezza = static_cast<int>(info->formattazioneMigliaia() ? dimensione + dimensione / 3 : dimensione);
        } else if (campo.type() == dao::dbDate) {
            lunghezza = 10;
        } else if (campo.type() == dao::dbLong || campo.type() == dao::dbInteger || campo.type() == dao::dbByte) {
            // A Long ends at 2147483647, so not every ten-digit number fits, but every nine-digit
            // one does; likewise 32767 for an Integer and 255 for a Byte. With thousands
            // formatting the limits become 12, 5 and 2, and 5 is just enough for "9.999".
            const int cifre = campo.type() == dao::dbLong ? 9 : campo.type() == dao::dbInteger ? 4 : 2;
            lunghezza = info->formattazioneMigliaia() ? cifre + cifre / 3 : cifre;
        } else {
            // Columns of other types leave the control's MaxLength as it is.
            continue;
        }
        adattatore(*c)->impostaMaxLength(*c, lunghezza);
    }
}

}  // namespace newZelvoDll3
