// The cover-sheet window: the chamber and REA look-ups of the filing and the
// checks before output (destination chamber, mandatory fields).

#include "desktop/output/frm_8_Distinta.h"
#include "desktop/output/CaricaDistinta.h"

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "core/data/commonDB.h"

namespace {

// Opens a read-only snapshot on the main database. The ? placeholders take the values of parametri
// in order, so a caller passes values as parameters and never writes them into the SQL text.
dao::RecordsetPtr leggiControlli(const QString& sql, const dao::Params& parametri) {
    return globali().dbZelvo->openRecordset(sql, parametri, dao::dbOpenSnapshot);
}

const QString kTitoloCombo = QStringLiteral("CaricaComboCCIAADestinataria");

}  // namespace

// An empty result has two sources: the filing has no row in PRATICHE, which a critical box
// reports, or its CCIAA column is empty, which is returned silently. ControlloProvincia relies on
// the difference from a real code and falls back on another province when it gets nothing.
QString frm_8_Distinta::CercaCCIAAIntestazione() {
    return protetto(QStringLiteral("CercaCCIAAIntestazione"), [&] {
        auto rs = leggiControlli(QStringLiteral("SELECT CCIAA FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(objPratica->Id())});
        if (rs->eof()) {
            ui::msgBox(QStringLiteral("Errore durante la lettura della CCIAA destinataria della pratica!"), ui::vbCritical,
                       kTitoloCombo);
            return QString();
        }
        return rs->value(QStringLiteral("CCIAA")).toText();
    });
}

QString frm_8_Distinta::CercaREAIntestazione() {
    return protetto(QStringLiteral("CercaREAIntestazione"), [&] {
        // This read only establishes that the filing's row exists. The number handed back comes
        // from reaSede, which has a further source to turn to when the header carries none.
        auto rs = leggiControlli(QStringLiteral("SELECT NrREA FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(objPratica->Id())});
        if (rs->eof()) {
            ui::msgBox(QStringLiteral("Errore durante la lettura del numero REA della sede nell'intestazione della pratica!"),
                       ui::vbCritical, kTitoloCombo);
            return QString();
        }
        // A header without the number: the base form's panel A.
        return CaricaDistinta::reaSede(objPratica->Id());
    });
}

QString frm_8_Distinta::CercaCCIAASede() {
    return protetto(QStringLiteral("CercaCCIAASede"), [&] {
        // The tables name the province column differently, so each query renames it to Provincia
        // and one read after the loop's test serves them all. A new entry must keep that alias and
        // take the base form's id as its single parameter.
        static const std::pair<const char*, const char*> kSedi[] = {
            {"1", "SELECT codiceProvinciaSede AS Provincia FROM MODULO_I1 WHERE IDMODULO_I1 = ?"},
            {"2", "SELECT codiceProvincia AS Provincia FROM MODULO_S1 WHERE IDMODULO_S1 = ?"},
            {"3", "SELECT codiceProvinciaSede AS Provincia FROM MODULO_I2 WHERE IDMODULO_I2 = ?"},
            {"4", "SELECT codiceProvincia AS Provincia FROM MODULO_S2 WHERE IDMODULO_S2 = ?"},
            {"R", "SELECT codiceProvincia AS Provincia FROM MODULO_R WHERE IDMODULO_R = ?"},
        };
        for (const auto& [codice, sql] : kSedi) {
            if (objPratica->ModBase() != QLatin1String(codice)) continue;
            auto rs = leggiControlli(QString::fromLatin1(sql), {vb::Variant(objPratica->IDModBase())});
            if (rs->eof()) {
                ui::msgBox(QStringLiteral("Errore durante la lettura della CCIAA della Sede!"), ui::vbCritical,
                           QStringLiteral("Cerca CCIAA della Sede"));
                return QString();
            }
            return rs->value(QStringLiteral("Provincia")).toText();
        }
        // Reached when ModBase is none of the listed codes: the empty province comes back without
        // a message, unlike a listed form whose row is missing.
        return QString();
    });
}

// Returns the first non-empty REA number and leaves its chamber in camera. When no row has a
// number the result is empty, but camera still holds the chamber of the last row read: rows ("",
// MI) and ("", RM) give "" with camera RM, while ("", MI) and ("123", RM) give "123" with RM.
// ControlloProvincia uses the chamber alone.
QString frm_8_Distinta::CercaREA(const QString& tipoModulo, bool soloModuloBase, QString& camera) {
    return protetto(QStringLiteral("CercaREA"), [&] {
        const QString tipo = tipoModulo.toUpper();
        QString sql;
        // Any type other than UL or SE, the empty one included, reads the filing's header. All
        // three queries must keep the number first and the chamber second, because the loop below
        // reads them by position.
        if (tipo == QLatin1String("UL"))
            sql = QStringLiteral("SELECT MODULO_UL.nrREA_UL, MODULO_UL.CCIAAdi_UL FROM MODULO_UL INNER JOIN MODULI_X_PRATICHE "
                                 "ON MODULO_UL.IDModuloUL = MODULI_X_PRATICHE.IDModulo "
                                 "WHERE MODULI_X_PRATICHE.IDPratica = ? AND MODULI_X_PRATICHE.codiceModulo = '5'");
        else if (tipo == QLatin1String("SE"))
            sql = QStringLiteral("SELECT MODULO_SE.numeroREA_SE, CCIAAdiSE FROM MODULO_SE INNER JOIN MODULI_X_PRATICHE "
                                 "ON MODULO_SE.IDModuloSE = MODULI_X_PRATICHE.IDModulo "
                                 "WHERE MODULI_X_PRATICHE.IDPratica = ? AND MODULI_X_PRATICHE.codiceModulo = 'F'");
        else
            sql = QStringLiteral("SELECT NrREA, CCIAA FROM PRATICHE WHERE IDPratica = ?");
        // The restriction to the base form applies only to the two queries that join
        // MODULI_X_PRATICHE; the header query does not know that table, so soloModuloBase has no
        // effect there.
        if ((tipo == QLatin1String("UL") || tipo == QLatin1String("SE")) && soloModuloBase)
            sql += QStringLiteral(" AND MODULI_X_PRATICHE.moduloBase = TRUE");
        // The fixed order decides which number is the first when several forms are attached. It
        // has to be appended after the optional AND, which belongs to the WHERE clause.
        if (tipo == QLatin1String("UL") || tipo == QLatin1String("SE")) sql += QStringLiteral(" ORDER BY MODULI_X_PRATICHE.IDModxPratica");
        auto rs = leggiControlli(sql, {vb::Variant(objPratica->Id())});
        // Callers reuse the same variable for several searches. Without this, a query with no rows
        // would leave the chamber of the previous search in place, and it could be taken for a
        // match.
        camera.clear();
        for (; !rs->eof(); rs->moveNext()) {
            camera = rs->fields(1).value().toText();
            const QString rea = rs->fields(0).value().toText();
            if (!rea.isEmpty()) return rea;
        }
        return QString();
    });
}

// Looks for a number belonging to the given province, going from the attached or base UL and SE
// forms to the filing's header. The result is empty when none of the searches made reports that
// province together with a number.
QString frm_8_Distinta::CercaNrREAInProvincia(const QString& provincia) {
    return protetto(QStringLiteral("CercaNrREAInProvincia"), [&] {
        const QString base = commonDB::LeggiModuloBase(QString::number(objPratica->Id()));
        QString camera;
        QString rea;
        // One search step: the number found is kept only if the chamber reported with it is the
        // wanted one. It returns whether a number is now held, which lets the caller stop.
        auto conta = [&](const QString& tipo, bool soloBase) {
            const QString trovato = CercaREA(tipo, soloBase, camera);
            if (camera == provincia) rea = trovato;
            return !rea.isEmpty();
        };
        if (base == QLatin1String("I1") || base == QLatin1String("S1") || base == QLatin1String("R")) {
            // UL forms come first; the SE forms are queried only when the UL search has left rea
            // empty.
            if (!conta(QStringLiteral("UL"), false)) conta(QStringLiteral("SE"), false);
        } else if (base == QLatin1String("UL")) {
            conta(QStringLiteral("UL"), true);
        } else if (base == QLatin1String("SE")) {
            conta(QStringLiteral("SE"), true);
        }
        // The empty type selects the header query. For base forms not named above it is the only
        // search made.
        if (rea.isEmpty()) conta(QString(), false);
        return rea;
    });
}

bool frm_8_Distinta::ControlloProvincia(const QString& dest) {
    const QString base = commonDB::LeggiModuloBase(QString::number(objPratica->Id()));
    QString messaggio;
    if (base == QLatin1String("UL")) {
        QString cameraUL;
        // The number is ignored here; the call is made for cameraUL, which is filled even if the
        // form has no REA number yet.
        CercaREA(QStringLiteral("UL"), true, cameraUL);
        // Either province is enough, so the warning needs both to differ. With the header on MI
        // and the unit on RM, both MI and RM pass and TO is refused.
        if (CercaCCIAAIntestazione() != dest && cameraUL != dest) {
            ui::msgBox(QStringLiteral("La provincia deve coincidere con quella della sede o quella dell'Unità Locale!"),
                       ui::vbExclamation);
            commonCombo::SelezionaElementoCombo(*cmbCCIAADestinataria, cameraUL);
            return false;
        }
        return true;
    }
    const QString mod = objPratica->ModBase();
    bool controlloSede = false;
    if (mod == QLatin1String("1") || mod == QLatin1String("2") || mod == QLatin1String("3") || mod == QLatin1String("4") ||
        (mod == QLatin1String("R") && objPratica->ModBaseTipo() == QLatin1String("1"))) {
        QString chiave;
        // The call returns the table's name and fills chiave with its key column; both are needed
        // for the query below.
        const QString tabella = commonDB::LeggiNomeTabella(globali().dbZelvo, mod, chiave);
        // Names from the catalogue must name a table and column of the schema (3265 otherwise).
        globali().dbZelvo->tableDefs()[tabella]->fields()[chiave];
        // Table and column names cannot be bound as parameters, so they go into the text in
        // brackets, after the check above; the id is still bound.
        auto rs = leggiControlli(QStringLiteral("SELECT * FROM [") + tabella + QStringLiteral("] WHERE [") + chiave +
                                     QStringLiteral("] = ?"),
                                 {vb::Variant(objPratica->IDModBase())});
        QString stato;
        bool trasferita = false;
        // A missing row leaves stato empty, so the comparison falls to the header's province.
        if (!rs->eof()) {
            const bool individuale = mod == QLatin1String("1") || mod == QLatin1String("3");
            stato = rs->value(individuale ? QStringLiteral("codiceStatoSede") : QStringLiteral("codiceStato")).toText();
            if (mod == QLatin1String("3"))
                trasferita = !rs->value(QStringLiteral("CCIAAdiProvenienza")).toText().isEmpty();
            else if (mod == QLatin1String("4"))
                trasferita = !rs->value(QStringLiteral("trasferimentoCCIAAProvenienzaProv")).toText().isEmpty();
        }
        // The base form's seat decides only with state "I", and for forms 3 and 4 only if a
        // chamber of origin is also filled in. Form 1 with "I" uses the base form; form 3 with "I"
        // and no chamber of origin uses the header.
        const bool modifica = mod == QLatin1String("3") || mod == QLatin1String("4");
        controlloSede = stato == QLatin1String("I") && (!modifica || trasferita);
    }
    QString sede;
    if (controlloSede) {
        sede = CercaCCIAASede();
        if (sede != dest)
            messaggio = QStringLiteral("La provincia deve coincidere con quella della sede presente nel modello base!");
    } else {
        sede = CercaCCIAAIntestazione();
        if (sede != dest)
            messaggio = QStringLiteral("La provincia deve coincidere con quella della sede presente in intestazione pratica!");
    }
    if (messaggio.isEmpty()) return true;
    // The box names the province the position must have.
    if (!sede.isEmpty()) messaggio += QStringLiteral("\rProvincia della sede: ") + sede + QLatin1Char('.');
    ui::msgBox(messaggio, ui::vbExclamation);
    const QString intestazione = CercaCCIAAIntestazione();
    commonCombo::SelezionaElementoCombo(*cmbCCIAADestinataria, intestazione.isEmpty() ? sede : intestazione);
    return false;
}

// Works on the record alone, so salvaDatiDistinta must have copied the window into it first. An
// empty result means complete. The signature mode picks one of two rules: a digital signature
// needs the authorisation, a handwritten one at least one signatory.
QString frm_8_Distinta::CampiObbligatoriMancanti(const DatiDistinta& d) {
    const std::pair<bool, const char*> prove[] = {
        {d.ragioneSocialeDepositante.isEmpty(), "Cognome/Denominazione del soggetto depositante"},
        {d.indirizzoDepositante.isEmpty(), "Indirizzo/e-mail del soggetto depositante"},
        {d.altriDatiDepositante.isEmpty(), "Telefono"},
        {d.codicePratica.isEmpty(), "Codice pratica"},
        {d.codiceFiscaleDepositante.isEmpty(), "Codice fiscale del soggetto depositante"},
        {d.cciaaDestinataria.isEmpty(), "CCIAA destinataria"},
        {d.dataPresentazione.isEmpty(), "Data"},
        {d.firmaDigitale && d.estremiAutorizzazione.isEmpty(), "Estremi di autorizzazione per l'assolvimento virtuale del bollo"},
        {d.codiceModoBollo.isEmpty(), "Modo bollo"},
        {d.sottoscritto.isEmpty(), "Generalità del denunciante: cognome/nome"},
        {d.inQualitaDi.isEmpty(), "Generalità del denunciante: in qualità di"},
        {d.impresaSoggetto.isEmpty(), "Generalità del denunciante: impresa"},
        {d.cciaaUfficio.isEmpty(), "Generalità del denunciante: presenta all'UFF. REG. IMPRESE/C.P.A. di"},
        {!d.firmaDigitale && d.firmatari.vuoto(), "Non è stata indicata l'identità di alcuna persona per la firma autografa"},
    };
    QString mancanti;
    // Each label brings its own leading line break, so the text can be appended to a heading. A
    // record lacking only the filing code and the date gives "\rCodice pratica\rData", in the
    // order of the table.
    for (const auto& [manca, etichetta] : prove)
        if (manca) mancanti += QLatin1Char('\r') + QString::fromUtf8(etichetta);
    return mancanti;
}
