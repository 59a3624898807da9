/*
 * Shows the stored persons as a list with a two-tab detail, for browsing and editing them or for
 * choosing one on behalf of a caller. OpenForm puts the request into members before attendiScelta;
 * Form_Load then prepares the controls and calls CaricaLista, which selects a person matching the
 * requested names and shows it through lsvElementi_Click. The handlers share idCorrente, which is
 * -1 for a new person and 0 after a selection that was not confirmed. Pending edits pass through
 * RichiestaSalvataggio before another person or a new one takes over the fields.
 */
#include "desktop/registry/frm_19_PersoneFisiche.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCodiceFiscale.h"
#include "core/common/commonCombo.h"
#include "desktop/registry/ConsegnaChiamante.h"
#include "desktop/framework/Impaginazione.h"
#include "platform/vb/Funzioni.h"

#include <QVBoxLayout>

namespace {

const QString CRp = QStringLiteral("\r");

QString testoPersona(dao::Recordset& rs, const QString& campo) { return rs.value(campo).toText(); }

}  // namespace

frm_19_PersoneFisiche::frm_19_PersoneFisiche()
    : FinestraArchivio(QStringLiteral("frm_19_PersoneFisiche"), QStringLiteral("(19) Anagrafica Locale Persone Fisiche")) {
    // The first string of each entry is the key that tool() is called with elsewhere in this
    // class, so renaming one means changing those calls too. ImpostaModificato also reaches two
    // tools by their position in this band, so the order of the entries matters as well.
    aggiungiBanda(QStringLiteral("bndToolbar"),
                  {
                      {"cmdChiudi", "Chiudi", "Annulla selezione", registro::Strumento::Pulsante},
                      {"cmdSalva", "Salva", "Salva", registro::Strumento::Pulsante},
                      {"cmdNuovo", "Nuovo", "Nuovo", registro::Strumento::Pulsante},
                      {"cmdElimina", "Elimina", "Elimina", registro::Strumento::Pulsante},
                      {"miSeparator", "", "", registro::Strumento::Separatore},
                      {"cmdIconeGrandi", "Icone grandi", "Icone grandi", registro::Strumento::Interruttore},
                      {"cmdIconePiccole", "Icone piccole", "Icone piccole", registro::Strumento::Interruttore},
                      {"cmdElenco", "Elenco", "Elenco", registro::Strumento::Interruttore},
                      {"cmdDettagli", "Dettagli", "Dettagli", registro::Strumento::Interruttore},
                      {"txtRicerca", "Ricerca", "Scrivere qui il nome, cognome o codice fiscale per cercare una persona",
                       registro::Strumento::CasellaTesto},
                      {"cmdFiltra", "Filtra", "Filtra le persone in base al testo contenuto nella casella di ricerca",
                       registro::Strumento::Interruttore},
                  });
    sinistraSeparatore = 4900;
    // The controls have to exist before collegaEventi connects them, and the two hooks below reach
    // the same controls once the window loads or is resized.
    costruisci();
    collegaEventi();
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
}

frm_19_PersoneFisiche::~frm_19_PersoneFisiche() = default;

