// The filing data file: its document, head, form and panel elements, field
// pieces and tail record.

#include "desktop/output/XmlPratica.h"

#include "core/common/Globali.h"
#include "core/data/commonDB.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Sistema.h"

namespace XmlPratica {

namespace {

const QString kSiEVerificato = QStringLiteral("Si è verificato il seguente errore: ");

xml::Node elementoConTesto(xml::Document& d, const QString& nome, const QString& testo) {
    xml::Node n = d.createElement(nome);
    if (!testo.isEmpty()) n.setText(testo);
    return n;
}

// A column of the current row as text ("" for Null).
QString testoColonnaCoda(dao::Recordset& rs, const char* colonna) {
    return rs.fields(QString::fromLatin1(colonna)).value().toText();
}

// Whether the field keeps its letter case: its rule in Ctr_Detail names
// campoIMF or campoEUID. Read once per coordinate and run.
bool mantieneMaiuscole(const QString& codX, const QString& codY, int codZ) {
    StatoScrittura& s = stato();
    const QString chiave = codX + QLatin1Char('|') + codY + QLatin1Char('|') + QString::number(codZ);
    auto it = s.mantieneMaiuscole.constFind(chiave);
    if (it != s.mantieneMaiuscole.constEnd()) return it.value();
    bool mantiene = false;
    double y = 0;
    if (vb::textToNumber(codY, &y)) {
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT DISTINCT Coord_X, Coord_Y, Coord_z, controlloValore FROM Ctr_Detail "
                           "WHERE Coord_X = ? AND Coord_Y = ? AND Coord_z = ?"),
            dao::Params{vb::Variant(codX), vb::Variant(y), vb::Variant(codZ)}, dao::dbOpenSnapshot);
        if (!rs->eof()) {
            const QString controllo = rs->fields(QStringLiteral("controlloValore")).value().toText();
            if (!controllo.isEmpty())
                mantiene = controllo.contains(QStringLiteral("campoIMF"), Qt::CaseInsensitive) ||
                           controllo.contains(QStringLiteral("campoEUID"), Qt::CaseInsensitive);
        }
    }
    s.mantieneMaiuscole.insert(chiave, mantiene);
    return mantiene;
}

// The pieces of one line longer than 80 characters: each window of 80 is cut
// at its last blank (or at its end inside a word), and trimmed.
QStringList pezziRiga(const QString& riga) {
    QStringList pezzi;
    const int n = riga.size();
    int inizio = 1;
    int fine = 80;
    bool ultimo = false;
    while (!ultimo) {
        for (int p = fine; p >= inizio; --p) {
            if (p > n || riga.at(p - 1) == QLatin1Char(' ')) {
                fine = p;
                break;
            }
        }
        if (fine >= n) {
            fine = n;
            ultimo = true;
        }
        pezzi << vb::trim(riga.mid(inizio - 1, fine - inizio + 1));
        inizio = fine + 1;
        fine += 80;
    }
    return pezzi;
}

}  // namespace

StatoScrittura& stato() {
    static StatoScrittura s;
    return s;
}

