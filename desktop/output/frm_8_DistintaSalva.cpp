// The cover-sheet window: its controls copied into the cover-sheet record,
// and the chosen stamp-duty mode stored on the filing's cover-sheet document.

#include "desktop/output/frm_8_Distinta.h"

#include "core/common/Globali.h"
#include "core/common/commonCombo.h"
#include "platform/vb/Funzioni.h"

namespace {

// The position of the n-th blank of the text (from 1); -1 when it has fewer.
int nEsimoSpazio(const QString& testo, int n) {
    // Starting from -1 makes the first search begin at character 0. Adjacent blanks count one by
    // one, so a double blank shifts the later positions.
    int p = -1;
    for (int i = 0; i < n; ++i) {
        p = testo.indexOf(QLatin1Char(' '), p + 1);
        if (p < 0) return -1;
    }
    return p;
}

// The text between the a-th and the b-th blank ("" when they are missing).
QString traSpazi(const QString& testo, int a, int b) {
    const int da = nEsimoSpazio(testo, a);
    const int a2 = nEsimoSpazio(testo, b);
    // A missing blank on either side gives an empty text, not a partial one. For "uno due tre"
    // with blanks 1 and 2 the positions are 3 and 7, and the result is "due".
    if (da < 0 || a2 < 0) return QString();
    return testo.mid(da + 1, a2 - da - 1);
}

// The text after the n-th blank, trailing blanks removed.
QString dopoSpazio(const QString& testo, int n) {
    // The remainder may contain blanks of its own, which is why it suits the last part of a list
    // entry.
    const int da = nEsimoSpazio(testo, n);
    return da < 0 ? QString() : vb::rTrim(testo.mid(da + 1));
}

QString modelloDaLista(const QString& nome) {
    static const std::pair<const char*, const char*> kIntercalari[] = {
        {"INTERCALARE AA", "AA"}, {"INTERCALARE P", "P"}, {"INTERCALARE S", "S"}, {"INTERCALARE IVA", "IVA"}};
    // The whole name must match, whatever its case: "Intercalare P" gives "P". A name not in the
    // table comes back exactly as it was passed.
    const QString maiuscolo = nome.toUpper();
    for (const auto& [esteso, breve] : kIntercalari)
        if (maiuscolo == QLatin1String(esteso)) return QString::fromLatin1(breve);
    return nome;
}

// The reference number padded with zeros to nine digits (a longer one whole).
QString numeroProtocollo(const QString& numero) {
    // Padding applies only to a text made entirely of digits: "1234" becomes "000001234", while
    // "12A" and the empty text are returned unchanged.
    bool cifre = !numero.isEmpty();
    for (const QChar c : numero) cifre = cifre && c.isDigit();
    return cifre && numero.size() < 9 ? QString(9 - numero.size(), QLatin1Char('0')) + numero : numero;
}

}  // namespace

