/*
 * Fills the registry that the wizard tests read and queues scripted answers for the holder dialog.
 * A test first calls one of the titolare overloads, which end in the one taking a driver; that one
 * only registers the script, and the dialog's next modal opening runs it. The script for a Scelta
 * is scegli, which sets the controls in a fixed order and then confirms. After the dialog has
 * closed, the test reads the stored rows back as text through riga and compares them.
 */
#include "desktop/wizards/tests/Anagrafe.h"
#include "tests/support/UiTest.h"

#include <QApplication>

namespace provawiz {

void Anagrafe::SetUp() {
    // The base set-up comes first because esegui and the tables it writes to belong to that
    // fixture.
    BaseModulo::SetUp();
    // The keys are written out because tests pick subjects by these numbers. The gaps are
    // deliberate inputs: leaving a column out or giving NULL makes that value absent for the
    // dialogs' checks. A change to one row can therefore alter tests of several wizards.
    esegui(QStringLiteral(
        "INSERT INTO MODULO_INTS (idINTS, codiceFormaGiuridica) VALUES (1, 'SR');"
        "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, "
        "codiceCittadinanza, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza, comuneResidenza, "
        "frazioneResidenza, viaResidenza, nrCivicoResidenza, pressoResidenza, nome_email_certificata, "
        "dominio_email_certificata, IQResidenza) VALUES "
        "(1, 'RSSMRA80A01H501U', 'M', 'ROSSI', 'MARIO', '1980-01-01', 'I', 'I', 'RM', '00100', 'ROMA', 'PRATI', "
        "'VIA ROMA', '1', 'INT 2', NULL, NULL, 3);"
        "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, "
        "codiceCittadinanza, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza, comuneResidenza, "
        "viaResidenza, nrCivicoResidenza, nome_email_certificata, dominio_email_certificata, IQResidenza) VALUES "
        "(2, 'BNCNNA75E60H501F', 'F', 'BIANCHI', 'ANNA', '1975-05-20', 'I', 'I', 'RM', NULL, 'ROMA', 'VIA PO', '5', "
        "'anna', 'pec.it', 1);"
        "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, "
        "codiceCittadinanza, codiceStatoResidenza, codiceProvinciaResidenza, CAPResidenza, comuneResidenza, "
        "viaResidenza, nrCivicoResidenza) VALUES "
        "(3, 'VRDLCU90C10H501O', 'M', 'VERDI', 'LUCA', '1990-03-10', 'I', 'I', 'RM', NULL, 'ROMA', 'VIA PO', '7');"
        "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, codiceFiscale, sesso, cognome, nome, dataNascita, "
        "codiceCittadinanza, codiceStatoResidenza, comuneResidenza, viaResidenza) VALUES "
        "(4, NULL, 'M', 'MULLER', 'HANS', '1970-02-02', 'D', 'D', 'BERLIN', 'UNTER DEN LINDEN');"
        "INSERT INTO ANAGRAFICA_PERSONE_FISICHE (IDPersona, sesso, cognome, nome, codiceCittadinanza) VALUES "
        "(5, 'M', 'NERI', 'PAOLO', 'I');"
        "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, partitaIva, numeroREA, CCIAAdi, Denominazione1, "
        "ImpresaIndividuale, codiceStato, codiceProvincia, Cap, comune, Frazione, via, nrCivico, presso, IQSedeLegale) "
        "VALUES (1, '01234567897', '01234567897', 123456, 'RM', 'ALFA SRL', False, 'I', 'RM', '00187', 'ROMA', NULL, "
        "'VIA VENETO', '10', NULL, 2);"
        "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, ImpresaIndividuale) VALUES (2, '09876543217', False);"
        "INSERT INTO ANAGRAFICA_IMPRESE (IDImpresa, codiceFiscale, Denominazione1, ImpresaIndividuale, codiceStato) "
        "VALUES (3, '01111111116', 'GAMMA DI GAMMA', True, 'I')"));
}

void Anagrafe::scegli(frm_17_InserisciTitolare& d, const Scelta& s) {
    // Index 0 is the person option and 1 the company. It is set before the search below, which
    // scans whatever the list holds at that moment.
    d.OptPersona(s.persona ? 0 : 1).setValue(true);
    // An id that is not in the list raises no error here: the earlier selection simply stays.
    for (int i = 0; i < d.cboPersona->listCount(); ++i)
        if (d.cboPersona->itemData(i) == s.id) d.cboPersona->setListIndex(i);
    d.TxtTitolo->setText(s.diritto);
    if (!s.altro.isEmpty()) d.txtAltro->setText(s.altro);
    // "1/2" gives numerator "1" and denominator "2"; "1" without a slash leaves the denominator
    // empty.
    if (!s.frazione.isEmpty()) {
        d.txtFrazioneNum->setText(s.frazione.section(QLatin1Char('/'), 0, 0));
        d.txtFrazioneDen->setText(s.frazione.section(QLatin1Char('/'), 1, 1));
    }
    // isHidden asks about the box's own state, not whether its window is on screen, so a flag the
    // dialog has hidden is left alone.
    if (!d.ChkRappr->isHidden()) d.ChkRappr->setValue(s.rappresentante ? ui::vbChecked : ui::vbUnchecked);
    if (s.pressoSede) d.ChkPressoSede->setValue(ui::vbChecked);
    // The brackets tie the match to the code: "[SA]" cannot match an entry that merely has SA
    // inside a word.
    if (!s.ruolo.isEmpty())
        for (int i = 0; i < d.CmbTipoRuolo->listCount(); ++i)
            if (d.CmbTipoRuolo->list(i).contains(QLatin1Char('[') + s.ruolo + QLatin1Char(']'))) d.CmbTipoRuolo->setListIndex(i);
    clic(d.cmdInserisci);
}

void Anagrafe::titolare(const Scelta& s) {
    // The choice is copied into the lambda since the dialog opens after this call has returned.
    titolare([s](frm_17_InserisciTitolare& d) { scegli(d, s); });
}

void Anagrafe::digitaTasti(ui::TextBox& t, const QString& testo) {
    uitest::focus(t.editor());
    // The focus is looked up again for each character, so a box that passes the focus on when full
    // sends the next key to its neighbour.
    for (QChar c : testo) uitest::type(QApplication::focusWidget(), QString(c));
}

void Anagrafe::titolareAnnullato() {
    titolare([](frm_17_InserisciTitolare& d) { clic(d.cmdAnnulla); });
}

void Anagrafe::titolare(std::function<void(frm_17_InserisciTitolare&)> driver) {
    // The cast is unchecked: only the name ensures that the form is of this type.
    dialogs->driveModal(QStringLiteral("frm_17_InserisciTitolare"),
                        [driver](ui::Form& f) { driver(static_cast<frm_17_InserisciTitolare&>(f)); });
}

QString Anagrafe::riga(const QString& sql) {
    auto rs = db->openRecordset(sql, dao::dbOpenSnapshot);
    // A marker keeps "no row" distinct from a row whose single value is Null, which gives an empty
    // string.
    if (rs->eof()) return QStringLiteral("<nessuna riga>");
    QStringList valori;
    for (int i = 0; i < rs->fields().count(); ++i) valori << rs->fields(i).value().toText();
    return valori.join(QLatin1Char('|'));
}

}  // namespace provawiz
