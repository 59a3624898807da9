// Loading the bound controls from their rows, and the validation marks.

#include "automation/Libreria.h"
#include "automation/binding/Adattatori.h"
#include "automation/binding/GUI.h"
#include "automation/binding/NomiSql.h"
#include "automation/binding/SegnaliValidazione.h"
#include "platform/ui/Look.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"
#include "platform/xml/Document.h"

namespace newZelvoDll3 {


// Fills a window's controls from their table rows and, when asked, marks them with the findings of
// the filing's validation report. Leggi walks the descriptor list once and runs a new query
// whenever the table name changes. With attiva, each loaded control passes to
// evidenziaEsitoControllo, which turns the code found by leggiEsitoCampo into a colour; the tool
// tip of a finding is set earlier, inside leggiEsitoCampo. A table without a row ends the load
// with false, and controls filled before it keep their new values.
bool GUI::Leggi(const ListaInfoControl& myInfoCTR, const dao::DatabasePtr& dbZelvo, long IDPratica,
                const QString& nomeID, long valoreID, bool attiva, const QString& pathZelvo,
                const QString& condizione) {
    if (!dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    dao::Database& db = *dbZelvo;

    // The filing's last report marks the controls, when asked: only then
    // are its code (the report's name) and the report read.
    xml::Document esiti;
    // Stays null when no report could be loaded; leggiEsitoCampo then answers an empty code, so
    // with attiva set the controls return to their normal colour.
    xml::Node radice;
    if (attiva) {
        auto pratica = db.openRecordset(QStringLiteral("SELECT codiceZelvo FROM PRATICHE WHERE IDPratica = ?"),
                                        dao::Params{vb::Variant(IDPratica)}, dao::dbOpenSnapshot);
        const QString codice = pratica->value(QStringLiteral("codiceZelvo")).toText();
        pratica->close();
        if (esiti.load(win::resolvePath(pathZelvo + QStringLiteral("\\EsitiValidazione\\") + codice +
                                        QStringLiteral(".xml"))))
            radice = esiti.documentElement();
    }

    dao::RecordsetPtr riga;
    QString tabella;
    bool primo = true;
    for (const auto& info : myInfoCTR) {
        if (!info) continue;
        // The flag primo forces the first query: tabella starts empty, so a first descriptor with
        // an empty table name would otherwise match it and leave riga null.
        if (primo || info->nomeTabellaRiferimento() != tabella) {
            if (riga) riga->close();
            riga = sql::righeChiave(db, info->nomeTabellaRiferimento(), nomeID, valoreID, condizione,
                                    dao::dbOpenSnapshot);
            if (riga->eof()) {
                riga->close();
                return false;
            }
            // DAO counts only the rows visited so far, so the cursor goes to the end before
            // recordCount is read and back to the first row before the fields are.
            riga->moveLast();
            if (riga->recordCount() > 1)
                ui::msgBox(QStringLiteral("Trovati ") + QString::number(riga->recordCount()) +
                               QStringLiteral(" records!"),
                           ui::vbCritical, QStringLiteral("function Leggi"));
            riga->moveFirst();
            tabella = info->nomeTabellaRiferimento();
            primo = false;
        }
        ui::Control* c = info->controllo();
        const AdattatoreControllo* a = c ? adattatore(*c) : nullptr;
        if (!a) {
            ui::msgBox(QStringLiteral("tipo di controllo non riconosciuto!\r") +
                           (c ? tipoControllo(*c) : QStringLiteral("NOTHING")),
                       ui::vbCritical);
            continue;
        }
        dao::Field& campo = riga->fields(info->nomeCampoRiferimento());
        a->carica(*c, campo.value(), campo.type());
        if (attiva) evidenziaEsitoControllo(radice, valoreID, *info, *c, *a);
    }
    if (riga) riga->close();
    return true;
}

void GUI::evidenziaEsitoControllo(const xml::Node& radice, long valoreID, const clsInfoControl& info, ui::Control& c,
                                  const AdattatoreControllo& a) {
    const QString codice = leggiEsitoCampo(radice, valoreID, info, c);
    // A code that is neither highlighted nor empty leaves the back colour as it was; only an empty
    // code clears both the colour and the tool tip.
    if (segnaleEvidenziato(codice)) {
        c.setBackColor(ui::rgb(255, 255, 0));
    } else if (codice.isEmpty()) {
        c.setToolTipText(QString());
        c.setBackColor(a.coloreNormale(c));
    }
}

QString GUI::leggiEsitoCampo(const xml::Node& radice, long valoreID, const clsInfoControl& info, ui::Control& c) {
    if (radice.isNull()) return QString();
    QString campo = vb::lCase(info.nomeCampoRiferimento());
    if (campo == QLatin1String("dataeffettocessazione")) campo = QStringLiteral("datavariazionedatianagrafici");
    // The path is left open after the field name so that nodo can close it in several ways. With
    // key 12, coordY 3 and column Cognome it ends in campo[@nome = 'cognome, and the column name
    // matches only if the report spells it in lower case.
    const QString prefisso = QStringLiteral("modulo[@id = '") + QString::number(valoreID) +
                             QStringLiteral("']/riquadro[@y = '") + QString::number(info.coordY()) +
                             QStringLiteral("']/descendant-or-self::campo[@nome = '") + campo;
    auto nodo = [&](const QString& fine) { return radice.selectSingleNode(prefisso + fine); };

    if (nodo(QStringLiteral("']")).isNull()) return QString();
    if (nodo(QStringLiteral("']/@valido")).text() != QLatin1String("0")) return QString();
    QString codice = nodo(QStringLiteral("']/@errore")).text();

    QString spiegazione;
    // One-letter codes need no explanation text here. For the longer ones SegnaleValidazioneEstesa
    // may change codice to P, and it is that changed code that chooses the tool tip and goes back
    // to the caller.
    if (codice.length() > 1) {
        if (codice == QLatin1String("VE") || codice == QLatin1String("P5"))
            spiegazione = nodo(QStringLiteral("']/@dipendenza")).text();
        else
            spiegazione = SegnaleValidazioneEstesa(codice);
    }

    const QString testo = codice == QLatin1String("C") ? nodo(QStringLiteral("']/@dipendenza")).text() : spiegazione;
    const QString valore = codice == QLatin1String("C") ? nodo(QStringLiteral("']")).text() : QString();
    if (const auto suggerimento = suggerimentoSegnale(codice, valore, testo)) c.setToolTipText(*suggerimento);
    return codice;
}

QString GUI::SegnaleValidazioneEstesa(QString& codiceErrore) {
    // A code with quotes cannot be named in the look-up; it has no explanation.
    if (codiceErrore.contains(QLatin1Char('"')) || codiceErrore.contains(QLatin1Char('\''))) return QString();
    xml::Document guida;
    // Binds the xsl prefix used in the query below, which has to be known before the node is
    // selected.
    guida.setSelectionNamespaces(QStringLiteral("xmlns:xsl='http://www.w3.org/1999/XSL/Transform'"));
    if (!guida.load(win::resolvePath(cartellaLibreria() + QStringLiteral("\\lib\\help.xsl")))) return QString();
    const xml::Node voce = guida.selectSingleNode(QStringLiteral("//xsl:if[@test=\"@errore='") + codiceErrore +
                                                  QStringLiteral("'\"]"));
    if (voce.isNull()) return QString();
    // The code is replaced only after the entry was found, so a failed look-up leaves the caller
    // with the code it passed.
    codiceErrore = QStringLiteral("P");
    return voce.text();
}

}  // namespace newZelvoDll3
