// The summary window: its controls, loading, the grid and its marks, the
// selection of a row into the detail area, the zoom of a row and closing.

#include "desktop/forms/rp_xx/frm_60_Riepilogo.h"

#include "core/common/Globali.h"
#include "core/common/commonContenitori.h"
#include "core/common/commonControlloInput.h"
#include "core/common/commonFile.h"
#include "desktop/forms/rp_xx/RiepilogoComune.h"
#include "desktop/framework/GestioneRiquadri.h"
#include "desktop/framework/Impaginazione.h"
#include "desktop/framework/PuntiDiIngressoModuli.h"
#include "desktop/framework/funzioniGUIEsiti.h"
#include "platform/vb/Funzioni.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The window's identity and the bindings in ImpostaGriglia use this constant, but the SQL texts
// below spell the table name out, so a change of name has to be made in both places.
const QString kTabellaRP = QStringLiteral("MODULO_RP");
const QString kDaFirmare = QStringLiteral("Allegato per cui si prevede l'apposizione di una firma digitale");
const QString kGiaFirmato = QStringLiteral("Allegato già firmato");
constexpr long kRossoRP = 255;

FormModulo::Identita identitaRiepilogo() {
    FormModulo::Identita i;
    i.didascalia = QStringLiteral("(60) Riepilogo");
    // The query in RiempiCombo that finds the owning filing has the same code, 'O', written into
    // its text; the two must stay equal or the filing's signature mode is not found.
    i.codiceModulo = QStringLiteral("O");
    i.tipoModulo = 0;
    i.tabella = kTabellaRP;
    i.campoChiave = QStringLiteral("IDMODULO_RP");
    i.paginaAiuto = QStringLiteral("MODULO-RP.htm");
    i.domandaChiusura = QStringLiteral("Modifiche in corso!\rSalvarle?");
    i.nomeApplica = QStringLiteral("CmdSalva");
    i.nomeAnnulla = QStringLiteral("cmdAnnulla");
    i.nomeChiudi = QStringLiteral("cmdChiudi");
    i.avvisoErroreSalvataggio = false;
    return i;
}

// The extension of a file name in capitals ("" for an empty name, without
// the notice that fileInfoExtension shows for it).
QString estensioneRP(const QString& nome) { return nome.isEmpty() ? QString() : commonFile::fileInfoExtension(nome); }

}  // namespace

