/*
 * Runs the filing-level checks of one filing one after another, writes their findings into the
 * report document and returns False when at least one fails. A failed check does not stop the
 * later ones, so a single run reports the findings of them all. The database comes from the shared
 * Validazione::contesto(), which must be set before either check function is called. The outside
 * pre-validation, the squaring and the representative checks run first and their verdicts are
 * held; their findings are written together, followed by those on attachments, deeds and form CF.
 */
#include "desktop/validation/ControlliGeneraliPratica.h"

#include "automation/model/OggettiVariant.h"
#include "automation/rules/Rapporto.h"
#include "core/common/Globali.h"
#include "desktop/validation/Quadrature.h"
#include "platform/com/Registro.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Errore.h"

namespace ControlliGeneraliPratica {

namespace {

void avvisoGenerale(xml::Document& documento, const QString& codice, const QString& testo) {
    newZelvoDll3::rapporto::avviso(documento, codice, testo);
}

// A recordset at its end right after opening has no rows, so the first position answers the
// question and nothing is read from it.
bool haRighe(dao::Database& d, const QString& sql, const dao::Params& parametri) {
    auto rs = d.openRecordset(sql, parametri, dao::dbOpenSnapshot);
    const bool righe = !rs->eof();
    rs->close();
    return righe;
}

// The outside pre-validation of a combined filing (a DIA_Pratiche row, with
// the component present); True for any other filing.
bool prevalidazioneEsterna(dao::Database& d, const std::shared_ptr<newZelvoDll3::Pratica>& pratica,
                           xml::Document& documento, xml::Node elementoPratica) {
    // Without the component the table is not even queried, and the filing passes this check.
    if (!globali().componenteDIAPresente) return true;
    if (!haRighe(d, QStringLiteral("SELECT * FROM DIA_Pratiche WHERE idpratica = ?"), dao::Params{vb::Variant(pratica->Id())}))
        return true;
    const com::ObjectPtr dia = com::createObject(QStringLiteral("zelvoDIA.ClsValidazioneDIAP"));
    // A component that cannot be created raises an error instead of counting as a failed
    // pre-validation, so no ERR-DIAP is written for it.
    if (!dia) throw vb::Errore(vb::err::ComponenteNonCrea, QStringLiteral("zelvoDIA.ClsValidazioneDIAP"));
    // The arguments go by position: document, filing element, database, filing object. The last
    // two are cast to vb::Object so that a Variant can hold them.
    com::Args a{newZelvoDll3::variantDocumento(documento), newZelvoDll3::variantNodo(elementoPratica),
                vb::Variant(std::static_pointer_cast<vb::Object>(Validazione::contesto().db)),
                vb::Variant(std::static_pointer_cast<vb::Object>(pratica))};
    return dia->call(QStringLiteral("PrevalidazioneDIAP"), a).toBool();
}

}  // namespace

bool ControlliGeneraliPratica(long idPratica, xml::Document& documento, xml::Node elementoPratica, bool interattivo) {
    const dao::DatabasePtr db = Validazione::contesto().db;
    // Raised before the reference below is bound, since a null pointer must not be dereferenced.
    if (!db) throw vb::Errore(vb::err::OggettoNonImpostato);
    dao::Database& d = *db;
    const Globali& g = globali();
    auto pratica = std::make_shared<newZelvoDll3::Pratica>();
    pratica->Init(db, vb::Variant(idPratica));

    const bool dia = prevalidazioneEsterna(d, pratica, documento, elementoPratica);

    QStringList messaggiQuadratura;
    // Fills indexes 0 to 20, because the loop that reports them reads with at(), which needs the
    // entry to exist. Reporting starts at 1 and ends at the first empty text: with 1 and 2 filled
    // and 3 empty, two ERR-01 are written.
    for (int i = 0; i <= 20; ++i) messaggiQuadratura << QString();
    const bool quadratura = Quadrature::VerificaQuadrature(idPratica, messaggiQuadratura, false, interattivo);

    QStringList messaggiRappresentanti{QString(), QString()};
    bool pacchetti = true, trasferimenti = true;
    const QString forma = Validazione::formaGiuridicaDi(d, idPratica);
    // For other legal forms both flags keep their initial true, so the representative checks
    // cannot fail the filing.
    if (forma == QLatin1String("SR") || forma == QLatin1String("SU") || forma == QLatin1String("SL") ||
        forma == QLatin1String("RR") || forma == QLatin1String("RS")) {
        // The two calls share one list: entry 0 is reported when the call with 3 fails, entry 1
        // when the call with 4 fails.
        pacchetti = Quadrature::VerificaRappresentanti(idPratica, messaggiRappresentanti, 3);
        trasferimenti = Quadrature::VerificaRappresentanti(idPratica, messaggiRappresentanti, 4);
    }

    // The state is read here but judged only further down, after the held findings are written,
    // which fixes their order in the report.
    const int stato = pratica->Stato(g.idPostazione, g.fileINI);
    if (!pratica->errore().isEmpty() && interattivo)
        ui::msgBox(pratica->errore(), ui::vbCritical, QStringLiteral("Lettura stato pratica"));
    pratica.reset();

    bool risultato = true;
    // The result turns False on the verdict alone; an empty message only means that no ERR-01 is
    // written for that check.
    if (!dia || !quadratura || !pacchetti || !trasferimenti) {
        risultato = false;
        if (!quadratura)
            for (int i = 1; i <= 20 && !messaggiQuadratura.at(i).isEmpty(); ++i)
                avvisoGenerale(documento, QStringLiteral("ERR-01"), messaggiQuadratura.at(i));
        if (!pacchetti && !messaggiRappresentanti.at(0).isEmpty())
            avvisoGenerale(documento, QStringLiteral("ERR-01"), messaggiRappresentanti.at(0));
        if (!trasferimenti && !messaggiRappresentanti.at(1).isEmpty())
            avvisoGenerale(documento, QStringLiteral("ERR-01"), messaggiRappresentanti.at(1));
        // A failed outside pre-validation is a finding of its own, so that the
        // judgement of the report sees it.
        if (!dia)
            avvisoGenerale(documento, QStringLiteral("ERR-DIAP"),
                           QStringLiteral("La prevalidazione della pratica combinata non è stata superata"));
    }
    // A filing has one state, so at most one of ERR-02 and ERR-03 appears.
    if (stato == 70) {
        avvisoGenerale(documento, QStringLiteral("ERR-02"),
                       QStringLiteral("Non tutti gli allegati per cui è prevista la firma digitale ne sono provvisti"));
        risultato = false;
    } else if (stato == 60) {
        avvisoGenerale(documento, QStringLiteral("ERR-03"), QStringLiteral("Non sono presenti tutti i files da allegare"));
        risultato = false;
    }
    QString messaggio;
    if (!ControlloAttiElencoSoci(idPratica, messaggio)) {
        avvisoGenerale(documento, QStringLiteral("ERR-04"), messaggio);
        risultato = false;
    }

    auto cf = d.openRecordset(sqlModuloCF(), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    // A filing without form CF skips this check.
    if (!cf->eof()) {
        const long idModulo = cf->value(QStringLiteral("idModulo")).toLong();
        auto riquadri = d.openRecordset(QStringLiteral("SELECT * FROM Ctr_detail WHERE CodiceControllo = 'CTR149' AND "
                                                       "(Coord_Y = 7 OR Coord_Y = 8 OR Coord_Y = 9 OR Coord_Y = 4) AND Coord_Z = 0"),
                                        dao::dbOpenSnapshot);
        bool compilato = false;
        // One filled panel is enough, so the loop stops at the first. Each row builds the panel
        // expression from its Coord_Y: 7 gives "O*E*7*0". If the query returns no rows, compilato
        // stays false and ERR-05 is written.
        for (; !riquadri->eof() && !compilato; riquadri->moveNext()) {
            QString titolo;
            compilato = !Validazione::RiquadroVuoto(
                db, QStringLiteral("CTR149"),
                QStringLiteral("O*E*") + QString::number(riquadri->value(QStringLiteral("Coord_Y")).toLong()) +
                    QStringLiteral("*0"),
                idModulo, titolo, interattivo);
        }
        riquadri->close();
        if (!compilato) {
            avvisoGenerale(documento, QStringLiteral("ERR-05"),
                           QStringLiteral("Nel modulo CF deve essere obbligatoriamente compilato almeno uno dei riquadri A, B, L, E"));
            risultato = false;
        }
    }
    cf->close();
    return risultato;
}

// Form CF is stored under the module code 'E'.
QString sqlModuloCF() {
    return QStringLiteral("SELECT idModulo FROM MODULI_X_PRATICHE WHERE idPratica = ? AND codiceModulo = 'E'");
}

QString sqlAttiElencoSoci() {
    return QStringLiteral("SELECT MODULI_X_PRATICHE.IDModulo, PRATICHE.formaGiuridica FROM MODULI_X_PRATICHE INNER JOIN PRATICHE ON "
                          "MODULI_X_PRATICHE.IDPratica = PRATICHE.IDPratica WHERE MODULI_X_PRATICHE.IDPratica = ? AND codiceModulo = 'S'");
}

// Passes at the first reason that exempts the filing: no form S, deed 508 confirmed, or a legal
// form outside the list. Only then are deeds and share packages looked up. The message is cleared
// first, so it is empty whenever the result is True.
bool ControlloAttiElencoSoci(long idPratica, QString& messaggio) {
    messaggio.clear();
    dao::Database& d = *Validazione::contesto().db;
    auto ints = d.openRecordset(sqlAttiElencoSoci(), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    if (ints->eof()) return true;
    const long idModulo = ints->value(QStringLiteral("IDModulo")).toLong();
    const QString forma = ints->value(QStringLiteral("formaGiuridica")).toText();
    ints->close();
    auto riga = d.openRecordset(QStringLiteral("SELECT [508_confermaES] FROM MODULO_INTS WHERE idINTS = ?"),
                                dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
    // Any value that is not Null counts as confirmation; its content is not looked at.
    const bool confermato = !riga->eof() && !riga->fields(0).value().isNull();
    riga->close();
    if (confermato) return true;
    // Wider than the list used for the representative checks, whose five forms are all included
    // here.
    static const QStringList forme{QStringLiteral("AA"), QStringLiteral("AU"), QStringLiteral("SO"), QStringLiteral("SP"),
                                   QStringLiteral("GE"), QStringLiteral("SD"), QStringLiteral("SR"), QStringLiteral("SL"),
                                   QStringLiteral("SU"), QStringLiteral("RR"), QStringLiteral("RS")};
    if (!forme.contains(forma)) return true;
    const bool atti = haRighe(d,
                              QStringLiteral("SELECT IDAtto FROM G_ATTI WHERE IDMODULO_INTS = ? AND (codiceAtto = '508' OR "
                                             "codiceAtto = '520' OR codiceAtto = 'A19' OR codiceAtto = 'A25')"),
                              dao::Params{vb::Variant(idModulo)});
    const bool pacchetti = haRighe(d, QStringLiteral("SELECT idPacchetto FROM MODULO_INTS_AZIONIQUOTE WHERE IDModulo_INTS = ?"),
                                   dao::Params{vb::Variant(idModulo)});
    // Only a listed deed without any package fails. With form SR, 508 unconfirmed and deed A19, no
    // package row gives False, while one row gives True.
    if (atti && !pacchetti) {
        messaggio = QStringLiteral("Incongruenza nella compilazione dei dati: Nel modello S è stato inserito un cod Atto 508, "
                                   "520, A19 o A25\rma non è stato compilato l'Elenco Soci.");
        return false;
    }
    return true;
}

}  // namespace ControlliGeneraliPratica