void frm_19_PersoneFisiche::costruisci() {
    using impaginazione::nuovaCasella;
    using impaginazione::nuovaLista;
    // cmdSeleziona belongs to the detail area; OpenForm makes it visible when the caller allows a
    // selection and has not asked for a single person.
    sstElemento = dettaglioASchede({QStringLiteral("Generali"), QStringLiteral("Domicilio/Residenza")},
                                   QStringLiteral("Seleziona Persona"), cmdSeleziona);

    const QString siglaStato = QStringLiteral("Sigla dello stato");
    const QString statoSede = QStringLiteral("Stato della sede legale");
    // The index tells the use of each country pair: 0 is the residence on the second tab, 1 the
    // birth country and 2 the citizenship, both on the first. The pairs are made here, ahead of
    // the pages, because the riga calls below take references to them.
    for (int i = 0; i < 3; ++i) {
        QWidget* pagina = sstElemento->page(i == 0 ? 1 : 0);
        txtStato.add(i, nuovaCasella(pagina, QString(), 50, siglaStato));
        cmbStato.add(i, nuovaLista(pagina, QString(), statoSede));
        txtStato(i).setFixedWidth(50);
    }

    // Tab 0: "Generali".
    QWidget* p0 = sstElemento->page(0);
    impaginazione::Pagina generali(p0);
    txtCognome = nuovaCasella(p0, QStringLiteral("txtCognome"), 25);
    txtNome = nuovaCasella(p0, QStringLiteral("txtNome"), 25);
    // An Italian personal tax code has 16 characters, hence the limit.
    txtCodiceFiscale = nuovaCasella(p0, QStringLiteral("txtCodiceFiscale"), 16);
    larghezzaCodiceFiscale(*txtCodiceFiscale);
    cboSesso = nuovaLista(p0, QStringLiteral("cboSesso"));
    // The blank entry lets the list show that nothing is chosen yet; ControllaObbligatori treats
    // that empty text as a missing value. M and F are also the values CaricaLista looks for when
    // it picks an icon.
    cboSesso->addItem(QString());
    cboSesso->addItem(QStringLiteral("M"));
    cboSesso->addItem(QStringLiteral("F"));
    // Ten characters are just enough for a date written dd/mm/yyyy.
    dtpDataNascita = nuovaCasella(p0, QStringLiteral("dtpDataNascita"), 10);
    txtProvinciaNascita = nuovaCasella(p0, QStringLiteral("txtProvinciaNascita"), 2);
    txtComuneNascita = nuovaCasella(p0, QStringLiteral("txtComuneNascita"), 30);
    // Index 0 is the search button beside the birth town; index 1, added with the second tab,
    // stands beside the town of residence.
    cmdCerca.add(0, new ui::CommandButton(p0, QStringLiteral("&Cerca")));
    TxtEmailCertN = nuovaCasella(p0, QStringLiteral("TxtEmailCertN"), 40);
    TxtEmailCertD = nuovaCasella(p0, QStringLiteral("TxtEmailCertD"), 40);
    generali.riga(QStringLiteral("Cognome"), {txtCognome}, impaginazione::Allarga::primo, QStringLiteral("Cognome"));
    generali.riga(QStringLiteral("Nome"), {txtNome}, impaginazione::Allarga::primo, QStringLiteral("Nome"));
    generali.riga(QStringLiteral("Codice fiscale"), {txtCodiceFiscale}, impaginazione::Allarga::nessuno, QStringLiteral("Codicefiscale"));
    generali.riga(QStringLiteral("Sesso"), {cboSesso}, impaginazione::Allarga::nessuno, QStringLiteral("Sesso"));
    generali.riga(QStringLiteral("Data di nascita"), {dtpDataNascita}, impaginazione::Allarga::nessuno, QStringLiteral("DataNascita"));
    generali.riga(QStringLiteral("Stato nascita"), {&txtStato(1), &cmbStato(1)}, impaginazione::Allarga::nessuno, QStringLiteral("StatoNascita"));
    generali.riga(QStringLiteral("Prov. nascita"), {txtProvinciaNascita}, impaginazione::Allarga::nessuno, QStringLiteral("ProvinciaNascita"));
    generali.riga(QStringLiteral("Comune nascita"), {txtComuneNascita, &cmdCerca(0)}, impaginazione::Allarga::nessuno, QStringLiteral("ComuneNascita"));
    generali.riga(QStringLiteral("Cittadinanza"), {&txtStato(2), &cmbStato(2)}, impaginazione::Allarga::nessuno, QStringLiteral("Cittadinanza"));
    auto* chiocciola = new ui::Label(p0, QStringLiteral("Nome @ Dominio"));
    generali.riga(QStringLiteral("Email certificata"), {TxtEmailCertN, chiocciola, TxtEmailCertD}, impaginazione::Allarga::nessuno, QStringLiteral("EmailCertificata"));
    generali.chiudi();
    tabulazioneSecondoRighe(*generali.griglia());

    // Tab 1: "Domicilio/Residenza".
    QWidget* p1 = sstElemento->page(1);
    impaginazione::Pagina residenza(p1);
    txtPrv = nuovaCasella(p1, QStringLiteral("txtPrv"), 2, QStringLiteral("Sigla della provincia"));
    txtPrv->setFixedWidth(40);
    CmbPrv = nuovaLista(p1, QStringLiteral("CmbPrv"));
    txtComuneResidenza = nuovaCasella(p1, QStringLiteral("txtComuneResidenza"), 30);
    cmdCerca.add(1, new ui::CommandButton(p1, QStringLiteral("&Cerca")));
    txtFrazioneResidenza = nuovaCasella(p1, QStringLiteral("txtFrazioneResidenza"), 25,
                                        QStringLiteral("Frazione o località di residenza"));
    txtIndirizzo = nuovaCasella(p1, QStringLiteral("txtIndirizzo"), 30, QStringLiteral("Indirizzo di residenza"));
    txtCivico = nuovaCasella(p1, QStringLiteral("txtCivico"), 8, QStringLiteral("Numero civico della residenza"));
    txtCAPResidenza = nuovaCasella(p1, QStringLiteral("txtCAPResidenza"), 5);
    txtPressoResidenza = nuovaCasella(p1, QStringLiteral("txtPressoResidenza"), 30,
                                      QStringLiteral("Soggetto presso il quale la persona fisica ha eletto la propria residenza"));
    cmdNormalizza.add(0, new ui::CommandButton(p1, QStringLiteral("&Normalizza")));
    // Hidden at first; Form_Load shows it when globali().normalizzatorePresente is set.
    cmdNormalizza(0).setVisible(false);
    // The limit 0 means no maximum length. The box is hidden and disabled, yet it still gets a
    // place in the CAP row below.
    txt.add(35, nuovaCasella(p1, QString(), 0));
    txt(35).setVisible(false);
    txt(35).setEnabled(false);
    txtPrefissoTelefono = nuovaCasella(p1, QStringLiteral("txtPrefissoTelefono"), 4);
    txtTelefono = nuovaCasella(p1, QStringLiteral("txtTelefono"), 11);
    txtPrefissoFax = nuovaCasella(p1, QStringLiteral("txtPrefissoFax"), 4);
    txtFax = nuovaCasella(p1, QStringLiteral("txtFax"), 11);
    Opt.add(0, new ui::OptionButton(p1, QStringLiteral("Residenza")));
    Opt.add(1, new ui::OptionButton(p1, QStringLiteral("Domicilio")));
    Opt(0).setVisible(false);
    Opt(1).setVisible(false);
    residenza.riga(QStringLiteral("Stato"), {&txtStato(0), &cmbStato(0)}, impaginazione::Allarga::nessuno, QStringLiteral("Stato"));
    residenza.riga(QStringLiteral("Provincia"), {txtPrv, CmbPrv}, impaginazione::Allarga::nessuno, QStringLiteral("Provincia"));
    // Tab goes from each code box past its list.
    impaginazione::unaFermata(txtStato(1), cmbStato(1));
    impaginazione::unaFermata(txtStato(2), cmbStato(2));
    impaginazione::unaFermata(txtStato(0), cmbStato(0));
    impaginazione::unaFermata(*txtPrv, *CmbPrv);
    residenza.riga(QStringLiteral("Comune"), {txtComuneResidenza, &cmdCerca(1)}, impaginazione::Allarga::nessuno, QStringLiteral("Comune"));
    residenza.riga(QStringLiteral("Frazione"), {txtFrazioneResidenza}, impaginazione::Allarga::nessuno, QStringLiteral("Frazione"));
    residenza.riga(QStringLiteral("Indirizzo"), {txtIndirizzo}, impaginazione::Allarga::primo, QStringLiteral("Indirizzo"));
    residenza.riga(QStringLiteral("Civico"), {txtCivico}, impaginazione::Allarga::nessuno, QStringLiteral("Civico"));
    residenza.riga(QStringLiteral("CAP"), {txtCAPResidenza, &cmdNormalizza(0), &txt(35), &Opt(0), &Opt(1)}, impaginazione::Allarga::nessuno, QStringLiteral("CAP"));
    residenza.riga(QStringLiteral("Presso"), {txtPressoResidenza}, impaginazione::Allarga::primo, QStringLiteral("Presso"));
    residenza.riga(QStringLiteral("Telefono"), {txtPrefissoTelefono, txtTelefono}, impaginazione::Allarga::nessuno, QStringLiteral("Telefono"));
    residenza.riga(QStringLiteral("Fax"), {txtPrefissoFax, txtFax}, impaginazione::Allarga::nessuno, QStringLiteral("Fax"));
    residenza.chiudi();
    tabulazioneSecondoRighe(*residenza.griglia());

    // The detail stays hidden until a person is clicked or a new one is started.
    sstElemento->setVisible(false);
    moveTwips(0, 700, 11535, 7200);
}

