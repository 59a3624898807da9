// Adding forms to the filing open in the workbench: the dialog
// Frm_6_GrModuliPratiche.

#include "automation/services/clsDatabase.h"
#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/data/Transazione.h"
#include "desktop/filing/BancoDiLavoro.h"
#include "desktop/filing/ChiaviAlbero.h"
#include "desktop/filing/Frm_6_GrModuliPratiche.h"
#include "desktop/filing/PuntiDiIngressoPratica.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/filing/frm_3_NuovaPratica_2.h"
#include "desktop/filing/frm_62_CCIAA_nREA.h"
#include "desktop/framework/RegoleRiquadri.h"
#include "desktop/framework/frm_204_caricamento.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"

#include <algorithm>
#include <memory>

#include <QGridLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The catalogue names the shareholder list "Intercalare S": it is the model
// "S" of the rules below.
QString modelloRegole(const QString& nome) {
    // Names other than this one pass through with their case unchanged, which matters because
    // offerte compares exactly.
    return nome.compare(QLatin1String("Intercalare S"), Qt::CaseInsensitive) == 0 ? QStringLiteral("S") : nome;
}

// The forms that can be added under the base form, in list order.
struct Candidato {
    // Used only in the developer message for a missing catalogue entry; the text in the list comes
    // from the catalogue.
    const char* modello;
    // Looked up in the catalogue and compared with the CodiceModulo of the forms already in the
    // filing.
    const char* codice;
};
// The position in this array is the position of the letter in the strings of offerte, and
// CreaListaModuli loops over exactly eight entries. Adding or moving a candidate means changing
// those strings and the loop bound together.
const Candidato kCandidati[] = {{"S5", "C"},          {"S", "S"},   {"Intercalare AA", "7"}, {"S3", "6"},
                                {"Intercalare P", "P"}, {"Intercalare IVA", "A"}, {"UL", "5"},   {"XX", "Z"}};

// Per model name of the base form, one letter per candidate: "o" offered
// once (while the filing has none), "a" always, "-" never.
QString offerte(const QString& n) {
    // Read by position: for S1, "ooo-aoao" offers S5, S, Intercalare AA, Intercalare IVA and XX
    // once, Intercalare P and UL without limit, and S3 never.
    if (n == QLatin1String("S1")) return QStringLiteral("ooo-aoao");
    if (n == QLatin1String("S2")) return QStringLiteral("ooooaoao");
    if (n == QLatin1String("S3")) return QStringLiteral("o-o-aoao");
    if (n == QLatin1String("S5")) return QStringLiteral("--o-aoao");
    if (n == QLatin1String("R")) return QStringLiteral("o---aoao");
    if (n == QLatin1String("I1") || n == QLatin1String("I2")) return QStringLiteral("--o-aoao");
    // The second spelling begins with a space; InserisciModuliScelti accepts the same two
    // spellings.
    if (n == QLatin1String("Intercalare P") || n == QLatin1String(" I.P")) return QStringLiteral("--o-a--o");
    if (n == QLatin1String("SE")) return QStringLiteral("--o-a-ao");
    if (n == QLatin1String("UL")) return QStringLiteral("--o-aoao");
    if (n == QLatin1String("S6") || n == QLatin1String("TA") || n == QLatin1String("S")) return QStringLiteral("-------o");
    // The "-" for candidate S is not the last word here: CreaListaModuli decides that pair by
    // legal form before it looks at the letter.
    if (n == QLatin1String("B")) return QStringLiteral("-------o");
    if (n == QLatin1String("CF")) return QStringLiteral("----a--o");
    // Also reached with an empty name, when there is no current form: Intercalare P and UL are
    // then offered without limit.
    return QStringLiteral("----a-a-");
}

// The legal forms under which a B filing may hold an INT S.
bool formaConINTS(const QString& forma) {
    // The comparison is exact, so an empty or lower-case code counts as not allowed.
    static const QStringList forme = {QStringLiteral("SP"), QStringLiteral("AA"), QStringLiteral("AU"), QStringLiteral("SO"),
                                      QStringLiteral("CF"), QStringLiteral("CM"), QStringLiteral("CO"), QStringLiteral("CZ"),
                                      QStringLiteral("GE"), QStringLiteral("SD"), QStringLiteral("RC")};
    return forme.contains(forma);
}