void Definisci_Documento_XML(bool mostraMessaggi) {
    StatoScrittura& s = stato();
    s = StatoScrittura();
    try {
        s.documento.appendChild(s.documento.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version='1.0' encoding='ISO-8859-1'")));
        s.radice = s.documento.appendChild(s.documento.createElement(QStringLiteral("FILEZELVO_U3T")));
    } catch (const vb::Errore& e) {
        if (mostraMessaggi)
            ui::msgBox(kSiEVerificato + e.description(), ui::vbCritical, QStringLiteral("Sub Definisci_Documento_XML"));
    }
}

void Crea_Testa_XML(long idPratica, const QString& cciaaDestinataria, bool, bool modoScarico) {
    StatoScrittura& s = stato();
    const Globali& g = globali();
    s.testa = s.documento.createElement(QStringLiteral("CCIAA_DESTINATARIA"));
    s.testa.setAttribute(QStringLiteral("size"), "2");
    const QString cciaa = cciaaDestinataria.isEmpty() ? g.cfgProvincia : cciaaDestinataria;
    if (!cciaa.isEmpty()) s.testa.setText(cciaa);
    s.radice.appendChild(s.testa);
    s.recordDati = s.documento.createElement(QStringLiteral("RECORD_DATI"));
    if (!modoScarico) {
        auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE IDPratica = ?"),
                                           dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
        const QString forma = rs->fields(0).value().toText();
        s.recordDati.setAttribute(QStringLiteral("NATGIU"), forma.isEmpty() ? QStringLiteral("DI") : forma);
    }
    s.radice.appendChild(s.recordDati);
}

bool CreaTag(xml::Node& padre, xml::Node& nuovo, const QString& valore, const QString& nomeTag, bool mostraMessaggi) {
    try {
        nuovo = stato().documento.createElement(nomeTag);
        if (nomeTag == QLatin1String("MODELLO"))
            nuovo.setAttribute(QStringLiteral("codx"), valore);
        else if (nomeTag == QLatin1String("RIQUADRO"))
            nuovo.setAttribute(QStringLiteral("cody"), valore);
        padre.appendChild(nuovo);
        if (nomeTag == QLatin1String("RIQUADRO") && valore == QLatin1String("0"))
            CreaTagCodZ(nuovo, stato().campo, 1, QStringLiteral("000000"));
        return true;
    } catch (const vb::Errore& e) {
        if (mostraMessaggi) ui::msgBox(kSiEVerificato + e.description(), ui::vbCritical, QStringLiteral("CreaTag"));
        return false;
    }
}

void CreaTagCodZ(xml::Node& riquadro, xml::Node& campo, int numeroCampo, const QString& valore) {
    try {
        QString testo = valore;
        testo.remove(QLatin1Char('\n'));
        const QStringList righe = testo.split(QLatin1Char('\r'));
        const QString codX = riquadro.parentNode().isNull() ? QString()
                                                            : riquadro.parentNode().getAttribute(QStringLiteral("codx"));
        const QString codY = riquadro.getAttribute(QStringLiteral("cody"));
        const bool mantiene = !codX.isEmpty() && !codY.isEmpty() && mantieneMaiuscole(codX, codY, numeroCampo);
        for (const QString& riga : righe) {
            if (riga.isEmpty()) continue;
            const QStringList pezzi = riga.size() <= 80 ? QStringList{riga} : pezziRiga(riga);
            for (const QString& pezzo : pezzi) {
                xml::Node n = stato().documento.createElement(QStringLiteral("CODZ_CAMPO"));
                n.setAttribute(QStringLiteral("codz"), QString::number(numeroCampo));
                n.setAttribute(QStringLiteral("maxsize"), "80");
                const QString t = mantiene ? pezzo : vb::uCase(pezzo);
                if (!t.isEmpty()) n.setText(t);
                riquadro.appendChild(n);
                campo = n;
            }
        }
    } catch (const vb::Errore& e) {
        ui::msgBox(kSiEVerificato + e.description(), ui::vbCritical, QStringLiteral("CreaTagCodZ"));
    }
}

QString VersioneApplicazione(const QString& separatore) {
    const win::ProgramVersion v = win::programVersion();
    auto due = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return due(v.major) + separatore + due(v.minor) + separatore + due(v.revision);
}

void Crea_Coda_XML(newZelvoDll3::Pratica& pratica, QString& nrREA, const DatiDistinta& depositante, bool mostraMessaggi,
                   bool modoScarico, bool nuovoCodice) {
    StatoScrittura& s = stato();
    Globali& g = globali();
    xml::Document& d = s.documento;
    s.coda = s.radice.appendChild(d.createElement(QStringLiteral("RECORD_CODA")));

    auto pr = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"),
                                       dao::Params{vb::Variant(pratica.Id())}, dao::dbOpenSnapshot);
    auto moduli = g.dbZelvo->openRecordset(
        QStringLiteral("SELECT codiceModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? ORDER BY OrdineModuli"),
        dao::Params{vb::Variant(pratica.Id())}, dao::dbOpenSnapshot);

    auto aggiungi = [&](const QString& nome, std::initializer_list<std::pair<const char*, const char*>> attributi,
                        const QString& testo) {
        xml::Node n = elementoConTesto(d, nome, testo);
        for (const auto& [a, v] : attributi) n.setAttribute(QString::fromLatin1(a), v);
        s.coda.appendChild(n);
    };

    const QString cf = testoColonnaCoda(*pr, "PartitaIVA_CF");
    aggiungi(QStringLiteral("CF_IMPRESA"), {{"maxsize", "16"}}, cf.isEmpty() ? QStringLiteral("-----------") : cf);

    const QString prefisso = vb::uCase(vb::left(g.nomeApplicazione, 5));
    QString origine = QStringLiteral("E");
    if (modoScarico) {
        const QString produttore = vb::trim(commonDB::LeggiProduttore(pratica.Id()));
        origine = produttore.isEmpty() || produttore.contains(prefisso + QLatin1Char('+')) ||
                          produttore.contains(prefisso + QLatin1Char('I')) ||
                          produttore.contains(prefisso + QLatin1Char('E'))
                      ? QStringLiteral("+")
                      : QStringLiteral("I");
    }
    aggiungi(QStringLiteral("TIPO_SOFTWARE"), {{"maxsize", "12"}}, prefisso + origine + VersioneApplicazione(QString()));
    aggiungi(QStringLiteral("VERSIONE_SOFTWARE"), {{"size", "3"}}, g.versioneU3T);

    if (!nrREA.isEmpty()) nrREA = vb::format(vb::Variant(nrREA), QStringLiteral("0000000"));
    aggiungi(QStringLiteral("NREA_IMPRESA"), {{"size", "7"}, {"type", "NUM"}}, nrREA);

    const QString base = moduli->fields(0).value().toText();  // a filing without forms raises 3021
    aggiungi(QStringLiteral("MODELLO_BASE"), {{"size", "1"}}, base);
    aggiungi(QStringLiteral("DENOMINAZIONE_IMPRESA"), {{"maxsize", "84"}},
             vb::left(testoColonnaCoda(*pr, "ImpresaSoggetto") + testoColonnaCoda(*pr, "ImpresaSoggetto1"), 84));
    aggiungi(QStringLiteral("SEQUENZA_ENTI"), {{"maxsize", "5"}}, pratica.SequenzaEnti());
    QString sequenza;
    for (; !moduli->eof(); moduli->moveNext()) sequenza += moduli->fields(0).value().toText();
    aggiungi(QStringLiteral("SEQUENZA_MODELLI"), {{"maxsize", "60"}}, sequenza);
    aggiungi(QStringLiteral("USERID_UTENTE"), {{"size", "8"}}, g.cfgUserID);
    aggiungi(QStringLiteral("DATI_UTENTE"), {{"maxsize", "80"}},
             vb::left(depositante.codiceFiscaleDepositante + QLatin1Char('-') + depositante.ragioneSocialeDepositante +
                          QLatin1Char('-') + depositante.indirizzoDepositante + QStringLiteral(" T.") +
                          depositante.altriDatiDepositante,
                      80));
    QString numero = testoColonnaCoda(*pr, "Riferimento_num");
    if (!numero.isEmpty()) numero = vb::format(vb::Variant(numero), QStringLiteral("000000000"));
    const QStringList protocollo{testoColonnaCoda(*pr, "Riferimento_PV"), testoColonnaCoda(*pr, "Riferimento_AA"),
                                 testoColonnaCoda(*pr, "Riferimento_anno"), numero,
                                 testoColonnaCoda(*pr, "Riferimento_PAR")};
    bool completo = true;
    for (const QString& p : protocollo) completo = completo && !p.isEmpty();
    aggiungi(QStringLiteral("NPROT_RIFERIMENTO"), {{"size", "20"}}, completo ? protocollo.join(QString()) : QString());

    QString nome;
    if (nuovoCodice) {
        nome = g.codicePraticaCorrente + QStringLiteral(".U3T.XML");
    } else {
        const QString codice = testoColonnaCoda(*pr, "CodiceZelvo");
        if (codice.isEmpty()) {
            if (mostraMessaggi)
                ui::msgBox(QStringLiteral("Manca il codice Zelvo della Pratica"), ui::vbExclamation,
                           QStringLiteral("Crea_Coda_XML"));
            return;
        }
        nome = codice + QStringLiteral(".U3T.XML");
    }
    s.nomeFile = nome;
    d.save(win::resolvePath(g.percorsoDatiScarico + nome));
}

CampoXml leggiCampoXml(dao::Recordset& rs) {
    CampoXml c;
    c.codX = rs.fields(QStringLiteral("CodX")).value().toText();
    c.codY = rs.fields(QStringLiteral("CodY")).value().toText();
    c.codZ = rs.fields(QStringLiteral("CodZ")).value().toText();
    c.tabella = rs.fields(QStringLiteral("Tabella")).value().toText();
    c.campo = vb::trim(rs.fields(QStringLiteral("Campo")).value().toText());
    auto flag = [&rs](const char* nome) {
        const vb::Variant v = rs.fields(QString::fromLatin1(nome)).value();
        return !v.isNull() && v.toBool();
    };
    c.flgMemo = flag("flgMemo");
    c.flgScelta = flag("FlgScelta");
    c.flgSiNo = flag("FlgSiNo");
    const vb::Variant o = rs.fields(QStringLiteral("Orderkey")).value();
    c.orderKey = o.isNull() ? 0 : o.toLong();
    return c;
}

}  // namespace XmlPratica
