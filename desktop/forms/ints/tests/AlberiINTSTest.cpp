// The three trees of the INT S window (their texts, keys and panel flags) and
// their commands, with the share wizards and editors replaced by the test.

#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/framework/ListaRiquadri.h"
#include "desktop/framework/PuntiDiIngressoSoci.h"
#include "tests/support/BaseSoci.h"

#include <memory>

namespace {

// Fills the shared test database with packages, transfers or groups, opens the INT S window on it
// and checks what the three trees and their buttons show. The fixture keeps the window in w, and
// its helpers look up tree nodes by key and panels by number. A test inserts its rows first,
// installs its own lambdas as the wizards and editors, opens the window, then selects a node and
// runs a command. Effects are read back from the tree, the tables, the button states and the
// values the lambdas captured.
class AlberiINTS : public provasoci::BaseSoci {
protected:
    // Rows that a tree should show go in before this call, because the trees are filled while the
    // window opens. The module is prepared before OpenForm, which gets the same id 5. The last
    // argument is the code of the base form; tests that need "4" there set up the base row and
    // open the window themselves instead of calling this.
    frm_14_ModuloINTS& apri() {
        preparaModulo(5, QStringLiteral("S"));
        w = std::make_unique<frm_14_ModuloINTS>();
        w->OpenForm(1, 5, 1, QStringLiteral("2"));
        return *w;
    }
    // The window is destroyed before the base fixture is torn down, so its destructor still finds
    // everything the base set up.
    void TearDown() override {
        w.reset();
        BaseSoci::TearDown();
    }
    // Walks the nodes by index, which runs from 1 to nodeCount() inclusive. Returns nullptr when
    // no key matches, which tests also use to prove that a node is absent. The pointer belongs to
    // the tree, so look the node up again after a command that changes the tree instead of keeping
    // it.
    static ui::Node* nodo(ui::TreeView& t, const QString& chiave) {
        for (int i = 1; i <= t.nodeCount(); ++i)
            if (t.node(i)->key() == chiave) return t.node(i);
        return nullptr;
    }
    // An absent node gives a text that names the key, so a failed comparison says which node was
    // not there instead of crashing on a null pointer.
    static QString testoDi(ui::TreeView& t, const QString& chiave) {
        ui::Node* n = nodo(t, chiave);
        return n ? n->text() : QStringLiteral("<nessun nodo ") + chiave + QLatin1Char('>');
    }
    // TrovaRiquadro gives an index, negative when the panel is not in the list, and that becomes
    // nullptr here. The result points into the list itself, so the flags read through it are the
    // live ones.
    InfoRiquadro* riquadro(int numero) {
        const int i = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), numero);
        return i >= 0 ? &riquadriModulo()[static_cast<size_t>(i)] : nullptr;
    }
    std::unique_ptr<frm_14_ModuloINTS> w;
};