// The index given to add() is how the rest of the class reaches a control, so it must not change.
// In txt, 0 is the file, 2 and 4 the descriptions, 5 the prospetto flag, 6 and 7 the pages, 1 and
// 9 the row's keys; in Cmd, 0 browses, 1 deletes and 2 adds. The handlers are attached at the end,
// after the controls they use exist.
frm_60_Riepilogo::frm_60_Riepilogo() : FormModulo(QStringLiteral("frm_60_Riepilogo"), identitaRiepilogo()) {
    // Second names for the base's own three buttons, not new ones: enabling or disabling CmdSalva
    // acts on cmd_Salva itself.
    CmdSalva = cmd_Salva;
    cmdAnnulla = cmd_Annulla;
    cmdChiudi = cmd_Chiudi;
    resize(790, 600);

    auto* colonna = new QVBoxLayout(body());
    colonna->addWidget(lbl.add(0, new ui::Label(body(), QStringLiteral("/RIEPILOGO ELEMENTI COSTITUENTI LA PRATICA"))));
    // Thirteen columns, 0 to 12. The stored file name that CaricaGriglia reads as an extra last
    // field comes after these, so that column is there only once rows have been loaded.
    ui::FlexGrid* griglia = Grd.add(0, new ui::FlexGrid(body(), 2, 13));
    griglia->setMinimumHeight(209);
    griglia->setToolTipText(QStringLiteral("Doppio Click per zoom di dettaglio"));
    colonna->addWidget(griglia, 1);
    auto* righe = new QHBoxLayout;
    righe->addWidget(Cmd.add(2, new ui::CommandButton(body(), QStringLiteral("A&ggiungi"))));
    righe->addStretch(1);
    righe->addWidget(Cmd.add(1, new ui::CommandButton(body(), QStringLiteral("Canc&ella"))));
    colonna->addLayout(righe);

    Fra = new ui::Frame(body());
    Fra->setName(QStringLiteral("Fra"));
    colonna->addWidget(Fra);
    txt.add(0, new ui::TextBox(Fra));
    ui::CommandButton* sfoglia = Cmd.add(0, new ui::CommandButton(Fra, QStringLiteral("S&foglia")));
    sfoglia->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    chk = new ui::CheckBox(Fra, kDaFirmare);
    chk->setName(QStringLiteral("chk"));
    chkProspetto = new ui::CheckBox(Fra, QStringLiteral("Prospetto"));
    chkProspetto->setName(QStringLiteral("chkProspetto"));
    // This hidden box, not chkProspetto, is what ImpostaGriglia binds to flagProspetto and what a
    // selected row is read into. It holds one character and is disabled, so the user cannot type
    // in it.
    txt.add(5, impaginazione::casellaNascosta(Fra));
    txt(5).setMaxLength(1);
    txt(5).setEnabled(false);
    txtCodDocumento = impaginazione::casellaCodice(Fra, 3, QStringLiteral("txtCodDocumento"));
    CmbCodDocumento = impaginazione::comboCodice(Fra, QStringLiteral("CmbCodDocumento"));
    txtCodAtto = impaginazione::casellaCodice(Fra, 3, QStringLiteral("txtCodAtto"));
    CmbCodAtto = impaginazione::comboCodice(Fra, QStringLiteral("CmbCodAtto"));
    txtCodDocumento->setMaxLength(3);
    txtCodAtto->setMaxLength(3);
    for (int i : {2, 4}) {
        txt.add(i, new ui::TextBox(Fra, true));
        txt(i).setMaxLength(77);
        txt(i).setMaximumHeight(40);
    }
    for (int i : {6, 7}) {
        txt.add(i, impaginazione::nuovaCasella(Fra, QString(), 4));
        txt(i).setMaximumWidth(60);
    }
    Dtp.add(0, impaginazione::nuovaCasella(Fra, QString(), 10));
    Dtp(0).setMaximumWidth(100);
    // The cast gives null when the box's editor is not a single-line one; the text then keeps its
    // default alignment.
    if (auto* riga = qobject_cast<QLineEdit*>(Dtp(0).editor())) riga->setAlignment(Qt::AlignCenter);
    const auto didascalia = [&](int i, const char* testo) {
        return lbl.add(i, new ui::Label(Fra, QString::fromUtf8(testo)));
    };
    impaginazione::Pagina(Fra)
        .riga(didascalia(1, "Nome file allegato:"), {&txt(0), sfoglia})
        .riga(nullptr, {chk, chkProspetto}, impaginazione::Allarga::nessuno)
        .riga(didascalia(2, "Codice documento:"), {txtCodDocumento, CmbCodDocumento})
        .riga(didascalia(3, "Descrizione:"), {&txt(2)})
        .riga(didascalia(5, "Codice atto:"), {txtCodAtto, CmbCodAtto})
        .riga(didascalia(6, "Descrizione:"), {&txt(4)})
        .riga(didascalia(8, "Pagina:"),
              {didascalia(9, "Iniziale"), &txt(6), didascalia(10, "Finale"), &txt(7),
               didascalia(11, "Data documento (per bilancio data chiusura esercizio):"), &Dtp(0)},
              impaginazione::Allarga::nessuno);
    TxtOldNomeFile = impaginazione::casellaNascosta(Fra, QStringLiteral("TxtOldNomeFile"));
    ComDial = new ui::CommonDialog(this, QStringLiteral("ComDial"));

    // The keys of the row in the detail, outside the frame.
    txt.add(1, impaginazione::casellaNascosta(body()));
    // As children of body() rather than Fra, both key boxes stay out of reach of
    // AbilitaDisabilitaControlliFigli, which CaricaGriglia and Grd_SelChange run over the whole
    // frame.
    txt.add(9, impaginazione::casellaNascosta(body()));
    colonna->addWidget(barraComandi());

    // The code fields: the skeleton keeps each code box and its list in step.
    CampoCodice documento;
    documento.codice = txtCodDocumento;
    documento.combo = CmbCodDocumento;
    documento.tabella = QStringLiteral("TABELLA_DOC");
    documento.rigaVuota = false;
    documento.quietoDa = 2;
    documento.quietoA = 2;
    documento.strettoDa = 3;
    documento.filtro = commonControlloInput::FiltroPassaCaratteri;
    documento.messaggio = QStringLiteral("Codice Documento inserito non Corretto!");
    documento.titolo = QStringLiteral("Ripilogo");
    campiCodice.push_back(documento);
    CampoCodice atto;
    atto.codice = txtCodAtto;
    atto.combo = CmbCodAtto;
    atto.tabella = QStringLiteral("TABELLA_ATT");
    atto.strettoDa = 3;
    atto.filtro = commonControlloInput::FiltroPassaCaratteri;
    atto.messaggio = QStringLiteral("Codice Atto inserito non Corretto!");
    atto.titolo = QStringLiteral("Ripilogo");
    campiCodice.push_back(atto);

    // The boxes' key filters and the date box (checked and completed when left).
    comportamenti(txt, {2, 4}, FiltroTasti::caratteriRiga);
    comportamenti(txt, {6, 7}, FiltroTasti::cifre);
    comportamento(&Dtp(0), FiltroTasti::data, PuliziaUscita::data);

    // Handlers.
    Grd.handle(&ui::FlexGrid::onSelChange, [this](int i) { Grd_SelChange(i); });
    Grd.handle(&ui::FlexGrid::onDblClick, [this](int i) { Grd_DblClick(i); });
    Cmd.handle(&ui::CommandButton::onClick, [this](int i) { Cmd_Click(i); });
    txt.handle(&ui::TextBox::onChange, [this](int i) { txt_Change(i); });
    txt.handle(&ui::TextBox::onLostFocus, [this](int i) { txt_LostFocus(i); });
    txt.handle(&ui::TextBox::onGotFocus, [this](int i) { txt_GotFocus(i); });
    Dtp.handle(&ui::TextBox::onChange, [this](int i) { Dtp_Change(i); });
    Dtp.handle(&ui::TextBox::onLostFocus, [this](int i) { Dtp_LostFocus(i); });
    chk->onClick = [this] { chk_Click(); };
    chkProspetto->onClick = [this] { chkProspetto_Click(); };
    txtCodDocumento->onChange = [this] { txtCodDocumento_Change(); };
    CmbCodDocumento->onClick = [this] { CmbCodDocumento_Click(); };
    txtCodAtto->onChange = [this] { txtCodAtto_Change(); };
    CmbCodAtto->onClick = [this] { CmbCodAtto_Click(); };
    onActivate = [this] { Form_Activate(); };
}

