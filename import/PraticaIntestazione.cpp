// The new filing's PRATICHE row: its key and code, the company, the legal
// form, chamber and REA number, and the specification version.

#include "automation/services/clsCodiceZelvo.h"
#include "automation/services/clsDatabase.h"
#include "automation/services/clsFilesFunctions.h"
#include "core/common/commonChiavi.h"
#include "import/Interni.h"
#include "import/Pratica.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"

namespace Ventrapo3 {

namespace {

// Writes a text into a column by the column's type: a number column takes a
// number (an empty text leaves it Null).
void scriviTestoIntestazione(dao::Recordset& rs, const QString& colonna, const QString& testo) {
    dao::Field& f = rs.fields(colonna);
    switch (f.type()) {
    case dao::dbByte:
    case dao::dbInteger:
    case dao::dbLong:
    case dao::dbSingle:
    case dao::dbDouble:
    case dao::dbCurrency:
        if (testo.trimmed().isEmpty())
            f.setValue(vb::Variant::null());
        else
            f.setValue(vb::Variant(testo.trimmed()));
        break;
    default:
        f.setValue(vb::Variant(testo));
    }
}

// The first element of the path FILEZELVO_U3T/RECORD_DATI/MODELLO/RIQUADRO/
// CODZ_CAMPO, in document order, whose panel and field are the numbers as
// written; null when none. A walk that stops at the first one found, where the
// path query read the whole document: for a document the schema validated,
// whose elements have no namespace, it finds what the query finds.
xml::Node primoCampo(const xml::Document& documento, const char* riquadro, const char* numero) {
    static const QString kRecordDati = QStringLiteral("RECORD_DATI"), kModello = QStringLiteral("MODELLO"),
                         kRiquadro = QStringLiteral("RIQUADRO"), kCampo = QStringLiteral("CODZ_CAMPO"),
                         kCody = QStringLiteral("cody"), kCodz = QStringLiteral("codz");
    const QLatin1String cody(riquadro), codz(numero);
    const auto elemento = [](const xml::Node& n, const QString& nome) {
        return n.nodeType() == xml::NODE_ELEMENT && n.nodeName() == nome;
    };
    const xml::Node radice = documento.documentElement();
    if (radice.isNull() || !elemento(radice, QStringLiteral("FILEZELVO_U3T"))) return xml::Node();
    for (xml::Node d = radice.firstChild(); !d.isNull(); d = d.nextSibling()) {
        if (!elemento(d, kRecordDati)) continue;
        for (xml::Node m = d.firstChild(); !m.isNull(); m = m.nextSibling()) {
            if (!elemento(m, kModello)) continue;
            for (xml::Node r = m.firstChild(); !r.isNull(); r = r.nextSibling()) {
                if (!elemento(r, kRiquadro) || r.getAttribute(kCody) != cody) continue;
                for (xml::Node c = r.firstChild(); !c.isNull(); c = c.nextSibling())
                    if (elemento(c, kCampo) && c.getAttribute(kCodz) == codz) return c;
            }
        }
    }
    return xml::Node();
}

}  // namespace

long Pratica::CompilaIntestazionePratica() {
    const QString voce = QStringLiteral("CompilaIntestazionePratica()");
    long risultato = 0;
    try {
        dao::Database& d = db();
        // A new key is above every filing's: the row set only adds.
        auto rs = d.openRecordset(sqlPerAggiunta(QStringLiteral("PRATICHE")), dao::dbOpenDynaset);
        rs->addNew();
        // The code's claim first: on a server the keys announced go with it.
        AssegnaCodicePratica(*rs);
        const long chiave = commonChiavi::nuovoIDTabella(db(), QStringLiteral("PRATICHE"), QStringLiteral("idPratica"));
        rs->setValue(QStringLiteral("idPratica"), vb::Variant(static_cast<int32_t>(chiave)));
        const QString denominazione = testoCoda("DENOMINAZIONE_IMPRESA");
        QString scarto;
        rs->setValue(QStringLiteral("ImpresaSoggetto"), vb::Variant(TrasformaTesto(denominazione.left(65), &scarto)));
        rs->setValue(QStringLiteral("ImpresaSoggetto1"), vb::Variant(TrasformaTesto(denominazione.mid(65, 20), &scarto)));
        rs->setValue(QStringLiteral("PartitaIVA_CF"), vb::Variant(testoCoda("CF_IMPRESA")));
        ScriviDatiObbligatori(*rs);
        rs->setValue(QStringLiteral("Riferimento_Par"), vb::Variant(QStringLiteral("PRA")));
        rs->setValue(QStringLiteral("DataCreazione"), vb::Variant(vb::date()));
        rs->setValue(QStringLiteral("Stato"), vb::Variant(int16_t(20)));
        rs->setValue(QStringLiteral("firmaDigitaleSI"), vb::Variant(true));
        QString produttore = Produttore_;
        if (produttore.isEmpty()) produttore = testoCoda("TIPO_SOFTWARE").trimmed();
        if (produttore.isEmpty()) produttore = QStringLiteral("?");
        rs->setValue(QStringLiteral("produttore"), vb::Variant(produttore));

        // Specification version of the file against the database's.
        versioneFileImportato_.clear();
        // Read before the transaction began (domandaVersione).
        const QString versioneDb = versioneDb_;
        const long idVersione = idVersioneDb_;
        bool prosegui = false;
        if (!versioneDb.isEmpty()) {
            prosegui = true;
            versioneFileImportato_ = testoCoda("VERSIONE_SOFTWARE");
            if (versioneFileImportato_ != versioneDb) {
                voceLog(QStringLiteral("err:"), voce,
                        QStringLiteral("Le specifiche della pratica da importare (") + versioneFileImportato_ +
                            QStringLiteral(") non coincidono con quelle della base dati di ") + SoftwareImp_ +
                            QStringLiteral(" Zodu (") + versioneDb + QStringLiteral(")."));
                const QString annotazioni = testoCampo(*rs, QStringLiteral("Annotazioni"));
                const QString nota = annotazioni + QStringLiteral(" (") + versioneFileImportato_ + QLatin1Char(')');
                const long spazio = rs->fields(QStringLiteral("Annotazioni")).size();
                rs->setValue(QStringLiteral("Annotazioni"), vb::Variant(spazio > 0 ? nota.left(spazio) : nota));
                // The user answered before the transaction opened.
                if (proseguiVersione_ && !*proseguiVersione_) prosegui = false;
            }
        }
        if (prosegui) {
            const dao::Fields& campi = rs->fields();
            for (int i = 0; i < campi.count(); ++i)
                if (rs->fields(i).name() == QStringLiteral("VersioneSpecifica"))
                    scriviTestoIntestazione(*rs, QStringLiteral("VersioneSpecifica"), QString::number(idVersione));
        }
        rs->update();
        rs->close();
        if (prosegui) {
            risultato = chiave;
        } else {
            risultato = 0;
            messaggioErrore_ += QStringLiteral(" | ") + Log_;
        }
    } catch (const std::exception& e) {
        if (collegamentoPerso(e)) throw;
        const QString descrizione = descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"), voce, descrizione);
        return 0;
    }
    return risultato;
}

void Pratica::AssegnaCodicePratica(dao::Recordset& rs) {
    QString nome = win::baseName(u3t_);
    newZelvoDll3::clsFilesFunctions().TogliU3TDaNomeFile(nome);
    const QString proposto = codiceZelvo_.isEmpty() ? nome.left(8) : codiceZelvo_;
    newZelvoDll3::clsCodiceZelvo codici;
    // The code asked for when it is free, else the clock's: one claim.
    const QString codice = commonChiavi::nuovoCodicePratica(db(), codici.CodiceZelvoValido(proposto) ? proposto : QString());
    if (codice.compare(proposto, Qt::CaseInsensitive) == 0) {
        rs.setValue(QStringLiteral("codiceZelvo"), vb::Variant(codice));
    } else {
        rs.setValue(QStringLiteral("codiceZelvo"), vb::Variant(codice));
        // The note names the code asked for; one too long for the column is cut.
        const QString nota = proposto + QStringLiteral(" IMPORTATA");
        const long spazio = rs.fields(QStringLiteral("Annotazioni")).size();
        rs.setValue(QStringLiteral("Annotazioni"),
                    vb::Variant(spazio > 0 && nota.size() > spazio ? proposto.left(spazio - 10) + QStringLiteral(" IMPORTATA") : nota));
    }
    codiceZelvo_ = codice;
}

QString Pratica::GeneraCodiceUnivoco() {
    // The clock's code, or when a filing has it the code of the next second
    // that is free: the clock is not waited for.
    return commonChiavi::nuovoCodicePratica(db());
}

void Pratica::ScriviDatiObbligatori(dao::Recordset& rs) {
    const QString voce = QStringLiteral("ScriviDatiObbligatori()");
    try {
        // Only the legal form the caller imposed: the file's (NATGIU) serves the
        // rules of the forms, not the header.
        const QString forma = formaGiuridica_;
        if (!forma.trimmed().isEmpty())
            rs.setValue(QStringLiteral("FormaGiuridica"), vb::Variant(forma));
        else
            voceLog(QStringLiteral("avv:"), voce, QStringLiteral("Non è stata specificata la forma giuridica."));

        const QString base = testoCoda("MODELLO_BASE");
        auto campo = [this](const char* riquadro, const char* numero) {
            if (convalidato_) return primoCampo(*xmlPratica_, riquadro, numero);
            return xmlPratica_->selectSingleNode(QStringLiteral("FILEZELVO_U3T/RECORD_DATI/MODELLO/RIQUADRO[@cody = '") +
                                                 QString::fromLatin1(riquadro) + QStringLiteral("']/CODZ_CAMPO[@codz = '") +
                                                 QString::fromLatin1(numero) + QStringLiteral("']"));
        };
        // A value the header refuses names the form, panel and field it came
        // from.
        auto scrivi = [&](const QString& colonna, const xml::Node& nodo) {
            try {
                scriviTestoIntestazione(rs, colonna, nodo.text());
            } catch (const vb::Errore& e) {
                const xml::Node riquadro = nodo.parentNode();
                const xml::Node modello = riquadro.parentNode();
                throw vb::Errore(e.number(), QStringLiteral("Modulo ") + modello.getAttribute(QStringLiteral("codx")) +
                                                 QStringLiteral(", riquadro ") + riquadro.getAttribute(QStringLiteral("cody")) +
                                                 QStringLiteral(", campo ") + nodo.getAttribute(QStringLiteral("codz")) +
                                                 QStringLiteral(": ") + e.description());
            }
        };
        const xml::Node cciaa = campo("65", "30");
        // A file without the seat's chamber in a panel 65 (a registration's)
        // is addressed to that chamber: the head's destination chamber is the
        // seat's position, which the workbench shows and the output needs.
        const xml::Node destinataria = xmlPratica_->selectSingleNode(QStringLiteral("FILEZELVO_U3T/CCIAA_DESTINATARIA"));
        auto camera = [&] {
            if (!cciaa.isNull())
                scrivi(QStringLiteral("CCIAA"), cciaa);
            else if (!destinataria.isNull() && !destinataria.text().trimmed().isEmpty())
                scrivi(QStringLiteral("CCIAA"), destinataria);
            else
                voceLog(QStringLiteral("err:"), voce, QStringLiteral("Non è stata specificata la CCIAA della sede."));
        };
        const QString kReaMancante = QStringLiteral("Non è stato specificato il numero REA della sede.");
        auto reaSempre = [&](const xml::Node& rea) {
            if (!rea.isNull())
                scrivi(QStringLiteral("NrRea"), rea);
            else
                voceLog(QStringLiteral("err:"), voce, kReaMancante);
        };
        auto reaVietato = [&] {
            if (!campo("65", "40").isNull())
                voceLog(QStringLiteral("err:"), voce, QStringLiteral("È stato specificato il numero REA della sede, ma non è permesso."));
        };
        if (base == QStringLiteral("5") || base == QStringLiteral("F")) {
            camera();
            reaSempre(campo("65", "20"));
        } else if (base == QStringLiteral("T")) {
            camera();
            reaSempre(campo("65", "40"));
        } else if (base == QStringLiteral("1") || base == QStringLiteral("2") ||
                   (base == QStringLiteral("R") && !campo("85", "10").isNull())) {
            reaVietato();
            camera();
        } else if (base == QStringLiteral("R")) {
            camera();
            reaSempre(campo("65", "40"));
        } else if (base == QStringLiteral("B") || base == QStringLiteral("P")) {
            camera();
            const xml::Node rea = campo("65", "40");
            if (!rea.isNull() && !rea.text().isEmpty())
                scrivi(QStringLiteral("NrRea"), rea);
            else
                voceLog(QStringLiteral("err:"), voce, kReaMancante);
        } else {
            const xml::Node rea = campo("65", "40");
            if (rea.isNull())
                voceLog(QStringLiteral("err:"), voce, kReaMancante);
            else if (rea.text().isEmpty())
                voceLog(QStringLiteral("err:"), voce, QStringLiteral("Non è stato specificato il Numero REA della sede."));
            else
                scrivi(QStringLiteral("NrRea"), rea);
            camera();
        }
    } catch (const std::exception& e) {
        const QString descrizione = descrizioneErrore(e);
        aggiungiErrore(descrizione);
        voceLog(QStringLiteral("err:"), QStringLiteral("ScriviDatiObbligatori(") + rs.name() + QLatin1Char(')'), descrizione);
    }
}

}  // namespace Ventrapo3
