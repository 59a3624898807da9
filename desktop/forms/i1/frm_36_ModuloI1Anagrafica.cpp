// The I1 window and the registry: the look-up while typing of the
// entrepreneur and of the enterprise, the registry lists, the enterprise
// and person pickers, the entrepreneur completed from the enterprise's tax
// code, the two registry buttons and the person pickers of the grid details.
// Every value reaches SQL as a parameter.

#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/data/Tesko.h"
#include "desktop/forms/i1/frm_36_ModuloI1.h"
#include "desktop/framework/SceltaPersone.h"
#include "desktop/framework/frm_70_SelezionaOccorenza.h"
#include "desktop/framework/funzioniGUIAnagrafiche.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/registry/frm_20_imprese.h"

namespace {

const QString kNonTrovato =
    QStringLiteral("Soggetto non trovato nell'anagrafica. Per inserirlo fare click su Salva in Anagrafica.");
// The caption doubles as the state of the two registry buttons. The look-ups set it when a subject
// is missing, and CmdaggDitta_Click and cmdAggPersona_Click compare the button's caption with this
// constant to choose between opening the registry plainly and opening it with data to store. The
// comparison is exact and case-sensitive, so setting and testing must go through this one
// constant.
const QString kSalvaInAnagrafica = QStringLiteral("Salva in anagrafica");

QString campo(dao::Recordset& rs, const char* nome) { return rs.value(QString::fromLatin1(nome)).toText(); }

// The number of rows of a snapshot, which DAO knows in full after the last row has been visited;
// hence the trip to the end. The empty set is answered first because there is no last row to move
// to. The cursor ends on the first row whatever its place before: with 3 rows the result is 3 and
// row 1 is current, which callers rely on when they read columns straight afterwards.
long conta(dao::Recordset& rs) {
    if (rs.eof()) return 0;
    rs.moveLast();
    const long n = rs.recordCount();
    rs.moveFirst();
    return n;
}

// The stored row of the form, with its full set of columns because the two look-ups read different
// ones. The result may be empty, so callers test eof() before reading.
dao::RecordsetPtr rigaModulo(long idModulo) {
    return globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM MODULO_I1 WHERE IDMODULO_I1 = ?"),
                                            dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
}

// A property of a registry record from a column of the stored row: always,
// or only when the column is not Null.
void daColonna(QString& proprieta, dao::Recordset& rs, const char* colonna, bool sempre = false) {
    // A Null column with sempre false leaves proprieta with the value it already had; with sempre
    // true the property is overwritten even then.
    const vb::Variant v = rs.value(QString::fromLatin1(colonna));
    if (sempre || !v.isNull()) proprieta = v.toText();
}

// The enterprise picker's columns, in the order of its captions, then the
// columns copied into the form.
const QString kColonneImpresa = QStringLiteral(
    "IDImpresa, Denominazione1, Denominazione2, Denominazione3, Denominazione4, codiceFiscale, codiceFormaGiuridica, "
    "codiceStato, codiceProvincia, comune, Cap, Frazione, via, nrCivico, presso, prefissoTelefono, nrTelefono, "
    "prefissoTeleFax, TeleFax, sito_internet, indirizzo_email_nome, indirizzo_email_sito, oggetto_Sociale, "
    "uffici_direttivi, sigla_denominazione, nome_email_certificata, dominio_email_certificata, IQSedeLegale");

QStringList titoliImpresa() {
    QStringList t;
    for (const char* c : {"Denominazione 1", "Denominazione 1", "Denominazione 2", "Denominazione 3", "Denominazione 4",
                          "Codice Fiscale", "Forma Giuridica", "Stato", "Provincia", "Comune", "Cap", "Frazione", "Via",
                          "Nr. Civico", "Presso", "Prefisso Telefono", "Telefono", "Prefisso Telefax", "Telefax",
                          "Sito Internet", "Indirizzo Email nome", "indirizzo Email sito", "oggeto sociale",
                          "uffici_direttivi", ""})
        t << QString::fromLatin1(c);
    return t;
}

}  // namespace

// ---- The look-up while typing ----------------------------------------------------------

