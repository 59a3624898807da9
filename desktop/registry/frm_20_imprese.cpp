/*
 * Runs the window where local companies are listed, searched, edited, deleted and chosen for a
 * calling window. OpenForm stores the caller's request in members and then loads the form;
 * Form_Load prepares the list, and CaricaLista turns those members and the toolbar's state into
 * one query. A click on a row passes through the save prompt, puts the row's key in idCorrente and
 * refills the detail tabs. idCorrente ties the steps together: it names the company shown and is
 * -1 for a new one. The request must therefore be stored before load(), and a choice confirmed
 * before unload().
 */
#include "desktop/registry/frm_20_imprese.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/Stringa.h"
#include "core/common/commonCombo.h"
#include "core/data/commonDB.h"
#include "desktop/registry/ConsegnaChiamante.h"
#include "desktop/framework/Impaginazione.h"
#include "platform/vb/Funzioni.h"

#include <QVBoxLayout>

namespace {

// Line break inside a message-box text; cmdSeleziona_Click joins its two sentences with it.
const QString CRi = QStringLiteral("\r");

}  // namespace

// Builds every control up front, so OpenForm and the event handlers can use the pointers without
// testing them. Only the work that depends on the caller's request is left to Form_Load, which is
// hooked to onLoad as the last step.
frm_20_imprese::frm_20_imprese()
    : FinestraArchivio(QStringLiteral("frm_20_imprese"), QStringLiteral("(20) Anagrafica Locale Imprese")) {
    // The company archive has no key handler of its own: Esc leaves it open.
    setEscapeCloses(false);
    // The first string of each entry is the name by which the rest of the class finds the tool:
    // tool("cmdFiltra"), tool("txtRicerca") and the others are plain text lookups, so a name
    // changed here must be changed there too.
    aggiungiBanda(QStringLiteral("bndToolbar"),
                  {
                      {"cmdChiudi", "Chiudi", "Annulla selezione", registro::Strumento::Pulsante},
                      {"cmdSalva", "Salva", "Salva", registro::Strumento::Pulsante},
                      {"cmdNuovo", "Nuovo", "Nuovo", registro::Strumento::Pulsante},
                      {"cmdElimina", "Elimina", "Elimina", registro::Strumento::Pulsante},
                      {"miSeparator", "", "", registro::Strumento::Separatore},
                      {"cmdIconePiccole", "Icone Piccole", "Rimuove la selezione sulla singola impresa",
                       registro::Strumento::Interruttore},
                      {"cmdDettagli", "Dettagli", "Dettagli", registro::Strumento::Interruttore},
                      {"cmdIconeGrandi", "Icone", "Icone grandi", registro::Strumento::Interruttore},
                      {"cmdElenco", "Elenco", "Elenco", registro::Strumento::Interruttore},
                      {"txtRicerca", "Ricerca", "Scrivere qui la denominazione o il codice fiscale per cercare un'impresa",
                       registro::Strumento::CasellaTesto},
                      {"cmdFiltra", "Filtra", "Filtra le imprese in base al testo contenuto nella casella di ricerca",
                       registro::Strumento::Interruttore},
                  });
    strumentiVista = {QStringLiteral("cmdIconeGrandi"), QStringLiteral("cmdElenco"), QStringLiteral("cmdDettagli")};
    sinistraSeparatore = 5000;
    costruisci();
    collegaEventi();
    onLoad = [this] { Form_Load(); };
}

frm_20_imprese::~frm_20_imprese() = default;