// The keys join a letter to a record id, while the number in the text is a position: package 7 is
// "n.1" and package 8 is "n.2". Under a holder T come its lines: D for the personal data, E for
// representative and domicile, F for the certified mail.
TEST_F(AlberiINTS, PackagesHoldersAndTheirLines) {
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali, nominaliDecimali, "
                          "Annotazioni) VALUES (7, 5, '5000', '00', 'VINCOLATO')"));
    // Both parts of the nominal value are zero, which must read as no value specified and not as
    // Euro 0,00.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali, nominaliDecimali) "
                          "VALUES (8, 5, '0', '0')"));
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, cognomeDenominazione, Nome, codiceFiscale, "
                          "sesso, CodiceCittadinanza, codiceTipoDiritto, personaGiuridica, rappresentante, pressoSede) "
                          "VALUES (1, 7, 'ROSSI', 'MARIO', 'RSSMRA80A01H501U', 'M', 'ITA', '01', False, 'X', 'X')"));
    // The date is bound as a parameter in a separate update, so it does not depend on how a date
    // literal is written in the SQL text.
    esegui(QStringLiteral("UPDATE MODULO_INTS_SOCI SET dataNascita = ? WHERE IDSocio = 1"), {vb::Variant::date(1980, 1, 1)});
    // A legal person with each optional part filled in: right code 99 with its free text, a
    // fraction of 1/2, a full address and both halves of a mail address.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, cognomeDenominazione, codiceFiscale, "
                          "codiceTipoDiritto, altroDiritto, personaGiuridica, frazioneNumeratore, frazioneDenominatore, "
                          "rappresentante, stato, provincia, comune, cap, via, nr_civico, nome_email_certificata, "
                          "dominio_email_certificata) VALUES (2, 7, 'BIANCHI SPA', '11111111115', '99', 'PEGNO', True, '1', "
                          "'2', 'X', 'I', 'MI', 'MILANO', '20121', 'VIA DANTE', '3', 'bianchi', 'pec.it')"));
    // The right code ZZ has no description, so this holder exercises the fallback text. It sits in
    // package 8 to show that holders are numbered within their package.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, cognomeDenominazione, codiceTipoDiritto, "
                          "sesso) VALUES (3, 8, 'VERDI', 'ZZ', '')"));
    apri();
    ui::TreeView& t = *w->tvSoci;
    // The whole part 5000 gets its thousands separator and the decimals 00 follow the comma; the
    // annotation closes the text in brackets.
    EXPECT_EQ(testoDi(t, QStringLiteral("P7")).toStdString(),
              "Pacchetto n.1: quote - per un valore di Euro 5.000,00 (VINCOLATO)");
    EXPECT_EQ(testoDi(t, QStringLiteral("P8")).toStdString(), "Pacchetto n.2: quote - nessun valore nominale specificato ");
    EXPECT_EQ(testoDi(t, QStringLiteral("T1")).toStdString(),
              "Socio - 1: ROSSI MARIO in " + descrizione("TABELLA_TQP", "01") + " (01) per 1/1");
    EXPECT_EQ(testoDi(t, QStringLiteral("D1")).toStdString(),
              "Dati Anagrafici: CF RSSMRA80A01H501U - 01/01/1980 - M - Cittadinanza: ITA");
    // With pressoSede set, the domicile shrinks to PRESSO SEDE; holder 2 lacks the flag and gets
    // its address spelled out field by field.
    EXPECT_EQ(testoDi(t, QStringLiteral("E1")).toStdString(), "Legale Rappresentante: SI' - Domicilio: PRESSO SEDE");
    EXPECT_EQ(nodo(t, QStringLiteral("F1")), nullptr) << "no PEC";
    // The two spaces before "in" are expected: the first name is empty but its separator stays.
    // For code 99 the text shows the code and the free text PEGNO in place of a table description.
    EXPECT_EQ(testoDi(t, QStringLiteral("T2")).toStdString(), "Socio - 2: BIANCHI SPA  in 99 PEGNO per 1/2");
    EXPECT_EQ(testoDi(t, QStringLiteral("D2")).toStdString(), "Dati Anagrafici: CF/PIVA 11111111115");
    EXPECT_EQ(testoDi(t, QStringLiteral("E2")).toStdString(),
              "Legale Rappresentante: SI' - Domicilio: Stato I - Prov.:MI - comune:MILANO - CAP:20121 - Via:VIA DANTE - "
              "N° Civ.:3");
    EXPECT_EQ(testoDi(t, QStringLiteral("F2")).toStdString(), "PEC: bianchi@pec.it");
    // Number 1 again although the record id is 3, since the count restarts in each package.
    EXPECT_EQ(testoDi(t, QStringLiteral("T3")).toStdString(),
              "Socio - 1: VERDI  in (TIPO PROPRIETA' NON RICONOSCIUTO!) per 1/1");
    EXPECT_EQ(nodo(t, QStringLiteral("T3"))->parent(), nodo(t, QStringLiteral("P8")));
    EXPECT_EQ(nodo(t, QStringLiteral("T3"))->image().toText(), QStringLiteral("personafisicaF"));
    EXPECT_EQ(nodo(t, QStringLiteral("T2"))->image().toText(), QStringLiteral("personagiuridica1"));
    // The insert gave holder 1 no fraction, yet the table reads 1 once the window is open, in step
    // with the 1/1 in the tree.
    EXPECT_EQ(testo(QStringLiteral("SELECT frazioneNumeratore FROM MODULO_INTS_SOCI WHERE IDSocio = 1")), QStringLiteral("1"));
    EXPECT_TRUE(riquadro(3)->datiGriglia);
    EXPECT_TRUE(w->cmdQuadratura->enabled());
}

