// The S6 window: its two pages, its deed panel and its transfer tree.

#include "desktop/forms/s3_s6/frm_31_ModuloS6.h"

#include "core/common/Globali.h"
#include "core/data/Tesko.h"
#include "desktop/framework/GestoriEventi.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/PuntiDiIngressoSoci.h"
#include "desktop/framework/ScritturaUnica.h"
#include "desktop/framework/funzioniGUIEsiti.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Gives the base constructor what sets this form apart. It is a free function because it runs
// while the base is being built, before any member of this class exists. The code "Q" comes back
// through identita() in every validation call below. The key name IDMODULO_S6 is also written out
// in the deed panel's setup, the wizard call and the SQL, so a renamed key has to change in all
// those places.
FormModulo::Identita identitaS6() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(31) Modulo S6");
    i.codiceModulo = QStringLiteral("Q");
    i.tabella = QStringLiteral("MODULO_S6");
    i.campoChiave = QStringLiteral("IDMODULO_S6");
    i.paginaAiuto = QStringLiteral("MODULO-S6.htm");
    i.origineNote = QStringLiteral("S6");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    return i;
}

// A panel number, not a position in the panel list. TrovaRiquadro turns it into an index, and a
// negative result means the list has no such panel, which both users of this constant check for.
constexpr int kRiquadroTrasferimenti = 4;

}  // namespace

frm_31_ModuloS6::frm_31_ModuloS6() : FormModulo(QStringLiteral("frm_31_ModuloS6"), identitaS6()) {
    costruisciSchede();
    // The window always opens read-only: the filing's flag is set for the
    // load and given back when the window goes.
    auto carica = onLoad;
    // Replaces the load handler with one that calls the earlier handler, kept by value in carica.
    // Calling onLoad from inside would make it call itself without end.
    onLoad = [this, carica] {
        // Saves the flag at the first load only. If it was false, the first load stores false and
        // sets true; a second load without this test would store true, and restituisciSolaLettura
        // would then leave the filing read-only after the window has gone.
        if (!solaLetturaPresa_) {
            solaLetturaPrecedente_ = globali().praticaNonModificabile;
            solaLetturaPresa_ = true;
        }
        // Outside the test, so a repeated load sets the flag again, and before carica, so the
        // skeleton's load already finds the filing read-only.
        globali().praticaNonModificabile = true;
        if (carica) carica();
    };
}

// Covers a window destroyed without passing through AllaChiusura. After a normal close the call
// finds nothing to give back.
frm_31_ModuloS6::~frm_31_ModuloS6() { restituisciSolaLettura(); }

// Can be called any number of times: solaLetturaPresa_ is true only between a load and the first
// call here. A window that was never loaded therefore leaves the global flag alone, and a second
// call cannot overwrite a value that other code has set meanwhile.
void frm_31_ModuloS6::restituisciSolaLettura() {
    if (!solaLetturaPresa_) return;
    globali().praticaNonModificabile = solaLetturaPrecedente_;
    solaLetturaPresa_ = false;
}

