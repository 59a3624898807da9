// The three trees of the INT S window and their commands: the partners list
// (packages and holders), the transfers and variations or the partners
// entered and left, the company groups.

#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/validation/Quadrature.h"

#include "core/common/Globali.h"
#include "core/data/DatiAnagraficiPratica.h"
#include "core/data/commonDB.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/PuntiDiIngressoSoci.h"
#include "desktop/framework/ScritturaUnica.h"
#include "desktop/framework/funzioniGUIEsiti.h"

#include <QCoreApplication>
#include <QLocale>

using societari::testoCampo;

namespace {

// A Null field counts as false, so the flag columns read through it (personaGiuridica,
// capitaleValuta_euro, valutaEuro, iscrizione, cancellazione) need no Null test at the call.
bool vero(const vb::Variant& v) { return !v.isNull() && v.toBool(); }

// The picture of a holder or a party: a company, or a person of unknown sex,
// has the company's.
QString immaginePersona(dao::Recordset& rs) {
    // Besides naming an icon, the result is compared in CaricaElencoSoci to choose between the
    // person's and the company's detail row, so renaming "personagiuridica1" here means changing
    // it there too. Case is ignored: "m" and "M" both give personafisicaM, while other text that
    // is not Null gives personafisicaF.
    const vb::Variant sesso = rs.value(QStringLiteral("sesso"));
    if (vero(rs.value(QStringLiteral("personaGiuridica"))) || sesso.isNull()) return QStringLiteral("personagiuridica1");
    return sesso.toText().toUpper() == QLatin1String("M") ? QStringLiteral("personafisicaM")
                                                          : QStringLiteral("personafisicaF");
}

// Legal forms for which caricaAlberoTrasferimenti fills the second tree with the partners entered
// and left instead of the transfers. nuovoTrasferimento does not read this list: it chooses its
// wizard through RiquadroVietatoPerFormaGiuridica, so a form added here must be checked there as
// well, or the tree and the wizard would deal with different kinds of rows.
const QStringList kConsorzi = {QStringLiteral("CO"), QStringLiteral("CC"), QStringLiteral("CZ"), QStringLiteral("CR"),
                               QStringLiteral("CM"), QStringLiteral("CS"), QStringLiteral("CF"), QStringLiteral("RC")};

// The result points into the shared list itself, so writing through it updates the panel's state
// for the rest of the window. It is null when the panel is not in the list, which callers test,
// and it must not be kept across a change in the list's size.
InfoRiquadro* riquadro(int numero) {
    ListaRiquadri& l = riquadriModulo();
    const int i = GestioneRiquadri::TrovaRiquadro(l, numero);
    return i >= 0 ? &l[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

// Each tree gets a panel that knows its node type letters, then a Comandi set binding the buttons
// to the handlers. The loaders use soci, trasferimenti and gruppi without a null test, so this has
// to run before any of them. The callbacks capture the window, which owns the panels through
// unique_ptr, so the panels do not outlive it.
void frm_14_ModuloINTS::costruisciAlberi() {
    // ---- Partners list ------------------------------------------------------------------
    soci = std::make_unique<PannelloAlbero>(
        *tvSoci, QStringList{QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("E"),
                             QStringLiteral("F")});
    PannelloAlbero::Comandi s;
    s.nuovo = cmdNuovoPacchetto;
    s.modifica = cmdModificaSoci;
    s.elimina = cmdEliminaPacchetto;
    s.eliminaTutto = cmdEliminaTuttoPacchetto;
    // P nodes carry an idPacchetto, while the T, D, E and F nodes below them carry an IDSocio. The
    // edit and delete handlers use n.id directly as a package key, so letting another type through
    // would address a package that merely has the same number.
    s.tipiComando = {QStringLiteral("P")};
    s.avvisoSelezione = QStringLiteral("Selezionare un pacchetto!");
    s.titoloAvviso = QStringLiteral("Modifica soci");
    s.suNuovo = [this] { return nuovoPacchetto(); };
    s.suModifica = [this](const PannelloAlbero::Nodo& n) { return modificaPacchetto(n); };
    s.suElimina = [this](const PannelloAlbero::Nodo& n) { return eliminaPacchetto(n); };
    s.suEliminaTutto = [this] { return eliminaOgniPacchetto(); };
    // valida and carica are what follows a handler's answer: Dopo::ricarica validates and then
    // rebuilds, Dopo::valida validates without a rebuild, and Dopo::niente leaves both out.
    // Handlers that answer niente after a deletion have already done this work themselves.
    s.valida = [this] { validazioneImmediata(); };
    s.carica = [this] { CaricaElencoSoci(); };
    soci->collegaComandi(s);

    // ---- Transfers ------------------------------------------------------------------------
    trasferimenti = std::make_unique<PannelloAlbero>(
        *tvTrasferimenti,
        QStringList{QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("EU"), QStringLiteral("S")});
    PannelloAlbero::Comandi t;
    t.nuovo = cmdNuovoTrasferimento;
    t.modifica = cmdModificaTrasferimento;
    t.elimina = cmdEliminaTrasferimento;
    t.eliminaTutto = cmdEliminaTuttoTrasferimento;
    // Both types carry an IDTrasferimento from G_TRASFERIMENTI, so the same handlers serve both.
    // The EU type is still looked at, to pick the wizard when editing and the wording of the
    // question when deleting.
    t.tipiComando = {QStringLiteral("P"), QStringLiteral("EU")};
    t.avvisoSelezione = QStringLiteral("Selezionare un trasferimento!");
    t.titoloAvviso = QStringLiteral("Modifica trasferimenti");
    t.suNuovo = [this] { return nuovoTrasferimento(); };
    t.suModifica = [this](const PannelloAlbero::Nodo& n) { return modificaTrasferimento(n); };
    t.suElimina = [this](const PannelloAlbero::Nodo& n) { return eliminaTrasferimento(n); };
    t.suEliminaTutto = [this] { return eliminaOgniTrasferimento(); };
    t.valida = [this] { validazioneImmediata(); };
    t.carica = [this] { caricaAlberoTrasferimenti(); };
    // The node may be empty when nothing is selected, hence the test on n before its type. With a
    // person selected (T or S) the edit and delete buttons go off, since those nodes carry a
    // person's key. Deleting everything does not depend on the selection and stays enabled.
    t.abilita = [this](const PannelloAlbero::Nodo& n) {
        const bool riga = n && (n.tipo == QLatin1String("P") || n.tipo == QLatin1String("EU"));
        cmdEliminaTuttoTrasferimento->setEnabled(true);
        cmdEliminaTrasferimento->setEnabled(riga);
        cmdModificaTrasferimento->setEnabled(riga);
    };
    trasferimenti->collegaComandi(t);

    // ---- Company groups ---------------------------------------------------------------------
    gruppi = std::make_unique<PannelloAlbero>(*tvGruppi, QStringList{QStringLiteral("G"), QStringLiteral("P")});
    PannelloAlbero::Comandi g;
    g.nuovo = cmdNuovoGruppo;
    g.elimina = cmdEliminaGruppo;
    // No edit button is bound here: cmdNuovoGruppo serves both for creating and for editing, and
    // its caption says which (see nuovoGruppo).
    g.tipiComando = {QStringLiteral("G")};
    g.suNuovo = [this] { return nuovoGruppo(); };
    g.suElimina = [this](const PannelloAlbero::Nodo& n) { return eliminaGruppo(n); };
    g.valida = [this] { validazioneImmediata(); };
    g.carica = [this] { CaricaGruppiSocietari(); };
    gruppi->collegaComandi(g);
}

// Clears datiCampi, a different flag from the datiGriglia that the loaders set from the rows
// found. A panel that is not in the list is passed over.
void frm_14_ModuloINTS::riquadroSenzaDati(int numero) {
    if (InfoRiquadro* r = riquadro(numero)) r->datiCampi = false;
}

// ---- Partners list ----------------------------------------------------------------------------

void frm_14_ModuloINTS::CaricaElencoSoci() {
    InfoRiquadro* r3 = riquadro(3);
    if (nomeModuloBase != QLatin1String("S1")) aggiornaOccorrenze(QStringLiteral("SOCI"));
    correggiFrazioniSoci();
    const bool caricato = soci->ricostruisci(QStringLiteral("CaricaElencoSoci"), [this, r3] {
        dao::Database& db = *globali().dbZelvo;
        const dao::Params chiave{vb::Variant(idINTS)};
        // The packages are counted before they are read because the total is needed at once: it
        // sizes the progress display, enables or disables the buttons and tells panel 3 whether
        // its grid has data.
        auto conta = db.openRecordset(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = ?"),
                                      chiave, dao::dbOpenSnapshot);
        const long n = conta->eof() ? 0 : conta->fields(0).value().toLong();
        conta->close();
        soci->avviaAvanzamento(n);
        // Setting the option fires OptElencoSoci_Click, which would expand or collapse a tree
        // still being built. The quieto guard marks the window as loading for this block, and the
        // handler returns at once while that mark is set.
        if (soci->avanzamento()) {
            CaricamentoModulo quieto(caricamentoInCorso);
            OptElencoSoci(0).setValue(true);
        }
        for (ui::CommandButton* b : {cmdEliminaPacchetto, cmdEliminaTuttoPacchetto, cmdQuadratura}) b->setEnabled(n != 0);
        if (r3) r3->datiGriglia = n != 0;

        // With an S1 base the currency comes from the S1 row and is read again at each rebuild.
        // The euro flag wins; otherwise a foreign code is taken, so "USD" gives codiceValuta "USD"
        // and the format "#,#", hence amounts without decimals. With neither, the window keeps the
        // currency it had. The members set here also reach the package wizard, the package editor
        // and the squaring.
        if (nomeModuloBase == QLatin1String("S1")) {
            auto s1 = db.openRecordset(QStringLiteral("SELECT capitaleValuta_euro, capitaleValuta_estera FROM MODULO_S1 "
                                                      "WHERE IDMODULO_S1 = ?"),
                                       dao::Params{vb::Variant(idModuloBase)}, dao::dbOpenSnapshot);
            if (!s1->eof()) {
                const QString estera = s1->fields(1).value().toText();
                if (vero(s1->fields(0).value())) {
                    codiceValuta = QStringLiteral("E");
                    descrizioneValuta = QStringLiteral("Euro");
                    formatoImporti = QStringLiteral("#,0.00");
                } else if (!estera.isEmpty()) {
                    codiceValuta = estera;
                    descrizioneValuta = commonDB::VerificaDescrizione(QStringLiteral("TABELLA_VAL"), estera);
                    formatoImporti = QStringLiteral("#,#");
                }
            }
            s1->close();
        }

        const QLocale italiano(QLocale::Italian);
        // The order fixes the numbering: "Pacchetto n." is the position in this reading, not a
        // stored number, so the same package may get another number after a deletion and a reload.
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = ? ORDER BY "
                                                  "idPacchetto"),
                                   chiave, dao::dbOpenSnapshot);
        int numero = 0;
        for (; !rs->eof(); rs->moveNext()) {
            ++numero;
            const long id = rs->value(QStringLiteral("idPacchetto")).toLong();
            QString testo = QStringLiteral("Pacchetto n.") + QString::number(numero);
            if (quote) {
                testo += QStringLiteral(": quote -");
            } else {
                const QString azioni = testoCampo(*rs, "numeroAzioni");
                // A stored "0" is treated like an empty field: both read as a number of shares not
                // indicated.
                testo += !azioni.isEmpty() && azioni != QLatin1String("0")
                             ? QStringLiteral(": ") + azioni + QStringLiteral(" azioni - tipo ")
                             : QStringLiteral(": numero azioni non indicato - tipo ");
                const QString tipo = testoCampo(*rs, "CodiceTipoAzioni");
                // Code 99 stands outside the table: its description is the free text in
                // altroTipoAzione. Other codes are looked up in TABELLA_TAZ, with "non
                // specificato" when nothing is found.
                if (tipo == QLatin1String("99"))
                    testo += testoCampo(*rs, "altroTipoAzione");
                else
                    testo += societari::descrizioneCodice(QStringLiteral("TABELLA_TAZ"), tipo, QStringLiteral("non specificato")) +
                             QStringLiteral(" -");
            }
            // The nominal value is kept in two text columns and joined here. "15000" and "50" give
            // "15000,50", read as 15000.5 and shown as "15.000,50" in euro. Two empty columns give
            // just ",", which is turned into "0" and so ends in the text for no nominal value.
            QString cifra = testoCampo(*rs, "nominali") + QLatin1Char(',') + testoCampo(*rs, "nominaliDecimali");
            if (cifra == QLatin1String(",")) cifra = QStringLiteral("0");
            bool numerico = false;
            const double valore = QString(cifra).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numerico);
            if (!numerico) throw vb::Errore(vb::err::TipoNonCorrispondente);
            if (valore != 0)
                testo += QStringLiteral(" per un valore di ") + descrizioneValuta + QLatin1Char(' ') +
                         italiano.toString(valore, 'f', formatoImporti == QLatin1String("#,0.00") ? 2 : 0);
            else
                testo += QStringLiteral(" nessun valore nominale specificato ");
            const QString note = testoCampo(*rs, "Annotazioni");
            if (!note.isEmpty()) testo += QStringLiteral(" (") + note + QLatin1Char(')');
            ui::Node* pacchetto = soci->aggiungi(QStringLiteral("P"), id, testo, QStringLiteral("pacchetto"));

            auto titolari = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_SOCI WHERE Idpacchetto = ? ORDER BY "
                                                            "IDSocio"),
                                             dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
            // Holders are numbered from 1 again within each package, in IDSocio order.
            int m = 0;
            for (; !titolari->eof(); titolari->moveNext()) {
                ++m;
                dao::Recordset& t = *titolari;
                const long idSocio = t.value(QStringLiteral("IDSocio")).toLong();
                // Four outcomes, so that an incomplete row stands out in the tree: 99 shows its
                // free text, an empty code says that the right was not filled in, a known code
                // shows its description followed by the code, and an unknown one says that it was
                // not recognised.
                const QString codice = testoCampo(t, "codiceTipoDiritto");
                QString diritto;
                if (codice == QLatin1String("99"))
                    diritto = QStringLiteral("99 ") + testoCampo(t, "altroDiritto");
                else if (codice.isEmpty())
                    diritto = QStringLiteral("(TIPO PROPRIETA' NON COMPILATO)");
                else {
                    // The fallback is an empty string on purpose: it lets the next line tell a
                    // code absent from the table from one that was found.
                    const QString d = societari::descrizioneCodice(QStringLiteral("TABELLA_TQP"), codice, QString());
                    diritto = d.isEmpty() ? QStringLiteral("(TIPO PROPRIETA' NON RICONOSCIUTO!)")
                                          : d + QStringLiteral(" (") + codice + QLatin1Char(')');
                }
                const QString immagine = immaginePersona(t);
                const QString riga = QStringLiteral("Socio - ") + QString::number(m) + QStringLiteral(": ") +
                                     testoCampo(t, "cognomeDenominazione") + QLatin1Char(' ') + testoCampo(t, "Nome") +
                                     QStringLiteral(" in ") + diritto + QStringLiteral(" per ") +
                                     testoCampo(t, "frazioneNumeratore") + QLatin1Char('/') +
                                     testoCampo(t, "frazioneDenominatore");
                ui::Node* titolare = soci->aggiungi(QStringLiteral("T"), idSocio, riga, immagine, pacchetto);
                QString dati;
                // The picture also decides the form of the data row. A holder of unknown sex
                // shares the company's picture and so gets the short row, with the tax code alone
                // and no birth date, sex or citizenship.
                if (immagine != QLatin1String("personagiuridica1")) {
                    const vb::Variant nascita = t.value(QStringLiteral("dataNascita"));
                    dati = QStringLiteral("Dati Anagrafici: CF ") + testoCampo(t, "codiceFiscale") + QStringLiteral(" - ") +
                           (nascita.isNull() ? QString() : nascita.toQDate().toString(QStringLiteral("dd/MM/yyyy"))) +
                           QStringLiteral(" - ") + testoCampo(t, "sesso") + QStringLiteral(" - Cittadinanza: ") +
                           testoCampo(t, "CodiceCittadinanza");
                } else {
                    dati = QStringLiteral("Dati Anagrafici: CF/PIVA ") + testoCampo(t, "codiceFiscale");
                }
                // The D, E and F rows carry the same IDSocio as their holder; the type letter is
                // what tells the four nodes apart.
                soci->aggiungi(QStringLiteral("D"), idSocio, dati, QStringLiteral("address"), titolare);
                // These flags are text columns where "X" means yes. The domicile and the certified
                // mail are shown for a representative alone, and with pressoSede set the address
                // columns are left out, as the registered office stands in for them.
                if (testoCampo(t, "rappresentante") == QLatin1String("X")) {
                    const QString domicilio =
                        testoCampo(t, "pressoSede") == QLatin1String("X")
                            ? QStringLiteral("Legale Rappresentante: SI' - Domicilio: PRESSO SEDE")
                            : QStringLiteral("Legale Rappresentante: SI' - Domicilio: Stato ") + testoCampo(t, "stato") +
                                  QStringLiteral(" - Prov.:") + testoCampo(t, "provincia") + QStringLiteral(" - comune:") +
                                  testoCampo(t, "comune") + QStringLiteral(" - CAP:") + testoCampo(t, "cap") +
                                  QStringLiteral(" - Via:") + testoCampo(t, "via") + QString::fromUtf8(" - N° Civ.:") +
                                  testoCampo(t, "nr_civico");
                    soci->aggiungi(QStringLiteral("E"), idSocio, domicilio, QStringLiteral("address"), titolare);
                    const vb::Variant nome = t.value(QStringLiteral("nome_email_certificata"));
                    const vb::Variant dominio = t.value(QStringLiteral("dominio_email_certificata"));
                    // The address is stored as name and domain, without the at sign, which is
                    // added here. A Null in either column, or two empty ones, gives no F node, so
                    // that a lone "@" is never displayed.
                    if (!nome.isNull() && !dominio.isNull() && !(nome.toText() + dominio.toText()).isEmpty())
                        soci->aggiungi(QStringLiteral("F"), idSocio,
                                       QStringLiteral("PEC: ") + nome.toText() + QLatin1Char('@') + dominio.toText(),
                                       QStringLiteral("email"), titolare);
                }
            }
            titolari->close();
            soci->mostraUltimo();
        }
        rs->close();
    });
    // The highlighting and the squaring follow a rebuild that reports success; after a failed one
    // the tree may not match the rows, and both are skipped.
    if (caricato) evidenziaEsito();
    if (caricato) quadraturaSegnalata();
}