// Creates the controls of each tab first and then places them row by row. The sequence of the riga
// calls is the sequence of the rows on the page, and tabulazioneSecondoRighe is applied to the
// grid once the page is closed.
void frm_20_imprese::costruisci() {
    using impaginazione::nuovaCasella;
    using impaginazione::nuovaLista;
    sstElemento = dettaglioASchede({QStringLiteral("Generali"), QStringLiteral("Sede legale"), QStringLiteral("Oggetto Sociale"),
                                    QStringLiteral("Estensioni ...")},
                                   QStringLiteral("Seleziona Impresa"), cmdSeleziona);

    // Tab 0: "Generali".
    QWidget* p0 = sstElemento->page(0);
    impaginazione::Pagina generali(p0);
    chkNoCF = new ui::CheckBox(p0, QStringLiteral("Codice fiscale non esistente: richiesta tramite comunicazione unica "
                                                  "d'impresa (legge 2 aprile 2007 n. 40)"));
    chkNoCF->setName(QStringLiteral("chkNoCF"));
    txtCodiceFiscale = nuovaCasella(p0, QStringLiteral("txtCodiceFiscale"), 11);
    larghezzaCodiceFiscale(*txtCodiceFiscale);
    txtCodiceFiscaleCopia = nuovaCasella(p0, QStringLiteral("txtCodiceFiscaleCopia"), 16);
    txtCodiceFiscaleCopia->setVisible(false);
    txtPIVA = nuovaCasella(p0, QStringLiteral("txtPIVA"), 11);
    txtPIVA->setVisible(false);
    const QString segue = QStringLiteral("... segue denominazione dell'impresa (80 caratteri)");
    // The company name is split over four boxes, 65 characters in the first and 80 in each of the
    // others, 305 in all. The indexes run from 1 to 4 to match the columns denominazione1 to
    // denominazione4; there is no element 0.
    txtDenominazione.add(1, nuovaCasella(p0, QString(), 65, QStringLiteral("Primi 65 caratteri della denominazione")));
    for (int i = 2; i <= 4; ++i) txtDenominazione.add(i, nuovaCasella(p0, QString(), 80, segue));
    TxtSigla = nuovaCasella(p0, QStringLiteral("TxtSigla"), 30);
    chkDI = new ui::CheckBox(p0, QStringLiteral("Impresa individuale"));
    chkDI->setName(QStringLiteral("chkDI"));
    txtCodiceFormaGiuridica = nuovaCasella(p0, QStringLiteral("txtCodiceFormaGiuridica"), 50);
    txtCodiceFormaGiuridica->setFixedWidth(40);
    cboFormaGiuridica = nuovaLista(p0, QStringLiteral("cboFormaGiuridica"));
    txtNumeroREA = nuovaCasella(p0, QStringLiteral("txtNumeroREA"), 7);
    txtCCIAA = nuovaCasella(p0, QStringLiteral("txtCCIAA"), 2, QStringLiteral("Camera di Commercio di competenza"));
    txtCCIAA->setFixedWidth(40);
    generali.riga(QString(), {chkNoCF}, impaginazione::Allarga::nessuno);
    generali.riga(QStringLiteral("Codice fiscale"), {txtCodiceFiscale, txtCodiceFiscaleCopia, txtPIVA}, impaginazione::Allarga::nessuno, QStringLiteral("Codicefiscale"));
    // Must stay directly after its row: ultimaEtichetta gives the label of the latest row, so a
    // row added in between would put another label in the member.
    lblCodicefiscale = generali.ultimaEtichetta();
    generali.riga(QStringLiteral("Denominazione"), {&txtDenominazione(1)}, impaginazione::Allarga::primo, QStringLiteral("Denominazione"));
    for (int i = 2; i <= 4; ++i) generali.riga(QStringLiteral(""), {&txtDenominazione(i)}, impaginazione::Allarga::primo, QString());
    generali.riga(QStringLiteral("Sigla Denominazione"), {TxtSigla}, impaginazione::Allarga::nessuno, QStringLiteral("Sigla"));
    generali.riga(QString(), {chkDI}, impaginazione::Allarga::nessuno);
    generali.riga(QStringLiteral("Forma giuridica"), {txtCodiceFormaGiuridica, cboFormaGiuridica}, impaginazione::Allarga::nessuno, QStringLiteral("FormaGiuridica"));
    lblFormaGiuridica = generali.ultimaEtichetta();
    auto* posizione = new ui::Label(p0, QStringLiteral("posizione (sigla pv)"));
    generali.riga(QStringLiteral("Numero R.E.A. SEDE"), {txtNumeroREA, posizione, txtCCIAA}, impaginazione::Allarga::nessuno, QStringLiteral("NumeroREA"));
    generali.chiudi();
    tabulazioneSecondoRighe(*generali.griglia());

    // Tab 1: "Sede legale".
    QWidget* p1 = sstElemento->page(1);
    impaginazione::Pagina sede(p1);
    txtStato = nuovaCasella(p1, QStringLiteral("txtStato"), 50, QStringLiteral("Sigla dello stato"));
    txtStato->setFixedWidth(50);
    cmbStato = nuovaLista(p1, QStringLiteral("cmbStato"), QStringLiteral("Stato della sede legale"));
    txtPrv = nuovaCasella(p1, QStringLiteral("txtPrv"), 2, QStringLiteral("Sigla della provincia"));
    txtPrv->setFixedWidth(40);
    CmbPrv = nuovaLista(p1, QStringLiteral("CmbPrv"));
    txtComuneResidenza = nuovaCasella(p1, QStringLiteral("txtComuneResidenza"), 30);
    cmdCerca.add(0, new ui::CommandButton(p1, QStringLiteral("&Cerca")));
    txtCAPResidenza = nuovaCasella(p1, QStringLiteral("txtCAPResidenza"), 5);
    txtFrazioneResidenza = nuovaCasella(p1, QStringLiteral("txtFrazioneResidenza"), 25);
    txtIndirizzo = nuovaCasella(p1, QStringLiteral("txtIndirizzo"), 30);
    txtCivico = nuovaCasella(p1, QStringLiteral("txtCivico"), 8);
    txtPressoResidenza = nuovaCasella(p1, QStringLiteral("txtPressoResidenza"), 30);
    cmdNormalizza = new ui::CommandButton(p1, QStringLiteral("&Normalizza"));
    cmdNormalizza->setName(QStringLiteral("cmdNormalizza"));
    cmdNormalizza->setVisible(false);
    // 35 is the element's index, not a count: this is the one element of the array created here,
    // and it must be addressed as txt(35).
    txt.add(35, nuovaCasella(p1, QString(), 0));
    txt(35).setVisible(false);
    txt(35).setEnabled(false);
    txtPrefissoTelefono = nuovaCasella(p1, QStringLiteral("txtPrefissoTelefono"), 4);
    txtTelefono = nuovaCasella(p1, QStringLiteral("txtTelefono"), 11);
    txtPrefissoFax = nuovaCasella(p1, QStringLiteral("txtPrefissoFax"), 4);
    txtFax = nuovaCasella(p1, QStringLiteral("txtFax"), 11);
    txtSitoInternet = nuovaCasella(p1, QStringLiteral("txtSitoInternet"), 40);
    txtEMailNome = nuovaCasella(p1, QStringLiteral("txtEMailNome"), 40);
    // Right-aligned so that the name part ends beside the @ label and reads as one address with
    // the domain box that follows. The certified address below is treated the same way.
    txtEMailNome->editor()->setProperty("alignment", int(Qt::AlignRight | Qt::AlignVCenter));
    txtEMailSito = nuovaCasella(p1, QStringLiteral("txtEMailSito"), 40);
    TxtEmailNomeCert = nuovaCasella(p1, QStringLiteral("TxtEmailNomeCert"), 40);
    TxtEmailNomeCert->editor()->setProperty("alignment", int(Qt::AlignRight | Qt::AlignVCenter));
    TxtEmailSitoCert = nuovaCasella(p1, QStringLiteral("TxtEmailSitoCert"), 40);
    chkUfficiDirettiviAQuestoIndirizzo = new ui::CheckBox(
        p1, QStringLiteral("Uffici direttivi, amministrativi e gestionali dell'impresa ubicati a questo indirizzo"));
    chkUfficiDirettiviAQuestoIndirizzo->setName(QStringLiteral("chkUfficiDirettiviAQuestoIndirizzo"));
    sede.riga(QStringLiteral("Stato"), {txtStato, cmbStato}, impaginazione::Allarga::nessuno, QStringLiteral("Stato"));
    sede.riga(QStringLiteral("Provincia"), {txtPrv, CmbPrv}, impaginazione::Allarga::nessuno, QStringLiteral("Provincia"));
    // Tab goes from each code box past its list.
    impaginazione::unaFermata(*txtCodiceFormaGiuridica, *cboFormaGiuridica);
    impaginazione::unaFermata(*txtStato, *cmbStato);
    impaginazione::unaFermata(*txtPrv, *CmbPrv);
    sede.riga(QStringLiteral("Comune"), {txtComuneResidenza, &cmdCerca(0)}, impaginazione::Allarga::nessuno, QStringLiteral("Comune"));
    sede.riga(QStringLiteral("CAP"), {txtCAPResidenza, cmdNormalizza, &txt(35)}, impaginazione::Allarga::nessuno, QStringLiteral("CAP"));
    sede.riga(QStringLiteral("Frazione"), {txtFrazioneResidenza}, impaginazione::Allarga::nessuno, QStringLiteral("Frazione"));
    sede.riga(QStringLiteral("Indirizzo"), {txtIndirizzo}, impaginazione::Allarga::primo, QStringLiteral("Indirizzo"));
    sede.riga(QStringLiteral("Civico"), {txtCivico}, impaginazione::Allarga::nessuno, QStringLiteral("Civico"));
    sede.riga(QStringLiteral("Presso"), {txtPressoResidenza}, impaginazione::Allarga::primo, QStringLiteral("Presso"));
    sede.riga(QStringLiteral("Telefono"), {txtPrefissoTelefono, txtTelefono}, impaginazione::Allarga::nessuno, QStringLiteral("Telefono"));
    sede.riga(QStringLiteral("Fax"), {txtPrefissoFax, txtFax}, impaginazione::Allarga::nessuno, QStringLiteral("Fax"));
    sede.riga(QStringLiteral("Sito internet"), {txtSitoInternet}, impaginazione::Allarga::primo, QStringLiteral("SitoInternet"));
    sede.riga(QStringLiteral("E-mail"), {txtEMailNome, new ui::Label(p1, QStringLiteral("Nome @ Dominio")), txtEMailSito}, impaginazione::Allarga::nessuno, QStringLiteral("EMail"));
    sede.riga(QStringLiteral("Email certificata"), {TxtEmailNomeCert, new ui::Label(p1, QStringLiteral("Nome @ Dominio")), TxtEmailSitoCert}, impaginazione::Allarga::nessuno, QStringLiteral("EmailCertificata"));
    sede.riga(QString(), {chkUfficiDirettiviAQuestoIndirizzo}, impaginazione::Allarga::nessuno);
    sede.chiudi();
    tabulazioneSecondoRighe(*sede.griglia());

    // Tab 2: the company's object, only carried.
    QWidget* p2 = sstElemento->page(2);
    impaginazione::Pagina oggetto(p2);
    txtOggettoSociale = new ui::TextBox(p2, true);
    txtOggettoSociale->setName(QStringLiteral("txtOggettoSociale"));
    oggetto.riga(QStringLiteral("Oggetto sociale"), {txtOggettoSociale}, impaginazione::Allarga::primo, QStringLiteral("OggettoSociale"));
    // The fourth page gets no rows; it is only closed. Form_Load disables its tab.
    impaginazione::Pagina(sstElemento->page(3)).chiudi();

    // The detail stays hidden until there is something to show: a selected row, a new company or
    // the caller's new subject.
    sstElemento->setVisible(false);
    moveTwips(0, 700, 11535, 7200);
}

