// Random input on the program's windows, each opened on a filing of its own
// kind: one filing per kind, made as a user makes it (the new-filing wizard
// with each base form and kind, a company added to the registry from its
// step 2; the SDK's sample and data files of the other kinds imported from
// the main window), every form the workbench offers to add added. Then the
// workbench, the window of every form of its tree, the share wizards of INT
// S, the main window with its index and the new-filing wizard. Each window
// plays a bounded number of events; the run fails on an error escaping a
// handler, a window that stops answering, a box whose text is technical, a
// window of the kind that never received an event, and a database that no
// longer opens.
//
// MONKEY_SEEDS=a,b,...  the seeds (default: a fixed one);
// MONKEY_EVENTS=n       events per window (default: a brief run);
// MONKEY_HANG_SECONDS=s how long an event may take.

#include "tests/monkey/Scimmia.h"

#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/Frm_6_GrModuliPratiche.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/forms/FinestreModuli.h"
#include "desktop/forms/ints/frm_14_ModuloINTS.h"
#include "desktop/shell/frm_150_Richiesta.h"
#include "desktop/shell/frm_1_Indice.h"
#include "desktop/shell/MDIFrm.h"
#include "platform/win/Processi.h"
#include "tests/strada/Banco.h"
#include "tests/strada/Programma.h"
#include "tests/support/UiTest.h"

#include "desktop/filing/frm_2_NuovaPratica.h"
#include "desktop/registry/frm_19_PersoneFisiche.h"
#include "desktop/wizards/frm_16_WizPacchetto.h"
#include "desktop/wizards/frm_17_InserisciTitolare.h"
#include "desktop/wizards/frm_22_WizTrasferimento.h"
#include "desktop/wizards/frm_25_sceltaSociEUTrasf.h"
#include "desktop/wizards/frm_26_WizGruppiSocietari.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QList<unsigned> semi() {
    QList<unsigned> s;
    for (const QString& t : qEnvironmentVariable("MONKEY_SEEDS").split(QLatin1Char(','), Qt::SkipEmptyParts))
        s << t.trimmed().toUInt();
    return s.isEmpty() ? QList<unsigned>{11} : s;
}

int eventi() {
    const int n = qEnvironmentVariableIntValue("MONKEY_EVENTS");
    return n > 0 ? n : 12;
}

// A filing of one kind and the windows it must open.
struct Caso {
    const char* nome;
    // The base form chosen in the new-filing wizard ("" for an import) and
    // the kind the request window is answered with ("" when none is asked).
    const char* sigla;
    const char* tipo;
    const char* formaGiuridica;  // the company's legal form ("" for a sole trader)
    // The option of the request window for the forms added (1: the first).
    int tipoAggiunte;
    // nullptr: the filing is made in the new-filing wizard. Else the data
    // file imported instead: "" the SDK's sample, else the forms
    // (codes of the data file) of one made from it; "=<code>": a filing of
    // that base form an older edition left in the database, opened from
    // the index.
    const char* importa;
    // The windows of the catalogue that receive events, as they are named.
    const char* finestre;
};

