// Opening a form's window from the workbench's tree of forms or panel list:
// the checks before, the current-form context, the window factory, and the
// conversion of an INT S form of older specifications.

#include "core/data/Transazione.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/FabbricaFinestre.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/framework/funzioniGUI.h"
#include "platform/vb/Errore.h"

namespace {

// Begins with a blank because it is appended to the model name.
const QString kNonConforme = QStringLiteral(" non può più essere gestito, perché non conforme alle nuove specifiche ministeriali.");

// The legal forms for which the INT S of a B filing can be converted.
bool formaConvertibile(const QString& forma) {
    // Asked only for filings whose base model is "B"; the code must match exactly, case included.
    static const QStringList forme = {QStringLiteral("SP"), QStringLiteral("AA"), QStringLiteral("AU"),
                                      QStringLiteral("SO"), QStringLiteral("CF"), QStringLiteral("CM"),
                                      QStringLiteral("CO"), QStringLiteral("CZ"), QStringLiteral("RC")};
    return forme.contains(forma);
}

QString domandaSpecificheVecchie() {
    return QStringLiteral("La pratica è stata creata con specifiche vecchie rispetto a quelle attualmente in uso!\r"
                          "Per poter utilizzare la Pratica dev'essere Re-Inizializzata la Lista Riquadri. Procedo?");
}

QString domandaConversioneINTS() {
    return QStringLiteral("Il modello INTS non è più previsto con le specifiche 6.5, utilizzate da questa versione di ") +
           globali().nomeApplicazione + QStringLiteral(".") + QStringLiteral("\r\n") +
           QStringLiteral("Se si scarica questa pratica, il suo deposito verrebbe rifiutato.") + QStringLiteral("\r\n") +
           QStringLiteral("Converto l'INTS in un modulo S? (La conversione comporterà la perdita dei Riq. Trasferimento "
                          "e Soci Entrati Soci Usciti)");
}

// A form window already open: the double click on that same form brings it
// in front; on another form it says why nothing opens, and brings the open
// one in front, where the user can close it.
bool moduloAperto(long idModulo, const QString& codice) {
    // True tells the caller to stop, whether the open window is the form asked for or another one;
    // only with no window open does it answer false.
    ui::Form* aperto = funzioniGUI::ModuloAperto();
    if (!aperto) return false;
    auto* modulo = dynamic_cast<FormModulo*>(aperto);
    // Both key and code must agree, because each kind of form has its own table: a UL 12 and an
    // INT P 12 can both exist. An open window that is not a FormModulo counts as another form.
    const bool stesso = modulo && modulo->idModulo == idModulo &&
                        modulo->identita().codiceModulo.compare(codice, Qt::CaseInsensitive) == 0;
    if (!stesso)
        ui::msgBox(QStringLiteral("Non è possibile aprire contemporaneamente più moduli di pratica."), ui::vbExclamation,
                   QStringLiteral("Protezione pratica"));
    // A window that is open but hidden still blocks the opening; it is just not brought in front.
    if (aperto->loaded() && aperto->isVisible()) {
        ui::activate(aperto);
        ui::keepInFront(*aperto);
    }
    return true;
}

// True means the user has been told and nothing must open. Code "F" is shown as SE and "Q" as S6.
bool moduloNonGestito(const QString& codice) {
    if (codice != QLatin1String("F") && codice != QLatin1String("Q")) return false;
    ui::msgBox(QStringLiteral("Il Modello ") + (codice == QLatin1String("F") ? QStringLiteral("SE") : QStringLiteral("S6")) +
                   kNonConforme,
               ui::vbInformation);
    return true;
}

}  // namespace

// apriDaAlbero handles no error itself, so whatever stops it, a failed conversion included, ends
// up reported here.
void frm_4_GruppoModelliPratiche::tvModuli_DblClick() {
    try {
        apriDaAlbero(false);
    } catch (const vb::Errore& e) {
        segnalaErrore(QStringLiteral("tvModuli_DblClick"), e);
    } catch (const std::exception& e) {
        segnalaErrore(QStringLiteral("tvModuli_DblClick"), e);
    }
}