// ---- opening -----------------------------------------------------------------

void frm_19_PersoneFisiche::OpenForm(const QString& cognomeNomeDato, const QString& cognomeDato, const QString& NomeDato,
                                     long& idPersonaSelezionata, bool soloElemento, bool selezione,
                                     const QString& codFiscaleDaConfrontare, bool nuovoSoggetto,
                                     newZelvoDll3::clsDatiAnagrafici* nuovaPersona, ui::Form* padre) {
    // The request is copied into members first because Form_Load and CaricaLista take no arguments
    // and read it from there.
    cognomeNome = cognomeNomeDato;
    Nome = NomeDato;
    cognome = cognomeDato;
    codFiscaleImpresaIndividualeDaConfrontare = codFiscaleDaConfrontare;
    soloElementoSelezionato = soloElemento;
    permettiSelezione = selezione;
    NewSoggetto = nuovoSoggetto;
    // For a new subject the names and the tax code come from the personal data object and replace
    // the arguments copied above. When the caller passes no object, proprio_ stands in, so
    // NewPeople can be dereferenced in the lines that follow.
    if (NewSoggetto) {
        NewPeople = nuovaPersona ? nuovaPersona : &proprio_;
        FormPadre = padre;
        // Surname, one space, name: the same form CaricaLista builds from a row when it has only
        // cognomeNome to compare.
        cognomeNome = NewPeople->CognomeDenom + QLatin1Char(' ') + NewPeople->Nome;
        Nome = NewPeople->Nome;
        cognome = NewPeople->CognomeDenom;
        codFiscaleImpresaIndividualeDaConfrontare = NewPeople->CodFiscal;
        idCorrente = -1;
    }
    // A single-person request wins over a selection request: the given id becomes current and
    // cmdSeleziona is not shown here. An id below 1 is allowed, since CaricaLista then searches by
    // surname and name instead.
    if (soloElementoSelezionato)
        idCorrente = idPersonaSelezionata;
    else if (permettiSelezione)
        cmdSeleziona->setVisible(true);
    else
        idCorrente = -1;
    // The id goes on by reference, so what is written to it reaches the variable of OpenForm's
    // caller.
    attendiScelta(idPersonaSelezionata);
}