// Follows the "model - description" layout of the other list entries, because Lst_Click splits at
// the first dash: choosing it yields "INTERCALARE P" and "ATTI O FATTI RELATIVI A SOCIO O TITOLARE
// DI CARICA".
const QString kAllegatoINTP = QStringLiteral("Intercalare P - Atti o fatti relativi a socio o titolare di carica");

}  // namespace

// Builds the controls and wires the handlers only; the list depends on the filing and the chosen
// node, so it is filled later by Form_Load.
Frm_6_GrModuliPratiche::Frm_6_GrModuliPratiche(BancoDiLavoro& banco)
    : ui::Form(QStringLiteral("Frm_6_GrModuliPratiche")), banco_(banco) {
    setCaption(QStringLiteral("(6) Seleziona moduli da allegare..."));
    auto* radice = new QVBoxLayout(body());
    Lst = new ui::ListBox(body());
    Lst->setName(QStringLiteral("Lst"));
    radice->addWidget(Lst);
    auto* riga = new QHBoxLayout;
    lbl = new ui::Label(body(), QStringLiteral("Numero allegati:"));
    lbl->setName(QStringLiteral("lbl"));
    txt = new ui::TextBox(body());
    txt->setName(QStringLiteral("txt"));
    txt->setMaximumWidth(60);
    UpDown = new QSpinBox(body());
    UpDown->setObjectName(QStringLiteral("UpDown"));
    // Also the limit for a typed number: InserisciModuliScelti compares the text box with this
    // maximum and quotes both ends in its message.
    UpDown->setRange(1, 100);
    UpDown->setSingleStep(1);
    UpDown->setValue(1);
    UpDown->setFixedWidth(18);
    Cmd = new ui::CommandButton(body(), QStringLiteral("Inserisci "));
    Cmd->setName(QStringLiteral("Cmd"));
    cmdChiudi = new ui::CommandButton(body(), QStringLiteral("&Chiudi"));
    cmdChiudi->setName(QStringLiteral("cmdChiudi"));
    riga->addWidget(lbl);
    riga->addWidget(txt);
    riga->addWidget(UpDown);
    riga->addStretch();
    riga->addWidget(Cmd);
    riga->addWidget(cmdChiudi);
    radice->addLayout(riga);
    lblAvvisoSE = new ui::Label(body(), QStringLiteral("ATTENZIONE! L'ex modello SE è stato sostituito dal modello UL"));
    lblAvvisoSE->setName(QStringLiteral("lblAvvisoSE"));
    lblAvvisoSE->setForeColor(ui::vbRed);
    radice->addWidget(lblAvvisoSE);

    Lst->onClick = [this] { Lst_Click(); };
    Cmd->onClick = [this] { Cmd_Click(); };
    cmdChiudi->onClick = [this] { cmdChiudi_Click(); };
    // The link runs one way, from the spin control to the text box. The text box is what gets read
    // on insertion, so a typed number counts even though the spin control does not follow it.
    QObject::connect(UpDown, qOverload<int>(&QSpinBox::valueChanged), txt,
                     [this](int v) { txt->setText(QString::number(v)); });
    onLoad = [this] { Form_Load(); };
    moveTwips(leftTwips(), topTwips(), 7000, 4500);
}

// padre must not be null. The three fields are set before load() because filling the list reads
// codiceFormaGiuridica; rifiuto has a meaning only after load(), since CreaListaModuli sets it.
void Frm_6_GrModuliPratiche::OpenForm(const std::shared_ptr<newZelvoDll3::Modulo>& padre, const QString& forma) {
    moduloPadre = padre;
    codiceFormaGiuridica = forma;
    modelloRiferimento = padre->modello()->Nome();
    load();
    if (rifiuto) {
        // A form that takes no attachment: the dialog says so and does not open.
        ui::msgBox(QStringLiteral("Il modulo selezionato non può avere moduli allegati!"), ui::vbInformation,
                   QStringLiteral("Errore"));
        unload();
        return;
    }
    show(ui::vbModal);
}

