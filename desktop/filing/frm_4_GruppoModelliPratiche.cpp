// The workbench window: its layout, opening and loading, the read-only
// header, the panel marks of the chosen form and closing.

#include "desktop/filing/frm_4_GruppoModelliPratiche.h"
#include "desktop/framework/FormModulo.h"
#include "desktop/framework/funzioniGUI.h"

#include "core/data/RiservaPratica.h"

#include "automation/model/Modello.h"
#include "core/common/Errori.h"
#include "core/common/Globali.h"
#include "core/common/commonChiavi.h"
#include "core/common/commonCombo.h"
#include "core/common/commonFile.h"
#include "core/data/commonDB.h"
#include "desktop/filing/ServiziPratica.h"
#include "desktop/framework/Frm_57_Legenda_Riquadri.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/ImmaginiSegni.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/funzioniGUIFormaGiuridica.h"
#include "platform/com/Registro.h"
#include "platform/ui/Look.h"
#include "platform/vb/Errore.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/Percorsi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <utility>

// Builds and runs one reusable window that shows a filing's header, its tree of forms and the
// panels of the form chosen there. The constructor lays out the controls once; OpenForm then
// stores the filing, reserves it through the network component and shows the window, which runs
// Form_Load to fill it. The chosen form's id and code link the two trees: the panel commands write
// to RIQUADRI_X_MODULO, reread the panel tree and refresh an open form window. Closing goes
// through Form_QueryUnload, which may refuse, and then Form_Unload, which releases the reservation
// and clears the current filing.
const QString frm_4_GruppoModelliPratiche::kQueryFormeGiuridiche =
    QStringLiteral("SELECT * FROM TABELLA_FGO UNION SELECT * FROM TABELLA_FGS ORDER BY DESCRIZIONE");

