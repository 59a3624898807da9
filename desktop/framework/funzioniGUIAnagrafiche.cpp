#include "desktop/framework/funzioniGUIAnagrafiche.h"

#include "platform/ui/MsgBox.h"

namespace funzioniGUI {

namespace {

const QString kChiusuraVerifica = QStringLiteral(" introdurli prima di proseguire!");
const QString kTestataVerifica = QStringLiteral("Mancano i seguenti campi Obbligatori nei dati Anagrafici del Riquadro ");

// Text of length 0; a Null is not missing.
bool mancaInAnagrafica(dao::Recordset& rs, const char* campo) {
    const vb::Variant v = rs.value(QString::fromLatin1(campo));
    return !v.isNull() && v.toText().isEmpty();
}

bool italianoInAnagrafica(dao::Recordset& rs, const char* campo) { return rs.value(QString::fromLatin1(campo)).toText() == QLatin1String("I"); }

void aggiungiSeMancaInAnagrafica(QString& elenco, dao::Recordset& rs, const char* campo, const char* etichetta) {
    if (mancaInAnagrafica(rs, campo)) elenco += QString::fromUtf8(etichetta);
}

// The panel's name in the heading, "" when the form and panel show no message.
QString nomeRiquadroAnagrafica(const QString& codiceModulo, long riquadro, bool conIndirizzo) {
    if (codiceModulo == QLatin1String("P")) {
        if (riquadro == 1 || riquadro == 21) return conIndirizzo ? QStringLiteral("1-2") : QStringLiteral("1");
        if (riquadro == 9) return QStringLiteral("AA");
        if (riquadro == 29) return QStringLiteral("AB");
        if (riquadro == 31 || riquadro == 33) return QStringLiteral("AC");
    } else if (codiceModulo == QLatin1String("1") || codiceModulo == QLatin1String("3")) {
        if (riquadro == 1) return conIndirizzo ? QStringLiteral("1-2") : QStringLiteral("1");
        if (riquadro == 6) return QStringLiteral("(AA)");
        if (riquadro == 18) return QStringLiteral("(AB)");
        if (riquadro == 31 || riquadro == 33) return QStringLiteral("(AC)");
    }
    return QString();
}

void mostraVerificaAnagrafica(const QString& codiceModulo, const QString& nome, const QString& elenco) {
    const QString testata = kTestataVerifica + nome + QStringLiteral(": ");
    const QString CR = QStringLiteral("\r");
    const QString testo = codiceModulo == QLatin1String("P") ? testata + CR + elenco + CR + kChiusuraVerifica
                                                             : testata + elenco + CR + kChiusuraVerifica;
    ui::msgBox(testo, ui::vbCritical + ui::vbOKOnly);
}

}  // namespace

void VerificaAnagraficaPersona(dao::Recordset& rs, long riquadro, const QString& codiceModulo, bool conResidenza,
                               bool silenzioso) {
    QString elenco;
    aggiungiSeMancaInAnagrafica(elenco, rs, "cognome", "Cognome, ");
    aggiungiSeMancaInAnagrafica(elenco, rs, "Nome", "Nome, ");
    aggiungiSeMancaInAnagrafica(elenco, rs, "sesso", "Sesso, ");
    aggiungiSeMancaInAnagrafica(elenco, rs, "dataNascita", "Data Nascita, ");
    aggiungiSeMancaInAnagrafica(elenco, rs, "CodiceCittadinanza", "STATO Cittadinanza, ");
    if (italianoInAnagrafica(rs, "CodiceCittadinanza")) aggiungiSeMancaInAnagrafica(elenco, rs, "codiceFiscale", "Codice Fiscale, ");
    aggiungiSeMancaInAnagrafica(elenco, rs, "ComuneNascita", "Comune Nascita, ");
    aggiungiSeMancaInAnagrafica(elenco, rs, "codiceStatoNascita", "STATO Nascita, ");
    if (italianoInAnagrafica(rs, "codiceStatoNascita")) aggiungiSeMancaInAnagrafica(elenco, rs, "codiceProvinciaNascita", "Provincia Nascita, ");
    const bool moduloConResidenza =
        codiceModulo == QLatin1String("1") || codiceModulo == QLatin1String("P") || codiceModulo == QLatin1String("3");
    if (conResidenza && moduloConResidenza) {
        const bool principale = riquadro == 1 || riquadro == 21;
        const bool altri = riquadro == 31 || riquadro == 33;
        const bool residenzaItalia = italianoInAnagrafica(rs, "codiceStatoResidenza");
        if (principale) aggiungiSeMancaInAnagrafica(elenco, rs, "codiceStatoResidenza", "STATO, ");
        if ((principale && residenzaItalia) || altri) aggiungiSeMancaInAnagrafica(elenco, rs, "codiceProvinciaResidenza", "Provincia, ");
        if (principale && residenzaItalia) aggiungiSeMancaInAnagrafica(elenco, rs, "capResidenza", "CAP, ");
        if (principale || altri) {
            aggiungiSeMancaInAnagrafica(elenco, rs, "comuneResidenza", "Comune, ");
            aggiungiSeMancaInAnagrafica(elenco, rs, "viaResidenza", "Via, ");
            aggiungiSeMancaInAnagrafica(elenco, rs, "nrCivicoResidenza", "Nr. Civico, ");
        }
    }
    if (elenco.isEmpty() || silenzioso) return;
    const QString nome = nomeRiquadroAnagrafica(codiceModulo, riquadro, conResidenza);
    if (!nome.isEmpty()) mostraVerificaAnagrafica(codiceModulo, nome, elenco);
}

void VerificaAnagraficaSocieta(dao::Recordset& rs, long riquadro, const QString& codiceModulo, bool conSede, bool silenzioso) {
    if (!conSede) return;
    QString elenco;
    const bool sedeItalia = italianoInAnagrafica(rs, "codiceStato");
    aggiungiSeMancaInAnagrafica(elenco, rs, "codiceStato", "STATO Sede, ");
    if (sedeItalia) {
        aggiungiSeMancaInAnagrafica(elenco, rs, "codiceFiscale", "Codice Fiscale, ");
        aggiungiSeMancaInAnagrafica(elenco, rs, "codiceProvincia", "Provincia, ");
        aggiungiSeMancaInAnagrafica(elenco, rs, "Cap", "CAP, ");
    }
    aggiungiSeMancaInAnagrafica(elenco, rs, "comune", "Comune, ");
    aggiungiSeMancaInAnagrafica(elenco, rs, "via", "Via, ");
    aggiungiSeMancaInAnagrafica(elenco, rs, "nrCivico", "N° Civico, ");
    if (elenco.isEmpty() || silenzioso) return;
    if (codiceModulo == QLatin1String("P") && (riquadro == 1 || riquadro == 21)) mostraVerificaAnagrafica(codiceModulo, QStringLiteral("1-2"), elenco);
}

bool AvvisaCampiMancantiImpresa(dao::Recordset& rs, bool conSenzaCodiceFiscale, bool spaziVuoti) {
    auto vuoto = [&rs, spaziVuoti](const char* campo) {
        const QString testo = rs.value(QString::fromLatin1(campo)).toText();
        return spaziVuoti ? testo.trimmed().isEmpty() : testo.isEmpty();
    };
    QString mancanti;
    if (vuoto("Denominazione1")) mancanti += QStringLiteral("Denominazione, ");
    if (vuoto("codiceFormaGiuridica")) mancanti += QStringLiteral("Forma Giuridica, ");
    if (vuoto("codiceFiscale") && !(conSenzaCodiceFiscale && rs.value(QStringLiteral("senzaCodiceFiscale")).toBool()))
        mancanti += QStringLiteral("Codice Fiscale, ");
    if (vuoto("codiceStato"))
        mancanti += QStringLiteral("STATO Sede Legale, ");
    else if (italianoInAnagrafica(rs, "codiceStato") && vuoto("codiceProvincia"))
        mancanti += QStringLiteral("Provincia, ");
    if (vuoto("comune")) mancanti += QStringLiteral("Comune, ");
    if (vuoto("via")) mancanti += QStringLiteral("Indirizzo, ");
    if (mancanti.isEmpty()) return true;
    ui::msgBox(QStringLiteral("Mancano i seguenti campi Obbligatori in Anagrafica: ") + mancanti +
                   QStringLiteral("\r") + kChiusuraVerifica,
               ui::vbCritical);
    return false;
}

}  // namespace funzioniGUI