frm_60_Riepilogo::~frm_60_Riepilogo() = default;

// ---- Loading ----------------------------------------------------------------

QString frm_60_Riepilogo::codiceModuloBase() const {
    // With no current filing the code is "", which matches no form code, so RiempiCombo then skips
    // the XBRL lookup.
    const com::ObjectPtr& p = globali().praticaCorrente;
    return p ? p->get(QStringLiteral("ModBase")).toText() : QString();
}

long frm_60_Riepilogo::idModuloBase() const {
    const com::ObjectPtr& p = globali().praticaCorrente;
    if (!p) return 0;
    const vb::Variant v = p->get(QStringLiteral("IDModBase"));
    // Null and Empty are both turned into 0 before the conversion, the same answer as for no
    // current filing.
    return v.isNull() || v.isEmpty() ? 0 : v.toLong();
}

void frm_60_Riepilogo::RiempiCombo() {
    Globali& g = globali();
    dao::Database& db = *g.dbZelvo;
    // The queries, the bindings and the grid of this window work with idModuloRP, so this copy of
    // the base's idModulo has to be made before ImpostaGriglia and CaricaGriglia run.
    idModuloRP = idModulo;
    modoModifica = 0;
    txt(1).setText(QString::number(idModuloRP));

    // A financial-statements filing filed in XBRL format.
    bilancioXbrl = false;
    // Only a base form with code "B" is looked up; for any other code bilancioXbrl keeps the false
    // set just above. A missing row also leaves it false, as does any text in formato_xbrl other
    // than "1".
    if (codiceModuloBase() == QLatin1String("B")) {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM MODULO_B WHERE IDMODULO_B = ?"),
                                   dao::Params{vb::Variant(idModuloBase())}, dao::dbOpenSnapshot);
        bilancioXbrl = !rs->eof() && rs->value(QStringLiteral("formato_xbrl")).toText() == QLatin1String("1");
    }

    auto massimo = db.openRecordset(
        QStringLiteral("SELECT Max(IDInterno) AS Interno FROM MODULO_RP WHERE IDMODULO_RP = ?"),
        dao::Params{vb::Variant(idModuloRP)}, dao::dbOpenSnapshot);
    // The key box starts on the highest IDInterno of this summary, not on the first row of the
    // grid.
    txt(9).setText(massimo->eof() ? QString() : massimo->value(QStringLiteral("Interno")).toText());

    // The signature mode of the filing that owns this summary. Neither mode
    // chosen: opening is refused at the first activation.
    firmaDigitalePratica = false;
    // Both flags are reset before the query, so a summary with no linked filing opens without
    // signature mode and without the notice.
    chiudiAllAttivazione = false;
    auto firma = db.openRecordset(
        QStringLiteral("SELECT PRATICHE.firmaDigitaleSI, PRATICHE.firmaDigitaleNO FROM MODULI_X_PRATICHE INNER JOIN "
                       "PRATICHE ON MODULI_X_PRATICHE.IDPratica = PRATICHE.IDPratica WHERE MODULI_X_PRATICHE.IDModulo "
                       "= ? AND MODULI_X_PRATICHE.codiceModulo = 'O'"),
        dao::Params{vb::Variant(idModuloRP)}, dao::dbOpenSnapshot);
    if (!firma->eof()) {
        const vb::Variant si = firma->value(QStringLiteral("firmaDigitaleSI"));
        const vb::Variant no = firma->value(QStringLiteral("firmaDigitaleNO"));
        // SI decides first. SI true turns signature mode on whatever NO holds. With SI false, NO
        // false means that nothing was chosen: the notice appears and the window is marked for
        // closing. With SI false and NO true, or NO Null, the window opens normally without
        // signature mode.
        if (!si.isNull() && si.toBool()) {
            firmaDigitalePratica = true;
        } else if (!no.isNull() && !no.toBool()) {
            ui::msgBox(QStringLiteral("ATTENZIONE!\rCome già indicato all'apertura dell'indice della pratica - maschera "
                                      "(4) - mancano indicazioni circa la modalità di presentazione della pratica "
                                      "(firma digitale?) per cui non è possibile procedere all'apertura della maschera "
                                      "di riepilogo.\rCompletare i dati mancanti."),
                       ui::vbCritical);
            // Only noted here; Form_Activate does the unloading once the window is activated.
            // Loading therefore goes on after the notice, and the steps that follow must still
            // work.
            chiudiAllAttivazione = true;
        }
    }
    chk->setVisible(firmaDigitalePratica);
}