// ---- opening -----------------------------------------------------------------

int frm_20_imprese::OpenForm(const QString& NomeDato, long& idImpresaSelezionata, bool soloElemento, bool selezione,
                             const QString& modello, const QString& codFiscaleDaConfrontare, bool nuovoSoggetto,
                             newZelvoDll3::clsDatiAnagrafici* nuovaImpresa, ui::Form* padre) {
    // Everything the caller asked for is stored before any load(), because Form_Load and
    // CaricaLista read these members to choose the query, the row to select and the fields to
    // fill.
    Nome = NomeDato;
    codFiscalePersonaDaConfrontare = codFiscaleDaConfrontare;
    soloElementoSelezionato = soloElemento;
    permettiSelezione = selezione;
    modelloOrigineSelezione = modello;
    NewSoggetto = nuovoSoggetto;
    // Only a save of this opening clears the caller's marks.
    salvataggioEseguito = false;
    // Enables the identity fields. With conDI false the sole-trader box is left as it is, which is
    // how selection mode calls it; the other two modes pass true.
    auto abilitaCaselle = [this](bool conDI) {
        cboFormaGiuridica->setEnabled(true);
        for (ui::TextBox* t : txtDenominazione.items()) t->setEnabled(true);
        txtCodiceFiscale->setEnabled(true);
        txtNumeroREA->setEnabled(true);
        txtCCIAA->setEnabled(true);
        if (conDI) chkDI->setEnabled(true);
    };
    if (NewSoggetto) {
        // A caller without a record gets the window's own one, so NewPeople can be read below
        // without a null test. The name and tax code of the record then replace those passed as
        // arguments.
        NewPeople = nuovaImpresa ? nuovaImpresa : &proprio_;
        FormPadre = padre;
        Nome = NewPeople->CognomeDenom;
        codFiscalePersonaDaConfrontare = NewPeople->CodFiscal;
        load();
        CaricaFormaGiuridica();
        // Set after load(), because loading may have selected a row of the same name and taken
        // over its key. At -1, and with no row selected, lsvElementi_Click does not reload the
        // fields, so the subject's data stay in place.
        idCorrente = -1;
    }
    if (soloElementoSelezionato) {
        // Assigned before load(): CaricaLista searches by this key when it is 1 or more, and by
        // Nome otherwise.
        idCorrente = idImpresaSelezionata;
        load();
        abilitaCaselle(true);
        lsvElementi_Click();
    } else if (permettiSelezione) {
        load();
        abilitaCaselle(false);
        cmdSeleziona->setVisible(true);
        // Disabled after the load whatever row the load selected by name. A later click on a row
        // enables it.
        cmdSeleziona->setEnabled(false);
    } else {
        load();
        abilitaCaselle(true);
        lsvElementi_Click();
    }
    // The last step for all modes: the window waits here, and the caller's key is passed by
    // reference so that the result can be written to it.
    attendiScelta(idImpresaSelezionata);
    return 0;
}