TEST_F(AlberiINTS, PackageCommands) {
    for (long id : {7, 8, 9})
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali) VALUES (?, 5, '1')"),
               {vb::Variant(id)});
    // One holder in package 7 serves twice: as a selected node that is not a package, and as a row
    // that must go when its package is deleted.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_SOCI (IDSocio, Idpacchetto, cognomeDenominazione) VALUES (1, 7, 'ROSSI')"));
    long nuovi = 0, modificato = 0;
    // Stands in for the package wizard: it checks the arguments the command passes, then inserts
    // package 10 as a completed wizard would. Node P10 can appear afterwards only if the command
    // reloads the tree once the wizard returns.
    puntiDiIngressoSoci().apriWizPacchetto = [&](long id, bool q, const QString& valuta, bool, bool valori,
                                                  const QString& fg) {
        EXPECT_EQ(id, 5);
        EXPECT_TRUE(q);
        EXPECT_EQ(valuta, QStringLiteral("E"));
        EXPECT_TRUE(valori) << "packages with a nominal value exist";
        EXPECT_EQ(fg, QStringLiteral("SR"));
        ++nuovi;
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS) VALUES (10, 5)"));
    };
    // Reads the id from the recordset's current record, which proves that the command placed it on
    // the selected package before calling the editor.
    puntiDiIngressoSoci().modificaPacchetto = [&](long, dao::RecordsetPtr& rs, const QString&, bool, ui::TreeView&,
                                                   QString&, const QString&) {
        modificato = rs->value(QStringLiteral("idPacchetto")).toLong();
    };
    apri();
    ui::TreeView& t = *w->tvSoci;
    w->soci->comandoNuovo();
    EXPECT_EQ(nuovi, 1);
    ASSERT_NE(nodo(t, QStringLiteral("P10")), nullptr);

    // A holder is selected, not a package: deleting all packages is disabled, and the change
    // command shows a message without calling the editor, so modificato stays 0.
    t.setSelectedItem(nodo(t, QStringLiteral("T1")));
    w->soci->abilitaPulsanti();
    EXPECT_FALSE(w->cmdEliminaTuttoPacchetto->enabled());
    boxes->answer(ui::vbOK, QStringLiteral("Selezionare un pacchetto!"));
    w->soci->comandoModifica();
    EXPECT_EQ(modificato, 0);
    t.setSelectedItem(nodo(t, QStringLiteral("P8")));
    w->soci->comandoModifica();
    EXPECT_EQ(modificato, 8);

    // The first package goes in place: the others keep their numbers.
    t.setSelectedItem(nodo(t, QStringLiteral("P7")));
    boxes->answer(ui::vbYes, QStringLiteral("Sei sicuro di voler eliminare il Pacchetto n.1"));
    // Deleting package 7 must also delete holder 1, the one row in the partners table, hence the
    // count of 0 there.
    w->soci->comandoElimina();
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_AZIONIQUOTE"), QStringLiteral("idPacchetto = 7")), 0);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_SOCI")), 0);
    EXPECT_EQ(nodo(t, QStringLiteral("P7")), nullptr);
    EXPECT_TRUE(testoDi(t, QStringLiteral("P8")).startsWith(QLatin1String("Pacchetto n.2")));

    boxes->answer(ui::vbYes, QStringLiteral("Sei sicuro di voler eliminare tutti i pacchetti azionari di questa azienda?"));
    // Packages 8, 9 and 10 are still in the table at this point. Once they are gone the tree is
    // empty, the buttons that need a package are off and the panel's field flag is cleared.
    w->soci->comandoEliminaTutto();
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_AZIONIQUOTE")), 0);
    EXPECT_EQ(t.nodeCount(), 0);
    EXPECT_FALSE(w->cmdEliminaTuttoPacchetto->enabled());
    EXPECT_FALSE(w->cmdModificaSoci->enabled());
    EXPECT_FALSE(riquadro(3)->datiCampi);
}