// The bindings go into controlliRP, together with the grid's headings and column map; the base's
// infoControl is not filled here. ImpostaGriglia reads idModuloRP and firmaDigitalePratica, both
// set by RiempiCombo, which therefore has to come first.
void frm_60_Riepilogo::CostruisciInfoControl() { ImpostaGriglia(); }

void frm_60_Riepilogo::DopoLettura() { CaricaGriglia(); }

void frm_60_Riepilogo::DopoCaricamento() {
    // After loading no row is in the detail area: the user picks one.
    modoModifica = 0;
}

void frm_60_Riepilogo::SolaLettura() {
    // Adding and deleting rows disappear from view; the rows can still be selected and zoomed.
    Cmd(2).setVisible(false);
    Cmd(1).setVisible(false);
}

void frm_60_Riepilogo::ImpostaGriglia() {
    txt(1).setText(QString::number(idModuloRP));
    // Started again from one empty panel, so that running this twice does not bind a control
    // twice.
    controlliRP.clear();
    controlliRP.resize(1);
    struct Legame {
        ui::Control* controllo;
        const char* campo;
    };
    // Pairs each detail control with its column in MODULO_RP. The two keys, txt(1) and txt(9), are
    // bound like the data fields, and chk is bound even when it is hidden outside signature mode.
    const Legame legami[] = {{&txt(0), "nomeFile"},        {txtCodDocumento, "tipoDocumento"},
                             {&txt(2), "descrizioneDocumento"}, {txtCodAtto, "codiceAtto"},
                             {&txt(4), "descrizioneAtto"}, {&txt(6), "paginaIniziale"},
                             {&txt(7), "paginaFinale"},    {&Dtp(0), "dataDocumento"},
                             {&txt(5), "flagProspetto"},   {&txt(1), "IDMODULO_RP"},
                             {&txt(9), "IDInterno"},       {chk, "firmaDigitale"}};
    int indice = 0;
    for (const Legame& l : legami) {
        funzioniGUI::AggiungiInfoControllo(controlliRP, l.controllo, kTabellaRP, 0, QString::fromLatin1(l.campo), true,
                                           false, indice == 0 ? 0 : -1, false);
        ++indice;
    }

    titoliGriglia = {QStringLiteral("ID Interno"),         QStringLiteral("File allegato"),
                     QStringLiteral("Cod. tipo documento"), QStringLiteral("Desc. tipo documento"),
                     QStringLiteral("Cod. Atto"),          QStringLiteral("Desc. Cod. Atto"),
                     QStringLiteral("p.ini."),             QStringLiteral("p.fin."),
                     QStringLiteral("Data documento"),     QStringLiteral("P"),
                     QString(),                            QStringLiteral("da firmare")};
    // The numbers count the titles from 0, one less than the grid column: 10 is the untitled
    // signature flag in column 11, and 11 is "da firmare" in column 12. The flag stays hidden in
    // both cases, while "da firmare" shows in signature mode only.
    const QList<long> nascoste = firmaDigitalePratica ? QList<long>{0, 0, 10} : QList<long>{0, 0, 10, 11};
    ui::FlexGrid& g = Grd(0);
    commonFlexGrid::FG_CreaIntestazione(g, titoliGriglia, nascoste);

    // These numbers too are one less than the grid column: 1 is the file, which CaricaGriglia
    // addresses as column 2, and 10 is the signature flag in column 11. The alignments below use
    // the real grid columns, so the two ways of counting must not be mixed.
    colonneDettaglio = {{1, &txt(0)}, {2, txtCodDocumento}, {3, &txt(2)}, {4, txtCodAtto}, {5, &txt(4)},
                        {6, &txt(6)}, {7, &txt(7)},         {8, &Dtp(0)}, {9, &txt(5)},   {10, chk}};
    for (int c : {2, 3, 5}) g.setColAlignment(c, ui::flexAlignLeftCenter);
    for (int c : {7, 8, 9, 12}) g.setColAlignment(c, ui::flexAlignCenterCenter);
}