// The list is filled first, as its width is measured from the entries. The insert button stays
// disabled until Lst_Click finds a model name.
void Frm_6_GrModuliPratiche::Form_Load() {
    CreaListaModuli();
    txt->setText(QString::number(UpDown->value()));
    Cmd->setEnabled(false);
    // The forms' descriptions are long: the list is wide enough to show the
    // longest whole (the dialog widens with it), within the screen.
    const int voluta = Lst->sizeHintForColumn(0) + 2 * Lst->frameWidth() +
                       Lst->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Lst) + 4;
    const QScreen* schermo = screen();
    // Nine tenths of the available width, for instance 1728 on a screen 1920 wide; without a
    // screen the wanted width is its own limit.
    const int massima = schermo ? schermo->availableGeometry().width() * 9 / 10 : voluta;
    Lst->setMinimumWidth(qMin(voluta, massima));
}

// Answers the "once" rule from codiciPresenti, so CreaListaModuli has to refill that list before
// calling it. The first argument plays no part.
void Frm_6_GrModuliPratiche::ModuloAggiungibile(const QString&, const QString& codice, bool& ok) const {
    ok = !codiciPresenti.contains(codice);
}

// Works in two modes. With a child node chosen in the tree, the list holds at most the one
// attachment and rifiuto tells OpenForm whether to refuse; otherwise it holds the candidates
// allowed by the current form, the filing's forms and, for B, the legal form. It is called again
// after insertions so that "once" candidates disappear.
void Frm_6_GrModuliPratiche::CreaListaModuli() {
    Globali& g = globali();
    dao::Database& db = *g.dbZelvo;
    Lst->clear();
    if (!banco_.testoNodoScelto().isEmpty() && banco_.nodoSceltoFiglio()) {
        // Attachments: only a UL form takes one, the INT P.
        const QString nome = ChiaviAlbero::modelloDaTesto(banco_.testoNodoScelto());
        const ServiziPratica::VoceCatalogo voce = ServiziPratica::catalogoPerModello(db, nome);
        if (voce.modello == QLatin1String("UL")) {
            Lst->addItem(kAllegatoINTP.toUpper());
            rifiuto = false;
        } else {
            rifiuto = true;
        }
        return;
    }
    rifiuto = false;
    codiciPresenti.clear();
    // The base form is left out: only added forms use up a "once" candidate.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE idPratica = ? AND moduloBase = FALSE"),
                               dao::Params{vb::Variant(g.idPraticaCorrente)}, dao::dbOpenSnapshot);
    for (; !rs->eof(); rs->moveNext()) codiciPresenti << rs->value(QStringLiteral("CodiceModulo")).toText();
    // The empty entry equals no candidate code, so a filing without added forms still gets its
    // "once" candidates.
    if (codiciPresenti.isEmpty()) codiciPresenti << QString();

    // If the current form is absent or of another type the cast gives null, n stays empty and the
    // default rules apply.
    auto corrente = std::dynamic_pointer_cast<newZelvoDll3::Modulo>(g.moduloCorrente);
    const QString n = corrente ? modelloRegole(corrente->modello()->Nome()) : QString();
    const QString idModello = corrente ? corrente->modello()->Id : QString();
    const QString regole = offerte(n);
    for (int i = 0; i < 8; ++i) {
        const QString codice = QLatin1String(kCandidati[i].codice);
        bool offerto = false;
        // Tested before the letters because the string for B has "-" at this position. Even with a
        // suitable legal form, S is offered only while the filing has none.
        if (n == QLatin1String("B") && codice == QLatin1String("S")) {
            if (formaConINTS(codiceFormaGiuridica)) ModuloAggiungibile(idModello, codice, offerto);
        } else if (regole[i] == QLatin1Char('a')) {
            offerto = true;
        } else if (regole[i] == QLatin1Char('o')) {
            ModuloAggiungibile(idModello, codice, offerto);
        }
        if (!offerto) continue;
        const ServiziPratica::VoceCatalogo voce = ServiziPratica::catalogoPerCodice(db, codice);
        // A candidate missing from the catalogue is skipped; only development mode reports it.
        if (!voce.trovata) {
            if (g.modoSviluppo)
                ui::msgBox(QStringLiteral("Modello ") + QLatin1String(kCandidati[i].modello) + QStringLiteral(" non trovato!"),
                           ui::vbCritical, QStringLiteral("Sub CreaListaModuli()"));
            continue;
        }
        // Upper case here is what Lst_Click and InserisciModuliScelti compare against later.
        Lst->addItem((voce.modello + QStringLiteral(" - ") + voce.descrizione).toUpper());
    }
}