// Builds the controls and registers them in the lists inherited from the skeleton. The order
// matters inside each tab: a control array, grid or tree must be filled before the behaviours and
// commands that refer to it are attached.
void frm_31_ModuloS6::costruisciSchede() {
    resize(900, 620);
    auto* principale = new QVBoxLayout(body());
    SSTab1 = new ui::SSTab(body(), 2);
    SSTab1->setName(QStringLiteral("SSTab1"));
    schedePrincipali = SSTab1;
    SSTab1->setTabCaption(0, QStringLiteral("Estremi dell'atto (B)"));
    SSTab1->setTabCaption(1, QStringLiteral("Trasferimenti di quote sociali  di S.R.L. (1)"));
    principale->addWidget(SSTab1, 1);
    principale->addWidget(barraComandi());
    // Handed to the deed panel together with the Lbl array. The two headings made here take
    // indexes 0 and 5, both below this number.
    int nLbl = 20;

    // ---- Tab 0: the deeds ----------------------------------------------------------
    {
        QWidget* p = SSTab1->page(0);
        auto* v = new QVBoxLayout(p);
        auto* t = Lbl.add(0, new ui::Label(p, QStringLiteral("B / ESTREMI DELL' ATTO")));
        t->setFontBold(true);
        v->addWidget(t);
        societari::PannelloAtti::Configurazione c;
        c.campoPadre = QStringLiteral("IDMODULO_S6");
        // These indexes are repeated further down: dates 0 and 1 in the Dtp behaviours, texts 0
        // and 3 in the txt behaviours. Changing one here without the other would attach the key
        // filters to the wrong boxes.
        c.dataAtto = 0;
        c.dataRegistrazione = 1;
        c.repertorio = 0;
        c.registrazione = 3;
        c.allegato = 1;
        c.si = 1;
        c.no = 3;
        c.siDidascalia = QString::fromUtf8("Sì");
        c.etichettaAllegato = QStringLiteral("Allegato Statuto Patto Integrale");
        c.allegatoPrimaDellUfficio = false;
        c.titoli = {QStringLiteral("ID Atto"),          QStringLiteral("Forma atto"),
                    QStringLiteral("Codice atto"),      QStringLiteral("Data atto"),
                    QStringLiteral("Nr. repertorio"),   QStringLiteral("Codice Ufficio"),
                    QStringLiteral("Allegato Statuto"), QStringLiteral("Data registrazione"),
                    QStringLiteral("Nr. registrazione")};
        c.obbligatori = {QStringLiteral("codice_ufficio_registrazione"),
                         QStringLiteral("allegato_statuto_patto_integrale")};
        c.formaAttoRigaVuota = true;
        c.messaggioFormaAtto = "";
        // The panel receives the window's own control arrays instead of keeping private ones. It
        // has to exist before the row buttons, which are children of its container, and before the
        // behaviours below, which use Dtp and txt entries that this method does not add itself.
        atti = std::make_unique<societari::PannelloAtti>(p, c, Grid, Fra, txt, Dtp, Opt, Lbl, nLbl);
        cmd_B_Aggiungi = new ui::CommandButton(atti->contenitore, QStringLiteral("A&ggiungi"));
        cmd_B_Aggiungi->setName(QStringLiteral("cmd_B_Aggiungi"));
        cmd_B_Cancella = new ui::CommandButton(atti->contenitore, QStringLiteral("Canc&ella"));
        cmd_B_Cancella->setName(QStringLiteral("cmd_B_Cancella"));
        cmd_B_Salva = new ui::CommandButton(atti->contenitore, QStringLiteral("Salva"));
        cmd_B_Salva->setName(QStringLiteral("cmd_B_Salva"));
        cmd_B_Annulla = new ui::CommandButton(atti->contenitore, QStringLiteral("Annulla"));
        cmd_B_Annulla->setName(QStringLiteral("cmd_B_Annulla"));
        for (ui::CommandButton* b : {cmd_B_Aggiungi, cmd_B_Cancella, cmd_B_Salva, cmd_B_Annulla})
            atti->pulsantiRiga->addWidget(b);
        v->addWidget(atti->contenitore, 1);

        // The buttons go in as add, delete, save, cancel. They are told apart here by position
        // alone, so the order must hold.
        PannelloGriglia g = atti->griglia({cmd_B_Aggiungi, cmd_B_Cancella, cmd_B_Salva, cmd_B_Annulla});
        // Set before push_back, which stores a copy: a change made to g afterwards would not reach
        // the skeleton's list.
        g.senzaConferma = true;
        griglie.push_back(g);
        atti->campiCodice(campiCodice, 0);
        comportamenti(Dtp, {0, 1}, FiltroTasti::data, PuliziaUscita::data);
        comportamenti(txt, {0, 3}, FiltroTasti::caratteri, PuliziaUscita::testo);
        valoriNascosti.push_back(atti->allegato());
        cancellabili(Opt, ui::vbKeySpace);
    }

    // ---- Tab 1: the transfers ----------------------------------------------------------
    {
        QWidget* p = SSTab1->page(1);
        auto* v = new QVBoxLayout(p);
        auto* t = Lbl.add(5, new ui::Label(p, QStringLiteral("1 / TRASFERIMENTO DI QUOTE SOCIALI DI S.R.L.")));
        t->setFontBold(true);
        v->addWidget(t);
        ImageList1 = new ui::ImageList(p, QStringLiteral("ImageList1"));
        // The tree's nodes name their pictures by key (pacchetto, personagiuridica,
        // personafisica), so the list is filled and attached to the tree before the first load
        // adds any node.
        societari::caricaImmaginiAlberi(*ImageList1);
        tvTrasferimenti = new ui::TreeView(p);
        tvTrasferimenti->setName(QStringLiteral("tvTrasferimenti"));
        tvTrasferimenti->setImageList(ImageList1);
        v->addWidget(tvTrasferimenti, 1);
        auto* bottoni = new QHBoxLayout;
        // The stretch comes before the buttons and takes the spare width, which keeps them at the
        // right edge.
        bottoni->addStretch(1);
        auto pulsante = [p, bottoni](const char* nome, const char* didascalia) {
            auto* b = new ui::CommandButton(p, QString::fromLatin1(didascalia));
            b->setName(QString::fromLatin1(nome));
            bottoni->addWidget(b);
            return b;
        };
        cmdNuovoTrasferimento = pulsante("cmdNuovoTrasferimento", "&Nuovo");
        cmdModificaTrasferimento = pulsante("cmdModificaTrasferimento", "&Modifica");
        cmdEliminaTrasferimento = pulsante("cmdEliminaTrasferimento", "&Elimina");
        cmdEliminaTuttoTrasferimento = pulsante("cmdEliminaTuttoTrasferimento", "Elimina &tutto");
        v->addLayout(bottoni);

        // Two kinds of node: "P" is a transfer and "T" one of its parties. The same letters are
        // used when nodes are added, when commands are restricted and when buttons are enabled.
        trasferimenti = std::make_unique<PannelloAlbero>(*tvTrasferimenti, QStringList{QStringLiteral("P"),
                                                                                       QStringLiteral("T")});
        trasferimenti->nascondi = false;
        PannelloAlbero::Comandi c;
        c.nuovo = cmdNuovoTrasferimento;
        c.modifica = cmdModificaTrasferimento;
        c.elimina = cmdEliminaTrasferimento;
        c.eliminaTutto = cmdEliminaTuttoTrasferimento;
        // Restricts the commands to transfer nodes. The handlers use n.id as IDTrasferimento,
        // while a "T" node carries IDTrasferimentoPersona: with a party of id 7 let through, a
        // deletion would be aimed at transfer 7.
        c.tipiComando = {QStringLiteral("P")};
        c.avvisoSelezione = QStringLiteral("Selezionare un trasferimento!");
        c.titoloAvviso = QStringLiteral("Modifica trasferimenti");
        // Each handler returns a Dopo value that tells the panel what follows: ricarica asks for a
        // reload, niente for nothing more. The handlers capture this, so they are usable only
        // while the window lives.
        c.suNuovo = [this] { return nuovoTrasferimento(); };
        c.suModifica = [this](const PannelloAlbero::Nodo& n) { return modificaTrasferimento(n); };
        c.suElimina = [this](const PannelloAlbero::Nodo& n) { return eliminaTrasferimento(n); };
        c.suEliminaTutto = [this] { return eliminaOgniTrasferimento(); };
        c.valida = [this] { validaTrasferimenti(); };
        // The tree is rebuilt whether or not validation is on; the marks are drawn only while the
        // box is ticked. The panel flags are refreshed by the rebuild, so it comes first, and
        // CopiaSegni follows the call that sets the marks.
        c.carica = [this] {
            CaricaTrasferimenti();
            if (ChkValidazione->value() == ui::vbChecked) {
                funzioniGUI::EvidenziaEsitoValidazione(globali().idPraticaCorrente, idModulo,
                                                       identita().codiceModulo, *this, riquadriModulo());
                CopiaSegni();
            }
        };
        // No node: only "&Elimina" goes off; a transfer: the three on; a party: off.
        c.abilita = [this](const PannelloAlbero::Nodo& n) {
            // An empty node must be dealt with before n.tipo is read. Modify and delete-all keep
            // the state that the previous selection gave them.
            if (!n) {
                cmdEliminaTrasferimento->setEnabled(false);
                return;
            }
            const bool trasferimento = n.tipo == QLatin1String("P");
            for (ui::CommandButton* b : {cmdModificaTrasferimento, cmdEliminaTrasferimento, cmdEliminaTuttoTrasferimento})
                b->setEnabled(trasferimento);
        };
        trasferimenti->collegaComandi(c);
    }

    // Each entry ties a tab index to an anchor name, so the indexes must follow the tabs if these
    // are ever reordered.
    ancore = {{SSTab1, 0, QStringLiteral("#EstremiAtto")}, {SSTab1, 1, QStringLiteral("#TrasferimentoQuote")}};
}