void frm_60_Riepilogo::CaricaGriglia() {
    Globali& g = globali();
    dao::Database& db = *g.dbZelvo;
    ui::FlexGrid& griglia = Grd(0);

    // In signature mode the cover sheet and the files signed already carry the
    // signature flag. A filing that may not change is only read.
    if (firmaDigitalePratica && !g.praticaNonModificabile) {
        // Must come before the main query, so that the grid is read with the flags already set.
        // The snapshot is a fixed copy of the rows, so updating the table inside the loop does not
        // disturb the walk through it.
        auto righe = db.openRecordset(
            QStringLiteral("SELECT IDInterno, nomeFile, tipoDocumento FROM MODULO_RP WHERE IDMODULO_RP = ?"),
            dao::Params{vb::Variant(idModuloRP)}, dao::dbOpenSnapshot);
        for (; !righe->eof(); righe->moveNext()) {
            const QString tipo = righe->value(QStringLiteral("tipoDocumento")).toText();
            const QString file = righe->value(QStringLiteral("nomeFile")).toText();
            const QString estensione = estensioneRP(file);
            // A row of type DIS is flagged whatever its file is; other rows are flagged by
            // extension. "ATTO.PDF.P7M" gives P7M and is flagged, while "ATTO.PDF" is left as it
            // stands.
            if (tipo == QLatin1String("DIS") || estensione == QLatin1String("M7M") || estensione == QLatin1String("P7M"))
                db.execute(QStringLiteral("UPDATE MODULO_RP SET firmaDigitale = True WHERE IDMODULO_RP = ? AND "
                                          "IDInterno = ?"),
                           dao::Params{vb::Variant(idModuloRP), righe->value(QStringLiteral("IDInterno"))},
                           dao::dbFailOnError);
        }
    }

    // The order of the fields fixes the grid's columns: the first goes to column 1, so
    // firmaDigitale is column 11. The empty MODU keeps column 12 free for "da firmare", filled in
    // below. nomeFile is read twice because column 2 is rewritten for display, while the last
    // column keeps the name as stored.
    auto rs = db.openRecordset(
        QStringLiteral("SELECT IDInterno, nomeFile, tipoDocumento, descrizioneDocumento, codiceAtto, descrizioneAtto, "
                       "paginaIniziale, paginaFinale, dataDocumento, flagProspetto, firmaDigitale, '' AS MODU, "
                       "nomeFile AS nomeFileRegistrato FROM MODULO_RP WHERE IDMODULO_RP = ? ORDER BY IDInterno"),
        dao::Params{vb::Variant(idModuloRP)}, dao::dbOpenSnapshot);
    if (rs->eof()) {
        // Only the heading row remains, so the loops below, which start at row 1, do nothing.
        griglia.setRows(1);
    } else {
        commonFlexGrid::FG_CaricaDaRecordset(griglia, *rs);
        // Zero width hides the stored name from the user; fileRegistratoRiga still reads it from
        // there.
        griglia.setColWidth(kColonnaFileRegistrato, 0);
        for (int i = 1; i < griglia.rows(); ++i)
            griglia.setTextMatrix(i, 2, RiepilogoComune::percorsoMostrato(griglia.textMatrix(i, kColonnaFileRegistrato)));
        funzioniGUI::EvidenziaOccorrenzeErrate(griglia, g.idPraticaCorrente, idModuloRP, 1,
                                               ChkValidazione->value() == ui::vbChecked, 0);
    }
    rs->close();

    // "da firmare": flagged and not signed already.
    const int corrente = griglia.row();
    // The cell setters work on the current cell, so the loop has to move the grid's row; the row
    // saved above is put back afterwards. Column 12 is written in either mode, though it is
    // visible only in signature mode.
    for (int i = 1; i < griglia.rows(); ++i) {
        // The flag arrives as text and may read VERO or TRUE, so both are accepted. The file is
        // judged by its last three letters, in capitals because the displayed path may be in lower
        // case: flag TRUE with "bilancio.pdf" gives a red SI, while the same flag with
        // "bilancio.pdf.p7m" gives a black NO.
        const QString flag = vb::uCase(griglia.textMatrix(i, 11));
        const QString fine = vb::right(vb::uCase(griglia.textMatrix(i, 2)), 3);
        const bool firmare = (flag == QLatin1String("VERO") || flag == QLatin1String("TRUE")) &&
                             fine != QLatin1String("P7M") && fine != QLatin1String("M7M");
        griglia.setRow(i);
        griglia.setCol(12);
        griglia.setText(firmare ? QStringLiteral("SI") : QStringLiteral("NO"));
        griglia.setCellForeColor(firmare ? kRossoRP : 0);
    }
    if (corrente < griglia.rows()) griglia.setRow(corrente);

    griglia.setEnabled(true);
    const long larghezze[] = {2000, 510, 2400, 400, 2400};
    // The array starts at column 2, hence c - 2: column 4, the document description, takes
    // larghezze[2], 2400.
    for (int c = 2; c <= 6; ++c) griglia.setColWidth(c, larghezze[c - 2]);
    griglia.setTextMatrix(0, 3, QStringLiteral("Tipo"));
    griglia.setTextMatrix(0, 4, QStringLiteral("Descrizione"));
    griglia.setTextMatrix(0, 5, QStringLiteral("Atto"));
    griglia.setTextMatrix(0, 6, QStringLiteral("Descrizione"));
    // Every path, name and description whole; the list scrolls sideways to
    // its last columns ("P", "da firmare").
    commonFlexGrid::FG_AdattaColonne(griglia);

    indiceRiquadroDocumenti = GestioneRiquadri::TrovaRiquadro(riquadriModulo(), 1);
    // A negative index means the panel was not found, and its state is then left alone. Otherwise
    // datiGriglia tells whether there is a row besides the heading, and a panel still to be filled
    // in gets a usable grid with Save and Cancel off.
    if (indiceRiquadroDocumenti >= 0) {
        InfoRiquadro& r = riquadriModulo()[static_cast<size_t>(indiceRiquadroDocumenti)];
        r.datiGriglia = griglia.rows() > 1;
        if (r.daCompilare) {
            griglia.setEnabled(true);
            cmdAnnulla->setEnabled(false);
            CmdSalva->setEnabled(false);
            Fra->setEnabled(false);
        }
    }
    // Comes last so that the detail controls end up disabled whatever happened above;
    // Grd_SelChange enables them again when a data row is picked.
    commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Fra, false);
}