// The entrepreneur typed (surname and name) is looked for in the registry: a
// person missing there is shown in italics with a tool tip, and the registry
// button offers to store him, with the data of the stored row.
void frm_36_ModuloI1::cercaPersonaDigitata() {
    comando("txt_Change", [this] {
        // Both name boxes call this on change, so a half-typed pair is left alone until surname
        // and name are both there. Italics in txt(1) mean that the person has already been
        // reported missing, and while they stand the registry is not queried again.
        if (txt(1).text().isEmpty() || txt(2).text().isEmpty() || txt(1).fontItalic()) return;
        // The comparison is on surname and name joined by one space, and the parameter must be
        // built the same way. Without IFNULL a Null surname or name would make the whole joined
        // text Null and the row could not match. As the joined text is compared, surname "A B"
        // with name "C" equals surname "A" with name "B C".
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE "
                           "IFNULL(cognome, '') || ' ' || IFNULL(nome, '') = ?"),
            dao::Params{txt(1).text() + QLatin1Char(' ') + txt(2).text()}, dao::dbOpenSnapshot);
        if (!rs->eof()) {
            txt(1).setFontItalic(false);
            txt(2).setFontItalic(false);
            txt(1).setToolTipText(QString());
            return;
        }
        txt(1).setToolTipText(kNonTrovato);
        txt(1).setFontItalic(true);
        txt(2).setFontItalic(true);
        cmdAggPersona->setCaption(kSalvaInAnagrafica);
        // The object is created at the first miss and reused by later ones; cmdAggPersona_Click
        // hands it to the registry window. If the form has no stored row yet, the italics, the
        // tool tip and the caption are already set and just the data stay as they were.
        if (!datiPersona) datiPersona = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
        auto riga = rigaModulo(idModulo);
        if (riga->eof()) return;
        newZelvoDll3::clsDatiAnagrafici& d = *datiPersona;
        daColonna(d.Cittadinanza, *riga, "codiceCittadinanza", true);
        daColonna(d.CodFiscal, *riga, "codiceFiscale");
        daColonna(d.CognomeDenom, *riga, "cognome", true);
        daColonna(d.dataNascita, *riga, "dataNascita");
        daColonna(d.Nome, *riga, "nome");
        daColonna(d.sesso, *riga, "sesso");
        daColonna(d.PRVNascita, *riga, "codiceProvinciaNascita");
        daColonna(d.StatoNascita, *riga, "codiceStatoNascita");
        daColonna(d.ComuneNascita, *riga, "comuneNascita");
        daColonna(d.PRVRes, *riga, "codiceProvinciaResidenza");
        daColonna(d.StatoRes, *riga, "codiceStatoResidenza");
        daColonna(d.ComuneRes, *riga, "comuneResidenza");
        daColonna(d.CAPRes, *riga, "cap");
        daColonna(d.NrCivicoRes, *riga, "nrCivico");
        daColonna(d.ViaRes, *riga, "via");
        daColonna(d.NomeEmail, *riga, "indirizzo_email_nome");
        daColonna(d.SitoEmail, *riga, "indirizzo_email_sito");
        daColonna(d.ResidenzaDomicilio, *riga, "residenza_domicilio");
    });
}