// Opens the form of the selected node. It records the selection, makes sure the form has panel
// lists and at least one panel to fill in, refuses forms that cannot open, and then settles an old
// specification before calling ApriFinestraModulo. The argument is not used.
void frm_4_GruppoModelliPratiche::apriDaAlbero(bool) {
    Globali& g = globali();
    ui::Node* nodo = tvModuli->selectedItem();
    if (!nodo || !praticaInUso) return;
    // Clears the panel number that TvRiquadri_DblClick may have left, so the form does not open on
    // a panel chosen earlier.
    g.riquadroDaAprire = 0;
    long idModulo = 0;
    QString codice;
    int tipo = 0;
    leggiSelezioneNodo(nodo, idModulo, codice, tipo);
    if (codice.isEmpty()) return;
    const QString modello = modelloSelezionato;
    // These members outlive the call: TvRiquadri_DblClick takes from them the form that its panels
    // belong to.
    idModuloSelezionato = idModulo;
    codiceModuloSelezionato = codice;
    tipoModuloSelezionato = QString::number(tipo);

    const long id = praticaInUso->Id();
    // The code is part of the key because IDModulo alone can belong to forms of different kinds.
    const dao::Params chiave{vb::Variant(id), vb::Variant(idModulo), codice};
    // No row at all means the lists were never made for this form. They are rebuilt before the
    // next query, which then judges the fresh rows.
    if (g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? AND "
                                                "CodiceModulo = ?"),
                                 chiave, dao::dbOpenSnapshot)
            ->eof())
        RicreaListeRiquadri(false);
    // A panel counts only if it is to be filled in and neither forbidden nor hidden: a row with
    // DaCompilare and Vietato both True does not keep the form openable.
    if (g.dbZelvo->openRecordset(QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDPratica = ? AND IDModulo = ? AND "
                                                "CodiceModulo = ? AND DaCompilare = True AND Vietato = False AND "
                                                "Nascosto = False"),
                                 chiave, dao::dbOpenSnapshot)
            ->eof()) {
        ui::msgBox(QStringLiteral("Non ci sono riquadri selezionati da compilare!"), ui::vbExclamation);
        return;
    }
    // The open window is tested first, so the message about an unmanaged form appears only when no
    // other window is in the way.
    if (moduloAperto(idModulo, codice) || moduloNonGestito(codice)) return;

    const QString idTesto = QString::number(idModulo);
    if (!praticaInUso->HasOldSpefication()) {
        // Set just before the opening, so every refusal above leaves the previous current filing
        // in place.
        g.praticaCorrente = praticaInUso;
        ApriFinestraModulo(tipoNodoSelezionato, modello, tipo, idTesto);
        return;
    }
    if (codice != QLatin1String("S")) {
        // The lists already rebuilt here, the filing is old only for its INT S.
        if (!listeRicreate && ui::msgBox(domandaSpecificheVecchie(), ui::vbYesNo | ui::vbInformation) != ui::vbYes)
            return;
        // The old-specification mark goes only if the filing has no INT S. With one, the mark
        // stays, and the next double click on another form comes this way again, but without the
        // question, since listeRicreate is by then true.
        AggiornaSpecifichePratica();
        g.praticaCorrente = praticaInUso;
        ApriFinestraModulo(tipoNodoSelezionato, modello, tipo, idTesto);
        return;
    }
    // A filing whose base model is not "B" can be converted whatever its legal form. One on "B"
    // needs a listed form: "SP" leads to the question, an unlisted one to the closing message.
    if (praticaInUso->ModBase() != QLatin1String("B") || formaConvertibile(praticaInUso->FormaGiuridicaImpresa())) {
        if (ui::msgBox(domandaConversioneINTS(), ui::vbYesNo | ui::vbInformation) != ui::vbYes) return;
        if (!listeRicreate) RicreaListeRiquadri(true);
        // Marked before the conversion, so that trying again after a failure does not rebuild the
        // lists.
        listeRicreate = true;
        // A conversion that fails reaches the double click's report: the
        // filing keeps its old specification and the window stays closed.
        ConvertiINTS(idModulo);
        g.praticaCorrente = praticaInUso;
        ApriFinestraModulo(tipoNodoSelezionato, modello, tipo, idTesto);
        return;
    }
    ui::msgBox(QStringLiteral("Questa pratica non può più essere gestita, perché non conforme alle nuove specifiche "
                              "ministeriali."),
               ui::vbInformation, QStringLiteral("Zelvo Zodu"));
}