// The two code boxes and labels 3, 6 and 11 are not in this list, so their state is set elsewhere.
// That is why regoleTipoDocumento handles txtCodDocumento on its own next to each call.
void frm_60_Riepilogo::AbilitaDettaglio(bool abilita) {
    for (ui::Control* c : QList<ui::Control*>{&txt(0), &Cmd(0), &lbl(1), &lbl(2), &lbl(5), &lbl(8), &lbl(9), &lbl(10),
                                              CmbCodDocumento, CmbCodAtto, chk, chkProspetto, &txt(2), &txt(4),
                                              &txt(6), &txt(7), &Dtp(0)})
        c->widget()->setEnabled(abilita);
}

// ---- Selecting a row -------------------------------------------------------------

QString frm_60_Riepilogo::fileRegistratoRiga(int riga) {
    const ui::FlexGrid& g = Grd(0);
    // Row 0 is the heading, and the column is missing until rows have been loaded. Every such case
    // gives "", which callers read as a row without a file.
    if (riga < 1 || riga >= g.rows() || g.cols() <= kColonnaFileRegistrato) return QString();
    return g.textMatrix(riga, kColonnaFileRegistrato);
}

QString frm_60_Riepilogo::fileRegistratoDettaglio() {
    const QString mostrato = txt(0).text();
    const ui::FlexGrid& g = Grd(0);
    const int riga = g.row();
    // While the box still shows exactly what the selected row shows, the row's stored name is
    // returned untouched, with no conversion back from the displayed path. Once the user has
    // changed the text, or outside mode 2, the text itself is converted to the stored form.
    if (modoModifica == 2 && riga >= 1 && riga < g.rows() && mostrato == g.textMatrix(riga, 2) &&
        !fileRegistratoRiga(riga).isEmpty())
        return fileRegistratoRiga(riga);
    return RiepilogoComune::percorsoRegistrato(mostrato);
}

// The order by IDInterno makes the first record the B00 row with the lowest number. There may be
// none, so callers must test eof() before reading a field.
dao::RecordsetPtr frm_60_Riepilogo::primoBilancio() const {
    return globali().dbZelvo->openRecordset(
        QStringLiteral("SELECT * FROM MODULO_RP WHERE tipoDocumento = 'B00' AND IDMODULO_RP = ? ORDER BY IDInterno"),
        dao::Params{vb::Variant(idModuloRP)}, dao::dbOpenSnapshot);
}

// Not symmetrical: true also disables the check box, whereas false changes the caption alone.
// Enabling the box again is left to the code that enables the detail area.
void frm_60_Riepilogo::didascaliaFirma(bool giaFirmato) {
    if (giaFirmato) {
        chk->setEnabled(false);
        chk->setCaption(kGiaFirmato);
    } else {
        chk->setCaption(kDaFirmare);
    }
}

