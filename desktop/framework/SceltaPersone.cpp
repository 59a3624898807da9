/*
 * Connects a window's person fields to the table ANAGRAFICA_PERSONE_FISICHE of the database in
 * globali(). A window can fill its combo, split the chosen entry into surname and name, and look
 * the person up by the entry's item data or by those two texts. When several rows match, the
 * look-up hands its open recordset to the modal occurrence picker, which moves it to the chosen
 * row, so the caller reads the current row either way. The registry window is a second route,
 * giving a key that the same look-up accepts. Column names and headings are two lists matched only
 * by position.
 */
#include "desktop/framework/SceltaPersone.h"

#include "automation/services/FinestreCondivise.h"
#include "core/common/Globali.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"

namespace SceltaPersone {

// Built on the first call and then shared by reference. Its 22 names run parallel to
// intestazioniPersona, so a column added, dropped or moved here needs the same change there.
const QStringList& colonnePersona() {
    static const QStringList c = {
        QStringLiteral("idPersona"),           QStringLiteral("codicefiscale"),
        QStringLiteral("cognome"),             QStringLiteral("nome"),
        QStringLiteral("datanascita"),         QStringLiteral("codicestatonascita"),
        QStringLiteral("codiceCittadinanza"),  QStringLiteral("codiceprovincianascita"),
        QStringLiteral("comunenascita"),       QStringLiteral("sesso"),
        QStringLiteral("codiceStatoResidenza"), QStringLiteral("codiceProvinciaResidenza"),
        QStringLiteral("comuneResidenza"),     QStringLiteral("capResidenza"),
        QStringLiteral("frazioneResidenza"),   QStringLiteral("viaResidenza"),
        QStringLiteral("nrCivicoResidenza"),   QStringLiteral("pressoResidenza"),
        QStringLiteral("residenza_domicilio"), QStringLiteral("nome_email_certificata"),
        QStringLiteral("dominio_email_certificata"), QStringLiteral("IQResidenza")};
    return c;
}

// The first title must stay spelled exactly as the key field name that TrovaPersona passes,
// because the picker finds its key column by comparing the two.
const QStringList& intestazioniPersona() {
    static const QStringList t = {
        QStringLiteral("idPersona"),         QStringLiteral("Codice Fiscale"),
        QStringLiteral("Cognome"),           QStringLiteral("Nome"),
        QStringLiteral("Data di nascita"),   QStringLiteral("Stato "),
        QStringLiteral("Cittadinanza"),      QStringLiteral("Provincia"),
        QStringLiteral("Comune"),            QStringLiteral("Sesso"),
        QStringLiteral("Stato residenza"),   QStringLiteral("Provincia Residenza"),
        QStringLiteral("Comune residenza"),  QStringLiteral("cap residenza"),
        QStringLiteral("frazione residenza"), QStringLiteral("via Residenza"),
        QStringLiteral("nr.Civico residenza"), QStringLiteral("presso residenza"),
        QStringLiteral("residenza/Domicilio"), QString(), QString(), QString()};
    return t;
}

void CaricaListaPersone(ui::ComboBox& lista, long idPersona) {
    lista.clear();
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDPersona, cognome, nome FROM ANAGRAFICA_PERSONE_FISICHE ORDER BY cognome, nome"),
        dao::dbOpenSnapshot);
    // The position is only remembered during the loop. Selecting at the end means that the Click
    // it runs finds the list complete and the recordset closed.
    int scelta = -1;
    while (!rs->eof()) {
        const long id = rs->value(QStringLiteral("IDPersona")).toLong();
        lista.addItem(rs->value(QStringLiteral("cognome")).toText() + QStringLiteral(" - ") +
                      rs->value(QStringLiteral("nome")).toText());
        lista.setItemData(lista.listCount() - 1, id);
        if (idPersona > 0 && id == idPersona) scelta = lista.listCount() - 1;
        rs->moveNext();
    }
    rs->close();
    if (scelta >= 0) lista.setListIndex(scelta);
}

void DividiVoce(const QString& voce, QString& cognome, QString& nome) {
    const int at = voce.indexOf(QStringLiteral(" - "));
    if (at < 0) {
        cognome = voce.trimmed();
        nome.clear();
        return;
    }
    // With "ROSSI - ANNA" the separator is at 5: left(5) gives "ROSSI" and mid(8) gives "ANNA",
    // the 3 being the separator's length.
    cognome = voce.left(at).trimmed();
    nome = voce.mid(at + 3).trimmed();
}

dao::RecordsetPtr TrovaPersona(long idPersona, const QString& cognome, const QString& nome) {
    // The registry keeps no residence-or-domicile choice: its place in the
    // picker's columns stays, empty.
    QStringList colonne = colonnePersona();
    // This changes a local copy, not the shared list. The alias keeps the field readable under its
    // usual name.
    for (QString& c : colonne)
        if (c == QLatin1String("residenza_domicilio")) c = QStringLiteral("NULL AS residenza_domicilio");
    const QString sql = QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM ANAGRAFICA_PERSONE_FISICHE WHERE ") +
                        (idPersona != 0 ? QStringLiteral("idpersona = ?") : QStringLiteral("cognome = ? AND nome = ?"));
    // The same test on idPersona chooses the WHERE clause and the parameters. They must change
    // together, since one form has one placeholder and the other has two, surname first.
    const dao::Params p = idPersona != 0 ? dao::Params{vb::Variant(idPersona)} : dao::Params{cognome, nome};
    auto rs = globali().dbZelvo->openRecordset(sql, p, dao::dbOpenSnapshot);
    if (rs->eof()) return nullptr;
    // A DAO snapshot counts only the rows visited so far, so the count is right only after going
    // to the last row. The return to the first leaves a single match current for the caller.
    rs->moveLast();
    const long righe = rs->recordCount();
    rs->moveFirst();
    // The {0} hides the idPersona column in the grid, yet its text is still there to serve as the
    // key of the chosen row.
    if (righe > 1)
        frm70SelezionaOccorenza().OpenForm(*rs, intestazioniPersona(), {0},
                                           QStringLiteral("Sono state riscontrate ") + QString::number(righe) +
                                               QStringLiteral(" occorrenze per il cognome selezionato. Selezionare "
                                                              "quello corretto"),
                                           QStringLiteral("idPersona"));
    return rs;
}

long ScegliInAnagrafica(const QString& cognome, const QString& nome) {
    // The window writes its choice through the pointer to this local, so -1 survives when nothing
    // is written.
    long id = -1;
    newZelvoDll3::ApriPersoneFisiche a;
    a.cognomeNome = cognome + QLatin1Char(' ') + nome;
    a.cognome = cognome;
    a.Nome = nome;
    a.idPersonaSelezionata = &id;
    a.soloElementoSelezionato = false;
    a.permettiSelezione = true;
    newZelvoDll3::apriPersoneFisiche(a);
    return id;
}

}  // namespace SceltaPersone