// Outside an S1 the form counts its packages: the box of the count shows
// the count the commands leave, which is no edit of the user's.
TEST_F(AlberiINTS, TheCountOfThePartnersListFollowsTheDeletedPackage) {
    for (long id : {7, 8, 9})
        esegui(QStringLiteral("INSERT INTO MODULO_INTS_AZIONIQUOTE (idPacchetto, IDMODULO_INTS, nominali) VALUES (?, 5, '1')"),
               {vb::Variant(id)});
    // The steps of apri() are written out here because the base form has to become an S2 after the
    // module is prepared and before the window opens.
    preparaModulo(5, QStringLiteral("S"));
    // A change of the company (S2) as the base form.
    esegui(QStringLiteral("UPDATE MODULI_X_PRATICHE SET codiceModulo = '4' WHERE IDPratica = 1 AND moduloBase = True"));
    // The S2 row carries its own legal form, SR.
    esegui(QStringLiteral("INSERT INTO MODULO_S2 (IDMODULO_S2, codiceFormaGiuridica) VALUES (1, 'SR')"));
    w = std::make_unique<frm_14_ModuloINTS>();
    w->OpenForm(1, 5, 1, QStringLiteral("4"));
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->txt(3).text(), QStringLiteral("3"));
    ui::TreeView& t = *w->tvSoci;
    t.setSelectedItem(nodo(t, QStringLiteral("P8")));
    boxes->answer(ui::vbYes, QStringLiteral("Sei sicuro di voler eliminare il Pacchetto n.2"));
    w->soci->comandoElimina();
    // The count is checked in two places, the table and the box: 3 packages less the deleted one
    // gives 2 in both.
    EXPECT_EQ(valore(QStringLiteral("SELECT numeroOccorrenzeSoci FROM MODULO_INTS WHERE idINTS = 5")).toLong(), 2);
    EXPECT_EQ(w->txt(3).text(), QStringLiteral("2"));
    EXPECT_FALSE(w->datiModificati);
}

// Records 1 and 3 have code 01, records 2 and 4 have code 07. Each kind has its own counter, so
// record 3 is "Trasferimento - 2" and record 4 is "Variazione - 2". Both kinds come from one table
// and share the key letter P.
TEST_F(AlberiINTS, TransfersAndVariationsAreNumberedApart) {
    for (auto [id, codice] : {std::pair{1, "01"}, {2, "07"}, {3, "01"}, {4, "07"}})
        esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento, nrAzioni, "
                              "valutaEuro, nominali) VALUES (?, 5, ?, '10', True, '100')"),
               {vb::Variant(static_cast<long>(id)), QString::fromLatin1(codice)});
    // Record 1 alone gets a date. Record 3 therefore shows nothing certain after "del", and its
    // check stops at that word.
    esegui(QStringLiteral("UPDATE G_TRASFERIMENTI SET [data] = ? WHERE IDTrasferimento = 1"), {vb::Variant::date(2024, 5, 2)});
    esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, cognomeDenominazione, "
                          "Nome, codiceTipoDiritto, codiceTipoRuolo, rappresentante, sesso) VALUES (5, 2, 'ROSSI', 'MARIO', "
                          "'01', 'SA', 'X', 'M')"));
    apri();
    ui::TreeView& t = *w->tvTrasferimenti;
    // The trailing comma is expected: the rows hold a nominal value of 100 and no decimals, and
    // the separator is written all the same.
    EXPECT_EQ(testoDi(t, QStringLiteral("P1")).toStdString(),
              "Trasferimento - 1 del 02/05/2024 di 10 quote (" + descrizione("TABELLA_TQS", "01") +
                  ") per un valore di euro 100,");
    EXPECT_TRUE(testoDi(t, QStringLiteral("P3")).startsWith(QLatin1String("Trasferimento - 2 del ")));
    EXPECT_EQ(testoDi(t, QStringLiteral("P2")).toStdString(),
              "Variazione - 1 di 10 quote (" + descrizione("TABELLA_TQS", "07") + ") per un valore di euro 100,");
    EXPECT_TRUE(testoDi(t, QStringLiteral("P4")).startsWith(QLatin1String("Variazione - 2 di ")));
    // The key uses the id of the person's row, 5, not that of the transfer, 2. The fraction was
    // not given and shows as 1/1; the role code SA is followed by its description, and the
    // representative flag adds the last word.
    EXPECT_EQ(testoDi(t, QStringLiteral("T5")).toStdString(),
              "1: ROSSI MARIO in " + descrizione("TABELLA_TQP", "01") +
                  " per 1/1 [SA - situazione aggiornata] Rappresentante");
    EXPECT_EQ(nodo(t, QStringLiteral("T5"))->image().toText(), QStringLiteral("personafisicaM"));
    EXPECT_TRUE(riquadro(4)->datiGriglia);
}