// The enterprise typed (first name line, with the second when there is
// one): the same for the company registry.
void frm_36_ModuloI1::cercaImpresaDigitata() {
    comando("txt_Change", [this] {
        if (txt(9).text().isEmpty() || txt(9).fontItalic()) return;
        // The second line enters the condition only when it is filled. With it empty, an
        // enterprise with the same first line counts as found whatever its second line is.
        const bool seconda = !txt(10).text().isEmpty();
        const QString sql = QStringLiteral("SELECT IDImpresa FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?") +
                            (seconda ? QStringLiteral(" AND Denominazione2 = ?") : QString());
        // The parameters follow the question marks of the statement in number and order: one value
        // without the second line, two with it. A change to one of the two expressions needs the
        // same change in the other.
        const dao::Params p = seconda ? dao::Params{txt(9).text(), txt(10).text()} : dao::Params{txt(9).text()};
        auto rs = globali().dbZelvo->openRecordset(sql, p, dao::dbOpenSnapshot);
        if (!rs->eof()) {
            txt(9).setFontItalic(false);
            txt(9).setToolTipText(QString());
            return;
        }
        txt(9).setToolTipText(kNonTrovato);
        txt(9).setFontItalic(true);
        CmdaggDitta->setCaption(kSalvaInAnagrafica);
        if (!datiImpresa) datiImpresa = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
        auto riga = rigaModulo(idModulo);
        if (riga->eof()) return;
        // The same class carries persons and enterprises, so the enterprise's data go into fields
        // named for a person: the first name line into CognomeDenom, the date of constitution into
        // dataNascita, the seat into the residence fields. The seat's country is stored twice, as
        // Cittadinanza and as StatoRes.
        newZelvoDll3::clsDatiAnagrafici& d = *datiImpresa;
        daColonna(d.Cittadinanza, *riga, "codiceStatoSede");
        daColonna(d.CodFiscal, *riga, "codiceFiscale");
        daColonna(d.CognomeDenom, *riga, "denominazione1", true);
        daColonna(d.Denominazione2, *riga, "denominazione2");
        daColonna(d.Denominazione3, *riga, "denominazione3");
        daColonna(d.Denominazione4, *riga, "denominazione4");
        daColonna(d.dataNascita, *riga, "dataCostituzione");
        daColonna(d.PRVRes, *riga, "codiceProvinciaSede");
        daColonna(d.StatoRes, *riga, "codiceStatoSede");
        daColonna(d.ComuneRes, *riga, "comuneSede");
        daColonna(d.CAPRes, *riga, "capSede");
        daColonna(d.NrCivicoRes, *riga, "nrCivicoSede");
        daColonna(d.ViaRes, *riga, "viaSede");
        daColonna(d.PRTelefono, *riga, "prefissoTelefono");
        daColonna(d.NTelefono, *riga, "nrTelefono");
        daColonna(d.PRTelefax, *riga, "prefissoTelefax");
        daColonna(d.NTelefax, *riga, "telefax");
        daColonna(d.SitoWeb, *riga, "sito_internet");
        daColonna(d.NomeEmail, *riga, "indirizzo_email_nome");
        daColonna(d.SitoEmail, *riga, "indirizzo_email_sito");
        daColonna(d.ResidenzaDomicilio, *riga, "residenza_domicilio");
    });
}

// ---- The registry lists ---------------------------------------------------------------

void frm_36_ModuloI1::caricaListaImprese() {
    // Emptying the list first lets this be called again after the registry window has been used,
    // without doubling the rows. Just the enterprises marked as individual are listed.
    CmbImprese->clear();
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDImpresa, Denominazione1 FROM ANAGRAFICA_IMPRESE WHERE ImpresaIndividuale = True "
                       "ORDER BY Denominazione1"),
        dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) {
        CmbImprese->addItem(campo(*rs, "Denominazione1"));
        // The key is attached to the last row, taken to be the one just added. This holds because
        // the query does the ordering and the list appends; a list that sorted its own rows would
        // pair keys with the wrong names.
        CmbImprese->setItemData(CmbImprese->listCount() - 1, rs->value(QStringLiteral("IDImpresa")).toLong());
    }
    rs->close();
}

// ---- The enterprise --------------------------------------------------------------------

void frm_36_ModuloI1::cmbImprese_Click() {
    // While a form is being loaded a selection in the list must not overwrite the loaded data, and
    // an index below 0 means that no row is chosen.
    if (caricamentoInCorso || CmbImprese->listIndex() < 0) return;
    comando("cmbImprese_Click", [this] {
        // The second name line is emptied before the first is set, because cercaImpresaDigitata
        // adds a filled second line to its condition and would look for the new name together with
        // the old second line.
        txt(10).setText(QString());
        txt(9).setText(CmbImprese->text());
        // The choice goes on by name and not by the key kept in the item data, so two enterprises
        // with the same first line lead to the picker in selezionaImpresa.
        selezionaImpresa(txt(9).text());
    });
}