// Splits the entry at the first dash: "S5 - TEXT" gives modelloScelto "S5" and descrizioneScelta
// "TEXT". Without a dash the whole entry is the model and the description is empty; with no
// selection both are empty and the button is disabled.
void Frm_6_GrModuliPratiche::Lst_Click() {
    const QString voce = Lst->listIndex() >= 0 ? Lst->list(Lst->listIndex()) : QString();
    const int trattino = voce.indexOf(QLatin1Char('-'));
    modelloScelto = (trattino < 0 ? voce : voce.left(trattino)).trimmed();
    descrizioneScelta = trattino < 0 ? QString() : voce.mid(trattino + 1).trimmed();
    if (modelloScelto.isEmpty()) {
        Cmd->setEnabled(false);
        return;
    }
    Cmd->setEnabled(true);
    // Written in upper case because the list entries are. For these models the number is fixed at
    // one and both number controls are disabled.
    static const QStringList unaCopia = {QStringLiteral("S5"),           QStringLiteral("S"),
                                         QStringLiteral("INTERCALARE S"), QStringLiteral("INTERCALARE AA"),
                                         QStringLiteral("S3"),           QStringLiteral("INTERCALARE IVA"),
                                         QStringLiteral("XX")};
    const bool una = unaCopia.contains(modelloScelto);
    txt->setEnabled(!una);
    UpDown->setEnabled(!una);
    if (una) txt->setText(QStringLiteral("1"));
}

// Turns whatever InserisciModuliScelti throws into a message, so the dialog stays open and usable
// after a failure.
void Frm_6_GrModuliPratiche::Cmd_Click() {
    const int i = Lst->listIndex();
    if (i < 0 || Lst->list(i).isEmpty()) {
        ui::msgBox(QStringLiteral(" Attenzione devi selezionare il modulo che intendi inserire"), ui::vbCritical,
                   QStringLiteral("ATTENZIONE"));
        return;
    }
    try {
        InserisciModuliScelti();
    } catch (const vb::Errore& e) {
        ui::msgBox(QStringLiteral("Cmd_click: ") + QString::number(e.number()) + QStringLiteral("-") + e.description());
    } catch (const std::exception& e) {
        ui::msgBox(QStringLiteral("Cmd_click: 51-") + QString::fromLocal8Bit(e.what()));
    }
    // From here on the reference model is the filing's base form and no longer the form passed to
    // OpenForm; the S5 options of the next insertion depend on it.
    modelloRiferimento = globali().modBasePratica;
    // Needed after a failure too: each copy is committed on its own, so some may have been added
    // before the error.
    CreaListaModuli();
}

void Frm_6_GrModuliPratiche::cmdChiudi_Click() { unload(); }