// Grd_SelChange calls this twice for a data row: with secondoPasso false before the row is read
// into the detail, and with true afterwards. In between the whole frame is enabled, which undoes
// the first pass's locks inside it, so a lock that must last has to be set in the second pass too.
void frm_60_Riepilogo::regoleTipoDocumento(const QString& codice, bool secondoPasso) {
    ui::FlexGrid& g = Grd(0);
    const QString fileRiga = fileRegistratoRiga(g.row());
    // Judges the stored name of the row, not the text in the detail box. A row without a file
    // keeps the caption it has.
    auto regolaFirma = [&] {
        if (fileRiga.isEmpty()) return;
        const QString e = estensioneRP(fileRiga);
        didascaliaFirma(e == QLatin1String("M7M") || e == QLatin1String("P7M"));
    };
    // Rows of these two types can be neither edited nor deleted, in either pass.
    if (codice == QLatin1String("U3T") || codice == QLatin1String("DIS")) {
        txtCodDocumento->setEnabled(false);
        Cmd(1).setEnabled(false);
        AbilitaDettaglio(false);
        Dtp(0).setEnabled(false);
    } else if (codice == QLatin1String("B00")) {
        CmbCodDocumento->setEnabled(false);
        AbilitaDettaglio(true);
        txtCodDocumento->setEnabled(false);
        // AbilitaDettaglio(true) has just enabled the list, so it is locked again here, after that
        // call. The other fields of a B00 row stay open, but its document type cannot be changed.
        CmbCodDocumento->setEnabled(false);
        Dtp(0).setEnabled(true);
        if (secondoPasso) Cmd(1).setEnabled(true);
    } else if (codice == QLatin1String("PC") || codice == QLatin1String("NI")) {
        if (!secondoPasso) Dtp(0).setEnabled(true);
        // A PC or NI row may point into the same file as the first B00 row. If that row holds
        // "C:\BILANCIO.PDF" and so does this one, the special rules below apply; with
        // "C:\NOTA.PDF", or with no B00 row at all, it is treated as an ordinary row and may be
        // deleted.
        auto bilancio = primoBilancio();
        const bool suFileBilancio =
            !bilancio->eof() && vb::uCase(bilancio->value(QStringLiteral("nomeFile")).toText()) == vb::uCase(fileRiga);
        if (!suFileBilancio) {
            Cmd(1).setEnabled(true);
            if (secondoPasso) regolaFirma();
            return;
        }
        const bool prospetto = codice == QLatin1String("PC");
        if (!secondoPasso) {
            // First pass on the shared file: PC loses file, codes, start page and signature box,
            // while NI loses only the end page.
            if (prospetto) {
                for (ui::Control* c : QList<ui::Control*>{chk, CmbCodDocumento, txtCodDocumento, &txt(0), &Cmd(0),
                                                          txtCodAtto, CmbCodAtto, &txt(6)})
                    c->widget()->setEnabled(false);
            } else {
                txt(7).setEnabled(false);
            }
            return;
        }
        // On the shared file a PC row cannot change its file, its description or its signature
        // box, while an NI row can change the file and the signature box. For both, the document
        // and act codes are then locked, and the two pages and Delete stay open.
        if (prospetto) {
            for (ui::Control* c : QList<ui::Control*>{chk, &txt(0), &txt(2), &Cmd(0)}) c->widget()->setEnabled(false);
        } else {
            for (ui::Control* c : QList<ui::Control*>{chk, &txt(0), &Cmd(0)}) c->widget()->setEnabled(true);
        }
        for (ui::Control* c : QList<ui::Control*>{CmbCodDocumento, txtCodDocumento, &txt(4), txtCodAtto, CmbCodAtto})
            c->widget()->setEnabled(false);
        for (ui::Control* c : QList<ui::Control*>{&txt(6), &txt(7), &Cmd(1)}) c->widget()->setEnabled(true);
    } else {
        Cmd(1).setEnabled(true);
        if (secondoPasso) regolaFirma();
    }
}

void frm_60_Riepilogo::Grd_SelChange(int) {
    // The flag is raised around FG_LeggiRiga below, so a selection event that arrives while a row
    // is being read into the detail is ignored.
    if (caricamentoInCorso) return;
    RiepilogoComune::comando("Grd_SelChange", [this] {
        ui::FlexGrid& g = Grd(0);
        // Reads the grid afresh at each call and gives "" when no row is current. On row 0 it
        // returns the heading "Tipo", which matches no document code and so falls under the
        // ordinary rules.
        auto codiceCorrente = [&g] { return g.row() >= 0 && g.row() < g.rows() ? g.textMatrix(g.row(), 3) : QString(); };
        // The row selected before may have locked this box, as a B00 or DIS row does; it is opened
        // first and the rules then lock it again if needed.
        txtCodDocumento->setEnabled(true);
        regoleTipoDocumento(codiceCorrente(), false);

        if (g.row() > 0 && g.row() < g.rows()) {
            const int riga = g.row();
            // Everything in the frame is enabled first and the rules after the read then take away
            // what this row does not allow. In the opposite order the locks would be lost.
            commonContenitori::AbilitaDisabilitaControlliFigli(*this, *Fra, true);
            caricamentoInCorso = true;
            commonFlexGrid::FG_LeggiRiga(g, riga, colonneDettaglio);
            caricamentoInCorso = false;
            commonFlexGrid::FG_EvidenziaRiga(g, riga);
            const QString file = g.textMatrix(riga, 2);
            const QString e = estensioneRP(file);
            didascaliaFirma(!file.isEmpty() &&
                            (e == QLatin1String("TSD") || e == QLatin1String("M7M") || e == QLatin1String("P7M")));
            regoleTipoDocumento(codiceCorrente(), true);
            Cmd(2).setEnabled(true);
            Fra->setEnabled(true);

            const QString codice = txtCodDocumento->text();
            // A description can be typed only under the codes 98 and 99, and the act's only under
            // A99. This runs after regoleTipoDocumento and overrides it: a B00 row had txt(2)
            // enabled by AbilitaDettaglio(true), and here it is disabled again.
            const bool descrizioneLibera = codice == QLatin1String("98") || codice == QLatin1String("99");
            lbl(3).setEnabled(descrizioneLibera);
            txt(2).setEnabled(descrizioneLibera);
            txt(2).setBackColor(txtCodDocumento->backColor());
            const bool attoLibero = txtCodAtto->text() == QLatin1String("A99");
            lbl(6).setEnabled(attoLibero);
            txt(4).setEnabled(attoLibero);
            txt(4).setBackColor(txtCodAtto->backColor());
            if (ChkValidazione->value() == ui::vbChecked)
                funzioniGUI::EvidenziaCampiOccorrenza(g, globali().idPraticaCorrente, idModuloRP, 1, controlliRP);
            // A row just read has no changes yet. The buttons go off after the read, because
            // ModificheDaSalvare takes an enabled Save to mean unsaved changes.
            CmdSalva->setEnabled(false);
            cmdAnnulla->setEnabled(false);
            // Mode 2 says that the detail belongs to the selected row; fileRegistratoDettaglio
            // relies on it to return that row's stored name.
            modoModifica = 2;
        }

        // A row without a file yet is completed before anything else is added.
        if (txt(0).text().isEmpty()) {
            // Add stays off until the file is given, and with Save on the window counts as having
            // changes to save.
            Cmd(2).setEnabled(false);
            Fra->setEnabled(true);
            CmdSalva->setEnabled(true);
            cmdAnnulla->setEnabled(true);
            modoModifica = 2;
        }

        // Left to the end because enabling the frame and AbilitaDettaglio both touch chkProspetto.
        // Rows of type B00, PC, DIS and U3T do not offer it, and any other type does.
        const QString codice = txtCodDocumento->text();
        if (codice == QLatin1String("B00") || codice == QLatin1String("PC")) {
            chkProspetto->setEnabled(false);
        } else if (codice == QLatin1String("DIS") || codice == QLatin1String("U3T")) {
            chkProspetto->setEnabled(false);
            txt(6).setEnabled(false);
        } else {
            chkProspetto->setEnabled(true);
        }
    });
}