// The panels 4 and 5 from the registry row.
void frm_36_ModuloI1::copiaImpresa(dao::Recordset& rs) {
    // Both callers open the recordset with kColonneImpresa, so a column read here must also be in
    // that list.
    txt(9).setText(campo(rs, "Denominazione1"));
    txt(10).setText(campo(rs, "Denominazione2"));
    txt(11).setText(campo(rs, "Denominazione3"));
    txt(12).setText(campo(rs, "Denominazione4"));
    txt(62).setText(campo(rs, "sigla_denominazione"));
    TxtStato(6).setText(campo(rs, "codiceStato"));
    TxtPrv(2).setText(campo(rs, "codiceProvincia"));
    // This box and the postcode in txt(15) are also what TxtSedeINPS_Change reads to decide
    // whether an INPS office is admitted for the seat.
    txt(46).setText(campo(rs, "comune"));
    txt(14).setText(campo(rs, "Frazione"));
    txt(15).setText(campo(rs, "Cap"));
    txt(17).setText(campo(rs, "via"));
    txt(16).setText(campo(rs, "nrCivico"));
    txt(18).setText(campo(rs, "presso"));
    txt(19).setText(campo(rs, "prefissoTelefono"));
    txt(20).setText(campo(rs, "nrTelefono"));
    txt(21).setText(campo(rs, "prefissoTeleFax"));
    txt(22).setText(campo(rs, "TeleFax"));
    txt(23).setText(campo(rs, "sito_internet"));
    txt(24).setText(campo(rs, "indirizzo_email_nome"));
    txt(25).setText(campo(rs, "indirizzo_email_sito"));
    txt(64).setText(campo(rs, "nome_email_certificata"));
    txt(63).setText(campo(rs, "dominio_email_certificata"));
    // Without the normalizer the box is emptied rather than skipped, so that it does not keep the
    // value of the enterprise shown before.
    txt(65).setText(globali().normalizzatorePresente ? campo(rs, "IQSedeLegale") : QString());
}

// Finds the enterprise by its first name line, warns about missing data, copies it into the
// window, aligns the current case, and then rebuilds the entrepreneur from the enterprise's tax
// code. An unknown name changes nothing.
void frm_36_ModuloI1::selezionaImpresa(const QString& denominazione) {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT ") + kColonneImpresa + QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE Denominazione1 = ?"),
        dao::Params{denominazione}, dao::dbOpenSnapshot);
    const long righe = conta(*rs);
    if (righe == 0) return;
    // The picker works on this same recordset, and the code below reads its current row. With
    // several matches the enterprise used is therefore the one that is current when the picker
    // returns.
    if (righe > 1)
        frm70SelezionaOccorenza().OpenForm(*rs, titoliImpresa(), {0},
                                           QStringLiteral("Sono state riscontrate ") + QString::number(righe) +
                                               QStringLiteral(" occorrenze per la denominazione selezionata. Selezionare "
                                                              "quella corretta"),
                                           QStringLiteral("IDImpresa"));
    // Province, municipality and postcode are asked for only when the country is "I". A seat there
    // with no postcode gives "Cap, ", while one in another country needs just name, country and
    // street. The message does not stop the copy here, unlike the one in CmdaggDitta_Click.
    QString mancanti;
    if (campo(*rs, "Denominazione1").isEmpty()) mancanti += QStringLiteral("Denominazione, ");
    const QString statoSede = campo(*rs, "codiceStato");
    if (statoSede.isEmpty()) {
        mancanti += QStringLiteral("Stato, ");
    } else if (statoSede == QLatin1String("I")) {
        if (campo(*rs, "codiceProvincia").isEmpty()) mancanti += QStringLiteral("Provincia, ");
        if (campo(*rs, "comune").isEmpty()) mancanti += QStringLiteral("Comune, ");
        if (campo(*rs, "Cap").isEmpty()) mancanti += QStringLiteral("Cap, ");
    }
    if (campo(*rs, "via").isEmpty()) mancanti += QStringLiteral("Via, ");
    if (!mancanti.isEmpty())
        ui::msgBox(QStringLiteral("Mancano i seguenti campi Obbligatori nei dati Anagrafici del Riquadro 5: ") + mancanti +
                       QStringLiteral("\r introdurli prima di proseguire!"),
                   ui::vbCritical);
    // The member is set before the controls change because autocompilaDatiImprenditore works from
    // it. It and the key are read here, ahead of the close, since the steps after it no longer
    // have the row.
    codiceFiscaleDitta = campo(*rs, "codiceFiscale");
    const long idImpresa = rs->value(QStringLiteral("IDImpresa")).toLong();
    copiaImpresa(*rs);
    rs->close();
    Tesko::allineaCambiamentiAnagraficiNellaPratica(idImpresa, globali().idPraticaCorrente, true);
    // The entrepreneur's tax code is emptied so that the comparison at the start of
    // autocompilaDatiImprenditore does not find the old code equal to the new one and return
    // without reloading the person.
    txt(6).setText(QString());
    long esito = -1;
    autocompilaDatiImprenditore(codiceFiscaleDitta, esito);
    // With no tax code the call above has returned at once with esito -1, so the previous
    // entrepreneur would still be on screen. He is cleared here, the VAT number, surname and name
    // by hand and the rest by svuotaImprenditore.
    if (codiceFiscaleDitta.isEmpty()) {
        txt(0).setText(QString());
        txt(2).setText(QString());
        txt(1).setText(QString());
        svuotaImprenditore(false);
    }
    // The form is saved only when at least one registry person has the code. With 0 the user has
    // still to complete the entrepreneur, and with -1 no person was looked for.
    if (esito > 0) cmd_Salva_Click();
}