// A squaring that failed marked the status bar: the packages as they now
// stand, squared again without a box, take the mark away once they square.
void frm_14_ModuloINTS::quadraturaSegnalata() {
    // The packages are squared again only if a failure is already marked, so loading a form with
    // no such mark does not run the check. The last argument, true, asks for the run without a
    // message box.
    if (Quadrature::QuadraturaErrataSegnalata())
        Quadrature::QuadraturaPacchettiAzionari(idModuloBase, idINTS, nomeModuloBase, codiceValuta, quote,
                                                codiceFormaGiuridicaImpresa, true);
}

// Opens the package wizard if one is registered. The wizard is also told whether the form already
// has packages with a number of shares or with a nominal value. The tree is validated and reloaded
// on return, whether or not a package was added.
PannelloAlbero::Dopo frm_14_ModuloINTS::nuovoPacchetto() {
    if (const auto& apri = puntiDiIngressoSoci().apriWizPacchetto) {
        dao::Database& db = *globali().dbZelvo;
        // The column name is spliced into the SQL because a parameter can stand for a value but
        // not for a column; pass only fixed names, as the two calls below do. Rows where the
        // column is Null are not counted either, since in SQL a comparison with Null is not true.
        auto esiste = [&](const char* colonna) {
            const QString c = QString::fromLatin1(colonna);
            auto rs = db.openRecordset(QStringLiteral("SELECT Count(*) FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = ? "
                                                      "AND ") + c + QStringLiteral(" <> '' AND ") + c +
                                           QStringLiteral(" <> '0'"),
                                       dao::Params{vb::Variant(idINTS)}, dao::dbOpenSnapshot);
            return !rs->eof() && rs->fields(0).value().toLong() > 0;
        };
        // Quotas have no number of shares, so for them the query is spared and the answer is
        // false.
        const bool numeri = !quote && esiste("numeroAzioni");
        const bool valori = esiste("nominali");
        apri(idINTS, quote, codiceValuta, numeri, valori, codiceFormaGiuridicaImpresa);
    }
    return PannelloAlbero::Dopo::ricarica;
}

