// The writer run: the panels that the last validation found filled, form by
// form, each filled through the coordinate extraction, then the tail and the
// save of the file.

#include "desktop/output/XmlPratica.h"

#include "automation/model/NomiSchema.h"
#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"

#include <QSet>

namespace XmlPratica {

namespace {

// The panels of a validated form entry: the items after each "@", with
// repeats of the item just before dropped.
QStringList riquadriDellaRiga(const QString& riquadri) {
    QStringList pezzi = riquadri.split(QLatin1Char('@'));
    pezzi.removeFirst();
    QStringList esito;
    for (const QString& p : pezzi)
        if (esito.isEmpty() || esito.last() != p) esito << p;
    return esito;
}

// " AND altraCarica = ..." for the offices table of INT P: the other offices
// in panels 7 and 27, the others in 3 and 23.
QString clausolaCariche(const QString& tabella, const QString& riquadro) {
    if (tabella != QLatin1String("MODULO_INTP_3_7_CARICHE")) return QString();
    if (riquadro == QLatin1String("3") || riquadro == QLatin1String("23")) return QStringLiteral(" AND altraCarica = False");
    if (riquadro == QLatin1String("7") || riquadro == QLatin1String("27")) return QStringLiteral(" AND altraCarica = True");
    return QString();
}

QString ordinePerChiave(const QString& tabella) {
    return QStringLiteral(" ORDER BY [") + commonDB::LeggiChiavePrimaria(globali().dbZelvo, tabella) +
           QStringLiteral("]");
}

// The rows of tabella whose colonna is the form row, with the clauses of the
// table (names checked against the schema, the key bound).
dao::RecordsetPtr righeCatena(const QString& tabella, const QString& colonna, long idModulo, const QString& riquadro,
                              bool soloDocumenti) {
    dao::Database& d = *globali().dbZelvo;
    QString sql = QStringLiteral("SELECT * FROM ") + newZelvoDll3::schema::tabella(d, tabella) + QStringLiteral(" WHERE ") +
                  newZelvoDll3::schema::colonna(d, tabella, colonna) + QStringLiteral(" = ?");
    const QString t = tabella.toUpper();
    if (t == QLatin1String("MODULO_RP")) {
        if (soloDocumenti) sql += QStringLiteral(" AND (TipoDocumento = 'DIS' OR TipoDocumento = 'U3T')");
        sql += QStringLiteral(" ORDER BY IDInterno");
    } else {
        sql += clausolaCariche(t, riquadro) + ordinePerChiave(tabella);
    }
    return d.openRecordset(sql, dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
}

// The rows of a table that the extraction names next for the same panel.
dao::RecordsetPtr righeSeguenti(const QString& tabella, QString& chiave, long idModulo, const QString& riquadro) {
    dao::Database& d = *globali().dbZelvo;
    if (tabella == QLatin1String("MODULO_INTS_SOCI")) {
        // The holders are reached through the form's packages.
        return d.openRecordset(QStringLiteral("SELECT IDPacchetto FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = ?") +
                                   ordinePerChiave(QStringLiteral("MODULO_INTS_AZIONIQUOTE")),
                               dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
    }
    if (tabella == QLatin1String("G_ALBI_RUOLI") || tabella == QLatin1String("G_ATTI") ||
        tabella == QLatin1String("G_LICENZE_AUTORIZZAZIONI")) {
        if (chiave == QLatin1String("IDModuloSE")) chiave = QStringLiteral("IDModulo_SE");
        if (chiave == QLatin1String("IDModuloTA")) chiave = QStringLiteral("IDModulo_TA");
    }
    dao::RecordsetPtr rs = righeCatena(tabella, chiave, idModulo, riquadro, false);
    if (tabella == QLatin1String("MODULO_INTS_AZIONIQUOTE")) chiave = QStringLiteral("IDMODULO_INTS");
    return rs;
}

}  // namespace

bool CreaXml(const PraticaPtr& pratica, const QString& cartella, const QString& cciaaDestinataria, QString& nrREA,
             const DatiDistinta& depositante, bool mostraMessaggi, bool modoScarico, bool soloDocumenti,
             bool nuovoCodice) {
    Globali& g = globali();
    StatoScrittura& s = stato();
    g.percorsoDatiScarico = cartella;
    try {
        auto righe = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM Riquadri_X_Xml WHERE IDPratica = ? ORDER BY ID"),
                                              dao::Params{vb::Variant(pratica->Id())}, dao::dbOpenSnapshot);
        Definisci_Documento_XML(mostraMessaggi);
        s.pratica = pratica;
        Crea_Testa_XML(pratica->Id(), cciaaDestinataria, mostraMessaggi, modoScarico);
        if (righe->eof()) {
            if (mostraMessaggi)
                ui::msgBox(QStringLiteral("La validazione non ha fornito alcun riquadro compilato.\rÈ impossibile scaricare la "
                                          "pratica. Riprovare eseguendo prima la validazione manualmente dal menù principale."),
                           ui::vbCritical, QStringLiteral("Creazione XML"));
            s.pratica.reset();
            s.campiRiquadro.clear();
            return false;
        }
        bool riuscito = false;
        for (; !righe->eof(); righe->moveNext()) {
            const long idPratica = righe->fields(QStringLiteral("IDPratica")).value().toLong();
            const QString modulo = righe->fields(QStringLiteral("Modulo")).value().toText();
            const long idModulo = righe->fields(QStringLiteral("IDModulo")).value().toLong();
            const QString riquadri = righe->fields(QStringLiteral("Riquadri")).value().toText();
            riuscito = CreaTag(s.recordDati, s.modello, modulo, QStringLiteral("MODELLO"), mostraMessaggi) || riuscito;
            riuscito = CreaTag(s.modello, s.riquadro, QStringLiteral("0"), QStringLiteral("RIQUADRO"), mostraMessaggi) ||
                       riuscito;
            for (const QString& P : riquadriDellaRiga(riquadri)) {
                riuscito = CreaTag(s.modello, s.riquadro, P, QStringLiteral("RIQUADRO"), mostraMessaggi) || riuscito;
                if (!riuscito) continue;
                QString K;
                QString T = commonDB::LeggiNomeTabella(g.dbZelvo, modulo, K);
                dao::RecordsetPtr R = righeCatena(T, K, idModulo, P, soloDocumenti);
                if ((modulo == QLatin1String("3") || modulo == QLatin1String("C")) && P == QLatin1String("54")) {
                    EstraiRiquadroConFigli(modulo, idModulo, P);
                    continue;
                }
                // Each table the extraction names is walked in turn; a name met
                // again would walk the same rows for ever, so it ends the chain.
                QSet<QString> percorse{T.toUpper()};
                QString prossima = QStringLiteral("*");
                while (!prossima.isEmpty()) {
                    T = estrazione_xml(idPratica, modulo, P, R, T, idModulo, mostraMessaggi, 0, nuovoCodice).toUpper();
                    K = CampoChiavePadre(T, K);
                    if (!T.isEmpty()) {
                        if (percorse.contains(T)) break;
                        percorse.insert(T);
                        R = righeSeguenti(T, K, idModulo, P);
                        T = estrazione_xml(idPratica, modulo, P, R, T, idModulo, mostraMessaggi, 0, nuovoCodice).toUpper();
                        if (percorse.contains(T)) break;
                    }
                    prossima = T;
                }
            }
        }
        Crea_Coda_XML(*pratica, nrREA, depositante, mostraMessaggi, modoScarico, nuovoCodice);
        s.pratica.reset();
        s.campiRiquadro.clear();
        return true;
    } catch (const vb::Errore& e) {
        s.pratica.reset();
        s.campiRiquadro.clear();
        if (mostraMessaggi)
            ui::msgBox(QStringLiteral("Si è verificato il seguente errore:\r") + e.description(), ui::vbCritical,
                       QStringLiteral("CreaXml"));
        return false;
    }
}

}  // namespace XmlPratica