// The entrepreneur's panels but the tax code and the residence's mark
// (with conIdentita also the VAT number, surname and name).
void frm_36_ModuloI1::svuotaImprenditore(bool conIdentita) {
    // autocompilaDatiImprenditore asks for these too, right after writing the new tax code into
    // txt(6); that box is left out of this method so that the code survives the clearing.
    if (conIdentita)
        for (int i : {0, 1, 2}) txt(i).setText(QString());
    TxtStato(7).setText(QString());
    Com(1).setListIndex(-1);
    dtp(10).setText(QString());
    TxtStato(4).setText(QString());
    TxtPrv(0).setText(QString());
    txt(50).setText(QString());
    TxtStato(5).setText(QString());
    TxtPrv(1).setText(QString());
    for (int i : {48, 3, 4, 5, 7, 8}) txt(i).setText(QString());
}

// ---- The entrepreneur ------------------------------------------------------------------

void frm_36_ModuloI1::CmbCognome_Click() {
    if (caricamentoInCorso || CmbCognome->listIndex() < 0) return;
    comando("CmbCognome_Click", [this] {
        QString cognome, nome;
        SceltaPersone::DividiVoce(CmbCognome->text(), cognome, nome);
        // The name is emptied before the surname changes, so that cercaPersonaDigitata, which does
        // nothing while one of the two is empty, does not look for the new surname with the old
        // name. The new name travels as an argument and reaches its box from the registry row.
        txt(2).setText(QString());
        txt(1).setText(cognome);
        selezionaPersona(1, txt(1).text(), nome, 0);
    });
}