TEST_F(AlberiINTS, AConsortiumListsThePartnersEnteredAndLeft) {
    // The legal form must be set before the window opens, because it decides which records the
    // transfers tree lists.
    formaGiuridica(QStringLiteral("CO"));
    esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (1, 5, "
                          "'08')"));
    esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (2, 5, "
                          "'08')"));
    // An ordinary transfer, put in to show that a consortium's tree leaves it out.
    esegui(QStringLiteral("INSERT INTO G_TRASFERIMENTI (IDTrasferimento, IDMODULO_INTS, codiceTipoTrasferimento) VALUES (3, 5, "
                          "'01')"));
    esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, cognomeDenominazione, "
                          "codiceTipoRuolo, personaGiuridica) VALUES (1, 2, 'USCENTE SRL', 'US', True)"));
    esegui(QStringLiteral("INSERT INTO G_PERSONExTRASFERIMENTO (IDTrasferimentoPersona, IDTrasferimento, cognomeDenominazione, "
                          "codiceTipoRuolo, personaGiuridica) VALUES (2, 2, 'ENTRANTE SRL', 'EN', True)"));
    apri();
    ui::TreeView& t = *w->tvTrasferimenti;
    EXPECT_EQ(nodo(t, QStringLiteral("EU1")), nullptr) << "a record without persons has no node";
    // The number is 2 even though no node stands for record 1, so a hidden record does not pull
    // the numbering down. Nothing follows "del" because the record has no date.
    EXPECT_EQ(testoDi(t, QStringLiteral("EU2")).toStdString(), "Soci Entrati/Usciti - 2 del ");
    EXPECT_EQ(nodo(t, QStringLiteral("P3")), nullptr) << "the transfers are not listed";
    ASSERT_NE(nodo(t, QStringLiteral("S2")), nullptr);
    // The leaving partner was inserted first with the lower id, yet the entering one is the first
    // child and has number 1.
    EXPECT_EQ(nodo(t, QStringLiteral("EU2"))->child()->text().toStdString(), "1: ENTRANTE SRL  (EN)");

    // Deleting a record removes its persons with it.
    t.setSelectedItem(nodo(t, QStringLiteral("EU2")));
    boxes->answer(ui::vbYes, QStringLiteral("Sei sicuro di voler eliminare il Socio Consorzio '"));
    w->trasferimenti->comandoElimina();
    EXPECT_EQ(conta(QStringLiteral("G_TRASFERIMENTI"), QStringLiteral("IDTrasferimento = 2")), 0);
    EXPECT_EQ(conta(QStringLiteral("G_PERSONExTRASFERIMENTO")), 0);
    // Records 1 and 3 are still in the table, but neither has a node, so there is nothing to
    // select and the delete button is off.
    EXPECT_FALSE(w->cmdEliminaTrasferimento->enabled());
}