// Settles the number of copies and the form type first, asking the user where there is a choice,
// then inserts the copies one by one and refreshes the tree, the list and the filing's state. A
// return before the loop leaves the database unchanged.
void Frm_6_GrModuliPratiche::InserisciModuliScelti() {
    Globali& g = globali();
    // The copies asked for, within the spin control's range: a number typed
    // or pasted beyond it is refused before anything is asked or written.
    long copie = 1;
    // A disabled box means a single-copy model, and an empty one also counts as one copy.
    if (txt->isEnabled() && !txt->text().isEmpty()) {
        const double v = vb::val(txt->text());
        // The value is capped at a million before the conversion so that a huge number cannot
        // overflow long: 5000000000 becomes 1000000 and is then refused. "12" gives 11 + 1 = 12,
        // while "0" gives -1, below -0.5, and so zero copies.
        copie = v - 1 < -0.5 ? 0 : vb::Variant(std::min(v, 1e6) - 1).toLong() + 1;
        if (copie > UpDown->maximum()) {
            ui::msgBox(QStringLiteral("Il numero di allegati deve essere compreso tra %1 e %2.")
                           .arg(UpDown->minimum())
                           .arg(UpDown->maximum()),
                       ui::vbExclamation, QStringLiteral("Attenzione"));
            txt->setFocus();
            return;
        }
    }
    // m is in upper case, like the list, but p keeps the catalogue's case: the comparisons below
    // rely on that difference. "INTERCALARE S" becomes "S" here.
    QString m = modelloRegole(modelloScelto).toUpper();
    const QString p = modelloRegole(moduloPadre->modello()->Nome());
    const int tipoPadre = moduloPadre->modello()->Tipo;
    // With these parent forms the questions for UL and Intercalare P are cut down to the first
    // option, "1".
    const bool avvio = p == QLatin1String("S1") || p == QLatin1String("I1") || (p == QLatin1String("R") && tipoPadre == 1);
    using Opzioni = QList<QPair<QString, QString>>;
    // The texts are decoded as UTF-8 because of the accented letters in "Attività".
    auto tre = [](const char* a, const char* b, const char* c) {
        return Opzioni{{QString::fromUtf8(a), QStringLiteral("1")},
                       {QString::fromUtf8(b), QStringLiteral("2")},
                       {QString::fromUtf8(c), QStringLiteral("3")}};
    };
    Opzioni opzioni;
    // Stays -1 for the models that no branch below handles, such as S3 or XX; no question is asked
    // and -1 is what gets stored as the type.
    long tipo = -1;
    if (m == QLatin1String("S5")) {
        // Depends on modelloRiferimento, unlike the other branches, which look at the parent form
        // p.
        opzioni = modelloRiferimento == QLatin1String("S1")
                      ? Opzioni{{QStringLiteral("Inizio Attività"), QStringLiteral("1")}}
                      : tre("Inizio Attività", "Modifica Attività", "Cessazione Attività");
    } else if (m == QLatin1String("UL")) {
        opzioni = avvio ? Opzioni{{QStringLiteral("Apertura"), QStringLiteral("1")}} : tre("Apertura", "Modifica", "Cessazione");
    } else if (m == QLatin1String("INTERCALARE P")) {
        // Under another Intercalare P no question is asked and the type is 0.
        if (p == QLatin1String("Intercalare P") || p == QLatin1String(" I.P"))
            tipo = 0;
        else
            opzioni = avvio ? Opzioni{{QStringLiteral("Nuova persona"), QStringLiteral("1")}}
                            : tre("Nuova persona", "Modifica persona", "Cessazione persona");
    } else if (m == QLatin1String("S") || m == QLatin1String("INTERCALARE IVA")) {
        tipo = 0;
    }
    if (!opzioni.isEmpty()) {
        if (puntiDiIngressoPratica().richiesta) {
            tipo = puntiDiIngressoPratica().richiesta(opzioni);
        } else {
            ui::msgBox(QStringLiteral("La scelta del tipo di modulo non è disponibile in questa versione."),
                       ui::vbInformation);
            // Without a function to ask the question, the insertion ends just as if the answer had
            // been 5.
            tipo = 5;
        }
    }
    // Type 5 stands for no insertion; nothing has been written yet.
    if (tipo == 5) return;

    // A separate copy, since InserisciModulo takes the name by non-const reference and
    // modelloScelto is not to change through it.
    QString nome = modelloScelto;
    {
        // Several copies take a while: the counter window shows how far it got.
        std::unique_ptr<frm_204_caricamento> avanzamento;
        if (copie > 1) {
            avanzamento = std::make_unique<frm_204_caricamento>();
            avanzamento->setCaption(QStringLiteral("Inserimento moduli in corso..."));
            avanzamento->OpenForm();
            avanzamento->lProgressivo->setCaption(QStringLiteral("0"));
            avanzamento->lTotale->setCaption(QString::number(copie));
            avanzamento->ProgressBar1->setMin(0);
            avanzamento->ProgressBar1->setMax(static_cast<float>(copie));
        }
        ui::setScreenMousePointer(ui::vbHourglass);
        // Runs on an exception too, so a failed copy does not leave the hourglass or the counter
        // window behind. Being declared after avanzamento, it runs while that window still exists.
        const auto ripristina = qScopeGuard([&avanzamento] {
            ui::setScreenMousePointer(ui::vbDefault);
            if (avanzamento) avanzamento->unload();
        });
        // One transaction per copy: if the third of five fails, the first two stay in the filing
        // and the last two are not tried.
        for (long i = 0; i < copie; ++i) {
            InserisciModulo(nome, descrizioneScelta, tipo);
            if (avanzamento) {
                avanzamento->ProgressBar1->setValue(static_cast<float>(i + 1));
                avanzamento->lProgressivo->setCaption(QString::number(i + 1));
                avanzamento->repaint();
            }
        }
    }
    // Outside the block above, so the counter window is closed and the pointer restored before the
    // tree is rebuilt.
    banco_.CreaAlbero();
    CreaListaModuli();
    ServiziPratica::aggiornaStatoPratica(20, g.idPraticaCorrente);
}