void frm_19_PersoneFisiche::riempiListeStati() {
    for (ui::ComboBox* c : cmbStato.items())
        commonCombo::CaricaComboValoreInTesta(*c, QStringLiteral("TABELLA_STA"), QStringLiteral("CODICE"),
                                              QStringLiteral("DESCRIZIONE"), QStringLiteral("I"));
}

void frm_19_PersoneFisiche::Form_Load() {
    strumentiIniziali();
    // Searching makes no sense when one given person is shown, so both search tools are hidden and
    // disabled in that mode.
    for (const char* nome : {"txtRicerca", "cmdFiltra"}) {
        tool(QString::fromLatin1(nome)).setEnabled(!soloElementoSelezionato);
        tool(QString::fromLatin1(nome)).setVisible(!soloElementoSelezionato);
    }
    sstElemento->setVisible(false);
    separatoreInPrimoPiano();
    // Outside single-person mode no row is current at the start, whatever id came in; a match
    // found by CaricaLista sets it again.
    if (!soloElementoSelezionato) idCorrente = -1;
    impostaVista(registro::lvwReport);
    tool(QStringLiteral("cmdDettagli")).setChecked(true);
    // A lookup table that cannot be read must not keep the window from opening. If the provinces
    // fail, the country lists are not attempted, because both calls share this block.
    try {
        commonCombo::CaricaComboLookup(*CmbPrv, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                       QStringLiteral("DESCRIZIONE"), QString(), false);
        riempiListeStati();
    } catch (const vb::Errore&) {
        // The lists stay as far as they were filled.
    }
    dtpDataNascita->setText(QString());
    // Filling the controls is not an edit by the user, so the window starts with nothing to save.
    ImpostaModificato(false);
    ImpostaColonne();
    adattaAlContenuto();
    // Comes after the lookup lists and the columns are ready, because a person that matches the
    // request is loaded into the detail during this call.
    CaricaLista();
    // Has to follow CaricaLista: a match there goes through lsvElementi_Click, which empties and
    // refills these same fields.
    if (NewSoggetto) {
        CaricaCampi();
        mostraNuovoSoggetto(*sstElemento);
    }
    cmdNormalizza(0).setVisible(globali().normalizzatorePresente);
    ui::setScreenMousePointer(ui::vbDefault);
}