// ---- Skeleton hooks --------------------------------------------------------------------

void frm_31_ModuloS6::RiempiCombo() {
    // Emptied first, so that a filing without a row does not keep the legal form of an earlier
    // load. The value is later passed to both transfer dialogs.
    codiceFormaGiuridicaImpresa.clear();
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE idPratica = ?"),
                                               dao::Params{vb::Variant(globali().idPraticaCorrente)},
                                               dao::dbOpenSnapshot);
    if (!rs->eof()) codiceFormaGiuridicaImpresa = rs->fields(0).value().toText();
    rs->close();
    // The starting value; the dialogs can change it. CaricaTrasferimenti takes its wording from
    // it, "quote" when true and "azioni" when false, so it has to be set before the tree is
    // filled.
    quote = true;
    // A missing row and an empty field end in the same message. It only informs: the method
    // returns normally and the load is not stopped here.
    if (codiceFormaGiuridicaImpresa.isEmpty())
        ui::msgBox(QStringLiteral("codiceFormaGiuridicaImpresa non valorizzato!"), ui::vbCritical,
                   QStringLiteral("form_load"));
}

// Calls the rebuild directly and not through the panel's carica command, so no validation marks
// are drawn at this point.
void frm_31_ModuloS6::DopoLettura() { CaricaTrasferimenti(); }