const Caso kCasi[] = {
    {"S1", "", "", "SR", 1, "", "frm_11_ModuloS1 frm_14_ModuloINTS frm_13_ModuloIntP_nomina Frm_34_ModuloAA frm_41_ModuloIVA "
                                 "frm_50_ModuloXX frm_60_Riepilogo Frm_32_ModuloS5_iniz frm_33_ModuloUL_Iscrizione frm_16_WizPacchetto "
                                 "frm_17_InserisciTitolare frm_25_sceltaSociEUTrasf frm_22_WizTrasferimento "
                                 "frm_26_WizGruppiSocietari frm_27_InserisciPersonaXgruppo frm_18_ModificaPacchetto "
                                 "frm_23_ModificaTrasferimenti frm_2_NuovaPratica frm_3_NuovaPratica_2"},
    // A consortium's list of partners changes by partners in and out.
    {"S1Consorzio", "S1", "", "CO", 1, nullptr, "frm_11_ModuloS1 frm_14_ModuloINTS frm_24_WizSociEntratiUsciti"},
    // A cooperative's validation asks whether its capital is in quotas or shares.
    {"S1Cooperativa", "S1", "", "SC", 1, nullptr, "frm_11_ModuloS1 frm_14_ModuloINTS frm_207_azioniquote"},
    {"S2", "S2", "", "SR", 2, nullptr,
     "Frm_12_ModuloS2 frm_13_ModuloIntP_modifica frm_33_ModuloUL_Modifica Frm_32_ModuloS5_modi frm_30_ModuloS3"},
    {"S2Cessazioni", "S2", "", "SR", 3, nullptr, "Frm_32_ModuloS5_cess frm_33_ModuloUL_Cessazione frm_30_ModuloS3"},
    {"S3", "S3", "", "SR", 1, nullptr, "frm_30_ModuloS3"},
    {"S5Inizio", "S5", "Inizio Attività", "SR", 1, nullptr, "Frm_32_ModuloS5_iniz"},
    {"S5Modifica", "S5", "Modifica Attività", "SR", 1, nullptr, "Frm_32_ModuloS5_modi"},
    {"S5Cessazione", "S5", "Cessazione Attività", "SR", 1, nullptr, "Frm_32_ModuloS5_cess"},
    {"I1", "I1", "", "", 1, nullptr, "frm_36_ModuloI1"},
    {"I2", "I2", "", "", 1, nullptr, "frm_37_ModuloI2"},
    {"RInizio", "R", "Inizio Attività", "AC", 1, nullptr, "Frm_35_ModuloR_InizioAtt"},
    {"RModifica", "R", "Modifica Attività", "AC", 1, nullptr, "Frm_35_ModuloR_ModAtt"},
    {"RCessazione", "R", "Cessazione Attività", "AC", 1, nullptr, "Frm_35_ModuloR_CessAtt"},
    {"ULApertura", "UL", "Apertura", "SR", 1, nullptr, "frm_33_ModuloUL_Iscrizione"},
    {"ULModifica", "UL", "Modifica", "SR", 1, nullptr, "frm_33_ModuloUL_Modifica"},
    {"ULCessazione", "UL", "Cessazione", "SR", 1, nullptr, "frm_33_ModuloUL_Cessazione"},
    {"IntP", "Intercalare P", "", "SR", 1, nullptr, "frm_13_ModuloIntP Frm_34_ModuloAA"},
    {"B", "B", "", "SR", 1, nullptr, "frm_10_ModuloB"},
    // Kinds this edition neither makes nor imports: filings of older editions.
    {"CF", "", "", "SR", 1, "=E", "frm_40_ModuloCF frm_13_ModuloIntP_nomina"},
    {"TA", "", "", "SR", 1, "=T", "Frm_38_ModuloTA"},
    // A secondary office of each kind and a transfer of quotas, under an S2.
    {"SEeS6", "", "", "SR", 1, "4 Q F/110 F/120 F/130 O",
     "frm_39_ModuloSE_istituzione frm_39_ModuloSE_modifica frm_39_ModuloSE_cancellazione frm_31_ModuloS6 frm_30_ModuloS3"},
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

QStringList finestreAttese(const Caso& c) {
    return QString::fromLatin1(c.finestre).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Items a random run does not choose: the program's end, and what waits on
// the network.
const QStringList kEsclusi = {QStringLiteral("mnuEsci"), QStringLiteral("mnuVersioneWeb"), QStringLiteral("mnuControlloVersione"),
                              QStringLiteral("mnuAggiornamentiWeb")};

// The answers of the preparation, a user who goes along: a box's first
// button (Yes, OK, Retry's way out), the form list's entry asked for
// inserted, the request window's option asked for; any other window closed.
class Preparazione : public ui::MessageBoxService, public ui::DialogService {
public:
    QString voce;       // the entry to insert ("" reads the entries only)
    int opzione = 1;    // the request window's option chosen (the first when fewer)
    QStringList offerte;  // the entries the list offered
    bool chiusura = false;  // closing a window: No to its questions (nothing saved)
    QString file;         // the file a file dialog is answered with
    QStringList testi;    // the boxes shown
    int show(const ui::MessageBoxRequest& r) override {
        testi << r.prompt;
        switch (r.buttons & 7) {
        case 2: return ui::vbIgnore;
        case 3:
        case 4: return chiusura ? ui::vbNo : ui::vbYes;
        case 5: return ui::vbCancel;
        default: return ui::vbOK;
        }
    }
    std::optional<QString> chooseFile(const ui::FileDialogRequest&) override {
        if (file.isEmpty()) return std::nullopt;
        return file;
    }
    bool choosePrinter(QPrinter&) override { return false; }
    void popupMenu(ui::Menu&) override {}
    void runModal(ui::Form& f) override {
        testi << QStringLiteral("(%1)").arg(f.name());
        QPointer<ui::Form> finestra(&f);
        if (auto* d = dynamic_cast<Frm_6_GrModuliPratiche*>(&f)) {
            offerte.clear();
            for (int i = 0; i < d->Lst->listCount(); ++i) offerte << d->Lst->list(i);
            for (int i = 0; i < d->Lst->listCount() && !voce.isEmpty(); ++i)
                if (d->Lst->list(i) == voce) {
                    d->Lst->setListIndex(i);
                    d->Cmd->click();
                    break;
                }
            if (finestra && finestra->loaded()) d->cmdChiudi->click();
        } else if (auto* r = dynamic_cast<frm_150_Richiesta*>(&f)) {
            QList<int> possibili;
            for (int i : r->opt1.indices())
                if (r->opt1(i).visible() && r->opt1(i).enabled()) possibili << i;
            if (!possibili.isEmpty())
                r->opt1(possibili.value(opzione - 1, possibili.first())).setValue(true);
            r->cmd1(0).click();
        }
        if (finestra && finestra->loaded()) finestra->unload();
    }
};

// A window played, closed without saving (its questions answered No).
void chiudi(ui::Form& f) {
    auto servizi = std::make_shared<Preparazione>();
    servizi->chiusura = true;
    const auto boxPrima = ui::currentMessageBoxService();
    ui::setMessageBoxService(servizi);
    if (f.loaded()) f.unload();
    ui::setMessageBoxService(boxPrima);
}

// Every form the prepared filing's workbench offers to add, added once, so
// that their windows are played too.
void aggiungiOgniModulo(frm_4_GruppoModelliPratiche& banco, int opzione) {
    auto servizi = std::make_shared<Preparazione>();
    servizi->opzione = opzione;
    const auto boxPrima = ui::currentMessageBoxService();
    ui::setMessageBoxService(servizi);
    ui::setDialogService(servizi);
    // The entries, read from the list a first opening shows.
    strada::seleziona(banco, QStringLiteral("B"));
    banco.mnu_aggungiModulo_Click();
    const QStringList voci = servizi->offerte;
    for (const QString& v : voci) {
        QPointer<frm_4_GruppoModelliPratiche> b(&banco);
        if (!b || !b->loaded()) break;
        strada::seleziona(*b, QStringLiteral("B"));
        servizi->voce = v;
        b->mnu_aggungiModulo_Click();
    }
    // Every panel of every form ticked, so that each window opens.
    QStringList chiavi;
    for (int i = 1; i <= banco.tvModuli->nodeCount(); ++i) chiavi << banco.tvModuli->node(vb::Variant(i))->key();
    for (const QString& chiave : chiavi) {
        strada::seleziona(banco, chiave);
        banco.LabSelectAll_Click();
        if (qEnvironmentVariableIsSet("MONKEY_VERBOSE")) {
            auto rs = globali().dbZelvo->openRecordset(
                QStringLiteral("SELECT COUNT(*), SUM(IIF(Vietato, 1, 0)), SUM(IIF(DaCompilare, 1, 0)) FROM RIQUADRI_X_MODULO "
                               "WHERE IDPratica = ? AND IDModulo = ? AND CodiceModulo = ?"),
                {vb::Variant(globali().idPraticaCorrente), vb::Variant(banco.idModuloSelezionato), banco.codiceModuloSelezionato},
                dao::dbOpenSnapshot);
            std::fprintf(stderr, "monkey: %s (form %s): %s panels, %s forbidden, %s to compile\n", qPrintable(chiave),
                         qPrintable(banco.codiceModuloSelezionato),
                         qPrintable(rs->fields(0).value().toText()), qPrintable(rs->fields(1).value().toText()),
                         qPrintable(rs->fields(2).value().toText()));
        }
    }
    ui::setMessageBoxService(boxPrima);
    ui::setDialogService(nullptr);
    if (qEnvironmentVariableIsSet("MONKEY_VERBOSE"))
        std::fprintf(stderr, "monkey: offered %s\nmonkey: the tree %s\n", voci.join(QStringLiteral(" | ")).toLocal8Bit().constData(),
                     strada::nodi(banco).toLocal8Bit().constData());
}

// A data file of the forms (by their codes in a data file), made from the
// SDK's sample: its S1 and INT P taken out, each form in their place with
// its first panel and the kind it declares (the base form the seat's
// chamber and REA number), the summary of documents kept.
QString praticaDaImportare(const QString& esempio, const QStringList& codici, const QString& cartella) {
    QFile f(esempio);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString testo = QString::fromLatin1(f.readAll());
    const qsizetype inizio = testo.indexOf(QStringLiteral("<MODELLO codx=\"2\">"));
    const qsizetype riepilogo = testo.indexOf(QStringLiteral("<MODELLO codx=\"O\">"));
    if (inizio < 0 || riepilogo < 0) return QString();
    QString moduli;
    QString sequenza;
    for (const QString& voce : codici) {
        // "F/120": form F declaring its kind by field 120 of panel 85.
        const QString c = voce.section(QLatin1Char('/'), 0, 0);
        const QString campo85 = voce.section(QLatin1Char('/'), 1, 1);
        sequenza += c;
        if (c == QLatin1String("O")) continue;
        moduli += QStringLiteral("<MODELLO codx=\"%1\"><RIQUADRO cody=\"0\"><CODZ_CAMPO codz=\"1\" maxsize=\"80\">000000"
                                 "</CODZ_CAMPO></RIQUADRO>")
                      .arg(c);
        // The base form: the chamber and REA number of the seat, in its panel A.
        if (sequenza.size() == 1)
            moduli += QStringLiteral("<RIQUADRO cody=\"65\"><CODZ_CAMPO codz=\"30\" maxsize=\"80\">RM</CODZ_CAMPO>"
                                     "<CODZ_CAMPO codz=\"40\" maxsize=\"80\">123456</CODZ_CAMPO></RIQUADRO>");
        if (!campo85.isEmpty())
            moduli += QStringLiteral("<RIQUADRO cody=\"85\"><CODZ_CAMPO codz=\"%1\" maxsize=\"80\">X</CODZ_CAMPO></RIQUADRO>")
                          .arg(campo85);
        moduli += QStringLiteral("</MODELLO>");
    }
    testo.replace(inizio, riepilogo - inizio, moduli);
    testo.replace(QRegularExpression(QStringLiteral("<MODELLO_BASE size=\"1\">[^<]*<")),
                  QStringLiteral("<MODELLO_BASE size=\"1\">%1<").arg(sequenza.left(1)));
    testo.replace(QRegularExpression(QStringLiteral("<SEQUENZA_MODELLI maxsize=\"60\">[^<]*<")),
                  QStringLiteral("<SEQUENZA_MODELLI maxsize=\"60\">%1<").arg(sequenza));
    const QString percorso = cartella + QStringLiteral("/pratica-") + sequenza + QStringLiteral(".U3T.XML");
    QFile out(percorso);
    if (!out.open(QIODevice::WriteOnly)) return QString();
    out.write(testo.toLatin1());
    return percorso;
}

// A filing of that base form (a data file's code: E for CF, T for TA) as an
// older edition left it in the program's database: its row, its base form's
// row and its tree; the workbench builds its panel lists when it opens.
constexpr long kPraticaPrecedente = 900;
const QString kCodicePrecedente = QStringLiteral("C29A1200");

void praticaDiUnEdizionePrecedente(const strada::Programma& programma, const QString& codice) {
    struct Base {
        const char* codice;
        const char* tabella;
        const char* chiave;
        const char* descrizione;
    };
    static const Base basi[] = {{"E", "MODULO_CF", "IDMODULO_CF", "Modulo CF"}, {"T", "MODULO_TA", "IDModuloTA", "Modulo TA"}};
    const Base* base = nullptr;
    for (const Base& b : basi)
        if (codice == QLatin1String(b.codice)) base = &b;
    ASSERT_NE(base, nullptr) << codice.toStdString();
    dao::DatabasePtr db = programma.apriDatabase();
    const long idModulo = kPraticaPrecedente * 10;
    db->execute(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato, ImpresaSoggetto, FormaGiuridica, "
                               "PartitaIVA_CF, CCIAA, nrREA, VersioneSpecifica) VALUES (?, ?, 20, 'ALFA SRL', 'SR', "
                               "'01234567897', 'RM', 123456, 1)"),
                {vb::Variant(kPraticaPrecedente), kCodicePrecedente});
    db->execute(QStringLiteral("INSERT INTO MODULI_X_PRATICHE (IDPratica, IDModxPratica, IDModulo, ID_SottoModulo, IDPadreModPrat, "
                               "codiceModulo, moduloBase, tipoModulo, OrdineModuli, DescrizioneModulo) VALUES (?, 1, ?, 0, 0, ?, "
                               "True, 0, 1, ?)"),
                {vb::Variant(kPraticaPrecedente), vb::Variant(idModulo), codice, QString::fromLatin1(base->descrizione)});
    db->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QLatin1String(base->tabella), QLatin1String(base->chiave)),
                {vb::Variant(idModulo)});
    db->close();
}