// Opens the form last chosen in the tree, on the panel double-clicked. The panel is first marked
// as to be filled in, which is why this path does not check, as apriDaAlbero does, that some panel
// is.
void frm_4_GruppoModelliPratiche::TvRiquadri_DblClick() {
    Globali& g = globali();
    if (TvRiquadri->nodeCount() == 0 || !praticaInUso) return;
    // Each step that fails is passed over and the next one runs.
    auto passo = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    const long id = praticaInUso->Id();
    passo([&] {
        ui::Node* nodo = TvRiquadri->selectedItem();
        // The key is one character followed by the panel number, so a letter and 86 give 86.
        // Without a selected node, or with an empty key, the number already held is kept.
        if (nodo && !nodo->key().isEmpty()) g.riquadroDaAprire = nodo->key().mid(1).toInt();
    });
    passo([&] {
        auto rs = g.dbZelvo->openRecordset(
            QStringLiteral("SELECT * FROM [RIQUADRI_X_MODULO] WHERE IDPratica = ? AND IDModulo = ? And CodiceModulo = ? And "
                           "IDRiquadro = ?"),
            dao::Params{vb::Variant(id), vb::Variant(idModuloSelezionato), codiceModuloSelezionato,
                        vb::Variant(g.riquadroDaAprire)},
            dao::dbOpenDynaset);
        // With no row for the panel the lists are rebuilt and the mark is not set. The return
        // leaves only this step, and the opening goes on.
        if (rs->eof()) {
            RicreaListeRiquadri(false);
            return;
        }
        // DAO takes changes only between edit and update, and only on an editable recordset, hence
        // the dynaset asked for above.
        rs->edit();
        rs->setValue(QStringLiteral("daCompilare"), true);
        rs->update();
        rs->requery();
    });
    // The mark written above stays even when one of these checks stops the opening.
    if (moduloAperto(idModuloSelezionato, codiceModuloSelezionato) || moduloNonGestito(codiceModuloSelezionato)) return;
    // The type is kept as text; an empty or non-numeric one becomes 0.
    const int tipo = tipoModuloSelezionato.toInt();
    const QString idTesto = QString::number(idModuloSelezionato);
    if (!praticaInUso->HasOldSpefication()) {
        g.praticaCorrente = praticaInUso;
        passo([&] { ApriFinestraModulo(tipoNodoSelezionato, modelloSelezionato, tipo, idTesto); });
        return;
    }
    const bool ints = codiceModuloSelezionato == QLatin1String("S");
    // The lists already rebuilt here, another form opens without the question.
    if ((ints || !listeRicreate) &&
        ui::msgBox(ints ? domandaConversioneINTS() : domandaSpecificheVecchie(), ui::vbYesNo | ui::vbInformation) != ui::vbYes)
        return;
    if (!ints) {
        // A rebuild that fails here is passed over: the filing keeps its old-specification mark,
        // yet the window still opens.
        passo([&] { AggiornaSpecifichePratica(); });
    } else {
        passo([&] {
            if (!listeRicreate) RicreaListeRiquadri(true);
            // Reached only if the rebuild did not fail, so a failed one is tried again at the next
            // double click.
            listeRicreate = true;
        });
        // The conversion takes the old-specification flag with it; one that
        // fails is reported, the filing keeps its old specification and the
        // window stays closed.
        try {
            ConvertiINTS(idModuloSelezionato);
        } catch (const vb::Errore& e) {
            segnalaErrore(QStringLiteral("TvRiquadri_DblClick"), e);
            return;
        } catch (const std::exception& e) {
            segnalaErrore(QStringLiteral("TvRiquadri_DblClick"), e);
            return;
        }
    }
    g.praticaCorrente = praticaInUso;
    passo([&] { ApriFinestraModulo(tipoNodoSelezionato, modelloSelezionato, tipo, idTesto); });
}