// The state of the buttons depends on the current node, so it is worked out once the tree has been
// filled.
void frm_31_ModuloS6::DopoCaricamento() { trasferimenti->abilitaPulsanti(); }

// Hides the buttons instead of disabling them. The abilita rule calls setEnabled(true) whenever a
// transfer is selected, which would undo a disabling, whereas it never touches visibility.
void frm_31_ModuloS6::SolaLettura() {
    for (ui::CommandButton* b : {cmdModificaTrasferimento, cmdEliminaTrasferimento, cmdEliminaTuttoTrasferimento,
                                 cmdNuovoTrasferimento})
        b->setVisible(false);
}

// Gives the flag back at closing time, without waiting for the window object to be destroyed.
void frm_31_ModuloS6::AllaChiusura() { restituisciSolaLettura(); }

// ---- The transfer tree -------------------------------------------------------------------

void frm_31_ModuloS6::CaricaTrasferimenti() {
    // The tree is filled by the function passed to ricostruisci: one "P" node for each transfer of
    // this form, with a "T" node below it for each party. The same pass refreshes the flags of
    // panel 4.
    trasferimenti->ricostruisci(QStringLiteral("CaricaTrasferimenti"), [this] {
        ListaRiquadri& riquadri = riquadriModulo();
        const int indice = GestioneRiquadri::TrovaRiquadro(riquadri, kRiquadroTrasferimenti);
        // Null when the form has no such panel; the tree is still built and only the flags are
        // skipped. The pointer goes into the list itself, so the list must not grow or shrink
        // while it is in use.
        InfoRiquadro* riquadro = indice >= 0 ? &riquadri[static_cast<size_t>(indice)] : nullptr;
        const QString unita = quote ? QStringLiteral("quote") : QStringLiteral("azioni");
        auto db = globali().dbZelvo;
        auto rs = db->openRecordset(
            QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDModulo_S6 = ? ORDER BY IDTrasferimento"),
            dao::Params{vb::Variant(idModulo)}, dao::dbOpenForwardOnly);
        bool almenoUno = false;
        for (; !rs->eof(); rs->moveNext()) {
            almenoUno = true;
            const long id = rs->value(QStringLiteral("IDTrasferimento")).toLong();
            QString numero = societari::testoCampo(*rs, "nrAzioni");
            // A count of zero is shown as no number at all: 5 gives "Trasferimento di 5 quote",
            // while 0 leaves just the two spaces around the gap.
            if (numero == QLatin1String("0")) numero.clear();
            const vb::Variant euro = rs->value(QStringLiteral("valutaEuro"));
            // The other currency's code is used both when the euro flag is false and when it is
            // null. The null test comes first, so toBool is never asked of a null.
            const QString valuta = !euro.isNull() && euro.toBool() ? QStringLiteral("euro")
                                                                   : societari::testoCampo(*rs, "CodiceAltraValuta");
            const vb::Variant interi = rs->value(QStringLiteral("nominali"));
            const vb::Variant decimali = rs->value(QStringLiteral("nominaliDecimali"));
            // Only when both parts are null does the amount become a lone comma. If just one is
            // null, importo still receives the texts of both.
            const QString valore = interi.isNull() && decimali.isNull()
                                       ? QStringLiteral(",")
                                       : societari::importo(interi.toText(), decimali.toText(), 2);
            QString testo = societari::testoCampo(*rs, "data") + QStringLiteral(" - Trasferimento di ") + numero +
                            QLatin1Char(' ') + unita + QStringLiteral(" (") +
                            societari::descrizioneCodice(QStringLiteral("TABELLA_TQS"),
                                                    societari::testoCampo(*rs, "codiceTipoTrasferimento"),
                                                    QStringLiteral("atto non riconosciuto")) +
                            QStringLiteral(") per un valore di ") + valuta + QLatin1Char(' ') + valore;
            const QString note = societari::testoCampo(*rs, "Annotazioni");
            if (!note.isEmpty()) testo += QStringLiteral(" (") + note + QLatin1Char(')');
            // The returned node is kept as the parent of the party nodes added below.
            ui::Node* padre = trasferimenti->aggiungi(QStringLiteral("P"), id, testo, QStringLiteral("pacchetto"));

            auto persone = db->openRecordset(
                QStringLiteral("SELECT * FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ?"),
                dao::Params{vb::Variant(id)}, dao::dbOpenDynaset);
            bool conPersone = false;
            for (; !persone->eof(); persone->moveNext()) {
                conPersone = true;
                // Runs before the label is built, because the label reads numerator and
                // denominator from this same recordset.
                Tesko::aggiustaNumeratoreDenominatoreFrazioni(*persone);
                // Whatever is not exactly "DA", an empty code included, is shown as the receiving
                // side.
                const QString ruolo = societari::testoCampo(*persone, "codiceTipoRuolo") == QLatin1String("DA")
                                          ? QStringLiteral("DA - dante causa")
                                          : QStringLiteral("AV - avente causa");
                // With numerator 1, denominator 2 and role "DA" the label ends in "per 1/2 [DA -
                // dante causa]". The space between the two name fields is always added, so a party
                // with an empty Nome shows two spaces before "in".
                QString t = societari::testoCampo(*persone, "cognomeDenominazione") + QLatin1Char(' ') +
                            societari::testoCampo(*persone, "Nome") + QStringLiteral(" in ") +
                            societari::descrizioneCodice(QStringLiteral("TABELLA_TQP"),
                                                    societari::testoCampo(*persone, "codiceTipoDiritto"),
                                                    QString::fromUtf8("tipo proprietà non riconosciuto")) +
                            QStringLiteral(" per ") + societari::testoCampo(*persone, "frazioneNumeratore") +
                            QLatin1Char('/') + societari::testoCampo(*persone, "frazioneDenominatore") +
                            QStringLiteral(" [") + ruolo + QLatin1Char(']');
                const QString altro = societari::testoCampo(*persone, "altroDirittoDescrizione");
                if (!altro.isEmpty()) t += QStringLiteral(" (") + altro + QLatin1Char(')');
                const vb::Variant giuridica = persone->value(QStringLiteral("personaGiuridica"));
                // A null counts as a natural person, which here decides only the picture.
                const bool societa = !giuridica.isNull() && giuridica.toBool();
                trasferimenti->aggiungi(QStringLiteral("T"),
                                        persone->value(QStringLiteral("IDTrasferimentoPersona")).toLong(), t,
                                        societa ? QStringLiteral("personagiuridica") : QStringLiteral("personafisica"),
                                        padre);
            }
            persone->close();
            if (riquadro) riquadro->datiGriglia = conPersone;
        }
        rs->close();
        // Set after the loop, so a form without transfers gets false.
        if (riquadro) riquadro->datiCampi = almenoUno;
    });
}