// The registry of persons the next action opens: a person added, saved,
// the window closed.
void personaNuova(ui::ScriptedDialogService& dialogs, const QString& cognome, const QString& nome, const QString& cf,
                  const QString& nascita) {
    dialogs.driveModal(QStringLiteral("frm_19_PersoneFisiche"), [=](ui::Form& w) {
        auto& p = static_cast<frm_19_PersoneFisiche&>(w);
        p.tool(QStringLiteral("cmdNuovo")).click();
        strada::digita(*p.txtCognome, cognome);
        strada::digita(*p.txtNome, nome);
        strada::digita(*p.txtCodiceFiscale, cf);
        strada::scegli(*p.cboSesso, QStringLiteral("M"));
        strada::digita(*p.dtpDataNascita, nascita);
        strada::digita(p.txtStato(2), QStringLiteral("I"));
        p.sstElemento->setTab(1);
        strada::digita(*p.txtPrv, QStringLiteral("RM"));
        strada::digita(*p.txtComuneResidenza, QStringLiteral("ROMA"));
        strada::digita(*p.txtCAPResidenza, QStringLiteral("00184"));
        strada::digita(*p.txtIndirizzo, QStringLiteral("VIA ROMA"));
        strada::digita(*p.txtCivico, QStringLiteral("1"));
        p.tool(QStringLiteral("cmdSalva")).click();
        ASSERT_GT(p.idCorrente, 0) << "the person is saved";
        p.unload();
    });
}