// The registry person by key, or by surname and name, into the controls of
// tipo: 1 the entrepreneur, 4 a relative taking part, 6 a family
// collaborator, 31 an owner's collaborator.
void frm_36_ModuloI1::selezionaPersona(int tipo, const QString& cognome, const QString& nome, long idPersona) {
    // Callers pass either a key with empty names, as CmdAnagrafica_Click does, or key 0 with
    // surname and name, as the list handlers do. No person found comes back as a null pointer, and
    // the controls then stay as they are.
    dao::RecordsetPtr rs = SceltaPersone::TrovaPersona(idPersona, cognome, nome);
    if (!rs) return;
    // The check is left out while a form is loading. Its fourth argument is true for types 1 and
    // 31, the two whose cases below also copy a residence.
    if (!caricamentoInCorso) funzioniGUI::VerificaAnagraficaPersona(*rs, tipo, QStringLiteral("1"), tipo == 1 || tipo == 31, false);
    auto v = [&rs](const char* nomeColonna) { return campo(*rs, nomeColonna); };
    switch (tipo) {
    case 1:
        txt(6).setText(v("codicefiscale"));
        txt(2).setText(v("nome"));
        txt(1).setText(v("cognome"));
        TxtStato(7).setText(v("codiceCittadinanza"));
        Com(1).setText(v("sesso"));
        dtp(10).setText(v("datanascita"));
        TxtStato(4).setText(v("codicestatonascita"));
        TxtPrv(0).setText(v("codiceprovincianascita"));
        txt(50).setText(v("comunenascita"));
        TxtStato(5).setText(v("codiceStatoResidenza"));
        TxtPrv(1).setText(v("codiceProvinciaResidenza"));
        txt(48).setText(v("comuneResidenza"));
        txt(3).setText(v("capResidenza"));
        txt(4).setText(v("frazioneResidenza"));
        txt(5).setText(v("viaResidenza"));
        txt(7).setText(v("nrCivicoResidenza"));
        txt(53).setText(v("IQResidenza"));
        txt(8).setText(v("pressoResidenza"));
        break;
    case 4:
        txt(41).setText(v("codicefiscale"));
        txt(39).setText(v("cognome"));
        txt(40).setText(v("nome"));
        break;
    case 6:
        txt(45).setText(v("codicefiscale"));
        txt(43).setText(v("cognome"));
        txt(44).setText(v("nome"));
        TxtStato(2).setText(v("codiceCittadinanza"));
        Com(0).setText(v("sesso"));
        dtp(6).setText(v("datanascita"));
        TxtStato(3).setText(v("codicestatonascita"));
        TxtPrv(6).setText(v("codiceprovincianascita"));
        txt(49).setText(v("comunenascita"));
        break;
    case 31:
        txt(84).setText(v("codicefiscale"));
        txt(83).setText(v("nome"));
        txt(82).setText(v("cognome"));
        TxtStato(0).setText(v("codiceCittadinanza"));
        cmbSesso(1).setText(v("sesso"));
        dtp(18).setText(v("datanascita"));
        TxtStato(1).setText(v("codicestatonascita"));
        TxtPrv(3).setText(v("codiceprovincianascita"));
        txtComune(4).setText(v("comunenascita"));
        TxtPrv(4).setText(v("codiceProvinciaResidenza"));
        txtComune(0).setText(v("comuneResidenza"));
        txt(77).setText(v("capResidenza"));
        txt(79).setText(v("frazioneResidenza"));
        txt(80).setText(v("viaResidenza"));
        txt(68).setText(v("nrCivicoResidenza"));
        txt(67).setText(v("IQResidenza"));
        break;
    default:
        break;
    }
}

// The entrepreneur's tax code is the enterprise's: it goes into the
// entrepreneur's panel and the registry person who has it is copied in
// (esito: -1 nothing done, else the number of registry persons with it).
void frm_36_ModuloI1::autocompilaDatiImprenditore(const QString& codiceFiscale, long& esito) {
    esito = -1;
    // The codes are compared without outer blanks, and a blank enterprise code is refused, so an
    // entrepreneur already aligned is not reloaded. In both cases esito stays -1. The test and the
    // text box use the member while the query uses the argument; both callers pass the member
    // itself, so the two agree.
    if (txt(6).text().trimmed() == codiceFiscaleDitta.trimmed() || Stringa::StringaVuota(codiceFiscaleDitta)) return;
    const bool caricamento = caricamentoInCorso;
    txt(6).setText(codiceFiscaleDitta);
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE codiceFiscale = ?"),
        dao::Params{codiceFiscale}, dao::dbOpenSnapshot);
    esito = conta(*rs);
    if (esito == 0) {
        // The loading flag is raised around the clearing so that handlers which test it do not
        // take the emptied boxes for the user's input. It is lowered before the message, and the
        // value found on entry is put back at the end of the method.
        caricamentoInCorso = true;
        svuotaImprenditore(true);
        caricamentoInCorso = false;
        ui::msgBox(QStringLiteral("Il codice fiscale dell'imprenditore è stato compilato in base al codice fiscale della "
                                  "ditta individuale di iscrizione.\r\nCompletare correttamente le informazioni "
                                  "anagrafiche dell'imprenditore!"),
                   ui::vbInformation, QStringLiteral("Autocompilazione dati"));
    } else {
        // conta has left the cursor on the first row, so the key can be read directly. When
        // several persons share the code, esito tells how many, but the first row returned is the
        // one used.
        const long primo = rs->value(QStringLiteral("IDPersona")).toLong();
        rs->close();
        SceltaPersone::CaricaListaPersone(*CmbCognome, primo);
    }
    caricamentoInCorso = caricamento;
}

// ---- The registry buttons ----------------------------------------------------------------