void frm_19_PersoneFisiche::Form_Resize() {
    // Single-person mode uses a fixed list height, as there is little to list; otherwise -1 is
    // passed in place of a height.
    impostaAltezzaLista(soloElementoSelezionato ? 2000 : -1);
}

void frm_19_PersoneFisiche::Form_Unload() {
    // Closing the window without cmdSeleziona_Click counts as no choice, so idCorrente goes to 0.
    // When selection was not allowed, idCorrente is left as it is.
    if (permettiSelezione && !selezioneConfermata) idCorrente = 0;
    // Cleared so that a confirmation holds for one closing and not for the next.
    selezioneConfermata = false;
}

// ---- list --------------------------------------------------------------------

void frm_19_PersoneFisiche::ImpostaColonne() {
    // Old columns go first, so a repeated call does not add them twice. Column 0 takes the item
    // text, and the two after it take sub-items 1 and 2 set in CaricaLista.
    lsvElementi->clearColumns();
    lsvElementi->addColumn(QStringLiteral("Persona"), 1750, QStringLiteral("Persona"));
    lsvElementi->addColumn(QStringLiteral("Nascita"), 1050, QStringLiteral("Datadinascita"));
    lsvElementi->addColumn(QStringLiteral("Codice fiscale"), 1900, QStringLiteral("Codicefiscale"));
}

QString frm_19_PersoneFisiche::CostruisciFiltro(const QString& testo, dao::Params& parametri) const {
    // Empty text gives no WHERE clause, and the whole list is shown.
    if (testo.isEmpty()) return QString();
    auto alternative = [&parametri](const QString& pezzo) {
        const QString modello = QLatin1Char('*') + Stringa::LetteraleLike(pezzo) + QLatin1Char('*');
        // The values must go in the order of the question marks: pattern, pattern, plain piece.
        // The names are searched for the piece anywhere inside them, while the tax code has to be
        // equal to it.
        parametri << modello << modello << pezzo;
        return QStringLiteral("(cognome LIKE ? OR nome LIKE ? OR codiceFiscale = ?)");
    };
    QString condizione = QStringLiteral(" WHERE ") + alternative(testo);
    // The whole text is tried first, then each word, all joined by OR, so a person matching one
    // word is enough. For "ab cd" the pieces are "ab cd", "ab" and "cd", which makes three groups
    // and nine parameters.
    for (const QString& pezzo : testo.split(QLatin1Char(' '))) condizione += QStringLiteral(" OR ") + alternative(pezzo);
    return condizione;
}