// The lists of a new company: Italy chosen, the legal forms by origin, the
// provinces with nothing chosen.
void frm_20_imprese::riempiListeSede() {
    commonDB::CaricaComboStati(*cmbStato, *txtStato, false);
    CaricaFormaGiuridica();
    commonCombo::CaricaComboLookup(*CmbPrv, QStringLiteral("TABELLA_PRV"), QStringLiteral("CODICE"),
                                   QStringLiteral("DESCRIZIONE"), QString(), false, QStringLiteral("DESCRIZIONE"));
}

// The order counts. Columns are defined before CaricaLista fills and measures them, and the
// modified flag is reset after the list is loaded, since loading may open a matching company in
// the detail. The fields of a new subject come last, so the rows loaded before cannot overwrite
// them.
void frm_20_imprese::Form_Load() {
    if (globali().nomeApplicazione == QLatin1String("Pirel Zodu")) chkNoCF->setVisible(false);
    strumentiIniziali();
    sstElemento->setVisible(false);
    sstElemento->setTabEnabled(2, false);
    sstElemento->setTabEnabled(3, false);
    separatoreInPrimoPiano();
    impostaVista(registro::lvwReport);
    tool(QStringLiteral("cmdDettagli")).setChecked(true);
    ImpostaColonne();
    adattaAlContenuto();
    CaricaLista();
    ImpostaModificato(false);
    if (NewSoggetto) {
        CaricaCampi();
        mostraNuovoSoggetto(*sstElemento);
    }
    chkDI->setForeColor(ui::vbGrayText);
    ui::setScreenMousePointer(ui::vbDefault);
    cmdNormalizza->setVisible(globali().normalizzatorePresente);
}