void frm_60_Riepilogo::Grd_DblClick(int) {
    ui::FlexGrid& g = Grd(0);
    const int r = g.row();
    // A double click on the heading, or with no current row, shows nothing.
    if (r < 1 || r >= g.rows()) return;
    const QString a = QStringLiteral("\r\n");
    const QString testo = QStringLiteral("FILE ALLEGATO:") + a + g.textMatrix(r, 2) + a + a + QStringLiteral("TIPO:") + a +
                          g.textMatrix(r, 3) + QStringLiteral(" - ") + g.textMatrix(r, 4) + a + a +
                          QStringLiteral("ATTO:") + a + g.textMatrix(r, 5) + QStringLiteral(" - ") + g.textMatrix(r, 6);
    // The zoom window is reached through an entry point that may not be set; the double click then
    // has no effect.
    if (const auto& zoom = puntiDiIngressoModuli().mostraZoom) zoom(testo);
}

// ---- Closing ----------------------------------------------------------------------

void frm_60_Riepilogo::Form_Activate() {
    // Carries out the refusal decided in RiempiCombo.
    if (chiudiAllAttivazione) unload();
}

void frm_60_Riepilogo::cmdChiudi_Click() { cmd_Chiudi_Click(); }

// The Save button's state is the window's only record of unsaved changes, so code that enables or
// disables CmdSalva also changes this answer.
bool frm_60_Riepilogo::ModificheDaSalvare() const { return CmdSalva->enabled(); }

// A new row not saved goes: no empty placeholder is left behind.
void frm_60_Riepilogo::AllaChiusura() {
    if (segnapostoInSospeso_)
        RiepilogoComune::comando("Form_QueryUnload", [this] {
            globali().dbZelvo->execute(QStringLiteral("DELETE FROM MODULO_RP WHERE IDMODULO_RP = ? AND IDInterno = ?"),
                                       dao::Params{vb::Variant(idModuloRP), vb::Variant(txt(9).text().toLong())});
            // Reached only if the delete succeeds. An error is reported by comando and does not
            // stop the closing, so the lists below are emptied in either case.
            segnapostoInSospeso_ = false;
        });
    // The bindings and the column map refer to this window's controls, so they are emptied as it
    // closes.
    controlliRP.clear();
    titoliGriglia.clear();
    colonneDettaglio.clear();
}

// The skeleton's commands are reported in this window's format, under the
// names this window gives them.
void frm_60_Riepilogo::SegnalaErrore(const QString& procedura, const std::exception& e) {
    static const QMap<QString, QString> nomi{{QStringLiteral("cmd_Salva_Click"), QStringLiteral("cmdSalva_Click")},
                                             {QStringLiteral("SalvaModulo"), QStringLiteral("cmdSalva_Click")},
                                             {QStringLiteral("cmd_Annulla_Click"), QStringLiteral("cmdAnnulla_Click")},
                                             {QStringLiteral("cmd_Chiudi_Click"), QStringLiteral("cmdChiudi_Click")}};
    // A name that is not in the map is reported unchanged; both cmd_Salva_Click and SalvaModulo
    // appear as cmdSalva_Click.
    const QString nome = nomi.value(procedura, procedura);
    // The overload is chosen by static type, and e is declared as std::exception. Without this
    // cast a vb::Errore would lose its own number and be reported as error 51.
    if (const auto* errore = dynamic_cast<const vb::Errore*>(&e))
        RiepilogoComune::segnalaErrore(nome, *errore);
    else
        RiepilogoComune::segnalaErrore(nome, e);
}