TEST_F(AlberiINTS, NewTransferGoesThroughTheChoiceForCompaniesWithoutPartnersRecords) {
    QString codicePassato;
    int tipoPassato = -1, entratiUsciti = 0;
    // The choice hands its result back through the reference parameters: an operation code and a
    // kind, both of which the command must pass on to the transfer wizard unchanged.
    puntiDiIngressoSoci().sceltaOperazione = [](QString& codice, int& tipo, const QString&) {
        codice = QStringLiteral("01");
        tipo = 2;
    };
    puntiDiIngressoSoci().apriWizTrasferimento = [&](QString& nomeID, long& id, QString&, bool&, QString& finestra, int tipo,
                                                      long&, const QString& codice) {
        EXPECT_EQ(nomeID, QStringLiteral("IDModulo_INTS"));
        EXPECT_EQ(id, 5);
        EXPECT_EQ(finestra, QStringLiteral("14"));
        tipoPassato = tipo;
        codicePassato = codice;
    };
    // Counts openings of the other wizard, the one for partners entered and left, which must stay
    // closed for this legal form.
    puntiDiIngressoSoci().apriWizSociEntratiUsciti = [&](long, bool, bool, dao::RecordsetPtr, long, long) { ++entratiUsciti; };
    apri();
    w->trasferimenti->comandoNuovo();
    EXPECT_EQ(tipoPassato, 2);
    EXPECT_EQ(codicePassato, QStringLiteral("01"));
    EXPECT_EQ(entratiUsciti, 0);

    // Cancelled in the choice: nothing opens.
    tipoPassato = -1;
    // Kind 0 means the choice was cancelled. The captured value was put back to -1 first, since
    // the earlier run left 2 in it and a wizard opened by mistake could go unnoticed.
    puntiDiIngressoSoci().sceltaOperazione = [](QString&, int& tipo, const QString&) { tipo = 0; };
    w->trasferimenti->comandoNuovo();
    EXPECT_EQ(tipoPassato, -1);
}

// Under an S2 whose form keeps the filing's legal form, the first "&Nuovo"
// of the transfers asks whether to go on before the legal form changes: No
// opens nothing and asks again next time, Yes goes on and is not asked
// again in this window.
TEST_F(AlberiINTS, UnderAnS2TheFirstNewTransferAsksAboutTheLegalForm) {
    // Both wizards add to one counter, so 0 means that neither of them opened.
    int aperti = 0;
    puntiDiIngressoSoci().sceltaOperazione = [](QString& codice, int& tipo, const QString&) {
        codice = QStringLiteral("01");
        tipo = 2;
    };
    puntiDiIngressoSoci().apriWizTrasferimento = [&](QString&, long&, QString&, bool&, QString&, int, long&,
                                                      const QString&) { ++aperti; };
    puntiDiIngressoSoci().apriWizSociEntratiUsciti = [&](long, bool, bool, dao::RecordsetPtr, long, long) { ++aperti; };
    preparaModulo(5, QStringLiteral("S"));
    moduloBase(1, QStringLiteral("4"));
    // The S2 row has no legal form of its own, so the filing's form still applies and the question
    // is due.
    esegui(QStringLiteral("INSERT INTO MODULO_S2 (IDMODULO_S2) VALUES (1)"));
    w = std::make_unique<frm_14_ModuloINTS>();
    w->OpenForm(1, 5, 1, QStringLiteral("4"));
    ASSERT_TRUE(w->loaded());
    const QString avviso = QString::fromUtf8("In questa pratica è prevista la possibilità di modificare la forma giuridica "
                                             "nel modulo S2.\rPer la forma giuridica attuale il capitale è suddiviso in "
                                             "quote.\rSe si prevede di modificare la forma giuridica in una che prevede "
                                             "il capitale suddiviso in azioni,\rè necessario indicare la nuova forma "
                                             "giuridica nel modulo S2 prima di compilare i trasferimenti.");
    boxes->answer(ui::vbNo, avviso);
    w->trasferimenti->comandoNuovo();
    EXPECT_EQ(aperti, 0);
    // An ASSERT, because the next lines read the last box shown and need one to exist.
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbYesNo | ui::vbInformation);
    EXPECT_EQ(boxes->shown().last().request.title.toStdString(), "Controllo forma giuridica");
    boxes->answer(ui::vbYes, avviso);
    w->trasferimenti->comandoNuovo();
    EXPECT_EQ(aperti, 1);
    w->trasferimenti->comandoNuovo();
    EXPECT_EQ(aperti, 2);
    // Three commands but two boxes: one answered No, one answered Yes, and none for the third.
    EXPECT_EQ(boxes->shown().size(), 2) << "asked no more";
}