void frm_36_ModuloI1::CmdaggDitta_Click() {
    comando("CmdaggDitta_Click", [this] {
        const QString nome = txt(9).text();
        // This is the entrepreneur's tax code, not the enterprise's; it is passed to the registry
        // window along with the name.
        const QString codiceFiscale = txt(6).text();
        long id = 0;
        frm_20_imprese registro;
        if (CmdaggDitta->caption() != kSalvaInAnagrafica) {
            registro.OpenForm(nome, id, false, true, QStringLiteral("I1"), codiceFiscale, false, nullptr, nullptr);
        } else {
            // A look-up that found the enterprise missing has normally filled the object. It is
            // created empty here if there is none, because the call below passes its address.
            // Ownership stays with this window.
            if (!datiImpresa) datiImpresa = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
            registro.OpenForm(nome, id, false, true, QStringLiteral("I1"), codiceFiscale, true, datiImpresa.get(), this);
        }
        // The id starts at 0 and is filled by the registry window, so a value below 1 means that
        // no enterprise came back. The list is still reloaded, since the registry may have changed
        // meanwhile.
        if (id < 1) {
            caricaListaImprese();
            return;
        }
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT ") + kColonneImpresa + QStringLiteral(" FROM ANAGRAFICA_IMPRESE WHERE IDImpresa = ?"),
            dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
        if (rs->eof()) return;
        // The rules differ from those of selezionaImpresa: the tax code is required, the
        // municipality is required for every country, and the postcode is not checked. The
        // province is still asked for only with country "I".
        QString mancanti;
        if (campo(*rs, "Denominazione1").isEmpty()) mancanti += QStringLiteral("Denominazione, ");
        if (campo(*rs, "codiceFiscale").isEmpty()) mancanti += QStringLiteral("Codice Fiscale, ");
        const QString statoSede = campo(*rs, "codiceStato");
        if (statoSede.isEmpty()) mancanti += QStringLiteral("STATO Sede Legale, ");
        else if (statoSede == QLatin1String("I") && campo(*rs, "codiceProvincia").isEmpty())
            mancanti += QStringLiteral("Provincia, ");
        if (campo(*rs, "comune").isEmpty()) mancanti += QStringLiteral("Comune, ");
        if (campo(*rs, "via").isEmpty()) mancanti += QStringLiteral("Indirizzo, ");
        if (!mancanti.isEmpty()) {
            ui::msgBox(QStringLiteral("Mancano i seguenti campi Obbligatori in Anagrafica: ") + mancanti +
                           QStringLiteral("\r introdurli prima di proseguire!"),
                       ui::vbCritical);
            // Nothing has been copied yet, so the window keeps the enterprise it had.
            return;
        }
        codiceFiscaleDitta = campo(*rs, "codiceFiscale");
        copiaImpresa(*rs);
        rs->close();
        Tesko::allineaCambiamentiAnagraficiNellaPratica(id, globali().idPraticaCorrente, true);
        // Emptied for the same reason as in selezionaImpresa: an unchanged code would make the
        // next call return early. The enterprise's code cannot be empty at this point, so no
        // branch is needed to clear the entrepreneur.
        txt(6).setText(QString());
        long esito = -1;
        autocompilaDatiImprenditore(codiceFiscaleDitta, esito);
        if (esito > 0) cmd_Salva_Click();
    });
}