namespace {

const QString kNomeBanco = QStringLiteral("frm_4_GruppoModelliPratiche");

// The windows of a filing that close with its workbench.
const char* const kFinestreDellaPratica[] = {
    "frm_10_ModuloB", "frm_11_ModuloS1", "Frm_12_ModuloS2", "frm_13_ModuloIntP", "frm_13_ModuloIntP_modifica",
    "frm_13_ModuloIntP_nomina", "frm_14_ModuloINTS", "frm_30_ModuloS3", "frm_31_ModuloS6", "Frm_32_ModuloS5_cess",
    "Frm_32_ModuloS5_iniz", "Frm_32_ModuloS5_modi", "frm_33_ModuloUL_Cessazione", "frm_33_ModuloUL_Iscrizione",
    "frm_33_ModuloUL_Modifica", "Frm_34_ModuloAA", "Frm_35_ModuloR_CessAtt", "Frm_35_ModuloR_InizioAtt",
    "Frm_35_ModuloR_ModAtt", "frm_36_ModuloI1", "frm_37_ModuloI2", "Frm_38_ModuloTA", "frm_39_ModuloSE_cancellazione",
    "frm_39_ModuloSE_istituzione", "frm_39_ModuloSE_modifica", "frm_40_ModuloCF", "frm_41_ModuloIVA",
    "frm_50_ModuloXX", "frm_60_Riepilogo", "frm_16_WizPacchetto", "frm_17_InserisciTitolare",
    "frm_18_ModificaPacchetto", "frm_22_WizTrasferimento", "frm_24_WizSociEntratiUsciti",
    "frm_26_WizGruppiSocietari", "frm_27_InserisciPersonaXgruppo", "frm_61_AggRiepilogo", "frm_19_PersoneFisiche",
    "frm_20_imprese", "frm_100_Ricerca", "frm_70_SelezionaOccorenza", "Frm_6_GrModuliPratiche",
    "frm_62_CCIAA_nREA", "Frm_63_GestioneFilePratica", "frm_7_ModelloFirme", "frm_8_Distinta",
};

// Compares whole names without regard to case, since the table mixes "frm_" and "Frm_" spellings.
// Form_QueryUnload relies on it twice: to choose what to close and to see what stayed open. A
// window missing from the table would be left open after its filing has gone.
bool finestraDellaPratica(const QString& nome) {
    for (const char* n : kFinestreDellaPratica)
        if (nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The name is more than a label: AbilitaControlli finds the header's controls by comparing their
// container's name with FRA and FRAFIRMA, so renaming those frames would silently leave their
// controls as they were.
void nominaBanco(ui::Control* c, const char* nome) { c->setName(QString::fromLatin1(nome)); }

// The pictures of the tree of forms: the base form, the forms under it and
// the forms attached to another.
ui::Picture immagineAlbero(int i) {
    // Drawn on first request and kept for the life of the program. The index must be 0, 1 or 2, as
    // it is not checked, and a QPixmap needs the GUI application to exist already, so this must
    // not be called from a static initialiser.
    static ui::Picture immagini[3];
    if (immagini[i].isNull()) {
        const QColor colori[] = {QColor(0x1F, 0x4E, 0x9A), QColor(0x3C, 0x8D, 0x40), QColor(0xC0, 0x7A, 0x10)};
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter dipinto(&p);
        dipinto.setRenderHint(QPainter::Antialiasing);
        dipinto.setPen(colori[i].darker(140));
        dipinto.setBrush(Qt::white);
        dipinto.drawRect(2, 1, 11, 14);
        dipinto.setBrush(colori[i]);
        // The upper bar moves down one pixel per kind, so the pictures differ in shape as well as
        // in colour: index 0 draws it at 3, index 1 at 4 and index 2 at 5, while the lower bar
        // stays at 8.
        dipinto.drawRect(4, 3 + i, 7, 2);
        dipinto.drawRect(4, 8, 7, 2);
        immagini[i] = ui::Picture(p);
    }
    return immagini[i];
}

// A white question mark on a blue disc, also drawn once and kept. It is added to ImageList after
// the three tree pictures, which makes it the fourth; Form_Load asks for it by that position.
ui::Picture immagineLegenda() {
    static ui::Picture immagine;
    if (immagine.isNull()) {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter dipinto(&p);
        dipinto.setRenderHint(QPainter::Antialiasing);
        dipinto.setBrush(QColor(0x1F, 0x4E, 0x9A));
        dipinto.setPen(Qt::NoPen);
        dipinto.drawEllipse(1, 1, 14, 14);
        dipinto.setPen(Qt::white);
        QFont f = dipinto.font();
        f.setBold(true);
        f.setPixelSize(11);
        dipinto.setFont(f);
        dipinto.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        immagine = ui::Picture(p);
    }
    return immagine;
}

// The QPointer turns null by itself when the window is destroyed, so a later request builds a new
// one instead of using a dangling pointer.
QPointer<frm_4_GruppoModelliPratiche>& istanzaBanco() {
    static QPointer<frm_4_GruppoModelliPratiche> istanza;
    return istanza;
}

}  // namespace

namespace {

// A workbench closed maximised opens maximised again, for the next filing too.
bool& bancoChiusoMassimizzato() {
    // Lives as long as the program and starts false. Form_Unload writes it and OpenForm reads it,
    // so it also survives a window that is destroyed and built again; it is not stored on disk.
    static bool massimizzato = false;
    return massimizzato;
}

}  // namespace

// Answers null both when the window was never built and when it exists but is not loaded. Unlike
// istanza() it never builds one, so it suits callers that merely ask whether a filing is open.
frm_4_GruppoModelliPratiche* bancoDiLavoroAperto() {
    frm_4_GruppoModelliPratiche* banco = istanzaBanco().data();
    return banco && banco->loaded() ? banco : nullptr;
}

BancoDiLavoro* bancoAperto() { return bancoDiLavoroAperto(); }

void apriBancoDiLavoro(const PraticaPtr& pratica) { frm_4_GruppoModelliPratiche::apri(pratica); }

// Builds the window on the first request, or again after it was destroyed. Building lays out the
// controls and reads no filing; that waits for OpenForm.
frm_4_GruppoModelliPratiche& frm_4_GruppoModelliPratiche::istanza() {
    QPointer<frm_4_GruppoModelliPratiche>& p = istanzaBanco();
    if (!p) p = new frm_4_GruppoModelliPratiche;
    return *p;
}

void frm_4_GruppoModelliPratiche::apri(const PraticaPtr& pratica) { istanza().OpenForm(pratica); }

// An object that already is a Pratica is used as it stands, so its state is shared with the
// caller. Another automation object serves just for its "Id", from which a new Pratica is
// initialised on the program's database. A null object opens nothing.
void frm_4_GruppoModelliPratiche::apri(const com::ObjectPtr& pratica) {
    PraticaPtr p = std::dynamic_pointer_cast<newZelvoDll3::Pratica>(pratica);
    if (!p && pratica) {
        p = std::make_shared<newZelvoDll3::Pratica>();
        p->Init(globali().dbZelvo, pratica->get(QStringLiteral("Id")));
    }
    if (p) apri(p);
}

// The controls must exist before collegaEventiIntestazione attaches handlers to them. The load
// handler is set here but runs when OpenForm shows the window, by which time praticaInUso is set.
frm_4_GruppoModelliPratiche::frm_4_GruppoModelliPratiche() : ui::Form(kNomeBanco) {
    costruisci();
    collegaEventiIntestazione();
    setMdiChild(true);
    setKeyPreview(true);
    onLoad = [this] { Form_Load(); };
    onKeyPress = [this](int& k) { Form_KeyPress(k); };
    onQueryUnload = [this](bool& cancel, int modo) { Form_QueryUnload(cancel, modo); };
    onUnload = [this](bool& cancel) { Form_Unload(cancel); };
}

frm_4_GruppoModelliPratiche::~frm_4_GruppoModelliPratiche() = default;

// Kept as a dynamic Qt property and not as a field. Before the first setLetturaDati the property
// does not exist, and an invalid variant reads as false, so the window starts as not reading.
bool frm_4_GruppoModelliPratiche::letturaDati() const { return property("letturaDati").toBool(); }

void frm_4_GruppoModelliPratiche::setLetturaDati(bool on) { setProperty("letturaDati", on); }

// Order matters here: the image lists come first because costruisciModelli hands ImgList and
// ImgRiquadri to the trees, and each frame is built before it is added to its layout.
void frm_4_GruppoModelliPratiche::costruisci() {
    setCaption(QStringLiteral("(4) PRATICA"));
    ImgList = new ui::ImageList(this, QStringLiteral("ImgList"));
    for (int i = 0; i < 3; ++i) ImgList->add(immagineAlbero(i));
    ImageList = new ui::ImageList(this, QStringLiteral("ImageList"));
    for (int i = 0; i < 3; ++i) ImageList->add(immagineAlbero(i));
    // Must stay after the three tree pictures: Form_Load takes the legend button's icon as number
    // 4, and another picture put before this one would move it.
    ImageList->add(immagineLegenda());
    ImgRiquadri = new ui::ImageList(this, QStringLiteral("ImgRiquadri"));
    ImmaginiSegni::CaricaImmaginiStatiRiquadro(*ImgRiquadri);

    // The header and the lists scroll when the main window's area is too
    // short for them (a produced filing's notice, lists enlarged with "+"):
    // the output frame and "Chiudi" below them stay in view.
    auto* radice = new QVBoxLayout(body());
    parteAlta = impaginazione::parteScorrevole(body());
    auto* alto = new QVBoxLayout(parteAlta->widget());
    alto->setContentsMargins(0, 0, 0, 0);
    costruisciIntestazione(parteAlta->widget());
    alto->addWidget(Fra);
    costruisciModelli(parteAlta->widget());
    alto->addWidget(frModelli, 1);
    // The upper part is the one with a stretch factor in this column, so it takes the spare height
    // and gives it up first, while the frames below keep the height they ask for.
    radice->addWidget(parteAlta, 1);
    costruisciScarico(body());
    radice->addWidget(Frm);
    txtValidazioneInCorso = new ui::TextBox(body(), true);
    nominaBanco(txtValidazioneInCorso, "txtValidazioneInCorso");
    txtValidazioneInCorso->setText(QStringLiteral("Attendere ...\r\nValidazione della pratica in corso\r\n"));
    txtValidazioneInCorso->setLocked(true);
    txtValidazioneInCorso->setVisible(false);
    radice->addWidget(txtValidazioneInCorso);
    auto* fondo = new QHBoxLayout;
    lblInfo = new ui::Label(body());
    nominaBanco(lblInfo, "lblInfo");
    lblInfo->setForeColor(ui::vbRed);
    lblInfo->setVisible(false);
    cmdChiudi = new ui::CommandButton(body(), QStringLiteral("&Chiudi"));
    nominaBanco(cmdChiudi, "cmdChiudi");
    cmdChiudi->onClick = [this] { cmdChiudi_Click(); };
    fondo->addWidget(lblInfo, 1);
    fondo->addStretch();
    fondo->addWidget(cmdChiudi);
    radice->addLayout(fondo);
    // A hidden box used as a signal: writing a different text in it runs TxtCaricaRiquadri_Change.
    // Form_Load writes "N" there, so the handler can run during loading, while letturaDati() is
    // true.
    TxtCaricaRiquadri = new ui::TextBox(body());
    nominaBanco(TxtCaricaRiquadri, "TxtCaricaRiquadri");
    TxtCaricaRiquadri->setVisible(false);
    TxtCaricaRiquadri->onChange = [this] { TxtCaricaRiquadri_Change(); };
    costruisciMenu();
    // Sizes are in twips, 1440 to the inch: at 96 dots per inch 15 twips make a pixel, so 11900 by
    // 9300 is about 793 by 620 pixels.
    moveTwips(0, 0, 11900, 9300);
}

// Fills a grid row by row, with r as the current row. The indexes of txt, cmb and Cmd follow
// neither the screen order nor a sequence (0, 9, 1, 34, 11, ...); other methods address the boxes
// by them, so a new box needs a free index and the old ones must not be renumbered.
void frm_4_GruppoModelliPratiche::costruisciIntestazione(QWidget* area) {
    Fra = new ui::Frame(area, QStringLiteral("Dati di intestazione della pratica"));
    nominaBanco(Fra, "Fra");
    auto* g = new QGridLayout(Fra);
    auto etichetta = [this](const char* testo) { return new ui::Label(Fra, QString::fromUtf8(testo)); };
    int r = 0;

    g->addWidget(etichetta("Denominazione ......................."), r, 0);
    txt.add(0, new ui::TextBox(Fra));
    txt(0).setMaxLength(65);
    cmbImprese = new ui::ComboBox(Fra, ui::vbComboDropDown);
    nominaBanco(cmbImprese, "cmbImprese");
    cmbImprese->setVisible(false);
    g->addWidget(&txt(0), r, 1, 1, 4);
    Cmd.add(0, new ui::CommandButton(Fra, QStringLiteral("Anagrafica &Imprese")));
    g->addWidget(&Cmd(0), r, 5);
    imgAvviso = new ui::Image(Fra);
    nominaBanco(imgAvviso, "imgAvviso");
    imgAvviso->setPicture(ImmaginiSegni::immagineScheda(3));
    imgAvviso->setFixedSize(20, 20);
    imgAvviso->setStretch(true);
    imgAvviso->setVisible(false);
    g->addWidget(imgAvviso, r, 6);
    // Hidden and placed in no grid cell: it merely holds the text of the legal form notice.
    // SegnalaFormaGiuridicaS2 has it filled and shows the icon beside the company; imgAvviso_Click
    // puts the caption in a message box.
    LblAvviso = new ui::Label(Fra);
    nominaBanco(LblAvviso, "LblAvviso");
    LblAvviso->setVisible(false);
    ++r;

    lbl3 = etichetta("Forma giuridica ........................");
    nominaBanco(lbl3, "lbl3");
    g->addWidget(lbl3, r, 0);
    txtFormaG = new ui::TextBox(Fra);
    nominaBanco(txtFormaG, "txtFormaG");
    txtFormaG->setMaxLength(2);
    CmbFormaG = new ui::ComboBox(Fra, ui::vbComboDropDownList);
    nominaBanco(CmbFormaG, "CmbFormaG");
    txt.add(9, new ui::TextBox(Fra));
    txt(9).setVisible(false);
    g->addWidget(txtFormaG, r, 1);
    g->addWidget(CmbFormaG, r, 2, 1, 3);
    // Shares row and columns with the code box and the list of legal forms. They are two ways of
    // showing the same line, so one of them has to be hidden whenever the other is visible, or
    // they overlap.
    g->addWidget(&txt(9), r, 1, 1, 4);
    ++r;

    g->addWidget(etichetta("Codice fiscale .........................."), r, 0);
    txt.add(1, new ui::TextBox(Fra));
    txt(1).setMaxLength(16);
    g->addWidget(&txt(1), r, 1, 1, 2);
    lblNOCF = new ui::Label(Fra, QStringLiteral("Il codice fiscale dell'impresa è richiesto solo tramite la procedura di "
                                                "Comunicazione Unica d'impresa (Legge n. 40 del 2 aprile 2007)"));
    nominaBanco(lblNOCF, "lblNOCF");
    lblNOCF->setWordWrap(true);
    lblNOCF->setVisible(false);
    imgNOCF = new ui::Image(Fra);
    nominaBanco(imgNOCF, "imgNOCF");
    imgNOCF->setPicture(ImmaginiSegni::immagineScheda(3));
    imgNOCF->setFixedSize(20, 20);
    imgNOCF->setStretch(true);
    imgNOCF->setVisible(false);
    g->addWidget(imgNOCF, r, 3);
    g->addWidget(lblNOCF, r, 4, 1, 3);
    ++r;

    g->addWidget(etichetta("Nr. R.E.A. SEDE ......................."), r, 0);
    txt.add(34, new ui::TextBox(Fra));
    txt(34).setMaxLength(7);
    g->addWidget(&txt(34), r, 1);
    ++r;
    g->addWidget(etichetta("Posizione (SIGLA PV SEDE) ........"), r, 0);
    cmb.add(4, new ui::DBCombo(Fra, ui::vbComboDropDownList));
    // Shows the province's name but is bound to its code. The protocol's list, cmb(2), receives
    // the same rows from Form_Load and shows the code itself, which is why its ListField differs.
    cmb(4).setListField(QStringLiteral("DESCRIZIONE"));
    cmb(4).setBoundColumn(QStringLiteral("CODICE"));
    g->addWidget(&cmb(4), r, 1, 1, 3);
    ++r;

    g->addWidget(etichetta("Il sottoscritto .........................."), r, 0);
    txt.add(11, new ui::TextBox(Fra));
    txt(11).setMaxLength(65);
    CmbAnagrafica = new ui::ComboBox(Fra, ui::vbComboDropDown);
    nominaBanco(CmbAnagrafica, "CmbAnagrafica");
    g->addWidget(&txt(11), r, 1, 1, 2);
    g->addWidget(CmbAnagrafica, r, 3, 1, 2);
    Cmd.add(1, new ui::CommandButton(Fra, QStringLiteral("Anagrafica &Persone")));
    g->addWidget(&Cmd(1), r, 5);
    ui::setTabAfterFields({CmbAnagrafica, &Cmd(1)});
    ++r;
    g->addWidget(etichetta("In qualità di ..........................."), r, 0);
    txt.add(8, new ui::TextBox(Fra));
    txt(8).setMaxLength(60);
    cmbqualita = new ui::ComboBox(Fra, ui::vbComboDropDownList);
    nominaBanco(cmbqualita, "cmbqualita");
    txtQualitaAltro = new ui::TextBox(Fra);
    nominaBanco(txtQualitaAltro, "txtQualitaAltro");
    txtQualitaAltro->setMaxLength(60);
    txtQualitaAltro->setEnabled(false);
    txtQualitaAltro->setBackColor(ui::vbButtonFace);
    g->addWidget(&txt(8), r, 1, 1, 2);
    g->addWidget(cmbqualita, r, 3, 1, 2);
    g->addWidget(txtQualitaAltro, r, 5, 1, 2);
    ++r;

    auto* protocollo = new QVBoxLayout;
    protocollo->addWidget(etichetta("Numero Protocollo di riferimento"));
    protocollo->addWidget(etichetta("(per pratiche di rettifica) ............"));
    // The caption spans two grid rows: the one with the column headings and the one with the
    // boxes. That is why r grows once between them and the headings start at column 1.
    g->addLayout(protocollo, r, 0, 2, 1);
    const char* colonne[] = {"PV", "(RI/AA)", "ANNO", "NUMERO"};
    for (int i = 0; i < 4; ++i) g->addWidget(etichetta(colonne[i]), r, 1 + i);
    ++r;
    auto* pv = new QHBoxLayout;
    txt.add(2, new ui::TextBox(Fra));
    txt(2).setMaxLength(2);
    cmb.add(2, new ui::DBCombo(Fra, ui::vbComboDropDownList));
    cmb(2).setListField(QStringLiteral("CODICE"));
    cmb(2).setBoundColumn(QStringLiteral("CODICE"));
    pv->addWidget(&txt(2));
    pv->addWidget(&cmb(2));
    g->addLayout(pv, r, 1);
    auto* riaa = new QHBoxLayout;
    txt.add(3, new ui::TextBox(Fra));
    txt(3).setMaxLength(2);
    cmbRIAA = new ui::ComboBox(Fra, ui::vbComboDropDownList);
    nominaBanco(cmbRIAA, "cmbRIAA");
    // The empty entry lets the user go back to no choice, since a drop-down list accepts no typed
    // text. Most filings correct no earlier protocol, so blank is an ordinary value here.
    cmbRIAA->addItem(QString());
    cmbRIAA->addItem(QStringLiteral("AA"));
    cmbRIAA->addItem(QStringLiteral("RI"));
    riaa->addWidget(&txt(3));
    riaa->addWidget(cmbRIAA);
    g->addLayout(riaa, r, 2);
    txt.add(4, new ui::TextBox(Fra));
    txt(4).setMaxLength(4);
    g->addWidget(&txt(4), r, 3);
    txt.add(5, new ui::TextBox(Fra));
    txt(5).setMaxLength(9);
    g->addWidget(&txt(5), r, 4);
    txt.add(6, new ui::TextBox(Fra));
    txt(6).setMaxLength(3);
    // The last part of the protocol is fixed text: locked against typing and filled once here.
    txt(6).setLocked(true);
    txt(6).setText(QStringLiteral("PRA"));
    g->addWidget(&txt(6), r, 5);
    ++r;

    fraFirma = new ui::Frame(Fra);
    nominaBanco(fraFirma, "fraFirma");
    auto* firma = new QHBoxLayout(fraFirma);
    optSIFirma = new ui::OptionButton(fraFirma, QStringLiteral("Con firma digitale"));
    nominaBanco(optSIFirma, "optSIFirma");
    optNOFirma = new ui::OptionButton(fraFirma, QStringLiteral("Senza firma digitale"));
    nominaBanco(optNOFirma, "optNOFirma");
    firma->addWidget(optSIFirma);
    firma->addWidget(optNOFirma);
    fraFirma->setVisible(false);
    ChkTANessunIscr = new ui::CheckBox(Fra);
    nominaBanco(ChkTANessunIscr, "ChkTANessunIscr");
    ChkTANessunIscr->setVisible(false);

    g->addWidget(etichetta("Annotazioni ad  uso locale ........."), r, 0);
    txt.add(7, new ui::TextBox(Fra, true));
    txt(7).setMaxLength(100);
    txt(7).setMaximumHeight(48);
    g->addWidget(&txt(7), r, 1, 1, 4);
    auto* comandi = new QVBoxLayout;
    Cmd.add(9, new ui::CommandButton(Fra, QStringLiteral("&Salva modifiche")));
    Cmd.add(10, new ui::CommandButton(Fra, QStringLiteral("Annulla &modifiche")));
    // Both start disabled, and the state of Cmd(9) carries meaning: Form_QueryUnload reads its
    // being enabled as "there are unsaved changes" and asks about them. Enabling it for another
    // reason would bring up that question at closing.
    Cmd(9).setEnabled(false);
    Cmd(10).setEnabled(false);
    comandi->addWidget(&Cmd(9));
    comandi->addWidget(&Cmd(10));
    g->addLayout(comandi, r, 5, 1, 2);
    ++r;

    txtInfo = new ui::TextBox(Fra, true);
    nominaBanco(txtInfo, "txtInfo");
    txtInfo->setLocked(true);
    txtInfo->setForeColor(ui::vbRed);
    txtInfo->setMaximumHeight(60);
    // Its text is the filing's in hand, set each time the state is shown.
    txtInfo->setVisible(false);
    g->addWidget(txtInfo, r, 0, 1, 7);
}

// Puts the tree of forms on the left, the panels of the chosen form beside it and a narrow column
// of buttons on the right, then attaches their handlers. The trees stay empty here: Form_Load and
// the click on a form fill them.
void frm_4_GruppoModelliPratiche::costruisciModelli(QWidget* area) {
    frModelli = new ui::Frame(area);
    nominaBanco(frModelli, "frModelli");
    auto* v = new QVBoxLayout(frModelli);
    auto* h = new QHBoxLayout;
    v->addLayout(h, 1);
    tvModuli = new ui::TreeView(frModelli);
    nominaBanco(tvModuli, "tvModuli");
    tvModuli->setImageList(ImgList);
    h->addWidget(tvModuli, 3);
    auto* riquadri = new QVBoxLayout;
    auto* comandiRiquadri = new QHBoxLayout;
    LabSelectAll = new ui::Label(frModelli, QStringLiteral("Seleziona tutto"));
    nominaBanco(LabSelectAll, "LabSelectAll");
    LabSelectAll->setToolTipText(QStringLiteral("Seleziona tutti i riquadri disponibili"));
    LabSelectAll->setForeColor(ui::vbBlue);
    LabDeselectAll = new ui::Label(frModelli, QStringLiteral("Deseleziona tutto"));
    nominaBanco(LabDeselectAll, "LabDeselectAll");
    LabDeselectAll->setToolTipText(QStringLiteral("Toglie selezione dei riquadri Non Obbligatori e Non Inizializzati"));
    LabDeselectAll->setForeColor(ui::vbBlue);
    comandiRiquadri->addWidget(LabSelectAll);
    comandiRiquadri->addWidget(LabDeselectAll);
    comandiRiquadri->addStretch();
    riquadri->addLayout(comandiRiquadri);
    TvRiquadri = new ui::TreeView(frModelli);
    nominaBanco(TvRiquadri, "TvRiquadri");
    TvRiquadri->setImageList(ImgRiquadri);
    TvRiquadri->setCheckboxes(true);
    riquadri->addWidget(TvRiquadri);
    lblRiquadriSpunta = new ui::Label(frModelli, QStringLiteral("Spuntare un riquadro per compilarlo: i riquadri non spuntati "
                                                                  "restano disabilitati e le loro schede nascoste."));
    nominaBanco(lblRiquadriSpunta, "lblRiquadriSpunta");
    h->addLayout(riquadri, 3);
    auto* colonna = new QVBoxLayout;
    CmdDimensiona.add(0, new ui::CommandButton(frModelli, QStringLiteral("+")));
    CmdDimensiona.add(1, new ui::CommandButton(frModelli, QStringLiteral("-")));
    for (ui::CommandButton* b : CmdDimensiona.items()) {
        b->setToolTipText(QStringLiteral("Ingrandisce Lista Modelli e Riquadri"));
        b->setFixedWidth(28);
        colonna->addWidget(b);
    }
    cmdCancellaRiquadro = new ui::CommandButton(frModelli, QStringLiteral("X"));
    nominaBanco(cmdCancellaRiquadro, "cmdCancellaRiquadro");
    cmdCancellaRiquadro->setToolTipText(QStringLiteral("Azzera Informazioni Riquadri Moduli"));
    cmdCancellaRiquadro->setFixedWidth(28);
    colonna->addWidget(cmdCancellaRiquadro);
    // Has no caption: its picture is set by Form_Load, from ImageList.
    ComLegenda = new ui::CommandButton(frModelli);
    nominaBanco(ComLegenda, "ComLegenda");
    ComLegenda->setFixedWidth(28);
    colonna->addWidget(ComLegenda);
    colonna->addStretch();
    h->addLayout(colonna);
    // One line under both lists: a wrapped text would make the frame ask
    // for the lists' whole height.
    v->addWidget(lblRiquadriSpunta);
    // The same height that the "-" button restores in CmdDimensiona_Click, about 105 pixels at 96
    // dots per inch. The two values have to change together, or "-" would not bring back the
    // starting layout.
    for (ui::TreeView* t : {tvModuli, TvRiquadri}) t->setMinimumHeight(ui::pixels(1575));

    tvModuli->onNodeClick = [this](ui::Node* n) { tvModuli_NodeClick(n); };
    tvModuli->onDblClick = [this] { tvModuli_DblClick(); };
    TvRiquadri->onDblClick = [this] { TvRiquadri_DblClick(); };
    TvRiquadri->onNodeCheck = [this](ui::Node* n) { TvRiquadri_NodeCheck(n); };
    LabSelectAll->onClick = [this] { LabSelectAll_Click(); };
    LabDeselectAll->onClick = [this] { LabDeselectAll_Click(); };
    cmdCancellaRiquadro->onClick = [this] { cmdCancellaRiquadro_Click(); };
    ComLegenda->onClick = [this] { ComLegenda_Click(); };
    // One handler serves both buttons and tells them apart by index: 0 enlarges the lists and 1
    // brings them back.
    CmdDimensiona.handle(&ui::CommandButton::onClick, [this](int i) { CmdDimensiona_Click(i); });
}

void frm_4_GruppoModelliPratiche::costruisciScarico(QWidget* area) {
    Frm = new ui::Frame(area, QStringLiteral("Scarico pratica"));
    nominaBanco(Frm, "Frm");
    auto* h = new QHBoxLayout(Frm);
    cmdControlla = new ui::CommandButton(Frm, QStringLiteral("&Gestione/Firma allegati ..."));
    nominaBanco(cmdControlla, "cmdControlla");
    cmdNuovoScarico = new ui::CommandButton(Frm, QStringLiteral("&Nuovo codice Zelvo"));
    nominaBanco(cmdNuovoScarico, "cmdNuovoScarico");
    cmdScaricoPratica = new ui::CommandButton(Frm, QStringLiteral("&Avvia"));
    nominaBanco(cmdScaricoPratica, "cmdScaricoPratica");
    cmdCancellaScarico = new ui::CommandButton(Frm, QStringLiteral("Canc&ella"));
    nominaBanco(cmdCancellaScarico, "cmdCancellaScarico");
    h->addWidget(cmdControlla);
    h->addStretch();
    h->addWidget(cmdNuovoScarico);
    h->addWidget(cmdScaricoPratica);
    lblMotivoAvvia = new ui::Label(Frm);
    nominaBanco(lblMotivoAvvia, "lblMotivoAvvia");
    lblMotivoAvvia->setForeColor(0x000080);
    lblMotivoAvvia->setWordWrap(true);
    lblMotivoAvvia->setVisible(false);
    h->addWidget(lblMotivoAvvia, 2);
    h->addStretch();
    h->addWidget(cmdCancellaScarico);
    // Of the four buttons just "Avvia" is visible at first. The visibility is set here because the
    // frame is built once, before there is a filing whose state could decide it.
    for (ui::CommandButton* b : {cmdControlla, cmdNuovoScarico, cmdCancellaScarico}) b->setVisible(false);
    cmdControlla->onClick = [this] { cmdControlla_Click(); };
    cmdNuovoScarico->onClick = [this] { cmdNuovoScarico_Click(); };
    cmdScaricoPratica->onClick = [this] { cmdScaricoPratica_Click(); };
    cmdCancellaScarico->onClick = [this] { cmdCancellaScarico_Click(); };
}

void frm_4_GruppoModelliPratiche::costruisciMenu() {
    mnu_aggungiModulo = addMenu(QStringLiteral("mnu_aggungiModulo"), QStringLiteral("Aggiungi modulo"));
    mnu_eliminaModulo = addMenu(QStringLiteral("mnu_eliminaModulo"), QStringLiteral("Elimina modulo"));
    mnuValidazione = addMenu(QStringLiteral("mnuValidazione"), QStringLiteral("Valida pratica"));
    StpVisure = addMenu(QStringLiteral("StpVisure"), QStringLiteral("Stampa Visure"));
    mnuVisura = StpVisure->add(QStringLiteral("mnuVisura"), QStringLiteral("Visura a quadri"));
    mnuModIVA = StpVisure->add(QStringLiteral("mnuModIVA"), QStringLiteral("Modello IVA"));
    mnuScarichi = addMenu(QStringLiteral("mnuScarichi"), QStringLiteral("Scarichi di questa pratica"));
    mnuHelp = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&?"));
    mnuInfo = mnuHelp->add(QStringLiteral("mnuInfo"), QStringLiteral("Informazioni"));
    mnuGuidaCompilazione =
        mnuHelp->add(QStringLiteral("mnuGuidaCompilazione"), QStringLiteral("Guida alla compilazione"), QKeySequence(Qt::Key_F1));
    mnuManuale = mnuHelp->add(QStringLiteral("mnuManuale"), QStringLiteral("Guida allo strumento"), QKeySequence(Qt::Key_F2));
    mnu_aggungiModulo->onClick = [this] { mnu_aggungiModulo_Click(); };
    mnu_eliminaModulo->onClick = [this] { mnu_eliminaModulo_Click(); };
    mnuValidazione->onClick = [this] { mnuValidazione_Click(); };
    mnuVisura->onClick = [this] { mnuVisura_Click(); };
    mnuModIVA->onClick = [this] { mnuModIVA_Click(); };
    mnuScarichi->onClick = [this] { mnuScarichi_Click(); };
    mnuInfo->onClick = [this] { mnuInfo_Click(); };
    mnuGuidaCompilazione->onClick = [this] { mnuGuidaCompilazione_Click(); };
    mnuManuale->onClick = [this] { mnuManuale_Click(); };
}

// Hands over the whole list gathered so far, not just its last line, so a caller adds to
// logApertura and then calls this. OpenForm and Form_Load each begin with a fresh list.
void frm_4_GruppoModelliPratiche::scriviLog() {
    // The trace is a support aid: a log that cannot be written does not stop the window.
    try {
        ServiziPratica::scriviLogErrori(logApertura);
    } catch (const std::exception&) {
    }
}

// The refresh is a hook filled in elsewhere; while it is not set, the call does nothing, so the
// window works without the index.
void frm_4_GruppoModelliPratiche::aggiornaIndice() {
    if (puntiDiIngressoPratica().aggiornaIndice) puntiDiIngressoPratica().aggiornaIndice();
}

// Everything the load handler reads has to be in place before show(): the filing, the global id of
// the current filing and its base form object. The reservation comes before show() too, so a
// filing refused by the network is never loaded into the window by this call.
void frm_4_GruppoModelliPratiche::OpenForm(const PraticaPtr& pratica) {
    Globali& g = globali();
    praticaInUso = pratica;
    g.idPraticaCorrente = pratica->Id();
    setProperty("praticaEliminata", false);
    logApertura = QStringList{QStringLiteral("OpenForm: Inizio")};
    scriviLog();
    // On a server database the opening's queries are sent as one group, to spare a round trip for
    // each. It works by matching: the later reads use the same SQL text and parameters as
    // lettureApertura lists. A file database skips this step.
    if (g.dbZelvo && g.dbZelvo->onServer()) g.dbZelvo->readTogether(lettureApertura());
    auto modulo = std::make_shared<newZelvoDll3::Modulo>();
    modulo->Ctor(g.dbZelvo, pratica->ModBase(), pratica->Id(), pratica->IDModBase(), false);
    g.moduloCorrente = modulo;
    chiusuraInCorso = false;
    // When the component cannot be created the filing still opens, with no reservation and a line
    // in the log. The empty pointer then tells Form_Unload that there is nothing to release.
    componenteRete_ = com::createObject(QStringLiteral("Net.clsRete"));
    if (!componenteRete_) {
        logApertura << QStringLiteral("OpenForm: apertura senza rete.");
    } else {
        componenteRete_->call(QStringLiteral("Init"), {vb::Variant(g.percorsoProgramma), vb::Variant(g.fileINI)});
        // The component gives its reason back (who holds the filing), told
        // in the one box of the refusal.
        com::Args argomenti{vb::Variant(pratica->Id()), vb::Variant(g.idPostazione), vb::Variant(QString())};
        if (!componenteRete_->call(QStringLiteral("NotificaAperturaPratica"), argomenti).toBool()) {
            const QString motivo = argomenti.size() > 2 ? argomenti[2].toText() : QString();
            ui::msgBox((motivo.isEmpty() ? QString() : motivo + QStringLiteral("\r\r")) +
                           QStringLiteral("Non è possibile aprire la pratica ") + QString::number(pratica->Id()) +
                           QStringLiteral(" in rete."),
                       ui::vbExclamation);
            // Dropping the component keeps a later Form_Unload from announcing the closing of a
            // filing that this workstation was not granted.
            componenteRete_.reset();
            return;
        }
        logApertura << QStringLiteral("OpenForm: apertura con rete. IDPratica: ") + QString::number(pratica->Id());
    }
    scriviLog();
    // The index lists the filing (a new one too) before the workbench comes in front of it.
    aggiornaIndice();
    // Cleared before show() because the loading may fill it. A text left by the previous filing
    // would otherwise be told again over this one.
    avvisoApertura_.clear();
    show(ui::vbModeless);
    // The state is set after show(), and just for a window that did load. One already maximised is
    // left alone.
    if (bancoChiusoMassimizzato() && loaded() && windowStateCode() != ui::vbMaximized) setWindowStateCode(ui::vbMaximized);
    // The header's missing fields are told over the workbench they belong
    // to, once it shows; the box has then taken the activation from it.
    if (loaded() && !avvisoApertura_.isEmpty()) {
        // The text is taken out of the member before the box opens. A message box handles events
        // while it waits, so a nested opening would otherwise find the same notice and show it
        // twice.
        const QString avviso = std::exchange(avvisoApertura_, QString());
        ui::msgBox(avviso, ui::vbInformation);
    }
    // Asked again because the window may have been closed while the box above was waiting.
    if (loaded()) ui::keepInFront(*this);
}

// The texts of the opening's queries live in small functions like this one so that lettureApertura
// and the method that really reads use the same string. A query changed in one place alone would
// no longer match its early read.
QString frm_4_GruppoModelliPratiche::sqlPratica() { return QStringLiteral("select * from PRATICHE where idPratica= ?"); }

QString frm_4_GruppoModelliPratiche::sqlProvince() {
    return QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TABELLA_PRV ORDER BY DESCRIZIONE");
}

// Lists the queries that Form_Load and the methods it calls are about to make, each with its
// parameters. Nothing depends on the list being complete: a query left out is simply made on its
// own later. The caller must have checked that dbZelvo is set, since it is dereferenced here, and
// praticaInUso must already be the new filing.
std::vector<std::pair<QString, dao::Params>> frm_4_GruppoModelliPratiche::lettureApertura() const {
    using newZelvoDll3::Pratica;
    dao::Database& db = *globali().dbZelvo;
    const vb::Variant id(praticaInUso->Id());
    const vb::Variant idBase(praticaInUso->IDModBase());
    const QString base = praticaInUso->ModBase();
    // The base form's object and its panels, the header's lists and row,
    // the checks and the lists, the tree and its order (its base form chosen
    // first). The whole PRATICHE that the opening reads is left out: an
    // office's may be larger than what a connection keeps.
    std::vector<std::pair<QString, dao::Params>> letture{
        {newZelvoDll3::Modulo::sqlCtor(false), {id, vb::Variant(base), idBase}},
        {sqlRiquadriModulo(), {id, idBase, vb::Variant(base)}},
        {Pratica::sqlRigaPratica(), {id}},
        {Pratica::sqlModuloBase(), {id}},
        {sqlPratica(), {id}},
        {sqlProvince(), {}},
        {kQueryFormeGiuridiche, {}},
        {ServiziPratica::sqlPersone(), {}},
        {sqlQualita(), {}},
        {sqlTipoModuloBase(), {id}},
        {sqlProduttore(), {id}},
        {Pratica::sqlVersioniSpecifiche(), {}},
        {sqlAlbero(), {id}},
    };
    for (const char* codice : {"F", "Q", "S"})
        letture.push_back({sqlModuloDiCodice(), {id, vb::Variant(QString::fromLatin1(codice))}});
    for (const QString& sql : GestioneRiquadri::sqlListaRiquadriPratica()) letture.push_back({sql, {id}});
    for (const QString& sql : commonDB::sqlOrdinaModuli()) letture.push_back({sql, {id}});
    // Whether a panel of a form is still to examine (the tree was read already).
    for (auto& l : GestioneRiquadri::lettureModuliNonEsaminati(praticaInUso->Id())) letture.push_back(std::move(l));
    // The same condition as in Form_Load, where SegnalaFormaGiuridicaS2 reads this row for a base
    // form "4". For other base forms the read would go to waste.
    if (base == QLatin1String("4")) letture.push_back({sqlModuloS2(), {idBase}});
    // The header's company in the registry, as its loading looks for it: by
    // the name with the tax code shown until then, and by the filing's own.
    // A row that cannot be read here is left for the header's own read.
    try {
        auto riga = db.openRecordset(Pratica::sqlRigaPratica(), dao::Params{id}, dao::dbOpenSnapshot);
        if (!riga->eof()) {
            const QString impresa = riga->value(QStringLiteral("ImpresaSoggetto")).toText();
            letture.push_back(letturaImpresa(txt(1).text(), impresa));
            letture.push_back(letturaImpresa(riga->value(QStringLiteral("PartitaIVA_CF")).toText(), impresa));
        }
    } catch (const vb::Errore&) {
    }
    return letture;
}

// Runs in a fixed order: clear what the previous filing left, fill the lists, load the header,
// settle the filing's code and folder, create missing panel lists, build the tree and select its
// form. Each stage uses results of earlier ones, such as codicePratica for the folder path, so
// moving one needs care.
void frm_4_GruppoModelliPratiche::Form_Load() {
    Globali& g = globali();
    moveTwips(0, 0);
    // Without a filing, or with one whose id is 0, the window stays as built and no query is made.
    if (!praticaInUso || praticaInUso->Id() == 0) return;
    logApertura = QStringList{QStringLiteral("Form_Load: Inizio")};
    scriviLog();
    praticaInUso->setSequenzaEnti(QString());
    registraVersione = false;
    listeRicreate = false;
    ComLegenda->setIcon(ImageList->icon(vb::Variant(4)));
    frModelli->setCaption(QStringLiteral("Modelli e Riquadri costituenti la pratica"));
    // The window is reused from filing to filing: the panels of the form
    // clicked in the previous one go until a form of this one is clicked,
    // and its tree goes too, so that this filing starts on its base form.
    TvRiquadri->clearNodes();
    tvModuli->clearNodes();
    // The id and code of the chosen form are reset together with the trees. Id 0 makes the panel
    // commands stop at their first check; a leftover id would let them act on a form of the
    // previous filing.
    idModuloSelezionato = 0;
    codiceModuloSelezionato.clear();
    TvRiquadri->setVisible(true);
    // The previous filing's missing-folder notice is none of this one's.
    lblInfo->setVisible(false);

    // Marks that the boxes are being filled by the program. It stays on until the header, folder
    // and buttons are done, so handlers that ask letturaDati() can tell this from the user's
    // typing.
    setLetturaDati(true);
    TxtCaricaRiquadri->setText(QStringLiteral("N"));
    // A failure while reading provinces or legal forms is swallowed on purpose of the flow: the
    // lists stay as they were and the filing still opens.
    try {
        ui::DataRows province;
        province.fields = QStringList{QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE")};
        auto rs = g.dbZelvo->openRecordset(sqlProvince(), dao::dbOpenSnapshot);
        for (; !rs->eof(); rs->moveNext())
            province.rows << QList<vb::Variant>{rs->value(QStringLiteral("CODICE")), rs->value(QStringLiteral("DESCRIZIONE"))};
        // Both lists take the same rows, one to show the name and the other the code, so the table
        // is read once.
        cmb(4).setRows(province);
        cmb(2).setRows(province);
        commonCombo::CaricaCombo(*CmbFormaG, kQueryFormeGiuridiche, QStringLiteral("DESCRIZIONE"),
                                 QStringLiteral("CODICE"), txtFormaG->text(), false);
    } catch (const std::exception&) {
    }

    caricamentoIntestazione = true;
    logApertura << QStringLiteral("Form_Load: Inserisci dati pratica");
    // The lists of signatories and capacities are filled before CaricaIntestazione, so that the
    // header's values meet lists that already have their entries. The flag around the three calls
    // marks this phase for the handlers.
    CaricaComboSottoscrittore(0);
    CaricaComboQualita();
    CaricaIntestazione();
    caricamentoIntestazione = false;
    nodoFiglio = false;

    {
        auto rs = g.dbZelvo->openRecordset(sqlPratica(), dao::Params{vb::Variant(praticaInUso->Id())}, dao::dbOpenSnapshot);
        if (rs->eof()) {
            codicePratica.clear();
            ui::msgBox(QStringLiteral("Pratica non trovata!"), ui::vbCritical, QStringLiteral("sub Form_Load"));
        } else {
            logApertura << QStringLiteral("Form_Load: pratica Trovata");
            codicePratica = rs->value(QStringLiteral("CodiceZelvo")).toText();
            // A filing without a code is given one on its first opening: the code is generated,
            // passed to the summary file and then stored in its row. The folder path below is
            // derived from it, so this has to come first. dbFailOnError turns a failed update into
            // an error instead of letting it pass unnoticed.
            if (codicePratica.isEmpty()) {
                codicePratica = commonChiavi::nuovoCodicePratica(*g.dbZelvo);
                AggiornaFileRiepilogo(codicePratica);
                g.dbZelvo->execute(QStringLiteral("UPDATE PRATICHE SET CodiceZelvo = ? WHERE IDPratica = ?"),
                                   dao::Params{codicePratica, vb::Variant(praticaInUso->Id())}, dao::dbFailOnError);
            }
            rs->close();
            ImpostaTipoFileDati();
            local_pathPratica = commonFile::PercorsoCartellaPratica(codicePratica);
            // Works on a copy, because remove() changes the string it is called on and
            // local_pathPratica must keep the full path. Every occurrence goes: with a type of
            // "T1", "A/T1/B" becomes "A//B".
            radiceScarico = QString(local_pathPratica).remove(g.tipoFileDati);
            {
                inApertura_ = true;
                // The guard puts the flag back when the block is left, also when
                // GestioneTastiScarico throws, so the window cannot remain marked as opening.
                const auto finita = qScopeGuard([this] { inApertura_ = false; });
                GestioneTastiScarico();
            }
            cmb(2).setBoundText(txt(2).text());
            bool produttore = false;
            EsisteProduttore(g.idPraticaCorrente, produttore);
            // The button for the company registry appears just for a filing that has a producer;
            // in the others it is hidden. It is set at each load because the window passes from
            // one filing to the next.
            Cmd(0).setVisible(produttore);
        }
    }
    setLetturaDati(false);
    moveTwips(0, 0);

    bool compatibile = true;
    VerificaCompatibilita65(false, compatibile);

    logApertura << QStringLiteral("Form_Load: Verifica lista Riquadri Inizio");
    // "V" is the mode for an ordinary filing. Three conditions together change it: last row read,
    // current id, created today. For example a filing created yesterday keeps "V"; one created
    // today gets "N" with an empty producer and "I" with a filled one. isDate() is tested before
    // toQDate(), so a row without a date keeps "V" too.
    QString modo = QStringLiteral("V");
    {
        // The filing just created (the last one, of today) builds missing
        // lists as new ("N"), or as imported ("I") when it has a producer.
        auto rs = g.dbZelvo->openRecordset(QStringLiteral("select * from PRATICHE"), dao::dbOpenSnapshot);
        if (!rs->eof()) {
            rs->moveLast();
            const vb::Variant creazione = rs->value(QStringLiteral("DataCreazione"));
            if (rs->value(QStringLiteral("IDPratica")).toLong() == g.idPraticaCorrente && creazione.isDate() &&
                creazione.toQDate() == vb::date())
                modo = rs->value(QStringLiteral("produttore")).toText().isEmpty() ? QStringLiteral("N")
                                                                                  : QStringLiteral("I");
        }
    }
    {
        newZelvoDll3::Pratica nuova;
        nuova.Init(g.dbZelvo, vb::Variant(g.idPraticaCorrente));
        GestioneRiquadri::CreaListaRiquadriPratica(nuova.Id(), modo);
    }
    if (praticaInUso->ModBase() == QLatin1String("4")) SegnalaFormaGiuridicaS2();
    // The key is the base form's own row id, not the filing's. The update is repeated at each
    // opening and gives the same result every time.
    if (praticaInUso->ModBase() == QLatin1String("P"))
        g.dbZelvo->execute(QStringLiteral("UPDATE MODULO_INTP SET modificaPersona = True WHERE IDMODULO_INTP = ?"),
                           dao::Params{vb::Variant(praticaInUso->IDModBase())});
    logApertura << QStringLiteral("Form_Load: Fine.");
    CreaAlbero();

    // Answering No leaves the filing and its panel lists untouched and the window open; the
    // question returns at the next opening for as long as the filing counts as old.
    if (praticaInUso->HasOldSpefication()) {
        if (ui::msgBox(QStringLiteral("La pratica è stata creata con specifiche vecchie rispetto a quelle attualmente in "
                                      "uso!\rPer poter utilizzare la Pratica dev'essere Re-Inizializzata la Lista "
                                      "Riquadri. Procedo?"),
                       ui::vbYesNo | ui::vbInformation) == ui::vbYes)
            AggiornaSpecifichePratica();
    }
    // The form highlighted in the tree shows its panels at once, as if
    // clicked: a newcomer sees where the panels are ticked.
    if (ui::Node* scelto = tvModuli->selectedItem()) tvModuli_NodeClick(scelto);
}

// Switches the controls that sit directly in the header frame or in the signature frame. The
// controls of the lists and of the output frame have other containers and are not touched.
void frm_4_GruppoModelliPratiche::AbilitaControlli(bool abilita) {
    for (ui::Control* c : controls()) {
        ui::Control* contenitore = c->container();
        if (!contenitore) continue;
        const QString nome = contenitore->name().toUpper();
        if (nome != QLatin1String("FRA") && nome != QLatin1String("FRAFIRMA")) continue;
        // The elements of a control array share one name, so this test skips all the Cmd buttons:
        // save and cancel keep the state that tells whether changes are pending. The persons'
        // registry button is then switched by itself after the loop. The notice box is skipped so
        // that its text stays readable.
        if (c == txtInfo || c->name() == QLatin1String("Cmd")) continue;
        if (QWidget* w = c->widget()) w->setEnabled(abilita);
    }
    Cmd(1).setEnabled(abilita);
    // Has to come after the loop, which may just have enabled these boxes. The subject's name,
    // legal form, tax code, REA number and province are shown and not edited, whatever was asked
    // for.
    for (QWidget* w : std::initializer_list<QWidget*>{&txt(0), lbl3, &txt(9), txtFormaG, CmbFormaG, &txt(1), &txt(34), &cmb(4)})
        w->setEnabled(false);
}

QString frm_4_GruppoModelliPratiche::sqlProduttore() {
    return QStringLiteral("SELECT produttore FROM PRATICHE WHERE IDPratica = ?");
}

// True when the filing's row exists and its producer holds more than spaces. A filing that is not
// found gives false, the same answer as an empty producer.
void frm_4_GruppoModelliPratiche::EsisteProduttore(long idPratica, bool& risultato) {
    auto rs = globali().dbZelvo->openRecordset(sqlProduttore(), dao::Params{vb::Variant(idPratica)}, dao::dbOpenSnapshot);
    risultato = !rs->eof() && !rs->value(QStringLiteral("produttore")).toText().trimmed().isEmpty();
}

QString frm_4_GruppoModelliPratiche::sqlModuloS2() { return QStringLiteral("select * from MODULO_S2 where IDMODULO_S2 = ?"); }

// The caption is cleared first because the window is reused and an old text would be taken for
// this filing's. A missing row or an empty legal form code ends here; otherwise
// SegnalaCambioFormaGiuridica decides whether there is something to say, and a caption left empty
// means there is not.
void frm_4_GruppoModelliPratiche::SegnalaFormaGiuridicaS2() {
    LblAvviso->setCaption(QString());
    auto rs = globali().dbZelvo->openRecordset(sqlModuloS2(), dao::Params{vb::Variant(praticaInUso->IDModBase())},
                                               dao::dbOpenSnapshot);
    if (rs->eof()) return;
    const QString forma = rs->value(QStringLiteral("codiceFormaGiuridica")).toText();
    if (forma.isEmpty()) return;
    QString tipo;
    funzioniGUI::SegnalaCambioFormaGiuridica(forma, *LblAvviso, tipo);
    if (!LblAvviso->caption().isEmpty()) imgAvviso->setVisible(true);
}

void frm_4_GruppoModelliPratiche::imgAvviso_Click() { ui::msgBox(LblAvviso->caption(), ui::vbInformation); }

void frm_4_GruppoModelliPratiche::CmdDimensiona_Click(int Index) {
    // In twips: at 96 dots per inch 3615 is 241 pixels and 1575 is 105. It is a minimum height, so
    // the lists may still grow beyond it when the window has room.
    const long altezza = Index == 0 ? 3615 : 1575;
    for (ui::TreeView* t : {tvModuli, TvRiquadri}) t->setMinimumHeight(ui::pixels(altezza));
    // Enlarged, the lists take the room of the header's lower part: the
    // header scrolls up to show them whole.
    txtInfo->setMaximumHeight(Index == 0 ? 0 : 60);
    if (Index == 0) {
        // The new minimum heights reach the geometry through posted layout requests. They are
        // delivered now, since scrolling straight away would measure the frame at its old size and
        // stop short.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        parteAlta->ensureWidgetVisible(frModelli, 0, 0);
    }
}

// The tree is hidden while it is filled again, so the user does not see it half built. It rereads
// the database, so the callers must have written their change before.
void frm_4_GruppoModelliPratiche::ricaricaRiquadriSelezionati() {
    TvRiquadri->setVisible(false);
    CaricaAlberoRiquadri(idModuloSelezionato, codiceModuloSelezionato);
    TvRiquadri->setVisible(true);
}

// Acts just when the form window that is open shows the form chosen in the tree. Both id and code
// are compared, because panels are keyed by the pair: a form of another type may carry the same
// id. With no form window open the cast gives null and nothing happens.
void frm_4_GruppoModelliPratiche::riquadriCambiati() {
    auto* modulo = dynamic_cast<FormModulo*>(funzioniGUI::ModuloAperto());
    if (!modulo || modulo->idModulo != idModuloSelezionato ||
        modulo->identita().codiceModulo.compare(codiceModuloSelezionato, Qt::CaseInsensitive) != 0)
        return;
    modulo->AggiornaRiquadriSpuntati();
}

// Ticks the panels of the chosen form in the database first, then rereads the tree and finally
// tells an open form window. Forbidden panels (Vietato) are left out: of five panels with one
// forbidden, four end up ticked. With no form chosen it does nothing.
void frm_4_GruppoModelliPratiche::LabSelectAll_Click() {
    Globali& g = globali();
    if (idModuloSelezionato < 1 || codiceModuloSelezionato.isEmpty()) return;
    const dao::Params chiave{vb::Variant(g.idPraticaCorrente), vb::Variant(idModuloSelezionato), codiceModuloSelezionato};
    auto rs = g.dbZelvo->openRecordset(
        QStringLiteral("SELECT * FROM [RIQUADRI_X_MODULO] WHERE IDPratica = ? AND IDModulo = ? And CodiceModulo = ?"), chiave,
        dao::dbOpenSnapshot);
    if (!rs->eof())
        g.dbZelvo->execute(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DACompilare = True WHERE IDPratica = ? AND "
                                          "IDModulo = ? AND CodiceModulo = ? AND Vietato = False"),
                           chiave);
    ricaricaRiquadriSelezionati();
    riquadriCambiati();
}

void frm_4_GruppoModelliPratiche::LabDeselectAll_Click() {
    Globali& g = globali();
    if (idModuloSelezionato < 1 || codiceModuloSelezionato.isEmpty()) return;
    // A form whose imported data has not been through its window yet is refused with an
    // explanation, before anything is written, since its panels do not show the real data until
    // then.
    if (GestioneRiquadri::EsisteRiquadroInStato(g.idPraticaCorrente, idModuloSelezionato, codiceModuloSelezionato, 3, true)) {
        ui::msgBox(QStringLiteral("Pratica con dati importati: solo la prima volta è\rnecessario aprire il/i "
                                  "modello/i.\rDopo che tutti i modelli sono stati aperti e chiusi\ravrete i dati reali "
                                  "della pratica."),
                   ui::vbInformation);
        return;
    }
    const dao::Params chiave{vb::Variant(g.idPraticaCorrente), vb::Variant(idModuloSelezionato), codiceModuloSelezionato};
    auto rs = g.dbZelvo->openRecordset(
        QStringLiteral("SELECT * FROM [RIQUADRI_X_MODULO] WHERE IDPratica = ? AND IDModulo = ? And CodiceModulo = ?"), chiave,
        dao::dbOpenSnapshot);
    // A panel loses its tick when it is ticked, not initialised, not mandatory and already
    // examined, all at once. For example a ticked mandatory panel keeps its tick, and so does an
    // optional one that already holds data.
    if (!rs->eof())
        g.dbZelvo->execute(QStringLiteral("UPDATE RIQUADRI_X_MODULO SET DACompilare = False WHERE IDPratica = ? AND "
                                          "IDModulo = ? AND CodiceModulo = ? AND DACompilare = True AND Inizializzata = "
                                          "False AND Obbligatorio = False AND Esaminato = True"),
                           chiave);
    ricaricaRiquadriSelezionati();
    riquadriCambiati();
}

void frm_4_GruppoModelliPratiche::cmdCancellaRiquadro_Click() {
    if (idModuloSelezionato < 1) {
        ui::msgBox(QStringLiteral("Nessun Modulo selezionato!"), ui::vbInformation);
        return;
    }
    // The states cannot be brought back afterwards, so any answer other than Yes leaves the lists
    // as they are. The tree is reread once they have been built again.
    if (ui::msgBox(QStringLiteral("Questa operazione annulla gli stati dei Riquadri (Compilato o Non Compilato) del "
                                  "Modulo selezionato! Confermi l'operazione?"),
                   ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    RicreaListeRiquadri(false);
    ricaricaRiquadriSelezionati();
}

void frm_4_GruppoModelliPratiche::ComLegenda_Click() { frm57LegendaRiquadri().OpenForm(); }

// 112 and 80 are the character codes of "p" and "P". The key counts just while attesaTastoP is
// set; it records the press and ends the local event loop, so the code waiting in that loop goes
// on. At other times the key passes unchanged.
void frm_4_GruppoModelliPratiche::Form_KeyPress(int& KeyAscii) {
    if (attesaTastoP && (KeyAscii == 112 || KeyAscii == 80)) {
        tastoPPremuto = true;
        if (cicloAttesa_) cicloAttesa_->quit();
    }
}

// Takes the same road as any other closing: Form_QueryUnload may still refuse, for instance when
// the user cancels the question about unsaved changes.
void frm_4_GruppoModelliPratiche::cmdChiudi_Click() { unload(); }

// Decides whether the window may close, in this order: the filing's other windows, then a
// reservation lost to another workstation, then unsaved changes. The other windows go first
// because closing them may still save data or be refused. Nothing is released here; that waits for
// Form_Unload.
void frm_4_GruppoModelliPratiche::Form_QueryUnload(bool& cancel, int) {
    cancel = false;
    // A filing just deleted: nothing of it is left to save or to ask about.
    const bool eliminata = property("praticaEliminata").toBool();
    // The filing's other windows close first; one that refuses keeps the workbench open.
    const QList<QPointer<ui::Form>> aperte(ui::forms().begin(), ui::forms().end());
    for (const QPointer<ui::Form>& f : aperte) {
        if (!f || f == this || !f->loaded() || !finestraDellaPratica(f->name())) continue;
        // Brought to the front so that a question it asks on closing appears over the window it
        // concerns. After a deletion there is nothing to ask, so the windows close without being
        // activated.
        if (!eliminata) ui::activate(f);
        f->unload();
    }
    // unload() gives no answer here, so refusal is found by looking again: a window of the filing
    // still in the list has stayed open, and the workbench stays with it.
    for (ui::Form* f : ui::forms())
        if (f != this && finestraDellaPratica(f->name())) {
            cancel = true;
            return;
        }
    // A filing another workstation holds now (it took it from this one):
    // nothing of it can be saved here, so nothing is asked.
    if (Cmd(9).enabled() && !eliminata && praticaInUso && dati::statoRiserva(praticaInUso->Id()) == dati::Riserva::altrove) {
        aggiornaIndice();
        return;
    }
    if (Cmd(9).enabled() && !eliminata) {
        // Yes saves through the same handler as the "Salva modifiche" button, No closes and drops
        // the changes, and Cancel keeps the window open. The index is refreshed in the first two
        // cases, where the window goes on to close.
        const int risposta = ui::msgBox(QStringLiteral("Modifiche in corso!\rSalvarle?"), ui::vbYesNoCancel | ui::vbQuestion);
        if (risposta == ui::vbYes) {
            Cmd_Click(9);
            aggiornaIndice();
        } else if (risposta == ui::vbNo) {
            aggiornaIndice();
        } else {
            cancel = true;
        }
        return;
    }
    ui::setScreenMousePointer(ui::vbHourglass);
    aggiornaIndice();
    ui::setScreenMousePointer(ui::vbDefault);
}

// Runs once closing has been accepted. The order counts: the window state is noted while the
// window still has it, and the reservation is released while praticaInUso and the component are
// still there. A release that fails is reported, but the window closes all the same.
void frm_4_GruppoModelliPratiche::Form_Unload(bool&) {
    Globali& g = globali();
    bancoChiusoMassimizzato() = windowStateCode() == ui::vbMaximized;
    if (componenteRete_ && praticaInUso) {
        componenteRete_->call(QStringLiteral("Init"), {vb::Variant(g.percorsoProgramma), vb::Variant(g.fileINI)});
        if (!componenteRete_->call(QStringLiteral("NotificaChiusuraPratica"), {vb::Variant(praticaInUso->Id())}).toBool())
            ui::msgBox(QStringLiteral("La pratica ") + QString::number(praticaInUso->Id()) +
                           QStringLiteral(" è rimasta bloccata!"),
                       ui::vbExclamation);
    }
    componenteRete_.reset();
    g.idPraticaCorrente = 0;
    // Set before the waiting loop is ended, so that code resuming after cicloAttesa_ can see that
    // the window is closing. Without quit() that code would go on waiting for a key that can no
    // longer reach the window.
    chiusuraInCorso = true;
    if (cicloAttesa_) cicloAttesa_->quit();
}