// The validation used by the tree commands: it does nothing while the box is unticked or while no
// validation routine has been registered. It passes on the form's own panel list, the one the
// marks are later drawn from.
void frm_31_ModuloS6::validaTrasferimenti() {
    if (ChkValidazione->value() != ui::vbChecked) return;
    const auto& valida = puntiDiIngressoModuli().validazioneImmediataModulo;
    if (valida) valida(globali().dbZelvo, globali().idPraticaCorrente, idModulo, identita().codiceModulo, riquadriModulo());
}

PannelloAlbero::Dopo frm_31_ModuloS6::nuovoTrasferimento() {
    const auto& apri = puntiDiIngressoSoci().apriWizTrasferimento;
    if (apri) {
        // The wizard works on local variables. Only the legal form and quote are copied back;
        // whatever it does to the other arguments stays in this block, so idModulo cannot change
        // through it.
        QString nomeID = QStringLiteral("IDMODULO_S6");
        long id = idModulo;
        QString formaGiuridica = codiceFormaGiuridicaImpresa;
        bool q = quote;
        QString finestra = QStringLiteral("31");
        long ultimo = 0;
        apri(nomeID, id, formaGiuridica, q, finestra, 0, ultimo, QString());
        codiceFormaGiuridicaImpresa = formaGiuridica;
        quote = q;
    }
    // Asks for a reload in every case, even if nothing was added, because the wizard's outcome is
    // not examined.
    return PannelloAlbero::Dopo::ricarica;
}