PannelloAlbero::Dopo frm_14_ModuloINTS::modificaPacchetto(const PannelloAlbero::Nodo& n) {
    // A dynaset, since the editor receives this very recordset and a DAO snapshot could not be
    // updated through it.
    auto rs = globali().dbZelvo->openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_AZIONIQUOTE WHERE IdPacchetto = ?"),
                                               dao::Params{vb::Variant(n.id)}, dao::dbOpenDynaset);
    if (rs->eof()) {
        ui::msgBox(QStringLiteral("Pacchetto azioni / quote non trovato!"), ui::vbCritical);
        return PannelloAlbero::Dopo::niente;
    }
    // The editor is given the tree together with the currency name and amount format, which it
    // needs to write the node's text the way CaricaElencoSoci does.
    if (const auto& modifica = puntiDiIngressoSoci().modificaPacchetto)
        modifica(idINTS, rs, descrizioneValuta, quote, *tvSoci, formatoImporti, codiceFormaGiuridicaImpresa);
    if (rs) rs->close();
    // The editor rewrote its package's nodes: no rebuild.
    return PannelloAlbero::Dopo::valida;
}

// Deletes one package with its holders, without reloading the tree. For that reason it does by
// hand what CaricaElencoSoci would have done: the occurrence counter, the squaring mark and the
// state of the buttons. It then answers niente, so that the panel does not validate a second time.
// No is the default button of the question.
PannelloAlbero::Dopo frm_14_ModuloINTS::eliminaPacchetto(const PannelloAlbero::Nodo& n) {
    if (ui::msgBox(QStringLiteral("Sei sicuro di voler eliminare il ") + n.nodo->text() +
                       QStringLiteral(" e tutti i soci ad esso associati?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Elimina pacchetto")) == ui::vbYes) {
        const vb::Variant id(n.id);
        // The holders go before the package they refer to, and both statements run in one
        // transaction, so a failure leaves neither half deleted.
        PannelloAlbero::elimina(
            QStringLiteral("EliminaPacchetto"),
            {{QStringLiteral("DELETE FROM MODULO_INTS_SOCI WHERE Idpacchetto = ?"), dao::Params{id}},
             {QStringLiteral("DELETE FROM MODULO_INTS_AZIONIQUOTE WHERE idPacchetto = ?"), dao::Params{id}}});
        {
            // Deleting the second of three packages leaves "Pacchetto n.1" and "Pacchetto n.3" on
            // screen; the next load reads the two remaining rows and numbers them 1 and 2.
            ScritturaUnica::Clessidra clessidra;
            validazioneImmediata();
            // The package's nodes go in place: the other packages keep their numbers.
            tvSoci->removeNode(n.nodo->key());
        }
        // The form's count of packages and the squaring's mark follow.
        if (nomeModuloBase != QLatin1String("S1")) aggiornaOccorrenze(QStringLiteral("SOCI"));
        quadraturaSegnalata();
        // With no node selected after the removal, the delete command would have no package to act
        // on.
        if (!tvSoci->selectedItem()) cmdEliminaPacchetto->setEnabled(false);
    }
    // Reached after a No as well: the test looks at the tree as it stands, so it is harmless when
    // packages remain and brings button and panel into line when there are none.
    if (tvSoci->nodeCount() == 0) {
        cmdModificaSoci->setEnabled(false);
        riquadroSenzaDati(3);
    }
    return PannelloAlbero::Dopo::niente;
}