void frm_19_PersoneFisiche::CaricaLista() {
    try {
        // Marks the list as being filled; the flag is set before the old items are removed.
        caricamentoInCorso = true;
        lsvElementi->clearItems();
        QString sql;
        dao::Params parametri;
        if (soloElementoSelezionato) {
            // With no usable id the person is looked up by exact surname and name, so several rows
            // can come back; with an id at most the row of that person is wanted.
            if (idCorrente < 1) {
                sql = QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE cognome = ? AND nome = ?");
                parametri << cognome << Nome;
            } else {
                sql = QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE WHERE idPersona = ?");
                // Wrapped in a Variant because the parameter list holds values of different kinds.
                parametri << vb::Variant(idCorrente);
            }
            setCaption(QStringLiteral("(19) Anagrafica della persona ") + cognomeNome);
            impostaAltezzaLista(1000);
        } else if (tool(QStringLiteral("cmdFiltra")).checked()) {
            const QString testo = tool(QStringLiteral("txtRicerca")).text();
            // CostruisciFiltro adds its values to parametri while it builds the condition, and its
            // result may be empty, so ORDER BY brings its own leading space.
            sql = QStringLiteral("SELECT * FROM ANAGRAFICA_PERSONE_FISICHE") + CostruisciFiltro(testo, parametri) +
                  QStringLiteral(" ORDER BY cognome, nome");
        } else {
            sql = QStringLiteral("Select * from ANAGRAFICA_PERSONE_FISICHE order by cognome,nome");
        }
        auto rs = registro::baseDati().openRecordset(sql, parametri, dao::dbOpenSnapshot);
        // The placeholder is added only when the query returned nothing, and the loop below then
        // does not run. Its key has the same C plus number form as the keys of real rows.
        if (rs->eof()) aggiungiSegnaposto(QStringLiteral("C0"), QStringLiteral("<Nessuna persona inserita>"), QStringLiteral("image"));
        int trovate = 0;
        for (; !rs->eof(); rs->moveNext()) {
            const QString c = testoPersona(*rs, QStringLiteral("cognome"));
            const QString n = testoPersona(*rs, QStringLiteral("nome"));
            bool corrisponde = false;
            // Separate surname and name are the stricter test and are used when both are known;
            // the joined form serves only when one of them is empty. The comparison is exact, with
            // case and spaces counting, while the text shown in the list is trimmed.
            if (!cognome.isEmpty() && !Nome.isEmpty())
                corrisponde = c == cognome && n == Nome;
            else if (!cognomeNome.isEmpty())
                corrisponde = c + QLatin1Char(' ') + n == cognomeNome;
            // Upper case makes a stored "m" pick the same icon as "M"; other values, the empty one
            // included, get the neutral icon.
            const QString sesso = testoPersona(*rs, QStringLiteral("sesso")).toUpper();
            const QString icona = sesso == QLatin1String("M")   ? QStringLiteral("imgUomo")
                                  : sesso == QLatin1String("F") ? QStringLiteral("imgDonna")
                                                                : QStringLiteral("image");
            if (corrisponde) ++trovate;
            // Matches are placed at the head in the order found: the first at position 1, the
            // second at 2, while the other rows get -1 and keep the query order. The key joins C
            // and the id, so person 42 has the key C42.
            ui::ListItem* voce = aggiungiVoce(corrisponde ? trovate : -1,
                                              QStringLiteral("C") + QString::number(rs->value(QStringLiteral("IDPersona")).toLong()),
                                              vb::trim(c) + QLatin1Char(' ') + vb::trim(n), icona);
            const vb::Variant nascita = rs->value(QStringLiteral("dataNascita"));
            // A null birth date is tested apart, so it shows as an empty cell and is not
            // formatted.
            voce->setSubItem(1, nascita.isNull() ? QString() : vb::format(nascita, QStringLiteral("dd/mm/yyyy")));
            voce->setSubItem(2, testoPersona(*rs, QStringLiteral("codiceFiscale")));
        }
        rs->close();
        // With at least one match, item 1 is the first of them. Setting the selection here is
        // followed by an explicit call of the click handler, which loads the detail.
        if (trovate >= 1) {
            lsvElementi->setSelectedItem(lsvElementi->item(1));
            lsvElementi_Click();
            // The first namesake is already selected when the user is told that there are more,
            // with their number.
            if (trovate > 1)
                registro::avvisaOmonimi(trovate, QStringLiteral("persone con lo stesso Nome e Cognome!"));
        }
        caricamentoInCorso = false;
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("CaricaLista"), e);
        listaNonCaricata(e);
    }
}