PannelloAlbero::Dopo frm_31_ModuloS6::modificaTrasferimento(const PannelloAlbero::Nodo& n) {
    // Reads the row again by its id, since the tree only holds text from the last load and the
    // transfer may have been deleted since then.
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDTrasferimento = ?"), dao::Params{vb::Variant(n.id)},
        dao::dbOpenDynaset);
    if (rs->eof()) {
        ui::msgBox(QStringLiteral("Trasferimento non trovato!"), ui::vbCritical);
        return PannelloAlbero::Dopo::niente;
    }
    if (const auto& modifica = puntiDiIngressoSoci().modificaTrasferimento) {
        bool q = quote;
        QString modello = QStringLiteral("S6");
        modifica(rs, q, modello, codiceFormaGiuridicaImpresa);
        quote = q;
    }
    // Tested because the editor was given the recordset handle itself. It is closed before
    // validation and reload query the tables again.
    if (rs) rs->close();
    // The editor's changes are validated whatever the box says; the marks stay.
    ScritturaUnica::Clessidra clessidra;
    if (const auto& valida = puntiDiIngressoModuli().validazioneImmediataModulo)
        valida(globali().dbZelvo, globali().idPraticaCorrente, idModulo, identita().codiceModulo, riquadriModulo());
    CaricaTrasferimenti();
    // The tree has just been rebuilt by the direct call. Asking for ricarica would load it a
    // second time and, with the box ticked, redraw the marks.
    return PannelloAlbero::Dopo::niente;
}