PannelloAlbero::Dopo frm_14_ModuloINTS::eliminaOgniPacchetto() {
    PannelloAlbero::Dopo dopo = PannelloAlbero::Dopo::niente;
    if (ui::msgBox(QStringLiteral("Sei sicuro di voler eliminare tutti i pacchetti azionari di questa azienda?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                   QStringLiteral("Elimina tutti i pacchetti")) == ui::vbYes) {
        const vb::Variant id(idINTS);
        // The order matters here: the holders are found through the packages of this form. With
        // the packages deleted first the subquery would return nothing and the holders would stay
        // behind without a package.
        PannelloAlbero::elimina(QStringLiteral("EliminaOgniPacchetto"),
                                {{QStringLiteral("DELETE FROM MODULO_INTS_SOCI WHERE Idpacchetto IN (SELECT idPacchetto "
                                                 "FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = ?)"),
                                  dao::Params{id}},
                                 {QStringLiteral("DELETE FROM MODULO_INTS_AZIONIQUOTE WHERE IDMODULO_INTS = ?"),
                                  dao::Params{id}}});
        {
            ScritturaUnica::Clessidra clessidra;
            // Validation and reload are done here, under one hourglass, which is why the method
            // returns niente even after a deletion.
            validazioneImmediata();
            CaricaElencoSoci();
        }
    }
    if (tvSoci->nodeCount() == 0) {
        cmdModificaSoci->setEnabled(false);
        riquadroSenzaDati(3);
    }
    return dopo;
}

// Index 1 expands the whole tree, index 0 collapses it. The tree is hidden meanwhile so that it is
// not redrawn node by node. The return during loading is what lets CaricaElencoSoci preset the
// option without touching the tree.
void frm_14_ModuloINTS::OptElencoSoci_Click(int Index) {
    if (caricamentoInCorso) return;
    setMousePointer(ui::vbHourglass);
    tvSoci->setVisible(false);
    soci->espandiTutti(Index == 1);
    tvSoci->setVisible(true);
    setMousePointer(ui::vbDefault);
}

// ---- Transfers ---------------------------------------------------------------------------------------

void frm_14_ModuloINTS::caricaAlberoTrasferimenti() {
    // One tree control serves two kinds of content, chosen by the legal form. Reload through this
    // method rather than calling a loader directly, or a consortium could be shown the transfers
    // instead of its partners entered and left.
    ScritturaUnica::Clessidra clessidra;
    if (kConsorzi.contains(codiceFormaGiuridicaImpresa))
        CaricaSociEU();
    else
        CaricaTrasferimenti();
}

void frm_14_ModuloINTS::CaricaTrasferimenti() {
    InfoRiquadro* r4 = riquadro(4);
    // The counter is assigned further down only when a query finds rows. Without this reset,
    // deleting the last transfer would leave the old number, and panel 4 would still be marked as
    // having data.
    numeroTrasferimenti = 0;
    if (nomeModuloBase != QLatin1String("S1")) aggiornaOccorrenze(QStringLiteral("TRASFERIMENTI"));
    correggiFrazioniTrasferimenti();
    const bool caricato = trasferimenti->ricostruisci(QStringLiteral("CaricaTrasferimenti"), [this] {
        dao::Database& db = *globali().dbZelvo;
        const QString unita = quote ? QStringLiteral("quote") : QStringLiteral("azioni");
        QString ruolo;
        // Two passes fill the same tree: first the transfers, then the variations (code 07). Each
        // pass numbers from 1, so two transfers and one variation read "Trasferimento - 1",
        // "Trasferimento - 2", "Variazione - 1". Code 08 is left out because those rows belong to
        // CaricaSociEU.
        for (const bool variazioni : {false, true}) {
            auto rs = db.openRecordset(
                QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDMODULO_INTS = ? AND ") +
                    (variazioni ? QStringLiteral("codiceTipoTrasferimento = '07'")
                                : QStringLiteral("codiceTipoTrasferimento <> '08' AND codiceTipoTrasferimento <> '07'")) +
                    QStringLiteral(" ORDER BY IDTrasferimento"),
                dao::Params{vb::Variant(idINTS)}, dao::dbOpenSnapshot);
            // A DAO snapshot counts just the rows visited so far, so it has to be run to its end
            // before recordCount gives the total, then taken back for the loop. The eof test comes
            // first because moving to the last row of an empty recordset is an error.
            if (!rs->eof()) {
                rs->moveLast();
                numeroTrasferimenti = static_cast<int>(rs->recordCount());
                rs->moveFirst();
            }
            int n = 0;
            for (; !rs->eof(); rs->moveNext()) {
                ++n;
                const long id = rs->value(QStringLiteral("IDTrasferimento")).toLong();
                QString numero = testoCampo(*rs, "nrAzioni");
                if (numero == QLatin1String("0")) numero.clear();
                QString valuta = testoCampo(*rs, "CodiceAltraValuta");
                if (valuta.isEmpty()) valuta = QStringLiteral("euro");
                // Decimals are joined on for amounts in euro and left out for another currency.
                // With both parts empty the euro branch yields ",", which the next test turns into
                // "non specificato", just as it does for an empty amount in another currency.
                QString nominale = vero(rs->value(QStringLiteral("valutaEuro")))
                                       ? testoCampo(*rs, "nominali") + QLatin1Char(',') + testoCampo(*rs, "nominaliDecimali")
                                       : testoCampo(*rs, "nominali");
                if (nominale.trimmed().isEmpty() || nominale.trimmed() == QLatin1String(","))
                    nominale = QStringLiteral("non specificato");
                QString testo = (variazioni ? QStringLiteral("Variazione") : QStringLiteral("Trasferimento")) +
                                QStringLiteral(" - ") + QString::number(n);
                // Variations are shown without a date.
                if (!variazioni) testo += QStringLiteral(" del ") + testoCampo(*rs, "data");
                testo += QStringLiteral(" di ") + numero + QLatin1Char(' ') + unita + QStringLiteral(" (") +
                         societari::descrizioneCodice(QStringLiteral("TABELLA_TQS"), testoCampo(*rs, "codiceTipoTrasferimento"),
                                                 QStringLiteral("atto non riconosciuto")) +
                         QStringLiteral(") per un valore di ") + valuta + QLatin1Char(' ') + nominale;
                const QString note = testoCampo(*rs, "Annotazioni");
                if (!note.isEmpty()) testo += QStringLiteral(" (") + note + QLatin1Char(')');
                ui::Node* padre = trasferimenti->aggiungi(QStringLiteral("P"), id, testo, QStringLiteral("pacchetto"));

                auto persone = db.openRecordset(QStringLiteral("SELECT * FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ? "
                                                               "ORDER BY IDTrasferimentoPersona"),
                                                dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
                int i = 0;
                for (; !persone->eof(); persone->moveNext()) {
                    ++i;
                    dao::Recordset& p = *persone;
                    // The role code is spelled out inside square brackets at the end of the
                    // person's row. A code other than these four clears ruolo, which is declared
                    // outside the loops and would otherwise keep the previous person's role; the
                    // row then ends in "[]".
                    const QString codiceRuolo = testoCampo(p, "codiceTipoRuolo");
                    if (codiceRuolo == QLatin1String("DA"))
                        ruolo = QStringLiteral("DA - dante causa");
                    else if (codiceRuolo == QLatin1String("AV"))
                        ruolo = QStringLiteral("AV - avente causa");
                    else if (codiceRuolo == QLatin1String("SP"))
                        ruolo = QStringLiteral("SP - situazione precedente");
                    else if (codiceRuolo == QLatin1String("SA"))
                        ruolo = QStringLiteral("SA - situazione aggiornata");
                    else
                        ruolo.clear();
                    QString t = QString::number(i) + QStringLiteral(": ") + testoCampo(p, "cognomeDenominazione") +
                                QLatin1Char(' ') + testoCampo(p, "Nome") + QStringLiteral(" in ") +
                                societari::descrizioneCodice(QStringLiteral("TABELLA_TQP"), testoCampo(p, "codiceTipoDiritto"),
                                                        QString::fromUtf8("tipo proprietà non riconosciuto")) +
                                QStringLiteral(" per ") + testoCampo(p, "frazioneNumeratore") + QLatin1Char('/') +
                                testoCampo(p, "frazioneDenominatore") + QStringLiteral(" [") + ruolo + QLatin1Char(']');
                    const QString altro = testoCampo(p, "altroDirittoDescrizione");
                    if (!altro.isEmpty()) t += QStringLiteral(" (") + altro + QLatin1Char(')');
                    if (testoCampo(p, "rappresentante") == QLatin1String("X")) t += QStringLiteral(" Rappresentante");
                    // The T nodes carry the person's own key, IDTrasferimentoPersona, not the
                    // transfer's, so the edit and delete commands are not offered on them.
                    trasferimenti->aggiungi(QStringLiteral("T"), p.value(QStringLiteral("IDTrasferimentoPersona")).toLong(),
                                            t, immaginePersona(p), padre);
                }
                persone->close();
                trasferimenti->mostraUltimo();
            }
            rs->close();
        }
    });
    if (!caricato) return;
    // Panel 4 is shared by the transfers and the partners entered and left, and each loader resets
    // its own counter only. Hence the sum: with numeroTrasferimenti 0 and sociEUPresenti 1 the
    // panel still has data.
    if (r4) r4->datiGriglia = numeroTrasferimenti + sociEUPresenti > 0;
    evidenziaEsito();
}

void frm_14_ModuloINTS::CaricaSociEU() {
    InfoRiquadro* r4 = riquadro(4);
    sociEUPresenti = 0;
    const bool caricato = trasferimenti->ricostruisci(QStringLiteral("CaricaSociEU"), [this] {
        dao::Database& db = *globali().dbZelvo;
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDMODULO_INTS = ? AND "
                                                  "codiceTipoTrasferimento = '08' ORDER BY IDTrasferimento"),
                                   dao::Params{vb::Variant(idINTS)}, dao::dbOpenForwardOnly);
        // A flag, not a count: it is 1 as soon as one row of code 08 exists. A forward-only
        // recordset cannot be run to its end and back to count its rows, and the panel needs to
        // know no more than this.
        if (!rs->eof()) sociEUPresenti = 1;
        int k = 0;
        for (; !rs->eof(); rs->moveNext()) {
            ++k;
            const long id = rs->value(QStringLiteral("IDTrasferimento")).toLong();
            const QString testo =
                QStringLiteral("Soci Entrati/Usciti - ") + QString::number(k) + QStringLiteral(" del ") + testoCampo(*rs, "data");
            // Sorting by role first keeps the persons with the same role code together under their
            // entry; the key then settles the order within a role.
            auto persone = db.openRecordset(QStringLiteral("SELECT * FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ? "
                                                           "ORDER BY codiceTipoRuolo, IDTrasferimentoPersona"),
                                            dao::Params{vb::Variant(id)}, dao::dbOpenDynaset);
            if (!persone->eof()) {
                // The parent node is created once a first person is known to exist, so the tree
                // shows no entry without persons below it.
                ui::Node* padre = trasferimenti->aggiungi(QStringLiteral("EU"), id, testo, QStringLiteral("pacchetto"));
                int j = 0;
                for (; !persone->eof(); persone->moveNext()) {
                    ++j;
                    dao::Recordset& p = *persone;
                    trasferimenti->aggiungi(QStringLiteral("S"), p.value(QStringLiteral("IDTrasferimentoPersona")).toLong(),
                                            QString::number(j) + QStringLiteral(": ") + testoCampo(p, "cognomeDenominazione") +
                                                QLatin1Char(' ') + testoCampo(p, "Nome") + QStringLiteral(" (") +
                                                testoCampo(p, "codiceTipoRuolo") + QLatin1Char(')'),
                                            immaginePersona(p), padre);
                }
            }
            persone->close();
            trasferimenti->mostraUltimo();
        }
        rs->close();
    });
    if (!caricato) return;
    if (r4) r4->datiGriglia = numeroTrasferimenti + sociEUPresenti > 0;
    evidenziaEsito();
}

// Leads to one of two wizards according to the legal form, after a notice on the legal form that
// may stop the command. From the notice's No or an abandoned choice it returns niente; otherwise
// the tree is validated and reloaded.
PannelloAlbero::Dopo frm_14_ModuloINTS::nuovoTrasferimento() {
    const Globali& g = globali();
    // The notice is settled once per window. The flag is set after a Yes or when no notice was
    // due; a No returns before that line, so the next attempt asks again.
    if (!avvisoFormaGiuridicaDato) {
        if (nomeModuloBase == QLatin1String("S2")) {
            auto rs = g.dbZelvo->openRecordset(QStringLiteral("SELECT FormaGiuridica FROM PRATICHE WHERE idPratica = ?"),
                                               dao::Params{vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
            const QString pratica = rs->eof() ? QString() : rs->fields(0).value().toText();
            rs->close();
            QString nome;
            const QString s2 = DatiAnagraficiPratica::LeggiFormaGiuridicaPratica(g.idPraticaCorrente, nome, false);
            // One legal form is the filing's own, the other is what LeggiFormaGiuridicaPratica
            // reads, which also fills nome for the message. When they are equal no new form has
            // been entered yet, so the user is warned that a later change could turn quotas into
            // shares, or the reverse, after the transfers have been written.
            if (pratica == s2) {
                const QString unita = quote ? QStringLiteral("quote") : QStringLiteral("azioni");
                const QString altra = quote ? QStringLiteral("azioni") : QStringLiteral("quote");
                const QString avviso =
                    QString::fromUtf8("In questa pratica è prevista la possibilità di modificare la forma giuridica nel "
                                      "modulo ") +
                    nome + QStringLiteral(".\rPer la forma giuridica attuale il capitale è suddiviso in ") + unita +
                    QStringLiteral(".\rSe si prevede di modificare la forma giuridica in una che prevede il capitale "
                                   "suddiviso in ") +
                    altra + QString::fromUtf8(",\rè necessario indicare la nuova forma giuridica nel modulo ") + nome +
                    QStringLiteral(" prima di compilare i trasferimenti.\rProseguire ugualmente?");
                if (ui::msgBox(avviso, ui::vbYesNo | ui::vbInformation, QStringLiteral("Controllo forma giuridica")) !=
                    ui::vbYes)
                    return PannelloAlbero::Dopo::niente;
            }
        }
        avvisoFormaGiuridicaDato = true;
    }
    const PuntiDiIngressoSoci& w = puntiDiIngressoSoci();
    // When panel 5 of form S is barred for this legal form, the user first chooses the kind of
    // operation and goes to the transfer wizard. When it is allowed, the wizard of the partners
    // entered and left opens instead.
    if (GestioneRiquadri::RiquadroVietatoPerFormaGiuridica(QStringLiteral("S"), 5, codiceFormaGiuridicaImpresa)) {
        QString codice;
        int tipo = 0;
        if (w.sceltaOperazione) w.sceltaOperazione(codice, tipo, codiceFormaGiuridicaImpresa);
        // tipo starts at 0, so an operation window closed without a choice, or not registered at
        // all, ends here with nothing written or reloaded. Kind 2 also needs a code, while kind 3
        // opens the wizard with an empty one.
        if (tipo == 0) return PannelloAlbero::Dopo::niente;
        if (tipo == 2 && codice.isEmpty()) return PannelloAlbero::Dopo::niente;
        if ((tipo == 2 || tipo == 3) && w.apriWizTrasferimento) {
            // The wizard is handed local copies, so anything it writes into its arguments does not
            // reach the window's idINTS, quote or codiceFormaGiuridicaImpresa.
            QString nomeID = QStringLiteral("IDModulo_INTS");
            long id = idINTS;
            QString fg = codiceFormaGiuridicaImpresa;
            bool q = quote;
            QString finestra = QStringLiteral("14");
            long ultimo = 0;
            w.apriWizTrasferimento(nomeID, id, fg, q, finestra, tipo, ultimo, tipo == 2 ? codice : QString());
        }
    } else if (w.apriWizSociEntratiUsciti) {
        // For a new entry the wizard gets no transfer key and no persons, but the form's key as
        // last argument. modificaTrasferimento calls it the other way round: the transfer's key,
        // true, the open persons recordset, and 0 for the form.
        w.apriWizSociEntratiUsciti(0, quote, false, nullptr, 0, idINTS);
    }
    return PannelloAlbero::Dopo::ricarica;
}

// Edits the selected row in the wizard of its kind and has the tree reloaded in each case. That
// includes a transfer no longer found: after the message, the rebuild takes its stale node away.
PannelloAlbero::Dopo frm_14_ModuloINTS::modificaTrasferimento(const PannelloAlbero::Nodo& n) {
    dao::Database& db = *globali().dbZelvo;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM G_TRASFERIMENTI WHERE IDTrasferimento = ?"),
                               dao::Params{vb::Variant(n.id)}, dao::dbOpenDynaset);
    const PuntiDiIngressoSoci& w = puntiDiIngressoSoci();
    if (rs->eof()) {
        ui::msgBox(QStringLiteral("Trasferimento non trovato!"), ui::vbCritical, QCoreApplication::applicationName());
    } else if (n.tipo == QLatin1String("EU")) {
        auto persone = db.openRecordset(QStringLiteral("SELECT * FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ?"),
                                        dao::Params{vb::Variant(n.id)}, dao::dbOpenDynaset);
        // The persons are opened as a dynaset and passed along with the transfer's key. With no
        // persons the wizard does not open.
        if (!persone->eof() && w.apriWizSociEntratiUsciti)
            w.apriWizSociEntratiUsciti(n.id, quote, true, persone, 0, 0);
        persone->close();
    } else if (w.modificaTrasferimento) {
        // Copies again, so that the editor cannot change the window's quote member through its
        // argument.
        bool q = quote;
        QString modello = QStringLiteral("INTS");
        w.modificaTrasferimento(rs, q, modello, codiceFormaGiuridicaImpresa);
    }
    if (rs) rs->close();
    return PannelloAlbero::Dopo::ricarica;
}

PannelloAlbero::Dopo frm_14_ModuloINTS::eliminaTrasferimento(const PannelloAlbero::Nodo& n) {
    const bool socioEU = n.tipo == QLatin1String("EU");
    const QString domanda = socioEU ? QStringLiteral("Sei sicuro di voler eliminare il Socio Consorzio '")
                                    : QStringLiteral("Sei sicuro di voler eliminare il trasferimento '");
    if (ui::msgBox(domanda + n.nodo->text() + QStringLiteral("' ?"), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                   QStringLiteral("Elimina trasferimento")) == ui::vbYes) {
        const vb::Variant id(n.id);
        // Both kinds live in the same two tables, so one pair of statements serves them and just
        // the procedure name differs. The persons go first, then the transfer they refer to.
        PannelloAlbero::elimina(
            socioEU ? QStringLiteral("EliminaSocioEU") : QStringLiteral("EliminaTrasferimento"),
            {{QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento = ?"), dao::Params{id}},
             {QStringLiteral("DELETE FROM G_TRASFERIMENTI WHERE IDTrasferimento = ?"), dao::Params{id}}});
    }
    // Whatever the answer: validation and rebuild.
    return PannelloAlbero::Dopo::ricarica;
}

// Unlike eliminaTrasferimento, a No here leaves the tree alone. A Yes deletes by the form's key
// without looking at the type, so transfers, variations and partners entered and left all go,
// whichever of them the tree is showing.
PannelloAlbero::Dopo frm_14_ModuloINTS::eliminaOgniTrasferimento() {
    if (ui::msgBox(QStringLiteral("Sei sicuro di voler eliminare tutti i trasferimenti e Soci Entrati Usciti indicati?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                   QStringLiteral("Cancella tutti i trasferimenti")) != ui::vbYes)
        return PannelloAlbero::Dopo::niente;
    const vb::Variant id(idINTS);
    // The persons must be deleted while the transfers still exist, because the subquery finds them
    // through the transfers of this form.
    PannelloAlbero::elimina(QStringLiteral("EliminaOgniTrasferimento"),
                            {{QStringLiteral("DELETE FROM G_PERSONExTRASFERIMENTO WHERE IDTrasferimento IN (SELECT "
                                             "IDTrasferimento FROM G_TRASFERIMENTI WHERE IDMODULO_INTS = ?)"),
                              dao::Params{id}},
                             {QStringLiteral("DELETE FROM G_TRASFERIMENTI WHERE IDMODULO_INTS = ?"), dao::Params{id}}});
    return PannelloAlbero::Dopo::ricarica;
}

// ---- Company groups -------------------------------------------------------------------------------------

void frm_14_ModuloINTS::CaricaGruppiSocietari() {
    InfoRiquadro* r6 = riquadro(6);
    const bool caricato = gruppi->ricostruisci(QStringLiteral("CaricaGruppiSocietari"), [this, r6] {
        dao::Database& db = *globali().dbZelvo;
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_INTS_GRUPPI_SOCIETARI WHERE IDMODULO_INTS = ? ORDER "
                                                  "BY IDGruppoSocietario"),
                                   dao::Params{vb::Variant(idINTS)}, dao::dbOpenForwardOnly);
        // Taken before the loop, while eof still means that there are no rows; after the loop it
        // would be true in every case.
        if (r6) r6->datiGriglia = !rs->eof();
        for (; !rs->eof(); rs->moveNext()) {
            const long id = rs->value(QStringLiteral("IDGruppoSocietario")).toLong();
            // Two flags give three kinds: iscrizione is looked at first, then cancellazione, and a
            // row with neither is a MODIFICA.
            const QString tipo = vero(rs->value(QStringLiteral("iscrizione")))      ? QStringLiteral("ISCRIZIONE")
                                 : vero(rs->value(QStringLiteral("cancellazione"))) ? QStringLiteral("CANCELLAZIONE")
                                                                                     : QStringLiteral("MODIFICA");
            QString testo = tipo + QStringLiteral(" in data ") + testoCampo(*rs, "dataDichiarazione");
            const QString note = testoCampo(*rs, "Annotazioni");
            if (!note.isEmpty()) testo += QStringLiteral(" - ") + note;
            ui::Node* padre = gruppi->aggiungi(QStringLiteral("G"), id, testo, QStringLiteral("pacchetto"));
            auto persone = db.openRecordset(
                QStringLiteral("SELECT * FROM MODULO_INTS_PERSONExGRUPPO_SOCIETARIO WHERE IDGruppoSocietario = ?"),
                dao::Params{vb::Variant(id)}, dao::dbOpenForwardOnly);
            for (; !persone->eof(); persone->moveNext()) {
                dao::Recordset& p = *persone;
                // A status or control code absent from its table shows as "?", so the row still
                // appears and the gap can be seen.
                QString t = testoCampo(p, "cognomeDenominazione") + QStringLiteral(" - ") +
                            societari::descrizioneCodice(QStringLiteral("TABELLA_GRP"), testoCampo(p, "codiceStatoControllo"),
                                                    QStringLiteral("?")) +
                            QStringLiteral(" data: ") + testoCampo(p, "dataRiferimentoControllo") + QStringLiteral(" - ") +
                            societari::descrizioneCodice(QStringLiteral("TABELLA_TCT"), testoCampo(p, "codiceTipoControllo"),
                                                    QStringLiteral("?"));
                const QString descrizione = testoCampo(p, "descrizioneControllo");
                if (!descrizione.isEmpty()) t += QStringLiteral(" - ") + descrizione;
                gruppi->aggiungi(QStringLiteral("P"), p.value(QStringLiteral("IDPersonaXGruppo")).toLong(), t,
                                 QStringLiteral("personagiuridica"), padre);
            }
            persone->close();
            gruppi->mostraUltimo();
        }
        rs->close();
    });
    if (caricato) evidenziaEsito();
}

// Opens the groups wizard to create or to edit, then validates and reloads by itself and answers
// niente, so that the panel does not repeat the work.
PannelloAlbero::Dopo frm_14_ModuloINTS::nuovoGruppo() {
    // The button's caption is the only record of the mode: exactly "&Nuovo", ampersand included,
    // means a new declaration, and anything else means editing. Changing or translating the
    // caption in one place alone would switch the mode.
    bool modifica = cmdNuovoGruppo->caption() != QLatin1String("&Nuovo");
    if (const auto& apri = puntiDiIngressoSoci().apriWizGruppi) {
        long id = idINTS;
        apri(id, modifica);
    }
    // Lets the events still pending after the wizard, such as repainting the window, be handled
    // before the validation and the reload keep the thread busy.
    QCoreApplication::processEvents();
    {
        ScritturaUnica::Clessidra clessidra;
        validazioneImmediata();
        CaricaGruppiSocietari();
    }
    // With a declaration in the tree, the next click on the button opens the wizard in edit mode.
    if (tvGruppi->nodeCount() > 0) cmdNuovoGruppo->setCaption(QStringLiteral("Modifica"));
    return PannelloAlbero::Dopo::niente;
}

PannelloAlbero::Dopo frm_14_ModuloINTS::eliminaGruppo(const PannelloAlbero::Nodo& n) {
    if (ui::msgBox(QStringLiteral("Sei sicuro di voler eliminare la dichiarazione '") + n.nodo->text() +
                       QStringLiteral("' e tutti i soggetti ad essa associati?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Elimina gruppo societario")) !=
        ui::vbYes)
        return PannelloAlbero::Dopo::niente;
    const vb::Variant id(n.id);
    // Both statements match on IDGruppoSocietario itself rather than through a subquery, so the
    // persons are still found after their group has been deleted. They run in one transaction.
    PannelloAlbero::elimina(
        QStringLiteral("EliminaGruppoSocietario"),
        {{QStringLiteral("DELETE FROM MODULO_INTS_GRUPPI_SOCIETARI WHERE IDGruppoSocietario = ?"), dao::Params{id}},
         {QStringLiteral("DELETE FROM MODULO_INTS_PERSONExGRUPPO_SOCIETARIO WHERE IDGruppoSocietario = ?"),
          dao::Params{id}}});
    {
        ScritturaUnica::Clessidra clessidra;
        validazioneImmediata();
        CaricaGruppiSocietari();
    }
    // Puts the button back in creation mode, so the next nuovoGruppo passes modifica as false.
    cmdNuovoGruppo->setCaption(QStringLiteral("&Nuovo"));
    return PannelloAlbero::Dopo::niente;
}