// Goes from the model name to the catalogue row, from its nomeForm to a window of the factory, and
// then opens that window with the filing's data. Callers must have checked that no other form is
// open, since nothing here does.
void frm_4_GruppoModelliPratiche::ApriFinestraModulo(const QString& tipoNodo, const QString& modello, int tipoModulo,
                                                     const QString& idModulo) {
    Globali& g = globali();
    dao::Database& db = *g.dbZelvo;
    // An INT P that is the filing's base form takes the catalogue row with
    // the base flag when the catalogue has one.
    const bool intpBase = modello == QLatin1String("Intercalare P") && tipoNodo == QLatin1String("B");
    // For an INT P chosen as node type "B" the base entry is sought first and the ordinary one is
    // the fallback; every other model looks for the ordinary entry only. A model found in neither
    // way opens nothing and shows no message.
    auto rs = db.openRecordset(QStringLiteral("select * from CODIFICA_MODULO where Modello = ? AND MODULOBASE = ?"),
                               dao::Params{modello, vb::Variant(intpBase)}, dao::dbOpenSnapshot);
    if (rs->eof() && intpBase)
        rs = db.openRecordset(QStringLiteral("select * from CODIFICA_MODULO where Modello = ? AND MODULOBASE = False"),
                              dao::Params{modello}, dao::dbOpenSnapshot);
    if (rs->eof()) return;
    const QString nomeForm = rs->value(QStringLiteral("nomeForm")).toText();
    rs->close();

    const FabbricaFinestre::Finestra finestra = FabbricaFinestre::CreaFinestraModulo(nomeForm, tipoModulo, modello);
    if (!finestra.apri) {
        // A window of another version, or none for this kind: nothing opens.
        ui::msgBox(FabbricaFinestre::messaggioNonDisponibile(modello), ui::vbInformation);
        return;
    }
    FabbricaFinestre::ArgomentiApertura argomenti;
    argomenti.codiceFiscale = txt(1).text().trimmed();
    argomenti.denominazione = txt(0).text().trimmed();
    argomenti.idPratica = praticaInUso->Id();
    // Filled with the key of whatever form is being opened, not just of an INT S.
    argomenti.idINTS = idModulo.toLong();
    // The INT S window also needs the key and code of the filing's base form. A filing without a
    // base row does not open it.
    if (nomeForm.compare(QLatin1String("frm_14_ModuloINTS"), Qt::CaseInsensitive) == 0) {
        auto base = db.openRecordset(QStringLiteral("Select * from moduli_X_Pratiche where idPRatica = ? and moduloBase = True"),
                                     dao::Params{vb::Variant(praticaInUso->Id())}, dao::dbOpenSnapshot);
        if (base->eof()) return;
        argomenti.idModuloBase = base->value(QStringLiteral("idModulo")).toLong();
        argomenti.codiceModuloBase = base->value(QStringLiteral("CodiceModulo")).toText();
    }
    // The global context is changed only when every test is passed and before apri, so an opening
    // given up earlier leaves it describing the previous form. codiceModuloCorrente receives the
    // node type passed by the caller.
    g.idModuloCorrente = idModulo.toLong();
    g.codiceModuloCorrente = tipoNodo;
    g.codicePraticaCorrente = praticaInUso->CodiceZelvo();
    finestra.apri(argomenti);
    // Not reached when apri raises, so a window that failed to open does not set it.
    registraVersione = true;
}

void frm_4_GruppoModelliPratiche::AggiornaSpecifichePratica() {
    if (!listeRicreate) RicreaListeRiquadri(true);
    listeRicreate = true;
    // An INT S still has to go through ConvertiINTS, which clears the mark itself.
    if (!contieneINTS()) praticaInUso->setHasOldSpefication(false);
}

bool frm_4_GruppoModelliPratiche::contieneINTS() const {
    auto rs = globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT IDModxPratica FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND codiceModulo = 'S'"),
        dao::Params{vb::Variant(praticaInUso->Id())}, dao::dbOpenSnapshot);
    return !rs->eof();
}