TEST_F(AlberiINTS, GroupsTreeAndTheModeOfItsButton) {
    // Registration and cancellation are both set on this row; the node's text must show
    // ISCRIZIONE, so registration takes precedence.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_GRUPPI_SOCIETARI (IDGruppoSocietario, IDMODULO_INTS, iscrizione, "
                          "cancellazione, Annotazioni) VALUES (1, 5, True, True, 'PRIMA')"));
    esegui(QStringLiteral("UPDATE MODULO_INTS_GRUPPI_SOCIETARI SET dataDichiarazione = ? WHERE IDGruppoSocietario = 1"),
           {vb::Variant::date(2024, 6, 1)});
    // The control state X is not a known code and shows as "?" in the node; the date was not
    // given, so its place stays blank.
    esegui(QStringLiteral("INSERT INTO MODULO_INTS_PERSONExGRUPPO_SOCIETARIO (IDPersonaXGruppo, IDGruppoSocietario, "
                          "cognomeDenominazione, codiceStatoControllo, codiceTipoControllo) VALUES (4, 1, 'HOLDING SPA', 'X', "
                          "'01')"));
    bool modalitaVista = false;
    int aperture = 0;
    // Records the mode flag the command passes: true when a declaration exists, false when a new
    // one is to be made.
    puntiDiIngressoSoci().apriWizGruppi = [&](long& id, bool& modifica) {
        EXPECT_EQ(id, 5);
        modalitaVista = modifica;
        ++aperture;
    };
    apri();
    ui::TreeView& t = *w->tvGruppi;
    EXPECT_EQ(testoDi(t, QStringLiteral("G1")).toStdString(), "ISCRIZIONE in data 01/06/2024 - PRIMA");
    EXPECT_EQ(testoDi(t, QStringLiteral("P4")).toStdString(),
              "HOLDING SPA - ? data:  - " + descrizione("TABELLA_TCT", "01"));
    // The caption and the wizard's mode go together: "Modifica" with a declaration on file,
    // "&Nuovo" once it is deleted.
    EXPECT_EQ(w->cmdNuovoGruppo->caption(), QStringLiteral("Modifica"));
    // Panel 6 is in the panel list once its field table has it.
    if (InfoRiquadro* r6 = riquadro(6)) {
        EXPECT_TRUE(r6->datiGriglia);
    }
    w->gruppi->comandoNuovo();
    EXPECT_TRUE(modalitaVista) << "a declaration exists: the wizard changes it";

    // With a person selected the delete command does nothing: no answer is prepared for a box, and
    // the declaration is still there afterwards.
    t.setSelectedItem(nodo(t, QStringLiteral("P4")));
    w->gruppi->comandoElimina();
    EXPECT_FALSE(w->cmdEliminaGruppo->enabled());
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_GRUPPI_SOCIETARI")), 1);

    t.setSelectedItem(nodo(t, QStringLiteral("G1")));
    boxes->answer(ui::vbYes, QStringLiteral("Sei sicuro di voler eliminare la dichiarazione"));
    // Deleting the declaration takes its persons with it, so both tables end up empty.
    w->gruppi->comandoElimina();
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_GRUPPI_SOCIETARI")), 0);
    EXPECT_EQ(conta(QStringLiteral("MODULO_INTS_PERSONExGRUPPO_SOCIETARIO")), 0);
    EXPECT_EQ(w->cmdNuovoGruppo->caption(), QStringLiteral("&Nuovo"));
    if (InfoRiquadro* r6 = riquadro(6)) {
        EXPECT_FALSE(r6->datiGriglia);
    }
    // The flag was true after the first opening, so false here shows a real change of mode; the
    // count of 2 confirms that the wizard opened both times.
    w->gruppi->comandoNuovo();
    EXPECT_FALSE(modalitaVista);
    EXPECT_EQ(aperture, 2);
}

}  // namespace