void frm_20_imprese::Form_QueryUnload(bool& cancel, int) {
    // Only Cancel in the save prompt keeps the window open; every other answer lets the unload go
    // on.
    if (RichiestaSalvataggio() == ui::vbCancel) cancel = true;
}

void frm_20_imprese::Form_Unload() {
    // Closing a selection window without "Seleziona Impresa" drops the key of the row last
    // clicked: 37 becomes 0 here. New-subject mode is exempt and keeps its key.
    if (!NewSoggetto && permettiSelezione && !selezioneConfermata) idCorrente = 0;
    // Cleared after use, so that a confirmed choice does not count for the next opening of the
    // same object.
    selezioneConfermata = false;
    // The caller's form is told only when it exists and the save flag is set; closing a new
    // subject without saving hands over nothing.
    if (NewSoggetto && salvataggioEseguito && FormPadre) registro::consegnaImpresa(*FormPadre);
}

// ---- list --------------------------------------------------------------------

void frm_20_imprese::ImpostaColonne() {
    // Cleared first so that a second call does not double the columns. Their order is relied upon:
    // the name is column 0, and CaricaLista writes the tax code to 1 and the legal form to 2.
    lsvElementi->clearColumns();
    lsvElementi->addColumn(QStringLiteral("Ragione sociale"), 3200, QStringLiteral("Ragione sociale"));
    lsvElementi->addColumn(QStringLiteral("Codice fiscale"), 1200, QStringLiteral("Codice fiscale"));
    lsvElementi->addColumn(QStringLiteral("F.G."), 500, QStringLiteral("FG"));
}