// Strips from an INT S the data of the panels no longer allowed. The form keeps its row and its
// code 'S', so contieneINTS still finds it afterwards; what records the conversion is the cleared
// mark. The callers rebuild the panel lists beforehand, because the Vietato flags read here decide
// what is removed.
void frm_4_GruppoModelliPratiche::ConvertiINTS(long idINTS) {
    dao::Database& db = *globali().dbZelvo;
    const dao::Params chiave{vb::Variant(idINTS)};
    // The whole conversion is one transaction, and the filing leaves its old
    // specification in it: a step that fails leaves the form as it was and
    // the filing still to convert (the output still refuses it).
    dati::inTransazione(globali().idPraticaCorrente, [&] {
        db.execute(QStringLiteral("DELETE * FROM MODULO_INTS_SOCIENTRATIUSCITI WHERE IDModulo_INTS = ?"), chiave);
        // The persons go before the transfers: the subquery finds them through G_TRASFERIMENTI,
        // and once those rows were gone it would match nothing and leave the persons behind.
        db.execute(QStringLiteral("DELETE * FROM G_PERSONExTRASFERIMENTO WHERE idTrasferimento IN (SELECT idTrasferimento "
                                  "FROM G_TRASFERIMENTI WHERE IDModulo_INTS = ?)"),
                   chiave);
        db.execute(QStringLiteral("DELETE * FROM G_TRASFERIMENTI WHERE IDModulo_INTS = ?"), chiave);
        // Opens one panel's row of this form as a dynaset, so the same recordset serves to test
        // Vietato and to write Inizializzata.
        auto riquadro = [&](long numero) {
            return db.openRecordset(QStringLiteral("SELECT * FROM RIQUADRI_X_MODULO WHERE IDModulo = ? AND CodiceModulo = 'S' "
                                                   "AND IDRiquadro = ?"),
                                    dao::Params{vb::Variant(idINTS), vb::Variant(numero)}, dao::dbOpenDynaset);
        };
        auto r86 = riquadro(86);
        // A panel that is missing or still allowed keeps its data. Only a forbidden one has its
        // columns emptied, while the MODULO_INTS row itself remains.
        if (!r86->eof() && ServiziPratica::vero(r86->value(QStringLiteral("Vietato")))) {
            db.execute(QStringLiteral("UPDATE MODULO_INTS SET capitaleSociale = Null, capitaleDecimali = Null, nrAzioni = Null, "
                                      "dataSottoscrizione = Null, valutaEuro = Null, altraValuta = Null, "
                                      "CodicevalutaEstera = Null, quoteazioni = Null, numeroOccorrenzeSoci = Null, "
                                      "numeroOccorrenzeTrasferimenti = Null, numeroOccorrenzeSociEntratiUsciti = Null "
                                      "WHERE idINTS = ?"),
                       chiave);
            r86->edit();
            // The panel's data are gone, so it must no longer count as initialised.
            r86->setValue(QStringLiteral("Inizializzata"), false);
            r86->update();
        }
        auto r6 = riquadro(6);
        if (!r6->eof() && ServiziPratica::vero(r6->value(QStringLiteral("Vietato")))) {
            // As with the transfers, the persons are deleted while the groups that lead to them
            // still exist.
            db.execute(QStringLiteral("DELETE * FROM MODULO_INTS_PERSONExGRUPPO_SOCIETARIO WHERE IDGruppoSocietario IN (SELECT "
                                      "IDGruppoSocietario FROM MODULO_INTS_GRUPPI_SOCIETARI WHERE IDModulo_INTS = ?)"),
                       chiave);
            db.execute(QStringLiteral("DELETE * FROM MODULO_INTS_GRUPPI_SOCIETARI WHERE IDModulo_INTS = ?"), chiave);
            r6->edit();
            r6->setValue(QStringLiteral("Inizializzata"), false);
            r6->update();
        }
        // Comes last, so a statement that raises skips it and the filing still counts as old.
        praticaInUso->setHasOldSpefication(false);
    });
}