void frm_19_PersoneFisiche::lsvElementi_Click() {
    ui::ListItem* voce = lsvElementi->selectedItem();
    if (!voce) {
        sstElemento->setVisible(false);
        return;
    }
    sstElemento->setVisible(true);
    tool(QStringLiteral("cmdElimina")).setEnabled(true);
    tool(QStringLiteral("cmdChiudi")).setEnabled(true);
    // The key is kept as text because the prompt below can rebuild the list, after which the item
    // pointer must not be used.
    const QString chiave = voce->key();
    // On cancel idCorrente and the fields stay with the previous person, so the edits are not
    // lost.
    if (RichiestaSalvataggio() == ui::vbCancel) return;
    // A save in the prompt fills the list again: the row clicked is found anew.
    try {
        ui::ListItem* ancora = lsvElementi->item(vb::Variant(chiave));
        // A failed lookup by key is ignored, and the handler goes on with whatever row is selected
        // now, or stops if there is none.
        if (ancora != lsvElementi->selectedItem()) lsvElementi->setSelectedItem(ancora);
    } catch (const vb::Errore&) {
    }
    voce = lsvElementi->selectedItem();
    if (!voce) return;
    // From here the clicked row is the current one. idCorrente is set before CaricaCampi, and the
    // fields are emptied first so that nothing of the previous person remains.
    idCorrente = idDaChiave(voce->key());
    if (idCorrente >= 0) {
        SvuotaCampi();
        CaricaCampi();
        // Loading fills the same boxes the user types in, so the changed state is cleared once it
        // is done.
        ImpostaModificato(false);
        if (cognomeNome.isEmpty()) txtNome->setFocus();
    }
}

// ---- tools and commands ------------------------------------------------------

void frm_19_PersoneFisiche::ImpostaModificato(bool flag) {
    modificato = flag;
    // Saving needs a pending change, while deleting and starting a new person need none: with flag
    // true only cmdSalva of these three is enabled, with false the other two.
    tool(QStringLiteral("cmdSalva")).setEnabled(flag);
    tool(QStringLiteral("cmdElimina")).setEnabled(!flag);
    tool(QStringLiteral("cmdNuovo")).setEnabled(!flag);
    if (soloElementoSelezionato) {
        registro::Banda& banda = actbAnagrafica->bands(QStringLiteral("bndToolbar"));
        // Runs after the lines above so that it overrides them: in single-person mode these two
        // positions stay disabled whatever flag says.
        banda.tools(2).setEnabled(false);
        banda.tools(3).setEnabled(false);
    }
    tool(QStringLiteral("cmdFiltra")).setEnabled(true);
}

void frm_19_PersoneFisiche::ChiudiElemento() {
    SvuotaCampi();
    dettaglioChiuso(*sstElemento);
}

void frm_19_PersoneFisiche::NuovoElemento() {
    // Must come before idCorrente changes, since a save made from the prompt still concerns the
    // person shown until now.
    if (RichiestaSalvataggio() == ui::vbCancel) return;
    idCorrente = -1;
    // The flag covers the filling below, which is done by the program and not by the user.
    caricamentoInCorso = true;
    cognomeNome.clear();
    riempiListeStati();
    SvuotaCampi();
    for (int i = 0; i < 3; ++i) txtStato(i).setText(QStringLiteral("I"));
    caricamentoInCorso = false;
    sstElemento->setVisible(true);
    sstElemento->setTab(0);
    tool(QStringLiteral("cmdNuovo")).setEnabled(false);
    tool(QStringLiteral("cmdChiudi")).setEnabled(true);
    ImpostaModificato(false);
}

void frm_19_PersoneFisiche::SalvaElemento() {
    // Trimmed before the checks, so a name of spaces only counts as missing. The stored text then
    // equals the cognome and Nome set below, which CaricaLista compares exactly.
    txtCognome->setText(vb::trim(txtCognome->text()));
    txtNome->setText(vb::trim(txtNome->text()));
    if (!ControllaObbligatori()) return;
    if (!capAccettato(txtStato(0).text(), txtCAPResidenza->text())) return;
    // -1 is the result taken as a successful save, here and in RichiestaSalvataggio; any other
    // value leaves the change pending.
    if (Salva() == -1) {
        // Cleared before the reload, because CaricaLista ends in lsvElementi_Click, which goes
        // through RichiestaSalvataggio.
        ImpostaModificato(false);
        // These become the names to look for, so the reload brings the saved person to the head of
        // the list and selects it.
        cognome = txtCognome->text();
        Nome = txtNome->text();
        CaricaLista();
    }
}