void frm_36_ModuloI1::cmdAggPersona_Click() {
    comando("cmdAggPersona_Click", [this] {
        auto pratica = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT PartitaIVA_CF FROM PRATICHE WHERE IDPratica = ?"),
            dao::Params{vb::Variant(globali().idPraticaCorrente)}, dao::dbOpenSnapshot);
        // The case's own VAT number or tax code goes to the registry window in both modes; it is
        // an empty text when the case has no row.
        const QString confronto = pratica->eof() ? QString() : campo(*pratica, "PartitaIVA_CF");
        pratica->close();
        long id = 0;
        frm_19_PersoneFisiche registro;
        if (cmdAggPersona->caption() != kSalvaInAnagrafica) {
            registro.OpenForm(txt(1).text() + QLatin1Char(' ') + txt(2).text(), txt(1).text(), txt(2).text(), id, false,
                              true, confronto, false, nullptr, nullptr);
        } else {
            if (!datiPersona) datiPersona = std::make_unique<newZelvoDll3::clsDatiAnagrafici>();
            // What is on screen now replaces what cercaPersonaDigitata took from the stored row,
            // which may be older than the last typing. The e-mail parts are emptied, while
            // ResidenzaDomicilio is not touched and keeps what the look-up left in it.
            newZelvoDll3::clsDatiAnagrafici& d = *datiPersona;
            d.Cittadinanza = TxtStato(7).text();
            d.CodFiscal = txt(6).text();
            d.CognomeDenom = txt(1).text();
            d.dataNascita = dtp(10).text();
            d.Nome = txt(2).text();
            d.sesso = Com(1).text();
            d.PRVNascita = TxtPrv(0).text();
            d.StatoNascita = TxtStato(4).text();
            d.ComuneNascita = txt(50).text();
            d.PRVRes = TxtPrv(1).text();
            d.StatoRes = TxtStato(5).text();
            d.ComuneRes = txt(48).text();
            d.CAPRes = txt(3).text();
            d.NrCivicoRes = txt(7).text();
            d.ViaRes = txt(5).text();
            d.NomeEmail.clear();
            d.SitoEmail.clear();
            registro.OpenForm(d.CognomeDenom + QLatin1Char(' ') + d.Nome, d.CognomeDenom, d.Nome, id, false, true,
                              confronto, true, &d, this);
        }
        if (id <= 0) return;
        // The person is read again by key before the list is reloaded, so an id whose row is not
        // in the registry leaves the list as it is.
        auto rs = globali().dbZelvo->openRecordset(
            QStringLiteral("SELECT IDPersona FROM ANAGRAFICA_PERSONE_FISICHE WHERE IDPersona = ?"),
            dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
        if (rs->eof()) return;
        rs->close();
        SceltaPersone::CaricaListaPersone(*CmbCognome, id);
    });
}

// ---- The person pickers of the grid details ------------------------------------------------

namespace {

// A person type of selezionaPersona with the indexes in txt of its surname and name boxes. The
// numbers must agree with the case of that type: 39 and 40 for type 4, 43 and 44 for type 6, 82
// and 83 for type 31.
struct Selettore {
    int tipo;
    int cognome;
    int nome;
};

}  // namespace

void frm_36_ModuloI1::CmbAnagraficaPersone_Click(int tipo) {
    if (caricamentoInCorso) return;
    // Types other than 4 and 6 fall to the AC list, and the choice of boxes below falls the same
    // way, so a new type needs a branch in both expressions.
    ui::ComboBox* lista = tipo == 4 ? CmbAnagrafica20 : tipo == 6 ? CmbAnagraficaAB : CmbAnagraficaAC;
    if (lista->listIndex() < 0) return;
    comando("CmbAnagrafica_Click", [this, tipo, lista] {
        const Selettore s = tipo == 4 ? Selettore{4, 39, 40} : tipo == 6 ? Selettore{6, 43, 44} : Selettore{31, 82, 83};
        QString cognome, nome;
        SceltaPersone::DividiVoce(lista->text(), cognome, nome);
        // Same order as in CmbCognome_Click: the old name goes first, and the new one is passed on
        // as an argument and written from the registry row.
        txt(s.nome).setText(QString());
        txt(s.cognome).setText(cognome);
        selezionaPersona(s.tipo, txt(s.cognome).text(), nome, 0);
    });
}

void frm_36_ModuloI1::CmdAnagrafica_Click(int Index) {
    comando("CmdAnagrafica_Click", [this, Index] {
        // The button's index is translated into a person type: 2 gives type 4, 0 gives type 6 and
        // other indexes give type 31. The list on the next line must follow the same mapping.
        const Selettore s = Index == 2 ? Selettore{4, 39, 40} : Index == 0 ? Selettore{6, 43, 44} : Selettore{31, 82, 83};
        ui::ComboBox* lista = Index == 2 ? CmbAnagrafica20 : Index == 0 ? CmbAnagraficaAB : CmbAnagraficaAC;
        const long id = SceltaPersone::ScegliInAnagrafica(txt(s.cognome).text(), txt(s.nome).text());
        // A key of 1 or more is a person chosen, and the names are left empty because the key
        // decides. Otherwise the boxes stay as typed and the list is reloaded with key 0, which
        // stands for no person.
        if (id >= 1)
            selezionaPersona(s.tipo, QString(), QString(), id);
        else
            SceltaPersone::CaricaListaPersone(*lista, 0);
    });
}
