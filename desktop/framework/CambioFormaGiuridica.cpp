// The panel states of a module after a change of the company's legal form.

#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "core/data/Transazione.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

namespace GestioneRiquadri {

void ConfrontaListeRiquadri(const ListaRiquadri& vecchia, ListaRiquadri& nuova, QString& messaggio,
                            const QString& modello) {
    auto riga = [&messaggio](const QString& testo) {
        if (!messaggio.isEmpty()) messaggio += QLatin1Char('\r');
        messaggio += testo;
    };
    for (const InfoRiquadro& v : vecchia) {
        const int i = TrovaRiquadro(nuova, v.idRiquadro);
        if (i < 0) {
            riga(QStringLiteral("Il Riquadro ") + QString::number(v.idRiquadro) + QStringLiteral(" Inatteso nel Modello ") +
                 modello + QStringLiteral(", il Riquadro non verrà gestito."));
            continue;
        }
        if (!v.inizializzata) continue;
        InfoRiquadro& n = nuova[static_cast<size_t>(i)];
        if (n.vietato) {
            n.daCompilare = true;
            n.errato = true;
            n.inizializzata = true;
            riga(QStringLiteral("Il Riquadro ") + QString::number(v.idRiquadro) +
                 QStringLiteral(" è inizializzato! Rischio di perdita di dati."));
        } else {
            n.inizializzata = true;
            n.daCompilare = true;
        }
    }
}

namespace {

// The module's panel states rebuilt for formaGiuridica in the transaction
// open, the data states carried over; kept only when no panel holding data
// would be lost (the anomalies go into messaggio). False when the filing has
// no such module (nothing to rebuild), in idModulo 0.
bool ricostruisci(const QString& codiceModuloBase, long idPratica, const QString& codiceModulo,
                  const QString& formaGiuridica, QString& messaggio) {
    dao::Database& db = *globali().dbZelvo;
    long idModulo = 0;
    {
        auto rs = db.openRecordset(
            QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND CodiceModulo = ?"),
            dao::Params{vb::Variant(idPratica), codiceModulo}, dao::dbOpenSnapshot);
        if (rs->eof()) return false;
        idModulo = rs->value(QStringLiteral("IDModulo")).toLong();
        newZelvoDll3::EstraiCodiceControllo(globali().dbZelvo, *rs, true);
    }
    const QString modello = codiceModuloBase == QLatin1String("4") ? QStringLiteral("S2") : QString();
    ListaRiquadri vecchia;
    LeggiStatiRiquadri(idPratica, idModulo, codiceModulo, vecchia);
    EliminaRiquadriModulo(idPratica, idModulo, codiceModulo);
    RegoleRiquadri::creaListaRiquadri(idPratica, idModulo, codiceModulo, QStringLiteral("N"), false, codiceModuloBase,
                                      formaGiuridica, false);
    ListaRiquadri nuova;
    LeggiStatiRiquadri(idPratica, idModulo, codiceModulo, nuova);
    ConfrontaListeRiquadri(vecchia, nuova, messaggio, modello);
    if (messaggio.isEmpty()) ScriviStatiRiquadri(idPratica, idModulo, codiceModulo, nuova);
    return true;
}

}  // namespace

bool VerificaCambioFormaGiuridica(const QString& codiceModuloBase, long idPratica, const QString& codiceModulo,
                                  const QString& formaGiuridica, bool registra) {
    // The rebuild, the comparison and the write-back are one transaction: a
    // refusal, an error or a check alone gives the old rows back as they were.
    QString messaggio;
    {
        dati::Transazione t(idPratica);
        if (!ricostruisci(codiceModuloBase, idPratica, codiceModulo, formaGiuridica, messaggio)) return true;
        if (messaggio.isEmpty()) {
            if (registra) t.conferma();
            return true;
        }
        // The refusal is shown once the old rows are back.
    }
    const QString etichetta = codiceModulo == QLatin1String("S") ? QStringLiteral("Intercalare S") : QString();
    ui::msgBox(QStringLiteral("La Forma giuridica scelta è incompatibile con l'attuale configurazione del modello ") +
                   etichetta + QStringLiteral(".\r") + messaggio + QStringLiteral("\rCambio Forma giuridica annullato!"),
               ui::vbInformation, QStringLiteral("È stata modificata la forma giuridica!"));
    return false;
}

void RegistraCambioFormaGiuridica(const QString& codiceModuloBase, long idPratica, const QString& codiceModulo,
                                  const QString& formaGiuridica) {
    QString messaggio;
    dati::Transazione t(idPratica);
    ricostruisci(codiceModuloBase, idPratica, codiceModulo, formaGiuridica, messaggio);
    if (!messaggio.isEmpty())
        throw vb::Errore(vb::err::ChiamataNonValida,
                         QStringLiteral("La Forma giuridica scelta è incompatibile con l'attuale configurazione del "
                                        "modello.\r") + messaggio);
    t.conferma();
}

}  // namespace GestioneRiquadri