PannelloAlbero::Dopo frm_31_ModuloS6::eliminaTrasferimento(const PannelloAlbero::Nodo& n) {
    // The question quotes the node's text, so the user sees which transfer is meant. The second
    // button, No, is the default: pressing Enter at once deletes nothing.
    if (ui::msgBox(QStringLiteral("Sei sicuro di voler eliminare il trasferimento '") + n.nodo->text() +
                       QStringLiteral("' ?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                   QStringLiteral("Elimina trasferimento")) != ui::vbYes)
        return PannelloAlbero::Dopo::niente;
    const vb::Variant id(n.id);
    // The parties are deleted before their transfer, so that no party row is left pointing at a
    // transfer that no longer exists.
    PannelloAlbero::elimina(
        QStringLiteral("EliminaTrasferimento"),
        {{QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ?"), dao::Params{id}},
         {QStringLiteral("DELETE FROM G_TRASFERIMENTI WHERE IDTrasferimento = ?"), dao::Params{id}}});
    // Comes after the deletion because it counts the rows that remain.
    aggiornaRiquadroTrasferimenti();
    return PannelloAlbero::Dopo::ricarica;
}

PannelloAlbero::Dopo frm_31_ModuloS6::eliminaOgniTrasferimento() {
    if (ui::msgBox(QStringLiteral("Sei sicuro di voler eliminare tutti i trasferimenti azionari indicati?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                   QStringLiteral("Cancella tutti i trasferimenti")) != ui::vbYes)
        return PannelloAlbero::Dopo::niente;
    const vb::Variant id(idModulo);
    // Here the order is essential: the first statement finds the parties through the rows of
    // G_TRASFERIMENTI. With the transfers deleted first, its subquery would return nothing and the
    // parties would stay behind.
    PannelloAlbero::elimina(QStringLiteral("EliminaOgniTrasferimento"),
                            {{QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento IN (SELECT "
                                             "IDTrasferimento FROM G_TRASFERIMENTI WHERE IDMODULO_S6 = ?)"),
                              dao::Params{id}},
                             {QStringLiteral("DELETE FROM G_TRASFERIMENTI WHERE IDMODULO_S6 = ?"), dao::Params{id}}});
    aggiornaRiquadroTrasferimenti();
    return PannelloAlbero::Dopo::ricarica;
}

// Panel 4 to be filled: its flags after a deletion, from the rows left.
void frm_31_ModuloS6::aggiornaRiquadroTrasferimenti() {
    ListaRiquadri& riquadri = riquadriModulo();
    const int indice = GestioneRiquadri::TrovaRiquadro(riquadri, kRiquadroTrasferimenti);
    // The negative index is tested first, since converted to size_t it would become a huge
    // position. A panel that is not to be filled keeps its flags unchanged.
    if (indice < 0 || !riquadri[static_cast<size_t>(indice)].daCompilare) return;
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDTrasferimento FROM G_TRASFERIMENTI WHERE IDMODULO_S6 = ?"),
        dao::Params{vb::Variant(idModulo)}, dao::dbOpenSnapshot);
    InfoRiquadro& r = riquadri[static_cast<size_t>(indice)];
    // With two transfers, deleting one leaves a row and datiCampi stays true; deleting the other
    // empties the result and both flags go off, as parties cannot exist without a transfer.
    if (rs->eof()) {
        r.datiGriglia = false;
        r.datiCampi = false;
    } else {
        r.datiCampi = true;
    }
    rs->close();
}