// Copies the window into datiDistinta, and must run before CampiObbligatoriMancanti, which sees
// only the record. It also writes the stamp-duty mode to the database at once, so that change does
// not wait for the later checks.
void frm_8_Distinta::salvaDatiDistinta() {
    protetto(QStringLiteral("salvaDatiDistinta"), [&] {
        Globali& g = globali();
        DatiDistinta& d = datiDistinta;
        d.ragioneSocialeDepositante = txtRagSoc->text();
        d.indirizzoDepositante = txtIndirizzo->text();
        d.altriDatiDepositante = txtAltriDati->text();
        d.codiceFiscaleDepositante = txtCodiceFiscaleDepositante->text();

        d.cciaaDestinataria = commonCombo::GetCodiceCombo(*cmbCCIAADestinataria);
        {
            auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT DESCRIZIONE FROM TABELLA_PRV WHERE CODICE = ?"),
                                               {vb::Variant(d.cciaaDestinataria)}, dao::dbOpenSnapshot);
            if (!rs->eof()) d.descrizioneCCIAADestinataria = rs->value(QStringLiteral("DESCRIZIONE")).toText();
        }

        d.codiceModoBollo = commonCombo::GetCodiceCombo(*cmbModoBollo);
        {
            // This query and the one on PRATICHE go by the program's current filing, not by
            // objPratica, so the two must be the same filing while the window is open.
            auto rs = g.dbZelvo->openRecordset(
                QStringLiteral("SELECT IDModulo FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'O'"),
                {vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
            if (!rs->eof()) {
                const long idRiepilogo = rs->value(QStringLiteral("IDModulo")).toLong();
                // Only the row marked 'DIS' is touched. dbFailOnError turns a failed update into
                // an error for protetto instead of letting it pass unnoticed.
                g.dbZelvo->execute(
                    QStringLiteral("UPDATE MODULO_RP SET modoBollo = ? WHERE IDMODULO_RP = ? AND tipoDocumento = 'DIS'"),
                    {vb::Variant(d.codiceModoBollo), vb::Variant(idRiepilogo)}, dao::dbFailOnError);
            }
        }
        d.testoModoBollo = cmbModoBollo->text();
        d.dataPresentazione = DTPDataPre->text();
        // Without a digital signature the text in the list is discarded, in line with the
        // mandatory check, which asks for it only with one.
        d.estremiAutorizzazione = d.firmaDigitale ? cmbEstremiautorizzazione->text() : QString();

        d.sottoscritto = txtGeneralita(0).text();
        d.inQualitaDi = txtGeneralita(2).text();
        d.impresaSoggetto = txtGeneralita(3).text();
        d.partitaIvaCF = txtGeneralita(6).text();
        d.cciaaSede = commonCombo::GetCodiceCombo(*cmbSedeCCIAA);
        d.nrREASede = txtGeneralita(9).text();
        d.sezioniRichieste = txtGeneralita(10).text();
        d.nrREAUfficio = txtGeneralita(12).text();
        d.cciaaUfficio = commonCombo::GetCodiceCombo(*cmbUfficioRIdi);
        d.domicilioSpeciale = chkDomicilio->value() == ui::vbChecked;
        d.descrizioneModuloBase = txtDistinta->text();
        // When office and seat are in the same chamber the seat's number is printed; with
        // different chambers, the office's number from box 12.
        d.nrREADistinta = d.cciaaUfficio == d.cciaaSede ? d.nrREASede : d.nrREAUfficio;

        // Emptied first, so a filing without a row does not keep the reference of an earlier save.
        d.protocolloRiferimento.clear();
        {
            auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM PRATICHE WHERE IDPratica = ?"),
                                               {vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
            if (!rs->eof()) {
                QString protocollo;
                // The parts are joined without separators: "MI", "A", "2020" and number "1234"
                // give "MIA2020000001234". An empty number adds no zeros.
                for (const char* c : {"Riferimento_PV", "Riferimento_AA", "Riferimento_anno"})
                    protocollo += rs->value(QString::fromLatin1(c)).toText();
                const QString numero = rs->value(QStringLiteral("Riferimento_num")).toText();
                if (!numero.isEmpty()) protocollo += numeroProtocollo(numero);
                d.protocolloRiferimento = protocollo;
            }
        }

        // Each list is emptied before it is filled, so saving twice does not double its entries.
        d.riquadri.svuota();
        for (int i = 0; i < lstRiquadriSel->listCount(); ++i) d.riquadri.aggiungi(lstRiquadriSel->list(i));
        d.modelliAllegati.svuota();
        for (int i = 0; i < lstModelliAllegati->listCount(); ++i) {
            const QString voce = lstModelliAllegati->list(i);
            // The entry is taken apart by counting blanks, so its layout must match the one used
            // to fill the list. "x 2 y Intercalare P" gives "2" and then "P".
            d.modelliAllegati.aggiungi({traSpazi(voce, 1, 2), modelloDaLista(dopoSpazio(voce, 3))});
        }
        d.atti.svuota();
        for (int i = 0; i < lstAtti->listCount(); ++i) {
            const QString voce = lstAtti->list(i);
            // Same method with two single words and a free remainder: "x A y B z C D" gives "A",
            // "B" and "C D".
            d.atti.aggiungi({traSpazi(voce, 1, 2), traSpazi(voce, 3, 4), dopoSpazio(voce, 5)});
        }
        d.firmatari.svuota();
        // Starts below the heading and leaves out column 0: the position serves only the editor,
        // and the record keeps the signatories in grid order.
        for (int r = 1; r < FGFirme->rows(); ++r)
            d.firmatari.aggiungi({FGFirme->textMatrix(r, 1), FGFirme->textMatrix(r, 2), FGFirme->textMatrix(r, 3)});
    });
}