bool frm_19_PersoneFisiche::ControllaObbligatori() {
    // A tool click leaves the focus where it is: the birth date typed is
    // completed (or refused) here as on leaving its box.
    bool rifiutata = false;
    dtpDataNascita_Validate(rifiutata);
    if (rifiutata) return false;
    // Missing items are gathered so that one message names them all, rather than stopping at the
    // first.
    QString mancanti;
    if (txtNome->text().isEmpty()) mancanti += QStringLiteral("nome");
    if (txtCognome->text().isEmpty()) mancanti += CRp + QStringLiteral("cognome");
    // The tax code is required only of persons with citizenship I; others can be stored without
    // it.
    if (txtCodiceFiscale->text().isEmpty() && txtStato(2).text().toUpper() == QLatin1String("I"))
        mancanti += CRp + QStringLiteral("codice fiscale");
    if (cboSesso->text().isEmpty()) mancanti += CRp + QStringLiteral("sesso");
    if (dtpDataNascita->text().isEmpty()) mancanti += CRp + QStringLiteral("data di nascita");
    if (txtStato(2).text().isEmpty()) mancanti += CRp + QStringLiteral("cittadinanza");
    if (!mancanti.isEmpty()) {
        ui::msgBox(QStringLiteral("Attenzione, non è possibile memorizzare la persona fisica corrente se non si forniscono "
                                  "le seguenti informazioni obbligatorie:") +
                       CRp + mancanti.toUpper(),
                   ui::vbCritical);
        return false;
    }
    if (txtStato(2).text() == QLatin1String("I") && !vb::trim(txtCodiceFiscale->text()).isEmpty()) {
        double seriale = 0;
        if (!vb::textToDateSerial(dtpDataNascita->text(), &seriale)) {
            // A birth date that is no date cannot be compared with the tax code.
            ui::msgBox(QStringLiteral("Valore data errato!"), ui::vbCritical);
            return false;
        }
        // What is wrong with the code and that the save stops, in one box.
        QString motivo;
        // verificaCFDatiAnagrafici fills motivo with the reason; an empty one is left out, so the
        // message does not begin with blank lines.
        if (!commonCodiceFiscale::verificaCFDatiAnagrafici(txtCodiceFiscale->text(), txtCognome->text(), txtNome->text(),
                                                           vb::serialToDateTime(seriale).date(), cboSesso->text(), &motivo)) {
            ui::msgBox((motivo.isEmpty() ? QString() : motivo + CRp + CRp) +
                           QStringLiteral("Salvataggio anagrafica persona annullato!"),
                       ui::vbExclamation);
            return false;
        }
    }
    return true;
}

int frm_19_PersoneFisiche::RichiestaSalvataggio() {
    return chiediSalvataggio(txtCognome->text() + QLatin1Char(' ') + txtNome->text(),
                             [this] { return ControllaObbligatori() && Salva() == -1; });
}

QString frm_19_PersoneFisiche::domandaEliminazione(const ui::ListItem& voce) const {
    return QStringLiteral("Sei sicuro di voler eliminare ") + voce.text() + QStringLiteral("'?");
}

void frm_19_PersoneFisiche::dopoEliminazione() {
    CaricaLista();
    // Emptied after the reload, because CaricaLista can load a matching person into these fields.
    SvuotaCampi();
    dopoEliminazioneComune(*sstElemento);
}

// ---- hand-over -----------------------------------------------------------------

void frm_19_PersoneFisiche::cmdSeleziona_Click() {
    if (!elementoScelto(QStringLiteral("persona"))) return;
    // The comparison is made only when the caller gave a tax code and allows a selection. If the
    // codes differ the user may still accept; otherwise the window stays open for another choice.
    if (!codFiscaleImpresaIndividualeDaConfrontare.isEmpty() && permettiSelezione &&
        txtCodiceFiscale->text() != codFiscaleImpresaIndividualeDaConfrontare &&
        !codiceDiversoAccettato(QStringLiteral("Il codice fiscale della persona selezionata non coincide"),
                                QStringLiteral("col codice fiscale della ditta individuale nel modello di base!")))
        return;
    // The hand-over to the calling form happens before unload, while the fields still hold the
    // chosen person. Without a calling form it is skipped, and the selection is still confirmed.
    if (NewSoggetto && FormPadre) registro::consegnaPersona(*FormPadre);
    // Must be set before unload, or Form_Unload would take the closing for a cancelled selection
    // and set idCorrente to 0.
    selezioneConfermata = true;
    unload();
}