// A click on a node of a tree, as the user clicks it.
void clicNodo(ui::TreeView& albero, ui::Node* n) {
    albero.scrollToItem(n);
    QTest::mouseClick(albero.viewport(), Qt::LeftButton, Qt::NoModifier, albero.visualItemRect(n).center());
}

void clic(ui::CommandButton* b) {
    if (b && b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
}

// The steps of a user in the wizards, so that each reaches the window
// behind it. The first opening of the package and transfer wizards is
// walked to its end (a holder of the registry in full ownership on each
// side), so that the packages and transfers to change are there; the later
// ones are led to the page whose button opens the holder dialog, which is
// then played at random. The operation chooser is answered with a
// transfer, then with a change of partners, then played at random; the
// groups wizard is led to its list; the new-filing wizard's first opening
// is led to its step 2.
void guideDeiWizard(scimmia::Scimmia& s) {
    struct Stato {
        QString ruolo;          // the role of the holder a guided wizard is inserting
        QString persona;        // and the registry's person it is
        bool titolare = false;  // a guided wizard is inserting a holder
        int pacchetti = 0, trasferimenti = 0, scelte = 0, nuove = 0;
    };
    auto stato = std::make_shared<Stato>();
    s.guida(QStringLiteral("frm_17_InserisciTitolare"), [stato](ui::Form& f) {
        if (!stato->titolare) return;
        auto& d = static_cast<frm_17_InserisciTitolare&>(f);
        d.OptPersona(0).setValue(true);
        for (int i = 0; i < d.cboPersona->listCount(); ++i)
            if (d.cboPersona->list(i).startsWith(stato->persona)) d.cboPersona->setListIndex(i);
        d.TxtTitolo->setText(QStringLiteral("01"));
        if (!d.ChkRappr->isHidden()) d.ChkRappr->setValue(ui::vbChecked);
        if (!stato->ruolo.isEmpty())
            for (int i = 0; i < d.CmbTipoRuolo->listCount(); ++i)
                if (d.CmbTipoRuolo->list(i).contains(QLatin1Char('[') + stato->ruolo + QLatin1Char(']')))
                    d.CmbTipoRuolo->setListIndex(i);
        clic(d.cmdInserisci);
    });
    auto titolare = [stato](ui::CommandButton* nuovo, const QString& ruolo, const QString& persona) {
        stato->titolare = true;
        stato->ruolo = ruolo;
        stato->persona = persona;
        clic(nuovo);
        stato->titolare = false;
    };
    s.guida(QStringLiteral("frm_16_WizPacchetto"), [stato, titolare](ui::Form& f) {
        auto& p = static_cast<frm_16_WizPacchetto&>(f);
        QPointer<ui::Form> aperta(&f);
        const bool intero = stato->pacchetti++ == 0;
        p.txtValoreAzioni->setText(QStringLiteral("10000"));
        p.TxtVersato->setText(QStringLiteral("10000"));
        p.TxtDecVersato->setText(QStringLiteral("00"));
        for (int i = 0; i < 2 && aperta && p.loaded(); ++i) clic(p.cmdAvanti);
        if (!aperta || !p.loaded()) return;
        if (!intero) {
            clic(p.cmdNuovoContitolare);
            return;
        }
        titolare(p.cmdNuovoContitolare, QString(), QStringLiteral("ROSSI"));
        if (aperta && p.loaded()) clic(p.cmdAvanti);
        if (aperta && p.loaded()) clic(p.cmdFine);
    });
    s.guida(QStringLiteral("frm_25_sceltaSociEUTrasf"), [stato](ui::Form& f) {
        auto& c = static_cast<frm_25_sceltaSociEUTrasf&>(f);
        const int volta = stato->scelte++;
        if (volta > 1) return;
        if (volta == 0 || !c.OptVariazione->isEnabled()) {
            c.OptTrasf->setValue(true);
            c.TxtTipoTrasf->setText(QStringLiteral("01"));
        } else {
            c.OptVariazione->setValue(true);
        }
        clic(c.CmdConferma);
    });
    s.guida(QStringLiteral("frm_22_WizTrasferimento"), [stato, titolare](ui::Form& f) {
        if (stato->trasferimenti++ > 0) return;
        auto& t = static_cast<frm_22_WizTrasferimento&>(f);
        QPointer<ui::Form> aperta(&f);
        auto avanti = [&] {
            if (aperta && t.loaded()) clic(t.cmdAvanti);
        };
        t.dtpDataTrasf->setText(QStringLiteral("15/03/2024"));
        t.TxtVersato->setText(QStringLiteral("10000"));
        t.TxtDecVersato->setText(QStringLiteral("00"));
        avanti();
        if (!aperta || !t.loaded()) return;
        if (t.optTitolare.indices().contains(0)) t.optTitolare(0).setValue(true);
        avanti();
        if (aperta && t.loaded()) titolare(t.cmdNuovoDN, QStringLiteral("DA"), QStringLiteral("ROSSI"));
        avanti();
        if (aperta && t.loaded() && t.optTitolareAN.indices().contains(0)) t.optTitolareAN(0).setValue(true);
        avanti();
        if (aperta && t.loaded()) titolare(t.cmdNuovoContitolare, QStringLiteral("AV"), QStringLiteral("VERDI"));
        avanti();
        if (aperta && t.loaded()) clic(t.cmdFine);
    });
    s.guida(QStringLiteral("frm_26_WizGruppiSocietari"), [](ui::Form& f) {
        auto& g = static_cast<frm_26_WizGruppiSocietari&>(f);
        g.TxtTipoElenco->setText(QStringLiteral("I"));
        g.dtpDataDichiarazione->setText(QStringLiteral("01/03/2024"));
        clic(g.cmdAvanti);
        if (g.loaded()) clic(g.cmdNuovo);
    });
    s.guida(QStringLiteral("frm_2_NuovaPratica"), [stato](ui::Form& f) {
        if (stato->nuove++ > 0) return;
        auto& n = static_cast<frm_2_NuovaPratica&>(f);
        QPointer<ui::Form> aperta(&f);
        n.SSTab1->setTab(2);
        for (int i = 0; i < frm_2_NuovaPratica::kPostiModelli; ++i)
            if (n.opt3(i).visible() && n.opt3(i).enabled()) {
                n.opt3(i).setValue(true);
                break;
            }
        clic(n.cmd3);
    });
}

// The buttons of INT S that open the share wizards, pressed in turn while
// the window is there.
void premiWizardINTS(frm_14_ModuloINTS& w) {
    struct Pulsante {
        int scheda;  // the tab the button is on
        const char* nome;
    };
    QPointer<frm_14_ModuloINTS> f(&w);
    // New packages and transfers (the first walked to the end), a group,
    // then the first package and transfer changed.
    for (const Pulsante& p : {Pulsante{1, "cmdNuovoPacchetto"}, Pulsante{1, "cmdNuovoPacchetto"},
                              Pulsante{2, "cmdNuovoTrasferimento"}, Pulsante{2, "cmdNuovoTrasferimento"},
                              Pulsante{2, "cmdNuovoTrasferimento"}, Pulsante{3, "cmdNuovoGruppo"},
                              Pulsante{1, "cmdModificaSoci"}, Pulsante{2, "cmdModificaTrasferimento"}}) {
        if (!f || !f->loaded()) return;
        const bool scheda = f->SSTab1->tabVisible(p.scheda);
        if (scheda) f->SSTab1->setTab(p.scheda);
        QCoreApplication::processEvents();
        ui::TreeView* albero = p.scheda == 2 ? f->tvTrasferimenti : f->tvSoci;
        if (QByteArray(p.nome).contains("Modifica") && albero->nodeCount() > 0) clicNodo(*albero, albero->node(vb::Variant(1)));
        ui::CommandButton* b = f ? f->findChild<ui::CommandButton*>(QString::fromLatin1(p.nome)) : nullptr;
        if (!b || !b->isVisible() || !b->isEnabled()) {
            if (qEnvironmentVariableIsSet("MONKEY_VERBOSE"))
                std::fprintf(stderr, "monkey: %s of INT S cannot be pressed (%s)\n", p.nome,
                             !scheda ? "its tab is hidden" : !b ? "no button" : b->isVisible() ? "disabled" : "not visible");
            continue;
        }
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}

// Boxes whose titles look technical and are the program's own words: the
// registry import's question on a file that fails its schema names the step
// and its code, as the users' instructions quote it.
const QStringList kTitoliDelProgramma = {QStringLiteral("Errore di Schema/File XML - ImportaAnagrafiche - Cod. 01"),
                                         QStringLiteral("Errore file XML - ImportaAnagrafiche - Cod. 02")};

// A window the workbench rightly refuses to open once the random play has
// emptied what it needs, with the box the user is owed: no event reaches
// it then, nor the windows reached only through it, and that is no fault.
struct RifiutoDovuto {
    const char* finestra;
    const char* testo;
    const char* dietro;  // the windows reached only through it
};
constexpr const char* kWizardINTS = "frm_16_WizPacchetto frm_17_InserisciTitolare frm_18_ModificaPacchetto frm_22_WizTrasferimento "
                                    "frm_23_ModificaTrasferimenti frm_25_sceltaSociEUTrasf frm_26_WizGruppiSocietari "
                                    "frm_27_InserisciPersonaXgruppo";
const RifiutoDovuto kRifiutiDovuti[] = {
    {"frm_14_ModuloINTS", "Occorre prima compilare il capitale sociale sottoscritto nel Modulo base S1", kWizardINTS},
    {"frm_14_ModuloINTS", "Compilare prima il Modulo base S1", kWizardINTS},
};

class Scimmia : public uitest::UiTest, public ::testing::WithParamInterface<std::tuple<Caso, unsigned>> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Documents "opened" start nothing.
        win::setDocumentOpener(QStringLiteral("true"));
        programma = std::make_unique<strada::Programma>(strada::Programma::Profilo::completo);
        const Caso& caso = std::get<0>(GetParam());
        if (caso.importa && caso.importa[0] == '=') {
            ASSERT_NO_FATAL_FAILURE(praticaDiUnEdizionePrecedente(*programma, QString::fromLatin1(caso.importa + 1)));
        }
        ASSERT_TRUE(programma->avviaInProcesso()) << "the program starts on its folder";
        ASSERT_TRUE(mdiFrmCaricata());
        // The partners the share wizards take from the registry of persons,
        // added there from the main window.
        if (finestreAttese(caso).contains(QStringLiteral("frm_14_ModuloINTS")))
            for (const auto& [cognome, nome, cf, nascita] : {std::tuple{"ROSSI", "MARIO", "RSSMRA80A01H501U", "01/01/1980"},
                                                             std::tuple{"VERDI", "LUCA", "VRDLCU90C10H501O", "10/03/1990"}}) {
                ASSERT_NO_FATAL_FAILURE(personaNuova(*dialogs, QString::fromLatin1(cognome), QString::fromLatin1(nome),
                                                     QString::fromLatin1(cf), QString::fromLatin1(nascita)));
                ASSERT_TRUE(mdiFrm().voce(QStringLiteral("mnuAnagrafichePersone")).click());
            }
        if (caso.importa && caso.importa[0] == '=') {
            // The filing chosen in the index and opened, its questions answered Yes.
            auto servizi = std::make_shared<Preparazione>();
            ui::setMessageBoxService(servizi);
            ui::setDialogService(servizi);
            if (mdiFrm().voce(QStringLiteral("mnuIndice")).click())
                if (frm_1_Indice* indice = mdiFrm().indiceAperto()) {
                    for (int r = 1; r < indice->Grid->rows(); ++r)
                        for (int c = 0; c < indice->Grid->cols(); ++c)
                            if (indice->Grid->textMatrix(r, c) == kCodicePrecedente) indice->Salta_a_Riga(r);
                    indice->ApriPratica();
                }
            ui::setMessageBoxService(boxes);
            ui::setDialogService(dialogs);
            ASSERT_NE(strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4")), nullptr)
                << "the filing opens from the index: " << servizi->testi.join(QStringLiteral(" | ")).toStdString();
        } else if (caso.importa) {
            // A data file imported through the main window, the boxes of
            // the import answered as one who goes along.
            const QString esempio = programma->percorso(QStringLiteral("sdk/esempio-S1.U3T.XML"));
            ASSERT_TRUE(QFileInfo::exists(esempio));
            const QString codici = QString::fromLatin1(caso.importa);
            const QString file =
                codici.isEmpty() ? esempio
                                 : praticaDaImportare(esempio, codici.split(QLatin1Char(' ')), programma->discoC());
            ASSERT_FALSE(file.isEmpty());
            auto servizi = std::make_shared<Preparazione>();
            servizi->file = file;
            ui::setMessageBoxService(servizi);
            ui::setDialogService(servizi);
            mdiFrm().voce(QStringLiteral("mnuImportaPratica")).click();
            ui::setMessageBoxService(boxes);
            ui::setDialogService(dialogs);
            if (!servizi->testi.isEmpty() && qEnvironmentVariableIsSet("MONKEY_VERBOSE"))
                std::fprintf(stderr, "monkey: the import said %s\n", servizi->testi.join(QStringLiteral(" | ")).toLocal8Bit().constData());
            QString log = file;
            log = QFileInfo(log).path() + QLatin1Char('/') + QFileInfo(log).fileName().replace(QLatin1Char('.'), QLatin1Char('_')) +
                  QStringLiteral(".log");
            QStringList finestra;
            if (auto* f = strada::finestraAperta<ui::Form>(QStringLiteral("frm_80")))
                for (auto* l : f->findChildren<ui::Label*>()) finestra << l->caption();
            ASSERT_NE(strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4")), nullptr)
                << "the import opens the filing: " << servizi->testi.join(QStringLiteral(" | ")).toStdString() << "\n"
                << finestra.join(QStringLiteral(" | ")).toStdString() << "\n"
                << strada::leggiFile(log).toStdString();
        } else {
            // "Nuova..." with the base form (and kind), a company added to
            // the registry from step 2.
            strada::Impresa impresa;
            impresa.formaGiuridica = QString::fromLatin1(caso.formaGiuridica);
            impresa.denominazione = impresa.formaGiuridica.isEmpty() ? QStringLiteral("ROSSI MARIO") : QStringLiteral("ALFA SRL");
            impresa.codiceFiscale =
                impresa.formaGiuridica.isEmpty() ? QStringLiteral("RSSMRA80A01H501U") : QStringLiteral("01234567897");
            impresa.numeroREA = QStringLiteral("123456");
            strada::nuovaPratica(*dialogs, 0, 0, QString::fromUtf8(caso.sigla), QString::fromUtf8(caso.tipo),
                                 [&](frm_3_NuovaPratica_2& f) { strada::impresaNuova(*dialogs, f, impresa); });
            ASSERT_FALSE(HasFailure());
            ASSERT_NE(strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4")), nullptr)
                << "the new filing opens in the workbench";
        }
        aggiungiOgniModulo(*strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4")), caso.tipoAggiunte);
        ui::setDialogService(dialogs);
    }
    void TearDown() override {
        if (programma) programma->chiudiInProcesso();
        if (programma) {
            // The database still opens and answers.
            try {
                dao::DatabasePtr db = programma->apriDatabase();
                auto rs = db->openRecordset(QStringLiteral("SELECT COUNT(*) FROM PRATICHE"), dao::Params(), dao::dbOpenSnapshot);
                EXPECT_FALSE(rs->eof()) << "seed " << std::get<1>(GetParam());
                db->close();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "seed " << std::get<1>(GetParam()) << ": the database no longer opens: " << e.what();
            }
        }
        programma.reset();
        win::setDocumentOpener(QString());
        UiTest::TearDown();
    }

    std::unique_ptr<strada::Programma> programma;
};

TEST_P(Scimmia, NoWindowMeetsAFault) {
    const unsigned seme = std::get<1>(GetParam());
    QStringList guasti;
    QSet<QString> giocate;
    // The boxes of the workbench's openings that opened no window.
    QStringList rifiuti;
    {
        scimmia::Scimmia s(seme, [&guasti](const QString& g) {
            if (guasti.size() < 20) guasti << g;
        });
        s.escludiMenu(kEsclusi);
        s.ammetti(kTitoliDelProgramma);
        s.installa();
        guideDeiWizard(s);
        const int n = eventi();

        // The workbench of the prepared filing, then each form of its tree.
        if (auto* banco = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"))) {
            QStringList chiavi;
            for (int i = 1; i <= banco->tvModuli->nodeCount(); ++i) chiavi << banco->tvModuli->node(vb::Variant(i))->key();
            for (const QString& chiave : chiavi) {
                QPointer<frm_4_GruppoModelliPratiche> b = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"));
                if (!b) break;
                // A window the run closed early is opened again, up to
                // three times, until it had its events.
                bool giocata = false;
                int inizio = s.eventiGiocati();
                for (int volta = 0; volta < 3 && s.eventiGiocati() - inizio < n && b; ++volta) {
                    // A form the run has removed meanwhile is not there to open.
                    bool presente = false;
                    for (int i = 1; i <= b->tvModuli->nodeCount(); ++i)
                        presente = presente || b->tvModuli->node(vb::Variant(i))->key() == chiave;
                    if (!presente) break;
                    QList<ui::Form*> prima = ui::forms();
                    const qsizetype boxPrima = s.testiBox().size();
                    strada::seleziona(*b, chiave);
                    b->tvModuli_DblClick();
                    bool aperta = false;
                    if (b && (b->codiceModuloSelezionato == QLatin1String("F") || b->codiceModuloSelezionato == QLatin1String("Q")) &&
                        ui::forms() == prima) {
                        // SE and S6, which this edition's workbench no longer
                        // opens (it says so): their windows opened as the
                        // workbench opens a form's, on the imported forms.
                        globali().praticaCorrente = b->praticaInUso;
                        b->ApriFinestraModulo(b->tipoNodoSelezionato, b->modelloSelezionato, b->tipoModuloSelezionato.toInt(),
                                              QString::number(b->idModuloSelezionato));
                    }
                    for (ui::Form* f : QList<ui::Form*>(ui::forms()))
                        if (!prima.contains(f) && f->loaded() && f->isVisible()) {
                            QPointer<ui::Form> finestra(f);
                            // The wizards' events are theirs: INT S has its own after them.
                            if (auto* ints = dynamic_cast<frm_14_ModuloINTS*>(f); ints && volta == 0) {
                                premiWizardINTS(*ints);
                                inizio = s.eventiGiocati();
                            }
                            if (!finestra || !finestra->loaded()) continue;
                            s.gioca(*f, n - (s.eventiGiocati() - inizio));
                            aperta = giocata = true;
                            if (finestra && finestra->loaded()) chiudi(*finestra);
                        }
                    if (!aperta) {
                        rifiuti << s.testiBox().mid(boxPrima);
                        break;
                    }
                    b = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"));
                }
                if (!giocata && qEnvironmentVariableIsSet("MONKEY_VERBOSE"))
                    std::fprintf(stderr, "monkey: no window opened for %s\n", chiave.toLocal8Bit().constData());
            }
            if (QPointer<frm_4_GruppoModelliPratiche> b = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4"))) {
                // A filing with partners validated once, with the windows
                // the validation opens.
                if (strada::nodo(*b, QStringLiteral("INTERCALARE S")) && b->mnuValidazione->canBeChosen()) b->mnuValidazione->click();
                if (b) s.gioca(*b, n);
            }
        }
        // The main window with its index and whatever its menus open: the
        // new-filing wizard first (led to its step 2, then at random), with
        // no filing open.
        for (int volta = 0; volta < 2 && mdiFrmCaricata(); ++volta) {
            if (QPointer<frm_4_GruppoModelliPratiche> b = strada::finestraAperta<frm_4_GruppoModelliPratiche>(QStringLiteral("frm_4")))
                chiudi(*b);
            if (!mdiFrmCaricata()) break;
            if (ui::Menu& nuova = mdiFrm().voce(QStringLiteral("mnuNuovaPratica")); nuova.canBeChosen()) nuova.click();
        }
        if (mdiFrmCaricata()) s.gioca(mdiFrm(), n);
        std::fprintf(stderr, "monkey %s seed %u: %d events, %d boxes\n", std::get<0>(GetParam()).nome, seme, s.eventiGiocati(),
                     s.boxRisposti());
        giocate = s.finestreGiocate();
    }
    for (const QString& g : guasti) ADD_FAILURE() << g.toStdString();
    for (const QString& f : finestreAttese(std::get<0>(GetParam()))) {
        const RifiutoDovuto* dovuto = nullptr;
        for (const RifiutoDovuto& r : kRifiutiDovuti)
            if ((f == QLatin1String(r.finestra) || QString::fromLatin1(r.dietro).split(QLatin1Char(' ')).contains(f)) &&
                rifiuti.contains(QString::fromUtf8(r.testo)) && !giocate.contains(QString::fromLatin1(r.finestra)))
                dovuto = &r;
        if (dovuto) {
            std::fprintf(stderr, "monkey seed %u: %s not played: %s was refused, as the user is owed\n", seme, f.toLocal8Bit().constData(),
                         dovuto->finestra);
            continue;
        }
        EXPECT_TRUE(giocate.contains(f)) << f.toStdString() << " received no event; played: "
                                         << QStringList(giocate.values()).join(QLatin1Char(' ')).toStdString()
                                         << "; refused with: " << rifiuti.join(QStringLiteral(" | ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pratiche, Scimmia, ::testing::Combine(::testing::ValuesIn(kCasi), ::testing::ValuesIn(semi())),
                         [](const ::testing::TestParamInfo<std::tuple<Caso, unsigned>>& i) {
                             return std::string(std::get<0>(i.param).nome) + "_" + std::to_string(std::get<1>(i.param));
                         });

TEST(Catalogo, EveryWindowOfTheCatalogueHasAFilingOfItsKindToPlay) {
    RegistroFinestre registro;
    registraFinestreModuli(registro);
    QStringList mancanti;
    for (const QString& nome : registro.nomi()) {
        bool giocata = false;
        for (const Caso& c : kCasi) giocata = giocata || finestreAttese(c).contains(nome);
        if (!giocata) mancanti << nome;
    }
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(QLatin1Char(' ')).toStdString();
}

}  // namespace

namespace {

// The check of the boxes, shown a box of each kind that a user must never
// meet: the reports of the program's error handlers, and technical words
// in any box. The boxes a user is meant to read pass.
struct BoxDiProva {
    const char* nome;
    void (*mostra)();
    bool guasto;
};

void PrintTo(const BoxDiProva& b, std::ostream* os) { *os << b.nome; }

const BoxDiProva kBox[] = {
    {"ComandoDelGestore", [] { segnalaErroreComando(QStringLiteral("Importazione"), vb::Errore(75), ui::vbCritical); }, true},
    {"Comando", [] { ui::msgBox(QStringLiteral("Errore 75: Errore di percorso/file"), ui::vbCritical, QStringLiteral("Importazione")); }, true},
    {"ErroreDelGestore", [] { segnalaErrore(QStringLiteral("cmd_Salva_Click"), vb::Errore(13)); }, true},
    {"ErroreFuoriDallaBaseDati", [] { ui::msgBox(QStringLiteral("Errore n. 13 - Tipo non corrispondente"), ui::vbCritical, QStringLiteral("Applica")); }, true},
    {"ErroreSenzaSpazio", [] { ui::msgBox(QStringLiteral("Errore n.3163 - Il campo è troppo piccolo"), ui::vbCritical, QStringLiteral("Pacchetto")); }, true},
    {"ParoleDiUnErroreQualunque", [] { ui::errorBox(QStringLiteral("Il valore è già presente."), ui::vbCritical, QStringLiteral("Salvataggio")); }, true},
    {"ProceduraConTrattino", [] { ui::msgBox(QStringLiteral("Dati non salvati."), ui::vbCritical, QStringLiteral("cmd_Salva_Click")); }, true},
    {"EventoFuoriElenco", [] { ui::msgBox(QStringLiteral("Dati non letti."), ui::vbCritical, QStringLiteral("tvModuli_NodeClick")); }, true},
    {"ProceduraNelTesto", [] { ui::msgBox(QStringLiteral("mnu_aggungiModulo: 3061-Parametri insufficienti.")); }, true},
    {"TitoloSalvaOccorrenza", [] { ui::msgBox(QStringLiteral("Riga non salvata."), ui::vbCritical, QStringLiteral("SalvaOccorrenza")); }, true},
    {"TitoloSalvaDatiDistinta", [] { ui::msgBox(QStringLiteral("Distinta non salvata."), ui::vbCritical, QStringLiteral("salvaDatiDistinta")); }, true},
    {"TitoloValidazionePratica", [] { ui::msgBox(QStringLiteral("Validazione interrotta."), ui::vbCritical, QStringLiteral("ValidazionePratica")); }, true},
    {"TitoloProcedura", [] {
         ui::msgBox(QStringLiteral("La Lista Riquadri contiene degli errori! Riquadro 65 Non trovato! Infoncontrol N° 0"),
                    ui::vbCritical, QStringLiteral("Procedura ControllaRiqInizializ"));
     }, true},
    {"TitoloImportaAnagrafiche", [] {
         ui::msgBox(QStringLiteral("Il file XML non rispetta lo schema! Forzare l'importazione?"), ui::vbYesNo,
                    QStringLiteral("Errore di Schema/File XML - ImportaAnagrafiche - Cod. 01"));
     }, true},
    {"DatiMancanti", [] {
         ui::msgBox(QStringLiteral("Salvataggio persona annullato! Mancano i seguenti dati : Nome, DataNascita, Sesso, "),
                    ui::vbExclamation, QStringLiteral("Dati anagrafici"));
     }, false},
    {"ProceduraTraIDatiMancanti", [] {
         ui::msgBox(QStringLiteral("Salvataggio persona annullato! Mancano i seguenti dati : Nome, cmd_Salva_Click, "),
                    ui::vbExclamation, QStringLiteral("Dati anagrafici"));
     }, true},
    {"AvvisoAllUtente", [] { ui::msgBox(QStringLiteral("Manca il Versato!"), ui::vbInformation, QStringLiteral("Errore su Versato")); }, false},
    {"Lunghezza", [] { ui::msgBox(QStringLiteral("Il campo accetta al massimo 15 cifre."), ui::vbInformation); }, false},
    {"NomeDiUnFile", [] {
         ui::msgBox(QStringLiteral("La guida alla compilazione non è installata. Per consultarla da qui, copiare il file "
                                   "\"CODICI_TABELLE_VARIATI-27042021.pdf\" nella cartella /opt/zelvo/help."),
                    ui::vbInformation, QStringLiteral("Guida alla compilazione"));
     }, false},
};

class ControlloBox : public uitest::UiTest, public ::testing::WithParamInterface<BoxDiProva> {};

TEST_P(ControlloBox, EachBoxAUserMustNotMeetIsAFault) {
    QStringList guasti;
    {
        scimmia::Scimmia s(1, [&guasti](const QString& g) { guasti << g; });
        s.installa();
        GetParam().mostra();
    }
    EXPECT_EQ(!guasti.isEmpty(), GetParam().guasto) << guasti.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Box, ControlloBox, ::testing::ValuesIn(kBox),
                         [](const ::testing::TestParamInfo<BoxDiProva>& i) { return std::string(i.param.nome); });

TEST(ControlloBoxTesto, WhatTheUserTypedAPathAndAQuotedNameAreNotTheProgramsWords) {
    const ui::MessageBoxRequest r{QStringLiteral("Il comune di Verdi_Roma non esiste."), ui::vbInformation,
                                  QStringLiteral("Comune")};
    EXPECT_TRUE(scimmia::testoTecnico(r, {QStringLiteral("Verdi_Roma")}).isEmpty());
    EXPECT_FALSE(scimmia::testoTecnico(r).isEmpty());
    const ui::MessageBoxRequest codice{QStringLiteral("Inserire la data di nascita relativa al codice fiscaleSERVER non valida!"),
                                       ui::vbInformation, QStringLiteral("Controllo codice fiscale")};
    EXPECT_TRUE(scimmia::testoTecnico(codice).isEmpty());
    const ui::MessageBoxRequest percorso{QStringLiteral("Copiare il file \"circolare_6 maggio_2016_n_3689_C.PDF\" nella cartella "
                                                        "/tmp/zelvo-MzSYvQ/help."),
                                         ui::vbInformation, QStringLiteral("Guida")};
    EXPECT_TRUE(scimmia::testoTecnico(percorso).isEmpty());
}

}  // namespace