// Each "?" added to the text needs its value appended to parametri in the same order, since values
// are bound by position. The result is in brackets, so its ORs stay together when CaricaLista
// joins it to the origin condition with AND.
QString frm_20_imprese::CostruisciFiltro(const QString& testo, dao::Params& parametri) const {
    if (testo.isEmpty()) return QString();
    const QStringList colonne{QStringLiteral("denominazione1"), QStringLiteral("denominazione2"), QStringLiteral("denominazione3"),
                              QStringLiteral("denominazione4")};
    // The asterisks are added outside the escaped text, so they alone act as wildcards: the
    // pattern finds the text anywhere in the column.
    auto modello = [](const QString& t) { return QLatin1Char('*') + Stringa::LetteraleLike(t) + QLatin1Char('*'); };
    // One word: "rossi" gives four LIKE conditions on the name columns, each bound to *rossi*, and
    // one equality on the tax code, five values in all. A partial tax code therefore finds nothing
    // through the tax code column here.
    if (!testo.contains(QLatin1Char(' '))) {
        QStringList parti;
        for (const QString& c : colonne) {
            parti << c + QStringLiteral(" LIKE ?");
            parametri << modello(testo);
        }
        parti << QStringLiteral("codiceFiscale = ?");
        parametri << testo;
        return QLatin1Char('(') + parti.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    const QStringList parole = testo.split(QLatin1Char(' '));
    QStringList gruppi;
    // Several words: each of the five columns is tested against each word, so "rossi bianchi"
    // binds ten values. Everything is joined with OR, so one word found in one column is enough.
    // Unlike the one-word case, the tax code is compared with LIKE too.
    for (const QString& c : colonne + QStringList{QStringLiteral("codiceFiscale")}) {
        QStringList parti;
        for (const QString& p : parole) {
            parti << c + QStringLiteral(" LIKE ?");
            parametri << modello(p);
        }
        gruppi << QLatin1Char('(') + parti.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    return QLatin1Char('(') + gruppi.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Limits the selection list to the companies that suit the caller's origin tag; an empty result
// means no limit. The conditions are fixed texts and the tag itself does not enter the SQL, so
// nothing has to be bound.
QString frm_20_imprese::CondizioneOrigine() const {
    const QString tag = modelloOrigineSelezione.toUpper();
    const QString soloImprese = QStringLiteral("impresaIndividuale = False");
    const QString soloDitte = QStringLiteral("impresaIndividuale = True");
    const bool imprenditore = globali().testoImprenditore == QLatin1String("Imprenditore");
    // Compares the tag as received, before the upper-cased tests, so the order matters: "TA_38"
    // gives companies only, while "ta_38" falls through to the TA test below, where the result
    // depends on testoImprenditore.
    if (modelloOrigineSelezione == QLatin1String("TA_38")) return soloImprese;
    if (tag == QLatin1String("B")) return soloImprese;
    if (tag == QLatin1String("TA") || tag == QLatin1String("TA_38")) return imprenditore ? soloDitte : QString();
    static const QStringList societa{QStringLiteral("S1"), QStringLiteral("S2"),   QStringLiteral("S3"),
                                     QStringLiteral("S5"), QStringLiteral("S6"),   QStringLiteral("S_27"),
                                     QStringLiteral("S"),  QStringLiteral("S_17")};
    if (societa.contains(tag)) return soloImprese;
    if (tag == QLatin1String("I1") || tag == QLatin1String("I2")) return soloDitte;
    // This tag limits by legal form rather than by the sole-trader flag: the code must be listed
    // in TABELLA_FGS.
    if (tag == QLatin1String("R")) return QStringLiteral("codiceFormaGiuridica IN (SELECT CODICE FROM TABELLA_FGS)");
    // Any other tag, the empty one included, is limited to sole traders only when the global text
    // is exactly "Imprenditore".
    return imprenditore ? soloDitte : QString();
}

// Chooses one of four queries from the mode flags and the toolbar, refills the list and then tries
// to select the company called Nome. A vb::Errore is reported here and does not reach the caller,
// so Form_Load and SalvaImpresa continue after a failed load.
void frm_20_imprese::CaricaLista() {
    try {
        caricamentoInCorso = true;
        lsvElementi->clearItems();
        QString sql = QStringLiteral("SELECT * FROM ANAGRAFICA_IMPRESE");
        dao::Params parametri;
        const QString testo = tool(QStringLiteral("txtRicerca")).text();
        // Selection is tested first, so it decides the query even if the single-company flag is
        // also set. The search text applies here whether or not cmdFiltra is pressed; when
        // browsing it counts only while that button is down.
        if (permettiSelezione) {
            QStringList condizioni;
            const QString filtro = CostruisciFiltro(testo, parametri);
            if (!filtro.isEmpty()) condizioni << filtro;
            const QString origine = CondizioneOrigine();
            if (!origine.isEmpty()) condizioni << origine;
            if (!condizioni.isEmpty()) sql += QStringLiteral(" WHERE ") + condizioni.join(QStringLiteral(" AND "));
            sql += QStringLiteral(" ORDER BY denominazione1");
        } else if (soloElementoSelezionato) {
            // A key below 1 identifies no stored company, so the name is used: -1 searches
            // denominazione1 = Nome, 12 searches idImpresa = 12. By name, several rows may come
            // back.
            if (idCorrente < 1) {
                sql += QStringLiteral(" WHERE denominazione1 = ?");
                parametri << Nome;
            } else {
                sql += QStringLiteral(" WHERE idImpresa = ?");
                parametri << vb::Variant(idCorrente);
            }
            setCaption(QStringLiteral("(20) Anagrafica dell'impresa ") + Nome);
            impostaAltezzaLista(1000);
        } else if (!tool(QStringLiteral("cmdFiltra")).checked()) {
            sql = QStringLiteral("Select * from ANAGRAFICA_IMPRESE order by denominazione1");
        } else {
            const QString filtro = CostruisciFiltro(testo, parametri);
            if (!filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro;
            sql += QStringLiteral(" ORDER BY denominazione1");
        }
        auto rs = registro::baseDati().openRecordset(sql, parametri, dao::dbOpenSnapshot);
        if (rs->eof()) aggiungiSegnaposto(QStringLiteral("C0"), QStringLiteral("<Nessuna impresa inserita>"), QStringLiteral("factory"));
        int trovate = 0;
        for (; !rs->eof(); rs->moveNext()) {
            const vb::Variant d1 = rs->value(QStringLiteral("Denominazione1"));
            // The comparison is exact, including case and spaces. A null name is excluded first,
            // so it does not count as equal to an empty Nome.
            const bool corrisponde = !d1.isNull() && d1.toText() == Nome;
            if (corrisponde) ++trovate;
            const bool ditta = rs->value(QStringLiteral("ImpresaIndividuale")).toBool();
            // Rows with the wanted name are given positions 1, 2 and so on, which gathers them at
            // the top: if the third and seventh rows match, they go to 1 and 2. The others get -1.
            // The key is "C" plus the company's number, C12 for 12, and lsvElementi_Click uses it
            // to find the row again.
            ui::ListItem* voce = aggiungiVoce(corrisponde ? trovate : -1,
                                              QStringLiteral("C") + QString::number(rs->value(QStringLiteral("IDImpresa")).toLong()),
                                              d1.toText(), ditta ? QStringLiteral("hammer") : QStringLiteral("factory"));
            voce->setSubItem(1, rs->value(QStringLiteral("codiceFiscale")).toText());
            voce->setSubItem(2, rs->value(QStringLiteral("codiceFormaGiuridica")).toText());
        }
        rs->close();
        // A sole trader's code has sixteen characters: its column widens to
        // show the longest code listed whole (the list scrolls sideways).
        const int larghezza = lsvElementi->columnWidth(1);
        lsvElementi->resizeColumnToContents(1);
        // The present width is the lower limit, so a reload with short codes does not shrink the
        // column.
        if (lsvElementi->columnWidth(1) < larghezza) lsvElementi->setColumnWidth(1, larghezza);
        // A single match is selected and opened as if clicked. With several, the first is selected
        // but not opened, and the warning leaves the choice to the user. With none, no row is
        // selected here.
        if (trovate == 1) {
            lsvElementi->setSelectedItem(lsvElementi->item(1));
            lsvElementi_Click();
        } else if (trovate > 1) {
            lsvElementi->setSelectedItem(lsvElementi->item(1));
            registro::avvisaOmonimi(trovate, QStringLiteral("imprese con la stessa denominazione!"));
        }
        caricamentoInCorso = false;
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("CaricaLista"), e);
        listaNonCaricata(e);
    }
}

// Shared by real clicks, by CaricaLista and by OpenForm, so it must also cope with no row being
// selected. Unsaved edits are settled before idCorrente moves, because until then the fields
// belong to the previous company.
void frm_20_imprese::lsvElementi_Click() {
    ui::ListItem* voce = lsvElementi->selectedItem();
    sstElemento->setVisible(voce != nullptr);
    if (voce) {
        tool(QStringLiteral("cmdElimina")).setEnabled(true);
        tool(QStringLiteral("cmdChiudi")).setEnabled(true);
    }
    // Kept as text because the item pointer may not survive the list being filled again during the
    // prompt.
    const QString chiave = voce ? voce->key() : QString();
    // On Cancel idCorrente and the fields stay with the company being edited, even though another
    // row was clicked.
    if (RichiestaSalvataggio() == ui::vbCancel) return;
    if (!chiave.isEmpty()) {
        // A save in the prompt fills the list again: the row clicked is found anew.
        try {
            // The lookup throws when the key is no longer listed, for instance after a save
            // changed what the query returns. The selection is then read again below, and
            // idCorrente changes only if a row is selected.
            lsvElementi->setSelectedItem(lsvElementi->item(vb::Variant(chiave)));
        } catch (const vb::Errore&) {
        }
        voce = lsvElementi->selectedItem();
        if (voce) {
            idCorrente = idDaChiave(voce->key());
            if (!cmdSeleziona->isHidden()) cmdSeleziona->setEnabled(true);
        }
    }
    // With -1 nothing is reloaded, so a company not yet stored keeps its fields. Otherwise the
    // flag is reset last, because filling the fields is not an edit by the user.
    if (idCorrente >= 0) {
        SvuotaCampi();
        CaricaCampi();
        ImpostaModificato(false);
    }
}

// ---- commands ------------------------------------------------------------------

void frm_20_imprese::ImpostaModificato(bool flag) { FinestraArchivio::ImpostaModificato(flag); }

// Empties and closes the detail without a save prompt of its own, then shows the list again, which
// NuovoElemento hides.
void frm_20_imprese::ChiudiElemento() {
    SvuotaCampi();
    dettaglioChiuso(*sstElemento);
    lsvElementi->setVisible(true);
}

// The prompt comes first, so Cancel leaves the present company untouched. After it the save flag
// starts again from false: an earlier save no longer triggers the hand-over in Form_Unload.
void frm_20_imprese::NuovoElemento() {
    if (RichiestaSalvataggio() == ui::vbCancel) return;
    salvataggioEseguito = false;
    idCorrente = -1;
    SvuotaCampi();
    // Marks the filling of the lists as the program's work, not the user's, just as CaricaLista
    // does while it fills its rows.
    caricamentoInCorso = true;
    riempiListeSede();
    caricamentoInCorso = false;
    sstElemento->setVisible(true);
    sstElemento->setTab(0);
    lsvElementi->setVisible(false);
    tool(QStringLiteral("cmdNuovo")).setEnabled(false);
    tool(QStringLiteral("cmdChiudi")).setEnabled(true);
}

bool frm_20_imprese::SalvaImpresa() {
    // Trimmed before saving because the same text becomes Nome below: " Rossi " is stored and
    // searched as "Rossi", and CaricaLista finds the row only by an exact match.
    txtDenominazione(1).setText(vb::trim(txtDenominazione(1).text()));
    // Both checks end the command before the modified flag is touched, so a refused postcode or a
    // failed save leaves the edits pending.
    if (!capAccettato(txtStato->text(), txtCAPResidenza->text())) return false;
    if (!Salva()) return false;
    ImpostaModificato(false);
    // Must precede CaricaLista, which selects the row by this name. With the old name a renamed
    // company would not be selected again.
    Nome = txtDenominazione(1).text();
    CaricaLista();
    lsvElementi->setVisible(true);
    // The saved company is the one shown and selected: it can be chosen at once.
    if (!cmdSeleziona->isHidden()) cmdSeleziona->setEnabled(idCorrente > 0 && lsvElementi->selectedItem() != nullptr);
    return true;
}

int frm_20_imprese::RichiestaSalvataggio() {
    // The tax code and name tell the user which company the question is about. Saving is passed as
    // a callback, and callers only need to compare the result with ui::vbCancel.
    return chiediSalvataggio(txtCodiceFiscale->text() + QLatin1Char(' ') + txtDenominazione(1).text(),
                             [this] { return Salva(); });
}

QString frm_20_imprese::domandaEliminazione(const ui::ListItem& voce) const {
    return QStringLiteral("Sei sicuro di voler eliminare ") + voce.text() + QStringLiteral("'?");
}

// The list is reloaded first, which may open another company with the same name; the fields are
// emptied afterwards so the detail ends up blank. Choosing stays disabled until a row is clicked.
void frm_20_imprese::dopoEliminazione() {
    CaricaLista();
    SvuotaCampi();
    dopoEliminazioneComune(*sstElemento);
    cmdSeleziona->setEnabled(false);
}

// ---- hand-over -----------------------------------------------------------------

void frm_20_imprese::cmdSeleziona_Click() {
    if (!elementoScelto(QStringLiteral("impresa"))) return;
    // A code longer than 11 characters is taken as a person's, and the company must carry the same
    // one unless the user accepts the difference. With a shorter or empty code the other check
    // applies: a sole trader's code of 11 characters is refused, while 16 or an empty one passes.
    if (codFiscalePersonaDaConfrontare.size() > 11) {
        if (txtCodiceFiscale->text() != codFiscalePersonaDaConfrontare &&
            !codiceDiversoAccettato(QStringLiteral("Il codice fiscale dell'impresa individuale selezionata non coincide"),
                                    QStringLiteral("col codice fiscale dell'imprenditore nel modello di base!")))
            return;
    } else if (chkDI->value() == ui::vbChecked && !txtCodiceFiscale->text().isEmpty() && txtCodiceFiscale->text().size() != 16) {
        ui::msgBox(QStringLiteral("Il codice fiscale di una Impresa Individuale deve essere di 16 caratteri!") + CRi +
                       QStringLiteral("Prima di procedere alla selezione, correggere il codice fiscale"),
                   ui::vbExclamation, QStringLiteral("Codice fiscale errato!"));
        return;
    }
    // Set before unload(), because Form_Unload would otherwise replace the chosen key with 0.
    selezioneConfermata = true;
    unload();
}