// Adds one form to the current filing: the row in moduli_x_pratiche, the row in the form's own
// table, its initial data and its panels, all in one transaction. Checks and questions come before
// the transaction, and failure is reported by an exception. With a child node chosen in the tree,
// the form becomes an attachment of that node.
void Frm_6_GrModuliPratiche::InserisciModulo(QString& modello, const QString& descrizione, long tipo) {
    Globali& g = globali();
    dao::Database& db = *g.dbZelvo;
    const ServiziPratica::VoceCatalogo voce = ServiziPratica::catalogoPerModello(db, modello);
    if (!voce.trovata) throw vb::Errore(3021, QStringLiteral("Nessun record corrente."));
    // Called for its check alone, before any write; the returned name is not used here.
    ServiziPratica::campoVerificato(db, voce.nomeTabella, voce.nomeCampoChiave);
    const long id = g.idPraticaCorrente;
    QString codiceBase;
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM moduli_X_Pratiche where idPratica = ? And ModuloBase = True"),
                                   dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
        // Without a base form codiceBase stays empty, which is in none of the lists below.
        if (!rs->eof()) codiceBase = rs->value(QStringLiteral("CodiceModulo")).toText();
    }
    const bool allegato = !banco_.chiaveNodoScelto().isEmpty() && banco_.nodoSceltoFiglio();
    const ChiaviAlbero::Chiave padre = ChiaviAlbero::leggi(banco_.chiaveNodoScelto());
    // An attachment takes its parent's numbers from the node key, so a key of another kind cannot
    // be used.
    if (allegato && padre.tipo != ChiaviAlbero::Tipo::modulo) throw vb::Errore(vb::err::ChiamataNonValida);

    // The seat's chamber and REA number of a UL change or closing are asked
    // for before anything is written.
    static const QStringList basiSenzaCamera = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                                QStringLiteral("6"), QStringLiteral("C")};
    // Types 2 and 3 are the "Modifica" and "Cessazione" answers. Of the excluded base codes, "5",
    // "6" and "C" are those of UL, S3 and S5 in kCandidati.
    const bool cameraUL = !allegato && voce.nomeTabella == QLatin1String("MODULO_UL") && (tipo == 2 || tipo == 3) &&
                          !basiSenzaCamera.contains(codiceBase);
    if (cameraUL && (banco_.reaSede().isEmpty() || banco_.cameraSede().isEmpty())) {
        ui::msgBox(QStringLiteral("Attenzione! Non sono stati inseriti il Nr. R.E.A. o la Posizione (sigla pv) della sede"),
                   ui::vbExclamation, QStringLiteral("Attenzione"));
        frm_62_CCIAA_nREA dialogo;
        dialogo.OpenForm();
    }
    // Read after the dialog, so that values entered there are picked up. They may still be empty;
    // the insertion goes on even so.
    const QString camera = banco_.cameraSede();
    const QString rea = banco_.reaSede();

    // Declared outside the try because the final query needs it after the commit.
    long chiave = 0;
    try {
        // Leaving this block before conferma() undoes all the writes below, so no form row remains
        // without its filing row.
        dati::Transazione transazione(globali().idPraticaCorrente);
        chiave = commonChiavi::nuovoIDTabella(db, voce.nomeTabella, voce.nomeCampoChiave);
        // A key below 1 is not usable and abandons the insertion.
        if (chiave < 1) throw vb::Errore(vb::err::ChiamataNonValida);
        // Numbers run within one filing: a highest value of 4 gives 5. MAX over no rows still
        // returns one row, holding Null, so testing eof alone would not be enough; the number then
        // stays 1.
        long numero = 1;
        {
            auto rs = db.openRecordset(QStringLiteral("SELECT MAX(IDModxPratica) as modulo FROM moduli_X_Pratiche where idPratica = ?"),
                                       dao::Params{vb::Variant(id)}, dao::dbOpenSnapshot);
            if (!rs->eof() && !rs->value(QStringLiteral("modulo")).isNull()) numero = rs->value(QStringLiteral("modulo")).toLong() + 1;
        }
        auto riga = db.openRecordset(QStringLiteral("SELECT * FROM moduli_x_pratiche WHERE idPratica = ?"),
                                     dao::Params{vb::Variant(id)}, dao::dbOpenDynaset);
        // The new row is only prepared here; it is saved by update() further down, once the form's
        // own row has been written.
        riga->addNew();
        riga->setValue(QStringLiteral("IDPratica"), vb::Variant(id));
        riga->setValue(QStringLiteral("ModuloBase"), false);
        riga->setValue(QStringLiteral("CodiceModulo"), voce.identificativo);
        riga->setValue(QStringLiteral("DescrizioneModulo"), descrizione.trimmed());
        riga->setValue(QStringLiteral("tipoModulo"), vb::Variant::integer(tipo));
        riga->setValue(QStringLiteral("Annotazioni"), QStringLiteral(" "));
        riga->setValue(QStringLiteral("IDModxPratica"), vb::Variant::integer(numero));
        // The new key goes into a different column for an attachment. With key 12 under a parent
        // numbered 3 whose idModulo is 7, the row gets ID_SottoModulo 12, IDPadreModPrat 3 and
        // idModulo 7; a form directly under the base gets 0, 0 and 12.
        if (allegato) {
            riga->setValue(QStringLiteral("ID_SottoModulo"), vb::Variant(chiave));
            riga->setValue(QStringLiteral("IDPadreModPrat"), vb::Variant::integer(padre.idModxPratica));
            riga->setValue(QStringLiteral("idModulo"), vb::Variant(padre.idModulo));
        } else {
            riga->setValue(QStringLiteral("ID_SottoModulo"), vb::Variant(0));
            riga->setValue(QStringLiteral("IDPadreModPrat"), vb::Variant::integer(0));
            riga->setValue(QStringLiteral("idModulo"), vb::Variant(chiave));
        }
        ServiziPratica::inserisciRigaModulo(chiave, voce.nomeTabella, voce.nomeCampoChiave);
        // Has to follow the insertion of the form's row, whose key it is given; forms of other
        // tables get no initial data.
        if (voce.nomeTabella == QLatin1String("MODULO_INTP") || voce.nomeTabella == QLatin1String("MODULO_S5") ||
            voce.nomeTabella == QLatin1String("MODULO_UL"))
            frm_3_NuovaPratica_2::insDatiIniz(QString::number(chiave), voce.nomeTabella, voce.nomeCampoChiave, tipo);
        if (cameraUL) {
            // Table and column names cannot be passed as query parameters, so they go through the
            // checking functions and into the text; the values are bound.
            const QString t = ServiziPratica::tabellaVerificata(db, voce.nomeTabella);
            const QString k = ServiziPratica::campoVerificato(db, voce.nomeTabella, voce.nomeCampoChiave);
            db.execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET CCIAAdi = ? WHERE ") + k + QStringLiteral(" = ?"),
                       dao::Params{camera, vb::Variant(chiave)}, dao::dbFailOnError);
            // An empty REA number is left unset instead of being converted to a number, whereas
            // CCIAAdi above is written even when empty.
            if (!rea.isEmpty())
                db.execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET numeroREA = ? WHERE ") + k + QStringLiteral(" = ?"),
                           dao::Params{vb::Variant(vb::Variant(rea).toLong()), vb::Variant(chiave)}, dao::dbFailOnError);
        }
        riga->update();
        riga->close();
        RegoleRiquadri::creaListaRiquadri(id, chiave, voce.identificativo, QStringLiteral("N"), allegato, codiceBase,
                                          QString(), false);
        // Comes after the panels are created, so a failure there also takes back the form.
        transazione.conferma();
    } catch (const commonChiavi::ErroreChiave& e) {
        // Shown once the transaction is rolled back.
        e.mostra();
        // Ends the loop over the copies and reaches Cmd_Click as an ordinary error. Other
        // exceptions are not caught here and go there directly.
        throw vb::Errore(vb::err::ChiamataNonValida);
    }
    banco_.segnalaLavoro();
    // A form without its rule set is reported now that nothing is pending.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM MODULI_X_PRATICHE WHERE IDPratica = ? AND CodiceModulo = ? AND ") +
                                   (allegato ? QStringLiteral("ID_SottoModulo = ?") : QStringLiteral("IDModulo = ?")),
                               dao::Params{vb::Variant(id), voce.identificativo, vb::Variant(chiave)}, dao::dbOpenSnapshot);
    // The query finds the new row by the column that received the key: ID_SottoModulo for an
    // attachment, IDModulo otherwise.
    if (!rs->eof()) ServiziPratica::regoleModuloPresenti(*rs);
}
